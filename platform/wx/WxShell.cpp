// The shell's windows on the screen, per main frame object:
// 1. MakeShellView: a main frame gets a wxMDIParentFrame with a status bar and a tool bar made
//    from the objects' tables; a preview frame gets a wxFrame with its buttons and page.
// 2. Sync (after every event, pump and wait): the menu bar is built again when the frame's menu
//    changes (a document comes or the last one goes); the tool buttons and status panes show
//    their objects' states; each child frame object gets a wxMDIChildFrame with a canvas, and
//    loses it when it goes; an invalid view is repainted.
// 3. A pop-up about to open runs the frame's update handlers (OnInitMenuPopup) and its wx items
//    are brought up to them, made anew when the items changed (the recent files).
// 4. Events become the objects' user actions: ChooseMenuItem, ClickToolButton, PressKeys,
//    MouseAction, PressCloseBox, MDIActivate; the wx windows never decide anything themselves.
#include "platform/wx/WxShell.h"

#include <cstdio>
#include <cstdlib>

#include <cairo.h>
#include <wx/artprov.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/mdi.h>
#include <wx/weakref.h>
#include <wx/wx.h>

#include "platform/DrawCairoDC.h"
#include "platform/Format.h"
#include "platform/ui/App.h"
#include "platform/ui/ResourceModule.h"
#include "platform/wx/WxCommands.h"
#include "platform/wx/WxPlace.h"

namespace vx::wx {

namespace {

wxString W(const std::string& s) { return wxString::FromUTF8(s.c_str()); }
std::string U(const wxString& s) { return std::string(s.utf8_str()); }

// The sync is taken by value: the action may destroy the widget whose handler holds it (a
// preview's Print closes the preview), and a modal dialog inside the action lets wx delete it.
template <class T, class F> void ActOn(SyncFn sync, HWND hwnd, F f) {
    if (auto* w = dynamic_cast<T*>(CWnd::FromHandle(hwnd))) f(*w);
    sync();
}

// The window system's pictures of the standard commands; the others are drawn by the program in
// its tool bar's strip (one 16 x 15 cell a button), or get the generic picture without one.
struct ToolArt {
    int id;
    const char* art;  // a wxArtProvider id
};
constexpr ToolArt kToolArt[] = {
    {ID_FILE_NEW, "wxART_NEW"},     {ID_FILE_OPEN, "wxART_FILE_OPEN"}, {ID_FILE_SAVE, "wxART_FILE_SAVE"},
    {ID_FILE_PRINT, "wxART_PRINT"}, {ID_EDIT_CUT, "wxART_CUT"},        {ID_EDIT_COPY, "wxART_COPY"},
    {ID_EDIT_PASTE, "wxART_PASTE"}, {ID_APP_ABOUT, "wxART_HELP"},      {ID_FILE_PRINT_PREVIEW, "wxART_FIND"},
};
const char* ArtOf(int id) {
    for (const ToolArt& a : kToolArt)
        if (a.id == id) return a.art;
    return nullptr;
}

// Keys of the window system as the layer's virtual keys; letters and digits are themselves.
struct KeyMap {
    int wxKey;
    unsigned vk;
};
constexpr KeyMap kKeys[] = {
    {WXK_BACK, VK_BACK},     {WXK_TAB, VK_TAB},       {WXK_RETURN, VK_RETURN}, {WXK_ESCAPE, VK_ESCAPE},
    {WXK_PAGEUP, VK_PRIOR},  {WXK_PAGEDOWN, VK_NEXT}, {WXK_END, VK_END},       {WXK_HOME, VK_HOME},
    {WXK_LEFT, VK_LEFT},     {WXK_UP, VK_UP},         {WXK_RIGHT, VK_RIGHT},   {WXK_DOWN, VK_DOWN},
    {WXK_INSERT, VK_INSERT}, {WXK_DELETE, VK_DELETE}, {WXK_F1, VK_F1},         {WXK_F6, VK_F6},
};
unsigned VkOf(int key) {
    for (const KeyMap& k : kKeys)
        if (k.wxKey == key) return k.vk;
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return static_cast<unsigned>(key);
    if (key >= 'a' && key <= 'z') return static_cast<unsigned>(key - 'a' + 'A');
    return 0;
}

struct Child {
    HWND frame = 0, view = 0;
    wxWeakRef<wxMDIChildFrame> wxFrame_;
    wxWindow* canvas = nullptr;
    wxRect scroll;  // the scroll bars last set: position (x, y) and range (width, height)
};

class CWxMainView final : public CWxShellView {
public:
    CWxMainView(SyncFn sync, CMDIFrameWnd& wnd);
    ~CWxMainView() override {
        *m_alive = false;
        for (Child& c : m_children)
            if (c.wxFrame_) c.wxFrame_->Destroy();
        if (m_top) {
            m_top->Hide();
            m_top->Destroy();
        }
    }
    HWND Hwnd() const override { return m_hwnd; }
    wxTopLevelWindow* Top() const override { return m_top.get(); }
    bool Holds(HWND hwnd) const override {
        if (hwnd == m_hwnd) return true;
        for (const Child& c : m_children)
            if (c.frame == hwnd || c.view == hwnd) return true;
        return false;
    }
    void Sync() override;
    void Forget(HWND hwnd) override;

private:
    CMDIFrameWnd* Frame() const { return dynamic_cast<CMDIFrameWnd*>(CWnd::FromHandle(m_hwnd)); }
    int WxId(int command) { return m_cmds.WxId(command); }
    int CommandOf(int wxId) const { return m_cmds.CommandOf(wxId); }
    void SyncChildren(CMDIFrameWnd& f);
    void AddChild(CMDIChildWnd& child);

    SyncFn m_sync;
    // Handlers that use this view hold it; the view's wx windows may outlive it until wx is idle.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    HWND m_hwnd;
    wxWeakRef<wxMDIParentFrame> m_top;
    wxToolBar* m_toolBar = nullptr;
    wxStatusBar* m_statusBar = nullptr;
    CWxCommands m_cmds;
    std::vector<Child> m_children;
};

CWxMainView::CWxMainView(SyncFn sync, CMDIFrameWnd& wnd) : m_sync(std::move(sync)), m_hwnd(wnd.GetSafeHwnd()) {
    auto* top = new wxMDIParentFrame(nullptr, wxID_ANY, W(wnd.GetWindowText()), wxDefaultPosition, wxSize(1024, 768));
    m_top = top;
    const SyncFn h = m_sync;
    const std::shared_ptr<bool> alive = m_alive;
    const HWND hwnd = m_hwnd;
    if (CToolBar* bar = wnd.GetToolBar()) {
        m_toolBar = top->CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT);
        const int strip = bar->GetBitmapStrip();
        m_cmds.FillToolBar(*m_toolBar, *bar, [strip](const ToolButton& b) {
            if (const char* art = ArtOf(b.id)) return wxArtProvider::GetBitmap(art, wxART_TOOLBAR);
            if (strip != 0) return BitmapOf(*LoadToolImage(strip, b.image));
            return wxArtProvider::GetBitmap("wxART_EXECUTABLE_FILE", wxART_TOOLBAR);
        });
        m_toolBar->Bind(wxEVT_TOOL_ENTER, [this, alive, h, hwnd](wxCommandEvent& e) {
            if (!*alive) return;
            const int id = e.GetSelection() < 0 ? 0 : CommandOf(e.GetSelection());
            ActOn<CMDIFrameWnd>(h, hwnd, [id](CMDIFrameWnd& f) { f.SetFlyBy(id); });
        });
    }
    if (CStatusBar* bar = wnd.GetStatusBar()) {
        const int n = static_cast<int>(bar->GetPanes().size());
        m_statusBar = top->CreateStatusBar(n);
        std::vector<int> widths;
        for (const StatusPane& p : bar->GetPanes()) widths.push_back(p.id == 0 ? -1 : 50);
        m_statusBar->SetStatusWidths(n, widths.data());
        // The bar shows what the object holds, not wx's own fly-by texts.
        top->SetStatusBarPane(-1);
    }
    // Menu choices and tool clicks come as one event kind; the source tells them apart.
    top->Bind(wxEVT_MENU, [this, alive, h, hwnd](wxCommandEvent& e) {
        if (!*alive) return;
        const int id = CommandOf(e.GetId());
        if (id == 0) {
            e.Skip();  // wx's own items
            return;
        }
        const bool tool = m_toolBar && e.GetEventObject() == m_toolBar;
        ActOn<CMDIFrameWnd>(h, hwnd, [id, tool](CMDIFrameWnd& f) {
            if (tool)
                f.ClickToolButton(id);
            else
                f.ChooseMenuItem(id);
        });
    });
    top->Bind(wxEVT_MENU_OPEN, [this, alive](wxMenuEvent& e) {
        if (CMDIFrameWnd* f = *alive && e.GetMenu() ? Frame() : nullptr) m_cmds.OnMenuOpen(*f, e.GetMenu());
        e.Skip();
    });
    top->Bind(wxEVT_CLOSE_WINDOW, [h, hwnd](wxCloseEvent& e) {
        if (e.CanVeto()) e.Veto();
        // While a modal window runs the frame is greyed; its close box says so with a beep.
        ActOn<CMDIFrameWnd>(h, hwnd, [](CMDIFrameWnd& f) {
            if (!f.PressCloseBox()) wxBell();
        });
    });
}

void CWxMainView::AddChild(CMDIChildWnd& child) {
    Child c;
    c.frame = child.GetSafeHwnd();
    CView* view = child.GetActiveView();
    c.view = view ? view->GetSafeHwnd() : 0;
    auto* frame = new wxMDIChildFrame(m_top.get(), wxID_ANY, W(child.GetWindowText()));
    c.wxFrame_ = frame;
    auto* canvas = new wxWindow(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                wxVSCROLL | wxHSCROLL | wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS);
    canvas->SetBackgroundStyle(wxBG_STYLE_PAINT);
    c.canvas = canvas;
    const SyncFn h = m_sync;
    const HWND main = m_hwnd, fh = c.frame, vh = c.view;
    canvas->Bind(wxEVT_PAINT, [canvas, vh](wxPaintEvent&) {
        wxPaintDC pdc(canvas);
        auto* v = dynamic_cast<CView*>(CWnd::FromHandle(vh));
        wxGCDC gdc(pdc);
        wxGraphicsContext* gc = gdc.GetGraphicsContext();
        auto* cr = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
        const wxSize s = canvas->GetClientSize();
        if (!v || !cr) return;
        CContextDC dc(cr, s.x, s.y);
        dc.FillSolidRect(CRect(0, 0, s.x, s.y), RGB(255, 255, 255));
        v->Paint(dc);
    });
    canvas->Bind(wxEVT_SIZE, [canvas, h, vh](wxSizeEvent& e) {
        const wxSize s = canvas->GetClientSize();
        if (auto* v = dynamic_cast<CView*>(CWnd::FromHandle(vh))) {
            v->MoveWindow(Rect{0, 0, s.x, s.y});
            v->ScrollToPosition(v->GetScrollPosition());
            v->Invalidate();
        }
        h();
        e.Skip();
    });
    auto mouse = [h, vh](unsigned msg) {
        return [h, vh, msg](wxMouseEvent& e) {
            unsigned flags = 0;
            if (e.LeftIsDown()) flags |= MK_LBUTTON;
            if (e.RightIsDown()) flags |= MK_RBUTTON;
            if (e.ShiftDown()) flags |= MK_SHIFT;
            if (e.ControlDown()) flags |= MK_CONTROL;
            const CPoint p(e.GetX(), e.GetY());
            ActOn<CView>(h, vh, [msg, p, flags](CView& v) { v.MouseAction(msg, p, flags); });
            e.Skip();
        };
    };
    canvas->Bind(wxEVT_LEFT_DOWN, mouse(WM_LBUTTONDOWN));
    canvas->Bind(wxEVT_LEFT_UP, mouse(WM_LBUTTONUP));
    canvas->Bind(wxEVT_MOTION, mouse(WM_MOUSEMOVE));
    canvas->Bind(wxEVT_KEY_DOWN, [h, main](wxKeyEvent& e) {
        const unsigned vk = VkOf(e.GetKeyCode());
        if (vk == 0) {
            e.Skip();
            return;
        }
        unsigned mods = 0;
        if (e.ShiftDown()) mods |= FSHIFT;
        if (e.ControlDown()) mods |= FCONTROL;
        if (e.AltDown()) mods |= FALT;
        ActOn<CMDIFrameWnd>(h, main, [vk, mods](CMDIFrameWnd& f) { f.PressKeys(vk, mods); });
    });
    auto scroll = [canvas, h, vh](wxScrollWinEvent& e) {
        auto* v = dynamic_cast<CView*>(CWnd::FromHandle(vh));
        if (!v) return;
        const bool vert = e.GetOrientation() == wxVERTICAL;
        CPoint p = v->GetScrollPosition();
        int& at = vert ? p.y : p.x;
        const int page = vert ? canvas->GetClientSize().y : canvas->GetClientSize().x;
        const wxEventType t = e.GetEventType();
        if (t == wxEVT_SCROLLWIN_LINEUP)
            at -= 16;
        else if (t == wxEVT_SCROLLWIN_LINEDOWN)
            at += 16;
        else if (t == wxEVT_SCROLLWIN_PAGEUP)
            at -= page;
        else if (t == wxEVT_SCROLLWIN_PAGEDOWN)
            at += page;
        else if (t == wxEVT_SCROLLWIN_TOP)
            at = 0;
        else if (t == wxEVT_SCROLLWIN_BOTTOM)
            at = 1 << 20;
        else
            at = e.GetPosition();
        v->ScrollToPosition(p);
        h();
    };
    canvas->Bind(wxEVT_SCROLLWIN_TOP, scroll);
    canvas->Bind(wxEVT_SCROLLWIN_BOTTOM, scroll);
    canvas->Bind(wxEVT_SCROLLWIN_LINEUP, scroll);
    canvas->Bind(wxEVT_SCROLLWIN_LINEDOWN, scroll);
    canvas->Bind(wxEVT_SCROLLWIN_PAGEUP, scroll);
    canvas->Bind(wxEVT_SCROLLWIN_PAGEDOWN, scroll);
    canvas->Bind(wxEVT_SCROLLWIN_THUMBTRACK, scroll);
    canvas->Bind(wxEVT_SCROLLWIN_THUMBRELEASE, scroll);
    frame->Bind(wxEVT_CLOSE_WINDOW, [h, fh](wxCloseEvent& e) {
        if (e.CanVeto()) e.Veto();
        ActOn<CMDIChildWnd>(h, fh, [](CMDIChildWnd& c) { c.PressCloseBox(); });
    });
    frame->Bind(wxEVT_ACTIVATE, [h, main, fh](wxActivateEvent& e) {
        if (e.GetActive()) {
            ActOn<CMDIFrameWnd>(h, main, [fh](CMDIFrameWnd& f) {
                auto* c = dynamic_cast<CMDIChildWnd*>(CWnd::FromHandle(fh));
                if (c && f.MDIGetActive() != c) f.MDIActivate(c);
            });
        }
        e.Skip();
    });
    m_children.push_back(c);
    frame->Show();
    const wxSize s = canvas->GetClientSize();
    if (view) view->MoveWindow(Rect{0, 0, s.x, s.y});
}

void CWxMainView::SyncChildren(CMDIFrameWnd& f) {
    const std::vector<CMDIChildWnd*> objects = f.GetChildFrames();
    for (CMDIChildWnd* c : objects) {
        const HWND h = c->GetSafeHwnd();
        if (std::none_of(m_children.begin(), m_children.end(), [&](const Child& x) { return x.frame == h; }))
            AddChild(*c);
    }
    CMDIChildWnd* active = f.MDIGetActive();
    for (Child& c : m_children) {
        auto* obj = dynamic_cast<CMDIChildWnd*>(CWnd::FromHandle(c.frame));
        if (!obj || !c.wxFrame_) continue;
        const std::string title = obj->GetWindowText();
        if (U(c.wxFrame_->GetTitle()) != title) c.wxFrame_->SetTitle(W(title));
        if (obj == active && m_top->GetActiveChild() != c.wxFrame_.get()) c.wxFrame_->Activate();
        auto* v = dynamic_cast<CView*>(CWnd::FromHandle(c.view));
        if (!v) continue;
        const CSize total = v->GetTotalDeviceSize();
        const wxSize client = c.canvas->GetClientSize();
        const CPoint pos = v->GetScrollPosition();
        // Setting them makes GTK lay the window out again: only when they change.
        const wxRect scroll(pos.x, pos.y, total.cx, total.cy);
        if (client.x > 0 && client.y > 0 && scroll != c.scroll) {
            c.scroll = scroll;
            c.canvas->SetScrollbar(wxVERTICAL, pos.y, client.y, total.cy);
            c.canvas->SetScrollbar(wxHORIZONTAL, pos.x, client.x, total.cx);
        }
        if (v->IsInvalid()) c.canvas->Refresh(false);
    }
}

void CWxMainView::Sync() {
    CMDIFrameWnd* f = Frame();
    if (!f || !m_top) return;
    m_cmds.SyncMenuBar(*m_top, *f);
    m_cmds.SyncChangingLabels(*f);
    if (U(m_top->GetTitle()) != f->GetWindowText()) m_top->SetTitle(W(f->GetWindowText()));
    // A modal window keeps the frame from the user: its menus and tools show greyed meanwhile.
    if (m_top->IsThisEnabled() != f->IsWindowEnabled()) m_top->Enable(f->IsWindowEnabled());
    if (CToolBar* bar = f->GetToolBar(); bar && m_toolBar) {
        m_cmds.SyncToolBar(*m_toolBar, *bar);
        if (m_toolBar->IsShown() != bar->IsWindowVisible()) {
            m_toolBar->Show(bar->IsWindowVisible());
            m_top->SendSizeEvent();
        }
    }
    if (CStatusBar* bar = f->GetStatusBar(); bar && m_statusBar) {
        const auto& panes = bar->GetPanes();
        for (size_t i = 0; i < panes.size(); ++i) {
            const std::string text = panes[i].enabled ? panes[i].text : std::string();
            if (U(m_statusBar->GetStatusText(static_cast<int>(i))) != text)
                m_statusBar->SetStatusText(W(text), static_cast<int>(i));
        }
        if (m_statusBar->IsShown() != bar->IsWindowVisible()) {
            m_statusBar->Show(bar->IsWindowVisible());
            m_top->SendSizeEvent();
        }
    }
    SyncChildren(*f);
    if (m_top->IsShown() != f->IsWindowVisible()) m_top->Show(f->IsWindowVisible());
    if (f->IsMaximized() && f->IsWindowVisible() && !m_top->IsMaximized()) m_top->Maximize();
}

void CWxMainView::Forget(HWND hwnd) {
    for (Child& c : m_children)
        if (c.frame == hwnd && c.wxFrame_) {
            c.wxFrame_->Hide();
            c.wxFrame_->Destroy();
        }
    std::erase_if(m_children, [&](const Child& c) { return c.frame == hwnd; });
}

// ---- Preview

class CWxPreviewView final : public CWxShellView {
public:
    CWxPreviewView(const SyncFn& sync, CPreviewFrame& wnd, wxWindow* ownerTop) : m_hwnd(wnd.GetSafeHwnd()) {
        auto* top = new wxFrame(ownerTop, wxID_ANY, W(wnd.GetWindowText()), wxDefaultPosition, wxSize(520, 720));
        m_top = top;
        auto* panel = new wxPanel(top);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        const SyncFn h = sync;
        const HWND hwnd = m_hwnd;
        struct Button {
            int id;
            const char* text;
        };
        for (const Button& b : {Button{AFX_ID_PREVIEW_PRINT, "Print..."}, Button{AFX_ID_PREVIEW_NEXT, "Next Page"},
                                Button{AFX_ID_PREVIEW_PREV, "Prev Page"}, Button{AFX_ID_PREVIEW_CLOSE, "Close"}}) {
            auto* button = new wxButton(panel, wxID_ANY, b.text);
            const int id = b.id;
            // Print and Close end the preview, and Print runs the print dialog: the action runs
            // once the button's own event is over, so that no handler of a window being
            // destroyed is still running.
            button->Bind(wxEVT_BUTTON, [h, hwnd, id](wxCommandEvent&) {
                wxTheApp->CallAfter(
                    [h, hwnd, id] { ActOn<CPreviewFrame>(h, hwnd, [id](CPreviewFrame& p) { p.ChooseButton(id); }); });
            });
            row->Add(button, 0, wxALL, 4);
        }
        m_page = new wxPanel(panel);
        m_page->SetBackgroundColour(*wxLIGHT_GREY);
        const std::shared_ptr<bool> alive = m_alive;
        m_page->Bind(wxEVT_PAINT, [this, alive](wxPaintEvent&) {
            if (!*alive) return;
            wxPaintDC dc(m_page);
            if (m_bitmap.IsOk()) dc.DrawBitmap(m_bitmap, 8, 8);
        });
        auto* col = new wxBoxSizer(wxVERTICAL);
        col->Add(row, 0);
        col->Add(m_page, 1, wxEXPAND);
        panel->SetSizer(col);
        top->Bind(wxEVT_CLOSE_WINDOW, [h, hwnd](wxCloseEvent& e) {
            if (e.CanVeto()) e.Veto();
            ActOn<CPreviewFrame>(h, hwnd, [](CPreviewFrame& p) { p.PressCloseBox(); });
        });
        // The preview opens in front of the main window it was asked from, centred on it and
        // whole on its screen.
        PlaceOnScreen(wnd, *top, dynamic_cast<wxTopLevelWindow*>(ownerTop), nullptr);
        top->Show();
        top->Raise();
        if (std::getenv("VEXA_GUI_SCRIPT")) {
            std::printf("preview: %d pages\n", wnd.GetPageCount());
            std::fflush(stdout);
        }
    }
    ~CWxPreviewView() override {
        *m_alive = false;
        if (m_top) {
            m_top->Hide();
            m_top->Destroy();
        }
    }
    HWND Hwnd() const override { return m_hwnd; }
    wxTopLevelWindow* Top() const override { return m_top.get(); }
    bool Holds(HWND hwnd) const override { return hwnd == m_hwnd; }
    void Forget(HWND) override {}
    void Sync() override {
        auto* p = dynamic_cast<CPreviewFrame*>(CWnd::FromHandle(m_hwnd));
        if (!p || !m_top) return;
        const CImageDC* image = p->GetPageImage();
        if (image == m_shown) return;
        m_shown = image;
        m_bitmap = wxBitmap();
        if (!image) return;
        auto* img = const_cast<CImageDC*>(image);
        const int w = img->GetDeviceCaps(HORZRES), hgt = img->GetDeviceCaps(VERTRES);
        wxImage pic(w, hgt);
        for (int y = 0; y < hgt; ++y)
            for (int x = 0; x < w; ++x) {
                const COLORREF c = img->GetPixel(x, y);
                pic.SetRGB(x, y, GetRValue(c), GetGValue(c), GetBValue(c));
            }
        m_bitmap = wxBitmap(pic);
        m_top->SetTitle(W(Format("Print Preview - Page %d of %d", p->GetCurrentPage(), p->GetPageCount())));
        m_page->Refresh();
    }

private:
    HWND m_hwnd;
    wxWeakRef<wxFrame> m_top;
    wxPanel* m_page = nullptr;
    wxBitmap m_bitmap;
    const CImageDC* m_shown = nullptr;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace

std::unique_ptr<CWxShellView> MakeShellView(SyncFn sync, CWnd& wnd, wxWindow* ownerTop) {
    if (auto* f = dynamic_cast<CMDIFrameWnd*>(&wnd)) return std::make_unique<CWxMainView>(std::move(sync), *f);
    if (auto* p = dynamic_cast<CPreviewFrame*>(&wnd)) return std::make_unique<CWxPreviewView>(sync, *p, ownerTop);
    return nullptr;
}

}  // namespace vx::wx
