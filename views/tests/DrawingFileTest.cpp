// The drawings vexa-batch writes (--draw-section, with --work, and --draw-chart), recorded: the
// beam section of tests/data/drawings/rect-beam.inp read as a command file into a new NS-EN
// 1992-1-1 project, as vexa-batch --codes 105,202 makes it, then each drawing drawn on the page a
// PNG gets and its primitives compared with a golden dump (fonts left out). With VEXA_WRITE_GOLDEN
// set the dumps are written again instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "design/Chart.h"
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

class DrawingFileCacheRelease : public ::testing::Environment {
public:
    void TearDown() override { ReleaseDrawingCaches(); }
};
::testing::Environment* const kCacheRelease = ::testing::AddGlobalTestEnvironment(new DrawingFileCacheRelease);

const fs::path kDir = fs::path(VEXA_TEST_DATA) / "drawings";

class DrawingFileTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        UseNsEnProject();
        ASSERT_EQ(m_model->ReadCommandFile((kDir / "rect-beam.inp").string(), &m_messages, 0), 0) << m_messages;
        ASSERT_TRUE(m_boxes.empty()) << m_boxes.front();
    }
    // The primitives of a drawing on the page of a PNG (96 dots per inch, A4 landscape).
    static std::string Recorded(const DrawingFn& draw, bool expectDrawn = true, std::string* why = nullptr) {
        CRecordDC dc(DeviceKind::Screen, 96.0, TruncToInt(kDrawingPageWidth * 96 / 254.0),
                     TruncToInt(kDrawingPageHeight * 96 / 254.0));
        std::string reason;
        EXPECT_EQ(DrawPage(dc, draw, &reason), expectDrawn) << reason;
        if (why) *why = reason;
        return test::DescribeDrawing(dc);
    }
    static void ExpectGolden(const std::string& dump, const std::string& name) {
        const fs::path golden = kDir / name;
        if (std::getenv("VEXA_WRITE_GOLDEN")) {
            std::ofstream(golden, std::ios::binary) << dump;
            return;
        }
        EXPECT_EQ(dump, test::ReadWholeFile(golden)) << "differs from " << golden;
    }
};

// Each drawing against its golden dump; a drawing draws the same on a second call (the chart's
// computation leaves nothing behind that changes the next page).
TEST_F(DrawingFileTest, DrawingsMatchTheirGoldenDumps) {
    const struct {
        const char* golden;
        DrawingFn draw;
    } rows[] = {
        {"section-key.txt", SectionDrawing(*m_model, 0, 1, false)},
        {"section-work.txt", SectionDrawing(*m_model, 0, 1, true)},
        {"chart-1.txt", ChartDrawing(*m_model, 1)},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.golden);
        const std::string dump = Recorded(r.draw);
        EXPECT_GT(dump.size(), 1000u);
        ExpectGolden(dump, r.golden);
        EXPECT_EQ(Recorded(r.draw), dump);
    }
    EXPECT_EQ(m_model->GetChartPtr(1)->GetWorkSection(), nullptr);
    EXPECT_TRUE(m_boxes.empty()) << m_boxes.front();
}

// The work section shows the bars the key section leaves out: its dump holds every primitive of
// the outline and more.
TEST_F(DrawingFileTest, WorkSectionAddsItsBars) {
    const std::string key = Recorded(SectionDrawing(*m_model, 0, 1, false));
    const std::string work = Recorded(SectionDrawing(*m_model, 0, 1, true));
    EXPECT_NE(key, work);
    // Six bars: the key section draws its groups as lines, the work section each bar as a circle.
    size_t ellipses = 0;
    for (size_t at = work.find("ellipse"); at != std::string::npos; at = work.find("ellipse", at + 1)) ++ellipses;
    EXPECT_GE(ellipses, 6u) << work;
}

// What is not there names itself and draws nothing.
TEST_F(DrawingFileTest, MissingObjectsNameThemselves) {
    const struct {
        const char* what;
        DrawingFn draw;
        const char* why;
    } rows[] = {
        {"no key section", SectionDrawing(*m_model, 0, 2, false),
         "there is no key section at station 2 of reference line 0"},
        {"no work section", SectionDrawing(*m_model, 3, 1, true),
         "there is no key section at station 1 of reference line 3"},
        {"no chart", ChartDrawing(*m_model, 7), "there is no chart 7"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        std::string why;
        EXPECT_EQ(Recorded(r.draw, false, &why), "");
        EXPECT_EQ(why, r.why);
    }
}

}  // namespace
