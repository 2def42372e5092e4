// The result tables that read while they write: support reactions (item 2), sums of applied loads
// and reactions (item 3) and the combination sum check (item 10).
//
// The sum check splits a stored combination result into its load cases through the combination
// tracer and prints the stored result beside it ("DB. sum"). Sorted combinations are recomputed for
// the element first, so that the split and the sum describe the same results; that recomputation
// runs on a scratch store holding copies of the element's section forces, installed in the
// structure only for the one load number (ScratchStore). A listing never changes a stored result.
#include <algorithm>
#include <cmath>

#include "analysis/CombServer.h"
#include "model/DesignSection.h"
#include "model/DynLoad.h"
#include "model/Element.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/MemResBase.h"
#include "model/Node.h"
#include "model/SortComb.h"
#include "model/SortCombLine.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "reports/FrameResListing.h"
#include "reports/FrameResOrder.h"
#include "reports/ListServer.h"

using vx::Format;

namespace vx::resorder {

namespace {

// The load numbers of a reaction table's load interval: from -1 is 0 to 0 for sort lines too;
// traffic loads are the model's own.
std::vector<int> ReactionLoadNumbers(const CStructure& s, int load, const CInterval& interval) {
    std::vector<int> numbers;
    if (load == CFrameResOrder::LOAD_TRAFFIC) return TrafLoadNumbers(s, interval);
    Span span;
    if (load == CFrameResOrder::LOAD_SORT_LINES && interval.GetFrom() == -1)
        span = {0, 0};
    else
        span = LoadSpan(s, load, interval);
    for (long long n = span.from; n <= span.to; ++n) numbers.push_back(static_cast<int>(n));
    return numbers;
}

// A dynamic load case (wind or earthquake) has no support reactions: its analysis stores the
// combined displacements, accelerations and section forces of its modes and computes none. The
// tables say so, and where its forces are, rather than list nothing or sums of 0.
const char* DynamicKind(const CStructure& s, int no) {
    const CLoadcase* lc = s.GetLoadcasePtr(no);
    if (!lc || !lc->GetDynamic()) return nullptr;
    const CDynLoad* dyn = lc->GetDynLoadPtr();
    return dyn && dyn->GetType() == 1 ? "wind" : "earthquake";
}

std::string DynamicCaseNote(const char* kind, int no) {
    return Format("%5d   a dynamic load case (%s): its analysis gives no support reactions; its forces at the "
                  "supports are the section forces of the elements there (ANRES item 1), beside its node "
                  "displacements and accelerations (items 0 and 6)\r\n",
                  no, kind);
}

}  // namespace

void WriteReactions(CFrameResOrder& order, CStructure& s, const std::vector<int>& codes, Chunks& out) {
    const int load = order.GetLoad();
    const int leading = order.GetLeading();
    if (leading != 0 && leading != 1) return;
    if (leading == 0)
        out.Add(load == 0 ? " Node   Lc         PX          PY          PZ          MX          MY          MZ\r\n"
                          : " Node Comb         PX          PY          PZ          MX          MY          MZ\r\n");
    else
        out.Add(load == 0 ? "   Lc Node        PX          PY          PZ          MX          MY          MZ\r\n"
                          : " Comb Node        PX          PY          PZ          MX          MY          MZ\r\n");
    out.Add(Format("%22s%12s%12s%12s%12s%12s\r\n", "[kN]", "[kN]", "[kN]", "[kNm]", "[kNm]", "[kNm]"));

    CMemResBase* store = s.GetMemResBasePtr();
    if (!store) return;
    // A traffic load's rows are its twelve envelopes.
    if (load == CFrameResOrder::LOAD_TRAFFIC) return WriteTrafficReactions(order, s, out);
    // Stored reactions act on the structure; the table shows the support's force, sign reversed.
    const std::vector<int>& lookupCodes = codes;
    // The records of a load number, one per code, found once: each node is then found from the
    // last one, not by a walk through the store.
    const auto casesOf = [&](int no) {
        std::vector<CaseRecords> cases;
        for (int code : lookupCodes) cases.emplace_back(store, RES_ITEM_SUPPORT_REACT, code, no);
        return cases;
    };
    const auto line = [&](std::vector<CaseRecords>& cases, int node, int first, int second) {
        bool any = false;
        for (CaseRecords& c : cases) {
            double r[6] = {};
            if (!c.Reaction(node, r)) continue;
            // "%5d%5d%12.2f%12.2f%12.2f%12.2f%12.2f%12.2f", field by field.
            vx::CFieldLine& row = out.Line();
            row.Int(first, 5);
            row.Int(second, 5);
            for (double v : r) row.FixedCell(-v, 12, 2);
            row.Text(kCrLf);
            out.Check();
            any = true;
        }
        return any;
    };
    if (leading == 0) {
        // The load numbers of every load interval, found once rather than once per node.
        std::vector<std::vector<CaseRecords>> cases;
        std::vector<int> numbers;
        for (const auto& li : *order.GetLoadIntervalList())
            if (li)
                for (int l : ReactionLoadNumbers(s, load, *li)) {
                    numbers.push_back(l);
                    cases.push_back(casesOf(l));
                }
        for (const auto& ni : *order.GetItemIntervalList()) {
            if (!ni) continue;
            for (const int n : NodesWithRecords(s, *ni, RES_ITEM_SUPPORT_REACT)) {
                bool any = false;
                for (size_t k = 0; k < numbers.size(); ++k) any = line(cases[k], n, n, numbers[k]) || any;
                if (any) out.Add(kCrLf);
            }
        }
        if (load == CFrameResOrder::LOAD_LOADCASES) {
            bool noted = false;
            for (int no : numbers)
                if (const char* kind = DynamicKind(s, no)) {
                    out.Add(DynamicCaseNote(kind, no));
                    noted = true;
                }
            if (noted) out.Add(kCrLf);
        }
    } else {
        for (const auto& li : *order.GetLoadIntervalList()) {
            if (!li) continue;
            for (int l : ReactionLoadNumbers(s, load, *li)) {
                if (const char* kind = load == CFrameResOrder::LOAD_LOADCASES ? DynamicKind(s, l) : nullptr) {
                    out.Add(DynamicCaseNote(kind, l));
                    out.Add(kCrLf);
                    continue;
                }
                std::vector<CaseRecords> cases = casesOf(l);
                for (const auto& ni : *order.GetItemIntervalList()) {
                    if (!ni) continue;
                    for (const int n : NodesWithRecords(s, *ni, RES_ITEM_SUPPORT_REACT)) line(cases, n, l, n);
                }
                out.Add(kCrLf);
            }
        }
    }
}

void WriteLoadSums(CFrameResOrder& order, CStructure& s, Chunks& out) {
    const int load = order.GetLoad();
    // The moments are about the origin of the global axes, so that the two lines balance.
    out.Add(load == 0
                ? "   Lc                                PX          PY          PZ          MX          MY          MZ\r\n"
                : " Comb                                PX          PY          PZ          MX          MY          MZ\r\n");
    out.Add(Format("%40s%12s%12s%12s%12s%12s\r\n", "[kN]", "[kN]", "[kN]", "[kNm]", "[kNm]", "[kNm]"));
    out.Add(kCrLf);
    if (load != CFrameResOrder::LOAD_LOADCASES && load != CFrameResOrder::LOAD_COMBINATIONS) return;
    if (load == CFrameResOrder::LOAD_COMBINATIONS && (!s.GetLoadcombList() || s.GetLoadcombList()->IsEmpty())) return;
    for (const auto& li : *order.GetLoadIntervalList()) {
        if (!li) continue;
        const Span span = LoadSpan(s, load, *li);
        for (long long n = span.from; n <= span.to; ++n) {
            double app[6] = {}, rea[6] = {};
            if (load == CFrameResOrder::LOAD_LOADCASES) {
                const CLoadcase* lc = s.GetLoadcasePtr(static_cast<int>(n));
                if (!lc || lc->GetTraffic()) continue;
                if (const char* kind = DynamicKind(s, static_cast<int>(n))) {
                    out.Add(DynamicCaseNote(kind, static_cast<int>(n)));
                    out.Add(kCrLf);
                    continue;
                }
                lc->GetSumAppForces(app);
                lc->GetSumReaForces(rea);
            } else {
                const CLoadcomb* comb = s.GetLoadcombPtr(static_cast<int>(n));
                if (!comb) continue;
                comb->GetSumAppForces(app);
                comb->GetSumReaForces(rea);
            }
            out.Add(vx::FormatCells("%5d   %-20s%12.2f%12.2f%12.2f%12.2f%12.2f%12.2f\r\n", static_cast<int>(n),
                                    "Sum applied loads", app[0], app[1], app[2], app[3], app[4], app[5]));
            out.Check();
            out.Add(vx::FormatCells("        %-20s%12.2f%12.2f%12.2f%12.2f%12.2f%12.2f\r\n", "Sum reaction forces",
                                    rea[0], rea[1], rea[2], rea[3], rea[4], rea[5]));
            out.Add(kCrLf);
        }
    }
}

namespace {

// A scratch result store with copies of every section force stored for one element, installed in
// the structure for the guard's lifetime; the model's own store is put back when it ends.
class ScratchStore {
public:
    ScratchStore(CStructure& s, int elementNo) : m_S(s) {
        auto scratch = std::make_unique<CMemResBase>(&s);
        if (const CMemResBase* model = s.GetMemResBasePtr()) {
            CMemResNode* kind = model->GetRootNode() ? model->GetRootNode()->GetChildByID(RES_ITEM_SECT_FORCE) : nullptr;
            for (int i = 0; kind && i < kind->GetSize(); ++i) {
                const CMemResNode* code = kind->GetChild(i);
                for (int j = 0; code && j < code->GetSize(); ++j) {
                    const CMemResNode* number = code->GetChild(j);
                    const CMemResNode* element = number ? number->GetChildByID(elementNo) : nullptr;
                    for (int k = 0; element && k < element->GetSize(); ++k) {
                        CMemResForce f;
                        if (!element->ReadLeaf(k, &f)) continue;
                        int limitState = static_cast<int>(f[6]), longTerm = static_cast<int>(f[7]);
                        scratch->SetForce(code->GetID(), number->GetID(), elementNo, element->GetSlotData(k),
                                          limitState, longTerm, f.data());
                    }
                }
            }
        }
        m_Model = s.SetMemResBasePtr(std::move(scratch));
    }
    ~ScratchStore() { m_S.SetMemResBasePtr(std::move(m_Model)); }
    ScratchStore(const ScratchStore&) = delete;
    ScratchStore& operator=(const ScratchStore&) = delete;

private:
    CStructure& m_S;
    std::unique_ptr<CMemResBase> m_Model;
};

// The load numbers of the sum check: sorted combinations (load code 2) are walked over their own
// list, the others as the result tables walk them.
std::vector<int> SumCheckNumbers(const CStructure& s, int load, const CInterval& interval) {
    std::vector<int> numbers;
    Span span;
    if (load == CFrameResOrder::LOAD_TRAFFIC) {
        const auto* list = s.GetSortCombList();
        if (interval.GetFrom() != -1) {
            span = {interval.GetFrom(), interval.GetTo()};
            long long lo = 0, hi = -1;
            if (list && !list->IsEmpty()) {
                lo = LLONG_MAX;
                hi = LLONG_MIN;
                for (const CSortComb* c : *list) {
                    if (!c) continue;
                    lo = std::min<long long>(lo, c->GetSortCombNo());
                    hi = std::max<long long>(hi, c->GetSortCombNo());
                }
            }
            span.from = std::max(span.from, lo);
            span.to = std::min(span.to, hi);
        } else if (!list || list->IsEmpty()) {
            span = {0, 0};
        } else {
            span = {list->GetHead()->GetSortCombNo(), list->GetTail()->GetSortCombNo()};
        }
    } else {
        span = LoadSpan(s, load, interval);
    }
    for (long long n = span.from; n <= span.to; ++n) numbers.push_back(static_cast<int>(n));
    return numbers;
}

}  // namespace

void WriteSumCheck(CFrameResOrder& order, CStructure& s, Chunks& out) {
    const int load = order.GetLoad();
    if (load == CFrameResOrder::LOAD_LOADCASES) return;  // a load case is not split
    const int structNo = s.GetNo();
    const int count = (load == CFrameResOrder::LOAD_TRAFFIC || load == CFrameResOrder::LOAD_SORT_LINES) ? 12 : 1;
    for (const auto& ei : *order.GetItemIntervalList()) {
        if (!ei) continue;
        for (const int elementNo : ElementNumbers(s, *ei)) {
            CElement* element = s.GetElementPtr(elementNo);
            if (!element || element->GetSectionListPtr()->empty()) continue;
            std::vector<double> sections;
            const int nSections = static_cast<int>(element->GetSectionListPtr()->size());
            if (order.GetLeading() == 0)
                for (int i = 0; i < nSections; ++i) sections.push_back(element->GetDesignSection(i)->GetXoverL());
            else if (order.GetLeading() == 1)
                sections.push_back(element->GetDesignSection(0)->GetXoverL());
            else if (order.GetLeading() == 2)
                sections.push_back(element->GetDesignSection(nSections - 1)->GetXoverL());
            for (double x : sections) {
                for (const auto& li : *order.GetLoadIntervalList()) {
                    if (!li) continue;
                    for (int no : SumCheckNumbers(s, load, *li)) {
                        std::unique_ptr<ScratchStore> scratch;
                        CCombServer server(&s, nullptr);
                        if (load == CFrameResOrder::LOAD_TRAFFIC) {
                            scratch = std::make_unique<ScratchStore>(s, elementNo);
                            server.CalcComb(elementNo);
                        }
                        CMemResBase* store = s.GetMemResBasePtr();
                        for (int k = 0; k < count; ++k) {
                            if (order.GetSort() != 0 && order.GetSort() != k) continue;
                            CLoadfactList parts;
                            std::string name, govName;
                            int missing = 0, method = 0, governingNo = 0;
                            double f[8] = {};
                            int limitState = 0, longTerm = 0;
                            if (load == CFrameResOrder::LOAD_COMBINATIONS) {
                                const CLoadcomb* comb = s.GetLoadcombPtr(no);
                                if (!comb) continue;
                                name = const_cast<CLoadcomb*>(comb)->GetName();
                                server.SplitLoadComb(comb, &parts, 1.0, k, elementNo, x);
                                if (!store || !store->SectionForceInBase(0, BASE_GET, structNo, elementNo, x, 2, no,
                                                                         limitState, longTerm, f))
                                    missing = 1;
                            } else if (load == CFrameResOrder::LOAD_TRAFFIC) {
                                CSortComb* comb = s.GetSortCombPtr(no);
                                if (!comb) continue;
                                name = *comb->GetName();
                                method = comb->GetCombMethod();
                                server.SplitSortComb(comb, &parts, 1.0, k, elementNo, x);
                                if (!store || !store->SectionForceInBase(0, BASE_GET, structNo, elementNo, x, 21 + k,
                                                                         no, limitState, longTerm, f))
                                    missing = 1;
                            } else {
                                const CSortCombLine* line = s.GetSortCombLinePtr(no);
                                if (line) name = line->GetName();
                                if (!store || !store->SectionForceInBase(0, BASE_GET, structNo, elementNo, x, 41 + k,
                                                                         no, limitState, longTerm, f)) {
                                    missing = 1;
                                } else {
                                    // The store keeps twenty governing numbers per place.
                                    int governing[20] = {};
                                    if (store->GovSortCombInBase(0, BASE_GET, structNo, elementNo, x, no, governing)) {
                                        governingNo = governing[k];
                                        if (CSortComb* gov = s.GetSortCombPtr(governingNo)) {
                                            govName = *gov->GetName();
                                            method = gov->GetCombMethod();
                                            server.SplitSortComb(gov, &parts, 1.0, k, elementNo, x);
                                        }
                                    }
                                }
                            }
                            if (parts.empty()) continue;
                            std::string block;
                            CListServer tracer(&s);
                            tracer.MakeCombTracerListing(block, &parts, elementNo, x, k, method, 1, load + 1, governingNo,
                                                         no, name, govName);
                            block += Format("%6s %-15s  %12s", "", "", "DB. sum  :");
                            if (missing)
                                block += "Error! not all results were found!\r\n";
                            else
                                block += vx::FormatCells("%10.1f %10.1f %10.1f %10.1f %10.1f %10.1f\r\n", f[0], f[1], f[2], f[3],
                                                f[4], f[5]);
                            block += std::string(101, '-') + "\r\n\r\n";
                            out.Add(block);
                            out.Check();
                        }
                    }
                }
            }
        }
    }
}

}  // namespace vx::resorder
