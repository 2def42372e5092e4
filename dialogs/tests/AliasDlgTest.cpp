// The alias window (modeless type 11) and the messages dialog it shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/common/AliasDlg.h"
#include "dialogs/common/ErrAndWarDlg.h"
#include "dialogs/interface/IVexaDlgApp.h"
#include "dialogs/tests/DlgTestSupport.h"
#include "platform/tests/UiTestApp.h"
#include "platform/ui/App.h"
#include "reports/ListServer.h"
#include "tests/support/BatchRun.h"

using namespace vx;
using dlgtest::DlgTest;

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class AliasDlgTest : public DlgTest {
protected:
    // The window comes from the library as a bare CWnd pointer, and the test takes ownership of
    // it. The downcast is unchecked, so it holds only while type 11 is a CDialog; a null result
    // gives an empty pointer. A host document's address travels as an integer, with 0 for none.
    std::unique_ptr<CDialog> Make(std::intptr_t document = 0) {
        CWnd* w = library.CreateModelessWindow(11, model.get(), nullptr, document);
        return std::unique_ptr<CDialog>(static_cast<CDialog*>(w));
    }
};

TEST_F(AliasDlgTest, InsertComposesLinesAndKeepsTheLastOneInSight) {
    auto dlg = Make();
    ASSERT_NE(dlg, nullptr);
    dlg->ShowWindow(SW_SHOW);
    EXPECT_TRUE(dlg->Type(1016, "pi"));
    EXPECT_EQ(dlg->GetDlgItemText(1016), "PI");
    dlg->Type(1211, "3.14");
    dlg->Click(1006);
    EXPECT_EQ(dlg->GetDlgItemText(1013), "PI = 3.14\r\n");
    auto* edit = dlg->GetControl<CEdit>(1013);
    EXPECT_EQ(edit->GetFirstVisibleLine(), 0);
    for (int i = 2; i <= 12; ++i) dlg->Click(1006);
    EXPECT_EQ(edit->GetLineCount(), 12);
    // Nine lines show: 4 to 12.
    EXPECT_EQ(edit->GetFirstVisibleLine(), 3);
}

TEST_F(AliasDlgTest, ApplyRunsTheAliasesAndShowsTheMessages) {
    auto dlg = Make();
    dlg->ShowWindow(SW_SHOW);
    // The first line is valid and the second uses Q, which nothing defines, so a single apply has
    // both an alias to take over and a message to show.
    const std::string text = "PI = 3.14\r\nY = Q + 1\r\n";
    dlg->Type(1013, text);
    std::string caption, messages, during;
    // Both flags start at the opposite of what is expected, so a script that never ran fails the
    // checks.
    bool cancelShown = true, okShown = false;
    std::string okText;
    // The script must be queued before the click that opens the messages dialog, because that
    // click returns only when the dialog has closed. What the dialog shows is copied into locals,
    // as its controls can't be asked afterwards.
    PushModalScript([&](CWnd& w) {
        auto& err = static_cast<CDialog&>(w);
        caption = err.GetWindowText();
        messages = err.GetDlgItemText(1100);
        okText = err.GetDlgItemText(IDOK);
        cancelShown = err.GetDlgItem(IDCANCEL)->IsWindowVisible();
        okShown = err.GetDlgItem(IDOK)->IsWindowVisible();
        w.Click(IDOK);
    });
    dlg->Click(1096);
    EXPECT_EQ(caption, "Error and warning messages");
    EXPECT_EQ(okText, "Close");
    EXPECT_TRUE(okShown);
    EXPECT_FALSE(cancelShown);
    EXPECT_TRUE(Has(messages, "'Q + 1' is not a valid value, alias or expression!")) << messages;
    // Outside the dialog the caller's resources serve again.
    EXPECT_EQ(LoadResourceString(62300), dlgtest::kCallerMessages);
    // The model keeps the text exactly as typed, including the line that drew the message.
    std::string stored;
    model->GetASCIICommand(CAliasDlg::kAliasGroup, &stored);
    EXPECT_EQ(stored, text);
    EXPECT_FALSE(dlg->GetDlgItem(IDCANCEL)->IsWindowEnabled());

    // The alias listing of the model holds what the window applied, as the same lines in a
    // command file give it.
    CListServer server(model.get());
    std::string listing;
    server.MakeListing(723, listing);
    EXPECT_TRUE(Has(listing, "PI              =        3.140")) << listing;
    const std::filesystem::path job = dir / "job";
    std::filesystem::create_directories(job);
    // The stream is a temporary and closes at the end of this statement, so the command file is
    // complete before the batch run reads it. Binary mode keeps the line ends as written.
    std::ofstream(job / "alias.inp", std::ios::binary) << text << "OUTPUT, MODEL, 723, \"alias.lst\"\r\n";
    const test::BatchResult r = test::RunBatch({"alias.inp"}, job);
    // The batch file may hold more than the listing, so the listing only has to occur in it as one
    // unbroken piece.
    EXPECT_TRUE(Has(test::ReadWholeFile(job / "alias.lst"), listing)) << r.out;
}

TEST_F(AliasDlgTest, OkHidesAndShowingAgainDropsWhatWasNotApplied) {
    auto dlg = Make();
    dlg->ShowWindow(SW_SHOW);
    dlg->Type(1013, "A = 1\r\n");
    // OK applies the text and hides the window without destroying it; the same object is shown
    // again below.
    dlg->Click(IDOK);
    EXPECT_FALSE(dlg->IsWindowVisible());
    std::string stored;
    model->GetASCIICommand(CAliasDlg::kAliasGroup, &stored);
    EXPECT_EQ(stored, "A = 1\r\n");

    dlg->ShowWindow(SW_SHOW);
    // The second alias is typed but never applied. Closing hides the window, and the next showing
    // loads the stored text again, so only A is left.
    dlg->Type(1013, "A = 1\r\nB = 2\r\n");
    EXPECT_TRUE(dlg->PressCloseBox());
    EXPECT_FALSE(dlg->IsWindowVisible());
    dlg->ShowWindow(SW_SHOW);
    EXPECT_EQ(dlg->GetDlgItemText(1013), "A = 1\r\n");
    // The dialog keys still reach it after its close box: Escape hides it again.
    EXPECT_TRUE(dlg->PressKey(VK_ESCAPE));
    EXPECT_FALSE(dlg->IsWindowVisible());
    // Dropping the unapplied line asks no question.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AliasDlgTest, AMoveTellsTheHostDocument) {
    uitest::CNoteApp app;
    ASSERT_TRUE(app.InitInstance());
    app.GetMainFrame()->ChooseMenuItem(ID_FILE_NEW);
    PumpMessages();
    uitest::CNoteView* view = app.ActiveView();
    ASSERT_NE(view, nullptr);
    auto dlg = Make(reinterpret_cast<std::intptr_t>(view->GetDocument()));
    dlg->ShowWindow(SW_SHOW);
    // The count is taken after the window is shown, so that only the move can raise it.
    const int before = view->updates;
    EXPECT_TRUE(dlg->Move(40, 50));
    EXPECT_EQ(view->updates, before + 1);
    EXPECT_EQ(view->hints.back(), CAliasDlg::kHintMoved);
    // The window goes first, while the document whose address it was given still exists. The exit
    // command is chosen before Run, so that the message loop has something to end it.
    dlg.reset();
    app.GetMainFrame()->ChooseMenuItem(ID_APP_EXIT);
    app.Run();
    app.ExitInstance();
}

// ---- The messages dialog, on the hand-stepped clock.

class ErrAndWarDlgTest : public DlgTest {
protected:
    // The library's resources over the caller's, as a call into the library has them.
    void SetUp() override {
        DlgTest::SetUp();
        // The guard is set after the base set-up and dropped before the base tear-down, so that
        // the two unwind in reverse order.
        m_library = std::make_unique<CResourceGuard>(GetDllResourceHandle());
    }
    void TearDown() override {
        m_library.reset();
        DlgTest::TearDown();
    }

private:
    std::unique_ptr<CResourceGuard> m_library;
};

TEST_F(ErrAndWarDlgTest, ClosesAsOkAtTheSixthTick) {
    CErrAndWarDlg dlg;
    dlg.SetMessages("Message");
    std::vector<std::string> shown;
    bool openAfterFive = false;
    PushModalScript([&](CWnd& w) {
        // Five ticks of 1000 ms take the text from 4 down to 0 with the dialog still open. The
        // script clicks nothing: the sixth tick, at 6000 ms, must close the dialog as OK.
        for (int i = 0; i < 5; ++i) {
            Advance(1000);
            shown.push_back(static_cast<CDialog&>(w).GetDlgItemText(2025));
        }
        openAfterFive = w.IsWindow();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(openAfterFive);
    EXPECT_EQ(ticks.Now(), 6000);
    EXPECT_EQ(shown, (std::vector<std::string>{"Terminates in 4 sec.", "Terminates in 3 sec.", "Terminates in 2 sec.",
                                               "Terminates in 1 sec.", "Terminates in 0 sec."}));
}

TEST_F(ErrAndWarDlgTest, StopTimerKeepsItOpenAndStopRunCancels) {
    CErrAndWarDlg dlg;
    // With 0 the dialog offers two ways out, "Continue" and "Stop run", instead of the single
    // "Close" button.
    dlg.SetCloseOnly(0);
    // The question mark makes sure that the empty text expected at the end was really read from
    // the dialog.
    std::string ok, cancel, after = "?";
    bool open = false;
    PushModalScript([&](CWnd& w) {
        auto& d = static_cast<CDialog&>(w);
        ok = d.GetDlgItemText(IDOK);
        cancel = d.GetDlgItemText(IDCANCEL);
        // Two seconds pass first, so the countdown is already running when it is stopped. The
        // minute that follows is ten times the six seconds after which the dialog would close by
        // itself.
        Advance(2000);
        w.Click(3);
        Advance(60000);
        open = w.IsWindow();
        after = d.GetDlgItemText(2025);
        w.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(ok, "Continue");
    EXPECT_EQ(cancel, "Stop run");
    EXPECT_TRUE(open);
    EXPECT_EQ(after, "");
}

}  // namespace
