// Subspace iteration core: spring-mass chains against their closed-form eigenvalues, the iteration
// limit, the Sturm check given a set that lacks a value, the starting-row picks and the failures
// that end the solution before the iteration.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "solver/SubspaceIteration.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A chain of n masses m between two fixed walls, springs k: K = k·tridiag(−1, 2, −1), M = m·I,
// λ_j = (2k/m)(1 − cos(jπ/(n + 1))), φ_j(i) ∝ sin(ijπ/(n + 1)). freeEnds drops both walls (a
// singular K).
void Chain(CBandSolver* s, std::vector<double>* mass, int n, double k, double m, bool freeEnds = false) {
    ASSERT_EQ(s->Allocate(n, 2, 0, ~0ull), BandMemory::Ok);
    for (int i = 0; i < n; ++i) {
        double d = 2 * k;
        if (freeEnds && (i == 0 || i == n - 1)) d = k;
        s->Add(i, i, d);
        if (i + 1 < n) s->Add(i, i + 1, -k);
    }
    mass->assign(n, m);
}

double ChainLambda(int j, int n, double k, double m) { return 2 * k / m * (1 - std::cos(j * kPi / (n + 1))); }

TEST(SubspaceIteration, SubspaceSizeDoublesUpToEightExtraVectors) {
    const int rows[][2] = {{1, 2}, {4, 8}, {8, 16}, {9, 17}, {20, 28}};
    for (const auto& r : rows) EXPECT_EQ(SubspaceSize(r[0]), r[1]) << r[0];
}

TEST(SubspaceIteration, ChainsGiveTheirClosedFormEigenpairs) {
    // n, modes: the chains of 1,000 masses are large models for 8 and 20 modes: they start from
    // random vectors and are solved shifted once their values settle.
    const int rows[][2] = {{40, 1}, {40, 3}, {60, 9}, {17, 17}, {1000, 8}, {1000, 20}};
    for (const auto& r : rows) {
        const int n = r[0], P = r[1];
        SCOPED_TRACE("n " + std::to_string(n) + " P " + std::to_string(P));
        CBandSolver s;
        std::vector<double> mass;
        Chain(&s, &mass, n, 1000.0, 2.0);
        const SubspaceResult res = SolveSubspace(&s, mass, P, 2, (n + 1) / 2, SubspaceLimits());
        ASSERT_TRUE(res.Ok()) << static_cast<int>(res.failure);
        EXPECT_EQ(res.q, std::min(SubspaceSize(P), n));
        EXPECT_EQ(res.wanted, P);
        EXPECT_TRUE(res.notConverged.empty());
        EXPECT_EQ(res.sturm.missing, 0);
        EXPECT_LE(res.iterations, 30);
        for (int j = 1; j <= P; ++j) {
            const double want = ChainLambda(j, n, 1000.0, 2.0);
            // Converged to the iteration's tolerance on the relative change of each eigenvalue.
            EXPECT_NEAR(res.lambda[j - 1], want, 1e-5 * want) << "mode " << j;
            // M-orthonormal and ∝ sin(ijπ/(n + 1)), up to sign.
            const double* v = res.vectors.data() + static_cast<size_t>(j - 1) * n;
            double norm = 0, dot = 0, ss = 0;
            for (int i = 0; i < n; ++i) {
                const double w = std::sin((i + 1) * j * kPi / (n + 1));
                norm += 2.0 * v[i] * v[i];
                dot += v[i] * w;
                ss += w * w;
            }
            EXPECT_NEAR(norm, 1.0, 1e-8);
            EXPECT_NEAR(std::fabs(dot) / std::sqrt(norm / 2.0 * ss), 1.0, 1e-4);
        }
    }
}

TEST(SubspaceIteration, OneIterationAllowedConvergesNothingAndStopsTheSturmCheck) {
    CBandSolver s;
    std::vector<double> mass;
    Chain(&s, &mass, 30, 1000.0, 2.0);
    SubspaceLimits limits;
    limits.maxIterations = 1;
    const SubspaceResult res = SolveSubspace(&s, mass, 3, 2, 15, limits);
    EXPECT_EQ(res.failure, SubspaceFailure::SturmNoRoot);
    EXPECT_EQ(res.iterations, 1);
    EXPECT_EQ(res.notConverged, (std::vector<int>{1, 2, 3}));
}

TEST(SubspaceIteration, SturmCheckCountsAnEigenvalueLeftOut) {
    const int n = 12;
    CBandSolver s;
    std::vector<double> mass;
    Chain(&s, &mass, n, 1000.0, 2.0);
    const std::vector<double> band(s.Band(), s.Band() + n * 2);
    std::vector<double> all;
    for (int j = 1; j <= 5; ++j) all.push_back(ChainLambda(j, n, 1000.0, 2.0));
    // The whole set: nothing missing. Without the second value: one missing below the shift.
    SturmResult r = CheckSturm(&s, band, mass, {all[0], all[1], all[2], all[3]}, {0, 0, 0, 0}, 1e-5);
    EXPECT_EQ(r.missing, 0);
    EXPECT_EQ(r.below, 4);
    EXPECT_DOUBLE_EQ(r.shift, 1.01 * all[3]);
    r = CheckSturm(&s, band, mass, {all[0], all[2], all[3], all[4]}, {0, 0, 0, 0}, 1e-5);
    EXPECT_EQ(r.negative, 5);
    EXPECT_EQ(r.missing, 1);
    // Only converged values count: the last one has not, so the shift stays below it.
    r = CheckSturm(&s, band, mass, {all[0], all[1], all[2], all[3]}, {0, 0, 0, 1}, 1e-5);
    EXPECT_EQ(r.below, 3);
    EXPECT_EQ(r.missing, 0);
    // A value still converging inside the margin of the last converged one is found, not missing.
    const double close = all[3] * 1.001;
    r = CheckSturm(&s, band, mass, {all[0], all[1], all[2], all[3], close}, {0, 0, 0, 0, 1}, 1e-5);
    EXPECT_DOUBLE_EQ(r.shift, 1.01 * all[3]);
    EXPECT_EQ(r.below, 5);
    EXPECT_EQ(r.negative, 4);
    r = CheckSturm(&s, band, mass, {all[0], all[1]}, {1, 1}, 1e-5);
    EXPECT_TRUE(r.noRoot);
}

TEST(SubspaceIteration, StartingRowsSpreadOverBlocksAndTies) {
    struct Row {
        const char* name;
        std::vector<double> ratio;
        int blocks, size, count;
        bool ok;
        std::vector<int> rows;
    };
    const Row rows[] = {
        // Equal ratios: the picks fall at or after the evenly spaced split points of each block.
        {"ties", std::vector<double>(8, 1.0), 2, 4, 3, true, {1, 3, 5}},
        // Two candidates per block: the best of each half-block in block 1, then block 2's best.
        {"two per block", {0.1, 0.5, 0.2, 0.9, 0.3, 0.0}, 2, 3, 3, true, {1, 2, 3}},
        // Block 2 holds nothing: block 1 gives every pick once the spread has doubled.
        {"empty block", {0.4, 0.3, 0.2, 0.1, 0, 0, 0, 0}, 2, 4, 3, true, {0, 1, 2}},
        {"too few", {0.4, 0, 0, 0, -1, 0}, 2, 3, 2, false, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        std::vector<int> got;
        EXPECT_EQ(PickStartRows(r.ratio, r.blocks, r.size, r.count, &got), r.ok);
        if (r.ok) {
            std::sort(got.begin(), got.end());
            EXPECT_EQ(got, r.rows);
        }
    }
}

// Two chains of n masses m that never couple, interleaved (chain A on the even rows, springs kA;
// chain B on the odd rows, springs kB): the eigenvalues of both chains, ascending.
std::vector<double> TwoChains(CBandSolver* s, std::vector<double>* mass, int n, double kA, double kB, double m) {
    EXPECT_EQ(s->Allocate(2 * n, 3, 0, ~0ull), BandMemory::Ok);
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < 2; ++c) {
            const double k = c == 0 ? kA : kB;
            s->Add(2 * i + c, 2 * i + c, 2 * k);
            if (i + 1 < n) s->Add(2 * i + c, 2 * i + 2 + c, -k);
        }
    mass->assign(static_cast<size_t>(2 * n), m);
    std::vector<double> all;
    for (int j = 1; j <= n; ++j) {
        all.push_back(ChainLambda(j, n, kA, m));
        all.push_back(ChainLambda(j, n, kB, m));
    }
    std::sort(all.begin(), all.end());
    return all;
}

TEST(SubspaceIteration, ModesThatNoStartingVectorReachesAreFoundOrFailTheSolution) {
    // The stiffer chain B has the smaller mass-to-stiffness ratios, so every unit starting vector
    // lies in chain A, and the mass diagonal is symmetric: B's antisymmetric modes are out of
    // reach unless a random vector or a larger subspace brings them in.
    struct Row {
        const char* name;
        bool randomStart;
        int recoveryRounds;
        SubspaceFailure failure;
    };
    const Row rows[] = {
        {"neither remedy", false, 0, SubspaceFailure::MissingModes},
        {"recovery alone", false, 3, SubspaceFailure::None},
        {"random vector and recovery", true, 3, SubspaceFailure::None},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CBandSolver s;
        std::vector<double> mass;
        const std::vector<double> all = TwoChains(&s, &mass, 20, 1000.0, 1500.0, 2.0);
        SubspaceLimits limits;
        limits.randomStart = r.randomStart;
        limits.recoveryRounds = r.recoveryRounds;
        const SubspaceResult res = SolveSubspace(&s, mass, 6, 2, 20, limits);
        EXPECT_EQ(res.failure, r.failure);
        if (r.failure != SubspaceFailure::None) {
            EXPECT_GT(res.sturm.missing, 0);
            continue;
        }
        EXPECT_EQ(res.sturm.missing, 0);
        for (int j = 0; j < 6; ++j) EXPECT_NEAR(res.lambda[j], all[j], 1e-6 * all[j]) << "mode " << j + 1;
    }
}

// Two such chains of 250 masses each are a large model for 6 modes: the solution starts from
// random vectors, which reach chain B's antisymmetric modes as well, so that it needs neither a
// recovery nor an early check to find them.
TEST(SubspaceIteration, ALargeModelStartsFromVectorsThatReachEveryFamilyOfModes) {
    CBandSolver s;
    std::vector<double> mass;
    const std::vector<double> all = TwoChains(&s, &mass, 250, 1000.0, 1500.0, 2.0);
    SubspaceLimits limits;
    limits.recoveryRounds = 0;
    const SubspaceResult res = SolveSubspace(&s, mass, 6, 2, 250, limits);
    ASSERT_TRUE(res.Ok()) << static_cast<int>(res.failure);
    EXPECT_EQ(res.sturm.missing, 0);
    EXPECT_TRUE(res.notConverged.empty());
    for (int j = 0; j < 6; ++j) EXPECT_NEAR(res.lambda[j], all[j], 1e-6 * all[j]) << "mode " << j + 1;
}

// The Sturm check in the middle of the iteration runs only while a recovery is allowed; when it
// finds nothing missing, the iteration goes on from the same factor, so the solution keeps every
// bit of one made without recoveries (and so without the check).
TEST(SubspaceIteration, AnEarlyCheckThatFindsNothingMissingChangesNoBit) {
    const int rows[][2] = {{40, 3}, {60, 9}, {80, 12}};  // n, modes
    for (const auto& r : rows) {
        const int n = r[0], P = r[1];
        SCOPED_TRACE("n " + std::to_string(n) + " P " + std::to_string(P));
        SubspaceResult res[2];
        for (int rounds = 0; rounds < 2; ++rounds) {
            CBandSolver s;
            std::vector<double> mass;
            Chain(&s, &mass, n, 1000.0, 2.0);
            SubspaceLimits limits;
            limits.recoveryRounds = rounds == 0 ? 0 : 3;
            res[rounds] = SolveSubspace(&s, mass, P, 2, (n + 1) / 2, limits);
            ASSERT_TRUE(res[rounds].Ok()) << static_cast<int>(res[rounds].failure);
        }
        EXPECT_EQ(res[1].recoveries, 0);
        EXPECT_EQ(res[1].iterations, res[0].iterations);
        EXPECT_EQ(res[1].lambda, res[0].lambda);
        EXPECT_EQ(res[1].vectors, res[0].vectors);
    }
}

// Three masts, each a soft spring to the ground (stiffness ks) carrying a mass that a far stiffer
// link (kr) ties to a second mass: two equations that move together in every mode but the stiff
// ones. Unit loads at both ends of a link give equal start vectors, and the stiff modes lie beyond
// what K⁻¹ can tell apart in double precision; the solution still finds the soft modes.
TEST(SubspaceIteration, MassesTiedByAStiffLinkStillGiveTheSoftModes) {
    const double kr = 1e8, ma = 10.0, mb = 1.0;
    const double ks[] = {1.0, 4.0, 9.0};
    for (const int modes : {1, 2, 3}) {
        SCOPED_TRACE("modes " + std::to_string(modes));
        CBandSolver s;
        ASSERT_EQ(s.Allocate(6, 2, 0, ~0ull), BandMemory::Ok);
        std::vector<double> mass(6);
        for (int p = 0; p < 3; ++p) {
            s.Add(2 * p, 2 * p, ks[p] + kr);
            s.Add(2 * p, 2 * p + 1, -kr);
            s.Add(2 * p + 1, 2 * p + 1, kr);
            mass[2 * p] = ma;
            mass[2 * p + 1] = mb;
        }
        const SubspaceResult res = SolveSubspace(&s, mass, modes, 2, 3, SubspaceLimits());
        ASSERT_TRUE(res.Ok()) << static_cast<int>(res.failure);
        EXPECT_GE(res.q, modes);
        for (int j = 0; j < modes; ++j) {
            // The smaller root of ma·mb·λ² − ((ks + kr)·mb + kr·ma)·λ + ks·kr = 0.
            const double b = (ks[j] + kr) * mb + kr * ma, c = ks[j] * kr, a = ma * mb;
            const double want = 2 * c / (b + std::sqrt(b * b - 4 * a * c));
            EXPECT_NEAR(res.lambda[j], want, 1e-6 * want) << "mode " << j + 1;
        }
    }
}

TEST(SubspaceIteration, RefusalsBeforeTheIteration) {
    CBandSolver s;
    std::vector<double> mass;
    Chain(&s, &mass, 10, 1000.0, 2.0, true);
    EXPECT_EQ(SolveSubspace(&s, mass, 0, 2, 5, SubspaceLimits()).failure, SubspaceFailure::NoModes);
    EXPECT_EQ(SolveSubspace(&s, std::vector<double>(10, 0.0), 1, 2, 5, SubspaceLimits()).failure,
              SubspaceFailure::NoMass);
    std::vector<double> three(10, 0.0);
    three[2] = three[5] = three[7] = 1.0;
    EXPECT_EQ(SolveSubspace(&s, three, 4, 2, 5, SubspaceLimits()).failure, SubspaceFailure::TooManyModes);
    // The free chain can move as a rigid body: its last pivot is rounding.
    const SubspaceResult res = SolveSubspace(&s, mass, 2, 2, 5, SubspaceLimits());
    EXPECT_EQ(res.failure, SubspaceFailure::ZeroPivot);
    EXPECT_EQ(res.zeroPivot, 10);
}

}  // namespace
