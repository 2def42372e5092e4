// Dialogs of the window layer: data exchange of number fields (also under a decimal-comma
// locale), the modal OK/Cancel protocol with its keys and the owner's enabled state, and modeless
// dialogs that hide and notify their owner.
#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/tests/UiTestSupport.h"
#include "platform/tests/UiTestTemplates.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Menu.h"
#include "tests/support/TestPaths.h"

using namespace vx;
using namespace vx::uitest;

namespace {

class CFieldsDlg : public CDialog {
public:
    explicit CFieldsDlg(CWnd* parent = nullptr) : CDialog(kFields, parent) {}
    double length = 1.5;
    int count = 3;
    std::string name = "deck";

protected:
    void DoDataExchange(CDataExchange& dx) override {
        DDX_Text(dx, 1001, length);
        DDX_Text(dx, 1002, count);
        DDX_Text(dx, 1003, name);
    }
};

class UiDialog : public UiTest {};

// A dialog with a Help button of its own id that counts its clicks.
constexpr DlgControl kHelpControls[] = {
    {IDOK, CtlKind::PushButton, "OK", 0, {10, 40, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {70, 40, 50, 14}, CS_TABSTOP},
    {1077, CtlKind::PushButton, "Help", 0, {130, 40, 50, 14}, CS_TABSTOP},
    {1078, CtlKind::Edit, "", 0, {10, 10, 100, 12}, CS_TABSTOP},
};
constexpr DlgTemplate kHelpDialog = {230, 190, 60, "Help test", 0, DS_MODALFRAME | DS_CAPTION, kHelpControls};

class CHelpDlg : public CDialog {
public:
    CHelpDlg() : CDialog(kHelpDialog) {}
    int helps = 0;

protected:
    bool OnCommand(int id, unsigned code) override {
        if (id == 1077 && code == BN_CLICKED) {
            ++helps;
            return true;
        }
        return CDialog::OnCommand(id, code);
    }
};

// A process locale whose decimal sign is a comma, as a Norwegian user's is; false when the system
// has none and cannot make one.
bool SetDecimalCommaLocale() {
    for (const char* name : {"nb_NO.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) return true;
    // Build a locale with nothing but a comma for its decimal sign, once per build folder.
    const std::filesystem::path dir = std::filesystem::path(VEXA_BIN_DIR) / ".." / "test-locale";
    const std::filesystem::path made = dir / "comma.UTF-8";
    std::error_code ec;
    if (!std::filesystem::exists(made / "LC_NUMERIC", ec)) {
        const std::filesystem::path tmp = dir / ("tmp-" + std::to_string(getpid()));
        std::filesystem::create_directories(tmp, ec);
        const std::filesystem::path src = tmp / "comma.src";
        std::ofstream(src) << "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\n"
                              "grouping 3;3\nEND LC_NUMERIC\n";
        const std::string cmd =
            "localedef -c -f UTF-8 -i '" + src.string() + "' '" + (tmp / "comma.UTF-8").string() + "' > /dev/null 2>&1";
        if (std::system(cmd.c_str()) == -1) return false;
        std::filesystem::rename(tmp / "comma.UTF-8", made, ec);
        std::filesystem::remove_all(tmp, ec);
    }
    setenv("LOCPATH", dir.c_str(), 1);
    const bool ok = std::setlocale(LC_NUMERIC, "comma.UTF-8") != nullptr;
    unsetenv("LOCPATH");
    return ok;
}

struct FieldRow {
    int id;
    const char* text;
    bool accepted;
    double want;  // the field's value after OK (the old value when refused)
    const char* prompt;
};
// Numbers are read with a decimal point under every locale; a comma is no number.
const FieldRow kFieldRows[] = {
    {1001, "12.5", true, 12.5, nullptr},
    {1001, " -7e-1 ", true, -0.7, nullptr},
    {1001, "12,5", false, 1.5, kPromptNumber},
    {1001, "", false, 1.5, kPromptNumber},
    {1001, "12.5m", false, 1.5, kPromptNumber},
    {1001, "nan", false, 1.5, kPromptNumber},
    {1002, "-42", true, -42, nullptr},
    {1002, "3.5", false, 3, kPromptInteger},
    {1002, "99999999999", false, 3, kPromptInteger},
};

void RunFieldRows(std::vector<std::string>& boxes) {
    for (const FieldRow& r : kFieldRows) {
        SCOPED_TRACE(r.text);
        boxes.clear();
        CFieldsDlg dlg;
        bool focusOnField = false;
        std::string shown;
        PushModalScript([&](CWnd&) {
            shown = dlg.GetDlgItemText(1001);
            dlg.Type(r.id, r.text);
            dlg.GetDlgItem(IDOK)->SetFocus();
            dlg.Click(IDOK);
            focusOnField = CWnd::GetFocus() == dlg.GetDlgItem(r.id);
            // Still open when refused: the user gives up.
            dlg.PostMessage(WM_COMMAND, MakeCommand(IDCANCEL, BN_CLICKED));
        });
        const int result = dlg.DoModal();
        EXPECT_EQ(shown, "1.5");
        EXPECT_EQ(result, r.accepted ? IDOK : IDCANCEL);
        EXPECT_DOUBLE_EQ(r.id == 1001 ? dlg.length : dlg.count, r.want);
        EXPECT_EQ(boxes, r.prompt ? std::vector<std::string>{r.prompt} : std::vector<std::string>{});
        EXPECT_EQ(focusOnField, !r.accepted);
    }
}

TEST_F(UiDialog, NumberFieldsReadOrStopTheAction) { RunFieldRows(boxes); }

// Checks after the fields are read: a value out of its bounds stops OK as a field that does not
// read does, with its prompt and the focus on the field.
class CBoundedDlg : public CFieldsDlg {
protected:
    void DoDataExchange(CDataExchange& dx) override {
        DDX_Text(dx, 1001, length);
        DDV_MinMaxDouble(dx, 1001, length, 0.1, 1e20);
        DDX_Text(dx, 1002, count);
        DDV_MinMaxInt(dx, 1002, count, -5, 12);
        DDX_Text(dx, 1003, name);
        DDV_MaxChars(dx, 1003, name, 4);
    }
};

TEST_F(UiDialog, BoundsOfFieldsStopTheActionAsUnreadableFieldsDo) {
    struct Row {
        int id;
        const char* text;
        const char* prompt;  // null: accepted
    };
    const Row rows[] = {
        {1001, "0.1", nullptr},
        {1001, "0.05", "Please enter a number between 0.1 and 1e+20."},
        {1002, "12", nullptr},
        {1002, "13", "Please enter an integer between -5 and 12."},
        {1002, "-6", "Please enter an integer between -5 and 12."},
        {1003, "bro", nullptr},
        // Characters, not bytes: four of two bytes each.
        {1003, "\xC3\xB8\xC3\xB8\xC3\xB8\xC3\xB8", nullptr},
        {1003, "bridge", "Please enter no more than 4 characters."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        boxes.clear();
        CBoundedDlg dlg;
        bool focusOnField = false;
        PushModalScript([&](CWnd&) {
            dlg.Type(r.id, r.text);
            dlg.GetDlgItem(IDOK)->SetFocus();
            dlg.Click(IDOK);
            focusOnField = CWnd::GetFocus() == dlg.GetDlgItem(r.id);
            dlg.PostMessage(WM_COMMAND, MakeCommand(IDCANCEL, BN_CLICKED));
        });
        EXPECT_EQ(dlg.DoModal(), r.prompt ? IDCANCEL : IDOK);
        EXPECT_EQ(boxes, r.prompt ? std::vector<std::string>{r.prompt} : std::vector<std::string>{});
        EXPECT_EQ(focusOnField, r.prompt != nullptr);
    }
    EXPECT_EQ(ShortestNumberText(0.1), "0.1");
    EXPECT_EQ(ShortestNumberText(-2.5e-7), "-2.5e-07");
    EXPECT_EQ(ShortestNumberText(1.0 / 3.0), "0.3333333333333333");
}

// Typing rules and lines of edits: capitals, a length limit in characters, and the lines a
// multi-line edit counts and scrolls by.
TEST_F(UiDialog, EditsTypeCapitalsKeepTheirLimitAndCountLines) {
    CFieldsDlg dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.ShowWindow(true);
    auto* edit = dlg.GetControl<CEdit>(1003);
    edit->ModifyStyle(0, CS_UPPERCASE);
    dlg.Type(1003, "pi_2 ø");
    EXPECT_EQ(edit->GetWindowText(), "PI_2 ø");
    edit->LimitText(3);
    dlg.Type(1003, "øøøø");
    EXPECT_EQ(edit->GetWindowText(), "øøø");
    // Code may set a longer text; only typing is cut.
    edit->SetWindowText("abcdef");
    EXPECT_EQ(edit->GetWindowText(), "abcdef");

    struct Row {
        const char* text;
        int lines;
    };
    const Row rows[] = {{"", 1}, {"a", 1}, {"a\r\n", 1}, {"a\r\nb", 2}, {"a\nb\n", 2}, {"a\r\n\r\n", 2}};
    for (const Row& r : rows) {
        edit->SetWindowText(r.text);
        EXPECT_EQ(edit->GetLineCount(), r.lines) << r.text;
    }
    std::string twelve;
    for (int i = 1; i <= 12; ++i) twelve += "line\r\n";
    edit->SetWindowText(twelve);
    edit->LineScroll(3);
    EXPECT_EQ(edit->GetFirstVisibleLine(), 3);
    edit->LineScroll(100);
    EXPECT_EQ(edit->GetFirstVisibleLine(), 11);
    edit->LineScroll(-100);
    EXPECT_EQ(edit->GetFirstVisibleLine(), 0);
    edit->LineScroll(5);
    edit->SetWindowText(twelve);
    EXPECT_EQ(edit->GetFirstVisibleLine(), 0);
}

TEST_F(UiDialog, NumberFieldsReadTheSameUnderADecimalCommaLocale) {
    if (!SetDecimalCommaLocale()) GTEST_SKIP() << "no decimal-comma locale on this system";
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    RunFieldRows(boxes);
    std::setlocale(LC_NUMERIC, "C");
}

TEST_F(UiDialog, KeysAndButtonsEndAModalDialog) {
    struct Row {
        const char* what;
        std::function<void(CFieldsDlg&)> act;
        int want;
    };
    const Row rows[] = {
        {"Enter presses the default OK", [](CFieldsDlg& d) { d.PressKey(VK_RETURN); }, IDOK},
        {"Enter in a field", [](CFieldsDlg& d) { d.GetDlgItem(1002)->PressKey(VK_RETURN); }, IDOK},
        {"Escape", [](CFieldsDlg& d) { d.PressKey(VK_ESCAPE); }, IDCANCEL},
        {"close box", [](CFieldsDlg& d) { d.PressCloseBox(); }, IDCANCEL},
        {"Cancel", [](CFieldsDlg& d) { d.Click(IDCANCEL); }, IDCANCEL},
        {"posted OK", [](CFieldsDlg& d) { d.PostMessage(WM_COMMAND, MakeCommand(IDOK, BN_CLICKED)); }, IDOK},
        {"nobody acts", [](CFieldsDlg&) {}, IDCANCEL},
        {"disabled OK",
         [](CFieldsDlg& d) {
             d.GetDlgItem(IDOK)->EnableWindow(false);
             d.PressKey(VK_RETURN);
         },
         IDCANCEL},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        CFieldsDlg dlg;
        PushModalScript([&](CWnd&) { r.act(dlg); });
        EXPECT_EQ(dlg.DoModal(), r.want);
        EXPECT_FALSE(dlg.IsWindow());
    }
}

// F1 works as the dialog's Help button does, in the dialog or in one of its fields; a greyed
// Help button is not pressed by it either.
TEST_F(UiDialog, F1PressesTheHelpButtonUnlessItIsGreyed) {
    const struct {
        const char* what;
        bool greyed, inField;
        int helps;
    } rows[] = {{"in the dialog", false, false, 1}, {"in a field", false, true, 1}, {"greyed", true, false, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        CHelpDlg dlg;
        PushModalScript([&](CWnd&) {
            dlg.GetDlgItem(1077)->EnableWindow(!r.greyed);
            (r.inField ? *dlg.GetDlgItem(1078) : static_cast<CWnd&>(dlg)).PressKey(VK_F1);
            dlg.PressKey(VK_ESCAPE);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(dlg.helps, r.helps);
    }
}

// A dialog whose Help button, of any id, counts its clicks.
class CCountingHelpDlg : public CDialog {
public:
    CCountingHelpDlg(const DlgTemplate& tpl, CWnd* owner, int helpId) : CDialog(tpl, owner), m_helpId(helpId) {}
    int helps = 0;

protected:
    bool OnCommand(int id, unsigned code) override {
        if (id == m_helpId && code == BN_CLICKED) {
            ++helps;
            return true;
        }
        return CDialog::OnCommand(id, code);
    }

private:
    int m_helpId;
};

// F1 finds a dialog's Help button by what it is, whatever its id and the case of its caption, and
// presses it; a button only named like help is not pressed. A Help button its dialog does not
// answer does nothing, and never reaches a command of its owner's of the same id.
TEST_F(UiDialog, F1FindsTheHelpButtonWhateverItsIdAndCase) {
    const struct {
        int id;
        const char* caption;
        bool help;
    } rows[] = {{1380, "help", true}, {1636, "&Help", true},   {3, " HELP ", true},
                {IDHELP, "?", true},  {1381, "Helper", false}, {1382, "Hel&p me", false}};
    struct COwner : CFrameWnd {
        using CFrameWnd::MapCommand;
    } owner;
    ASSERT_TRUE(owner.Create("Owner", nullptr));
    int ownerCommands = 0;
    for (const auto& r : rows) owner.MapCommand(r.id, [&] { ++ownerCommands; });
    for (const auto& r : rows)
        for (bool answered : {true, false}) {
            SCOPED_TRACE(testing::Message() << r.caption << (answered ? ", answered" : ", not answered"));
            const DlgControl controls[] = {
                {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {70, 40, 50, 14}, CS_TABSTOP},
                {r.id, CtlKind::PushButton, r.caption, 0, {130, 40, 50, 14}, CS_TABSTOP},
                {1078, CtlKind::Edit, "", 0, {10, 10, 100, 12}, CS_TABSTOP},
            };
            const DlgTemplate tpl = {231, 190, 60, "Help by caption", 0, DS_MODALFRAME | DS_CAPTION, controls};
            CCountingHelpDlg dlg(tpl, &owner, answered ? r.id : 0);
            PushModalScript([&](CWnd&) {
                EXPECT_EQ(FindHelpButton(dlg) != nullptr, r.help);
                dlg.GetDlgItem(1078)->PressKey(VK_F1);
                if (!answered) dlg.Click(r.id);
                dlg.PressKey(VK_ESCAPE);
            });
            EXPECT_EQ(dlg.DoModal(), IDCANCEL);
            EXPECT_EQ(dlg.helps, answered && r.help ? 1 : 0);
        }
    EXPECT_EQ(ownerCommands, 2) << "only the two buttons that are no Help buttons reach the owner, when clicked";
}

TEST_F(UiDialog, AModalDialogDisablesItsOwnerOnlyWhileItRuns) {
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create("Frame", nullptr));
    for (bool enabledBefore : {true, false}) {
        SCOPED_TRACE(enabledBefore);
        frame.EnableWindow(enabledBefore);
        CFieldsDlg dlg(&frame);
        bool enabledDuring = true;
        PushModalScript([&](CWnd&) {
            enabledDuring = frame.IsWindowEnabled();
            dlg.Click(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_FALSE(enabledDuring);
        EXPECT_EQ(frame.IsWindowEnabled(), enabledBefore);
    }
}

// A modal dialog over a modeless window keeps the main window from the user too (its Exit would
// close the windows under the loop), and each goes back to the state it had; a window the
// dialog's handler destroyed meanwhile is left alone.
TEST_F(UiDialog, AModalDialogOfAModelessWindowDisablesTheMainWindowToo) {
    CFrameWnd main, tool;
    ASSERT_TRUE(main.Create("Main", nullptr));
    ASSERT_TRUE(tool.Create("Tool", nullptr));
    CWnd::SetMainWnd(&main);
    for (bool mainBefore : {true, false}) {
        SCOPED_TRACE(mainBefore);
        main.EnableWindow(mainBefore);
        CFieldsDlg dlg(&tool);
        bool mainDuring = true, toolDuring = true;
        PushModalScript([&](CWnd&) {
            mainDuring = main.IsWindowEnabled();
            toolDuring = tool.IsWindowEnabled();
            dlg.Click(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_FALSE(mainDuring);
        EXPECT_FALSE(toolDuring);
        EXPECT_EQ(main.IsWindowEnabled(), mainBefore);
        EXPECT_TRUE(tool.IsWindowEnabled());
    }
    main.EnableWindow(true);
    CFieldsDlg dlg(&tool);
    PushModalScript([&](CWnd&) {
        tool.DestroyWindow();
        dlg.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(main.IsWindowEnabled());
    CWnd::SetMainWnd(nullptr);
}

// A working window (a modal window the user works in beside the main window) keeps the main
// window usable and every other window from the user. Whatever window the user worked in when a
// dialog opened is in front again when it closes, though the dialog's owner is another.
TEST_F(UiDialog, AWorkingWindowLeavesTheMainWindowUsableAndTheOpenerComesBackInFront) {
    CFrameWnd main, tool;
    ASSERT_TRUE(main.Create("Main", nullptr));
    ASSERT_TRUE(tool.Create("Tool", nullptr));
    CWnd::SetMainWnd(&main);
    for (bool working : {false, true}) {
        SCOPED_TRACE(working);
        tool.SetActiveWindow();
        CFieldsDlg dlg(&main);
        dlg.SetWorkingWindow(working);
        bool mainDuring = !working, toolDuring = true;
        PushModalScript([&](CWnd& w) {
            mainDuring = main.IsWindowEnabled();
            toolDuring = tool.IsWindowEnabled();
            // The user clicks into the main window meanwhile: the dialog is still the opener's.
            main.SetActiveWindow();
            w.PostMessage(WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(mainDuring, working);
        EXPECT_FALSE(toolDuring);
        EXPECT_TRUE(main.IsWindowEnabled());
        EXPECT_TRUE(tool.IsWindowEnabled());
        EXPECT_EQ(CWnd::GetActiveWindow(), &tool);
        EXPECT_EQ(CWnd::ModalLoopDepth(), 0u);
    }
    CWnd::SetMainWnd(nullptr);
}

// A dialog whose loop opens another, and whose close may keep it open.
class CLoopDlg : public CFieldsDlg {
public:
    using CFieldsDlg::CFieldsDlg;
    std::function<void()> onUser;  // what WM_USER does, inside the loop
    bool stays = false;
    std::vector<std::string>* closes = nullptr;
    std::string name;

protected:
    std::int64_t WindowProc(unsigned msg, std::uint64_t wParam, std::int64_t lParam) override {
        if (msg == WM_USER && onUser) {
            onUser();
            return 0;
        }
        if (msg == WM_CLOSE && closes) {
            closes->push_back(name);
            if (stays) return 0;
        }
        return CFieldsDlg::WindowProc(msg, wParam, lParam);
    }
};

// A modal dialog is the window the user works in while its loop runs, as the window system makes
// it: one opened from inside it is in front while it runs and gives the front back to it when it
// closes, not to the window in front before the first opened.
TEST_F(UiDialog, AModalDialogIsTheActiveWindowWhileItRunsAndTakesTheFrontBackFromOneItOpened) {
    CFrameWnd main;
    ASSERT_TRUE(main.Create("Main", nullptr));
    CWnd::SetMainWnd(&main);
    main.SetActiveWindow();
    CLoopDlg outer, inner(&outer);
    std::vector<const CWnd*> active;
    outer.onUser = [&] {
        active.push_back(CWnd::GetActiveWindow());
        PushModalScript([&](CWnd& w) {
            active.push_back(CWnd::GetActiveWindow());
            w.PostMessage(WM_COMMAND, IDCANCEL, 0);
        });
        inner.DoModal();
        active.push_back(CWnd::GetActiveWindow());
        outer.EndDialog(IDOK);
    };
    PushModalScript([](CWnd& w) { w.PostMessage(WM_USER, 0, 0); });
    EXPECT_EQ(outer.DoModal(), IDOK);
    EXPECT_EQ(active, (std::vector<const CWnd*>{&outer, &inner, &outer}));
    EXPECT_EQ(CWnd::GetActiveWindow(), &main);
    CWnd::SetMainWnd(nullptr);
}

// EndModalLoops, asked inside the inner of two running loops (as the main window's Exit is),
// closes them innermost first; a window whose close keeps it open keeps its loop and the loops
// around it running, and says so.
TEST_F(UiDialog, EndModalLoopsClosesTheRunningLoopsInnermostFirst) {
    for (bool innerStays : {false, true}) {
        SCOPED_TRACE(innerStays);
        std::vector<std::string> closes;
        CLoopDlg outer, inner(&outer);
        outer.closes = inner.closes = &closes;
        outer.name = "outer", inner.name = "inner";
        inner.stays = innerStays;
        size_t depth = 0;
        bool ended = false;
        int innerResult = 0;
        outer.onUser = [&] {
            PushModalScript([](CWnd& w) { w.PostMessage(WM_USER, 0, 0); });
            innerResult = inner.DoModal();
            if (innerStays) outer.EndDialog(IDOK);
        };
        inner.onUser = [&] {
            depth = CWnd::ModalLoopDepth();
            ended = CWnd::EndModalLoops();
            if (innerStays) inner.EndDialog(IDOK);
        };
        PushModalScript([](CWnd& w) { w.PostMessage(WM_USER, 0, 0); });
        const int outerResult = outer.DoModal();
        EXPECT_EQ(depth, 2u);
        EXPECT_EQ(ended, !innerStays);
        const std::vector<std::string> expected =
            innerStays ? std::vector<std::string>{"inner"} : std::vector<std::string>{"inner", "outer"};
        EXPECT_EQ(closes, expected);
        EXPECT_EQ(innerResult, innerStays ? IDOK : IDCANCEL);
        EXPECT_EQ(outerResult, innerStays ? IDOK : IDCANCEL);
        EXPECT_EQ(CWnd::ModalLoopDepth(), 0u);
    }
}

// Where a top-level window opens on a work area: centred on its owner (on the work area when it
// has none), where its code put it when it did; then moved, and shrunk when the user may size it,
// until it lies whole on the work area; one too large that may not shrink keeps its top-left
// corner there. Hand-worked rectangles on a work area of 1600 x 960 below a 40 px panel.
TEST(PlaceOnWorkArea, CentresOnTheOwnerAndKeepsTheWindowWholeOnTheWorkArea) {
    const Rect work{0, 40, 1600, 960};
    struct Row {
        const char* what;
        Rect window;
        bool hasOwner;
        Rect owner;
        bool placed, canShrink;
        Rect expected;
    };
    const Row rows[] = {
        {"centred on the owner", {0, 0, 400, 300}, true, {100, 100, 800, 600}, false, false, {300, 250, 400, 300}},
        {"centred on the work area", {0, 0, 400, 300}, false, {}, false, false, {600, 370, 400, 300}},
        {"owner at the lower right: moved up and left",
         {0, 0, 600, 565},
         true,
         {1000, 600, 600, 400},
         false,
         false,
         {1000, 435, 600, 565}},
        {"placed by its code where it fits", {50, 60, 400, 300}, false, {}, true, false, {50, 60, 400, 300}},
        {"placed past the bottom: moved up",
         {800, 829, 400, 300},
         true,
         {0, 0, 10, 10},
         true,
         false,
         {800, 700, 400, 300}},
        {"placed above the work area: moved down", {-20, 0, 400, 300}, false, {}, true, false, {0, 40, 400, 300}},
        {"taller than the work area, sizable: shrunk", {0, 0, 800, 1200}, false, {}, false, true, {400, 40, 800, 960}},
        {"taller than the work area, fixed: its top on it",
         {0, 0, 800, 1200},
         true,
         {0, 500, 1600, 400},
         false,
         false,
         {400, 40, 800, 1200}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const Rect at = PlaceOnWorkArea(r.window, r.hasOwner ? &r.owner : nullptr, work, r.placed, r.canShrink);
        EXPECT_EQ(std::vector<int>({at.x, at.y, at.cx, at.cy}),
                  std::vector<int>({r.expected.x, r.expected.y, r.expected.cx, r.expected.cy}));
    }
}

// An owner that records the messages it gets.
class COwnerWnd : public CFrameWnd {
public:
    std::vector<unsigned> got;

protected:
    std::int64_t OnMessage(unsigned msg, std::uint64_t, std::int64_t) override {
        got.push_back(msg);
        return 0;
    }
};

TEST_F(UiDialog, AModelessDialogHidesOnCloseAndNotifiesItsOwner) {
    COwnerWnd owner;
    owner.Create("Model", nullptr);
    CFieldsDlg dlg;
    const unsigned closed = WM_USER + 13;
    dlg.SetCloseNotification(&owner, closed);
    ASSERT_TRUE(dlg.Create(&owner));
    const HWND hwnd = dlg.GetSafeHwnd();
    EXPECT_EQ(dlg.GetOwner(), &owner);
    EXPECT_FALSE(dlg.IsWindowVisible());  // the template is not visible: the owner shows it
    dlg.ShowWindow(true);
    // The owner stays usable beside a modeless dialog.
    EXPECT_TRUE(owner.IsWindowEnabled());

    struct Row {
        const char* what;
        std::function<void()> close;
    };
    const Row rows[] = {
        {"close box", [&] { dlg.PressCloseBox(); }},
        {"Escape", [&] { dlg.PressKey(VK_ESCAPE); }},
        {"OK", [&] { dlg.Click(IDOK); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        owner.got.clear();
        dlg.SetDlgItemText(1003, r.what);
        r.close();
        EXPECT_FALSE(dlg.IsWindowVisible());
        EXPECT_EQ(dlg.GetSafeHwnd(), hwnd);
        EXPECT_TRUE(owner.got.empty());  // posted: it arrives when the loop runs
        PumpMessages();
        EXPECT_EQ(owner.got, std::vector<unsigned>{closed});
        // Opened again by the owner's next command: the same window, as it was left.
        EXPECT_TRUE(dlg.Create(&owner));
        dlg.ShowWindow(true);
        EXPECT_EQ(dlg.GetSafeHwnd(), hwnd);
        EXPECT_EQ(dlg.GetDlgItemText(1003), r.what);
    }
    // A modeless dialog whose owner is gone notifies nobody.
    owner.DestroyWindow();
    dlg.PressCloseBox();
    EXPECT_EQ(PendingMessageCount(), 0u);
}

TEST_F(UiDialog, FileDialogsAskTheHandlerWithTheirFilters) {
    CFileDialog save(false, "nff", "", "VR files (*.nff)|*.nff|All files (*.*)|*.*||");
    EXPECT_EQ(save.DoModal(), IDCANCEL);  // headless without a handler: cancelled
    const std::vector<std::pair<std::string, std::string>> filters = {{"VR files (*.nff)", "*.nff"},
                                                                      {"All files (*.*)", "*.*"}};
    EXPECT_EQ(save.Request().filters, filters);
    struct Row {
        const char* answer;
        const char* want;
    };
    // The default extension is added to a name without one.
    const Row rows[] = {{"/tmp/model", "/tmp/model.nff"},
                        {"/tmp/a.b/model.txt", "/tmp/a.b/model.txt"},
                        {"/tmp/a.b/model", "/tmp/a.b/model.nff"}};
    for (const Row& r : rows) {
        const FileDialogHandler old = SetFileDialogHandler([&](const FileDialogRequest& q, std::string& path) {
            EXPECT_FALSE(q.open);
            path = r.answer;
            return true;
        });
        EXPECT_EQ(save.DoModal(), IDOK);
        EXPECT_EQ(save.GetPathName(), r.want);
        SetFileDialogHandler(old);
    }
}

constexpr const DlgTemplate* kTemplates[] = {&kFields};

TEST(TemplateLint, TheseTestsTemplatesAreSound) {
    for (const DlgTemplate* t : kTemplates) EXPECT_EQ(LintTemplate(*t), std::vector<std::string>{});
}

}  // namespace
