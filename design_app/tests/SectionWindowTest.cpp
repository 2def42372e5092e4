// The cross-section window driven headless as a user meets it, on a project vexa-batch saved:
// the designed beam of design-rc-beam.inp with reference line 1 "Deck" (a box at 12.5 and a
// general section at 40, tests/data/section-window.inp). The dialog library is the tests' stub.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "design_app/DesignApp.h"
#include "design_app/section_window/AttributesDlg.h"
#include "design_app/section_window/SectionDesignDlg.h"
#include "design_app/shell/VexaDesignDoc.h"
#include "design_app/shell/VexaDesignView.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "geometry/SectPoint.h"
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "platform/Clock.h"
#include "platform/DrawRecordDC.h"
#include "platform/Profile.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Print.h"
#include "platform/ui/PropertySheet.h"
#include "reports/DesignDoc.h"
#include "tests/support/BatchRun.h"
#include "tests/support/PrimitiveDump.h"
#include "tests/support/ProgramShell.h"
#include "tests/support/TestPaths.h"
#include "views/DesignDrawAtt.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

using W = CSectionDesignDlg;
// The batch run that saves the project gets this instant through --time, and SetUp sets the
// program's clock to the same one.
constexpr const char* kTime = "2026-12-14T09:05:03";
// Both folder strings end in a slash, because MakeProject appends bare file names to them.
const std::string kExamples = VEXA_TEST_DATA + "/../../examples/";
const std::string kWindowData = VEXA_TEST_DATA + "/../../design_app/tests/data/";
// Kinds of the result store: node displacements (analysis) and section design results.
constexpr int kDisplacements = 0, kSectionResults = 10;

// What a shell command writes on its standard output.
std::string RunCommand(const std::string& command) {
    std::string out;
    // When no pipe can be opened the result is an empty string, and the command's exit status is
    // dropped. A caller therefore sees a failed command as text that lacks what it looks for.
    if (FILE* p = popen(command.c_str(), "r")) {
        // Each block is appended with its byte count, so the output needs no terminator. The loop
        // ends when fread returns 0, at the end of the output or on an error.
        char buf[512];
        while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        pclose(p);
    }
    return out;
}

// One message box as the handler in SetUp records it. The handler fills it by position, so the
// order text, caption, style has to stay.
struct Box {
    std::string text, caption;
    unsigned style;
};

// A test calls MakeProject, OpenProgram and OpenWindow in that order: the first saves p.vmd in
// dir, the second opens that file and sets app, doc and model, the third sends the menu command
// through the main frame. TearDown undoes this from the window outwards, and it also has to cope
// with a SetUp that stopped early.
class SectionWindow : public ::testing::Test {
protected:
    using SetAnswerFn = void (*)(int);
    using LastCallFn = int (*)(const char**);
    // Declared as the first member, so it is constructed before app and the other members and
    // destroyed after them.
    programtest::OwnProfile profile;

    void SetUp() override {
        // Every box is answered with IDOK whatever buttons its style asks for, so no test waits
        // for a user. The lambda holds this, which is why TearDown has to put the old handler back
        // before the fixture is destroyed.
        m_oldBox = SetMessageBoxHandler([this](const std::string& text, const std::string& caption, unsigned style) {
            boxes.push_back({text, caption, style});
            return IDOK;
        });
        // The tick source is a member of the fixture, so its address must not stay registered
        // after TearDown.
        m_oldTicks = SetTickSource(&ticks);
        SetClock([] { return LocalTime{2026, 12, 14, 9, 5, 3}; });
        SetProfileName("VexaDesign");
        ClearModalScripts();
        // The process id keeps test processes that run at the same time apart. Tests within one
        // process share the name, so the folder is removed and made again for each of them.
        dir = fs::temp_directory_path() / ("vexa-section-window-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // RTLD_NOW resolves the symbols at load time, so a missing one fails here and not in the
        // middle of a test. Loading the same file again gives the same library, so an answer set
        // through this handle is shared with any other loader of it.
        m_stub = dlopen((VEXA_DESIGN_STUB_DLG_DIR + "/libIVexaDlg44.so").c_str(), RTLD_NOW);
        // A fatal failure in SetUp skips the test body but still runs TearDown, with app and
        // perhaps m_stub null.
        ASSERT_NE(m_stub, nullptr);
        setAnswer = reinterpret_cast<SetAnswerFn>(dlsym(m_stub, "VexaTestSetDesignAnswer"));
        lastCall = reinterpret_cast<LastCallFn>(dlsym(m_stub, "VexaTestLastDesignCall"));
        ASSERT_NE(setAnswer, nullptr);
        ASSERT_NE(lastCall, nullptr);
        // Each test starts from answer 1. The material data test uses 1 for OK and 2 for Cancel.
        setAnswer(1);
    }
    void TearDown() override {
        // Window() finds the window through app and its active view, so it gives null when the
        // program never started. IsWindow leaves out an object whose window is already destroyed.
        if (W* w = Window(); w && w->IsWindow()) w->DestroyWindow();
        programtest::CloseProgram(app);
        // Messages still queued are handled while the handlers, the tick source and the library
        // are in place.
        while (PumpMessages()) {}
        ClearModalScripts();
        // The handlers set by tests capture locals of the test body by reference. Those are gone
        // by now, so empty functions replace them.
        SetPrintDialogHandler({});
        SetPopupMenuHandler({});
        SetFileDialogHandler({});
        SetMessageBoxHandler(m_oldBox);
        SetTickSource(m_oldTicks);
        SetClock({});
        // setAnswer and lastCall point into this library and must not be called after this line.
        // The handle is null when the load in SetUp failed.
        if (m_stub) dlclose(m_stub);
        fs::remove_all(dir);
    }
    // The beam with line 1, or (empty) a project of no reference line at all.
    void MakeProject(bool empty = false) {
        // The project name is relative and RunBatch gets dir as its folder, which is why
        // OpenProgram looks for dir / "p.vmd".
        std::vector<std::string> args = {"--time", kTime, "--codes", "105,202", "--save", "p.vmd"};
        if (empty) {
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before the batch run reads it.
            std::ofstream(dir / "empty.inp") << "PROJECT, 7, 105, 202, \"Empty\"\n";
            args.push_back("empty.inp");
        } else {
            args.push_back(kExamples + "design-rc-beam.inp");
            args.push_back(kWindowData + "section-window.inp");
        }
        const auto run = test::RunBatch(args, dir);
        // A fatal assertion in a helper leaves the helper alone; the test body goes on. The batch
        // output is attached because the failure would otherwise show just an exit code.
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    }
    void OpenProgram(const std::string& library = VEXA_DESIGN_STUB_DLG_DIR) {
        app = std::make_unique<CVexaDesignApp>();
        // The folder is set before InitInstance, so the program starts with the library the caller
        // chose: the stub by default, the one in VEXA_BIN_DIR for the geometry window test.
        app->SetDlgLibraryFolder(library);
        ASSERT_TRUE(app->InitInstance());
        doc = dynamic_cast<CVexaDesignDoc*>(app->OpenDocumentFile((dir / "p.vmd").string()));
        ASSERT_NE(doc, nullptr);
        // doc and model are borrowed from the program. They are stale once it closes, and a test
        // that reopens the program gets new ones here.
        model = doc->GetStructure();
        // Boxes shown while opening are dropped, so a test counts those of its own steps.
        boxes.clear();
    }
    CVexaDesignView* View() const {
        // Each step can be missing: no program, no main frame, no active child, or an active view
        // of another class. All of these give null, which lets TearDown call this at any time.
        if (!app || !app->GetMainFrame()) return nullptr;
        CMDIChildWnd* child = app->GetMainFrame()->MDIGetActive();
        return child ? dynamic_cast<CVexaDesignView*>(child->GetActiveView()) : nullptr;
    }
    W* Window() const {
        CVexaDesignView* v = View();
        // The object can outlast its window: tests call IsWindow on it after closing. A result
        // that is not null therefore does not mean an open window.
        return v ? dynamic_cast<W*>(v->GetSectionWindowObject()) : nullptr;
    }
    // The Cross Sections command of the report view's menu.
    W* OpenWindow() {
        // These are EXPECT and not ASSERT checks because a fatal assertion needs a function that
        // returns void. The caller checks the returned pointer itself.
        EXPECT_TRUE(app->GetMainFrame()->ChooseMenuItem(CVexaDesignView::ID_CROSS_SECTIONS));
        Pump();
        W* w = Window();
        EXPECT_TRUE(w && w->IsWindow());
        return w;
    }
    static void Pump() {
        // Handles messages until none is left, including those that earlier ones have queued.
        while (PumpMessages()) {}
    }
    static std::vector<std::string> Entries(W* w, int box) {
        std::vector<std::string> out;
        auto* combo = w->GetControl<CComboBox>(box);
        // A missing combo box gives an empty list, the same result as a box without entries.
        for (int i = 0; combo && i < combo->GetCount(); ++i) out.push_back(combo->GetText(i));
        return out;
    }
    static void Choose(W* w, int box, int index) {
        // Selecting the item and then pumping lets the window load the section before the caller
        // looks at it.
        ASSERT_TRUE(w->SelectItem(box, index));
        Pump();
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> out;
        for (const Box& b : boxes) out.push_back(b.text);
        return out;
    }
    // Tells by kind whether the store holds results: the tests compare it with 1 while they exist
    // and with 0 after they are deleted.
    int Results(int kind) const { return model->GetMemResBasePtr()->AnyResultsByType(kind); }

    CManualTicks ticks;
    std::vector<Box> boxes;
    std::unique_ptr<CVexaDesignApp> app;
    CVexaDesignDoc* doc = nullptr;
    CStructure* model = nullptr;
    fs::path dir;
    // Both pointers come from the stub by name and are valid as long as m_stub stays loaded.
    SetAnswerFn setAnswer = nullptr;
    LastCallFn lastCall = nullptr;

private:
    // What was registered before SetUp, kept so that TearDown can put it back.
    CTickSource* m_oldTicks = nullptr;
    MessageBoxHandler m_oldBox;
    void* m_stub = nullptr;
};

// ---- Opening and choosing

TEST_F(SectionWindow, OpensBesideAUsableMainWindowWithLineZeroAndChoosingALineLoadsItsLastSection) {
    MakeProject();
    OpenProgram();
    W* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(app->GetMainFrame()->IsWindowEnabled());
    EXPECT_EQ(w->GetWindowText(), "Cross section design");
    EXPECT_EQ(w->GetDlgItemText(W::kIdRefLineLabel), "Selected reference line:");
    EXPECT_EQ(Entries(w, W::kIdRefLineBox),
              (std::vector<std::string>{"    0      \"Cross sections\"", "    1      \"Deck\""}));
    EXPECT_EQ(w->GetControl<CComboBox>(W::kIdRefLineBox)->GetCurSel(), 0);
    EXPECT_EQ(Entries(w, W::kIdSectionBox), (std::vector<std::string>{"    1      \"R300x500\""}));
    ASSERT_NE(w->GetKeySection(), nullptr);
    EXPECT_EQ(w->GetKeySection()->GetName(), "R300x500");
    // The working section is a copy: the model's section is another object.
    EXPECT_NE(w->GetKeySection(), model->GetKeySectionPtr(0, 1.0));

    Choose(w, W::kIdRefLineBox, 1);
    EXPECT_EQ(Entries(w, W::kIdSectionBox), (std::vector<std::string>{"12.500      \"Box\"", "40.000      \"Slab\""}));
    // Choosing a line selects its last section: of the two entries at 12.500 and 40.000, index 1,
    // "Slab", is loaded.
    EXPECT_EQ(w->GetControl<CComboBox>(W::kIdSectionBox)->GetCurSel(), 1);
    EXPECT_EQ(w->GetKeySection()->GetName(), "Slab");
    EXPECT_EQ(w->GetKeySection()->GetType(), 13);
    Choose(w, W::kIdSectionBox, 0);
    EXPECT_EQ(w->GetKeySection()->GetName(), "Box");
    // The expected number is asked from the line itself, so the window must agree with the model
    // and not with a fixed value.
    EXPECT_DOUBLE_EQ(w->GetNextAvailStationNo(), model->GetRefLinePtr(1)->GetNextAvailStationNo());
    EXPECT_EQ(w->IsStationNoFree(12.5), 0);
    EXPECT_EQ(w->IsStationNoFree(20.0), 1);
    // The streamed text is evaluated on failure alone, when boxes has an entry, so front() never
    // meets an empty list.
    EXPECT_TRUE(boxes.empty()) << BoxTexts().front();
}

// A project of no section: every document has reference line 0, so only the section box is empty.
TEST_F(SectionWindow, WithoutSectionsTheSectionBoxIsEmptyAndTheSectionCommandsAreGreyed) {
    MakeProject(true);
    OpenProgram();
    W* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Entries(w, W::kIdRefLineBox), std::vector<std::string>{"    0      \"Cross sections\""});
    EXPECT_TRUE(Entries(w, W::kIdSectionBox).empty());
    EXPECT_EQ(w->GetKeySection()->GetType(), -1);
    EXPECT_EQ(w->GetKeySection()->GetRefLineNo(), 0);
    for (int id : {W::ID_REINFORCEMENT, W::ID_SHEAR_TORSION_AREAS}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(w->GetMenu().FindItem(id)->enabled);
        // A greyed item must also refuse to run: the enabled flag is its look, the false result
        // shows that the command was not sent.
        EXPECT_FALSE(w->ChooseMenuItem(id));
    }
    for (int id : {W::ID_REINFORCEMENT_BUTTON, W::ID_SHEAR_TORSION_BUTTON}) {
        const ToolButton* b = w->GetToolBar(W::kControlBarId)->FindButton(id);
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->enabled);
        EXPECT_TRUE(b->IsIndeterminate());
    }
    // Without a point the context menu greys them as well.
    std::vector<MenuItem> shown;
    // The items are copied out so that they can be checked after the menu has gone. Returning 0
    // chooses nothing.
    SetPopupMenuHandler([&](const MenuItem& popup, CPoint) {
        shown = popup.items;
        return 0;
    });
    ASSERT_TRUE(w->KeyAction(VK_F10, FSHIFT));
    Pump();
    // Without this check the loop below would pass on a menu that never opened.
    ASSERT_FALSE(shown.empty());
    for (const MenuItem& item : shown) {
        if (item.id == W::ID_REINFORCEMENT || item.id == W::ID_SHEAR_TORSION_AREAS) {
            EXPECT_FALSE(item.enabled);
        }
    }
}

// ---- Commit

TEST_F(SectionWindow, CommitWritesTheWorkingCopyByItsLevelAndDeletesResultsByTheLevelAndTheLock) {
    // One row is one commit. Level 1 removes the section results and keeps the displacements,
    // level 2 removes both, and with status -1 both stay although the edit itself is written. The
    // name "Edited" reaches the model in every row.
    struct Row {
        const char* what;
        int firstLevel, secondLevel;  // 0: no call
        int status;                   // consistency status while committing
        bool byBox;                   // commit by choosing the other section instead of the call
        bool analysisLeft, sectionLeft;
    };
    const Row rows[] = {
        {"level 1", 1, 0, 1, false, true, false},        {"level 1 by a change of section", 1, 0, 1, true, true, false},
        {"level 2", 2, 0, 1, false, false, false},       {"level 1 after 2 stays 2", 2, 1, 1, false, false, false},
        {"locked results", 2, 0, -1, false, true, true},
    };
    MakeProject();
    // Each row opens the saved project afresh, since the commit of the row before may have deleted
    // results. The two checks after opening confirm that both kinds are there to be deleted.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        OpenProgram();
        ASSERT_EQ(Results(kDisplacements), 1);
        ASSERT_EQ(Results(kSectionResults), 1);
        W* w = OpenWindow();
        ASSERT_NE(w, nullptr);
        // The status has to be set before the commit, because it decides whether results are
        // deleted.
        model->SetConsistStatus(r.status);
        w->GetKeySection()->SetName("Edited");
        w->SetUpdateLevel(r.firstLevel);
        if (r.secondLevel) w->SetUpdateLevel(r.secondLevel);
        // A lower level does not replace a higher one. In the row with 2 and then 1 the level
        // stays max(2, 1) = 2, so the displacements are deleted as well.
        EXPECT_EQ(w->GetUpdateLevel(), std::max(r.firstLevel, r.secondLevel));
        // The model does not see the edit before the commit.
        EXPECT_EQ(model->GetKeySectionPtr(0, 1.0)->GetName(), "R300x500");
        // Moving to another reference line commits the section being left, without a separate
        // call. The same checks follow for both ways.
        if (r.byBox) {
            Choose(w, W::kIdRefLineBox, 1);
        } else {
            EXPECT_EQ(w->CommitKeySection(1), 1);
        }
        EXPECT_EQ(model->GetKeySectionPtr(0, 1.0)->GetName(), "Edited");
        // Level 0 means that no edit is waiting to be committed.
        EXPECT_EQ(w->GetUpdateLevel(), 0);
        EXPECT_EQ(Results(kDisplacements), r.analysisLeft ? 1 : 0);
        EXPECT_EQ(Results(kSectionResults), r.sectionLeft ? 1 : 0);
        // The window goes before the program, as in TearDown. From here w, doc and model are stale
        // until the next row sets them again.
        w->DestroyWindow();
        programtest::CloseProgram(app);
        Pump();
    }
}

// The owner flag in the project file decides whether a commit may write. While it is 2 the edit
// and its level stay in the window, and the model keeps its section and results; with 0 the same
// call writes.
TEST_F(SectionWindow, ACommitWhileTheOtherProgramHoldsChangesKeepsTheEditPendingUntilALaterCommit) {
    MakeProject();
    OpenProgram();
    W* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    w->GetKeySection()->SetName("Edited");
    w->SetUpdateLevel(1);
    // The frame program wrote the owner flag: it holds unsaved changes.
    model->SetFileAdminFlag(doc->GetDatabasePath(), 2);
    // The call returns 1 here as well, although nothing is written. The return value does not tell
    // whether the edit reached the model; the update level does.
    EXPECT_EQ(w->CommitKeySection(1), 1);
    EXPECT_EQ(w->GetUpdateLevel(), 1);
    EXPECT_EQ(model->GetKeySectionPtr(0, 1.0)->GetName(), "R300x500");
    // The results still belong to the section in the model, so they stay until the edit is really
    // written.
    EXPECT_EQ(Results(kSectionResults), 1);
    // It saved: the next commit writes the edit.
    model->SetFileAdminFlag(doc->GetDatabasePath(), 0);
    EXPECT_EQ(w->CommitKeySection(1), 1);
    EXPECT_EQ(w->GetUpdateLevel(), 0);
    EXPECT_EQ(model->GetKeySectionPtr(0, 1.0)->GetName(), "Edited");
    EXPECT_EQ(Results(kSectionResults), 0);
}

// ---- Paint and zoom

// The window's picture recorded: the primitives of its paints.
CRecordDC* UseRecorder(W* w) {
    // The factory alone changes nothing yet: the window has to make its picture again. Resizing it
    // to the size it already has brings that about without moving anything.
    w->SetPictureFactory([](int cx, int cy) { return std::make_unique<CRecordDC>(DeviceKind::Screen, 96.0, cx, cy); });
    const Rect r = w->GetWindowRect();
    EXPECT_TRUE(w->Resize(r.cx, r.cy));
    while (PumpMessages()) {}
    // The recorder belongs to the window. The result is null when the picture is not one made by
    // the factory above.
    return dynamic_cast<CRecordDC*>(w->GetPictureDC());
}

// The primitives DrawMe gives for the working copy with these settings into the area (pixels).
std::string ExpectedDrawing(W* w, const CDesignDrawAtt& settings, const CRect& areaPx, int cx, int cy) {
    CRecordDC dc(DeviceKind::Screen, 96.0, cx, cy);
    // The area comes in pixels but DrawMe works in logical units. In MM_LOMETRIC a unit is 0.1 mm
    // and y grows upwards, so the mode must be set before the corners are converted.
    dc.SetMapMode(MM_LOMETRIC);
    CPoint c[2] = {CPoint(areaPx.left, areaPx.top), CPoint(areaPx.right, areaPx.bottom)};
    dc.DPtoLP(c, 2);
    // The converted corners are used as they are. Since y grows upwards, the top of the area has a
    // larger y than its bottom, and the rectangle is not normalised.
    CRect area(c[0].x, c[0].y, c[1].x, c[1].y), zoom;
    // DrawMe gets a pointer to the settings, so it works on a copy and the caller's settings stay
    // as they were.
    CDesignDrawAtt att(settings);
    w->GetKeySection()->DrawMe(&dc, &att, &area, 0, &zoom);
    return test::DumpPrimitives(dc);
}

// The recorded primitives without the white fill that opens each drawing.
std::string DrawnPart(const CRecordDC& dc) {
    CRecordDC copy;
    std::string out;
    // Each primitive is followed by a line break, so the text can be compared directly with the
    // dump from ExpectedDrawing.
    for (const DrawPrimitive& p : dc.Primitives())
        if (p.kind != DrawPrimitive::PatBlt) out += test::DumpPrimitive(p) + "\n";
    return out;
}

// The same drawing is made twice, once by the window's paint and once by ExpectedDrawing into a
// recorder of its own, and the two texts are compared. The second half shows by an empty recorder
// that a paint merely copied the finished picture.
TEST_F(SectionWindow, APaintDrawsTheWorkingCopyBelowTheBarsAndAfterHint434OnlyCopiesThePicture) {
    MakeProject();
    OpenProgram();
    W* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetDesignDrawAtt()->GetShowSectPt(), 0);
    CRecordDC* rec = UseRecorder(w);
    ASSERT_NE(rec, nullptr);
    // Drops what the resize in UseRecorder painted, so the recorder holds this one redraw.
    rec->Clear();
    // Copied before the redraw, so the expected drawing uses the settings the paint began with.
    const CDesignDrawAtt before(*w->GetDesignDrawAtt());
    w->Redraw();
    ASSERT_TRUE(w->LastPaint().drew);
    const CRect client = w->GetClientRect();
    const int barBottom = w->GetToolBar(W::kControlBarId)->GetWindowRect().Bottom();
    // The drawing area starts 30 pixels below the control bar and fills the rest of the client
    // area. A bar that ends at y = 60 would give a top of 90.
    EXPECT_EQ(w->LastPaint().area, CRect(0, barBottom + 30, client.right, client.bottom));
    ASSERT_FALSE(rec->Primitives().empty());
    EXPECT_EQ(rec->Primitives().front().kind, DrawPrimitive::PatBlt);
    std::string expected;
    for (const std::string& line : {ExpectedDrawing(w, before, w->LastPaint().area, client.right, client.bottom)})
        expected = line;
    EXPECT_EQ(DrawnPart(*rec), expected);

    // A floating window moved over the picture: the next paint only copies it.
    rec->Clear();
    // The hint marks the finished drawing as still valid. The next paint uses that mark up: it
    // copies the picture and sets the state back to 0, so a later paint draws again.
    doc->UpdateAllViews(nullptr, CVexaDesignView::HINT_WINDOW_MOVED);
    EXPECT_EQ(w->IsDrawingValid(), 1);
    w->InvalidateRect(nullptr, false);
    // UpdateWindow paints at once, so no pumping is needed before the checks.
    w->UpdateWindow();
    EXPECT_FALSE(w->LastPaint().drew);
    EXPECT_TRUE(rec->Primitives().empty());
    EXPECT_EQ(w->IsDrawingValid(), 0);
    // Redraw draws anew.
    w->Redraw();
    EXPECT_TRUE(w->LastPaint().drew);
    EXPECT_FALSE(rec->Primitives().empty());
}

// The zoom state runs from off to armed by the command, to framing by the first click and back to
// off by the second. Choosing the command again while armed also goes back to off.
TEST_F(SectionWindow, ZoomAreaTakesTwoClicksAndZoomAllGoesBackWhileAnEmptyFrameChangesNothing) {
    MakeProject();
    OpenProgram();
    W* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    CDesignDrawAtt* att = w->GetDesignDrawAtt();

    // Armed twice: disarmed, nothing happens on a click.
    ASSERT_TRUE(w->ChooseMenuItem(W::ID_ZOOM_AREA));
    Pump();
    EXPECT_EQ(w->GetZoomState(), W::kZoomArmed);
    ASSERT_TRUE(w->ClickToolButton(W::ID_ZOOM_AREA_BUTTON));
    Pump();
    EXPECT_EQ(w->GetZoomState(), W::kZoomOff);
    EXPECT_EQ(GetCursor(), IDC_ARROW);

    // A frame without width: dropped, the picture unchanged.
    ASSERT_TRUE(w->ChooseMenuItem(W::ID_ZOOM_AREA));
    Pump();
    // Both clicks have x = 50, so the frame is 100 pixels high but has no width. Zooming to it
    // would need a division by zero width, so the scaling stays 1.0.
    ASSERT_TRUE(w->MouseAction(WM_LBUTTONDOWN, CPoint(50, 100)));
    ASSERT_TRUE(w->MouseAction(WM_LBUTTONDOWN, CPoint(50, 200)));
    Pump();
    EXPECT_EQ(w->GetZoomState(), W::kZoomOff);
    EXPECT_EQ(w->LastPaint().zoomFlag, 0);
    EXPECT_DOUBLE_EQ(att->GetScaling(), 1.0);

    // A real frame: the cursor is the cross while armed, the next paint applies it.
    ASSERT_TRUE(w->ChooseMenuItem(W::ID_ZOOM_AREA));
    Pump();
    // The cursor is set on a mouse move, so one is needed before looking at it.
    ASSERT_TRUE(w->MouseAction(WM_MOUSEMOVE, CPoint(200, 200)));
    Pump();
    EXPECT_EQ(GetCursor(), IDC_CROSS);
    ASSERT_TRUE(w->MouseAction(WM_LBUTTONDOWN, CPoint(110, 80)));
    Pump();
    EXPECT_EQ(w->GetZoomState(), W::kZoomFraming);
    ASSERT_TRUE(w->MouseAction(WM_MOUSEMOVE, CPoint(60, 60)));
    // The second corner lies above and to the left of the first. The frame is put in order before
    // use: (110, 80) and (10, 20) become left 10, top 20, right 110, bottom 80.
    ASSERT_TRUE(w->MouseAction(WM_LBUTTONDOWN, CPoint(10, 20)));
    Pump();
    EXPECT_EQ(w->GetZoomState(), W::kZoomOff);
    EXPECT_EQ(w->LastPaint().zoomFlag, 1);
    EXPECT_EQ(w->LastPaint().zoomRect, CRect(10, 20, 110, 80));
    // The exact scaling depends on the size of the area, so the check is just that the picture was
    // enlarged.
    EXPECT_GT(att->GetScaling(), 1.0);

    ASSERT_TRUE(w->ChooseMenuItem(W::ID_ZOOM_ALL));
    Pump();
    EXPECT_DOUBLE_EQ(att->GetScaling(), 1.0);
    EXPECT_DOUBLE_EQ(att->GetZoomOrgX(), 0.0);
    EXPECT_DOUBLE_EQ(att->GetZoomOrgY(), 0.0);
    EXPECT_DOUBLE_EQ(att->GetZoomSizeFac(), 1.0);
    EXPECT_TRUE(w->LastPaint().drew);
}

// The size state has to live in the view, because the window that was maximised is closed before
// the next one opens.
TEST_F(SectionWindow, AMaximisedWindowIsRememberedByTheViewAndTheNextOpensMaximised) {
    MakeProject();
    OpenProgram();
    W* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Maximize());
    Pump();
    // 2 is the size type Windows reports for a maximised window.
    EXPECT_EQ(View()->m_LastSizeType, 2);
    ASSERT_TRUE(w->ChooseMenuItem(ID_FILE_CLOSE));
    Pump();
    EXPECT_FALSE(w->IsWindow());
    W* again = OpenWindow();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsZoomed());
}

// ---- Print

TEST_F(SectionWindow, PrintsOnePagePdfInTheFixedRectangleAndRestoresTheFactors) {
    MakeProject();
    OpenProgram();
    W* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    const fs::path pdf = dir / "section.pdf";
    unsigned flags = 0;
    // Stands in for the print dialog: it records the flags the window asked for and supplies the
    // output path. It refers to locals of this test, which TearDown accounts for by removing it.
    SetPrintDialogHandler([&](PrintRequest& r) {
        flags = r.flags;
        r.path = pdf.string();
        return true;
    });
    CDesignDrawAtt* att = w->GetDesignDrawAtt();
    // A value other than 1.0 is needed here, or a print that forgot to restore the factor would go
    // unnoticed.
    att->SetZoomSizeFac(0.75);
    ASSERT_TRUE(w->ChooseMenuItem(W::ID_PRINT));
    Pump();
    EXPECT_EQ(flags, PD_NOSELECTION | PD_NOPAGENUMS | 0x40000u | 0x100000u);
    // The rectangle is fixed and does not follow the size of the window or its current zoom
    // factor.
    EXPECT_EQ(w->LastPrintRect(), CRect(410, 283, 4564, 3149));
    EXPECT_DOUBLE_EQ(att->GetZoomSizeFac(), 0.75);
    EXPECT_DOUBLE_EQ(att->GetHorSizeFac(), 1.0);
    EXPECT_DOUBLE_EQ(att->GetVertSizeFac(), 1.0);
    // This needs pdfinfo on the path. Without it the text is empty and both searches below fail.
    // The quotes keep a path with spaces together.
    const std::string info = RunCommand("pdfinfo '" + pdf.string() + "' 2>/dev/null");
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Title:           section\n"), std::string::npos) << info;
    EXPECT_TRUE(boxes.empty());

    // Cancelled: nothing printed. A file that cannot be written: the job cannot start.
    fs::remove(pdf);
    SetPrintDialogHandler([](PrintRequest&) { return false; });
    ASSERT_TRUE(w->ClickToolButton(W::ID_PRINT_BUTTON));
    Pump();
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_TRUE(boxes.empty());
    SetPrintDialogHandler([&](PrintRequest& r) {
        // The parent folder does not exist, so the path is accepted by the dialog but the file
        // cannot be created.
        r.path = (dir / "no-such-folder" / "x.pdf").string();
        return true;
    });
    ASSERT_TRUE(w->ChooseMenuItem(W::ID_PRINT));
    Pump();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Unable to initiate print job!");
    EXPECT_EQ(boxes[0].caption, "Error");
    // The mask keeps the icon bits of the style and leaves out the button bits.
    EXPECT_EQ(boxes[0].style & 0xF0u, static_cast<unsigned>(MB_ICONERROR));
}

// ---- Copy to report

TEST_F(SectionWindow, CopyToReportProposesTheSectionsTextAndAppendsATypeThreePlotToBlock57) {
    MakeProject();
    OpenProgram();
    W* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    CDesignDoc* report = model->GetDesignDocPtr();
    // Copying into a report without the block makes it.
    CDesignDoc::ContentList* content = report->GetContentList();
    // Plots already in the block are removed, so the counting below starts from a known state. The
    // block may also be missing, which counts as 0 plots.
    if (CDesignDocText* b = report->GetChapAndPart(5, 7)) b->RemoveAllPlots();
    const size_t plotsBefore = report->GetChapAndPart(5, 7) ? report->GetChapAndPart(5, 7)->GetPlotArray()->size() : 0;
    (void)content;

    struct Row {
        int line, section;  // box indexes
        const char* proposed;
        bool ok;
    };
    const Row rows[] = {
        {0, 0, "Section no. 1", true},
        {1, 0, "Section at Refline no. 1 Station no. 12.500", true},
        {1, 0, "Section at Refline no. 1 Station no. 12.500", false},
    };
    size_t expected = plotsBefore;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.proposed);
        // The line has to be chosen before the section, because choosing a line fills the section
        // box anew and selects its last entry.
        Choose(w, W::kIdRefLineBox, r.line);
        Choose(w, W::kIdSectionBox, r.section);
        std::string shown;
        // The script is queued before the command, since the dialog runs inside the command and
        // the script has to be there to answer it. It reads the proposed text before closing the
        // dialog.
        PushModalScript([&](CWnd& dlg) {
            auto& d = dynamic_cast<CDialog&>(dlg);
            shown = d.GetDlgItemText(1369);
            if (r.ok)
                d.Click(IDOK);
            else
                d.Click(IDCANCEL);
        });
        ASSERT_TRUE(w->ChooseMenuItem(W::ID_COPY_TO_DOCUMENT));
        Pump();
        EXPECT_EQ(shown, r.proposed);
        if (r.ok) ++expected;
        CDesignDocText* block = report->GetChapAndPart(5, 7);
        ASSERT_NE(block, nullptr);
        ASSERT_EQ(block->GetPlotArray()->size(), expected);
        // After a cancel the last plot is that of an earlier row, so there is nothing new to look
        // at.
        if (!r.ok) continue;
        const CDesignDocPlot& plot = *block->GetPlotArray()->back();
        EXPECT_EQ(plot.GetType(), 3);
        EXPECT_EQ(plot.GetRefLineNo(), w->GetKeySection()->GetRefLineNo());
        EXPECT_DOUBLE_EQ(plot.GetStationNo(), w->GetKeySection()->GetStationNo());
        EXPECT_EQ(plot.GetText(), r.proposed);
        EXPECT_EQ(plot.GetStructure(), model);
        ASSERT_NE(plot.GetDesignDrawAtt(), nullptr);
        // The plot has settings of its own, so later changes in the window do not reach a plot
        // already in the report.
        EXPECT_NE(plot.GetDesignDrawAtt(), w->GetDesignDrawAtt());
        EXPECT_EQ(plot.GetDesignDrawAtt()->GetShowSectPt(), 0);
    }
    EXPECT_TRUE(doc->IsModified());
}

// ---- Commands

TEST_F(SectionWindow, EveryCommandOfTheMenuTheToolBarAndTheContextMenuReachesItsHandler) {
    MakeProject();
    OpenProgram();
    W* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    enum How { Menu, Button, Context };
    struct Row {
        int id;
        How how;
        int libraryType;  // the dialog-library call it makes; -1 none
        const char* box;  // the box it shows; null none
    };
    const Row rows[] = {
        {W::ID_MATERIAL_DATA, Menu, 2, nullptr},           {W::ID_MATERIAL_DATA_BUTTON, Button, 2, nullptr},
        {W::ID_DESIGN_PARAMETERS, Menu, 3, nullptr},       {W::ID_DESIGN_PARAMETERS_BUTTON, Button, 3, nullptr},
        {W::ID_SECTION_FORCES, Menu, 4, nullptr},          {W::ID_SECTION_FORCES_BUTTON, Button, 4, nullptr},
        {W::ID_VIEW_ERROR_FILE, Menu, 6, nullptr},         {W::ID_LIST, Context, 10, nullptr},
        {W::ID_REINFORCEMENT, Menu, -1, nullptr},          {W::ID_REINFORCEMENT_BUTTON, Button, -1, nullptr},
        {W::ID_REINFORCEMENT, Context, -1, nullptr},       {W::ID_SHEAR_TORSION_AREAS, Menu, -1, nullptr},
        {W::ID_SHEAR_TORSION_BUTTON, Button, -1, nullptr}, {W::ID_READ_INPUT_FILE, Menu, 1, nullptr},
    };
    int chosen = 0;
    // The handler reads chosen by reference, so one handler serves all rows. Rows by menu or tool
    // bar open no context menu and leave it unused.
    SetPopupMenuHandler([&](const MenuItem&, CPoint) { return chosen; });
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        boxes.clear();
        setAnswer(1);
        switch (r.how) {
        case Menu: ASSERT_TRUE(w->ChooseMenuItem(r.id)); break;
        case Button: ASSERT_TRUE(w->ClickToolButton(r.id)); break;
        case Context:
            chosen = r.id;
            ASSERT_TRUE(w->MouseAction(WM_RBUTTONUP, CPoint(100, 120)));
            break;
        }
        Pump();
        // The -1 of a row without a library call can follow a row that recorded 10, so it holds
        // only if the stub's record does not carry over. The call's text is not needed here, hence
        // the null argument.
        EXPECT_EQ(lastCall(nullptr), r.libraryType);
        if (r.box) {
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{r.box});
        } else {
            EXPECT_TRUE(boxes.empty());
        }
    }
    // The section forces and the sheets keep the message option as it was.
    EXPECT_EQ(model->GetMsgOption(), 0);
}

// The calculation commands open the design calculations window, the run dialog and the capacity
// chart window on the model, after committing the section; the section is read again afterwards.
TEST_F(SectionWindow, CalculationCommandsOpenTheCalculationsWindowAndTheRunDialog) {
    MakeProject();
    OpenProgram();
    W* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->GetKeySection(), nullptr);
    // The name is copied, because the section object may be replaced when the section is read
    // again after the command.
    const std::string name = w->GetKeySection()->GetName();
    const struct {
        int id;
        bool button;
        int templateId;
    } rows[] = {
        {W::ID_DESIGN_CALCULATIONS, false, 249},     {W::ID_DESIGN_CALC_BUTTON, true, 249},
        {W::ID_RUN_DESIGN_CALCULATIONS, false, 260}, {W::ID_RUN_CALC_BUTTON, true, 260},
        {W::ID_CAPACITY_CHARTS, false, 157},         {W::ID_CAPACITY_CHART_BUTTON, true, 157},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.id);
        boxes.clear();
        // 0 stays when no dialog opens, and it matches no template in the table.
        int shown = 0;
        PushModalScript([&](CWnd& dlg) {
            shown = static_cast<CDialog&>(dlg).GetTemplate().id;
            // The dialog is ended at once with IDCANCEL, so the row checks which dialog opens and
            // runs nothing in it.
            static_cast<CDialog&>(dlg).EndDialog(IDCANCEL);
        });
        ASSERT_TRUE(r.button ? w->ClickToolButton(r.id) : w->ChooseMenuItem(r.id));
        Pump();
        // Removes a script that was not used, so that a failing row does not answer the dialog of
        // the next one.
        ClearModalScripts();
        EXPECT_EQ(shown, r.templateId);
        EXPECT_TRUE(boxes.empty());
        ASSERT_NE(w->GetKeySection(), nullptr);
        EXPECT_EQ(w->GetKeySection()->GetName(), name);
    }
}

// While either input sheet is open every message of the model shows in a box (option 3); the
// option before it is back when the sheet closes.
TEST_F(SectionWindow, TheInputSheetsShowEveryMessageWhileTheyAreOpen) {
    MakeProject();
    OpenProgram();
    W* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    for (int id : {W::ID_REINFORCEMENT, W::ID_SHEAR_TORSION_AREAS}) {
        SCOPED_TRACE(id);
        int during = -1;
        // The option can be seen at 3 only while the sheet is open, so it is read from inside the
        // script. Cancel then ends the sheet.
        PushModalScript([&](CWnd& sheet) {
            during = model->GetMsgOption();
            if (auto* ps = dynamic_cast<CPropertySheet*>(&sheet)) ps->PressCancel();
        });
        ASSERT_TRUE(w->ChooseMenuItem(id));
        Pump();
        ClearModalScripts();
        EXPECT_EQ(during, 3);
        EXPECT_EQ(model->GetMsgOption(), 0);
    }
}

// The handlers check the section themselves and do not rely on the greyed menu. A refusal shows
// one box and leaves the update level at 0, so nothing waits to be committed.
TEST_F(SectionWindow, SheetCommandsRefuseSectionsWithoutPointsOrCirclesWithTheirMessagesAlone) {
    MakeProject(true);
    OpenProgram();
    W* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    // The commands are greyed; a sheet that calls them directly still gets the message.
    w->OnReinforcement();
    Pump();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "You must load or make a new cross section before you can add reinforcement.");
    EXPECT_EQ(boxes[0].style & 0xF0u, static_cast<unsigned>(MB_ICONERROR));
    EXPECT_EQ(w->GetUpdateLevel(), 0);
    boxes.clear();
    // A circle: sub areas cannot be made.
    CKeySection* ks = w->GetKeySection();
    // A point is added so that the section no longer counts as empty and the refusal comes from
    // its type, 12, and not from the missing points.
    ks->GetSectPointList()->push_back(std::make_unique<CSectPoint>(0.5));
    ks->SetType(12);
    w->OnShearTorsionAreas();
    Pump();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"You cannot create sub areas for circular cross-sections!"});
}

// The lock is kept in the model's consistency status and the button merely shows it. Toggling goes
// from 1 to -1 and back, and the locked status is the one under which a commit keeps the results.
TEST_F(SectionWindow, KeysLockAndMaterialAnswersBehaveAsTheWindowsOwn) {
    MakeProject();
    OpenProgram();
    W* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    // Shift+F10: the context menu at the client's top left plus (5, 5); F1: help 130.
    CPoint at(-100, -100);
    SetPopupMenuHandler([&](const MenuItem&, CPoint p) {
        at = p;
        return 0;
    });
    ASSERT_TRUE(w->KeyAction(VK_F10, FSHIFT));
    Pump();
    CPoint expected(5, 5);
    // The handler receives screen coordinates, so the client point (5, 5) is converted before
    // comparing.
    w->ClientToScreen(expected);
    EXPECT_EQ(at, expected);
    // Takes away help requests made earlier, so that the list below holds the one from F1.
    TakeHelpRequests();
    ASSERT_TRUE(w->KeyAction(VK_F1));
    Pump();
    EXPECT_EQ(TakeHelpRequests(), std::vector<unsigned>{130});

    // The lock: 1 <-> -1, the button pressed exactly for -1 and -2.
    const struct {
        int status;
        int pressed;
    } states[] = {{1, 0}, {-1, 1}, {-2, 1}};
    for (const auto& s : states) {
        model->SetConsistStatus(s.status);
        EXPECT_EQ(w->QueryCmdUI(W::ID_TOGGLE_LOCK).GetCheck(), s.pressed) << s.status;
    }
    model->SetConsistStatus(1);
    ASSERT_TRUE(w->ClickToolButton(W::ID_TOGGLE_LOCK));
    Pump();
    EXPECT_EQ(model->GetConsistStatus(), -1);
    EXPECT_EQ(w->GetToolBar(W::kControlBarId)->FindButton(W::ID_TOGGLE_LOCK)->check, 1);
    ASSERT_TRUE(w->ClickToolButton(W::ID_TOGGLE_LOCK));
    Pump();
    EXPECT_EQ(model->GetConsistStatus(), 1);
    EXPECT_EQ(w->GetToolBar(W::kControlBarId)->FindButton(W::ID_TOGGLE_LOCK)->check, 0);

    // Material data: OK redraws, Cancel does not; the message option comes back either way.
    for (int answer : {1, 2}) {
        setAnswer(answer);
        const int paints = w->GetPaintCount();
        ASSERT_TRUE(w->ChooseMenuItem(W::ID_MATERIAL_DATA));
        Pump();
        // The paint count must grow for answer 1 and must not grow for answer 2, so one comparison
        // covers both.
        EXPECT_EQ(w->GetPaintCount() > paints, answer == 1) << answer;
        EXPECT_EQ(model->GetMsgOption(), 0);
    }
}

// Closing does three things in one step: it writes the pending edit to the model, gives the
// document new drawing settings taken from the window, and clears the view's pointer. The edit and
// a changed setting are prepared first so that each can be seen afterwards.
TEST_F(SectionWindow, CloseCommitsRebuildsHandsTheSettingsToTheDocumentAndEnablesTheMainWindow) {
    MakeProject();
    OpenProgram();
    W* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    w->GetDesignDrawAtt()->SetShowReinf(0);
    w->GetKeySection()->SetName("Edited");
    w->SetUpdateLevel(1);
    // The view forwards the section hints while the window lives: 0x433 draws anew.
    const int paints = w->GetPaintCount();
    doc->UpdateAllViews(nullptr, CVexaDesignView::HINT_GEOMETRY_CHANGED);
    // There is no Pump in between, so the one extra paint must happen inside UpdateAllViews.
    EXPECT_EQ(w->GetPaintCount(), paints + 1);
    // Kept for the comparison of addresses below and not read through, since the document replaces
    // its settings object on close.
    const CDesignDrawAtt* old = doc->GetDesignDrawAtt();
    ASSERT_TRUE(w->ChooseMenuItem(ID_FILE_CLOSE));
    Pump();
    EXPECT_FALSE(w->IsWindow());
    EXPECT_TRUE(app->GetMainFrame()->IsWindowEnabled());
    EXPECT_EQ(model->GetKeySectionPtr(0, 1.0)->GetName(), "Edited");
    ASSERT_NE(doc->GetDesignDrawAtt(), nullptr);
    EXPECT_NE(doc->GetDesignDrawAtt(), old);
    EXPECT_EQ(doc->GetDesignDrawAtt()->GetShowReinf(), 0);
    EXPECT_EQ(View()->GetSectionWindow(), nullptr);
    // Hints after the window went are ignored; the command makes a new window.
    doc->UpdateAllViews(nullptr, CVexaDesignView::HINT_GEOMETRY_CHANGED);
    W* again = OpenWindow();
    ASSERT_NE(again, nullptr);
    // The new window is a new object, unlike the attributes dialog, whose object is kept and
    // opened again.
    EXPECT_NE(again, w);
}

// The main window stays usable beside the window: its Save and Print Preview take the working
// copy into the model first (the preview's report too), and File Exit closes the window through
// its own close before the program ends.
TEST_F(SectionWindow, TheMainWindowsCommandsTakeTheWorkingCopyAndExitClosesTheWindowFirst) {
    MakeProject();
    OpenProgram();
    W* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    w->GetKeySection()->SetName("Saved from the main window");
    w->SetUpdateLevel(1);
    // No commit is called here: the main window's command itself has to fetch the pending edit
    // before it writes.
    ASSERT_TRUE(app->GetMainFrame()->ChooseMenuItem(ID_FILE_SAVE));
    Pump();
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(model->GetKeySectionPtr(0, 1.0)->GetName(), "Saved from the main window");

    w->GetKeySection()->SetName("Previewed");
    w->SetUpdateLevel(1);
    doc->SetAutoUpdate(1);
    ASSERT_TRUE(app->GetMainFrame()->ChooseMenuItem(ID_FILE_PRINT_PREVIEW));
    Pump();
    EXPECT_EQ(model->GetKeySectionPtr(0, 1.0)->GetName(), "Previewed");
    ASSERT_NE(app->GetMainFrame()->GetPreview(), nullptr);
    // The preview is closed first, so that the exit command below meets the normal main window.
    app->GetMainFrame()->GetPreview()->ChooseButton(AFX_ID_PREVIEW_CLOSE);

    // The close commits the edit, so the document asks before it goes.
    w->GetKeySection()->SetName("Closed by Exit");
    w->SetUpdateLevel(1);
    boxes.clear();
    ASSERT_TRUE(app->GetMainFrame()->ChooseMenuItem(ID_APP_EXIT));
    Pump();
    EXPECT_FALSE(w->IsWindow());
    // Exactly one question is expected. It shows that the edit was committed before the document
    // was asked, because an edit still held by the window would not mark the document as changed.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Save changes to p.vmd?"});
    EXPECT_FALSE(app->GetMainFrame()->IsWindow());
}

// The tool bar's Save commits first; the menu's Save is the report view's, reached through the
// window's owner.
TEST_F(SectionWindow, SaveFromTheToolBarCommitsAndWritesTheDocumentAndTheMenusSaveIsTheViews) {
    MakeProject();
    OpenProgram();
    W* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    for (int how : {0, 1}) {
        SCOPED_TRACE(how);
        const std::string name = how ? "Saved by the menu" : "Saved by the button";
        w->GetKeySection()->SetName(name);
        w->SetUpdateLevel(1);
        if (how == 0) {
            ASSERT_TRUE(w->ClickToolButton(W::ID_SAVE_DOCUMENT));
        } else {
            // The menu row commits on its own before the command, so it checks the route of the
            // command to the view and the written file, not a commit by the command.
            w->CommitKeySection(1);
            ASSERT_TRUE(w->ChooseMenuItem(ID_FILE_SAVE));
        }
        Pump();
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(model->GetKeySectionPtr(0, 1.0)->GetName(), name);
        // What was saved reads back.
        const auto run = test::RunBatch({"--open", "p.vmd", "--write", "back.inp"}, dir);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        // The name is searched with its quotes, so it has to stand in the written input as a
        // complete quoted text.
        EXPECT_NE(test::ReadWholeFile(dir / "back.inp").find("\"" + name + "\""), std::string::npos);
    }
}

// With the real dialog library: the geometry window opens once, is shown again by a second
// command, and is forgotten when it says it closed (hint 0x413).
TEST_F(SectionWindow, TheGeometryWindowOfTheLibraryOpensOnceAndIsForgottenWhenItCloses) {
    MakeProject();
    // This test leaves the stub out of the program and loads the library from VEXA_BIN_DIR,
    // because it needs a real geometry window.
    OpenProgram(VEXA_BIN_DIR);
    W* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->ChooseMenuItem(W::ID_GEOMETRY));
    Pump();
    CWnd* geometry = w->GetGeometryWindow();
    ASSERT_TRUE(geometry && geometry->IsWindow());
    EXPECT_TRUE(geometry->IsWindowVisible());
    ASSERT_TRUE(w->ClickToolButton(W::ID_GEOMETRY_BUTTON));
    Pump();
    // The same address shows that the second command found the open window and made no other.
    EXPECT_EQ(w->GetGeometryWindow(), geometry);
    ASSERT_TRUE(geometry->PressCloseBox());
    Pump();
    // The section window must drop its pointer when the geometry window closes; otherwise the next
    // command would try to show a window that is gone.
    EXPECT_EQ(w->GetGeometryWindow(), nullptr);
    EXPECT_FALSE(geometry->IsWindow());
    // The window's own close still works with the library's windows gone.
    ASSERT_TRUE(w->ChooseMenuItem(ID_FILE_CLOSE));
    Pump();
    EXPECT_FALSE(w->IsWindow());
}

// The window is opened from the main tool bar and the handler is then called directly, so the
// second call meets a window already open. It has to keep the object and make it the active
// window.
TEST_F(SectionWindow, TheCrossSectionsCommandBringsAnOpenWindowForwardInsteadOfASecond) {
    MakeProject();
    OpenProgram();
    ASSERT_TRUE(app->GetMainFrame()->ClickToolButton(CVexaDesignView::ID_CROSS_SECTION_BUTTON));
    Pump();
    W* w = Window();
    ASSERT_TRUE(w && w->IsWindow());
    View()->OnCrossSections();
    Pump();
    EXPECT_EQ(Window(), w);
    EXPECT_TRUE(w->IsWindow());
    EXPECT_EQ(CWnd::GetActiveWindow(), w);
}

// ---- Attributes and scaling

TEST_F(SectionWindow, AttributeBoxesApplyAtOnceAndTheScalingButtonsSetTheirOwnPair) {
    MakeProject();
    OpenProgram();
    W* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    CRecordDC* rec = UseRecorder(w);
    ASSERT_NE(rec, nullptr);
    ASSERT_TRUE(w->ChooseMenuItem(W::ID_ATTRIBUTES));
    Pump();
    CAttributesDlg* a = w->GetAttributesDlg();
    ASSERT_TRUE(a && a->IsWindow());
    EXPECT_EQ(a->GetWindowText(), "Attributes");
    EXPECT_EQ(a->IsDlgButtonChecked(CAttributesDlg::kIdReinf), 1);
    CDesignDrawAtt* att = w->GetDesignDrawAtt();
    // A value other than the default shows whether switching the reinforcement off touches the
    // factors.
    att->SetReinfNoFac(1.7);

    // Bars drawn as filled circles: "Reinforcement" cleared takes them away, factors stay.
    rec->Clear();
    w->Redraw();
    const size_t withBars = rec->OfKind(DrawPrimitive::Ellipse).size();
    // The comparison after clearing the box needs at least one circle to start with.
    ASSERT_GT(withBars, 0u);
    rec->Clear();
    // The click clears the checked box and takes effect without an OK; the settings object of the
    // window changes at once.
    ASSERT_TRUE(a->Click(CAttributesDlg::kIdReinf));
    Pump();
    EXPECT_EQ(att->GetShowReinf(), 0);
    // The check asks for fewer circles and not for none, so circles that are not bars may remain.
    EXPECT_LT(rec->OfKind(DrawPrimitive::Ellipse).size(), withBars);
    EXPECT_DOUBLE_EQ(att->GetReinfNoFac(), 1.7);

    // "..." of shear areas and of the torsion area: each its own pair; 0 is refused.
    const struct {
        int button;
        const char* factor;
        bool accepted;
    } rows[] = {{1066, "2.5", true}, {1068, "0.4", true}, {1066, "0", false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.factor);
        boxes.clear();
        const double shear = att->GetShearAreaFac(), torsion = att->GetTorsionAreaFac();
        PushModalScript([&](CWnd& dlg) {
            auto& d = dynamic_cast<CDialog&>(dlg);
            // This box switches automatic scaling off for the pair, which is why its zoom flag is
            // 0 once the factor is accepted.
            d.Click(CScalingDlg::kIdNoZoom);
            d.Type(CScalingDlg::kIdFactor, r.factor);
            d.Click(IDOK);
            // A refused factor leaves the dialog open after OK, so the script has to end it with
            // Cancel.
            if (!r.accepted) d.Click(IDCANCEL);
        });
        ASSERT_TRUE(a->Click(r.button));
        Pump();
        if (!r.accepted) {
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Please enter a number between 0.01 and 100."});
            EXPECT_DOUBLE_EQ(att->GetShearAreaFac(), shear);
            EXPECT_DOUBLE_EQ(att->GetTorsionAreaFac(), torsion);
        } else if (r.button == 1066) {
            EXPECT_EQ(att->GetZoomShearArea(), 0);
            EXPECT_DOUBLE_EQ(att->GetShearAreaFac(), 2.5);
            EXPECT_DOUBLE_EQ(att->GetTorsionAreaFac(), torsion);
        } else {
            EXPECT_EQ(att->GetZoomTorsionArea(), 0);
            EXPECT_DOUBLE_EQ(att->GetTorsionAreaFac(), 0.4);
            EXPECT_DOUBLE_EQ(att->GetShearAreaFac(), shear);
        }
    }

    // Moving the dialog only copies the picture.
    rec->Clear();
    // Moving the dialog uncovers part of the window, and the picture is then copied back without a
    // single primitive being recorded.
    ASSERT_TRUE(a->Move(40, 40));
    Pump();
    EXPECT_FALSE(w->LastPaint().drew);
    EXPECT_TRUE(rec->Primitives().empty());

    // Close: the window goes, the object stays, and reopening reads the values now.
    ASSERT_TRUE(a->Click(IDOK));
    Pump();
    EXPECT_FALSE(a->IsWindow());
    EXPECT_EQ(w->GetAttributesDlg(), a);
    // Both settings are changed while the dialog is closed, so its boxes are right only if they
    // are filled anew each time it opens.
    att->SetShowLegend(0);
    att->SetShowReinf(1);
    ASSERT_TRUE(w->ClickToolButton(W::ID_ATTRIBUTES_BUTTON));
    Pump();
    ASSERT_TRUE(a->IsWindow());
    EXPECT_EQ(a->IsDlgButtonChecked(CAttributesDlg::kIdLegend), 0);
    EXPECT_EQ(a->IsDlgButtonChecked(CAttributesDlg::kIdReinf), 1);
    // F1 and Help ask for context 144.
    TakeHelpRequests();
    ASSERT_TRUE(a->Click(CAttributesDlg::kIdHelp));
    Pump();
    EXPECT_EQ(TakeHelpRequests(), std::vector<unsigned>{144});
}

// The captions, tips and places are compared letter by letter and position by position, so any
// change to the menu or the tool bar has to be made here as well.
TEST_F(SectionWindow, TheWindowsMenusAndToolBarKeepTheirPlacesAndSpellings) {
    MakeProject();
    OpenProgram();
    W* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    const std::vector<MenuItem>& bar = w->GetMenu().Items();
    std::vector<std::string> popups;
    for (const MenuItem& m : bar) popups.push_back(m.caption);
    EXPECT_EQ(popups, (std::vector<std::string>{"&File", "&Display", "Cross section", "C&alculate", "&Help"}));
    const ToolButton* reload = w->GetToolBar(W::kControlBarId)->FindButton(W::ID_RELOAD_DATABASE_BUTTON);
    ASSERT_NE(reload, nullptr);
    // flyBy and tip are two separate texts of the same button and are checked separately.
    EXPECT_EQ(reload->flyBy, "Reaload Database");
    EXPECT_EQ(reload->tip, "Reload Database");
    // Separators at 1, 4, 8, 11, 16 and 20 of 23 places.
    const auto& buttons = w->GetToolBar(W::kControlBarId)->GetButtons();
    // The count includes the separators: 23 places with 6 separators leave 17 buttons. Places are
    // counted from 0.
    ASSERT_EQ(buttons.size(), 23u);
    std::vector<int> separators;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].IsSeparator()) separators.push_back(static_cast<int>(i));
    EXPECT_EQ(separators, (std::vector<int>{1, 4, 8, 11, 16, 20}));
    const MenuItem* areas = w->GetMenu().FindItem(W::ID_SHEAR_TORSION_AREAS);
    ASSERT_NE(areas, nullptr);
    EXPECT_EQ(w->GetToolBar(W::kControlBarId)->FindButton(W::ID_SHEAR_TORSION_BUTTON)->tip,
              "Sub- shear- and torsion areas");
}

}  // namespace
