// Key-section listings read from command files: the section geometry listing (403), the four
// tables over every key section (420 to 423), the coordinate table of section points (424) and the
// sections at the design sections (242). Section values are checked against the rectangle's hand
// formulas: A = b h, I = b h^3 / 12.
#include "reports/tests/SectionListingFixture.h"

using ListSectionsTest = SectionListingFixture;

namespace {

// A 400 x 1000 mm concrete rectangle (type 11) at a station of line 1, its origin at its centre.
std::string Rectangle(const std::string& station, const std::string& name) {
    // Both commands must carry the same line and station, since DIM gives the size of the section
    // that XSECT made there. The closing newline lets the result be joined with further commands.
    // The station is passed as text and so reaches the file exactly as written.
    return "XSECT, 1, " + station + ", 11, CONCR, 1, 1, 1, \"" + name + "\"\nDIM, 1, " + station + ", 400, 1000\n";
}

std::vector<std::string> Between(const std::vector<std::string>& lines, const std::string& from,
                                 const std::string& to) {
    std::vector<std::string> out;
    bool in = false;
    for (const std::string& l : lines) {
        // The end is tested before the line is copied and the start after it, which keeps both
        // headings out of the result. An end heading met before the start is ignored.
        if (l == to && in) break;
        if (in) out.push_back(l);
        if (l == from) in = true;
    }
    return out;
}

}  // namespace

TEST_F(ListSectionsTest, SectionGeometryListsSectionsProfilesAndProperties) {
    ReadFile("SECTINS, 1, 3, 30000, 0.2, 0.4, 1.0, \"Rect\"\n"
             "SECTINS, 2, 20, 30000, 0.2, 1000, 2000, 3000, \"Bearing\"\n"
             "REFLINE, 3, 1, \"Pier line\"\n"
             "RFLHORI, 1, 3, 1, 0, 0, 0, 2000, 2000, 0\n"
             "XSECT, 3, 1234.5678, 2, 30000, 0.2, \"Pile\"\n"
             "DIM, 3, 1234.5678, 800, 0\n"
             "XSECT, 0, 7, 11, CONCR, 1, 1, 1, \"Concrete\"\n"
             "DIM, 0, 7, 400, 1000");
    const auto lines = Lines(Listing(403));
    // SECTIONS: names padded to 24; the concrete section (material type 1) is not selected by
    // material type 0, the spring and the circle (no material) are.
    EXPECT_EQ(Between(lines, "SECTIONS", "PROFILE DATA"),
              (std::vector<std::string>{"  Sect    Type                    Name",
                                        Pad("       1  Rectangular               Rect", 60),
                                        Pad("       2  Def. spring               Bearing", 60), "",
                                        "  Station  Ref.line  Type                    Name",
                                        Pad("1234.568           3  Circular                  Pile", 72), ""}));
    // This table cuts station 1234.5678 to 1234 instead of rounding it to 1235, where the SECTIONS
    // table has 1234.568. The diameter entered as 800 mm is listed as 0.800 m.
    const auto profiles = Between(lines, "PROFILE DATA", "SECTION PROPERTIES");
    for (const std::string& row : {std::string("Rectangular   Sect       Width      Height"),
                                   std::string(29, ' ') + "[m]" + std::string(10, ' ') + "[m]",
                                   std::string("                   1        0.400        1.000"),
                                   std::string("  Def. spring   Sect          KL          KM          KN"),
                                   std::string("  Circular      Sect  Outer diam  Inner diam"),
                                   std::string("                1234        0.800        0.000")}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(HasLine(profiles, row));
    }
    // Properties of every section but the spring: A = 0.4, IL = 0.4 / 12, IN = 0.064 / 12.
    const auto props = Between(lines, "SECTION PROPERTIES", "<none>");
    EXPECT_TRUE(HasLine(props, "     1      30000      0.20    4.000e-01    3.333e-02    5.333e-03    1.626e-02"));
    // Section 7 was left out of the SECTIONS table but has its properties here. Its 400 x 1000 mm
    // equals the 0.4 x 1.0 m of section 1, so only the modulus differs: it comes from CONCR, not
    // from a typed 30000.
    EXPECT_TRUE(HasLine(props, "     7      34077      0.20    4.000e-01    3.333e-02    5.333e-03    1.626e-02"));
    // The blank after the 2 ends the number, so only a row of section 2 itself, the spring, would
    // match.
    for (const std::string& l : props) EXPECT_NE(l.rfind("     2 ", 0), 0u) << l;
    EXPECT_TRUE(
        HasLine(props, "  Station   Ref.line   E-modulus  Poiss. r.     Area        L-axis       N-axis      Torsion"));
    // Material type 1 selects the concrete section too.
    std::string text;
    EXPECT_EQ(m_server.MakeSectionGeomListing(text, 1), 1);
    EXPECT_TRUE(HasLine(Lines(text), Pad("       7  Rectangular (VD)          Concrete", 60)));
}

TEST_F(ListSectionsTest, SectionGeometryOfAnEmptyModel) {
    EXPECT_EQ(Listing(403), "No data entered\r\n\r\n");
    CStructure empty(2);
    CListServer server(&empty);
    std::string text;
    EXPECT_EQ(server.MakeSectionGeomListing(text, 0), 0);
    EXPECT_EQ(text, "");
}

TEST_F(ListSectionsTest, SectionDataTablesListEveryKeySection) {
    ReadFile("REFLINE, 1, 1, \"Girder\"\n"
             "RFLHORI, 1, 1, 1, 0, 0, 0, 300, 300, 0\n"
             "REFLINE, 2, 1, \"Empty\"\n" +
             Rectangle("0", "Deck") +
             "SECT, 1, 150, 13, 1, 1, 1, 3, 5, 0.5, -0.25, \"Gen\"\n"
             "PT, 1, 150, 1, 0, -500, -500\n"
             "PT, 1, 150, 2, 0, 500, -500\n"
             "PT, 1, 150, 3, RAD, 500, 0\n"
             "PT, 1, 150, 4, 0, 500, 500\n"
             "PT, 1, 150, 5, 0, -500, 500\n"
             "SECTFACE, 1, 150, 4, 5, 1, RIGHT");
    const auto p420 = Lines(Listing(420));
    EXPECT_EQ(p420[0],
              "  Refl Station MatNo DesNo SeDNo      CoGx    CoGy           A          Ix          Iy          It");
    EXPECT_EQ(p420[2], std::string(98, '-'));
    EXPECT_TRUE(HasLine(
        p420, "     1   0.000     1     1     1     0.000   0.000       0.400    0.033333    0.005333    0.016256"));
    EXPECT_TRUE(HasLine(p420, "No data entered!"));  // line 2

    const auto p404 = Lines(Listing(404));
    EXPECT_EQ(Listing(421), Listing(404));
    // Point 1 of the rectangle lies at minus half of 0.4 and of 1.0. The second row belongs to the
    // radius point: it has no number or coordinates, only 500 mm as 0.500. The third shows the
    // face name on point 4, where that face starts.
    for (const char* row : {"    1    0.000       1    -0.200  -0.500           Default",
                            "    1  150.000                             0.500      None",
                            "    1  150.000       4     0.500   0.500             Right", "  No data entered!"}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(HasLine(p404, row));
    }

    const auto p422 = Lines(Listing(422));
    EXPECT_TRUE(HasLine(p422, "     1   0.000         1         1         1"));
    EXPECT_TRUE(HasLine(p422, std::string(89, '-')));  // line 2, ended

    const auto p423 = Lines(Listing(423));
    EXPECT_TRUE(HasLine(p423, "     1   0.000    Rect  To CoG   0.000   0.000                    Deck"));
    // The 5, 0.5 and -0.25 of the SECT command come back as the connection point and its two
    // offsets, whereas the rectangle is connected at its centre of gravity with no offset.
    EXPECT_TRUE(HasLine(p423, "     1 150.000     Gen To pt 5   0.500  -0.250                    Gen"));
}

TEST_F(ListSectionsTest, SectionDataTablesOfAnEmptyModel) {
    CStructure empty(2);
    CListServer server(&empty);
    struct Row {
        // The four listings share one signature, so a member pointer lets a single loop run them
        // all.
        int (CListServer::*op)(std::string&);
        const char* text;
    };
    // Two of them end without a line end: what follows continues on the line.
    for (const Row& row : {Row{&CListServer::MakeSectPropertyDataListing, "  No data entered!\r\n"},
                           Row{&CListServer::MakeSectGeometryDataListing, "No data entered"},
                           Row{&CListServer::MakeSectParameterDataListing, "No data entered"},
                           Row{&CListServer::MakeConnectSectDataListing, "  No data entered!\r\n"}}) {
        SCOPED_TRACE(row.text);
        std::string text;
        // The brackets round server.*row.op are required, because a call binds tighter than the .*
        // operator. The result is 1 even with nothing to list, unlike the section geometry
        // listing.
        EXPECT_EQ((server.*row.op)(text), 1);
        EXPECT_EQ(text, row.text);
    }
}

// Line 1 runs along X with a grade of 2 % from elevation 10.0; the rectangle hangs by its centre,
// so point 1 lies 0.5 m below the line and point 3 0.5 m above it.
TEST_F(ListSectionsTest, CoordinateTableFollowsTheLine) {
    // The two key sections are equal, so the points keep the same distance from the line at every
    // station between them.
    ReadFile("REFLINE, 1, 1, \"Girder\"\n"
             "RFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\n"
             "RFLVERT, 1, 1, 1, 0, 10, 100, 12\n" +
             Rectangle("0", "A") + Rectangle("100", "B"));
    const std::string rule = std::string(92, '-');
    struct Row {
        const char* what;
        // In order: line number, 1 for the column with the line's Z, first station, last station,
        // step, 1 for X and Y besides Z, three values left at 0 here, the number of points, and
        // then the point numbers themselves.
        std::vector<double> request;
        int result;
        std::vector<std::string> lines;
    };
    // At station 40 the line is at 10 + 0.02 x 40 = 10.8, so point 1 is at 10.3 and point 3 at
    // 11.3. A point number of 0 takes a place in the list but gives no column: 1, 0, 3 yields two.
    // The last station gets a row too, and a range that holds no station still returns 1 with the
    // headings.
    const Row rows[] = {
        {"Z of the line and of points 1 and 3",
         {1, 1, 40, 60, 10, 0, 0, 0, 0, 3, 1, 0, 3},
         1,
         {"     Station        RFL-Z      Pt-Z   1    Pt-Z   3", rule,
          "      40.000 3       10.800        10.300       11.300 ",
          "      50.000 3       11.000        10.500       11.500 ",
          "      60.000 3       11.200        10.700       11.700 "}},
        // Section X runs to the right of the line: along +X that is towards -Y.
        {"X, Y and Z of point 3, no line columns",
         {1, 0, 50, 50, 10, 1, 0, 0, 0, 1, 3},
         1,
         {"     Station      Pt-X   3     Pt-Y   3     Pt-Z   3", rule,
          "      50.000 3        50.000       -0.200       11.500 "}},
        {"a step of 0 is 1 m",
         {1, 0, 40, 42, 0, 0, 0, 0, 0, 1, 0},
         1,
         {"     Station  ", rule, "      40.000 0  ", "      41.000 0  ", "      42.000 0  "}},
        {"a first station above the last", {1, 1, 60, 40, 10, 0, 0, 0, 0, 0}, 1, {"     Station        RFL-Z  ", rule}},
        {"an empty point list",
         {1, 1, 40, 40, 10, 0, 0, 0, 0, 0},
         1,
         {"     Station        RFL-Z  ", rule, "      40.000 0       10.800  "}},
        {"a line that does not exist", {7, 1, 40, 60, 10, 0, 0, 0, 0, 0}, 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The old content must go in every case, even for the line that does not exist, where the
        // result is 0 and no lines are left.
        std::string text = "old";
        EXPECT_EQ(
            m_server.MakeSectGeometryCoordListing(text, 1, row.request.data(), static_cast<int>(row.request.size())),
            row.result);
        EXPECT_EQ(Lines(text), row.lines);
    }
}

// Element 5 runs from station 100 to 120 of a level line; element 7 has frame section 1 of its own.
TEST_F(ListSectionsTest, SectionsAtDesignSections) {
    // Nodes 1 and 2 are set at stations 100 and 120, so the middle of element 5 is at 100 + 0.5 x
    // 20 = 110, the station its row must show. Its section there comes from the key sections at 0
    // and 300, while element 7 lies on no reference line and takes its section from ELSPINS.
    ReadFile("SECTINS, 1, 3, 30000, 0.2, 0.4, 1.0, \"Rect\"\n"
             "REFLINE, 1, 1, \"Girder\"\n"
             "RFLHORI, 1, 1, 1, 0, 0, 0, 300, 300, 0\n" +
             Rectangle("0", "A") + Rectangle("300", "B") +
             "RFLNODE, 1, 2, 1, 1, 100, 120\n"
             "ELEM, 5, 5, 1, 1, 2, 1\n"
             "DESGINS, 5, 5, 1, 0, 1, 0.5\n"
             "NODE, 11, 12, 1, 0, 10, 0, 5\n"
             "ELEM, 7, 7, 1, 11, 12, 1\n"
             "ELSPINS, 7, 7, 1, 1, 0, 4\n"
             "DESGINS, 7, 7, 1, 0, 0, 1");
    const auto lines = Lines(Listing(242));
    // Six heading lines, three rows for element 5 and one for element 7. The check must stop the
    // test, as the lines below are reached by index up to 9.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[5], std::string(150, '-'));
    EXPECT_EQ(lines[7], "     5 0.500     1      110.000 CONCR   34077 0.200      0.400     0.033     0.016     0.005"
                        "   0.000  0.000   1.000  0.400  0.500 -0.500 -0.200  0.200");
    // Without a reference line the line number is 0 and the station column holds the section
    // number, 1. The material is N/A, the modulus is the 30000 typed in SECTINS, and the columns
    // after the properties stay zero.
    EXPECT_EQ(lines[9], "     7 0.000     0            1  N/A    30000 0.200      0.400     0.033     0.016     0.005"
                        "   0.000  0.000   0.000  0.000  0.000  0.000  0.000  0.000");
    // The interval selects elements.
    m_server.SetInterval(7, 7, 1);
    // The six heading lines and the one row of element 7 remain.
    EXPECT_EQ(Lines(Listing(242)).size(), 7u);
}
