// The concrete results listing (item 3) on section design results stored by hand: the figures of
// one result and their units, the extremes with their ties and positions, the scopes that read no
// result, the convergence row of a combination, and the rows of two designed sections worked by
// hand. Expected rows are whole lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Format.h"
#include "reports/design_listings/tests/DesignListingTestStore.h"

namespace {

using namespace design_listing_test;

// The listings' value of pi, for angles stored in radians.
constexpr double kPi = 3.14159265359;

// One stored result: fc in kN/m2, strains in per mille, Phi in degrees, Kappa as stored, hc in m.
struct Plane {
    double fc, e1, e2, phiDeg, eps, kappa, hc;
    int urFc = 0, urEpsc = 0;
    bool converged = true;
};

class ConcreteListingTest : public DesignListingStoreTest {
protected:
    void StorePlane(int element, double x, int code, int number, const Plane& p) {
        CSectionRes r;
        r.SetElementNo(element);
        r.SetXoverL(x);
        r.SetCode(code);
        r.SetLcNo(number);
        r.SetFc(p.fc);
        r.SetE1(p.e1);
        r.SetE2(p.e2);
        r.SetPhi(p.converged ? p.phiDeg * kPi / 180.0 : CSectionRes::kNotConvergedPhi);
        r.SetEps(p.eps);
        r.SetKappa(p.kappa);
        r.SetHc(p.hc);
        r.SetURfc(p.urFc);
        r.SetURepsc(p.urEpsc);
        ASSERT_EQ(Store()->SectResInBase(0, BASE_WRITE, m_model->GetNo(), element, x, code, number, &r), 1);
    }
};

// Which figure one result lists in each column, with its conversion and format.
TEST_F(ConcreteListingTest, OneResultInValuesAndRatios) {
    AddElement(3, {0.25});
    StorePlane(3, 0.25, 2, 7, {-23456, -2.345, 0.876, 12.34, -0.456, 5.6789, 0.1234, 87, 66});
    CDesignResOrder values = Order(3, 1, 0, 2, {{3, 3, 0, 0}}, {{7, 7}});
    EXPECT_EQ(Body(values),
              "     3      0.25     7     Value   -23.5   -2.35    0.88    12.3   -0.46  0.0057     123\r\n" +
                  Closing("Extreme values                     -23.5   -2.35    0.88    12.3   -0.46  0.0057"
                          "     123\r\n"));
    CDesignResOrder ratios = Order(3, 0, 0, 2, {{3, 3, 0, 0}}, {{7, 7}});
    EXPECT_EQ(Body(ratios), "     3      0.25     7        UR      87      66\r\n" +
                                Closing("Maximum utilization ratios            87      66\r\n"));
}

// Section summaries over two results: the kinds of extreme, ties and the combination each names.
TEST_F(ConcreteListingTest, SectionSummaryExtremesAndTies) {
    const struct {
        const char* what;
        Plane first, second;
        std::string row, positions;
    } cases[] = {
        // Phi keeps the largest magnitude with its sign; hc the smallest magnitude with its sign.
        {"Phi -30 after 20, hc 150 and -80 mm",
         {-5000, -1.0, 1.0, 20, 0.1, 1.0, 0.150},
         {-4000, -0.5, 0.8, -30, 0.2, 2.0, -0.080},
         "     1      1.00   SEL     Value    -5.0   -1.00    1.00   -30.0    0.20  0.0020     -80\r\n",
         "                            Comb      10      10      10      11      11      11      11\r\n\r\n"},
        // Equal smallest fc (and every other tie but Phi's): the first stays; equal Phi: the later.
        {"two equal smallest fc",
         {-6000, -1.0, 1.0, 10, 0.3, 2.0, 0.2},
         {-6000, -1.0, 1.0, -10, 0.3, 2.0, 0.2},
         "     1      1.00   SEL     Value    -6.0   -1.00    1.00   -10.0    0.30  0.0020     200\r\n",
         "                            Comb      10      10      10      11      10      10      10\r\n\r\n"},
        // Epsn and Kap of 0.0 in both results never beat their start: no position.
        {"Epsn and Kap zero",
         {-6000, -1.0, 1.0, 0, 0.0, 0.0, 0.2},
         {-7000, -1.1, 1.1, 0, 0.0, 0.0, 0.3},
         "     1      1.00   SEL     Value    -7.0   -1.10    1.10     0.0    0.00  0.0000     200\r\n",
         "                            Comb      11      11      11      11      -1      -1      10\r\n\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_model = std::make_unique<CStructure>(2);
        AddElement(1, {1.0});
        StorePlane(1, 1.0, 2, 10, c.first);
        StorePlane(1, 1.0, 2, 11, c.second);
        CDesignResOrder o = Order(3, 1, 0, 2, {{1, 1, 0, 0}}, {{10, 11}}, 0, 1);
        const std::string body = Body(o);
        EXPECT_EQ(body.substr(0, c.row.size() + c.positions.size()), c.row + c.positions) << body;
    }
}

// A scope that read no result has no figures: its summary is empty values with -1 positions, and a
// listing that read nothing says so, in both presentations; a listing that read results shows them
// even when every ratio is 0.
TEST_F(ConcreteListingTest, ScopesWithoutResults) {
    AddElement(1, {0.0, 1.0});
    AddElement(2, {1.0});
    StorePlane(1, 1.0, 2, 10, {-5000, -1.0, 1.0, 0, 0.2, 1.0, 0.1});
    // Combination 20 lies outside every selection below but 10-11.
    StorePlane(2, 1.0, 2, 20, {-9000, -2.0, 1.0, 0, 0.2, 1.0, 0.1});
    const std::string none = std::string(kNone);
    const std::string sevenNone = none + none + none + none + none + none + none;
    const struct {
        const char* what;
        CDesignResOrder order;
        std::string body;
    } cases[] = {
        {"combination 11 without results, then the overall row", Order(3, 1, 0, 2, {{1, 2, 0, 0}}, {{10, 11}}, 1, 0),
         "   SEL              10     Value    -5.0   -1.00    1.00     0.0    0.20  0.0010     100\r\n"
         "                            Elem       1       1       1       1       1       1       1\r\n\r\n"
         "   SEL              11     Value" +
             sevenNone +
             "\r\n"
             "                            Elem      -1      -1      -1      -1      -1      -1      -1\r\n\r\n" +
             Closing("Extreme values                      -5.0   -1.00    1.00     0.0    0.20  0.0010     100\r\n")},
        {"combination 11 only, in ratios: the summary of nothing and no results",
         Order(3, 0, 0, 2, {{1, 2, 0, 0}}, {{11, 11}}, 1, 0),
         "    SEL              11       UR" + none + none + "\r\n" +
             "                            Elem      -1      -1\r\n\r\n" + Closing(kNoResults)},
        {"overall over combination 11 alone", Order(3, 1, 0, 2, {{1, 2, 0, 0}}, {{11, 11}}, 1, 1),
         "    SEL             SEL    Value" + sevenNone + "\r\n" +
             "                            Elem      -1      -1      -1      -1      -1      -1      -1\r\n"
             "                            Comb      -1      -1      -1      -1      -1      -1      -1\r\n" +
             Closing(kNoResults)},
        {"a section whose results the filter refused; sections without results write nothing",
         Order(3, 1, 0, 2, {{1, 2, 0, 0}}, {{10, 11}}, 0, 1),
         "     1      1.00   SEL     Value    -5.0   -1.00    1.00     0.0    0.20  0.0010     100\r\n"
         "                            Comb      10      10      10      10      10      10      10\r\n\r\n"
         "     2      1.00   SEL     Value" +
             sevenNone +
             "\r\n"
             "                            Comb      -1      -1      -1      -1      -1      -1      -1\r\n\r\n" +
             Closing("Extreme values                      -5.0   -1.00    1.00     0.0    0.20  0.0010     100\r\n")},
        {"every ratio 0: results were listed, so their maxima close the listing",
         Order(3, 0, 0, 2, {{1, 2, 0, 0}}, {{10, 11}}),
         "     1      1.00    10        UR       0       0\r\n" +
             Closing("Maximum utilization ratios             0       0\r\n")},
        {"nothing read in values", Order(3, 1, 0, 2, {{1, 2, 0, 0}}, {{30, 31}}), Closing(kNoResults)},
        {"nothing read in ratios", Order(3, 0, 0, 2, {{1, 2, 0, 0}}, {{30, 31}}), Closing(kNoResults)},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Body(c.order), c.body);
    }
}

// By element with values, a combination with any non-converged result writes "No Convergence!" in
// place of its summary, whichever result was read last. The result enters no extreme: its angle
// (999 rad) and its figures are no plane, so the listing's extremes are those of the converged
// results alone (Phi 0.0, not 57238.5). By section, and in ratios, the summary is written as usual.
TEST_F(ConcreteListingTest, CombinationSummaryConvergence) {
    AddElement(1, {0.0});
    AddElement(2, {0.0});
    StorePlane(1, 0.0, 2, 3, {-1000, -0.1, 0.1, 0, 0.1, 1.0, 0.1, 10, 10, false});
    StorePlane(2, 0.0, 2, 3, {-2000, -0.2, 0.2, 0, 0.1, 1.0, 0.1, 20, 20});
    StorePlane(1, 0.0, 2, 4, {-3000, -0.3, 0.3, 0, 0.1, 1.0, 0.1, 30, 30});
    CDesignResOrder values = Order(3, 1, 0, 2, {{1, 2, 0, 0}}, {{3, 4}}, 1, 0);
    EXPECT_EQ(
        Body(values),
        "                               No Convergence!\r\n"
        "   SEL               4     Value    -3.0   -0.30    0.30     0.0    0.10  0.0010     100\r\n"
        "                            Elem       1       1       1       1       1       1       1\r\n\r\n" +
            Closing("Extreme values                      -3.0   -0.30    0.30     0.0    0.10  0.0010     100\r\n"));
    CDesignResOrder ratios = Order(3, 0, 0, 2, {{1, 2, 0, 0}}, {{3, 3}}, 1, 0);
    EXPECT_EQ(Body(ratios), "    SEL               3       UR      20      20\r\n"
                            "                            Elem       2       2\r\n\r\n" +
                                Closing("Maximum utilization ratios            20      20\r\n"));
}

// Two free sections of reference line 0 designed by hand (b 300, h 500 mm, so E1,2 = eps0 -+ kappa
// 0.25 and hc = 0.5 |E1| / (E2 - E1) m): section 1 reinforced (Mx 120 ULS, 80 SLS), section 2
// pretensioned (Mx 160 ULS, 130 SLS). The rows each layout writes for them.
TEST_F(ConcreteListingTest, TwoDesignedSections) {
    auto plane = [](double fc, double eps0, double kappa, int urFc, int urEpsc) {
        const double e1 = eps0 - kappa * 0.25, e2 = eps0 + kappa * 0.25;
        return Plane{fc, e1, e2, 0.0, eps0, kappa, 0.5 * -e1 / (e2 - e1), urFc, urEpsc};
    };
    AddElement(-1, {0.0});
    AddElement(-2, {0.0});
    StorePlane(-1, 0.0, 16, 1, plane(-11620, 0.56322, 5.10410, 58, 20));
    StorePlane(-1, 0.0, 16, 2, plane(-9830, 0.41402, 3.10979, 49, 10));
    StorePlane(-2, 0.0, 16, 1, plane(-12790, 0.075899, 3.537724, 64, 23));
    StorePlane(-2, 0.0, 16, 2, plane(-11100, 0.045721, 1.849331, 56, 12));

    CDesignResOrder values = Order(3, 1, 1, 2, {{1, 2, 0, 0}}, {{1, 2}});
    EXPECT_EQ(
        Body(values),
        "     0         1     1     Value   -11.6   -0.71    1.84     0.0    0.56  0.0051     140\r\n"
        "     0         1     2     Value    -9.8   -0.36    1.19     0.0    0.41  0.0031     117\r\n"
        "     0         2     1     Value   -12.8   -0.81    0.96     0.0    0.08  0.0035     229\r\n"
        "     0         2     2     Value   -11.1   -0.42    0.51     0.0    0.05  0.0018     225\r\n" +
            Closing("Extreme values                     -12.8   -0.81    1.84     0.0    0.56  0.0051     117\r\n"));

    CDesignResOrder ratios = Order(3, 0, 1, 2, {{1, 2, 0, 0}}, {{1, 1}});
    EXPECT_EQ(Body(ratios), "     0         1     1        UR      58      20\r\n"
                            "     0         2     1        UR      64      23\r\n" +
                                Closing("Maximum utilization ratios            64      23\r\n"));

    // Both extremes by section: where each extreme of the listing lies; Phi 0 everywhere, so the
    // last result read holds it.
    CDesignResOrder overall = Order(3, 1, 1, 2, {{1, 2, 0, 0}}, {{1, 2}}, 1, 1);
    EXPECT_EQ(
        Body(overall),
        "   SEL             SEL     Value   -12.8   -0.81    1.84     0.0    0.56  0.0051     117\r\n"
        "                            Sect       2       2       1       2       1       1       1\r\n"
        "                            Comb       1       1       1       2       1       1       2\r\n" +
            Closing("Extreme values                     -12.8   -0.81    1.84     0.0    0.56  0.0051     117\r\n"));

    // Ratios by element: the combination and overall rows lead with "%7s%16d%9s" and "%7s%16s%9s".
    AddElement(5, {0.5});
    StorePlane(5, 0.5, 2, 10, plane(-11620, 0.56322, 5.10410, 58, 20));
    CDesignResOrder byElement = Order(3, 0, 0, 2, {{5, 5, 0, 0}}, {{10, 10}}, 1, 0);
    EXPECT_EQ(Body(byElement), "    SEL              10       UR      58      20\r\n"
                               "                            Elem       5       5\r\n\r\n" +
                                   Closing("Maximum utilization ratios            58      20\r\n"));
    CDesignResOrder byElementAll = Order(3, 0, 0, 2, {{5, 5, 0, 0}}, {{10, 10}}, 1, 1);
    EXPECT_EQ(Body(byElementAll), "    SEL             SEL       UR      58      20\r\n"
                                  "                            Elem       5       5\r\n"
                                  "                            Comb      10      10\r\n" +
                                      Closing("Maximum utilization ratios            58      20\r\n"));
}

}  // namespace
