// The two programs' real application objects under a display (Xvfb): each shows its main window
// as an MDI frame with the menu bar, tool bar and status bar of its tables, and File Exit chosen
// from the menu bar ends its loop with 0. The frame program's result plot: the force-scale field
// of "Results to plot", clicked and typed into as a user does, scales the moment diagram the
// model window draws.
#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/mdi.h>
#include <wx/spinctrl.h>
#include <wx/uiaction.h>
#include <wx/wx.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "analysis/Frame.h"
#include "design_app/DesignApp.h"
#include "design_app/shell/VexaDesignDoc.h"
#include "frame_app/FrameApp.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/plots/PlotDispDlg.h"
#include "frame_app/results/SolveDlg.h"
#include "frame_app/shell/FrameResources.h"
#include "frame_app/shell/VexaFrameView.h"
#include "model/FrameDrawAtt.h"
#include "platform/DrawRecordDC.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/ui/Print.h"
#include "platform/wx/WxHost.h"
#include "platform/wx/tests/WxAppSettle.h"
#include "tests/support/ErrorFileEntries.h"

using namespace vx;
using vx::wxtest::Settle;

namespace {

struct ProgramCase {
    const char* name;
    std::unique_ptr<CWinApp> (*make)();
    const char* title;
};

const ProgramCase kPrograms[] = {
    {"VexaFrame", [] { return std::unique_ptr<CWinApp>(std::make_unique<CVexaFrameApp>()); }, "VexaFrame"},
    {"VexaDesign", [] { return std::unique_ptr<CWinApp>(std::make_unique<CVexaDesignApp>()); }, "VexaDesign"},
};

TEST(WxPrograms, EachProgramShowsItsMainWindowAndEndsThroughFileExit) {
    for (const ProgramCase& program : kPrograms) {
        SCOPED_TRACE(program.name);
        std::vector<std::string> boxes;
        MessageBoxHandler old = SetMessageBoxHandler([&](const std::string& text, const std::string&, unsigned) {
            boxes.push_back(text);
            return IDOK;
        });
        int code = -1;
        {
            wx::CWxHost host;
            std::unique_ptr<CWinApp> app = program.make();
            ASSERT_TRUE(app->InitInstance());
            Settle(*app);
            auto* mdi = dynamic_cast<wxMDIParentFrame*>(host.TopOf(*app->GetMainFrame()));
            ASSERT_NE(mdi, nullptr);
            EXPECT_TRUE(mdi->IsShown());
            EXPECT_EQ(mdi->GetTitle(), program.title);
            ASSERT_NE(mdi->GetMenuBar(), nullptr);
            EXPECT_EQ(mdi->GetMenuBar()->GetMenuLabelText(0), "File");
            ASSERT_NE(mdi->GetToolBar(), nullptr);
            EXPECT_GT(mdi->GetToolBar()->GetToolsCount(), 0u);
            ASSERT_NE(mdi->GetStatusBar(), nullptr);
            wxQueueEvent(mdi, new wxCommandEvent(wxEVT_MENU, mdi->GetMenuBar()->FindMenuItem("File", "Exit")));
            code = app->Run();
            EXPECT_FALSE(app->GetMainFrame()->IsWindow());
            app->ExitInstance();
        }
        SetMessageBoxHandler(old);
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(boxes.empty()) << boxes.front();
    }
}

// The height of the section-force diagrams the model window draws, in the drawing's own whole
// units (0.01 mm): the window's own frame drawn into a recording device; of every line whose
// colour only the diagrams use, the farthest point from the beam's axis, which is where most of
// their points (the bases of every section's ordinate) lie. Each end of a height is rounded to a
// unit, so two heights compare within two units.
int DiagramHeight(CFrameInput& wnd) {
    CFrame* frame = wnd.GetFrame();
    CFrameDrawAtt* att = wnd.GetFrameDrawAtt();
    if (!frame || !att) return -1;
    auto render = [&](std::vector<DrawPrimitive>& out) {
        CRecordDC dc(DeviceKind::Screen, 96.0, 1000, 700);
        dc.SetMapMode(MM_HIMETRIC);
        CPoint corners[2] = {CPoint(0, 0), CPoint(1000, 700)};
        dc.DPtoLP(corners, 2);
        CRect page(corners[0].x, corners[0].y, corners[1].x, corners[1].y), zoom;
        frame->DrawMe(&dc, nullptr, &page, 0, &zoom);
        out = dc.Primitives();
    };
    std::vector<DrawPrimitive> with, without;
    render(with);
    att->SetShowSecFor(0);
    render(without);
    att->SetShowSecFor(1);
    std::set<COLORREF> others;
    for (const DrawPrimitive& p : without) others.insert(p.pen.color);
    std::map<int, int> rows;
    for (const DrawPrimitive& p : with)
        if ((p.kind == DrawPrimitive::Line || p.kind == DrawPrimitive::Polyline) && !others.count(p.pen.color))
            for (const CPoint& pt : p.points) ++rows[pt.y];
    if (rows.empty()) return -1;
    const int axis =
        std::max_element(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    int height = 0;
    for (const auto& [y, n] : rows) height = std::max(height, std::abs(y - axis));
    return height;
}

// A click on the "+" of a spin field, where GTK draws it: the right end of the widget.
void ClickPlus(wxWindow* field) {
    const wxRect r = field->GetScreenRect();
    wxUIActionSimulator sim;
    sim.MouseMove(r.GetRight() - 8, r.GetTop() + r.GetHeight() / 2);
    sim.MouseClick();
}

TEST(WxPrograms, TheForceScaleFieldScalesTheMomentDiagramByItsArrowsAndByTyping) {
    const char* project = std::getenv("VEXA_GUI_BEAM");
    ASSERT_NE(project, nullptr) << "VEXA_GUI_BEAM names the solved simple beam";
    MessageBoxHandler old = SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return IDNO; });
    {
        wx::CWxHost host;
        CVexaFrameApp app;
        ASSERT_TRUE(app.InitInstance());
        Settle(app);
        CDocument* doc = app.OpenDocumentFile(project);
        ASSERT_NE(doc, nullptr);
        ASSERT_TRUE(app.GetMainFrame()->ChooseMenuItem(ID_ANALYSIS_FRAME));
        Settle(app);
        auto* view = dynamic_cast<CVexaFrameView*>(doc->GetViews().front());
        CFrameInput* wnd = view ? view->OpenModelWindow() : nullptr;
        ASSERT_NE(wnd, nullptr);
        // The X-Z plane: the beam lies across the picture, its moments stand up from it.
        ASSERT_TRUE(wnd->ExecuteCommand(33213));
        ASSERT_TRUE(wnd->ChooseMenuItem(ID_MW_PLOT_RES));
        Settle(app);
        auto* results = dynamic_cast<CPlotDispDlg*>(wnd->GetPlotDialog(CPlotDispDlg::kTemplateId));
        ASSERT_NE(results, nullptr);
        ASSERT_TRUE(results->SelectItem(CPlotDispDlg::kIdList, 0));
        ASSERT_TRUE(results->Click(CPlotDispDlg::kIdLoad));
        Settle(app);
        const int first = DiagramHeight(*wnd);
        ASSERT_GT(first, 50);
        auto* field = dynamic_cast<wxSpinCtrlDouble*>(host.WidgetOf(*results->GetDlgItem(CPlotDispDlg::kIdForceEdit)));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->GetTextValue(), "1.0");

        // Each click is one step of the up-down, a tenth of the factor.
        for (int i = 0; i < 3; ++i) {
            ClickPlus(field);
            Settle(app);
        }
        EXPECT_EQ(field->GetTextValue(), "1.3");
        EXPECT_NEAR(wnd->GetFrameDrawAtt()->GetSecForFac(), 1.3, 1e-12);
        // Within two units of rounding over a first height of at least 50.
        EXPECT_NEAR(DiagramHeight(*wnd) / double(first), 1.3, 2.0 * (1.0 + 1.3) / first);

        // A factor typed in applies as it is typed, and stays when the field is left.
        wxUIActionSimulator sim;
        const wxRect r = field->GetScreenRect();
        sim.MouseMove(r.GetLeft() + 6, r.GetTop() + r.GetHeight() / 2);
        sim.MouseClick();
        Settle(app);
        sim.Char('a', wxMOD_CONTROL);
        sim.Text("5");
        Settle(app);
        sim.Char(WXK_TAB);
        Settle(app);
        EXPECT_NEAR(wnd->GetFrameDrawAtt()->GetSecForFac(), 5.0, 1e-12);
        EXPECT_NEAR(DiagramHeight(*wnd) / double(first), 5.0, 2.0 * (1.0 + 5.0) / first);
        EXPECT_EQ(results->GetDlgItemText(CPlotDispDlg::kIdForceEdit), "5.0");

        doc->SetModifiedFlag(false);
        EXPECT_TRUE(wnd->CloseModelWindow());
        app.GetMainFrame()->ChooseMenuItem(ID_APP_EXIT);
        app.Run();
        app.ExitInstance();
    }
    SetMessageBoxHandler(old);
}

// A menu item of a window's wx menu bar chosen as a user chooses it.
void ChooseMenu(wxFrame* frame, const char* menu, const char* item) {
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->GetMenuBar(), nullptr);
    const int id = frame->GetMenuBar()->FindMenuItem(menu, item);
    ASSERT_NE(id, wxNOT_FOUND) << menu << "/" << item;
    wxQueueEvent(frame, new wxCommandEvent(wxEVT_MENU, id));
}

// The design program on the screen: File > Print of the main window, chosen from its menu bar,
// reaches the print dialog while the Design calculations window runs and again with the Capacity
// chart window over it; File > Exit then ends both windows, asks once about the changed project
// and ends the program with 0, no window of it left on the screen.
TEST(WxPrograms, VexaDesignPrintsBesideItsWorkingWindowsAndExitEndsEveryWindow) {
    const char* project = std::getenv("VEXA_GUI_DESIGN");
    ASSERT_NE(project, nullptr) << "VEXA_GUI_DESIGN names the designed beam";
    std::vector<std::string> boxes;
    int printsAsked = 0, code = -1;
    std::vector<bool> mainEnabled;
    size_t shownAtEnd = 99;
    {
        wx::CWxHost host;
        // The boxes are answered here, not shown: the host's own are set as it is made.
        MessageBoxHandler old = SetMessageBoxHandler([&](const std::string& text, const std::string&, unsigned) {
            boxes.push_back(text);
            return IDNO;
        });
        CVexaDesignApp app;
        ASSERT_TRUE(app.InitInstance());
        Settle(app);
        auto* doc = dynamic_cast<CVexaDesignDoc*>(app.OpenDocumentFile(project));
        ASSERT_NE(doc, nullptr);
        // The report follows the model: Print goes straight to its dialog.
        doc->SetAutoUpdate(1);
        Settle(app);
        PrintDialogHandler oldPrint = SetPrintDialogHandler([&](PrintRequest&) {
            ++printsAsked;
            return false;
        });
        auto* mdi = dynamic_cast<wxMDIParentFrame*>(host.TopOf(*app.GetMainFrame()));
        ASSERT_NE(mdi, nullptr);
        // Each window's script runs as it opens; what it queues is done by the window's loop.
        PushModalScript([&](CWnd&) {
            Settle(app);
            mainEnabled.push_back(mdi->IsEnabled());
            ChooseMenu(mdi, "File", "Print...");
            ChooseMenu(mdi, "Calculate", "Capacity Chart...");
        });
        PushModalScript([&](CWnd&) {
            Settle(app);
            mainEnabled.push_back(mdi->IsEnabled());
            ChooseMenu(mdi, "File", "Print...");
            doc->SetModifiedFlag(true);
            ChooseMenu(mdi, "File", "Exit");
        });
        ChooseMenu(mdi, "Calculate", "Design Calculations...");
        code = app.Run();
        ClearModalScripts();
        SetPrintDialogHandler(oldPrint);
        Settle(app);
        shownAtEnd = 0;
        for (wxWindow* w : wxTopLevelWindows)
            if (w->IsShown()) ++shownAtEnd;
        app.ExitInstance();
        SetMessageBoxHandler(old);
    }
    EXPECT_EQ(code, 0);
    EXPECT_EQ(mainEnabled, (std::vector<bool>{true, true}));
    EXPECT_EQ(printsAsked, 2);
    EXPECT_EQ(shownAtEnd, 0u);
    ASSERT_EQ(boxes.size(), 1u) << "one question about the changed project";
}

// The frame program on the screen: a static solve from the model window's Solve dialog leaves
// the error-file entries vexa-batch leaves for the same model, and the status bar says it ran.
TEST(WxPrograms, VexaFramesSolveFromTheWindowWritesTheErrorFileOfABatchRun) {
    const char* batch = std::getenv("VEXA_GUI_BATCH");
    const char* examples = std::getenv("VEXA_GUI_EXAMPLES");
    ASSERT_TRUE(batch && examples) << "VEXA_GUI_BATCH and VEXA_GUI_EXAMPLES name vexa-batch and the examples";
    const std::string dir = "/tmp/vexa-gui-solve-" + std::to_string(getpid());
    ASSERT_EQ(std::system(("rm -rf " + dir + " && mkdir -p " + dir + "/batch").c_str()), 0);
    // The simple beam without its solve, and vexa-batch's solve of it in a folder of its own.
    ASSERT_EQ(std::system(("grep -v -e '^SOLVE' -e '^CALCCOMB' " + std::string(examples) + "/simple-beam-solve.inp > " +
                           dir + "/model.inp && cp " + dir + "/model.inp " + dir + "/batch && echo 'SOLVE, STATIC' > " +
                           dir + "/batch/solve.inp")
                              .c_str()),
              0);
    ASSERT_EQ(std::system(("cd " + dir + " && " + batch + " --save project.vmd model.inp > /dev/null 2>&1").c_str()),
              0);
    ASSERT_EQ(std::system(
                  ("cd " + dir + "/batch && " + batch + " --save b.vmd model.inp solve.inp > /dev/null 2>&1").c_str()),
              0);
    // vexa-batch names the error file after its first command file.
    const std::string expected = test::ErrorFileEntries(dir + "/batch/model.err");
    ASSERT_NE(expected.find("Status: Completed"), std::string::npos) << expected;
    std::string status;
    {
        wx::CWxHost host;
        MessageBoxHandler old =
            SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return IDNO; });
        CVexaFrameApp app;
        ASSERT_TRUE(app.InitInstance());
        Settle(app);
        CDocument* doc = app.OpenDocumentFile(dir + "/project.vmd");
        ASSERT_NE(doc, nullptr);
        ASSERT_TRUE(app.GetMainFrame()->ChooseMenuItem(ID_ANALYSIS_FRAME));
        Settle(app);
        auto* view = dynamic_cast<CVexaFrameView*>(doc->GetViews().front());
        CFrameInput* wnd = view ? view->OpenModelWindow() : nullptr;
        ASSERT_NE(wnd, nullptr);
        PushModalScript([&](CWnd& w) {
            Settle(app);
            EXPECT_TRUE(w.Click(CSolveDlg::kIdStatic));
            EXPECT_TRUE(w.Click(CSolveDlg::kIdStart));
        });
        ASSERT_TRUE(wnd->ChooseMenuItem(ID_MW_SOLVE));
        Settle(app);
        ClearModalScripts();
        if (auto* mdi = dynamic_cast<wxMDIParentFrame*>(host.TopOf(*app.GetMainFrame())); mdi && mdi->GetStatusBar())
            status = mdi->GetStatusBar()->GetStatusText().ToStdString();
        doc->SetModifiedFlag(false);
        EXPECT_TRUE(wnd->CloseModelWindow());
        app.GetMainFrame()->ChooseMenuItem(ID_APP_EXIT);
        app.Run();
        app.ExitInstance();
        SetMessageBoxHandler(old);
    }
    const std::string ran = "Solve done: Static analysis; Ordinary loads";
    EXPECT_EQ(test::ErrorFileEntries(dir + "/project.err"), expected + ran + "\n");
    EXPECT_EQ(status, ran);
    std::system(("rm -rf " + dir).c_str());
}

}  // namespace
