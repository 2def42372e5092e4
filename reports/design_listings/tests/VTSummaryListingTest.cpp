// The shear and torsion summary listing (item 12) on section design results stored by hand: the
// reduction of one result's shear and torsion areas to its seven figures in values and in ratios,
// checked against the sums and quotients written out here, and the four layouts with their
// positions, non-convergence and the closing block.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Format.h"
#include "reports/design_listings/tests/DesignListingTestStore.h"

namespace {

using namespace design_listing_test;
using VTSummaryListingTest = DesignListingStoreTest;

// One shear area: direction (1 X, 2 Y), Vcd, Vccd [kN], URvccd, and the applied force the design
// kept (-1: not kept, as in a result read from a file).
struct Shear {
    int dir;
    double vcd, vccd;
    int urVccd;
    double vf = -1.0;
};
// The first torsion area: Tccd, Tcr [kNm], their ratios and the applied moment the design kept
// (-1: none, as in a record read back from a file).
struct Torsion {
    double tccd, tcr;
    int urTccd, urTcr;
    double tf = -1.0;
};

void StoreVT(CMemResBase* store, int structNo, int element, double x, int code, int number,
             const std::vector<Shear>& shear, std::optional<Torsion> torsion, bool converged = true) {
    CSectionRes r;
    r.SetElementNo(element);
    r.SetXoverL(x);
    r.SetCode(code);
    r.SetLcNo(number);
    r.SetPhi(converged ? 0.0 : CSectionRes::kNotConvergedPhi);
    int no = 1;
    for (const Shear& s : shear) {
        auto a = std::make_unique<CShearAreaRes>(no++);
        a->SetShearDir(s.dir);
        a->SetVcd(s.vcd);
        a->SetVccd(s.vccd);
        a->SetURvccd(s.urVccd);
        a->SetVf(s.vf);
        r.GetShearAreaResList()->push_back(std::move(a));
    }
    if (torsion) {
        auto a = std::make_unique<CTorsionAreaRes>(1);
        a->SetTccd(torsion->tccd);
        a->SetTcr(torsion->tcr);
        a->SetURtccd(torsion->urTccd);
        a->SetURtcr(torsion->urTcr);
        a->SetTf(torsion->tf);
        r.GetTorsionAreaResList()->push_back(std::move(a));
        // A second torsion area is never read.
        auto b = std::make_unique<CTorsionAreaRes>(2);
        b->SetTccd(1.0);
        b->SetTcr(1.0);
        b->SetURtccd(999);
        b->SetURtcr(999);
        r.GetTorsionAreaResList()->push_back(std::move(b));
    }
    ASSERT_EQ(store->SectResInBase(0, BASE_WRITE, structNo, element, x, code, number, &r), 1);
}

std::string Cells(const std::vector<std::string>& cells) {
    std::string out;
    for (const std::string& c : cells) out += c;
    return out;
}
// A result row by element: element, x/L, number, label, then the seven cells.
std::string Row(int element, double x, int number, const char* label, const std::vector<std::string>& cells) {
    return vx::Format("%6d%10.3lf%6d%10s", element, x, number, label) + Cells(cells) + "\r\n";
}

// The seven figures of one result, in values and in ratios, against the hand sums and quotients.
TEST_F(VTSummaryListingTest, SevenFiguresOfOneResult) {
    const struct {
        const char* what;
        int code;
        std::vector<Shear> shear;
        std::optional<Torsion> torsion;
        std::vector<std::string> values, ratios;
    } cases[] = {
        // Vcdx 200 + 300, VccdX 800 + 1200, V_X = 50 % of 800 + 25 % of 1200 = 700: 140 % and 35 %.
        {"two X areas are summed",
         102,
         {{1, 200, 800, 50}, {1, 300, 1200, 25}},
         std::nullopt,
         {"     500", kNone, "    2000", kNone, kNone, kNone, kNone},
         {"     140", kNone, "      35", kNone, kNone, kNone, kNone}},
        // V_Y = 40 % of 500 = 200 (200 % of Vcd 100); T = 50 % of 200 = 100;
        // F = 200/500 + 100/200 = 0.90 from Y alone; 0.3 Tcr = 15.
        {"areas in Y only, with torsion",
         102,
         {{2, 100, 500, 40}},
         Torsion{200, 50, 50, 60},
         {kNone, "     100", kNone, "     500", "     200", "    0.90", "      15"},
         {kNone, "     200", kNone, "      40", "      50", "      90", "      60"}},
        {"NS-EN 1992-1-1 lists Tcr itself",
         105,
         {{2, 100, 500, 40}},
         Torsion{200, 50, 50, 60},
         {kNone, "     100", kNone, "     500", "     200", "    0.90", "      50"},
         {kNone, "     200", kNone, "      40", "      50", "      90", "      60"}},
        // V = 869 kept by the design: the shear ratios 86.9 are truncated to 86, 100 F = 86.9 is
        // rounded to 87 (T = 0 % of Tccd).
        {"shear ratios truncate, the interaction rounds",
         102,
         {{1, 1000, 1000, 86, 869}},
         Torsion{400, 100, 0, 10},
         {"    1000", kNone, "    1000", kNone, "     400", "    0.87", "      30"},
         {"      86", kNone, "      86", kNone, "       0", "      87", "      10"}},
        {"a sum of 0 lists 0 and no ratio",
         102,
         {{1, 0, 0, 0}},
         std::nullopt,
         {"       0", kNone, "       0", kNone, kNone, kNone, kNone},
         {kNone, kNone, kNone, kNone, kNone, kNone, kNone}},
        // 9 % of 873 rebuilt and divided again is 8.999999999999998 %: listed 9.
        {"a rebuilt ratio is not lost to round-off",
         102,
         {{2, 873, 873, 9}},
         std::nullopt,
         {kNone, "     873", kNone, "     873", kNone, kNone, kNone},
         {kNone, "       9", kNone, "       9", kNone, kNone, kNone}},
        // The applied 200 kN kept by the design against Vcd 91.31 is 219 %; rebuilt from the
        // truncated 20 % of 952.42 it would be 190.48 kN and 208 %.
        {"the applied force kept by the design gives the true ratio",
         102,
         {{2, 91.31, 952.42, 20, 200}},
         std::nullopt,
         {kNone, "      91", kNone, "     952", kNone, kNone, kNone},
         {kNone, "     219", kNone, "      20", kNone, kNone, kNone}},
        {"rebuilt without it",
         102,
         {{2, 91.31, 952.42, 20}},
         std::nullopt,
         {kNone, "      91", kNone, "     952", kNone, kNone, kNone},
         {kNone, "     208", kNone, "      20", kNone, kNone, kNone}},
        // T 45 and V 200 kept: F = 45 / 145.24 + 200 / 952.42 = 0.5198, listed 0.52 and 52; rebuilt
        // from the truncated 30 % of Tccd and 20 % of Vccd it would be 0.30 + 0.20.
        {"the applied moment kept by the design gives the true interaction",
         105,
         {{2, 91.31, 952.42, 20, 200}},
         Torsion{145.24, 36.70, 30, 122, 45},
         {kNone, "      91", kNone, "     952", "     145", "    0.52", "      37"},
         {kNone, "     219", kNone, "      20", "      30", "      52", "     122"}},
        {"the interaction rebuilt without them",
         105,
         {{2, 91.31, 952.42, 20}},
         Torsion{145.24, 36.70, 30, 122},
         {kNone, "      91", kNone, "     952", "     145", "    0.50", "      37"},
         {kNone, "     208", kNone, "      20", "      30", "      50", "     122"}},
        // Tccd 0 forms no torsion term: F = 200/500 from Y alone.
        {"a Tccd of 0 forms no torsion term",
         102,
         {{2, 100, 500, 40}},
         Torsion{0, 50, 50, 60},
         {kNone, "     100", kNone, "     500", "       0", "    0.40", "      15"},
         {kNone, "     200", kNone, "      40", "      50", "      40", "      60"}},
        // Vccd X sums to 0: only Y forms a term, 200/500 + 100/200.
        {"a Vccd sum of 0 forms no term of its direction",
         102,
         {{1, 0, 0, 0}, {2, 100, 500, 40}},
         Torsion{200, 50, 50, 60},
         {"       0", "     100", "       0", "     500", "     200", "    0.90", "      15"},
         {kNone, "     200", kNone, "      40", "      50", "      90", "      60"}},
        {"nothing formed: no interaction",
         102,
         {{1, 0, 0, 0}},
         Torsion{0, 50, 50, 60},
         {"       0", kNone, "       0", kNone, "       0", kNone, "      15"},
         {kNone, kNone, kNone, kNone, "      50", kNone, "      60"}},
        // A serviceability result: the design computed nothing of its areas (every figure -1).
        // Rebuilt, V = -1 % of -1 = 0.01 kN and V / Vccd = -0.01: no ratio and no interaction.
        {"areas the design did not compute give no ratio and no interaction",
         105,
         {{2, -1, -1, -1}},
         Torsion{-1, -1, -1, -1},
         {kNone, kNone, kNone, kNone, kNone, kNone, kNone},
         {kNone, kNone, kNone, kNone, kNone, kNone, kNone}},
        {"areas without a direction are ignored",
         102,
         {{-1, 100, 500, 40}, {3, 100, 500, 40}},
         std::nullopt,
         {kNone, kNone, kNone, kNone, kNone, kNone, kNone},
         {kNone, kNone, kNone, kNone, kNone, kNone, kNone}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_model = std::make_unique<CStructure>(2);
        m_model->SetConcrCode(c.code);
        AddElement(1, {0.5});
        StoreVT(Store(), m_model->GetNo(), 1, 0.5, 2, 10, c.shear, c.torsion);
        for (int pres : {1, 0}) {
            CDesignResOrder o = Order(12, pres, 0, 2, {{1, 1, 0, 0}}, {{10, 10}});
            const std::string row = Row(1, 0.5, 10, pres ? "Value" : "UR", pres ? c.values : c.ratios);
            const std::string body = Body(o);
            EXPECT_EQ(body.substr(0, row.size()), row) << "presentation " << pres;
        }
    }
}

// The four layouts over two elements and two combinations, with the positions each names.
TEST_F(VTSummaryListingTest, LayoutsAndPositions) {
    m_model->SetConcrCode(102);
    AddElement(1, {0.0});
    AddElement(2, {0.25, 1.0});
    // Element 1: Vcdx 300 in both combinations; element 2 at 0.25: Vcdx 300 (the same smallest,
    // later) with a higher ratio; element 2 at 1.0 holds no result.
    StoreVT(Store(), m_model->GetNo(), 1, 0.0, 2, 10, {{1, 300, 900, 10}}, std::nullopt);
    StoreVT(Store(), m_model->GetNo(), 1, 0.0, 2, 11, {{1, 300, 900, 20}}, Torsion{100, 20, 30, 40});
    StoreVT(Store(), m_model->GetNo(), 2, 0.25, 2, 10, {{1, 300, 600, 30}}, std::nullopt);
    const std::string none = kNone;

    // Rows per section: element 2 at 1.0 has no result and no row.
    CDesignResOrder sections = Order(12, 1, 0, 2, {{1, 2, 0, 0}}, {{10, 11}}, 0, 1);
    EXPECT_EQ(
        Body(sections),
        "     1      0.00   SEL     Value     300       -     900       -     100    0.50       6\r\n"
        "                            Comb      11      11      11      11      11      11      11\r\n"
        "     2      0.25   SEL     Value     300       -     600       -       -       -       -\r\n"
        "                            Comb      10      10      10      10      10      10      10\r\n" +
            Closing("Extreme values                       300       -     600       -     100    0.50       6\r\n"));

    // Rows per combination in ratios: the positions of the largest ratios. Combination 10: Vcdx
    // 10 % of 900 / 300 = 30 % at element 1, 30 % of 600 / 300 = 60 % at element 2.
    CDesignResOrder combs = Order(12, 0, 0, 2, {{1, 2, 0, 0}}, {{10, 11}}, 1, 0);
    EXPECT_EQ(
        Body(combs),
        "   SEL              10        UR      60       -      30       -       -       -       -\r\n"
        "                            Elem       2       2       2       2       2       2       2\r\n"
        "   SEL              11        UR      60       -      20       -      30      50      40\r\n"
        "                            Elem       1       1       1       1       1       1       1\r\n" +
            Closing("Maximum utilization ratios            60       -      30       -      30      50      40\r\n"));

    // Overall, values: of the equal smallest Vcdx the later in the walk (element 1 in combination
    // 11) is named; an unset figure is a candidate too, so its position names the last result.
    CDesignResOrder overall = Order(12, 1, 0, 2, {{1, 2, 0, 0}}, {{10, 11}}, 1, 1);
    EXPECT_EQ(
        Body(overall),
        "   SEL             SEL     Value     300       -     600       -     100    0.50       6\r\n"
        "                            Elem       1       1       2       1       1       1       1\r\n"
        "                            Comb      11      11      10      11      11      11      11\r\n" +
            Closing("Extreme values                       300       -     600       -     100    0.50       6\r\n"));
}

// By section number: the rows name reference line 0 and the section; with rows per section a
// section without results still gets a row of empty values, and a blank line follows each.
TEST_F(VTSummaryListingTest, BySectionNumber) {
    m_model->SetConcrCode(105);
    AddElement(-5, {0.0});
    AddElement(-6, {0.0});
    StoreVT(Store(), m_model->GetNo(), -5, 0.0, 16, 1, {{2, 91.31, 952.42, 20, 200}}, Torsion{145.24, 36.698, 30, 122});
    CDesignResOrder rows = Order(12, 0, 1, 2, {{5, 6, 0, 0}}, {{1, 2}});
    EXPECT_EQ(
        Body(rows),
        "     0         5     1        UR       -     219       -      20      30      51     122\r\n" +
            Closing("Maximum utilization ratios             -     219       -      20      30      51     122\r\n"));
    CDesignResOrder sections = Order(12, 1, 1, 2, {{5, 6, 0, 0}}, {{1, 2}}, 0, 1);
    EXPECT_EQ(
        Body(sections),
        "     0         5   SEL     Value       -      91       -     952     145    0.51      37\r\n"
        "                            Comb       1       1       1       1       1       1       1\r\n\r\n"
        "     0         6   SEL     Value       -       -       -       -       -       -       -\r\n"
        "                            Comb      -1      -1      -1      -1      -1      -1      -1\r\n\r\n" +
            Closing("Extreme values                         -      91       -     952     145    0.51      37\r\n"));
}

// Non-convergence: a result row, the section row, a combination's walk and the closing block.
TEST_F(VTSummaryListingTest, NonConvergence) {
    AddElement(1, {0.0});
    AddElement(2, {0.0});
    StoreVT(Store(), m_model->GetNo(), 1, 0.0, 2, 3, {{1, 100, 500, 10}}, std::nullopt, false);
    StoreVT(Store(), m_model->GetNo(), 2, 0.0, 2, 3, {{1, 200, 500, 10}}, std::nullopt);
    StoreVT(Store(), m_model->GetNo(), 2, 0.0, 2, 4, {{1, 400, 500, 10}}, std::nullopt);
    const std::string noConv = Closing("Extreme values                         No Convergence!\r\n");
    CDesignResOrder rows = Order(12, 1, 0, 2, {{1, 2, 0, 0}}, {{3, 4}});
    EXPECT_EQ(Body(rows), "     1     0.000     3                 No Convergence!\r\n" +
                              Row(2, 0.0, 3, "Value", {"     200", kNone, "     500", kNone, kNone, kNone, kNone}) +
                              Row(2, 0.0, 4, "Value", {"     400", kNone, "     500", kNone, kNone, kNone, kNone}) +
                              noConv);
    CDesignResOrder sections = Order(12, 1, 0, 2, {{1, 1, 0, 0}}, {{3, 4}}, 0, 1);
    EXPECT_EQ(Body(sections), "     1      0.00   SEL                 No Convergence!\r\n" + noConv);
    CDesignResOrder combs = Order(12, 1, 0, 2, {{1, 2, 0, 0}}, {{3, 4}}, 1, 0);
    EXPECT_EQ(Body(combs),
              "   SEL               3                 No Convergence!\r\n"
              "   SEL               4     Value     400       -     500       -       -       -       -\r\n"
              "                            Elem       2       2       2       2       2       2       2\r\n" +
                  noConv);
}

// No result in the selection: the closing block says so.
TEST_F(VTSummaryListingTest, NoResultsClosesWithTheNoResultText) {
    AddElement(1, {0.0});
    for (int maxSect : {0, 1}) {
        CDesignResOrder o = Order(12, 1, 0, 2, {{1, 1, 0, 0}}, {{1, 1}}, maxSect, 0);
        const std::string body = Body(o);
        EXPECT_EQ(body.substr(body.size() - Closing(kNoResults).size()), Closing(kNoResults)) << body;
    }
}

}  // namespace
