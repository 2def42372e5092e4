// The capacity-chart page drawn into the recording device: its rectangles and fonts, the curves,
// axes, ticks and grid, the plotted load combinations, the max/min, set-up and legend boxes, the
// section's identification and sketch, the cases a chart cannot map, and pictures for review.
//
// The main fixture is the N-M chart of the box girder (tests/data/charts/box-charts.inp) on a new
// NS-EN 1992-1-1 project, drawn into the rectangle (0, 1000, 1500, 0), y up. Its first line gets
// 25 points by hand (the curves are the chart calculation's business), with the extremes
// N -2962.151 .. 448.018 kN and Mx -43.3122 .. 240.8 kNm. Worked out by hand:
//   S = trunc(0.32 * 1500) = 480; plot x 129 .. 732, y 105 .. 895;
//   ranges with 5 % margins: N -3132.660 .. 618.527, Mx -57.518 .. 255.006;
//   xs = 603 / 3751.186 = 0.160749, ys = 790 / 312.523 = 2.527811;
//   x0 = 129 - trunc(-3132.660 xs) = 632, y0 = 105 - trunc(-57.518 ys) = 250;
//   steps 500 and 50 (from (max - min) / 7 = 487.2 and 40.6): 80 and 126 units on the page;
//   tick = |(105 - 895) / 100| = 7.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "design/Chart.h"
#include "section_design/WorkSection.h"
#include "platform/DrawCairoDC.h"
#include "platform/DrawFont.h"
#include "platform/DrawRecordDC.h"
#include "tests/support/CommandFixture.h"
#include "tests/support/TestPaths.h"
#include "views/DesignDrawAtt.h"

using namespace vx;

namespace {

class ChartDrawCacheRelease : public ::testing::Environment {
public:
    void TearDown() override { ReleaseDrawingCaches(); }
};
::testing::Environment* const kCacheRelease = ::testing::AddGlobalTestEnvironment(new ChartDrawCacheRelease);

const CRect kRect(0, 1000, 1500, 0);
const CRect kPlot(129, 895, 732, 105);
const CRect kSectionBox(1020, 1000, 1500, 631);
// Left of the right column: the plot, its axes and the max/min texts (the sketch's own texts lie
// in the column).
const CRect kLeftOfColumn(0, 1000, 1019, 0);
// Between the plot and the column: the max/min texts, which run on below their box.
const CRect kMaxMinStrip(732, 1000, 1019, 200);

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

const DrawPrimitive* FindText(const CRecordDC& dc, const std::string& text, int nth = 0) {
    for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Text))
        if (p->text == text && nth-- == 0) return p;
    return nullptr;
}

// The first text of the page inside `box` (x from left to right, y from bottom to top).
const DrawPrimitive* FindTextIn(const CRecordDC& dc, const std::string& text, const CRect& box, int nth = 0) {
    for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Text))
        if (p->text == text && p->points[0].x >= box.left && p->points[0].x <= box.right &&
            p->points[0].y >= box.bottom && p->points[0].y <= box.top && nth-- == 0)
            return p;
    return nullptr;
}

bool HasLine(const CRecordDC& dc, CPoint a, CPoint b, int penStyle = PS_SOLID) {
    for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Line))
        if (p->pen.style == penStyle &&
            ((p->points[0] == a && p->points[1] == b) || (p->points[0] == b && p->points[1] == a)))
            return true;
    return false;
}

// The chart's curve: the only polyline of width 1 in black.
const DrawPrimitive* Curve(const CRecordDC& dc, int nth = 0) {
    for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Polyline))
        if (p->pen.width == 1 && p->pen.color == RGB(0, 0, 0) && nth-- == 0) return p;
    return nullptr;
}

// (N, Mx) of a point on the line, angles and strains left at 0.
CChartPoint NmPoint(double n, double mx) {
    CChartPoint p;
    p.SetValue(1, n);
    p.SetValue(2, mx);
    p.SetValue(4, mx);
    return p;
}

// 25 points from full compression to full tension through the anchors (index, N, Mx), straight
// between them.
void FillNmLine(CChartLine& line) {
    const struct {
        int at;
        double n, mx;
    } anchors[] = {
        {0, -2962.151, -43.3122}, {6, -2200.0, 150.0}, {13, -874.0, 240.8}, {17, -214.0, 182.2}, {24, 448.018, 47.07}};
    std::vector<CChartPoint>& points = *line.GetChartPointList();
    points.clear();
    for (size_t a = 0; a + 1 < std::size(anchors); ++a) {
        const auto& p = anchors[a];
        const auto& q = anchors[a + 1];
        for (int i = p.at; i < q.at; ++i) {
            const double f = double(i - p.at) / (q.at - p.at);
            points.push_back(NmPoint(p.n + f * (q.n - p.n), p.mx + f * (q.mx - p.mx)));
        }
    }
    points.push_back(NmPoint(anchors[4].n, anchors[4].mx));
}

class ChartDraw : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        UseNsEnProject();
        ASSERT_EQ(Run(ReadFile(std::string(VEXA_TEST_DATA) + "/charts/box-charts.inp")), 0) << m_messages;
        ASSERT_EQ(Run("SECTFORCE, 101, 1, 30, -1, -800, 150, 0, 0, 0, 0\r\n"), 0) << m_messages;
        m_chart = m_model->GetChartPtr(1);
        ASSERT_NE(m_chart, nullptr);
        ASSERT_EQ(m_chart->GetChartLineList()->size(), 2u);
        // The design program's chart window: a work section of the chart's own section, then the
        // curves, extremes, ranges and steps.
        m_chart->Update(0);
        ASSERT_NE(m_chart->GetWorkSection(), nullptr);
        // The page is checked against hand figures of one curve: line 1 gets its 25 points by
        // hand and line 2 (180 degrees) none, whatever the calculation gave them.
        FillNmLine(*m_chart->GetChartLineList()->front());
        m_chart->GetChartLineList()->back()->GetChartPointList()->clear();
        Recompute();
    }
    void TearDown() override {
        if (m_chart) {
            delete m_chart->GetWorkSection();
            m_chart->SetWorkSection(nullptr);
        }
        CommandFixture::TearDown();
    }
    void Recompute() {
        ASSERT_EQ(m_chart->FindExtremeValues(0), 1);
        m_chart->FindTickInterval();
    }
    void PlotCombination101() {
        std::array<int, 26> plot{};
        plot[0] = 1;
        plot[1] = 101;
        m_chart->SetPlotLoadcomb(plot);
    }
    void Page(CRecordDC& dc, CRect rect = kRect) { Page(*m_chart, dc, rect); }
    static void Page(const CChart& chart, CRecordDC& dc, CRect rect = kRect) {
        dc.SetMapMode(MM_LOMETRIC);
        chart.DrawMe(&dc, &rect);
    }
    CChart* m_chart = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Rectangles and fonts

TEST_F(ChartDraw, PageRectanglesAndFonts) {
    struct Row {
        const char* name;
        DeviceKind kind;
        CRect page;
        int side;
        CRect plot, maxMin, section, sectionText, setup, legend;
        int normal, bold;
    };
    const Row rows[] = {
        {"screen", DeviceKind::Screen, kRect, 480, kPlot, CRect(732, 895, 1020, 631), kSectionBox,
         CRect(1020, 631, 1500, 544), CRect(1020, 544, 1500, 276), CRect(1020, 276, 1500, 0), 29, 32},
        {"printer", DeviceKind::Printer, kRect, 480, kPlot, CRect(732, 895, 1020, 631), kSectionBox,
         CRect(1020, 631, 1500, 544), CRect(1020, 544, 1500, 276), CRect(1020, 276, 1500, 0), 25, 29},
        // A4 portrait in 0.1 mm: 0.32 * 2100 = 672 is cut to 600 on paper.
        {"portrait page on a printer", DeviceKind::Printer, CRect(0, 2970, 2100, 0), 600, CRect(162, 2838, 1140, 132),
         CRect(1140, 2838, 1500, 2508), CRect(1500, 2970, 2100, 2508), CRect(1500, 2508, 2100, 2400),
         CRect(1500, 2400, 2100, 2064), CRect(1500, 2064, 2100, 0), 32, 36},
        // 0.32 * 3000 = 960 is cut to 650 on a screen.
        {"wide screen", DeviceKind::Screen, CRect(100, 1100, 3100, 100), 650, CRect(275, 957, 2060, 243),
         CRect(2060, 957, 2450, 600), CRect(2450, 1100, 3100, 600), CRect(2450, 600, 3100, 483),
         CRect(2450, 483, 3100, 119), CRect(2450, 119, 3100, 100), 40, 44},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CRecordDC dc(r.kind);
        dc.SetMapMode(MM_LOMETRIC);
        const CChart::PageRects p = m_chart->CalculateRects(&dc, r.page);
        EXPECT_EQ(p.side, r.side);
        EXPECT_EQ(p.plot, r.plot);
        EXPECT_EQ(p.maxMin, r.maxMin);
        EXPECT_EQ(p.section, r.section);
        EXPECT_EQ(p.sectionText, r.sectionText);
        EXPECT_EQ(p.setup, r.setup);
        EXPECT_EQ(p.legend, r.legend);
        CFont normal, bold;
        m_chart->CreateChartFonts(&dc, p.legend.right - p.legend.left, &normal, &bold);
        EXPECT_EQ(normal.Log().height, r.normal);
        EXPECT_EQ(bold.Log().height, r.bold);
        EXPECT_EQ(normal.Log().faceName, "Swiss");
        EXPECT_EQ(normal.Log().weight, FW_NORMAL);
        EXPECT_EQ(bold.Log().weight, FW_BOLD);
        EXPECT_EQ(bold.Log().pitchAndFamily, FF_SWISS);

        // The page writes its texts in those fonts.
        CRecordDC page(r.kind);
        Page(page, r.page);
        const DrawPrimitive* entry = FindText(page, "   1          Phi = 0.0\xC2\xB0");
        const DrawPrimitive* heading = FindText(page, "Setup");
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(entry->font.height, r.normal);
        EXPECT_EQ(heading->font.height, r.bold);
        // The frames: the page, the column's left edge and the lines under the strip and the set-up.
        const auto rects = page.OfKind(DrawPrimitive::Rectangle);
        ASSERT_FALSE(rects.empty());
        EXPECT_EQ(rects[0]->points[0], CPoint(r.page.left, r.page.top));
        EXPECT_EQ(rects[0]->points[1], CPoint(r.page.right, r.page.bottom));
        EXPECT_TRUE(HasLine(page, CPoint(r.section.left, r.page.top), CPoint(r.section.left, r.page.bottom)));
        EXPECT_TRUE(HasLine(page, CPoint(r.setup.left, r.setup.top), CPoint(r.setup.right, r.setup.top)));
        EXPECT_TRUE(HasLine(page, CPoint(r.legend.left, r.legend.top), CPoint(r.legend.right, r.legend.top)));
    }
}

// ---------------------------------------------------------------------------------------------
// The N-M page

TEST_F(ChartDraw, NmChartPageCurveAxesAndBoxes) {
    EXPECT_NEAR(m_chart->GetHorzFrom(), -3132.660, 1e-3);
    EXPECT_NEAR(603.0 / (m_chart->GetHorzTo() - m_chart->GetHorzFrom()), 0.160749, 1e-6);
    EXPECT_NEAR(790.0 / (m_chart->GetVertTo() - m_chart->GetVertFrom()), 2.527811, 1e-6);
    EXPECT_EQ(m_chart->GetHorzStep(), 500.0);
    EXPECT_EQ(m_chart->GetVertStep(), 50.0);

    CRecordDC dc;
    dc.SetMapMode(MM_LOMETRIC);
    const LogPen pen = dc.GetCurrentPen();
    const LogBrush brush = dc.GetCurrentBrush();
    const LogFont font = dc.GetCurrentFont();
    const unsigned align = dc.GetTextAlign();
    const int bk = dc.GetBkMode();
    dc.SetTextColor(RGB(10, 20, 30));
    Page(dc);

    // The curve: 25 points, x = 632 + trunc(N xs), y = 250 + trunc(Mx ys).
    const DrawPrimitive* curve = Curve(dc);
    ASSERT_NE(curve, nullptr);
    ASSERT_EQ(curve->points.size(), 25u);
    EXPECT_EQ(curve->points[0], CPoint(156, 141));   // (-2962.151, -43.31)
    EXPECT_EQ(curve->points[13], CPoint(492, 858));  // (-874, 240.8)
    EXPECT_EQ(curve->points[17], CPoint(598, 710));  // (-214, 182.2)
    EXPECT_EQ(curve->points[24], CPoint(704, 368));  // (448.018, 47.07)
    EXPECT_EQ(Curve(dc, 1), nullptr);                // the 180-degree line has no points
    // Its number at point trunc(25 * 0.7) = 17, opaque, left-baseline.
    const DrawPrimitive* number = FindTextIn(dc, "1", kLeftOfColumn);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->points[0], CPoint(598, 710));
    EXPECT_EQ(number->bkMode, OPAQUE);
    EXPECT_EQ(number->textAlign, TA_LEFT | TA_BASELINE);
    EXPECT_EQ(FindTextIn(dc, "2", kLeftOfColumn), nullptr);

    // Horizontal ticks from -3000 at x 150, 80 units apart (truncated steps, so 0 lands at 630,
    // not at x0 632), with labels 14 below the axis and dotted grid lines.
    for (int k = -6; k <= 1; ++k) {
        const int x = 150 + (k + 6) * 80;
        SCOPED_TRACE(x);
        const DrawPrimitive* label = FindTextIn(dc, std::to_string(k * 500), kLeftOfColumn);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->points[0], CPoint(x, 91));
        EXPECT_EQ(label->textAlign, TA_CENTER | TA_TOP);
        EXPECT_TRUE(HasLine(dc, CPoint(x, 98), CPoint(x, 112)));
        EXPECT_TRUE(HasLine(dc, CPoint(x, 105), CPoint(x, 895), PS_DOT));
    }
    EXPECT_EQ(FindTextIn(dc, "1000", kLeftOfColumn), nullptr);  // x 790 is beyond the plot
    // Vertical ticks from -50 at y 124, 126 apart, labels right-aligned 14 left of the axis.
    for (int k = -1; k <= 5; ++k) {
        const int y = 124 + (k + 1) * 126;
        SCOPED_TRACE(y);
        // The horizontal axis has a "0" too: this one is right-aligned.
        const DrawPrimitive* label = FindTextIn(dc, std::to_string(k * 50), kLeftOfColumn);
        if (label && k == 0) label = FindTextIn(dc, "0", kLeftOfColumn, 1);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->points[0], CPoint(115, y));
        EXPECT_EQ(label->textAlign, TA_RIGHT | TA_BASELINE);
        EXPECT_TRUE(HasLine(dc, CPoint(122, y), CPoint(136, y)));
        EXPECT_TRUE(HasLine(dc, CPoint(129, y), CPoint(732, y), PS_DOT));
    }
    // Axes on the plot's edges with their arrow heads, and the titles beyond them.
    EXPECT_TRUE(HasLine(dc, CPoint(129, 105), CPoint(732, 105)));
    EXPECT_TRUE(HasLine(dc, CPoint(718, 98), CPoint(732, 105)));
    EXPECT_TRUE(HasLine(dc, CPoint(732, 105), CPoint(718, 112)));
    EXPECT_TRUE(HasLine(dc, CPoint(129, 105), CPoint(129, 895)));
    EXPECT_TRUE(HasLine(dc, CPoint(122, 881), CPoint(129, 895)));
    const DrawPrimitive* horz = FindText(dc, "N  [kN]");
    ASSERT_NE(horz, nullptr);
    EXPECT_EQ(horz->points[0], CPoint(746, 91));
    const DrawPrimitive* vert = FindText(dc, "Mx [kNm]");
    ASSERT_NE(vert, nullptr);
    EXPECT_EQ(vert->points[0], CPoint(115, 909));
    EXPECT_EQ(vert->textAlign, TA_CENTER | TA_BOTTOM);

    // The boxes' texts.
    for (const char* t : {"Design Code:",   "NS-EN 1992-1-1",
                          "N   [kN]",       "Mx  [kNm]",
                          "448.0",          "-2962.2",
                          "240.8",          "-43.3",
                          "Setup",          "Chart no.:",
                          "Chart title:",   "N-M",
                          "Limit state:",   "ULS",
                          "Strain limits:", "Concrete:",
                          "-3.50 o/oo",     "Reinforc.:",
                          "10.00 o/oo",     "Tendons:",
                          "Chart lines",    "   1          Phi = 0.0\xC2\xB0",
                          "Section no.: 30"})
        EXPECT_NE(FindText(dc, t), nullptr) << t;
    EXPECT_EQ(FindText(dc, "10.00 o/oo", 1)->textAlign, TA_LEFT | TA_BASELINE);
    EXPECT_EQ(FindText(dc, "   2          Phi = 180.0\xC2\xB0"), nullptr);
    // Values right-aligned at 9 line steps into the box, labels at 2.
    const DrawPrimitive* maxLabel = FindText(dc, "max.:");
    const DrawPrimitive* maxValue = FindText(dc, "448.0");
    ASSERT_NE(maxLabel, nullptr);
    EXPECT_EQ(maxValue->textAlign, TA_RIGHT | TA_BASELINE);
    EXPECT_EQ(maxValue->points[0].y, maxLabel->points[0].y);
    EXPECT_EQ((maxValue->points[0].x - 732) * 2, (maxLabel->points[0].x - 732) * 9);
    // The device leaves as it came, without a clip region.
    EXPECT_EQ(dc.GetCurrentPen(), pen);
    EXPECT_EQ(dc.GetCurrentBrush(), brush);
    EXPECT_EQ(dc.GetCurrentFont(), font);
    EXPECT_EQ(dc.GetTextAlign(), align);
    EXPECT_EQ(dc.GetBkMode(), bk);
    EXPECT_EQ(dc.GetTextColor(), RGB(10, 20, 30));
    EXPECT_EQ(dc.GetWindowOrg(), CPoint(0, 0));
    EXPECT_TRUE(dc.GetClipOps().empty());
}

// ---------------------------------------------------------------------------------------------
// Load combinations

TEST_F(ChartDraw, LoadCombinationMarkers) {
    struct Row {
        const char* name;
        int count;  // PlotLoadcomb[0]; combination 101 is the first number
        bool checkPhi;
        int inclNumber, momAxis;
        bool marker, number;
    };
    const Row rows[] = {
        {"classified", 1, true, 1, 1, true, true},
        {"before CheckPhi", 1, false, 1, 1, false, false},
        {"without numbers", 1, true, 0, 1, true, false},
        {"none chosen", 0, true, 1, 1, false, false},
        // Lines about x only: a chart of My shows no load combination.
        {"moment about y", 1, true, 1, 2, false, false},
        // A count beyond the 25 numbers the chart holds reads no further than they go.
        {"count beyond the numbers", 99, true, 1, 1, true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A copy of the fixture's chart, whose PlotAngle is still 0.
        CChart chart(*m_chart);
        std::array<int, 26> plot{};
        plot[0] = r.count;
        plot[1] = 101;
        chart.SetPlotLoadcomb(plot);
        chart.SetInclNumber(r.inclNumber);
        chart.SetMomAxis(r.momAxis);
        if (r.checkPhi) {
            EXPECT_EQ(chart.CheckPhi(), 0);
        }
        CRecordDC dc;
        Page(chart, dc);
        std::vector<const DrawPrimitive*> markers;
        for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Rectangle))
            if (p->brush.style == BS_SOLID && p->brush.color == RGB(0, 0, 0)) markers.push_back(p);
        ASSERT_EQ(markers.size(), r.marker ? 1u : 0u);
        if (r.marker) {
            // (-800, 150) at (504, 629); m = (105 - 895) / 100 = -7.
            EXPECT_EQ(markers[0]->points[0], CPoint(511, 636));
            EXPECT_EQ(markers[0]->points[1], CPoint(497, 622));
        }
        const DrawPrimitive* lc = FindText(dc, "Lc101");
        EXPECT_EQ(lc != nullptr, r.number);
        if (lc) {
            EXPECT_EQ(lc->points[0], CPoint(532, 657));
        }
        EXPECT_TRUE(dc.GetClipOps().empty());
    }
}

// ---------------------------------------------------------------------------------------------
// The max/min box

TEST_F(ChartDraw, MaxMinBoxNamesCodeAndQuantities) {
    const struct {
        int code;
        const char* name;
    } codes[] = {{101, "NS 3473, 5.ed."}, {102, "NS 3473, 4.ed."}, {103, "BBK94"},
                 {104, "BS5400"},         {105, "NS-EN 1992-1-1"}, {106, "Unknown"}};
    for (const auto& c : codes) {
        SCOPED_TRACE(c.code);
        m_model->SetConcrCode(c.code);
        CRecordDC dc;
        Page(dc);
        EXPECT_NE(FindText(dc, c.name), nullptr);
    }
    const struct {
        int type, momAxis;
        const char* horz;
        const char* vert;
    } quantities[] = {
        {1, 2, "N   [kN]", "My  [kNm]"},     {1, 3, "N   [kN]", "Mphi [kNm]"}, {2, 1, "K   [1e-3/m]", "Mx  [kNm]"},
        {4, 3, "Eps [o/oo]", "Mphi  [kNm]"}, {3, 1, "Mx  [kNm]", "My  [kNm]"},
    };
    for (const auto& q : quantities) {
        SCOPED_TRACE(testing::Message() << "type " << q.type << ", axis " << q.momAxis);
        m_chart->SetType(q.type);
        m_chart->SetMomAxis(q.momAxis);
        CRecordDC dc;
        Page(dc);
        const DrawPrimitive* h = FindTextIn(dc, q.horz, kMaxMinStrip);
        const DrawPrimitive* v = FindTextIn(dc, q.vert, kMaxMinStrip);
        ASSERT_NE(h, nullptr);
        ASSERT_NE(v, nullptr);
        // The vertical quantity 2.5 line steps under the horizontal one's "min.:".
        EXPECT_LT(v->points[0].y, h->points[0].y);
        EXPECT_EQ(FindText(dc, "max.:", 2), nullptr);
        EXPECT_NE(FindText(dc, "max.:", 1), nullptr);
    }
    // Type 3 about the line's own axis names no vertical quantity.
    m_chart->SetType(3);
    m_chart->SetMomAxis(3);
    CRecordDC dc;
    Page(dc);
    EXPECT_EQ(FindTextIn(dc, "My  [kNm]", kMaxMinStrip), nullptr);
    EXPECT_NE(FindTextIn(dc, "Mx  [kNm]", kMaxMinStrip), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Set-up and legend

TEST_F(ChartDraw, SetupAndLegendByType) {
    const struct {
        const char* name;
        int type, limitState, useDesign;
        std::vector<std::string> present, absent;
    } rows[] = {
        {"M-K with design strains",
         2,
         3,
         1,
         {"SLS", "Design par.", "   1          Phi = 0.0\xC2\xB0     N = 0 kN"},
         {"-3.50 o/oo", "ULS"}},
        {"Mx-My", 3, 2, 0, {"PLS", "-3.50 o/oo", "   1          N = 0 kN"}, {"Design par."}},
        {"unknown limit state", 1, 7, 0, {"Limit state:"}, {"ULS", "PLS", "SLS"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        m_chart->SetType(r.type);
        m_chart->SetLimitState(r.limitState);
        m_chart->SetUseDesignEps(r.useDesign);
        CRecordDC dc;
        Page(dc);
        for (const std::string& t : r.present) EXPECT_NE(FindText(dc, t), nullptr) << t;
        for (const std::string& t : r.absent) EXPECT_EQ(FindText(dc, t), nullptr) << t;
        if (r.useDesign) {
            EXPECT_NE(FindText(dc, "Design par.", 2), nullptr);
        }
    }
}

// Lines without points get no number and no legend entry; the numbers stay consecutive. A legend
// that runs out of room ends with "......".
TEST_F(ChartDraw, CurveNumbersSkipEmptyLinesAndLegendOverflows) {
    auto& lines = *m_chart->GetChartLineList();
    // Line 2 (180 degrees) stays empty; lines 3 and 4 get the points of line 1, shifted in N.
    for (double shift : {100.0, 200.0}) {
        auto line = std::make_unique<CChartLine>(shift, 0.0, 25);
        FillNmLine(*line);
        for (CChartPoint& p : *line->GetChartPointList()) p.SetValue(1, p.GetValue(1) + shift);
        m_chart->AddChartLine(std::move(line));
    }
    Recompute();
    CRecordDC dc;
    Page(dc);
    ASSERT_NE(Curve(dc, 2), nullptr);
    EXPECT_EQ(Curve(dc, 3), nullptr);
    for (const char* n : {"1", "2", "3"}) EXPECT_NE(FindTextIn(dc, n, kLeftOfColumn), nullptr) << n;
    EXPECT_EQ(FindTextIn(dc, "4", kLeftOfColumn), nullptr);
    EXPECT_NE(FindText(dc, "   2          Phi = 100.0\xC2\xB0"), nullptr);
    EXPECT_NE(FindText(dc, "   3          Phi = 200.0\xC2\xB0"), nullptr);
    EXPECT_EQ(FindText(dc, "        ......"), nullptr);

    // 30 lines with points cannot fit in a legend box 276 high.
    for (int i = 0; i < 30; ++i) {
        auto line = std::make_unique<CChartLine>(i, 0.0, 25);
        FillNmLine(*line);
        lines.push_back(std::move(line));
    }
    CRecordDC full;
    Page(full);
    const DrawPrimitive* more = FindText(full, "        ......");
    ASSERT_NE(more, nullptr);
    EXPECT_GE(more->points[0].y, 0);
    EXPECT_EQ(FindText(full, "  33          Phi = 29.0\xC2\xB0"), nullptr);
    EXPECT_EQ(FindText(full, "        ......", 1), nullptr);
}

// A chart without points: the frames, the section and the set-up; no curve, axes, extremes or
// legend entries.
TEST_F(ChartDraw, ChartWithoutPointsDrawsFramesAndSetup) {
    m_chart->ClearChart();
    CRecordDC dc;
    Page(dc);
    EXPECT_EQ(Curve(dc), nullptr);
    for (const char* t : {"Setup", "Chart lines", "-3.50 o/oo", "Section no.: 30"})
        EXPECT_NE(FindText(dc, t), nullptr) << t;
    for (const char* t : {"N  [kN]", "Design Code:", "max.:", "0"})
        EXPECT_EQ(FindTextIn(dc, t, kLeftOfColumn), nullptr) << t;
    EXPECT_EQ(FindText(dc, "   1          Phi = 0.0\xC2\xB0"), nullptr);
    EXPECT_FALSE(HasLine(dc, CPoint(129, 105), CPoint(732, 105)));
    EXPECT_TRUE(dc.GetClipOps().empty());

    // Without any line even the legend's entries have nothing to come from; no crash either way.
    m_chart->GetChartLineList()->clear();
    CRecordDC none;
    Page(none);
    EXPECT_EQ(FindText(none, "Chart lines"), nullptr);
    EXPECT_NE(FindText(none, "Setup"), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Steps and ranges the calculation never chooses

TEST_F(ChartDraw, TickStepsAndRangesThatCannotBeMapped) {
    struct Row {
        const char* name;
        double horzStep, vertStep;
        bool zeroRange;
        std::vector<std::string> present, absent;
        bool axes, curve;
    };
    const Row rows[] = {
        // k starts at trunc(-57.5 / 100) = -0: the label is "0", never "-0".
        {"steps of 1000 and 100", 1000, 100, false, {"-3000", "-2000", "0", "100", "200"}, {"-50", "-0"}, true, true},
        {"negative step", -500, 50, false, {"-50", "250"}, {"-3000", "-0"}, true, true},
        {"zero steps", 0, 0, false, {}, {"-3000", "-50", "250"}, true, true},
        // trunc(0.001 * 0.16) is 0: the step cannot advance on the page.
        {"step below one unit", 0.001, 50, false, {"250"}, {"-3000.000", "0.000"}, true, true},
        {"zero range", 500, 50, true, {"448.0"}, {"-3000", "-50", "N  [kN]", "1"}, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Recompute();
        m_chart->SetHorzStep(r.horzStep);
        m_chart->SetVertStep(r.vertStep);
        PlotCombination101();
        m_chart->CheckPhi();
        if (r.zeroRange) m_chart->SetHorzTo(m_chart->GetHorzFrom());
        CRecordDC dc;
        Page(dc);
        for (const std::string& t : r.present) EXPECT_NE(FindTextIn(dc, t, kLeftOfColumn), nullptr) << t;
        for (const std::string& t : r.absent) EXPECT_EQ(FindTextIn(dc, t, kLeftOfColumn), nullptr) << t;
        EXPECT_EQ(HasLine(dc, CPoint(129, 105), CPoint(732, 105)), r.axes);
        EXPECT_EQ(Curve(dc) != nullptr, r.curve);
        EXPECT_EQ(FindText(dc, "Lc101") != nullptr, r.curve);
        EXPECT_TRUE(dc.GetClipOps().empty());
    }
}

// Tick labels of the horizontal axis never touch: with steps too fine for their width, only every
// n-th tick keeps its label (0 among them), and each tick is still drawn.
TEST_F(ChartDraw, HorizontalTickLabelsKeepAGapBetweenThem) {
    for (double step : {500.0, 250.0, 100.0}) {
        SCOPED_TRACE(step);
        Recompute();
        m_chart->SetHorzStep(step);
        CRecordDC dc;
        Page(dc);
        std::vector<const DrawPrimitive*> labels;
        for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Text))
            if (p->textAlign == (TA_CENTER | TA_TOP) && p->points[0].y == 91 && p->points[0].x <= kPlot.right)
                labels.push_back(p);
        ASSERT_GE(labels.size(), 2u);
        EXPECT_NE(FindTextIn(dc, "0", kLeftOfColumn), nullptr);
        // The same font measures the gap: the width of a "0".
        CRecordDC measure;
        measure.SetMapMode(MM_LOMETRIC);
        measure.SelectObject(CFont(labels[0]->font));
        const int gap = measure.GetTextExtent("0").cx;
        for (size_t i = 1; i < labels.size(); ++i) {
            const int a = measure.GetTextExtent(labels[i - 1]->text).cx, b = measure.GetTextExtent(labels[i]->text).cx;
            EXPECT_GE(labels[i]->points[0].x - labels[i - 1]->points[0].x, (a + b) / 2 + gap)
                << labels[i - 1]->text << " " << labels[i]->text;
        }
        // Every tick of the step is drawn, labelled or not.
        int ticks = 0;
        for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Line))
            ticks += p->points[0].x == p->points[1].x && p->points[0].y == 98 && p->points[1].y == 112;
        EXPECT_GE(ticks, static_cast<int>(3500 / step) - 1);
    }
}

// Small steps give more decimals: 0.05 two, 0.005 three.
TEST_F(ChartDraw, TickLabelDecimalsFollowTheStep) {
    const struct {
        double from, to, step;
        const char* first;
        const char* second;
    } rows[] = {
        {-0.21, 0.21, 0.1, "-0.2", "-0.1"},
        // Labels as wide as their step apart are written at every other tick.
        {-0.21, 0.21, 0.05, "-0.20", "-0.10"},
        {-0.021, 0.021, 0.005, "-0.020", "-0.010"},
        {-2.5, 3.5, 1, "-2", "-1"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.step);
        m_chart->SetHorzFrom(r.from);
        m_chart->SetHorzTo(r.to);
        m_chart->SetHorzStep(r.step);
        CRecordDC dc;
        Page(dc);
        const DrawPrimitive* a = FindTextIn(dc, r.first, kLeftOfColumn);
        const DrawPrimitive* b = FindTextIn(dc, r.second, kLeftOfColumn);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(a->textAlign, TA_CENTER | TA_TOP);
        EXPECT_LT(a->points[0].x, b->points[0].x);
        EXPECT_GE(a->points[0].x, 129);
    }
}

// A point whose page position leaves the int range (a value never computed) is left out of the
// curve, the rest is drawn.
TEST_F(ChartDraw, UnmappablePointsAreLeftOut) {
    std::vector<CChartPoint>& points = *m_chart->GetChartLineList()->front()->GetChartPointList();
    points[3].SetValue(1, 1e100);
    points[4].SetValue(2, -1e100);
    CRecordDC dc;
    Page(dc);
    const DrawPrimitive* curve = Curve(dc);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->points.size(), 23u);
    EXPECT_EQ(curve->points[0], CPoint(156, 141));
}

// ---------------------------------------------------------------------------------------------
// The section: identification and sketch

TEST_F(ChartDraw, SectionIdentificationAndSketch) {
    const struct {
        const char* name;
        int refLine;
        double station;
        const char* id;
    } rows[] = {
        {"section number", 0, 30, "Section no.: 30"},
        {"reference line", 2, 12.5, "Ref. line no.: 2       Station no.: 12.500"},
        {"no place", -1, 30, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        m_chart->SetRefLineNo(r.refLine);
        m_chart->SetStationNo(r.station);
        CRecordDC dc;
        Page(dc);
        // The line and the station close up where the strip is narrow: the text is found by its
        // two parts, and it ends inside the strip.
        const DrawPrimitive* id = nullptr;
        if (r.id)
            for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Text)) {
                const std::string want = r.id;
                const size_t gap = want.find("  ");
                const bool closedUp = gap != std::string::npos && p->text.rfind(want.substr(0, gap) + " ", 0) == 0 &&
                                      p->text.size() > gap &&
                                      p->text.substr(p->text.find_first_not_of(' ', gap)) ==
                                          want.substr(want.find_first_not_of(' ', gap));
                if (p->text == want || closedUp) id = p;
            }
        if (r.id) {
            ASSERT_NE(id, nullptr);
            EXPECT_EQ(id->textAlign, TA_LEFT | TA_TOP);
            // In the strip under the section box, its name one line step lower.
            EXPECT_GT(id->points[0].x, 1020);
            EXPECT_LT(id->points[0].y, 631);
            EXPECT_GT(id->points[0].y, 544);
            const DrawPrimitive* name = FindText(dc, "Box");
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->points[0].x, id->points[0].x);
            EXPECT_LT(name->points[0].y, id->points[0].y);
        } else {
            EXPECT_EQ(FindText(dc, "Section no.: 30"), nullptr);
        }
        // The sketch: the grey outline of the box, inside the section box once the window origin the
        // sketch drew under is taken off.
        const CWorkSection* ws = m_chart->GetWorkSection();
        const int ox = TruncToInt(ws->GetAdjustOrX()), oy = TruncToInt(ws->GetAdjustOrY());
        const auto fills = dc.OfKind(DrawPrimitive::FillRgn);
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_EQ(fills[0]->brush.color, RGB(230, 230, 230));
        const CRect grey = fills[0]->region.GetRgnBox();
        EXPECT_GT(grey.left - ox, kSectionBox.left);
        EXPECT_LT(grey.right - ox, kSectionBox.right);
        EXPECT_GT(std::min(grey.top, grey.bottom) - oy, kSectionBox.bottom);
        EXPECT_LT(std::max(grey.top, grey.bottom) - oy, kSectionBox.top);
        EXPECT_GT(grey.right - grey.left, 200);
        EXPECT_EQ(dc.GetWindowOrg(), CPoint(0, 0));
    }
    // Without a work section neither text nor sketch.
    CWorkSection* ws = m_chart->GetWorkSection();
    m_chart->SetWorkSection(nullptr);
    CRecordDC dc;
    Page(dc);
    m_chart->SetWorkSection(ws);
    EXPECT_EQ(FindText(dc, "Box"), nullptr);
    EXPECT_TRUE(dc.OfKind(DrawPrimitive::FillRgn).empty());
    EXPECT_NE(Curve(dc), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Pictures for review (no pixel comparison)

TEST_F(ChartDraw, PicturesForReview) {
    const std::string dir = std::string(VEXA_BIN_DIR) + "/../draw-output";
    std::filesystem::create_directories(dir);
    PlotCombination101();
    m_chart->CheckPhi();
    auto paint = [&](CDC& dc) {
        dc.SetMapMode(MM_LOMETRIC);
        CRect rect = kRect;
        dc.SetViewportOrg(0, TruncToInt(1000 * dc.GetDpiY() / 254.0));
        m_chart->DrawMe(&dc, &rect);
    };
    const std::string name = "chart-page-nm";
    CImageDC png(TruncToInt(1500 * 96 / 254.0), TruncToInt(1000 * 96 / 254.0));
    paint(png);
    ASSERT_TRUE(png.SavePng(dir + "/" + name + ".png"));
    CSvgDC svg(dir + "/" + name + ".svg", 150.0, 100.0);
    paint(svg);
    ASSERT_TRUE(svg.Close());
    CPdfDC pdf(dir + "/" + name + ".pdf", 150.0, 100.0);
    ASSERT_EQ(pdf.StartDoc(name), 1);
    ASSERT_EQ(pdf.StartPage(), 1);
    paint(pdf);
    ASSERT_EQ(pdf.EndDoc(), 1);
    for (const char* ext : {".png", ".svg", ".pdf"})
        EXPECT_GT(std::filesystem::file_size(dir + "/" + name + ext), 2000u) << ext;
}

}  // namespace
