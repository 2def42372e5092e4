// The passes of reinforcement groups after a strain plane is found (strains, stresses,
// utilisations into the attached records), the factors by code and the forces of a key section's
// group. The section is the fixture's 300 x 500 mm rectangle (code 105) made by command text;
// expected values are hand formulas written out in each test.
#include <gtest/gtest.h>

#include <cmath>

#include "design/DesPar.h"
#include "design/ReinfGroup.h"
#include "model/Structure.h"
#include "tests/support/StrainPlaneFixture.h"

namespace {

class GroupPassTest : public StrainPlaneFixture {
protected:
    // The work section designing a force of `limitState` (its records attached) at plane (eps,
    // kappa, phi).
    std::unique_ptr<CWorkSection> Designing(int limitState, double eps, double kappa, double phi)
    {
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
TEST_F(GroupPassTest, ReinforcementStrainAndStressPassesKeepTheExtremes)
{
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
        for (const auto& bar : *g.GetReinfList())
            EXPECT_NEAR(bar->GetSig(), r.fs, 1e-6);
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

TEST_F(GroupPassTest, PassesWithoutAForceOrLimitAndTheFactorsByCode)
{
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
TEST_F(GroupPassTest, CrackPassOfLoadKindZero)
{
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
TEST_F(GroupPassTest, KeySectionGroupSumsTakeTheirFactorsFromTheProject)
{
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

}  // namespace
