// The section items drawn into the recording device: reinforcement bars and area lines, cables and
// Description 2 cable lines, a closed stirrup with its bends, sub-areas with their hatch, letters
// and type name, shear areas and torsion cells, and the bows of a work section. Every drawing uses
// ratio 0.2, scaling 1, map mode 2 (factor 1) and drawing extent 1000, so a position of x m lands
// at trunc(x * 10000 * 0.2) and a label font is max(1000 / 40 or 45, 40) = 40 high on a screen, 24
// on a printer. Expected positions are computed here from those figures and truncated toward zero;
// they are met within 1 unit.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/ReinfPoint.h"
#include "design/ShearArea.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"
#include "geometry/KeySection.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "platform/DrawCairoDC.h"
#include "platform/DrawRecordDC.h"
#include "tests/support/CommandFixture.h"
#include "tests/support/TestPaths.h"
#include "views/DesignDrawAtt.h"

using namespace vx;

namespace {

constexpr double kRatio = 0.2;
constexpr double kPi = 3.14159265359;

int Dev(double metres) { return static_cast<int>(metres * 10000.0 * kRatio); }
// A value in 0.1 mm scaled to the device.
int Dev01(double tenths) { return static_cast<int>(tenths * kRatio); }

void ExpectNear(CPoint got, CPoint want, const std::string& what)
{
    EXPECT_NEAR(got.x, want.x, 1) << what;
    EXPECT_NEAR(got.y, want.y, 1) << what;
}

const DrawPrimitive* FindText(const CRecordDC& dc, const std::string& text, int nth = 0)
{
    for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Text))
        if (p->text == text && nth-- == 0)
            return p;
    return nullptr;
}

// The settings of the item drawings: everything shown, labels on.
CDesignDrawAtt ItemAtt()
{
    CDesignDrawAtt att;
    att.SetRatio(kRatio);
    att.SetScaling(1.0);
    att.SetMapMode(2);
    att.SetDrawExt(1000.0);
    att.SetShowReinf(1);
    att.SetShowReinfNo(1);
    att.SetShowReinfDiam(1);
    att.SetShowPrest(1);
    att.SetShowPrestNo(1);
    att.SetShowPrestArea(1);
    att.SetShowSubArea(1);
    return att;
}

// What every item drawing must leave as it found: the selected objects and the text settings.
struct DeviceState {
    LogPen pen;
    LogBrush brush;
    LogFont font;
    unsigned align;
    int bkMode;
    explicit DeviceState(const CDC& dc)
        : pen(dc.GetCurrentPen()), brush(dc.GetCurrentBrush()), font(dc.GetCurrentFont()), align(dc.GetTextAlign()),
          bkMode(dc.GetBkMode())
    {
    }
    void ExpectSame(const CDC& dc) const
    {
        EXPECT_EQ(pen.color, dc.GetCurrentPen().color);
        EXPECT_EQ(pen.width, dc.GetCurrentPen().width);
        EXPECT_EQ(brush.style, dc.GetCurrentBrush().style);
        EXPECT_EQ(brush.color, dc.GetCurrentBrush().color);
        EXPECT_EQ(font.height, dc.GetCurrentFont().height);
        EXPECT_EQ(align, dc.GetTextAlign());
        EXPECT_EQ(bkMode, dc.GetBkMode());
    }
};

class SectionItemDraw : public CommandFixture {
protected:
    void NewProject(int concrCode, int steelCode)
    {
        m_model = std::make_unique<CStructure>(2);
        m_model->SetConcrCode(concrCode);
        m_model->SetSteelCode(steelCode);
        m_model->CreateDefaultContents(2, 0);
    }
    CKeySection& Ks(double station) { return *m_model->GetKeySectionPtr(0, station); }

    // The 400 x 1000 rectangle at station 10 with five single 16 mm bars on its bottom face
    // (group 1) and 1005 mm2/m of 16 mm bars at 100 as an area on its top face (group 2).
    void Rectangle()
    {
        NewProject(101, 201);
        ASSERT_EQ(0, Run("XSECT, 0, 10, 11, CONCR, 1, 1, 1, \"Rect\"\r\nDIM, 0, 10, 400, 1000\r\n"
                         "RETYP, 21, 1, 5, 1, 16\r\nRETYP, 17, 3, 1005, 1, 16, 100\r\n"
                         "RE, 0, 10, 1, 2, 2\r\nREAS, 0, 10, 1, 1, 1,, 21, 0\r\n"
                         "RE, 0, 10, 2, 1, 2\r\nREAS, 0, 10, 2, 1, 1,, 17, 0\r\n"))
            << m_messages;
        for (int no : {1, 2}) {
            CReinfGroup* g = Ks(10).GetReinfGroupPtr(no);
            ASSERT_NE(g, nullptr);
            if (g->GetReinfList()->empty())
                g->Update();
            ASSERT_GE(g->GetReinfList()->size(), 5u) << no;
        }
    }
};

// ---------------------------------------------------------------------------------------------
// Reinforcement

TEST_F(SectionItemDraw, BarsAreGreyCirclesWithLabelsSizedByDevice)
{
    Rectangle();
    CReinfGroup* g = Ks(10).GetReinfGroupPtr(1);
    struct Row {
        DeviceKind kind;
        double drawExt;
        double D;  // bar diameter drawn, 0.1 mm
        int font;
    };
    // A drawing extent of 100000 raises a 16 mm bar to 200 on a screen only.
    const Row rows[] = {{DeviceKind::Screen, 1000, 160, 40},
                        {DeviceKind::Printer, 1000, 160, 24},
                        {DeviceKind::Screen, 100000, 200, 40 * 100000 / 40 / 40},
                        {DeviceKind::Printer, 100000, 160, static_cast<int>(2500 * 0.6)}};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.kind) * 1000000 + row.drawExt);
        CDesignDrawAtt att = ItemAtt();
        att.SetDrawExt(row.drawExt);
        CRecordDC dc(row.kind);
        const DeviceState before(dc);
        g->DrawMe(&dc, &att);
        before.ExpectSame(dc);
        const auto ellipses = dc.OfKind(DrawPrimitive::Ellipse);
        ASSERT_EQ(ellipses.size(), g->GetReinfList()->size());
        const CReinf& b1 = *g->GetReinfList()->front();
        const double X = b1.GetX() * 10000.0, Y = b1.GetY() * 10000.0;
        ExpectNear(ellipses[0]->points[0], {Dev01(X - row.D / 2), Dev01(Y - row.D / 2)}, "first corner");
        ExpectNear(ellipses[0]->points[1], {Dev01(X + row.D / 2), Dev01(Y + row.D / 2)}, "second corner");
        EXPECT_EQ(ellipses[0]->brush.color, RGB(128, 128, 128));
        EXPECT_EQ(ellipses[0]->pen.color, RGB(0, 0, 0));
        const DrawPrimitive* number = FindText(dc, "1, 1");
        ASSERT_NE(number, nullptr);
        ExpectNear(number->points[0], {Dev01(X), Dev01(Y + row.D / 2)}, "number");
        EXPECT_EQ(number->textAlign, unsigned(TA_CENTER | TA_BASELINE));
        EXPECT_EQ(number->font.height, row.font);
        EXPECT_EQ(number->font.faceName, "Swiss");
        const DrawPrimitive* diam = FindText(dc, "d = 16 mm");
        ASSERT_NE(diam, nullptr);
        ExpectNear(diam->points[0], {Dev01(X + row.D / 2), Dev01(Y)}, "diameter");
        EXPECT_EQ(diam->textAlign, unsigned(TA_LEFT | TA_BASELINE));
        EXPECT_EQ(dc.OfKind(DrawPrimitive::Line).size(), 0u);
    }
}

TEST_F(SectionItemDraw, SelectedBundleIsRedAndHiddenGroupsDrawNothing)
{
    Rectangle();
    CReinfGroup* g = Ks(10).GetReinfGroupPtr(1);
    (*g->GetReinfList())[1]->SetSelected(1);
    CDesignDrawAtt att = ItemAtt();
    CRecordDC dc;
    g->DrawMe(&dc, &att);
    const auto ellipses = dc.OfKind(DrawPrimitive::Ellipse);
    ASSERT_GE(ellipses.size(), 2u);
    EXPECT_EQ(ellipses[0]->brush.color, RGB(128, 128, 128));
    EXPECT_EQ(ellipses[1]->brush.color, RGB(255, 0, 0));
    EXPECT_EQ(ellipses[1]->pen.color, RGB(255, 0, 0));

    att.SetShowReinf(0);
    CRecordDC hidden;
    g->DrawMe(&hidden, &att);
    g->DrawMe(&hidden, nullptr);
    EXPECT_TRUE(hidden.Primitives().empty());
}

// Area reinforcement, and a key-section group turned beyond 20 degrees, are one grey line of width
// sqrt(m) d ratio scaling 10 through the bundle centres, labelled between bundles 4 and 5.
TEST_F(SectionItemDraw, AreaAndTurnedGroupsAreLinesWithLabelsAtBundleFive)
{
    Rectangle();
    struct Row {
        int group, direction;
    };
    for (const Row row : {Row{2, 0}, Row{1, 25}}) {
        SCOPED_TRACE(row.group);
        CReinfGroup* g = Ks(10).GetReinfGroupPtr(row.group);
        g->SetDirection(row.direction);
        CDesignDrawAtt att = ItemAtt();
        CRecordDC dc;
        g->DrawMe(&dc, &att);
        EXPECT_TRUE(dc.OfKind(DrawPrimitive::Ellipse).empty());
        const auto lines = dc.OfKind(DrawPrimitive::Line);
        ASSERT_EQ(lines.size(), g->GetReinfList()->size() - 1);
        EXPECT_EQ(lines[0]->pen.width, static_cast<int>(std::sqrt(1.0) * 16 * kRatio * 1.0 * 10));
        EXPECT_EQ(lines[0]->pen.color, RGB(130, 130, 130));
        const auto& bundles = *g->GetReinfList();
        ExpectNear(lines[0]->points[0], {Dev(bundles[0]->GetX()), Dev(bundles[0]->GetY())}, "line start");
        // A horizontal face: no turn, the labels 80 (a single bar: d x 10 / 2) above and below.
        const double xm = (bundles[3]->GetX() + bundles[4]->GetX()) / 2 * 10000.0;
        const double ym = (bundles[3]->GetY() + bundles[4]->GetY()) / 2 * 10000.0;
        const DrawPrimitive* number = FindText(dc, "1, 5");
        const DrawPrimitive* numberOf2 = FindText(dc, "2, 5");
        const DrawPrimitive* n = number ? number : numberOf2;
        ASSERT_NE(n, nullptr);
        ExpectNear(n->points[0], {Dev01(xm), Dev01(ym + 80)}, "number");
        EXPECT_EQ(n->textAlign, unsigned(TA_CENTER | TA_BOTTOM));
        EXPECT_EQ(n->font.escapement, 0);
        const DrawPrimitive* diam = FindText(dc, "d = 16 mm");
        ASSERT_NE(diam, nullptr);
        ExpectNear(diam->points[0], {Dev01(xm), Dev01(ym - 80)}, "diameter");
        EXPECT_EQ(diam->textAlign, unsigned(TA_CENTER | TA_TOP));
    }
}

// In its work section a selected group is drawn red and the face it lies on is traced with the
// red pen of width 5, from its first to its second section point.
TEST_F(SectionItemDraw, SelectedGroupOfAWorkSectionTracesItsFace)
{
    Rectangle();
    CWorkSection ws(m_model.get(), Ks(10), nullptr);
    ws.Update(0);
    ws.SetRatio(kRatio);
    ws.GetDrawAttPtr()->SetShowReinf(1);
    ws.GetDrawAttPtr()->SetDrawExt(1000.0);
    ASSERT_FALSE(ws.GetReinfGroupList()->empty());
    CReinfGroup& g = *ws.GetReinfGroupList()->front();
    ASSERT_EQ(g.GetType(), 1);
    g.SetSelected(1);
    CRecordDC dc;
    g.DrawMe(&dc, nullptr);
    const auto ellipses = dc.OfKind(DrawPrimitive::Ellipse);
    ASSERT_EQ(ellipses.size(), g.GetReinfList()->size());
    EXPECT_EQ(ellipses[0]->brush.color, RGB(255, 0, 0));
    const CSectPoint* p1 = ws.GetSectPointPtr(g.GetPointNo1());
    const CSectPoint* p2 = ws.GetSectPointPtr(g.GetPointNo2());
    ASSERT_TRUE(p1 && p2);
    const auto lines = dc.OfKind(DrawPrimitive::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->pen.width, 5);
    EXPECT_EQ(lines[0]->pen.color, RGB(255, 0, 0));
    ExpectNear(lines[0]->points[0], {Dev01(p1->GetViewX()), Dev01(p1->GetViewY())}, "face start");
    ExpectNear(lines[0]->points[1], {Dev01(p2->GetViewX()), Dev01(p2->GetViewY())}, "face end");
}

// ---------------------------------------------------------------------------------------------
// Prestress

std::unique_ptr<CPrestGroup> Cables(int description, int count, double duct)
{
    auto g = std::make_unique<CPrestGroup>();
    g->SetNo(3);
    g->SetDescription(description);
    g->SetPrestArea(500.0);
    for (int i = 1; i <= count; ++i) {
        auto c = std::make_unique<CPrest>(i, -0.1 + 0.05 * (i - 1), -0.4);
        c->SetDiameter(12.9);
        c->SetDuctDiameter(duct);
        g->GetPrestList()->push_back(std::move(c));
    }
    return g;
}

TEST_F(SectionItemDraw, CableIsAWhiteDuctUnderTheSteelWithItsLabels)
{
    struct Row {
        int external, selected;
        COLORREF ductPen, steelBrush;
    };
    const Row rows[] = {{0, 0, RGB(0, 0, 0), RGB(0, 0, 0)},
                        {1, 0, RGB(100, 200, 100), RGB(0, 0, 0)},
                        {1, 1, RGB(255, 0, 0), RGB(255, 0, 0)}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.external * 10 + row.selected);
        auto g = Cables(1, 1, 50);
        g->SetExternal(row.external);
        g->SetSelected(row.selected);
        CDesignDrawAtt att = ItemAtt();
        CRecordDC dc;
        const DeviceState before(dc);
        g->DrawMe2(&dc, &att);
        before.ExpectSame(dc);
        const auto e = dc.OfKind(DrawPrimitive::Ellipse);
        ASSERT_EQ(e.size(), 2u);
        // Duct 500, steel 129 (0.1 mm) about (-1000, -4000).
        ExpectNear(e[0]->points[0], {Dev01(-1250), Dev01(-4250)}, "duct");
        ExpectNear(e[0]->points[1], {Dev01(-750), Dev01(-3750)}, "duct");
        EXPECT_EQ(e[0]->brush.color, RGB(255, 255, 255));
        EXPECT_EQ(e[0]->pen.color, row.ductPen);
        ExpectNear(e[1]->points[0], {Dev01(-1064.5), Dev01(-4064.5)}, "steel");
        ExpectNear(e[1]->points[1], {Dev01(-935.5), Dev01(-3935.5)}, "steel");
        EXPECT_EQ(e[1]->brush.color, row.steelBrush);
        const DrawPrimitive* number = FindText(dc, "3, 1");
        ASSERT_NE(number, nullptr);
        ExpectNear(number->points[0], {Dev01(-1000), Dev01(-3750)}, "number");
        EXPECT_EQ(number->textAlign, unsigned(TA_CENTER | TA_BOTTOM));
        // 12.9 * 12.9 * pi / 4 = 130.7
        const DrawPrimitive* area = FindText(dc, "A = 131 mm2");
        ASSERT_NE(area, nullptr);
        ExpectNear(area->points[0], {Dev01(-750), Dev01(-4000)}, "area");
        EXPECT_EQ(area->textAlign, unsigned(TA_LEFT | TA_BASELINE));
    }
    CDesignDrawAtt off = ItemAtt();
    off.SetShowPrest(0);
    CRecordDC none;
    Cables(1, 1, 50)->DrawMe2(&none, &off);
    Cables(1, 0, 50)->DrawMe2(&none, nullptr);
    EXPECT_TRUE(none.Primitives().empty());
}

// A Description 2 group is one line of width r x 10 x k, r the duct radius but at least 30 mm,
// with its labels square to the line from cable 1 to cable 2 at their midpoint.
TEST_F(SectionItemDraw, DescriptionTwoIsOneLineLabelledBetweenCablesOneAndTwo)
{
    struct Row {
        double duct, r;
        int external;
        COLORREF colour;
    };
    const Row rows[] = {{50, 30, 0, RGB(0, 0, 0)}, {80, 40, 0, RGB(0, 0, 0)}, {50, 30, 1, RGB(100, 200, 100)}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.duct);
        auto g = Cables(2, 5, row.duct);
        g->SetExternal(row.external);
        CDesignDrawAtt att = ItemAtt();
        CRecordDC dc;
        g->DrawMe2(&dc, &att);
        EXPECT_TRUE(dc.OfKind(DrawPrimitive::Ellipse).empty());
        const auto lines = dc.OfKind(DrawPrimitive::Line);
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0]->pen.width, static_cast<int>(row.r * 10 * kRatio));
        EXPECT_EQ(lines[0]->pen.color, row.colour);
        // Cables 1 and 2 at x -0.1 and -0.05, y -0.4: the midpoint (-750, -4000), offset 10 r / 2.
        const DrawPrimitive* number = FindText(dc, "3, 2");
        ASSERT_NE(number, nullptr);
        ExpectNear(number->points[0], {Dev01(-750), Dev01(-4000 + 10 * row.r / 2)}, "number");
        EXPECT_EQ(number->textAlign, unsigned(TA_CENTER | TA_BOTTOM));
        const DrawPrimitive* area = FindText(dc, "A = 500 mm2");
        ASSERT_NE(area, nullptr);
        ExpectNear(area->points[0], {Dev01(-750), Dev01(-4000 - 10 * row.r / 2)}, "area");
        EXPECT_EQ(area->textAlign, unsigned(TA_CENTER | TA_TOP));
    }
    // Falling to the left the line reads from the left: 135 degrees folds to -45, escapement
    // 3150 with orientation 3150 and the opposite escapement.
    auto g = Cables(2, 5, 50);
    (*g->GetPrestList())[1]->SetX(-0.15);
    (*g->GetPrestList())[1]->SetY(-0.35);
    CDesignDrawAtt att = ItemAtt();
    CRecordDC dc;
    g->DrawMe2(&dc, &att);
    const DrawPrimitive* number = FindText(dc, "3, 2");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->font.orientation, 3150);
    EXPECT_EQ(number->font.escapement, -3150);
    const double t = -45.0 * kPi / 180.0;
    ExpectNear(number->points[0], {Dev01(-1250 - std::sin(t) * 150), Dev01(-3750 + std::cos(t) * 150)}, "turned");
}

// ---------------------------------------------------------------------------------------------
// Stirrups

class StirrupDraw : public SectionItemDraw {
protected:
    // The closed stirrup of a 12 mm bar round the 400 x 1000 rectangle, 0.044 m from every face to
    // the bar's surface (centre line 0.05 in), plain ends: it starts at (-0.15, -0.45).
    CShearReinf& Closed()
    {
        NewProject(105, 202);
        EXPECT_EQ(0, Run("XSECT, 0, 10, 11, CONCR, 1, 1, 1, \"Rect\"\r\nDIM, 0, 10, 400, 1000\r\n"
                         "SHRETYP, 91, 1, 12, 150\r\n"))
            << m_messages;
        auto s = std::make_unique<CShearReinf>();
        s->SetNo(1);
        s->SetName("S");
        s->SetKeySection(&Ks(10));
        s->SetShearReinfTypeNo(91);
        s->SetEnd1Type(2);
        s->SetEnd2EqEnd1(1);
        for (double point : {1, 2, 3, 4, 1}) {
            const double v[5] = {point, CReinfPoint::kCorner, 0.044, 0.044, 0.0};
            s->AddReinfPoint(v);
        }
        CShearReinf& ref = *s;
        Ks(10).AddShearReinf(std::move(s));
        EXPECT_NE(ref.Update(), 0);
        return ref;
    }
};

TEST_F(StirrupDraw, ClosedStirrupWithBendsInAKeySection)
{
    CShearReinf& s = Closed();
    CDesignDrawAtt att = ItemAtt();
    CRecordDC dc;
    const DeviceState before(dc);
    s.DrawMe2(&dc, &att);
    before.ExpectSame(dc);
    const auto arcs = dc.OfKind(DrawPrimitive::Arc);
    ASSERT_EQ(arcs.size(), 3u);
    // The bend at (0.15, -0.45) of radius 0.016: centre (0.134, -0.434).
    ExpectNear(arcs[0]->points[0], {236, -836}, "box");
    ExpectNear(arcs[0]->points[1], {300, -900}, "box");
    ExpectNear(arcs[0]->points[2], {268, -900}, "start");
    ExpectNear(arcs[0]->points[3], {300, -868}, "end");
    EXPECT_EQ(arcs[0]->pen.width, static_cast<int>(10 * 12 * kRatio));
    EXPECT_EQ(arcs[0]->pen.color, RGB(100, 100, 100));
    const auto lines = dc.OfKind(DrawPrimitive::Line);
    ASSERT_FALSE(lines.empty());
    ExpectNear(lines[0]->points[0], {-300, -900}, "path start");
    ExpectNear(lines[0]->points[1], {268, -900}, "to the first bend");

    struct Row {
        int color;
        COLORREF rgb;
    };
    for (const Row row : {Row{1, RGB(255, 50, 50)}, Row{2, RGB(50, 255, 50)}, Row{3, RGB(50, 50, 255)},
                          Row{7, RGB(0, 0, 0)}}) {
        s.SetColor(row.color);
        CRecordDC c;
        s.DrawMe2(&c, &att);
        ASSERT_FALSE(c.OfKind(DrawPrimitive::Arc).empty());
        EXPECT_EQ(c.OfKind(DrawPrimitive::Arc)[0]->pen.color, row.rgb) << row.color;
    }
    CRecordDC none;
    s.DrawMe2(&none, nullptr);
    att.SetShowPrest(0);
    s.DrawMe2(&none, &att);
    EXPECT_TRUE(none.Primitives().empty());
}

TEST_F(StirrupDraw, SelectedPathPointGetsRedAndBlackDots)
{
    CShearReinf& s = Closed();
    (*s.GetReinfPointList())[0]->SetSelected(1);
    CDesignDrawAtt att = ItemAtt();
    CRecordDC dc;
    s.DrawMe2(&dc, &att);
    std::vector<const DrawPrimitive*> dots;
    for (const DrawPrimitive* p : dc.OfKind(DrawPrimitive::Line))
        if (p->points[0] == p->points[1] && p->pen.width == 20)
            dots.push_back(p);
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_EQ(dots[0]->pen.color, RGB(255, 0, 0));
    ExpectNear(dots[0]->points[0], {-300, -900}, "path point");
    EXPECT_EQ(dots[1]->pen.color, RGB(0, 0, 0));
    ExpectNear(dots[1]->points[0], {Dev(-0.2), Dev(-0.5)}, "outline point");
}

// The work section draws its copy of the stirrup with its own bows: the same bends as the key
// section's at the same ratio.
TEST_F(StirrupDraw, WorkSectionDrawsTheSameBends)
{
    Closed();
    CWorkSection ws(m_model.get(), Ks(10), nullptr);
    ws.Update(0);
    ws.SetRatio(kRatio);
    ASSERT_FALSE(ws.GetShearReinfList()->empty());
    CShearReinf& s = *ws.GetShearReinfList()->front();
    if (s.GetDrawPointList()->empty())
        s.Update();
    CRecordDC dc;
    s.DrawMe(&dc, &ws);
    const auto arcs = dc.OfKind(DrawPrimitive::Arc);
    ASSERT_EQ(arcs.size(), 3u);
    ExpectNear(arcs[0]->points[0], {236, -836}, "box");
    ExpectNear(arcs[0]->points[1], {300, -900}, "box");
    EXPECT_EQ(arcs[0]->pen.width, 24);
    CRecordDC none;
    s.DrawMe(&none, nullptr);
    EXPECT_TRUE(none.Primitives().empty());
}

// The bows of a work section: the arc over the square about the centre, or, when the chord is
// longer than the diameter, the chord, with the pen left where it stood.
TEST_F(SectionItemDraw, WorkSectionBowsOfStirrupBends)
{
    NewProject(101, 201);
    CDesignDrawAtt att = ItemAtt();
    CWorkSection ws(m_model.get(), &att);
    ws.SetRatio(kRatio);
    CReinfPoint arc(0.016), start(0, 0.134, -0.45), end(0, 0.15, -0.434);
    CRecordDC dc;
    dc.MoveTo(5, 7);
    ws.DrawBow(&dc, &arc, &start, &end);
    ASSERT_EQ(dc.OfKind(DrawPrimitive::Arc).size(), 1u);
    const DrawPrimitive* a = dc.OfKind(DrawPrimitive::Arc)[0];
    ExpectNear(a->points[0], {236, -836}, "box");
    ExpectNear(a->points[1], {300, -900}, "box");
    ExpectNear(a->points[2], {268, -900}, "start");
    ExpectNear(a->points[3], {300, -868}, "end");
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(5, 7));

    CReinfPoint tight(0.001);
    CRecordDC chord;
    chord.MoveTo(5, 7);
    ws.DrawBow(&chord, &tight, &start, &end);
    EXPECT_TRUE(chord.OfKind(DrawPrimitive::Arc).empty());
    ASSERT_EQ(chord.OfKind(DrawPrimitive::Line).size(), 1u);
    ExpectNear(chord.OfKind(DrawPrimitive::Line)[0]->points[0], {268, -900}, "chord");
    EXPECT_EQ(chord.GetCurrentPosition(), CPoint(5, 7));
}

// ---------------------------------------------------------------------------------------------
// Sub-areas

class SubAreaDraw : public SectionItemDraw {
protected:
    // The box girder 2400 x 1300 (webs 400 and 350) at station 20 with its left web as sub-area 1,
    // corners A 10, B 1, C 2, D 9.
    CSubArea& Web()
    {
        NewProject(101, 201);
        EXPECT_EQ(0, Run("XSECT, 0, 20, 11, CONCR, 1, 1, 1, \"Box\"\r\nDIM, 0, 20, 2400, 1300, 400, 350, 250, 200\r\n"
                         "SUBAR, 0, 20, 1, 3, 10, 1, 2, 9, 1, 2, 14, 15, 9, 10, 11, 12, 13\r\n"))
            << m_messages;
        CSubArea* a = Ks(20).GetSubAreaPtr(1);
        EXPECT_NE(a, nullptr);
        EXPECT_EQ(a->Update(), CSubArea::kDone);
        return *a;
    }
    CPoint At(CSubArea& a, double no) const
    {
        const CSectPoint* p = a.GetPointNo(1, no);
        EXPECT_NE(p, nullptr) << no;
        return p ? CPoint(Dev01(p->GetViewX()), Dev01(p->GetViewY())) : CPoint();
    }
};

TEST_F(SubAreaDraw, WebIsHatchedWithCornerLettersAndItsTypeName)
{
    CSubArea& web = Web();
    struct Row {
        DeviceKind kind;
        int font;
    };
    for (const Row row : {Row{DeviceKind::Screen, 40}, Row{DeviceKind::Printer, 24}}) {
        SCOPED_TRACE(row.font);
        CDesignDrawAtt att = ItemAtt();
        CRecordDC dc(row.kind);
        const DeviceState before(dc);
        web.DrawMe(&dc, 1, &att);
        before.ExpectSame(dc);
        const auto fills = dc.OfKind(DrawPrimitive::FillRgn);
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_EQ(fills[0]->brush.style, BS_HATCHED);
        EXPECT_EQ(fills[0]->brush.hatch, HS_HORIZONTAL);
        EXPECT_EQ(fills[0]->brush.color, RGB(0, 0, 0));
        // The outline: one line per entry, the last closing back to the first.
        const auto lines = dc.OfKind(DrawPrimitive::Line);
        ASSERT_EQ(lines.size(), web.GetSectPointArray().size());
        EXPECT_EQ(lines.back()->points[1], At(web, web.GetSectPointArray().front()[0]));
        struct Letter {
            const char* text;
            double point;
            unsigned align;
        };
        for (const Letter l : {Letter{"A", 10, TA_CENTER | TA_BOTTOM}, Letter{"B", 1, TA_CENTER | TA_TOP},
                               Letter{"C", 2, TA_CENTER | TA_TOP}, Letter{"D", 9, TA_CENTER | TA_BOTTOM}}) {
            const DrawPrimitive* t = FindText(dc, l.text);
            ASSERT_NE(t, nullptr) << l.text;
            EXPECT_EQ(t->points[0], At(web, l.point)) << l.text;
            EXPECT_EQ(t->textAlign, l.align) << l.text;
            EXPECT_EQ(t->font.height, row.font);
            EXPECT_EQ(t->bkMode, TRANSPARENT);
        }
        const DrawPrimitive* name = FindText(dc, "WEB");
        ASSERT_NE(name, nullptr);
        ExpectNear(name->points[0], {Dev(web.GetCoG(1)), Dev(web.GetCoG(2))}, "centroid");
        EXPECT_EQ(name->bkMode, OPAQUE);
        EXPECT_EQ(name->textAlign, unsigned(TA_CENTER | TA_BOTTOM));
    }
}

TEST_F(SubAreaDraw, SelectionTypeHatchAndNothingUnlessAsked)
{
    CSubArea& web = Web();
    CDesignDrawAtt att = ItemAtt();
    CRecordDC hidden;
    web.DrawMe(&hidden, 0, &att);
    web.DrawMe(&hidden, 1, nullptr);
    EXPECT_TRUE(hidden.Primitives().empty());

    web.SetSelected(1);
    CRecordDC selected;
    web.DrawMe(&selected, 0, &att);
    EXPECT_TRUE(selected.OfKind(DrawPrimitive::FillRgn).empty());
    EXPECT_TRUE(selected.OfKind(DrawPrimitive::Text).empty());
    ASSERT_FALSE(selected.OfKind(DrawPrimitive::Line).empty());
    EXPECT_EQ(selected.OfKind(DrawPrimitive::Line)[0]->pen.color, RGB(255, 50, 50));
    web.SetSelected(0);

    struct Row {
        int type;
        int hatch;
        const char* name;
    };
    const Row rows[] = {{0, HS_HORIZONTAL, "BEAM"}, {1, HS_VERTICAL, "COLUMN"}, {2, HS_VERTICAL, "FLANGE"},
                        {4, HS_HORIZONTAL, "WALL"}, {5, HS_VERTICAL, "PLATE"}};
    for (const Row& row : rows) {
        web.SetType(row.type);
        CRecordDC dc;
        web.DrawMe(&dc, 1, &att);
        ASSERT_EQ(dc.OfKind(DrawPrimitive::FillRgn).size(), 1u);
        EXPECT_EQ(dc.OfKind(DrawPrimitive::FillRgn)[0]->brush.hatch, row.hatch) << row.type;
        EXPECT_NE(FindText(dc, row.name), nullptr) << row.type;
    }
}

// A sub-area whose properties were never computed keeps its centroid at 1e100: its type name has
// no place on the device and is left out, while its outline and letters are drawn.
TEST_F(SubAreaDraw, CentroidNeverComputedWritesNoTypeName)
{
    CSubArea& web = Web();
    CSubArea fresh(&Ks(20));
    fresh.SetType(CSubArea::kWeb);
    for (const auto& e : web.GetSectPointArray())
        fresh.AddSectPoint(static_cast<int>(e[2]), e[0], static_cast<int>(e[1]));
    CDesignDrawAtt att = ItemAtt();
    CRecordDC dc;
    fresh.DrawMe(&dc, 1, &att);
    EXPECT_EQ(FindText(dc, "WEB"), nullptr);
    EXPECT_NE(FindText(dc, "A"), nullptr);
    EXPECT_EQ(dc.OfKind(DrawPrimitive::FillRgn).size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// Shear and torsion areas of the box girder: four sub-areas, a shear area on each (1 and 2 in y
// on the webs, 3 and 4 in x on the flanges) and the closed cell as torsion area 1, corners A 10,
// B 13, C 4, D 7 outside and E 15, F 16, G 17, H 18 inside.

class AreaDraw : public SectionItemDraw {
protected:
    void Box()
    {
        NewProject(101, 201);
        m_messages.clear();
        ASSERT_EQ(Cmd()->ReadCommandFile(std::string(VEXA_TEST_DATA) + "/shear/box-shear.inp", &m_messages, 0), 0)
            << m_messages;
        for (int no = 1; no <= 4; ++no) {
            CSubArea* a = Ks(20).GetSubAreaPtr(no);
            ASSERT_NE(a, nullptr) << no;
            ASSERT_EQ(a->Update(), CSubArea::kDone) << no;
        }
        ASSERT_NE(Ks(20).GetTorsionAreaPtr(1), nullptr);
        ASSERT_EQ(Ks(20).GetTorsionAreaPtr(1)->Update(), 1);
    }
    CTorsionArea& Cell() { return *Ks(20).GetTorsionAreaPtr(1); }
    CPoint At(double no)
    {
        const CSectPoint* p = Ks(20).GetSectPointPtr(1, no);
        EXPECT_NE(p, nullptr) << no;
        return p ? CPoint(Dev01(p->GetViewX()), Dev01(p->GetViewY())) : CPoint();
    }
    static CDesignDrawAtt AreaAtt()
    {
        CDesignDrawAtt att = ItemAtt();
        att.SetShowShearArea(1);
        att.SetShowTorsionArea(1);
        return att;
    }
};

// Web shear areas hatch vertically (shear in y), flange ones horizontally, in dark blue, with
// their label opaque and centre-top at the sub-area's centroid; the outline closes back.
TEST_F(AreaDraw, ShearAreaHatchOutlineAndLabelByDirection)
{
    Box();
    struct Row {
        int area;
        int hatch;
        const char* label;
    };
    for (const Row row : {Row{1, HS_VERTICAL, "Vy"}, Row{3, HS_HORIZONTAL, "Vx"}}) {
        SCOPED_TRACE(row.area);
        CShearArea* s = Ks(20).GetShearAreaPtr(row.area);
        ASSERT_NE(s, nullptr);
        const CSubArea* sub = s->GetSubArea();
        ASSERT_NE(sub, nullptr);
        CDesignDrawAtt att = AreaAtt();
        CRecordDC dc;
        const DeviceState before(dc);
        s->DrawMe(&dc, 1, nullptr, &att);
        before.ExpectSame(dc);
        const auto fills = dc.OfKind(DrawPrimitive::FillRgn);
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_EQ(fills[0]->brush.style, BS_HATCHED);
        EXPECT_EQ(fills[0]->brush.hatch, row.hatch);
        EXPECT_EQ(fills[0]->brush.color, RGB(0, 0, 100));
        const auto lines = dc.OfKind(DrawPrimitive::Line);
        ASSERT_EQ(lines.size(), sub->GetSectPointArray().size());
        EXPECT_EQ(lines[0]->pen.color, RGB(0, 0, 0));
        EXPECT_EQ(lines.back()->points[1], At(sub->GetSectPointArray().front()[0]));
        const auto texts = dc.OfKind(DrawPrimitive::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->text, row.label);
        ExpectNear(texts[0]->points[0], {Dev(sub->GetCoG(1)), Dev(sub->GetCoG(2))}, "centroid");
        EXPECT_EQ(texts[0]->bkMode, OPAQUE);
        EXPECT_EQ(texts[0]->textAlign, unsigned(TA_CENTER | TA_TOP));
        EXPECT_EQ(texts[0]->font.height, 40);
    }
}

TEST_F(AreaDraw, ShearAreaSelectedOrHidden)
{
    Box();
    CShearArea& s = *Ks(20).GetShearAreaPtr(1);
    CDesignDrawAtt att = AreaAtt();
    CRecordDC hidden;
    s.DrawMe(&hidden, 0, nullptr, &att);
    s.DrawMe(&hidden, 1, nullptr, nullptr);
    EXPECT_TRUE(hidden.Primitives().empty());

    s.SetSelected(1);
    CRecordDC outlined;
    s.DrawMe(&outlined, 0, nullptr, &att);
    EXPECT_TRUE(outlined.OfKind(DrawPrimitive::FillRgn).empty());
    EXPECT_TRUE(outlined.OfKind(DrawPrimitive::Text).empty());
    ASSERT_FALSE(outlined.OfKind(DrawPrimitive::Line).empty());
    EXPECT_EQ(outlined.OfKind(DrawPrimitive::Line)[0]->pen.color, RGB(255, 50, 50));
    CRecordDC filled;
    s.DrawMe(&filled, 1, nullptr, &att);
    ASSERT_EQ(filled.OfKind(DrawPrimitive::FillRgn).size(), 1u);
    EXPECT_EQ(filled.OfKind(DrawPrimitive::FillRgn)[0]->brush.color, RGB(255, 50, 50));
}

// The cell: hatch style 3 over both rings, the outer ring drawn, a pen move (no line) from A to
// E, the inner ring drawn, and each corner's letter beside it.
TEST_F(AreaDraw, TorsionCellHatchRingsAndLetters)
{
    Box();
    struct Row {
        DeviceKind kind;
        int font;
    };
    for (const Row row : {Row{DeviceKind::Screen, 40}, Row{DeviceKind::Printer, 24}}) {
        SCOPED_TRACE(row.font);
        CDesignDrawAtt att = AreaAtt();
        CRecordDC dc(row.kind);
        const DeviceState before(dc);
        Cell().DrawMe(&dc, 1, nullptr, &att);
        before.ExpectSame(dc);
        const auto fills = dc.OfKind(DrawPrimitive::FillRgn);
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_EQ(fills[0]->brush.style, BS_HATCHED);
        EXPECT_EQ(fills[0]->brush.hatch, 3);
        EXPECT_EQ(fills[0]->brush.color, RGB(0, 0, 0));
        const auto lines = dc.OfKind(DrawPrimitive::Line);
        // Every entry after the first is reached by a line, except E, reached by a move.
        EXPECT_EQ(lines.size(), Cell().GetSectPointArray().size() - 2);
        for (const DrawPrimitive* l : lines)
            EXPECT_FALSE(l->points[0] == At(10) && l->points[1] == At(15)) << "line from A to E";
        EXPECT_EQ(lines.back()->points[1], At(15));
        struct Letter {
            const char* text;
            double point;
            unsigned align;
        };
        const Letter letters[] = {{"A", 10, 10}, {"B", 13, 2}, {"C", 4, 0}, {"D", 7, 8},
                                  {"E", 15, 0},  {"F", 16, 2}, {"G", 17, 10}, {"H", 18, 8}};
        for (const Letter& l : letters) {
            const DrawPrimitive* t = FindText(dc, l.text);
            ASSERT_NE(t, nullptr) << l.text;
            EXPECT_EQ(t->points[0], At(l.point)) << l.text;
            EXPECT_EQ(t->textAlign, l.align) << l.text;
            EXPECT_EQ(t->font.height, row.font) << l.text;
            EXPECT_EQ(t->bkMode, TRANSPARENT) << l.text;
        }
    }
}

// A solid area closes back to its first point and writes its letter there again; a box's rings
// end where they began and get no closing line.
TEST_F(AreaDraw, TorsionSolidClosesBoxDoesNot)
{
    Box();
    CTorsionArea& t = Cell();
    t.SetSectPointArray({{1, 1, 1}, {2, 2, 1}, {3, 0, 1}, {4, 3, 1}});
    struct Row {
        int type;
        size_t lines;
        int lettersA;
    };
    for (const Row row : {Row{CTorsionArea::kSolid, 4, 2}, Row{CTorsionArea::kBox, 3, 1}}) {
        SCOPED_TRACE(row.type);
        t.SetAreaType(row.type);
        CDesignDrawAtt att = AreaAtt();
        CRecordDC dc;
        t.DrawMe(&dc, 1, nullptr, &att);
        const auto lines = dc.OfKind(DrawPrimitive::Line);
        ASSERT_EQ(lines.size(), row.lines);
        EXPECT_EQ(lines.back()->points[1], At(row.type == CTorsionArea::kSolid ? 1 : 4));
        EXPECT_EQ(FindText(dc, "A", row.lettersA - 1) != nullptr, true);
        EXPECT_EQ(FindText(dc, "A", row.lettersA), nullptr);
    }
}

TEST_F(AreaDraw, TorsionSelectedOrHidden)
{
    Box();
    CTorsionArea& t = Cell();
    CDesignDrawAtt att = AreaAtt();
    CRecordDC hidden;
    t.DrawMe(&hidden, 0, nullptr, &att);
    t.DrawMe(&hidden, 1, nullptr, nullptr);
    EXPECT_TRUE(hidden.Primitives().empty());

    t.SetSelected(1);
    CRecordDC outlined;
    t.DrawMe(&outlined, 0, nullptr, &att);
    EXPECT_TRUE(outlined.OfKind(DrawPrimitive::FillRgn).empty());
    EXPECT_TRUE(outlined.OfKind(DrawPrimitive::Text).empty());
    ASSERT_FALSE(outlined.OfKind(DrawPrimitive::Line).empty());
    EXPECT_EQ(outlined.OfKind(DrawPrimitive::Line)[0]->pen.color, RGB(255, 50, 50));
    CRecordDC filled;
    t.DrawMe(&filled, 1, nullptr, &att);
    ASSERT_EQ(filled.OfKind(DrawPrimitive::FillRgn).size(), 1u);
    EXPECT_EQ(filled.OfKind(DrawPrimitive::FillRgn)[0]->brush.color, RGB(255, 50, 50));
}

// The box with its sub-areas, shear areas and cell through the key-section drawing, for review.
TEST_F(AreaDraw, PicturesForReview)
{
    Box();
    const std::string dir = std::string(VEXA_BIN_DIR) + "/../draw-output";
    std::filesystem::create_directories(dir);
    auto paint = [&](CDC& dc) {
        CDesignDrawAtt att = AreaAtt();
        dc.SetMapMode(MM_LOMETRIC);
        CRect rect(0, 1400, 2000, 0);
        dc.SetViewportOrg(0, TruncToInt(1400 * dc.GetDpiY() / 254.0));
        Ks(20).DrawMe(&dc, &att, &rect, 0, nullptr);
    };
    const std::string base = dir + "/section-areas-20";
    CImageDC png(TruncToInt(2000 * 96 / 254.0), TruncToInt(1400 * 96 / 254.0));
    paint(png);
    ASSERT_TRUE(png.SavePng(base + ".png"));
    CSvgDC svg(base + ".svg", 200.0, 140.0);
    paint(svg);
    ASSERT_TRUE(svg.Close());
    CPdfDC pdf(base + ".pdf", 200.0, 140.0);
    ASSERT_EQ(pdf.StartDoc("Section areas"), 1);
    ASSERT_EQ(pdf.StartPage(), 1);
    paint(pdf);
    ASSERT_EQ(pdf.EndDoc(), 1);
    for (const char* ext : {".png", ".svg", ".pdf"})
        EXPECT_GT(std::filesystem::file_size(base + ext), 1000u) << ext;
}

// ---------------------------------------------------------------------------------------------
// The whole picture for review: the rectangle with its bars and area line, a cable group and the
// stirrup, and the box with its web, drawn through the key-section drawing.

TEST_F(StirrupDraw, PicturesForReview)
{
    Closed();
    ASSERT_EQ(0, Run("RETYP, 21, 1, 5, 1, 16\r\nRETYP, 17, 3, 1005, 1, 16, 100\r\n"
                     "RE, 0, 10, 1, 2, 2\r\nREAS, 0, 10, 1, 1, 1,, 21, 0\r\n"
                     "RE, 0, 10, 2, 1, 2\r\nREAS, 0, 10, 2, 1, 1,, 17, 0\r\n"
                     "XSECT, 0, 20, 11, CONCR, 1, 1, 1, \"Box\"\r\nDIM, 0, 20, 2400, 1300, 400, 350, 250, 200\r\n"
                     "SUBAR, 0, 20, 1, 3,,,,, 1, 2, 14, 15, 9, 10, 11, 12, 13\r\n"
                     "SUBAR, 0, 20, 3, 2,,,,, 6, 7, 8, 9, 10, 11, 15, 16, 6\r\n"))
        << m_messages;
    for (int no : {1, 3})
        if (CSubArea* a = Ks(20).GetSubAreaPtr(no))
            a->Update();
    for (int no : {1, 2})
        if (CReinfGroup* g = Ks(10).GetReinfGroupPtr(no); g && g->GetReinfList()->empty())
            g->Update();
    auto cables = Cables(1, 3, 50);
    cables->SetKeySection(&Ks(10));
    Ks(10).AddPrestGroup(std::move(cables));

    const std::string dir = std::string(VEXA_BIN_DIR) + "/../draw-output";
    std::filesystem::create_directories(dir);
    auto paint = [&](CDC& dc, double station) {
        CDesignDrawAtt att = ItemAtt();
        att.SetShowReinfDiam(0);
        dc.SetMapMode(MM_LOMETRIC);
        CRect rect(0, 1400, 2000, 0);
        dc.SetViewportOrg(0, TruncToInt(1400 * dc.GetDpiY() / 254.0));
        Ks(station).DrawMe(&dc, &att, &rect, 0, nullptr);
    };
    for (double station : {10.0, 20.0}) {
        const std::string base = dir + "/section-items-" + std::to_string(static_cast<int>(station));
        CImageDC png(TruncToInt(2000 * 96 / 254.0), TruncToInt(1400 * 96 / 254.0));
        paint(png, station);
        ASSERT_TRUE(png.SavePng(base + ".png"));
        CSvgDC svg(base + ".svg", 200.0, 140.0);
        paint(svg, station);
        ASSERT_TRUE(svg.Close());
        CPdfDC pdf(base + ".pdf", 200.0, 140.0);
        ASSERT_EQ(pdf.StartDoc("Section items"), 1);
        ASSERT_EQ(pdf.StartPage(), 1);
        paint(pdf, station);
        ASSERT_EQ(pdf.EndDoc(), 1);
        for (const char* ext : {".png", ".svg", ".pdf"})
            EXPECT_GT(std::filesystem::file_size(base + ext), 1000u) << ext;
    }
}

}  // namespace
