// Traffic listings: traffic lines (310), their positions per element (311) and traffic loads (312).
#include "reports/tests/ListingFixture.h"

using ListTrafficTest = ListingFixture;

TEST_F(ListTrafficTest, EmptyListsSayNoDataExceptThePositions) {
    const struct {
        int number;
        const char* text;
    } rows[] = {{310, "No data entered\r\n"}, {311, ""}, {312, "No data entered\r\n"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number);
        std::string text;
        EXPECT_EQ(m_server.MakeListing(row.number, text), 1);
        EXPECT_EQ(text, row.text);
    }
}

// Elements of 1 m with 4 positions each: a distance of 0.250 m, the line's length where the element
// begins, and a count that grows by 4 per element; element 11 takes no positions and keeps the count.
TEST_F(ListTrafficTest, TrafficLinesListTheirRowsAndPositions) {
    Input("NODE, 1, 12, 1, 0, 0, 0, 1\n"
          "ELEM, 1, 11, 1, 1, 2, 1\n"
          "TRAFLINE, 1, 1, 10, 1, 4, 0.25, \"Lane\"");
    // A row without positions, which the checks refuse, as a document may still hold one.
    Input("TRAFLINE, 1, 11, 11, 1, 0, 0", 0);
    Input("TRAFLOAD, 1, 1, 1, 2, 1.5, -1.5, 80, 250, 250, 250, 1.6, 0.8, \"UIC71\"\n"
          "TRAFLOAD, 1, 2, 1, 1, 0.5, -0.5, 9, 300, 200, 0, 1.2, 0");
    const std::vector<std::string> lines310 = {
        "TRAFFIC LINE",
        "    Line no.     Name",
        "     1        Lane",
        "",
        "TRAFFIC LINE DATA",
        "              Included elements     Number of positions on each element",
        "  Line no.    from     to    inc  no. of pos.  min pos dist.",
        "         1       1     10      1          4     0.250",
        "         1      11     11      1          0     0.000",
        "",
    };
    EXPECT_EQ(Lines(Listing(310)), lines310);

    const auto lines311 = Lines(Listing(311));
    ASSERT_EQ(lines311.size(), 18u);
    EXPECT_EQ(lines311[0], "TRAFFIC LINES AND POSITION DATA");
    EXPECT_EQ(lines311[2], "Line No:      1   Name: Lane");
    EXPECT_EQ(lines311[4], "  Elem no.    length    acc. length   pos no.  acc. pos     pos. dist.");
    EXPECT_EQ(lines311[7], "         3     1.000          2.000         4        12          0.250");
    EXPECT_EQ(lines311[15], "        11     1.000         10.000         0        40          0.000");

    const std::vector<std::string> lines312 = {
        "TRAFFIC LOAD",
        "   Load no.     Name",
        "     1        UIC71",
        "",
        "TRAFFIC LOAD DATA",
        "  Line and track             Specific load data               ",
        "                           [m]     [m]  [kN/m]    [kN]    [kN]    [kN]     [m]     [m]",
        " No. Track   Line Type  EccMax  EccMin       Q      P1      P2      P3       A       B",
        "   1     1      1    2   1.500  -1.500    80.0   250.0   250.0   250.0   1.600   0.800",
        "   1     2      1    1   0.500  -0.500     9.0   300.0   200.0     0.0   1.200   0.000",
    };
    EXPECT_EQ(Lines(Listing(312)), lines312);
}
