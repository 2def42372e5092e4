#pragma once
// Section forces at a point of an element from its node-1 end forces, as the static solution, the
// traffic evaluation and every other reader of a solved frame make them (analysis/
// FrameReactions.cpp). x/L runs from node 1; forces in the element's local axes, kN and kNm.
class CElement;
class CLoadcase;
class CStructure;

// The six forces at x/L of an element of that length (m) from the node-1 end forces P alone.
void OwnSectionForce(double length, const double P[6], double xl, double f[6]);
// The same with the part of the load case's loads on the element between node 1 and x/L (no span
// loads for a creep analysis).
void SectionForce(CStructure* structure, int anType, CElement& e, CLoadcase& lc, const double P[6], double xl,
                  double f[6]);

// The node-1 end forces in local axes without load terms of one element for `cases` (at most
// kEndForceBatch) load cases at once, u[j][c] the twelve end displacements of case c: the
// arithmetic of CElement::BCalcEndForces, each case's sums in the same order, so its bits. k is the
// element's stiffness of its last update (its upper triangle read), R its transformation;
// out[i][c] the six forces of case c.
constexpr int kEndForceBatch = 16;
using EndForceColumns = double[12][kEndForceBatch];
void BatchEndForces(int cases, const double (*k)[12], const double R[3][3], const EndForceColumns& u,
                    double (*out)[kEndForceBatch]);
