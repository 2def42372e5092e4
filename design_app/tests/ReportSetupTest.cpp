// The report's set-up dialogs of menu 129 on a project vexa-batch saved: page setup (band
// heights, figure sizes, checks, the refusal that stores nothing), project data, document setup
// with its chapter set-ups on a working copy, and the figure list of a chapter's plots.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "design_app/DesignApp.h"
#include "design_app/section_window/PlotToDoc.h"
#include "design_app/shell/DesignResources.h"
#include "design_app/shell/DocSetupDlg.h"
#include "design_app/shell/PageDlg.h"
#include "design_app/shell/VexaDesignDoc.h"
#include "design_app/shell/VexaDesignView.h"
#include "model/Structure.h"
#include "platform/Clock.h"
#include "platform/Profile.h"
#include "reports/DesignDoc.h"
#include "tests/support/BatchRun.h"
#include "tests/support/ProgramShell.h"
#include "tests/support/TestPaths.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

std::string Lines(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) text += (i > 1 ? "\r\n" : "") + std::string("line ") + std::to_string(i);
    return text;
}

// Brings a check box to the wanted state. A click toggles, so it is sent only where the present
// state differs; an unconditional click would switch off a box that was already right. The cast is
// unchecked, so w must be a dialog. A click that is not taken is reported with the control id and
// the test goes on.
void SetCheck(CWnd& w, int id, int want) {
    auto& d = static_cast<CDialog&>(w);
    if (d.IsDlgButtonChecked(id) != want) {
        EXPECT_TRUE(w.Click(id)) << id;
    }
}

// Runs the batch program to make a saved model, opens that file in the design program and keeps
// plain pointers to its document and view. Both belong to the program and are not to be used once
// TearDown has closed it. Message boxes are answered with OK and their texts kept in boxes, so a
// refusal shows up as an entry there.
class ReportSetup : public ::testing::Test {
protected:
    programtest::OwnProfile profile;
    // The welcome dialog at the program's start waits on it.
    programtest::ManualClock clock;
    void SetUp() override {
        // Installed before the batch run and the program's start, so that a box raised on the way
        // is answered instead of waiting for a user.
        m_oldBox = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
            boxes.push_back(text);
            return IDOK;
        });
        // The same moment that is passed to the batch run as --time below, so the saved file and
        // the program that opens it agree on the date.
        SetClock([] { return LocalTime{2026, 12, 14, 9, 5, 3}; });
        SetProfileName("VexaDesign");
        ClearModalScripts();
        // The process id keeps test processes running side by side out of each other's folder. The
        // folder is emptied first because ids are reused and an earlier run may have left files
        // behind.
        dir = fs::temp_directory_path() / ("vexa-report-setup-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Project number 7 and name "Beam" are read back by the project data test; 105 and 202 are
        // the codes also given to the batch run.
        std::ofstream(dir / "proj.inp") << "PROJECT, 7, 105, 202, \"Beam\"\n";
        const auto run = test::RunBatch({"--time", "2026-12-14T09:05:03", "--codes", "105,202", "--save", "p.vmd",
                                         "proj.inp", VEXA_TEST_DATA + "/../../examples/design-rc-beam.inp"},
                                        dir);
        // A fatal failure here skips the test body, but TearDown still runs. The run's output is
        // added to the message because the exit code alone does not tell what was refused.
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        app = std::make_unique<CVexaDesignApp>();
        app->SetDlgLibraryFolder("/nonexistent");
        ASSERT_TRUE(app->InitInstance());
        // The cast gives null both when the file does not open and when the document is of another
        // class, so one check covers the two cases.
        doc = dynamic_cast<CVexaDesignDoc*>(app->OpenDocumentFile((dir / "p.vmd").string()));
        ASSERT_NE(doc, nullptr);
        CMDIChildWnd* child = app->GetMainFrame()->MDIGetActive();
        // With no active child window the view becomes null and the next assertion reports it,
        // instead of a call through a null pointer.
        view = child ? dynamic_cast<CVexaDesignView*>(child->GetActiveView()) : nullptr;
        ASSERT_NE(view, nullptr);
        // Start and opening may leave a change mark or boxes behind. Both are cleared last, so
        // what a test later finds in IsModified and boxes comes from its own steps.
        doc->SetModifiedFlag(false);
        boxes.clear();
    }
    void TearDown() override {
        // The program goes first, while the box handler, the clock and the folder it may still use
        // are in place. Remaining messages are then pumped until none is left, and only after that
        // is the surrounding state put back.
        programtest::CloseProgram(app);
        while (PumpMessages()) {}
        ClearModalScripts();
        // The installed handler captures this fixture, so it has to be replaced before the fixture
        // is destroyed.
        SetMessageBoxHandler(m_oldBox);
        SetClock({});
        fs::remove_all(dir);
    }
    // A command of menu 129 with a script for the dialog it opens.
    void Command(int id, std::function<void(CWnd&)> script) {
        // Queued before the command is given, because the dialog runs its own modal loop and
        // control does not come back here until it has closed.
        PushModalScript(std::move(script));
        ASSERT_TRUE(app->GetMainFrame()->ChooseMenuItem(id)) << id;
        app->Run();
        // Drops a script that no dialog picked up, so that it cannot run in the next dialog that
        // opens.
        ClearModalScripts();
    }
    // The page setup shown on the view, `edit` then OK; the dialog's end code.
    int PageSetup(const std::function<void(CWnd&)>& edit, CPageDlg** shown = nullptr) {
        CPageDlg dlg(view, doc);
        // Capturing by reference is enough here: the script runs inside DoModal, while edit and
        // dlg are still alive. If OK is refused the script simply ends, and DoModal then returns
        // IDCANCEL.
        PushModalScript([&](CWnd& w) {
            edit(w);
            w.Click(IDOK);
        });
        const int result = dlg.DoModal();
        if (shown) *shown = nullptr;
        // The heights are copied out because the dialog is destroyed on return. They are taken
        // after a refusal too, so a test can see which height was turned down.
        lastHeader = dlg.m_HeaderHeight;
        lastFooter = dlg.m_FooterHeight;
        return result;
    }

    std::vector<std::string> boxes;
    std::unique_ptr<CVexaDesignApp> app;
    CVexaDesignDoc* doc = nullptr;
    CVexaDesignView* view = nullptr;
    int lastHeader = 0, lastFooter = 0;
    fs::path dir;

private:
    // The handler that was in force before SetUp; TearDown puts it back.
    MessageBoxHandler m_oldBox;
};

// ---- Page setup

TEST_F(ReportSetup, PageSetupBandHeightsAreStoredOnlyWhenBothFit) {
    using P = CPageDlg;
    // The rows close in on the limit from both sides: a header of 12 lines gives 484 and is
    // stored, 13 lines give 521 and are refused; a footer passes at 480 with 11 lines and fails at
    // 520 with 12. A band that is switched off has height 0 whatever its text or labels, so the
    // last row accepts the 12 footer lines refused just before.
    const struct {
        int header, labels, footer;
        std::string headerText, footerText;
        int headerHeight, footerHeight;
        const char* refusal;
    } rows[] = {
        {1, 1, 0, "Bridge", "", 225, 0, nullptr},  {1, 0, 0, "", "", 150, 0, nullptr},
        {1, 0, 0, Lines(12), "", 484, 0, nullptr}, {1, 0, 0, Lines(13), "", 521, 0, P::kHeaderTooLarge},
        {0, 1, 1, "", Lines(11), 0, 480, nullptr}, {0, 1, 1, "", Lines(12), 0, 520, P::kFooterTooLarge},
        {0, 1, 0, "", Lines(12), 0, 0, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.headerHeight << " / " << r.footerHeight);
        // Read anew for each row, since an accepted row leaves its values in the document and the
        // next one starts from them.
        const std::string oldHeader = *doc->GetHeader();
        const int oldLeft = doc->GetLeftMargin(), oldHeight = doc->GetHeaderHeight();
        boxes.clear();
        const int result = PageSetup([&](CWnd& w) {
            SetCheck(w, P::kIdHeaderOn, r.header);
            // The four label checks are switched together; with the header on they raise its
            // height, as the first row's 225 against the second row's 150 shows.
            for (int id : {P::kIdPageNo, P::kIdProjectNo, P::kIdDate, P::kIdResponsible}) SetCheck(w, id, r.labels);
            SetCheck(w, P::kIdFooterOn, r.footer);
            w.Type(P::kIdHeaderText, r.headerText);
            w.Type(P::kIdFooterText, r.footerText);
            w.Type(P::kIdLeft, "30");
        });
        // Checked for refused rows as well: the dialog works out both heights before it decides
        // whether they fit.
        EXPECT_EQ(lastHeader, r.headerHeight);
        EXPECT_EQ(lastFooter, r.footerHeight);
        if (r.refusal) {
            // The dialog stayed open (the loop closed it) and the report holds nothing new.
            EXPECT_EQ(result, IDCANCEL);
            // Comparing the whole list also proves that no second box followed the refusal.
            EXPECT_EQ(boxes, std::vector<std::string>{r.refusal});
            EXPECT_EQ(*doc->GetHeader(), oldHeader);
            EXPECT_EQ(doc->GetLeftMargin(), oldLeft);
            EXPECT_EQ(doc->GetHeaderHeight(), oldHeight);
        } else {
            EXPECT_EQ(result, IDOK);
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(doc->GetHeaderHeight(), r.headerHeight);
            EXPECT_EQ(doc->GetFooterHeight(), r.footerHeight);
            EXPECT_EQ(*doc->GetHeader(), r.headerText);
            // The document holds ten times the number typed: 30 in the field is stored as 300.
            EXPECT_EQ(doc->GetLeftMargin(), 300);
            EXPECT_EQ(doc->GetInclHeader(), r.header);
        }
    }
}

TEST_F(ReportSetup, NarrowerTextShrinksTheFiguresAndWiderLeavesThem) {
    // The rows build on each other. Margins 25 and 10 leave a text width of 1750, margins 40 and
    // 20 leave 1500, so the second row cuts the figure to 1500 wide and two thirds of that, 1000,
    // high. The third row goes back to the first margins, yet the figure stays at 1500 by 1000,
    // because wider text does not enlarge it.
    const struct {
        const char *left, *right;
        int paperWidth, paperHeight, widthPt, heightPt;
    } rows[] = {
        {"25", "10", 1750, 1167, 496, 330},
        {"40", "20", 1500, 1000, 425, 283},
        {"25", "10", 1500, 1000, 425, 283},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.left << ", " << r.right);
        EXPECT_EQ(PageSetup([&](CWnd& w) {
                      w.Type(CPageDlg::kIdLeft, r.left);
                      w.Type(CPageDlg::kIdRight, r.right);
                  }),
                  IDOK);
        EXPECT_EQ(doc->GetPaperPlotWidth(), r.paperWidth);
        EXPECT_EQ(doc->GetPaperPlotHeight(), r.paperHeight);
        // Points are the paper size in tenths of a millimetre times 72 / 254 with the fraction
        // dropped: 1750 gives 496.06 and so 496, 1167 gives 330.8 and so 330.
        EXPECT_EQ(doc->GetPlotWidthPt(), r.widthPt);
        EXPECT_EQ(doc->GetPlotHeightPt(), r.heightPt);
    }
}

TEST_F(ReportSetup, PageSetupChecksRefuseWithTheFieldsMessage) {
    // Each text lies one step outside what its field takes: seven characters where six are
    // allowed, 10001 above 10000, 6 below 7, 21 above 20 and 101 above 100. A moved limit
    // therefore makes its row fail.
    const struct {
        int id;
        const char* text;
        const char* box;
    } rows[] = {
        {CPageDlg::kIdPrefix, "Page-1x", "Please enter no more than 6 characters."},
        {CPageDlg::kIdStartPage, "10001", "Please enter an integer between 0 and 10000."},
        {CPageDlg::kIdLeft, "6", "Please enter an integer between 7 and 40."},
        {CPageDlg::kIdRight, "21", "Please enter an integer between 7 and 20."},
        {CPageDlg::kIdTop, "101", "Please enter an integer between 5 and 100."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        boxes.clear();
        const std::string prefix = *doc->GetPageNoPrefix();
        const int start = doc->GetStartPageNo();
        EXPECT_EQ(PageSetup([&](CWnd& w) {
                      // This field is valid in itself and is changed along with the bad one, so
                      // the check at the end shows that a refusal stores none of the dialog's
                      // values, not just the wrong one.
                      w.Type(CPageDlg::kIdHeaderText, "changed");
                      w.Type(r.id, r.text);
                  }),
                  IDCANCEL);
        EXPECT_EQ(boxes, std::vector<std::string>{r.box});
        EXPECT_EQ(*doc->GetPageNoPrefix(), prefix);
        EXPECT_EQ(doc->GetStartPageNo(), start);
        EXPECT_NE(*doc->GetHeader(), "changed");
    }
}

TEST_F(ReportSetup, PageSetupFromTheMenuLaysThePagesOutAnewAndMarksTheChange) {
    // A copy of the rectangle, so it keeps the old layout while the command computes a new one.
    const CRect before = doc->GetPrintRect2();
    Command(CVexaDesignView::ID_PAGE_SETUP, [](CWnd& w) {
        w.Type(CPageDlg::kIdLeft, "35");
        w.Type(CPageDlg::kIdStartPage, "5");
        w.Click(IDOK);
    });
    // The left margin goes from 25 to 35, which is 100 in tenths. The rectangle moves by that
    // amount only if the pages are laid out again after the dialog; storing the margin alone would
    // leave it where it was.
    EXPECT_EQ(doc->GetPrintRect2().left, before.left + 100);
    EXPECT_EQ(doc->GetStartPageNo(), 5);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(boxes.empty());
}

// ---- Project data

TEST_F(ReportSetup, ProjectDataStoresAndNamesTheHeaderOnlyWhenSomethingChanged) {
    CStructure& s = *doc->GetStructure();
    // A header unlike the project name, so that replacing it can be noticed. Setting it directly
    // does not mark the document as changed, which the first check below relies on.
    doc->SetHeader("Own header");
    // OK with nothing edited has to be without effect: no change mark, and the user's own header
    // is kept.
    Command(CVexaDesignView::ID_PROJECT_DATA, [](CWnd& w) { w.Click(IDOK); });
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(*doc->GetHeader(), "Own header");

    Command(CVexaDesignView::ID_PROJECT_DATA, [](CWnd& w) {
        EXPECT_EQ(static_cast<CDialog&>(w).GetDlgItemText(CProjDataDlg::kIdProjectNo), "7");
        // One edited field is enough to count as a change. The header then becomes the project
        // name "Beam", although the name itself was not touched, while name and number keep their
        // values.
        w.Type(CProjDataDlg::kIdResponsible, "KN");
        w.Click(IDOK);
    });
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(*doc->GetResponsible(), "KN");
    EXPECT_EQ(s.GetName(), "Beam");
    EXPECT_EQ(s.GetProjectNo(), 7);
    EXPECT_EQ(*doc->GetHeader(), "Beam");

    Command(CVexaDesignView::ID_PROJECT_DATA, [](CWnd& w) {
        // One character more than the 30 allowed. The refusal leaves the dialog open, the script
        // has nothing more to do, and the name in the model stays "Beam".
        w.Type(CProjDataDlg::kIdName, std::string(31, 'N'));
        w.Click(IDOK);
    });
    EXPECT_EQ(boxes, std::vector<std::string>{"Please enter no more than 30 characters."});
    EXPECT_EQ(s.GetName(), "Beam");
}

// ---- Document setup

TEST_F(ReportSetup, FigureHeightIsCutToTwoThirdsOfTheTextWidth) {
    // The width follows the height by 3 to 2: 1160 gives 1740. With a text width of 1750 the
    // height may be at most 1166, two thirds with the fraction dropped, so 120 passes the range
    // check but is stored as 1166 with width 1749. The last row, 49, is refused and leaves the
    // second row's sizes in place.
    const struct {
        const char* typed;
        int stored, paperWidth, widthPt, heightPt;
        const char* box;
    } rows[] = {
        {"116", 1160, 1740, 493, 328, nullptr},
        {"120", 1166, 1749, 495, 330, nullptr},
        {"49", 1166, 1749, 495, 330, "Please enter an integer between 50 and 120."},
    };
    bool shown116 = false;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed);
        boxes.clear();
        Command(CVexaDesignView::ID_DOCUMENT_SETUP, [&](CWnd& w) {
            // Stays true once a dialog has opened with 116 in the height field. It lives outside
            // the loop because the script has no other way to hand back what it saw.
            if (!shown116) shown116 = static_cast<CDialog&>(w).GetDlgItemText(CDocSetupDlg::kIdHeight) == "116";
            w.Type(CDocSetupDlg::kIdHeight, r.typed);
            w.Click(IDOK);
        });
        EXPECT_EQ(doc->GetPaperPlotHeight(), r.stored);
        EXPECT_EQ(doc->GetPaperPlotWidth(), r.paperWidth);
        EXPECT_EQ(doc->GetPlotWidthPt(), r.widthPt);
        EXPECT_EQ(doc->GetPlotHeightPt(), r.heightPt);
        EXPECT_EQ(boxes, r.box ? std::vector<std::string>{r.box} : std::vector<std::string>{});
    }
    EXPECT_TRUE(shown116);
}

TEST_F(ReportSetup, ChapterPartsChangeTheWorkingCopyUntilOk) {
    // The report the document holds now. The dialog works on a copy, so after Cancel this pointer
    // must still be the document's report; after OK the checks ask the document again instead of
    // going through it.
    CDesignDoc* before = doc->GetDesignDoc();
    // The test switches this part off, so it proves something only if the part is on at the start.
    ASSERT_EQ(before->GetInclChapAndPart(8, 11), 1);
    // Answers the chapter dialog opened by button 1334. The captions are checked before the click
    // to make sure that 1970, part 11 of chapter 8, is the box being switched.
    auto sectionForcesOff = [](CWnd& w) {
        EXPECT_EQ(static_cast<CDialog&>(w).GetDlgItemText(CChapSetupDlg::kIdGroup), "Results from Design Calculations");
        EXPECT_EQ(static_cast<CDialog&>(w).GetDlgItemText(1970), "Section Forces");
        w.Click(1970);
        w.Click(IDOK);
    };
    // Cancel after a confirmed "Specify": the model's report is the same object, unchanged.
    PushModalScript([](CWnd& w) {
        EXPECT_FALSE(w.Click(1327));  // chapter 1's "Specify" is not there to press
        EXPECT_TRUE(w.Click(1334));
        w.Click(IDCANCEL);
    });
    // Scripts are used in the order they were queued: the first serves the document setup, this
    // one the chapter dialog that opens inside it. The click on 1334 returns when this script's
    // dialog has closed.
    PushModalScript(sectionForcesOff);
    ASSERT_TRUE(app->GetMainFrame()->ChooseMenuItem(CVexaDesignView::ID_DOCUMENT_SETUP));
    app->Run();
    EXPECT_EQ(doc->GetDesignDoc(), before);
    EXPECT_EQ(before->GetInclChapAndPart(8, 11), 1);
    EXPECT_FALSE(doc->IsModified());

    // The same and OK, with chapter 2 switched off: part 11 off, chapter 2's parts kept.
    const int chapter2Part1 = before->GetInclChapAndPart(2, 1);
    PushModalScript([](CWnd& w) {
        w.Click(1334);
        w.Click(1310);
        w.Click(IDOK);
    });
    PushModalScript(sectionForcesOff);
    // The second pass goes through the tool bar, so the button is shown to lead to the same dialog
    // as the menu command.
    ASSERT_TRUE(app->GetMainFrame()->ClickToolButton(CVexaDesignView::ID_DOCUMENT_SETUP_BUTTON));
    app->Run();
    EXPECT_EQ(doc->GetDesignDoc()->GetInclChapAndPart(8, 11), 0);
    EXPECT_EQ(doc->GetDesignDoc()->GetInclChap(2), 0);
    // Switching a chapter off clears the chapter's own flag and leaves the flags of its parts, so
    // they are there again when it is switched back on.
    EXPECT_EQ(doc->GetDesignDoc()->GetInclChapAndPart(2, 1), chapter2Part1);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(ReportSetup, EachChapterShowsItsOwnParts) {
    // Buttons 1328, 1333 and 1334 belong to chapters 2, 7 and 8, which use three, four and eleven
    // of the same set of check boxes. The ids are listed in the order of kPartIds, as the
    // comparison depends on order.
    const struct {
        int button;
        std::vector<int> visible;
    } rows[] = {
        {1333, {1370, 1372, 1389, 1963}},
        {1328, {1370, 1372, 1389}},
        {1334, {1370, 1372, 1389, 1963, 1964, 1965, 1966, 1967, 1968, 1969, 1970}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.button);
        std::vector<int> visible;
        // This script is for the outer dialog. It ends with Cancel, so what the chapter dialog
        // confirms is dropped and the next row starts from an unchanged report.
        PushModalScript([&](CWnd& w) {
            w.Click(r.button);
            w.Click(IDCANCEL);
        });
        PushModalScript([&](CWnd& w) {
            for (int id : CChapSetupDlg::kPartIds)
                if (w.GetDlgItem(id)->IsWindowVisible()) visible.push_back(id);
            // The chapter dialog shows no Cancel button; its changes are undone by cancelling the
            // document setup around it.
            EXPECT_FALSE(w.GetDlgItem(IDCANCEL)->IsWindowVisible());
            w.Click(IDOK);
        });
        ASSERT_TRUE(app->GetMainFrame()->ChooseMenuItem(CVexaDesignView::ID_DOCUMENT_SETUP));
        app->Run();
        EXPECT_EQ(visible, r.visible);
    }
}

// ---- The figure list

class FigureList : public ::testing::Test {
protected:
    // No program and no document are needed here: the dialogs work directly on the plots of one
    // text block, filled with the captions A, B and C.
    void SetUp() override {
        m_oldBox = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
            boxes.push_back(text);
            return IDOK;
        });
        ClearModalScripts();
        for (const char* caption : {"A", "B", "C"}) {
            auto plot = std::make_unique<CDesignDocPlot>(1);
            plot->SetText(caption);
            // The block takes over the plot; the local pointer is empty afterwards, and the tests
            // reach the plots through GetPlotArray.
            block.AddPlot(std::move(plot));
        }
    }
    void TearDown() override {
        ClearModalScripts();
        SetMessageBoxHandler(m_oldBox);
    }
    // Reads the list box from top to bottom as it stands at the moment of the call. The control
    // exists only while the dialog is open, so this and Selected are called from within a script.
    std::vector<std::string> Entries(CWnd& w) {
        std::vector<std::string> out;
        auto* list = static_cast<CDialog&>(w).GetControl<CListBox>(CChapPlSetupDlg::kIdList);
        for (int i = 0; i < list->GetCount(); ++i) out.push_back(list->GetText(i));
        return out;
    }
    int Selected(CWnd& w) {
        return static_cast<CDialog&>(w).GetControl<CListBox>(CChapPlSetupDlg::kIdList)->GetCurSel();
    }
    // No CVexaDesignApp is started in these tests, so this member puts the design program's
    // resources in place for the life of the fixture.
    CResourceGuard resources{DesignResources()};
    CDesignDocText block{5, 7};
    std::vector<std::string> boxes;

private:
    MessageBoxHandler m_oldBox;
};

TEST_F(FigureList, DeletingRenumbersTheFiguresAndSelectsTheOneBefore) {
    CChapPlSetupDlg dlg;
    dlg.m_ChapterNo = 5;
    // The dialog is given the block's own array, not a copy, so what is deleted in the list is
    // gone from the block.
    dlg.m_pPlots = block.GetPlotArray();
    PushModalScript([&](CWnd& w) {
        EXPECT_EQ(Entries(w), (std::vector<std::string>{"Fig.5.1    A", "Fig.5.2    B", "Fig.5.3    C"}));
        w.SelectItem(CChapPlSetupDlg::kIdList, 1);
        // Removing entry 1 of three moves the selection to entry 0 and turns C from figure 3 into
        // figure 2. The numbers come from the position in the list, not from the plot.
        w.Click(CChapPlSetupDlg::kIdDelete);
        EXPECT_EQ(Entries(w), (std::vector<std::string>{"Fig.5.1    A", "Fig.5.2    C"}));
        EXPECT_EQ(Selected(w), 0);
        w.SelectItem(CChapPlSetupDlg::kIdList, 0);
        // The first entry has none before it, so the selection stays at 0 and rests on C, which
        // has moved up to become Fig.5.1.
        w.Click(CChapPlSetupDlg::kIdDelete);
        EXPECT_EQ(Entries(w), (std::vector<std::string>{"Fig.5.1    C"}));
        EXPECT_EQ(Selected(w), 0);
        EXPECT_FALSE(w.GetDlgItem(IDCANCEL)->IsWindowVisible());
        EXPECT_FALSE(w.GetDlgItem(1967)->IsWindowVisible());
        w.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Fatal on a mismatch, because the next line reads element 0.
    ASSERT_EQ(block.PlotCount(), 1);
    EXPECT_EQ((*block.GetPlotArray())[0]->GetText(), "C");
}

TEST_F(FigureList, ACaptionEditedStaysWhenTheListIsClosedWithItsCloseBox) {
    const std::string hundred(100, 'x');
    // A hundred characters are the longest caption taken. With one more the edit is refused and
    // the plot keeps the "A" it is given at the start of each row.
    const struct {
        std::string typed;
        std::string stored;
        bool refused;
    } rows[] = {
        {"Section at support", "Section at support", false},
        {hundred, hundred, false},
        {hundred + "y", "A", true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed.size());
        (*block.GetPlotArray())[0]->SetText("A");
        boxes.clear();
        CChapPlSetupDlg dlg;
        dlg.m_ChapterNo = 5;
        dlg.m_pPlots = block.GetPlotArray();
        PushModalScript([&](CWnd& w) {
            w.SelectItem(CChapPlSetupDlg::kIdList, 0);
            // Opens the caption editor, served by the script queued second. The click returns when
            // the editor has closed, so the selection is checked after the edit and must still be
            // on the same entry.
            w.Click(CChapPlSetupDlg::kIdEdit);
            EXPECT_EQ(Selected(w), 0);
            // Closed without OK on purpose: an accepted caption is already in the plot by then,
            // and closing the list does not take it back.
            EXPECT_TRUE(w.PressCloseBox());
        });
        PushModalScript([&](CWnd& w) {
            EXPECT_EQ(w.GetWindowText(), "Edit plot text");
            EXPECT_EQ(static_cast<CDialog&>(w).GetDlgItemText(CPlotToDoc::kIdText), "A");
            w.Type(CPlotToDoc::kIdText, r.typed);
            w.Click(IDOK);
        });
        dlg.DoModal();
        EXPECT_EQ((*block.GetPlotArray())[0]->GetText(), r.stored);
        EXPECT_EQ(boxes, r.refused ? std::vector<std::string>{"Please enter no more than 100 characters."}
                                   : std::vector<std::string>{});
    }
}

TEST_F(FigureList, AnEmptyListLeavesBothButtonsWithoutEffect) {
    CDesignDocText empty(5, 7);
    // A missing array and an array without plots have to behave alike. The cast gives both
    // elements of the braced list one type; with a bare nullptr the list would have no common type
    // and the loop would not compile.
    for (CDesignDocText::PlotArray* plots : {static_cast<CDesignDocText::PlotArray*>(nullptr), empty.GetPlotArray()}) {
        CChapPlSetupDlg dlg;
        dlg.m_ChapterNo = 5;
        dlg.m_pPlots = plots;
        PushModalScript([&](CWnd& w) {
            EXPECT_TRUE(Entries(w).empty());
            w.Click(CChapPlSetupDlg::kIdDelete);
            w.Click(CChapPlSetupDlg::kIdEdit);
            // With no entry there is nothing to double-click, so the notification is sent by hand.
            // It has to be ignored just like the two buttons.
            w.SendMessage(WM_COMMAND, MakeCommand(CChapPlSetupDlg::kIdList, LBN_DBLCLK), 0);
            w.Click(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(FigureList, ChapterSevenPassesTheHiddenPartsThrough) {
    CChapPlSetupDlg dlg;
    dlg.m_ChapterNo = 7;
    // Eight flags go in, but chapter 7 shows just four check boxes. The ones behind hidden boxes
    // have to come back as they were, or confirming this dialog would change parts the user cannot
    // see.
    const int flags[8] = {1, 0, 1, 0, 1, 0, 1, 1};
    std::copy(std::begin(flags), std::end(flags), dlg.m_Incl);
    std::vector<int> visible;
    PushModalScript([&](CWnd& w) {
        for (int id : CChapPlSetupDlg::kPartIds)
            if (w.GetDlgItem(id)->IsWindowVisible()) visible.push_back(id);
        EXPECT_EQ(static_cast<CDialog&>(w).GetDlgItemText(CChapPlSetupDlg::kIdGroup), "Capacity Charts");
        // The second box, and so the second flag: it goes from 0 to 1, the single difference
        // between flags and expected.
        w.Click(1372);
        w.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(visible, (std::vector<int>{1370, 1372, 1389, 1963}));
    const int expected[8] = {1, 1, 1, 0, 1, 0, 1, 1};
    EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), dlg.m_Incl));
}

TEST(FormatText100, CutsAtNinetyNineBytesAndAWholeCharacter) {
    // The limit is in bytes: 120 characters are cut to 99. The next case would need 98 + 2 = 100
    // bytes, and cutting at 99 would leave half a character, so both of its bytes are dropped.
    EXPECT_EQ(FormatText100("%s", std::string(120, 'a').c_str()), std::string(99, 'a'));
    // 98 ASCII bytes then a two-byte character: it does not fit whole and is left out.
    EXPECT_EQ(FormatText100("%s\xC3\x98", std::string(98, 'a').c_str()), std::string(98, 'a'));
    EXPECT_EQ(FormatText100("Fig.%d.%d", 5, 2), "Fig.5.2");
}

}  // namespace
