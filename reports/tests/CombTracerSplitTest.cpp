// The combination tracer fed by the combination server: a sorted combination formed by CALCCOMB from
// a command file's load cases, split at one section for one row, sums in the tracer listing to the
// row that CALCCOMB stored.
#include "analysis/CombServer.h"
#include "model/MemResBase.h"
#include "model/SortComb.h"
#include "platform/Format.h"
#include "reports/tests/ListingFixture.h"

namespace {

class CombTracerSplitTest : public ListingFixture {};

TEST_F(CombTracerSplitTest, TracerSumOfTheSplitEqualsTheStoredRow) {
    Input("NODE, 1, 13, 1, 0, 0, 0, 5\n"
          "ELEM, 1, 12, 1, 1, 2, 1\n"
          "DESGINS, 12, 0, 0, 0, 1, 0.5\n"
          "FORCE, 1, 1, 12, 2, 10, -2, 3, 40, 4, 6\n"
          "FORCE, 1, 2, 12, 2, -6, 5, -1, -8, -6, 2\n"
          "FORCE, 1, 3, 12, 2, 2, 1, 1, 1, 9, -30\n"
          "SORTCOMB, 1, ULS, LC, 4, 1, 1.35, 2, 1.5, 3, 0.9, \"Unfavourable\"\n"
          "CALCCOMB, 2");
    CSortComb* comb = m_model->GetSortCombPtr(1);
    ASSERT_NE(comb, nullptr);
    CCombServer combServer(m_model.get(), nullptr);
    EXPECT_EQ(combServer.CalcComb(12), 0);  // no sort lines: nothing for the line entry to do
    for (int row = 0; row < 12; ++row) {
        SCOPED_TRACE(row);
        CLoadfactList factors;
        combServer.SplitSortComb(comb, &factors, 1.0, row, 12, 0.5);
        ASSERT_FALSE(factors.empty());
        std::string text;
        ASSERT_EQ(m_server.MakeCombTracerListing(text, &factors, 12, 0.5, row, comb->GetCombMethod(), 1, 3, 0, 1,
                                                 *comb->GetName(), ""),
                  1);
        double stored[6];
        int ls = 0, lt = 0;
        ASSERT_TRUE(m_model->GetMemResBasePtr()->GetForce(21 + row, 1, 12, 0.5, ls, lt, stored));
        const std::string sum = vx::Format("%10.1f %10.1f %10.1f %10.1f %10.1f %10.1f\r\n", stored[0], stored[1],
                                           stored[2], stored[3], stored[4], stored[5]);
        EXPECT_NE(text.find("Calc. sum :" + sum), std::string::npos) << sum << text;
    }
}

}  // namespace
