// Combination listings (601, 602, 603) from command text, and the combination tracer on load-case
// results written into the result store.
#include <cmath>

#include "model/MemResBase.h"
#include "model/SortCombLine.h"
#include "model/Loadcase.h"
#include "reports/tests/ListingFixture.h"

using ListCombinationsTest = ListingFixture;

namespace {

// Heading over the load case factors in 601, with room for four pairs. It is written once per
// combination however many rows follow, and not at all for a combination without load cases.
const char* const kLcHead = "                 Lc     Fact    Lc     Fact    Lc     Fact    Lc     Fact";

}  // namespace

// Combination 10 has five factors, so the fifth wraps to a second row; combination 11 has exactly
// four and must not leave an empty row behind them. Repeating a number in ORDCOMB adds factors to
// the same combination, and the factor on combination 10 gets a block with its own heading. Load
// case 0 in combination 12 adds no factor.
TEST_F(ListCombinationsTest, OrdinaryCombinationsWriteFactorsFourToALine) {
    Input("NODE, 1, 2, 1, 0, 0, 0, 10\n"
          "ELEM, 1, 1, 1, 1, 2\n"
          "DO I, 1, 5, 1\n"
          "LOAD, I, 1, 1, 1, 1, 3, -10, -10, \"Case\"\n"
          "ENDDO\n"
          "ORDCOMB, 10, ULS, LC, 1, 1.0, 2, 1.1, 3, 1.2, \"Five cases\"\n"
          "ORDCOMB, 10, ULS, LC, 4, 1.3, 5, 1.4\n"
          "ORDCOMB, 11, SLS, LC, 1, 1.0, 2, 1.0, 3, 1.0, \"Four\"\n"
          "ORDCOMB, 11, SLS, LC, 4, 1.0\n"
          "ORDCOMB, 11, SLS, OC, 10, 0.5\n"
          "ORDCOMB, 12, PLS, LC, 0, 0, \"Empty\"");
    // The digits of the value choose what the buckling length is taken from: section, elements,
    // models. 11 reads as 011, elements and models without the section; 101, used for a sort line
    // below, gives section and models.
    m_model->GetLoadcombPtr(12)->SetBucklDes(11);
    // A model number replaces "all models" in the text by that one model.
    m_model->GetLoadcombPtr(12)->SetBucklModel(3);
    EXPECT_EQ(Lines(Listing(601)),
              (std::vector<std::string>{
                  "  Comb  Limit  Name",
                  Pad("    10  ULS    Five cases", 75),
                  "  Buckling length worst of: section elements models, all models",
                  kLcHead,
                  "                  1    1.000     2    1.100     3    1.200     4    1.300",
                  "                  5    1.400",
                  Pad("    11  SLS    Four", 75),
                  "  Buckling length worst of: section elements models, all models",
                  kLcHead,
                  "                  1    1.000     2    1.000     3    1.000     4    1.000",
                  "               Comb     Fact  Comb     Fact  Comb     Fact  Comb     Fact",
                  "                 10    0.500",
                  Pad("    12  PLS    Empty", 75),
                  "  Buckling length worst of: elements models, model no.: 3",
              }));
}

// Unlike 601, listing 602 repeats the heading for each row and makes it as wide as the row: four
// columns for the first four factors of combination 1, one for the fifth. The heading also tells
// the source apart: Lc. for load cases, Comb for ordinary and S.cb. for sorted combinations. Limit
// state 0 prints N/A, and the unknown method 99 prints a text instead of failing.
TEST_F(ListCombinationsTest, SortedCombinationsAndSortLines) {
    Input("SORTCOMB, 1, ULS, OC, WORST, 10, 1.0, 11, 1.2, 12, 1.3, \"Worst ULS\"\n"
          "SORTCOMB, 1, ULS, OC, WORST, 13, 1.4, 14, 1.5\n"
          "SORTCOMB, 2, 0, LC, RMS, 1, 1.0, \"Wind\"\n"
          "SORTCOMB, 4, 3, SC, 99, 2, 1.0, \"Odd\"\n"
          "SORTLINE, 1, ULS, 1, 5, 1, 1, 5, 1, 111111, \"Deck\"\n"
          "SORTLINE, 2, PLS, 7, 7, 1, 2, 2, 1, 111111, \"Pier\"",
          0);
    // Step 0 is walked as step 1: from 1 to 5 it finds combinations 1, 2 and 4 and passes over 3
    // and 5, which do not exist.
    m_model->GetSortCombLinePtr(1)->SetSortCombInterval(1, 5, 0);  // as a stored project may hold it
    m_model->GetSortCombLinePtr(2)->SetBucklDes(101);
    m_model->GetSortCombLinePtr(2)->SetBucklModel(4);
    EXPECT_EQ(Lines(Listing(602)),
              (std::vector<std::string>{
                  "S.Comb  Limit   Method                     Name",
                  "     1  ULS    The most unfavourable! Worst ULS                               ",
                  "               Comb  Fact  Comb  Fact  Comb  Fact  Comb  Fact",
                  "                 10    1.000    11    1.200    12    1.300    13    1.400",
                  "               Comb  Fact",
                  "                 14    1.500",
                  "     2  N/A    RMS sum!   Wind                                    ",
                  "                Lc.  Fact",
                  "                  1    1.000",
                  "     4  SLS    Unknown method.! Odd                                     ",
                  "               S.cb. Fact",
                  "                  2    1.000",
              }));
    const std::string blanks50(50, ' ');
    EXPECT_EQ(Lines(Listing(603)),
              (std::vector<std::string>{
                  "  Line  Limit   Name",
                  Pad("    1   ULS     Deck", 48) + "Included sort combinations:",
                  Pad(blanks50 + "1     Worst ULS", 88),
                  Pad(blanks50 + "2     Wind", 88),
                  Pad(blanks50 + "4     Odd", 88),
                  Pad(std::string(48, ' ') + "Included elements in line:", 78),
                  blanks50 + "1     ,2     ,3     ,4     ,5     ,",
                  "",
                  Pad(std::string(48, ' ') + "Buckling length worst of:", 78),
                  Pad(blanks50 + "Section des. par.", 80),
                  Pad(blanks50 + "Elements", 80),
                  Pad(blanks50 + "Models", 80) + ", all models",
                  "",
                  Pad("    2   PLS     Pier", 48) + "Included sort combinations:",
                  Pad(blanks50 + "2     Wind", 88),
                  Pad(std::string(48, ' ') + "Included elements in line:", 78),
                  blanks50 + "7     ,",
                  Pad(std::string(48, ' ') + "Buckling length worst of:", 78),
                  Pad(blanks50 + "Section des. par.", 80),
                  Pad(blanks50 + "Models", 80) + ", model no.: 4",
                  "",
              }));
}

TEST_F(ListCombinationsTest, EmptyCombinationListsWriteNothing) {
    // The text starts non-empty to show that these calls append to it: with nothing to list they
    // return 1 and leave it as it was.
    std::string text = "kept";
    EXPECT_EQ(m_server.MakeLoadCombListing(text), 1);
    EXPECT_EQ(m_server.MakeSortCombListing(text), 1);
    EXPECT_EQ(m_server.MakeSortCombLineListing(text), 1);
    EXPECT_EQ(text, "kept");
}

TEST_F(ListCombinationsTest, SortLineIntervalsWalkOnlyExistingCombinations) {
    // Intervals of any size or direction list the sorted combinations that exist, in walk order.
    Input("SORTCOMB, 3, ULS, LC, ADD, 1, 1.0, \"C3\"\n"
          "SORTCOMB, 5, ULS, LC, ADD, 1, 1.0, \"C5\"\n"
          "SORTCOMB, 9, ULS, LC, ADD, 1, 1.0, \"C9\"\n"
          "SORTLINE, 1, ULS, 1, 1, 1, 1, 1, 1, 111111, \"L\"",
          0);
    // The first row visits 1, 3, 5 and so on; its end is the largest int and odd, so one more step
    // of 2 would overflow, and counting up to it number by number would take very long. From 1 by
    // 4 the walk meets 1, 5 and 9, of which 5 and 9 exist. From 9 to 1 by +1 the step points away
    // from the end, so nothing is listed.
    const struct {
        int from, to, step;
        std::vector<int> listed;
    } rows[] = {
        {1, 2147483647, 2, {3, 5, 9}},
        {9, 1, -2, {9, 5, 3}},
        {1, 9, 4, {5, 9}},
        {9, 1, 1, {}},
        {1, 9, 0, {3, 5, 9}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.from << " " << row.to << " " << row.step);
        m_model->GetSortCombLinePtr(1)->SetSortCombInterval(row.from, row.to, row.step);
        std::vector<int> listed;
        // Combination lines have 50 blanks, the number in columns 50 to 55 and the name from 56.
        // The names here begin with C, which keeps out the element and buckling lines that share
        // the same indent.
        for (const std::string& line : Lines(Listing(603)))
            if (line.size() > 56 && line.compare(0, 50, std::string(50, ' ')) == 0 && line[56] == 'C')
                listed.push_back(std::stoi(line.substr(50, 6)));
        EXPECT_EQ(listed, row.listed);
    }
}

// Fixture for the tracer, which splits a combination at one section into the parts its load cases
// give. SetUp fills the result store and m_factors together; the tests then ask for element 1 at x
// = 0.5, the place where Store puts the forces of the real load cases.
class CombTracerTest : public ListingFixture {
protected:
    void SetUp() override {
        ListingFixture::SetUp();
        Input("NODE, 1, 2, 1, 0, 0, 0, 10\n"
              "ELEM, 1, 1, 1, 1, 2\n"
              "LOAD, 1, 1, 1, 1, 1, 3, -10, -10, \"Dead load\"\n"
              "LOAD, 2, 1, 1, 1, 1, 3, -10, -10, \"Live load on the whole deck\"\n"
              "LOAD, 3, 1, 1, 1, 1, 3, -10, -10, \"Given forces\"\n"
              "LOAD, 4, 1, 1, 1, 1, 3, -10, -10, \"No results\"\n"
              "LOAD, 5, 1, 1, 1, 1, 3, -10, -10, \"Zero\"");
        // Load cases 1, 2 and 5 have their own results, 3 results given from outside, 4 none.
        Store(1, 1, {10, -20, 30, 40, -50, 60});
        Store(1, 2, {-4, 8, 2, -6, 10, -12});
        Store(11, 3, {1, 1, 1, 1, 1, 1});
        Store(1, 5, {0, 0, 0, 0, 0, 0});
        Store(1, 99, {100, 100, 100, 100, 100, 100});  // at another section: must not count
        // Factor times result gives the parts the tests count on: for component 3 these are 1.5 *
        // 40 = 60, 2 * -6 = -12 and -1 * 1 = -1, while load cases 4 and 5 add nothing.
        for (auto [no, fact] : {std::pair{1, 1.5}, {2, 2.0}, {3, -1.0}, {4, 1.0}, {5, 1.0}})
            m_factors.push_back(std::make_unique<CLoadfact>(no, 1, fact));
    }
    // Load case number 99 is a marker, not a load case: it writes to load case 1 at x = 0.25
    // instead of 0.5. A tracer that ignored the section would pick up those values of 100.
    void Store(int code, int loadcase, std::vector<double> forces) {
        int limitState = 3, longTerm = 0;
        const double x = loadcase == 99 ? 0.25 : 0.5;
        m_model->GetMemResBasePtr()->SectionForceInBase(0, 5, 1, 1, x, code, loadcase == 99 ? 1 : loadcase,
                                                        limitState, longTerm, forces.data());
    }
    // Owns the factors; the tracer gets a pointer to this list, so it has to stay alive during the
    // call.
    CLoadfactList m_factors;
};

TEST_F(CombTracerTest, SplitsTheCombinationIntoLoadCases) {
    // The included rows fill these members by position, so their order here and in the rows must
    // change together.
    const struct {
        int component, method, showAll, kind, gov;
        const char* name;
        const char* govName;
        const char* text;
    } rows[] = {
#include "reports/tests/TracerRows.inc"
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "component " << row.component << " method " << row.method);
        std::string text = "kept";
        EXPECT_EQ(m_server.MakeCombTracerListing(text, &m_factors, 1, 0.5, row.component, row.method, row.showAll,
                                                 row.kind, row.gov, 10, row.name, row.govName),
                  1);
        // "kept" is put before the expected text because the tracer appends to what is already
        // there.
        EXPECT_EQ(Lines(text), Lines(std::string("kept") + row.text));
    }
}

TEST_F(CombTracerTest, SumsAndSharesAgreeWithHandFigures) {
    // Plain sum of Max-ML: 1.5*40 + 2*(-6) - 1 = 47; load case 1 carries 60/47 of it.
    std::string text;
    m_server.MakeCombTracerListing(text, &m_factors, 1, 0.5, 3, 0, 1, 2, 0, 10, "C", "");
    EXPECT_NE(text.find(" 127.7%\r\n"), std::string::npos);
    // The other two figures are the next components at the same section: 1.5 * -50 + 2 * 10 - 1 =
    // -56 and 1.5 * 60 - 2 * 12 - 1 = 65.
    EXPECT_NE(text.find("      47.0      -56.0       65.0\r\n"), std::string::npos);
    // Root of the sum of squares: sqrt(60^2 + 12^2 + 1^2); the squared shares add up to 100 %.
    const double rms = std::sqrt(60.0 * 60.0 + 12.0 * 12.0 + 1.0);
    EXPECT_NEAR(rms, 61.196, 5e-4);
    const double shares = (60.0 / rms) * (60.0 / rms) + (12.0 / rms) * (12.0 / rms) + (1.0 / rms) * (1.0 / rms);
    EXPECT_NEAR(shares, 1.0, 1e-12);
    // Without clearing, the plain-sum listing would stay in front and the search below could match
    // text from the first call.
    text.clear();
    m_server.MakeCombTracerListing(text, &m_factors, 1, 0.5, 3, 10, 1, 2, 0, 10, "C", "");
    // Method 10 takes the root of the sum of squares for every figure: sqrt(75^2 + 20^2 + 1) =
    // 77.6 and sqrt(90^2 + 24^2 + 1) = 93.2, so signs no longer cancel.
    EXPECT_NE(text.find("       61.2       77.6       93.2\r\n"), std::string::npos) << text;
}

TEST_F(CombTracerTest, RefusesWithoutResultStoreOrComponent) {
    // This server has no model attached, hence no result store to read; the call returns 0.
    CListServer bare;
    std::string text = "kept";
    EXPECT_EQ(bare.MakeCombTracerListing(text, &m_factors, 1, 0.5, 3, 0, 1, 2, 0, 10, "C", ""), 0);
    // Components 12 and -1 lie outside the valid range. The refusal comes before anything is
    // written, so the text is still "kept" after the three calls.
    EXPECT_EQ(m_server.MakeCombTracerListing(text, &m_factors, 1, 0.5, 12, 0, 1, 2, 0, 10, "C", ""), 0);
    EXPECT_EQ(m_server.MakeCombTracerListing(text, &m_factors, 1, 0.5, -1, 0, 1, 2, 0, 10, "C", ""), 0);
    EXPECT_EQ(text, "kept");
    // No factors: the heads and a zero sum.
    EXPECT_EQ(m_server.MakeCombTracerListing(text, nullptr, 1, 0.5, 0, 0, 1, 2, 0, 10, "C", ""), 1);
    EXPECT_NE(text.find("Calc. sum :       0.0        0.0"), std::string::npos);
}

TEST_F(ListCombinationsTest, LongNamesLengthenTheirLineAndAreKeptWhole) {
    // A name from a stored project may be longer than any command allows: nothing is cut or overrun.
    Input("ORDCOMB, 1, ULS, LC, 0, 0, \"C\"", 0);
    const std::string name(300, 'n');
    m_model->GetLoadcombPtr(1)->SetName(name);
    EXPECT_EQ(Lines(Listing(601))[1], "     1  ULS    " + name);
}
