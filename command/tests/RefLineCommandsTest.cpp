// Reference-line commands: lines, axes, horizontal and vertical segments, coordinate points,
// columns, road profiles and rows of nodes along a line; their value checks and refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "model/Element.h"
#include "command/StructureCmd.h"
#include "geometry/Axis.h"
#include "geometry/Coord.h"
#include "geometry/HorSegment.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "geometry/RoadProfile.h"
#include "geometry/VerSegment.h"
#include "geometry/tests/ClothoidOracle.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"
#include "tests/support/CommandFixture.h"
#include "tests/support/TestPaths.h"

namespace {

class RefLineCommandsTest : public CommandFixture {
protected:
    CRefLine* Line(int no) { return m_model->GetRefLinePtr(no); }
};

TEST_F(RefLineCommandsTest, ReflineCreatesAndReplacesLines)
{
    ASSERT_EQ(Run("REFLINE, 3, 2, \"A name that is longer than thirty characters\"\r\n"), 0) << m_messages;
    ASSERT_NE(Line(3), nullptr);
    EXPECT_EQ(Line(3)->GetType(), 2);
    EXPECT_EQ(Line(3)->GetName(), "A name that is longer than thi");
    ASSERT_EQ(Run("RFL, 3, 1\r\n"), 0);
    EXPECT_EQ(Line(3)->GetType(), 1);
    ASSERT_EQ(Run("REFLINE, 0, 1\r\n"), 0);  // number 0 is a valid line
    EXPECT_NE(Line(0), nullptr);

    EXPECT_EQ(Run("REFLINE, 4, 4\r\n"), -2);
    EXPECT_TRUE(Says("is not a valid selection for reference lines!")) << m_messages;
    EXPECT_EQ(Line(4), nullptr);

    Cmd()->SetWarningLevel(2);
    EXPECT_EQ(Run("REFLINE, 3, 2\r\n"), -2);
    EXPECT_TRUE(Says("Replacing existing reference line number!")) << m_messages;
    EXPECT_EQ(Line(3)->GetType(), 1);  // the old line stays
}

TEST_F(RefLineCommandsTest, AxesOnExistingLinesOnly)
{
    Run("REFLINE, 1, 1\r\n");
    ASSERT_EQ(Run("RFLAXIS, 2, 1, 125.5, \"Pier 2\"\r\n"), 0) << m_messages;
    ASSERT_NE(Line(1)->GetAxisPtr(2), nullptr);
    EXPECT_EQ(Line(1)->GetAxisPtr(2)->GetName(), "Pier 2");
    EXPECT_EQ(Line(1)->GetAxisPtr(2)->GetStationNo(), 125.5);
    EXPECT_EQ(Run("RFLAXIS, 2, 7, 125.5\r\n"), -2);
    EXPECT_TRUE(Says("Reference line number 7 is not defined!")) << m_messages;
    // Without checks the line is still refused, and a refusal always says why.
    Cmd()->SetWarningLevel(0);
    EXPECT_EQ(Run("RFLAXIS, 2, 7, 125.5\r\n"), -2);
    EXPECT_TRUE(Says("One or more of the values in command line are not valid!")) << m_messages;
}

TEST_F(RefLineCommandsTest, HorizontalSegmentsAreCheckedChainedAndReplaced)
{
    Run("REFLINE, 1, 1\r\n");
    // A straight along +X and a chained quarter circle of R = 100 to the left.
    ASSERT_EQ(Run("RFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0, 0\r\n"), 0) << m_messages;
    ASSERT_EQ(Run("RFLHORI, 2, 1, 12, 0, 0, 0, 257.0796326795, 0, 0, 100\r\n"), 0) << m_messages;
    const CHorSegment* arc = Line(1)->GetHorSegmPtr(2);
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->GetEndX(), 200, 1e-6);
    EXPECT_NEAR(arc->GetEndY(), 100, 1e-6);
    double c[3];
    ASSERT_EQ(Line(1)->CalcCoordByStation(100 + 78.539816339745, c), 1);
    EXPECT_NEAR(std::hypot(c[0] - 100, c[1] - 100), 100, 1e-9);
    EXPECT_NEAR(c[0], 100 + 100 * std::sqrt(0.5), 1e-9);

    EXPECT_EQ(Run("RFLHORI, 3, 1, 1, 300, 5, 5, 310, 5, 5\r\n"), -2);
    EXPECT_TRUE(Says("Errors found in segment values!")) << m_messages;
    EXPECT_EQ(Run("RFLHORI, 0, 1, 1, 0, 0, 0, 10, 10, 0\r\n"), -2);
    EXPECT_TRUE(Says("Segment number can't be 0!")) << m_messages;

    Cmd()->SetWarningLevel(2);
    EXPECT_EQ(Run("RFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0, 0\r\n"), 0);  // warned, then replaced
    EXPECT_TRUE(Says("Replacing existing horisontal segment number")) << m_messages;
    EXPECT_EQ(Line(1)->GetHorSegList()->size(), 2u);

    Run("REFLINE, 2, 1\r\n");
    Run("RFLCOORD, 1, 2, 1, 0, 0, 0, 0\r\n");
    EXPECT_EQ(Run("RFLHORI, 1, 2, 1, 0, 0, 0, 100, 100, 0\r\n"), -2);
    EXPECT_TRUE(Says("Can not add horisontal geometry to a refline which already contains coordinate segments!"));
}

// A key section keeps its station when its line is shortened past it: the line is taken with the
// warning XSECT gives for a station outside the line, once, and a section still reached says nothing.
TEST_F(RefLineCommandsTest, ShorteningALinePastAKeySectionWarns)
{
    m_model->CreateDefaultContents(2, 0);
    ASSERT_EQ(Run("REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 300, 300, 0\r\n"
                  "XSECT, 1, 80, 11, CONCR, 1, 1, 1\r\nXSECT, 1, 300, 11, CONCR, 1, 1, 1\r\n"),
              0)
        << m_messages;
    ASSERT_EQ(m_messages, "");
    EXPECT_EQ(Run("RFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\n"), 0);
    EXPECT_TRUE(Says("Station number 300.000 is outside the defined interval <0.000, 100.000> for reference "
                     "line number 1")) << m_messages;
    EXPECT_FALSE(Says("Station number 80.000")) << m_messages;
    EXPECT_NE(m_model->GetKeySectionPtr(1, 300.0), nullptr);
    // Already outside: nothing more to say.
    m_messages.clear();
    EXPECT_EQ(Run("RFLHORI, 1, 1, 1, 0, 0, 0, 90, 90, 0\r\n"), 0);
    EXPECT_FALSE(Says("Station number 300.000")) << m_messages;
}

// Moving line nodes so that an element now runs against its line warns as ELEM would, once; a move
// that keeps every element along the line says nothing.
TEST_F(RefLineCommandsTest, MovingLineNodesAgainstAnElementWarns)
{
    ASSERT_EQ(Run("REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 300, 300, 0\r\nRFLNODE, 1, 5, 1, 1, 0, 40\r\n"
                  "ELEM, 1, 4, 1, 1, 2, 1\r\n"),
              0)
        << m_messages;
    const std::string warning = "Element M-direction is defined opposite reference line direction!";
    EXPECT_EQ(Run("RFLNODE, 5, 5, 1, 1, 50\r\n"), 0);
    EXPECT_FALSE(Says(warning)) << m_messages;
    EXPECT_EQ(Run("RFLNODE, 1, 2, 1, 1, 100, 120\r\n"), 0);
    EXPECT_TRUE(Says(warning)) << m_messages;
    EXPECT_EQ(m_messages.find(warning), m_messages.rfind(warning)) << m_messages;
    // Already against the line: nothing more to say.
    EXPECT_EQ(Run("RFLNODE, 1, 2, 1, 1, 110, 130\r\n"), 0);
    EXPECT_FALSE(Says(warning)) << m_messages;
}

TEST_F(RefLineCommandsTest, VerticalSegmentsRoundTripThroughTheirCommandLine)
{
    Run("REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 200, 200, 0\r\n");
    ASSERT_EQ(Run("RFLVERT, 1, 1, 5, 0, 0, 100, 2, 1000\r\nRFLVERT, 2, 1, 5, 100, 2, 200, 0, 0\r\n"), 0)
        << m_messages;
    EXPECT_EQ(Line(1)->GetLinjePaalegg(), 1);
    const CVerSegment* first = Line(1)->GetVerSegmPtr(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetEndStation(), 100);
    EXPECT_EQ(first->GetEndZ(), 2);
    EXPECT_EQ(first->GetRadius(), 1000);
    std::string line;
    first->ConvertToASCII(&line, 0);
    ASSERT_EQ(Run("RFLVERT, 9, 1, 1, 0, 0, 1, 0, 0\r\n"), 0);
    ASSERT_EQ(Run(line), 0) << m_messages;  // reading the written line back gives the same segment
    EXPECT_EQ(Line(1)->GetVerSegmPtr(1)->GetRadius(), 1000);
    EXPECT_EQ(Line(1)->GetVerSegmPtr(1)->GetEndStation(), 100);
    double c[3];
    ASSERT_EQ(Line(1)->CalcCoordByStation(100, c), 1);
    EXPECT_NEAR(c[2], 2 - (std::sqrt(1000.0 * 1000.0 + 20.0 * 20.0) - 1000), 1e-5);
}

// An invalid vertical segment refuses its line, with the segment's own text, at every warning
// level; the line keeps the segments it had.
TEST_F(RefLineCommandsTest, InvalidVerticalSegmentRefusesTheLine)
{
    Run("REFLINE, 1, 1\r\n");
    for (int level : {0, 1}) {
        SCOPED_TRACE(level);
        Cmd()->SetWarningLevel(level);
        EXPECT_EQ(Run("RFLVERT, 1, 1, 2, 0, 0, 100, 0, 40\r\n"), -2);
        EXPECT_TRUE(Says("Errors found in segment values!")) << m_messages;
        EXPECT_TRUE(Says("Error: Zero segment length or end point not within range of 2*radius.\r\n")) << m_messages;
        EXPECT_TRUE(Line(1)->GetVerSegList()->empty());
    }
    Cmd()->SetWarningLevel(0);
    EXPECT_EQ(Run("RFLVERT, 1, 1, 5, 10, 0, 10, 0, 0\r\n"), -2);
    EXPECT_TRUE(Says("Error: Zero segment length.\r\n")) << m_messages;
    EXPECT_EQ(Line(1)->GetLinjePaalegg(), 1);  // set even though the segment proves invalid
}

TEST_F(RefLineCommandsTest, StraightWithRadiusWarnsAtLevelTwo)
{
    Run("REFLINE, 1, 1\r\n");
    Cmd()->SetWarningLevel(2);
    EXPECT_EQ(Run("RFLVERT, 1, 1, 1, 0, 0, 100, 2, 500\r\n"), 0);  // warned, then carried out
    EXPECT_TRUE(Says("Radius is not valid input for straight line segments!")) << m_messages;
    EXPECT_EQ(Line(1)->GetVerSegmPtr(1)->GetRadius(), 0);
}

TEST_F(RefLineCommandsTest, CoordinatePointsAndTheirChecks)
{
    Run("REFLINE, 1, 3\r\n");
    ASSERT_EQ(Run("RFLCOORD, 1, 1, 1, 0, 0, 0, 100\r\nRFLCOORD, 2, 1, 2, 3, 4, 12, 0\r\n"), 0) << m_messages;
    double c[3];
    ASSERT_EQ(Line(1)->CalcCoordByStation(106.5, c), 1);
    EXPECT_NEAR(c[2], 6, 1e-12);
    EXPECT_EQ(Run("RFLCOORD, 0, 1, 1, 0, 0, 0, 0\r\n"), -2);
    Run("REFLINE, 2, 1\r\nRFLHORI, 1, 2, 1, 0, 0, 0, 100, 100, 0\r\n");
    EXPECT_EQ(Run("RFLCOORD, 1, 2, 1, 0, 0, 0, 0\r\n"), -2);
    EXPECT_TRUE(Says("Can not add coordinate segments to a refline which already contains horisonal- or "
                     "vertical-segments!"));
}

// Carrying line in +X at Z = 12; column of type 1 at station 30 with offset 2 and skew 45 degrees.
TEST_F(RefLineCommandsTest, ColumnStandsOnItsCarryingLine)
{
    Run("REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\nRFLVERT, 1, 1, 1, 0, 12, 100, 12, 0\r\n");
    Run("REFLINE, 5, 2\r\n");
    ASSERT_EQ(Run("RFLCOLUM, 5, 1, 1, 30, 2, 45, 20.0, 3.0\r\n"), 0) << m_messages;
    CRefLine* col = Line(5);
    EXPECT_EQ(col->GetColumn(), 1);
    EXPECT_EQ(col->GetRefLineFromColumn(), 1);
    EXPECT_EQ(col->GetColumnAtStationNo(), 30);
    double top = 0;
    col->GetColumnValues(nullptr, nullptr, nullptr, &top, nullptr);
    EXPECT_EQ(top, 20.0);  // stored as typed
    const CCoord* p1 = col->GetCoordPtr(1);
    const CCoord* p2 = col->GetCoordPtr(2);
    ASSERT_NE(p1, nullptr);
    ASSERT_NE(p2, nullptr);
    EXPECT_NEAR(p1->GetX(), 32, 1e-9);
    EXPECT_NEAR(p1->GetY(), -2, 1e-9);
    EXPECT_EQ(p1->GetZ(), 3.0);
    EXPECT_EQ(p2->GetZ(), 12.0);
    EXPECT_EQ(p2->GetStationNo(), 12.0);
    ASSERT_EQ(col->GetAxisList()->size(), 2u);
    EXPECT_EQ(col->GetAxisPtr(1)->GetName(), " Col. Elev.:  3.00");
    EXPECT_EQ(col->GetAxisPtr(2)->GetStationNo(), 12.0);
    double c[3];
    ASSERT_EQ(col->CalcCoordByStation(7.5, c), 1);
    EXPECT_NEAR(c[2], 7.5, 1e-12);

    // Repeated: the points are replaced, the elevation axes stay.
    ASSERT_EQ(Run("RFLCOLUM, 5, 1, 3, 40, 0, 30, 20.0, 5.0\r\n"), 0) << m_messages;
    EXPECT_NEAR(col->GetCoordPtr(1)->GetX(), 40, 1e-9);
    EXPECT_EQ(col->GetCoordPtr(2)->GetZ(), 20.0);
    EXPECT_EQ(col->GetAxisPtr(1)->GetStationNo(), 3.0);

    Run("REFLINE, 6, 1\r\n");
    EXPECT_EQ(Run("RFLCOLUM, 6, 1, 1, 30, 0, 0, 20, 3\r\n"), -2);
    EXPECT_TRUE(Says("Column reference lines must be of type 2 (vertical projection)!")) << m_messages;
    Run("REFLINE, 7, 2\r\n");
    EXPECT_EQ(Run("RFLCOLUM, 7, 1, 2, 9, 0, 0, 20, 3\r\n"), -2);
    EXPECT_TRUE(Says("Axis number 9 is not defined!")) << m_messages;
}

TEST_F(RefLineCommandsTest, RoadProfilesOnALine)
{
    Run("REFLINE, 1, 1\r\n");
    ASSERT_EQ(Run("RFLPROF, 1, 50, 1, 3.5, 0.02, 0.5, 0, 0, 0.04, 0, 0, 0, 0, 0, 0, "
                  "1, 3.5, 0.02, 0.5, 0, 0, 0.04, 0, 0, 0, 0, 0, 0\r\n"),
              0)
        << m_messages;
    ASSERT_EQ(Run("ROADPROF, 1, 150, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 4.5\r\n"), 0) << m_messages;
    CRoadProfile out;
    ASSERT_EQ(Line(1)->GetRoadProfileAt(100, &out), 1);
    double r[20];
    out.GetProfRight(r);
    EXPECT_DOUBLE_EQ(r[1], 4.0);
    EXPECT_NEAR(out.GetRoadPoint(0.2)->GetX(), 5.0, 1e-12);
    EXPECT_EQ(Run("RFLPROF, 9, 50\r\n"), -2);
}

class RflnodeTest : public RefLineCommandsTest {
protected:
    void SetUp() override
    {
        RefLineCommandsTest::SetUp();
        Run("REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\nRFLVERT, 1, 1, 1, 0, 10, 100, 12, 0\r\n");
    }
    double NodeStation(int no)
    {
        CNode* n = m_model->GetNodePtr(no);
        return n ? n->GetStationNo() : -1;
    }
};

TEST_F(RflnodeTest, RowsOfNodesAlongTheLine)
{
    ASSERT_EQ(Run("RFLNODE, 1, 5, 1, 1, 0, 40\r\n"), 0) << m_messages;
    for (int i = 1; i <= 5; ++i) {
        CNode* n = m_model->GetNodePtr(i);
        ASSERT_NE(n, nullptr) << i;
        EXPECT_NEAR(n->GetStationNo(), 10.0 * (i - 1), 1e-12);
        EXPECT_NEAR(n->GetX(), 10.0 * (i - 1), 1e-12);
        EXPECT_NEAR(n->GetZ(), 10 + 0.02 * 10.0 * (i - 1), 1e-12);
        EXPECT_EQ(n->GetRefLineNo(), 1);
        EXPECT_EQ(n->GetRefLineConnect(), 1);
    }
    ASSERT_EQ(Run("RFLNODE, 5, 1, -1, 1, 0, 40\r\n"), 0) << m_messages;
    EXPECT_EQ(NodeStation(5), 0);
    EXPECT_EQ(NodeStation(1), 40);
    ASSERT_EQ(Run("RFLNODE, 7, 7, 1, 1, 25, 40\r\n"), 0);
    EXPECT_EQ(NodeStation(7), 25);
}

// With a key section on the line, a node goes to the section's centre of gravity, not to the line:
// the offset (e, f) from the line point to the centre of gravity in section coordinates turns into
// (e t_y / L, -e t_x / L, f) globally, t the line's direction. Along +X that is (0, -e, f).
TEST_F(RflnodeTest, NodesSitAtTheCentreOfGravityOfTheSection) {
    // A 4 m x 2 m rectangle (centred on its centre of gravity) connected to the line at its corner
    // point 1 (-2, -1): the centre of gravity lies at (e, f) = (2, 1) from the line point.
    ASSERT_EQ(Run("XSECT, 1, 0, 3, 30000, 0.2\r\nDIM, 1, 0, 4000, 2000\r\nCONN, 1, 0, 2, 1, 0, 0\r\n"), 0)
        << m_messages;
    ASSERT_EQ(m_model->GetKeySectionPtr(1, 0)->GetConnectType(), 3);
    ASSERT_EQ(Run("RFLNODE, 1, 3, 1, 1, 10, 30\r\n"), 0) << m_messages;
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const CNode* n = m_model->GetNodePtr(i);
        ASSERT_NE(n, nullptr);
        const double s = 10.0 * i;
        EXPECT_NEAR(n->GetX(), s, 1e-9);
        EXPECT_NEAR(n->GetY(), -2.0, 1e-9);
        EXPECT_NEAR(n->GetZ(), 10 + 0.02 * s + 1.0, 1e-9);
    }
}

// An element whose first node stands on a column line gets local-axis code 5; one whose first
// node lies on an ordinary line does not, wherever its second node is.
TEST_F(RflnodeTest, ElementsOnAColumnLineGetAxisCodeFive) {
    // A column on line 1 at station 30, from Z = 3 up to the line (Z = 10.6 there).
    ASSERT_EQ(Run("REFLINE, 5, 2\r\nRFLCOLUM, 5, 1, 1, 30, 0, 0, 20.0, 3.0\r\n"), 0) << m_messages;
    ASSERT_EQ(Run("RFLNODE, 101, 103, 1, 5, 3, 9\r\nRFLNODE, 1, 2, 1, 1, 0, 10\r\n"), 0) << m_messages;
    ASSERT_EQ(Run("ELEM, 1, 2, 1, 101, 102, 1\r\nELEM, 10, 0, 0, 1, 2\r\nELEM, 11, 0, 0, 2, 103\r\n"), 0) << m_messages;
    struct Row {
        int element, code;
    } rows[] = {{1, 5}, {2, 5}, {10, 4}, {11, 4}};  // 4: the code of a new element
    for (const Row& r : rows) {
        SCOPED_TRACE(r.element);
        ASSERT_NE(m_model->GetElementPtr(r.element), nullptr);
        EXPECT_EQ(m_model->GetElementPtr(r.element)->GetLocAxisCode(), r.code);
    }
}

TEST_F(RflnodeTest, StepsThatCannotWalk)
{
    EXPECT_EQ(Run("RFLNODE, 11, 15, 0, 1, 0, 40\r\n"), 0);  // step 0: no node
    EXPECT_EQ(m_model->GetNodePtr(11), nullptr);
    EXPECT_EQ(Run("RFLNODE, 11, 15, 0.5, 1, 0, 40\r\n"), -2);  // would never advance
    EXPECT_TRUE(Says("Illegal step value!")) << m_messages;
    EXPECT_EQ(m_model->GetNodePtr(11), nullptr);
}

TEST_F(RflnodeTest, StationOffTheLineStopsTheRow)
{
    EXPECT_EQ(Run("RFLNODE, 21, 23, 1, 1, 50, 150\r\n"), -2);
    EXPECT_NE(m_model->GetNodePtr(21), nullptr);  // nodes placed before stay
    EXPECT_EQ(m_model->GetNodePtr(23), nullptr);
    EXPECT_EQ(Run("RFLNODE, 1, 2, 1, 9, 0, 10\r\n"), -2);
}

// The example command file: a straight, a clothoid, an arc, a clothoid and a straight with a crest
// curve, and a node every 10 m. It runs without messages, and its nodes lie where one integration
// of the curvature puts them.
TEST_F(RefLineCommandsTest, ExampleFileRunsCleanAndPlacesTheNodes)
{
    const std::string file = std::string(VEXA_TEST_DATA) + "/../../examples/refline.inp";
    m_messages.clear();
    ASSERT_EQ(Cmd()->ReadCommandFile(file, &m_messages, 0), 0) << m_messages;
    EXPECT_EQ(m_messages, "");
    const double r = 300, lc = 75;
    struct Piece { double s0, s1, k0, k1; };
    const Piece pieces[] = {{0, 100, 0, 0}, {100, 100 + lc, 0, 1 / r}, {100 + lc, 200 + lc, 1 / r, 1 / r},
                            {200 + lc, 200 + 2 * lc, 1 / r, 0}, {200 + 2 * lc, 300 + 2 * lc, 0, 0}};
    // Crest: grades +2 % and -1.2 % meeting at (200, 14), R = 3000.
    const double g1 = 0.02, g2 = -0.012, rv = 3000;
    const double q1 = std::sqrt(1 + g1 * g1), q2 = std::sqrt(1 + g2 * g2);
    const double u = rv * (q1 - q2) / (g1 - g2), w = g1 * u - rv * q1;
    const double sc = 200 + u, zc = 14 + w;
    const double t1 = 200 - rv * std::tan((std::atan(g1) - std::atan(g2)) / 2) * std::cos(std::atan(g1));
    const double t2 = 200 + rv * std::tan((std::atan(g1) - std::atan(g2)) / 2) * std::cos(std::atan(g2));
    for (int n = 1; n <= 46; ++n) {
        SCOPED_TRACE(n);
        CNode* node = m_model->GetNodePtr(n);
        ASSERT_NE(node, nullptr);
        double s = 10.0 * (n - 1);
        EXPECT_NEAR(node->GetStationNo(), s, 1e-9);
        OraclePoint p{0, 0, 0};
        for (const Piece& pc : pieces) {
            double l = std::min(s, pc.s1) - pc.s0;
            if (l <= 0)
                break;
            p = IntegrateCurve(p.x, p.y, p.heading, pc.k0, pc.k1, pc.s1 - pc.s0, l);
        }
        EXPECT_NEAR(node->GetX(), p.x, 1e-3);
        EXPECT_NEAR(node->GetY(), p.y, 1e-3);
        double z = s <= t1   ? 10 + g1 * s
                   : s >= t2 ? 14 + g2 * (s - 200)
                             : zc + std::sqrt(rv * rv - (s - sc) * (s - sc));
        EXPECT_NEAR(node->GetZ(), z, 1e-6);
    }
}

}  // namespace
