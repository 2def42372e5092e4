// End forces of an element from its end displacements, and its masses lumped onto its nodes.
// The stiffness is the matrix of the last Update when the element is updated (invariant 3 of the
// stiffness cache); only an element that is not updated builds one.
#include "model/Element.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Mass.h"

namespace {

enum MassType { kMassPerVolume = 1, kMassPerLength = 3, kPointMass = 4, kRotationalMass = 5 };

// Puts a node value on the translations of direction dir (0: X, Y and Z) at DOF offset base.
void Translations(double m[12], int base, int dir, double value) {
    for (int d = 1; d <= 3; ++d)
        if (dir == 0 || dir == d) m[base + d - 1] = value;
}

}  // namespace

int CElement::FixedEndMass(CStructure* structure, const CMass* mass, double m[12], int, int) {
    for (int i = 0; i < 12; ++i) m[i] = 0.0;
    if (!mass) return 1;
    int elem = 0, type = 0, dir = 0;
    double m1 = 0.0, m2 = 0.0;
    mass->GetMassData(&elem, &type, &dir, &m1, &m2);
    const double L = m_Length;
    const double a = m2 > L ? L : m2;
    switch (type) {
        case kMassPerVolume: {
            const double node = 0.5 * m1 * L * FindSectionArea(structure, 0.0);
            Translations(m, 0, dir, node);
            Translations(m, 6, dir, node);
            break;
        }
        case kMassPerLength:
            Translations(m, 0, dir, 0.5 * m1 * L);
            Translations(m, 6, dir, 0.5 * m1 * L);
            break;
        case kPointMass:
            if (!(L > 0.0)) break;
            Translations(m, 0, dir, (L - a) * m1 / L);
            Translations(m, 6, dir, a * m1 / L);
            break;
        case kRotationalMass:
            // Direction 0 is every global direction, as for the other types: the rotations about
            // X, Y and Z alike.
            if (!(L > 0.0) || dir < 0 || dir > 3) break;
            for (int d = 1; d <= 3; ++d)
                if (dir == 0 || dir == d) {
                    m[2 + d] = (L - a) * m1 / L;
                    m[8 + d] = a * m1 / L;
                }
            break;
        default: break;
    }
    return 1;
}

namespace {

// out := T f when local, else f: the six values of node 1.
void NodeOne(const double R[3][3], const double f[6], bool local, double out[6]) {
    for (int t = 0; t < 2; ++t)
        for (int i = 0; i < 3; ++i) {
            if (!local) {
                out[3 * t + i] = f[3 * t + i];
                continue;
            }
            out[3 * t + i] = R[i][0] * f[3 * t] + R[i][1] * f[3 * t + 1] + R[i][2] * f[3 * t + 2];
        }
}

}  // namespace

int CElement::BCalcEndForces(CStructure* structure, int analysisType, CLoadcase* loadcase, int mode,
                             const double u[12], double out[6]) {
    (void)loadcase;
    // Only the six rows of node 1 are wanted. The upper triangle is read mirrored where it lies:
    // the same products, summed in the same order, as a mirrored copy would give.
    const vx::beam::Matrix12* cached = GetStiffMatrix();
    double K[12][12];
    if (!cached) {
        double scratch[12] = {};
        if (!MakeStiffMatrix(structure, K, scratch, analysisType, 0)) vx::beam::Zero(K);
    }
    const double(*k)[12] = cached ? *cached : K;
    double f[6];
    for (int i = 0; i < 6; ++i) {
        double sum = 0.0;
        for (int j = 0; j < i; ++j) sum += k[j][i] * u[j];
        for (int j = i; j < 12; ++j) sum += k[i][j] * u[j];
        f[i] = sum;
    }
    NodeOne(m_TransMatrix, f, mode != 1, out);
    return 1;
}

int CElement::CalcEndForces(CStructure* structure, int analysisType, CLoadcase* loadcase, int mode,
                            const double u[12], double out[6]) {
    BCalcEndForces(structure, analysisType, loadcase, mode, u, out);
    if (mode == 1 || !loadcase) return 1;
    for (const auto& load : *loadcase->GetLoadList()) {
        if (!load || load->GetElementNo() != m_No) continue;
        double f[12] = {};
        FixedEndForces(structure, load.get(), f, -1000.0, 1, analysisType);
        for (int i = 0; i < 6; ++i) out[i] += f[i];
    }
    return 1;
}
