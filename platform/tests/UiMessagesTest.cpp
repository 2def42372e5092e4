// Window messages and timers: posted messages wait for the loop and keep their order, sent ones
// run at once; messages of a destroyed window are dropped; timers fire on the platform clock, and
// a dialog that counts down from a 1000 ms timer closes on its sixth tick.
#include <gtest/gtest.h>

#include "platform/Format.h"
#include "platform/tests/UiTestSupport.h"
#include "platform/tests/UiTestTemplates.h"
#include "platform/ui/Dialog.h"

using namespace vx;
using namespace vx::uitest;

namespace {

// Writes each message to a log that several windows can share, so one list shows the order across
// windows.
class CLogWnd : public CWnd {
public:
    // The log and the name are kept as bare pointers, so both must outlive the window.
    explicit CLogWnd(std::vector<std::string>* log, const char* name) : m_log(log), m_name(name) {
        CreateWindowObject(nullptr, 0, name, Rect{}, 0);
        ShowWindow(true);
    }
    std::function<void(unsigned)> onMessage;
    std::vector<unsigned> ticks;

protected:
    std::int64_t OnMessage(unsigned msg, std::uint64_t wParam, std::int64_t) override {
        // The message is written as its offset from WM_USER, so WM_USER + 3 with 21 sent to "c"
        // gives "c 3 21". The entry goes in before the hook runs, so whatever the hook sends is
        // logged after it.
        m_log->push_back(Format("%s %u %llu", m_name, msg - WM_USER, static_cast<unsigned long long>(wParam)));
        if (onMessage) onMessage(msg);
        return static_cast<std::int64_t>(wParam) * 2;
    }
    void OnTimer(unsigned id) override { ticks.push_back(id); }

private:
    std::vector<std::string>* m_log;
    const char* m_name;
};

class UiMessages : public UiTest {};

TEST_F(UiMessages, PostedMessagesArriveInOrderAfterTheSenderReturnsSentOnesAtOnce) {
    std::vector<std::string> log;
    CLogWnd a(&log, "a"), b(&log, "b"), c(&log, "c");
    a.onMessage = [&](unsigned msg) {
        if (msg != WM_USER + 1) return;
        b.PostMessage(WM_USER + 2, 1);
        b.PostMessage(WM_USER + 2, 2);
        // The send runs c's handler inside a's, so its entry falls before "a returns", while b's
        // two messages still wait. The 42 is c's doubled wParam coming back.
        EXPECT_EQ(c.SendMessage(WM_USER + 3, 21), 42);
        log.push_back("a returns");
    };
    EXPECT_EQ(a.SendMessage(WM_USER + 1, 0), 0);
    EXPECT_EQ(PendingMessageCount(), 2u);
    EXPECT_TRUE(PumpMessages());
    EXPECT_FALSE(PumpMessages());
    const std::vector<std::string> want = {"a 1 0", "c 3 21", "a returns", "b 2 1", "b 2 2"};
    EXPECT_EQ(log, want);
}

TEST_F(UiMessages, MessagesOfADestroyedWindowAreDropped) {
    std::vector<std::string> log;
    auto gone = std::make_unique<CLogWnd>(&log, "gone");
    CLogWnd stays(&log, "stays");
    gone->PostMessage(WM_USER + 5);
    stays.PostMessage(WM_USER + 6);
    // Taken while the window exists, as the pointer is null after the reset.
    const HWND hwnd = gone->GetSafeHwnd();
    gone.reset();
    EXPECT_EQ(CWnd::FromHandle(hwnd), nullptr);
    PumpMessages();
    EXPECT_EQ(log, std::vector<std::string>{"stays 6 0"});
    EXPECT_FALSE(gone ? gone->PostMessage(WM_USER) : false);
}

TEST_F(UiMessages, TimersFireByIdAndPeriodOnThePlatformClock) {
    std::vector<std::string> log;
    CLogWnd w(&log, "w");
    w.SetTimer(2, 5000);
    w.SetTimer(3, 2000);
    Advance(1000);
    EXPECT_TRUE(w.ticks.empty());
    Advance(1000);
    EXPECT_EQ(w.ticks, (std::vector<unsigned>{3}));
    Advance(3000);
    // From 2000 to 5000 ms, timer 3 is due at 4000 and timer 2 at 5000, hence this order.
    EXPECT_EQ(w.ticks, (std::vector<unsigned>{3, 3, 2}));
    // A late pump fires a timer once, then it is due a period later.
    EXPECT_TRUE(w.KillTimer(2));
    EXPECT_FALSE(w.KillTimer(2));
    // This is the fixture's clock, not the window's list. It jumps to 15000 ms in one step, past
    // several periods of timer 3, yet the pump adds one tick; the next is due at 17000.
    ticks.Advance(10000);
    PumpMessages();
    EXPECT_EQ(w.ticks.size(), 4u);
    Advance(1000);
    EXPECT_EQ(w.ticks.size(), 4u);
    Advance(1000);
    EXPECT_EQ(w.ticks.size(), 5u);
    // Timers go with their window.
    w.DestroyWindow();
    Advance(10000);
    EXPECT_EQ(w.ticks.size(), 5u);
}

class CCountdownDlg : public CDialog {
public:
    CCountdownDlg() : CDialog(kCountdown) {}
    std::vector<std::string> shown;

protected:
    static constexpr unsigned kTimer = 3, kPeriodMs = 1000;
    static constexpr int kCloseAfterMs = 5000;
    bool OnInitDialog() override {
        CDialog::OnInitDialog();
        SetTimer(kTimer, kPeriodMs);
        // Starts the count afresh each time the dialog is opened.
        m_elapsed = 0;
        return true;
    }
    void OnTimer(unsigned id) override {
        if (id != kTimer) return;
        // Counts ticks rather than reading the clock, so a late tick still adds just one period.
        m_elapsed += kPeriodMs;
        // Both operands are signed, so the sixth tick gives (5000 - 6000) / 1000 = -1 instead of
        // wrapping.
        SetDlgItemText(2025, Format("Terminates in %i sec.", (kCloseAfterMs - m_elapsed) / 1000));
        shown.push_back(GetDlgItemText(2025));
        // Strictly greater: the fifth tick reaches exactly 5000 and leaves the dialog open, the
        // sixth reaches 6000 and ends it.
        if (m_elapsed > kCloseAfterMs) EndDialog(IDOK);
    }
    bool OnCommand(int id, unsigned code) override {
        // This 3 is a control's id, unrelated to the timer's id of the same value. Other commands,
        // such as Cancel, go on to the base class.
        if (id != 3) return CDialog::OnCommand(id, code);
        KillTimer(kTimer);
        SetDlgItemText(2025, "");
        return true;
    }

private:
    int m_elapsed = 0;
};

TEST_F(UiMessages, ACountdownDialogClosesOnTheSixthTickAndNotBefore) {
    CCountdownDlg dlg;
    int ticksSeen = 0;
    bool openAfterFive = false;
    PushModalScript([&](CWnd&) {
        // Step the clock by hand for five seconds: the dialog is still there.
        for (int i = 0; i < 5; ++i) Advance(1000);
        ticksSeen = static_cast<int>(dlg.shown.size());
        // Noted while the dialog still runs, since its state after DoModal would not show this.
        openAfterFive = dlg.IsWindow();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(ticksSeen, 5);
    EXPECT_TRUE(openAfterFive);
    // The loop waited for the sixth tick on the platform clock.
    EXPECT_EQ(ticks.Now(), 6000);
    const std::vector<std::string> want = {"Terminates in 4 sec.", "Terminates in 3 sec.", "Terminates in 2 sec.",
                                           "Terminates in 1 sec.", "Terminates in 0 sec.", "Terminates in -1 sec."};
    EXPECT_EQ(dlg.shown, want);
}

TEST_F(UiMessages, StopTimerKeepsTheCountdownDialogUntilTheUserCloses) {
    CCountdownDlg dlg;
    PushModalScript([&](CWnd&) {
        Advance(2000);
        dlg.Click(3);
        // Far beyond the six seconds that would have closed the dialog had the timer still run.
        Advance(60000);
        EXPECT_TRUE(dlg.IsWindow());
        EXPECT_EQ(dlg.GetDlgItemText(2025), "");
        dlg.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.shown.size(), 2u);
}

TEST_F(UiMessages, HelpRequestsAreRecordedByContext) {
    ShowHelp(143);
    ShowHelp(107);
    EXPECT_EQ(TakeHelpRequests(), (std::vector<unsigned>{143, 107}));
    // Taking the requests also empties the list.
    EXPECT_TRUE(TakeHelpRequests().empty());
}

TEST(TemplateLint, TheCountdownTemplateIsSound) { EXPECT_EQ(LintTemplate(kCountdown), std::vector<std::string>{}); }

}  // namespace
