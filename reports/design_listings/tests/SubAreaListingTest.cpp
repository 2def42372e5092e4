// The sub-area listing (item 7) on sub-area records stored by hand: the seven cells of one record in
// values and ratios, the spacing that was never computed, the summaries with their positions and
// ties, and the row of a designed rectangle's sub-area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/design_listings/tests/PartListingTestStore.h"

namespace {

using namespace design_listing_test;
using SubAreaListingTest = PartListingStoreTest;

constexpr int kItem = 7;
const std::string kNoneText = kNone;
const std::string kSevenNone = kNoneText + kNone + kNone + kNone + kNone + kNone + kNone;

// What one record lists: values as stored, CCmax in mm; a spacing never computed (-1 m) is empty
// like every other value not computed; a ratio of 0 is a number.
TEST_F(SubAreaListingTest, RowOfOneSubArea) {
    const struct {
        const char* what;
        int pres;
        SubArea a;
        std::string cells;
    } cases[] = {
        {"values",
         1,
         {2, {100.4, 200, 300, 400, 500, 600, 0.125}},
         "     100     200     300     400     500     600     125"},
        {"never computed", 1, {2, {-1, -1, -1, -1, -1, -1, -1}}, kSevenNone},
        {"a spacing of 0",
         1,
         {2, {-1, -1, -1, -1, -1, -1, 0}},
         kNoneText + kNone + kNone + kNone + kNone + kNone + "       0"},
        {"ratios",
         0,
         {2, {0, 0, 0, 0, 0, 0, 0}, {0, 12, -1, 40, 9999, -1, 75}},
         "       0      12       -      40    9999       -      75"},
        {"ratios never computed", 0, {2, {-1, -1, -1, -1, -1, -1, -1}}, kSevenNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_model = std::make_unique<CStructure>(2);
        AddElement(3, {1.0});
        StoreParts(3, 1.0, 12, 7, {}, {c.a});
        CDesignResOrder o = Order(kItem, c.pres, 0, 2, {{3, 3, 0, 0}}, {{7, 7}});
        const std::string head =
            c.pres ? "Extreme values                        " : "Maximum utilization ratios            ";
        EXPECT_EQ(Body(o), "     3      1.00     2     7" + std::string(c.pres ? "     Value" : "        UR") +
                               c.cells + "\r\n" + Closing(head + c.cells + "\r\n"));
    }
}

// A section summary: the largest of each value, the smallest spacing among those computed (a record
// without one does not hide it), the later of equal values named.
TEST_F(SubAreaListingTest, SectionSummaryKeepsTheSmallestComputedSpacing) {
    AddElement(1, {0.0});
    StoreParts(1, 0.0, 2, 10, {}, {{1, {100, 50, -1, -1, -1, -1, 0.3}}, {2, {100, -1, -1, -1, -1, -1, -1}}});
    StoreParts(1, 0.0, 2, 11, {}, {{1, {80, 50, -1, -1, 400, -1, 0.2}}, {3, {-1, -1, -1, -1, -1, -1, 0.2}}});
    CDesignResOrder o = Order(kItem, 1, 0, 2, {{1, 1, 0, 0}}, {{10, 11}}, 0, 1);
    EXPECT_EQ(Body(o),
              "     1      0.00   ALL   SEL     Value     100      50       -       -     400       -     200\r\n"
              "                                  Area       2       1      -1      -1       1      -1       3\r\n"
              "                                  Comb      10      11      -1      -1      11      -1      11\r\n\r\n" +
                  Closing("Extreme values                             100      50       -       -     400       -"
                          "     200\r\n"));
}

// Over all sections by section number: the summary per force set names sections and areas; with
// both flags the overall summary names the set too, and ratios keep the largest, the spacing's too.
TEST_F(SubAreaListingTest, SummariesOverSectionsBySectionNumber) {
    AddElement(-1, {0.0});
    AddElement(-2, {0.0});
    StoreParts(-1, 0.0, 16, 1, {}, {{1, {10, 20, 30, 40, 50, 60, 0.1}, {1, 2, 3, 4, 5, 6, 50}}});
    StoreParts(-2, 0.0, 16, 1, {}, {{4, {11, 19, 30, 41, 49, 61, 0.1}, {2, 1, 3, 3, 6, 5, 60}}});
    CDesignResOrder values = Order(kItem, 1, 1, 2, {{1, 2, 0, 0}}, {{1, 1}}, 1, 0);
    EXPECT_EQ(Body(values),
              "     0       SEL   ALL     1     Value      11      20      30      41      50      61     100\r\n"
              "                                  Sect       2       1       2       2       1       2       2\r\n"
              "                                  Area       4       1       4       4       1       4       4\r\n\r\n" +
                  Closing("Extreme values                              11      20      30      41      50      61"
                          "     100\r\n"));
    CDesignResOrder ratios = Order(kItem, 0, 1, 2, {{1, 2, 0, 0}}, {{1, 1}}, 1, 1);
    EXPECT_EQ(Body(ratios),
              "     0       SEL   ALL   SEL        UR       2       2       3       4       6       6      60\r\n"
              "                                  Sect       2       1       2       1       2       1       2\r\n"
              "                                  Area       4       1       4       1       4       1       4\r\n"
              "                                  Comb       1       1       1       1       1       1       1\r\n" +
                  Closing("Maximum utilization ratios                   2       2       3       4       6       6"
                          "      60\r\n"));
}

// Free section 4 of the designed rectangle: its sub-area carries the stirrups that shear in y needs
// for force set 1, 974.71 mm2/m; no torsion area, so no spacing.
TEST_F(SubAreaListingTest, SubAreaOfADesignedRectangle) {
    AddElement(-4, {0.0});
    StoreParts(-4, 0.0, 16, 1, {}, {{1, {-1, 974.71, -1, -1, -1, -1, -1}}});
    CDesignResOrder o = Order(kItem, 1, 1, 2, {{4, 4, 0, 0}}, {{1, 1}});
    EXPECT_EQ(Body(o),
              "     0         4     1     1     Value       -     975       -       -       -       -       -\r\n" +
                  Closing("Extreme values                               -     975       -       -       -       -"
                          "       -\r\n"));
}

}  // namespace
