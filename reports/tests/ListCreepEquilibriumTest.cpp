// Creep combinations (322) and the equilibrium check (712).
#include "model/EarthquakeSpectra.h"
#include "model/Loadcase.h"
#include "reports/tests/ListingFixture.h"

using ListCreepEquilibriumTest = ListingFixture;

namespace {

// Each Lc/Fact pair is 15 characters wide and right-aligned: the load case number ends under the
// "c" of "Lc" and the factor under the "t" of "Fact". A change of field width in the listing has
// to be made here too.
const char* const kLcHead = "                 Lc     Fact    Lc     Fact    Lc     Fact    Lc     Fact";

}  // namespace

TEST_F(ListCreepEquilibriumTest, CreepCombinationsWriteFactorsFourToALine) {
    // The loop gives five load cases for the factors to refer to. A second CREEPCMB with the same
    // number adds to the combination: number 1 gets three pairs and then 4 / 2.0, number 2 gets
    // three and then two. The pair 0, 0 of number 3 leaves it without factors.
    Input("NODE, 1, 2, 1, 0, 0, 0, 10\n"
          "ELEM, 1, 1, 1, 1, 2\n"
          "DO I, 1, 5, 1\n"
          "LOAD, I, 1, 1, 1, 1, 3, -10, -10, \"Case\"\n"
          "ENDDO\n"
          "CREEPCMB, 1, 1, 1.0, 2, 0.5, 3, 0.25, \"Four\"\n"
          "CREEPCMB, 1, 4, 2.0\n"
          "CREEPCMB, 2, 1, 1.0, 2, 1.0, 3, 1.0, \"Five\"\n"
          "CREEPCMB, 2, 4, 1.0, 5, 1.5\n"
          "CREEPCMB, 3, 0, 0, \"No factors\"",
          0);
    // The fifth pair of combination 2 opens a new row, but the column heading is not repeated
    // above it. Combination 3 has no factors and so gets neither heading nor row, only its name
    // line.
    const std::vector<std::string> expected = {
        "  Comb  Name",
        Pad("     1  Four", 68),
        kLcHead,
        "                  1    1.000     2    0.500     3    0.250     4    2.000",
        Pad("     2  Five", 68),
        kLcHead,
        "                  1    1.000     2    1.000     3    1.000     4    1.000",
        "                  5    1.500",
        Pad("     3  No factors", 68),
    };
    EXPECT_EQ(Lines(Listing(322)), expected);

    // The listing takes the place of the caller's text: the project header is dropped.
    m_server.SetProjHeader(1);
    EXPECT_EQ(Lines(Listing(322)), expected);
    // Calling the server directly shows that the replacement happens in MakeCreepCombListing
    // itself: "old" goes in and only the listing comes out.
    std::string text = "old";
    EXPECT_EQ(m_server.MakeCreepCombListing(text), 1);
    EXPECT_EQ(Lines(text), expected);

    // Without creep combinations the caller's text stays, with the header.
    m_model->EmptyCreepCombList();
    // The expected header is taken from the server instead of being written out here. The project
    // header switched on above must still be on, or Listing(322) would have none to keep.
    std::string header;
    m_server.MakeProjectDataListing(header);
    EXPECT_EQ(Listing(322), header);
}

TEST_F(ListCreepEquilibriumTest, EquilibriumCheckPrintsStoredSumsOfStaticLoadCases) {
    // Five like load cases, which are then changed one by one, so that a case is listed or left
    // out because of its type or its external mark alone.
    Input("NODE, 1, 2, 1, 0, 0, 0, 10\n"
          "ELEM, 1, 1, 1, 1, 2\n"
          "DO I, 1, 5, 1\n"
          "LOAD, I, 1, 1, 1, 1, 3, -10, -10, \"Case\"\n"
          "ENDDO");
    // The sums the analysis stores: forces X, Y, Z and three moments, which are not listed.
    const double applied[6] = {1.5, -2.25, -1000.0, 7.0, 8.0, 9.0};
    // Each component has its own size, and the reactions are the applied sums with the sign
    // turned, so swapped columns or rows would show. The moments 7, 8 and 9 would appear if the
    // listing read past the three forces.
    const double reactions[6] = {-1.5, 2.25, 1000.0, -7.0, -8.0, -9.0};
    CLoadcase* dead = m_model->GetLoadcasePtr(1);
    // The cut goes by characters, not by words: the 30th character is the blank after the second
    // "the", so only "pier" is lost.
    dead->SetName("Dead load of the deck and the pier");  // 34 characters, cut to 30
    dead->SetSumAppForces(applied);
    dead->SetSumReaForces(reactions);
    m_model->GetLoadcasePtr(2)->SetType(2);      // traffic: left out
    m_model->GetLoadcasePtr(3)->SetType(3);      // dynamic: left out
    m_model->GetLoadcasePtr(4)->SetExternal(1);  // given from outside: left out
    // This case is given no sums. It is listed all the same, with 0.00 in each column, so missing
    // sums do not take a case out of the listing.
    m_model->GetLoadcasePtr(5)->SetType(4);      // creep: listed
    const std::string head[] = {
        "   Lc                                                                  PX          PY          PZ",
        "                                                                     [kN]        [kN]        [kN]"};
    // A listed case takes two lines: number and name stand on the applied line only, and the
    // reaction line is indented by 41 blanks to keep the columns.
    EXPECT_EQ(Lines(Listing(712)),
              (std::vector<std::string>{
                  head[0],
                  head[1],
                  "    1   Dead load of the deck and the    Sum applied loads           1.50       -2.25    -1000.00",
                  "                                         Sum reaction forces        -1.50        2.25     1000.00",
                  "    5   Case                             Sum applied loads           0.00        0.00        0.00",
                  "                                         Sum reaction forces         0.00        0.00        0.00",
              }));

    // Cases 1 and 5 were the last ones listed. With types 2 and 3 no case qualifies, yet the two
    // heading lines remain because the model still has load cases.
    m_model->GetLoadcasePtr(1)->SetType(2);
    m_model->GetLoadcasePtr(5)->SetType(3);
    EXPECT_EQ(Lines(Listing(712)), (std::vector<std::string>{head[0], head[1]}));

    m_model->EmptyLoadcaseList();
    std::string text = "kept";
    // With no load cases at all not even the heading is written: the text stays as it was, and the
    // call still returns 1.
    EXPECT_EQ(m_server.MakeEqulibriumCheckListing(text), 1);
    EXPECT_EQ(text, "kept");
}

// Listing 313: the dynamic load cases only, the wind and the earthquake data each under its kind;
// the damping as entered (per cent for the earthquake, a fraction for wind).
class ListDynamicLoadTest : public ListingFixture {};

TEST_F(ListDynamicLoadTest, ListsWindAndEarthquakeLoadcases) {
    EXPECT_EQ(Listing(313), "") << "no load cases: nothing";
    // The static case 1 must not appear. In EARTHQUA the values after the number are first mode 1,
    // last mode 3, spectrum 2, Ga 1.5, the three scales and the damping 5. DYNWIND gives no ground
    // level, which is listed as 0.000.
    Input("NODE, 1, 2, 1, 0, 0, 0, 10\n"
          "ELEM, 1, 1, 1, 1, 2\n"
          "LOAD, 1, 1, 1, 1, 1, 3, -10, -10, \"Dead\"\n"
          "EARTHQUA, 7, 1, 3, 2, 1.5, 1, 0.5, 0.3, 5, \"Quake\"\n"
          "DYNWIND, 8, 2, 4, 1, 30, 45, 0.3, 0.01, \"Wind\"",
          0);
    EXPECT_EQ(Lines(Listing(313)),
              (std::vector<std::string>{
                  "",
                  "   Loadcases with results from dynamic loads:",
                  "     7    Earthquake            First mode       :      1",
                  "                                Last mode        :      3",
                  "                                Ground acc. Ga   :  1.500[m/s2]  ",
                  "                                Scale Ga-X       :  1.000",
                  "                                Scale Ga-Y       :  0.500",
                  "                                Scale Ga-Z       :  0.300",
                  "                                Mech. dampening  :  5.000",
                  "                                E.Q. spectra no. :      2",
                  "",
                  "     8    Stochastic wind       First mode       :      2",
                  "                                Last mode        :      4",
                  "                                Wind speed       : 30.000  [m/s]",
                  "                                Wind direction   : 45.000  [deg]",
                  "                                Terrain rough/cat:  0.300  [m]/no.",
                  "                                Mech. dampening  :  0.010",
                  "                                Ground lev.      :  0.000  [m]",
                  "                                Wind spectra no. :      1",
                  "",
              }));
}

// The earthquake part of the defined-spectra listing: each spectrum's own listing with its tables,
// then an empty line and a line of one blank.
TEST_F(ListDynamicLoadTest, EarthquakeSpectraListThemselvesInTurn) {
    Input("EQSPEC, 1, 0, 1, 2, 1.5, \"Code\"\n"
          "EQSPEC, 2, 2, 1, 5, 0, \"Points\"\n"
          "EQSPECPT, 2, 1, 0, 0.5, 0.4",
          0);
    std::string expected;
    for (int no : {1, 2}) {
        std::string one;
        // A fresh string for each spectrum keeps the expected text right whether ListSpectra
        // appends to its argument or overwrites it.
        m_model->GetEarthquakeSpectraPtr(no)->ListSpectra(&one, 1, 1);
        expected += one + "\r\n \r\n";
    }
    std::string text;
    m_server.MakeEarthquakeSpectraBlock(text);
    EXPECT_EQ(text, expected);
    // Both sides of the comparison above come from ListSpectra, so it would hold even for empty
    // listings. These two searches tie the block to real content, one text for each kind of
    // spectrum.
    EXPECT_NE(text.find("Specter type         : NS-EN 1998-1:2004+NA:2008"), std::string::npos);
    EXPECT_NE(text.find("By specified velocity specter points"), std::string::npos);
}
