// The frame drawn as vexa-batch --picture draws it: a frame over the whole structure of an example
// read as a command file into a new project (the codes vexa-batch uses by default), with view
// settings given as text, recorded on the page of the PNG (150 dots per inch) and compared with a
// golden dump (fonts left out). With VEXA_WRITE_GOLDEN set the dumps are written again instead.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "analysis/Frame.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/FrameDrawAtt.h"
#include "model/Node.h"
#include "platform/DrawFont.h"
#include "platform/DrawRecordDC.h"
#include "tests/support/BatchRun.h"
#include "tests/support/CommandFixture.h"
#include "tests/support/DescribeDrawing.h"
#include "tests/support/TestPaths.h"
#include "views/DrawingFile.h"

namespace fs = std::filesystem;
using namespace vx;

namespace {

class FramePictureCacheRelease : public ::testing::Environment {
public:
    void TearDown() override { ReleaseDrawingCaches(); }
};
::testing::Environment* const kCacheRelease = ::testing::AddGlobalTestEnvironment(new FramePictureCacheRelease);

const fs::path kExamples = fs::path(VEXA_TEST_DATA) / ".." / ".." / "examples";
const fs::path kGolden = fs::path(VEXA_TEST_DATA) / "drawings";

class FramePicture : public CommandFixture {
protected:
    // The examples write their listings into the current folder: one of the test's own.
    void SetUp() override {
        CommandFixture::SetUp();
        m_home = fs::current_path();
        m_dir = fs::temp_directory_path() / ("vexa-frame-picture-" + std::to_string(getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_dir);
        fs::current_path(m_dir);
    }
    void TearDown() override {
        fs::current_path(m_home);
        fs::remove_all(m_dir);
        CommandFixture::TearDown();
    }
    void Read(const char* example) {
        m_model->SetConcrCode(101);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
        ReadFile(kExamples / example);
    }
    // A further command file into the same project, as vexa-batch reads the files in turn.
    void ReadFile(const fs::path& file) {
        ASSERT_GE(m_model->ReadCommandFile(file.string(), &m_messages, 0), 0) << m_messages;
    }
    static CFrameDrawAtt Settings(const std::string& text) {
        CFrameDrawAtt att;
        std::string why;
        EXPECT_TRUE(att.Read(text, &why)) << why;
        return att;
    }
    static std::string Recorded(const DrawingFn& draw) {
        const ImageSize size = PageImageSize(150.0);
        CRecordDC dc(DeviceKind::Screen, size.dpi, size.width, size.height);
        std::string why;
        EXPECT_TRUE(DrawPage(dc, draw, &why)) << why;
        return test::DescribeDrawing(dc);
    }
    static void ExpectGolden(const std::string& dump, const std::string& name) {
        const fs::path golden = kGolden / name;
        if (std::getenv("VEXA_WRITE_GOLDEN")) {
            std::ofstream(golden, std::ios::binary) << dump;
            return;
        }
        EXPECT_EQ(dump, test::ReadWholeFile(golden)) << "differs from " << golden;
    }

    fs::path m_home, m_dir;
};

TEST_F(FramePicture, TwoSpanFrameWithNumbersAxesAndShadedSections) {
    Read("two-span-frame.inp");
    const CFrameDrawAtt att = Settings("ShowElemNo = 1\nShowLocalAxis = 1\nShowGeomSect = 1\nShowSurfaces = 1\n"
                                       "Rotation = 30 0 45\n");
    const std::string dump = Recorded(FrameDrawing(*m_model, att));
    ExpectGolden(dump, "frame-two-span.txt");
    // Element numbers, the triad's labels and filled faces are all there.
    EXPECT_NE(dump.find("\"X\""), std::string::npos);
    EXPECT_NE(dump.find("fillrgn"), std::string::npos);
    EXPECT_EQ(Recorded(FrameDrawing(*m_model, att)), dump) << "a second picture is the same";
}

// The example's axis gets key sections and road surfaces (tests/data/drawings/viaduct-deck.inp):
// the picture holds the line, its road profiles, its key sections and the elements' mid sections,
// each at its station in its true size. Seen along global X, as the angles 0 show it.
TEST_F(FramePicture, ViaductInTheMixedStyleShowsLinesProfilesAndSections) {
    Read("viaduct-static.inp");
    ReadFile(kGolden / "viaduct-deck.inp");
    const CFrameDrawAtt att =
        Settings("Style = 20\nShowRefLines = 1\nShowRoadProf = 1\nShowGeomSect = 1\nShowSectPoly = 1\n");
    const std::string dump = Recorded(FrameDrawing(*m_model, att));
    ExpectGolden(dump, "frame-viaduct.txt");
    EXPECT_GT(dump.size(), 1000u);
    // Worked by hand: the box at station 100 stands on the line point (99.856, 3.629, 10.500)
    // with the axis turned 0.12 rad, so its 5 m width covers 5 cos 0.12 = 4.964 m of Y and its
    // depth 2 m of Z. At 516.945 units per metre, about the nodes' centre (49.928, 1.8145,
    // 10.350: between the ends' 10.000 and the crest's 10.700), its top edge runs at y 1532 from
    // x 25465 to 28031 and its bottom edge at y 498.
    EXPECT_NE(dump.find("line 25464,498 25464,627"), std::string::npos);
    EXPECT_NE(dump.find("line 27800,1532 28031,1532"), std::string::npos);
    // Style 20 has the mixed legend, at the right edge of the page.
    EXPECT_NE(dump.find("\"MIKS MODELL\""), std::string::npos);
}

// Combination 1 of the two-span frame (tests/data/drawings/two-span-combination.inp) with its ML
// diagrams, the labels of their extremes, the loads of load case 1 with their values and the
// legend of the extremes; the frame seen along global Y.
TEST_F(FramePicture, TwoSpanCombinationWithLabelsLoadsAndLegend) {
    Read("two-span-frame.inp");
    ReadFile(kGolden / "two-span-combination.inp");
    const std::string view = "Rotation = 0 0 90\nOrderedPlotType = 2\nShowSecFor = 1\nSecForSpec = 0\n"
                             "SecForValSpec = 1\nSecForType = 0 0 0 1 0 0 0 0 0 0 0 0\nLCombResToPlot = 1\n"
                             "ShowLoad = 1\nLoadValue = 1\nLoadsToPlot = 1\n";
    const CFrameDrawAtt att = Settings(view);
    const std::string dump = Recorded(FrameDrawing(*m_model, att));
    ExpectGolden(dump, "frame-two-span-results.txt");
    for (const char* text : {"\"MaxML \"", "\"MinML \"", "\"Max./min. sect.for. for all curves\"", "\"MaxML\"",
                             "\"Loadcombinations are plotted\"", "\"LC 1\"", "\"F = -40.0 kN/m\""})
        EXPECT_NE(dump.find(text), std::string::npos) << text;
    // Arrow heads are outlined triangles.
    EXPECT_NE(dump.find("polygon"), std::string::npos);

    // The paint loads what the settings name and lets the forces go after it.
    const ImageSize size = PageImageSize(150.0);
    CRecordDC dc(DeviceKind::Screen, size.dpi, size.width, size.height);
    dc.SetMapMode(MM_LOMETRIC);
    CFrameDrawAtt copy(att);
    CFrame frame(m_model.get(), &copy);
    CRect rect(0, 0, kDrawingPageWidth, -kDrawingPageHeight);
    frame.DrawMe(&dc, frame.GetFrameDrawAtt(), &rect, 0, nullptr);
    EXPECT_NE(test::DescribeDrawing(dc).find("\"MaxML \""), std::string::npos);
    EXPECT_TRUE(frame.GetFrameDrawAtt()->GetSecForInfoList()->empty());
    EXPECT_TRUE(frame.GetFrameDrawAtt()->GetDisplInfoList()->empty());
    for (const auto& e : *frame.GetElementList())
        for (const auto& ds : *e->GetSectionListPtr()) EXPECT_TRUE(ds->GetForceList()->empty()) << e->GetNo();
    for (const auto& n : *frame.GetNodeList()) EXPECT_TRUE(n->GetDisplaceList()->empty()) << n->GetNo();
    // A copy for a person to look at.
    const fs::path review = fs::path(VEXA_BIN_DIR) / ".." / "draw-output";
    fs::create_directories(review);
    std::string why;
    EXPECT_TRUE(
        WriteDrawingFile((review / "frame-two-span-results.png").string(), FrameDrawing(*m_model, att), &why, &size))
        << why;
}

// The steel plate of examples/steel-checks.inp with a second load case that overloads its first
// design section (tests/data/drawings/steel-plate-overload.inp): the stress utilisation plotted with
// its values is red from x/L 0 to 0.5 (0.97 at the start reaches the limit 0.9) and green beyond
// (0.49); the legend lists the maximum. Seen from above: the ordinates stand along global Y.
TEST_F(FramePicture, SteelPlateDesignResultsRedAndGreen) {
    Read("steel-checks.inp");
    ReadFile(kGolden / "steel-plate-overload.inp");
    const CFrameDrawAtt att = Settings("Rotation = 0 90 90\nOrderedPlotType = 1\nShowDesRes = 1\nDesResSpec = 0\n"
                                       "DesResValSpec = 1\nDesResType = 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
                                       "0 0 0\nLCDesResToPlot = 2\n");
    const std::string dump = Recorded(FrameDrawing(*m_model, att));
    ExpectGolden(dump, "frame-steel-plate-design.txt");
    EXPECT_NE(dump.find("pen 0/2/0000ff"), std::string::npos) << "red";
    EXPECT_NE(dump.find("pen 0/2/00ff00"), std::string::npos) << "green";
    EXPECT_NE(dump.find("\"MaxUR \""), std::string::npos);
    EXPECT_NE(dump.find("\"Max. UR for all curves\""), std::string::npos);
    EXPECT_NE(dump.find("\"Max URS\""), std::string::npos);
}

// The picture is the frame's paint as a report figure paints it: the same primitives as
// CFrame::DrawMe with the frame's own settings into the rectangle (0, 0, 2970, -2100).
TEST_F(FramePicture, ThePictureIsTheFramesPaint) {
    Read("two-span-frame.inp");
    CFrameDrawAtt att = Settings("ShowElemNo = 1\nRotation = 10 0 20\n");
    const std::string picture = Recorded(FrameDrawing(*m_model, att));
    const ImageSize size = PageImageSize(150.0);
    CRecordDC dc(DeviceKind::Screen, size.dpi, size.width, size.height);
    dc.SetMapMode(MM_LOMETRIC);
    CFrame frame(m_model.get(), &att);
    CRect rect(0, 0, kDrawingPageWidth, -kDrawingPageHeight);
    frame.DrawMe(&dc, frame.GetFrameDrawAtt(), &rect, 0, nullptr);
    EXPECT_EQ(test::DescribeDrawing(dc), picture);
}

}  // namespace
