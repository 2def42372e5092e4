// Projection, recombination and scaling of the blocks of iteration vectors.
//
// Invariants:
//  1. Every entry of a projection is one sum over the equations r = 0 … n − 1 in ascending
//     order, started from 0 (ProjectBlock): the columns that share a pass over x only share
//     the loads, never a partial sum. The copy for processors with 256-bit vectors
//     (ProjectBlockAvx2) gives every entry the same bits as the baseline copy.
//  2. Every value of a recombination is one sum over the vectors k = 0 … q − 1 in ascending order,
//     started from 0 (RecombineBlock); a zero coefficient is skipped, which adds nothing to a sum
//     of finite terms (RecombinePasses adds it where a is finite: the same bits).
#include "solver/DenseBlock.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

void Put(double* out, int q, int i, int j, double s) {
    out[static_cast<std::size_t>(i) * q + j] = out[static_cast<std::size_t>(j) * q + i] = s;
}

void ProjectBlockBase(const double* x, const double* y, int n, int q, double* out) {
    auto put = [out, q](int i, int j, double s) { Put(out, q, i, j, s); };
    // Four columns of y share each pass over a column of x, with a sum of their own each (the
    // sums are independent, so the loop keeps the processor busy although their order is fixed).
    for (int i = 0; i < q; ++i) {
        const double* xi = x + static_cast<std::size_t>(i) * n;
        int j = i;
        for (; j + 4 <= q; j += 4) {
            const double* y0 = y + static_cast<std::size_t>(j) * n;
            const double* y1 = y0 + n;
            const double* y2 = y1 + n;
            const double* y3 = y2 + n;
            double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
            for (int r = 0; r < n; ++r) {
                const double v = xi[r];
                s0 += v * y0[r];
                s1 += v * y1[r];
                s2 += v * y2[r];
                s3 += v * y3[r];
            }
            put(i, j, s0);
            put(i, j + 1, s1);
            put(i, j + 2, s2);
            put(i, j + 3, s3);
        }
        for (; j < q; ++j) {
            const double* yj = y + static_cast<std::size_t>(j) * n;
            double s = 0.0;
            for (int r = 0; r < n; ++r) s += xi[r] * yj[r];
            put(i, j, s);
        }
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
// Four values side by side, as the band solver's block solve has them.
typedef double V4 __attribute__((vector_size(32)));

// The same sums on 256-bit vectors: a tile of four columns of x (one per lane) by kTileY columns
// of y shares each pass over the equations, so one pass keeps 4·kTileY independent sums busy.
// Multiplications and additions stay separate (no fused multiply-add) and every lane's sum runs
// over r ascending from 0, so each entry is the same bits as ProjectBlockBase's. Columns beyond q
// (a tile's padding) read column 0 and their sums are dropped, as are the sums below the diagonal.
constexpr int kTileY = 8;

[[gnu::target("avx2")]] void ProjectBlockAvx2(const double* x, const double* y, int n, int q, double* out) {
    auto column = [n, q](const double* b, int c) { return b + static_cast<std::size_t>(c < q ? c : 0) * n; };
    for (int i0 = 0; i0 < q; i0 += 4) {
        const double* x0 = column(x, i0);
        const double* x1 = column(x, i0 + 1);
        const double* x2 = column(x, i0 + 2);
        const double* x3 = column(x, i0 + 3);
        for (int j0 = i0; j0 < q; j0 += kTileY) {
            const double* yt[kTileY];
            for (int t = 0; t < kTileY; ++t) yt[t] = column(y, j0 + t);
            V4 acc[kTileY];
            for (int t = 0; t < kTileY; ++t) acc[t] = V4{0.0, 0.0, 0.0, 0.0};
            for (int r = 0; r < n; ++r) {
                const V4 xv = {x0[r], x1[r], x2[r], x3[r]};
                for (int t = 0; t < kTileY; ++t) acc[t] += xv * yt[t][r];
            }
            for (int t = 0; t < kTileY; ++t)
                for (int a = 0; a < 4; ++a) {
                    const int i = i0 + a, j = j0 + t;
                    if (i < q && j < q && j >= i) Put(out, q, i, j, acc[t][a]);
                }
        }
    }
}
#endif

}  // namespace

void ProjectBlock(const double* x, const double* y, int n, int q, double* out) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (__builtin_cpu_supports("avx2")) {
        ProjectBlockAvx2(x, y, n, q, out);
        return;
    }
#endif
    ProjectBlockBase(x, y, n, q, out);
}

namespace {

// Four values side by side (the lanes run across the rows of a block).
typedef double R4 __attribute__((vector_size(32)));

// By reference, so that no vector crosses a call in the registers of one instruction set or another.
// One vector load or store each, never two halves through a stack slot.
typedef double R4Unaligned __attribute__((vector_size(32), aligned(8), may_alias));
[[gnu::always_inline]] inline void LoadR4(R4& v, const double* p) { v = *reinterpret_cast<const R4Unaligned*>(p); }
[[gnu::always_inline]] inline void StoreR4(double* p, const R4& v) { *reinterpret_cast<R4Unaligned*>(p) = v; }

// The recombination's loops, inlined into one copy per instruction set; each value of c gets the
// same operations in the same order in every copy (the vectors run across the rows). A tile of
// kTileRows rows by kTileCols columns of c is summed in registers over k, so that a term costs
// one load of a shared by the tile's columns instead of a load and a store of c.
// A zero coefficient adds f·a = ±0 to a sum that is never −0 (it starts at +0, and a sum of two
// numbers is −0 only when both are): the same bits as skipping the term, as long as a is finite.
// So the tiles add every term (no test per term, which the solved vectors' matrices, with zeros
// scattered among their coefficients, make costly) unless `skipZeros`, and return false when a
// value came out not finite; the caller then makes the recombination again with skipZeros, whose
// tiles skip zero coefficients as the plain loop does. The rows and columns no tile covers always
// skip them.
[[gnu::always_inline]] inline bool RecombinePasses(const double* a, int n, int q, const double* s, int cols, double* c,
                                                   bool skipZeros) {
    constexpr int kTileCols = 4, kTileVectors = 2, kTileRows = 4 * kTileVectors;
    // Rows are taken in chunks that stay in the first-level cache while every column of c passes
    // over them (64 rows of 32 vectors: 16 KiB).
    constexpr int kChunk = 64;
    auto coefficient = [s, q](int k, int j) { return s[static_cast<std::size_t>(k) * q + j]; };
    // x − x is 0 for a finite x and NaN otherwise; NaN stays NaN in the sum.
    R4 check = {0.0, 0.0, 0.0, 0.0};
    for (int r0 = 0; r0 < n; r0 += kChunk) {
        const int r1 = std::min(n, r0 + kChunk);
        const int tiled = r0 + (r1 - r0) / kTileRows * kTileRows;
        int j0 = 0;
        for (; j0 + kTileCols <= cols; j0 += kTileCols) {
            for (int i0 = r0; i0 < tiled; i0 += kTileRows) {
                R4 acc[kTileCols][kTileVectors];
                for (auto& col : acc)
                    for (R4& v : col) v = R4{0.0, 0.0, 0.0, 0.0};
                for (int k = 0; k < q; ++k) {
                    const double* ak = a + static_cast<std::size_t>(k) * n + i0;
                    R4 av[kTileVectors];
                    for (int v = 0; v < kTileVectors; ++v) LoadR4(av[v], ak + 4 * v);
                    for (int t = 0; t < kTileCols; ++t) {
                        const double f = coefficient(k, j0 + t);
                        if (skipZeros && f == 0.0) continue;
                        for (int v = 0; v < kTileVectors; ++v) acc[t][v] += f * av[v];
                    }
                }
                for (int t = 0; t < kTileCols; ++t)
                    for (int v = 0; v < kTileVectors; ++v) {
                        StoreR4(c + static_cast<std::size_t>(j0 + t) * n + i0 + 4 * v, acc[t][v]);
                        if (!skipZeros) check += acc[t][v] - acc[t][v];
                    }
            }
        }
        // The rows and columns no whole tile covers, one value at a time in the same order.
        auto plain = [&](int j, int i0, int i1) {
            double* cj = c + static_cast<std::size_t>(j) * n;
            for (int i = i0; i < i1; ++i) cj[i] = 0.0;
            for (int k = 0; k < q; ++k) {
                const double f = coefficient(k, j);
                if (f == 0.0) continue;
                const double* ak = a + static_cast<std::size_t>(k) * n;
                for (int i = i0; i < i1; ++i) cj[i] += f * ak[i];
            }
        };
        for (int j = 0; j < j0; ++j) plain(j, tiled, r1);
        for (int j = j0; j < cols; ++j) plain(j, r0, r1);
    }
    return check[0] == 0.0 && check[1] == 0.0 && check[2] == 0.0 && check[3] == 0.0;
}

void RecombineBlockBase(const double* a, int n, int q, const double* s, int cols, double* c) {
    if (!RecombinePasses(a, n, q, s, cols, c, false)) RecombinePasses(a, n, q, s, cols, c, true);
}

#if defined(__x86_64__) && defined(__GNUC__)
// 256-bit vectors where the processor has them; multiplications and additions stay separate.
[[gnu::target("avx2")]] void RecombineBlockAvx2(const double* a, int n, int q, const double* s, int cols,
                                                double* c) {
    if (!RecombinePasses(a, n, q, s, cols, c, false)) RecombinePasses(a, n, q, s, cols, c, true);
}
#endif

}  // namespace

void RecombineBlock(const double* a, int n, int q, const double* s, int cols, double* c) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (__builtin_cpu_supports("avx2")) {
        RecombineBlockAvx2(a, n, q, s, cols, c);
        return;
    }
#endif
    RecombineBlockBase(a, n, q, s, cols, c);
}

void ScaleColumns(int q, const double* b, double* z, ColumnScale how) {
    const std::size_t uq = static_cast<std::size_t>(q);
    for (std::size_t j = 0; j < uq; ++j) {
        const double norm = std::sqrt(b[j * uq + j]);
        if (how == ColumnScale::Divide) {
            for (std::size_t i = 0; i < uq; ++i) z[i * uq + j] /= norm;
        } else {
            const double scale = 1.0 / norm;
            for (std::size_t i = 0; i < uq; ++i) z[i * uq + j] *= scale;
        }
    }
}
