/*
 * Fills the 12 x 12 stiffness and geometric matrices of one beam by closed formulas. The matrix
 * routines share one path: clear the caller's array, write the non-zero terms of the upper
 * triangle through a 1-based view, then mirror them down. AxialGeometricPlanes starts from the
 * finished general matrix, overwrites planes with a known release pattern and mirrors again.
 * Nothing is kept between calls, and the length must not be zero because the terms divide by it.
 */
#include "solver/BeamKernel.h"

namespace vx::beam {

namespace {
// The matrices are written with the 1-based numbering engineers use for the twelve degrees of
// freedom; this maps it onto the 0-based arrays.
struct OneBased {
    // Points at the caller's rows, so a write through k lands directly in the output matrix;
    // indices run from 1 to 12.
    double (*m)[12];
    double& operator()(int i, int j) { return m[i - 1][j - 1]; }
};
}  // namespace

void Zero(Matrix12 k) {
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) k[i][j] = 0.0;
}

// The upper triangle wins: a term written only below the diagonal is lost here.
void MirrorUpper(Matrix12 k) {
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < i; ++j) k[i][j] = k[j][i];
}

void ElasticStiffness(const Section& s, double length, bool geometric, Matrix12 m) {
    Zero(m);
    OneBased k{m};
    const double L = length, L2 = L * L, L3 = L2 * L;
    const double E = s.E, G = s.E / ((1.0 + s.nu) * 2.0), P = s.P;

    k(1, 1) = 12.0 * E * s.IN / L3;
    k(2, 2) = E * s.A / L;
    k(3, 3) = 12.0 * E * s.IL / L3;
    k(4, 4) = 4.0 * E * s.IL / L;
    k(5, 5) = G * s.IM / L;
    k(6, 6) = 4.0 * E * s.IN / L;
    k(3, 4) = 6.0 * E * s.IL / L2;
    k(1, 6) = -6.0 * E * s.IN / L2;
    if (geometric) {
        // Second-order terms go in before the copies, so the copies carry them.
        k(1, 1) += 1.2 * P / L;
        k(3, 3) += 1.2 * P / L;
        k(4, 4) += 2.0 * P * L / 15.0;
        k(6, 6) += 2.0 * P * L / 15.0;
        k(3, 4) += P / 10.0;
        k(1, 6) -= P / 10.0;
    }
    // From here on terms are derived from those above, so they carry the P terms already; torsion,
    // k(5, 5), has none.
    for (int d = 1; d <= 6; ++d) k(d + 6, d + 6) = k(d, d);
    k(1, 7) = -k(1, 1);
    k(2, 8) = -k(2, 2);
    k(3, 9) = -k(3, 3);
    k(5, 11) = -k(5, 5);
    // Not derivable from k(4, 4), as its P term differs in sign and size: for P = 30, L = 2 the
    // diagonal gains 8 and this term loses 2.
    k(4, 10) = 2.0 * E * s.IL / L;
    k(6, 12) = 2.0 * E * s.IN / L;
    if (geometric) {
        k(4, 10) -= P * L / 30.0;
        k(6, 12) -= P * L / 30.0;
    }
    k(3, 10) = k(3, 4);
    k(4, 9) = -k(3, 4);
    k(9, 10) = -k(3, 4);
    k(1, 12) = k(1, 6);
    k(6, 7) = -k(1, 6);
    k(7, 12) = -k(1, 6);
    MirrorUpper(m);
}

// These terms must match the P terms in ElasticStiffness, signs included; change both together.
void AxialGeometricMatrix(double P, double length, Matrix12 m) {
    Zero(m);
    OneBased k{m};
    const double L = length;
    k(1, 1) = k(3, 3) = k(7, 7) = k(9, 9) = 1.2 * P / L;
    k(1, 7) = k(3, 9) = -1.2 * P / L;
    k(4, 4) = k(6, 6) = k(10, 10) = k(12, 12) = 2.0 * P * L / 15.0;
    k(4, 10) = k(6, 12) = -P * L / 30.0;
    k(3, 4) = k(3, 10) = P / 10.0;
    k(4, 9) = k(9, 10) = -P / 10.0;
    k(1, 6) = k(1, 12) = -P / 10.0;
    k(6, 7) = k(7, 12) = P / 10.0;
    MirrorUpper(m);
}

void LateralGeometricMatrix(double ML, double MN, double length, Matrix12 m) {
    Zero(m);
    OneBased k{m};
    const double L = length;
    // Terms pair up with opposite signs, so equal twist at both ends gives no transverse force: ML
    // = 6, L = 3 gives 2 and -2.
    k(1, 5) = ML / L;
    k(1, 11) = -ML / L;
    k(5, 7) = -ML / L;
    k(7, 11) = ML / L;
    k(3, 5) = MN / L;
    k(3, 11) = -MN / L;
    k(5, 9) = -MN / L;
    k(9, 11) = MN / L;
    MirrorUpper(m);
}

void AxialGeometricPlanes(double P, double length, const bool released[12], Matrix12 m) {
    AxialGeometricMatrix(P, length, m);
    OneBased k{m};
    const double L = length;
    // One bending plane: its transverse translation t, its rotation r, the sign s that rotation
    // takes in the plane (+1 for M-N, where k(3,4) > 0; -1 for L-M, where k(1,6) < 0).
    struct Plane {
        int t, r;
        double s;
    };
    const Plane planes[2] = {{3, 4, 1.0}, {1, 6, -1.0}};
    for (const Plane& p : planes) {
        const int t1 = p.t, r1 = p.r, t2 = p.t + 6, r2 = p.r + 6;
        const bool T1 = released[t1 - 1], T2 = released[t2 - 1], R1 = released[r1 - 1], R2 = released[r2 - 1];
        // Only these four releases count; axial and torsional ones are not read. With released[3]
        // alone, the M-N plane takes kRotation1 and the L-M plane stays general.
        const int count = T1 + T2 + R1 + R2;
        enum { kGeneral, kTranslation, kRotation1, kRotation2, kFree1, kFree2 } form = kGeneral;
        if (count == 1 && (T1 || T2)) form = kTranslation;
        else if (count == 1 && R1) form = kRotation1;
        else if (count == 1 && R2) form = kRotation2;
        else if (count == 2 && T1 && R1) form = kFree1;
        else if (count == 2 && T2 && R2) form = kFree2;
        if (form == kGeneral) continue;
        const int dofs[4] = {t1, r1, t2, r2};
        // The dofs ascend, so b >= a stays in the upper triangle; the old lower values go at the
        // final mirror.
        for (int a = 0; a < 4; ++a)
            for (int b = a; b < 4; ++b) k(dofs[a], dofs[b]) = 0.0;
        switch (form) {
            case kTranslation:
                // Not a condensation of the general matrix, which would leave P * L / 8 here.
                k(r1, r1) = P * L / 3.0;
                k(r1, r2) = P * L / 6.0;
                k(r2, r2) = P * L / 3.0;
                break;
            case kRotation1:
                k(t1, t1) = k(t2, t2) = 1.2 * P / L;
                k(t1, t2) = -1.2 * P / L;
                k(t1, r2) = p.s * P / 5.0;
                k(t2, r2) = -p.s * P / 5.0;
                k(r2, r2) = P * L / 5.0;
                break;
            case kRotation2:
                k(t1, t1) = k(t2, t2) = 1.2 * P / L;
                k(t1, t2) = -1.2 * P / L;
                k(t1, r1) = p.s * P / 5.0;
                k(r1, t2) = -p.s * P / 5.0;
                k(r1, r1) = P * L / 5.0;
                break;
            case kFree1: k(r2, r2) = P * L; break;
            case kFree2: k(r1, r1) = P * L; break;
            case kGeneral: break;
        }
    }
    MirrorUpper(m);
}

}  // namespace vx::beam
