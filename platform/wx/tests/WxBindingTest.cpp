// The binding under a display (Xvfb): a dialog driven by queued wx events, as the window system
// delivers what a user does, ends exactly as the same dialog driven headless; the progress dialog
// lets a queued Cancel through while its owner's window is disabled; the layer's timers fire
// inside a modal loop that waits on the window system; and a window with a menu shows as a frame
// with its bars, paints, and takes queued clicks and a context menu as headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include <wx/notebook.h>
#include <wx/tooltip.h>
#include <wx/wx.h>

#include "platform/Progress.h"
#include "platform/tests/UiTestTemplates.h"
#include "platform/tests/UiTestWindow.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/StaticLink.h"
#include "platform/wx/WxGeometry.h"
#include "platform/wx/WxHost.h"

using namespace vx;
using namespace vx::uitest;

namespace {

class CFieldsDlg : public CDialog {
public:
    CFieldsDlg() : CDialog(kFields) {}
    double length = 1.5;
    int count = 3;

protected:
    void DoDataExchange(CDataExchange& dx) override {
        DDX_Text(dx, 1001, length);
        DDX_Text(dx, 1002, count);
    }
};

struct Outcome {
    int result = 0;
    double length = 0.0;
    int count = 0;
    std::vector<std::string> boxes;
};

struct Row {
    int id;
    const char* text;
    Outcome want;
};
const Row kRows[] = {
    {1001, "12.5", {IDOK, 12.5, 3, {}}},
    {1001, " -7e-1 ", {IDOK, -0.7, 3, {}}},
    {1001, "12,5", {IDCANCEL, 1.5, 3, {kPromptNumber}}},
    {1002, "4.5", {IDCANCEL, 1.5, 3, {kPromptInteger}}},
    {1002, "-42", {IDOK, 1.5, -42, {}}},
};

// A user dismisses a prompt and gives up with Cancel.
Outcome RunHeadless(const Row& r) {
    Outcome out;
    CFieldsDlg dlg;
    MessageBoxHandler old = SetMessageBoxHandler([&](const std::string& text, const std::string&, unsigned) {
        out.boxes.push_back(text);
        dlg.PostMessage(WM_COMMAND, MakeCommand(IDCANCEL, BN_CLICKED));
        return IDOK;
    });
    PushModalScript([&](CWnd&) {
        dlg.Type(r.id, r.text);
        dlg.Click(IDOK);
    });
    out.result = dlg.DoModal();
    out.length = dlg.length;
    out.count = dlg.count;
    SetMessageBoxHandler(old);
    return out;
}

// What the window system delivers when a user types and clicks: the widget's value changes and
// its events wait in the queue until the dialog's loop dispatches them.
void QueueTyping(wxTextCtrl* edit, const char* text) {
    edit->ChangeValue(text);
    wxCommandEvent e(wxEVT_TEXT, edit->GetId());
    e.SetEventObject(edit);
    e.SetString(text);
    edit->GetEventHandler()->QueueEvent(e.Clone());
}

void QueueClick(wxWindow* button) {
    wxCommandEvent e(wxEVT_BUTTON, button->GetId());
    e.SetEventObject(button);
    button->GetEventHandler()->QueueEvent(e.Clone());
}

class WxBinding : public ::testing::Test {
protected:
    void SetUp() override { ClearModalScripts(); }
    void TearDown() override { ClearModalScripts(); }

    Outcome RunWindowed(const Row& r) {
        Outcome out;
        wx::CWxHost host;
        CFieldsDlg dlg;
        MessageBoxHandler old = SetMessageBoxHandler([&](const std::string& text, const std::string&, unsigned) {
            out.boxes.push_back(text);
            QueueClick(host.WidgetOf(*dlg.GetDlgItem(IDCANCEL)));
            return IDOK;
        });
        PushModalScript([&](CWnd& w) {
            auto* edit = dynamic_cast<wxTextCtrl*>(host.WidgetOf(*w.GetDlgItem(r.id)));
            wxWindow* ok = host.WidgetOf(*w.GetDlgItem(IDOK));
            ASSERT_TRUE(edit && ok);
            EXPECT_TRUE(host.TopOf(w)->IsShown());
            EXPECT_EQ(wx::CheckGeometry(host, w), std::vector<std::string>{});
            QueueTyping(edit, r.text);
            QueueClick(ok);
        });
        out.result = dlg.DoModal();
        out.length = dlg.length;
        out.count = dlg.count;
        SetMessageBoxHandler(old);
        return out;
    }
};

void ExpectSame(const Outcome& got, const Outcome& want) {
    EXPECT_EQ(got.result, want.result);
    EXPECT_DOUBLE_EQ(got.length, want.length);
    EXPECT_EQ(got.count, want.count);
    EXPECT_EQ(got.boxes, want.boxes);
}

TEST_F(WxBinding, QueuedTypingAndOkEndADialogAsHeadless) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.text);
        const Outcome headless = RunHeadless(r);
        ExpectSame(headless, r.want);
        ExpectSame(RunWindowed(r), headless);
    }
}

TEST_F(WxBinding, TheProgressDialogLetsAQueuedCancelThroughWhileItsOwnerIsDisabled) {
    wx::CWxHost host;
    CFrameWnd owner;
    ASSERT_TRUE(owner.Create("Owner", nullptr));
    ASSERT_NE(host.TopOf(owner), nullptr);
    {
        CProgressDlg progress;
        ASSERT_EQ(progress.Create(&owner), 1);
        host.SyncAll();
        EXPECT_FALSE(host.TopOf(owner)->IsEnabled());
        EXPECT_EQ(progress.CheckCancelButton(), 0);
        QueueClick(host.WidgetOf(*progress.GetDlgItem(IDCANCEL)));
        // Moving the bar lets the click through; the flag waits for the next check.
        progress.SetPos(50);
        EXPECT_EQ(progress.CheckCancelButton(), 1);
        EXPECT_EQ(progress.CheckCancelButton(), 0);
        auto* gauge = dynamic_cast<wxGauge*>(host.WidgetOf(*progress.GetDlgItem(1003)));
        ASSERT_NE(gauge, nullptr);
        EXPECT_EQ(gauge->GetValue(), 50);
    }
    host.SyncAll();
    EXPECT_TRUE(host.TopOf(owner)->IsEnabled());
    owner.DestroyWindow();
}

// A dialog that ends itself on its third tick.
class CTicksDlg : public CDialog {
public:
    CTicksDlg() : CDialog(kFields) {}
    int ticks = 0;

protected:
    bool OnInitDialog() override {
        CDialog::OnInitDialog();
        SetTimer(7, 20);
        return true;
    }
    void OnTimer(unsigned id) override {
        if (id == 7 && ++ticks == 3) EndDialog(IDOK);
    }
};

TEST_F(WxBinding, TimersFireInAModalLoopThatWaitsOnTheWindowSystem) {
    wx::CWxHost host;
    CTicksDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.ticks, 3);
}

// The window system sizes what was placed when its loop runs.
void Settle(wx::CWxHost& host) {
    for (int i = 0; i < 10; ++i) host.WaitForInput(10);
}

TEST_F(WxBinding, AWaitCursorShowsWhileTheOutermostLongOperationRuns) {
    wx::CWxHost host;
    EXPECT_FALSE(wxIsBusy());
    {
        CWaitCursor outer;
        EXPECT_TRUE(wxIsBusy());
        { CWaitCursor inner; }
        EXPECT_TRUE(wxIsBusy());
    }
    EXPECT_FALSE(wxIsBusy());
}

// A page that refuses to be left while its number does not read.
class CNumberPage : public CPropertyPage {
public:
    CNumberPage() : CPropertyPage(kPageA) {}
    double value = 30.0;

protected:
    void DoDataExchange(CDataExchange& dx) override { DDX_Text(dx, 1001, value); }
};

TEST_F(WxBinding, AModelessSheetInAFrameShowsItsPagesTabsAndTheFramesButtons) {
    wx::CWxHost host;
    std::vector<std::string> boxes;
    MessageBoxHandler old = SetMessageBoxHandler([&](const std::string& text, const std::string&, unsigned) {
        boxes.push_back(text);
        return IDOK;
    });
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create("Materials", nullptr));
    CNumberPage a;
    CPropertyPage b(kPageB);
    CPropertySheet sheet("Materials");
    sheet.AddPage(&a);
    sheet.AddPage(&b);
    ASSERT_TRUE(sheet.Create(&frame));
    frame.CreateButton(IDOK, "Apply", Rect{}, 0);
    frame.CreateButton(IDCANCEL, "Close", Rect{}, 0);
    Settle(host);
    auto* edit = dynamic_cast<wxTextCtrl*>(host.WidgetOf(*a.GetDlgItem(1001)));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetValue(), "30");
    ASSERT_NE(host.WidgetOf(*frame.GetDlgItem(IDOK)), nullptr);
    EXPECT_EQ(wx::CheckGeometry(host, a), std::vector<std::string>{});
    EXPECT_EQ(wx::CheckGeometry(host, frame), std::vector<std::string>{});
    auto* book = dynamic_cast<wxNotebook*>(edit->GetParent()->GetParent());
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->GetPageCount(), 2u);
    EXPECT_EQ(book->GetPageText(1), "Steel");

    // A number that does not read keeps the sheet, and its tabs, on the page.
    QueueTyping(edit, "3O");
    host.WaitForInput(0);
    EXPECT_FALSE(sheet.ClickTab(1));
    host.SyncAll();
    EXPECT_EQ(book->GetSelection(), 0);
    EXPECT_EQ(boxes, std::vector<std::string>{kPromptNumber});
    // Mended, the sheet moves on; the tab follows and the page's controls show.
    QueueTyping(edit, "35");
    host.WaitForInput(0);
    EXPECT_TRUE(sheet.ClickTab(1));
    host.SyncAll();
    EXPECT_EQ(book->GetSelection(), 1);
    EXPECT_DOUBLE_EQ(a.value, 35.0);
    Settle(host);
    ASSERT_NE(host.WidgetOf(*b.GetDlgItem(1001)), nullptr);
    EXPECT_EQ(wx::CheckGeometry(host, b), std::vector<std::string>{});
    SetMessageBoxHandler(old);
    sheet.DestroyWindow();
    frame.DestroyWindow();
}

// Texts too long for their controls, and two edits the template lays over each other.
constexpr DlgControl kCrampedControls[] = {
    {IDOK, CtlKind::PushButton, "Recalculate all load combinations", 0, {10, 40, 40, 14}, 0},
    {IDC_STATIC, CtlKind::Static, "Characteristic compressive strength [MPa]:", 0, {10, 10, 40, 8}, 0},
    {3, CtlKind::Edit, "", 0, {60, 8, 40, 12}, 0},
    {4, CtlKind::Edit, "", 0, {80, 10, 40, 12}, 0},
};
constexpr DlgTemplate kCramped = {901, 130, 60, "Cramped", 0, DS_MODALFRAME | DS_CAPTION, kCrampedControls};

TEST_F(WxBinding, ATextTooLongIsShortenedAndShownWholeInItsTooltipAndOverlapsAreNamed) {
    wx::CWxHost host;
    CDialog dlg(kCramped);
    PushModalScript([&](CWnd& w) {
        for (int id : {int(IDOK), IDC_STATIC}) {
            SCOPED_TRACE(id);
            auto* c = dynamic_cast<wxControl*>(host.WidgetOf(*w.GetDlgItem(id)));
            ASSERT_NE(c, nullptr);
            const wxString whole = wxString::FromUTF8(w.GetDlgItem(id)->GetWindowText().c_str());
            EXPECT_NE(c->GetLabel(), whole);
            EXPECT_TRUE(c->GetLabel().EndsWith(wxString::FromUTF8("\u2026")) || c->GetLabel().EndsWith("..."))
                << c->GetLabel();
            ASSERT_NE(c->GetToolTip(), nullptr);
            EXPECT_EQ(c->GetToolTip()->GetTip(), whole);
            EXPECT_LE(c->GetBestSize().x, c->GetSize().x);
        }
        EXPECT_EQ(wx::CheckGeometry(host, w), std::vector<std::string>{"\"Cramped\": controls 3 and 4 overlap"});
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// A listing's rows are wider than its window: with a horizontal scroll bar they stay one line
// each, columns under columns; an edit without one wraps its text, as a message should.
constexpr DlgControl kWideControls[] = {
    {1, CtlKind::Edit, "", 0, {0, 0, 120, 60}, CS_MULTILINE | CS_MONOSPACE | CS_HSCROLL},
    {2, CtlKind::Edit, "", 0, {0, 64, 120, 30}, CS_MULTILINE | CS_READONLY},
    {IDOK, CtlKind::PushButton, "OK", 0, {70, 98, 50, 14}, CS_DEFAULT | CS_TABSTOP},
};
constexpr DlgTemplate kWideDialog = {903, 120, 114, "Wide", 0, DS_MODALFRAME | DS_CAPTION, kWideControls};

TEST_F(WxBinding, AListingScrollsSidewaysWhereAMessageWraps) {
    wx::CWxHost host;
    CDialog dlg(kWideDialog);
    PushModalScript([&](CWnd& w) {
        const struct {
            int id;
            bool scrolls;
        } rows[] = {{1, true}, {2, false}};
        for (const auto& r : rows) {
            SCOPED_TRACE(r.id);
            auto* t = dynamic_cast<wxTextCtrl*>(host.WidgetOf(*w.GetDlgItem(r.id)));
            ASSERT_NE(t, nullptr);
            EXPECT_TRUE(t->IsMultiLine());
            EXPECT_EQ(t->HasFlag(wxHSCROLL), r.scrolls);
        }
        dlg.EndDialog(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

// A dialog whose text 3 is a link to an address.
constexpr DlgControl kLinkControls[] = {
    {IDOK, CtlKind::PushButton, "OK", 0, {10, 40, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {3, CtlKind::Static, "https://example.org/manual", 0, {10, 10, 150, 8}, 0},
};
constexpr DlgTemplate kLinkDialog = {902, 170, 60, "Link", 0, DS_MODALFRAME | DS_CAPTION, kLinkControls};
class CLinkDlg : public CDialog {
public:
    CLinkDlg() : CDialog(kLinkDialog) {}

protected:
    std::unique_ptr<CWnd> MakeControlObject(const DlgControl& control) override {
        if (control.id == 3) return std::make_unique<CStaticLink>();
        return CDialog::MakeControlObject(control);
    }
};

// A link looks like one on the screen: underlined, blue, the hand over it.
TEST_F(WxBinding, ALinkIsDrawnUnderlinedInItsColourWithTheHand) {
    wx::CWxHost host;
    CLinkDlg dlg;
    PushModalScript([&](CWnd& w) {
        wxWindow* link = host.WidgetOf(*w.GetDlgItem(3));
        ASSERT_NE(link, nullptr);
        EXPECT_TRUE(link->GetFont().GetUnderlined());
        EXPECT_EQ(link->GetForegroundColour(), wxColour(0, 0, 255));
        EXPECT_TRUE(link->GetCursor().IsOk());
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// Lets the window system deliver what was queued, and the layer dispatch what that posted.
void Deliver(wx::CWxHost& host) {
    for (int i = 0; i < 20; ++i) {
        wxYield();
        wxTheApp->ProcessPendingEvents();
        PumpMessages();
        host.SyncAll();
        wxMilliSleep(5);
    }
}

void QueueMouse(wxWindow* w, wxEventType type, int x, int y) {
    wxMouseEvent e(type);
    e.SetPosition(wxPoint(x, y));
    e.SetEventObject(w);
    w->GetEventHandler()->QueueEvent(e.Clone());
}

TEST_F(WxBinding, AWindowWithAMenuIsAFrameWithBarsAndTakesQueuedClicksAndItsContextMenu) {
    wx::CWxHost host;
    CResourceGuard resources(UiTestResources());
    CZoomOwner owner;
    ASSERT_TRUE(owner.Create("Owner", nullptr, Rect{0, 0, 400, 300}));
    CZoomWindow wnd;
    ASSERT_TRUE(wnd.Create(&owner));
    wnd.ShowWindow(SW_SHOW);
    Deliver(host);

    auto* frame = dynamic_cast<wxFrame*>(host.TopOf(wnd));
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->GetMenuBar(), nullptr);
    EXPECT_EQ(frame->GetMenuBar()->GetMenuCount(), 2u);
    wxWindow* client = host.ClientOf(wnd);
    ASSERT_NE(client, nullptr);
    int toolBars = 0;
    for (wxWindow* c : client->GetChildren()) toolBars += dynamic_cast<wxToolBar*>(c) ? 1 : 0;
    EXPECT_EQ(toolBars, 2);
    EXPECT_EQ(wx::CheckGeometry(host, wnd), std::vector<std::string>{});
    // The object follows the window system's size, and the picture was painted.
    EXPECT_EQ(wnd.GetWindowRect().cx, client->GetClientSize().x);
    EXPECT_GT(wnd.paints, 0);

    // Zoom Area from the menu bar, then two clicks.
    const int zoom = frame->GetMenuBar()->FindMenuItem("View", "Zoom Area");
    ASSERT_NE(zoom, wxNOT_FOUND);
    frame->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, zoom));
    Deliver(host);
    EXPECT_EQ(wnd.zoomArmed, 1);
    EXPECT_EQ(GetCursor(), IDC_CROSS);
    QueueMouse(client, wxEVT_LEFT_DOWN, 10, 20);
    QueueMouse(client, wxEVT_MOTION, 60, 50);
    QueueMouse(client, wxEVT_LEFT_DOWN, 110, 80);
    Deliver(host);
    EXPECT_EQ(wnd.zoomRect.left, 10);
    EXPECT_EQ(wnd.zoomRect.top, 20);
    EXPECT_EQ(wnd.zoomRect.right, 110);
    EXPECT_EQ(wnd.zoomRect.bottom, 80);
    EXPECT_EQ(GetCursor(), IDC_ARROW);
    EXPECT_FALSE(client->HasCapture());

    // A right click opens the context menu; the queued choice reaches the handler.
    SetPopupMenuHandler([](const MenuItem&, CPoint) { return int(kIdZoomArea); });
    QueueMouse(client, wxEVT_RIGHT_UP, 30, 40);
    Deliver(host);
    SetPopupMenuHandler(nullptr);
    EXPECT_EQ(wnd.contextPoints.size(), 1u);
    EXPECT_EQ(wnd.zoomArmed, 2);

    wnd.DestroyWindow();
    owner.DestroyWindow();
    SetCursor(IDC_ARROW);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new wxApp());
    int wxArgc = 1;
    if (!wxEntryStart(wxArgc, argv)) {
        std::fprintf(stderr, "no display: run under xvfb-run\n");
        return 2;
    }
    const int status = RUN_ALL_TESTS();
    wxEntryCleanup();
    return status;
}

namespace {

// A dialog that records its commands and, while `refuse` is set, undoes every typed change of
// its edit 1003 at its update (as an input page's edit guard does when the user says No).
class CGuardDlg : public CDialog {
public:
    explicit CGuardDlg(const DlgTemplate& tpl) : CDialog(tpl) {}
    std::vector<std::pair<int, unsigned>> commands;
    bool refuse = false;

    bool Has(int id, unsigned code) const {
        return std::find(commands.begin(), commands.end(), std::make_pair(id, code)) != commands.end();
    }

protected:
    bool OnCommand(int id, unsigned code) override {
        commands.emplace_back(id, code);
        if (id == 1003 && code == EN_UPDATE && std::exchange(refuse, false))
            if (auto* e = GetControl<CEdit>(1003)) {
                e->Undo();
                e->EmptyUndoBuffer();
            }
        return CDialog::OnCommand(id, code);
    }
};

void QueueFocus(wxWindow* w) {
    wxFocusEvent e(wxEVT_SET_FOCUS, w->GetId());
    e.SetEventObject(w);
    w->GetEventHandler()->QueueEvent(e.Clone());
}

}  // namespace

// The focus coming into a list or a combo reaches its dialog as LBN_SETFOCUS or CBN_SETFOCUS;
// a typed change the dialog undoes at its update leaves the widget showing the text before it.
TEST_F(WxBinding, FocusOfListsAndUndoneTypingReachTheDialogAsHeadless) {
    wx::CWxHost host;
    {
        CGuardDlg dlg(kForm);
        PushModalScript([&](CWnd& w) {
            QueueFocus(host.WidgetOf(*w.GetDlgItem(1030)));
            QueueFocus(host.WidgetOf(*w.GetDlgItem(1040)));
            QueueClick(host.WidgetOf(*w.GetDlgItem(IDCANCEL)));
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_TRUE(dlg.Has(1030, LBN_SETFOCUS));
        EXPECT_TRUE(dlg.Has(1040, CBN_SETFOCUS));
    }
    CGuardDlg dlg(kFields);
    std::string shown, held;
    PushModalScript([&](CWnd& w) {
        dlg.GetControl<CEdit>(1003)->SetWindowText("12");
        host.SyncAll();
        dlg.refuse = true;
        QueueTyping(dynamic_cast<wxTextCtrl*>(host.WidgetOf(*w.GetDlgItem(1003))), "123");
        // After the queued typing: the edit's widget as the dialog left it, then Cancel.
        wxTheApp->CallAfter([&] {
            if (auto* t = dynamic_cast<wxTextCtrl*>(host.WidgetOf(*dlg.GetDlgItem(1003))))
                shown = t->GetValue().ToStdString();
            held = dlg.GetControl<CEdit>(1003)->GetWindowText();
            QueueClick(host.WidgetOf(*dlg.GetDlgItem(IDCANCEL)));
        });
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(dlg.Has(1003, EN_UPDATE));
    EXPECT_EQ(held, "12");
    EXPECT_EQ(shown, "12");
}
