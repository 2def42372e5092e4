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
// Messages of the traffic checks (free text composed in the interpreter's language).
constexpr int kNoPositions = 3480;          // a line without load positions
constexpr int kNoElements = 3481;           // a line over elements none of which exists
constexpr int kNotALoadModel = 3482;        // a track type the evaluation does not know
constexpr int kNegativeDistance = 3483;     // A or B below 0
constexpr int kMissingElements = 2480;      // numbers of a line's range without an element
constexpr int kDistanceOverElement = 2481;  // a smallest position distance longer than an element
constexpr int kDistanceOverLine = 2482;     // an axle distance longer than the line

// The load models of a track, and which of its distances A and B stand between axles.
struct TrackModel {
    int type;
    bool aIsAxleDistance, bIsAxleDistance;
};
constexpr TrackModel kTrackModels[] = {
    {1, true, true},    // road: A between P1 and P2, B of P3 from both
    {2, true, false},   // UIC 71: A the axle distance
    {3, false, false},  // SW/0, SW/2: A the loaded length, B the gap
    {4, true, true},    // T-2000: A the axle distance, B the bogie distance
    {6, true, true},    // road with a variable distance between P1 and P2
};

const TrackModel* FindTrackModel(int type) {
    for (const TrackModel& m : kTrackModels)
        if (m.type == type) return &m;
    return nullptr;
}

// A range as a line names it: "12..20", with its step when not 1.
std::string RangeText(const vx::num::Range& r, bool norwegian) {
    std::string text = std::to_string(r.first);
    if (r.last != r.first) text += ".." + std::to_string(r.last);
    if (r.last != r.first && r.step != 1) text += (norwegian ? " steg " : " step ") + std::to_string(r.step);
    return text;
}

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
    if (check < -1) return check;
    int worst = check < result ? check : result;
    const int no = WholeOrZero(v[0]), positions = WholeOrZero(v[4]);
    const double minDist = v[5];
    const bool norwegian = m_language == 1;
    // A line without positions cannot be solved: the line says so, not the SOLVE that meets it.
    if (positions < 0 || (positions == 0 && !(minDist > 0.0))) {
        const std::string text =
            norwegian
                ? vx::Format("TRAFLINE %d: ingen lastposisjoner (verdi 5 er %d, og ingen minste avstand er gitt). "
                             "Gi antall lastposisjoner per element, 1 eller flere.",
                             no, positions)
                : vx::Format("TRAFLINE %d: no load positions (value 5 is %d and no smallest distance is given). "
                             "Give the number of load positions on each element, 1 or more.",
                             no, positions);
        return Refuse(kNoPositions, showBoxes, 0, 0.0, &text);
    }
    const int elements = TraflineElementsCheck(v, showBoxes);
    return elements < worst ? elements : worst;
}

int CStructureCmd::TraflineElementsCheck(const double* v, int showBoxes) {
    const int no = WholeOrZero(v[0]);
    const double minDist = v[5];
    const bool norwegian = m_language == 1;
    int worst = 0;
    const vx::num::Range range = vx::num::Range::Of(v + 1);
    const std::vector<int> visited = range.VisitedOf(ElementNumbers(m_structure));
    const std::string named = RangeText(range, norwegian);
    if (visited.empty()) {
        const std::string text =
            norwegian ? vx::Format("TRAFLINE %d: ingen av elementene %s finnes, så linjen får ingen lastposisjoner. "
                                   "Definer elementene først, eller rett området.",
                                   no, named.c_str())
                      : vx::Format("TRAFLINE %d: none of the elements %s exists, so the line would have no load "
                                   "positions. Define the elements first, or correct the range.",
                                   no, named.c_str());
        return Refuse(kNoElements, showBoxes, 0, 0.0, &text);
    }
    // Numbers of the range without an element: the line runs on past them as if the elements on
    // either side met, so its stations close the gap.
    if (static_cast<long long>(visited.size()) < range.Count()) {
        std::string missing;
        int shown = 0;
        range.Walk([&](int n, int) {
            if (m_structure->GetElementPtr(n)) return true;
            missing += (shown ? ", " : "") + std::to_string(n);
            return ++shown < 5;
        });
        if (static_cast<long long>(visited.size()) + shown < range.Count()) missing += ", ...";
        const std::string text =
            norwegian ? vx::Format("TRAFLINE %d: elementene %s i området finnes ikke; linjen går videre uten dem, som "
                                   "om elementene på hver side møttes. Definer dem, eller del linjen.",
                                   no, missing.c_str())
                      : vx::Format("TRAFLINE %d: elements %s of the range do not exist; the line runs on without them, "
                                   "as if the elements on either side met. Define them, or split the line.",
                                   no, missing.c_str());
        Message(kMissingElements, showBoxes, 0, 0.0, &text);
        worst = -1;
    }
    // A smallest distance longer than every element of the range leaves each of them one position:
    // the positions then stand an element apart, and the distance means nothing it says.
    if (minDist > 0.0) {
        const CElement* longest = nullptr;
        for (int k : visited)
            if (const CElement* e = m_structure->GetElementPtr(k);
                e && (!longest || e->GetLength() > longest->GetLength()))
                longest = e;
        if (longest && minDist > longest->GetLength()) {
            const std::string text =
                norwegian
                    ? vx::Format("TRAFLINE %d: minste avstand mellom posisjonene, %.3f m, er lengre enn hvert element "
                                 "i området (det lengste, %d, er %.3f m): hvert element beholder én posisjon, så "
                                 "posisjonene står en elementlengde fra hverandre, ikke %.3f m. Gi en mindre avstand, "
                                 "eller 0 for å bruke antall posisjoner per element.",
                                 no, minDist, longest->GetNo(), longest->GetLength(), minDist)
                    : vx::Format("TRAFLINE %d: the smallest distance between positions, %.3f m, is longer than every "
                                 "element of the range (the longest, %d, is %.3f m): each element keeps one position, "
                                 "so the positions stand an element length apart, not %.3f m. Give a smaller distance, "
                                 "or 0 to use the positions per element.",
                                 no, minDist, longest->GetNo(), longest->GetLength(), minDist);
            Message(kDistanceOverElement, showBoxes, 0, 0.0, &text);
            worst = -1;
        }
    }
    return worst;
}

int CStructureCmd::TrafloadDataCheck(double* v, int showBoxes)
{
    if (m_warnLevel < 1 || !m_structure)
        return 0;
    const int no = WholeOrZero(v[0]), track = WholeOrZero(v[1]), lineNo = WholeOrZero(v[2]), type = WholeOrZero(v[3]);
    if (no < 1) return Refuse(3110, showBoxes);
    const CTrafLine* line = m_structure->GetTrafLinePtr(lineNo);
    if (!line) return Refuse(3016, showBoxes, lineNo);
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
    return TrackValuesCheck(v, *line, showBoxes);
}

int CStructureCmd::TrackValuesCheck(const double* v, const CTrafLine& line, int showBoxes) {
    const int no = WholeOrZero(v[0]), track = WholeOrZero(v[1]), type = WholeOrZero(v[3]);
    const bool norwegian = m_language == 1;
    const TrackModel* model = FindTrackModel(type);
    // Only the load models the evaluation knows: any other type would end the analysis.
    if (!model) {
        const std::string text =
            norwegian ? vx::Format("TRAFLOAD %d, spor %d: type %d er ingen lastmodell: 1 vei, 2 UIC 71, 3 SW/0 eller "
                                   "SW/2, 4 T-bane T-2000, 6 vei med variabel akselavstand.",
                                   no, track, type)
                      : vx::Format("TRAFLOAD %d, track %d: type %d is not a load model: 1 road, 2 UIC 71, 3 SW/0 or "
                                   "SW/2, 4 subway T-2000, 6 road with a variable axle distance.",
                                   no, track, type);
        return Refuse(kNotALoadModel, showBoxes, 0, 0.0, &text);
    }
    // The distances A and B (values 11 and 12) are lengths: 0 or more.
    for (int i : {10, 11}) {
        if (!(v[i] < 0.0)) continue;
        const char name = i == 10 ? 'A' : 'B';
        const std::string text =
            norwegian ? vx::Format("TRAFLOAD %d, spor %d: %c (verdi %d) er %.3f m; en avstand er 0 eller mer.", no,
                                   track, name, i + 1, v[i])
                      : vx::Format("TRAFLOAD %d, track %d: %c (value %d) is %.3f m; a distance is 0 or more.", no,
                                   track, name, i + 1, v[i]);
        return Refuse(kNegativeDistance, showBoxes, 0, 0.0, &text);
    }
    // A distance between axles longer than the whole line leaves one axle of the two on it:
    // most likely a distance in mm or cm.
    const double length = line.GetLineLength();
    for (int i : {10, 11}) {
        if (!((i == 10 ? model->aIsAxleDistance : model->bIsAxleDistance) && v[i] > length && length > 0.0)) continue;
        const char name = i == 10 ? 'A' : 'B';
        const std::string text =
            norwegian
                ? vx::Format("TRAFLOAD %d, spor %d: %c = %.3f m er lengre enn trafikklinje %d (%.3f m): bare én av "
                             "akslene står på linjen. Avstander gis i m.",
                             no, track, name, v[i], line.GetTrafLineNo(), length)
                : vx::Format("TRAFLOAD %d, track %d: %c = %.3f m is longer than traffic line %d (%.3f m): only one "
                             "of the axles can stand on the line. Distances are given in m.",
                             no, track, name, v[i], line.GetTrafLineNo(), length);
        Message(kDistanceOverLine, showBoxes, 0, 0.0, &text);
        return -1;
    }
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

int CStructureCmd::Trafdisp(std::string& rest, int showBoxes)
{
    double v[20] = {1, 1, 0};
    std::string name;
    int r = CommandValues(rest, v, 3, name, showBoxes);
    if (r < 0)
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
