// The drawings vexa-batch writes (--draw-section, with --work, and --draw-chart), recorded: the
// beam section of tests/data/drawings/rect-beam.inp read as a command file into a new NS-EN
// 1992-1-1 project, as vexa-batch --codes 105,202 makes it, then each drawing drawn on the page a
// PNG gets and its primitives compared with a golden dump (fonts left out). With VEXA_WRITE_GOLDEN
// set the dumps are written again instead.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "design/Chart.h"
#include "platform/DrawCairoDC.h"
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

// Every drawing lies inside its sheet with a margin, on both kinds of device its files get: on the
// image a PNG is made from (a screen device at 96 dpi) and on a printer device, which lays the
// drawing out as a PDF gets it (smaller texts), rendered at 150 dpi, no pixel of the outer band
// (the margin less two pixels, where a line on the margin may shade) is inked: no frame lies on the sheet's edge and no text runs off it.
TEST_F(DrawingFileTest, EveryDrawingStaysInsideItsSheet) {
    const struct {
        const char* name;
        DrawingFn draw;
    } rows[] = {
        {"key section", SectionDrawing(*m_model, 0, 1, false)},
        {"work section", SectionDrawing(*m_model, 0, 1, true)},
        {"chart", ChartDrawing(*m_model, 1)},
    };
    const struct {
        const char* name;
        DeviceKind kind;
        double dpi;
    } devices[] = {{"PNG", DeviceKind::Screen, 96.0}, {"PDF", DeviceKind::Printer, 150.0}};
    for (const auto& d : devices)
        for (const auto& r : rows) {
            SCOPED_TRACE(std::string(d.name) + ", " + r.name);
            const int W = TruncToInt(kDrawingPageWidth * d.dpi / 254.0),
                      H = TruncToInt(kDrawingPageHeight * d.dpi / 254.0);
            const int band = TruncToInt(kDrawingPageMargin * d.dpi / 254.0) - 2;
            CImageDC image(W, H, d.dpi, d.kind);
            ASSERT_TRUE(DrawPage(image, r.draw, nullptr));
            const std::vector<std::uint32_t> px = image.GetPixels();
            ASSERT_EQ(px.size(), static_cast<size_t>(W) * H);
            int inked = 0, firstX = -1, firstY = -1;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    if ((x < band || x >= W - band || y < band || y >= H - band) &&
                        (px[static_cast<size_t>(y) * W + x] & 0xFFFFFF) != 0xFFFFFF) {
                        if (!inked++) firstX = x, firstY = y;
                    }
            EXPECT_EQ(inked, 0) << "pixels inked in the outer " << band << " px, the first at " << firstX << ", "
                                << firstY;
        }
}

// The section drawing's dimension texts lie beside their lines: no dimension line runs through a
// text. In the drawing's own units (y up), a text hangs from its point, so a level text takes the
// height of its font below the point and a turned one that width left of it; no level line under
// a level text's middle lies in that band, no upright line beside a turned text's middle in its.
TEST_F(DrawingFileTest, DimensionTextsStandBesideTheirLines) {
    for (const DeviceKind kind : {DeviceKind::Screen, DeviceKind::Printer}) {
        SCOPED_TRACE(kind == DeviceKind::Screen ? "PNG" : "PDF");
        CRecordDC dc(kind, 96.0, TruncToInt(kDrawingPageWidth * 96 / 254.0),
                     TruncToInt(kDrawingPageHeight * 96 / 254.0));
        ASSERT_TRUE(DrawPage(dc, SectionDrawing(*m_model, 0, 1, false), nullptr));
        struct Segment {
            int a0, a1, at;  // along from a0 to a1, across at `at`
        };
        std::vector<Segment> level, upright;
        for (const DrawPrimitive& p : dc.Primitives()) {
            if (p.kind != DrawPrimitive::Line) continue;
            const CPoint a = p.points[0], b = p.points[1];
            if (a.y == b.y) level.push_back({std::min(a.x, b.x), std::max(a.x, b.x), a.y});
            if (a.x == b.x) upright.push_back({std::min(a.y, b.y), std::max(a.y, b.y), a.x});
        }
        int texts = 0;
        for (const DrawPrimitive& p : dc.Primitives()) {
            if (p.kind != DrawPrimitive::Text || p.text.find(" mm") == std::string::npos ||
                p.text.find("mm2") != std::string::npos || p.text.find("mm4") != std::string::npos ||
                p.text.find_first_not_of(' ') != 0)
                continue;
            SCOPED_TRACE(p.text);
            ++texts;
            const CPoint q = p.points[0];
            const int h = std::abs(p.font.height);
            const bool turned = p.font.escapement != 0;
            for (const Segment& s : turned ? upright : level) {
                const int along = turned ? q.y : q.x, across = turned ? q.x : q.y;
                if (s.a0 < along && along < s.a1) {
                    EXPECT_FALSE(s.at > across - h && s.at <= across)
                        << "a line at " << s.at << " runs through the text hanging from " << across;
                }
            }
        }
        EXPECT_GE(texts, 2);
    }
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
