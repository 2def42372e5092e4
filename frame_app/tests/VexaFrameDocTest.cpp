// The frame program's project document: its report page geometry and scroll sizes, its ordered
// report lists and part flags, and the roads of a project file driven as the user drives them
// (menus, the file dialog and message boxes answered by the test), with a library standing in
// for the dialog library that answers the start dialog as each test says.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "design/MatPar.h"
#include "frame_app/FrameApp.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/shell/AboutDlg.h"
#include "frame_app/shell/FrameResources.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "model/FrameDrawAtt.h"
#include "model/Structure.h"
#include "platform/Clock.h"
#include "platform/SystemInfo.h"
#include "platform/ui/Dialog.h"
#include "reports/FrameDoc.h"
#include "reports/FrameResOrder.h"
#include "tests/support/BatchRun.h"
#include "tests/support/Describe.h"
#include "tests/support/ProgramShell.h"
#include "tests/support/TestPaths.h"

using namespace vx;
using namespace vx::programtest;
namespace fs = std::filesystem;

namespace {

struct RectCase {
    const char* what;
    CRect got, want;
};

void ExpectRects(const std::vector<RectCase>& cases) {
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got.left, c.want.left);
        EXPECT_EQ(c.got.top, c.want.top);
        EXPECT_EQ(c.got.right, c.want.right);
        EXPECT_EQ(c.got.bottom, c.want.bottom);
    }
}

}  // namespace

// Paper rectangles count tenths of a millimetre, with y falling down the sheet: 2100 by 2970 is
// A4. Screen rectangles count downward from a page set 20 in from the corner, 595 wide and 842
// high.
TEST(VexaFrameDoc, LaysOutThePageFromTheReportsMargins) {
    CVexaFrameDoc doc;
    doc.ResetReportLayout();
    ExpectRects({
        {"paper", doc.GetPaperRect(), {0, 0, 2100, -2970}},
        {"text area", doc.GetTextAreaRect(), {185, -280, 1935, -2875}},
        {"header", doc.GetHeaderRect(), {185, -55, 1935, -240}},
        {"title", doc.GetHeaderTitleRect(), {785, -55, 1635, -240}},
        {"information", doc.GetHeaderInfoRect(), {1635, -55, 1935, -240}},
        {"footer", doc.GetFooterRect(), {185, -2915, 1935, -2875}},
        {"screen page", doc.GetScreenPageRect(), {20, 20, 615, 862}},
        {"screen text area", doc.GetScreenTextAreaRect(), {90, 112, 586, 848}},
        {"screen header", doc.GetScreenHeaderRect(), {90, 48, 586, 101}},
        {"screen title", doc.GetScreenHeaderTitleRect(), {260, 48, 501, 101}},
        {"screen information", doc.GetScreenHeaderInfoRect(), {501, 48, 586, 101}},
        {"screen footer", doc.GetScreenFooterRect(), {90, 859, 586, 848}},
    });
    // The text area's width is the default text width, and the screen widths are k times theirs.
    EXPECT_EQ(doc.GetTextAreaRect().Width(), doc.GetTextWidth());
    EXPECT_EQ(doc.GetScreenTextWidth(), static_cast<int>(1750 * CVexaFrameDoc::kPaperToScreen));
    EXPECT_EQ(doc.GetScreenPlotWidth(), static_cast<int>(doc.GetPaperPlotHeight() * CVexaFrameDoc::kPaperToScreen));

    doc.SetTopMargin(150);
    doc.SetBottomMargin(80);
    doc.SetLeftMargin(300);
    doc.SetRightMargin(120);
    doc.SetHeaderHeight(300);
    doc.SetFooterHeight(120);
    // The setters are followed by this call, which works the rectangles out afresh. Expected
    // width: 2100 - 300 - 120 = 1680, which is 1915 - 235. Expected height: 2970 - 150 - 300 - 120
    // - 80 = 2320, which is 2725 - 405. The area lies 65 left of and 45 above where the margins
    // alone would place it.
    doc.ComputePageRects();
    ExpectRects({
        {"text area", doc.GetTextAreaRect(), {235, -405, 1915, -2725}},
        {"screen text area", doc.GetScreenTextAreaRect(), {104, 147, 580, 805}},
        {"footer", doc.GetFooterRect(), {235, -2765, 1915, -2845}},
        {"screen footer", doc.GetScreenFooterRect(), {104, 816, 580, 839}},
    });
}

TEST(VexaFrameDoc, ScrollsOverItsPagesUpToTheCap) {
    // A page takes 862, its height of 842 and a gap of 20, and one more gap of 20 is added: 5
    // pages give 5 * 862 + 20 = 4330 and 37 give 31914. With 38 the sum would be 32776, so the cap
    // of 32700 takes over, and 40 pages get no more. No pages leave the gap alone.
    const struct { int pages, height; } cases[] = {{0, 20}, {5, 4330}, {37, 31914}, {38, 32700}, {40, 32700}};
    CVexaFrameDoc doc;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pages);
        doc.SetPageCount(c.pages);
        doc.ComputeScrollSizes();
        EXPECT_EQ(doc.GetScrollTotalSize(), CSize(595, c.height));
        EXPECT_EQ(doc.GetScrollPageSize(), CSize(595, 862));
        EXPECT_EQ(doc.GetScrollLineSize(), CSize(15, 15));
    }
}

// The two lists treat equal keys differently: texts are sorted by chapter and part and keep
// duplicates in the order they came, while a result order replaces the one with its chapter and
// part. Result orders are sorted by chapter alone: (2, 5) came before (2, 3) and stays there.
TEST(VexaFrameDoc, KeepsTheReportsTextsAndResultOrdersInOrder) {
    CVexaFrameDoc doc;
    ASSERT_NE(doc.GetContentList(), nullptr);
    // Starts from an empty list, whatever a new document puts into it.
    doc.GetContentList()->clear();
    CFrameDocText* firstOf119 = nullptr;
    for (auto [chapter, part] : {std::pair{2, 3}, {1, 19}, {2, 0}, {1, 19}, {0, 2}, {4, 11}}) {
        auto text = std::make_unique<CFrameDocText>(chapter, part, "");
        // The plain pointer is taken before the move; the list owns the text afterwards, and the
        // pointer then tells the first (1, 19) from the second.
        if (chapter == 1 && !firstOf119) firstOf119 = text.get();
        doc.InsertText(std::move(text), chapter, part);
    }
    std::vector<std::pair<int, int>> keys;
    for (const auto& t : *doc.GetContentList()) keys.emplace_back(t->GetChapter(), t->GetPart());
    EXPECT_EQ(keys, (std::vector<std::pair<int, int>>{{0, 2}, {1, 19}, {1, 19}, {2, 0}, {2, 3}, {4, 11}}));
    EXPECT_EQ(doc.FindText(1, 19), firstOf119);
    EXPECT_EQ((*doc.GetContentList())[1].get(), firstOf119);
    EXPECT_EQ(doc.FindText(3, 0), nullptr);

    for (auto [chapter, part] : {std::pair{2, 5}, {3, 2}, {2, 3}})
        doc.InsertResOrder(std::make_unique<CFrameResOrder>(chapter, part));
    // Made while the old (3, 2) still exists, so the two have different addresses and the
    // FindResOrder check below can tell them apart.
    auto newer = std::make_unique<CFrameResOrder>(3, 2);
    CFrameResOrder* replacing = newer.get();
    doc.InsertResOrder(std::move(newer));  // the old (3, 2) is deleted: the leak checker sees it
    doc.InsertResOrder(std::make_unique<CFrameResOrder>(1, 9));
    keys.clear();
    for (const auto& o : *doc.GetResOrderList()) keys.emplace_back(o->GetChap(), o->GetPart());
    EXPECT_EQ(keys, (std::vector<std::pair<int, int>>{{1, 9}, {2, 5}, {2, 3}, {3, 2}}));
    EXPECT_EQ(doc.FindResOrder(3, 2), replacing);
    EXPECT_EQ(doc.GetResOrderList()->back().get(), replacing);
    EXPECT_EQ(doc.FindResOrder(2, 4), nullptr);
}

// What is set through the document is read back from the structure's own report, so a setter that
// merely kept the value in the document would fail.
TEST(VexaFrameDoc, ForwardsTheReportSettingsAndChecksPartIndices) {
    CVexaFrameDoc doc;
    CFrameDoc& report = *doc.GetStructure()->GetFrameDocPtr();
    using Get = int (CVexaFrameDoc::*)(int) const;
    using Set = void (CVexaFrameDoc::*)(int, int);
    // Pointers to member functions let one loop test four pairs of methods. `count` is the number
    // of parts in the chapter, 20 in the first three and 12 in the fourth, so count - 1 is the
    // last index allowed.
    const struct {
        const char* what;
        Get get;
        Set set;
        int* flags;
        int count;
    } parts[] = {
        {"chapter 1", &CVexaFrameDoc::GetGeometryPart, &CVexaFrameDoc::SetGeometryPart, report.m_PartsChapter1, 20},
        {"chapter 2", &CVexaFrameDoc::GetResultsPart, &CVexaFrameDoc::SetResultsPart, report.m_PartsChapter2, 20},
        {"chapter 3", &CVexaFrameDoc::GetLoadcombPart, &CVexaFrameDoc::SetLoadcombPart, report.m_PartsChapter3, 20},
        {"chapter 4", &CVexaFrameDoc::GetSteelDesignPart, &CVexaFrameDoc::SetSteelDesignPart, report.m_PartsChapter4,
         12},
    };
    for (const auto& p : parts) {
        SCOPED_TRACE(p.what);
        EXPECT_EQ((doc.*p.get)(0), 1);
        (doc.*p.set)(p.count - 1, 7);
        EXPECT_EQ(p.flags[p.count - 1], 7);
        EXPECT_EQ((doc.*p.get)(p.count - 1), 7);
        // The copy is taken before the writes with bad indices. Index `count` and index -1 lie
        // just outside the range; reading there gives 0 and writing changes nothing in the
        // chapter's flags.
        const std::vector<int> before(p.flags, p.flags + p.count);
        for (int outside : {p.count, -1}) {
            EXPECT_EQ((doc.*p.get)(outside), 0);
            (doc.*p.set)(outside, 5);
        }
        EXPECT_EQ(std::vector<int>(p.flags, p.flags + p.count), before);
    }
    // 12 is within the 20 parts, so this 0 is the part's default and not the answer for a bad
    // index.
    EXPECT_EQ(doc.GetGeometryPart(12), 0);

    doc.SetHeaderText("Bridge 12");
    doc.SetReportResponsible("ABC");
    doc.SetInclFooter(1);
    doc.SetCompress(0);
    EXPECT_EQ(report.GetHeader(), "Bridge 12");
    EXPECT_EQ(report.GetResponsible(), "ABC");
    EXPECT_EQ(report.GetInclFooter(), 1);
    EXPECT_EQ(report.GetCompress(), 0);
    EXPECT_EQ(doc.GetReportDate(), report.GetDate());
    EXPECT_EQ(doc.GetInclSteelDesign(), 1);
    EXPECT_EQ(doc.GetPaperPlotHeight(), 1167);
}

TEST(VexaFrameDoc, WaitsOnTheMonotonicClockAndKeepsACopyOfTheDrawingSettings) {
    CManualTicks ticks;
    // The clock starts at 1000 and runs in milliseconds: a wait of 2.5 seconds ends at 3500. Waits
    // of zero and less leave it there, so they add no time.
    ticks.Advance(1000);
    CTickSource* old = SetTickSource(&ticks);
    CVexaFrameDoc doc;
    doc.WaitSeconds(2.5);
    EXPECT_EQ(ticks.Now(), 3500);
    doc.WaitSeconds(0.0);
    doc.WaitSeconds(-1.0);
    EXPECT_EQ(ticks.Now(), 3500);
    // The tick source is set for the whole program and `ticks` is a local object, so the old one
    // goes back.
    SetTickSource(old);

    CFrameDrawAtt att;
    att.SetShowLoad(1);
    doc.SetFrameDrawAtt(att, CRect(1, 2, 300, 400));
    // A copy, not the caller's address: `att` may go once the call has returned.
    ASSERT_NE(doc.GetFrameDrawAtt(), &att);
    EXPECT_EQ(doc.GetFrameDrawAtt()->GetShowLoad(), 1);
    const int* r = doc.GetFrameDrawAtt()->GetRect();
    EXPECT_EQ(std::vector<int>(r, r + 4), (std::vector<int>{1, 2, 300, 400}));
}

// ==== The roads, through the program

namespace {

using SetStartAnswerFn = void (*)(int, int, int, const char*, int, int);

// The program started with the stand-in dialog library (or none), a folder of its own, and the
// file dialog answered with the next path of `answers`.
class FrameRoads : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test programs that run side by side out of each other's folder;
        // what an earlier run left under the same number is cleared first.
        m_dir = fs::temp_directory_path() / ("vexa-frame-doc-" + std::to_string(getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        ASSERT_TRUE(app.InitInstance());
        app.GetDlgLibrary().Free();
        ASSERT_TRUE(app.GetDlgLibrary().Load(VEXA_FRAME_STUB_DLG_DIR));
        // dlopen on a library already loaded hands back the same copy, so an answer set through
        // this handle reaches the code the program calls. The handle also keeps the library in
        // memory when a test frees it on the program's side.
        m_stub = dlopen((VEXA_FRAME_STUB_DLG_DIR + "/libIVexaDlg44.so").c_str(), RTLD_NOW);
        ASSERT_NE(m_stub, nullptr);
        m_setAnswer = reinterpret_cast<SetStartAnswerFn>(dlsym(m_stub, "VexaTestSetStartAnswer"));
        ASSERT_NE(m_setAnswer, nullptr);
        // Notes the request and hands out the next answer. With none left it returns false, which
        // is the user cancelling, so a test cancels by giving no path.
        m_oldFiles = SetFileDialogHandler([this](const FileDialogRequest& request, std::string& path) {
            requests.push_back(request);
            if (answers.empty()) return false;
            path = answers.front();
            answers.erase(answers.begin());
            return true;
        });
    }
    void TearDown() override {
        // The handler holds `this`, so it is taken out before the fixture goes.
        SetFileDialogHandler(m_oldFiles);
        app.GetMainFrame()->ChooseMenuItem(ID_APP_EXIT);
        app.Run();
        app.ExitInstance();
        // m_stub is null when SetUp stopped early. It is closed after the program has ended, as
        // the program may use the library until then.
        if (m_stub) dlclose(m_stub);
        // Entries cannot be deleted from a folder without write rights, so the owner gets them
        // back first.
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_dir);
    }
    void Answer(int result, int choice, int projectNo, const char* title, int concrete, int steel) {
        m_setAnswer(result, choice, projectNo, title, concrete, steel);
    }
    // nullptr without an active document, and also for one of another class; the tests use it to
    // tell that no project was made.
    CVexaFrameDoc* Active() { return dynamic_cast<CVexaFrameDoc*>(GetActiveDocument()); }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    BoxLog boxes;
    CVexaFrameApp app;
    std::vector<std::string> answers;
    std::vector<FileDialogRequest> requests;

private:
    fs::path m_dir;
    void* m_stub = nullptr;
    SetStartAnswerFn m_setAnswer = nullptr;
    FileDialogHandler m_oldFiles;
};

std::string ReadAll(const std::string& path) { return test::ReadWholeFile(path); }

}  // namespace

TEST_F(FrameRoads, NewProjectTakesTheStartDialogsAnswersOrGivesUpWhenCancelled) {
    // Result 2 is the cancelled dialog and 1 the accepted one. Menu 128 goes with a program window
    // that has no project and 129 with an open project.
    Answer(2, 0, 0, "", 0, 0);
    ASSERT_TRUE(Choose(app, ID_FILE_NEW));
    EXPECT_EQ(Active(), nullptr);
    EXPECT_EQ(app.GetMainFrame()->GetMenuId(), 128);
    EXPECT_TRUE(app.GetTemplates().front()->GetDocuments().empty());

    // Codes other than the defaults a project made without the dialog gets.
    const struct { int concrete, steel; } codes[] = {{105, 202}, {101, 201}};
    for (const auto& c : codes) {
        SCOPED_TRACE(c.concrete);
        Answer(1, 1, 12, "Bru", c.concrete, c.steel);
        ASSERT_TRUE(Choose(app, ID_FILE_NEW));
        CVexaFrameDoc* doc = Active();
        ASSERT_NE(doc, nullptr);
        const CStructure& s = *doc->GetStructure();
        EXPECT_EQ(s.GetProjectNo(), 12);
        EXPECT_EQ(s.GetName(), "Bru");
        EXPECT_EQ(s.GetConcrCode(), c.concrete);
        EXPECT_EQ(s.GetSteelCode(), c.steel);
        EXPECT_EQ(s.GetNo(), 1);
        EXPECT_EQ(s.GetAppVersion(), "VexaFrame 6");
        EXPECT_DOUBLE_EQ(s.GetVersion(1), 4.0);
        EXPECT_DOUBLE_EQ(s.GetRevision(2), 4.0);
        EXPECT_GT(s.GetConcrMatParList()->GetCount(), 0);  // the default sets of the code
        EXPECT_EQ(doc->GetAutoUpdate(), 0);
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(app.GetMainFrame()->GetMenuId(), 129);
    }
    EXPECT_TRUE(boxes.texts.empty()) << boxes.texts[0];
}

TEST_F(FrameRoads, WithoutTheDialogANewProjectTakesCodes105And202) {
    // The library gone, and a library without the start dialog, both make the project unasked.
    for (bool loaded : {false, true}) {
        SCOPED_TRACE(loaded);
        app.GetDlgLibrary().Free();
        if (loaded) {
            Answer(0, -1, 0, "", 0, 0);
            ASSERT_TRUE(app.GetDlgLibrary().Load(VEXA_FRAME_STUB_DLG_DIR));
        }
        ASSERT_TRUE(Choose(app, ID_FILE_NEW));
        ASSERT_NE(Active(), nullptr);
        EXPECT_EQ(Active()->GetStructure()->GetConcrCode(), 105);
        EXPECT_EQ(Active()->GetStructure()->GetSteelCode(), 202);
        EXPECT_GT(Active()->GetStructure()->GetConcrMatParList()->GetCount(), 0);
    }
}

TEST_F(FrameRoads, SavesOpensAndRefusesWhatCannotBeReadOrWritten) {
    Answer(1, 1, 7, "Saved", 105, 202);
    ASSERT_TRUE(Choose(app, ID_FILE_NEW));
    CVexaFrameDoc* doc = Active();
    ASSERT_NE(doc, nullptr);
    doc->SetModifiedFlag(true);
    answers = {Path("p.vmd")};
    ASSERT_TRUE(Choose(app, ID_FILE_SAVE_AS));
    // One save leaves four files. A 0 in p.adm means that the project is not in use elsewhere;
    // TendonSheetTest writes a 1 to such a file to lock its project.
    for (const char* ext : {"vmd", "vrd", "bak", "adm"}) EXPECT_TRUE(fs::exists(Path(std::string("p.") + ext))) << ext;
    EXPECT_EQ(ReadAll(Path("p.adm")), "0\n");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetDocumentPath(), Path("p.vmd"));
    EXPECT_EQ(doc->GetTitle(), "p.vmd");
    EXPECT_TRUE(boxes.texts.empty()) << boxes.texts[0];

    // A folder that cannot be written: nothing saved, still modified, the reason shown.
    std::vector<std::string> unwritable = {Path("missing/q.vmd")};
    // The superuser may write in spite of mode 0555, so the read-only folder is tried for other
    // users alone. The missing folder fails for both.
    if (::geteuid() != 0) {
        fs::create_directories(Path("ro"));
        ::chmod(Path("ro").c_str(), 0555);
        unwritable.push_back(Path("ro/q.vmd"));
    }
    for (const std::string& target : unwritable) {
        SCOPED_TRACE(target);
        doc->SetModifiedFlag(true);
        boxes.texts.clear();
        answers = {target};
        Choose(app, ID_FILE_SAVE_AS);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(doc->GetDocumentPath(), Path("p.vmd"));
        ASSERT_EQ(boxes.texts.size(), 1u);
        // The message names q.bak.tmp, the temporary backup, so the save gave up there, and the
        // target was not made.
        EXPECT_NE(boxes.texts[0].find("q.bak.tmp"), std::string::npos) << boxes.texts[0];
        EXPECT_FALSE(fs::exists(target));
    }

    // Opened again: the same project, automatic update off, a fresh error file.
    const std::vector<std::string> saved = Describe(*doc->GetStructure(), true);
    // An old message, so that the empty p.err checked below shows the file was begun anew.
    std::ofstream(Path("p.err")) << "an old message\n";
    boxes.texts.clear();
    CVexaFrameDoc reopened;
    // Switched on first, so that the 0 read after opening must come from the opening itself.
    reopened.SetAutoUpdate(1);
    SetActiveDocument(nullptr);
    ASSERT_TRUE(reopened.OnOpenDocument(Path("p.vmd")));
    EXPECT_EQ(reopened.GetAutoUpdate(), 0);
    EXPECT_EQ(Describe(*reopened.GetStructure(), true), saved);
    EXPECT_EQ(ReadAll(Path("p.err")), "");
    EXPECT_FALSE(reopened.IsModified());
    // `reopened` ends with the test body, while the program runs on into TearDown and must not
    // find it as the active document.
    SetActiveDocument(nullptr);

    // A model file cut in its middle: refused with the reason, no document, the file as it was.
    const std::string whole = ReadAll(Path("p.vmd"));
    std::ofstream(Path("cut.vmd"), std::ios::binary) << whole.substr(0, whole.size() / 2);
    // The second file is copied whole, so the damage lies in cut.vmd alone.
    fs::copy_file(Path("p.vrd"), Path("cut.vrd"));
    // Counted before, so that a document left over from the refused open would show.
    const size_t documents = app.GetTemplates().front()->GetDocuments().size();
    answers = {Path("cut.vmd")};
    ASSERT_TRUE(Choose(app, ID_FILE_OPEN));
    EXPECT_EQ(app.GetTemplates().front()->GetDocuments().size(), documents);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find("cut.vmd"), std::string::npos) << boxes.texts[0];
    EXPECT_EQ(ReadAll(Path("cut.vmd")), whole.substr(0, whole.size() / 2));
    EXPECT_FALSE(fs::exists(Path("cut.err")));
}

TEST_F(FrameRoads, SavesWithoutAPathThroughItsOwnDialog) {
    Answer(1, 1, 3, "Untitled", 105, 202);
    ASSERT_TRUE(Choose(app, ID_FILE_NEW));
    CVexaFrameDoc* doc = Active();
    ASSERT_NE(doc, nullptr);
    requests.clear();
    EXPECT_FALSE(doc->OnSaveDocument(""));  // the dialog cancelled: nothing saved
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].open);
    EXPECT_EQ(requests[0].defaultExt, "vmd");
    EXPECT_EQ(requests[0].flags, unsigned(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
    EXPECT_EQ(requests[0].filters, (std::vector<std::pair<std::string, std::string>>{
                                       {"Database files (*.vmd)", "*.vmd"}, {"All files (*.*)", "*.*"}}));
    answers = {Path("own.vmd")};
    // An empty path makes the document ask for one itself. The same call succeeds now that an
    // answer waits, and the chosen path becomes the document's and heads the recent files.
    EXPECT_TRUE(doc->OnSaveDocument(""));
    EXPECT_TRUE(fs::exists(Path("own.vrd")));
    EXPECT_EQ(doc->GetDocumentPath(), Path("own.vmd"));
    EXPECT_EQ(app.GetRecentFiles()->GetFiles().front(), Path("own.vmd"));
}

TEST_F(FrameRoads, AutoUpdateTogglesTheCheckMarkAndThePressedButton) {
    Answer(1, 1, 1, "A", 105, 202);
    ASSERT_TRUE(Choose(app, ID_FILE_NEW));
    CMDIFrameWnd& main = *app.GetMainFrame();
    // Toolbar buttons take up their state when the program is idle, so OnIdle runs before the
    // button is read; the menu state from QueryCmdUI is asked for directly.
    auto pressed = [&] {
        app.OnIdle(0);
        return main.GetToolBar()->FindButton(ID_AUTO_UPDATE_BUTTON)->check;
    };
    EXPECT_EQ(main.QueryCmdUI(ID_AUTO_UPDATE).GetCheck(), 0);
    EXPECT_EQ(pressed(), 0);
    ASSERT_TRUE(Choose(app, ID_AUTO_UPDATE));
    EXPECT_EQ(Active()->GetAutoUpdate(), 1);
    EXPECT_EQ(main.QueryCmdUI(ID_AUTO_UPDATE).GetCheck(), 1);
    EXPECT_EQ(pressed(), 1);
    ASSERT_TRUE(main.ClickToolButton(ID_AUTO_UPDATE_BUTTON));
    app.Run();
    EXPECT_EQ(Active()->GetAutoUpdate(), 0);
    EXPECT_EQ(main.QueryCmdUI(ID_AUTO_UPDATE).GetCheck(), 0);
    EXPECT_EQ(pressed(), 0);
}

TEST_F(FrameRoads, TheAboutBoxNamesTheProgramItsBuildAndTheSystem) {
    std::vector<std::string> texts;
    // Queued before the command, because Choose does not return until the modal dialog has ended.
    // The script reads the texts while the controls exist and has to end the dialog itself, or the
    // test would hang.
    PushModalScript([&](CWnd& w) {
        auto& dlg = static_cast<CDialog&>(w);
        texts = {dlg.GetWindowText()};
        for (int id : {CAboutDlg::kIdName, CAboutDlg::kIdBuild, CAboutDlg::kIdSystem, CAboutDlg::kIdLink})
            texts.push_back(dlg.GetDlgItemText(id));
        dlg.EndDialog(IDOK);
    });
    ASSERT_TRUE(Choose(app, ID_APP_ABOUT));
    const SystemName system = GetSystemName();
    EXPECT_EQ(texts, (std::vector<std::string>{"About VexaFrame", "VexaFrame 6",
                                               "Build status:\r\nDate:  xx.06.2013,\r\nNo.:   6-001-DB44",
                                               system.name + ", " + system.release, "www.vexa.example"}));
}

// The splash window's filter sees every message before the program's accelerators do.
TEST_F(FrameRoads, OffersEveryMessageToTheInstalledFilterFirst) {
    // Without the library, New makes a project unasked, so the filter alone decides whether Ctrl+N
    // brings up a document.
    app.GetDlgLibrary().Free();
    std::vector<unsigned> seen;
    bool swallow = true;
    // The filter captures `swallow` by reference, so changing the variable below changes what the
    // installed filter answers. True stops the message before the accelerators, and no project is
    // made; false lets Ctrl+N through.
    MessageFilter old = app.SetAppMessageFilter([&](const MSG& msg) {
        seen.push_back(msg.message);
        return swallow;
    });
    app.GetMainFrame()->PressKeys('N', FCONTROL);
    app.Run();
    EXPECT_FALSE(seen.empty());
    EXPECT_EQ(Active(), nullptr);
    swallow = false;
    app.GetMainFrame()->PressKeys('N', FCONTROL);
    app.Run();
    EXPECT_NE(Active(), nullptr);
    // The filter refers to local variables, so it is taken out before the test ends.
    app.SetAppMessageFilter(old);
}

TEST(FrameResources, HoldEverythingTheProgramLoadsAndNoFault) {
    // Compared with an empty list rather than tested for emptiness, so that a failure prints the
    // faults found.
    EXPECT_EQ(LintResourceModule(FrameResources()), std::vector<std::string>{});
    ASSERT_NE(FrameResources().FindTemplate(CAboutDlg::kTemplateId), nullptr);
    ASSERT_NE(FrameResources().FindTemplate(CFrameInput::kTemplateId), nullptr);
    // The casts give the four ids one type, which the braced list needs.
    for (int menu : {int(IDR_FRAME_MAIN), int(IDR_FRAME_DOCUMENT), CFrameInput::kMenuId, CFrameInput::kContextMenuId})
        EXPECT_NE(FrameResources().FindMenu(menu), nullptr);
}

// The user's path: a project vexa-batch solved and saved, opened in the program and saved under
// another name, holds the same command text.
TEST_F(FrameRoads, AProjectVexaBatchSavedComesBackWholeAfterTheProgramSavesIt) {
    const fs::path dir = fs::path(Path(""));
    // A fixed time for the three batch runs keeps the clock out of the compared texts.
    const char* const kTime = "2026-12-16T09:05:03";
    const auto first = test::RunBatch(
        {"--time", kTime, "--save", "p.vmd", VEXA_TEST_DATA + "/../../examples/simple-beam-solve.inp"}, dir);
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    answers = {Path("p.vmd")};
    ASSERT_TRUE(Choose(app, ID_FILE_OPEN));
    ASSERT_NE(Active(), nullptr) << (boxes.texts.empty() ? "" : boxes.texts[0]);
    EXPECT_EQ(app.GetMainFrame()->GetMenuId(), 129);
    answers = {Path("q.vmd")};
    ASSERT_TRUE(Choose(app, ID_FILE_SAVE_AS));
    EXPECT_TRUE(boxes.texts.empty()) << boxes.texts[0];
    // The same batch program writes both texts, so a difference points to the opening and saving
    // done in between.
    const auto fromP = test::RunBatch({"--time", kTime, "--open", "p.vmd", "--write", "p.inp"}, dir);
    const auto fromQ = test::RunBatch({"--time", kTime, "--open", "q.vmd", "--write", "q.inp"}, dir);
    ASSERT_EQ(fromP.exitCode, 0) << fromP.out << fromP.err;
    ASSERT_EQ(fromQ.exitCode, 0) << fromQ.out << fromQ.err;
    const std::string p = ReadAll(Path("p.inp"));
    // Two empty texts would compare equal.
    EXPECT_FALSE(p.empty());
    EXPECT_EQ(ReadAll(Path("q.inp")), p);
}
