// The design program's section dialogs driven headless by control id on the project of
// section-dialogs.inp: the reference-line and station-step dialogs, section copy, the
// section-force view and chart plot, and connect reinforcement. Every box is answered by the
// test's handler and collected.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "design/Chart.h"
#include "design_app/section_dialogs/ConnectReinfDlg.h"
#include "design_app/section_dialogs/RefLineDlgs.h"
#include "design_app/section_dialogs/SectionCopyDlg.h"
#include "design_app/section_dialogs/SectionForceDlgs.h"
#include "design_app/section_window/SectionDesignDlg.h"
#include "design_app/shell/DesignResources.h"
#include "geometry/Axis.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Element.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "platform/StringTable.h"
#include "platform/tests/UiTestSupport.h"
#include "section_design/WorkSection.h"
#include "tests/support/BatchRun.h"
#include "tests/support/TestPaths.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

const std::string kData = VEXA_TEST_DATA + "/../../design_app/tests/data/";

class SectionDialogs : public UiTest {
protected:
    CResourceGuard resources{DesignResources()};
    void SetUp() override {
        // The base class comes first, so that its box handler is at work while the model is read.
        UiTest::SetUp();
        dir = fs::temp_directory_path() / ("vexa-section-dialogs-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The model as the command file makes it (listings, if any, go to the test's folder).
        const fs::path cwd = fs::current_path();
        // The working folder belongs to the whole process. It is set back right after the
        // conversion and before the first fatal check, so a failed import cannot leave later tests
        // in a folder that TearDown removes.
        fs::current_path(dir);
        model.SetConcrCode(105);
        model.SetSteelCode(202);
        model.CreateDefaultContents(2, 0);
        const std::string text = test::ReadWholeFile(kData + "section-dialogs.inp");
        std::string messages;
        model.CommandConvert(&text, &messages, 0);
        fs::current_path(cwd);
        ASSERT_NE(model.GetRefLinePtr(2), nullptr) << messages;
        EXPECT_EQ(boxes, std::vector<std::string>{});
        boxes.clear();
    }
    void TearDown() override {
        // The reverse of SetUp: the own folder first, the base class last.
        fs::remove_all(dir);
        UiTest::TearDown();
    }
    // A new work section of line `line` at `station`, computed; the caller owns it.
    std::unique_ptr<CWorkSection> Section(int line, double station) {
        // Takes over the raw pointer the model returns, so the section is freed with the result.
        // The result is null where no section can be made; one that is made but cannot be computed
        // is still returned, with a test failure recorded.
        std::unique_ptr<CWorkSection> ws(model.CreateWorkSection(0, 1, line, station, 0, nullptr, nullptr, 0));
        if (ws) {
            EXPECT_EQ(ws->Update(0), 1);
        }
        return ws;
    }
    // The texts of a list box from top to bottom, to be read while the dialog is open. A dialog
    // without a list box of that id gives an empty result too.
    static std::vector<std::string> Rows(CDialog& dlg, int id) {
        std::vector<std::string> out;
        if (auto* list = dlg.GetControl<CListBox>(id))
            for (int i = 0; i < list->GetCount(); ++i) out.push_back(list->GetText(i));
        return out;
    }
    // Expected box texts are fetched from the string table by number, so the tests check which
    // message was shown and do not depend on its wording.
    static std::string Text(int id) { return LoadResourceString(id); }
    fs::path dir;
    CStructure model{2};
};

// ==== Reference line

using R = design::CRefLineDlg;

TEST_F(SectionDialogs, ALineOfTypeThreeOpensOnLengthAndVerticalProjectionStoresTypeTwo) {
    CRefLine* ramp = model.GetRefLinePtr(2);
    R dlg;
    dlg.m_pRefLine = ramp;
    dlg.m_pStructure = &model;
    dlg.m_ExistingLine = 1;
    std::vector<int> checked;
    std::string caption, number, name;
    // The controls exist only while DoModal runs. The script therefore copies what it sees into
    // the locals above, and the comparisons follow once the dialog has closed.
    PushModalScript([&](CWnd&) {
        for (int id : {R::kIdHorizontal, R::kIdVertical, R::kIdSpatial}) checked.push_back(dlg.IsDlgButtonChecked(id));
        caption = dlg.GetWindowText();
        number = dlg.GetDlgItemText(R::kIdNo);
        name = dlg.GetDlgItemText(R::kIdName);
        // Opening and filling the fields must not count as a change; the flag turns to 1 only
        // through what follows.
        EXPECT_EQ(dlg.m_Modified, 0);
        dlg.Click(R::kIdVertical);
        dlg.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(checked, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(caption, "Reference line");
    EXPECT_EQ(number, "2");
    EXPECT_EQ(name, "Ramp");
    EXPECT_EQ(ramp->GetType(), 2);
    EXPECT_EQ(dlg.m_Modified, 1);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SectionDialogs, ARefusedNumberKeepsTheDialogOpenAndTheLineUnchanged) {
    // Number 0 is refused with one message and 1, the number of the line Deck, with another,
    // whether or not the line is already part of the model. Its own number 2 is no clash with
    // itself, and 5 is free.
    struct Row {
        int existing;
        const char* number;
        int box;  // 0: accepted
    } rows[] = {
        {0, "0", 40052}, {1, "0", 40052},
        {0, "1", 40053},
        {1, "1", 40053},  // another line's number, also for a line of the model
        {0, "2", 0},      {1, "2", 0},  // its own number
        {0, "5", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.number) + " existing " + std::to_string(r.existing));
        boxes.clear();
        // Looked up by number in each row, which works because an accepted row sets the number
        // back to 2 at its end.
        CRefLine* ramp = model.GetRefLinePtr(2);
        ASSERT_NE(ramp, nullptr);
        R dlg;
        dlg.m_pRefLine = ramp;
        dlg.m_pStructure = &model;
        dlg.m_ExistingLine = r.existing;
        bool openAfterOk = false;
        PushModalScript([&](CWnd&) {
            // The name is valid in every row. That it is still "Ramp" after a refused number shows
            // that the dialog checks before it stores anything.
            dlg.Type(R::kIdName, "Renamed");
            dlg.Type(R::kIdNo, r.number);
            dlg.Click(IDOK);
            // No box means that OK was accepted and the dialog is closing, so there is nothing
            // left to press. After a refusal it must still be a window, and Cancel then ends it.
            if (boxes.empty()) return;
            openAfterOk = dlg.IsWindow();
            dlg.Click(IDCANCEL);
        });
        const int result = dlg.DoModal();
        if (r.box) {
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_TRUE(openAfterOk);
            EXPECT_EQ(boxes, std::vector<std::string>{Text(r.box)});
            EXPECT_EQ(ramp->GetNo(), 2);
            EXPECT_EQ(ramp->GetName(), "Ramp");
        } else {
            EXPECT_EQ(result, IDOK);
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(ramp->GetNo(), std::atoi(r.number));
            EXPECT_EQ(ramp->GetName(), "Renamed");
            ramp->SetNo(2);  // back for the next row
            ramp->SetName("Ramp");
        }
        // Set after a refused OK followed by Cancel as well, so a caller cannot read it as proof
        // that the line was changed.
        EXPECT_EQ(dlg.m_Modified, 1);
    }
}

TEST_F(SectionDialogs, TheHiddenAxisCommandsEditTheLinesAxesAtOnce) {
    CRefLine* ramp = model.GetRefLinePtr(2);
    R dlg;
    dlg.m_pRefLine = ramp;
    dlg.m_pStructure = &model;
    dlg.m_ExistingLine = 1;
    // Click refuses a control that is hidden or disabled. Sending the button's notification
    // straight to the dialog runs the same command without the button.
    auto press = [&dlg](int id) { dlg.SendMessage(WM_COMMAND, MakeCommand(id, BN_CLICKED)); };
    auto axisFields = [&dlg](const char* no, const char* name, const char* station) {
        dlg.SetDlgItemText(R::kIdAxisNo, no);
        dlg.SetDlgItemText(R::kIdAxisName, name);
        dlg.SetDlgItemText(R::kIdAxisStation, station);
    };
    std::vector<std::string> opened, afterInsert;
    // Neither an index nor -1, the list box's answer for no selection, so a script that did not
    // run cannot pass for a result.
    int selected = -2;
    std::string freeNo;
    std::vector<std::string> boxesSeen;
    PushModalScript([&](CWnd&) {
        // Hidden and disabled: the user cannot reach them.
        EXPECT_FALSE(dlg.GetDlgItem(R::kIdInsert)->IsWindowVisible());
        EXPECT_FALSE(dlg.Click(R::kIdInsert));
        opened = Rows(dlg, R::kIdAxisList);
        // The dialog proposes a free number for a new axis: 1, 2 and 3 are taken, so 4.
        EXPECT_EQ(dlg.GetDlgItemText(R::kIdAxisNo), "4");
        auto* list = dlg.GetControl<CListBox>(R::kIdAxisList);
        list->SetCurSel(2);
        axisFields("7", "A7", "15");
        // The new axis goes to the end of the list and is selected there, although its station 15
        // lies between those of A2 and A3. The proposal stays at 4, since 7 leaves that number
        // free.
        press(R::kIdInsert);
        afterInsert = Rows(dlg, R::kIdAxisList);
        selected = list->GetCurSel();
        freeNo = dlg.GetDlgItemText(R::kIdAxisNo);
        // Another axis's number, for Insert and for Modify; then 0.
        axisFields("1", "X", "1");
        press(R::kIdInsert);
        // The selected entry is axis 7, so number 1 belongs to another axis here too and Modify
        // gives the same box as Insert. The number 0 after that has a message of its own.
        press(R::kIdModify);
        axisFields("0", "X", "1");
        press(R::kIdInsert);
        boxesSeen = boxes;
        // Modify keeping its own number; the selection change fills the fields.
        list->SetCurSel(3);
        // Setting the selection from code sends no notification, so it is sent by hand; without it
        // the fields would still hold the refused 0 and X.
        dlg.SendMessage(WM_COMMAND, MakeCommand(R::kIdAxisList, LBN_SELCHANGE));
        EXPECT_EQ(dlg.GetDlgItemText(R::kIdAxisNo), "7");
        dlg.SetDlgItemText(R::kIdAxisName, "A7b");
        press(R::kIdModify);
        // Delete the first.
        list->SetCurSel(0);
        press(R::kIdDelete);
        dlg.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(opened, (std::vector<std::string>{"    1        0.00                A1                  ",
                                                "    2       10.00                A2                  ",
                                                "    3       20.00                A3                  "}));
    // Fatal on a mismatch, because the next line reads the fourth row.
    ASSERT_EQ(afterInsert.size(), 4u);
    EXPECT_EQ(afterInsert[3], "    7       15.00                A7                  ");
    EXPECT_EQ(selected, 3);
    EXPECT_EQ(freeNo, "4");
    EXPECT_EQ(boxesSeen, (std::vector<std::string>{Text(40051), Text(40051), Text(40050)}));
    // The edits stay after Cancel; the line's own fields do not change.
    std::vector<std::string> names;
    for (const auto& a : *ramp->GetAxisList()) names.push_back(std::to_string(a->GetNo()) + " " + a->GetName());
    // Axis 1 deleted, 7 inserted and then renamed: the dialog worked on the line's own list, and
    // Cancel had nothing to hold back.
    EXPECT_EQ(names, (std::vector<std::string>{"2 A2", "3 A3", "7 A7b"}));
    EXPECT_EQ(ramp->GetNo(), 2);
    EXPECT_EQ(dlg.m_Modified, 1);
}

TEST_F(SectionDialogs, HelpAsksForTopic216) {
    R dlg;
    dlg.m_pRefLine = model.GetRefLinePtr(2);
    dlg.m_pStructure = &model;
    PushModalScript([&](CWnd&) {
        dlg.Click(R::kIdHelp);
        dlg.Click(IDCANCEL);
    });
    dlg.DoModal();
    // The comparison covers the whole list, so one click has to make exactly one request.
    EXPECT_EQ(TakeHelpRequests(), std::vector<unsigned>{216});
}

// ==== Station step

using S = design::CStationStepDlg;

TEST_F(SectionDialogs, EachSpinStepMakesTheSectionAtTheClampedStationForTheWindow) {
    // The spins start at 119.5 with a step of 1.000 on a line from 100 to 120. One up would be
    // 120.5 and is held at 120, one down is 118.5, and thirty down would be 89.5 and is held at
    // 100.
    struct Row {
        int delta;
        const char* station;
    } rows[] = {{1, "120.000"}, {-1, "118.500"}, {-30, "100.000"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.delta);
        CSectionDesignDlg window;
        // Declared before the dialog that refers to it, so it is destroyed after it.
        S dlg(&window);
        dlg.m_pRefLine = model.GetRefLinePtr(1);
        // release() gives the section up to the dialog. A spin puts a new one in its place, so the
        // test keeps no pointer to the old one.
        dlg.SetWorkSection(Section(1, 119.5).release());
        int lower = -1, upper = -1;
        std::string opened, stepped;
        PushModalScript([&](CWnd&) {
            // The range counts steps, not stations: 20 units of length at a step of 1.000 give 0
            // to 20.
            dlg.GetControl<CSpinButtonCtrl>(S::kIdSpin)->GetRange(lower, upper);
            opened = dlg.GetDlgItemText(S::kIdStation);
            EXPECT_EQ(dlg.GetDlgItemText(S::kIdStep), "1.000");
            dlg.Spin(S::kIdSpin, r.delta);
            stepped = dlg.GetDlgItemText(S::kIdStation);
            dlg.Click(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(lower, 0);
        EXPECT_EQ(upper, 20);
        EXPECT_EQ(opened, "119.500");
        EXPECT_EQ(stepped, r.station);
        // The window was handed the dialog's new section, which the caller now takes back.
        ASSERT_NE(window.GetWorkSection(), nullptr) << (boxes.empty() ? "" : boxes[0]) << " " << (dlg.GetWorkSection() ? dlg.GetWorkSection()->GetStationNo() : -1);
        EXPECT_EQ(window.GetWorkSection(), dlg.GetWorkSection());
        EXPECT_DOUBLE_EQ(dlg.GetWorkSection()->GetStationNo(), std::atof(r.station));
        // Window and dialog hold the same section at this point. The window lets go of it before
        // either is destroyed, so the section does not have two holders at the end.
        window.SetWorkSection(nullptr);
        EXPECT_TRUE(boxes.empty());
    }
}

TEST_F(SectionDialogs, StartAndEndMoveOnlyTheStationShownAndATypedStepCountsFromTheNextSpin) {
    CSectionDesignDlg window;
    S dlg(&window);
    dlg.m_pRefLine = model.GetRefLinePtr(1);
    // Kept for the comparison made before the spin. The spin replaces the section, so this pointer
    // is not used after that.
    CWorkSection* own = Section(1, 110.0).release();
    dlg.SetWorkSection(own);
    std::vector<std::string> shown;
    PushModalScript([&](CWnd&) {
        dlg.Click(S::kIdStart);
        shown.push_back(dlg.GetDlgItemText(S::kIdStation));
        dlg.Click(S::kIdEnd);
        shown.push_back(dlg.GetDlgItemText(S::kIdStation));
        // The two buttons change just the text: the window has been handed nothing and the dialog
        // still has the section it was given.
        EXPECT_EQ(window.GetWorkSection(), nullptr);
        EXPECT_EQ(dlg.GetWorkSection(), own);
        // The step typed in, then a spin from the station shown (120) downwards.
        dlg.Type(S::kIdStep, "2.5");
        // Two steps of 2.5 down from the 120 shown give 115. Counting from the section's own
        // station 110 would give 105, and the old step of 1 would give 118.
        dlg.Spin(S::kIdSpin, -2);
        shown.push_back(dlg.GetDlgItemText(S::kIdStation));
        dlg.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(shown, (std::vector<std::string>{"100.000", "120.000", "115.000"}));
    EXPECT_DOUBLE_EQ(dlg.GetWorkSection()->GetStationNo(), 115.0);
    window.SetWorkSection(nullptr);
}

TEST_F(SectionDialogs, AStationWithoutASectionWarnsAndKeepsTheOldSectionAndStation) {
    CSectionDesignDlg window;
    S dlg(&window);
    dlg.m_pRefLine = model.GetRefLinePtr(3);
    // Made, but its properties cannot be computed: the caller's section as it is.
    CWorkSection* own = model.CreateWorkSection(0, 1, 3, 0.0, 0, nullptr, nullptr, 0);
    ASSERT_NE(own, nullptr);
    dlg.SetWorkSection(own);
    std::string shown;
    int pos = -1;
    PushModalScript([&](CWnd&) {
        // The new section fails, so one warning appears and the field and the spin position go
        // back to 0 together. If the position stayed behind, the next spin would count from a
        // station that is not the one shown.
        dlg.Spin(S::kIdSpin, 10);
        shown = dlg.GetDlgItemText(S::kIdStation);
        pos = dlg.GetControl<CSpinButtonCtrl>(S::kIdSpin)->GetPos();
        dlg.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(boxes, std::vector<std::string>{Text(40036)});
    EXPECT_EQ(shown, "0.000");
    EXPECT_EQ(pos, 0);
    // The same object as before, so the dialog had not given up the old section before it knew
    // that the new one was good.
    EXPECT_EQ(dlg.GetWorkSection(), own);
    EXPECT_EQ(window.GetWorkSection(), nullptr);
}

// ==== Section copy

using C = design::CSectionCopyDlg;

TEST_F(SectionDialogs, CopyOpensOnTheSourcesLineAndRefusesTakenPlacesAndSectionZero) {
    // The dialog only borrows the source through a plain pointer, so the section has to live until
    // DoModal has returned.
    auto source = Section(1, 100.0);
    C dlg;
    dlg.m_pStructure = &model;
    dlg.m_pSourceSection = source.get();
    std::string line, station, label, name;
    std::vector<std::string> first;
    std::string line0Label;
    bool stationShown = true, numberShown = false;
    PushModalScript([&](CWnd&) {
        auto* box = dlg.GetControl<CComboBox>(C::kIdRefLine);
        line = box->GetText(box->GetCurSel());
        station = dlg.GetDlgItemText(C::kIdStation);
        label = dlg.GetDlgItemText(C::kIdNumberLabel);
        name = dlg.GetDlgItemText(C::kIdName);
        dlg.Click(C::kIdCopy);
        first = boxes;
        // Line 0 asks for a section number.
        for (int i = 0; i < box->GetCount(); ++i)
            if (box->GetText(i).rfind("    0", 0) == 0) dlg.SelectItem(C::kIdRefLine, i);
        line0Label = dlg.GetDlgItemText(C::kIdNumberLabel);
        stationShown = dlg.GetDlgItem(C::kIdStation)->IsWindowVisible();
        numberShown = dlg.GetDlgItem(C::kIdSectionNo)->IsWindowVisible();
        // 0 is refused as a number and 7 as already in use, with different messages; OK then
        // closes the dialog without a copy having been made.
        dlg.Type(C::kIdSectionNo, "0");
        dlg.Click(C::kIdCopy);
        dlg.Type(C::kIdSectionNo, "7");
        dlg.Click(C::kIdCopy);
        dlg.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(line, "    1   Deck                ");
    EXPECT_DOUBLE_EQ(std::atof(station.c_str()), 100.0);
    EXPECT_EQ(label, "New station no.:");
    EXPECT_EQ(name, "Deck 100");
    EXPECT_EQ(first, std::vector<std::string>{Text(41175)});
    EXPECT_EQ(line0Label, "New section no.:");
    EXPECT_FALSE(stationShown);
    EXPECT_TRUE(numberShown);
    EXPECT_EQ(boxes, (std::vector<std::string>{Text(41175), Text(41169), Text(41175)}));
}

TEST_F(SectionDialogs, CancelTakesBackExactlyTheCopiesAndLeavesOtherPointersValid) {
    CRefLine* deck = model.GetRefLinePtr(1);
    CRefLine* free = model.GetRefLinePtr(0);
    CElement* element = model.GetElementPtr(12);
    ASSERT_NE(element, nullptr);
    CKeySection* seven = element->GetSectionPtr();
    ASSERT_NE(seven, nullptr);
    ASSERT_EQ(seven, free->GetKeySectionPtr(7.0));
    // A change record the model held before the dialog opened.
    ASSERT_NE(model.GetChangesList(), nullptr);
    // This record has to survive Cancel, while the one with code 303, added while the dialog is
    // open, has to go. Emptying the whole list would lose the first, and leaving it alone would
    // keep the second.
    model.GetChangesList()->AddTail(std::make_unique<CId>(5, 402, 1));
    const size_t deckSections = deck->GetKeySectionList()->size();
    const size_t freeSections = free->GetKeySectionList()->size();
    auto source = Section(1, 100.0);
    C dlg;
    dlg.m_pStructure = &model;
    dlg.m_pSourceSection = source.get();
    size_t during = 0;
    bool companion = false;
    PushModalScript([&](CWnd&) {
        for (const char* s : {"10", "20"}) {
            dlg.Type(C::kIdStation, s);
            dlg.Click(C::kIdCopy);
        }
        auto* box = dlg.GetControl<CComboBox>(C::kIdRefLine);
        for (int i = 0; i < box->GetCount(); ++i)
            if (box->GetText(i).rfind("    0", 0) == 0) dlg.SelectItem(C::kIdRefLine, i);
        dlg.Type(C::kIdSectionNo, "9");
        dlg.Click(C::kIdCopy);
        // Counted while the dialog is open: the copies are in the model at once, two on the line
        // Deck, and Cancel has to take them out again.
        during = deck->GetKeySectionList()->size();
        companion = model.GetElementPtr(-9) != nullptr;
        model.GetChangesList()->AddTail(std::make_unique<CId>(9, 303, 1));
        dlg.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(during, deckSections + 2);
    EXPECT_TRUE(companion);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(deck->GetKeySectionList()->size(), deckSections);
    EXPECT_EQ(deck->GetKeySectionPtr(10.0), nullptr);
    EXPECT_EQ(deck->GetKeySectionPtr(20.0), nullptr);
    EXPECT_EQ(free->GetKeySectionList()->size(), freeSections);
    EXPECT_EQ(model.GetElementPtr(-9), nullptr);
    // The lines and their other sections are the same objects: nothing held elsewhere dangles.
    EXPECT_EQ(model.GetRefLinePtr(1), deck);
    EXPECT_EQ(element->GetSectionPtr(), seven);
    EXPECT_EQ(free->GetKeySectionPtr(7.0), seven);
    EXPECT_EQ(seven->GetName(), "R300x500");
    // Fatal on a mismatch, because the next line reads the head of the list.
    ASSERT_EQ(model.GetChangesList()->GetCount(), 1);
    EXPECT_EQ(model.GetChangesList()->GetHead()->GetCode(), 402);
}

TEST_F(SectionDialogs, CloseKeepsEveryCopyWithItsName) {
    CRefLine* deck = model.GetRefLinePtr(1);
    auto source = Section(1, 120.0);
    C dlg;
    dlg.m_pStructure = &model;
    dlg.m_pSourceSection = source.get();
    PushModalScript([&](CWnd&) {
        // The name is typed before each copy and must go with that copy; one name read at closing
        // would give both sections "Copy B".
        dlg.Type(C::kIdName, "Copy A");
        dlg.Type(C::kIdStation, "10");
        dlg.Click(C::kIdCopy);
        dlg.Type(C::kIdName, "Copy B");
        dlg.Type(C::kIdStation, "20");
        dlg.Click(C::kIdCopy);
        dlg.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_NE(deck->GetKeySectionPtr(10.0), nullptr);
    ASSERT_NE(deck->GetKeySectionPtr(20.0), nullptr);
    EXPECT_EQ(deck->GetKeySectionPtr(10.0)->GetName(), "Copy A");
    EXPECT_EQ(deck->GetKeySectionPtr(20.0)->GetName(), "Copy B");
    // The two sections that the line Deck has from the command file and the two copies.
    EXPECT_EQ(deck->GetKeySectionList()->size(), 4u);
    EXPECT_TRUE(boxes.empty());
}

// ==== Section forces and chart plot

TEST_F(SectionDialogs, TheForceViewListsTheSectionsOwnAndItsElementsForces) {
    // Section 7 has a force of its own and is the section of element 12, so its list has rows from
    // both sources. The Deck section has none, and a dialog without a section must open with an
    // empty list as well.
    auto seven = Section(0, 7.0);
    auto deck = Section(1, 100.0);
    struct Row {
        CWorkSection* section;
        bool any;
    } rows[] = {{seven.get(), true}, {deck.get(), false}, {nullptr, false}};
    for (const Row& r : rows) {
        design::CSectionForceViewDlg dlg;
        dlg.SetWorkSection(r.section);
        std::vector<std::string> lines;
        std::string caption;
        PushModalScript([&](CWnd&) {
            lines = Rows(dlg, design::CSectionForceViewDlg::kIdList);
            caption = dlg.GetWindowText();
            dlg.Click(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(caption, "Section forces view");
        if (!r.any) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        EXPECT_NE(std::find(lines.begin(), lines.end(), "3\tPLS\t---\t7\t0\t100.00\t20.00\t-7.00\t5.00\t-6.00\t30.00"),
                  lines.end());
        int middle = 0;
        // Matches the start of the row alone: combination 10, ULS, element 12, at 0.50 of its
        // length. Exactly one such row is wanted, so a force listed twice fails too.
        for (const std::string& l : lines) middle += l.rfind("10\tULS\t12\t0.50\t", 0) == 0 ? 1 : 0;
        EXPECT_EQ(middle, 1);
    }
}

TEST_F(SectionDialogs, TheChartPlotListsTheCombinationsInThePlaneOfItsAngle) {
    auto eight = Section(0, 8.0);
    // The expected lists below hold for this ratio of the two values only, so it is checked before
    // they are used.
    ASSERT_NEAR(eight->GetIc(2, 1) / eight->GetIc(1, 1), 4.0, 1e-9);
    struct Row {
        int type, angle;
        std::vector<std::string> items;
    } rows[] = {
        {1, 1, {" 21", " 24"}},         // c3 >= 0; 23 has r = 40, 24 r = 66.7
        {1, 2, {" 21", " 22", " 24"}},  // both signs
        {3, 1, {" 21", " 23", " 24"}},  // no ratio test
        {3, 13, {" 21", " 22", " 23", " 24"}},  // every force of the limit state
        {1, 12, {}},                             // by T: c5 = 0 gives r = 0, out of the plane
        {1, 7, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.type) + " " + std::to_string(r.angle));
        CChart chart(r.type, "Chart", eight.get());
        chart.SetLimitState(1);
        chart.SetPlotAngle(r.angle);
        // Combination 24 is the one the chart already plots. It is therefore the entry that opens
        // selected wherever the plane lists it.
        std::array<int, 26> plot{};
        plot[0] = 1;
        plot[1] = 24;
        chart.SetPlotLoadcomb(plot);
        design::CChartPlotDlg dlg;
        dlg.m_pChart = &chart;
        std::vector<std::string> items;
        std::string group;
        std::vector<int> selected;
        int changedAtOpen = -1;
        PushModalScript([&](CWnd&) {
            items = Rows(dlg, design::CChartPlotDlg::kIdList);
            group = dlg.GetDlgItemText(design::CChartPlotDlg::kIdGroup);
            selected = dlg.GetControl<CListBox>(design::CChartPlotDlg::kIdList)->GetSelItems();
            // Read before the first click, so that selecting entries while the list is filled
            // cannot pass unnoticed as a change by the user.
            changedAtOpen = dlg.m_Changed;
            dlg.Click(design::CChartPlotDlg::kIdWriteNumbers);
            dlg.Click(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(items, r.items);
        EXPECT_EQ(group, "Selected available loadcombinations - ULS");
        // The expected selection is the position of 24 in the row's own list: index 1 for the
        // first row, 2 for the second, and nothing where the list is empty.
        std::vector<int> want;
        for (size_t i = 0; i < r.items.size(); ++i)
            if (r.items[i] == " 24") want.push_back(static_cast<int>(i));
        EXPECT_EQ(selected, want);
        EXPECT_EQ(changedAtOpen, 0);
        EXPECT_EQ(dlg.m_Changed, 1);
        EXPECT_EQ(dlg.m_WriteNumbers, 1);
    }
    // Without a chart the dialog ends by itself with IDCANCEL, so no script is queued for it.
    design::CChartPlotDlg none;
    EXPECT_EQ(none.DoModal(), IDCANCEL);
}

// ==== Connect reinforcement

using K = design::CConnectReinfDlg;

TEST_F(SectionDialogs, AddConnectsTheSelectedGroupOnceAndTheEditsStayAfterCancel) {
    auto seven = Section(0, 7.0);
    // Owned by the test and edited in place by the dialog, so its size can be read while the
    // dialog is still open.
    design::ReinfConnectionList connections;
    K dlg;
    dlg.m_Kind = K::kReinfGroups;
    dlg.m_pConnections = &connections;
    dlg.m_pWorkSection = seven.get();
    std::vector<std::string> available, connected;
    std::string caption;
    size_t afterTwice = 0;
    PushModalScript([&](CWnd&) {
        available = Rows(dlg, K::kIdAvailable);
        caption = dlg.GetWindowText();
        EXPECT_TRUE(Rows(dlg, K::kIdConnected).empty());
        dlg.SelectItem(K::kIdAvailable, 1);
        dlg.Click(K::kIdAdd);
        connected = Rows(dlg, K::kIdConnected);
        // The second click on the same group brings a box and adds no record: the size stays 1.
        dlg.Click(K::kIdAdd);
        afterTwice = connections.size();
        EXPECT_FALSE(dlg.Click(K::kIdPaste));
        dlg.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(available, (std::vector<std::string>{"    1\tBottom", "    2\tTop"}));
    EXPECT_EQ(caption, "Connected reinforcement groups");
    EXPECT_EQ(connected, std::vector<std::string>{"    2\tTop"});
    EXPECT_EQ(afterTwice, 1u);
    EXPECT_EQ(boxes, std::vector<std::string>{Text(41127)});
    // The connection outlives Cancel, because Add had already written it to the caller's list. The
    // size is checked first, since the next lines read element 0.
    ASSERT_EQ(connections.size(), 1u);
    EXPECT_EQ(connections[0]->no, 2);
    EXPECT_EQ(connections[0]->second, 0);
    EXPECT_EQ(dlg.m_Modified, 1);
}

TEST_F(SectionDialogs, EveryRecordHasItsRowSoCutFreesItsOwnRecord) {
    auto seven = Section(0, 7.0);
    design::ReinfConnectionList connections;
    // Section 7 has groups 1 and 2 but no group 9, so the first record points at nothing the
    // dialog can name.
    for (int no : {9, 2}) {
        connections.push_back(std::make_unique<design::ReinfConnection>());
        connections.back()->no = no;
    }
    K dlg;
    dlg.m_Kind = K::kReinfGroups;
    dlg.m_pConnections = &connections;
    dlg.m_pWorkSection = seven.get();
    std::vector<std::string> rows, afterCut;
    PushModalScript([&](CWnd&) {
        rows = Rows(dlg, K::kIdConnected);
        // The row index is used as the record index. The unknown 9 has to keep its row, shown with
        // a question mark; if it were left out, "Top" would stand at row 0 and its Cut would free
        // the record of 9.
        dlg.SelectItem(K::kIdConnected, 1);
        dlg.Click(K::kIdCut);
        afterCut = Rows(dlg, K::kIdConnected);
        dlg.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(rows, (std::vector<std::string>{"    9\t?", "    2\tTop"}));
    EXPECT_EQ(afterCut, std::vector<std::string>{"    9\t?"});
    ASSERT_EQ(connections.size(), 1u);
    // Checked by number, since the size alone would not tell which of the two records was freed.
    EXPECT_EQ(connections[0]->no, 9);

    // Kind 2: the shear reinforcement under its own caption.
    K shear;
    shear.m_Kind = K::kShearReinf;
    // The same list, still holding the record 9, now opened as the other kind; the caption shows
    // that m_Kind decides what the dialog presents.
    shear.m_pConnections = &connections;
    shear.m_pWorkSection = seven.get();
    std::string caption;
    PushModalScript([&](CWnd&) {
        caption = shear.GetWindowText();
        shear.Click(IDOK);
    });
    EXPECT_EQ(shear.DoModal(), IDOK);
    EXPECT_EQ(caption, "Connected shear reinforcement");
}

}  // namespace
