// CHART and CHARTLN through the interpreter and through vexa-batch: a chart added to the project
// (a second one of the same number replacing it), a line added to the chart of its number with
// the chart's angle range, a line for a chart the project lacks refused, and the charts written
// and read back to the same file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "design/Chart.h"
#include "tests/support/BatchRun.h"
#include "tests/support/CommandFixture.h"
#include "tests/support/TestPaths.h"

namespace fs = std::filesystem;

namespace {

class ChartCommandsTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        m_model->CreateDefaultContents(2, 0);
        ASSERT_EQ(Run("XSECT, 0, 30, 11, CONCR, 1, 1, 1, \"Box\"\r\nDIM, 0, 30, 2400, 1300, 400, 350, 250, 200"), 0)
            << m_messages;
    }
    CChart* Chart(int no) const { return m_model->GetChartPtr(no); }
};

// Every field of a CHART line reaches the chart; the name keeps its first 30 characters, and any
// strain-limit switch but 0 takes the design values.
TEST_F(ChartCommandsTest, ChartTakesItsFields) {
    ExpectRun("CHART, 2, 3, 0, 30, 2, 7, -3.0, 9.5, 8, \"A chart with a name longer than thirty\"", 0, "");
    CChart* c = Chart(2);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetType(), 3);
    EXPECT_EQ(c->GetRefLineNo(), 0);
    EXPECT_EQ(c->GetStationNo(), 30.0);
    EXPECT_EQ(c->GetLimitState(), 2);
    EXPECT_EQ(c->GetUseDesignEps(), 1);
    EXPECT_EQ(c->GetEpslimC(), -3.0);
    EXPECT_EQ(c->GetEpslimS(), 9.5);
    EXPECT_EQ(c->GetEpslimP(), 8.0);
    EXPECT_EQ(*c->GetName(), "A chart with a name longer tha");
    EXPECT_EQ(c->GetStructure(), m_model.get());
    EXPECT_EQ(*c->GetHorzText(), "Mx  [kNm]");
    EXPECT_TRUE(c->GetChartLineList()->empty());
}

// Value 10 is the end of a strain chart's interval; a line without it reads as before, with 0.0.
TEST_F(ChartCommandsTest, AStrainChartKeepsTheEndOfItsInterval) {
    ExpectRun("CHART, 4, 4, 0, 30, 1, 0, -3.5, 10, 10, -1.0, \"M-eps\"\r\nCHART, 5, 4, 0, 30, 1, 0, -3.5, 10, 10, \"Old\"",
              0, "");
    ASSERT_NE(Chart(4), nullptr);
    ASSERT_NE(Chart(5), nullptr);
    EXPECT_EQ(Chart(4)->GetEpslimC2(), -1.0);
    EXPECT_EQ(*Chart(4)->GetName(), "M-eps");
    EXPECT_EQ(Chart(5)->GetEpslimC2(), 0.0);
    EXPECT_EQ(*Chart(5)->GetName(), "Old");
}

// CHARTLN adds its line to the chart of its number and sets the chart's angle range; a second
// CHART of the same number replaces the chart and its lines.
TEST_F(ChartCommandsTest, LinesJoinTheirChartAndAChartIsReplaced) {
    ExpectRun("CHART, 1, 2, 0, 30, 1, 0, -3.5, 10, 10, \"Old\"\r\nCHARTLN, 1, 45, 90, -100, 4", 0, "");
    ASSERT_EQ(Chart(1)->GetChartLineList()->size(), 1u);
    ExpectRun("CHART, 1, 1, 0, 30, 1, 0, -3.5, 10, 10, \"N-M\"\r\nCHARTLN, 1, 0, 360, 0, 2\r\n"
              "CHARTLN, 1, 180, 270, -50.5, 9.7",
              0, "");
    CChart* c = Chart(1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(*c->GetName(), "N-M");
    EXPECT_EQ(m_model->GetChartList()->GetCount(), 1);
    const auto& lines = *c->GetChartLineList();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->GetPhi(), 0.0);
    EXPECT_EQ(lines[0]->GetCount(), 25);
    EXPECT_EQ(lines[1]->GetPhi(), 180.0);
    EXPECT_EQ(lines[1]->GetN(), -50.5);
    EXPECT_EQ(lines[1]->GetCount(), 95);  // density 9 is no level: the densest
    EXPECT_EQ(c->GetPhiMin(), 180.0);
    EXPECT_EQ(c->GetPhiMax(), 270.0);
}

// Refusals: CHART's value check (limit state 0 by default) and a CHARTLN for a chart the project
// lacks, at every warning level; neither changes the charts.
TEST_F(ChartCommandsTest, RefusedLinesChangeNothing) {
    ExpectRun("CHART, 1, 1, 0, 30, 1, 0, -3.5, 10, 10, \"Kept\"", 0, "");
    RunLevelCases({{1, "CHART, 1, 2, 0, 30", -2, "0 is not a valid limit state!"},
                   {1, "CHART, 1, 1, 0, 30, 4", -2, "4 is not a valid limit state!"},
                   {0, "CHARTLN, 5, 0, 360, 0, 2", -2, "Chart number 5 is not defined!"},
                   {2, "CHARTLN, 5, 0, 360, 0, 2", -2, "Chart number 5 is not defined!"}},
                  [this](const LevelCase&) {
                      EXPECT_EQ(m_model->GetChartList()->GetCount(), 1);
                      EXPECT_EQ(*Chart(1)->GetName(), "Kept");
                      EXPECT_TRUE(Chart(1)->GetChartLineList()->empty());
                      EXPECT_EQ(Chart(5), nullptr);
                  });
}

// The charts through vexa-batch: no message, the written lines as expected, and the written file
// read back into a new project writes the same file.
TEST(ChartBatchTest, ChartsRunSilentlyAndReadBack) {
    const fs::path dir = fs::temp_directory_path() / ("chart-batch-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto run = [&](const fs::path& input, const fs::path& written, const std::string& doc) {
        return vx::test::RunBatch({"--time", "2026-12-14T09:05:03", "--codes", "105,202", "--doc", (dir / doc).string(),
                                   "--write", written.string(), input.string()},
                                  dir);
    };
    const fs::path input = fs::path(VEXA_TEST_DATA) / "charts" / "box-charts.inp";
    vx::test::BatchResult r = run(input, dir / "model.inp", "box.vmd");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(r.out.find("***"), std::string::npos) << r.out;
    const std::string written = vx::test::ReadWholeFile(dir / "model.inp");
    const std::string want = "%%% CAPACITY CHART INPUT %%%\r\n"
                             "CHART, 1, 1, 0, 30.000, 1, 0, -3.500, 10.000, 10.000, \"N-M\"\r\n"
                             "CHART, 2, 3, 0, 30.000, 2, 1, -3.000, 10.000, 8.000, \"Mx-My\"\r\n";
    EXPECT_NE(written.find(want), std::string::npos) << written;
    const std::string lines = "%%% CAPACITY CHART LINE INPUT %%%\r\n"
                              "CHARTLN, 1, 0.0,, 0.000, 2\r\n"
                              "CHARTLN, 1, 180.0,, 0.000, 3\r\n"
                              "CHARTLN, 2, 0.0, 90.0, -800.0, 1\r\n"
                              "CHARTLN, 2, 0.0, 90.0, 250.25, 4\r\n";
    EXPECT_NE(written.find(lines), std::string::npos) << written;
    r = run(dir / "model.inp", dir / "back.inp", "back.vmd");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(vx::test::ReadWholeFile(dir / "back.inp"), written);
    fs::remove_all(dir);
}

// Only a strain chart writes the end of its interval, and it comes back from the written file.
TEST(ChartBatchTest, AStrainChartsIntervalEndIsWrittenAndReadBack) {
    const fs::path dir = fs::temp_directory_path() / ("chart-eps-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "in.inp") << "XSECT, 0, 30, 11, CONCR, 1, 1, 1, \"Box\"\r\nDIM, 0, 30, 2400, 1300, 400, 350, 250, 200\r\n"
                                     "CHART, 1, 4, 0, 30, 1, 0, -3.5, 10, 10, -1.0, \"M-eps\"\r\n"
                                     "CHART, 2, 1, 0, 30, 1, 0, -3.5, 10, 10, \"N-M\"\r\n";
    auto run = [&](const char* input, const char* written) {
        return vx::test::RunBatch({"--codes", "105,202", "--write", (dir / written).string(), (dir / input).string()},
                                  dir);
    };
    vx::test::BatchResult r = run("in.inp", "one.inp");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    const std::string one = vx::test::ReadWholeFile(dir / "one.inp");
    EXPECT_NE(one.find("CHART, 1, 4, 0, 30.000, 1, 0, -3.500, 10.000, 10.000, -1.000, \"M-eps\"\r\n"
                       "CHART, 2, 1, 0, 30.000, 1, 0, -3.500, 10.000, 10.000, \"N-M\"\r\n"),
              std::string::npos)
        << one;
    r = run("one.inp", "two.inp");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(vx::test::ReadWholeFile(dir / "two.inp"), one);
    fs::remove_all(dir);
}

}  // namespace
