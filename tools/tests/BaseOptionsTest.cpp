// vexa-batch --base-save and --base-open as a user runs them: a project written into a model base
// and read back in a fresh process, the kinds a base cannot hold yet, and a damaged base that
// runs nothing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/BatchRun.h"

namespace {

namespace fs = std::filesystem;
using vx::test::RunBatch;
const auto& ReadAll = vx::test::ReadWholeFile;

constexpr const char* kTime = "2026-12-14T09:05:03";
const std::string kExample = VEXA_TEST_DATA "/../../examples/command-text-round-trip.inp";

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The lines of a written command file that start with `keyword`.
std::vector<std::string> LinesOf(const std::string& text, const std::string& keyword) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(keyword, 0) == 0) lines.push_back(line);
    return lines;
}

class BaseOptionsTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("vexa-base-test-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(BaseOptionsTest, AProjectWrittenToABaseReadsBackInAFreshProcess) {
    const vx::test::BatchResult saved =
        RunBatch({"--time", kTime, "--write", "x.inp", "--base-save", "x.gdd", kExample}, dir);
    EXPECT_EQ(saved.exitCode, 5);
    EXPECT_TRUE(Has(saved.err, "vexa-batch: the base \"x.gdd\" cannot hold these kinds yet: ")) << saved.err;
    EXPECT_TRUE(Has(saved.err, "RefLine (6), ")) << saved.err;
    for (const char* ext : {".GDH", ".GDD", ".GDN", ".GDI"}) EXPECT_TRUE(fs::exists(dir / (std::string("x") + ext)));

    const vx::test::BatchResult opened = RunBatch({"--time", kTime, "--base-open", "x.gdd", "--write", "y.inp"}, dir);
    EXPECT_EQ(opened.exitCode, 0) << opened.err;
    const std::string x = ReadAll(dir / "x.inp"), y = ReadAll(dir / "y.inp");
    ASSERT_FALSE(LinesOf(x, "PROJECT,").empty());
    EXPECT_EQ(LinesOf(y, "PROJECT,"), LinesOf(x, "PROJECT,"));
    EXPECT_EQ(LinesOf(y, "DCCONV,"), LinesOf(x, "DCCONV,"));
    EXPECT_TRUE(Has(y, "% Database name :  x.gdd\r\n")) << y.substr(0, 400);
    EXPECT_TRUE(Has(x, "% Database name :  \r\n"));
}

TEST_F(BaseOptionsTest, ADamagedBaseRunsNothing) {
    std::ofstream(dir / "p.inp") << "PROJECT, 7, NS3473_5, NS3472_3, \"Fjord\"\r\n";
    std::ofstream(dir / "after.inp") << "NODE, 1, 0, 0, 0\r\n";
    // The header cut within the words it uses, and the grid index cut where it holds no word in
    // use yet: either way the base does not open, and the message names the file.
    for (const char* ext : {".GDH", ".GDI"}) {
        SCOPED_TRACE(ext);
        const vx::test::BatchResult saved = RunBatch({"--time", kTime, "--base-save", "p.gdd", "p.inp"}, dir);
        ASSERT_EQ(saved.exitCode, 5) << saved.err;  // the default material sets are not carried yet
        fs::resize_file(dir / (std::string("p") + ext), 64);
        const vx::test::BatchResult opened =
            RunBatch({"--time", kTime, "--base-open", "p.gdd", "--write", "y.inp", "after.inp"}, dir);
        EXPECT_EQ(opened.exitCode, 4);
        EXPECT_TRUE(Has(opened.err, "vexa-batch: cannot read the base \"p.gdd\": ")) << opened.err;
        EXPECT_TRUE(Has(opened.err, std::string("p") + ext + ": the file is cut short or damaged")) << opened.err;
        EXPECT_FALSE(fs::exists(dir / "y.inp"));
        EXPECT_TRUE(opened.out.empty()) << opened.out;
    }

    const vx::test::BatchResult missing = RunBatch({"--base-open", "none.gdd"}, dir);
    EXPECT_EQ(missing.exitCode, 4);
    const vx::test::BatchResult wrongName = RunBatch({"--base-save", "q.vmd", "p.inp"}, dir);
    EXPECT_EQ(wrongName.exitCode, 4);
    EXPECT_TRUE(Has(wrongName.err, "--base-save needs a base name ending in .gdd")) << wrongName.err;
}

}  // namespace
