// The combination passes and the splitting of combination results.
//
// Invariants:
//  1. Ordinary combinations are formed in dependency order (OrdCombOrder): a combination that
//     refers to another reads that one's result of the same run, whatever their numbers. A cycle
//     is refused by ProsessOrdCombinations before anything is written.
//  2. A stored result is read under its own code and, for codes 1 and 2, under the external
//     variant (code + 10) when the own code is missing (ReadForces, ReadDisplace, ReadReaction).
//  3. One sorted combination at one section is combined by CombineSortComb only; the pass writes
//     what it gives, and the split hands out what it records as the shares of each row. So the
//     tracer's split always adds up to the stored row (for the methods that add).
//  4. A sort line's envelope starts from the first sorted combination of its interval that has
//     stored rows (CalcSortCombLineSectionForces), and a line whose interval cannot end is refused
//     (SortLineIntervalOk) instead of being walked.
//  5. Every entry that returns -1 leaves its reason, and only that, in the status window (Fail).
#include "analysis/CombServer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "analysis/AnalysisType.h"
#include "analysis/Frame.h"
#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/Element.h"
#include "model/MemResBase.h"
#include "model/SortComb.h"
#include "model/SortCombLine.h"
#include "model/Loadcase.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/NumberRange.h"
#include "platform/Progress.h"

namespace {

constexpr int kRows = CCombServer::kRows;
constexpr int kComps = 6;
constexpr int kRead = BASE_GET;
constexpr int kWrite = BASE_WRITE;
// Below this a factor's contribution to a component counts as none (methods 3, 4, 11 and 13).
constexpr double kSmall = 1e-5;
// Start of a maximum (minimum: its negative) row of methods that keep the governing state.
constexpr double kHuge = 1e20;

// The kind of a sorted-combination factor that names a traffic load (TL): its twelve result cases.
constexpr int kTrafficFactor = 3;

const char* const kNoResults = "No results to combine!\r\nHave you performed Solve?";
const char* const kUnable = "Unable to complete loadcombination!";

using Rows = double[kRows][kComps];

bool RowsFinite(const Rows& rows) {
    for (const auto& row : rows)
        for (double v : row)
            if (!std::isfinite(v)) return false;
    return true;
}

// The factor that made (part of) one result row: its place in the list, the sign it was taken
// with and the row of its own results that was taken (it differs from the result row where a
// minimum state governs a maximum, and picks the load case of a block of twelve).
struct Share {
    int factor;
    double sign;
    int sourceRow;
};

struct SortResult {
    Rows R{};
    Rows D{};
    bool combined = false;   // at least one factor was found
    bool lastDisp = false;   // the last factor found also had its displacements
    bool track = false;      // record the shares (the split needs them, the pass does not)
    std::vector<Share> shares[kRows];

    void Add(int row, const Share& s) {
        if (track) shares[row].push_back(s);
    }
    void Only(int row, const Share& s) {
        if (track) shares[row] = {s};
    }
};

int StructNo(const CStructure* s) { return s ? s->GetNo() : 0; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Store access shared by every pass

namespace {

bool ReadForces(CStructure* s, int code, int number, int element, double xOverL, double* out, bool external) {
    CMemResBase* store = s->GetMemResBasePtr();
    if (!store) return false;
    int limitState = 0, longTerm = 0;
    if (store->SectionForceInBase(0, kRead, StructNo(s), element, xOverL, code, number, limitState, longTerm, out))
        return true;
    return external &&
           store->SectionForceInBase(0, kRead, StructNo(s), element, xOverL, code + CCombServer::CODE_EXTERNAL_OFFSET,
                                     number, limitState, longTerm, out);
}

bool ReadDisplace(CStructure* s, int code, int number, int node, double* out, bool external) {
    CMemResBase* store = s->GetMemResBasePtr();
    if (!store) return false;
    CDisplace d;
    if (!store->NodeDisplaceInBase(0, kRead, StructNo(s), node, code, number, &d) &&
        !(external && store->NodeDisplaceInBase(0, kRead, StructNo(s), node, code + CCombServer::CODE_EXTERNAL_OFFSET,
                                                number, &d)))
        return false;
    for (int i = 0; i < kComps; ++i) out[i] = d.GetDisp(i);
    return true;
}

bool ReadReaction(CStructure* s, int code, int number, int node, double* out) {
    CMemResBase* store = s->GetMemResBasePtr();
    if (!store) return false;
    return store->NodeReactionInBase(0, kRead, StructNo(s), node, code, number, out) ||
           store->NodeReactionInBase(0, kRead, StructNo(s), node, code + CCombServer::CODE_EXTERNAL_OFFSET, number,
                                     out);
}

void WriteForces(CStructure* s, int code, int number, int element, double xOverL, int limitState, const double* f) {
    int ls = limitState, longTerm = -1;
    s->GetMemResBasePtr()->SectionForceInBase(0, kWrite, StructNo(s), element, xOverL, code, number, ls, longTerm,
                                              const_cast<double*>(f));
}

void WriteDisplace(CStructure* s, int code, int number, int node, const double* values) {
    CDisplace d;
    d.SetValues(node, code, number, values);
    s->GetMemResBasePtr()->NodeDisplaceInBase(0, kWrite, StructNo(s), node, code, number, &d);
}

// The twelve force rows (and, when `U` is given and the node is above 0, the displacement rows)
// of one factor of a sorted combination. `dispFound` tells whether the displacements were read.
bool ReadFactorRows(CStructure* s, const CLoadfact& f, int element, double xOverL, int node, Rows& V, Rows* U,
                    bool& dispFound) {
    dispFound = false;
    const int n = f.GetNo();
    switch (f.GetCode()) {
    case 1:
    case 2:
        if (!ReadForces(s, f.GetCode(), n, element, xOverL, V[0], true)) return false;
        for (int r = 1; r < kRows; ++r) std::copy(V[0], V[0] + kComps, V[r]);
        if (U && node > 0 && ReadDisplace(s, f.GetCode(), n, node, (*U)[0], true)) {
            for (int r = 1; r < kRows; ++r) std::copy((*U)[0], (*U)[0] + kComps, (*U)[r]);
            dispFound = true;
        }
        return true;
    case 3:  // a block of twelve load cases n .. n + 11, one per row, own results only
    case 4: {  // another sorted combination, row by row
        const bool block = f.GetCode() == 3;
        for (int r = 0; r < kRows; ++r) {
            const int code = block ? CCombServer::CODE_LOADCASE : CCombServer::CODE_SORT_COMB_FIRST + r;
            if (!ReadForces(s, code, block ? n + r : n, element, xOverL, V[r], false)) return false;
        }
        if (U && node > 0) {
            dispFound = true;
            for (int r = 0; r < kRows && dispFound; ++r) {
                const int code = block ? CCombServer::CODE_LOADCASE : CCombServer::CODE_SORT_COMB_FIRST + r;
                dispFound = ReadDisplace(s, code, block ? n + r : n, node, (*U)[r], false);
            }
        }
        return true;
    }
    default:  // no other kind of factor has results
        return false;
    }
}

void SetRow(double* dst, double sign, double f, const double* src) {
    for (int c = 0; c < kComps; ++c) dst[c] = sign * f * src[c];
}
void AddRow(double* dst, double sign, double f, const double* src) {
    for (int c = 0; c < kComps; ++c) dst[c] += sign * f * src[c];
}
void RmsRow(double* dst, double sign, double f, const double* src) {
    for (int c = 0; c < kComps; ++c) dst[c] = sign * std::sqrt(dst[c] * dst[c] + (f * src[c]) * (f * src[c]));
}

// Of a factor's own maximum and minimum state of component k (a = its value of k in row k, b in
// row k + 6), the one of larger magnitude (the maximum state on a tie), with the sign that turns
// it positive in component k.
void Dominant(int k, double a, double b, int& sourceRow, double& magnitude, double& sign) {
    if (std::fabs(b) <= std::fabs(a)) {
        sourceRow = k;
        magnitude = std::fabs(a);
        sign = a > 0.0 ? 1.0 : -1.0;
    } else {
        sourceRow = k + kComps;
        magnitude = std::fabs(b);
        sign = b >= 0.0 ? 1.0 : -1.0;
    }
}

// One factor of a sorted combination as the methods see it: its rows V (and displacements U), its
// value f, its place in the list, and the rows R and D the combination keeps.
struct FactorStep {
    Rows& R;
    Rows& D;
    const Rows& V;
    const Rows& U;
    double f;
    bool disp;
    int index;
    SortResult& out;
    // The first factor of the dynamic method, kept for the pass after the last factor.
    Rows& V0;
    double& f0;
    bool& firstFound;

    void Take(int r, double sign, int src, void (*op)(double*, double, double, const double*)) {
        op(R[r], sign, f, V[src]);
        if (disp) op(D[r], sign, f, U[src]);
    }
};

// Every row adds the factor's row.
void StepAdd(FactorStep& s) {
    for (int r = 0; r < kRows; ++r) {
        s.Take(r, 1.0, r, AddRow);
        s.out.Add(r, {s.index, 1.0, r});
    }
}

// Adds as StepAdd and keeps the first factor for the pass after the last one.
void StepDynamic(FactorStep& s) {
    StepAdd(s);
    if (s.index == 0) {
        s.f0 = s.f;
        std::copy(&s.V[0][0], &s.V[0][0] + kRows * kComps, &s.V0[0][0]);
        s.firstFound = true;
    }
}

// Each row keeps the factor that governs its component.
void StepMostUnfavourable(FactorStep& s) {
    for (int r = 0; r < kRows; ++r) {
        const int k = r % kComps;
        // A tie goes to the later factor in a maximum row and stays with the earlier one in a
        // minimum row.
        const double v = s.f * s.V[r][k];
        const bool replace = s.index == 0 || (r < kComps ? v >= s.R[r][k] : v < s.R[r][k]);
        if (!replace) continue;
        s.Take(r, 1.0, r, SetRow);
        s.out.Only(r, {s.index, 1.0, r});
    }
}

// Each component keeps the factor whose dominant state is the largest, turned positive in the
// maximum row and negative in the minimum row.
void StepMostUnfavourableSigned(FactorStep& s) {
    for (int k = 0; k < kComps; ++k) {
        int src = k;
        double mag = 0.0, sign = 1.0;
        Dominant(k, s.f * s.V[k][k], s.f * s.V[k + kComps][k], src, mag, sign);
        if (!(mag > s.R[k][k])) continue;
        s.Take(k, sign, src, SetRow);
        s.Take(k + kComps, -sign, src, SetRow);
        s.out.Only(k, {s.index, sign, src});
        s.out.Only(k + kComps, {s.index, -sign, src});
    }
}

// A row adds the factor's row when it moves the governed component its way.
void StepAddIfUnfavourable(FactorStep& s) {
    for (int r = 0; r < kRows; ++r) {
        const double v = s.f * s.V[r][r % kComps];
        if (r < kComps ? v > kSmall : v < kSmall) {
            s.Take(r, 1.0, r, AddRow);
            s.out.Add(r, {s.index, 1.0, r});
        }
    }
}

// Each component adds the factor's dominant state (signed) or its square (rms).
void DominantEach(FactorStep& s, bool rms) {
    for (int k = 0; k < kComps; ++k) {
        const double a = s.f * s.V[k][k], b = s.f * s.V[k + kComps][k];
        if (!(std::fabs(a) + std::fabs(b) > kSmall)) continue;
        int src = k;
        double mag = 0.0, sign = 1.0;
        Dominant(k, a, b, src, mag, sign);
        if (!rms) {
            s.Take(k, sign, src, AddRow);
            s.Take(k + kComps, -sign, src, AddRow);
            s.out.Add(k, {s.index, sign, src});
            s.out.Add(k + kComps, {s.index, -sign, src});
        } else {
            // Root of the sum of squares of each factor's dominant state; the minimum row is kept
            // negative.
            s.Take(k, 1.0, src, RmsRow);
            s.Take(k + kComps, -1.0, src, RmsRow);
            s.out.Add(k, {s.index, 1.0, src});
            s.out.Add(k + kComps, {s.index, 1.0, src});
        }
    }
}
void StepAddIfUnfavourableSigned(FactorStep& s) { DominantEach(s, false); }
void StepRmsPhase(FactorStep& s) { DominantEach(s, true); }

// Every row takes the root of the sum of squares.
void StepRms(FactorStep& s) {
    for (int r = 0; r < kRows; ++r) {
        s.Take(r, 1.0, r, RmsRow);
        s.out.Add(r, {s.index, 1.0, r});
    }
}

// The first factor acts with the sign that makes the governed component larger in a maximum row
// and smaller in a minimum row, and moves every other component away from zero.
void FinishDynamic(Rows& R, const Rows& V0, double f0, SortResult& out) {
    for (int k = 0; k < kComps; ++k) {
        const double* top = V0[k];
        const double* bottom = V0[k + kComps];
        if (!(std::fabs(f0 * top[k]) + std::fabs(f0 * bottom[k]) > kSmall)) continue;
        // The split follows the governed component: the first factor's share turns with it.
        for (Share& share : out.shares[k])
            if (share.factor == 0 && f0 * top[k] < 0.0) share.sign = -share.sign;
        for (Share& share : out.shares[k + kComps])
            if (share.factor == 0 && f0 * bottom[k] > 0.0) share.sign = -share.sign;
        for (int c = 0; c < kComps; ++c) {
            if (c == k) {
                R[k][k] = R[k][k] - f0 * top[k] + std::fabs(f0 * top[k]);
                R[k + kComps][k] = R[k + kComps][k] - f0 * bottom[k] - std::fabs(f0 * bottom[k]);
                continue;
            }
            for (int r : {k, k + kComps}) {
                const double v = f0 * V0[r][c];
                R[r][c] -= v;
                R[r][c] += R[r][c] >= 0.0 ? std::fabs(v) : -std::fabs(v);
            }
        }
    }
}

// The combination methods: how one factor's candidates are formed and kept (`step`), whether the
// rows keep a governing factor (they then start at -huge / +huge, else at 0), and whether a
// section writes its rows although no factor had results there. Any other method combines nothing.
struct CombMethod {
    int method;
    void (*step)(FactorStep&);
    bool keepsGoverning;
    bool writesUncombined;
};
const CombMethod kCombMethods[] = {
    {COMB_ADD, StepAdd, false, false},
    {COMB_MOST_UNFAVOURABLE, StepMostUnfavourable, true, false},
    {COMB_MOST_UNFAVOURABLE_SIGNED, StepMostUnfavourableSigned, true, false},
    {COMB_ADD_IF_UNFAVOURABLE, StepAddIfUnfavourable, false, false},
    {COMB_ADD_IF_UNFAVOURABLE_SIGNED, StepAddIfUnfavourableSigned, false, false},
    {COMB_RMS, StepRms, false, false},
    {COMB_RMS_PHASE, StepRmsPhase, false, false},
    {COMB_DYNAMIC, StepDynamic, false, true},
};

const CombMethod* FindCombMethod(int method) {
    for (const CombMethod& row : kCombMethods)
        if (row.method == method) return &row;
    return nullptr;
}

// Combines one sorted combination at one section by the rules of its method.
void CombineSortComb(CStructure* s, const CSortComb& comb, int element, double xOverL, int node, SortResult& out) {
    const CombMethod* method = FindCombMethod(comb.GetCombMethod());
    Rows& R = out.R;
    Rows& D = out.D;
    const bool keepsGoverning = method && method->keepsGoverning;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kComps; ++c) {
            const double start = keepsGoverning ? (r < kComps ? -kHuge : kHuge) : 0.0;
            R[r][c] = start;
            D[r][c] = start;
        }
    if (!method) return;

    Rows V, U, V0{};
    double f0 = 0.0;
    bool firstFound = false;
    int index = -1;
    for (const auto& factor : *comb.GetLoadfactList()) {
        ++index;
        if (!factor) continue;
        bool disp = false;
        if (!ReadFactorRows(s, *factor, element, xOverL, node, V, &U, disp)) continue;
        out.combined = true;
        out.lastDisp = disp;
        FactorStep step{R, D, V, U, factor->GetFact(), disp, index, out, V0, f0, firstFound};
        method->step(step);
    }
    if (firstFound) FinishDynamic(R, V0, f0, out);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction and status

CCombServer::CCombServer(CStructure* structure, CFrame* frame)
    : m_Structure(structure), m_Frame(frame), m_Report(frame ? frame->GetReport() : nullptr) {}

CCombServer::CCombServer(const CCombServer& other)
    : m_Structure(other.m_Structure), m_Frame(other.m_Frame), m_Report(other.m_Report) {}

CCombServer::~CCombServer() = default;

void CCombServer::SetStatusWnd(vx::CStaticText* statusWnd, vx::CStaticText* second) {
    m_StatusWnd = statusWnd;
    m_SecondWnd = second;
}

void CCombServer::Status(const std::string* extra) {
    const std::string text = extra ? m_StatusText + *extra : m_StatusText;
    if (m_Report)
        m_Report->Progress(text);
    else if (m_StatusWnd)
        m_StatusWnd->SetWindowText(text);
}

int CCombServer::Fail(const std::string& text) {
    m_StatusText = text;
    Status(nullptr);
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Ordinary combinations

bool CCombServer::OrdCombOrder(std::vector<CLoadcomb*>& order, int* cycleNo) const {
    order.clear();
    if (cycleNo) *cycleNo = 0;
    if (!m_Structure || !m_Structure->GetLoadcombList()) return true;
    // 0 not seen, 1 on the current path, 2 placed.
    std::map<const CLoadcomb*, int> state;
    struct Frame {
        CLoadcomb* comb;
        size_t next;
    };
    for (CLoadcomb* root : *m_Structure->GetLoadcombList()) {
        if (!root || state[root] == 2) continue;
        std::vector<Frame> stack{{root, 0}};
        state[root] = 1;
        while (!stack.empty()) {
            Frame& top = stack.back();
            CLoadfactList* factors = top.comb->GetLoadfactList();
            if (top.next < factors->size()) {
                const CLoadfact* f = (*factors)[top.next++].get();
                if (!f || f->GetCode() != CODE_LOADCOMB) continue;
                CLoadcomb* ref = m_Structure->GetLoadcombPtr(f->GetNo());
                if (!ref) continue;
                int& st = state[ref];
                if (st == 1) {
                    if (cycleNo) *cycleNo = ref->GetLoadcombNo();
                    order.clear();
                    return false;
                }
                if (st == 0) {
                    st = 1;
                    stack.push_back({ref, 0});
                }
                continue;
            }
            state[top.comb] = 2;
            order.push_back(top.comb);
            stack.pop_back();
        }
    }
    return true;
}

int CCombServer::ProsessOrdCombinations(vx::CStaticText* statusWnd, vx::CStaticText* second) {
    if (!m_Structure || !m_Structure->GetLoadcombList() || m_Structure->GetLoadcombList()->IsEmpty()) return 0;
    SetStatusWnd(statusWnd, second);
    if (statusWnd) statusWnd->SetWindowText("Preparing ord. combinations.\r\n");
    if (!m_Structure->AnyResults(0, 0, 0)) return Fail(kNoResults);

    std::vector<CLoadcomb*> order;
    int cycleNo = 0;
    if (!OrdCombOrder(order, &cycleNo))
        return Fail(vx::Format("Load combination number %d is combined with itself!", cycleNo));

    struct Step {
        const char* header;
        int (CCombServer::*run)(const std::vector<CLoadcomb*>&);
    };
    static const Step steps[] = {
        {"Combining section forces.\r\n", &CCombServer::OrdSectionForces},
        {"Combining displacements.\r\n", &CCombServer::OrdDisplacements},
        {"Combining reactions.\r\n", &CCombServer::OrdReactions},
    };
    // A step with nothing to combine (section forces given by FORCE and no displacements) is
    // passed over; only a combination that no step could form fails the run. A combination whose
    // sums overflow (factors too large) stops the run, named: a result that is not a finite number
    // is never stored.
    m_Formed.clear();
    m_NotFinite = 0;
    ExpectCombinationRecords(order);
    auto notFinite = [this]() {
        return Fail(vx::Format("Load combination number %d: the combined results are not finite numbers (factors too large)!",
                               m_NotFinite));
    };
    for (const Step& step : steps) {
        m_StatusText = step.header;
        Status(nullptr);
        if ((this->*step.run)(order) == 0 && m_NotFinite != 0) return notFinite();
    }
    m_StatusText = "Combining sum applied loads.\r\n";
    Status(nullptr);
    if (OrdSums(order, Sums::Applied) == 0 && m_NotFinite != 0) return notFinite();
    m_StatusText = "Combining sum of all reactions.\r\n";
    Status(nullptr);
    if (OrdSums(order, Sums::Reactions) == 0 && m_NotFinite != 0) return notFinite();
    for (CLoadcomb* comb : order) {
        if (std::find(m_Formed.begin(), m_Formed.end(), comb->GetLoadcombNo()) != m_Formed.end()) continue;
        for (const auto& f : *comb->GetLoadfactList()) {
            if (!f || (f->GetCode() != CODE_LOADCASE && f->GetCode() != CODE_LOADCOMB)) continue;
            const bool hasResults =
                f->GetCode() == CODE_LOADCOMB
                    ? std::find(m_Formed.begin(), m_Formed.end(), f->GetNo()) != m_Formed.end()
                    : m_Structure->AnyResults(0, f->GetCode(), f->GetNo()) != 0;
            if (hasResults) continue;
            return Fail(vx::Format("Load combination number %d could not be formed: %s number %d has no results.",
                                   comb->GetLoadcombNo(), f->GetCode() == CODE_LOADCOMB ? "load combination" : "load case",
                                   f->GetNo()));
        }
    }
    Status(nullptr);
    SetStatusWnd(nullptr, nullptr);
    return 1;
}

namespace {
// The store code of a combination's own results.
int OwnCode(const CLoadcomb& comb) {
    return comb.GetExternal() ? CCombServer::CODE_LOADCOMB + CCombServer::CODE_EXTERNAL_OFFSET
                              : CCombServer::CODE_LOADCOMB;
}
bool IsOrdFactorCode(int code) { return code == CCombServer::CODE_LOADCASE || code == CCombServer::CODE_LOADCOMB; }

// The factored sum of one node's six values over a combination's load-case and combination factors;
// `read` (code, number, out) fetches one factor's values. False when no factor had values.
template <class Read>
bool FactoredNodeSum(CLoadcomb& comb, Read read, double* sum) {
    double v[kComps];
    bool combined = false;
    for (int c = 0; c < kComps; ++c) sum[c] = 0.0;
    for (const auto& f : *comb.GetLoadfactList()) {
        if (!f || !IsOrdFactorCode(f->GetCode())) continue;
        if (!read(f->GetCode(), f->GetNo(), v)) continue;
        for (int c = 0; c < kComps; ++c) sum[c] += f->GetFact() * v[c];
        combined = true;
    }
    return combined;
}
}  // namespace

// The steps write element by element (node by node), every combination's first record before any
// second one: without a hint each combination's block would grow from nothing, copied at every
// doubling, and take fresh pages for each copy.
void CCombServer::ExpectCombinationRecords(const std::vector<CLoadcomb*>& order) {
    CMemResBase* store = m_Structure->GetMemResBasePtr();
    if (!store) return;
    const size_t combinations = static_cast<size_t>(
        std::count_if(order.begin(), order.end(), [](const CLoadcomb* c) { return !c->GetExternal(); }));
    size_t sections = 0, nodes = 0;
    if (m_Structure->GetElementList())
        for (CElement* element : *m_Structure->GetElementList())
            if (element && element->GetNo() >= 1)
                for (int i = 0; element->GetDesignSection(i); ++i) ++sections;
    if (m_Structure->GetNodeList())
        for (CNode* node : *m_Structure->GetNodeList()) nodes += node ? 1 : 0;
    store->ExpectRecords(CMemResBase::kSectionForces, CODE_LOADCOMB, sections, combinations);
    store->ExpectRecords(CMemResBase::kDisplacements, CODE_LOADCOMB, nodes, combinations);
}

void CCombServer::NodeStatus(int nodeNo, int combNo) {
    if (!m_StatusWnd) return;
    const std::string line = vx::Format("%s %i  %s %i", "NodeNo.:", nodeNo, "CombNo.: ", combNo);
    Status(&line);
}

int CCombServer::CalcOrdCombSectionForces() {
    std::vector<CLoadcomb*> order;
    return OrdCombOrder(order, nullptr) ? OrdSectionForces(order) : 0;
}
int CCombServer::CalcOrdCombDisplacements() {
    std::vector<CLoadcomb*> order;
    return OrdCombOrder(order, nullptr) ? OrdDisplacements(order) : 0;
}
int CCombServer::CalcOrdCombReactions() {
    std::vector<CLoadcomb*> order;
    return OrdCombOrder(order, nullptr) ? OrdReactions(order) : 0;
}
int CCombServer::CalcOrdCombSumAppLoads() {
    std::vector<CLoadcomb*> order;
    return OrdCombOrder(order, nullptr) ? OrdSums(order, Sums::Applied) : 0;
}
int CCombServer::CalcOrdCombSumReactions() {
    std::vector<CLoadcomb*> order;
    return OrdCombOrder(order, nullptr) ? OrdSums(order, Sums::Reactions) : 0;
}

namespace {
bool AllFinite(const double* v, int n) {
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(v[i])) return false;
    return true;
}
}  // namespace

int CCombServer::OrdSectionForces(const std::vector<CLoadcomb*>& order) {
    if (!m_Structure || !m_Structure->GetElementList() || m_Structure->GetElementList()->IsEmpty()) return 0;
    if (!m_Structure->GetMemResBasePtr()) return 0;
    int any = 0;
    for (CElement* element : *m_Structure->GetElementList()) {
        if (!element || element->GetNo() < 1 || element->GetSectionListPtr()->empty()) continue;
        const int elementNo = element->GetNo();
        for (int i = 0; CDesignSection* ds = element->GetDesignSection(i); ++i) {
            const double x = ds->GetXoverL();
            for (CLoadcomb* comb : order) {
                if (m_StatusWnd) {
                    const std::string line = vx::Format("%s %i  %s %i", "Elem No.:", elementNo, "Comb No.: ",
                                                        comb->GetLoadcombNo());
                    Status(&line);
                }
                double sum[kComps] = {}, v[kComps];
                bool combined = false;
                for (const auto& f : *comb->GetLoadfactList()) {
                    if (!f || !IsOrdFactorCode(f->GetCode())) continue;
                    if (!ReadForces(m_Structure, f->GetCode(), f->GetNo(), elementNo, x, v, true)) continue;
                    for (int c = 0; c < kComps; ++c) sum[c] += f->GetFact() * v[c];
                    combined = true;
                }
                if (!combined) continue;
                if (!AllFinite(sum, kComps)) {
                    m_NotFinite = comb->GetLoadcombNo();
                    return 0;
                }
                any = 1;
                Formed(comb->GetLoadcombNo());
                WriteForces(m_Structure, OwnCode(*comb), comb->GetLoadcombNo(), elementNo, x, comb->GetLimitState(),
                            sum);
            }
        }
    }
    return any;
}

int CCombServer::OrdDisplacements(const std::vector<CLoadcomb*>& order) {
    // The frame over the whole structure has the structure's nodes; they are the ones walked.
    if (!m_Structure || !m_Structure->GetNodeList() || m_Structure->GetNodeList()->IsEmpty()) return 0;
    if (!m_Structure->GetMemResBasePtr()) return 0;
    int any = 0;
    for (CNode* node : *m_Structure->GetNodeList()) {
        if (!node) continue;
        for (CLoadcomb* comb : order) {
            NodeStatus(node->GetNo(), comb->GetLoadcombNo());
            double sum[kComps];
            const auto read = [&](int code, int no, double* v) {
                return ReadDisplace(m_Structure, code, no, node->GetNo(), v, true);
            };
            if (!FactoredNodeSum(*comb, read, sum)) continue;
            if (!AllFinite(sum, kComps)) {
                m_NotFinite = comb->GetLoadcombNo();
                return 0;
            }
            any = 1;
            Formed(comb->GetLoadcombNo());
            WriteDisplace(m_Structure, OwnCode(*comb), comb->GetLoadcombNo(), node->GetNo(), sum);
        }
    }
    return any;
}

int CCombServer::OrdReactions(const std::vector<CLoadcomb*>& order) {
    if (!m_Structure || !m_Structure->GetNodeList() || m_Structure->GetNodeList()->IsEmpty()) return 0;
    CMemResBase* store = m_Structure->GetMemResBasePtr();
    if (!store || order.empty()) return 0;
    int any = 0;
    // A spring element carries a support force at its node 1, which the load cases list as that
    // node's reaction (CFrame::CalcReactionForces): its combinations are formed too.
    std::set<int> springNodes;
    if (const auto* elements = m_Structure->GetElementList())
        for (const CElement* e : *elements)
            if (e && e->GetType() >= 2 && e->GetType() <= 4) springNodes.insert(e->GetNodeNo1());
    for (CNode* node : *m_Structure->GetNodeList()) {
        if (!node) continue;
        const int* fix = node->GetFixArray();
        if (!std::any_of(fix, fix + kComps, [](int code) { return code > 0; }) && !springNodes.count(node->GetNo()))
            continue;
        for (CLoadcomb* comb : order) {
            NodeStatus(node->GetNo(), comb->GetLoadcombNo());
            double sum[kComps];
            const auto read = [&](int code, int no, double* v) {
                return ReadReaction(m_Structure, code, no, node->GetNo(), v);
            };
            if (!FactoredNodeSum(*comb, read, sum)) continue;
            if (!AllFinite(sum, kComps)) {
                m_NotFinite = comb->GetLoadcombNo();
                return 0;
            }
            any = 1;
            Formed(comb->GetLoadcombNo());
            store->NodeReactionInBase(0, kWrite, StructNo(m_Structure), node->GetNo(), OwnCode(*comb),
                                      comb->GetLoadcombNo(), sum);
        }
    }
    return any;
}

int CCombServer::OrdSums(const std::vector<CLoadcomb*>& order, Sums which) {
    if (!m_Structure || order.empty()) return 0;
    const bool applied = which == Sums::Applied;
    int any = 0;
    for (CLoadcomb* comb : order) {
        if (comb->GetExternal() || comb->GetLoadfactList()->empty()) continue;
        if (m_StatusWnd) {
            const std::string line = vx::Format("%s %i", "CombNo.: ", comb->GetLoadcombNo());
            Status(&line);
        }
        double sum[kComps] = {}, v[kComps];
        bool added = false;
        for (const auto& f : *comb->GetLoadfactList()) {
            if (!f) continue;
            if (f->GetCode() == CODE_LOADCASE) {
                const CLoadcase* lc = m_Structure->GetLoadcasePtr(f->GetNo());
                if (!lc) continue;
                applied ? lc->GetSumAppForces(v) : lc->GetSumReaForces(v);
            } else if (f->GetCode() == CODE_LOADCOMB) {
                const CLoadcomb* ref = m_Structure->GetLoadcombPtr(f->GetNo());
                if (!ref) continue;
                applied ? ref->GetSumAppForces(v) : ref->GetSumReaForces(v);
            } else {
                continue;
            }
            for (int c = 0; c < kComps; ++c) sum[c] += f->GetFact() * v[c];
            added = true;
        }
        if (!added) continue;
        if (!AllFinite(sum, kComps)) {
            m_NotFinite = comb->GetLoadcombNo();
            return 0;
        }
        any = 1;
        applied ? comb->SetSumAppForces(sum) : comb->SetSumReaForces(sum);
    }
    return any;
}

// ---------------------------------------------------------------------------------------------
// Sorted combinations and sort lines

int CCombServer::ProsessSortCombinations(vx::CStaticText* statusWnd, vx::CStaticText* second) {
    if (!m_Structure || !m_Structure->GetSortCombList() || m_Structure->GetSortCombList()->IsEmpty()) return 0;
    SetStatusWnd(statusWnd, second);
    if (!m_Structure->AnyResults(0, 0, 0)) return Fail(kNoResults);
    m_StatusText = "Combining sorted section forces.\r\n";
    Status(nullptr);
    m_NotFinite = 0;
    if (CalcSortCombSectionForces() == 0) return m_NotFinite != 0 ? SortNotFinite() : Fail(kUnable);
    // A sorted combination none of whose components has results stores nothing: say so, for its
    // results would otherwise be missing without a word (the ordinary results it reads may have
    // been deleted by an earlier run).
    std::string text;
    for (int no : m_EmptySortCombs)
        text += vx::Format("%sSorted combination number %d: none of its components has results; nothing is stored "
                           "for it.",
                           text.empty() ? "" : "\r\n", no);
    // A traffic load whose analysis did not run or failed has no results, and a combination that
    // has other components is formed without it: its traffic would be missing without a word.
    for (CSortComb* comb : *m_Structure->GetSortCombList()) {
        if (!comb || std::find(m_EmptySortCombs.begin(), m_EmptySortCombs.end(), comb->GetSortCombNo()) !=
                         m_EmptySortCombs.end())
            continue;
        for (const auto& f : *comb->GetLoadfactList())
            if (f && f->GetCode() == kTrafficFactor && !m_Structure->AnyResults(0, CODE_LOADCASE, f->GetNo()))
                text += vx::Format("%sSorted combination number %d: traffic load %d has no results (its traffic "
                                   "analysis has not run, or failed); the combination is formed without it. Run SOLVE, "
                                   "TRAFFIC without errors before CALCCOMB.",
                                   text.empty() ? "" : "\r\n", comb->GetSortCombNo(), f->GetNo());
    }
    if (!text.empty()) {
        m_StatusText = text;
        Status(nullptr);
        return 2;
    }
    return 1;
}

int CCombServer::ProsessSortLineCombinations(vx::CStaticText* statusWnd, vx::CStaticText* second) {
    if (!m_Structure || !m_Structure->GetSortCombLineList() || m_Structure->GetSortCombLineList()->IsEmpty())
        return 0;
    SetStatusWnd(statusWnd, second);
    if (!m_Structure->AnyResults(0, 0, 0)) return Fail(kNoResults);
    m_StatusText = "Sorted line section forces.\r\n";
    Status(nullptr);
    m_NotFinite = 0;
    const int walked = CalcSortCombLineSectionForces();
    if (m_NotFinite != 0) return SortNotFinite();
    // The lines whose interval cannot be walked were passed over: say which.
    std::string refused;
    for (CSortCombLine* line : *m_Structure->GetSortCombLineList())
        if (line && !SortLineIntervalOk(*line))
            refused += vx::Format("%sIllegal step value in sorted combination line %d!", refused.empty() ? "" : "\r\n",
                                  line->GetSortCombLineNo());
    if (!refused.empty()) return Fail(refused);
    if (walked == 0) return Fail(kUnable);
    Status(nullptr);
    SetStatusWnd(nullptr, nullptr);
    return 1;
}

int CCombServer::SortNotFinite() {
    return Fail(vx::Format("Sorted combination number %d: the combined results are not finite numbers (factors too "
                           "large)!",
                           m_NotFinite));
}

int CCombServer::CalcSortCombSectionForces() {
    if (!m_Structure || !m_Structure->GetMemResBasePtr()) return 0;
    auto* elements = m_Structure->GetElementList();
    auto* combs = m_Structure->GetSortCombList();
    if (!elements || elements->IsEmpty() || !combs || combs->IsEmpty()) return 0;
    int any = 0;
    SortResult result;
    // Sorted combinations of a known method that no section could combine.
    std::vector<int> empty;
    for (CSortComb* comb : *combs)
        if (comb && FindCombMethod(comb->GetCombMethod())) empty.push_back(comb->GetSortCombNo());
    for (CElement* element : *elements) {
        if (!element || element->GetNo() < 1 || element->GetSectionListPtr()->empty()) continue;
        const int elementNo = element->GetNo();
        if (!Wanted(elementNo)) continue;
        for (int i = 0; CDesignSection* ds = element->GetDesignSection(i); ++i) {
            const double x = ds->GetXoverL();
            const int node = ds->GetNodeDisplace();
            for (CSortComb* comb : *combs) {
                if (!comb) continue;
                const int no = comb->GetSortCombNo();
                if (m_StatusWnd) {
                    const std::string line = vx::Format("%s %i %s %i", "Elem.: ", elementNo, "  CombNo.: ", no);
                    Status(&line);
                }
                any = 1;
                result = SortResult();
                CombineSortComb(m_Structure, *comb, elementNo, x, node, result);
                if (result.combined) empty.erase(std::remove(empty.begin(), empty.end(), no), empty.end());
                const CombMethod* method = FindCombMethod(comb->GetCombMethod());
                if (!result.combined && !(method && method->writesUncombined)) continue;
                // Factors or component results that overflow stop the pass, named, before any
                // row of this section is written: a stored result is always a finite number.
                if (!RowsFinite(result.R) || (node > 0 && result.lastDisp && !RowsFinite(result.D))) {
                    m_NotFinite = no;
                    m_EmptySortCombs.clear();
                    return 0;
                }
                for (int r = 0; r < kRows; ++r)
                    WriteForces(m_Structure, CODE_SORT_COMB_FIRST + r, no, elementNo, x, comb->GetLimitState(),
                                result.R[r]);
                if (node > 0 && result.lastDisp)
                    for (int r = 0; r < kRows; ++r)
                        WriteDisplace(m_Structure, CODE_SORT_COMB_FIRST + r, no, node, result.D[r]);
            }
        }
    }
    m_EmptySortCombs = any ? empty : std::vector<int>();
    return any;
}

bool CCombServer::SortLineIntervalOk(const CSortCombLine& line) {
    int first = 0, last = 0, step = 0;
    line.GetSortCombInterval(&first, &last, &step);
    if (step == 0) return first == last;
    // A step that runs away from the last number never reaches it; a downward interval is the
    // same set of combinations as the upward one, as the listing walks it.
    return step > 0 ? first <= last : first >= last;
}

int CCombServer::CalcSortCombLineSectionForces() {
    if (!m_Structure || !m_Structure->GetMemResBasePtr()) return 0;
    auto* elements = m_Structure->GetElementList();
    auto* combs = m_Structure->GetSortCombList();
    auto* lines = m_Structure->GetSortCombLineList();
    if (!elements || elements->IsEmpty() || !combs || combs->IsEmpty() || !lines || lines->IsEmpty()) return 0;
    CMemResBase* store = m_Structure->GetMemResBasePtr();
    int any = 0;
    for (CSortCombLine* line : *lines) {
        if (!line || !SortLineIntervalOk(*line)) continue;
        int first = 0, last = 0, step = 0;
        line->GetSortCombInterval(&first, &last, &step);
        if (step == 0) step = 1;
        // The sorted combinations of the interval, taken from the list so that a wide interval
        // costs no more than the combinations there are.
        std::vector<int> numbers;
        const vx::num::Range interval(first, last, step);
        for (CSortComb* comb : *combs)
            if (comb && interval.Contains(comb->GetSortCombNo())) numbers.push_back(comb->GetSortCombNo());
        std::sort(numbers.begin(), numbers.end());
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
        const int lineNo = line->GetSortCombLineNo();

        for (int elementNo : *line->GetElementNoArray()) {
            CElement* element = m_Structure->GetElementPtr(elementNo);
            if (!element || element->GetNo() < 1 || !Wanted(elementNo)) continue;
            if (m_StatusWnd) {
                const std::string text = vx::Format("%s %i %s %i", "Elem.: ", elementNo, "  LineNo.: ", lineNo);
                Status(&text);
            }
            for (int i = 0; CDesignSection* ds = element->GetDesignSection(i); ++i) {
                const double x = ds->GetXoverL();
                const int node = ds->GetNodeDisplace();
                any = 1;
                Rows E{}, DE{}, V, U;
                int governing[20] = {};
                bool found = false, lastDisp = false;
                for (int s : numbers) {
                    bool rows = true;
                    for (int r = 0; r < kRows && rows; ++r)
                        rows = ReadForces(m_Structure, CODE_SORT_COMB_FIRST + r, s, elementNo, x, V[r], false);
                    if (!rows) continue;
                    bool disp = node > 0;
                    for (int r = 0; r < kRows && disp; ++r)
                        disp = ReadDisplace(m_Structure, CODE_SORT_COMB_FIRST + r, s, node, U[r], false);
                    // A stored row that is no finite number would make the envelope meaningless
                    // (a NaN never compares): the line stops there, naming the sorted combination.
                    if (!RowsFinite(V) || (disp && !RowsFinite(U))) {
                        m_NotFinite = s;
                        return 0;
                    }
                    for (int r = 0; r < kRows; ++r) {
                        const int k = r % kComps;
                        // The first candidate found starts the envelope; later ones take a maximum
                        // row on a tie and leave a minimum row to the earlier one.
                        const bool take = !found || (r < kComps ? E[r][k] <= V[r][k] : V[r][k] < E[r][k]);
                        if (!take) continue;
                        std::copy(V[r], V[r] + kComps, E[r]);
                        if (disp) std::copy(U[r], U[r] + kComps, DE[r]);
                        governing[r] = s;
                    }
                    found = true;
                    lastDisp = disp;
                }
                if (!found) continue;
                for (int r = 0; r < kRows; ++r)
                    WriteForces(m_Structure, CODE_SORT_LINE_FIRST + r, lineNo, elementNo, x, line->GetLimitState(),
                                E[r]);
                if (node > 0 && lastDisp)
                    for (int r = 0; r < kRows; ++r) WriteDisplace(m_Structure, CODE_SORT_LINE_FIRST + r, lineNo, node, DE[r]);
                store->GovSortCombInBase(0, kWrite, StructNo(m_Structure), elementNo, x, lineNo, governing);
            }
        }
    }
    return any;
}

int CCombServer::CalcComb(int elementNo) {
    if (!m_Structure || !m_Structure->GetElementPtr(elementNo)) return 0;
    m_OnlyElement = elementNo;
    ProsessSortCombinations(nullptr, nullptr);
    const int result = ProsessSortLineCombinations(nullptr, nullptr);
    m_OnlyElement = 0;
    return result;
}

// ---------------------------------------------------------------------------------------------
// Results and splitting

double CCombServer::GetResult(int code, int row, int number, int elementNo, double xOverL) const {
    if (!m_Structure || row < 0 || row >= kRows) return 0.0;
    double v[kComps];
    const bool external = code == CODE_LOADCASE || code == CODE_LOADCOMB;
    if (!ReadForces(m_Structure, code, number, elementNo, xOverL, v, external)) return 0.0;
    return v[row % kComps];
}

void CCombServer::SplitLoadComb(const CLoadcomb* comb, CLoadfactList* out, double factor, int row, int elementNo,
                                double xOverL) const {
    std::vector<const void*> path;
    SplitLoadComb(comb, out, factor, row, elementNo, xOverL, path);
}

void CCombServer::SplitSortComb(const CSortComb* comb, CLoadfactList* out, double factor, int row, int elementNo,
                                double xOverL) const {
    std::vector<const void*> path;
    SplitSortComb(comb, out, factor, row, elementNo, xOverL, path);
}

void CCombServer::SplitLoadComb(const CLoadcomb* comb, CLoadfactList* out, double factor, int row, int elementNo,
                                double xOverL, std::vector<const void*>& path) const {
    if (!comb || !out || !m_Structure) return;
    if (std::find(path.begin(), path.end(), comb) != path.end()) return;  // refers to itself
    path.push_back(comb);
    for (const auto& f : *const_cast<CLoadcomb*>(comb)->GetLoadfactList()) {
        if (!f) continue;
        const double g = f->GetFact() * factor;
        if (f->GetCode() == CODE_LOADCASE)
            out->push_back(std::make_unique<CLoadfact>(f->GetNo(), CODE_LOADCASE, g));
        else if (f->GetCode() == CODE_LOADCOMB)
            SplitLoadComb(m_Structure->GetLoadcombPtr(f->GetNo()), out, g, row, elementNo, xOverL, path);
    }
    path.pop_back();
}

void CCombServer::SplitSortComb(const CSortComb* comb, CLoadfactList* out, double factor, int row, int elementNo,
                                double xOverL, std::vector<const void*>& path) const {
    if (!comb || !out || !m_Structure || row < 0 || row >= kRows) return;
    if (std::find(path.begin(), path.end(), comb) != path.end()) return;
    path.push_back(comb);
    SortResult result;
    result.track = true;
    CombineSortComb(m_Structure, *comb, elementNo, xOverL, 0, result);
    const CLoadfactList& factors = *comb->GetLoadfactList();
    for (const Share& share : result.shares[row]) {
        const CLoadfact* f = factors[share.factor].get();
        const double g = f->GetFact() * factor * share.sign;
        switch (f->GetCode()) {
        case 1: out->push_back(std::make_unique<CLoadfact>(f->GetNo(), 1, g)); break;
        case 2:
            SplitLoadComb(m_Structure->GetLoadcombPtr(f->GetNo()), out, g, share.sourceRow, elementNo, xOverL, path);
            break;
        case 3: out->push_back(std::make_unique<CLoadfact>(f->GetNo() + share.sourceRow, 3, g)); break;
        case 4:
            SplitSortComb(m_Structure->GetSortCombPtr(f->GetNo()), out, g, share.sourceRow, elementNo, xOverL, path);
            break;
        default: break;
        }
    }
    path.pop_back();
}
