// The frame placed in its drawing rectangle: the global origin, the view extent, the fit with and
// without a legend, zoom windows, the width a legend takes and the axis triad.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/Frame.h"
#include "model/FrameDrawAtt.h"
#include "platform/DrawRecordDC.h"

using namespace vx;

namespace {

// Nodes (0, 0, 0), (0, 20, 0) and (0, 20, 5), seen with all angles 0 in map mode 2.
class FrameFit : public ::testing::Test {
protected:
    // The frame gets no structure, so its node list is filled by hand. gtest builds a new fixture
    // for each test, so zoom and legend settings made in one test do not reach the next.
    FrameFit() : frame(nullptr, nullptr) {
        const double xyz[3][3] = {{0, 0, 0}, {0, 20, 0}, {0, 20, 5}};
        for (int n = 0; n < 3; ++n)
            frame.GetNodeList()->push_back(std::make_unique<CNode>(n + 1, xyz[n][0], xyz[n][1], xyz[n][2]));
        frame.UpdatePointers();
    }
    // The order matters: view coordinates need the origin and the rotation matrix, and the fit
    // needs the extent of the view coordinates. The null attribute arguments make the frame use
    // its own attributes, the ones att() reads. Calling this twice does not start afresh, since a
    // zoom builds on the scaling already stored.
    void Place(int legendWidth, int zoom = 0, CRect* zoomRect = nullptr) {
        frame.CalcGlobOrigo();
        frame.MakeRotationMatrix(nullptr);
        frame.CalcViewCoord(nullptr);
        frame.CalcDrawingParam(nullptr, &rect, zoom, zoomRect, legendWidth);
    }
    // The switch alone is not enough: for plot type 2, FlagsByPlotTypeAndStyle gets 0 from
    // LegendsToPlot until a combination is listed.
    void ShowDisplacementLegend() {
        att().SetOrderedPlotType(1);
        att().SetDisplSpec(1);
        att().SetShowDispl(1);
        att().AddLCombResToPlot(1);
    }
    CFrameDrawAtt& att() { return *frame.GetFrameDrawAtt(); }

    CFrame frame;
    // Left, top, right, bottom, with y growing upwards: 2000 wide, 1400 high, centre at (1000,
    // 700).
    CRect rect{0, 1400, 2000, 0};
};

TEST_F(FrameFit, OriginViewCoordinatesAndTheFitWithoutLegend) {
    Place(570);  // no legend shown: the width does not count
    EXPECT_DOUBLE_EQ(att().GetGlobOrgX(), 0.0);
    // The origin is the middle of the extent, not the mean of the nodes, which would give Y 13.33
    // and Z 1.67.
    EXPECT_DOUBLE_EQ(att().GetGlobOrgY(), 10.0);
    EXPECT_DOUBLE_EQ(att().GetGlobOrgZ(), 2.5);
    // One metre is 10000 view units. Node 1 lies 10 m before the origin in Y, giving x -100000,
    // and 2.5 m below it in Z, giving y 100000 - 25000 = 75000.
    const double view[3][3] = {{-100000, 75000, 25000}, {100000, 75000, 25000}, {100000, 125000, 25000}};
    for (int n = 0; n < 3; ++n) {
        const CNode& node = *frame.GetNodePtr(n + 1);
        EXPECT_NEAR(node.GetViewX(), view[n][0], 1e-6) << n;
        EXPECT_NEAR(node.GetViewY(), view[n][1], 1e-6) << n;
        EXPECT_NEAR(node.GetViewZ(), view[n][2], 1e-6) << n;
    }
    double w, h, cx, cy;
    frame.CalcDrawCoord(&w, &h, &cx, &cy);
    EXPECT_DOUBLE_EQ(w, 200000.0);
    EXPECT_DOUBLE_EQ(h, 50000.0);
    EXPECT_DOUBLE_EQ(cx, 0.0);
    // Midway between the lowest and highest view y, 75000 and 125000.
    EXPECT_DOUBLE_EQ(cy, 100000.0);
    // The width governs: 2000 / 1.25 = 1600 units for an extent of 200000 gives 0.008, while the
    // height would allow 1400 / 1.25 / 50000 = 0.0224.
    EXPECT_DOUBLE_EQ(att().GetRatio(), 0.008);
    EXPECT_DOUBLE_EQ(att().GetDrawExt(), 1600.0);
    // The drawn centre less the rectangle's centre: 0 * 0.008 - 1000 in x, and 100000 * 0.008 -
    // 700 = 100 in y.
    EXPECT_DOUBLE_EQ(att().GetAdjustOrX(), -1000.0);
    EXPECT_DOUBLE_EQ(att().GetAdjustOrY(), 100.0);
    // Node 1 drawn at its view coordinates times ratio and scaling.
    const CNode& first = *frame.GetNodePtr(1);
    // Subtracting the adjustments gives the device point: -800 + 1000 = 200 and 600 - 100 = 500.
    EXPECT_DOUBLE_EQ(first.GetViewX() * att().GetRatio() * att().GetScaling(), -800.0);
    EXPECT_DOUBLE_EQ(first.GetViewY() * att().GetRatio() * att().GetScaling(), 600.0);
}

TEST_F(FrameFit, ALegendMovesTheCentreAndReservesItsFixedWidth) {
    ShowDisplacementLegend();
    CRecordDC screen;
    const int width = CFrame::CalcLegendWidth(&screen, &att(), &rect);
    EXPECT_EQ(width, 570);
    Place(width);
    // The legend leaves 2000 - 570 = 1430 units, and the divisor is 1.3 here instead of 1.25: 1430
    // / 1.3 = 1100, over 200000.
    EXPECT_DOUBLE_EQ(att().GetRatio(), 0.0055);
    EXPECT_DOUBLE_EQ(att().GetDrawExt(), 1100.0);
    // Half of the remaining 1430, so the frame is centred at x 715, clear of the legend on the
    // right.
    EXPECT_DOUBLE_EQ(att().GetAdjustOrX(), -715.0);
    EXPECT_NEAR(att().GetAdjustOrY(), -150.0, 1e-9);
}

TEST_F(FrameFit, ZoomWindowsCompoundAndAnEmptyOneIsIgnored) {
    CRect zoom{500, 1100, 1300, 500};
    Place(0, 1, &zoom);
    // The window is 800 x 600. Its height governs: 1400 / 1.25 / 600 = 1.8667, less than the 2000
    // / 1.25 / 800 = 2 its width would allow.
    EXPECT_NEAR(att().GetScaling(), 1.866667, 1e-6);
    // The window's centre (900, 800) lies 100 left of and 100 above the rectangle's centre; both
    // offsets are multiplied by the new scaling.
    EXPECT_NEAR(att().GetZoomOrgX(), 186.667, 1e-3);
    EXPECT_NEAR(att().GetZoomOrgY(), -186.667, 1e-3);
    // -1000 - 186.667. The point formerly drawn at x 900 was -100 before the adjustment; it is now
    // -186.667 + 1186.667 = 1000, the middle of the rectangle.
    EXPECT_NEAR(att().GetAdjustOrX(), -1186.667, 1e-3);
    EXPECT_NEAR(att().GetAdjustOrY(), 980.0, 1e-9);
    // A second window of the same size multiplies the scaling again.
    const double once = att().GetScaling();
    Place(0, 1, &zoom);
    EXPECT_NEAR(att().GetScaling(), once * once, 1e-9);

    // The first window has no width and the second no height, so each would put a zero divisor
    // into the scaling. The stored zoom must stay exactly as it was, hence EXPECT_EQ.
    for (CRect empty : {CRect{500, 1100, 500, 500}, CRect{500, 800, 1300, 800}}) {
        const double s = att().GetScaling(), zx = att().GetZoomOrgX(), zy = att().GetZoomOrgY();
        Place(0, 1, &empty);
        EXPECT_EQ(att().GetScaling(), s);
        EXPECT_EQ(att().GetZoomOrgX(), zx);
        EXPECT_EQ(att().GetZoomOrgY(), zy);
        EXPECT_TRUE(std::isfinite(att().GetAdjustOrX()));
    }
}

TEST(FrameFitExtent, OneNodeMeasuresOneAndNothingGivesTheOrigin) {
    CFrame one(nullptr, nullptr);
    one.GetNodeList()->push_back(std::make_unique<CNode>(1, 3.0, 4.0, 5.0));
    one.CalcGlobOrigo();
    EXPECT_EQ(one.GetFrameDrawAtt()->GetGlobOrgY(), 4.0);
    one.MakeRotationMatrix(nullptr);
    one.CalcViewCoord(nullptr);
    double w, h, cx, cy;
    one.CalcDrawCoord(&w, &h, &cx, &cy);
    // A single node has no extent; the measure of 1 keeps the ratio from being divided by zero.
    EXPECT_EQ(w, 1.0);
    EXPECT_EQ(h, 1.0);

    CFrame none(nullptr, nullptr);
    // A value other than 0 beforehand shows that an empty node list resets the origin rather than
    // leaving it alone.
    none.GetFrameDrawAtt()->SetGlobOrgX(7.0);
    none.CalcGlobOrigo();
    EXPECT_EQ(none.GetFrameDrawAtt()->GetGlobOrgX(), 0.0);
    EXPECT_EQ(none.GetFrameDrawAtt()->GetGlobOrgY(), 0.0);
    EXPECT_EQ(none.GetFrameDrawAtt()->GetGlobOrgZ(), 0.0);
    none.CalcDrawCoord(&w, &h, &cx, &cy);
    EXPECT_EQ(w, 1.0);
    EXPECT_EQ(h, 1.0);
    EXPECT_EQ(cx, 0.0);
}

TEST(FrameLegendWidth, ScreenPrinterAndMapModeThree) {
    struct Row {
        DeviceKind kind;
        int width, mapMode, legend;
    };
    // The results follow 0.32 times the width up to a limit: 3000 gives 960, cut to 570 on the
    // screen and 500 on the printer in map mode 2. The printer in map mode 3 keeps 960, and 30000
    // gives 9600, cut to 5000.
    const Row rows[] = {
        {DeviceKind::Screen, 1000, 2, 320}, {DeviceKind::Printer, 1000, 2, 320}, {DeviceKind::Printer, 3000, 2, 500},
        {DeviceKind::Screen, 3000, 2, 570}, {DeviceKind::Printer, 3000, 3, 960}, {DeviceKind::Printer, 30000, 3, 5000},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.width * 10 + r.mapMode);
        CRecordDC dc(r.kind);
        CFrameDrawAtt att;
        att.SetMapMode(r.mapMode);
        const CRect rect{0, 2000, r.width, 0};
        EXPECT_EQ(CFrame::CalcLegendWidth(&dc, &att, &rect), r.legend);
    }
}

TEST(FrameLegends, FlagsByPlotTypeAndStyle) {
    CFrame frame(nullptr, nullptr);
    CFrameDrawAtt& a = *frame.GetFrameDrawAtt();
    int flags[10];
    // Filled with a value no flag takes, so the zeros below prove that the call clears all ten
    // entries.
    for (int& f : flags) f = 7;
    a.SetShowSecFor(0);
    a.SetShowDesRes(0);
    EXPECT_EQ(frame.LegendsToPlot(nullptr, flags), 0);
    for (int f : flags) EXPECT_EQ(f, 0);
    // Set on the frame's own attributes while the call passes null, so the result also shows that
    // null falls back to them.
    a.SetStyle(20);
    EXPECT_EQ(frame.LegendsToPlot(nullptr, flags), 1) << "the mixed legend shows by its switch";
    a.SetStyle(0);

    a.SetShowGeomSect(1);
    EXPECT_EQ(frame.LegendsToPlot(&a, flags), 1);
    EXPECT_EQ(flags[0], 1);
    a.SetShowGeomSect(0);

    a.SetOrderedPlotType(2);
    a.SetShowDispl(1);
    a.SetDisplSpec(2);
    EXPECT_EQ(frame.LegendsToPlot(&a, flags), 0) << "no combination listed";
    a.AddLCombResToPlot(3);
    EXPECT_EQ(frame.LegendsToPlot(&a, flags), 1);
    EXPECT_EQ(flags[1], 1);
    a.SetOrderedPlotType(3);  // traffic loads have section forces, not displacements
    a.SetShowSecFor(1);
    a.SetSecForValSpec(2);
    EXPECT_EQ(frame.LegendsToPlot(&a, flags), 1);
    // The displacement switch is still on from above, so the plot type alone clears this flag.
    EXPECT_EQ(flags[1], 0);
    EXPECT_EQ(flags[2], 1);
    a.SetOrderedPlotType(6);
    a.AddEigenModeToPlot(0, 1, 2.5);
    EXPECT_EQ(frame.LegendsToPlot(&a, flags), 1);
    EXPECT_EQ(flags[2], 0);
    EXPECT_EQ(flags[4], 1);
}

// ---------------------------------------------------------------------------------------------
// Axis triad

struct TriadAxis {
    std::string label;
    CPoint tip;
    COLORREF color;
};

// Each label is written at the tip of its axis, so the text primitives give the tips, in the order
// the axes were drawn.
std::vector<TriadAxis> Axes(const CRecordDC& dc) {
    std::vector<TriadAxis> axes;
    for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Text)) axes.push_back({p->text, p->points[0], p->textColor});
    return axes;
}

TEST(FrameTriad, SizeCornerLabelsAndDrawingOrder) {
    // All sizes come from 0.017 times the width, at most 32: the length is 3.5 times and the
    // corner 4 times that size. For 1500 this is 25.5, and the length of 89.25 and the font height
    // lose their fractions.
    struct Row {
        int width;
        int corner, length, font;
    };
    // 2000 wide: size 32 (the cap), L 112, corner 128; 1500 wide: 25.5, 89.25, 102, font 25.
    const Row rows[] = {{2000, 128, 112, 32}, {1500, 102, 89, 25}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.width);
        CFrame frame(nullptr, nullptr);
        frame.MakeRotationMatrix(nullptr);
        CRect rect{0, 1400, r.width, 0};
        CRecordDC dc;
        frame.DrawGlobCoordSyst(&dc, nullptr, &rect);
        const std::vector<TriadAxis> axes = Axes(dc);
        ASSERT_EQ(axes.size(), 3u);
        // Y and Z lie in the picture plane, Y first; X points at the viewer and is drawn last.
        EXPECT_EQ(axes[0].label, "Y");
        EXPECT_EQ(axes[0].tip, (CPoint{r.corner + r.length, r.corner}));
        EXPECT_EQ(axes[0].color, RGB(150, 0, 0));
        EXPECT_EQ(axes[1].label, "Z");
        EXPECT_EQ(axes[1].tip, (CPoint{r.corner, r.corner + r.length}));
        EXPECT_EQ(axes[2].label, "X");
        // Seen end on, X has no length in the picture, so its tip falls on the corner itself.
        EXPECT_EQ(axes[2].tip, (CPoint{r.corner, r.corner}));
        EXPECT_EQ(axes[2].color, RGB(0, 150, 0));
        for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Text)) {
            EXPECT_EQ(p->font.height, r.font);
            EXPECT_EQ(p->bkMode, TRANSPARENT);
        }
        // A line and four outlined triangles per axis, each in its axis colour.
        const auto lines = dc.OfKind(DrawPrimitive::Line);
        const auto triangles = dc.OfKind(DrawPrimitive::Polygon);
        ASSERT_EQ(lines.size(), 3u);
        ASSERT_EQ(triangles.size(), 12u);
        EXPECT_EQ(lines[0]->points[0], (CPoint{r.corner, r.corner}));
        EXPECT_EQ(lines[0]->pen.color, RGB(150, 0, 0));
        EXPECT_EQ(lines[1]->pen.color, RGB(0, 0, 150));
        EXPECT_EQ(triangles[0]->brush.style, BS_HOLLOW);
        // The third point of the arrowhead triangle is the axis tip, where the label stands too.
        EXPECT_EQ(triangles[0]->points[2], axes[0].tip);
    }
    // The triad is off: nothing drawn.
    CFrame off(nullptr, nullptr);
    off.GetFrameDrawAtt()->SetShowGlobAxis(0);
    CRect rect{0, 1400, 2000, 0};
    CRecordDC dc;
    off.DrawGlobCoordSyst(&dc, nullptr, &rect);
    EXPECT_TRUE(dc.Primitives().empty());
}

}  // namespace
