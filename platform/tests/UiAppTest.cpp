// The application shell driven headless through a small program (platform/tests/UiTestApp.h): a
// note's roads (new, save as, modify, close with the question, open) with the file dialogs
// answered by the test, the routing order of a command, update handlers of menu items, tool-bar
// buttons and accelerators, the view's drawing, scrolling and mouse, printing to a PDF that
// pdftoppm renders, the preview, the page set-up, the recent files and help.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "platform/DrawCairoDC.h"
#include "platform/Format.h"
#include "platform/Profile.h"
#include "platform/Verify.h"
#include "platform/tests/UiTestApp.h"
#include "platform/tests/UiTestSupport.h"
#include "platform/ui/Dialog.h"

using namespace vx;
using namespace vx::uitest;
namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A binary PPM (P6) as pdftoppm writes it.
struct Ppm {
    int width = 0, height = 0;
    std::string pixels;
    bool Load(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::string magic;
        int maxval = 0;
        if (!(in >> magic >> width >> height >> maxval) || magic != "P6" || maxval != 255) return false;
        in.get();
        pixels.assign(static_cast<size_t>(width) * height * 3, '\0');
        return static_cast<bool>(in.read(pixels.data(), static_cast<std::streamsize>(pixels.size())));
    }
    COLORREF At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * width + x) * 3;
        return RGB(static_cast<unsigned char>(pixels[i]), static_cast<unsigned char>(pixels[i + 1]),
                   static_cast<unsigned char>(pixels[i + 2]));
    }
};

class UiApp : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        dir = fs::path(::testing::TempDir()) / Format("ui-app-%d", static_cast<int>(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        m_oldProfile = GetProfileName();
        SetProfileName(Format("UiAppTest-%d", static_cast<int>(::getpid())));
        fs::remove(GetProfilePath());
        m_oldFiles = SetFileDialogHandler([this](const FileDialogRequest& q, std::string& path) {
            requests.push_back(q);
            if (answers.empty()) return false;
            path = answers.front();
            answers.erase(answers.begin());
            return !path.empty();
        });
        // Boxes answer in the order the test gives, then OK.
        SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
            boxes.push_back(text);
            if (boxAnswers.empty()) return static_cast<int>(IDOK);
            const int a = boxAnswers.front();
            boxAnswers.erase(boxAnswers.begin());
            return a;
        });
    }
    void TearDown() override {
        app.reset();
        SetFileDialogHandler(m_oldFiles);
        SetPrintDialogHandler({});
        SetPrintSetupHandler({});
        fs::remove(GetProfilePath());
        SetProfileName(m_oldProfile);
        fs::remove_all(dir);
        UiTest::TearDown();
    }
    CNoteApp& Start(unsigned probe = 0) {
        app = std::make_unique<CNoteApp>(probe);
        EXPECT_TRUE(app->InitInstance());
        return *app;
    }
    CMDIFrameWnd& Main() { return *app->GetMainFrame(); }
    // A menu choice as the user makes it, and what it set off.
    bool Choose(int id) {
        const bool ok = Main().ChooseMenuItem(id);
        app->Run();
        return ok;
    }
    std::string Path(const char* name) const { return (dir / name).string(); }

    fs::path dir;
    std::unique_ptr<CNoteApp> app;
    std::vector<FileDialogRequest> requests;
    std::vector<std::string> answers;
    std::vector<int> boxAnswers;

private:
    std::string m_oldProfile;
    FileDialogHandler m_oldFiles;
};

TEST_F(UiApp, NewSaveAsModifyAndOpenThroughTheFileDialogs) {
    Start();
    EXPECT_EQ(Main().GetMenuId(), 128);
    EXPECT_EQ(Main().GetWindowText(), "Note");
    ASSERT_TRUE(Choose(ID_FILE_NEW));
    ASSERT_NE(app->ActiveNote(), nullptr);
    EXPECT_EQ(app->ActiveNote()->GetTitle(), "Untitled1");
    EXPECT_EQ(Main().GetWindowText(), "Note - Untitled1");
    EXPECT_EQ(Main().GetMenuId(), 129);
    EXPECT_EQ(GetActiveDocument(), app->ActiveNote());

    // Save As: the template's filter and extension; the name given without one gets it.
    answers = {Path("first")};
    ASSERT_TRUE(Choose(ID_FILE_SAVE_AS));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].open);
    EXPECT_EQ(requests[0].defaultExt, "vtn");
    EXPECT_EQ(requests[0].fileName, "Untitled1.vtn");
    ASSERT_GE(requests[0].filters.size(), 1u);
    EXPECT_EQ(requests[0].filters[0], (std::pair<std::string, std::string>("Note Files (*.vtn)", "*.vtn")));
    EXPECT_EQ(ReadAll(dir / "first.vtn"), "VexaNote 1\ndark 0\n\n");
    EXPECT_EQ(app->ActiveNote()->GetTitle(), "first.vtn");
    EXPECT_FALSE(app->ActiveNote()->IsModified());

    // Modify through the accelerator; Save writes to the same file without a dialog.
    ASSERT_TRUE(Main().PressKeys('D', FCONTROL));
    app->Run();
    EXPECT_TRUE(app->ActiveNote()->dark);
    EXPECT_TRUE(app->ActiveNote()->IsModified());
    ASSERT_TRUE(Choose(ID_FILE_SAVE));
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(ReadAll(dir / "first.vtn"), "VexaNote 1\ndark 1\n\n");

    // Close, then open it again through the open dialog.
    ASSERT_TRUE(Choose(ID_FILE_CLOSE));
    EXPECT_EQ(app->ActiveNote(), nullptr);
    EXPECT_EQ(Main().GetMenuId(), 128);
    EXPECT_EQ(GetActiveDocument(), nullptr);
    answers = {Path("first.vtn")};
    ASSERT_TRUE(Choose(ID_FILE_OPEN));
    ASSERT_TRUE(requests.back().open);
    ASSERT_NE(app->ActiveNote(), nullptr);
    EXPECT_TRUE(app->ActiveNote()->dark);
    EXPECT_EQ(app->ActiveNote()->GetPathName(), Path("first.vtn"));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(UiApp, AModifiedNoteAsksBeforeItCloses) {
    struct Row {
        int answer;
        bool closed;
        const char* file;  // afterwards
    };
    const Row rows[] = {
        {IDCANCEL, false, "VexaNote 1\ndark 0\n\n"},
        {IDNO, true, "VexaNote 1\ndark 0\n\n"},
        {IDYES, true, "VexaNote 1\ndark 1\n\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.answer);
        Start();
        boxes.clear();
        ASSERT_TRUE(Choose(ID_FILE_NEW));
        answers = {Path("asked.vtn")};
        ASSERT_TRUE(Choose(ID_FILE_SAVE_AS));
        ASSERT_TRUE(Choose(kIdDark));
        boxAnswers = {r.answer};
        // The close box of its only frame.
        ASSERT_TRUE(Main().MDIGetActive()->PressCloseBox());
        app->Run();
        EXPECT_EQ(boxes, std::vector<std::string>{"Save changes to asked.vtn?"});
        EXPECT_EQ(app->ActiveNote() == nullptr, r.closed);
        EXPECT_EQ(ReadAll(dir / "asked.vtn"), r.file);
        app.reset();
        fs::remove(dir / "asked.vtn");
    }
}

TEST_F(UiApp, FileExitAsksEveryModifiedNoteAndEndsTheLoop) {
    Start();
    ASSERT_TRUE(Choose(ID_FILE_NEW));
    ASSERT_TRUE(Choose(kIdDark));
    boxAnswers = {IDCANCEL};
    ASSERT_TRUE(Choose(ID_APP_EXIT));
    EXPECT_EQ(boxes, std::vector<std::string>{"Save changes to Untitled1?"});
    EXPECT_TRUE(Main().IsWindow());
    EXPECT_FALSE(app->IsQuitting());
    boxAnswers = {IDNO};
    ASSERT_TRUE(Choose(ID_APP_EXIT));
    EXPECT_FALSE(Main().IsWindow());
    EXPECT_TRUE(app->IsQuitting());
    EXPECT_EQ(app->ExitInstance(), 0);
}

TEST_F(UiApp, SaveAsAsksBeforeItReplacesAFile) {
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        { std::ofstream(dir / "old.vtn") << "kept\n"; }
        Start();
        boxes.clear();
        ASSERT_TRUE(Choose(ID_FILE_NEW));
        answers = {Path("old.vtn")};
        boxAnswers = {answer};
        ASSERT_TRUE(Choose(ID_FILE_SAVE_AS));
        EXPECT_EQ(boxes, std::vector<std::string>{Path("old.vtn") + " already exists.\nDo you want to replace it?"});
        EXPECT_EQ(ReadAll(dir / "old.vtn"), answer == IDYES ? "VexaNote 1\ndark 0\n\n" : "kept\n");
        EXPECT_EQ(app->ActiveNote()->GetPathName(), answer == IDYES ? Path("old.vtn") : "");
        app.reset();
    }
}

TEST_F(UiApp, AFileThatIsNoNoteIsRefusedAndLeavesNoDocument) {
    Start();
    { std::ofstream(dir / "bad.vtn") << "something else\n"; }
    answers = {Path("bad.vtn")};
    ASSERT_TRUE(Choose(ID_FILE_OPEN));
    EXPECT_EQ(boxes, std::vector<std::string>{Path("bad.vtn") + " is not a note."});
    EXPECT_EQ(app->ActiveNote(), nullptr);
    EXPECT_TRUE(app->GetDocuments().empty());
    EXPECT_TRUE(Main().GetChildFrames().empty());
    // Nor does the recent list take it.
    EXPECT_TRUE(app->GetRecentFiles()->GetFiles().empty());
}

TEST_F(UiApp, ACommandGoesToTheFirstTargetOfTheChainThatHandlesIt) {
    struct Row {
        unsigned levels;
        const char* taker;  // null: nobody, the item is disabled
    };
    const Row rows[] = {
        {kProbeView | kProbeDoc | kProbeChild | kProbeMain | kProbeApp, "view"},
        {kProbeDoc | kProbeChild | kProbeMain | kProbeApp, "document"},
        {kProbeChild | kProbeMain | kProbeApp, "child frame"},
        {kProbeMain | kProbeApp, "main frame"},
        {kProbeApp, "application"},
        {0, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.levels);
        Start(r.levels);
        ASSERT_TRUE(Choose(ID_FILE_NEW));
        EXPECT_EQ(Choose(kIdProbe), r.taker != nullptr);
        EXPECT_EQ(app->probe.hits, r.taker ? std::vector<std::string>{r.taker} : std::vector<std::string>{});
        app.reset();
    }
}

TEST_F(UiApp, UpdateHandlersSetMenuItemsButtonsAndAccelerators) {
    Start();
    // Without a document: the frame's own menu; nothing handles Save, the recent item is empty.
    MenuItem* file = Main().GetMenu().FindPopup("File");
    ASSERT_NE(file, nullptr);
    Main().OnInitMenuPopup(*file);
    EXPECT_TRUE(Main().GetMenu().FindItem(ID_FILE_PRINT_SETUP)->enabled);
    EXPECT_FALSE(Main().GetMenu().FindItem(ID_FILE_MRU_FILE1)->enabled);
    EXPECT_EQ(Main().GetMenu().FindItem(ID_FILE_MRU_FILE1)->caption, "Recent File");
    app->OnIdle(0);
    EXPECT_FALSE(Main().GetToolBar()->FindButton(ID_FILE_SAVE)->enabled);
    EXPECT_FALSE(Main().ClickToolButton(kIdDark));
    EXPECT_FALSE(Main().GetStatusBar()->FindPane(ID_INDICATOR_CAPS)->enabled);
    EXPECT_EQ(Main().GetStatusBar()->GetMessageText(), kIdleMessage);

    ASSERT_TRUE(Choose(ID_FILE_NEW));
    MenuItem* note = Main().GetMenu().FindPopup("Note");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(MenuLabel(Main().GetMenu().FindItem(kIdDark)->caption), "Dark");
    EXPECT_EQ(MenuAccelText(Main().GetMenu().FindItem(kIdDark)->caption), "Ctrl+D");
    // Clear is enabled only while the note is dark: its accelerator-less menu item and the
    // accelerator of a disabled command do nothing.
    EXPECT_FALSE(Main().ChooseMenuItem(kIdClear));
    Main().OnInitMenuPopup(*note);
    EXPECT_EQ(Main().GetMenu().FindItem(kIdDark)->check, 0);

    // The tool-bar button toggles and shows the state pressed at idle; the menu item checked.
    ASSERT_TRUE(Main().ClickToolButton(kIdDark));
    app->Run();
    EXPECT_TRUE(app->ActiveNote()->dark);
    EXPECT_EQ(Main().GetToolBar()->FindButton(kIdDark)->check, 1);
    EXPECT_TRUE(Main().GetToolBar()->FindButton(ID_FILE_SAVE)->enabled);
    Main().OnInitMenuPopup(*Main().GetMenu().FindPopup("Note"));
    EXPECT_EQ(Main().GetMenu().FindItem(kIdDark)->check, 1);
    EXPECT_TRUE(Main().GetMenu().FindItem(kIdClear)->enabled);
    ASSERT_TRUE(Choose(kIdClear));
    EXPECT_FALSE(app->ActiveNote()->dark);
    app->OnIdle(0);
    EXPECT_EQ(Main().GetToolBar()->FindButton(kIdDark)->check, 0);

    // The status bar: a button's fly-by text while pointed at, then the idle text.
    Main().SetFlyBy(kIdDark);
    EXPECT_EQ(Main().GetStatusBar()->GetMessageText(), "Switch the dark rectangle on or off");
    Main().SetFlyBy(0);
    EXPECT_EQ(Main().GetStatusBar()->GetMessageText(), kIdleMessage);

    // View Toolbar hides the bar and unchecks its item.
    ASSERT_TRUE(Choose(ID_VIEW_TOOLBAR));
    EXPECT_FALSE(Main().GetToolBar()->IsWindowVisible());
    EXPECT_FALSE(Main().ClickToolButton(kIdDark));
    Main().OnInitMenuPopup(*Main().GetMenu().FindPopup("View"));
    EXPECT_EQ(Main().GetMenu().FindItem(ID_VIEW_TOOLBAR)->check, 0);
}

TEST_F(UiApp, TheApplicationsFilterSeesEveryMessageFirst) {
    Start();
    ASSERT_TRUE(Choose(ID_FILE_NEW));
    // A splash window's filter: it takes the first key and stands aside afterwards.
    int taken = 0;
    app->SetAppMessageFilter([&](const MSG& m) { return m.message == WM_KEYDOWN && taken++ == 0; });
    ASSERT_TRUE(Main().PressKeys('D', FCONTROL));
    app->Run();
    EXPECT_FALSE(app->ActiveNote()->dark);
    ASSERT_TRUE(Main().PressKeys('D', FCONTROL));
    app->Run();
    EXPECT_TRUE(app->ActiveNote()->dark);
    EXPECT_EQ(taken, 2);
}

TEST_F(UiApp, NewWindowShowsTheSameNoteInASecondFrame) {
    Start();
    ASSERT_TRUE(Choose(ID_FILE_NEW));
    CNoteDoc* doc = app->ActiveNote();
    CNoteView* first = app->ActiveView();
    ASSERT_TRUE(Choose(ID_WINDOW_NEW));
    ASSERT_EQ(Main().GetChildFrames().size(), 2u);
    // The frames show as tabs: Cascade has nothing to arrange, shows greyed and says why.
    MenuItem* window = Main().GetMenu().FindPopup("Window");
    ASSERT_NE(window, nullptr);
    Main().OnInitMenuPopup(*window);
    Main().OnInitMenuPopup(*window);
    const MenuItem* cascade = Main().GetMenu().FindItem(ID_WINDOW_CASCADE);
    ASSERT_NE(cascade, nullptr);
    EXPECT_FALSE(cascade->enabled);
    EXPECT_EQ(cascade->caption, std::string("&Cascade") + kWindowsAreTabs);
    EXPECT_FALSE(Choose(ID_WINDOW_CASCADE));
    EXPECT_EQ(app->ActiveNote(), doc);
    EXPECT_NE(app->ActiveView(), first);
    EXPECT_EQ(Main().GetChildFrames()[0]->GetWindowText(), "Untitled1:1");
    EXPECT_EQ(Main().GetChildFrames()[1]->GetWindowText(), "Untitled1:2");
    // A change of the note reaches every view of it.
    const int before = first->updates;
    ASSERT_TRUE(Choose(kIdDark));
    EXPECT_EQ(first->updates, before + 1);
    // Closing one of two frames asks nothing; the other drops its number.
    ASSERT_TRUE(Main().MDIGetActive()->PressCloseBox());
    app->Run();
    EXPECT_TRUE(boxes.empty());
    ASSERT_EQ(Main().GetChildFrames().size(), 1u);
    EXPECT_EQ(Main().GetChildFrames()[0]->GetWindowText(), "Untitled1");
    EXPECT_EQ(app->ActiveView(), first);
}

TEST_F(UiApp, TheViewDrawsScrollsAndTakesTheMouse) {
    Start();
    ASSERT_TRUE(Choose(ID_FILE_NEW));
    CNoteView* view = app->ActiveView();
    // 0.1 mm at 96 dpi: 100 units = 10 mm = 37.8 px, the far corner 110 x 60 mm = 415.7 x 226.8 px.
    CImageDC image(500, 300);
    view->Paint(image);
    EXPECT_FALSE(view->IsInvalid());
    EXPECT_EQ(image.GetPixel(200, 120), RGB(0, 0, 255));
    EXPECT_EQ(image.GetPixel(30, 120), RGB(255, 255, 255));
    EXPECT_EQ(image.GetPixel(200, 235), RGB(255, 255, 255));
    // The whole page: 210 x 297 mm = 793.7 x 1122.5 px.
    EXPECT_EQ(view->GetTotalDeviceSize(), CSize(794, 1123));

    // Page Down scrolls by a tenth of the page; the drawing moves up with it.
    ASSERT_TRUE(Main().PressKeys(VK_NEXT));
    app->Run();
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, 112));
    CImageDC scrolled(500, 300);
    view->Paint(scrolled);
    EXPECT_EQ(scrolled.GetPixel(200, 100), RGB(0, 0, 255));  // 226.8 - 112 = 114.8 px
    EXPECT_EQ(scrolled.GetPixel(200, 120), RGB(255, 255, 255));
    ASSERT_TRUE(Main().PressKeys(VK_END));
    app->Run();
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, 1123 - 480));  // the window is 480 px high
    ASSERT_TRUE(Main().PressKeys(VK_HOME));
    app->Run();
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, 0));

    // A click and a drag, in logical units: 96 px = 1 inch = 254 units.
    ASSERT_TRUE(view->MouseAction(WM_LBUTTONDOWN, CPoint(96, 96), MK_LBUTTON));
    ASSERT_TRUE(view->MouseAction(WM_MOUSEMOVE, CPoint(150, 120), MK_LBUTTON));
    ASSERT_TRUE(view->MouseAction(WM_LBUTTONUP, CPoint(192, 48)));
    app->Run();
    ASSERT_EQ(view->clicks.size(), 1u);
    EXPECT_EQ(view->clicks[0], CPoint(254, -254));
    ASSERT_EQ(view->drags.size(), 1u);
    EXPECT_EQ(view->drags[0], CRect(254, -254, 508, -127));
}

// pdftoppm renders the file into PPM pages at one pixel per millimetre; the number of pages it
// writes and their size are what a printer would get.
std::vector<Ppm> Render(const fs::path& pdf) {
    const fs::path prefix = pdf.parent_path() / "page";
    const std::string cmd = Format("pdftoppm -r 25.4 '%s' '%s' 2>&1", pdf.c_str(), prefix.c_str());
    std::vector<Ppm> pages;
    if (std::system(cmd.c_str()) != 0) return pages;
    for (int i = 1; i <= 9; ++i) {
        Ppm p;
        if (!p.Load(pdf.parent_path() / Format("page-%d.ppm", i))) break;
        pages.push_back(p);
    }
    return pages;
}

TEST_F(UiApp, PrintWritesTwoPagesThatAPdfRendererReads) {
    if (std::system("pdftoppm -v > /dev/null 2>&1") != 0) GTEST_SKIP() << "pdftoppm is not installed";
    struct Row {
        bool landscape;
        int width, height;  // mm
    };
    for (const Row& r : {Row{false, 210, 297}, Row{true, 297, 210}}) {
        SCOPED_TRACE(r.landscape);
        Start();
        // The set-up stays with the program for every later job.
        SetPrintSetupHandler([&](PageSetup& s) {
            s.landscape = r.landscape;
            return true;
        });
        ASSERT_TRUE(Choose(ID_FILE_PRINT_SETUP));
        ASSERT_TRUE(Choose(ID_FILE_NEW));
        ASSERT_TRUE(Choose(kIdDark));
        const fs::path pdf = dir / "note.pdf";
        PrintRequest asked;
        SetPrintDialogHandler([&](PrintRequest& q) {
            asked = q;
            q.path = pdf.string();
            return true;
        });
        ASSERT_TRUE(Main().PressKeys('P', FCONTROL));
        app->Run();
        EXPECT_EQ(asked.minPage, 1);
        EXPECT_EQ(asked.maxPage, 2);
        const std::vector<Ppm> pages = Render(pdf);
        ASSERT_EQ(pages.size(), 2u);
        for (const Ppm& p : pages) {
            EXPECT_NEAR(p.width, r.width, 1);
            EXPECT_NEAR(p.height, r.height, 1);
            // Inside the rectangle (10..110 mm across, 10..60 mm down) and outside it.
            EXPECT_EQ(p.At(60, 35), RGB(0, 0, 0));
            EXPECT_EQ(p.At(150, 35), RGB(255, 255, 255));
        }
        app.reset();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
}

TEST_F(UiApp, PrintingIsCancelledOrRefusedWithoutAFile) {
    Start();
    ASSERT_TRUE(Choose(ID_FILE_NEW));
    EXPECT_FALSE(app->ActiveView()->DoPrint());  // no print dialog answers: cancelled
    SetPrintDialogHandler([&](PrintRequest& q) {
        q.path = (dir / "no-such-folder" / "x.pdf").string();
        return true;
    });
    EXPECT_FALSE(app->ActiveView()->DoPrint());
    EXPECT_EQ(boxes, std::vector<std::string>{"Failed to print the document: " +
                                              (dir / "no-such-folder" / "x.pdf").string() + " cannot be written."});
    // A range outside the document's pages prints nothing.
    SetPrintDialogHandler([&](PrintRequest& q) {
        q.path = (dir / "x.pdf").string();
        q.toPage = 3;
        return true;
    });
    EXPECT_FALSE(app->ActiveView()->DoPrint());
    EXPECT_FALSE(fs::exists(dir / "x.pdf"));
}

TEST_F(UiApp, PreviewShowsThePrintedPagesAsImages) {
    Start();
    ASSERT_TRUE(Choose(ID_FILE_NEW));
    ASSERT_TRUE(Choose(ID_FILE_PRINT_PREVIEW));
    CPreviewFrame* preview = Main().GetPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetPageCount(), 2);
    // 48 dpi: A4 is 396.9 x 561.3 px; the rectangle's middle (60, 35 mm) is at (113.4, 66.1) px.
    ASSERT_NE(preview->GetPageImage(), nullptr);
    auto* image = const_cast<CImageDC*>(preview->GetPageImage());
    EXPECT_EQ(image->GetPixel(113, 66), RGB(0, 0, 255));
    EXPECT_EQ(image->GetPixel(300, 66), RGB(255, 255, 255));
    EXPECT_TRUE(preview->ChooseButton(AFX_ID_PREVIEW_NEXT));
    EXPECT_EQ(preview->GetCurrentPage(), 2);
    EXPECT_FALSE(preview->ChooseButton(AFX_ID_PREVIEW_NEXT));
    EXPECT_EQ(preview->GetCurrentPage(), 2);
    EXPECT_TRUE(preview->ChooseButton(AFX_ID_PREVIEW_CLOSE));
    EXPECT_EQ(Main().GetPreview(), nullptr);
}

TEST_F(UiApp, TheRecentListKeepsTheLastFourFiles) {
    Start();
    for (int i = 1; i <= 6; ++i) {
        ASSERT_TRUE(Choose(ID_FILE_NEW));
        answers = {Path(Format("n%d.vtn", i).c_str())};
        ASSERT_TRUE(Choose(ID_FILE_SAVE_AS));
        ASSERT_TRUE(Choose(ID_FILE_CLOSE));
    }
    const std::vector<std::string> want = {Path("n6.vtn"), Path("n5.vtn"), Path("n4.vtn"), Path("n3.vtn")};
    EXPECT_EQ(app->GetRecentFiles()->GetFiles(), want);
    // The menu shows them in place of the item.
    MenuItem* file = Main().GetMenu().FindPopup("File");
    Main().OnInitMenuPopup(*file);
    EXPECT_EQ(Main().GetMenu().FindItem(ID_FILE_MRU_FILE1)->caption, "&1 " + Path("n6.vtn"));
    EXPECT_EQ(Main().GetMenu().FindItem(ID_FILE_MRU_FILE1 + 3)->caption, "&4 " + Path("n3.vtn"));
    EXPECT_EQ(Main().GetMenu().FindItem(ID_FILE_MRU_FILE1 + 4), nullptr);
    // Opening the third entry moves it to the front; the list stays four long.
    ASSERT_TRUE(Choose(ID_FILE_MRU_FILE1 + 2));
    EXPECT_EQ(app->ActiveNote()->GetPathName(), Path("n4.vtn"));
    EXPECT_EQ(app->GetRecentFiles()->GetFiles().front(), Path("n4.vtn"));
    EXPECT_EQ(app->GetRecentFiles()->GetFiles().size(), 4u);
    ASSERT_TRUE(Choose(ID_FILE_CLOSE));
    // The profile keeps them for the next start; a file gone meanwhile leaves the list.
    app.reset();
    fs::remove(dir / "n4.vtn");
    Start();
    EXPECT_EQ(app->GetRecentFiles()->GetFiles().size(), 4u);
    ASSERT_TRUE(Choose(ID_FILE_MRU_FILE1));
    EXPECT_EQ(app->ActiveNote(), nullptr);
    EXPECT_EQ(app->GetRecentFiles()->GetFiles(),
              (std::vector<std::string>{Path("n6.vtn"), Path("n5.vtn"), Path("n3.vtn")}));
    EXPECT_EQ(GetProfileString(CRecentFileList::kSection, "File1"), Path("n6.vtn"));
    EXPECT_EQ(GetProfileString(CRecentFileList::kSection, "File4"), "");
}

TEST_F(UiApp, HelpAsksForTheTopicOfTheActiveFrame) {
    Start();
    ASSERT_TRUE(Main().PressKeys(VK_F1));
    app->Run();
    ASSERT_TRUE(Choose(ID_FILE_NEW));
    ASSERT_TRUE(Main().PressKeys(VK_F1));
    app->Run();
    ASSERT_TRUE(Choose(ID_HELP_FINDER));
    EXPECT_EQ(TakeHelpRequests(), (std::vector<unsigned>{kHelpResourceBase + 128, kHelpResourceBase + 129, 0}));
}

TEST(UiMenu, TablesBuildPopupsItemsAndSeparators) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadTable(kNoteDocMenu));
    ASSERT_EQ(menu.Items().size(), 5u);
    EXPECT_EQ(MenuLabel(menu.Items()[0].caption), "File");
    EXPECT_EQ(menu.Items()[0].items.size(), 13u);
    EXPECT_TRUE(menu.Items()[0].items[5].IsSeparator());
    EXPECT_EQ(menu.PopupOf(kIdDark), &menu.Items()[1]);
    struct Row {
        const char* caption;
        const char* label;
        const char* accel;
    };
    for (const Row& r : {Row{"&Open...\tCtrl+O", "Open...", "Ctrl+O"}, Row{"Save &As...", "Save As...", ""},
                         Row{"R&&D", "R&D", ""}, Row{"&1 /a&&b.vtn", "1 /a&b.vtn", ""}}) {
        EXPECT_EQ(MenuLabel(r.caption), r.label);
        EXPECT_EQ(MenuAccelText(r.caption), r.accel);
    }
    // A table that leaves a pop-up open is a fault, reported.
    std::vector<std::string> faults;
    CVerifySink sink([&](const std::string& t) { faults.push_back(t); });
    const MenuRow open[] = {{kMenuPopup, "&File"}, {ID_FILE_NEW, "&New"}};
    EXPECT_FALSE(menu.LoadTable(open));
    const MenuRow extra[] = {{kMenuEnd, nullptr}};
    EXPECT_FALSE(menu.LoadTable(extra));
    EXPECT_EQ(faults.size(), 2u);
}

}  // namespace
