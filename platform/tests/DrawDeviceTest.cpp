// The drawing device: mapping, selected state, text placement, regions and clipping on the
// recording device, and real output through the Cairo devices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <cairo.h>

#include "platform/DrawCairoDC.h"
#include "platform/DrawRecordDC.h"
#include "tests/support/TestPaths.h"

using namespace vx;

namespace {

// Font caches of the rendering libraries live for the process; release them after the last test
// so that the leak checker sees a clean exit.
class DrawCacheRelease : public ::testing::Environment {
public:
    void TearDown() override { ReleaseDrawingCaches(); }
};
::testing::Environment* const kDrawCacheRelease = ::testing::AddGlobalTestEnvironment(new DrawCacheRelease);

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string OutDir()
{
    const std::string dir = std::string(VEXA_BIN_DIR) + "/../draw-output";
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

TEST(DrawMapping, FixedModesPutYUpAndScaleByResolution)
{
    struct Row {
        int mode;
        int lx, ly;
        double dx, dy;
    };
    // 96 dpi: one inch is 254 units of 0.1 mm, 2540 units of 0.01 mm, 100 of 0.01 in, 1440 twips.
    const Row rows[] = {
        {MM_TEXT, 10, 20, 10, 20},      {MM_LOMETRIC, 254, 254, 96, -96}, {MM_HIMETRIC, 2540, -2540, 96, 96},
        {MM_LOENGLISH, 100, 50, 96, -48}, {MM_HIENGLISH, 1000, 0, 96, 0},  {MM_TWIPS, 1440, 1440, 96, -96},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mode);
        CRecordDC dc(DeviceKind::Screen, 96.0);
        dc.SetMapMode(r.mode);
        double dx, dy;
        dc.LPtoDP(r.lx, r.ly, dx, dy);
        EXPECT_NEAR(dx, r.dx, 1e-9);
        EXPECT_NEAR(dy, r.dy, 1e-9);
    }
}

TEST(DrawMapping, WindowOriginMovesAndRestoresAndExtentsApplyOnlyInScalableModes)
{
    CRecordDC dc(DeviceKind::Screen, 96.0);
    dc.SetMapMode(MM_LOMETRIC);
    const CPoint old = dc.SetWindowOrg(-254, 254);
    EXPECT_EQ(old, CPoint(0, 0));
    CPoint p(0, 0);
    dc.LPtoDP(&p);
    EXPECT_EQ(p, CPoint(96, 96));
    EXPECT_EQ(dc.SetWindowOrg(old), CPoint(-254, 254));
    EXPECT_EQ(dc.OffsetWindowOrg(10, 0), CPoint(0, 0));
    EXPECT_EQ(dc.GetWindowOrg(), CPoint(10, 0));

    // Extents are ignored by the fixed modes.
    dc.SetWindowExt(1, 1);
    EXPECT_EQ(dc.GetWindowExt(), CSize(1, 1));
    EXPECT_NEAR(dc.ScaleX(), 96.0 / 254.0, 1e-12);

    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowOrg(0, 0);
    dc.SetWindowExt(1000, 1000);
    dc.SetViewportExt(500, -250);
    EXPECT_DOUBLE_EQ(dc.ScaleX(), 0.5);
    EXPECT_DOUBLE_EQ(dc.ScaleY(), -0.25);
    dc.SetMapMode(MM_ISOTROPIC); // the smaller scale on both axes, signs kept
    EXPECT_DOUBLE_EQ(dc.ScaleX(), 0.25);
    EXPECT_DOUBLE_EQ(dc.ScaleY(), -0.25);
    EXPECT_EQ(dc.SetMapMode(99), 0);
    CPoint q(400, -400);
    dc.LPtoDP(&q);
    dc.DPtoLP(&q);
    EXPECT_EQ(q, CPoint(400, -400));
}

TEST(DrawDevice, KindAnswersTechnologyAndSizes)
{
    CRecordDC screen(DeviceKind::Screen), printer(DeviceKind::Printer, 600.0, 4961, 7016),
        meta(DeviceKind::Metafile);
    EXPECT_EQ(screen.GetDeviceCaps(TECHNOLOGY), DT_RASDISPLAY);
    EXPECT_EQ(printer.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
    EXPECT_EQ(meta.GetDeviceCaps(TECHNOLOGY), DT_METAFILE);
    EXPECT_TRUE(printer.IsPrinting());
    EXPECT_EQ(printer.GetDeviceCaps(LOGPIXELSX), 600);
    EXPECT_EQ(printer.GetDeviceCaps(HORZSIZE), 210);
    EXPECT_EQ(printer.GetDeviceCaps(VERTSIZE), 297);
}

TEST(DrawRecord, PrimitivesCarryTheSelectedObjectsAndSelectionReturnsThePrevious)
{
    CRecordDC dc;
    const CPen oldPen = dc.SelectObject(CPen(PS_DASH, 7, RGB(1, 2, 3)));
    EXPECT_EQ(oldPen.Log(), (LogPen{PS_SOLID, 0, RGB(0, 0, 0)}));
    const CBrush oldBrush = dc.SelectObject(CBrush(HS_CROSS, RGB(9, 8, 7)));
    EXPECT_EQ(oldBrush.Log().style, BS_SOLID);
    dc.SetPolyFillMode(WINDING);
    dc.MoveTo(1, 2);
    dc.LineTo(3, 4);
    const CPoint tri[3] = {{0, 0}, {10, 0}, {0, 10}};
    dc.Polygon(tri, 3);
    dc.SelectObject(oldPen);
    dc.SelectStockBrush(HOLLOW_BRUSH);
    dc.Rectangle(0, 0, 5, 5);
    dc.Arc(0, 10, 10, 0, 10, 5, 0, 5);

    const auto& p = dc.Primitives();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].kind, DrawPrimitive::Line);
    EXPECT_EQ(p[0].points, (std::vector<CPoint>{{1, 2}, {3, 4}}));
    EXPECT_EQ(p[0].pen, (LogPen{PS_DASH, 7, RGB(1, 2, 3)}));
    EXPECT_EQ(p[1].kind, DrawPrimitive::Polygon);
    EXPECT_EQ(p[1].brush, (LogBrush{BS_HATCHED, RGB(9, 8, 7), HS_CROSS}));
    EXPECT_EQ(p[1].polyFillMode, WINDING);
    EXPECT_EQ(p[2].pen.style, PS_SOLID);
    EXPECT_EQ(p[2].brush.style, BS_NULL);
    EXPECT_EQ(p[3].kind, DrawPrimitive::Arc);
    EXPECT_EQ(p[3].points.size(), 4u);
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(3, 4));
    // Bad input draws nothing.
    EXPECT_FALSE(dc.Polyline(nullptr, 3));
    EXPECT_FALSE(dc.Polygon(tri, 1));
    EXPECT_EQ(dc.Primitives().size(), 4u);
}

TEST(DrawRecord, SaveAndRestoreBringBackTheWholeState)
{
    CRecordDC dc;
    dc.SetMapMode(MM_LOMETRIC);
    dc.SetTextColor(RGB(255, 0, 0));
    const int level = dc.SaveDC();
    EXPECT_EQ(level, 1);
    dc.SetMapMode(MM_TEXT);
    dc.SetWindowOrg(5, 5);
    dc.SetTextColor(RGB(0, 255, 0));
    dc.SelectObject(CPen(PS_DOT, 3, RGB(0, 0, 255)));
    dc.ExcludeClipRect(0, 0, 10, 10);
    EXPECT_EQ(dc.SaveDC(), 2);
    dc.SetBkMode(TRANSPARENT);
    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_TRUE(dc.RestoreDC(level));
    EXPECT_EQ(dc.GetMapMode(), MM_LOMETRIC);
    EXPECT_EQ(dc.GetWindowOrg(), CPoint(0, 0));
    EXPECT_EQ(dc.GetTextColor(), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetCurrentPen().style, PS_SOLID);
    EXPECT_TRUE(dc.GetClipOps().empty());
    EXPECT_FALSE(dc.RestoreDC(-1)); // nothing left
    EXPECT_FALSE(dc.RestoreDC(3));
}

TEST(DrawFont, FacesMapToLiberationFamilies)
{
    struct Row {
        const char* face;
        int family;
        const char* expected;
    };
    const Row rows[] = {
        {"Arial", 0, "Liberation Sans"},        {"Swiss", FF_SWISS, "Liberation Sans"},
        {"MS Sans Serif", 0, "Liberation Sans"}, {"Courier New", 0, "Liberation Mono"},
        {"courier new", 0, "Liberation Mono"},  {"Times New Roman", 0, "Liberation Serif"},
        {"NoSuchFace", FF_MODERN, "Liberation Mono"}, {"", 0, "Liberation Sans"},
    };
    for (const Row& r : rows) {
        LogFont lf;
        lf.faceName = r.face;
        lf.pitchAndFamily = r.family;
        EXPECT_EQ(ResolveFontFamily(lf), r.expected) << r.face;
    }
}

// The measurer's remembered advances give the bits Cairo's own measurement of the whole text
// gives, for each face and for texts Cairo must measure itself (beyond ASCII, a zero byte).
TEST(DrawFont, RememberedAdvancesMatchCairoToTheBit)
{
    struct Face {
        const char* family;
        bool bold, italic;
    };
    const Face faces[] = {{"Liberation Sans", false, false}, {"Liberation Sans", true, false},
                          {"Liberation Serif", false, true}, {"Liberation Mono", false, false}};
    const std::string texts[] = {"1", "12", "1234", "-0.125", "(12.50, -3.75)", "WAVE iiii", "a b\tc",
                                 "x\xc2\xb2 + 1", std::string("ab\0cd", 5), "~`|{}[]", "P1234567890"};
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(s);
    CFontMeasure measure;
    for (int pass = 0; pass < 2; ++pass)  // the second pass reads what the first remembered
        for (const Face& f : faces)
            for (const std::string& t : texts) {
                cairo_select_font_face(cr, f.family, f.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                       f.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
                cairo_set_font_size(cr, 1000.0);
                cairo_text_extents_t te;
                cairo_text_extents(cr, t.c_str(), &te);
                EXPECT_EQ(measure.Advance(f.family, f.bold, f.italic, t), te.x_advance / 1000.0)
                    << f.family << " " << f.bold << f.italic << " [" << t << "]";
                cairo_font_extents_t fe;
                cairo_font_extents(cr, &fe);
                double asc = 0, desc = 0;
                measure.Extents(f.family, f.bold, f.italic, asc, desc);
                EXPECT_EQ(asc, fe.ascent / 1000.0);
                EXPECT_EQ(desc, fe.descent / 1000.0);
            }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

TEST(DrawText, AlignmentPlacesTheBaselineAndCellHeightSetsTheSize)
{
    CRecordDC dc;
    dc.SetMapMode(MM_LOMETRIC);
    CFont font;
    font.CreateFont(254, 0, 0, 0, FW_NORMAL, false, false, false, 0, 0, 0, 0, FF_SWISS, "Swiss");
    dc.SelectObject(font);
    dc.SetTextAlign(TA_CENTER | TA_BOTTOM);
    dc.TextOut(1000, -500, "12");
    const DrawPrimitive& t = dc.Primitives().back();
    ASSERT_EQ(t.runs.size(), 1u);
    EXPECT_EQ(t.family, "Liberation Sans");
    // A cell of 254 units (one inch) is 96 pixels from the top of the ascent to the bottom of the descent.
    EXPECT_NEAR(t.ascent + t.descent, 96.0, 1e-6);
    double rx, ry;
    dc.LPtoDP(1000, -500, rx, ry);
    EXPECT_NEAR(t.runs[0].x, rx - t.runs[0].advance / 2.0, 1e-9);
    EXPECT_NEAR(t.runs[0].y, ry - t.descent, 1e-9);
    EXPECT_EQ(t.points[0], CPoint(1000, -500));
    EXPECT_EQ(t.textAlign, TA_CENTER | TA_BOTTOM);

    const CSize one = dc.GetTextExtent("8"), two = dc.GetTextExtent("88");
    EXPECT_EQ(one.cy, 254);
    EXPECT_NEAR(two.cx, 2 * one.cx, 1);
    // Liberation Mono has the same advance for every character.
    font.CreateFont(-100, 0, 0, 0, FW_NORMAL, false, false, false, 0, 0, 0, 0, 0, "Courier New");
    dc.SelectObject(font);
    EXPECT_EQ(dc.GetTextExtent("iiii").cx, dc.GetTextExtent("WWWW").cx);
    // A font width squeezes the text.
    font.CreateFont(-100, 20, 0, 0, FW_NORMAL, false, false, false, 0, 0, 0, 0, 0, "Courier New");
    dc.SelectObject(font);
    EXPECT_NEAR(dc.GetTextMetrics().tmAveCharWidth, 20, 1);
}

TEST(DrawText, EscapementTurnsTheBaselineCounterclockwise)
{
    CRecordDC dc;
    CFont font;
    font.CreateFont(-20, 0, 900, 900, FW_NORMAL, false, false, false, 0, 0, 0, 0, 0, "Arial");
    dc.SelectObject(font);
    dc.SetTextAlign(TA_RIGHT | TA_BASELINE);
    dc.TextOut(100, 100, "abc");
    const DrawPrimitive& t = dc.Primitives().back();
    EXPECT_NEAR(t.angle, 3.14159265358979 / 2.0, 1e-12);
    // Right-aligned text that runs upwards starts below the reference point (y down in device space).
    EXPECT_NEAR(t.runs[0].x, 100.0, 1e-9);
    EXPECT_NEAR(t.runs[0].y, 100.0 + t.runs[0].advance, 1e-9);
}

TEST(DrawText, TextInRectangleBreaksLinesAndMeasures)
{
    CRecordDC dc;
    CFont font;
    font.CreateFont(-20, 0, 0, 0, FW_NORMAL, false, false, false, 0, 0, 0, 0, 0, "Arial");
    dc.SelectObject(font);
    const int lineH = dc.GetTextExtent("x").cy;
    CRect r(0, 0, 300, 0);
    EXPECT_NEAR(dc.DrawText("one\ntwo\nthree", &r, DT_CALCRECT), 3 * lineH, 1);
    EXPECT_NEAR(r.bottom, 3 * lineH, 1);
    EXPECT_EQ(r.right, dc.GetTextExtent("three").cx);
    EXPECT_TRUE(dc.Primitives().empty());

    CRect narrow(0, 0, dc.GetTextExtent("word word").cx + 2, 100);
    dc.DrawText("word word word word", &narrow, DT_WORDBREAK | DT_CENTER);
    const DrawPrimitive& p = dc.Primitives().back();
    ASSERT_EQ(p.runs.size(), 2u);
    EXPECT_EQ(p.runs[0].text, "word word");
    EXPECT_GT(p.runs[1].y, p.runs[0].y);

    CRect box(0, 0, 200, 100);
    dc.DrawText("right", &box, DT_SINGLELINE | DT_RIGHT | DT_BOTTOM);
    const DrawPrimitive& q = dc.Primitives().back();
    EXPECT_NEAR(q.runs[0].x + q.runs[0].advance, 200.0, 1e-9);
    EXPECT_NEAR(q.runs[0].y + q.descent, 100.0, 1e-9);
    EXPECT_EQ(dc.DrawText("x", nullptr, 0), 0);
}

TEST(DrawRegion, RectangleKeepsLeftTopEdgesAndDropsRightBottom)
{
    CRgn r;
    r.CreateRectRgn(10, 20, 0, 0); // given in any order
    struct Row {
        int x, y;
        bool in;
    };
    const Row rows[] = {{0, 0, true}, {9, 19, true}, {10, 0, false}, {0, 20, false}, {-1, 5, false}, {5, -1, false}};
    for (const Row& row : rows) EXPECT_EQ(r.PtInRegion(row.x, row.y), row.in) << row.x << "," << row.y;
    EXPECT_EQ(r.GetRgnBox(), CRect(0, 0, 10, 20));
}

TEST(DrawRegion, PolygonFillModesAndCombinations)
{
    // A square walked twice: alternate fill leaves it empty, winding fills it.
    const CPoint twice[8] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}, {0, 10}};
    CRgn alt, wind;
    ASSERT_TRUE(alt.CreatePolygonRgn(twice, 8, ALTERNATE));
    ASSERT_TRUE(wind.CreatePolygonRgn(twice, 8, WINDING));
    EXPECT_FALSE(alt.PtInRegion(5, 5));
    EXPECT_TRUE(wind.PtInRegion(5, 5));
    // A triangle: the right edge of a pixel column decides.
    const CPoint tri[3] = {{0, 0}, {10, 0}, {0, 10}};
    CRgn t;
    t.CreatePolygonRgn(tri, 3, WINDING);
    EXPECT_TRUE(t.PtInRegion(0, 0));
    EXPECT_TRUE(t.PtInRegion(4, 4));
    EXPECT_FALSE(t.PtInRegion(5, 5));
    EXPECT_FALSE(t.PtInRegion(10, 0));

    CRgn a, b, c;
    a.CreateRectRgn(0, 0, 10, 10);
    b.CreateRectRgn(5, 5, 15, 15);
    struct Row {
        int mode;
        bool at2, at7, at12;
    };
    const Row rows[] = {{RGN_AND, false, true, false}, {RGN_OR, true, true, true}, {RGN_XOR, true, false, true},
                        {RGN_DIFF, true, false, false}, {RGN_COPY, true, true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        EXPECT_NE(c.CombineRgn(a, b, row.mode), RGN_ERROR);
        EXPECT_EQ(c.PtInRegion(2, 2), row.at2);
        EXPECT_EQ(c.PtInRegion(7, 7), row.at7);
        EXPECT_EQ(c.PtInRegion(12, 12), row.at12);
    }
    EXPECT_EQ(c.CombineRgn(a, b, 9), RGN_ERROR);
    // Bad input leaves an empty region that contains nothing.
    CRgn bad;
    EXPECT_FALSE(bad.CreatePolygonRgn(tri, 2, WINDING));
    EXPECT_FALSE(bad.CreatePolygonRgn(tri, 3, 7));
    EXPECT_FALSE(bad.PtInRegion(1, 1));
    CRecordDC dc;
    EXPECT_FALSE(dc.FillRgn(bad, CBrush(RGB(0, 0, 0))));
}

TEST(DrawClip, ClipStepsLiveInDeviceSpace)
{
    CRecordDC dc;
    dc.SetMapMode(MM_LOMETRIC);
    dc.IntersectClipRect(0, 0, 1000, -1000);
    dc.ExcludeClipRect(100, -100, 200, -200);
    EXPECT_TRUE(dc.PtVisible(50, -50));
    EXPECT_FALSE(dc.PtVisible(150, -150));
    EXPECT_FALSE(dc.PtVisible(1500, -50));
    // Moving the window origin moves the drawing, not the clip.
    dc.SetWindowOrg(-1000, 0);
    EXPECT_FALSE(dc.PtVisible(50, -50)); // now 1050 units right of the clip's left edge
    dc.SetWindowOrg(0, 0);
    CRgn r;
    const CPoint tri[3] = {{0, 0}, {1000, 0}, {0, -1000}};
    r.CreatePolygonRgn(tri, 3, ALTERNATE);
    dc.SelectClipRgn(&r);
    EXPECT_EQ(dc.GetClipOps().size(), 1u);
    EXPECT_TRUE(dc.PtVisible(100, -100));
    EXPECT_FALSE(dc.PtVisible(900, -900));
    dc.SelectClipRgn(nullptr);
    EXPECT_TRUE(dc.PtVisible(900, -900));
}

TEST(DrawCairo, FilledRectangleColoursTheExpectedPixels)
{
    CImageDC dc(200, 100);
    ASSERT_TRUE(dc.IsOk());
    dc.SetMapMode(MM_LOMETRIC); // 96 dpi: 254 units = 96 pixels
    dc.SelectStockPen(NULL_PEN);
    dc.SelectObject(CBrush(RGB(255, 0, 0)));
    dc.Rectangle(0, 0, 254, -127); // pixels 0..95 x 0..47
    EXPECT_EQ(dc.GetPixel(10, 10), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(94, 46), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(97, 10), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(10, 49), RGB(255, 255, 255));

    // A clip rectangle keeps the fill out of it; a hatch leaves gaps.
    dc.SetMapMode(MM_TEXT);
    dc.ExcludeClipRect(100, 0, 150, 100);
    dc.FillSolidRect(CRect(100, 0, 200, 100), RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(120, 50), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(170, 50), RGB(0, 0, 255));
    dc.SelectClipRgn(nullptr);
    dc.SetBkMode(TRANSPARENT);
    dc.FillRect(CRect(100, 0, 150, 50), CBrush(HS_HORIZONTAL, RGB(0, 128, 0)));
    int green = 0, white = 0;
    for (int y = 0; y < 50; ++y) {
        const COLORREF c = dc.GetPixel(125, y);
        if (c == RGB(255, 255, 255)) ++white;
        else if (GetGValue(c) > GetRValue(c)) ++green;
    }
    EXPECT_GT(green, 3);
    EXPECT_GT(white, 20);
}

TEST(DrawCairo, CombinedRegionMasksTheFill)
{
    CImageDC dc(40, 40);
    CRgn a, b, ring;
    a.CreateRectRgn(0, 0, 40, 40);
    b.CreateRectRgn(10, 10, 30, 30);
    ring.CombineRgn(a, b, RGN_DIFF);
    EXPECT_TRUE(dc.FillRgn(ring, CBrush(RGB(0, 0, 0))));
    EXPECT_EQ(dc.GetPixel(5, 5), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(20, 20), RGB(255, 255, 255));
    dc.SelectClipRgn(&ring);
    dc.FillSolidRect(CRect(0, 0, 40, 40), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(5, 35), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(20, 20), RGB(255, 255, 255));
}

// The device sets its clip once per change of the clip; the picture is the one a clip set again
// before every primitive gives: clip steps in a scaled mapping (edges between pixels), an excluded
// rectangle, a clip a restored state brings back, a region that masks, a NOT-XOR pen, no clip.
TEST(DrawCairo, ClipSetOncePerChangeDrawsAsAClipSetPerPrimitive) {
    using Clip = std::function<void(CDC&)>;
    // Each step: the clip to draw under (re-issued in full before every primitive on the second
    // device) and the primitives.
    CRgn a, b, ring;
    a.CreateRectRgn(20, -20, 380, -280);
    b.CreateRectRgn(120, -90, 260, -200);
    ring.CombineRgn(a, b, RGN_DIFF);
    const CPoint tri[] = {{0, 0}, {400, -30}, {150, -300}};
    auto primitives = [&](CDC& dc, const Clip& clip, int round) {
        auto each = [&](const std::function<void()>& draw) {
            if (clip) clip(dc);
            draw();
        };
        each([&] { dc.Rectangle(10 + round, -10, 390, -290); });
        each([&] { dc.Ellipse(50, -40, 350 - round, -260); });
        each([&] { dc.Polygon(tri, 3); });
        each([&] {
            dc.MoveTo(0, -150);
            dc.LineTo(400, -150 + round * 7);
        });
    };
    const std::vector<Clip> clips = {
        [](CDC& dc) {
            dc.SelectClipRgn(nullptr);
            dc.IntersectClipRect(33, -17, 301, -251);
        },
        [](CDC& dc) {
            dc.SelectClipRgn(nullptr);
            dc.IntersectClipRect(33, -17, 301, -251);
            dc.ExcludeClipRect(100, -100, 171, -173);
        },
        [&](CDC& dc) { dc.SelectClipRgn(&ring); },
        [](CDC& dc) { dc.SelectClipRgn(nullptr); },
    };
    auto scene = [&](CDC& dc, bool perPrimitive) {
        dc.SetMapMode(MM_LOMETRIC);  // 254 units = 96 pixels: clip edges fall between pixels
        dc.SelectObject(CPen(PS_SOLID, 3, RGB(0, 0, 160)));
        dc.SelectObject(CBrush(RGB(200, 120, 0)));
        int round = 0;
        for (const Clip& clip : clips) {
            clip(dc);
            primitives(dc, perPrimitive ? clip : Clip(), round++);
            // A state saved and restored around a narrower clip brings the clip back.
            const int saved = dc.SaveDC();
            dc.IntersectClipRect(60, -60, 200, -200);
            dc.SelectObject(CBrush(RGB(0, 150, 0)));
            dc.Rectangle(0, 0, 400, -300);
            dc.RestoreDC(saved);
            primitives(dc, perPrimitive ? clip : Clip(), round++);
            dc.SetROP2(R2_NOTXORPEN);
            primitives(dc, perPrimitive ? clip : Clip(), round++);
            dc.SetROP2(R2_COPYPEN);
        }
    };
    CImageDC once(160, 120), each(160, 120);
    scene(once, false);
    scene(each, true);
    const std::vector<std::uint32_t> p = once.GetPixels();
    ASSERT_EQ(p.size(), 160u * 120u);
    EXPECT_TRUE(p == each.GetPixels());
    // The clip did act: the restored clip kept the green rectangle inside its own clip.
    EXPECT_NE(once.GetPixel(40, 40), RGB(0, 150, 0));
}

// A label that needs no turn, stretch or rule is drawn by a shorter path than one with an opaque
// background; with the background white on a white page both must give the same pixels, under a
// clip and between figures, for each face, size and colour.
TEST(DrawCairo, PlainLabelsDrawAsTheGeneralTextPath) {
    struct Face {
        const char* name;
        int height, weight;
        bool italic;
    };
    const Face faces[] = {{"Arial", -37, FW_NORMAL, false}, {"Courier New", 40, FW_BOLD, false},
                          {"Times New Roman", -23, FW_NORMAL, true}, {"Arial", -45, FW_BOLD, true}};
    auto scene = [&](CDC& dc, int bkMode) {
        dc.SetMapMode(MM_LOMETRIC);
        dc.SetBkMode(bkMode);
        dc.SetBkColor(RGB(255, 255, 255));
        int row = 0;
        for (const Face& f : faces) {
            CFont font;
            font.CreateFont(f.height, 0, 0, 0, f.weight, f.italic, false, false, 0, 0, 0, 0, 0, f.name);
            dc.SelectObject(font);
            dc.SetTextColor(RGB(40 * row, 0, 200 - 40 * row));
            if (row == 2) dc.IntersectClipRect(0, 0, 333, -500);
            const unsigned align[] = {TA_LEFT | TA_TOP, TA_CENTER | TA_BASELINE, TA_RIGHT | TA_BOTTOM};
            for (int k = 0; k < 3; ++k) {
                dc.SetTextAlign(align[k]);
                // Apart, and the lines below them: an opaque background hides what it covers.
                const int x[] = {20, 300, 600};
                dc.TextOut(x[k], -(30 + 80 * row), "P" + std::to_string(17 * row + k) + ",5");
                dc.MoveTo(0, -(330 + 4 * row));
                dc.LineTo(630, -(334 + 4 * row + k));
            }
            ++row;
        }
    };
    CImageDC plain(240, 140), general(240, 140);
    scene(plain, TRANSPARENT);
    scene(general, OPAQUE);
    const std::vector<std::uint32_t> p = plain.GetPixels();
    ASSERT_EQ(p.size(), 240u * 140u);
    EXPECT_TRUE(p == general.GetPixels());
    // Some text was drawn: the first label's colour is on the page.
    EXPECT_NE(std::count(p.begin(), p.end(), 0x0000C8u), 0);
}

TEST(DrawCairo, PngSvgAndPdfFilesAreWritten)
{
    const std::string dir = OutDir();
    auto scene = [](CDC& dc) {
        dc.SetMapMode(MM_LOMETRIC);
        dc.SetWindowOrg(0, 500);
        dc.SelectObject(CPen(PS_SOLID, 5, RGB(0, 0, 160)));
        dc.SelectObject(CBrush(HS_DIAGCROSS, RGB(200, 0, 0)));
        dc.Ellipse(50, 450, 450, 50);
        dc.Arc(500, 450, 900, 50, 900, 250, 700, 450);
        CFont f;
        f.CreateFont(60, 0, 0, 0, FW_BOLD, false, false, false, 0, 0, 0, 0, 0, "Arial");
        dc.SelectObject(f);
        dc.SetBkMode(TRANSPARENT);
        dc.TextOut(50, 480, "Vexa 0.1 mm");
    };
    {
        CImageDC png(400, 220);
        scene(png);
        ASSERT_TRUE(png.SavePng(dir + "/device.png"));
    }
    {
        CSvgDC svg(dir + "/device.svg", 110.0, 60.0);
        ASSERT_TRUE(svg.IsOk());
        scene(svg);
        EXPECT_TRUE(svg.Close());
    }
    CPdfDC pdf(dir + "/device.pdf");
    EXPECT_EQ(pdf.StartPage(), -1); // no document yet
    ASSERT_EQ(pdf.StartDoc("Device test"), 1);
    for (int page = 0; page < 2; ++page) {
        ASSERT_EQ(pdf.StartPage(), 1);
        scene(pdf);
        ASSERT_EQ(pdf.EndPage(), 1);
    }
    EXPECT_EQ(pdf.EndDoc(), 1);
    EXPECT_EQ(pdf.GetPageCount(), 2);

    EXPECT_EQ(ReadAll(dir + "/device.png").substr(1, 3), "PNG");
    EXPECT_NE(ReadAll(dir + "/device.svg").find("<svg"), std::string::npos);
    const std::string pdfText = ReadAll(dir + "/device.pdf");
    EXPECT_EQ(pdfText.substr(0, 5), "%PDF-");
    EXPECT_NE(pdfText.find("/Count 2"), std::string::npos);

    CSvgDC bad("/nonexistent-dir/x.svg", 10.0, 10.0);
    bad.MoveTo(0, 0);
    bad.LineTo(5, 5); // draws nothing, does not crash
}

// A window's own context: the device draws into it where the window's transformation puts it and
// leaves the context as it found it, the window keeping the context and its surface.
TEST(DrawContext, DrawsOnTheCallersContextAndGivesItsStateBack) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 100, 60);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_translate(cr, 10, 5);  // the window's client area inside its surface
    cairo_set_source_rgb(cr, 0, 1, 0);
    {
        vx::CContextDC dc(cr, 90, 55);
        ASSERT_TRUE(dc.IsOk());
        dc.FillSolidRect(vx::CRect(0, 0, 20, 10), RGB(0, 0, 255));
    }
    double x = 0, y = 0;
    cairo_user_to_device(cr, &x, &y);
    EXPECT_EQ(x, 10.0);
    EXPECT_EQ(y, 5.0);
    double r = 0, g = 0, b = 0, a = 0;
    EXPECT_EQ(cairo_pattern_get_rgba(cairo_get_source(cr), &r, &g, &b, &a), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(g, 1.0);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    auto pixel = [&](int px, int py) {
        return *reinterpret_cast<const std::uint32_t*>(data + py * stride + px * 4) & 0xFFFFFF;
    };
    EXPECT_EQ(pixel(15, 10), 0x0000FFu);  // inside, moved by the window's origin
    EXPECT_EQ(pixel(5, 10), 0xFFFFFFu);
    EXPECT_EQ(pixel(35, 10), 0xFFFFFFu);
    // The surface is still the caller's and still usable.
    EXPECT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(surface);
}
