// Node, boundary and master-slave listings, built from command text and compared line by line.
#include "model/Node.h"
#include "reports/tests/ListingFixture.h"

namespace {

// Enters nodes and boundary conditions as command text, or sets them on a node directly, and
// compares the listings with the expected text down to the CRLF line ends. Listings asked for by
// number open with the model heading held here, while the Make calls for a single chapter return
// just their own text and a result code. The interval set on m_server stays in force for later
// listings of the same test, so full listings are checked before it is narrowed.
const char* const kEntire = "Listing based on:\r\nEntire structure, (Default all):\r\n\r\n";

}  // namespace

using ListNodesTest = ListingFixture;

TEST_F(ListNodesTest, NodeListingsWriteCoordinatesAndCommandLines) {
    // Node 5 is entered before node 3 on purpose: the rows must come out by node number, not in
    // the order of input.
    Input("NODE, 5, 5, 1, 1, 2, 3\n"
          "NODE, 3, 3, 1, -1.5, 0.25, 100");
    EXPECT_EQ(Listing(201), std::string(kEntire) +
                                "Coordinates listed in global coordinate system\r\n\r\n"
                                "                                                                  Offset from refline\r\n"
                                "   Node         X         Y         Z    Refline    Station     Xoff     Yoff     Zoff\r\n"
                                "               [m]       [m]       [m]                  [m]      [m]      [m]      [m]\r\n"
                                "      3    -1.500     0.250   100.000      N/A\r\n"
                                "      5     1.000     2.000     3.000      N/A\r\n");
    // Each node gets a row of its own with From equal to To and a step of 1, so the three
    // increments are zero.
    EXPECT_EQ(Listing(1002), std::string(kEntire) +
                                 "ASCII representation of all nodes.\r\n\r\n"
                                 "Coordinates listed in global coordinate system\r\n\r\n"
                                 "            From     To   Step         X         Y         Z      dDX      dDY      dDZ\r\n"
                                 "                                     [m]       [m]       [m]      [m]      [m]      [m]\r\n"
                                 "  NODEINS      3      3      1    -1.500     0.250   100.000    0.000    0.000    0.000\r\n"
                                 "  NODEINS      5      5      1     1.000     2.000     3.000    0.000    0.000    0.000\r\n");
    // The report's node chapter has no model header; the ASCII form honours the interval too.
    std::string text;
    EXPECT_EQ(m_server.MakeNodeListing(text, 0), 1);
    // rfind with position 0 can match only at the start, which makes this a prefix check.
    EXPECT_EQ(text.rfind("Coordinates listed", 0), 0u);
    m_server.SetInterval(5, 5, 1);
    const auto lines = Lines(Listing(1002));
    EXPECT_EQ(lines.back(), "  NODEINS      5      5      1     1.000     2.000     3.000    0.000    0.000    0.000");
    // The row above node 5 must be a heading; a NODEINS there would mean node 3 had slipped past
    // the interval.
    EXPECT_EQ(lines[lines.size() - 2].find("NODEINS"), std::string::npos);
}

TEST_F(ListNodesTest, NodesOnAReferenceLineShowLineStationAndOffset) {
    Input("NODE, 1, 1, 1, 0, 0, 0");
    CNode* node = m_model->GetNodePtr(1);
    ASSERT_NE(node, nullptr);
    // The connection, line number, station and offset replace the N/A that a node with coordinates
    // alone shows.
    node->SetRefLineConnect(1);
    node->SetRefLineNo(4);
    node->SetStationNo(1234.5);
    const double offset[3] = {0.5, -1.25, 2.0};
    node->SetRefLineOffset(offset);
    const auto lines = Lines(Listing(201));
    EXPECT_EQ(lines.back(), "      1     0.000     0.000     0.000       4    1234.500    0.500   -1.250    2.000");
}

TEST_F(ListNodesTest, BoundaryListingWritesFixedNodesThenSlaves) {
    // Six values after the node range are fixities, so node 7 is held in Uz; a single value names
    // a master, so node 12 follows node 3. Node 5 has neither and must appear in no table.
    Input("NODE, 3, 3, 1, 0, 0, 0\n"
          "NODE, 5, 5, 1, 1, 0, 0\n"
          "NODE, 7, 7, 1, 2, 0, 0\n"
          "NODE, 12, 12, 1, 3, 0, 0\n"
          "BOUNDINS, 7, 7, 1, 0, 0, 1, 0, 0, 0\n"
          "BOUNDINS, 12, 12, 1, 3");
    EXPECT_EQ(Listing(203), std::string(kEntire) +
                                "          0 = free   1 = fixed\r\n\r\n"
                                "   Node    Ux    Uy    Uz    Rx    Ry    Rz\r\n"
                                "      7     0     0     1     0     0     0\r\n"
                                "\r\n"
                                "   Slave   Master  \r\n"
                                "     12      3  \r\n");
    EXPECT_EQ(Listing(204), std::string(kEntire) + "  Slave   Master\r\n     12        3\r\n");
    std::string text;
    EXPECT_EQ(m_server.MakeBoundaryListing(text, 0), 1);
    EXPECT_EQ(text.rfind("          0 = free", 0), 0u);
}

TEST_F(ListNodesTest, ListingsOfAProjectWithoutNodesOrSlaves) {
    std::string text = "kept";
    // The same string goes through all five calls, so one check at the end shows that none of them
    // wrote to it.
    EXPECT_EQ(m_server.MakeNodeListing(text, 1), 0);
    EXPECT_EQ(m_server.MakeNodeAsciiListing(text), 0);
    EXPECT_EQ(m_server.MakeBoundaryListing(text, 1), 0);
    EXPECT_EQ(m_server.MakeMasterSlaveListing(text, 1), 0);
    EXPECT_EQ(m_server.MakeCoordSysListing(text), 0);
    EXPECT_EQ(text, "kept");

    Input("NODE, 1, 2, 1, 0, 0, 0, 1");
    m_server.SetProjHeader(0);
    text.clear();
    // Unlike the direct calls above, a 0 from here can come with text already written.
    EXPECT_EQ(m_server.MakeListing(204, text), 0);  // no slaves: the heading stays
    EXPECT_EQ(text, std::string(kEntire) + "  Slave   Master\r\n");
    // The string still holds listing 204, so only its last line is compared.
    EXPECT_EQ(m_server.MakeListing(203, text), 1);  // no node fixed: only the headings
    EXPECT_EQ(Lines(text).back(), "   Node    Ux    Uy    Uz    Rx    Ry    Rz");
}
