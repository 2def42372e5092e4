// The passes of reinforcement and prestress groups after a strain plane is found (strains,
// stresses, utilisations into the attached records), their force sums at a plane, the bonding
// strain of post-tensioned cables, the forces of a key section's group and the governing crack
// spacing of a face. The section is the fixture's 300 x 500 mm rectangle (code 105) with, for the
// prestress, one post-tensioned cable of 1000 mm² at (0, -0.15) with an initial strain of 6 per
// mille, made by command text; expected values are hand formulas written out in each test.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "design/DesPar.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "geometry/SectPoint.h"
#include "model/Structure.h"
#include "tests/support/StrainPlaneFixture.h"

namespace {

class GroupPassTest : public StrainPlaneFixture {
protected:
    // The work section designing a force of `limitState` (its records attached) at plane (eps,
    // kappa, phi).
    std::unique_ptr<CWorkSection> Designing(int limitState, double eps, double kappa, double phi) {
        auto w = Work();
        m_force = std::make_unique<CForce>(limitState, 4, 17, 0.5);
        w->SetForce(m_force.get(), nullptr);
        SetPlane(*w, eps, kappa, phi);
        return w;
    }
    static CReinfGroup& Reinf(CWorkSection& w, int i) { return *(*w.GetReinfGroupList())[i]; }
    std::unique_ptr<CForce> m_force;
};

// At (0.5, 10, 0) about the centre: bottom bars 2.5 per mille, top bars -1.5.
TEST_F(GroupPassTest, ReinforcementStrainAndStressPassesKeepTheExtremes) {
    const double fyd = 500.0 / 1.15, ftd = 520.0 / 1.15, eyd = fyd / 200.0;
    const double sBottom = 1000.0 * (fyd + (2.5 - eyd) * (ftd - fyd) / (30.0 - eyd));
    struct Row {
        const char* group;
        double epss, epssc;
        int urEpss;
        double fs;
        int urFs;
    };
    // URepss = |eps / 5 per mille| in per cent; URfs = |sigma / (ft / gamma)| in per cent.
    const Row rows[] = {
        {"bottom", 2.5, 2.5, 50, sBottom, static_cast<int>(100.0 * sBottom / (1000.0 * ftd))},
        {"top", -1.5, -1.5, 30, -300000.0, static_cast<int>(100.0 * 300.0 / ftd)},
    };
    EXPECT_EQ(rows[0].urFs, 96);
    EXPECT_EQ(rows[1].urFs, 66);
    auto w = Designing(1, 0.5, 10, 0);
    const double plane[3] = {0.5, 10, 0}, ref[2] = {w->GetCoG(1), w->GetCoG(2)};
    for (int i = 0; i < 2; ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.group);
        CReinfGroup& g = Reinf(*w, i);
        ASSERT_NE(g.GetReinfGroupRes(), nullptr);
        EXPECT_NEAR(g.GetFsd(1), 1000.0 * ftd, 1e-6) << "Ft / gamma on the inclined curve";
        EXPECT_EQ(g.CalcStrain(plane, ref), 3);
        EXPECT_EQ(g.CalcStress(), 3);
        EXPECT_NEAR(g.GetEpss(), r.epss, 1e-12);
        EXPECT_NEAR(g.GetEpssc(), r.epssc, 1e-12);
        EXPECT_EQ(g.GetBarEpss(), (*g.GetReinfList())[0]->GetNo()) << "equal strains keep the first bar";
        EXPECT_EQ(g.GetURepss(), r.urEpss);
        EXPECT_NEAR(g.GetFs(), r.fs, 1e-6);
        EXPECT_NEAR(g.GetFsc(), r.fs, 1e-6);
        EXPECT_EQ(g.GetURfs(), r.urFs);
        for (const auto& bar : *g.GetReinfList()) EXPECT_NEAR(bar->GetSig(), r.fs, 1e-6);
    }
    // A strictly larger strain replaces the kept one.
    (*Reinf(*w, 0).GetReinfList())[2]->SetY(-0.21);
    Reinf(*w, 0).CalcStrain(plane, ref);
    EXPECT_EQ(Reinf(*w, 0).GetBarEpss(), (*Reinf(*w, 0).GetReinfList())[2]->GetNo());

    // Without a record every bar still gets its strain and stress and nothing is kept.
    w->SetResObjectsToNull();
    CReinfGroup& top = Reinf(*w, 1);
    const double other[3] = {0.0, 0, 0};
    EXPECT_EQ(top.CalcStrain(other, ref), 3);
    EXPECT_EQ(top.CalcStress(), 3);
    for (const auto& bar : *top.GetReinfList()) {
        EXPECT_EQ(bar->GetEps(), 0.0);
        EXPECT_EQ(bar->GetSig(), 0.0);
    }
    EXPECT_EQ(top.GetEpss(), 0.0);
    EXPECT_EQ(top.GetURepss(), -1);
}

TEST_F(GroupPassTest, PassesWithoutAForceOrLimitAndTheFactorsByCode) {
    // Limit state 4 has no limit strain: no capacity, 9999.
    auto w = Designing(4, 0.5, 10, 0);
    const double plane[3] = {0.5, 10, 0}, ref[2] = {0, 0};
    EXPECT_EQ(Reinf(*w, 0).CalcStrain(plane, ref), 3);
    EXPECT_EQ(Reinf(*w, 0).GetURepss(), 9999);

    // The factors: the design set's, times the safety-class factor under BBK94.
    const double gn = m_model->GetSectDesParPtr(1)->GetGammaN();
    EXPECT_EQ(Reinf(*w, 0).GetGamma(1, 1, 0), 1.15);
    m_model->SetConcrCode(103);
    EXPECT_NEAR(Reinf(*w, 0).GetGamma(1, 1, 0), 1.15 * gn, 1e-12);
    EXPECT_NEAR(Reinf(*w, 0).GetGamma(1, 1, 1), 1.05 * gn, 1e-12);
    EXPECT_NEAR(Reinf(*w, 0).GetFsd(1), 500000.0 / (1.15 * gn), 1e-6) << "fsk / gamma off code 105";
    m_model->SetConcrCode(105);

    // Without a force the passes do nothing.
    w->SetForce(nullptr, nullptr);
    EXPECT_EQ(Reinf(*w, 0).CalcStrain(plane, ref), 6);
    EXPECT_EQ(Reinf(*w, 0).CalcStress(), 6);
    CReinfGroup loose;
    EXPECT_EQ(loose.CalcCrackWidths(plane, plane, ref, 1, 0.0), 6);
    EXPECT_EQ(loose.GetGamma(1, 1, 0), -1.0);
    EXPECT_EQ(loose.GetFsd(1), 0.0);
    EXPECT_EQ(loose.GetSrmMax(), 1000000.0);
}

// Load kind 0 gives every bundle a crack width of 0.0, kept for the first bundle.
TEST_F(GroupPassTest, CrackPassOfLoadKindZero) {
    auto w = Designing(3, 0.5, 10, 0);
    const double plane[3] = {0.5, 10, 0}, ref[2] = {0, 0};
    CReinfGroup& g = Reinf(*w, 0);
    g.CalcStrain(plane, ref);
    EXPECT_EQ(g.CalcCrackWidths(plane, plane, ref, 0, 0.0), 3);
    EXPECT_EQ(g.GetWk(), 0.0);
    EXPECT_EQ(g.GetBarWk(), (*g.GetReinfList())[0]->GetNo());
    EXPECT_EQ(g.GetURwk(), 0);
}

// A key section's group at a uniform 1.0 per mille: 3 bars x 201.062 mm² x 200 MPa, with the
// factors read through the key section's project.
TEST_F(GroupPassTest, KeySectionGroupSumsTakeTheirFactorsFromTheProject) {
    CReinfGroup* bottom = Key().GetReinfGroupPtr(1);
    ASSERT_NE(bottom, nullptr);
    ASSERT_EQ(bottom->Update(), 1);
    ASSERT_EQ(bottom->GetReinfList()->size(), 3u);
    const double ref[2] = {0, 0}, uniform[3] = {1.0, 0, 0};
    double out[3];
    EXPECT_EQ(bottom->CalcIntForces(1, ref, uniform, out), 0);
    EXPECT_NEAR(out[0], 3 * kBarArea * 0.2, 1e-9);
    EXPECT_NEAR(out[0], 120.637, 5e-4);
    EXPECT_NEAR(out[1], 0.2 * out[0], 1e-9);
    bottom->SetReinfDesParNo(9);
    EXPECT_EQ(bottom->CalcIntForces(1, ref, uniform, out), -2);
    EXPECT_EQ(out[0], 0.0);
    CReinfGroup loose;
    EXPECT_EQ(loose.CalcIntForces(1, ref, uniform, out), -2);
}

// The polygon sum counts the bars inside the polygon (whole millimetres) at the linear strain,
// in kN as the other sums: the outline holds all three bottom bars, the lower half-height
// rectangle none of the top ones.
TEST_F(GroupPassTest, AxialForceWithinAPolygon) {
    auto w = Work();
    auto& outline = *w->GetConvSectPointList();
    EXPECT_NEAR(Reinf(*w, 0).AxialForceByArea(1, outline, 1.0, 1.0, 0.5, 0.25), 3 * kBarArea * 0.2, 1e-9);
    CWorkSection::SectPointList lower;
    const std::array<std::array<double, 2>, 4> corners = {{{-0.15, -0.25}, {0.15, -0.25}, {0.15, 0.0}, {-0.15, 0.0}}};
    for (const auto& xy : corners) lower.push_back(std::make_unique<CSectPoint>(xy[0], xy[1]));
    EXPECT_EQ(Reinf(*w, 1).AxialForceByArea(1, lower, 1.0, 1.0, 0.5, 0.25), 0.0);
    EXPECT_NEAR(Reinf(*w, 0).AxialForceByArea(1, lower, 1.0, 1.0, 0.5, 0.25), 3 * kBarArea * 0.2, 1e-9);
    CReinfGroup loose;
    EXPECT_EQ(loose.AxialForceByArea(1, outline, 1.0, 1.0, 0.5, 0.25), 0.0);
}

// --- prestress ------------------------------------------------------------------------------------

class PrestPassTest : public GroupPassTest {
protected:
    void SetUp() override {
        GroupPassTest::SetUp();
        ASSERT_EQ(0, Run("TE, 1, 10, 1, 1, 2, 2, 100, 100, 150, 150, 400, 1, 0, POST, \"P\"\r\n"
                         "TEAS, 1, 10, 1, 1, 1, 6, 50, 1, 1, 1000\r\n"))
            << m_messages;
    }
    static CPrestGroup& Prest(CWorkSection& w) { return *w.GetPrestGroupList()->front(); }
    // The plane under the post-tensioning forces: strain vector (e0, kx, ky) about the centre and
    // its record form (Kappa never negative, so Phi = pi for a negative kx).
    static constexpr double kPlane[3] = {-0.37311, -3.97866, 0.0};
};

// sigma at the prestrain alone: 6 per mille x 195 GPa = 1170 MPa (below fp0.1k / gamma / Ep =
// 7.31 per mille), on 1000 mm² at y = -0.15.
TEST_F(PrestPassTest, InitialForcesBondingAndTheSumsAtThePlane) {
    auto w = Designing(1, -0.37311, 3.97866, kPi);
    CPrestGroup& g = Prest(*w);
    ASSERT_EQ(g.GetPrestList()->size(), 1u);
    const CPrest& cable = *g.GetPrestList()->front();
    EXPECT_NEAR(cable.GetX(), 0.0, 1e-9);
    EXPECT_NEAR(cable.GetY(), -0.15, 1e-9);
    EXPECT_NEAR(cable.GetAs(), 1000.0, 1e-9);

    double f[3];
    EXPECT_EQ(g.CalcInitialForces(1, f), 1);
    EXPECT_NEAR(f[0], 1170.0, 1e-6);
    EXPECT_NEAR(f[1], 175.5, 1e-6);
    EXPECT_NEAR(f[2], 0.0, 1e-12);
    double post[3] = {0, 0, 0};
    w->CalcPostTensionForces(post);
    EXPECT_NEAR(post[0], -1170.0, 1e-6);
    EXPECT_NEAR(post[1], -175.5, 1e-6);

    // Bonding: minus the plane's strain at the cable, e0 - y kx = -0.96991; a second step gives
    // the same, not its negation added.
    const double ref[2] = {0, 0};
    const double atCable = kPlane[0] - (-0.15) * kPlane[1];
    for (int step = 1; step <= 2; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(g.CalcAddEpssi(kPlane, ref), 3);
        EXPECT_NEAR(cable.GetAddEpssi(), -atCable, 1e-12);
        EXPECT_NEAR(cable.GetAddEpssi(), 0.96990, 2e-5);
    }
    // At that plane the bonded cable carries its prestress alone.
    double n, mx, my;
    EXPECT_EQ(g.InternalForces(1, &n, &mx, &my), 1);
    EXPECT_NEAR(n, 1170.0, 1e-6);
    EXPECT_NEAR(mx, 175.5, 1e-6);
    // The post-tensioned group stays out of the post-tensioning state's sums.
    double wn, wx, wy, pn, px, py;
    w->InternalForcesPost(1, &pn, &px, &py);
    w->InternalForces(1, &wn, &wx, &wy);
    EXPECT_NEAR(pn, wn - n, 1e-9);
    EXPECT_NEAR(px, wx - mx, 1e-9);

    // Strain and stress passes: 6.0 per mille of 10 (URepsp 60), 1170 MPa of ft / gamma (72).
    EXPECT_EQ(g.CalcStrain(kPlane, ref), 3);
    EXPECT_NEAR(g.GetEpsp(), 6.0, 1e-9);
    EXPECT_EQ(g.GetURepsp(), 60);
    EXPECT_EQ(g.GetBarEpsp(), cable.GetNo());
    EXPECT_EQ(g.CalcStress(), 3);
    EXPECT_NEAR(g.GetFp(), 1170000.0, 1e-3);
    EXPECT_EQ(g.GetURfp(), static_cast<int>(100.0 * 1170.0 / (1860.0 / 1.15)));
    EXPECT_EQ(g.GetURfp(), 72);
}

TEST_F(PrestPassTest, ExternalPreTensionedAndTheFactorsOfAnotherCode) {
    auto w = Designing(1, 0, 0, 0);
    CPrestGroup& g = Prest(*w);
    const double zero[3] = {0, 0, 0}, ref[2] = {0, 0};
    // An external group carries nothing and records its prestrain.
    g.SetExternal(1);
    double n = 1, mx = 1, my = 1;
    EXPECT_EQ(g.InternalForces(1, &n, &mx, &my), 1);
    EXPECT_EQ(n, 0.0);
    EXPECT_EQ(mx, 0.0);
    EXPECT_EQ(g.CalcStrain(kPlane, ref), 3);
    EXPECT_EQ(g.GetEpsp(), 6.0);
    g.SetExternal(0);
    // A pre-tensioned group is not bonded afterwards.
    g.GetPrestList()->front()->SetAddEpssi(0.5);
    g.SetTenType(1);
    EXPECT_EQ(g.CalcAddEpssi(kPlane, ref), 3);
    EXPECT_EQ(g.GetPrestList()->front()->GetAddEpssi(), 0.0);
    // Off code 105 the prestrain is scaled by the factor: 6 x 1.25 under code 101's factor.
    m_model->SetConcrCode(101);
    m_model->GetPrestDesParPtr(1)->SetGammaULS(1.25);
    EXPECT_EQ(g.CalcStrain(zero, ref), 3);
    EXPECT_NEAR(g.GetPrestList()->front()->GetEps(), 7.5, 1e-12);
    // Without a force the passes do nothing.
    w->SetForce(nullptr, nullptr);
    EXPECT_EQ(g.CalcAddEpssi(kPlane, ref), 6);
    EXPECT_EQ(g.CalcStrain(kPlane, ref), 6);
    EXPECT_EQ(g.CalcStress(), 6);
}

// A prestress group and a reinforcement group between the same two points: the smaller spacing
// governs both; the top group lies on another face.
TEST_F(PrestPassTest, GoverningCrackSpacingOfAFace) {
    auto w = Designing(3, 0, 0, 0);
    CPrestGroup& p = Prest(*w);
    ASSERT_EQ(p.GetPointNo1(), Reinf(*w, 0).GetPointNo1());
    ASSERT_EQ(p.GetPointNo2(), Reinf(*w, 0).GetPointNo2());
    p.SetSrkp(150.0);
    Reinf(*w, 0).SetSrk(120.0);
    Reinf(*w, 1).SetSrk(80.0);
    EXPECT_EQ(p.GetGoverningSrk(), 120.0);
    EXPECT_EQ(Reinf(*w, 0).GetGoverningSrk(), 120.0);
    EXPECT_EQ(Reinf(*w, 1).GetGoverningSrk(), 80.0);
    // A group's own spacing not computed yet gives way to the other's.
    Reinf(*w, 0).SetSrk(-1.0);
    EXPECT_EQ(Reinf(*w, 0).GetGoverningSrk(), 150.0);
}

// The key section's cable at its plane: the same law with the project's factors.
TEST_F(PrestPassTest, KeySectionGroupSums) {
    CPrestGroup* g = Key().GetPrestGroupPtr(1);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->Update(), 1);
    const double ref[2] = {0, 0}, zero[3] = {0, 0, 0};
    double f[3];
    EXPECT_EQ(g->CalcIntForces(1, ref, zero, f), 0);
    EXPECT_NEAR(f[0], 1170.0, 1e-6);
    EXPECT_NEAR(f[1], 175.5, 1e-6);
    CPrestGroup loose;
    EXPECT_EQ(loose.CalcIntForces(1, ref, zero, f), -2);
}

}  // namespace
