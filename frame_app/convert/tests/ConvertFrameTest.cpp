// The frame groups of the converter (sections, elements, element properties, joints, design
// sections, masses and wind areas) on a new frame project: the model a converted girder makes
// against the one the same lines in today's syntax make, the parameters a section takes by type,
// and the messages of refused and warned commands byte for byte (an error changes nothing).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command/CommandFile.h"
#include "frame_app/convert/tests/ConvertFixture.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Element.h"

namespace {

// Elements 1 to 4 run between consecutive nodes (element n from node n to n+1). The lines overlap
// on purpose so that elements differ: the joint range runs backwards from 4 to 1, element 2 gets a
// second mass, and the wind areas stop at element 3. A mix-up of ranges or increments therefore
// shows up in a particular element.
const char* const kGirderOld = "NODEINS 1 6 1 0 0 0 10 0 0\r\n"
                               "SECTINS 5 1 30000 0.2 1.0 0.5 0.1 0.2 Main girder\r\n"
                               "ELEMINS 1 4 1 1 2 1\r\n"
                               "ELSPINS 1 4 1 5 0 2 0.0 10.0\r\n"
                               "JOINTINS 4 1 -1 0 100 Hinge\r\n"
                               "DESGINS 1 4 1 0.0 1.0 0.25\r\n"
                               "ELEMMASS 1 4 1 1 0 2.5 0\r\n"
                               "ELEMMASS 2 2 1 5 3 1.5 0\r\n"
                               "WINDFACT 1 3 1 1 2 3 4 5 6\r\n";

// Must stay the same girder as kGirderOld, line for line, because the two models are compared as a
// whole. The forms differ in places: the section name is quoted here, the joint line has no
// trailing "Hinge", and the six old WINDFACT numbers become two groups of three, each followed by
// two zeros.
const char* const kGirderToday = "NODE, 1, 6, 1, 0, 0, 0, 10, 0, 0\r\n"
                                 "SECTINS, 5, 1, 30000, 0.2, 1.0, 0.5, 0.1, 0.2, \"Main girder\"\r\n"
                                 "ELEM, 1, 4, 1, 1, 2, 1\r\n"
                                 "ELSPINS, 1, 4, 1, 5, 0, 2, 0.0, 10.0\r\n"
                                 "JOINT, 4, 1, -1, 0, 100\r\n"
                                 "DESGINS, 1, 4, 1, 0.0, 1.0, 0.25\r\n"
                                 "MASS, 1, 4, 1, 1, 0, 2.5, 0\r\n"
                                 "MASS, 2, 2, 1, 5, 3, 1.5, 0\r\n"
                                 "WINDFACT, 1, 3, 1, 1, 2, 3, 0, 0, 4, 5, 6, 0, 0\r\n";

// Nodes 1 to 6 ten metres apart, section 5, elements 1 to 4 of section 5.
const char* const kFrame = "NODE, 1, 6, 1, 0, 0, 0, 10, 0, 0\r\n"
                           "SECTINS, 5, 1, 30000, 0.2, 1.0, 0.5, 0.1, 0.2, \"Main girder\"\r\n"
                           "ELEM, 1, 4, 1, 1, 2, 1\r\n"
                           "ELSPINS, 1, 4, 1, 5, 0, 4\r\n";

// Adds lookups by number to the fixture. Both ask the current m_model afresh, so they can be used
// again after SetUp or a deletion; a result kept from before either should not be relied on.
class ConvertFrameTest : public ConvertFixture {
protected:
    const CKeySection* Section(int no) const {
        const CRefLine* line0 = m_model->GetRefLinePtr(0);
        return line0 ? line0->GetKeySectionPtr(no) : nullptr;
    }
    // Null once the element has been deleted, which the last test relies on.
    CElement* Element(int no) const { return m_model->GetElementPtr(no); }
};

// Checks the converted model twice: first value by value, so that a failure names the element and
// property, then as a whole against the model made by today's commands. The second check also
// catches differences in properties that the first does not read.
TEST_F(ConvertFrameTest, ConvertedGirderEqualsTodaysSyntax) {
    EXPECT_EQ(Convert(kGirderOld), 0);
    EXPECT_EQ(m_errors + m_warnings, "");
    // ELSPINS ends in "2 0.0 10.0": axis code 2, start angle 0 and step 10 per element, so element
    // 3 gets 0 + 2 * 10 = 20.
    const double alphas[] = {0, 10, 20, 30};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const CElement* e = Element(n);
        ASSERT_NE(e, nullptr);
        // Compares pointers, not contents: the elements must refer to the very section object the
        // project holds, not to an equal copy.
        EXPECT_EQ(e->GetSectionPtr(), Section(5));
        EXPECT_EQ(e->GetLocAxisCode(), 2);
        EXPECT_DOUBLE_EQ(e->GetAlpha(), alphas[n - 1]);
        EXPECT_EQ(e->GetJoint1(), 0.0);
        EXPECT_EQ(e->GetJoint2(), 100.0);
        // DESGINS goes from 0.0 to 1.0 in steps of 0.25, which makes five sections: 0, 0.25, 0.5,
        // 0.75 and 1. The count is asserted first because the loop below indexes the list.
        ASSERT_EQ(Element(n)->GetSectionListPtr()->size(), 5u);
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(Element(n)->GetDesignSection(i)->GetXoverL(), 0.25 * i, 1e-12);
        // The first ELEMMASS line covers elements 1 to 4 and the second adds to element 2 alone,
        // so a second mass must be appended and not replace the first.
        EXPECT_EQ(Element(n)->GetMassList()->size(), n == 2 ? 2u : 1u);
        EXPECT_EQ(Element(n)->GetWindAreaList()->size(), n <= 3 ? 1u : 0u);
    }
    // The pointer comparison in the loop would also pass if both sides were null; this assertion
    // rules that out before the name is read.
    ASSERT_NE(Section(5), nullptr);
    EXPECT_EQ(Section(5)->GetName(), "Main girder");
    // Has to be taken before SetUp below starts a new project, since both models live in m_model
    // in turn.
    const std::vector<std::string> converted = Describe(*m_model);
    // Called by hand to get a new default project in the middle of the test; without it today's
    // commands would run into the nodes, section and elements already there.
    SetUp();
    ASSERT_EQ(Run(kGirderToday), 0) << m_messages;
    RecalcAfterInput(*m_model);  // as after a converted text
    EXPECT_EQ(Describe(*m_model), converted);
}

// The same four dimensions, 1.0 0.5 0.1 0.2, are given to every type in the table. A type that
// takes fewer of them must store zero for the rest: type 20 keeps three, types 2 and 99 keep two.
TEST_F(ConvertFrameTest, SectionParametersByType) {
    const struct {
        int type;
        double p[4];
    } rows[] = {
        {1, {1.0, 0.5, 0.1, 0.2}}, {2, {1.0, 0.5, 0, 0}},  {20, {1.0, 0.5, 0.1, 0}},
        {5, {1.0, 0.5, 0.1, 0.2}}, {99, {1.0, 0.5, 0, 0}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.type);
        // A new project for each row, because section 6 is inserted every time and a number
        // already defined is refused.
        SetUp();
        ASSERT_EQ(Convert("SECTINS 6 " + std::to_string(r.type) + " 30000 0.2 1.0 0.5 0.1 0.2 B\r\n"), 0)
            << m_errors << m_warnings;
        const CKeySection* ks = Section(6);
        ASSERT_NE(ks, nullptr);
        EXPECT_EQ(ks->GetType(), r.type);
        // GetParamArray is handed no length, so the buffer has the full kParamCount entries
        // although four are given in the text.
        double p[CKeySection::kParamCount];
        ks->GetParamArray(p);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(p[i], r.p[i]) << i;
        // Entries beyond the four dimensions must be zero as well, not left over from the
        // command's other numbers.
        for (int i = 4; i < CKeySection::kParamCount; ++i) EXPECT_EQ(p[i], 0.0) << i;
    }
}

TEST_F(ConvertFrameTest, MessagesOfRefusedAndWarnedCommands) {
    // Expected text for ELEMMASS on elements 1 to 20 when 1 to 4 exist. The missing ones are 5 to
    // 20, but the texts stop after eleven, 5 to 15, and one closing line stands for the rest:
    // twelve lines in all.
    const std::string twelveMissing = [] {
        std::string w;
        for (int n = 5; n <= 15; ++n)
            w += "Element no. " + std::to_string(n) + "  in ELEMMASS command no.1 is not defined.  \r\n";
        return w + "More than 10 warnings of same type. The rest of the warnings are suppressed.\r\n";
    }();
    struct Row {
        // Empty when the default project is enough.
        std::string setUp;  // today's syntax, run first
        std::string old;
        std::string errors;
        std::string warnings;
    };
    // Spacing, spelling and line ends are part of the expectation, so copy texts exactly. Command
    // numbers count per keyword: the second SECTDEL is no. 2 although it is the third line. A
    // command can give both an error and a warning, or two errors, and "ELEMMASS 1 1 1 5 3 1 0"
    // gives none, showing that mass type 5 accepts direction 3 where type 4 does not.
    const Row rows[] = {
        {"", "SECTINS 5 10 30000 0.2 1 0.5 0.1 0.2 X\r\n",
         "The section type in SECTINS command no. 1 is not valid. This command will not be executed.  \r\n", ""},
        // Types today's SECTINS does not take: such a section would have no line in the written file.
        {"", "SECTINS 5 50 30000 0.2 1 0.5 0.1 0.2 X\r\n",
         "The section type in SECTINS command no. 1 is not valid. This command will not be executed.  \r\n", ""},
        {"", "SECTINS 5 600 30000 0.2 1 0.5 0.1 0.2 X\r\n",
         "The section type in SECTINS command no. 1 is not valid. This command will not be executed.  \r\n", ""},
        {"", "SECTINS 5 3000 30000 0.2 1 0.5 0.1 0.2 X\r\n",
         "The section type in SECTINS command no. 1 is not valid. This command will not be executed.  \r\n", ""},
        {"", "SECTINS 5 1 30000 1.5 1 0.5 0.1 0.2 X\r\n",
         "The poisson's ratio given for section no 5 in SECTINS command no. 1 must be between 0 and 1. This command "
         "will not be executed.  \r\n",
         ""},
        {"", "SECTINS 5 1 30000 0.2 1 0.5 0.1 -0.1 X\r\n",
         "Values describing section no 5 in SECTINS command no. 1 can't be negative. This command will not be "
         "executed.  \r\n",
         ""},
        {"", "SECTINS 0 1 30000 0.2 1 0.5 0.1 0.2 X\r\n",
         "Section no. in SECTINS command no. 1 can't be zero. This command will not be executed.  \r\n", ""},
        {kFrame, "SECTINS 5 1 30000 0.2 1 0.5 0.1 0.2 X\r\n",
         "Section no. 5 in SECTINS command no. 1 is already defined. This command is not executed.\r\n", ""},
        {"NODE, 1, 6, 1, 0, 0, 0, 10, 0, 0\r\n", "ELEMINS 1 4 1 1 1 1\r\n",
         "Left and right node in ELEMINS command no. 1 are identical. This command is not executed. \r\n", ""},
        {"NODE, 1, 3, 1, 0, 0, 0, 10, 0, 0\r\n", "ELEMINS 1 4 1 1 2 1\r\n",
         "Not all nodes described in ELEMINS command no. 1 are defined. This command is not executed. \r\n", ""},
        {kFrame, "ELEMINS 4 5 1 4 5 1 7\r\n",
         "Element no. 4 in ELEMINS command no. 1 is already defined. This command is not executed. \r\n",
         "To many numbers in ELEMINS command no. 1\r\n"},
        {kFrame, "ELEMINS 1 3 -1 1 2 1\r\n",
         "The element increment given in in ELEMINS command no. 1 is not valid.\r\n", ""},
        {kFrame, "ELSPINS 1 1 1 5 0 3 7\r\n",
         "Code for local axis in ELSPINS command no. 1 is not defined. This command will not be executed.  \r\n", ""},
        {kFrame, "ELSPINS 1 1 1 9 0 4\r\n",
         "Section no. 9 in ELSPINS command no. 1 is not defined. This command will not be executed.  \r\n",
         "An other section is already defined for element no. 1 in ELSPINS command no. 1 This value will be "
         "overridden. \r\n"},
        {kFrame, "ELSPINS 1 1 1 5 0 1 9 0\r\n",
         "Node no. 9 in ELSPINS command no. 1 is not defined. This command will not be executed.  \r\n", ""},
        {kFrame, "ELSPINS 1 1 1 5 0 5\r\n",
         "Code for local axis in ELSPINS command no. 1 Unable to compute column direction.This command will not be "
         "executed.  \r\n",
         ""},
        {kFrame + std::string("ELSPINS, 1, 1, 1, 5, 0, 2, 15, 0\r\n"), "ELSPINS 1 1 1 5 0 2 20 0\r\n", "",
         "An other alpha angle is already defined for element no. 1 in ELSPINS command no. 1 This value will be "
         "overridden. \r\n"},
        {kFrame + std::string("ELSPINS, 1, 1, 1, 5, 0, 2, 15, 0\r\n"), "ELSPINS 1 1 1 5 0 3 2\r\n", "",
         "An other loacal axis code is already defined for element no. 1 in ELSPINS command no. 1 This value will be "
         "overridden. \r\n"},
        {kFrame, "ELSPINS 4 5 1 5 0 4\r\n", "", "Element no. 5 in ELSPINS command no. 1 is not defined.  \r\n"},
        {kFrame, "JOINTINS 1 5 1 0 100\r\nJOINTDEL 1 2 1 9\r\n", "",
         "Element no. 5 in JOINTINS command no. 1 is not defined.\r\nTo many numbers in JOINTDEL command no. 1\r\n"},
        {kFrame, "DESGINS 1 1 1 -0.1 1.0 0.5\r\n",
         "The relative distance given for first section in DESGINS command no. 1 is not between 0 and 1. This "
         "command will not be executed.  \r\n",
         ""},
        {kFrame, "DESGINS 1 1 1 0 1.5 -0.5\r\n",
         "The relative distance given for last section in DESGINS command no. 1 is not between 0 and 1. This "
         "command will not be executed.  \r\nThe relative distance increment given in DESGINS command no. 1 is "
         "negative. This command will not be executed.  \r\n",
         ""},
        {kFrame, "ELEMMASS 1 1 1 4 3 1 0\r\n",
         "The direction of mass is not compatible with the mass type   in ELEMMASS command no.1 .\r\n", ""},
        {kFrame, "ELEMMASS 1 1 1 5 3 1 0\r\n", "", ""},
        {kFrame, "ELEMMASS 1 1 1 7 0 1 0\r\n",
         "The type of mass   in ELEMMASS command no.1  is not valid.\r\nThe direction of mass is not compatible with "
         "the mass type   in ELEMMASS command no.1 .\r\n",
         ""},
        {kFrame, "ELEMMASS 1 20 1 1 0 2.5 0\r\n", "", twelveMissing},
        {kFrame, "WINDFACT 1 3 -1 1 2 3 4 5 6\r\n", "The increment given in WINDFACT command no.1  is not valid.\r\n",
         ""},
        {kFrame, "WINDFACT 9 0 0 1 2 3 4 5 6\r\n", "", "Element no. 9 in WINDFACT command no.1 is not defined.  \r\n"},
        {"", "SECTINS 5 1 30000 0.2 1 0.5 0.1 0.2 X\r\nSECTDEL 5\r\nSECTDEL 5\r\n", "",
         "Section no. 5 in SECTDEL command no. 2 is not defined.\r\n"},
        // The faults mended: types without a cross-section, steel dimensions that make none, a
        // section deleted under its elements.
        {"", "SECTINS 5 1006 30000 0.2 1 0.5 0.1 0.2 X\r\n",
         "The section type in SECTINS command no. 1 is not valid. This command will not be executed.  \r\n", ""},
        {"", "SECTINS 5 1000 30000 0.2 300 200 200 10 X\r\n",
         "The section type in SECTINS command no. 1 is not valid. This command will not be executed.  \r\n", ""},
        {kFrame, "SECTDEL 5\r\n",
         "Section no. 5 in SECTDEL command no. 1 is used by element no. 1. This command will not be executed.  \r\n",
         ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.old);
        // Keeps rows independent: many define or change section 5 or element 1, and an earlier
        // row's model would change the messages of the next.
        SetUp();
        if (!r.setUp.empty()) {
            // A set-up that fails ends the whole test, since the messages expected afterwards
            // would mean nothing.
            ASSERT_EQ(Run(r.setUp), 0) << m_messages;
            RecalcAfterInput(*m_model);  // as after a converted text
        }
        // Takes its own description of the model before converting, so the set-up and its
        // recalculation must be finished by now.
        ExpectMessages(r.old, r.errors, r.warnings);
    }
}

// A spring element whose node 2 another element uses is warned of after the pass that gave it
// its section, whatever command ends the text.
TEST_F(ConvertFrameTest, SpringElementWarnedAfterEveryElspinsPass) {
    // Node 2 is shared by element 1 (nodes 1 and 2) and element 2 (nodes 2 and 3). Section 7 of
    // type 20 goes to element 1 alone, which makes that one the spring.
    const std::string springs = "NODEINS 1 3 1 0 0 0 1 0 0\r\n"
                                "SECTINS 7 20 30000 0.2 1 1 1 0 Spring\r\n"
                                "ELEMINS 1 2 1 1 2 1\r\n"
                                "ELSPINS 1 1 1 7 0 4\r\n";
    // Runs the text once with ELSPINS as its last line and once with a NODEINS behind it; the
    // warning must come exactly once in both.
    for (const std::string& after : {std::string(), std::string("NODEINS 9 9 1 0 0 0 0 0 0\r\n")}) {
        SCOPED_TRACE(after);
        SetUp();
        EXPECT_EQ(Convert(springs + after), 1);
        EXPECT_EQ(m_errors, "");
        EXPECT_EQ(m_warnings, "Element no. 1 is a spring element and therefore the 2. node (node no. 2) will get no "
                              "stiffness contributions.\r\n");
        // The warning does not stop the command: the spring still gets its section.
        EXPECT_EQ(Element(1)->GetSectionPtr(), Section(7));
    }
    // A pass that gives no section says nothing of the spring already there.
    EXPECT_EQ(Convert("JOINTINS 1 1 1 0 0\r\n"), 0);
    // Convert replaces m_warnings on each call, so the warning from the loop above cannot linger
    // here; the spring itself is still in the model.
    EXPECT_EQ(m_warnings, "");
}

// The groups act on what the earlier groups made, whatever the order of the lines; deleting
// commands clear what the inserting ones set.
TEST_F(ConvertFrameTest, DeletingCommandsClearWhatWasSet) {
    // Inserting and deleting lines stand in one text, so the deletions must act after the
    // insertions. A range such as "2 0 0" means element 2 alone.
    ASSERT_EQ(Convert(std::string(kGirderOld) + "ELSPDEL 2 0 0\r\nJOINTDEL 1 0 0\r\nDESGDEL 3 0 0\r\n"), 0)
        << m_errors << m_warnings;
    EXPECT_EQ(Element(2)->GetSectionPtr(), nullptr);
    EXPECT_EQ(Element(2)->GetSectionNo(), 0);
    EXPECT_EQ(Element(2)->GetLocAxisCode(), 0);
    // Was 10 from the ELSPINS step, so zero here shows that the angle is cleared together with
    // section and axis code.
    EXPECT_EQ(Element(2)->GetAlpha(), 0.0);
    EXPECT_EQ(Element(1)->GetJoint2(), 0.0);
    // The neighbour keeps its joint value: JOINTDEL 1 0 0 must not spread past element 1.
    EXPECT_EQ(Element(2)->GetJoint2(), 100.0);
    EXPECT_EQ(Element(3)->GetSectionListPtr()->size(), 0u);
    // Same check for DESGDEL 3 0 0: the design sections of element 1 stay.
    EXPECT_EQ(Element(1)->GetSectionListPtr()->size(), 5u);
    // Elements go before their properties are read; a section once no element uses it.
    ASSERT_EQ(Convert("ELSPDEL 1 4 1\r\nELEMDEL 4 0 0\r\n"), 0) << m_errors << m_warnings;
    EXPECT_EQ(Element(4), nullptr);
    // Taking the section from its elements does not delete it; that needs a SECTDEL of its own.
    EXPECT_NE(Section(5), nullptr);
    // The same command is refused in the message table while element 1 uses section 5. Here
    // ELSPDEL 1 4 1 has released it from all four elements, so it goes through without a message.
    ASSERT_EQ(Convert("SECTDEL 5\r\n"), 0) << m_errors << m_warnings;
    EXPECT_EQ(Section(5), nullptr);
}

}  // namespace
