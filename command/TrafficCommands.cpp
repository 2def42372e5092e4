// Command handlers and value checks of moving traffic: TRAFLINE (the chain of elements loads move
// along), TRAFLOAD (a traffic load, its tracks and its twelve load cases) and TRAFDISP (a
// position on an element linked to a node for sorted displacements).
//
//  1. Successive TRAFLINE lines of one traffic line extend it: each element record's accumulated
//     length continues from the end of the last record.
//  2. The TRAFLINE element range is completed and validated by its check at every warning level;
//     the walk visits only existing elements (platform/NumberRange.h), in walk order.
//  3. A traffic load's load cases are numbered from the load's number up (PL, PM, PN, ML, MM, MN;
//     maxima then minima); existing load cases of those numbers are never changed.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/TrafLine.h"
#include "model/TrafLoad.h"
#include "platform/Format.h"
#include "platform/NumberRange.h"
#include "command/StructureCmd.h"
#include "platform/Utf8.h"
#include "model/Loadcase.h"
#include "model/Node.h"
#include "model/Id.h"
#include "model/Structure.h"

using vx::num::WholeOrZero;

namespace {

constexpr int kNameLength = 30;
constexpr int kCaseNameLength = 23;

std::vector<int> ElementNumbers(const CStructure* s)
{
    std::vector<int> out;
    if (auto* list = s->GetElementList())
        for (const CElement* e : *list)
            out.push_back(e->GetNo());
    return out;
}

}  // namespace

int CStructureCmd::TraflineDataCheck(double* v, int showBoxes)
{
    const int result = StepCheck(0, v + 1, showBoxes);
    if (result < -1 || m_warnLevel < 1)
        return result;
    if (WholeOrZero(v[0]) < 1) return Refuse(3109, showBoxes);
    // The element numbers of the range must be at least 1.
    const int check = ElementRangeDataCheck(v + 1, showBoxes);
    return check < result ? check : result;
}

int CStructureCmd::TrafloadDataCheck(double* v, int showBoxes)
{
    if (m_warnLevel < 1 || !m_structure)
        return 0;
    const int no = WholeOrZero(v[0]), track = WholeOrZero(v[1]), lineNo = WholeOrZero(v[2]), type = WholeOrZero(v[3]);
    if (no < 1) return Refuse(3110, showBoxes);
    if (!m_structure->GetTrafLinePtr(lineNo)) return Refuse(3016, showBoxes, lineNo);
    if (const CTrafLoad* load = m_structure->GetTrafLoadPtr(no); load && load->GetTrafLineNo() != lineNo) {
        return Refuse(3017, showBoxes);
    }
    for (int i = 0; i < 12; ++i) {
        const CLoadcase* lc = m_structure->GetLoadcasePtr(no + i);
        if (lc && !lc->GetTraffic()) return Refuse(3018, showBoxes);
    }
    // Each traffic load keeps its results in the load cases T to T + 11: two loads whose ranges
    // meet would write over each other's results.
    if (auto* loads = m_structure->GetTrafLoadList())
        for (const CTrafLoad* other : *loads) {
            const int t = other ? other->GetTrafLoadNo() : no;
            if (t == no || t > no + 11 || t + 11 < no)
                continue;
            const std::string text = vx::Format(
                "Traffic load %i (load cases %i to %i) meets traffic load %i (load cases %i to %i): their results "
                "would overwrite each other. Number traffic loads at least 12 apart.",
                no, no, no + 11, t, t, t + 11);
            return Refuse(3395, showBoxes, 0, 0.0, &text);
        }
    if (track < 1) return Refuse(3111, showBoxes);
    if (lineNo < 1) return Refuse(3109, showBoxes);
    if (type < 1) return Refuse(3315, showBoxes, type);
    return 0;
}

int CStructureCmd::Trafline(std::string& rest, int showBoxes)
{
    double v[20] = {1, 1, 1, 1, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 6, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    if (!m_structure)
        return -2;
    CStructure* s = m_structure;
    const int no = WholeOrZero(v[0]);
    if (!s->GetTrafLinePtr(no))
        s->AddTrafLine(std::make_unique<CTrafLine>(no, vx::FirstBytes(name, kNameLength)));
    CTrafLine* line = s->GetTrafLinePtr(no);
    if (!line)
        return -2;
    const int positions = WholeOrZero(v[4]);
    const double minDist = v[5];
    for (int k : vx::num::VisitedOf(ElementNumbers(s), WholeOrZero(v[1]), WholeOrZero(v[2]), WholeOrZero(v[3])))
        if (const CElement* e = s->GetElementPtr(k)) line->AppendTrafLineElem(k, e->GetLength(), positions, minDist);
    line->AddTrafLineInp(std::make_unique<CTrafLineInp>(WholeOrZero(v[1]), WholeOrZero(v[2]), WholeOrZero(v[3]), positions, minDist));
    AddChange(CID_ALL_TRAFLINES, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Trafload(std::string& rest, int showBoxes)
{
    double v[20] = {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 12, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    if (!m_structure)
        return -2;
    CStructure* s = m_structure;
    const int no = WholeOrZero(v[0]), trackNo = WholeOrZero(v[1]);
    if (!s->GetTrafLoadPtr(no))
        s->AddTrafLoad(std::make_unique<CTrafLoad>(no, WholeOrZero(v[2]), vx::FirstBytes(name, kNameLength)));
    CTrafLoad* load = s->GetTrafLoadPtr(no);
    if (!load)
        return -2;
    if (!load->GetTrafTrackPtr(trackNo))
        load->AddTrafTrack(
            std::make_unique<CTrafTrack>(trackNo, 0, WholeOrZero(v[3]), v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]));
    CTrafLoad::AddTrafficLoadcases(s, no, vx::FirstBytes(name, kCaseNameLength));
    AddChange(CID_ALL_TRAFLOADS, nullptr, BASE_WRITE);
    return 0;
}

// The position is kept behind the element number (element + x/L / 10), which reads back only for
// an x/L of 0 to 1: a position outside its element would be stored but could be written by no line,
// so it is refused whatever the checks' level.
int CStructureCmd::TrafdispDataCheck(double* v, int showBoxes)
{
    const double x = v[1];
    if (std::isfinite(x) && x >= 0.0 && x <= 1.0)
        return 0;
    const std::string shown = vx::Format("%g", x);
    const std::string text =
        m_language == 1
            ? "TRAFDISP: posisjonen " + shown +
                  " ligger ikke på elementet; gi x/L fra 0 (knutepunkt 1) til 1 (knutepunkt 2)!"
            : "TRAFDISP: the position " + shown +
                  " is not on the element; give x/L from 0 (node 1) to 1 (node 2)!";
    return Refuse(3463, showBoxes, 0, 0.0, &text);
}

int CStructureCmd::Trafdisp(std::string& rest, int showBoxes)
{
    double v[20] = {1, 1, 0};
    std::string name;
    int r = CommandValues(rest, v, 3, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    if (!m_structure)
        return -2;
    if (CElement* e = m_structure->GetElementPtr(WholeOrZero(v[0]))) {
        const double x = v[1];
        int nodeNo = WholeOrZero(v[2]);
        if (nodeNo <= 0)
            nodeNo = x <= 0.5 ? e->GetNodeNo1() : e->GetNodeNo2();
        if (CNode* node = m_structure->GetNodePtr(nodeNo)) {
            // Element 12 at x/L 0.5 reads 12.05: the element number with the position behind it.
            node->SetSortDisplace(e->GetNo() + x / 10.0);
            if (CDesignSection* section = e->GetSectXoverL(x))
                section->SetNodeDisplace(nodeNo);
        }
    }
    AddChange(CID_ALL_NODES, nullptr, BASE_WRITE);
    return 0;
}
