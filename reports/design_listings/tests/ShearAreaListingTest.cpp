// The shear-area listing (item 8) on shear-area records stored by hand: the direction text, the
// columns under NS-EN 1992-1-1 (VRdcc) and under the other codes, the narrower grid by element under
// code 105, the depth that is missing, non-convergence in each grid, and the rows of a designed
// rectangle's shear area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/design_listings/tests/PartListingTestStore.h"

namespace {

using namespace design_listing_test;
using ShearAreaListingTest = PartListingStoreTest;

constexpr int kItem = 8;
const std::string kNoneText = kNone;

// The shear area of free section 4 of the rectangle 350 x 600 designed under code 105 (d 0.55 m,
// As 4 bars of 20 mm): VRdc 87.56 kN, VRdmax 873.05 kN, VRdcc 985.02 kN; force set 1 (Vf 250 kN)
// needs Asw 974.71 mm2/m and adds Ftd 148.97 kN, force set 2 (Vf 60 kN) none and Ftd = Vf.
const ShearArea kSet1{1, 2, 87.56, 873.05, 974.71, 148.97, 1256.64, 0.55, 985.02, 100, 28, 124, 25};
const ShearArea kSet2{1, 2, 87.56, 873.05, 0, 60, 1256.64, 0.55, 985.02, 68, 6, 0, 6};

// The direction: 1 is x, 2 and any other value not below 0 is y, -1 none.
TEST_F(ShearAreaListingTest, DirectionText) {
    const struct {
        int dir;
        const char* text;
    } cases[] = {{1, "   x-dir"}, {2, "   y-dir"}, {0, "   y-dir"}, {-1, "       -"}};
    m_model->SetConcrCode(105);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dir);
        m_model = std::make_unique<CStructure>(2);
        m_model->SetConcrCode(105);
        AddElement(1, {0.5});
        ShearArea a = kSet1;
        a.dir = c.dir;
        StoreParts(1, 0.5, 2, 10, {}, {}, {a});
        CDesignResOrder o = Order(kItem, 1, 0, 2, {{1, 1, 0, 0}}, {{10, 10}});
        const std::string row = "     1  0.50     1    10     Value" + std::string(c.text) +
                                "      88     873     975     149    1257     550     985\r\n";
        const std::string body = Body(o);
        EXPECT_EQ(body.substr(0, row.size()), row) << body;
    }
}

// Code 105 lists VRdcc (its ratio in a 32-wide field) on the narrower grid by element; any other
// code lists no VRdcc field, on the grid of x/L 10 wide. By section number one grid for all.
TEST_F(ShearAreaListingTest, ColumnsUnderEachCode) {
    const struct {
        int code, pres, selectBy;
        std::string row;
        std::string closing;
    } cases[] = {
        {105, 1, 0,
         "     1  0.50     1     1     Value   y-dir      88     873     975     149    1257     550     985\r\n",
         "Extreme values                                  88     873     975     149    1257     550     985\r\n"},
        {105, 0, 0,
         "     1  0.50     1     1        UR   y-dir     100      28     124                              25\r\n",
         "Maximum utilization ratios                     100      28     124                              25\r\n"},
        {101, 1, 0,
         "     1      0.50     1     1     Value   y-dir      88     873     975     149    1257     550\r\n",
         "Extreme values                                      88     873     975     149    1257     550\r\n"},
        {101, 0, 0, "     1      0.50     1     1        UR   y-dir     100      28     124\r\n",
         "Maximum utilization ratios                         100      28     124\r\n"},
        {101, 1, 1,
         "     0         1     1     1     Value   y-dir      88     873     975     149    1257     550\r\n",
         "Extreme values                                      88     873     975     149    1257     550\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.code << " pres " << c.pres << " select " << c.selectBy);
        m_model = std::make_unique<CStructure>(2);
        m_model->SetConcrCode(c.code);
        AddElement(1, {0.5});
        AddElement(-1, {0.0});
        StoreParts(1, 0.5, 2, 1, {}, {}, {kSet1});
        StoreParts(-1, 0.0, 16, 1, {}, {}, {kSet1});
        CDesignResOrder o = Order(kItem, c.pres, c.selectBy, 2, {{1, 1, 0, 0}}, {{1, 1}});
        EXPECT_EQ(Body(o), c.row + Closing(c.closing));
    }
}

// A section summary under code 105 by element: the first value covers the Dir column (16 wide),
// positions under their columns from character 34; a depth that is missing (-1 m) is empty and does
// not take the smallest, so the summary and the closing row show the depth the others hold.
TEST_F(ShearAreaListingTest, SectionSummaryIgnoresAMissingDepth) {
    m_model->SetConcrCode(105);
    AddElement(1, {0.0});
    StoreParts(1, 0.0, 2, 10, {}, {},
               {{1, 1, 50, 500, -1, -1, 1000, -1, 600},
                {2, 2, 60, 400, 100, 30, 900, 0.5, 700},
                {3, 2, 60, 450, -1, 20, 1000, 0.6, -1}});
    CDesignResOrder rows = Order(kItem, 1, 0, 2, {{1, 1, 0, 0}}, {{10, 10}});
    const std::string body = Body(rows);
    const std::string first =
        "     1  0.00     1    10     Value   x-dir      50     500       -       -    1000       -     600\r\n";
    EXPECT_EQ(body.substr(0, first.size()), first) << body;

    CDesignResOrder o = Order(kItem, 1, 0, 2, {{1, 1, 0, 0}}, {{10, 10}}, 0, 1);
    EXPECT_EQ(
        Body(o),
        "     1  0.00   ALL   SEL     Value              60     500     100      30    1000     500     700\r\n"
        "                              Area               3       1       2       2       3       2       2\r\n"
        "                              Comb              10      10      10      10      10      10      10\r\n\r\n" +
            Closing("Extreme values                                  60     500     100      30    1000     500"
                    "     700\r\n"));
}

// Over all sections by element: under code 105 the combination summary in ratios, the VRdcc ratio
// and its positions 32 wide from character 34; under code 101 the overall summary in values on the
// wider grid, naming element, area and combination of each extreme.
TEST_F(ShearAreaListingTest, SummariesOverSectionsByElement) {
    AddElement(1, {0.5});
    AddElement(2, {0.5});
    ShearArea second = kSet2;
    second.no = 2;
    second.urVrdcc = 30;
    StoreParts(1, 0.5, 2, 1, {}, {}, {kSet1});
    StoreParts(2, 0.5, 2, 1, {}, {}, {second});
    m_model->SetConcrCode(105);
    CDesignResOrder ratios = Order(kItem, 0, 0, 2, {{1, 2, 0, 0}}, {{1, 1}}, 1, 0);
    EXPECT_EQ(
        Body(ratios),
        "   SEL   ALL   ALL     1        UR             100      28     124                              30\r\n"
        "                              Elem               1       1       1                               2\r\n"
        "                              Area               1       1       1                               2\r\n\r\n" +
            Closing("Maximum utilization ratios                     100      28     124                              "
                    "30\r\n"));

    StoreParts(2, 0.5, 2, 2, {}, {}, {second});
    m_model->SetConcrCode(101);
    CDesignResOrder values = Order(kItem, 1, 0, 2, {{1, 2, 0, 0}}, {{1, 2}}, 1, 1);
    EXPECT_EQ(
        Body(values),
        "   SEL       ALL   ALL   SEL     Value              88     873     975     149    1257     550\r\n"
        "                                  Elem               2       2       1       1       2       2\r\n"
        "                                  Area               2       2       1       1       2       2\r\n"
        "                                  Comb               2       2       1       1       2       2\r\n" +
            Closing(
                "Extreme values                                      88     873     975     149    1257     550\r\n"));
}

// Non-convergence in each grid: the result row (x/L with three decimals; by section number the
// section in 6 characters), the combination row and the closing row, whose widths end the text
// where the grid's first value column ends.
TEST_F(ShearAreaListingTest, NoConvergenceRowsOfEachGrid) {
    const struct {
        int code, selectBy;
        std::string resultRow, combRow, closing;
    } cases[] = {
        {105, 0, "     2 0.500     3                 No Convergence!\r\n",
         "   SEL           3                 No Convergence!\r\n",
         "Extreme values                     No Convergence!\r\n"},
        {101, 0, "     2     0.500     3                 No Convergence!\r\n",
         "   SEL           3                     No Convergence!\r\n",
         "Extreme values                         No Convergence!\r\n"},
        {101, 1, "     0     2     3                 No Convergence!\r\n",
         "   SEL           3                 No Convergence!\r\n",
         "Extreme values                     No Convergence!\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.code << " select " << c.selectBy);
        m_model = std::make_unique<CStructure>(2);
        m_model->SetConcrCode(c.code);
        const bool byElement = c.selectBy == 0;
        const int first = byElement ? 1 : -1, second = byElement ? 2 : -2, code = byElement ? 2 : 16;
        const double x = byElement ? 0.5 : 0.0;
        AddElement(first, {x});
        AddElement(second, {x});
        StoreParts(first, x, code, 3, {}, {}, {kSet1});
        StoreParts(second, x, code, 3, {}, {}, {kSet1}, false);
        CDesignResOrder rows = Order(kItem, 1, c.selectBy, 2, {{2, 2, 0, 0}}, {{3, 3}});
        EXPECT_EQ(Body(rows), c.resultRow + Closing(c.closing));
        CDesignResOrder combs = Order(kItem, 1, c.selectBy, 2, {{1, 2, 0, 0}}, {{3, 3}}, 1, 0);
        EXPECT_EQ(Body(combs), c.combRow + Closing(c.closing));
    }
}

// A non-converged result without shear areas writes nothing and leaves its section converged; over
// all sections it still ends its combination's walk (the combination before any area writes nothing).
TEST_F(ShearAreaListingTest, NonConvergedResultWithoutAreas) {
    m_model->SetConcrCode(105);
    AddElement(1, {0.5});
    AddElement(2, {0.5});
    StoreParts(1, 0.5, 2, 5, {}, {}, {}, false);
    StoreParts(2, 0.5, 2, 5, {}, {}, {kSet2});
    const std::string row =
        "     2  0.50     1     5     Value   y-dir      88     873       0      60    1257     550     985\r\n";
    CDesignResOrder rows = Order(kItem, 1, 0, 2, {{1, 2, 0, 0}}, {{5, 5}});
    EXPECT_EQ(Body(rows),
              row + Closing("Extreme values                                  88     873       0      60    1257"
                            "     550     985\r\n"));
    CDesignResOrder combs = Order(kItem, 1, 0, 2, {{1, 2, 0, 0}}, {{5, 5}}, 1, 0);
    EXPECT_EQ(Body(combs), Closing(kNoResults));
}

// The rows of the designed rectangle's shear area by section number, in values and in ratios.
TEST_F(ShearAreaListingTest, ShearAreaOfADesignedRectangle) {
    m_model->SetConcrCode(105);
    AddElement(-4, {0.0});
    StoreParts(-4, 0.0, 16, 1, {}, {}, {kSet1});
    StoreParts(-4, 0.0, 16, 2, {}, {}, {kSet2});
    CDesignResOrder values = Order(kItem, 1, 1, 2, {{4, 4, 0, 0}}, {{1, 2}});
    EXPECT_EQ(
        Body(values),
        "     0         4     1     1     Value   y-dir      88     873     975     149    1257     550     985\r\n"
        "     0         4     1     2     Value   y-dir      88     873       0      60    1257     550     985\r\n" +
            Closing("Extreme values                                      88     873     975     149    1257     550"
                    "     985\r\n"));
    CDesignResOrder ratios = Order(kItem, 0, 1, 2, {{4, 4, 0, 0}}, {{1, 2}});
    EXPECT_EQ(
        Body(ratios),
        "     0         4     1     1        UR   y-dir     100      28     124                              25\r\n"
        "     0         4     1     2        UR   y-dir      68       6       0                               6\r\n" +
            Closing("Maximum utilization ratios                         100      28     124                            "
                    "  25\r\n"));
    // Over both force sets: the section's extremes with the area and the set of each.
    CDesignResOrder summary = Order(kItem, 1, 1, 2, {{4, 4, 0, 0}}, {{1, 2}}, 0, 1);
    const std::string body = Body(summary);
    const std::string block =
        "     0         4   ALL   SEL     Value              88     873     975     149    1257     550     985\r\n"
        "                                  Area               1       1       1       1       1       1       1\r\n"
        "                                  Comb               2       2       1       1       2       2       "
        "2\r\n\r\n";
    EXPECT_EQ(body.substr(0, block.size()), block) << body;
}

}  // namespace
