// vexa-batch --convert as a user runs it: small files of the older syntax (tests/data/convert/)
// converted among command files, the model written by --write against the one the same lines in
// today's syntax give, the written file run again as a command file, and the messages with their
// "OLD:LINE: " and the exit codes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/BatchRun.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using vx::test::ReadWholeFile;
using vx::test::RunBatch;
using vx::test::WithoutSummary;

const std::string kData = VEXA_TEST_DATA + "/convert/";
const std::string kTime = "2026-12-14T09:05:03";

class ConvertBatchTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("vexa-convert-test-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Runs vexa-batch with a fixed clock and a document of its own; the file --write wrote, and in
    // `r` what the run said.
    std::string Written(const std::string& name, std::vector<std::string> args, vx::test::BatchResult& r) {
        const std::string out = (dir / (name + ".inp")).string();
        std::vector<std::string> all = {"--time", kTime, "--doc", (dir / (name + ".vmd")).string(), "--write", out};
        all.insert(all.end(), args.begin(), args.end());
        r = RunBatch(all, dir);
        return ReadWholeFile(out);
    }
    // The same for a run that says nothing.
    std::string Written(const std::string& name, std::vector<std::string> args) {
        vx::test::BatchResult r;
        const std::string written = Written(name, std::move(args), r);
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_EQ(r.out, "");
        return written;
    }
    std::string Saved(const std::string& name, const std::string& text) {
        const std::string path = (dir / name).string();
        std::FILE* f = std::fopen(path.c_str(), "wb");
        EXPECT_NE(f, nullptr);
        if (f) {
            std::fwrite(text.data(), 1, text.size(), f);
            std::fclose(f);
        }
        return path;
    }
};

TEST_F(ConvertBatchTest, ConvertedNodesWriteWhatTodaysSyntaxWrites) {
    const std::string converted = Written("a", {"--convert", kData + "nodes-old.txt"});
    const std::string today = Written("b", {kData + "nodes-today.inp"});
    ASSERT_FALSE(converted.empty());
    EXPECT_EQ(converted, today);
    // What --convert wrote runs as a command file and writes itself again.
    EXPECT_EQ(Written("c", {(dir / "a.inp").string()}), converted);
}

TEST_F(ConvertBatchTest, NodesOnALineSetUpByACommandFile) {
    const std::string converted = Written("a", {kData + "line-setup.inp", "--convert", kData + "line-nodes-old.txt"});
    const std::string today = Written("b", {kData + "line-setup.inp", kData + "line-nodes-today.inp"});
    ASSERT_FALSE(converted.empty());
    EXPECT_EQ(converted, today);
}

// A girder with its section, local axes, joints, design sections, masses and wind areas.
TEST_F(ConvertBatchTest, ConvertedFrameWritesWhatTodaysSyntaxWrites) {
    const std::string converted = Written("a", {"--convert", kData + "frame-old.txt"});
    const std::string today = Written("b", {kData + "frame-today.inp"});
    ASSERT_FALSE(converted.empty());
    EXPECT_EQ(converted, today);
    EXPECT_EQ(Written("c", {(dir / "a.inp").string()}), converted);

    // Every density row of the mass listing: 2.5 t/m3 x 10 m x 1.0 m2 = 25 t.
    const std::string listing = (dir / "mass.lst").string();
    const std::string command = (dir / "list.inp").string();
    {
        std::FILE* f = std::fopen(command.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        const std::string line = "OUTPUT, MODEL, 230, \"" + listing + "\"\n";
        std::fwrite(line.data(), 1, line.size(), f);
        std::fclose(f);
    }
    Written("d", {"--convert", kData + "frame-old.txt", command});
    const std::string text = ReadWholeFile(listing);
    int densityRows = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        if (line.find(" Density") != std::string::npos) {
            ++densityRows;
            EXPECT_NE(line.find("   25.000  [ton]"), std::string::npos) << line;
        }
        start = end + 1;
    }
    EXPECT_EQ(densityRows, 4) << text;
}

// Loads (spread ones among them), combinations, creep, dynamic loads, results given from outside
// and axial forces, on three elements set up in today's syntax.
TEST_F(ConvertBatchTest, ConvertedLoadingWritesWhatTodaysSyntaxWrites) {
    const std::string setUp = kData + "loads-setup.inp", old = kData + "loads-old.txt";
    vx::test::BatchResult r;
    const std::string converted = Written("a", {setUp, "--convert", old}, r);
    // The second ORDCOMB adds its factor to the first one's, and says so.
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(r.out, old + ":7: In ORDCOMB command no. 2 for loadcomb. no. 1. ; Loadcase no. 1 is already included. "
                           "This factor will be added to the existing factor. \n");
    const std::string today = Written("b", {setUp, kData + "loads-today.inp"});
    ASSERT_FALSE(converted.empty());
    EXPECT_EQ(converted, today);
    for (const char* line :
         {"ORDCOMB, 1, ULS, LC, 1, 2.70, 4, 1.50, \"ULS\"",
          "DISPL, 1, 20, 5, 0.000000, 0.000000, -0.010000, 0.000000, 0.000000, 0.000000, \"Settlement\"",
          "FORCE, 2, 3, 3, 2, 10.00, 0.00, 0.00, 0.00, 0.00, 50.00, \"External\"",
          "EARTHQUA, 11, 1, 30, 0, 2.000, 1.000, 0.300, 0.000, 0.050, \"Quake\""})
        EXPECT_NE(converted.find(line), std::string::npos) << line;
    EXPECT_EQ(Written("c", {(dir / "a.inp").string()}), converted);
}

// A gradient load (type 20) and a hydrostatic load (type 30) of an older file solve to the reactions
// a hand calculation gives, as the same loads written in today's syntax do. A simply supported beam
// along X (nodes 1 to 6, 2 m apart; node 1 holds X, Y, Z and the twist, node 6 Y and Z) carries
// q = -10 kN/m at X = 2 rising to -30 kN/m at X = 8: a trapezoid of 120 kN whose centroid lies
// 6 (10 + 2 x 30) / (3 (10 + 30)) = 3.5 m behind X = 2, so the supports carry 120 x 4.5 / 10 = 54
// and 120 x 5.5 / 10 = 66 kN. A post along Z at X = 20 (nodes 7 to 12; node 7 holds X, Y, Z and
// the twist about Z, node 12 X and Y) stands in water up to Z = 6 (1000 kg/m3, pressure in +X):
// 9.81 x 6^2 / 2 = 176.58 kN at Z = 2, so the top carries 176.58 x 2 / 10 = 35.316 kN and the
// foot 141.264 kN, both against +X.
TEST_F(ConvertBatchTest, GradientAndHydrostaticLoadsSolveToTheirHandValues) {
    const std::string setUp = Saved("setup.inp", "REFLINE, 0, 1, \"Sections\"\n"
                                                 "SECTINS, 1, 3, 30000, 0.2, 0.5, 1.0, \"Rectangle\"\n"
                                                 "NODE, 1, 6, 1, 0, 0, 0, 2, 0, 0\n"
                                                 "NODE, 7, 12, 1, 20, 0, 0, 0, 0, 2\n"
                                                 "BOUNDINS, 1, 1, 1, 1, 1, 1, 1, 0, 0\n"
                                                 "BOUNDINS, 6, 6, 1, 0, 1, 1, 0, 0, 0\n"
                                                 "BOUNDINS, 7, 7, 1, 1, 1, 1, 0, 0, 1\n"
                                                 "BOUNDINS, 12, 12, 1, 1, 1, 0, 0, 0, 0\n"
                                                 "ELEM, 1, 5, 1, 1, 2, 1\n"
                                                 "ELEM, 6, 10, 1, 7, 8, 1\n"
                                                 "ELSPINS, 1, 10, 1, 1, 0, 4\n"
                                                 "DESGINS, 1, 10, 1, 0, 1, 0.5\n");
    const std::string solve = Saved("solve.inp", "SOLVE, STATIC\n"
                                                 "OUTPUT, ANRES, 2, 1, -1, 0, -1, 0, 0, 0, 0, 0, \"r.lst\"\n");
    struct Reaction {
        int node, lc;
        double px, pz;
    };
    const Reaction hand[] = {{1, 1, 0, 54.0}, {6, 1, 0, 66.0}, {7, 2, -141.264, 0}, {12, 2, -35.316, 0}};
    const std::string old = Saved("old.txt", "LOADINS 1 1 5 1 20 3 -10 2 -30 8 Gradient\r\n"
                                             "LOADINS 2 6 10 1 30 1 6 1000 0 0 Water\r\n");
    const std::string today = Saved("today.inp", "LOAD, 1, 1, 5, 1, 20, 3, -10, 2, -30, 8, \"Gradient\"\n"
                                                 "LOAD, 2, 6, 10, 1, 30, 1, 6, 1000, 0, 0, \"Water\"\n");
    for (const bool converted : {true, false}) {
        SCOPED_TRACE(converted ? "converted" : "today's syntax");
        std::vector<std::string> args = {"--doc", (dir / "a.vmd").string(), setUp};
        if (converted) args.push_back("--convert");
        args.push_back(converted ? old : today);
        args.push_back(solve);
        fs::remove(dir / "r.lst");
        const vx::test::BatchResult r = RunBatch(args, dir);
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        // Rows "node lc PX PY PZ MX MY MZ", listed to two decimals.
        std::istringstream listing(ReadWholeFile(dir / "r.lst"));
        std::vector<Reaction> got;
        for (std::string row; std::getline(listing, row);) {
            Reaction x{};
            double py = 0, m[3];
            if (std::sscanf(row.c_str(), "%d %d %lf %lf %lf %lf %lf %lf", &x.node, &x.lc, &x.px, &py, &x.pz, &m[0],
                            &m[1], &m[2]) == 8)
                got.push_back(x);
        }
        for (const Reaction& h : hand) {
            SCOPED_TRACE("node " + std::to_string(h.node) + ", load case " + std::to_string(h.lc));
            const auto found = std::find_if(got.begin(), got.end(),
                                            [&](const Reaction& x) { return x.node == h.node && x.lc == h.lc; });
            ASSERT_NE(found, got.end()) << ReadWholeFile(dir / "r.lst");
            EXPECT_NEAR(found->px, h.px, 0.006);
            EXPECT_NEAR(found->pz, h.pz, 0.006);
        }
    }
}

// LOADDEL takes the deleted elements out of the load case's input rows, so that the loads left
// are what --write gives back; deleting every element removes the load case.
TEST_F(ConvertBatchTest, DeletedLoadsStayDeletedWhenWritten) {
    const std::string setUp = kData + "loads-setup.inp";
    const std::string deck = "LOADINS 4 1 3 1 3 3 -10 0 0 0 Deck\r\n";
    const std::string written = Written("a", {setUp, "--convert", Saved("a.txt", deck + "LOADDEL 4 2 2 1\r\n")});
    const size_t at = written.find("LOAD, 4,");
    ASSERT_NE(at, std::string::npos) << written;
    EXPECT_EQ(written.substr(at, written.find("\r\n\r\n", at) - at),
              "LOAD, 4, 1, 1, 1, 3, 3, -10.000, 0.000, 0.000, 0.000, \"Deck\"\r\n"
              "LOAD, 4, 3, 3, 1, 3, 3, -10.000, 0.000, 0.000, 0.000");
    EXPECT_EQ(Written("b", {(dir / "a.inp").string()}), written);

    const std::string gone = Written("c", {setUp, "--convert", Saved("c.txt", deck + "LOADDEL 4 1 3 1\r\n")});
    EXPECT_EQ(gone.find("LOAD,"), std::string::npos) << gone;
    EXPECT_EQ(gone, Written("d", {setUp}));
}

// Reference lines with their geometry and a column standing on the base line.
TEST_F(ConvertBatchTest, ConvertedLinesAndColumnWriteWhatTodaysSyntaxWrites) {
    const std::string converted = Written("a", {"--convert", kData + "reflines-old.txt"});
    const std::string today = Written("b", {kData + "reflines-today.inp"});
    ASSERT_FALSE(converted.empty());
    EXPECT_EQ(converted, today);
    EXPECT_NE(converted.find("RFLCOLUM   3    2   3    50.000     2.000"), std::string::npos) << converted;
    EXPECT_EQ(Written("c", {(dir / "a.inp").string()}), converted);
}

// The merge's questions answered so that nothing is lost: line 5, which the text leaves out, stays,
// and line 1 keeps its segment under its new type and name.
TEST_F(ConvertBatchTest, MergeKeepsEveryLineAndItsData) {
    const std::string setUp = Saved("setup.inp", "REFLINE, 1, 1, \"A\"\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\n"
                                                 "REFLINE, 5, 1, \"E\"\n");
    const std::string old = Saved("old.txt", "REFLINE 1 2 Main\nREFLINE 2 3 Ramp\n");
    vx::test::BatchResult r;
    const std::string merged = Written("a", {setUp, "--convert", old}, r);
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(r.out, old + ":2: Reference Line  no.:      5   is about to be deleted. \n" + old +
                         ":2: All data for this reference line will be lost! \n" + old +
                         ":2: Continue with deleting reference line?\n" + old + ":2: Answer: No\n" + old +
                         ":1: Reference Line  no.:      1, type is about to be changed!\n" + old +
                         ":1: YES: keep all data given for reference line.\n" + old +
                         ":1: NO:  delete all data for this reference line.\n" + old + ":1: Answer: Yes\n");
    const std::string expected = Written("b", {Saved("today.inp", "REFLINE, 1, 2, \"Main\"\n"
                                                                  "RFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\n"
                                                                  "REFLINE, 5, 1, \"E\"\nREFLINE, 2, 3, \"Ramp\"\n")});
    EXPECT_EQ(merged, expected);
}

// Models, calculation groups, an analysis, a traffic line and load, and a tendon on four elements
// set up in today's syntax.
TEST_F(ConvertBatchTest, ConvertedModelsTrafficAndTendonsWriteWhatTodaysSyntaxWrites) {
    const std::string setUp = kData + "models-setup.inp";
    const std::string converted = Written("a", {setUp, "--convert", kData + "models-old.txt"});
    const std::string today = Written("b", {setUp, kData + "models-today.inp"});
    ASSERT_FALSE(converted.empty());
    EXPECT_EQ(converted, today);
    for (const char* line : {"TRAFLINE, 1, 1, 4, 1, 10, 4.000, \"Lane\"", "TENGEOL, 1, 1, 1, 4, 1, 0.100, 0.200, 0.300",
                             "CALCGRP, 1, 1, 1, 1, 1, \"Static\""})
        EXPECT_NE(converted.find(line), std::string::npos) << line;
    EXPECT_EQ(Written("c", {(dir / "a.inp").string()}), converted);
}

// Converted construction stages: their listing shows them, and a saved document keeps them.
TEST_F(ConvertBatchTest, ConstructionStagesAreListedAndKeptBySave) {
    const std::string stages = Saved("stages.txt", "CONSEQ 2 1 3 0 0.0 28.0 Deck\nCONSEQ 3 3 1 0 0.0 28.0 Back\n");
    const auto listing = [&](const std::string& name) {
        return Saved(name + ".inp", "OUTPUT, MODEL, 512, \"" + (dir / (name + ".lst")).string() + "\"\n");
    };
    const std::string doc = (dir / "stages.vmd").string();
    vx::test::BatchResult r = RunBatch({"--doc", (dir / "a.vmd").string(), kData + "models-setup.inp", "--convert",
                                        stages, listing("a"), "--save", doc},
                                       dir);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const std::string listed = ReadWholeFile((dir / "a.lst").string());
    EXPECT_EQ(listed, "    2                 Deck     0.000    28.000\r\n1, 2, 3, \r\n"
                      "    3                 Back     0.000    28.000\r\n3, 2, 1, \r\n\r\n\r\n");
    r = RunBatch({"--doc", (dir / "b.vmd").string(), "--open", doc, listing("b")}, dir);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(ReadWholeFile((dir / "b.lst").string()), listed);
}

TEST_F(ConvertBatchTest, MessagesSayWhereAndSetTheExitCode) {
    const std::string mistakes = kData + "mistakes-old.txt";
    vx::test::BatchResult r = RunBatch({"--doc", (dir / "m.vmd").string(), "--convert", mistakes}, dir);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, mistakes + ":5: SECTINS command no. 1 is not valid.\n" + mistakes +
                         ":3: Node no. 3 in NODEINS command no. 2 is already defined. This command is not executed.\n" +
                         mistakes + ":6: Node no. 8 in NODEDEL command no. 1 is not defined.\n" + mistakes +
                         ":4: To many numbers in BOUNDINS command no. 1\n");
    EXPECT_EQ(WithoutSummary(r.err), "");
    EXPECT_NE(r.err.find("2 errors, 2 warnings"), std::string::npos) << r.err;

    const std::string warnings = kData + "warnings-old.txt";
    r = RunBatch({"--doc", (dir / "w.vmd").string(), "--convert", warnings}, dir);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, warnings + ":1: To many numbers in NODEINS command no. 1\n" + warnings +
                         ":2: Node no. 7 in NODEDEL command no. 1 is not defined.\n");

    // An OLD that cannot be read runs nothing, as a FILE.
    r = RunBatch({"--doc", (dir / "x.vmd").string(), "--convert", (dir / "missing.txt").string()}, dir);
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_NE(r.err.find("missing.txt"), std::string::npos);
    r = RunBatch({"--convert"}, dir);
    EXPECT_EQ(r.exitCode, 4);
    r = RunBatch({"--help"}, dir);
    EXPECT_NE(r.out.find("--convert OLD"), std::string::npos);
}

// A line that is no command is named with its line and counted as a warning: a misspelt or unknown
// keyword, a keyword without values, bytes that begin no word, text behind the values and a name
// that cannot be read. Blank lines and "%" or "!" lines are comments. A keyword inside a name is
// part of the name: the section named "Deck NODEDEL 2 2 1" leaves node 2 where it is.
TEST_F(ConvertBatchTest, LinesThatAreNoCommandAreNamedAndCounted) {
    const std::string old = Saved("old.txt", "NODEINS 1 3 1 0 0 0 5 0 0\r\n"                                     // 1
                                             "NODEINZ 4 4 1 0 0 20 0 0 0\r\n"                                    // 2
                                             "NODEDEL\r\n"                                                       // 3
                                             "\x01\x7F\xFE garbage NODEDEL 1\r\n"                                // 4
                                             "   \r\n"                                                           // 5
                                             "% NODEDEL 1 1 1\r\n"                                               // 6
                                             "! NODEDEL 3 3 1\r\n"                                               // 7
                                             "SECTINS 5 1 30000 0.2 1.0 0.5 0.1 0.2 Deck NODEDEL 2 2 1\r\n"      // 8
                                             "SECTINS 6 1 30000 0.2 1.0 0.5 0.1 0.2 \"Deck NODEDEL 3 3 1\"\r\n"  // 9
                                             "BOUNDINS 1 1 1 1 1 1 1 1 1 , NODEDEL 1\r\n"                        // 10
                                             "ELEMINS 1 2 1 1 2 1 ELEMDEL 1\r\n"                                 // 11
                                             "nodeins1 5 5 1 0 0 0 0 0 0\r\n"                                    // 12
                                             "\tBOUNDINS 3 3 1 0 1 1 0 0 0\r\n"                                  // 13
                                             "RFLAXIS");  // 14, the last line
    vx::test::BatchResult r;
    const std::string written = Written("a", {kData + "line-setup.inp", "--convert", old}, r);
    EXPECT_EQ(r.exitCode, 1) << r.err;
    const auto at = [&](int line) { return old + ":" + std::to_string(line) + ": "; };
    EXPECT_EQ(r.out, at(2) + "Unknown keyword NODEINZ: the line is ignored.\n" + at(3) +
                         "NODEDEL without values: the line is ignored.\n" + at(4) +
                         "The line begins with no keyword and is ignored.\n" + at(12) +
                         "Unknown keyword nodeins1: the line is ignored.\n" + at(14) +
                         "RFLAXIS without values: the line is ignored.\n" + at(9) +
                         "The name of SECTINS command no. 2 cannot be read (a double quote, a backslash or a tab is "
                         "no name character) and is ignored.\n" +
                         at(10) + "Text after the values of BOUNDINS command no. 1 is ignored.\n" + at(11) +
                         "Text after the values of ELEMINS command no. 1 is ignored.\n");
    EXPECT_NE(r.err.find("0 errors, 8 warnings"), std::string::npos) << r.err;
    // Nodes 1 to 3 stay, none was deleted; the supports of lines 10 and 13 and the element of line
    // 11 are made; the first section keeps its name whole.
    const std::string expected =
        Written("b", {kData + "line-setup.inp", Saved("today.inp", "NODE, 1, 3, 1, 0, 0, 0, 5, 0, 0\n"
                                                                   "SECTINS, 5, 1, 30000, 0.2, 1.0, 0.5, 0.1, 0.2, "
                                                                   "\"Deck NODEDEL 2 2 1\"\n"
                                                                   "SECTINS, 6, 1, 30000, 0.2, 1.0, 0.5, 0.1, 0.2\n"
                                                                   "BOUNDINS, 1, 1, 1, 1, 1, 1, 1, 1, 1\n"
                                                                   "ELEM, 1, 2, 1, 1, 2, 1\n"
                                                                   "BOUNDINS, 3, 3, 1, 0, 1, 1, 0, 0, 0\n")});
    EXPECT_EQ(written, expected);
}

// Every older-syntax file of the tests and every fuzz seed and kept input, converted on the model
// its test sets up (the reference line of line-setup.inp, or the file's own "-setup.inp"): what
// vexa-batch says and what --write writes stay as recorded in tests/data/convert/golden/, byte for
// byte. VEXA_WRITE_CONVERT_GOLDENS=1 records them again.
TEST_F(ConvertBatchTest, ConvertedInputsMatchTheirGoldens) {
    const fs::path fuzz = fs::path(VEXA_TEST_DATA) / ".." / ".." / "fuzz";
    const fs::path goldens = fs::path(kData) / "golden";
    std::vector<std::pair<std::string, fs::path>> inputs;  // (golden name, input)
    const auto collect = [&](const fs::path& folder, const std::string& prefix, bool oldOnly) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            const std::string name = entry.path().filename().string();
            if (!entry.is_regular_file() || (oldOnly && name.find("-old.txt") == std::string::npos)) continue;
            inputs.emplace_back(prefix + name, entry.path());
        }
    };
    collect(kData, "data-", true);
    collect(fuzz / "convert-seeds", "seed-", false);
    collect(fuzz / "convert-regressions", "kept-", false);
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty());
    const bool write = std::getenv("VEXA_WRITE_CONVERT_GOLDENS") != nullptr;
    if (write) fs::create_directories(goldens);
    for (const auto& [name, input] : inputs) {
        SCOPED_TRACE(name);
        std::string stem = input.filename().string();
        stem = stem.substr(0, stem.find("-old.txt"));
        const fs::path ownSetUp = fs::path(kData) / (stem + "-setup.inp");
        const std::string setUp = fs::exists(ownSetUp) ? ownSetUp.string() : kData + "line-setup.inp";
        vx::test::BatchResult r;
        const std::string written = Written("g", {setUp, "--convert", input.string()}, r);
        // The messages name the file as given; the golden names it alone.
        std::string out = r.out;
        for (size_t at; (at = out.find(input.string())) != std::string::npos;)
            out.replace(at, input.string().size(), input.filename().string());
        const std::string got = "exit " + std::to_string(r.exitCode) + "\n" + out + "----\n" + written;
        const fs::path golden = goldens / (name + ".golden");
        if (write) {
            Saved(golden.string(), got);
            continue;
        }
        EXPECT_EQ(got, ReadWholeFile(golden)) << "VEXA_WRITE_CONVERT_GOLDENS=1 records it again";
    }
}

// The lines of a model file's profile sections: from each #2576 tag line to the next tag line that
// is no part of a key section.
std::string ProfileBlocks(const std::string& modelFile) {
    std::string blocks;
    bool in = false;
    std::istringstream lines(modelFile);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind('#', 0) == 0) {
            const int tag = std::atoi(line.c_str() + 1);
            if (tag == 2576)
                in = true;
            else if (!((tag >= 2052 && tag <= 2063) || (tag >= 2511 && tag <= 2516)))
                in = false;
        }
        if (in) blocks += line + "\n";
    }
    return blocks;
}

// The profiles and panel sections PROFILE and PANEL make are lost nowhere: --write names them as
// objects no line gives back (exit 5), and the document and the model base keep them, so that a
// project opened from either saves the same profile sections again.
TEST_F(ConvertBatchTest, ProfilesAndPanelsSurviveTheDocumentAndTheBase) {
    const std::string old = Saved("old.txt", "PROFILE 3 500 300 20 12 0 0 0 0 Beam\r\n"
                                             "PANEL 0 0 1000 0 12 0 Box\r\nPANEL 1000 0 1000 500 10 0 Box\r\n"
                                             "PANEL 1000 500 0 500 8 0 Box\r\n"
                                             "PANEL 0 0 0 800 15 0 Web\r\nPANEL 0 800 100 800 15 1 Web\r\n");
    vx::test::BatchResult r;
    Written("a", {"--convert", old, "--save", (dir / "a.vmd").string(), "--base-save", (dir / "a.GDD").string()}, r);
    EXPECT_EQ(r.exitCode, 5) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("a.inp\" lacks the objects of PROFILE of the older syntax, PANEL of the older syntax: no "
                         "line of the language gives them back."),
              std::string::npos)
        << r.err;
    const std::string saved = ProfileBlocks(ReadWholeFile(dir / "a.vmd"));
    // The profile in the standard list, then 2001 Box and 2002 Web in the general one.
    EXPECT_NE(saved.find("1 0 3.000 3 "), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"Box\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("2 0 0.000 2002 "), std::string::npos) << saved;
    for (const std::vector<std::string>& open :
         {std::vector<std::string>{"--open", (dir / "a.vmd").string()},
          std::vector<std::string>{"--doc", (dir / "c.vmd").string(), "--base-open", (dir / "a.GDD").string()}}) {
        SCOPED_TRACE(open[open.size() - 2]);
        std::vector<std::string> args = {"--time", kTime};
        args.insert(args.end(), open.begin(), open.end());
        args.insert(args.end(), {"--save", (dir / "b.vmd").string()});
        r = RunBatch(args, dir);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(ProfileBlocks(ReadWholeFile(dir / "b.vmd")), saved);
    }
}

// Every seed and every input that once failed under fuzzing converts with one of the program's own
// exit codes and no sanitizer report, on the small model the fuzz target uses.
TEST_F(ConvertBatchTest, KeptFuzzInputsConvertCleanly) {
    const fs::path fuzz = fs::path(VEXA_TEST_DATA) / ".." / ".." / "fuzz";
    std::vector<fs::path> inputs;
    for (const char* folder : {"convert-seeds", "convert-regressions"}) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(fuzz / folder, ec))
            if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
    ASSERT_FALSE(inputs.empty());
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        const vx::test::BatchResult r =
            RunBatch({"--doc", (dir / "f.vmd").string(), kData + "line-setup.inp", "--convert", input.string()}, dir);
        EXPECT_GE(r.exitCode, 0) << r.err;
        EXPECT_LE(r.exitCode, 2) << r.err;
        EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;
    }
}

}  // namespace

// The older syntax's reference as a user meets it (docs/old-syntax.md): the second and third pairs
// of a combination may be left out and then write what 0 and 0 written give, and a line that ends
// before a required value is refused at its line with the value it lacks, the exit code 2.
TEST_F(ConvertBatchTest, ValuesLeftOutAndMissingAreWhatTheReferenceSays) {
    const std::string setUp = kData + "loads-setup.inp";
    const std::string loads = "LOADINS 1 1 3 1 3 3 -10 0 0 0 Dead\r\nLOADINS 2 1 3 1 3 3 -5 0 0 0 Surfacing\r\n";
    const std::string shortened =
        Written("a", {setUp, "--convert", Saved("a.txt", loads + "ORDCOMB 1 1 1 1 1.35 ULS\r\n")});
    const std::string written =
        Written("b", {setUp, "--convert", Saved("b.txt", loads + "ORDCOMB 1 1 1 1 1.35 0 0 0 0 ULS\r\n")});
    ASSERT_NE(shortened.find("ORDCOMB, 1, ULS, LC, 1, 1.35"), std::string::npos) << shortened;
    EXPECT_EQ(shortened, written);

    vx::test::BatchResult r;
    Written("c", {setUp, "--convert", Saved("c.txt", loads + "% the second load case's share\r\nORDCOMB 1 1 1 2\r\n")},
            r);
    EXPECT_EQ(r.exitCode, 2) << r.out << r.err;
    EXPECT_NE(r.out.find("c.txt:4: ORDCOMB command no. 1 is not valid."), std::string::npos) << r.out;
    Written("d", {setUp, "--convert", Saved("d.txt", "NODEINS 11 12 1 0 5 0 10 0\r\n")}, r);
    EXPECT_EQ(r.exitCode, 2) << r.out << r.err;
    EXPECT_NE(r.out.find("d.txt:1: Value 9 of the 9 the command takes is missing or is not a number."),
              std::string::npos)
        << r.out;
}
