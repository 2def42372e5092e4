// Element commands: elements between node rows, end releases, design sections, masses and
// members, with their value checks and refusals by warning level.
#include <vector>

#include "model/DesignSection.h"
#include "model/Element.h"
#include "command/tests/FrameFixture.h"
#include "model/Mass.h"
#include "model/Member.h"
#include "model/Selection.h"

namespace {

// Drives the element commands as text lines through Run and then reads the model back, so a test
// covers both the return value and what was stored. SetUp lays a row of nodes that the ELEM lines
// connect, and the later commands need those elements to exist first. Tables of rows give a level,
// a line, the expected result and message text, and the checks after a table read what its
// accepted rows left behind. A second fixture adds sections and ready elements for the tests that
// assign them. Model and message text are shared within a test, so the order of lines matters.
class ElementCommandsTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // Nodes 1 to 11 stand 5 apart along x, enough for ten elements in a row; a range that asks
        // for node 12 fails.
        ASSERT_EQ(Run("NODE, 1, 11, 1, 0, 0, 0, 5"), 0);
        // Node 20 lies off the row and gives several elements a common second node in the level
        // test.
        ASSERT_EQ(Run("NODE, 20, 0, 0, 0, 0, 3"), 0);
    }
    // Gives null for an element number that is not defined; the tests use this to show that a
    // refused line made nothing.
    CElement* E(int no) const { return m_model->GetElementPtr(no); }
};

TEST_F(ElementCommandsTest, ElemGeneratesElementsAlongNodeRows) {
    // The last field is the node step: element k joins nodes k and k + 1, so element 10 ends at
    // node 11, the last of the row.
    ASSERT_EQ(Run("ELEM, 1, 10, 1, 1, 2, 1"), 0) << m_messages;
    for (int k = 0; k < 10; ++k) {
        const CElement* e = E(k + 1);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->GetNodeNo1(), k + 1);
        EXPECT_EQ(e->GetNodeNo1Ptr(), m_model->GetNodePtr(k + 1));
        EXPECT_EQ(e->GetNodeNo2Ptr(), m_model->GetNodePtr(k + 2));
        EXPECT_DOUBLE_EQ(e->GetLength(), 5.0);
    }
}

TEST_F(ElementCommandsTest, ElemChecksByLevel) {
    // Blank and zero differ here: element 5 with last and step left blank is refused for its step
    // sign, while explicit zeros make the single element. In the fourth row the node step is left
    // out and counts as 1, so element 3 would need nodes 11 and 12.
    const Case cases[] = {
        {1, "ELEM, 5,,, 5, 6", -2, "Wrong sign for step value!"},
        {1, "ELEM, 1, 3, 0.5", -2, "Illegal step value!"},
        {1, "ELEM, 1, 3, 1, 1, 1", -2, "Node 1 og node 2 for element are same node!"},
        {1, "ELEM, 1, 3, 1, 9, 10", -2, "Node number 12 is not defined!"},
        {1, "ELEM, 0, 1, 1, 1, 2", -2, "Element number must be greater than 0!"},
        {1, "ELEM, 31, 34, 1, 10, 20, 0", 0, "Several elements defined with same node 1 and node 2!"},
        {1, "ELEM, 5, 0, 0, 5, 6", 0, ""},
    };
    RunCases(cases, sizeof(cases) / sizeof(cases[0]));
    // Elements 1 and 2 of the 9, 10 row had valid nodes, yet element 1 is absent: one bad element
    // refuses the whole range before anything is made.
    EXPECT_EQ(E(1), nullptr);
    EXPECT_NE(E(5), nullptr);
    // The shared-nodes message is a warning with result 0, so all four elements exist. Node step 0
    // keeps them all between nodes 10 and 20.
    for (int no = 31; no <= 34; ++no) {
        ASSERT_NE(E(no), nullptr);
        EXPECT_EQ(E(no)->GetNodeNo1(), 10);
        EXPECT_EQ(E(no)->GetNodeNo2(), 20);
    }
}

TEST_F(ElementCommandsTest, JointCodesAndChecks) {
    ASSERT_EQ(Run("ELEM, 1, 5, 1, 1, 2, 1"), 0);
    // With last and step blank JOINT changes the one element named, so element 2 keeps code 0 at
    // both ends.
    ASSERT_EQ(Run("JOINT, 3,,, 1, 0"), 0) << m_messages;
    EXPECT_DOUBLE_EQ(E(3)->GetJoint1(), 1.0);
    EXPECT_DOUBLE_EQ(E(3)->GetJoint2(), 0.0);
    EXPECT_DOUBLE_EQ(E(2)->GetJoint1(), 0.0);
    // The value check depends on the level: 1111111 is refused at level 1 and accepted without a
    // message at level 0.
    const Case cases[] = {
        {1, "JOINT, 3,,, 1111111", -2, "1111111 is not a valid joint code at node 1!"},
        {1, "JOINT, 3,,, 1, -1", -2, "-1 is not a valid joint code at node 2!"},
        {1, "JOINT, 0, 2, 1, 10", 0, "Element number 0 is not defined!"},
        {0, "JOINT, 4,,, 1111111", 0, ""},
    };
    RunCases(cases, sizeof(cases) / sizeof(cases[0]));
    // The refused rows left the earlier code in place. The range from 0 to 2 warned about element
    // 0 but still went on to give element 1 its code 10.
    EXPECT_DOUBLE_EQ(E(3)->GetJoint1(), 1.0);
    EXPECT_DOUBLE_EQ(E(1)->GetJoint1(), 10.0);
}

TEST_F(ElementCommandsTest, DesginsPlacesDesignSectionsAtXOverL) {
    ASSERT_EQ(Run("ELEM, 1, 2, 1, 1, 2, 1"), 0);
    ASSERT_EQ(Run("DESGINS, 1,,, 0, 1, 0.25"), 0) << m_messages;
    CDesignSectionList* list = E(1)->GetSectionListPtr();
    ASSERT_EQ(list->size(), 5u);
    for (size_t i = 0; i < list->size(); ++i) EXPECT_NEAR((*list)[i]->GetXoverL(), 0.25 * i, 1e-12);
    EXPECT_TRUE(E(2)->GetSectionListPtr()->empty());
    // The step is held to the same limits as the two ends and reports with the same x/l text. A
    // range running past the last element is accepted at both levels, and level 2 also names the
    // missing element 3.
    const Case cases[] = {
        {1, "DESGINS, 1,,, 0, 1.5, 0.25", -2, "x/l =  1.50 is not a valid value. x/l must be between 0 and 1!"},
        {1, "DESGINS, 1,,, -0.1, 1, 0.25", -2, "x/l =  -0.10 is not a valid value"},
        {1, "DESGINS, 1,,, 0, 1, -0.5", -2, "x/l =  -0.50 is not a valid value"},
        {1, "DESGINS, 1, 3, 1, 0, 1, 0.5", 0, ""},
        {2, "DESGINS, 1, 3, 1, 0, 1, 0.5", 0, "Element number 3 is not defined!"},
    };
    RunCases(cases, sizeof(cases) / sizeof(cases[0]));
    // A new DESGINS line replaces the earlier layout instead of adding to it: five sections became
    // the three at 0, 0.5 and 1.
    EXPECT_EQ(E(1)->GetSectionListPtr()->size(), 3u);

    // A step that does not divide the interval stops at the end: 0 to 1 by 0.501 gives 0 and 0.501,
    // never a section at 1.002 that no DESGINS line could give back; a quotient just under a whole
    // number by rounding still reaches the end.
    const struct {
        const char* line;
        std::vector<double> xs;
    } layouts[] = {
        {"DESGINS, 1,,, 0, 1, 0.501", {0.0, 0.501}},
        {"DESGINS, 1,,, 0, 0.3, 0.1", {0.0, 0.1, 0.2, 0.3}},
        {"DESGINS, 1,,, 0.4, 0.4, 0.1", {0.4}},
    };
    // In doubles 0.3 / 0.1 is 2.9999999999999996, so cutting it to a whole number would give two
    // steps and lose the section at 0.3. Equal ends, as in the 0.4 layout, give one section.
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.line);
        ASSERT_EQ(Run(layout.line), 0) << m_messages;
        const CDesignSectionList* sections = E(1)->GetSectionListPtr();
        ASSERT_EQ(sections->size(), layout.xs.size());
        for (size_t i = 0; i < sections->size(); ++i) EXPECT_NEAR((*sections)[i]->GetXoverL(), layout.xs[i], 1e-12);
    }
}

TEST_F(ElementCommandsTest, MassAccumulatesAndChecks) {
    ASSERT_EQ(Run("ELEM, 1, 2, 1, 1, 2, 1"), 0);
    ASSERT_EQ(Run("MASS, 1, 2, 1, 4, 3, 5.0"), 0) << m_messages;
    // A second MASS line adds to the list, so element 1 holds two masses and element 2, outside
    // this line's range, holds one.
    ASSERT_EQ(Run("MASS, 1, 0, 0, 3, 0, 2.0"), 0) << m_messages;
    ASSERT_EQ(E(1)->GetMassList()->size(), 2u);
    ASSERT_EQ(E(2)->GetMassList()->size(), 1u);
    const CMass& m = *(*E(2)->GetMassList())[0];
    double v1 = 0, v2 = 0;
    m.GetMassValues(&v1, &v2);
    EXPECT_EQ(m.GetType(), 4);
    EXPECT_EQ(m.GetDirection(), 3);
    EXPECT_DOUBLE_EQ(v1, 5.0);
    // Which directions are valid depends on the type: direction 3 was accepted with type 4 above
    // and is refused with type 1.
    const Case cases[] = {
        {1, "MASS, 1,,, 1, 3, 5.0", -2, "Selected direction code is not valid this mass type!"},
        {1, "MASS, 1,,, 2", -2, "Type =  2 is not a valid mass type!"},
        {1, "MASS, 1,,, 4, 4", -2, "Dir =  4 is not a valid direction"},
        {1, "MASS, 1,,, 4, 3, -1", -2, "Negative mass is not allowed!"},
        // The range warning does not skip the later tests: a mass of no valid type is never stored.
        {1, "MASS, 0, 1, 1, 2", -2, "Type =  2 is not a valid mass type!"},
    };
    RunCases(cases, sizeof(cases) / sizeof(cases[0]));
    EXPECT_EQ(E(1)->GetMassList()->size(), 2u);  // the refused type-2 mass is not stored
}

TEST_F(ElementCommandsTest, MemberKeepsItsTypeAndNameAndCollectsElements) {
    ASSERT_EQ(Run("ELEM, 1, 10, 1, 1, 2, 1"), 0);
    ASSERT_EQ(Run("MEMBER, 2, 1, 1, 5, 1, \"Girder\""), 0) << m_messages;
    // The second line for member 2 gives type 3 and no name. The member keeps type 1 and "Girder"
    // from the first line and takes in elements 6 and 7, making 5 + 2 = 7.
    ASSERT_EQ(Run("MEMBER, 2, 3, 6, 7, 1"), 0) << m_messages;
    CMember* member = m_model->GetMemberPtr(2);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->GetType(), 1);
    EXPECT_EQ(member->GetName(), "Girder");
    EXPECT_EQ(member->GetElementList()->size(), 7u);
    // The link runs both ways: the element must point back to the member that lists it.
    EXPECT_EQ(E(7)->GetMemberPtr(), member);
    // No value check belongs to MEMBER, but a range no walk can finish is still refused.
    EXPECT_EQ(Run("MEMBER, 3, 1, 1, 5"), -2);
    EXPECT_TRUE(Says("Illegal step value!")) << m_messages;
    EXPECT_EQ(Run("MEMBER, 3, 1, 5, 1, 1"), -2);
    EXPECT_TRUE(Says("Wrong sign for step value!")) << m_messages;
    EXPECT_EQ(m_model->GetMemberPtr(3), nullptr);
    EXPECT_EQ(Run("MEMBER, 4, 2"), 0);  // a member without elements
    ASSERT_NE(m_model->GetMemberPtr(4), nullptr);
    EXPECT_TRUE(m_model->GetMemberPtr(4)->GetElementList()->empty());
}

// Adds what ELSPINS needs on top of the node row: frame sections, a spring section, a third node
// and six elements.
class ElementSectionsTest : public ElementCommandsTest {
protected:
    void SetUp() override {
        ElementCommandsTest::SetUp();
        ASSERT_EQ(Run("REFLINE, 0, 1"), 0) << m_messages;  // frame sections live on line 0
        // Sections stop at 13, so a range that counts up from 10 over more than four elements
        // reaches an undefined section.
        for (int s = 10; s <= 13; ++s)
            ASSERT_EQ(Run("SECTINS, " + std::to_string(s) + ", 3, 35000, 0.2, 0.5, 1.2"), 0) << m_messages;
        ASSERT_EQ(Run("SECTINS, 20, 20, 30000, 0.2, 1, 2, 3, 4"), 0) << m_messages;  // a spring section
        // Node 100 lies beside the element row and serves as node 3 for the local axes.
        ASSERT_EQ(Run("NODE, 100, 0, 0, 0, 5, 0"), 0);
        ASSERT_EQ(Run("ELEM, 1, 6, 1, 1, 2, 1"), 0);
    }
};

TEST_F(ElementSectionsTest, ElspinsGivesSectionsAndLocalAxes) {
    // The section number rises by 1 per element, giving 10 to 13, while step 0 on node 3 gives all
    // four elements node 100.
    ASSERT_EQ(Run("ELSPINS, 1, 4, 1, 10, 1, 1, 100, 0"), 0) << m_messages;
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(E(k + 1)->GetSectionNo(), 10 + k);
        ASSERT_NE(E(k + 1)->GetSectionPtr(), nullptr);
        EXPECT_EQ(E(k + 1)->GetSectionPtr(), m_model->GetKeySectionPtr(0, 10 + k));
        EXPECT_EQ(E(k + 1)->GetLocAxisCode(), 1);
        EXPECT_EQ(E(k + 1)->GetNodeNo3(), 100);
    }
    ASSERT_EQ(Run("ELSPINS, 1, 4, 1, 0"), 0) << m_messages;  // keeps the sections, axis code 4
    EXPECT_EQ(E(2)->GetSectionNo(), 11);
    EXPECT_EQ(E(2)->GetLocAxisCode(), 4);
    // What follows the axis code depends on that code: a node for 1, an angle for 2, a direction
    // code for 3. Here the angle starts at 30 and steps by 15, so element 6 gets 45.
    ASSERT_EQ(Run("ELSPINS, 5, 6, 1, 10, 0, 2, 30, 15"), 0) << m_messages;
    EXPECT_DOUBLE_EQ(E(6)->GetAlpha(), 45.0);
    ASSERT_EQ(Run("ELSPINS, 5, 0, 0, 0, 0, 3, 6"), 0) << m_messages;
    EXPECT_EQ(E(5)->GetNDirCode(), 6);
}

TEST_F(ElementSectionsTest, ElspinsChecks) {
    const Case cases[] = {
        {1, "ELSPINS, 1, 6, 1, 10, 1", -2, "Section number 14.000 on reference line 0 is not defined!"},
        {1, "ELSPINS, 1,,, 10, 0, 6", -2, "6 is not a valid local axis code!"},
        {1, "ELSPINS, 1,,, 10, 0, 1, 99", -2, "Specified node 3 does not exist!"},
        {1, "ELSPINS, 1,,, 10, 0, 3, 7", -2, "7 is not a valid N-dir code!"},
        {1, "ELSPINS, 6, 8, 1, 10", 0, ""},
        {2, "ELSPINS, 6, 8, 1, 10", 0, "Element number 7 is not defined!"},
    };
    RunCases(cases, sizeof(cases) / sizeof(cases[0]));
    // The first row fails at element 5, which asks for section 10 + 4 = 14. Element 1 still has no
    // section, so the valid part of the range was not applied either.
    EXPECT_EQ(E(1)->GetSectionNo(), 0);
}

TEST_F(ElementSectionsTest, SpringElementKeepsOneDesignSectionAtNodeOne) {
    ASSERT_EQ(Run("ELSPINS, 1, 0, 0, 20"), 0) << m_messages;
    // One line covers both kinds: element 1 has the spring section and gets a single design
    // section, element 2 has none and gets all five. The section must be assigned before this
    // line.
    ASSERT_EQ(Run("DESGINS, 1, 2, 1, 0, 1, 0.25"), 0) << m_messages;
    ASSERT_EQ(E(1)->GetSectionListPtr()->size(), 1u);
    EXPECT_DOUBLE_EQ((*E(1)->GetSectionListPtr())[0]->GetXoverL(), 0.0);
    EXPECT_EQ(E(2)->GetSectionListPtr()->size(), 5u);
}

TEST_F(ElementSectionsTest, DesginsWithXOverLLeftAtZeroEmptiesTheList) {
    ASSERT_EQ(Run("ELSPINS, 1, 0, 0, 20"), 0) << m_messages;
    ASSERT_EQ(Run("DESGINS, 1, 3, 1, 0, 1, 0.5"), 0) << m_messages;
    ASSERT_EQ(E(2)->GetSectionListPtr()->size(), 3u);
    // Leaving out the x/L fields is accepted as a request to clear, not refused as a zero step.
    ASSERT_EQ(Run("DESGINS, 1, 3"), 0) << m_messages;
    // The spring element still keeps its single section at node 1; the others are cleared.
    ASSERT_EQ(E(1)->GetSectionListPtr()->size(), 1u);
    EXPECT_DOUBLE_EQ((*E(1)->GetSectionListPtr())[0]->GetXoverL(), 0.0);
    EXPECT_TRUE(E(2)->GetSectionListPtr()->empty());
    EXPECT_TRUE(E(3)->GetSectionListPtr()->empty());
    // A single section at one x/L needs a step.
    ASSERT_EQ(Run("DESGINS, 2, 2, 1, 0.5, 0.5, 0.1"), 0) << m_messages;
    ASSERT_EQ(E(2)->GetSectionListPtr()->size(), 1u);
    EXPECT_DOUBLE_EQ((*E(2)->GetSectionListPtr())[0]->GetXoverL(), 0.5);
}

TEST_F(ElementCommandsTest, EselRecordsRangesWithoutLookingAtElements) {
    // No ELEM line has run in this test, so the range 1 to 9 names elements that do not exist and
    // is still recorded.
    ASSERT_EQ(Run("ESEL, 4, 1, 9, 2, \"Deck\""), 0) << m_messages;
    ASSERT_EQ(Run("ESEL, 4, 1, 9, 2, \"Other\""), 0) << m_messages;
    CSelection* sel = m_model->GetSelectionPtr(4);
    ASSERT_NE(sel, nullptr);
    EXPECT_EQ(sel->GetName(), "Deck");
    // The same range given twice is kept twice, while the name stays the first one given.
    ASSERT_EQ(sel->GetSelectionArrayPtr()->size(), 2u);
    EXPECT_EQ(Run("ESEL, 5, 1, 9, 0"), -2);
    EXPECT_TRUE(Says("Illegal step value!")) << m_messages;
    EXPECT_EQ(m_model->GetSelectionPtr(5), nullptr);
}

}  // namespace
