// Bases written by an earlier build of the program (tests/data/bases): they open and list as that
// build listed them, and the same projects written today give the same bytes, file for file. A
// change to how the registers, the block cache or the record writers do their work must leave
// both as they are: a base is shared between builds and between programs.
//
// The fixtures: "simple-beam" (examples/simple-beam-solve.inp: node displacements, section forces
// and reactions of two load cases and a combination) and "design-rc" (examples/design-rc-beam.inp
// then design-rc-results.inp: design setups, their section results and design forces), each
// written with --time 2026-12-14T09:05:03 and --base-save; their listings and written command
// files are those the earlier build gave from the base with --base-open.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/BatchRun.h"

namespace {

namespace fs = std::filesystem;
using vx::test::RunBatch;
const auto& ReadAll = vx::test::ReadWholeFile;

constexpr const char* kTime = "2026-12-14T09:05:03";
const fs::path kFixtures = VEXA_TEST_DATA + "/bases";
const fs::path kExamples = VEXA_TEST_DATA + "/../../examples";
constexpr const char* kExtensions[4] = {".GDH", ".GDD", ".GDN", ".GDI"};

struct Fixture {
    const char* base;                                           // the stem of the four files
    std::vector<const char*> examples;                          // the command files that made it, in order
    const char* listing;                                        // the command file that lists it once opened
    std::vector<std::pair<const char*, const char*>> listings;  // (written, golden)
};

const std::vector<Fixture>& Fixtures() {
    static const std::vector<Fixture> rows = {
        {"simple-beam", {"simple-beam-solve.inp"}, "list-simple-beam.inp", {{"simple-beam.lst", "simple-beam.lst"}}},
        {"design-rc",
         {"design-rc-beam.inp", "design-rc-results.inp"},
         "list-design-rc.inp",
         {{"design-forces.lst", "design-rc-design-forces.lst"},
          {"design-nm.lst", "design-rc-design-nm.lst"},
          {"design-concrete.lst", "design-rc-design-concrete.lst"},
          {"design-reinforcement.lst", "design-rc-design-reinforcement.lst"},
          {"design-tendons.lst", "design-rc-design-tendons.lst"}}},
    };
    return rows;
}

class BaseFixtureTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("vexa-base-fixture-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(BaseFixtureTest, AnEarlierBaseOpensAndListsAsItDid) {
    for (const Fixture& f : Fixtures()) {
        SCOPED_TRACE(f.base);
        const std::string stem = f.base;
        for (const char* ext : kExtensions) fs::copy_file(kFixtures / (stem + ext), dir / (stem + ext));
        fs::copy_file(kFixtures / f.listing, dir / f.listing);
        const vx::test::BatchResult opened =
            RunBatch({"--time", kTime, "--base-open", stem + ".gdd", "--write", stem + "-opened.inp", f.listing}, dir);
        ASSERT_EQ(opened.exitCode, 0) << opened.err;
        EXPECT_EQ(ReadAll(dir / (stem + "-opened.inp")), ReadAll(kFixtures / (stem + "-opened.inp")));
        for (const auto& [written, golden] : f.listings) {
            SCOPED_TRACE(written);
            const std::string text = ReadAll(dir / written);
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(text, ReadAll(kFixtures / golden));
        }
        // Opening and listing leave the base as it was.
        for (const char* ext : kExtensions)
            EXPECT_EQ(ReadAll(dir / (stem + ext)), ReadAll(kFixtures / (stem + ext))) << ext;
    }
}

TEST_F(BaseFixtureTest, TheSameProjectWritesTheSameBytes) {
    for (const Fixture& f : Fixtures()) {
        SCOPED_TRACE(f.base);
        const std::string stem = f.base;
        std::vector<std::string> args{"--time", kTime, "--base-save", stem + ".gdd"};
        for (const char* example : f.examples) args.push_back((kExamples / example).string());
        const vx::test::BatchResult saved = RunBatch(args, dir);
        ASSERT_EQ(saved.exitCode, 0) << saved.err;
        for (const char* ext : kExtensions) {
            SCOPED_TRACE(ext);
            const std::string written = ReadAll(dir / (stem + ext)), earlier = ReadAll(kFixtures / (stem + ext));
            ASSERT_EQ(written.size(), earlier.size());
            // The first word that differs, as a word address, when any does.
            size_t at = 0;
            while (at < written.size() && written[at] == earlier[at]) ++at;
            EXPECT_EQ(at, written.size()) << "first difference at word " << at / 4;
        }
    }
}

}  // namespace
