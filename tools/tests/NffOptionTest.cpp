// vexa-batch --nff as a user runs it: the outer surface of a straight reference line along X with
// a 2 x 1 m section of four points at stations 0 and 12 and no element on it, as an NFF 2.0
// polygon model;
// a step of 0 is refused; outlines of different sizes meet with faces and no triangles; a file
// that cannot be written exits 5.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/BatchRun.h"

namespace {

namespace fs = std::filesystem;

// A general section of four points, 2 x 1 m, at a station of line 1.
std::string Slab(int station) {
    const std::string at = "1, " + std::to_string(station) + ", ";
    return "XSECT, " + at + "13, CONCR, 1, 1, 1, \"Slab\"\n" + "PT, " + at + "1, 0, -1000, -500\n" + "PT, " + at +
           "2, 0, 1000, -500\n" + "PT, " + at + "3, 0, 1000, 500\n" + "PT, " + at + "4, 0, -1000, 500\n" + "AELEM, " +
           at + "1, 0, 3, 1, 1, 1, 1, 1, 1, 2, 1, 3, 1, 4\n";
}

const std::string kLine = "REFLINE, 1, 1, \"Deck\"\n"
                          "RFLHORI, 1, 1, 1, 0, 0, 0, 12, 12, 0\n" +
                          Slab(0) + Slab(12);

class NffOption : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("vexa-nff-test-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    vx::test::BatchResult Run(const std::string& commands, std::vector<std::string> args) {
        std::ofstream(dir / "line.inp", std::ios::binary) << commands;
        args.insert(args.begin(), {"--time", "2026-12-14T09:05:03"});
        args.push_back("line.inp");
        return vx::test::RunBatch(args, dir);
    }
    std::vector<std::string> Lines(const std::string& name) {
        const std::string text = vx::test::ReadWholeFile(dir / name);
        std::vector<std::string> lines;
        for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }
};

TEST_F(NffOption, ThreeRingsOfAStraightLine) {
    const auto r = Run(kLine, {"--nff", "line.nff,10,1"});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const std::vector<std::string> lines = Lines("line.nff");
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(lines[0], "nff");
    EXPECT_EQ(lines[1], "version 2.0");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "structure1");
    EXPECT_EQ(lines[4], "12");
    // Rings at stations 0, 10 and 12, four vertices each: X, -Z, Y.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(lines[5 + k].substr(0, 9), "0.000000 ") << lines[5 + k];
        EXPECT_EQ(lines[9 + k].substr(0, 10), "10.000000 ") << lines[9 + k];
        EXPECT_EQ(lines[13 + k].substr(0, 10), "12.000000 ") << lines[13 + k];
    }
    EXPECT_NE(std::find(lines.begin() + 5, lines.begin() + 9, "0.000000 0.500000 -1.000000"), lines.begin() + 9);
    EXPECT_NE(std::find(lines.begin() + 13, lines.begin() + 17, "12.000000 -0.500000 -1.000000"), lines.begin() + 17);
    EXPECT_EQ(lines[17], "14");
    EXPECT_EQ(lines[18], "4  0 1 2 3 0x999 both id=0");
    EXPECT_EQ(lines[19], "3 0 4 5 0xccc both id=1");
    EXPECT_EQ(lines[20], "3 0 5 1 0xccc both id=2");
    EXPECT_EQ(lines[30], "3 6 11 7 0xccc both id=12");
    EXPECT_EQ(lines[31], "4  8 9 10 11 0x999 both id=13");
    EXPECT_EQ(fs::file_size(dir / "line.nff"), 763u);
}

// Four points at station 0 and six at 12: rings of 4 and 6 vertices meet with a
// face each and no triangles between them.
TEST_F(NffOption, OutlinesOfDifferentSizesMeetWithFaces) {
    const std::string commands = "REFLINE, 1, 1, \"Deck\"\n"
                                 "RFLHORI, 1, 1, 1, 0, 0, 0, 12, 12, 0\n" +
                                 Slab(0) +
                                 "XSECT, 1, 12, 13, CONCR, 1, 1, 1, \"Hexagon\"\n"
                                 "PT, 1, 12, 1, 0, -1000, -500\n"
                                 "PT, 1, 12, 2, 0, 0, -700\n"
                                 "PT, 1, 12, 3, 0, 1000, -500\n"
                                 "PT, 1, 12, 4, 0, 1000, 500\n"
                                 "PT, 1, 12, 5, 0, 0, 700\n"
                                 "PT, 1, 12, 6, 0, -1000, 500\n"
                                 "AELEM, 1, 12, 1, 0, 3, 1, 1, 1, 1, 1, 1, 2, 1, 3, 1, 4, 1, 5, 1, 6\n";
    const auto r = Run(commands, {"--nff", "line.nff,12,2"});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const std::vector<std::string> lines = Lines("line.nff");
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[4], "10");
    EXPECT_EQ(lines[15], "2");
    EXPECT_EQ(lines[16], "4  0 1 2 3 0x555 both id=0");
    EXPECT_EQ(lines[17], "6  4 5 6 7 8 9 0x555 both id=1");
}

TEST_F(NffOption, AStepOfZeroAndAFolderThatIsNotThereExit5) {
    auto r = Run(kLine, {"--nff", "line.nff,0"});
    EXPECT_EQ(r.exitCode, 5);
    EXPECT_NE(r.err.find("\"line.nff\" not written: the step 0 is not above 0"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir / "line.nff"));
    r = Run(kLine, {"--nff", (dir / "no-such-folder" / "line.nff").string()});
    EXPECT_EQ(r.exitCode, 5);
    EXPECT_NE(r.err.find("line.nff\" not written"), std::string::npos) << r.err;
    r = Run(kLine, {"--nff", ",2"});
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_NE(r.err.find("--nff needs a file name"), std::string::npos) << r.err;
}

}  // namespace
