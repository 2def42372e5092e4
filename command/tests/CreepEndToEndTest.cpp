// Creep of a two-span beam from command text. Built as two simple spans under a sustained uniform
// load q (the joint over the middle support released by a model modification) and made continuous
// before it creeps, the beam builds up a restraint moment over the middle support of c q L2 / 8
// with c = phi / (1 + 0.85 phi), the continuity moment scaled by the creep of the age-adjusted
// effective modulus. Built continuous from the start, it creeps freely: no restraint, and every
// deflection grows by phi.
//
// Spans of L = 10 m, four elements each, ten design sections per element (the creep curvature is
// integrated between them, linearly, so a finer division brings the moment closer). E = 30000 MPa,
// I = 0.5 m4, q = 10 kN/m, phi = 2.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/Analysis.h"
#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/Element.h"
#include "model/MemResBase.h"
#include "command/tests/FrameFixture.h"
#include "model/Model.h"

namespace {

const double kL = 10.0, kQ = 10.0, kPhi = 2.0;

class CreepEndToEndTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        const char* lines[] = {
            "REFLINE, 0, 1, \"Sections\"",
            "SECTINS, 1, 1, 30000, 0.2, 1, 0.5, 0.5, 0.5",
            "NODE, 1, 9, 1, 0, 0, 0, 2.5",
            "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 0, 0",
            "BOUNDINS, 5, 9, 4, 0, 1, 1, 1, 0, 0",
            "ELEM, 1, 8, 1, 1, 2, 1",
            "ELSPINS, 1, 8, 1, 1, 0, 4",
            "DESGINS, 1, 8, 1, 0, 1, 1/9",
            "LOAD, 1, 1, 8, 1, 3, 3, -10, 0, 0, 0, \"Sustained\"",
            "CREEPCMB, 1, 1, 1.0, 0, 0, 0, 0, \"Permanent\"",
            "CREEPLC, 10, 1, 8, 1, 1, 0, 2.0, 0, 0, \"Creep\"",
        };
        for (const char* line : lines) ASSERT_EQ(Run(line), 0) << line << m_messages;
        if (!m_model->GetModelPtr(0))
            m_model->AddModel(std::make_unique<CModel>(0, "All", static_cast<const CElementList*>(nullptr)), 0);
        ASSERT_EQ(m_model->GetElementPtr(4)->GetSectionListPtr()->size(), 10u);
    }
    // The larger of the two bending moments (about L and about N) of a load case at an element's
    // first (end 0) or last (end 1) design section.
    double Moment(int element, int end, int loadcase) {
        const CElement* e = m_model->GetElementPtr(element);
        const double x = e->GetDesignSection(end == 0 ? 0 : 9)->GetXoverL();
        std::vector<double> f(6, 0.0);
        int ls = 0, lt = 0;
        EXPECT_NE(m_model->GetMemResBasePtr()->GetForce(1, loadcase, element, x, ls, lt, f.data()), 0)
            << "element " << element << " load case " << loadcase;
        return std::fabs(f[3]) > std::fabs(f[5]) ? f[3] : f[5];
    }
    double Uz(int node, int loadcase) {
        CDisplace d;
        EXPECT_EQ(m_model->GetMemResBasePtr()->NodeDisplaceInBase(0, 0, 0, node, 1, loadcase, &d), 1);
        return d.GetUz();
    }
};

TEST_F(CreepEndToEndTest, SimpleSpansMadeContinuousGainTheCreepShareOfTheContinuityMoment) {
    const char* lines[] = {
        "MODEL, 1,, 3, 1, 8, 1, \"Simple spans\"",
        // Element 4 ends on the middle support: release its bending rotations there.
        "MODMODIF, 1, 10, 4, 4, 1, 0, 101",
        "MODEL, 2,, 3, 1, 8, 1, \"Continuous\"",
        "CALCGRP, 1, 1, 1, 1, 1, \"Sustained\"",
        "CALCGRP, 2, 3, 10, 10, 1, \"Creep\"",
        "ANALYSIS, 1, 1, 1, 0, \"Built as simple spans\"",
        "ANALYSIS, 2, 2, 2, 0, \"Creep of the continuous beam\"",
        "ANSOLVE, ALL",
    };
    for (const char* line : lines) EXPECT_GE(Run(line), 0) << line << m_messages;
    ASSERT_NE(m_model->GetAnalysisPtr(2), nullptr);
    ASSERT_EQ(m_model->GetAnalysisPtr(1)->GetAnalysisStatus(), 1);
    ASSERT_EQ(m_model->GetAnalysisPtr(2)->GetAnalysisStatus(), 1);

    // The sustained load case saw simple spans: no moment over the middle support.
    // (A section's span loads reach 0.1 mm past it: a few thousandths of a kNm at a support.)
    EXPECT_NEAR(Moment(4, 1, 1), 0.0, 0.01);
    EXPECT_NEAR(std::fabs(Moment(2, 1, 1)), kQ * kL * kL / 8, 1e-3 * kQ * kL * kL / 8);  // mid-span

    const double c = kPhi / (1 + 0.85 * kPhi);
    const double expected = c * kQ * kL * kL / 8;  // 92.6 kNm
    const double left = Moment(4, 1, 10), right = Moment(5, 0, 10);
    EXPECT_NEAR(std::fabs(left), expected, 0.01 * expected);
    EXPECT_NEAR(std::fabs(right), expected, 0.01 * expected);
    // The restraint acts as a hogging support moment would: against the sagging span moment.
    EXPECT_LT(left * Moment(2, 1, 1), 0.0);
    // Over the end supports the restraint moment vanishes; it grows linearly towards the middle.
    EXPECT_NEAR(Moment(1, 0, 10), 0.0, 1e-3 * expected);
    EXPECT_NEAR(std::fabs(Moment(2, 1, 10)), expected / 2, 0.01 * expected);
}

TEST_F(CreepEndToEndTest, AContinuousBeamCreepsFreely) {
    ASSERT_EQ(Run("SOLVE, STATIC"), 0) << m_messages;
    ASSERT_EQ(Run("SOLVE, CREEP"), 0) << m_messages;
    const double elastic = std::fabs(Moment(4, 1, 1));
    EXPECT_NEAR(elastic, kQ * kL * kL / 8, 1e-3 * kQ * kL * kL / 8);
    EXPECT_LT(std::fabs(Moment(4, 1, 10)), 0.01 * elastic);
    EXPECT_LT(std::fabs(Moment(5, 0, 10)), 0.01 * elastic);
    // Without restraint the creep deflection is phi times the elastic one (node 3: mid-span).
    EXPECT_NEAR(Uz(3, 10), kPhi * Uz(3, 1), 0.01 * std::fabs(kPhi * Uz(3, 1)));
}

}  // namespace
