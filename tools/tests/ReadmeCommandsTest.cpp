// The README as a new user meets it: its first screen speaks of the suite and its jobs, not of
// the build's internals, and every command it shows runs as shown, in order, from a clone of the
// tree. The quick build (scripts/run-example.sh) is not run here: the test checks that it builds
// vexa-batch where the README says and stands the tested build's vexa-batch there.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/BatchRun.h"

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = fs::path(VEXA_TEST_DATA) / ".." / "..";
const std::string kQuickFolder = "/tmp/vexa-example";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The commands of the README's indented blocks between `from` and `to` (headings), a line ended
// by a backslash joined with the next.
std::vector<std::string> Commands(const std::string& readme, const std::string& from, const std::string& to) {
    const size_t begin = readme.find(from), end = readme.find(to);
    std::vector<std::string> out;
    if (begin == std::string::npos || end == std::string::npos) return out;
    const std::string part = readme.substr(begin, end - begin);
    std::string pending;
    bool fenced = false;
    for (size_t at = 0; at < part.size();) {
        size_t nl = part.find('\n', at);
        if (nl == std::string::npos) nl = part.size();
        const std::string line = part.substr(at, nl - at);
        at = nl + 1;
        if (line.rfind("```", 0) == 0) fenced = !fenced;  // listings shown, not commands
        if (fenced || line.rfind("    ", 0) != 0) continue;
        std::string command = line.substr(4);
        const bool goesOn = !command.empty() && command.back() == '\\';
        if (goesOn) command.pop_back();
        pending += command;
        if (!goesOn) out.push_back(pending), pending.clear();
    }
    return out;
}

class ReadmeCommands : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("vexa-readme-test-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "build" / "bin");
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(ReadmeCommands, TheFirstScreenIsForAUser) {
    const std::string readme = vx::test::ReadWholeFile(kRoot / "README.md");
    const std::string first = readme.substr(0, readme.find("## The reference"));
    for (const char* word : {"sanitizer", "ctest", "ccache", "CMAKE_", "startup-order", "LeakSanitizer", "Not available yet"})
        EXPECT_FALSE(Contains(first, word)) << word;
    for (const char* heading : {"## Two commands", "## A first analysis", "## A first design", "## The reference",
                                "## What it does not do"})
        EXPECT_TRUE(Contains(readme, heading)) << heading;
    EXPECT_TRUE(Contains(readme, "](docs/commands.md)"));
    // The test command is the one CI runs.
    EXPECT_TRUE(Contains(first, "\nbash scripts/test.sh\n"));
    EXPECT_TRUE(Contains(vx::test::ReadWholeFile(kRoot / ".ci" / "run"), "\nbash scripts/test.sh\n"));
    // Its pictures are in the tree.
    for (const char* picture : {"docs/first-analysis.png", "docs/first-design.png"}) {
        EXPECT_TRUE(Contains(readme, std::string("](") + picture + ")")) << picture;
        EXPECT_TRUE(fs::exists(kRoot / picture)) << picture;
    }
}

TEST_F(ReadmeCommands, EveryCommandRunsAsShown) {
    const std::string readme = vx::test::ReadWholeFile(kRoot / "README.md");
    const std::vector<std::string> commands = Commands(readme, "## Two commands", "## The reference");
    ASSERT_GE(commands.size(), 6u);
    // The quick build puts vexa-batch where the README runs it from.
    ASSERT_EQ(commands[0], "bash scripts/run-example.sh");
    const std::string script = vx::test::ReadWholeFile(kRoot / "scripts" / "run-example.sh");
    EXPECT_TRUE(Contains(script, "out=\"${VEXA_EXAMPLE_DIR:-" + kQuickFolder + "}\"")) << script;
    EXPECT_TRUE(Contains(script, "-B \"$out/build\"")) << script;
    EXPECT_TRUE(Contains(script, "--target vexa-batch")) << script;
    fs::create_symlink(fs::path(VEXA_BIN_DIR) / "vexa-batch", dir / "build" / "bin" / "vexa-batch");

    // The others, in order, in one shell started in the clone; the quick build's folder is this
    // test's own.
    std::string shell = "set -e\ncd '" + kRoot.string() + "'\n";
    for (size_t i = 1; i < commands.size(); ++i) {
        std::string command = commands[i];
        for (size_t at; (at = command.find(kQuickFolder)) != std::string::npos;)
            command.replace(at, kQuickFolder.size(), dir.string());
        shell += command + "\n";
    }
    const fs::path file = dir / "readme-commands.sh";
    std::ofstream(file, std::ios::binary) << shell;
    const std::string run = "sh '" + file.string() + "' > '" + (dir / "out.txt").string() + "' 2> '" +
                            (dir / "err.txt").string() + "'";
    ASSERT_EQ(std::system(run.c_str()), 0) << shell << vx::test::ReadWholeFile(dir / "err.txt");
    const std::string err = vx::test::ReadWholeFile(dir / "err.txt");
    EXPECT_TRUE(Contains(err, "vexa-batch: 0 errors, 0 warnings")) << err;
    // What the text says the commands leave in the example folder.
    for (const char* made : {"viaduct.lst", "viaduct.pdf", "viaduct.png", "elevation.txt", "beam-design.lst",
                             "section.png", "chart.png", "chart.lst", "design.pdf"})
        EXPECT_TRUE(fs::exists(dir / made)) << made;
    // The numbers the README shows are the run's.
    const std::string chart = vx::test::ReadWholeFile(dir / "chart.lst");
    const size_t shown = readme.find("     1      -0.1     ");
    ASSERT_NE(shown, std::string::npos);
    EXPECT_TRUE(Contains(chart, readme.substr(shown, readme.find('\n', shown) - shown) + "\r\n")) << chart;
    const std::string pdf = vx::test::ReadWholeFile(dir / "viaduct.pdf");
    size_t sheets = 0;
    for (size_t at = 0; (at = pdf.find("/Type /Page", at)) != std::string::npos; ++at)
        sheets += pdf.compare(at, 12, "/Type /Pages") != 0;
    EXPECT_TRUE(Contains(readme, "on " + std::to_string(sheets) + " sheets")) << sheets;
}

}  // namespace
