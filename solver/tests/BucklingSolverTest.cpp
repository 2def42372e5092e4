// The buckling eigenvalue solution on band matrices against dense solutions of the same pairs
// (Cholesky reduction and cyclic Jacobi rotations, the tests' own oracle sharing nothing with the
// solver), and its failure paths: nc=0, the two factorisation texts, a projected pair that never
// becomes solvable, iterations that run out, too few positive factors and a Sturm count that
// finds a factor the solution lacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "solver/BandSolver.h"
#include "solver/BucklingSolver.h"
#include "tests/support/DenseOracle.h"

namespace {

using vx::oracle::Dense;
using vx::oracle::DenseFactors;

// A pair held both ways: in band form for the solver and densely (held equations removed) for the
// oracle. Held equations carry the penalty 1e20 on K's diagonal and 0 on G's, as the frame's
// assembly leaves them.
struct Pair {
    int n = 0, w = 0;
    std::vector<double> K, G;  // dense, full
    std::vector<bool> held;
    Pair(int size, int width)
        : n(size), w(width), K(static_cast<size_t>(size * size)), G(K), held(static_cast<size_t>(size)) {}
    void Add(int i, int j, double k, double g) {
        K[static_cast<size_t>(i * n + j)] += k;
        G[static_cast<size_t>(i * n + j)] += g;
        if (i != j) {
            K[static_cast<size_t>(j * n + i)] += k;
            G[static_cast<size_t>(j * n + i)] += g;
        }
    }
    void FillBand(double sigma, CBandSolver& s) const {
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < w && i + c < n; ++c) {
                double k = K[static_cast<size_t>(i * n + i + c)], g = G[static_cast<size_t>(i * n + i + c)];
                if (c == 0 && held[static_cast<size_t>(i)]) k = 1e20, g = 0.0;
                s.Row(i)[c] = k - sigma * g;
            }
    }
    std::vector<double> GBand() const {
        std::vector<double> b(static_cast<size_t>(n * w), 0.0);
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < w && i + c < n; ++c)
                b[static_cast<size_t>(i * w + c)] =
                    (c == 0 && held[static_cast<size_t>(i)]) ? 0.0 : G[static_cast<size_t>(i * n + i + c)];
        return b;
    }
    ShiftedAssembler Assembler() const {
        return [this](double sigma, CBandSolver& s) { FillBand(sigma, s); };
    }
    std::vector<double> Oracle() const {
        std::vector<int> free;
        for (int i = 0; i < n; ++i)
            if (!held[static_cast<size_t>(i)]) free.push_back(i);
        const int m = static_cast<int>(free.size());
        Dense k(m), g(m);
        for (int a = 0; a < m; ++a)
            for (int b = 0; b < m; ++b) {
                k(a, b) = K[static_cast<size_t>(free[static_cast<size_t>(a)] * n + free[static_cast<size_t>(b)])];
                g(a, b) = G[static_cast<size_t>(free[static_cast<size_t>(a)] * n + free[static_cast<size_t>(b)])];
            }
        return DenseFactors(k, g);
    }
    BucklingResult Solve(int P, const BucklingLimits& limits = BucklingLimits(),
                         const ProjectedPairSolver& pair = ProjectedPairSolver()) const {
        CBandSolver s;
        EXPECT_EQ(s.Allocate(n, w, 0), BandMemory::Ok);
        FillBand(0.0, s);
        const std::vector<double> g = GBand();
        return SolveBucklingModes(s, g.data(), P, 2 * P + 5, Assembler(), limits, pair);
    }
};

// A pin-ended strut of `elements` cubic elements in one plane, equations (w, θ) per node: EI, L,
// compressive force P; G = −K_G, the consistent geometric stiffness of the compression.
Pair Strut(int elements, double EI = 100.0, double L = 10.0, double P = 1.0) {
    Pair p(2 * (elements + 1), 4);
    const double l = L / elements;
    const double k[4][4] = {{12, 6 * l, -12, 6 * l},
                            {6 * l, 4 * l * l, -6 * l, 2 * l * l},
                            {-12, -6 * l, 12, -6 * l},
                            {6 * l, 2 * l * l, -6 * l, 4 * l * l}};
    const double g[4][4] = {{36, 3 * l, -36, 3 * l},
                            {3 * l, 4 * l * l, -3 * l, -l * l},
                            {-36, -3 * l, 36, -3 * l},
                            {3 * l, -l * l, -3 * l, 4 * l * l}};
    for (int e = 0; e < elements; ++e)
        for (int a = 0; a < 4; ++a)
            for (int b = a; b < 4; ++b) p.Add(2 * e + a, 2 * e + b, EI / (l * l * l) * k[a][b], P / (30 * l) * g[a][b]);
    p.held[0] = true;                                  // w at the first end
    p.held[static_cast<size_t>(2 * elements)] = true;  // w at the last end
    return p;
}

TEST(BucklingSolver, PinEndedStrutMatchesTheDenseSolutionAndTendsToEuler) {
    struct Row {
        int elements;
        double first;  // the first factor of these element matrices, to their printed digits
    };
    const Row rows[] = {{1, 12.000}, {2, 9.9438}, {4, 9.8747}, {6, 9.8706}};
    const double euler = 3.14159265358979 * 3.14159265358979 * 100.0 / (1.0 * 100.0);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.elements);
        const Pair p = Strut(r.elements);
        const int P = std::min(3, r.elements + 1);
        const BucklingResult res = p.Solve(P);
        ASSERT_EQ(res.failure, BucklingFailure::None);
        EXPECT_TRUE(res.converged);
        EXPECT_TRUE(res.notes.empty());
        const std::vector<double> dense = p.Oracle();
        for (int i = 0; i < P; ++i)
            EXPECT_NEAR(res.factors[static_cast<size_t>(i)], dense[static_cast<size_t>(i)],
                        1e-5 * dense[static_cast<size_t>(i)])
                << i;
        EXPECT_NEAR(res.factors[0], r.first, 5e-5);
        if (r.elements == 6) { EXPECT_NEAR(res.factors[0], euler, 1e-3 * euler); }
        // The first shape: the half sine wave, +1 at its largest component, the held ends 0.
        const double* shape = res.shapes.data();
        EXPECT_EQ(*std::max_element(shape, shape + p.n), 1.0);
        EXPECT_EQ(shape[0], 0.0);
        EXPECT_EQ(shape[2 * r.elements], 0.0);
    }
}

TEST(BucklingSolver, IndefiniteGeometricStiffnessGivesThePositiveFactorsFirst) {
    // A chain whose G changes sign along it (end moments do this): the factors come in both signs.
    const int n = 12;
    Pair p(n, 3);
    for (int i = 0; i < n; ++i) {
        p.Add(i, i, 4.0 + 0.3 * i, (i % 3 == 0) ? 0.0 : (i % 2 ? 0.5 : -0.4));
        if (i + 1 < n) p.Add(i, i + 1, -1.0, i % 2 ? 0.8 : -0.6);
        if (i + 2 < n) p.Add(i, i + 2, 0.2, 0.1);
    }
    const BucklingResult res = p.Solve(3);
    ASSERT_EQ(res.failure, BucklingFailure::None);
    const std::vector<double> dense = p.Oracle();
    ASSERT_GT(dense[2], 0.0);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(res.factors[static_cast<size_t>(i)], dense[static_cast<size_t>(i)],
                    1e-5 * dense[static_cast<size_t>(i)])
            << i;
    EXPECT_EQ(res.positive, 3);
    EXPECT_EQ(res.missing, 0);
    EXPECT_GE(res.sturmCount, 3);
    // Positive ascending, then the negative ones from the largest down.
    const auto firstNeg = std::find_if(res.factors.begin(), res.factors.end(), [](double f) { return f <= 0; });
    EXPECT_TRUE(std::is_sorted(res.factors.begin(), firstNeg));
    EXPECT_TRUE(std::is_sorted(firstNeg, res.factors.end(), std::greater<double>()));
}

// Lateral buckling gives its factors in equal and opposite pairs (the frame buckles as readily
// to either side): the pair must neither stall the iteration nor mix its two shapes into a value
// that is no factor. A chain whose G is odd under the mirror of its two halves: every factor λ
// has its −λ. The lowest is listed as the dense solution gives it, or the run fails; never a
// value between.
TEST(BucklingSolver, EqualAndOppositePairsGiveTheFactorOrFail) {
    const int half = 8, n = 2 * half;
    Pair p(n, half + 1);
    for (int i = 0; i < half; ++i) {
        const double k = 3.0 + 0.25 * i;
        p.Add(i, i, k, 0.0);
        p.Add(half + i, half + i, k, 0.0);
        p.Add(i, half + i, 0.0, 0.4 + 0.05 * i);  // G couples the halves only: λ and −λ together
        if (i + 1 < half) {
            p.Add(i, i + 1, -1.0, 0.0);
            p.Add(half + i, half + i + 1, -1.0, 0.0);
        }
    }
    const std::vector<double> dense = p.Oracle();
    ASSERT_GT(dense[0], 0.0);
    int listed = 0;
    for (int P : {1, 2, 3}) {
        const BucklingResult res = p.Solve(P);
        if (res.failure != BucklingFailure::None || res.missing > 0 || res.unconfirmed > 0) continue;  // loud
        ++listed;
        ASSERT_EQ(res.positive, P) << P;
        // Within the iteration's own tolerance; a mixed pair is off by far more.
        for (int i = 0; i < P; ++i)
            EXPECT_NEAR(res.factors[static_cast<size_t>(i)], dense[static_cast<size_t>(i)],
                        1e-5 * dense[static_cast<size_t>(i)])
                << P << " " << i;
    }
    EXPECT_GT(listed, 0) << "a pair the iteration could solve was refused every time";
}

TEST(BucklingSolver, StartingVectorsFollowTheLargestWeightsAndTheirTextListsThem) {
    // Four equations, G diagonal 1, 3, 3, 0 with one coupling of −5 between 1 and 4; equation 3 is
    // held. Weights: 1 → −5, 2 → 3, 3 → 0 (held), 4 → −5. Vector 2 is the unit vector at the later
    // of the two largest (equation 4, index 3), vector 3 at equation 1.
    Pair p(4, 4);
    p.Add(0, 0, 10, 1);
    p.Add(1, 1, 10, 3);
    p.Add(2, 2, 10, 3);
    p.Add(3, 3, 10, 0);
    p.Add(0, 3, 0, -5);
    p.held[2] = true;
    const BucklingResult res = p.Solve(1, [] {
        BucklingLimits l;
        l.maxIterations = 1;
        return l;
    }());
    EXPECT_EQ(res.vectors, 3);
    EXPECT_EQ(res.startingVectors, "   0    0     -5.0   \r\n   0    1     3.0   \r\n   0    3     -5.0   \r\n"
                                   "   1    3     1.0   \r\n   2    0     1.0   \r\n");
    const double r[4] = {0.0015, -0.0009, 1.0, 0.001};
    EXPECT_EQ(StartingVectorText(r, 4, 1), "   0    0     0.0   \r\n   0    2     1.0   \r\n");
}

TEST(BucklingSolver, FailuresGiveTheirOutcomes) {
    // No geometric stiffness at all.
    {
        Pair p(3, 2);
        for (int i = 0; i < 3; ++i) p.Add(i, i, 2.0, 0.0);
        const BucklingResult res = p.Solve(2);
        EXPECT_EQ(res.failure, BucklingFailure::NoGeometricStiffness);
        EXPECT_EQ(res.notes, (std::vector<BucklingEvent>{{BucklingNote::NoGeometricStiffness}}));
    }
    // A mechanism: the pivot of the second equation vanishes against its diagonal.
    {
        Pair p(2, 2);
        p.Add(0, 0, 1.0, 1.0);
        p.Add(1, 1, 1.0, 1.0);
        p.Add(0, 1, -1.0, 0.0);
        const BucklingResult res = p.Solve(1);
        EXPECT_EQ(res.failure, BucklingFailure::NotPositiveDefinite);
        EXPECT_EQ(res.notes, (std::vector<BucklingEvent>{{BucklingNote::NotPositiveDefinite}}));
    }
    // A multiplier of 1e8.
    {
        Pair p(2, 2);
        p.Add(0, 0, 1e-8, 1.0);
        p.Add(1, 1, 1e9, 1.0);
        p.Add(0, 1, 1.0, 0.0);
        const BucklingResult res = p.Solve(1);
        EXPECT_EQ(res.failure, BucklingFailure::MultiplierGrowth);
        EXPECT_EQ(res.notes, (std::vector<BucklingEvent>{{BucklingNote::MultiplierGrowth}}));
    }
}

TEST(BucklingSolver, APairThatNeverBecomesSolvableStopsAfterTenShiftRetries) {
    const Pair p = Strut(4);
    int calls = 0;
    std::vector<double> shifts;
    const ProjectedPairSolver never = [&](int, double*, double*, double*, double*, const BucklingLimits&) {
        ++calls;
        return PairOutcome::Stop2;
    };
    const BucklingResult res = p.Solve(2, BucklingLimits(), never);
    EXPECT_EQ(res.failure, BucklingFailure::NoPairSolution);
    EXPECT_EQ(calls, 11);  // the first attempt and ten retries
    std::vector<BucklingEvent> stops(11, BucklingEvent{BucklingNote::PairStop2});
    stops.push_back({BucklingNote::PairNoSolution, 10});
    EXPECT_EQ(res.notes, stops);
    // Each retry multiplies the shift by ten and adds one: s₁₀ ≥ 1111111111.
    EXPECT_GE(res.shift, 1111111111.0);

    // A pair that fails once is solved on the retry from the saved copy with the larger shift.
    int tries = 0;
    const ProjectedPairSolver once = [&](int q, double* a, double* b, double* z, double* mu, const BucklingLimits& l) {
        if (tries++ == 0) return PairOutcome::Stop3;
        return SolveBucklingPair(q, a, b, z, mu, l);
    };
    const BucklingResult ok = p.Solve(2, BucklingLimits(), once);
    ASSERT_EQ(ok.failure, BucklingFailure::None);
    EXPECT_EQ(ok.notes, (std::vector<BucklingEvent>{{BucklingNote::PairStop3}}));
    EXPECT_NEAR(ok.factors[0], p.Oracle()[0], 1e-5 * ok.factors[0]);
}

TEST(BucklingSolver, WarningsForUnconvergedMissingAndNegativeFactors) {
    // One iteration only: both modes are still moving.
    const Pair strut = Strut(6);
    BucklingLimits one;
    one.maxIterations = 1;
    const BucklingResult res = strut.Solve(2, one);
    ASSERT_EQ(res.failure, BucklingFailure::None);
    EXPECT_FALSE(res.converged);
    EXPECT_EQ(res.iterations, 2);  // the allowed one and the final one
    ASSERT_GE(res.notes.size(), 2u);
    EXPECT_EQ(res.notes[0], (BucklingEvent{BucklingNote::NoConvergence, 1, 1}));
    EXPECT_EQ(res.notes[1], (BucklingEvent{BucklingNote::NoConvergence, 1, 2}));

    // Only negative factors (tension everywhere): nothing positive, and the Sturm count far beyond
    // them confirms that none exists.
    Pair tension(3, 1);
    for (int i = 0; i < 3; ++i) tension.Add(i, i, 2.0 + i, -1.0);
    const BucklingResult neg = tension.Solve(2);
    ASSERT_EQ(neg.failure, BucklingFailure::None);
    EXPECT_EQ(neg.positive, 0);
    EXPECT_EQ(neg.sturmCount, 0);
    EXPECT_EQ(neg.missing, 0);
    EXPECT_EQ(neg.notes, (std::vector<BucklingEvent>{{BucklingNote::FewPositive, 0}}));
    EXPECT_NEAR(neg.factors[0], -2.0, 1e-9);
    EXPECT_NEAR(neg.factors[1], -3.0, 1e-9);

    // The Sturm count given the strut's first three factors without the second one.
    std::vector<double> dense = strut.Oracle();
    CBandSolver scratch;
    ASSERT_EQ(scratch.Allocate(strut.n, strut.w, 0), BandMemory::Ok);
    const double sigma = 1.01 * dense[2];
    int count = 0;
    EXPECT_EQ(CountMissingFactors(scratch, strut.Assembler(), sigma, {dense[0], dense[1], dense[2]}, &count), 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(CountMissingFactors(scratch, strut.Assembler(), sigma, {dense[0], dense[2]}, &count), 1);
}

// Negative factors of small magnitude take up every iteration vector: the positive factors the
// iteration never reaches are counted missing by the Sturm count far beyond what it found, and a
// subspace large enough finds them. A listed factor whose shape does not satisfy the pair (the
// projected solution made to give a wrong value) is not confirmed.
TEST(BucklingSolver, PositiveFactorsHiddenByNegativeOnesAreMissingAndWrongValuesUnconfirmed) {
    // K = diag(1 … 12); G = −100 on the first ten (factors −0.01 to −0.1), then the factors 5 and 7.
    Pair p(12, 1);
    for (int i = 0; i < 12; ++i) {
        const double k = 1.0 + i;
        p.Add(i, i, k, i < 10 ? -100.0 : k / (i == 10 ? 5.0 : 7.0));
    }
    const BucklingResult few = p.Solve(1);  // 7 vectors
    ASSERT_EQ(few.failure, BucklingFailure::None);
    EXPECT_EQ(few.positive, 0);
    EXPECT_EQ(few.sturmCount, 2);
    EXPECT_EQ(few.missing, 2);

    CBandSolver s;
    ASSERT_EQ(s.Allocate(p.n, p.w, 0), BandMemory::Ok);
    p.FillBand(0.0, s);
    const std::vector<double> g = p.GBand();
    const BucklingResult wide = SolveBucklingModes(s, g.data(), 1, 12, p.Assembler());
    ASSERT_EQ(wide.failure, BucklingFailure::None);
    EXPECT_EQ(wide.missing, 0);
    EXPECT_EQ(wide.unconfirmed, 0);
    EXPECT_NEAR(wide.factors[0], 5.0, 1e-9);

    // The strut's projected pair solved, then every value moved by 5 %.
    const Pair strut = Strut(6);
    const ProjectedPairSolver off = [](int q, double* a, double* b, double* z, double* mu, const BucklingLimits& l) {
        const PairOutcome o = SolveBucklingPair(q, a, b, z, mu, l);
        for (int i = 0; i < q; ++i) mu[i] *= 1.05;
        return o;
    };
    const BucklingResult wrong = strut.Solve(1, BucklingLimits(), off);
    ASSERT_EQ(wrong.failure, BucklingFailure::None);
    EXPECT_EQ(wrong.unconfirmed, 1);
    EXPECT_NE(std::find(wrong.notes.begin(), wrong.notes.end(), BucklingEvent{BucklingNote::Unconfirmed, 1}),
              wrong.notes.end());
    const BucklingResult right = strut.Solve(1);
    EXPECT_EQ(right.unconfirmed, 0);
    ASSERT_FALSE(right.residuals.empty());
    EXPECT_LT(right.residuals[0], 1e-2);
}

TEST(BucklingSolver, VectorsThatBecomeDependentAreDropped) {
    // G = v·vᵀ has rank 1 but weights on all three equations: after one product with G the three
    // vectors are one. The single factor is 1/(vᵀK⁻¹v) = 1/(1/2 + 1/3 + 1/4) = 12/13.
    Pair p(3, 3);
    for (int i = 0; i < 3; ++i)
        for (int j = i; j < 3; ++j) p.Add(i, j, i == j ? 2.0 + i : 0.0, 1.0);
    const BucklingResult res = p.Solve(1);
    ASSERT_EQ(res.failure, BucklingFailure::None);
    EXPECT_EQ(res.vectors, 1);
    EXPECT_TRUE(res.converged);
    EXPECT_NEAR(res.factors[0], 12.0 / 13.0, 1e-12);
    for (const BucklingEvent& e : res.notes) EXPECT_TRUE(e.IsError()) << static_cast<int>(e.note);  // no warning
}

}  // namespace
