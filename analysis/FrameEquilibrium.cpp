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
//    freedom without stiffness took through the diagonal rule (a load where the structure has no
//    stiffness). Each part's resultant about the centroid of the equation nodes is judged against
//    the sum of the magnitudes of the forces (loads and reactions) plus that of the moments over
//    the model's extent, for moments the forces' sum times the model's extent plus the sum of the
//    magnitudes of the moments. Magnitudes, not resultants, scale
//    it: a self-equilibrated load (a temperature load) has resultants of 0. What the diagonal rule
//    took passes within kEquilibriumTolerance of that sum. The residual's passes within the same
//    share plus its rounding: ε times the sum of the magnitudes of its terms over every equation
//    (f, the diagonal's product and every product of the element records; for moments each force
//    row's times the largest component of its lever arm), never more than kMostRounding of that
//    sum of loads and reactions (Balanced).
// 3. The unbalanced case's message shows the applied loads and support reactions about the origin
//    as the load case's sums show them.
// 4. Every value of a solution measured is a finite number: SolveEquations refuses any other before
//    it measures. A product of an exact zero of an element record and x is then a zero, and adding
//    it leaves a sum as it was (a sum from +0 is never -0), so the products may leave such terms
//    out (TermPatterns).
#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

#include "analysis/FrameStatic.h"
#include "model/Loadcase.h"
#include "model/Node.h"
#include "platform/Format.h"
#include "platform/LargeArray.h"
#include "platform/Verify.h"

namespace {

// The tolerances of the check, here alone.
// Rule 1: the backward error a band Cholesky solution stays well within, per equation.
constexpr double kResidualPerEquation = 10.0;
// Rule 2: share of the sums of magnitudes of the loads and reactions that may stay unbalanced:
// far below any load that went astray, and above the rounding of a small or middling model.
constexpr double kEquilibriumTolerance = 1e-6;
// Rule 2, the residual's rounding. A large model's solution carries its loads through terms far
// larger than the loads: a grillage 5 km long deflects tens of metres, and its rows add products
// K(i,j)·x(j) of 10^9 kN to forces of 100 kN. Each product and each addition of a row rounds by up
// to ε of the magnitudes it adds, in the solution as in the measure of its residual, so the
// residual's resultant is only known to the sum of those magnitudes over every equation (times
// each force's lever arm for a moment) times ε: it grows with the number of equations, with the
// displacements and with the model's extent, and no share of the loads alone covers it. Rounding
// errors of many rows cancel in part: the resultant of a right solution stays within a few
// hundredths of that sum times ε, at 1,200 nodes as at 80,000, so the whole of it leaves a wide
// margin.
constexpr double kRoundingPerTerm = DBL_EPSILON;
// Rule 2, what rounding may excuse at most: a share of the loads and reactions. A solution whose
// reactions miss a ten-thousandth of its loads is not right whatever its size (its sums of loads
// and reactions would show it), and where the structure is close to a mechanism the displacements,
// and with them the sums of magnitudes, grow without bound while the residual keeps a part of the
// load the structure cannot carry.
constexpr double kMostRounding = 1e-4;
// Load columns measured together in one pass over the element records.
constexpr int kColumnsPerPass = 16;

// Rule 2 for one direction: `unbalanced` the residual's resultant, `lost` what the diagonal rule
// took, `scale` the sum of the magnitudes of the loads and reactions, `terms` the sum of the
// magnitudes of the residual's terms. What the diagonal rule took is a single product at each
// equation, exact to its own rounding, so its share of the loads stays as small at any size.
bool Balanced(double unbalanced, double lost, double scale, double terms) {
    const double rounding = std::min(kRoundingPerTerm * terms, kMostRounding * scale);
    return std::fabs(lost) <= kEquilibriumTolerance * scale &&
           std::fabs(unbalanced) <= kEquilibriumTolerance * scale + rounding;
}

// Where the equation nodes are, in arrays the measure provides: held degrees of freedom, lever
// arms about the centroid and the model's extent.
struct EquationNodes {
    double* held;  // per equation 1 for a held degree of freedom, else 0 (un values, zeros given)
    double* arm;   // per equation node x, y, z less the centroid's
    size_t arms;   // the values of arm: 3 per equation node
    double extent = 0.0;
};

void LocateEquationNodes(const CFrame::StaticSystem& sys, EquationNodes* e) {
    const size_t un = static_cast<size_t>(sys.equations);
    double centroid[3] = {0, 0, 0};
    double lo[3] = {DBL_MAX, DBL_MAX, DBL_MAX}, hi[3] = {-DBL_MAX, -DBL_MAX, -DBL_MAX};
    for (size_t j = 0; j < sys.equationNodes.size(); ++j) {
        const CNode* node = sys.nodeOfNumber.at(sys.equationNodes[j]);
        const double p[3] = {node->GetX(), node->GetY(), node->GetZ()};
        for (int d = 0; d < 3; ++d) {
            e->arm[3 * j + d] = p[d];
            centroid[d] += p[d];
            lo[d] = std::min(lo[d], p[d]);
            hi[d] = std::max(hi[d], p[d]);
        }
        for (int d = 0; d < 6; ++d)
            if (6 * j + d < un && node->GetFix(d) >= 1) e->held[6 * j + d] = 1.0;
    }
    if (!sys.equationNodes.empty()) {
        for (int d = 0; d < 3; ++d) {
            centroid[d] /= static_cast<double>(sys.equationNodes.size());
            e->extent += (hi[d] - lo[d]) * (hi[d] - lo[d]);
        }
        e->extent = std::sqrt(e->extent);
    }
    for (size_t j = 0; j < sys.equationNodes.size(); ++j)
        for (int d = 0; d < 3; ++d) e->arm[3 * j + d] -= centroid[d];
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
// at += the magnitudes of the same products, in the same layout: the sums that bound the
// rounding of the row (rule 2).
template <int W>
[[gnu::always_inline]] inline void AddRowProducts(const ElementRows& e, const double* xt, double* yt, double* at) {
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
        // The magnitudes apart: one chain of sums at a time keeps both in vector registers.
        double* ai = at + static_cast<size_t>(e.rowEq[r]) * W;
        double a[W];
        for (int k = 0; k < W; ++k) a[k] = ai[k];
        for (int t = 0; t < e.colCount[r]; ++t) {
            const double kab = e.colK[r][t];
            const double* xj = xt + static_cast<size_t>(e.colEq[r][t]) * W;
            for (int k = 0; k < W; ++k) a[k] += std::fabs(kab * xj[k]);
        }
        for (int k = 0; k < W; ++k) ai[k] = a[k];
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
                                                      double* yt, double* at) {
    const double* x[2] = {xt + static_cast<size_t>(first[0]) * W, xt + static_cast<size_t>(first[1]) * W};
    const size_t row[2] = {static_cast<size_t>(first[0]) * W, static_cast<size_t>(first[1]) * W};
#pragma GCC unroll 12
    for (int a = 0; a < 12; ++a) {
        double* yi = yt + row[a / 6] + (a % 6) * W;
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
        // The magnitudes apart: one chain of sums at a time keeps both in vector registers.
        double* ai = at + row[a / 6] + (a % 6) * W;
        double m[W];
        for (int k = 0; k < W; ++k) m[k] = ai[k];
#pragma GCC unroll 12
        for (int b = 0; b < 12; ++b) {
            if (b == a) continue;
            const double kab = matrix[Packed12(a, b)];
            const double* xj = x[b / 6] + (b % 6) * W;
            for (int k = 0; k < W; ++k) m[k] += std::fabs(kab * xj[k]);
        }
        for (int k = 0; k < W; ++k) ai[k] = m[k];
    }
}

// Where a two-node record's off-diagonal terms may be other than exact zeros. With the solution
// finite (rule 4) such a product is a zero, which leaves a sum as it was, so the products take
// the listed terms alone; row by row they are the record's terms in column order, less zeros.
// Plane frames and members along the axes have many zeros, and the records of one kind of member
// share where they are: a pattern is listed once and found again by its places.
struct TermPattern {
    std::uint64_t zero[78];    // per place of the triangle: all ones where it holds an exact zero, else 0
    int terms;                 // the terms of all rows
    std::uint8_t count[12];    // per row its terms
    std::uint8_t at[12 * 11];  // per term its place in the triangle
    std::uint8_t column[12 * 11];
};

// Records whose zeros would leave this many terms or more go the unrolled way: a list of terms
// saves too little then.
constexpr int kListedTermsBelow = 96;

// All ones where `value` is an exact zero (+0.0 or -0.0; a value that is not a number is none),
// else 0.
[[gnu::always_inline]] inline std::uint64_t ZeroBits(double value) {
    constexpr std::uint64_t kMagnitude = ~(std::uint64_t{1} << 63);
    return (std::bit_cast<std::uint64_t>(value) & kMagnitude) == 0 ? ~std::uint64_t{0} : 0;
}

// Whether a two-node record holds its exact zeros where a pattern has them, and nowhere else.
[[gnu::always_inline]] inline bool Matches(const TermPattern& p, const double* matrix) {
    std::uint64_t differ = 0;
    for (int k = 0; k < 78; ++k) differ |= ZeroBits(matrix[k]) ^ p.zero[k];
    return differ == 0;
}

// The patterns met so far in one measure (the first kKept), the last one found first.
class TermPatterns {
public:
    // The pattern of the exact zeros of `matrix`, listed the first time it is met; null for a
    // record with too few zeros to list.
    [[gnu::always_inline]] const TermPattern* Of(const double* matrix) {
        if (m_Last < m_Patterns.size() && Matches(m_Patterns[m_Last], matrix)) return &m_Patterns[m_Last];
        int zeros = 0;
        for (int k = 0; k < 78; ++k) zeros += ZeroBits(matrix[k]) & 1;
        if (2 * (66 - zeros) >= kListedTermsBelow) return nullptr;
        for (size_t k = 0; k < m_Patterns.size(); ++k)
            if (k != m_Last && Matches(m_Patterns[k], matrix)) {
                m_Last = k;
                return &m_Patterns[k];
            }
        // Past as many patterns as kept, the records of any other go the unrolled way.
        if (m_Patterns.size() == kKept) return nullptr;
        m_Last = m_Patterns.size();
        List(matrix, &m_Patterns.emplace_back());
        return &m_Patterns[m_Last];
    }

private:
    static constexpr size_t kKept = 16;
    static void List(const double* matrix, TermPattern* p) {
        for (int k = 0; k < 78; ++k) p->zero[k] = ZeroBits(matrix[k]);
        p->terms = 0;
        for (int a = 0; a < 12; ++a) {
            p->count[a] = 0;
            for (int b = 0; b < 12; ++b) {
                const int k = Packed12(a, b);
                if (b == a || p->zero[k]) continue;
                p->at[p->terms] = static_cast<std::uint8_t>(k);
                p->column[p->terms] = static_cast<std::uint8_t>(b);
                ++p->terms;
                ++p->count[a];
            }
        }
    }
    std::vector<TermPattern> m_Patterns;
    size_t m_Last = 0;
};

// AddTwoNodeRowSums over a pattern's terms: the places left out add +0 to a sum of magnitudes.
void AddListedRowSums(const TermPattern& p, const double* matrix, const int first[2], double* rowAbs) {
    for (int a = 0, t = 0; a < 12; ++a) {
        if (p.count[a] == 0) continue;
        double& sum = rowAbs[first[a / 6] + a % 6];
        double abs = sum;
        for (const int end = t + p.count[a]; t < end; ++t) abs += std::fabs(matrix[p.at[t]]);
        sum = abs;
    }
}

// AddTwoNodeProducts over a pattern's terms.
template <int W>
[[gnu::always_inline]] inline void AddListedProducts(const TermPattern& p, const double* matrix, const int first[2],
                                                     const double* xt, double* yt, double* at) {
    const double* x[12];
    for (int b = 0; b < 12; ++b) x[b] = xt + static_cast<size_t>(first[b / 6] + b % 6) * W;
    for (int a = 0, t = 0; a < 12; ++a) {
        if (p.count[a] == 0) continue;
        const size_t row = static_cast<size_t>(first[a / 6] + a % 6) * W;
        const int end = t + p.count[a];
        double* yi = yt + row;
        double s[W];
        for (int k = 0; k < W; ++k) s[k] = yi[k];
        for (int u = t; u < end; ++u) {
            const double kab = matrix[p.at[u]];
            const double* xj = x[p.column[u]];
            for (int k = 0; k < W; ++k) s[k] += kab * xj[k];
        }
        for (int k = 0; k < W; ++k) yi[k] = s[k];
        // The magnitudes apart: one chain of sums at a time keeps both in vector registers.
        double* ai = at + row;
        double m[W];
        for (int k = 0; k < W; ++k) m[k] = ai[k];
        for (; t < end; ++t) {
            const double kab = matrix[p.at[t]];
            const double* xj = x[p.column[t]];
            for (int k = 0; k < W; ++k) m[k] += std::fabs(kab * xj[k]);
        }
        for (int k = 0; k < W; ++k) ai[k] = m[k];
    }
}

// yt += (K without its diagonal)·xt for the W lanes of a pass, from the element records, and at +=
// the magnitudes of its products; with `rowAbs` given, also the row sums of magnitudes that bound
// ‖K‖.
// Every y term gathers its products in the same order as a plain row-by-row product (elements in
// order, then the element's rows and columns), so the figures keep their bits whatever the loop
// order.
template <int W>
[[gnu::always_inline]] inline void AddProductsBody(const CFrame::StaticSystem& sys, const double* xt, double* yt,
                                                   double* at, double* rowAbs, TermPatterns* patterns) {
    ElementRows e;
    for (size_t k = 0; k < sys.records.Count(); ++k) {
        const CElementRecords::Record& rec = sys.records.At(k);
        const double* matrix = sys.records.Matrix(rec);
        int first[2];
        if (IsTwoNodeRecord(rec, first)) {
            if (const TermPattern* p = patterns ? patterns->Of(matrix) : nullptr) {
                if (rowAbs) AddListedRowSums(*p, matrix, first, rowAbs);
                AddListedProducts<W>(*p, matrix, first, xt, yt, at);
            } else {
                if (rowAbs) AddTwoNodeRowSums(matrix, first, rowAbs);
                AddTwoNodeProducts<W>(matrix, first, xt, yt, at);
            }
        } else {
            GatherRows(rec, matrix, &e, rowAbs);
            AddRowProducts<W>(e, xt, yt, at);
        }
    }
}

template <int W>
void AddProductsPlain(const CFrame::StaticSystem& sys, const double* xt, double* yt, double* at, double* rowAbs,
                      TermPatterns* patterns) {
    AddProductsBody<W>(sys, xt, yt, at, rowAbs, patterns);
}

// The same in wider registers where the processor has them; products and sums stay separate
// operations (no fused multiply-add), so the bits are those of the plain loop.
template <int W>
[[gnu::target("avx2")]] void AddProductsAvx2(const CFrame::StaticSystem& sys, const double* xt, double* yt, double* at,
                                             double* rowAbs, TermPatterns* patterns) {
    AddProductsBody<W>(sys, xt, yt, at, rowAbs, patterns);
}

template <int W>
void AddProducts(const CFrame::StaticSystem& sys, const double* xt, double* yt, double* at, double* rowAbs,
                 TermPatterns* patterns) {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2)
        AddProductsAvx2<W>(sys, xt, yt, at, rowAbs, patterns);
    else
        AddProductsPlain<W>(sys, xt, yt, at, rowAbs, patterns);
}

// yt = (K without its diagonal)·x and at = the sums of the magnitudes of its products for the
// `count` columns from `c0` in `lanes` lanes (xt, yt and at hold un · lanes values; yt and at hold
// zeros already when `zeroed`); see AddProductsBody. With `patterns` given, the two-node records'
// exact zeros are left out (a zero's product adds nothing to a sum of magnitudes either).
void ProductWithoutDiagonal(const CFrame::StaticSystem& sys, int c0, int count, int lanes, bool zeroed, double* xt,
                            double* yt, double* at, double* rowAbs, TermPatterns* patterns) {
    const size_t un = static_cast<size_t>(sys.equations);
    const size_t w = static_cast<size_t>(lanes);
    const double* x[kColumnsPerPass];
    for (int c = 0; c < count; ++c) x[c] = sys.solver.LoadColumn(c0 + c);
    for (size_t i = 0; i < un; ++i) {
        double* row = xt + i * w;
        for (int c = 0; c < count; ++c) row[c] = x[c][i];
        for (size_t c = static_cast<size_t>(count); c < w; ++c) row[c] = 0.0;
    }
    if (!zeroed) {
        std::fill(yt, yt + un * w, 0.0);
        std::fill(at, at + un * w, 0.0);
    }
    switch (lanes) {
    case 4: AddProducts<4>(sys, xt, yt, at, rowAbs, patterns); break;
    case 8: AddProducts<8>(sys, xt, yt, at, rowAbs, patterns); break;
    case 12: AddProducts<12>(sys, xt, yt, at, rowAbs, patterns); break;
    default: AddProducts<16>(sys, xt, yt, at, rowAbs, patterns); break;
    }
}

// Rules 1 and 2 as they run over the equations, for the W lanes of a pass side by side: each
// lane's figures take their column's terms in equation order, one operation apiece, as the column
// measured alone would.
template <int W> struct LaneFigures {
    double residual[W] = {}, maxX[W] = {}, maxF[W] = {}, forceAbs[W] = {}, momentAbs[W] = {};
    // Rule 2: the resultants of the residual and of what the diagonal rule took, and the sums of
    // the magnitudes of the residual's terms (for forces and for moments) that bound its rounding.
    double unbalanced[6][W] = {}, lost[6][W] = {};
    double forceTerms[W] = {}, momentTerms[W] = {};
};

// The solution of a pass's lanes, lane-interleaved: x, the product without the diagonal and the
// sums of the magnitudes of its products (ProductWithoutDiagonal).
struct PassArrays {
    const double* xt;
    const double* yt;
    const double* at;
};

// u, a force or moment of direction D acting at a node whose lever arm about the centroid is
// `arm` (null for none), added to a resultant about the centroid: M += m + (r - c) × F.
template <int W, int D>
[[gnu::always_inline]] inline void AddToResultant(double (&resultant)[6][W], int c, const double* arm, double u) {
    resultant[D][c] += u;
    if constexpr (D < 3) {
        // r × e_D = r[d2]·e_d1 - r[d1]·e_d2.
        constexpr int d1 = (D + 1) % 3, d2 = (D + 2) % 3;
        if (arm) {
            resultant[3 + d1][c] += arm[d2] * u;
            resultant[3 + d2][c] -= arm[d1] * u;
        }
    }
}

// Equation i, of direction D (forces 0 to 2, moments 3 to 5) at its node, for every lane: x its
// solution, y its product without the diagonal, a the magnitudes of that product's terms, f its
// applied load; `arm` the node's lever arm about the centroid (null for none) and `lever` the
// largest of its components (0 for none).
template <int W, int D>
[[gnu::always_inline]] inline void MeasureEquation(const CFrame::StaticSystem& sys, const EquationNodes& e, size_t i,
                                                   const double* arm, double lever, const double* x, const double* y,
                                                   const double* a, const double* f, LaneFigures<W>& p) {
    const bool held = e.held[i] != 0.0;
    const double diagonal = sys.diagonal[i];
    // What carries the load at the equation: the elements' part of the diagonal, or for a held
    // degree of freedom the support stiffness too; the diagonal rule took the rest of the diagonal.
    const double carrying = held ? diagonal : sys.assembledDiagonal[i];
    for (int c = 0; c < W; ++c) {
        const double residual = f[c] - y[c] - diagonal * x[c];
        p.residual[c] = std::max(p.residual[c], std::fabs(residual));
        p.maxX[c] = std::max(p.maxX[c], std::fabs(x[c]));
        p.maxF[c] = std::max(p.maxF[c], std::fabs(f[c]));
        const double reaction = held ? diagonal * x[c] : 0.0;
        const double magnitude = std::fabs(f[c]) + std::fabs(reaction);
        // The magnitudes of the residual's terms: the load, the diagonal's product and the others.
        const double terms = std::fabs(f[c]) + std::fabs(diagonal * x[c]) + a[c];
        if constexpr (D < 3) {
            p.forceAbs[c] += magnitude;
            p.forceTerms[c] += terms;
            p.momentTerms[c] += lever * terms;
        } else {
            p.momentAbs[c] += magnitude;
            p.momentTerms[c] += terms;
        }
        AddToResultant<W, D>(p.unbalanced, c, arm, residual);
        AddToResultant<W, D>(p.lost, c, arm, (diagonal - carrying) * x[c]);
    }
}

// The equations of equation node j (its first `dofs` of six); the lanes as the product holds
// them, ft the applied loads of the node's equations, lane by lane.
template <int W>
[[gnu::always_inline]] inline void MeasureNode(const CFrame::StaticSystem& sys, const EquationNodes& e, size_t j,
                                               size_t dofs, const PassArrays& lanes, const double* ft,
                                               LaneFigures<W>& p) {
    const double* arm = 3 * j + 2 < e.arms ? e.arm + 3 * j : nullptr;
    const double lever = arm ? std::max({std::fabs(arm[0]), std::fabs(arm[1]), std::fabs(arm[2])}) : 0.0;
    const size_t i = 6 * j;
    auto equation = [&]<int D>() {
        const size_t at = (i + D) * W;
        if (static_cast<size_t>(D) < dofs)
            MeasureEquation<W, D>(sys, e, i + D, arm, lever, lanes.xt + at, lanes.yt + at, lanes.at + at, ft + D * W,
                                  p);
    };
    equation.template operator()<0>();
    equation.template operator()<1>();
    equation.template operator()<2>();
    equation.template operator()<3>();
    equation.template operator()<4>();
    equation.template operator()<5>();
}

// Equation nodes whose applied loads are spread into lanes at a time: a block's lanes stay in
// the cache while its equations are measured.
constexpr size_t kNodesPerLoadBlock = 32;

// Rules 1 and 2 for the `count` columns from `c0` in W lanes into `figures`, over every equation;
// `ft` holds kNodesPerLoadBlock · 6 · W zeros and is left so.
template <int W>
[[gnu::always_inline]] inline void MeasurePassBody(const CFrame::StaticSystem& sys, const EquationNodes& e, int c0,
                                                   int count, const PassArrays& lanes, double* ft,
                                                   LaneFigures<W>& figures) {
    // Figures of its own, which no store through the arrays can reach: they stay in registers.
    LaneFigures<W> p = figures;
    const size_t un = static_cast<size_t>(sys.equations);
    const size_t nodes = (un + 5) / 6;
    // Per lane the next of its column's applied loads, which KeepAppliedLoads lists in equation order.
    size_t next[W] = {};
    for (size_t j0 = 0; j0 < nodes; j0 += kNodesPerLoadBlock) {
        const size_t j1 = std::min(nodes, j0 + kNodesPerLoadBlock);
        const size_t i0 = 6 * j0, i1 = std::min(un, 6 * j1);
        size_t from[W];
        for (int c = 0; c < count; ++c) {
            const auto& loads = sys.appliedLoads[static_cast<size_t>(c0 + c)];
            from[c] = next[c];
            for (; next[c] < loads.size() && static_cast<size_t>(loads[next[c]].first) < i1; ++next[c]) {
                const size_t at = static_cast<size_t>(loads[next[c]].first);
                if (VX_VERIFY(at >= i0, "the applied loads are listed in equation order"))
                    ft[(at - i0) * W + static_cast<size_t>(c)] = loads[next[c]].second;
            }
        }
        for (size_t j = j0; j < j1; ++j)
            MeasureNode<W>(sys, e, j, std::min<size_t>(6, un - 6 * j), lanes, ft + (6 * (j - j0)) * W, p);
        // Back to zeros for the next block.
        for (int c = 0; c < count; ++c) {
            const auto& loads = sys.appliedLoads[static_cast<size_t>(c0 + c)];
            for (size_t t = from[c]; t < next[c]; ++t) {
                const size_t at = static_cast<size_t>(loads[t].first);
                if (at >= i0) ft[(at - i0) * W + static_cast<size_t>(c)] = 0.0;
            }
        }
    }
    figures = p;
}

template <int W>
void MeasurePassPlain(const CFrame::StaticSystem& sys, const EquationNodes& e, int c0, int count,
                      const PassArrays& lanes, double* ft, LaneFigures<W>& p) {
    MeasurePassBody<W>(sys, e, c0, count, lanes, ft, p);
}

// The same in wider registers where the processor has them: lane by lane the same operations.
template <int W>
[[gnu::target("avx2")]] void MeasurePassAvx2(const CFrame::StaticSystem& sys, const EquationNodes& e, int c0, int count,
                                             const PassArrays& lanes, double* ft, LaneFigures<W>& p) {
    MeasurePassBody<W>(sys, e, c0, count, lanes, ft, p);
}

// The figures of one load column (the frame's measure of a load case without its number).
struct ColumnFigures {
    double residual, residualLimit, unbalanced[6], lost[6], forceScale, momentScale, forceTerms, momentTerms;
};

// Rules 1 and 2 for the `count` columns from `c0`, their solutions and products in W lanes.
template <int W>
void MeasurePass(const CFrame::StaticSystem& sys, const EquationNodes& e, int c0, int count, const PassArrays& lanes,
                 double* ft, double normK, ColumnFigures* figures) {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    LaneFigures<W> p;
    if (avx2)
        MeasurePassAvx2<W>(sys, e, c0, count, lanes, ft, p);
    else
        MeasurePassPlain<W>(sys, e, c0, count, lanes, ft, p);
    for (int c = 0; c < count; ++c) {
        ColumnFigures& m = figures[c];
        m.residual = p.residual[c];
        for (int d = 0; d < 6; ++d) {
            m.unbalanced[d] = p.unbalanced[d][c];
            m.lost[d] = p.lost[d][c];
        }
        m.residualLimit =
            kResidualPerEquation * static_cast<double>(sys.equations) * DBL_EPSILON * (normK * p.maxX[c] + p.maxF[c]);
        // A moment M on a model of extent D is carried by couples of forces of about M / D: a load
        // case of moments alone (a concentrated moment at an element end) has loads and reactions of
        // no force at all, yet its forces balance only to the rounding of those couples.
        m.forceScale = p.forceAbs[c] + (e.extent > 0.0 ? p.momentAbs[c] / e.extent : 0.0);
        m.momentScale = p.forceAbs[c] * e.extent + p.momentAbs[c];
        m.forceTerms = p.forceTerms[c];
        m.momentTerms = p.momentTerms[c];
    }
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
    const size_t nodes = sys.equationNodes.size();
    const size_t width = static_cast<size_t>(PassLanes(std::min(kColumnsPerPass, columns)));
    // The measure's arrays in one region, in huge pages where the system offers them: each small
    // page first touched would cost a fault dearer than the products it holds. Fresh, it holds
    // zeros. xt, yt and at hold the lanes of a pass, ft a block's applied loads.
    const size_t lanesSize = un * width, ftSize = kNodesPerLoadBlock * 6 * width;
    vx::CLargeArray scratch;
    scratch.AssignZeros(3 * lanesSize + un + ftSize + un + 3 * nodes);
    double* xt = scratch.data();
    double* yt = xt + lanesSize;
    double* at = yt + lanesSize;
    double* rowAbs = at + lanesSize;
    double* ft = rowAbs + un;
    EquationNodes e{ft + ftSize, ft + ftSize + un, 3 * nodes};
    LocateEquationNodes(sys, &e);

    std::vector<int> loadcases;
    for (const auto& lc : m_Loadcases)
        if (lc && !lc->GetExternal()) loadcases.push_back(lc->GetLoadcaseNo());

    m_Equilibrium.reserve(static_cast<size_t>(columns));
    // Rule 4 holds for the equations SolveEquations checked: six per equation node.
    const bool finite = un == 6 * nodes;
    TermPatterns patterns;
    double normK = 0.0;
    for (int c0 = 0; c0 < columns; c0 += kColumnsPerPass) {
        const int count = std::min(kColumnsPerPass, columns - c0);
        const int lanes = PassLanes(count);
        ProductWithoutDiagonal(sys, c0, count, lanes, c0 == 0, xt, yt, at, c0 == 0 ? rowAbs : nullptr,
                               finite ? &patterns : nullptr);
        const PassArrays arrays{xt, yt, at};
        if (c0 == 0)
            for (size_t i = 0; i < un; ++i) normK = std::max(normK, rowAbs[i] + std::fabs(sys.diagonal[i]));
        ColumnFigures figures[kColumnsPerPass];
        switch (lanes) {
        case 4: MeasurePass<4>(sys, e, c0, count, arrays, ft, normK, figures); break;
        case 8: MeasurePass<8>(sys, e, c0, count, arrays, ft, normK, figures); break;
        case 12: MeasurePass<12>(sys, e, c0, count, arrays, ft, normK, figures); break;
        default: MeasurePass<16>(sys, e, c0, count, arrays, ft, normK, figures); break;
        }
        for (int c = 0; c < count; ++c) {
            const int column = c0 + c;
            const ColumnFigures& f = figures[c];
            EquilibriumMeasure m;
            m.loadcase = column < static_cast<int>(loadcases.size()) ? loadcases[static_cast<size_t>(column)] : 0;
            m.residual = f.residual;
            m.residualLimit = f.residualLimit;
            std::copy(f.unbalanced, f.unbalanced + 6, m.unbalanced);
            std::copy(f.lost, f.lost + 6, m.lost);
            m.forceScale = f.forceScale;
            m.momentScale = f.momentScale;
            m.forceTerms = f.forceTerms;
            m.momentTerms = f.momentTerms;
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
            balanced = balanced && Balanced(m.unbalanced[d], m.lost[d], d < 3 ? m.forceScale : m.momentScale,
                                            d < 3 ? m.forceTerms : m.momentTerms);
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
