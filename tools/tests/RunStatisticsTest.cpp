// Listing 710 as a user gets it, through vexa-batch on tests/data/runs/ladder-runs.inp: one block
// per solution run of the session in run order (SOLVE's static, eigenvalue and earthquake runs,
// then an ANSOLVE of a model of the bottom chord alone), each system's size and band width from a
// hand count of the node order written here; a failed run listed as failed; and, after --save and
// --open (or --base-save and --base-open), the statistics the files keep, said to be all that is
// kept, until a run of the reopened project starts a log of its own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/BatchRun.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

class RunStatisticsTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("vexa-runstats-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const std::string& name, const std::string& text) const { std::ofstream(dir / name) << text; }
};

const std::string kLadder = VEXA_TEST_DATA + "/runs/ladder-runs.inp";

// ---- the hand count ------------------------------------------------------------------------------

using Element = std::pair<int, int>;

// The ladder's elements as the file gives them: the bottom chord 1-2-3-4, the top chord 5-6-7-8,
// the rungs 1-5, 2-6, 3-7 and 4-8.
const std::vector<Element> kChords = {{1, 2}, {2, 3}, {3, 4}};
const std::vector<Element> kLadderElements = {{1, 2}, {2, 3}, {3, 4}, {5, 6}, {6, 7},
                                              {7, 8}, {1, 5}, {2, 6}, {3, 7}, {4, 8}};

// The band width of six equations per node, numbered in `order`: an element's equations run from
// the first of its earlier node to the last of its later one.
int BandWidth(const std::vector<int>& order, const std::vector<Element>& elements) {
    auto at = [&](int node) { return static_cast<int>(std::find(order.begin(), order.end(), node) - order.begin()); };
    int width = 0;
    for (const auto& [a, b] : elements) width = std::max(width, 6 * std::abs(at(a) - at(b)) + 6);
    return width;
}

// The node orders the band optimiser measures: entry order (rungs 4 apart: 30), by X (a chord's
// nodes 2 apart: 18) and by Z (30 again). It keeps the narrowest, by X: 1 5 2 6 3 7 4 8.
const std::vector<int> kByX = {1, 5, 2, 6, 3, 7, 4, 8};

struct Stats {
    int dofs, band, blocks, blockSize, cases;
};

std::string StatLines(const Stats& s) {
    char buf[400];
    std::snprintf(buf, sizeof buf,
                  "Number of DOFs          = %5d\r\nBand width              = %5d\r\n"
                  "Number of blocks        = %5d\r\nNumber of DOFs pr block = %5d\r\n"
                  "Number of loadcases     = %5d\r\n",
                  s.dofs, s.band, s.blocks, s.blockSize, s.cases);
    return buf;
}

std::string RunBlock(int no, const std::string& type, int model, const std::string& analysis, const std::string& status,
                     const std::string& body) {
    auto padded = [](std::string t) { return t.append(t.size() < 32 ? 32 - t.size() : 0, ' '); };
    return "RUN NO.         :  " + std::to_string(no) + "\r\n" + "Analysis type.  :  " + padded(type) + "\r\n" +
           "Model no.       :  " + std::to_string(model) + "\r\n" + "Analysis no.    :  " + analysis + "\r\n" +
           "Run status      :  " + padded(status) + "\r\n" + body + "\r\n";
}

const std::string kLogHead =
    "Solution runs since the project was opened or its results were deleted, in run order:\r\n\r\n";
const std::string kStoredHead =
    "No analysis run since the project was opened or its results were deleted: the statistics kept\r\n"
    "with the project follow. Those of earlier runs are not kept beyond these.\r\n\r\n";

// The three eigenmodes of model 0 close the listing, whichever form it takes.
void ExpectThreeModesAfter(const std::string& listing, size_t from) {
    const size_t modes = listing.find("\r\n\r\nCalculated eigenmodes:\r\n", from);
    ASSERT_NE(modes, std::string::npos) << listing;
    const std::string tail = listing.substr(modes);
    size_t count = 0;
    for (size_t at = 0; (at = tail.find(".eigenmode", at)) != std::string::npos; ++at) ++count;
    EXPECT_EQ(count, 3u) << tail;
    for (const char* mode : {"     1.eigenmode", "     2.eigenmode", "     3.eigenmode"})
        EXPECT_NE(tail.find(mode), std::string::npos) << tail;
}

// The whole ladder: 8 nodes of 6 equations, its band 18 from the order by X; the bottom chord
// alone (model 1): 4 nodes in X order, its band 12.
const int kLadderDofs = 6 * 8, kChordDofs = 6 * 4;

// ---- the tests -----------------------------------------------------------------------------------

// Before, listing 710 gave the statistics of the last system assembled only, one block for the
// whole session: after SOLVE, EQUAKE the size of the eigenvalue system with the earthquake's load
// case count, and nothing of the static runs or of ANSOLVE.
TEST_F(RunStatisticsTest, ListsEveryRunOfTheSessionWithItsBandWidth) {
    ASSERT_EQ(BandWidth({1, 2, 3, 4, 5, 6, 7, 8}, kLadderElements), 30);
    const int band = BandWidth(kByX, kLadderElements);
    ASSERT_EQ(band, 18);
    const int chordBand = BandWidth({1, 2, 3, 4}, kChords);

    const vx::test::BatchResult r = vx::test::RunBatch({"--doc", (dir / "ladder.vmd").string(), kLadder}, dir);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const std::string listing = vx::test::ReadWholeFile(dir / "runs.lst");
    const std::string none = "none (SOLVE)", done = "Calculation completed!";
    // The eigenvalue run cuts its equations into two blocks of (n + 1) / 2 for the starting
    // vectors and counts its modes; the earthquake assembles nothing and reads run 2's modes.
    const std::string expected =
        kLogHead +
        RunBlock(1, "Ordinary static analysis.", 0, none, done, StatLines({kLadderDofs, band, 1, kLadderDofs, 2})) +
        RunBlock(2, "Eigen mode analysis.", 0, none, done,
                 StatLines({kLadderDofs, band, 2, (kLadderDofs + 1) / 2, 3})) +
        RunBlock(3, "Earthquake analysis.", 0, none, done,
                 "Eigenmodes      :  of run no. 2, whose system it reads (none of its own)\r\n"
                 "Number of loadcases     =     1\r\n") +
        RunBlock(4, "Ordinary static analysis.", 1, "1, Chord alone", done,
                 StatLines({kChordDofs, chordBand, 1, kChordDofs, 1}));
    EXPECT_EQ(listing.substr(0, expected.size()), expected) << listing;
    ExpectThreeModesAfter(listing, expected.size() - 2);
}

// What a save keeps: the statistics of the last run without an analysis record (the earthquake's,
// which keeps the size of the eigenvalue system it read) and those of each analysis record that
// has run. The model file and the model base keep the same; a run of the reopened project starts
// its own log.
TEST_F(RunStatisticsTest, AReopenedProjectListsWhatItsFilesKeepUntilItRunsAgain) {
    const int band = BandWidth(kByX, kLadderElements);
    const int chordBand = BandWidth({1, 2, 3, 4}, kChords);
    Write("again.inp", "OUTPUT, MODEL, 710, -1, 0, , , , , , , \"stored.lst\"\n"
                       "SOLVE, STATIC\n"
                       "OUTPUT, MODEL, 710, -1, 0, , , , , , , \"solved.lst\"\n");
    const std::string stored =
        kStoredHead +
        "Last run without an analysis record (after a wind or earthquake run: the system of its modes):\r\n" +
        StatLines({kLadderDofs, band, 2, (kLadderDofs + 1) / 2, 1}) + "\r\n" +
        "ANALYSIS NO.    :  1\r\n"
        "Analysis name   :  Chord alone                     \r\n"
        "Analysis type.  :  Ordinary static analysis.       \r\n"
        "Model no.       :  1\r\n"
        "Analysis status :  Calculation completed!          \r\n" +
        StatLines({kChordDofs, chordBand, 1, kChordDofs, 1}) + "\r\n";
    const std::string solved =
        kLogHead + RunBlock(1, "Ordinary static analysis.", 0, "none (SOLVE)", "Calculation completed!",
                            StatLines({kLadderDofs, band, 1, kLadderDofs, 2}));
    struct Way {
        const char* name;
        const char* save;
        const char* open;
        const char* file;
    };
    for (const Way& way : {Way{"document", "--save", "--open", "ladder.vmd"},
                           Way{"model base", "--base-save", "--base-open", "ladder.gdd"}}) {
        SCOPED_TRACE(way.name);
        const fs::path first = dir / (std::string(way.file) + ".first"),
                       second = dir / (std::string(way.file) + ".second");
        fs::create_directories(first);
        fs::create_directories(second);
        vx::test::BatchResult r = vx::test::RunBatch(
            {"--doc", (first / "ladder.vmd").string(), way.save, (first / way.file).string(), kLadder}, first);
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        r = vx::test::RunBatch({"--doc", (second / "reopened.vmd").string(), way.open, (first / way.file).string(),
                                (dir / "again.inp").string()},
                               second);
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        const std::string before = vx::test::ReadWholeFile(second / "stored.lst");
        EXPECT_EQ(before.substr(0, stored.size()), stored) << before;
        ExpectThreeModesAfter(before, stored.size() - 2);
        const std::string after = vx::test::ReadWholeFile(second / "solved.lst");
        EXPECT_EQ(after.substr(0, solved.size()), solved) << after;
        ExpectThreeModesAfter(after, solved.size() - 2);
    }
}

// A run that fails has its entry, saying so, with the statistics it reached (a mechanism is found
// as the band is factored: the system is whole); deleting the results empties the log, and the
// listing says what the project keeps instead.
TEST_F(RunStatisticsTest, AFailedRunIsListedAsFailedAndDeletedResultsEmptyTheLog) {
    Write("mechanism.inp", "*** A beam of two 5 m elements held at node 1 in its translations only: it turns about X\n"
                           "REFLINE, 0, 1, \"Beam sections\"\n"
                           "SECTINS, 1, 1, 30000, 0.2, 0.2, 0.01, 0.02, 0.01, \"Bar\"\n"
                           "NODE, 1, 3, 1, 0, 0, 0, 5\n"
                           "BOUNDINS, 1, 0, 0, 1, 1, 1, 0, 0, 0\n"
                           "ELEM, 1, 2, 1, 1, 2, 1\n"
                           "ELSPINS, 1, 2, 1, 1, 0, 4\n"
                           "DESGINS, 1, 2, 1, 0, 1, 0.5\n"
                           "LOAD, 1, 1, 2, 1, 3, 3, -10, 0, 0, 0, \"Weight\"\n"
                           "SOLVE, STATIC\n"
                           "OUTPUT, MODEL, 710, -1, 0, , , , , , , \"failed.lst\"\n"
                           "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 1, 1\n"
                           "SOLVE, STATIC\n"
                           "OUTPUT, MODEL, 710, -1, 0, , , , , , , \"both.lst\"\n"
                           "CLEAR, 1\n"
                           "OUTPUT, MODEL, 710, -1, 0, , , , , , , \"cleared.lst\"\n");
    const vx::test::BatchResult r =
        vx::test::RunBatch({"--doc", (dir / "beam.vmd").string(), (dir / "mechanism.inp").string()}, dir);
    // The mechanism fails its SOLVE line; the rest of the file runs.
    EXPECT_EQ(r.exitCode, 2) << r.out << r.err;
    EXPECT_NE(r.out.find("mechanism.inp:10: *** Error ***"), std::string::npos) << r.out;
    // Three nodes in a row: 18 equations, band 12 (two neighbours), one load case.
    const Stats beam{18, 12, 1, 18, 1};
    const std::string failed =
        RunBlock(1, "Ordinary static analysis.", 0, "none (SOLVE)", "Calculation failed!", StatLines(beam));
    const std::string completed =
        RunBlock(2, "Ordinary static analysis.", 0, "none (SOLVE)", "Calculation completed!", StatLines(beam));
    // OUTPUT closes each listing it writes with an empty line pair.
    const std::string end = "\r\n\r\n";
    EXPECT_EQ(vx::test::ReadWholeFile(dir / "failed.lst"), kLogHead + failed + end) << r.out;
    EXPECT_EQ(vx::test::ReadWholeFile(dir / "both.lst"), kLogHead + failed + completed + end);
    EXPECT_EQ(vx::test::ReadWholeFile(dir / "cleared.lst"),
              kStoredHead +
                  "Last run without an analysis record (after a wind or earthquake run: the system of its modes):\r\n" +
                  StatLines(beam) + "\r\n" + end);
}

}  // namespace
