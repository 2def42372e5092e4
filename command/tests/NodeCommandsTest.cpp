// Node commands: rows of nodes at spaced coordinates, supports and master nodes, and the value
// checks of both (range completion and refusals by warning level).
#include <memory>

#include "command/NodeOnLine.h"
#include "command/tests/FrameFixture.h"
#include "geometry/RefLine.h"
#include "model/Node.h"

namespace {

class NodeCommandsTest : public FrameFixture {
protected:
    const CNode* N(int no) const { return m_model->GetNodePtr(no); }
};

TEST_F(NodeCommandsTest, NodeRowsAreSpacedByGeneratedNodeNotByNumber) {
    ASSERT_EQ(Run("NODE, 1, 5, 1, 0, 0, 0, 10"), 0) << m_messages;
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(N(i + 1), nullptr);
        EXPECT_DOUBLE_EQ(N(i + 1)->GetX(), 10.0 * i);
    }
    ASSERT_EQ(Run("NODE, 11, 15, 2, 1, 2, 3, 10, -1, 0.5"), 0) << m_messages;
    EXPECT_EQ(N(12), nullptr);
    ASSERT_NE(N(15), nullptr);
    EXPECT_DOUBLE_EQ(N(15)->GetX(), 21.0);  // third node: k = 2
    EXPECT_DOUBLE_EQ(N(15)->GetY(), 0.0);
    EXPECT_DOUBLE_EQ(N(15)->GetZ(), 4.0);
}

TEST_F(NodeCommandsTest, SingleNodeAndReplacement) {
    ASSERT_EQ(Run("NODE, 7, 0, 0, 1, 2, 3"), 0) << m_messages;
    ASSERT_NE(N(7), nullptr);
    EXPECT_DOUBLE_EQ(N(7)->GetZ(), 3.0);
    ASSERT_EQ(Run("NODE, 7, 0, 0, 4"), 0);
    EXPECT_DOUBLE_EQ(N(7)->GetX(), 4.0);
    EXPECT_DOUBLE_EQ(N(7)->GetZ(), 0.0);
}

TEST_F(NodeCommandsTest, NodeChecksByLevelFirstFailureWins) {
    const Case cases[] = {
        {1, "NODE, 7,,, 1, 2, 3", -2, "Wrong sign for step value!"},
        {0, "NODE, 7,,, 1, 2, 3", -2, "Wrong sign for step value!"},
        {0, "NODE, 1, 10, 0", -2, "Illegal step value!"},
        // A step that truncates to 0 can never reach the last number: refused, never walked.
        {0, "NODE, 1, 10, 0.5, 0, 0, 0, 1", -2, "Illegal step value!"},
        {0, "NODE, 10, 1, 2, 0, 0, 0, 1", -2, "Wrong sign for step value!"},
        {1, "NODE, 0, 2, 1, 0, 0, 0, 1", -2, "Node number must be greater than 0!"},
        {0, "NODE, 0, 2, 1, 0, 0, 0, 1", 0, ""},
        {1, "NODE, 31, 33, 1, 5, 5, 5", -2, "Several nodes defined at same location!"},
        // The node-number test comes before the location test.
        {1, "NODE, -1, 1, 1, 5, 5, 5", -2, "Node number must be greater than 0!"},
        {1, "NODE, 41, 43, 5, 0, 0, 0, 1", 0, "Step value larger than interval!"},
    };
    RunCases(cases, sizeof(cases) / sizeof(cases[0]));
    EXPECT_EQ(N(7), nullptr);
    EXPECT_EQ(N(31), nullptr);
    EXPECT_NE(N(0), nullptr);   // level 0 let node 0 through
    EXPECT_NE(N(41), nullptr);  // the warned line still ran
    EXPECT_EQ(N(42), nullptr);
}

TEST_F(NodeCommandsTest, CoincidentNodesAreMadeWithTheChecksOff) {
    ASSERT_EQ(Run("NODE, 1, 3, 1, 5, 5, 5", 0), 0);
    for (int no = 1; no <= 3; ++no) {
        ASSERT_NE(N(no), nullptr);
        EXPECT_DOUBLE_EQ(N(no)->GetY(), 5.0);
    }
}

TEST_F(NodeCommandsTest, BoundinsSetsFixityCodes) {
    ASSERT_EQ(Run("NODE, 1, 3, 1, 0, 0, 0, 10"), 0);
    ASSERT_EQ(Run("BOUNDINS, 1, 3, 1, 1, 1, 1, 0, 0, 0"), 0) << m_messages;
    for (int no = 1; no <= 3; ++no)
        for (int dof = 0; dof < 6; ++dof) EXPECT_EQ(N(no)->GetFix(dof), dof < 3 ? 1 : 0);
}

TEST_F(NodeCommandsTest, BoundinsMasterNodesFollowTheIncrement) {
    ASSERT_EQ(Run("NODE, 10, 12, 1, 0, 0, 0, 10"), 0);
    ASSERT_EQ(Run("NODE, 20, 22, 1, 0, 1, 0, 10"), 0);
    ASSERT_EQ(Run("BOUNDINS, 20, 22, 1, 10, 1"), 0) << m_messages;
    EXPECT_TRUE(m_messages.empty()) << m_messages;
    for (int k = 0; k < 3; ++k)
        for (int dof = 0; dof < 6; ++dof) EXPECT_EQ(N(20 + k)->GetFix(dof), -(10 + k));
}

TEST_F(NodeCommandsTest, BoundinsMasterCountsOnlyExistingNodes) {
    ASSERT_EQ(Run("NODE, 10, 12, 1, 0, 0, 0, 10"), 0);
    ASSERT_EQ(Run("NODE, 20, 0, 0, 0, 1"), 0);
    ASSERT_EQ(Run("NODE, 22, 0, 0, 0, 2"), 0);
    ASSERT_EQ(Run("BOUNDINS, 20, 22, 1, 10, 1", 0), 0);
    EXPECT_EQ(N(20)->GetFix(0), -10);
    EXPECT_EQ(N(22)->GetFix(5), -11);
}

TEST_F(NodeCommandsTest, BoundinsChecks) {
    ASSERT_EQ(Run("NODE, 1, 5, 1, 0, 0, 0, 10"), 0);
    ASSERT_EQ(Run("BOUNDINS, 5, 0, 0, 4, 0"), 0);  // node 5 is a slave of node 4
    const Case cases[] = {
        {1, "BOUNDINS, 1, 2, 1, 30", 0, "Master node number 30 is not defined!"},
        {1, "BOUNDINS, 1,,, 5", -2, "Master node number 5 cannot also be a slave!"},
        {1, "BOUNDINS, 2, 3, 1, 2, 1", -2, "Master node number 2 cannot also be a slave!"},
        // Past the last node at every warning level from 1: those numbers get no support.
        {1, "BOUNDINS, 1, 9, 1, 1, 1, 1", 0,
         "Nodes 6 to 9 of 1..9 do not exist (the last node is 5): they get no support; check the range!"},
        {1, "BOUNDINS, 1, 5, 1, 1, 1, 1", 0, ""},
        {2, "BOUNDINS, 1, 9, 1, 1, 1, 1", 0, "Node number 6 is not defined!"},
        {0, "BOUNDINS, 1, 9, 0, 1", -2, "Illegal step value!"},
    };
    RunCases(cases, sizeof(cases) / sizeof(cases[0]));
    EXPECT_EQ(N(2)->GetFix(0), 1);  // the refused master lines changed nothing
}

// Fills the stack below the caller with 0.5, so that a coordinate read without being set shows as
// 0.5 rather than as a lucky zero.
[[gnu::noinline]] void SpoilStack() {
    volatile double junk[8192];
    for (auto& j : junk) j = 0.5;
}

// A line of vertical segments alone gives Z only. Its nodes stand at X = Y = 0 (where recalculating
// the line nodes puts them too), the same on every run; with a key section on the line the offset
// to the centre of gravity has no plan direction to turn by, and the row is refused.
TEST_F(NodeCommandsTest, LineOfVerticalSegmentsAloneGivesDefinedNodesOrRefuses) {
    ASSERT_EQ(Run("REFLINE, 1, 1"), 0) << m_messages;
    ASSERT_EQ(Run("RFLVERT, 1, 1, 1, 0, 10, 40, 12, 0"), 0) << m_messages;
    SpoilStack();
    ASSERT_EQ(Run("RFLNODE, 1, 3, 1, 1, 0, 40"), 0) << m_messages;
    SpoilStack();
    std::unique_ptr<CNode> direct = NodeOnLine(*m_model->GetRefLinePtr(1), 4, 40.0);
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(direct->GetX(), 0.0);
    EXPECT_EQ(direct->GetY(), 0.0);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(N(i), nullptr);
        EXPECT_EQ(N(i)->GetX(), 0.0);
        EXPECT_EQ(N(i)->GetY(), 0.0);
        EXPECT_NEAR(N(i)->GetZ(), 10.0 + 0.05 * 20.0 * (i - 1), 1e-9);
    }

    ASSERT_EQ(Run("XSECT, 1, 0, 3, 30000, 0.2"), 0) << m_messages;
    ASSERT_EQ(Run("DIM, 1, 0, 4000, 2000"), 0) << m_messages;
    SpoilStack();
    EXPECT_EQ(Run("RFLNODE, 11, 13, 1, 1, 0, 40"), -2);
    EXPECT_TRUE(Says("One or more of the values in command line are not valid!")) << m_messages;
    EXPECT_EQ(N(11), nullptr);
    SpoilStack();
    LinePlaceFault fault = LinePlaceFault::kNone;
    EXPECT_EQ(NodeOnLine(*m_model->GetRefLinePtr(1), 12, 20.0, &fault), nullptr);
    EXPECT_EQ(fault, LinePlaceFault::kOffset);
}

// A straight line along +X from station 0 at X = 0, 100 m long, rising 2 % from Z = 10; axes 1 to 3
// at stations 0, 30 and 60, axes 4 and 5 at 20 and 40. The handlers give 1 for a line they carried
// out; a text run reports such a line as 0.
class NodesOnLinesTest : public NodeCommandsTest {
protected:
    void SetUp() override {
        NodeCommandsTest::SetUp();
        ASSERT_EQ(Run("REFLINE, 1, 1"), 0) << m_messages;
        ASSERT_EQ(Run("RFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0"), 0) << m_messages;
        ASSERT_EQ(Run("RFLVERT, 1, 1, 1, 0, 10, 100, 12, 0"), 0) << m_messages;
        ASSERT_EQ(Run("RFLAXIS, 1, 1, 0"), 0) << m_messages;
        ASSERT_EQ(Run("RFLAXIS, 2, 1, 30"), 0) << m_messages;
        ASSERT_EQ(Run("RFLAXIS, 3, 1, 60"), 0) << m_messages;
        ASSERT_EQ(Run("RFLAXIS, 4, 1, 20"), 0) << m_messages;
        ASSERT_EQ(Run("RFLAXIS, 5, 1, 40"), 0) << m_messages;
    }
    void ExpectOnLine(int no, double station) {
        SCOPED_TRACE(no);
        ASSERT_NE(N(no), nullptr);
        EXPECT_NEAR(N(no)->GetStationNo(), station, 1e-9);
        EXPECT_NEAR(N(no)->GetX(), station, 1e-9);
        EXPECT_NEAR(N(no)->GetZ(), 10.0 + 0.02 * station, 1e-9);
        EXPECT_EQ(N(no)->GetRefLineNo(), 1);
        EXPECT_EQ(N(no)->GetRefLineConnect(), 1);
    }
};

TEST_F(NodesOnLinesTest, AxisnodeSpacesNodesEvenlyBetweenTwoAxes) {
    ASSERT_EQ(Run("AXISNODE, 1, 5, 1, 1, 4, 5"), 0) << m_messages;
    for (int i = 0; i < 5; ++i) ExpectOnLine(i + 1, 20.0 + 5.0 * i);
    ASSERT_EQ(Run("AXISNODE, 9, 0, 0, 1, 2, 3, 1.5, 7"), 0) << m_messages;  // one node: first axis + offset 1
    ExpectOnLine(9, 31.5);
    EXPECT_EQ(Run("AXISNODE, 1, 5, 1, 1, 4, 8"), -2);  // no axis 8
    EXPECT_EQ(Run("AXISNODE, 1, 5, 1, 2, 4, 5"), -2);  // no line 2
    EXPECT_EQ(Run("AXISNODE, 1, 5, 0.5, 1, 4, 5"), -2);
    EXPECT_TRUE(Says("Illegal step value!")) << m_messages;
}

TEST_F(NodesOnLinesTest, Axis2nodDividesEveryAxisInterval) {
    ASSERT_EQ(Run("AXIS2NOD, 1, 7, 1, 1, 1, 3, 3"), 0) << m_messages;
    for (int i = 0; i < 7; ++i) ExpectOnLine(i + 1, 10.0 * i);
    // Beyond the last interval the remaining nodes sit on the last axis.
    ASSERT_EQ(Run("AXIS2NOD, 11, 14, 1, 1, 1, 2, 2"), 0) << m_messages;
    ExpectOnLine(11, 0);
    ExpectOnLine(12, 15);
    ExpectOnLine(13, 30);
    ExpectOnLine(14, 30);
}

TEST_F(NodesOnLinesTest, Axis2nodWithoutDivisionsIsRefusedAtEveryLevel) {
    for (int level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(Run("AXIS2NOD, 21, 23, 1, 1, 1, 3", level), -2);
        EXPECT_TRUE(Says("Illegal step value!")) << m_messages;
        EXPECT_EQ(Run("AXIS2NOD, 21, 23, 1, 1, 1, 3, -2", level), -2);
    }
    EXPECT_EQ(N(21), nullptr);
}

TEST_F(NodesOnLinesTest, StationOffTheLineRefusesTheRestOfTheRow) {
    ASSERT_EQ(Run("RFLAXIS, 6, 1, 150"), 0) << m_messages;
    EXPECT_EQ(Run("AXISNODE, 31, 33, 1, 1, 3, 6"), -2);  // stations 60, 105, 150
    ExpectOnLine(31, 60);
    EXPECT_EQ(N(32), nullptr);
}

TEST_F(NodeCommandsTest, NodecoordPlacesNodesAtCoordinatePointsAndSkipsMissingOnes) {
    ASSERT_EQ(Run("REFLINE, 2, 3"), 0) << m_messages;
    ASSERT_EQ(Run("RFLCOORD, 1, 2, 1, 0, 0, 0, 100"), 0) << m_messages;
    ASSERT_EQ(Run("RFLCOORD, 2, 2, 2, 3, 4, 12, 0"), 0) << m_messages;
    ASSERT_EQ(Run("NODECOORD, 1, 3, 1, 2, 1, 1"), 0) << m_messages;
    ASSERT_NE(N(1), nullptr);
    ASSERT_NE(N(2), nullptr);
    EXPECT_EQ(N(3), nullptr);  // there is no point 3
    EXPECT_DOUBLE_EQ(N(1)->GetX(), 0.0);
    EXPECT_NEAR(N(2)->GetX(), 3.0, 1e-9);
    EXPECT_NEAR(N(2)->GetY(), 4.0, 1e-9);
    EXPECT_NEAR(N(2)->GetZ(), 12.0, 1e-9);
    EXPECT_EQ(N(2)->GetRefLineNo(), 2);
    EXPECT_EQ(Run("NODECOORD, 1, 3, 1, 9, 1, 1"), -2);  // no line 9
    // No value check belongs to NODECOORD, but a walk that cannot finish is still refused.
    EXPECT_EQ(Run("NODECOORD, 1, 3, 0.5, 2, 1, 1"), -2);
    EXPECT_TRUE(Says("Illegal step value!")) << m_messages;
    EXPECT_EQ(Run("NODECOORD, 3, 1, 1, 2, 1, 1"), -2);
    EXPECT_TRUE(Says("Wrong sign for step value!")) << m_messages;
}

// The element check that compares the stations of the two end nodes on one reference line.
TEST_F(NodesOnLinesTest, ElementAgainstTheLineDirectionIsWarnedAndMade) {
    ASSERT_EQ(Run("AXIS2NOD, 1, 4, 1, 1, 1, 2, 3"), 0) << m_messages;  // stations 0, 10, 20, 30
    ASSERT_EQ(Run("ELEM, 1, 0, 0, 1, 2"), 0) << m_messages;
    EXPECT_TRUE(m_messages.empty()) << m_messages;
    ASSERT_EQ(Run("ELEM, 2, 3, 1, 3, 2, 1"), 0);
    EXPECT_TRUE(Says("Element M-direction is defined opposite reference line direction!")) << m_messages;
    EXPECT_NE(m_model->GetElementPtr(3), nullptr);
    EXPECT_EQ(Run("ELEM, 2, 3, 1, 3, 2, 1", 0), 0);
    EXPECT_TRUE(m_messages.empty()) << m_messages;
}

}  // namespace
