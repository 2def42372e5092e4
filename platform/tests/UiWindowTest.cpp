// Any window of the window layer, driven headless through the test window of UiTestWindow.h:
// size and place, painting through an off-screen picture, the NOT-XOR rubber band, the mouse
// with capture and cursors, commands from the menu, the tool bars and the context menu with
// their update handlers, scroll bars, resource modules with their guard, bitmaps, printing and
// the lint of every module.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/DrawCairoDC.h"
#include "platform/DrawRecordDC.h"
#include "platform/StringTable.h"
#include "platform/tests/UiTestSupport.h"
#include "platform/tests/UiTestWindow.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Print.h"
#include "platform/ui/ResourceModule.h"

using namespace vx;
using namespace vx::uitest;

namespace {

// Puts a shown test window under an owner frame before each test. Members are destroyed in reverse
// order, so the resource guard, declared first, outlives both windows, which take their template,
// menu, bars and bitmaps from its module.
class UiWindowTest : public UiTest {
protected:
    // The base set-up comes first, so the windows are created with the hand-stepped clock and the
    // collecting message box handler in place. If creation fails, the assertion leaves this
    // method, and the test body is skipped while TearDown still runs.
    void SetUp() override {
        UiTest::SetUp();
        owner.Create("Owner", nullptr, Rect{0, 0, 800, 600});
        ASSERT_TRUE(wnd.Create(&owner));
        wnd.ShowWindow(SW_SHOW);
    }
    // The handlers, the capture and the cursor outlive a single window, so they are reset here.
    // The handlers must go before the base pumps the last messages: they hold references to locals
    // of a test body that has already returned.
    void TearDown() override {
        SetPopupMenuHandler(nullptr);
        SetPrintDialogHandler(nullptr);
        ReleaseCapture();
        SetCursor(IDC_ARROW);
        wnd.DestroyWindow();
        owner.DestroyWindow();
        UiTest::TearDown();
    }
    // Finds the pop-up by its text without the ampersand of "&View". The pointer leads into the
    // window's own menu, so the states set by update handlers are seen through it; it is null if
    // there is no such pop-up.
    MenuItem* ViewPopup() { return wnd.GetMenu().FindPopup("View"); }

    CResourceGuard resources{UiTestResources()};
    CZoomOwner owner;
    CZoomWindow wnd;
};

// Compares edge by edge without normalising, so a rectangle with left and right swapped is a
// different one.
bool Same(const CRect& a, const CRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

// OnSize notes whether OnInitDialog has set initDone yet. The first size arrives before that, when
// the tool bars do not exist, and so the window must not lay them out then. The 240 x 160 template
// gives 360 x 260 pixels: 240 * 6 / 4 and 160 * 13 / 8.
TEST_F(UiWindowTest, FirstSizeComesBeforeInitialisationAndEachSizeActionGivesItsOwn) {
    ASSERT_FALSE(wnd.sizes.empty());
    EXPECT_EQ(wnd.sizes[0].type, SIZE_RESTORED);
    EXPECT_EQ(wnd.sizes[0].cx, 360);
    EXPECT_EQ(wnd.sizes[0].cy, 260);
    EXPECT_TRUE(wnd.sizes[0].beforeInit);

    struct Step {
        const char* action;
        unsigned type;
        int cx, cy;
        bool zoomed;
    };
    // The order matters: the restore expects 640 x 480 because the resize set that size just
    // before the maximising.
    const Step steps[] = {
        {"resize", SIZE_RESTORED, 640, 480, false},
        {"maximize", SIZE_MAXIMIZED, 1280, 1024, true},
        {"restore", SIZE_RESTORED, 640, 480, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.action);
        const std::string a = s.action;
        const bool ok = a == "resize" ? wnd.Resize(640, 480) : a == "maximize" ? wnd.Maximize() : wnd.Restore();
        ASSERT_TRUE(ok);
        EXPECT_EQ(wnd.sizes.back().type, s.type);
        EXPECT_EQ(wnd.sizes.back().cx, s.cx);
        EXPECT_EQ(wnd.sizes.back().cy, s.cy);
        EXPECT_FALSE(wnd.sizes.back().beforeInit);
        EXPECT_EQ(wnd.IsZoomed(), s.zoomed);
    }
    // Two tool bars of 28 pixels over the client.
    EXPECT_TRUE(Same(wnd.freeRect, CRect(0, 56, 640, 480)));
    ASSERT_EQ(wnd.GetToolBars().size(), 2u);
    // The bars stack in the order OnInitDialog creates them: the first covers rows 0 to 27, the
    // second starts at 28, and the free area begins at 2 * 28 = 56.
    EXPECT_EQ(wnd.GetToolBar(ID_VIEW_TOOLBAR)->GetWindowRect().y, 0);
    EXPECT_EQ(wnd.GetToolBar(kBarId2)->GetWindowRect().y, 28);

    ASSERT_TRUE(wnd.Move(100, 50));
    // Exactly one entry also shows that neither the creation nor the three size steps above
    // reported a move.
    ASSERT_EQ(wnd.moves.size(), 1u);
    EXPECT_EQ(wnd.moves[0], CPoint(100, 50));
    CPoint p(10, 20);
    wnd.ClientToScreen(p);
    // The client origin is the window's own corner here, with nothing added for a caption: 10 +
    // 100 and 20 + 50.
    EXPECT_EQ(p, CPoint(110, 70));
    wnd.ScreenToClient(p);
    EXPECT_EQ(p, CPoint(10, 20));

    // The ShowWindow commands: maximised and back, hidden.
    wnd.ShowWindow(SW_SHOWMAXIMIZED);
    EXPECT_TRUE(wnd.IsZoomed());
    wnd.ShowWindow(SW_RESTORE);
    EXPECT_EQ(wnd.GetWindowRect().cx, 640);
    wnd.ShowWindow(SW_HIDE);
    EXPECT_FALSE(wnd.IsWindowVisible());
}

// Invalidating only marks the window; the paint comes with the next pump or with UpdateWindow, so
// any number of marks before it costs one paint.
TEST_F(UiWindowTest, InvalidatingPaintsOnceAndTheCopyOnlyPaintRecordsTheCopyAlone) {
    ASSERT_TRUE(wnd.Resize(640, 480));
    // Works off the paint the resize left pending, which would otherwise be counted with the one
    // under test.
    PumpMessages();
    const int before = wnd.paints;
    wnd.Invalidate();
    wnd.InvalidateRect(nullptr);
    EXPECT_TRUE(wnd.IsInvalid());
    PumpMessages();
    EXPECT_EQ(wnd.paints, before + 1);
    EXPECT_FALSE(wnd.IsInvalid());

    CImageDC* screen = wnd.GetScreenImage();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetWidth(), 640);
    // The red box spans x 100 to 300 and y 100 to 200, so (200, 150) lies inside it and (50, 300)
    // on the white ground.
    EXPECT_EQ(screen->GetPixel(200, 150), RGB(255, 0, 0));
    EXPECT_EQ(screen->GetPixel(50, 300), RGB(255, 255, 255));

    // UpdateWindow paints at once, and only a marked window.
    wnd.Invalidate();
    wnd.UpdateWindow();
    EXPECT_EQ(wnd.paints, before + 2);
    wnd.UpdateWindow();
    EXPECT_EQ(wnd.paints, before + 2);

    // OnPaint fills its off-screen picture, never the device it is given, so the recording device
    // sees nothing but the final copy. A second primitive would mean that drawing has leaked past
    // the picture.
    CRecordDC record;
    wnd.Paint(record);
    ASSERT_EQ(record.Primitives().size(), 1u);
    EXPECT_EQ(record.Primitives()[0].kind, DrawPrimitive::Blit);
}

// The operation stores NOT (pen XOR pixel). With a black pen that is the plain inverse, so a
// second pass over the same pixels restores them. The rubber band of the zoom relies on this to
// vanish without a repaint.
TEST_F(UiWindowTest, NotXorFrameInvertsWhatItCoversAndDrawnTwiceGivesThePictureBack) {
    // Leaves its operation, pen and brush selected in the device, so each block below starts with
    // a device of its own. The null brush keeps the inside untouched, and only the outline is
    // inverted.
    auto frame = [](CDC& dc, int style) {
        dc.SetROP2(R2_NOTXORPEN);
        dc.SelectObject(CPen(style, 1, RGB(0, 0, 0)));
        dc.SelectStockBrush(NULL_BRUSH);
        dc.Rectangle(10, 20, 110, 80);
    };
    {
        CImageDC dc(200, 120);
        frame(dc, PS_SOLID);
        EXPECT_EQ(dc.GetPixel(10, 50), RGB(0, 0, 0));
        EXPECT_EQ(dc.GetPixel(60, 50), RGB(255, 255, 255));
        frame(dc, PS_SOLID);
        EXPECT_EQ(dc.GetPixel(10, 50), RGB(255, 255, 255));
    }
    {
        CImageDC dc(200, 120);
        dc.FillSolidRect(CRect(0, 0, 200, 120), RGB(0x33, 0x66, 0x99));
        frame(dc, PS_SOLID);
        // Each channel is inverted by itself: 0x33 becomes 0xCC, 0x66 becomes 0x99 and 0x99
        // becomes 0x66.
        EXPECT_EQ(dc.GetPixel(10, 50), RGB(0xCC, 0x99, 0x66));
    }
    {
        CImageDC dc(200, 120);
        // The two fills overlap and leave part of the ground white, so the frame crosses three
        // colours. The whole pixel buffer is compared because the dashes must fall on the same
        // pixels both times, or traces would remain.
        dc.FillSolidRect(CRect(0, 0, 80, 60), RGB(0x12, 0x80, 0xF0));
        dc.FillSolidRect(CRect(60, 40, 200, 120), RGB(200, 30, 40));
        const std::vector<std::uint32_t> before = dc.GetPixels();
        frame(dc, PS_DASH);
        // Without this check a frame that drew nothing at all would pass the comparison after the
        // second pass.
        EXPECT_NE(dc.GetPixels(), before);
        frame(dc, PS_DASH);
        EXPECT_EQ(dc.GetPixels(), before);
    }
    // A vector device draws a plain pen: the primitive keeps its operation for it to ignore.
    CRecordDC record;
    frame(record, PS_SOLID);
    ASSERT_EQ(record.Primitives().size(), 1u);
    EXPECT_EQ(record.Primitives()[0].rop2, R2_NOTXORPEN);
    // An operation outside the known codes is refused with 0 instead of the previous operation.
    EXPECT_EQ(record.SetROP2(99), 0);
}

// A copy needs an image device as its source and SRCCOPY as its operation. PatBlt has no source,
// so it refuses SRCCOPY. Refusals are reported by the return value.
TEST_F(UiWindowTest, PixelCopiesRefuseWhatIsNoImage) {
    CImageDC image(20, 10), target(20, 10);
    CRecordDC record;
    EXPECT_FALSE(target.BitBlt(0, 0, 20, 10, &record, 0, 0));
    EXPECT_FALSE(target.BitBlt(0, 0, 20, 10, &image, 0, 0, PATCOPY));
    EXPECT_FALSE(target.PatBlt(0, 0, 20, 10, SRCCOPY));
    // Blackens columns 0 to 9 of the source. Copied to x = 5 they land on columns 5 to 14, so 4
    // and 15, the neighbours on either side, must still be white.
    ASSERT_TRUE(image.PatBlt(0, 0, 10, 10, BLACKNESS));
    ASSERT_TRUE(target.BitBlt(5, 0, 10, 10, &image, 0, 0));
    EXPECT_EQ(target.GetPixel(5, 5), RGB(0, 0, 0));
    EXPECT_EQ(target.GetPixel(4, 5), RGB(255, 255, 255));
    EXPECT_EQ(target.GetPixel(15, 5), RGB(255, 255, 255));
}

// Walks one zoom through its steps: the command arms it, the first press anchors the band and
// takes the capture, moves redraw the band, and the second press ends it. Actions are queued, so a
// pump must follow each before its effect can be read.
TEST_F(UiWindowTest, CaptureKeepsTheMouseOutsideTheClientAndTheZoomShowsTheCross) {
    ASSERT_TRUE(wnd.Resize(640, 480));
    ASSERT_TRUE(wnd.ChooseMenuItem(kIdZoomArea));
    PumpMessages();
    EXPECT_EQ(GetCursor(), IDC_CROSS);
    ASSERT_TRUE(wnd.MouseAction(WM_LBUTTONDOWN, CPoint(10, 20), MK_LBUTTON));
    PumpMessages();
    EXPECT_EQ(CWnd::GetCapture(), &wnd);
    // The point lies outside the 640 x 480 client and arrives only because the window holds the
    // capture.
    ASSERT_TRUE(wnd.MouseAction(WM_MOUSEMOVE, CPoint(700, 500), MK_LBUTTON));
    PumpMessages();
    ASSERT_FALSE(wnd.mouseMoves.empty());
    EXPECT_EQ(wnd.mouseMoves.back(), CPoint(700, 500));
    // The window counts mouse messages in PreTranslateMessage, so this shows they pass through
    // there before they are handled.
    EXPECT_GT(wnd.relayed, 0);

    // Taking the capture away does not disarm the zoom: the window's step stays at 2. The same
    // outside point is now refused, while the later press inside the client still completes the
    // rectangle.
    ReleaseCapture();
    const size_t moves = wnd.mouseMoves.size();
    EXPECT_FALSE(wnd.MouseAction(WM_MOUSEMOVE, CPoint(700, 500), MK_LBUTTON));
    PumpMessages();
    EXPECT_EQ(wnd.mouseMoves.size(), moves);

    ASSERT_TRUE(wnd.MouseAction(WM_LBUTTONDOWN, CPoint(110, 80), MK_LBUTTON));
    PumpMessages();
    // The rectangle joins the anchor with the point of the second press. The band itself is wiped
    // at the last mouse position, (700, 500), since that is where it was last drawn.
    EXPECT_TRUE(Same(wnd.zoomRect, CRect(10, 20, 110, 80)));
    EXPECT_EQ(GetCursor(), IDC_ARROW);
    EXPECT_FALSE(wnd.IsZoomArmed());
    // The band was drawn and wiped again: the picture is as the paint left it.
    EXPECT_EQ(wnd.GetScreenImage()->GetPixel(10, 50), RGB(255, 255, 255));
}

// The menu and the context menu send one command id and the tool button another, and both ids are
// mapped to the same arming handler. The pop-up handler stands in for the user's choice in the
// context menu.
TEST_F(UiWindowTest, CommandsReachOneHandlerFromMenuToolBarAndContextMenu) {
    int chosen = kIdZoomArea;
    std::vector<bool> greyedEnabled;
    // Reads chosen by reference at each call, so the test changes the next choice by assigning to
    // it. It also notes whether the greyed item was enabled at the moment the pop-up was shown.
    SetPopupMenuHandler([&](const MenuItem& popup, CPoint) {
        for (const MenuItem& it : popup.items)
            if (it.id == kIdGreyed) greyedEnabled.push_back(it.enabled);
        return chosen;
    });
    struct Way {
        const char* name;
        std::function<bool()> act;
    };
    const Way ways[] = {
        {"menu", [&] { return wnd.ChooseMenuItem(kIdZoomArea); }},
        {"tool bar", [&] { return wnd.ClickToolButton(kIdZoomButton); }},
        {"context menu", [&] { return wnd.MouseAction(WM_RBUTTONUP, CPoint(30, 40)); }},
    };
    int armed = 0;
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        ASSERT_TRUE(w.act());
        PumpMessages();
        // The counter must grow by exactly one for each way, 1, 2, 3, so a command delivered twice
        // is caught as well as a lost one.
        EXPECT_EQ(wnd.zoomArmed, ++armed);
    }
    // The right click asked at its screen point.
    CPoint screen(30, 40);
    wnd.ClientToScreen(screen);
    EXPECT_EQ(wnd.contextPoints.back(), screen);

    // Disabled by its update handler: greyed in the menu, indeterminate on the bar, refused in
    // the context menu.
    ASSERT_NE(ViewPopup(), nullptr);
    // Update handlers run when a pop-up is about to open, so the item's state is up to date only
    // after this call. The tool bar buttons are refreshed separately, by the idle update below.
    wnd.OnInitMenuPopup(*ViewPopup());
    EXPECT_FALSE(wnd.GetMenu().FindItem(kIdGreyed)->enabled);
    EXPECT_FALSE(wnd.ChooseMenuItem(kIdGreyed));
    wnd.OnIdleUpdateCmdUI();
    const ToolButton* b = wnd.GetToolBar(ID_VIEW_TOOLBAR)->FindButton(kIdGreyed);
    EXPECT_TRUE(b->IsIndeterminate());
    EXPECT_FALSE(b->enabled);
    EXPECT_FALSE(wnd.ClickToolButton(kIdGreyed));
    chosen = kIdGreyed;
    // From the keyboard there is no mouse point, so the handler gets (-1, -1), and the window
    // opens the menu at the middle of its client instead. The disabled item is then chosen, yet
    // its command must not run.
    ASSERT_TRUE(wnd.KeyAction(VK_F10, FSHIFT));
    PumpMessages();
    EXPECT_EQ(wnd.contextPoints.back(), CPoint(-1, -1));
    ASSERT_FALSE(greyedEnabled.empty());
    EXPECT_FALSE(greyedEnabled.back());
    EXPECT_EQ(wnd.greyedRuns, 0);
    // The menu key asks as well; a cancelled menu runs nothing.
    chosen = 0;
    ASSERT_TRUE(wnd.KeyAction(VK_APPS));
    PumpMessages();
    // One right click, one Shift+F10 and one menu key make three requests.
    EXPECT_EQ(wnd.contextPoints.size(), 3u);
    EXPECT_EQ(wnd.zoomArmed, armed);

    // A command the window lacks goes on to its owner.
    ASSERT_TRUE(wnd.ChooseMenuItem(kIdOwnerCommand));
    PumpMessages();
    EXPECT_EQ(owner.ownerHits, 1);
    ASSERT_TRUE(wnd.ClickToolButton(kIdOwnerCommand));
    PumpMessages();
    EXPECT_EQ(owner.ownerHits, 2);
}

// With TPM_RETURNCMD the caller gets the chosen id and nothing is posted. Without it the call
// returns 1 for success and the command reaches the window at the next pump.
TEST_F(UiWindowTest, TrackPopupMenuReturnsTheCommandOrPostsIt) {
    SetPopupMenuHandler([](const MenuItem&, CPoint) { return int(kIdZoomArea); });
    CMenu menu = LoadMenu(kZoomContext);
    ASSERT_FALSE(menu.IsEmpty());
    EXPECT_EQ(TrackPopupMenu(menu.Items()[0], TPM_RETURNCMD, 5, 5, &wnd), kIdZoomArea);
    PumpMessages();
    EXPECT_EQ(wnd.zoomArmed, 0);
    EXPECT_EQ(TrackPopupMenu(menu.Items()[0], 0, 5, 5, &wnd), 1);
    PumpMessages();
    EXPECT_EQ(wnd.zoomArmed, 1);
    // An id the pop-up does not hold is no choice.
    SetPopupMenuHandler([](const MenuItem&, CPoint) { return int(kIdOwnerCommand); });
    EXPECT_EQ(TrackPopupMenu(menu.Items()[0], TPM_RETURNCMD, 5, 5, &wnd), 0);
    // Without a handler headless the menu is cancelled.
    SetPopupMenuHandler(nullptr);
    EXPECT_EQ(TrackPopupMenu(menu.Items()[0], TPM_RETURNCMD, 5, 5, &wnd), 0);
}

// OnInitDialog sets the range 0 to 100 without showing the bar. Range, position and page are kept
// while it is hidden, but scroll actions are refused until it is shown.
TEST_F(UiWindowTest, HiddenScrollBarKeepsItsStateAndShownItScrolls) {
    int lo = -1, hi = -1;
    wnd.GetScrollRange(SB_HORZ, lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 100);
    EXPECT_FALSE(wnd.GetScrollBarState(SB_HORZ).visible);
    wnd.SetScrollPos(SB_HORZ, 50);
    EXPECT_EQ(wnd.GetScrollPos(SB_HORZ), 50);
    EXPECT_FALSE(wnd.Scroll(SB_HORZ, SB_LINERIGHT));
    // Setting a position returns the one before it, here 50, and the new value is cut to the
    // range: 500 becomes 100.
    EXPECT_EQ(wnd.SetScrollPos(SB_HORZ, 500), 50);
    EXPECT_EQ(wnd.GetScrollPos(SB_HORZ), 100);
    wnd.SetScrollPage(SB_HORZ, 11);
    // The page limits the last position to 100 - 11 + 1 = 90, and the current position of 100 is
    // pulled back to it at once.
    EXPECT_EQ(wnd.GetScrollPos(SB_HORZ), 90);

    wnd.ShowScrollBar(SB_HORZ);
    ASSERT_TRUE(wnd.Scroll(SB_HORZ, SB_LINERIGHT));
    PumpMessages();
    ASSERT_EQ(wnd.hscrolls.size(), 1u);
    EXPECT_EQ(wnd.hscrolls[0], unsigned(SB_LINERIGHT));
    EXPECT_FALSE(wnd.Scroll(SB_VERT, SB_LINEDOWN));
}

namespace {
// Both modules give the same number a different text, so the text that comes back tells which
// module answered.
constexpr ResourceString kDesignStrings[] = {{62001, "Cross section design"}};
constexpr ResourceString kLibraryStrings[] = {{62001, "ASCII-file"}};
constexpr DlgControl kLibraryControls[] = {{IDOK, CtlKind::PushButton, "OK", 0, {10, 10, 50, 14}, CS_DEFAULT}};
// Has no caption text of its own, only the string number, so its title depends on the module
// current when it is resolved.
constexpr DlgTemplate kLibraryOnly = {7001, 80, 40, "", 62001, DS_CAPTION, kLibraryControls};
constexpr const DlgTemplate* kLibraryTemplates[] = {&kLibraryOnly};
}  // namespace

// Guards nest: each makes its module current and its destructor puts back the one before it. The
// modules are declared before the guards that refer to them, so they outlive them.
TEST_F(UiWindowTest, TheGuardedModuleAnswersFirstAndIsPutBackOnEveryWayOut) {
    const CResourceModule design({.name = "design", .strings = kDesignStrings});
    const CResourceModule library({.name = "library", .strings = kLibraryStrings, .templates = kLibraryTemplates});
    CResourceGuard program(design);
    struct Case {
        const char* where;
        std::function<void()> run;
    };
    std::string inside, templateInside;
    const Case cases[] = {
        {"plain scope",
         [&] {
             CResourceGuard g(library);
             inside = LoadResourceString(62001);
             templateInside = TemplateText(FindTemplate(7001)->caption, FindTemplate(7001)->captionId);
         }},
        {"a handler that throws",
         [&] {
             try {
                 CResourceGuard g(library);
                 inside = LoadResourceString(62001);
                 // Unwinding destroys the guard before the catch clause is entered, so the
                 // previous module is current again by then.
                 throw std::runtime_error("handler failed");
             } catch (const std::runtime_error&) {}
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Cleared so that a case which loads nothing cannot pass on the text left by the one
        // before.
        inside.clear();
        c.run();
        EXPECT_EQ(inside, "ASCII-file");
        EXPECT_EQ(LoadResourceString(62001), "Cross section design");
        EXPECT_EQ(&CurrentResourceModule(), &design);
    }
    EXPECT_EQ(templateInside, "ASCII-file");
    // The library's template is found only inside its guard.
    EXPECT_EQ(FindTemplate(7001), nullptr);
    // Constructing a dialog with an unknown template number does no harm; the failure shows as -1
    // from DoModal.
    CDialog outside(7001);
    EXPECT_EQ(outside.DoModal(), -1);
    {
        CResourceGuard g(library);
        CDialog dlg(7001);
        // The script must be queued before DoModal, which does not return until the dialog is
        // closed; the script's click on OK closes it.
        PushModalScript([](CWnd& w) { w.Click(IDOK); });
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
    // A number no module has comes from the platform's table; the platform's templates always.
    EXPECT_EQ(LoadResourceString(128), "VexaDesign");
    // Compared by address: the lookup must return the platform's own template object.
    EXPECT_EQ(FindTemplate(107), &ProgressDlgTemplate());
    EXPECT_EQ(LoadResourceString(61999), "");
}

TEST_F(UiWindowTest, BitmapStaticShowsItsBitmapAndPicturesComeFromTheirPainters) {
    auto* picture = wnd.GetControl<CStatic>(kIdPicture);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetKind(), CtlKind::Bitmap);
    EXPECT_EQ(picture->GetBitmap(), kBeamBitmap);
    // For a bitmap control the template's text number field holds the bitmap number, which must
    // not be looked up as a caption.
    EXPECT_EQ(picture->GetWindowText(), "");
    EXPECT_EQ(picture->SetBitmap(kSectionBitmap), kBeamBitmap);
    EXPECT_EQ(picture->GetBitmap(), kSectionBitmap);

    struct Case {
        int id;
        int x, y;
        COLORREF colour;
    };
    // The points follow from the 120 x 80 painters. The beam fills y 34 to 46, around (60, 40);
    // the section's red frame starts at (10, 10) and its white core at (30, 25), so (15, 15) is
    // red.
    const Case cases[] = {{kBeamBitmap, 60, 40, RGB(0, 0, 255)}, {kSectionBitmap, 15, 15, RGB(255, 0, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::unique_ptr<CImageDC> b = LoadBitmap(c.id);
        EXPECT_EQ(b->GetWidth(), 120);
        EXPECT_EQ(b->GetHeight(), 80);
        EXPECT_EQ(b->GetPixel(c.x, c.y), c.colour);
    }
    // An unknown number gives a one pixel wide image rather than null, so the result can be used
    // without a check.
    EXPECT_EQ(LoadBitmap(999)->GetWidth(), 1);
    // A tool image is one 16 x 15 cell of the strip.
    std::unique_ptr<CImageDC> cell = LoadToolImage(kZoomBar, 1);
    EXPECT_EQ(cell->GetWidth(), 16);
    // Index 1 is the second cell, so this is column 16 + 11 = 27 of the strip: inside the red
    // square and off its white diagonal. The cell's corner lies outside the square.
    EXPECT_EQ(cell->GetPixel(11, 4), RGB(200, 0, 0));
    EXPECT_EQ(cell->GetPixel(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(wnd.GetToolBar(kBarId2)->GetBitmapStrip(), kZoomBar2);
    // A cursor handle is the resource number itself, and 0 stands for one that no module has.
    EXPECT_EQ(LoadCursor(kZoomCursor), kZoomCursor);
    EXPECT_EQ(LoadCursor(999), 0);
}

namespace {
// Gathers the command's standard output. It ignores the exit status and returns an empty text if
// the command cannot be started, so callers see a missing tool as no output.
std::string RunCommand(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[256];
        while (fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    return out;
}
}  // namespace

// Each outcome is checked by its result and on disk: printed leaves a file, cancelled leaves none,
// and failed carries a message naming the path. Removing the file before each attempt keeps an
// earlier one from passing for a new one.
TEST_F(UiWindowTest, PrintingGivesOnePageToTheChosenFileOrAFailureToReport) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "vexa-ui-window-print";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "zoom.pdf").string();
    std::filesystem::remove(path);
    PrintRequest asked;
    SetPrintDialogHandler([&](PrintRequest& r) {
        // Copied before the request is changed, so the flags checked later are those PrintPages
        // proposed.
        asked = r;
        r.path = path;
        r.toPage = 5;  // without page numbers the range is the whole job
        return true;
    });
    int caps[4] = {};
    PrintJob job;
    job.name = "Zoom window";
    job.drawPage = [&](CDC& dc, CPrintInfo&) {
        caps[0] = dc.GetDeviceCaps(HORZRES);
        caps[1] = dc.GetDeviceCaps(VERTRES);
        caps[2] = dc.GetDeviceCaps(HORZSIZE);
        caps[3] = dc.GetDeviceCaps(VERTSIZE);
    };
    const PrintResult done = PrintPages(job);
    EXPECT_EQ(done.outcome, PrintOutcome::Printed);
    EXPECT_EQ(done.pages, 1);
    EXPECT_EQ(asked.flags, PD_NOSELECTION | PD_NOPAGENUMS);
    // An A4 page at 600 dots per inch: 210 / 25.4 * 600 is 4961 rounded, and 297 / 25.4 * 600 is
    // 7016. The two sizes below are in millimetres.
    EXPECT_EQ(caps[0], 4961);
    EXPECT_EQ(caps[1], 7016);
    EXPECT_EQ(caps[2], 210);
    EXPECT_EQ(caps[3], 297);
    ASSERT_TRUE(std::filesystem::exists(path));
    const std::string info = RunCommand("pdfinfo '" + path + "' 2>/dev/null");
    // The content of the file is checked only where the pdfinfo tool is installed. The page size
    // is in points: 210 / 25.4 * 72 = 595.276.
    if (!info.empty()) {
        EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
        EXPECT_NE(info.find("595.276 x 841.89 pts"), std::string::npos) << info;
        EXPECT_NE(info.find("Title:           Zoom window"), std::string::npos) << info;
    }

    // The window's own Print command goes the same way.
    std::filesystem::remove(path);
    ASSERT_TRUE(wnd.ChooseMenuItem(ID_FILE_PRINT));
    PumpMessages();
    EXPECT_EQ(wnd.lastPrint.outcome, PrintOutcome::Printed);
    EXPECT_TRUE(std::filesystem::exists(path));

    std::filesystem::remove(path);
    SetPrintDialogHandler([](PrintRequest&) { return false; });
    EXPECT_EQ(PrintPages(job).outcome, PrintOutcome::Cancelled);
    EXPECT_FALSE(std::filesystem::exists(path));

    // The folder in the middle of this path is never created, so opening the file must fail.
    const std::string unwritable = (dir / "no-such-folder" / "zoom.pdf").string();
    SetPrintDialogHandler([&](PrintRequest& r) {
        r.path = unwritable;
        return true;
    });
    const PrintResult failed = PrintPages(job);
    EXPECT_EQ(failed.outcome, PrintOutcome::Failed);
    EXPECT_NE(failed.message.find(unwritable), std::string::npos);
    std::filesystem::remove_all(dir);
}

namespace {
// Every missing resource in this module has its own number, so each message of the lint can be
// traced to one entry.
constexpr DlgControl kFaultyControls[] = {
    {1001, CtlKind::Static, "", 61999, {5, 5, 40, 10}, 0},
    {1002, CtlKind::Bitmap, "", 999, {5, 20, 40, 30}, 0},
};
constexpr DlgTemplate kFaultyA = {501, 100, 60, "A", 0, DS_CAPTION, kFaultyControls, 998};
// Repeats number 501 but has no menu and no controls, so the duplicate is the only thing to report
// about it.
constexpr DlgTemplate kFaultyB = {501, 100, 60, "B", 0, DS_CAPTION, {}};
constexpr const DlgTemplate* kFaultyTemplates[] = {&kFaultyA, &kFaultyB};
constexpr ToolRow kFaultyRows[] = {{1, "a", ""}, {2, "b", ""}};
constexpr ToolBarResource kFaultyBars[] = {{600, kFaultyRows, 997}};
// Lists a resource that only code asks for. No template or tool bar names it, so the lint can
// learn of it only from such an entry.
constexpr ResourceUse kFaultyUses[] = {{ResourceKind::Cursor, 996}};
}  // namespace

// The real modules must give no message at all. For the faulty one the whole list is compared, so
// the order counts too: templates in turn, each with its menu before its controls, then tool bars,
// then the uses declared by code.
TEST_F(UiWindowTest, LintWalksEveryModuleAndNamesEachMissingResource) {
    for (const CResourceModule* m : {&PlatformResources(), &UiTestResources()}) {
        SCOPED_TRACE(m->GetName());
        EXPECT_EQ(LintResourceModule(*m), std::vector<std::string>{});
    }
    const CResourceModule faulty(
        {.name = "faulty", .templates = kFaultyTemplates, .toolBars = kFaultyBars, .uses = kFaultyUses});
    const std::vector<std::string> expected = {
        "module faulty: menu 998 named by template 501 is missing",
        "module faulty: string 61999 named by control 1001 of template 501 is missing",
        "module faulty: bitmap 999 named by control 1002 of template 501 is missing",
        "module faulty: template 501 is listed more than once",
        "module faulty: bitmap 997 named by tool bar 600 is missing",
        "module faulty: cursor 996 named by the module's code is missing",
    };
    EXPECT_EQ(LintResourceModule(faulty), expected);
}
