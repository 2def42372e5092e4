// The frame's side of the band solution: factorisation with its pivot warnings, the solution of all
// load columns, and the displacements stored in the target store, slave nodes last.
//
// Rules of SolveEquations:
// 1. A linear static system of a structure that carries its loads is positive definite: a pivot
//    that is zero (it stops the factorisation), negative, or zero relative to its assembled
//    diagonal (kRelativeZeroPivot: what is left is rounding) shows a mechanism. The solution then
//    fails with nothing stored, so that no load case lists numbers as results, and its error names
//    the first few such equations by node and degree of freedom with the likely causes found there
//    (MechanismText).
// 2. A displacement beyond a tenth of the structure's extent (the largest side of the box of its
//    equation nodes) is no result of a linear analysis: the load case is warned of
//    (WarnLargeDisplacements), its results stored.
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
#include "model/Element.h"
#include "model/Loadcase.h"
#include "model/MemResBase.h"
#include "model/MemResCodes.h"
#include "model/Node.h"
#include "platform/Format.h"
#include "platform/Progress.h"

namespace {

// Pivot warnings of one factorisation; the eigenvalue solution warns through the same function.
constexpr int kMaxPivotWarnings = 5;
// Equations of a mechanism named in its error, and load cases in a displacement warning.
constexpr int kMostNamed = 5;
// A static displacement beyond this share of the structure's extent is warned of.
constexpr double kLargeDisplacementShare = 0.1;

const char* const kDofNames[6] = {"Ux", "Uy", "Uz", "Rx", "Ry", "Rz"};
const char* const kDofWords[6] = {"translation X",    "translation Y",    "translation Z",
                                  "rotation about X", "rotation about Y", "rotation about Z"};

// The equations of a factored static system whose pivot shows a mechanism (rule 1), ascending.
std::vector<int> MechanismEquations(const CFrame::StaticSystem& sys, const BandPivots& pivots) {
    std::vector<int> out = pivots.negative;
    if (!pivots.Factored()) {
        out.push_back(pivots.zeroPivot);
    } else {
        for (int i = 0; i < sys.equations; ++i)
            if (sys.solver.RelativelyZeroPivot(i, sys.diagonal[static_cast<size_t>(i)])) out.push_back(i + 1);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// True when some element's end at `node` releases a degree of freedom (JOINT).
const CElement* ReleasingElement(const CElementList& elements, int node, double* code) {
    for (const auto& e : elements) {
        if (!e || e->GetType() > 1) continue;
        if (e->GetNodeNo1() == node && e->GetJoint1() != 0.0) {
            *code = e->GetJoint1();
            return e.get();
        }
        if (e->GetNodeNo2() == node && e->GetJoint2() != 0.0) {
            *code = e->GetJoint2();
            return e.get();
        }
    }
    return nullptr;
}

}  // namespace

std::string CFrame::MechanismText(const StaticSystem& sys, const std::vector<int>& equations) const {
    std::string cases;
    for (const auto& lc : m_Loadcases)
        if (lc && !lc->GetExternal()) cases += (cases.empty() ? "" : ", ") + std::to_string(lc->GetLoadcaseNo());
    std::string text = vx::Format(
        "The structure is a mechanism: the static solution has no results (load cases %s).\r\n", cases.c_str());
    const BandPivots& pivots = sys.solver.Pivots();
    int named = 0;
    for (int equation : equations) {
        if (named++ == kMostNamed) {
            text +=
                vx::Format("... and %i more degrees of freedom.\r\n", static_cast<int>(equations.size()) - kMostNamed);
            break;
        }
        const size_t entry = static_cast<size_t>(equation - 1) / 6;
        const int dof = (equation - 1) % 6;
        const int node = entry < sys.equationNodes.size() ? sys.equationNodes[entry] : 0;
        const double diagonal = sys.diagonal[static_cast<size_t>(equation - 1)];
        std::string what;
        if (equation == pivots.zeroPivot)
            what = "has no stiffness (a zero pivot)";
        else if (std::find(pivots.negative.begin(), pivots.negative.end(), equation) != pivots.negative.end())
            what = vx::Format("has a negative stiffness (pivot %.3e of its diagonal %.3e)",
                              sys.solver.Row(equation - 1)[0], diagonal);
        else
            what = vx::Format("has no stiffness left but rounding (pivot %.3e of its diagonal %.3e)",
                              sys.solver.Row(equation - 1)[0], diagonal);
        text += vx::Format("Node no. %i, %s (%s) %s.", node, kDofNames[dof], kDofWords[dof], what.c_str());
        // The likely causes, those at the node first; a mechanism shows at the last of its degrees
        // of freedom eliminated, which may lie away from its cause.
        std::vector<std::string> causes;
        double code = 0.0;
        if (const CElement* e = ReleasingElement(m_Elements, node, &code))
            causes.push_back(vx::Format("element no. %i releases degrees of freedom at this node (JOINT code %.0f)",
                                        e->GetNo(), code));
        for (const auto& e : m_Elements)
            if (e && e->GetType() >= 2 && e->GetNodeNo2() == node) {
                causes.push_back(vx::Format("spring element no. %i has this node as its node 2, but a spring acts "
                                            "at its node 1 (node no. %i) alone, towards fixed ground",
                                            e->GetNo(), e->GetNodeNo1()));
                break;
            }
        if (causes.empty()) {
            std::string released;
            int listed = 0;
            for (const auto& e : m_Elements)
                if (e && e->GetType() <= 1 && (e->GetJoint1() != 0.0 || e->GetJoint2() != 0.0) && listed < 3)
                    released += (listed++ ? ", " : "") + std::to_string(e->GetNo());
            if (listed > 0)
                causes.push_back(std::string(listed > 1 ? "the releases (JOINT) of elements no. "
                                                        : "the releases (JOINT) of element no. ") +
                                 released);
            for (const auto& e : m_Elements) {
                const CNode* n1 = e && e->GetType() >= 2 ? e->GetNodeNo1Ptr() : nullptr;
                bool held = false;
                for (int d = 0; n1 && d < 6; ++d) held = held || n1->GetFix(d) > 0;
                if (!held) continue;
                causes.push_back(vx::Format("spring element no. %i, which acts at its node 1 (node no. %i) alone, and "
                                            "that node is fixed",
                                            e->GetNo(), n1->GetNo()));
                break;
            }
        }
        causes.push_back("a missing support (BOUNDINS)");
        text += " Likely cause: ";
        for (size_t c = 0; c < causes.size(); ++c) text += (c ? "; or " : "") + causes[c];
        text += ".\r\n";
    }
    return text;
}

void CFrame::WarnLargeDisplacements(const StaticSystem& sys) {
    if (sys.equationNodes.empty()) return;
    double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
    bool first = true;
    for (int no : sys.equationNodes) {
        const CNode* n = sys.nodeOfNumber.at(no);
        const double p[3] = {n->GetX(), n->GetY(), n->GetZ()};
        for (int d = 0; d < 3; ++d) {
            lo[d] = first ? p[d] : std::min(lo[d], p[d]);
            hi[d] = first ? p[d] : std::max(hi[d], p[d]);
        }
        first = false;
    }
    const double extent = std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
    if (!(extent > 0.0)) return;
    const double bound = kLargeDisplacementShare * extent;
    int column = 0, warned = 0, more = 0;
    for (const auto& lc : m_Loadcases) {
        if (!lc || lc->GetExternal()) continue;
        const double* x = sys.solver.LoadColumn(column++);
        double largest = 0.0;
        size_t at = 0;
        for (size_t i = 0; i < sys.equationNodes.size(); ++i)
            for (int d = 0; d < 3; ++d)
                if (std::fabs(x[6 * i + d]) > largest) {
                    largest = std::fabs(x[6 * i + d]);
                    at = 6 * i + d;
                }
        if (!(largest > bound)) continue;
        if (warned == kMostNamed) {
            ++more;
            continue;
        }
        ++warned;
        const std::string text = vx::Format(
            "Load case %i: node no. %i moves %.3f m (%s), more than a tenth of the structure's extent (%.3f m): no "
            "linear analysis holds for such a displacement. The structure is too flexible for its loads or close "
            "to a mechanism: hinges or releases that leave a part held by a soft spring or a bearing's shear "
            "alone, or a missing support.\r\n",
            lc->GetLoadcaseNo(), sys.equationNodes[at / 6], largest, kDofNames[at % 6], extent);
        DisplayMessage(MSG_WARNING, 0, &text);
    }
    if (more > 0) {
        const std::string text = vx::Format("... and %i more load cases move as far.\r\n", more);
        DisplayMessage(MSG_WARNING, 0, &text);
    }
}

int CFrame::FactorStaticSystem(StaticSystem* sys) {
    const BandPivots& pivots = sys->solver.Factor();
    if (const std::vector<int> mechanism = MechanismEquations(*sys, pivots); !mechanism.empty()) {
        // The run's errors reach the caller (and the error file) with the failed run.
        m_RunErrors += MechanismText(*sys, mechanism);
        return 0;
    }
    return 1;
}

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
    const int factored = FactorStaticSystem(sys);
    lap(&m_RunSeconds[kRunFactorisation]);
    if (!factored) return 0;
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
    if (m_AnType == AN_STATIC || m_AnType == AN_CREEP) WarnLargeDisplacements(*sys);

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
