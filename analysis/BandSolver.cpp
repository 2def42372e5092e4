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
//     Only a factorisation without a zero pivot makes the solver factored (m_Factored).
//  4. Every solve applies the same sequence of operations to each column: forward, for each
//     equation j, z(j) −= L(j, i)·z(i) for i ascending; backward, x(i) := z(i) / D(i), then
//     x(i) −= L(i + c, i)·x(i + c) for c ascending. SolveOne (one column) and SolveBlock (columns
//     side by side) differ only in how they loop, so a column's bits do not depend on the columns
//     solved with it.
#include "analysis/BandSolver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <stdexcept>

#include "platform/MemoryBudget.h"

namespace {

// Columns solved side by side in one pass over the factor (a tuning constant: the rows of the
// band window times this many columns should stay in the first-level cache).
constexpr int kSolveBlock = 64;
// Columns kept in registers by the inner kernels of the block solve.
constexpr int kRegCols = 8;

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
        m_Band.assign(un * static_cast<std::size_t>(w), 0.0);
        m_Loads.assign(un * static_cast<std::size_t>(loadColumns), 0.0);
        m_Work.assign(un * kSolveBlock + static_cast<std::size_t>(w), 0.0);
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

const BandPivots& CBandSolver::Factor() {
    m_Pivots = BandPivots();
    m_Factored = false;
    const int n = m_N;
    const int w = m_W;
    // Row j of the present pivot before scaling: K(j, j + c) after the updates of earlier pivots.
    double* u = m_Work.data();
    for (int j = 0; j < n; ++j) {
        double* rowj = Row(j);
        const double d = rowj[0];
        if (!std::isfinite(d) || std::fabs(d) < kZeroPivot) {
            m_Pivots.zeroPivot = j + 1;
            return m_Pivots;
        }
        if (d < 0.0) m_Pivots.negative.push_back(j + 1);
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
            double* dst = Row(j + a) - a;
            for (int b = a; b <= m; ++b) dst[b] -= l * u[b];
        }
    }
    m_Factored = true;
    return m_Pivots;
}

bool CBandSolver::SolveLoads() {
    if (m_LoadColumns == 0) return m_Factored;
    return Solve(m_Loads.data(), m_LoadColumns, static_cast<std::size_t>(m_N));
}

bool CBandSolver::Solve(double* b, int columns, std::size_t ld) const {
    if (!m_Factored || columns < 0 || ld < static_cast<std::size_t>(m_N)) return false;
    if (columns == 0) return true;
    if (!b) return false;
    for (int r0 = 0; r0 < columns; r0 += kSolveBlock) {
        const int nb = std::min(kSolveBlock, columns - r0);
        if (nb == 1)
            SolveOne(b + static_cast<std::size_t>(r0) * ld);
        else
            SolveBlock(b + static_cast<std::size_t>(r0) * ld, nb, ld);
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
    // Backward: x(i) := z(i) / D(i) − Σ L(i + c, i)·x(i + c), c ascending.
    for (int i = n - 1; i >= 0; --i) {
        const double* li = Row(i);
        const int m = std::min(w - 1, n - 1 - i);
        const double* xi = x + i;
        double s = x[i] / li[0];
        for (int c = 1; c <= m; ++c) s -= li[c] * xi[c];
        x[i] = s;
    }
}

void CBandSolver::SolveBlock(double* b, int nb, std::size_t ld) const {
    const int n = m_N;
    const int w = m_W;
    // The block's columns side by side: row i of y holds equation i of every column.
    double* y = m_Work.data();
    for (int r = 0; r < nb; ++r) {
        const double* col = b + static_cast<std::size_t>(r) * ld;
        for (int i = 0; i < n; ++i) y[static_cast<std::size_t>(i) * nb + r] = col[i];
    }
    // Forward, by rows: z(j) −= L(j, i)·z(i) for i = j − W + 1 … j − 1 ascending, with L(j, i) at
    // row i, position j − i. A group of kRegCols columns stays in registers over the sum.
    for (int j = 1; j < n; ++j) {
        const int i0 = std::max(0, j - w + 1);
        double* yj = y + static_cast<std::size_t>(j) * nb;
        int r0 = 0;
        for (; r0 + kRegCols <= nb; r0 += kRegCols) {
            double acc[kRegCols];
            for (int r = 0; r < kRegCols; ++r) acc[r] = yj[r0 + r];
            for (int i = i0; i < j; ++i) {
                const double l = Row(i)[j - i];
                const double* yi = y + static_cast<std::size_t>(i) * nb + r0;
                for (int r = 0; r < kRegCols; ++r) acc[r] -= l * yi[r];
            }
            for (int r = 0; r < kRegCols; ++r) yj[r0 + r] = acc[r];
        }
        for (; r0 < nb; ++r0) {
            double acc = yj[r0];
            for (int i = i0; i < j; ++i) acc -= Row(i)[j - i] * y[static_cast<std::size_t>(i) * nb + r0];
            yj[r0] = acc;
        }
    }
    // Backward: x(i) := z(i) / D(i), then x(i) −= L(i + c, i)·x(i + c) for c ascending.
    for (int i = n - 1; i >= 0; --i) {
        const double* li = Row(i);
        const double d = li[0];
        const int m = std::min(w - 1, n - 1 - i);
        double* yi = y + static_cast<std::size_t>(i) * nb;
        int r0 = 0;
        for (; r0 + kRegCols <= nb; r0 += kRegCols) {
            double acc[kRegCols];
            for (int r = 0; r < kRegCols; ++r) acc[r] = yi[r0 + r] / d;
            for (int c = 1; c <= m; ++c) {
                const double l = li[c];
                const double* yc = yi + static_cast<std::size_t>(c) * nb + r0;
                for (int r = 0; r < kRegCols; ++r) acc[r] -= l * yc[r];
            }
            for (int r = 0; r < kRegCols; ++r) yi[r0 + r] = acc[r];
        }
        for (; r0 < nb; ++r0) {
            double acc = yi[r0] / d;
            for (int c = 1; c <= m; ++c) acc -= li[c] * yi[static_cast<std::size_t>(c) * nb + r0];
            yi[r0] = acc;
        }
    }
    for (int r = 0; r < nb; ++r) {
        double* col = b + static_cast<std::size_t>(r) * ld;
        for (int i = 0; i < n; ++i) col[i] = y[static_cast<std::size_t>(i) * nb + r];
    }
}
