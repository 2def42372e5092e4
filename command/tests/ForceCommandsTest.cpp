// External section forces, design forces and displacements in the result store: what is stored
// under which code and element, the external load cases and combinations the lines create, and
// the checks by level (including the refusal to replace stored forces at level 2).
#include "model/Displace.h"
#include "model/MemResBase.h"
#include "command/tests/FrameFixture.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"

namespace {

// Sends FORCE, SECTFORCE and DISPL lines to the model and reads the values back from its result
// store. Values are found by a code, a case or combination number, and an element or node, with
// x/L added for forces. SetUp must define nodes, then elements, then design sections, since FORCE
// names a section by its place on the element. The tests also look at the load cases and
// combinations, because an accepted line creates the missing one and marks it external.
class ForceCommandsTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        ASSERT_EQ(Run("NODE, 1, 13, 1, 0, 0, 0, 5"), 0);
        ASSERT_EQ(Run("ELEM, 1, 12, 1, 1, 2, 1"), 0);
        // Element 12 gets sections at x/L 0, 0.5 and 1, numbered 1 to 3 in FORCE lines; number 4
        // is therefore undefined.
        ASSERT_EQ(Run("DESGINS, 12, 0, 0, 0, 1, 0.5"), 0);
    }
    CMemResBase* Store() { return m_model->GetMemResBasePtr(); }
    // The forces stored for (code, number, element, x/L); false when none are stored.
    bool Forces(int code, int number, int element, double xl, double* f, int* ls = nullptr, int* lt = nullptr) {
        // The limit state and long-term values are read in every case, and handed on where the
        // caller passed a pointer.
        int limitState = 0, longTerm = 0;
        const int found = Store()->GetForce(code, number, element, xl, limitState, longTerm, f);
        if (ls) *ls = limitState;
        if (lt) *lt = longTerm;
        return found != 0;
    }
};

TEST_F(ForceCommandsTest, ForceStoresAtTheDesignSectionAndCreatesAnExternalLoadCase) {
    ASSERT_NE(Store(), nullptr);
    // Code 1 means a load case and is stored under 11; code 2 below means a combination and is
    // stored under 12. Section 2 of element 12 is the one at x/L 0.5.
    ASSERT_EQ(Run("FORCE, 1, 5, 12, 2, 100, 0, 0, 0, 0, 50, \"From the deck model\""), 0) << m_messages;
    double f[6];
    ASSERT_TRUE(Forces(11, 5, 12, 0.5, f));
    const double expected[6] = {100, 0, 0, 0, 0, 50};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(f[i], expected[i]) << i;
    ASSERT_NE(m_model->GetLoadcasePtr(5), nullptr);
    EXPECT_EQ(m_model->GetLoadcasePtr(5)->GetExternal(), 1);
    EXPECT_EQ(m_model->GetLoadcasePtr(5)->GetName(), "From the deck model");

    ASSERT_EQ(Run("FORCE, 2, 3, 12, 3, 1, 2, 3, 4, 5, 6"), 0) << m_messages;
    ASSERT_TRUE(Forces(12, 3, 12, 1.0, f));
    EXPECT_DOUBLE_EQ(f[5], 6.0);
    ASSERT_NE(m_model->GetLoadcombPtr(3), nullptr);
    EXPECT_EQ(m_model->GetLoadcombPtr(3)->GetExternal(), 1);
}

TEST_F(ForceCommandsTest, SimpleFormatReadsBlankSeparatedNumbers) {
    m_model->GetStructureCmd()->SetSimpleFormat(1);
    ASSERT_EQ(Run("FORCE 1 5 12 2 100 0 0 0 0 50"), 0) << m_messages;
    // The setting lasts beyond one line, so it is put back to the comma format after use.
    m_model->GetStructureCmd()->SetSimpleFormat(0);
    double f[6];
    ASSERT_TRUE(Forces(11, 5, 12, 0.5, f));
    EXPECT_DOUBLE_EQ(f[0], 100.0);
    EXPECT_DOUBLE_EQ(f[5], 50.0);
}

TEST_F(ForceCommandsTest, ForceChecksByLevel) {
    // Makes load case 1 an ordinary one, so that a FORCE line for the same number conflicts with
    // it.
    ASSERT_EQ(Run("LOAD, 1, 1, 0, 0, 3, 3, 10"), 0);
    // Combination 2 is put into the model directly and is not external, which gives the matching
    // conflict for code 2.
    m_model->AddLoadcomb(std::make_unique<CLoadcomb>(2, "Ordinary", 1));
    ASSERT_EQ(Run("FORCE, 1, 5, 12, 2, 100"), 0);
    // Row order matters at the end: level 2 refuses to replace the stored 100 with 7, then level 1
    // replaces it with 8. The missing section 4 is refused even at level 0, there with -1 and no
    // message.
    const Case cases[] = {
        {1, "FORCE, 3, 5, 12, 2", -2, "Code =  3 is not valid!"},
        {1, "FORCE, 1, 0, 12, 2", -2, "Load case number must be greater than 0!"},
        {1, "FORCE, 2, 0, 12, 2", -2, "Load combination number must be greater than 0!"},
        {1, "FORCE, 1, 1, 12, 2", -2, "Specified load case number is in conflict with existing load case!"},
        {1, "FORCE, 2, 2, 12, 2", -2, "Specified load combination number is in conflict with existing load combination!"},
        {1, "FORCE, 1, 6, 99, 2", -1, "Element number 99 is not defined!"},
        {1, "FORCE, 1, 6, 12, 4", -2, "Design section number 4 for element number 12 is not defined!"},
        {0, "FORCE, 1, 6, 12, 4", -1, ""},
        {2, "FORCE, 1, 5, 12, 2, 7", -2, "Replacing existing section forces for element 12!"},
        {1, "FORCE, 1, 5, 12, 2, 8", 0, ""},
    };
    RunCases(cases, sizeof(cases) / sizeof(cases[0]));
    EXPECT_EQ(m_model->GetLoadcasePtr(6), nullptr);  // nothing was stored for the refused lines
    double f[6];
    ASSERT_TRUE(Forces(11, 5, 12, 0.5, f));
    EXPECT_DOUBLE_EQ(f[0], 8.0);  // level 1 replaces, level 2 refused
}

// The store holds the forces in its own order; the writer reads indices 1, 3, 5, 0, 2, 4 back.
TEST_F(ForceCommandsTest, SectforceComponentOrder) {
    ASSERT_EQ(Run("REFLINE, 0, 1"), 0) << m_messages;  // frame sections live on line 0
    ASSERT_EQ(Run("SECTINS, 10, 3, 35000, 0.2, 0.5, 1.2"), 0) << m_messages;
    ASSERT_EQ(Run("SECTFORCE, 3, 1, 10,, 1, 2, 3, 4, 5, 6"), 0) << m_messages;
    double f[6];
    int ls = 0, lt = 0;
    // Section forces share the store with element forces: code 16, the section number negated in
    // the element's place, and x/L 0.
    ASSERT_TRUE(Forces(16, 3, -10, 0.0, f, &ls, &lt));
    // The six inputs 1 to 6 land at indices 1, 3, 5, 0, 2, 4, so the fourth input comes first.
    // FORCE, by contrast, keeps the order of its line.
    const double stored[6] = {4, 1, 5, 2, 6, 3};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(f[i], stored[i]) << i;
    const int readBack[6] = {1, 3, 5, 0, 2, 4};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(f[readBack[i]], i + 1.0) << i;
    EXPECT_EQ(ls, 1);
    // The field left blank after the section number reads back as -1, which keeps it apart from a
    // given 0.
    EXPECT_EQ(lt, -1);

    const Case cases[] = {
        {1, "SECTFORCE, 0, 1, 10", -2, "Combination ID must be greater than 0!"},
        {1, "SECTFORCE, 3, 4, 10", -2, "4 is not a valid limit state!"},
        {1, "SECTFORCE, 3, 1, 11", -2, "Section number 11.000 on reference line 0 is not defined!"},
    };
    RunCases(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST_F(ForceCommandsTest, DisplStoresTheNodeRecordAndCreatesAnExternalCombination) {
    // Displacements use the same codes 11 and 12 as forces, with the node number in the element's
    // place and no x/L.
    ASSERT_EQ(Run("DISPL, 2, 4, 7, 0, 0, -0.01"), 0) << m_messages;
    CDisplace d;
    ASSERT_TRUE(Store()->GetDisplace(12, 4, 7, &d));
    EXPECT_DOUBLE_EQ(d.GetUz(), -0.01);
    ASSERT_NE(m_model->GetLoadcombPtr(4), nullptr);
    EXPECT_EQ(m_model->GetLoadcombPtr(4)->GetExternal(), 1);
    // The components left off the end of the line are accepted, so a single ux is enough.
    ASSERT_EQ(Run("DISPL, 1, 8, 7, 0.02"), 0) << m_messages;
    ASSERT_TRUE(Store()->GetDisplace(11, 8, 7, &d));
    EXPECT_DOUBLE_EQ(d.GetUx(), 0.02);
    EXPECT_EQ(m_model->GetLoadcasePtr(8)->GetExternal(), 1);

    const Case cases[] = {
        {1, "DISPL, 0, 4, 7", -2, "Code =  0 is not valid!"},
        {1, "DISPL, 1, 4, 99", -2, "Node number 99 is not defined!"},
    };
    RunCases(cases, sizeof(cases) / sizeof(cases[0]));
}

}  // namespace
