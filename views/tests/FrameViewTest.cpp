// The frame's view transform, its drawing attributes and the arrow primitive of the frame view.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/Frame.h"
#include "platform/DrawRecordDC.h"
#include "model/FrameDrawAtt.h"

using namespace vx;

namespace {

void ExpectMatrix(CFrame& f, const double expected[3][3])
{
    double m[3][3];
    f.GetFrameDrawAtt()->GetRotationMatrix(m);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(m[i][j], expected[i][j], 1e-12) << i << "," << j;
}

}  // namespace

TEST(FrameView, RotationMatrixFromAngles)
{
    struct Row {
        double angles[3];
        double m[3][3];
    };
    const Row rows[] = {
        {{0, 0, 0}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {{0, 0, 90}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}},
        {{90, 0, 0}, {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.angles[0] + r.angles[2]);
        CFrame f(nullptr, nullptr);
        f.GetFrameDrawAtt()->SetRotation(r.angles);
        f.MakeRotationMatrix(nullptr);
        ExpectMatrix(f, r.m);
    }
    // Angles taken from other attributes land in the frame's own matrix, not in theirs.
    CFrame f(nullptr, nullptr);
    CFrameDrawAtt other;
    const double a[3] = {0, 0, 90};
    other.SetRotation(a);
    f.MakeRotationMatrix(&other);
    ExpectMatrix(f, rows[1].m);
    double m[3][3];
    other.GetRotationMatrix(m);
    EXPECT_EQ(m[0][0], 1.0);
}

TEST(FrameView, ViewCoordinatesCarryTheOriginAndTheMapModeScaling)
{
    CFrameDrawAtt att;
    att.SetGlobOrgX(10);
    att.SetGlobOrgY(20);
    att.SetGlobOrgZ(30);
    CFrame f(nullptr, &att);
    double p[3] = {11, 22, 33};
    f.CalcRotViewCoord(p);
    EXPECT_DOUBLE_EQ(p[0], 10000.0 * (2 + 10));
    EXPECT_DOUBLE_EQ(p[1], 10000.0 * (3 + 20));
    EXPECT_DOUBLE_EQ(p[2], 10000.0 * (1 + 30));
    f.GetFrameDrawAtt()->SetMapMode(3);
    double q[3] = {10, 21, 30};
    f.CalcRotViewCoord(q);
    EXPECT_DOUBLE_EQ(q[0], 100000.0 * 11);
    const double y1[3] = {0, 0, 0}, y2[3] = {0, 5, 0};
    EXPECT_NEAR(f.CalcViewDirection(y1, y2), 0.0, 1e-12);
    EXPECT_NEAR(std::fabs(f.CalcViewDirection(y2, y1)), 3.14159265358979, 1e-12);
    // The frame's attributes are a copy: changing them leaves the source alone.
    EXPECT_EQ(att.GetMapMode(), 2);
}

TEST(FrameView, AttributeTablesAndScales)
{
    CFrameDrawAtt a;
    EXPECT_EQ(a.GetMapModeScaling(0), 10000);
    EXPECT_EQ(a.GetMapModeScaling(3), 100000);
    a.SetMapMode(3);
    EXPECT_EQ(a.GetMapModeScaling(0), 100000);
    EXPECT_EQ(a.GetMapModeScaling(2), 10000);
    // Load types 3, 4, 8 and 13 share one extreme; unknown types read -1 and are ignored.
    a.SetMaxLoad(13, 7.5);
    EXPECT_EQ(a.GetMaxLoad(3), 7.5);
    EXPECT_EQ(a.GetMaxLoad(1), -1.0);
    a.SetMaxLoad(50, 9.0);
    EXPECT_EQ(a.GetMaxLoad(50), -1.0);
    a.SetMaxMass(5, 2.0);
    EXPECT_EQ(a.GetMaxMass(5), 2.0);
    EXPECT_EQ(a.GetMaxMass(2), -1.0);
    EXPECT_EQ(a.GetSecForTypeAtIndex(3), 1);
    EXPECT_EQ(a.GetSecForTypeAtIndex(12), 0);
    // Scrolls multiply the sum by the size factor.
    a.SetDrawExt(100.0);
    a.SetHorSizeFac(2.0);
    a.SetHorScroll(0.5, 1);
    a.SetHorScroll(0.5, 1);
    EXPECT_DOUBLE_EQ(a.GetHorScroll(), (100.0 * 0.5 + 100.0) * 2.0);
    const int rect[4] = {0, 0, 100, 50}, window[4] = {0, 0, 300, 100};
    a.SetRect(rect);
    a.CalcSizeFactors(window);
    EXPECT_DOUBLE_EQ(a.GetHorSizeFac(), 3.0);
    EXPECT_DOUBLE_EQ(a.GetVertSizeFac(), 2.0);
    EXPECT_DOUBLE_EQ(a.GetZoomSizeFac(), 2.0);
}

TEST(FrameView, ArrowHeadFollowsTheDrawingExtentAndIsCappedByTheLength)
{
    // Extent 1800, ratio 1, map mode 2, zoom off, scaling 2: hl = 1800 / (10000 180) / 2 = 0.0005 m;
    // an arrow of 0.001 m caps it at a quarter, 0.00025 m. The head base lies 2 hl from the tip.
    CFrame f(nullptr, nullptr);
    f.SetRatio(1.0);
    f.SetDrawExt(1800.0);
    f.SetScaling(2.0);
    f.GetFrameDrawAtt()->SetZoomLoad(0);
    CRecordDC dc;
    double tip[3] = {0, 0, 0}, tail[3] = {0, 0.001, 0};
    f.DrawArrow(&dc, nullptr, 1, tip, tail);
    const auto heads = dc.OfKind(DrawPrimitive::Polygon);
    ASSERT_EQ(heads.size(), 4u);
    // One metre is 10000 units times ratio and scaling: 2 hl = 0.0005 m = 10 units.
    for (const DrawPrimitive* h : heads) {
        EXPECT_EQ(h->points[2], CPoint(0, 0));
        EXPECT_NEAR(h->points[0].x, 10, 1);
    }
    // The caller's points come back as view points.
    EXPECT_DOUBLE_EQ(tail[0], 20.0);
    EXPECT_DOUBLE_EQ(tip[0], 0.0);
    ASSERT_EQ(dc.OfKind(DrawPrimitive::Line).size(), 1u);
}

TEST(FrameView, ArrowTypes)
{
    CFrame f(nullptr, nullptr);
    f.SetRatio(0.01);
    f.SetDrawExt(1200.0);
    struct Row {
        int type;
        size_t polygons, lines, ellipses;
    };
    const Row rows[] = {
        {1, 4, 1, 0}, {2, 4, 3, 0}, {3, 8, 1, 0}, {4, 4, 1, 0}, {5, 4, 0, 0},
        {6, 0, 0, 0}, {13, 8, 1, 1}, {16, 0, 0, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        CRecordDC dc;
        double tip[3] = {0, 0, 0}, tail[3] = {0, 0, 2};
        f.DrawArrow(&dc, nullptr, r.type, tip, tail);
        EXPECT_EQ(dc.OfKind(DrawPrimitive::Polygon).size(), r.polygons);
        EXPECT_EQ(dc.OfKind(DrawPrimitive::Line).size(), r.lines);
        const auto dots = dc.OfKind(DrawPrimitive::Ellipse);
        ASSERT_EQ(dots.size(), r.ellipses);
        if (!dots.empty()) {
            EXPECT_EQ(dots[0]->brush.color, RGB(0, 0, 0)); // filled black at the tail (0, 200)
            EXPECT_NEAR((dots[0]->points[0].y + dots[0]->points[1].y) / 2.0, 200, 1);
            EXPECT_EQ(dc.GetCurrentBrush().color, RGB(255, 255, 255)); // brush put back
        }
        if (r.type == 4) {
            for (const DrawPrimitive* h : dc.OfKind(DrawPrimitive::Polygon))
                for (const CPoint& p : h->points) EXPECT_EQ(p, CPoint(0, 0)); // head collapsed to the tip
        }
    }
    // Too short: nothing, and the points stay as they were.
    CRecordDC dc;
    double tip[3] = {1, 2, 3}, tail[3] = {1, 2, 3.000001};
    f.DrawArrow(&dc, nullptr, 1, tip, tail);
    EXPECT_TRUE(dc.Primitives().empty());
    EXPECT_EQ(tip[2], 3.0);
}

TEST(FrameView, TenColoursInOrder)
{
    COLORREF c[10];
    CFrame::CreateTenColors(c);
    EXPECT_EQ(c[0], RGB(240, 45, 240));
    EXPECT_EQ(c[4], RGB(45, 80, 10));
    EXPECT_EQ(c[9], RGB(185, 210, 37));
}
