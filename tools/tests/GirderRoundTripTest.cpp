// A post-tensioned concrete box girder over two spans of 45 m (tests/data/girder): its frequencies,
// section forces of load cases, sort lines and traffic, reactions, tendon forces and the design of
// the span and pier sections (code 105) list byte for byte the same whichever way the project is
// reached: built from its commands; reopened from its document or its base, listed as saved and
// solved again; rerun from its --write text with its solves. Every run is quiet: no result is
// ever listed from a model that changed after it was computed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/BatchRun.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using vx::test::RunBatch;

const std::string kGirder = VEXA_TEST_DATA + "/girder/";

class GirderRoundTripTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("vexa-girder-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Runs `args` in folder `name` (made here) with the codes and clock of every run; the run must
    // exit 0 and say nothing but its summary and the listings it wrote; its "girder.lst".
    std::string Listed(const std::string& name, std::vector<std::string> args) {
        const fs::path at = dir / name;
        fs::create_directories(at);
        args.insert(args.begin(), {"--time", "2026-12-14T09:05:03", "--codes", "105,202", "--doc",
                                   (at / "run.vmd").string()});
        const vx::test::BatchResult r = RunBatch(args, at);
        EXPECT_EQ(r.exitCode, 0) << name << ":\n" << r.out << r.err;
        EXPECT_EQ(r.out, "") << name;
        EXPECT_EQ(r.err.find("no longer match"), std::string::npos) << name << ":\n" << r.err;
        return vx::test::ReadWholeFile(at / "girder.lst");
    }
};

TEST_F(GirderRoundTripTest, ListingsAreTheSameHoweverTheProjectIsReached) {
    const std::string model = kGirder + "girder-model.inp", solve = kGirder + "girder-solve.inp",
                      listings = kGirder + "girder-listings.inp";
    const std::string saved = (dir / "girder.vmd").string(), base = (dir / "girder.gdd").string(),
                      written = (dir / "girder-written.inp").string();
    const std::string built = Listed("built", {"--write", written, "--save", saved, "--base-save", base, model, solve,
                                               listings});
    ASSERT_FALSE(built.empty());
    // The frequencies, the sort lines' moments at the pier and the design of both sections are there.
    for (const char* part : {"Listing of section axial and bending result summary", "Sort", "CALCULATED EIGENMODES"})
        EXPECT_NE(built.find(part), std::string::npos) << part;

    struct Way {
        const char* name;
        std::vector<std::string> args;
    };
    const Way ways[] = {
        {"document", {"--open", saved, listings}},
        {"base", {"--base-open", base, listings}},
        {"document-solved", {"--open", saved, solve, listings}},
        {"base-solved", {"--base-open", base, solve, listings}},
        {"written", {written, solve, listings}},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        EXPECT_EQ(Listed(way.name, way.args), built);
    }
}

}  // namespace
