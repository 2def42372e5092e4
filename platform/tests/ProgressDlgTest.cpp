// The progress dialog: its caption, its owner's enabled state, the bar's moves and the Cancel
// press seen through the message pump while a computation runs.
#include <gtest/gtest.h>

#include "platform/Progress.h"
#include "platform/StringTable.h"
#include "platform/tests/UiTestSupport.h"

using namespace vx;

namespace {

// Adds nothing to UiTest but a suite name of its own; the clock that the timer test advances comes
// from the base.
class ProgressDlg : public UiTest {};

TEST_F(ProgressDlg, TitleIsSaveProgressUnlessACaptionIsGiven) {
    SetResourceString(64001, "Design calculations");
    struct Row {
        unsigned captionId;
        const char* want;
    };
    // Only 64001 is given a string here, so 0 (no caption asked for) and 1 both end at the default
    // title.
    const Row rows[] = {{0, "Save Progress"}, {1, "Save Progress"}, {64001, "Design calculations"}};
    for (const Row& r : rows) {
        CProgressDlg dlg(r.captionId);
        EXPECT_FALSE(dlg.IsWindow());  // constructing makes no window
        ASSERT_EQ(dlg.Create(), 1);
        EXPECT_EQ(dlg.GetWindowText(), r.want);
        EXPECT_TRUE(dlg.IsWindowVisible());
        EXPECT_EQ(dlg.GetStatus(), "Status");
    }
}

// Create disables the owner and the end of the dialog restores it, whether by DestroyWindow or by
// the destructor. The owner is found from the parent passed in, or is the main window when that is
// null.
TEST_F(ProgressDlg, TheOwnerIsDisabledWhileItExistsUnlessItWasAlready) {
    struct Row {
        const char* what;
        bool enabledBefore;
        bool viaMainWindow;
        bool destroyByObject;
    };
    const Row rows[] = {
        {"parent's frame", true, false, false},
        {"main window without a parent", true, true, false},
        {"already disabled", false, false, false},
        {"object destroyed", true, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        CFrameWnd frame;
        frame.Create("Main", nullptr);
        frame.EnableWindow(r.enabledBefore);
        CButton* child = frame.CreateButton(100, "child", Rect{}, 0);
        if (r.viaMainWindow) CWnd::SetMainWnd(&frame);
        auto dlg = std::make_unique<CProgressDlg>();
        // The owner is the top-level window above the parent.
        ASSERT_EQ(dlg->Create(r.viaMainWindow ? nullptr : child), 1);
        EXPECT_FALSE(frame.IsWindowEnabled());
        EXPECT_TRUE(dlg->CanTakeInput());  // the dialog itself answers
        if (r.destroyByObject)
            dlg.reset();
        else
            dlg->DestroyWindow();
        // Compared with the state before, not with true: in the "already disabled" row the frame
        // must stay disabled, so the dialog may not simply enable its owner when it closes.
        EXPECT_EQ(frame.IsWindowEnabled(), r.enabledBefore);
        // The frame dies at the end of this pass, so the main window pointer must not carry over
        // into the next row.
        CWnd::SetMainWnd(nullptr);
    }
}

// The moving calls and SetStep return the value from before the call, which is why each expected
// number is the one the previous line left behind.
TEST_F(ProgressDlg, TheBarStartsAtZeroOfAHundredWithAStepOfFive) {
    CProgressDlg dlg;
    ASSERT_EQ(dlg.Create(), 1);
    EXPECT_EQ(dlg.GetPos(), 0);
    EXPECT_EQ(dlg.StepIt(), 0);
    EXPECT_EQ(dlg.GetPos(), 5);
    EXPECT_EQ(dlg.SetPos(40), 5);
    EXPECT_EQ(dlg.OffsetPos(-10), 40);
    EXPECT_EQ(dlg.SetStep(1), 5);
    dlg.SetRange(0, 10);
    // The position was 30 (40 less 10), and the new range 0 to 10 pulls it down to its upper end.
    EXPECT_EQ(dlg.GetPos(), 10);
    // A range given before the window exists is the bar's when it is made.
    CProgressDlg later;
    later.SetRange(10, 20);
    later.SetStep(3);
    ASSERT_EQ(later.Create(), 1);
    // With no position set, the bar starts at the lower end of its range, 10, and one step of 3
    // then takes it to 13.
    EXPECT_EQ(later.GetPos(), 10);
    EXPECT_EQ(later.StepIt(), 10);
    EXPECT_EQ(later.GetPos(), 13);
    later.ShowProgressBar(0);
    EXPECT_FALSE(later.GetDlgItem(1003)->IsWindowVisible());
    later.SetStatus("Starting design calculations");
    EXPECT_EQ(later.GetStatus(), "Starting design calculations");
}

// A press is only posted, so it takes effect when some dialog call pumps the queue. It is then
// remembered until CheckCancelButton reports it, and the window stays open throughout.
TEST_F(ProgressDlg, CancelIsSeenOnceThroughThePumpAndLeavesTheDialogOpen) {
    struct Row {
        const char* what;
        std::function<void(CProgressDlg&)> press;
    };
    const Row rows[] = {
        {"Cancel button", [](CProgressDlg& d) { d.PostMessage(WM_COMMAND, MakeCommand(IDCANCEL, BN_CLICKED)); }},
        {"Escape in the button", [](CProgressDlg& d) { d.GetDlgItem(IDCANCEL)->PostMessage(WM_KEYDOWN, VK_ESCAPE); }},
        {"Escape", [](CProgressDlg& d) { d.PostMessage(WM_KEYDOWN, VK_ESCAPE); }},
        {"Enter", [](CProgressDlg& d) { d.PostMessage(WM_KEYDOWN, VK_RETURN); }},
        {"close box", [](CProgressDlg& d) { d.PostMessage(WM_CLOSE); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        CProgressDlg dlg;
        ASSERT_EQ(dlg.Create(), 1);
        r.press(dlg);  // waits in the queue while the computation runs
        EXPECT_EQ(dlg.CheckCancelButton(), 1);
        // The first call reported the press and cleared it, so one press cannot cancel twice.
        EXPECT_EQ(dlg.CheckCancelButton(), 0);
        EXPECT_TRUE(dlg.IsWindowVisible());
        // Every call that moves the bar lets the press through.
        const std::function<void(CProgressDlg&)> moves[] = {[](CProgressDlg& d) { d.StepIt(); },
                                                            [](CProgressDlg& d) { d.SetPos(3); },
                                                            [](CProgressDlg& d) { d.OffsetPos(7); }};
        for (const auto& move : moves) {
            r.press(dlg);
            move(dlg);
            // An empty queue here shows that the move itself dispatched the press; otherwise the
            // check below, which pumps too, could hide a move that does not.
            EXPECT_EQ(PendingMessageCount(), 0u);
            EXPECT_EQ(dlg.CheckCancelButton(), 1);
        }
    }
    // A disabled Cancel cannot be clicked.
    CProgressDlg dlg;
    ASSERT_EQ(dlg.Create(), 1);
    dlg.EnableCancelButton(0);
    EXPECT_FALSE(dlg.Click(IDCANCEL));
    EXPECT_EQ(dlg.CheckCancelButton(), 0);
}

// Moving the bar must dispatch messages for the whole program, not just for the dialog, or other
// windows' timers would stall during a long computation.
TEST_F(ProgressDlg, TimersOfOtherWindowsRunWhileTheBarMoves) {
    struct CTicking : CFrameWnd {
        int ticks = 0;
        void OnTimer(unsigned) override { ++ticks; }
    } other;
    other.Create("Other", nullptr);
    other.SetTimer(2, 5000);
    CProgressDlg dlg;
    ASSERT_EQ(dlg.Create(), 1);
    for (int i = 0; i < 10; ++i) {
        // This is the fixture's clock, not the window's counter of the same name. Ten steps of
        // 1000 make 10000, so a timer of 5000 falls due twice, at the fifth and the tenth pass.
        ticks.Advance(1000);
        dlg.StepIt();
    }
    EXPECT_EQ(other.ticks, 2);
}

}  // namespace
