// Drawing of beam elements into the recording device: the element line, its numbers, releases,
// local axes, design-section ticks, section-force diagrams with their labels, wind-area arrows and
// the faces of the shaded view; and that drawing changes no model data.
//
// The fixture views the frame from the side (all angles 0: global Y to the right, Z up) with ratio
// 0.01 and scaling 1, so a model point (x, y, z) lands at (100 y, 100 z) logical units; the drawing
// extent 1200 gives e = min(E / 400, 3) = 3 and e2 = E / 700 = 1.714 (M = 10000, u = 1). Element 1
// runs from (0, 0, 0) to (0, 10, 0): M = +Y, N = +Z, L = M x N = +X (the depth).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "analysis/Frame.h"
#include "design/ReinfGroup.h"
#include "design/SectionRes.h"
#include "geometry/AreaElem.h"
#include "geometry/KeySection.h"
#include "geometry/PolyLine.h"
#include "geometry/RefLine.h"
#include "geometry/SectPoint.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/FrameDrawAtt.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Node.h"
#include "model/PlotInfo.h"
#include "model/Structure.h"
#include "model/Surface.h"
#include "model/WindArea.h"
#include "platform/DrawCairoDC.h"
#include "platform/DrawRecordDC.h"
#include "platform/Format.h"
#include "tests/support/TestPaths.h"

using namespace vx;

namespace {

class DrawCacheRelease : public ::testing::Environment {
public:
    void TearDown() override { ReleaseDrawingCaches(); }
};
::testing::Environment* const kDrawCacheRelease = ::testing::AddGlobalTestEnvironment(new DrawCacheRelease);

COLORREF Color(int k) {
    COLORREF c[10];
    CFrame::CreateTenColors(c);
    return c[k - 1];
}

// A line as (x1, y1, x2, y2).
using Segment = std::array<int, 4>;
Segment Seg(CPoint a, CPoint b) { return {a.x, a.y, b.x, b.y}; }
// A segment whatever its direction.
Segment Undirected(CPoint a, CPoint b) { return (a.x < b.x || (a.x == b.x && a.y <= b.y)) ? Seg(a, b) : Seg(b, a); }

class ElementDraw : public ::testing::Test {
protected:
    ElementDraw() : frame(nullptr, nullptr) {
        frame.SetRatio(0.01);
        frame.SetDrawExt(1200.0);
        frame.MakeRotationMatrix(nullptr);
        frame.GetNodeList()->push_back(std::make_unique<CNode>(1, 0.0, 0.0, 0.0));
        frame.GetNodeList()->push_back(std::make_unique<CNode>(2, 0.0, 10.0, 0.0));
        auto e = std::make_unique<CElement>(1);
        e->SetNodeNo1(1);
        e->SetNodeNo2(2);
        frame.GetElementList()->push_back(std::move(e));
        frame.UpdatePointers();
        for (auto& n : *frame.GetNodeList()) n->CalcViewCoord(&frame, nullptr);
        elem()->CalcElementProp(nullptr);
        // Only what a test turns on is drawn.
        att().SetShowJoints(0);
        att().SetShowDesSect(0);
    }
    CFrameDrawAtt& att() { return *frame.GetFrameDrawAtt(); }
    CElement* elem() { return frame.GetElementPtr(1); }
    void Draw(CDC& out) { elem()->DrawMe(&out, nullptr, &frame, 1.0); }
    const DrawPrimitive* TextPrim(const CRecordDC& out, const std::string& text) const {
        for (const DrawPrimitive* p : out.OfKind(DrawPrimitive::Text))
            if (p->text == text) return p;
        return nullptr;
    }
    std::vector<std::string> Texts(const CRecordDC& out) const {
        std::vector<std::string> t;
        for (const DrawPrimitive* p : out.OfKind(DrawPrimitive::Text)) t.push_back(p->text);
        return t;
    }
    // Element 1 with one design section at x/L 0.5 holding ML for combination 7, the summary
    // record pointing there, and combination 7 plotted.
    void MomentAtMidspan(double ml) {
        auto ds = std::make_unique<CDesignSection>(0.5);
        const double f[6] = {0, 0, 0, ml, 0, 0};
        ds->AddSectForces(7, f);
        elem()->AddDesignSection(std::move(ds));
        frame.SetMaxMinSecForInEachSection();
        att().AddLCombResToPlot(7);
        auto info = std::make_unique<CSecForInfo>(7);
        int pos[6][3];
        for (auto& p : pos) p[0] = 1, p[1] = 0, p[2] = 7;
        info->SetMax(pos);
        info->SetMin(pos);
        att().AddSecForInfoListObject(std::move(info));
        att().SetSecForSpec(0);
    }

    CFrame frame;
    CRecordDC dc;
};

TEST_F(ElementDraw, LineWidthFollowsExtentSectionAreaAndMapMode) {
    struct Row {
        const char* name;
        int scalingFlag;
        double area, largest;
        int mapMode;
        double extent;
        DeviceKind device;
        int width;
        COLORREF color;
    };
    const Row rows[] = {
        {"plain", 0, 0.5, 2.0, 2, 1200.0, DeviceKind::Screen, 3, RGB(200, 200, 200)},
        {"printer", 0, 0.5, 2.0, 2, 1200.0, DeviceKind::Printer, 3, RGB(0, 0, 0)},
        {"area 0.5 of 2.0", 1, 0.5, 2.0, 2, 1200.0, DeviceKind::Screen, 2, RGB(200, 200, 200)},  // 3 x 0.25 x 3
        {"no area", 1, 0.0, 2.0, 2, 1200.0, DeviceKind::Screen, 4, RGB(200, 200, 200)},          // 3 x 0.5 x 3
        {"no largest area", 1, 0.5, 0.0, 2, 1200.0, DeviceKind::Screen, 9, RGB(200, 200, 200)},
        {"u = 10, E = 400", 0, 0.5, 2.0, 3, 400.0, DeviceKind::Screen, 10, RGB(200, 200, 200)},
        {"u = 10, E = 200", 0, 0.5, 2.0, 3, 200.0, DeviceKind::Screen, 10, RGB(200, 200, 200)},  // trunc(0.5) = 0
    };
    CKeySection ks(1.0, 1, "deck");
    elem()->SetSectionPtr(&ks);
    att().SetShowGeomSect(1);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ks.SetOuterSectionArea(r.area);
        att().SetGeomSectScaling(r.scalingFlag);
        att().SetMapMode(r.mapMode);
        frame.SetDrawExt(r.extent);
        CRecordDC out(r.device);
        elem()->DrawMe(&out, nullptr, &frame, r.largest);
        const auto lines = out.OfKind(DrawPrimitive::Line);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0]->pen.width, r.width);
        EXPECT_EQ(lines[0]->pen.color, r.color);
        EXPECT_EQ(lines[0]->points[0], CPoint(0, 0));
    }
}

TEST_F(ElementDraw, HiddenModeBlanksFirstAndSectionColourTintsTheLine) {
    CKeySection ks(1.0, 1, "deck");
    ks.SetColorCode(4);
    elem()->SetSectionPtr(&ks);
    att().SetHidElem(1);
    Draw(dc);
    auto lines = dc.OfKind(DrawPrimitive::Line);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0]->pen.color, RGB(255, 255, 255));
    EXPECT_EQ(lines[0]->pen.width, 5);  // trunc(3 x 1.8)
    EXPECT_EQ(lines[1]->pen.color, RGB(200, 200, 200));
    EXPECT_EQ(Seg(lines[1]->points[0], lines[1]->points[1]), Seg({0, 0}, {1000, 0}));

    CRecordDC tinted;
    att().SetHidElem(0);
    att().SetShowGeomSect(1);
    Draw(tinted);
    EXPECT_EQ(tinted.OfKind(DrawPrimitive::Line)[0]->pen.color, Color(4));
}

TEST_F(ElementDraw, ElementNumberAboveAndSectionNumberBelowTheMidpoint) {
    CKeySection ks(12.0, 1, "deck");
    elem()->SetSectionPtr(&ks);
    elem()->SetSectionNo(12);
    att().SetShowElemNo(1);
    att().SetShowGeomSect(1);
    att().SetGeomSectNum(1);
    att().SetGeomSectColor(0);
    struct Row {
        DeviceKind device;
        int height;
    };
    for (const Row& r : {Row{DeviceKind::Screen, 40}, Row{DeviceKind::Printer, 24}}) {
        SCOPED_TRACE(r.height);
        CRecordDC out(r.device);
        Draw(out);
        const DrawPrimitive* no = TextPrim(out, "1");
        ASSERT_NE(no, nullptr);
        EXPECT_EQ(no->points[0], CPoint(500, 0));
        EXPECT_EQ(no->font.height, r.height);  // 10 e = 30, raised to 40, times the device factor
        EXPECT_EQ(no->textAlign, TA_CENTER | TA_BOTTOM);
        EXPECT_EQ(no->font.faceName, "Swiss");
        const DrawPrimitive* sect = TextPrim(out, "12");
        ASSERT_NE(sect, nullptr);
        EXPECT_EQ(sect->points[0], CPoint(500, 0));
        EXPECT_EQ(sect->textAlign, TA_CENTER | TA_TOP);
        EXPECT_EQ(sect->textColor, RGB(0, 0, 150));
        // Everything the drawing changed comes back.
        EXPECT_EQ(out.GetTextAlign(), TA_LEFT | TA_TOP);
        EXPECT_EQ(out.GetTextColor(), RGB(0, 0, 0));
        EXPECT_EQ(out.GetBkMode(), OPAQUE);
        EXPECT_EQ(out.GetCurrentPen().color, RGB(0, 0, 0));
    }
}

TEST_F(ElementDraw, SlaveNodeIsLinkedToItsMaster) {
    frame.GetNodeList()->push_back(std::make_unique<CNode>(3, 0.0, 0.0, 2.0));
    frame.GetNodePtr(3)->CalcViewCoord(&frame, nullptr);
    frame.GetNodePtr(2)->SetFix(0, -3);
    Draw(dc);
    int links = 0;
    for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Line))
        if (p->pen.color == RGB(200, 0, 0) && p->pen.style == PS_DOT) {
            ++links;
            EXPECT_EQ(Undirected(p->points[0], p->points[1]), Undirected({1000, 0}, {0, 200}));
        }
    EXPECT_EQ(links, 1);
}

// Symbol length k = e J / (3000 q) = 0.1 m (10 units); a = 0 (L is the depth), b = (10, 0) along
// the element, c' = (0, 10) up. Pen width trunc(e / 4) = 0.
TEST_F(ElementDraw, ReleaseSymbolsByDigitOfTheJointCode) {
    struct Row {
        double joint1, joint2;
        std::set<Segment> green;
        std::vector<std::vector<CPoint>> blue;
    };
    const Row rows[] = {
        {1100,
         1100,
         {Undirected({0, 10}, {0, -10}), Undirected({5, 10}, {5, -10}), Undirected({1000, 10}, {1000, -10}),
          Undirected({995, 10}, {995, -10})},
         {{{0, 10}, {0, -10}, {20, -10}, {20, 10}}, {{1000, 10}, {1000, -10}, {980, -10}, {980, 10}}}},
        // Rotation about L, then about N (a is 0: the outline collapses onto the element).
        {101, 0, {}, {{{0, 10}, {0, -10}, {20, -10}, {20, 10}}, {{0, 0}, {0, 0}, {20, 0}, {20, 0}}}},
        // A 2 in the tens spills: rotation about M, then about N.
        {20, 0, {}, {{{10, 10}, {10, -10}, {10, -10}, {10, 10}}, {{0, 0}, {0, 0}, {20, 0}, {20, 0}}}},
        {2, 0, {}, {{{0, 0}, {0, 0}, {20, 0}, {20, 0}}}},
        // Translation along M at end 2 points into the element.
        {0, 10000, {Undirected({1000, 2}, {980, 2}), Undirected({1000, -2}, {980, -2})}, {}},
        {0, 0, {}, {}},
    };
    att().SetShowJoints(1);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.joint1 * 1e6 + r.joint2);
        elem()->SetJoint1(r.joint1);
        elem()->SetJoint2(r.joint2);
        CRecordDC out;
        elem()->DrawJoints(&out, nullptr, &frame);
        std::set<Segment> green;
        for (const DrawPrimitive* p : out.OfKind(DrawPrimitive::Line)) {
            EXPECT_EQ(p->pen.color, RGB(0, 175, 0));
            EXPECT_EQ(p->pen.width, 0);
            green.insert(Undirected(p->points[0], p->points[1]));
        }
        EXPECT_EQ(green, r.green);
        std::vector<std::vector<CPoint>> blue;
        for (const DrawPrimitive* p : out.OfKind(DrawPrimitive::Polygon)) {
            EXPECT_EQ(p->pen.color, RGB(0, 0, 175));
            EXPECT_EQ(p->brush.style, BS_NULL);
            blue.push_back(p->points);
        }
        EXPECT_EQ(blue, r.blue);
    }
}

// k = e F / (1000 q) = 0.3 m: tips N (500, 30), M (530, 0) and L (500, 0) at depth 3000.
TEST_F(ElementDraw, LocalAxesDeepestLastWithBoldLetters) {
    att().SetShowLocalAxis(1);
    elem()->DrawLocalAxis(&dc, nullptr, &frame);
    const auto texts = dc.OfKind(DrawPrimitive::Text);
    const auto lines = dc.OfKind(DrawPrimitive::Line);
    ASSERT_EQ(texts.size(), 3u);
    ASSERT_EQ(lines.size(), 3u);
    struct Expect {
        const char* letter;
        CPoint tip;
        COLORREF color;
    };
    const Expect order[3] = {
        {"N", {500, 30}, RGB(0, 0, 175)}, {"M", {530, 0}, RGB(175, 0, 0)}, {"L", {500, 0}, RGB(0, 175, 0)}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(order[i].letter);
        EXPECT_EQ(texts[i]->text, order[i].letter);
        EXPECT_EQ(texts[i]->points[0], order[i].tip);
        EXPECT_EQ(texts[i]->font.height, 15);  // 5 e F u
        EXPECT_EQ(texts[i]->font.weight, 700);
        EXPECT_EQ(texts[i]->textColor, order[i].color);
        EXPECT_EQ(texts[i]->textAlign, TA_LEFT | TA_BOTTOM);
        EXPECT_EQ(lines[i]->points[0], CPoint(500, 0));
        EXPECT_EQ(lines[i]->points[1], order[i].tip);
        EXPECT_EQ(lines[i]->pen.width, 1);  // trunc(F e u / 2)
        EXPECT_EQ(lines[i]->pen.color, order[i].color);
    }
}

// Half tick t = max(w D, 5) = 5 with w = 3. The tick ends are taken at 90 and 270 degrees with the
// system's pi: cos(1.570796326795) is -1e-13, so the upper end truncates to 499.
TEST_F(ElementDraw, DesignSectionTickAndTheMarkedTrafficPosition) {
    elem()->AddDesignSection(std::make_unique<CDesignSection>(0.5));
    att().SetShowDesSect(1);
    struct Row {
        const char* name;
        int plotType;
        int elemNo;
        double xOverL;
        int width;
    };
    const Row rows[] = {
        {"plain", 0, 1, 0.5, 1},
        {"traffic position here", 5, 1, 0.50009, 10},
        {"traffic position elsewhere", 5, 1, 0.5002, 1},
        {"other element", 5, 2, 0.5, 1},
        {"not a traffic plot", 4, 1, 0.5, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        att().EmptyTrafPosToPlotList();
        att().AddTrafPosToPlot(3, 1, r.elemNo, r.xOverL, 3);
        att().SetOrderedPlotType(r.plotType);
        CRecordDC out;
        const LogPen before = out.GetCurrentPen();
        elem()->DrawDesignSections(&out, nullptr, &frame, 3);
        const auto lines = out.OfKind(DrawPrimitive::Line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]->points[0], CPoint(499, 5));
        EXPECT_EQ(lines[0]->points[1], CPoint(500, -5));
        EXPECT_EQ(lines[0]->pen.width, r.width);
        EXPECT_EQ(lines[0]->pen.color, RGB(175, 0, 0));
        EXPECT_EQ(out.GetCurrentPen().width, before.width) << "the pen comes back";
        EXPECT_EQ(out.GetCurrentPen().color, before.color);
    }
}

// ML = 100 kNm at x/L 0.5 and the largest of the plot: scale = e2 S / (q 500 x) = 0.0034286 m per
// kNm, so the ordinate (along -N) is 0.34286 m: 34 units below the axis.
TEST_F(ElementDraw, MomentDiagramIsAClosedOutlineWithItsValue) {
    MomentAtMidspan(100.0);
    att().SetSecForValSpec(3);
    elem()->DrawSectionForces(&dc, nullptr, &frame);
    const auto lines = dc.OfKind(DrawPrimitive::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Seg(lines[0]->points[0], lines[0]->points[1]), Seg({500, 0}, {500, -34}));
    EXPECT_EQ(Seg(lines[1]->points[0], lines[1]->points[1]), Seg({500, -34}, {500, 0}));
    for (const DrawPrimitive* l : lines) {
        EXPECT_EQ(l->pen.color, RGB(45, 80, 10));
        EXPECT_EQ(l->pen.width, 1);  // trunc(u e2)
    }
    const auto texts = dc.OfKind(DrawPrimitive::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, "ML = 100.0 kNm");
    EXPECT_EQ(texts[0]->points[0], CPoint(520, -54));  // (D.x + h/2, D.y - h/2) with h = 40
    EXPECT_EQ(texts[0]->textAlign, TA_LEFT | TA_TOP);
    EXPECT_EQ(texts[0]->font.height, 40);
}

TEST_F(ElementDraw, DiagramCurvesBySpecification) {
    MomentAtMidspan(100.0);
    // A second section with forces of 7 only, and a plotted number no section holds.
    auto ds = std::make_unique<CDesignSection>(1.0);
    const double f[6] = {0, 0, 0, 50, 0, 0};
    ds->AddSectForces(7, f);
    elem()->AddDesignSection(std::move(ds));
    att().AddLCombResToPlot(8);
    att().SetSecForValSpec(3);
    struct Row {
        int spec;
        size_t lines;
        std::vector<std::string> texts;
    };
    const Row rows[] = {
        // 7: base-ordinate, on to the next ordinate, then at the last section back to its base.
        {0, 3, {"ML = 100.0 kNm", "ML = 50.0 kNm"}},
        // Envelope: the -10 and -20 entries of the first section only, base to ordinate; the second
        // section holds none, so nothing joins or closes them.
        {1, 2, {"ML = 100.0 kNm", "ML = 100.0 kNm"}},
        {2, 0, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.spec);
        att().SetSecForSpec(r.spec);
        CRecordDC out;
        elem()->DrawSectionForces(&out, nullptr, &frame);
        EXPECT_EQ(out.OfKind(DrawPrimitive::Line).size(), r.lines);
        EXPECT_EQ(Texts(out), r.texts);
    }
}

TEST_F(ElementDraw, AbsoluteExtremeReadsTheSummaryRecord) {
    auto ds = std::make_unique<CDesignSection>(0.0);
    const double fmax[6] = {0, 0, 0, 5, 0, 0}, fmin[6] = {0, 0, 0, -8, 0, 0}, fbig[6] = {0, 0, 0, 99, 0, 0};
    ds->AddSectForces(1, fmax);
    ds->AddSectForces(2, fmin);
    ds->AddSectForces(3, fbig);
    elem()->AddDesignSection(std::move(ds));
    EXPECT_EQ(frame.GetAbsExtremeSecForVal(3), -1.0) << "no record";
    auto record = [](int maxNo, int minNo) {
        auto info = std::make_unique<CSecForInfo>();
        int mx[6][3], mn[6][3];
        for (int c = 0; c < 6; ++c) {
            mx[c][0] = mn[c][0] = 1;
            mx[c][1] = mn[c][1] = 0;
            mx[c][2] = maxNo;
            mn[c][2] = minNo;
        }
        info->SetMax(mx);
        info->SetMin(mn);
        return info;
    };
    // A record of one plotted result first; the summary, appended last, is the one read.
    att().AddSecForInfoListObject(record(3, 3));
    att().AddSecForInfoListObject(record(1, 2));
    struct Row {
        int component;
        double value;
    };
    for (const Row& r : {Row{3, 8.0}, Row{0, 0.0}, Row{6, -1.0}, Row{-1, -1.0}}) {
        SCOPED_TRACE(r.component);
        EXPECT_EQ(frame.GetAbsExtremeSecForVal(r.component), r.value);
    }
    att().AddSecForInfoListObject(record(1, 9));
    EXPECT_EQ(frame.GetAbsExtremeSecForVal(3), -1.0) << "a position without forces";
}

TEST_F(ElementDraw, EnvelopeEntriesPerDesignSection) {
    auto ds = std::make_unique<CDesignSection>(0.0);
    const double a[6] = {1, -2, 3, 4, 5, 6}, b[6] = {-1, 2, 3, 0, 7, -6};
    ds->AddSectForces(1, a);
    ds->AddSectForces(2, b);
    elem()->AddDesignSection(std::move(ds));
    elem()->AddDesignSection(std::make_unique<CDesignSection>(1.0));  // no forces: no envelope
    frame.SetMaxMinSecForInEachSection();
    double lo[6], hi[6], none[6];
    ASSERT_EQ(frame.GetSectForces(1, 0, -10, lo), 1);
    ASSERT_EQ(frame.GetSectForces(1, 0, -20, hi), 1);
    EXPECT_EQ(std::vector<double>(lo, lo + 6), (std::vector<double>{-1, -2, 3, 0, 5, -6}));
    EXPECT_EQ(std::vector<double>(hi, hi + 6), (std::vector<double>{1, 2, 3, 4, 7, 6}));
    EXPECT_EQ(frame.GetSectForces(1, 1, -10, none), 0);
    EXPECT_EQ(frame.GetSectForces(1, 2, 1, none), 0);
    EXPECT_EQ(frame.GetSectForces(5, 0, 1, none), 0);
}

// The label anchor lies at 5/6 of the ordinate: 100 e2 S / (600 q x) = 0.2857 m, then h/2 beyond.
TEST_F(ElementDraw, ExtremeLabelTextsByStyle) {
    MomentAtMidspan(100.0);
    struct Row {
        int style, minimum, running;
        const char* text;
    };
    const Row rows[] = {
        {0, 0, 2, "MaxML 2"}, {0, 1, 0, "MinML "}, {21, 0, 2, "ML +  (2)"}, {20, 1, 0, "ML -"}, {21, 1, 1, "ML -  (1)"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        att().SetStyle(r.style);
        CRecordDC out;
        elem()->DrawSecForValue(&out, nullptr, &frame, 7, 0, 3, r.minimum, r.running, 40.0);
        const auto texts = out.OfKind(DrawPrimitive::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->text, r.text);
        EXPECT_EQ(texts[0]->points[0], CPoint(520, -48));
        EXPECT_EQ(texts[0]->textAlign, TA_LEFT | TA_TOP);
    }
    CRecordDC none;
    elem()->DrawSecForValue(&none, nullptr, &frame, 8, 0, 3, 0, 0, 40.0);
    elem()->DrawSecForValue(&none, nullptr, &frame, 7, 1, 3, 0, 0, 40.0);
    EXPECT_TRUE(none.Primitives().empty());
}

// Utilisation 0.925 of the stress and 0.8 of buckling for combination 3 at midspan, plotted by the
// entry of a sorted line 3 * 100000 + 2 (its results are stored under the line), the extreme
// record pointing there; the red limit is 0.9.
TEST_F(ElementDraw, DesignResultDiagramsRedAtTheLimitGreenBelow) {
    auto ds = std::make_unique<CDesignSection>(0.5);
    auto res = std::make_unique<CSectionRes>();
    res->SetLoadCombNo(3);
    const double ratios[6] = {0.925, 0.8, 0.3, 0.1, 0.0, 0.0};
    res->SetStress(ratios);
    ds->AddSectionResObject(std::move(res));
    elem()->AddDesignSection(std::move(ds));
    att().AddLCDesResToPlot(3 * 100000 + 2);
    auto info = std::make_unique<CSecForInfo>(3);
    int pos[6][3];
    for (auto& p : pos) p[0] = 1, p[1] = 0, p[2] = 3;
    info->SetMax(pos);
    info->SetMin(pos);
    att().AddDesResInfoListObject(std::move(info));
    att().SetShowDesRes(1);
    att().SetDesResSpec(0);
    att().SetDesResValSpec(3);
    EXPECT_DOUBLE_EQ(att().GetDesResURFac(), 0.9);
    struct Row {
        int component;
        COLORREF color;
        const char* text;
    };
    const Row rows[] = {
        {0, RGB(255, 0, 0), "UR Sig = 92.5 %"},
        {1, RGB(0, 255, 0), "UR SigB = 80.0 %"},
        {3, RGB(0, 255, 0), "UR Cw = 10.0 ??"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        for (int j = 0; j < 24; ++j) att().SetDesResType(j, j == r.component ? 1 : 0);
        CRecordDC out;
        elem()->DrawSectionDesRes(&out, nullptr, &frame);
        const auto lines = out.OfKind(DrawPrimitive::Line);
        // One section: base to ordinate and back.
        ASSERT_EQ(lines.size(), 2u);
        for (const DrawPrimitive* l : lines) {
            EXPECT_EQ(l->pen.color, r.color);
            EXPECT_EQ(l->pen.width, 2);
        }
        EXPECT_EQ(Texts(out), std::vector<std::string>{r.text});
        EXPECT_EQ(out.GetCurrentPen().color, CRecordDC().GetCurrentPen().color);
    }
    // Components 4 and 5 have no diagram; the envelope has no entries -10 and -20 here.
    for (int j = 0; j < 24; ++j) att().SetDesResType(j, j >= 4 ? 1 : 0);
    CRecordDC none;
    elem()->DrawSectionDesRes(&none, nullptr, &frame);
    EXPECT_TRUE(none.OfKind(DrawPrimitive::Line).empty());

    // The extreme's label: at its maximum only.
    struct Label {
        int component, minimum, running;
        std::vector<std::string> texts;
    };
    const Label labels[] = {
        {0, 0, 2, {"MaxUR 2"}}, {1, 0, 0, {"MaxURB "}}, {2, 0, 1, {"MaxURE 1"}}, {4, 0, 0, {"MaxUR? "}}, {0, 1, 2, {}},
    };
    for (const Label& l : labels) {
        SCOPED_TRACE(l.component);
        CRecordDC out;
        elem()->DrawDesResValue(&out, nullptr, &frame, 3, 0, l.component, l.minimum, l.running, 40.0);
        EXPECT_EQ(Texts(out), l.texts);
    }
}

TEST_F(ElementDraw, OrdinateDirectionsOfTheComponents) {
    struct Row {
        int component;
        double dir[3];
    };
    const Row rows[] = {{0, {-1, 0, 0}}, {1, {0, 0, -1}}, {2, {0, 0, -1}}, {3, {0, 0, -1}},
                        {4, {0, 0, 1}},  {5, {1, 0, 0}},  {7, {9, 9, 9}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.component);
        double out[3] = {9, 9, 9};
        elem()->FindSecForDirCos(r.component, out);
        for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(out[i] + 0.0, r.dir[i]);
    }
}

// Type 1, area 2.0 of the largest 4.0: arrow length 0.3 m x 2 / 4 = 0.15 m along -N, centred on the
// axis: ends 7.5 below, bases 7.5 above, truncated.
TEST_F(ElementDraw, WindAreaArrowsAndLabel) {
    const double values[10] = {2.0, 0, 0, 0, 0, 0, 3.0, 0, 0, 0};
    elem()->SetWindArea(values);
    att().SetShowWindFact(1);
    att().SetWindFactValue(1);
    att().SetMaxWindFact(1, 4.0);
    elem()->DrawWindFact(&dc, nullptr, &frame);
    std::set<Segment> lines;
    for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Line)) {
        EXPECT_EQ(p->pen.color, RGB(10, 60, 125));
        EXPECT_EQ(p->pen.width, 1);
        lines.insert(Undirected(p->points[0], p->points[1]));
    }
    const std::set<Segment> expected = {
        Undirected({0, 7}, {0, -7}),     Undirected({1000, 7}, {1000, -7}),  // the arrows
        Undirected({0, -7}, {1000, -7}), Undirected({0, 7}, {1000, 7}),      // ends, bases
        Undirected({0, -7}, {1000, 7}),  Undirected({1000, -7}, {0, 7}),     // diagonals
    };
    EXPECT_EQ(lines, expected);
    const DrawPrimitive* label = TextPrim(dc, "L_D = 2.0 ");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->points[0], CPoint(-20, 7));
    EXPECT_EQ(label->textAlign, TA_RIGHT | TA_BOTTOM);
    EXPECT_EQ(dc.GetTextAlign(), TA_LEFT | TA_TOP);

    // Type 7 reads row 2, column 2; with a largest value of 0 the length is 0.3 m times the area.
    att().SetWindFactType(7);
    att().SetMaxWindFact(7, 0.0);
    CRecordDC lift;
    elem()->DrawWindFact(&lift, nullptr, &frame);
    EXPECT_NE(TextPrim(lift, "N_L0 = 3.0 "), nullptr);
    // Type 2 (row 1, column 2) is 0 here: nothing is drawn.
    att().SetWindFactType(2);
    CRecordDC nothing;
    elem()->DrawWindFact(&nothing, nullptr, &frame);
    EXPECT_TRUE(nothing.Primitives().empty());
}

TEST_F(ElementDraw, UnscaledWindArrowTimesTheArea) {
    CWindArea area(elem(), 2, 3, 2.0);
    att().SetMaxWindFact(2, 0.0);
    area.DrawMe(&dc, nullptr, &frame, 40.0);
    // 0.3 m x 2.0 along -N from the axis: the line through the ends lies 60 below.
    bool ends = false;
    for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Line))
        ends = ends || Undirected(p->points[0], p->points[1]) == Undirected({0, -60}, {1000, -60});
    EXPECT_TRUE(ends);
    EXPECT_EQ(dc.OfKind(DrawPrimitive::Polygon).size(), 8u) << "two arrows with heads";
}

TEST(Surface, GreyToneFromTheNormalUnderTheLight) {
    const double light[3] = {-1.0, -1.0, 2.0};
    struct Row {
        const char* name;
        double a[3], b[3], c[3];
        int grey;
    };
    // (b - a) x (c - b) gives the normal.
    const Row rows[] = {
        {"+Z", {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, 213},
        {"+X", {0, 0, 0}, {0, 1, 0}, {0, 1, 1}, 128},
        {"-Y", {0, 0, 0}, {1, 0, 0}, {1, 0, 1}, 184},
        {"-Z", {0, 0, 0}, {0, 1, 0}, {1, 1, 0}, 99},
        {"towards the light", {0, 0, 0}, {1, -1, 0}, {2, 0, 1}, 226},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CSurface s;
        for (const double* p : {r.a, r.b, r.c, r.a}) s.AddCoord(p);
        ASSERT_EQ(s.CalcGrayTone(light, r.a, r.b, r.c), 1);
        EXPECT_EQ(s.GetGrayTone(), r.grey);
    }
    CSurface flat;
    const double p[3] = {1, 2, 3}, q[3] = {4, 5, 6};
    EXPECT_EQ(flat.CalcGrayTone(light, p, p, q), 0) << "coincident corners give no normal";
    EXPECT_EQ(flat.GetGrayTone(), 0);
}

// Square sections of 1 m at both ends of element 1 (x along global X, y along Z), its outline
// closed by repeating the first point.
class ElementSurfaces : public ElementDraw {
protected:
    std::unique_ptr<CKeySection> Section(double atY, const std::vector<std::pair<double, double>>& pts,
                                         const std::vector<int>& temporary = {}) {
        auto ks = std::make_unique<CKeySection>(1.0, 13, "box");
        auto area = std::make_unique<CAreaElem>();
        area->SetMatType(1);
        const double origin[3] = {0.0, atY, 0.0};
        const double t[3][3] = {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}};
        for (size_t i = 0; i < pts.size(); ++i) {
            auto p = std::make_unique<CSectPoint>(static_cast<double>(i + 1), 1, pts[i].first, pts[i].second);
            p->CalcGlobCoord(origin, t, 0.0, 0.0);
            if (i < temporary.size()) p->SetTemporaryFlag(temporary[i]);
            area->GetPolyLine()->GetConvSectPointList()->push_back(std::move(p));
        }
        ks->AddAreaElem(std::move(area));
        return ks;
    }
    void Sections(const std::vector<std::pair<double, double>>& pts, const std::vector<int>& temporary = {}) {
        elem()->SetSectionMidPtr(std::make_unique<CKeySection>(1.0, 13, "mid"));
        elem()->SetSectionEnd1Ptr(Section(0.0, pts, temporary));
        elem()->SetSectionEnd2Ptr(Section(10.0, pts, temporary));
    }
    const std::vector<std::pair<double, double>> square = {
        {-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}, {-0.5, -0.5}};
};

TEST_F(ElementSurfaces, SideAndEndFacesOfAnOutline) {
    Sections(square);
    elem()->CalcSurfaces(&frame, nullptr);
    std::multiset<std::pair<int, int>> typeContour;
    std::multiset<int> greys;
    for (const auto& [z, s] : frame.GetSurfaceList()) {
        typeContour.insert({s->GetType(), s->GetContour()});
        greys.insert(s->GetGrayTone());
        EXPECT_EQ(s->GetColor(), 0);  // material type 1
        EXPECT_DOUBLE_EQ(z, s->GetZcog());
    }
    EXPECT_EQ(typeContour, (std::multiset<std::pair<int, int>>{{0, 2}, {0, 2}, {0, 2}, {0, 2}, {1, 1}, {2, 1}}));
    // Bottom -Z, side +X, top +Z, side -X; start face -Y, end face +Y.
    EXPECT_EQ(greys, (std::multiset<int>{99, 128, 213, 184, 184, 128}));
    // Far to near: the list stands in ascending mean depth.
    double last = -1e300;
    for (const auto& [z, s] : frame.GetSurfaceList()) {
        EXPECT_GE(z, last);
        last = z;
    }
}

TEST_F(ElementSurfaces, ArcPointsCoincidentCornersAndMissingSections) {
    struct Row {
        const char* name;
        std::vector<std::pair<double, double>> pts;
        std::vector<int> temporary;
        std::multiset<std::pair<int, int>> faces;  // type, contour
    };
    const Row rows[] = {
        {"arc points", square, {0, 1, 1, 0, 0}, {{0, 2}, {0, 0}, {0, 0}, {0, 2}, {1, 1}, {2, 1}}},
        // The repeated first corner gives the first side face and the start face no normal.
        {"coincident corners",
         {{-0.5, -0.5}, {-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}, {-0.5, -0.5}},
         {},
         {{0, 2}, {0, 2}, {0, 2}, {0, 2}, {2, 1}}},
        {"two points", {{-0.5, 0.0}, {0.5, 0.0}}, {}, {{0, 2}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Sections(r.pts, r.temporary);
        frame.EmptySurfaceList();
        elem()->CalcSurfaces(&frame, nullptr);
        std::multiset<std::pair<int, int>> faces;
        for (const auto& [z, s] : frame.GetSurfaceList()) faces.insert({s->GetType(), s->GetContour()});
        EXPECT_EQ(faces, r.faces);
    }
    frame.EmptySurfaceList();
    elem()->SetSectionEnd2Ptr(nullptr);
    elem()->CalcSurfaces(&frame, nullptr);
    EXPECT_TRUE(frame.GetSurfaceList().empty());
}

TEST_F(ElementSurfaces, FrameBuildsFacesOnlyWhenSurfacesAreShown) {
    Sections(square);
    struct Row {
        int showSect, showSurf, style;
        size_t faces;
    };
    const Row rows[] = {{1, 1, 0, 6},  {1, 1, 20, 6}, {1, 1, 1, 0}, {1, 1, 10, 0},
                        {1, 1, 21, 0}, {0, 1, 0, 0},  {1, 0, 0, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.style * 100 + r.showSect * 10 + r.showSurf);
        att().SetShowGeomSect(r.showSect);
        att().SetShowSurfaces(r.showSurf);
        att().SetStyle(r.style);
        frame.CalcSurfaces(&att());
        EXPECT_EQ(frame.GetSurfaceList().size(), r.faces);
    }
    frame.CalcSurfaces(nullptr);
    EXPECT_TRUE(frame.GetSurfaceList().empty());
}

TEST(FrameSurfaces, PaintingOrderAndFacesLyingOnEachOther) {
    CFrame frame(nullptr, nullptr);
    auto face = [&](int type, double z) {
        auto s = std::make_unique<CSurface>();
        s->SetType(type);
        s->SetNo(static_cast<int>(z * 10));
        const double p[3] = {0, 0, z};
        s->AddCoord(p);
        s->CalcZ();
        CSurface* raw = s.get();
        frame.AddSurface(std::move(s));
        return raw;
    };
    CSurface* far = face(0, 1.0);
    CSurface* nearer = face(0, 3.0);
    CSurface* equal = face(0, 3.0);  // equal depth: painted before the one already there
    CSurface* end1 = face(1, 2.0);
    CSurface* end2 = face(2, 2.000005);  // within 1e-5 of a face over a section: both hidden
    CSurface* side = face(0, 2.000001);  // side faces never take part
    std::vector<CSurface*> order;
    for (const auto& [z, s] : frame.GetSurfaceList()) order.push_back(s.get());
    EXPECT_EQ(order, (std::vector<CSurface*>{far, end1, side, end2, equal, nearer}));
    EXPECT_EQ(end1->GetHidden(), 1);
    EXPECT_EQ(end2->GetHidden(), 1);
    EXPECT_EQ(side->GetHidden(), 0);
    EXPECT_EQ(far->GetHidden(), 0);
}

// The reinforcement diagram of the element's key section, drawn directly (nothing in the frame
// view calls it): group 1 of reinforcement type 12 as code 11 (the type number) and 12 (labelled
// as an area); code 21 names group 2, which the section lacks, and 13 no kind at all.
TEST(ElementReinforcement, DiagramOfTheGroupsTypeNumber) {
    CStructure s(2);
    s.AddRefLine(std::make_unique<CRefLine>(0, "Sections", 0), 0);
    auto ks = std::make_unique<CKeySection>(1.0, 11, "R");
    auto group = std::make_unique<CReinfGroup>(1, nullptr);
    group->SetReinfTypeNo(12);
    ks->AddReinfGroup(std::move(group));
    s.GetRefLinePtr(0)->AddKeySection(std::move(ks));
    CFrame frame(&s, nullptr);
    frame.SetRatio(0.01);
    frame.SetDrawExt(1200.0);
    frame.MakeRotationMatrix(nullptr);
    frame.GetNodeList()->push_back(std::make_unique<CNode>(1, 0.0, 0.0, 0.0));
    frame.GetNodeList()->push_back(std::make_unique<CNode>(2, 0.0, 10.0, 0.0));
    auto e = std::make_unique<CElement>(1);
    e->SetNodeNo1(1);
    e->SetNodeNo2(2);
    e->SetSectionNo(1);
    frame.GetElementList()->push_back(std::move(e));
    frame.UpdatePointers();
    for (auto& n : *frame.GetNodeList()) n->CalcViewCoord(&frame, nullptr);
    CElement* elem = frame.GetElementPtr(1);
    elem->CalcElementProp(nullptr);
    CDesignSection start(0.0), end(1.0);
    const double n1[3] = {0.0, 0.0, 0.0}, n2[3] = {0.0, 10.0, 0.0};
    double dir[3] = {0.0, 0.0, 0.0};
    elem->FindSecForDirCos(3, dir);
    struct Row {
        int code;
        std::vector<std::string> texts;
        size_t lines;
    };
    const Row rows[] = {
        {11, {"Rt = 12.0 "}, 2},
        {12, {"As = 12.0 mm2"}, 2},
        {21, {}, 0},
        {13, {}, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        CRecordDC out;
        // The first section: base to ordinate, then on to the next section's ordinate.
        elem->DrawReinfDiagram(&out, nullptr, &frame, &start, &end, n1, n2, dir, 0.1, r.code, 1, 40.0);
        std::vector<std::string> texts;
        for (const DrawPrimitive* p : out.OfKind(DrawPrimitive::Text)) texts.push_back(p->text);
        EXPECT_EQ(texts, r.texts);
        EXPECT_EQ(out.OfKind(DrawPrimitive::Line).size(), r.lines);
    }
}

TEST(FrameColours, KeySectionsInUseGetColoursOneToTen) {
    CStructure s(1);
    CFrame frame(&s, nullptr);
    EXPECT_EQ(frame.SetKeySectColorCode(), 1.0) << "no reference line 0";
}

// A two-span frame with element numbers, releases, local axes, an ML diagram with its labels and
// wind arrows, drawn into images for a look, through the frame's own element pass. Drawing leaves
// the elements as they were.
TEST(ElementPicture, TwoSpanFrameToPngAndSvg) {
    CFrame view(nullptr, nullptr);
    view.SetRatio(0.01);
    view.SetDrawExt(1600.0);
    const double angles[3] = {-15.0, 0.0, -20.0};
    CFrameDrawAtt* a = view.GetFrameDrawAtt();
    a->SetRotation(angles);
    view.MakeRotationMatrix(nullptr);
    a->SetShowElemNo(1);
    a->SetShowLocalAxis(1);
    a->SetShowWindFact(1);
    a->SetWindFactValue(1);
    a->SetSecForSpec(0);
    a->SetSecForValSpec(3);
    for (int i = 0; i < 3; ++i) view.GetNodeList()->push_back(std::make_unique<CNode>(i + 1, 0.0, 10.0 * i, 0.0));
    for (int i = 1; i <= 2; ++i) {
        auto e = std::make_unique<CElement>(i);
        e->SetNodeNo1(i);
        e->SetNodeNo2(i + 1);
        for (int k = 0; k <= 4; ++k) {
            const double x = k / 4.0;
            auto ds = std::make_unique<CDesignSection>(x);
            // A simply supported span under 10 kN/m: M = q L^2 / 2 x/L (1 - x/L).
            const double f[6] = {0, 0, 0, 500.0 * x * (1.0 - x), 0, 0};
            ds->AddSectForces(1, f);
            e->AddDesignSection(std::move(ds));
        }
        const double wind[10] = {2.5, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        e->SetWindArea(wind);
        view.GetElementList()->push_back(std::move(e));
    }
    view.UpdatePointers();
    view.GetElementPtr(1)->SetJoint2(1100);
    view.GetElementPtr(2)->SetJoint1(1100);
    view.SetMaxMinSecForInEachSection();
    a->AddLCombResToPlot(1);
    auto info = std::make_unique<CSecForInfo>(1);
    int pos[6][3];
    for (auto& p : pos) p[0] = 1, p[1] = 2, p[2] = 1;
    info->SetMax(pos);
    info->SetMin(pos);
    a->AddSecForInfoListObject(std::move(info));
    a->SetMaxWindFact(1, 2.5);
    const double x = view.GetAbsExtremeSecForVal(3);
    EXPECT_DOUBLE_EQ(x, 125.0);

    auto paint = [&](CDC& dc) {
        dc.SetMapMode(MM_LOMETRIC);
        dc.SetWindowOrg(-250, 700);
        for (auto& n : *view.GetNodeList()) n->CalcViewCoord(&view, nullptr);
        view.DrawElements(&dc, nullptr);
        const CFont font = dc.SelectObject([] {
            CFont f;
            f.CreateFont(40, 0, 0, 0, FW_NORMAL, false, false, false, 0, 0, 0, 0, FF_SWISS, "Swiss");
            return f;
        }());
        dc.SetTextAlign(TA_LEFT | TA_BOTTOM);
        view.GetElementPtr(1)->DrawSecForValue(&dc, nullptr, &view, 1, 2, 3, 0, 0, 40.0);
        dc.SelectObject(font);
    };
    CRecordDC record;
    paint(record);
    EXPECT_NE(std::find_if(record.Primitives().begin(), record.Primitives().end(),
                           [](const DrawPrimitive& p) { return p.text == "ML = 125.0 kNm"; }),
              record.Primitives().end());
    EXPECT_EQ(view.GetElementPtr(1)->GetJoint2(), 1100.0);
    EXPECT_EQ(view.GetElementPtr(1)->GetSectionListPtr()->size(), 5u);
    EXPECT_EQ(view.GetAbsExtremeSecForVal(3), x) << "the extremes are looked up afresh after the pass";

    const std::string dir = std::string(VEXA_BIN_DIR) + "/../draw-output";
    std::filesystem::create_directories(dir);
    {
        CImageDC png(1000, 600);
        paint(png);
        ASSERT_TRUE(png.SavePng(dir + "/elements.png"));
    }
    {
        CSvgDC svg(dir + "/elements.svg", 265.0, 160.0);
        paint(svg);
        ASSERT_TRUE(svg.Close());
    }
    for (const char* name : {"/elements.png", "/elements.svg"}) {
        std::ifstream in(dir + name, std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_GT(content.size(), 1000u) << name;
    }
}

}  // namespace
