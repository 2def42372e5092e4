// Area and line elements of a key section: outlines built from point references,
// area properties by boundary integration, stress point placement.
// Tolerances: straight outlines are exact (1e-12); arcs are chords (see each test).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "design/MatPar.h"
#include "geometry/AreaElem.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/SectPoint.h"
#include "model/Structure.h"

namespace {

constexpr double kPi = 3.14159265359;

struct Fixture {
    CStructure s{2};
    CKeySection ks{&s};
    Fixture() { ks.SetType(100); }
    void Pt(double no, double x, double y) { ks.AddSectPoint(std::make_unique<CSectPoint>(no, 1, x, y), 1); }
    void Arc(double r) { ks.AddSectPoint(std::make_unique<CSectPoint>(-1, 1, 0.0, r, 0.0), 1); }
    CLineElem* Strip(double a, double b, double t1, double t2)
    {
        auto* e = new CLineElem(1, 1, 1, 2, 1, &ks);
        e->AddSectPoint(1, a);
        e->AddSectPoint(1, b);
        e->SetThick1(t1);
        e->SetThick2(t2);
        ks.AddLineElem(std::unique_ptr<CLineElem>(e));
        return e;
    }
};

}  // namespace

TEST(AreaElem, SquareAndVoid)
{
    for (int shape : {1, -1}) {
        SCOPED_TRACE(shape);
        Fixture f;
        f.Pt(1, 0, 0), f.Pt(2, 1, 0), f.Pt(3, 1, 1), f.Pt(4, 0, 1);
        auto* e = new CAreaElem(1, 1, shape, 1, 1, &f.ks);
        for (double no : {1, 2, 3, 4})
            e->AddSectPoint(1, no);
        f.ks.AddAreaElem(std::unique_ptr<CAreaElem>(e));
        ASSERT_EQ(f.ks.CalcSectPointCoord(), 1);
        ASSERT_EQ(e->Update(), 1);
        const double sign = shape < 0 ? -1 : 1;
        EXPECT_NEAR(e->GetA(), sign, 1e-12);
        EXPECT_NEAR(e->GetCx(), 0.5, 1e-12);
        EXPECT_NEAR(e->GetCy(), 0.5, 1e-12);
        EXPECT_NEAR(e->GetIx(), sign / 12, 1e-12);
        EXPECT_NEAR(e->GetIy(), sign / 12, 1e-12);
        EXPECT_EQ(e->IsVoid(), shape < 0 ? 1 : 0);
        if (shape == 1) {  // faces are named for four-cornered elements
            EXPECT_EQ(e->GetFaceSectPointPtr(4, 2), f.ks.GetSectPointPtr(1, 1.0));
            EXPECT_EQ(e->GetFaceSectPointPtr(2, 1), f.ks.GetSectPointPtr(1, 2.0));
            EXPECT_EQ(e->GetFaceSectPointPtr(1, 3), nullptr);
        }
    }
}

TEST(AreaElem, CentreNearZeroIsExactlyZeroAndSlotsAreLimited)
{
    Fixture f;
    f.Pt(1, -0.5, -0.50005), f.Pt(2, 0.5, -0.50005), f.Pt(3, 0.5, 0.49995), f.Pt(4, -0.5, 0.49995);
    CAreaElem e(1, 1, 1, 1, 1, &f.ks);
    for (double no : {1, 2, 3, 4})
        e.AddSectPoint(1, no);
    f.ks.CalcSectPointCoord();
    ASSERT_EQ(e.Update(), 1);
    EXPECT_EQ(e.GetCy(), 0.0);
    EXPECT_EQ(e.GetCx(), 0.0);
    CAreaElem full;
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(full.AddSectPoint(1, i + 1.0), 1);
    EXPECT_EQ(full.AddSectPoint(1, 101.0), 0);
    EXPECT_EQ(full.GetPointCount(), 100);
    EXPECT_EQ(CAreaElem().CalcPoly(), 0);  // no key section
}

TEST(AreaElem, ArcOfThePolylineRunsEitherWay)
{
    // Half disc: 1 (-1,0) -> 2 (1,0) straight, arc from 2 back to 1 over the top.
    Fixture f;
    f.Pt(1, -1, 0), f.Pt(2, 1, 0), f.Arc(1.0), f.Pt(3, -1, 0);
    ASSERT_EQ(f.ks.CalcSectPointCoord(), 1);
    // Forwards 1, 2, 3: the arc lies between 2 and 3 in the polyline's direction.
    CAreaElem fwd(1, 1, 3, 1, 1, &f.ks);
    for (double no : {1, 2, 3})
        fwd.AddSectPoint(1, no);
    ASSERT_EQ(fwd.Update(), 1);
    const double half18 = 9 * std::sin(kPi / 18);  // half of the 36-gon of radius 1
    EXPECT_NEAR(fwd.GetA(), half18, 1e-9);
    // Backwards 3, 2, 1: the copy's radius is negated so the arc keeps its side,
    // and the outline runs clockwise.
    CAreaElem back(2, 1, 3, 1, 1, &f.ks);
    for (double no : {3, 2, 1})
        back.AddSectPoint(1, no);
    ASSERT_EQ(back.Update(), 1);
    EXPECT_NEAR(back.GetA(), -half18, 1e-9);
    int radius = 0;
    for (const auto& p : *back.GetPolyLine()->GetSectPointList())
        if (p->IsRadius()) {
            ++radius;
            EXPECT_DOUBLE_EQ(p->GetR(), -1.0);
        }
    EXPECT_EQ(radius, 1);
}

TEST(LineElem, StraightStripAndTrapezoid)
{
    Fixture f;
    f.Pt(1, 0, 0), f.Pt(2, 2, 0);
    CLineElem* e = f.Strip(1, 2, 0.2, 0.2);
    ASSERT_EQ(f.ks.CalcSectPointCoord(), 1);
    ASSERT_EQ(e->Update(), 1);
    const auto& out = *e->GetAreaPolyLine()->GetSectPointList();
    ASSERT_EQ(out.size(), 4u);
    const double expected[4][2] = {{2, 0.1}, {0, 0.1}, {0, -0.1}, {2, -0.1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(out[i]->GetX(), expected[i][0], 1e-12);
        EXPECT_NEAR(out[i]->GetY(), expected[i][1], 1e-12);
    }
    EXPECT_NEAR(e->GetA(), 0.4, 1e-12);
    EXPECT_NEAR(e->GetCx(), 1.0, 1e-12);
    EXPECT_EQ(e->GetCy(), 0.0);
    EXPECT_NEAR(e->GetIx(), 2 * 0.008 / 12, 1e-12);
    EXPECT_NEAR(e->GetIy(), 0.2 * 8 / 12, 1e-12);
    // Stress points evenly along the centre line.
    const auto& sp = *e->GetStressPointList();
    ASSERT_EQ(sp.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(sp[i]->GetXoverL(), i * 0.25);
        EXPECT_NEAR(sp[i]->GetX(), i * 0.5, 1e-12);
        EXPECT_EQ(sp[i]->GetNo(), static_cast<int>(i) + 1);
    }
    e->SetThick2(0.4);
    ASSERT_EQ(e->Update(), 1);
    EXPECT_NEAR(e->GetA(), 0.6, 1e-12);
}

TEST(LineElem, CurvedStripHasConcentricArcs)
{
    // Centre line: half circle of radius 1 from (0,0) to (2,0) below the chord.
    Fixture f;
    f.Pt(1, 0, 0), f.Arc(1.0), f.Pt(2, 2, 0);
    auto* e = new CLineElem(1, 1, 1, 2, 1, &f.ks);
    e->AddSectPoint(1, 1);
    e->AddSectPoint(1, 2);
    e->SetThick1(0.3);
    e->SetThick2(0.3);
    f.ks.AddLineElem(std::unique_ptr<CLineElem>(e));
    ASSERT_EQ(f.ks.CalcSectPointCoord(), 1);
    ASSERT_EQ(e->Update(), 1);
    const auto& conv = *e->GetAreaPolyLine()->GetConvSectPointList();
    ASSERT_EQ(conv.size(), 2u * 19);
    int outer = 0, inner = 0;
    for (const auto& p : conv) {
        const double r = std::hypot(p->GetX() - 1, p->GetY());
        outer += std::fabs(r - 1.15) < 1e-9;
        inner += std::fabs(r - 0.85) < 1e-9;
    }
    EXPECT_EQ(outer, 19);
    EXPECT_EQ(inner, 19);
    // Half annulus by 18 chords on each side.
    EXPECT_NEAR(e->GetA(), 9 * std::sin(kPi / 18) * (1.15 * 1.15 - 0.85 * 0.85), 1e-9);
    // Stress points on the centre arc: the middle one at the bottom of the circle.
    const auto& sp = *e->GetStressPointList();
    EXPECT_NEAR(sp[2]->GetX(), 1.0, 1e-9);
    EXPECT_NEAR(sp[2]->GetY(), -1.0, 1e-9);
    // The quarter points lie on the centre line too (within 1e-6 of radius 1).
    EXPECT_NEAR(std::hypot(sp[1]->GetX() - 1, sp[1]->GetY()), 1.0, 1e-6);
    EXPECT_NEAR(sp[0]->GetX(), 0.0, 1e-9);
    EXPECT_NEAR(sp[4]->GetX(), 2.0, 1e-9);
}

TEST(LineElem, RefusesWhatItCannotBuild)
{
    Fixture f;
    f.Pt(1, 0, 0), f.Pt(2, 1, 0), f.Pt(3, 2, 0);
    f.ks.CalcSectPointCoord();
    CLineElem three(1, 1, 1, 2, 1, &f.ks);  // middle point is not a radius point
    for (double no : {1, 2, 3})
        three.AddSectPoint(1, no);
    EXPECT_EQ(three.Update(), 0);
    CLineElem one(2, 1, 1, 2, 1, &f.ks);
    one.AddSectPoint(1, 1);
    EXPECT_EQ(one.Update(), 0);
    CKeySection lonely;  // no model
    CLineElem orphan(3, 1, 1, 2, 1, &lonely);
    EXPECT_EQ(orphan.Update(), 0);
    CLineElem full;
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(full.AddSectPoint(1, i + 1.0), 1);
    EXPECT_EQ(full.AddSectPoint(1, 7.0), 0);
    EXPECT_EQ(CLineElem().GetStressPointList()->size(), 5u);
    CLineElem v;
    v.SetShape(-1);
    EXPECT_EQ(v.IsVoid(), 1);
    v.SetShape(0);
    EXPECT_EQ(v.IsVoid(), 0);
}

TEST(LineElem, CopyOwnsItsOwnStressPoints)
{
    Fixture f;
    f.Pt(1, 0, 0), f.Pt(2, 2, 0);
    CLineElem* e = f.Strip(1, 2, 0.2, 0.2);
    f.ks.CalcSectPointCoord();
    e->Update();
    const double n[6] = {1, 2, 3, 4, 5, 6};
    e->GetStressPointList()->front()->SetStressVectors(n, n);
    CLineElem copy(*e);
    f.ks.DeleteLineElem(1);
    double out[6], t[6];
    copy.GetStressPointList()->front()->GetStressVectors(out, t);
    EXPECT_DOUBLE_EQ(out[5], 6.0);
    EXPECT_NEAR(copy.GetA(), 0.4, 1e-12);
}
