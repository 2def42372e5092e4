// The design program's small dialogs driven headless by control id: the progress dialogs, the
// modeless message window, the shear-reinforcement sheet in front of the cross-section window,
// the start, project and automatic-backup dialogs on a model, the section step dialog in front
// of the cross-section window, and the listing window with its save and print. Every box the dialogs show is
// answered by the test's handler.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "design_app/section_window/SectionDesignDlg.h"
#include "design_app/shell/DesignResources.h"
#include "design_app/small_dialogs/DesignListingDlg.h"
#include "design_app/small_dialogs/ProgressDialogs.h"
#include "design_app/small_dialogs/ProjectDialogs.h"
#include "design_app/small_dialogs/SectionStepDlg.h"
#include "design_app/small_dialogs/SurfaceFileDlg.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/tests/UiTestSupport.h"
#include "platform/ui/Print.h"
#include "tests/support/BatchRun.h"
#include "tests/support/TestPaths.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

// A page for the sheet, which adds none of its own.
constexpr DlgControl kPageControls[] = {{1000, CtlKind::Static, "Stirrups", 0, {7, 7, 80, 8}, 0}};
constexpr DlgTemplate kPage = {9001, 200, 100, "Stirrups", 0, DS_CHILD, kPageControls};

// Base of the other fixtures here. GoogleTest builds a new object for each test, so no dialog
// state carries over from one test to the next; within a test, loops over rows must clear `boxes`
// themselves.
class SmallDialogs : public UiTest {
protected:
    // A member rather than a SetUp step: it is constructed before any SetUp runs and destroyed
    // after the last TearDown, so the design program's dialog templates and strings are there for
    // the whole test, derived fixtures included.
    CResourceGuard resources{DesignResources()};
};

// ==== Progress, modeless and sheet

TEST_F(SmallDialogs, TheProgressDialogIsThePlatformsUnderTheCaptionStatus) {
    design::CProgressDlg dlg(0);
    ASSERT_EQ(dlg.Create(), 1);
    EXPECT_EQ(dlg.GetWindowText(), "Status");
    EXPECT_EQ(dlg.GetStatus(), "");
    EXPECT_EQ(dlg.GetPos(), 0);
    // StepIt hands back the position before the step, as the Win32 progress bar does: 0 is
    // returned here and the bar then stands at 5.
    EXPECT_EQ(dlg.StepIt(), 0);
    EXPECT_EQ(dlg.GetPos(), 5);
    // Two presses between polls count once.
    dlg.PostMessage(WM_COMMAND, MakeCommand(IDCANCEL, BN_CLICKED));
    dlg.PostMessage(WM_COMMAND, MakeCommand(IDCANCEL, BN_CLICKED));
    EXPECT_EQ(dlg.CheckCancelButton(), 1);
    EXPECT_EQ(dlg.CheckCancelButton(), 0);
    // Return must not close a progress dialog. PostMessage merely queues the key, so the queue is
    // pumped before the window is looked at; without that the two checks below would pass
    // untested.
    dlg.PostMessage(WM_KEYDOWN, VK_RETURN);
    dlg.PumpMessages();
    EXPECT_TRUE(dlg.IsWindow());
    EXPECT_TRUE(dlg.IsWindowVisible());
    dlg.DestroyWindow();
}

TEST_F(SmallDialogs, TheProgressDialogGivesItsOwnerBackOnlyWhenItTookIt) {
    // With true the dialog disables the frame itself and has to enable it again; with false it
    // finds the frame already disabled and has to leave it so.
    for (bool enabledBefore : {true, false}) {
        SCOPED_TRACE(enabledBefore);
        CFrameWnd frame;
        frame.Create("Main", nullptr);
        frame.EnableWindow(enabledBefore);
        // The dialog is given this button as its parent, yet it is the frame around it that must
        // end up disabled: the owner is the top-level window.
        CButton* child = frame.CreateButton(100, "child", Rect{}, 0);
        // Held by pointer so that the destructor can be run at a chosen moment, apart from
        // DestroyWindow.
        auto dlg = std::make_unique<design::CProgressDlg>(0);
        ASSERT_EQ(dlg->Create(child), 1);
        EXPECT_FALSE(frame.IsWindowEnabled());
        dlg->DestroyWindow();
        EXPECT_EQ(frame.IsWindowEnabled(), enabledBefore);
        // The destructor of a destroyed dialog does not enable it a second time.
        frame.EnableWindow(false);
        dlg.reset();
        EXPECT_FALSE(frame.IsWindowEnabled());
    }
}

TEST_F(SmallDialogs, TheModelessDialogAndTheDesignProgressBarShowAtOnce) {
    design::CModelessDlg modeless;
    ASSERT_NE(modeless.Create(), 0);
    EXPECT_TRUE(modeless.IsWindowVisible());
    EXPECT_EQ(modeless.GetWindowText(), "Dialog");
    ASSERT_NE(modeless.GetDlgItem(design::CModelessDlg::kIdText), nullptr);
    EXPECT_EQ(modeless.GetDlgItemText(design::CModelessDlg::kIdText), "");
    modeless.DestroyWindow();

    design::CDesignProgressDlg progress;
    // There is no bar before Create, so a caller has to create the dialog before setting range or
    // position.
    EXPECT_EQ(progress.GetProgressCtrl(), nullptr);
    ASSERT_TRUE(progress.Create());
    ASSERT_NE(progress.GetProgressCtrl(), nullptr);
    progress.GetProgressCtrl()->SetRange(0, 10);
    progress.GetProgressCtrl()->SetPos(4);
    EXPECT_EQ(progress.GetProgressCtrl()->GetPos(), 4);
    progress.DestroyWindow();
}

TEST_F(SmallDialogs, MovingTheShearSheetLetsTheSectionWindowCopyItsPicture) {
    CSectionDesignDlg window;
    EXPECT_EQ(window.IsDrawingValid(), 0);
    // Two pages from the same template, one for each sheet. They are declared before the sheets
    // that take their addresses, so they are destroyed after them.
    CPropertyPage page(kPage), other(kPage);
    design::CShearReinfSheet sheet("Shear reinforcement", &window);
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create(nullptr));
    // The move message is sent straight to the sheet, with the new position packed into its second
    // parameter; the window's picture turns from not valid (0) to valid (1) as a result.
    sheet.SendMessage(WM_MOVE, 0, PackPoint(CPoint(40, 30)));
    EXPECT_EQ(window.IsDrawingValid(), 1);
    // The caption from the string table; without a window behind it a move is only the sheet's.
    design::CShearReinfSheet alone(105u, nullptr);
    alone.AddPage(&other);
    ASSERT_TRUE(alone.Create(nullptr));
    EXPECT_EQ(alone.GetWindowText(), "Status");
    alone.SendMessage(WM_MOVE, 0, PackPoint(CPoint(1, 2)));
}

// ==== Start, project and backup

TEST_F(SmallDialogs, TheStartDialogStoresNumberAndTitleAndTheButtonsChoice) {
    // One run of the dialog per row. `button` is what the script presses, `box` the one message
    // expected, or null for none. The accepted rows give choices 3, 1 and 2 for the three buttons.
    // The last title has 31 characters, one more than the limit of 30, and "1.5" fails because a
    // project number is whole.
    struct Row {
        const char* number;
        const char* title;
        int button;
        int result, choice;
        const char* box;
    } rows[] = {
        {"7", "Bridge", design::CStartDlg::kIdWizard, IDOK, 3, nullptr},
        {"7", "Bridge", design::CStartDlg::kIdScratch, IDOK, 1, nullptr},
        {"7", "Bridge", design::CStartDlg::kIdMiddle, IDOK, 2, nullptr},
        {"7", "Bridge", IDCANCEL, IDCANCEL, 0, nullptr},
        {"1.5", "Bridge", design::CStartDlg::kIdScratch, IDCANCEL, 0, "Please enter an integer."},
        {"7", "0123456789012345678901234567890", design::CStartDlg::kIdScratch, IDCANCEL, 0,
         "Please enter no more than 30 characters."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.number) + " " + std::to_string(r.button));
        // The list of messages belongs to the fixture and outlives a row; a message left from an
        // earlier row would make the script below cancel a good entry.
        boxes.clear();
        CStructure s(2);
        // Values that differ from both the dialog's proposals and the typed entries, so a later
        // look at the model tells whether it was written to.
        s.SetProjectNo(42);
        s.SetName("Old");
        design::CStartDlg dlg;
        dlg.SetStructure(&s);
        int bitmaps[3] = {};
        std::string number, title;
        // The script has to be queued before DoModal, which does not return until something ends
        // the dialog. What it reads goes into locals, because the checks run after the dialog is
        // gone.
        PushModalScript([&](CWnd&) {
            number = dlg.GetDlgItemText(design::CStartDlg::kIdNumber);
            title = dlg.GetDlgItemText(design::CStartDlg::kIdTitle);
            // Relies on the three picture ids being consecutive, starting at kIdScratch. The
            // middle one carries no bitmap and reads 0.
            for (int i = 0; i < 3; ++i)
                bitmaps[i] = dlg.GetControl<CButton>(design::CStartDlg::kIdScratch + i)->GetBitmap();
            dlg.Type(design::CStartDlg::kIdNumber, r.number);
            dlg.Type(design::CStartDlg::kIdTitle, r.title);
            dlg.Click(r.button);
            // A refused entry leaves the dialog open, so the script has to cancel it or DoModal
            // would not return. That is why the refused rows expect IDCANCEL and choice 0.
            if (!boxes.empty()) dlg.Click(IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), r.result);
        // The fields open with fixed proposals although the model holds 42 and "Old".
        EXPECT_EQ(number, "1");
        EXPECT_EQ(title, "New project");
        EXPECT_EQ(bitmaps[0], 242);
        EXPECT_EQ(bitmaps[1], 0);
        EXPECT_EQ(bitmaps[2], 134);
        EXPECT_EQ(dlg.GetChoice(), r.choice);
        // Number and title are stored together or not at all: in the row with the long title the
        // number 7 is good, and 42 still stays.
        EXPECT_EQ(s.GetProjectNo(), r.result == IDOK ? 7 : 42);
        EXPECT_EQ(s.GetName(), r.result == IDOK ? "Bridge" : "Old");
        EXPECT_EQ(boxes, r.box ? std::vector<std::string>{r.box} : std::vector<std::string>{});
    }
    // Without a model a button ends the dialog as cancelled.
    design::CStartDlg none;
    PushModalScript([&](CWnd&) { none.Click(design::CStartDlg::kIdWizard); });
    EXPECT_EQ(none.DoModal(), IDCANCEL);
    EXPECT_EQ(none.GetChoice(), 0);
}

TEST_F(SmallDialogs, TheProjectDialogAlwaysProposesTheFirstProjectAndStoresOnlyWhatReads) {
    // The name is not typed in either row. With "12" accepted, the proposed "Structure no. 1" is
    // therefore stored as it stands, its 1 not following the new number; with "x" refused, both
    // old values stay.
    struct Row {
        const char* number;
        int result, stored;
        const char* name;
    } rows[] = {{"12", IDOK, 12, "Structure no. 1"}, {"x", IDCANCEL, 42, "Old"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.number);
        boxes.clear();
        CStructure s(2);
        s.SetProjectNo(42);
        s.SetName("Old");
        design::CProjectDlg dlg;
        dlg.SetStructure(&s);
        std::vector<std::string> shown;
        PushModalScript([&](CWnd&) {
            // The casts give the braced list a single element type, which the loop needs to deduce
            // it. 1008 and 1009 are the two labels, and IDOK is the button captioned "Close".
            for (int id :
                 {int(design::CProjectDlg::kIdNumber), int(design::CProjectDlg::kIdName), 1008, 1009, int(IDOK)})
                shown.push_back(dlg.GetDlgItemText(id));
            shown.push_back(dlg.GetWindowText());
            dlg.Type(design::CProjectDlg::kIdNumber, r.number);
            dlg.Click(IDOK);
            if (!boxes.empty()) dlg.Click(IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), r.result);
        EXPECT_EQ(shown, (std::vector<std::string>{"1", "Structure no. 1", "Project no.:", "Project name:", "Close",
                                                   "Project data"}));
        EXPECT_EQ(s.GetProjectNo(), r.stored);
        EXPECT_EQ(s.GetName(), r.name);
        EXPECT_EQ(boxes.size(), r.result == IDOK ? 0u : 1u);
    }
}

TEST_F(SmallDialogs, TheBackupDialogShowsMinutesAndStoresMillisecondsOnlyAfterTheCheck) {
    // `typed` is in minutes, `stored` in milliseconds: 90 x 60000 = 5400000. Two upper limits
    // apply. 100001 fails the general one of 100000; 50000 passes that but fails the one set by a
    // 32-bit int, 2147483647 / 60000 = 35791 whole minutes.
    struct Row {
        const char* typed;
        int result, stored;
        const char* box;
    } rows[] = {
        {"90", IDOK, 5400000, nullptr},
        {"0", IDCANCEL, 5400000, "Please enter an integer between 1 and 100000."},
        {"100001", IDCANCEL, 5400000, "Please enter an integer between 1 and 100000."},
        {"abc", IDCANCEL, 5400000, "Please enter an integer."},
        // 50000 minutes are 3e9 ms, more than the model's int holds: refused, not wrapped.
        {"50000", IDCANCEL, 5400000, "Please enter an integer between 1 and 35791."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        boxes.clear();
        CStructure s(2);
        s.SetAutoBackup(1);
        // 5400000 ms has to open as 90 minutes, which `opened` checks further down.
        s.SetAutoBackupInt(5400000);
        design::CAutoBackupDlg dlg;
        dlg.SetStructure(&s);
        std::string opened;
        bool disabled[3] = {};
        PushModalScript([&](CWnd&) {
            opened = dlg.GetDlgItemText(design::CAutoBackupDlg::kIdInterval);
            // The model has the backup switched on, so this first click switches it off, and the
            // field, its label and the unit text must all turn grey.
            dlg.Click(design::CAutoBackupDlg::kIdEnable);
            int i = 0;
            for (int id : {design::CAutoBackupDlg::kIdInterval, design::CAutoBackupDlg::kIdIntervalLabel,
                           design::CAutoBackupDlg::kIdMinutes})
                disabled[i++] = !dlg.GetDlgItem(id)->IsWindowEnabled();
            // The second click switches the backup on again. The interval can then be typed, and
            // the model's flag is still expected to be 1 at the end, whether the row is accepted
            // or cancelled.
            dlg.Click(design::CAutoBackupDlg::kIdEnable);
            dlg.Type(design::CAutoBackupDlg::kIdInterval, r.typed);
            dlg.Click(IDOK);
            if (!boxes.empty()) dlg.Click(IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), r.result);
        EXPECT_EQ(opened, "90");
        EXPECT_TRUE(disabled[0] && disabled[1] && disabled[2]);
        EXPECT_EQ(s.GetAutoBackupInt(), r.stored);
        EXPECT_EQ(s.GetAutoBackup(), 1);
        EXPECT_EQ(boxes, r.box ? std::vector<std::string>{r.box} : std::vector<std::string>{});
    }
    // The help button (1380, "help" in lower case) and F1, in the dialog or in its check box, ask for
    // its context; without a model the dialog cancels at once.
    CStructure s(2);
    design::CAutoBackupDlg dlg;
    dlg.SetStructure(&s);
    // Three ways to ask for help in one run, each expected to request context 270: the button, F1
    // in the dialog, and F1 in a child control, which has to pass the key on to its dialog.
    PushModalScript([&](CWnd&) {
        dlg.Click(design::CAutoBackupDlg::kIdHelp);
        dlg.PressKey(VK_F1);
        dlg.GetDlgItem(design::CAutoBackupDlg::kIdEnable)->PressKey(VK_F1);
        dlg.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(TakeHelpRequests(), (std::vector<unsigned>{270, 270, 270}));
    design::CAutoBackupDlg none;
    // No script is queued, so the dialog has to end itself.
    EXPECT_EQ(none.DoModal(), IDCANCEL);
}

// ==== Surface model file

// The project of design-rc-beam.inp and small-dialogs.inp: reference line 1 "Deck" with the same
// box at 0, 25 and 50.
const std::string kExamples = VEXA_TEST_DATA + "/../../examples/";
const std::string kWindowData = VEXA_TEST_DATA + "/../../design_app/tests/data/";

class SurfaceFile : public SmallDialogs {
protected:
    void SetUp() override {
        SmallDialogs::SetUp();
        // The process id keeps test processes running side by side out of each other's folder.
        dir = fs::temp_directory_path() / ("vexa-surface-file-" + std::to_string(getpid()));
        // Clears what an earlier process with the same id may have left, so that a check for a
        // missing file cannot be misled by an old one.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The model as vexa-batch makes it from the same files.
        Load(model, "small-dialogs.inp");
    }
    // The example writes its listings into the working folder: the test's own.
    void Load(CStructure& s, const std::string& file) {
        // The working folder belongs to the whole process, so it is remembered here and put back
        // after the conversion; other code then sees it unchanged.
        const fs::path cwd = fs::current_path();
        fs::current_path(dir);
        // The codes 105 and 202 are the pair the batch run is given as "--codes"; the two must
        // agree for the files to compare equal.
        s.SetConcrCode(105);
        s.SetSteelCode(202);
        s.CreateDefaultContents(2, 0);
        // Both inputs go into the same model, the beam first, in the order in which the batch
        // command line names them.
        for (const std::string& path : {kExamples + "design-rc-beam.inp", kWindowData + file}) {
            const std::string text = test::ReadWholeFile(path);
            std::string messages;
            s.CommandConvert(&text, &messages, 0);
        }
        fs::current_path(cwd);
    }
    void TearDown() override {
        fs::remove_all(dir);
        SmallDialogs::TearDown();
    }
    std::vector<std::string> Entries(CDialog& dlg, int id) {
        std::vector<std::string> out;
        // A missing control, or one that is no combo box, gives an empty list, so the test fails
        // on the comparison and not on a null pointer.
        if (auto* box = dlg.GetControl<CComboBox>(id))
            for (int i = 0; i < box->GetCount(); ++i) out.push_back(box->GetText(i));
        return out;
    }
    fs::path dir;
    CStructure model{2};
};

using V = design::CVRmodDlg;

TEST_F(SurfaceFile, OpensOnTheWholeModelAndClearingItEnablesTheLineControls) {
    V dlg;
    dlg.SetStructure(&model);
    std::vector<std::string> texts, lines, colours;
    bool enabledBefore = true, enabledAfter = false;
    PushModalScript([&](CWnd&) {
        for (int id : {int(V::kIdStep), int(V::kIdFileName), int(V::kIdFrom), int(V::kIdTo)})
            texts.push_back(dlg.GetDlgItemText(id));
        texts.push_back(std::to_string(dlg.IsDlgButtonChecked(V::kIdWholeModel)));
        auto* colour = dlg.GetControl<CComboBox>(V::kIdColour);
        // The text of the selected entry is read rather than its index; "Light gray" is entry 1 of
        // the four colours, counted from 0.
        texts.push_back(colour->GetText(colour->GetCurSel()));
        lines = Entries(dlg, V::kIdRefLine);
        colours = Entries(dlg, V::kIdColour);
        enabledBefore = dlg.GetDlgItem(V::kIdRefLine)->IsWindowEnabled();
        // The whole-model box opens checked, so one click clears it, and the line list and both
        // station fields must become usable.
        dlg.Click(V::kIdWholeModel);
        enabledAfter = dlg.GetDlgItem(V::kIdRefLine)->IsWindowEnabled() &&
                       dlg.GetDlgItem(V::kIdFrom)->IsWindowEnabled() && dlg.GetDlgItem(V::kIdTo)->IsWindowEnabled();
        dlg.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(texts, (std::vector<std::string>{"2", "", "0", "0", "1", "Light gray"}));
    EXPECT_EQ(colours, (std::vector<std::string>{"White", "Light gray", "Gray", "Dark grey"}));
    // Line 0 is never offered.
    EXPECT_EQ(lines, (std::vector<std::string>{"    1   Deck                "}));
    EXPECT_FALSE(enabledBefore);
    EXPECT_TRUE(enabledAfter);

    V none;
    EXPECT_EQ(none.DoModal(), IDCANCEL);
}

TEST_F(SurfaceFile, ApplyWritesWhatVexaBatchWritesAndRefusesAnEmptyNameOrABadStep) {
    const std::string one = (dir / "one.nff").string(), whole = (dir / "whole.nff").string(),
                      refused = (dir / "refused.nff").string();
    V dlg;
    dlg.SetStructure(&model);
    std::vector<std::string> boxesAfter;
    PushModalScript([&](CWnd&) {
        dlg.Click(V::kIdApply);  // no name
        // The message is copied right after its Apply, which ties it to that press; an empty
        // string would show that no box came up.
        boxesAfter.push_back(boxes.empty() ? "" : boxes.back());
        // A refused step stops Apply: nothing written with the old step.
        dlg.Type(V::kIdFileName, refused);
        dlg.Type(V::kIdStep, "abc");
        dlg.Click(V::kIdApply);
        boxesAfter.push_back(boxes.empty() ? "" : boxes.back());
        // Puts a good step back, without which the following presses of Apply would be refused as
        // well.
        dlg.Type(V::kIdStep, "2");
        // One line from 10 to 10: the header alone.
        dlg.Click(V::kIdWholeModel);
        dlg.Type(V::kIdFileName, one);
        dlg.Type(V::kIdFrom, "10");
        dlg.Type(V::kIdTo, "10");
        dlg.Click(V::kIdApply);
        // The whole model, step 2, colour 1.
        dlg.Click(V::kIdWholeModel);
        // The box has been clicked a second time and is checked again, so the stations 10 and 10
        // typed above no longer limit the output.
        dlg.Type(V::kIdFileName, whole);
        dlg.Click(V::kIdApply);
        dlg.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(boxesAfter, (std::vector<std::string>{design::kNoSurfaceFileName, "Please enter a number."}));
    EXPECT_FALSE(fs::exists(refused));
    // Nothing but the header: "nff" and "version 2.0" with a CR LF each make 3 + 2 + 11 + 2 = 18
    // bytes. The size check below counts them on disk.
    EXPECT_EQ(test::ReadWholeFile(one), "nff\r\nversion 2.0\r\n");
    EXPECT_EQ(fs::file_size(one), 18u);

    // The reference file comes from the batch program on the same two inputs, run in the test's
    // folder. In "batch.nff,2,1" the 2 is the step and the 1 the colour, matching what the dialog
    // was left at.
    const auto run = test::RunBatch({"--codes", "105,202", "--nff", "batch.nff,2,1", kExamples + "design-rc-beam.inp",
                                     kWindowData + "small-dialogs.inp"},
                                    dir);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string batch = test::ReadWholeFile(dir / "batch.nff");
    // More than the 18 header bytes, so the equality below compares real geometry and not two
    // empty models.
    EXPECT_GT(batch.size(), 18u);
    EXPECT_EQ(test::ReadWholeFile(whole), batch);
    // The two refusals account for both boxes; the successful writes and the closing OK must show
    // none.
    EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(SurfaceFile, ALineWhoseSectionsCannotBeJoinedSaysSoInAWarning) {
    // The cross-section window's project: a box at 12.5 and a general section at 40.
    CStructure mixed(2);
    Load(mixed, "section-window.inp");
    V dlg;
    dlg.SetStructure(&mixed);
    std::vector<std::pair<std::string, std::string>> shown;
    // Replaces the handler for this test in order to record the caption along with the text.
    SetMessageBoxHandler([&](const std::string& text, const std::string& caption, unsigned) {
        shown.emplace_back(text, caption);
        return IDOK;
    });
    PushModalScript([&](CWnd&) {
        dlg.Type(V::kIdFileName, (dir / "mixed.nff").string());
        dlg.Click(V::kIdApply);
        dlg.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_FALSE(shown.empty());
    // The last box is the one compared, so messages shown before it do not fail the test.
    EXPECT_EQ(shown.back(), (std::pair<std::string, std::string>{"Trouble creating VR-model!", "Warning"}));
}

// ==== Section step

using S = design::CSectionStepDlg;

// The key section of `line` at `station`, or null.
CKeySection* SectionAt(CStructure& s, int line, double station) {
    // An unknown line number gives null here and not a crash in the loop below.
    CRefLine* l = s.GetRefLinePtr(line);
    if (!l) return nullptr;
    // The stations are compared exactly, which is good for values a double holds exactly, such as
    // 0, 25 and 50. The pointer returned still belongs to the line's list and is valid as long as
    // the model keeps that section.
    for (auto& ks : *l->GetKeySectionList())
        if (ks->GetStationNo() == station) return ks.get();
    return nullptr;
}

TEST_F(SurfaceFile, TheSectionStepDialogHandsEveryChoiceToTheCrossSectionWindow) {
    CSectionDesignDlg window;
    CKeySection* start = SectionAt(model, 1, 25.0);
    ASSERT_NE(start, nullptr);
    // The dialog is given the window's address, so the window is declared first and outlives it.
    S dlg(*start, &window);
    // What the window holds after each user action: station and type of its working copy.
    struct Seen {
        // -1 for both fields stands for "no section loaded", which none of the expected stations
        // or types equals.
        double station = -1.0;
        int type = -1;
    };
    // Asks the window anew at each call and copies two plain values, so a later action that
    // replaces the window's section does not change what was seen before.
    auto seen = [&window] {
        const CKeySection* ks = window.GetKeySection();
        return ks ? Seen{ks->GetStationNo(), ks->GetType()} : Seen{};
    };
    std::vector<std::string> sections, lineZero;
    int selected = -1, spinAtStart = -1, spinAfterTyping = -1;
    Seen stepped, typed, picked, first;
    std::string currentAfterSteps;
    PushModalScript([&](CWnd&) {
        auto* box = dlg.GetControl<CComboBox>(S::kIdSection);
        for (int i = 0; i < box->GetCount(); ++i) sections.push_back(box->GetText(i));
        // The list opens on the section the dialog was constructed with: station 25 is the second
        // of 0, 25 and 50, hence index 1.
        selected = box->GetCurSel();
        spinAtStart = dlg.GetControl<CSpinButtonCtrl>(S::kIdSpin)->GetPos();
        // Taken before the first action, to show that opening the dialog loads nothing by itself.
        first = seen();
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(dlg.Spin(S::kIdSpin, 1));
        stepped = seen();
        currentAfterSteps = dlg.GetDlgItemText(S::kIdCurrent);
        EXPECT_TRUE(dlg.Type(S::kIdCurrent, "40"));
        // The typed station is read once the field has lost the focus, as it would when a user
        // moves on.
        EXPECT_TRUE(dlg.LeaveField(S::kIdCurrent));
        typed = seen();
        // After a typed station the spin control and the dialog's own count both stand in the
        // middle again, leaving room to step either way.
        spinAfterTyping = dlg.GetControl<CSpinButtonCtrl>(S::kIdSpin)->GetPos();
        EXPECT_EQ(dlg.GetSpinPos(), S::kSpinMiddle);
        // Entry 2 is the line's own section at station 50. It arrives with its type, 11, while
        // stepped and typed stations arrive as kSteppedSectionType.
        EXPECT_TRUE(dlg.SelectItem(S::kIdSection, 2));
        picked = seen();
        // Line 0 holds the beam's section numbered 1.
        auto* lines = dlg.GetControl<CComboBox>(S::kIdRefLine);
        for (int i = 0; i < lines->GetCount(); ++i)
            if (lines->GetText(i).rfind("    0", 0) == 0) {
                EXPECT_TRUE(dlg.SelectItem(S::kIdRefLine, i));
            }
        for (int i = 0; i < box->GetCount(); ++i) lineZero.push_back(box->GetText(i));
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    const std::vector<std::string> want = {"0.000   Box                 ", "25.000   Box                 ",
                                           "50.000   Box                 "};
    EXPECT_EQ(sections, want);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(spinAtStart, 5000);
    // Nothing is loaded before the user chooses.
    EXPECT_EQ(first.type, -1);
    // Three steps of 2.0 from 25: a type-10 section at 31, whether or not the line holds one.
    EXPECT_EQ(stepped.station, 31.0);
    EXPECT_EQ(stepped.type, S::kSteppedSectionType);
    // Compared as a number, so the count of decimals in the field does not matter.
    EXPECT_EQ(std::stod(currentAfterSteps), 31.0);
    EXPECT_EQ(typed.station, 40.0);
    EXPECT_EQ(typed.type, S::kSteppedSectionType);
    EXPECT_EQ(spinAfterTyping, 5000);
    EXPECT_EQ(picked.station, 50.0);
    EXPECT_EQ(picked.type, 11);
    EXPECT_EQ(lineZero, std::vector<std::string>{"    1   R300x500            "});
}

TEST_F(SurfaceFile, MovingTheSectionStepDialogLetsTheWindowCopyItsPictureAndTheEndOfAStepIsIgnored) {
    CSectionDesignDlg window;
    S dlg(*SectionAt(model, 1, 0.0), &window);
    int loads = -1;
    PushModalScript([&](CWnd&) {
        // The end of a scroll alone changes nothing.
        dlg.SendMessage(WM_VSCROLL, SB_ENDSCROLL, static_cast<std::int64_t>(dlg.GetDlgItem(S::kIdSpin)->GetSafeHwnd()));
        // Read before the move is sent, so it reflects the end of the scroll alone. -1 would mean
        // that the script had not run.
        loads = window.GetKeySection() ? 1 : 0;
        dlg.SendMessage(WM_MOVE, 0, PackPoint(CPoint(20, 10)));
        dlg.EndDialog(IDCANCEL);
    });
    // The script is queued but does not run until DoModal below, so this is still the state before
    // the move.
    EXPECT_EQ(window.IsDrawingValid(), 0);
    dlg.DoModal();
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(window.IsDrawingValid(), 1);
}

// ==== Listing

using L = design::CListingDlg;

// Like the surface file fixture it owns a folder per process, but it loads no model: a listing is
// shown from plain text.
class Listing : public SmallDialogs {
protected:
    void SetUp() override {
        SmallDialogs::SetUp();
        dir = fs::temp_directory_path() / ("vexa-design-listing-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The tests' handlers capture their own locals by reference, and those are gone once the
        // test body has returned. Empty handlers keep a later dialog from calling into them.
        SetFileDialogHandler({});
        SetPrintDialogHandler({});
        fs::remove_all(dir);
        SmallDialogs::TearDown();
    }
    // Runs one listing dialog from start to end and returns its result. The script has to end the
    // dialog itself, and the reference it gets is valid until Show returns.
    int Show(const std::string& text, const std::function<void(L&)>& script) {
        L dlg;
        dlg.SetText(text);
        PushModalScript([&](CWnd&) { script(dlg); });
        return dlg.DoModal();
    }
    fs::path dir;
};

TEST_F(Listing, TheTextShowsWithTheCaretAtTheStartAndExitIsOk) {
    const std::string text = "Line 1\r\nLine 2\r\nLine 3\r\n";
    int start = -1, end = -1;
    std::string shown, caption;
    Rect r;
    EXPECT_EQ(Show(text,
                   [&](L& dlg) {
                       auto* edit = dlg.GetControl<CEdit>(L::kTextId);
                       edit->GetSel(start, end);
                       shown = edit->GetWindowText();
                       caption = dlg.GetWindowText();
                       // After the resize the text field has to fill the whole client area, from
                       // 0, 0 to 640 by 480.
                       dlg.Resize(640, 480);
                       r = edit->GetWindowRect();
                       dlg.ChooseMenuItem(L::ID_LISTING_EXIT);
                   }),
              IDOK);
    EXPECT_EQ(caption, "Listing");
    EXPECT_EQ(shown, text);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.cx, 640);
    EXPECT_EQ(r.cy, 480);
}

TEST_F(Listing, SaveAsksOnceForAListingFileAndSaveAsAlways) {
    const std::string text = "Nodes\r\n  1  0.000\r\n  2  1.000\r\n";
    std::vector<FileDialogRequest> asked;
    const std::string first = (dir / "first.lst").string(), second = (dir / "second.lst").string();
    // The request is recorded first, so the first question finds a size of 1 and gets `first`;
    // later ones get `second`. A question too many would therefore also show up as a wrong file.
    SetFileDialogHandler([&](const FileDialogRequest& r, std::string& path) {
        asked.push_back(r);
        path = asked.size() == 1 ? first : second;
        return true;
    });
    int askedAfterTwoSaves = -1;
    Show(text, [&](L& dlg) {
        dlg.ChooseMenuItem(L::ID_LISTING_SAVE);
        PumpMessages();
        dlg.ChooseMenuItem(L::ID_LISTING_SAVE);
        PumpMessages();
        // Counted before Save As, which has to ask again: the second Save must reuse the path from
        // the first.
        askedAfterTwoSaves = static_cast<int>(asked.size());
        dlg.ChooseMenuItem(L::ID_LISTING_SAVE_AS);
        PumpMessages();
        dlg.EndDialog(IDOK);
    });
    EXPECT_EQ(askedAfterTwoSaves, 1);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_FALSE(asked[0].open);
    EXPECT_EQ(asked[0].defaultExt, "lst");
    EXPECT_EQ(asked[0].fileName, "noname.lst");
    // Save As proposes the path the listing was last saved under, not "noname.lst" again.
    EXPECT_EQ(asked[1].fileName, first);
    // The listing's own files are offered, not input files.
    ASSERT_FALSE(asked[0].filters.empty());
    EXPECT_EQ(asked[0].filters[0].second, "*.lst");
    EXPECT_EQ(test::ReadWholeFile(first), text);
    EXPECT_EQ(test::ReadWholeFile(second), text);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Listing, AFolderThatCannotBeWrittenIsNamedAndTheListingStaysUnsaved) {
    // The folder is not created, so opening the file for writing fails.
    const std::string bad = (dir / "no-such-folder" / "x.lst").string();
    SetFileDialogHandler([&](const FileDialogRequest&, std::string& path) {
        path = bad;
        return true;
    });
    int saved = -1;
    Show("text", [&](L& dlg) {
        dlg.ChooseMenuItem(L::ID_LISTING_SAVE);
        PumpMessages();
        saved = dlg.GetSaved();
        dlg.EndDialog(IDOK);
    });
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(boxes, std::vector<std::string>{Format(kUnableToOpenListing, bad.c_str())});
}

TEST_F(Listing, PrintWritesTheDesignBlocksPagesIntoTheNamedPdfAndACancelPrintsNothing) {
    // By hand on A4: trunc(210 x 0.85) x 10 and trunc(-297 x 0.95) x 10.
    EXPECT_EQ(ListingPrintRect(PageSetup{}), CRect(120, 0, 1780, -2820));
    std::string text;
    // 200 rows are more than one page holds, which the search for row 200 on page 1 relies on.
    for (int i = 1; i <= 200; ++i) text += Format("Row %d of the listing\r\n", i);
    const std::string pdf = (dir / "listing.pdf").string(), cancelled = (dir / "cancelled.pdf").string();
    for (bool confirm : {false, true}) {
        SetPrintDialogHandler([&](PrintRequest& r) {
            // The path is filled in for the cancelled request too. Were the handler's false
            // ignored, cancelled.pdf would appear and the check after the loop would catch it.
            r.path = confirm ? pdf : cancelled;
            return confirm;
        });
        Show(text, [&](L& dlg) {
            dlg.ChooseMenuItem(L::ID_LISTING_PRINT);
            PumpMessages();
            dlg.EndDialog(IDOK);
        });
    }
    EXPECT_FALSE(fs::exists(cancelled));
    const std::string bytes = test::ReadWholeFile(pdf);
    ASSERT_EQ(bytes.rfind("%PDF", 0), 0u);
    EXPECT_TRUE(boxes.empty());
    // The checks up to here need no outside tool and so still count when the rest is skipped.
    if (std::system("pdftotext -v > /dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is not installed";
    // Returns all that the command writes to its standard output. If the command cannot be started
    // the result is empty, and the searches for rows 1 and 200 fail.
    auto capture = [](const std::string& command) {
        std::string out;
        if (FILE* p = popen(command.c_str(), "r")) {
            char buf[4096];
            for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
            pclose(p);
        }
        return out;
    };
    // "-f 1 -l 1" limits the text to the first page and the final "-" sends it to standard output.
    // The folder's path is quoted for the shell.
    const std::string page1 = capture("pdftotext -layout -f 1 -l 1 '" + pdf + "' -");
    const std::string all = capture("pdftotext -layout '" + pdf + "' -");
    // The words after the number matter: "Row 1 of" does not match row 10 or row 100.
    EXPECT_NE(page1.find("Row 1 of the listing"), std::string::npos) << page1;
    EXPECT_EQ(page1.find("Row 200 of the listing"), std::string::npos);
    EXPECT_NE(all.find("Row 200 of the listing"), std::string::npos);
    // No paper header: the design listing has no model.
    EXPECT_EQ(page1.find("Page:"), std::string::npos);
}

}  // namespace
