// The whole-number readers and the (first, last, step) range shared by every command family: one
// table of values for the readers, one of ranges for check, count, walk and contains, with the
// expected numbers written out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/NumberRange.h"

namespace {

using namespace vx::num;

TEST(NumberRangeTest, ReadersByRule) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        double v;
        int orMin, orZero, clamped;
        bool fits;
    } rows[] = {
        {0.0, 0, 0, 0, true},
        {2.9, 2, 2, 2, true},
        {-2.9, -2, -2, -2, true},  // toward zero
        {2147483647.0, INT_MAX, INT_MAX, INT_MAX, true},
        {2147483647.9, INT_MAX, INT_MAX, INT_MAX, true},
        {2147483648.0, INT_MIN, 0, INT_MAX, false},
        {-2147483648.0, INT_MIN, INT_MIN, INT_MIN, true},
        {-2147483648.9, INT_MIN, INT_MIN, INT_MIN, true},
        {-2147483649.0, INT_MIN, 0, INT_MIN, false},
        {3222222222.0, INT_MIN, 0, INT_MAX, false},
        {kNotGiven, INT_MIN, 0, INT_MIN, false},
        {1e101, INT_MIN, 0, INT_MAX, false},
        {nan, INT_MIN, 0, 0, false},
        {inf, INT_MIN, 0, INT_MAX, false},
        {-inf, INT_MIN, 0, INT_MIN, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.v);
        EXPECT_EQ(WholeOrMin(r.v), r.orMin);
        EXPECT_EQ(WholeOrZero(r.v), r.orZero);
        EXPECT_EQ(WholeClamped(r.v), r.clamped);
        EXPECT_EQ(FitsWhole(r.v), r.fits);
    }
    EXPECT_TRUE(FitsWhole(5.0, 1, 5));
    EXPECT_FALSE(FitsWhole(6.0, 1, 5));
    EXPECT_FALSE(FitsWhole(0.5, 1, 5));
}

TEST(NumberRangeTest, CheckCountWalkContains) {
    struct Row {
        long long first, last, step;
        int code;
        long long count;
        std::vector<int> walk;  // the first numbers a walk visits (at most 4)
    } rows[] = {
        {1, 5, 1, 0, 5, {1, 2, 3, 4}},
        {5, 1, -2, 0, 3, {5, 3, 1}},
        {3, 3, 0, 0, 0, {}},                 // a step of 0 visits nothing
        {1, 5, 0, 3501, 0, {}},              // two ends and no step
        {5, 1, 1, 3500, 0, {}},              // the step runs away from the end
        {1, 5, -1, 3500, 0, {}},
        {1, 2, 5, 2200, 1, {1}},             // step larger than the range: only the first
        {5, 4, -3, 2200, 1, {5}},
        {0, 0, 1, 0, 1, {0}},
        {INT_MAX - 1, INT_MAX, 1, 0, 2, {INT_MAX - 1, INT_MAX}},  // no wrap at the top
        {INT_MIN, INT_MIN + 2, 2, 0, 2, {INT_MIN, INT_MIN + 2}},
        {INT_MIN, INT_MAX, INT_MAX, 0, 3, {INT_MIN, -1, INT_MAX - 1}},
        {1, 2000000000, 1, 0, 2000000000, {1, 2, 3, 4}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.first) + ", " + std::to_string(r.last) + ", " + std::to_string(r.step));
        const Range range(r.first, r.last, r.step);
        EXPECT_EQ(range.Check(), r.code);
        EXPECT_EQ(range.Count(), r.count);
        std::vector<int> seen;
        range.Walk([&](int n, int k) {
            EXPECT_EQ(k, static_cast<int>(seen.size()));
            seen.push_back(n);
            return seen.size() < 4;
        });
        EXPECT_EQ(seen, r.walk);
        for (int n : r.walk) EXPECT_TRUE(range.Contains(n)) << n;
        if (r.count == 0) { EXPECT_FALSE(range.Contains(r.first)); }
    }
}

TEST(NumberRangeTest, CommandValuesReadWithTheSmallestIntRule) {
    const double v[3] = {1.0, kNotGiven, 1.0};
    const Range r = Range::Of(v);
    EXPECT_EQ(r.last, INT_MIN);
    EXPECT_EQ(r.Check(), 3500);
    const double w[3] = {7.9, 3.2, -2.5};
    const Range s = Range::Of(w);
    EXPECT_EQ(s.first, 7);
    EXPECT_EQ(s.last, 3);
    EXPECT_EQ(s.step, -2);
}

TEST(NumberRangeTest, ExistingObjectsCostWhatTheyAre) {
    const std::vector<int> existing = {9, 3, 7, 1, 5, 3, 2000000000};
    EXPECT_EQ(VisitedOf(existing, 1, 2000000000, 2), (std::vector<int>{1, 3, 5, 7, 9}));
    EXPECT_EQ(VisitedOf(existing, 9, 1, -4), (std::vector<int>{9, 5, 1}));
    EXPECT_EQ(VisitedOf(existing, 1, 9, 0), (std::vector<int>{}));
    int missing = 0;
    auto exists = [&](int n) { return std::find(existing.begin(), existing.end(), n) != existing.end(); };
    EXPECT_FALSE(FirstMissing(1, 9, 2, 7, exists, missing));  // 1, 3, 5, 7, 9 all exist
    EXPECT_TRUE(FirstMissing(1, 2000000000, 2, 7, exists, missing));
    EXPECT_EQ(missing, 11);
}

}  // namespace
