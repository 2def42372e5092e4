// The result-table machinery of CFrameResOrder and its three collected tables, node displacements
// (item 0), section forces at the design sections (item 1) and node accelerations (item 6). The
// record itself is in FrameResOrder.cpp: these read the project, it does not.
//
// A listing runs in three steps:
//  1. Set-up: the load code picks the result codes (Collect); an unknown load code returns before
//     the caller's list is touched; the list is then emptied and given one empty chunk.
//  2. Collection (Collect): item places and load numbers are walked in the order the leading switch
//     gives; every stored result becomes a record. Without a sort switch each record is written as
//     soon as it is found; with one the records are collected and put in order by one stable sort
//     (descending for 1, ascending above), equal values keeping their arrival order.
//  3. Writing (the `write` of DispTable and ForceTable): the table heading, then per record the
//     group separator, block heading and record text; the stream is told of the end of every record
//     (Chunks::Check), where a window's chunks may be cut.
//
// Traffic loads and sort lines give twelve records per place, one per component, that form a
// block: the component lines are gathered in line slots and written with the block's last record.
// The slots are emptied whenever a new block begins, so a block whose last record is missing never
// lends its lines to the next one; traffic blocks are walked over the model's traffic loads only.
#include "reports/FrameResOrder.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <functional>

#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/DynLoad.h"
#include "model/Element.h"
#include "model/Force.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/MemResBase.h"
#include "model/MemResCodes.h"
#include "model/ModeRes.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/SortCombLine.h"
#include "model/Structure.h"
#include "model/TrafLoad.h"
#include "model/WindSpectra.h"
#include "platform/Format.h"
#include "platform/FormatFields.h"
#include "reports/FrameResListing.h"

using vx::Format;

namespace {

// The model whose mode records of `resType` (1 wind, 2 earthquake) the load case holds (the first
// in the structure's model list with a record of one of its modes); model 0 when none has.
int ModelOfModeRecords(CStructure& s, CMemResBase& store, int loadcaseNo, int first, int last, int resType) {
    if (auto* models = s.GetModelList())
        for (CModel* model : *models) {
            if (!model) continue;
            for (int m = first; m <= last; ++m) {
                CModeRes rec(m, 0);
                if (store.LoadcaseModeResInBase(0, BASE_GET, s.GetNo(), loadcaseNo, model->GetModelNo(), &rec) &&
                    rec.GetResType() == resType)
                    return model->GetModelNo();
            }
        }
    return 0;
}

// The block heading the group of a wind load case: its load, the turbulence at the height the
// analysis took and one row per mode of the mode records it stored. A mode without a record says
// "Missing!"; the height and what follows from it come from the first mode that has one, "-"
// when none has.
std::string WindSummary(int loadcaseNo, const CDynLoad& dyn, CStructure& s) {
    CMemResBase* store = s.GetMemResBasePtr();
    const int first = dyn.GetFirstMode(), last = dyn.GetLastMode();
    CWindSpectra* spectrum = s.GetWindSpectraPtr(dyn.GetWindSpectraNo());
    if (!spectrum) spectrum = s.GetWindSpectraPtr(0);
    std::string out = vx::Format("%-20s%6i\r\n", "Loadcase no.:            ", loadcaseNo);
    vx::AppendFormat(out, "%-25s%9.3f\r\n", "Wind speed 10m height:   ", dyn.GetWindSpeed());
    if (!spectrum)
        vx::AppendFormat(out, "%-25s%s\r\n", "Terrain roughness:       ", "Spectra not found !Error!");
    else if (spectrum->GetType() == 1)
        vx::AppendFormat(out, "%-25s%9i\r\n", "Terrain category:       ", static_cast<int>(std::trunc(dyn.GetRoughness())));
    else
        vx::AppendFormat(out, "%-25s%9.3f\r\n", "Terrain roughness:       ", dyn.GetRoughness());
    vx::AppendFormat(out, "%-25s%9.3f\r\n", "Wind dir. rel to x-axis: ", dyn.GetWindDirection());
    vx::AppendFormat(out, "%-25s%9.3f\r\n", "Mechanical dampening:    ", dyn.GetDamping());
    vx::AppendFormat(out, "%-25s%9.3f\r\n", "Ground elevation:    ", dyn.GetGroundLevel());

    const int modelNo = store ? ModelOfModeRecords(s, *store, loadcaseNo, first, last, 1) : 0;
    auto record = [&](int mode, double r[CModeRes::kValueCount]) {
        CModeRes rec(mode, 0);
        if (!store || !store->LoadcaseModeResInBase(0, BASE_GET, s.GetNo(), loadcaseNo, modelNo, &rec) ||
            rec.GetResType() != 1)
            return false;
        rec.GetModeRes(r);
        return true;
    };
    double r[CModeRes::kValueCount] = {};
    bool found = false;
    for (int m = first; m <= last && !found; ++m) found = record(m, r);
    CWindSpectra fallback;
    fallback.SetDefaultSpectra();
    const CWindSpectra* values = spectrum && spectrum->GetNo() != 0 ? spectrum : &fallback;
    double p[6] = {};
    if (found)
        values->CalcWindParam(dyn.GetWindSpeed(), dyn.GetRoughness(), r[10], &p[0], &p[1], &p[2], &p[3], &p[4], &p[5]);
    static const char* const kLabels[8] = {"Characteristic height Hc:", "Wind speed at height Hc: ",
                                           "Turbulence intencity Iu: ", "Turbulence intencity Iv: ",
                                           "Turbulence intencity Iw: ", "Length scale xLu:        ",
                                           "Length scale xLv:        ", "Length scale xLw:        "};
    const double shown[8] = {r[10], r[11], p[0], p[1], p[2], p[3], p[4], p[5]};
    for (int i = 0; i < 8; ++i) {
        if (found)
            vx::AppendFormat(out, "%-25s%9.3f\r\n", kLabels[i], shown[i]);
        else
            vx::AppendFormat(out, "%-25s%9s\r\n", kLabels[i], "-");
    }
    vx::AppendFormat(out, "%-25s%9.3f\r\n", "Root coherence Cuy:      ", values->GetHorCoherence());
    vx::AppendFormat(out, "%-25s%9.3f\r\n", "Root coherence Cwy:      ", values->GetVerCoherence());
    for (int m = first; m <= last; ++m) {
        if (m == first)
            vx::AppendFormat(out, "\r\n%6s%8s%8s%8s%8s%8s%8s%8s%8s%8s%8s\r\n", "Mode", "D-Mech", "D-Aero", "D-Tot", "Freq",
                             "W-Stdv", "W-Peak", "W-Max", "A-Stdv", "A-Peak", "A-Max");
        if (record(m, r))
            vx::AppendFormatCells(out, "%5i%9.4f%8.4f%8.4f%8.4f%8.4f%8.4f%8.4f%8.4f%8.4f%8.4f\r\n", m, r[0], r[1], r[2], r[3],
                             r[4], r[5], r[6], r[7], r[8], r[9]);
        else
            vx::AppendFormat(out, "%5i%9s\r\n", m, "Missing!");
    }
    out += "\r\n";
    return out;
}

}  // namespace

// The block heading the group of a dynamic load case: an earthquake load case's load and one row
// per mode of the mode records the earthquake analysis stored, with the sums of the effective-mass
// ratios; a wind load case's as WindSummary gives it. Any other load case gives nothing.
void CFrameResOrder::MakeLoadcaseSummary(int loadcaseNo, std::string* text, CStructure* structure, CVexaBase*) const {
    if (!text || !structure) return;
    const CLoadcase* lc = structure->GetLoadcasePtr(loadcaseNo);
    const CDynLoad* dyn = lc && lc->GetDynamic() ? lc->GetDynLoadPtr() : nullptr;
    if (dyn && dyn->GetType() == 1) {
        *text = WindSummary(loadcaseNo, *dyn, *structure);
        return;
    }
    if (!dyn || dyn->GetType() != 2) return;
    CMemResBase* store = structure->GetMemResBasePtr();
    const int first = dyn->GetFirstMode(), last = dyn->GetLastMode();
    std::string out = vx::Format("%-20s%9i\r\n", "Loadcase no.:            ", loadcaseNo);
    vx::AppendFormat(out, "%-20s%9.3f\r\n", "Ground Accelration Ga:   ", dyn->GetGroundAcc());
    vx::AppendFormat(out, "%-20s%9.3f\r\n", "Scale of Ga in X-dir:    ", dyn->GetScaleX());
    vx::AppendFormat(out, "%-20s%9.3f\r\n", "Scale of Ga in Y-dir:    ", dyn->GetScaleY());
    vx::AppendFormat(out, "%-20s%9.3f\r\n", "Scale of Ga in Z-dir:    ", dyn->GetScaleZ());
    const int modelNo = store ? ModelOfModeRecords(*structure, *store, loadcaseNo, first, last, 2) : 0;
    double sums[3] = {0.0, 0.0, 0.0};
    for (int m = first; m <= last; ++m) {
        if (m == first)
            vx::AppendFormat(out, "\r\n%6s%10s%10s%10s%10s%10s%10s%10s%10s\r\n", "Mode:", "Freq:", "SVx:", "SVy:",
                             "SVz:", "W-Max:", "MRx:", "MRy:", "MRz:");
        CModeRes rec(m, 0);
        if (store && store->LoadcaseModeResInBase(0, BASE_GET, structure->GetNo(), loadcaseNo, modelNo, &rec) &&
            rec.GetResType() == 2) {
            double r[CModeRes::kValueCount];
            rec.GetModeRes(r);
            vx::AppendFormatCells(out, "%5i%11.3f%10.3f%10.3f%10.3f%10.5f%10.3f%10.3f%10.3f\r\n", m, r[0], r[1], r[2], r[3],
                             r[6], r[7], r[8], r[9]);
            for (int k = 0; k < 3; ++k) sums[k] += r[7 + k];
        } else {
            vx::AppendFormat(out, "%5i%11s%10s%10s%10s%10s%10s%10s%10s\r\n", m, "Missing!", "-", "-", "-", "-", "-", "-",
                             "-");
        }
    }
    vx::AppendFormatCells(out, "\r\n%46s%10s%10.3f%10.3f%10.3f\r\n\r\n", "", "SUM: ", sums[0], sums[1], sums[2]);
    *text = out;
}

// ---------------------------------------------------------------------------------------------
// Shared pieces

namespace vx::resorder {

void ChunkSink::EndRecord() {
    if (m_Out->back().size() > CFrameResOrder::kChunkLimit) m_Out->emplace_back();
}

namespace {

template <class List>
Span ListSpan(const List* list, const CInterval& interval, bool minusOneIsZero) {
    // Lowest and highest number of the list bound the walk; from -1 takes first and last entry.
    if (interval.GetFrom() == -1) {
        if (minusOneIsZero || !list || list->IsEmpty()) return {0, 0};
        return {ObjListNo(*list->GetHead()), ObjListNo(*list->GetTail())};
    }
    Span span{interval.GetFrom(), interval.GetTo()};
    if (!list || list->IsEmpty()) return {};  // no object of the kind, nothing stored for any number
    {
        long long lo = LLONG_MAX, hi = LLONG_MIN;
        for (const auto* o : *list) {
            if (!o) continue;
            lo = std::min<long long>(lo, ObjListNo(*o));
            hi = std::max<long long>(hi, ObjListNo(*o));
        }
        span.from = std::max(span.from, lo);
        span.to = std::min(span.to, hi);
    }
    return span;
}

template <class List> std::vector<int> NumbersIn(const List* list, const Span& span) {
    std::vector<int> numbers;
    if (!list || span.to < span.from) return numbers;
    for (const auto* o : *list)
        if (o && ObjListNo(*o) >= span.from && ObjListNo(*o) <= span.to) numbers.push_back(ObjListNo(*o));
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

}  // namespace

Span NodeSpan(const CStructure& s, const CInterval& interval) { return ListSpan(s.GetNodeList(), interval, false); }

std::vector<int> NodeNumbers(const CStructure& s, const CInterval& interval) {
    return NumbersIn(s.GetNodeList(), NodeSpan(s, interval));
}

std::vector<int> ElementNumbers(const CStructure& s, const CInterval& interval) {
    return NumbersIn(s.GetElementList(), ElementSpan(s, interval));
}

std::vector<int> NodesWithRecords(const CStructure& s, const CInterval& interval, int kind) {
    const Span span = NodeSpan(s, interval);
    std::vector<int> numbers = NumbersIn(s.GetNodeList(), span);
    const size_t existing = numbers.size();
    const CMemResBase* store = s.GetMemResBasePtr();
    const CMemResNode* root = store ? store->GetRootNode() : nullptr;
    const CMemResNode* kindNode = root ? root->GetChildByID(kind) : nullptr;
    for (int c = 0; kindNode && c < kindNode->GetSize(); ++c) {
        const CMemResNode* code = kindNode->GetChild(c);
        for (int n = 0; code && n < code->GetSize(); ++n) {
            const CMemResNode* number = code->GetChild(n);
            for (int i = 0; number && i < number->GetSize(); ++i) {
                const int node = number->GetSlotID(i);
                if (node >= span.from && node <= span.to) numbers.push_back(node);
            }
        }
    }
    if (numbers.size() == existing) return numbers;
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

Span ElementSpan(const CStructure& s, const CInterval& interval) {
    const long long lo = s.GetMinElementNo(), hi = s.GetMaxElementNo();
    if (interval.GetFrom() == -1) return {lo, hi};
    return {std::max<long long>(interval.GetFrom(), lo), std::min<long long>(interval.GetTo(), hi)};
}

Span LoadSpan(const CStructure& s, int loadCode, const CInterval& interval) {
    switch (loadCode) {
    case CFrameResOrder::LOAD_LOADCASES: return ListSpan(s.GetLoadcaseList(), interval, false);
    case CFrameResOrder::LOAD_COMBINATIONS: return ListSpan(s.GetLoadcombList(), interval, false);
    case CFrameResOrder::LOAD_SORT_LINES: return ListSpan(s.GetSortCombLineList(), interval, false);
    default:
        if (interval.GetFrom() == -1) return {0, 0};
        return {interval.GetFrom(), interval.GetTo()};
    }
}

std::vector<int> TrafLoadNumbers(const CStructure& s, const CInterval& interval) {
    std::vector<int> numbers;
    const auto* list = s.GetTrafLoadList();
    if (!list || list->IsEmpty()) return numbers;
    long long from = interval.GetFrom(), to = interval.GetTo();
    if (from == -1) {
        from = list->GetHead()->GetTrafLoadNo();
        to = list->GetTail()->GetTrafLoadNo();
    }
    for (const CTrafLoad* t : *list)
        if (t && t->GetTrafLoadNo() >= from && t->GetTrafLoadNo() <= to) numbers.push_back(t->GetTrafLoadNo());
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

}  // namespace vx::resorder

namespace vx::resorder {

const Component kComp[kComponents] = {
    {"PL-Max", 1, "Max Shear-L", "Max Shear-L", 0, 2},  {"PM-Max", 2, "Max Axial  ", "Max Axial", 1, 1},
    {"PN-Max", 3, "Max Shear-N", "Max Shear-N", 2, 3},  {"ML-Max", 4, "Max Bend-L ", "Max Bend.-L", 3, 4},
    {"MM-Max", 5, "Max Torsion", "Max Torsion", 4, 6},  {"MN-Max", 6, "Max Bend-N ", "Max Bend.-N", 5, 5},
    {"PL-Min", 1, "Min Shear-L", "Min Shear-L", 0, 8},  {"PM-Min", 2, "Min Axial  ", "Min Axial", 1, 7},
    {"PN-Min", 3, "Min Shear-N", "Min Shear-N", 2, 9},  {"ML-Min", 4, "Min Bend-L ", "Min Bend.-L", 3, 10},
    {"MM-Min", 5, "Min Torsion", "Min Torsion", 4, 12}, {"MN-Min", 6, "Min Bend-N ", "Min Bend.-N", 5, 11},
};

// The result codes read per load code; load code 2 reads code 1 twelve times instead.
std::vector<int> CodesOf(int loadCode) {
    switch (loadCode) {
    case CFrameResOrder::LOAD_LOADCASES: return {RES_CODE_LOADCASE, RES_CODE_EXTERNAL_LOADCASE};
    case CFrameResOrder::LOAD_COMBINATIONS:
        return {RES_CODE_LOADCOMB, RES_CODE_EXTERNAL_LOADCOMB, RES_CODE_EXTERNAL_KEY_SECTION,
                RES_CODE_EXTERNAL_KEY_SECTION_NEG};
    case CFrameResOrder::LOAD_TRAFFIC: return {RES_CODE_LOADCASE};
    case CFrameResOrder::LOAD_SORT_LINES:
    case CFrameResOrder::LOAD_SORT_LINE_RESULTS: {
        std::vector<int> codes;
        for (int c = kFirstSortLineCode; c <= kLastSortLineCode; ++c) codes.push_back(c);
        return codes;
    }
    default: return {};
    }
}

// Component c (1..12) of a traffic record: the load case's name starts with the component's tag.
int TrafficComponent(const CStructure& s, int loadcaseNo) {
    CLoadcase* lc = s.GetLoadcasePtr(loadcaseNo);
    if (!lc) return 0;
    const std::string tag = lc->GetName().substr(0, 6);
    for (int c = 1; c <= kComponents; ++c)
        if (tag == kComp[c - 1].trafficTag) return c;
    return 0;
}

std::string Details() {
    return Format("\r\n%s\r\n", "Traffic load position details:") +
           Format("%-7s%-15s%-32s\r\n", "Track:", "Comp.:", "Positions:");
}

// The lookups of the load intervals, in order: per load number its result codes; per traffic load
// its twelve component load cases.
std::vector<Lookup> LoadLookups(CFrameResOrder& order, const CStructure& s) {
    std::vector<Lookup> loads;
    const int load = order.GetLoad();
    const std::vector<int> codes = CodesOf(load);
    int group = 0;
    for (const auto& interval : *order.GetLoadIntervalList()) {
        if (!interval) continue;
        if (load == CFrameResOrder::LOAD_TRAFFIC) {
            for (int t : TrafLoadNumbers(s, *interval)) {
                ++group;
                for (int c = 1; c <= kComponents; ++c) loads.push_back({1, t + c - 1, t, group});
            }
            continue;
        }
        const Span span = LoadSpan(s, load, *interval);
        for (long long n = span.from; n <= span.to; ++n) {
            ++group;
            for (int code : codes) {
                const bool sortLine = code >= kFirstSortLineCode;
                loads.push_back({code, static_cast<int>(n), sortLine ? static_cast<int>(n) : 0, group});
            }
        }
    }
    return loads;
}

// In a list sorted by place, where a new group begins (a new node or element when the place
// leads, a new load case or combination when the load leads): a blank line, and in plain lists led
// by the load the load case's summary and the group heading. `previous` is the last group (LLONG_MIN
// before the first row).
void GroupBreak(CFrameResOrder& order, CStructure& s, Chunks& out, const std::string& groupHeading, int place, int no,
                long long* previous) {
    const int load = order.GetLoad(), leading = order.GetLeading();
    if (load == CFrameResOrder::LOAD_SORT_LINE_RESULTS || order.GetSort() != 0) return;
    const bool plain = load == CFrameResOrder::LOAD_LOADCASES || load == CFrameResOrder::LOAD_COMBINATIONS;
    const long long group = leading == 0 ? place : no;
    const bool separated = plain || leading == 0 || load == CFrameResOrder::LOAD_SORT_LINES;
    if (group != *previous && separated) {
        out.Add(kCrLf);
        if (leading == 1 && plain) {
            std::string summary;
            if (load == CFrameResOrder::LOAD_LOADCASES) order.MakeLoadcaseSummary(no, &summary, &s, nullptr);
            out.Add(summary + groupHeading);
        }
    }
    *previous = group;
}

}  // namespace vx::resorder

namespace {

using namespace vx::resorder;

// ---------------------------------------------------------------------------------------------
// Displacements


void DispTable(CFrameResOrder& order, CStructure& s, Chunks& out) {
    const int load = order.GetLoad();
    const int leading = order.GetLeading();
    const bool plain = load == CFrameResOrder::LOAD_LOADCASES || load == CFrameResOrder::LOAD_COMBINATIONS;
    CMemResBase* store = s.GetMemResBasePtr();

    // Local element axes: a missing element falls back to global axes for good.
    double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    std::string H = "Ux        Uy        Uz             Rx          Ry          Rz\r\n";
    std::string H2 = "Ux        Uy        Uz             Rotx       Roty       Rotz\r\n";
    if (order.GetLocalElemAxis() > 0) {
        if (CElement* e = s.GetElementPtr(order.GetLocalElemAxis())) {
            H = Format("UL        UM        UN             RL          RM          RN El:%i\r\n", order.GetLocalElemAxis());
            H2 = Format("UL        UM        UN             RotL       RotM       RotN El:%i\r\n",
                        order.GetLocalElemAxis());
            e->MakeTransMatrix(&s);
            e->GetTransMatrix(m);
        } else {
            order.SetLocalElemAxis(0);
        }
    }
    const bool local = order.GetLocalElemAxis() > 0;
    const std::string U = plain ? Format("%20s%10s%10s%15s%12s%12s\r\n", "[mm]", "[mm]", "[mm]", "[rad]", "[rad]", "[rad]")
                                : std::string();
    std::string groupHeading;
    if (leading == 0 && plain) out.Add((load == 0 ? " Node   Lc       " : " Node   Comb     ") + H + U);
    if (leading == 1 && plain) groupHeading = (load == 0 ? "  Lc  Node       " : " Comb Node       ") + H + U;

    const std::vector<Lookup> loads = LoadLookups(order, s);
    std::deque<CDisplace> owner;
    std::vector<CaseRecords> cases = RecordsOf(store, RES_ITEM_DISPLACEMENTS, loads);
    std::vector<Place> places;
    for (const auto& interval : *order.GetItemIntervalList()) {
        if (!interval) continue;
        for (int n : NodesWithRecords(s, *interval, RES_ITEM_DISPLACEMENTS)) places.push_back({n, 0.0});
    }
    const auto find = [&](const Place& p, const Lookup& l, CDisplace& r) {
        r = CDisplace();
        if (!cases[static_cast<size_t>(&l - loads.data())].Displace(p.no, &r)) return false;
        r.SetLoadComb(l.number);
        r.SetNodeNo(p.no);
        r.SetCode(l.code);
        return true;
    };
    const int comp = order.GetSortComp();
    Blocks blocks;
    long long previous = LLONG_MIN;
    const auto write = [&](const Entry<CDisplace>& e) {
        CDisplace d(*e.record);
        if (local) d.Transform(m);
        const int node = d.GetNodeNo(), no = d.GetLoadComb();
        GroupBreak(order, s, out, groupHeading, node, no, &previous);
        const double ux = d.GetUx() * 1000.0, uy = d.GetUy() * 1000.0, uz = d.GetUz() * 1000.0;
        if (plain) {
            const int first = leading == 0 ? node : no, second = leading == 0 ? no : node;
            // "%5d %4d %9.3f %9.3f %9.3f %14.8f %14.8f %14.8f", field by field.
            vx::CFieldLine& row = out.Line();
            char* p = row.Room(8 * (15 + vx::kFieldRoom) + 2);
            p = vx::PutIntField(p, first, 5);
            *p++ = ' ';
            p = vx::PutIntField(p, second, 4);
            for (double value : {ux, uy, uz}) {
                *p++ = ' ';
                p = vx::PutFixedCell(p, value, 9, 3);
            }
            for (double value : {d.GetRotx(), d.GetRoty(), d.GetRotz()}) {
                *p++ = ' ';
                p = vx::PutFixedCell(p, value, 14, 8);
            }
            *p++ = '\r';
            *p++ = '\n';
            row.Advance(p);
        } else if (load == CFrameResOrder::LOAD_TRAFFIC || load == CFrameResOrder::LOAD_SORT_LINES) {
            const bool traffic = load == CFrameResOrder::LOAD_TRAFFIC;
            blocks.Enter(BlockKey(e.block, e.place));
            std::string R;
            const CNode* n = s.GetNodePtr(node);
            const double v = n ? n->GetSortDisplace() : 0.0;
            if (v != 0.0) {
                const double whole = std::trunc(v);
                R = Format("  (Ref: El. %i, x/l: %.3f )", static_cast<int>(whole), (v - whole) * 10.0);
            }
            int c = 0;
            if (traffic) {
                if (s.GetTrafLoadPtr(no)) {
                    blocks.Clear();
                    const char* fmt = leading == 0 ? "%-12s%5i%-20s%5i%s" : "%-20s%5i%-12s%5i%s";
                    out.Add(kCrLf);
                    out.Add(leading == 0 ? Format(fmt, "Node No: ", node, ", Traffic load No: ", no, R.c_str())
                                         : Format(fmt, "Traffic load No: ", no, ", Node No: ", node, R.c_str()));
                    out.Add(Format("\r\n%-s\r\n", std::string(leading == 0 ? 69 : 72, '-').c_str()));
                    out.Add("Lc      Comp                " + H2);
                }
                c = TrafficComponent(s, no);
                if (c > 0)
                    blocks.lines[kComp[c - 1].printPosition] =
                        vx::FormatCells("%5i%3s%-12s %9.3f %9.3f %9.3f %14.8f %14.8f %14.8f\r\n", no, "", kComp[c - 1].lineLabel,
                               ux, uy, uz, d.GetRotx(), d.GetRoty(), d.GetRotz());
                if (c == kComponents) {
                    std::string text = blocks.TakeLines();
                    if (leading == 0 && order.GetDetailLevel() >= 1)
                        text += Details() + kCrLf;
                    else
                        text += kCrLf;
                    out.Add(text);
                }
            } else {
                c = d.GetCode() - kFirstSortLineCode + 1;
                if (c == 1) {
                    blocks.Clear();
                    out.Add(kCrLf);
                    out.Add(Format("%14s%5i%14s%5i%s", "Sort.Line No: ", no, ", Node No: ", node, R.c_str()));
                    out.Add(Format("\r\n%-53s\r\n", std::string(leading == 0 ? 67 : 52, '-').c_str()));
                    out.Add("Lc      Comp       " + H2);
                }
                const CSortCombLine* line = s.GetSortCombLinePtr(no);
                if (c >= 1 && c <= kComponents && line && line->GetCalcCode(kComp[c - 1].calcCodeIndex) != 0)
                    blocks.lines[kComp[c - 1].printPosition] =
                        vx::FormatCells("%-12s%9.3f %9.3f %9.3f %14.8f %14.8f %14.8f\r\n", kComp[c - 1].lineLabel, ux, uy, uz,
                               d.GetRotx(), d.GetRoty(), d.GetRotz());
                if (c == kComponents) out.Add(blocks.TakeLines());
            }
        }
        out.Check();
    };
    Collect<CDisplace>(
        order, places, loads, find, [comp](const CDisplace& d) { return d.GetDisp(comp); }, owner, write);
}

// ---------------------------------------------------------------------------------------------
// Section forces

// The six forces in print order: Axial, Shear L, Shear N, Bending L, Bending N, Torsion.
void PrintOrder(const CForce& f, double v[6]) {
    v[0] = f.GetForce(1);
    v[1] = f.GetForce(0);
    v[2] = f.GetForce(2);
    v[3] = f.GetForce(3);
    v[4] = f.GetForce(5);
    v[5] = f.GetForce(4);
}

void ForceTable(CFrameResOrder& order, CStructure& s, Chunks& out) {
    const int load = order.GetLoad();
    const int leading = order.GetLeading();
    const bool plain = load == CFrameResOrder::LOAD_LOADCASES || load == CFrameResOrder::LOAD_COMBINATIONS;
    CMemResBase* store = s.GetMemResBasePtr();
    const int structNo = s.GetNo();

    const std::string U = plain ? Format("%29s%12s%12s%12s%12s%12s\r\n", "[kN]", "[kN]", "[kN]", "[kNm]", "[kNm]", "[kNm]")
                                : std::string();
    std::string groupHeading;
    if (leading == 0 && plain)
        out.Add((load == 0 ? " Elem    X/L   Lc       Axial     Shear L     Shear N   Bending L   Bending N     Torsion\r\n"
                           : " Elem    X/L Comb       Axial     Shear L     Shear N   Bending L   Bending N     Torsion\r\n") +
                U);
    if (leading == 1 && plain)
        groupHeading =
            (load == 0 ? "   Lc Elem    X/L       Axial     Shear L     Shear N   Bending L   Bending N     Torsion\r\n"
                       : " Comb Elem    X/L       Axial     Shear L     Shear N   Bending L   Bending N     Torsion\r\n") +
            U;

    std::vector<Place> places;
    for (const auto& interval : *order.GetItemIntervalList()) {
        if (!interval) continue;
        for (int n : ElementNumbers(s, *interval)) {
            CElement* e = s.GetElementPtr(n);
            if (!e) continue;
            for (int i = 0; CDesignSection* ds = e->GetDesignSection(i); ++i) places.push_back({n, ds->GetXoverL()});
        }
    }
    const std::vector<Lookup> loads = LoadLookups(order, s);
    std::deque<CForce> owner;
    std::vector<CaseRecords> cases = RecordsOf(store, RES_ITEM_SECT_FORCE, loads);
    const auto find = [&](const Place& p, const Lookup& l, CForce& r) {
        double f[6] = {};
        if (!cases[static_cast<size_t>(&l - loads.data())].Force(p.no, p.x, f)) return false;
        // Every field a find sets is set again: the record is reused from find to find.
        r.SetLoadCombNo(l.number);
        r.SetElementNo(p.no);
        r.SetXoverL(p.x);
        r.SetForces(f);
        r.SetCode(l.code);
        return true;
    };
    const int comp = order.GetSortComp();
    long long previous = LLONG_MIN;
    if (plain) {
        // A plain row needs no more of a record than its place, its number and its forces: a small
        // record of its own, not a CForce per row.
        struct PlainForce {
            int element;
            int number;
            double x;
            double forces[6];  // PL, PM, PN, ML, MM, MN
        };
        std::deque<PlainForce> records;
        const auto findRow = [&](const Place& p, const Lookup& l, PlainForce& r) {
            r.element = p.no;
            r.number = l.number;
            r.x = p.x;
            return cases[static_cast<size_t>(&l - loads.data())].Force(p.no, p.x, r.forces);
        };
        // As CForce::GetForce reads a component: 0..4 as they are, any other the sixth.
        const auto key = [comp](const PlainForce& r) { return r.forces[comp >= 0 && comp < 5 ? comp : 5]; };
        const auto writeRow = [&](const Entry<PlainForce>& e) {
            const PlainForce& r = *e.record;
            GroupBreak(order, s, out, groupHeading, r.element, r.number, &previous);
            // "%5d%7.2f%5d" (element leading) or "%5d%5d%7.2f", then "%12.2f" per force in print
            // order (PrintOrder), field by field, in room asked for once.
            vx::CFieldLine& row = out.Line();
            char* p = row.Room(9 * (12 + vx::kFieldRoom) + 2);
            if (leading == 0) {
                p = vx::PutIntField(p, r.element, 5);
                p = vx::PutFixedField(p, r.x, 7, 2);
                p = vx::PutIntField(p, r.number, 5);
            } else {
                p = vx::PutIntField(p, r.number, 5);
                p = vx::PutIntField(p, r.element, 5);
                p = vx::PutFixedField(p, r.x, 7, 2);
            }
            const double printed[6] = {r.forces[1], r.forces[0], r.forces[2], r.forces[3], r.forces[5], r.forces[4]};
            p = vx::PutFixedCells(p, printed, 6, 12, 2);
            *p++ = '\r';
            *p++ = '\n';
            row.Advance(p);
            out.Check();
        };
        Collect<PlainForce>(order, places, loads, findRow, key, records, writeRow);
        return;
    }
    Blocks blocks;
    // Block keys need the place: element and section index by x/L in arrival order.
    const auto write = [&](const Entry<CForce>& e) {
        const CForce& f = *e.record;
        const int el = f.GetElementNo(), no = f.GetLoadCombNo();
        const double x = f.GetXoverL();
        GroupBreak(order, s, out, groupHeading, el, no, &previous);
        double v[6];
        PrintOrder(f, v);
        if (load == CFrameResOrder::LOAD_TRAFFIC) {
            blocks.Enter(BlockKey(e.block, e.place));
            if (s.GetTrafLoadPtr(no)) {
                blocks.Clear();
                out.Add(kCrLf);
                out.Add(leading == 0 ? Format("%-12s%5i%-20s%5i%7s%5.2f", "Element No: ", el, ", Traffic load No: ", no,
                                              ", X/L: ", x)
                                     : Format("%-20s%5i%-12s%5i%7s%5.2f", "Traffic load No: ", no, ", Element No: ", el,
                                              ", X/L: ", x));
                out.Add(Format("\r\n%-s\r\n", std::string(leading == 0 ? 54 : 57, '-').c_str()));
                out.Add("Lc      Comp              Axial    Shear L    Shear N  Bending L  Bending N    Torsion\r\n");
                // The governing positions of every track, per component.
                for (const auto& track : *s.GetTrafLoadPtr(no)->GetTrafTrackList()) {
                    if (!track) continue;
                    for (int c = 1; c <= kComponents; ++c) {
                        std::string text;
                        if (!store ||
                            !store->TrafTrackPosResInBase(0, BASE_GET, structNo, el, x, no, track->GetTrafTrackNo(), c,
                                                          &text) ||
                            text.empty())
                            continue;
                        std::string line = Format("%2s%-5i%-15s%s\r\n", "", track->GetTrafTrackNo(),
                                                  kComp[c - 1].positionLabel, text.c_str());
                        if (line.size() > 100) line = line.substr(0, 97) + "->*\r\n";
                        blocks.positions[c] += line;
                    }
                }
            }
            const int c = TrafficComponent(s, no);
            if (c > 0) {
                const double value = f.GetForce(kComp[c - 1].forceIndex);
                if (c <= 6 ? value > 0.0 : value < 0.0) {
                    blocks.lines[kComp[c - 1].printPosition] =
                        vx::FormatCells("%5i%3s%-12s%11.2f%11.2f%11.2f%11.2f%11.2f%11.2f\r\n", no, "", kComp[c - 1].lineLabel,
                               v[0], v[1], v[2], v[3], v[4], v[5]);
                    blocks.positionText += blocks.positions[c];
                }
            }
            if (c == kComponents) {
                std::string text = blocks.TakeLines();
                if (order.GetDetailLevel() >= 1)
                    text += Details() + blocks.positionText + kCrLf;
                else
                    text += kCrLf;
                blocks.Clear();
                out.Add(text);
            }
        } else if (load == CFrameResOrder::LOAD_SORT_LINES) {
            blocks.Enter(BlockKey(e.block, e.place));
            const int c = f.GetCode() - kFirstSortLineCode + 1;
            if (c == 1) {
                blocks.Clear();
                out.Add(kCrLf);
                out.Add(Format("%14s%5i%14s%5i%7s%5.2f", "Sort.Line No: ", no, ", Element No: ", el, ", X/L: ", x));
                out.Add(Format("\r\n%-53s\r\n", std::string(52, '-').c_str()));
                out.Add(leading == 0
                            ? "Comp               Axial    Shear L    Shear N  Bending L  Bending N    Torsion   Gov. SC\r\n"
                            : "Comp              Axial    Shear L    Shear N  Bending L  Bending N    Torsion   Gov. SC\r\n");
            }
            int governing[20] = {};
            if (store && !store->GovSortCombInBase(0, BASE_GET, structNo, el, x, no, governing))
                std::fill(governing, governing + 20, 0);
            const CSortCombLine* line = s.GetSortCombLinePtr(no);
            if (c >= 1 && c <= kComponents && line && line->GetCalcCode(kComp[c - 1].calcCodeIndex) != 0)
                blocks.lines[kComp[c - 1].printPosition] = vx::FormatCells("%-12s%11.2f%11.2f%11.2f%11.2f%11.2f%11.2f%8i\r\n",
                                                                  kComp[c - 1].lineLabel, v[0], v[1], v[2], v[3], v[4],
                                                                  v[5], governing[c - 1]);
            if (c == kComponents) out.Add(blocks.TakeLines());
        }
        out.Check();
    };
    Collect<CForce>(
        order, places, loads, find, [comp](const CForce& f) { return f.GetForce(comp); }, owner, write);
}

// ---------------------------------------------------------------------------------------------
// Node accelerations

// The stored accelerations as they are (m/s2, rad/s2), each record keeping the node and load
// numbers stored with it. A traffic load is looked up once, under its own number.
void AccelTable(CFrameResOrder& order, CStructure& s, Chunks& out) {
    const int load = order.GetLoad(), leading = order.GetLeading();
    if (leading != 0 && leading != 1) return;
    CMemResBase* store = s.GetMemResBasePtr();
    const int structNo = s.GetNo();
    const std::string units =
        Format("%20s%10s%10s%15s%12s%12s\r\n", "[m/s2]", "[m/s2]", "[m/s2]", "[rad/s2]", "[rad/s2]", "[rad/s2]");
    const char* const kColumns = "Ax        Ay        Az            ARx         ARy         ARz\r\n";
    const std::string heading =
        (leading == 0 ? (load == 0 ? " Node   Lc       " : " Node   Comb     ") : (load == 0 ? "  Lc  Node       " : " Comb Node       ")) +
        std::string(kColumns) + units;
    if (leading == 0) out.Add(heading);

    std::vector<Place> places;
    for (const auto& interval : *order.GetItemIntervalList()) {
        if (!interval) continue;
        for (int n : NodesWithRecords(s, *interval, RES_ITEM_ACCELRATIONS)) places.push_back({n, 0.0});
    }
    std::vector<Lookup> loads;
    if (load == CFrameResOrder::LOAD_TRAFFIC) {
        int group = 0;
        for (const auto& interval : *order.GetLoadIntervalList())
            if (interval)
                for (int t : TrafLoadNumbers(s, *interval)) loads.push_back({RES_CODE_LOADCASE, t, 0, ++group});
    } else {
        loads = LoadLookups(order, s);
        for (Lookup& l : loads) l.block = 0;
    }
    std::deque<CNodeAccel> owner;
    const auto find = [&](const Place& p, const Lookup& l, CNodeAccel& a) {
        a = CNodeAccel();
        return store && store->NodeAccelInBase(0, BASE_GET, structNo, p.no, l.code, l.number, &a);
    };
    const int comp = order.GetSortComp();
    long long previous = LLONG_MIN;
    std::string row;
    const auto write = [&](const Entry<CNodeAccel>& e) {
        const CNodeAccel& a = *e.record;
        const int node = a.GetNodeNo(), no = a.GetLoadComb();
        if (order.GetSort() == 0) {
            const long long group = leading == 0 ? node : no;
            if (group != previous) {
                out.Add(kCrLf);
                if (leading == 1) {
                    std::string summary;
                    order.MakeLoadcaseSummary(no, &summary, &s, nullptr);
                    out.Add(summary + heading);
                }
            }
            previous = group;
        }
        row.clear();
        vx::AppendFormatCells(row, "%5d%5d%10.3f%10.3f%10.3f%15.8f%12.8f%12.8f\r\n", leading == 0 ? node : no,
                         leading == 0 ? no : node, a.GetAccUx(), a.GetAccUy(), a.GetAccUz(), a.GetAccRotx(),
                         a.GetAccRoty(), a.GetAccRotz());
        out.Add(row);
        out.Check();
    };
    Collect<CNodeAccel>(
        order, places, loads, find, [comp](const CNodeAccel& a) { return a.GetDisp(comp); }, owner, write);
}

}  // namespace

void CFrameResOrder::MakeListingFromResOrder(CStructure* structure, int, int, std::vector<std::string>* out) {
    if (!out || !structure) return;
    if (m_Load < LOAD_LOADCASES || m_Load > LOAD_SORT_LINE_RESULTS) return;
    out->clear();
    out->emplace_back();
    ChunkSink sink(out);
    WriteListing(structure, sink);
}

void CFrameResOrder::AddNote(int kind, int number) {
    for (const Note& n : m_Notes)
        if (n.kind == kind && n.number == number) return;
    m_Notes.push_back({kind, number});
}

void CFrameResOrder::WriteListing(CStructure* structure, vx::CTextSink& sink) {
    m_Notes.clear();
    if (!structure) return;
    if (m_Load < LOAD_LOADCASES || m_Load > LOAD_SORT_LINE_RESULTS) return;
    Chunks chunks(&sink);
    switch (m_Item) {
    case ITEM_DISPLACEMENTS: DispTable(*this, *structure, chunks); break;
    case ITEM_SECTION_FORCES: ForceTable(*this, *structure, chunks); break;
    case ITEM_REACTIONS: WriteReactions(*this, *structure, CodesOf(m_Load), chunks); break;
    case ITEM_LOAD_SUMS: WriteLoadSums(*this, *structure, chunks); break;
    case ITEM_EIGEN_MODES: WriteModes(*this, *structure, true, chunks); break;
    case ITEM_BUCKLING_MODES: WriteModes(*this, *structure, false, chunks); break;
    case ITEM_SUM_CHECK: WriteSumCheck(*this, *structure, chunks); break;
    case ITEM_ACCELERATIONS: AccelTable(*this, *structure, chunks); break;
    case ITEM_STEEL_UTILISATION: WriteSteelUtilisation(*this, *structure, chunks); break;
    case ITEM_ELASTIC_STRESSES: WriteElasticStresses(*this, *structure, chunks); break;
    case ITEM_STEEL_STRESSES: WriteSteelStresses(*this, *structure, chunks); break;
    default: break;
    }
}
