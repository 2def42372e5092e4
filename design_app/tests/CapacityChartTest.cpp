// The capacity chart window and the chart set-up dialogs, driven headless by command and control
// id at 640 x 480 pixels on examples/capacity-chart.inp: without its CHART and CHARTLN lines (or
// with charts given here) saved by vexa-batch --codes 105,202 and opened in the design program.
#include <gtest/gtest.h>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "design/Chart.h"
#include "design_app/DesignApp.h"
#include "design_app/calculation/CapacityChartDlg.h"
#include "design_app/calculation/ChartSetupDlg.h"
#include "design_app/shell/VexaDesignDoc.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "platform/DrawRecordDC.h"
#include "platform/Profile.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Print.h"
#include "tests/support/BatchRun.h"
#include "tests/support/ProgramShell.h"
#include "tests/support/TestPaths.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

using W = CCapacityChartDlg;
using S = CChartSetupDlg;

const std::string kFrameHolds =
    "Database already used by VexaFrame\r\nPlease save your changes in VexaFrame before you perform this operation!";

// The example without its charts, and `charts` in their place.
std::string ExampleWith(const std::string& charts) {
    // The prefix "CHART" also matches CHARTLN, so one test drops both kinds of line. The new
    // charts go at the end, after the lines that define the sections they refer to. With an empty
    // `charts` the project has no chart at all.
    std::ifstream in(VEXA_TEST_DATA + "/../../examples/capacity-chart.inp");
    std::string line, out;
    while (std::getline(in, line))
        if (line.rfind("CHART", 0) != 0) out += line + "\n";
    return out + charts;
}

// Open builds a project with vexa-batch and loads it into a running program; Run shows the chart
// window on that document, and Command triggers one action in it. Tests compare the window's own
// chart with the one in the model to tell when a change is stored.
class CapacityChart : public ::testing::Test {
protected:
    // Declared ahead of the program object, so it and the clock are constructed before the program
    // and destroyed after it. Moving them below `app` would reverse that.
    programtest::OwnProfile profile;
    // The welcome dialog at the program's start waits on it.
    programtest::ManualClock clock;
    void SetUp() override {
        // Every message is recorded, and answered from the queue in order, or with OK when the
        // queue is empty, so no box can wait for a user. The handler captures this fixture and
        // therefore has to be taken out again in TearDown.
        m_oldBox = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
            boxes.push_back(text);
            if (answers.empty()) return static_cast<int>(IDOK);
            const int a = answers.front();
            answers.pop_front();
            return a;
        });
        SetProfileName("VexaDesign");
        // The scripts are held outside the fixture, so one that an earlier test left unused would
        // otherwise run in this test's first dialog.
        ClearModalScripts();
        // The process id keeps test processes running at the same time apart. A folder of that
        // name may remain from an aborted run, hence the removal before it is created.
        dir = fs::temp_directory_path() / ("vexa-capacity-chart-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The program closes while the box handler is still in place, so a message raised on
        // closing is answered. There is no program if Open failed early or was not called.
        if (app) programtest::CloseProgram(app);
        // Handling a message can post further ones, so the queue is pumped until nothing is left
        // before scripts, handlers and files are taken away.
        while (PumpMessages()) {}
        ClearModalScripts();
        SetMessageBoxHandler(m_oldBox);
        // The print test's handler refers to a local variable of that test, so it must not outlive
        // it.
        SetPrintDialogHandler({});
        fs::remove_all(dir);
    }
    // The project of the example with `charts`, opened in the design program.
    void Open(const std::string& charts = "") {
        // The temporary stream closes at the end of the statement, so the batch process sees the
        // complete file. The relative names in its arguments are meant for `dir`.
        std::ofstream(dir / "in.inp") << ExampleWith(charts);
        const auto save = test::RunBatch({"--codes", "105,202", "--save", "chart.vmd", "in.inp"}, dir);
        ASSERT_EQ(save.exitCode, 0) << save.out << save.err;
        app = std::make_unique<CVexaDesignApp>();
        // Set before InitInstance so that start-up already sees a folder that does not exist, and
        // the tests do not depend on a library installed on the machine.
        app->SetDlgLibraryFolder("/nonexistent");
        ASSERT_TRUE(app->InitInstance());
        // The cast gives null both when the file did not open and when it opened as another kind
        // of document, so one check covers both. `doc` and `model` belong to the program and are
        // valid until it is closed.
        doc = dynamic_cast<CVexaDesignDoc*>(app->OpenDocumentFile((dir / "chart.vmd").string()));
        ASSERT_NE(doc, nullptr);
        model = doc->GetStructure();
        // Messages from starting up and opening are dropped, so each test counts only its own.
        boxes.clear();
    }
    // The window on the document at 640 x 480 pixels, `script` run in it, then closed by Esc.
    void Run(const std::function<void(W&)>& script, CWnd* parent = nullptr) {
        W w(parent);
        w.m_pDoc = doc;
        w.m_pStructure = model;
        // Gives the window a recording device as its picture, at a fixed 96 dpi. Tests can then
        // read back what was drawn, and the coordinates do not depend on the screen.
        w.SetPictureFactory(
            [](int cx, int cy) { return std::make_unique<CRecordDC>(DeviceKind::Screen, 96.0, cx, cy); });
        bool ran = false;
        // Queued before DoModal, which blocks until the window closes. A fatal assertion inside
        // `script` returns only from that inner function, so Esc is still pressed and the test
        // cannot hang here.
        PushModalScript([&](CWnd&) {
            ran = true;
            w.Resize(640, 480);
            script(w);
            w.PressKey(VK_ESCAPE);
        });
        w.DoModal();
        // If the window ended before its script was used, the script would otherwise run in the
        // next dialog with references to variables that are gone. `ran` turns that case into a
        // failure.
        ClearModalScripts();
        EXPECT_TRUE(ran);
    }
    // A command of the window, with `setup` run in the dialog it opens (if any).
    static void Command(W& w, int id, const std::function<void(S&)>& setup = {}) {
        // The cast assumes that the command opens a set-up dialog. For other dialogs, such as the
        // attributes, a test queues its own script and calls this without `setup`. It must be
        // queued first, because the command returns only when the dialog has closed.
        if (setup) PushModalScript([setup](CWnd& d) { setup(static_cast<S&>(d)); });
        // An id may belong to the menu or to the tool bar. The tool button is tried only if the
        // menu does not have it, so a command present in both runs once.
        ASSERT_TRUE(w.ChooseMenuItem(id) || w.ClickToolButton(id)) << id;
        PumpMessages();
    }
    static std::vector<std::string> ListTexts(CDialog& d, int id) {
        std::vector<std::string> out;
        const CListBox* box = d.GetControl<CListBox>(id);
        for (int i = 0; box && i < box->GetCount(); ++i) out.push_back(box->GetText(i));
        return out;
    }
    static int IndexOfData(CDialog& d, int id, std::int64_t data) {
        const CListBox* box = d.GetControl<CListBox>(id);
        for (int i = 0; box && i < box->GetCount(); ++i)
            if (box->GetItemData(i) == data) return i;
        return -1;
    }
    std::vector<int> ChartNumbers() const {
        // Reads the model's list, not the window's working chart, so it tells what has really been
        // stored.
        std::vector<int> out;
        for (const CChart* c : *model->GetChartList()) out.push_back(c->GetNo());
        return out;
    }
    std::string ChartText() const {
        // Describes the stored charts as command text. Two charts that would write the same
        // commands count as equal, whatever else their objects hold.
        std::string a, b;
        model->GenerateAscii(78, a, 1, -1, -1);
        model->GenerateAscii(79, b, 1, -1, -1);
        return a + b;
    }

    std::unique_ptr<CVexaDesignApp> app;
    CVexaDesignDoc* doc = nullptr;
    CStructure* model = nullptr;
    std::vector<std::string> boxes;
    std::deque<int> answers;
    fs::path dir;

private:
    MessageBoxHandler m_oldBox;
};

// The third field is the chart type: 1 appears in the list as an MN-Chart and 3 as an MM-Chart.
// The gap between 2 and 7 shows that a new chart is numbered after the highest one and does not
// fill a hole.
const char* kTwoCharts = "CHART, 2, 1, 0, 30, 1, 0, -3.5, 10, 10, \"Two\"\nCHARTLN, 2, 0, 360, 0, 2\n"
                         "CHART, 7, 3, 0, 30, 1, 0, -3.5, 10, 10, \"Seven\"\nCHARTLN, 7, 0, 360, -100, 1\n";
// Three charts with distinct names, so a test can tell by name which chart ended up under a number
// after a renumbering.
const char* kThreeCharts = "CHART, 1, 1, 0, 30, 1, 0, -3.5, 10, 10, \"One\"\nCHARTLN, 1, 0, 360, 0, 1\n"
                           "CHART, 3, 1, 0, 30, 1, 0, -3.5, 10, 10, \"Three\"\nCHARTLN, 3, 0, 360, 0, 1\n"
                           "CHART, 5, 1, 0, 30, 1, 0, -3.5, 10, 10, \"Five\"\nCHARTLN, 5, 0, 360, 0, 1\n";

// ---- The window

TEST_F(CapacityChart, ANewMnChartIsCalculatedAndInTheModelBeforeTheWindowCloses) {
    Open();
    std::string written;
    Run([&](W& w) {
        EXPECT_EQ(w.GetWindowText(), "Capacity chart");
        // Without a chart the window reports null and -1, and still opens with the Mx plot
        // checked.
        EXPECT_EQ(w.GetChart(), nullptr);
        EXPECT_EQ(w.GetChartNo(), -1);
        EXPECT_TRUE(w.QueryCmdUI(W::ID_PLOT_MX).GetCheck());
        EXPECT_FALSE(w.QueryCmdUI(W::ID_PLOT_MY).GetCheck());
        Command(w, W::ID_NEW_MN, [](S& d) {
            EXPECT_EQ(d.GetWindowText(), "MN-chart setup");
            EXPECT_EQ(d.GetDlgItemText(S::kIdChartNo), "1");
            EXPECT_EQ(d.GetDlgItemText(S::kIdTitle), "Moment-Axial chart 1");
            EXPECT_EQ(ListTexts(d, S::kIdLines), std::vector<std::string>{"     1\t0.0\t45"});
            d.SelectItem(S::kIdRefLine, IndexOfData(d, S::kIdRefLine, 0));
            d.SelectItem(S::kIdSection, IndexOfData(d, S::kIdSection, 30));
            d.Click(IDOK);
        });
        ASSERT_NE(w.GetChart(), nullptr);
        EXPECT_NE(w.GetWorkSection(), nullptr);
        // Points on the line show that OK in the set-up dialog also ran the calculation, not only
        // the creation of the chart.
        EXPECT_FALSE(w.GetChart()->GetChartLineList()->front()->GetChartPointList()->empty());
        EXPECT_EQ(ListTexts(w, W::kIdChartList),
                  std::vector<std::string>{"   1   (MN-Chart)     \"Moment-Axial chart 1\""});
        ASSERT_EQ(ChartNumbers(), std::vector<int>{1});
        // The window's chart has a work section while the chart stored under the same number has
        // none: the two are separate objects, and the calculation aid stays out of the model.
        EXPECT_EQ(model->GetChartPtr(1)->GetWorkSection(), nullptr);
        // Taken while the window is open, to show that a new chart is stored at once and not on
        // closing.
        written = ChartText();
    });
    EXPECT_TRUE(boxes.empty());
    // The lines a command file would hold make the same text.
    std::string messages;
    // The last field of CHARTLN is 3 where the dialog listed 45 points, so the command names a
    // step of fineness and not the count itself. Equal text afterwards shows that both ways lead
    // to the same chart line.
    const std::string lines =
        "CHART, 1, 1, 0, 30, 1, 1, -3.5, 10, 10, \"Moment-Axial chart 1\"\r\nCHARTLN, 1, 0,, 0, 3\r\n";
    ASSERT_EQ(model->CommandConvert(&lines, &messages, 0), 0) << messages;
    EXPECT_EQ(ChartText(), written);
}

TEST_F(CapacityChart, PaintFillsTheDrawingRectangleWhiteThenDrawsTheChartAlone) {
    Open("CHART, 1, 1, 0, 30, 1, 0, -3.5, 10, 10, \"N-M\"\nCHARTLN, 1, 0, 360, 0, 2\n");
    // Reduces a drawing to kinds, texts and points, from a given index on. Pens and brushes are
    // left out, so the comparison concerns geometry and wording, not colour.
    auto shapes = [](const std::vector<DrawPrimitive>& prims, size_t from) {
        std::ostringstream s;
        for (size_t i = from; i < prims.size(); ++i) {
            s << prims[i].kind << ' ' << prims[i].text;
            for (const CPoint& p : prims[i].points) s << ' ' << p.x << ',' << p.y;
            s << '\n';
        }
        return s.str();
    };
    Run([&](W& w) {
        ASSERT_NE(w.GetChart(), nullptr);
        // The top 58 pixels of the window are not part of the drawing, so the chart has 640 by 422
        // pixels.
        EXPECT_EQ(w.DrawingArea(), CRect(0, 58, 640, 480));
        auto* rec = dynamic_cast<CRecordDC*>(w.GetPictureDC());
        ASSERT_NE(rec, nullptr);
        // Removes what was recorded when the window opened; only then is entry 0 the fill of this
        // redraw.
        rec->Clear();
        w.Redraw();
        const auto& prims = rec->Primitives();
        ASSERT_GT(prims.size(), 1u);
        EXPECT_EQ(prims[0].kind, DrawPrimitive::PatBlt);
        ASSERT_EQ(prims[0].points.size(), 2u);
        EXPECT_EQ(prims[0].points[0], CPoint(0, 58));
        EXPECT_EQ(prims[0].points[1], CPoint(640, 480));
        // The same chart drawn alone on the same rectangle.
        CRecordDC alone(DeviceKind::Screen, 96.0, 640, 480);
        // The mode must be set before the conversion, which depends on it. Units are then 0.1 mm
        // with y upwards: at 96 dpi, 480 pixels are 127 mm, so the lower edge becomes -1270 and
        // the rectangle's top is above its bottom.
        alone.SetMapMode(MM_LOMETRIC);
        CPoint c[2] = {CPoint(0, 58), CPoint(640, 480)};
        alone.DPtoLP(c, 2);
        CRect rect(c[0].x, c[0].y, c[1].x, c[1].y);
        w.GetChart()->DrawMe(&alone, &rect);
        EXPECT_EQ(shapes(prims, 1), shapes(alone.Primitives(), 0));
    });
    // Without a chart only the fill.
    model->DeleteChart(1);
    // A second window is opened, since the first had loaded its chart before the chart was
    // deleted.
    Run([&](W& w) {
        auto* rec = dynamic_cast<CRecordDC*>(w.GetPictureDC());
        ASSERT_NE(rec, nullptr);
        rec->Clear();
        w.Redraw();
        ASSERT_EQ(rec->Primitives().size(), 1u);
        EXPECT_EQ(rec->Primitives()[0].kind, DrawPrimitive::PatBlt);
    });
}

TEST_F(CapacityChart, OpensOnTheLastChartAndACancelledNewChartChangesNothing) {
    Open(kTwoCharts);
    Run([&](W& w) {
        ASSERT_NE(w.GetChart(), nullptr);
        EXPECT_EQ(w.GetChart()->GetNo(), 7);
        EXPECT_EQ(ListTexts(w, W::kIdChartList)[1], "   7   (MM-Chart)     \"Seven\"");
        // A script that never runs checks nothing and reports nothing, so the flag proves that the
        // dialog really opened.
        bool seen = false;
        Command(w, W::ID_NEW_MK_BUTTON, [&](S& d) {
            seen = true;
            EXPECT_EQ(d.GetWindowText(), "MK-chart setup");
            EXPECT_EQ(d.GetDlgItemText(S::kIdChartNo), "8");
            EXPECT_EQ(d.GetDlgItemText(S::kIdTitle), "Moment-Curvature chart 8");
            d.Click(IDCANCEL);
        });
        EXPECT_TRUE(seen);
        // Cancel must bring chart 7 back complete, with its work section, so that a later command
        // can still calculate it.
        ASSERT_NE(w.GetChart(), nullptr);
        EXPECT_EQ(w.GetChart()->GetNo(), 7);
        EXPECT_NE(w.GetWorkSection(), nullptr);
    });
    EXPECT_EQ(ChartNumbers(), (std::vector<int>{2, 7}));
}

TEST_F(CapacityChart, PlotMyMovesTheCheckKeepsThePointsAndIsStoredOnClose) {
    Open(kTwoCharts);
    Run([&](W& w) {
        CChart& c = *w.GetChart();
        // A copy of the list, not a reference: if the command recalculated or cleared the points,
        // a reference would change with them and the comparison would be with itself.
        const auto before = *c.GetChartLineList()->front()->GetChartPointList();
        Command(w, W::ID_PLOT_MY);
        EXPECT_EQ(c.GetMomAxis(), 2);
        EXPECT_TRUE(w.QueryCmdUI(W::ID_PLOT_MY).GetCheck());
        EXPECT_FALSE(w.QueryCmdUI(W::ID_PLOT_MX).GetCheck());
        const auto after = *c.GetChartLineList()->front()->GetChartPointList();
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].values, before[i].values);
        // A biaxial chart keeps its axis titles.
        EXPECT_EQ(*c.GetHorzText(), "Mx  [kNm]");
        EXPECT_EQ(*c.GetVertText(), "My  [kNm]");
        // The window's chart already has axis 2 while the model still has 1. A plot option is
        // stored only on closing or on changing to another chart, unlike a new or modified chart.
        EXPECT_EQ(model->GetChartPtr(7)->GetMomAxis(), 1);
    });
    EXPECT_EQ(model->GetChartPtr(7)->GetMomAxis(), 2);
    // Attributes, then another chart: the first is stored with its new name.
    Run([&](W& w) {
        // The attributes dialog is not a set-up dialog, so its script is queued here and Command
        // is called without one.
        PushModalScript([](CWnd& d) {
            static_cast<CDialog&>(d).SetDlgItemText(1202, "Renamed");
            d.Click(IDOK);
        });
        Command(w, W::ID_ATTRIBUTES);
        w.SelectItem(W::kIdChartList, 0);
        EXPECT_EQ(w.GetChart()->GetNo(), 2);
        // Checked inside the script, while the window is open, so it is the change of chart that
        // stored the name and not the closing.
        EXPECT_EQ(*model->GetChartPtr(7)->GetName(), "Renamed");
    });
}

TEST_F(CapacityChart, ModifyToAnotherNumberAsksAndDeleteShowsTheNextChart) {
    Open(kThreeCharts);
    // Gives the chart a number that is already in use, which forces the question about replacing
    // it. The same steps serve for both answers.
    auto renumber = [](S& d) {
        d.SetDlgItemText(S::kIdChartNo, "5");
        d.Click(IDOK);
    };
    Run([&](W& w) {
        w.SelectItem(W::kIdChartList, 1);
        ASSERT_EQ(w.GetChartNo(), 3);
        // No: the backups come back.
        answers = {IDNO};
        Command(w, W::ID_MODIFY, renumber);
        // Asserted, because the next line reads the first element.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], W::kNumberChangedText);
        EXPECT_EQ(w.GetChart()->GetNo(), 3);
        EXPECT_EQ(*model->GetChartPtr(5)->GetName(), "Five");
        // Yes: chart 3 stays, 5 is replaced by the modified chart.
        boxes.clear();
        answers = {IDYES};
        Command(w, W::ID_MODIFY_BUTTON, renumber);
        EXPECT_EQ(ChartNumbers(), (std::vector<int>{1, 3, 5}));
        // Renumbering 3 to 5 works as a copy: chart 3 remains, and chart 5 now carries the name
        // "Three". "Five" is gone, while the number of charts stays three.
        EXPECT_EQ(*model->GetChartPtr(3)->GetName(), "Three");
        EXPECT_EQ(*model->GetChartPtr(5)->GetName(), "Three");
        EXPECT_EQ(w.GetChartNo(), 5);
    });
    // Delete: the middle shows the next, the last the one before, the only one none.
    struct Row {
        int select;
        int shown;
        std::vector<int> left;
    };
    // Traced from charts 1, 3 and 5: row 1 is chart 3 and its successor 5 is shown; row 1 is then
    // chart 5, the last, so 1 is shown; row 0 is the only one left and leaves no chart, reported
    // as -1. Each row builds on the one before.
    const Row rows[] = {{1, 5, {1, 5}}, {1, 1, {1}}, {0, -1, {}}};
    Run([&](W& w) {
        for (const Row& r : rows) {
            SCOPED_TRACE(r.select);
            w.SelectItem(W::kIdChartList, r.select);
            boxes.clear();
            answers = {IDYES};
            // The flag is lowered in each round; otherwise the first deletion would make the check
            // pass for the later ones too.
            doc->SetModifiedFlag(false);
            Command(w, W::ID_DELETE);
            EXPECT_EQ(boxes, std::vector<std::string>{W::kAskDeleteText});
            EXPECT_EQ(ChartNumbers(), r.left);
            EXPECT_EQ(w.GetChartNo(), r.shown);
            EXPECT_EQ(w.GetChart() ? w.GetChart()->GetNo() : -1, r.shown);
            // The change marks the document.
            EXPECT_TRUE(doc->IsModified());
        }
    });
}

TEST_F(CapacityChart, TheFrameProgramsHoldRefusesNewModifyDeleteAndSave) {
    Open(kTwoCharts);
    // The hold is a file with the project's name and the ending .adm beside it. It is written
    // after the project was opened, so only the commands meet it.
    std::ofstream(dir / "chart.adm") << "2\n";
    int dialogs = 0;
    Run([&](W& w) {
        for (int id : {W::ID_NEW_MN, W::ID_NEW_ME, W::ID_MODIFY, W::ID_DELETE, W::ID_SAVE_DOCUMENT}) {
            SCOPED_TRACE(id);
            boxes.clear();
            // No dialog should open. If one does, this script counts it and cancels it, so the
            // test fails with a number and does not wait in a modal loop.
            PushModalScript([&](CWnd& d) {
                ++dialogs;
                d.Click(IDCANCEL);
            });
            ASSERT_TRUE(w.ChooseMenuItem(id) || w.ClickToolButton(id));
            PumpMessages();
            // The script is normally unused, because the refusal comes first, and must not be left
            // for the next command.
            ClearModalScripts();
            // An exact match also shows that Delete was refused before its own question was asked.
            EXPECT_EQ(boxes, std::vector<std::string>{kFrameHolds});
        }
    });
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(ChartNumbers(), (std::vector<int>{2, 7}));
}

TEST_F(CapacityChart, ASectionThatCannotBePreparedKeepsTheChartAndSaysSo) {
    Open(kTwoCharts);
    Run([&](W& w) {
        // Section 31 does not exist on line 0: its work section cannot be made.
        const std::string before = ChartText();
        Command(w, W::ID_MODIFY, [](S& d) {
            CComboBox* sections = d.GetControl<CComboBox>(S::kIdSection);
            // The dialog would not offer a section that does not exist, so the entry is added by
            // hand. Its item data is what identifies the section; the text only imitates the other
            // rows.
            const int i = sections->AddString("   31      \"None\"");
            sections->SetItemData(i, 31);
            d.SelectItem(S::kIdSection, i);
            d.Click(IDOK);
        });
        EXPECT_EQ(boxes, std::vector<std::string>{W::kCalculationFailed});
        ASSERT_NE(w.GetChart(), nullptr);
        // Both the window's chart and the stored text are checked, as the failed change might have
        // reached either of them.
        EXPECT_EQ(w.GetChart()->GetStationNo(), 30.0);
        EXPECT_EQ(ChartText(), before);
    });
}

TEST_F(CapacityChart, PrintDrawsOnePageNamedChartInThePageRectangle) {
    Open(kTwoCharts);
    const fs::path pdf = dir / "chart.pdf";
    // Stands in for the print dialog: it names the output file and returns true for OK. It refers
    // to `pdf`, which lives as long as this test function.
    SetPrintDialogHandler([&](PrintRequest& r) {
        r.path = pdf.string();
        return true;
    });
    Run([&](W& w) {
        Command(w, W::ID_PRINT_BUTTON);
        EXPECT_EQ(w.LastPrintRect(), CRect(410, 283, 4564, 3149));
    });
    EXPECT_TRUE(fs::exists(pdf));
    EXPECT_TRUE(boxes.empty());
}

// Closing, by Esc here, rebuilds the report only when the view (any parent) opened the window.
TEST_F(CapacityChart, ClosingRebuildsTheReportOnlyWhenOpenedFromTheView) {
    Open(kTwoCharts);
    doc->SetAutoUpdate(1);
    // Builds the report once so that there is something to lose; the loop below then notes which
    // blocks this document really has, because not every chapter and part exists.
    doc->UpdateDocument(1, 1, 8, 1, 0);
    std::vector<std::pair<int, int>> blocks;
    for (int chapter = 1; chapter <= 7; ++chapter)
        for (int part = 0; part <= 10; ++part)
            if (doc->GetDocText(chapter, part)) blocks.emplace_back(chapter, part);
    // With no blocks both counts below would be 0, and the first check would pass without meaning
    // anything.
    ASSERT_FALSE(blocks.empty());
    auto removeAll = [&] {
        for (const auto& b : blocks) doc->RemoveDocText(b.first, b.second);
    };
    // Counts how many of the noted blocks exist at the moment. The second Run can start without
    // another removal, since the first has just been shown to leave the count at 0.
    auto present = [&] {
        int n = 0;
        for (const auto& b : blocks) n += doc->GetDocText(b.first, b.second) != nullptr;
        return n;
    };
    removeAll();
    Run([](W&) {});
    EXPECT_EQ(present(), 0);
    Run([](W&) {}, app->GetMainFrame());
    // Any rebuilt block is proof enough; the test does not demand that all of them return.
    EXPECT_GT(present(), 0);
}

// ---- The set-up dialogs

// The window's Modify on the current chart, with `script` in the set-up dialog.
TEST_F(CapacityChart, SetupDialogsKeepLimitStateLinesAndRefuseWhatCannotBe) {
    // One chart for each variant of the dialog: type 1 with limit state 2, type 3 for two moments,
    // and type 4, whose line has one more strain value, -2.0, before the name.
    Open("CHART, 1, 1, 0, 30, 2, 0, -3.5, 10, 10, \"N-M\"\nCHARTLN, 1, 0, 360, 0, 2\n"
         "CHART, 2, 3, 0, 30, 1, 0, -3.5, 10, 10, \"Mx-My\"\nCHARTLN, 2, 0, 360, -100, 2\n"
         "CHART, 3, 4, 0, 30, 1, 0, -3.5, 10, 10, -2.0, \"M-eps\"\nCHARTLN, 3, 0, 360, 0, 2\n");
    Run([&](W& w) {
        // Limit state 2 opens with PLS; SLS gives 3. Three lines, the second deleted: the first is
        // selected. A 30-point line keeps its points through the line dialog.
        w.SelectItem(W::kIdChartList, 0);
        // 30 is set directly on the window's chart because it matches none of the line dialog's
        // fixed choices. Such a count must survive a visit to that dialog, even though no choice
        // stands for it.
        w.GetChart()->GetChartLineList()->front()->SetCount(30);
        Command(w, W::ID_MODIFY, [](S& d) {
            EXPECT_EQ(d.IsDlgButtonChecked(S::kIdPls), 1);
            d.Click(S::kIdSls);
            int level = 0;
            PushModalScript([&](CWnd& l) {
                // Adds up the four radio buttons, so 0 means that none is checked and -1 that the
                // dialog had no window.
                level = l.IsWindow() ? static_cast<CDialog&>(l).IsDlgButtonChecked(1166) +
                                           static_cast<CDialog&>(l).IsDlgButtonChecked(1167) +
                                           static_cast<CDialog&>(l).IsDlgButtonChecked(1168) +
                                           static_cast<CDialog&>(l).IsDlgButtonChecked(1169)
                                     : -1;
                l.Click(IDOK);
            });
            d.SelectItem(S::kIdLines, 0);
            d.Click(S::kIdModifyLine);
            EXPECT_EQ(level, 0);
            EXPECT_EQ(ListTexts(d, S::kIdLines), std::vector<std::string>{"     1\t0.0\t30"});
            for (int i = 0; i < 2; ++i) {
                // One script serves one dialog, so each new line needs its own. They are queued
                // from inside the set-up dialog's script, as the line dialog opens on top of it.
                PushModalScript([](CWnd& l) { l.Click(IDOK); });
                d.Click(S::kIdNewLine);
            }
            ASSERT_EQ(ListTexts(d, S::kIdLines).size(), 3u);
            d.SelectItem(S::kIdLines, 1);
            d.Click(S::kIdDeleteLine);
            EXPECT_EQ(ListTexts(d, S::kIdLines).size(), 2u);
            // After the middle of three lines is deleted, the selection goes to row 0 and is not
            // lost, so Modify and Delete have a line to act on.
            EXPECT_EQ(d.GetControl<CListBox>(S::kIdLines)->GetCurSel(), 0);
            d.Click(IDOK);
        });
        EXPECT_EQ(model->GetChartPtr(1)->GetLimitState(), 3);
        EXPECT_EQ(model->GetChartPtr(1)->GetChartLineList()->front()->GetCount(), 30);
        // Own limits on Modify: the section concrete's ultimate strain (-3.5) bounds the concrete.
        const struct {
            const char* epsC;
            bool refused;
        } limits[] = {{"-4.0", true}, {"-3.5", false}, {"-3.0", false}};
        for (const auto& l : limits) {
            SCOPED_TRACE(l.epsC);
            boxes.clear();
            bool closed = false;
            Command(w, W::ID_MODIFY, [&](S& d) {
                d.SetDlgItemText(S::kIdEpsC, l.epsC);
                d.Click(IDOK);
                // An accepted value closes the dialog and a refused one leaves it open. In the
                // second case it must be cancelled here, or the command that opened it would not
                // return.
                closed = !d.IsWindow() || !d.IsWindowVisible();
                if (!closed) d.Click(IDCANCEL);
            });
            if (l.refused)
                EXPECT_EQ(boxes, std::vector<std::string>{
                                     "Specified concrete strain limit exceeds ultimate strain value for the cross "
                                     "section concrete (-3.500 o/oo) \r\nPlease enter a new new value!"});
            else
                EXPECT_TRUE(boxes.empty());
        }
        // The biaxial chart's From outside 0 to 360.
        w.SelectItem(W::kIdChartList, 1);
        boxes.clear();
        // OK is refused and leaves the dialog open, so the Cancel after it is what ends the
        // command.
        Command(w, W::ID_MODIFY, [](S& d) {
            d.SetDlgItemText(S::kIdPhiFrom, "-1");
            d.Click(IDOK);
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(boxes, std::vector<std::string>{"Please enter a number between 0 and 360."});
        // The strain chart: the check box disables only the reinforcement and tendon limits.
        w.SelectItem(W::kIdChartList, 2);
        Command(w, W::ID_MODIFY, [](S& d) {
            EXPECT_EQ(d.GetDlgItemText(S::kIdEpsCTo), "-2");
            d.Click(S::kIdUseDesignEps);
            // The concrete limit stays editable with the box ticked, which is why the chart can
            // still take a new value for the strain below.
            EXPECT_TRUE(d.GetDlgItem(S::kIdEpsC)->IsWindowEnabled());
            EXPECT_FALSE(d.GetDlgItem(S::kIdEpsS)->IsWindowEnabled());
            EXPECT_FALSE(d.GetDlgItem(S::kIdEpsP)->IsWindowEnabled());
            d.SetDlgItemText(S::kIdEpsCTo, "-1.0");
            d.Click(IDOK);
        });
        // Modify stores the chart on OK, so the new limit is in the model while the window is
        // still open.
        EXPECT_EQ(model->GetChartPtr(3)->GetEpslimC2(), -1.0);
    });
    std::string ascii;
    model->GenerateAscii(78, ascii, 1, -1, -1);
    // The line shows all the edits together: the flag after limit state 1 went from 0 to 1 through
    // the check box, and the added strain from -2.0 to -1.000, while -3.500, 10.000 and 10.000
    // kept their values although two of their fields were disabled.
    EXPECT_NE(ascii.find("CHART, 3, 4, 0, 30.000, 1, 1, -3.500, 10.000, 10.000, -1.000, \"M-eps\""), std::string::npos)
        << ascii;
}

}  // namespace
