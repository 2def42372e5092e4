// The three small dialogs of the capacity chart window, driven headless by control id: the chart
// attributes with their checks, the chart line's rows per chart type, and the chart listing of
// chart 1 of examples/capacity-chart.inp (a project vexa-batch --codes 105,202 saves, opened in
// the design program and the chart calculated here) shown, saved and printed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "design/Chart.h"
#include "design_app/DesignApp.h"
#include "design_app/calculation/ChartAttDlg.h"
#include "design_app/calculation/ChartLineDlg.h"
#include "design_app/calculation/ChartListDlg.h"
#include "design_app/shell/DesignResources.h"
#include "design_app/shell/VexaDesignDoc.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/Profile.h"
#include "platform/ui/Print.h"
#include "tests/support/BatchRun.h"
#include "tests/support/ProgramShell.h"
#include "tests/support/TestPaths.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

// Holds one message box as the program raised it, so a test can compare the whole wording, line
// breaks included.
struct Box {
    std::string text, caption;
};

// Message boxes answered OK and kept, for one test.
class Boxes {
public:
    // The installed handler captures `this`, so a Boxes has to stay where it was created. It also
    // keeps the handler it replaced, so nested ones must end in reverse order for the right
    // handler to come back.
    Boxes() {
        m_old = SetMessageBoxHandler([this](const std::string& text, const std::string& caption, unsigned) {
            all.push_back({text, caption});
            // Answering at once lets the modal script run on, since nobody is there to press a
            // button.
            return IDOK;
        });
    }
    ~Boxes() { SetMessageBoxHandler(m_old); }
    std::vector<Box> all;

private:
    MessageBoxHandler m_old;
};

// ---- Chart attributes

// The dialog on a chart's usual values, `typed` typed over them, then OK.
struct AttRow {
    const char* what;
    // Pairs of control id and text, typed in this order; the texts read back after OK are compared
    // by the same index.
    std::vector<std::pair<int, std::string>> typed;
    std::string message;  // empty: OK closes
};

// Each row gets a fresh dialog and message store. The queued script types the row's texts and
// clicks OK, then Cancel. For "To below From", 10 and 5 are typed, OK raises one box, the dialog
// stays open with both texts, and Cancel makes DoModal return IDCANCEL.
TEST(ChartAttributes, OkClosesOnlyOnPositiveStepsAndRisingRanges) {
    CResourceGuard resources(DesignResources());
    using A = CChartAttDlg;
    // Each is one character above its limit of 30 and 12; the next test types texts of exactly
    // those lengths and has them accepted.
    const std::string name31(31, 'n'), text13(13, 't');
    const AttRow rows[] = {
        {"a step of 0", {{A::kIdHorzStep, "0.5"}, {A::kIdVertStep, "0"}}, A::kStepNotPositiveText},
        {"a negative step", {{A::kIdHorzStep, "-250"}}, A::kStepNotPositiveText},
        {"From equals To", {{A::kIdVertFrom, "0"}, {A::kIdVertTo, "0"}}, A::kFromNotBelowToText},
        {"To below From", {{A::kIdHorzFrom, "10"}, {A::kIdHorzTo, "5"}}, A::kFromNotBelowToText},
        {"both checks fail: the step is told", {{A::kIdVertStep, "0"}, {A::kIdVertTo, "-1"}}, A::kStepNotPositiveText},
        {"a 31-character name", {{A::kIdName, name31}}, "Please enter no more than 30 characters."},
        {"a 13-character axis text", {{A::kIdVertText, text13}}, "Please enter no more than 12 characters."},
        {"a step that is no number", {{A::kIdHorzStep, "x"}}, "Please enter a number."},
        {"negative ranges rising",
         {{A::kIdHorzFrom, "-500"},
          {A::kIdHorzTo, "1500"},
          {A::kIdHorzStep, "250"},
          {A::kIdVertFrom, "0"},
          {A::kIdVertTo, "300"},
          {A::kIdVertStep, "50"}},
         ""},
    };
    for (const AttRow& row : rows) {
        SCOPED_TRACE(row.what);
        Boxes boxes;
        A dlg;
        dlg.m_strName = "N-M";
        // These starting values rise (-3000 to 500, -50 to 250) and have positive steps, so what a
        // row types over them decides the outcome.
        dlg.m_dHorzFrom = -3000, dlg.m_dHorzTo = 500, dlg.m_dHorzStep = 500;
        dlg.m_dVertFrom = -50, dlg.m_dVertTo = 250, dlg.m_dVertStep = 50;
        dlg.m_strHorzText = "N  [kN]", dlg.m_strVertText = "Mx [kNm]";
        dlg.m_nAxisPos = 1;
        std::vector<std::string> after;
        // The script must be queued before DoModal, which runs it while the dialog is open. It
        // captures locals by reference, so they have to outlive that call.
        PushModalScript([&](CWnd& w) {
            EXPECT_EQ(w.GetWindowText(), "Chart attributes");
            EXPECT_EQ(dlg.GetDlgItemText(1204), "Axis setup");
            // Axis position 1, set above, selects this button; position 0 belongs to
            // kIdBottomLeft, as the next test shows.
            EXPECT_EQ(dlg.IsDlgButtonChecked(A::kIdOrigo), 1);
            for (const auto& [id, text] : row.typed) EXPECT_TRUE(w.Type(id, text)) << id;
            w.Click(IDOK);
            // Still open: the typed values stand, and Cancel ends it.
            for (const auto& typed : row.typed) after.push_back(dlg.GetDlgItemText(typed.first));
            // The accepted row gets this click too, after its OK, so its result is not compared
            // below; the next test checks the return value of an accepted OK.
            w.Click(IDCANCEL);
        });
        const int result = dlg.DoModal();
        ClearModalScripts();
        // An empty message marks the accepted row. The numbers below are those of the one such row
        // in the table, so another accepted row would need its own expected values.
        if (row.message.empty()) {
            EXPECT_TRUE(boxes.all.empty());
            EXPECT_EQ(dlg.m_dHorzFrom, -500.0);
            EXPECT_EQ(dlg.m_dHorzTo, 1500.0);
            EXPECT_EQ(dlg.m_dHorzStep, 250.0);
            EXPECT_EQ(dlg.m_dVertFrom, 0.0);
            EXPECT_EQ(dlg.m_dVertTo, 300.0);
            EXPECT_EQ(dlg.m_dVertStep, 50.0);
            EXPECT_EQ(dlg.m_nAxisPos, 1);
            continue;
        }
        // IDCANCEL shows that the refused OK left the dialog open until the script cancelled it.
        EXPECT_EQ(result, IDCANCEL);
        // Asserted rather than expected because element 0 is read next. The count of one also
        // shows that a refused OK raises a single box.
        ASSERT_EQ(boxes.all.size(), 1u);
        EXPECT_EQ(boxes.all[0].text, row.message);
        // The caption is compared just for messages starting with "Step" or "Start"; the "Please
        // enter" rows check the text alone.
        if (row.message.starts_with("Step") || row.message.starts_with("Start")) {
            EXPECT_EQ(boxes.all[0].caption, "VexaDesign");
        }
        ASSERT_EQ(after.size(), row.typed.size());
        for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], row.typed[i].second);
    }
}

// A dialog that OK closed returns OK; one whose checks failed stays open to the next click.
TEST(ChartAttributes, AcceptedValuesComeBackWithOk) {
    CResourceGuard resources(DesignResources());
    Boxes boxes;
    CChartAttDlg dlg;
    // The From values are left as the constructor sets them; they must lie below 1 for OK to be
    // accepted here.
    dlg.m_dHorzTo = 1, dlg.m_dHorzStep = 1, dlg.m_dVertTo = 1, dlg.m_dVertStep = 1;
    PushModalScript([&](CWnd& w) {
        w.Click(CChartAttDlg::kIdHorzGrid);
        w.Click(CChartAttDlg::kIdBottomLeft);
        w.Type(CChartAttDlg::kIdName, std::string(30, 'n'));
        w.Type(CChartAttDlg::kIdHorzText, std::string(12, 'h'));
        w.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ClearModalScripts();
    EXPECT_TRUE(boxes.all.empty());
    // Just one of the two grid boxes was clicked, so the pair of checks shows that they are stored
    // separately.
    EXPECT_EQ(dlg.m_bInclHorzGrid, 1);
    EXPECT_EQ(dlg.m_bInclVertGrid, 0);
    EXPECT_EQ(dlg.m_nAxisPos, 0);
    EXPECT_EQ(dlg.m_strName, std::string(30, 'n'));
    EXPECT_EQ(dlg.m_strHorzText, std::string(12, 'h'));
}

// ---- Chart line

TEST(ChartLine, EachChartTypeShowsItsRowsAndTheValuesComeBack) {
    CResourceGuard resources(DesignResources());
    using C = CChartLineDlg;
    const struct {
        int mode;
        bool phi, n;
    } rows[] = {{1, true, false}, {2, true, true}, {3, false, true}, {4, true, true}};
    // Every mode starts from the same angle, force and level, so the rows differ only in which
    // fields are visible and in whether a force can be typed.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mode);
        C dlg;
        dlg.m_nMode = row.mode;
        dlg.m_dPhi = 30.0;
        dlg.m_dN = -500.0;
        dlg.m_nLevel = 2;
        PushModalScript([&](CWnd& w) {
            EXPECT_EQ(w.GetWindowText(), "Chart line");
            // Label, field and unit have to appear and vanish together, so all three ids are
            // checked against the one flag.
            for (int id : {C::kIdPhiLabel, C::kIdPhi, C::kIdPhiUnit})
                EXPECT_EQ(dlg.GetDlgItem(id)->IsWindowVisible(), row.phi) << id;
            for (int id : {C::kIdNLabel, C::kIdN, C::kIdNUnit})
                EXPECT_EQ(dlg.GetDlgItem(id)->IsWindowVisible(), row.n) << id;
            EXPECT_EQ(dlg.GetDlgItemText(C::kIdPhiLabel), "Angle of neutral axis (Phi):");
            EXPECT_EQ(dlg.GetDlgItemText(C::kIdNLabel), "Axial force (N):");
            EXPECT_EQ(dlg.GetDlgItemText(C::kIdLevel4), "Level 4  (Approx. 95 points pr line)");
            // The level counts from 0 while the buttons count from 1: the preset 2 checks Level 3,
            // and clicking Level 4 brings back 3.
            EXPECT_EQ(dlg.IsDlgButtonChecked(C::kIdLevel3), 1);
            // The force is typed only where its field is visible. In mode 1 it stays hidden, and
            // the preset -500 must come back unchanged.
            if (row.n) w.Type(C::kIdN, "1250");
            w.Click(C::kIdLevel4);
            w.Click(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        ClearModalScripts();
        EXPECT_EQ(dlg.m_dPhi, 30.0);
        EXPECT_EQ(dlg.m_dN, row.n ? 1250.0 : -500.0);
        EXPECT_EQ(dlg.m_nLevel, 3);
    }
}

// The level is left unset, so no button is checked and OK hands back -1. The first OK, with "x" as
// the angle, raises one box and keeps the dialog open; the second, with "45", closes it.
TEST(ChartLine, NoPresetLevelStaysNoneAndAnAngleMustBeANumber) {
    CResourceGuard resources(DesignResources());
    using C = CChartLineDlg;
    Boxes boxes;
    C dlg;
    dlg.m_nMode = 4;
    PushModalScript([&](CWnd& w) {
        for (int id : {C::kIdLevel1, C::kIdLevel2, C::kIdLevel3, C::kIdLevel4})
            EXPECT_EQ(dlg.IsDlgButtonChecked(id), 0) << id;
        w.Type(C::kIdPhi, "x");
        w.Click(IDOK);
        // Counted before the correction is typed; the same count after DoModal shows that the
        // second OK raised no further box.
        EXPECT_EQ(boxes.all.size(), 1u);
        w.Type(C::kIdPhi, "45");
        w.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ClearModalScripts();
    ASSERT_EQ(boxes.all.size(), 1u);
    EXPECT_EQ(boxes.all[0].text, "Please enter a number.");
    EXPECT_EQ(dlg.m_nLevel, -1);
    EXPECT_EQ(dlg.m_dPhi, 45.0);
}

// ---- Chart listing

const fs::path& ChartProject() {
    // The initialiser runs once per process, at the first call, so the batch program saves the
    // project once for all listing tests. The process id in the name keeps test processes running
    // side by side apart.
    static const fs::path folder = [] {
        const fs::path f = fs::temp_directory_path() / ("vexa-chart-list-" + std::to_string(getpid()));
        fs::remove_all(f);
        fs::create_directories(f);
        const auto save = test::RunBatch(
            {"--codes", "105,202", "--save", "chart.vmd", VEXA_TEST_DATA + "/../../examples/capacity-chart.inp"}, f);
        // EXPECT is needed here: a fatal ASSERT returns without a value, which a lambda returning
        // a path cannot do. After a failed save the folder is still returned, and the listing
        // tests then stop in SetUp.
        EXPECT_EQ(save.exitCode, 0) << save.out << save.err;
        return f;
    }();
    return folder;
}

// Starts the whole program on a private copy of the saved project and calculates chart 1, so what
// a test writes never reaches the shared folder. The helper members are declared first because
// they must exist before SetUp starts the program, and they are destroyed after TearDown has
// closed it.
class ChartListing : public ::testing::Test {
protected:
    programtest::OwnProfile profile;
    // The welcome dialog at the program's start waits on it.
    programtest::ManualClock clock;
    // Before the program: it says at start that the dialog library is missing.
    Boxes boxes;
    void SetUp() override {
        SetProfileName("VexaDesign");
        ClearModalScripts();
        dir = fs::temp_directory_path() / ("vexa-chart-list-test-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The second file is copied only if the batch run left one.
        for (const char* f : {"chart.vmd", "chart.vrd"})
            if (fs::exists(ChartProject() / f)) fs::copy_file(ChartProject() / f, dir / f);
        cwd = fs::current_path();
        app = std::make_unique<CVexaDesignApp>();
        app->SetDlgLibraryFolder("/nonexistent");
        ASSERT_TRUE(app->InitInstance());
        // The cast gives null if opening failed or produced another document type, and the
        // assertion then ends SetUp before the pointer is used.
        doc = dynamic_cast<CVexaDesignDoc*>(app->OpenDocumentFile((dir / "chart.vmd").string()));
        ASSERT_NE(doc, nullptr);
        chart = doc->GetStructure()->GetChartPtr(1);
        ASSERT_NE(chart, nullptr);
        // The chart has to be calculated before its listing is made.
        ASSERT_EQ(chart->Update(0), 1);
        chart->MakeListing(&listing);
        ASSERT_NE(listing.find("\r\n"), std::string::npos);
        // Drops the boxes raised during start and opening, so each test counts only its own.
        boxes.all.clear();
    }
    // Runs even when SetUp stopped at an assertion, so `chart` may still be null. The work section
    // goes first, because the chart was reached through the document that closing the program
    // takes away.
    void TearDown() override {
        if (chart) chart->DeleteWorkSection();
        programtest::CloseProgram(app);
        while (PumpMessages()) {}
        ClearModalScripts();
        // The handlers capture locals of the test body, which are gone by now, so they must not
        // stay installed for a later test.
        SetPrintDialogHandler({});
        SetFileDialogHandler({});
        // Has to come before the deletion: a test may end with its working folder somewhere below
        // `dir`.
        fs::current_path(cwd);
        fs::remove_all(dir);
    }
    // The dialog on the chart with `script` run in it, then closed by OK.
    void Open(const std::function<void(CChartListDlg&)>& script) {
        CChartListDlg dlg;
        dlg.m_pChart = chart;
        dlg.m_pDoc = doc;
        // Without this flag, a DoModal that returned IDOK without running the script would pass
        // with nothing checked.
        bool ran = false;
        PushModalScript([&](CWnd& w) {
            ran = true;
            script(dlg);
            w.Click(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        ClearModalScripts();
        EXPECT_TRUE(ran);
    }

    std::unique_ptr<CVexaDesignApp> app;
    // Both pointers are borrowed from the running program and must not be deleted here or used
    // after it closes.
    CVexaDesignDoc* doc = nullptr;
    CChart* chart = nullptr;
    // The expected text, made by the chart itself and not read from the dialog.
    std::string listing;
    fs::path dir, cwd;
};

TEST_F(ChartListing, ShowsTheChartsOwnListing) {
    Open([&](CChartListDlg& d) {
        EXPECT_EQ(d.GetWindowText(), "Chart listing");
        EXPECT_EQ(d.GetDlgItemText(CChartListDlg::kIdListing), listing);
        EXPECT_EQ(d.GetListing(), listing);
        EXPECT_EQ(d.GetDlgItemText(CChartListDlg::kIdSendToFile), "Send to file");
        EXPECT_EQ(d.GetDlgItemText(CChartListDlg::kIdPrint), "Print");
        EXPECT_TRUE(d.Click(CChartListDlg::kIdHelp));
    });
    EXPECT_TRUE(boxes.all.empty());
}

// A dialog that visits another folder must not leave the program there, however long the path of
// the folder it started in.
TEST_F(ChartListing, SendToFileReplacesTheFileWithCrLfLinesAndKeepsTheWorkingFolder) {
    // Each round adds 26 characters, separator included, until the path reaches 200. From a folder
    // of 40 characters, six rounds give 196 and a seventh gives 222.
    fs::path deep = dir;
    while (deep.string().size() < 200) deep /= "a-folder-with-a-long-name";
    fs::create_directories(deep);
    ASSERT_GE(deep.string().size(), 200u);
    const fs::path elsewhere = dir / "elsewhere";
    fs::create_directories(elsewhere);
    const fs::path file = dir / "chart.lst";
    // The old content is 100001 bytes, so if the file were overwritten without being cut first, a
    // tail of it would remain and the comparison with the listing would fail.
    std::ofstream(file) << std::string(100000, 'o') << "\n";
    std::string asked;
    SetFileDialogHandler([&](const FileDialogRequest& r, std::string& path) {
        asked = r.fileName;
        EXPECT_TRUE(r.filters.empty());
        EXPECT_EQ(r.defaultExt, "");
        // Plays a dialog in which the user browsed to another folder; the program has to return to
        // `deep` by itself.
        fs::current_path(elsewhere);
        path = file.string();
        return true;
    });
    fs::current_path(deep);
    Open([&](CChartListDlg& d) { EXPECT_TRUE(d.Click(CChartListDlg::kIdSendToFile)); });
    EXPECT_EQ(fs::current_path(), deep);
    EXPECT_EQ(asked, "*.lst");
    const std::string written = test::ReadWholeFile(file);
    EXPECT_EQ(written, listing);
    // Every line end on disk is CR LF.
    for (size_t at = written.find('\n'); at != std::string::npos; at = written.find('\n', at + 1))
        ASSERT_TRUE(at > 0 && written[at - 1] == '\r') << at;
    EXPECT_TRUE(boxes.all.empty());

    // Cancelled: nothing written, the folder kept.
    fs::remove(file);
    // Moves the working folder before cancelling as well, so the folder must be restored on this
    // path too.
    SetFileDialogHandler([&](const FileDialogRequest&, std::string&) {
        fs::current_path(elsewhere);
        return false;
    });
    Open([&](CChartListDlg& d) { d.Click(CChartListDlg::kIdSendToFile); });
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(fs::current_path(), deep);
}

TEST_F(ChartListing, AFileThatCannotBeWrittenIsNamedAndNothingIsWritten) {
    std::ofstream(dir / "plain") << "a file\n";
    // A path below an ordinary file cannot be opened by any user, whereas a folder without write
    // permission would not stop an administrator.
    const fs::path refused = dir / "plain" / "chart.lst";
    SetFileDialogHandler([&](const FileDialogRequest&, std::string& path) {
        path = refused.string();
        return true;
    });
    Open([&](CChartListDlg& d) { d.Click(CChartListDlg::kIdSendToFile); });
    ASSERT_EQ(boxes.all.size(), 1u);
    EXPECT_EQ(boxes.all[0].text, "Unable to open the file:\r\n\r\n" + refused.string() +
                                     "\r\n\r\nPlease check if file is already in use by an other program!");
    EXPECT_FALSE(fs::exists(refused));
    EXPECT_EQ(test::ReadWholeFile(dir / "plain"), "a file\n");
}

TEST_F(ChartListing, PrintMakesPagesThatHoldTheListing) {
    const fs::path pdf = dir / "chart.pdf";
    unsigned flags = 0;
    SetPrintDialogHandler([&](PrintRequest& r) {
        // Copied out because the request is only at hand during the call; the path set next sends
        // the output to a file.
        flags = r.flags;
        r.path = pdf.string();
        return true;
    });
    Open([&](CChartListDlg& d) { d.Click(CChartListDlg::kIdPrint); });
    EXPECT_TRUE(boxes.all.empty());
    // The mask ignores other flags and requires both of these to be set.
    EXPECT_EQ(flags & (PD_NOSELECTION | PD_NOPAGENUMS), PD_NOSELECTION | PD_NOPAGENUMS);
    ASSERT_TRUE(fs::exists(pdf));
    // Skipping leaves the test body here, so without the tool neither the page text nor the
    // cancelled print further down is checked.
    if (std::system("pdftotext -v > /dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is not installed";
    const fs::path page1 = dir / "page1.txt";
    ASSERT_EQ(std::system(("pdftotext -f 1 -l 1 '" + pdf.string() + "' '" + page1.string() + "'").c_str()), 0);
    // The listing's first line with text.
    size_t start = listing.find_first_not_of("\r\n");
    // Cuts from the first character that is no line break to the next CR. With "\r\nAbc\r\n",
    // start is 2 and the CR is found at 5, so three characters, "Abc", are taken.
    const std::string first = listing.substr(start, listing.find('\r', start) - start);
    ASSERT_FALSE(first.empty());
    EXPECT_NE(test::ReadWholeFile(page1).find(first), std::string::npos) << first;

    // Cancelled: no file.
    fs::remove(pdf);
    SetPrintDialogHandler([](PrintRequest&) { return false; });
    Open([&](CChartListDlg& d) { d.Click(CChartListDlg::kIdPrint); });
    EXPECT_FALSE(fs::exists(pdf));
}

}  // namespace
