// The node and boundary-condition groups of the converter on a new frame project: the messages of
// refused and warned commands byte for byte (an error changes nothing, a warned command is
// applied), nodes placed on a reference line, and the model a converted text makes against the one
// the same lines in today's syntax make.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame_app/convert/tests/ConvertFixture.h"
#include "model/Node.h"

namespace {

// A straight line 1 from (0, 0) to (100, 0), Z 5 at station 0 and 10 at 100, axes at 0, 40 and
// 100; line 2 has axes 1 and 3 only and no geometry.
const char* const kLineSetUp = "REFLINE, 1, 1, \"Line\"\r\n"
                               "RFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\n"
                               "RFLVERT, 1, 1, 5, 0, 5, 100, 10, 0\r\n"
                               "RFLAXIS, 1, 1, 0, \"A1\"\r\n"
                               "RFLAXIS, 2, 1, 40, \"A2\"\r\n"
                               "RFLAXIS, 3, 1, 100, \"A3\"\r\n"
                               "REFLINE, 2, 1, \"Bare\"\r\n"
                               "RFLAXIS, 1, 2, 0, \"B1\"\r\n"
                               "RFLAXIS, 3, 2, 100, \"B3\"\r\n";

// Tests come in two shapes. Table tests call SetUp() again for each row and compare texts, while
// the others run one script and then look at single nodes. Run() takes today's syntax and leaves
// its output in m_messages. Convert() takes the older syntax and fills m_errors, m_warnings and
// m_notes.
class ConvertNodesTest : public ConvertFixture {
protected:
    // Looks the node up in the current m_model on each call and gives null for a number that is
    // not there. Fetch it again after SetUp() or Convert() rather than keeping the pointer.
    const CNode* Node(int no) const { return m_model->GetNodePtr(no); }
};

TEST_F(ConvertNodesTest, MessagesOfRefusedAndWarnedCommands) {
    struct Row {
        std::string setUp;  // today's syntax, run first
        std::string old;
        // An empty text means that no such message may appear, as both texts are compared for
        // every row. One command can fill both: NODEDEL 1 3 1 under element 7 gives errors for
        // nodes 1 and 2 and a warning for the missing node 3.
        std::string errors;
        std::string warnings;
        int node;     // a node the command makes (its warning lets it run), or one an error leaves alone
        bool exists;  // whether `node` is there afterwards
    };
    // Nodes 2 to 13 missing: eleven warnings, then the notice ends the walk.
    const std::string twelveMissing = [] {
        std::string w;
        // The set-up makes node 1 only, so the walk over 1 to 13 first misses at 2. The numbers 2
        // to 12 give the eleven lines, and 13 gets none because the notice takes its place.
        for (int n = 2; n <= 12; ++n)
            w += "Node no. " + std::to_string(n) + " in BOUNDINS command no. 1 is not defined.\r\n";
        return w + "More than 10 warnings of same type. The rest of the warnings are suppressed.\r\n";
    }();
    // Some numbers sit just past a limit. 2147483648 is one more than a 32-bit int holds, 1e999 is
    // beyond a double, and 1e308 plus an increment of 1e308 overflows at the second node. The
    // range -2000000000 to 2000000000 has a length that no 32-bit int can hold. In AXIS2NOD 11 14
    // 1 1 1 3 2, the axes 1 to 3 make two spans of 2 intervals, so five nodes are expected while
    // 11 to 14 names four; the command still runs and makes node 14.
    const Row rows[] = {
        {"NODE, 1, 1, 1\r\n", "BOUNDINS 1 13 1 1 1 1 0 0 0\r\n", "", twelveMissing, 1, true},
        {"", "NODEINS 1 5 -1 0 0 0 1 0 0\r\n", "The increment given in NODEINS command no. 1 is not valid.\r\n", "", 1,
         false},
        {"NODE, 3, 3, 1, 0, 0, 0\r\n", "NODEINS 1 5 1 0 0 0 1 0 0\r\n",
         "Node no. 3 in NODEINS command no. 1 is already defined. This command is not executed.\r\n", "", 1, false},
        {"NODE, 1, 3, 1, 0, 0, 0, 1, 0, 0\r\n", "BOUNDINS 1 3 1 2 0 0 0 0 0\r\n",
         "Master node no. 2 in BOUNDINS command no. 1  is also a slave node. Command ignored. \r\n", "", 1, true},
        {kLineSetUp, "RFLNODE 1 5 1 9 0 100\r\n", "Reference Line  no.: 9 in RFLNODE command no. 1 is not valid.\r\n",
         "", 1, false},
        {"", "NODEINS 1 1 1 0 0 0 0 0 0 7\r\n", "", "To many numbers in NODEINS command no. 1\r\n", 1, true},
        {kLineSetUp, "AXIS2NOD 11 14 1 1 1 3 2\r\n", "",
         "To many numbers End node no. is not consistent with expected no. of nodes in keyword no.: 1\r\n", 14, true},
        {"NODE, 1, 2, 1, 0, 0, 0, 1, 0, 0\r\n", "NODEDEL 1 4 1\r\n", "",
         "Node no. 3 in NODEDEL command no. 1 is not defined.\r\nNode no. 4 in NODEDEL command no. 1 is not "
         "defined.\r\n",
         1, false},
        {"", "NODEINS 1 5 1 0 0 0 0 0 0\r\n", "",
         "NODEINS command no. 1 defines several nodes at the same location. Check general From-To-Incr. syntax. \r\n",
         5, true},
        {"", "NODEINS 1 0 0 0 0 0 0 0 0\r\nBOUNDINS 1 1 1 2 0 0 0 0 0\r\n", "",
         "Node no. 2 in BOUNDINS command no. 1 is not defined.\r\n", 1, true},
        {"NODE, 1, 1, 1\r\nBOUNDINS, 1, 1, 1, 1, 1, 1, 0, 0, 0\r\n", "BOUNDINS 1 1 1 0 1 1 0 0 0\r\n", "",
         "Boundary conditions are already defined for node no. 1. The old conditions will be erased.  \r\n", 1, true},
        {"NODE, 1, 1, 1\r\n", "BOUNDINS 1 1 1 1 0 0 0 0 1 5\r\n", "", "To many numbers in BOUNDINS command no. 1\r\n",
         1, true},
        {"NODE, 1, 1, 1\r\n", "BOUNDINS 1 1 1 0 0 1 2 0 0\r\n",
         "The codes for boundary conditions given in BOUNDINS command no. 1 are not valid (Node no 1 can not be a "
         "master node). This command will not be executed.  \r\n",
         "", 1, true},
        {"", "NODEINS 1 2 1 0 0 0 1 0\r\n", "NODEINS command no. 1 is not valid.\r\n", "", 1, false},
        {"", "NODEINS 0 2 1 0 0 0 1 0 0\r\n",
         "Node no. in NODEINS command no. 1 can't be zero. This command will not be executed.  \r\n", "", 1, false},
        {kLineSetUp, "RFLNODE 1 5 1 0 0 100\r\n",
         "Reference Line  no.: in RFLNODE command no. 1 can't be zero. This command will not be executed.  \r\n", "", 1,
         false},
        {kLineSetUp, "AXISNODE 1 5 1 1 1 4 0 0\r\n",
         "Node no. in AXISNODE command no. 1 can't be zero. This command will not be executed.  \r\n", "", 1, false},
        // The faults mended: unsafe numbers, ranges without bound, nodes under elements, AXIS2NOD.
        {"", "NODEINS 2147483648 1 1 0 0 0 1 0 0\r\n", "NODEINS command no. 1 is not valid.\r\n", "", 1, false},
        {"", "NODEINS 1 1 1 0 0 1e999 0 0 0\r\n", "NODEINS command no. 1 is not valid.\r\n", "", 1, false},
        {"", "NODEINS 1 2 1 1e308 0 0 1e308 0 0\r\n", "The increment given in NODEINS command no. 1 is not valid.\r\n",
         "", 1, false},
        {"", "NODEINS 1 2000000 1 0 0 0 1 0 0\r\n",
         "The range in NODEINS command no. 1 names more than 1000000 numbers. This command will not be executed.  \r\n",
         "", 1, false},
        {"NODE, 1, 1, 1\r\n", "BOUNDINS -2000000000 2000000000 1 1 1 1 0 0 0\r\n",
         "The range in BOUNDINS command no. 1 names more than 1000000 numbers. This command will not be executed.  "
         "\r\n",
         "", 1, true},
        {"NODE, 1, 2, 1, 0, 0, 0, 1, 0, 0\r\nELEM, 7, 7, 1, 1, 2, 1\r\n", "NODEDEL 1 3 1\r\n",
         "Node no. 1 in NODEDEL command no. 1 is used by element no. 7. This command will not be executed.  \r\n"
         "Node no. 2 in NODEDEL command no. 1 is used by element no. 7. This command will not be executed.  \r\n",
         "Node no. 3 in NODEDEL command no. 1 is not defined.\r\n", 1, true},
        {kLineSetUp, "AXIS2NOD 11 11 1 1 1 3 0\r\n",
         "The number of intervals in AXISNODE command no. 1 is not valid.\r\n", "", 11, false},
        {kLineSetUp, "AXIS2NOD 11 13 1 2 1 3 1\r\n",
         "Node no. in AXISNODE command no. 1 can't be zero. This command will not be executed.  \r\n", "", 11, false},
        // A comment line no longer hides the command below it.
        {"", "% note\r\nNODEINS 7 0 0 1 2 3 0 0 0\r\n", "", "", 7, true},
        // A refused command of a later group leaves the nodes before it alone.
        {"", "CONSEQ 1 2 3\r\nNODEINS 1 0 0 0 0 0 0 0 0\r\n", "MODEL command no. 1 is not valid.\r\n ", "", 1, true},
        {"", "NODEINS 1 0 0 0 0 0 0 0 0\r\n% \xE2\x88\x9E\r\n",
         "A character of this line is outside the Windows-1252 code page: nothing is converted.\r\n", "", 1, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.old);
        // GoogleTest calls SetUp() once per test, not per row. Without this call the nodes of one
        // row would reach the next: the first row has node 1, and the second expects it to be
        // absent.
        SetUp();
        if (!r.setUp.empty()) {
            // A failed ASSERT leaves the whole test, so the rows after it are not run. A row's
            // expected messages mean nothing on a model whose set-up failed.
            ASSERT_EQ(Run(r.setUp), 0) << m_messages;
        }
        // Taken after the set-up and before the conversion, so that a difference can only come
        // from the older command.
        const std::string before = testing::PrintToString(Describe(*m_model));
        Convert(r.old);
        EXPECT_EQ(m_errors, r.errors);
        EXPECT_EQ(m_warnings, r.warnings);
        EXPECT_EQ(Node(r.node) != nullptr, r.exists);
        // An error changes nothing.
        if (!r.errors.empty()) {
            EXPECT_EQ(testing::PrintToString(Describe(*m_model)), before);
        }
    }
}

TEST_F(ConvertNodesTest, EachMessageKnowsTheLineOfItsCommand) {
    Convert("NODEINS 1 2 1 0 0 0 1 0 0\r\n\r\nNODEDEL 5 5 1\r\nBOUNDINS 1 2 1 1 1 1 1 1 1\r\nNODEINS 2 2 1 0 0 0\r\n");
    // An ASSERT, because the lines below index m_notes and would read past its end if a note were
    // missing.
    ASSERT_EQ(m_notes.size(), 2u);
    EXPECT_EQ(m_notes[0].line, 3);
    // Warnings and errors share this one list and are told apart by the flag.
    EXPECT_FALSE(m_notes[0].error);
    EXPECT_EQ(m_notes[0].text, "Node no. 5 in NODEDEL command no. 1 is not defined.\r\n");
    EXPECT_EQ(m_notes[1].line, 5);
    EXPECT_EQ(m_notes[1].text, "NODEINS command no. 2 is not valid.\r\n");
    EXPECT_EQ(Node(2)->GetFix(5), 1);
}

TEST_F(ConvertNodesTest, WithoutAProjectTheReaderSaysSo) {
    std::string text = "NODEINS 1 1 1 0 0 0 0 0 0\r\n";
    CFrameConvert converter(&text);
    EXPECT_EQ(converter.ReadNodeCommands(), 1);
    EXPECT_EQ(*converter.GetErrors(), "No project is given to the converter.\r\n");
    // A second reader without putting the cursor back finds nothing.
    converter.SetStructure(m_model.get());
    // Setting the text again puts the cursor back at its start, so the next read meets the NODEINS
    // from the beginning, now with a project to put the node in.
    converter.SetText(&text);
    EXPECT_EQ(converter.ReadNodeCommands(), 0);
    // Had the command been read a second time, node 1 would be refused as already defined and the
    // result would not be 0.
    EXPECT_EQ(converter.ReadNodeCommands(), 0);
    // A result of 0 also comes from a read that finds nothing, so the node itself is the proof
    // that the first of the two reads ran the command.
    EXPECT_NE(Node(1), nullptr);
}

TEST_F(ConvertNodesTest, SlavesFollowTheExistingNodes) {
    ASSERT_EQ(Run("NODE, 1, 7, 1, 0, 0, 0, 1, 0, 0\r\nNODE, 6, 6, 1, 0, 0, 0\r\n"), 0) << m_messages;
    // Leaves a gap inside the range 5 to 7 that the first BOUNDINS walks.
    m_model->DeleteNode(6);
    Convert("BOUNDINS 5 7 1 2 1 0 0 0 0\r\nBOUNDINS 1 1 1 1 1 1 0 0 0\r\nBOUNDDEL 1 0 0\r\n");
    EXPECT_EQ(m_warnings, "Node no. 6 in BOUNDINS command no. 1 is not defined.\r\n");
    EXPECT_EQ(m_errors, "");
    // A slave holds its master's number negated. The masters start at 2 and step by 1 for each
    // node found: node 5 gets 2, the missing node 6 uses none up, and node 7 gets 3. If the gap
    // counted, node 7 would hold -4.
    EXPECT_EQ(Node(5)->GetFix(0), -2);
    EXPECT_EQ(Node(7)->GetFix(5), -3);
    // BOUNDINS had set this code to 1 before BOUNDDEL ran, so 0 shows the deletion and not an
    // untouched node.
    EXPECT_EQ(Node(1)->GetFix(0), 0);
}

TEST_F(ConvertNodesTest, NodesOnAReferenceLine) {
    ASSERT_EQ(Run(kLineSetUp), 0) << m_messages;
    Convert("RFLNODE 1 5 1 1 0 100\r\nAXISNODE 21 24 1 1 2 3 5 -10\r\nAXIS2NOD 31 35 1 1 1 3 2\r\n");
    EXPECT_EQ(m_errors + m_warnings, "");
    // Node number, station and Z. Five nodes from station 0 to 100 lie 25 apart, and Z climbs from
    // 5 to 10 over the line, so station 25 gives 5 + 5 * 0.25 = 6.25. The line runs along X from
    // the origin, which makes X equal to the station.
    const double rfl[][3] = {{1, 0, 5}, {2, 25, 6.25}, {3, 50, 7.5}, {4, 75, 8.75}, {5, 100, 10}};
    for (const auto& r : rfl) {
        const CNode* n = Node(static_cast<int>(r[0]));
        ASSERT_NE(n, nullptr);
        EXPECT_NEAR(n->GetStationNo(), r[1], 1e-9);
        EXPECT_NEAR(n->GetX(), r[1], 1e-9);
        EXPECT_NEAR(n->GetZ(), r[2], 1e-9);
        EXPECT_EQ(n->GetRefLineNo(), 1);
    }
    // AXISNODE runs from axis 2 plus 5 to axis 3 minus 10, that is from 45 to 90, and its four
    // nodes lie 15 apart. AXIS2NOD cuts each span between neighbouring axes in 2: 0 to 40 gives
    // 20, and 40 to 100 gives 70. The axis between the spans gets one node, not two.
    const double axis[] = {45, 60, 75, 90, 0, 20, 40, 70, 100};
    const int nodes[] = {21, 22, 23, 24, 31, 32, 33, 34, 35};
    for (int i = 0; i < 9; ++i) {
        ASSERT_NE(Node(nodes[i]), nullptr) << nodes[i];
        EXPECT_NEAR(Node(nodes[i])->GetStationNo(), axis[i], 1e-9) << nodes[i];
    }
}

TEST_F(ConvertNodesTest, NodesThatCannotBePlacedShowAtMostFiveBoxes) {
    ASSERT_EQ(Run(kLineSetUp), 0) << m_messages;
    m_boxes.clear();
    Convert("RFLNODE 1 7 1 2 0 100\r\n");
    ASSERT_EQ(m_boxes.size(), 5u);
    EXPECT_EQ(m_boxes[0], "Node no. 1 \r\nReference line no.:   2\r\nStation number:     0.000 calculation failed. "
                          "\r\nPlease check geometry data for Reference Line no. ");
    // The fifth box carries the notice itself, so nodes 6 and 7 fail without a box.
    EXPECT_NE(m_boxes[4].find("Further warnings will not be shown. "), std::string::npos);
    EXPECT_EQ(Node(1), nullptr);
}

// Bytes that are no letters before a keyword are passed over: the command is read with its node and
// its support. A line with no keyword after them is still named and left out.
TEST_F(ConvertNodesTest, KeywordIsFoundAfterLeadingBytesThatAreNoLetters) {
    using namespace std::string_literals;
    // The s suffix is needed for the first lead: it keeps the length of the literal, while a plain
    // C string would end at the leading zero byte and test nothing.
    const struct {
        std::string lead;
        bool command;
    } rows[] = {
        {"\0\1\2"s, true},         {"12 "s, true}, {"\t-- "s, true}, {"\x7F\xFE"s, true},
        {"\x01 garbage "s, false},  // the first word is no keyword
        {"\x01 2 3 x "s, false},    // nor the word behind the numbers
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.lead));
        SetUp();
        // The lead stands before both lines because nodes and supports are read as separate
        // groups, and each has to find its keyword behind it.
        const std::string old =
            row.lead + "NODEINS 4 4 1 7 0 0 0 0 0\r\n" + row.lead + "BOUNDINS 4 4 1 1 1 1 0 0 0\r\n";
        // Convert() gives 1 for warnings alone, even when m_errors stays empty.
        EXPECT_EQ(Convert(old), row.command ? 0 : 1);
        EXPECT_EQ(m_errors, "");
        EXPECT_EQ(m_warnings, row.command ? ""
                                          : "The line begins with no keyword and is ignored.\r\n"
                                            "The line begins with no keyword and is ignored.\r\n");
        ASSERT_EQ(Node(4) != nullptr, row.command);
        if (row.command) {
            EXPECT_EQ(Node(4)->GetX(), 7.0);
            EXPECT_EQ(Node(4)->GetFix(0), 1);
        }
    }
}

// The converted lines make the model the same lines in today's syntax make.
TEST_F(ConvertNodesTest, ConvertedModelEqualsTodaysSyntax) {
    Convert("NODEINS 1 5 1 0 0 0 10 0 0\r\nBOUNDINS 1 1 1 1 1 1 0 0 0\r\nBOUNDINS 5 5 1 0 1 1 0 0 0\r\n"
            "BOUNDINS 3 3 1 2 0 0 0 0 0\r\n");
    EXPECT_EQ(m_errors + m_warnings, "");
    // Master 2 followed by zeros ties all six degrees of freedom of node 3 to node 2.
    for (int dof = 0; dof < 6; ++dof) EXPECT_EQ(Node(3)->GetFix(dof), -2);
    // Must be taken before SetUp() below, which starts the model afresh for the second script.
    const std::vector<std::string> converted = Describe(*m_model);
    SetUp();
    ASSERT_EQ(Run("NODE, 1, 5, 1, 0, 0, 0, 10, 0, 0\r\nBOUNDINS, 1, 1, 1, 1, 1, 1, 0, 0, 0\r\n"
                  "BOUNDINS, 5, 5, 1, 0, 1, 1, 0, 0, 0\r\nBOUNDINS, 3, 3, 1, 2, 0\r\n"),
              0)
        << m_messages;
    EXPECT_EQ(Describe(*m_model), converted);
}

}  // namespace
