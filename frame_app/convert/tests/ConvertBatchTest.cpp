// vexa-batch --convert as a user runs it: small files of the older syntax (tests/data/convert/)
// converted among command files, the model written by --write against the one the same lines in
// today's syntax give, the written file run again as a command file, and the messages with their
// "OLD:LINE: " and the exit codes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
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

// Construction stages have no line of today's syntax: their listing shows them, and a saved
// document keeps them.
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
