// The design program's shell driven headless on a hand-stepped clock, as a user meets it: the
// start behind the welcome dialog, File New through the start dialog, the round trip of a project
// vexa-batch saved, the report's page layout, the small dialogs and the About box's link, and the
// boxes the input pages show through the key section.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "design_app/DesignApp.h"
#include "design_app/shell/DesignResources.h"
#include "design_app/shell/ShellDialogs.h"
#include "design_app/shell/VexaDesignDoc.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "persistence/base/VexaBase.h"
#include "platform/Clock.h"
#include "platform/Process.h"
#include "platform/Profile.h"
#include "platform/ui/StaticLink.h"
#include "tests/support/BatchRun.h"
#include "tests/support/ProgramShell.h"
#include "tests/support/TestPaths.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

// The command id NoMenuOffersTheEmptyTestDialog looks for and must not find.
constexpr int ID_2010_TEST = 33086;

// One message box as the handler in SetUp recorded it, in the order the boxes came.
struct Box {
    std::string text, caption;
    unsigned style;
    bool mainShown;  // the main window showed when the box came
};

// The fixture stands in for the screen and the clock: it swaps the process-wide tick source and
// message box handler before a test and puts the old ones back after it. A test pushes scripts for
// the modal dialogs it expects, starts the program, and then looks at boxes and at the documents.
class DesignShell : public ::testing::Test {
protected:
    // As the first member it is built before SetUp runs and destroyed after the other members, so
    // it covers the profile writes that tests make before Start as well as those of the program's
    // end.
    programtest::OwnProfile profile;
    void SetUp() override {
        m_oldTicks = SetTickSource(&ticks);
        // The box is answered with OK at once, so no test waits on one. Whether the main window
        // shows is read at this moment, because it tells nothing once the start has gone on; the
        // checks for null are needed since a box can come during InitInstance before there is a
        // main window.
        m_oldBox = SetMessageBoxHandler([this](const std::string& text, const std::string& caption, unsigned style) {
            boxes.push_back(
                {text, caption, style, app && app->GetMainFrame() && app->GetMainFrame()->IsWindowVisible()});
            return IDOK;
        });
        SetProfileName("VexaDesign");  // the file the program keeps its marks in, before it starts
        // A script left over from an earlier test would drive the first dialog of this one.
        ClearModalScripts();
        // The process id keeps test processes that run at the same time out of each other's
        // folder. An old folder with the same id is removed first, so a test begins with an empty
        // one.
        dir = fs::temp_directory_path() / ("vexa-design-shell-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The program is closed while the stepped clock and the recording handler are still in
        // place, and the messages left over are pumped until none remain. The handlers point into
        // this fixture, so they must be put back before it is destroyed.
        programtest::CloseProgram(app);
        while (PumpMessages()) {}
        ClearModalScripts();
        SetFileDialogHandler({});
        SetMessageBoxHandler(m_oldBox);
        SetTickSource(m_oldTicks);
        fs::remove_all(dir);
    }
    // The welcome dialog ended with OK by its own timer, then the rest of the start.
    bool Start(const std::string& libraryFolder = "") {
        app = std::make_unique<CVexaDesignApp>();
        // The folder has to be set before InitInstance, because the start itself looks for the
        // dialog library and reports it missing. Passing the empty test folder therefore gives a
        // start without the library.
        app->SetDlgLibraryFolder(libraryFolder);
        // False means the start was ended early, as by Escope on the welcome dialog; app still
        // exists then, but has no main window.
        return app->InitInstance();
    }
    // A project vexa-batch saved from the example, with its own command text beside it.
    void SaveBatchProject() {
        // The file names are relative and land in dir, where the batch program runs. The fixed
        // time and the later run's identical one keep the clock from making first.inp and
        // second.inp differ. The check below needs a function returning void, so the helper gives
        // nothing back.
        const auto run = test::RunBatch({"--time", "2026-12-14T09:05:03", "--codes", "105,202", "--save", "beam.vmd",
                                         "--write", "first.inp", VEXA_TEST_DATA + "/../../examples/design-rc-beam.inp"},
                                        dir);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    }
    CVexaDesignDoc* OpenBeam() {
        // Null stands both for a file that did not open and for a document of another type.
        return dynamic_cast<CVexaDesignDoc*>(app->OpenDocumentFile((dir / "beam.vmd").string()));
    }

    // Declared before app, so the clock and the recorded boxes outlive the program that uses them.
    CManualTicks ticks;
    std::vector<Box> boxes;
    std::unique_ptr<CVexaDesignApp> app;
    fs::path dir;

private:
    CTickSource* m_oldTicks = nullptr;
    MessageBoxHandler m_oldBox;
};

// ---- Start

TEST_F(DesignShell, StartsBehindTheWelcomeDialogWhichClosesItselfAfterFourSeconds) {
    // A known old mark is written first, so that the 1 expected after a full start can only come
    // from this start.
    WriteProfileString("VexaDesign", "LastBuild", "0");
    Rect place;
    bool openAt10 = false, openAt4009 = false;
    // The script must be pushed before Start, as InitInstance runs the dialog modally and does not
    // return until it has ended. The script works while the dialog is open and leaves its findings
    // in the locals outside.
    PushModalScript([&](CWnd& w) {
        place = w.GetWindowRect();
        EXPECT_FALSE(app->GetMainFrame());
        // The clock is stepped in two parts: kFirstMs brings it to 10, then kShowMs - 1 to 4009,
        // one millisecond short of the end. The dialog must be open at both points. The last
        // millisecond passes after the script has returned, which is why the clock reads 4010 once
        // Start is done.
        ticks.Advance(CWelcomeDlg::kFirstMs);
        PumpMessages();
        openAt10 = w.IsWindow();
        ticks.Advance(CWelcomeDlg::kShowMs - 1);
        PumpMessages();
        openAt4009 = w.IsWindow();
    });
    ASSERT_TRUE(Start());
    EXPECT_TRUE(openAt10);
    EXPECT_TRUE(openAt4009);
    EXPECT_EQ(ticks.Now(), 4010);
    // The dialog is centred on the screen, with the halves rounded by integer division as here.
    EXPECT_EQ(place.x, (kScreenWidth - place.cx) / 2);
    EXPECT_EQ(place.y, (kScreenHeight - place.cy) / 2);
    ASSERT_NE(app->GetMainFrame(), nullptr);
    EXPECT_TRUE(app->GetMainFrame()->IsMaximized());
    EXPECT_TRUE(app->GetMainFrame()->IsWindowVisible());
    EXPECT_EQ(GetProfileString("VexaDesign", "LastBuild", ""), "1");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DesignShell, EscapeOnTheWelcomeDialogEndsTheStartSilently) {
    WriteProfileString("VexaDesign", "LastBuild", "0");
    PushModalScript([&](CWnd& w) {
        // At 3000 ms the dialog's own time is not yet up, so it is the key that ends it and not
        // the timer.
        ticks.Advance(3000);
        PumpMessages();
        w.PressKey(VK_ESCAPE);
    });
    EXPECT_FALSE(Start());
    EXPECT_EQ(app->GetMainFrame(), nullptr);
    // The mark is still the 0 written above: a start that was broken off does not record the
    // build.
    EXPECT_EQ(GetProfileString("VexaDesign", "LastBuild", ""), "0");
    EXPECT_TRUE(boxes.empty());
}

// The document the command line names is opened after the start, as File Open opens it: its
// model read, its menu on the main window; one that cannot be read says so and none is open.
TEST_F(DesignShell, OpensTheDocumentItsCommandLineNames) {
    SaveBatchProject();
    app = std::make_unique<CVexaDesignApp>();
    // The command line is handed over before InitInstance, but its document is opened by a
    // separate call after it, when the main window exists to hold it.
    app->SetCommandLine({(dir / "beam.vmd").string()});
    ASSERT_TRUE(app->InitInstance());
    app->OpenCommandLineDocument();
    PumpMessages();
    ASSERT_EQ(app->GetDocuments().size(), 1u);
    auto* doc = dynamic_cast<CVexaDesignDoc*>(app->GetDocuments().front());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetPathName(), (dir / "beam.vmd").string());
    EXPECT_GT(doc->GetStructure()->GetRefLineList()->GetCount(), 0);
    // 128 is the menu the main window has with no document open, as the second half of this test
    // shows; another id means the document's menu has taken its place.
    EXPECT_NE(app->GetMainFrame()->GetMenuId(), 128);
    EXPECT_TRUE(boxes.empty());
    // The first program is closed before app is given the second, so that two are not alive
    // together.
    programtest::CloseProgram(app);

    app = std::make_unique<CVexaDesignApp>();
    app->SetCommandLine({(dir / "missing.vmd").string()});
    ASSERT_TRUE(app->InitInstance());
    app->OpenCommandLineDocument();
    PumpMessages();
    EXPECT_TRUE(app->GetDocuments().empty());
    EXPECT_EQ(app->GetMainFrame()->GetMenuId(), 128);
    // boxes has gathered since the first start and was empty after it, so the one box here belongs
    // to the missing file.
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(DesignShell, WithoutTheLibraryItSaysSoOnceBeforeTheMainWindowShowsAndMakesNewProjectsDirectly) {
    // dir is empty, so the library cannot be found there. The start still succeeds: the missing
    // library costs a message and the start dialog, not the program.
    ASSERT_TRUE(Start(dir.string()));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Finner ikke programfilen libIVexaDlg44.so!");
    // Recorded when the box came, whereas the next line asks about the window now; together they
    // give the order of box and window.
    EXPECT_FALSE(boxes[0].mainShown);
    EXPECT_TRUE(app->GetMainFrame()->IsWindowVisible());
    boxes.clear();

    // No start dialog can come: File New makes the project of the model's own codes.
    ASSERT_TRUE(app->GetMainFrame()->ChooseMenuItem(ID_FILE_NEW));
    // A menu choice that should take effect is followed by Run throughout these tests, before its
    // result is looked at.
    app->Run();
    auto* doc = dynamic_cast<CVexaDesignDoc*>(app->GetMainFrame()->MDIGetActive()->GetDocument());
    ASSERT_NE(doc, nullptr);
    // The expected code is taken from a bare structure instead of being written out, so the test
    // follows the model's own default if that changes. The material list must be filled too, which
    // shows the project got its default contents and not just a code.
    const CStructure fresh(1);
    EXPECT_EQ(doc->GetStructure()->GetConcrCode(), fresh.GetConcrCode());
    EXPECT_GT(doc->GetStructure()->GetConcrMatParList()->GetCount(), 0);
    EXPECT_TRUE(boxes.empty());
}

// ---- New

TEST_F(DesignShell, NewProjectTakesTheStartDialogsAnswerAndCancelKeepsTheActiveWindow) {
    ASSERT_TRUE(Start());
    // What is typed into control 1011 comes back below as project number 3, and the text of
    // control 1003 as the name Pier. Fields that are not typed in keep what the dialog proposes.
    PushModalScript([](CWnd& w) {
        w.Type(1011, "3");
        w.Type(1003, "Pier");
        w.Click(IDOK);
    });
    ASSERT_TRUE(app->GetMainFrame()->ChooseMenuItem(ID_FILE_NEW));
    app->Run();
    CMDIChildWnd* first = app->GetMainFrame()->MDIGetActive();
    ASSERT_NE(first, nullptr);
    auto* doc = dynamic_cast<CVexaDesignDoc*>(first->GetDocument());
    ASSERT_NE(doc, nullptr);
    // This has to be asked before the comparison structure is built below, because making its
    // defaults marks the active document as modified.
    EXPECT_FALSE(doc->IsModified());
    const CStructure& s = *doc->GetStructure();
    EXPECT_EQ(s.GetNo(), 1);
    EXPECT_EQ(s.ActiveApp(), 1);
    EXPECT_EQ(s.GetAppVersion(), "VexaDesign 6");
    EXPECT_EQ(s.GetProjectNo(), 3);
    EXPECT_EQ(s.GetName(), "Pier");
    EXPECT_EQ(s.GetConcrCode(), 105);
    // The expected counts come from a second structure filled in the same way. It is given the
    // project's codes before CreateDefaultContents, so that both sets of defaults are made under
    // the same codes.
    CStructure defaults(1);
    defaults.SetConcrCode(105);
    defaults.SetSteelCode(s.GetSteelCode());
    defaults.CreateDefaultContents(2, 0);
    EXPECT_EQ(s.GetConcrMatParList()->GetCount(), defaults.GetConcrMatParList()->GetCount());
    EXPECT_EQ(s.GetRefLineList()->GetCount(), defaults.GetRefLineList()->GetCount());
    EXPECT_EQ(doc->GetAutoUpdate(), 0);
    EXPECT_EQ(doc->GetPageCount(), 2);  // automatic update off: the front page and the next
    EXPECT_TRUE(boxes.empty());
    doc->SetModifiedFlag(false);  // the defaults made above reported to the active document

    // After Cancel the count of documents is still 1 and the same child window is active, so no
    // half-made document or window is left behind.
    PushModalScript([](CWnd& w) { w.Click(IDCANCEL); });
    ASSERT_TRUE(app->GetMainFrame()->ChooseMenuItem(ID_FILE_NEW));
    app->Run();
    EXPECT_EQ(app->GetDocuments().size(), 1u);
    EXPECT_EQ(app->GetMainFrame()->MDIGetActive(), first);
    EXPECT_TRUE(boxes.empty());

    // A second project marks neither itself nor the first modified.
    PushModalScript([](CWnd& w) { w.Click(IDOK); });
    ASSERT_TRUE(app->GetMainFrame()->ChooseMenuItem(ID_FILE_NEW));
    app->Run();
    ASSERT_EQ(app->GetDocuments().size(), 2u);
    // Both documents are looked at, since making the defaults of the second could report a change
    // to whichever document is active at the time.
    for (CDocument* d : app->GetDocuments()) EXPECT_FALSE(d->IsModified()) << d->GetTitle();
}

// ---- Open and save

TEST_F(DesignShell, OpensAndSavesAProjectVexaBatchSavedAndKeepsTheOwnerFlag) {
    SaveBatchProject();
    ASSERT_TRUE(Start());
    std::vector<FileDialogRequest> asked;
    // The handler records the request and answers as a cancelled dialog. The document opened here
    // has a path, so asked must still be empty after the save.
    SetFileDialogHandler([&](const FileDialogRequest& q, std::string&) {
        asked.push_back(q);
        return false;
    });
    const std::string path = (dir / "beam.vmd").string();
    CVexaDesignDoc* doc = OpenBeam();
    ASSERT_NE(doc, nullptr);
    // The text behind << is evaluated only when the check fails, that is when there is a box, so
    // boxes[0] exists whenever it is read.
    EXPECT_TRUE(boxes.empty()) << boxes[0].text;
    EXPECT_EQ(doc->GetPathName(), path);
    EXPECT_EQ(doc->GetDatabasePath(), path);
    ASSERT_FALSE(app->GetRecentFiles()->GetFiles().empty());
    EXPECT_EQ(app->GetRecentFiles()->GetFiles().front(), path);
    EXPECT_EQ(doc->GetAutoUpdate(), 0);
    EXPECT_FALSE(doc->IsModified());
    // The reinforcement groups are counted to show that the model was read down to its details,
    // not just that a document came up.
    CKeySection* section = doc->GetStructure()->GetKeySectionPtr(0, 1);
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(section->GetReinfGroupList()->size(), 2u);
    EXPECT_TRUE(fs::exists(dir / "beam.err"));
    EXPECT_EQ(fs::file_size(dir / "beam.err"), 0u);

    // A change writes the program's id into the owner flag; the save writes 0 there.
    doc->GetStructure()->AddChange(1, std::make_unique<CId>());
    EXPECT_TRUE(doc->IsModified());
    // The 1 is the id this program gives as its active application; the flag is read while the
    // document is still open, between the change and the save.
    EXPECT_EQ(test::OwnerFlagValue(dir / "beam.adm"), "1\n");
    ASSERT_TRUE(app->GetMainFrame()->ChooseMenuItem(ID_FILE_SAVE));
    app->Run();
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(test::ReadWholeFile(dir / "beam.adm"), "0\n");
    EXPECT_TRUE(boxes.empty()) << boxes[0].text;

    // The round trip closes here: the batch program opens what the shell saved and writes it out
    // as command text, which must equal the text written before the shell touched the project. The
    // change reported above may mark the document, but must not alter the text.
    const auto second =
        test::RunBatch({"--time", "2026-12-14T09:05:03", "--open", "beam.vmd", "--write", "second.inp"}, dir);
    ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
    EXPECT_EQ(test::ReadWholeFile(dir / "second.inp"), test::ReadWholeFile(dir / "first.inp"));
}

TEST_F(DesignShell, ADocumentWithoutAPathAsksForOneAndCancelLeavesItModified) {
    // Started without the library, so that File New makes a project with no start dialog to
    // script. The box about the library is cleared further down, before the save is tried.
    ASSERT_TRUE(Start(dir.string()));
    std::vector<FileDialogRequest> asked;
    SetFileDialogHandler([&](const FileDialogRequest& q, std::string&) {
        asked.push_back(q);
        return false;
    });
    ASSERT_TRUE(app->GetMainFrame()->ChooseMenuItem(ID_FILE_NEW));
    app->Run();
    auto* doc = dynamic_cast<CVexaDesignDoc*>(app->GetMainFrame()->MDIGetActive()->GetDocument());
    ASSERT_NE(doc, nullptr);
    boxes.clear();
    doc->SetModifiedFlag(true);
    // The handler declines, so the save must report failure. One save request is expected, with no
    // proposed file name, and the document stays modified without a message, since a cancelled
    // dialog is the user's own choice and not an error.
    EXPECT_FALSE(doc->OnSaveDocument(doc->GetDatabasePath()));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(asked[0].open);
    EXPECT_EQ(asked[0].defaultExt, "vmd");
    EXPECT_EQ(asked[0].fileName, "");
    EXPECT_EQ(asked[0].flags, unsigned(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
    const std::vector<std::pair<std::string, std::string>> filters = {{"Database files (*.vmd)", "*.vmd"},
                                                                      {"All files (*.*)", "*.*"}};
    EXPECT_EQ(asked[0].filters, filters);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DesignShell, AFileThatCannotBeReadOrWrittenIsRefusedWithItsReasonAndNothingIsLost) {
    SaveBatchProject();
    ASSERT_TRUE(Start());
    // The whole file is kept twice over in use: half of it makes the damaged copy, and all of it
    // is compared at the end with what is on disk.
    const std::string whole = test::ReadWholeFile(dir / "beam.vmd");
    {
        // The inner block ends the stream's life, so the shortened file is flushed and closed
        // before the program opens it.
        std::ofstream cut(dir / "cut.vmd", std::ios::binary);
        cut << whole.substr(0, whole.size() / 2);
    }
    // The companion file is copied whole under the matching name, so the shortened .vmd is the one
    // thing wrong with the project.
    fs::copy_file(dir / "beam.vrd", dir / "cut.vrd");
    EXPECT_EQ(app->OpenDocumentFile((dir / "cut.vmd").string()), nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find((dir / "cut.vmd").string()), std::string::npos) << boxes[0].text;
    EXPECT_TRUE(app->GetDocuments().empty());
    boxes.clear();

    CVexaDesignDoc* doc = OpenBeam();
    ASSERT_NE(doc, nullptr);
    // An unsaved change is made first, so that the checks after the failed save can tell whether
    // it is still counted as unsaved.
    doc->GetStructure()->AddChange(1, std::make_unique<CId>());
    // A folder that cannot be made: its parent is a file.
    const std::string nowhere = (dir / "beam.vmd" / "copy.vmd").string();
    EXPECT_FALSE(doc->DoSave(nowhere));
    ASSERT_EQ(boxes.size(), 1u);
    // rfind with position 0 looks at the start of the text alone, so this asks whether the message
    // begins with the sentence. The next check asks for more text after it, which is the reason of
    // the failure.
    EXPECT_EQ(boxes[0].text.rfind("Failed to save document.\r\n", 0), 0u) << boxes[0].text;
    EXPECT_GT(boxes[0].text.size(), std::string("Failed to save document.\r\n").size());
    // A failed save under a new name leaves three things as they were: the modified mark, the
    // document's old path, and the bytes of the old file.
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetPathName(), (dir / "beam.vmd").string());
    EXPECT_EQ(test::ReadWholeFile(dir / "beam.vmd"), whole);
}

// ---- Page layout

TEST(DesignDocLayout, PrintAndPageRectanglesFollowTheMarginsAndBands) {
    // Margins and bands are in tenths of a millimetre, so 50 is 5 mm. print and page pair a
    // rectangle's number with its expected value, and a row lists just the rectangles it checks.
    struct Row {
        const char* what;
        int top, bottom, left, right, header, footer;
        std::vector<std::pair<int, CRect>> print, page;
    };
    // Print rectangles have y falling from 0: the sheet is 2100 by -2970. With the default
    // margins, rectangle 2 starts at 250 - 65 = 185 and ends at 2100 - 100 - 65 = 1935; its top is
    // 100 + 225 - 45 = 280 and its bottom 2970 - 50 - 45 = 2875, both negated. Page rectangles
    // have y growing downwards and a 20 unit offset: the sheet is 595 by 842, from 20 to 615 and
    // 862.
    const Row rows[] = {
        {"default margins",
         100,
         50,
         250,
         100,
         225,
         0,
         {{1, {0, 0, 2100, -2970}},
          {2, {185, -280, 1935, -2875}},
          {3, {185, -55, 1935, -240}},
          {4, {785, -55, 1635, -240}},
          {5, {1635, -55, 1935, -240}},
          {6, {185, -2915, 1935, -2875}}},
         {{1, {20, 20, 615, 862}},
          {2, {90, 112, 586, 848}},
          {3, {90, 48, 586, 101}},
          {4, {260, 48, 501, 101}},
          {5, {501, 48, 586, 101}}}},
        {"5, 5, 7 and 7 mm without a header", 50, 50, 70, 70, 0, 0, {{2, {5, -5, 1965, -2875}}}, {}},
        {"15, 8, 40 and 20 mm with header and footer",
         150,
         80,
         400,
         200,
         484,
         120,
         {{2, {335, -589, 1835, -2725}}, {4, {935, -105, 1535, -549}}, {6, {335, -2765, 1835, -2845}}},
         {{2, {132, 199, 558, 805}}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        CVexaDesignDoc doc(nullptr);
        doc.SetTopMargin(r.top), doc.SetBottomMargin(r.bottom), doc.SetLeftMargin(r.left), doc.SetRightMargin(r.right);
        doc.SetHeaderHeight(r.header), doc.SetFooterHeight(r.footer);
        // The rectangles are worked out here from the values set above, so the call comes after
        // the last of them.
        doc.InitPageLayout();
        for (const auto& [n, rect] : r.print) EXPECT_EQ(doc.GetPrintRect(n), rect) << "print " << n;
        for (const auto& [n, rect] : r.page) EXPECT_EQ(doc.GetPageRect(n), rect) << "page " << n;
    }
}

TEST(DesignDocLayout, ScrollSizesGrowWithThePagesUpToTheirLimit) {
    // The height is 862 for a page plus 20: 3 pages give 3 * 862 + 20 = 2606, and 37 give 31914.
    // With 38 the sum would be 32776, so the limit of 32700 takes over and holds for larger
    // counts. No pages leave the 20.
    const struct {
        int pages, height;
    } rows[] = {{0, 20}, {1, 882}, {3, 2606}, {37, 31914}, {38, 32700}, {100000, 32700}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.pages);
        CVexaDesignDoc doc(nullptr);
        doc.SetPageCount(r.pages);
        doc.CalcDocSize();
        EXPECT_EQ(doc.GetDocSize(), CSize(595, r.height));
        EXPECT_EQ(doc.GetPageSize(), CSize(595, 862));
        EXPECT_EQ(doc.GetLineSize(), CSize(15, 15));
    }
}

TEST(DesignDocLayout, ANewDocumentHasTheDefaultPlotSizesAndEveryReportAccessorReachesTheModelsReport) {
    CVexaDesignDoc doc(nullptr);
    // The width matches the default layout: 2100 less the margins of 250 and 100 is 1750, and 496
    // is the width of page rectangle 2, from 90 to 586.
    EXPECT_EQ(doc.GetPaperPlotWidth(), 1750);
    EXPECT_EQ(doc.GetPlotWidthPt(), 496);
    EXPECT_EQ(doc.GetPlotHeightPt(), 330);
    EXPECT_EQ(doc.GetPageCount(), 0);
    EXPECT_EQ(doc.GetAutoUpdate(), 0);
    EXPECT_EQ(doc.GetUpdatePrompt(), 1);
    EXPECT_EQ(doc.GetDesignResOrder(), nullptr);
    ASSERT_NE(doc.GetDesignDrawAtt(), nullptr);
    EXPECT_EQ(doc.GetStructure()->GetAppVersion(), "VexaDesign 6");
    // A reference to the report inside the document's model, so what the document's setters write
    // can be read here without going through the document.
    const CDesignDoc& report = *doc.GetDesignDoc();
    // A row ties a setter and getter of the document to the report's own getter for the same
    // value, as member pointers, so one loop can check them alike.
    struct IntField {
        const char* name;
        void (CVexaDesignDoc::*set)(int);
        int (CVexaDesignDoc::*get)() const;
        int (CDesignDoc::*field)() const;
    };
    const IntField ints[] = {
        {"paper plot height", &CVexaDesignDoc::SetPaperPlotHeight, &CVexaDesignDoc::GetPaperPlotHeight,
         &CDesignDoc::GetPaperPlotHeight},
        {"header", &CVexaDesignDoc::SetInclHeader, &CVexaDesignDoc::GetInclHeader, &CDesignDoc::GetInclHeader},
        {"footer", &CVexaDesignDoc::SetInclFooter, &CVexaDesignDoc::GetInclFooter, &CDesignDoc::GetInclFooter},
        {"page number", &CVexaDesignDoc::SetInclPageNumber, &CVexaDesignDoc::GetInclPageNumber,
         &CDesignDoc::GetInclPageNumber},
        {"project number", &CVexaDesignDoc::SetInclProjectNumber, &CVexaDesignDoc::GetInclProjectNumber,
         &CDesignDoc::GetInclProjectNumber},
        {"date", &CVexaDesignDoc::SetInclDate, &CVexaDesignDoc::GetInclDate, &CDesignDoc::GetInclDate},
        {"responsible", &CVexaDesignDoc::SetInclResponsible, &CVexaDesignDoc::GetInclResponsible,
         &CDesignDoc::GetInclResponsible},
        {"start page", &CVexaDesignDoc::SetStartPageNo, &CVexaDesignDoc::GetStartPageNo, &CDesignDoc::GetStartPageNo},
        {"top", &CVexaDesignDoc::SetTopMargin, &CVexaDesignDoc::GetTopMargin, &CDesignDoc::GetTopMargin},
        {"bottom", &CVexaDesignDoc::SetBottomMargin, &CVexaDesignDoc::GetBottomMargin, &CDesignDoc::GetBottomMargin},
        {"left", &CVexaDesignDoc::SetLeftMargin, &CVexaDesignDoc::GetLeftMargin, &CDesignDoc::GetLeftMargin},
        {"right", &CVexaDesignDoc::SetRightMargin, &CVexaDesignDoc::GetRightMargin, &CDesignDoc::GetRightMargin},
        {"header height", &CVexaDesignDoc::SetHeaderHeight, &CVexaDesignDoc::GetHeaderHeight,
         &CDesignDoc::GetHeaderHeight},
        {"footer height", &CVexaDesignDoc::SetFooterHeight, &CVexaDesignDoc::GetFooterHeight,
         &CDesignDoc::GetFooterHeight},
    };
    // The value is raised before it is set, so the fields get 8, 9, 10 and so on. As no two are
    // alike, a setter or getter wired to a neighbouring field shows up as a wrong number.
    int value = 7;
    for (const IntField& f : ints) {
        SCOPED_TRACE(f.name);
        (doc.*f.set)(++value);
        EXPECT_EQ((doc.*f.get)(), value);
        EXPECT_EQ((report.*f.field)(), value);
    }
    struct TextField {
        const char* name;
        void (CVexaDesignDoc::*set)(const std::string&);
        const std::string* (CVexaDesignDoc::*get)() const;
        const std::string& (CDesignDoc::*field)() const;
    };
    const TextField texts[] = {
        {"header", &CVexaDesignDoc::SetHeader, &CVexaDesignDoc::GetHeader, &CDesignDoc::GetHeader},
        {"footer", &CVexaDesignDoc::SetFooter, &CVexaDesignDoc::GetFooter, &CDesignDoc::GetFooter},
        {"prefix", &CVexaDesignDoc::SetPageNoPrefix, &CVexaDesignDoc::GetPageNoPrefix, &CDesignDoc::GetPageNoText},
        {"responsible", &CVexaDesignDoc::SetResponsible, &CVexaDesignDoc::GetResponsible, &CDesignDoc::GetResponsible},
    };
    for (const TextField& f : texts) {
        SCOPED_TRACE(f.name);
        (doc.*f.set)(std::string("text of ") + f.name);
        EXPECT_EQ(*(doc.*f.get)(), std::string("text of ") + f.name);
        // The addresses are compared, not just the texts: the document must hand out the report's
        // own string and not a copy of it.
        EXPECT_EQ((doc.*f.get)(), &(report.*f.field)());
    }
    // These members are checked by address or by equal value alone, without setting them first.
    EXPECT_EQ(doc.GetDocString5(), &report.GetDateText());
    EXPECT_EQ(doc.GetDocString6(), &report.GetTimeText());
    EXPECT_EQ(doc.GetInclFrontPage(), report.GetInclFrontPage());
    EXPECT_EQ(doc.GetContentList(), doc.GetDesignDoc()->GetContentList());
}

// ---- Dialogs

TEST(DesignResources, HoldEveryTemplatePictureAndTextTheProgramLoads) {
    // The check compares with an empty list instead of asking for emptiness, so a failure prints
    // the findings themselves.
    EXPECT_EQ(LintResourceModule(DesignResources()), std::vector<std::string>{});
}

TEST_F(DesignShell, TheErrorDialogInOkOnlyModeHidesCancelAndStillEndsWithEscape) {
    // This test starts no program, so the guard puts the resources in place that the dialog is
    // built from.
    CResourceGuard resources(DesignResources());
    const struct {
        int okOnly;
        bool cancelShown;
    } rows[] = {{1, false}, {0, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.okOnly);
        CErrAndWarDlg dlg;
        dlg.m_OkOnly = r.okOnly;
        dlg.m_ErrText = "Line 3: unknown keyword\r\nLine 7: no such type\r\n";
        dlg.m_WarText = "Line 9: bar diameter rounded\r\n";
        // The script reads the controls while the dialog is open and compares them with the
        // members set before DoModal, which shows that the texts were carried into the window.
        PushModalScript([&](CWnd& w) {
            auto& d = static_cast<CDialog&>(w);
            EXPECT_EQ(w.GetWindowText(), "Error and warning messages");
            EXPECT_EQ(d.GetDlgItemText(CErrAndWarDlg::kIdErrorGroup), "Error messages");
            EXPECT_EQ(d.GetDlgItemText(CErrAndWarDlg::kIdWarningGroup), "Warning messages");
            EXPECT_EQ(d.GetDlgItemText(CErrAndWarDlg::kIdErrors), dlg.m_ErrText);
            EXPECT_EQ(d.GetDlgItemText(CErrAndWarDlg::kIdWarnings), dlg.m_WarText);
            EXPECT_EQ(d.GetDlgItemText(IDOK), "OK");
            EXPECT_EQ(w.GetDlgItem(IDCANCEL)->IsWindowVisible(), r.cancelShown);
            if (r.cancelShown) {
                EXPECT_EQ(d.GetDlgItemText(IDCANCEL), "Cancel");
            }
            w.PressKey(VK_ESCAPE);
        });
        // Escape must end the dialog with IDCANCEL in both rows, thus also where the Cancel button
        // is hidden.
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
}

// The empty test dialog is no command of the program: neither File menu offers it, with or
// without a document, and its command does nothing.
TEST_F(DesignShell, NoMenuOffersTheEmptyTestDialog) {
    SaveBatchProject();
    ASSERT_TRUE(Start());
    CMDIFrameWnd& main = *app->GetMainFrame();
    // The menu is fetched anew at each call, because opening a document gives the main window
    // another one.
    auto offered = [&main] { return main.GetMenu().FindItem(ID_2010_TEST) != nullptr; };
    EXPECT_FALSE(offered());
    ASSERT_NE(OpenBeam(), nullptr);
    EXPECT_FALSE(offered());
    // False says that the choice was not accepted, so there is nothing for Run to carry out.
    EXPECT_FALSE(main.ChooseMenuItem(ID_2010_TEST));
}

TEST_F(DesignShell, TheAboutBoxShowsTheBuildAndTheSystemAndItsLinkOpensEachClick) {
    ASSERT_TRUE(Start());
    std::string build, version;
    // The texts are copied out inside the script, as the dialog's controls exist only while it is
    // open.
    PushModalScript([&](CWnd& w) {
        build = static_cast<CDialog&>(w).GetDlgItemText(design::CAboutDlg::kIdBuild);
        version = static_cast<CDialog&>(w).GetDlgItemText(design::CAboutDlg::kIdVersion);
        EXPECT_EQ(w.GetWindowText(), "About VexaDesign");
        w.Click(IDOK);
    });
    ASSERT_TRUE(app->GetMainFrame()->ChooseMenuItem(ID_APP_ABOUT));
    app->Run();
    EXPECT_EQ(build, "Build status:\r\nDate:  xx.06.2013,\r\nNo.:   6-001-DB44");
    EXPECT_EQ(version, "VexaDesign 6");

    std::vector<std::vector<std::string>> started;
    bool startable = true;
    // The starter records the command and starts nothing. Its answer comes from the local
    // startable, which the loop sets anew for a row, so one handler can play both a system that
    // opens links and one that cannot.
    const ProcessStarter oldStarter = SetProcessStarter([&](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return startable;
    });
    int beeps = 0;
    const BeepHandler oldBeep = SetBeepHandler([&] { ++beeps; });
    // Two clicks that succeed start the link twice and leave it in the visited colour without a
    // beep. One click that fails is still recorded as an attempt, but gives a beep and leaves the
    // colour unvisited.
    const struct {
        const char* what;
        bool startable;
        int clicks;
        COLORREF color;
        int beeps;
    } rows[] = {
        {"opened twice", true, 2, CStaticLink::kVisitedColor, 0},
        {"no opener", false, 1, CStaticLink::kUnvisitedColor, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        started.clear();
        beeps = 0;
        startable = r.startable;
        // The system name is passed in, so the expected line does not depend on the machine the
        // test runs on.
        design::CAboutDlg dlg(nullptr, SystemName{"Linux", "6.1.0", "x86_64"});
        std::string system, link;
        COLORREF color = 0;
        PushModalScript([&](CWnd& w) {
            system = dlg.GetDlgItemText(design::CAboutDlg::kIdSystem);
            ASSERT_NE(dlg.GetLink(), nullptr);
            EXPECT_EQ(dlg.GetLink()->GetTextColor(), CStaticLink::kUnvisitedColor);
            link = dlg.GetLink()->GetWindowText();
            for (int i = 0; i < r.clicks; ++i) dlg.GetLink()->SendMessage(WM_LBUTTONDOWN, 0, 0);
            // The colour is read before OK is clicked, while the link still exists.
            color = dlg.GetLink()->GetTextColor();
            w.Click(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(system, "Linux 6.1.0, x86_64");
        EXPECT_FALSE(link.empty());
        // The expected list holds one equal command per click, so for the first row two entries of
        // xdg-open and the link's own text.
        EXPECT_EQ(started, std::vector<std::vector<std::string>>(r.clicks, {"xdg-open", link}));
        EXPECT_EQ(color, r.color);
        EXPECT_EQ(beeps, r.beeps);
    }
    // Both handlers refer to locals of this test, so they are taken out before those go out of
    // scope.
    SetBeepHandler(oldBeep);
    SetProcessStarter(oldStarter);
}

// ---- The key section's boxes

TEST_F(DesignShell, TheKeySectionShowsTheProgramsTextUnderItsTitleInTheBoxOfItsKind) {
    ASSERT_TRUE(Start());
    // A style of 0 marks a kind that shows no box: 5, which is past the known kinds, and 0.
    const struct {
        int kind;
        unsigned style;
    } rows[] = {{1, 36}, {2, 64}, {3, 48}, {4, 16}, {5, 0}, {0, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.kind);
        // The rows share one list, so it is emptied first and the count of 1 below is this row's
        // own.
        boxes.clear();
        CKeySection::DisplayMessage(r.kind, 41102);
        if (r.style == 0) {
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Minimum 4 section points must be defined!");
        EXPECT_EQ(boxes[0].caption, "VexaDesign");
        EXPECT_EQ(boxes[0].style, r.style);
    }
}

}  // namespace

// The document binds its model to a model base (base 1) and a result base (base 2) of the design
// program. Its end closes the model base and keeps its files, and removes the files of a result
// base it was given a name for.
TEST(DesignDocBases, TheModelIsBoundToBothBasesAndANamedResultBasesFilesGoWithTheDocument) {
    const fs::path dir = fs::temp_directory_path() / ("vexa-design-doc-bases-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::vector<fs::path> modelFiles, resultFiles;
    {
        // The document lives in this inner block because its destruction is what is being tested;
        // the checks after the block look at the files it leaves.
        CVexaDesignDoc doc(nullptr);
        CVexaBase* model = doc.GetStructure()->GetDatabasePtr();
        CVexaBase* results = doc.GetStructure()->GetResBasePtr();
        ASSERT_NE(model, nullptr);
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(model->GetBaseNo(), 1);
        EXPECT_EQ(results->GetBaseNo(), 2);
        EXPECT_EQ(model->GetActiveApp(), 1);
        EXPECT_EQ(results->GetActiveApp(), 1);
        EXPECT_EQ(results->GetStructureNo(), doc.GetStructure()->GetNo());
        EXPECT_FALSE(results->IsNameGiven());
        // The model base is made, closed and opened again as an existing base, so it is open when
        // the document ends and the document has to close it.
        ASSERT_TRUE(model->OpenNewBase((dir / "model").string())) << model->LastError();
        ASSERT_TRUE(model->CloseBase());
        ASSERT_TRUE(model->OpenExistingBase((dir / "model.GDD").string(), 0)) << model->LastError();
        // Giving the base its name is what turns IsNameGiven true, and with it the removal of the
        // files when the document ends. The base is closed again before that, so removal must work
        // on a closed base too.
        results->SetBaseName((dir / "results").string());
        ASSERT_TRUE(results->OpenNewBase((dir / "results").string())) << results->LastError();
        ASSERT_TRUE(results->CloseBase());
        EXPECT_TRUE(results->IsNameGiven());
        // Files are sorted by name without extension: model goes to one list and whatever else is
        // in the folder to the other. This holds because the folder was emptied above and just the
        // two bases write there.
        for (const auto& e : fs::directory_iterator(dir))
            (e.path().stem() == "model" ? modelFiles : resultFiles).push_back(e.path());
        // Both lists must have entries, or the loops after the block would pass without checking a
        // file.
        ASSERT_FALSE(modelFiles.empty());
        ASSERT_FALSE(resultFiles.empty());
    }
    for (const fs::path& f : modelFiles) EXPECT_TRUE(fs::exists(f)) << f;
    for (const fs::path& f : resultFiles) EXPECT_FALSE(fs::exists(f)) << f;
    fs::remove_all(dir);
}
