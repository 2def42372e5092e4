// Road profiles: road points generated from the side values, values read back from points,
// interpolation along the line, placement in space.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/RoadProfile.h"

namespace {

// Feeds arrays of 20 side values into road profiles and checks the numbered points generated from
// them, the way back from points to values, interpolation between two profiles and the placement
// in space. Pt is a plain copy of a point's number and coordinates, so that a whole profile can be
// compared with a table. Numbers are negative on the left and positive on the right, with 0 on the
// line. Setting the side values comes first; the tests then call GenerateRoadPoints before they
// read or place points.
struct Pt {
    double no, x, y;
};

std::vector<Pt> Points(const CRoadProfile& r)
{
    std::vector<Pt> out;
    for (const auto& p : *r.GetProfilePoly()->GetSectPointList())
        out.push_back({p->GetNo(), p->GetX(), p->GetY()});
    return out;
}

// The order of the list is checked along with the values. The size comes first, because ASSERT_EQ
// leaves this helper on a mismatch and the loop could otherwise read past the end.
void ExpectPoints(const CRoadProfile& r, const std::vector<Pt>& expected)
{
    std::vector<Pt> got = Points(r);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(expected[i].no);
        EXPECT_NEAR(got[i].no, expected[i].no, 1e-9);
        EXPECT_NEAR(got[i].x, expected[i].x, 1e-12);
        EXPECT_NEAR(got[i].y, expected[i].y, 1e-12);
    }
}

TEST(RoadProfile, AllZeroValuesGiveTheFivePointsOfTheLine)
{
    CRoadProfile r(1, 10);
    EXPECT_EQ(r.GenerateRoadPoints(), 1);
    ExpectPoints(r, {{-3.1, 0, 0}, {-2.1, 0, 0}, {0, 0, 0}, {2.1, 0, 0}, {3.1, 0, 0}});
    EXPECT_EQ(r.GetProfilePoly()->GetClosed(), 0);
    EXPECT_EQ(r.GetProfilePoly()->GetColor(), 9);
}

TEST(RoadProfile, RightSideWithCrossFalls)
{
    double right[20] = {1, 3.5, 0.02, 0.5, 0, 0, 0.04};
    CRoadProfile r(1, 10);
    r.SetProfRight(right);
    r.GenerateRoadPoints();
    // Offsets and heights add up outwards: 1 + 3.5 = 4.5 with -3.5 * 0.02 = -0.07, then 0.5 more
    // at the fall of 0.04, giving 5.0 and -0.09. The remaining values are zero, so 2.1 and 3.1
    // fall on the same spot.
    ExpectPoints(r, {{-3.1, 0, 0}, {-2.1, 0, 0}, {0, 0, 0}, {0.1, 1, 0}, {0.2, 4.5, -0.07}, {0.3, 5.0, -0.09},
                     {2.1, 5.0, -0.09}, {3.1, 5.0, -0.09}});
}

TEST(RoadProfile, LeftSideMirrorsAndRaisesWithItsCrossFalls)
{
    // Two lanes of 3.0 at 0.04 raise the height from 0.09 to 0.21 and 0.33. The step of 1.0 then
    // adds 0.5 to give 0.83, the next one of 0.2 drops 0.3 to 0.53, and the last 2 m at 0.1 end at
    // 0.73.
    double left[20] = {1, 3.5, 0.02, 0.5, 2, 3.0, 0.04, 1.0, 0.5, 0, 0, 0, 0, 0, 0, 0.2, -0.3, 2, 0.1};
    CRoadProfile r(1, 10);
    r.SetProfLeft(left);
    r.GenerateRoadPoints();
    // Heights rise by the cross-fall towards the left; offsets point to negative X.
    ExpectPoints(r, {{-3.2, -14.2, 0.73},
                     {-3.1, -12.2, 0.53},
                     {-2.1, -12.0, 0.83},
                     {-1.2, -11.0, 0.33},
                     {-1.1, -8.0, 0.21},
                     {-0.3, -5.0, 0.09},
                     {-0.2, -4.5, 0.07},
                     {-0.1, -1, 0},
                     {0, 0, 0},
                     {2.1, 0, 0},
                     {3.1, 0, 0}});
}

TEST(RoadProfile, LaneCountUsesItsWholePart)
{
    // A count of 2.7 gives two lanes: 1.2 lies at 2 * 3.25 = 6.5, with a height of -6.5 * 0.025 =
    // -0.1625.
    double right[20] = {0, 0, 0, 0, 2.7, 3.25, 0.025};
    CRoadProfile r(1, 0);
    r.SetProfRight(right);
    r.GenerateRoadPoints();
    EXPECT_NE(r.GetRoadPoint(1.1), nullptr);
    EXPECT_NE(r.GetRoadPoint(1.2), nullptr);
    EXPECT_EQ(r.GetRoadPoint(1.3), nullptr);
    EXPECT_EQ(r.GetRoadPoint(0.1), nullptr);  // no offset: 0.1 to 0.3 are left out
    EXPECT_NEAR(r.GetRoadPoint(1.2)->GetX(), 6.5, 1e-12);
    EXPECT_NEAR(r.GetRoadPoint(1.2)->GetY(), -0.1625, 1e-12);
}

TEST(RoadProfile, ValuesComeBackFromTheirPoints)
{
    double right[20] = {0.5, 2, 0.03, 0.25, 3, 3.5, 0.025, 1.5, 0.04, 0.3, 0.2, 0.4, -0.1, 0.5, 0.05, 1, -2, 2.5, 0.5, 0};
    double left[20] = {0.75, 1.5, 0.02, 0.5, 9, 3.0, 0.02, 1, 0.06, 0.2, 0.1, 0, 0, 0.6, -0.2, 0.8, 1, 0, 0, 0};
    CRoadProfile r(1, 0);
    r.SetProfRight(right);
    r.SetProfLeft(left);
    r.GenerateRoadPoints();
    // The list owns its points, so they are copied one by one and the second profile shares
    // nothing with the first.
    CSectPointList copies;
    for (const auto& p : *r.GetProfilePoly()->GetSectPointList())
        copies.push_back(std::make_unique<CSectPoint>(*p));
    CRoadProfile back(1, 0);
    EXPECT_EQ(back.CalcProfValuesFromRoadPoints(&copies), 1);
    double gr[20], gl[20];
    back.GetProfRight(gr);
    back.GetProfLeft(gl);
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(gr[i], right[i], 1e-12);
        EXPECT_NEAR(gl[i], left[i], 1e-12);
    }
    // Reading the values back also gives the second profile its own points, as many as the first
    // one has.
    EXPECT_EQ(Points(back).size(), Points(r).size());
}

TEST(RoadProfile, AddRoadPointKeepsNumberOrderInBothLists)
{
    double right[20] = {1, 3.5, 0.02, 0.5};
    CRoadProfile r(1, 0);
    r.SetProfRight(right);
    r.GenerateRoadPoints();
    // The number decides the place, not the position: 0.25 has to go between 0.2 and 0.3, in the
    // plain list and in the converted one alike, or the two would no longer match.
    r.AddRoadPoint(0.25, 4.75, -0.08);
    for (const CSectPointList* list :
         {r.GetProfilePoly()->GetSectPointList(), r.GetProfilePoly()->GetConvSectPointList()}) {
        size_t i = 0;
        while (i < list->size() && std::fabs((*list)[i]->GetNo() - 0.25) > 1e-9)
            ++i;
        ASSERT_LT(i, list->size());
        ASSERT_GT(i, 0u);
        EXPECT_NEAR((*list)[i - 1]->GetNo(), 0.2, 1e-9);
        EXPECT_NEAR((*list)[i + 1]->GetNo(), 0.3, 1e-9);
    }
}

TEST(RoadProfile, InterpolationBetweenTwoProfiles)
{
    double ra[20] = {1, 3}, rb[20] = {1, 4};
    CRoadProfile a(1, 0), b(1, 100);
    a.SetProfRight(ra);
    b.SetProfRight(rb);
    CRoadProfile out;
    EXPECT_EQ(out.CalcProfileAt(25, &a, &b), 1);
    double v[20];
    out.GetProfRight(v);
    EXPECT_DOUBLE_EQ(v[1], 3.25);
    EXPECT_DOUBLE_EQ(out.GetStationNo(), 25);
    // The points are generated from the interpolated values: 1 + 3.25 = 4.25.
    EXPECT_NEAR(out.GetRoadPoint(0.2)->GetX(), 4.25, 1e-12);
    // The copy keeps its own station 100 although 70 was asked for, unlike GetRoadProfileAt on the
    // line, which sets the requested one.
    EXPECT_EQ(out.CalcProfileAt(70, nullptr, &b), 1);  // only one: a copy, station included
    EXPECT_DOUBLE_EQ(out.GetStationNo(), 100);
}

TEST(RoadProfile, PlacedInSpaceAcrossTheLine)
{
    double right[20] = {2};
    CRoadProfile r(1, 0);
    r.SetProfRight(right);
    r.GenerateRoadPoints();
    // A line running in +X: reversed direction (-1, 0, 0), normal (0, -1, 0): right is -Y.
    double origin[3] = {100, 50, 7}, dir[3] = {-1, 0, 0}, normal[3] = {0, -1, 0};
    ASSERT_EQ(r.CalcGlobCoord(origin, dir, normal), 1);
    // Global coordinates are kept on the converted points (the ones drawn).
    const CSectPoint* p = nullptr;
    for (const auto& q : *r.GetProfilePoly()->GetConvSectPointList())
        if (std::fabs(q->GetNo() - 0.1) < 1e-9)
            p = q.get();
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(p->GetXg(), 100, 1e-12);
    // The point lies 2 to the right, and the normal turns that into -2 in Y: 50 - 2 = 48. X and Z
    // stay at the origin's values, since the point has no height.
    EXPECT_NEAR(p->GetYg(), 48, 1e-12);
    EXPECT_NEAR(p->GetZg(), 7, 1e-12);
    // This direction is neither of length 1 nor square to the normal, so the axes cannot form a
    // proper frame and the call returns 0.
    double skew[3] = {-1, 1, 0};
    EXPECT_EQ(r.CalcGlobCoord(origin, skew, normal), 0);
}

}  // namespace
