// Creep commands: creep combinations whose repeated load cases sum their factors, creep load cases
// of type-50 loads; and AXIAL records on elements. Value checks by level.
#include <vector>

#include "model/Axial.h"
#include "model/CreepComb.h"
#include "model/Element.h"
#include "command/tests/FrameFixture.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"

namespace {

// Runs command lines against a small frame model and then reads the model objects back, so each
// test covers both the parsing and what was stored. SetUp builds the shared base for every test: a
// chain of ten elements with two ordinary load cases loading each of them. The tests build on that
// base in order, a creep combination being defined before the creep load cases that refer to it.
// The table-driven tests pair a line with its expected return code and message, then check what
// accepted and rejected lines left behind.
class CreepCommandsTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // Ten elements in a chain need eleven nodes: element n joins nodes n and n + 1.
        ASSERT_EQ(Run("NODE, 1, 11, 1, 0, 0, 0, 5"), 0);
        ASSERT_EQ(Run("ELEM, 1, 10, 1, 1, 2, 1"), 0);
        ASSERT_EQ(Run("LOAD, 1, 1, 10, 1, 3, 3, 10"), 0);
        ASSERT_EQ(Run("LOAD, 2, 1, 10, 1, 3, 3, 5"), 0);
    }
    double Factor(int comb, int lc) {
        CLoadfact* f = m_model->GetCreepCombPtr(comb)->GetLoadFactPtr(lc);
        // The sentinel makes a load case missing from the combination fail the comparison instead
        // of dereferencing null. The combination itself must already exist.
        return f ? f->GetFact() : -999.0;
    }
};

TEST_F(CreepCommandsTest, CreepcmbDefaultsAndFactorSums) {
    ASSERT_EQ(Run("CREEPCMB, 1"), 0) << m_messages;
    EXPECT_DOUBLE_EQ(Factor(1, 1), 1.0);
    ASSERT_EQ(Run("CREEPCMB, 1, 2, 0.5, 2, 0.25, 0, 0, \"Permanent\""), 0) << m_messages;
    // Load case 2 appears twice in one line, so 0.5 + 0.25 = 0.75; the 0, 0 pair adds no entry.
    EXPECT_DOUBLE_EQ(Factor(1, 2), 0.75);
    ASSERT_EQ(Run("CREEPCMB, 1, 2, 1.0"), 0);
    // Summing also carries across commands: 0.75 + 1.0 = 1.75, still in a single entry, which the
    // list size below confirms.
    EXPECT_DOUBLE_EQ(Factor(1, 2), 1.75);
    EXPECT_EQ(m_model->GetCreepCombPtr(1)->GetLoadfactList()->size(), 2u);
    EXPECT_EQ(m_model->GetCreepCombPtr(1)->GetName(), "");  // an existing combination keeps its name
}

TEST_F(CreepCommandsTest, CreepcmbChecks) {
    // Undefined load case 9 is accepted both times; only the leading 0 or 1 decides whether a
    // message is expected.
    const Case cases[] = {
        {1, "CREEPCMB, 0", -2, "Creep combination number must be greater than 0!"},
        {0, "CREEPCMB, 2, 9, 1.0", 0, ""},
        {1, "CREEPCMB, 3, 9, 1.0", 0, "Load case number 9 is not defined!"},
    };
    RunCases(cases, sizeof(cases) / sizeof(cases[0]));
    EXPECT_EQ(m_model->GetCreepCombPtr(0), nullptr);
    EXPECT_DOUBLE_EQ(Factor(3, 9), 1.0);  // the note does not stop the line
}

TEST_F(CreepCommandsTest, CreeplcMakesCreepLoadsTiedToTheCombination) {
    ASSERT_EQ(Run("CREEPCMB, 1, 1, 1.0"), 0);
    ASSERT_EQ(Run("CREEPLC, 20, 1, 10, 1, 1, 0, 2.5"), 0) << m_messages;
    CLoadcase* lc = m_model->GetLoadcasePtr(20);
    ASSERT_NE(lc, nullptr);
    EXPECT_EQ(lc->GetType(), 4);
    ASSERT_EQ(lc->GetLoadList()->size(), 10u);
    // Loads follow element order from 1, so index 3 belongs to element 4.
    const CLoad& load = *(*lc->GetLoadList())[3];
    EXPECT_EQ(load.GetType(), 50);
    EXPECT_EQ(load.GetElementNo(), 4);
    EXPECT_EQ(load.GetDirection(), 1);
    double v[4];
    load.GetLoadValues(&v[0], &v[1], &v[2], &v[3]);
    EXPECT_DOUBLE_EQ(v[0], 2.5);
    // The age at loading, which tells the analysis that the values are times, only under mode 1:
    // mode 0 gives the factor itself.
    EXPECT_DOUBLE_EQ(v[1], 0.0);
    // The ten generated loads share one input record.
    ASSERT_EQ(lc->GetLoadInpList()->size(), 1u);
    EXPECT_EQ((*lc->GetLoadInpList())[0]->GetType(), 1);
    ASSERT_EQ(Run("CREEPLC, 21, 1, 10, 1, 1, 1, 7, 28, 365"), 0) << m_messages;
    m_model->GetLoadcasePtr(21)->GetLoadList()->front()->GetLoadValues(&v[0], &v[1], &v[2], &v[3]);
    // Under mode 1 the first time, 7, fills both leading values, followed by 28 and 365.
    EXPECT_EQ(std::vector<double>(v, v + 4), (std::vector<double>{7, 7, 28, 365}));

    // On an existing ordinary load case: the type stays 1, the creep loads are added.
    ASSERT_EQ(Run("CREEPLC, 2, 1, 2, 1, 1"), 0) << m_messages;
    EXPECT_EQ(m_model->GetLoadcasePtr(2)->GetType(), 1);
    // Ten loads from SetUp plus one each for elements 1 and 2.
    EXPECT_EQ(m_model->GetLoadcasePtr(2)->GetLoadList()->size(), 12u);
}

TEST_F(CreepCommandsTest, CreeplcChecks) {
    ASSERT_EQ(Run("CREEPCMB, 1, 1, 1.0"), 0);
    // Times 28, 14, 100 are refused because they do not ascend, unlike 7, 28, 365 above.
    const Case cases[] = {
        {1, "CREEPLC, 20, 1, 10, 1, 2", -2, "Creep combination number 2 is not defined!"},
        {1, "CREEPLC, 20, 1, 10, 1, 1, 1, 28, 14, 100", -2, "Time values for creep factor calculation are not valid!"},
        {1, "CREEPLC, 0, 1, 10, 1, 1", -2, "Creep load case must be greater than 0!"},
        {0, "CREEPLC, 20, 10, 1, 1, 1", -2, "Wrong sign for step value!"},
        {2, "CREEPLC, 21, 9, 11, 1, 1", 0, "Element number 11 is not defined!"},
    };
    RunCases(cases, sizeof(cases) / sizeof(cases[0]));
    // Rejected lines must not leave an empty load case behind.
    EXPECT_EQ(m_model->GetLoadcasePtr(20), nullptr);
    // Elements 9 and 10 get their loads although 11 is undefined.
    EXPECT_EQ(m_model->GetLoadcasePtr(21)->GetLoadList()->size(), 2u);
}

TEST_F(CreepCommandsTest, AxialRecordsAccumulate) {
    ASSERT_EQ(Run("AXIAL, 1, 3, 1, 2, 1, 1.0, 2, 0.5"), 0) << m_messages;
    ASSERT_EQ(Run("AXIAL, 1, 3, 1, 2, 1, 1.0, 2, 0.5"), 0) << m_messages;
    CAxialList& list = *m_model->GetElementPtr(2)->GetAxialList();
    // Unlike combination factors, repeated records are appended, not merged: two pairs times two
    // runs give four.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[1]->GetType(), 2);
    EXPECT_EQ(list[1]->GetLoadcaseNo(), 2);
    EXPECT_DOUBLE_EQ(list[1]->GetLoadcaseFac(), 0.5);
    // End and step of 0 address element 5 alone.
    ASSERT_EQ(Run("AXIAL, 5, 0, 0, 1, -500, 10, 0"), 0) << m_messages;
    CAxialList& one = *m_model->GetElementPtr(5)->GetAxialList();
    ASSERT_EQ(one.size(), 1u);
    EXPECT_DOUBLE_EQ(one[0]->GetAxialValue(), -500.0);
    EXPECT_DOUBLE_EQ(one[0]->GetMLValue(), 10.0);
}

TEST_F(CreepCommandsTest, AxialChecks) {
    const Case cases[] = {
        {1, "AXIAL, 1, 3, 1, 3", -2, "Type =  3 is not a valid type for axial load!"},
        {1, "AXIAL, 9, 12, 1, 1, 100", 0, "Element number 11 is not defined!"},
        {1, "AXIAL, 1, 0, 0, 2, 7, 1.0", 0, "Load case number 7 is not defined!"},
        {0, "AXIAL, 1, 3, 0", -2, "Illegal step value!"},
    };
    RunCases(cases, sizeof(cases) / sizeof(cases[0]));
    // Only the 9 to 12 line reaches element 10, and its record stays despite the undefined element
    // 11.
    EXPECT_EQ(m_model->GetElementPtr(10)->GetAxialList()->size(), 1u);
}

}  // namespace
