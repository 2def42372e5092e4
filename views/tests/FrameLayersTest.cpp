// What the frame view shows: nodes and elements picked by a dragged rectangle, on the frame and on
// the structure alike, flags made to agree after a typed selection; key sections drawn where they
// stand on their lines; and the shaded faces: their fill and outline, the geometry tests they are
// built on and their copies in a copied frame.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <vector>

#include "analysis/Frame.h"
#include "command/CommandFile.h"
#include "geometry/AreaElem.h"
#include "geometry/KeySection.h"
#include "geometry/PolyLine.h"
#include "geometry/RefLine.h"
#include "geometry/SectPoint.h"
#include "model/FrameDrawAtt.h"
#include "model/Surface.h"
#include "platform/DrawRecordDC.h"
#include "reports/tests/ListingFixture.h"

using namespace vx;

namespace {

// Nodes 1 to 4 along global Y at 10 m spacing, elements 1 to 3 between them, placed in the
// rectangle (0, 1400, 2000, 0) of a device with logical units equal to device units.
class FrameVisibility : public ListingFixture {
protected:
    void SetUp() override {
        ListingFixture::SetUp();
        Input("NODE, 1, 4, 1, 0, 0, 0, 0, 10\n"
              "ELEM, 1, 3, 1, 1, 2, 1\n");
        m_model->UpdatePointers();
        frame = std::make_unique<CFrame>(m_model.get(), nullptr);
        frame->CalcGlobOrigo();
        frame->MakeRotationMatrix(nullptr);
        frame->CalcViewCoord(nullptr);
        CRect rect{0, 1400, 2000, 0};
        frame->CalcDrawingParam(nullptr, &rect, 0, nullptr, 0);
    }
    // A rectangle of 10 units round the point drawn for view coordinates (x, y).
    CRect Round(double x, double y) const {
        const CFrameDrawAtt& a = *frame->GetFrameDrawAtt();
        const double f = a.GetScaling() * a.GetRatio();
        const int px = TruncToInt(x * f) - TruncToInt(a.GetAdjustOrX());
        const int py = TruncToInt(y * f) - TruncToInt(a.GetAdjustOrY());
        return CRect{px - 5, py + 5, px + 5, py - 5};
    }
    CRect RoundNode(int no) const {
        const CNode& n = *frame->GetNodePtr(no);
        return Round(n.GetViewX(), n.GetViewY());
    }
    CRect RoundElement(int no) const {
        const CElement& e = *frame->GetElementPtr(no);
        return Round((e.GetNodeNo1Ptr()->GetViewX() + e.GetNodeNo2Ptr()->GetViewX()) / 2.0,
                     (e.GetNodeNo1Ptr()->GetViewY() + e.GetNodeNo2Ptr()->GetViewY()) / 2.0);
    }
    void Pick(int add, int mode, CRect rect) { frame->FindVisibleElements(&dc, add, mode, &rect); }
    // Visibility of nodes 1-4 and elements 1-3, in the frame and in the structure.
    void Expect(const std::vector<int>& nodes, const std::vector<int>& elements) const {
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(frame->GetNodePtr(n)->GetVisible(), nodes[n - 1]) << "node " << n;
            EXPECT_EQ(m_model->GetNodePtr(n)->GetVisible(), nodes[n - 1]) << "structure node " << n;
        }
        for (int e = 1; e <= 3; ++e) {
            EXPECT_EQ(frame->GetElementPtr(e)->GetVisible(), elements[e - 1]) << "element " << e;
            EXPECT_EQ(m_model->GetElementPtr(e)->GetVisible(), elements[e - 1]) << "structure element " << e;
        }
    }

    std::unique_ptr<CFrame> frame;
    CRecordDC dc;
};

TEST_F(FrameVisibility, ARectangleRoundANodeShowsThatNodeAlone) {
    Pick(0, 1, RoundNode(1));
    Expect({1, 0, 0, 0}, {0, 0, 0});
    // Both nodes of element 1 picked: the element shows too.
    Pick(1, 1, RoundNode(2));
    Expect({1, 1, 0, 0}, {1, 0, 0});
}

TEST_F(FrameVisibility, ARectangleRoundAMidpointShowsTheElementAndItsNodes) {
    Pick(0, 2, RoundElement(2));
    Expect({0, 1, 1, 0}, {0, 1, 0});
    // Added to: the first selection stays.
    Pick(1, 2, RoundElement(3));
    Expect({0, 1, 1, 1}, {0, 1, 1});
    // A rectangle over nothing, not added: everything hidden.
    Pick(0, 2, Round(1e9, 1e9));
    Expect({0, 0, 0, 0}, {0, 0, 0});
    frame->MakeAllVisible(1);
    Expect({1, 1, 1, 1}, {1, 1, 1});
}

TEST_F(FrameVisibility, ATypedSelectionIsMadeConsistent) {
    frame->MakeAllVisible(0);
    // As a typed selection leaves them: element 1 and nodes 2 and 3.
    for (auto* e : {frame->GetElementPtr(1), m_model->GetElementPtr(1)}) e->SetVisible(1);
    for (int n : {2, 3})
        for (auto* node : {frame->GetNodePtr(n), m_model->GetNodePtr(n)}) node->SetVisible(1);
    frame->MakeConsistentVisibility(3);
    // Element 2 between two shown nodes shows; element 1 shows its nodes; element 3 stays hidden.
    Expect({1, 1, 1, 0}, {1, 1, 0});
}

// Key sections drawn in space: a 400 x 1000 mm rectangle at station 10 of a level line along X at
// Y 5, Z 3, and the same rectangle in the section library (line 0), which stands nowhere.
class KeySectionsInSpace : public ListingFixture {};

TEST_F(KeySectionsInSpace, EachStandsAtItsStationAndTheLibraryIsNotDrawn) {
    m_model->SetConcrCode(101);
    m_model->CreateDefaultContents(2, 0);  // concrete 1 and the library line
    Input("REFLINE, 1, 1, \"Deck\"\n"
          "RFLHORI, 1, 1, 1, 0, 0, 5, 20, 20, 5\n"
          "RFLVERT, 1, 1, 1, 0, 3, 20, 3\n"
          "XSECT, 1, 10, 11, CONCR, 1, 1, 1, \"Deck\"\n"
          "DIM, 1, 10, 400, 1000\n"
          "XSECT, 0, 7, 11, CONCR, 1, 1, 1, \"Library\"\n"
          "DIM, 0, 7, 400, 1000\n");
    RecalcAfterInput(*m_model);  // as after a command file
    CFrame frame(m_model.get(), nullptr);
    CFrameDrawAtt att;  // angles 0: Y to the right, Z up, origin 0
    att.SetStyle(20);
    att.SetShowGeomSect(1);
    att.SetShowSectPoly(1);
    att.SetRatio(0.01);  // 100 logical units per metre

    CRecordDC library;
    m_model->GetRefLinePtr(0)->DrawKeySections(&library, &att);
    EXPECT_TRUE(library.Primitives().empty());

    CRecordDC dc;
    frame.DrawKeySections(&dc, &att);
    const auto lines = dc.OfKind(DrawPrimitive::Line);
    ASSERT_FALSE(lines.empty());
    // The corners: Y 5 -+ 0.2 m, Z 3 -+ 0.5 m.
    const std::set<std::pair<int, int>> corners = {{480, 250}, {520, 250}, {520, 350}, {480, 350}};
    std::set<std::pair<int, int>> drawn;
    for (const DrawPrimitive* l : lines)
        for (const CPoint& p : l->points) drawn.insert({p.x, p.y});
    EXPECT_EQ(drawn, corners);
    // The depth the view leaves out: every point stands at X 10, the station.
    for (const auto& pl : *m_model->GetRefLinePtr(1)->GetKeySectionList()->front()->GetPolyLineList())
        for (const auto& p : *pl->GetConvSectPointList()) EXPECT_NEAR(p->GetXg(), 10.0, 1e-9);

    // Off in the section settings or the style: nothing.
    for (auto off : {&CFrameDrawAtt::SetShowGeomSect, &CFrameDrawAtt::SetShowSectPoly}) {
        CFrameDrawAtt a = att;
        (a.*off)(0);
        CRecordDC none;
        frame.DrawKeySections(&none, &a);
        EXPECT_TRUE(none.Primitives().empty());
    }
}

// ---------------------------------------------------------------------------------------------
// Faces

std::unique_ptr<CSurface> Face(const std::vector<std::array<double, 3>>& corners, int color, int grey, int contour) {
    auto s = std::make_unique<CSurface>();
    for (const auto& c : corners) s->AddCoord(c.data());
    s->SetColor(color);
    s->SetGrayTone(grey);
    s->SetContour(contour);
    return s;
}

TEST(FrameFaces, FillTintsAndOutlines) {
    CFrameDrawAtt att;
    att.SetRatio(1.0);
    const std::vector<std::array<double, 3>> square = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
    struct Row {
        int color, grey, contour;
        bool filled;
        COLORREF fill;
        size_t lines;
    };
    const Row rows[] = {
        {-1, 156, 1, true, RGB(138, 138, 102), 4},
        {0, 99, 2, true, RGB(99, 99, 99), 2},
        {1, 200, 0, true, RGB(220, 100, 100), 0},
        {5, 200, 1, false, 0, 4},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.color);
        CRecordDC dc;
        Face(square, r.color, r.grey, r.contour)->DrawMe(&dc, &att);
        const auto fills = dc.OfKind(DrawPrimitive::FillRgn);
        ASSERT_EQ(fills.size(), r.filled ? 1u : 0u);
        if (r.filled) {
            EXPECT_EQ(fills[0]->brush.color, r.fill);
        }
        const auto lines = dc.OfKind(DrawPrimitive::Line);
        ASSERT_EQ(lines.size(), r.lines);
        for (const DrawPrimitive* l : lines) EXPECT_EQ(l->pen.color, RGB(0, 0, 0));
        if (r.contour == 2) {
            EXPECT_EQ(lines[0]->points[1], (CPoint{10, 0}));
            EXPECT_EQ(lines[1]->points[0], (CPoint{10, 10}));
        }
    }
    // A hidden face draws nothing.
    auto hidden = Face(square, 0, 99, 1);
    hidden->SetHidden(1);
    CRecordDC dc;
    hidden->DrawMe(&dc, &att);
    EXPECT_TRUE(dc.Primitives().empty());
}

TEST(FrameFaces, DistanceFromADirectedLineAndFacesInFront) {
    EXPECT_NEAR(CSurface::DistancePointToLine(0, 1, 0, 0, 1, 0), -1.0, 1e-12);
    EXPECT_NEAR(CSurface::DistancePointToLine(0, -1, 0, 0, 1, 0), 1.0, 1e-12);
    EXPECT_EQ(CSurface::DistancePointToLine(5e-6, 0, 0, 0, 1, 0), 0.0);

    auto base = Face({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 0, 0, 1);
    base->CalcViewNormalVector();
    auto inner = [](double z) { return Face({{2, 2, z}, {8, 2, z}, {8, 8, z}, {2, 8, z}}, 0, 0, 1); };
    EXPECT_EQ(base->Intersect(inner(5).get()), 1);
    EXPECT_EQ(base->Intersect(inner(-5).get()), 0);
    EXPECT_EQ(base->Intersect(Face({{2, 2, 5}, {8, 2, 5}, {8, 8, 5}}, 0, 0, 1).get()), 0);
    EXPECT_EQ(base->Intersect(nullptr), 0);
    // Clockwise corners: the inside lies to the right of every edge.
    auto reversed = Face({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}, 0, 0, 1);
    EXPECT_EQ(reversed->Intersect(inner(5).get()), 1);
}

TEST(FrameFaces, ACopiedFrameHoldsEqualFacesInTheSameOrder) {
    CFrame frame(nullptr, nullptr);
    for (int k = 0; k < 4; ++k) {
        const double z = k == 2 ? 1.0 : k;  // two faces of one depth
        auto s = Face({{0, 0, z}, {1, 0, z}, {1, 1, z}, {0, 1, z}}, 0, 100 + k, 1);
        s->SetNo(k + 1);
        s->CalcZ();
        frame.AddSurface(std::move(s));
    }
    const CFrame copy(frame);
    ASSERT_EQ(copy.GetSurfaceList().size(), 4u);
    auto a = frame.GetSurfaceList().begin();
    for (auto b = copy.GetSurfaceList().begin(); b != copy.GetSurfaceList().end(); ++a, ++b) {
        EXPECT_NE(a->second.get(), b->second.get());
        EXPECT_EQ(a->first, b->first);
        EXPECT_EQ(a->second->GetNo(), b->second->GetNo());
        EXPECT_EQ(a->second->GetGrayTone(), b->second->GetGrayTone());
        EXPECT_EQ(a->second->GetPointCount(), b->second->GetPointCount());
    }
}

// A key section at a station of a straight line along global X: one concrete area element on a
// closed 2 x 1 m outline of four points (local x along global Y, local y along Z).
std::unique_ptr<CKeySection> LineSection(double station) {
    auto ks = std::make_unique<CKeySection>(station, 13, "box");
    auto area = std::make_unique<CAreaElem>();
    area->SetMatType(1);
    area->GetPolyLine()->SetClosed(1);
    const double origin[3] = {station, 0.0, 0.0};
    const double t[3][3] = {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}};
    const double pts[4][2] = {{-1.0, -0.5}, {1.0, -0.5}, {1.0, 0.5}, {-1.0, 0.5}};
    for (int i = 0; i < 4; ++i) {
        auto p = std::make_unique<CSectPoint>(static_cast<double>(i + 1), 1, pts[i][0], pts[i][1]);
        p->CalcGlobCoord(origin, t, 0.0, 0.0);
        area->GetPolyLine()->GetConvSectPointList()->push_back(std::move(p));
    }
    ks->AddAreaElem(std::move(area));
    return ks;
}

TEST(RefLineFaces, SidesRoundTheOutlineAndAFaceOverTheFirstSection) {
    CFrame frame(nullptr, nullptr);
    frame.MakeRotationMatrix(nullptr);
    CRefLine line(1, "Deck", 1);
    line.AddKeySection(LineSection(0.0));
    line.AddKeySection(LineSection(12.0));
    line.CalcSurfaces(&frame, nullptr);
    std::multiset<int> contours;
    for (const auto& [z, s] : frame.GetSurfaceList()) {
        contours.insert(s->GetContour());
        EXPECT_EQ(s->GetColor(), 0);  // concrete
        EXPECT_TRUE(std::set<int>({213, 99, 128, 184}).count(s->GetGrayTone())) << s->GetGrayTone();
    }
    EXPECT_EQ(contours, (std::multiset<int>{2, 2, 2, 2, 1}));
    std::multiset<int> sideGreys;
    for (const auto& [z, s] : frame.GetSurfaceList())
        if (s->GetContour() == 2) sideGreys.insert(s->GetGrayTone());
    EXPECT_EQ(sideGreys.count(213), 1u);  // top, +Z
    EXPECT_EQ(sideGreys.count(99), 1u);   // bottom, -Z

    // One key section, or the line numbered 0: no faces.
    frame.EmptySurfaceList();
    CRefLine single(2, "One", 1);
    single.AddKeySection(LineSection(0.0));
    single.CalcSurfaces(&frame, nullptr);
    CRefLine sections(0, "Sections", 1);
    sections.AddKeySection(LineSection(0.0));
    sections.AddKeySection(LineSection(12.0));
    sections.CalcSurfaces(&frame, nullptr);
    EXPECT_TRUE(frame.GetSurfaceList().empty());
}

}  // namespace
