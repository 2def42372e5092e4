// Element listings: elements with releases (210), their local stiffness (211), section properties
// (214) and as SECTINS lines (1001), masses (230), wind areas (231) and members (720).
#include <sstream>

#include "analysis/Frame.h"
#include "model/FrameDrawAtt.h"
#include "reports/tests/ListingFixture.h"

using ListElementsTest = ListingFixture;

namespace {

const char* const kEntire = "Listing based on:\r\nEntire structure, (Default all):\r\n\r\n";

std::string Blanks(size_t n) { return std::string(n, ' '); }

// The simple beam of 1 m elements on a rectangle 0.5 m wide and 1.0 m high, E 30000 MPa.
const char* const kBeam = "REFLINE, 0, 1, \"Beam sections\"\n"
                          "SECTINS, 1, 3, 30000, 0.2, 0.5, 1.0, \"Rectangle\"\n"
                          "NODE, 1, 5, 1, 0, 0, 0, 1\n"
                          "ELEM, 1, 4, 1, 1, 2, 1\n"
                          "ELSPINS, 1, 4, 1, 1, 0, 4";

// A straight reference line of 40 m with a concrete box (E 36000 MPa) at both ends and nodes
// every 10 m; the elements take their sections from the line.
const char* const kLine = "REFLINE, 1, 1, \"Axis\"\n"
                          "RFLHORI, 1, 1, 1, 0, 0, 0, 40, 40, 0\n"
                          "RFLVERT, 1, 1, 5, 0, 10, 40, 10, 0\n"
                          "MCONCR, 2, 45, 2400, , , , , , , , 0.2, 36000, \"B45\"\n"
                          "XSECT, 1, 0, 11, CONCR, 2, 1, 1, \"Box\"\n"
                          "DIM, 1, 0, 5000, 2000, 450, 450, 300, 250\n"
                          "XSECT, 1, 40, 11, CONCR, 2, 1, 1, \"Box\"\n"
                          "DIM, 1, 40, 5000, 2000, 450, 450, 300, 250\n"
                          "RFLNODE, 1, 5, 1, 1, 0, 40";

}  // namespace

TEST_F(ListElementsTest, ElementRowsShowReleasesAndTheLineDirection) {
    Input(std::string(kBeam) + "\nJOINT, 1, 1, 1, 0, 100001\nJOINT, 2, 2, 1, 110, 0");
    const auto lines = Lines(Listing(210));
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[3], Blanks(56) + "Released degrees of freedom");
    EXPECT_EQ(lines[4], "  Elem  Node1  Node2   Length     Sect  Node3  Alpha    End1            End2          ");
    EXPECT_EQ(lines[5], Blanks(26) + "[m]" + Blanks(20) + "[°]");
    const std::string tail = Blanks(38) + Blanks(3);
    EXPECT_EQ(lines[6], "     1      1      2    1.000        1      0   0.00    " + Blanks(14) + "  PLMN" + Blanks(10) + tail);
    EXPECT_EQ(lines[7], "     2      2      3    1.000        1      0   0.00    MLMM" + Blanks(10) + "  " + Blanks(14) + tail);

    // On a reference line: by the line, and warned when node 2 lies before node 1.
    m_model = std::make_unique<CStructure>(2);
    m_model->SetConcrCode(101);
    m_model->SetSteelCode(201);
    m_model->CreateDefaultContents(2, 0);
    m_server.SetStructure(m_model.get());
    // Node 3 lies after node 2 on the line: element 2 runs against it, as the input warns.
    Input(std::string(kLine) + "\nELEM, 1, 1, 1, 1, 2, 1\nELEM, 2, 2, 1, 3, 2, 1", 0);
    const auto onLine = Lines(Listing(210));
    ASSERT_EQ(onLine.size(), 8u);
    const std::string common = "   10.000   By RfL      0   0.00    " + Blanks(14) + "  " + Blanks(14);
    EXPECT_EQ(onLine[6], "     1      1      2" + common + tail);
    EXPECT_EQ(onLine[7], "     2      3      2" + common + " Warn.: M-axis opposite RFL-direction!" + Blanks(3));
}

// EA/L of a 1 m element of E 30000 MPa and A 0.5 m2 is 1.5e7 kN/m, on the element's own axis M
// (the second local degree of freedom) whichever way the element runs.
TEST_F(ListElementsTest, StiffnessMatrixIsWrittenInLocalAxes) {
    Input(std::string(kBeam) + "\nNODE, 10, 10, 1, 0, 0, 1\nELEM, 9, 9, 1, 1, 10, 1\nELSPINS, 9, 9, 1, 1, 0, 4");
    for (int element : {1, 9}) {
        SCOPED_TRACE(element);
        m_server.SetInterval(element, element, 1);
        const auto lines = Lines(Listing(211));
        ASSERT_EQ(lines.size(), 7u + 1 + 12 + 2);
        EXPECT_EQ(lines[7], "Stiffness matrix - local axis:");
        std::istringstream row(lines[9]);
        std::vector<double> values{std::istream_iterator<double>(row), std::istream_iterator<double>()};
        ASSERT_EQ(values.size(), 12u);
        EXPECT_NE(lines[9].find("  1.500000e+07 "), std::string::npos) << lines[9];
        EXPECT_NEAR(values[1], 30000.0e3 * 0.5 / 1.0, 1.0);
        EXPECT_NEAR(values[7], -30000.0e3 * 0.5 / 1.0, 1.0);
        EXPECT_NEAR(values[0], 0.0, 1e-3);
    }
}

TEST_F(ListElementsTest, SectionPropertiesOfOwnAndLineSections) {
    Input(kBeam);
    m_server.SetInterval(1, 1, 1);
    const std::vector<std::string> expected = {
        "Listing based on:",
        "Entire structure, (Default all):",
        "",
        "",
        "Element section properties:",
        "          [MPa]      [m**2]      [m**4]      [m**4]      [m**4]  Sec.no./       Start         End  delta stat./",
        " El.No   E-mod.        Area         I-L         I-N         I-M   Rfl.no.     Station     Station      length",
        // A = 0.5, I-L = 0.5 * 1.0^3 / 12, I-N = 1.0 * 0.5^3 / 12.
        "     1  30000.0   5.000e-01   4.167e-02   1.042e-02   2.938e-02        1         N/A         N/A         N/A",
    };
    EXPECT_EQ(Lines(Listing(214)), expected);

    m_model = std::make_unique<CStructure>(2);
    m_model->SetConcrCode(101);
    m_model->SetSteelCode(201);
    m_model->CreateDefaultContents(2, 0);
    m_server.SetStructure(m_model.get());
    m_server.SetInterval(-1, 0, 0);
    Input(std::string(kLine) + "\nELEM, 1, 4, 1, 1, 2, 1\nNODE, 20, 21, 1, 0, 5, 0, 1\nELEM, 20, 20, 1, 20, 21, 1");
    const auto lines = Lines(Listing(214));
    ASSERT_EQ(lines.size(), 12u);
    // By the line: its number, the two stations and the stations per metre of element.
    EXPECT_EQ(lines[7].substr(0, 15), "     1  36000.0");
    EXPECT_EQ(lines[7].substr(lines[7].size() - 45), "        1       0.000      10.000       1.000");
    EXPECT_EQ(lines[11], "    20      0.0   0.000e+00   0.000e+00   0.000e+00   0.000e+00   No section found!");

    // Only the elements by the line become SECTINS lines, numbered 1000 up.
    const auto ascii = Lines(Listing(1001));
    ASSERT_EQ(ascii.size(), 11u);
    EXPECT_EQ(ascii[4], "Element section properties listed as ascii input");
    EXPECT_EQ(ascii[6], "           Sec.no.  Ty.     E-mod  Poisson      Area       I-L       I-M       I-N      Name");
    EXPECT_EQ(ascii[7].substr(0, 42), "  SECTINS     1001   1    36000.0     0.20");
    EXPECT_EQ(ascii[10].substr(ascii[10].size() - 16), "  Element:     4");
}

TEST_F(ListElementsTest, MassesWithTheirSumsAndTheFramesSummary) {
    Input("REFLINE, 0, 1, \"Beam sections\"\n"
          "SECTINS, 1, 3, 30000, 0.2, 0.5, 1.0, \"Rectangle\"\n"
          "NODE, 1, 5, 1, 0, 0, 0, 1\n"
          "ELEM, 1, 4, 1, 1, 2, 1\n"
          "ELSPINS, 1, 4, 1, 1, 0, 4");
    const std::string head = std::string(kEntire) + "\r\n\r\nELEMENT MASS DATA:\r\n\r\n" +
                             "  Elem  Mass type              Dir.        M                      A                     Sum\r\n";
    EXPECT_EQ(Listing(230), head + "\r\n  - No mass data entered! -\r\n");

    Input("MASS, 1, 1, 1, 1, 0, 2.5\n"
          "MASS, 2, 2, 1, 4, 0, 4, 0.5\n"
          "MASS, 3, 3, 1, 3, 0, 1.2\n"
          "MASS, 4, 4, 1, 5, 0, 10, 0.5");
    // Density 2.5 t/m3 on 1 m of 0.5 m2: 1.25 t; 1.2 t/m on 1 m: 1.2 t.
    const std::vector<std::string> rows = {
        "     1  Density                 All     2.500  [ton/m3]                               1.250  [ton]      ",
        "     2  Concentrated            All     4.000  [ton]           0.500  [m]             4.000  [ton]      ",
        "     3  Distributed             All     1.200  [ton/m]                                1.200  [ton]      ",
        "     4  Concentrated rot.       All    10.000  [ton*m2]        0.500  [m]            10.000  [ton]      ",
    };
    auto lines = Lines(Listing(230));
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 8, lines.end()), rows);

    // With a frame: 1.25 + 4 + 1.2 t along each axis, 10 t*m2 about each.
    CFrameDrawAtt att;
    CFrame frame(m_model.get(), &att);
    m_server.SetFrame(&frame);
    lines = Lines(Listing(230));
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[13], "Mass summary:    [tons] or [tons*m*m]");
    EXPECT_EQ(lines[14], "    Mass-X     Mass-Y     Mass-Z    Mass-RX    Mass-RY    Mass-RZ");
    EXPECT_EQ(lines[15], "     6.450      6.450      6.450     10.000     10.000     10.000");
}

TEST_F(ListElementsTest, WindAreasAndMembers) {
    Input(std::string(kBeam) + "\nWINDFACT, 1, 2, 1, 2.5, 0.1, 0.2, 0, 0, 1.5, 0, 0, 0, 0\n");
    const auto wind = Lines(Listing(231));
    ASSERT_EQ(wind.size(), 13u);
    EXPECT_EQ(wind[5], "ELEMENT WIND AREAS AND FACTORS:");
    EXPECT_EQ(wind[9], "     1   2.500   0.100   0.200   0.000   0.000      1.500   0.000   0.000   0.000   0.000    0.000");
    EXPECT_EQ(wind[11], "     3   0.000   0.000   0.000   0.000   0.000      0.000   0.000   0.000   0.000   0.000    0.000");

    std::string text;
    EXPECT_EQ(m_server.MakeListing(720, text), 0);
    // Elements 5 and 6 of 2.5 and 1.5 m.
    Input("NODE, 11, 12, 1, 0, 2, 0, 2.5\n"
          "NODE, 13, 13, 1, 4, 2, 0\n"
          "ELEM, 5, 5, 1, 11, 12, 1\n"
          "ELEM, 6, 6, 1, 12, 13, 1\n"
          "MEMBER, 1, 2, 5, 6, 1, \"Girder\"");
    EXPECT_EQ(Listing(720), "Member no:      1, Name: Girder\r\n"
                            "  Type    : BEAM\r\n"
                            "  Elements:5,6,\r\n"
                            "  Length  : 4.000    \r\n"
                            "\r\n");
}
