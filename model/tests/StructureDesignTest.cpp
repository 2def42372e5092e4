// The design calculation of a design setup, as DCSOLVE runs it from command text: a frame section
// designed for its SECTFORCE forces, the types written back into its key section and the results
// stored; and the run's bookkeeping (what makes it stop, skip or go on).
//
// The section: a rectangle 300 x 500 mm at station 5 of reference line 0 under NS-EN 1992-1-1 with
// its default sets; group 1 on the bottom face (covers 42 mm) with type 12 (3 bars of 12 mm) and the
// step table 12, 16, 20; group 2 on the top face, type 112 (2 bars of 12 mm), locked. One element
// uses the section (a calculation needs an element list).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "design/GroupRes.h"
#include "design/ReinfGroup.h"
#include "design/SectionRes.h"
#include "geometry/KeySection.h"
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "tests/support/CommandFixture.h"

namespace {

const char* const kSection =
    "XSECT, 0, 5, 11, CONCR, 1, 1, 1, \"S2\"\r\nDIM, 0, 5, 300, 500\r\n"
    "REINFTYP, 12, 1, 3, 1, 12\r\nREINFTYP, 16, 1, 3, 1, 16\r\nREINFTYP, 20, 1, 3, 1, 20\r\n"
    "REINFTYP, 112, 1, 2, 1, 12\r\n"
    "RE, 0, 5, 1, 2, 2, 42, 42, 42, 42, 250\r\nREAS, 0, 5, 1, 1, 1, , 12, 0, 12, 16, 20\r\n"
    "RE, 0, 5, 2, 1, 2, 42, 42, 42, 42, 250\r\nREAS, 0, 5, 2, 1, 1, , 112, 1\r\n";
const char* const kElement = "NODE, 1, 2, 1, 0, 0, 0, 5\r\nELEM, 1, 1, 1, 1, 2, 1\r\nELSPINS, 1, 1, 1, 5\r\n";
// LC 1 needs 3 bars of 16 mm, LC 2 (more moment, some compression) 3 of 20 mm.
const char* const kForces =
    "SECTFORCE, 1, ULS, 5, , 0, 70, 0, 0, 0, 0\r\nSECTFORCE, 2, ULS, 5, , -50, 130, 0, 0, 0, 0\r\n";
// Setup 3 by station: section 5 of line 0, ULS 1 and 2; no slenderness, shear or torsion; types free.
const char* const kSetup =
    "DCSETUP, 3, BYRFL, 1, , , \"S\"\r\nDCSECT, 3, 0, , 5, 5\r\nDCCOMB, 3, ULS, 1, 2\r\n"
    "DCOPT, 3, CONCR, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1\r\n";

class StructureDesignTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        UseNsEnProject();
    }
    int GroupType(int group) {
        return m_model->GetKeySectionPtr(0, 5)->GetReinfGroupPtr(group)->GetReinfTypeNo();
    }
    std::vector<std::unique_ptr<CSectionRes>> StoredResults() {
        std::vector<std::unique_ptr<CSectionRes>> list;
        m_model->GetMemResBasePtr()->RetrieveSectionResList(0, m_model->GetNo(), -5, 0.0, 16, &list);
        return list;
    }
};

// The design pass steps group 1 from 12 through 16 (enough for LC 1) to 20 (needed by LC 2); the key
// section takes 20, and both results, computed with 20, are stored: planes (e0, kappa) with corner
// strains e0 -+ 0.25 kappa, found to the iteration's tolerances. Starting again from the first
// type gives the same.
TEST_F(StructureDesignTest, DesignsTheSectionForItsForces) {
    ASSERT_EQ(Run(std::string(kSection) + kElement + kForces + kSetup), 0) << m_messages;
    struct Row {
        const char* what;
        const char* options;
    };
    const Row rows[] = {
        {"from the current type", ""},
        {"from the first type again", "DCOPT, 3, CONCR, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_EQ(Run(std::string(row.options) + "DCSOLVE, 3\r\n"), 0) << m_messages;
        EXPECT_EQ(GroupType(1), 20);
        EXPECT_EQ(GroupType(2), 112);
        const auto results = StoredResults();
        ASSERT_EQ(results.size(), 2u);
        struct Expected {
            int lc;
            double eps, kappa, e1, e2;
            int urEpsc;
        };
        const Expected expected[] = {
            {1, 0.33178, 3.00710, -0.4200, 1.0836, -1},
            {2, 0.52990, 5.46699, -0.8368, 1.8967, 23},
        };
        for (size_t i = 0; i < 2; ++i) {
            const CSectionRes& r = *results[i];
            const Expected& e = expected[i];
            SCOPED_TRACE(e.lc);
            EXPECT_EQ(r.GetLcNo(), e.lc);
            EXPECT_EQ((*r.GetReinfGroupResList())[0]->GetReinfTypeNo(), 20);
            EXPECT_NEAR(r.GetEps(), e.eps, 5e-4);
            EXPECT_NEAR(r.GetKappa(), e.kappa, 5e-4);
            EXPECT_NEAR(r.GetE1(), e.e1, 5e-4);
            EXPECT_NEAR(r.GetE2(), e.e2, 5e-4);
            EXPECT_NEAR(r.GetE1(), r.GetEps() - 0.25 * r.GetKappa(), 1e-9);
            if (e.urEpsc >= 0) {
                EXPECT_EQ(r.GetURepsc(), e.urEpsc);
            }
        }
    }
}

// An SLS force (N -50, Mx 75) with the crack check on: the design steps group 1 until its crack
// width meets the set's limit (DPREINF, value 4; the rest as the default set), and the stored
// result holds the width of the chosen type. Hand values: the plane by a cracked-section solve of
// its own (parabola-rectangle, fcd 0.85 * 35 / 1.0 = 29.75 MPa, no concrete in tension, Es 200000,
// bottom bars at y = -0.25 + 0.042 + phi/2, top 2 of 12 mm at +0.202), then the crack rules with
// c 42, k1 0.8, k2 0.5 (e1 < 0), kt 0.4, fctm 3.21, alpha 200000/34077 = 5.869, face 300 mm:
//   hx = 500 e2 / (e2 - e1); hcef = max(min(hx/3, 250/2, 2.5 (c + phi/2)), c + 2 phi);
//   rho = As / (300 hcef); Srk = 3.4 c + 0.8 * 0.5 * 0.425 phi / rho;
//   Wk = Srk max(sigma - 0.4 * 3.21 / rho (1 + alpha rho), 0.6 sigma) / Es.
//   12: e1 -0.5377, e2 2.5361, sigma 448.20; hx 412.53, hcef 120, rho 0.009425, Srk 359.25, Wk 0.5468
//   16: e1 -0.4247, e2 1.4881, sigma 259.35; hx 388.98, hcef 125, rho 0.016085, Srk 311.90, Wk 0.2682
//   20: e1 -0.3595, e2 0.9935, sigma 170.55; hx 367.15, hcef 122.38, rho 0.025670, Srk 275.25,
//       Wk 275.25 * (170.55 - 57.56) / 200000 = 0.1555
// URwk is Wk / WkMax in whole per cent, truncated. Without the crack check nothing is stepped for
// the width, which is still computed. The top group is compressed: width 0.
TEST_F(StructureDesignTest, StepsTheReinforcementUntilTheCrackWidthHolds) {
    struct Row {
        const char* what;
        double wkMax;
        int crack;
        int type;
        double wk, srk;
        int urWk;
    };
    const Row rows[] = {
        {"12 is wide enough", 0.6, 1, 12, 0.5468, 359.25, 91},
        {"12 too wide, 16 holds", 0.3, 1, 16, 0.2682, 311.90, 89},
        {"12 and 16 too wide, 20 holds", 0.2, 1, 20, 0.1555, 275.25, 77},
        {"no crack check", 0.2, 0, 12, 0.5468, 359.25, 273},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        const std::string text =
            std::string(kSection) + kElement +
            vx::Format("DPREINF, 1, 0.8, 1.0, %g, 40, 0, 1.15, 1.0, 1.0, 5, 5, 5\r\n", row.wkMax) +
            "SECTFORCE, 1, SLS, 5, , -50, 75, 0, 0, 0, 0\r\n"
            "DCSETUP, 3, BYRFL, 1, , , \"S\"\r\nDCSECT, 3, 0, , 5, 5\r\nDCCOMB, 3, SLS, 1, 1\r\n" +
            vx::Format("DCOPT, 3, CONCR, 0, 0, 0, 0, 0, %d, 0, 0, 1, 0, 0, 0, 1, 1\r\n", row.crack) + "DCSOLVE, 3\r\n";
        ASSERT_EQ(Run(text), 0) << m_messages;
        EXPECT_EQ(GroupType(1), row.type);
        const auto results = StoredResults();
        ASSERT_EQ(results.size(), 1u);
        const auto& groups = *results[0]->GetReinfGroupResList();
        ASSERT_EQ(groups.size(), 2u);
        EXPECT_EQ(groups[0]->GetReinfTypeNo(), row.type);
        EXPECT_NEAR(groups[0]->GetWk(), row.wk, 2e-4);
        EXPECT_NEAR(groups[0]->GetSrk(), row.srk, 0.02);
        EXPECT_EQ(groups[0]->GetURwk(), row.urWk);
        EXPECT_EQ(groups[1]->GetWk(), 0.0);
    }
}

// What a run answers and leaves: 0 before it starts (no setup, no element), 1 for a setup type that
// designs nothing and for a section without a selected force (the done flag untouched), and a
// section that cannot be computed (a group whose covers are wider than its face) is told and
// skipped while the run goes on. (A frame section of line 0 gives the project an element of its
// own: a project without elements is one without sections.)
TEST_F(StructureDesignTest, RunBookkeeping) {
    struct Row {
        const char* what;
        std::string text;  // after the section and its forces
        int setupNo;
        int result, done;
        int type;  // group 1's type afterwards
        const char* said;  // a box that must be shown ("" none)
    };
    const std::string setup = kSetup;
    const Row rows[] = {
        {"no setup of the number", kElement, 9, 0, 7, 12, ""},
        {"a setup type that designs nothing", std::string(kElement) + setup + "DCSETUP, 3, 2, 1\r\n", 3, 1, 7, 12, ""},
        {"no force selected", std::string(kElement) + setup + "DCSETUP, 3, BYRFL, 1\r\nDCSECT, 3, 0, , 5, 5\r\n"
                                                             "DCCOMB, 3, ULS, 8, 9\r\n",
         3, 1, 7, 12, ""},
        {"a section that cannot be computed", std::string(kElement) + setup + "RE, 0, 5, 3, 2, 2, 42, 42, 200, 200, 250\r\nREAS, 0, 5, 3, 1, 1, , 12, 1\r\n",
         3, 1, 7, 12, "Unable to calculate cross section for reference line 0 at station 5.000!\r\nPlease check"},
        {"designed", std::string(kElement) + setup, 3, 1, 1, 20, ""},
    };
    int done = 7;
    ASSERT_EQ(Run(kSetup), 0) << m_messages;
    EXPECT_EQ(m_model->CalculateDesignSetup(3, 0, &done, nullptr, nullptr), 0);
    EXPECT_EQ(done, 7);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        SetUp();
        ASSERT_EQ(Run(std::string(kSection) + kForces), 0) << m_messages;
        Level(0);
        ASSERT_GE(Run(r.text), -1) << m_messages;
        m_boxes.clear();
        done = 7;
        EXPECT_EQ(m_model->CalculateDesignSetup(r.setupNo, 0, &done, nullptr, nullptr), r.result);
        EXPECT_EQ(done, r.done);
        EXPECT_EQ(GroupType(1), r.type);
        if (*r.said) {
            // Once, besides what the failing group itself says.
            int said = 0;
            for (const std::string& box : m_boxes) said += box.find(r.said) != std::string::npos;
            EXPECT_EQ(said, 1);
        } else {
            EXPECT_TRUE(m_boxes.empty()) << m_boxes.front();
        }
    }
}

// DCSOLVE answers 0 for a setup it ran to the end, and refuses a run that did not finish; a setup
// number that no setup has is refused by the check (at warning level 1) or does nothing (level 0, -1).
TEST_F(StructureDesignTest, DcsolveSaysWhenTheRunDidNotFinish) {
    // Without elements the run cannot start.
    ASSERT_EQ(Run(kSetup), 0) << m_messages;
    RunLevelCases({
        {1, "DCSOLVE, 3", -2, "Design calculation of setup 3 did not finish!"},
        {1, "DCSOLVE, 9", -2, "is not defined!"},
        {0, "DCSOLVE, 9", 0, ""},
        {1, "DCSOLVE, -1", 0, ""},
    });
    ASSERT_EQ(Run(std::string(kSection) + kElement + kForces), 0) << m_messages;
    Level(1);
    EXPECT_EQ(Run("DCSOLVE, 3"), 0) << m_messages;
    EXPECT_EQ(GroupType(1), 20);
}

}  // namespace
