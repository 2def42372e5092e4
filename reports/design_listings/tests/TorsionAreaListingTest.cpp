// The torsion-area listing (item 9) on section design results stored by hand: the cells of one
// torsion area against a beam designed by hand, the cell tests, the spacing never computed, the
// blocks of extremes with their area numbers, and the flags that count a result only through its
// torsion areas.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/Format.h"
#include "reports/design_listings/tests/DesignListingTestStore.h"

namespace {

using namespace design_listing_test;
using TorsionAreaListingTest = DesignListingStoreTest;

struct Area {
    int no;
    double tcr, ast, asl, astmin, tccd, fccd, ccmax;
    int urTcr = -1, urAst = -1, urAsl = -1, urAstmin = -1, urTccd = -1;
};

void StoreAreas(CMemResBase* store, int structNo, int element, double x, int code, int number,
                const std::vector<Area>& areas, bool converged = true) {
    CSectionRes r;
    r.SetElementNo(element);
    r.SetXoverL(x);
    r.SetCode(code);
    r.SetLcNo(number);
    r.SetPhi(converged ? 0.0 : CSectionRes::kNotConvergedPhi);
    for (const Area& a : areas) {
        auto t = std::make_unique<CTorsionAreaRes>(a.no);
        t->SetTcr(a.tcr);
        t->SetAst(a.ast);
        t->SetAsl(a.asl);
        t->SetAstmin(a.astmin);
        t->SetTccd(a.tccd);
        t->SetFccd(a.fccd);
        t->SetCCmax(a.ccmax);
        t->SetURtcr(a.urTcr);
        t->SetURast(a.urAst);
        t->SetURasl(a.urAsl);
        t->SetURastmin(a.urAstmin);
        t->SetURtccd(a.urTccd);
        r.GetTorsionAreaResList()->push_back(std::move(t));
    }
    ASSERT_EQ(store->SectResInBase(0, BASE_WRITE, structNo, element, x, code, number, &r), 1);
}

// Section 5, 350 x 650, one torsion area, NS-EN 1992-1-1: t = 0.2275 / 2.0 = 0.11375 m,
// Ak = 0.126689 m2, Uk = 1.545 m; TRdcr = 2 x 0.85 x 2246.97 / 1.5 x Ak x t = 36.698 kNm,
// TRdmax = 2 x 0.516 x 19833 x Ak x t x sin 40 cos 40 = 145.24 kNm; for T 45 kNm
// Asw = 45 / (2 Ak 434783) 1e6 tan 40 = 342.76 mm2/m, Asl = 45 Uk / (2 Ak 434783) 1e6 / tan 40 =
// 752.12 mm2, CCmax = min(Uc / 8, 0.4) = 0.25 m; V 200 kN against VRdmax 952.42 kN gives the
// interaction 45 / 145.24 + 200 / 952.42 = 0.5198. For T 20 kNm (below TRdcr) torsion is not
// designed: no steel and no spacing (-1).
TEST_F(TorsionAreaListingTest, CellsOfADesignedBeam) {
    m_model->SetConcrCode(105);
    AddElement(-5, {0.0});
    const double ak = (0.65 - 0.11375) * (0.35 - 0.11375), t = 0.11375, kDeg = 3.14159265358979 / 180;
    const double trdcr = 2 * 0.85 * 2246.97 / 1.5 * ak * t;
    const double trdmax = 2 * 0.516 * 19833 * ak * t * std::sin(40 * kDeg) * std::cos(40 * kDeg);
    const double asw = 45 / (2 * ak * 434783) * 1e6 * std::tan(40 * kDeg);
    const double asl = 45 * 1.545 / (2 * ak * 434783) * 1e6 / std::tan(40 * kDeg);
    EXPECT_NEAR(trdcr, 36.698, 0.001);
    EXPECT_NEAR(trdmax, 145.24, 0.01);
    StoreAreas(Store(), m_model->GetNo(), -5, 0.0, 16, 1,
               {{1, trdcr, asw, asl, -1.0, trdmax, 45 / trdmax + 200 / 952.42, 0.25, 122, 87, 100, -1, 30}});
    StoreAreas(Store(), m_model->GetNo(), -5, 0.0, 16, 2,
               {{1, trdcr, -1.0, -1.0, -1.0, trdmax, 20 / trdmax + 120 / 952.42, -1.0, 54, -1, -1, -1, 13}});
    CDesignResOrder values = Order(9, 1, 1, 2, {{5, 5, 0, 0}}, {{1, 2}});
    // The spacing never computed is no number and no smallest.
    EXPECT_EQ(
        Body(values),
        "     0         5     1     1     Value      37     343     752       -     145    0.52     250\r\n"
        "     0         5     1     2     Value      37       -       -       -     145    0.26       -\r\n" +
            Closing(
                "Extreme values                              37     343     752       -     145    0.52     250\r\n"));
    CDesignResOrder ratios = Order(9, 0, 1, 2, {{5, 5, 0, 0}}, {{1, 2}});
    EXPECT_EQ(
        Body(ratios),
        "     0         5     1     1        UR     122      87     100       -      30      52\r\n"
        "     0         5     1     2        UR      54       -       -       -      13      26\r\n" +
            Closing("Maximum utilization ratios                 122      87     100       -      30      52\r\n"));
}

// The cell tests: 0.3 Tcr under other codes, a capacity of 0 and a spacing of 1e97 m or more are
// no numbers; a cracking moment of -0.1 or less neither.
TEST_F(TorsionAreaListingTest, CellTests) {
    m_model->SetConcrCode(102);
    AddElement(1, {0.5});
    StoreAreas(Store(), m_model->GetNo(), 1, 0.5, 2, 3,
               {{4, 100, 0, 0, 0, 0, 0, 1e97}, {5, -1, 10, 20, 30, 1e100, 1.5, 0.1}});
    CDesignResOrder o = Order(9, 1, 0, 2, {{1, 1, 0, 0}}, {{3, 3}});
    EXPECT_EQ(
        Body(o),
        "     1      0.50     4     3     Value      30       0       0       0       -    0.00       -\r\n"
        "     1      0.50     5     3     Value       -      10      20      30       -    1.50     100\r\n" +
            Closing(
                "Extreme values                              30      10      20      30       -    1.50     100\r\n"));
}

// Blocks: per section with area and combination numbers, per combination with element and area
// numbers, overall with all three; equal values name the later area.
TEST_F(TorsionAreaListingTest, BlocksAndTheirNumbers) {
    m_model->SetConcrCode(105);
    AddElement(1, {0.0});
    AddElement(2, {0.0});
    StoreAreas(Store(), m_model->GetNo(), 1, 0.0, 2, 1,
               {{1, 10, 100, 200, -1, 500, 0.5, 0.2}, {2, 10, 300, 100, -1, 400, 0.5, 0.3}});
    StoreAreas(Store(), m_model->GetNo(), 2, 0.0, 2, 1, {{1, 20, 50, 50, -1, 600, 0.1, 0.1}});
    StoreAreas(Store(), m_model->GetNo(), 2, 0.0, 2, 2, {{3, 5, 60, 60, -1, 700, 0.2, 0.4}});
    CDesignResOrder sections = Order(9, 1, 0, 2, {{1, 2, 0, 0}}, {{1, 2}}, 0, 1);
    EXPECT_EQ(
        Body(sections),
        "     1      0.00   ALL   SEL     Value      10     300     200       -     400    0.50     200\r\n"
        "                                  Area       2       2       1       2       2       2       1\r\n"
        "                                  Comb       1       1       1       1       1       1       1\r\n\r\n"
        "     2      0.00   ALL   SEL     Value      20      60      60       -     600    0.20     100\r\n"
        "                                  Area       1       3       3       3       1       3       1\r\n"
        "                                  Comb       1       2       2       2       1       2       1\r\n\r\n" +
            Closing(
                "Extreme values                              20     300     200       -     400    0.50     100\r\n"));
    CDesignResOrder combs = Order(9, 1, 0, 2, {{1, 2, 0, 0}}, {{1, 2}}, 1, 0);
    EXPECT_EQ(
        Body(combs),
        "   SEL       ALL   ALL     1     Value      20     300     200       -     400    0.50     100\r\n"
        "                                  Elem       2       1       1       2       1       1       2\r\n"
        "                                  Area       1       2       1       1       2       2       1\r\n\r\n"
        "   SEL       ALL   ALL     2     Value       5      60      60       -     700    0.20     400\r\n"
        "                                  Elem       2       2       2       2       2       2       2\r\n"
        "                                  Area       3       3       3       3       3       3       3\r\n\r\n" +
            Closing(
                "Extreme values                              20     300     200       -     400    0.50     100\r\n"));
    CDesignResOrder overall = Order(9, 1, 0, 2, {{1, 2, 0, 0}}, {{1, 2}}, 1, 1);
    EXPECT_EQ(
        Body(overall),
        "   SEL       ALL   ALL   SEL     Value      20     300     200       -     400    0.50     100\r\n"
        "                                  Elem       2       1       1       2       1       1       2\r\n"
        "                                  Area       1       2       1       3       2       2       1\r\n"
        "                                  Comb       1       1       1       2       1       1       1\r\n" +
            Closing(
                "Extreme values                              20     300     200       -     400    0.50     100\r\n"));
}

// A result counts only through its torsion areas: a non-converged result without any changes
// nothing in rows per section; one with areas writes a no-convergence row per area. No torsion
// area anywhere: the no-result text and no block.
TEST_F(TorsionAreaListingTest, ConvergenceAndNoResults) {
    AddElement(1, {0.0});
    StoreAreas(Store(), m_model->GetNo(), 1, 0.0, 2, 1, {{1, 10, 100, 200, -1, 500, 0.5, 0.2}});
    StoreAreas(Store(), m_model->GetNo(), 1, 0.0, 2, 2, {}, false);
    CDesignResOrder quiet = Order(9, 1, 0, 2, {{1, 1, 0, 0}}, {{1, 2}}, 0, 1);
    EXPECT_EQ(Body(quiet).substr(0, 12), "     1      ");
    EXPECT_EQ(Body(quiet).find("No Convergence!"), std::string::npos) << Body(quiet);

    m_model = std::make_unique<CStructure>(2);
    AddElement(1, {0.0});
    StoreAreas(Store(), m_model->GetNo(), 1, 0.0, 2, 1,
               {{1, 10, 100, 200, -1, 500, 0.5, 0.2}, {2, 10, 100, 200, -1, 500, 0.5, 0.2}}, false);
    CDesignResOrder rows = Order(9, 1, 0, 2, {{1, 1, 0, 0}}, {{1, 1}});
    EXPECT_EQ(Body(rows), "     1     0.000     1                 No Convergence!\r\n"
                          "     1     0.000     1                 No Convergence!\r\n" +
                              Closing("Extreme values                         No Convergence!\r\n"));

    m_model = std::make_unique<CStructure>(2);
    AddElement(1, {0.0});
    StoreAreas(Store(), m_model->GetNo(), 1, 0.0, 2, 1, {});
    for (int maxSect : {0, 1})
        for (int maxComb : {0, 1}) {
            CDesignResOrder o = Order(9, 1, 0, 2, {{1, 1, 0, 0}}, {{1, 1}}, maxSect, maxComb);
            EXPECT_EQ(Body(o), Closing(kNoResults)) << maxSect << maxComb;
        }
}

}  // namespace
