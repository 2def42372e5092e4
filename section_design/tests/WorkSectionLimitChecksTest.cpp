// Whether a designed section meets its strain and crack-width limits: the concrete strain of the
// most compressed fibre, the strain of each group (either sign), and in the serviceability limit
// state with the crack switch the crack widths, against WkMax times kc under NS-EN 1992-1-1 only.
// A value equal to its limit holds. The section is the fixture's rectangle with two groups of bars.
#include <gtest/gtest.h>

#include "design/DesPar.h"
#include "design/MatPar.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "tests/support/StrainPlaneFixture.h"

namespace {

class LimitChecksTest : public StrainPlaneFixture {
protected:
    // The section designing a force of `limitState`, its groups given the unstrained plane (and
    // crack widths of 0) as a design hands a plane to them before the checks.
    std::unique_ptr<CWorkSection> Designing(int limitState) {
        auto w = Work();
        m_force = std::make_unique<CForce>(limitState, 4, 17, 0.5);
        w->SetForce(m_force.get(), nullptr);
        const double flat[3] = {0.0, 0.0, 0.0};
        EXPECT_EQ(w->CalcStrain(flat), 3);
        for (auto& g : *w->GetReinfGroupList()) g->SetWk(0.0);
        return w;
    }
    std::unique_ptr<CForce> m_force;
};

TEST_F(LimitChecksTest, StrainAndCrackLimits) {
    struct Row {
        const char* what;
        int code, limitState, crack;
        double e1;    // E1 of the record (per mille), against 0.003
        double epss;  // the bottom group's strain (per mille), against 0.005
        double wk;    // the bottom group's crack width (mm), against 0.2 (kc 1.3)
        int concrete, reinf, reinfCrack, all;
    };
    const Row rows[] = {
        {"concrete at its limit", 105, 1, 0, -3.0, 0.0, 0.0, 3, 3, 3, 3},
        {"concrete a millionth beyond", 105, 1, 0, -3.000003, 0.0, 0.0, 4, 3, 3, 4},
        {"steel at its limit", 105, 1, 0, -1.0, 5.0, 0.0, 3, 3, 3, 3},
        {"steel beyond in tension", 105, 1, 0, -1.0, 5.00001, 0.0, 3, 4, 3, 4},
        {"steel beyond in compression", 105, 1, 0, -1.0, -5.2, 0.0, 3, 4, 3, 4},
        {"crack within WkMax kc", 105, 3, 1, -1.0, 1.0, 0.25, 3, 3, 3, 3},
        {"crack beyond WkMax kc", 105, 3, 1, -1.0, 1.0, 0.27, 3, 3, 4, 4},
        {"crack beyond WkMax off code 105", 101, 3, 1, -1.0, 1.0, 0.25, 3, 3, 4, 4},
        {"crack switch off", 105, 3, 0, -1.0, 1.0, 0.27, 3, 3, 4, 3},
        {"ultimate limit state", 105, 1, 1, -1.0, 1.0, 0.27, 3, 3, 4, 3},
        {"strains decide first", 105, 3, 1, -3.1, 1.0, 0.27, 4, 3, 4, 4},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        m_model->SetConcrCode(r.code);
        m_model->GetConcrDesParPtr(1)->SetEpslim(r.limitState, 0.003);
        CReinfDesPar& des = *m_model->GetReinfDesParPtr(1);
        des.SetEpslim(r.limitState, 0.005);
        des.SetKt(1.3);
        des.SetWkMax(0.2);
        auto w = Designing(r.limitState);
        w->GetSectionRes()->SetE1(r.e1);
        CReinfGroup& bottom = *(*w->GetReinfGroupList())[0];
        bottom.SetEpss(r.epss);
        bottom.SetWk(r.wk);
        EXPECT_EQ(w->CheckConcrStrain(), r.concrete);
        EXPECT_EQ(w->CheckReinfStrain(), r.reinf);
        EXPECT_EQ(w->CheckReinfCrack(), r.reinfCrack);
        EXPECT_EQ(w->CheckPrestStrain(), 3) << "no prestress groups";
        EXPECT_EQ(w->CheckPrestCrack(), 3);
        EXPECT_EQ(w->CheckStrainAndCrackLimits(r.crack), r.all);
    }
}

// Under NS-EN 1992-1-1 a plane that compresses the whole section must not pass eps_c2 at 3/7 of
// its depth from the more compressed face (eps_c2 2, eps_cu2 3.5 per mille: 1 - 2 / 3.5 = 3/7);
// with any tension, or under another code, the compressed fibre alone counts (limit 3.5).
TEST_F(LimitChecksTest, SectionsWhollyInCompressionTurnAboutThePivot) {
    const CConcrMatPar& mat = *m_model->GetConcrMatParPtr(1);
    ASSERT_NEAR(mat.GetEpsc2(), 0.002, 1e-12);
    ASSERT_NEAR(mat.GetEpscu2(), 0.0035, 1e-12);
    struct Row {
        const char* what;
        int code;
        double e1, e2;  // per mille; at 3/7 of the depth e1 + 3/7 (e2 - e1)
        int concrete;
    };
    const Row rows[] = {
        {"eps_cu2 at the face, zero at the other", 105, -3.5, 0.0, 3},
        {"uniform eps_c2", 105, -2.0, -2.0, 3},
        {"uniform beyond eps_c2", 105, -2.01, -2.01, 4},
        {"turned past the pivot (-2.029 there)", 105, -3.4, -0.2, 4},
        {"turned short of the pivot (-1.971 there)", 105, -3.0, -0.6, 3},
        {"tension at the other face", 105, -3.4, 0.1, 3},
        {"NS 3473: the compressed fibre alone", 102, -3.4, -0.2, 3},
        {"NS 3473: uniform beyond eps_c2", 102, -2.01, -2.01, 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        m_model->SetConcrCode(r.code);
        m_model->GetConcrDesParPtr(1)->SetEpslim(1, 0.0035);
        auto w = Designing(1);
        w->GetSectionRes()->SetE1(r.e1);
        w->GetSectionRes()->SetE2(r.e2);
        EXPECT_EQ(w->CheckConcrStrain(), r.concrete);
        EXPECT_EQ(w->CheckStrainAndCrackLimits(0), r.concrete);
    }
}

TEST_F(LimitChecksTest, PrestressLimitsAndNoForce) {
    ASSERT_EQ(0, Run("TE, 1, 10, 1, 1, 2, 2, 100, 100, 150, 150, 400, 1, 0, POST, \"P\"\r\n"
                     "TEAS, 1, 10, 1, 1, 1, 6, 50, 1, 1, 1000\r\n"))
        << m_messages;
    CPrestDesPar& des = *m_model->GetPrestDesParPtr(1);
    des.SetEpslim(3, 0.01);
    des.SetKt(1.0);
    des.SetWkMax(0.2);
    auto w = Designing(3);
    CPrestGroup& g = *w->GetPrestGroupList()->front();
    struct Row {
        double epsp, wkp;
        int strain, crack;
    };
    const Row rows[] = {{10.0, 0.2, 3, 3}, {-10.5, 0.2, 4, 3}, {6.0, 0.21, 3, 4}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.epsp);
        g.SetEpsp(r.epsp);
        g.SetWkp(r.wkp);
        EXPECT_EQ(w->CheckPrestStrain(), r.strain);
        EXPECT_EQ(w->CheckPrestCrack(), r.crack);
        EXPECT_EQ(w->CheckStrainAndCrackLimits(1), r.strain == 4 || r.crack == 4 ? 4 : 3);
    }
    w->SetForce(nullptr, nullptr);
    EXPECT_EQ(w->CheckStrainAndCrackLimits(1), 0);
    EXPECT_EQ(w->CheckConcrStrain(), 4);
    EXPECT_EQ(w->CheckReinfStrain(), 4);
    EXPECT_EQ(w->CheckPrestStrain(), 4);
}

}  // namespace
