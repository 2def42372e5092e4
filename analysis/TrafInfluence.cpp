// The unit-load results of a traffic line from the flexibility of the frame (CTrafInfluence,
// analysis/TrafUnitResults.h), and the traffic branch that evaluates a traffic load with them
// (CFrame::EvaluateTrafLoadByInfluence).
//
//  1. PrepareTrafficSystem: the nodes ordered for the band, the equations numbered, the element
//     records with supports and rigid links, the band assembled and factored once, with the
//     messages of the static solution; the node order is restored at once (the numbering keeps
//     what it needs by node number).
//  2. LoadTerms: the load column of every unit load case, kept by its terms (equation, value):
//     what MakeLoadMatrix adds to the case's column, a dozen terms or so.
//  3. Section, in element order: the displacements of the element's end nodes under every unit
//     load case (NodeRows: u = -x, x_j = Σ b[i] z_j[i] over the case's terms, z_j the solution for
//     a unit load on equation j; a slave node moves with its master), its node-1 end forces as the
//     section pass of the static solution makes them (CalcEndForces where the case loads the
//     element, BCalcEndForces where it does not), and its section forces (SectionForce,
//     OwnSectionForce). The unit solutions are made for the nodes of a batch of elements ahead at
//     once (Solve) and dropped when the next batch is made.
//  4. Reactions, per support node in node order: 1e20 times the displacement of each held
//     freedom, as CalcReactionForces stores them.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/Frame.h"
#include "analysis/FrameStatic.h"
#include "analysis/SectionForces.h"
#include "analysis/SlaveLink.h"
#include "analysis/TrafUnitResults.h"
#include "analysis/TrafWork.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Node.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/Progress.h"

namespace {

// The unit solutions of one batch take about this much memory (bytes): enough columns for a
// hundred nodes of a large deck, few enough to stay small beside the model.
constexpr std::size_t kSolutionBytes = std::size_t{32} << 20;

// Where a node's six displacements come from: its own equations, its final master's (a slave,
// moved rigidly with it by `link`), or none (a node without a row: zero, as the store reads a
// displacement it does not hold).
struct NodeSource {
    int eq[6] = {};  // equations from 1; 0: none
    bool slave = false;
    SlaveLink link;
};

}  // namespace

class CTrafInfluence : public CTrafUnitResults {
public:
    CTrafInfluence(CFrame& frame, CStructure* structure, int anType, CFrame::StaticSystem& sys)
        : m_Frame(frame), m_Structure(structure), m_AnType(anType), m_Sys(sys) {}

    // The unit load cases' terms, the elements with design sections and the support nodes. False
    // with the reason when a load cannot be put on its element.
    bool Build(std::string* why);

    std::string Section(int e, int index, double xOverL, int node, CTrafWork& work) override;
    const std::vector<int>& SupportNodes() const override { return m_Supports; }
    std::string Reactions(int node, CTrafWork& work) override;

    // Processor seconds spent solving for unit loads on equations.
    double SolveSeconds() const { return m_SolveSeconds; }

private:
    struct Case {
        int row = 0;  // the unit load case's number: its row of the work
        CLoadcase* lc = nullptr;
        std::size_t first = 0, last = 0;  // its terms
        std::vector<int> elements;        // the elements its loads stand on
    };
    struct Rows {
        int node = 0;
        long long used = 0;     // when it was last asked for
        std::vector<double> u;  // (N + 1) x 6, by row
    };

    NodeSource SourceOf(int node) const;
    // A support node and the other nodes of the springs that act at it.
    std::vector<int> SpringNodes(int node) const {
        std::vector<int> nodes{node};
        if (auto it = m_Springs.find(node); it != m_Springs.end())
            for (const CElement* e : it->second)
                if (std::find(nodes.begin(), nodes.end(), e->GetNodeNo2()) == nodes.end())
                    nodes.push_back(e->GetNodeNo2());
        return nodes;
    }
    bool Loads(const Case& c, int element) const {
        return std::find(c.elements.begin(), c.elements.end(), element) != c.elements.end();
    }
    // Makes the unit solutions of the nodes of `nodes` (their sources' equations) at once.
    void Solve(const std::vector<int>& nodes);
    // The displacement rows of a node, from the unit solutions made for it (kept for the last few
    // nodes asked for: an element shares a node with the one before it).
    const std::vector<double>& NodeRows(int node);
    // The batch of elements with design sections from position p of the element sequence.
    void SolveBatchFrom(std::size_t p);
    // The node-1 end forces of element e under every unit load case.
    void EndForces(CElement& e);

    CFrame& m_Frame;
    CStructure* m_Structure;
    int m_AnType;
    CFrame::StaticSystem& m_Sys;
    int m_N = 0;  // the largest row
    std::vector<Case> m_Cases;
    std::vector<int> m_TermEq;  // from 0
    std::vector<double> m_TermValue;
    // The elements the evaluation visits, in its order, with the nodes their results read.
    std::vector<CElement*> m_Sequence;
    std::vector<std::vector<int>> m_SequenceNodes;
    std::unordered_map<const CElement*, std::size_t> m_Place;
    // The sequence positions whose nodes the solutions held cover, or the support nodes.
    std::size_t m_BatchStart = 0, m_BatchEnd = 0;
    std::vector<int> m_Batch;
    std::vector<int> m_Supports;
    std::unordered_map<int, std::vector<CElement*>> m_Springs;  // by the node they act at
    // The unit solutions held: column k of n values is the solution for a unit load on the
    // equation m_Columns[k].
    std::vector<double> m_Z;
    std::unordered_map<int, std::size_t> m_ColumnOf;
    std::vector<Rows> m_Kept;  // a few slots, reused oldest first
    long long m_Uses = 0;
    const CElement* m_ForcesOf = nullptr;
    std::vector<double> m_P;  // (N + 1) x 6 end forces of m_ForcesOf
    double m_SolveSeconds = 0.0;
};

bool CTrafInfluence::Build(std::string* why) {
    const CLoadcaseList& cases = *m_Frame.GetLoadcaseList();
    m_Cases.reserve(cases.size());
    for (const auto& lc : cases) {
        if (!lc || lc->GetExternal()) continue;
        Case c;
        c.row = lc->GetLoadcaseNo();
        c.lc = lc.get();
        c.first = m_TermEq.size();
        for (const auto& load : *lc->GetLoadList()) {
            CElement* el = load ? load->GetElement() : nullptr;
            if (!el || el->GetType() < 1 || el->GetNo() < 1) continue;
            c.elements.push_back(el->GetNo());
            double F[24] = {};
            if (!el->FixedEndForces(m_Structure, load.get(), F, -1000.0, 2, m_AnType)) {
                *why = vx::Format("%s%i%s%i%s%i%s", "Load case ", c.row, " , element no. ", el->GetNo(),
                                  " , load type ", load->GetType(), " : fixed-end forces cannot be evaluated.");
                return false;
            }
            ElementMap map;
            map.load = F;
            int badNode = 0;
            if (!MapElement(m_Sys, *el, &map, &badNode)) {
                *why = vx::Format("%s%i%s%i%s", "Element no. ", el->GetNo(), " , node no. ", badNode,
                                  " , has no equations.");
                return false;
            }
            // Terms on one equation add up as the load column adds them.
            for (int i = 0; i < map.order; ++i) {
                if (map.eq[i] < 1 || F[i] == 0.0) continue;
                const int eq = map.eq[i] - 1;
                bool merged = false;
                for (std::size_t t = c.first; t < m_TermEq.size() && !merged; ++t)
                    if (m_TermEq[t] == eq) {
                        m_TermValue[t] += F[i];
                        merged = true;
                    }
                if (merged) continue;
                m_TermEq.push_back(eq);
                m_TermValue.push_back(F[i]);
            }
        }
        c.last = m_TermEq.size();
        m_N = std::max(m_N, c.row);
        m_Cases.push_back(std::move(c));
    }
    for (const auto& e : *m_Frame.GetElementList()) {
        if (!e || e->GetNo() < 1 || e->GetSectionListPtr()->empty()) continue;
        std::vector<int> nodes{e->GetNodeNo1(), e->GetNodeNo2()};
        for (const auto& ds : *e->GetSectionListPtr())
            if (ds && ds->GetNodeDisplace() > 0) nodes.push_back(ds->GetNodeDisplace());
        m_Place.emplace(e.get(), m_Sequence.size());
        m_Sequence.push_back(e.get());
        m_SequenceNodes.push_back(std::move(nodes));
    }
    m_Supports = TrafSupportNodes(*m_Frame.GetNodeList(), *m_Frame.GetElementList());
    for (const auto& e : *m_Frame.GetElementList())
        if (e && IsSpringElement(*e) && e->GetNodeNo1Ptr()) m_Springs[e->GetNodeNo1()].push_back(e.get());
    return true;
}

NodeSource CTrafInfluence::SourceOf(int node) const {
    NodeSource s;
    auto it = m_Sys.rowOfNode.find(node);
    if (it == m_Sys.rowOfNode.end()) return s;
    const int* row = &m_Sys.table[static_cast<std::size_t>(it->second) * 6];
    if (row[0] < 0) {
        if (!ResolveSlave(m_Sys, m_Sys.nodeOfNumber.at(node), &s.link)) return s;
        auto mt = m_Sys.rowOfNode.find(s.link.master->GetNo());
        if (mt == m_Sys.rowOfNode.end()) return s;
        row = &m_Sys.table[static_cast<std::size_t>(mt->second) * 6];
        s.slave = true;
    }
    for (int d = 0; d < 6; ++d) s.eq[d] = row[d] > 0 ? row[d] : 0;
    return s;
}

void CTrafInfluence::Solve(const std::vector<int>& nodes) {
    const double since = vx::ThreadProcessorSeconds();
    const int n = m_Sys.equations;
    std::vector<int> columns;
    for (int node : nodes) {
        const NodeSource s = SourceOf(node);
        for (int eq : s.eq)
            if (eq > 0 && std::find(columns.begin(), columns.end(), eq) == columns.end()) columns.push_back(eq);
    }
    m_ColumnOf.clear();
    m_Z.assign(columns.size() * static_cast<std::size_t>(n), 0.0);
    for (std::size_t k = 0; k < columns.size(); ++k) {
        m_ColumnOf.emplace(columns[k], k);
        m_Z[k * static_cast<std::size_t>(n) + static_cast<std::size_t>(columns[k] - 1)] = 1.0;
    }
    if (!columns.empty()) m_Sys.solver.Solve(m_Z.data(), static_cast<int>(columns.size()), static_cast<std::size_t>(n));
    m_SolveSeconds += vx::ThreadProcessorSeconds() - since;
}

void CTrafInfluence::SolveBatchFrom(std::size_t p) {
    const int n = std::max(m_Sys.equations, 1);
    const std::size_t most = std::max<std::size_t>(12, kSolutionBytes / (sizeof(double) * static_cast<std::size_t>(n)));
    std::vector<int> nodes;
    std::size_t end = p;
    for (; end < m_Sequence.size(); ++end) {
        std::vector<int> more = nodes;
        for (int node : m_SequenceNodes[end])
            if (std::find(more.begin(), more.end(), node) == more.end()) more.push_back(node);
        // Each node has six equations at most; the batch holds at least one element.
        if (end > p && 6 * more.size() > most) break;
        nodes = std::move(more);
    }
    Solve(nodes);
    m_BatchStart = p;
    m_BatchEnd = end;
    m_Batch.clear();
    m_Kept.clear();
    m_ForcesOf = nullptr;
}

const std::vector<double>& CTrafInfluence::NodeRows(int node) {
    ++m_Uses;
    for (Rows& r : m_Kept)
        if (r.node == node) {
            r.used = m_Uses;
            return r.u;
        }
    // Four slots: an element's two nodes and its displacement node never push out each other.
    constexpr std::size_t kSlots = 4;
    // Reserved first, so that a new slot never moves the rows handed out before it.
    if (m_Kept.capacity() < kSlots) m_Kept.reserve(kSlots);
    if (m_Kept.size() < kSlots) m_Kept.emplace_back();
    Rows* slot = &m_Kept.front();
    for (Rows& r : m_Kept)
        if (r.used < slot->used) slot = &r;
    Rows& r = *slot;
    r.node = node;
    r.used = m_Uses;
    r.u.assign(static_cast<std::size_t>(m_N + 1) * 6, 0.0);
    const NodeSource s = SourceOf(node);
    const double* z[6] = {};
    const std::size_t n = static_cast<std::size_t>(m_Sys.equations);
    for (int d = 0; d < 6; ++d) {
        auto it = s.eq[d] > 0 ? m_ColumnOf.find(s.eq[d]) : m_ColumnOf.end();
        if (it != m_ColumnOf.end()) z[d] = m_Z.data() + it->second * n;
    }
    for (const Case& c : m_Cases) {
        double u[6];
        for (int d = 0; d < 6; ++d) {
            double x = 0.0;
            if (z[d])
                for (std::size_t t = c.first; t < c.last; ++t) x += m_TermValue[t] * z[d][m_TermEq[t]];
            // The stored displacement is minus the solution of the load column.
            u[d] = -x;
        }
        double* out = &r.u[static_cast<std::size_t>(c.row) * 6];
        if (s.slave)
            SlaveMotion(s.link, u, out);
        else
            std::copy(u, u + 6, out);
    }
    return r.u;
}

void CTrafInfluence::EndForces(CElement& e) {
    const std::vector<double>& u1 = NodeRows(e.GetNodeNo1());
    const std::vector<double>& u2 = NodeRows(e.GetNodeNo2());
    m_P.assign(static_cast<std::size_t>(m_N + 1) * 6, 0.0);
    // The cases that do not load the element, in batches of the section pass's end-force kernel
    // (its bits are BCalcEndForces's); the element's own cases with their fixed-end forces.
    const vx::beam::Matrix12* k = e.GetStiffMatrix();
    double R[3][3];
    e.GetTransMatrix(R);
    alignas(32) EndForceColumns u = {};
    alignas(32) double out[6][kEndForceBatch];
    int rows[kEndForceBatch];
    int batch = 0;
    auto flush = [&] {
        BatchEndForces(batch, *k, R, u, out);
        for (int b = 0; b < batch; ++b)
            for (int i = 0; i < 6; ++i)
                m_P[static_cast<std::size_t>(rows[b]) * 6 + static_cast<std::size_t>(i)] = out[i][b];
        batch = 0;
    };
    for (const Case& c : m_Cases) {
        double ue[12];
        const std::size_t at = static_cast<std::size_t>(c.row) * 6;
        std::copy(&u1[at], &u1[at] + 6, ue);
        std::copy(&u2[at], &u2[at] + 6, ue + 6);
        if (Loads(c, e.GetNo())) {
            e.CalcEndForces(m_Structure, m_AnType, c.lc, 0, ue, &m_P[at]);
        } else if (!k) {
            e.BCalcEndForces(m_Structure, m_AnType, c.lc, 0, ue, &m_P[at]);
        } else {
            for (int j = 0; j < 12; ++j) u[j][batch] = ue[j];
            rows[batch++] = c.row;
            if (batch == kEndForceBatch) flush();
        }
    }
    if (batch > 0) flush();
    m_ForcesOf = &e;
}

std::string CTrafInfluence::Section(int e, int index, double xOverL, int node, CTrafWork& work) {
    CElement* element = m_Frame.GetElementPtr(e);
    auto place = element ? m_Place.find(element) : m_Place.end();
    if (place == m_Place.end()) return vx::Format("Element %i has no design sections to evaluate!", e);
    (void)index;
    if (m_ForcesOf != element) {
        if (!(m_BatchStart <= place->second && place->second < m_BatchEnd)) SolveBatchFrom(place->second);
        EndForces(*element);
    }
    for (const Case& c : m_Cases) {
        const double* P = &m_P[static_cast<std::size_t>(c.row) * 6];
        double* f = work.Force(c.row);
        if (Loads(c, e))
            SectionForce(m_Structure, m_AnType, *element, *c.lc, P, xOverL, f);
        else
            OwnSectionForce(element->GetLength(), P, xOverL, f);
    }
    if (node > 0) {
        const std::vector<double>& u = NodeRows(node);
        for (const Case& c : m_Cases)
            std::copy(&u[static_cast<std::size_t>(c.row) * 6], &u[static_cast<std::size_t>(c.row) * 6] + 6,
                      work.Displ(c.row));
    }
    return std::string();
}

std::string CTrafInfluence::Reactions(int node, CTrafWork& work) {
    // The support nodes are solved for in batches, in the order they are asked for.
    if (std::find(m_Batch.begin(), m_Batch.end(), node) == m_Batch.end()) {
        const int n = std::max(m_Sys.equations, 1);
        const std::size_t most =
            std::max<std::size_t>(6, kSolutionBytes / (sizeof(double) * static_cast<std::size_t>(n)));
        auto at = std::find(m_Supports.begin(), m_Supports.end(), node);
        std::vector<int> batch, solved;
        for (; at != m_Supports.end() && 6 * (solved.size() + 1) <= most; ++at) {
            batch.push_back(*at);
            // A spring's force needs the displacements of both its nodes.
            for (int n : SpringNodes(*at))
                if (std::find(solved.begin(), solved.end(), n) == solved.end()) solved.push_back(n);
        }
        if (batch.empty()) {
            batch.push_back(node);
            solved = SpringNodes(node);
        }
        Solve(solved);
        m_Batch = std::move(batch);
        m_BatchStart = m_BatchEnd = 0;
        m_Kept.clear();
        m_ForcesOf = nullptr;
    }
    const CNode* held = m_Sys.nodeOfNumber.count(node) ? m_Sys.nodeOfNumber.at(node) : nullptr;
    const std::vector<double>& u = NodeRows(node);
    for (const Case& c : m_Cases) {
        double* r = work.Force(c.row);
        for (int d = 0; d < 6; ++d)
            r[d] = held && held->GetFix(d) > 0 ? kSupportStiffness * u[static_cast<std::size_t>(c.row) * 6 + d] : 0.0;
    }
    // The springs that act at the node add their node-1 forces, as CalcReactionForces adds them.
    auto springs = m_Springs.find(node);
    if (springs == m_Springs.end()) return std::string();
    for (CElement* e : springs->second) {
        const std::vector<double> u1 = NodeRows(e->GetNodeNo1());
        const std::vector<double> u2 = NodeRows(e->GetNodeNo2());
        for (const Case& c : m_Cases) {
            const std::size_t at = static_cast<std::size_t>(c.row) * 6;
            double ue[12], f[6];
            std::copy(&u1[at], &u1[at] + 6, ue);
            std::copy(&u2[at], &u2[at] + 6, ue + 6);
            e->CalcEndForces(m_Structure, m_AnType, c.lc, 1, ue, f);
            double* r = work.Force(c.row);
            for (int d = 0; d < 6; ++d) r[d] += f[d];
        }
    }
    return std::string();
}

int CFrame::PrepareTrafficSystem(StaticSystem* sys, vx::CStaticText* status) {
    for (int& v : m_RunStats) v = 0;
    for (double& t : m_RunSeconds) t = 0.0;
    m_RunErrors.clear();
    if (!HasSystemToSolve(true)) return 0;
    if (status) status->SetWindowText("Optimizing band width!");
    FindOptimalNodeSort(1);
    if (status) status->SetWindowText("Band width optimization completed!");
    int ok = NumberEquations(sys) && MakeElementMatrix(sys);
    if (ok) {
        // No load columns: the unit loads are never solved one by one.
        sys->loadColumns = 0;
        const BandMemory outcome = AllocateBand(sys, false, 0);
        if (outcome != BandMemory::Ok) {
            DisplayMessage(MSG_ERROR, BandMemoryMessage(outcome), nullptr);
            ok = 0;
        }
    }
    if (ok) {
        SetSystemStatistics(m_RunStats, *sys, 1, sys->equations);
        m_RunStats[4] = static_cast<int>(m_Loadcases.size());
        ok = AddStiffness(sys);
    }
    if (ok) {
        if (status) status->SetWindowText(vx::Format("%s %d %s %d", "Solving block ", 1, "of ", 1));
        // A mechanism fails the traffic load as it fails a static solution.
        ok = FactorStaticSystem(sys);
    }
    KeepRunStatistics(m_Structure, m_AnalysisNo, m_RunStats);
    // The numbering keeps what the solutions need by node number: the list goes back at once.
    FindOptimalNodeSort(0);
    return ok;
}

int CFrame::EvaluateTrafLoadByInfluence(CTrafLoad* load, vx::CStaticText* status, std::string* errors,
                                        double* solveSeconds) {
    const double since = vx::ThreadProcessorSeconds();
    StaticSystem sys;
    if (!PrepareTrafficSystem(&sys, status)) return 0;
    CTrafInfluence influence(*this, m_Structure, m_AnType, sys);
    std::string why;
    if (!influence.Build(&why)) {
        DisplayMessage(MSG_ERROR, 0, &why);
        return 0;
    }
    const double prepared = vx::ThreadProcessorSeconds() - since;
    const int ok = EvaluateTrafLoad(load, status, errors, influence);
    if (solveSeconds) *solveSeconds = prepared + influence.SolveSeconds();
    return ok;
}
