// The drawing of a work section into the recording device: the fit into the rectangle with its
// legend strip and zoom, the grey outline with its hollow joints and bows, point labels, dimension
// lines, marks, the coordinate symbol, the legend texts and the message boxes.
//
// The main fixture is a box 2400 x 1300 mm (webs 400 left and 350 right, slabs 250 top and 200
// bottom, a 19-point outline) made by command lines on a new project and drawn into the
// rectangle (0, 1000, 1500, 0), y up, scaling 1. On a screen the legend is trunc(0.32 * 1500) =
// 480 wide, so the section gets aw = 1020 * 0.8 = 816 units across for its 24000 view units and
// ah = 1000 * 0.72 = 720 up for 13000: Ratio = 816 / 24000 = 0.034, drawn extent 816. On a
// printer the legend is capped at 400: aw = 880, Ratio = 0.0366667. Positions below are worked out
// by hand from these figures and truncated toward zero.
#include <gtest/gtest.h>

#include <algorithm>

#include <unistd.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "geometry/KeySection.h"
#include "geometry/SectPoint.h"
#include "persistence/base/VexaBase.h"
#include "platform/DrawCairoDC.h"
#include "platform/DrawFont.h"
#include "platform/DrawRecordDC.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "section_design/WorkSection.h"
#include "tests/support/CommandFixture.h"
#include "tests/support/RoadModelBaseWriter.h"
#include "tests/support/TestPaths.h"
#include "views/DesignDrawAtt.h"

using namespace vx;

namespace {

class WorkSectionDrawCacheRelease : public ::testing::Environment {
public:
    void TearDown() override { ReleaseDrawingCaches(); }
};
::testing::Environment* const kCacheRelease = ::testing::AddGlobalTestEnvironment(new WorkSectionDrawCacheRelease);

const char* const kBox = "XSECT, 0, 1, 11, CONCR, 1, 1, 1, \"Box\"\r\n"
                         "DIM, 0, 1, 2400, 1300, 400, 350, 250, 200\r\n";
// The rectangle of the chart page's section: 300 x 500 of C30 with 2 bars of 20 mm at the bottom
// and 2 of 16 mm at the top (628.3 + 402.1 = 1030 mm2).
const char* const kChartSection = "MCONCR, 1, 30, 2400\r\n"
                                  "RETYP, 8, 1, 2, 1, 16\r\nRETYP, 9, 1, 2, 1, 20\r\n"
                                  "XSECT, 0, 2, 11, CONCR, 1, 1, 1, \"Beam\"\r\nDIM, 0, 2, 300, 500\r\n"
                                  "RE, 0, 2, 1, 2, 2\r\nRE, 0, 2, 2, 1, 2\r\n"
                                  "REAS, 0, 2, 1, 1, 1,, 9, 0\r\nREAS, 0, 2, 2, 1, 1,, 8, 0\r\n";

const CRect kRect(0, 1000, 1500, 0);

const DrawPrimitive* FindText(const CRecordDC& dc, const std::string& text) {
    for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Text))
        if (p->text == text) return p;
    return nullptr;
}

bool HasLine(const CRecordDC& dc, CPoint a, CPoint b) {
    for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Line))
        if ((p->points[0] == a && p->points[1] == b) || (p->points[0] == b && p->points[1] == a)) return true;
    return false;
}

class WorkSectionDraw : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        m_model->SetConcrCode(101);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
        ASSERT_EQ(Run("REFLINE, 0, 1\r\n"), 0) << m_messages;
    }
    // The work section of the key section at (line, station) after running `text`, brought up
    // to date as the design program does before drawing it.
    std::unique_ptr<CWorkSection> Work(const std::string& text, int line, double station) {
        if (!m_model->GetKeySectionPtr(line, station)) {
            EXPECT_EQ(Run(text), 0) << m_messages;
        }
        m_model->ReCalcAllKeySections(0);
        m_model->UpdatePointers();
        CKeySection* ks = m_model->GetKeySectionPtr(line, station);
        EXPECT_NE(ks, nullptr);
        if (!ks) return nullptr;
        auto work = std::make_unique<CWorkSection>(m_model.get(), *ks, nullptr);
        work->Update(0);
        return work;
    }
    std::unique_ptr<CWorkSection> Box() { return Work(kBox, 0, 1); }
    // A general section at station `station` of line 0 through the given points (number, x, y in mm).
    std::unique_ptr<CWorkSection> General(double station, const std::vector<std::array<double, 3>>& points) {
        std::string text = Format("XSECT, 0, %g, 13, CONCR, 1, 1, 1\r\n", station);
        for (const auto& p : points) text += Format("PT, 0, %g, %g, 1, %g, %g\r\n", station, p[0], p[1], p[2]);
        return Work(text, 0, station);
    }
    static void Draw(CWorkSection& work, CRecordDC& dc, CRect rect = kRect) {
        dc.SetMapMode(MM_LOMETRIC);
        work.DrawMe(&dc, &rect, 0, nullptr);
    }
};

// ---------------------------------------------------------------------------------------------
// Drawing parameters

TEST_F(WorkSectionDraw, DrawingParametersFitTheSectionBesideItsLegend) {
    struct Row {
        const char* name;
        DeviceKind kind;
        int dimLines, drawMap;
        bool zoom;
        CRect zoomRect;
        double ratio, extent, scaling, zoomOrgX, zoomOrgY, originX, originY;
    };
    const Row rows[] = {
        {"screen", DeviceKind::Screen, 1, 0, false, {}, 0.034, 816, 1, 0, 0, -510, -500},
        {"screen without dimension lines", DeviceKind::Screen, 0, 0, false, {}, 0.034, 816, 1, 0, 0, -510, -500},
        {"printer", DeviceKind::Printer, 1, 0, false, {}, 880.0 / 24000.0, 880, 1, 0, 0, -550, -500},
        // s = min(816 / 510, 800 / 500) = 1.6; zoom origin ((510 - 355) * 1.6, (500 - 650) * 1.6).
        {"zoom", DeviceKind::Screen, 0, 0, true, CRect(100, 900, 610, 400), 0.034, 816, 1.6, 248, -240, -758, -260},
        {"zero-width zoom", DeviceKind::Screen, 0, 0, true, CRect(100, 900, 100, 400), 0.034, 816, 1, 0, 0, -510, -500},
        // The map has no database to come from: the outline's extent serves, with no legend strip.
        {"map", DeviceKind::Screen, 1, 1, false, {}, 1200.0 / 24000.0, 1200, 1, 0, 0, -750, -500},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto work = Box();
        ASSERT_TRUE(work);
        CDesignDrawAtt* att = work->GetDrawAttPtr();
        att->SetShowDimLines(r.dimLines);
        work->SetDrawMap(r.drawMap);
        CRecordDC dc(r.kind);
        dc.SetMapMode(MM_LOMETRIC);
        CRect rect = kRect, zoomRect = r.zoomRect;
        const CPoint org = dc.GetWindowOrg();
        work->DrawMe(&dc, &rect, r.zoom ? 1 : 0, &zoomRect);
        EXPECT_NEAR(work->GetRatio(), r.ratio, 1e-9);
        EXPECT_NEAR(att->GetRatio(), r.ratio, 1e-9);
        EXPECT_NEAR(att->GetDrawExt(), r.extent, 1e-9);
        EXPECT_NEAR(att->GetScaling(), r.scaling, 1e-12);
        EXPECT_NEAR(att->GetZoomOrgX(), r.zoomOrgX, 1e-9);
        EXPECT_NEAR(att->GetZoomOrgY(), r.zoomOrgY, 1e-9);
        EXPECT_EQ(att->GetHorScroll(), 0.0);
        EXPECT_EQ(att->GetVertScroll(), 0.0);
        EXPECT_NEAR(work->GetAdjustOrX(), r.originX, 1e-9);
        EXPECT_NEAR(work->GetAdjustOrY(), r.originY, 1e-9);
        EXPECT_EQ(dc.GetWindowOrg(), org);
        EXPECT_TRUE(dc.GetClipOps().empty());
        if (r.drawMap) {
            EXPECT_TRUE(dc.Primitives().empty());
        }
    }
}

// A recording that also keeps the clip each primitive was drawn under.
class ClipRecordDC : public CRecordDC {
public:
    using CRecordDC::CRecordDC;
    std::vector<std::vector<ClipOp>> clips;

protected:
    void Emit(const DrawPrimitive& prim) override {
        clips.push_back(GetClipOps());
        CRecordDC::Emit(prim);
    }
};

TEST_F(WorkSectionDraw, LegendStripIsKeptOutOfTheClipWhileTheSectionIsDrawn) {
    struct Row {
        DeviceKind kind;
        int width;
    };
    for (const Row& r : {Row{DeviceKind::Screen, 480}, Row{DeviceKind::Printer, 400}}) {
        SCOPED_TRACE(r.width);
        auto work = Box();
        ASSERT_TRUE(work);
        ClipRecordDC dc(r.kind);
        Draw(*work, dc);
        // The strip (right - W .. right - 2) x (top - 2 .. bottom - 2), as the device keeps it.
        CRecordDC probe(r.kind);
        probe.SetMapMode(MM_LOMETRIC);
        probe.ExcludeClipRect(1500 - r.width, 998, 1498, -2);
        ASSERT_EQ(probe.GetClipOps().size(), 1u);
        const ClipOp& want = probe.GetClipOps()[0];
        ASSERT_FALSE(dc.clips.empty());
        // The outline's fill comes first and is drawn under the strip's exclusion.
        ASSERT_EQ(dc.Primitives()[0].kind, DrawPrimitive::FillRgn);
        ASSERT_EQ(dc.clips[0].size(), 1u);
        EXPECT_EQ(dc.clips[0][0].kind, ClipOp::ExcludeRect);
        EXPECT_NEAR(dc.clips[0][0].x0, want.x0, 1e-9);
        EXPECT_NEAR(dc.clips[0][0].x1, want.x1, 1e-9);
        EXPECT_NEAR(dc.clips[0][0].y0, want.y0, 1e-9);
        EXPECT_NEAR(dc.clips[0][0].y1, want.y1, 1e-9);
        // The legend, drawn last, is not clipped; its frame stands at right - W.
        EXPECT_TRUE(dc.clips.back().empty());
        EXPECT_TRUE(HasLine(dc, CPoint(1500 - r.width, 1000), CPoint(1500 - r.width, 0)));
        EXPECT_TRUE(dc.GetClipOps().empty());
    }
}

// ---------------------------------------------------------------------------------------------
// Outline layer

TEST_F(WorkSectionDraw, OutlineIsOneGreyAreaWithItsJointsLifted) {
    auto work = Box();
    ASSERT_TRUE(work);
    CRecordDC dc;
    Draw(*work, dc);
    const auto fills = dc.OfKind(DrawPrimitive::FillRgn);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0]->brush.color, RGB(230, 230, 230));
    // Winding fill: a web is grey, the opening (its contour runs the other way) is not.
    EXPECT_TRUE(fills[0]->region.PtInRegion(-400, 0));
    EXPECT_FALSE(fills[0]->region.PtInRegion(0, 0));
    // Outline lines of width 3; 1 (-408, -221) ... 13 (-408, -221) -> 14 (-272, -153) is a move,
    // and so is 18 (-272, -153) -> 19 (-408, -221); the opening's edges are drawn.
    int outline = 0;
    for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Line))
        if (p->pen.width == 3 && p->pen.color == RGB(0, 0, 0)) ++outline;
    EXPECT_GT(outline, 0);
    EXPECT_FALSE(HasLine(dc, CPoint(-408, -221), CPoint(-272, -153)));
    EXPECT_TRUE(HasLine(dc, CPoint(-272, -153), CPoint(-272, 136)));
    EXPECT_TRUE(HasLine(dc, CPoint(-408, -221), CPoint(-272, -221)));
}

TEST_F(WorkSectionDraw, ChosenPointPanelAndRadiusRuns) {
    {
        SCOPED_TRACE("chosen point");
        auto work = Box();
        ASSERT_TRUE(work);
        work->SetChoosenSectPoint(work->GetSectPointPtr(7));  // (1200, 650) -> (408, 221)
        CRecordDC dc;
        Draw(*work, dc);
        bool red = false;
        for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Line))
            if (p->pen.width == 20 && p->pen.color == RGB(255, 0, 0) && p->points[0] == CPoint(408, 221) &&
                p->points[1] == CPoint(408, 221))
                red = true;
        EXPECT_TRUE(red);
    }
    {
        SCOPED_TRACE("panel section");
        auto work = Box();
        ASSERT_TRUE(work);
        work->SetType(14);
        CRecordDC dc;
        Draw(*work, dc);
        EXPECT_TRUE(dc.OfKind(DrawPrimitive::FillRgn).empty());
        EXPECT_FALSE(dc.OfKind(DrawPrimitive::Line).empty());
    }
    {
        SCOPED_TRACE("two radius points in a row");
        auto work = General(5, {{1, 0, 0}, {2, 1000, 0}, {3, 1000, 1000}, {4, 0, 1000}, {5, 0, 0}});
        ASSERT_TRUE(work);
        auto* list = work->GetSectPointList();
        // Between points 2 and 3: two radius points, which make no bow.
        list->insert(list->begin() + 2, std::make_unique<CSectPoint>(-1, 1, 0.0, 0.8, 0.0));
        list->insert(list->begin() + 2, std::make_unique<CSectPoint>(-1, 1, 0.0, 0.8, 0.0));
        work->Update(0);
        CRecordDC dc;
        work->GetDrawAttPtr()->SetShowDimLines(0);
        work->GetDrawAttPtr()->SetShowLegend(0);
        Draw(*work, dc);
        EXPECT_TRUE(dc.OfKind(DrawPrimitive::Arc).empty());
        // Ratio 0.8 * 1000 / 10000 = 0.08: point 2 at (800, 0), point 3 at (800, 800).
        EXPECT_NEAR(work->GetRatio(), 0.08, 1e-12);
        EXPECT_TRUE(HasLine(dc, CPoint(800, 0), CPoint(800, 800)));
    }
}

// ---------------------------------------------------------------------------------------------
// Point labels

TEST_F(WorkSectionDraw, PointLabelsListEveryPointAtOnePlace) {
    auto work = Box();
    ASSERT_TRUE(work);
    CDesignDrawAtt* att = work->GetDrawAttPtr();
    att->SetShowPointNo(1);
    att->SetShowCoord(1);
    CRecordDC dc;
    Draw(*work, dc);
    // hN = max(816 / 40, 45) = 45: the coordinates stand 45 above the numbers.
    const DrawPrimitive* numbers = FindText(dc, " 1, 13, 19");
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ(numbers->points[0], CPoint(-408, -221));
    EXPECT_EQ(numbers->font.height, 45);
    EXPECT_EQ(numbers->textAlign, unsigned(TA_CENTER | TA_BOTTOM));
    const DrawPrimitive* coord = FindText(dc, "(-1200, -650)");
    ASSERT_NE(coord, nullptr);
    EXPECT_EQ(coord->points[0], CPoint(-408, -176));

    CRecordDC printer(DeviceKind::Printer);
    Draw(*work, printer);
    const DrawPrimitive* printed = FindText(printer, " 1, 13, 19");
    ASSERT_NE(printed, nullptr);
    EXPECT_EQ(printed->font.height, 27);  // 45 * 0.6
}

TEST_F(WorkSectionDraw, PointLabelsOfFractionsAndOfManyPointsAtOnePlace) {
    // Ten points at (0, 1000): every number is listed, more than the nine the old label table held.
    std::vector<std::array<double, 3>> points = {{1, 0, 0}, {2.5, 1000, 0}, {3, 1000, 1000}};
    for (int i = 0; i < 10; ++i) points.push_back({10.0 + i, 0, 1000});
    points.push_back({30, 0, 0});
    auto work = General(6, points);
    ASSERT_TRUE(work);
    work->GetDrawAttPtr()->SetShowPointNo(1);
    CRecordDC dc;
    Draw(*work, dc);
    EXPECT_NE(FindText(dc, " 2.500"), nullptr);
    EXPECT_NE(FindText(dc, " 10, 11, 12, 13, 14, 15, 16, 17, 18, 19"), nullptr);
    std::vector<double> numbers;
    EXPECT_EQ(work->PointNoMake(4, numbers), 1);
    EXPECT_EQ(numbers.size(), 10u);
    EXPECT_EQ(work->PointNoMake(100, numbers), 0);
}

// A point moved between two drawings, with no update in between, is labelled where it now stands.
TEST_F(WorkSectionDraw, PointLabelsFollowAPointMovedBetweenDrawings) {
    auto work = General(6, {{1, 0, 0}, {2, 1000, 0}, {3, 1000, 1000}, {4, 0, 1000}, {5, 0, 0}});
    ASSERT_TRUE(work);
    work->GetDrawAttPtr()->SetShowPointNo(1);
    CRecordDC before;
    Draw(*work, before);
    EXPECT_NE(FindText(before, " 2"), nullptr);
    // Point 2 onto point 3.
    CSectPoint* moved = work->GetSectPointPtr(2);
    ASSERT_NE(moved, nullptr);
    moved->SetY(work->GetSectPointPtr(3)->GetY());
    CRecordDC after;
    Draw(*work, after);
    EXPECT_EQ(FindText(after, " 2"), nullptr);
    EXPECT_NE(FindText(after, " 2, 3"), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Dimension lines

TEST_F(WorkSectionDraw, DimensionLinesOfTheBox) {
    struct Label {
        const char* text;
        CPoint at;
        int escapement;
    };
    auto work = Box();
    ASSERT_TRUE(work);
    CRecordDC dc;
    Draw(*work, dc);
    // h = max(816 / 40, 40) = 40, d = max(20.4, 20) = 20.4, gap 0.4 d = 8.16: the chains 30.6
    // beyond the extent (-408..408, -221..221), the overall lines max(30.6, 1.2 h + 2 gaps) = 64.32
    // beyond them; each text hangs a gap below (left of) its line.
    const Label labels[] = {
        {"2400 mm", {0, -324}, 0},    {"1300 mm", {-511, 0}, -900},  {"400 mm", {-340, -259}, 0},
        {"1650 mm", {8, -259}, 0},    {"350 mm", {348, -259}, 0},    {"200 mm", {-446, -187}, -900},
        {"850 mm", {-446, -8}, -900}, {"250 mm", {-446, 178}, -900},
    };
    for (const Label& l : labels) {
        SCOPED_TRACE(l.text);
        const DrawPrimitive* p = FindText(dc, l.text);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->points[0], l.at);
        EXPECT_EQ(p->font.height, 40);
        EXPECT_EQ(p->font.escapement, l.escapement);
        EXPECT_EQ(p->textAlign, unsigned(TA_TOP | TA_CENTER));
    }
    // Overall line at -315.92 and its ticks of +-8.16.
    EXPECT_TRUE(HasLine(dc, CPoint(-408, -315), CPoint(408, -315)));
    EXPECT_TRUE(HasLine(dc, CPoint(-408, -324), CPoint(-408, -307)));
    EXPECT_TRUE(HasLine(dc, CPoint(-502, -221), CPoint(-502, 221)));
}

TEST_F(WorkSectionDraw, DimensionLinesOnPaperRingsAndGeneralSections) {
    {
        SCOPED_TRACE("printer");
        auto work = Box();
        ASSERT_TRUE(work);
        CRecordDC dc(DeviceKind::Printer);
        Draw(*work, dc);
        // base 880 / 40 = 22: h = 40 * 0.75 = 30, d = 22 * 0.75 = 16.5, gap 6.6; minY = -238.33: the
        // chain 1.5 d below, the overall line max(1.5 d, 1.2 h + 2 gaps) below it, its text a gap lower.
        const DrawPrimitive* p = FindText(dc, "2400 mm");
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->font.height, 30);
        EXPECT_EQ(p->points[0], CPoint(0, TruncToInt(-6500 * 880.0 / 24000.0 - 1.5 * 16.5 -
                                                     std::max(1.5 * 16.5, 1.2 * 30 + 2 * 6.6) - 6.6)));
    }
    {
        SCOPED_TRACE("small drawing on a screen: lines without labels");
        auto work = Box();
        ASSERT_TRUE(work);
        CRecordDC dc;
        Draw(*work, dc, CRect(0, 200, 300, 0));
        EXPECT_EQ(FindText(dc, "2400 mm"), nullptr);
        CRecordDC paper(DeviceKind::Printer);
        Draw(*work, paper, CRect(0, 200, 300, 0));
        EXPECT_NE(FindText(paper, "2400 mm"), nullptr);
    }
    {
        SCOPED_TRACE("hollow circle");
        auto work = Work("XSECT, 0, 3, 12, CONCR, 1, 1, 1\r\nDIM, 0, 3, 600, 150\r\n", 0, 3);
        ASSERT_TRUE(work);
        CRecordDC dc;
        Draw(*work, dc);
        int walls = 0, inner = 0, overall = 0;
        for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Text)) {
            walls += p->text == "150 mm";
            inner += p->text == "900 mm";
            overall += p->text == "1200 mm";
        }
        EXPECT_EQ(walls, 4);
        EXPECT_EQ(inner, 2);
        EXPECT_EQ(overall, 2);
    }
    {
        SCOPED_TRACE("a rectangle of 12 points has no opening to chain");
        auto work = Box();
        ASSERT_TRUE(work);
        work->GetSectPointList()->resize(12);
        work->Update(0);
        CRecordDC dc;
        Draw(*work, dc);
        EXPECT_NE(FindText(dc, "2400 mm"), nullptr);
        EXPECT_EQ(FindText(dc, "400 mm"), nullptr);
        EXPECT_EQ(FindText(dc, "1650 mm"), nullptr);
    }
    {
        SCOPED_TRACE("general section on one vertical line");
        auto work = General(7, {{1, 0, 0}, {2, 0, 500}, {3, 0, 1000}});
        ASSERT_TRUE(work);
        CRecordDC dc;
        Draw(*work, dc);
        EXPECT_NE(FindText(dc, "1000 mm"), nullptr);
        EXPECT_EQ(FindText(dc, "0 mm"), nullptr);
    }
}

// ---------------------------------------------------------------------------------------------
// Marks, symbol and device state

TEST_F(WorkSectionDraw, MarksAtTheCentreOfGravity) {
    auto work = Box();
    ASSERT_TRUE(work);
    EXPECT_NEAR(work->GetCoG(1), -0.020415, 1e-6);
    EXPECT_NEAR(work->GetCoG(2), 0.020415, 1e-6);
    CDesignDrawAtt* att = work->GetDrawAttPtr();
    att->SetShowCog(1);
    att->SetShowConnect(1);
    CRecordDC dc;
    Draw(*work, dc);
    // (-0.020415 * 10000 * 0.034, 0.020415 * 10000 * 0.034) = (-6.94, 6.94) -> (-6, 6).
    bool square = false, cross = false, diamond = false;
    for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Line)) {
        if (p->pen.color == RGB(0, 80, 0) && p->pen.width == 1) {
            square |= p->points[0] == CPoint(-18, -6) && p->points[1] == CPoint(6, -6);
            cross |= p->points[0] == CPoint(-24, 6) && p->points[1] == CPoint(12, 6);
        }
        diamond |= p->pen.color == RGB(0, 0, 80);
    }
    EXPECT_TRUE(square);
    EXPECT_TRUE(cross);
    // Reference line 0: no intersection mark.
    EXPECT_FALSE(diamond);
}

TEST_F(WorkSectionDraw, CoordinateSymbolAndTheDeviceLeftAsFound) {
    auto work = Box();
    ASSERT_TRUE(work);
    CRecordDC dc;
    dc.SetMapMode(MM_LOMETRIC);
    const CPen pen(PS_DASH, 7, RGB(1, 2, 3));
    CFont font;
    font.CreateFont(11, 0, 0, 0, 400, false, false, false, 0, 0, 0, 0, 0, "Mono");
    dc.SelectObject(pen);
    dc.SelectObject(CBrush(RGB(9, 9, 9)));
    dc.SelectObject(font);
    dc.SetTextColor(RGB(4, 5, 6));
    dc.SetWindowOrg(3, 4);
    CRect rect = kRect;
    work->DrawMe(&dc, &rect, 0, nullptr);
    EXPECT_EQ(dc.GetCurrentPen(), pen.Log());
    EXPECT_EQ(dc.GetCurrentBrush().color, RGB(9, 9, 9));
    EXPECT_EQ(dc.GetCurrentFont(), font.Log());
    EXPECT_EQ(dc.GetTextColor(), RGB(4, 5, 6));
    EXPECT_EQ(dc.GetWindowOrg(), CPoint(3, 4));
    EXPECT_TRUE(dc.GetClipOps().empty());

    // t = min(25.5, 36), u = min(18, 25): origin (72, 72), arms of 72, heads 54 out and 9 aside.
    EXPECT_TRUE(HasLine(dc, CPoint(72, 72), CPoint(144, 72)));
    EXPECT_TRUE(HasLine(dc, CPoint(144, 72), CPoint(126, 81)));
    EXPECT_TRUE(HasLine(dc, CPoint(126, 81), CPoint(126, 63)));
    EXPECT_TRUE(HasLine(dc, CPoint(72, 72), CPoint(72, 144)));
    const DrawPrimitive* x = FindText(dc, "X");
    const DrawPrimitive* y = FindText(dc, "Y");
    ASSERT_NE(x, nullptr);
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(x->points[0], CPoint(144, 72));
    EXPECT_EQ(y->points[0], CPoint(72, 144));
    EXPECT_EQ(x->font.height, 25);
    EXPECT_EQ(x->textAlign, unsigned(TA_LEFT | TA_BOTTOM));
}

// ---------------------------------------------------------------------------------------------
// Legend

TEST_F(WorkSectionDraw, LegendLayoutOnScreenAndPaper) {
    auto work = Box();
    ASSERT_TRUE(work);
    CRecordDC dc;
    Draw(*work, dc);
    // W 480: hA = 38, s = 19; the frame from x 1020, headings at 1039.
    const DrawPrimitive* project = FindText(dc, "Project");
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->points[0], CPoint(1039, 962));
    EXPECT_EQ(project->font.height, 38);
    EXPECT_EQ(project->font.weight, FW_BOLD);
    const DrawPrimitive* number = FindText(dc, Format("%d", m_model->GetProjectNo()));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->points[0], CPoint(1058, 924));
    EXPECT_EQ(number->font.weight, FW_NORMAL);
    const DrawPrimitive* name = FindText(dc, Format("%-25s", m_model->GetName().c_str()));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->points[0], CPoint(1153, 924));
    EXPECT_TRUE(HasLine(dc, CPoint(1020, 1000), CPoint(1020, 0)));

    CRecordDC paper(DeviceKind::Printer);
    Draw(*work, paper);
    // W 400: hA = 24, s = 18.
    const DrawPrimitive* printed = FindText(paper, "Project");
    ASSERT_NE(printed, nullptr);
    EXPECT_EQ(printed->points[0], CPoint(1118, 1000 - 36));
    EXPECT_EQ(printed->font.height, 24);
}

TEST_F(WorkSectionDraw, LegendTextsBySection) {
    struct Row {
        const char* name;
        std::string commands;
        double station;
        int type;      // 0: as made
        int matParNo;  // 0: as made
        std::vector<std::string> present, absent;
    };
    const Row rows[] = {
        {"chart section",
         kChartSection,
         2,
         0,
         0,
         {"fck   = 30 [MPa]", "Rho   = 2400 kg/m3", "A = 0.150000 m2", "Ix   = 0.003125 m4", "Iy   = 0.001125 m4",
          "It   = 0.002916 m4", "CoGx = 0.000 m", "CoGy = 0.000 m", "As  = 1030 mm2", "Asp =    0 mm2",
          "Center of gravity:", "Total tendon area:"},
         {"Not specified", "Type"}},
        {"small section in mm",
         "XSECT, 0, 4, 11, CONCR, 1, 1, 1\r\nDIM, 0, 4, 200, 300\r\n",
         4,
         0,
         0,
         {"A = 60000 mm2", "Ix   = 450000000 mm4", "Iy   = 200000000 mm4", "It   = 488000000 mm4", "CoGx =    0 mm"},
         {}},
        {"panel section",
         "XSECT, 0, 4, 11, CONCR, 1, 1, 1\r\nDIM, 0, 4, 200, 300\r\n",
         4,
         14,
         0,
         {"Project", "Reference line", "Section"},
         {"Concrete", "Section properties:", "Center of gravity:"}},
        // A set the project does not hold (deleted after the section was made).
        {"missing concrete set",
         "XSECT, 0, 4, 11, CONCR, 1, 1, 1\r\nDIM, 0, 4, 200, 300\r\n",
         4,
         0,
         7,
         {"Concrete", "Not specified"},
         {"fck   = 30 [MPa]"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto work = Work(r.commands, 0, r.station);
        ASSERT_TRUE(work);
        if (r.type) work->SetType(r.type);
        if (r.matParNo) work->SetMatParNo(r.matParNo);
        CRecordDC dc;
        Draw(*work, dc);
        for (const std::string& t : r.present) EXPECT_NE(FindText(dc, t), nullptr) << t;
        for (const std::string& t : r.absent) EXPECT_EQ(FindText(dc, t), nullptr) << t;
    }
}

// A general section without torsion areas prints its own St. Venant constant, the one its key
// section gives the frame, not 0: a solid 400 x 1600 mm rectangle by its points against the
// rectangle's series (within 1 %).
TEST_F(WorkSectionDraw, LegendOfAGeneralSectionPrintsItsTorsionConstant) {
    auto work = Work("XSECT, 0, 7, 13, CONCR, 1, 1, 1\r\nPT, 0, 7, 1, 0, -200, -800\r\nPT, 0, 7, 2, 0, 200, -800\r\n"
                     "PT, 0, 7, 3, 0, 200, 800\r\nPT, 0, 7, 4, 0, -200, 800\r\nPT, 0, 7, 5, 0, -200, -800\r\n",
                     0, 7);
    ASSERT_TRUE(work);
    double series = 0.0;
    for (int n = 1; n < 400; n += 2) series += std::tanh(n * 3.14159265359 * 4 / 2) / std::pow(n, 5);
    const double it = 1.6 * std::pow(0.4, 3) / 3 * (1 - 192 / std::pow(3.14159265359, 5) * 0.25 * series);
    CRecordDC dc;
    Draw(*work, dc);
    const DrawPrimitive* line = nullptr;
    for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Text))
        if (p->text.rfind("It   = ", 0) == 0) line = p;
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(std::stod(line->text.substr(7)) / it, 1.0, 0.01) << line->text;
    EXPECT_EQ(line->text, Format("It   = %4.6f m4", m_model->GetKeySectionPtr(0, 7)->GetIc(3)));
}

TEST_F(WorkSectionDraw, LegendWithoutAStructure) {
    auto work = Box();
    ASSERT_TRUE(work);
    work->SetStructure(nullptr);
    CRecordDC dc;
    Draw(*work, dc);
    const DrawPrimitive* project = FindText(dc, "Project");
    const DrawPrimitive* line = FindText(dc, "Reference line");
    ASSERT_NE(project, nullptr);
    ASSERT_NE(line, nullptr);
    // The empty project line keeps its place: the next heading is 2s + 4s lower.
    EXPECT_EQ(line->points[0].y, 962 - 38 - 76);
    EXPECT_NE(FindText(dc, "Not specified"), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Message boxes

TEST_F(WorkSectionDraw, MessageBoxesByKind) {
    struct Shown {
        std::string text;
        unsigned style;
    };
    std::vector<Shown> shown;
    SetMessageBoxHandler([&](const std::string& text, const std::string&, unsigned style) {
        shown.push_back({text, style});
        return IDOK;
    });
    const std::string text = "Can't calculate section properties. Please check your input.";
    const struct {
        int kind, number;
        bool box;
        std::string text;
        unsigned style;
    } rows[] = {
        {1, 40036, true, text, 0x24},        {2, 40036, true, text, 0x40}, {3, 40036, true, text, 0x30},
        {4, 40036, true, text, 0x10},        {5, 40036, false, "", 0},     {0, 40036, false, "", 0},
        {3, 1, true, "Save Progress", 0x30}, {2, 39999, true, "", 0x40},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.kind);
        shown.clear();
        CWorkSection::DisplayMessage(r.kind, r.number);
        ASSERT_EQ(shown.size(), r.box ? 1u : 0u);
        if (!r.box) continue;
        EXPECT_EQ(shown[0].text, r.text);
        EXPECT_EQ(shown[0].style, r.style);
    }
}

// ---------------------------------------------------------------------------------------------
// Pictures for review (no pixel comparison)

TEST_F(WorkSectionDraw, PicturesForReview) {
    const std::string dir = std::string(VEXA_BIN_DIR) + "/../draw-output";
    std::filesystem::create_directories(dir);
    auto paint = [&](CDC& dc, CWorkSection& work) {
        dc.SetMapMode(MM_LOMETRIC);
        CRect rect = kRect;
        dc.SetViewportOrg(0, TruncToInt(1000 * dc.GetDpiY() / 254.0));
        work.DrawMe(&dc, &rect, 0, nullptr);
        if (work.GetType() == 12) {
            const CPoint org = dc.SetWindowOrg(TruncToInt(work.GetAdjustOrX()), TruncToInt(work.GetAdjustOrY()));
            work.DrawCircSectionRadiuses(&dc);
            dc.SetWindowOrg(org);
        }
    };
    auto box = Box();
    ASSERT_TRUE(box);
    CDesignDrawAtt* att = box->GetDrawAttPtr();
    att->SetShowCog(1);
    att->SetShowConnect(1);
    att->SetShowPointNo(1);
    att->SetShowCoord(1);
    att->SetShowSubArea(1);
    att->SetShowShearArea(1);
    att->SetShowTorsionArea(1);
    auto ring = Work("XSECT, 0, 3, 12, CONCR, 1, 1, 1\r\nDIM, 0, 3, 600, 150\r\n", 0, 3);
    ASSERT_TRUE(ring);
    const struct {
        const char* name;
        CWorkSection* work;
    } pictures[] = {{"work-section-box", box.get()}, {"work-section-ring", ring.get()}};
    for (const auto& p : pictures) {
        CImageDC png(TruncToInt(1500 * 96 / 254.0), TruncToInt(1000 * 96 / 254.0));
        paint(png, *p.work);
        ASSERT_TRUE(png.SavePng(dir + "/" + p.name + ".png"));
        CSvgDC svg(dir + "/" + p.name + ".svg", 150.0, 100.0);
        paint(svg, *p.work);
        ASSERT_TRUE(svg.Close());
        CPdfDC pdf(dir + "/" + p.name + ".pdf", 150.0, 100.0);
        ASSERT_EQ(pdf.StartDoc(p.name), 1);
        ASSERT_EQ(pdf.StartPage(), 1);
        paint(pdf, *p.work);
        ASSERT_EQ(pdf.EndDoc(), 1);
    }
    CRecordDC rec;
    Draw(*ring, rec);
    rec.SetWindowOrg(TruncToInt(ring->GetAdjustOrX()), TruncToInt(ring->GetAdjustOrY()));
    ring->DrawCircSectionRadiuses(&rec);
    EXPECT_NE(FindText(rec, "Outer Rad. = 600 mm"), nullptr);
    EXPECT_NE(FindText(rec, "Inner Rad. = 450 mm"), nullptr);
}

// A section whose project is bound to a model base draws the base's map instead of itself: the
// road line, a straight from (100, 200) to (130, 240) m, fills the drawing area (no legend, no
// dimension lines) with its middle at the area's centre, in the red pen of road lines; nothing
// else is drawn. Without a base the map stays empty.
TEST_F(WorkSectionDraw, TheMapOfTheModelBaseIsDrawnInsteadOfTheSection) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("vexa-work-map-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string why;
    ASSERT_TRUE(roadbase::WriteRoadModelBase((dir / "map").string(),
                                             {{"E6 Main", {{0, 100, 200}, {50, 130, 240}}, 10.0, {{50, 11.0}}}}, &why))
        << why;
    auto work = Box();
    ASSERT_TRUE(work);
    work->GetDrawAttPtr()->SetShowDimLines(0);
    work->SetDrawMap(1);
    {
        CRecordDC dc(DeviceKind::Screen);
        Draw(*work, dc);
        EXPECT_TRUE(dc.OfKind(DrawPrimitive::Line).empty()) << "no base: no map";
    }
    CVexaBase base(2);
    base.SetBaseNo(1);
    base.SetBaseName((dir / "map.GDD").string());
    // Bound as a project that has read its base once.
    ASSERT_TRUE(base.OpenVexaBase()) << base.LastError();
    base.CloseBase();
    m_model->SetDatabasePtr(&base);
    CRecordDC dc(DeviceKind::Screen);
    dc.SetMapMode(MM_LOMETRIC);
    CRect rect = kRect;
    work->DrawMe(&dc, &rect, 0, nullptr);
    m_model->SetDatabasePtr(nullptr);
    const auto lines = dc.OfKind(DrawPrimitive::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(dc.OfKind(DrawPrimitive::Polygon).empty()) << "the outline is not drawn";
    EXPECT_TRUE(dc.OfKind(DrawPrimitive::Text).empty()) << "nor the legend or the symbol";
    EXPECT_EQ(lines[0]->pen, (LogPen{PS_SOLID, 5, RGB(255, 0, 0)}));
    // 30 x 40 m in an area of 1200 x 800: the height fits, Ratio = 800 / 400000; the line is
    // 1000 long and its middle, less the window origin, at (750, 500).
    EXPECT_NEAR(work->GetRatio(), 800.0 / 400000.0, 1e-6);
    const CPoint a = lines[0]->points[0], b = lines[0]->points[1];
    EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), 1000.0, 2.0);
    EXPECT_NEAR((a.x + b.x) / 2.0 - std::trunc(work->GetAdjustOrX()), 750.0, 2.0);
    EXPECT_NEAR((a.y + b.y) / 2.0 - std::trunc(work->GetAdjustOrY()), 500.0, 2.0);
    EXPECT_FALSE(base.IsBaseOpen());
    EXPECT_EQ(dc.GetCurrentPen(), LogPen());
    fs::remove_all(dir);
}

}  // namespace
