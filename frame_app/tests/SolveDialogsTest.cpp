// The frame program's solve dialogs, the dynamic-properties listing and the program information,
// opened headless from the model window over projects vexa-batch made from the examples: real
// analyses run, the clock stepped by hand for the two-second waits and the five-second count-down
// of the messages dialog.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "frame_app/FrameApp.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/results/ListDynPropDlg.h"
#include "frame_app/results/SolveDlg.h"
#include "frame_app/shell/ErrAndWarDlg.h"
#include "frame_app/shell/FrameResources.h"
#include "frame_app/shell/ProgInfo.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "frame_app/shell/VexaFrameView.h"
#include "model/Analysis.h"
#include "model/EigenMode.h"
#include "model/FrameDrawAtt.h"
#include "model/MemResBase.h"
#include "model/Model.h"
#include "model/Structure.h"
#include "platform/ActiveDocument.h"
#include "platform/Clock.h"
#include "platform/TextFile.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DlgLibrary.h"
#include "tests/support/BatchRun.h"
#include "tests/support/ErrorFileEntries.h"
#include "tests/support/ProgramShell.h"
#include "tests/support/TestPaths.h"

using namespace vx;
using namespace vx::programtest;
namespace fs = std::filesystem;

namespace {

const std::string kExamples = VEXA_TEST_DATA + "/../../examples/";
constexpr double kPi = 3.14159265358979;
// The runs' forces against the closed forms: within 0.1 % (the stored results differ from them in
// the fifth digit).
constexpr double kForceTolerance = 1e-3;

// An example's text without the lines that start with one of the keywords.
std::string ExampleWithout(const std::string& name, std::initializer_list<const char*> keywords) {
    std::string text;
    EXPECT_TRUE(ReadTextFile(kExamples + name, text)) << name;
    std::istringstream in(text);
    std::string out, line;
    while (std::getline(in, line)) {
        bool drop = false;
        for (const char* k : keywords) drop = drop || line.rfind(k, 0) == 0;
        if (!drop) out += line + "\n";
    }
    return out;
}

std::string SimpleBeam() { return ExampleWithout("simple-beam-solve.inp", {"SOLVE", "CALCCOMB"}); }

// Two models of all ten elements, each with a static analysis of one load case.
constexpr const char* kTwoAnalyses = "MODEL, 1,, 3, 1, 10, 1, \"Dead model\"\n"
                                     "MODEL, 2,, 3, 1, 10, 1, \"Live model\"\n"
                                     "CALCGRP, 1, STATIC, 1, 1, 1, \"Dead\"\n"
                                     "CALCGRP, 2, STATIC, 2, 2, 1, \"Live\"\n"
                                     "ANALYSIS, 1, 1, 1, 0, 0, \"Dead\"\n"
                                     "ANALYSIS, 2, 2, 2, 0, 0, \"Live\"\n";

// The clock of the test: it moves only when the program waits, and keeps what the status window
// of the dialog that waits says then and how long the wait is.
class WaitClock : public CManualTicks {
public:
    void WaitUntil(std::int64_t ms) override {
        if (watched && ms > Now()) waits.emplace_back(watched->GetDlgItemText(watchedId), ms - Now());
        CManualTicks::WaitUntil(ms);
    }
    CDialog* watched = nullptr;
    int watchedId = 0;
    std::vector<std::pair<std::string, std::int64_t>> waits;
};

using LastListingFn = const char* (*)();

class SolveDialogs : public ::testing::Test {
protected:
    void TearDown() override {
        ClearModalScripts();
        if (wnd && wnd->IsWindow()) {
            doc->SetModifiedFlag(false);
            wnd->CloseModelWindow();
        }
        if (doc) doc->SetModifiedFlag(false);
        if (m_open) {
            app.GetMainFrame()->ChooseMenuItem(ID_APP_EXIT);
            app.Run();
            app.ExitInstance();
            SetMessageBoxHandler(m_oldBoxes);
        }
        SetTickSource(m_oldTicks);
        if (m_stub) dlclose(m_stub);
        if (!m_dir.empty()) fs::remove_all(m_dir);
    }
    // vexa-batch makes the project of the input text; the program opens it and its model window.
    void Open(const std::string& input) {
        ASSERT_NO_FATAL_FAILURE(Begin(input));
        const auto batch = test::RunBatch({"--save", "project.vmd", Path("project.inp")}, m_dir);
        ASSERT_EQ(batch.exitCode, 0) << batch.out << batch.err;
        ASSERT_TRUE(app.InitInstance());
        app.GetDlgLibrary().Free();
        ASSERT_TRUE(app.GetDlgLibrary().Load(VEXA_FRAME_STUB_DLG_DIR));
        m_stub = dlopen((VEXA_FRAME_STUB_DLG_DIR + "/libIVexaDlg44.so").c_str(), RTLD_NOW);
        ASSERT_NE(m_stub, nullptr);
        m_lastListing = reinterpret_cast<LastListingFn>(dlsym(m_stub, "VexaTestLastListing"));
        ASSERT_NE(m_lastListing, nullptr);
        doc = dynamic_cast<CVexaFrameDoc*>(app.OpenDocumentFile(Path("project.vmd")));
        ASSERT_NE(doc, nullptr);
        ASSERT_NO_FATAL_FAILURE(OpenModelWindow());
    }
    // A new project (no start dialog), the input text read into it as Read input file reads it,
    // saved under a name of its own through Save As, and its model window.
    void NewSavedProject(const std::string& input) {
        ASSERT_NO_FATAL_FAILURE(Begin(input));
        ASSERT_TRUE(app.InitInstance());
        app.GetDlgLibrary().Free();
        ASSERT_TRUE(app.GetMainFrame()->ChooseMenuItem(ID_FILE_NEW));
        PumpMessages();
        doc = dynamic_cast<CVexaFrameDoc*>(GetActiveDocument());
        ASSERT_NE(doc, nullptr);
        Project().ReadCommandFile(Path("project.inp"), nullptr, 1);
        const std::string saved = Path("project.vmd");
        FileDialogHandler old = SetFileDialogHandler([&](const FileDialogRequest&, std::string& path) {
            path = saved;
            return true;
        });
        ASSERT_TRUE(app.GetMainFrame()->ChooseMenuItem(ID_FILE_SAVE_AS));
        PumpMessages();
        SetFileDialogHandler(old);
        ASSERT_EQ(doc->GetPathName(), saved);
        ASSERT_NO_FATAL_FAILURE(OpenModelWindow());
    }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }
    CStructure& Project() { return *doc->GetStructure(); }
    CMemResBase& Store() { return *Project().GetMemResBasePtr(); }
    bool Run(int id) {
        const bool ok = wnd->ChooseMenuItem(id);
        PumpMessages();
        return ok;
    }
    // Section force component (0 PL ... 5 MN) of a result code and number; NaN when not stored.
    double Force(int element, double xOverL, int code, int number, int component) {
        double f[6] = {};
        int limitState = 0, longTerm = 0;
        if (!Store().SectionForceInBase(0, BASE_GET, 0, element, xOverL, code, number, limitState, longTerm, f))
            return std::nan("");
        return f[component];
    }
    std::string LastListing() { return m_lastListing(); }
    // The solve dialog watched by the clock: its status window at every wait.
    void Watch(CWnd& w, int statusId) {
        clock.watched = &static_cast<CDialog&>(w);
        clock.watchedId = statusId;
    }

    CVexaFrameApp app;
    CVexaFrameDoc* doc = nullptr;
    CVexaFrameView* view = nullptr;
    CFrameInput* wnd = nullptr;
    std::vector<std::string> boxes;
    WaitClock clock;

private:
    // A folder of its own with the input text, the boxes collected, the clock the test's.
    void Begin(const std::string& input) {
        m_dir = fs::temp_directory_path() / ("vexa-solve-dialogs-" + std::to_string(getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        ASSERT_TRUE(WriteTextFile(Path("project.inp"), input));
        m_oldBoxes = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
            boxes.push_back(text);
            return IDOK;
        });
        m_oldTicks = SetTickSource(&clock);
        m_open = true;
    }
    // The document's model window, opened from the main window's menu.
    void OpenModelWindow() {
        view = dynamic_cast<CVexaFrameView*>(doc->GetViews().front());
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(app.GetMainFrame()->ChooseMenuItem(ID_ANALYSIS_FRAME));
        PumpMessages();
        wnd = view->GetModelWindow();
        ASSERT_NE(wnd, nullptr);
        boxes.clear();
    }

    fs::path m_dir;
    bool m_open = false;
    MessageBoxHandler m_oldBoxes;
    CTickSource* m_oldTicks = nullptr;
    void* m_stub = nullptr;
    LastListingFn m_lastListing = nullptr;
};

constexpr int kML = 3, kPN = 2;
constexpr int kLoadcaseRes = 1, kCombinationRes = 2;

// The dialogs with the end of their modal loop in view.
class SolveProbe : public CSolveDlg {
public:
    using CSolveDlg::CSolveDlg;
    using CWnd::IsModalLoopEnded;
};
class ListDynPropProbe : public CListDynPropDlg {
public:
    using CListDynPropDlg::CListDynPropDlg;
    using CWnd::IsModalLoopEnded;
};

}  // namespace

// ==== "&Solve..." on a project of one model

TEST_F(SolveDialogs, SolveStaticWithTheRecalculationEndsOkAndFormsTheCombinations) {
    ASSERT_NO_FATAL_FAILURE(Open(SimpleBeam()));
    ASSERT_EQ(wnd->GetChangeFlags().resultsInvalid, 1);
    ASSERT_EQ(Store().AnyResults(0, 0), 0);
    std::vector<std::string> shown;
    PushModalScript([&](CWnd& w) {
        auto& d = static_cast<CDialog&>(w);
        // Every box unticked, 10 and 5 modes, "Ready!", lateral buckling out of sight.
        for (int type = 1; type <= 8; ++type) EXPECT_EQ(d.IsDlgButtonChecked(CSolveDlg::TypeBox(type)), 0) << type;
        EXPECT_FALSE(d.GetDlgItem(CSolveDlg::kIdLateral)->IsWindowVisible());
        EXPECT_FALSE(d.GetDlgItem(CSolveDlg::kIdModes)->IsWindowEnabled());
        shown = {d.GetWindowText(), d.GetDlgItemText(CSolveDlg::kIdModes), d.GetDlgItemText(CSolveDlg::kIdEulerModes),
                 d.GetDlgItemText(CSolveDlg::kIdStatus)};
        EXPECT_TRUE(w.Click(CSolveDlg::kIdStatic));
        EXPECT_TRUE(w.Click(CSolveDlg::kIdRecalc));
        EXPECT_TRUE(w.Click(CSolveDlg::kIdSave));
        EXPECT_TRUE(w.Click(CSolveDlg::kIdStart));
    });
    const fs::file_time_type before = fs::last_write_time(Path("project.vmd"));
    ASSERT_TRUE(Run(ID_MW_SOLVE));
    EXPECT_NE(fs::last_write_time(Path("project.vmd")), before);
    EXPECT_EQ(shown, (std::vector<std::string>{"Solve", "10", "5", "Ready!"}));
    EXPECT_EQ(boxes, std::vector<std::string>{});
    // What ran is said in the main window's status bar and in the error file.
    const std::string ran = "Solve done: Static analysis; Ordinary loads";
    ASSERT_NE(app.GetMainFrame()->GetStatusBar(), nullptr);
    EXPECT_EQ(app.GetMainFrame()->GetStatusBar()->GetMessageText(), ran);
    std::string errors;
    Project().LoadErrFileToString(&errors);
    EXPECT_NE(errors.find(ran), std::string::npos) << errors;
    EXPECT_EQ(wnd->GetChangeFlags().resultsInvalid, 0);
    // Combination 10 = 1.35 x dead + 1.5 x live of a 10 m span; element 5 starts at x = 4 m:
    // M = q x (L - x) / 2 = 19.5 * 4 * 6 / 2 = 234.0 kNm, V = q (L / 2 - x) = 19.5 kN.
    EXPECT_NEAR(std::fabs(Force(5, 0.0, kCombinationRes, 10, kML)), 234.0, 234.0 * kForceTolerance);
    EXPECT_NEAR(std::fabs(Force(5, 0.0, kCombinationRes, 10, kPN)), 19.5, 19.5 * kForceTolerance);
    EXPECT_EQ(doc->GetRecalcCombAfterSolve(), 1);
    // The tick is the document's: the solve-analysis dialog opens with it.
    int ticked = -1;
    PushModalScript([&](CWnd& w) {
        ticked = static_cast<CDialog&>(w).IsDlgButtonChecked(CSolveAnalysisDlg::kIdRecalc);
        static_cast<CDialog&>(w).EndDialog(IDCANCEL);
    });
    CSolveAnalysisDlg analyses(wnd);
    analyses.DoModal();
    EXPECT_EQ(ticked, 1);
}

// A solve from the model window leaves the error-file entries a vexa-batch run of the same model
// leaves (the analysis information and its status), whether the project was opened or made new
// and then saved; a run that fails (a beam on no supports) says it failed, in the file, the status
// bar and the messages shown, and its results do not count as current.
struct ErrorFileCase {
    const char* name;
    bool makeNew, supported;
};
class SolveErrorFile : public SolveDialogs, public ::testing::WithParamInterface<ErrorFileCase> {};

TEST_P(SolveErrorFile, ASolveFromTheWindowWritesTheErrorFileOfABatchRun) {
    const ErrorFileCase& row = GetParam();
    const std::string input =
        row.supported ? SimpleBeam() : ExampleWithout("simple-beam-solve.inp", {"SOLVE", "CALCCOMB", "BOUNDINS"});
    // What vexa-batch writes for the model and its static solve, in a folder of its own.
    const fs::path batchDir = fs::temp_directory_path() / ("vexa-solve-batch-" + std::to_string(getpid()));
    fs::remove_all(batchDir);
    fs::create_directories(batchDir);
    ASSERT_TRUE(WriteTextFile((batchDir / "model.inp").string(), input));
    ASSERT_TRUE(WriteTextFile((batchDir / "solve.inp").string(), "SOLVE, STATIC\n"));
    const auto batch = test::RunBatch({"--save", "batch.vmd", "model.inp", "solve.inp"}, batchDir);
    ASSERT_EQ(batch.exitCode, row.supported ? 0 : 2) << batch.out << batch.err;
    // vexa-batch names the error file after its first command file.
    const std::string expected = test::ErrorFileEntries((batchDir / "model.err").string());
    fs::remove_all(batchDir);
    ASSERT_NE(expected.find(row.supported ? "Status: Completed" : "Status: Failed!!"), std::string::npos) << expected;

    if (row.makeNew) {
        ASSERT_NO_FATAL_FAILURE(NewSavedProject(input));
    } else {
        ASSERT_NO_FATAL_FAILURE(Open(input));
    }
    std::string messages;
    PushModalScript([&](CWnd& w) {
        EXPECT_TRUE(w.Click(CSolveDlg::kIdStatic));
        EXPECT_TRUE(w.Click(CSolveDlg::kIdStart));
    });
    // The messages of a failed run are shown; the run stops there.
    PushModalScript([&](CWnd& w) {
        messages = static_cast<CDialog&>(w).GetDlgItemText(frame::CErrAndWarDlg::kIdMessages);
        EXPECT_TRUE(w.Click(IDOK));
    });
    ASSERT_TRUE(Run(ID_MW_SOLVE));
    ClearModalScripts();
    const std::string ran =
        std::string(row.supported ? "Solve done: " : "Solve failed: ") + "Static analysis; Ordinary loads";
    EXPECT_EQ(test::ErrorFileEntries(Path("project.err")), expected + ran + "\n");
    EXPECT_EQ(app.GetMainFrame()->GetStatusBar()->GetMessageText(), ran);
    EXPECT_EQ(wnd->GetChangeFlags().resultsInvalid, row.supported ? 0 : 1);
    // The failed run's errors are shown before the run stops.
    EXPECT_EQ(messages.empty(), row.supported) << messages;
    // A window's run may show the solver's own boxes of a mechanism; a run that went through, none.
    if (row.supported) {
        EXPECT_EQ(boxes, std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Projects, SolveErrorFile,
                         ::testing::Values(ErrorFileCase{"opened", false, true},
                                           ErrorFileCase{"newThenSaved", true, true},
                                           ErrorFileCase{"noSupports", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SolveDialogs, ARunThatStopsEndsWithCancelAndKeepsOnlyTheAnalysesThatRan) {
    ASSERT_NO_FATAL_FAILURE(Open(SimpleBeam()));
    const fs::file_time_type saved = fs::last_write_time(Path("project.vmd"));
    struct Row {
        const char* name;
        std::vector<int> boxes;
        const char* modes;
        bool cancelFirst;
        // The status texts of the waits; the messages dialog's text (empty: none shown).
        std::vector<std::string> waits;
        bool staticRan;
        bool messagesShown;
        bool staysOpen;
    };
    const std::string terminating = "Solve operation is terminating due to error[s] in input data!";
    const std::string further = "Further analysis will be terminated!\r\n";
    const Row rows[] = {
        {"nothing ticked", {}, "10", false, {"No solve operation is selected!"}, false, false, false},
        {"eigen of 0 modes", {CSolveDlg::kIdStatic, CSolveDlg::kIdEigen}, "0", false, {terminating}, true, true, false},
        {"cancel before the start",
         {CSolveDlg::kIdStatic, CSolveDlg::kIdEigen},
         "10",
         true,
         {further},
         true,
         false,
         false},
        {"mode count x", {CSolveDlg::kIdStatic, CSolveDlg::kIdEigen}, "x", false, {}, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Store().DeleteAllResults();
        ClearModalScripts();
        clock.waits.clear();
        boxes.clear();
        bool errorsDialog = false, closeOnly = false;
        std::string messages;
        bool open = false;
        SolveProbe* probe = nullptr;
        PushModalScript([&](CWnd& w) {
            Watch(w, CSolveDlg::kIdStatus);
            for (int id : row.boxes) EXPECT_TRUE(w.Click(id));
            EXPECT_TRUE(w.Click(CSolveDlg::kIdRecalc));
            EXPECT_TRUE(w.Click(CSolveDlg::kIdSave));
            if (!row.boxes.empty()) {
                EXPECT_TRUE(w.Type(CSolveDlg::kIdModes, row.modes));
            }
            if (row.cancelFirst) w.PostMessage(WM_COMMAND, IDCANCEL, 0);
            EXPECT_TRUE(w.Click(CSolveDlg::kIdStart));
            open = !probe->IsModalLoopEnded();
            if (open) {
                EXPECT_TRUE(w.Click(IDCANCEL));
            }
        });
        PushModalScript([&](CWnd& w) {
            auto& d = static_cast<CDialog&>(w);
            errorsDialog = true;
            messages = d.GetDlgItemText(frame::CErrAndWarDlg::kIdMessages);
            closeOnly = !d.GetDlgItem(IDCANCEL)->IsWindowVisible() && d.GetDlgItemText(IDOK) == "Close";
            EXPECT_TRUE(w.Click(IDOK));
        });
        SolveProbe dlg(wnd);
        probe = &dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        clock.watched = nullptr;
        EXPECT_EQ(open, row.staysOpen);
        // A run that started and stopped says so and what it was, and that it failed when an
        // analysis ended failed (an eigen run of no modes); one that never started, nothing.
        const std::string how = std::string(row.name) == "eigen of 0 modes" ? "Solve failed: " : "Solve stopped: ";
        EXPECT_EQ(dlg.RunSummary(),
                  row.staticRan ? how + "Static analysis; Ordinary loads, Dynamic analysis; Eigen frequency" : "");
        std::vector<std::string> waitTexts;
        for (const auto& [text, ms] : clock.waits) {
            waitTexts.push_back(text);
            EXPECT_EQ(ms, 2000) << text;
        }
        EXPECT_EQ(waitTexts, row.waits);
        EXPECT_EQ(errorsDialog, row.messagesShown);
        if (row.messagesShown) {
            EXPECT_TRUE(closeOnly);
            EXPECT_NE(messages, "");
        }
        // The static results of the run stay (q L2 / 8 = 125.0 kNm for the dead load), nothing of
        // the eigen run, no combination; nothing saved.
        if (row.staticRan)
            EXPECT_NEAR(std::fabs(Force(5, 1.0, kLoadcaseRes, 1, kML)), 125.0, 125.0 * kForceTolerance);
        else
            EXPECT_EQ(Store().AnyResults(0, 0), 0);
        EXPECT_EQ(Store().AnyResults(kCombinationRes, 0), 0);
        if (row.cancelFirst) {
            EXPECT_TRUE(Project().GetModelPtr(0)->GetEigenModeList()->empty());
        }
        EXPECT_EQ(fs::last_write_time(Path("project.vmd")), saved);
        if (row.staysOpen) {
            EXPECT_EQ(boxes, std::vector<std::string>{kPromptInteger});
        }
    }
    ClearModalScripts();
    // Through the model window a stop leaves the results marked as not current.
    PushModalScript([](CWnd& w) { EXPECT_TRUE(w.Click(CSolveDlg::kIdStart)); });
    ASSERT_TRUE(Run(ID_MW_SOLVE));
    EXPECT_EQ(wnd->GetChangeFlags().resultsInvalid, 1);
}

TEST_F(SolveDialogs, EigenFrequenciesOfTheModesAsked) {
    ASSERT_NO_FATAL_FAILURE(Open(ExampleWithout("eigenvalues.inp", {"SOLVE", "OUTPUT"})));
    PushModalScript([](CWnd& w) {
        EXPECT_TRUE(w.Click(CSolveDlg::kIdEigen));
        EXPECT_TRUE(w.Type(CSolveDlg::kIdModes, "12"));
        EXPECT_TRUE(w.Click(CSolveDlg::kIdStart));
    });
    ASSERT_TRUE(Run(ID_MW_SOLVE));
    CModel* model0 = Project().GetModelPtr(0);
    ASSERT_NE(model0, nullptr);
    EXPECT_EQ(model0->GetNoOfModes(), 12);
    ASSERT_EQ(model0->GetEigenModeList()->size(), 12u);
    // The sideways bending of a simple beam: f1 = pi / (2 L2) sqrt(E I / m), L 20 m, E 30000 MPa,
    // I = 2 * 1**3 / 12 m4, m 5 t/m: 3.927 Hz; within 1 % for 20 elements.
    const double f1 = kPi / (2 * 20.0 * 20.0) * std::sqrt(30000e3 * (1.0 / 6.0) / 5.0);
    EXPECT_NEAR(model0->GetEigenModePtr(1)->GetEigenFreq(), f1, 0.01 * f1);
    EXPECT_EQ(wnd->GetChangeFlags().resultsInvalid, 0);
}

// ==== "&Solve analysis..." on a project of two models

TEST_F(SolveDialogs, SolveAnalysisListsAddsInNumberOrderAndSolvesTheSelected) {
    ASSERT_NO_FATAL_FAILURE(Open(SimpleBeam() + kTwoAnalyses));
    std::vector<std::string> all, selected, afterAgain, afterSolve;
    std::string info, status;
    PushModalScript([&](CWnd& w) {
        auto& d = static_cast<CDialog&>(w);
        auto* allList = d.GetControl<CListBox>(CSolveAnalysisDlg::kIdAll);
        auto* selList = d.GetControl<CListBox>(CSolveAnalysisDlg::kIdSelected);
        auto texts = [](CListBox* l) {
            std::vector<std::string> t;
            for (int i = 0; i < l->GetCount(); ++i) t.push_back(l->GetText(i));
            return t;
        };
        all = texts(allList);
        EXPECT_FALSE(d.GetDlgItem(CSolveAnalysisDlg::kIdMessages)->IsWindowEnabled());
        EXPECT_TRUE(w.SelectItem(CSolveAnalysisDlg::kIdAll, 1));
        EXPECT_TRUE(w.Click(CSolveAnalysisDlg::kIdAdd));
        EXPECT_TRUE(w.SelectItem(CSolveAnalysisDlg::kIdAll, 0));
        EXPECT_TRUE(w.Click(CSolveAnalysisDlg::kIdAdd));
        selected = texts(selList);
        EXPECT_TRUE(w.Click(CSolveAnalysisDlg::kIdAdd));
        afterAgain = texts(selList);
        // Only analysis 2 in the selected list, then solved.
        EXPECT_TRUE(w.Click(CSolveAnalysisDlg::kIdClearAll));
        EXPECT_TRUE(w.SelectItem(CSolveAnalysisDlg::kIdAll, 1));
        EXPECT_TRUE(w.Click(CSolveAnalysisDlg::kIdAdd));
        EXPECT_TRUE(w.Click(CSolveAnalysisDlg::kIdSolveSelected));
        afterSolve = texts(allList);
        status = d.GetDlgItemText(CSolveAnalysisDlg::kIdStatus);
        EXPECT_TRUE(w.SelectItem(CSolveAnalysisDlg::kIdAll, 1));
        info = d.GetDlgItemText(CSolveAnalysisDlg::kIdInfo);
        EXPECT_TRUE(w.Click(CSolveAnalysisDlg::kIdClose));
    });
    ASSERT_TRUE(Run(ID_MW_SOLVE_ANALYSIS));
    EXPECT_EQ(all, (std::vector<std::string>{"    1   Dead             ", "    2   Live             "}));
    EXPECT_EQ(selected, (std::vector<std::string>{"    1   Dead             ", "    2   Live             "}));
    EXPECT_EQ(afterAgain, selected);
    EXPECT_EQ(afterSolve, (std::vector<std::string>{"    1   Dead             ", "    2   Live  (Completed)"}));
    EXPECT_EQ(status, "Completed!");
    CAnalysis* live = Project().GetAnalysisPtr(2);
    ASSERT_NE(live, nullptr);
    int stats[CAnalysis::kRunStatCount] = {};
    live->GetRunStatistics(stats);
    EXPECT_GT(stats[0], 0);
    EXPECT_EQ(stats[4], 1);
    char lines[400];
    std::snprintf(lines, sizeof lines, "%-17s %i \r\n%-17s %5i\r\n%-17s %5i\r\n%-17s %5i\r\n%-17s %i\r\n",
                  "Eqation count:", stats[0], "Band width:", stats[1], "Block count:", stats[2],
                  "Block size:", stats[3], "Loadcase count:", stats[4]);
    EXPECT_EQ(info, std::string("Live , no.: 2 \r\nType: Ordinary static.\r\n") + lines);
    // Only the live load was solved; the window takes the results as current after the dialog.
    EXPECT_NEAR(std::fabs(Force(5, 1.0, kLoadcaseRes, 2, kML)), 50.0, 50.0 * kForceTolerance);
    EXPECT_EQ(Store().AnyResults(kLoadcaseRes, 1), 0);
    EXPECT_EQ(wnd->GetChangeFlags().resultsInvalid, 0);
}

TEST_F(SolveDialogs, StopRunAtAWarningLeavesTheLaterAnalysesUnrun) {
    // Element 10 without design sections: each static analysis warns about it.
    std::string input = SimpleBeam();
    const std::string sections = "DESGINS, 1,    10,  1,    0,    1,    0.5";
    const size_t at = input.find(sections);
    ASSERT_NE(at, std::string::npos);
    input.replace(at, sections.size(), "DESGINS, 1,    9,  1,    0,    1,    0.5");
    ASSERT_NO_FATAL_FAILURE(Open(input + kTwoAnalyses));
    std::string warned;
    PushModalScript([&](CWnd& w) {
        Watch(w, CSolveAnalysisDlg::kIdStatus);
        EXPECT_TRUE(w.Click(CSolveAnalysisDlg::kIdRecalc));
        EXPECT_TRUE(w.Click(CSolveAnalysisDlg::kIdSolveAll));
    });
    PushModalScript([&](CWnd& w) {
        warned = static_cast<CDialog&>(w).GetDlgItemText(frame::CErrAndWarDlg::kIdMessages);
        EXPECT_EQ(static_cast<CDialog&>(w).GetDlgItemText(IDCANCEL), "Stop run");
        EXPECT_TRUE(w.Click(IDCANCEL));
    });
    CSolveAnalysisDlg dlg(wnd);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    clock.watched = nullptr;
    EXPECT_NE(warned.find(" 10 "), std::string::npos) << warned;
    ASSERT_EQ(clock.waits.size(), 1u);
    EXPECT_EQ(clock.waits[0],
              std::make_pair(std::string("Further analysis will be terminated!\r\n"), std::int64_t{2000}));
    EXPECT_EQ(Project().GetAnalysisPtr(1)->GetAnalysisStatus(), 1);
    EXPECT_EQ(Project().GetAnalysisPtr(2)->GetAnalysisStatus(), 0);
    EXPECT_EQ(Store().AnyResults(kLoadcaseRes, 1), 1);
    EXPECT_EQ(Store().AnyResults(kLoadcaseRes, 2), 0);
    EXPECT_EQ(Store().AnyResults(kCombinationRes, 0), 0);
    EXPECT_NE(dlg.GetWarningsText().find("Warnings found in analysis no:  1  :\r\n"), std::string::npos);
    // The run says it stopped, and which analyses it was to solve.
    EXPECT_EQ(dlg.RunSummary(), "Solve stopped: analysis 1, 2");
}

TEST_F(SolveDialogs, DeleteAllResultsEmptiesTheStoreAndResetsEveryStatus) {
    ASSERT_NO_FATAL_FAILURE(Open(SimpleBeam() + kTwoAnalyses));
    std::string status;
    std::vector<std::string> rows;
    bool bothRan = false;
    PushModalScript([&](CWnd& w) {
        auto& d = static_cast<CDialog&>(w);
        EXPECT_TRUE(w.Click(CSolveAnalysisDlg::kIdSolveAll));
        bothRan = Project().GetAnalysisPtr(1)->GetAnalysisStatus() == 1 &&
                  Project().GetAnalysisPtr(2)->GetAnalysisStatus() == 1 && Store().AnyResults(0, 0) == 1;
        EXPECT_TRUE(w.Click(CSolveAnalysisDlg::kIdDeleteAll));
        status = d.GetDlgItemText(CSolveAnalysisDlg::kIdStatus);
        auto* l = d.GetControl<CListBox>(CSolveAnalysisDlg::kIdAll);
        for (int i = 0; i < l->GetCount(); ++i) rows.push_back(l->GetText(i));
        EXPECT_TRUE(w.Click(CSolveAnalysisDlg::kIdClose));
    });
    ASSERT_TRUE(Run(ID_MW_SOLVE_ANALYSIS));
    EXPECT_TRUE(bothRan);
    EXPECT_EQ(status, "Result deletion completed!");
    EXPECT_EQ(rows, (std::vector<std::string>{"    1   Dead             ", "    2   Live             "}));
    EXPECT_EQ(Store().AnyResults(0, 0), 0);
    for (int no : {1, 2}) EXPECT_EQ(Project().GetAnalysisPtr(no)->GetAnalysisStatus(), 0);
}

TEST(SolveAnalysisEntries, TheStatusColumnAndTheDuration) {
    CAnalysis a(7, "Quake");
    EXPECT_EQ(CSolveAnalysisDlg::EntryText(a), "    7   Quake             ");
    a.SetAnalysisStatus(2);
    EXPECT_EQ(CSolveAnalysisDlg::EntryText(a), "    7   Quake  (Failed!!)");
    a.SetAnalysisStatus(1);
    EXPECT_EQ(CSolveAnalysisDlg::EntryText(a), "    7   Quake  (Completed)");
    // A run of a day, one hour, two minutes and three seconds: whole hours, no leading zeros.
    *a.GetAnDurPtr() = CTimeSpan(1, 1, 2, 3);
    EXPECT_EQ(CSolveAnalysisDlg::EntryText(a), "    7   Quake  (Completed) 25:2:3");
    a.SetAnType(6);
    const std::string info = CSolveAnalysisDlg::InfoText(a);
    EXPECT_EQ(info.substr(0, info.find("Eqation")), "Quake , no.: 7 \r\nType: EarthQuake.\r\nTime used: 25:2:3\r\n");
}

// ==== "List dynamic properties"

TEST_F(SolveDialogs, ListDynamicPropertiesListsTheModesOfTheChosenSection) {
    ASSERT_NO_FATAL_FAILURE(Open(ExampleWithout("earthquake.inp", {"OUTPUT"})));
    CFrameDrawAtt* att = wnd->GetFrameDrawAtt();
    ASSERT_NE(att, nullptr);
    att->AddLCombResToPlot(10);
    std::vector<std::string> loadcases, elements, sections;
    int keptIndex = -1;
    PushModalScript([&](CWnd& w) {
        auto& d = static_cast<CDialog&>(w);
        auto texts = [&](int id) {
            std::vector<std::string> t;
            auto* c = d.GetControl<CComboBox>(id);
            for (int i = 0; i < c->GetCount(); ++i) t.push_back(c->GetText(i));
            return t;
        };
        loadcases = texts(CListDynPropDlg::kIdLoadcase);
        elements = texts(CListDynPropDlg::kIdElement);
        sections = texts(CListDynPropDlg::kIdSection);
        // Another element keeps the section index.
        EXPECT_TRUE(w.SelectItem(CListDynPropDlg::kIdSection, 1));
        EXPECT_TRUE(w.SelectItem(CListDynPropDlg::kIdElement, 1));
        keptIndex = d.GetControl<CComboBox>(CListDynPropDlg::kIdSection)->GetCurSel();
        EXPECT_TRUE(w.SelectItem(CListDynPropDlg::kIdElement, 0));
        EXPECT_TRUE(w.SelectItem(CListDynPropDlg::kIdSection, 0));
        EXPECT_TRUE(w.Click(IDOK));
    });
    ASSERT_TRUE(Run(ID_MW_LIST_DYN_PROPS));
    EXPECT_EQ(loadcases, (std::vector<std::string>{"   10 ", "   20 "}));
    EXPECT_EQ(elements, (std::vector<std::string>{"    1 ", "    2 "}));
    EXPECT_EQ(sections, (std::vector<std::string>{"0.000 ", "0.500 ", "1.000 "}));
    EXPECT_EQ(keptIndex, 1);
    EXPECT_TRUE(att->GetLCombResToPlotList()->empty());
    // The two bending modes: f = sqrt(48 E I / ((9 +- sqrt(74)) m L3)) / (2 pi), each with the
    // 5 % damping of load case 10.
    const std::string listing = LastListing();
    for (double sign : {1.0, -1.0}) {
        const double f = std::sqrt(48 * 30000e3 * 0.01 / ((9 + sign * std::sqrt(74.0)) * 10 * 1000)) / (2 * kPi);
        char text[32];
        std::snprintf(text, sizeof text, "%6.3f  0.050", f);
        EXPECT_NE(listing.find(text), std::string::npos) << text << "\n" << listing;
    }
    EXPECT_NE(listing.find("Element no   =    1 \r\nSection x/L  =0.000 \r\nLoad case no =   10"), std::string::npos)
        << listing;
}

TEST_F(SolveDialogs, ListDynamicPropertiesWithoutTheLibraryStaysOpen) {
    ASSERT_NO_FATAL_FAILURE(Open(ExampleWithout("earthquake.inp", {"OUTPUT"})));
    app.GetDlgLibrary().Free();
    bool open = false;
    ListDynPropProbe* probe = nullptr;
    PushModalScript([&](CWnd& w) {
        EXPECT_TRUE(w.Click(IDOK));
        open = !probe->IsModalLoopEnded();
        EXPECT_TRUE(w.Click(IDCANCEL));
    });
    ListDynPropProbe dlg(wnd);
    probe = &dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(open);
}

TEST_F(SolveDialogs, ListDynamicPropertiesOfSeveralModelsWithoutALoadCaseComputesNothing) {
    // A second model makes the project one of several; it has no dynamic load case to choose.
    ASSERT_NO_FATAL_FAILURE(Open(SimpleBeam() + kTwoAnalyses));
    CListDynPropDlg dlg(wnd);
    PushModalScript([](CWnd& w) {
        EXPECT_EQ(static_cast<CDialog&>(w).GetControl<CComboBox>(CListDynPropDlg::kIdLoadcase)->GetCount(), 0);
        EXPECT_TRUE(w.Click(IDOK));
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(LastListing(), "Noting To List");
}

// ==== The program information

TEST(ProgInfo, ShowsTheGivenTextReadOnly) {
    CResourceGuard resources(FrameResources());
    CProgInfo dlg;
    dlg.m_Text.assign(3000, 'x');
    for (size_t i = 80; i < dlg.m_Text.size(); i += 81) dlg.m_Text[i] = '\n';
    std::string shown;
    bool typed = true;
    PushModalScript([&](CWnd& w) {
        shown = static_cast<CDialog&>(w).GetDlgItemText(CProgInfo::kIdText);
        typed = w.Type(CProgInfo::kIdText, "changed");
        EXPECT_TRUE(w.PressKey(VK_ESCAPE));
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(shown, dlg.m_Text);
    EXPECT_FALSE(typed);
    EXPECT_EQ(dlg.GetWindowText(), "Program info");
}
