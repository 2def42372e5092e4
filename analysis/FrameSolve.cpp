// The frame's side of the band solution: factorisation with its pivot warnings, the solution of all
// load columns, and the displacements stored in the target store, slave nodes last.
//
// Rules of SolveEquations:
// 1. At most five pivot warnings (41003 with "Node no.: n") per solution, in equation order: the
//    negative pivots first met, then the zero pivot that stops the factorisation.
// 2. A zero pivot fails the solution with nothing stored.
// 3. The load columns hold fixed-end forces, so the stored displacements are the negated solution.
// 4. A slave node gets its final master's displacement moved rigidly by its offset; its result does
//    not depend on where it or its masters stand in the node list.
// 5. A solution that is not finite fails (see the check before storing).
#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/FrameStatic.h"
#include "analysis/SlaveLink.h"
#include "model/Displace.h"
#include "model/Loadcase.h"
#include "model/MemResBase.h"
#include "model/MemResCodes.h"
#include "model/Node.h"
#include "platform/Format.h"
#include "platform/Progress.h"

namespace {

// Pivot warnings of one factorisation; the eigenvalue solution warns through the same function.
constexpr int kMaxPivotWarnings = 5;

}  // namespace

int CFrame::WarnPivots(const StaticSystem& sys, const std::vector<int>& equations, int* warned) const {
    for (int equation : equations) {
        if (*warned >= kMaxPivotWarnings) break;
        const size_t entry = static_cast<size_t>(equation - 1) / 6;
        const int node = entry < sys.equationNodes.size() ? sys.equationNodes[entry] : 0;
        const std::string text = vx::Format("%s%i", "Node no.: ", node);
        DisplayMessage(MSG_WARNING, 41003, &text);
        ++*warned;
    }
    return *warned;
}

// The first load case solved (in column order) whose displacements hold a value that is not a
// finite number, or null.
static const CLoadcase* FirstNonFiniteSolution(const CLoadcaseList& loadcases, CBandSolver& s, size_t values) {
    int column = 0;
    for (const auto& lc : loadcases) {
        if (!lc || lc->GetExternal()) continue;
        const double* x = s.LoadColumn(column++);
        // The exponent bits of a value that is not finite (an infinity or not a number) are all
        // ones, and only then does adding one to them carry into the sign bit: an or of such sums
        // over the column holds the sign bit when any value is not finite. Bit operations over the
        // whole column, without a branch per value, run in vector lanes.
        constexpr std::uint64_t kExponent = 0x7ff0000000000000, kExponentOne = 0x0010000000000000;
        std::uint64_t carried = 0;
        for (size_t i = 0; i < values; ++i) carried |= (std::bit_cast<std::uint64_t>(x[i]) & kExponent) + kExponentOne;
        if (carried >> 63) return lc.get();
    }
    return nullptr;
}

// The load columns as assembled, before the solution overwrites them, in equation order: the
// equilibrium check measures the solution against them.
void KeepAppliedLoads(CFrame::StaticSystem* sys) {
    // Most of a column is zeros: a block of them is passed over at one test of its bits, the sign
    // shifted out (-0.0 is equal to 0.0 and not kept either).
    constexpr int kBlock = 16;
    sys->appliedLoads.resize(static_cast<size_t>(sys->filledColumns));
    for (int c = 0; c < sys->filledColumns; ++c) {
        const double* col = sys->solver.LoadColumn(c);
        auto& kept = sys->appliedLoads[static_cast<size_t>(c)];
        for (int i0 = 0; i0 < sys->equations; i0 += kBlock) {
            const int i1 = std::min(sys->equations, i0 + kBlock);
            std::uint64_t bits = 0;
            for (int i = i0; i < i1; ++i) bits |= std::bit_cast<std::uint64_t>(col[i]) << 1;
            if (bits == 0) continue;
            for (int i = i0; i < i1; ++i)
                if (col[i] != 0.0) kept.emplace_back(i, col[i]);
        }
    }
}

// Slave nodes: u(S) = u(M) + theta(M) x (S - M), theta(S) = theta(M), M the final master, from
// the masters' stored displacements of every load case.
void StoreSlaveDisplacements(const CFrame::StaticSystem& sys, const CNodeList& nodes, const CLoadcaseList& loadcases,
                             CMemResBase* store, int structNo) {
    for (const auto& n : nodes) {
        if (!n || n->GetState() != 1 || n->GetFix(0) >= 0) continue;
        SlaveLink link;
        if (!ResolveSlave(sys, n.get(), &link)) continue;  // refused by the element pass already
        for (const auto& lc : loadcases) {
            if (!lc || lc->GetExternal()) continue;
            const int lcNo = lc->GetLoadcaseNo();
            CDisplace m;
            store->NodeDisplaceInBase(0, BASE_GET, structNo, link.master->GetNo(), RES_CODE_LOADCASE, lcNo, &m);
            const double master[6] = {m.GetUx(), m.GetUy(), m.GetUz(), m.GetRotx(), m.GetRoty(), m.GetRotz()};
            double u[6];
            SlaveMotion(link, master, u);
            CDisplace disp;
            disp.SetValues(n->GetNo(), 1, lcNo, u);
            store->NodeDisplaceInBase(0, BASE_WRITE, structNo, n->GetNo(), RES_CODE_LOADCASE, lcNo, &disp);
        }
    }
}

int CFrame::SolveEquations(StaticSystem* sys, vx::CStaticText* status) {
    CMemResBase* store = TargetStore();
    if (!store) {
        const std::string text = "No result store: the displacements cannot be stored.";
        DisplayMessage(MSG_ERROR, 0, &text);
        return 0;
    }
    if (status) status->SetWindowText(vx::Format("%s %d %s %d", "Solving block ", 1, "of ", 1));
    CBandSolver& s = sys->solver;
    using Clock = std::chrono::steady_clock;
    auto since = Clock::now();
    auto lap = [&since](double* seconds) {
        const auto now = Clock::now();
        *seconds = std::chrono::duration<double>(now - since).count();
        since = now;
    };
    // The equilibrium check of a static run measures the solution against the loads as assembled.
    sys->appliedLoads.clear();
    if (m_AnType == AN_STATIC) KeepAppliedLoads(sys);
    const BandPivots& pivots = s.Factor();
    lap(&m_RunSeconds[kRunFactorisation]);
    int warnings = 0;
    WarnPivots(*sys, pivots.negative, &warnings);
    if (!pivots.Factored()) {
        WarnPivots(*sys, {pivots.zeroPivot}, &warnings);
        return 0;
    }
    if (!s.SolveLoads()) return 0;
    lap(&m_RunSeconds[kRunSolves]);

    // A load case whose solution holds a value that is not a finite number (loads or stiffnesses
    //    so large that their sums overflow) fails the solution, named, with nothing stored and
    //    nothing measured: the equilibrium check counts on finite values.
    if (const CLoadcase* lc = FirstNonFiniteSolution(m_Loadcases, s, 6 * sys->equationNodes.size())) {
        const std::string text = vx::Format(
            "Load case no. %i: the displacements are not finite numbers (loads or stiffnesses too large).\r\n",
            lc->GetLoadcaseNo());
        m_RunErrors += text;
        DisplayMessage(MSG_ERROR, 0, &text);
        return 0;
    }

    if (m_AnType == AN_STATIC) MeasureEquilibrium(*sys);

    // Every case stores the equation nodes, then the slave nodes: sized once for the run.
    size_t records = sys->equationNodes.size();
    for (const auto& n : m_Nodes)
        if (n && n->GetState() == 1 && n->GetFix(0) < 0) ++records;
    store->ExpectRecords(CMemResBase::kDisplacements, RES_CODE_LOADCASE, records,
                         static_cast<size_t>(s.LoadColumns()));
    int column = 0;
    const size_t values = 6 * sys->equationNodes.size();
    std::vector<double> u(values);
    for (const auto& lc : m_Loadcases) {
        if (!lc || lc->GetExternal()) continue;
        const double* x = s.LoadColumn(column++);
        // The case's nodes stored in one step, in equation order, six values each (rule 3).
        for (size_t i = 0; i < values; ++i) u[i] = -x[i];
        store->SetDisplacements(RES_CODE_LOADCASE, lc->GetLoadcaseNo(), static_cast<int>(sys->equationNodes.size()),
                                sys->equationNodes.data(), u.data());
    }

    StoreSlaveDisplacements(*sys, m_Nodes, m_Loadcases, store, m_StructureNo);
    lap(&m_RunSeconds[kRunStoring]);
    return 1;
}
