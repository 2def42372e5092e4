// The design of the post-tensioned girder (tests/data/girder) through vexa-batch as a user runs it
// (--codes 105,202): prestress groups given to the span section after a first DCSOLVE are designed
// by the second as if they had been there from the start, and a setup that asks for the prestress
// of the calculated tendons but designs sections none of them passes says so.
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

const std::string kGirder = VEXA_TEST_DATA + "/girder/";

// A group of four cables of 150 mm2 along the bottom face of the span section, 150 mm in.
const char* const kSpanGroup =
    "TE, 1, 20, 5, 1, 2, 2, 150, 150, 200, 200, 500, 1, 1, 0, \"Bottom\"\n"
    "TEAS, 1, 20, 5, 1, 1, 5.5, 60, 1, 4, 150\n";
// The tendon results (item 5) and the concrete results (item 3) of the span section.
const char* const kListings =
    "OUTPUT, CONRES, 5, 4, 1, 0, -1, 8, 8, 1, 1, \"design.lst\"\n"
    "OUTPUT, CONRES, 3, 4, 1, 0, -1, 8, 8, 1, 1, APPEND, \"design.lst\"\n";

class GirderDesignBatchTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("vexa-girder-design-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    vx::test::BatchResult Run(const std::string& name, std::vector<std::string> files) {
        std::vector<std::string> args = {"--time", "2026-12-14T09:05:03", "--codes", "105,202", "--doc",
                                         (dir / (name + ".vmd")).string()};
        args.insert(args.end(), files.begin(), files.end());
        return RunBatch(args, dir);
    }
};

TEST_F(GirderDesignBatchTest, ASecondDesignListsTheGroupsAddedSinceTheFirst) {
    const std::string model = kGirder + "girder-model.inp", solve = kGirder + "girder-solve.inp";
    Write("group.inp", kSpanGroup);
    Write("again.inp", "DCSOLVE, 1\n");
    Write("listings.inp", kListings);
    // The group given before the one design, as the reference.
    const auto once = Run("once", {model, "group.inp", solve, "listings.inp"});
    ASSERT_EQ(once.exitCode, 0) << once.out << once.err;
    const std::string reference = vx::test::ReadWholeFile(dir / "design.lst");
    // Group 5 has its rows among the tendon results.
    ASSERT_NE(reference.find("     8      1.00     5     1    (N+)"), std::string::npos) << reference;
    fs::remove(dir / "design.lst");
    // Designed, given the group, designed again: the group's line warns that the design results
    // no longer match, and the second design lists what the one design listed.
    const auto twice = Run("twice", {model, solve, "group.inp", "again.inp", "listings.inp"});
    EXPECT_EQ(twice.exitCode, 1) << twice.out << twice.err;
    EXPECT_NE(twice.out.find("group.inp:1: *** Warning ***\nThis line changes what the section design results"),
              std::string::npos)
        << twice.out;
    EXPECT_EQ(twice.err.find("used results that no longer match"), std::string::npos) << twice.err;
    EXPECT_EQ(vx::test::ReadWholeFile(dir / "design.lst"), reference);
}

TEST_F(GirderDesignBatchTest, CalculatedTendonsThatPassNoSectionAreNamed) {
    const std::string model = kGirder + "girder-model.inp", solve = kGirder + "girder-solve.inp";
    // A copy of the box on reference line 0, designed by station for a force set of its own with
    // the prestress of the calculated tendons, which run along reference line 1.
    Write("copy.inp",
          "REFLINE, 0, 1, \"Sections\"\n"
          "XSECT, 0, 1, 11, CONCR, 1, 1, 1, \"Copy\"\n"
          "DIM, 0, 1, 6000, 2500, 500, 500, 300, 250\n"
          "SECTFORCE, 1, 1, 1, -1, -5000, 100, 0, 0, 0, 0\n"
          "DCSETUP, 2, BYRFL, 1, , , \"Copy\"\n"
          "DCSECT, 2, 0, , 1, 1\n"
          "DCCOMB, 2, ULS, 1, 1\n"
          "DCOPT, 2, CONCR, 1, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 1, 1\n"
          "DCSOLVE, 2\n");
    const auto r = Run("copy", {model, solve, "copy.inp"});
    const std::string& said = r.out;
    const std::string warning = "Design setup 2 includes the prestress of calculated tendons, but none of the tendons "
                                "1 (reference line 1), 2 (reference line 1) passes its sections on reference line 0";
    const size_t at = said.find(warning);
    ASSERT_NE(at, std::string::npos) << said;
    // Once per setup; the girder's own setup, whose sections the tendons pass, says nothing.
    EXPECT_EQ(said.find(warning, at + 1), std::string::npos) << said;
    EXPECT_EQ(said.find("Design setup 1 includes"), std::string::npos) << said;
    EXPECT_EQ(r.exitCode, 1) << said << r.err;
}

}  // namespace
