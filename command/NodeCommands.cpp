// Node commands: NODE places rows of nodes at spaced coordinates; NODECOORD, AXISNODE and AXIS2NOD
// place nodes on a reference line (at its coordinate points, evenly between two axes, in equal
// divisions of every axis interval); BOUNDINS gives nodes their six fixity codes or makes them
// slaves of master nodes.
//
// Nodes on a line sit at the line's point plus the offset from the line to the centre of gravity
// of the key section at their station, and remember the line, the station and the offset. When a
// station cannot be placed the line is refused (-2); nodes placed before stay, no change record.
//
// Every handler runs the same steps: defaults, value parser, value check (command/FrameChecks.cpp),
// the model change, one change record. A check result of -1 (warning) lets the line go on.
// Ranges are walked with vx::num::Walk, which cannot loop on a step that never reaches the end.
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/NumberRange.h"
#include "geometry/Axis.h"
#include "geometry/Coord.h"
#include "geometry/RefLine.h"
#include "command/NodeOnLine.h"
#include "command/StructureCmd.h"
#include "model/Element.h"
#include "model/Node.h"
#include "platform/Format.h"
#include "model/Id.h"
#include "model/Structure.h"

using vx::num::WholeOrMin;
using vx::num::Walk;

namespace {

// Places node `no` on `line` at station s: false when the line cannot give its point or offset.
bool PlaceOnLine(CStructure* structure, CRefLine* line, int no, double s) {
    std::unique_ptr<CNode> node = NodeOnLine(*line, no, s);
    if (!node) return false;
    structure->AddNode(std::move(node));
    return true;
}
}  // namespace

std::unique_ptr<CNode> NodeOnLine(CRefLine& line, int no, double s, LinePlaceFault* fault) {
    // A line of vertical segments alone gives only Z and leaves X and Y as they are: the node then
    // stands at X = Y = 0, where recalculating the model's line nodes puts it too.
    double p[3] = {0.0, 0.0, 0.0}, d[3] = {0.0, 0.0, 0.0};
    LinePlaceFault why = LinePlaceFault::kNone;
    if (!line.CalcCoordByStation(s, p))
        why = LinePlaceFault::kPoint;
    else if (line.CalcRefLineToCoGByStation(s, d) <= 0)
        why = LinePlaceFault::kOffset;
    if (fault) *fault = why;
    if (why != LinePlaceFault::kNone) return nullptr;
    auto node = std::make_unique<CNode>(no, p[0] + d[0], p[1] + d[1], p[2] + d[2]);
    node->SetStationNo(s);
    node->SetRefLineConnect(1);
    node->SetRefLineNo(line.GetNo());
    node->SetRefLineOffset(d);
    return node;
}

int CStructureCmd::Nodecoord(std::string& rest, int showBoxes) {
    double v[20] = {1, 1, 1, 0, 0, 1};
    std::string name;
    int r = CommandValues(rest, v, 6, name, showBoxes);
    if (r < 0) return r;
    // No value check belongs to NODECOORD, but its node range must be one a walk can finish.
    r = RangeGuard(v, showBoxes);
    if (r < -1) return r;
    CRefLine* line = m_structure ? m_structure->GetRefLinePtr(WholeOrMin(v[3])) : nullptr;
    if (!line) return -2;
    line->FillCoordListStations();
    const long long firstPoint = WholeOrMin(v[4]), pointStep = WholeOrMin(v[5]);
    long long made = 0;
    const bool placed = Walk(v, [&](int n, int) {
        const long long point = firstPoint + made * pointStep;
        const CCoord* coord = (point >= INT_MIN && point <= INT_MAX) ? line->GetCoordPtr(static_cast<int>(point)) : nullptr;
        if (!coord) return true;  // no such point: this node number is skipped
        if (!PlaceOnLine(m_structure, line, n, coord->GetStationNo())) return false;
        ++made;
        return true;
    });
    if (!placed) return -2;
    AddChange(CID_ALL_NODES, nullptr, BASE_WRITE);
    return 1;
}

int CStructureCmd::Axisnode(std::string& rest, int showBoxes) {
    double v[20] = {1, 1, 1, 0, 0, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 8, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    CRefLine* line = m_structure ? m_structure->GetRefLinePtr(WholeOrMin(v[3])) : nullptr;
    if (!line) return -2;
    const CAxis* axis1 = line->GetAxisPtr(WholeOrMin(v[4]));
    const CAxis* axis2 = line->GetAxisPtr(WholeOrMin(v[5]));
    if (!axis1 || !axis2) return -2;
    const long long step = WholeOrMin(v[2]);
    const long long count = step == 0 ? 1 : (static_cast<long long>(WholeOrMin(v[1])) - WholeOrMin(v[0])) / step + 1;
    const double s1 = axis1->GetStationNo() + v[6];
    const double s2 = axis2->GetStationNo() + v[7];
    const double spacing = count > 1 ? (s2 - s1) / static_cast<double>(count - 1) : 0.0;
    if (!Walk(v, [&](int n, int k) { return PlaceOnLine(m_structure, line, n, s1 + k * spacing); })) return -2;
    AddChange(CID_ALL_NODES, nullptr, BASE_WRITE);
    return 1;
}

int CStructureCmd::Axis2nod(std::string& rest, int showBoxes) {
    double v[20] = {1, 1, 1, 0, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 7, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    const int m = WholeOrMin(v[6]);
    if (m < 1) return -2;  // the check refuses it with a message; kept here against any caller
    CRefLine* line = m_structure ? m_structure->GetRefLinePtr(WholeOrMin(v[3])) : nullptr;
    if (!line) return -2;
    const long long firstAxis = WholeOrMin(v[4]), lastAxis = WholeOrMin(v[5]);
    // Both stations keep their last value when an axis is missing.
    double s1 = 0.0, s2 = 0.0;
    const bool placed = Walk(v, [&](int n, int k) {
        const long long a = firstAxis + k / m;
        const CAxis* axis = (a >= INT_MIN && a <= INT_MAX) ? line->GetAxisPtr(static_cast<int>(a)) : nullptr;
        if (axis) s1 = axis->GetStationNo();
        const CAxis* next = (a + 1 <= lastAxis && a + 1 <= INT_MAX) ? line->GetAxisPtr(static_cast<int>(a + 1)) : nullptr;
        s2 = next ? next->GetStationNo() : s1;
        return PlaceOnLine(m_structure, line, n, s1 + (k % m) * (s2 - s1) / m);
    });
    if (!placed) return -2;
    AddChange(CID_ALL_NODES, nullptr, BASE_WRITE);
    return 1;
}

int CStructureCmd::Node(std::string& rest, int showBoxes) {
    double v[20] = {1, 1, 1, 0, 0, 0, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 9, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    if (!m_structure) return -2;
    // The coordinates move linearly with k, so the last generated node has the largest: when it
    // would be infinite the line is refused before any node is stored.
    const long long last = vx::num::Range::Of(v).Count() - 1;
    if (last > 0) {
        const double k = static_cast<double>(last);
        if (!std::isfinite(v[3] + k * v[6]) || !std::isfinite(v[4] + k * v[7]) || !std::isfinite(v[5] + k * v[8])) {
            Message(3004, showBoxes, 0, 0.0, nullptr);
            return -2;
        }
    }
    // A node that moves takes its elements with it: one whose length would then be no finite number
    // refuses the line, naming the first such element, before any node is stored.
    std::unordered_map<int, std::array<double, 3>> moved;
    Walk(v, [&](int n, int k) {
        if (m_structure->GetNodePtr(n)) moved[n] = {v[3] + k * v[6], v[4] + k * v[7], v[5] + k * v[8]};
        return true;
    });
    if (!moved.empty())
        for (const CElement* e : *m_structure->GetElementList()) {
            const auto a = moved.find(e->GetNodeNo1()), b = moved.find(e->GetNodeNo2());
            if (a == moved.end() && b == moved.end()) continue;
            const auto at = [&](int no, auto it) -> std::optional<std::array<double, 3>> {
                if (it != moved.end()) return it->second;
                const CNode* node = m_structure->GetNodePtr(no);
                if (!node) return std::nullopt;
                return std::array<double, 3>{node->GetX(), node->GetY(), node->GetZ()};
            };
            const auto p1 = at(e->GetNodeNo1(), a), p2 = at(e->GetNodeNo2(), b);
            if (!p1 || !p2) continue;
            const double dx = (*p2)[0] - (*p1)[0], dy = (*p2)[1] - (*p1)[1], dz = (*p2)[2] - (*p1)[2];
            if (std::isfinite(std::sqrt(dx * dx + dy * dy + dz * dz))) continue;
            const std::string field = vx::Format("length of element %i", e->GetNo());
            Message(3384, showBoxes, 0, 0.0, &field);
            return -2;
        }
    // The increments count generated nodes, not node numbers: NODE 1, 5, 2 puts 1, 3, 5 at k = 0, 1, 2.
    Walk(v, [&](int n, int k) {
        m_structure->AddNode(std::make_unique<CNode>(n, v[3] + k * v[6], v[4] + k * v[7], v[5] + k * v[8]));
        return true;
    });
    AddChange(CID_ALL_NODES, nullptr, BASE_WRITE);
    return 0;
}

namespace {

// A value the line has not given yet: below the not-given mark.
constexpr double kUnread = -1e101;

}  // namespace

int CStructureCmd::Boundcond(std::string& rest, int showBoxes) {
    // Codes 3 to 6 (values 6 to 9) are marked until read: a line that stops after value 5 may
    // have meant the master form.
    double v[20] = {1, 1, 1, 0, 0, kUnread, kUnread, kUnread, kUnread};
    std::string name;
    int r = CommandValues(rest, v, 9, name, showBoxes);
    if (r < 0) return r;
    bool shortLine = true;
    for (int i = 5; i < 9; ++i) {
        if (v[i] > kNotGiven)
            shortLine = false;
        else
            v[i] = 0.0;
    }
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    if (!m_structure) return -2;
    WarnRangeMeetsNothing(v, RangeOf::Nodes, showBoxes);
    WarnRangePastLastNode(v, showBoxes);
    // The master form needs a master of 2 or more, so node 1 cannot be named: value 4 = 1 is the
    // code "fixed in X". A line of that code and at most one more reads as a master form typed.
    if (m_warnLevel >= 1 && shortLine && WholeOrMin(v[3]) == 1) {
        const std::string text = InLanguage(
            vx::Format("BOUNDINS reads value 4 = 1 as the fixity code of translation X: the nodes are fixed in X, "
                       "%s in Y and free in the other four. Node 1 cannot be a master node, as the master form "
                       "takes value 4 of 2 or more. To link the nodes to a master, number it 2 or more; to hold "
                       "them, give all six codes.",
                       WholeOrMin(v[4]) == 1 ? "fixed" : "free"),
            vx::Format("BOUNDINS leser verdi 4 = 1 som fastholdingskoden for forskyvning X: knutepunktene er faste i "
                       "X, %s i Y og frie i de fire andre. Knutepunkt 1 kan ikke v\u00e6re master, for masterformen "
                       "tar verdi 4 p\u00e5 2 eller mer. For \u00e5 koble knutepunktene til en master, gi den "
                       "nummer 2 eller mer; for \u00e5 holde dem, gi alle seks kodene.",
                       WholeOrMin(v[4]) == 1 ? "faste" : "frie"));
        Message(2411, showBoxes, 0, 0.0, &text);
    }
    const int first = WholeOrMin(v[3]);
    int existing = 0;  // the master form counts only nodes that exist
    Walk(v, [&](int n, int) {
        CNode* node = m_structure->GetNodePtr(n);
        if (!node) return true;
        if (first <= 1) {
            for (int dof = 0; dof < 6; ++dof) node->SetFix(dof, WholeOrMin(v[3 + dof]));
        } else {
            const long long master = first + static_cast<long long>(WholeOrMin(v[4])) * existing;
            // A master number below 1 names no node (only possible with the checks off): the node
            // keeps its codes rather than turning free.
            if (master > 0 && master <= INT_MAX)
                for (int dof = 0; dof < 6; ++dof) node->SetFix(dof, -static_cast<int>(master));
        }
        ++existing;
        return true;
    });
    // A spring whose node 1 the line fixes holds nothing there.
    if (first <= 1 && m_warnLevel >= 1)
        if (auto* elements = m_structure->GetElementList()) {
            std::vector<const CElement*> springs;
            const vx::num::Range walk = vx::num::Range::Of(v);
            for (const CElement* e : *elements)
                if (e && e->GetType() >= 2 && walk.Contains(e->GetNodeNo1())) springs.push_back(e);
            WarnSpringsOnHeldNodes(springs, "BOUNDINS", showBoxes);
        }
    AddChange(CID_ALL_NODES, nullptr, BASE_WRITE);
    return 0;
}
