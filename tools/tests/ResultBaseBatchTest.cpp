// A solved project's results through vexa-batch --base-save and --base-open as a user runs them:
// the save adds no failure to the run, and the project opened from the base in a fresh process
// holds the same result store (its result file) and lists the same results byte for byte.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/BatchRun.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using vx::test::RunBatch;
const auto& ReadAll = vx::test::ReadWholeFile;

// Passed to every run as --time, so that the clock cannot make the byte comparisons differ.
constexpr const char* kTime = "2026-12-14T09:05:03";

class ResultBaseBatchTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep tests running at the same time out of each other's
        // directory; SetUp clears what an earlier process of the same id may have left.
        dir = fs::temp_directory_path() / ("vexa-result-base-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // The listings of every result table into `file`.
    void WriteListingInput(const std::string& file) {
        std::ofstream out(dir / "listings.inp", std::ios::binary);
        out << "OUTPUT, MODEL, 201, -1, 0, \"" << file << "\"\n";
        // Four items by two loads give eight ANRES lines, all appending to the one listing file.
        for (int item : {0, 1, 2, 3})
            for (int load : {1, 2})
                out << "OUTPUT, ANRES, " << item << ", " << load << ", -1, 0, -1, 0, 0, 0, 0, APPEND, \"" << file
                    << "\"\n";
    }
};

TEST_F(ResultBaseBatchTest, ASolvedProjectOpensFromItsBaseWithTheSameResults) {
    struct Example {
        const char* name;
        std::vector<std::string> options;
    };
    const Example examples[] = {
        {"simple-beam-solve", {}},
        {"eigenvalues", {}},
        {"earthquake", {}},
        {"wind", {}},
        {"buckling", {}},
        {"traffic-beam", {}},
        {"design-rc-beam", {"--codes", "105,202"}},
    };
    WriteListingInput("listed.lst");
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        const std::string input = VEXA_TEST_DATA + "/../../examples/" + std::string(e.name) + ".inp";
        // The arguments every run of an example shares; the input file stays out, because the
        // opening run is built from them too.
        std::vector<std::string> plain = {"--time", kTime};
        plain.insert(plain.end(), e.options.begin(), e.options.end());
        std::vector<std::string> saving = plain;
        // The run without saving sets the expected exit code, so an example that ends with a code
        // other than 0 still passes if saving leaves that code unchanged.
        const vx::test::BatchResult alone = RunBatch(
            [&] {
                auto a = plain;
                a.insert(a.end(), {input});
                return a;
            }(),
            dir);
        saving.insert(saving.end(), {"--save", "a.vmd", "--base-save", "a.gdd", input, "listings.inp"});
        const vx::test::BatchResult saved = RunBatch(saving, dir);
        EXPECT_EQ(saved.exitCode, alone.exitCode) << saved.err;
        ASSERT_TRUE(fs::exists(dir / "a.GDD")) << saved.err;
        // The opening run reads the same listings.inp and writes listed.lst again, so the first
        // listing is moved away before it.
        fs::rename(dir / "listed.lst", dir / "before.lst");

        // No example input is named here: the results can come only from the base.
        std::vector<std::string> opening = plain;
        opening.insert(opening.end(), {"--base-open", "a.gdd", "--save", "b.vmd", "listings.inp"});
        const vx::test::BatchResult opened = RunBatch(opening, dir);
        ASSERT_TRUE(fs::exists(dir / "b.vrd")) << opened.err;
        const std::string before = ReadAll(dir / "a.vrd"), after = ReadAll(dir / "b.vrd");
        // Two empty result files would compare equal, hence the lower bound on the size.
        EXPECT_GT(before.size(), 200u);
        // A plain truth check keeps a failure from printing both files whole.
        EXPECT_TRUE(before == after) << "the result files differ";
        EXPECT_EQ(ReadAll(dir / "listed.lst"), ReadAll(dir / "before.lst"));
        // The next example reuses these names; listings.inp stays, as it is written once before
        // the loop.
        for (const char* f : {"a.vmd", "a.vrd", "b.vmd", "b.vrd", "listed.lst", "before.lst"}) fs::remove(dir / f);
    }
}

}  // namespace
