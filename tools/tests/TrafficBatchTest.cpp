// Traffic input as a user runs it through vexa-batch: the slips of a traffic line, a track, a
// combination, an element line and a self weight are refused or warned at their own FILE:LINE with
// the exit code they earn; the support reactions of a traffic load and its governing positions are
// listed, and a listing of a traffic load that has no reactions says why.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/support/BatchRun.h"

namespace {

namespace fs = std::filesystem;

// Three spans of 10 m of 1 m elements on plain supports, no traffic yet: 11 lines.
const char* const kDeck = "REFLINE, 0, 1, \"Sections\"\n"
                          "SECTINS, 1, 3, 35000, 0.2, 5.0, 1.5, \"Deck\"\n"
                          "NODE, 1, 31, 1, 0, 0, 0, 1.0\n"
                          "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 0, 0\n"
                          "BOUNDINS, 11, 31, 10, 0, 1, 1, 1, 0, 0\n"
                          "ELEM, 1, 30, 1, 1, 2, 1\n"
                          "ELSPINS, 1, 30, 1, 1, 0, 4\n"
                          "DESGINS, 1, 30, 1, 0, 1, 0.5\n"
                          "LOAD, 1, 1, 30, 1, 3, 3, -100, 0, 0, 0, \"Dead\"\n"
                          "TRAFLINE, 1, 1, 30, 1, 10, 0, \"Lane\"\n"
                          "TRAFLOAD, 101, 1, 1, 1, 0, 0, 9, 250, 250, 250, 1.2, 1.2, \"Road\"\n";
constexpr int kDeckLines = 11;

class TrafficBatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::temp_directory_path() / ("traffic-batch-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    vx::test::BatchResult Batch(const std::string& text, const std::vector<std::string>& options = {}) {
        std::ofstream(m_dir / "deck.inp", std::ios::binary) << text;
        std::vector<std::string> args = options;
        args.push_back("deck.inp");
        return vx::test::RunBatch(args, m_dir);
    }
    std::string Listing(const std::string& name) { return vx::test::ReadWholeFile(m_dir / name); }
    fs::path m_dir;
};

TEST_F(TrafficBatchTest, SlipsAreRefusedOrWarnedAtTheirLine) {
    struct Row {
        const char* what;
        const char* lines;  // after the deck; the slip is the last line, unless `at` says
        int at;             // the slip's line after the deck (0: the last)
        const char* head;   // "Error" or "Warning"
        const char* says;
        int exitCode;
    } rows[] = {
        {"a line without positions", "TRAFLINE, 2, 1, 30, 1, 0, 0", 0, "Error",
         "TRAFLINE 2: no load positions (value 5 is 0 and no smallest distance is given)", 2},
        {"a line over elements that do not exist", "TRAFLINE, 2, 200, 210, 1, 10, 0", 0, "Error",
         "TRAFLINE 2: none of the elements 200..210 exists", 2},
        {"a line with a gap", "TRAFLINE, 2, 25, 35, 1, 10, 0", 0, "Warning",
         "TRAFLINE 2: elements 31, 32, 33, 34, 35 of the range do not exist", 1},
        {"a smallest distance longer than every element", "TRAFLINE, 2, 1, 30, 1, 10, 40", 0, "Warning",
         "TRAFLINE 2: the smallest distance between positions, 40.000 m, is longer than every element", 1},
        {"a track type that is no load model", "TRAFLOAD, 121, 1, 1, 7, 0, 0, 9, 250, 0, 0, 1.2, 0", 0, "Error",
         "TRAFLOAD 121, track 1: type 7 is not a load model", 2},
        {"a negative axle distance", "TRAFLOAD, 121, 1, 1, 1, 0, 0, 9, 250, 250, 0, -1.2, 0", 0, "Error",
         "TRAFLOAD 121, track 1: A (value 11) is -1.200 m; a distance is 0 or more", 2},
        {"an axle distance in mm", "TRAFLOAD, 121, 1, 1, 1, 0, 0, 9, 250, 250, 0, 1200, 0", 0, "Warning",
         "TRAFLOAD 121, track 1: A = 1200.000 m is longer than traffic line 1 (30.000 m)", 1},
        {"a traffic result case in an ordinary combination", "ORDCOMB, 10, ULS, LC, 104, 1.5", 0, "Warning",
         "ORDCOMB 10: load case 104 (\"ML-Max Road\") is a result of traffic load 101", 1},
        {"an element line over existing elements", "ELEM, 10, 11, 1, 10, 11, 1", 0, "Warning",
         "ELEM: elements 10, 11 exist already and are replaced", 1},
        {"an upward self weight, said once",
         "LOAD, 2, 1, 10, 1, 1, 3, 25, 0, 0, 0, \"Up\"\nLOAD, 2, 11, 30, 1, 1, 3, 25, 0, 0, 0", 1, "Warning",
         "LOAD 2: the self weight (type 1) in direction Z is 25, upwards", 1},
        {"a combination whose traffic was not computed",
         "SOLVE, STATIC\nORDCOMB, 10, ULS, LC, 1, 1.35\nSORTCOMB, 1, ULS, OC, ADD, 10, 1.0\n"
         "SORTCOMB, 1, ULS, TL, ADD, 101, 1.5\nCALCCOMB, ALL",
         0, "Warning", "Sorted combination number 1: traffic load 101 has no results", 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const std::string lines = r.lines;
        int count = 1;
        for (char c : lines) count += c == '\n' ? 1 : 0;
        const int line = kDeckLines + (r.at > 0 ? r.at : count);
        const auto run = Batch(std::string(kDeck) + lines + "\n");
        EXPECT_EQ(run.exitCode, r.exitCode) << run.out;
        const std::string head = "deck.inp:" + std::to_string(line) + ": *** " + r.head + " ***\n" + r.says;
        EXPECT_NE(run.out.find(head), std::string::npos) << head << "\n--- in ---\n" << run.out;
        // One message only: the self weight is said once for its load case.
        EXPECT_EQ(run.out.find("*** ", run.out.find(head) + head.size()), std::string::npos) << run.out;
    }
}

TEST_F(TrafficBatchTest, ReactionsAndGoverningPositionsAreListed) {
    // Before SOLVE the reaction table of the traffic load says why it has no rows.
    auto run = Batch(std::string(kDeck) + "OUTPUT, ANRES, 2, 3, -1, 0, 101, 101, 0, 0, 0, 0, \"none.lst\"\n");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(Listing("none.lst").find("Traffic load 101: no support reactions are stored"), std::string::npos)
        << Listing("none.lst");

    run = Batch(std::string(kDeck) + "SOLVE, TRAFFIC\n"
                                     "OUTPUT, ANRES, 2, 3, 11, 11, 101, 101, 0, 0, 0, 0, \"reactions.lst\"\n"
                                     "OUTPUT, ANRES, 1, 3, 5, 5, 101, 101, 0, 1, 0, 0, \"positions.lst\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // Twelve rows for the pier at node 11, the result cases 101 to 112 each named by its envelope:
    // the support force PZ of Max-PZ is the largest of the twelve, that of Min-PZ the smallest.
    const std::string reactions = Listing("reactions.lst");
    const char* const names[12] = {"Max-PX", "Max-PY", "Max-PZ", "Max-MX", "Max-MY", "Max-MZ",
                                   "Min-PX", "Min-PY", "Min-PZ", "Min-MX", "Min-MY", "Min-MZ"};
    std::vector<double> pz;
    for (int k = 0; k < 12; ++k) {
        const std::string start = "   11  " + std::to_string(101 + k) + " ";
        const size_t at = reactions.find(start);
        ASSERT_NE(at, std::string::npos) << start << "\n" << reactions;
        const std::string row = reactions.substr(at, reactions.find("\r\n", at) - at);
        EXPECT_EQ(row.substr(row.size() - 6), names[k]) << row;
        pz.push_back(std::stod(row.substr(10 + 24, 12)));
    }
    EXPECT_GT(pz[2], 0.0) << reactions;
    for (double v : pz) {
        EXPECT_LE(v, pz[2]) << reactions;
        EXPECT_GE(v, pz[8]) << reactions;
    }
    // Under the section forces of element 5, each track's governing positions: a digit per
    // position of the 300, cut at 100 characters.
    const std::string positions = Listing("positions.lst");
    EXPECT_NE(positions.find("Traffic load position details:"), std::string::npos) << positions;
    EXPECT_NE(positions.find("  1    Max Bend.-L    "), std::string::npos) << positions;
    EXPECT_NE(positions.find("->*\r\n"), std::string::npos) << positions;
}

}  // namespace
