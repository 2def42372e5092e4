// Band L·D·Lᵀ solver: solutions against a dense solve over sizes, band widths and column counts;
// held equations (1e20 diagonals); pivot outcomes by equation; the same bits for a column alone and
// in a block; the memory check against the budget.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <tuple>
#include <vector>

#include "platform/MemoryBudget.h"
#include "solver/BandSolver.h"
#include "tests/support/DenseOracle.h"

namespace {

constexpr std::uint64_t kPlenty = std::numeric_limits<std::uint64_t>::max();

using Dense = std::vector<std::vector<double>>;

// A symmetric band matrix of band width w (w counts the diagonal), strictly diagonally dominant.
// With negativeShare > 0 some diagonals are negative: elimination keeps every pivot's sign, so the
// negative pivots are exactly the equations with a negative diagonal.
Dense BandMatrix(int n, int w, double negativeShare, std::mt19937& rng, std::vector<int>* negative = nullptr) {
    std::uniform_real_distribution<double> off(-1.0, 1.0), unit(0.0, 1.0);
    Dense a(n, std::vector<double>(n, 0.0));
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < std::min(n, i + w); ++j) a[i][j] = a[j][i] = off(rng);
    for (int i = 0; i < n; ++i) {
        double sum = 0;
        for (int j = 0; j < n; ++j)
            if (j != i) sum += std::fabs(a[i][j]);
        const double mag = sum + 0.5 + unit(rng);
        const bool neg = unit(rng) < negativeShare;
        a[i][i] = neg ? -mag : mag;
        if (neg && negative) negative->push_back(i + 1);
    }
    return a;
}

void Fill(CBandSolver& s, const Dense& a) {
    const int n = static_cast<int>(a.size());
    for (int i = 0; i < n; ++i)
        for (int j = i; j < std::min(n, i + s.BandWidth()); ++j) ASSERT_TRUE(s.Add(i, j, a[i][j]));
}

std::vector<double> Loads(int n, int columns, std::mt19937& rng) {
    std::uniform_real_distribution<double> v(-100.0, 100.0);
    std::vector<double> b(static_cast<std::size_t>(n) * columns);
    for (double& x : b) x = v(rng);
    return b;
}

double MaxAbs(const std::vector<double>& v) {
    double m = 0;
    for (double x : v) m = std::max(m, std::fabs(x));
    return m;
}

TEST(BandSolver, AgreesWithDenseSolveOverSizesWidthsAndColumns) {
    struct Case {
        int n, w, columns;
        double negativeShare;
    };
    const Case cases[] = {
        {1, 1, 1, 0.0},    {1, 1, 3, 1.0},    {2, 1, 2, 0.0},     {2, 2, 1, 0.5},    {5, 2, 7, 0.0},
        {5, 5, 1, 0.4},    {13, 3, 65, 0.0},  {13, 13, 17, 0.3},  {13, 16, 2, 0.0},  {40, 7, 1, 0.3},
        {40, 20, 64, 0.0}, {40, 40, 130, 0.5}, {97, 12, 300, 0.0}, {97, 12, 300, 0.3}, {97, 54, 9, 0.2},
        {97, 1, 5, 0.5},
    };
    std::mt19937 rng(17);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n=" << c.n << " W=" << c.w << " columns=" << c.columns
                                        << " negative share=" << c.negativeShare);
        std::vector<int> negative;
        const Dense a = BandMatrix(c.n, c.w, c.negativeShare, rng, &negative);
        CBandSolver s;
        ASSERT_EQ(s.Allocate(c.n, c.w, c.columns, kPlenty), BandMemory::Ok);
        Fill(s, a);
        const std::vector<double> b = Loads(c.n, c.columns, rng);
        for (int r = 0; r < c.columns; ++r) std::copy_n(b.begin() + static_cast<std::ptrdiff_t>(r) * c.n, c.n, s.LoadColumn(r));

        const BandPivots& p = s.Factor();
        ASSERT_TRUE(p.Factored());
        EXPECT_EQ(p.negative, negative);
        ASSERT_TRUE(s.SolveLoads());

        std::vector<double> ref = b;
        vx::oracle::SolveDenseColumns(a, ref, c.columns);
        const double tol = 1e-12 * MaxAbs(ref);
        for (int r = 0; r < c.columns; ++r)
            for (int i = 0; i < c.n; ++i)
                ASSERT_NEAR(s.LoadColumn(r)[i], ref[static_cast<std::size_t>(r) * c.n + i], tol)
                    << "column " << r << " equation " << i + 1;
    }
}

TEST(BandSolver, HeldEquationsComeOutZeroAndTheRestAsWithoutThem) {
    const int n = 30, w = 7, columns = 3;
    const std::vector<int> held = {0, 1, 13, 29};
    std::mt19937 rng(5);
    Dense a = BandMatrix(n, w, 0.0, rng);
    for (int h : held) a[h][h] = 1e20;
    const std::vector<double> b = Loads(n, columns, rng);

    CBandSolver s;
    ASSERT_EQ(s.Allocate(n, w, 0, kPlenty), BandMemory::Ok);
    Fill(s, a);
    ASSERT_TRUE(s.Factor().Factored());
    std::vector<double> x = b;
    ASSERT_TRUE(s.Solve(x.data(), columns, n));

    // The same system with the held equations struck out.
    std::vector<int> kept;
    for (int i = 0; i < n; ++i)
        if (std::find(held.begin(), held.end(), i) == held.end()) kept.push_back(i);
    const int m = static_cast<int>(kept.size());
    Dense reduced(m, std::vector<double>(m));
    std::vector<double> rb(static_cast<std::size_t>(m) * columns);
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) reduced[i][j] = a[kept[i]][kept[j]];
        for (int r = 0; r < columns; ++r) rb[static_cast<std::size_t>(r) * m + i] = b[static_cast<std::size_t>(r) * n + kept[i]];
    }
    vx::oracle::SolveDenseColumns(reduced, rb, columns);
    const double scale = MaxAbs(rb);
    for (int r = 0; r < columns; ++r) {
        SCOPED_TRACE(r);
        for (int h : held) EXPECT_LT(std::fabs(x[static_cast<std::size_t>(r) * n + h]), 1e-15 * scale) << h;
        for (int i = 0; i < m; ++i)
            EXPECT_NEAR(x[static_cast<std::size_t>(r) * n + kept[i]], rb[static_cast<std::size_t>(r) * m + i], 1e-12 * scale);
    }
}

TEST(BandSolver, PivotOutcomesByEquation) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        int n, w;
        std::vector<double> band;  // row by row, w values each
        int zeroPivot;
        std::vector<int> negative;
    };
    const Case cases[] = {
        {"negative diagonals go on", 5, 1, {2, -3, 4, -5, -1}, 0, {2, 4, 5}},
        {"negative from elimination", 2, 2, {1, 2, 1, 0}, 0, {2}},
        {"zero pivot stops at its equation", 4, 1, {2, -3, 0, -5}, 3, {2}},
        {"exact cancellation of a 2 x 2 block", 2, 2, {1, 1, 1, 0}, 2, {}},
        {"singular block inside a band", 4, 2, {3, 0, 4, 2, 1, 1, 9, 0}, 3, {}},
        {"below 1e-40 is zero", 2, 1, {1, 1e-41}, 2, {}},
        {"negative below 1e-40 is zero, not negative", 2, 1, {1, -1e-41}, 2, {}},
        {"1e-39 is a pivot", 2, 1, {1e-39, 1}, 0, {}},
        {"not a number is a zero pivot", 3, 1, {1, nan, 1}, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBandSolver s;
        ASSERT_EQ(s.Allocate(c.n, c.w, 1, kPlenty), BandMemory::Ok);
        std::copy(c.band.begin(), c.band.end(), s.Band());
        for (int i = 0; i < c.n; ++i) s.LoadColumn(0)[i] = i + 1.0;
        const BandPivots& p = s.Factor();
        EXPECT_EQ(p.zeroPivot, c.zeroPivot);
        EXPECT_EQ(p.negative, c.negative);
        EXPECT_EQ(s.IsFactored(), c.zeroPivot == 0);
        // After a zero pivot nothing is solved and the loads stay as they were.
        EXPECT_EQ(s.SolveLoads(), c.zeroPivot == 0);
        if (c.zeroPivot != 0) {
            for (int i = 0; i < c.n; ++i) EXPECT_EQ(s.LoadColumn(0)[i], i + 1.0);
        }
    }
}

TEST(BandSolver, NegativePivotSolutionAgreesWithTheClosedForm) {
    // [[1, 2], [2, 1]] x = (3, 0): x = (-1, 2); D = (1, -3).
    CBandSolver s;
    ASSERT_EQ(s.Allocate(2, 2, 1, kPlenty), BandMemory::Ok);
    s.Add(0, 0, 1);
    s.Add(0, 1, 2);
    s.Add(1, 1, 1);
    s.LoadColumn(0)[0] = 3;
    s.LoadColumn(0)[1] = 0;
    ASSERT_TRUE(s.Factor().Factored());
    EXPECT_EQ(s.Get(1, 1), -3.0);
    ASSERT_TRUE(s.SolveLoads());
    EXPECT_DOUBLE_EQ(s.LoadColumn(0)[0], -1.0);
    EXPECT_DOUBLE_EQ(s.LoadColumn(0)[1], 2.0);
}

TEST(BandSolver, AColumnGivesTheSameBitsAloneAndInABlock) {
    const int n = 60, w = 9, columns = 300;
    std::mt19937 rng(11);
    const Dense a = BandMatrix(n, w, 0.3, rng);
    const std::vector<double> b = Loads(n, columns, rng);
    CBandSolver s;
    ASSERT_EQ(s.Allocate(n, w, 0, kPlenty), BandMemory::Ok);
    Fill(s, a);
    ASSERT_TRUE(s.Factor().Factored());

    std::vector<double> all = b;
    ASSERT_TRUE(s.Solve(all.data(), columns, n));
    std::vector<double> first256 = b;
    ASSERT_TRUE(s.Solve(first256.data(), 256, n));
    std::vector<double> pair(b.begin() + 7 * n, b.begin() + 9 * n);
    ASSERT_TRUE(s.Solve(pair.data(), 2, n));

    // Columns at the start, inside and at the end of blocks, and in the last, partial block.
    for (int r : {0, 7, 8, 63, 64, 100, 255, 256, 299}) {
        SCOPED_TRACE(r);
        std::vector<double> one(b.begin() + static_cast<std::ptrdiff_t>(r) * n, b.begin() + static_cast<std::ptrdiff_t>(r + 1) * n);
        ASSERT_TRUE(s.Solve(one.data(), 1, n));
        EXPECT_EQ(std::memcmp(one.data(), all.data() + static_cast<std::size_t>(r) * n, n * sizeof(double)), 0);
        if (r < 256) {
            EXPECT_EQ(std::memcmp(one.data(), first256.data() + static_cast<std::size_t>(r) * n, n * sizeof(double)), 0);
        }
        if (r == 7 || r == 8) {
            EXPECT_EQ(std::memcmp(one.data(), pair.data() + static_cast<std::size_t>(r - 7) * n, n * sizeof(double)), 0);
        }
    }
}

// Every block width from 1 to 33 (narrower than a vector group, between groups, a whole block plus
// one column) gives each column the bits of its solve alone, for odd and even equation counts and
// band widths from a diagonal to wider than the matrix; the gap between columns (ld > n) is left
// as it was.
TEST(BandSolver, EveryBlockWidthGivesTheBitsOfSingleSolves) {
    struct Case {
        int n, w;
    };
    const Case cases[] = {{1, 1}, {2, 2}, {7, 1}, {7, 3}, {8, 2}, {31, 6}, {40, 40}, {45, 60}};
    std::mt19937 rng(5);
    for (const Case& c : cases) {
        const Dense a = BandMatrix(c.n, c.w, 0.2, rng);
        CBandSolver s;
        ASSERT_EQ(s.Allocate(c.n, c.w, 0, kPlenty), BandMemory::Ok);
        Fill(s, a);
        ASSERT_TRUE(s.Factor().Factored());
        const std::size_t ld = static_cast<std::size_t>(c.n) + 3;
        for (int width = 1; width <= 33; ++width) {
            SCOPED_TRACE(testing::Message() << "n " << c.n << " w " << c.w << " width " << width);
            std::vector<double> block = Loads(static_cast<int>(ld), width, rng);
            const std::vector<double> loads = block;
            // Solved into a second array: the loads stay, the solutions and the gaps are the bits
            // of the solve in place.
            std::vector<double> apart(block.size(), -7.0);
            for (std::size_t g = 0; g < apart.size(); ++g)
                if (g % ld >= static_cast<std::size_t>(c.n)) apart[g] = block[g];
            ASSERT_TRUE(s.Solve(block.data(), width, ld));
            const std::vector<double> kept = loads;
            ASSERT_TRUE(s.Solve(kept.data(), apart.data(), width, ld));
            EXPECT_EQ(kept, loads);
            EXPECT_EQ(std::memcmp(apart.data(), block.data(), block.size() * sizeof(double)), 0);
            for (int r = 0; r < width; ++r) {
                const double* in = loads.data() + static_cast<std::size_t>(r) * ld;
                const double* out = block.data() + static_cast<std::size_t>(r) * ld;
                std::vector<double> one(in, in + c.n);
                ASSERT_TRUE(s.Solve(one.data(), 1, static_cast<std::size_t>(c.n)));
                EXPECT_EQ(std::memcmp(one.data(), out, static_cast<std::size_t>(c.n) * sizeof(double)), 0)
                    << "column " << r;
                EXPECT_EQ(std::memcmp(in + c.n, out + c.n, 3 * sizeof(double)), 0) << "gap after column " << r;
            }
        }
    }
}

// A·x for several vectors side by side (row by row) gives each vector the bits of its own
// BandMultiply, and BandMultiply agrees with the dense product; band widths from the diagonal alone
// to wider than the matrix.
TEST(BandSolver, MultiplyingVectorsSideBySideGivesTheBitsOfOneAtATime) {
    std::mt19937 rng(42);
    // (n, w, vectors): 4, 8, 12 and 16 vectors take the four-wide copies, other counts the plain loop.
    const std::vector<std::tuple<int, int, int>> cases = {
        {1, 1, 1},   {7, 1, 3},    {12, 4, 4},  {30, 9, 5},  {25, 40, 2},  {60, 13, 20}, {9, 1, 4},
        {20, 30, 4}, {200, 17, 4}, {40, 11, 8}, {33, 9, 12}, {70, 21, 16}, {5, 9, 16}};
    for (const auto& [n, w, count] : cases) {
        SCOPED_TRACE(testing::Message() << "n " << n << " w " << w << " vectors " << count);
        const Dense a = BandMatrix(n, w, 0.0, rng);
        CBandSolver s;
        ASSERT_EQ(s.Allocate(n, w, 1, kPlenty), BandMemory::Ok);
        Fill(s, a);
        const std::vector<double> x = Loads(n, count, rng);  // column by column
        std::vector<double> rows(x.size()), product(x.size());
        for (int j = 0; j < count; ++j)
            for (int i = 0; i < n; ++i)
                rows[static_cast<std::size_t>(i) * count + j] = x[static_cast<std::size_t>(j) * n + i];
        BandMultiplyRows(s.Band(), n, s.BandWidth(), rows.data(), count, product.data());
        for (int j = 0; j < count; ++j) {
            std::vector<double> single(n);
            BandMultiply(s.Band(), n, s.BandWidth(), x.data() + static_cast<std::size_t>(j) * n, single.data());
            for (int i = 0; i < n; ++i) {
                double dense = 0.0;
                for (int k = 0; k < n; ++k) dense += a[i][k] * x[static_cast<std::size_t>(j) * n + k];
                EXPECT_NEAR(single[i], dense, 1e-12 * (1.0 + std::fabs(dense)));
                EXPECT_EQ(product[static_cast<std::size_t>(i) * count + j], single[i])
                    << "row " << i << " vector " << j;
            }
        }
    }
}

TEST(BandSolver, SolveRefusesWhatDoesNotFit) {
    CBandSolver s;
    std::vector<double> x(4, 1.0);
    EXPECT_FALSE(s.Solve(x.data(), 1, 4));  // nothing allocated or factored
    ASSERT_EQ(s.Allocate(4, 2, 0, kPlenty), BandMemory::Ok);
    for (int i = 0; i < 4; ++i) s.Add(i, i, 2.0);
    EXPECT_FALSE(s.Add(0, 2, 1.0));  // outside the band
    EXPECT_FALSE(s.Add(3, 4, 1.0));  // outside the matrix
    ASSERT_TRUE(s.Factor().Factored());
    EXPECT_FALSE(s.Solve(x.data(), 1, 3));  // columns shorter than n
    EXPECT_FALSE(s.Solve(x.data(), -1, 4));
    EXPECT_EQ(x, std::vector<double>(4, 1.0));
    EXPECT_TRUE(s.Solve(x.data(), 1, 4));
    EXPECT_EQ(x, std::vector<double>(4, 0.5));
}

TEST(BandSolver, ABandIsFactoredOnceUntilClearedOrLoaded) {
    CBandSolver s;
    ASSERT_EQ(s.Allocate(3, 2, 1, kPlenty), BandMemory::Ok);
    const double band[] = {4, 2, -1, 1, 5, 0};  // D = (4, -2, 7)
    std::copy(std::begin(band), std::end(band), s.Band());
    ASSERT_TRUE(s.Factor().Factored());
    const std::vector<double> factor(s.Band(), s.Band() + 6);
    // Again: the same outcome, and the factor is not factored a second time.
    EXPECT_EQ(s.Factor().negative, std::vector<int>{2});
    EXPECT_EQ(std::vector<double>(s.Band(), s.Band() + 6), factor);
    EXPECT_FALSE(s.Add(0, 0, 1.0));

    // Cleared, the storage takes a new matrix: 2·I.
    s.Clear();
    EXPECT_FALSE(s.IsFactored());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(s.Add(i, i, 2.0));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.LoadColumn(0)[i], 0.0);
    s.LoadColumn(0)[1] = 3.0;
    ASSERT_TRUE(s.Factor().Factored());
    EXPECT_TRUE(s.Factor().negative.empty());
    ASSERT_TRUE(s.SolveLoads());
    EXPECT_EQ(s.LoadColumn(0)[1], 1.5);

    // Loaded with the first matrix again: unfactored, loads empty, and the same factor as before.
    s.Load(band);
    EXPECT_FALSE(s.IsFactored());
    EXPECT_EQ(std::vector<double>(s.Band(), s.Band() + 6), std::vector<double>(std::begin(band), std::end(band)));
    EXPECT_EQ(s.LoadColumn(0)[1], 0.0);
    EXPECT_TRUE(s.Add(2, 2, 0.0));
    ASSERT_TRUE(s.Factor().Factored());
    EXPECT_EQ(s.Factor().negative, std::vector<int>{2});
    EXPECT_EQ(std::vector<double>(s.Band(), s.Band() + 6), factor);
}

TEST(BandSolver, MemoryIsCheckedAgainstTheBudgetBeforeAllocating) {
    const std::uint64_t need = CBandSolver::SolutionBytes(100, 10, 3);
    // At least the band and the load columns.
    EXPECT_GE(need, (100u * 10u + 100u * 3u) * sizeof(double));

    CBandSolver s;
    EXPECT_EQ(s.Allocate(100, 10, 3, need - 1), BandMemory::OverBudget);
    EXPECT_EQ(s.Equations(), 0);
    EXPECT_EQ(s.Allocate(100, 10, 3, need), BandMemory::Ok);
    EXPECT_EQ(s.Equations(), 100);
    EXPECT_EQ(s.LoadColumns(), 3);

    struct SizeCase {
        int n, w, columns;
    };
    for (const SizeCase& c : {SizeCase{0, 1, 1}, SizeCase{5, 0, 1}, SizeCase{5, 2, -1}}) {
        SCOPED_TRACE(testing::Message() << c.n << " " << c.w << " " << c.columns);
        EXPECT_EQ(CBandSolver::SolutionBytes(c.n, c.w, c.columns), 0u);
        EXPECT_EQ(s.Allocate(c.n, c.w, c.columns, kPlenty), BandMemory::BadSize);
        EXPECT_EQ(s.Equations(), 0);
    }

    // The platform's budget, as a test installs it: the outcome follows the budget only.
    vx::MemoryBudgetSource previous = vx::SetMemoryBudgetSource([need] { return need - 1; });
    EXPECT_EQ(s.Allocate(100, 10, 3), BandMemory::OverBudget);
    vx::SetMemoryBudgetSource([need] { return need; });
    EXPECT_EQ(s.Allocate(100, 10, 3), BandMemory::Ok);
    vx::SetMemoryBudgetSource(previous);
}

TEST(BandSolver, MemoryOutcomesNameTheCallersMessages) {
    EXPECT_EQ(BandMemoryMessage(BandMemory::Ok), 0);
    EXPECT_EQ(BandMemoryMessage(BandMemory::OverBudget), 41009);
    EXPECT_EQ(BandMemoryMessage(BandMemory::AllocationFailed), 41002);
    EXPECT_EQ(BandMemoryMessage(BandMemory::BadSize), 41002);
}

}  // namespace
