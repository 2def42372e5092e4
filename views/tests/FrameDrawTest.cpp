// Drawings of nodes, supports, loads and masses into the recording device: which primitives come
// out, with which colours, pen widths, texts and positions, and that drawing changes no model data.
//
// The fixture views a frame from the side (all angles 0: global Y to the right, Z up) with ratio
// 0.01 and scaling 1, so a model point (x, y, z) lands at (100 y, 100 z) logical units; the drawing
// extent 1200 gives E = 1200 (M = 10000, k = 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "design/MatPar.h"
#include "geometry/KeySection.h"
#include "model/Element.h"
#include "analysis/Frame.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Mass.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/DrawCairoDC.h"
#include "platform/DrawRecordDC.h"
#include "platform/Format.h"
#include "model/FrameDrawAtt.h"
#include "tests/support/TestPaths.h"

using namespace vx;

namespace {

class DrawCacheRelease : public ::testing::Environment {
public:
    void TearDown() override { ReleaseDrawingCaches(); }
};
::testing::Environment* const kDrawCacheRelease = ::testing::AddGlobalTestEnvironment(new DrawCacheRelease);

COLORREF Color(int entry)
{
    COLORREF c[10];
    CFrame::CreateTenColors(c);
    return c[entry];
}

class FrameDraw : public ::testing::Test {
protected:
    FrameDraw() : frame(nullptr, nullptr)
    {
        frame.SetRatio(0.01);
        frame.SetDrawExt(1200.0);
        frame.MakeRotationMatrix(nullptr);
        frame.GetNodeList()->push_back(std::make_unique<CNode>(1, 0.0, 0.0, 0.0));
        frame.GetNodeList()->push_back(std::make_unique<CNode>(2, 0.0, 10.0, 0.0));
        auto e = std::make_unique<CElement>(1);
        e->SetNodeNo1(1);
        e->SetNodeNo2(2);
        frame.GetElementList()->push_back(std::move(e));
        frame.GetLoadcaseList()->push_back(std::make_unique<CLoadcase>(3, "LC", 1));
        frame.UpdatePointers();
        for (auto& n : *frame.GetNodeList()) n->CalcViewCoord(&frame, nullptr);
        att().SetLoadValue(1);
        att().SetMassValue(1);
    }
    CFrameDrawAtt& att() { return *frame.GetFrameDrawAtt(); }
    CElement* elem() { return frame.GetElementPtr(1); }
    CLoad* AddLoad(int type, int dir, double v1, double v2 = 0, double v3 = 0, double v4 = 0)
    {
        auto* load = new CLoad(3, elem(), type, dir, v1, v2, v3, v4);
        frame.GetLoadcasePtr(3)->AddLoad(std::unique_ptr<CLoad>(load));
        return load;
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Text)) out.push_back(p->text);
        return out;
    }
    const DrawPrimitive* TextPrim(const std::string& text) const
    {
        for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Text))
            if (p->text == text) return p;
        return nullptr;
    }

    CFrame frame;
    CRecordDC dc;
};

}  // namespace

TEST_F(FrameDraw, NodeIsABlackDotWithItsNumberAboveIt)
{
    CNode node(7, 0.0, 2.0, 3.0);
    node.CalcViewCoord(&frame, nullptr);
    EXPECT_DOUBLE_EQ(node.GetViewX(), 20000.0);
    EXPECT_DOUBLE_EQ(node.GetViewY(), 30000.0);
    att().SetShowNodeNo(1);
    node.DrawMe(&dc, nullptr, &frame);

    const auto dots = dc.OfKind(DrawPrimitive::Ellipse);
    ASSERT_EQ(dots.size(), 1u);
    // r = k E / 400 = 3 around (200, 300).
    EXPECT_EQ(dots[0]->points, (std::vector<CPoint>{{197, 303}, {203, 297}}));
    EXPECT_EQ(dots[0]->brush.color, RGB(0, 0, 0));
    EXPECT_EQ(dots[0]->brush.style, BS_SOLID);
    EXPECT_EQ(dots[0]->pen.color, RGB(0, 0, 0));
    const DrawPrimitive* no = TextPrim("7");
    ASSERT_NE(no, nullptr);
    EXPECT_EQ(no->points[0], CPoint(200, 303));
    EXPECT_EQ(no->textAlign, TA_CENTER | TA_BOTTOM);
    EXPECT_EQ(no->bkMode, TRANSPARENT);
    EXPECT_EQ(no->font.faceName, "Swiss");
    EXPECT_EQ(no->font.pitchAndFamily, FF_SWISS);
    EXPECT_EQ(no->font.weight, 400);
    EXPECT_EQ(no->font.height, 40); // k E / 40 = 30, raised to the minimum 40
    // The device context comes back as it was.
    EXPECT_EQ(dc.GetCurrentBrush().color, RGB(255, 255, 255));
    EXPECT_EQ(dc.GetTextAlign(), TA_LEFT | TA_TOP);
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
}

TEST_F(FrameDraw, NodeNumberIsSmallerOnPrintersAndFollowsZoomWhenAsked)
{
    CNode node(1, 0.0, 0.0, 0.0);
    node.CalcViewCoord(&frame, nullptr);
    att().SetShowNodeNo(1);
    struct Row {
        DeviceKind kind;
        int zoom;
        double scaling;
        int height;
    };
    const Row rows[] = {
        {DeviceKind::Screen, 0, 1.0, 40}, {DeviceKind::Printer, 0, 1.0, 24}, {DeviceKind::Metafile, 0, 1.0, 24},
        {DeviceKind::Screen, 1, 2.0, 60}, {DeviceKind::Printer, 1, 2.0, 36},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.kind));
        CRecordDC out(r.kind);
        att().SetZoomNodeNo(r.zoom);
        att().SetScaling(r.scaling);
        node.DrawMe(&out, nullptr, &frame);
        ASSERT_EQ(out.OfKind(DrawPrimitive::Text).size(), 1u);
        EXPECT_EQ(out.OfKind(DrawPrimitive::Text)[0]->font.height, r.height);
    }
}

TEST_F(FrameDraw, FixedDegreesGetGreenPyramidsAndBlueDoublePyramids)
{
    CNode node(1, 0.0, 2.0, 3.0);
    const int codes[6] = {1, 1, 1, 0, 0, 1};
    for (int i = 0; i < 6; ++i) node.SetFix(i, codes[i]);
    node.CalcViewCoord(&frame, nullptr);
    node.DrawMe(&dc, nullptr, &frame);
    int green = 0, blue = 0;
    for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Polygon)) {
        EXPECT_EQ(p->points.size(), 3u);
        EXPECT_EQ(p->brush.style, BS_NULL);
        if (p->pen.color == RGB(0, 175, 0)) ++green;
        if (p->pen.color == RGB(0, 0, 175)) ++blue;
    }
    EXPECT_EQ(green, 12); // three pyramids of four faces
    EXPECT_EQ(blue, 8);   // one double pyramid
    // The rotation about Z is drawn first (degrees 5 down to 0). Its apex lies the gap g = 0.03 m
    // below the node: d = min(D/400, 4) / (R 10000) = 0.03, g = d / S.
    const auto polys = dc.OfKind(DrawPrimitive::Polygon);
    EXPECT_NEAR(polys[0]->points[2].x, 200, 1);
    EXPECT_NEAR(polys[0]->points[2].y, 297, 1);
    // The Z translation's base square lies 4d + g = 0.15 m below the node, 2d = 0.06 m wide each way.
    const DrawPrimitive* zTrans = polys[8];
    EXPECT_EQ(zTrans->pen.color, RGB(0, 175, 0));
    EXPECT_NEAR(zTrans->points[0].y, 285, 1);
    EXPECT_NEAR(std::abs(zTrans->points[0].x - 200), 6, 1);

    // A slave node (all codes -7) and hidden supports draw no symbol.
    CRecordDC none;
    for (int i = 0; i < 6; ++i) node.SetFix(i, -7);
    node.DrawMe(&none, nullptr, &frame);
    EXPECT_TRUE(none.OfKind(DrawPrimitive::Polygon).empty());
    for (int i = 0; i < 6; ++i) node.SetFix(i, 1);
    att().SetShowBoundCond(0);
    node.DrawMe(&none, nullptr, &frame);
    EXPECT_TRUE(none.OfKind(DrawPrimitive::Polygon).empty());
}

TEST_F(FrameDraw, ConcentratedForcePointsTheWayItActs)
{
    att().SetMaxLoad(4, 50.0);
    // A = E v k / (40 M R) = 0.3 m, relative scale 1.4 |50| / 50; the arrow is 1.5 A = 0.63 m long.
    struct Row {
        double value;
        int tailY;
    };
    const Row rows[] = {{50.0, -63}, {-50.0, 63}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.value);
        CRecordDC out;
        CLoad load(3, elem(), 4, 3, r.value, 5.0, 0.0, 0.0);
        load.DrawMe(&out, nullptr, &frame, 40.0);
        const auto lines = out.OfKind(DrawPrimitive::Line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]->points[0], CPoint(500, 0)); // head at the load point
        EXPECT_NEAR(lines[0]->points[1].x, 500, 1);
        EXPECT_NEAR(lines[0]->points[1].y, r.tailY, 1);
        EXPECT_EQ(lines[0]->pen.color, Color(2));
        EXPECT_EQ(lines[0]->pen.width, 1); // E S M / 8000000 = 1.5
        const auto heads = out.OfKind(DrawPrimitive::Polygon);
        ASSERT_EQ(heads.size(), 4u);
        for (const DrawPrimitive* h : heads) EXPECT_EQ(h->points[2], CPoint(500, 0));
    }
}

TEST_F(FrameDraw, ConcentratedForceLabelSitsBesideTheTail)
{
    att().SetMaxLoad(4, 50.0);
    CLoad load(3, elem(), 4, 3, 50.0, 5.0, 0.0, 0.0);
    load.DrawMe(&dc, nullptr, &frame, 40.0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"LC 3", "F = 50.0 kN"}));
    // Upward from tail to head: right-bottom alignment, h/2 left of the tail, the value one line lower.
    const DrawPrimitive* lc = TextPrim("LC 3");
    EXPECT_EQ(lc->textAlign, TA_RIGHT | TA_BOTTOM);
    EXPECT_NEAR(lc->points[0].x, 480, 1);
    EXPECT_NEAR(lc->points[0].y, -63, 1);
    EXPECT_NEAR(TextPrim("F = 50.0 kN")->points[0].y, -103, 1);
    EXPECT_EQ(dc.GetTextAlign(), TA_LEFT | TA_TOP);
}

TEST_F(FrameDraw, DeadWeightArrowsRunFromTheElementTowardsPlusZWithHeadsAway)
{
    att().SetMaxLoad(1, 25.0);
    CLoad load(3, elem(), 1, 3, 25.0, 0.0, 0.0, 0.0);
    load.DrawMe(&dc, nullptr, &frame, 40.0);
    // Four hollow-shaft arrows (two lines and a closing line each) and the line through the far ends.
    const auto heads = dc.OfKind(DrawPrimitive::Polygon);
    ASSERT_EQ(heads.size(), 16u);
    for (const DrawPrimitive* h : heads) EXPECT_NEAR(h->points[2].y, 42, 1); // apex 1.4 A = 0.42 m up
    EXPECT_EQ(heads[0]->pen.color, Color(7));
    const auto lines = dc.OfKind(DrawPrimitive::Line);
    ASSERT_EQ(lines.size(), 13u);
    const DrawPrimitive* across = lines.back();
    // Its ends are the drawn shaft ends of the hollow shafts, a third of a head off the axis.
    EXPECT_NEAR(across->points[0].x, 0, 5);
    EXPECT_NEAR(across->points[1].x, 1000, 5);
    EXPECT_GT(across->points[0].y, 0);
    EXPECT_LE(across->points[0].y, 42);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"LC 3", "G = 25.0 kN/m3"}));
}

TEST_F(FrameDraw, LoadTypesDrawTheirFiguresAndLabels)
{
    for (int t : {2, 3, 5, 7, 8, 12, 13}) att().SetMaxLoad(t, 10.0);
    struct Row {
        int type, dir;
        double v1, v2, v3, v4;
        size_t arrows;     // head apexes of the first head (polygons / 4, or shafts for headless arrows)
        const char* value; // the value text
        COLORREF color;
    };
    const Row rows[] = {
        {3, 3, -10.0, 0.0, 0.0, 0.0, 16, "F = -10.0 kN/m", Color(3)},
        {13, 3, 10.0, 0.0, 2.0, 8.0, 16, "F = 10.0 kN/m", Color(3)},
        {8, 3, 10.0, 0.0, 10.0, 0.0, 16, "F = 10.0 kN/m", Color(0)}, // no colour of its own
        {5, 1, 10.0, 5.0, 0.0, 0.0, 8, "M = 10.0 kNm", Color(4)},
        {7, 6, 0.0, 0.2, 0.0, 0.0, 8, "ecc. = 200 mm.", Color(6)},
        {11, 6, 0.0, 0.2, 0.0, 0.0, 8, "ecc. = 200 mm.", Color(1)},
        {2, 3, 10.0, 0.0, 0.0, 0.0, 0, "dT = 10.0 Deg.", Color(8)},
        {12, 3, 0.25, 0.0, 0.0, 0.0, 0, "eps = 0.250 0/00", Color(0)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        CRecordDC out;
        CLoad load(3, elem(), r.type, r.dir, r.v1, r.v2, r.v3, r.v4);
        load.DrawMe(&out, nullptr, &frame, 40.0);
        EXPECT_EQ(out.OfKind(DrawPrimitive::Polygon).size(), r.arrows);
        const auto texts = out.OfKind(DrawPrimitive::Text);
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[0]->text, "LC 3");
        EXPECT_EQ(texts[1]->text, r.value);
        const DrawPrimitive& first = out.Primitives().front();
        EXPECT_EQ(first.pen.color, r.color);
        if (r.type == 8) {
            ASSERT_EQ(texts.size(), 3u);
            EXPECT_EQ(texts[2]->text, "F = 20.0 kN/m");
        }
    }
}

TEST_F(FrameDraw, TemperatureIsAnOffsetPolylineAboveTheElement)
{
    att().SetMaxLoad(2, 10.0);
    CLoad load(3, elem(), 2, 3, 10.0, 0.0, 0.0, 0.0);
    load.DrawMe(&dc, nullptr, &frame, 40.0);
    const auto polys = dc.OfKind(DrawPrimitive::Polyline);
    ASSERT_EQ(polys.size(), 1u);
    // A = E v k / (40 R R) times 1.4; offset A R S, then all points times R S: 42 units up.
    const std::vector<CPoint> expected = {{0, 0}, {0, 42}, {1000, 42}, {1000, 0}};
    ASSERT_EQ(polys[0]->points.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(polys[0]->points[i].x, expected[i].x, 1);
        EXPECT_NEAR(polys[0]->points[i].y, expected[i].y, 1);
    }
}

TEST_F(FrameDraw, RelativeScalingTreatsAMissingLargestLoadAsOne)
{
    // Largest load 0: arrows as if it were 1.0, so a load of 1 kN draws 1.5 A 1.4 = 0.63 m.
    att().SetMaxLoad(4, 0.0);
    CLoad load(3, elem(), 4, 3, 1.0, 5.0, 0.0, 0.0);
    load.DrawMe(&dc, nullptr, &frame, 40.0);
    ASSERT_EQ(dc.OfKind(DrawPrimitive::Line).size(), 1u);
    EXPECT_NEAR(dc.OfKind(DrawPrimitive::Line)[0]->points[1].y, -63, 1);
    // Not computed yet (-1): the same, and never turned round.
    CRecordDC out;
    att().SetMaxLoad(4, -1.0);
    load.DrawMe(&out, nullptr, &frame, 40.0);
    EXPECT_NEAR(out.OfKind(DrawPrimitive::Line)[0]->points[1].y, -63, 1);
}

TEST_F(FrameDraw, TrapezoidWithZeroStartGrowsFromNothing)
{
    att().SetMaxLoad(8, 10.0);
    CLoad load(3, elem(), 8, 3, 0.0, 0.0, 10.0, 0.0);
    load.DrawMe(&dc, nullptr, &frame, 40.0);
    // The first station's arrow has length 0 and is not drawn; three arrows remain.
    EXPECT_EQ(dc.OfKind(DrawPrimitive::Polygon).size(), 12u);
}

TEST_F(FrameDraw, NothingIsDrawnWithoutAVisibleElementOrForUndrawnTypes)
{
    CLoad noElem(3, 1, 4, 3, 10.0, 5.0, 0.0, 0.0);
    noElem.DrawMe(&dc, nullptr, &frame, 40.0);
    for (int type : {15, 20, 30, 40}) {
        CLoad other(3, elem(), type, 3, 10.0, 5.0, 0.0, 0.0);
        other.DrawMe(&dc, nullptr, &frame, 40.0);
    }
    elem()->SetVisible(0);
    CLoad hidden(3, elem(), 4, 3, 10.0, 5.0, 0.0, 0.0);
    hidden.DrawMe(&dc, nullptr, &frame, 40.0);
    CMass mass(elem(), 4, 3, 10.0, 5.0);
    mass.DrawMe(&dc, nullptr, &frame, 40.0);
    EXPECT_TRUE(dc.Primitives().empty());
    // A load with a direction code outside 1..6 has no arrow and draws no figure.
    elem()->SetVisible(1);
    CLoad badDir(3, elem(), 4, 9, 10.0, 5.0, 0.0, 0.0);
    badDir.DrawMe(&dc, nullptr, &frame, 40.0);
    EXPECT_TRUE(dc.OfKind(DrawPrimitive::Line).empty());
}

TEST_F(FrameDraw, WindLoadDrawsFromItsDirectionAndLeavesTheLoadAsItWas)
{
    // Wind along +Y (90 degrees) at 30 m/s 10 m above the ground level -10 m: speed 30 everywhere.
    CLoad* wind = AddLoad(10, 3, 30.0, 90.0, -10.0, 0.0);
    const CLoad before = *wind;
    frame.GetLoadcasePtr(3)->DrawMe(&dc, nullptr, &frame, 40.0);
    EXPECT_EQ(wind->GetDirection(), 3);
    EXPECT_EQ(*wind == before, 1);
    // Four arrows; their tails lie on the windward (-Y, left) side of their heads.
    const auto lines = dc.OfKind(DrawPrimitive::Line);
    ASSERT_EQ(lines.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_LT(lines[i]->points[1].x, lines[i]->points[0].x);
    EXPECT_EQ(lines[0]->pen.color, Color(3));
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], "V = 30.0 m/s");
}

// The code-based wind loads 60 and 61 draw as wind does: four arrows blowing from the direction in
// value 2, and the speed at the element's end. Basic speed 30 m/s, terrain category 2 (kT 0.19,
// z0 0.05 m), ground 10 m below the element: cr = 0.19 ln(10 / 0.05) = 1.00668, so type 60 gives
// cr 30 = 30.2 m/s and type 61 adds the gust factor sqrt(7 kT / cr + 1): 46.0 m/s.
TEST_F(FrameDraw, CodeWindLoadsDrawTheirArrowsAndSpeeds)
{
    struct Row {
        int type;
        const char* speed;
    } rows[] = {{60, "V = 30.2 m/s"}, {61, "V = 46.0 m/s"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        CRecordDC out;
        CLoad load(3, elem(), r.type, 3, 30.0, 90.0, 2.0, -10.0);
        load.DrawMe(&out, nullptr, &frame, 40.0);
        const auto lines = out.OfKind(DrawPrimitive::Line);
        ASSERT_EQ(lines.size(), 5u);  // four arrow shafts and the line through their tails
        for (int i = 0; i < 4; ++i) EXPECT_LT(lines[i]->points[1].x, lines[i]->points[0].x);  // from -Y
        EXPECT_EQ(lines[0]->pen.color, Color(3));
        const auto texts = out.OfKind(DrawPrimitive::Text);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0]->text, "LC 3");
        EXPECT_EQ(texts[1]->text, r.speed);
    }
}

// A creep load (type 50) draws two arrows at the element's ends in the creep colour and its creep
// increment; with all three times given the value is the element's partial creep, which an element
// without a section cannot give, so no value is written then.
TEST_F(FrameDraw, CreepLoadDrawsTwoArrowsAndItsIncrement)
{
    att().SetMaxLoad(50, 1.0);
    struct Row {
        double t1, t2, t3;
        std::vector<std::string> texts;
    } rows[] = {
        {0.0, 0.0, 0.0, {"LC 3", "dFi = 0.500 "}},
        {7.0, 28.0, 365.0, {"LC 3"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.t1);
        CRecordDC out;
        CLoad load(3, elem(), 50, 1, 0.5, r.t1, r.t2, r.t3);
        load.DrawMe(&out, nullptr, &frame, 40.0);
        EXPECT_EQ(out.OfKind(DrawPrimitive::Polygon).size(), 8u);  // two arrows of four polygons
        EXPECT_EQ(out.Primitives().front().pen.color, Color(3));
        std::vector<std::string> texts;
        for (const DrawPrimitive* p : out.OfKind(DrawPrimitive::Text)) texts.push_back(p->text);
        EXPECT_EQ(texts, r.texts);
    }
}

// Creep loads: direction 1 scales by the value, direction 2 by the element's partial creep, which
// is also the value written when the load gives all three times: the number the creep analysis
// takes for the element (EN rules, class N, RH 70 %, h0 200 mm: 1.91242 between 28 and 10000 days).
TEST(CreepLoadDraw, PartialCreepScalesAndLabelsTheLoad) {
    CStructure s(2);
    s.SetConcrCode(105);
    auto mat = std::make_unique<CConcrMatPar>(1, "C30");
    mat->SetFcck(30000);
    mat->SetFcm(38000);
    mat->SetEcn(33000000);
    mat->SetPoissonRatio(0.2);
    mat->SetRH(70);
    mat->SetCementClass(1);
    s.AddConcrMatPar(std::move(mat), 0);
    CKeySection ks(&s);
    ks.SetType(13);
    ks.SetMatType(1);
    ks.SetMatParNo(1);
    ks.SetEffectivThicness(0.2);

    CFrame frame(&s, nullptr);
    frame.SetRatio(0.01);
    frame.SetDrawExt(1200.0);
    frame.MakeRotationMatrix(nullptr);
    frame.GetFrameDrawAtt()->SetLoadValue(1);
    frame.GetNodeList()->push_back(std::make_unique<CNode>(1, 0.0, 0.0, 0.0));
    frame.GetNodeList()->push_back(std::make_unique<CNode>(2, 0.0, 10.0, 0.0));
    auto e = std::make_unique<CElement>(1);
    e->SetNodeNo1(1);
    e->SetNodeNo2(2);
    frame.GetElementList()->push_back(std::move(e));
    frame.UpdatePointers();
    CElement* elem = frame.GetElementPtr(1);
    elem->SetSectionPtr(&ks);
    for (auto& n : *frame.GetNodeList()) n->CalcViewCoord(&frame, nullptr);

    frame.GetLoadcaseList()->push_back(std::make_unique<CLoadcase>(5, "creep", 4));
    CLoadcase* lc = frame.GetLoadcasePtr(5);
    lc->GetLoadList()->push_back(std::make_unique<CLoad>(5, 1, 50, 2, 1.5, 28, 28, 10000));
    std::string errors, warnings;
    frame.PrepareCreepAnalysis(&errors, &warnings);
    const double phi = elem->GetPartCreep();
    EXPECT_NEAR(phi, 1.91242, 1e-4);

    // Arrow length A = E v k / (40 M R) = 0.3 m times 1.4 w: the arrows stand 42 w units long.
    struct Row {
        int direction;
        double t0, t1, t2;
        double w;
        std::string label;
    };
    const Row rows[] = {
        {1, 0, 0, 0, 1.5, "dFi = 1.500 "},
        {2, 28, 28, 10000, phi, vx::Format("dFi = %.3f ", phi)},
        {3, 0, 0, 0, 1.0, "dFi = 1.500 "},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.direction);
        CLoad load(5, elem, 50, r.direction, 1.5, r.t0, r.t1, r.t2);
        CRecordDC out;
        load.DrawMe(&out, nullptr, &frame, 40.0);
        int longest = 0;
        for (const DrawPrimitive* p : out.OfKind(DrawPrimitive::Line))
            longest = std::max(longest, std::abs(p->points[0].y - p->points[1].y));
        EXPECT_NEAR(longest, 42.0 * r.w, 1.0);
        bool labelled = false;
        for (const DrawPrimitive* p : out.OfKind(DrawPrimitive::Text)) labelled = labelled || p->text == r.label;
        EXPECT_TRUE(labelled) << r.label;
    }
}

TEST_F(FrameDraw, ConcentratedMassBeyondTheElementSitsAtTheSecondNode)
{
    att().SetMaxMass(4, 20.0);
    CMass mass(elem(), 4, 3, 20.0, 15.0);
    mass.DrawMe(&dc, nullptr, &frame, 40.0);
    // B = E f / (R 400000) = 0.3 m; the arrow is 5 B = 1.5 m, head away from the element (-Z),
    // with the dot of style 11 at the mass point (1000, 0).
    const auto lines = dc.OfKind(DrawPrimitive::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0]->points[0].y, -150, 1);
    EXPECT_EQ(lines[0]->points[1], CPoint(1000, 0));
    EXPECT_EQ(lines[0]->pen.color, Color(2));
    const auto dots = dc.OfKind(DrawPrimitive::Ellipse);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0]->brush.color, RGB(0, 0, 0));
    EXPECT_NEAR((dots[0]->points[0].x + dots[0]->points[1].x) / 2.0, 1000, 1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"M = 20.0 ton"}));
}

TEST_F(FrameDraw, MassStylesByTypeAndDirection)
{
    struct Row {
        int type, dir;
        size_t polygons, ellipses, lines;
        const char* text;
    };
    const Row rows[] = {
        {4, 0, 0, 1, 0, "M = 5.0 ton"},        // dot only
        {5, 2, 8, 1, 1, "RM = 5.0 ton*m2"},     // double head and dot
        {3, 3, 16, 0, 4 * 3 + 2, "m = 5.0 ton/m"}, // hollow shafts, then the two lines
        {1, 0, 16, 0, 4 + 2, "m = 5.0 ton/m3"},  // headless arrows along N
        {9, 3, 0, 0, 0, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type * 10 + r.dir);
        CRecordDC out;
        CMass mass(elem(), r.type, r.dir, 5.0, 2.0);
        mass.DrawMe(&out, nullptr, &frame, 40.0);
        EXPECT_EQ(out.OfKind(DrawPrimitive::Polygon).size(), r.polygons);
        EXPECT_EQ(out.OfKind(DrawPrimitive::Ellipse).size(), r.ellipses);
        EXPECT_EQ(out.OfKind(DrawPrimitive::Line).size(), r.lines);
        const auto texts = out.OfKind(DrawPrimitive::Text);
        if (r.text) {
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0]->text, r.text);
        } else {
            EXPECT_TRUE(texts.empty());
        }
    }
}

TEST_F(FrameDraw, AccelerationLabel)
{
    CNodeAccel acc(4, 1, 2, 3.0, 4.0, 12.0, 0.0, 0.0, 0.0);
    const double xyz[3] = {0.0, 10.0, 0.0};
    att().SetDisplPlotFac(0.0);
    acc.CalcViewCoord(&frame, nullptr, xyz);
    att().SetDisplSpec(3);
    acc.DrawMe(&dc, nullptr, &frame, 2, 0);
    att().SetDisplSpec(1);
    acc.DrawMe(&dc, nullptr, &frame, 0, 5);
    acc.DrawMe(&dc, nullptr, &frame, 0, 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"LC 4: 13.0 m/s2", "Max 5", "Max"}));
    // Row 2 goes 2 D / 250 up before scaling: 9.6 units.
    EXPECT_EQ(dc.OfKind(DrawPrimitive::Text)[0]->points[0], CPoint(1000, 9));
}

TEST_F(FrameDraw, SmallFrameRendersToPngSvgAndPdf)
{
    // Three nodes, two elements, supports, a dead weight, a point force, a moment, a temperature
    // load and a mass, seen at an angle.
    CFrame view(nullptr, nullptr);
    view.SetRatio(0.01);
    view.SetDrawExt(1600.0);
    const double angles[3] = {-15.0, 0.0, -20.0};
    view.GetFrameDrawAtt()->SetRotation(angles);
    view.MakeRotationMatrix(nullptr);
    view.GetFrameDrawAtt()->SetShowNodeNo(1);
    view.GetFrameDrawAtt()->SetLoadValue(1);
    view.GetFrameDrawAtt()->SetMassValue(1);
    const double coords[3][3] = {{0, 0, 0}, {0, 10, 0}, {0, 20, 0}};
    for (int i = 0; i < 3; ++i)
        view.GetNodeList()->push_back(std::make_unique<CNode>(i + 1, coords[i][0], coords[i][1], coords[i][2]));
    for (int dof = 0; dof < 3; ++dof) view.GetNodePtr(1)->SetFix(dof, 1);
    view.GetNodePtr(1)->SetFix(5, 1);
    view.GetNodePtr(3)->SetFix(2, 1);
    for (int i = 1; i <= 2; ++i) {
        auto e = std::make_unique<CElement>(i);
        e->SetNodeNo1(i);
        e->SetNodeNo2(i + 1);
        view.GetElementList()->push_back(std::move(e));
    }
    view.GetLoadcaseList()->push_back(std::make_unique<CLoadcase>(1, "Loads", 1));
    view.UpdatePointers();
    CLoadcase* lc = view.GetLoadcasePtr(1);
    lc->AddLoad(std::make_unique<CLoad>(1, view.GetElementPtr(1), 1, 3, 25.0, 0, 0, 0));
    lc->AddLoad(std::make_unique<CLoad>(1, view.GetElementPtr(2), 4, 3, 100.0, 5.0, 0, 0));
    lc->AddLoad(std::make_unique<CLoad>(1, view.GetElementPtr(2), 5, 1, 50.0, 8.0, 0, 0));
    view.GetElementPtr(2)->AddMass(std::make_unique<CMass>(view.GetElementPtr(2), 4, 3, 20.0, 2.0));
    view.UpdatePointers();
    for (int t : {1, 4, 5}) view.SetMaxLoad(t, t == 1 ? 25.0 : 100.0);
    view.GetFrameDrawAtt()->SetMaxMass(4, 20.0);

    auto paint = [&](CDC& dc) {
        dc.SetMapMode(MM_LOMETRIC);
        dc.SetWindowOrg(-250, 700);
        for (auto& n : *view.GetNodeList()) n->CalcViewCoord(&view, nullptr);
        const CPen old = dc.SelectObject(CPen(PS_SOLID, 3, RGB(0, 0, 0)));
        for (auto& e : *view.GetElementList()) {
            const CNode* a = e->GetNodeNo1Ptr();
            const CNode* b = e->GetNodeNo2Ptr();
            const double f = view.GetRatio() * view.GetScaling();
            dc.MoveTo(TruncToInt(a->GetViewX() * f), TruncToInt(a->GetViewY() * f));
            dc.LineTo(TruncToInt(b->GetViewX() * f), TruncToInt(b->GetViewY() * f));
        }
        dc.SelectObject(old);
        for (auto& n : *view.GetNodeList()) n->DrawMe(&dc, nullptr, &view);
        const CFont font = dc.SelectObject([] {
            CFont f;
            f.CreateFont(40, 0, 0, 0, FW_NORMAL, false, false, false, 0, 0, 0, 0, FF_SWISS, "Swiss");
            return f;
        }());
        dc.SetBkMode(TRANSPARENT);
        const CBrush brush = dc.SelectStockBrush(HOLLOW_BRUSH);
        lc->DrawMe(&dc, nullptr, &view, 40.0);
        for (auto& m : *view.GetElementPtr(2)->GetMassList()) m->DrawMe(&dc, nullptr, &view, 40.0);
        dc.SelectObject(brush);
        dc.SelectObject(font);
    };

    const std::string dir = std::string(VEXA_BIN_DIR) + "/../draw-output";
    std::filesystem::create_directories(dir);
    {
        CImageDC png(1000, 600);
        paint(png);
        ASSERT_TRUE(png.SavePng(dir + "/frame.png"));
    }
    {
        CSvgDC svg(dir + "/frame.svg", 265.0, 160.0);
        paint(svg);
        ASSERT_TRUE(svg.Close());
    }
    {
        CPdfDC pdf(dir + "/frame.pdf", 297.0, 210.0);
        ASSERT_EQ(pdf.StartDoc("Frame"), 1);
        ASSERT_EQ(pdf.StartPage(), 1);
        paint(pdf);
        ASSERT_EQ(pdf.EndDoc(), 1);
        EXPECT_EQ(pdf.GetPageCount(), 1);
    }
    for (const char* name : {"/frame.png", "/frame.svg", "/frame.pdf"}) {
        std::ifstream in(dir + name, std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_GT(content.size(), 1000u) << name;
    }
}
