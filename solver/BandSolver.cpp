// The band L·D·Lᵀ factorisation and the solves with it.
//
// Invariants:
//  1. Layout: row i of the band holds K(i, i + c) at position c (c = 0 … W − 1). After Factor the
//     same place holds D(i) at c = 0 and L(i + c, i) at c ≥ 1 (L has a unit diagonal). Entries
//     with i + c ≥ n are never read or written.
//  2. Allocate either holds everything the solution needs (band, load columns, work space of one
//     column block) or nothing; it checks the bytes against the budget before allocating.
//  3. Factor tests every pivot in equation order, when it becomes final: |d| < kZeroPivot (or not
//     finite) stops with that equation as the zero pivot; d < 0 otherwise is recorded as negative.
//     Only a factorisation without a zero pivot makes the solver factored (m_Factored). The band
//     is factored once (m_FactorDone): a later Factor returns the same outcome and Add refuses,
//     until Clear empties the band for a new matrix.
//  4. Every solve applies the same sequence of operations to each column: forward, for each
//     equation j, z(j) −= L(j, i)·z(i) for i ascending; backward, x(i) := z(i) / D(i), then
//     x(i) −= L(i + c, i)·x(i + c) for c descending (the term of x(i + 1) last, so that two rows
//     can share their loads in a block). SolveOne (one column) and SolveBlock (columns
//     side by side) differ only in how they loop, so a column's bits do not depend on the columns
//     solved with it.
#include "solver/BandSolver.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

#include "platform/MemoryBudget.h"

namespace {

// Columns solved side by side in one pass over the factor (a tuning constant: the rows of the
// band window times this many columns should stay in the first-level cache).
constexpr int kSolveBlock = 32;
// The work space holds kSolveBlock columns per row; a block is padded to whole vectors of four.
static_assert(kSolveBlock % 4 == 0);
// Vectors of four columns per row kept in registers by the block solve's inner loops (doubled
// where the instruction set has 256-bit registers).
constexpr int kRegVectors = 2;

constexpr int kMsgNoMemory = 41002;
constexpr int kMsgNotEnoughMemory = 41009;

}  // namespace

int BandMemoryMessage(BandMemory outcome) {
    switch (outcome) {
        case BandMemory::Ok:
            return 0;
        case BandMemory::OverBudget:
            return kMsgNotEnoughMemory;
        case BandMemory::BadSize:
        case BandMemory::AllocationFailed:
            return kMsgNoMemory;
    }
    return kMsgNoMemory;
}

std::uint64_t CBandSolver::SolutionBytes(int n, int w, int loadColumns) {
    if (n < 1 || w < 1 || loadColumns < 0) return 0;
    // Every count is below 2^31, so each product below fits in 64 bits; the sum is checked.
    const std::uint64_t un = static_cast<std::uint64_t>(n);
    const std::uint64_t values = un * static_cast<std::uint64_t>(w) + un * static_cast<std::uint64_t>(loadColumns) +
                                 un * static_cast<std::uint64_t>(kSolveBlock) + static_cast<std::uint64_t>(w);
    const std::uint64_t maxValues = std::numeric_limits<std::size_t>::max() / sizeof(double);
    if (values > maxValues) return 0;
    return values * sizeof(double);
}

BandMemory CBandSolver::Allocate(int n, int w, int loadColumns) {
    return Allocate(n, w, loadColumns, vx::GetMemoryBudget());
}

BandMemory CBandSolver::Allocate(int n, int w, int loadColumns, std::uint64_t budget) {
    *this = CBandSolver();
    const std::uint64_t bytes = SolutionBytes(n, w, loadColumns);
    if (bytes == 0) return BandMemory::BadSize;
    if (bytes > budget) return BandMemory::OverBudget;
    try {
        const std::size_t un = static_cast<std::size_t>(n);
        m_Band.AssignZeros(un * static_cast<std::size_t>(w));
        m_Loads.AssignZeros(un * static_cast<std::size_t>(loadColumns));
        m_Work.AssignZeros(un * kSolveBlock + static_cast<std::size_t>(w));
    } catch (const std::bad_alloc&) {
        *this = CBandSolver();
        return BandMemory::AllocationFailed;
    } catch (const std::length_error&) {
        *this = CBandSolver();
        return BandMemory::AllocationFailed;
    }
    m_N = n;
    m_W = w;
    m_LoadColumns = loadColumns;
    return BandMemory::Ok;
}

bool CBandSolver::Add(int i, int j, double v) {
    if (m_FactorDone) return false;
    if (i > j) std::swap(i, j);
    if (i < 0 || j >= m_N || j - i >= m_W) return false;
    Row(i)[j - i] += v;
    return true;
}

double CBandSolver::Get(int i, int j) const {
    if (i > j) std::swap(i, j);
    if (i < 0 || j >= m_N || j - i >= m_W) return 0.0;
    return Row(i)[j - i];
}

void CBandSolver::Clear() {
    std::fill(m_Band.begin(), m_Band.end(), 0.0);
    std::fill(m_Loads.begin(), m_Loads.end(), 0.0);
    m_Pivots = BandPivots();
    m_Factored = false;
    m_FactorDone = false;
}

void CBandSolver::Load(const double* band) {
    std::copy(band, band + m_Band.size(), m_Band.begin());
    std::fill(m_Loads.begin(), m_Loads.end(), 0.0);
    m_Pivots = BandPivots();
    m_Factored = false;
    m_FactorDone = false;
}

namespace {

// The factorisation's passes over the band (w values per row), `u` room for w values. Inlined into
// one copy per instruction set (FactorBase, FactorAvx2): every copy applies the same operations in
// the same order, and each update below is one multiplication and one subtraction per value, so
// wider vectors change only how many values go at once, never a result bit.
[[gnu::always_inline]] inline void FactorPasses(double* band, int n, int w, double* __restrict u,
                                                BandPivots* pivots) {
    auto row = [band, w](int i) { return band + static_cast<std::size_t>(i) * static_cast<std::size_t>(w); };
    // Row j of the present pivot before scaling: K(j, j + c) after the updates of earlier pivots.
    for (int j = 0; j < n; ++j) {
        double* rowj = row(j);
        const double d = rowj[0];
        if (!std::isfinite(d) || std::fabs(d) < CBandSolver::kZeroPivot) {
            pivots->zeroPivot = j + 1;
            return;
        }
        if (d < 0.0) pivots->negative.push_back(j + 1);
        const int m = std::min(w - 1, n - 1 - j);
        for (int c = 1; c <= m; ++c) u[c] = rowj[c];
        // Right-looking rank-one update of the rows the pivot reaches: K(j + a, j + b) −=
        // L(j + a, j)·K(j, j + b) for a ≤ b ≤ m, row j + a at position b − a.
        for (int a = 1; a <= m; ++a) {
            const double ua = u[a];
            if (ua == 0.0) {
                rowj[a] = 0.0;
                continue;
            }
            const double l = ua / d;
            rowj[a] = l;
            double* __restrict dst = row(j + a) - a;
            for (int b = a; b <= m; ++b) dst[b] -= l * u[b];
        }
    }
}

void FactorBase(double* band, int n, int w, double* u, BandPivots* pivots) { FactorPasses(band, n, w, u, pivots); }

#if defined(__x86_64__) && defined(__GNUC__)
// No fused multiply-add here either: the same bits as the baseline copy.
[[gnu::target("avx2")]] void FactorAvx2(double* band, int n, int w, double* u, BandPivots* pivots) {
    FactorPasses(band, n, w, u, pivots);
}
#endif

}  // namespace

const BandPivots& CBandSolver::Factor() {
    // The band holds a factor (or part of one) already: factoring it again would be nonsense.
    if (m_FactorDone) return m_Pivots;
    m_FactorDone = true;
    m_Pivots = BandPivots();
    m_Factored = false;
#if defined(__x86_64__) && defined(__GNUC__)
    if (__builtin_cpu_supports("avx2"))
        FactorAvx2(m_Band.data(), m_N, m_W, m_Work.data(), &m_Pivots);
    else
        FactorBase(m_Band.data(), m_N, m_W, m_Work.data(), &m_Pivots);
#else
    FactorBase(m_Band.data(), m_N, m_W, m_Work.data(), &m_Pivots);
#endif
    m_Factored = m_Pivots.zeroPivot == 0;
    return m_Pivots;
}

bool CBandSolver::SolveLoads() {
    if (m_LoadColumns == 0) return m_Factored;
    return Solve(m_Loads.data(), m_LoadColumns, static_cast<std::size_t>(m_N));
}

bool CBandSolver::Solve(double* b, int columns, std::size_t ld) const { return Solve(b, b, columns, ld); }

bool CBandSolver::Solve(const double* b, double* x, int columns, std::size_t ld) const {
    if (!m_Factored || columns < 0 || ld < static_cast<std::size_t>(m_N)) return false;
    if (columns == 0) return true;
    if (!b || !x) return false;
    for (int r0 = 0; r0 < columns; r0 += kSolveBlock) {
        const int nb = std::min(kSolveBlock, columns - r0);
        const std::size_t at = static_cast<std::size_t>(r0) * ld;
        if (nb == 1) {
            if (x != b) std::copy(b + at, b + at + static_cast<std::size_t>(m_N), x + at);
            SolveOne(x + at);
        } else {
            SolveBlock(b + at, x + at, nb, ld);
        }
    }
    return true;
}

void CBandSolver::SolveOne(double* x) const {
    const int n = m_N;
    const int w = m_W;
    // Forward: once z(i) is final, pass it on to the equations below (z(i + c) −= L(i + c, i)·z(i)),
    // so every z(j) receives its terms for i ascending.
    for (int i = 0; i < n; ++i) {
        const double* li = Row(i);
        const double zi = x[i];
        const int m = std::min(w - 1, n - 1 - i);
        double* xi = x + i;
        for (int c = 1; c <= m; ++c) xi[c] -= li[c] * zi;
    }
    // Backward: x(i) := z(i) / D(i) − Σ L(i + c, i)·x(i + c), c descending.
    for (int i = n - 1; i >= 0; --i) {
        const double* li = Row(i);
        const int m = std::min(w - 1, n - 1 - i);
        const double* xi = x + i;
        double s = x[i] / li[0];
        for (int c = m; c >= 1; --c) s -= li[c] * xi[c];
        x[i] = s;
    }
}

namespace {

// Four columns of one row of the block, as a vector of the compiler (lane by lane the same
// operations as on single values; 256 bits where the instruction set has them, two halves where
// not).
typedef double V4 __attribute__((vector_size(32)));

// The same vector at any address of a double (the rows of a block are not aligned to 32 bytes).
typedef double V4Unaligned __attribute__((vector_size(32), aligned(8), may_alias));

// By reference, so that no vector crosses a call in the registers of one instruction set or another.
// One vector load or store each: a copy through memcpy may go in two halves, which the vector load
// that follows cannot take from the store buffer, and every such load then waits.
[[gnu::always_inline]] inline void Load(V4& v, const double* p) { v = *reinterpret_cast<const V4Unaligned*>(p); }
[[gnu::always_inline]] inline void Store(double* p, const V4& v) { *reinterpret_cast<V4Unaligned*>(p) = v; }

// Rows of the band and of the block fetched ahead of the passes that read them.
constexpr int kAhead = 6;
// Rows of a tile of the copies between the columns and the rows of a block.
constexpr int kCopyRows = 32;

// Asks for the cache lines of `count` values from p on (a hint: no result depends on it).
[[gnu::always_inline]] inline void PrefetchRow(const double* p, int count) {
    for (int c = 0; c < count; c += 8) __builtin_prefetch(p + c);
    __builtin_prefetch(p + count - 1);
}

// The `columns` columns (a multiple of four) that whole groups of NV vectors leave, in one pass of
// as many vectors as they make (fewer than NV): `pass` is called as pass.template operator()<K>().
template <int NV, class Pass> [[gnu::always_inline]] inline void Rest(int columns, Pass&& pass) {
    const int vectors = columns / 4;
    if constexpr (NV > 1) {
        if (vectors == NV - 1) {
            pass.template operator()<NV - 1>();
            return;
        }
        if constexpr (NV > 2) {
            Rest<NV - 1>(columns, pass);
            return;
        }
    }
    if (vectors == 1) pass.template operator()<1>();
}

// L(j, i) of the factor for i < j ≤ i + W − 1, and D(i) = L(i, i).
[[gnu::always_inline]] inline double FactorL(const double* band, int w, int j, int i) {
    return band[static_cast<std::size_t>(i) * w + (j - i)];
}
// Row i of the work space y, rows of np values.
[[gnu::always_inline]] inline double* RowOf(double* y, int np, int i) { return y + static_cast<std::size_t>(i) * np; }

// The block's columns side by side: row i of y holds equation i of every column, the padding
// columns up to np zeros. Copied a tile of kCopyRows rows at a time, whose rows of y stay in the
// cache while every column passes (a whole column at a time would write each row of y once per
// column).
[[gnu::always_inline]] inline void CopyIntoRows(const double* b, int n, int nb, std::size_t ld, int np, double* y) {
    for (int i0 = 0; i0 < n; i0 += kCopyRows) {
        const int i1 = std::min(n, i0 + kCopyRows);
        for (int r = 0; r < nb; ++r) {
            const double* col = b + static_cast<std::size_t>(r) * ld;
            for (int i = i0; i < i1; ++i) RowOf(y, np, i)[r] = col[i];
        }
        for (int i = i0; i < i1; ++i)
            for (int r = nb; r < np; ++r) RowOf(y, np, i)[r] = 0.0;
    }
}

// The solved rows of y back into the block's columns, a tile at a time.
[[gnu::always_inline]] inline void CopyOutOfRows(double* y, int n, int nb, std::size_t ld, int np, double* x) {
    for (int i0 = 0; i0 < n; i0 += kCopyRows) {
        const int i1 = std::min(n, i0 + kCopyRows);
        for (int r = 0; r < nb; ++r) {
            double* col = x + static_cast<std::size_t>(r) * ld;
            for (int q = i0; q < i1; ++q) col[q] = RowOf(y, np, q)[r];
        }
    }
}

// The first column of row j of the band's lower part: max(0, j − W + 1).
[[gnu::always_inline]] inline int FirstOf(int w, int j) { return std::max(0, j - w + 1); }

// Forward, row j alone, columns r0 to r1: z(j) −= L(j, i)·z(i) for i = first(j) … j − 1 ascending.
[[gnu::always_inline]] inline void ForwardRow(const double* band, int w, double* y, int np, int j, int r0, int r1) {
    for (int r = r0; r < r1; ++r) {
        double acc = RowOf(y, np, j)[r];
        for (int i = FirstOf(w, j); i < j; ++i) acc -= FactorL(band, w, j, i) * RowOf(y, np, i)[r];
        RowOf(y, np, j)[r] = acc;
    }
}

// Forward, rows j and j + 1 together, K vectors from column r0: each z(i) loaded once for both;
// row j + 1's last term, i = j, follows once row j is final.
template <int K>
[[gnu::always_inline]] inline void ForwardPair(const double* band, int w, double* y, int np, int j, int r0) {
    const int fa = FirstOf(w, j), fb = FirstOf(w, j + 1);
    double* ya = RowOf(y, np, j) + r0;
    double* yb = RowOf(y, np, j + 1) + r0;
    V4 a0[K], a1[K];
    for (int v = 0; v < K; ++v) Load(a0[v], ya + 4 * v);
    for (int v = 0; v < K; ++v) Load(a1[v], yb + 4 * v);
    for (int i = fa; i < fb; ++i) {
        const double la = FactorL(band, w, j, i);
        const double* yi = RowOf(y, np, i) + r0;
        for (int v = 0; v < K; ++v) {
            V4 t;
            Load(t, yi + 4 * v);
            a0[v] -= la * t;
        }
    }
    for (int i = fb; i < j; ++i) {
        const double la = FactorL(band, w, j, i), lb = FactorL(band, w, j + 1, i);
        const double* yi = RowOf(y, np, i) + r0;
        for (int v = 0; v < K; ++v) {
            V4 t;
            Load(t, yi + 4 * v);
            a0[v] -= la * t;
            a1[v] -= lb * t;
        }
    }
    const double lb = FactorL(band, w, j + 1, j);
    for (int v = 0; v < K; ++v) a1[v] -= lb * a0[v];
    for (int v = 0; v < K; ++v) Store(ya + 4 * v, a0[v]);
    for (int v = 0; v < K; ++v) Store(yb + 4 * v, a1[v]);
}

// The forward pass by pairs of rows, groups of NV vectors then the rest (Rest).
template <int NV>
[[gnu::always_inline]] inline void ForwardPasses(const double* band, int n, int w, int np, double* y) {
    constexpr int R = 4 * NV;
    if (w < 2) return;
    int j = 1;
    for (; j + 1 < n; j += 2) {
        // Row i of the band (column i of L) is read one value per row j from j = i + 1 on, a
        // stream the processor cannot follow among W others: it is fetched whole, a few rows
        // ahead, as are the rows of y the pair after next starts from.
        if (j + kAhead + 1 < n) {
            PrefetchRow(band + static_cast<std::size_t>(j + kAhead) * w, 2 * w);
            PrefetchRow(RowOf(y, np, j + kAhead), 2 * np);
        }
        int r0 = 0;
        for (; r0 + R <= np; r0 += R) ForwardPair<NV>(band, w, y, np, j, r0);
        Rest<NV>(np - r0, [&]<int K>() { ForwardPair<K>(band, w, y, np, j, r0); });
    }
    for (; j < n; ++j) ForwardRow(band, w, y, np, j, 0, np);
}

// The last column of row i's reach below the diagonal: min(n − 1, i + W − 1).
[[gnu::always_inline]] inline int LastOf(int n, int w, int i) { return std::min(n - 1, i + w - 1); }

// Backward, row i alone, columns r0 to r1: x(i) := z(i) / D(i), then x(i) −= L(k, i)·x(k) for
// k = last(i) … i + 1 descending.
[[gnu::always_inline]] inline void BackwardRow(const double* band, int n, int w, double* y, int np, int i, int r0,
                                               int r1) {
    const double d = FactorL(band, w, i, i);
    for (int r = r0; r < r1; ++r) {
        double acc = RowOf(y, np, i)[r] / d;
        for (int k = LastOf(n, w, i); k > i; --k) acc -= FactorL(band, w, k, i) * RowOf(y, np, k)[r];
        RowOf(y, np, i)[r] = acc;
    }
}

// Backward, rows i and i − 1 together, K vectors from column r0; row i − 1's last term, k = i,
// follows once row i is final.
template <int K>
[[gnu::always_inline]] inline void BackwardPair(const double* band, int n, int w, double* y, int np, int i, int r0) {
    const int ka = LastOf(n, w, i), kb = LastOf(n, w, i - 1);  // kb ≤ ka
    const double da = FactorL(band, w, i, i), db = FactorL(band, w, i - 1, i - 1);
    double* ya = RowOf(y, np, i) + r0;
    double* yb = RowOf(y, np, i - 1) + r0;
    V4 a0[K], a1[K];
    for (int v = 0; v < K; ++v) {
        Load(a0[v], ya + 4 * v);
        a0[v] /= da;
    }
    for (int v = 0; v < K; ++v) {
        Load(a1[v], yb + 4 * v);
        a1[v] /= db;
    }
    // Row i's terms beyond row i − 1's reach; a diagonal band (W = 1, kb = i − 1) has none.
    for (int k = ka; k > std::max(kb, i); --k) {
        const double la = FactorL(band, w, k, i);
        const double* yk = RowOf(y, np, k) + r0;
        for (int v = 0; v < K; ++v) {
            V4 t;
            Load(t, yk + 4 * v);
            a0[v] -= la * t;
        }
    }
    for (int k = std::min(ka, kb); k > i; --k) {
        const double la = FactorL(band, w, k, i), lb = FactorL(band, w, k, i - 1);
        const double* yk = RowOf(y, np, k) + r0;
        for (int v = 0; v < K; ++v) {
            V4 t;
            Load(t, yk + 4 * v);
            a0[v] -= la * t;
            a1[v] -= lb * t;
        }
    }
    if (kb >= i) {
        const double lb = FactorL(band, w, i, i - 1);
        for (int v = 0; v < K; ++v) a1[v] -= lb * a0[v];
    }
    for (int v = 0; v < K; ++v) Store(ya + 4 * v, a0[v]);
    for (int v = 0; v < K; ++v) Store(yb + 4 * v, a1[v]);
}

// The backward pass by pairs of rows from the last, groups of NV vectors then the rest.
template <int NV>
[[gnu::always_inline]] inline void BackwardPasses(const double* band, int n, int w, int np, double* y) {
    constexpr int R = 4 * NV;
    int i = n - 1;
    for (; i >= 1; i -= 2) {
        // The rows of the band and of y the pair after next reads, fetched ahead (backward order).
        if (i - kAhead - 1 >= 0) {
            PrefetchRow(band + static_cast<std::size_t>(i - kAhead - 1) * w, 2 * w);
            PrefetchRow(RowOf(y, np, i - kAhead - 1), 2 * np);
        }
        int r0 = 0;
        for (; r0 + R <= np; r0 += R) BackwardPair<NV>(band, n, w, y, np, i, r0);
        Rest<NV>(np - r0, [&]<int K>() { BackwardPair<K>(band, n, w, y, np, i, r0); });
    }
    if (i == 0) BackwardRow(band, n, w, y, np, 0, 0, np);
}

// The block solve's passes; `band` is the factor (invariant 1), `y` the work space of n rows of nb
// values rounded up to whole vectors. Inlined into one copy per instruction set (SolveBlockBase,
// SolveBlockAvx2), so every copy applies the same operations in the same order. Groups of NV
// vectors (4·NV columns) of two rows are kept in registers, then single vectors of two rows take
// the rest: the padding columns (zeros, never copied back) make every block width a whole number
// of vectors, so blocks of 2 to 15 columns go the vector way too. In order: the columns into rows
// (CopyIntoRows), the forward pass (ForwardPasses), the backward pass (BackwardPasses), the rows
// back into the columns (CopyOutOfRows).
template <int NV>
[[gnu::always_inline]] inline void BlockPasses(const double* band, int n, int w, const double* b, double* x, int nb,
                                               std::size_t ld, double* y) {
    const int np = (nb + 3) / 4 * 4;  // the row length of y
    CopyIntoRows(b, n, nb, ld, np, y);
    ForwardPasses<NV>(band, n, w, np, y);
    BackwardPasses<NV>(band, n, w, np, y);
    CopyOutOfRows(y, n, nb, ld, np, x);
}

void SolveBlockBase(const double* band, int n, int w, const double* b, double* x, int nb, std::size_t ld, double* y) {
    BlockPasses<kRegVectors>(band, n, w, b, x, nb, ld, y);
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same passes with 256-bit vectors where the processor has them. Multiplications and
// subtractions stay separate (no fused multiply-add), so the results are the same bits as the
// baseline copy's and SolveOne's.
[[gnu::target("avx2")]] void SolveBlockAvx2(const double* band, int n, int w, const double* b, double* x, int nb,
                                            std::size_t ld, double* y) {
    BlockPasses<2 * kRegVectors>(band, n, w, b, x, nb, ld, y);
}
#endif

}  // namespace

void CBandSolver::SolveBlock(const double* b, double* x, int nb, std::size_t ld) const {
#if defined(__x86_64__) && defined(__GNUC__)
    if (__builtin_cpu_supports("avx2")) {
        SolveBlockAvx2(m_Band.data(), m_N, m_W, b, x, nb, ld, m_Work.data());
        return;
    }
#endif
    SolveBlockBase(m_Band.data(), m_N, m_W, b, x, nb, ld, m_Work.data());
}

void BandMultiply(const double* band, int n, int w, const double* x, double* y) {
    std::fill(y, y + n, 0.0);
    for (int i = 0; i < n; ++i) {
        const double* row = band + static_cast<std::size_t>(i) * w;
        const int m = std::min(w - 1, n - 1 - i);
        double s = row[0] * x[i];
        const double xi = x[i];
        for (int c = 1; c <= m; ++c) {
            s += row[c] * x[i + c];
            y[i + c] += row[c] * xi;
        }
        y[i] += s;
    }
}

namespace {

// BandMultiplyRows for 4·K vectors: the row's sums and x values in vectors of four, kept in
// registers across the stores into y; each vector gets the same operations in the same order as
// alone (lane by lane, multiplications and additions separate). Inlined into one copy per
// instruction set.
template <int K>
[[gnu::always_inline]] inline void MultiplyRowPasses(const double* band, int n, int w, const double* x, double* y) {
    constexpr int kCount = 4 * K;
    std::fill(y, y + static_cast<std::size_t>(n) * kCount, 0.0);
    for (int i = 0; i < n; ++i) {
        const double* row = band + static_cast<std::size_t>(i) * w;
        const int m = std::min(w - 1, n - 1 - i);
        const double* xi = x + static_cast<std::size_t>(i) * kCount;
        V4 xv[K], s[K];
        for (int v = 0; v < K; ++v) Load(xv[v], xi + 4 * v);
        const double r0 = row[0];
        for (int v = 0; v < K; ++v) s[v] = r0 * xv[v];
        for (int c = 1; c <= m; ++c) {
            const double r = row[c];
            const double* xc = x + static_cast<std::size_t>(i + c) * kCount;
            double* yc = y + static_cast<std::size_t>(i + c) * kCount;
            for (int v = 0; v < K; ++v) {
                V4 t, u;
                Load(t, xc + 4 * v);
                s[v] += r * t;
                Load(u, yc + 4 * v);
                u += r * xv[v];
                Store(yc + 4 * v, u);
            }
        }
        double* yi = y + static_cast<std::size_t>(i) * kCount;
        for (int v = 0; v < K; ++v) {
            V4 u;
            Load(u, yi + 4 * v);
            u += s[v];
            Store(yi + 4 * v, u);
        }
    }
}

// The copies for 4, 8, 12 and 16 vectors; false for other counts.
[[gnu::always_inline]] inline bool MultiplyRowsVectors(const double* band, int n, int w, const double* x, int count,
                                                       double* y) {
    switch (count) {
    case 4: MultiplyRowPasses<1>(band, n, w, x, y); return true;
    case 8: MultiplyRowPasses<2>(band, n, w, x, y); return true;
    case 12: MultiplyRowPasses<3>(band, n, w, x, y); return true;
    case 16: MultiplyRowPasses<4>(band, n, w, x, y); return true;
    default: return false;
    }
}

bool MultiplyRowsBase(const double* band, int n, int w, const double* x, int count, double* y) {
    return MultiplyRowsVectors(band, n, w, x, count, y);
}

#if defined(__x86_64__) && defined(__GNUC__)
// 256-bit vectors where the processor has them; no fused multiply-add, so the same bits.
[[gnu::target("avx2")]] bool MultiplyRowsAvx2(const double* band, int n, int w, const double* x, int count, double* y) {
    return MultiplyRowsVectors(band, n, w, x, count, y);
}
#endif

}  // namespace

void BandMultiplyRows(const double* band, int n, int w, const double* x, int count, double* y) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (__builtin_cpu_supports("avx2")) {
        if (MultiplyRowsAvx2(band, n, w, x, count, y)) return;
    } else if (MultiplyRowsBase(band, n, w, x, count, y)) {
        return;
    }
#else
    if (MultiplyRowsBase(band, n, w, x, count, y)) return;
#endif
    const std::size_t k = static_cast<std::size_t>(count);
    std::fill(y, y + static_cast<std::size_t>(n) * k, 0.0);
    std::vector<double> s(k);
    for (int i = 0; i < n; ++i) {
        const double* row = band + static_cast<std::size_t>(i) * w;
        const int m = std::min(w - 1, n - 1 - i);
        const double* xi = x + static_cast<std::size_t>(i) * k;
        const double r0 = row[0];
        for (std::size_t j = 0; j < k; ++j) s[j] = r0 * xi[j];
        for (int c = 1; c <= m; ++c) {
            const double r = row[c];
            const double* xc = x + static_cast<std::size_t>(i + c) * k;
            double* yc = y + static_cast<std::size_t>(i + c) * k;
            for (std::size_t j = 0; j < k; ++j) {
                s[j] += r * xc[j];
                yc[j] += r * xi[j];
            }
        }
        double* yi = y + static_cast<std::size_t>(i) * k;
        for (std::size_t j = 0; j < k; ++j) yi[j] += s[j];
    }
}
