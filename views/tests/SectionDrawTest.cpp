// Cross-section drawings into the recording device: the fit of a key section into its rectangle,
// the dimension lines, the legend, the marks, polylines, area and line elements with their stress
// diagrams, and the cross-section settings record with its result extremes.
//
// The main fixture is a massive box (1200 x 800 mm, walls 200 and 150, slabs 180 and 120) of
// concrete set 1 on reference line 1 at station 100, made by command lines on a new project and
// drawn into the rectangle (0, 1400, 2000, 0) under map mode 2 with scaling 1. On a screen the
// legend is 570 wide, so the section gets 1430 * 0.8 = 1144 units for its 12000 view units: ratio
// 0.0953333, extent 1144. On a printer the legend is 500: ratio 0.1, extent 1200. Positions below
// are those hand-computed from these figures and truncated toward zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "geometry/AreaElem.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/PolyLine.h"
#include "geometry/SectPoint.h"
#include "platform/DrawCairoDC.h"
#include "platform/DrawFont.h"
#include "platform/DrawRecordDC.h"
#include "platform/Format.h"
#include "tests/support/CommandFixture.h"
#include "views/DesignDrawAtt.h"
#include "model/FrameDrawAtt.h"
#include "tests/support/TestPaths.h"
#include "views/SectionDrawSupport.h"

using namespace vx;

namespace {

class SectionDrawCacheRelease : public ::testing::Environment {
public:
    void TearDown() override { ReleaseDrawingCaches(); }
};
::testing::Environment* const kCacheRelease = ::testing::AddGlobalTestEnvironment(new SectionDrawCacheRelease);

const char* const kBox = "REFLINE, 1, 1, \"Deck\"\r\n"
                         "RFLHORI, 1, 1, 1, 0, 0, 0, 200, 200, 0\r\n"
                         "XSECT, 1, 100, 11, CONCR, 1, 1, 1, \"Box\"\r\n"
                         "DIM, 1, 100, 1200, 800, 200, 150, 180, 120\r\n";

// An I section of three panels on line 0, section 7: flanges 1200 wide at y = +-400, a web between.
std::string ISection(const char* material) {
    return std::string("REFLINE, 0, 1\r\n") + "XSECT, 0, 7, 14, " + material + ", 1, 1, 1, \"I\"\r\n" +
           "PT, 0, 7, 1, 0, -600, 400\r\nPT, 0, 7, 2, 0, 600, 400\r\n"
           "PT, 0, 7, 3, 0, 0, 400\r\nPT, 0, 7, 4, 0, 0, -400\r\n"
           "PT, 0, 7, 5, 0, -600, -400\r\nPT, 0, 7, 6, 0, 600, -400\r\n"
           "PANEL, 0, 7, 1, 1, 2, 20\r\nPANEL, 0, 7, 2, 3, 4, 12\r\nPANEL, 0, 7, 3, 5, 6, 20\r\n";
}

const CRect kRect(0, 1400, 2000, 0);

std::vector<const DrawPrimitive*> Texts(const CRecordDC& dc) { return dc.OfKind(DrawPrimitive::Text); }

const DrawPrimitive* FindText(const CRecordDC& dc, const std::string& text) {
    for (const DrawPrimitive* p : Texts(dc))
        if (p->text == text) return p;
    return nullptr;
}

bool HasLine(const CRecordDC& dc, CPoint a, CPoint b) {
    for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Line))
        if ((p->points[0] == a && p->points[1] == b) || (p->points[0] == b && p->points[1] == a)) return true;
    return false;
}

class SectionDraw : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        m_model->SetConcrCode(101);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
    }
    // Runs command lines and derives what a command file derives after its lines (road profiles,
    // key sections, their points and properties).
    int RunFile(const std::string& text) {
        const int r = Run(text);
        m_model->ReCalcAllRoadProfiles();
        m_model->ReCalcAllKeySections(0);
        m_model->UpdatePointers();
        return r;
    }
    CKeySection* Section(int line, double station) { return m_model->GetKeySectionPtr(line, station); }
    CKeySection* Box() {
        EXPECT_EQ(RunFile(kBox), 0) << m_messages;
        return Section(1, 100);
    }
    // Draws the section into a fresh recording of the device kind.
    void Draw(CKeySection* ks, CDesignDrawAtt& att, CRecordDC& dc, CRect rect = kRect) {
        ASSERT_NE(ks, nullptr);
        dc.SetMapMode(att.GetMapMode());
        ks->DrawMe(&dc, &att, &rect, 0, nullptr);
    }
};

// ---------------------------------------------------------------------------------------------
// The fit

TEST_F(SectionDraw, BoxFitsScreenAndPrinter) {
    struct Row {
        DeviceKind kind;
        int legend;
        double ratio, extent;
    };
    const Row rows[] = {{DeviceKind::Screen, 570, 1144.0 / 12000.0, 1144.0}, {DeviceKind::Printer, 500, 0.1, 1200.0}};
    CKeySection* ks = Box();
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.kind));
        CRecordDC dc(r.kind);
        CDesignDrawAtt att;
        Draw(ks, att, dc);
        EXPECT_NEAR(att.GetRatio(), r.ratio, 1e-9);
        EXPECT_NEAR(att.GetDrawExt(), r.extent, 1e-9);
        // The legend's separator stands at right - L over the full height.
        EXPECT_TRUE(HasLine(dc, CPoint(2000 - r.legend, 1400), CPoint(2000 - r.legend, 0)));
        // Everything is back as it was and the clip is gone.
        EXPECT_EQ(dc.GetWindowOrg(), CPoint(0, 0));
        EXPECT_TRUE(dc.GetClipOps().empty());
        EXPECT_EQ(dc.GetCurrentPen(), LogPen());
    }
    CDesignDrawAtt att;
    double ox = 0, oy = 0;
    CRect rect = kRect;
    ASSERT_EQ(ks->CalcDrawingParam(&att, &rect, 0, nullptr, 570, ox, oy), 1);
    EXPECT_NEAR(ox, -715.0, 1e-9);
    EXPECT_NEAR(oy, -700.0, 1e-9);
}

// The legend takes 0.32 of the width up to its cap; under map mode 3 the cap grows tenfold but the
// share does not, so a narrow rectangle is never outgrown (the fit stays positive).
TEST_F(SectionDraw, LegendWidthByRectangleAndMapMode) {
    struct Row {
        int mapMode, width, legend;
    };
    const Row rows[] = {{2, 2000, 570}, {2, 1000, 320}, {3, 1000, 320}, {3, 20000, 5700}};
    CKeySection* ks = Box();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.width);
        CRecordDC dc;
        CDesignDrawAtt att;
        att.SetMapMode(r.mapMode);
        Draw(ks, att, dc, CRect(0, 1400, r.width, 0));
        EXPECT_TRUE(HasLine(dc, CPoint(r.width - r.legend, 1400), CPoint(r.width - r.legend, 0)));
        EXPECT_GT(att.GetRatio(), 0.0);
    }
}

// A rectangle or zoom rectangle without size draws nothing and keeps the settings.
TEST_F(SectionDraw, EmptyRectanglesDrawNothing) {
    CKeySection* ks = Box();
    struct Row {
        CRect rect;
        int zoom;
        CRect zoomRect;
    };
    const Row rows[] = {{CRect(0, 1400, 0, 0), 0, CRect()},
                        {CRect(0, 0, 2000, 0), 0, CRect()},
                        {kRect, 1, CRect(100, 500, 100, 200)},
                        {kRect, 1, CRect(100, 500, 400, 500)}};
    for (const Row& r : rows) {
        CRecordDC dc;
        CDesignDrawAtt att;
        att.SetRatio(0.5);
        att.SetDrawExt(77.0);
        CRect rect = r.rect, zoomRect = r.zoomRect;
        ks->DrawMe(&dc, &att, &rect, r.zoom, &zoomRect);
        EXPECT_TRUE(dc.Primitives().empty());
        EXPECT_EQ(att.GetRatio(), 0.5);
        EXPECT_EQ(att.GetDrawExt(), 77.0);
        EXPECT_EQ(att.GetScaling(), 1.0);
    }
}

// Zooms accumulate: two zooms into half the drawing area multiply the scaling twice, and each
// folds the scrolls into the zoom origin and clears them.
TEST_F(SectionDraw, ZoomsMultiplyScaling) {
    CKeySection* ks = Box();
    CDesignDrawAtt att;
    att.SetDrawExt(10.0);
    CRect rect = kRect;
    // Drawing area 1430 x 1400, usable 1144 x 1008; a zoom box of 572 x 504 doubles the scale.
    CRect zoomRect(0, 504, 572, 0);
    for (double expected : {2.0, 4.0}) {
        att.SetHorScroll(3.0, -1);
        att.SetVertScroll(4.0, -1);
        CRecordDC dc;
        ks->DrawMe(&dc, &att, &rect, 1, &zoomRect);
        EXPECT_NEAR(att.GetScaling(), expected, 1e-12);
        EXPECT_EQ(att.GetHorScroll(), 0.0);
        EXPECT_EQ(att.GetVertScroll(), 0.0);
    }
    // First zoom: ((715 - 286) + 0 - 6) * 2 = 846; second: ((715 - 286) + 846 - 6) * 2 = 2538.
    EXPECT_NEAR(att.GetZoomOrgX(), 2538.0, 1e-9);
}

// ---------------------------------------------------------------------------------------------
// Dimension lines

TEST_F(SectionDraw, BoxDimensionLinesOnScreen) {
    CRecordDC dc;
    CDesignDrawAtt att;
    Draw(Box(), att, dc);
    struct Row {
        const char* text;
        CPoint at;
        int escapement;
    };
    // Each text hangs a gap of 0.4 D below (left of) its line; the outer line stands 1.2 T + 2 gaps
    // beyond the inner one, so that the inner line's texts fit between them.
    const Row rows[] = {
        {"1200 mm", {0, -506}, 0},     {"200 mm", {-476, -435}, 0},   {"850 mm", {23, -435}, 0},
        {"150 mm", {500, -435}, 0},    {"800 mm", {-697, 0}, -900},   {"120 mm", {-626, -324}, -900},
        {"500 mm", {-626, -28}, -900}, {"180 mm", {-626, 295}, -900},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const DrawPrimitive* t = FindText(dc, r.text);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->points[0], r.at);
        EXPECT_EQ(t->font.height, 40);
        EXPECT_EQ(t->font.escapement, r.escapement);
        EXPECT_EQ(t->font.faceName, "Swiss");
        EXPECT_EQ(t->font.pitchAndFamily, FF_SWISS);
        EXPECT_EQ(t->textAlign, TA_TOP | TA_CENTER);
    }
    EXPECT_TRUE(HasLine(dc, CPoint(-572, -495), CPoint(572, -495)));
    EXPECT_TRUE(HasLine(dc, CPoint(-572, -506), CPoint(-572, -483)));
    EXPECT_TRUE(HasLine(dc, CPoint(-572, -424), CPoint(572, -424)));
}

// Sections without a measurable outline draw no dimension line at all; a vertical plate of type 13
// draws only the vertical row.
TEST_F(SectionDraw, DimensionLinesBySectionType) {
    struct Row {
        int type, points, texts;
    };
    const Row rows[] = {
        {1, 2, 0}, {20, 2, 0}, {21, 2, 0}, {22, 2, 0}, {13, 2, 2}, {13, 1, 0}, {13, -1, 1},
    };
    ASSERT_EQ(Run("REFLINE, 0, 1\r\n"), 0) << m_messages;
    double station = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type * 10 + r.points);
        ++station;
        // Points (0, 0) and (1000, 500), or only the first, or (0, 0) and (0, 600): a vertical plate.
        std::string text =
            Format("XSECT, 0, %.0f, 13, CONCR, 1, 1, 1\r\nPT, 0, %.0f, 1, 0, 0, 0\r\n", station, station);
        if (r.points == 2) text += Format("PT, 0, %.0f, 2, 0, 1000, 500\r\n", station);
        if (r.points == -1) text += Format("PT, 0, %.0f, 2, 0, 0, 600\r\n", station);
        ASSERT_EQ(RunFile(text), 0) << m_messages;
        CKeySection* ks = Section(0, station);
        ASSERT_NE(ks, nullptr);
        ks->SetType(r.type);
        CRecordDC dc;
        CDesignDrawAtt att;
        att.SetShowLegend(0);
        Draw(ks, att, dc);
        int dims = 0, vertical = 0;
        for (const DrawPrimitive* t : Texts(dc)) {
            if (t->text.find(" mm") == std::string::npos) continue;
            ++dims;
            vertical += t->font.escapement == -900;
        }
        EXPECT_EQ(vertical, r.points == -1 ? 1 : dims / 2);
        EXPECT_EQ(dims, r.texts);
    }
}

// ---------------------------------------------------------------------------------------------
// Legend

TEST_F(SectionDraw, BoxLegendRowsOnScreen) {
    CRecordDC dc;
    CDesignDrawAtt att;
    Draw(Box(), att, dc);
    struct Row {
        const char* text;
        int x, y;
    };
    const Row rows[] = {
        {"PROJECT:", 1466, 1364},  {"CROSS SECTION:", 1466, 1220},
        {"Station:", 1466, 1148},  {"100.000", 1646, 1148},
        {"MATERIAL:", 1466, 1004}, {"Type:", 1466, 968},
        {"Concrete", 1646, 968},   {"Grade:", 1466, 932},
        {"Area:", 1466, 824},      {"5.350e+05 mm2", 1646, 824},
        {"CoGx:", 1466, 788},      {"       -19.9 mm", 1646, 788},
        {"Ix:", 1466, 716},        {"4.166e+10 mm4", 1646, 716},
        {"As:", 1466, 500},        {"Rect. - massive", 1646, 1076},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const DrawPrimitive* t = nullptr;
        for (const DrawPrimitive* p : Texts(dc))
            if (p->text == r.text && p->points[0].y == r.y) t = p;
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->points[0], CPoint(r.x, r.y));
        EXPECT_EQ(t->font.height, 37);
    }
    const DrawPrimitive* as = FindText(dc, "           0 mm2");
    ASSERT_NE(as, nullptr);
    EXPECT_EQ(as->points[0], CPoint(1574, 500));
    EXPECT_EQ(FindText(dc, "Atend:"), nullptr);
    EXPECT_EQ(FindText(dc, "CoSx:"), nullptr);
}

// The grid of coincident points answers as the walks over the whole list do: the points at one
// place (neighbouring cells included, across zero and cell borders), the first point of a number
// (repeated numbers, -0 and 0, a number that is not a number) and the slit test of the polyline.
TEST(SectionCoincidence, AgreesWithTheListWalks) {
    struct P {
        double no, x, y;
    };
    const double nan = std::nan("");
    std::vector<std::vector<P>> fixtures = {
        {{1, 0, 0}, {2, 1, 0}, {3, 1, 1}, {4, 1, 0}, {5, 0, 0}},  // a slit walked in and out
        {{1, 0, 0}, {2, 1, 0}, {3, 1, 1}, {4, 1, 0.000005}, {5, 1, 1.000003}, {6, 1, 0}, {7, 0, 0}},
        {{1, 2e-5 - 1e-12, 0},
         {2, 2e-5 + 9.9e-6, 0},
         {3, 3e-5 - 2e-12, 0},
         {4, -1e-6, 1e-6},
         {5, 1e-6, -1e-6},
         {6, 0, 0},
         {7, 5, 5}},
        {{2, 0, 0}, {2, 1, 0}, {-0.0, 1, 1}, {0.0, 0, 1}, {nan, 0, 0}, {3, 1, 0}},
    };
    std::vector<P> crowd;  // many points a few cells apart, so that cells share table slots
    unsigned seed = 12345;
    for (int i = 0; i < 400; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double x = static_cast<double>((seed >> 8) % 40) * 0.7e-5;
        seed = seed * 1103515245u + 12345u;
        const double y = static_cast<double>((seed >> 8) % 40) * 0.7e-5;
        crowd.push_back({static_cast<double>(i % 150 + 1), x, y});
    }
    fixtures.push_back(crowd);
    for (size_t f = 0; f < fixtures.size(); ++f) {
        SCOPED_TRACE("fixture " + std::to_string(f));
        CPolyLine pl(1, 1, 1);
        CSectPointList& list = *pl.GetSectPointList();
        for (const P& p : fixtures[f]) list.push_back(std::make_unique<CSectPoint>(p.no, 1, p.x, p.y));
        const CCoincidence index(list);
        std::vector<int> buffer;
        for (size_t i = 0; i < list.size(); ++i) {
            std::vector<int> same;
            for (size_t j = 0; j < list.size(); ++j)
                if (list[j]->CompareCoord(list[i].get())) same.push_back(static_cast<int>(j));
            EXPECT_EQ(index.Find(list[i].get()), same) << "point " << i;
            index.Find(list[i].get(), buffer);
            EXPECT_EQ(buffer, same) << "point " << i;
            const double no = list[i]->GetNo();
            int first = -1;
            for (size_t j = 0; j < list.size() && first < 0; ++j)
                if (list[j]->GetNo() == no) first = static_cast<int>(j);
            EXPECT_EQ(index.IndexOfNo(no), first) << "number of point " << i;
            EXPECT_EQ(index.IsInOutStart(no), pl.IsInOutStart(no)) << "number of point " << i;
        }
        EXPECT_EQ(index.IndexOfNo(1000.5), -1);
        EXPECT_EQ(index.IsInOutStart(1000.5), 0);
    }
}

TEST(SectionLegend, SteelUnitsScaleByThousands) {
    struct Row {
        double V;
        const char* unit;
        int steps;
        const char* text;
    };
    const Row rows[] = {
        {4680.0, "mm2", 2, "      4680.0 mm2"},      {1.0e5, "mm2", 2, "    100000.0 mm2"},
        {2.0e5, "mm2", 2, "       200.0 mm2x1E3"},   {7.4051e7, "mm4", 4, "     74051.0 mm4x1E3"},
        {5.0e11, "mm4", 4, "       500.0 mm4x1E9"},  {1.183e11, "mm6", 5, "       118.3 mm6x1E9"},
        {2.0e18, "mm6", 5, "      2000.0 mm6x1E15"}, {2.0e18, "mm2", 2, "2000000000000.0 mm2x1E6"},
    };
    for (const Row& r : rows) EXPECT_EQ(SteelScaledValue(r.V, r.unit, r.steps), r.text) << r.V;
}

// The stress block writes the records of the result list by mode: every record but the last for
// each curve (mode 2), only the last for the extremes over all curves (mode 1) and for traffic loads
// and sort lines.
TEST_F(SectionDraw, LegendStressBlockByMode) {
    CKeySection* ks = Box();
    struct Row {
        int valSpec, kind, records;
        std::vector<std::string> labels;  // the "Max SigN..." labels, in order
        std::vector<std::string> values;  // the maxima written
    };
    const Row rows[] = {
        {1, 1, 3, {"Max SigN"}, {"3.00"}},  {2, 1, 3, {"Max SigN1", "Max SigN2"}, {"1.00", "2.00"}},
        {2, 1, 1, {"Max SigN1"}, {"1.00"}}, {0, 3, 3, {"Max SigN"}, {"3.00"}},
        {0, 4, 3, {"Max SigN"}, {"3.00"}},  {0, 1, 3, {"Max SigN", "Max SigN", "Max SigN"}, {"1.00", "2.00", "3.00"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.valSpec * 10 + r.kind);
        CDesignDrawAtt att;
        att.SetStressShow(1);
        att.SetStressValSpec(r.valSpec);
        const int types[12] = {1};
        att.SetStressType(types);
        const int items[6] = {0, 0, r.kind};
        att.SetStressItem(items);
        for (int i = 1; i <= r.records; ++i) {
            auto info = std::make_unique<CSecForInfo>(i);
            const double maxV[6] = {double(i)}, minV[6] = {-double(i)};
            info->SetMaxValue(maxV);
            info->SetMinValue(minV);
            att.AddResInfoObject(std::move(info));
        }
        CRecordDC dc;
        CRect rect = kRect;
        ks->DrawLegend(&dc, &rect, 570, &att);
        std::vector<std::string> labels, values;
        for (const DrawPrimitive* t : Texts(dc)) {
            if (t->text.rfind("Max SigN", 0) == 0) labels.push_back(t->text);
            if (t->text.find('.') != std::string::npos && t->textAlign == (TA_RIGHT | TA_TOP) && t->text[0] != '-')
                values.push_back(t->text);
        }
        EXPECT_EQ(labels, r.labels);
        EXPECT_EQ(values, r.values);
    }
}

// ---------------------------------------------------------------------------------------------
// Marks and polylines

TEST_F(SectionDraw, CentreOfGravityMark) {
    CRecordDC dc;
    CDesignDrawAtt att;
    att.SetShowCog(1);
    Draw(Box(), att, dc);
    EXPECT_TRUE(HasLine(dc, CPoint(-27, 13), CPoint(-9, 13)));
    EXPECT_TRUE(HasLine(dc, CPoint(-9, 31), CPoint(-27, 31)));
    EXPECT_TRUE(HasLine(dc, CPoint(-36, 22), CPoint(0, 22)));
    bool cogPen = false;
    for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Line))
        if (p->points[0] == CPoint(-36, 22)) cogPen = p->pen.color == RGB(0, 0, 5);
    EXPECT_TRUE(cogPen);
}

TEST_F(SectionDraw, PointLabelsAndMarkersByDevice) {
    CKeySection* ks = Box();
    for (DeviceKind kind : {DeviceKind::Screen, DeviceKind::Printer}) {
        CRecordDC dc(kind);
        CDesignDrawAtt att;
        att.SetShowPointNo(1);
        Draw(ks, att, dc);
        // The labels are the texts standing centred above their points.
        int labels = 0;
        for (const DrawPrimitive* t : Texts(dc))
            if (t->textAlign == (TA_BOTTOM | TA_CENTER)) {
                ++labels;
                EXPECT_EQ(t->font.height, kind == DeviceKind::Screen ? 40 : 24) << t->text;
            }
        EXPECT_GT(labels, 0);
        const DrawPrimitive* marker = dc.OfKind(DrawPrimitive::Rectangle).front();
        EXPECT_EQ(marker->points[1].x - marker->points[0].x, 16);
        EXPECT_EQ(marker->points[0].y - marker->points[1].y, 16);
    }
}

// Twelve points at one place are labelled by the first nine; a type-4 polyline shows markers
// and labels and no lines.
TEST(PolyLineDraw, CoincidentLabelsAndMarkerOnlyPolylines) {
    CDesignDrawAtt att;
    att.SetRatio(0.1);
    att.SetShowPointNo(1);
    for (int type : {1, 4}) {
        CPolyLine pl(1, type, 1);
        for (int i = 1; i <= 12; ++i) pl.AddSectPoint(std::make_unique<CSectPoint>(double(i), 1, 0.5, 0.5));
        pl.AddSectPoint(std::make_unique<CSectPoint>(13.0, 1, 1.0, 0.5));
        pl.MakeConvSectPointList();
        CRecordDC dc;
        pl.DrawMe(&dc, &att);
        const DrawPrimitive* label = FindText(dc, "1,2,3,4,5,6,7,8,9");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->points[0], CPoint(500, 500));
        EXPECT_EQ(dc.OfKind(DrawPrimitive::Rectangle).size(), 13u);
        EXPECT_EQ(dc.OfKind(DrawPrimitive::Line).empty(), type == 4);
    }
}

// A slit's entry edge is drawn, the walk back along it is a move.
TEST(PolyLineDraw, SlitEdgeIsWalkedBackWithoutALine) {
    CDesignDrawAtt att;
    att.SetRatio(0.1);
    att.SetShowSectPt(0);
    CPolyLine pl(1, 1, 1);
    const double pts[5][2] = {{0, 0}, {1, 0}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 5; ++i) pl.AddSectPoint(std::make_unique<CSectPoint>(i + 1.0, 1, pts[i][0], pts[i][1]));
    pl.MakeConvSectPointList();
    CRecordDC dc;
    pl.DrawMe(&dc, &att);
    EXPECT_TRUE(HasLine(dc, CPoint(0, 0), CPoint(1000, 0)));
    EXPECT_TRUE(HasLine(dc, CPoint(1000, 0), CPoint(1000, 1000)));
    int lines = static_cast<int>(dc.OfKind(DrawPrimitive::Line).size());
    EXPECT_EQ(lines, 4);  // 0-1, 1-2, 2-3 and the closing line; 3-4 is walked back
}

// The frame-view outline by section type: polylines (types 11, 12, 13, 3 as plain outlines), the
// line elements' area polylines (14) or nothing (springs).
TEST_F(SectionDraw, FrameViewOutlineByType) {
    CKeySection* box = Box();
    ASSERT_EQ(RunFile(ISection("STEEL")), 0) << m_messages;
    CKeySection* ipanel = Section(0, 7);
    struct Row {
        CKeySection* ks;
        int type;
        bool drawn;
    };
    const Row rows[] = {{box, 11, true}, {ipanel, 14, true}, {box, 20, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        CFrameDrawAtt att;
        att.SetRatio(0.01);
        att.SetShowGeomSect(1);
        att.SetShowSectPoly(1);
        const int old = r.ks->GetType();
        r.ks->SetType(r.type);
        CRecordDC dc;
        r.ks->DrawMe3d(&dc, &att);
        r.ks->SetType(old);
        EXPECT_EQ(!dc.OfKind(DrawPrimitive::Line).empty(), r.drawn);
        att.SetShowSectPoly(0);
        CRecordDC none;
        r.ks->DrawMe3d(&none, &att);
        EXPECT_TRUE(none.Primitives().empty());
    }
}

// ---------------------------------------------------------------------------------------------
// Area and line elements

TEST(AreaElemDraw, FillByColourCodeAndMaterial) {
    struct Row {
        int color, mat, shape;
        COLORREF fill2d;
        bool filled3d;
        COLORREF fill3d;
    };
    const Row rows[] = {
        {0, 0, 1, RGB(204, 204, 153), true, RGB(0, 0, 0)},
        {0, 1, 1, RGB(230, 230, 230), true, RGB(230, 230, 230)},
        {0, 2, 1, RGB(192, 98, 98), true, RGB(172, 78, 78)},
        {1, 2, 1, RGB(255, 0, 0), true, RGB(255, 0, 0)},
        {9, 1, 1, RGB(50, 50, 200), true, RGB(50, 50, 200)},
        {5, 1, 1, RGB(0, 0, 0), true, RGB(0, 0, 0)},
        {0, 1, -1, RGB(255, 255, 255), false, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.color * 100 + r.mat * 10 + r.shape);
        CKeySection ks;
        auto pl = std::make_unique<CPolyLine>(1, 1, 1);
        const double c[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) pl->AddSectPoint(std::make_unique<CSectPoint>(i + 1.0, 1, c[i][0], c[i][1]));
        ks.AddPolyLine(std::move(pl));
        CAreaElem e(1, 1, r.shape, r.mat, 1, &ks);
        e.SetColor(r.color);
        for (int i = 1; i <= 4; ++i) e.AddSectPoint(1, i);
        ASSERT_EQ(e.CalcPoly(), 1);
        CDesignDrawAtt att;
        att.SetRatio(0.1);
        CRecordDC dc;
        e.DrawMe(&dc, &att);
        auto fills = dc.OfKind(DrawPrimitive::FillRgn);
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_EQ(fills[0]->brush.color, r.fill2d);
        CFrameDrawAtt fatt;
        fatt.SetRatio(0.1);
        CRecordDC dc3;
        e.DrawMe3d(&dc3, &fatt);
        auto fills3 = dc3.OfKind(DrawPrimitive::FillRgn);
        ASSERT_EQ(fills3.size(), r.filled3d ? 1u : 0u);
        if (r.filled3d) { EXPECT_EQ(fills3[0]->brush.color, r.fill3d); }
    }
}

// The panel number stands at the middle of a straight centre line.
TEST_F(SectionDraw, PanelNumbersOnStraightCentreLines) {
    ASSERT_EQ(RunFile(ISection("STEEL")), 0) << m_messages;
    CRecordDC dc;
    CDesignDrawAtt att;
    att.SetShowPanelNo(1);
    att.SetShowLegend(0);
    att.SetShowDimLines(0);
    Draw(Section(0, 7), att, dc);
    for (const char* no : {"1", "2", "3"}) {
        const DrawPrimitive* t = FindText(dc, no);
        ASSERT_NE(t, nullptr) << no;
        EXPECT_EQ(t->textAlign, TA_BOTTOM | TA_CENTER);
    }
}

// Stress diagrams of an I section under design forces given by SECTFORCE. The stress points carry
// normal-stress influences of 1, 0.5 and 0.25 MPa per kN of axial force in the top flange, the web
// and the bottom flange (the thin-walled analysis that computes them is not part of this program
// yet), so 100 kN give 100, 50 and 25 MPa.
class StressDiagrams : public SectionDraw {
protected:
    CKeySection* ISectionWithForces(const char* material) {
        EXPECT_EQ(RunFile(ISection(material) + "SECTFORCE, 1, 1, 7,, 100, 0, 0, 0, 0, 0\r\n"), 0) << m_messages;
        CKeySection* ks = Section(0, 7);
        const double influence[3] = {1.0, 0.5, 0.25};
        int i = 0;
        for (auto& le : *ks->GetLineElemList()) {
            const double normal[6] = {0, influence[i++], 0, 0, 0, 0}, shear[6] = {};
            for (auto& sp : *le->GetStressPointList()) sp->SetStressVectors(normal, shear);
        }
        return ks;
    }
    void Setup(CDesignDrawAtt& att) {
        att.SetShowLegend(1);
        att.SetStressShow(1);
        att.SetStressSpec(0);
        att.SetStressValSpec(3);
        const int types[12] = {1};
        att.SetStressType(types);
        const int items[6] = {-7, 0, 9};
        att.SetStressItem(items);
        att.AddLCResToPlotList(1, 0);
    }
};

TEST_F(StressDiagrams, SteelDiagramsScaleLabelAndColour) {
    CKeySection* ks = ISectionWithForces("STEEL");
    const double fyd = ks->GetFyd(m_model.get()) / 1000.0;
    ASSERT_GT(fyd, 0.0);
    CDesignDrawAtt att;
    Setup(att);
    att.SetStressURFac(50.0 / fyd);  // the web's utilisation exactly
    CRecordDC dc;
    Draw(ks, att, dc);
    EXPECT_NEAR(att.GetDrawExt(), 1144.0, 1e-9);
    ASSERT_EQ(att.GetResInfoList()->size(), 1u);

    // The top flange (y = 0.4 m, 381.33 units) carries 100 MPa drawn 114.4 units below it.
    const int base = TruncToInt(0.4 * 10000 * att.GetRatio());
    auto diagramPen = [](const DrawPrimitive* p) {
        return p->pen.width == 2 && (p->pen.color == RGB(255, 0, 0) || p->pen.color == RGB(0, 255, 0));
    };
    int flangeSegments = 0;
    for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Line)) {
        // Base to diagram at the start of the flange segments inside the wall: stress points 2 to 6
        // of the seven the thin-walled analysis places on a wall.
        const int x = p->points[0].x;
        bool flangeStart = false;
        for (int k = 1; k < 6; ++k) flangeStart |= std::fabs(x - (-0.6 + 0.2 * k) * 10000 * att.GetRatio()) < 1.5;
        if (!diagramPen(p) || !flangeStart || p->points[0].y != base || p->points[1].y >= base || p->points[1].x != x)
            continue;
        EXPECT_NEAR(base - p->points[1].y, 114.4, 1.0) << x;
        ++flangeSegments;
    }
    EXPECT_EQ(flangeSegments, 5);

    // Colours: red at or above the limit (flange 100 MPa, web 50 MPa), green below (25 MPa).
    int red = 0, green = 0;
    for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Line)) {
        if (p->pen.width != 2) continue;
        if (p->pen.color == RGB(255, 0, 0)) ++red;
        if (p->pen.color == RGB(0, 255, 0)) ++green;
    }
    EXPECT_EQ(red, 2 * 6 * 4);  // two elements, six segments, four lines each
    EXPECT_EQ(green, 6 * 4);

    // Labels at the first, middle and last stress point of each element, as utilisation in per cent.
    std::vector<std::string> labels;
    for (const DrawPrimitive* t : Texts(dc))
        if (!t->text.empty() && t->text.back() == ' ') labels.push_back(t->text);
    const std::string top = Format("%.1f ", 100.0 * 100.0 / fyd), web = Format("%.1f ", 100.0 * 50.0 / fyd),
                      bottom = Format("%.1f ", 100.0 * 25.0 / fyd);
    EXPECT_EQ(labels, (std::vector<std::string>{top, top, top, web, web, web, bottom, bottom, bottom}));
}

// A concrete section has no design strength: its labels give the stresses themselves and no
// diagram line is drawn.
TEST_F(StressDiagrams, ConcreteLabelsValuesWithoutLines) {
    CKeySection* ks = ISectionWithForces("CONCR");
    CDesignDrawAtt att;
    Setup(att);
    CRecordDC dc;
    Draw(ks, att, dc);
    std::vector<std::string> labels;
    for (const DrawPrimitive* t : Texts(dc))
        if (!t->text.empty() && t->text.back() == ' ') labels.push_back(t->text);
    EXPECT_EQ(labels, (std::vector<std::string>{"100.0 ", "100.0 ", "100.0 ", "50.0 ", "50.0 ", "50.0 ", "25.0 ",
                                                "25.0 ", "25.0 "}));
    for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Line))
        EXPECT_FALSE(p->pen.width == 2 && (p->pen.color == RGB(0, 0, 0) || p->pen.color == RGB(255, 0, 0) ||
                                           p->pen.color == RGB(0, 255, 0)));
}

// Two stress points at one place have no direction: that segment is left out, the rest is drawn.
TEST_F(StressDiagrams, StressPointsAtOnePlaceAreSkipped) {
    CKeySection* ks = ISectionWithForces("STEEL");
    CStressPoint* sp2 = (*ks->GetLineElemList()->front()->GetStressPointList())[1].get();
    CStressPoint* sp1 = (*ks->GetLineElemList()->front()->GetStressPointList())[0].get();
    sp2->SetX(sp1->GetX());
    sp2->SetY(sp1->GetY());
    CDesignDrawAtt att;
    Setup(att);
    CRecordDC dc;
    Draw(ks, att, dc);
    int diagramLines = 0;
    for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Line))
        if (p->pen.color == RGB(255, 0, 0) || p->pen.color == RGB(0, 255, 0)) ++diagramLines;
    EXPECT_EQ(diagramLines, (3 * 6 - 1) * 4);
}

// ---------------------------------------------------------------------------------------------
// The result extremes of the settings record

// Equal values of two results: the overall extremes carry the later load case. Without results
// the stress points keep their start values and the list stays empty.
TEST_F(StressDiagrams, ExtremesTakeTheLaterOfEqualValues) {
    CKeySection* ks = ISectionWithForces("STEEL");
    ASSERT_EQ(Run("SECTFORCE, 2, 1, 7,, 100, 0, 0, 0, 0, 0\r\n"), 0) << m_messages;
    CDesignDrawAtt att;
    const int items[6] = {-7, 0, 9};
    att.SetStressItem(items);
    att.CalcMaxMinSectionRes(m_model.get(), ks);
    EXPECT_TRUE(att.GetResInfoList()->empty());
    const CStressPoint* sp = ks->GetLineElemList()->front()->GetStressPointList()->front().get();
    EXPECT_EQ(sp->GetStoredStress1()[0], -1e20);
    EXPECT_EQ(sp->GetStoredStress2()[0], 1e20);

    att.AddLCResToPlotList(1, 0);
    att.AddLCResToPlotList(2, 0);
    att.AddLCResToPlotList(3, 0);  // nothing stored: skipped
    att.CalcMaxMinSectionRes(m_model.get(), ks);
    ASSERT_EQ(att.GetResInfoList()->size(), 1u);
    int maxPos[6][3], minPos[6][3];
    double maxV[6], minV[6];
    const CSecForInfo& info = *att.GetResInfoList()->front();
    info.GetMax(maxPos);
    info.GetMin(minPos);
    info.GetMaxValue(maxV);
    info.GetMinValue(minV);
    EXPECT_DOUBLE_EQ(maxV[0], 100.0);
    EXPECT_EQ(maxPos[0][0], 6);  // the last stress point of the top flange
    EXPECT_EQ(maxPos[0][2], 2);
    EXPECT_DOUBLE_EQ(minV[0], 25.0);
    EXPECT_EQ(minPos[0][2], 2);
    EXPECT_DOUBLE_EQ(sp->GetStoredStress1()[0], 100.0);
    EXPECT_DOUBLE_EQ(sp->GetStoredStress2()[0], 100.0);
}

// ---------------------------------------------------------------------------------------------
// Pictures for review: the box on a screen and on a printer, and the I section with its diagrams.

TEST_F(SectionDraw, PicturesForReview) {
    CKeySection* box = Box();
    const std::string dir = std::string(VEXA_BIN_DIR) + "/../draw-output";
    std::filesystem::create_directories(dir);
    auto paint = [&](CDC& dc, CKeySection* ks, CDesignDrawAtt& att) {
        dc.SetMapMode(MM_LOMETRIC);
        // The y-up drawing rectangle sits in the page: device y = -logical y.
        CRect rect = kRect;
        dc.SetViewportOrg(0, TruncToInt(1400 * dc.GetDpiY() / 254.0));
        ks->DrawMe(&dc, &att, &rect, 0, nullptr);
    };
    {
        CDesignDrawAtt att;
        att.SetShowCog(1);
        att.SetShowPointNo(1);
        CImageDC png(TruncToInt(2000 * 96 / 254.0), TruncToInt(1400 * 96 / 254.0));
        paint(png, box, att);
        ASSERT_TRUE(png.SavePng(dir + "/section-box.png"));
        CSvgDC svg(dir + "/section-box.svg", 200.0, 140.0);
        paint(svg, box, att);
        ASSERT_TRUE(svg.Close());
        CImageDC print(TruncToInt(2000 * 300 / 254.0), TruncToInt(1400 * 300 / 254.0), 300.0, DeviceKind::Printer);
        CDesignDrawAtt patt;
        paint(print, box, patt);
        ASSERT_TRUE(print.SavePng(dir + "/section-box-printer.png"));
    }
    {
        ASSERT_EQ(RunFile(ISection("STEEL") + "SECTFORCE, 1, 1, 7,, 100, 0, 0, 0, 0, 0\r\n"), 0) << m_messages;
        CKeySection* ks = Section(0, 7);
        int i = 0;
        for (auto& le : *ks->GetLineElemList()) {
            const double normal[6] = {0, 1.0 - 0.5 * i++, 0, 0, 0, 0}, shear[6] = {};
            for (auto& sp : *le->GetStressPointList()) sp->SetStressVectors(normal, shear);
        }
        CDesignDrawAtt att;
        att.SetStressShow(1);
        att.SetStressSpec(0);
        att.SetStressValSpec(3);
        const int types[12] = {1};
        att.SetStressType(types);
        const int items[6] = {-7, 0, 9};
        att.SetStressItem(items);
        att.AddLCResToPlotList(1, 0);
        att.SetStressURFac(0.2);
        att.SetShowPanelNo(1);
        CImageDC png(TruncToInt(2000 * 96 / 254.0), TruncToInt(1400 * 96 / 254.0));
        paint(png, ks, att);
        ASSERT_TRUE(png.SavePng(dir + "/section-stresses.png"));
        CSvgDC svg(dir + "/section-stresses.svg", 200.0, 140.0);
        paint(svg, ks, att);
        ASSERT_TRUE(svg.Close());
    }
    for (const char* name : {"/section-box.png", "/section-box.svg", "/section-box-printer.png",
                             "/section-stresses.png", "/section-stresses.svg"}) {
        std::ifstream in(dir + name, std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_GT(content.size(), 1000u) << name;
    }
}

}  // namespace
