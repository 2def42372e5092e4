// The shear areas of the box girder under NS-EN 1992-1-1 (and one row of each other code): the
// concrete capacity, the strut capacity, the required stirrups, the utilisations and the strut
// angle, against the code's formulas written out here. Fixture: the box with its four sub-areas
// at a strut angle of 30 degrees, 5 Ø25 and 2 Ø20 in the left web, a stirrup Ø12 c150 round it,
// and the force N -800 kN, Vy 700 kN, T 1500 kNm (limit state 1).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "design/MatPar.h"
#include "design/DesPar.h"
#include "design/ReinfGroup.h"
#include "design/ReinfPoint.h"
#include "design/SectionRes.h"
#include "design/ShearArea.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "geometry/KeySection.h"
#include "section_design/WorkSection.h"
#include "model/Force.h"
#include "tests/support/CommandFixture.h"
#include "tests/support/TestPaths.h"

namespace {

constexpr double kPi = 3.14159265359;
constexpr double kDeg = kPi / 180.0;

class ShearAreaTest : public CommandFixture {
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
    // The work section of the box with the web's bars, designing `force`.
    std::unique_ptr<CWorkSection> Work(CForce& force)
    {
        auto w = std::make_unique<CWorkSection>(m_model.get(), *m_model->GetKeySectionPtr(0, 20.0), nullptr);
        w->SetForce(&force, nullptr);
        AddBars(*w, 11, {{-1.14, -0.59, 25}, {-1.07, -0.59, 25}, {-1.0, -0.59, 25}, {-0.93, -0.59, 25},
                         {-0.86, -0.59, 25}});
        AddBars(*w, 12, {{-1.1, -0.25, 20}, {-0.9, -0.25, 20}});
        return w;
    }
    static void AddBars(CWorkSection& w, int no, const std::vector<std::array<double, 3>>& bars)
    {
        auto g = std::make_unique<CReinfGroup>(no, &w);
        g->SetReinfMatParNo(1);
        g->SetReinfDesParNo(1);
        for (const auto& b : bars)
            g->GetReinfList()->push_back(std::make_unique<CReinf>(b[0], b[1], b[2], 1.0));
        w.GetReinfGroupList()->push_back(std::move(g));
    }
    static void SetForce(CForce& f, double n, double vy, double t)
    {
        f.SetForce(1, n);
        f.SetForce(2, vy);
        f.SetForce(4, t);
    }
};

// Vcd by NS-EN 1992-1-1 on the left web: sigma_cp = 800 / 1.7175 kN/m² (0.465793 MPa, k1 0.15),
// CRdc = 0.15 / 1.5; try 1 (As 3082.69, d 1.170701) beats try 2 (5 Ø25 alone, d 1.24); z = 0.9 d
// with the compression at the top, hi = 2d - h.
TEST_F(ShearAreaTest, EurocodeConcreteCapacityOfTheWeb)
{
    CForce force(1, 1, 1, 0.5);
    SetForce(force, -800, 700, 1500);
    auto w = Work(force);
    CShearArea* a = w->GetShearAreaPtr(1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->GetShearAreaRes(), nullptr);
    EXPECT_EQ(a->GetShearDir(), 2);
    EXPECT_NEAR(a->GetBw(), 0.4, 1e-9);
    EXPECT_NEAR(w->GetAc(), 1.7175, 1e-9);
    ASSERT_EQ(a->CalcVcd(1), 3);
    const double fck = 35000, sigma = 800 / 1.7175 / 1000;
    auto v = [&](double as, double d) {
        const double k = 1 + std::sqrt(200 / (1000 * d));
        const double rho = as / (0.4e6 * d);
        const double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(fck / 1000);
        return std::max((0.1 * k * std::cbrt(100 * rho * fck / 1000) + 0.15 * sigma) * 0.4 * d * 1000,
                        (vmin + 0.15 * sigma) * 0.4 * d * 1000);
    };
    EXPECT_NEAR(v(3082.69, 1.170701), 221.045, 0.01);
    EXPECT_NEAR(v(5 * kPi * 625 / 4, 1.24), 214.522, 0.01);
    EXPECT_NEAR(a->GetVcd(), 221.045, 0.01);
    EXPECT_NEAR(a->GetAs(), 3082.69, 0.005);
    EXPECT_NEAR(a->GetD(), 1.170701, 1e-6);
    EXPECT_NEAR(a->GetZ(), 1.053631, 1e-6);
    EXPECT_NEAR(a->GetHi(), 1.041401, 1e-6);
    EXPECT_EQ(a->GetKv(), 1.0);
    w->SetResObjectsToNull();
}

// kv = 1.5 - d within 1.0 and 1.4.
TEST_F(ShearAreaTest, KvFollowsTheDepth)
{
    CShearArea a;
    CShearAreaRes r(1);
    a.SetShearAreaRes(&r);
    for (auto [d, kv] : {std::pair{0.2, 1.3}, {0.6, 1.0}, {0.12, 1.38}, {0.05, 1.4}, {0.3, 1.2}}) {
        a.SetD(d);
        EXPECT_NEAR(a.GetKv(), kv, 1e-12) << d;
    }
    a.SetShearAreaRes(nullptr);
    // Without a record every result reads as not computed.
    EXPECT_EQ(a.GetVcd(), -1.0);
    EXPECT_EQ(a.GetAs(), 0.0);
    EXPECT_EQ(a.GetURvcd(), -1);
}

// The strut, the stirrups and the utilisations of the web at 30 degrees with Vf = Vy: alpha_cw =
// 1 + sigma_cp / fcd, nu1 = 0.6 (1 - fck / 250), Asv = Vf / (z fyd cot theta), Fsv = Vf cot / 2,
// CCmax = 0.6 hi; the stirrup gives two legs of 753.98 mm²/m in y, and each leg takes half of Asv.
TEST_F(ShearAreaTest, EurocodeStrutStirrupsAndUtilisation)
{
    ASSERT_EQ(Run("SHRETYP, 91, 1, 12, 150\r\nSHRE, 0, 20, 1\r\nSHREAS, 0, 20, 1, 1, 1,, 91, 0\r\n"
                  "SHREPT, 0, 20, 1, 0, 1, 44, 44, 0, 2, 44, 44, 0, 9, 44, 44, 0, 10, 44, 44, 0, 1, 44, 44"),
              0)
            << m_messages;
    CForce force(1, 1, 1, 0.5);
    SetForce(force, -800, 700, 1500);
    auto w = Work(force);
    CShearArea* a = w->GetShearAreaPtr(1);
    a->SetVf(700);
    ASSERT_EQ(a->CalcVcd(1), 3);
    ASSERT_EQ(a->CalcAsv(nullptr), 3);
    ASSERT_EQ(a->CalcVccd(), 3);
    const double fcd = 0.85 * 35000 / 1.5, d = a->GetD(), z = 0.9 * d, theta = 30 * kDeg;
    const double alpha = 1 + 800 / 1.7175 / fcd, nu1 = 0.6 * (1 - 35.0 / 250);
    EXPECT_NEAR(alpha, 1.023485, 1e-6);
    EXPECT_NEAR(a->GetVccd(), alpha * 0.4 * z * nu1 * fcd / (1 / std::tan(theta) + std::tan(theta)), 1e-6);
    EXPECT_NEAR(a->GetVccd(), 1911.508, 0.001);
    EXPECT_NEAR(a->GetVrdcc(), 2396.190, 0.001);
    EXPECT_NEAR(a->GetAsv(), 700e3 / (z * 500 / 1.15 * std::sqrt(3.0)), 1e-6);
    EXPECT_NEAR(a->GetAsv(), 882.220, 0.001);
    EXPECT_NEAR(a->GetFsv(), 606.218, 0.001);
    EXPECT_NEAR(a->GetCCmax(), 0.624841, 1e-6);
    // The strut ratio goes to the sub-area for its direction.
    EXPECT_NEAR(w->GetSubAreaPtr(1)->GetRccdy(), 700 / a->GetVccd(), 1e-12);
    EXPECT_NEAR(a->GetAsvd(), 1507.96, 0.01);
    EXPECT_EQ(a->CalcUR(), 3);
    EXPECT_EQ(a->GetURvcd(), 100);
    EXPECT_EQ(a->GetURvccd(), 36);
    // The force itself is kept beside the truncated ratio.
    ASSERT_NE(a->GetShearAreaRes(), nullptr);
    EXPECT_DOUBLE_EQ(a->GetShearAreaRes()->GetVf(), 700.0);
    EXPECT_EQ(a->GetURasv(), 58);
    EXPECT_EQ(a->GetURvrdcc(), 29);
    EXPECT_EQ(a->PassAsv(), 1);
    EXPECT_NEAR(w->GetSubAreaPtr(1)->GetAsvy(), 882.220, 0.001);
    ASSERT_NE(w->GetShearReinfPtr(1), nullptr);
    EXPECT_NEAR(w->GetShearReinfPtr(1)->GetAsvy(), 441.110, 0.001);
    w->SetResObjectsToNull();
}

// A utilisation whose capacity was never computed keeps its marker; a zero capacity gives 0
// without a force and 9999 with one.
TEST_F(ShearAreaTest, UtilisationMarkersAndZeroCapacities)
{
    CShearArea a;
    CShearAreaRes r(1);
    a.SetShearAreaRes(&r);
    a.CalcUR();
    EXPECT_EQ(r.GetURvcd(), -1);
    EXPECT_EQ(r.GetURvccd(), -1);
    EXPECT_EQ(r.GetURasv(), -1);
    EXPECT_EQ(r.GetURvrdcc(), -1);
    r.SetVcd(0.0);
    r.SetAsv(0.0);
    a.CalcUR();
    EXPECT_EQ(r.GetURvcd(), 0);  // no force on the area
    EXPECT_EQ(r.GetURasv(), 0);
    r.SetAsv(10.0);
    a.CalcUR();
    EXPECT_EQ(r.GetURasv(), 9999);
    a.SetShearAreaRes(nullptr);
}

// The strut angle by the sub-area's setting and the axial force: the code's band is atan 0.4 to
// 45 degrees, atan 0.8 to 45 when N / Ac exceeds fctk05 (2246.97 kN/m²); -1 the smallest, -2 45
// degrees; any other setting of 0 or below counts as -1.
TEST_F(ShearAreaTest, StrutAngleBySettingAndAxialForce)
{
    struct Row {
        double setting, n, degrees;
    };
    const Row rows[] = {
        {30, -800, 30.0}, {30, 4000, std::atan(0.8) / kDeg}, {50, -800, 45.0}, {-1, -800, std::atan(0.4) / kDeg},
        {-2, 4000, 45.0}, {-2, -800, 45.0},  {0, -800, std::atan(0.4) / kDeg}, {-5, -800, std::atan(0.4) / kDeg},
        {10, 4000, std::atan(0.8) / kDeg},
    };
    EXPECT_NEAR(std::atan(0.8) / kDeg, 38.660, 0.001);
    EXPECT_NEAR(std::atan(0.4) / kDeg, 21.801, 0.001);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.setting) + " " + std::to_string(row.n));
        CForce force(1, 1, 1, 0.5);
        SetForce(force, row.n, 700, 0);
        auto w = Work(force);
        w->GetSubAreaPtr(1)->SetStrutAngle(row.setting);
        EXPECT_NEAR(w->GetShearAreaPtr(1)->GetStrutAngle() / kDeg, row.degrees, 1e-9);
        w->SetResObjectsToNull();
    }
}

// A force without a section result has no strut angle (the 6.0 marker): neither the stirrups nor
// the strut capacity are computed from it.
TEST_F(ShearAreaTest, NoSectionResultGivesNoStirrups)
{
    CForce force(1, 1, 1, 0.5);
    SetForce(force, -800, 700, 0);
    auto w = Work(force);
    CShearArea* a = w->GetShearAreaPtr(1);
    a->SetVf(700);
    ASSERT_EQ(a->CalcVcd(1), 3);
    std::unique_ptr<CSectionRes> kept(force.SetSectionResPtr(nullptr));
    EXPECT_EQ(a->GetStrutAngle(), CShearArea::kNoSectionRes);
    EXPECT_EQ(a->CalcAsv(nullptr), 6);
    EXPECT_EQ(a->CalcVccd(), 6);
    EXPECT_EQ(a->GetAsv(), -1.0);
    force.SetSectionResPtr(std::move(kept));
    w->SetResObjectsToNull();
}

// The other codes on the same web and N = 0: NS 3473 4th edition (gamma 1.4, ftd 1450) takes the
// best of three tension zones; BS 5400 (fcu 50) one; AASHTO computes no capacity and leaves the
// record.
TEST_F(ShearAreaTest, OtherCodesConcreteCapacity)
{
    // 4th edition: V = (As / (10 gamma bw d) + ftd) 0.33 bw d, at most 0.66 ftd bw d.
    auto ns = [](double as, double d) {
        return std::min((as / (10 * 1.4 * 0.4 * d) + 1450) * 0.33 * 0.4 * d, 0.66 * 1450 * 0.4 * d);
    };
    EXPECT_NEAR(ns(3082.69, 1.170701), 296.735, 0.001);
    {
        NewProject(102);
        CForce force(1, 1, 1, 0.5);
        auto w = Work(force);
        CShearArea* a = w->GetShearAreaPtr(1);
        ASSERT_EQ(a->CalcVcd(1), 3);
        const double gamma = w->GetGamma(1, 1, 0), ftd = w->GetFtd(1);
        const double d = 1.170701;
        const double expected = std::min((3082.69 / (10 * gamma * 0.4 * d) + ftd) * 0.33 * 0.4 * d, 0.66 * ftd * 0.4 * d);
        EXPECT_NEAR(a->GetVco(), expected, 0.01);
        EXPECT_NEAR(a->GetVcd(), a->GetVco(), 1e-9);
        EXPECT_NEAR(a->GetAs(), 3082.69, 0.005);
        w->SetResObjectsToNull();
    }
    {
        NewProject(104);
        CConcrMatPar* mat = m_model->GetConcrMatParPtr(1);
        ASSERT_NE(mat, nullptr);
        mat->SetFck(50000);
        CForce force(1, 1, 1, 0.5);
        auto w = Work(force);
        CShearArea* a = w->GetShearAreaPtr(1);
        ASSERT_EQ(a->CalcVcd(1), 3);
        const double d = 1.170701, xis = std::pow(0.5 / d, 0.25), p = 100 * 3082.69 / (0.4e6 * d);
        const double vc = 0.216 * xis * std::pow(p, 0.3333) * std::pow(40.0, 0.3333);
        EXPECT_NEAR(xis, 0.808409, 1e-6);
        EXPECT_NEAR(p, 0.658300, 1e-6);
        EXPECT_NEAR(vc, 0.519436, 1e-6);
        EXPECT_NEAR(a->GetVco(), vc * d * 0.4 * 1000, 0.01);
        EXPECT_NEAR(a->GetVcd(), 243.242, 0.01);
        w->SetResObjectsToNull();
    }
    {
        NewProject(106);
        CForce force(1, 1, 1, 0.5);
        auto w = Work(force);
        CShearArea* a = w->GetShearAreaPtr(1);
        EXPECT_EQ(a->CalcVcd(1), 6);
        EXPECT_EQ(a->CalcVccd(), 6);
        EXPECT_EQ(a->GetVcd(), -1.0);
        EXPECT_EQ(a->GetVccd(), -1.0);
        w->SetResObjectsToNull();
    }
}

}  // namespace
