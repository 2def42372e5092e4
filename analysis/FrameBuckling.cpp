// The linear buckling analysis of a calculation frame (types 7 and 8): element records with the
// elastic and the geometric stiffness, the band assembly of K and G, the eigenvalue solution
// (solver/BucklingSolver.cpp), the stored factors and shapes, and the buckling lengths.
//
// Invariants of one run (BRunSystemAnalysis):
// 1. The equations are numbered as in the static solution, on the node list as it stands: six per
//    active node that is not a slave, slave ends mapped onto their final masters (MapElement). The
//    equation count NN is six per active node, slaves included; the equations no element reaches
//    are held by the diagonal rule of K.
// 2. Every code of 1 or more holds its degree of freedom: 1e20 on the element's diagonal of K and
//    of G (BMakeElementMatrix). After the assembly K's diagonal is limited back to 1e20 (or set to
//    1e20 where it is 0) and G's penalty diagonals become 0 (BAddDynStiffness).
// 3. Each element's two matrices are built once and kept as one 4904-byte record; the assembly
//    and the Sturm count read the records, never the elements.
// 4. The model's buckling modes are replaced at the start of every run (BPrepareAnalysis); a
//    failed solution leaves them without factors and the element lengths as they were.
// 5. The run statistics are written whatever the outcome.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "analysis/BucklingRun.h"
#include "analysis/FrameStatic.h"
#include "analysis/SlaveLink.h"
#include "analysis/SolverMessages.h"
#include "model/Analysis.h"
#include "model/Axial.h"
#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/EigenMode.h"
#include "model/Element.h"
#include "model/MemResBase.h"
#include "model/MemResCodes.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/ActiveDocument.h"
#include "platform/Format.h"
#include "platform/LargeArray.h"
#include "platform/MathConst.h"
#include "platform/MemoryBudget.h"
#include "platform/Progress.h"
#include "platform/TextFile.h"
#include "solver/BucklingSolver.h"

namespace {

constexpr int kMsgNoMemory = 41002;
// Solutions again with more vectors while factors are missing, and the vectors added beyond the
// missing count.
constexpr int kBucklingRecoveries = 3;
constexpr int kBucklingRecoveryMargin = 2;
// The geometric part of a record starts after the 300 terms of the elastic part.
constexpr int kGeometricOffset = 300;
// Below this share of the largest over the model's elements, a mode's critical force or moment,
// or the bending of its shape, does not reach the element.
constexpr double kNoLoad = 1e-5;
// The divisor of the lateral buckling length.
constexpr double kLateralDivisor = 1.414;

}  // namespace

struct CFrame::BucklingSystem {
    StaticSystem numbering;  // equation table, node look-ups (the solver part stays unused)
    int equations = 0;       // NN: six per active node, slaves included
    int bandWidth = 0;       // B of the element pass, for the statistics
    int storageWidth = 0;    // the band every record fits in (B or more)
    int modes = 0;           // P
    std::vector<int> recordElements;
    CStiffBlockStore records;
    CBandSolver K;
    vx::CLargeArray G;  // equations × storageWidth, the layout of the solver's band
};

int CFrame::BRunSystemAnalysis(vx::CStaticText* status) {
    for (int& v : m_RunStats) v = 0;
    m_RunWarnings.clear();
    int active = 0, counted = 0;
    CountActive(m_Nodes, m_Elements, &active, &counted);
    if (active < 1 || counted < 1) {
        const std::string text = "No nodes defined.\r\n";
        DisplayMessage(MSG_INFO, 0, &text);
        return 0;
    }

    BucklingSystem sys;
    NumberEquations(&sys.numbering);
    sys.equations = 6 * active;
    int ok = BPrepareAnalysis(&sys);
    if (ok && (m_AnType == AN_EULER_BUCKLING || m_AnType == AN_LATERAL_BUCKLING)) {
        ok = BAddDynStiffness(&sys, status);
        if (ok) ok = m_AnType == AN_EULER_BUCKLING ? BCalcBucklingLengths() : LCalcBucklingLengths();
    }
    m_RunStats[0] = sys.equations;
    m_RunStats[1] = sys.bandWidth;
    m_RunStats[2] = 1;
    m_RunStats[3] = 0;
    if (m_Structure) {
        if (CAnalysis* a = m_Structure->GetAnalysisPtr(m_AnalysisNo))
            a->SetRunStatistics(m_RunStats);
        else
            m_Structure->SetRunStatistics(m_RunStats);
    }
    return ok ? 1 : 0;
}

int CFrame::BPrepareAnalysis(BucklingSystem* sys) {
    if (!BMakeElementMatrix(sys)) return 0;
    if (m_AnType != AN_EULER_BUCKLING && m_AnType != AN_LATERAL_BUCKLING) return 1;
    CModel* model = m_Structure ? m_Structure->GetModelPtr(m_ModelNo) : nullptr;
    sys->modes = 0;
    if (!model) return 1;
    sys->modes = std::max(0, model->GetNoOfBucklingModes());
    model->DeleteAllBucklingModes();
    for (int i = 1; i <= sys->modes; ++i) model->AddBucklingMode(std::make_unique<CBucklingMode>(i, model->GetModelNo()));
    return 1;
}

int CFrame::BMakeElementMatrix(BucklingSystem* sys) const {
    sys->bandWidth = 0;
    sys->storageWidth = 0;
    sys->recordElements.clear();
    if (m_Elements.empty()) return 0;
    const StaticSystem& num = sys->numbering;
    ElementStiffStruct2 rec;
    for (const auto& e : m_Elements) {
        if (!e || e->GetNo() < 1 || e->GetType() < 1) continue;
        double v[12] = {};
        vx::beam::Matrix12 k0, k1;
        e->MakeTransMatrix(m_Structure);
        const bool built = e->BMakeStiffMatrix0(m_Structure, k0, v, m_AnType, 1) &&
                           (m_AnType == AN_LATERAL_BUCKLING ? e->LMakeStiffMatrix1(m_Structure, k1, v)
                                                            : e->BMakeStiffMatrix1(m_Structure, k1, v));
        if (!built) {
            const std::string text =
                vx::Format("%s%i%s", "Element no. ", e->GetNo(), " , no stiffness matrix for the buckling analysis.");
            DisplayMessage(MSG_ERROR, 0, &text);
            return 0;
        }
        rec.count = 0;
        rec.order = 12;
        for (int part = 0; part < 2; ++part) {
            double K[24][24] = {};
            // Both matrices may hold only their upper triangle.
            const vx::beam::Matrix12& k = part == 0 ? k0 : k1;
            for (int i = 0; i < 12; ++i)
                for (int j = i; j < 12; ++j) K[i][j] = K[j][i] = k[i][j];
            ElementMap map;
            map.K = K;
            int badNode = 0;
            if (!MapElement(num, *e, &map, &badNode)) {
                const std::string text = vx::Format("%s%i%s%i%s", "Element no. ", e->GetNo(), " , node no. ", badNode,
                                                    " , has no equations.");
                DisplayMessage(MSG_ERROR, 0, &text);
                return 0;
            }
            const CNode* ends[2] = {num.nodeOfNumber.at(e->GetNodeNo1()), num.nodeOfNumber.at(e->GetNodeNo2())};
            for (int end = 0; end < 2; ++end)
                for (int d = 0; d < 6; ++d)
                    if (ends[end]->GetFix(d) >= 1) K[6 * end + d][6 * end + d] = kSupportStiffness;
            if (part == 0) {
                const int* q = map.eq;
                sys->bandWidth = std::max({sys->bandWidth, std::abs(q[0] - q[11]) + 1, std::abs(q[5] - q[6]) + 1});
                int lo = 0, hi = 0;
                for (int i = 0; i < map.order; ++i) {
                    if (q[i] < 1) continue;
                    lo = lo ? std::min(lo, q[i]) : q[i];
                    hi = std::max(hi, q[i]);
                }
                sys->storageWidth = std::max({sys->storageWidth, sys->bandWidth, hi ? hi - lo + 1 : 0});
                rec.order = map.order;
                rec.count = map.order * (map.order + 1) / 2;
                for (int i = 0; i < 24; ++i) rec.equations[i] = map.eq[i];
            }
            double* out = rec.matrix + (part == 0 ? 0 : kGeometricOffset);
            int c = 0;
            for (int i = 0; i < map.order; ++i)
                for (int j = i; j < map.order; ++j) out[c++] = K[i][j];
            for (; c < kGeometricOffset; ++c) out[c] = 0.0;
        }
        sys->records.WriteElemRecord(e->GetNo(), &rec, static_cast<int>(sizeof rec));
        sys->recordElements.push_back(e->GetNo());
    }
    return 1;
}

namespace {

// Adds one part of every record to a band (row i holds (i, i + c)), scaled: part 0 the elastic
// matrix, part 1 the geometric one.
void AddRecords(const CStiffBlockStore& records, const std::vector<int>& elements, int part, double scale, double* band,
                int n, int w) {
    ElementStiffStruct2 rec;
    for (int no : elements) {
        if (records.ReadElemRecord(no, &rec, static_cast<int>(sizeof rec)) != kBlockStoreDone) continue;
        const double* m = rec.matrix + (part == 0 ? 0 : kGeometricOffset);
        const int o = rec.order;
        auto packed = [&](int i, int j) {
            if (i > j) std::swap(i, j);
            return m[i * o - i * (i - 1) / 2 + (j - i)];
        };
        for (int i = 0; i < o; ++i) {
            const int ei = rec.equations[i];
            if (ei < 1 || ei > n) continue;
            for (int j = 0; j < o; ++j) {
                const int ej = rec.equations[j];
                if (ej < ei || ej > n || ej - ei >= w) continue;
                band[static_cast<std::size_t>(ei - 1) * w + (ej - ei)] += scale * packed(i, j);
            }
        }
    }
}

// K's diagonal rule: a diagonal that no element reaches, or penalties summed, become one penalty.
void KDiagonalRule(double* band, int n, int w) {
    for (int i = 0; i < n; ++i) {
        double& d = band[static_cast<std::size_t>(i) * w];
        if (std::fabs(d) < 1e-20 || d > 1.01e20) d = kSupportStiffness;
    }
}

// Factors the Sturm count finds missing, or listed factors whose shapes do not confirm them, make
// the solution start again with more vectors: the missing count and a margin, and twice as many
// when fewer positive factors than asked were found (negative factors of small magnitude took up
// the vectors). Still missing or unconfirmed after the last try, they fail the analysis: the
// factors a user reads first must be the smallest, and factors.
BucklingResult SolveWithRecovery(CBandSolver& K, const vx::CLargeArray& G, int P, int vectors,
                                 const ShiftedAssembler& assemble) {
    BucklingResult res;
    BucklingBlocks blocks;
    int added = 0;
    for (int round = 0;; ++round) {
        if (round > 0) {
            K.Clear();
            assemble(0.0, K);
        }
        res = SolveBucklingModes(K, G.data(), P, vectors + added, assemble, &blocks);
        if (res.failure != BucklingFailure::None || (res.missing <= 0 && res.unconfirmed <= 0) ||
            round >= kBucklingRecoveries)
            break;
        // The weights capped the vectors: a larger subspace is not to be had.
        if (res.vectors < vectors + added) break;
        added += res.missing + res.unconfirmed + kBucklingRecoveryMargin + (res.positive < P ? res.vectors : 0);
    }
    return res;
}

// The file of a run's starting vectors: "<project>-start-vectors.txt" beside the project.
std::string StartingVectorsFileName(const CStructure* s) {
    const vx::IActiveDocument* doc = s ? s->GetDocumentPtr() : nullptr;
    std::string stem = doc ? doc->GetPathName() : std::string();
    stem = stem.substr(stem.find_last_of('/') + 1);
    if (const size_t dot = stem.find_last_of('.'); dot != std::string::npos && dot > 0) stem.resize(dot);
    return stem + "-start-vectors.txt";
}

// Why a solution that did not fail still cannot be listed, "" when it can: factors missing below
// the largest listed, or listed factors unconfirmed. Fewer positive factors than asked, with none
// missing, is the frame's own (it has no more) and only warned.
std::string UnlistableText(const BucklingResult& res) {
    if (res.missing > 0)
        return vx::Format("Error! Solving buckling modes:\r\n%-33s%3i\r\n", " Number of missing buckling modes =",
                          res.missing) +
               "The Sturm count still finds factors below the largest one listed that the iteration did not "
               "reach.\r\n";
    if (res.unconfirmed > 0)
        return vx::Format("Error! Solving buckling modes:\r\nOnly %i of the %i positive factors found are confirmed: "
                          "the shapes of the others do not satisfy the stiffness equations.\r\n",
                          res.positive - res.unconfirmed, res.positive);
    return std::string();
}

}  // namespace

int CFrame::BAddDynStiffness(BucklingSystem* sys, vx::CStaticText* status) {
    const int n = sys->equations;
    const int w = std::max(sys->storageWidth, 1);
    const int P = sys->modes;
    const int vectors = 2 * P + 5;
    m_RunStats[4] = P;
    // Beside K's band: G's band and its list of terms (at most one per band place, two doubles'
    // worth each), four arrays of iteration vectors and the solution's work vectors.
    const std::uint64_t un = static_cast<std::uint64_t>(n);
    const std::uint64_t extra =
        (3 * un * static_cast<std::uint64_t>(w) + 4 * un * static_cast<std::uint64_t>(vectors) + 6 * un) *
        sizeof(double);
    const std::uint64_t budget = vx::GetMemoryBudget();
    const BandMemory outcome = extra >= budget ? BandMemory::OverBudget : sys->K.Allocate(n, w, 0, budget - extra);
    if (outcome != BandMemory::Ok) {
        DisplayMessage(MSG_ERROR, BandMemoryMessage(outcome), nullptr);
        return 0;
    }
    try {
        sys->G.Assign(static_cast<std::size_t>(un) * static_cast<std::size_t>(w), 0.0);
    } catch (const std::bad_alloc&) {
        DisplayMessage(MSG_ERROR, kMsgNoMemory, nullptr);
        return 0;
    }

    AddRecords(sys->records, sys->recordElements, 1, -1.0, sys->G.data(), n, w);
    for (int i = 0; i < n; ++i) {
        double& d = sys->G[static_cast<std::size_t>(i) * w];
        if (std::fabs(d) > 9.9e19) d = 0.0;  // the penalty of a held degree of freedom
    }
    // K − σ·G, built afresh from the records (the solver's band holds the factor of K later).
    auto assemble = [sys, n, w](double sigma, CBandSolver& into) {
        AddRecords(sys->records, sys->recordElements, 0, 1.0, into.Band(), n, w);
        KDiagonalRule(into.Band(), n, w);
        if (sigma != 0.0)
            for (std::size_t i = 0; i < sys->G.size(); ++i) into.Band()[i] -= sigma * sys->G[i];
    };
    assemble(0.0, sys->K);

    if (status) status->SetWindowText("Solving buckling modes!");
    const BucklingResult res = SolveWithRecovery(sys->K, sys->G, P, vectors, assemble);
    // The starting vectors are left beside the project for the engineer, before the solution is
    // judged: a run that fails later still shows where it started.
    if (!res.startingVectors.empty()) {
        const std::string name = StartingVectorsFileName(m_Structure);
        std::string why;
        if (!OnSendToFile(res.startingVectors, name, &why) && m_Structure) {
            const vx::IActiveDocument* doc = m_Structure->GetDocumentPtr();
            const std::string path = vx::PathBeside(doc ? doc->GetPathName() : std::string(), name);
            m_Structure->SendMessageA("The starting vectors could not be written to \"" + path + "\": " + why, 2, 0);
            m_Structure->NoteFileNotWritten(path, why);
        }
    }
    // The errors of a solution that failed; a projected pair solved on a retry leaves its failed
    // attempts in the log only, as the solution they led to stands.
    for (const BucklingEvent& e : res.notes) {
        if (!e.IsError()) continue;
        if (res.failure != BucklingFailure::None) {
            SolverMessage(SolverKind::Buckling, static_cast<int>(e.note), {e.value, e.mode});
        } else if (m_Structure) {
            m_Structure->SendMessageA(
                SolverMessageText(SolverKind::Buckling, static_cast<int>(e.note), {e.value, e.mode}), 0, 0);
        }
    }
    if (res.failure == BucklingFailure::NoMemory) DisplayMessage(MSG_ERROR, kMsgNoMemory, nullptr);
    if (res.failure != BucklingFailure::None) return 0;
    if (const std::string text = UnlistableText(res); !text.empty()) {
        DisplayMessage(MSG_ERROR, 0, &text);
        m_RunErrors += text;
        return 0;
    }
    for (const BucklingEvent& e : res.notes) {
        if (e.IsError()) continue;
        const std::string text = SolverMessage(SolverKind::Buckling, static_cast<int>(e.note), {e.value, e.mode});
        m_RunWarnings += text;
        if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0) m_RunWarnings += "\r\n";
    }
    BStoreModes(*sys, res.factors, res.shapes, std::min(P, res.vectors));
    return 1;
}

void CFrame::BStoreModes(const BucklingSystem& sys, const std::vector<double>& factors,
                         const std::vector<double>& shapes, int modes) {
    if (CModel* model = m_Structure ? m_Structure->GetModelPtr(m_ModelNo) : nullptr)
        for (int i = 1; i <= modes; ++i)
            if (CBucklingMode* mode = model->GetBucklingModePtr(i))
                mode->SetEigenVal(factors[static_cast<std::size_t>(i - 1)]);
    CMemResBase* store = m_MemResBase;
    if (!store) return;
    const StaticSystem& num = sys.numbering;
    const std::size_t n = static_cast<std::size_t>(sys.equations);
    auto store6 = [&](int mode, int node, const double u[6]) {
        CDisplace d;
        d.SetValues(node, 1, mode, u);
        store->BucklingModeDisplInBase(0, BASE_WRITE, m_StructureNo, m_ModelNo, mode, node, &d);
    };
    // Every mode stores the same nodes (those with equations, then the slaves): each mode's block
    // sized once, the pool mapped once.
    std::size_t records = num.rowOfNode.size();
    for (const auto& node : m_Nodes) records += node && node->GetState() == 1 && node->GetFix(0) < 0 ? 1 : 0;
    store->ExpectRecords(CMemResBase::kBucklingModes, RES_CODE_LOADCASE, records,
                         static_cast<std::size_t>(std::max(modes, 0)));
    for (int mode = 1; mode <= modes; ++mode) {
        const double* shape = shapes.data() + static_cast<std::size_t>(mode - 1) * n;
        auto at = [&](int equation) { return equation >= 1 ? shape[equation - 1] : 0.0; };
        for (const auto& [number, row] : num.rowOfNode) {
            const int* eq = &num.table[static_cast<std::size_t>(row) * 6];
            if (eq[0] < 1) continue;
            double u[6];
            for (int d = 0; d < 6; ++d) u[d] = at(eq[d]);
            store6(mode, number, u);
        }
        // Slave nodes: u(S) = u(M) + theta(M) x (S - M), theta(S) = theta(M), M the final master.
        for (const auto& node : m_Nodes) {
            if (!node || node->GetState() != 1 || node->GetFix(0) >= 0) continue;
            SlaveLink link;
            if (!ResolveSlave(num, node.get(), &link)) continue;
            auto mt = num.rowOfNode.find(link.master->GetNo());
            if (mt == num.rowOfNode.end()) continue;
            const int* eq = &num.table[static_cast<std::size_t>(mt->second) * 6];
            double m[6], u[6];
            for (int d = 0; d < 6; ++d) m[d] = at(eq[d]);
            SlaveMotion(link, m, u);
            store6(mode, node->GetNo(), u);
        }
    }
}

int CFrame::BCalcBucklingLengths() { return CalcBucklingLengths(false); }

int CFrame::LCalcBucklingLengths() { return CalcBucklingLengths(true); }

namespace {

// What one mode does to one element: its critical forces in the two directions and how the mode
// bends it at its governing section.
struct ModeOnElement {
    double crL = 0.0, crN = 0.0;                  // critical axial force (kN) or moments (kNm) of the element
    double aL = 0.0, aN = 0.0;                    // lengths from them (m)
    double best = 0.0, bestL = 0.0, bestN = 0.0;  // bending of the mode's shape
};
struct ElementData {
    CElement* e = nullptr;
    double L = 0.0;
    std::vector<ModeOnElement> modes;
};

// The section values of one element the lengths are made of.
struct BucklingSection {
    double IL = 0.0, IM = 0.0, IN = 0.0;
    double E = 0.0;             // kN/m2
    double N = 0.0;             // axial force, kN
    double ML = 0.0, MN = 0.0;  // end moments of lateral buckling, kNm
};

// The critical values of a mode of eigenvalue lambda and the lengths they give.
void CriticalValues(bool lateral, double lambda, const BucklingSection& sec, ModeOnElement* me) {
    const double E = sec.E, IL = sec.IL, IM = sec.IM, IN = sec.IN;
    if (!lateral) {
        me->crL = me->crN = -sec.N * lambda;
        if (me->crL > 0.0) {
            me->aL = vx::kPi * std::sqrt(E * IN / me->crL);
            me->aN = vx::kPi * std::sqrt(E * IL / me->crN);
        }
    } else {
        me->crL = std::fabs(lambda * sec.ML);
        me->crN = std::fabs(lambda * sec.MN);
        if (me->crL > 0.0) me->aL = (vx::kPi / me->crL) * (E / kLateralDivisor) * std::sqrt(IN * IM);
        if (me->crN > 0.0) me->aN = (vx::kPi / me->crN) * (E / kLateralDivisor) * std::sqrt(IL * IM);
    }
}

// The governing design section (largest moment, the first on equal values) of the mode's end
// forces f at node 1 tells how the mode bends the element: each length keeps the share of its own
// direction. False when the element has no design section.
bool GoverningBend(CElement& e, double L, const double f[6], ModeOnElement* me) {
    const CDesignSectionList* sections = e.GetSectionListPtr();
    if (!sections || sections->empty()) return false;
    me->best = -1.0;
    for (const auto& s : *sections) {
        if (!s) continue;
        const double x = s->GetXoverL() * L;
        const double mL = -f[3] + x * f[2];
        const double mN = -f[5] - x * f[0];
        const double mm = std::sqrt(mL * mL + mN * mN);
        if (mm > me->best) {
            me->best = mm;
            me->bestL = std::fabs(mL);
            me->bestN = std::fabs(mN);
        }
    }
    return true;
}

// The end forces at node 1, in the element's axes, of buckling mode `mode` of the element; a node
// without a stored shape stands still.
void BucklingModeEndForces(const CFrame& frame, CElement* e, int mode, double f[6]) {
    double u[12] = {};
    if (CMemResBase* store = frame.GetMemResBasePtr()) {
        const int ends[2] = {e->GetNodeNo1(), e->GetNodeNo2()};
        for (int end = 0; end < 2; ++end) {
            CDisplace d;
            if (store->BucklingModeDisplInBase(0, BASE_GET, frame.GetStructureNo(), frame.GetModelNo(), mode, ends[end],
                                               &d))
                for (int k = 0; k < 6; ++k) u[6 * end + k] = d.GetDisp(k);
        }
    }
    e->BCalcEndForces(frame.GetStructurePtr(), frame.GetAnType(), nullptr, 0, u, f);
}

// The longest length of each direction over the modes (never below the element's length), each
// mode's counting only above its share of that mode's largest values.
void SetBucklingLengths(const ElementData& ed, bool lateral, const std::vector<double>& largestCr,
                        const std::vector<double>& largestBend) {
    double lenL = ed.L, lenN = ed.L;
    for (size_t m = 1; m < ed.modes.size(); ++m) {
        const ModeOnElement& me = ed.modes[m];
        const double crLimit = kNoLoad * largestCr[m];
        double aL = me.crL > crLimit ? me.aL : 0.0;
        double aN = me.crN > crLimit ? me.aN : 0.0;
        if (me.best > kNoLoad * largestBend[m] && me.best > 0.0) {
            aL = aL * me.bestN / me.best;
            aN = aN * me.bestL / me.best;
        }
        lenL = std::max(lenL, aL);
        lenN = std::max(lenN, aN);
    }
    if (lateral) {
        ed.e->SetLatBucklingLengthLdir(lenL);
        ed.e->SetLatBucklingLengthNdir(lenN);
    } else {
        ed.e->SetBucklingLengthLdir(lenL);
        ed.e->SetBucklingLengthNdir(lenN);
    }
}

}  // namespace

int CFrame::CalcBucklingLengths(bool lateral) {
    if (m_Elements.empty()) return 0;
    CModel* model = m_Structure ? m_Structure->GetModelPtr(m_ModelNo) : nullptr;
    const int modes = model ? model->GetNoOfBucklingModes() : 0;
    std::vector<ElementData> data;
    // Per mode, the largest critical value and the largest bending over the elements: a value
    // counts as load only above its share of these, so that the rule keeps its meaning whatever
    // the units and the size of the loads.
    std::vector<double> largestCr(static_cast<size_t>(std::max(modes, 0)) + 1, 0.0);
    std::vector<double> largestBend(largestCr.size(), 0.0);
    for (const auto& e : m_Elements) {
        if (!e || e->GetNo() < 1) continue;
        ElementData ed;
        ed.e = e.get();
        ed.modes.resize(static_cast<size_t>(std::max(modes, 0)) + 1);
        BucklingSection sec;
        double A = 0.0, nu = 0.0;
        e->CalcElementSectParam(m_Structure, &A, &sec.IL, &sec.IM, &sec.IN, &sec.E, &nu, &sec.N);
        sec.E *= 1000.0;  // MPa to kN/m2
        ed.L = e->GetLength();
        sec.ML = lateral ? e->CalcMLMoment() : 0.0;
        sec.MN = lateral ? e->CalcMNMoment() : 0.0;
        for (int m = 1; m <= modes; ++m) {
            const CBucklingMode* mode = model->GetBucklingModePtr(m);
            if (!mode) continue;
            ModeOnElement& me = ed.modes[static_cast<size_t>(m)];
            CriticalValues(lateral, mode->GetEigenVal(), sec, &me);
            largestCr[static_cast<size_t>(m)] = std::max({largestCr[static_cast<size_t>(m)], me.crL, me.crN});
            double f[6] = {};
            BucklingModeEndForces(*this, e.get(), m, f);
            if (GoverningBend(*e, ed.L, f, &me))
                largestBend[static_cast<size_t>(m)] = std::max(largestBend[static_cast<size_t>(m)], me.best);
        }
        data.push_back(std::move(ed));
    }
    for (const ElementData& ed : data) SetBucklingLengths(ed, lateral, largestCr, largestBend);
    return 1;
}

std::string BucklingAbortText(CElementList& elements, int anType) {
    if (anType == AN_LATERAL_BUCKLING) {
        // Lateral buckling takes its geometric stiffness from the end moments alone.
        for (auto& e : elements)
            if (e && (e->CalcMLMoment() != 0.0 || e->CalcMNMoment() != 0.0)) return "";
        return "Buckling analysis abortet. No elements with end moments!";
    }
    for (auto& e : elements)
        if (e && e->CalcAxialForce() < 0.0) return "";
    return "Buckling analysis abortet. No elements in compression!";
}
