#pragma once
// CBeamTransformation: the geometry of one beam element between the local kernel (BeamKernel.h)
// and the global frame: the rotation R (rows = unit vectors of the local axes L, M, N in global
// X, Y, Z) and the end releases. It condenses released degrees of freedom out of a local matrix,
// once and generically, and turns a local matrix into global axes (K = Tt k T, T = four copies of
// R on the diagonal).
//
// A value type built from the element's stored axes and joint codes; it owns nothing and never
// reads nodes or sections. The condensation remembers its elimination factors so that a load
// vector can be condensed later without rebuilding the matrix (CondenseVector).
#include <cstddef>

#include "solver/BeamKernel.h"

class CBeamTransformation {
public:
    // A release code is a six-digit decimal mask per end: 100000 translation L, 10000 translation
    // M, 1000 translation N, 100 rotation L, 10 rotation M, 1 rotation N. Digits are read from the
    // left by subtraction, so a digit above 1 spills into the following degrees of freedom.
    static void DecodeReleases(double joint1, double joint2, bool released[12]);

    CBeamTransformation() = default;
    CBeamTransformation(const double rotation[3][3], double joint1, double joint2);
    // A copy takes the elimination factors of the steps recorded, not the unused rows.
    CBeamTransformation(const CBeamTransformation& other) { *this = other; }
    CBeamTransformation& operator=(const CBeamTransformation& other);

    bool HasReleases() const { return m_HasReleases; }
    bool IsReleased(int dof) const { return dof >= 0 && dof < 12 && m_Released[dof]; }
    const bool* Released() const { return m_Released; }

    // Eliminates every released degree of freedom from k (and the matching entries of v, which may
    // be null), end 1 then end 2, translation L to rotation N. A degree of freedom whose pivot is
    // zero (already free, as the second end of an axial or torsion release, or a matrix without
    // that stiffness) cannot be eliminated; it is skipped, and its row, column and vector entry are
    // cleared, because a released end passes nothing through it. Returns how many were skipped.
    int Condense(vx::beam::Matrix12 k, double v[12]);
    // Applies the elimination of the last Condense to a vector: the fixed-end forces of a load on
    // the same element condense exactly as if they had been passed to Condense with its matrix.
    void CondenseVector(double v[12]) const;

    // The bytes at the start of a transformation that every construction and copy writes: all but
    // its elimination factors.
    static constexpr std::size_t HeadBytes();

    // K := Tt k T.
    void ToGlobal(const vx::beam::Matrix12 k, vx::beam::Matrix12 K) const;
    // The 3 x 3 blocks of Tt k T on and above the diagonal, each entry by the same operations in
    // the same order as ToGlobal, so bit for bit the same; the blocks below are neither read in k
    // nor written in K.
    void ToGlobalUpper(const vx::beam::Matrix12 k, vx::beam::Matrix12 K) const;

private:
    double m_R[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    bool m_Released[12] = {};
    bool m_HasReleases = false;
    // Elimination record of the last Condense, in order: the degree of freedom and its factors;
    // a skipped degree of freedom has all factors 0 and clears its entry. Only the first
    // m_StepCount rows of factors are ever written, read or copied: a beam without releases (most
    // of them) leaves the 1.2 KB unwritten instead of clearing it at every update. Kept last, so
    // that HeadBytes covers everything else.
    int m_StepCount = 0;
    int m_StepDof[12] = {};
    double m_StepFactor[12][12];
};

constexpr std::size_t CBeamTransformation::HeadBytes() { return offsetof(CBeamTransformation, m_StepFactor); }
