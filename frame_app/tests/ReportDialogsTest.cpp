// The frame program's report settings and message dialogs, driven headless by control id: the
// messages dialog's count-down on a stepped clock, the page set-up's heights and widths, project
// data and the small project dialogs, the document set-up through the report view with its
// chapter and front-page dialogs and the plot-text dialog, the About box's link and the splash
// window. Every box the dialogs show is answered by the test's handler.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "frame_app/FrameApp.h"
#include "frame_app/plots/PlotTextDlg.h"
#include "frame_app/shell/AboutDlg.h"
#include "frame_app/shell/DocumentDlg.h"
#include "frame_app/shell/ErrAndWarDlg.h"
#include "frame_app/shell/FrameResources.h"
#include "frame_app/shell/PageDlg.h"
#include "frame_app/shell/ProjectDataDlg.h"
#include "frame_app/shell/SplashWnd.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "frame_app/shell/VexaFrameView.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "platform/Process.h"
#include "platform/tests/UiTestSupport.h"
#include "platform/ui/Controls.h"
#include "platform/ui/StaticLink.h"
#include "reports/FrameDoc.h"
#include "tests/support/BatchRun.h"
#include "tests/support/ProgramShell.h"
#include "tests/support/TestPaths.h"

using namespace vx;
using namespace vx::programtest;

namespace {

// ==== Dialogs alone, on the stepped clock, with the program's strings

class FrameDialogs : public UiTest {
protected:
    // Being a member, the guard holds through the whole body of a test and is released before the
    // UiTest part of the fixture goes down.
    CResourceGuard resources{FrameResources()};
};

// Reads the list as shown rather than the array behind it, so the checks cover the redraw as well.
// A missing list box and an empty one both give an empty vector.
std::vector<std::string> ListLines(CDialog& dlg, int id) {
    std::vector<std::string> lines;
    if (auto* list = dlg.GetControl<CListBox>(id))
        for (int i = 0; i < list->GetCount(); ++i) lines.push_back(list->GetText(i));
    return lines;
}

// -2 is kept for a missing list box; a list with nothing selected gives CListBox::kError, which
// one test compares with.
int Selected(CDialog& dlg, int id) {
    auto* list = dlg.GetControl<CListBox>(id);
    return list ? list->GetCurSel() : -2;
}

// Click toggles a box, so it is sent only when the state differs from `on`; a second click would
// undo the first. Going through Click rather than writing the state keeps the dialog's own
// handling of the button in the test. `on` is 0 or 1, the values IsDlgButtonChecked is compared
// with.
void SetCheck(CDialog& dlg, int id, int on) {
    if (dlg.IsDlgButtonChecked(id) != on) {
        EXPECT_TRUE(dlg.Click(id)) << id;
    }
}

// A control that does not exist counts as not visible, so an EXPECT_FALSE on this also holds when
// the id is missing from the dialog.
bool Visible(CDialog& dlg, int id) {
    CWnd* c = dlg.GetDlgItem(id);
    return c && c->IsWindowVisible();
}

}  // namespace

// The script clicks nothing, so the IDOK that DoModal returns can only come from the dialog's own
// count. Five ticks of 1000 ms show 4, 3, 2, 1 and 0 with the window still open; the close comes
// with the tick after "0 sec.".
TEST_F(FrameDialogs, TheMessagesDialogCountsDownFromFourAndClosesAsOkOnTheSixthTick) {
    // Only m_Errors changes what the dialog does between the rows; the text is the same and
    // m_Warnings is not set. One error gives a lone "Close" button. No errors gives "Continue"
    // beside "Stop run". In the first row the hidden cancel button still has its caption "Cancel",
    // which is why a text is expected for it too.
    const struct {
        const char* what;
        int errors;
        const char* ok;
        bool cancelShown;
        const char* cancel;
    } rows[] = {
        {"errors: close only", 1, "Close", false, "Cancel"},
        {"warnings only: continue or stop the run", 0, "Continue", true, "Stop run"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        frame::CErrAndWarDlg dlg;
        dlg.m_Text = "ELEM, 12: node 40 is not defined\r\nELEM, 13: node 41 is not defined\r\nNODE, 3: twice\r\n";
        dlg.m_Errors = r.errors;
        // Filled inside the script and compared after DoModal, because the controls can be read
        // only while the dialog is open. Should the script not run, they stay empty and the
        // comparisons fail.
        std::vector<std::string> shown, texts;
        bool openAfterFive = false;
        // Queued before DoModal, which does not return until the dialog has ended; the script is
        // what acts while it is open. The same order holds for each script in these tests.
        PushModalScript([&](CWnd&) {
            texts = {dlg.GetWindowText(), dlg.GetDlgItemText(frame::CErrAndWarDlg::kIdFrame),
                     dlg.GetDlgItemText(frame::CErrAndWarDlg::kIdMessages), dlg.GetDlgItemText(IDOK),
                     dlg.GetDlgItemText(IDCANCEL)};
            EXPECT_EQ(Visible(dlg, IDCANCEL), r.cancelShown);
            for (int i = 0; i < 5; ++i) {
                Advance(1000);
                shown.push_back(dlg.GetDlgItemText(frame::CErrAndWarDlg::kIdCountDown));
            }
            // Taken after the fifth tick, when the count reads 0, to pin down that reaching zero
            // does not itself close the dialog.
            openAfterFive = dlg.IsWindow();
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_TRUE(openAfterFive);
        EXPECT_EQ(texts, (std::vector<std::string>{"Error and warning messages", "Error messages", dlg.m_Text, r.ok,
                                                   r.cancel}));
        EXPECT_EQ(shown,
                  (std::vector<std::string>{"Terminates in 4 sec.", "Terminates in 3 sec.", "Terminates in 2 sec.",
                                            "Terminates in 1 sec.", "Terminates in 0 sec."}));
    }
}

TEST_F(FrameDialogs, StopTimerEmptiesTheCountAndTheMessagesDialogWaitsForStopRun) {
    frame::CErrAndWarDlg dlg;
    dlg.m_Warnings = 1;
    PushModalScript([&](CWnd&) {
        // Two ticks: the first shows 4, the second 3.
        Advance(2000);
        EXPECT_EQ(dlg.GetDlgItemText(frame::CErrAndWarDlg::kIdCountDown), "Terminates in 3 sec.");
        EXPECT_TRUE(dlg.Click(frame::CErrAndWarDlg::kIdStopTimer));
        EXPECT_EQ(dlg.GetDlgItemText(frame::CErrAndWarDlg::kIdCountDown), "");
        // Sixty seconds is ten times the six ticks that would have closed the dialog, so a timer
        // that was still running would show here, either by a new text or by a closed window.
        Advance(60000);
        EXPECT_TRUE(dlg.IsWindow());
        EXPECT_EQ(dlg.GetDlgItemText(frame::CErrAndWarDlg::kIdCountDown), "");
        dlg.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// The dialog is opened in kModePlot in each row. A null text opens as an empty field and comes
// back as an empty string, and a cancelled edit leaves m_Text as it was given: "Shear" typed over
// "Moments" still gives "Moments".
TEST_F(FrameDialogs, ThePlotTextDialogEditsItsTextAndNeverShowsHeaderOrFooter) {
    const struct {
        const char* what;
        const char* given;
        const char* typed;  // null: left as shown
        int end;
        const char* shown;
        const char* result;
    } rows[] = {
        {"no text, OK", nullptr, nullptr, IDOK, "", ""},
        {"renamed", "Moments", "Moments, ULS", IDOK, "Moments", "Moments, ULS"},
        {"cancelled", "Moments", "Shear", IDCANCEL, "Moments", "Moments"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        CPlotTextDlg dlg(nullptr, r.given, CPlotTextDlg::kModePlot);
        std::string caption, shown;
        PushModalScript([&](CWnd&) {
            caption = dlg.GetWindowText();
            shown = dlg.GetDlgItemText(CPlotTextDlg::kIdText);
            EXPECT_FALSE(Visible(dlg, CPlotTextDlg::kIdHeader));
            EXPECT_FALSE(Visible(dlg, CPlotTextDlg::kIdFooter));
            EXPECT_EQ(dlg.GetDlgItemText(CPlotTextDlg::kIdLabel), "Text to plot:");
            // Pressing help must neither close the dialog nor send a help request; the empty
            // TakeHelpRequests() below checks the second, and the typing that follows needs the
            // first.
            dlg.Click(CPlotTextDlg::kIdHelp);
            if (r.typed) dlg.Type(CPlotTextDlg::kIdText, r.typed);
            dlg.Click(r.end);
        });
        EXPECT_EQ(dlg.DoModal(), r.end);
        EXPECT_EQ(caption, "Edit text to be shown on plot:");
        EXPECT_EQ(shown, r.shown);
        EXPECT_EQ(dlg.m_Text, r.result);
        EXPECT_EQ(dlg.m_Header + dlg.m_Footer, 0);
        EXPECT_TRUE(TakeHelpRequests().empty());
    }
}

// The numbers in the list come from the position in the array, not from the figure, so deleting A
// from A, B, C turns B from Fig.2.2 into Fig.2.1. The dialog works directly on the array behind
// m_Plots, which is why plots.size() can be checked while it is open.
TEST_F(FrameDialogs, TheChapterDialogRenumbersItsFiguresAfterEveryDeleteMoveAndEdit) {
    CFrameDocText::PlotArray plots;
    for (const char* caption : {"A", "B", "C"}) {
        plots.push_back(std::make_unique<CFrameDocPlot>());
        plots.back()->SetText(caption);
    }
    CCustResultDlg dlg;
    dlg.m_Chapter = 2;
    dlg.m_Plots = &plots;
    // Index 19 switches on the figure block. The steel dialog further down leaves its parts unset
    // and so numbers its caption Fig.0.1; here, with m_Chapter 2, the captions start at Fig.2.1.
    dlg.m_Parts[19] = 1;
    using C = CCustChapterDlg;
    PushModalScript([&](CWnd&) {
        EXPECT_EQ(ListLines(dlg, C::kIdList),
                  (std::vector<std::string>{"Fig.2.1    A", "Fig.2.2    B", "Fig.2.3    C"}));
        // Nothing selected: the buttons do nothing.
        dlg.Click(C::kIdDelete);
        EXPECT_EQ(plots.size(), 3u);
        // With A deleted the selection stays on row 0, now B. Up has no effect there. Down swaps B
        // with C and the selection follows B to row 1, so the edit below opens with "B".
        dlg.SelectItem(C::kIdList, 0);
        dlg.Click(C::kIdDelete);
        EXPECT_EQ(ListLines(dlg, C::kIdList), (std::vector<std::string>{"Fig.2.1    B", "Fig.2.2    C"}));
        EXPECT_EQ(Selected(dlg, C::kIdList), 0);
        dlg.Click(C::kIdUp);  // the first up: nothing
        EXPECT_EQ(ListLines(dlg, C::kIdList), (std::vector<std::string>{"Fig.2.1    B", "Fig.2.2    C"}));
        dlg.Click(C::kIdDown);
        EXPECT_EQ(ListLines(dlg, C::kIdList), (std::vector<std::string>{"Fig.2.1    C", "Fig.2.2    B"}));
        EXPECT_EQ(Selected(dlg, C::kIdList), 1);
        dlg.Click(C::kIdDown);  // the last down: nothing
        EXPECT_EQ(ListLines(dlg, C::kIdList), (std::vector<std::string>{"Fig.2.1    C", "Fig.2.2    B"}));
        EXPECT_EQ(Selected(dlg, C::kIdList), 1);
        // A caption longer than any line buffer is kept whole.
        const std::string longCaption(150, 'x');
        // The edit button opens the text dialog and returns only when that has ended, so its
        // script has to be queued before the click. It nests inside the running script of the
        // chapter dialog.
        PushModalScript([&](CWnd& w) {
            auto& text = static_cast<CDialog&>(w);
            EXPECT_EQ(text.GetDlgItemText(CPlotTextDlg::kIdText), "B");
            text.Type(CPlotTextDlg::kIdText, longCaption);
            text.Click(IDOK);
        });
        dlg.Click(C::kIdEdit);
        EXPECT_EQ(ListLines(dlg, C::kIdList), (std::vector<std::string>{"Fig.2.1    C", "Fig.2.2    " + longCaption}));
        EXPECT_EQ(Selected(dlg, C::kIdList), 1);
        // The part boxes: "Displacements" (index 3) ticked.
        SetCheck(dlg, 1446, 1);
        dlg.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(plots.size(), 2u);
    EXPECT_EQ(plots[1]->GetText(), std::string(150, 'x'));
    EXPECT_EQ(dlg.m_Parts[3], 1);
    EXPECT_EQ(dlg.m_Parts[19], 1);  // no box: passed through

    // Deleting the only figure leaves an empty list with nothing selected; a chapter without its
    // figure block numbers its captions 0.
    CFrameDocText::PlotArray one;
    one.push_back(std::make_unique<CFrameDocPlot>());
    one.back()->SetText("Section 4");
    // The second dialog is given no chapter flags, only the figures, to show the numbering without
    // a figure block and the list running empty.
    CCustomSteelDesignDlg steel;
    steel.m_Plots = &one;
    PushModalScript([&](CWnd&) {
        EXPECT_EQ(ListLines(steel, C::kIdList), std::vector<std::string>{"Fig.0.1    Section 4"});
        steel.SelectItem(C::kIdList, 0);
        steel.Click(C::kIdDelete);
        EXPECT_TRUE(ListLines(steel, C::kIdList).empty());
        EXPECT_EQ(Selected(steel, C::kIdList), CListBox::kError);
        // Delete all on a list that is already empty has to be harmless; the dialog must still be
        // open to take the Cancel that follows.
        steel.Click(C::kIdDeleteAll);
        steel.Click(IDCANCEL);
    });
    EXPECT_EQ(steel.DoModal(), IDCANCEL);
    EXPECT_TRUE(one.empty());  // the array is edited in place: the opener hands a copy
}

// A line end is added only where one is missing: "Bru" becomes "Bru\r\n", "Bru\r\n" is not
// doubled, and an empty text stays empty rather than turning into a blank line. 501 characters,
// one over the limit, bring up the prompt and keep the dialog open.
TEST_F(FrameDialogs, TheFrontPageTextEndsWithALineEndAndHoldsAtMost500Characters) {
    const struct {
        std::string typed;
        int result;
        std::string text;
        const char* prompt;
    } rows[] = {
        {"Bru", IDOK, "Bru\r\n", nullptr},
        {"Bru\r\n", IDOK, "Bru\r\n", nullptr},
        {"", IDOK, "", nullptr},
        {std::string(501, 'a'), IDCANCEL, "", "Please enter no more than 500 characters."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed.substr(0, 10));
        boxes.clear();
        CCustFrontDlg dlg;
        dlg.m_Text = "old";
        PushModalScript([&](CWnd&) {
            EXPECT_EQ(dlg.GetWindowText(), "Front page");
            dlg.Type(CCustFrontDlg::kIdText, r.typed);
            dlg.Click(IDOK);
            // A refused OK leaves the dialog open, and DoModal would not return without this
            // Cancel. In the accepted rows no box was shown and the dialog has already ended with
            // IDOK.
            if (!boxes.empty()) dlg.Click(IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), r.result);
        // A refused text is not the opener's: it takes m_Text only after IDOK.
        if (r.result == IDOK) {
            EXPECT_EQ(dlg.m_Text, r.text);
        }
        EXPECT_EQ(boxes, r.prompt ? std::vector<std::string>{r.prompt} : std::vector<std::string>{});
    }
}

// The field is in minutes and the model in milliseconds: 15 x 60000 = 900000, and the stored
// 300000 opens as "5". There are two limits. The field itself takes 1 to 100000; what passes that
// must also fit an int as milliseconds. 35791 x 60000 = 2147460000 lies under 2147483647, while
// 35792 x 60000 = 2147520000 does not, hence the 35791 in the second prompt.
TEST_F(FrameDialogs, TheBackupOptionsStoreMinutesAsMillisecondsAndRefuseWhatDoesNotFit) {
    const struct {
        const char* typed;
        int result;
        int stored;
        const char* prompt;
    } rows[] = {
        {"15", IDOK, 900000, nullptr},
        {"0", IDCANCEL, 300000, "Please enter an integer between 1 and 100000."},
        {"100001", IDCANCEL, 300000, "Please enter an integer between 1 and 100000."},
        // 50000 minutes are 3e9 ms, more than the interval's int holds: refused, not wrapped.
        {"50000", IDCANCEL, 300000, "Please enter an integer between 1 and 35791."},
        {"35791", IDOK, 35791 * 60000, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed);
        boxes.clear();
        // A new structure for each row, so that the 300000 expected after a refusal is the value
        // set here and not one left by an accepted row.
        CStructure s(2);
        s.SetAutoBackupInt(300000);
        CAutoBackupDlg dlg(&s);
        std::string opened;
        bool enabledAfterClick = false;
        PushModalScript([&](CWnd&) {
            opened = dlg.GetDlgItemText(CAutoBackupDlg::kIdInterval);
            EXPECT_FALSE(dlg.GetDlgItem(CAutoBackupDlg::kIdInterval)->IsWindowEnabled());
            // The interval field opens disabled and is released by the enable box, so this click
            // has to come before the typing. The same box decides GetAutoBackup(): 1 after an
            // accepted OK, still 0 after a refusal, although it was ticked.
            dlg.Click(CAutoBackupDlg::kIdEnable);
            enabledAfterClick = dlg.GetDlgItem(CAutoBackupDlg::kIdInterval)->IsWindowEnabled();
            dlg.Type(CAutoBackupDlg::kIdInterval, r.typed);
            dlg.Click(IDOK);
            if (!boxes.empty()) dlg.Click(IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), r.result);
        EXPECT_EQ(opened, "5");
        EXPECT_TRUE(enabledAfterClick);
        EXPECT_EQ(s.GetAutoBackupInt(), r.stored);
        EXPECT_EQ(s.GetAutoBackup(), r.result == IDOK ? 1 : 0);
        EXPECT_EQ(boxes, r.prompt ? std::vector<std::string>{r.prompt} : std::vector<std::string>{});
    }
    // No script is queued: without a structure the dialog has to end by itself as cancelled.
    CAutoBackupDlg none(nullptr);
    EXPECT_EQ(none.DoModal(), IDCANCEL);
}

TEST_F(FrameDialogs, TheProjectDialogStoresNumberAndNameAndTheSaveQuestionShowsItsText) {
    CStructure s(2);
    CProjectDlg project(&s);
    // Only the number is typed over. The name field is left as it opened, so the last check shows
    // that OK writes the untouched name back unchanged.
    PushModalScript([&](CWnd&) {
        EXPECT_EQ(project.GetWindowText(), "Project data");
        EXPECT_EQ(project.GetDlgItemText(CProjectDlg::kIdNumber), "1000");
        EXPECT_EQ(project.GetDlgItemText(CProjectDlg::kIdName), "Structure no. 1");
        EXPECT_EQ(project.GetDlgItemText(IDOK), "Close");
        project.Type(CProjectDlg::kIdNumber, "4711");
        project.Click(IDOK);
    });
    EXPECT_EQ(project.DoModal(), IDOK);
    EXPECT_EQ(s.GetProjectNo(), 4711);
    EXPECT_EQ(s.GetName(), "Structure no. 1");

    CSaveDataDlg save;
    save.m_Text = "Save the changes?";
    std::vector<std::string> texts;
    PushModalScript([&](CWnd&) {
        texts = {save.GetWindowText(), save.GetDlgItemText(CSaveDataDlg::kIdText), save.GetDlgItemText(IDOK),
                 save.GetDlgItemText(IDCANCEL)};
        save.Click(IDCANCEL);
    });
    EXPECT_EQ(save.DoModal(), IDCANCEL);
    EXPECT_EQ(texts, (std::vector<std::string>{"Save data", "Save the changes?", "Yes", "No"}));
}

// The start dialog: each of its three buttons stores the typed number and title and ends with its
// start; a title over 30 characters keeps the dialog open and the model untouched; without a
// model the dialog ends as cancelled.
TEST_F(FrameDialogs, TheStartDialogStoresTheProjectAndTellsTheStartChosen) {
    // The order matters: the test expects GetChoice() to be the index plus one, so kIdBlank gives
    // 1, kIdMiddle 2 and kIdFrame 3. 0 is left for no choice, as after the refused title below.
    const int buttons[] = {CStartDlg::kIdBlank, CStartDlg::kIdMiddle, CStartDlg::kIdFrame};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        CStructure s(2);
        CStartDlg start(&s);
        std::vector<std::string> opened;
        bool pictures = false;
        PushModalScript([&](CWnd&) {
            opened = {start.GetWindowText(), start.GetDlgItemText(CStartDlg::kIdTitle),
                      start.GetDlgItemText(CStartDlg::kIdNumber)};
            pictures = FrameResources().FindBitmap(CStartDlg::kBlankPicture) &&
                       FrameResources().FindBitmap(CStartDlg::kFramePicture);
            start.Type(CStartDlg::kIdTitle, "Sundet bridge");
            start.Type(CStartDlg::kIdNumber, "2207");
            start.Click(buttons[i]);
        });
        EXPECT_EQ(start.DoModal(), IDOK);
        EXPECT_EQ(opened, (std::vector<std::string>{"Start new project", "New project", "1"}));
        EXPECT_TRUE(pictures);
        EXPECT_EQ(start.GetChoice(), i + 1);
        EXPECT_EQ(s.GetProjectNo(), 2207);
        EXPECT_EQ(s.GetName(), "Sundet bridge");
    }
    CStructure s(2);
    const std::string name = s.GetName();
    CStartDlg tooLong(&s);
    PushModalScript([&](CWnd&) {
        // 31 characters, one above the limit of 30. The refusal must leave both the name and the
        // choice alone, so the later Cancel gives GetChoice() 0 even though a start button was
        // pressed.
        tooLong.Type(CStartDlg::kIdTitle, std::string(31, 'x'));
        tooLong.Click(CStartDlg::kIdBlank);
        EXPECT_TRUE(tooLong.IsWindow()) << "a refused title keeps the dialog open";
        tooLong.Click(IDCANCEL);
    });
    EXPECT_EQ(tooLong.DoModal(), IDCANCEL);
    EXPECT_EQ(s.GetName(), name);
    EXPECT_EQ(tooLong.GetChoice(), 0);
    CStartDlg none(nullptr);
    // Here a start button is pressed, and the result is still IDCANCEL, since there is no
    // structure to store the project in.
    PushModalScript([&](CWnd&) { none.Click(CStartDlg::kIdMiddle); });
    EXPECT_EQ(none.DoModal(), IDCANCEL);
}

TEST(FrameDialogTemplates, EveryTemplateIsInTheProgramsModule) {
    // A failing id is printed by the streamed message, so one run tells all the missing templates
    // rather than the first one only.
    for (int id : {100, 130, 131, 132, 138, 144, 158, 164, 167, 174, 175, 180, 181, 238, 246, 270, 272, 282, 322, 333})
        EXPECT_NE(FrameResources().FindTemplate(id), nullptr) << id;
    EXPECT_NE(FrameResources().FindBitmap(CSplashWnd::kBitmapId), nullptr);
    EXPECT_NE(FrameResources().FindBitmap(frame::CAutoUpdateDlg::kButtonPictureId), nullptr);
    // Compared with an empty list instead of tested for emptiness, so that a failure prints the
    // findings themselves.
    EXPECT_EQ(LintResourceModule(FrameResources()), std::vector<std::string>{});
}

// ==== Through the report view of the program

namespace {

// Drives the dialogs as the program opens them: each test runs a view command on a real document
// and then reads the document. SetUp leaves one new project open with its modified flag cleared,
// so a later IsModified() speaks for the command under test alone.
class ReportSettings : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<CVexaFrameApp>();
        ASSERT_TRUE(app->InitInstance());
        app->GetDlgLibrary().Free();  // a new project is made unasked
        ASSERT_TRUE(Choose(*app, ID_FILE_NEW));
        // The ASSERTs keep the order in which the pointers are needed: the document before its
        // view list, a non-empty list before front(). A failure in SetUp also keeps gtest from
        // running the test body.
        doc = dynamic_cast<CVexaFrameDoc*>(GetActiveDocument());
        ASSERT_NE(doc, nullptr);
        ASSERT_FALSE(doc->GetViews().empty());
        view = dynamic_cast<CVexaFrameView*>(doc->GetViews().front());
        ASSERT_NE(view, nullptr);
        doc->SetModifiedFlag(false);
    }
    void TearDown() override {
        // Scripts a failed test left behind are dropped first; otherwise one of them could drive a
        // dialog that opens while the program closes.
        ClearModalScripts();
        CloseProgram(app);
    }
    // Runs a view command with `script` driving its dialog.
    void Run(void (CVexaFrameView::*command)(), std::function<void(CDialog&)> script) {
        PushModalScript([script](CWnd& w) { script(static_cast<CDialog&>(w)); });
        (view->*command)();
        ClearModalScripts();
    }
    // The figure is handed over to the document by the move; a test finds it again by its caption,
    // through Captions.
    void AddPlot(int chapter, int part, const std::string& caption) {
        auto plot = std::make_unique<CFrameDocPlot>();
        plot->SetText(caption);
        doc->AddPlotToPart(chapter, part, std::move(plot));
    }
    // Gives an empty list both for a part that has no block and for a block without figures. Where
    // the difference matters, a test asks FindText itself.
    std::vector<std::string> Captions(int chapter, int part) {
        std::vector<std::string> out;
        if (const CFrameDocText* t = doc->FindText(chapter, part))
            for (const auto& p : t->GetPlotArray()) out.push_back(p->GetText());
        return out;
    }

    // Declared before `app`, so the log is destroyed after it and can still take a box shown while
    // the program goes down. `doc` and `view` own nothing; the last test points them at a document
    // it opens.
    BoxLog boxes;
    std::unique_ptr<CVexaFrameApp> app;
    CVexaFrameDoc* doc = nullptr;
    CVexaFrameView* view = nullptr;
};

// A snapshot of the layout, compared as a whole by the defaulted ==, which takes the arrays
// element by element. StateOf fills it by position, so the order of the members here and of the
// values there must stay the same; nearly all are ints, and a swap would still compile.
struct PageState {
    std::string header, footer, prefix;
    int flags[6];
    int margins[4], start, headerHeight, footerHeight, textWidth, plotHeight, screenText, screenPlot;
    bool operator==(const PageState&) const = default;
};

PageState StateOf(const CVexaFrameDoc& d) {
    return {d.GetHeaderText(),
            d.GetFooterText(),
            d.GetPageNoText(),
            {d.GetInclHeader(), d.GetInclFooter(), d.GetInclPageNumber(), d.GetInclProjectNumber(), d.GetInclDate(),
             d.GetInclResponsible()},
            {d.GetTopMargin(), d.GetBottomMargin(), d.GetLeftMargin(), d.GetRightMargin()},
            d.GetStartPageNo(),
            d.GetHeaderHeight(),
            d.GetFooterHeight(),
            d.GetTextWidth(),
            d.GetPaperPlotHeight(),
            d.GetScreenTextWidth(),
            d.GetScreenPlotWidth()};
}

// The line ends stand between the lines and not after the last: Lines(3) is
// "line\r\nline\r\nline". The text therefore counts as exactly n lines in the height rows, and
// Lines(0) would be empty.
std::string Lines(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) text += (i > 1 ? "\r\n" : "") + std::string("line");
    return text;
}

}  // namespace

// The header heights fit 40 plus the larger of the title block and 37 per text line. One line: 185
// + 40 = 225. Twelve lines: 444 + 40 = 484. Three lines beside page and project number only, a
// block of 74: 111 + 40 = 151. Thirteen lines would need 521 and are refused. The footer rows fit
// 40 + 40 per line, an empty text counting as one: 80, 160 for three, 480 for eleven; twelve would
// need 520.
TEST_F(ReportSettings, PageSetupDerivesTheHeightsAndRefusesTooHighOnesWithoutStoringAnything) {
    using P = frame::CPageDlg;
    const struct {
        const char* what;
        int header, pageNo, projectNo, date, responsible;
        std::string headerText;
        int footer;
        std::string footerText;
        int headerHeight, footerHeight;  // -1: refused
        const char* refusal;
    } rows[] = {
        {"everything, one line", 1, 1, 1, 1, 1, "Bru", 1, "", 225, 80, nullptr},
        {"12 lines", 1, 1, 1, 1, 1, Lines(12), 1, "", 484, 80, nullptr},
        {"13 lines", 1, 1, 1, 1, 1, Lines(13), 1, "", -1, -1, P::kHeaderTooLarge},
        {"page and project number, three lines", 1, 1, 1, 0, 0, Lines(3), 0, "", 151, 0, nullptr},
        {"header off", 0, 1, 1, 1, 1, Lines(13), 0, "", 0, 0, nullptr},
        {"footer of 3 lines", 0, 0, 0, 0, 0, "", 1, Lines(3), 0, 160, nullptr},
        {"footer of 11 lines", 0, 0, 0, 0, 0, "", 1, Lines(11), 0, 480, nullptr},
        {"footer of 12 lines", 0, 0, 0, 0, 0, "", 1, Lines(12), -1, -1, P::kFooterTooLarge},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        boxes.texts.clear();
        doc->SetModifiedFlag(false);
        // Taken anew in each row, since the document carries the layout over from the row before.
        // A refused row is compared with the last accepted layout, not with the one of a new
        // project.
        const PageState before = StateOf(*doc);
        std::string caption;
        Run(&CVexaFrameView::OnPageSetup, [&](CDialog& dlg) {
            caption = dlg.GetWindowText();
            // All six boxes are set in each row, also those the row does not care about, because
            // the dialog opens with what the previous accepted row stored.
            SetCheck(dlg, P::kIdInclHeader, r.header);
            SetCheck(dlg, P::kIdInclPageNo, r.pageNo);
            SetCheck(dlg, P::kIdInclProjectNo, r.projectNo);
            SetCheck(dlg, P::kIdInclDate, r.date);
            SetCheck(dlg, P::kIdInclResponsible, r.responsible);
            SetCheck(dlg, P::kIdInclFooter, r.footer);
            dlg.Type(P::kIdHeader, r.headerText);
            dlg.Type(P::kIdFooter, r.footerText);
            dlg.Click(IDOK);
            if (!boxes.texts.empty()) dlg.Click(IDCANCEL);
        });
        EXPECT_EQ(caption, "Document page");
        if (r.refusal) {
            EXPECT_EQ(boxes.texts, std::vector<std::string>{r.refusal});
            // Cancel after the refusal: the layout as it was, no change recorded.
            EXPECT_TRUE(StateOf(*doc) == before);
            EXPECT_FALSE(doc->IsModified());
            continue;
        }
        // The streamed text is evaluated only when the check fails, and then there is a box, so
        // indexing [0] does not touch an empty vector.
        EXPECT_TRUE(boxes.texts.empty()) << boxes.texts[0];
        EXPECT_EQ(doc->GetHeaderHeight(), r.headerHeight);
        EXPECT_EQ(doc->GetFooterHeight(), r.footerHeight);
        // The text is stored even where the header is switched off: the "header off" row keeps its
        // thirteen lines, which are not refused as too high because the height is 0.
        EXPECT_EQ(doc->GetHeaderText(), r.headerText);
        EXPECT_EQ(doc->GetInclHeader(), r.header);
        EXPECT_TRUE(doc->IsModified());
    }
}

// Narrower margins pull the sizes down together; wider room does not push them up. From 1750 to
// 1700 the figure height becomes two thirds of 1700, cut to 1133. The screen sizes agree with the
// paper sizes times 72 / 254, cut to whole numbers: 1750 gives 496, 1167 gives 330, 1700 gives 481
// and 1133 gives 321.
TEST_F(ReportSettings, NarrowerMarginsNarrowTheTextAndItsFiguresAndBadMarginsStoreNothing) {
    using P = frame::CPageDlg;
    const struct {
        const char* what;
        const char* left;
        const char* right;
        const char* prompt;
        int textWidth, plotHeight, screenText, screenPlot;
    } rows[] = {
        {"20 and 20", "20", "20", nullptr, 1700, 1133, 481, 321},
        {"7 and 7: wider, unchanged", "7", "7", nullptr, 1750, 1167, 496, 330},
        {"right 21", "20", "21", "Please enter an integer between 7 and 20.", 1750, 1167, 496, 330},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        boxes.texts.clear();
        // The four sizes are put back before each row. Without this the second row would start
        // from the 1700 of the first, and "unchanged" would not mean 1750.
        doc->SetTextWidth(1750);
        doc->SetPaperPlotHeight(1167);
        doc->SetScreenTextWidth(496);
        doc->SetScreenPlotWidth(330);
        // In the refused row this is 70, left by the row before, while 20 is typed in the valid
        // left field. Had that field been stored before the right one was refused, the margin
        // would read 200.
        const int left = doc->GetLeftMargin();
        Run(&CVexaFrameView::OnPageSetup, [&](CDialog& dlg) {
            dlg.Type(P::kIdLeft, r.left);
            dlg.Type(P::kIdRight, r.right);
            dlg.Click(IDOK);
            if (!boxes.texts.empty()) {
                // Has to be asked while the dialog is open, before the Cancel: the refusal puts
                // the focus on the field that caused it.
                EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(P::kIdRight));
                dlg.Click(IDCANCEL);
            }
        });
        EXPECT_EQ(boxes.texts, r.prompt ? std::vector<std::string>{r.prompt} : std::vector<std::string>{});
        EXPECT_EQ(doc->GetTextWidth(), r.textWidth);
        EXPECT_EQ(doc->GetPaperPlotHeight(), r.plotHeight);
        EXPECT_EQ(doc->GetScreenTextWidth(), r.screenText);
        EXPECT_EQ(doc->GetScreenPlotWidth(), r.screenPlot);
        // The margin is typed in units ten times the stored ones: 20 is kept as 200, 7 as 70.
        EXPECT_EQ(doc->GetLeftMargin(), r.prompt ? left : std::stoi(r.left) * 10);
    }
}

TEST_F(ReportSettings, ProjectDataTakesTheMaterialsModuliAndRefusesABadRatio) {
    using P = CProjectDataDlg;
    CStructure& s = *doc->GetStructure();
    // Both are emptied because the title is copied into the header only when the header has no
    // text; the second run below sets "H" to show the other case.
    s.SetName("");
    doc->SetHeaderText("");
    // Steel chosen over a typed modulus; the title becomes the empty header.
    std::vector<std::string> afterSteel;
    Run(&CVexaFrameView::OnProjectData, [&](CDialog& dlg) {
        EXPECT_EQ(dlg.GetWindowText(), "Project data");
        EXPECT_EQ(dlg.IsDlgButtonChecked(P::kIdConcrete), 1);
        dlg.Type(P::kIdYoung, "35000");
        dlg.Type(P::kIdTitle, "Bru over elva");
        // Choosing a material overwrites both moduli at once, so the typed 35000 is gone before OK
        // and is never stored. The title, typed just before, must survive the click.
        dlg.Click(P::kIdSteel);
        afterSteel = {dlg.GetDlgItemText(P::kIdYoung), dlg.GetDlgItemText(P::kIdPoisson),
                      dlg.GetDlgItemText(P::kIdTitle)};
        dlg.Click(IDOK);
    });
    EXPECT_EQ(afterSteel, (std::vector<std::string>{"210000", "0.3", "Bru over elva"}));
    EXPECT_EQ(s.GetFrameYModulus(), 210000.0);
    EXPECT_EQ(s.GetFramePoisson(), 0.3);
    EXPECT_EQ(s.GetName(), "Bru over elva");
    EXPECT_EQ(doc->GetHeaderText(), "Bru over elva");
    EXPECT_TRUE(doc->IsModified());

    // Reopened: "Concrete" again whatever the values; a header present stays.
    doc->SetHeaderText("H");
    doc->SetModifiedFlag(false);
    Run(&CVexaFrameView::OnProjectData, [&](CDialog& dlg) {
        // The material button is not derived from the stored values: the model holds steel's
        // 210000 and 0.3, and the dialog still opens on concrete. Opening it must not put
        // concrete's moduli in the fields either, or a plain OK would change the model.
        EXPECT_EQ(dlg.IsDlgButtonChecked(P::kIdConcrete), 1);
        EXPECT_EQ(dlg.IsDlgButtonChecked(P::kIdSteel), 0);
        EXPECT_EQ(dlg.GetDlgItemText(P::kIdYoung), "210000");
        dlg.Type(P::kIdTitle, "Ny bru");
        dlg.Type(P::kIdResponsible, "KJ");
        dlg.Click(IDOK);
    });
    EXPECT_EQ(doc->GetHeaderText(), "H");
    EXPECT_EQ(doc->GetReportResponsible(), "KJ");

    // A ratio of 1.5: the prompt, the focus on the field, the model as it was after Cancel.
    boxes.texts.clear();
    doc->SetModifiedFlag(false);
    Run(&CVexaFrameView::OnProjectData, [&](CDialog& dlg) {
        // 1000 is a valid modulus typed ahead of the bad ratio. It has to stay out of the model as
        // well, so the checks below expect 210000 and not 1000.
        dlg.Type(P::kIdYoung, "1000");
        dlg.Type(P::kIdPoisson, "1.5");
        dlg.Click(IDOK);
        EXPECT_TRUE(dlg.IsWindow());
        EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(P::kIdPoisson));
        dlg.Click(IDCANCEL);
    });
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Please enter a number between 0 and 1."});
    EXPECT_EQ(s.GetFrameYModulus(), 210000.0);
    EXPECT_EQ(s.GetFramePoisson(), 0.3);
    EXPECT_EQ(s.GetName(), "Ny bru");
    EXPECT_FALSE(doc->IsModified());
}

// The typed height is stored times ten and capped by the text width: 117 would be 1170, but 1750 x
// 0.66666 = 1166.655 is cut to 1166. The text width then follows the height at one and a half
// times: 1166 gives 1749, 1000 gives 1500.
TEST_F(ReportSettings, DocumentSetupSetsTheFigureHeightAndItsWidthsRecordsTheChangeAndRebuilds) {
    using D = CDocumentDlg;
    const struct {
        const char* typed;
        int plotHeight, textWidth, screenPlot, screenText;
        const char* prompt;
    } rows[] = {
        {"117", 1166, 1749, 330, 495, nullptr},  // cut to trunc(1750 x 0.66666)
        {"100", 1000, 1500, 283, 425, nullptr},
        {"29", 1000, 1500, 283, 425, "Please enter an integer between 30 and 130."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed);
        boxes.texts.clear();
        doc->SetModifiedFlag(false);
        std::vector<std::string> labels;
        Run(&CVexaFrameView::OnDocumentSetup, [&](CDialog& dlg) {
            for (int id :
                 {D::kIdFrontPage, D::kIdContents, D::kIdGeometry, D::kIdResults, D::kIdLoadcomb, D::kIdSteelDesign})
                labels.push_back(dlg.GetDlgItemText(id));
            dlg.Type(D::kIdPlotHeight, r.typed);
            dlg.Click(IDOK);
            if (!boxes.texts.empty()) dlg.Click(IDCANCEL);
        });
        EXPECT_EQ(labels, (std::vector<std::string>{"Front page", "Table of contents", "Geometry and applied loads",
                                                    "Analysis results", "Loadcombinations", "Steel design"}));
        EXPECT_EQ(boxes.texts, r.prompt ? std::vector<std::string>{r.prompt} : std::vector<std::string>{});
        EXPECT_EQ(doc->GetPaperPlotHeight(), r.plotHeight);
        EXPECT_EQ(doc->GetTextWidth(), r.textWidth);
        EXPECT_EQ(doc->GetScreenPlotWidth(), r.screenPlot);
        EXPECT_EQ(doc->GetScreenTextWidth(), r.screenText);
        EXPECT_EQ(doc->IsModified(), r.prompt == nullptr);
    }
    // The change record: the report of model 1 rewritten.
    const auto change = CVexaFrameView::ReportSettingsChange(1, 1);
    EXPECT_EQ(change->GetCode(), 901);
    EXPECT_EQ(change->GetAction(), 5);
    EXPECT_EQ(change->GetNo(1), 1.0);
    EXPECT_EQ(change->GetNo(2), 1.0);

    // Chapter 1 left out: the rebuild that follows syncs its parts' flags.
    ASSERT_NE(doc->FindText(1, 1), nullptr);
    // Checked before the command, so that the 0 further down is known to come from the rebuild and
    // not from a block that started out excluded.
    EXPECT_EQ(doc->FindText(1, 1)->GetInclude(), 1);
    Run(&CVexaFrameView::OnDocumentSetup, [&](CDialog& dlg) {
        dlg.Click(D::kIdGeometry);
        dlg.Click(IDOK);
    });
    EXPECT_EQ(doc->GetInclGeometry(), 0);
    EXPECT_EQ(doc->FindText(1, 1)->GetInclude(), 0);
}

// Two levels of working copies are at stake: the chapter dialog edits the contents dialog's copy,
// and the contents dialog writes to the report only on its own OK.
TEST_F(ReportSettings, ChapterEditsReachTheReportOnlyThroughBothOks) {
    using D = CDocumentDlg;
    using C = CCustChapterDlg;
    for (const char* caption : {"A", "B", "C"}) AddPlot(2, 19, caption);
    doc->SetResultsPart(19, 1);
    // The flag of the steel figure part is set although no block is made for it. The test later
    // expects the flag to stay 1 and FindText(4, 11) to stay null.
    doc->SetSteelDesignPart(11, 1);
    const int geometryPart19 = doc->GetGeometryPart(19);
    // The edits: the first deleted, B moved down, C renamed.
    auto edit = [](CDialog& chapter) {
        EXPECT_EQ(ListLines(chapter, C::kIdList),
                  (std::vector<std::string>{"Fig.2.1    A", "Fig.2.2    B", "Fig.2.3    C"}));
        chapter.SelectItem(C::kIdList, 0);
        chapter.Click(C::kIdDelete);
        chapter.Click(C::kIdDown);
        PushModalScript([](CWnd& w) {
            auto& text = static_cast<CDialog&>(w);
            text.Type(CPlotTextDlg::kIdText, "C renamed");
            text.Click(IDOK);
        });
        // After the move the selection has followed B to row 1, so row 0 must be selected again
        // for the edit to reach C.
        chapter.SelectItem(C::kIdList, 0);
        chapter.Click(C::kIdEdit);
        EXPECT_EQ(ListLines(chapter, C::kIdList), (std::vector<std::string>{"Fig.2.1    C renamed", "Fig.2.2    B"}));
    };
    // Cancel in the chapter dialog keeps the working copy; Cancel in the contents leaves the report.
    Run(&CVexaFrameView::OnDocumentSetup, [&](CDialog& dlg) {
        PushModalScript([&](CWnd& w) {
            edit(static_cast<CDialog&>(w));
            static_cast<CDialog&>(w).Click(IDCANCEL);
        });
        dlg.Click(D::kIdSpecifyResults);
        // The chapter is opened a second time within the same contents dialog. Three figures in
        // the list show that the Cancel before it threw away the deletion. This time the chapter
        // ends with OK, and the Cancel of the contents dialog has to discard the edits.
        PushModalScript([&](CWnd& w) {
            auto& chapter = static_cast<CDialog&>(w);
            EXPECT_EQ(ListLines(chapter, C::kIdList).size(), 3u);
            edit(chapter);
            chapter.Click(IDOK);
        });
        dlg.Click(D::kIdSpecifyResults);
        dlg.Click(IDCANCEL);
    });
    EXPECT_EQ(Captions(2, 19), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_FALSE(doc->IsModified());

    // Both OKs: the report takes the edited figures; chapter 4 without its figure block lists
    // nothing and gets none; the flags without a box pass through.
    Run(&CVexaFrameView::OnDocumentSetup, [&](CDialog& dlg) {
        PushModalScript([&](CWnd& w) {
            edit(static_cast<CDialog&>(w));
            static_cast<CDialog&>(w).Click(IDOK);
        });
        // Each script is queued right before the button that opens its dialog. The three chapters
        // are edited one after the other and reach the report together at the last OK.
        dlg.Click(D::kIdSpecifyResults);
        PushModalScript([&](CWnd& w) {
            auto& steel = static_cast<CDialog&>(w);
            EXPECT_EQ(steel.GetWindowText(), "Steel design contents");
            EXPECT_TRUE(ListLines(steel, C::kIdList).empty());
            steel.Click(IDOK);
        });
        dlg.Click(D::kIdSpecifySteel);
        PushModalScript([&](CWnd& w) {
            auto& geometry = static_cast<CDialog&>(w);
            EXPECT_EQ(geometry.GetWindowText(), "Geometry and applied loads");
            // The click turns off a box that opens ticked; GetGeometryPart(18) is 0 afterwards,
            // while part 19, which has no box, keeps the value read at the start.
            geometry.Click(1307);  // "Model plots" (index 18) off
            geometry.Click(IDOK);
        });
        dlg.Click(D::kIdSpecifyGeometry);
        dlg.Click(IDOK);
    });
    EXPECT_EQ(Captions(2, 19), (std::vector<std::string>{"C renamed", "B"}));
    EXPECT_EQ(doc->FindText(4, 11), nullptr);
    EXPECT_EQ(doc->GetResultsPart(19), 1);
    EXPECT_EQ(doc->GetSteelDesignPart(11), 1);
    EXPECT_EQ(doc->GetGeometryPart(19), geometryPart19);
    EXPECT_EQ(doc->GetGeometryPart(18), 0);
    EXPECT_TRUE(doc->IsModified());
}

// The text is kept in two places, the block 0, 1 of the document and the frame document of the
// structure. Both must hold the same string, including the line end the dialog added to "Bru".
TEST_F(ReportSettings, TheFrontPageTextGoesToItsBlockAndTheReport) {
    using D = CDocumentDlg;
    Run(&CVexaFrameView::OnDocumentSetup, [&](CDialog& dlg) {
        PushModalScript([](CWnd& w) {
            auto& front = static_cast<CDialog&>(w);
            front.Type(CCustFrontDlg::kIdText, "Bru");
            front.Click(IDOK);
        });
        dlg.Click(D::kIdSpecifyFront);
        dlg.Click(IDOK);
    });
    std::string text;
    ASSERT_NE(doc->FindText(0, 1), nullptr);
    doc->FindText(0, 1)->GetText(text);
    EXPECT_EQ(text, "Bru\r\n");
    EXPECT_EQ(doc->GetStructure()->GetFrameDocPtr()->GetFrontPageText(), "Bru\r\n");
}

// ==== The About box's link and the splash window

TEST_F(ReportSettings, TheAboutLinkOpensItsOwnTextAndTurnsPurpleOnlyWhenOpened) {
    const struct {
        const char* what;
        bool opens;
        COLORREF color;
        int beeps;
    } rows[] = {
        {"opened", true, CStaticLink::kVisitedColor, 0},
        {"no opener", false, CStaticLink::kUnvisitedColor, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        std::vector<std::vector<std::string>> started;
        int beeps = 0;
        // The starter stands in for a real process: it records the command line and answers with
        // r.opens. It and the beep handler capture locals of this loop pass, so the old ones are
        // put back before the pass ends, and ahead of the checks.
        const ProcessStarter oldStarter = SetProcessStarter([&](const std::vector<std::string>& argv) {
            started.push_back(argv);
            return r.opens;
        });
        const BeepHandler oldBeep = SetBeepHandler([&] { ++beeps; });
        COLORREF before = 0, after = 0;
        CAboutDlg about;
        PushModalScript([&](CWnd&) {
            ASSERT_NE(about.GetLink(), nullptr);
            before = about.GetLink()->GetTextColor();
            // The press alone opens the link; no button-up is sent. The colour is read straight
            // afterwards, with the dialog still open.
            about.GetLink()->SendMessage(WM_LBUTTONDOWN, 0, 0);
            after = about.GetLink()->GetTextColor();
            about.EndDialog(IDOK);
        });
        about.DoModal();
        SetBeepHandler(oldBeep);
        SetProcessStarter(oldStarter);
        EXPECT_EQ(before, CStaticLink::kUnvisitedColor);
        EXPECT_EQ(after, r.color);
        EXPECT_EQ(beeps, r.beeps);
        // The same command is expected in both rows: the link tries to open its text first, and
        // only a failed start leads to the beep and leaves the colour as it was.
        EXPECT_EQ(started, (std::vector<std::vector<std::string>>{{CStaticLink::kOpener, CAboutDlg::kLinkText}}));
    }
}

// The splash setting is static, shared by the programs made in this process. The first program
// therefore runs with it untouched, and it is switched on only for the second.
TEST(SplashWindow, ShowsNothingUnlessEnabledAndThenHidesAtTheFirstKeyWhichItKeeps) {
    OwnProfile profile;
    BoxLog boxes;
    {
        auto app = std::make_unique<CVexaFrameApp>();
        ASSERT_TRUE(app->InitInstance());
        EXPECT_EQ(CSplashWnd::Current(), nullptr);
        CloseProgram(app);
    }
    CSplashWnd::EnableSplashScreen(true);
    auto app = std::make_unique<CVexaFrameApp>();
    ASSERT_TRUE(app->InitInstance());
    // Switched off as soon as the second program has started, so that a failing ASSERT further
    // down cannot leave the splash on for a later test. The window that is already up stays.
    CSplashWnd::EnableSplashScreen(false);
    app->GetDlgLibrary().Free();
    CSplashWnd* splash = CSplashWnd::Current();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->GetBitmapId(), 103);
    EXPECT_TRUE(splash->IsWindowVisible());
    // Ctrl+N would make a project: the splash takes the press and hides.
    app->GetMainFrame()->PressKeys('N', FCONTROL);
    app->Run();
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    EXPECT_EQ(GetActiveDocument(), nullptr);
    app->GetMainFrame()->PressKeys('N', FCONTROL);
    app->Run();
    EXPECT_NE(GetActiveDocument(), nullptr);
    CloseProgram(app);
}

// The user's path: a project vexa-batch solved and saved, its page layout set in the program and
// saved, comes back with that layout when it is opened again.
TEST_F(ReportSettings, APageLayoutSetOnAProjectVexaBatchSavedComesBackAfterSaving) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test programs running at the same time out of each other's
    // files. The directory is cleared first in case an earlier run with the same id stopped before
    // its clean-up.
    const fs::path dir = fs::temp_directory_path() / ("vexa-report-settings-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The time is passed in, so the saved project does not depend on the clock of the run.
    const auto saved = test::RunBatch({"--time", "2026-12-16T09:05:03", "--save", "beam.vmd",
                                       VEXA_TEST_DATA + "/../../examples/simple-beam-solve.inp"},
                                      dir);
    ASSERT_EQ(saved.exitCode, 0) << saved.out << saved.err;
    // Besides returning the document it points `view` at that document's first view, which Run
    // sends its commands to. Without this the page set-up would go to the empty project from
    // SetUp.
    auto open = [&](const std::string& name) -> CVexaFrameDoc* {
        auto* d = dynamic_cast<CVexaFrameDoc*>(app->OpenDocumentFile((dir / name).string()));
        if (d && !d->GetViews().empty()) view = dynamic_cast<CVexaFrameView*>(d->GetViews().front());
        return d;
    };
    doc = open("beam.vmd");
    ASSERT_NE(doc, nullptr) << (boxes.texts.empty() ? "" : boxes.texts[0]);
    Run(&CVexaFrameView::OnPageSetup, [](CDialog& dlg) {
        dlg.Type(frame::CPageDlg::kIdHeader, "Bru over elva\r\nKontroll");
        dlg.Type(frame::CPageDlg::kIdLeft, "20");
        dlg.Type(frame::CPageDlg::kIdStartPage, "3");
        dlg.Click(IDOK);
    });
    // Saved under a second name, so the layout read back has to come from this file; beam.vmd
    // still holds the project as the batch run wrote it.
    ASSERT_TRUE(doc->OnSaveDocument((dir / "layout.vmd").string()));
    // Clears the flag on each open document, so that the next opening and the closing in TearDown
    // find no changes to ask about.
    for (CDocument* d : app->GetDocuments()) d->SetModifiedFlag(false);
    CVexaFrameDoc* again = open("layout.vmd");
    ASSERT_NE(again, nullptr) << (boxes.texts.empty() ? "" : boxes.texts[0]);
    EXPECT_EQ(again->GetHeaderText(), "Bru over elva\r\nKontroll");
    // 20 typed, stored times ten.
    EXPECT_EQ(again->GetLeftMargin(), 200);
    EXPECT_EQ(again->GetStartPageNo(), 3);
    // The whole title block (37 + 37 + 74 + 37 = 185) over two lines of text (74): 185 + 40.
    EXPECT_EQ(again->GetHeaderHeight(), 225);
    fs::remove_all(dir);
}
