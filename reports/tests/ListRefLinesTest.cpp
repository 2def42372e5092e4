// Reference-line listings: which lines 401 to 406 list, the column data of 406 and the table of
// lines and axes, each read from a command file as a user's file makes them.
#include "reports/tests/SectionListingFixture.h"

using ListRefLinesTest = SectionListingFixture;

namespace {

const char* const kTwoLines = "REFLINE, 1, 1, \"Main girder\"\n"
                              "RFLHORI, 1, 1, 1, 0, 0, 0, 300, 300, 0\n"
                              "RFLAXIS, 2, 1, 125, \"Pier 2\"\n"
                              "REFLINE, 2, 1, \"Side girder\"\n"
                              "RFLHORI, 1, 2, 1, 0, 0, 10, 300, 300, 10\n"
                              "REFLINE, 3, 2, \"Column\"\n"
                              "RFLCOLUM, 3, 2, 3, 250, 0, 0, 5, -10\n";

// Keeps the whole heading, number included, in listing order and with any repeats, so a comparison
// also catches a wrong order or a line listed twice.
std::vector<std::string> Headings(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& l : lines)
        if (l.rfind("  Reference line no. :", 0) == 0) out.push_back(l);
    return out;
}

}  // namespace

TEST_F(ListRefLinesTest, GeometryListingsFollowTheIntervalInListOrder) {
    ReadFile("REFLINE, 1, 1, \"L1\"\nREFLINE, 2, 1, \"L2\"\nREFLINE, 3, 1, \"L3\"\n"
             "REFLINE, 4, 1, \"L4\"\nREFLINE, 5, 1, \"L5\"");
    EXPECT_EQ(Listing(401), Listing(402));
    EXPECT_EQ(Headings(Lines(Listing(401))).size(), 6u);  // line 0 of the default contents and 1 to 5
    m_server.SetInterval(2, 4, 1);
    EXPECT_EQ(Headings(Lines(Listing(401))),
              (std::vector<std::string>{"  Reference line no. :  2", "  Reference line no. :  3",
                                        "  Reference line no. :  4"}));
    // 405 adds the calculated positions to the same definitions.
    const std::string calc = Listing(405);
    EXPECT_NE(calc.find("Calculated position of reference line:"), std::string::npos);
    EXPECT_EQ(Listing(402).find("Calculated position"), std::string::npos);
}

TEST_F(ListRefLinesTest, ColumnListingAddsTheColumnData) {
    ReadFile(kTwoLines);
    const auto lines = Lines(Listing(406));
    EXPECT_EQ(Headings(lines), std::vector<std::string>{"  Reference line no. :  3"});
    for (const char* row :
         {"  Column data     :", "  Attached to     :         2 ", "  Station no      :       250.000",
          "  Column type     :        3   (By station. enter top)", "  Top             :        5.000",
          "  Bot.            :      -10.000"}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(HasLine(lines, row));
    }
}

TEST_F(ListRefLinesTest, DataListingTablesLinesAndAxes) {
    ReadFile(kTwoLines);
    std::string text;
    EXPECT_EQ(m_server.MakeRefLineDataListing(text), 1);
    const std::string rule = "  " + std::string(89, '-');
    EXPECT_EQ(
        Lines(text),
        (std::vector<std::string>{
            "  REFLINES", "    No    Type                Name", rule, "     0    No projection       Cross sections",
            "     1    Horiz. projection   Main girder", "     2    Horiz. projection   Side girder",
            "     3    Vert. projection    Column", "", "  AXIS", "  Refl    Axis   Station    Name", rule,
            "     1       2   125.000    Pier 2", "     3       1   -10.000     Col. Elev.: -10.00",
            "     3       2     5.000     Col. Elev.:  5.00"}));
}

TEST_F(ListRefLinesTest, EmptyListingsSayWhy) {
    // Only line 0: its sections are numbered, it has no axes.
    std::string text;
    EXPECT_EQ(m_server.MakeRefLineDataListing(text), 1);
    const auto lines = Lines(text);
    // Stops here on a shorter listing, since size() - 2 would wrap round and index outside the
    // vector.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "    No data entered!");
    EXPECT_EQ(lines.back(), "");
    // Without any reference line the geometry listings have nothing to work on.
    CStructure empty(2);
    // The server works on the structure by pointer, so the structure is declared first and
    // outlives it.
    CListServer server(&empty);
    std::string none;
    EXPECT_EQ(server.MakeRefLineListing(none), 0);
    EXPECT_EQ(server.MakeRefLineColumnListing(none), 0);
    EXPECT_EQ(none, "");
    // The table of lines and axes reports success and writes a message where the geometry listings
    // return 0 and write nothing.
    EXPECT_EQ(server.MakeRefLineDataListing(none), 1);
    EXPECT_EQ(none, "No data entered!\r\n");
}
