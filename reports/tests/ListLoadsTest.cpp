// Load listings: the load cases with their typed rows (301), the creep loads (320), the creep
// parameters per element (321), the axial-force input (330) and the design-section force table.
#include <memory>

#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/Force.h"
#include "reports/tests/ListingFixture.h"

using ListLoadsTest = ListingFixture;

namespace {

const char* const kCreepHead =
    "    Lc from   to  inc  Creep comb no.:    DFI     Time0     Time1    Time 2    Calc. DFI";

std::string Blanks(size_t n) { return std::string(n, ' '); }

}  // namespace

TEST_F(ListLoadsTest, TypedLoadRowsFollowTheirLoadTypes) {
    Input("NODE, 1, 11, 1, 0, 0, 0, 1\n"
          "ELEM, 1, 10, 1, 1, 2, 1\n"
          "LOAD, 1, 1, 10, 1, 3, 3, -10, 0, 0, 0, \"Dead\"\n"
          "LOAD, 1, 1, 10, 1, 2, 3, 20, 5, 0, 1.0\n"
          "LOAD, 3, 1, 4, 1, 15, 5, 1, 0, 0, 0, \"Tendon\"\n"
          "LOAD, 4, 1, 1, 1, 50, 1, 1.5, 28, 28, 100, \"Creep row\"\n"
          "LOAD, 6, 2, 2, 1, 60, 2, 26, 90, 2, 0.5, \"Wind\"",
          0);
    const std::vector<std::string> expected = {
        "  LOADCASES",
        "    Lc  Name",
        "     1  Dead",
        "     3  Tendon",
        "     4  Creep row",
        "     6  Wind",
        "",
        "  LOADCASES",
        Blanks(27) + "Loaded elements    Load values and position on element",
        "    Lc  Type          Dir  from   to  inc",
        "     1  Distributed     Z     1   10    1         q =    -10.00 kN/m    eL =  0.000 m",
        Blanks(49) + "eN =     0.000 m ",
        // Later rows of a load case leave its number out.
        "        Temperature     Z     1   10    1         T =     20.00 °C    dT/W-L=  5.000 °C/m",
        Blanks(46) + "dT/W-N=      0.00 °C/m   alfa =  1.000*e-5/°C ",
        "     3  Tendon          M     1    4    1    Ten.No.:         1     Load action: Full!  ",
        Blanks(45) + "Phase:           0     Losses:        0  ",
        // A load type without a format of its own: its name by number and its four values.
        "     4  Type 50         X     1    1    1                 1.500    28.000    28.000   100.000",
        // Static wind has no direction; its second line starts with the standard's text.
        "     6  Static wind   N/A     2    2    1    Vbasic=      26.00 m/s   Dir=  90.000 deg.",
        "        (NS3471-4 10min.Mean)" + Blanks(15) + "Ter. cat.     2.000      Ground lev.  0.500 m",
    };
    EXPECT_EQ(Lines(Listing(301)), expected);
}

TEST_F(ListLoadsTest, CreepRowsRepeatTheirNumberIn301AndNotIn320) {
    Input("NODE, 1, 21, 1, 0, 0, 0, 1\n"
          "ELEM, 1, 20, 1, 1, 2, 1\n"
          "LOAD, 1, 1, 20, 1, 1, 3, -25, 0, 0, 0, \"Dead\"\n"
          "CREEPCMB, 1, 1, 1.0, 0, 0.0, 0, 0.0, \"Permanent\"\n"
          "CREEPLC, 5, 1, 10, 1, 1, 1, 28, 28, 10000, \"Creep\"\n"
          "CREEPLC, 5, 11, 20, 1, 1, 2, 1.8\n"
          "CREEPLC, 5, 1, 1, 1, 1, 0, 2.0");
    const std::string first = "     5    1   10    1              1                28.0      28.0   10000.0";
    const std::string given = "   11   20    1              1    1.8000";
    // A row that says neither how its coefficient is found nor what it is: the first columns only.
    const std::string neither = "    1    1    1              1";
    const std::vector<std::string> block320 = {"", "", "   Loadcases with results from creep loads:", "", kCreepHead,
                                               first, "      " + given, "      " + neither};
    EXPECT_EQ(Lines(Listing(320)), block320);
    const auto lines301 = Lines(Listing(301));
    ASSERT_GE(lines301.size(), 3u);
    const std::vector<std::string> tail301(lines301.end() - 3, lines301.end());
    EXPECT_EQ(tail301, (std::vector<std::string>{first, "     5" + given, "     5" + neither}));
}

TEST_F(ListLoadsTest, LoadListingHoldsTheDynamicLoadBlock) {
    Input("NODE, 1, 2, 1, 0, 0, 0, 1\n"
          "ELEM, 1, 1, 1, 1, 2, 1\n"
          "LOAD, 1, 1, 1, 1, 3, 3, -10, 0, 0, 0, \"Dead\"\n"
          "DYNWIND, 40, 1, 2, 1, 25, 0, 0.05, 0.008, \"Wind\"\n"
          "EARTHQUA, 41, 1, 2, 0, 1.5, 1, 1, 0.5, 5, \"Earthquake\"",
          0);
    const std::string dynamic = Listing(313);
    ASSERT_NE(dynamic.find("Earthquake"), std::string::npos);
    const std::string loads = Listing(301);
    ASSERT_GE(loads.size(), dynamic.size());
    EXPECT_EQ(loads.substr(loads.size() - dynamic.size()), dynamic);
}

TEST_F(ListLoadsTest, WithoutLoadCasesTheLoadListingsWriteNothing) {
    for (int number : {301, 320, 321}) {
        SCOPED_TRACE(number);
        std::string text;
        EXPECT_EQ(m_server.MakeListing(number, text), 0);
        EXPECT_EQ(text, "");
    }
}

// A creep load with three positive times takes its coefficient from the element's creep data, the
// same one the creep analysis takes; with a time of 0 the given coefficient stands; an element
// without a section shows the marks of the values it could not give.
TEST_F(ListLoadsTest, CreepParametersComeFromTheElementsCreepData) {
    m_model->SetConcrCode(101);
    m_model->SetSteelCode(201);
    m_model->CreateDefaultContents(2, 0);
    Input("REFLINE, 1, 1, \"Axis\"\n"
          "RFLHORI, 1, 1, 1, 0, 0, 0, 40, 40, 0\n"
          "RFLVERT, 1, 1, 5, 0, 10, 40, 10, 0\n"
          "MCONCR, 2, 45, 2400, , , , , , , , 0.2, 36000, \"B45\"\n"
          "XSECT, 1, 0, 11, CONCR, 2, 1, 1, \"Box\"\n"
          "DIM, 1, 0, 5000, 2000, 450, 450, 300, 250\n"
          "XSECT, 1, 40, 11, CONCR, 2, 1, 1, \"Box\"\n"
          "DIM, 1, 40, 5000, 2000, 450, 450, 300, 250\n"
          "RFLNODE, 1, 5, 1, 1, 0, 40\n"
          "ELEM, 1, 4, 1, 1, 2, 1\n"
          "NODE, 11, 12, 1, 0, 5, 0, 1\n"
          "ELEM, 11, 11, 1, 11, 12, 1\n"
          "LOAD, 1, 1, 4, 1, 1, 3, -25, 0, 0, 0, \"Dead\"\n"
          "CREEPCMB, 1, 1, 1.0, 0, 0.0, 0, 0.0, \"Permanent\"\n"
          "CREEPLC, 5, 1, 1, 1, 1, 1, 28, 28, 10000, \"Creep\"\n"
          "CREEPLC, 5, 3, 3, 1, 1, 2, 1.8\n"
          "CREEPLC, 5, 11, 11, 1, 1, 1, 28, 28, 10000");
    CElement* element = m_model->GetElementPtr(1);
    ASSERT_NE(element, nullptr);
    double phi = 0.0, h0 = 0.0, rh = 0.0, fck = 0.0;
    ASSERT_EQ(element->CalcPartialCreep(m_model.get(), &phi, 28, 28, 10000), 1);
    ASSERT_EQ(element->CalcCreepParam(m_model.get(), &h0, &rh, &fck), 1);
    EXPECT_GT(phi, 0.0);
    // B45 (cube strength 45 MPa) has a cylinder strength of 0.8 x 45 = 36 MPa.
    EXPECT_NEAR(fck, 36.0, 1e-9);
    char row[128];
    std::snprintf(row, sizeof row, "%4i%8.3f%8.0f%8.0f%8.0f%8.0f%8.0f%8.0f%8i", 1, phi, h0, rh, fck, 28.0, 28.0,
                  10000.0, 1);
    const std::vector<std::string> expected = {
        "CREEP LOADCASES",
        "Listing based on:",
        "Entire structure, (Default all):",
        "",
        "",
        "",
        "Lc.no. : 5",
        "Name   : Creep",
        "",
        "                [mm]     [%]   [MPa]  [days]  [days]  [days]        ",
        "El.No.   DFI      h0      RH    Fcck   Time0   Time1   Time2  CrCmb:",
        row,
        "   3   1.800" + Blanks(48) + "       1",
        // Element 11 has no section to take a coefficient from: the marks of values not found.
        "  11 -99.000      -1      -1      -1      28      28   10000       1",
    };
    EXPECT_EQ(Lines(Listing(321)), expected);
}

TEST_F(ListLoadsTest, AxialInputListsValuesAndLoadCaseFactors) {
    const std::string head = "ELEMENT AXIAL DATA:\r\n\r\n  Elem   Axial type           Value.              Lc.no.   Fact.\r\n";
    Input("NODE, 1, 5, 1, 0, 0, 0, 1\n"
          "ELEM, 1, 4, 1, 1, 2, 1");
    EXPECT_EQ(Listing(330), head + "\r\n  - No axial data entered! -\r\n");
    Input("LOAD, 2, 1, 4, 1, 3, 3, -10, 0, 0, 0, \"Dead\"\n"
          "AXIAL, 3, 3, 1, 1, -1500\n"
          "AXIAL, 4, 4, 1, 2, 2, 1.35");
    EXPECT_EQ(Listing(330), head +
                                "     3   Value            -1500.000 [kN] \r\n"
                                "     4   Loadcase                                      2 1.350\r\n");
}

TEST_F(ListLoadsTest, ForceTableListsTheDesignSectionsOfSectionForces) {
    const std::string head = "Section     Lc  State  PrmLc         N        Mx        My        Vx        Vx        T\r\n"
                             "                                   [kN]     [kNm]     [kNm]      [kN]      [kN]    [kNm]\r\n";
    std::string text;
    EXPECT_EQ(m_server.MakeForceListing(text), 0);
    EXPECT_EQ(text, head);

    // Section 7: its forces PL, PM, PN, ML, MM, MN are 1 to 6; the table prints PM, ML, MN, PL, PN, MM.
    auto element = std::make_unique<CElement>(-7);
    auto section = std::make_unique<CDesignSection>(0.0);
    for (int state : {1, 3}) {
        auto force = std::make_unique<CForce>(state, 10 + state, -7, 0.0);
        for (int i = 0; i < 6; ++i) force->SetForce(i, i + 1.0);
        force->SetLongTermCombNo(state == 3 ? 4 : -1);
        section->AddSectForceObject(std::move(force));
    }
    element->GetSectionListPtr()->push_back(std::move(section));
    m_model->AddElement(std::move(element));
    text.clear();
    EXPECT_EQ(m_server.MakeForceListing(text), 1);
    EXPECT_EQ(text, head +
                        "      7     11    ULS      -       2.0       4.0       6.0       1.0       3.0       5.0\r\n"
                        "      7     13    SLS      4       2.0       4.0       6.0       1.0       3.0       5.0\r\n"
                        "\r\n");
}
