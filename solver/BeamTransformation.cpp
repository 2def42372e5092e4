#include "solver/BeamTransformation.h"

#include <cmath>

namespace {
// Joint codes whose sum is below this carry no release at all.
constexpr double kNoReleases = 1e-15;
// A pivot at or below this fraction of the largest diagonal term the matrix had before the
// condensation is zero: what is left of a stiffness already eliminated is rounding, not stiffness.
constexpr double kZeroPivot = 1e-12;
}  // namespace

void CBeamTransformation::DecodeReleases(double joint1, double joint2, bool released[12]) {
    for (int i = 0; i < 12; ++i) released[i] = false;
    if (!(std::fabs(joint1 + joint2) > kNoReleases)) return;
    const double joints[2] = {joint1, joint2};
    for (int end = 0; end < 2; ++end) {
        double code = joints[end];
        double place = 100000.0;
        for (int d = 0; d < 6; ++d, place /= 10.0) {
            if (place <= code) {
                released[end * 6 + d] = true;
                code -= place;
            }
        }
    }
}

CBeamTransformation::CBeamTransformation(const double rotation[3][3], double joint1, double joint2) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m_R[i][j] = rotation[i][j];
    DecodeReleases(joint1, joint2, m_Released);
    for (bool r : m_Released) m_HasReleases = m_HasReleases || r;
}

CBeamTransformation& CBeamTransformation::operator=(const CBeamTransformation& other) {
    if (this == &other) return *this;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m_R[i][j] = other.m_R[i][j];
    for (int d = 0; d < 12; ++d) {
        m_Released[d] = other.m_Released[d];
        m_StepDof[d] = other.m_StepDof[d];
    }
    m_HasReleases = other.m_HasReleases;
    m_StepCount = other.m_StepCount;
    for (int s = 0; s < m_StepCount; ++s)
        for (int i = 0; i < 12; ++i) m_StepFactor[s][i] = other.m_StepFactor[s][i];
    return *this;
}

int CBeamTransformation::Condense(vx::beam::Matrix12 k, double v[12]) {
    m_StepCount = 0;
    if (!m_HasReleases) return 0;
    double scale = 0.0;
    for (int i = 0; i < 12; ++i) scale = std::fmax(scale, std::fabs(k[i][i]));
    int skipped = 0;
    for (int d = 0; d < 12; ++d) {
        if (!m_Released[d]) continue;
        double* f = m_StepFactor[m_StepCount];
        m_StepDof[m_StepCount++] = d;
        const double pivot = k[d][d];
        if (!(std::fabs(pivot) > kZeroPivot * scale)) {
            ++skipped;
            for (int i = 0; i < 12; ++i) {
                f[i] = 0.0;
                k[i][d] = k[d][i] = 0.0;
            }
            if (v) v[d] = 0.0;
            continue;
        }
        double row[12];
        for (int j = 0; j < 12; ++j) row[j] = k[d][j];
        for (int i = 0; i < 12; ++i) {
            f[i] = k[i][d] / pivot;
            for (int j = 0; j < 12; ++j) k[i][j] -= f[i] * row[j];
        }
        // The eliminated row and column are zero in exact arithmetic; make them so.
        for (int i = 0; i < 12; ++i) k[i][d] = k[d][i] = 0.0;
        if (v) {
            const double vd = v[d];
            for (int i = 0; i < 12; ++i) v[i] -= f[i] * vd;
            v[d] = 0.0;
        }
    }
    return skipped;
}

void CBeamTransformation::CondenseVector(double v[12]) const {
    for (int s = 0; s < m_StepCount; ++s) {
        const int d = m_StepDof[s];
        const double vd = v[d];
        for (int i = 0; i < 12; ++i) v[i] -= m_StepFactor[s][i] * vd;
        v[d] = 0.0;
    }
}

void CBeamTransformation::ToGlobal(const vx::beam::Matrix12 k, vx::beam::Matrix12 K) const {
    // kT := k T, then K := Tt kT, block by block: T holds R on its four diagonal blocks.
    double kT[12][12];
    for (int i = 0; i < 12; ++i)
        for (int bj = 0; bj < 4; ++bj)
            for (int c = 0; c < 3; ++c) {
                double sum = 0.0;
                for (int r = 0; r < 3; ++r) sum += k[i][bj * 3 + r] * m_R[r][c];
                kT[i][bj * 3 + c] = sum;
            }
    for (int bi = 0; bi < 4; ++bi)
        for (int c = 0; c < 3; ++c)
            for (int j = 0; j < 12; ++j) {
                double sum = 0.0;
                for (int r = 0; r < 3; ++r) sum += m_R[r][c] * kT[bi * 3 + r][j];
                K[bi * 3 + c][j] = sum;
            }
}

namespace {

// Block (a, b) of Tt k T, a and b 0..3: Rt (k_ab R), each entry summed from 0 over r = 0, 1, 2
// exactly as ToGlobal sums it.
inline void BlockToGlobal(const vx::beam::Matrix12 k, const double R[3][3], int a, int b, vx::beam::Matrix12 K) {
    double kR[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            double sum = 0.0;
            for (int t = 0; t < 3; ++t) sum += k[3 * a + r][3 * b + t] * R[t][c];
            kR[r][c] = sum;
        }
    for (int c = 0; c < 3; ++c)
        for (int d = 0; d < 3; ++d) {
            double sum = 0.0;
            for (int r = 0; r < 3; ++r) sum += R[r][c] * kR[r][d];
            K[3 * a + c][3 * b + d] = sum;
        }
}

}  // namespace

void CBeamTransformation::ToGlobalUpper(const vx::beam::Matrix12 k, vx::beam::Matrix12 K) const {
    for (int a = 0; a < 4; ++a)
        for (int b = a; b < 4; ++b) BlockToGlobal(k, m_R, a, b, K);
}
