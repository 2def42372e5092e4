// The static solution of a calculation frame up to the assembled band system: the run itself, the
// equation numbering, the element records with supports and rigid links, the load columns (or the
// lumped mass vector) and the band assembly.
//
// Invariants of one run (RunSystemAnalysis):
// 1. Every active ordinary node owns six consecutive equations, held ones included, in the present
//    node order (NumberEquations); a slave node owns none and its row holds its negative codes.
// 2. Element ends find their rows by node number, never by list position; a slave end resolves
//    through its whole chain to the final master, offsets taken to that master (ResolveSlave).
// 3. Every code of 1 or more holds its degree of freedom: 1e20 replaces the element's own diagonal
//    term (MakeElementMatrix); the assembled diagonal is limited back to 1e20 (AddStiffness).
// 4. One diagonal rule for every equation: |d| < 1e-20 becomes 1e20, d > 1.01e20 becomes 1e20; a
//    negative diagonal stays and the factorisation warns about it.
// 5. Each element's matrix is built once per run (the element's cached matrix) and stored once as a
//    record; the assembly reads the records, never the elements.
// 6. The run statistics are written whatever the outcome, and the node list is back in node-number
//    order when the run returns.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/Analysis.h"
#include "model/AnalysisSetup.h"
#include "model/Element.h"
#include "analysis/FrameStatic.h"
#include "analysis/SlaveLink.h"
#include "model/MemResBase.h"
#include "solver/SubspaceIteration.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Mass.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MemoryBudget.h"
#include "platform/Progress.h"

namespace {

// Seconds since `since`, and `since` moved to now: one lap of the phase clock.
double Lap(std::chrono::steady_clock::time_point* since) {
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - *since).count();
    *since = now;
    return seconds;
}

std::string ElementNodeText(int element, int node) {
    return vx::Format("%s%i%s%i%s", "Element no. ", element, " , node no. ", node, " , has no equations.");
}

// The record of an element without a slaved end: the upper triangle of its cached matrix (the only
// part of it ever read), row by row, held diagonals replaced.
void WriteTwoNodeRecord(const vx::beam::Matrix12& k, const bool held[12], double* upper) {
    for (int i = 0; i < 12; ++i) {
        upper[0] = held[i] ? kSupportStiffness : k[i][i];
        for (int j = i + 1; j < 12; ++j) upper[j - i] = k[i][j];
        upper += 12 - i;
    }
}

// Empties what one run of the system records: statistics, phase times, error and warning texts.
template <size_t StatCount, size_t PhaseCount>
void ResetRunRecord(int (&stats)[StatCount], double (&seconds)[PhaseCount], std::string* errors,
                    std::string* warnings) {
    for (int& v : stats) v = 0;
    for (double& t : seconds) t = 0.0;
    errors->clear();
    warnings->clear();
}

// An eigenvalue run that asks for no mode: the error, shown and kept among the run's errors; 0.
int RefuseNoModes(const CFrame& frame, std::string* runErrors) {
    const std::string text = "Error! Solving eigenmodes:\r\nNo eigenmode is requested.\r\n";
    *runErrors += text;
    frame.DisplayMessage(MSG_ERROR, 0, &text);
    return 0;
}

// Counts the load columns of the band (every load case but an active external one) and the
// columns the frame's own loads fill (every load case that is not external).
void CountLoadColumns(const CLoadcaseList& loadcases, CFrame::StaticSystem* sys) {
    for (const auto& lc : loadcases) {
        if (!lc) continue;
        if (!(lc->GetExternal() && lc->GetActive())) ++sys->loadColumns;
        if (!lc->GetExternal()) ++sys->filledColumns;
    }
}

}  // namespace

BandMemory AllocateBand(CFrame::StaticSystem* sys, bool eigen, int modeCount) {
    const int n = sys->equations;
    const int w = std::max(sys->bandWidth, 1);
    if (!eigen) return sys->solver.Allocate(n, w, sys->loadColumns);
    // The subspace iteration keeps an unfactored copy of the band and three blocks of q
    // vectors besides the solver's own storage.
    const int q = std::min(SubspaceSize(modeCount), n);
    const std::uint64_t bytes = CBandSolver::SolutionBytes(n, w, w + 3 * q);
    return bytes == 0                      ? BandMemory::BadSize
           : bytes > vx::GetMemoryBudget() ? BandMemory::OverBudget
                                           : sys->solver.Allocate(n, w, 0);
}

void SetSystemStatistics(int* stats, const CFrame::StaticSystem& sys, int blockCount, int blockSize) {
    stats[0] = sys.equations;
    stats[1] = sys.bandWidth;
    stats[2] = blockCount;
    stats[3] = blockSize;
    stats[4] = sys.loadColumns;
}

void KeepRunStatistics(CStructure* structure, int analysisNo, const int* stats) {
    if (!structure) return;
    if (CAnalysis* a = structure->GetAnalysisPtr(analysisNo))
        a->SetRunStatistics(stats);
    else
        structure->SetRunStatistics(stats);
}

namespace {

// The first equation of each end of a record of two ordinary ends on two nodes, six consecutive
// equations each (end 1 in a, end 2 in b); false for any other record: a slaved end, an end
// without equations, both ends on one node.
bool TwoNodeRecord(const CElementRecords::Record& rec, int* a, int* b) {
    if (rec.order != 12) return false;
    const int* eq = rec.equations;
    for (int d = 0; d < 6; ++d)
        if (eq[d] != eq[0] + d || eq[6 + d] != eq[6] + d) return false;
    if (eq[0] < 1 || eq[6] < 1 || std::abs(eq[6] - eq[0]) < 6) return false;
    *a = eq[0];
    *b = eq[6];
    return true;
}

// Adds a record of two ordinary ends (TwoNodeRecord) whose entries all lie in the band: every
// entry of its upper triangle m (row by row) to its one place in the band, row by row of the band.
// Each place takes one value of the record, as the general loop adds it.
void AddTwoNodeRecord(const double* m, int a, int b, CBandSolver* s) {
    // Row i of the upper triangle starts after the rows above it.
    auto at = [](int i, int j) { return 12 * i - i * (i - 1) / 2 + (j - i); };
    for (int i = 0; i < 6; ++i) {
        double* row = s->Row(a - 1 + i);
        for (int j = i; j < 6; ++j) row[j - i] += m[at(i, j)];
        // End 2 further on: its columns continue row i of end 1.
        if (b > a)
            for (int j = 6; j < 12; ++j) row[(b - a) + (j - 6) - i] += m[at(i, j)];
    }
    for (int j = 6; j < 12; ++j) {
        double* row = s->Row(b - 1 + (j - 6));
        for (int l = j; l < 12; ++l) row[l - j] += m[at(j, l)];
        // End 1 further on: the column of end 2's degree of freedom j is its row in the band.
        if (a > b)
            for (int i = 0; i < 6; ++i) row[(a - b) - (j - 6) + i] += m[at(i, j)];
    }
}

// Asks for the band places of a record of two ordinary ends (AddTwoNodeRecord, the same band
// width condition) ahead of its addition: the assembly meets most of them for the first time, out
// of the cache. Each run of a row is at most six values long.
void PrefetchTwoNodeRecord(int a, int b, CBandSolver* s) {
    const int lo = std::min(a, b), gap = std::abs(b - a);
    for (int i = 0; i < 6; ++i) {
        const double* lower = s->Row(lo - 1 + i);
        const double* higher = s->Row(lo - 1 + gap + i);
        __builtin_prefetch(lower, 1);
        __builtin_prefetch(lower + 5 - i, 1);
        __builtin_prefetch(lower + gap - i, 1);
        __builtin_prefetch(lower + gap - i + 5, 1);
        __builtin_prefetch(higher, 1);
        __builtin_prefetch(higher + 5 - i, 1);
    }
}

}  // namespace

void CountActive(const CNodeList& nodes, const CElementList& elements, int* activeNodes, int* countedElements) {
    int active = 0, counted = 0;
    for (const auto& n : nodes)
        if (n && n->GetState() == 1) ++active;
    for (const auto& e : elements)
        if (e && e->GetType() >= 1 && e->GetNo() >= 1) ++counted;
    *activeNodes = active;
    *countedElements = counted;
}

CMemResBase* CFrame::TargetStore() const { return m_AnType == AN_TRAFFIC ? m_TrafResBase.get() : m_MemResBase; }

void CFrame::GetLastRunStatistics(int stats[10]) const {
    for (int i = 0; i < 10; ++i) stats[i] = m_RunStats[i];
}

double CFrame::GetLastRunSeconds(int phase) const {
    return phase >= 0 && phase < kRunPhaseCount ? m_RunSeconds[phase] : 0.0;
}

int CFrame::AssembleBand(std::vector<double>* band, int* equations, int* bandWidth) {
    if (!band || !equations || !bandWidth) return 0;
    band->clear();
    *equations = *bandWidth = 0;
    if (m_Elements.empty() || m_Nodes.empty()) {
        DisplayMessage(MSG_ERROR, 41008, nullptr);
        return 0;
    }
    FindOptimalNodeSort(1);
    StaticSystem sys;
    int ok = NumberEquations(&sys) && MakeElementMatrix(&sys);
    if (ok) {
        const BandMemory outcome = sys.solver.Allocate(sys.equations, std::max(sys.bandWidth, 1), 0);
        if (outcome != BandMemory::Ok) {
            DisplayMessage(MSG_ERROR, BandMemoryMessage(outcome), nullptr);
            ok = 0;
        }
    }
    if (ok) ok = AddStiffness(&sys);
    if (ok) {
        *equations = sys.solver.Equations();
        *bandWidth = sys.solver.BandWidth();
        const double* b = sys.solver.Band();
        band->assign(b, b + static_cast<size_t>(*equations) * static_cast<size_t>(*bandWidth));
    }
    FindOptimalNodeSort(0);
    return ok ? 1 : 0;
}

void CElementRecords::Seal() {
    m_Read.resize(m_Records.size());
    for (size_t k = 0; k < m_Records.size(); ++k) m_Read[k] = k;
    // Element numbers are unique in a model; should one come twice, every place it was written
    // reads its last record. Numbers rising through the pass, as a list in number order gives them,
    // cannot repeat.
    bool rising = true;
    for (size_t k = 0; k + 1 < m_Records.size() && rising; ++k)
        rising = m_Records[k].element < m_Records[k + 1].element;
    if (rising) return;
    std::vector<std::pair<int, size_t>> byNumber(m_Records.size());
    for (size_t k = 0; k < m_Records.size(); ++k) byNumber[k] = {m_Records[k].element, k};
    std::sort(byNumber.begin(), byNumber.end());
    for (size_t k = 0; k + 1 < byNumber.size(); ++k) {
        if (byNumber[k].first != byNumber[k + 1].first) continue;
        size_t last = k + 1;
        while (last + 1 < byNumber.size() && byNumber[last + 1].first == byNumber[k].first) ++last;
        for (size_t d = k; d <= last; ++d) m_Read[byNumber[d].second] = byNumber[last].second;
        k = last;
    }
}

int CFrame::NumberEquations(StaticSystem* sys) const {
    sys->nodeOfNumber.clear();
    sys->rowOfNode.clear();
    // The first node of each number, or the first active one when the first is not active.
    for (const auto& n : m_Nodes) {
        if (!n) continue;
        auto [it, added] = sys->nodeOfNumber.emplace(n->GetNo(), n.get());
        if (!added && it->second->GetState() != 1 && n->GetState() == 1) it->second = n.get();
    }
    PrepareSystemInput(&sys->table, &sys->equations);
    int row = 0;
    sys->equationNodes.clear();
    for (const auto& n : m_Nodes) {
        if (!n || n->GetState() != 1) continue;
        // Only the first active node of a number gets elements; a node of a taken number stays
        // unreached and is held by the assembly's diagonal rule.
        if (sys->nodeOfNumber.at(n->GetNo()) == n.get()) sys->rowOfNode.emplace(n->GetNo(), row);
        if (sys->table[static_cast<size_t>(row) * 6] > 0) sys->equationNodes.push_back(n->GetNo());
        ++row;
    }
    sys->kind.assign(static_cast<size_t>(sys->equations), 0);
    for (int e = 0; e < sys->equations; ++e) sys->kind[static_cast<size_t>(e)] = e % 6 + 1;
    return 1;
}

int CFrame::MakeElementMatrix(StaticSystem* sys) const {
    sys->bandWidth = 0;
    sys->records.Clear();
    int geometric = 0;
    if (m_AnType == AN_EULER_BUCKLING || m_AnType == AN_LATERAL_BUCKLING) {
        geometric = 1;
    } else if (m_Structure) {
        if (CAnalysis* a = m_Structure->GetAnalysisPtr(m_AnalysisNo))
            if (CAnalysisSetup* setup = m_Structure->GetAnalysisSetupPtr(a->GetAnSetupNo()))
                geometric = setup->GetIncludeAxial();
    }
    if (m_Elements.empty()) return 0;
    // Most elements are beams of two ordinary ends: twelve equations.
    sys->records.Reserve(m_Elements.size(), 12);
    double K[24][24];
    // The elements are visited once each, mostly out of the cache: each asks for the memory of
    // the one two places on while it is worked on.
    constexpr size_t kPrefetchAhead = 2;
    for (size_t at = 0; at < m_Elements.size(); ++at) {
        if (at + kPrefetchAhead < m_Elements.size() && m_Elements[at + kPrefetchAhead])
            m_Elements[at + kPrefetchAhead]->PrefetchForUpdate();
        const auto& e = m_Elements[at];
        if (!e || e->GetNo() < 1 || e->GetType() < 1) continue;
        const vx::beam::Matrix12* k = e->GetStiffMatrix();
        if (!k) {
            std::string why;
            if (!e->Update(m_Structure, m_AnType, geometric, &why) || !(k = e->GetStiffMatrix())) {
                const std::string text = vx::Format("%s%i%s%s", "Element no. ", e->GetNo(),
                                                    " , no stiffness matrix: ", why.c_str());
                DisplayMessage(MSG_ERROR, 0, &text);
                return 0;
            }
        }
        ElementMap map;
        int badNode = 0;
        if (!MapElement(*sys, *e, &map, &badNode)) {
            const std::string text = ElementNodeText(e->GetNo(), badNode);
            DisplayMessage(MSG_ERROR, 0, &text);
            return 0;
        }
        const CNode* ends[2] = {sys->nodeOfNumber.at(e->GetNodeNo1()), sys->nodeOfNumber.at(e->GetNodeNo2())};
        bool held[12];
        for (int end = 0; end < 2; ++end)
            for (int d = 0; d < 6; ++d) held[6 * end + d] = ends[end]->GetFix(d) >= 1;
        int lo = 0, hi = 0;
        for (int i = 0; i < map.order; ++i) {
            if (map.eq[i] < 1) continue;
            lo = lo ? std::min(lo, map.eq[i]) : map.eq[i];
            hi = std::max(hi, map.eq[i]);
        }
        if (hi) sys->bandWidth = std::max(sys->bandWidth, hi - lo + 1);
        if (map.order == 12) {
            WriteTwoNodeRecord(*k, held, sys->records.Append(e->GetNo(), map.order, map.eq));
            continue;
        }
        // A slaved end: the element is mapped again carrying its whole matrix, which the added rows
        // are made from; the holds go on its own twelve diagonals after that, so that the added
        // rows carry the element's stiffness. Only the first `order` rows and columns are read:
        // the element's twelve, and each slaved end's two added ones written whole by MapElement.
        for (int i = 0; i < 12; ++i)
            for (int j = i; j < 12; ++j) K[i][j] = K[j][i] = (*k)[i][j];
        map.K = K;
        if (!MapElement(*sys, *e, &map, &badNode)) {
            const std::string text = ElementNodeText(e->GetNo(), badNode);
            DisplayMessage(MSG_ERROR, 0, &text);
            return 0;
        }
        for (int i = 0; i < 12; ++i)
            if (held[i]) K[i][i] = kSupportStiffness;
        double* upper = sys->records.Append(e->GetNo(), map.order, map.eq);
        for (int i = 0; i < map.order; ++i)
            for (int j = i; j < map.order; ++j) *upper++ = K[i][j];
    }
    sys->records.Seal();
    return 1;
}

namespace {

// The warning of a load case whose static wind loads stand on elements without a wind area
// (WINDFACT), "" when none does: the wind pushes on the wind areas alone.
std::string WindLoadsWithoutArea(CLoadcase& lc) {
    int windLoads = 0, bare = 0, firstBare = 0;
    for (const auto& load : *lc.GetLoadList()) {
        const CElement* e = load ? load->GetElement() : nullptr;
        const int type = load ? load->GetType() : 0;
        if (!e || e->GetType() < 1 || e->GetNo() < 1 ||
            (type != LOAD_WIND && type != LOAD_WIND_MEAN && type != LOAD_WIND_PEAK))
            continue;
        ++windLoads;
        double areas[2][5];
        e->CalcWindArea(areas);
        bool any = false;
        for (const auto& row : areas)
            for (double a : row) any = any || a != 0.0;
        if (!any && bare++ == 0) firstBare = e->GetNo();
    }
    if (bare == 0) return "";
    return vx::Format("Load case %i: %i of its %i static wind loads stand on elements without a wind area (WINDFACT), "
                      "the first on element no. %i, and push on nothing there. Give those elements their wind areas "
                      "by WINDFACT.\r\n",
                      lc.GetLoadcaseNo(), bare, windLoads, firstBare);
}

}  // namespace

int CFrame::MakeLoadMatrix(StaticSystem* sys) {
    if (m_Loadcases.empty()) return 0;
    int failed = 0;
    int column = 0;
    m_AppliedResultants.clear();
    m_Equilibrium.clear();
    // The nodes of the equations, looked up once for every load case's resultant. A node without
    // load adds only zeros to every sum of a resultant (and zeros cannot turn a sum that starts at
    // +0 into -0), as long as its coordinates are finite: such a node is passed over.
    struct EquationNode {
        const CNode* node;
        bool finite;
    };
    std::vector<EquationNode> equationNodes;
    if (m_AnType == AN_STATIC) {
        equationNodes.reserve(sys->equationNodes.size());
        for (int no : sys->equationNodes) {
            const CNode* n = sys->nodeOfNumber.at(no);
            equationNodes.push_back(
                {n, std::isfinite(n->GetX()) && std::isfinite(n->GetY()) && std::isfinite(n->GetZ())});
        }
    }
    for (const auto& lc : m_Loadcases) {
        if (!lc || lc->GetExternal()) continue;
        double sums[6] = {0, 0, 0, 0, 0, 0};
        double* col = sys->solver.LoadColumn(column);
        for (const auto& load : *lc->GetLoadList()) {
            CElement* e = load ? load->GetElement() : nullptr;
            if (!e || e->GetType() < 1 || e->GetNo() < 1) continue;
            double F[24] = {};
            if (!e->FixedEndForces(m_Structure, load.get(), F, -1000.0, 2, m_AnType)) {
                const std::string text =
                    vx::Format("%s%i%s%i%s%i%s", "Load case ", lc->GetLoadcaseNo(), " , element no. ", e->GetNo(),
                               " , load type ", load->GetType(), " : fixed-end forces cannot be evaluated.");
                DisplayMessage(MSG_ERROR, 0, &text);
                ++failed;
                continue;
            }
            ElementMap map;
            map.load = F;
            int badNode = 0;
            if (!MapElement(*sys, *e, &map, &badNode)) {
                ++failed;
                continue;
            }
            for (int i = 0; i < map.order; ++i) {
                const int eq = map.eq[i];
                if (eq < 1) continue;
                col[eq - 1] += F[i];
                sums[sys->kind[static_cast<size_t>(eq - 1)] - 1] -= F[i];
            }
        }
        // The loads as the equations hold them, moved to their nodes' equations by any rigid link
        // or eccentricity: what the supports must carry.
        if (m_AnType == AN_STATIC) {
            Resultant applied;
            applied.loadcase = lc->GetLoadcaseNo();
            for (size_t i = 0; i < equationNodes.size(); ++i) {
                const double* f = col + 6 * i;
                if (equationNodes[i].finite && f[0] == 0.0 && f[1] == 0.0 && f[2] == 0.0 && f[3] == 0.0 &&
                    f[4] == 0.0 && f[5] == 0.0)
                    continue;
                applied.Add(*equationNodes[i].node, f);
            }
            // A static case's moment sums are its loads' moments about the origin, so that they
            // balance the reactions' (CalcReactionForces); the column holds the fixed-end forces,
            // the loads with their sign reversed.
            for (int d = 3; d < 6; ++d) sums[d] = -applied.sum[d] + 0.0;
            m_AppliedResultants.push_back(applied);
        }
        lc->SetSumAppForces(sums);
        if (const std::string bare = WindLoadsWithoutArea(*lc); !bare.empty()) DisplayMessage(MSG_WARNING, 0, &bare);
        ++column;
    }
    return failed ? 0 : 1;
}

int CFrame::MakeMassMatrix(StaticSystem* sys, std::vector<double>* mass) {
    mass->assign(static_cast<size_t>(sys->equations), 0.0);
    for (const auto& e : m_Elements) {
        if (!e || e->GetType() < 1 || e->GetNo() < 1) continue;
        for (const auto& ms : *e->GetMassList()) {
            double m[24] = {};
            e->FixedEndMass(m_Structure, ms.get(), m, 2, m_AnType);
            ElementMap map;
            map.mass = m;
            int badNode = 0;
            // The element pass has mapped every element already; one that fails here was refused.
            if (!MapElement(*sys, *e, &map, &badNode)) return 0;
            for (int i = 0; i < map.order; ++i)
                if (map.eq[i] >= 1) (*mass)[static_cast<size_t>(map.eq[i] - 1)] += m[i];
        }
    }
    return 1;
}

int CFrame::AddStiffness(StaticSystem* sys) const {
    CBandSolver& s = sys->solver;
    const int W = s.BandWidth();
    constexpr size_t kPrefetchAhead = 2;
    for (size_t k = 0; k < sys->records.Count(); ++k) {
        const CElementRecords::Record& rec = sys->records.At(k);
        const double* matrix = sys->records.Matrix(rec);
        // The band places of the record two on are asked for while this one is added.
        int aheadA = 0, aheadB = 0;
        if (k + kPrefetchAhead < sys->records.Count() &&
            TwoNodeRecord(sys->records.At(k + kPrefetchAhead), &aheadA, &aheadB) && std::abs(aheadB - aheadA) + 5 < W)
            PrefetchTwoNodeRecord(aheadA, aheadB, &s);
        int a = 0, b = 0;
        if (TwoNodeRecord(rec, &a, &b) && std::abs(b - a) + 5 < W) {
            AddTwoNodeRecord(matrix, a, b, &s);
            continue;
        }
        // Row i of the upper triangle starts after the rows above it.
        int start = 0;
        for (int i = 0; i < rec.order; start += rec.order - i, ++i) {
            const int ei = rec.equations[i];
            if (ei < 1) continue;
            for (int j = 0; j < rec.order; ++j) {
                const int ej = rec.equations[j];
                if (ej < ei) continue;
                const double v = j >= i ? matrix[start + (j - i)] : matrix[(j * rec.order - j * (j - 1) / 2) + (i - j)];
                if (ej - ei >= W) continue;  // cannot happen: the band width covers every record
                s.Row(ei - 1)[ej - ei] += v;
            }
        }
    }
    int nonZero = 0;
    sys->assembledDiagonal.resize(static_cast<size_t>(sys->equations));
    sys->diagonal.resize(static_cast<size_t>(sys->equations));
    for (int i = 0; i < sys->equations; ++i) {
        double& d = s.Row(i)[0];
        sys->assembledDiagonal[static_cast<size_t>(i)] = d;
        if (std::fabs(d) > 1e-20) ++nonZero;
        if (std::fabs(d) < 1e-20) d = kSupportStiffness;
        else if (d > 1.01e20) d = kSupportStiffness;
        sys->diagonal[static_cast<size_t>(i)] = d;
    }
    if (nonZero == 0) {
        DisplayMessage(MSG_ERROR, 41006, nullptr);
        return 0;
    }
    return 1;
}

int CFrame::HasSystemToSolve(bool loads, int* countedElements) const {
    if (loads && (m_Loadcases.empty() || m_Elements.empty() || m_Nodes.empty())) {
        DisplayMessage(MSG_ERROR, 41008, nullptr);
        return 0;
    }
    int active = 0, counted = 0;
    CountActive(m_Nodes, m_Elements, &active, &counted);
    if (countedElements) *countedElements = counted;
    if (active < 1 || counted < 1) {
        DisplayMessage(MSG_INFO, 40306, nullptr);
        return 0;
    }
    return 1;
}

int CFrame::RunSystemAnalysis(vx::CStaticText* status) {
    ResetRunRecord(m_RunStats, m_RunSeconds, &m_RunErrors, &m_RunWarnings);
    if (m_AnType < AN_STATIC || m_AnType > AN_EIGEN) return NotAvailableYet("This analysis type's system solution");
    int counted = 0;
    if (!HasSystemToSolve(m_AnType != AN_EIGEN, &counted)) return 0;
    // The frame owns the traffic store; the traffic evaluation reads and releases it.
    if (m_AnType == AN_TRAFFIC && !m_TrafResBase) MakeTrafResBase();

    if (status) status->SetWindowText("Optimizing band width!");
    FindOptimalNodeSort(1);
    if (status) status->SetWindowText("Band width optimization completed!");

    StaticSystem sys;
    auto clock = std::chrono::steady_clock::now();
    int modeCount = 0;
    int ok = NumberEquations(&sys);
    m_RunSeconds[kRunNumbering] = Lap(&clock);
    if (ok) ok = MakeElementMatrix(&sys);
    m_RunSeconds[kRunElementPass] = Lap(&clock);
    // Six per active node that is not a slave: the equations really solved.
    const int n = sys.equations;
    if (ok) {
        CountLoadColumns(m_Loadcases, &sys);
        if (m_AnType == AN_EIGEN) {
            modeCount = PrepareEigenModes();
            sys.loadColumns = modeCount;
        }
        if (m_AnType != AN_EIGEN && sys.filledColumns == 0) {
            // Nothing to solve for: no load case that is not external.
            DisplayMessage(MSG_ERROR, 41008, nullptr);
            ok = 0;
        }
    }
    if (ok && m_AnType == AN_EIGEN && modeCount < 1) ok = RefuseNoModes(*this, &m_RunErrors);
    if (ok) {
        const BandMemory outcome = AllocateBand(&sys, m_AnType == AN_EIGEN, modeCount);
        if (outcome != BandMemory::Ok) {
            DisplayMessage(MSG_ERROR, BandMemoryMessage(outcome), nullptr);
            ok = 0;
        }
    }
    // An eigenvalue frame's equations are cut into two blocks of (n + 1) / 2 rows for the
    // starting vectors; the statistics say so.
    const int blockCount = m_AnType == AN_EIGEN ? 2 : 1;
    const int blockSize = m_AnType == AN_EIGEN ? (n + 1) / 2 : n;
    if (ok) SetSystemStatistics(m_RunStats, sys, blockCount, blockSize);
    if (ok && m_AnType == AN_EIGEN) {
        ok = MakeMassMatrix(&sys, &sys.mass);
        if (ok) ok = AddStiffness(&sys);
        if (ok) {
            m_System = &sys;
            ok = SolveDynamicAnalysis(modeCount, n, counted, sys.bandWidth, blockCount, blockSize, status);
            m_System = nullptr;
        } else {
            FailEigenModes(1, modeCount);
        }
        // A solution sets the modal masses as it stores the shapes; a failed one leaves them here.
        if (!ok) CalcModalMass();
    } else if (ok) {
        Lap(&clock);
        ok = MakeLoadMatrix(&sys);
        m_RunSeconds[kRunLoadVectors] = Lap(&clock);
        if (ok) ok = AddStiffness(&sys);
        m_RunSeconds[kRunAssembly] = Lap(&clock);
        if (ok) ok = SolveEquations(&sys, status);
    }
    KeepRunStatistics(m_Structure, m_AnalysisNo, m_RunStats);
    FindOptimalNodeSort(0);
    return ok ? 1 : 0;
}
