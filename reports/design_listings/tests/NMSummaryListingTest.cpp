// The N-M summary listing (item 0) on section design results stored by hand: the walk with this
// body's choices (sections without results, non-convergence), the five columns of one result in
// values and in ratios, the four layouts with their positions, the ties and the closing block.
// Expected rows are written out column by column; the beam's rows are those its hand values give.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/SortCombLine.h"
#include "platform/Format.h"
#include "reports/design_listings/tests/DesignListingTestStore.h"

namespace {

using namespace design_listing_test;
using NMSummaryListingTest = DesignListingStoreTest;

// A result row by element: element, x/L, number, label, then five cells.
std::string NmRow(int element, double x, int number, const char* label, const std::vector<std::string>& cells) {
    std::string row = vx::Format("%6d%10.3lf%6d%10s", element, x, number, label);
    for (const std::string& c : cells) row += c;
    return row + "\r\n";
}

// Which sections and records a walk visits, told by the rows of the N-M summary.
TEST_F(NMSummaryListingTest, WalksTheSelectedSectionsAndRecordsInOrder) {
    AddElement(1, {0.0, 1.0});
    AddElement(2, {0.5});
    StoreResult(1, 0.0, 2, 10, -1000);
    StoreResult(1, 1.0, 2, 11, -2000);
    StoreResult(2, 0.5, 2, 11, -3000);
    // Stored under code 12 (an external combination): listed after the code-2 results.
    StoreResult(2, 0.5, 12, 10, -4000);
    const std::string e10 = NmRow(1, 0.0, 10, "Value", {"    -1.0", kNone, kNone, kNone, kNone});
    const std::string e11 = NmRow(1, 1.0, 11, "Value", {"    -2.0", kNone, kNone, kNone, kNone});
    const std::string f11 = NmRow(2, 0.5, 11, "Value", {"    -3.0", kNone, kNone, kNone, kNone});
    const std::string f10 = NmRow(2, 0.5, 10, "Value", {"    -4.0", kNone, kNone, kNone, kNone});
    const std::string all =
        "Extreme values                      -4.0" + std::string(kNone) + kNone + kNone + kNone + "\r\n";
    const struct {
        const char* what;
        int combCode;
        std::vector<CDesignResOrder::SectEntry> sects;
        std::vector<CDesignResOrder::CombEntry> combs;
        std::string rows;
        std::string closing;
    } cases[] = {
        {"both elements, code 2 before code 12", 2, {{1, 2, 0, 0}}, {{10, 11}}, e10 + e11 + f11 + f10, all},
        {"a range without elements", 2, {{100, 200, 0, 0}}, {{10, 11}}, "", kNoResults},
        {"(5, 3) ends the walk before (1, 2)", 2, {{5, 3, 0, 0}, {1, 2, 0, 0}}, {{10, 11}}, "", kNoResults},
        {"(2, 2) then (5, 3) then (1, 1)",
         2,
         {{2, 2, 0, 0}, {5, 3, 0, 0}, {1, 1, 0, 0}},
         {{10, 11}},
         f11 + f10,
         "Extreme values                      -4.0" + std::string(kNone) + kNone + kNone + kNone + "\r\n"},
        {"combination 11 only",
         2,
         {{1, 2, 0, 0}},
         {{11, 11}},
         e11 + f11,
         "Extreme values                      -3.0" + std::string(kNone) + kNone + kNone + kNone + "\r\n"},
        {"combination code 0 gathers nothing", 0, {{1, 2, 0, 0}}, {{10, 11}}, "", kNoResults},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDesignResOrder o = Order(0, 1, 0, c.combCode, c.sects, c.combs);
        EXPECT_EQ(Body(o), c.rows + Closing(c.closing));
    }
}

// Sorted combination lines: per line in ascending number, within a line in the order's sort codes
// (N+ is code 42, Vx+ code 41), each row labelled by its code.
TEST_F(NMSummaryListingTest, SortLinesAreListedInTheOrdersSortCodes) {
    AddElement(1, {0.0});
    m_model->AddSortCombLine(std::make_unique<CSortCombLine>(1, "a"));
    m_model->AddSortCombLine(std::make_unique<CSortCombLine>(2, "b"));
    for (int line : {2, 1}) {
        for (int code : {41, 42}) {
            StoreForce(1, 0.0, code, line, {double(code), double(line), 0, 0, 0, 0});
            StoreResult(1, 0.0, code, line, -1000.0 * code);
        }
    }
    CDesignResOrder nm = Order(0, 1, 0, 4, {{1, 1, 0, 0}}, {{1, 2}});
    const std::string body = Body(nm);
    std::string rows;
    for (int line : {1, 2}) {
        rows += NmRow(1, 0.0, line, "(N+)  ", {"   -42.0", kNone, kNone, kNone, kNone});
        rows += NmRow(1, 0.0, line, "(Vx+) ", {"   -41.0", kNone, kNone, kNone, kNone});
    }
    EXPECT_EQ(body.substr(0, rows.size()), rows);
}

// By section number, the walk reads the force sets (code 16) of element -n's first design section
// and nothing stored under other codes.
TEST_F(NMSummaryListingTest, BySectionReadsTheForceSetsOfElementMinusN) {
    AddElement(-1, {0.0});
    AddElement(-3, {0.0});
    StoreResult(-1, 0.0, 16, 2, -9830);
    StoreResult(-1, 0.0, 2, 1, -5000);
    CDesignResOrder nm = Order(0, 1, 1, 2, {{1, 2, 0, 0}}, {{1, 2}});
    EXPECT_EQ(
        Body(nm),
        "     0         1     2     Value    -9.8" + std::string(kNone) + kNone + kNone + kNone + "\r\n" +
            Closing("Extreme values                      -9.8" + std::string(kNone) + kNone + kNone + kNone + "\r\n"));
}

// Max-over-sections mode: a non-converged result of combination 3 ends that combination's walk and
// gives its no-convergence row; combination 4 is walked in full; the closing block says so too.
TEST_F(NMSummaryListingTest, NonConvergenceEndsItsCombinationsWalkOnly) {
    AddElement(1, {0.0});
    AddElement(2, {0.0});
    StoreResult(1, 0.0, 2, 3, -1000, {}, {}, false);
    StoreResult(2, 0.0, 2, 3, -2000);
    StoreResult(1, 0.0, 2, 4, -3000);
    StoreResult(2, 0.0, 2, 4, -4000);
    CDesignResOrder o = Order(0, 1, 0, 2, {{1, 2, 0, 0}}, {{3, 4}}, 1, 0);
    EXPECT_EQ(Body(o), "   SEL               3                 No Convergence!\r\n"
                       "   SEL               4     Value    -4.0" +
                           std::string(kNone) + kNone + kNone + kNone + "\r\n" +
                           "                            Elem       2      -1      -1      -1      -1\r\n" +
                           Closing("Extreme values                         No Convergence!\r\n"));
    // Both flags: the overall row is the no-convergence row.
    CDesignResOrder both = Order(0, 1, 0, 2, {{1, 2, 0, 0}}, {{3, 4}}, 1, 1);
    EXPECT_EQ(Body(both), "   SEL             SEL                 No Convergence!\r\n" +
                              Closing("Extreme values                         No Convergence!\r\n"));
}

// What one result lists in each column, in values and in ratios.
TEST_F(NMSummaryListingTest, NmColumnsOfOneResult) {
    const struct {
        const char* what;
        int pres;
        std::vector<Group> reinf, prest;
        std::vector<std::string> cells;
    } cases[] = {
        {"fs: the signed stress of largest magnitude",
         1,
         {{-250000, 1e100, 0.12}, {180000, 1e100, 0.2}},
         {},
         {"   -12.5", "  -250.0", kNone, "    0.20", kNone}},
        {"Fs before Fsc, strictly larger",
         1,
         {{120000, -120000, -1.0}, {-80000, -130000, -1.0}},
         {},
         {"   -12.5", "  -130.0", kNone, kNone, kNone}},
        {"a group stress at its start mark does not count",
         1,
         {{-1e100, -60000, -1.0}},
         {},
         {"   -12.5", "   -60.0", kNone, kNone, kNone}},
        {"prestress",
         1,
         {},
         {{1100000, 0, 0.05}, {-1150000, 0, 0.04}},
         {"   -12.5", kNone, " -1150.0", kNone, "    0.05"}},
        {"ratios", 0, {{0, 0, 0, 95, 40}, {0, 0, 0, 30, 67}}, {}, {"      50", "      95", kNone, "      67", kNone}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_model = std::make_unique<CStructure>(2);
        AddElement(1, {0.5});
        StoreResult(1, 0.5, 2, 10, -12500, c.reinf, c.prest, true, 50);
        CDesignResOrder o = Order(0, c.pres, 0, 2, {{1, 1, 0, 0}}, {{10, 10}});
        const std::string body = Body(o);
        const std::string row = NmRow(1, 0.5, 10, c.pres ? "Value" : "UR", c.cells);
        EXPECT_EQ(body.substr(0, row.size()), row);
    }
}

// Section summaries: by element a section without results is skipped, by section number it writes
// a row of empty values with its positions and a blank line.
TEST_F(NMSummaryListingTest, NmSectionWithoutResults) {
    AddElement(1, {0.0, 1.0});
    StoreResult(1, 1.0, 2, 10, -5000, {{200000, -10000, 0.2}});
    CDesignResOrder byElement = Order(0, 1, 0, 2, {{1, 1, 0, 0}}, {{10, 11}}, 0, 1);
    EXPECT_EQ(Body(byElement), "     1      1.00   SEL     Value    -5.0   200.0" + std::string(kNone) + "    0.20" +
                                   kNone + "\r\n" +
                                   "                            Comb      10      10      -1      10      -1\r\n" +
                                   Closing("Extreme values                      -5.0   200.0" + std::string(kNone) +
                                           "    0.20" + kNone + "\r\n"));
    AddElement(-2, {0.0});
    CDesignResOrder bySection = Order(0, 1, 1, 2, {{2, 2, 0, 0}}, {{1, 2}}, 0, 1);
    EXPECT_EQ(Body(bySection), "     0         2   SEL     Value" + std::string(kNone) + kNone + kNone + kNone + kNone +
                                   "\r\n" +
                                   "                            Comb      -1      -1      -1      -1      -1\r\n\r\n" +
                                   Closing(kNoResults));
}

// Ties: the later of two equal extremes gives its position, but the fc minimum of one combination
// by element in values keeps the first.
TEST_F(NMSummaryListingTest, NmTiesNameTheLaterOccurrence) {
    AddElement(1, {0.0});
    AddElement(2, {0.0});
    StoreResult(1, 0.0, 2, 10, -8000, {{100000, 0, 0.25}});
    StoreResult(2, 0.0, 2, 10, -8000, {{100000, 0, 0.1}});
    StoreResult(1, 0.0, 2, 11, -7000, {{90000, 0, 0.25}});
    CDesignResOrder both = Order(0, 1, 0, 2, {{1, 2, 0, 0}}, {{10, 11}}, 1, 1);
    EXPECT_EQ(Body(both), "   SEL             SEL     Value    -8.0   100.0" + std::string(kNone) + "    0.25" + kNone +
                              "\r\n" + "                            Elem       1       2      -1       1      -1\r\n" +
                              "                            Comb      10      10      -1      11      -1\r\n" +
                              Closing("Extreme values                      -8.0   100.0" + std::string(kNone) +
                                      "    0.25" + kNone + "\r\n"));
}

// A concrete beam designed by hand: 3 bars of 20 mm at the bottom (942.48 mm2) and 2 of 16 mm at the
// top. At mid-span (element 2, x/L 1) Mx 120 kNm in ULS gives fc -11.62 MPa and 316.81 MPa in the
// bottom bars; Mx 80 kNm in SLS fc -9.830 MPa, 207.20 MPa and wk 0.2015 mm; at element 1, x/L 0.5,
// SLS gives fc -4.5, 90.5 MPa and wk 0.07 mm. The listing in values, the section summary and the
// combination summary in ratios (fc 33 %, fs 39 %, wk 67 % in SLS) show them as follows.
TEST_F(NMSummaryListingTest, LayoutsOfADesignedBeam) {
    for (int e = 1; e <= 3; ++e) AddElement(e, {0.0, 0.5, 1.0});
    // Top bars in compression, bottom bars in tension (both bars of a layer at one stress).
    StoreResult(2, 1.0, 2, 10, -11620, {{316810, 316810, -1.0, 73}, {-95000, -95000, -1.0, 22}}, {}, true, 66);
    StoreResult(2, 1.0, 2, 11, -9830, {{207200, 207200, 0.2015, 39, 67}, {-80000, -80000, -1.0, 18}}, {}, true, 33);
    StoreResult(1, 0.5, 2, 11, -4500, {{90500, 90500, 0.07, 17, 23}, {-30000, -30000, -1.0, 7}}, {}, true, 15);
    const std::string none = kNone;

    CDesignResOrder values = Order(0, 1, 0, 2, {{1, 3, 0, 0}}, {{10, 11}});
    EXPECT_EQ(Body(values),
              "     1     0.500    11     Value    -4.5    90.5       -    0.07       -\r\n"
              "     2     1.000    10     Value   -11.6   316.8       -       -       -\r\n"
              "     2     1.000    11     Value    -9.8   207.2       -    0.20       -\r\n" +
                  Closing("Extreme values                     -11.6   316.8       -    0.20       -\r\n"));

    CDesignResOrder sections = Order(0, 1, 0, 2, {{1, 3, 0, 0}}, {{10, 11}}, 0, 1);
    const std::string rows = Body(sections);
    EXPECT_NE(rows.find("     2      1.00   SEL     Value   -11.6   316.8       -    0.20       -\r\n"
                        "                            Comb      10      10      -1      11      -1\r\n"),
              std::string::npos)
        << rows;

    CDesignResOrder ratios = Order(0, 0, 0, 2, {{1, 3, 0, 0}}, {{10, 11}}, 1, 0);
    EXPECT_EQ(Body(ratios), "   SEL              10        UR      66      73       -       -       -\r\n"
                            "                            Elem       2       2      -1      -1      -1\r\n"
                            "   SEL              11        UR      33      39       -      67       -\r\n"
                            "                            Elem       2       2      -1       2      -1\r\n" +
                                Closing("Maximum utilization ratios            66      73       -      67       -\r\n"));
}

}  // namespace
