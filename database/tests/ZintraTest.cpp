// The clothoid routine of the model database handle, checked against an independent numerical
// integration of the clothoid and against the worked cases of the routine's rules.
#include <gtest/gtest.h>

#include <cmath>

#include "database/Zintra.h"
#include "geometry/tests/ClothoidOracle.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Found {
    int found = 0;
    double x = 0, y = 0, gon = 0, station = 0;
};

Found Find(double station, double s0, double s1, double r1, double r2, double a, double x0, double y0, double x1,
           double y1)
{
    CvZintra z;
    double st[2] = {s0, s1}, r[2] = {r1, r2}, xs[2] = {x0, x1}, ys[2] = {y0, y1};
    Found f;
    f.found = -7;  // must be overwritten
    z.QlFindOnePtOnClotoide(station, st, r, a, xs, ys, &f.station, &f.x, &f.y, &f.gon, &f.found);
    return f;
}

TEST(ZintraClothoid, NewHandleOpensNoBase)
{
    CvZintra z;
    EXPECT_EQ(z.IsOpen(), 0);
    EXPECT_EQ(z.GetBaseName(), "@$$@");
}

// Unit series against the integration; at a tangent angle near 1 rad (l = 141) the five-term
// truncation shows at the micrometre level, hence the tolerance of 1e-5 m.
TEST(ZintraClothoid, SeriesAgreeWithIntegration)
{
    const double a = 100.0;
    for (double l : {10.0, 50.0, 100.0, 141.0}) {
        SCOPED_TRACE(l);
        double tau = l * l / (2 * a * a);
        OraclePoint p = IntegrateCurve(0, 0, 0, 0, l / (a * a), l, l);
        EXPECT_NEAR(CvZintra::qlxklo(tau, a), p.x, 1e-5);
        EXPECT_NEAR(CvZintra::qlyklo(tau, a), p.y, 1e-5);
    }
}

TEST(ZintraClothoid, DirectionOfVectorCoversAllQuadrants)
{
    struct Row { double a, b, expected; } rows[] = {
        {1, 0, 2 * kPi},  // b = 0 with a > 0 reads as a full turn
        {1, 1, kPi / 4},      {0, 1, kPi / 2},      {-1, 1, 3 * kPi / 4},
        {-1, 0, kPi},         {-1, -1, 5 * kPi / 4}, {0, -1, 3 * kPi / 2}, {1, -1, 7 * kPi / 4},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.a << "," << r.b);
        EXPECT_NEAR(CvZintra::qldrei(r.a, r.b), r.expected, 1e-12);
    }
}

// A clothoid from a straight (R1 = 0) with A = 100 to R2 = 200: L2 = 50.
TEST(ZintraClothoid, StartIsFoundEndIsNot)
{
    const double a = 100, r2 = 200, len = 50;
    // Place it from (0, 0) heading along the first axis, turning towards the second axis.
    OraclePoint e = IntegrateCurve(0, 0, 0, 0, Curvature(r2), len, len);
    Found f0 = Find(1000, 1000, 1050, 0, r2, a, 0, 0, e.x, e.y);
    ASSERT_EQ(f0.found, 1);
    EXPECT_NEAR(f0.x, 0.0, 1e-9);
    EXPECT_NEAR(f0.y, 0.0, 1e-9);
    EXPECT_EQ(f0.station, 1000);
    EXPECT_EQ(Find(1050, 1000, 1050, 0, r2, a, 0, 0, e.x, e.y).found, 0);
    EXPECT_EQ(Find(1049.999, 1000, 1050, 0, r2, a, 0, 0, e.x, e.y).found, 1);
    EXPECT_EQ(Find(999.9, 1000, 1050, 0, r2, a, 0, 0, e.x, e.y).found, 0);  // before the start
}

TEST(ZintraClothoid, BothRadiiZeroGiveNoPoint)
{
    for (double st : {0.0, 5.0, 10.0})
        EXPECT_EQ(Find(st, 0, 10, 0, 0, 100, 0, 0, 10, 0).found, 0);
}

TEST(ZintraClothoid, NotFoundLeavesOutputsUntouched)
{
    CvZintra z;
    double st[2] = {0, 50}, r[2] = {0, 200}, xs[2] = {0, 49}, ys[2] = {0, 2};
    double os = -1, ox = -2, oy = -3, og = -4;
    int found = 9;
    z.QlFindOnePtOnClotoide(60, st, r, 100, xs, ys, &os, &ox, &oy, &og, &found);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(os, -1);
    EXPECT_EQ(ox, -2);
    EXPECT_EQ(oy, -3);
    EXPECT_EQ(og, -4);
}

// Points along a 200 m clothoid with growing curvature, placed at an arbitrary start point and
// heading, agree with the integration to well under 1 mm.
TEST(ZintraClothoid, PointsAndDirectionsAgreeWithIntegrationOver200m)
{
    const double a = 200, r2 = 200, len = a * a / r2;  // 200 m from a straight to R = 200
    const double x0 = 6540000.5, y0 = 250000.25, th0 = 0.7;
    OraclePoint e = IntegrateCurve(x0, y0, th0, 0, Curvature(r2), len, len);
    for (double l = 0; l < len; l += 12.5) {
        SCOPED_TRACE(l);
        CvZintra z;
        double st[2] = {300, 300 + len}, r[2] = {0, r2}, xs[2] = {x0, e.x}, ys[2] = {y0, e.y};
        double os, ox, oy, og;
        int found = 0;
        z.QlFindOnePtOnClotoide(300 + l, st, r, a, xs, ys, &os, &ox, &oy, &og, &found);
        ASSERT_EQ(found, 1);
        OraclePoint p = IntegrateCurve(x0, y0, th0, 0, Curvature(r2), len, l);
        EXPECT_NEAR(ox, p.x, 1e-3);  // the agreement asked for: 1 mm over 200 m
        EXPECT_NEAR(oy, p.y, 1e-3);
        EXPECT_NEAR(std::hypot(ox - p.x, oy - p.y), 0.0, 2e-5);  // what the series actually give
        double dir = og / 400.0 * 2 * kPi;
        EXPECT_NEAR(std::cos(dir), std::cos(p.heading), 1e-6);
        EXPECT_NEAR(std::sin(dir), std::sin(p.heading), 1e-6);
    }
}

}  // namespace
