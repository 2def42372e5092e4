// The thin-walled steel analysis: its kernels against hand-worked matrices and closed forms, and
// general sections (type 14) built from command text as a user builds them, against thin-walled
// theory (shear flow V·Q/(I·t), Bredt's cell, t³L/3, the I and channel warping constants).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "design/SteelBeam.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/StressPoint.h"
#include "model/Structure.h"
#include "tests/support/CommandFixture.h"

namespace {

void ExpectRel(double actual, double expected, double rel) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * rel) << "expected " << expected;
}

void Direction(double lx, double ly, double T[4][4]) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) T[i][j] = 0.0;
    T[1][1] = 1.0;
    T[2][2] = lx;
    T[2][3] = ly;
    T[3][2] = -ly;
    T[3][3] = lx;
}

}  // namespace

// a 0.05, b 0.1, t 0.01, E 2e8, ν 0: C = E t / 12 = 166666.67; every term is a multiple of C.
TEST(SteelPanel, StiffnessTermsAlongTheWall) {
    double T[4][4], K[13][13];
    Direction(1, 0, T);
    CSteelBeam::MakePanelStiffMatrix(0.05, 0.1, 0.01, 2e8, 0.0, T, K);
    const struct {
        int i, j;
        double v;
    } rows[] = {{1, 1, 1.5e6},  {4, 4, 1.5e6},    {2, 2, 1e6},      {11, 11, 1e6}, {1, 4, -1.25e6},
                {1, 7, 500000}, {1, 10, -750000}, {2, 5, -500000},  {2, 8, 0},     {1, 2, 250000},
                {1, 8, 250000}, {1, 5, -250000},  {1, 11, -250000}, {3, 3, 0},     {9, 12, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.i) + "," + std::to_string(r.j));
        EXPECT_NEAR(K[r.i][r.j], r.v, 1e-6 * 1.5e6);
        EXPECT_NEAR(K[r.j][r.i], r.v, 1e-6 * 1.5e6);
    }
}

TEST(SteelPanel, WallAlongYTurnsTheWallTermsToY) {
    double T[4][4], K[13][13];
    Direction(0, 1, T);
    CSteelBeam::MakePanelStiffMatrix(0.05, 0.1, 0.01, 2e8, 0.0, T, K);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(K[2][i], 0.0) << i;  // global x of node 1 has no stiffness
        EXPECT_EQ(K[8][i], 0.0) << i;
    }
    EXPECT_NEAR(K[3][3], 1e6, 1e-3);
    EXPECT_NEAR(K[3][9], 0.0, 1e-3);
    EXPECT_NEAR(K[3][6], -500000, 1e-3);
    EXPECT_NEAR(K[1][3], 250000, 1e-3);
    EXPECT_NEAR(K[1][1], 1.5e6, 1e-3);
}

TEST(SteelPanel, StressMatrixAtTheCentre) {
    double T[4][4], S[4][13];
    Direction(1, 0, T);
    CSteelBeam::MakePanelStressMatrix(0.025, 0.05, 2e8, 0.0, T, S);
    EXPECT_NEAR(S[1][1], -2e9, 1);
    EXPECT_NEAR(S[1][4], 2e9, 1);
    EXPECT_NEAR(S[3][1], -5e8, 1);
    EXPECT_NEAR(S[3][2], -1e9, 1);
    EXPECT_NEAR(S[3][7], 5e8, 1);
    EXPECT_NEAR(S[3][5], 1e9, 1);
    EXPECT_EQ(S[1][2], 0.0);  // ν = 0: no transverse part in the longitudinal stress
}

TEST(SteelPanel, BandSolverLeavesTheNegatedSolution) {
    // [[4, 1, 0], [1, 3, 1], [0, 1, 2]] in band width 2.
    std::vector<double> band = {4, 1, 3, 1, 2, 0};
    std::vector<double> rhs = {1, 2, 3, 0, 0, 0, 4, 0, 2};
    ASSERT_EQ(CSteelBeam::BglPanel(3, 2, band, rhs), 1);
    const double expected[3] = {-0.222222, -0.111111, -1.444444};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(rhs[i], expected[i], 1e-6);
    EXPECT_NEAR(rhs[3], 0.0, 1e-12);
    // Dense check of the third right-hand side: K x = (4, 0, 2).
    const double x[3] = {-rhs[6], -rhs[7], -rhs[8]};
    EXPECT_NEAR(4 * x[0] + x[1], 4, 1e-12);
    EXPECT_NEAR(x[0] + 3 * x[1] + x[2], 0, 1e-12);
    EXPECT_NEAR(x[1] + 2 * x[2], 2, 1e-12);
}

TEST(SteelPanel, InpolReproducesALineInsideAndOutside) {
    const double s[5] = {0.1, 0.3, 0.5, 0.7, 0.9};
    double v[5];
    for (int i = 0; i < 5; ++i) v[i] = 2 * s[i] + 1;
    EXPECT_NEAR(CSteelBeam::Inpol(5, 0.0, s, v), 1.0, 1e-12);
    EXPECT_NEAR(CSteelBeam::Inpol(5, 1.2, s, v), 3.4, 1e-12);
}

TEST(SteelPanel, ArcPointsOnBothSidesAndNoArcBelowHalfTheChord) {
    double x[5], y[5], c[2];
    ASSERT_EQ(CSteelBeam::MakeBow(4, 0, 0, 1.0, 1, 0, x, y, c), 1);
    EXPECT_NEAR(c[0], 0.5, 1e-6);
    EXPECT_NEAR(c[1], 0.866025, 1e-6);
    const double ex[5] = {0, 0.241181, 0.5, 0.758819, 1}, ey[5] = {0, -0.099900, -0.133975, -0.099900, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(x[i], ex[i], 1e-6) << i;
        EXPECT_NEAR(y[i], ey[i], 1e-6) << i;
    }
    ASSERT_EQ(CSteelBeam::MakeBow(4, 0, 0, -1.0, 1, 0, x, y), 1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(x[i], ex[i], 1e-6) << i;
        EXPECT_NEAR(y[i], -ey[i], 1e-6) << i;
    }
    // Radius 0.5 = half the chord: a half circle through (0.5, -0.5).
    ASSERT_EQ(CSteelBeam::MakeBow(2, 0, 0, 0.5, 1, 0, x, y), 1);
    EXPECT_NEAR(x[1], 0.5, 1e-9);
    EXPECT_NEAR(y[1], -0.5, 1e-9);
    x[0] = 7;
    EXPECT_EQ(CSteelBeam::MakeBow(4, 0, 0, 0.4, 1, 0, x, y), 0);
    EXPECT_EQ(x[0], 7);
}

namespace {

class SteelBeamTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        m_model->SetConcrCode(101);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
        ASSERT_EQ(Run("REFLINE, 0, 1, \"Sections\"\r\n"), 0) << m_messages;
    }
    struct Pt {
        double no, x, y;  // mm
    };
    struct Wall {
        int no;
        double p1, p2, t;  // point numbers, thickness in m
    };
    // A type-14 section at `station` from points and walls, updated as a command file ends.
    CKeySection* Make(double station, const std::vector<Pt>& pts, const std::vector<Wall>& walls,
                      const std::string& extra = "") {
        std::string text = "XSECT, 0, " + std::to_string(station) + ", 14, STEEL, 1, 1, 1\r\n";
        char line[200];
        for (const Pt& p : pts) {
            std::snprintf(line, sizeof line, "PT, 0, %g, %g, 0, %g, %g\r\n", station, p.no, p.x, p.y);
            text += line;
        }
        text += extra;
        for (const Wall& w : walls) {
            std::snprintf(line, sizeof line, "LELEM, 0, %g, %d, 0, 1, 0, 2, 1, 1, %g, 1, %g, %g\r\n", station, w.no,
                          w.p1, w.p2, w.t);
            text += line;
        }
        EXPECT_EQ(Run(text), 0) << m_messages;
        m_model->ReCalcAllKeySections(0);
        return m_model->GetKeySectionPtr(0, station);
    }
    // Centre-line I: h 600, b 300, flanges 20 split at the web, web 12.
    CKeySection* MakeI(double station = 10) {
        return Make(station,
                    {{1, -150, 300}, {2, 0, 300}, {3, 150, 300}, {4, -150, -300}, {5, 0, -300}, {6, 150, -300}},
                    {{1, 1, 2, 0.02}, {2, 2, 3, 0.02}, {3, 2, 5, 0.012}, {4, 4, 5, 0.02}, {5, 5, 6, 0.02}});
    }
    // Box 600 wide, 300 high on its centre line: flanges 16, webs 12.
    CKeySection* MakeBox(double station, double gap = 0.0) {
        return Make(station, {{1, -300, 150}, {2, 300, 150}, {3, 300, -150}, {4, -300, -150}, {5, -300, 150 - gap}},
                    {{1, 1, 2, 0.016}, {2, 2, 3, 0.012}, {3, 3, 4, 0.016}, {4, 4, 5, 0.012}});
    }
    static void Vectors(const CStressPoint& p, double* n, double* s) { p.GetStressVectors(n, s); }
};

}  // namespace

TEST_F(SteelBeamTest, IShapeGivesItsPropertiesRecordAndStressPoints) {
    CKeySection* ks = MakeI();
    ASSERT_NE(ks, nullptr);
    EXPECT_EQ(ks->GetLastMessage().find("not available"), std::string::npos) << ks->GetLastMessage();
    ExpectRel(ks->GetSectionArea(), 0.0192, 1e-9);
    EXPECT_NEAR(ks->GetCoSX(), ks->GetCoGX(), 1e-9);
    EXPECT_NEAR(ks->GetCoSY(), ks->GetCoGY(), 1e-9);
    // Open section: It = Σ t³ L / 3 = 2·0.3·0.02³/3 + 0.6·0.012³/3.
    ExpectRel(ks->GetIc(3), 1.9456e-6, 1e-6);
    // Thin-walled Iw = tf b³ h² / 24 = 8.1e-6; the panels give 8.019e-6.
    ExpectRel(ks->GetWarpingStiffness(), 8.019e-6, 1e-3);
    const SteelSectionStruct* r = ks->PeekSteelSectionStruct();
    ASSERT_NE(r, nullptr);
    const double fields[] = {r->Area,   r->InertL,       r->InertM,          r->InertN,       r->Warping, r->Width,
                             r->Height, r->MaxThickness, r->FlangeThickness, r->WebThickness, r->XMin,    r->XMax,
                             r->YMin,   r->YMax};
    const double expected[] = {0.0192, 0.001296, 1.9456e-6, 0.00009, 8.019e-6, 0.3,  0.6,
                               0.02,   0.02,     0.02,      -0.15,   0.15,     -0.3, 0.3};
    for (size_t i = 0; i < std::size(fields); ++i) ExpectRel(fields[i], expected[i], i == 4 ? 1e-3 : 1e-6);
    EXPECT_EQ(r->SectionCode, 14);
    EXPECT_EQ(r->ProdType, 1);

    // The web, top (k = 0) to bottom (k = 6): stress points at k/6 on the wall.
    const CLineElem* web = ks->GetLineElemPtr(3);
    ASSERT_NE(web, nullptr);
    ASSERT_EQ(web->GetStressPointList()->size(), 7u);
    const double shearPN[7] = {0.115278, 0.134568, 0.146142, 0.15, 0.146142, 0.134568, 0.115278};
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        const CStressPoint& p = *(*web->GetStressPointList())[k];
        EXPECT_EQ(p.GetNo(), k);
        EXPECT_NEAR(p.GetXoverL(), k / 6.0, 1e-12);
        EXPECT_NEAR(p.GetX(), ks->GetCoGX(), 1e-9);
        EXPECT_NEAR(p.GetY(), 0.3 - 0.1 * k, 1e-9);
        double n[6], s[6];
        Vectors(p, n, s);
        EXPECT_NEAR(std::fabs(s[2]), shearPN[k], 2e-6);
        EXPECT_NEAR(n[1], 0.052083, 1e-6);                             // 0.001 / A
        EXPECT_NEAR(n[3], -0.001 * (0.3 - 0.1 * k) / 0.001296, 1e-6);  // -0.001 y / I
    }
    // V·Q/(I·t) at the centre of the web is 0.150463: the panels give 0.15.
    const CLineElem* flange = ks->GetLineElemPtr(1);
    double n[6], s[6];
    Vectors(*(*flange->GetStressPointList())[0], n, s);
    EXPECT_NEAR(n[3], -0.231481, 1e-6);
}

TEST_F(SteelBeamTest, ChannelShearCentreLiesBehindTheWeb) {
    CKeySection* ks = Make(20, {{1, 200, 300}, {2, 0, 300}, {3, 0, -300}, {4, 200, -300}},
                           {{1, 1, 2, 0.01}, {2, 2, 3, 0.01}, {3, 3, 4, 0.01}});
    ASSERT_NE(ks, nullptr);
    EXPECT_NEAR(ks->GetCoGX(), 0.04, 1e-9);
    // e = 3 b² / (6 b + h) = 0.066667 from the web, away from the flanges.
    EXPECT_NEAR(ks->GetCoSX(), -0.066667, 1e-5);
    EXPECT_NEAR(ks->GetCoSY(), 0.0, 1e-9);
    // Thin-walled Iw = t b³ h² (3b + 2h) / (12 (6b + h)) = 2.4e-6; the panels give 2.32e-6.
    ExpectRel(ks->GetWarpingStiffness(), 2.32e-6, 5e-3);
    // The record keeps the strong axis first.
    const SteelSectionStruct* r = ks->PeekSteelSectionStruct();
    ASSERT_NE(r, nullptr);
    EXPECT_GT(r->InertL, r->InertN);
}

TEST_F(SteelBeamTest, BoxIsAClosedCell) {
    CKeySection* ks = MakeBox(30);
    ASSERT_NE(ks, nullptr);
    // Bredt: 4 Ae² / Σ L/t = 4·0.18² / (2·0.6/0.016 + 2·0.3/0.012) = 0.0010368, plus Σ t³ L / 3.
    ExpectRel(ks->GetIc(3), 0.001038784, 1e-3);
    EXPECT_NEAR(ks->GetCoSX(), ks->GetCoGX(), 1e-9);
    EXPECT_NEAR(ks->GetCoSY(), ks->GetCoGY(), 1e-9);
    // Torsional shear τ = MM / (2 Ae t): 0.231481 MPa per kNm in the webs, 0.173611 in the flanges.
    const struct {
        int wall;
        double mm;
    } rows[] = {{1, 0.173611}, {2, 0.231481}, {3, 0.173611}, {4, 0.231481}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.wall);
        const CLineElem* e = ks->GetLineElemPtr(row.wall);
        ASSERT_NE(e, nullptr);
        double n[6], s[6];
        Vectors(*(*e->GetStressPointList())[3], n, s);
        EXPECT_NEAR(std::fabs(s[4]), row.mm, 2e-4);
    }
}

TEST_F(SteelBeamTest, WallsCloserThanAMillimetreAreJoined) {
    const double jo = 2 * 0.6 * std::pow(0.016, 3) / 3 + 2 * 0.3 * std::pow(0.012, 3) / 3;
    CKeySection* joined = MakeBox(40, 0.5);
    ASSERT_NE(joined, nullptr);
    EXPECT_GT(joined->GetIc(3), 100 * jo);
    CKeySection* open = MakeBox(50, 2.0);
    ASSERT_NE(open, nullptr);
    // The left web stops 2 mm short of the top flange: 0.298 m long.
    const double joOpen = 2 * 0.6 * std::pow(0.016, 3) / 3 + (0.3 + 0.298) * std::pow(0.012, 3) / 3;
    ExpectRel(open->GetIc(3), joOpen, 1e-9);
}

TEST_F(SteelBeamTest, WithoutWallsNothingChangesAndAMissingPointStops) {
    ASSERT_EQ(Run("XSECT, 0, 60, 14, STEEL, 1, 1, 1\r\n"), 0) << m_messages;
    CKeySection* empty = m_model->GetKeySectionPtr(0, 60);
    ASSERT_NE(empty, nullptr);
    empty->SetMomInertM(0.5);
    CSteelBeam none(m_model.get(), empty);
    EXPECT_EQ(none.RunSectionAnalysis(), 1);
    EXPECT_EQ(empty->GetIc(3), 0.5);
    EXPECT_EQ(empty->PeekSteelSectionStruct(), nullptr);

    CKeySection* ks = MakeI(70);
    ASSERT_NE(ks, nullptr);
    const double it = ks->GetIc(3), sx = ks->GetCoSX();
    ASSERT_EQ(Run("LELEM, 0, 70, 6, 0, 1, 0, 2, 1, 1, 6, 1, 99, 0.01\r\n"), 0) << m_messages;
    CSteelBeam beam(m_model.get(), ks);
    EXPECT_EQ(beam.RunSectionAnalysis(), -1);
    EXPECT_EQ(ks->GetIc(3), it);
    EXPECT_EQ(ks->GetCoSX(), sx);
    ASSERT_EQ(beam.GetNotes().size(), 1u);
    EXPECT_NE(beam.GetNotes()[0].find("Line element 6"), std::string::npos);
}

TEST_F(SteelBeamTest, ArcWallIsCutIntoChordsAndATooSmallRadiusIsStraight) {
    // An arc of radius 0.4 m from (0, -300) to (0, 300), 10 mm thick: its centre lies 0.264575 m
    // from the chord, so the arc's middle stands 0.135425 m off it. The stress points sit on the
    // polynomial through the chord midpoints, a sagitta (1.4 % of the radius) inside the arc.
    CKeySection* ks = Make(80, {{1, 0, -300}, {2, 0, 300}}, {{1, 1, 2, 0.01}}, "PT, 0, 80, 1.5, RAD, 400\r\n");
    ASSERT_NE(ks, nullptr);
    const CLineElem* e = ks->GetLineElemPtr(1);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->GetStressPointList()->size(), 7u);
    const CStressPoint& mid = *(*e->GetStressPointList())[3];
    EXPECT_NEAR(std::fabs(mid.GetX()), 0.135425, 0.4 * 0.02);
    EXPECT_NEAR(mid.GetY(), 0.0, 1e-9);
    const double cx = std::copysign(0.264575, -mid.GetX());
    for (const auto& p : *e->GetStressPointList()) {
        SCOPED_TRACE(p->GetNo());
        EXPECT_NEAR(std::hypot(p->GetX() - cx, p->GetY()), 0.4, 0.4 * 0.03);
    }

    // Radius 0.2 m is less than half the 0.6 m chord: a straight wall, and a note. Every wall on
    // one line has no second moment about that line: its bending coefficient is 0, not a number.
    CKeySection* flat = Make(90, {{1, 0, -300}, {2, 0, 300}}, {{1, 1, 2, 0.01}}, "PT, 0, 90, 1.5, RAD, 200\r\n");
    ASSERT_NE(flat, nullptr);
    EXPECT_NE(flat->GetLastMessage().find("less than half its chord"), std::string::npos) << flat->GetLastMessage();
    for (const auto& p : *flat->GetLineElemPtr(1)->GetStressPointList()) {
        double n[6], s[6];
        Vectors(*p, n, s);
        EXPECT_NEAR(p->GetX(), 0.0, 1e-12);
        EXPECT_EQ(n[5], 0.0);
        for (int i = 0; i < 6; ++i) EXPECT_TRUE(std::isfinite(n[i]) && std::isfinite(s[i]));
    }
}
