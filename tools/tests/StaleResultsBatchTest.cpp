// Stored results of a model changed after they were computed, through vexa-batch as a user runs
// it (--codes 105,202): a line that changes what a kind of result was computed from warns once, at that line,
// naming the results that no longer match (the results are kept), and a listing, a save or a
// design that then uses them says so after the summary; lines that change nothing a stored result
// depends on (a new load case, design data, a set or a section nobody uses) stay quiet, and a
// solve that computes the results anew makes them match again. A project saved so keeps the mark:
// reopened from its document, its listings say so too.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/BatchRun.h"

namespace {

namespace fs = std::filesystem;
using vx::test::RunBatch;

constexpr const char* kWarningHead = "*** Warning ***\nThis line changes what ";
constexpr const char* kUsed = "used results that no longer match the model";

class StaleResultsBatchTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("vexa-stale-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
};

// A box cantilever of 10 m along X on key section 1 of reference line 0, with sub-areas and a
// torsion area, under a tip torque (load case 1) and a tip load (2), with a mass, a lane, an
// ordinary and a sorted combination and a sort line, every kind solved and combined: 22 lines.
const char* const kSolved =
    "REFLINE, 0, 1, \"Sections\"\n"
    "XSECT, 0, 1, 11, CONCR, 1, 1, 1, \"Box\"\n"
    "DIM, 0, 1, 3000, 1500, 300, 300, 250, 250\n"
    "SUBAR, 0, 1, 1, 3, 30,,,,, 1, 2, 14, 15, 9, 10, 11, 12, 13\n"
    "SUBAR, 0, 1, 2, 3, 30,,,,, 3, 4, 5, 6, 7, 8, 16, 17, 3\n"
    "SUBAR, 0, 1, 3, 2, 30,,,,, 6, 7, 8, 9, 10, 11, 15, 16, 6\n"
    "SUBAR, 0, 1, 4, 2, 30,,,,, 1, 2, 3, 4, 5, 17, 18, 12, 13\n"
    "NODE, 1, 11, 1, 0, 0, 0, 1\n"
    "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 1, 1\n"
    "ELEM, 1, 10, 1, 1, 2, 1\n"
    "ELSPINS, 1, 10, 1, 1, 0, 4\n"
    "DESGINS, 1, 10, 1, 0, 1, 1\n"
    "LOAD, 1, 10, 10, 1, 5, 5, 1000, 1.0, 0, 0, \"Tip torque\"\n"
    "LOAD, 2, 10, 10, 1, 4, 3, -100, 1.0, 0, 0, \"Tip load\"\n"
    "MASS, 1, 10, 1, 3, 0, 5.0\n"
    "TRAFLINE, 1, 1, 10, 1, 4, 1.0, \"Lane\"\n"
    "TRAFLOAD, 101, 1, 1, 1, 1.0, -1.0, 9, 100, 100, 0, 1.2, 0, \"Lane load\"\n"
    "ORDCOMB, 10, ULS, LC, 1, 1.0, 2, 1.0, \"Both\"\n"
    "SORTCOMB, 1, ULS, OC, ADD, 10, 1.0, \"Sorted\"\n"
    "SORTLINE, 1, ULS, 1, 10, 1, 1, 1, 1, 111111, \"Line\"\n"
    "SOLVE, ALL, 2\n"
    "CALCCOMB, ALL\n";

// The tip's displacements of load case 1, and the sort line's section forces at the root.
const char* const kListings =
    "OUTPUT, ANRES, 0, 1, 11, 11, 1, 1, 0, 0, 0, \"tip.lst\"\n"
    "OUTPUT, ANRES, 1, 4, 1, 1, 1, 1, 0, 0, 0, \"line.lst\"\n";

TEST_F(StaleResultsBatchTest, EachKindOfChangeWarnsAtItsLineAndNamesWhatNoLongerMatches) {
    struct Row {
        const char* change;
        // What the warning names, "" for a line that must stay quiet; then whether the listings
        // after it are said to use stale results.
        const char* names;
        bool listingsStale;
    };
    const Row rows[] = {
        // A deeper box: every analysis and all that is combined from them.
        {"DIM, 0, 1, 3000, 2500, 300, 300, 250, 250",
         "the static load cases, the traffic loads, the eigen and buckling modes, the load combinations, the sorted "
         "combinations and the sort lines",
         true},
        {"BOUNDINS, 11, 0, 0, 0, 0, 1, 0, 0, 0", "the static load cases, the traffic loads, the eigen and buckling modes",
         true},
        // Another modulus of the concrete the box is of.
        {"MCONCR, 1, 45, 2400, , , , , , , , 0.2, 20000, \"Softer\"", "the static load cases", true},
        // A changed load of a solved load case, and a changed combination row.
        {"LOAD, 1, 10, 10, 1, 5, 5, 500, 1.0, 0, 0", "the static load cases, the load combinations", true},
        // The tip's listing reads load case 1, which the changed row leaves as it is.
        {"ORDCOMB, 10, ULS, LC, 2, 0.5", "the load combinations, the sorted combinations and the sort lines", false},
        {"MASS, 1, 10, 1, 3, 0, 5.0", "the eigen and buckling modes", false},
        {"TRAFLOAD, 101, 1, 1, 1, 1.0, -1.0, 12, 100, 100, 0, 1.2, 0", "the traffic loads", false},
        // A torsion area of the box changes the torsion constant the elements take.
        {"TORAR, 0, 1, 1, 1, 1, 2, 4, 3", "the static load cases", true},
        // Nothing a stored result was computed from: a new load case, a new combination, a new
        // sorted combination, a new concrete set, design data, a section no element takes, an
        // earthquake load case.
        {"LOAD, 9, 10, 10, 1, 4, 3, -5, 1.0, 0, 0, \"New\"", "", false},
        {"ORDCOMB, 20, SLS, LC, 1, 1.0", "", false},
        {"SORTCOMB, 2, SLS, OC, ADD, 10, 1.0", "", false},
        {"MCONCR, 7, 35, 2400, , , , , , , , 0.2, 30000, \"Unused\"", "", false},
        {"RE, 0, 1, 1, 2, 2, 50, 50, 50, 50, 300, 1, 0, 1, \"Bottom\"", "", false},
        {"XSECT, 0, 5, 11, CONCR, 1, 1, 1, \"Spare\"\nDIM, 0, 5, 1000, 800", "", false},
        {"EARTHQUA, 30, 1, 2, 0, 1.0, 0, 0, 1, 5, \"Quake\"", "", false},
    };
    Write("listings.inp", kListings);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.change);
        Write("job.inp", std::string(kSolved) + row.change + "\n");
        const auto run = RunBatch({"--codes", "105,202", "--doc", (dir / "job.vmd").string(), "job.inp", "listings.inp"}, dir);
        const bool quiet = std::string(row.names).empty();
        EXPECT_EQ(run.exitCode, quiet ? 0 : 1) << run.out << run.err;
        if (quiet) {
            EXPECT_EQ(run.out.find("This line changes"), std::string::npos) << run.out;
            EXPECT_EQ(run.err.find(kUsed), std::string::npos) << run.err;
            continue;
        }
        // At the changing line (the 23rd), naming the results and the commands that compute them.
        const std::string warning = std::string("job.inp:23: ") + kWarningHead + row.names;
        const size_t at = run.out.find(warning);
        ASSERT_NE(at, std::string::npos) << run.out;
        // Once: no later line warns of the same results again.
        EXPECT_EQ(run.out.find("This line changes", at + warning.size()), std::string::npos) << run.out;
        const std::string used = "the listing \"tip.lst\" (listings.inp:1) " + std::string(kUsed);
        EXPECT_EQ(run.err.find(used) != std::string::npos, row.listingsStale) << run.err;
        if (row.listingsStale) {
            EXPECT_NE(run.err.find("(changed at job.inp:23)"), std::string::npos) << run.err;
        }
    }
}

TEST_F(StaleResultsBatchTest, ASolveThatComputesAKindAnewMakesItMatchAgain) {
    // The deeper box solved again statically: the static results match, the modes still do not.
    Write("job.inp", std::string(kSolved) +
                         "DIM, 0, 1, 3000, 2500, 300, 300, 250, 250\n"
                         "SOLVE, STATIC\n"
                         "OUTPUT, ANRES, 0, 1, 11, 11, 1, 1, 0, 0, 0, \"tip.lst\"\n"
                         "OUTPUT, ANRES, 4, 1, 0, 1, -1, 0, 0, 0, 0, \"mode.lst\"\n"
                         "OUTPUT, ANRES, 1, 2, 1, 1, 10, 10, 0, 0, 0, \"comb.lst\"\n"
                         "SOLVE, ALL, 2\n"
                         "CALCCOMB, ALL\n"
                         "OUTPUT, ANRES, 1, 4, 1, 1, 1, 1, 0, 0, 0, \"line.lst\"\n");
    const auto run = RunBatch({"--codes", "105,202", "--doc", (dir / "job.vmd").string(), "job.inp"}, dir);
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_EQ(run.err.find("\"tip.lst\" (job.inp:25) " + std::string(kUsed)), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("\"mode.lst\" (job.inp:26) " + std::string(kUsed) + ": the eigen and buckling modes"),
              std::string::npos)
        << run.err;
    // Combined from the static results before they were solved again.
    EXPECT_NE(run.err.find("\"comb.lst\" (job.inp:27) " + std::string(kUsed) + ": the load combinations"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("\"line.lst\" (job.inp:30)"), std::string::npos) << run.err;
}

TEST_F(StaleResultsBatchTest, AProjectSavedWithStaleResultsSaysSoWhenOpenedAgain) {
    Write("job.inp", std::string(kSolved) + "DIM, 0, 1, 3000, 2500, 300, 300, 250, 250\n");
    Write("listings.inp", kListings);
    const auto saved = RunBatch({"--codes", "105,202", "--doc", (dir / "job.vmd").string(), "--save", "saved.vmd", "--base-save",
                                 "saved.gdd", "job.inp"},
                                dir);
    EXPECT_EQ(saved.exitCode, 1) << saved.out << saved.err;
    EXPECT_NE(saved.err.find("vexa-batch: \"saved.vmd\" holds results that no longer match the model: the static "
                             "load cases"),
              std::string::npos)
        << saved.err;
    EXPECT_NE(saved.err.find("vexa-batch: \"saved.gdd\" holds results that no longer match the model"),
              std::string::npos)
        << saved.err;
    for (const std::vector<std::string>& open : {std::vector<std::string>{"--open", "saved.vmd"},
                                                 std::vector<std::string>{"--base-open", "saved.gdd"}}) {
        SCOPED_TRACE(open.front());
        std::vector<std::string> args = {"--codes", "105,202"};
        args.insert(args.end(), open.begin(), open.end());
        args.insert(args.end(), {"--doc", (dir / "reopened.vmd").string(), "listings.inp"});
        const auto reopened = RunBatch(args, dir);
        EXPECT_EQ(reopened.exitCode, 1) << reopened.out << reopened.err;
        EXPECT_NE(reopened.err.find("the listing \"tip.lst\" (listings.inp:1) " + std::string(kUsed) +
                                    ": the static load cases"),
                  std::string::npos)
            << reopened.err;
        EXPECT_NE(reopened.err.find("(changed at a line before the project was saved)"), std::string::npos)
            << reopened.err;
    }
    // Solved anew after the reopen, the project's results match again and a save says nothing.
    Write("solve.inp", "SOLVE, ALL, 2\nCALCCOMB, ALL\n");
    const auto solved = RunBatch(
        {"--open", "saved.vmd", "--doc", (dir / "again.vmd").string(), "--save", "again.vmd", "solve.inp", "listings.inp"},
        dir);
    EXPECT_EQ(solved.exitCode, 0) << solved.out << solved.err;
    EXPECT_EQ(solved.err.find("no longer match"), std::string::npos) << solved.err;
}

// CALCCOMB deletes the combinations' results and puts back the given forces and section forces
// by running their stored lines again: what it puts back is what the model held, so after the
// designed beam (its force sets designed by setup 3) a CALCCOMB alone, or one after new
// combinations nobody designed with, warns of nothing. A line that does change a designed input
// warns at itself, quoting itself, and the CALCCOMB after it adds nothing. (The put-back force
// lines used to warn at the CALCCOMB line, quoting the beam's first SECTFORCE line.)
TEST_F(StaleResultsBatchTest, TheForcesACombinationRunPutsBackChangeNothing) {
    const std::string example = VEXA_TEST_DATA + "/../../examples/design-rc-beam.inp";
    struct Row {
        const char* lines;
        int warnedAt;  // the line of more.inp that warns, 0 for none
    };
    const Row rows[] = {
        {"CALCCOMB, ALL", 0},
        {"CALCCOMB, 1", 0},
        {"SORTCOMB, 2, ULS, OC, WORST, 10, 1.0, \"Worst ULS 2\"\n"
         "SORTLINE, 2, ULS, 2, 4, 1, 2, 2, 1, 111111, \"Beam 2\"\nCALCCOMB, ALL",
         0},
        {"SECTFORCE, 1, ULS, 1, , 0, 150, 0, 0, 0, 0\nCALCCOMB, ALL", 1},
        {"CALCCOMB, 1\nORDCOMB, 10, ULS, LC, 1, 0.1\nCALCCOMB, ALL", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lines);
        Write("more.inp", std::string(row.lines) + "\n");
        const auto run =
            RunBatch({"--codes", "105,202", "--doc", (dir / "beam.vmd").string(), example, "more.inp"}, dir);
        EXPECT_EQ(run.out.find("*** Error"), std::string::npos) << run.out;
        if (!row.warnedAt) {
            EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
            EXPECT_EQ(run.out.find("This line changes"), std::string::npos) << run.out;
            continue;
        }
        EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
        const std::string head = "more.inp:" + std::to_string(row.warnedAt) + ": " + kWarningHead;
        const size_t at = run.out.find(head);
        ASSERT_NE(at, std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("This line changes", at + head.size()), std::string::npos) << run.out;
        // The message's last line quotes the line at that place.
        std::string quoted = row.lines;
        for (int n = 1; n < row.warnedAt; ++n) quoted.erase(0, quoted.find('\n') + 1);
        quoted = quoted.substr(0, quoted.find('\n'));
        const size_t end = run.out.find("them!\n", at);
        ASSERT_NE(end, std::string::npos) << run.out;
        EXPECT_EQ(run.out.substr(end + 6, quoted.size() + 1), quoted + "\n") << run.out;
    }
}

}  // namespace
