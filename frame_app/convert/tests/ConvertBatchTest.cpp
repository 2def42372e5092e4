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

namespace {

namespace fs = std::filesystem;
using vx::test::ReadWholeFile;
using vx::test::RunBatch;
using vx::test::WithoutSummary;

const std::string kData = VEXA_TEST_DATA "/convert/";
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
    // Runs vexa-batch with a fixed clock and a document of its own; the file --write wrote.
    std::string Written(const std::string& name, std::vector<std::string> args) {
        const std::string out = (dir / (name + ".inp")).string();
        std::vector<std::string> all = {"--time", kTime, "--doc", (dir / (name + ".vmd")).string(), "--write", out};
        all.insert(all.end(), args.begin(), args.end());
        const vx::test::BatchResult r = RunBatch(all, dir);
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_EQ(r.out, "");
        return ReadWholeFile(out);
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
