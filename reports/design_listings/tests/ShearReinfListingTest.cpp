// The shear reinforcement listing (item 6) on stirrup records stored by hand: what one record lists
// in values and ratios (the governing Asv among them), the summaries with their ties and positions,
// the 8-character shift of a by-section ratio summary, which summaries are written, non-convergence,
// and the rows of a designed rectangle's stirrups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Format.h"
#include "reports/design_listings/tests/PartListingTestStore.h"

namespace {

using namespace design_listing_test;
using ShearReinfListingTest = PartListingStoreTest;

constexpr int kItem = 6;

// What one stirrup record lists: Asv is the larger of Asvx + Ast and Asvy + Ast, a part not
// computed (-1) counting 0; the spacing in mm; a ratio row keeps the Type cell.
TEST_F(ShearReinfListingTest, RowOfOneStirrup) {
    const struct {
        const char* what;
        int pres;
        Stirrup s;
        const char* cells;  // Type, then Asv, Asvx, Asvy, Ast, CCmax or their ratios
    } cases[] = {
        {"shear in y governs", 1, {1, 3, 300, 500, 200, 0.15}, "       3     700     300     500     200     150"},
        {"shear in x governs", 1, {1, 3, 500, 300, 200, -1}, "       3     700     500     300     200       -"},
        {"Asvx not computed", 1, {1, 3, -1, 400, 100, 0.2}, "       3     500       -     400     100     200"},
        {"Asvy alone: Asv equals it",
         1,
         {1, 3, -1, 487.36, -1, -1},
         "       3     487       -     487       -       -"},
        {"Asvy 0 alone", 1, {1, 3, -1, 0, -1, -1}, "       3       0       -       0       -       -"},
        {"nothing computed", 1, {1, 3, -1, -1, -1, -1}, "       3       -       -       -       -       -"},
        {"ratios: the same sum",
         0,
         {1, 3, 0, 0, 0, 0, 30, 50, 20, 80},
         "       3      70      30      50      20      80"},
        {"ratio of Asvy alone",
         0,
         {1, 24, -1, 0, -1, -1, -1, 124, -1, -1},
         "      24     124       -     124       -       -"},
        {"no ratio computed", 0, {1, 3, 0, 0, 0, 0}, "       3       -       -       -       -       -"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_model = std::make_unique<CStructure>(2);
        AddElement(1, {0.5});
        StoreParts(1, 0.5, 2, 10, {c.s});
        CDesignResOrder o = Order(kItem, c.pres, 0, 2, {{1, 1, 0, 0}}, {{10, 10}});
        const std::string row =
            std::string("     1      0.50     1    10") + (c.pres ? "     Value" : "        UR") + c.cells + "\r\n";
        const std::string body = Body(o);
        EXPECT_EQ(body.substr(0, row.size()), row) << body;
    }
}

// A section summary in values: the largest of each column and the smallest spacing above -1, the
// later of equal values named with its group and combination.
TEST_F(ShearReinfListingTest, SectionSummaryNamesTheLaterOfEqualValues) {
    AddElement(1, {0.0});
    StoreParts(1, 0.0, 2, 10, {{1, 2, 300, -1, -1, 0.2}, {2, 2, 300, 100, -1, -1}});
    StoreParts(1, 0.0, 2, 11, {{1, 1, 200, -1, 50, 0.25}});
    CDesignResOrder o = Order(kItem, 1, 0, 2, {{1, 1, 0, 0}}, {{10, 11}}, 0, 1);
    EXPECT_EQ(Body(o),
              "     1      0.00   ALL   SEL     Value       2     300     300     100      50     200\r\n"
              "                                 Group       2       2       2       2       1       1\r\n"
              "                                  Comb      10      10      10      10      11      10\r\n\r\n" +
                  Closing("Extreme values                               2     300     300     100      50"
                          "     200\r\n"));
}

// Ratio summaries: the first ratio covers Type and Asv, 16 wide; by section number an unset one is
// written 8 wide and the cells after it stand 8 characters further left.
TEST_F(ShearReinfListingTest, RatioSummaryWithAnUnsetAsvRatio) {
    AddElement(1, {0.0});
    AddElement(-1, {0.0});
    const Stirrup onlySpacing{1, 2, 100, -1, -1, 0.2, -1, -1, -1, 40};
    StoreParts(1, 0.0, 2, 10, {onlySpacing});
    StoreParts(-1, 0.0, 16, 1, {onlySpacing});
    const std::string none = kNone;

    CDesignResOrder byElement = Order(kItem, 0, 0, 2, {{1, 1, 0, 0}}, {{10, 10}}, 0, 1);
    EXPECT_EQ(
        Body(byElement),
        "     1      0.00   ALL   SEL        UR               -" + none + none + none + "      40\r\n" +
            "                                 Group              -1      -1      -1      -1       1\r\n"
            "                                  Comb              -1      -1      -1      -1      10\r\n\r\n" +
            Closing("Maximum utilization ratios                           -" + none + none + none + "      40\r\n"));

    CDesignResOrder bySection = Order(kItem, 0, 1, 2, {{1, 1, 0, 0}}, {{1, 1}}, 0, 1);
    EXPECT_EQ(Body(bySection),
              "     0         1   ALL   SEL        UR" + none + none + none + none + "      40\r\n" +
                  "                                 Group              -1      -1      -1      -1       1\r\n"
                  "                                  Comb              -1      -1      -1      -1       1\r\n\r\n" +
                  Closing("Maximum utilization ratios            " + none + none + none + none + "      40\r\n"));

    // A ratio that is set is 16 wide either way.
    StoreParts(-1, 0.0, 16, 2, {{1, 2, 100, -1, -1, 0.2, 25, -1, -1, 40}});
    CDesignResOrder combinations = Order(kItem, 0, 1, 2, {{1, 1, 0, 0}}, {{2, 2}}, 1, 0);
    EXPECT_EQ(
        Body(combinations),
        "     0       SEL   ALL     2        UR              25      25" + none + none + "      40\r\n" +
            "                                  Sect               1       1      -1      -1       1\r\n"
            "                                 Group               1       1      -1      -1       1\r\n\r\n" +
            Closing("Maximum utilization ratios                          25      25" + none + none + "      40\r\n"));
}

// Summaries are written from the first stirrup read on: a section before it gets none, a section
// after it without stirrups a summary of empty cells at positions -1.
TEST_F(ShearReinfListingTest, SummariesStartAtTheFirstStirrup) {
    AddElement(1, {0.0, 1.0});
    AddElement(2, {0.0});
    StoreParts(1, 1.0, 2, 10, {{1, 2, 100, -1, -1, -1}});
    const std::string none = kNone;
    CDesignResOrder o = Order(kItem, 1, 0, 2, {{1, 2, 0, 0}}, {{10, 10}}, 0, 1);
    EXPECT_EQ(
        Body(o),
        "     1      1.00   ALL   SEL     Value       2     100     100" + none + none + none + "\r\n" +
            "                                 Group       1       1       1      -1      -1      -1\r\n"
            "                                  Comb      10      10      10      -1      -1      -1\r\n\r\n"
            "     2      0.00   ALL   SEL     Value" +
            none + none + none + none + none + none + "\r\n" +
            "                                 Group      -1      -1      -1      -1      -1      -1\r\n"
            "                                  Comb      -1      -1      -1      -1      -1      -1\r\n\r\n" +
            Closing("Extreme values                               2     100     100" + none + none + none + "\r\n"));
    // No stirrup anywhere: no summary, the closing block says so.
    CDesignResOrder empty = Order(kItem, 1, 0, 2, {{2, 2, 0, 0}}, {{10, 10}}, 0, 1);
    EXPECT_EQ(Body(empty), Closing(kNoResults));
}

// A non-converged result: one row per stirrup in the result rows (x/L with three decimals); without
// stirrups it leaves no trace. Over all sections it ends its combination's walk.
TEST_F(ShearReinfListingTest, NonConvergence) {
    AddElement(1, {0.5});
    AddElement(2, {0.5});
    const Stirrup s{1, 2, 100, -1, -1, -1};
    StoreParts(1, 0.5, 2, 10, {s, s, s}, {}, {}, false);
    StoreParts(1, 0.5, 2, 11, {}, {}, {}, false);
    StoreParts(2, 0.5, 2, 11, {{1, 2, 200, -1, -1, -1}});
    const std::string nc = "     1     0.500    10                 No Convergence!\r\n";
    CDesignResOrder rows = Order(kItem, 1, 0, 2, {{1, 1, 0, 0}}, {{10, 11}});
    EXPECT_EQ(Body(rows), nc + nc + nc + Closing("Extreme values                         No Convergence!\r\n"));
    // Combination 11 alone: the result without stirrups marks nothing.
    CDesignResOrder only11 = Order(kItem, 1, 0, 2, {{1, 2, 0, 0}}, {{11, 11}});
    EXPECT_EQ(Body(only11),
              "     2      0.50     1    11     Value       2     200     200       -       -       -\r\n" +
                  Closing("Extreme values                               2     200     200       -       -"
                          "       -\r\n"));

    // Over all sections: combination 12 reads element 1, then stops at element 2; 13 is walked whole.
    StoreParts(1, 0.5, 2, 12, {{1, 2, 300, -1, -1, -1}});
    StoreParts(2, 0.5, 2, 12, {s}, {}, {}, false);
    StoreParts(1, 0.5, 2, 13, {{1, 2, 50, -1, -1, -1}});
    StoreParts(2, 0.5, 2, 13, {{1, 3, 60, -1, -1, -1}});
    CDesignResOrder combs = Order(kItem, 1, 0, 2, {{1, 2, 0, 0}}, {{12, 13}}, 1, 0);
    EXPECT_EQ(Body(combs),
              "   SEL              12                 No Convergence!\r\n"
              "   SEL       ALL   ALL    13     Value       3      60      60       -       -       -\r\n"
              "                                  Elem       2       2       2      -1      -1      -1\r\n"
              "                                 Group       1       1       1      -1      -1      -1\r\n\r\n" +
                  Closing("Extreme values                         No Convergence!\r\n"));
    CDesignResOrder overall = Order(kItem, 1, 0, 2, {{1, 2, 0, 0}}, {{12, 13}}, 1, 1);
    EXPECT_EQ(Body(overall), "   SEL             SEL                 No Convergence!\r\n" +
                                 Closing("Extreme values                         No Convergence!\r\n"));
}

// The overall summary names element, group and combination of each extreme, under "Line" for
// sorted combination lines' numbers.
TEST_F(ShearReinfListingTest, OverallSummaryNamesThreePositions) {
    AddElement(1, {0.0});
    AddElement(2, {0.0});
    StoreParts(1, 0.0, 2, 1, {{1, 2, 100, -1, -1, 0.3}, {2, 4, 50, -1, -1, 0.1}});
    StoreParts(2, 0.0, 2, 2, {{1, 2, 150, -1, 20, 0.2}});
    CDesignResOrder o = Order(kItem, 1, 0, 2, {{1, 2, 0, 0}}, {{1, 2}}, 1, 1);
    EXPECT_EQ(Body(o), "   SEL       ALL   ALL   SEL     Value       4     170     150       -      20     100\r\n"
                       "                                  Elem       1       2       2      -1       2       1\r\n"
                       "                                 Group       2       1       1      -1       1       2\r\n"
                       "                                  Comb       1       2       2      -1       2       1\r\n" +
                           Closing("Extreme values                               4     170     150       -      20"
                                   "     100\r\n"));
}

// The chunk rule after every stirrup row: with a limit that leaves no room, each row of a result
// with three stirrups starts a chunk of its own and no chunk holds two rows.
TEST_F(ShearReinfListingTest, EveryStirrupRowClosesItsChunk) {
    AddElement(1, {0.5});
    StoreParts(1, 0.5, 2, 10, {{1, 2, 100, -1, -1, -1}, {2, 2, 200, -1, -1, -1}, {3, 2, 300, -1, -1, -1}});
    CDesignResOrder o = Order(kItem, 1, 0, 2, {{1, 1, 0, 0}}, {{10, 10}});
    const Chunks chunks = Listing(o, 1050);
    std::vector<std::string> rows;
    for (const std::string& c : chunks)
        if (c.rfind("     1      0.50", 0) == 0) rows.push_back(c);
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "     1      0.50     1    10     Value       2     100     100       -       -       -\r\n",
                        "     1      0.50     2    10     Value       2     200     200       -       -       -\r\n",
                        "     1      0.50     3    10     Value       2     300     300       -       -       -\r\n"}));
}

// Free section 4, a rectangle 350 x 600 with closed stirrups of 10 mm at 200 (type 24), designed
// under NS-EN 1992-1-1 for two force sets: Vf 250 kN needs Asw = 250 / (0.495 * 434.78 * cot 40)
// = 974.71 mm2/m over two legs, 487.36 in y on this stirrup (124 % of one leg of 392.70); Vf 60 kN
// is below VRdc and needs none.
TEST_F(ShearReinfListingTest, StirrupsOfADesignedRectangle) {
    AddElement(-4, {0.0});
    StoreParts(-4, 0.0, 16, 1, {{1, 24, -1, 487.36, -1, -1, -1, 124, -1, -1}});
    StoreParts(-4, 0.0, 16, 2, {{1, 24, -1, 0, -1, -1, -1, 0, -1, -1}});
    CDesignResOrder values = Order(kItem, 1, 1, 2, {{4, 4, 0, 0}}, {{1, 2}});
    EXPECT_EQ(Body(values),
              "     0         4     1     1     Value      24     487       -     487       -       -\r\n"
              "     0         4     1     2     Value      24       0       -       0       -       -\r\n" +
                  Closing("Extreme values                              24     487       -     487       -"
                          "       -\r\n"));
    CDesignResOrder ratios = Order(kItem, 0, 1, 2, {{4, 4, 0, 0}}, {{1, 1}});
    const std::string body = Body(ratios);
    const std::string row =
        "     0         4     1     1        UR      24     124       -     124       -       -\r\n";
    EXPECT_EQ(body.substr(0, row.size()), row) << body;
}

}  // namespace
