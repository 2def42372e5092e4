// The ordinary reinforcement listing (item 4) on section design results stored by hand: the cells
// of one group record, one row per group and result, non-convergence, which summaries are written,
// ties and the 16-wide ratio cell of summaries, and the rows of two designed sections worked by
// hand. Expected rows are whole lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/design_listings/tests/DesignListingTestStore.h"

namespace {

using namespace design_listing_test;

// One reinforcement group record: stresses in kN/m2, strains in per mille, wk in mm.
struct Bars {
    int group, type;
    double fs = -1e100, epss = -1e100, wk = -1.0, fsc = 1e100, epssc = 1e100;
    int urFs = -1, urEpss = -1, urWk = -1;
};
// A group whose bars all have the strain eps (per mille): Es 200000 MPa, so fs = 200000 eps kN/m2.
Bars Strained(int group, int type, double eps, double wk = -1.0, int urFs = -1, int urEpss = -1, int urWk = -1) {
    return Bars{group, type, 200000.0 * eps, eps, wk, 200000.0 * eps, eps, urFs, urEpss, urWk};
}

class ReinfListingTest : public DesignListingStoreTest {
protected:
    void StoreBars(int element, double x, int code, int number, const std::vector<Bars>& groups,
                   bool converged = true) {
        CSectionRes r;
        r.SetElementNo(element);
        r.SetXoverL(x);
        r.SetCode(code);
        r.SetLcNo(number);
        r.SetPhi(converged ? 0.0 : CSectionRes::kNotConvergedPhi);
        for (const Bars& b : groups) {
            auto rec = std::make_unique<CReinfGroupRes>(b.group);
            rec->SetReinfTypeNo(b.type);
            rec->SetFs(b.fs);
            rec->SetEpss(b.epss);
            rec->SetWk(b.wk);
            rec->SetFsc(b.fsc);
            rec->SetEpssc(b.epssc);
            rec->SetURfs(b.urFs);
            rec->SetURepss(b.urEpss);
            rec->SetURwk(b.urWk);
            r.GetReinfGroupResList()->push_back(std::move(rec));
        }
        ASSERT_EQ(Store()->SectResInBase(0, BASE_WRITE, m_model->GetNo(), element, x, code, number, &r), 1);
    }
};

// The six value cells and the four ratio cells of one group record, with the closing row.
TEST_F(ReinfListingTest, CellsOfOneGroup) {
    const struct {
        const char* what;
        int pres;
        Bars bars;
        std::string cells, closing;
    } cases[] = {
        {"fs 250000 and epss 2.174",
         1,
         {1, 12, 250000, 2.174, 0.123, -40000, -0.2},
         "      12   250.0    2.17    0.12   -40.0   -0.20",
         "Extreme values                              12   250.0    2.17    0.12   -40.0   -0.20\r\n"},
        {"a group without compression steel and without cracks",
         1,
         {1, 0, 180000, 0.9},
         "       0   180.0    0.90       -       -       -",
         "Extreme values                               0   180.0    0.90       -       -       -\r\n"},
        {"nothing computed",
         1,
         {1, -1},
         "       -       -       -       -       -       -",
         "Extreme values                               -       -       -       -       -       -\r\n"},
        {"ratios: the type, then fs, epss and wk; the closing row without the type",
         0,
         {1, 12, 0, 0, 0, 0, 0, 95, 40, -1},
         "      12      95      40       -",
         "Maximum utilization ratios                          95      40       -\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_model = std::make_unique<CStructure>(2);
        AddElement(1, {0.5});
        StoreBars(1, 0.5, 2, 7, {c.bars});
        CDesignResOrder o = Order(4, c.pres, 0, 2, {{1, 1, 0, 0}}, {{7, 7}});
        EXPECT_EQ(Body(o), std::string("     1      0.50     1     7") + (c.pres ? "     Value" : "        UR") +
                               c.cells + "\r\n" + Closing(c.closing));
    }
}

// One row per group record, groups within a result and results in list order; a non-converged
// result writes one "No Convergence!" row per group, x/L with three decimals.
TEST_F(ReinfListingTest, RowsPerGroupAndResult) {
    AddElement(1, {0.5});
    for (int comb : {1, 2}) StoreBars(1, 0.5, 2, comb, {Strained(1, 16, comb), Strained(2, 1, -0.1 * comb)});
    CDesignResOrder o = Order(4, 1, 0, 2, {{1, 1, 0, 0}}, {{1, 2}});
    EXPECT_EQ(Body(o), "     1      0.50     1     1     Value      16   200.0    1.00       -   200.0    1.00\r\n"
                       "     1      0.50     2     1     Value       1   -20.0   -0.10       -   -20.0   -0.10\r\n"
                       "     1      0.50     1     2     Value      16   400.0    2.00       -   400.0    2.00\r\n"
                       "     1      0.50     2     2     Value       1   -40.0   -0.20       -   -40.0   -0.20\r\n" +
                           Closing("Extreme values                              16   400.0    2.00       -   -40.0   "
                                   "-0.20\r\n"));

    StoreBars(1, 0.5, 2, 3, {Strained(1, 16, 1), Strained(2, 1, 1), Strained(3, 1, 1)}, false);
    CDesignResOrder three = Order(4, 1, 0, 2, {{1, 1, 0, 0}}, {{3, 3}});
    const std::string row = "     1     0.500     3                 No Convergence!\r\n";
    EXPECT_EQ(Body(three), row + row + row + Closing("Extreme values                         No Convergence!\r\n"));
}

// Section summaries are written once any group record has been read: sections before the first
// one write nothing, every later one writes a summary, of empty values where it has no records.
TEST_F(ReinfListingTest, WhichSectionSummariesAreWritten) {
    const std::string none = kNone;
    const std::string empty =
        "   ALL   SEL     Value" + none + none + none + none + none + none + "\r\n" +
        "                                 Group      -1      -1      -1      -1      -1      -1\r\n"
        "                                  Comb      -1      -1      -1      -1      -1      -1\r\n\r\n";
    const std::string full =
        "   ALL   SEL     Value      16   200.0    1.00       -   200.0    1.00\r\n"
        "                                 Group       1       1       1      -1       1       1\r\n"
        "                                  Comb       1       1       1      -1       1       1\r\n\r\n";
    const std::string closing =
        Closing("Extreme values                              16   200.0    1.00       -   200.0    1.00\r\n");
    const struct {
        const char* what;
        int selectBy;
        std::string lead2, lead3;
    } cases[] = {
        {"by section", 1, "     0         2", "     0         3"},
        {"by element", 0, "     2      0.00", "     3      0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_model = std::make_unique<CStructure>(2);
        const int sign = c.selectBy ? -1 : 1;
        const int code = c.selectBy ? 16 : 2;
        for (int n = 1; n <= 3; ++n) AddElement(sign * n, {0.0});
        // Section 1 has a result without groups, section 2 one group, section 3 no result.
        StoreBars(sign * 1, 0.0, code, 1, {});
        StoreBars(sign * 2, 0.0, code, 1, {Strained(1, 16, 1.0)});
        CDesignResOrder o = Order(4, 1, c.selectBy, 2, {{1, 3, 0, 0}}, {{1, 1}}, 0, 1);
        EXPECT_EQ(Body(o), c.lead2 + full + c.lead3 + empty + closing);
    }
}

// Section summaries: of equal figures the later names its combination, but by element in ratios
// the first; ratios of a summary put the ratio of fs and its position 16 wide.
TEST_F(ReinfListingTest, SectionSummaryTies) {
    const std::string valuesRow =
        "   ALL   SEL     Value      16   200.0    1.00       -   200.0    1.00\r\n"
        "                                 Group       1       1       1      -1       1       1\r\n"
        "                                  Comb       2       2       2      -1       2       2\r\n\r\n";
    const struct {
        const char* what;
        int pres, selectBy;
        std::string rows;
    } cases[] = {
        {"values by element", 1, 0, "     1      0.00" + valuesRow},
        {"values by section", 1, 1, "     0         1" + valuesRow},
        {"ratios by element: the first stays", 0, 0,
         "     1      0.00   ALL   SEL        UR              80      50      30\r\n"
         "                                 Group               1       1       1\r\n"
         "                                  Comb               1       1       1\r\n\r\n"},
        {"ratios by section: the later wins", 0, 1,
         "     0         1   ALL   SEL        UR              80      50      30\r\n"
         "                                 Group               1       1       1\r\n"
         "                                  Comb               2       2       2\r\n\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_model = std::make_unique<CStructure>(2);
        const int element = c.selectBy ? -1 : 1;
        AddElement(element, {0.0});
        for (int comb : {1, 2})
            StoreBars(element, 0.0, c.selectBy ? 16 : 2, comb, {Strained(1, 16, 1.0, -1.0, 80, 50, 30)});
        CDesignResOrder o = Order(4, c.pres, c.selectBy, 2, {{1, 1, 0, 0}}, {{1, 2}}, 0, 1);
        const std::string body = Body(o);
        EXPECT_EQ(body.substr(0, c.rows.size()), c.rows) << body;
    }
}

// Combination summaries: a non-converged result ends its combination's walk with a "No
// Convergence!" row; the next is walked in full; nothing is written before the first group record
// has been read.
TEST_F(ReinfListingTest, CombinationSummaries) {
    AddElement(1, {0.0});
    AddElement(2, {0.0});
    StoreBars(1, 0.0, 2, 3, {Strained(1, 16, 2.0)});
    StoreBars(2, 0.0, 2, 3, {Strained(1, 16, 1.0)}, false);
    StoreBars(1, 0.0, 2, 4, {Strained(1, 16, 1.5, 0.1, 60, 40, 20)});
    StoreBars(2, 0.0, 2, 4, {Strained(2, 20, 0.5, 0.3, 30, 20, 70)});
    StoreBars(1, 0.0, 2, 5, {Strained(1, 16, 1.0)}, false);
    const std::string noConv = Closing("Extreme values                         No Convergence!\r\n");
    const struct {
        const char* what;
        int pres, maxComb;
        std::vector<CDesignResOrder::CombEntry> combs;
        std::string body;
    } cases[] = {
        {"combination 3 fails, 4 is listed",
         1,
         0,
         {{3, 4}},
         "   SEL               3                 No Convergence!\r\n"
         "   SEL       ALL   ALL     4     Value      20   300.0    1.50    0.30   100.0    0.50\r\n"
         "                                  Elem       2       1       1       2       2       2\r\n"
         "                                 Group       2       1       1       2       2       2\r\n\r\n" +
             noConv},
        {"ratios",
         0,
         0,
         {{4, 4}},
         "   SEL       ALL   ALL     4        UR              60      40      70\r\n"
         "                                  Elem               1       1       2\r\n"
         "                                 Group               1       1       2\r\n\r\n" +
             Closing("Maximum utilization ratios                          60      40      70\r\n")},
        {"both flags over 4",
         1,
         1,
         {{4, 4}},
         "   SEL       ALL   ALL   SEL     Value      20   300.0    1.50    0.30   100.0    0.50\r\n"
         "                                  Elem       2       1       1       2       2       2\r\n"
         "                                 Group       2       1       1       2       2       2\r\n"
         "                                  Comb       4       4       4       4       4       4\r\n" +
             Closing("Extreme values                              20   300.0    1.50    0.30   100.0    0.50\r\n")},
        {"both flags over 3 and 4",
         1,
         1,
         {{3, 4}},
         "   SEL             SEL                 No Convergence!\r\n" + noConv},
        {"only combination 5, which fails before any record is read", 1, 0, {{5, 5}}, Closing(kNoResults)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDesignResOrder o = Order(4, c.pres, 0, 2, {{1, 2, 0, 0}}, c.combs, 1, c.maxComb);
        EXPECT_EQ(Body(o), c.body);
    }
}

// Two designed sections (b 300, h 500, Es 200000 MPa): section 1 with 3 bars of 20 at the bottom
// (group 1, type 16) and 2 of 16 at the top (group 2, type 1), section 2 with the bottom bars alone.
// Force set 1 is ULS (no crack width), 2 SLS. Strains from the strain planes: section 1 bottom
// 1.58405 and top -0.4678 (ULS), top -0.2142 in SLS, in compression so wk 0; section 2 bottom
// 0.4156 in SLS with wk = Srk (0.6 fs / Es) = 235.11 (0.6 83.12 / 200000).
TEST_F(ReinfListingTest, TwoDesignedSections) {
    AddElement(-1, {0.0});
    AddElement(-2, {0.0});
    StoreBars(-1, 0.0, 16, 1, {Strained(1, 16, 1.58405), Strained(2, 1, -0.4678)});
    StoreBars(-1, 0.0, 16, 2, {Strained(1, 16, 1.036, 0.2015), Strained(2, 1, -0.21415, 0.0)});
    StoreBars(-2, 0.0, 16, 1, {Strained(1, 16, 0.7834)});
    StoreBars(-2, 0.0, 16, 2, {Strained(1, 16, 0.4156, 235.11 * 0.6 * 83.12 / 200000)});
    CDesignResOrder o = Order(4, 1, 1, 2, {{1, 2, 0, 0}}, {{1, 2}});
    EXPECT_EQ(Body(o), "     0         1     1     1     Value      16   316.8    1.58       -   316.8    1.58\r\n"
                       "     0         1     2     1     Value       1   -93.6   -0.47       -   -93.6   -0.47\r\n"
                       "     0         1     1     2     Value      16   207.2    1.04    0.20   207.2    1.04\r\n"
                       "     0         1     2     2     Value       1   -42.8   -0.21    0.00   -42.8   -0.21\r\n"
                       "     0         2     1     1     Value      16   156.7    0.78       -   156.7    0.78\r\n"
                       "     0         2     1     2     Value      16    83.1    0.42    0.06    83.1    0.42\r\n" +
                           Closing("Extreme values                              16   316.8    1.58    0.20   -93.6   "
                                   "-0.47\r\n"));

    // The beam's mid-span by element: Mx 120 in combination 10, 80 in combination 11.
    AddElement(2, {1.0});
    StoreBars(2, 1.0, 2, 10, {Strained(1, 16, 1.58405), Strained(2, 1, -0.4678)});
    StoreBars(2, 1.0, 2, 11, {Strained(1, 16, 1.036, 0.2015), Strained(2, 1, -0.21415, 0.0)});
    CDesignResOrder beam = Order(4, 1, 0, 2, {{1, 3, 0, 0}}, {{10, 11}});
    const std::string body = Body(beam);
    EXPECT_NE(body.find("     2      1.00     2    10     Value       1   -93.6   -0.47       -   -93.6   -0.47\r\n"),
              std::string::npos)
        << body;
    EXPECT_NE(body.find(Closing("Extreme values                              16   316.8    1.58    0.20   -93.6   "
                                "-0.47\r\n")),
              std::string::npos)
        << body;
}

}  // namespace
