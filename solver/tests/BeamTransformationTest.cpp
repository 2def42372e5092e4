// The beam transformation: the upper blocks of Tt k T bit for bit as the general product gives them,
// whatever k and the axes hold (signed zeros, values in the blocks it must not read), and copies
// that condense a vector exactly as the transformation they were copied from.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "solver/BeamKernel.h"
#include "solver/BeamTransformation.h"

namespace {

using vx::beam::Matrix12;

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Rows are the unit vectors of L, M, N: a rotation by `angle` about Z after one by `tilt` about X.
void Axes(double angle, double tilt, double R[3][3]) {
    const double c = std::cos(angle), s = std::sin(angle), ct = std::cos(tilt), st = std::sin(tilt);
    const double rows[3][3] = {{c, s * ct, s * st}, {-s, c * ct, c * st}, {0.0, -st, ct}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) R[i][j] = rows[i][j];
}

void Beam(Matrix12 k) {
    vx::beam::Section s;
    s.A = 0.3;
    s.IL = 0.02;
    s.IM = 0.01;
    s.IN = 0.05;
    s.E = 3.5e7;
    s.nu = 0.2;
    vx::beam::ElasticStiffness(s, 2.5, false, k);
}

TEST(BeamTransformation, UpperBlocksAreTheGeneralProductBitForBit) {
    std::mt19937 rng(20260104);
    std::uniform_real_distribution<double> value(-1e6, 1e6);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        bool dense;       // k of random values, else a beam's matrix with some terms -0
        bool globalAxes;  // axes along the global ones, with zeros of both signs in R
    };
    const Case cases[] = {
        {"random matrix, oblique axes", true, false},
        {"beam matrix with signed zeros, oblique axes", false, false},
        {"beam matrix with signed zeros, axes along the global ones", false, true},
        {"random matrix, axes along the global ones", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double R[3][3];
        if (c.globalAxes) {
            // L = -Y, M = X, N = Z: zeros of both signs where the product meets them.
            const double rows[3][3] = {{-0.0, -1.0, 0.0}, {1.0, 0.0, -0.0}, {0.0, -0.0, 1.0}};
            std::memcpy(R, rows, sizeof R);
        } else {
            Axes(0.7, -0.3, R);
        }
        Matrix12 k;
        if (c.dense) {
            for (auto& row : k)
                for (double& v : row) v = value(rng);
        } else {
            Beam(k);
            k[0][3] = k[3][0] = -0.0;
            k[7][8] = -0.0;
        }
        const CBeamTransformation t(R, 0.0, 0.0);
        Matrix12 general;
        t.ToGlobal(k, general);
        // Blocks below the diagonal are neither read nor written.
        for (int i = 3; i < 12; ++i)
            for (int j = 0; j < 3 * (i / 3); ++j) k[i][j] = nan;
        Matrix12 upper;
        for (auto& row : upper)
            for (double& v : row) v = -7.0;
        t.ToGlobalUpper(k, upper);
        for (int i = 0; i < 12; ++i)
            for (int j = 0; j < 12; ++j) {
                if (j >= 3 * (i / 3))
                    EXPECT_TRUE(SameBits(general[i][j], upper[i][j]))
                        << i << "," << j << ": " << general[i][j] << " " << upper[i][j];
                else
                    EXPECT_EQ(-7.0, upper[i][j]) << i << "," << j;
            }
    }
}

TEST(BeamTransformation, CopiesCondenseAsTheOriginal) {
    double R[3][3];
    Axes(0.4, 0.2, R);
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> value(-50.0, 50.0);
    double v0[12];
    for (double& v : v0) v = value(rng);
    auto condensed = [&](const CBeamTransformation& t) {
        std::array<double, 12> v;
        std::copy(v0, v0 + 12, v.begin());
        t.CondenseVector(v.data());
        return v;
    };
    // Rotation L at end 1; translation M and rotation N at end 2.
    CBeamTransformation released(R, 100.0, 10001.0);
    Matrix12 k;
    Beam(k);
    double byMatrix[12];
    std::copy(v0, v0 + 12, byMatrix);
    released.Condense(k, byMatrix);
    const auto expected = condensed(released);
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(SameBits(byMatrix[i], expected[i])) << i;

    // A transformation that held another condensation before, and a fresh copy.
    CBeamTransformation assigned(R, 1.0, 0.0);
    Beam(k);
    assigned.Condense(k, nullptr);
    assigned = released;
    const CBeamTransformation constructed(released);
    const CBeamTransformation* copies[] = {&assigned, &constructed};
    for (const CBeamTransformation* copy : copies) {
        const auto got = condensed(*copy);
        for (int i = 0; i < 12; ++i) EXPECT_TRUE(SameBits(expected[i], got[i])) << i;
    }
    // A copy of a transformation without releases condenses nothing, whatever it held before.
    assigned = CBeamTransformation(R, 0.0, 0.0);
    const auto untouched = condensed(assigned);
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(SameBits(v0[i], untouched[i])) << i;
}

}  // namespace
