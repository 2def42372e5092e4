// The beam wizard's summary after a calculation at the pages' defaults on a project of codes 101
// and 201: the header, the input blocks and the result columns (checked against the hand values
// of three equal spans), the cells a run without SLS or without any design leaves out, and the
// summary shown in the listing dialog by "View Results...".
#include <gtest/gtest.h>

#include <string>

#include "dialogs/common/ListingDlg.h"
#include "dialogs/tests/DlgTestSupport.h"
#include "dialogs/wizard/BeamWizSheet.h"
#include "dialogs/wizard/BeamWizSummary.h"

using namespace vx;
using dlgtest::DlgTest;

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class BeamWizSummaryTest : public DlgTest {
protected:
    void SetUp() override {
        DlgTest::SetUp();
        NewProject(101, 201);
        model->SetName("New project");
        model->SetProjectNo(1);
    }
    // The summary after a calculation with `edit` applied to the defaults.
    std::string Summary(void (*edit)(BeamWizInput&) = nullptr) {
        CBeamWizSheet sheet(model.get());
        if (edit) edit(sheet.Input());
        EXPECT_EQ(sheet.Calculate(), 1);
        return BeamWizSummary(sheet.Input(), model.get());
    }
};

TEST_F(BeamWizSummaryTest, TheDefaultRunGivesTheHandValuesPerSpanAndSupport) {
    const std::string text = Summary();
    const char* lines[] = {
        "    Beam Wizard 1.0              New project                                     Proj.:          1\r\n",
        "    Summary for Beam Wizard\r\n\r\n",
        "    Number of spans        :        3\r\n",
        "    Span 1                 :    5.000 m\r\n",
        "    Width                  :    0.400 m\r\n",
        "    Concrete               :    C45\r\n",
        "    Dead weight            :      0.5 kN/m2\r\n",
        "    Environmental class    :       MA\r\n",
        "    Beam model results           Span 1      Span 2      Span 3\r\n",
        "    Mx  (min)             :   -23.1 kNm   -23.1 kNm   -23.1 kNm\r\n",
        "    Mx  (max)             :    17.8 kNm     7.4 kNm    17.8 kNm\r\n",
        "    Support reaction forces   Support 1   Support 2   Support 3   Support 4\r\n",
        "    Fz  (min vertical)    :    12.4 kN     34.2 kN     34.2 kN     12.4 kN \r\n",
        "    Fz  (max vertical)    :    18.4 kN     50.2 kN     50.2 kN     18.4 kN \r\n",
        "    Design calculation results\r\n",
    };
    for (const char* line : lines) EXPECT_TRUE(Has(text, line)) << line << "\n" << text;
    // The reinforcement the project holds is described.
    EXPECT_TRUE(Has(text, "    Upper face             :   ")) << text;
    EXPECT_TRUE(Has(text, "    Shear reinforcement    :   ")) << text;
    // Every cell has data: no dash in the result block.
    const std::string results = text.substr(text.find("*** Result summary ***"));
    EXPECT_FALSE(Has(results, " - ")) << results;
    EXPECT_FALSE(Has(results, "e+")) << results;
}

TEST_F(BeamWizSummaryTest, WithoutSlsTheDeflectionAndCrackCellsShowTheDashAndWithoutDesignNoBlock) {
    const std::string uls = Summary([](BeamWizInput& in) { in.sls = false; });
    EXPECT_TRUE(Has(uls, "    uz  (SLS, Eck)        :        -           -           -   \r\n")) << uls;
    EXPECT_TRUE(Has(uls, "    wk                    :       -          -          -   \r\n")) << uls;
    const size_t ur = uls.find("    Vcd (UR)              :");
    ASSERT_NE(ur, std::string::npos) << uls;
    EXPECT_TRUE(Has(uls.substr(ur, uls.find("\r\n", ur) - ur), " %")) << uls;

    const std::string none = Summary([](BeamWizInput& in) {
        in.uls = false;
        in.sls = false;
    });
    EXPECT_FALSE(Has(none, "Design calculation results")) << none;
    EXPECT_TRUE(Has(none, "    ULS combinations       :       NO\r\n")) << none;
}

TEST_F(BeamWizSummaryTest, ViewResultsShowsTheSummaryInTheListingDialog) {
    std::string shown;
    PushModalScript([&](CWnd& w) {
        auto& sheet = static_cast<CBeamWizSheet&>(w);
        while (sheet.GetActiveIndex() < 6) ASSERT_TRUE(sheet.PressNext());
        PushModalScript([&](CWnd& listing) {
            shown = static_cast<CDialog&>(listing).GetDlgItemText(CListingDlg::kTextId);
            static_cast<CDialog&>(listing).EndDialog(IDOK);
        });
        sheet.m_page6.Click(CBeamWizPage6::kIdCalculate);
        sheet.m_page6.Click(CBeamWizPage6::kIdViewResults);
        EXPECT_EQ(shown, BeamWizSummary(sheet.Input(), model.get()));
        sheet.PressCancel();
    });
    Modal(100);
    EXPECT_TRUE(Has(shown, "    Fz  (max vertical)    :    18.4 kN ")) << shown;
    EXPECT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);
}

}  // namespace
