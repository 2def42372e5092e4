// Calculation groups (510), analyses (511) and run statistics (710), from command text; the
// outcome of a run (status, statistics, modes) is set on the records as the analysis leaves it.
#include <algorithm>

#include "model/Analysis.h"
#include "model/CalcGroup.h"
#include "model/EigenMode.h"
#include "model/Model.h"
#include "model/RunLog.h"
#include "model/Structure.h"
#include "reports/tests/ListingFixture.h"

// Builds a small project from command text, writes run outcomes onto its records by hand and
// compares listings 510, 511 and 710 with the expected text. SetUp gives two load cases, a static
// and an eigenmode group, and three analyses, the third pointing at a group that does not exist.
// Complete then marks an analysis as run and AddEigenModes hangs modes on model 0; both need the
// records SetUp makes. The tests change m_model as they go, so the order of their steps decides
// what a later listing shows.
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
        // AddEigenModes uses the pointer to model 0 without a check, and analyses 2 and 3 refer to
        // model 0, so it must exist before a test starts. It is added here when the commands above
        // have not made it.
        if (!m_model->GetModelPtr(0)) m_model->AddModel(std::make_unique<CModel>(0, "All", nullptr), 0);
    }
    // What a completed run leaves on an analysis.
    void Complete(int no, std::initializer_list<int> stats) {
        // ASSERT_NE leaves this helper, not the test that called it: with an unknown number the
        // test is marked failed but runs on without the statistics.
        CAnalysis* analysis = m_model->GetAnalysisPtr(no);
        ASSERT_NE(analysis, nullptr);
        // The values are, in order, DOFs, band width, blocks, DOFs per block, and load cases or
        // modes. The array starts as zeros, so a shorter list leaves the rest 0; a list may hold
        // at most kRunStatCount values.
        int values[CAnalysis::kRunStatCount] = {};
        int i = 0;
        for (int v : stats) values[i++] = v;
        analysis->SetRunStatistics(values);
        analysis->SetAnalysisStatus(1);
    }
    void AddEigenModes() {
        CModel* model = m_model->GetModelPtr(0);
        // Mode i gets 1.234 * i Hz, so the listed frequencies 1.234 and 2.468 differ and a swapped
        // or repeated mode would show.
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
    // Every group block ends with an empty line and a line of one blank, and a second such pair
    // closes the listing. For an eigenmode group the contents are the number of modes asked for,
    // 10, instead of load cases.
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
    // With no groups left, 510 says so in words, unlike 511, which writes nothing for an empty
    // analysis list.
    m_model->EmptyCalcGroupList();
    EXPECT_EQ(Listing(510), "No data entered\r\n");
}

TEST_F(ListAnalysesTest, AnalysesShowStatusSetupAndStatisticsOfCompletedRuns) {
    // The fifth value is labelled by the type of the group: analysis 1 is static, so 2 is a number
    // of load cases; analysis 2 is an eigenmode run, so 10 is a number of modes. The third value,
    // the blocks, is not shown by 511 but is by 710.
    Complete(1, {30, 12, 1, 30, 2});
    Complete(2, {30, 12, 1, 30, 10});
    // Two modes are stored while the statistics of analysis 2 say 10: the count comes from the
    // statistics, the frequency lines from the modes model 0 really holds.
    AddEigenModes();
    const std::string blanks19(19, ' ');
    // Analysis 1 names setup 1 and gets its details; the other two have setup 0 and print
    // "Default!". Analysis 3 names group 9, so its type is "Not defined.", and as it has not run
    // it has no statistics.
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
    // Analysis 3 is last, so its block is read from the end: DOFs 5, band width 4, DOFs per block
    // 2, load cases 1, then the closing empty line. With no group to tell the type, the fifth
    // value is labelled as load cases.
    EXPECT_EQ(lines[lines.size() - 5], "Run Statistics  :  Number of DOFs          =     5");
    EXPECT_EQ(lines[lines.size() - 2], blanks19 + "Number of loadcases     =     1");

    m_model->EmptyAnalysisList();
    std::string text;
    // An empty analysis list still counts as success: the return value is 1 and the text stays
    // empty.
    EXPECT_EQ(m_server.MakeListing(511, text), 1);
    EXPECT_EQ(text, "");
}

TEST_F(ListAnalysesTest, DynamicAnalysesShowOnlyTheirLoadCaseCount) {
    // Group 2 belongs to analysis 2, so changing its type here turns that analysis into a
    // stochastic wind run without touching the analysis record.
    m_model->GetCalcGroupPtr(2)->SetAnalysisType(5);
    Complete(2, {30, 12, 1, 30, 4});
    const auto lines = Lines(Listing(511));
    const auto at = std::find(lines.begin(), lines.end(), Pad("Analysis type.  :  Stochastic wind analysis.", 51));
    ASSERT_NE(at, lines.end());
    // Model, group, status and setup come between the type and the statistics, hence the offset 5.
    // The load case line keeps its own 19 blanks after the "Run Statistics" label, because the
    // lines that normally come before it are left out.
    EXPECT_EQ(*(at + 5), "Run Statistics  :  " + std::string(19, ' ') + "Number of loadcases     =     4");
    EXPECT_EQ(*(at + 6), "");
}

// With no run logged (a project just opened, or its results deleted), what the project keeps: its
// last run without an analysis record, then each analysis that has run, a failed one without the
// statistics an earlier run may have left; one never run is left out.
TEST_F(ListAnalysesTest, RunStatisticsKeptWithTheProjectWhenNoRunIsLogged) {
    const int stats[5] = {120, 18, 2, 60, 3};
    m_model->SetRunStatistics(stats);
    Complete(1, {30, 12, 1, 30, 2});
    Complete(2, {30, 12, 2, 15, 4});
    // Complete has to come first: it stores statistics and sets status 1, which is then
    // overwritten with 2. The failed analysis thus holds the numbers 30, 12, 2, 15 and 4, and the
    // listing must leave them out.
    m_model->GetAnalysisPtr(2)->SetAnalysisStatus(2);
    EXPECT_EQ(Listing(710),
              "No analysis run since the project was opened or its results were deleted: the statistics kept\r\n"
              "with the project follow. Those of earlier runs are not kept beyond these.\r\n\r\n"
              "Last run without an analysis record (after a wind or earthquake run: the system of its modes):\r\n"
              "Number of DOFs          =   120\r\n"
              "Band width              =    18\r\n"
              "Number of blocks        =     2\r\n"
              "Number of DOFs pr block =    60\r\n"
              "Number of loadcases     =     3\r\n\r\n"
              "ANALYSIS NO.    :  1\r\n" +
                  Pad("Analysis name   :  Static deck", 51) + "\r\n" +
                  Pad("Analysis type.  :  Ordinary static analysis.", 51) + "\r\n" + "Model no.       :  1\r\n" +
                  Pad("Analysis status :  Calculation completed!", 51) +
                  "\r\n"
                  "Number of DOFs          =    30\r\n"
                  "Band width              =    12\r\n"
                  "Number of blocks        =     1\r\n"
                  "Number of DOFs pr block =    30\r\n"
                  "Number of loadcases     =     2\r\n\r\n"
                  "ANALYSIS NO.    :  2\r\n" +
                  Pad("Analysis name   :  Eigenmodes", 51) + "\r\n" +
                  Pad("Analysis type.  :  Eigen mode analysis.", 51) + "\r\n" + "Model no.       :  0\r\n" +
                  Pad("Analysis status :  Calculation failed!", 51) + "\r\n\r\n");
    // Modes are added after the first comparison because they lengthen the listing: the frequency
    // lines come at its very end.
    AddEigenModes();
    EXPECT_EQ(Lines(Listing(710)).back(), "     2.eigenmode      2.468 [Hz]");
}

// A logged earthquake or wind run assembles no system: its block names the eigenvalue run of its
// model whose modes it read, or the modes kept with the project when the log holds none.
TEST_F(ListAnalysesTest, ALoggedDynamicRunNamesWhereItsModesCameFrom) {
    CSolutionRun quake;
    quake.type = AN_EARTHQUAKE;
    quake.completed = true;
    quake.stats[4] = 2;
    // Copied from quake before the type is changed, so the eigenvalue runs are also completed and
    // also report 2 load cases.
    CSolutionRun eigen = quake;
    eigen.type = AN_EIGEN;
    eigen.modelNo = 1;
    // Runs are numbered in the order they are added: 1 earthquake, 2 eigenvalue on model 1, 3
    // earthquake, 4 eigenvalue on model 0, 5 earthquake. Run 5 can therefore name run 4, while run
    // 3 may not take the modes of run 2.
    for (const CSolutionRun& run : {quake, eigen, quake}) m_model->GetRunLog().Add(run);
    eigen.modelNo = 0;
    m_model->GetRunLog().Add(eigen);
    m_model->GetRunLog().Add(quake);
    const std::vector<std::string> lines = Lines(Listing(710));
    std::vector<std::string> said;
    // rfind with position 0 tests for a prefix, so said keeps the mode source and load case lines
    // in listing order and drops the rest of each block.
    for (const std::string& line : lines)
        if (line.rfind("Eigenmodes", 0) == 0 || line.rfind("Number of loadcases", 0) == 0) said.push_back(line);
    // Runs 1 and 3 read model 0's modes: the log has none for run 1, and run 2 solved model 1.
    EXPECT_EQ(said, (std::vector<std::string>{
                        "Eigenmodes      :  those kept with the project (no system of its own)",
                        "Number of loadcases     =     2",
                        "Number of loadcases     =     2",
                        "Eigenmodes      :  those kept with the project (no system of its own)",
                        "Number of loadcases     =     2",
                        "Number of loadcases     =     2",
                        "Eigenmodes      :  of run no. 4, whose system it reads (none of its own)",
                        "Number of loadcases     =     2",
                    }));
    // The earthquake's block has no line of a system: no zeros where it assembled none.
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Band width", 0) == 0; }),
        2);
    // Deleting the results also empties the run log, so 710 goes back to the heading for a project
    // without logged runs.
    m_model->DeleteCalcResults(0, 0);
    EXPECT_EQ(Lines(Listing(710)).front(),
              "No analysis run since the project was opened or its results were deleted: the statistics kept");
}
