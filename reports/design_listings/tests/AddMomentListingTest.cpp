// The additional moments listing (item 1) on section design results and section forces stored by
// hand: the eight moments of a result against a column designed by hand, the signed extremes of
// largest magnitude with their one exception by section number, results without a stored force,
// the layouts, and the closing block without results.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Format.h"
#include "reports/design_listings/tests/DesignListingTestStore.h"

namespace {

using namespace design_listing_test;
using AddMomentListingTest = DesignListingStoreTest;

// A result with its additional moments about X and Y [kNm]: first order (M2ea), deflections (M2ae)
// and creep (M2al).
void StoreMoments(CMemResBase* store, int structNo, int element, double x, int code, int number, const double ea[2],
                  const double ae[2], const double al[2], bool converged = true) {
    CSectionRes r;
    r.SetElementNo(element);
    r.SetXoverL(x);
    r.SetCode(code);
    r.SetLcNo(number);
    r.SetPhi(converged ? 0.0 : CSectionRes::kNotConvergedPhi);
    r.SetM2ea(ea);
    r.SetM2ae(ae);
    r.SetM2al(al);
    ASSERT_EQ(store->SectResInBase(0, BASE_WRITE, structNo, element, x, code, number, &r), 1);
}

const double kZero[2] = {0.0, 0.0};

// Section 6, 350 x 350 with 2 x 2 bars of 20 mm, buckling length 5 m about both axes, creep 2.5,
// imperfection 1/400: for N -1000 kN the second-order eccentricity is 0.1 x 5^2 x 0.023624 =
// 0.059059 m, for N -600 kN (Kr capped at 1) 0.059892 m; at N -150 kN the column is not slender and
// the minimum eccentricity 0.02 m raises e_a about Y. The moments are N times these.
TEST_F(AddMomentListingTest, MomentsOfADesignedColumnBySection) {
    AddElement(-6, {0.0});
    const struct {
        int set;
        double n, mx, my, eaX, eaY, e2;
    } sets[] = {
        {1, -1000, 50, 0, 5.0 / 400, 5.0 / 400, 0.059059},
        {2, -600, -20, 15, 5.0 / 400, 5.0 / 400, 0.059892},
        {3, -150, 30, 0, 5.0 / 400, 0.02, 0.0},
    };
    for (const auto& s : sets) {
        // The signs follow the applied moments.
        const double sx = s.mx < 0 ? -1.0 : 1.0, sy = s.my < 0 ? -1.0 : 1.0;
        const double ea[2] = {sx * -s.n * s.eaX, sy * -s.n * s.eaY};
        const double ae[2] = {sx * -s.n * s.e2, sy * -s.n * s.e2};
        StoreForce(-6, 0.0, 16, s.set, {0, s.n, 0, s.mx, 0, s.my});
        StoreMoments(Store(), m_model->GetNo(), -6, 0.0, 16, s.set, ea, ae, kZero);
    }
    CDesignResOrder o = Order(1, 1, 1, 2, {{6, 6, 0, 0}}, {{1, 3}});
    EXPECT_EQ(Body(o),
              "     0       6     1     Value      50.0     0.0    12.5    12.5    59.1    59.1   121.6    71.6\r\n"
              "     0       6     2     Value     -20.0    15.0    -7.5     7.5   -35.9    35.9   -63.4    58.4\r\n"
              "     0       6     3     Value      30.0     0.0     1.9     3.0     0.0     0.0    31.9     3.0\r\n" +
                  Closing("Extreme values                      50.0    15.0    12.5    12.5    59.1    59.1   "
                          "121.6    71.6\r\n"));
}

// Signed extremes of largest magnitude: the later of equal magnitudes wins, except that by section
// number a section enters the overall extremes only with a strictly larger magnitude.
TEST_F(AddMomentListingTest, LaterEqualMagnitudeWinsExceptOverallBySection) {
    const double ea[2] = {0.0, 0.0};
    // One section, +100 then -100: the section's row holds -100 from combination 2.
    AddElement(1, {0.0, 1.0});
    StoreForce(1, 0.0, 2, 1, {0, 0, 0, 100, 0, 0});
    StoreForce(1, 0.0, 2, 2, {0, 0, 0, -100, 0, 0});
    StoreMoments(Store(), m_model->GetNo(), 1, 0.0, 2, 1, ea, kZero, kZero);
    StoreMoments(Store(), m_model->GetNo(), 1, 0.0, 2, 2, ea, kZero, kZero);
    CDesignResOrder one = Order(1, 1, 0, 2, {{1, 1, 0, 0}}, {{1, 2}}, 0, 1);
    EXPECT_EQ(
        Body(one),
        "     1      0.00   SEL     Value  -100.0     0.0     0.0     0.0     0.0     0.0  -100.0     0.0\r\n"
        "                            Comb       2       2       2       2       2       2       2       2\r\n\r\n" +
            Closing("Extreme values                    -100.0     0.0     0.0     0.0     0.0     0.0  "
                    "-100.0     0.0\r\n"));

    // Two sections, +100 then -100, rows per result: by element the overall is -100, by section
    // number it stays +100.
    m_model = std::make_unique<CStructure>(2);
    AddElement(1, {0.0, 1.0});
    AddElement(-1, {0.0});
    AddElement(-2, {0.0});
    StoreForce(1, 0.0, 2, 1, {0, 0, 0, 100, 0, 0});
    StoreForce(1, 1.0, 2, 1, {0, 0, 0, -100, 0, 0});
    StoreForce(-1, 0.0, 16, 1, {0, 0, 0, 100, 0, 0});
    StoreForce(-2, 0.0, 16, 1, {0, 0, 0, -100, 0, 0});
    const struct {
        int element;
        double x;
        int code;
    } results[] = {{1, 0.0, 2}, {1, 1.0, 2}, {-1, 0.0, 16}, {-2, 0.0, 16}};
    for (const auto& r : results) StoreMoments(Store(), m_model->GetNo(), r.element, r.x, r.code, 1, ea, kZero, kZero);
    const std::string tail = "     0.0     0.0     0.0     0.0";
    CDesignResOrder byElement = Order(1, 1, 0, 2, {{1, 1, 0, 0}}, {{1, 1}});
    CDesignResOrder bySection = Order(1, 1, 1, 2, {{1, 2, 0, 0}}, {{1, 1}});
    const std::string a = Body(byElement), b = Body(bySection);
    EXPECT_NE(a.find("Extreme values                    -100.0     0.0" + tail + "  -100.0     0.0\r\n"),
              std::string::npos)
        << a;
    EXPECT_NE(b.find("Extreme values                     100.0     0.0" + tail + "   100.0     0.0\r\n"),
              std::string::npos)
        << b;
}

// A result without a stored section force lists Mx and My 0.0 and totals of the additional
// moments alone; a listing without any result says so.
TEST_F(AddMomentListingTest, MissingForceAndNoResults) {
    AddElement(1, {0.5});
    const double ea[2] = {4.0, -3.0}, ae[2] = {2.0, -1.0}, al[2] = {1.0, 0.5};
    StoreMoments(Store(), m_model->GetNo(), 1, 0.5, 2, 7, ea, ae, al);
    CDesignResOrder o = Order(1, 0, 0, 2, {{1, 1, 0, 0}}, {{7, 7}});
    const std::string row =
        "     1      0.50     7     Value     0.0     0.0     4.0    -3.0     3.0    -0.5     7.0    -3.5\r\n";
    EXPECT_EQ(Body(o).substr(0, row.size()), row);
    CDesignResOrder none = Order(1, 1, 0, 2, {{1, 1, 0, 0}}, {{8, 9}});
    EXPECT_EQ(Body(none), Closing(kNoResults));
    // A presentation other than values and ratios lists no row.
    CDesignResOrder other = Order(1, 5, 0, 2, {{1, 1, 0, 0}}, {{7, 7}});
    EXPECT_EQ(Body(other), Closing(""));
}

// Rows per combination and overall. This listing has no convergence test: a result whose strain
// plane did not converge still counts with its moments.
TEST_F(AddMomentListingTest, CombinationsAndOverall) {
    AddElement(1, {0.0});
    AddElement(2, {0.0});
    const double ea[2] = {1.0, 2.0};
    StoreForce(1, 0.0, 2, 1, {0, 0, 0, 10, 0, 20});
    StoreForce(2, 0.0, 2, 1, {0, 0, 0, -30, 0, 5});
    StoreForce(2, 0.0, 2, 2, {0, 0, 0, 40, 0, -5});
    StoreMoments(Store(), m_model->GetNo(), 1, 0.0, 2, 1, ea, kZero, kZero);
    StoreMoments(Store(), m_model->GetNo(), 2, 0.0, 2, 1, ea, kZero, kZero);
    StoreMoments(Store(), m_model->GetNo(), 2, 0.0, 2, 2, ea, kZero, kZero, false);
    CDesignResOrder combs = Order(1, 1, 0, 2, {{1, 2, 0, 0}}, {{1, 3}}, 1, 0);
    EXPECT_EQ(
        Body(combs),
        "   SEL               1     Value   -30.0    20.0     1.0     2.0     0.0     0.0   -29.0    22.0\r\n"
        "                            Elem       2       1       2       2       2       2       2       1\r\n\r\n"
        "   SEL               2     Value    40.0    -5.0     1.0     2.0     0.0     0.0    41.0    -3.0\r\n"
        "                            Elem       2       2       2       2       2       2       2       2\r\n\r\n"
        "   SEL               3     Value     0.0     0.0     0.0     0.0     0.0     0.0     0.0     0.0\r\n"
        "                            Elem      -1      -1      -1      -1      -1      -1      -1      -1\r\n\r\n" +
            Closing("Extreme values                      40.0    20.0     1.0     2.0     0.0     0.0    41.0    "
                    "22.0\r\n"));
    CDesignResOrder overall = Order(1, 1, 0, 2, {{1, 2, 0, 0}}, {{1, 3}}, 1, 1);
    EXPECT_EQ(Body(overall),
              "   SEL             SEL     Value    40.0    20.0     1.0     2.0     0.0     0.0    41.0    22.0\r\n"
              "                            Elem       2       1       2       2      -1      -1       2       1\r\n"
              "                            Comb       2       1       2       2       3       3       2       1\r\n" +
                  Closing("Extreme values                      40.0    20.0     1.0     2.0     0.0     0.0    41.0    "
                          "22.0\r\n"));
}

}  // namespace
