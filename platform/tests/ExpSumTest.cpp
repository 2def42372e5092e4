// The vector weighted sum of exponentials against the plain loop: every length around the lane
// counts (the padded tail), exponents from deep underflow to moderate growth, weights of both signs.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/ExpSum.h"

TEST(ExpSum, EqualsThePlainLoopToTheRoundingOfItsTerms) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (std::size_t n : {0, 1, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 33, 1000}) {
        for (const double low : {-760.0, -40.0, -1.0}) {
            SCOPED_TRACE(testing::Message() << "n " << n << " lowest exponent " << low);
            std::vector<double> w(n), z(n);
            double magnitude = 0.0;
            for (std::size_t i = 0; i < n; ++i) {
                w[i] = 10.0 * (unit(rng) - 0.3);
                z[i] = low + (5.0 - low) * unit(rng);
                magnitude += std::fabs(w[i] * std::exp(z[i]));
            }
            const double plain = vx::ExpDotPlain(w.data(), z.data(), n);
            EXPECT_NEAR(vx::ExpDot(w.data(), z.data(), n), plain, 1e-15 * magnitude + 1e-300);
            if (n == 0) {
                EXPECT_EQ(vx::ExpDot(w.data(), z.data(), n), 0.0);
            }
        }
    }
    const int lanes = vx::ExpDotLanes();
    EXPECT_TRUE(lanes == 1 || lanes == 4 || lanes == 8) << lanes;
}
