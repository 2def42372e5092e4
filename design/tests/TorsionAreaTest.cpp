// The torsion areas: the closed cell of the box girder (corners, point list, cell properties),
// the solid rectangle, the failures Update tells, and the torsion design of NS-EN 1992-1-1 and NS
// 3473 against the code's formulas written out here. Fixture: the box of shear/box-shear-105.inp
// (four sub-areas at a strut angle of 30 degrees, TORAR 1, 2, 4, 3) and the force N -800 kN,
// Vy 700 kN, T 1500 kNm.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "design/MatPar.h"
#include "design/SectionRes.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"
#include "geometry/KeySection.h"
#include "section_design/WorkSection.h"
#include "model/Force.h"
#include "tests/support/CommandFixture.h"
#include "tests/support/TestPaths.h"

namespace {

constexpr double kPi = 3.14159265359;

class TorsionAreaTest : public CommandFixture {
protected:
    void NewProject(int code)
    {
        m_model = std::make_unique<CStructure>(2);
        m_model->SetConcrCode(code);
        m_model->SetSteelCode(code == 105 ? 202 : 201);
        m_model->CreateDefaultContents(2, 0);
        m_messages.clear();
        const std::string fixture = code == 105 ? "/shear/box-shear-105.inp" : "/shear/box-shear.inp";
        ASSERT_EQ(Cmd()->ReadCommandFile(std::string(VEXA_TEST_DATA) + fixture, &m_messages, 0), 0) << m_messages;
    }
    void SetUp() override
    {
        CommandFixture::SetUp();
        NewProject(105);
    }
    std::unique_ptr<CWorkSection> Work(CForce& force)
    {
        auto w = std::make_unique<CWorkSection>(m_model.get(), *m_model->GetKeySectionPtr(0, 20.0), nullptr);
        w->SetForce(&force, nullptr);
        return w;
    }
    static void SetForce(CForce& f, double n, double vy, double t)
    {
        f.SetForce(1, n);
        f.SetForce(2, vy);
        f.SetForce(4, t);
    }
};

// The cell of the box: corners A 10, B 13 (point 1 stands there too, and the left web's walk meets
// 13 first), C 4, D 7 outside and E 15, F 16, G 17, H 18 inside; the outer ring from 10 back to 10
// and the inner from 15 back to 15 (point 14 stands on H). Act is the
// outer rectangle, Ac the walls; the centre line runs through the middle of each wall.
TEST_F(TorsionAreaTest, BoxCellCornersAndProperties)
{
    CForce force(1, 1, 1, 0.5);
    SetForce(force, -800, 700, 1500);
    auto w = Work(force);
    EXPECT_TRUE(m_boxes.empty());
    CTorsionArea* t = w->GetTorsionAreaPtr(1);
    ASSERT_NE(t, nullptr);
    const double corners[8] = {10, 13, 4, 7, 15, 16, 17, 18};
    for (int c = 1; c <= 8; ++c)
        EXPECT_EQ(t->GetCornerPoint(c), corners[c - 1]) << "corner " << c;
    const auto& list = t->GetSectPointArray();
    ASSERT_EQ(list.size(), 24u);
    EXPECT_EQ(list.front()[0], 10);
    EXPECT_EQ(list.front()[1], 1.0);
    size_t inner = 0;
    while (inner < list.size() && list[inner][1] != 5.0)
        ++inner;
    ASSERT_LT(inner, list.size());
    EXPECT_EQ(list[inner - 1][0], 10);
    EXPECT_EQ(list[inner][0], 15);
    EXPECT_EQ(list.back()[0], 15);
    for (const auto& e : list) {
        if (e[0] == 14) {
            EXPECT_EQ(e[1], 8.0);
        }
    }
    // Centre line: webs 0.4 and 0.35, flanges 0.25 and 0.2 thick.
    const double bk = 2.4 - 0.4 / 2 - 0.35 / 2, hk = 1.3 - 0.25 / 2 - 0.2 / 2;
    struct Row {
        const char* what;
        double actual, expected, tolerance;
    };
    const Row rows[] = {
        {"Ac", t->GetAc(), 1.7175, 1e-9},         {"Act", t->GetAct(), 3.12, 1e-9},
        {"Uc", t->GetUc(), 7.4, 1e-9},            {"Dmax", t->GetDmax(), 1.3, 1e-6},
        {"Uo", t->GetUo(), 7.4 - 8 * 0.04, 1e-9}, {"Ak", t->GetAk(), bk * hk, 1e-9},
        {"Uk", t->GetUk(), 2 * (bk + hk), 1e-9},  {"Tmin", t->GetTmin(), 0.2, 1e-9},
        {"It", t->GetIt(), 0.793214, 1e-6},
    };
    for (const Row& row : rows)
        EXPECT_NEAR(row.actual, row.expected, row.tolerance) << row.what;
    EXPECT_NEAR(bk * hk, 2.176875, 1e-9);
    EXPECT_NEAR(w->GetSubAreaPtr(1)->GetZi(), hk, 1e-9);
    EXPECT_NEAR(w->GetSubAreaPtr(2)->GetZi(), hk, 1e-9);
    EXPECT_NEAR(w->GetSubAreaPtr(3)->GetZi(), bk, 1e-9);
    EXPECT_NEAR(w->GetSubAreaPtr(4)->GetZi(), bk, 1e-9);
    w->SetResObjectsToNull();
}

// A solid rectangle 400 x 1000 (type 0): tc = Act / Uc under NS-EN 1992-1-1, the core inside tc,
// It = (0.33 - 0.19 s/a) a s³.
TEST_F(TorsionAreaTest, SolidRectangle)
{
    NewProject(105);
    m_messages.clear();
    ASSERT_EQ(Cmd()->ReadCommandFile(std::string(VEXA_TEST_DATA) + "/../../examples/stirrups.inp", &m_messages, 0), 0)
            << m_messages;
    ASSERT_EQ(Run("SUBAR, 0, 10, 1, 3,,,,,, 1, 2, 3, 4, 5\r\nTORAR, 0, 10, 1, 0, 1"), 0) << m_messages;
    CForce force(1, 1, 1, 0.5);
    CWorkSection w(m_model.get(), *m_model->GetKeySectionPtr(0, 10.0), nullptr);
    w.SetForce(&force, nullptr);
    EXPECT_TRUE(m_boxes.empty());
    const CTorsionArea* t = w.GetTorsionAreaPtr(1);
    ASSERT_NE(t, nullptr);
    const double tc = 0.4 / 2.8;
    EXPECT_NEAR(t->GetAct(), 0.4, 1e-9);
    EXPECT_NEAR(t->GetUc(), 2.8, 1e-9);
    EXPECT_NEAR(t->GetDmax(), 0.4, 1e-6);
    EXPECT_NEAR(t->GetTmin(), tc, 1e-6);
    EXPECT_NEAR(t->GetAk(), (1 - tc) * (0.4 - tc), 1e-6);
    EXPECT_NEAR(t->GetAk(), 0.220408, 1e-6);
    EXPECT_NEAR(t->GetUk(), 2.228571, 1e-6);
    EXPECT_NEAR(t->GetIt(), (0.33 - 0.19 * 0.4) * 0.064, 1e-9);
    EXPECT_EQ(t->GetPointE(), 0.0);
    w.SetResObjectsToNull();
}

// A box whose web is a flange, or an area type other than 0 and 1, has no cell: Update tells so
// and answers 0.
TEST_F(TorsionAreaTest, CellThatCannotBeBuiltIsTold)
{
    const char* const text = "Unable to find all specified section points! Please check section point input data!";
    for (const char* line : {"SUBAR, 0, 20, 1, 1, 30,,,,, 1, 2, 14, 15, 9, 10, 11, 12, 13", ""}) {
        SCOPED_TRACE(line);
        NewProject(105);
        if (*line) {
            ASSERT_EQ(Run(line), 0) << m_messages;
        }
        CTorsionArea* t = m_model->GetKeySectionPtr(0, 20.0)->GetTorsionAreaPtr(1);
        if (!*line)
            t->SetAreaType(2);
        m_boxes.clear();
        EXPECT_EQ(t->Update(), 0);
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0], text);
    }
}

// The torsion design of the box under NS-EN 1992-1-1 at 30 degrees: Tcr = 2 act fctk05/gamma Ak t,
// Tccd = 2 alpha_cw nu fcd Ak t sin cos, Ast = T tan / (2 Ak fsd), Asl = T Uk / (2 Ak fsd tan) less
// the compression's share, the walls' Asl by their centre-line lengths.
TEST_F(TorsionAreaTest, EurocodeTorsionDesignOfTheBox)
{
    CForce force(1, 1, 1, 0.5);
    SetForce(force, -800, 700, 1500);
    auto w = Work(force);
    CTorsionArea* t = w->GetTorsionAreaPtr(1);
    ASSERT_NE(t->GetTorsionAreaRes(), nullptr);
    const double theta = 30 * kPi / 180, ak = 2.176875, fsd = 500000 / 1.15;
    EXPECT_NEAR(t->GetStrutAngle(), theta, 1e-9);
    ASSERT_EQ(t->CalcTcr(), 3);
    ASSERT_EQ(t->CalcTccd(), 3);
    ASSERT_EQ(t->CalcCCmax(), 3);
    ASSERT_EQ(t->CalcAst(), 3);
    ASSERT_EQ(t->CalcAsl(), 3);
    ASSERT_EQ(t->CalcAsmin(), 3);
    const double fcd = 0.85 * 35000 / 1.5, alpha = 1 + 800 / 1.7175 / fcd, nu = 0.6 * (1 - 35.0 / 250);
    EXPECT_NEAR(t->GetTcr(), 2 * 0.85 * 2246.97 / 1.5 * ak * 0.2, 0.01);
    EXPECT_NEAR(t->GetTcr(), 1108.713, 0.001);
    EXPECT_NEAR(t->GetTccd(), 2 * alpha * nu * fcd * ak * 0.2 * std::sin(theta) * std::cos(theta), 1e-6);
    EXPECT_NEAR(t->GetTccd(), 3949.310, 0.001);
    EXPECT_NEAR(t->GetCCmax(), 0.4, 1e-12);
    EXPECT_NEAR(t->GetAst(), 1500 / (2 * ak * fsd) * 1e6 * std::tan(theta), 1e-6);
    EXPECT_NEAR(t->GetAst(), 457.504, 0.001);
    EXPECT_NEAR(t->GetAsl(), 1500 * 6.2 / (2 * ak * fsd) * 1e6 / std::tan(theta) - 800e6 / fsd, 1e-6);
    EXPECT_NEAR(t->GetAsl(), 8509.576 - 1840.000, 0.001);
    EXPECT_EQ(t->CalcUR(), 3);
    EXPECT_EQ(t->GetURtcr(), 135);
    EXPECT_EQ(t->GetURtccd(), 37);
    EXPECT_EQ(t->PassAslAndCCmax(), 3);
    EXPECT_EQ(t->PassAstAndCCmax(), 3);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const CSubArea* s = w->GetSubAreaPtr(k);
        EXPECT_NEAR(s->GetAsl(), k <= 2 ? 1156.418 : 2178.370, 0.001);
        EXPECT_NEAR(s->GetCCmax(), 0.4, 1e-12);
        EXPECT_NEAR(k <= 2 ? s->GetAsty() : s->GetAstx(), 457.504, 0.001);
        // The code sets no minimum: its marker reaches each wall as it is, not a quarter of it.
        EXPECT_EQ(s->GetAstmin(), -1.0);
    }
    w->SetResObjectsToNull();
}

// Mends of the design, a case each: the prestress raises sigma_cp (-(N + Np)/Ac); each wall adds
// its own direction's strut ratio (the webs y, the flanges x), none when its shear was not designed;
// a compression larger than the torsion's tension leaves no longitudinal steel rather than a
// negative one.
TEST_F(TorsionAreaTest, PrestressWallRatiosAndCompressedSteel)
{
    CForce force(1, 1, 1, 0.5);
    SetForce(force, -800, 700, 1500);
    auto w = Work(force);
    CTorsionArea* t = w->GetTorsionAreaPtr(1);
    ASSERT_EQ(t->CalcTccd(), 3);
    const double plain = t->GetTccd();
    const double fcd = 0.85 * 35000 / 1.5;
    struct Row {
        double sigma;  // kN/m², from the prestress
        double alpha;
    };
    for (const Row& row : {Row{0.1 * fcd, 1.1}, Row{0.4 * fcd, 1.25}, Row{0.8 * fcd, 0.5}, Row{1164.48, 1 + 1164.48 / fcd}}) {
        SCOPED_TRACE(row.sigma);
        w->GetSectionRes()->SetNp(-row.sigma * 1.7175 + 800);
        ASSERT_EQ(t->CalcTccd(), 3);
        EXPECT_NEAR(t->GetTccd() / plain * (1 + 800 / 1.7175 / fcd), row.alpha, 1e-4);
    }
    EXPECT_NEAR(-(-800 - 1200) / 1.7175, 1164.48, 0.005);
    w->GetSectionRes()->SetNp(0);
    ASSERT_EQ(t->CalcTccd(), 3);
    const double r = 1500 / t->GetTccd();
    for (int k = 1; k <= 4; ++k) {
        w->GetSubAreaPtr(k)->SetRccdx(k == 1 ? 0.9 : 0.1);
        w->GetSubAreaPtr(k)->SetRccdy(k == 1 ? 0.5 : 0.1);
    }
    ASSERT_EQ(t->CalcFccd(), 3);
    EXPECT_NEAR(t->GetFccd(), r + 0.5, 1e-12);
    // Walls whose shear was not designed (their ratios at the -1 marker) leave the torsion's own.
    for (int k = 1; k <= 4; ++k) {
        w->GetSubAreaPtr(k)->SetRccdx(-1.0);
        w->GetSubAreaPtr(k)->SetRccdy(-1.0);
    }
    ASSERT_EQ(t->CalcFccd(), 3);
    EXPECT_NEAR(t->GetFccd(), r, 1e-12);
    SetForce(force, -5000, 700, 1500);
    ASSERT_EQ(t->CalcAsl(), 3);
    EXPECT_EQ(t->GetAsl(), 0.0);
    w->SetResObjectsToNull();
}

// NS 3473 5th edition: t' = 1.2 Act / Uc, Tcr = 2 ftd (Act - t' Uc / 2) t'; the spacing falls from
// 0.3 at T = Tccd / 2 to 0 at Tccd; each wall gets a quarter of the minimum reinforcement.
TEST_F(TorsionAreaTest, Ns3473CrackingTorsionAndSpacing)
{
    const double tp = 1.2 * 3.12 / 7.4;
    EXPECT_NEAR(tp, 0.505946, 1e-6);
    EXPECT_NEAR(2 * 1450 * (3.12 - 0.5 * tp * 7.4) * tp, 1831.120, 0.001);
    NewProject(101);
    CForce force(1, 1, 1, 0.5);
    SetForce(force, -800, 700, 1500);
    auto w = Work(force);
    CTorsionArea* t = w->GetTorsionAreaPtr(1);
    ASSERT_EQ(t->CalcTcr(), 3);
    const double ftd = w->GetFtd(1);
    EXPECT_NEAR(t->GetTcr(), 2 * ftd * (3.12 - 0.5 * tp * 7.4) * tp, 1e-6);
    ASSERT_EQ(t->CalcTccd(), 3);
    const double tccd = t->GetTccd();
    ASSERT_GT(tccd, 0.0);
    struct Row {
        double share, ccMax;
    };
    for (const Row& row : {Row{0.4, 0.3}, Row{0.6, 0.27}, Row{0.75, 0.225}, Row{0.9, 0.18}, Row{1.0, 0.0}}) {
        SCOPED_TRACE(row.share);
        force.SetForce(4, row.share * tccd);
        ASSERT_EQ(t->CalcCCmax(), 3);
        EXPECT_NEAR(t->GetCCmax(), row.ccMax, 1e-9);
    }
    // This code's minimum is shared by the four walls.
    ASSERT_EQ(t->CalcAsl(), 3);
    ASSERT_EQ(t->CalcAsmin(), 3);
    ASSERT_GT(t->GetAsmin(), 0.0);
    ASSERT_EQ(t->PassAslAndCCmax(), 3);
    for (int k = 1; k <= 4; ++k)
        EXPECT_NEAR(w->GetSubAreaPtr(k)->GetAstmin(), t->GetAsmin() / 4, 1e-12) << k;
    w->SetResObjectsToNull();
}

// The work section's steps: the webs share Vy by their areas, the flanges Vx; the torsion moment
// is neglected up to 0.3 Tcr (Tcr under NS-EN 1992-1-1); without torsion areas nothing is designed.
TEST_F(TorsionAreaTest, WorkSectionSharesShearAndNeglectsSmallTorsion)
{
    CForce force(1, 1, 1, 0.5);
    SetForce(force, -800, 700, 1500);
    force.SetForce(0, 300);
    auto w = Work(force);
    ASSERT_EQ(w->DistributeShearForces(), 1);
    const double web1 = w->GetSubAreaPtr(1)->GetAc(), web2 = w->GetSubAreaPtr(2)->GetAc();
    EXPECT_NEAR(web1, 0.52, 1e-9);
    EXPECT_NEAR(web2, 0.455, 1e-9);
    EXPECT_NEAR(w->GetSubAreaPtr(1)->GetVfy(), 700 * 0.52 / 0.975, 1e-9);
    EXPECT_NEAR(w->GetSubAreaPtr(1)->GetVfy(), 373.333, 0.001);
    EXPECT_NEAR(w->GetSubAreaPtr(2)->GetVfy(), 326.667, 0.001);
    const double f3 = w->GetSubAreaPtr(3)->GetAc(), f4 = w->GetSubAreaPtr(4)->GetAc();
    EXPECT_NEAR(w->GetSubAreaPtr(3)->GetVfx(), 300 * f3 / (f3 + f4), 1e-9);
    EXPECT_NEAR(w->GetSubAreaPtr(4)->GetVfx(), 300 * f4 / (f3 + f4), 1e-9);
    // Code 105: up to Tcr.
    ASSERT_EQ(w->CalcTcr(), 3);
    const double tcr = w->GetTorsionAreaPtr(1)->GetTcr();
    force.SetForce(4, tcr);
    EXPECT_EQ(w->NeglectTorsionMoment(), 1);
    force.SetForce(4, tcr + 0.001);
    EXPECT_EQ(w->NeglectTorsionMoment(), 0);
    w->SetResObjectsToNull();

    NewProject(101);
    auto w101 = Work(force);
    ASSERT_EQ(w101->CalcTcr(), 3);
    const double tcr101 = w101->GetTorsionAreaPtr(1)->GetTcr();
    for (auto [moment, neglect] : {std::pair{0.3 * tcr101, 1}, {0.3 * tcr101 + 0.001, 0}}) {
        force.SetForce(4, moment);
        EXPECT_EQ(w101->NeglectTorsionMoment(), neglect) << moment;
    }
    w101->SetResObjectsToNull();

    m_model->GetKeySectionPtr(0, 20.0)->GetTorsionAreaList()->clear();
    auto bare = Work(force);
    EXPECT_EQ(bare->CalcTcr(), 2);
    EXPECT_EQ(bare->NeglectTorsionMoment(), 1);
    EXPECT_EQ(bare->CalcAslAstCCmax(), 1);
    EXPECT_EQ(bare->CalcTc(), 3);
    bare->SetResObjectsToNull();
}

}  // namespace
