// The frame program's model window, opened headless from the report view of the simple beam
// vexa-batch solved: its default model, its two display modes with their menu and tool bar
// states, the paint into the recording device, the zoom after a resize, the change notifications
// and the report level the close hands on, the lock of the other program, the close question, the
// tool tips, the list dialog's argument and Clear all.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>

#include "analysis/Frame.h"
#include "frame_app/FrameApp.h"
#include "frame_app/model_window/AttributesDesignDlg.h"
#include "frame_app/model_window/AttributesFrameDlg.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/model_window/SectionStepDlg.h"
#include "frame_app/shell/FrameResources.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "frame_app/shell/VexaFrameView.h"
#include "geometry/KeySection.h"
#include "model/FrameDrawAtt.h"
#include "model/MemResBase.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/DrawRecordDC.h"
#include "platform/TextFile.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DlgLibrary.h"
#include "tests/support/BatchRun.h"
#include "tests/support/ProgramShell.h"
#include "tests/support/TestPaths.h"
#include "tests/support/ToolPictures.h"
#include "views/DesignDrawAtt.h"

using namespace vx;
using namespace vx::programtest;
namespace fs = std::filesystem;

namespace {

const std::string kSimpleBeam = VEXA_TEST_DATA + "/../../examples/simple-beam-solve.inp";
const char* const kLocked =
    "Database already used by VexaDesign\r\nPlease save your changes in VexaDesign before you perform this "
    "operation!";
// Two models of five elements each, as a models page composes them.
const char* const kTwoModels = "MODEL, 1,, 3, 1, 5, 1, \"Left half\"\r\nMODEL, 2,, 3, 6, 10, 1, \"Right half\"\r\n";

using TakeCallsFn = int (*)(int*, int);

// The program with the simple beam vexa-batch solved and saved open, message boxes answered with
// `answer` and kept, and the model window opened through Analysis/Frame.
class ModelWindow : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("vexa-model-window-" + std::to_string(getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        const auto batch = test::RunBatch({"--save", "beam.vmd", kSimpleBeam}, m_dir);
        ASSERT_EQ(batch.exitCode, 0) << batch.out << batch.err;
        m_oldBoxes = SetMessageBoxHandler([this](const std::string& text, const std::string& caption, unsigned) {
            texts.push_back(text);
            captions.push_back(caption);
            return answer;
        });
        ASSERT_TRUE(app.InitInstance());
        app.GetDlgLibrary().Free();
        ASSERT_TRUE(app.GetDlgLibrary().Load(VEXA_FRAME_STUB_DLG_DIR));
        m_stub = dlopen((VEXA_FRAME_STUB_DLG_DIR + "/libIVexaDlg44.so").c_str(), RTLD_NOW);
        ASSERT_NE(m_stub, nullptr);
        m_takeCalls = reinterpret_cast<TakeCallsFn>(dlsym(m_stub, "VexaTestTakeCalls"));
        ASSERT_NE(m_takeCalls, nullptr);
        doc = dynamic_cast<CVexaFrameDoc*>(app.OpenDocumentFile(Path("beam.vmd")));
        ASSERT_NE(doc, nullptr);
        view = dynamic_cast<CVexaFrameView*>(doc->GetViews().front());
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(app.GetMainFrame()->ChooseMenuItem(ID_ANALYSIS_FRAME));
        PumpMessages();
        wnd = view->GetModelWindow();
        ASSERT_NE(wnd, nullptr);
        ASSERT_TRUE(wnd->IsWindow());
        texts.clear();
    }
    void TearDown() override {
        answer = IDNO;
        if (wnd && wnd->IsWindow()) wnd->CloseModelWindow();
        if (doc) doc->SetModifiedFlag(false);
        app.GetMainFrame()->ChooseMenuItem(ID_APP_EXIT);
        app.Run();
        app.ExitInstance();
        SetMessageBoxHandler(m_oldBoxes);
        if (m_stub) dlclose(m_stub);
        fs::remove_all(m_dir);
    }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }
    void* Stub() const { return m_stub; }
    CStructure& Project() { return *doc->GetStructure(); }
    std::string ComboText(int id, int index) { return wnd->GetControl<CComboBox>(id)->GetText(index); }
    // The dialog library's calls so far as (type, argument) pairs.
    std::vector<std::pair<int, int>> TakeCalls() {
        int raw[32] = {};
        const int n = m_takeCalls(raw, 16);
        std::vector<std::pair<int, int>> calls;
        for (int i = 0; i < n && i < 16; ++i) calls.emplace_back(raw[2 * i], raw[2 * i + 1]);
        return calls;
    }
    bool Run(int id) {
        const bool ok = wnd->ChooseMenuItem(id);
        PumpMessages();
        return ok;
    }
    bool MenuEnabled(int id) {
        CMenu& menu = wnd->GetMenu();
        MenuItem* popup = menu.PopupOf(id);
        if (!popup) return false;
        wnd->OnInitMenuPopup(*popup);
        return menu.FindItem(id)->enabled;
    }
    // The button at a position of the command bar after the idle update.
    const ToolButton& CommandButton(size_t position) {
        wnd->OnIdleUpdateCmdUI();
        return wnd->GetCommandBar()->GetButtons().at(position);
    }
    std::string OwnerFlag() {
        std::string text;
        ReadTextFile(CStructure::AdminFileName(Path("beam.vmd")), text);
        return text;
    }

    CVexaFrameApp app;
    CVexaFrameDoc* doc = nullptr;
    CVexaFrameView* view = nullptr;
    CFrameInput* wnd = nullptr;
    std::vector<std::string> texts, captions;
    int answer = IDOK;

private:
    fs::path m_dir;
    MessageBoxHandler m_oldBoxes;
    void* m_stub = nullptr;
    TakeCallsFn m_takeCalls = nullptr;
};

}  // namespace

TEST_F(ModelWindow, OpensWithTheDefaultModelAndSwapsTheSolveItemsWithTheModelCount) {
    auto* models = Project().GetModelList();
    ASSERT_EQ(models->GetCount(), 1);
    EXPECT_EQ(models->GetHead()->GetModelNo(), 0);
    EXPECT_EQ(models->GetHead()->GetModelName(), "Default All");
    // The solve stored the default model; its frame holds every element of the beam.
    EXPECT_EQ(wnd->GetFrame()->GetElementList()->size(), 10u);
    EXPECT_EQ(wnd->GetFrame(), wnd->GetStructureFrame());
    auto* combo = wnd->GetControl<CComboBox>(CFrameInput::kIdModels);
    ASSERT_EQ(combo->GetCount(), 1);
    EXPECT_EQ(combo->GetText(0), "    0   Default All         ");
    EXPECT_EQ(wnd->GetChangeFlags().resultsInvalid, 0);
    EXPECT_EQ(wnd->GetWindowText(), "Frame");
    EXPECT_EQ(wnd->GetMenuId(), 1);
    EXPECT_TRUE(app.GetMainFrame()->IsWindowEnabled());
    EXPECT_TRUE(MenuEnabled(ID_MW_SOLVE));
    EXPECT_FALSE(MenuEnabled(ID_MW_SOLVE_ANALYSIS));

    const std::string lines = kTwoModels;
    ASSERT_GE(Project().CommandConvert(&lines, nullptr, 0), 0);
    wnd->RefreshModel();
    EXPECT_EQ(combo->GetCount(), 3);
    EXPECT_FALSE(MenuEnabled(ID_MW_SOLVE));
    EXPECT_TRUE(MenuEnabled(ID_MW_SOLVE_ANALYSIS));
    EXPECT_TRUE(texts.empty()) << texts[0];
}

TEST_F(ModelWindow, EachDisplayModeSetsItsBarsLabelsCombosAndItems) {
    ASSERT_TRUE(Run(ID_MW_VIEW_SECTIONS));
    EXPECT_EQ(wnd->GetDisplayMode(), CFrameInput::kSectionMode);
    EXPECT_EQ(wnd->GetDlgItemText(CFrameInput::kIdModelsLabel), "Ref.lines:");
    EXPECT_EQ(ComboText(CFrameInput::kIdModels, 0), "    0   Beam sections       ");
    EXPECT_EQ(ComboText(CFrameInput::kIdSections, 0), "    1   Rectangle           ");
    EXPECT_TRUE(wnd->GetDlgItem(CFrameInput::kIdSections)->IsWindowVisible());
    CKeySection* shown = wnd->GetShownKeySection();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetRefLineNo(), 0);
    EXPECT_EQ(shown->GetStationNo(), 1.0);
    EXPECT_NE(shown->GetType(), -1);

    const struct {
        int mode;
        int command;
        size_t viewButtons;
        const char* label;
    } modes[] = {
        {CFrameInput::kSectionMode, ID_MW_VIEW_SECTIONS, 4, "Ref.lines:"},
        {CFrameInput::kFrameMode, ID_MW_VIEW_FRAME, 23, "Models:"},
    };
    const int sectionItems[] = {ID_MW_STEP_SECTIONS, ID_MW_PLOT_SECT_RES};
    const int frameItems[] = {ID_MW_PLOT_RES, ID_MW_PLOT_TRAF_POS, ID_MW_PLOT_STEEL, ID_MW_VISIBLE, ID_MW_VIEW};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.label);
        ASSERT_TRUE(Run(m.command));
        const bool section = m.mode == CFrameInput::kSectionMode;
        EXPECT_EQ(wnd->GetViewBar()->GetButtons().size(), m.viewButtons);
        EXPECT_EQ(wnd->GetDlgItemText(CFrameInput::kIdModelsLabel), m.label);
        for (int id : sectionItems) EXPECT_EQ(MenuEnabled(id), section) << id;
        for (int id : frameItems) EXPECT_EQ(MenuEnabled(id), !section) << id;
        for (size_t pos = 11; pos <= 14; ++pos) {
            EXPECT_EQ(CommandButton(pos).IsIndeterminate(), section) << pos;
            EXPECT_EQ(CommandButton(pos).enabled, !section) << pos;
        }
        EXPECT_EQ(CommandButton(15).IsIndeterminate(), !section);
        EXPECT_EQ(CommandButton(15).enabled, section);
        EXPECT_EQ(CommandButton(6).check, section ? 0 : 1);  // "View frame" pressed
        EXPECT_EQ(CommandButton(7).check, section ? 1 : 0);
        EXPECT_EQ(wnd->GetDlgItem(CFrameInput::kIdSections)->IsWindowVisible(), section);
    }
    EXPECT_EQ(ComboText(CFrameInput::kIdModels, 0), "    0   Default All         ");
    // A mode's own item opens its window: "Step sections..." the step dialog.
    ASSERT_TRUE(Run(ID_MW_VIEW_SECTIONS));
    bool stepDialog = false;
    PushModalScript([&](CWnd& w) {
        stepDialog = dynamic_cast<CSectionStepDlg*>(&w) != nullptr;
        static_cast<CDialog&>(w).EndDialog(IDCANCEL);
    });
    ASSERT_TRUE(Run(ID_MW_STEP_SECTIONS));
    ClearModalScripts();
    EXPECT_TRUE(stepDialog);
    EXPECT_TRUE(texts.empty());
}

// An open attributes window follows the display mode: the other mode's dialog takes its place
// and its window goes; with none open, a switch opens none.
TEST_F(ModelWindow, TheOpenAttributesWindowFollowsTheDisplayMode) {
    ASSERT_TRUE(Run(ID_MW_VIEW_SECTIONS));
    ASSERT_TRUE(Run(ID_MW_VIEW_FRAME));
    EXPECT_EQ(wnd->GetDisplayDialog(CAttributesFrameDlg::kTemplateId), nullptr);
    EXPECT_EQ(wnd->GetDisplayDialog(CAttributesDesignDlg::kTemplateId), nullptr);
    ASSERT_TRUE(Run(ID_MW_ATTRIBUTES));
    CDialog* frame = wnd->GetDisplayDialog(CAttributesFrameDlg::kTemplateId);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->IsWindow());
    Rect place = frame->GetWindowRect();
    place.x = 40, place.y = 60;
    frame->MoveWindow(place);
    ASSERT_TRUE(Run(ID_MW_VIEW_SECTIONS));
    CDialog* section = wnd->GetDisplayDialog(CAttributesDesignDlg::kTemplateId);
    ASSERT_NE(section, nullptr);
    EXPECT_TRUE(section->IsWindow());
    EXPECT_EQ(section->GetWindowRect().x, 40);
    EXPECT_EQ(section->GetWindowRect().y, 60);
    EXPECT_FALSE(frame->IsWindow());
    ASSERT_TRUE(Run(ID_MW_VIEW_FRAME));
    EXPECT_TRUE(frame->IsWindow());
    EXPECT_FALSE(section->IsWindow());
    // Closed, the next switch opens nothing.
    frame->DestroyWindow();
    ASSERT_TRUE(Run(ID_MW_VIEW_SECTIONS));
    EXPECT_FALSE(section->IsWindow());
    EXPECT_TRUE(texts.empty()) << texts[0];
}

TEST_F(ModelWindow, ShowsAnEmptySectionWhereNoneCanBeMade) {
    ASSERT_TRUE(Run(ID_MW_VIEW_SECTIONS));
    int line = 0;
    double station = 99.0;  // reference line 0 has no cross-section 99
    EXPECT_EQ(wnd->ShowKeySection(nullptr, &line, &station), 0);
    EXPECT_EQ(wnd->GetShownKeySection()->GetType(), -1);
    // Without a line or a station nothing is made at all.
    EXPECT_EQ(wnd->ShowKeySection(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(wnd->GetShownKeySection()->GetType(), -1);
    station = 1.0;
    EXPECT_EQ(wnd->ShowKeySection(nullptr, &line, &station), 1);
    ASSERT_TRUE(Run(ID_MW_VIEW_FRAME));
    EXPECT_EQ(wnd->ShowKeySection(nullptr, &line, &station), 0);  // frame mode shows no section
}

TEST_F(ModelWindow, PaintsTheCombosFromTheRightEdgeAndCopiesAKeptImage) {
    ASSERT_TRUE(wnd->Resize(900, 600));
    PumpMessages();
    CRecordDC dc(DeviceKind::Screen, 96.0, 900, 600);
    const int before = wnd->GetRenderCount();
    wnd->Paint(dc);
    EXPECT_EQ(wnd->GetRenderCount(), before + 1);
    const struct {
        int id, x, y;
    } places[] = {
        {CFrameInput::kIdModels, 720, 5},
        {CFrameInput::kIdModelsLabel, 670, 10},
        {CFrameInput::kIdSelection, 480, 5},
        {CFrameInput::kIdSelectionLabel, 418, 10},  // its label is wide enough for "Selection:"
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.id);
        EXPECT_EQ(wnd->GetDlgItem(p.id)->GetWindowRect().x, p.x);
        EXPECT_EQ(wnd->GetDlgItem(p.id)->GetWindowRect().y, p.y);
    }
    // The drawing below y 60 comes to the screen in one copy; the frame itself went off screen.
    ASSERT_EQ(dc.Primitives().size(), 1u);
    EXPECT_EQ(dc.Primitives()[0].kind, DrawPrimitive::Blit);
    EXPECT_EQ(dc.Primitives()[0].points[0], CPoint(0, CFrameInput::kDrawingTop));
    // Something of the beam was drawn into the picture.
    CImageDC* picture = wnd->GetPicture();
    ASSERT_NE(picture, nullptr);
    int dark = 0;
    for (std::uint32_t px : picture->GetPixels()) dark += (px & 0xffffff) != 0xffffff;
    EXPECT_GT(dark, 0);

    wnd->Paint(dc);
    EXPECT_EQ(wnd->GetRenderCount(), before + 2);  // one render per paint
    dc.Clear();
    wnd->SetKeepImage(1);
    wnd->Paint(dc);
    EXPECT_EQ(wnd->GetRenderCount(), before + 2);
    ASSERT_EQ(dc.Primitives().size(), 1u);
    EXPECT_EQ(dc.Primitives()[0].kind, DrawPrimitive::Blit);
    EXPECT_EQ(wnd->GetKeepImage(), 0);
    // The view's hint 1076 (a window moved) keeps the image too.
    view->OnUpdate(nullptr, 1076);
    EXPECT_EQ(wnd->GetKeepImage(), 1);
}

TEST_F(ModelWindow, AMaximiseScalesOnlyAZoomedViewAndARestoreTakesItBack) {
    const CSize first = wnd->GetFirstClientSize();
    EXPECT_EQ(first, CSize(687, 539));  // template 134, 458 x 332 dialog units
    const struct {
        const char* what;
        double zoomOrgX;
        double maximised;
    } cases[] = {{"zoomed", 0.2, 2.0}, {"not zoomed", 0.0, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CFrameDrawAtt* att = wnd->GetFrameDrawAtt();
        att->SetZoomOrgX(c.zoomOrgX);
        att->SetZoomSizeFac(1.0);
        ASSERT_TRUE(wnd->Resize(first.cx * 2, first.cy * 2, SIZE_MAXIMIZED));
        EXPECT_DOUBLE_EQ(wnd->GetSizeRatioX(), 2.0);
        EXPECT_DOUBLE_EQ(wnd->GetFrameDrawAtt()->GetZoomSizeFac(), c.maximised);
        EXPECT_EQ(view->GetModelWindowSizeType(), static_cast<int>(SIZE_MAXIMIZED));
        ASSERT_TRUE(wnd->Resize(first.cx, first.cy, SIZE_RESTORED));
        EXPECT_DOUBLE_EQ(wnd->GetFrameDrawAtt()->GetZoomSizeFac(), 1.0);
        EXPECT_DOUBLE_EQ(wnd->GetFrameDrawAtt()->GetHorSizeFac(), 1.0);
    }
}

TEST_F(ModelWindow, ChangeNotificationsDeleteTheirResultsAndSetTheReportLevelOfTheClose) {
    CMemResBase* store = Project().GetMemResBasePtr();
    ASSERT_EQ(store->AnyResults(1, 0), 1);  // load cases
    ASSERT_EQ(store->AnyResults(2, 0), 1);  // load combinations

    wnd->OnLoadCombDataChanged();
    EXPECT_EQ(store->AnyResults(2, 0), 0);
    EXPECT_EQ(store->AnyResults(1, 0), 1);
    EXPECT_EQ(wnd->GetChangeFlags().loadCombsChanged, 1);
    EXPECT_EQ(wnd->GetChangeFlags().resultsInvalid, 0);

    wnd->OnLoadDataChanged();
    EXPECT_EQ(store->AnyResults(1, 0), 0);
    EXPECT_EQ(wnd->GetChangeFlags().loadsChanged, 1);
    EXPECT_EQ(wnd->GetChangeFlags().resultsInvalid, 1);
    answer = IDNO;
    ASSERT_TRUE(wnd->CloseModelWindow());
    EXPECT_EQ(wnd->GetReportRebuildLevel(), 1);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "Do you want to save changes before closing the window?");
    EXPECT_EQ(captions[0], "Save");
}

TEST_F(ModelWindow, TheCloseRebuildsTheReportFromTheLowestChapterAChangeTouched) {
    const struct {
        const char* what;
        int change;  // 0 none, 1 combinations, 2 loads, 3 structure, 4 reference lines
        int level;
        bool asked;
    } cases[] = {
        {"no change", 0, 0, false}, {"combinations", 1, 3, true},    {"loads", 2, 1, true},
        {"structure", 3, 1, true},  {"reference lines", 4, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!wnd->IsWindow()) {
            ASSERT_TRUE(app.GetMainFrame()->ChooseMenuItem(ID_ANALYSIS_FRAME));
            PumpMessages();
            wnd = view->GetModelWindow();
            ASSERT_TRUE(wnd->IsWindow());
        }
        EXPECT_TRUE(app.GetMainFrame()->IsWindowEnabled());
        switch (c.change) {
        case 1: wnd->OnLoadCombDataChanged(); break;
        case 2: wnd->OnLoadDataChanged(); break;
        case 3: wnd->OnModelDataChanged(); break;
        case 4: wnd->OnRefLineDataChanged(); break;
        default: break;
        }
        texts.clear();
        answer = IDNO;
        ASSERT_TRUE(Run(ID_MW_CLOSE));
        EXPECT_FALSE(wnd->IsWindow());
        EXPECT_EQ(texts.size(), c.asked ? 1u : 0u);
        EXPECT_EQ(wnd->GetReportRebuildLevel(), c.level);
        EXPECT_TRUE(app.GetMainFrame()->IsWindowEnabled());
    }
}

TEST_F(ModelWindow, RebuildsTheNodesAndSupportsFromTheirStoredTexts) {
    std::string nodes, supports;
    ASSERT_EQ(Project().GetASCIICommand(1001, &nodes), 1);
    ASSERT_EQ(Project().GetASCIICommand(1003, &supports), 1);
    ASSERT_FALSE(nodes.empty());
    Project().EmptyNodeList();
    wnd->RebuildNodesAndBoundConds();
    auto* list = Project().GetNodeList();
    ASSERT_EQ(list->GetCount(), 11);
    int supported = 0;
    for (CNode* n : *list) {
        bool fixed = false;
        for (int dof = 0; dof < 6; ++dof) fixed = fixed || n->GetFix(dof) != 0;
        supported += fixed;
    }
    EXPECT_EQ(supported, 2);
    EXPECT_NE(Project().GetNodePtr(1)->GetFix(2), 0);
}

TEST_F(ModelWindow, TheOtherProgramsLockRefusesEveryChangingCommand) {
    ASSERT_TRUE(WriteTextFile(CStructure::AdminFileName(Path("beam.vmd")), "1\n"));
    const int commands[] = {ID_MW_SOLVE, ID_MW_RELOAD, ID_MW_SECTIONS, ID_MW_ALIASES};
    for (int id : commands) {
        SCOPED_TRACE(id);
        texts.clear();
        ASSERT_TRUE(Run(id));
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0], kLocked);
    }
    EXPECT_EQ(OwnerFlag(), "1\n");
    EXPECT_EQ(Project().GetModelList()->GetCount(), 1);
    EXPECT_EQ(Project().GetMemResBasePtr()->AnyResults(1, 0), 1);
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(ModelWindow, TheCloseQuestionCancelsSavesOrReadsTheProjectBack) {
    wnd->OnLoadDataChanged();
    ASSERT_EQ(Project().GetMemResBasePtr()->AnyResults(1, 0), 0);
    answer = IDCANCEL;
    EXPECT_FALSE(wnd->CloseModelWindow());
    EXPECT_TRUE(wnd->IsWindow());
    EXPECT_TRUE(app.GetMainFrame()->IsWindowEnabled());

    // No: the change list goes, the owner flag is released and the project is as saved again.
    answer = IDNO;
    texts.clear();
    ASSERT_TRUE(wnd->CloseModelWindow());
    EXPECT_FALSE(wnd->IsWindow());
    EXPECT_EQ(texts.size(), 1u);
    EXPECT_EQ(OwnerFlag(), "0\n");
    EXPECT_TRUE(Project().GetChangesList() == nullptr || Project().GetChangesList()->IsEmpty());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(Project().GetMemResBasePtr()->AnyResults(1, 0), 1);

    // Yes: the project is saved (without its deleted results) and the flag released.
    ASSERT_TRUE(app.GetMainFrame()->ChooseMenuItem(ID_ANALYSIS_FRAME));
    PumpMessages();
    wnd = view->GetModelWindow();
    wnd->OnLoadDataChanged();
    EXPECT_EQ(OwnerFlag(), "2\n");
    answer = IDYES;
    ASSERT_TRUE(wnd->CloseModelWindow());
    EXPECT_EQ(OwnerFlag(), "0\n");
    EXPECT_FALSE(doc->IsModified());
    CVexaFrameDoc reread;
    ASSERT_TRUE(reread.OnOpenDocument(Path("beam.vmd")));
    SetActiveDocument(doc);
    EXPECT_EQ(reread.GetStructure()->GetMemResBasePtr()->AnyResults(1, 0), 0);
    EXPECT_EQ(reread.GetStructure()->GetModelList()->GetCount(), 1);  // "Default All" was saved
}

// Read input file in the main window, the model window closed: a file read marks the project
// modified, so that Exit asks before the change is lost; a cancelled dialog changes nothing.
TEST_F(ModelWindow, ReadInputFileOfTheMainWindowMarksTheProjectModifiedWhenAFileWasRead) {
    answer = IDNO;
    ASSERT_TRUE(wnd->CloseModelWindow());
    using SetReadFn = void (*)(int);
    const auto setRead = reinterpret_cast<SetReadFn>(dlsym(Stub(), "VexaTestSetReadAnswer"));
    ASSERT_NE(setRead, nullptr);
    for (const auto& [read, modified] : {std::pair{0, false}, std::pair{1, true}}) {
        SCOPED_TRACE(read);
        doc->SetModifiedFlag(false);
        setRead(read);
        TakeCalls();
        ASSERT_TRUE(app.GetMainFrame()->ChooseMenuItem(ID_READ_INPUT_FILE));
        PumpMessages();
        EXPECT_EQ(TakeCalls(), (std::vector<std::pair<int, int>>{{1, 0}}));
        EXPECT_EQ(doc->IsModified(), modified);
    }
    setRead(0);
    doc->SetModifiedFlag(false);
}

// The main window stays usable beside the model window: Analysis/Frame brings the open window
// forward instead of making a second one, Read input file goes through the model window's own
// road, and File Exit closes the model window first through its close question: Cancel keeps
// both windows, No closes the model window and ends the program with 0.
TEST_F(ModelWindow, TheMainWindowsCommandsGoThroughItAndExitClosesItFirst) {
    ASSERT_TRUE(app.GetMainFrame()->ChooseMenuItem(ID_ANALYSIS_FRAME));
    PumpMessages();
    EXPECT_EQ(view->GetModelWindow(), wnd);
    EXPECT_TRUE(wnd->IsWindow());
    EXPECT_EQ(CWnd::GetActiveWindow(), wnd);

    TakeCalls();
    doc->SetModifiedFlag(false);
    ASSERT_TRUE(app.GetMainFrame()->ChooseMenuItem(ID_READ_INPUT_FILE));
    PumpMessages();
    EXPECT_EQ(TakeCalls(), (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_TRUE(doc->IsModified());  // the model window's road: the project may have changed
    doc->SetModifiedFlag(false);

    wnd->OnLoadDataChanged();
    answer = IDCANCEL;
    texts.clear();
    ASSERT_TRUE(app.GetMainFrame()->ChooseMenuItem(ID_APP_EXIT));
    PumpMessages();
    EXPECT_EQ(texts, std::vector<std::string>{"Do you want to save changes before closing the window?"});
    EXPECT_TRUE(wnd->IsWindow());
    EXPECT_TRUE(app.GetMainFrame()->IsWindow());

    answer = IDNO;
    texts.clear();
    ASSERT_TRUE(app.GetMainFrame()->ChooseMenuItem(ID_APP_EXIT));
    PumpMessages();
    EXPECT_EQ(texts, std::vector<std::string>{"Do you want to save changes before closing the window?"});
    EXPECT_FALSE(wnd->IsWindow());
    EXPECT_EQ(wnd->GetReportRebuildLevel(), 1);
    EXPECT_FALSE(app.GetMainFrame()->IsWindow());
    // The loop ends with 0, and the closed document, its frames and the model window go.
    EXPECT_EQ(app.Run(), 0);
    wnd = nullptr, view = nullptr, doc = nullptr;
}

TEST_F(ModelWindow, RegistersTheToolTipsOfBothBarsAndShowsTheSectionBarsTips) {
    const std::vector<std::string> command = {"Save",
                                              "",
                                              "Plot attributes",
                                              "Print",
                                              "Copy to document",
                                              "",
                                              "View frame",
                                              "View sections",
                                              "",
                                              "Solve",
                                              "",
                                              "Plot results",
                                              "Plot traffic position results",
                                              "Plot steel design results",
                                              "Plot concrete design results",
                                              "Plot section results",
                                              "",
                                              "List results",
                                              "",
                                              "Reload database!",
                                              "Clear all loaded results!"};
    std::vector<std::string> tips;
    for (const ToolButton& b : wnd->GetCommandBar()->GetButtons()) tips.push_back(b.tip);
    EXPECT_EQ(tips, command);
    ASSERT_EQ(wnd->GetViewBar()->GetButtons().size(), 23u);
    EXPECT_EQ(wnd->GetViewBar()->GetButtons()[17].id, ID_MW_DYNAMIC_PAN);
    EXPECT_EQ(wnd->GetViewBar()->GetButtons()[17].tip, "Dynamic pan/rotation");
    // One tool per button of both bars, each tip the string of its command in the frame view bar.
    const auto& tools = wnd->GetToolTips();
    ASSERT_EQ(tools.size(), 15u + 21u);
    EXPECT_EQ(tools[0].text, "Save");
    EXPECT_EQ(tools[15].id, 33118);
    EXPECT_EQ(tools[15].text, "Zoom in");
    for (size_t i = 15; i < tools.size(); ++i) {
        std::string text;
        ASSERT_TRUE(FrameResources().FindString(tools[i].id, text)) << tools[i].id;
        EXPECT_EQ(text, tools[i].text);
    }
    ASSERT_TRUE(wnd->ClickToolButton(ID_MW_VIEW_SECTIONS_BUTTON));
    PumpMessages();
    tips.clear();
    for (const ToolButton& b : wnd->GetViewBar()->GetButtons()) tips.push_back(b.tip);
    EXPECT_EQ(tips, (std::vector<std::string>{"Zoom in", "Zoom out", "Zoom marked area", "No zoom"}));
}

TEST_F(ModelWindow, ListsTheStructureFrameOrTheChosenModelsFrame) {
    ASSERT_TRUE(Run(ID_MW_LIST));
    const std::string lines = kTwoModels;
    ASSERT_GE(Project().CommandConvert(&lines, nullptr, 0), 0);
    wnd->RefreshModel();
    // The combo is sorted by its text: "    1   Left half" is the second entry.
    ASSERT_TRUE(wnd->SelectItem(CFrameInput::kIdModels, 1));
    PumpMessages();
    ASSERT_NE(wnd->GetFrame(), wnd->GetStructureFrame());
    EXPECT_EQ(wnd->GetFrame()->GetModelNo(), 1);
    EXPECT_EQ(wnd->GetFrame()->GetElementList()->size(), 5u);
    ASSERT_TRUE(wnd->ExecuteCommand(ID_MW_CONTEXT_LIST));
    EXPECT_EQ(TakeCalls(), (std::vector<std::pair<int, int>>{{10, 1}, {10, 2}}));
}

TEST_F(ModelWindow, ClearAllEmptiesTheLoadedForcesAndKeepsTheStore) {
    CFrameDrawAtt* att = wnd->GetFrameDrawAtt();
    att->SetOrderedPlotType(1);
    att->SetShowSecFor(1);
    att->AddLCombResToPlot(1);
    wnd->RefreshModel();
    double forces[6] = {};
    ASSERT_EQ(wnd->GetFrame()->GetSectForces(5, 0, 1, forces), 1);
    // Element 5 starts 4 m from the support under 10 kN/m: M = q x (L - x) / 2 = 10 * 4 * 6 / 2.
    EXPECT_NEAR(forces[3], 120.0, 1e-3);
    ASSERT_TRUE(Run(ID_MW_CLEAR_ALL));
    EXPECT_EQ(wnd->GetFrame()->GetSectForces(5, 0, 1, forces), 0);
    EXPECT_TRUE(wnd->GetFrameDrawAtt()->GetLCombResToPlotList()->empty());
    EXPECT_EQ(Project().GetMemResBasePtr()->AnyResults(1, 0), 1);
}

// The model window's, the tendon design window's and any other bar of the program: a user tells
// the buttons apart by their pictures.
TEST(ModelWindowToolBars, EveryButtonHasAPictureOfItsOwn) {
    ExpectEveryToolButtonHasAPictureOfItsOwn(FrameResources(), IDR_FRAME_MAIN);
}
