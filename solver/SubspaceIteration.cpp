// Subspace iteration on the band solver.
//
// Steps of SolveSubspace, each a function or a block below:
//  1. Sizes: q = SubspaceSize(P) plus the vectors a recovery adds, capped at the number of
//     equations with a mass; a request above that number, no mass at all or no mode is refused
//     before anything is factored.
//  2. Starting right-hand sides Y = M·X (PickStartRows): column 1 the mass diagonal, then unit
//     vectors at the rows with the largest mass-to-stiffness ratios; every column a recovery adds
//     (and the last one with limits.randomStart) is M times a pseudo-random vector of a fixed
//     seed. After an early check found modes missing (invariant 8), only the mass diagonal is
//     kept: every other column is random. So is every column but the first in a large model, with
//     at least kLargeModelShare equations with a mass per vector: there unit vectors at a few rows
//     often miss whole families of modes (the antisymmetric ones of a symmetric deck, the lateral
//     ones of a girder grid), which an early check then finds only after a few iterations that a
//     new start throws away, and no mode lies exactly in a few unit vectors, which a random
//     vector would blur. The ratios are compared as shares of the largest, so that the pick does
//     not depend on the units.
//  3. K is copied (the Sturm check needs it unfactored) and factored once. A pivot below
//     kRelativeZeroPivot of its diagonal is a zero pivot and ends the solution.
//  4. Iteration k: X̄ = K⁻¹·Y (K − σ·M once shifted, invariant 10) for all q columns as one block; K* = X̄ᵀ·Y, Ȳ = M·X̄, M* = X̄ᵀ·Ȳ;
//     K*·Q = λ·M*·Q by generalized Jacobi; Q scaled to M-orthonormal vectors; λ sorted ascending
//     (neighbour swaps, Q's columns with them). Converged when every wanted λ changed by at most the
//     tolerance; the first iteration has no previous values and never converges. Otherwise the next
//     right-hand sides are Y = Ȳ·Q.
//     The values settled, the shapes X̄·Q of the wanted modes must satisfy K·φ = λ·M·φ to
//     limits.shapeTolerance as well (ShapeResiduals), else the iteration goes on. What rounding
//     leaves of a row's residual (kShapeRounding times ε times the magnitudes of its terms) does not
//     count: on a fine mesh K·φ is a small difference of large terms, and a shape that is right
//     would never pass otherwise.
//  5. Acceptance (converged, or the last allowed iteration): the vectors X = X̄·Q of the wanted modes;
//     wanted modes whose λ still changed more than the tolerance, or whose shape residual exceeds
//     its tolerance, are listed as not converged.
//  6. Sturm check (CheckSturm) on K − μ·M with μ just above the last converged cluster; every
//     value of the iteration below μ, converged or not, counts as found.
//  7. Recovery (SolveSubspace): eigenvalues missing below μ make the solution start again from
//     the unfactored K with missing + kRecoveryMargin more vectors, at most limits.recoveryRounds
//     times; then they fail it (MissingModes).
//  8. Early checks (Solve): while a recovery is still allowed, the Sturm check runs in the middle
//     of the iteration too: as soon as the lowest wanted value has settled, and again when the
//     lower half of them has (once, when both come in one iteration; after a start from random
//     vectors only the second). Missing eigenvalues below them end the solution there: the
//     sooner, the fewer iterations a subspace that misses modes spends. So early the count is no
//     measure of the vectors needed (settled values may still lie far above the eigenvalues they
//     approach, with many eigenvalues below them): the recovery starts from random vectors, which
//     reach every mode, adds at most kEarlyGrowth vectors beyond the margin, and its own checks
//     tell whether it is still short. None missing restores the factor of K (the same bits
//     again, from the unfactored copy: cheaper than a second band, whose fresh pages cost more
//     than a factorisation), or at half of the values keeps the check's factor as the shifted
//     operator (invariant 10), and the iteration goes on as if unchecked. A subspace that cannot
//     reach a family of modes (a plane frame started from unit vectors in one plane) so costs a
//     few iterations, not a whole solution.
//  9. Work blocks (Blocks) are allocated once per SolveSubspace, with room for the first solution
//     and a recovery after an early check, and reused by every solution of its recoveries; each
//     solution writes every value it reads. They and the copy of the band are large arrays
//     (CLargeArray): a fresh small page costs tens of microseconds at its first touch on a virtual
//     machine, a huge page hardly more. A matrix goes back into the solver in one pass
//     (CBandSolver::Load), not a clearing pass and a copy.
// 10. Shifts: once half of the wanted values have settled, the iteration goes on with K − σ·M, σ
//     the shift of the Sturm check made then (an early check's, when one is due), whose factor
//     it keeps; once all of them have settled and only shapes are still off, with σ midway between
//     the lowest mode whose shape is off and the highest wanted value (LastShift), factored anew.
//     The vectors converge at |λ − σ| / |λ_q+1 − σ| instead of λ / λ_q+1, so the highest wanted
//     modes, the last to settle, need fewer iterations, and the factor of K is not made again
//     after the half check. K*·Q = λ·M*·Q keeps its form: X̄ᵀ·Y is X̄ᵀ·(K − σ·M)·X̄, and σ·M* is
//     added back. A shift is taken only within ShiftReach (else the shifted iteration would drift
//     to eigenvalues above the subspace) and with sound pivots; otherwise the iteration goes on
//     with the operator it had, factored again. Ritz values bound their eigenvalues only from
//     above, so a shifted solution whose Sturm check still finds modes missing is made once more
//     unshifted before any recovery. Only a large model (invariant 2) is shifted: there an
//     iteration costs many factorisations' worth of solves, while a small model's iterations are
//     cheap and its few vectors beyond the wanted ones make a drift, and a second solution, more
//     likely; so every small model keeps the bits it had. A subspace that holds every equation
//     with a mass is never shifted: its values are exact already. The shifts do not depend on whether early checks
//     run, so a check that finds nothing missing still changes no bit.
#include "solver/SubspaceIteration.h"

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include "solver/DenseBlock.h"

namespace {

// Vectors a recovery adds beyond the missing count.
constexpr int kRecoveryMargin = 2;
// Most vectors a recovery after an early check adds for the missing count (invariant 8).
constexpr int kEarlyGrowth = 4;
// Equations with a mass per iteration vector from which a model counts as large: its first solution
// starts from random vectors (invariant 2) and is shifted (invariant 10).
constexpr int kLargeModelShare = 32;
// Seed of the random starting vectors: fixed, so that a model gives the same modes every run.
constexpr unsigned long long kRandomSeed = 0x5eed1234abcdULL;

// splitmix64: a small generator whose sequence is the same on every platform and library.
struct RandomSequence {
    unsigned long long state = kRandomSeed;
    // A value in [-1, 1).
    double Next() {
        unsigned long long z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * (2.0 / 9007199254740992.0) - 1.0;
    }
};

// The work blocks of one solution (invariant 9): the right-hand sides Y, the solved X̄, Ȳ = M·X̄,
// and the Ritz vectors (by column and by row) and their K·φ (by row) of the shape check.
struct Blocks {
    vx::CLargeArray y, xb, yb, phi, phiRows, kphi;
};

// What rounding leaves of the residual of a shape that is right, in ε times the magnitudes of its
// terms: measured at about 1 on a beam of 400 and 800 elements, while a shape that is still
// converging stands at 1,000 and more.
constexpr double kShapeRounding = 100.0;

// The largest sum of the magnitudes of the terms of a row of K·φ − λ·M·φ, K the unfactored band of
// width w: the scale of the rounding of that row's residual.
double ResidualTermsMagnitude(const double* band, int w, const std::vector<double>& mass, int n, const double* x,
                              double lambda) {
    std::vector<double> sums(static_cast<size_t>(n), 0.0);
    for (int i = 0; i < n; ++i) {
        const double* row = band + static_cast<size_t>(i) * w;
        sums[static_cast<size_t>(i)] +=
            std::fabs(row[0] * x[i]) + std::fabs(lambda * mass[static_cast<size_t>(i)] * x[i]);
        const int m = std::min(w - 1, n - 1 - i);
        for (int c = 1; c <= m; ++c) {
            sums[static_cast<size_t>(i)] += std::fabs(row[c] * x[i + c]);
            sums[static_cast<size_t>(i + c)] += std::fabs(row[c] * x[i]);
        }
    }
    double most = 0.0;
    for (double v : sums) most = std::max(most, v);
    return most;
}

// ‖K·φ − λ·M·φ‖ / ‖K·φ‖ (maximum norms) of the first `modes` Ritz vectors X̄·Q into out, K the
// unfactored band of width w. The highest modes settle last: they are checked first, a few at a
// time, and unless `complete` the check stops at the first group with a mode above `tolerance`,
// the modes below it left at infinity (not converged), since one such mode decides already.
// The products go in batches of up to kBatch vectors, one pass over the band each: the first
// batch is the first group alone unless `complete`, every later one several groups; a batch's
// groups are still judged one by one, so a result does not depend on how they were batched.
void ShapeResiduals(const double* band, int w, const std::vector<double>& mass, int n, int q, const double* xb,
                    const double* qm, const double* lam, int modes, double tolerance, bool complete, Blocks* blocks,
                    std::vector<double>* out) {
    constexpr int kGroup = 4, kBatch = 16;
    vx::CLargeArray& phi = blocks->phi;
    vx::CLargeArray& kphi = blocks->kphi;
    // Room for a batch, or for one group where memory is short: only the speed differs.
    int batch = kBatch;
    for (;;) {
        try {
            for (vx::CLargeArray* b : {&phi, &blocks->phiRows, &kphi}) b->Resize(static_cast<size_t>(n) * batch);
            break;
        } catch (const std::bad_alloc&) {
            if (batch == kGroup) throw;
            batch = kGroup;
        }
    }
    out->assign(static_cast<size_t>(modes), std::numeric_limits<double>::infinity());
    for (int hi = modes; hi > 0;) {
        // The batch's modes [lo, hi): whole groups counted from the highest mode down.
        const int groups = hi == modes && !complete ? 1 : batch / kGroup;
        const int lo = std::max(0, hi - groups * kGroup), g = hi - lo;
        // Only the batch's Ritz vectors: a check that stops early makes no others. Column j of
        // qm + lo is column lo + j of Q (rows of q values).
        RecombineBlock(xb, n, q, qm + lo, g, phi.data());
        // K·φ of the batch in one pass over the band, its modes side by side (row by row).
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < g; ++j)
                blocks->phiRows[static_cast<size_t>(i) * g + j] = phi[static_cast<size_t>(j) * n + i];
        BandMultiplyRows(band, n, w, blocks->phiRows.data(), g, kphi.data());
        for (int last = hi; last > lo; last -= kGroup) {
            const int first = std::max(lo, last - kGroup);
            bool above = false;
            for (int m = first; m < last; ++m) {
                const int j = m - lo;
                const double* x = phi.data() + static_cast<size_t>(j) * static_cast<size_t>(n);
                double top = 0.0, bottom = 0.0;
                for (int i = 0; i < n; ++i) {
                    const double kx = kphi[static_cast<size_t>(i) * g + j];
                    top = std::max(top, std::fabs(kx - lam[m] * mass[static_cast<size_t>(i)] * x[i]));
                    bottom = std::max(bottom, std::fabs(kx));
                }
                double r = bottom > 0.0 ? top / bottom : 0.0;
                // What rounding leaves of a shape that is right: a fine mesh's K·φ is a small
                // difference of large terms, its residual never below their rounding.
                if (!(r <= tolerance)) {
                    const double floor =
                        kShapeRounding * DBL_EPSILON * ResidualTermsMagnitude(band, w, mass, n, x, lam[m]);
                    r = bottom > 0.0 ? std::max(0.0, top - floor) / bottom : 0.0;
                }
                (*out)[static_cast<size_t>(m)] = r;
                above = above || !(r <= tolerance);
            }
            if (above && !complete) return;
        }
        hi = lo;
    }
}

}  // namespace

int SubspaceSize(int modes) { return 2 * modes < modes + 8 ? 2 * modes : modes + 8; }

bool PickStartRows(std::vector<double> ratio, int blockCount, int blockSize, int count, std::vector<int>* rows) {
    rows->clear();
    if (count <= 0) return true;
    if (blockCount < 1 || blockSize < 1) return false;
    const std::vector<double> fresh = [&] {
        std::vector<double> r(static_cast<size_t>(blockCount) * blockSize, 0.0);
        for (size_t i = 0; i < r.size() && i < ratio.size(); ++i) r[i] = ratio[i];
        return r;
    }();
    const int R = blockSize;
    for (int spread = 1;; spread *= 2) {
        ratio = fresh;
        rows->clear();
        const int base = std::min(((count - 1) / blockCount + 1) * spread, R);
        int perBlock = base;
        for (int b = 0; b < blockCount && static_cast<int>(rows->size()) < count; ++b) {
            double* r = ratio.data() + static_cast<size_t>(b) * R;
            bool missed = false;
            for (int t = 1; t <= perBlock && static_cast<int>(rows->size()) < count; ++t) {
                // Up to the split point a row at least as good as the kept one (less 1e-10) wins, after
                // it only a strictly better one: ties go to the row at or after the split point.
                const int split = t * (R / perBlock);
                int found = -1;
                double kept = 0.0;
                for (int i = 0; i < split && i < R; ++i)
                    if (r[i] >= kept) {
                        found = i;
                        kept = r[i] - 1e-10;
                    }
                for (int i = std::max(split - 1, 0); i < R; ++i)
                    if (r[i] > kept) {
                        found = i;
                        kept = r[i];
                    }
                if (found >= 0 && r[found] > 0.0) {
                    rows->push_back(b * R + found);
                    r[found] = 0.0;
                } else {
                    missed = true;
                }
            }
            const int left = blockCount - b - 1;
            if (missed && left > 0)
                perBlock = std::min(((count - 1 - static_cast<int>(rows->size())) / left + 1) * spread, R);
        }
        if (static_cast<int>(rows->size()) >= count) return true;
        if (base >= R) return false;
    }
}

SturmResult CheckSturm(CBandSolver* work, const double* band, const std::vector<double>& mass,
                       const std::vector<double>& lambda, const std::vector<double>& rtolv, double tolerance) {
    SturmResult res;
    const int q = static_cast<int>(lambda.size());
    std::vector<double> upper(q), lower(q);
    for (int i = 0; i < q; ++i) {
        upper[i] = 1.01 * lambda[i];
        lower[i] = 0.99 * lambda[i];
    }
    int nroot = 0;
    for (int i = 0; i < q; ++i)
        if (rtolv[i] < tolerance) ++nroot;
    if (nroot == 0) {
        res.noRoot = true;
        return res;
    }
    // Clusters of values within the 1 % margins of their neighbours: counts and upper bounds.
    std::vector<int> count;
    std::vector<double> bound;
    for (int i = 0; i < nroot; ++i) {
        if (i > 0 && lower[i] < upper[i - 1]) {
            ++count.back();
            bound.back() = upper[i];
        } else {
            count.push_back(1);
            bound.push_back(upper[i]);
        }
    }
    // The last cluster takes the converged values just above it that it overlaps.
    for (int i = nroot; i < q && nroot < q; ++i) {
        if (!(lower[i] < upper[i - 1] && rtolv[i] <= tolerance)) break;
        bound.back() = upper[i];
        ++count.back();
        ++nroot;
    }
    int cumulative = 0;
    for (size_t c = 0; c < count.size(); ++c) {
        cumulative += count[c];
        if (cumulative >= nroot) {
            res.shift = bound[c];
            res.below = cumulative;
            break;
        }
    }
    // A value still converging just below the shift is found all the same: a Ritz value bounds its
    // eigenvalue from above, so an eigenvalue lies below the shift for it. Only eigenvalues that
    // no iteration vector approaches count as missing.
    for (int i = nroot; i < q; ++i)
        if (lambda[i] < res.shift) ++res.below;
    work->Load(band);
    const int n = work->Equations();
    for (int i = 0; i < n; ++i) work->Row(i)[0] -= res.shift * mass[static_cast<size_t>(i)];
    const BandPivots& p = work->Factor();
    res.zeroPivot = p.zeroPivot;
    res.negative = static_cast<int>(p.negative.size());
    res.missing = res.negative - res.below;
    return res;
}

namespace {

double SecondsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Share of a column's M-norm below which what it adds to the columns before it counts as nothing.
constexpr double kDependentShare = 1e-10;

// Index of the first column of X̄ that adds (almost) nothing to the columns before it in the
// M inner product, or -1: a Cholesky pass over M* = X̄ᵀ·M·X̄ that skips the columns it finds.
int FirstDependentColumn(const double* ms, int q) {
    std::vector<double> l(static_cast<size_t>(q) * q, 0.0);
    std::vector<bool> kept(static_cast<size_t>(q), false);
    for (int j = 0; j < q; ++j) {
        const double gjj = ms[static_cast<size_t>(j) * q + j];
        double d = gjj;
        for (int c = 0; c < j; ++c)
            if (kept[c]) d -= l[static_cast<size_t>(j) * q + c] * l[static_cast<size_t>(j) * q + c];
        if (!(d > kDependentShare * gjj)) return j;
        const double ljj = std::sqrt(d);
        l[static_cast<size_t>(j) * q + j] = ljj;
        kept[j] = true;
        for (int i = j + 1; i < q; ++i) {
            double v = ms[static_cast<size_t>(i) * q + j];
            for (int c = 0; c < j; ++c)
                if (kept[c]) v -= l[static_cast<size_t>(i) * q + c] * l[static_cast<size_t>(j) * q + c];
            l[static_cast<size_t>(i) * q + j] = v / ljj;
        }
    }
    return -1;
}

// Columns of X̄ that add (almost) nothing to the ones before them in the M inner product make
// M* singular, and the Jacobi step fails. Two causes, two cures, a few rounds at most:
// - In the first iteration, unit loads at two rows that move together (a mass at either end of
//   a short, stiff element) give equal columns: such a column starts again from M times a random
//   vector.
// - A column that is still dependent (and any dependent column later on) lies in directions K⁻¹
//   cannot tell apart in double precision (modes far stiffer than the wanted ones): it is dropped,
//   as long as more vectors than wanted modes remain.
// The projections are made again after each change. Returns the number of vectors kept; a model
// without such columns is not touched, so its modes keep every bit.
int ConditionColumns(const CBandSolver& k, const std::vector<double>& mass, int n, int q, int modes,
                     bool mayReplace, RandomSequence* random, Blocks* blocks, double* ks, double* ms) {
    std::vector<bool> replaced(static_cast<size_t>(q), !mayReplace);
    for (int round = 0; round < 2 * q; ++round) {
        const int j = FirstDependentColumn(ms, q);
        if (j < 0) break;
        const size_t at = static_cast<size_t>(j) * n;
        if (!replaced[static_cast<size_t>(j)]) {
            replaced[static_cast<size_t>(j)] = true;
            double* yj = blocks->y.data() + at;
            for (int i = 0; i < n; ++i)
                yj[i] = mass[static_cast<size_t>(i)] != 0.0 ? mass[static_cast<size_t>(i)] * random->Next() : 0.0;
            double* xj = blocks->xb.data() + at;
            std::copy(yj, yj + n, xj);
            k.Solve(xj, 1, static_cast<size_t>(n));
            double* ybj = blocks->yb.data() + at;
            for (int i = 0; i < n; ++i) ybj[i] = xj[i] * mass[static_cast<size_t>(i)];
        } else if (q > modes) {
            for (vx::CLargeArray* b : {&blocks->y, &blocks->xb, &blocks->yb})
                std::copy(b->data() + at + n, b->data() + static_cast<size_t>(q) * n, b->data() + at);
            replaced.erase(replaced.begin() + j);
            --q;
        } else {
            break;
        }
        ProjectBlock(blocks->xb.data(), blocks->y.data(), n, q, ks);
        ProjectBlock(blocks->xb.data(), blocks->yb.data(), n, q, ms);
    }
    return q;
}

// The value a shift σ must not reach beyond the lowest one: 2σ − λ1 at most the value halfway
// between the highest wanted and the highest of the subspace. Eigenvalues nearer to σ than λ1 then
// lie below it, inside the subspace, so that the wanted ones stay among the q nearest to σ, which
// the shifted iteration converges to. A Ritz value is only an upper bound of its eigenvalue, so
// the margin of the vectors beyond the wanted ones is kept, half of it, and a solution whose
// shifted iteration still lost modes is made again unshifted.
double ShiftReach(const std::vector<double>& lam, int q, int wanted) {
    return lam[static_cast<size_t>((wanted + q) / 2 - 1)];
}

// Whether a Sturm check's shift, at least 1 % above value `at`, could still be kept by
// ShiftKeepsLowest: when not, the check's factorisation would be made for nothing.
bool MayShift(const std::vector<double>& lam, int q, int wanted, int at) {
    return 2.0 * 1.01 * lam[static_cast<size_t>(at)] - lam[0] <= ShiftReach(lam, q, wanted);
}

// Factors K − σ·M into k from the unfactored band.
void FactorShifted(CBandSolver* k, const double* band, const std::vector<double>& mass, double shift) {
    k->Load(band);
    if (shift != 0.0)
        for (int i = 0; i < k->Equations(); ++i) k->Row(i)[0] -= shift * mass[static_cast<size_t>(i)];
    k->Factor();
}

// Whether k's factor of K − σ·M has no pivot (relatively) zero, as for K itself: a solve with a
// pivot that is rounding would spoil the vectors instead of sharpening them.
bool PivotsSound(const CBandSolver& k, const double* band, const std::vector<double>& mass, double shift) {
    if (!k.IsFactored()) return false;
    const int w = k.BandWidth();
    for (int i = 0; i < k.Equations(); ++i) {
        const double diagonal = band[static_cast<size_t>(i) * w] - shift * mass[static_cast<size_t>(i)];
        if (k.RelativelyZeroPivot(i, diagonal)) return false;
    }
    return true;
}

// Whether the factor of K − μ·M that a Sturm check left in k may go on as the iteration's
// operator: μ within ShiftReach and its pivots sound.
bool ShiftKeepsLowest(const CBandSolver& k, const double* band, const std::vector<double>& mass,
                      const SturmResult& sturm, const std::vector<double>& lam, int q, int wanted) {
    if (sturm.noRoot || sturm.zeroPivot != 0 || !(sturm.shift > 0.0)) return false;
    if (!(2.0 * sturm.shift - lam[0] <= ShiftReach(lam, q, wanted))) return false;
    return PivotsSound(k, band, mass, sturm.shift);
}

// The shift once every wanted value has settled: midway between the value of the lowest mode whose
// shape is still off and the highest wanted value, so that the shapes still off converge alike,
// within ShiftReach; 0 when that is no higher than the shift already taken.
double LastShift(const std::vector<double>& lam, const std::vector<double>& residuals, int q, int wanted,
                 double shapeTolerance, double shift) {
    int lo = 0;
    while (lo < wanted - 1 && residuals[static_cast<size_t>(lo)] <= shapeTolerance) ++lo;
    const double top = lam[static_cast<size_t>(wanted) - 1];
    const double sigma = std::min(0.5 * (lam[static_cast<size_t>(lo)] + top), 0.5 * (lam[0] + ShiftReach(lam, q, wanted)));
    return sigma > shift ? sigma : 0.0;
}

// One solution with `extra` vectors beyond SubspaceSize(modes), from random vectors besides the
// mass diagonal with allRandom. With earlyCheck, a Sturm check in the middle of the iteration may
// end it (invariant 8): then *stoppedEarly is set and res.sturm holds the count.
SubspaceResult Solve(CBandSolver* k, const vx::CLargeArray& band, const std::vector<double>& mass, int modes,
                     int blockCount, int blockSize, const SubspaceLimits& limits, int extra, bool earlyCheck,
                     bool allRandom, bool mayShift, Blocks* blocks, bool* stoppedEarly, bool* shifted);

}  // namespace

SubspaceResult SolveSubspace(CBandSolver* k, const std::vector<double>& mass, int modes, int blockCount, int blockSize,
                             const SubspaceLimits& limits) {
    const auto t0 = std::chrono::steady_clock::now();
    SubspaceResult res;
    vx::CLargeArray band;
    Blocks blocks;
    try {
        band.Resize(static_cast<size_t>(k->Equations()) * k->BandWidth());
        std::copy(k->Band(), k->Band() + band.size(), band.data());
    } catch (const std::bad_alloc&) {
        res.failure = SubspaceFailure::Memory;
        return res;
    }
    // Room for the first solution and a recovery after an early check, so that the blocks are not
    // allocated again (invariant 9); never more vectors than equations with a mass. Only a hint: a
    // request the masses refuse reserves nothing, and a failure leaves the blocks to the solution.
    const auto nmass = static_cast<int>(std::count_if(mass.begin(), mass.end(), [](double m) { return m != 0.0; }));
    if (modes >= 1 && modes <= nmass) {
        const int columns = std::min(SubspaceSize(modes) + kEarlyGrowth + kRecoveryMargin, nmass);
        try {
            for (vx::CLargeArray* b : {&blocks.y, &blocks.xb, &blocks.yb})
                b->Reserve(static_cast<size_t>(k->Equations()) * static_cast<size_t>(columns));
        } catch (const std::bad_alloc&) {
            // The solution allocates what it needs itself, or reports the memory it lacks.
        }
    }
    int extra = 0;
    // A large model starts from random vectors besides the mass diagonal (invariant 2) and is
    // solved shifted (invariant 10).
    const bool large = modes >= 1 && nmass >= kLargeModelShare * SubspaceSize(modes);
    bool allRandom = large;
    bool mayShift = large;
    for (int round = 0;;) {
        bool early = false, shifted = false;
        res = Solve(k, band, mass, modes, blockCount, blockSize, limits, extra, round < limits.recoveryRounds,
                    allRandom, mayShift, &blocks, &early, &shifted);
        res.recoveries = round;
        // A shifted iteration that lost modes drifted above its subspace (invariant 10): the same
        // solution once more, unshifted, which is no recovery; so is one that failed otherwise.
        if (shifted && (!res.Ok() || res.sturm.missing > 0)) {
            mayShift = false;
            k->Load(band.data());
            continue;
        }
        if (!res.Ok() || res.sturm.missing <= 0) break;
        // More vectors than equations with a mass cannot help: the space is whole already.
        if (round >= limits.recoveryRounds || res.q >= res.massEquations) {
            res.failure = SubspaceFailure::MissingModes;
            break;
        }
        const int more = early ? std::min(res.sturm.missing, kEarlyGrowth) : res.sturm.missing;
        allRandom = allRandom || early;
        extra += more + kRecoveryMargin;
        ++round;
    }
    res.solveSeconds = SecondsSince(t0);
    return res;
}

namespace {

// What the iterations of one solution share: the projected matrices and their solution (q × q),
// the values of this and the previous iteration with their relative changes, the shift σ with
// the shifts tried (invariant 10) and the early checks still to come (invariant 8).
struct Iteration {
    std::vector<double> ks, ms, qm, lam, prev, rtolv;
    double shift = 0.0;
    bool shiftTried = false, lastShiftTried = false;
    int earlyChecks = 0;
};

// 1. Sizes: the equations with a mass and the vectors q (written into res); false, with the
// failure set, when no mode is asked, nothing has a mass or more modes are asked than masses allow.
bool Sizes(const std::vector<double>& mass, int n, int modes, int extra, SubspaceResult& res, int& nmass, int& q) {
    if (modes < 1) {
        res.failure = SubspaceFailure::NoModes;
        return false;
    }
    nmass = 0;
    for (int i = 0; i < n; ++i)
        if (mass[static_cast<size_t>(i)] != 0.0) ++nmass;
    res.massEquations = nmass;
    if (nmass == 0) {
        res.failure = SubspaceFailure::NoMass;
        return false;
    }
    if (modes > nmass) {
        res.failure = SubspaceFailure::TooManyModes;
        return false;
    }
    // With fewer masses than vectors the space of finite eigenvalues is smaller than q: more
    // vectors would only make the projected mass singular.
    q = std::min(SubspaceSize(modes) + extra, nmass);
    res.q = q;
    res.wanted = modes;
    return true;
}

// 2. The starting right-hand sides Y = M·X of q columns: the mass diagonal, unit vectors at the
// picked rows up to column `firstRandom`, M times random vectors from there (Y, X̄ and Ȳ sized
// here; only Y starts from zeros). False, with the failure set, when memory or rows are short.
bool StartVectors(const CBandSolver& k, const std::vector<double>& mass, int n, int q, int firstRandom, int blockCount,
                  int blockSize, RandomSequence& random, Blocks* blocks, SubspaceResult& res) {
    vx::CLargeArray& y = blocks->y;
    try {
        // X̄ and Ȳ are written whole before they are read: only Y starts from zeros.
        y.Assign(static_cast<size_t>(n) * q, 0.0);
        blocks->xb.Resize(static_cast<size_t>(n) * q);
        blocks->yb.Resize(static_cast<size_t>(n) * q);
    } catch (const std::bad_alloc&) {
        res.failure = SubspaceFailure::Memory;
        return false;
    }
    std::vector<double> ratio(static_cast<size_t>(n), 0.0);
    double largestRatio = 0.0;
    for (int i = 0; i < n; ++i) {
        const double d = k.Row(i)[0];
        ratio[static_cast<size_t>(i)] = d != 0.0 ? mass[static_cast<size_t>(i)] / d : 0.0;
        largestRatio = std::max(largestRatio, ratio[static_cast<size_t>(i)]);
    }
    if (largestRatio > 0.0)
        for (double& r : ratio) r /= largestRatio;
    std::vector<int> rows;
    if (!PickStartRows(ratio, blockCount, blockSize, firstRandom - 1, &rows)) {
        res.failure = SubspaceFailure::StartVectors;
        return false;
    }
    for (int i = 0; i < n; ++i) y[static_cast<size_t>(i)] = mass[static_cast<size_t>(i)];
    for (int j = 0; j < firstRandom - 1; ++j) y[static_cast<size_t>(j + 1) * n + rows[static_cast<size_t>(j)]] = 1.0;
    for (int j = firstRandom; j < q; ++j)
        for (int i = 0; i < n; ++i)
            if (mass[static_cast<size_t>(i)] != 0.0)
                y[static_cast<size_t>(j) * n + i] = mass[static_cast<size_t>(i)] * random.Next();
    return true;
}

// 3. K factored once; false, with the failure set, at a zero pivot (below kRelativeZeroPivot of
// its diagonal).
bool FactorOnce(CBandSolver* k, const vx::CLargeArray& band, SubspaceResult& res) {
    const int n = k->Equations(), w = k->BandWidth();
    const auto t0 = std::chrono::steady_clock::now();
    const BandPivots& pivots = k->Factor();
    res.factorSeconds = SecondsSince(t0);
    res.negativePivots = pivots.negative;
    res.zeroPivot = pivots.zeroPivot;
    for (int i = 0; i < n && res.zeroPivot == 0; ++i)
        if (k->RelativelyZeroPivot(i, band[static_cast<size_t>(i) * w])) res.zeroPivot = i + 1;
    if (res.zeroPivot == 0) return true;
    res.failure = SubspaceFailure::ZeroPivot;
    return false;
}

// 4. The Ritz pairs of iteration `it`: X̄ = K⁻¹·Y, K* and M* projected (the columns conditioned,
// σ·M* added back under a shift), K*·Q = λ·M*·Q solved, Q scaled to M-orthonormal vectors and λ
// sorted ascending with Q's columns; then the changes of λ. False, with the failure set, when the
// projected solution fails, a projected mass or an eigenvalue is not positive.
bool RitzPairs(CBandSolver* k, const std::vector<double>& mass, int n, int& q, int modes, int it,
               const SubspaceLimits& limits, RandomSequence& random, Blocks* blocks, Iteration& t,
               SubspaceResult& res) {
    vx::CLargeArray& y = blocks->y;
    vx::CLargeArray& xb = blocks->xb;
    vx::CLargeArray& yb = blocks->yb;
    k->Solve(y.data(), xb.data(), q, static_cast<size_t>(n));
    ProjectBlock(xb.data(), y.data(), n, q, t.ks.data());
    for (int j = 0; j < q; ++j)
        for (int i = 0; i < n; ++i)
            yb[static_cast<size_t>(j) * n + i] = xb[static_cast<size_t>(j) * n + i] * mass[static_cast<size_t>(i)];
    ProjectBlock(xb.data(), yb.data(), n, q, t.ms.data());
    q = ConditionColumns(*k, mass, n, q, modes, it == 1, &random, blocks, t.ks.data(), t.ms.data());
    res.q = q;
    // Solved with K − σ·M, X̄ᵀ·Y is X̄ᵀ·(K − σ·M)·X̄: σ·M* added back gives K* = X̄ᵀ·K·X̄.
    if (t.shift != 0.0)
        for (size_t e = 0; e < static_cast<size_t>(q) * q; ++e) t.ks[e] += t.shift * t.ms[e];
    res.jacobi = SolveGenJacobi(q, t.ks.data(), t.ms.data(), t.qm.data(), t.lam.data(), limits.jacobiTolerance,
                                limits.jacobiSweeps);
    if (res.jacobi.status != GenJacobiStatus::Ok) {
        res.failure = SubspaceFailure::Jacobi;
        return false;
    }
    for (int j = 0; j < q; ++j)
        if (!(t.ms[static_cast<size_t>(j) * q + j] > 0.0)) {
            res.failure = SubspaceFailure::ProjectedMass;
            return false;
        }
    ScaleColumns(q, t.ms.data(), t.qm.data(), ColumnScale::Divide);
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int i = 0; i + 1 < q; ++i) {
            if (!(t.lam[i] > t.lam[i + 1])) continue;
            std::swap(t.lam[i], t.lam[i + 1]);
            std::swap(t.ms[static_cast<size_t>(i) * q + i], t.ms[static_cast<size_t>(i + 1) * q + i + 1]);
            for (int r = 0; r < q; ++r)
                std::swap(t.qm[static_cast<size_t>(r) * q + i], t.qm[static_cast<size_t>(r) * q + i + 1]);
            swapped = true;
        }
    }
    for (int i = 0; i < q; ++i)
        if (!(t.lam[i] > 0.0)) {
            res.failure = SubspaceFailure::Eigenvalue;
            return false;
        }
    for (int i = 0; i < q; ++i) t.rtolv[i] = std::fabs(t.prev[i] - t.lam[i]) / t.lam[i];
    return true;
}

// 8 and 10. In the middle of the iteration: an early Sturm check (invariant 8) at the first
// settled value and at half of them, and the shift taken at half of them (invariant 10). True when
// the check found modes missing and ends the solution (res then holds the values and the count).
bool CheckOrShift(CBandSolver* k, const vx::CLargeArray& band, const std::vector<double>& mass, int q, bool mayShift,
                  const SubspaceLimits& limits, Iteration& t, SubspaceResult& res, bool* shifted) {
    int settled = 0;
    while (settled < res.wanted && t.rtolv[settled] <= limits.tolerance) ++settled;
    const bool half = 2 * settled >= res.wanted;
    const bool check = t.earlyChecks > 0 && (half || (t.earlyChecks == 2 && settled >= 1));
    if (check) t.earlyChecks = half ? 0 : 1;
    bool tryShift = half && mayShift && !t.shiftTried;
    if (tryShift) t.shiftTried = true;
    // A shift that could not be kept is not worth a factorisation of its own.
    if (tryShift && !check && !MayShift(t.lam, q, res.wanted, settled - 1)) tryShift = false;
    if (!check && !tryShift) return false;
    const SturmResult sturm = CheckSturm(k, band.data(), mass, t.lam, t.rtolv, limits.tolerance);
    if (check && !sturm.noRoot && sturm.zeroPivot == 0 && sturm.missing > 0) {
        res.lambda = t.lam;
        res.rtolv = t.rtolv;
        res.sturm = sturm;
        return true;
    }
    if (tryShift && ShiftKeepsLowest(*k, band.data(), mass, sturm, t.lam, q, res.wanted)) {
        t.shift = sturm.shift;
        *shifted = true;
    } else {
        FactorShifted(k, band.data(), mass, t.shift);
    }
    return false;
}

// 10. Every wanted value has settled, only shapes are still off: a shift among them (LastShift),
// kept when its pivots are sound, else the operator factored again as it was.
void TakeLastShift(CBandSolver* k, const vx::CLargeArray& band, const std::vector<double>& mass, int q,
                   const SubspaceLimits& limits, Iteration& t, const SubspaceResult& res, bool* shifted) {
    t.lastShiftTried = true;
    const double sigma = LastShift(t.lam, res.shapeResiduals, q, res.wanted, limits.shapeTolerance, t.shift);
    if (!(sigma > 0.0)) return;
    FactorShifted(k, band.data(), mass, sigma);
    if (PivotsSound(*k, band.data(), mass, sigma)) {
        t.shift = sigma;
        *shifted = true;
    } else {
        FactorShifted(k, band.data(), mass, t.shift);
    }
}

// 5 and 6. Acceptance: the modes not converged listed, the vectors X = X̄·Q of the wanted modes
// (where Y was: its last right-hand sides are read no more, and the result takes its memory
// instead of fresh pages; a recovery after this solution allocates Y again), and the Sturm check.
void Accept(CBandSolver* k, const vx::CLargeArray& band, const std::vector<double>& mass, int n, int q,
            const SubspaceLimits& limits, const Iteration& t, Blocks* blocks, SubspaceResult& res) {
    res.lambda = t.lam;
    res.rtolv = t.rtolv;
    for (int i = 0; i < res.wanted; ++i)
        if (t.rtolv[i] > limits.tolerance || !(res.shapeResiduals.size() > static_cast<size_t>(i) &&
                                               res.shapeResiduals[static_cast<size_t>(i)] <= limits.shapeTolerance))
            res.notConverged.push_back(i + 1);
    vx::CLargeArray& y = blocks->y;
    RecombineBlock(blocks->xb.data(), n, q, t.qm.data(), res.wanted, y.data());
    y.Resize(static_cast<size_t>(n) * res.wanted);
    res.vectors = std::move(y);
    res.sturm = CheckSturm(k, band.data(), mass, res.lambda, res.rtolv, limits.tolerance);
    if (res.sturm.noRoot)
        res.failure = SubspaceFailure::SturmNoRoot;
    else if (res.sturm.zeroPivot != 0)
        res.failure = SubspaceFailure::ShiftZeroPivot;
}

// The steps of one solution, as the file's head lists them: the sizes (Sizes), the starting
// vectors (StartVectors), the factor (FactorOnce), the iterations, each of them the Ritz pairs
// (RitzPairs), the convergence of the wanted values, the early check or shift (CheckOrShift), the
// shapes (ShapeResiduals) and the last shift (TakeLastShift), and the acceptance (Accept).
SubspaceResult Solve(CBandSolver* k, const vx::CLargeArray& band, const std::vector<double>& mass, int modes,
                     int blockCount, int blockSize, const SubspaceLimits& limits, int extra, bool earlyCheck,
                     bool allRandom, bool mayShift, Blocks* blocks, bool* stoppedEarly, bool* shifted) {
    SubspaceResult res;
    *stoppedEarly = false;
    *shifted = false;
    const int n = k->Equations();
    // A recovery starts again from the assembled matrix.
    if (extra > 0) k->Load(band.data());
    int nmass = 0, q = 0;
    if (!Sizes(mass, n, modes, extra, res, nmass, q)) return res;
    // Columns from `firstRandom` on are random; the unit vectors fill the columns before them.
    const int randomColumns = allRandom ? q - 1 : std::max(0, std::min(q - 1, extra + (limits.randomStart ? 1 : 0)));
    const int firstRandom = q - randomColumns;
    RandomSequence random;
    if (!StartVectors(*k, mass, n, q, firstRandom, blockCount, blockSize, random, blocks, res)) return res;
    if (!FactorOnce(k, band, res)) return res;

    // Early checks still to come (invariant 8): at the first settled value, then at half of them;
    // random vectors reach every mode, so after them only the second is worth its factorisation.
    // The shift σ of the iteration (invariant 10) is 0 until half of the wanted values have settled.
    const size_t qq = static_cast<size_t>(q) * q;
    Iteration t{std::vector<double>(qq), std::vector<double>(qq),     std::vector<double>(qq),
                std::vector<double>(q),  std::vector<double>(q, 0.0), std::vector<double>(q, 1.0)};
    t.earlyChecks = earlyCheck ? (allRandom ? 1 : 2) : 0;
    for (int it = 1; it <= limits.maxIterations; ++it) {
        res.iterations = it;
        if (!RitzPairs(k, mass, n, q, modes, it, limits, random, blocks, t, res)) return res;
        for (int i = 0; i < res.wanted; ++i)
            if (t.lam[i] >= limits.upperBound) {
                if (t.rtolv[i] <= limits.tolerance) res.wanted = i + 1;
                break;
            }
        bool converged = it > 1;
        for (int i = 0; i < res.wanted && converged; ++i) converged = t.rtolv[i] <= limits.tolerance;
        if (!converged && it > 1 && it < limits.maxIterations && q < nmass &&
            CheckOrShift(k, band, mass, q, mayShift, limits, t, res, shifted)) {
            *stoppedEarly = true;
            return res;
        }
        const bool valuesSettled = converged;
        // The last shift (invariant 10) needs every shape's residual.
        const bool lastShift = valuesSettled && mayShift && q < nmass && !t.lastShiftTried;
        if (converged || it == limits.maxIterations) {
            ShapeResiduals(band.data(), k->BandWidth(), mass, n, q, blocks->xb.data(), t.qm.data(), t.lam.data(),
                           res.wanted, limits.shapeTolerance, it == limits.maxIterations || lastShift, blocks,
                           &res.shapeResiduals);
            for (int i = 0; i < res.wanted && converged; ++i)
                if (!(res.shapeResiduals[static_cast<size_t>(i)] <= limits.shapeTolerance)) converged = false;
        }
        t.prev = t.lam;
        if (converged || it == limits.maxIterations) break;
        if (lastShift) TakeLastShift(k, band, mass, q, limits, t, res, shifted);
        RecombineBlock(blocks->yb.data(), n, q, t.qm.data(), q, blocks->y.data());
    }
    Accept(k, band, mass, n, q, limits, t, blocks, res);
    return res;
}

}  // namespace
