// The design of a work section for the forces of one design section: the stepping of the most
// stretched group until a plane carries the force, the records the result pass leaves, the choice
// of the group to step, and the pieces of a force's work (long-term force, buckling lengths by
// code, prestress as external forces, the force attack point).
//
// The section (made as a user makes it, under NS-EN 1992-1-1 with its default sets): a rectangle
// 300 x 500 mm at station 5 of reference line 0; group 1 on the bottom face (covers 42 mm) with
// type 12 (3 bars of 12 mm) and the step table 12, 16, 20 (3 bars of 12, 16, 20 mm); group 2 on
// the top face, type 112 (2 bars of 12 mm), locked. Its forces are given by SECTFORCE.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "design/DesPar.h"
#include "design/DesignSetup.h"
#include "design/GroupRes.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/SectionRes.h"
#include "geometry/KeySection.h"
#include "section_design/WorkSection.h"
#include "model/Force.h"
#include "model/Structure.h"
#include "tests/support/CommandFixture.h"

// The private steps of a design, as the tests call them one by one.
class CWorkSectionDesignTestAccess {
public:
    static int DesignForNandM(CWorkSection& w, double q[3], const CDesignSetup& s, int* changed) {
        return w.CalcDesignForNandM(q, &s, changed);
    }
    static int FindGroupToStep(CWorkSection& w, int stepCompr) { return w.FindGroupToStep(stepCompr); }
    static CForce* FindLongTermForce(const CForce& f, const std::vector<CForce*>& all) {
        return CWorkSection::FindLongTermForce(f, all);
    }
    static CForce* PermForce(const CWorkSection& w) { return w.m_PermForce; }
    static int StartForce(CWorkSection& w, CForce* f, const std::vector<CForce*>& all, const CDesignSetup& s,
                          int designPass, int setting[2]) {
        double q[3];
        return w.StartForce(f, all, s, designPass, setting, q, nullptr);
    }
    static int TransformForces(CWorkSection& w, CForce* f) { return w.TransformForces(f); }
    static int PrestressExternalForces(CWorkSection& w, double* n, double* mx, double* my) {
        return w.CalcPrestressExternalForces(n, mx, my);
    }
};

namespace {

using Access = CWorkSectionDesignTestAccess;

class WorkSectionDesignTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        UseNsEnProject();
        ASSERT_EQ(0, Run("REFLINE, 0, 1\r\n"
                         "XSECT, 0, 5, 11, CONCR, 1, 1, 1, \"S2\"\r\nDIM, 0, 5, 300, 500\r\n"
                         "RETYP, 12, 1, 3, 1, 12\r\nRETYP, 16, 1, 3, 1, 16\r\nRETYP, 20, 1, 3, 1, 20\r\n"
                         "RETYP, 112, 1, 2, 1, 12\r\n"
                         "RE, 0, 5, 1, 2, 2, 42, 42, 42, 42, 250\r\nREAS, 0, 5, 1, 1, 1, , 12, 0, 12, 16, 20\r\n"
                         "RE, 0, 5, 2, 1, 2, 42, 42, 42, 42, 250\r\nREAS, 0, 5, 2, 1, 1, , 112, 1\r\n"))
            << m_messages;
    }
    // The work section of the key section as the design takes it: updated, no temporary lists.
    std::unique_ptr<CWorkSection> Work() {
        auto w = std::make_unique<CWorkSection>(m_model.get(), *m_model->GetKeySectionPtr(0, 5), nullptr);
        w->Update(0);
        return w;
    }
    // Runs SECTFORCE lines and gathers the section's own forces, in line order.
    void Forces(const std::string& lines) {
        ASSERT_EQ(0, Run(lines)) << m_messages;
        m_owned.clear();
        m_all.clear();
        CWorkSection gatherer;
        gatherer.SetStructure(m_model.get());
        gatherer.SetStationNo(5);
        ASSERT_EQ(gatherer.GetArrayOfConnectedForces(0, 1, 0, &m_owned, &m_all), 1);
    }
    static CDesignSetup Setup(int lockTypes, int stepCompr = 0) {
        CDesignSetup s(3, "S");
        s.SetLockTypes(lockTypes);
        s.SetStepCompr(stepCompr);
        return s;
    }
    static int GroupType(const CSectionRes& r, int group) {
        return (*r.GetReinfGroupResList())[static_cast<size_t>(group - 1)]->GetReinfTypeNo();
    }
    static int CurrentType(CWorkSection& w, int group) { return w.GetReinfGroupPtr(group)->GetReinfTypeNo(); }

    // By hand, the forces of the plane (e0 at the centre, kappa about x, per mille and per mille per
    // m) with 3 bars of 16 mm at y -0.2 m and 2 of 12 mm at y 0.202 m, both elastic (Es 200 GPa), and
    // the compressed concrete above the neutral axis y0 = e0 / kappa on the parabola of NS-EN 1992-1-1
    // (fcd = 0.85 x 35 / 1.5 MPa, eps c2 2 per mille): with a = kappa / 2 and c = 0.25 - y0, the
    // block carries b fcd (a c² - a² c³ / 3) at the lever y0 + (2 a c³ / 3 - a² c⁴ / 4) / (a c² - a² c³ / 3).
    static void ExpectCarries(double e0, double kappa, double n, double mx) {
        const double pi = 3.14159265358979, es = 200000.0, fcd = 0.85 * 35000.0 / 1.5, b = 0.3;
        const double as16 = 3 * pi * 64.0, as12 = 2 * pi * 36.0;  // mm²
        const double fs1 = as16 * es * (e0 + 0.2 * kappa) / 1e6;      // kN, tension positive
        const double fs2 = as12 * es * (e0 - 0.202 * kappa) / 1e6;
        const double y0 = e0 / kappa, a = kappa / 2.0, c = 0.25 - y0;
        const double area = a * c * c - a * a * c * c * c / 3.0;
        const double moment = 2.0 * a * c * c * c / 3.0 - a * a * c * c * c * c / 4.0;
        const double fc = -b * fcd * area;
        const double lever = y0 + moment / area;
        EXPECT_NEAR(fs1 + fs2 + fc, n, 0.5);
        EXPECT_NEAR(-(fs1 * -0.2 + fs2 * 0.202 + fc * lever), mx, 0.05);
    }

    CForceList m_owned;
    std::vector<CForce*> m_all;
};

// Mx 100 kNm: 3 bars of 12 mm (339 mm², at most 147 kN) cannot carry it, no plane is found and the
// bottom group steps to 16 mm, where the plane (strain at the centre, curvature) gives the corner
// strains e0 -+ 0.25 kx. Locked types leave the 12 mm bars and a record that failed to converge.
TEST_F(WorkSectionDesignTest, StepsTheBottomGroupUntilAPlaneCarriesTheForce) {
    struct Row {
        int lockTypes;
        int changed, type;
        double eps, kappa;  // the record's plane; kappa 0 for Phi 999.0
        int urEpsc;
    };
    const Row rows[] = {
        {0, 1, 16, 0.80449, 6.12268, 20},
        {1, 0, 12, 0.0, 0.0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.lockTypes);
        Forces("SECTFORCE, 1, ULS, 5, , 0, 100, 0, 0, 0, 0\r\n");
        auto w = Work();
        const CDesignSetup setup = Setup(r.lockTypes);
        int changed = 0;
        EXPECT_EQ(w->CalcSectionDesign(&m_all, &m_all, &changed, &setup, nullptr), 3);
        EXPECT_EQ(changed, r.changed);
        ASSERT_EQ(m_all.size(), 1u);
        const CSectionRes* res = m_all[0]->GetSectionResPtr();
        ASSERT_NE(res, nullptr);
        EXPECT_EQ(w->GetSectionRes(), res);
        EXPECT_EQ(GroupType(*res, 1), r.type);
        EXPECT_EQ(GroupType(*res, 2), 112);
        EXPECT_EQ(CurrentType(*w, 1), r.type);
        // The force is given back as it came.
        EXPECT_EQ(m_all[0]->GetForce(3), 100.0);
        if (r.lockTypes) {
            EXPECT_EQ(res->GetPhi(), 999.0);
            EXPECT_EQ(res->GetStatus(), -2);
            continue;
        }
        // The plane is found to the iteration's tolerances (Mx within 0.016 kNm): a few parts in 10,000.
        EXPECT_NEAR(res->GetEps(), r.eps, 5e-4);
        EXPECT_NEAR(res->GetKappa(), r.kappa, 5e-4);
        EXPECT_NEAR(res->GetPhi(), 0.0, 1e-9);
        EXPECT_NEAR(res->GetE1(), res->GetEps() - 0.25 * res->GetKappa(), 1e-9);
        EXPECT_NEAR(res->GetE2(), res->GetEps() + 0.25 * res->GetKappa(), 1e-9);
        EXPECT_NEAR(res->GetE1(), -0.7262, 5e-4);
        EXPECT_NEAR(res->GetE2(), 2.3352, 5e-4);
        EXPECT_EQ(res->GetURepsc(), r.urEpsc);
        ExpectCarries(res->GetEps(), res->GetKappa(), 0.0, 100.0);
    }
}

// Without the concrete design set the section is not designed: one error names it, the answer is
// "data missing" and no force gets a record.
TEST_F(WorkSectionDesignTest, MissingSetDesignsNothing) {
    Forces("SECTFORCE, 1, ULS, 5, , 0, 100, 0, 0, 0, 0\r\nSECTFORCE, 2, SLS, 5, , 0, 60, 0, 0, 0, 0\r\n");
    auto w = Work();
    w->SetDesParNo(99);
    const CDesignSetup setup = Setup(0);
    int changed = 0;
    m_boxes.clear();
    EXPECT_EQ(w->CalcSectionDesign(&m_all, &m_all, &changed, &setup, nullptr), 6);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_NE(m_boxes[0].find("Material parameter or design parameter set missing for reference line 0 at station "
                              "5.000!"),
              std::string::npos)
        << m_boxes[0];
    EXPECT_EQ(changed, 0);
    for (const CForce* f : m_all) EXPECT_EQ(f->GetSectionResPtr(), nullptr);
    EXPECT_EQ(CurrentType(*w, 1), 12);
}

// Slenderness and crack widths take part when the setup asks for them: no warning that they are
// missing, and the SLS record gets its crack width (the bottom group's, under Mx 60 kNm a cracked
// section).
TEST_F(WorkSectionDesignTest, SlendernessAndCrackWidthsTakePartWhenAsked) {
    Forces("SECTFORCE, 1, ULS, 5, , 0, 100, 0, 0, 0, 0\r\nSECTFORCE, 2, SLS, 5, , 0, 60, 0, 0, 0, 0\r\n");
    for (int asked : {0, 1}) {
        SCOPED_TRACE(asked);
        auto w = Work();
        CDesignSetup setup = Setup(1);
        setup.SetSlender(asked);
        setup.SetCrack(asked);
        int changed = 0;
        m_boxes.clear();
        EXPECT_EQ(w->CalcSectionDesign(&m_all, &m_all, &changed, &setup, nullptr), 3);
        for (const std::string& box : m_boxes) EXPECT_EQ(box.find("not available yet"), std::string::npos) << box;
        const CSectionRes* uls = m_all[0]->GetSectionResPtr();
        const CSectionRes* sls = m_all[1]->GetSectionResPtr();
        ASSERT_NE(uls, nullptr);
        ASSERT_NE(sls, nullptr);
        ASSERT_FALSE(sls->GetReinfGroupResList()->empty());
        // The result pass gives every serviceability force its widths; the switch only decides
        // whether the design steps reinforcement until they hold.
        EXPECT_GT(sls->GetReinfGroupResList()->front()->GetWk(), 0.0);
    }
}

// N -3300 kN with every steppable group compressed: without compression stepping nothing steps
// (11 at once); with it the bottom group runs through 16 and 20 mm and then has nothing left.
TEST_F(WorkSectionDesignTest, CompressedGroupsStepOnlyWhenAsked) {
    struct Row {
        int stepCompr;
        int changed, type;
    };
    const Row rows[] = {{0, 0, 12}, {1, 1, 20}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stepCompr);
        Forces("SECTFORCE, 1, ULS, 5, , -3300, 0, 0, 0, 0, 0\r\n");
        auto w = Work();
        ASSERT_EQ(w->PrepareForDesignCalculations(), 1);
        w->SetForce(m_all[0], nullptr);
        const CDesignSetup setup = Setup(0, r.stepCompr);
        int changed = 0;
        double q[3] = {0, 0, 0};
        EXPECT_EQ(Access::DesignForNandM(*w, q, setup, &changed), 11);
        EXPECT_EQ(changed, r.changed);
        EXPECT_EQ(CurrentType(*w, 1), r.type);
    }
}

// The group stepped is the most stretched steppable one (the first of equal ones); when every
// steppable group is compressed, the most compressed one, and only with compression stepping.
TEST_F(WorkSectionDesignTest, ChoosesTheGroupToStep) {
    ASSERT_EQ(0, Run("REAS, 0, 5, 2, 1, 1, , 112, 0, 112, 16\r\n")) << m_messages;
    Forces("SECTFORCE, 1, ULS, 5, , 0, 0, 0, 0, 0, 0\r\n");
    struct Row {
        const char* what;
        double eps, kappa, phi;  // the plane: kappa about the axis at phi (0: top compressed)
        int stepCompr, group;
    };
    const double pi = 3.14159265358979;
    const Row rows[] = {
        {"uniform tension: the first group", 1.0, 0.0, 0.0, 0, 1},
        {"top stretched", 0.0, 4.0, pi, 0, 2},
        {"bottom stretched", 0.0, 4.0, 0.0, 0, 1},
        {"all compressed", -1.0, 0.0, 0.0, 0, 0},
        {"all compressed, compression stepping: the first", -1.0, 0.0, 0.0, 1, 1},
        {"top most compressed", -1.0, 1.0, 0.0, 1, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        auto w = Work();
        ASSERT_EQ(w->PrepareForDesignCalculations(), 1);
        w->SetForce(m_all[0], nullptr);
        w->GetSectionRes()->SetEps(r.eps);
        w->GetSectionRes()->SetKappa(r.kappa);
        w->GetSectionRes()->SetPhi(r.phi);
        EXPECT_EQ(Access::FindGroupToStep(*w, r.stepCompr), r.group);
    }
    // A locked group is never chosen: with the top stretched, only the compressed bottom group is left.
    ASSERT_EQ(0, Run("REAS, 0, 5, 2, 1, 1, , 112, 1, 112, 16\r\n")) << m_messages;
    auto w = Work();
    ASSERT_EQ(w->PrepareForDesignCalculations(), 1);
    w->SetForce(m_all[0], nullptr);
    w->GetSectionRes()->SetKappa(4.0);
    w->GetSectionRes()->SetPhi(pi);
    EXPECT_EQ(Access::FindGroupToStep(*w, 0), 0);
    EXPECT_EQ(Access::FindGroupToStep(*w, 1), 1);
}

// A step table that names a type twice would lead the group round in a circle: the stepping ends.
TEST_F(WorkSectionDesignTest, AStepTableWithRepeatsEnds) {
    ASSERT_EQ(0, Run("REAS, 0, 5, 1, 1, 1, , 12, 0, 12, 16, 12, 16\r\n")) << m_messages;
    Forces("SECTFORCE, 1, ULS, 5, , 0, 500, 0, 0, 0, 0\r\n");
    auto w = Work();
    ASSERT_EQ(w->PrepareForDesignCalculations(), 1);
    w->SetForce(m_all[0], nullptr);
    const CDesignSetup setup = Setup(0);
    int changed = 0;
    double q[3] = {0, 0, 0};
    EXPECT_EQ(Access::DesignForNandM(*w, q, setup, &changed), 11);
    EXPECT_EQ(changed, 1);
}

// Limit state 4 is neither designed nor given a result; the others keep a record each. A null entry
// among the forces ends the calculation with 0.
TEST_F(WorkSectionDesignTest, LimitStateFourAndNullEntries) {
    // SECTFORCE takes no fatigue forces; element forces may carry them.
    Forces("SECTFORCE, 1, ULS, 5, , 0, 40, 0, 0, 0, 0\r\nSECTFORCE, 2, ULS, 5, , 0, 100, 0, 0, 0, 0\r\n"
           "SECTFORCE, 3, SLS, 5, , 0, 30, 0, 0, 0, 0\r\n");
    ASSERT_EQ(m_all.size(), 3u);
    m_all[1]->SetLimitState(4);
    auto w = Work();
    const CDesignSetup setup = Setup(0);
    int changed = 0;
    EXPECT_EQ(w->CalcSectionDesign(&m_all, &m_all, &changed, &setup, nullptr), 3);
    EXPECT_EQ(changed, 0);
    EXPECT_NE(m_all[0]->GetSectionResPtr(), nullptr);
    EXPECT_EQ(m_all[1]->GetSectionResPtr(), nullptr);
    EXPECT_NE(m_all[2]->GetSectionResPtr(), nullptr);
    EXPECT_EQ(CurrentType(*w, 1), 12);

    std::vector<CForce*> withNull = {m_all[0], nullptr, m_all[2]};
    auto w2 = Work();
    EXPECT_EQ(w2->CalcSectionDesign(&m_all, &withNull, &changed, &setup, nullptr), 0);
}

// The long-term force: the first force of the long-term combination at the same element and x/L,
// else the force itself.
TEST_F(WorkSectionDesignTest, FindsTheLongTermForce) {
    Forces("SECTFORCE, 1, ULS, 5, 2, 0, 40, 0, 0, 0, 0\r\nSECTFORCE, 2, SLS, 5, , 0, 30, 0, 0, 0, 0\r\n"
           "SECTFORCE, 3, ULS, 5, 7, 0, 50, 0, 0, 0, 0\r\n");
    ASSERT_EQ(m_all.size(), 3u);
    EXPECT_EQ(Access::FindLongTermForce(*m_all[0], m_all), m_all[1]);
    EXPECT_EQ(Access::FindLongTermForce(*m_all[2], m_all), nullptr);
    // Another x/L, however close, is another place.
    CForce elsewhere(1, 2, m_all[1]->GetElementNo(), 1e-9);
    elsewhere.SetLongTermCombNo(2);
    std::vector<CForce*> all = {m_all[0], m_all[1]};
    EXPECT_EQ(Access::FindLongTermForce(elsewhere, all), nullptr);

    auto w = Work();
    ASSERT_EQ(w->PrepareForDesignCalculations(), 1);
    const CDesignSetup setup = Setup(0);
    int setting[2] = {0, 0};
    ASSERT_EQ(Access::StartForce(*w, m_all[0], m_all, setup, 1, setting), 1);
    EXPECT_EQ(Access::PermForce(*w), m_all[1]);
    ASSERT_EQ(Access::StartForce(*w, m_all[2], m_all, setup, 1, setting), 1);
    EXPECT_EQ(Access::PermForce(*w), m_all[2]);
}

// The buckling lengths a force's code takes, through the pass's running setting: code 16 the
// section design set alone (LeX 6, LeY 4), code 2 its combination's setting, code 12 the
// combination's in the design pass only, any other code the setting of the force before it.
TEST_F(WorkSectionDesignTest, BucklingLengthsByCode) {
    ASSERT_EQ(0, Run("DPSECT, 1, 1, 6, 4\r\nORDCOMB, 10, ULS, LC, 1, 1.5\r\nORDCOMB, 11, ULS, LC, 1, 1.0\r\n"
                     "BUCKLDES, OC, 10, 10, 1, 1, 0, 0, 0\r\nBUCKLDES, OC, 11, 11, 1, 0, 0, 0, 0\r\n"))
        << m_messages;
    Forces("SECTFORCE, 1, ULS, 5, , 0, 40, 0, 0, 0, 0\r\n");
    struct Row {
        int code, lc, designPass;
        int before[2];  // the setting of the force before
        double leX, leY;
    };
    const Row rows[] = {
        {16, 1, 1, {0, 0}, 6.0, 4.0},
        {2, 10, 0, {0, 0}, 6.0, 4.0},   // combination 10: the section design set
        {2, 11, 1, {100, 0}, 0.0, 0.0},  // combination 11: no source
        {12, 10, 1, {0, 0}, 6.0, 4.0},
        {12, 10, 0, {0, 0}, 0.0, 0.0},   // the result pass keeps the setting before
        {12, 11, 0, {100, 0}, 6.0, 4.0},
        {1, 11, 1, {100, 0}, 6.0, 4.0},  // no source: the setting before
        {1, 10, 1, {0, 0}, 0.0, 0.0},
    };
    const CDesignSetup setup = Setup(0);
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.code) + " of " + std::to_string(r.lc) + " pass " + std::to_string(r.designPass));
        auto w = Work();
        ASSERT_EQ(w->PrepareForDesignCalculations(), 1);
        CForce force(*m_all[0]);
        force.SetCode(r.code);
        force.SetLoadCombNo(r.lc);
        int setting[2] = {r.before[0], r.before[1]};
        ASSERT_EQ(Access::StartForce(*w, &force, m_all, setup, r.designPass, setting), 1);
        EXPECT_EQ(w->GetStoredLeX(), r.leX);
        EXPECT_EQ(w->GetStoredLeY(), r.leY);
        EXPECT_EQ(force.GetSectionResPtr()->GetLeX(), r.leX);
        EXPECT_EQ(force.GetSectionResPtr()->GetLeY(), r.leY);
    }
}

// One post-tensioned cable of 1000 mm² at (0, -0.15) with 6 per mille of prestrain: its force
// P = 1000 mm² x 195000 MPa x 0.006 = 1170 kN acts on the section as Np = -P, Mxp = -(0.15 P) =
// -175.5 kNm, Myp = 0. Without prestress groups they are 0.
TEST_F(WorkSectionDesignTest, PrestressAsExternalForces) {
    Forces("SECTFORCE, 1, ULS, 5, , 0, 40, 0, 0, 0, 0\r\n");
    struct Row {
        bool cable;
        double np, mxp;
    };
    for (const Row& r : {Row{false, 0.0, 0.0}, Row{true, -1170.0, -175.5}}) {
        SCOPED_TRACE(r.cable);
        if (r.cable) {
            ASSERT_EQ(0, Run("TE, 0, 5, 1, 1, 2, 2, 100, 100, 150, 150, 400, 1, 0, POST, \"P\"\r\n"
                             "TEAS, 0, 5, 1, 1, 1, 6, 50, 1, 1, 1000\r\n"))
                << m_messages;
        }
        auto w = Work();
        ASSERT_EQ(w->PrepareForDesignCalculations(), 1);
        w->SetForce(m_all[0], nullptr);
        double n = 9, mx = 9, my = 9;
        EXPECT_EQ(Access::PrestressExternalForces(*w, &n, &mx, &my), 1);
        const CSectionRes& res = *w->GetSectionRes();
        EXPECT_NEAR(res.GetNp(), r.np, 1e-6);
        EXPECT_NEAR(res.GetMxp(), r.mxp, 1e-6);
        EXPECT_NEAR(res.GetMyp(), 0.0, 1e-9);
        EXPECT_NEAR(n, -r.np, 1e-6);
        EXPECT_NEAR(mx, -r.mxp, 1e-6);
    }
    // The prestress material set gone: data missing, nothing written.
    auto w = Work();
    w->GetPrestGroupList()->front()->SetPrestMatParNo(99);
    w->SetForce(m_all[0], nullptr);
    w->GetSectionRes()->SetNp(5.0);
    EXPECT_EQ(Access::PrestressExternalForces(*w, nullptr, nullptr, nullptr), 6);
    EXPECT_EQ(w->GetSectionRes()->GetNp(), 5.0);
    // Without a force: 0.
    w->SetForce(nullptr, nullptr);
    EXPECT_EQ(Access::PrestressExternalForces(*w, nullptr, nullptr, nullptr), 0);
}

// The force attack point (xa, ya) of the section design set moves N: Mx - N ya, My + N xa; the
// shear forces and the torsion stay. Without the set nothing changes.
TEST_F(WorkSectionDesignTest, MovesTheAxialForceToTheAttackPoint) {
    m_model->GetSectDesParPtr(1)->SetCoFX(0.05);
    m_model->GetSectDesParPtr(1)->SetCoFY(-0.10);
    struct Row {
        int sectDesParNo;
        double out[6];
    };
    const double in[6] = {3, -100, 4, 20, 7, 5};
    const Row rows[] = {
        {1, {3, -100, 4, 10, 7, 0}},
        {99, {3, -100, 4, 20, 7, 5}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.sectDesParNo);
        auto w = Work();
        w->SetSectDesParNo(r.sectDesParNo);
        CForce force(1, 1, -5, 0.0);
        force.SetForces(in);
        EXPECT_EQ(Access::TransformForces(*w, &force), 1);
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(force.GetForce(i), r.out[i], 1e-12) << "component " << i;
    }
    auto w = Work();
    EXPECT_EQ(Access::TransformForces(*w, nullptr), 0);
}

}  // namespace
