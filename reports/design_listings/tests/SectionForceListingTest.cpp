// The section-force listing (item 10) and the walk it drives, on a result store filled by hand:
// which design sections and forces are walked and in which order, the rows of the four layouts,
// the largest and smallest values with where they occur, the closing block and the chunks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/SortCombLine.h"
#include "platform/Format.h"
#include "reports/design_listings/tests/DesignListingTestStore.h"

namespace {

using namespace design_listing_test;
using SectionForceListingTest = DesignListingStoreTest;

// A force row by element: element, x/L, number, label and the six components N, Vx, Vy, Mx, My, Mt.
std::string ForceRow(int element, double x, int number, const char* label, std::vector<double> v) {
    return vx::Format("%6d%10.2lf%6d%10s%10.1lf%10.1lf%10.1lf%10.1lf%10.1lf%10.1lf\r\n", element, x, number, label,
                      v[0], v[1], v[2], v[3], v[4], v[5]);
}

// Which sections and forces the walk visits, in which order: element ranges in array order (a
// range whose first bound exceeds its last ends the walk), the design sections of each element,
// and per section the forces of code 2 before those of code 12.
TEST_F(SectionForceListingTest, WalksTheSelectedSectionsAndForcesInOrder) {
    AddElement(1, {0.0, 1.0});
    AddElement(2, {0.5});
    StoreForce(1, 0.0, 2, 10, {0, -1, 0, 0, 0, 0});
    StoreForce(1, 1.0, 2, 11, {0, -2, 0, 0, 0, 0});
    StoreForce(2, 0.5, 2, 11, {0, -3, 0, 0, 0, 0});
    // Code 12, an external combination: after the code-2 forces of its section.
    StoreForce(2, 0.5, 12, 10, {0, -4, 0, 0, 0, 0});
    const std::string e10 = ForceRow(1, 0.0, 10, "Value", {-1, 0, 0, 0, 0, 0});
    const std::string e11 = ForceRow(1, 1.0, 11, "Value", {-2, 0, 0, 0, 0, 0});
    const std::string f11 = ForceRow(2, 0.5, 11, "Value", {-3, 0, 0, 0, 0, 0});
    const std::string f10 = ForceRow(2, 0.5, 10, "Value", {-4, 0, 0, 0, 0, 0});
    const struct {
        const char* what;
        int combCode;
        std::vector<CDesignResOrder::SectEntry> sects;
        std::vector<CDesignResOrder::CombEntry> combs;
        std::string rows;
    } cases[] = {
        {"both elements, code 2 before code 12", 2, {{1, 2, 0, 0}}, {{10, 11}}, e10 + e11 + f11 + f10},
        {"a range without elements", 2, {{100, 200, 0, 0}}, {{10, 11}}, ""},
        {"(5, 3) ends the walk before (1, 2)", 2, {{5, 3, 0, 0}, {1, 2, 0, 0}}, {{10, 11}}, ""},
        {"(2, 2) then (5, 3) then (1, 1)", 2, {{2, 2, 0, 0}, {5, 3, 0, 0}, {1, 1, 0, 0}}, {{10, 11}}, f11 + f10},
        {"bounds truncated toward zero", 2, {{1.9, 1.2, 0, 0}}, {{10, 11}}, e10 + e11},
        {"combination 11 only", 2, {{1, 2, 0, 0}}, {{11, 11}}, e11 + f11},
        {"combination code 0 gathers nothing", 0, {{1, 2, 0, 0}}, {{10, 11}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDesignResOrder o = Order(10, 1, 0, c.combCode, c.sects, c.combs);
        const std::string body = Body(o);
        if (c.rows.empty()) {
            EXPECT_EQ(body, Closing(kNoResults));
        } else {
            EXPECT_EQ(body.substr(0, c.rows.size() + kDashes.size() + 14), c.rows + kDashes + "Maximum values");
        }
    }
}

// Sorted combination lines: per line in ascending number, within a line in the order's sort codes
// (N+ is code 42 and comes before Vx+, code 41), each row labelled by its code.
TEST_F(SectionForceListingTest, SortLinesAreListedInTheOrdersSortCodes) {
    AddElement(1, {0.0});
    m_model->AddSortCombLine(std::make_unique<CSortCombLine>(1, "a"));
    m_model->AddSortCombLine(std::make_unique<CSortCombLine>(2, "b"));
    for (int line : {2, 1})
        for (int code : {41, 42}) StoreForce(1, 0.0, code, line, {double(code), double(line), 0, 0, 0, 0});
    CDesignResOrder o = Order(10, 1, 0, 4, {{1, 1, 0, 0}}, {{1, 2}});
    std::string rows;
    for (int line : {1, 2})
        for (int code : {42, 41})
            rows += ForceRow(1, 0.0, line, code == 42 ? "(N+)  " : "(Vx+) ", {double(line), double(code), 0, 0, 0, 0});
    EXPECT_EQ(Body(o).substr(0, rows.size() + kDashes.size()), rows + kDashes);
}

// By section number the walk reads the force sets (code 16) of element -n's first design section,
// nothing stored under other codes, and skips a number whose element has no force.
TEST_F(SectionForceListingTest, BySectionReadsTheForceSetsOfElementMinusN) {
    AddElement(-1, {0.0});
    AddElement(-3, {0.0});
    StoreForce(-1, 0.0, 16, 2, {0, 0, 0, 80, 0, 0});
    StoreForce(-1, 0.0, 2, 1, {0, 0, 0, 99, 0, 0});
    CDesignResOrder o = Order(10, 1, 1, 2, {{1, 3, 0, 0}}, {{1, 2}});
    EXPECT_EQ(
        Body(o),
        "     0         1     2     Value       0.0       0.0       0.0      80.0       0.0       0.0\r\n" +
            Closing(
                "Maximum values                         0.0       0.0       0.0      80.0       0.0       0.0\r\n"
                "Minimum values                         0.0       0.0       0.0      80.0       0.0       0.0\r\n"));
}

// The chunk rule, of this body and of the N-M summary: with a limit of 64000 no chunk passes 63000
// characters by more than one block and every chunk ends a row; with 2,100,000,000 the listing
// arrives whole.
TEST_F(SectionForceListingTest, ChunksStayUnderTheLimitAndNeverSplitARow) {
    for (int e = 1; e <= 400; ++e) {
        AddElement(e, {0.0, 0.5, 1.0});
        for (double x : {0.0, 0.5, 1.0})
            for (int c : {10, 11}) {
                StoreResult(e, x, 2, c, -1000.0 * c, {{100000, -50000, 0.1}});
                StoreForce(e, x, 2, c, {1, 2, 3, 4, 5, 6});
            }
    }
    for (int item : {0, 10}) {
        SCOPED_TRACE(item);
        CDesignResOrder o = Order(item, 1, 0, 2, {{1, 400, 0, 0}}, {{10, 11}});
        const Chunks chunks = Listing(o, 64000);
        EXPECT_GT(chunks.size(), 2u);
        std::string whole;
        for (const std::string& c : chunks) {
            EXPECT_LE(c.size(), 63000u + 120u);
            if (!c.empty()) {
                EXPECT_EQ(c.substr(c.size() - 2), "\r\n");
            }
            whole += c;
        }
        const Chunks one = Listing(o, 2100000000);
        ASSERT_EQ(one.size(), 1u);
        EXPECT_EQ(one[0], whole);
    }
}

// The components are listed as N, Vx, Vy, Mx, My, Mt from the stored PL, PM, PN, ML, MM, MN,
// unchanged; the closing rows give the largest and smallest; presentation 2 writes no values.
TEST_F(SectionForceListingTest, SectionForceRowsAndClosing) {
    AddElement(1, {0.0});
    StoreForce(1, 0.0, 2, 10, {10, -250, 3, 40, 7, -12});
    StoreForce(1, 0.0, 2, 11, {-4, 100, 0, 50, -1, 2});
    CDesignResOrder o = Order(10, 1, 0, 2, {{1, 1, 0, 0}}, {{10, 11}});
    EXPECT_EQ(Body(o),
              "     1      0.00    10     Value    -250.0      10.0       3.0      40.0     -12.0       7.0\r\n"
              "     1      0.00    11     Value     100.0      -4.0       0.0      50.0       2.0      -1.0\r\n" +
                  Closing("Maximum values                       100.0      10.0       3.0      50.0       2.0"
                          "       7.0\r\n"
                          "Minimum values                      -250.0      -4.0       0.0      40.0     -12.0"
                          "      -1.0\r\n"));
    CDesignResOrder two = Order(10, 2, 0, 2, {{1, 1, 0, 0}}, {{10, 11}});
    EXPECT_EQ(Body(two), Closing(""));
    CDesignResOrder none = Order(10, 1, 0, 2, {{1, 1, 0, 0}}, {{20, 30}});
    EXPECT_EQ(Body(none), Closing(kNoResults));
}

// A combination that met no force writes its block with the empty-value text in every value column
// and -1 positions, never its start values; combinations that met forces name where.
TEST_F(SectionForceListingTest, SectionForceBlockWithoutForceWritesEmptyValues) {
    AddElement(1, {0.0});
    AddElement(2, {0.0});
    StoreForce(1, 0.0, 2, 10, {1, 2, 3, 4, 5, 6});
    StoreForce(2, 0.0, 2, 10, {1, 2, 3, 4, 5, 6});
    CDesignResOrder o = Order(10, 1, 0, 2, {{1, 2, 0, 0}}, {{10, 11}}, 1, 0);
    const std::string empty = std::string(6, ' ') + "         -         -         -         -         -         -";
    const std::string minus1 =
        "                            Elem        -1        -1        -1        -1        -1        -1\r\n";
    EXPECT_EQ(Body(o),
              "   SEL       ALL    10                 2.0       1.0       3.0       4.0       6.0       5.0\r\n"
              "                            Elem         2         2         2         2         2         2\r\n"
              "                                       2.0       1.0       3.0       4.0       6.0       5.0\r\n"
              "                            Elem         2         2         2         2         2         2\r\n"
              "   SEL       ALL    11          " +
                  empty.substr(6) + "\r\n" + minus1 + std::string(32, ' ') + empty.substr(6) + "\r\n" + minus1 +
                  Closing("Maximum values                         2.0       1.0       3.0       4.0       6.0"
                          "       5.0\r\n"
                          "Minimum values                         2.0       1.0       3.0       4.0       6.0"
                          "       5.0\r\n"));
}

// Section summaries: a design section without forces is not skipped; its block writes empty values
// and -1 combinations.
TEST_F(SectionForceListingTest, SectionSummaryOfASectionWithoutForces) {
    AddElement(1, {0.0, 1.0});
    StoreForce(1, 1.0, 2, 10, {1, 2, 3, 4, 5, 6});
    StoreForce(1, 1.0, 2, 11, {1, 2, 3, 4, 5, 7});
    CDesignResOrder o = Order(10, 1, 0, 2, {{1, 1, 0, 0}}, {{10, 11}}, 0, 1);
    const std::string empty = "         -         -         -         -         -         -";
    const std::string none =
        "                            Comb        -1        -1        -1        -1        -1        -1\r\n\r\n";
    EXPECT_EQ(
        Body(o),
        "     1      0.00   SEL          " + empty + "\r\n" + none + std::string(32, ' ') + empty + "\r\n" + none +
            "     1      1.00   SEL                 2.0       1.0       3.0       4.0       7.0       5.0\r\n"
            "                            Comb        11        11        11        11        11        11\r\n\r\n"
            "                                       2.0       1.0       3.0       4.0       6.0       5.0\r\n"
            "                            Comb        11        11        11        11        10        11\r\n\r\n" +
            Closing(
                "Maximum values                         2.0       1.0       3.0       4.0       7.0       5.0\r\n"
                "Minimum values                         2.0       1.0       3.0       4.0       6.0       5.0\r\n"));
}

}  // namespace
