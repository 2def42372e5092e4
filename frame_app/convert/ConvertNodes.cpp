// The node and boundary-condition groups of the converter.
//
// Node group: NODEINS places a row of nodes at spaced coordinates; RFLNODE, AXISNODE, AXIS2NOD and
// NODECOOR place them on a reference line (evenly between two stations, evenly between two axes,
// in equal divisions of every axis interval, at its coordinate points); NODEDEL deletes them.
// Boundary group: BOUNDINS gives nodes their six codes, or makes them slaves of master nodes
// (first code above 1: the first master and the master increment); BOUNDDEL clears the codes.
//
// The integer values 0, 1 and 2 of every command are a range of node numbers (first, last,
// increment), normalised by the checker before anything walks it (NormaliseRange). A range that
// names more than kMaxRangeNumbers numbers is refused before it is walked, and every walk runs in
// 64 bits (vx::num::Range), so no value of a command can make a walk wrap or run on.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <unordered_set>

#include "command/NodeOnLine.h"
#include "frame_app/convert/ConvertTexts.h"
#include "frame_app/convert/FrameConvert.h"
#include "geometry/Axis.h"
#include "geometry/Coord.h"
#include "geometry/RefLine.h"
#include "model/Element.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/NumberRange.h"
#include "platform/Verify.h"

using vx::convert::Text;

namespace {

enum : int {
    kNodeIns = 101,
    kNodeDel = 102,
    kRflNode = 104,
    kAxisNode = 105,
    kAxis2Nod = 106,
    kNodeCoor = 107,
    kBoundIns = 115,
    kBoundDel = 116,
};

// Boxes about nodes that cannot be placed, per command.
constexpr int kMaxPlacementBoxes = 5;
// Two coordinates or stations closer than this are one place.
constexpr double kSamePlace = 0.00001;

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Readers

int CFrameConvert::ReadNodeCommands() {
    static const GroupKeyword kNodeKeywords[] = {
        {kNodeIns, true}, {kNodeDel, false}, {kRflNode, true}, {kAxisNode, true}, {kAxis2Nod, true}, {kNodeCoor, true},
    };
    static const Group kNodeGroup = {kNodeKeywords, std::size(kNodeKeywords), &CFrameConvert::CheckNodeCommand,
                                     &CFrameConvert::ApplyNodeCommand, false};
    return RunPass(kNodeGroup);
}

int CFrameConvert::ReadBoundCommands() {
    static const GroupKeyword kBoundKeywords[] = {
        {kBoundIns, true},
        {kBoundDel, false},
    };
    static const Group kBoundGroup = {kBoundKeywords, std::size(kBoundKeywords), &CFrameConvert::CheckBoundCommand,
                                      &CFrameConvert::ApplyBoundCommand, true};
    return RunPass(kBoundGroup);
}

// ---------------------------------------------------------------------------------------------------
// Node group: checks, in the order of the numbered steps

void CFrameConvert::CheckNodeCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error,
                                     int* warning) {
    const Kind E = Kind::kError, W = Kind::kWarning;
    *error = *warning = 0;
    const bool deleting = code == kNodeDel;
    const int no = deleting ? deleteNo : insertNo;
    // 1. to 3. Values that could not be read, the range, surplus values.
    static const struct {
        int code, text;
    } kSyntax[] = {{kNodeIns, 40008},
                   {kNodeDel, 40009},
                   {kRflNode, vx::convert::kSyntaxErrorRflnode},
                   {kAxisNode, vx::convert::kSyntaxErrorAxisnode},
                   {kAxis2Nod, vx::convert::kSyntaxErrorAxis2nod},
                   {kNodeCoor, vx::convert::kSyntaxErrorNodecoor}};
    int syntax = 0;
    for (const auto& row : kSyntax)
        if (row.code == code) syntax = row.text;
    if (!CheckRangeStart(code, status, tooMany, no, {syntax, 40003},
                         {40007, code == kNodeIns ? 40001
                                 : deleting       ? 40002
                                                  : vx::convert::kAfterKeyWord},
                         error, warning))
        return;
    const vx::num::Range range = CurrentRange();
    // 4. Nodes to delete that are not there.
    if (deleting)
        range.Walk([&](int n, int) {
            if (m_structure->GetNodePtr(n)) return true;
            *warning = 1;
            PutText(W, 40004);
            PutNo(W, n);
            PutText(W, 40002);
            PutNo(W, deleteNo);
            PutText(W, 40006);
            return true;
        });
    // 5. The last node AXIS2NOD's axes and intervals lead to.
    if (code == kAxis2Nod) {
        const long long expected =
            (static_cast<long long>(m_int[5]) - m_int[4]) * m_int[2] * m_int[6] + static_cast<long long>(m_int[0]);
        if (expected != m_int[1]) {
            *warning = 1;
            PutText(W, 40007);
            PutText(W, vx::convert::kEndNodeInconsistent);
            PutEnd(W, no);
        }
    }
    // 6. An increment that runs away from the last number.
    if (RangeRunsAway()) {
        *error = 1;
        PutText(E, 40000);
        PutText(E, deleting ? 40002 : 40001);
        PutNo(E, no);
        PutText(E, 40003);
    }
    if (deleting) {
        if (*error == 0) CheckNodeInUse(no, error);
        return;
    }
    // 7. and 8. Node number 0 (but for NODECOOR); nodes that are there already.
    CheckNewNumbers(
        insertNo, 40004, 40004, 40001, 40005, code != kNodeCoor,
        [](const CStructure& s, int n) { return s.GetNodePtr(n) != nullptr; }, error);
    if (*error == 0 && code == kNodeIns) {
        // A row whose last node would lie at no finite place is refused as an increment not valid.
        const double k = static_cast<double>(range.Count() - 1);
        for (int i = 0; i < 3 && *error == 0; ++i)
            if (!std::isfinite(m_real[i] + k * m_real[3 + i])) {
                *error = 1;
                PutText(E, 40000);
                PutText(E, 40001);
                PutNo(E, insertNo);
                PutText(E, 40003);
            }
    }
    // 9. Several nodes at one place.
    if (*error == 0 && m_int[0] != m_int[1]) {
        const bool samePlace = code == kNodeIns
                                   ? std::fabs(m_real[3]) <= kSamePlace && std::fabs(m_real[4]) <= kSamePlace &&
                                         std::fabs(m_real[5]) <= kSamePlace
                                   : code == kRflNode && std::fabs(m_real[1] - m_real[0]) <= kSamePlace;
        if (samePlace) {
            *warning = 1;
            PutText(W, 40008);
            PutNo(W, insertNo);
            PutText(W, 40010);
        }
    }
    // 10 to 13. The reference line, its axes and coordinate points.
    if (*error == 0 && code != kNodeIns) CheckNodeLine(code, insertNo, error);
}

void CFrameConvert::CheckNodeLine(int code, int no, int* error) {
    const Kind E = Kind::kError;
    const int inCommand = code == kRflNode ? 40014 : 40016;
    // 10. Line 0.
    if (m_int[3] == 0) {
        *error = 1;
        PutText(E, 40223);
        PutText(E, inCommand);
        PutNo(E, no);
        PutText(E, 40085);
        PutText(E, 40072);
        return;
    }
    // 11. A line the model does not have.
    CRefLine* line = m_structure->GetRefLinePtr(m_int[3]);
    if (!line) {
        *error = 1;
        PutText(E, 40223);
        PutNo(E, m_int[3]);
        PutText(E, inCommand);
        PutNo(E, no);
        PutText(E, 40003);
        return;
    }
    // 12. Axes.
    if (code == kAxisNode || code == kAxis2Nod) CheckNodeAxes(code, no, error);
    // 13. The first coordinate point.
    if (code == kNodeCoor && !line->GetCoordPtr(m_int[4])) {
        *error = 1;
        PutText(E, 40004);
        PutText(E, 40016);
        PutNo(E, no);
        PutText(E, 40085);
        PutText(E, 40072);
    }
}

// Step 12: AXISNODE needs its first and last axis; AXIS2NOD a number of intervals above 0 and
// every axis from its first to the last one its walk or its last axis reaches.
void CFrameConvert::CheckNodeAxes(int code, int no, int* error) {
    const Kind E = Kind::kError;
    const CRefLine* line = m_structure->GetRefLinePtr(m_int[3]);
    const auto refuse = [&] {
        *error = 1;
        PutText(E, 40004);
        PutText(E, 40016);
        PutNo(E, no);
        PutText(E, 40085);
        PutText(E, 40072);
    };
    if (m_int[4] == 0) return refuse();
    if (code == kAxisNode) {
        if (!line->GetAxisPtr(m_int[4]) || !line->GetAxisPtr(m_int[5])) refuse();
        return;
    }
    if (m_int[6] <= 0) {
        *error = 1;
        PutText(E, vx::convert::kIntervalsIn);
        PutText(E, 40016);
        PutNo(E, no);
        PutText(E, 40003);
        return;
    }
    const long long low = m_int[4];
    const long long walked = low + (CurrentRange().Count() - 1) / m_int[6];
    const long long high = std::max<long long>(m_int[5], walked);
    // More axis numbers than the line has axes: one of them is missing.
    if (high - low + 1 > static_cast<long long>(line->GetAxisList()->size())) return refuse();
    for (long long a = low; a <= high; ++a)
        if (!line->GetAxisPtr(static_cast<int>(a))) return refuse();
}

// A node that an element uses is not deleted: the element would lose its end.
void CFrameConvert::CheckNodeInUse(int no, int* error) {
    const vx::num::Range range = CurrentRange();
    std::unordered_set<int> told;
    for (const CElement* e : *m_structure->GetElementList())
        for (const int n : {e->GetNodeNo1(), e->GetNodeNo2()}) {
            if (!range.Contains(n) || !m_structure->GetNodePtr(n) || !told.insert(n).second) continue;
            *error = 1;
            PutText(Kind::kError, 40004);
            PutNo(Kind::kError, n);
            PutText(Kind::kError, 40002);
            PutNo(Kind::kError, no);
            PutText(Kind::kError, vx::convert::kIsUsedByElement);
            Put(Kind::kError, vx::Format("%i. ", e->GetNo()));
            PutText(Kind::kError, 40072);
        }
}

// ---------------------------------------------------------------------------------------------------
// Node group: the model change

void CFrameConvert::ApplyNodeCommand(int insert, int code) {
    const vx::num::Range range = CurrentRange();
    if (!insert) {
        range.Walk([&](int n, int) {
            m_structure->DeleteNode(n);
            return true;
        });
        return;
    }
    if (code == kNodeIns) {
        range.Walk([&](int n, int k) {
            m_structure->AddNode(std::make_unique<CNode>(n, m_real[0] + k * m_real[3], m_real[1] + k * m_real[4],
                                                         m_real[2] + k * m_real[5]));
            return true;
        });
        return;
    }
    CRefLine* line = m_structure->GetRefLinePtr(m_int[3]);
    if (!VX_VERIFY(line, "a checked node command names a reference line the model has")) return;
    if (code == kNodeCoor) line->FillCoordListStations();
    // The spacing of RFLNODE and AXISNODE: the stations are spread over the intervals of the range.
    const long long intervals = (static_cast<long long>(m_int[1]) - m_int[0]) / m_int[2];
    const auto spacing = [&](double from, double to) { return intervals + 1 < 2 ? 0.0 : (to - from) / intervals; };
    const auto stationOfAxis = [&](long long a, double& s) {
        const CAxis* axis = (a >= INT_MIN && a <= INT_MAX) ? line->GetAxisPtr(static_cast<int>(a)) : nullptr;
        if (axis) s = axis->GetStationNo();
        return axis != nullptr;
    };
    int boxes = 0;
    range.Walk([&](int n, int k) {
        double s = 0.0;
        switch (code) {
        case kRflNode: s = m_real[0] + k * spacing(m_real[0], m_real[1]); break;
        case kAxisNode: {
            double start = 0.0, end = 0.0;
            stationOfAxis(m_int[4], start);
            stationOfAxis(m_int[5], end);
            start += m_real[0];
            end += m_real[1];
            s = start + k * spacing(start, end);
            break;
        }
        case kAxis2Nod: {
            const long long a = m_int[4] + k / m_int[6];
            double start = 0.0;
            if (!VX_VERIFY(stationOfAxis(a, start), "a checked AXIS2NOD command names axes the line has")) return true;
            double end = start;
            if (a + 1 <= m_int[5]) stationOfAxis(a + 1, end);
            s = start + (k % m_int[6]) * (end - start) / m_int[6];
            break;
        }
        case kNodeCoor: {
            const long long point = m_int[4] + static_cast<long long>(k) * m_int[5];
            const CCoord* coord =
                (point >= INT_MIN && point <= INT_MAX) ? line->GetCoordPtr(static_cast<int>(point)) : nullptr;
            if (!coord) return true;  // no such point: no node for this number
            s = coord->GetStationNo();
            break;
        }
        default: return true;
        }
        LinePlaceFault fault = LinePlaceFault::kNone;
        std::unique_ptr<CNode> node = NodeOnLine(*line, n, s, &fault);
        if (node)
            m_structure->AddNode(std::move(node));
        else if (boxes < kMaxPlacementBoxes)
            ShowPlacementBox(n, m_int[3], s, fault == LinePlaceFault::kPoint ? 1 : 2, ++boxes);
        return true;
    });
}

// The box about a node that could not be placed; the last one allowed says that no more follow.
void CFrameConvert::ShowPlacementBox(int node, int refLine, double station, int fault, int shown) {
    std::string text = Text(40004) + vx::Format("%i ", node);
    text += vx::Format("\r\n%s%3i", Text(vx::convert::kRefLineNoBox), refLine);
    text += vx::Format("\r\n%s%9.3f", Text(vx::convert::kStationNoBox), station);
    text += fault == 1 ? Text(40011) + vx::Format("%i", refLine) : Text(vx::convert::kCrossSectionFailed);
    if (shown == kMaxPlacementBoxes) text += Text(40012);
    vx::MessageBox(text, Text(40013), vx::MB_OK | vx::MB_ICONWARNING);
}

// ---------------------------------------------------------------------------------------------------
// Boundary-condition group

void CFrameConvert::CheckBoundCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error,
                                      int* warning) {
    const Kind E = Kind::kError, W = Kind::kWarning;
    *error = *warning = 0;
    const bool deleting = code == kBoundDel;
    const int no = deleting ? deleteNo : insertNo;
    // 1. to 3. Values that could not be read, the range, surplus values; slave mode.
    if (!CheckRangeStart(code, status, tooMany, no, {deleting ? 40041 : 40040, 40003},
                         {40007, deleting ? 40043 : 40042}, error, warning))
        return;
    const vx::num::Range range = CurrentRange();
    const bool slave = !deleting && m_int[3] > 1;
    // 4. The nodes and their masters.
    if (!deleting) {
        int missing = 0;
        bool masterOne = false;
        range.Walk([&](int n, int k) {
            const long long master = m_int[3] + static_cast<long long>(k) * m_int[4];
            if (slave && master == 1 && !masterOne) {
                // Said once: the command is refused however many nodes it names.
                masterOne = true;
                *error = 1;
                PutText(E, 40044);
                PutNo(E, insertNo);
                PutText(E, 40047);
            }
            const CNode* node = m_structure->GetNodePtr(n);
            if (!node) {
                *warning = 1;
                if (++missing > kMaxWarningsOfAKind) {
                    PutText(W, 40129);
                    return false;
                }
                PutText(W, 40004);
                PutNo(W, n);
                PutText(W, 40042);
                PutNo(W, insertNo);
                PutText(W, 40006);
            }
            const bool masterThere =
                master >= INT_MIN && master <= INT_MAX && m_structure->GetNodePtr(static_cast<int>(master));
            if (slave && !masterThere) {
                *warning = 1;
                PutText(W, 40004);
                PutNo(W, master);
                PutText(W, 40042);
                PutNo(W, insertNo);
                PutText(W, 40006);
            }
            if (slave && master == n) {
                *error = 1;
                PutText(E, 40048);
                PutNo(E, n);
                PutText(E, 40042);
                PutNo(E, insertNo);
                PutText(E, 40049);
            } else if (node) {
                for (int dof = 0; dof < 6; ++dof)
                    if (node->GetFix(dof) != 0 && node->GetFix(dof) != m_int[3 + dof]) {
                        *warning = 1;
                        PutText(W, 40045);
                        Put(W, vx::Format("%i. ", n));
                        PutText(W, 40046);
                        break;
                    }
            }
            return true;
        });
    }
    // 5. An increment that runs away from the last number.
    if (RangeRunsAway()) {
        *error = 1;
        PutText(E, 40000);
        PutText(E, deleting ? 40043 : 40042);
        PutNo(E, no);
        PutText(E, 40003);
    }
    // 6. Codes other than 0 and 1.
    if (!deleting && !slave && *error == 0)
        for (int dof = 0; dof < 6; ++dof)
            if (m_int[3 + dof] < 0 || m_int[3 + dof] > 1) {
                *error = 1;
                PutText(E, 40044);
                PutNo(E, insertNo);
                PutText(E, 40047);
                break;
            }
}

void CFrameConvert::ApplyBoundCommand(int insert, int) {
    const bool slave = insert && m_int[3] > 1;
    long long handled = 0;  // the nodes handled so far: a slave's master advances with them only
    CurrentRange().Walk([&](int n, int) {
        CNode* node = m_structure->GetNodePtr(n);
        if (!node) return true;
        if (!slave) {
            for (int dof = 0; dof < 6; ++dof) node->SetFix(dof, insert ? m_int[3 + dof] : 0);
        } else {
            const long long master = m_int[3] + handled * m_int[4];
            // A master outside the node numbers was warned about; the node keeps its codes.
            if (master >= 1 && master <= INT_MAX)
                for (int dof = 0; dof < 6; ++dof) node->SetFix(dof, -static_cast<int>(master));
        }
        ++handled;
        return true;
    });
}
