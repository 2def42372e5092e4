#pragma once
// The results of a traffic line's unit load cases as the traffic evaluation reads them: the six
// section forces of every unit load case at one design section (and the displacements of the
// section's displacement node), and the six support reactions of every unit load case at one
// support node, as rows 1 .. N of the evaluation's work (CTrafWork), row n for unit load case n.
//
// Two sources give the same rows:
//  - CTrafStoredResults reads them from the frame's temporary traffic store, where the system
//    analysis of every unit load case put its displacements, reactions and section forces
//    (RunSystemAnalysis, CalcReactionForces and CalcSectionForces of a traffic frame);
//  - CTrafInfluence (analysis/TrafInfluence.cpp) makes them from the flexibility of the frame:
//    the unit load cases are never solved one by one and nothing is stored. The displacement of an
//    equation j under unit load case n is x_j = Σ_i b_n[i] · z_j[i], z_j the solution for a unit
//    load on equation j (the matrix is symmetric) and b_n the load column of case n, which has a
//    few terms only; six solutions per node serve every unit load case, and each design section's
//    forces follow from its element's end displacements as the system analysis makes them. The
//    solutions are made for a few elements at a time and dropped, so that memory grows with the
//    model and not with the number of positions times the number of sections.
//
// The evaluation asks for the design sections in the frame's element order, then for the support
// nodes in the frame's node order. A source never changes the model or the structure's store.
#include <memory>
#include <string>
#include <vector>

class CElement;
class CNode;
class CTrafWork;

// A spring element (types 2 to 4): a support that acts at its node 1 towards fixed ground.
bool IsSpringElement(const CElement& e);
// The nodes whose support reactions a traffic load has, as CalcReactionForces stores them: the
// active nodes with a held degree of freedom in node order, then the node 1 of every spring
// element not among them, in element order.
std::vector<int> TrafSupportNodes(const std::vector<std::unique_ptr<CNode>>& nodes,
                                  const std::vector<std::unique_ptr<CElement>>& elements);

class CTrafUnitResults {
public:
    virtual ~CTrafUnitResults() = default;
    // Rows 1 .. N of the forces of design section `index` (x/L) of element e into work.Force, and,
    // with node > 0, of that node's displacements into work.Displ. Empty, or the reason the rows
    // cannot be had.
    virtual std::string Section(int e, int index, double xOverL, int node, CTrafWork& work) = 0;
    // The support nodes whose reactions can be read, in the frame's node order.
    virtual const std::vector<int>& SupportNodes() const = 0;
    // Rows 1 .. N of the reactions of support node `node` (PX, PY, PZ kN, MX, MY, MZ kNm, acting
    // on the structure) into work.Force. Empty, or the reason.
    virtual std::string Reactions(int node, CTrafWork& work) = 0;
};
