// Generalized Jacobi: pairs built from known eigenvalues (A = Tᵀ·Λ·T, B = Tᵀ·T, so λ = Λ and
// x_i ∝ T⁻¹·e_i) over sizes, spreads and repeated values; residuals and B-orthogonality; the sweep
// limit; the failure of an indefinite B with the pair and discriminant a caller reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "solver/GenJacobi.h"

namespace {

// Builds symmetric matrix pairs whose eigenvalues are known in advance, runs the solver on them
// and measures the answer against the original matrices. The solver works in place on the matrices
// it is given, so the main test hands it copies and keeps the built pair for the residuals, then
// reads the overwritten copies as the transformed pair. All matrices are row-major, and
// eigenvector k is column k of x. The remaining tests cover pairs that are diagonal already, a
// sweep limit reached too early, and input that ends in a failure status.
struct Pair {
    int n;
    std::vector<double> a, b, lambda;  // lambda: the eigenvalues the pair was built from
};

// Row r of T carries eigenvalue lambda[r]: A is the sum over r of lambda[r] times the outer
// product of row r with itself, and B the same sum without lambda. Hence B·x and A·x differ just
// by the factor lambda[r] when T·x is the unit vector e_r.
Pair BuildPair(int n, const std::vector<double>& lambda, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(-0.3, 0.3);
    // T = I + small random part: well conditioned, not orthogonal, so B is a full SPD matrix.
    std::vector<double> t(n * n);
    // Dividing by √n shrinks the random entries as the matrix grows: for n = 16 they stay within
    // ±0.075.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) t[i * n + j] = (i == j ? 1.0 : 0.0) + u(rng) / std::sqrt(double(n));
    Pair p{n, std::vector<double>(n * n), std::vector<double>(n * n), lambda};
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // The sums run in long double, so that rounding in the construction disturbs the known
            // eigenvalues as little as possible.
            long double sa = 0, sb = 0;
            for (int r = 0; r < n; ++r) {
                sa += (long double)t[r * n + i] * lambda[r] * t[r * n + j];
                sb += (long double)t[r * n + i] * t[r * n + j];
            }
            p.a[i * n + j] = double(sa);
            p.b[i * n + j] = double(sb);
        }
    return p;
}

struct Case {
    const char* name;
    std::vector<double> lambda;
};

TEST(GenJacobi, FindsTheEigenpairsOfBuiltPairs) {
    // Repeated and nearly repeated values (4, 4 and 4.008) leave the eigenvectors poorly
    // determined, so the checks below use residuals and B-orthogonality, not expected vectors.
    const std::vector<Case> cases = {
        {"two", {3.0, 1.0}},
        {"spread 1e6", {1.0, 10.0, 1e3, 1e6}},
        {"subspace of 16", {1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144, 233, 377, 610, 987, 1597}},
        {"repeated", {4.0, 4.0, 9.0, 4.0 * 1.002, 25.0}},
        {"large and close", {1.1e5, 1.1e5 * (1 + 1e-7), 3.7e5, 8.1e5, 2.2e6, 2.2e6, 5e6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int n = static_cast<int>(c.lambda.size());
        for (unsigned seed = 1; seed <= 5; ++seed) {
            Pair p = BuildPair(n, c.lambda, seed);
            // b is read again after the solve for the diagonal it was reduced to, while p.a and
            // p.b must stay untouched for the residual.
            std::vector<double> a = p.a, b = p.b, x(n * n), lam(n);
            const GenJacobiResult r = SolveGenJacobi(n, a.data(), b.data(), x.data(), lam.data(), 1e-12, 15);
            ASSERT_EQ(r.status, GenJacobiStatus::Ok);
            EXPECT_TRUE(r.converged);
            EXPECT_LE(r.sweeps, 15);
            std::vector<double> got = lam, want = c.lambda;
            std::sort(got.begin(), got.end());
            std::sort(want.begin(), want.end());
            // Both lists are sorted first because the solver's order is not part of this check.
            // The tolerance is relative: 1e-4 for an eigenvalue of 1e6.
            for (int i = 0; i < n; ++i) EXPECT_NEAR(got[i], want[i], 1e-10 * want[i]) << "eigenvalue " << i;
            // Each column: A·x = λ·B·x with the original pair, and the transformed pair is diagonal.
            for (int k = 0; k < n; ++k) {
                // The largest residual entry is compared with the largest entry of A·x, so the
                // length of the eigenvector does not matter.
                double res = 0, scale = 0;
                for (int i = 0; i < n; ++i) {
                    double ax = 0, bx = 0;
                    for (int j = 0; j < n; ++j) {
                        ax += p.a[i * n + j] * x[j * n + k];
                        bx += p.b[i * n + j] * x[j * n + k];
                    }
                    res = std::max(res, std::fabs(ax - lam[k] * bx));
                    scale = std::max(scale, std::fabs(ax));
                }
                EXPECT_LE(res, 1e-9 * scale) << "column " << k;
                // The diagonal left in b must equal xᵀ·B·x taken with the original B, which ties
                // the returned vectors to the transformed matrix without assuming a normalization.
                EXPECT_NEAR(
                    b[k * n + k],
                    [&] {
                        double s = 0;
                        for (int i = 0; i < n; ++i)
                            for (int j = 0; j < n; ++j) s += x[i * n + k] * p.b[i * n + j] * x[j * n + k];
                        return s;
                    }(),
                    1e-8 * b[k * n + k]);
                for (int j = 0; j < n; ++j)
                    if (j != k) {
                        // Symmetry of the transformed A is exact, bit for bit; the off-diagonals
                        // of B need only be small beside the diagonal entries of their row and
                        // column.
                        EXPECT_EQ(a[k * n + j], a[j * n + k]);
                        EXPECT_LE(std::fabs(b[k * n + j]), 1e-9 * std::sqrt(b[k * n + k] * b[j * n + j]));
                    }
            }
        }
    }
}

// With nothing to rotate, the eigenvalues are plain quotients: 6/2 = 3, then 2/1, 9/3 and 4/2.
// They come back unsorted as 2, 3, 2, and the vectors stay the identity, not scaled by B. The pass
// that finds nothing to do still counts as one sweep.
TEST(GenJacobi, OneByOneAndDiagonalPairsNeedNoRotation) {
    double a = 6.0, b = 2.0, x = 0.0, lam = 0.0;
    GenJacobiResult r = SolveGenJacobi(1, &a, &b, &x, &lam, 1e-12, 15);
    EXPECT_EQ(r.status, GenJacobiStatus::Ok);
    EXPECT_EQ(lam, 3.0);
    EXPECT_EQ(x, 1.0);

    std::vector<double> A = {2, 0, 0, 0, 9, 0, 0, 0, 4}, B = {1, 0, 0, 0, 3, 0, 0, 0, 2}, X(9), L(3);
    r = SolveGenJacobi(3, A.data(), B.data(), X.data(), L.data(), 1e-12, 15);
    EXPECT_EQ(r.status, GenJacobiStatus::Ok);
    EXPECT_EQ(r.sweeps, 1);
    EXPECT_EQ(L, (std::vector<double>{2, 3, 2}));
    EXPECT_EQ(X, (std::vector<double>{1, 0, 0, 0, 1, 0, 0, 0, 1}));
}

// Running out of sweeps is no error: the status stays Ok, and converged is what tells a caller
// that the values are unfinished.
TEST(GenJacobi, SweepLimitAcceptsTheCurrentValues) {
    Pair p = BuildPair(12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 7);
    std::vector<double> x(144), lam(12);
    const GenJacobiResult r = SolveGenJacobi(12, p.a.data(), p.b.data(), x.data(), lam.data(), 1e-12, 1);
    EXPECT_EQ(r.status, GenJacobiStatus::Ok);
    EXPECT_EQ(r.sweeps, 1);
    EXPECT_FALSE(r.converged);
}

// This pair has no real eigenvalue: det(A − λB) = (1 − λ)(1 + λ) − 4 = −3 − λ², which is zero only
// for λ² = −3.
TEST(GenJacobi, IndefiniteMassFailsWithThePairAndDiscriminant) {
    // A = [1 2; 2 1], B = diag(1, −1): the discriminant of pair (1, 2) is 1 − 2² = −3.
    std::vector<double> a = {1, 2, 2, 1}, b = {1, 0, 0, -1}, x(4), lam(2);
    const GenJacobiResult r = SolveGenJacobi(2, a.data(), b.data(), x.data(), lam.data(), 1e-12, 15);
    EXPECT_EQ(r.status, GenJacobiStatus::CheckNotPositive);
    EXPECT_EQ(r.sweeps, 1);
    EXPECT_DOUBLE_EQ(r.check, -3.0);
    // The failing pair is reported counting from 1, so array rows 0 and 1 appear as 1 and 2.
    EXPECT_EQ(r.j, 1);
    EXPECT_EQ(r.k, 2);

    double one = 1.0, zero = 0.0;
    // An empty matrix is refused, and so is a sweep limit of 0, even for a 1 × 1 pair that would
    // otherwise be valid.
    EXPECT_EQ(SolveGenJacobi(0, &one, &one, &zero, &zero, 1e-12, 15).status, GenJacobiStatus::BadArgument);
    EXPECT_EQ(SolveGenJacobi(1, &one, &one, &zero, &zero, 1e-12, 0).status, GenJacobiStatus::BadArgument);
}

}  // namespace
