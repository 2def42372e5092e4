// The design setup dialog with its section and load-combination selections, driven headless by
// control id on the project vexa-batch saves from the results example (setups 3, 4, 5 and 9), an
// empty setup 7 and setup 1 "A", opened in the design program. What Apply makes is written by
// vexa-batch and read back into a new project.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "design_app/DesignApp.h"
#include "design_app/calculation/DesignCalcDlg.h"
#include "design_app/calculation/DesignSetupDlg.h"
#include "design_app/calculation/LoadcombSetupDlg.h"
#include "design_app/calculation/SectionSetupDlg.h"
#include "design_app/shell/VexaDesignDoc.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/Profile.h"
#include "tests/support/BatchRun.h"
#include "tests/support/DescribeDesign.h"
#include "tests/support/ProgramShell.h"
#include "tests/support/TestPaths.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

using D = CDesignSetupDlg;
using S = CSectionSetupDlg;
using L = CLoadcombSetupDlg;

// Compared as a whole with the text of the message box, so the line break in the middle must stay
// "\r\n".
const std::string kFrameHolds =
    "Database already used by VexaFrame\r\nPlease save your changes in VexaFrame before you perform this operation!";
// Both example files are found from the test data folder and not from the working folder, because
// the batch program is run in a temporary folder.
const std::string kBeam = VEXA_TEST_DATA + "/../../examples/design-rc-beam.inp";
const std::string kResults = VEXA_TEST_DATA + "/../../examples/design-rc-results.inp";

// The saved project, made once.
const fs::path& SuiteFolder() {
    // The lambda runs on the first call only, and later calls return the same path. Tests copy
    // from this folder and must not write into it, or the tests after them would start from a
    // changed project. The process id keeps test processes that run side by side apart, and
    // remove_all clears what an earlier process with the same id may have left.
    static const fs::path folder = [] {
        const fs::path f = fs::temp_directory_path() / ("vexa-design-setup-" + std::to_string(getpid()));
        fs::remove_all(f);
        fs::create_directories(f);
        // Setup 7 is written before setup 1, and both are read after the example's own setups. The
        // number order that the opening test expects can therefore not come from the order of the
        // input.
        std::ofstream(f / "more.inp") << "DCSETUP, 7, BYELEM, 1, , , \"Empty\"\nDCSETUP, 1, BYELEM, 1, , , \"A\"\n";
        const auto save = test::RunBatch({"--save", "rc.vmd", kBeam, kResults, "more.inp"}, f);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this lambda
        // has to return a path. A failed save prints the batch output here and then shows up in
        // SetUp as a missing file.
        EXPECT_EQ(save.exitCode, 0) << save.out << save.err;
        return f;
    }();
    return folder;
}

// The tests use it on the list boxes of the three dialogs and on the setup list at the top of the
// main one. An id without such a control gives an empty vector, the same result as a list without
// lines.
std::vector<std::string> ListLines(CWnd& w, int id) {
    std::vector<std::string> lines;
    const auto* list = static_cast<CDialog&>(w).GetControl<CListBox>(id);
    if (list)
        for (int i = 0; i < list->GetCount(); ++i) lines.push_back(list->GetText(i));
    return lines;
}

// Gives each test a fresh copy of the saved project, opened in a running design program, with
// message boxes answered by a handler instead of a person. A dialog is driven by pushing a script
// before the call that opens it: the call blocks in its modal loop and the script runs inside it.
// Scripts and tests share the members below, so a test sets `answer` before the click that asks
// and reads `boxes` after it.
class DesignSetupDlgTest : public ::testing::Test {
protected:
    // Declared first and so destroyed last: members go in reverse order, which keeps the profile
    // alive for as long as the program object exists.
    programtest::OwnProfile profile;
    // The welcome dialog at the program's start waits on it.
    programtest::ManualClock clock;
    fs::path dir;
    std::unique_ptr<CVexaDesignApp> app;
    CVexaDesignDoc* doc = nullptr;
    CStructure* model = nullptr;
    std::vector<std::string> boxes;
    // The button that every message box returns until a test changes it. When one click raises two
    // questions, both get this same answer. The tests set IDYES or IDNO where a question is
    // expected.
    int answer = IDOK;
    MessageBoxHandler m_oldBox;

    void SetUp() override {
        // The handler captures this fixture, so it must be replaced before the fixture is
        // destroyed, which TearDown does. It keeps the text and ignores the title and the flags.
        m_oldBox = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
            boxes.push_back(text);
            return answer;
        });
        SetProfileName("VexaDesign");
        ClearModalScripts();
        dir = fs::temp_directory_path() / ("vexa-design-setup-test-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The project is saved as two files, and both are copied so that what a test saves or
        // changes stays in its own folder.
        for (const char* f : {"rc.vmd", "rc.vrd"}) fs::copy_file(SuiteFolder() / f, dir / f);
        app = std::make_unique<CVexaDesignApp>();
        app->SetDlgLibraryFolder("/nonexistent");
        // After a fatal failure in SetUp the test body is skipped but TearDown still runs, so
        // TearDown must cope with a program that has no open document.
        ASSERT_TRUE(app->InitInstance());
        doc = dynamic_cast<CVexaDesignDoc*>(app->OpenDocumentFile((dir / "rc.vmd").string()));
        ASSERT_NE(doc, nullptr);
        model = doc->GetStructure();
        // Opening the project may set the modified flag or raise boxes. Both are reset so that a
        // test sees only what the dialog does.
        doc->SetModifiedFlag(false);
        boxes.clear();
    }
    void TearDown() override {
        // The order matters: the program is closed and its queued messages are handled while the
        // box handler and the project folder still exist. Only then is the old handler put back
        // and the folder removed.
        programtest::CloseProgram(app);
        while (PumpMessages()) {}
        ClearModalScripts();
        SetMessageBoxHandler(m_oldBox);
        fs::remove_all(dir);
    }

    // The dialog opened on the model, `script` run in it, then ended by the button `end`
    // (IDOK, IDCANCEL or Close) unless the script ended it.
    int Open(const std::function<void(D&)>& script, int end) {
        // The assertions live in the script, so a dialog that never opened would let the test pass
        // with nothing checked. `ran` turns that into a failure.
        bool ran = false;
        PushModalScript([&](CWnd& w) {
            ran = true;
            // The cast is unchecked and relies on the setup dialog being the first modal window to
            // open after the push.
            auto& d = static_cast<D&>(w);
            script(d);
            // A failed ASSERT in the script returns from the script alone, so the end button is
            // still pressed and the modal loop ends. With `end` 0 nothing is pressed and the
            // script has to close the dialog itself.
            if (end) {
                EXPECT_TRUE(d.Click(end)) << end;
            }
        });
        // Returns when the dialog has ended, with the result of the button that ended it. Scripts
        // that no window took are then dropped, so that they cannot run in a later dialog.
        const int result = OpenDesignSetupDlg(model);
        ClearModalScripts();
        EXPECT_TRUE(ran);
        return result;
    }
    // A sub-dialog opened by `button` of the setup dialog, `script` run in it.
    template <class Dlg> static void Sub(D& d, int button, const std::function<void(Dlg&)>& script) {
        bool ran = false;
        // Must be pushed before the click, because Click returns only after the sub-dialog has
        // ended. No end button is pressed here, so the script has to finish with IDOK or IDCANCEL.
        PushModalScript([&](CWnd& w) {
            ran = true;
            script(static_cast<Dlg&>(w));
        });
        EXPECT_TRUE(d.Click(button));
        EXPECT_TRUE(ran);
    }
    // Shows the setup of this number, chosen in the list.
    static void Choose(D& d, int no) {
        // The entry is found by the setup number kept as item data, since its index shifts when
        // setups are added or removed. If the setup shown has unapplied edits, choosing another
        // one raises the apply question, so `answer` must be set beforehand. A failure here leaves
        // this function only, and the calling script goes on.
        const auto* list = d.GetControl<CComboBox>(D::kIdSetupList);
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->GetCount(); ++i)
            if (list->GetItemData(i) == no) {
                ASSERT_TRUE(d.SelectItem(D::kIdSetupList, i));
                return;
            }
        FAIL() << "no setup " << no << " in the list";
    }
    // One description for each setup, in list order, so comparing two results also notices a setup
    // that has moved.
    std::vector<std::string> Setups() const {
        std::vector<std::string> all;
        for (const CDesignSetup* s : *model->GetDesignSetupList()) all.push_back(DescribeDesignSetup(*s));
        return all;
    }
    // The change records as code, action and the numbers of the setup (a copy of a record does
    // not carry the program that made it).
    std::vector<std::string> Changes() const {
        // No change list and an empty one both give an empty vector. For a design setup the last
        // number is the setup's own: applying setup 6 gives the code, BASE_WRITE, 1 and 6, and
        // removing setup 3 gives the code, BASE_DELETE, 1 and 3.
        std::vector<std::string> all;
        if (const auto* changes = model->GetChangesList())
            for (const CId* id : *changes)
                all.push_back(Format("%d %d %g %g", id->GetCode(), id->GetAction(), id->GetNo(1), id->GetNo(2)));
        return all;
    }
};

// ---- Opening and showing

TEST_F(DesignSetupDlgTest, OpensOnTheFirstSetupWithTheListInNumberOrderAndShowsTheRowsOfAChosenSetup) {
    Open(
        [&](D& d) {
            ASSERT_NE(d.GetWorkingSetup(), nullptr);
            EXPECT_EQ(d.GetWorkingSetup()->GetNo(), 1);
            EXPECT_EQ(d.GetDlgItemText(D::kIdNo), "1");
            EXPECT_EQ(d.GetDlgItemText(D::kIdName), "A");
            const std::vector<std::string> entries = ListLines(d, D::kIdSetupList);
            ASSERT_FALSE(entries.empty());
            EXPECT_EQ(entries[0], "     1        \"A\"");
            const auto three = std::find(entries.begin(), entries.end(), "     3        \"Free section 1\"");
            EXPECT_NE(three, entries.end());
            EXPECT_EQ(d.GetControl<CComboBox>(D::kIdSetupList)->GetCurSel(), 0);
            // Filling the fields at opening must not count as an edit. Otherwise the choice of
            // setup 4 below would raise the apply question, and the check for no boxes at the end
            // would fail.
            EXPECT_FALSE(d.IsModified());
            Choose(d, 4);
            EXPECT_EQ(d.GetWorkingSetup()->GetNo(), 4);
            EXPECT_EQ(ListLines(d, D::kIdSections),
                      std::vector<std::string>{" Element      1  -to-     3\tSection      0.50  -to-      1.00"});
            EXPECT_EQ(ListLines(d, D::kIdULS), std::vector<std::string>{"    10  -to-    10"});
            EXPECT_EQ(ListLines(d, D::kIdSLS), std::vector<std::string>{"    11  -to-    11"});
            EXPECT_TRUE(ListLines(d, D::kIdPLS).empty());
            Choose(d, 3);
            EXPECT_EQ(ListLines(d, D::kIdSections),
                      std::vector<std::string>{" Ref line      0\t\tSect       1.00  -to-      1.00"});
            // This text stands for a stored row of -1 and 0, not for an empty list: setup 4 above
            // has no PLS rows and shows no line at all.
            EXPECT_EQ(ListLines(d, D::kIdPLS), std::vector<std::string>{" <All combinations>"});
        },
        IDCANCEL);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DesignSetupDlgTest, HelpAsksForContext189) {
    // Drops requests recorded earlier, so that the comparison below sees only the one made by the
    // click.
    TakeHelpRequests();
    Open([&](D& d) { EXPECT_TRUE(d.Click(D::kIdHelp)); }, IDCANCEL);
    EXPECT_EQ(TakeHelpRequests(), std::vector<unsigned>{189});
}

// The "Setup..." command of the design-calculations window and its tool button open the dialog.
TEST_F(DesignSetupDlgTest, TheDesignCalculationsWindowOpensIt) {
    for (int command : {CDesignCalcDlg::ID_SETUP, CDesignCalcDlg::ID_SETUP_BUTTON}) {
        SCOPED_TRACE(command);
        int opened = 0;
        PushModalScript([&](CWnd& w) {
            // Pushed from inside the script of the calculations window, so it is taken by the next
            // modal window, the one the command opens. It stores the template id to tell which
            // dialog came up. If nothing opens, `opened` stays 0 and the unused script is cleared
            // below.
            PushModalScript([&](CWnd& d) {
                opened = static_cast<CDialog&>(d).GetTemplate().id;
                d.Click(IDCANCEL);
            });
            auto& calc = static_cast<CDesignCalcDlg&>(w);
            if (command == CDesignCalcDlg::ID_SETUP)
                EXPECT_TRUE(calc.ChooseMenuItem(command));
            else
                EXPECT_TRUE(calc.ClickToolButton(command));
            // Lets messages that the command left in the queue be handled before the calculations
            // window is closed.
            PumpMessages();
            w.PressCloseBox();
        });
        OpenDesignCalculations(doc);
        ClearModalScripts();
        EXPECT_EQ(opened, D::kTemplateId);
    }
    EXPECT_TRUE(boxes.empty());
}

// ---- Enable rules

TEST_F(DesignSetupDlgTest, LocksAndSortedLinesGreyTheirDependentBoxes) {
    // Each row names a control to click and the boxes that must turn grey by it. The loop checks
    // them enabled, then grey, then enabled again, so every row leaves the dialog as the next one
    // expects it.
    struct Row {
        int click;
        std::vector<int> greyed;
    } rows[] = {
        {D::kIdLockTypes, {D::kIdStepCompr, D::kIdCrack, D::kIdOrdFirstType}},
        {D::kIdLockShearTypes, {D::kIdShearFirstType, D::kIdShearSpacing}},
        {D::kIdSorted, {D::kIdSortMaxMin}},
    };
    Open(
        [&](D& d) {
            for (const Row& r : rows) {
                SCOPED_TRACE(r.click);
                for (int id : r.greyed) EXPECT_TRUE(d.GetDlgItem(id)->IsWindowEnabled()) << id;
                ASSERT_TRUE(d.Click(r.click));
                for (int id : r.greyed) EXPECT_FALSE(d.GetDlgItem(id)->IsWindowEnabled()) << id;
                EXPECT_TRUE(d.IsModified());
                // The two locks are released by a second click on the same box. Sorted lines are
                // left by choosing the ordinary ones instead.
                ASSERT_TRUE(d.Click(r.click == D::kIdSorted ? D::kIdOrdinary : r.click));
                for (int id : r.greyed) EXPECT_TRUE(d.GetDlgItem(id)->IsWindowEnabled()) << id;
            }
            // Setup 9 takes sorted combination lines: shown with "Sort max-min" grey. The edits of
            // setup 1 are dropped (No).
            answer = IDNO;
            Choose(d, 9);
            // The question comes although every click above was taken back: the dialog remembers
            // that something was edited and does not compare the values with the stored setup.
            EXPECT_EQ(boxes, std::vector<std::string>{D::kAskApplyText});
            EXPECT_EQ(d.GetWorkingSetup()->GetNo(), 9);
            EXPECT_EQ(d.IsDlgButtonChecked(D::kIdSorted), 1);
            EXPECT_FALSE(d.GetDlgItem(D::kIdSortMaxMin)->IsWindowEnabled());
        },
        IDCANCEL);
}

// ---- Apply

TEST_F(DesignSetupDlgTest, ApplyAsksBeforeReplacingAndDoesNothingWithoutAnEdit) {
    const std::vector<std::string> before = Setups();
    Open(
        [&](D& d) {
            // No edit: nothing asked, nothing changed.
            ASSERT_TRUE(d.Click(D::kIdApply));
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(Setups(), before);
            EXPECT_FALSE(doc->IsModified());
            // An edit under the setup's own number: No keeps the model and the edit.
            ASSERT_TRUE(d.Type(D::kIdName, "Renamed"));
            EXPECT_TRUE(d.IsModified());
            answer = IDNO;
            ASSERT_TRUE(d.Click(D::kIdApply));
            // The number is still 1, which the model already has, so Apply has to ask before it
            // writes.
            EXPECT_EQ(boxes, std::vector<std::string>{D::kAskReplaceText});
            EXPECT_EQ(Setups(), before);
            EXPECT_TRUE(d.IsModified());
            EXPECT_EQ(d.GetDlgItemText(D::kIdName), "Renamed");
            // Yes replaces it in place and reports the write.
            boxes.clear();
            answer = IDYES;
            ASSERT_TRUE(d.Click(D::kIdApply));
            EXPECT_EQ(boxes, std::vector<std::string>{D::kAskReplaceText});
            EXPECT_FALSE(d.IsModified());
            // Still at the head of the list and with an unchanged count: the setup was replaced
            // where it stood and not added a second time.
            ASSERT_EQ(model->GetDesignSetupList()->GetHead()->GetNo(), 1);
            EXPECT_EQ(model->GetDesignSetupList()->GetHead()->GetName(), "Renamed");
            EXPECT_EQ(model->GetDesignSetupList()->GetCount(), static_cast<int>(before.size()));
            EXPECT_EQ(ListLines(d, D::kIdSetupList)[0], "     1        \"Renamed\"");
            EXPECT_TRUE(doc->IsModified());
            // The owner file beside the project. A write by the design program leaves 1 in it,
            // while the value 2, used in the owner test below, marks the project as held by the
            // frame program.
            EXPECT_EQ(test::OwnerFlagValue(dir / "rc.adm"), "1\n");
        },
        D::kIdClose);
}

TEST_F(DesignSetupDlgTest, ANewNumberAddsASetupBesideTheOldOneAndTheTendonBoxesSetTheOrderingSwitches) {
    Open(
        [&](D& d) {
            // Typing a free number turns the setup shown into the pattern for a new one. Setup 6
            // takes the name "A" and the other values of setup 1, and no question is asked because
            // nothing is replaced.
            ASSERT_TRUE(d.Type(D::kIdNo, "6"));
            ASSERT_TRUE(d.Click(D::kIdGivenTendons));  // off; "Include calculated tendons" stays on
            EXPECT_EQ(d.IsDlgButtonChecked(D::kIdCalcTendons), 1);
            ASSERT_TRUE(d.Click(D::kIdApply));
            EXPECT_TRUE(boxes.empty());
            const auto* list = d.GetControl<CComboBox>(D::kIdSetupList);
            EXPECT_EQ(list->GetItemData(list->GetCurSel()), 6);
        },
        D::kIdClose);
    ASSERT_NE(model->GetDesignSetupPtr(1), nullptr);
    const CDesignSetup* six = model->GetDesignSetupPtr(6);
    ASSERT_NE(six, nullptr);
    EXPECT_EQ(six->GetName(), "A");
    // The two ordering switches come out of the tendon boxes when the setup is applied. Calculated
    // tendons on and given tendons off give 1 and 0 here, while a new setup with the default boxes
    // gets 1 and 1, as the test that removes every setup shows.
    EXPECT_EQ(six->GetShearOrd(), 1);
    EXPECT_EQ(six->GetTorsionOrd(), 0);
    EXPECT_EQ(six->GetCalcTendons(), 1);
    EXPECT_EQ(six->GetGivenTendons(), 0);
}

// Yes to "apply changes now?" applies the edits of the setup shown and then shows the setup chosen.
TEST_F(DesignSetupDlgTest, ChoosingAnotherSetupAfterAnEditAppliesItFirstOnYes) {
    answer = IDYES;
    Open(
        [&](D& d) {
            ASSERT_TRUE(d.Type(D::kIdName, "Renamed"));
            Choose(d, 4);
            // Two questions for one choice: whether to apply the edits, and then, since setup 1
            // exists, whether to replace it. Both are answered Yes by the same `answer`.
            EXPECT_EQ(boxes, (std::vector<std::string>{D::kAskApplyText, D::kAskReplaceText}));
            EXPECT_EQ(d.GetWorkingSetup()->GetNo(), 4);
            EXPECT_EQ(d.GetDlgItemText(D::kIdName), "Elements 1 to 3");
            // Applying setup 1 on the way must not pull the selection back to it: the list has to
            // end on the setup that was chosen.
            const auto* list = d.GetControl<CComboBox>(D::kIdSetupList);
            EXPECT_EQ(list->GetItemData(list->GetCurSel()), 4);
            EXPECT_FALSE(d.IsModified());
        },
        D::kIdClose);
    EXPECT_EQ(model->GetDesignSetupPtr(1)->GetName(), "Renamed");
}

// A number the list cannot sort or DCSETUP would refuse, or a name too long, keeps the dialog open
// with its prompt, and nothing is written.
TEST_F(DesignSetupDlgTest, AFieldThatDoesNotReadStopsApplyAndOk) {
    const std::vector<std::string> before = Setups();
    // 0 and 1000000 lie just outside the range of 1 to 999999. "x" fails earlier, at reading a
    // number, and so gets a different prompt without a range. The name has 37 characters against
    // the 30 allowed.
    struct Row {
        int id;
        const char* text;
        std::string prompt;
    } rows[] = {
        {D::kIdNo, "0", "Please enter an integer between 1 and 999999."},
        {D::kIdNo, "1000000", "Please enter an integer between 1 and 999999."},
        {D::kIdNo, "x", "Please enter an integer."},
        {D::kIdName, "A name of more than thirty characters", "Please enter no more than 30 characters."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        boxes.clear();
        const int result = Open(
            [&](D& d) {
                ASSERT_TRUE(d.Type(r.id, r.text));
                ASSERT_TRUE(d.Click(D::kIdApply));
                // OK must fail as Apply did. If it closed the dialog, the result would be IDOK and
                // not the IDCANCEL that Open presses afterwards.
                ASSERT_TRUE(d.Click(IDOK));
                EXPECT_NE(d.GetWorkingSetup(), nullptr);  // still open with its working copy
            },
            IDCANCEL);
        EXPECT_EQ(result, IDCANCEL);
        // The same prompt twice, once from Apply and once from OK.
        EXPECT_EQ(boxes, (std::vector<std::string>{r.prompt, r.prompt}));
        EXPECT_EQ(Setups(), before);
    }
}

// ---- Cancel, Close and Remove

TEST_F(DesignSetupDlgTest, CancelTakesBackApplyRemoveAndSubDialogEditsAndCloseKeepsThem) {
    const std::vector<std::string> setups = Setups();
    const std::vector<std::string> changes = Changes();
    answer = IDYES;
    // Cancel has to come first. It puts the model back, so the second pass starts from the same
    // setups. After a pass ended by Close, setup 3 would be gone and choosing it would fail.
    for (int end : {int(IDCANCEL), int(D::kIdClose)}) {
        SCOPED_TRACE(end);
        Open(
            [&](D& d) {
                ASSERT_TRUE(d.Type(D::kIdNo, "6"));
                ASSERT_TRUE(d.Click(D::kIdApply));
                Choose(d, 3);
                ASSERT_TRUE(d.Click(D::kIdRemove));
                // After a removal the dialog shows the next setup in the list, so removing 3 leads
                // to 4, and the edits below go to setup 4.
                EXPECT_EQ(d.GetWorkingSetup()->GetNo(), 4);
                Sub<S>(d, D::kIdModifySections, [](S& s) {
                    ASSERT_TRUE(s.Click(S::kIdDeleteAll));
                    ASSERT_TRUE(s.Click(IDOK));
                });
                // OK in the sub-dialog has already brought the deletion into the working setup and
                // its list. The model gets it only with the Apply below.
                EXPECT_TRUE(ListLines(d, D::kIdSections).empty());
                ASSERT_TRUE(d.Click(D::kIdApply));
            },
            end);
        if (end == IDCANCEL) {
            EXPECT_EQ(Setups(), setups);
            EXPECT_EQ(Changes(), changes);
        } else {
            EXPECT_NE(model->GetDesignSetupPtr(6), nullptr);
            EXPECT_EQ(model->GetDesignSetupPtr(3), nullptr);
            ASSERT_NE(model->GetDesignSetupPtr(4), nullptr);
            EXPECT_TRUE(model->GetDesignSetupPtr(4)->GetSectionArrayPtr()->empty());
        }
    }
}

// The change list is the project's record of what is not saved yet: Apply and Remove add to it,
// Cancel puts back the records the dialog found, and Close keeps the new ones.
TEST_F(DesignSetupDlgTest, CancelPutsBackTheChangeRecordsTheDialogFound) {
    answer = IDYES;
    // The record that applying a new setup 6 must leave, in the form that Changes() builds.
    const std::string setup6 = Format("%d %d 1 6", CID_DESIGN_SETUP, BASE_WRITE);
    Open(
        [&](D& d) {
            ASSERT_TRUE(d.Type(D::kIdNo, "6"));
            ASSERT_TRUE(d.Click(D::kIdApply));
        },
        D::kIdClose);
    // The first run ends with Close so that the second one finds a list with records in it. Cancel
    // is thereby shown to bring back the earlier records, which on an empty list would look the
    // same as clearing them.
    const std::vector<std::string> found = Changes();
    EXPECT_NE(std::find(found.begin(), found.end(), setup6), found.end()) << ::testing::PrintToString(found);
    const std::vector<std::string> setups = Setups();
    Open(
        [&](D& d) {
            ASSERT_TRUE(d.Type(D::kIdNo, "8"));
            ASSERT_TRUE(d.Click(D::kIdApply));
            Choose(d, 3);
            ASSERT_TRUE(d.Click(D::kIdRemove));
            // Looked at before Cancel: the records for setups 8 and 3 must really have been added,
            // or the comparison after Cancel would prove nothing.
            const std::vector<std::string> now = Changes();
            for (const std::string& record : {Format("%d %d 1 8", CID_DESIGN_SETUP, BASE_WRITE),
                                              Format("%d %d 1 3", CID_DESIGN_SETUP, BASE_DELETE)})
                EXPECT_NE(std::find(now.begin(), now.end(), record), now.end()) << record;
        },
        IDCANCEL);
    EXPECT_EQ(Changes(), found);
    EXPECT_EQ(Setups(), setups);
}

TEST_F(DesignSetupDlgTest, RemovingEverySetupLeavesTheListEmptyWithTheLastValuesShown) {
    // Read before the dialog opens, because the list shrinks with each removal inside it.
    const int count = model->GetDesignSetupList()->GetCount();
    Open(
        [&](D& d) {
            for (int i = 0; i < count; ++i) ASSERT_TRUE(d.Click(D::kIdRemove));
            const auto* list = d.GetControl<CComboBox>(D::kIdSetupList);
            EXPECT_EQ(list->GetCount(), 0);
            EXPECT_EQ(list->GetCurSel(), -1);
            // Removal starts at setup 1, where the dialog opens, and moves up through the numbers
            // to 9. The fields keep the values of that last setup, as there is none left to show.
            EXPECT_EQ(d.GetDlgItemText(D::kIdNo), "9");  // the last one removed
            // Remove with nothing left does nothing.
            ASSERT_TRUE(d.Click(D::kIdRemove));
        },
        D::kIdClose);
    EXPECT_TRUE(model->GetDesignSetupList()->IsEmpty());
    // Remove asks nothing, unlike an Apply that replaces a setup.
    EXPECT_TRUE(boxes.empty());
    // Opened again on no setup: a new setup 1 of the class defaults that OK makes, its ordering
    // switches following the two tendon boxes.
    Open([&](D& d) { EXPECT_EQ(d.GetWorkingSetup()->GetNo(), 1); }, IDOK);
    // OK creates the setup although no field was edited, whereas Apply without an edit on an
    // existing setup changes nothing.
    ASSERT_EQ(model->GetDesignSetupList()->GetCount(), 1);
    CDesignSetup expected(1, "");
    expected.SetShearOrd(1);
    expected.SetTorsionOrd(1);
    EXPECT_EQ(DescribeDesignSetup(*model->GetDesignSetupPtr(1)), DescribeDesignSetup(expected));
}

// ---- The owner check

TEST_F(DesignSetupDlgTest, TheFrameProgramsHoldRefusesEveryChange) {
    // Written after the project was opened in SetUp, so a state remembered from that time would
    // miss it. The temporary stream is closed at the end of this statement, which puts the text on
    // disk before the dialog opens.
    std::ofstream(dir / "rc.adm") << "2\n";
    const std::vector<std::string> before = Setups();
    Open(
        [&](D& d) {
            // Gives Apply something to write. Without an edit it would do nothing and raise no
            // box, and the refusal would not be seen.
            ASSERT_TRUE(d.Type(D::kIdName, "Renamed"));
            for (int id :
                 {int(D::kIdApply), int(D::kIdRemove), int(D::kIdModifySections), int(D::kIdModifyCombinations)}) {
                SCOPED_TRACE(id);
                boxes.clear();
                int sub = 0;
                // Counts a sub-dialog that opens in spite of the hold and cancels it, so that the
                // test fails on the count and does not hang in a modal loop.
                PushModalScript([&](CWnd& s) {
                    ++sub;
                    s.Click(IDCANCEL);
                });
                ASSERT_TRUE(d.Click(id));
                ClearModalScripts();
                EXPECT_EQ(sub, 0);
                EXPECT_EQ(boxes, std::vector<std::string>{kFrameHolds});
            }
        },
        D::kIdClose);
    EXPECT_EQ(Setups(), before);
    // A refused operation must not take the project over: the owner file keeps the value of the
    // frame program.
    EXPECT_EQ(test::ReadWholeFile(dir / "rc.adm"), "2\n");
}

// ---- Round trip through the command text

TEST_F(DesignSetupDlgTest, AnAppliedSetupIsWrittenAndReadsBackWithItsSwitches) {
    answer = IDYES;
    // Description of setup 6 as the dialog held it after Apply. It is compared twice below, with
    // the setup in the model and with the one read back from the command text.
    std::string shown6;
    Open(
        [&](D& d) {
            // Setup 6 from setup 1: rows of both kinds of dialog, the given tendons off.
            ASSERT_TRUE(d.Type(D::kIdNo, "6"));
            ASSERT_TRUE(d.Click(D::kIdGivenTendons));
            ASSERT_TRUE(d.Click(D::kIdShear));
            Sub<S>(d, D::kIdModifySections, [](S& s) {
                ASSERT_TRUE(s.Type(S::kIdFirstNo, "1"));
                ASSERT_TRUE(s.Type(S::kIdLastNo, "2"));
                ASSERT_TRUE(s.Type(S::kIdFirstPos, "0.25"));
                ASSERT_TRUE(s.Type(S::kIdLastPos, "0.75"));
                ASSERT_TRUE(s.Click(S::kIdAdd));
                ASSERT_TRUE(s.Click(IDOK));
            });
            Sub<L>(d, D::kIdModifyCombinations, [](L& l) {
                // No limit state is chosen first, so the row goes to ULS, the one selected at
                // opening, as the written line "DCCOMB, 6, ULS, 10, 11" shows. The second row is
                // added after SLS and "All" are clicked and is written as -1, 0.
                ASSERT_TRUE(l.Type(L::kIdFirst, "10"));
                ASSERT_TRUE(l.Type(L::kIdLast, "11"));
                ASSERT_TRUE(l.Click(L::kIdAdd));
                ASSERT_TRUE(l.Click(L::kIdSLS));
                ASSERT_TRUE(l.Click(L::kIdAll));
                ASSERT_TRUE(l.Click(L::kIdAdd));
                ASSERT_TRUE(l.Click(IDOK));
            });
            ASSERT_TRUE(d.Click(D::kIdApply));
            shown6 = DescribeDesignSetup(*d.GetWorkingSetup());
            // Setup 4 left without rows.
            Choose(d, 4);
            Sub<S>(d, D::kIdModifySections, [](S& s) {
                ASSERT_TRUE(s.Click(S::kIdDeleteAll));
                ASSERT_TRUE(s.Click(IDOK));
            });
            // Type -1 means that the setup has no kind of row, which is what deleting its last row
            // leaves. A setup by element has type 0 and one by reference line type 1.
            EXPECT_EQ(d.GetWorkingSetup()->GetType(), -1);
        },
        IDOK);
    ASSERT_NE(model->GetDesignSetupPtr(6), nullptr);
    EXPECT_EQ(DescribeDesignSetup(*model->GetDesignSetupPtr(6)), shown6);
    EXPECT_EQ(model->GetDesignSetupPtr(4)->GetType(), -1);
    // The batch program reads the project from disk, so the edits, which are only in memory so
    // far, must be saved first.
    ASSERT_TRUE(doc->OnSaveDocument((dir / "rc.vmd").string()));

    const auto run = test::RunBatch({"--open", "rc.vmd", "--write", "x.inp"}, dir);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The exit code is not enough here: the output must also be free of any notice that something
    // was not written.
    EXPECT_EQ((run.out + run.err).find("not written"), std::string::npos) << run.out << run.err;
    const std::string written = test::ReadWholeFile(dir / "x.inp");
    // The two DCCOMB lines are one string, so they must follow each other directly and in this
    // order. Setup 4 has type -1 in the model but is written with 0, the value for selection by
    // element, so the check after reading back looks at its empty rows and not at its type.
    for (const char* line :
         {"DCSETUP, 6, 0, 1, \"A\"\r\n", "DCOPT, 6, CONCR, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 0, 0\r\n",
          "DCSECT, 6, 1, 2, 0.250, 0.750\r\n", "DCCOMB, 6, ULS, 10, 11\r\nDCCOMB, 6, SLS, -1, 0\r\n",
          "DCSETUP, 4, 0, 1, \"Elements 1 to 3\"\r\n"})
        EXPECT_NE(written.find(line), std::string::npos) << line << written;
    EXPECT_EQ(written.find("DCSECT, 4,"), std::string::npos) << written;

    // A project of its own, apart from the open document, so setup 6 can reach it only through the
    // written text. It takes the concrete and steel codes of the model before its default contents
    // are made.
    CStructure back(2);
    back.SetNo(1);
    back.SetConcrCode(model->GetConcrCode());
    back.SetSteelCode(model->GetSteelCode());
    back.CreateDefaultContents(2, 0);
    std::string messages;
    back.ReadCommandFile((dir / "x.inp").string(), &messages, 0);
    ASSERT_NE(back.GetDesignSetupPtr(6), nullptr) << messages;
    EXPECT_EQ(DescribeDesignSetup(*back.GetDesignSetupPtr(6)), shown6);
    ASSERT_NE(back.GetDesignSetupPtr(4), nullptr);
    EXPECT_TRUE(back.GetDesignSetupPtr(4)->GetSectionArrayPtr()->empty());
}

// ---- Section selection

class SectionSelection : public DesignSetupDlgTest {
protected:
    // The selection run on `setup`, `script` in it.
    static int Run(CDesignSetup& setup, const std::function<void(S&)>& script) {
        // The dialog is run directly on the caller's setup, without the main dialog around it. It
        // edits that object in place, so a script can check the rows while the dialog is still
        // open. The script has to end the dialog itself, and m_pSetup must be set before DoModal.
        PushModalScript([&](CWnd& w) { script(static_cast<S&>(w)); });
        CSectionSetupDlg dlg;
        dlg.m_pSetup = &setup;
        const int result = dlg.DoModal();
        ClearModalScripts();
        return result;
    }
    // The numbers and positions are kept as text, since they are typed into the fields as a user
    // would type them. `last` is not used for a reference line, and a text is ignored when the
    // "All" switch for its part is set.
    struct Fields {
        int kind;  // 0 by element, 1 by reference line
        const char* first;
        const char* last;
        bool allFirst;
        const char* firstPos;
        const char* lastPos;
        bool allSecond;
    };
    // The "All" boxes first, then the fields they leave enabled.
    static void Fill(S& s, const Fields& f) {
        // The kind comes first because it decides which fields the dialog offers: a reference line
        // has one number and neither a last number nor an "All" box for it.
        ASSERT_TRUE(s.Click(f.kind == 1 ? S::kIdByRefLine : S::kIdByElement));
        // A click toggles the box, so it is clicked only when its present state differs from the
        // wanted one.
        if (f.kind == 0 && f.allFirst != (s.IsDlgButtonChecked(S::kIdAllFirst) != 0)) {
            ASSERT_TRUE(s.Click(S::kIdAllFirst));
        }
        if (f.allSecond != (s.IsDlgButtonChecked(S::kIdAllSecond) != 0)) {
            ASSERT_TRUE(s.Click(S::kIdAllSecond));
        }
        if (!f.allFirst) {
            ASSERT_TRUE(s.Type(S::kIdFirstNo, f.first));
            if (f.kind == 0) {
                ASSERT_TRUE(s.Type(S::kIdLastNo, f.last));
            }
        }
        if (!f.allSecond) {
            ASSERT_TRUE(s.Type(S::kIdFirstPos, f.firstPos));
            ASSERT_TRUE(s.Type(S::kIdLastPos, f.lastPos));
        }
    }
};

TEST_F(SectionSelection, EachKindOfRowIsStoredAndListedInItsFormat) {
    struct Row {
        Fields fields;
        CDesignSetup::SectionRow row;
        std::string line;
    } rows[] = {
        {{0, "0", "0", true, "0", "0", true}, {-1, 0, -1, 0}, " <All elements>\t\t<All sections>"},
        {{0, "3", "5", false, "0.25", "0.75", false},
         {3, 5, 0.25, 0.75},
         " Element      3  -to-     5\tSection      0.25  -to-      0.75"},
        {{0, "0", "0", true, "0.25", "0.75", false},
         {-1, 0, 0.25, 0.75},
         " <All elements>\t\tSection      0.25  -to-      0.75"},
        {{0, "3", "5", false, "0", "0", true}, {3, 5, -1, 0}, " Element      3  -to-     5\t<All sections>"},
        {{1, "0", "", false, "10", "20", false}, {0, 0, 10, 20}, " Ref line      0\t\tSect      10.00  -to-     20.00"},
        {{1, "3", "", false, "1.5", "2.25", false},
         {3, 0, 1.5, 2.25},
         " Ref line      3\t\tStat      1.500  -to-     2.250"},
        {{1, "3", "", false, "0", "0", true}, {3, 0, -1, 0}, " Ref line      3\t\t<All stations>"},
        {{1, "0", "", false, "0", "0", true}, {0, 0, -1, 0}, " Ref line      0\t\t<All sections>"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        CDesignSetup setup(6, "");
        // Without this a new setup counts as by element, and adding a reference-line row would be
        // refused, as the next test shows.
        setup.SetType(r.fields.kind);
        std::vector<std::string> lines;
        EXPECT_EQ(Run(setup,
                      [&](S& s) {
                          Fill(s, r.fields);
                          ASSERT_TRUE(s.Click(S::kIdAdd));
                          lines = ListLines(s, S::kIdRows);
                          ASSERT_TRUE(s.Click(IDOK));
                      }),
                  IDOK);
        EXPECT_EQ(lines, std::vector<std::string>{r.line});
        EXPECT_EQ(*setup.GetSectionArrayPtr(), std::vector<CDesignSetup::SectionRow>{r.row});
        EXPECT_EQ(setup.GetType(), r.fields.kind);
    }
}

TEST_F(SectionSelection, KindsDoNotMixUntilTheRowsAreGone) {
    // A new setup has type 0, by element, even without rows. The first reference-line row is
    // therefore refused until "Delete all" takes the kind away, after which a row of either kind
    // may set it.
    CDesignSetup setup(6, "");
    const Fields line0{1, "0", "", false, "10", "20", false};
    EXPECT_EQ(Run(setup,
                  [&](S& s) {
                      Fill(s, line0);
                      ASSERT_TRUE(s.Click(S::kIdAdd));
                      EXPECT_EQ(boxes, std::vector<std::string>{S::kCannotMixText});
                      EXPECT_TRUE(setup.GetSectionArrayPtr()->empty());
                      ASSERT_TRUE(s.Click(S::kIdDeleteAll));
                      Fill(s, line0);
                      ASSERT_TRUE(s.Click(S::kIdAdd));
                      EXPECT_EQ(setup.GetSectionArrayPtr()->size(), 1u);
                      ASSERT_TRUE(s.Click(IDOK));
                  }),
              IDOK);
    EXPECT_EQ(setup.GetType(), 1);
    // A new setup closed with OK without rows keeps type 0; one by reference line without rows
    // opens on the reference-line fields.
    CDesignSetup empty(7, "");
    EXPECT_EQ(Run(empty,
                  [](S& s) {
                      EXPECT_EQ(s.IsDlgButtonChecked(S::kIdByElement), 1);
                      EXPECT_TRUE(s.GetDlgItem(S::kIdFromLabel)->IsWindowVisible());
                      ASSERT_TRUE(s.Click(IDOK));
                  }),
              IDOK);
    // Opening and closing with OK does not turn type 0 into -1. That happens only when rows are
    // deleted.
    EXPECT_EQ(empty.GetType(), 0);
    CDesignSetup byLine(8, "");
    byLine.SetType(1);
    EXPECT_EQ(Run(byLine,
                  [](S& s) {
                      EXPECT_EQ(s.IsDlgButtonChecked(S::kIdByRefLine), 1);
                      EXPECT_FALSE(s.GetDlgItem(S::kIdLastNo)->IsWindowVisible());
                      EXPECT_EQ(s.GetDlgItemText(S::kIdNumberLabel), "Reference line no.:");
                      ASSERT_TRUE(s.Click(IDCANCEL));
                  }),
              IDCANCEL);
}

TEST_F(SectionSelection, AddInsertsAfterTheSelectedRowAndDeletingTheLastRowFreesTheKind) {
    CDesignSetup setup(6, "");
    // Index -1 appends, so the rows stand in the order 1, 2, 3. The position -1 means all
    // sections.
    setup.InsertSection(-1, 1, 1, -1, 0);
    setup.InsertSection(-1, 2, 2, -1, 0);
    setup.InsertSection(-1, 3, 3, -1, 0);
    EXPECT_EQ(Run(setup,
                  [&](S& s) {
                      // Opened on the first row.
                      EXPECT_EQ(s.GetDlgItemText(S::kIdFirstNo), "1");
                      // The first row covers all sections, so its position fields are grey from
                      // the start.
                      EXPECT_FALSE(s.GetDlgItem(S::kIdFirstPos)->IsWindowEnabled());
                      ASSERT_TRUE(s.SelectItem(S::kIdRows, 1));
                      Fill(s, {0, "9", "9", false, "0", "0", true});
                      ASSERT_TRUE(s.Click(S::kIdAdd));
                      ASSERT_EQ(setup.GetSectionArrayPtr()->size(), 4u);
                      // Row 1, element 2, was selected, so the new row lands at index 2 and the
                      // elements are now 1, 2, 9, 3.
                      EXPECT_EQ((*setup.GetSectionArrayPtr())[2][0], 9.0);
                      // Modify writes over the selected row.
                      ASSERT_TRUE(s.SelectItem(S::kIdRows, 0));
                      ASSERT_TRUE(s.Type(S::kIdFirstNo, "7"));
                      ASSERT_TRUE(s.Click(S::kIdModify));
                      EXPECT_EQ((*setup.GetSectionArrayPtr())[0][0], 7.0);
                      EXPECT_EQ(setup.GetSectionArrayPtr()->size(), 4u);
                      for (int i = 0; i < 4; ++i) {
                          // Always index 0, because the remaining rows move up after each
                          // deletion. The fourth deletion empties the list and resets the kind to
                          // -1.
                          ASSERT_TRUE(s.SelectItem(S::kIdRows, 0));
                          ASSERT_TRUE(s.Click(S::kIdDelete));
                      }
                      EXPECT_EQ(s.GetKind(), -1);
                      ASSERT_TRUE(s.Click(IDOK));
                  }),
              IDOK);
    EXPECT_TRUE(setup.GetSectionArrayPtr()->empty());
    EXPECT_EQ(setup.GetType(), -1);
}

TEST_F(SectionSelection, CancelRestoresRowsTypeAndSwitchesAndABadFieldKeepsOkOpen) {
    // The name, the shear switch and a ULS row are set as well, so the comparison at the end
    // covers more of the setup than the section rows.
    CDesignSetup setup(6, "Kept");
    setup.SetShear(1);
    setup.InsertSection(-1, 1, 3, 0.5, 1);
    setup.InsertULS(-1, 1, 2);
    const std::string before = DescribeDesignSetup(setup);
    EXPECT_EQ(Run(setup,
                  [&](S& s) {
                      // With the rows gone the kind is free, so the steps below can turn the setup
                      // into one by reference line. Cancel then has to bring back the type as well
                      // as the row.
                      ASSERT_TRUE(s.Click(S::kIdDeleteAll));
                      Fill(s, {1, "2", "", false, "5", "6", false});
                      ASSERT_TRUE(s.Click(S::kIdAdd));
                      ASSERT_TRUE(s.Click(S::kIdAdd));
                      ASSERT_TRUE(s.SelectItem(S::kIdRows, 0));
                      ASSERT_TRUE(s.Click(S::kIdDelete));
                      // OK with a position that does not read stays open.
                      ASSERT_TRUE(s.Type(S::kIdFirstPos, "x"));
                      ASSERT_TRUE(s.Click(IDOK));
                      // `boxes` has been collecting since SetUp, so a single entry also shows that
                      // adding the same row twice raised no prompt.
                      EXPECT_EQ(boxes, std::vector<std::string>{kPromptNumber});
                      ASSERT_TRUE(s.Click(IDCANCEL));
                  }),
              IDCANCEL);
    EXPECT_EQ(DescribeDesignSetup(setup), before);
}

// ---- Load-combination selection

class CombinationSelection : public DesignSetupDlgTest {
protected:
    static int Run(CDesignSetup& setup, const std::function<void(L&)>& script) {
        // Works as in the section selection: the dialog edits the caller's setup in place, and the
        // script has to end it.
        PushModalScript([&](CWnd& w) { script(static_cast<L&>(w)); });
        CLoadcombSetupDlg dlg;
        dlg.m_pSetup = &setup;
        const int result = dlg.DoModal();
        ClearModalScripts();
        return result;
    }
    // `state` is the control id of the limit state's button, such as kIdULS. "All" must be off,
    // because it greys the number fields.
    static void Range(L& l, int state, const char* first, const char* last) {
        ASSERT_TRUE(l.Click(state));
        ASSERT_TRUE(l.Type(L::kIdFirst, first));
        ASSERT_TRUE(l.Type(L::kIdLast, last));
    }
};

TEST_F(CombinationSelection, RowsAreAddedModifiedAndListedPerLimitState) {
    CDesignSetup setup(6, "");
    EXPECT_EQ(Run(setup,
                  [&](L& l) {
                      Range(l, L::kIdULS, "101", "105");
                      ASSERT_TRUE(l.Click(L::kIdAdd));
                      ASSERT_TRUE(l.Click(L::kIdPLS));
                      ASSERT_TRUE(l.Click(L::kIdAll));
                      EXPECT_FALSE(l.GetDlgItem(L::kIdFirst)->IsWindowEnabled());
                      ASSERT_TRUE(l.Click(L::kIdAdd));
                      EXPECT_EQ(ListLines(l, L::kIdULSList), std::vector<std::string>{"   101  -to-   105"});
                      EXPECT_EQ(ListLines(l, L::kIdPLSList), std::vector<std::string>{" <All combinations>"});
                      // Selecting a PLS line after a ULS line: only the PLS line, the radio on PLS.
                      ASSERT_TRUE(l.SelectItem(L::kIdULSList, 0));
                      EXPECT_EQ(l.IsDlgButtonChecked(L::kIdULS), 1);
                      EXPECT_EQ(l.GetDlgItemText(L::kIdFirst), "101");
                      ASSERT_TRUE(l.SelectItem(L::kIdPLSList, 0));
                      // The three lists act as one selection: choosing a line in one list clears
                      // the choice in another, and the button and the fields follow the new line.
                      EXPECT_EQ(l.GetControl<CListBox>(L::kIdULSList)->GetCurSel(), -1);
                      EXPECT_EQ(l.GetControl<CListBox>(L::kIdPLSList)->GetCurSel(), 0);
                      EXPECT_EQ(l.IsDlgButtonChecked(L::kIdPLS), 1);
                      EXPECT_EQ(l.IsDlgButtonChecked(L::kIdAll), 1);
                      ASSERT_TRUE(l.Click(IDOK));
                  }),
              IDOK);
    EXPECT_EQ(*setup.GetULSArrayPtr(), (std::vector<CDesignSetup::CombRow>{{101, 105}}));
    EXPECT_EQ(*setup.GetPLSArrayPtr(), (std::vector<CDesignSetup::CombRow>{{-1, 0}}));

    // Modify: the only row changed in place; the first of three moved to the end.
    struct Row {
        std::vector<CDesignSetup::CombRow> rows;
        std::vector<CDesignSetup::CombRow> after;
    } modifies[] = {
        {{{1, 5}}, {{1, 8}}},
        {{{1, 5}, {6, 7}, {9, 9}}, {{6, 7}, {9, 9}, {1, 8}}},
    };
    for (const Row& m : modifies) {
        CDesignSetup s(6, "");
        // Index -1 appends, so the rows enter the setup in the order of the table.
        for (const auto& r : m.rows) s.InsertULS(-1, r[0], r[1]);
        EXPECT_EQ(Run(s,
                      [&](L& l) {
                          ASSERT_TRUE(l.Type(L::kIdLast, "8"));  // the first ULS row is shown at opening
                          ASSERT_TRUE(l.Click(L::kIdModify));
                          ASSERT_TRUE(l.Click(IDOK));
                      }),
                  IDOK);
        EXPECT_EQ(*s.GetULSArrayPtr(), m.after);
    }
}

TEST_F(CombinationSelection, CancelBringsBackClearedRowsAndAnOutOfRangeNumberChangesNothing) {
    CDesignSetup setup(6, "");
    // One row in each of the three limit states, with an "all combinations" row among them, so
    // that Cancel is tested on every list.
    setup.InsertULS(-1, 1, 2);
    setup.InsertPLS(-1, -1, 0);
    setup.InsertSLS(-1, 3, 4);
    const std::string before = DescribeDesignSetup(setup);
    EXPECT_EQ(Run(setup,
                  [&](L& l) {
                      // One above the highest number allowed. Both fields are out of range but one
                      // prompt is expected, since reading stops at the first field that fails.
                      Range(l, L::kIdSLS, "32601", "32601");
                      ASSERT_TRUE(l.Click(L::kIdAdd));
                      EXPECT_EQ(boxes, std::vector<std::string>{"Please enter an integer between 0 and 32600."});
                      EXPECT_EQ(DescribeDesignSetup(setup), before);
                      // Clears more than the limit state chosen by the button: SLS is selected
                      // here, and the ULS lines go too.
                      ASSERT_TRUE(l.Click(L::kIdClearAll));
                      EXPECT_TRUE(ListLines(l, L::kIdULSList).empty());
                      // The caller's setup is already emptied while the dialog is open, so Cancel
                      // cannot simply drop the edits. It has to write the earlier rows back.
                      EXPECT_TRUE(setup.GetSLSArrayPtr()->empty());
                      ASSERT_TRUE(l.Click(IDCANCEL));
                  }),
              IDCANCEL);
    EXPECT_EQ(DescribeDesignSetup(setup), before);
}

}  // namespace
