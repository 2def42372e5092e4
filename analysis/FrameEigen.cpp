// The eigenvalue analysis of a calculation frame: the subspace iteration on the frame's assembled
// band system, the frequencies and mode shapes in the model's eigen modes and the result store,
// and the modal masses.
//
// Rules of SolveDynamicAnalysis:
// 1. It runs only inside the frame's system analysis (RunSystemAnalysis), which has numbered the
//    equations, assembled K with the diagonal rules and lumped the masses (m_System).
// 2. Every failure ends with an error that names its cause, and then every mode 1..P of the model
//    has status −1, frequency 0 and no stored shape: no half result reaches a later user.
// 3. Modes above a count that the upper bound lowered are failed modes too.
// 4. A mode that did not converge within the iterations is a warning; the results are kept, the
//    mode's status says so (MODE_STATUS_NOT_CONVERGED) and the dynamic analyses warn of it.
//    Eigenvalues that the Sturm check still finds missing after the solver's recoveries fail the
//    analysis: a list of modes with a gap would be read as the lowest ones.
// 5. The modal masses of a solution are summed from the shapes as they are stored, in the order
//    and from the values CalcModalMass reads back, so that the two give the same bits; on a
//    failure (or a store that refused a record) CalcModalMass makes them from the store.
// 6. Shapes: components below 1e-30 and those of held degrees of freedom are 0; each mode is
//    divided by its component of largest magnitude (the first met in node order and Ux..Rotz on a
//    tie), which becomes +1; a slave node takes its final master's shape moved rigidly.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/Displace.h"
#include "model/EigenMode.h"
#include "analysis/FrameStatic.h"
#include "analysis/SlaveLink.h"
#include "model/MemResBase.h"
#include "model/MemResCodes.h"
#include "analysis/SolverMessages.h"
#include "solver/SubspaceIteration.h"
#include "model/Mass.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MathConst.h"
#include "platform/Progress.h"
#include "platform/StringTable.h"

namespace {

const char* const kEigenError = "Error! Solving eigenmodes:\r\n";
// Components below this magnitude are rounding, stored as 0.
constexpr double kZeroComponent = 1e-30;

// The limits of the subspace iteration. VEXA_EIGEN_RECOVERIES (a whole number, 0 up to the
// default) lowers the number of recoveries of missing modes, so that a test can show what the
// first solution alone finds; this is the only place that reads it.
SubspaceLimits EigenLimits() {
    SubspaceLimits limits;
    if (const char* text = std::getenv("VEXA_EIGEN_RECOVERIES"); text && *text) {
        char* end = nullptr;
        const long rounds = std::strtol(text, &end, 10);
        if (end && *end == '\0' && rounds >= 0 && rounds < limits.recoveryRounds)
            limits.recoveryRounds = static_cast<int>(rounds);
    }
    return limits;
}

}  // namespace

void CFrame::EigenError(const std::string& text) {
    m_RunErrors += text;
    DisplayMessage(MSG_ERROR, 0, &text);
}

int CFrame::PrepareEigenModes() {
    CModel* model = m_Structure ? m_Structure->GetModelPtr(m_ModelNo) : nullptr;
    if (!model) return 0;
    const int count = model->GetNoOfModes();
    model->DeleteAllEigenModes();
    // Shapes of earlier modes of this model would stand beside the new frequencies, or beside a
    // failed mode: they go with the modes.
    if (m_MemResBase) m_MemResBase->DeleteEigenModeRes(0, m_StructureNo, m_ModelNo);
    for (int j = 1; j <= count; ++j) model->AddEigenMode(std::make_unique<CEigenMode>(j, m_ModelNo));
    return count < 0 ? 0 : count;
}

void CFrame::FailEigenModes(int first, int last) {
    CModel* model = m_Structure ? m_Structure->GetModelPtr(m_ModelNo) : nullptr;
    if (!model) return;
    for (int j = first; j <= last; ++j)
        if (CEigenMode* mode = model->GetEigenModePtr(j)) {
            mode->SetCalcStatus(-1);
            mode->SetEigenFreq(0.0);
        }
}

namespace {

using StaticSystem = CFrame::StaticSystem;

// The lumped masses of the equations. A held degree of freedom has no mode of its own: its mass
// stands on the support, and counted as a mass it would only make the iteration space larger than
// the modes the masses allow.
std::vector<double> FreeMasses(const StaticSystem& sys) {
    std::vector<double> mass = sys.mass;
    for (size_t i = 0; i < sys.equationNodes.size(); ++i) {
        const CNode* node = sys.nodeOfNumber.at(sys.equationNodes[i]);
        for (int d = 0; d < 6; ++d)
            if (node->GetFix(d) >= 1 && 6 * i + d < mass.size()) mass[6 * i + d] = 0.0;
    }
    return mass;
}

// The figures the message of the solution's outcome names.
SolverFacts EigenFacts(const SubspaceResult& res, const StaticSystem& sys) {
    auto nodeOf = [&](int equation) {
        const size_t entry = static_cast<size_t>(equation - 1) / 6;
        return entry < sys.equationNodes.size() ? sys.equationNodes[entry] : 0;
    };
    SolverFacts facts;
    switch (res.failure) {
    case SubspaceFailure::TooManyModes: facts.a = res.massEquations; break;
    case SubspaceFailure::ZeroPivot: facts.a = nodeOf(res.zeroPivot); break;
    case SubspaceFailure::ProjectedMass:
    case SubspaceFailure::Eigenvalue: facts.a = res.iterations; break;
    case SubspaceFailure::Jacobi:
        facts = {res.jacobi.sweeps, res.jacobi.j, res.jacobi.k, res.jacobi.check};
        break;
    case SubspaceFailure::MissingModes:
        facts = {res.sturm.missing, res.recoveries, 0, std::sqrt(res.sturm.shift) / vx::kTwoPi};
        break;
    case SubspaceFailure::ShiftZeroPivot: facts.a = nodeOf(res.sturm.zeroPivot); break;
    default: break;
    }
    return facts;
}

// Which equations of the equation nodes are held (fix code 1 or above): the same for every mode.
std::vector<bool> HeldEquations(const StaticSystem& sys) {
    std::vector<bool> held(6 * sys.equationNodes.size());
    for (size_t i = 0; i < sys.equationNodes.size(); ++i) {
        const CNode* node = sys.nodeOfNumber.at(sys.equationNodes[i]);
        for (int d = 0; d < 6; ++d) held[6 * i + d] = node->GetFix(d) >= 1;
    }
    return held;
}

// The shape of one eigenvector v (rule 6 above, slaves aside), into shape (one value per equation);
// held as HeldEquations gives it.
void NormalizedShape(const StaticSystem& sys, const std::vector<bool>& held, const double* v,
                     std::vector<double>* shape) {
    double largest = 0.0;
    for (size_t i = 0; i < sys.equationNodes.size(); ++i) {
        for (int d = 0; d < 6; ++d) {
            const size_t e = 6 * i + d;
            double c = std::fabs(v[e]) < kZeroComponent ? 0.0 : v[e];
            // The penalty leaves a held component of about 1e-16, which is no displacement.
            if (held[e]) c = 0.0;
            (*shape)[e] = c;
            if (std::fabs(c) > std::fabs(largest)) largest = c;
        }
    }
    // + 0.0 keeps a held component of a mode scaled by a negative component at +0.
    if (largest != 0.0)
        for (double& c : *shape) c = c / largest + 0.0;
}

// Where a stored shape comes from: a node's own equations (from `first`, 0-based), or a slave's
// final master moved rigidly. In the order the shapes are stored: a node met twice keeps the last.
struct ShapeSource {
    int node = 0;
    size_t first = 0;
    bool slave = false;
    SlaveLink link;
};

// Every node that gets a shape: the equation nodes, then every slave whose final master has
// equations, u(S) = u(M) + theta(M) x (S - M), theta(S) = theta(M).
std::vector<ShapeSource> ShapeSources(const StaticSystem& sys, const CNodeList& nodes) {
    std::vector<ShapeSource> sources;
    sources.reserve(sys.equationNodes.size());
    for (size_t i = 0; i < sys.equationNodes.size(); ++i) sources.push_back({sys.equationNodes[i], 6 * i, false, {}});
    for (const auto& s : nodes) {
        if (!s || s->GetState() != 1 || s->GetFix(0) >= 0) continue;
        SlaveLink link;
        if (!ResolveSlave(sys, s.get(), &link)) continue;  // refused by the element pass already
        auto row = sys.rowOfNode.find(link.master->GetNo());
        if (row == sys.rowOfNode.end()) continue;
        const int first = sys.table[static_cast<size_t>(row->second) * 6];
        if (first < 1) continue;
        sources.push_back({s->GetNo(), static_cast<size_t>(first - 1), true, link});
    }
    return sources;
}

// Stores the shape of mode `mode` at every node of `sources`, and keeps each node's six values in
// `kept` (six per source) for the modal masses. False when the store refused a record.
bool StoreEigenShape(CMemResBase* store, const std::vector<ShapeSource>& sources, int structureNo, int modelNo,
                     int mode, const std::vector<double>& shape, std::vector<double>* kept) {
    bool all = true;
    for (size_t i = 0; i < sources.size(); ++i) {
        const ShapeSource& src = sources[i];
        double* u = kept->data() + 6 * i;
        if (src.slave)
            SlaveMotion(src.link, &shape[src.first], u);
        else
            std::copy(&shape[src.first], &shape[src.first] + 6, u);
        CDisplace disp;
        disp.SetValues(src.node, 1, mode, u);
        if (!store->EigenModeDisplInBase(0, BASE_WRITE, structureNo, modelNo, mode, src.node, &disp)) all = false;
    }
    return all;
}

// The modal masses of one mode from the shapes just stored: the sum CFrame::CalcModalMass makes
// from the store, in the same order, from the same values, without reading them back. `at` gives
// for each end the index of its node's source, -1 for a node without a shape.
std::array<double, 6> ShapeModalMass(const std::vector<CFrame::EndMass>& ends, const std::vector<int>& at,
                                     const std::vector<double>& kept) {
    std::array<double, 6> g = {0, 0, 0, 0, 0, 0};
    for (size_t e = 0; e < ends.size(); ++e) {
        if (at[e] < 0) continue;
        const double* phi = kept.data() + 6 * static_cast<size_t>(at[e]);
        for (int k = 0; k < 6; ++k) g[k] += ends[e].m[k] * phi[k] * phi[k];
    }
    return g;
}

}  // namespace

int CFrame::SolveDynamicAnalysis(int modeCount, int equationCount, int, int, int blockCount, int blockSize,
                                 vx::CStaticText* status) {
    StaticSystem* sys = m_System;
    if (!sys || sys->solver.Equations() != equationCount || m_AnType != AN_EIGEN) {
        EigenError(std::string(kEigenError) +
                   "No assembled system: the eigenvalue analysis runs inside the system analysis.\r\n");
        FailEigenModes(1, modeCount);
        return 0;
    }
    if (status) status->SetWindowText("Calculating eigenfrequencies!");
    const int n = equationCount;
    const std::vector<double> mass = FreeMasses(*sys);
    const SubspaceResult res = SolveSubspace(&sys->solver, mass, modeCount, blockCount, blockSize, EigenLimits());

    m_EigenFigures = {res.q, res.iterations, res.solveSeconds, res.factorSeconds};
    int warned = 0;
    WarnPivots(*sys, res.negativePivots, &warned);
    m_RunErrors += SolverMessage(SolverKind::Eigen, static_cast<int>(res.failure), EigenFacts(res, *sys));
    // What the iteration reached is still worth a warning when a later step failed.
    for (int mode : res.notConverged)
        m_RunWarnings += SolverMessage(SolverKind::Eigen, static_cast<int>(EigenNote::NoConvergence),
                                       {res.iterations, mode});
    if (!res.Ok()) {
        FailEigenModes(1, modeCount);
        return 0;
    }

    CModel* model = m_Structure ? m_Structure->GetModelPtr(m_ModelNo) : nullptr;
    for (int j = 1; j <= res.wanted; ++j)
        if (CEigenMode* mode = model ? model->GetEigenModePtr(j) : nullptr)
            mode->SetEigenFreq(std::sqrt(res.lambda[static_cast<size_t>(j - 1)]) / vx::kTwoPi);
    // A mode kept from the last iteration says so, for the dynamic analyses that use it.
    for (int j : res.notConverged)
        if (CEigenMode* mode = model ? model->GetEigenModePtr(j) : nullptr)
            mode->SetCalcStatus(MODE_STATUS_NOT_CONVERGED);
    FailEigenModes(res.wanted + 1, modeCount);

    CMemResBase* store = m_MemResBase;
    if (!store) {
        CalcModalMass();
        return 1;
    }
    const std::vector<ShapeSource> sources = ShapeSources(*sys, m_Nodes);
    std::unordered_map<int, int> sourceOfNode;
    for (size_t i = 0; i < sources.size(); ++i) sourceOfNode[sources[i].node] = static_cast<int>(i);
    const std::vector<EndMass> ends = LumpedEndMasses();
    std::vector<int> at(ends.size(), -1);
    for (size_t e = 0; e < ends.size(); ++e)
        if (auto it = sourceOfNode.find(ends[e].node); it != sourceOfNode.end()) at[e] = it->second;
    std::vector<double> shape(static_cast<size_t>(n)), kept(6 * sources.size());
    std::vector<std::array<double, 6>> modal;
    bool stored = true;
    // Every mode stores the same nodes: each mode's block sized once, the pool mapped once.
    store->ExpectRecords(CMemResBase::kEigenModes, RES_CODE_LOADCASE, sources.size(),
                         static_cast<size_t>(std::max(res.wanted, 0)));
    const std::vector<bool> held = HeldEquations(*sys);
    for (int j = 0; j < res.wanted; ++j) {
        NormalizedShape(*sys, held, res.vectors.data() + static_cast<size_t>(j) * n, &shape);
        stored = StoreEigenShape(store, sources, m_StructureNo, m_ModelNo, j + 1, shape, &kept) && stored;
        modal.push_back(ShapeModalMass(ends, at, kept));
    }
    // A refused record leaves a node without a shape: the masses are then read from the store.
    if (!stored || !model) {
        CalcModalMass();
        return 1;
    }
    for (const auto& mode : *model->GetEigenModeList()) {
        if (!mode) continue;
        // A failed mode, and a mode without shapes, has no modal mass.
        const int no = mode->GetEigenModeNo();
        std::array<double, 6> g = {0, 0, 0, 0, 0, 0};
        if (mode->GetCalcStatus() != -1 && no >= 1 && no <= res.wanted) g = modal[static_cast<size_t>(no - 1)];
        mode->SetModalMass(g.data());
    }
    return 1;
}

std::vector<CFrame::EndMass> CFrame::LumpedEndMasses() const {
    std::vector<EndMass> ends;
    // The nodes by number, as GetNodePtr finds them (the first of a number), without a search of
    // the whole list per element end.
    std::unordered_map<int, const CNode*> nodeOfNumber;
    nodeOfNumber.reserve(m_Nodes.size());
    for (const auto& node : m_Nodes)
        if (node) nodeOfNumber.emplace(node->GetNo(), node.get());
    for (const auto& e : m_Elements) {
        if (!e || e->GetNo() < 1 || e->GetType() < 1) continue;
        double lumped[12] = {};
        for (const auto& ms : *e->GetMassList()) {
            double m[12];
            e->FixedEndMass(m_Structure, ms.get(), m, 2, m_AnType);
            for (int i = 0; i < 12; ++i) lumped[i] += m[i];
        }
        const int numbers[2] = {e->GetNodeNo1(), e->GetNodeNo2()};
        for (int end = 0; end < 2; ++end) {
            const auto found = nodeOfNumber.find(numbers[end]);
            if (found == nodeOfNumber.end()) continue;
            const CNode* node = found->second;
            EndMass x{numbers[end], {}};
            bool any = false;
            for (int k = 0; k < 6; ++k) {
                x.m[k] = node->GetFix(k) != 1 ? lumped[6 * end + k] : 0.0;
                any = any || x.m[k] != 0.0;
            }
            if (any) ends.push_back(x);
        }
    }
    return ends;
}

void CFrame::CalcSumMass(double* mx, double* my, double* mz, double* rx, double* ry, double* rz) {
    double sums[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    for (const auto& e : m_Elements) {
        if (!e || e->GetNo() < 1 || !e->GetNodeNo1Ptr() || !e->GetNodeNo2Ptr()) continue;
        e->MakeTransMatrix(m_Structure);
        if (e->GetType() <= 0) continue;
        for (const auto& ms : *e->GetMassList()) {
            if (!ms) continue;
            // A mass writes only the directions it acts in.
            double m[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
            ms->CalcMass(&m[0], &m[1], &m[2], &m[3], &m[4], &m[5], m_Structure);
            for (int i = 0; i < 6; ++i) sums[i] += m[i];
        }
    }
    double* out[6] = {mx, my, mz, rx, ry, rz};
    for (int i = 0; i < 6; ++i)
        if (out[i]) *out[i] = sums[i];
}

void CFrame::CalcModalMass() {
    CModel* model = m_Structure ? m_Structure->GetModelPtr(m_ModelNo) : nullptr;
    if (!model) return;
    const std::vector<EndMass> ends = LumpedEndMasses();
    for (const auto& mode : *model->GetEigenModeList()) {
        if (!mode) continue;
        double g[6] = {0, 0, 0, 0, 0, 0};
        if (mode->GetCalcStatus() != -1 && m_MemResBase)
            for (const EndMass& x : ends) {
                CDisplace phi;
                // A node without a stored shape contributes nothing.
                if (!m_MemResBase->EigenModeDisplInBase(0, BASE_GET, m_StructureNo, m_ModelNo, mode->GetEigenModeNo(),
                                                        x.node, &phi))
                    continue;
                for (int k = 0; k < 6; ++k) g[k] += x.m[k] * phi.GetDisp(k) * phi.GetDisp(k);
            }
        mode->SetModalMass(g);
    }
}
