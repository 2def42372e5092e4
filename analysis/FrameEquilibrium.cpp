// What the solution of a static load case can vouch for, measured while the system is at hand
// (MeasureEquilibrium, called by SolveEquations) and judged after the reactions are stored
// (CheckEquilibrium).
//
// Rules:
// 1. The residual: r = f - K·x over every equation, K as assembled and solved (the diagonal rule
//    applied), f the load column as assembled. It passes when
//    max|r| <= kResidualPerEquation · n · ε · (‖K‖·max|x| + max|f|), ‖K‖ bounded by the largest
//    row sum of magnitudes of the element records plus the diagonal.
// 2. Global equilibrium: the loads of the load column less what the elements carry (their records
//    times x, each element with its own geometry: a member its transformation takes as vertical
//    balances as a vertical one) and less the support reactions (the support stiffness times x of
//    every held degree of freedom) leave an unbalanced part: the residual and whatever a degree of
//    freedom without stiffness took through the diagonal rule. Its resultant about the centroid of
//    the equation nodes passes within kEquilibriumTolerance of the sum of the magnitudes of the
//    forces (loads and reactions), for moments that sum times the model's extent plus the sum of
//    the magnitudes of the moments. Magnitudes, not resultants, scale it: a self-equilibrated load
//    (a temperature load) has resultants of 0.
// 3. The unbalanced case's message shows the applied loads and support reactions about the origin
//    as the load case's sums show them.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "analysis/FrameStatic.h"
#include "model/Loadcase.h"
#include "model/Node.h"
#include "platform/Format.h"
#include "platform/LargeArray.h"

namespace {

// The tolerances of the check, here alone.
// Rule 1: the backward error a band Cholesky solution stays well within, per equation.
constexpr double kResidualPerEquation = 10.0;
// Rule 2: share of the sums of magnitudes that may stay unbalanced: far above the rounding of a
// solved system, far below any load that went astray.
constexpr double kEquilibriumTolerance = 1e-6;
// Load columns measured together in one pass over the element records.
constexpr int kColumnsPerPass = 16;

// Where the equation nodes are: held degrees of freedom, positions, centroid and extent.
struct EquationNodes {
    std::vector<char> held;
    std::vector<double> at;  // x, y, z per equation node
    double centroid[3] = {0, 0, 0};
    double extent = 0.0;
};

EquationNodes LocateEquationNodes(const CFrame::StaticSystem& sys) {
    const size_t un = static_cast<size_t>(sys.equations);
    EquationNodes e;
    e.held.assign(un, 0);
    e.at.resize(3 * sys.equationNodes.size());
    double lo[3] = {DBL_MAX, DBL_MAX, DBL_MAX}, hi[3] = {-DBL_MAX, -DBL_MAX, -DBL_MAX};
    for (size_t j = 0; j < sys.equationNodes.size(); ++j) {
        const CNode* node = sys.nodeOfNumber.at(sys.equationNodes[j]);
        const double p[3] = {node->GetX(), node->GetY(), node->GetZ()};
        for (int d = 0; d < 3; ++d) {
            e.at[3 * j + d] = p[d];
            e.centroid[d] += p[d];
            lo[d] = std::min(lo[d], p[d]);
            hi[d] = std::max(hi[d], p[d]);
        }
        for (int d = 0; d < 6; ++d)
            if (6 * j + d < un) e.held[6 * j + d] = node->GetFix(d) >= 1;
    }
    if (!sys.equationNodes.empty()) {
        for (int d = 0; d < 3; ++d) {
            e.centroid[d] /= static_cast<double>(sys.equationNodes.size());
            e.extent += (hi[d] - lo[d]) * (hi[d] - lo[d]);
        }
        e.extent = std::sqrt(e.extent);
    }
    return e;
}

// Load columns side by side in a pass: a pass of `count` columns holds them in W lanes, W the
// count rounded up to whole vectors of four; lanes past the count hold 0 and are never read out.
constexpr int kLaneVector = 4;
static_assert(kColumnsPerPass % kLaneVector == 0 && kColumnsPerPass <= 16,
              "ProductWithoutDiagonal has passes of 4 to 16 lanes");
int PassLanes(int count) { return (count + kLaneVector - 1) / kLaneVector * kLaneVector; }

// One element record's rows without the assembled diagonal's terms: per row its equation (from 0)
// and the columns it couples to with their values, in the record's column order.
struct ElementRows {
    int rows = 0;
    int rowEq[24], colCount[24], colEq[24][24];
    double colK[24][24];
};

// The rows of any record, gathered; with `rowAbs` given, each row's sum of magnitudes added to
// its equation's.
void GatherRows(const CElementRecords::Record& rec, const double* matrix, ElementRows* e, double* rowAbs) {
    // The packed upper triangle: (i, j >= i) at start[i] + j.
    const int order = rec.order;
    int start[24];
    for (int i = 0, k = 0; i < order; k += order - i, ++i) start[i] = k - i;
    e->rows = 0;
    for (int a = 0; a < order; ++a) {
        const int ea = rec.equations[a];
        if (ea < 1) continue;
        int n = 0;
        for (int b = 0; b < order; ++b) {
            const int eb = rec.equations[b];
            // Terms on the assembled diagonal are the diagonal's, taken by the caller.
            if (eb < 1 || eb == ea) continue;
            e->colEq[e->rows][n] = eb - 1;
            e->colK[e->rows][n] = a <= b ? matrix[start[a] + b] : matrix[start[b] + a];
            ++n;
        }
        if (rowAbs) {
            // The row's sum in a register: the same additions in the same order as into the array.
            double abs = rowAbs[ea - 1];
            for (int t = 0; t < n; ++t) abs += std::fabs(e->colK[e->rows][t]);
            rowAbs[ea - 1] = abs;
        }
        e->rowEq[e->rows] = ea - 1;
        e->colCount[e->rows] = n;
        ++e->rows;
    }
}

// yt += the element's rows times xt for the W lanes of a pass, both held lane-interleaved
// (equation i of lane c at i·W + c): each term reads its lanes' x side by side and adds to their
// sums side by side, one vector operation for several columns. Each lane's sum still adds its
// terms in the row's column order, one product and one addition apiece, so it keeps its bits.
template <int W> [[gnu::always_inline]] inline void AddRowProducts(const ElementRows& e, const double* xt, double* yt) {
    for (int r = 0; r < e.rows; ++r) {
        double* yi = yt + static_cast<size_t>(e.rowEq[r]) * W;
        double s[W];
        for (int k = 0; k < W; ++k) s[k] = yi[k];
        for (int t = 0; t < e.colCount[r]; ++t) {
            const double kab = e.colK[r][t];
            const double* xj = xt + static_cast<size_t>(e.colEq[r][t]) * W;
            for (int k = 0; k < W; ++k) s[k] += kab * xj[k];
        }
        for (int k = 0; k < W; ++k) yi[k] = s[k];
    }
}

// The usual record: a beam between two nodes of six equations each, numbered in a row (from 1),
// the two nodes' equations apart. Its twelve equations are distinct, so each row couples to the
// eleven others in column order and its terms come straight from the packed triangle.
// `first` gets each node's first equation (from 0).
bool IsTwoNodeRecord(const CElementRecords::Record& rec, int first[2]) {
    const int* q = rec.equations;
    if (rec.order != 12 || q[0] < 1 || q[6] < 1 || (q[6] - q[0] < 6 && q[0] - q[6] < 6)) return false;
    for (int d = 1; d < 6; ++d)
        if (q[d] != q[0] + d || q[6 + d] != q[6] + d) return false;
    first[0] = q[0] - 1;
    first[1] = q[6] - 1;
    return true;
}

// (i, j) of a packed upper triangle of order 12, row by row.
constexpr int Packed12(int i, int j) { return i <= j ? i * 12 - i * (i - 1) / 2 - i + j : Packed12(j, i); }

// GatherRows' row sums for a two-node record: the same terms in the same order. The twelve sums
// run side by side, a term of every row at a time, rather than one long chain of additions after
// another.
void AddTwoNodeRowSums(const double* matrix, const int first[2], double* rowAbs) {
    double abs[12];
#pragma GCC unroll 12
    for (int a = 0; a < 12; ++a) abs[a] = rowAbs[first[a / 6] + a % 6];
#pragma GCC unroll 12
    for (int b = 0; b < 12; ++b)
#pragma GCC unroll 12
        for (int a = 0; a < 12; ++a)
            if (a != b) abs[a] += std::fabs(matrix[Packed12(a, b)]);
#pragma GCC unroll 12
    for (int a = 0; a < 12; ++a) rowAbs[first[a / 6] + a % 6] = abs[a];
}

// AddRowProducts for a two-node record, its rows read where they stand: the same terms in the
// same order, the loops unrolled so that every value's place in the triangle is a constant.
template <int W>
[[gnu::always_inline]] inline void AddTwoNodeProducts(const double* matrix, const int first[2], const double* xt,
                                                      double* yt) {
    const double* x[2] = {xt + static_cast<size_t>(first[0]) * W, xt + static_cast<size_t>(first[1]) * W};
    double* y[2] = {yt + static_cast<size_t>(first[0]) * W, yt + static_cast<size_t>(first[1]) * W};
#pragma GCC unroll 12
    for (int a = 0; a < 12; ++a) {
        double* yi = y[a / 6] + (a % 6) * W;
        double s[W];
        for (int k = 0; k < W; ++k) s[k] = yi[k];
#pragma GCC unroll 12
        for (int b = 0; b < 12; ++b) {
            // The term on the assembled diagonal is the diagonal's, taken by the caller.
            if (b == a) continue;
            const double kab = matrix[Packed12(a, b)];
            const double* xj = x[b / 6] + (b % 6) * W;
            for (int k = 0; k < W; ++k) s[k] += kab * xj[k];
        }
        for (int k = 0; k < W; ++k) yi[k] = s[k];
    }
}

// yt += (K without its diagonal)·xt for the W lanes of a pass, from the element records; with
// `rowAbs` given, also the row sums of magnitudes that bound ‖K‖.
// Every y term gathers its products in the same order as a plain row-by-row product (elements in
// order, then the element's rows and columns), so the figures keep their bits whatever the loop
// order.
template <int W>
[[gnu::always_inline]] inline void AddProductsBody(const CFrame::StaticSystem& sys, const double* xt, double* yt,
                                                   double* rowAbs) {
    ElementRows e;
    for (size_t at = 0; at < sys.records.Count(); ++at) {
        const CElementRecords::Record& rec = sys.records.At(at);
        const double* matrix = sys.records.Matrix(rec);
        int first[2];
        if (IsTwoNodeRecord(rec, first)) {
            if (rowAbs) AddTwoNodeRowSums(matrix, first, rowAbs);
            AddTwoNodeProducts<W>(matrix, first, xt, yt);
        } else {
            GatherRows(rec, matrix, &e, rowAbs);
            AddRowProducts<W>(e, xt, yt);
        }
    }
}

template <int W> void AddProductsPlain(const CFrame::StaticSystem& sys, const double* xt, double* yt, double* rowAbs) {
    AddProductsBody<W>(sys, xt, yt, rowAbs);
}

// The same in wider registers where the processor has them; products and sums stay separate
// operations (no fused multiply-add), so the bits are those of the plain loop.
template <int W>
[[gnu::target("avx2")]] void AddProductsAvx2(const CFrame::StaticSystem& sys, const double* xt, double* yt,
                                             double* rowAbs) {
    AddProductsBody<W>(sys, xt, yt, rowAbs);
}

template <int W> void AddProducts(const CFrame::StaticSystem& sys, const double* xt, double* yt, double* rowAbs) {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2)
        AddProductsAvx2<W>(sys, xt, yt, rowAbs);
    else
        AddProductsPlain<W>(sys, xt, yt, rowAbs);
}

// yt = (K without its diagonal)·x for the `count` columns from `c0` in `lanes` lanes (xt and yt
// hold un · lanes values; yt holds zeros already when `zeroed`); see AddProductsBody.
void ProductWithoutDiagonal(const CFrame::StaticSystem& sys, int c0, int count, int lanes, bool zeroed, double* xt,
                            double* yt, double* rowAbs) {
    const size_t un = static_cast<size_t>(sys.equations);
    const size_t w = static_cast<size_t>(lanes);
    const double* x[kColumnsPerPass];
    for (int c = 0; c < count; ++c) x[c] = sys.solver.LoadColumn(c0 + c);
    for (size_t i = 0; i < un; ++i) {
        double* row = xt + i * w;
        for (int c = 0; c < count; ++c) row[c] = x[c][i];
        for (size_t c = static_cast<size_t>(count); c < w; ++c) row[c] = 0.0;
    }
    if (!zeroed) std::fill(yt, yt + un * w, 0.0);
    switch (lanes) {
    case 4: AddProducts<4>(sys, xt, yt, rowAbs); break;
    case 8: AddProducts<8>(sys, xt, yt, rowAbs); break;
    case 12: AddProducts<12>(sys, xt, yt, rowAbs); break;
    default: AddProducts<16>(sys, xt, yt, rowAbs); break;
    }
}

// Rules 1 and 2 for one load column into `m` (the frame's measure of a load case): x its solution,
// y its product without the diagonal.
template <class Measure>
void MeasureColumn(const CFrame::StaticSystem& sys, const EquationNodes& e, int column, const double* y,
                   size_t stride, double normK, Measure& m) {
    const size_t un = static_cast<size_t>(sys.equations);
    const double* x = sys.solver.LoadColumn(column);
    std::vector<double> f(un, 0.0);
    for (const auto& [i, v] : sys.appliedLoads[static_cast<size_t>(column)]) f[static_cast<size_t>(i)] = v;
    double maxX = 0.0, maxF = 0.0, forceAbs = 0.0, momentAbs = 0.0;
    for (size_t i = 0; i < un; ++i) {
        const double yc = y[i * stride];
        const double carried = yc + (e.held[i] ? sys.diagonal[i] : sys.assembledDiagonal[i]) * x[i];
        m.residual = std::max(m.residual, std::fabs(f[i] - yc - sys.diagonal[i] * x[i]));
        maxX = std::max(maxX, std::fabs(x[i]));
        maxF = std::max(maxF, std::fabs(f[i]));
        const double reaction = e.held[i] ? sys.diagonal[i] * x[i] : 0.0;
        const double magnitude = std::fabs(f[i]) + std::fabs(reaction);
        if (i % 6 < 3)
            forceAbs += magnitude;
        else
            momentAbs += magnitude;
        // The unbalanced part about the centroid: M += m + (r - c) × F.
        const double u = f[i] - carried;
        const size_t node = i / 6;
        const int d = static_cast<int>(i % 6);
        m.unbalanced[d] += u;
        if (d < 3 && 3 * node + 2 < e.at.size()) {
            const double r[3] = {e.at[3 * node] - e.centroid[0], e.at[3 * node + 1] - e.centroid[1],
                                 e.at[3 * node + 2] - e.centroid[2]};
            // r × e_d = r[d2]·e_d1 - r[d1]·e_d2.
            const int d1 = (d + 1) % 3, d2 = (d + 2) % 3;
            m.unbalanced[3 + d1] += r[d2] * u;
            m.unbalanced[3 + d2] -= r[d1] * u;
        }
    }
    m.residualLimit =
        kResidualPerEquation * static_cast<double>(sys.equations) * DBL_EPSILON * (normK * maxX + maxF);
    m.forceScale = forceAbs;
    m.momentScale = forceAbs * e.extent + momentAbs;
}

}  // namespace

void CFrame::MeasureEquilibrium(const StaticSystem& sys) {
    m_Equilibrium.clear();
    const int n = sys.equations;
    const int columns = static_cast<int>(sys.appliedLoads.size());
    if (n < 1 || columns < 1 || sys.diagonal.size() != static_cast<size_t>(n) ||
        sys.assembledDiagonal.size() != static_cast<size_t>(n))
        return;
    const size_t un = static_cast<size_t>(n);
    const EquationNodes e = LocateEquationNodes(sys);

    std::vector<int> loadcases;
    for (const auto& lc : m_Loadcases)
        if (lc && !lc->GetExternal()) loadcases.push_back(lc->GetLoadcaseNo());

    std::vector<double> rowAbs(un, 0.0);
    const int width = PassLanes(std::min(kColumnsPerPass, columns));
    // The lanes of a pass, in huge pages where the system offers them: each small page first
    // touched would cost a fault dearer than the products it holds. Fresh, they are zeros.
    vx::CLargeArray scratch;
    scratch.AssignZeros(2 * un * static_cast<size_t>(width));
    double* xt = scratch.data();
    double* yt = xt + un * static_cast<size_t>(width);
    double normK = 0.0;
    for (int c0 = 0; c0 < columns; c0 += kColumnsPerPass) {
        const int count = std::min(kColumnsPerPass, columns - c0);
        const int lanes = PassLanes(count);
        ProductWithoutDiagonal(sys, c0, count, lanes, c0 == 0, xt, yt, c0 == 0 ? rowAbs.data() : nullptr);
        if (c0 == 0)
            for (size_t i = 0; i < un; ++i) normK = std::max(normK, rowAbs[i] + std::fabs(sys.diagonal[i]));
        for (int c = 0; c < count; ++c) {
            const int column = c0 + c;
            EquilibriumMeasure m;
            MeasureColumn(sys, e, column, yt + c, static_cast<size_t>(lanes), normK, m);
            m.loadcase = column < static_cast<int>(loadcases.size()) ? loadcases[static_cast<size_t>(column)] : 0;
            m_Equilibrium.push_back(m);
        }
    }
}

int CFrame::CheckEquilibrium(std::string* errors) {
    if (m_AnType != AN_STATIC) return 1;
    int ok = 1;
    auto fail = [&](const std::string& text) {
        DisplayMessage(MSG_ERROR, 0, &text);
        if (errors) *errors += text;
        ok = 0;
    };
    for (const EquilibriumMeasure& m : m_Equilibrium) {
        if (!(m.residual <= m.residualLimit)) {
            fail(vx::Format("Load case %i: the equations are not solved accurately: the residual %.3e exceeds the "
                            "tolerance %.3e.\r\n",
                            m.loadcase, m.residual, m.residualLimit));
            continue;
        }
        bool balanced = true;
        for (int d = 0; d < 6; ++d)
            if (!(std::fabs(m.unbalanced[d]) <= kEquilibriumTolerance * (d < 3 ? m.forceScale : m.momentScale)))
                balanced = false;
        if (balanced) continue;
        const Resultant none;
        const Resultant* applied = &none;
        const Resultant* carried = &none;
        for (const Resultant& r : m_AppliedResultants)
            if (r.loadcase == m.loadcase) applied = &r;
        for (const Resultant& r : m_ReactionResultants)
            if (r.loadcase == m.loadcase) carried = &r;
        // As the load case's sums show them: the loads as they act, the reactions as the supports
        // push back; in equilibrium they add up to 0.
        auto six = [](const double* v) {
            return vx::Format("%.3f, %.3f, %.3f, %.3f, %.3f, %.3f", -v[0] + 0.0, -v[1] + 0.0, -v[2] + 0.0, -v[3] + 0.0,
                              -v[4] + 0.0, -v[5] + 0.0);
        };
        fail(vx::Format("Load case %i is not in equilibrium: applied loads (Fx, Fy, Fz, Mx, My, Mz about the origin) = "
                        "(%s), support reactions = (%s). A load acts where the structure has no stiffness.\r\n",
                        m.loadcase, six(applied->sum).c_str(), six(carried->sum).c_str()));
    }
    return ok;
}
