// CParabolaPoint: the vertical curve laws by kind and sign, checked against values worked
// out by hand from each law's closed form (tolerance 1e-12 m), and the degenerate data
// that must leave delta Y alone instead of writing an infinity.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "geometry/ParabolaPoint.h"

namespace {

constexpr double kUntouched = -5.0;  // a delta Y that no law below can produce
constexpr double kTol = 1e-12;

struct Law {
    int type;
    double st1, st2, dev, lDist, vAngle, a, b, c;
};

CParabolaPoint MakePoint(const Law& law)
{
    CParabolaPoint p;
    p.SetParaType(1, law.type);
    p.SetStationNoPt1(law.st1);
    p.SetStationNoPt2(law.st2);
    p.SetDevDistance(law.dev);
    p.SetLDistance(law.lDist);
    p.SetVAngle(law.vAngle);
    p.SetAfactor(law.a, 1);
    p.SetBfactor(law.b, 1);
    p.SetCfactor(law.c, 1);
    p.SetDeltaY(kUntouched);
    return p;
}

struct Row {
    const char* name;
    Law law;
    double s, y1, y2;
    int result;
    double deltaY;  // kUntouched when the call must not write it
};

TEST(ParabolaPoint, CalculateDeltaYFollowsTheLawOfItsKind)
{
    const double tan01 = std::atan(0.1);
    const Row rows[] = {
        // Straight then parabola over 0..10, deviation 4: c = 1/84, g = 1/7, the straight
        // part is 0..4 from station 1 and the parabola ends level at station 2.
        {"k11 start", {11, 0, 10, 4, 0, 0, 0, 0, 0}, 0, 0, 1, 1, 0.0},
        {"k11 straight", {11, 0, 10, 4, 0, 0, 0, 0, 0}, 2, 0, 1, 1, 2.0 / 7.0},
        {"k11 tangent point", {11, 0, 10, 4, 0, 0, 0, 0, 0}, 4, 0, 1, 1, 4.0 / 7.0},
        {"k11 parabola", {11, 0, 10, 4, 0, 0, 0, 0, 0}, 7, 0, 1, 1, 75.0 / 84.0},
        {"k11 end", {11, 0, 10, 4, 0, 0, 0, 0, 0}, 10, 0, 1, 1, 1.0},
        {"k11 negative deviation counts by size", {11, 0, 10, -4, 0, 0, 0, 0, 0}, 4, 0, 1, 1, 4.0 / 7.0},
        // The negative type mirrors it: parabola from station 1, straight into station 2.
        {"-k11 start", {-11, 0, 10, 4, 0, 0, 0, 0, 0}, 0, 0, 1, 1, 0.0},
        {"-k11 parabola", {-11, 0, 10, 4, 0, 0, 0, 0, 0}, 3, 0, 1, 1, 3.0 / 28.0},
        {"-k11 tangent point", {-11, 0, 10, 4, 0, 0, 0, 0, 0}, 6, 0, 1, 1, 3.0 / 7.0},
        {"-k11 end", {-11, 0, 10, 4, 0, 0, 0, 0, 0}, 10, 0, 1, 1, 1.0},
        {"k11 deviation as long as the interval", {11, 0, 10, 10, 0, 0, 0, 0, 0}, 5, 0, 1, 0, kUntouched},
        // Cubic, the factor marked -9999 solved so that the curve rises by 1 over 10 m.
        {"k2 solve A", {2, 0, 10, 0, 0, 0, -9999, 0, 0}, 5, 0, 1, 1, 0.875},
        {"k2 solve A at station 1", {2, 0, 10, 0, 0, 0, -9999, 0, 0}, 0, 0, 1, 1, 0.0},
        {"k2 solve B", {2, 0, 10, 0, 0, 0, 0, -9999, 0}, 5, 0, 1, 1, 0.75},
        {"k2 solve C", {2, 0, 10, 0, 0, 0, 0, 0, -9999}, 5, 0, 1, 1, 0.5},
        {"k2 given factors", {2, 0, 10, 0, 0, 0, 0.001, 0, 0}, 8, 0, 1, 1, 0.992},
        {"k2 before station 1", {2, 0, 10, 0, 0, 0, -9999, 0, 0}, -1, 0, 1, 0, kUntouched},
        {"k2 solve over no interval", {2, 5, 5, 0, 0, 0, -9999, 0, 0}, 5, 0, 1, 0, kUntouched},
        // Power curve with exponent B = 2.
        {"k3", {3, 0, 10, 0, 0, 0, 0, 2, 0}, 5, 0, 1, 1, 0.75},
        {"k3 before station 1", {3, 0, 10, 0, 0, 0, 0, 2, 0}, -1, 0, 1, 0, kUntouched},
        {"k3 over no interval", {3, 5, 5, 0, 0, 0, 0, 2, 0}, 5, 0, 1, 0, kUntouched},
        // Two parabolas meeting 4 m before station 2 (m = 6, c1 = 1/60, c2 = 1/40).
        {"k12 start", {12, 0, 10, 0, 4, 0, 0, 0, 0}, 0, 0, 1, 1, 0.0},
        {"k12 first", {12, 0, 10, 0, 4, 0, 0, 0, 0}, 3, 0, 1, 1, 0.15},
        {"k12 meeting point", {12, 0, 10, 0, 4, 0, 0, 0, 0}, 6, 0, 1, 1, 0.6},
        {"k12 second", {12, 0, 10, 0, 4, 0, 0, 0, 0}, 8, 0, 1, 1, 0.9},
        {"k12 end", {12, 0, 10, 0, -4, 0, 0, 0, 0}, 10, 0, 1, 1, 1.0},
        // The negative type is the mirrored orientation, laid out from station 1 at 10
        // back to station 2 at 0: meeting at 4 m from station 1, y2 at station 1.
        {"-k12 station 1", {-12, 10, 0, 0, 4, 0, 0, 0, 0}, 10, 0, 1, 1, 1.0},
        {"-k12 meeting point", {-12, 10, 0, 0, 4, 0, 0, 0, 0}, 4, 0, 1, 1, 0.4},
        {"-k12 second", {-12, 10, 0, 0, 4, 0, 0, 0, 0}, 2, 0, 1, 1, 0.1},
        {"-k12 station 2", {-12, 10, 0, 0, 4, 0, 0, 0, 0}, 0, 0, 1, 1, 0.0},
        {"k12 no L distance", {12, 0, 10, 0, 0, 0, 0, 0, 0}, 5, 0, 1, 0, kUntouched},
        // Straight at slope 0.1 for 2 m, parabola to 7 m, end parabola to station 2:
        // a2 = 0.00375, b2 = 0.085, c2 = 0.015, kappa = 0.06875 / 3.
        {"k13 straight", {13, 0, 10, 2, 3, tan01, 0, 0, 0}, 1, 0, 1, 1, 0.1},
        {"k13 end of straight", {13, 0, 10, 2, 3, tan01, 0, 0, 0}, 2, 0, 1, 1, 0.2},
        {"k13 parabola", {13, 0, 10, 2, 3, tan01, 0, 0, 0}, 5, 0, 1, 1, 0.53375},
        {"k13 end of parabola", {13, 0, 10, 2, 3, tan01, 0, 0, 0}, 7, 0, 1, 1, 0.79375},
        {"k13 end parabola", {13, 0, 10, 2, 3, tan01, 0, 0, 0}, 9, 0, 1, 1, 1.0 - 0.06875 / 3.0},
        {"k13 end", {13, 0, 10, 2, 3, tan01, 0, 0, 0}, 10, 0, 1, 1, 1.0},
        {"k13 no end parabola", {13, 0, 10, 2, 0, tan01, 0, 0, 0}, 5, 0, 1, 0, kUntouched},
        // Kinds without a law of their own leave delta Y as it is.
        {"linear kind", {1, 0, 10, 4, 0, 0, 0, 0, 0}, 5, 0, 1, 1, kUntouched},
        {"unknown kind", {7, 0, 10, 4, 0, 0, 0, 0, 0}, 5, 0, 1, 1, kUntouched},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CParabolaPoint p = MakePoint(row.law);
        EXPECT_EQ(p.CalculateDeltaY(row.s, row.y1, row.y2), row.result);
        EXPECT_NEAR(p.GetDeltaY(0.0), row.deltaY, kTol);
    }
}

TEST(ParabolaPoint, SolvedCubicFactorIsNotStored)
{
    CParabolaPoint p = MakePoint({2, 0, 10, 0, 0, 0, -9999, 0, 0});
    ASSERT_EQ(p.CalculateDeltaY(5, 0, 1), 1);
    EXPECT_DOUBLE_EQ(p.GetAfactor(1), -9999.0);
    // Other end values solve again: a rise of 2 gives A = 1/500.
    ASSERT_EQ(p.CalculateDeltaY(5, 0, 2), 1);
    EXPECT_NEAR(p.GetDeltaY(0.0), 2.0 - 125.0 / 500.0, kTol);
}

TEST(ParabolaPoint, CopiesAsASectionPointAndDeletesThroughTheBase)
{
    CParabolaPoint p = MakePoint({11, 0, 10, 4, 0, 0, 0, 0, 0});
    p.SetPointName("P7");
    p.SetTemporaryFlag(1);
    CParabolaPoint copy(p);
    EXPECT_EQ(copy.GetParaType(1), 11);
    EXPECT_EQ(copy.GetPointName(), "P7");
    EXPECT_EQ(copy.GetTemporaryFlag(), 1);
    EXPECT_DOUBLE_EQ(copy.GetDevDistance(), 4.0);
    ASSERT_EQ(copy.CalculateDeltaY(4, 0, 1), 1);
    EXPECT_NEAR(copy.GetDeltaY(0.0), 4.0 / 7.0, kTol);
    EXPECT_DOUBLE_EQ(p.GetDeltaY(0.0), kUntouched);  // the source is independent

    // A polyline's point list owns parabola points as section points.
    CSectPointList list;
    list.push_back(std::make_unique<CParabolaPoint>(copy));
    EXPECT_NE(dynamic_cast<CParabolaPoint*>(list[0].get()), nullptr);
}

}  // namespace
