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

// One element record's rows without the assembled diagonal's terms: per row its equation (from 0)
// and the columns it couples to with their values, in the record's column order.
struct ElementRows {
    int rows = 0;
    int rowEq[24], colCount[24], colEq[24][24];
    double colK[24][24];
};

// yt += the element's rows times xt for `count` columns, both held column-interleaved (equation i
// of column c at i·count + c): each term reads its columns' x side by side and adds to their sums
// side by side, one vector operation for several columns. Each column's sum still adds its terms
// in the row's column order, one product and one addition apiece, so it keeps its bits.
template <int W>
[[gnu::always_inline]] inline void AddRowProducts(const ElementRows& e, size_t w, size_t c, const double* xt,
                                                  double* yt) {
    for (int r = 0; r < e.rows; ++r) {
        double* yi = yt + static_cast<size_t>(e.rowEq[r]) * w + c;
        double s[W];
        for (int k = 0; k < W; ++k) s[k] = yi[k];
        for (int t = 0; t < e.colCount[r]; ++t) {
            const double kab = e.colK[r][t];
            const double* xj = xt + static_cast<size_t>(e.colEq[r][t]) * w + c;
            for (int k = 0; k < W; ++k) s[k] += kab * xj[k];
        }
        for (int k = 0; k < W; ++k) yi[k] = s[k];
    }
}

[[gnu::always_inline]] inline void AddElementProductsBody(const ElementRows& e, int count, const double* xt,
                                                          double* yt) {
    const size_t w = static_cast<size_t>(count);
    size_t c = 0;
    // Eight columns at a time, their sums in registers, then four, two and one.
    for (; c + 8 <= w; c += 8) AddRowProducts<8>(e, w, c, xt, yt);
    if (c + 4 <= w) {
        AddRowProducts<4>(e, w, c, xt, yt);
        c += 4;
    }
    if (c + 2 <= w) {
        AddRowProducts<2>(e, w, c, xt, yt);
        c += 2;
    }
    if (c < w) AddRowProducts<1>(e, w, c, xt, yt);
}

void AddElementProductsPlain(const ElementRows& e, int count, const double* xt, double* yt) {
    AddElementProductsBody(e, count, xt, yt);
}

// The same in wider registers where the processor has them; products and sums stay separate
// operations (no fused multiply-add), so the bits are those of the plain loop.
[[gnu::target("avx2")]] void AddElementProductsAvx2(const ElementRows& e, int count, const double* xt, double* yt) {
    AddElementProductsBody(e, count, xt, yt);
}

void AddElementProducts(const ElementRows& e, int count, const double* xt, double* yt) {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2)
        AddElementProductsAvx2(e, count, xt, yt);
    else
        AddElementProductsPlain(e, count, xt, yt);
}

// yt = (K without its diagonal)·x for `count` columns from `c0`, interleaved (xt and yt hold
// un · count values), from the element records; with
// `rowAbs` given, also the row sums of magnitudes that bound ‖K‖.
// Every y term gathers its products in the same order as a plain row-by-row product (elements in
// order, then the element's rows and columns), so the figures keep their bits whatever the loop
// order.
void ProductWithoutDiagonal(const CFrame::StaticSystem& sys, int c0, int count, double* xt, double* yt,
                            std::vector<double>* rowAbs) {
    const size_t un = static_cast<size_t>(sys.equations);
    const size_t w = static_cast<size_t>(count);
    for (size_t c = 0; c < w; ++c) {
        const double* x = sys.solver.LoadColumn(c0 + static_cast<int>(c));
        for (size_t i = 0; i < un; ++i) xt[i * w + c] = x[i];
    }
    std::fill(yt, yt + un * w, 0.0);
    ElementRows e;
    for (size_t at = 0; at < sys.records.Count(); ++at) {
        const CElementRecords::Record& rec = sys.records.At(at);
        const double* matrix = sys.records.Matrix(rec);
        // The packed upper triangle: (i, j >= i) at start[i] + j.
        const int order = rec.order;
        int start[24];
        for (int i = 0, k = 0; i < order; k += order - i, ++i) start[i] = k - i;
        e.rows = 0;
        for (int a = 0; a < order; ++a) {
            const int ea = rec.equations[a];
            if (ea < 1) continue;
            int n = 0;
            for (int b = 0; b < order; ++b) {
                const int eb = rec.equations[b];
                // Terms on the assembled diagonal are the diagonal's, taken by the caller.
                if (eb < 1 || eb == ea) continue;
                e.colEq[e.rows][n] = eb - 1;
                e.colK[e.rows][n] = a <= b ? matrix[start[a] + b] : matrix[start[b] + a];
                ++n;
            }
            if (rowAbs) {
                // The row's sum in a register: the same additions in the same order as into the array.
                double abs = (*rowAbs)[static_cast<size_t>(ea - 1)];
                for (int t = 0; t < n; ++t) abs += std::fabs(e.colK[e.rows][t]);
                (*rowAbs)[static_cast<size_t>(ea - 1)] = abs;
            }
            e.rowEq[e.rows] = ea - 1;
            e.colCount[e.rows] = n;
            ++e.rows;
        }
        AddElementProducts(e, count, xt, yt);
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
    const size_t width = static_cast<size_t>(std::min(kColumnsPerPass, columns));
    // The interleaved columns of a pass, in huge pages where the system offers them: each small
    // page first touched would cost a fault dearer than the products it holds.
    vx::CLargeArray scratch;
    scratch.Resize(2 * un * width);
    double* xt = scratch.data();
    double* yt = xt + un * width;
    double normK = 0.0;
    for (int c0 = 0; c0 < columns; c0 += kColumnsPerPass) {
        const int count = std::min(kColumnsPerPass, columns - c0);
        ProductWithoutDiagonal(sys, c0, count, xt, yt, c0 == 0 ? &rowAbs : nullptr);
        if (c0 == 0)
            for (size_t i = 0; i < un; ++i) normK = std::max(normK, rowAbs[i] + std::fabs(sys.diagonal[i]));
        for (int c = 0; c < count; ++c) {
            const int column = c0 + c;
            EquilibriumMeasure m;
            MeasureColumn(sys, e, column, yt + c, static_cast<size_t>(count), normK, m);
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
