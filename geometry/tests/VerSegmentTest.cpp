// Vertical segments: straights, arcs and rounded polygon vertices against closed forms; validation
// messages; listing and command lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/VerSegment.h"

namespace {

// Returns the text collected by the validations run so far, so a segment that was never validated
// or never failed should give an empty string.
std::string Message(const CVerSegment& v)
{
    std::string m;
    v.GetValidateMessage(&m);
    return m;
}

TEST(VerSegmentStraight, HeightAndGradient)
{
    // The arguments run number, owner, type, start station, start height, end station, end height,
    // radius. The gradient is (12 - 10) / (100 - 0) = 0.02, so station 50 lies at 10 + 0.02 * 50 =
    // 11.
    CVerSegment v(1, nullptr, 1, 0, 10, 100, 12, 0);
    ASSERT_EQ(v.CalculateAndValidate(), 1);
    EXPECT_DOUBLE_EQ(v.GetK1(), 0.02);
    EXPECT_DOUBLE_EQ(v.CalcZCoordByStation(50), 11);
    EXPECT_DOUBLE_EQ(v.CalcZDirVector(50), 0.02);
    // The straight would still be at about 10 here, so the 0 means that the station is not
    // answered, not that the height is zero.
    EXPECT_EQ(v.CalcZCoordByStation(-0.00005), 0);  // just before the start
}

TEST(VerSegmentStraight, ZeroLengthMessageGrowsWithEveryValidation)
{
    // Both stations are 5 while the heights differ: length is measured along the station, so a
    // vertical step counts as zero length.
    CVerSegment v(1, nullptr, 1, 5, 10, 5, 12, 0);
    EXPECT_EQ(v.CalculateAndValidate(), 0);
    EXPECT_EQ(v.CalculateAndValidate(), 0);
    EXPECT_EQ(Message(v), "Error: Zero segment length.\r\nError: Zero segment length.\r\n");
    CVerSegment tiny(1, nullptr, 1, 5, 10, 5.00005, 12, 0);
    tiny.CalculateAndValidate();
    EXPECT_EQ(tiny.CalcZCoordByStation(5.00001), 0);  // shorter than 0.0001: no height
}

TEST(VerSegmentStraight, SetTypeStraightDropsTheRadius)
{
    CVerSegment v(1, nullptr, 2, 0, 0, 100, 0, 500);
    EXPECT_EQ(v.GetRadius(), 500);
    v.SetType(1);
    EXPECT_EQ(v.GetRadius(), 0);
    // The constructor must apply the same rule as SetType: a radius passed with type 1 is not
    // kept.
    CVerSegment s(1, nullptr, 1, 0, 0, 100, 0, 500);
    EXPECT_EQ(s.GetRadius(), 0);
}

TEST(VerSegmentArc, SagAndCrestAgainstClosedForm)
{
    // A positive radius is a sag. With a half chord of 50 the mid point lies 1000 - sqrt(1000² -
    // 50²) = 1.25078 below the chord, and the negative radius mirrors it.
    struct Row { double r, z50; } rows[] = {{1000, -1.2507822280909977}, {-1000, 1.2507822280909977}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.r);
        CVerSegment v(1, nullptr, 2, 0, 0, 100, 0, row.r);
        ASSERT_EQ(v.CalculateAndValidate(), 1);
        // For an arc this is the sine of the end slope, 50 / 1000 = 0.05, with the sign of the
        // slope. The gradient itself would be 0.05006, which the tolerance tells apart.
        EXPECT_NEAR(v.GetK1(), row.r > 0 ? -0.05 : 0.05, 1e-15);
        EXPECT_NEAR(v.GetK2(), row.r > 0 ? 0.05 : -0.05, 1e-15);
        EXPECT_NEAR(v.CalcZCoordByStation(50), row.z50, 1e-12);
        EXPECT_NEAR(v.CalcZCoordByStation(0), 0, 1e-12);
        EXPECT_NEAR(v.CalcZCoordByStation(100), 0, 1e-12);
        // The gradient is the derivative of the height: on a circle centred at station 50,
        // dz/ds = x / sqrt(R^2 - x^2) for a sag (negated for a crest).
        for (double s : {0.0, 20.0, 50.0, 90.0}) {
            double x = s - 50, sign = row.r > 0 ? 1 : -1;
            EXPECT_NEAR(v.CalcZDirVector(s), sign * x / std::sqrt(1000.0 * 1000.0 - x * x), 1e-12) << s;
            double h = 1e-5;
            // At the start the difference is one-sided, because a station before the segment has
            // no height to subtract. Its error, about h / (2R) = 5e-9, stays far below the
            // tolerance of 1e-6.
            double numeric = (v.CalcZCoordByStation(s + h) - v.CalcZCoordByStation(s == 0 ? s : s - h)) /
                             (s == 0 ? h : 2 * h);
            EXPECT_NEAR(v.CalcZDirVector(s), numeric, 1e-6) << s;
        }
    }
}

TEST(VerSegmentArc, EndOutOfReachFails)
{
    // The chord is 100 long but a circle of radius 40 spans at most 80, so no arc joins the ends.
    CVerSegment v(1, nullptr, 2, 0, 0, 100, 0, 40);
    EXPECT_EQ(v.CalculateAndValidate(), 0);
    EXPECT_EQ(Message(v), "Error: Zero segment length or end point not within range of 2*radius.\r\n");
    EXPECT_EQ(v.GetK1(), 0);
}

// Circle of radius r tangent to the two lines through the vertex (sv, zv) with gradients g1 and g2:
// the vertical curve as an engineer computes it.
struct VertexCircle {
    // Centre (station, height) and a positive radius; which half of the circle is the curve is
    // told by crest, not by the sign of r.
    double sc, zc, r;
    bool crest;
    double Z(double s) const
    {
        // Real only within r of the centre; further out the root is NaN.
        double root = std::sqrt(r * r - (s - sc) * (s - sc));
        return crest ? zc + root : zc - root;
    }
};

// With the vertex as origin, the centre (u, w) lies at distance r from both lines, so w = g1 u - k
// q1 = g2 u - k q2, which gives u. Equal gradients would divide by zero, so the vertex must have a
// real break. For gradients 0.02 and -0.02 with r 1000, u is 0 and w is -1000.2.
VertexCircle Circle(double sv, double zv, double g1, double g2, double r)
{
    bool crest = g1 > g2;
    double k = crest ? r : -r;
    double q1 = std::sqrt(1 + g1 * g1), q2 = std::sqrt(1 + g2 * g2);
    double u = k * (q1 - q2) / (g1 - g2);
    double w = g1 * u - k * q1;
    return {sv + u, zv + w, r, crest};
}

// Height along a polygon as the owning line evaluates it: the last leg answering the station.
double PolygonZ(const std::vector<CVerSegment>& legs, double s, int* found)
{
    // Overwritten by each later match, so where two legs both answer a shared station the later
    // one counts.
    const CVerSegment* hit = nullptr;
    for (const auto& l : legs)
        if (l.IsStationOnSegment(s))
            hit = &l;
    *found = hit ? 1 : 0;
    // The 0.0 for no leg is also a possible height, so callers need found to tell the two apart.
    return hit ? hit->CalcZCoordByStation(s) : 0.0;
}

// radius[i] belongs to the end of leg i, that is to the vertex st[i + 1]. The list therefore has
// one entry per leg, and the last is 0 because no vertex follows it.
std::vector<CVerSegment> Polygon(const std::vector<double>& st, const std::vector<double>& z,
                                 const std::vector<double>& radius)
{
    std::vector<CVerSegment> legs;
    for (size_t i = 0; i + 1 < st.size(); ++i)
        legs.emplace_back(static_cast<int>(i + 1), nullptr, 5, st[i], z[i], st[i + 1], z[i + 1], radius[i]);
    // A pass of its own, so that both neighbours are already calculated when the tangent points
    // are found. The vector no longer grows either, which keeps the neighbour pointers valid
    // during the calls.
    for (auto& l : legs)
        l.CalculateAndValidate();
    for (size_t i = 0; i < legs.size(); ++i)
        legs[i].CalculateTangentPoints(i > 0 ? &legs[i - 1] : nullptr, i + 1 < legs.size() ? &legs[i + 1] : nullptr);
    return legs;
}

TEST(VerSegmentPolygon, TangentPointsOfTheWorkedCrest)
{
    std::vector<CVerSegment> legs = Polygon({0, 100, 200}, {0, 2, 0}, {1000, 0});
    const CVerSegment& a = legs[0];
    const CVerSegment& b = legs[1];
    // The tangent point lies r sin(atan 0.02) = 19.996 before the vertex at 100, at height 2 -
    // 0.02 * 19.996 = 1.60008.
    EXPECT_NEAR(a.GetExitTangentStation(), 80.0039988, 1e-6);
    EXPECT_NEAR(a.GetExitTangentZ(), 1.60008, 1e-5);
    EXPECT_NEAR(b.GetEntryTangentStation(), 119.9960012, 1e-6);
    EXPECT_NEAR(b.GetEntryTangentZ(), 1.60008, 1e-5);
    // Even for this symmetric crest the mid point is 4 mm past the vertex. Both legs must hold the
    // same station, or the curve would have a gap or an overlap there.
    EXPECT_NEAR(a.GetExitMidStation(), 100.0039988, 1e-6);
    EXPECT_NEAR(b.GetEntryMidStation(), 100.0039988, 1e-6);
    EXPECT_NEAR(a.GetExitMidZ(), 1.8000600, 1e-6);
    // The radius was entered as 1000; the legs store it negative for a crest, the same sign
    // convention as for arcs.
    EXPECT_DOUBLE_EQ(b.GetEntryRadius(), -1000);
    EXPECT_DOUBLE_EQ(a.GetExitRadius(), -1000);
}

// The whole vertical curve, on both sides of the vertex and of the mid point, lies on the one
// circle that touches both legs; between the vertex and the mid-point station in particular.
TEST(VerSegmentPolygon, VertexCurvesFollowTheirCircleOnBothSides)
{
    struct Case {
        std::vector<double> st, z, radius;
    } cases[] = {
        {{0, 100, 200}, {0, 2, 0}, {1000, 0}},                          // symmetric crest
        {{0, 150, 330, 500}, {10, 14.5, 12.7, 19.5}, {3000, 2000, 0}},  // crest then sag, unequal legs
        {{0, 300, 500}, {50, 20, 44}, {1000, 0}},                       // deep sag, 22 % grade change
    };
    for (const Case& c : cases) {
        std::vector<CVerSegment> legs = Polygon(c.st, c.z, c.radius);
        // Inner vertices only: leg v - 1 ends at vertex v and leg v starts there. The curves need
        // about r |g1 - g2| / 2 on each side, for the second case 60 and 50 m of the 180 m middle
        // leg, so they do not meet.
        for (size_t v = 1; v + 1 < c.st.size(); ++v) {
            SCOPED_TRACE(testing::Message() << "vertex at " << c.st[v]);
            double g1 = (c.z[v] - c.z[v - 1]) / (c.st[v] - c.st[v - 1]);
            double g2 = (c.z[v + 1] - c.z[v]) / (c.st[v + 1] - c.st[v]);
            VertexCircle circle = Circle(c.st[v], c.z[v], g1, g2, c.radius[v - 1]);
            double t1 = legs[v - 1].GetExitTangentStation(), t2 = legs[v].GetEntryTangentStation();
            double mid = legs[v].GetEntryMidStation();
            std::vector<double> stations;
            // Runs from 1 to 39 fortieths, so the samples stay strictly between the tangent
            // points.
            for (int i = 1; i < 40; ++i)
                stations.push_back(t1 + (t2 - t1) * i / 40);
            stations.push_back(c.st[v]);
            stations.push_back((c.st[v] + mid) / 2);  // between the vertex and the mid point
            stations.push_back(mid);
            for (double s : stations) {
                int found = 0;
                double z = PolygonZ(legs, s, &found);
                ASSERT_EQ(found, 1) << s;
                EXPECT_NEAR(z, circle.Z(s), 1e-9) << s;
            }
            // Outside the tangent points the legs are straight.
            int found = 0;
            // found is not checked here, but a missing leg would return 0 and fail against the
            // expected height.
            EXPECT_NEAR(PolygonZ(legs, t1 - 1, &found), c.z[v] + g1 * (t1 - 1 - c.st[v]), 1e-9);
            EXPECT_NEAR(PolygonZ(legs, t2 + 1, &found), c.z[v] + g2 * (t2 + 1 - c.st[v]), 1e-9);
        }
    }
}

TEST(VerSegmentPolygon, GradientIsTheDerivativeOfTheHeight)
{
    std::vector<CVerSegment> legs = Polygon({0, 150, 330, 500}, {10, 14.5, 12.7, 19.5}, {3000, 2000, 0});
    for (double s = 5; s < 495; s += 3.7) {
        const CVerSegment* hit = nullptr;
        for (const auto& l : legs)
            if (l.IsStationOnSegment(s))
                hit = &l;
        ASSERT_NE(hit, nullptr) << s;
        double h = 1e-4;
        // Both heights come from the leg that answers s, so a change of leg between s - h and s +
        // h cannot enter the difference.
        double numeric = (hit->CalcZCoordByStation(s + h) - hit->CalcZCoordByStation(s - h)) / (2 * h);
        EXPECT_NEAR(hit->CalcZDirVector(s), numeric, 1e-7) << s;
    }
}

TEST(VerSegmentText, ListingAndCommandLine)
{
    CVerSegment v(4, nullptr, 2, 10, 1.5, 110, -2.25, -1500);
    v.SetRefLineNo(3);
    std::string out;
    EXPECT_EQ(v.ListVerSegData(&out, 1), 1);
    EXPECT_EQ(out, "  No. Type   Start-St.     Start-Z     End-St.       End-Z           R\r\n"
                   "    4    2      10.000       1.500     110.000      -2.250   -1500.000\r\n");
    // The flag 0 leaves out the heading, and the text replaces what out held from the call before.
    EXPECT_EQ(v.ListVerSegData(&out, 0), 1);
    EXPECT_EQ(out, "    4    2      10.000       1.500     110.000      -2.250   -1500.000\r\n");
    EXPECT_EQ(v.ConvertToASCII(&out, 0), 1);
    // The segment number comes before the line number. The radius fills its nine characters
    // completely, so no blank parts it from the end height.
    EXPECT_EQ(out, "RFLVERT      4     3     2     10.000    1.500  110.000   -2.250-1500.000\r\n");
}

TEST(VerSegmentCopy, CopyKeepsDataButNotTheMessage)
{
    // A zero length makes the validation leave a message, without which the empty text of the copy
    // would prove nothing.
    CVerSegment v(1, nullptr, 1, 5, 10, 5, 12, 0);
    v.CalculateAndValidate();
    CVerSegment c(v);
    EXPECT_EQ(Message(c), "");
    EXPECT_EQ(c.GetStartStation(), 5);
    EXPECT_EQ(c.GetEndZ(), 12);
}

}  // namespace
