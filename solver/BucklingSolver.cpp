// Subspace iteration on the pair (K, G) of a buckling analysis.
//
// Invariants of one solution (SolveBucklingModes):
// 1. Starting weights: W(i) is the term of largest magnitude of G in row or column i (the first
//    met on equal magnitudes), 0 for an equation held by the penalty on K's diagonal. NC is
//    lowered to the number of equations with a weight; none ends the solution (nc=0).
// 2. K is factored once, before the first iteration; the factor is refused when a multiplier
//    reaches the limit, or a pivot is not above 0 or below the mechanism ratio of its assembled
//    diagonal, the first such equation deciding which message is given.
// 3. The shift s only grows: it starts from the starting vectors' largest −xᵀGx/xᵀKx and each
//    retry of a projected pair sets it to 10s + 1, the pair restored from the copy made before
//    the first attempt of that iteration (SolvePairWithRetries).
// 4. The projected pair is (XᵀGX + s·XᵀKX, XᵀKX) with X = K⁻¹R; λ = 1/(μ − s). The factors are
//    ordered positive ascending first, then the others from the largest down (OrderFactors), the
//    vectors moving with them.
// 5. State 0 iterates; state 1 (converged) and state 2 (iterations used up) make one final
//    iteration in which the vectors are not multiplied by G, so that they are the shapes.
// 6. After the final iteration K is assembled again into the solver that held its factor: the
//    residual of each listed positive factor confirms it (ConfirmShapes), then the Sturm count runs
//    on K − σ·G, σ just above the largest positive factor, or far beyond every factor found when
//    fewer positive ones than asked were found, so that a factor the iteration never reached
//    (vectors taken up by negative factors of small magnitude) is counted missing.
// 7. Iteration vectors stay independent: one that G·X has made a combination of the others (G of
//    lower rank than the vectors, as rigid links leave it) is dropped with its row and column of
//    the projected pair, lowering NC, before the pair is solved (IndependentVectors).
#include "solver/BucklingSolver.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <new>
#include <numeric>

#include "solver/BandSolver.h"
#include "solver/DenseBlock.h"
#include "solver/GenJacobi.h"
#include "platform/Format.h"

namespace {

// A vector whose part independent of the vectors before it is below this share of its K-norm.
constexpr double kDependentVector = 1e-10;

double Dot(const double* a, const double* b, int n) {
    double s = 0.0;
    for (int i = 0; i < n; ++i) s += a[i] * b[i];
    return s;
}

// A term of G above its diagonal or on it: G(i, j), j ≥ i.
struct GEntry {
    int i, j;
    double g;
};

// The terms of the band of G that are not 0 (G reaches only the compressed elements' equations).
std::vector<GEntry> NonZeros(const double* band, int n, int w) {
    std::vector<GEntry> out;
    for (int i = 0; i < n; ++i) {
        const double* row = band + static_cast<std::size_t>(i) * w;
        const int m = std::min(w - 1, n - 1 - i);
        for (int c = 0; c <= m; ++c)
            if (row[c] != 0.0) out.push_back({i, i + c, row[c]});
    }
    return out;
}

// Y = G·X for q vectors of n values held column by column: each column takes the terms of G in
// the order of the list, so every value of Y sums its terms in that order.
void MultiplyColumns(const std::vector<GEntry>& g, const double* x, int n, int q, double* y) {
    const std::size_t un = static_cast<std::size_t>(n);
    std::fill(y, y + un * static_cast<std::size_t>(q), 0.0);
    for (int k = 0; k < q; ++k) {
        const double* xk = x + static_cast<std::size_t>(k) * un;
        double* yk = y + static_cast<std::size_t>(k) * un;
        for (const GEntry& t : g) {
            yk[t.i] += t.g * xk[t.j];
            if (t.i != t.j) yk[t.j] += t.g * xk[t.i];
        }
    }
}

// The order of the factors (invariant 4): positive ones ascending, then the others descending;
// equal factors keep their order.
std::vector<int> OrderFactors(const std::vector<double>& lambda) {
    std::vector<int> order(lambda.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const double x = lambda[static_cast<std::size_t>(a)], y = lambda[static_cast<std::size_t>(b)];
        const bool px = x > 0.0, py = y > 0.0;
        if (px != py) return px;
        return px ? x < y : x > y;
    });
    return order;
}

// Checks the factor of K (invariant 2): the first equation with a multiplier at the limit, or
// with a pivot not above 0 or lost against its assembled diagonal, gives its failure.
BucklingFailure CheckFactor(const CBandSolver& K, const std::vector<double>& diagonal, const BucklingLimits& lim) {
    const int n = K.Equations();
    const int w = K.BandWidth();
    const BandPivots& pivots = K.Pivots();
    const int last = pivots.Factored() ? n : pivots.zeroPivot;  // equations from 1
    for (int j = 0; j < last; ++j) {
        for (int i = std::max(0, j - w + 1); i < j; ++i)
            if (std::fabs(K.Row(i)[j - i]) >= lim.multiplierLimit) return BucklingFailure::MultiplierGrowth;
        if (j + 1 == pivots.zeroPivot) return BucklingFailure::NotPositiveDefinite;
        const double d = K.Row(j)[0];
        if (!(d > 0.0) || d < lim.mechanismRatio * diagonal[static_cast<std::size_t>(j)])
            return BucklingFailure::NotPositiveDefinite;
    }
    return BucklingFailure::None;
}

// The iteration vectors that stay independent, by a Cholesky pass over their projection B of K
// (upper triangle, row stride `stride`): a vector whose remaining part is below `tol` of its own
// K-norm is spanned by the vectors before it (invariant 7).
std::vector<int> IndependentVectors(const std::vector<double>& B, int q, std::size_t stride, double tol) {
    std::vector<int> kept;
    std::vector<std::vector<double>> rows;  // rows of the factor of the kept vectors
    for (int j = 0; j < q; ++j) {
        const double bjj = B[static_cast<std::size_t>(j) * stride + j];
        std::vector<double> l(kept.size());
        double d = bjj;
        for (std::size_t p = 0; p < kept.size(); ++p) {
            double v = B[static_cast<std::size_t>(kept[p]) * stride + j];
            for (std::size_t r = 0; r < p; ++r) v -= rows[p][r] * l[r];
            l[p] = v / rows[p][p];
            d -= l[p] * l[p];
        }
        if (!(bjj > 0.0) || !(d > tol * bjj)) continue;
        l.push_back(std::sqrt(d));
        rows.push_back(l);
        kept.push_back(j);
    }
    return kept;
}

}  // namespace

PairOutcome SolveBucklingPair(int q, double* a, double* b, double* z, double* mu, const BucklingLimits& lim) {
    const std::size_t nq = static_cast<std::size_t>(q);
    for (int i = 0; i < q; ++i)
        if (!(a[i * nq + i] > 0.0) || !(b[i * nq + i] > 0.0)) return PairOutcome::NotPositive;
    const GenJacobiResult r = SolveGenJacobi(q, a, b, z, mu, lim.jacobiTolerance, lim.jacobiSweeps);
    if (r.status != GenJacobiStatus::Ok) return PairOutcome::Stop2;
    for (int i = 0; i < q; ++i)
        if (!(a[i * nq + i] > 0.0) || !(b[i * nq + i] > 0.0)) return PairOutcome::Stop3;
    ScaleColumns(q, b, z, ColumnScale::ByReciprocal);
    return PairOutcome::Ok;
}

std::string StartingVectorText(const double* r, int n, int vectors) {
    std::string text;
    for (int j = 0; j < vectors; ++j)
        for (int i = 0; i < n; ++i) {
            const double v = r[static_cast<std::size_t>(j) * n + i];
            if (std::fabs(v) > 0.001) text += vx::Format("   %i    %i     %.1f   \r\n", j, i, v);
        }
    return text;
}

int CountMissingFactors(CBandSolver& scratch, const ShiftedAssembler& assemble, double sigma,
                        const std::vector<double>& found, int* count) {
    scratch.Clear();
    assemble(sigma, scratch);
    const BandPivots& pivots = scratch.Factor();
    if (!pivots.Factored()) return -1;
    const int sturm = static_cast<int>(pivots.negative.size());
    if (count) *count = sturm;
    int inside = 0;
    for (double f : found)
        if (f > 0.0 && f < sigma) ++inside;
    return std::max(0, sturm - inside);
}

namespace {

// One iteration's projected pair solved, with the retries of invariant 3. False when every retry
// failed; the Stop outcomes of failed attempts are added to the notes.
bool SolvePairWithRetries(int q, std::vector<double>& a, std::vector<double>& b, std::vector<double>& z,
                          std::vector<double>& mu, double& s, const BucklingLimits& lim,
                          const ProjectedPairSolver& pair, BucklingResult& res) {
    const std::vector<double> a0 = a, b0 = b;
    std::vector<double> shifted = a0;
    for (int retry = 0;; ++retry) {
        a = shifted;
        b = b0;
        const PairOutcome outcome = pair(q, a.data(), b.data(), z.data(), mu.data(), lim);
        if (outcome == PairOutcome::Ok) return true;
        if (outcome == PairOutcome::Stop2) res.notes.push_back({BucklingNote::PairStop2});
        if (outcome == PairOutcome::Stop3) res.notes.push_back({BucklingNote::PairStop3});
        if (retry >= lim.shiftRetries) {
            res.notes.push_back({BucklingNote::PairNoSolution, lim.shiftRetries});
            return false;
        }
        const double next = 10.0 * s + 1.0;
        for (std::size_t i = 0; i < shifted.size(); ++i) shifted[i] += (next - s) * b0[i];
        s = next;
    }
}

// The residual ‖K·φ − λ·G·φ‖ / ‖K·φ‖ of each listed factor, K assembled again into the solver;
// a positive factor above the limit is not confirmed (invariant 6).
void ConfirmShapes(CBandSolver& K, const std::vector<GEntry>& g, const vx::CLargeArray& R,
                   const std::vector<double>& lambda, int stored, const ShiftedAssembler& assemble,
                   const BucklingLimits& lim, BucklingResult& res) {
    const int n = K.Equations();
    const std::size_t un = static_cast<std::size_t>(n);
    K.Clear();
    assemble(0.0, K);
    std::vector<double> kx(un), gx(un);
    for (int j = 0; j < stored; ++j) {
        const double l = lambda[static_cast<std::size_t>(j)];
        const double* x = R.data() + static_cast<std::size_t>(j) * un;
        BandMultiply(K.Band(), n, K.BandWidth(), x, kx.data());
        MultiplyColumns(g, x, n, 1, gx.data());
        double top = 0.0, bottom = 0.0;
        for (std::size_t i = 0; i < un; ++i) {
            top = std::max(top, std::fabs(kx[i] - l * gx[i]));
            bottom = std::max(bottom, std::fabs(kx[i]));
        }
        const double r = bottom > 0.0 && l < DBL_MAX ? top / bottom : 0.0;
        res.residuals.push_back(r);
        if (l > 0.0 && l < DBL_MAX && !(r <= lim.shapeResidual)) ++res.unconfirmed;
    }
    if (res.unconfirmed > 0) res.notes.push_back({BucklingNote::Unconfirmed, res.unconfirmed});
}

}  // namespace

BucklingResult SolveBucklingModes(CBandSolver& K, const double* G, int P, int vectors, const ShiftedAssembler& assemble,
                                  const BucklingLimits& lim, const ProjectedPairSolver& pair) {
    BucklingBlocks blocks;
    return SolveBucklingModes(K, G, P, vectors, assemble, &blocks, lim, pair);
}

namespace {

// The projected pair of one iteration and the factors it gives, nq × nq and nq values.
struct IterationPair {
    std::vector<double> A, B, Z, mu, lambda, previous;
};

// 1. The starting weights W(i) (invariant 1) and the assembled diagonal of K.
void StartingWeights(CBandSolver& K, const double* G, const BucklingLimits& lim, std::vector<double>& weight,
                     std::vector<double>& diagonal) {
    const int n = K.Equations();
    const int w = K.BandWidth();
    for (int i = 0; i < n; ++i) {
        const double* row = G + static_cast<std::size_t>(i) * w;
        const int m = std::min(w - 1, n - 1 - i);
        for (int c = 0; c <= m; ++c) {
            const double g = row[c];
            if (std::fabs(g) > std::fabs(weight[static_cast<std::size_t>(i)])) weight[static_cast<std::size_t>(i)] = g;
            if (std::fabs(g) > std::fabs(weight[static_cast<std::size_t>(i + c)]))
                weight[static_cast<std::size_t>(i + c)] = g;
        }
        diagonal[static_cast<std::size_t>(i)] = K.Row(i)[0];
        if (std::fabs(diagonal[static_cast<std::size_t>(i)]) > lim.heldDiagonal)
            weight[static_cast<std::size_t>(i)] = 0.0;
    }
}

// 3. Starting vectors: the weights, then unit vectors at the largest weights (the later equation
// wins on equal magnitudes); the weights taken are set to 0.
void StartingVectors(std::vector<double>& weight, int n, int q, vx::CLargeArray& R) {
    const std::size_t un = static_cast<std::size_t>(n);
    std::copy(weight.begin(), weight.end(), R.begin());
    for (int j = 1; j < q; ++j) {
        int k = 0;
        for (int i = 0; i < n; ++i)
            if (std::fabs(weight[static_cast<std::size_t>(i)]) >= std::fabs(weight[static_cast<std::size_t>(k)])) k = i;
        R[static_cast<std::size_t>(j) * un + static_cast<std::size_t>(k)] = 1.0;
        weight[static_cast<std::size_t>(k)] = 0.0;
    }
}

// 5. The shift from the starting vectors: their largest −xᵀGx/xᵀKx, 0 at least (invariant 3).
double StartingShift(CBandSolver& K, const double* G, const vx::CLargeArray& R, int q) {
    const int n = K.Equations();
    const int w = K.BandWidth();
    const std::size_t un = static_cast<std::size_t>(n);
    double s = 0.0;
    std::vector<double> kx(un), gx(un);
    for (int j = 0; j < q; ++j) {
        const double* x = R.data() + static_cast<std::size_t>(j) * un;
        BandMultiply(K.Band(), n, w, x, kx.data());
        BandMultiply(G, n, w, x, gx.data());
        const double xkx = Dot(x, kx.data(), n);
        if (xkx != 0.0) s = std::max(s, -Dot(x, gx.data(), n) / xkx);
    }
    return s;
}

// The vectors that have become dependent dropped, and the pair's rows and columns with them
// (invariant 7): the kept columns move to the front of R and q becomes their count.
void KeepIndependent(const std::vector<int>& kept, std::size_t un, vx::CLargeArray& R, IterationPair& p, int& q,
                     std::size_t& nq, BucklingResult& res) {
    const std::size_t nk = kept.size();
    std::vector<double> a(nk * nk), b(nk * nk);
    for (std::size_t j = 0; j < nk; ++j)
        for (std::size_t i = j; i < nk; ++i) {
            a[j * nk + i] = p.A[static_cast<std::size_t>(kept[j]) * nq + static_cast<std::size_t>(kept[i])];
            b[j * nk + i] = p.B[static_cast<std::size_t>(kept[j]) * nq + static_cast<std::size_t>(kept[i])];
        }
    // The kept columns move to the front, in place (kept[j] ≥ j).
    for (std::size_t j = 0; j < nk; ++j)
        if (static_cast<std::size_t>(kept[j]) != j)
            std::copy_n(R.begin() + static_cast<std::size_t>(kept[j]) * un, un, R.begin() + j * un);
    p.A = std::move(a);
    p.B = std::move(b);
    q = static_cast<int>(nk);
    nq = nk;
    res.vectors = q;
    p.Z.assign(nq * nq, 0.0);
    p.mu.assign(nq, 0.0);
    p.lambda.assign(nq, 0.0);
    p.previous.resize(nq);
}

// The factors λ = 1/(μ − s) of the solved pair in their order (invariant 4), and the new vectors
// R(:, k) = Σ_j R(:, j)·z(j, order(k)), made in X as scratch and swapped into R.
void OrderAndRecombine(IterationPair& p, double s, int n, int q, vx::CLargeArray& R, vx::CLargeArray& X) {
    const std::size_t nq = static_cast<std::size_t>(q);
    for (int i = 0; i < q; ++i) {
        const double d = p.mu[static_cast<std::size_t>(i)] - s;
        // A vector that G does not reach has no finite factor: it goes behind every other.
        p.lambda[static_cast<std::size_t>(i)] = d != 0.0 ? 1.0 / d : DBL_MAX;
    }
    const std::vector<int> order = OrderFactors(p.lambda);
    std::vector<double> zo(nq * nq);
    for (std::size_t j = 0; j < nq; ++j)
        for (std::size_t k = 0; k < nq; ++k) zo[j * nq + k] = p.Z[j * nq + static_cast<std::size_t>(order[k])];
    RecombineBlock(R.data(), n, q, zo.data(), q, X.data());
    std::swap(R, X);
    std::vector<double> ordered(nq);
    for (int k = 0; k < q; ++k)
        ordered[static_cast<std::size_t>(k)] = p.lambda[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])];
    p.lambda = ordered;
}

// The state after an iteration (invariant 5): 1 when none of the first P factors moved beyond the
// tolerance since the previous iteration (measured against the factor's magnitude, so that a
// negative factor is judged too); else 0 with these factors kept for the next, or 2 with the modes
// (from 1) still moving listed when the iterations are used up.
int StateAfter(IterationPair& p, int P, int q, const BucklingLimits& lim, BucklingResult& res) {
    std::vector<int> moving;
    for (int i = 0; i < std::min(P, q); ++i) {
        const double l = p.lambda[static_cast<std::size_t>(i)];
        const double change = std::fabs(l - p.previous[static_cast<std::size_t>(i)]) / std::fabs(l);
        if (!(change <= lim.tolerance)) moving.push_back(i + 1);
    }
    if (moving.empty()) return 1;
    if (res.iterations < lim.maxIterations) {
        p.previous = p.lambda;
        return 0;
    }
    res.unconverged = moving;
    return 2;
}

// 9. Shapes: +1 at the largest component (the first on equal magnitudes), small ones 0.
void StoreShapes(const vx::CLargeArray& R, int n, int P, int stored, BucklingResult& res) {
    const std::size_t un = static_cast<std::size_t>(n);
    res.shapes.assign(un * static_cast<std::size_t>(P), 0.0);
    for (int j = 0; j < stored; ++j) {
        auto in = [&](int e) { return R[static_cast<std::size_t>(j) * un + static_cast<std::size_t>(e)]; };
        int k = 0;
        for (int i = 1; i < n; ++i)
            if (std::fabs(in(i)) > std::fabs(in(k))) k = i;
        double* out = res.shapes.data() + static_cast<std::size_t>(j) * un;
        const double big = in(k);
        for (int i = 0; i < n; ++i) {
            const double v = big != 0.0 ? in(i) / big : 0.0;
            out[i] = std::fabs(v) <= 1e-5 ? 0.0 : v;
        }
    }
}

// The blocks of n·q values each, zeros, and the terms of G; false when the memory is not there.
bool MakeBlocks(BucklingBlocks* blocks, std::size_t size, const double* G, int n, int w, std::vector<GEntry>& g) {
    try {
        blocks->r.Assign(size, 0.0);
        blocks->x.Assign(size, 0.0);
        blocks->gx.Assign(size, 0.0);
        g = NonZeros(G, n, w);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// 6. The factor of K, checked (invariant 2); false, with the failure and its note, when refused.
bool FactorK(CBandSolver& K, const std::vector<double>& diagonal, const BucklingLimits& lim, BucklingResult& res) {
    K.Factor();
    res.failure = CheckFactor(K, diagonal, lim);
    if (res.failure == BucklingFailure::MultiplierGrowth) res.notes.push_back({BucklingNote::MultiplierGrowth});
    if (res.failure == BucklingFailure::NotPositiveDefinite) res.notes.push_back({BucklingNote::NotPositiveDefinite});
    return res.failure == BucklingFailure::None;
}

// 10. Missing, negative and unconfirmed factors (invariant 6).
void CheckFactors(CBandSolver& K, const std::vector<GEntry>& g, const vx::CLargeArray& R,
                  const std::vector<double>& lambda, int P, int stored, const ShiftedAssembler& assemble,
                  const BucklingLimits& lim, BucklingResult& res) {
    double largest = 0.0, magnitude = 0.0;
    for (int i = 0; i < stored; ++i) {
        const double l = lambda[static_cast<std::size_t>(i)];
        if (l > 0.0 && l < DBL_MAX) {
            ++res.positive;
            largest = std::max(largest, l);
        }
        if (l < DBL_MAX) magnitude = std::max(magnitude, std::fabs(l));
    }
    if (res.positive < P) res.notes.push_back({BucklingNote::FewPositive, res.positive});
    if (!assemble) return;
    ConfirmShapes(K, g, R, lambda, stored, assemble, lim, res);
    double sigma = lim.sturmMargin * largest;
    if (res.positive < P) sigma = std::max(sigma, lim.farSturmFactor * magnitude);
    if (sigma > 0.0) {
        const int missing = CountMissingFactors(K, assemble, sigma, lambda, &res.sturmCount);
        if (missing > 0) {
            res.missing = missing;
            res.notes.push_back({BucklingNote::MissingModes, missing});
        }
    }
}

}  // namespace

// The steps, in order: 1. the starting weights (StartingWeights); 2. the number of vectors;
// 3. the starting vectors (StartingVectors); 4. the terms of G; 5. the shift (StartingShift);
// 6. the factor of K (FactorK); 7. the iterations, each solving with the factor, projecting,
// dropping dependent vectors (KeepIndependent), solving the shifted pair (SolvePairWithRetries) and
// recombining the vectors in the order of their factors (OrderAndRecombine) until the factors stop
// moving (StateAfter); 8. the final iteration; 9. the shapes (StoreShapes); 10. the check of the
// factors found (CheckFactors).
BucklingResult SolveBucklingModes(CBandSolver& K, const double* G, int P, int vectors, const ShiftedAssembler& assemble,
                                  BucklingBlocks* blocks, const BucklingLimits& lim,
                                  const ProjectedPairSolver& pairIn) {
    BucklingResult res;
    const ProjectedPairSolver pair = pairIn ? pairIn : ProjectedPairSolver(SolveBucklingPair);
    const int n = K.Equations();
    const int w = K.BandWidth();
    const std::size_t un = static_cast<std::size_t>(n);
    P = std::max(P, 0);

    std::vector<double> weight(un, 0.0), diagonal(un, 0.0);
    StartingWeights(K, G, lim, weight, diagonal);
    // 2. The number of vectors.
    const int weighted =
        static_cast<int>(std::count_if(weight.begin(), weight.end(), [](double v) { return v != 0.0; }));
    int q = std::min(vectors, weighted);
    res.vectors = q;
    if (q <= 0) {
        res.failure = BucklingFailure::NoGeometricStiffness;
        res.notes.push_back({BucklingNote::NoGeometricStiffness});
        return res;
    }
    std::size_t nq = static_cast<std::size_t>(q);
    // The iteration vectors are kept column by column (vector j at j·n), the layout of the solve
    // with the factor, the projections and the recombination.
    vx::CLargeArray& R = blocks->r;
    vx::CLargeArray& X = blocks->x;
    vx::CLargeArray& GX = blocks->gx;
    std::vector<GEntry> g;
    if (!MakeBlocks(blocks, un * nq, G, n, w, g)) {
        res.failure = BucklingFailure::NoMemory;
        return res;
    }
    StartingVectors(weight, n, q, R);
    res.startingVectors = StartingVectorText(R.data(), n, q);
    double s = StartingShift(K, G, R, q);

    if (!FactorK(K, diagonal, lim, res)) return res;

    // 7. Iterations.
    IterationPair p{std::vector<double>(nq * nq), std::vector<double>(nq * nq), std::vector<double>(nq * nq),
                    std::vector<double>(nq),      std::vector<double>(nq),      std::vector<double>(nq, 0.0)};
    int state = 0;
    for (;;) {
        ++res.iterations;
        // X = K⁻¹R; the projection of K is RᵀK⁻¹R = XᵀKX.
        std::copy(R.begin(), R.begin() + un * nq, X.begin());
        K.Solve(X.data(), q, un);
        ProjectBlock(X.data(), R.data(), n, q, p.B.data());
        // The projection of G, and G·X for the next iteration while iterating.
        MultiplyColumns(g, X.data(), n, q, GX.data());
        ProjectBlock(GX.data(), X.data(), n, q, p.A.data());
        std::swap(R, state == 0 ? GX : X);
        const std::vector<int> kept = IndependentVectors(p.B, q, nq, kDependentVector);
        if (static_cast<int>(kept.size()) < q) KeepIndependent(kept, un, R, p, q, nq, res);
        // Inverted and shifted: (XᵀGX + s·XᵀKX)·z = μ·XᵀKX·z.
        for (int j = 0; j < q; ++j)
            for (int i = j; i < q; ++i) p.A[j * nq + i] += s * p.B[j * nq + i];
        if (!SolvePairWithRetries(q, p.A, p.B, p.Z, p.mu, s, lim, pair, res)) {
            res.failure = BucklingFailure::NoPairSolution;
            res.shift = s;
            return res;
        }
        OrderAndRecombine(p, s, n, q, R, X);
        if (state != 0) break;
        state = StateAfter(p, P, q, lim, res);
    }
    res.converged = state == 1;
    res.shift = s;
    res.factors = p.lambda;
    for (int mode : res.unconverged) res.notes.push_back({BucklingNote::NoConvergence, lim.maxIterations, mode});

    const int stored = std::min(P, q);
    StoreShapes(R, n, P, stored, res);
    CheckFactors(K, g, R, p.lambda, P, stored, assemble, lim, res);
    return res;
}
