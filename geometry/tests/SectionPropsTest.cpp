// Section properties of key sections against closed forms.
//
// Tolerances: parametric types are closed forms of their own (1e-12 relative); sections
// integrated from their points by Simpson's rule are exact for polygons (1e-9
// absolute on m-sized sections); arcs are replaced by chords, so a circle from points
// is compared with the inscribed polygon exactly and with pi r^2 within 0.2 %.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "design/MatPar.h"
#include "design/TorsionArea.h"
#include "geometry/AreaElem.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/PolyLine.h"
#include "geometry/SectPoint.h"
#include "model/Structure.h"

namespace {

constexpr double kPi = 3.14159265359;
using Pts = std::vector<std::array<double, 2>>;

// Appends a contour of ordinary points to polyline `pl`, numbered from `first`.
double AddContour(CKeySection& ks, int pl, const Pts& pts, double first = 1)
{
    double no = first;
    for (const auto& p : pts)
        ks.AddSectPoint(std::make_unique<CSectPoint>(0, pl, no++, p[0], p[1]), 1);
    return no;
}

void AddArc(CKeySection& ks, int pl, double r) { ks.AddSectPoint(std::make_unique<CSectPoint>(-1, pl, 0.0, r, 0.0), 1); }

std::unique_ptr<CKeySection> Parametric(int type, std::vector<double> params)
{
    auto ks = std::make_unique<CKeySection>(0.0, type, "p");
    for (size_t i = 0; i < params.size(); ++i)
        ks->SetSpecParam(static_cast<int>(i), params[i]);
    return ks;
}

struct Expected {
    double A, IL, IN, IT, h0;
};

void ExpectProps(const CKeySection& ks, const Expected& e, double tol)
{
    EXPECT_NEAR(ks.GetSectionArea(), e.A, tol * std::fabs(e.A) + 1e-15);
    EXPECT_NEAR(ks.GetMomInertL(), e.IL, tol * std::fabs(e.IL) + 1e-15);
    EXPECT_NEAR(ks.GetMomInertN(), e.IN, tol * std::fabs(e.IN) + 1e-15);
    EXPECT_NEAR(ks.GetMomInertM(), e.IT, tol * std::fabs(e.IT) + 1e-15);
    EXPECT_NEAR(ks.GetEffectivThicness(), e.h0, tol * std::fabs(e.h0) + 1e-15);
}

}  // namespace

TEST(SectionProps, ParametricTypesMatchClosedForms)
{
    struct Row {
        const char* name;
        int type;
        std::vector<double> params;
        Expected e;
    };
    // Hollow box 1.2 x 0.8 m, walls 0.1 (vertical) and 0.15 (horizontal).
    const double B = 1.2, H = 0.8, tw = 0.1, tf = 0.15;
    const double bi = B - 2 * tw, hi = H - 2 * tf;
    const double boxIT = 2 * std::pow((B - tw) * (H - tf), 2) / ((B - tw) / tf + (H - tf) / tw);
    // T: flange 1.0 x 0.2, total height 0.8, web 0.3 (hand: web 0.6 x 0.3 below the flange).
    const double Aw = 0.6 * 0.3, Af = 1.0 * 0.2, yw = 0.3, yf = 0.7;
    const double yc = (Aw * yw + Af * yf) / (Aw + Af);
    const double tIL = 0.3 * std::pow(0.6, 3) / 12 + Aw * std::pow(yw - yc, 2) + 1.0 * std::pow(0.2, 3) / 12 +
                       Af * std::pow(yf - yc, 2);
    const Row rows[] = {
        {"rectangle 0.3 x 0.5", 3, {0.3, 0.5}, {0.15, 0.003125, 0.001125, 0.002916, 0.1875}},
        {"circle d = 1", 2, {1.0, 0.0}, {kPi / 4, kPi / 64, kPi / 64, kPi / 32, 0.5}},
        {"ring 1.0 / 0.6", 2, {1.0, 0.6}, {kPi / 4 * (1 - 0.36), kPi / 64 * (1 - 0.1296), kPi / 64 * (1 - 0.1296),
                                           kPi / 32 * (1 - 0.1296), 2 * kPi / 4 * 0.64 / (kPi + kPi / 2 * 0.6)}},
        {"hollow box", 4, {B, H, tw, tf},
         {B * H - bi * hi, (B * H * H * H - bi * hi * hi * hi) / 12, (H * B * B * B - hi * bi * bi * bi) / 12, boxIT,
          2 * (B * H - bi * hi) / (2 * (B + H) + bi + hi)}},
        {"T section", 5, {1.0, 0.8, 0.3, 0.2},
         {0.38, tIL, (Aw * 0.09 + Af * 1.0) / 12, 0.027 * 0.33 * 0.8 + 0.008 * 0.33, 2 * 0.38 / 3.6}},
        {"massive circle r = 500 mm, wall 100", 12, {500, 100},
         {kPi * (0.25 - 0.16), kPi / 4 * (0.0625 - 0.0256), kPi / 4 * (0.0625 - 0.0256), kPi / 2 * (0.0625 - 0.0256),
          2 * kPi * 0.09 / (kPi + kPi * 0.4)}},
        {"general stiffness", 1, {0.5, 0.1, 0.2, 0.3}, {0.5, 0.1, 0.3, 0.2, -1.0}},
        {"translation spring", 20, {1e5, 2e5, 3e5}, {0.0, 1e5, 3e5, 2e5, -1.0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto ks = Parametric(r.type, r.params);
        ASSERT_EQ(ks->UpdateKeySection(0), 1) << ks->GetLastMessage();
        ExpectProps(*ks, r.e, 1e-9);
    }
}

TEST(SectionProps, TSectionFormulaIsTheParallelAxisTheorem)
{
    // The closed form (H/2)^2 Aw Af / A is the parallel-axis term: compare with the
    // same T drawn point by point.
    auto ks = Parametric(5, {1.0, 0.8, 0.3, 0.2});
    ASSERT_EQ(ks->UpdateKeySection(0), 1);
    CKeySection drawn(0.0, 13, "T");
    AddContour(drawn, 1, {{-0.15, 0}, {0.15, 0}, {0.15, 0.6}, {0.5, 0.6}, {0.5, 0.8}, {-0.5, 0.8}, {-0.5, 0.6},
                          {-0.15, 0.6}, {-0.15, 0}});
    ASSERT_EQ(drawn.UpdateKeySection(0), 1);
    EXPECT_NEAR(drawn.GetSectionArea(), ks->GetSectionArea(), 1e-12);
    EXPECT_NEAR(drawn.GetMomInertL(), ks->GetMomInertL(), 1e-12);
    EXPECT_NEAR(drawn.GetMomInertN(), ks->GetMomInertN(), 1e-12);
    EXPECT_NEAR(drawn.GetCoGY(), (0.18 * 0.3 + 0.2 * 0.7) / 0.38, 1e-12);
}

TEST(SectionProps, MassiveRectangleSolidAndBox)
{
    // Solid 1000 x 500 mm: area, second moments from the points, solid torsion constant.
    auto solid = Parametric(11, {1000, 500});
    ASSERT_EQ(solid->UpdateKeySection(0), 1);
    ExpectProps(*solid, {0.5, 1.0 * 0.125 / 12, 0.5 / 12, 0.125 * 1.0 * (0.33 - 0.19 * 0.5), 2 * 0.5 / 3.0}, 1e-9);
    EXPECT_NEAR(solid->GetCoGX(), 0.0, 1e-12);
    EXPECT_NEAR(solid->GetCoGY(), 0.0, 1e-12);

    // Box with 100 mm walls: Bredt with bm = 0.9, hm = 0.4; u = outer + half the void.
    auto box = Parametric(11, {1000, 500, 100, 100, 100, 100});
    ASSERT_EQ(box->UpdateKeySection(0), 1);
    const double A = 0.5 - 0.8 * 0.3;
    const double bredt = 4 * std::pow(0.9 * 0.4, 2) / (2 * 0.4 / 0.1 + 2 * 0.9 / 0.1);
    ExpectProps(*box, {A, (0.125 - 0.8 * 0.027) / 12, (0.5 - 0.3 * 0.512) / 12, bredt, 2 * A / (3.0 + 0.5 * 2.2)},
                1e-9);
    EXPECT_EQ(box->GetSectPointList()->size(), 19u);
}

TEST(SectionProps, IProfileFromPoints)
{
    // I 300 high, flanges 300 x 20, web 10 (m units below), drawn counter-clockwise.
    CKeySection ks(0.0, 13, "I");
    AddContour(ks, 1, {{-0.15, -0.15}, {0.15, -0.15}, {0.15, -0.13}, {0.005, -0.13}, {0.005, 0.13}, {0.15, 0.13},
                       {0.15, 0.15}, {-0.15, 0.15}, {-0.15, 0.13}, {-0.005, 0.13}, {-0.005, -0.13}, {-0.15, -0.13},
                       {-0.15, -0.15}});
    ASSERT_EQ(ks.UpdateKeySection(0), 1);
    const double IL = (0.3 * std::pow(0.3, 3) - 0.29 * std::pow(0.26, 3)) / 12;
    const double IN = 2 * 0.02 * std::pow(0.3, 3) / 12 + 0.26 * std::pow(0.01, 3) / 12;
    EXPECT_NEAR(ks.GetSectionArea(), 0.0146, 1e-12);
    EXPECT_NEAR(ks.GetMomInertL(), IL, 1e-13);
    EXPECT_NEAR(ks.GetMomInertN(), IN, 1e-13);
    // A general section without torsion areas: its St. Venant constant, near Roark's I-section
    // (flanges with their free ends, the web between them, two junctions), not IL + IN (200 times
    // as stiff).
    const double k1 = 0.3 * std::pow(0.02, 3) * (1.0 / 3 - 0.21 * 0.02 / 0.3 * (1 - std::pow(0.02 / 0.3, 4) / 12));
    const double k2 = 0.26 * std::pow(0.01, 3) / 3, d = (0.02 * 0.02 + 0.01 * 0.01 / 4) / 0.02;
    EXPECT_NEAR(ks.GetMomInertM() / (2 * k1 + k2 + 2 * (0.15 * 0.01 / 0.02) * std::pow(d, 4)), 1.0, 0.01);
    EXPECT_NEAR(ks.GetCoGX(), 0.0, 1e-12);
    EXPECT_NEAR(ks.GetCoGY(), 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(ks.GetProductOfInertia(), 0.0);
}

TEST(SectionProps, PolygonWithVoidInItsOwnPolyline)
{
    // Outer 2 x 2 square from (0,0), void 1 x 1 at (0.5..1.5, 0.25..1.25) drawn
    // clockwise in polyline 2. Hand: A = 3, centroid y = (4*1 - 1*0.75)/3.
    CKeySection ks(0.0, 13, "void");
    AddContour(ks, 1, {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}});
    AddContour(ks, 2, {{0.5, 0.25}, {0.5, 1.25}, {1.5, 1.25}, {1.5, 0.25}, {0.5, 0.25}});
    ASSERT_EQ(ks.UpdateKeySection(0), 1);
    const double yc = (4 * 1.0 - 1 * 0.75) / 3;
    const double IL = 2 * 8.0 / 12 + 4 * std::pow(1 - yc, 2) - (1.0 / 12 + 1 * std::pow(0.75 - yc, 2));
    const double IN = 2 * 8.0 / 12 - 1.0 / 12;
    EXPECT_NEAR(ks.GetSectionArea(), 3.0, 1e-12);
    EXPECT_NEAR(ks.GetCoGX(), 1.0, 1e-12);
    EXPECT_NEAR(ks.GetCoGY(), yc, 1e-12);
    EXPECT_NEAR(ks.GetMomInertL(), IL, 1e-12);
    EXPECT_NEAR(ks.GetMomInertN(), IN, 1e-12);
    // u = outer perimeter + half the void's perimeter.
    EXPECT_NEAR(ks.GetEffectivThicness(), 2 * 3.0 / (8.0 + 0.5 * 4.0), 1e-12);
}

TEST(SectionProps, OpenContourIsClosedByItsPolyline)
{
    // A closed polyline that does not repeat its first point still bounds its area.
    CKeySection ks(0.0, 13, "open");
    AddContour(ks, 1, {{0, 0}, {2, 0}, {2, 1}, {0, 1}});
    ASSERT_EQ(ks.UpdateKeySection(0), 1);
    EXPECT_NEAR(ks.GetSectionArea(), 2.0, 1e-12);
    EXPECT_NEAR(ks.GetCoGY(), 0.5, 1e-12);
    EXPECT_NEAR(ks.GetEffectivThicness(), 2 * 2.0 / 6.0, 1e-12);
}

TEST(SectionProps, ArcsBecomeChords)
{
    // Circle of radius 1 from four arcs: 4 x 18 chords, the inscribed 72-gon.
    CKeySection ks(0.0, 13, "circle");
    AddContour(ks, 1, {{-1, 0}}, 1);
    AddArc(ks, 1, 1.0);
    AddContour(ks, 1, {{0, -1}}, 2);
    AddArc(ks, 1, 1.0);
    AddContour(ks, 1, {{1, 0}}, 3);
    AddArc(ks, 1, 1.0);
    AddContour(ks, 1, {{0, 1}}, 4);
    AddArc(ks, 1, 1.0);
    AddContour(ks, 1, {{-1, 0}}, 5);
    ASSERT_EQ(ks.UpdateKeySection(0), 1) << ks.GetLastMessage();
    EXPECT_EQ(ks.GetConvSectPointList()->size(), 5u + 4 * 17);
    const double polygon = 36 * std::sin(2 * kPi / 72);
    EXPECT_NEAR(ks.GetSectionArea(), polygon, 1e-9);
    EXPECT_NEAR(ks.GetSectionArea(), kPi, 0.002 * kPi);
    // Second moment of the regular n-gon (circumradius 1) about a diameter.
    const double i72 = 72.0 / 24 * std::sin(2 * kPi / 72) * (2 + std::cos(2 * kPi / 72));
    EXPECT_NEAR(ks.GetMomInertL(), i72, 1e-9);
    EXPECT_NEAR(ks.GetMomInertN(), i72, 1e-9);
    EXPECT_NEAR(ks.GetCoGX(), 0.0, 1e-12);
    EXPECT_NEAR(ks.GetCoGY(), 0.0, 1e-12);
    EXPECT_TRUE(ks.GetLastMessage().empty());
}

TEST(SectionProps, ImpossibleArcFallsBackToStraightEdgeWithWarning)
{
    struct Row {
        const char* name;
        double r;
    };
    // Chord 2 m: a radius of 0.5 cannot span it; a radius of 0 has no arc.
    for (const Row& row : {Row{"radius shorter than half the chord", 0.5}, Row{"radius 0", 0.0}}) {
        SCOPED_TRACE(row.name);
        CKeySection ks(0.0, 13, "bad arc");
        AddContour(ks, 1, {{0, 0}}, 1);
        AddArc(ks, 1, row.r);
        AddContour(ks, 1, {{2, 0}, {2, 1}, {0, 1}, {0, 0}}, 2);
        ASSERT_EQ(ks.UpdateKeySection(0), 1);
        EXPECT_NEAR(ks.GetSectionArea(), 2.0, 1e-12);
        EXPECT_TRUE(std::isfinite(ks.GetMomInertL()));
        EXPECT_TRUE(std::isfinite(ks.GetEffectivThicness()));
        EXPECT_NE(ks.GetLastMessage().find("taken straight"), std::string::npos) << ks.GetLastMessage();
        for (const auto& p : *ks.GetConvSectPointList())
            EXPECT_TRUE(std::isfinite(p->GetX()) && std::isfinite(p->GetY()));
    }
}

TEST(SectionProps, PanelSectionFromPointsHasPositiveThickness)
{
    CKeySection ks(0.0, 14, "panel");
    AddContour(ks, 1, {{0, 0}, {1, 0}, {1, 0.5}, {0, 0.5}, {0, 0}});
    ks.MakeConvSectPointList();
    ASSERT_EQ(ks.CalcSectionProp(0), 1);
    EXPECT_NEAR(ks.GetSectionArea(), 0.5, 1e-12);
    EXPECT_NEAR(ks.GetEffectivThicness(), 2 * 0.5 / 3.0, 1e-12);
}

TEST(SectionProps, TorsionAreaGivesTheTorsionConstant)
{
    auto ks = Parametric(11, {1000, 500});
    auto ta = std::make_unique<CTorsionArea>(1, ks.get());
    ta->SetIt(0.0123);
    ks->AddTorsionArea(std::move(ta));
    ASSERT_EQ(ks->UpdateKeySection(1), 1);
    EXPECT_DOUBLE_EQ(ks->GetMomInertM(), 0.0123);
}

TEST(SectionProps, UpdateModesControlWhatIsComputed)
{
    auto ks = Parametric(11, {1000, 500});
    ASSERT_EQ(ks->UpdateKeySection(0), 1);
    const double it = ks->GetMomInertM();
    // Mode 3 regenerates the points and stops: the properties keep their values.
    ks->SetSpecParam(0, 2000);
    ASSERT_EQ(ks->UpdateKeySection(3), 1);
    EXPECT_NEAR(ks->GetSectionArea(), 0.5, 1e-12);
    EXPECT_EQ(ks->GetSectPointList()->size(), 5u);
    EXPECT_NEAR(ks->GetSectPointList()->at(1)->GetDeltaX(0), 1.0, 1e-12);
    // Mode 2 computes everything but the torsion constant (left 0 after the dispatch).
    ASSERT_EQ(ks->UpdateKeySection(2), 1);
    EXPECT_NEAR(ks->GetSectionArea(), 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(ks->GetMomInertM(), 0.0);
    // Mode 4: area and centre only.
    ASSERT_EQ(ks->UpdateKeySection(4), 1);
    EXPECT_DOUBLE_EQ(ks->GetMomInertL(), 0.0);
    EXPECT_NEAR(ks->GetSectionArea(), 1.0, 1e-12);
    (void)it;
}

TEST(SectionProps, TypesWithoutPropertiesFail)
{
    for (int type : {0, 22, 1500, 7}) {
        SCOPED_TRACE(type);
        auto ks = Parametric(type, {1, 1});
        EXPECT_EQ(ks->CalcSectionProp(0), 0);
        EXPECT_DOUBLE_EQ(ks->GetMomInertL(), 0.0);
    }
    auto none = Parametric(2600, {});
    EXPECT_EQ(none->CalcSectionProp(0), 1);
}

TEST(SectionProps, ElasticCentreOfAreaAndLineElements)
{
    // Two 1 x 1 area elements side by side, concrete E = 30000 on the left and steel
    // E = 210000 on the right: the elastic centre lies at x = (0.5*30 + 1.5*210)/240.
    CStructure s(2);
    auto c = std::make_unique<CConcrMatPar>(1, "C");
    c->SetYoungsModulus(30000);
    s.AddConcrMatPar(std::move(c), 0);
    auto st = std::make_unique<CSteelMatPar>(1, "S");
    st->SetYoungsModulus(210000);
    s.AddSteelMatPar(std::move(st), 0);

    CKeySection ks(&s);
    ks.SetType(100);
    AddContour(ks, 1, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 0}, {2, 1}});
    auto left = std::make_unique<CAreaElem>(1, 1, 1, 1, 1, &ks);
    for (double no : {1, 2, 3, 4})
        left->AddSectPoint(1, no);
    auto right = std::make_unique<CAreaElem>(2, 1, 1, 2, 1, &ks);
    for (double no : {2, 5, 6, 3})
        right->AddSectPoint(1, no);
    ks.AddAreaElem(std::move(left));
    ks.AddAreaElem(std::move(right));
    ASSERT_EQ(ks.UpdateKeySection(2), 1) << ks.GetLastMessage();
    EXPECT_NEAR(ks.GetSectionArea(), 2.0, 1e-12);
    EXPECT_NEAR(ks.GetCoGX(), (0.5 * 30000 + 1.5 * 210000) / 240000.0, 1e-12);
    EXPECT_NEAR(ks.GetCoGY(), 0.5, 1e-12);
    // Second moments about the elastic centre, not weighted by E.
    const double xc = ks.GetCoGX();
    EXPECT_NEAR(ks.GetMomInertN(), 2.0 / 12 + std::pow(0.5 - xc, 2) + std::pow(1.5 - xc, 2), 1e-12);
    EXPECT_NEAR(ks.GetMomInertL(), 2.0 / 12, 1e-12);
}

TEST(SectionProps, BredtTorsionOfAClosedBoxOfLineElements)
{
    // Box 2.0 x 1.0 (centre lines), webs 0.02 thick, flanges 0.04, placed away from
    // the origin so the enclosed area does not depend on where the origin lies.
    CStructure s(2);
    auto st = std::make_unique<CSteelMatPar>(1, "S");
    st->SetYoungsModulus(210000);
    s.AddSteelMatPar(std::move(st), 0);
    CKeySection ks(&s);
    ks.SetType(100);
    AddContour(ks, 1, {{5, 3}, {7, 3}, {7, 4}, {5, 4}});
    struct Plate {
        double a, b, t;
    };
    const Plate plates[] = {{1, 2, 0.04}, {2, 3, 0.02}, {3, 4, 0.04}, {4, 1, 0.02}};
    int no = 1;
    for (const Plate& p : plates) {
        auto e = std::make_unique<CLineElem>(no++, 1, 1, 2, 1, &ks);
        e->AddSectPoint(1, p.a);
        e->AddSectPoint(1, p.b);
        e->SetThick1(p.t);
        e->SetThick2(p.t);
        e->SetIsClosed(1);
        ks.AddLineElem(std::move(e));
    }
    ASSERT_EQ(ks.UpdateKeySection(2), 1) << ks.GetLastMessage();
    const double sum = 2 * 2.0 / 0.04 + 2 * 1.0 / 0.02;
    EXPECT_NEAR(ks.GetMomInertM(), 4 * 4.0 / sum, 1e-12);
    // Area of the four strips (their corners overlap as drawn): 2 (2 x 0.04) + 2 (1 x 0.02).
    EXPECT_NEAR(ks.GetSectionArea(), 2 * 2 * 0.04 + 2 * 1 * 0.02, 1e-12);
    EXPECT_NEAR(ks.GetCoGX(), 6.0, 1e-12);
    EXPECT_NEAR(ks.GetCoGY(), 3.5, 1e-12);
}

TEST(SectionProps, OpenPlatesAddThinWalledTorsion)
{
    // No Young's modulus for the steel set: the centroid of area stands in for the
    // elastic centre, and the section says so.
    CStructure s(2);
    s.AddSteelMatPar(std::make_unique<CSteelMatPar>(1, "S"), 0);
    CKeySection ks(&s);
    ks.SetType(100);
    AddContour(ks, 1, {{0, 0}, {0.5, 0}});
    auto e = std::make_unique<CLineElem>(1, 1, 1, 2, 1, &ks);
    e->AddSectPoint(1, 1);
    e->AddSectPoint(1, 2);
    e->SetThick1(0.02);
    e->SetThick2(0.02);
    ks.AddLineElem(std::move(e));
    ASSERT_EQ(ks.UpdateKeySection(2), 1);
    EXPECT_NEAR(ks.GetMomInertM(), std::pow(0.02, 3) * 0.5 / 3, 1e-15);
    EXPECT_NEAR(ks.GetSectionArea(), 0.01, 1e-12);
    EXPECT_NEAR(ks.GetMomInertN(), 0.02 * std::pow(0.5, 3) / 12, 1e-14);
    EXPECT_NEAR(ks.GetCoGX(), 0.25, 1e-12);
    EXPECT_NE(ks.GetLastMessage().find("no Young's modulus"), std::string::npos);
}

TEST(SectionProps, DistanceFromReferenceLineToCentreOfGravity)
{
    CKeySection ks(0.0, 13, "c");
    AddContour(ks, 1, {{0, 0}, {2, 0}, {2, 1}, {0, 1}, {0, 0}});
    ASSERT_EQ(ks.UpdateKeySection(0), 1);
    ks.SetDeltaX(0.1);
    ks.SetDeltaY(-0.2);
    ks.SetConnectSectPointNo(3);
    struct Row {
        int type;
        int ok;
        double d0, d1;
    };
    const Row rows[] = {{0, 1, 1.1, 0.3}, {1, 1, 0, 0}, {2, 1, 0.1, -0.2}, {3, 1, -1, -0.5}, {4, 1, -0.9, -0.7},
                        {5, 0, 0, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        ks.SetConnectType(r.type);
        double d[2] = {0, 0};
        ASSERT_EQ(ks.CalcDistRefLineToCoG(d), r.ok);
        if (r.ok) {
            EXPECT_NEAR(d[0], r.d0, 1e-12);
            EXPECT_NEAR(d[1], r.d1, 1e-12);
        }
    }
    ks.SetConnectType(3);
    ks.SetConnectSectPointNo(99);
    double d[2];
    EXPECT_EQ(ks.CalcDistRefLineToCoG(d), 0);
}
