// The projection and recombination of blocks of iteration vectors: every value must be the one
// sum the eigenvalue and buckling solvers were established with, whatever copy of the kernel the
// processor runs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "solver/DenseBlock.h"

namespace {

// Values with many significant bits, so that any other order of the sum shows in the last bit.
std::vector<double> Block(int n, int q, unsigned seed) {
    std::vector<double> b(static_cast<std::size_t>(n) * q);
    unsigned long long s = seed;
    for (double& v : b) {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        v = static_cast<double>(static_cast<long long>(s >> 11) - (1LL << 52)) / 3.0e15;
    }
    return b;
}

// The oracle: entry (i, j), j ≥ i, is Σ x_i[r]·y_j[r] for r ascending from 0, mirrored below.
std::vector<double> Oracle(const std::vector<double>& x, const std::vector<double>& y, int n, int q) {
    std::vector<double> out(static_cast<std::size_t>(q) * q);
    for (int i = 0; i < q; ++i)
        for (int j = i; j < q; ++j) {
            double s = 0.0;
            for (int r = 0; r < n; ++r) {
                const double p = x[static_cast<std::size_t>(i) * n + r] * y[static_cast<std::size_t>(j) * n + r];
                s = s + p;
            }
            out[static_cast<std::size_t>(i) * q + j] = out[static_cast<std::size_t>(j) * q + i] = s;
        }
    return out;
}

TEST(DenseBlock, ProjectionGivesTheBitsOfOneAscendingSumPerEntry) {
    struct Case {
        int n, q;
    };
    // Widths around the tiles of four and eight columns, up to the widths the solvers use.
    const Case cases[] = {{1, 1}, {7, 2}, {13, 3}, {5, 4}, {31, 5}, {64, 7}, {9, 8}, {100, 9},
                          {17, 12}, {50, 15}, {33, 16}, {40, 17}, {257, 28}, {61, 33}, {3, 34}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n = " << c.n << ", q = " << c.q);
        const std::vector<double> x = Block(c.n, c.q, 11u + c.q), y = Block(c.n, c.q, 97u + c.n);
        std::vector<double> out(static_cast<std::size_t>(c.q) * c.q, -1.0);
        ProjectBlock(x.data(), y.data(), c.n, c.q, out.data());
        const std::vector<double> expected = Oracle(x, y, c.n, c.q);
        for (std::size_t k = 0; k < out.size(); ++k) ASSERT_EQ(out[k], expected[k]) << "entry " << k;
    }
}

TEST(DenseBlock, RecombinationGivesTheBitsOfOneAscendingSumPerValue) {
    struct Case {
        int n, q, cols;
        int first;      // s points at this column of the q × q matrix
        int zeroEvery;  // every this many coefficients is 0, none when 0
    };
    // Row counts around the chunk of 256 rows, the tiles of eight rows and four columns and the
    // vector widths; zeros in s are skipped; a run of later columns alone.
    const Case cases[] = {{1, 1, 1, 0, 3},      {3, 2, 1, 0, 3},    {255, 5, 5, 0, 3},   {257, 8, 3, 0, 3},
                          {600, 17, 9, 0, 3},   {13, 34, 34, 0, 3}, {300, 34, 34, 0, 0}, {7204, 34, 20, 0, 0},
                          {1029, 34, 4, 30, 0}, {97, 12, 5, 7, 3},  {64, 9, 8, 1, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n = " << c.n << ", q = " << c.q << ", cols = " << c.cols
                                        << ", first = " << c.first);
        const std::vector<double> a = Block(c.n, c.q, 5u + c.n);
        std::vector<double> s = Block(c.q, c.q, 7u + c.q);
        if (c.zeroEvery > 0)
            for (std::size_t k = 0; k < s.size(); k += static_cast<std::size_t>(c.zeroEvery)) s[k] = 0.0;
        std::vector<double> out(static_cast<std::size_t>(c.n) * c.cols, -1.0);
        RecombineBlock(a.data(), c.n, c.q, s.data() + c.first, c.cols, out.data());
        for (int j = 0; j < c.cols; ++j)
            for (int i = 0; i < c.n; ++i) {
                double v = 0.0;
                for (int k = 0; k < c.q; ++k) {
                    const double f = s[static_cast<std::size_t>(k) * c.q + c.first + j];
                    if (f == 0.0) continue;
                    const double p = f * a[static_cast<std::size_t>(k) * c.n + i];
                    v = v + p;
                }
                ASSERT_EQ(out[static_cast<std::size_t>(j) * c.n + i], v) << "column " << j << ", row " << i;
            }
    }
}

// A vector holding an infinity or a NaN adds nothing where its coefficient is zero: the values whose
// coefficient of it is zero stay finite (the term is skipped, not 0·∞), the others take it.
TEST(DenseBlock, RecombinationSkipsAVectorThatIsNotFiniteWhereItsCoefficientIsZero) {
    const int n = 40, q = 6, cols = 5;
    for (const double bad : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(testing::Message() << "value " << bad);
        std::vector<double> a = Block(n, q, 11u);
        a[static_cast<std::size_t>(2) * n + 17] = bad;  // vector 2, row 17
        std::vector<double> s = Block(q, q, 13u);
        for (const int j : {0, 3, 4}) s[static_cast<std::size_t>(2) * q + j] = 0.0;
        std::vector<double> out(static_cast<std::size_t>(n) * cols, -1.0);
        RecombineBlock(a.data(), n, q, s.data(), cols, out.data());
        for (int j = 0; j < cols; ++j)
            for (int i = 0; i < n; ++i) {
                double v = 0.0;
                for (int k = 0; k < q; ++k) {
                    const double f = s[static_cast<std::size_t>(k) * q + j];
                    if (f != 0.0) v = v + f * a[static_cast<std::size_t>(k) * n + i];
                }
                const double got = out[static_cast<std::size_t>(j) * n + i];
                if (std::isnan(v))
                    EXPECT_TRUE(std::isnan(got)) << "column " << j << ", row " << i;
                else
                    EXPECT_EQ(got, v) << "column " << j << ", row " << i;
            }
        EXPECT_TRUE(std::isfinite(out[17])) << "a zero coefficient kept the value finite";
    }
}

}  // namespace
