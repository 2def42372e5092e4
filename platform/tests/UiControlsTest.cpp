// The controls of the window layer, one table per kind, driven through a dialog built from a
// template the way a user drives them; and the template lint.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "platform/tests/UiTestSupport.h"
#include "platform/tests/UiTestTemplates.h"
#include "platform/ui/Dialog.h"

using namespace vx;
using namespace vx::uitest;

namespace {

// A modeless dialog that records its commands.
class CFormDlg : public CDialog {
public:
    CFormDlg() : CDialog(kForm) {}
    std::vector<std::pair<int, unsigned>> commands;
    // The up-down notifications seen (id, position, delta); the answer may change the delta or
    // keep the up-down where it is.
    std::vector<std::vector<int>> spins;
    std::function<std::int64_t(NMUPDOWN&)> onSpin;

protected:
    std::int64_t OnMessage(unsigned msg, std::uint64_t wParam, std::int64_t lParam) override {
        if (msg == WM_NOTIFY) {
            auto& nm = *reinterpret_cast<NMUPDOWN*>(lParam);
            if (nm.hdr.code == UDN_DELTAPOS) {
                spins.push_back({nm.hdr.idFrom, nm.iPos, nm.iDelta, static_cast<int>(wParam)});
                return onSpin ? onSpin(nm) : 0;
            }
        }
        return CDialog::OnMessage(msg, wParam, lParam);
    }
    bool OnCommand(int id, unsigned code) override {
        commands.emplace_back(id, code);
        return CDialog::OnCommand(id, code);
    }
};

class UiControls : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(dlg.Create());
    }
    CFormDlg dlg;
};

TEST_F(UiControls, ButtonsCheckAndGroupRadiosAsClicked) {
    struct Row {
        int click;
        bool accepted;
        int a, b, c, whole, x, y;
    };
    // One run through the rows: the states after each click. Radio groups end at the next group
    // start, so picking A, B or C leaves X and Y alone; a group box takes no click.
    const Row rows[] = {
        {1011, true, 1, 0, 0, 0, 0, 0},  {1013, true, 0, 0, 1, 0, 0, 0},  {1020, true, 0, 0, 1, 1, 0, 0},
        {1022, true, 0, 0, 1, 1, 0, 1},  {1020, true, 0, 0, 1, 0, 0, 1},  {1012, true, 0, 1, 0, 0, 0, 1},
        {1010, false, 0, 1, 0, 0, 0, 1}, {4711, false, 0, 1, 0, 0, 0, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.click);
        const size_t before = dlg.commands.size();
        EXPECT_EQ(dlg.Click(r.click), r.accepted);
        EXPECT_EQ(dlg.commands.size(), before + (r.accepted ? 1 : 0));
        const int got[] = {dlg.IsDlgButtonChecked(1011), dlg.IsDlgButtonChecked(1012), dlg.IsDlgButtonChecked(1013),
                           dlg.IsDlgButtonChecked(1020), dlg.IsDlgButtonChecked(1021), dlg.IsDlgButtonChecked(1022)};
        const int want[] = {r.a, r.b, r.c, r.whole, r.x, r.y};
        EXPECT_TRUE(std::equal(std::begin(got), std::end(got), std::begin(want)));
    }
    // A disabled or hidden button, or one in a disabled dialog, cannot be clicked.
    dlg.GetDlgItem(1020)->EnableWindow(false);
    EXPECT_FALSE(dlg.Click(1020));
    dlg.GetDlgItem(1020)->EnableWindow(true);
    dlg.GetDlgItem(1020)->ShowWindow(false);
    EXPECT_FALSE(dlg.Click(1020));
    dlg.GetDlgItem(1020)->ShowWindow(true);
    dlg.EnableWindow(false);
    EXPECT_FALSE(dlg.Click(1020));
    dlg.EnableWindow(true);
    EXPECT_TRUE(dlg.Click(1020));
    EXPECT_EQ(dlg.commands.back(), (std::pair<int, unsigned>{1020, BN_CLICKED}));
}

TEST_F(UiControls, EditsCutCopyPasteAndRefuseTypingWhenReadOnly) {
    struct Row {
        int id;
        const char* text;
        int selStart, selEnd;
        const char* op;
        const char* wantText;
        const char* wantClipboard;
    };
    const Row rows[] = {
        {1003, "12.50", 0, 2, "cut", ".50", "12"},
        {1003, "12.50", 3, -1, "copy", "12.50", "50"},
        {1003, "12.50", 2, 5, "paste", "12xy", "xy"},
        {1003, "12.50", 1, 1, "paste", "1xy2.50", "xy"},
        {1003, "12.50", 0, -1, "clear", "", "xy"},
        {1003, "12.50", 4, 99, "cut", "12.5", "0"},
        // A read-only edit copies, but neither cut, paste nor clear change it.
        {1050, "line 1\r\nline 2", 0, 6, "copy", "line 1\r\nline 2", "line 1"},
        {1050, "line 1\r\nline 2", 0, 6, "cut", "line 1\r\nline 2", "xy"},
        {1050, "line 1\r\nline 2", 0, 6, "paste", "line 1\r\nline 2", "xy"},
        {1050, "line 1\r\nline 2", 0, -1, "clear", "line 1\r\nline 2", "xy"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.op) + " " + r.text);
        SetClipboardText("xy");
        auto* e = dlg.GetControl<CEdit>(r.id);
        ASSERT_NE(e, nullptr);
        e->SetWindowText(r.text);
        e->SetSel(r.selStart, r.selEnd);
        const std::string op = r.op;
        if (op == "cut") e->Cut();
        if (op == "copy") e->Copy();
        if (op == "paste") e->Paste();
        if (op == "clear") e->Clear();
        EXPECT_EQ(e->GetWindowText(), r.wantText);
        EXPECT_EQ(GetClipboardText(), r.wantClipboard);
    }
    EXPECT_TRUE(dlg.GetControl<CEdit>(1050)->IsMultiLine());
    EXPECT_FALSE(dlg.Type(1050, "typed"));
    EXPECT_TRUE(dlg.Type(1003, "typed"));
    EXPECT_EQ(dlg.commands.back(), (std::pair<int, unsigned>{1003, EN_CHANGE}));
    EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(1003));
}

TEST_F(UiControls, TypingTellsUpdateThenChangeAndOneStepUndoes) {
    auto* e = dlg.GetControl<CEdit>(1003);
    e->SetWindowText("set by code");
    // Code that sets a text leaves nothing to undo.
    EXPECT_FALSE(e->CanUndo());
    EXPECT_FALSE(e->Undo());
    dlg.commands.clear();
    ASSERT_TRUE(dlg.Type(1003, "typed"));
    EXPECT_EQ(dlg.commands, (std::vector<std::pair<int, unsigned>>{{1003, EN_UPDATE}, {1003, EN_CHANGE}}));
    ASSERT_TRUE(e->CanUndo());
    // Undo puts the text before the typing back and tells the dialog as typing does; a second
    // undo redoes.
    dlg.commands.clear();
    EXPECT_TRUE(e->Undo());
    EXPECT_EQ(e->GetWindowText(), "set by code");
    EXPECT_EQ(dlg.commands, (std::vector<std::pair<int, unsigned>>{{1003, EN_UPDATE}, {1003, EN_CHANGE}}));
    EXPECT_TRUE(e->Undo());
    EXPECT_EQ(e->GetWindowText(), "typed");
    e->EmptyUndoBuffer();
    EXPECT_FALSE(e->CanUndo());
    EXPECT_FALSE(e->Undo());
    EXPECT_EQ(e->GetWindowText(), "typed");
}

TEST_F(UiControls, ListBoxesKeepOrderItemDataAndSelection) {
    struct Row {
        int id;
        std::vector<const char*> adds;
        std::vector<const char*> wantOrder;
    };
    const Row rows[] = {
        {1030, {"beta", "Alpha", "gamma", "delta"}, {"Alpha", "beta", "delta", "gamma"}},
        {1031, {"beta", "Alpha", "gamma"}, {"beta", "Alpha", "gamma"}},
        {1040, {"2", "10", "1"}, {"2", "10", "1"}},
    };
    const std::int64_t big = std::int64_t{1} << 40;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        auto* l = dlg.GetControl<CListBox>(r.id);
        ASSERT_NE(l, nullptr);
        for (const char* t : r.adds) EXPECT_EQ(l->SetItemData(l->AddString(t), big + t[0]), 0);
        ASSERT_EQ(l->GetCount(), static_cast<int>(r.wantOrder.size()));
        for (int i = 0; i < l->GetCount(); ++i) {
            EXPECT_EQ(l->GetText(i), r.wantOrder[static_cast<size_t>(i)]);
            EXPECT_EQ(l->GetItemData(i), big + r.wantOrder[static_cast<size_t>(i)][0]);
        }
        EXPECT_EQ(l->GetItemData(l->GetCount()), CListBox::kError);
        EXPECT_EQ(l->SetItemData(-1, 1), CListBox::kError);
        EXPECT_EQ(l->FindStringExact(-1, r.wantOrder[1]), 1);
        EXPECT_EQ(l->FindStringExact(1, r.wantOrder[1]), CListBox::kError);
        EXPECT_TRUE(dlg.SelectItem(r.id, 1));
        EXPECT_FALSE(dlg.SelectItem(r.id, l->GetCount()));
        EXPECT_EQ(dlg.commands.back(), (std::pair<int, unsigned>{r.id, LBN_SELCHANGE}));
    }
    // Single selection: one at a time; a combo shows the chosen text.
    auto* sorted = dlg.GetControl<CListBox>(1030);
    EXPECT_EQ(sorted->GetCurSel(), 1);
    EXPECT_EQ(sorted->SetCurSel(7), CListBox::kError);
    EXPECT_EQ(sorted->GetCurSel(), CListBox::kError);
    EXPECT_EQ(sorted->SetSel(0), CListBox::kError);
    auto* combo = dlg.GetControl<CComboBox>(1040);
    EXPECT_EQ(combo->GetWindowText(), "10");
    EXPECT_FALSE(dlg.Type(1040, "typed"));  // a drop-down list has no field to type into
    EXPECT_TRUE(dlg.Type(1041, "typed"));
    // Extended selection: any number; a click picks one alone.
    auto* many = dlg.GetControl<CListBox>(1031);
    EXPECT_EQ(many->SetSel(0), 0);
    EXPECT_EQ(many->SetSel(2), 0);
    EXPECT_EQ(many->GetSelItems(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(many->GetCurSel(), CListBox::kError);
    EXPECT_TRUE(dlg.SelectItem(1031, 2));
    EXPECT_EQ(many->GetSelItems(), (std::vector<int>{2}));
    EXPECT_EQ(many->DeleteString(2), 2);
    EXPECT_EQ(many->GetSelCount(), 0);
    EXPECT_EQ(many->InsertString(5, "x"), CListBox::kError);
    EXPECT_EQ(many->InsertString(0, "x"), 0);
    EXPECT_EQ(many->GetText(0), "x");
}

// The focus coming into a list or a combo tells the dialog, with the code of its kind; a
// disabled one takes no focus and tells nothing; an edit is no list.
TEST_F(UiControls, ListsAndCombosTellWhenTheyTakeTheFocus) {
    dlg.commands.clear();
    EXPECT_TRUE(dlg.FocusItem(1030));
    EXPECT_TRUE(dlg.FocusItem(1041));
    EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(1041));
    EXPECT_EQ(dlg.commands, (std::vector<std::pair<int, unsigned>>{{1030, LBN_SETFOCUS}, {1041, CBN_SETFOCUS}}));
    dlg.GetDlgItem(1040)->EnableWindow(false);
    EXPECT_FALSE(dlg.FocusItem(1040));
    EXPECT_FALSE(dlg.FocusItem(1003));
    EXPECT_EQ(dlg.commands.size(), 2u);
}

TEST_F(UiControls, UpDownKeepsItsRangeAndWritesItsBuddy) {
    struct Row {
        int delta;
        int wantPos;
    };
    // Range 1 to 1000 from a start of 1: the arrows never leave it.
    const Row rows[] = {{1, 2}, {-5, 1}, {998, 999}, {1, 1000}, {1, 1000}, {-1, 999}};
    auto* spin = dlg.GetControl<CSpinButtonCtrl>(1004);
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->GetBuddy(), dlg.GetDlgItem(1003));
    spin->SetRange(1, 1000);
    EXPECT_EQ(spin->GetPos(), 1);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.delta);
        EXPECT_TRUE(dlg.Spin(1004, r.delta));
        EXPECT_EQ(spin->GetPos(), r.wantPos);
        EXPECT_EQ(dlg.GetDlgItemText(1003), std::to_string(r.wantPos));
    }
    EXPECT_EQ(spin->SetPos(5000), 999);
    EXPECT_EQ(spin->GetPos(), 1000);
}

TEST_F(UiControls, UpDownAsksItsDialogBeforeItMoves) {
    auto* spin = dlg.GetControl<CSpinButtonCtrl>(1004);
    ASSERT_NE(spin, nullptr);
    spin->SetRange(0, 10);
    spin->SetPos(3);
    EXPECT_TRUE(dlg.Spin(1004, 2));
    EXPECT_EQ(spin->GetPos(), 5);
    // A non-zero answer keeps it; a changed delta is the step taken.
    dlg.onSpin = [](NMUPDOWN&) { return 1; };
    EXPECT_TRUE(dlg.Spin(1004, 1));
    EXPECT_EQ(spin->GetPos(), 5);
    dlg.onSpin = [](NMUPDOWN& nm) {
        nm.iDelta *= 2;
        return 0;
    };
    EXPECT_TRUE(dlg.Spin(1004, -1));
    EXPECT_EQ(spin->GetPos(), 3);
    EXPECT_EQ(dlg.spins, (std::vector<std::vector<int>>{{1004, 3, 2, 1004}, {1004, 5, 1, 1004}, {1004, 5, -1, 1004}}));
    // A disabled up-down asks nothing.
    spin->EnableWindow(false);
    EXPECT_FALSE(dlg.Spin(1004, 1));
    EXPECT_EQ(dlg.spins.size(), 3u);
}

TEST_F(UiControls, ProgressBarMovesInsideItsRange) {
    struct Row {
        const char* op;
        int arg;
        int wantReturn;
        int wantPos;
    };
    // From 0 of 0..100 with step 10; past the top StepIt starts over from the bottom.
    const Row rows[] = {
        {"step", 0, 0, 10},     {"setstep", 30, 10, 10}, {"step", 0, 10, 40},
        {"offset", 50, 40, 90}, {"step", 0, 90, 0},      {"pos", 150, 0, 100},
        {"pos", -3, 100, 0},    {"range", 70000, 0, 0},  {"offset", -5, 0, 0},
    };
    auto* bar = dlg.GetControl<CProgressCtrl>(1060);
    ASSERT_NE(bar, nullptr);
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.op) + " " + std::to_string(r.arg));
        const std::string op = r.op;
        int got = 0;
        if (op == "step") got = bar->StepIt();
        if (op == "setstep") got = bar->SetStep(r.arg);
        if (op == "offset") got = bar->OffsetPos(r.arg);
        if (op == "pos") got = bar->SetPos(r.arg);
        if (op == "range") bar->SetRange(0, r.arg);
        EXPECT_EQ(got, r.wantReturn);
        EXPECT_EQ(bar->GetPos(), r.wantPos);
    }
    // The bounds are 16-bit: 70000 does not survive as an upper bound.
    int lower = 0, upper = 0;
    bar->GetRange(lower, upper);
    EXPECT_EQ(upper, 70000 - 65536);
}

TEST_F(UiControls, TemplateTextsStylesAndTabStops) {
    EXPECT_EQ(dlg.GetWindowText(), "Controls");
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.GetDlgItemText(1070), "Label");
    EXPECT_EQ(dlg.GetDefID(), IDOK);
    // Dialog units to pixels: 4 units across and 8 down are the font's average character.
    const Rect ok = dlg.GetDlgItem(IDOK)->GetWindowRect();
    EXPECT_EQ(ok.x, 15);
    EXPECT_EQ(ok.y, 243);
    EXPECT_EQ(ok.cx, 75);
    EXPECT_EQ(ok.cy, 22);
    // Tab walks the tab stops in template order, skipping what cannot take input.
    dlg.GetDlgItem(IDCANCEL)->EnableWindow(false);
    dlg.GetDlgItem(IDOK)->SetFocus();
    std::vector<int> walk;
    for (int i = 0; i < 4; ++i) {
        dlg.PressKey(VK_TAB);
        walk.push_back(CWnd::GetFocus()->GetDlgCtrlID());
    }
    EXPECT_EQ(walk, (std::vector<int>{1003, 1011, 1020, 1030}));
}

// ---- Template lint

constexpr DlgControl kBadControls[] = {
    {1, CtlKind::PushButton, "OK", 0, {10, 10, 50, 14}, 0},
    {1, CtlKind::PushButton, "Again", 0, {70, 10, 50, 14}, 0},
    {3, CtlKind::Edit, "", 0, {100, 50, 50, 14}, 0},
    {4, CtlKind::Edit, "", 0, {120, 55, 50, 14}, 0},
    {5, CtlKind::Static, "", 0, {0, 0, 0, 10}, 0},
    {6, CtlKind::Edit, "", 0, {10, 70, 40, 12}, CS_ALTERNATE},
    {7, CtlKind::ComboBox, "", 0, {10, 70, 40, 12}, CS_ALTERNATE},
    {8, CtlKind::GroupBox, "", 0, {5, 60, 60, 40}, 0},
    {IDC_STATIC, CtlKind::Static, "a", 0, {5, 102, 20, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "b", 0, {30, 102, 20, 8}, 0},
};
constexpr DlgTemplate kBad = {900, 160, 110, "Bad", 0, DS_MODALFRAME, kBadControls};

TEST(TemplateLint, NamesEveryFault) {
    const std::vector<std::string> want = {
        "template 900: id 1 is used more than once",
        "template 900: control 4 lies outside the dialog",
        "template 900: control 5 has no size",
        "template 900: controls 3 and 4 overlap",
    };
    EXPECT_EQ(LintTemplate(kBad), want);
}

TEST(TemplateLint, EveryTemplateInTheTreeIsSound) {
    std::vector<const DlgTemplate*> all(PlatformTemplates().begin(), PlatformTemplates().end());
    all.push_back(&kForm);
    for (const DlgTemplate* t : all) {
        SCOPED_TRACE(t->id);
        EXPECT_EQ(LintTemplate(*t), std::vector<std::string>{});
    }
}

}  // namespace
