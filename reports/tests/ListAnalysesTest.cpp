// Calculation groups (510), analyses (511) and run statistics (710), from command text; the
// outcome of a run (status, statistics, modes) is set on the records as the analysis leaves it.
#include <algorithm>

#include "model/Analysis.h"
#include "model/CalcGroup.h"
#include "model/EigenMode.h"
#include "model/Model.h"
#include "reports/tests/ListingFixture.h"

class ListAnalysesTest : public ListingFixture {
protected:
    void SetUp() override {
        ListingFixture::SetUp();
        Input("NODE, 1, 2, 1, 0, 0, 0, 10\n"
              "ELEM, 1, 1, 1, 1, 2\n"
              "LOAD, 1, 1, 1, 1, 1, 3, -10, -10, \"Dead\"\n"
              "LOAD, 2, 1, 1, 1, 1, 3, -10, -10, \"Live\"\n"
              "CALCGRP, 1, STATIC, 1, 2, 1, \"Static\"\n"
              "CALCGRP, 2, EIGEN, 10, , , \"Modes\"\n"
              "ANSETUP, 1, YES, , , , \"With axial\"\n"
              "ANALYSIS, 1, 1, 1, 1, 0, \"Static deck\"\n"
              "ANALYSIS, 2, 0, 2, 0, 0, \"Eigenmodes\"\n"
              "ANALYSIS, 3, 0, 9, 0, 0, \"Lost group\"",
              0);
        if (!m_model->GetModelPtr(0)) m_model->AddModel(std::make_unique<CModel>(0, "All", nullptr), 0);
    }
    // What a completed run leaves on an analysis.
    void Complete(int no, std::initializer_list<int> stats) {
        CAnalysis* analysis = m_model->GetAnalysisPtr(no);
        ASSERT_NE(analysis, nullptr);
        int values[CAnalysis::kRunStatCount] = {};
        int i = 0;
        for (int v : stats) values[i++] = v;
        analysis->SetRunStatistics(values);
        analysis->SetAnalysisStatus(1);
    }
    void AddEigenModes() {
        CModel* model = m_model->GetModelPtr(0);
        for (int i = 1; i <= 2; ++i) {
            auto mode = std::make_unique<CEigenMode>(i, 0);
            mode->SetEigenFreq(1.234 * i);
            model->AddEigenMode(std::move(mode));
        }
    }
};

TEST_F(ListAnalysesTest, CalculationGroupsListTheirContents) {
    // A group may name a load case that is gone: only existing ones are listed.
    m_model->GetCalcGroupPtr(1)->SetLoadNoArray({1, 7, 2});
    EXPECT_EQ(Lines(Listing(510)),
              (std::vector<std::string>{
                  "CALCULATION GROUP NO.         :  1",
                  "Calculation group name        :  Static",
                  Pad("Analysis type                 :  Ordinary static analysis.", 65),
                  Pad("Calculation group contents    :  Load no.:Name:", 74),
                  Pad(std::string(36, ' ') + "1     Dead", 74),
                  Pad(std::string(36, ' ') + "2     Live", 74),
                  "",
                  " ",
                  "CALCULATION GROUP NO.         :  2",
                  "Calculation group name        :  Modes",
                  Pad("Analysis type                 :  Eigenmode analysis.", 65),
                  Pad("Calculation group contents    :  10 Modes to be calculated", 67),
                  "",
                  " ",
                  "",
                  " ",
              }));
    m_model->EmptyCalcGroupList();
    EXPECT_EQ(Listing(510), "No data entered\r\n");
}

TEST_F(ListAnalysesTest, AnalysesShowStatusSetupAndStatisticsOfCompletedRuns) {
    Complete(1, {30, 12, 1, 30, 2});
    Complete(2, {30, 12, 1, 30, 10});
    AddEigenModes();
    const std::string blanks19(19, ' ');
    EXPECT_EQ(Lines(Listing(511)),
              (std::vector<std::string>{
                  "ANALYSIS NO.    :  1",
                  Pad("Analysis name   :  Static deck", 51),
                  Pad("Analysis type.  :  Ordinary static analysis.", 51),
                  "Model no.       :  1",
                  "Calc. group no. :  1",
                  Pad("Analysis status :  Calculation completed!", 51),
                  "Analysis setup  :  No.:    1    ",
                  "                  Name:   With axial",
                  "                   Include axial:    YES ",
                  "Run Statistics  :  Number of DOFs          =    30",
                  blanks19 + "Band width              =    12",
                  blanks19 + "Number of DOFs pr block =    30",
                  blanks19 + "Number of loadcases     =     2",
                  "",
                  "ANALYSIS NO.    :  2",
                  Pad("Analysis name   :  Eigenmodes", 51),
                  Pad("Analysis type.  :  Eigen mode analysis.", 51),
                  "Model no.       :  0",
                  "Calc. group no. :  2",
                  Pad("Analysis status :  Calculation completed!", 51),
                  "Analysis setup  :  Default! ",
                  "Run Statistics  :  Number of DOFs          =    30",
                  blanks19 + "Band width              =    12",
                  blanks19 + "Number of DOFs pr block =    30",
                  blanks19 + Pad("Number of modes", 25) + "    10",
                  "",
                  "",
                  "Calculated eigenmodes:",
                  "     1.eigenmode      1.234 [Hz]",
                  "     2.eigenmode      2.468 [Hz]",
                  "",
                  "ANALYSIS NO.    :  3",
                  Pad("Analysis name   :  Lost group", 51),
                  Pad("Analysis type.  :  Not defined.", 51),
                  "Model no.       :  0",
                  "Calc. group no. :  9",
                  Pad("Analysis status :  Not calculated!", 51),
                  "Analysis setup  :  Default! ",
                  "",
              }));
    // A completed analysis of a missing group still shows every statistic.
    Complete(3, {5, 4, 3, 2, 1});
    const auto lines = Lines(Listing(511));
    EXPECT_EQ(lines[lines.size() - 5], "Run Statistics  :  Number of DOFs          =     5");
    EXPECT_EQ(lines[lines.size() - 2], blanks19 + "Number of loadcases     =     1");

    m_model->EmptyAnalysisList();
    std::string text;
    EXPECT_EQ(m_server.MakeListing(511, text), 1);
    EXPECT_EQ(text, "");
}

TEST_F(ListAnalysesTest, DynamicAnalysesShowOnlyTheirLoadCaseCount) {
    m_model->GetCalcGroupPtr(2)->SetAnalysisType(5);
    Complete(2, {30, 12, 1, 30, 4});
    const auto lines = Lines(Listing(511));
    const auto at = std::find(lines.begin(), lines.end(), Pad("Analysis type.  :  Stochastic wind analysis.", 51));
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at + 5), "Run Statistics  :  " + std::string(19, ' ') + "Number of loadcases     =     4");
    EXPECT_EQ(*(at + 6), "");
}

TEST_F(ListAnalysesTest, RunStatisticsOfTheLastSolution) {
    const int stats[5] = {120, 18, 2, 60, 3};
    m_model->SetRunStatistics(stats);
    EXPECT_EQ(Listing(710), "Number of DOFs          =   120\r\n"
                            "Band width              =    18\r\n"
                            "Number of blocks        =     2\r\n"
                            "Number of DOFs pr block =    60\r\n"
                            "Number of loadcases     =     3\r\n");
    AddEigenModes();
    EXPECT_EQ(Lines(Listing(710)).back(), "     2.eigenmode      2.468 [Hz]");
}
