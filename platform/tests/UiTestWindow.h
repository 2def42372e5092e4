#pragma once
// A window that draws, driven headless by the window-layer tests and shown under a display by the
// binding's tests and the gallery: a resizable 240 x 160 template with a menu bar, two tool bars,
// a context menu, a bitmap static and a picture it paints off screen and copies to the window.
// Zoom Area (32781; tool button 32808 and the context menu do the same) arms a zoom: the cursor
// is the cross, the first left press takes the capture and anchors a NOT-XOR dashed frame that
// follows the mouse, the second press ends it, keeps the rectangle and gives the arrow back.
// The update handler of 32795 disables it and shows it indeterminate; 32782 is its owner's.
//
// Its resources are the tests' module (UiTestResources), listed here as the module's
// registration file.
#include <vector>

#include "platform/DrawCairoDC.h"
#include "platform/tests/UiTestTemplates.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Print.h"
#include "platform/ui/ResourceModule.h"

namespace vx::uitest {

enum : int {
    kIdZoomArea = 32781,
    kIdOwnerCommand = 32782,
    kIdGreyed = 32795,
    kIdZoomButton = 32808,
    kZoomTemplate = 130,
    kZoomMenu = 131,
    kZoomBar = 132,
    kZoomBar2 = 133,
    kZoomContext = 118,
    kZoomCursor = 235,
    kBeamBitmap = 176,
    kSectionBitmap = 197,
    kIdPicture = 1200,
    kBarId2 = 0xE801,
};

// ---- Bitmaps: a beam on two supports, a box section, and the tool bars' strips.
inline void PaintBeam(CDC& dc, int cx, int cy) {
    dc.FillSolidRect(CRect(8, cy / 2 - 6, cx - 8, cy / 2 + 6), RGB(0, 0, 255));
    const CPoint left[] = {CPoint(16, cy / 2 + 6), CPoint(8, cy - 10), CPoint(24, cy - 10)};
    const CPoint right[] = {CPoint(cx - 16, cy / 2 + 6), CPoint(cx - 24, cy - 10), CPoint(cx - 8, cy - 10)};
    dc.SelectStockBrush(BLACK_BRUSH);
    dc.Polygon(left, 3);
    dc.Polygon(right, 3);
}
inline void PaintSection(CDC& dc, int cx, int cy) {
    dc.FillSolidRect(CRect(10, 10, cx - 10, cy - 10), RGB(255, 0, 0));
    dc.FillSolidRect(CRect(30, 25, cx - 30, cy - 25), RGB(255, 255, 255));
}
// Cells of 16 x 15: squares, blue and red in turn, with a white diagonal.
inline void PaintStrip(CDC& dc, int cx, int) {
    for (int i = 0; i * kToolImageWidth < cx; ++i) {
        const int x = i * kToolImageWidth;
        dc.FillSolidRect(CRect(x + 2, 2, x + 14, 13), i % 2 ? RGB(200, 0, 0) : RGB(0, 0, 160));
        dc.SelectObject(CPen(PS_SOLID, 1, RGB(255, 255, 255)));
        dc.MoveTo(x + 3, 3);
        dc.LineTo(x + 13, 12);
    }
}
inline void PaintCrossCursor(CDC& dc, int, int) {
    dc.MoveTo(16, 2);
    dc.LineTo(16, 30);
    dc.MoveTo(2, 16);
    dc.LineTo(30, 16);
}

// ---- Menus and tool bars
inline constexpr MenuRow kZoomMenuRows[] = {
    {kMenuPopup, "&View"}, {kIdZoomArea, "&Zoom Area"},   {kIdGreyed, "&Greyed"},
    {0, nullptr},          {kIdOwnerCommand, "&Owner's"}, {kMenuEnd, nullptr},
    {kMenuPopup, "&File"}, {ID_FILE_PRINT, "&Print..."},  {kMenuEnd, nullptr},
};
inline constexpr MenuRow kZoomContextRows[] = {
    {kMenuPopup, "Zoom"},
    {kIdZoomArea, "&Zoom Area"},
    {kIdGreyed, "&Greyed"},
    {kMenuEnd, nullptr},
};
inline constexpr ToolRow kZoomBarRows[] = {
    {kIdZoomButton, "Zoom area", "Zoom into an area"},
    {0, nullptr, nullptr},
    {kIdGreyed, "Greyed", "Never available here"},
};
inline constexpr ToolRow kZoomBar2Rows[] = {
    {ID_FILE_PRINT, "Print", "Print the picture"},
    {kIdOwnerCommand, "Owner", "The owner's command"},
};

// ---- The template: the picture fills the client below the bars; the bitmap static sits in the
// bottom right corner.
inline constexpr DlgControl kZoomControls[] = {
    {kIdPicture, CtlKind::Bitmap, "", kBeamBitmap, {150, 100, 80, 50}, 0},
};
inline constexpr DlgTemplate kZoomWindowTemplate = {
    kZoomTemplate, 240, 160, "Zoom window", 0, DS_RESIZABLE | DS_CAPTION | DS_SYSMENU, kZoomControls, kZoomMenu};

// ---- The tests' resource module
inline constexpr const DlgTemplate* kUiTestModuleTemplates[] = {&kForm,  &kFields, &kCountdown,
                                                                &kPageA, &kPageB,  &kZoomWindowTemplate};
inline constexpr MenuResource kUiTestMenus[] = {{kZoomMenu, kZoomMenuRows}, {kZoomContext, kZoomContextRows}};
inline constexpr ToolBarResource kUiTestToolBars[] = {{kZoomBar, kZoomBarRows, kZoomBar},
                                                      {kZoomBar2, kZoomBar2Rows, kZoomBar2}};
inline constexpr BitmapResource kUiTestBitmaps[] = {
    {kBeamBitmap, 120, 80, PaintBeam},
    {kSectionBitmap, 120, 80, PaintSection},
    {kZoomBar, 32, 15, PaintStrip},
    {kZoomBar2, 32, 15, PaintStrip},
};
inline constexpr CursorResource kUiTestCursors[] = {{kZoomCursor, 16, 16, PaintCrossCursor}};
inline constexpr ResourceUse kUiTestUses[] = {
    {ResourceKind::Menu, kZoomContext},     {ResourceKind::ToolBar, kZoomBar},   {ResourceKind::ToolBar, kZoomBar2},
    {ResourceKind::Bitmap, kSectionBitmap}, {ResourceKind::Cursor, kZoomCursor},
};
inline const CResourceModule& UiTestResources() {
    static const CResourceModule module({.name = "tests",
                                         .templates = kUiTestModuleTemplates,
                                         .menus = kUiTestMenus,
                                         .toolBars = kUiTestToolBars,
                                         .bitmaps = kUiTestBitmaps,
                                         .cursors = kUiTestCursors,
                                         .uses = kUiTestUses});
    return module;
}

// ---- The owner: a frame that handles 32782.
class CZoomOwner : public CFrameWnd {
public:
    CZoomOwner() {
        MapCommand(kIdOwnerCommand, [this] { ++ownerHits; });
    }
    int ownerHits = 0;
};

// ---- The window
class CZoomWindow : public CDialog {
public:
    struct SizeEvent {
        unsigned type;
        int cx, cy;
        bool beforeInit;
    };

    CZoomWindow() : CDialog(kZoomTemplate) {
        auto zoom = [this] { ArmZoom(); };
        MapCommand(kIdZoomArea, zoom);
        MapCommand(kIdZoomButton, zoom);
        MapCommand(kIdGreyed, [this] { ++greyedRuns; });
        MapUpdate(kIdGreyed, [](CCmdUI& ui) {
            ui.Enable(false);
            ui.SetCheck(2);
        });
        MapCommand(ID_FILE_PRINT, [this] { lastPrint = Print(); });
    }

    // ---- What the tests read
    std::vector<SizeEvent> sizes;
    std::vector<CPoint> moves, mouseMoves, contextPoints;
    std::vector<unsigned> hscrolls;
    int paints = 0, zoomArmed = 0, greyedRuns = 0, relayed = 0;
    bool initDone = false;
    CRect zoomRect;
    CRect freeRect;
    PrintResult lastPrint;
    // The picture is drawn again at the next paint; otherwise the paint only copies it.
    bool pictureDirty = true;
    // Red rectangle of the picture, in client pixels.
    CRect redBox{100, 100, 300, 200};

    bool IsZoomArmed() const { return m_zoomStep > 0; }
    CImageDC* GetPicture() { return m_picture.get(); }

    PrintResult Print() {
        PrintJob job;
        job.name = "Zoom window";
        job.drawPage = [this](CDC& dc, CPrintInfo& info) {
            dc.FillSolidRect(CRect(info.rectDraw.left + 600, info.rectDraw.top + 600, info.rectDraw.left + 1800,
                                   info.rectDraw.top + 1200),
                             RGB(255, 0, 0));
        };
        return PrintPages(job);
    }

    // A tool tip would be handed the mouse messages here before the window gets them.
    bool PreTranslateMessage(MSG& msg) override {
        if (msg.message >= WM_MOUSEMOVE && msg.message <= WM_RBUTTONDBLCLK) ++relayed;
        return false;
    }

protected:
    bool OnInitDialog() override {
        CreateToolBar(kZoomBar, ID_VIEW_TOOLBAR);
        CreateToolBar(kZoomBar2, kBarId2);
        freeRect = RepositionBars();
        SetScrollRange(SB_HORZ, 0, 100);
        initDone = true;
        return CDialog::OnInitDialog();
    }
    void OnSize(unsigned type, int cx, int cy) override {
        sizes.push_back(SizeEvent{type, cx, cy, !initDone});
        if (initDone) freeRect = RepositionBars();
        pictureDirty = true;
    }
    void OnMove(int x, int y) override { moves.emplace_back(x, y); }
    void OnPaint(CDC& dc) override {
        ++paints;
        const CRect c = GetClientRect();
        if (!m_picture || m_picture->GetWidth() != c.Width() || m_picture->GetHeight() != c.Height()) {
            m_picture = std::make_unique<CImageDC>(c.Width(), c.Height());
            pictureDirty = true;
        }
        if (pictureDirty) {
            m_picture->PatBlt(0, 0, c.Width(), c.Height(), WHITENESS);
            m_picture->FillSolidRect(redBox, RGB(255, 0, 0));
            pictureDirty = false;
        }
        dc.BitBlt(0, 0, c.Width(), c.Height(), m_picture.get(), 0, 0, SRCCOPY);
    }
    void OnLButtonDown(unsigned, CPoint point) override {
        if (m_zoomStep == 1) {
            m_anchor = m_last = point;
            SetCapture();
            m_zoomStep = 2;
            DrawBand();
        } else if (m_zoomStep == 2) {
            DrawBand();
            zoomRect = CRect(std::min(m_anchor.x, point.x), std::min(m_anchor.y, point.y),
                             std::max(m_anchor.x, point.x), std::max(m_anchor.y, point.y));
            m_zoomStep = 0;
            ReleaseCapture();
            SetCursor(IDC_ARROW);
        }
    }
    void OnMouseMove(unsigned, CPoint point) override {
        mouseMoves.push_back(point);
        if (m_zoomStep != 2) return;
        DrawBand();
        m_last = point;
        DrawBand();
    }
    void OnContextMenu(CWnd*, CPoint screen) override {
        contextPoints.push_back(screen);
        CPoint at = screen;
        if (at.x == -1 && at.y == -1) {
            at = CPoint(GetClientRect().Width() / 2, GetClientRect().Height() / 2);
            ClientToScreen(at);
        }
        CMenu menu = LoadMenu(kZoomContext);
        if (!menu.IsEmpty()) TrackPopupMenu(menu.Items().front(), TPM_RIGHTBUTTON, at.x, at.y, this);
    }
    void OnHScroll(unsigned code, int) override { hscrolls.push_back(code); }

private:
    void ArmZoom() {
        ++zoomArmed;
        m_zoomStep = 1;
        SetCursor(IDC_CROSS);
    }
    // The rubber band: a dashed NOT-XOR frame on the window's device, gone when drawn again.
    void DrawBand() {
        CDC* dc = GetDC();
        if (!dc) return;
        const int old = dc->SetROP2(R2_NOTXORPEN);
        const CPen pen = dc->SelectObject(CPen(PS_DASH, 1, RGB(0, 0, 0)));
        const CBrush brush = dc->SelectStockBrush(NULL_BRUSH);
        dc->Rectangle(m_anchor.x, m_anchor.y, m_last.x, m_last.y);
        dc->SelectObject(brush);
        dc->SelectObject(pen);
        dc->SetROP2(old);
    }

    std::unique_ptr<CImageDC> m_picture;
    int m_zoomStep = 0;
    CPoint m_anchor, m_last;
};

}  // namespace vx::uitest
