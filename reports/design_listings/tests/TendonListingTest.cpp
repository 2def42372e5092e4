// The tendon listing (item 5) on section design results stored by hand: the cells of one prestress
// group record (the decompression strain epscp among them), the ratio cells by element and by
// section, which section summaries are written, and the rows of a pretensioned section worked by
// hand. Expected rows are whole lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/design_listings/tests/DesignListingTestStore.h"

namespace {

using namespace design_listing_test;

// One prestress group record: fp in kN/m2, strains in per mille, wkp in mm.
struct Cables {
    int group;
    double fp = -1e100, epsp = -1e100, wkp = -1.0, epscp = -1.0;
    int urFp = -1, urEpsp = -1, urWkp = -1;
};

class TendonListingTest : public DesignListingStoreTest {
protected:
    void StoreCables(int element, double x, int code, int number, const std::vector<Cables>& groups) {
        CSectionRes r;
        r.SetElementNo(element);
        r.SetXoverL(x);
        r.SetCode(code);
        r.SetLcNo(number);
        for (const Cables& c : groups) {
            auto rec = std::make_unique<CPrestGroupRes>(c.group);
            rec->SetFp(c.fp);
            rec->SetEpsp(c.epsp);
            rec->SetWkp(c.wkp);
            rec->SetEpscp(c.epscp);
            rec->SetURfp(c.urFp);
            rec->SetURepsp(c.urEpsp);
            rec->SetURwkp(c.urWkp);
            r.GetPrestGroupResList()->push_back(std::move(rec));
        }
        ASSERT_EQ(Store()->SectResInBase(0, BASE_WRITE, m_model->GetNo(), element, x, code, number, &r), 1);
    }
};

// The four value cells of one group and the closing row: epscp is a strain like any other but for
// the design's marks of "not computed" (-1.0, -2.0 for a group not checked for cracks, -1e100 for a
// group without units).
TEST_F(TendonListingTest, CellsOfOneGroup) {
    const struct {
        const char* what;
        Cables cables;
        const char* cells;
    } cases[] = {
        {"fp 1000000", {1, 1000000, 5.0, 0.05, 0.1}, "  1000.0    5.00    0.05    0.10"},
        {"epscp -0.5", {1, 900000, 4.6, -1.0, -0.5}, "   900.0    4.60       -   -0.50"},
        {"epscp -1.5, a well compressed tendon", {1, 900000, 4.6, -1.0, -1.5}, "   900.0    4.60       -   -1.50"},
        {"epscp not computed", {1, 900000, 4.6, -1.0, -1.0}, "   900.0    4.60       -       -"},
        {"not checked for cracks", {1, 900000, 4.6, -1.0, -2.0}, "   900.0    4.60       -       -"},
        {"a group without units", {1, -1e100, -1e100, -1.0, -1e100}, "       -       -       -       -"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_model = std::make_unique<CStructure>(2);
        AddElement(-4, {0.0});
        StoreCables(-4, 0.0, 16, 3, {c.cables});
        CDesignResOrder o = Order(5, 1, 1, 2, {{4, 4, 0, 0}}, {{3, 3}});
        EXPECT_EQ(Body(o), std::string("     0         4     1     3     Value") + c.cells + "\r\n" +
                               Closing(std::string("Extreme values                        ") + c.cells + "\r\n"));
    }
}

// Every column keeps its largest figure, epscp included: -1.5 is larger than nothing, -0.5 larger
// than -1.5; a mark never takes part.
TEST_F(TendonListingTest, EpscpExtremes) {
    const struct {
        const char* what;
        double first, second;
        std::string cell, group;
    } cases[] = {
        {"-1.5 and -0.5", -1.5, -0.5, "   -0.50", "       2"},
        {"-0.5 and -1.5", -0.5, -1.5, "   -0.50", "       1"},
        {"-1.5 and a mark", -1.5, -1.0, "   -1.50", "       1"},
        {"two marks", -2.0, -1.0, "       -", "      -1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_model = std::make_unique<CStructure>(2);
        AddElement(1, {0.0});
        StoreCables(1, 0.0, 2, 1, {{1, 1000000, 5.0, 0.1, c.first}, {2, 1000000, 5.0, 0.1, c.second}});
        CDesignResOrder o = Order(5, 1, 0, 2, {{1, 1, 0, 0}}, {{1, 1}}, 0, 1);
        EXPECT_EQ(Body(o),
                  "     1      0.00   ALL   SEL     Value  1000.0    5.00    0.10" + c.cell + "\r\n" +
                      "                                 Group       2       2       2" + c.group + "\r\n" +
                      "                                  Comb       1       1       1" +
                      (c.group == "      -1" ? "      -1" : "       1") + "\r\n\r\n" +
                      Closing("Extreme values                          1000.0    5.00    0.10" + c.cell + "\r\n"));
    }
}

// In ratios, by element every row ends with an empty cell under epscp (its position -1); by section
// the rows end after the ratio of wkp; the overall row by section leads with "SEL", "ALL", "SEL".
TEST_F(TendonListingTest, RatioCellsByElementAndBySection) {
    const Cables cables{1, 1000000, 5.0, 0.1, 0.2, 67, 56, -1};
    AddElement(1, {0.0});
    AddElement(-1, {0.0});
    StoreCables(1, 0.0, 2, 1, {cables});
    StoreCables(-1, 0.0, 16, 1, {cables});
    CDesignResOrder byElement = Order(5, 0, 0, 2, {{1, 1, 0, 0}}, {{1, 1}}, 1, 1);
    EXPECT_EQ(Body(byElement),
              "   SEL       ALL   ALL   SEL        UR      67      56       -       -\r\n"
              "                                  Elem       1       1      -1      -1\r\n"
              "                                 Group       1       1      -1      -1\r\n"
              "                                  Comb       1       1      -1      -1\r\n" +
                  Closing("Maximum utilization ratios                  67      56       -       -\r\n"));
    CDesignResOrder bySection = Order(5, 0, 1, 2, {{1, 1, 0, 0}}, {{1, 1}}, 1, 1);
    EXPECT_EQ(Body(bySection), "     0       SEL   ALL   SEL        UR      67      56       -\r\n"
                               "                                  Sect       1       1      -1\r\n"
                               "                                 Group       1       1      -1\r\n"
                               "                                  Comb       1       1      -1\r\n" +
                                   Closing("Maximum utilization ratios                  67      56       -\r\n"));
    CDesignResOrder rows = Order(5, 0, 0, 2, {{1, 1, 0, 0}}, {{1, 1}});
    const std::string row = "     1      0.00     1     1        UR      67      56       -       -\r\n";
    EXPECT_EQ(Body(rows).substr(0, row.size()), row);
}

// Section summaries: by element every design section with results writes one (empty values where
// it has no tendons), by section only the sections from the first group record on.
TEST_F(TendonListingTest, WhichSectionSummariesAreWritten) {
    const std::string none = kNone;
    const std::string empty = "   ALL   SEL     Value" + none + none + none + none + "\r\n" +
                              "                                 Group      -1      -1      -1      -1\r\n"
                              "                                  Comb      -1      -1      -1      -1\r\n\r\n";
    const std::string full = "   ALL   SEL     Value  1000.0    5.00       -       -\r\n"
                             "                                 Group       1       1      -1      -1\r\n"
                             "                                  Comb       1       1      -1      -1\r\n\r\n";
    const std::string closing = Closing("Extreme values                          1000.0    5.00       -       -\r\n");
    const struct {
        const char* what;
        int selectBy;
        std::string rows;
    } cases[] = {
        {"by element", 0, "     1      0.00" + empty + "     2      0.00" + full},
        {"by section", 1, "     0         2" + full + "     0         3" + empty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_model = std::make_unique<CStructure>(2);
        const int sign = c.selectBy ? -1 : 1;
        const int code = c.selectBy ? 16 : 2;
        for (int n = 1; n <= 3; ++n) AddElement(sign * n, {0.0});
        // Section 1 has a result without tendons, section 2 one group, section 3 no result.
        StoreCables(sign * 1, 0.0, code, 1, {});
        StoreCables(sign * 2, 0.0, code, 1, {{1, 1000000, 5.0}});
        CDesignResOrder o = Order(5, 1, c.selectBy, 2, {{1, 3, 0, 0}}, {{1, 1}}, 0, 1);
        EXPECT_EQ(Body(o), c.rows + closing);
    }
}

// Free section 2 of reference line 0, pretensioned: two cables of 150 mm2 at y = -0.15 m, prestrain
// 5 per mille, Ep 195000 MPa (a cable carries 195000 (5 + eps) / 1000 MPa), fpd 1617.39 MPa.
// Force set 1 (ULS): eps 0.6066 at the cables. Force set 2 (SLS): eps 0.3231, the crack width of
// the reference bars scaled by the strains, 0.32312 / 0.41559 0.05862 mm, and the concrete strain
// 40 mm below the cables eps0 + kappa 0.19 = 0.045721 + 1.849331 0.19.
TEST_F(TendonListingTest, APretensionedSection) {
    const auto fp = [](double eps) { return 195000.0 * (5.0 + eps); };
    AddElement(-2, {0.0});
    StoreCables(-2, 0.0, 16, 1, {{1, fp(0.6066), 5.6066, -1.0, -1.0, 67, 56, -1}});
    StoreCables(-2, 0.0, 16, 2,
                {{1, fp(0.3231), 5.3231, 0.32312 / 0.41559 * 0.05862, 0.045721 + 1.849331 * 0.19, 64, 53, 23}});
    CDesignResOrder values = Order(5, 1, 1, 2, {{1, 2, 0, 0}}, {{1, 2}});
    EXPECT_EQ(Body(values), "     0         2     1     1     Value  1093.3    5.61       -       -\r\n"
                            "     0         2     1     2     Value  1038.0    5.32    0.05    0.40\r\n" +
                                Closing("Extreme values                          1093.3    5.61    0.05    0.40\r\n"));
    CDesignResOrder ratios = Order(5, 0, 1, 2, {{1, 2, 0, 0}}, {{1, 1}});
    EXPECT_EQ(Body(ratios), "     0         2     1     1        UR      67      56       -\r\n" +
                                Closing("Maximum utilization ratios                  67      56       -\r\n"));
}

}  // namespace
