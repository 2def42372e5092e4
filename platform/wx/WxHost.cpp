// The binding's life, per top-level window object:
// 1. WindowMade: a dialog or a sheet made top-level, or a frame window, gets a view: a wxDialog
//    (a wxFrame for a frame window) whose parent is the top-level window of the object's owner.
//    A sheet made inside a frame joins the frame's view. Views are made once per window.
// 2. Populate (once per dialog or page, when its object exists): one widget per control from the
//    mapping table, natural heights measured, the template laid out with the height rule in the
//    container's own dialog units, the widgets placed and the objects moved to the same pixels.
// 3. SyncAll (after every event, tick and wait): views adopt what is new (a page made when its
//    tab is first shown, buttons a frame adds), then every widget takes its object's state:
//    shown, enabled, text, check, items and selection, range and position, the active tab.
// 4. Events: each calls the object's user action (refused when the object cannot take input)
//    and then SyncAll, so a refused action puts the widget back.
// 5. WindowDestroyed: the view of that window goes (its wx window is destroyed when wx is idle,
//    never inside its own event); a control's entry is dropped with it.
#include "platform/wx/WxHost.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <cairo.h>
#include <wx/artprov.h>
#include <wx/choicdlg.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/dcgraph.h>
#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/gauge.h>
#include <wx/graphics.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/simplebook.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/toolbar.h>
#include <wx/weakref.h>
#include <wx/wx.h>

#include "platform/Format.h"
#include "platform/ui/App.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/ResourceModule.h"
#include "platform/ui/StaticLink.h"
#include "platform/wx/WxCommands.h"
#include "platform/wx/WxPlace.h"
#include "platform/wx/WxShell.h"

namespace vx::wx {

namespace {

// ---- The mapping table: one row per control kind, the widget it becomes and how its natural
// height is found. An up-down makes no widget of its own: its buddy edit becomes one spin control
// over both rectangles.

enum class Natural {
    Best,      // the widget's best height with one line of text
    Contents,  // a group box: as tall as what it holds
    Template,  // as the template says (lists, icons, multi-line edits)
};

unsigned EditStyle(unsigned cs) {
    long s = 0;
    if (cs & CS_MULTILINE) s |= wxTE_MULTILINE;
    if (cs & CS_READONLY) s |= wxTE_READONLY;
    if (cs & CS_RIGHT) s |= wxTE_RIGHT;
    // A line wider than the control scrolls rather than wraps: a wrapped listing row would put
    // its last columns under the first ones of the next.
    if ((cs & CS_MULTILINE) && (cs & CS_HSCROLL)) s |= wxHSCROLL;
    return static_cast<unsigned>(s);
}

// Listing text: a read-only multi-line edit, in a monospace font so that columns line up.
bool IsListing(unsigned cs) { return (cs & CS_MULTILINE) && (cs & CS_READONLY); }

// Exact fit: the template gives the width, so wx's own minimum button width must not count as
// the button's need.
wxWindow* MakeButton(wxWindow* p, unsigned) {
    return new wxButton(p, wxID_ANY, "Xg", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
}
wxWindow* MakeCheck(wxWindow* p, unsigned) { return new wxCheckBox(p, wxID_ANY, "Xg"); }
wxWindow* MakeRadio(wxWindow* p, unsigned cs) {
    return new wxRadioButton(p, wxID_ANY, "Xg", wxDefaultPosition, wxDefaultSize, (cs & CS_GROUP) ? wxRB_GROUP : 0);
}
// A group box is a sibling of the controls it frames, made before them so that it lies beneath.
wxWindow* MakeGroup(wxWindow* p, unsigned) { return new wxStaticBox(p, wxID_ANY, "Xg"); }
wxWindow* MakeStatic(wxWindow* p, unsigned cs) {
    return new wxStaticText(p, wxID_ANY, "Xg", wxDefaultPosition, wxDefaultSize,
                            ((cs & CS_RIGHT) ? wxALIGN_RIGHT : 0) | wxST_NO_AUTORESIZE);
}
wxWindow* MakeIcon(wxWindow* p, unsigned) {
    return new wxStaticBitmap(p, wxID_ANY, wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX));
}
wxWindow* MakeEdit(wxWindow* p, unsigned cs) {
    auto* t = new wxTextCtrl(p, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, EditStyle(cs));
    if (IsListing(cs) || (cs & CS_MONOSPACE))
        t->SetFont(wxFont(wxFontInfo(t->GetFont().GetPointSize()).Family(wxFONTFAMILY_TELETYPE)));
    // The object turns typed letters into capitals too (CEdit::Typed); the widget shows them so
    // as they are typed.
    if (cs & CS_UPPERCASE) t->ForceUpper();
    return t;
}
wxWindow* MakeList(wxWindow* p, unsigned cs) {
    auto* l = new wxListBox(p, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                            (cs & CS_EXTENDEDSEL) ? wxLB_EXTENDED : wxLB_SINGLE);
    // A list of fixed-width columns (CS_MONOSPACE) lines them up as an edit's listing does.
    if (cs & CS_MONOSPACE) l->SetFont(wxFont(wxFontInfo(l->GetFont().GetPointSize()).Family(wxFONTFAMILY_TELETYPE)));
    return l;
}
wxWindow* MakeCombo(wxWindow* p, unsigned cs) {
    if (cs & CS_DROPDOWN) return new wxComboBox(p, wxID_ANY);
    return new wxChoice(p, wxID_ANY);
}
wxWindow* MakeProgress(wxWindow* p, unsigned) { return new wxGauge(p, wxID_ANY, 100); }
// A bitmap static: its picture comes with the first sync.
wxWindow* MakeBitmap(wxWindow* p, unsigned) { return new wxStaticBitmap(p, wxID_ANY, wxBitmap(1, 1)); }

struct Mapping {
    CtlKind kind;
    wxWindow* (*make)(wxWindow* parent, unsigned style);
    Natural natural;
};

// Keep in CtlKind order.
constexpr Mapping kMapping[] = {
    {CtlKind::PushButton, MakeButton, Natural::Best}, {CtlKind::CheckBox, MakeCheck, Natural::Best},
    {CtlKind::RadioButton, MakeRadio, Natural::Best}, {CtlKind::GroupBox, MakeGroup, Natural::Contents},
    {CtlKind::Static, MakeStatic, Natural::Best},     {CtlKind::Icon, MakeIcon, Natural::Template},
    {CtlKind::Edit, MakeEdit, Natural::Best},         {CtlKind::ListBox, MakeList, Natural::Template},
    {CtlKind::ComboBox, MakeCombo, Natural::Best},    {CtlKind::UpDown, nullptr, Natural::Best},
    {CtlKind::Progress, MakeProgress, Natural::Best}, {CtlKind::Bitmap, MakeBitmap, Natural::Template},
};

const Mapping& MappingOf(CtlKind kind) { return kMapping[static_cast<size_t>(kind)]; }

// The kind of a control object.
CtlKind KindOf(const CWnd& c) {
    if (auto* b = dynamic_cast<const CButton*>(&c)) return b->GetKind();
    if (auto* s = dynamic_cast<const CStatic*>(&c)) return s->GetKind();
    if (dynamic_cast<const CEdit*>(&c)) return CtlKind::Edit;
    if (dynamic_cast<const CComboBox*>(&c)) return CtlKind::ComboBox;
    if (dynamic_cast<const CListBox*>(&c)) return CtlKind::ListBox;
    if (dynamic_cast<const CSpinButtonCtrl*>(&c)) return CtlKind::UpDown;
    if (dynamic_cast<const CProgressCtrl*>(&c)) return CtlKind::Progress;
    return CtlKind::Static;
}

bool HasLabel(CtlKind k) {
    return k == CtlKind::PushButton || k == CtlKind::CheckBox || k == CtlKind::RadioButton || k == CtlKind::GroupBox ||
           k == CtlKind::Static;
}

wxString W(const std::string& s) { return wxString::FromUTF8(s.c_str()); }
std::string U(const wxString& s) { return std::string(s.utf8_str()); }

// The margins and the button row of a sheet, in pixels.
constexpr int kMargin = 7, kButtonGap = 6;
// The smallest screen the programs are laid out for: a dialog or sheet taller than its work area
// would open partly off such a screen, so its rows are drawn closer together until it fits (never
// a control shorter than it needs). What the window frame's title and edges take, and what a
// sheet's tabs and button row take around its page, are allowed for.
constexpr int kSmallestScreenHeight = 768, kFrameAllowance = 56, kSheetAllowance = 110;

wxColour ColourOf(COLORREF c) { return wxColour(GetRValue(c), GetGValue(c), GetBValue(c)); }

int TallestClient() { return std::min(wxGetClientDisplayRect().height, kSmallestScreenHeight) - kFrameAllowance; }

// The template's layout with room for the natural heights, its vertical unit made smaller until
// it is at most maxCy tall (or the rows can come no closer). Only the first `count` controls are
// shown.
DialogLayout FittedLayout(const DlgTemplate& tpl, double unitX, double unitY, size_t count,
                          std::span<const int> natural, int maxCy) {
    auto laid = [&](double uy) {
        DialogLayout l = TemplateLayout(tpl, unitX, uy);
        l.controls.resize(std::min(count, l.controls.size()));
        return ApplyHeightRule(l, natural);
    };
    DialogLayout layout = laid(unitY);
    for (int i = 0; i < 6 && layout.cy > maxCy; ++i) {
        unitY *= std::max(0.5, static_cast<double>(maxCy) / layout.cy);
        const DialogLayout closer = laid(unitY);
        if (closer.cy >= layout.cy) break;
        layout = closer;
    }
    return layout;
}

// Pumping and syncing every few milliseconds keeps posted messages and timers running while the
// program's own loop (or a message box's) runs.
constexpr int kPumpMs = 15;
// How often the test seam looks whether its next step is due.
constexpr int kScriptMs = 50;

// A box's text on one line, as the test seam prints it.
std::string OneLine(std::string text) {
    std::string out;
    for (char c : text)
        if (c == '\r')
            continue;
        else if (c == '\n') {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else
            out += c;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The box's answer a script names; 0 when it names none the box has.
int AnswerOf(const std::string& name, unsigned style) {
    struct Answer {
        const char* name;
        int id;
    };
    static constexpr Answer kAnswers[] = {{"OK", IDOK}, {"Cancel", IDCANCEL}, {"Yes", IDYES}, {"No", IDNO}};
    const unsigned buttons = style & 0xF;
    for (const Answer& a : kAnswers) {
        if (name != a.name) continue;
        const bool has = a.id == IDOK       ? buttons == MB_OK || buttons == MB_OKCANCEL
                         : a.id == IDCANCEL ? buttons == MB_OKCANCEL || buttons == MB_YESNOCANCEL
                                            : buttons == MB_YESNO || buttons == MB_YESNOCANCEL;
        return has ? a.id : 0;
    }
    return 0;
}

// A widget of that label inside a window.
wxWindow* FindLabelled(wxWindow* in, const wxString& label) {
    for (wxWindow* child : in->GetChildren()) {
        if (dynamic_cast<wxButton*>(child) && child->GetLabel() == label) return child;
        if (wxWindow* deeper = FindLabelled(child, label)) return deeper;
    }
    return nullptr;
}

}  // namespace

// ---- View

// A user's action on the window object of a handle (gone: nothing), then every widget shown anew.
// Handlers hold the host and handles, never a view: a view may go inside its own event.
template <class F> void Act(CWxHost* host, HWND container, F f) {
    if (CWnd* w = CWnd::FromHandle(container)) f(*w);
    host->SyncAll();
}

struct Item {
    HWND hwnd = 0;
    int id = 0;
    CtlKind kind = CtlKind::Static;
    unsigned style = 0;
    wxWindow* widget = nullptr;  // null for an up-down with a buddy: the buddy's spin control shows it
    HWND spin = 0;               // on a buddy edit shown as a spin control: the up-down
    int firstLine = 0;           // a multi-line edit: the first visible line last shown
    int natural = 0;
    Rect rect;
    std::string label;  // the whole text last shown
    int bitmap = 0;     // the bitmap resource shown
    Rect objRect;       // where the object was when the widget was placed: a move by code follows
};

struct Container {
    HWND hwnd = 0;  // the dialog, the page, or the sheet (for its buttons)
    wxWindow* panel = nullptr;
    std::vector<Item> items;
    DialogLayout layout;
    bool populated = false;
};

class CWxView {
public:
    CWxView(CWxHost& host, CWnd& wnd, wxWindow* ownerTop);
    ~CWxView();
    HWND Hwnd() const { return m_hwnd; }
    wxTopLevelWindow* Top() const { return m_top.get(); }
    bool Holds(HWND hwnd) const;
    const Container* Find(HWND container) const;
    wxWindow* WidgetOf(HWND ctl) const;
    // Adopts what is new and shows the objects' state.
    void Sync();
    // A window of this view goes.
    void Forget(HWND hwnd);

private:
    void Populate(Container& c, CDialog& dlg);
    void AdoptButtons(Container& c, CWnd& holder);
    void Relayout();
    void SyncItem(Item& it);
    void FitLabel(Item& it, const std::string& text);
    void Bind(Item& it);
    // A window with a menu bar, tool bars and its own painting: its frame's events.
    void BindWindowEvents();
    void SyncWindow(CWnd& root);

    CWxHost& m_host;
    HWND m_hwnd;
    // Weak: a window whose owner's window goes first is destroyed with it.
    wxWeakRef<wxTopLevelWindow> m_top;
    wxWindow* m_panel = nullptr;  // the client area the top-level window's controls live in
    // A dialog: one container. A sheet holder (a modal sheet, or a frame with sheets): one
    // notebook per sheet with a container per page, and one container for the buttons.
    std::vector<Container> m_containers;
    struct Book {
        HWND sheet = 0;
        wxBookCtrlBase* notebook = nullptr;  // a wizard's book has no tabs
        std::vector<HWND> pages;             // by tab, once the page's window exists
        std::vector<wxPanel*> panels;
    };
    std::vector<Book> m_books;
    bool m_isDialog = false;
    // The window is placed on the screen as it is first shown (PlaceOnScreen), at the place its
    // code gave it or centred on its owner; while the user has not moved it, a layout that grows
    // (a sheet's pages made after its frame) places it again.
    void Place(CWnd& root);
    bool m_placed = false, m_userMoved = false;
    std::optional<Rect> m_codePlace;
    Rect m_placedAt;

public:
    // ---- A window that has a menu (a wxFrame with a wxMenuBar), tool bars and paints.
    bool Paints() const { return m_frame != nullptr; }
    wxWindow* Panel() const { return m_panel; }
    CWxCommands& Commands() { return m_cmds; }
    void ShowScrollBar(CWnd& wnd, int bar);
    ShownBars Bars() const;
    void ShowCursor(const wxCursor& cursor) {
        if (m_frame) m_panel->SetCursor(cursor);
    }

private:
    wxFrame* m_frame = nullptr;
    CWxCommands m_cmds;
    std::vector<wxToolBar*> m_toolBars;
    bool m_refresh = false;  // the picture may have changed: show it again once the queue is empty
    // Handlers that use this view hold it; its wx windows may outlive it until wx is idle.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

CWxView::CWxView(CWxHost& host, CWnd& wnd, wxWindow* ownerTop) : m_host(host), m_hwnd(wnd.GetSafeHwnd()) {
    const std::string caption = wnd.GetWindowText();
    auto* asDialog = dynamic_cast<CDialog*>(&wnd);
    if (asDialog && (asDialog->GetTemplate().menuId != 0 || !wnd.GetToolBars().empty())) {
        // A dialog has no menu bar or tool bars: a window whose template names a menu, or that
        // made tool bars before it was shown, is a frame that paints, sized by the user only
        // when its template is resizable.
        long style = wxDEFAULT_FRAME_STYLE;
        if (!(asDialog->GetTemplate().style & DS_RESIZABLE)) style &= ~(wxRESIZE_BORDER | wxMAXIMIZE_BOX);
        m_frame = new wxFrame(ownerTop, wxID_ANY, W(caption), wxDefaultPosition, wxDefaultSize, style);
        m_top = m_frame;
        m_panel = new wxPanel(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxHSCROLL | wxVSCROLL | wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS);
        m_panel->SetBackgroundStyle(wxBG_STYLE_PAINT);
        m_cmds.SyncMenuBar(*m_frame, wnd, true);
    } else if (dynamic_cast<CFrameWnd*>(&wnd)) {
        auto* f = new wxFrame(ownerTop, wxID_ANY, W(caption));
        m_top = f;
        m_panel = new wxPanel(f);
    } else {
        auto* d = new wxDialog(ownerTop, wxID_ANY, W(caption), wxDefaultPosition, wxDefaultSize,
                               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
        m_top = d;
        m_panel = d;
    }
    // The close box is the object's: it may refuse, hide or destroy.
    CWxHost* owner = &m_host;
    const HWND hwnd = m_hwnd;
    m_top->Bind(wxEVT_CLOSE_WINDOW, [owner, hwnd](wxCloseEvent& e) {
        if (e.CanVeto()) e.Veto();
        Act(owner, hwnd, [](CWnd& w) { w.PressCloseBox(); });
    });
    // Enter and Escape are the dialog's, as its object decides; Enter stays in a multi-line edit.
    // F1 asks for the help of where it is pressed: the field with the focus, its page, its sheet.
    m_top->Bind(wxEVT_CHAR_HOOK, [owner, hwnd](wxKeyEvent& e) {
        const int key = e.GetKeyCode();
        if (key == WXK_F1 && e.GetModifiers() == wxMOD_NONE) {
            Act(owner, hwnd, [](CWnd& w) { PressHelpKey(w); });
            return;
        }
        auto* text = dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus());
        const bool enter = key == WXK_RETURN || key == WXK_NUMPAD_ENTER;
        if ((!enter && key != WXK_ESCAPE) || (enter && text && text->IsMultiLine())) {
            e.Skip();
            return;
        }
        Act(owner, hwnd, [enter](CWnd& w) { w.PressKey(enter ? VK_RETURN : VK_ESCAPE); });
    });
    // Where the user moves the window is where the object is; where the binding put it is not a
    // move of the user's. The window the user works in is the active one. Only a change is acted
    // on: an act brings every widget up to its object, which would undo typing still queued.
    const std::shared_ptr<bool> alive = m_alive;
    m_top->Bind(wxEVT_MOVE, [this, alive, owner, hwnd](wxMoveEvent& e) {
        e.Skip();
        if (!*alive) return;
        const wxPoint p = m_top->GetPosition();
        if (m_placed && (p.x != m_placedAt.x || p.y != m_placedAt.y)) m_userMoved = true;
        const CWnd* obj = CWnd::FromHandle(hwnd);
        if (!obj || (obj->GetWindowRect().x == p.x && obj->GetWindowRect().y == p.y)) return;
        Act(owner, hwnd, [p](CWnd& w) { w.Move(p.x, p.y); });
    });
    m_top->Bind(wxEVT_ACTIVATE, [owner, hwnd](wxActivateEvent& e) {
        e.Skip();
        CWnd* obj = CWnd::FromHandle(hwnd);
        if (!e.GetActive() || !obj || CWnd::GetActiveWindow() == obj) return;
        Act(owner, hwnd, [](CWnd& w) { w.SetActiveWindow(); });
    });
    // A frame's tool bars come before its controls, so that controls placed over the bar row (the
    // model window's combos) show above the bars rather than under them.
    if (m_frame) BindWindowEvents();
    if (auto* dlg = dynamic_cast<CDialog*>(&wnd)) {
        m_isDialog = true;
        m_containers.push_back(Container{m_hwnd, m_panel, {}, {}, false});
        Populate(m_containers.back(), *dlg);
    }
    Sync();
    Relayout();
}

CWxView::~CWxView() {
    *m_alive = false;
    // Destroyed when wx is idle: this may run inside one of the window's own events.
    if (m_top) {
        m_top->Hide();
        m_top->Destroy();
    }
}

bool CWxView::Holds(HWND hwnd) const {
    if (hwnd == m_hwnd) return true;
    for (const Container& c : m_containers) {
        if (c.hwnd == hwnd) return true;
        for (const Item& it : c.items)
            if (it.hwnd == hwnd) return true;
    }
    for (const Book& b : m_books)
        if (b.sheet == hwnd) return true;
    return false;
}

const Container* CWxView::Find(HWND container) const {
    for (const Container& c : m_containers)
        if (c.hwnd == container) return &c;
    return nullptr;
}

wxWindow* CWxView::WidgetOf(HWND ctl) const {
    for (const Container& c : m_containers)
        for (const Item& it : c.items) {
            if (it.hwnd == ctl && it.widget) return it.widget;
            if (it.spin == ctl) return it.widget;
        }
    return nullptr;
}

void CWxView::Forget(HWND hwnd) {
    for (Container& c : m_containers) {
        if (c.hwnd == hwnd) {
            // A page's window goes (a modal sheet ends): its widgets go with the page panel.
            for (Item& it : c.items)
                if (it.widget) it.widget->Destroy();
            c.items.clear();
            c.populated = false;
            c.hwnd = 0;
        }
        std::erase_if(c.items, [&](const Item& it) { return it.hwnd == hwnd; });
    }
    std::erase_if(m_containers, [](const Container& c) { return c.hwnd == 0; });
    for (Book& b : m_books)
        for (HWND& p : b.pages)
            if (p == hwnd) p = 0;
}

void CWxView::Bind(Item& it) {
    CWxHost* host = &m_host;
    wxWindow* w = it.widget;
    const int id = it.id;
    // The container of the control: whoever's child the object is.
    CWnd* obj = CWnd::FromHandle(it.hwnd);
    const HWND parent = obj && obj->GetParent() ? obj->GetParent()->GetSafeHwnd() : 0;
    // The field the user clicks or tabs into has the focus: a key pressed there (F1) is its.
    const HWND self = it.hwnd;
    w->Bind(wxEVT_SET_FOCUS, [self](wxFocusEvent& e) {
        e.Skip();
        if (CWnd* c = CWnd::FromHandle(self)) c->SetFocus();
    });
    switch (it.kind) {
    case CtlKind::PushButton:
        w->Bind(wxEVT_BUTTON,
                [host, parent, id](wxCommandEvent&) { Act(host, parent, [id](CWnd& d) { d.Click(id); }); });
        break;
    case CtlKind::CheckBox:
        w->Bind(wxEVT_CHECKBOX,
                [host, parent, id](wxCommandEvent&) { Act(host, parent, [id](CWnd& d) { d.Click(id); }); });
        break;
    case CtlKind::RadioButton:
        w->Bind(wxEVT_RADIOBUTTON,
                [host, parent, id](wxCommandEvent&) { Act(host, parent, [id](CWnd& d) { d.Click(id); }); });
        break;
    case CtlKind::Edit:
        if (it.spin) {
            // The field shows the buddy's text, which its dialog makes from the up-down's
            // position by a rule of its own (a factor of ten, a station): an arrow is one step of
            // the up-down, up or down, whatever the numbers shown. The value the widget reports
            // after a typed text is entered is that text, which the buddy already holds: no step.
            // An arrow also shows the widget's own next value as text just before it reports the
            // step: text is taken as typed only once the event it came in is over and no step
            // came with it.
            struct Field {
                bool stepped = false;
                int texts = 0;
            };
            auto field = std::make_shared<Field>();
            const HWND spinHwnd = it.spin, buddy = it.hwnd;
            w->Bind(wxEVT_SPINCTRLDOUBLE, [host, parent, spinHwnd, buddy, field](wxSpinDoubleEvent& e) {
                field->stepped = true;
                auto* s = dynamic_cast<CSpinButtonCtrl*>(CWnd::FromHandle(spinHwnd));
                const CWnd* edit = CWnd::FromHandle(buddy);
                if (!s || !edit) return;
                double held = 0.0;
                const bool number = ReadDouble(edit->GetWindowText(), held);
                if (number && std::abs(e.GetValue() - held) <= 1e-9 * std::max(1.0, std::abs(held))) return;
                const int delta = !number || e.GetValue() > held ? 1 : -1;
                const int spinId = s->GetDlgCtrlID();
                Act(host, parent, [spinId, delta](CWnd& d) { d.Spin(spinId, delta); });
            });
            w->Bind(wxEVT_TEXT, [host, parent, id, field](wxCommandEvent& e) {
                const std::string text = U(e.GetString());
                field->stepped = false;
                const int mine = ++field->texts;
                wxTheApp->CallAfter([host, parent, id, field, text, mine] {
                    if (field->texts != mine || field->stepped) return;
                    Act(host, parent, [id, text](CWnd& d) { d.Type(id, text); });
                });
            });
        } else {
            w->Bind(wxEVT_TEXT, [host, parent, id](wxCommandEvent& e) {
                const std::string text = U(e.GetString());
                Act(host, parent, [id, text](CWnd& d) { d.Type(id, text); });
            });
        }
        w->Bind(wxEVT_KILL_FOCUS, [host, parent, id](wxFocusEvent& e) {
            e.Skip();
            Act(host, parent, [id](CWnd& d) { d.LeaveField(id); });
        });
        break;
    case CtlKind::UpDown:
        // A stand-alone up-down: each arrow button is one step (the first one down); the object
        // keeps the position.
        if (w->GetChildren().size() == 2) {
            const int steps[] = {-1, 1};
            int k = 0;
            for (wxWindow* arrow : w->GetChildren()) {
                const int delta = steps[k++];
                arrow->Bind(wxEVT_BUTTON, [host, parent, id, delta](wxCommandEvent&) {
                    Act(host, parent, [id, delta](CWnd& d) { d.Spin(id, delta); });
                });
            }
        }
        break;
    case CtlKind::ListBox:
        w->Bind(wxEVT_SET_FOCUS, [host, parent, id](wxFocusEvent& e) {
            e.Skip();
            Act(host, parent, [id](CWnd& d) { d.FocusItem(id); });
        });
        w->Bind(wxEVT_LISTBOX, [host, parent, id, w](wxCommandEvent&) {
            auto* lb = static_cast<wxListBox*>(w);
            wxArrayInt sel;
            lb->GetSelections(sel);
            Act(host, parent, [id, &sel](CWnd& d) {
                auto* l = dynamic_cast<CListBox*>(d.GetDlgItem(id));
                if (!l || !l->CanTakeInput()) return;
                if (!l->IsExtended()) {
                    if (!sel.empty()) d.SelectItem(id, sel[0]);
                    return;
                }
                // Several picked at once: the list takes them all, then tells its dialog once.
                l->SetSel(-1, false);
                for (int i : sel) l->SetSel(i, true);
                d.SendMessage(WM_COMMAND, MakeCommand(id, LBN_SELCHANGE), 0);
            });
        });
        w->Bind(wxEVT_LISTBOX_DCLICK, [host, parent, id](wxCommandEvent&) {
            Act(host, parent, [id](CWnd& d) { d.SendMessage(WM_COMMAND, MakeCommand(id, LBN_DBLCLK), 0); });
        });
        break;
    case CtlKind::ComboBox:
        // The focus coming into the combo from the user; the event goes on to the widget.
        w->Bind(wxEVT_SET_FOCUS, [host, parent, id](wxFocusEvent& e) {
            e.Skip();
            Act(host, parent, [id](CWnd& d) { d.FocusItem(id); });
        });
        if (auto* cb = dynamic_cast<wxComboBox*>(w)) {
            cb->Bind(wxEVT_COMBOBOX, [host, parent, id](wxCommandEvent& e) {
                const int index = e.GetSelection();
                Act(host, parent, [id, index](CWnd& d) { d.SelectItem(id, index); });
            });
            cb->Bind(wxEVT_TEXT, [host, parent, id](wxCommandEvent& e) {
                const std::string text = U(e.GetString());
                Act(host, parent, [id, text](CWnd& d) { d.Type(id, text); });
            });
        } else {
            w->Bind(wxEVT_CHOICE, [host, parent, id](wxCommandEvent& e) {
                const int index = e.GetSelection();
                Act(host, parent, [id, index](CWnd& d) { d.SelectItem(id, index); });
            });
        }
        break;
    default: break;
    }
    // A link shows as one: underlined, in its colour, with the hand over it; a click is the
    // object's, which opens the address.
    if (const auto* link = dynamic_cast<const CStaticLink*>(obj)) {
        wxFont font = w->GetFont();
        font.SetUnderlined(link->IsUnderlined());
        w->SetFont(font);
        w->SetForegroundColour(ColourOf(link->GetTextColor()));
        w->SetCursor(wxCursor(wxCURSOR_HAND));
        const HWND self = it.hwnd;
        w->Bind(wxEVT_LEFT_DOWN, [host, self](wxMouseEvent&) {
            Act(host, self, [](CWnd& l) { l.MouseAction(WM_LBUTTONDOWN, CPoint(1, 1), MK_LBUTTON); });
        });
    }
}

void CWxView::Populate(Container& c, CDialog& dlg) {
    const DlgTemplate& tpl = dlg.GetTemplate();
    const std::vector<CWnd*>& children = dlg.GetChildren();
    // Dialog units of the container's own font, measured over a long span for precision.
    const wxSize span = c.panel->ConvertDialogToPixels(wxSize(4000, 8000));
    DialogLayout layout = TemplateLayout(tpl, span.x / 4000.0, span.y / 8000.0);
    const size_t n = std::min(tpl.controls.size(), children.size());
    layout.controls.resize(n);
    std::vector<int> natural(n, 0);
    c.items.clear();
    for (size_t i = 0; i < n; ++i) {
        CWnd& obj = *children[i];
        Item it;
        it.hwnd = obj.GetSafeHwnd();
        it.id = obj.GetDlgCtrlID();
        it.kind = KindOf(obj);
        it.style = obj.GetStyle();
        const Mapping& m = MappingOf(it.kind);
        const bool spinBuddy = it.kind == CtlKind::Edit && i + 1 < n && KindOf(*children[i + 1]) == CtlKind::UpDown &&
                               !(it.style & CS_MULTILINE);
        if (spinBuddy) {
            it.spin = children[i + 1]->GetSafeHwnd();
            it.widget = new wxSpinCtrlDouble(c.panel, wxID_ANY);
            static_cast<wxSpinCtrlDouble*>(it.widget)->SetDigits(0);
        } else if (m.make) {
            it.widget = m.make(c.panel, it.style);
        }
        const bool shownByBuddy = it.kind == CtlKind::UpDown && i > 0 && c.items[i - 1].spin == it.hwnd;
        if (it.kind == CtlKind::UpDown && !shownByBuddy) {
            // An up-down of its own: arrows only, side by side when its template box is wider than
            // tall. It keeps the template's height, as the theme's arrows would not fit otherwise.
            // Two small arrow buttons in the template's box: the theme's spin button is wider
            // than a template's up-down.
            const Rect& r = layout.controls[i];
            const bool across = r.cx > r.cy;
            auto* pane = new wxPanel(c.panel, wxID_ANY);
            auto* down =
                new wxButton(pane, wxID_ANY, across ? "<" : "v", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
            auto* up =
                new wxButton(pane, wxID_ANY, across ? ">" : "^", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
            pane->Bind(wxEVT_SIZE, [pane, down, up, across](wxSizeEvent&) {
                const wxSize sz = pane->GetClientSize();
                if (across) {
                    down->SetSize(0, 0, sz.x / 2, sz.y);
                    up->SetSize(sz.x / 2, 0, sz.x - sz.x / 2, sz.y);
                } else {
                    up->SetSize(0, 0, sz.x, sz.y / 2);
                    down->SetSize(0, sz.y / 2, sz.x, sz.y - sz.y / 2);
                }
            });
            it.widget = pane;
        }
        if (shownByBuddy) {
            // Shown by its buddy: both rectangles are one control, of the buddy's height.
            natural[i] = natural[i - 1];
        } else if (it.kind == CtlKind::UpDown) {
            natural[i] = 0;
        } else if (it.widget && m.natural == Natural::Best && !(it.style & CS_MULTILINE)) {
            natural[i] = it.widget->GetBestSize().y;
        } else if (m.natural == Natural::Contents) {
            natural[i] = kFollowContents;
        }
        it.natural = std::max(natural[i], 0);
        c.items.push_back(it);
    }
    // A page lies in a sheet with its tabs and buttons around it; a dialog's template is its client.
    const bool page = c.panel != m_panel;
    if (page || m_isDialog) {
        c.layout = FittedLayout(tpl, span.x / 4000.0, span.y / 8000.0, n, natural,
                                TallestClient() - (page ? kSheetAllowance : 0));
    } else {
        c.layout = ApplyHeightRule(layout, natural);
    }
    for (size_t i = 0; i < n; ++i) {
        Item& it = c.items[i];
        it.rect = c.layout.controls[i];
        if (it.spin && i + 1 < n) {
            const Rect& a = c.layout.controls[i];
            const Rect& b = c.layout.controls[i + 1];
            const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
            // The theme's arrows take more room than a template's up-down: narrower than its
            // best width, the field would be cut, so it grows to the right.
            const int cx = std::max(std::max(a.Right(), b.Right()) - x0, it.widget->GetBestSize().x);
            it.rect = Rect{x0, y0, cx, std::max(a.Bottom(), b.Bottom()) - y0};
        }
        // The objects keep the pixels the screen shows.
        if (CWnd* obj = CWnd::FromHandle(it.hwnd)) {
            obj->MoveWindow(c.layout.controls[i]);
            it.objRect = c.layout.controls[i];
        }
        if (!it.widget) continue;
        it.widget->SetSize(it.rect.x, it.rect.y, it.rect.cx, it.rect.cy);
        it.label = "\x01";  // nothing shown yet
        Bind(it);
    }
    if (c.panel != m_panel) c.panel->SetMinSize(wxSize(c.layout.cx, c.layout.cy));
    c.populated = true;
}

void CWxView::AdoptButtons(Container& c, CWnd& holder) {
    for (CWnd* child : holder.GetChildren()) {
        auto* b = dynamic_cast<CButton*>(child);
        if (!b || b->GetKind() != CtlKind::PushButton) continue;
        const HWND h = b->GetSafeHwnd();
        if (std::any_of(c.items.begin(), c.items.end(), [&](const Item& it) { return it.hwnd == h; })) continue;
        Item it;
        it.hwnd = h;
        it.id = b->GetDlgCtrlID();
        it.kind = CtlKind::PushButton;
        it.style = b->GetStyle();
        it.widget = MakeButton(c.panel, it.style);
        it.natural = it.widget->GetBestSize().y;
        it.label = "\x01";
        c.items.push_back(it);
        Bind(c.items.back());
    }
}

// A sheet holder: notebooks stacked from the top, the buttons in a row below them from the right
// edge leftwards in the order made, as sheets place them.
void CWxView::Relayout() {
    if (m_isDialog) {
        const Container& c = m_containers.front();
        m_top->SetClientSize(c.layout.cx, c.layout.cy);
        return;
    }
    int y = kMargin, width = 0;
    for (Book& b : m_books) {
        // The largest page, laid out or as its template says, plus the tabs around it.
        wxSize page(0, 0);
        for (wxPanel* p : b.panels) {
            page.IncTo(p->GetMinSize());
            page.IncTo(p->GetBestSize());
        }
        const wxSize best = b.notebook->CalcSizeFromPage(page);
        b.notebook->SetSize(kMargin, y, best.x, best.y);
        y += best.y + kMargin;
        width = std::max(width, best.x);
    }
    Container* buttons = nullptr;
    for (Container& c : m_containers)
        if (c.hwnd == m_hwnd) buttons = &c;
    int rowHeight = 0, rowWidth = 0;
    // A wizard's Finish shows in Next's place, never beside it.
    auto sharesSlot = [](const Item& it) { return it.id == ID_WIZFINISH; };
    if (buttons) {
        for (Item& it : buttons->items) {
            const wxSize best = it.widget->GetBestSize();
            it.rect.cx = std::max(best.x, 80);
            it.rect.cy = best.y;
            rowHeight = std::max(rowHeight, best.y);
            if (!sharesSlot(it)) rowWidth += it.rect.cx + kButtonGap;
        }
    }
    width = std::max(width, rowWidth);
    if (buttons && !buttons->items.empty()) {
        int x = kMargin + width - rowWidth + kButtonGap;
        int lastX = x;
        for (Item& it : buttons->items) {
            if (sharesSlot(it)) {
                it.rect.x = lastX;
                it.rect.y = y;
                it.widget->SetSize(it.rect.x, it.rect.y, it.rect.cx, it.rect.cy);
                if (CWnd* obj = CWnd::FromHandle(it.hwnd)) obj->MoveWindow(it.rect);
                it.objRect = it.rect;
                continue;
            }
            lastX = x;
            it.rect.x = x;
            it.rect.y = y;
            it.widget->SetSize(it.rect.x, it.rect.y, it.rect.cx, it.rect.cy);
            if (CWnd* obj = CWnd::FromHandle(it.hwnd)) obj->MoveWindow(it.rect);
            it.objRect = it.rect;
            x += it.rect.cx + kButtonGap;
        }
        y += rowHeight + kMargin;
        buttons->layout.cx = width + 2 * kMargin;
        buttons->layout.cy = y;
    }
    m_top->SetClientSize(width + 2 * kMargin, y);
    if (m_panel != m_top) m_panel->SetSize(m_top->GetClientSize());
}

void CWxView::FitLabel(Item& it, const std::string& text) {
    auto* c = dynamic_cast<wxControl*>(it.widget);
    if (!c) return;
    it.label = text;
    // A label that does not resize itself keeps its old best size unless told.
    auto show = [c](const wxString& label) {
        c->SetLabel(label);
        c->InvalidateBestSize();
    };
    show(W(text));
    c->UnsetToolTip();
    if (it.kind == CtlKind::Static && it.rect.cy >= 2 * it.natural && it.natural > 0) {
        // A label of several lines wraps inside its rectangle.
        static_cast<wxStaticText*>(c)->Wrap(it.rect.cx);
        c->InvalidateBestSize();
        if (c->GetBestSize().y <= it.rect.cy) return;
        show(W(text));
    }
    const int room = it.kind == CtlKind::GroupBox ? it.rect.cx - 2 * kMargin : it.rect.cx;
    if (c->GetBestSize().x <= room) return;
    // The widget's own padding (a check box's box, a button's frame) stays; the text gives way,
    // a little more each time the theme's minimum makes the first guess too wide.
    wxClientDC dc(c);
    dc.SetFont(c->GetFont());
    int width = room - (c->GetBestSize().x - dc.GetTextExtent(wxControl::RemoveMnemonics(W(text))).x);
    for (int tries = 0; tries < 8; ++tries) {
        show(wxControl::Ellipsize(W(text), dc, wxELLIPSIZE_END, std::max(width, 1)));
        const int over = c->GetBestSize().x - room;
        if (over <= 0 || width <= 1) break;
        width -= over;
    }
    c->SetToolTip(wxControl::RemoveMnemonics(W(text)));
}

void CWxView::SyncItem(Item& it) {
    CWnd* obj = CWnd::FromHandle(it.hwnd);
    if (!obj || !it.widget) return;
    // A window that moves its controls itself (a layout by its size) moves the widgets as far.
    if (const Rect now = obj->GetWindowRect(); now != it.objRect && it.objRect.cx > 0) {
        it.rect.x += now.x - it.objRect.x, it.rect.y += now.y - it.objRect.y;
        it.rect.cx += now.cx - it.objRect.cx, it.rect.cy += now.cy - it.objRect.cy;
        it.objRect = now;
        it.widget->SetSize(it.rect.x, it.rect.y, it.rect.cx, it.rect.cy);
    }
    const bool shown = obj->IsWindowVisible();
    if (it.widget->IsShown() != shown) it.widget->Show(shown);
    // A link turns purple once it has been opened.
    if (const auto* link = dynamic_cast<const CStaticLink*>(obj))
        if (const wxColour c = ColourOf(link->GetTextColor()); it.widget->GetForegroundColour() != c) {
            it.widget->SetForegroundColour(c);
            it.widget->Refresh();
        }
    const bool enabled = obj->IsWindowEnabled();
    if (it.widget->IsThisEnabled() != enabled) it.widget->Enable(enabled);
    const std::string text = obj->GetWindowText();
    if (HasLabel(it.kind) && text != it.label) FitLabel(it, text);
    switch (it.kind) {
    case CtlKind::CheckBox:
    case CtlKind::RadioButton: {
        const bool on = static_cast<CButton*>(obj)->GetCheck() == BST_CHECKED;
        if (auto* cb = dynamic_cast<wxCheckBox*>(it.widget); cb && cb->GetValue() != on) cb->SetValue(on);
        // A radio button cannot be cleared by itself: checking its neighbour clears it.
        if (auto* rb = dynamic_cast<wxRadioButton*>(it.widget); rb && on && !rb->GetValue()) rb->SetValue(true);
        break;
    }
    case CtlKind::Edit:
        if (auto* s = dynamic_cast<wxSpinCtrlDouble*>(it.widget)) {
            // The up-down's range is of positions, not of what the field shows (a tenth of it, a
            // station): the widget's range only keeps it from clamping what is shown or typed, and
            // is no wider than that needs, since the theme sizes the field by it.
            double shown = 0.0;
            ReadDouble(text, shown);
            if (auto* ud = dynamic_cast<CSpinButtonCtrl*>(CWnd::FromHandle(it.spin))) {
                int lo = 0, hi = 0;
                ud->GetRange(lo, hi);
                const double most = std::max({std::abs(double(lo)), std::abs(double(hi)), std::abs(shown), 1.0});
                const double bound = std::pow(10.0, std::floor(std::log10(most)) + 1.0) - 1.0;
                const double low = lo < 0 || hi < 0 || shown < 0 ? -bound : 0.0;
                if (s->GetMin() != low || s->GetMax() != bound) s->SetRange(low, bound);
            }
            // The field shows the buddy's text as typed; decimals a user typed stay.
            if (U(s->GetTextValue()) != text) {
                double v = 0.0;
                if (ReadDouble(text, v)) {
                    const size_t dot = text.find('.');
                    s->SetDigits(dot == std::string::npos ? 0 : std::min<unsigned>(6, text.size() - dot - 1));
                    s->SetValue(v);
                } else {
                    s->SetValue(W(text));
                }
            }
        } else if (auto* t = dynamic_cast<wxTextCtrl*>(it.widget)) {
            if (U(t->GetValue()) != text) t->ChangeValue(W(text));
            // A multi-line edit scrolled by code (LineScroll) shows its first visible line.
            auto* edit = static_cast<CEdit*>(obj);
            if (edit->IsMultiLine() && edit->GetFirstVisibleLine() != it.firstLine) {
                it.firstLine = edit->GetFirstVisibleLine();
                t->ShowPosition(t->XYToPosition(0, edit->GetLineCount() - 1));
                t->ShowPosition(t->XYToPosition(0, it.firstLine));
            }
        }
        break;
    case CtlKind::ListBox:
    case CtlKind::ComboBox: {
        auto* l = static_cast<CListBox*>(obj);
        auto* items = dynamic_cast<wxItemContainer*>(it.widget);
        if (!items) break;
        bool same = static_cast<int>(items->GetCount()) == l->GetCount();
        for (int i = 0; same && i < l->GetCount(); ++i) same = U(items->GetString(i)) == l->GetText(i);
        if (!same) {
            wxArrayString all;
            for (int i = 0; i < l->GetCount(); ++i) all.Add(W(l->GetText(i)));
            items->Set(all);
        }
        if (auto* lb = dynamic_cast<wxListBox*>(it.widget)) {
            for (int i = 0; i < l->GetCount(); ++i) {
                const bool sel = l->IsExtended() ? l->GetSel(i) : l->GetCurSel() == i;
                if (lb->IsSelected(i) != sel) sel ? lb->SetSelection(i) : lb->Deselect(i);
            }
        } else if (auto* cb = dynamic_cast<wxComboBox*>(it.widget)) {
            if (cb->GetSelection() != l->GetCurSel() && l->GetCurSel() != CListBox::kError)
                cb->SetSelection(l->GetCurSel());
            if (U(cb->GetValue()) != text) cb->ChangeValue(W(text));
        } else if (auto* ch = dynamic_cast<wxChoice*>(it.widget); ch && ch->GetSelection() != l->GetCurSel()) {
            ch->SetSelection(l->GetCurSel());
        }
        break;
    }
    case CtlKind::Bitmap:
        if (const int id = static_cast<CStatic*>(obj)->GetBitmap(); id != it.bitmap) {
            it.bitmap = id;
            static_cast<wxStaticBitmap*>(it.widget)->SetBitmap(BitmapOf(*LoadBitmap(id)));
        }
        break;
    case CtlKind::PushButton:
        if (const int id = static_cast<CButton*>(obj)->GetBitmap(); id != it.bitmap) {
            it.bitmap = id;
            if (auto* b = dynamic_cast<wxButton*>(it.widget)) {
                // GTK shows a picture beside a label only: a button without text gets a blank one.
                if (b->GetLabel().empty()) b->SetLabel(" ");
                b->SetBitmap(BitmapOf(*LoadBitmap(id)));
            }
        }
        break;
    case CtlKind::Progress: {
        auto* p = static_cast<CProgressCtrl*>(obj);
        auto* g = static_cast<wxGauge*>(it.widget);
        int lo = 0, hi = 0;
        p->GetRange(lo, hi);
        const int range = std::max(hi - lo, 1);
        if (g->GetRange() != range) g->SetRange(range);
        const int at = std::clamp(p->GetPos() - lo, 0, range);
        if (g->GetValue() != at) g->SetValue(at);
        break;
    }
    default: break;
    }
}

void CWxView::Sync() {
    CWnd* root = CWnd::FromHandle(m_hwnd);
    if (!root || !m_top) return;
    bool grown = false;
    // Sheets: the modal sheet itself, or the sheets a frame holds.
    std::vector<CPropertySheet*> sheets;
    if (auto* s = dynamic_cast<CPropertySheet*>(root)) sheets.push_back(s);
    for (CWnd* child : root->GetChildren())
        if (auto* s = dynamic_cast<CPropertySheet*>(child)) sheets.push_back(s);
    for (CPropertySheet* s : sheets) {
        auto book =
            std::find_if(m_books.begin(), m_books.end(), [&](const Book& b) { return b.sheet == s->GetSafeHwnd(); });
        if (book == m_books.end()) {
            Book b;
            b.sheet = s->GetSafeHwnd();
            if (s->IsWizard())
                b.notebook = new wxSimplebook(m_panel, wxID_ANY);
            else
                b.notebook = new wxNotebook(m_panel, wxID_ANY);
            const HWND sheetHwnd = b.sheet;
            CWxHost* host = &m_host;
            b.notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, [host, sheetHwnd](wxBookCtrlEvent& e) {
                // The sheet decides: a page may refuse to be left.
                e.Veto();
                const int index = e.GetSelection();
                Act(host, sheetHwnd, [index](CWnd& w) { static_cast<CPropertySheet&>(w).ClickTab(index); });
            });
            m_books.push_back(b);
            book = m_books.end() - 1;
            grown = true;
        }
        for (int i = 0; i < s->GetPageCount(); ++i) {
            CPropertyPage* page = s->GetPage(i);
            if (static_cast<int>(book->panels.size()) <= i) {
                auto* panel = new wxPanel(book->notebook);
                book->notebook->AddPage(panel, W(s->GetTabCaption(i)));
                book->panels.push_back(panel);
                book->pages.push_back(0);
                // Until its page is made, a tab is as large as its template says.
                const wxSize span = panel->ConvertDialogToPixels(wxSize(4000, 8000));
                const DialogLayout l =
                    FittedLayout(page->GetTemplate(), span.x / 4000.0, span.y / 8000.0,
                                 page->GetTemplate().controls.size(), {}, TallestClient() - kSheetAllowance);
                panel->SetMinSize(wxSize(l.cx, l.cy));
                grown = true;
            }
            if (page->IsWindow() && book->pages[i] != page->GetSafeHwnd()) {
                book->pages[i] = page->GetSafeHwnd();
                m_containers.push_back(Container{page->GetSafeHwnd(), book->panels[i], {}, {}, false});
                Populate(m_containers.back(), *page);
                grown = true;
            }
        }
        const int active = s->GetActiveIndex();
        if (active >= 0 && book->notebook->GetSelection() != active) book->notebook->ChangeSelection(active);
    }
    if (!m_isDialog) {
        Container* buttons = nullptr;
        for (Container& c : m_containers)
            if (c.hwnd == m_hwnd) buttons = &c;
        if (!buttons) {
            m_containers.push_back(Container{m_hwnd, m_panel, {}, {}, true});
            buttons = &m_containers.back();
        }
        const size_t had = buttons->items.size();
        AdoptButtons(*buttons, *root);
        if (buttons->items.size() != had) grown = true;
    }
    if (grown && !m_isDialog) Relayout();
    for (Container& c : m_containers)
        for (Item& it : c.items) SyncItem(it);
    if (m_frame) SyncWindow(*root);
    const std::string caption = root->GetWindowText();
    if (U(m_top->GetTitle()) != caption) m_top->SetTitle(W(caption));
    if (m_top->IsThisEnabled() != root->IsWindowEnabled()) m_top->Enable(root->IsWindowEnabled());
    if (root->IsWindowVisible() && (!m_placed || (grown && !m_userMoved))) Place(*root);
    if (m_top->IsShown() != root->IsWindowVisible()) m_top->Show(root->IsWindowVisible());
    // A window that grew once it was placed (the window system lays a dialog out as it maps it)
    // or that the user moved is kept whole on its screen, where it is.
    if (m_placed && m_top->IsShown()) {
        const wxRect r = m_top->GetRect();
        const Rect area = WorkAreaOf(m_top);
        if (!wxRect(area.x, area.y, area.cx, area.cy).Contains(r)) {
            const Rect here{r.x, r.y, r.width, r.height};
            m_placedAt = PlaceOnScreen(*root, *m_top, nullptr, &here);
        }
    }
}

void CWxView::Place(CWnd& root) {
    if (!m_placed && root.IsPlacedByCode()) m_codePlace = root.GetWindowRect();
    // Centred on the window that shows its owner, or the program's main window.
    CWnd* owner = root.GetOwner();
    if (!owner && CWnd::GetMainWnd() != &root) owner = CWnd::GetMainWnd();
    m_placedAt =
        PlaceOnScreen(root, *m_top, owner ? m_host.TopOf(*owner) : nullptr, m_codePlace ? &*m_codePlace : nullptr);
    m_placed = true;
}

// ---- A window that paints, with its menu bar and tool bars

namespace {

// Mouse events as the layer's messages, with the MK_ flags of the buttons and keys held.
unsigned MouseFlags(const wxMouseEvent& e) {
    unsigned flags = 0;
    if (e.LeftIsDown()) flags |= MK_LBUTTON;
    if (e.RightIsDown()) flags |= MK_RBUTTON;
    if (e.ShiftDown()) flags |= MK_SHIFT;
    if (e.ControlDown()) flags |= MK_CONTROL;
    return flags;
}

// The scroll events of a window's own bars as SB_ codes.
unsigned ScrollCode(wxEventType t) {
    if (t == wxEVT_SCROLLWIN_LINEUP) return SB_LINEUP;
    if (t == wxEVT_SCROLLWIN_LINEDOWN) return SB_LINEDOWN;
    if (t == wxEVT_SCROLLWIN_PAGEUP) return SB_PAGEUP;
    if (t == wxEVT_SCROLLWIN_PAGEDOWN) return SB_PAGEDOWN;
    if (t == wxEVT_SCROLLWIN_TOP) return SB_TOP;
    if (t == wxEVT_SCROLLWIN_BOTTOM) return SB_BOTTOM;
    if (t == wxEVT_SCROLLWIN_THUMBTRACK) return SB_THUMBTRACK;
    return SB_THUMBPOSITION;
}

}  // namespace

void CWxView::BindWindowEvents() {
    const std::shared_ptr<bool> alive = m_alive;
    CWxHost* host = &m_host;
    const HWND hwnd = m_hwnd;
    wxWindow* panel = m_panel;
    // The paint draws the window's picture when it is marked, then shows the picture through the
    // window's own Cairo context: what the window drew outside a paint (a rubber band) shows too.
    panel->Bind(wxEVT_PAINT, [panel, hwnd](wxPaintEvent&) {
        wxPaintDC pdc(panel);
        CWnd* w = CWnd::FromHandle(hwnd);
        wxGCDC gdc(pdc);
        wxGraphicsContext* gc = gdc.GetGraphicsContext();
        auto* cr = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
        CImageDC* picture = w ? w->GetDC() : nullptr;
        if (!picture || !cr) return;
        if (w->IsInvalid()) w->Paint(*picture);
        const wxSize s = panel->GetClientSize();
        CContextDC dc(cr, s.x, s.y);
        dc.BitBlt(0, 0, s.x, s.y, picture, 0, 0);
    });
    panel->Bind(wxEVT_SIZE, [this, alive, host, hwnd](wxSizeEvent& e) {
        e.Skip();
        if (!*alive) return;
        const wxSize s = m_panel->GetClientSize();
        const unsigned type = m_top && m_top->IsMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
        Act(host, hwnd, [s, type](CWnd& w) {
            if (w.GetWindowRect().cx != s.x || w.GetWindowRect().cy != s.y || w.IsZoomed() != (type == SIZE_MAXIMIZED))
                w.Resize(s.x, s.y, type);
        });
    });
    auto mouse = [this, alive, host, hwnd](unsigned msg) {
        return [this, alive, host, hwnd, msg](wxMouseEvent& e) {
            if (!*alive) return;
            const CPoint p(e.GetX(), e.GetY());
            const unsigned flags = MouseFlags(e);
            Act(host, hwnd, [msg, p, flags](CWnd& w) { w.MouseAction(msg, p, flags); });
            m_refresh = true;
            // The right button's release asks for the context menu itself (WM_CONTEXTMENU):
            // wx must not ask again.
            if (msg != WM_RBUTTONUP) e.Skip();
        };
    };
    panel->Bind(wxEVT_LEFT_DOWN, mouse(WM_LBUTTONDOWN));
    panel->Bind(wxEVT_LEFT_UP, mouse(WM_LBUTTONUP));
    panel->Bind(wxEVT_LEFT_DCLICK, mouse(WM_LBUTTONDBLCLK));
    panel->Bind(wxEVT_RIGHT_DOWN, mouse(WM_RBUTTONDOWN));
    panel->Bind(wxEVT_RIGHT_UP, mouse(WM_RBUTTONUP));
    panel->Bind(wxEVT_RIGHT_DCLICK, mouse(WM_RBUTTONDBLCLK));
    panel->Bind(wxEVT_MOTION, mouse(WM_MOUSEMOVE));
    panel->Bind(wxEVT_MOUSE_CAPTURE_LOST, [host](wxMouseCaptureLostEvent&) {
        ReleaseCapture();
        host->SyncAll();
    });
    // The menu key and Shift+F10 ask for the context menu without a point.
    panel->Bind(wxEVT_CONTEXT_MENU, [host, hwnd](wxContextMenuEvent& e) {
        if (e.GetPosition() == wxDefaultPosition) Act(host, hwnd, [](CWnd& w) { w.KeyAction(VK_APPS); });
    });
    auto scroll = [host, hwnd](wxScrollWinEvent& e) {
        const int bar = e.GetOrientation() == wxVERTICAL ? SB_VERT : SB_HORZ;
        const unsigned code = ScrollCode(e.GetEventType());
        Act(host, hwnd, [bar, code](CWnd& w) { w.Scroll(bar, code); });
    };
    panel->Bind(wxEVT_SCROLLWIN_TOP, scroll);
    panel->Bind(wxEVT_SCROLLWIN_BOTTOM, scroll);
    panel->Bind(wxEVT_SCROLLWIN_LINEUP, scroll);
    panel->Bind(wxEVT_SCROLLWIN_LINEDOWN, scroll);
    panel->Bind(wxEVT_SCROLLWIN_PAGEUP, scroll);
    panel->Bind(wxEVT_SCROLLWIN_PAGEDOWN, scroll);
    panel->Bind(wxEVT_SCROLLWIN_THUMBTRACK, scroll);
    panel->Bind(wxEVT_SCROLLWIN_THUMBRELEASE, scroll);
    // Menu choices and tool clicks come as one event kind; the source tells them apart.
    m_frame->Bind(wxEVT_MENU, [this, alive, host, hwnd](wxCommandEvent& e) {
        const int id = *alive ? m_cmds.CommandOf(e.GetId()) : 0;
        if (id == 0) {
            e.Skip();
            return;
        }
        const bool tool = std::find(m_toolBars.begin(), m_toolBars.end(), e.GetEventObject()) != m_toolBars.end();
        Act(host, hwnd, [id, tool](CWnd& w) { tool ? w.ClickToolButton(id) : w.ChooseMenuItem(id); });
    });
    m_frame->Bind(wxEVT_MENU_OPEN, [this, alive, hwnd](wxMenuEvent& e) {
        if (CWnd* w = *alive ? CWnd::FromHandle(hwnd) : nullptr; w && e.GetMenu()) m_cmds.OnMenuOpen(*w, e.GetMenu());
        e.Skip();
    });
    // The tool bars the window made before it was shown, at the places its object gives them.
    if (CWnd* w = CWnd::FromHandle(hwnd)) {
        for (CToolBar* bar : w->GetToolBars()) {
            auto* tb = new wxToolBar(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER);
            tb->SetToolBitmapSize(wxSize(kToolImageWidth, kToolImageHeight));
            const int strip = bar->GetBitmapStrip();
            m_cmds.FillToolBar(*tb, *bar,
                               [strip](const ToolButton& b) { return BitmapOf(*LoadToolImage(strip, b.image)); });
            bar->SetBarHeight(std::max(kToolBarHeight, tb->GetBestSize().y));
            bar->SetButtonsWidth(tb->GetBestSize().x);
            m_toolBars.push_back(tb);
        }
        w->RepositionBars();
    }
}

void CWxView::SyncWindow(CWnd& root) {
    m_cmds.SyncMenuBar(*m_frame, root);
    root.OnIdleUpdateCmdUI();
    const std::vector<CToolBar*> bars = root.GetToolBars();
    for (size_t i = 0; i < bars.size() && i < m_toolBars.size(); ++i) {
        wxToolBar* tb = m_toolBars[i];
        m_cmds.SyncToolBar(*tb, *bars[i]);
        const bool shown = bars[i]->IsWindowVisible();
        if (tb->IsShown() != shown) tb->Show(shown);
        const Rect r = bars[i]->GetWindowRect();
        if (tb->GetRect() != wxRect(r.x, r.y, r.cx, r.cy)) tb->SetSize(r.x, r.y, r.cx, r.cy);
    }
    // The capture: the object's decides.
    const bool captured = CWnd::GetCapture() == &root;
    if (captured && !m_panel->HasCapture()) m_panel->CaptureMouse();
    if (!captured && m_panel->HasCapture()) m_panel->ReleaseMouse();
    if (root.IsZoomed() && !m_top->IsMaximized() && m_top->IsShown()) m_top->Maximize();
    if (m_refresh && PendingMessageCount() == 0) {
        m_refresh = false;
        m_panel->Refresh(false);
    }
}

ShownBars CWxView::Bars() const {
    ShownBars out;
    CWnd* root = CWnd::FromHandle(m_hwnd);
    if (!m_frame || !root) return out;
    out.framed = true;
    if (const wxMenuBar* bar = m_frame->GetMenuBar())
        for (size_t i = 0; i < bar->GetMenuCount(); ++i) out.menuTitles.push_back(U(bar->GetMenuLabelText(i)));
    for (const MenuItem& it : root->GetMenu().Items())
        if (it.popup) out.objectTitles.push_back(U(wxControl::RemoveMnemonics(W(it.caption))));
    for (wxToolBar* tb : m_toolBars) {
        if (!tb->IsShown()) continue;
        const wxRect r = tb->GetRect();
        out.toolBars.push_back(Rect{r.x, r.y, r.width, r.height});
        out.bestHeights.push_back(tb->GetBestSize().y);
        out.bestWidths.push_back(tb->GetBestSize().x);
    }
    return out;
}

void CWxView::ShowScrollBar(CWnd& wnd, int bar) {
    if (!m_frame) return;
    const ScrollBarState s = wnd.GetScrollBarState(bar);
    const int orient = bar == SB_VERT ? wxVERTICAL : wxHORIZONTAL;
    if (s.visible)
        m_panel->SetScrollbar(orient, s.pos - s.min, std::max(s.page, 1), s.max - s.min + std::max(s.page, 1));
    else
        m_panel->SetScrollbar(orient, 0, 0, 0);
}

// ---- Host

CWxHost::CWxHost() {
    m_previousHost = SetWindowHost(this);
    m_previousBox = SetMessageBoxHandler([this](const std::string& text, const std::string& caption, unsigned style) {
        return Box(text, caption, style);
    });
    m_previousBeep = SetBeepHandler([] { wxBell(); });
    m_previousFiles = SetFileDialogHandler(
        [this](const FileDialogRequest& request, std::string& path) { return FileDialog(request, path); });
    m_previousPrint = SetPrintDialogHandler([this](PrintRequest& request) { return PrintDialog(request); });
    m_previousSetup = SetPrintSetupHandler(&CWxHost::ShowPrintSetup);
    m_pump.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        // Inside a modal loop the loop pumps, one message at a time.
        if (m_waiting > 0) return;
        vx::PumpMessages();
        SyncAll();
    });
    m_pump.Start(kPumpMs);
    if (m_script.Active()) {
        m_scriptTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { RunScriptStep(); });
        m_scriptTimer.Start(kScriptMs);
    }
}

CWxHost::~CWxHost() {
    m_pump.Stop();
    m_scriptTimer.Stop();
    if (m_script.Left() > 0) std::printf("script: %zu steps not run\n", m_script.Left());
    m_views.clear();
    m_shells.clear();
    // The views' windows go now, while the handlers they would call still have their host.
    if (wxTheApp) wxTheApp->ProcessIdle();
    SetMessageBoxHandler(m_previousBox);
    SetBeepHandler(m_previousBeep);
    SetFileDialogHandler(m_previousFiles);
    SetPrintDialogHandler(m_previousPrint);
    SetPrintSetupHandler(m_previousSetup);
    SetWindowHost(m_previousHost);
}

CWxView* CWxHost::ViewOf(const CWnd& wnd) const {
    for (const auto& v : m_views)
        if (v->Holds(wnd.GetSafeHwnd())) return v.get();
    return nullptr;
}

CWxShellView* CWxHost::ShellOf(const CWnd& wnd) const {
    for (const auto& s : m_shells)
        if (s->Holds(wnd.GetSafeHwnd())) return s.get();
    return nullptr;
}

void CWxHost::WindowMade(CWnd& wnd) {
    if (ViewOf(wnd) || ShellOf(wnd)) return;
    // A sheet or a page inside a window that has a view joins it at the next sync, and so does
    // a document frame inside its main frame.
    if (wnd.GetParent()) {
        SyncAll();
        return;
    }
    CWnd* owner = wnd.GetOwner();
    wxWindow* ownerTop = owner ? TopOf(*owner) : nullptr;
    if (std::unique_ptr<CWxShellView> shell = MakeShellView([this] { SyncAll(); }, wnd, ownerTop)) {
        m_shells.push_back(std::move(shell));
        SyncAll();
        return;
    }
    m_views.push_back(std::make_unique<CWxView>(*this, wnd, ownerTop));
    SyncAll();
}

void CWxHost::WindowDestroyed(CWnd& wnd) {
    const HWND h = wnd.GetSafeHwnd();
    std::erase_if(m_views, [&](const std::unique_ptr<CWxView>& v) { return v->Hwnd() == h; });
    for (const auto& v : m_views) v->Forget(h);
    std::erase_if(m_shells, [&](const std::unique_ptr<CWxShellView>& s) { return s->Hwnd() == h; });
    for (const auto& s : m_shells) s->Forget(h);
}

void CWxHost::WaitForInput(int timeoutMs) {
    ++m_waiting;
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    std::unique_ptr<wxGUIEventLoop> own;
    std::optional<wxEventLoopActivator> active;
    if (!loop) {
        own = std::make_unique<wxGUIEventLoop>();
        active.emplace(own.get());
        loop = own.get();
    }
    // Without a due timer the loop comes back now and then: the queue may have grown meanwhile.
    const int wait = timeoutMs < 0 ? 50 : timeoutMs;
    if (wait > 0 && !loop->Pending() && !(wxTheApp && wxTheApp->HasPendingEvents())) loop->DispatchTimeout(wait);
    while (loop->Pending()) loop->Dispatch();
    if (wxTheApp) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
    --m_waiting;
    SyncAll();
}

void CWxHost::SetWaitCursor(bool busy) {
    if (busy)
        wxBeginBusyCursor();
    else if (wxIsBusy())
        wxEndBusyCursor();
}

void CWxHost::SyncAll() {
    if (m_syncing) return;
    m_syncing = true;
    // A view may go while another syncs (a handler that destroys): walk by window handle.
    std::vector<HWND> views;
    for (const auto& v : m_views) views.push_back(v->Hwnd());
    for (HWND h : views)
        for (const auto& v : m_views)
            if (v->Hwnd() == h) v->Sync();
    std::vector<HWND> shells;
    for (const auto& s : m_shells) shells.push_back(s->Hwnd());
    for (HWND h : shells)
        for (const auto& s : m_shells)
            if (s->Hwnd() == h) {
                s->Sync();
                break;
            }
    m_syncing = false;
}

void CWxHost::Repaint(CWnd& wnd) {
    for (const auto& v : m_views)
        if (v->Hwnd() == wnd.GetSafeHwnd() && v->Paints()) v->Panel()->Refresh(false);
}

void CWxHost::BringToFront(CWnd& wnd) {
    SyncAll();
    if (wxTopLevelWindow* top = TopOf(wnd)) top->Raise();
}

void CWxHost::ShowCursor(int cursor) {
    wxCursor c;
    switch (cursor) {
    case IDC_ARROW: c = wxCursor(wxCURSOR_ARROW); break;
    case IDC_IBEAM: c = wxCursor(wxCURSOR_IBEAM); break;
    case IDC_WAIT: c = wxCursor(wxCURSOR_WAIT); break;
    case IDC_CROSS: c = wxCursor(wxCURSOR_CROSS); break;
    case IDC_HAND: c = wxCursor(wxCURSOR_HAND); break;
    default:
        // A cursor resource: its picture, white as transparent.
        if (const CursorResource* r = FindCursorResource(cursor)) {
            CImageDC picture(32, 32);
            if (r->paint) r->paint(picture, 32, 32);
            wxImage image = BitmapOf(picture).ConvertToImage();
            image.SetMaskColour(255, 255, 255);
            image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, r->hotX);
            image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, r->hotY);
            c = wxCursor(image);
        } else {
            c = wxCursor(wxCURSOR_ARROW);
        }
        break;
    }
    for (const auto& v : m_views) v->ShowCursor(c);
}

void CWxHost::ScrollBarChanged(CWnd& wnd, int bar) {
    for (const auto& v : m_views)
        if (v->Hwnd() == wnd.GetSafeHwnd()) v->ShowScrollBar(wnd, bar);
}

int CWxHost::TrackPopupMenu(CWnd& owner, const MenuItem& popup, int x, int y) {
    for (const auto& v : m_views) {
        if (v->Hwnd() != owner.GetTopLevel()->GetSafeHwnd() || !v->Paints()) continue;
        CPoint p(x, y);
        owner.ScreenToClient(p);
        return v->Commands().PopupMenu(*v->Panel(), popup, p.x, p.y);
    }
    return -1;
}

wxTopLevelWindow* CWxHost::TopOf(const CWnd& wnd) const {
    for (const CWnd* w = &wnd; w; w = w->GetParent()) {
        for (const auto& v : m_views)
            if (v->Hwnd() == w->GetSafeHwnd()) return v->Top();
        for (const auto& s : m_shells)
            if (s->Hwnd() == w->GetSafeHwnd()) return s->Top();
    }
    return nullptr;
}

wxWindow* CWxHost::WidgetOf(const CWnd& ctl) const {
    for (const auto& v : m_views)
        if (wxWindow* w = v->WidgetOf(ctl.GetSafeHwnd())) return w;
    return nullptr;
}

std::vector<ShownControl> CWxHost::Shown(const CWnd& container) const {
    std::vector<ShownControl> out;
    for (const auto& v : m_views) {
        const Container* c = v->Find(container.GetSafeHwnd());
        if (!c) continue;
        for (const Item& it : c->items) {
            if (!it.widget) continue;
            const CWnd* obj = CWnd::FromHandle(it.hwnd);
            const wxRect r = it.widget->GetRect();
            out.push_back(ShownControl{it.hwnd, it.id, it.kind, it.style, it.widget, Rect{r.x, r.y, r.width, r.height},
                                       it.natural, obj ? obj->GetWindowText() : std::string(), it.widget->IsShown()});
        }
    }
    return out;
}

wxWindow* CWxHost::ClientOf(const CWnd& wnd) const {
    for (const auto& v : m_views)
        if (v->Hwnd() == wnd.GetSafeHwnd() && v->Paints()) return v->Panel();
    return nullptr;
}

ShownBars CWxHost::Bars(const CWnd& wnd) const {
    for (const auto& v : m_views)
        if (v->Hwnd() == wnd.GetSafeHwnd()) return v->Bars();
    return ShownBars{};
}

Rect CWxHost::ContainerRect(const CWnd& container) const {
    for (const auto& v : m_views)
        if (const Container* c = v->Find(container.GetSafeHwnd())) {
            const wxSize s = c->panel->GetClientSize();
            return Rect{0, 0, s.x, s.y};
        }
    return Rect{};
}

// ---- The test seam

void CWxHost::RunScriptStep() {
    auto* main = dynamic_cast<CMDIFrameWnd*>(CWnd::GetMainWnd());
    auto* top = main ? dynamic_cast<wxFrame*>(TopOf(*main)) : nullptr;
    if (!top || !top->IsShown() || !top->GetMenuBar()) return;
    if (!m_menusShown) {
        m_menusShown = true;
        std::string titles = "menus:";
        for (size_t i = 0; i < top->GetMenuBar()->GetMenuCount(); ++i)
            titles += " " + U(top->GetMenuBar()->GetMenuLabelText(i));
        std::printf("%s\n", titles.c_str());
        std::fflush(stdout);
    }
    const ScriptStep* step = m_script.Due();
    // Answers wait for their dialogs; the others for an idle program whose main window takes input.
    if (!step || step->kind == ScriptStep::Answer || step->kind == ScriptStep::Print || step->kind == ScriptStep::Open)
        return;
    if (m_dialogs > 0 || m_syncing || PendingMessageCount() > 0 || !main->IsWindowEnabled()) return;
    if (step->kind == ScriptStep::Menu) {
        const int id = top->GetMenuBar()->FindMenuItem(W(step->first), W(step->second));
        if (id == wxNOT_FOUND) {
            std::printf("no menu item %s/%s\n", step->first.c_str(), step->second.c_str());
        } else {
            auto* e = new wxCommandEvent(wxEVT_MENU, id);
            e->SetEventObject(top);
            wxQueueEvent(top, e);
        }
    } else {
        CPreviewFrame* preview = main->GetPreview();
        wxTopLevelWindow* shown = preview ? TopOf(*preview) : nullptr;
        if (!shown || !shown->IsShown()) return;
        wxWindow* button = FindLabelled(shown, W(step->first));
        if (!button) {
            std::printf("no preview button %s\n", step->first.c_str());
        } else {
            auto* e = new wxCommandEvent(wxEVT_BUTTON, button->GetId());
            e->SetEventObject(button);
            wxQueueEvent(button, e);
        }
    }
    std::fflush(stdout);
    m_script.Done();
}

int CWxHost::Box(const std::string& text, const std::string& caption, unsigned style) {
    if (!m_script.Active()) {
        ++m_dialogs;
        const int answer = ShowBox(text, caption, style);
        --m_dialogs;
        return answer;
    }
    std::string name;
    const int answer = m_script.Take(ScriptStep::Answer, name) ? AnswerOf(name, style) : 0;
    if (answer == 0) {
        std::printf("unexpected box: %s\n", OneLine(text).c_str());
        std::fflush(stdout);
        const unsigned buttons = style & 0xF;
        return buttons == MB_YESNO ? IDNO : buttons == MB_OK ? IDOK : IDCANCEL;
    }
    std::printf("box: %s -> %s\n", OneLine(text).c_str(), name.c_str());
    std::fflush(stdout);
    return answer;
}

bool CWxHost::FileDialog(const FileDialogRequest& request, std::string& path) {
    if (!m_script.Active()) {
        ++m_dialogs;
        const bool chosen = ShowFileDialog(request, path);
        --m_dialogs;
        return chosen;
    }
    if (request.open && m_script.Take(ScriptStep::Open, path)) return true;
    std::printf("unexpected file dialog\n");
    std::fflush(stdout);
    return false;
}

bool CWxHost::PrintDialog(PrintRequest& request) {
    if (!m_script.Active()) {
        ++m_dialogs;
        const bool chosen = ShowPrintDialog(request);
        --m_dialogs;
        return chosen;
    }
    if (!m_script.Take(ScriptStep::Print, request.path)) {
        std::printf("unexpected print dialog\n");
        std::fflush(stdout);
        return false;
    }
    // The dialog's own loop turns once, as the user takes a moment: what waits for the window
    // system to be idle (windows destroyed meanwhile) happens under the caller, as it would.
    ++m_dialogs;
    wxGUIEventLoop loop;
    wxTheApp->CallAfter([&loop] { loop.Exit(); });
    loop.Run();
    --m_dialogs;
    request.fromPage = request.minPage;
    request.toPage = request.maxPage;
    return true;
}

void CWxHost::ShowHelp(unsigned context) {
    MessageBox(Format("Help topic %i is not available.", static_cast<int>(context)), "", MB_OK | MB_ICONINFORMATION);
}

bool CWxHost::ShowFileDialog(const FileDialogRequest& request, std::string& path) {
    std::string wildcard;
    for (const auto& [label, pattern] : request.filters) {
        if (!wildcard.empty()) wildcard += "|";
        wildcard += label + "|" + pattern;
    }
    // The layer asks before a file is replaced, so the dialog does not ask too.
    const std::string title = !request.title.empty() ? request.title : request.open ? "Open" : "Save As";
    wxFileDialog dlg(wxGetActiveWindow(), W(title), "", W(request.fileName), W(wildcard),
                     request.open ? long(wxFD_OPEN) : long(wxFD_SAVE));
    if (dlg.ShowModal() != wxID_OK) return false;
    path = U(dlg.GetPath());
    return true;
}

bool CWxHost::ShowPrintDialog(PrintRequest& request) {
    wxFileDialog dlg(wxGetActiveWindow(), "Print to a PDF file", "", "print.pdf", "PDF files (*.pdf)|*.pdf",
                     wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dlg.ShowModal() != wxID_OK) return false;
    request.path = U(dlg.GetPath());
    request.fromPage = request.minPage;
    request.toPage = request.maxPage;
    return true;
}

bool CWxHost::ShowPrintSetup(PageSetup& setup) {
    struct Paper {
        const char* name;
        double width, height;
        bool landscape;
    };
    static constexpr Paper kPapers[] = {
        {"A4, portrait", 210, 297, false},
        {"A4, landscape", 210, 297, true},
        {"A3, portrait", 297, 420, false},
        {"A3, landscape", 297, 420, true},
    };
    wxArrayString names;
    int current = 0;
    for (int i = 0; i < 4; ++i) {
        names.Add(kPapers[i].name);
        if (kPapers[i].width == setup.widthMm && kPapers[i].height == setup.heightMm &&
            kPapers[i].landscape == setup.landscape)
            current = i;
    }
    wxSingleChoiceDialog dlg(wxGetActiveWindow(), "Paper and orientation", "Print Setup", names);
    dlg.SetSelection(current);
    if (dlg.ShowModal() != wxID_OK) return false;
    const Paper& p = kPapers[dlg.GetSelection()];
    setup.widthMm = p.width;
    setup.heightMm = p.height;
    setup.landscape = p.landscape;
    return true;
}

int CWxHost::ShowBox(const std::string& text, const std::string& caption, unsigned style) {
    long s = wxCENTRE;
    switch (style & 0xF) {
    case MB_OKCANCEL: s |= wxOK | wxCANCEL; break;
    case MB_YESNOCANCEL: s |= wxYES_NO | wxCANCEL; break;
    case MB_YESNO: s |= wxYES_NO; break;
    default: s |= wxOK; break;
    }
    switch (style & 0xF0) {
    case MB_ICONERROR: s |= wxICON_ERROR; break;
    case MB_ICONQUESTION: s |= wxICON_QUESTION; break;
    case MB_ICONWARNING: s |= wxICON_WARNING; break;
    case MB_ICONINFORMATION: s |= wxICON_INFORMATION; break;
    default: break;
    }
    wxMessageDialog box(wxGetActiveWindow(), W(text), W(caption), s);
    switch (box.ShowModal()) {
    case wxID_YES: return IDYES;
    case wxID_NO: return IDNO;
    case wxID_CANCEL: return IDCANCEL;
    default: return IDOK;
    }
}

}  // namespace vx::wx
