// The drawing and chart-listing options of vexa-batch as a user runs them: --draw-section (and
// --work), --draw-chart and --list-chart after the command file of a beam section ran, each file
// in the form its extension asks for; the capacity table equals its golden file; a missing section
// or chart names itself and exits 5 after everything else was made; a bad option value is a usage
// error that runs nothing.
//
// The golden table (tests/data/charts/capacity-chart-mm-r400x800.lst) is the Mx-My chart at N = 0 of
// a rectangle 400 x 800 mm of C35/45 (fcd = 0.85 x 35 / 1.5 = 19.83 MPa) with 4 bars of 25 mm at
// d = 737.5 mm and 2 of 12 mm at 56 mm from the top, B500 with fyd = 434.8 MPa. Its pure-bending
// point (Phi 0) by hand, with the rectangular stress block (0.8 x at fcd) and eps cu 3.5 per mille:
// x = 121.1 mm, the bottom bars at fyd (17.8 per mille), the top ones at 376 MPa, Mx = 587.6 kNm
// (without the top bars x = 134.5 mm and Mx = 583.7 kNm); the parabola-rectangle law of the chart
// gives within 0.3 % of it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/BatchRun.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

const fs::path kBeam = fs::path(VEXA_TEST_DATA) / "drawings" / "rect-beam.inp";
const fs::path kTable = fs::path(VEXA_TEST_DATA) / "charts" / "capacity-chart-mm-r400x800.lst";

class DrawingOptionsTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("vexa-draw-test-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    vx::test::BatchResult Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--codes", "105,202"});
        args.push_back(kBeam.string());
        return vx::test::RunBatch(args, dir);
    }
    std::string Head(const std::string& name, size_t n) { return vx::test::ReadWholeFile(dir / name).substr(0, n); }
};

// Every drawing in every form, and the capacity table, from one run.
TEST_F(DrawingOptionsTest, EveryFileInTheFormItsExtensionAsks) {
    const auto r = Run({"--draw-section", "0,1", "key.png", "--draw-chart", "1", "chart.svg", "--draw-chart", "1",
                        "chart.pdf", "--list-chart", "1", "chart.lst", "--draw-section", "0,1", "key.SVG"});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(vx::test::WithoutSummary(r.err), "");
    EXPECT_EQ(Head("key.png", 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(Head("chart.pdf", 5), "%PDF-");
    for (const char* svg : {"chart.svg", "key.SVG"}) EXPECT_NE(Head(svg, 200).find("<svg"), std::string::npos) << svg;
    for (const char* f : {"key.png", "chart.svg", "chart.pdf", "key.SVG"})
        EXPECT_GT(fs::file_size(dir / f), 2000u) << f;
    EXPECT_EQ(vx::test::ReadWholeFile(dir / "chart.lst"), vx::test::ReadWholeFile(kTable));
    // Nothing temporary is left beside them.
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().string().find(".part"), std::string::npos) << e.path();
}

// The work section of --work is another picture than the key section.
TEST_F(DrawingOptionsTest, WorkDrawsTheWorkSection) {
    ASSERT_EQ(Run({"--draw-section", "0,1", "key.svg"}).exitCode, 0);
    const auto r = Run({"--work", "--draw-section", "0,1", "work.svg"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(vx::test::ReadWholeFile(dir / "key.svg"), vx::test::ReadWholeFile(dir / "work.svg"));
}

// A missing section or chart names itself, leaves no file and exits 5; the others are made.
TEST_F(DrawingOptionsTest, MissingObjectsNameThemselvesAndExit5) {
    const auto r = Run({"--draw-section", "0,2", "none.png", "--draw-chart", "4", "none.svg", "--list-chart", "4",
                        "none.lst", "--draw-chart", "1", "chart.png"});
    EXPECT_EQ(r.exitCode, 5) << r.err;
    const std::string err = vx::test::WithoutSummary(r.err);
    EXPECT_EQ(err, "vexa-batch: \"none.png\" not written: there is no key section at station 2 of reference line 0\n"
                   "vexa-batch: \"none.svg\" not written: there is no chart 4\n"
                   "vexa-batch: \"none.lst\" not written: there is no chart 4\n");
    for (const char* f : {"none.png", "none.svg", "none.lst"}) EXPECT_FALSE(fs::exists(dir / f)) << f;
    EXPECT_TRUE(fs::exists(dir / "chart.png"));
    // A file that cannot be written says so too.
    const auto w = Run({"--draw-chart", "1", (dir / "no" / "chart.png").string()});
    EXPECT_EQ(w.exitCode, 5);
    EXPECT_NE(w.err.find("cannot write the drawing"), std::string::npos) << w.err;
}

// Bad values are usage errors: nothing runs (exit 4) and the reason names the option.
TEST_F(DrawingOptionsTest, BadValuesAreUsageErrors) {
    const struct {
        std::vector<std::string> args;
        const char* says;
    } rows[] = {
        {{"--draw-section", "1", "a.png"}, "--draw-section needs a reference line and a station, as 0,30"},
        {{"--draw-section", "0,x", "a.png"}, "--draw-section needs a reference line and a station, as 0,30"},
        {{"--draw-section", "0,1", "a.jpg"}, "--draw-section writes a .png, .svg or .pdf file, not \"a.jpg\""},
        {{"--draw-chart", "0", "a.png"}, "--draw-chart needs the number of a chart, as 1"},
        {{"--list-chart", "1"}, "--list-chart needs N FILE"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.says);
        std::vector<std::string> args = row.args;
        const auto r = vx::test::RunBatch(args, dir);
        EXPECT_EQ(r.exitCode, 4);
        EXPECT_NE(r.err.find(row.says), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(dir / "a.png"));
    }
}

}  // namespace
