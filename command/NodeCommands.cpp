// Node commands: NODE places rows of nodes at spaced coordinates, BOUNDINS gives nodes their six
// fixity codes or makes them slaves of master nodes.
//
// Every handler runs the same steps: defaults, value parser, value check (command/FrameChecks.cpp),
// the model change, one change record. A check result of -1 (warning) lets the line go on.
// Ranges are walked with frame_range::Walk, which cannot loop on a step that never reaches the end.
#include <memory>

#include "command/FrameRange.h"
#include "command/StructureCmd.h"
#include "model/Node.h"
#include "model/Structure.h"

using frame_range::TruncInt;
using frame_range::Walk;

namespace {
constexpr int kChangeNodes = 402;  // change record: all nodes
constexpr int kActionWrite = 5;
}  // namespace

int CStructureCmd::Node(std::string& rest, int showBoxes) {
    double v[20] = {1, 1, 1, 0, 0, 0, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 9, name, showBoxes);
    if (r < 0) return r;
    r = DataCheck(2, v, showBoxes);
    if (r < -1) return r;
    if (!m_structure) return -2;
    // The increments count generated nodes, not node numbers: NODE 1, 5, 2 puts 1, 3, 5 at k = 0, 1, 2.
    Walk(v, [&](int n, int k) {
        m_structure->AddNode(std::make_unique<CNode>(n, v[3] + k * v[6], v[4] + k * v[7], v[5] + k * v[8]));
        return true;
    });
    AddChange(kChangeNodes, nullptr, kActionWrite);
    return 0;
}

int CStructureCmd::Boundcond(std::string& rest, int showBoxes) {
    double v[20] = {1, 1, 1, 0, 0, 0, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 9, name, showBoxes);
    if (r < 0) return r;
    r = DataCheck(3, v, showBoxes);
    if (r < -1) return r;
    if (!m_structure) return -2;
    const int first = TruncInt(v[3]);
    int existing = 0;  // the master form counts only nodes that exist
    Walk(v, [&](int n, int) {
        CNode* node = m_structure->GetNodePtr(n);
        if (!node) return true;
        if (first <= 1) {
            for (int dof = 0; dof < 6; ++dof) node->SetFix(dof, TruncInt(v[3 + dof]));
        } else {
            const long long master = first + static_cast<long long>(TruncInt(v[4])) * existing;
            // A master number below 1 names no node (only possible with the checks off): the node
            // keeps its codes rather than turning free.
            if (master > 0 && master <= INT_MAX)
                for (int dof = 0; dof < 6; ++dof) node->SetFix(dof, -static_cast<int>(master));
        }
        ++existing;
        return true;
    });
    AddChange(kChangeNodes, nullptr, kActionWrite);
    return 0;
}
