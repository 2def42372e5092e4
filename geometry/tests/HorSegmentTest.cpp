// Horizontal segments: straights, arcs and clothoids against closed forms and an independent
// integration of the clothoid; validation messages; listing and command lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geometry/HorSegment.h"
#include "geometry/tests/ClothoidOracle.h"

namespace {

// The tests build CHorSegment objects from stations, coordinates, signed radii and a clothoid
// parameter, run CalculateAndValidate, and then read points, directions, messages or text. Types
// 1, 2 and 3 are given both end points, while types 11, 12 and 13 get a start point and a start
// direction and work out their own end. Straights and arcs are compared with closed forms,
// clothoids with IntegrateCurve. Queries come after CalculateAndValidate, and a chained segment
// needs its start unit vector set before that call.
constexpr double kPi = 3.14159265358979323846;

// The segment accumulates its text, so the string returned here holds the messages of every
// validation run so far, not just the last one.
std::string Message(const CHorSegment& h)
{
    std::string m;
    h.GetValidateMessage(&m);
    return m;
}

// Type 1 needs neither radii nor a clothoid parameter, so the last three arguments stay 0.
CHorSegment Straight(double ss, double x0, double y0, double es, double x1, double y1)
{
    return CHorSegment(1, nullptr, 1, ss, x0, y0, es, x1, y1, 0, 0, 0);
}

TEST(HorSegmentStraight, PointsAndDirection)
{
    CHorSegment h = Straight(100, 10, 20, 150, 40, 60);  // 3-4-5 triangle, 50 m
    ASSERT_EQ(h.CalculateAndValidate(), 1);
    EXPECT_EQ(Message(h), "");
    double xy[2], d[2];
    // Station 125 is halfway from 100 to 150, so the point is the midpoint of the ends: (10 + 40)
    // / 2 = 25 and (20 + 60) / 2 = 40.
    ASSERT_EQ(h.CalcXYCoord(125, xy), 1);
    EXPECT_NEAR(xy[0], 25, 1e-12);
    EXPECT_NEAR(xy[1], 40, 1e-12);
    ASSERT_EQ(h.CalcXYDirVector(150, d), 1);
    EXPECT_NEAR(d[0], 0.6, 1e-12);
    EXPECT_NEAR(d[1], 0.8, 1e-12);
}

TEST(HorSegmentStraight, ValidationMessages)
{
    // The coordinates give 90 m against 100 m of stations. For a straight this is only a warning,
    // and validation still returns 1.
    CHorSegment warn = Straight(0, 0, 0, 100, 90, 0);  // 10 % shorter than its stations
    EXPECT_EQ(warn.CalculateAndValidate(), 1);
    EXPECT_EQ(Message(warn), "Warning: Inconsistence in coordinate and station data.\r\n");

    CHorSegment zero = Straight(0, 5, 5, 10, 5, 5);
    EXPECT_EQ(zero.CalculateAndValidate(), 0);
    EXPECT_EQ(zero.GetSegmCalc(), 0);
    EXPECT_EQ(Message(zero), "Error: Zero segment length.\r\n");
    EXPECT_EQ(zero.CalculateAndValidate(), 0);  // the text only grows
    EXPECT_EQ(Message(zero), "Error: Zero segment length.\r\nError: Zero segment length.\r\n");
}

TEST(HorSegmentStraight, RefusesStationsOutsideAndShortSegments)
{
    CHorSegment h = Straight(100, 0, 0, 110, 10, 0);
    h.CalculateAndValidate();
    // The outputs are primed with -1 so that the last check shows that a refused station leaves
    // them untouched.
    double xy[2] = {-1, -1};
    EXPECT_EQ(h.CalcXYCoord(99.999, xy), 0);
    EXPECT_EQ(h.CalcXYCoord(110.001, xy), 0);
    EXPECT_EQ(xy[0], -1);
    // This segment is 0.05 mm long. Even its own start station, which lies inside the range,
    // yields no point.
    CHorSegment tiny = Straight(100, 0, 0, 100.00005, 0.00005, 0);
    tiny.CalculateAndValidate();
    EXPECT_EQ(tiny.CalcXYCoord(100, xy), 0);
}

// Arc of R = 100 over a chord of 100 from (0, 0) to (100, 0): half central angle 30 degrees.
TEST(HorSegmentArc, LeftTurningArcAgainstClosedForm)
{
    // The chord is 2 R sin(half angle), so 100 = 200 sin(30 degrees). The whole arc turns 60
    // degrees and is 104.72 m long.
    double len = 2 * kPi / 6 * 100;  // arc length
    CHorSegment h(1, nullptr, 2, 0, 0, 0, len, 100, 0, 100, 0, 0);
    ASSERT_EQ(h.CalculateAndValidate(), 1);
    EXPECT_EQ(Message(h), "");
    // Start direction half the central angle to the right of the chord, end direction to the left.
    EXPECT_NEAR(std::atan2(h.GetStartUnitY(), h.GetStartUnitX()), -kPi / 6, 1e-12);
    EXPECT_NEAR(std::atan2(h.GetEndUnitY(), h.GetEndUnitX()), kPi / 6, 1e-12);
    double cy = 100 * std::cos(kPi / 6);  // centre (50, cy)
    for (double s : {0.0, len / 4, len / 2, len}) {
        SCOPED_TRACE(s);
        double xy[2], d[2];
        ASSERT_EQ(h.CalcXYCoord(s, xy), 1);
        ASSERT_EQ(h.CalcXYDirVector(s, d), 1);
        EXPECT_NEAR(std::hypot(xy[0] - 50, xy[1] - cy), 100, 1e-9);
        // The heading grows by s / R from the start direction: at s = 104.72 it has gained 1.0472
        // rad and stands at +30 degrees.
        double phi = -kPi / 6 + s / 100;
        EXPECT_NEAR(d[0], std::cos(phi), 1e-12);
        EXPECT_NEAR(d[1], std::sin(phi), 1e-12);
    }
    double end[2];
    h.CalcXYCoord(len, end);
    EXPECT_NEAR(end[0], 100, 1e-9);
    EXPECT_NEAR(end[1], 0, 1e-9);
}

TEST(HorSegmentArc, RightTurningArcMirrorsTheLeftOne)
{
    double len = 2 * kPi / 6 * 100;
    // Only the sign of the radius differs from the left-turning arc. The middle of the arc now
    // lies on the left of the chord, 100 - 86.6 = 13.4 m above it.
    CHorSegment h(1, nullptr, 2, 0, 0, 0, len, 100, 0, -100, 0, 0);
    ASSERT_EQ(h.CalculateAndValidate(), 1);
    double xy[2];
    ASSERT_EQ(h.CalcXYCoord(len / 2, xy), 1);
    EXPECT_NEAR(xy[0], 50, 1e-9);
    EXPECT_NEAR(xy[1], 100 - 100 * std::cos(kPi / 6), 1e-9);
}

TEST(HorSegmentArc, ChordLongerThanDiameterFails)
{
    // A radius of 40 gives a diameter of 80, which cannot span a chord of 100, so no circle
    // exists.
    CHorSegment h(1, nullptr, 2, 0, 0, 0, 100, 100, 0, 40, 0, 0);
    EXPECT_EQ(h.CalculateAndValidate(), 0);
    EXPECT_EQ(Message(h), "Error: Circle does not make sence.\r\n");
}

// The eight kinds of clothoid: from and to a straight, between two radii, turning left or right,
// curvature growing or falling. Each is placed at an arbitrary point and heading by the
// integration; the segment gets the integrated end point.
struct ClothoidCase {
    // Signed radii at the start and the end; 0 stands for a straight end and a negative value
    // turns right, as Curvature and IntegrateCurve take them.
    double r1, r2;
};
const ClothoidCase kClothoids[] = {{0, 200}, {0, -200}, {200, 0}, {-200, 0},
                                   {300, 200}, {-300, -200}, {200, 300}, {-200, -300}};

// Each end lies a * a / |r| from the clothoid's straight origin, and the segment is the piece
// between them. With a = 150, radii 300 and 200 give 75 and 112.5, so 37.5 m. The absolute
// difference lets the same formula serve falling curvature.
double ClothoidLength(double a, double r1, double r2)
{
    double l1 = r1 == 0 ? 0 : a * a / std::fabs(r1), l2 = r2 == 0 ? 0 : a * a / std::fabs(r2);
    return std::fabs(l1 - l2);
}

TEST(HorSegmentClothoid, PointsAndDirectionsAgreeWithIntegration)
{
    const double a = 150, x0 = 1000, y0 = 2000, th0 = 2.0, ss = 500;
    for (const ClothoidCase& c : kClothoids) {
        SCOPED_TRACE(testing::Message() << c.r1 << " -> " << c.r2);
        double len = ClothoidLength(a, c.r1, c.r2);
        double k1 = Curvature(c.r1), k2 = Curvature(c.r2);
        // The integration supplies the end point, so the coordinates, radii and stations handed to
        // the segment agree with each other and validation has nothing to report.
        OraclePoint e = IntegrateCurve(x0, y0, th0, k1, k2, len, len);
        CHorSegment h(3, nullptr, 3, ss, x0, y0, ss + len, e.x, e.y, c.r1, c.r2, a);
        ASSERT_EQ(h.CalculateAndValidate(), 1);
        EXPECT_EQ(Message(h), "");
        EXPECT_NEAR(h.GetStartUnitX(), std::cos(th0), 1e-6);
        EXPECT_NEAR(h.GetStartUnitY(), std::sin(th0), 1e-6);
        EXPECT_NEAR(h.GetEndUnitX(), std::cos(e.heading), 1e-6);
        EXPECT_NEAR(h.GetEndUnitY(), std::sin(e.heading), 1e-6);
        for (int i = 0; i <= 8; ++i) {
            // The nine stations include both ends. Multiplying and dividing by 8 is exact in
            // binary, so the last l equals len and the query hits the end station without rounding
            // past it.
            double l = len * i / 8;
            OraclePoint p = IntegrateCurve(x0, y0, th0, k1, k2, len, l);
            double xy[2], d[2];
            ASSERT_EQ(h.CalcXYCoord(ss + l, xy), 1) << l;
            ASSERT_EQ(h.CalcXYDirVector(ss + l, d), 1) << l;
            EXPECT_NEAR(xy[0], p.x, 1e-4) << l;
            EXPECT_NEAR(xy[1], p.y, 1e-4) << l;
            EXPECT_NEAR(d[0], std::cos(p.heading), 1e-5) << l;
            EXPECT_NEAR(d[1], std::sin(p.heading), 1e-5) << l;
        }
    }
}

// The point at the end station is the end point itself (to a micrometre), whatever the station.
TEST(HorSegmentClothoid, EndStationGivesTheEndPoint)
{
    const double a = 100, r2 = 200, len = 50;
    for (double ss : {0.0, 12345.0, 250000.0}) {
        SCOPED_TRACE(ss);
        OraclePoint e = IntegrateCurve(0, 0, 0, 0, Curvature(r2), len, len);
        CHorSegment h(1, nullptr, 3, ss, 0, 0, ss + len, e.x, e.y, 0, r2, a);
        ASSERT_EQ(h.CalculateAndValidate(), 1);
        double xy[2];
        ASSERT_EQ(h.CalcXYCoord(ss + len, xy), 1);
        EXPECT_NEAR(xy[0], e.x, 1e-5);
        EXPECT_NEAR(xy[1], e.y, 1e-5);
    }
}

TEST(HorSegmentClothoid, ValidationMessages)
{
    struct Row {
        double ss, x1, es, r1, r2, a;
        const char* text;
    } rows[] = {
        {10, 5, 10, 0, 200, 100, "Error: Zero or negative segment length.\r\n"},
        {0, 40, 50, 300, -200, 100, "Error: Clotoide; change of sign on radiuses not allowed.\r\n"},
        {0, 60, 50, 0, 200, 100, "Error: Clotoide station length VS coordinates.\r\n"},
        {0, 40, 50, 0, 0, 100, "Warning: Inconsistence in clotoide data.\r\n"},
        {0, 40, 55, 0, 200, 100, "Warning: Inconsistence in clotoide data.\r\n"},  // 50 m from the radii
    };
    // Each row must give exactly one message and leave the segment uncalculated. The warnings
    // count as failures here too, unlike the station warning of a straight. In the third row the
    // chord of 60 exceeds the 50 m between the stations.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        CHorSegment h(1, nullptr, 3, r.ss, 0, 0, r.es, r.x1, 0, r.r1, r.r2, r.a);
        EXPECT_EQ(h.CalculateAndValidate(), 0);
        EXPECT_EQ(h.GetSegmCalc(), 0);
        EXPECT_EQ(Message(h), r.text);
    }
}

// A chained clothoid finds its own end from the start point and direction.
TEST(HorSegmentChained, ClothoidEndAgreesWithIntegration)
{
    const double a = 150, x0 = -300, y0 = 700, th0 = -2.5, ss = 40;
    for (const ClothoidCase& c : kClothoids) {
        SCOPED_TRACE(testing::Message() << c.r1 << " -> " << c.r2);
        double len = ClothoidLength(a, c.r1, c.r2);
        OraclePoint e = IntegrateCurve(x0, y0, th0, Curvature(c.r1), Curvature(c.r2), len, len);
        // The end coordinates are passed as 0, 0 and are replaced by the computed end during
        // validation.
        CHorSegment h(2, nullptr, 13, ss, x0, y0, ss + len, 0, 0, c.r1, c.r2, a);
        h.SetStartUnitX(std::cos(th0));
        h.SetStartUnitY(std::sin(th0));
        ASSERT_EQ(h.CalculateAndValidate(), 1);
        EXPECT_NEAR(h.GetEndX(), e.x, 1e-4);
        EXPECT_NEAR(h.GetEndY(), e.y, 1e-4);
        EXPECT_NEAR(h.GetEndUnitX(), std::cos(e.heading), 1e-6);
        EXPECT_NEAR(h.GetEndUnitY(), std::sin(e.heading), 1e-6);
    }
}

TEST(HorSegmentChained, ClothoidToTheRightTurnsByTheAccumulatedAngle)
{
    // The expected turn is len * len / (2 a * a) = 3600 / 20000 = 0.18 rad, so it follows from the
    // station length and the parameter.
    const double a = 100, len = 60;  // radius 0 to -300 over 60 m
    CHorSegment h(2, nullptr, 13, 0, 0, 0, len, 0, 0, 0, -300, a);
    h.SetStartUnitX(1);
    h.SetStartUnitY(0);
    ASSERT_EQ(h.CalculateAndValidate(), 1);
    EXPECT_LT(h.GetEndY(), 0);  // right of the start tangent
    EXPECT_NEAR(std::atan2(h.GetEndUnitY(), h.GetEndUnitX()), -len * len / (2 * a * a), 1e-12);
}

// A chained clothoid may run past the length its radii give; no point exists there.
TEST(HorSegmentChained, StationBeyondTheClothoidLengthFails)
{
    CHorSegment h(2, nullptr, 13, 0, 0, 0, 60, 0, 0, 0, 200, 100);  // the radii give 50 m
    h.SetStartUnitX(1);
    h.SetStartUnitY(0);
    ASSERT_EQ(h.CalculateAndValidate(), 1);
    double xy[2] = {7, 7}, d[2] = {7, 7};
    EXPECT_EQ(h.CalcXYCoord(40, xy), 1);
    // The successful call at station 40 has overwritten the outputs, so they are primed again
    // before the call that must leave them alone.
    xy[0] = xy[1] = 7;
    EXPECT_EQ(h.CalcXYCoord(55, xy), 0);
    EXPECT_EQ(h.CalcXYDirVector(55, d), 0);
    EXPECT_EQ(xy[0], 7);
    EXPECT_EQ(d[0], 7);
}

TEST(HorSegmentChained, StraightAndArcFollowTheirStart)
{
    // The segment runs 20 m along +Y from (5, 5), which puts its end at (5, 25).
    CHorSegment s(2, nullptr, 11, 10, 5, 5, 30, 0, 0, 0, 0, 0);
    s.SetStartUnitX(0);
    s.SetStartUnitY(1);
    ASSERT_EQ(s.CalculateAndValidate(), 1);
    EXPECT_NEAR(s.GetEndX(), 5, 1e-12);
    EXPECT_NEAR(s.GetEndY(), 25, 1e-12);

    CHorSegment bad(2, nullptr, 11, 10, 5, 5, 30, 8, 9, 0, 0, 0);
    bad.SetStartUnitX(0.5);  // not a unit vector: the end point stays as given
    bad.SetStartUnitY(0.5);
    EXPECT_EQ(bad.CalculateAndValidate(), 1);
    EXPECT_EQ(bad.GetEndX(), 8);
    EXPECT_EQ(bad.GetEndY(), 9);

    // The centre is at (0, 50), so a quarter turn ends at (50, 50) heading along +Y.
    double len = kPi / 2 * 50;  // a quarter circle of R = 50 to the left, starting along +X
    CHorSegment arc(3, nullptr, 12, 0, 0, 0, len, 0, 0, 50, 0, 0);
    arc.SetStartUnitX(1);
    arc.SetStartUnitY(0);
    ASSERT_EQ(arc.CalculateAndValidate(), 1);
    EXPECT_NEAR(arc.GetEndX(), 50, 1e-9);
    EXPECT_NEAR(arc.GetEndY(), 50, 1e-9);
    EXPECT_NEAR(arc.GetEndUnitX(), 0, 1e-12);
    EXPECT_NEAR(arc.GetEndUnitY(), 1, 1e-12);
}

TEST(HorSegmentText, ListingAndCommandLine)
{
    CHorSegment h(3, nullptr, 13, 100, 1.5, -2.25, 150, 10, 20, 0, 300, 120);
    h.SetRefLineNo(2);
    std::string out;
    EXPECT_EQ(h.ListHorSegData(&out, 1), 1);
    EXPECT_EQ(out,
              "  No.  Type    Start-St.      Start-X      Start-Y   Start-R \r\n"
              "                 End-St.        End-X        End-Y     End-R  Clot. par\r\n"
              "    3    13      100.000        1.500       -2.250     0.000 \r\n"
              "                 150.000       10.000       20.000   300.000    120.000\r\n");
    // The same string is reused on purpose of the comparison: it must hold the command line alone,
    // so the call replaces the listing instead of appending to it. The reference line number 2
    // appears here as the second value, though the listing does not show it.
    EXPECT_EQ(h.ConvertToASCII(&out, 0), 1);
    EXPECT_EQ(out, "RFLHORI      3     2    13   100.000     1.500    -2.250   150.000    10.000    20.000     "
                   "0.000   300.000   120.000\r\n");
}

}  // namespace
