// The design forces a work section gathers: those stored at the design sections of the elements
// that use its frame section (codes 2, 12, 15, in element, section and code order), those given
// for the section itself (SECTFORCE), the reduction to the governing ones with every force still
// owned, and the first force of the section's design section.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "section_design/WorkSection.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/Force.h"
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "tests/support/CommandFixture.h"

namespace {

// Elements 1 and 2 use frame section 5 of line 0, element 3 section 7; design sections at x/L 0
// and 1.
class WorkSectionGatherTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        UseNsEnProject();
        const std::string model =
            "REFLINE, 0, 1\r\n"
            "XSECT, 0, 5, 11, CONCR, 1, 1, 1, \"S5\"\r\nDIM, 0, 5, 300, 500\r\n"
            "XSECT, 0, 7, 11, CONCR, 1, 1, 1, \"S7\"\r\nDIM, 0, 7, 300, 500\r\n"
            "NODE, 1, 4, 1, 0, 0, 0, 5\r\nELEM, 1, 3, 1, 1, 2, 1\r\n"
            "ELSPINS, 1, 2, 1, 5\r\nELSPINS, 3, 3, 1, 7\r\nDESGINS, 1, 3, 1, 0, 1, 1\r\n"
            "SECTFORCE, 8, ULS, 5,, -50\r\nSECTFORCE, 9, SLS, 5,, -60\r\nSECTFORCE, 8, ULS, 7,, -70\r\n";
        ASSERT_EQ(Run(model), 0) << m_messages;
        m_section.SetStructure(m_model.get());
        m_section.SetRefLineNo(0);
        m_section.SetStationNo(5);
    }
    // A stored force: code, combination, element, x/L, limit state and N.
    void StoreForce(int code, int lc, int element, double xl, int limitState, double n) {
        double f[6] = {0, n, 0, 0, 0, 0};
        int ls = limitState, lt = 0;
        m_model->GetMemResBasePtr()->SectionForceInBase(1, BASE_WRITE, m_model->GetNo(), element, xl, code, lc, ls, lt, f);
    }
    static std::vector<double> N(const std::vector<CForce*>& forces) {
        std::vector<double> n;
        for (const CForce* f : forces) n.push_back(f->GetForce(1));
        return n;
    }
    CWorkSection m_section;
};

TEST_F(WorkSectionGatherTest, ElementAndSectionForcesInOrder) {
    StoreForce(15, 1, 1, 0.0, 1, -1);
    StoreForce(12, 1, 1, 0.0, 1, -2);
    StoreForce(2, 1, 1, 0.0, 1, -3);
    StoreForce(2, 2, 1, 1.0, 3, -4);
    StoreForce(2, 1, 2, 0.0, 4, -5);
    StoreForce(2, 1, 3, 0.0, 1, -6);  // section 7
    StoreForce(11, 1, 1, 0.0, 1, -7);  // a load case: not a design force
    const struct {
        const char* what;
        int fromElements, fromSection, governingOnly;
        std::vector<double> n;
    } cases[] = {
        {"element forces by element, design section, code", 1, 0, 0, {-3, -2, -1, -4, -5}},
        {"the section's own forces", 0, 1, 0, {-50, -60}},
        {"both", 1, 1, 0, {-3, -2, -1, -4, -5, -50, -60}},
        // ULS: N -3 -2 -1 -50, all else 0: min N -50, max N -1, the rest held by the first, -3,
        // which repeats -1 (element 1, combination 1, x/L 0); SLS: min N -60, max N -4; LS 4 out.
        {"governing", 1, 1, 1, {-50, -1, -60, -4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CForceList owned;
        std::vector<CForce*> forces;
        ASSERT_EQ(m_section.GetArrayOfConnectedForces(c.fromElements, c.fromSection, c.governingOnly, &owned, &forces), 1);
        EXPECT_EQ(N(forces), c.n);
        EXPECT_EQ(owned.size(), c.fromElements * 5u + c.fromSection * 2u);  // the dropped forces stay owned
    }
}

TEST_F(WorkSectionGatherTest, OnlyAFrameSectionReadsAndMissingPartsRefuse) {
    StoreForce(2, 1, 1, 0.0, 1, -3);
    CForceList owned;
    std::vector<CForce*> forces;
    m_section.SetRefLineNo(1);
    EXPECT_EQ(m_section.GetArrayOfConnectedForces(1, 1, 0, &owned, &forces), 1);
    EXPECT_TRUE(forces.empty());
    CWorkSection lonely;
    EXPECT_EQ(lonely.GetArrayOfConnectedForces(1, 1, 0, &owned, &forces), 0);
    EXPECT_TRUE(owned.empty());
}

TEST_F(WorkSectionGatherTest, FirstForceOfTheDesignSection) {
    EXPECT_EQ(m_section.GetForceNo(0), nullptr);
    // The last design section visited decides: element 2's at x/L 1 holds nothing.
    CElement* e1 = m_model->GetElementPtr(1);
    ASSERT_FALSE(e1->GetSectionListPtr()->empty());
    double f[6] = {1, 2, 3, 4, 5, 6};
    e1->GetSectionListPtr()->front()->AddSectForces(4, f);
    EXPECT_EQ(m_section.GetForceNo(0), nullptr);
    CElement* e2 = m_model->GetElementPtr(2);
    e2->GetSectionListPtr()->back()->AddSectForces(6, f);
    ASSERT_NE(m_section.GetForceNo(0), nullptr);
    EXPECT_EQ(m_section.GetForceNo(0)->GetLoadCombNo(), 6);
    m_section.SetRefLineNo(-1);
    EXPECT_EQ(m_section.GetForceNo(0), nullptr);
}

}  // namespace
