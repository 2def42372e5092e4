// The slenderness listing (item 2) on section design results stored by hand: both column sets
// (NS-EN 1992-1-1 and the other codes), the rule that a result without slenderness lists dashes,
// the signed maximum against the largest magnitude, and the widths of the position rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Format.h"
#include "reports/design_listings/tests/DesignListingTestStore.h"

namespace {

using namespace design_listing_test;
using SlendernessListingTest = DesignListingStoreTest;

struct Slender {
    double leX, leY, lamX, lamY, limX, limY;
    double ea[2], ae[2], al[2];
};

void StoreSlender(CMemResBase* store, int structNo, int element, double x, int code, int number, const Slender& s) {
    CSectionRes r;
    r.SetElementNo(element);
    r.SetXoverL(x);
    r.SetCode(code);
    r.SetLcNo(number);
    r.SetPhi(0.0);
    r.SetLeX(s.leX);
    r.SetLeY(s.leY);
    r.SetLambdaNx(s.lamX);
    r.SetLambdaNy(s.lamY);
    r.SetLambdaNlimx(s.limX);
    r.SetLambdaNlimy(s.limY);
    r.SetM2ea(s.ea);
    r.SetM2ae(s.ae);
    r.SetM2al(s.al);
    ASSERT_EQ(store->SectResInBase(0, BASE_WRITE, structNo, element, x, code, number, &r), 1);
}

// Section 6 under NS-EN 1992-1-1: Lo 5 m about both axes; lambda_n 24.2 (N -1000 kN) and 18.8
// (N -600 kN) above the limit 13 x (2 - 1) x 1.25 / 1.5 = 10.8; the second-order moments are
// those of the additional moments listing.
TEST_F(SlendernessListingTest, NsEnColumnsBySection) {
    m_model->SetConcrCode(105);
    AddElement(-6, {0.0});
    StoreSlender(Store(), m_model->GetNo(), -6, 0.0, 16, 1,
                 {5, 5, 24.237, 24.237, 10.833, 10.833, {12.5, 12.5}, {59.059, 59.059}, {0, 0}});
    StoreSlender(Store(), m_model->GetNo(), -6, 0.0, 16, 2,
                 {5, 5, 18.8, 18.8, 10.833, 10.833, {-7.5, 7.5}, {-35.935, 35.935}, {0, 0}});
    CDesignResOrder o = Order(2, 1, 1, 2, {{6, 6, 0, 0}}, {{1, 2}});
    EXPECT_EQ(Body(o),
              "     0         6     1     Value   5.000   5.000    24.2    24.2    10.8    10.8    59.1    59.1\r\n"
              "     0         6     2     Value   5.000   5.000    18.8    18.8    10.8    10.8   -35.9    35.9\r\n" +
                  Closing("Extreme values                     5.000   5.000    24.2    24.2    10.8    10.8    59.1    "
                          "59.1\r\n"));
}

// The dash rule: only the governing slenderness (lamNx, or lamN) decides; a row without one lists
// dashes also in its moment columns.
TEST_F(SlendernessListingTest, DashesFollowTheGoverningSlenderness) {
    const std::string none = kNone;
    const struct {
        const char* what;
        int code;
        Slender s;
        std::string cells;
    } cases[] = {
        {"other codes, lamN -1: all dashes",
         102,
         {3, 4, -1.0, 20, 0, 0, {5, 6}, {7, 8}, {9, 10}},
         none + none + none + none + none + none + none + none + none},
        {"other codes, computed",
         102,
         {3, 4, 31.5, 20, 0, 0, {5, 6}, {7, 8}, {9, 10}},
         "  31.5     5.0     6.0     7.0     8.0     9.0    10.0   3.0   4.0"},
        {"NS-EN: lamNy -1 is listed as it is",
         105,
         {3, 4, 40.0, -1.0, 12, 13, {5, 6}, {7, 8}, {9, 10}},
         "   3.000   4.000    40.0    -1.0    12.0    13.0    16.0    18.0"},
        {"NS-EN: lamNx -1",
         105,
         {3, 4, -1.0, 40.0, 12, 13, {5, 6}, {7, 8}, {9, 10}},
         none + none + none + none + none + none + none + none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_model = std::make_unique<CStructure>(2);
        m_model->SetConcrCode(c.code);
        AddElement(1, {0.5});
        StoreSlender(Store(), m_model->GetNo(), 1, 0.5, 2, 4, c.s);
        CDesignResOrder o = Order(2, 1, 0, 2, {{1, 1, 0, 0}}, {{4, 4}});
        const std::string row = "     1     0.500     4     Value" + c.cells + "\r\n";
        EXPECT_EQ(Body(o).substr(0, row.size()), row);
    }
}

// Extremes: lamN keeps the signed maximum (30 before 25), the moments the later of equal
// magnitudes (-12 then +12). The position rows are as wide as their columns: 6 for lamN, Lex and
// Ley by element, 8 for lamN by section number.
TEST_F(SlendernessListingTest, ExtremesAndPositionWidths) {
    m_model->SetConcrCode(102);
    AddElement(1, {0.0});
    AddElement(-1, {0.0});
    for (int e : {1, -1}) {
        const int code = e > 0 ? 2 : 16;
        StoreSlender(Store(), m_model->GetNo(), e, 0.0, code, 1, {2.5, 3, 30, 0, 0, 0, {-12, 0}, {0, 0}, {0, 0}});
        StoreSlender(Store(), m_model->GetNo(), e, 0.0, code, 2, {2.5, -3, 25, 0, 0, 0, {12, 0}, {0, 0}, {0, 0}});
    }
    CDesignResOrder byElement = Order(2, 1, 0, 2, {{1, 1, 0, 0}}, {{1, 2}}, 0, 1);
    EXPECT_EQ(
        Body(byElement),
        "     1      0.00   SEL     Value  30.0    12.0     0.0     0.0     0.0     0.0     0.0   2.5  -3.0\r\n"
        "                            Comb     1       2       2       2       2       2       2     2     2\r\n\r\n" +
            Closing("Extreme values                    30.0    12.0     0.0     0.0     0.0     0.0     0.0   2.5  "
                    "-3.0\r\n"));
    CDesignResOrder bySection = Order(2, 1, 1, 2, {{1, 1, 0, 0}}, {{1, 2}}, 0, 1);
    EXPECT_EQ(
        Body(bySection),
        "     0         1   SEL     Value    30.0    12.0     0.0     0.0     0.0     0.0     0.0   2.5  -3.0\r\n"
        "                            Comb       1       2       2       2       2       2       2     2     2\r\n\r\n" +
            Closing("Extreme values                      30.0    12.0     0.0     0.0     0.0     0.0     0.0   2.5  "
                    "-3.0\r\n"));
}

// Rows per combination: a combination without results lists dashes, its positions too; the
// closing row of a listing without any result is all dashes.
TEST_F(SlendernessListingTest, CombinationWithoutResults) {
    m_model->SetConcrCode(105);
    AddElement(1, {0.0});
    StoreSlender(Store(), m_model->GetNo(), 1, 0.0, 2, 1, {5, 6, 20, 21, 10, 11, {0, 0}, {1, 2}, {0, 0}});
    const std::string dashes8 = std::string(kNone) + kNone + kNone + kNone + kNone + kNone + kNone + kNone;
    CDesignResOrder combs = Order(2, 1, 0, 2, {{1, 1, 0, 0}}, {{1, 2}}, 1, 0);
    EXPECT_EQ(Body(combs),
              "   SEL               1     Value   5.000   6.000    20.0    21.0    10.0    11.0     1.0     2.0\r\n"
              "                            Elem       1       1       1       1       1       1       1       1\r\n\r\n"
              "   SEL               2     Value" +
                  dashes8 + "\r\n" + "                            Elem" + dashes8 + "\r\n\r\n" +
                  Closing("Extreme values                     5.000   6.000    20.0    21.0    10.0    11.0     1.0    "
                          " 2.0\r\n"));
    CDesignResOrder none = Order(2, 1, 0, 2, {{1, 1, 0, 0}}, {{5, 5}});
    EXPECT_EQ(Body(none), Closing("Extreme values                  " + dashes8 + "\r\n"));
}

}  // namespace
