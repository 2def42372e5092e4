// vexa-batch --picture and --view as a user runs them: the frame of the two-span example with view
// settings written to PNG (A4 landscape at 150 dots per inch), SVG and PDF; a refused settings
// line runs nothing and names its line; --view alone is a usage error; a picture that cannot be
// written exits 5.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/BatchRun.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

const fs::path kExample = fs::path(VEXA_TEST_DATA) / ".." / ".." / "examples" / "two-span-frame.inp";

class FramePictureOptions : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("vexa-picture-test-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    vx::test::BatchResult Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--time", "2026-12-14T09:05:03"});
        args.push_back(kExample.string());
        return vx::test::RunBatch(args, dir);
    }
    std::string Whole(const std::string& name) { return vx::test::ReadWholeFile(dir / name); }
};

// Width and height of a PNG from its header chunk.
std::pair<unsigned, unsigned> PngSize(const std::string& png) {
    auto be = [&](size_t at) {
        return (static_cast<unsigned>(static_cast<unsigned char>(png[at])) << 24) |
               (static_cast<unsigned>(static_cast<unsigned char>(png[at + 1])) << 16) |
               (static_cast<unsigned>(static_cast<unsigned char>(png[at + 2])) << 8) |
               static_cast<unsigned>(static_cast<unsigned char>(png[at + 3]));
    };
    if (png.size() < 24) return {0, 0};
    return {be(16), be(20)};
}

TEST_F(FramePictureOptions, TheFrameInEveryForm) {
    Write("view.txt", "! element numbers, local axes and shaded sections, turned\n"
                      "ShowElemNo = 1\nShowLocalAxis = 1\nShowGeomSect = 1\nShowSurfaces = 1\nRotation = 30 0 45\n");
    for (const char* file : {"frame.png", "frame.svg", "frame.pdf"}) {
        SCOPED_TRACE(file);
        const auto r = Run({"--picture", file, "--view", "view.txt"});
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_EQ(vx::test::WithoutSummary(r.err), "");
        EXPECT_GT(fs::file_size(dir / file), 2000u);
    }
    const std::string png = Whole("frame.png");
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(PngSize(png), (std::pair<unsigned, unsigned>{1754, 1240}));
    EXPECT_NE(Whole("frame.svg").find("<svg"), std::string::npos);
    EXPECT_EQ(Whole("frame.pdf").substr(0, 5), "%PDF-");
    // Without settings the defaults draw another picture.
    ASSERT_EQ(Run({"--picture", "plain.svg"}).exitCode, 0);
    EXPECT_NE(Whole("plain.svg"), Whole("frame.svg"));
}

// A combination solved by a second file, its ML diagrams with the labels of their extremes, the
// loads of load case 1 and the legend: every form is written (the primitives themselves are the
// views tests' golden dumps).
TEST_F(FramePictureOptions, ResultsLoadsAndTheLegendInEveryForm) {
    Write("view.txt", "Rotation = 0 0 90\nOrderedPlotType = 2\nShowSecFor = 1\nSecForValSpec = 1\n"
                      "SecForType = 0 0 0 1 0 0 0 0 0 0 0 0\nLCombResToPlot = 1\nShowLoad = 1\nLoadValue = 1\n"
                      "LoadsToPlot = 1\n");
    const std::string combination = (fs::path(VEXA_TEST_DATA) / "drawings" / "two-span-combination.inp").string();
    for (const char* file : {"results.png", "results.svg", "results.pdf"}) {
        SCOPED_TRACE(file);
        auto args = std::vector<std::string>{"--time",   "2026-12-14T09:05:03", "--picture", file, "--view",
                                             "view.txt", kExample.string(),     combination};
        const auto r = vx::test::RunBatch(args, dir);
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_GT(fs::file_size(dir / file), 2000u);
    }
    EXPECT_EQ(PngSize(Whole("results.png")), (std::pair<unsigned, unsigned>{1754, 1240}));
    EXPECT_EQ(Whole("results.pdf").substr(0, 5), "%PDF-");
    EXPECT_NE(Whole("results.svg").find("<svg"), std::string::npos);
}

TEST_F(FramePictureOptions, RefusedSettingsAndUsageErrorsRunNothing) {
    Write("view.txt", "ShowElemNo = 1\nRotation = 30 0\n");
    auto r = Run({"--picture", "frame.png", "--view", "view.txt"});
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_NE(r.err.find("view.txt:2: \"Rotation\": 2 values where it takes 3"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << "no line ran";
    EXPECT_FALSE(fs::exists(dir / "frame.png"));

    r = Run({"--view", "view.txt"});
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_NE(r.err.find("--view gives the settings of --picture"), std::string::npos) << r.err;
    r = Run({"--picture", "frame.bmp"});
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_NE(r.err.find("--picture writes a .png, .svg or .pdf file"), std::string::npos) << r.err;
    r = Run({"--picture", "frame.png", "--view", "missing.txt"});
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_NE(r.err.find("cannot read the view settings \"missing.txt\""), std::string::npos) << r.err;

    // Values the drawing would overflow turning into pixels, refused at their line; a device with
    // no end refused before it is read.
    const struct {
        const char* settings;
        const char* says;
    } rows[] = {
        {"Rect = 0 0 2147483647 2147483647\n",
         "view.txt:1: \"Rect\": 2147483647 lies beyond 1e+06, the most the view draws"},
        {"Rect = -2147483648 0 100 100\n", "view.txt:1: \"Rect\": -2147483648 lies beyond 1e+06"},
        {"ShowElemNo = 1\nScaling = 1E300\n", "view.txt:2: \"Scaling\": 1E300 lies beyond 1e+09"},
        {"GlobAxisFac = -1E300\n", "view.txt:1: \"GlobAxisFac\": -1E300 lies beyond 1000"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.settings);
        Write("view.txt", row.settings);
        r = Run({"--picture", "frame.png", "--view", "view.txt"});
        EXPECT_EQ(r.exitCode, 4);
        EXPECT_NE(r.err.find(row.says), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(dir / "frame.png"));
    }
    r = Run({"--picture", "frame.png", "--view", "/dev/zero"});
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_NE(r.err.find("cannot read the view settings \"/dev/zero\": it is not an ordinary file"), std::string::npos)
        << r.err;
}

// A mistyped setting name is refused with the names nearest to it; results chosen without an
// OrderedPlotType that says what their numbers are would draw nothing, and are refused with the
// setting to add.
TEST_F(FramePictureOptions, UnknownNamesAndResultsWithoutTheirTypeAreRefusedWithAHint) {
    const struct {
        const char* settings;
        const char* says;
    } rows[] = {
        {"ShowSecFr = 1\n", "view.txt:1: unknown setting \"ShowSecFr\"; the nearest known: ShowSecFor"},
        {"rotation = 0 0 90\n", "view.txt:1: unknown setting \"rotation\"; the nearest known: Rotation"},
        {"ShowNodeNo = 1\nShowElemN = 1\n", "view.txt:2: unknown setting \"ShowElemN\"; the nearest known: ShowElemNo"},
        {"ShowSecFor = 1\nLCombResToPlot = 1\n",
         "view.txt: LCombResToPlot chooses results, but OrderedPlotType = 0 draws none of them: add "
         "\"OrderedPlotType = 2\""},
        {"OrderedPlotType = 9\nShowSecFor = 1\nLCombResToPlot = 1\n", "but OrderedPlotType = 9 draws none of them"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.settings);
        Write("view.txt", row.settings);
        const auto r = Run({"--picture", "frame.png", "--view", "view.txt"});
        EXPECT_EQ(r.exitCode, 4);
        EXPECT_NE(r.err.find(row.says), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "") << "no line ran";
        EXPECT_FALSE(fs::exists(dir / "frame.png"));
    }
    // With the type the same choice draws.
    Write("view.txt", "OrderedPlotType = 1\nShowSecFor = 1\nLCombResToPlot = 1\n");
    EXPECT_EQ(Run({"--picture", "frame.png", "--view", "view.txt"}).exitCode, 0);
}

// The reference's own example of view settings (docs/commands.md, "View settings") is accepted and
// draws the combination's diagrams.
TEST_F(FramePictureOptions, TheReferenceExampleDraws) {
    const std::string reference =
        vx::test::ReadWholeFile(fs::path(VEXA_TEST_DATA) / ".." / ".." / "docs" / "commands.md");
    const size_t head = reference.find("in elevation:\n\n");
    ASSERT_NE(head, std::string::npos);
    std::string settings;
    for (size_t at = head + 15; reference.compare(at, 4, "    ") == 0;) {
        const size_t end = reference.find('\n', at);
        settings += reference.substr(at + 4, end - at - 3);
        at = end + 1;
    }
    EXPECT_NE(settings.find("Rotation = 0 0 90\n"), std::string::npos) << settings;
    Write("view.txt", settings);
    const std::string combination = (fs::path(VEXA_TEST_DATA) / "drawings" / "two-span-combination.inp").string();
    const auto withResults = vx::test::RunBatch({"--time", "2026-12-14T09:05:03", "--picture", "results.svg", "--view",
                                                 "view.txt", kExample.string(), combination},
                                                dir);
    ASSERT_EQ(withResults.exitCode, 0) << withResults.err;
    // Without the combination's results the same view draws less.
    const auto bare = Run({"--picture", "bare.svg", "--view", "view.txt"});
    ASSERT_EQ(bare.exitCode, 0) << bare.err;
    EXPECT_GT(fs::file_size(dir / "results.svg"), fs::file_size(dir / "bare.svg"));
}

// Every drawing of the frame view at scales whose device units overflowed int (each mark is
// computed in double and clipped to the device): every Show and Zoom switch of the reference's
// table on, the results of a combination drawn, under the sanitizers. The picture is made and the
// run ends cleanly.
TEST_F(FramePictureOptions, EveryDrawingAtHugeScalesStaysWithinTheDevice) {
    const std::string reference =
        vx::test::ReadWholeFile(fs::path(VEXA_TEST_DATA) / ".." / ".." / "docs" / "commands.md");
    const size_t table = reference.find("## View settings");
    ASSERT_NE(table, std::string::npos);
    std::string switches;
    std::istringstream lines(reference.substr(table));
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("## ", 0) == 0 && line.find("View settings") == std::string::npos) break;
        if (line.rfind("| ", 0) != 0) continue;
        const size_t end = line.find(" |", 2);
        const std::string name = line.substr(2, end - 2);
        const bool whole = line.compare(end, 17, " | whole number |") == 0;
        if (whole && (name.rfind("Show", 0) == 0 || name.rfind("Zoom", 0) == 0)) switches += name + " = 1\n";
    }
    ASSERT_GT(switches.size(), 200u) << switches;
    const std::string results = "OrderedPlotType = 2\nSecForType = 0 0 0 1 0 0 0 0 0 0 0 0\nLCombResToPlot = 1\n"
                                "LoadsToPlot = 1\nRotation = 30 20 45\n";
    const std::string combination = (fs::path(VEXA_TEST_DATA) / "drawings" / "two-span-combination.inp").string();
    for (const char* scale : {"Scaling = 1e7\n", "Scaling = 3e6\n", "Scaling = 1e9\n", "Scaling = -1e7\n",
                              "GlobAxisFac = 1000\nScaling = -1e9\n"}) {
        SCOPED_TRACE(scale);
        Write("view.txt", switches + results + scale);
        const auto r = vx::test::RunBatch({"--time", "2026-12-14T09:05:03", "--picture", "huge.png", "--view",
                                           "view.txt", kExample.string(), combination},
                                          dir);
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;
        EXPECT_EQ(PngSize(Whole("huge.png")), (std::pair<unsigned, unsigned>{1754, 1240}));
    }
}

TEST_F(FramePictureOptions, APictureThatCannotBeWrittenExits5) {
    const auto r = Run({"--picture", (dir / "no-such-folder" / "frame.png").string()});
    EXPECT_EQ(r.exitCode, 5);
    EXPECT_NE(r.err.find("frame.png\" not written"), std::string::npos) << r.err;
}

}  // namespace
