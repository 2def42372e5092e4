// Creep combinations (322) and the equilibrium check (712).
#include "model/Loadcase.h"
#include "reports/tests/ListingFixture.h"

using ListCreepEquilibriumTest = ListingFixture;

namespace {

const char* const kLcHead = "                 Lc     Fact    Lc     Fact    Lc     Fact    Lc     Fact";

}  // namespace

TEST_F(ListCreepEquilibriumTest, CreepCombinationsWriteFactorsFourToALine) {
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
    std::string text = "old";
    EXPECT_EQ(m_server.MakeCreepCombListing(text), 1);
    EXPECT_EQ(Lines(text), expected);

    // Without creep combinations the caller's text stays, with the header.
    m_model->EmptyCreepCombList();
    std::string header;
    m_server.MakeProjectDataListing(header);
    EXPECT_EQ(Listing(322), header);
}

TEST_F(ListCreepEquilibriumTest, EquilibriumCheckPrintsStoredSumsOfStaticLoadCases) {
    Input("NODE, 1, 2, 1, 0, 0, 0, 10\n"
          "ELEM, 1, 1, 1, 1, 2\n"
          "DO I, 1, 5, 1\n"
          "LOAD, I, 1, 1, 1, 1, 3, -10, -10, \"Case\"\n"
          "ENDDO");
    // The sums the analysis stores: forces X, Y, Z and three moments, which are not listed.
    const double applied[6] = {1.5, -2.25, -1000.0, 7.0, 8.0, 9.0};
    const double reactions[6] = {-1.5, 2.25, 1000.0, -7.0, -8.0, -9.0};
    CLoadcase* dead = m_model->GetLoadcasePtr(1);
    dead->SetName("Dead load of the deck and the pier");  // 34 characters, cut to 30
    dead->SetSumAppForces(applied);
    dead->SetSumReaForces(reactions);
    m_model->GetLoadcasePtr(2)->SetType(2);      // traffic: left out
    m_model->GetLoadcasePtr(3)->SetType(3);      // dynamic: left out
    m_model->GetLoadcasePtr(4)->SetExternal(1);  // given from outside: left out
    m_model->GetLoadcasePtr(5)->SetType(4);      // creep: listed
    const std::string head[] = {
        "   Lc                                                                  PX          PY          PZ",
        "                                                                     [kN]        [kN]        [kN]"};
    EXPECT_EQ(Lines(Listing(712)),
              (std::vector<std::string>{
                  head[0],
                  head[1],
                  "    1   Dead load of the deck and the    Sum applied loads           1.50       -2.25    -1000.00",
                  "                                         Sum reaction forces        -1.50        2.25     1000.00",
                  "    5   Case                             Sum applied loads           0.00        0.00        0.00",
                  "                                         Sum reaction forces         0.00        0.00        0.00",
              }));

    m_model->GetLoadcasePtr(1)->SetType(2);
    m_model->GetLoadcasePtr(5)->SetType(3);
    EXPECT_EQ(Lines(Listing(712)), (std::vector<std::string>{head[0], head[1]}));

    m_model->EmptyLoadcaseList();
    std::string text = "kept";
    EXPECT_EQ(m_server.MakeEqulibriumCheckListing(text), 1);
    EXPECT_EQ(text, "kept");
}
