#pragma once
// The concrete's part of the forces of a strain plane over a polygon, integrated exactly. Along each
// edge the branches of the concrete law (ConcreteBranch, design/MatPar.h) are integrated between
// the strain levels where the law changes, each in closed form (a polynomial and a power of a
// linear function), so the sums hold for any plane, skew or not, and any strain the plane reaches.
// Every form of a work section's sums (the record's plane, a sub-area, the charts' fibre strains;
// section_design/WorkSectionForces.cpp) goes through here. Nothing here owns or keeps anything.
#include "design/MatPar.h"

namespace concrete {

// A law made ready for integration: its branches in ascending order of strain, a constant divisor
// folded into the coefficients and whole powers up to 2 folded into the polynomial.
struct Law {
    ConcreteBranch branch[kMaxConcreteBranches];
    int count = 0;
};
Law MakeLaw(const ConcreteBranch* branches, int count);

// The sums of a region in a frame (s, t) (m) in which the plane's strain (plain ratio, compression
// negative) is e0 + g t: n = ∫σ dA (kN), mt = -∫σ t dA and ms = ∫σ s dA (kNm).
struct Sums {
    double n = 0.0, mt = 0.0, ms = 0.0;
};

// Adds the edge from (s1, t1) to (s2, t2) of a polygon whose points run counter-clockwise: the
// boundary form of the area integrals over the part of the region where the strain is below 0.
// An edge along the neutral axis (t1 == t2) adds nothing.
void AddEdge(const Law& law, double e0, double g, double s1, double t1, double s2, double t2, Sums& sums);

// ∫ σ(ε(μ)) μ^j dμ over 0 <= μ <= 1 with ε(μ) = ea + μ (eb - ea) on one branch, j = 0, 1, 2.
void BranchMoments(const ConcreteBranch& b, double ea, double eb, double moments[3]);

}  // namespace concrete
