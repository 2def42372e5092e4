// The model window's result plot dialogs driven through the platform's test actions over examples
// that vexa-batch solved: the analysis-result dialog's lists, plot lists, scales, components and
// animation, and the refresh of its lists after changes.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "analysis/Frame.h"
#include "frame_app/FrameApp.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/plots/CombTracerDlg.h"
#include "frame_app/plots/PlotDispDlg.h"
#include "frame_app/plots/PlotSectionResDlg.h"
#include "frame_app/plots/PlotTrafPosDlg.h"
#include "frame_app/shell/FrameResources.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "frame_app/shell/VexaFrameView.h"
#include "model/FrameDrawAtt.h"
#include "model/Id.h"
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "model/TrafLoad.h"
#include "platform/DrawRecordDC.h"
#include "platform/Format.h"
#include "platform/ui/Controls.h"
#include "tests/support/BatchRun.h"
#include "tests/support/TestPaths.h"
#include "views/DesignDrawAtt.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

const std::string kExamples = VEXA_TEST_DATA + "/../../examples/";

class PlotDialogs : public ::testing::Test {
protected:
    void TearDown() override {
        if (doc) doc->SetModifiedFlag(false);
        if (doc) doc->GetStructure()->EmptyChangesList();
        if (wnd && wnd->IsWindow()) wnd->CloseModelWindow();
        if (m_open) {
            app.GetMainFrame()->ChooseMenuItem(ID_APP_EXIT);
            app.Run();
            app.ExitInstance();
            SetMessageBoxHandler(m_oldBoxes);
        }
        if (!m_dir.empty()) fs::remove_all(m_dir);
    }
    // The example (with extra lines after it) solved by vexa-batch and opened in the model window.
    void OpenSolved(const std::string& example, const std::string& extra = "") {
        m_dir = fs::temp_directory_path() / ("vexa-plot-dlg-" + std::to_string(getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        std::ifstream in(kExamples + example, std::ios::binary);
        std::ofstream out(m_dir / "input.inp", std::ios::binary);
        out << in.rdbuf() << "\r\n" << extra;
        out.close();
        const auto batch = test::RunBatch({"--save", "model.vmd", "input.inp"}, m_dir);
        ASSERT_EQ(batch.exitCode, 0) << batch.out << batch.err;
        m_oldBoxes = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
            texts.push_back(text);
            return IDOK;
        });
        ASSERT_TRUE(app.InitInstance());
        m_open = true;
        doc = dynamic_cast<CVexaFrameDoc*>(app.OpenDocumentFile((m_dir / "model.vmd").string()));
        ASSERT_NE(doc, nullptr);
        auto* view = dynamic_cast<CVexaFrameView*>(doc->GetViews().front());
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(app.GetMainFrame()->ChooseMenuItem(ID_ANALYSIS_FRAME));
        PumpMessages();
        wnd = view->GetModelWindow();
        ASSERT_NE(wnd, nullptr);
        ASSERT_TRUE(wnd->Resize(600, 400));
        PumpMessages();
        texts.clear();
    }
    CPlotDispDlg* OpenResults() {
        EXPECT_TRUE(wnd->ChooseMenuItem(ID_MW_PLOT_RES));
        PumpMessages();
        auto* dlg = dynamic_cast<CPlotDispDlg*>(wnd->GetPlotDialog(CPlotDispDlg::kTemplateId));
        EXPECT_TRUE(dlg && dlg->IsWindow());
        return dlg;
    }
    static std::vector<std::string> Rows(CDialog& dlg, int id) {
        std::vector<std::string> rows;
        auto* list = dlg.GetControl<CListBox>(id);
        for (int i = 0; list && i < list->GetCount(); ++i) rows.push_back(list->GetText(i));
        return rows;
    }
    // Picks the plot type row and chooses the list rows (by text) as the user does.
    static void Choose(CPlotDispDlg& dlg, int typeRow, const std::vector<std::string>& rows) {
        ASSERT_TRUE(dlg.SelectItem(CPlotDispDlg::kIdType, typeRow));
        auto* list = dlg.GetControl<CListBox>(CPlotDispDlg::kIdList);
        for (const std::string& r : rows) {
            const int at = list->FindStringExact(-1, r);
            ASSERT_GE(at, 0) << r;
            list->SetSel(at, true);
        }
    }
    CPlotTrafPosDlg* OpenTraffic() {
        EXPECT_TRUE(wnd->ChooseMenuItem(ID_MW_PLOT_TRAF_POS));
        PumpMessages();
        auto* dlg = dynamic_cast<CPlotTrafPosDlg*>(wnd->GetPlotDialog(CPlotTrafPosDlg::kTemplateId));
        EXPECT_TRUE(dlg && dlg->IsWindow());
        return dlg;
    }
    static void Pick(CDialog& dlg, int id, const std::string& row) {
        const int at = dlg.GetControl<CComboBox>(id)->FindStringExact(-1, row);
        ASSERT_GE(at, 0) << row;
        ASSERT_TRUE(dlg.SelectItem(id, at));
    }
    fs::path Dir() const { return m_dir; }
    CPlotSectionResDlg* OpenSectionResults() {
        EXPECT_TRUE(wnd->ChooseMenuItem(ID_MW_VIEW_SECTIONS));
        PumpMessages();
        EXPECT_TRUE(wnd->ChooseMenuItem(ID_MW_PLOT_SECT_RES));
        PumpMessages();
        auto* dlg = dynamic_cast<CPlotSectionResDlg*>(wnd->GetPlotDialog(CPlotSectionResDlg::kTemplateId));
        EXPECT_TRUE(dlg && dlg->IsWindow());
        return dlg;
    }
    std::vector<std::pair<int, int>> SectionPlotList() {
        std::vector<std::pair<int, int>> out;
        for (const auto& d : *wnd->GetDesignDrawAtt()->GetLCResToPlotList())
            out.emplace_back(d->GetLoadcaseNo(), d->GetCode());
        return out;
    }
    std::vector<int> StressItem() {
        int item[6];
        wnd->GetDesignDrawAtt()->GetStressItem(item);
        return std::vector<int>(item, item + 6);
    }
    bool SelectorEnabled(int id) { return wnd->GetDlgItem(id)->IsWindowEnabled(); }
    std::vector<int> PlotList() {
        std::vector<int> out;
        for (const auto& d : *wnd->GetFrameDrawAtt()->GetLCombResToPlotList()) out.push_back(d->GetLoadcaseNo());
        return out;
    }
    CFrameDrawAtt& Att() { return *wnd->GetFrameDrawAtt(); }

    CVexaFrameApp app;
    CVexaFrameDoc* doc = nullptr;
    CFrameInput* wnd = nullptr;
    std::vector<std::string> texts;

private:
    fs::path m_dir;
    bool m_open = false;
    MessageBoxHandler m_oldBoxes;
};

}  // namespace

TEST_F(PlotDialogs, LoadCasesPlotTheirForcesAndClearEmptiesEveryList) {
    ASSERT_NO_FATAL_FAILURE(OpenSolved("simple-beam-solve.inp"));
    CPlotDispDlg* dlg = OpenResults();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Rows(*dlg, CPlotDispDlg::kIdList), (std::vector<std::string>{"    1\tDead load", "    2\tLive load"}));
    EXPECT_EQ(dlg->GetDlgItemText(CPlotDispDlg::kIdListGroup), "Available loadcases");

    // The frame's drawing without results, then with the moments of load case 1: q L2 / 8.
    auto drawn = [&] {
        CRecordDC dc(DeviceKind::Screen, 96.0, 900, 600);
        CRect rect(0, 0, 9000, 6000);
        wnd->GetFrame()->DrawMe(&dc, &Att(), &rect, 0, nullptr);
        return dc.Primitives();
    };
    const size_t bare = drawn().size();
    ASSERT_NO_FATAL_FAILURE(Choose(*dlg, 0, {"    1\tDead load"}));
    ASSERT_TRUE(dlg->Click(CPlotDispDlg::kIdLoad));
    EXPECT_EQ(PlotList(), std::vector<int>{1});
    EXPECT_EQ(Att().GetOrderedPlotType(), 1);
    EXPECT_EQ(Att().GetDrawDiagramType(), 0);
    EXPECT_NEAR(wnd->GetFrame()->GetAbsExtremeSecForVal(3), 125.0, 1e-6);
    const auto plotted = drawn();
    EXPECT_GT(plotted.size(), bare);
    bool value = false;
    for (const auto& p : plotted) value = value || p.text.find("125") != std::string::npos;
    EXPECT_TRUE(value) << "the mid-span moment is written on the diagram";

    // Clear! deselects and empties every plot list; the ordered type stays.
    ASSERT_TRUE(dlg->Click(CPlotDispDlg::kIdClear));
    EXPECT_EQ(dlg->GetControl<CListBox>(CPlotDispDlg::kIdList)->GetSelCount(), 0);
    EXPECT_TRUE(PlotList().empty());
    EXPECT_TRUE(Att().GetEigenModeToPlotList()->empty());
    EXPECT_TRUE(Att().GetBucklingModeToPlotList()->empty());
    EXPECT_TRUE(Att().GetSecForInfoList()->empty());
    EXPECT_EQ(Att().GetOrderedPlotType(), 1);

    // Close posts WM_USER + 8: the window goes, the object stays for the next opening.
    ASSERT_TRUE(dlg->Click(IDOK));
    PumpMessages();
    EXPECT_FALSE(dlg->IsWindow());
    EXPECT_EQ(OpenResults(), dlg);
}

TEST_F(PlotDialogs, ScalesAndComponentsGoToTheDrawingSettings) {
    ASSERT_NO_FATAL_FAILURE(OpenSolved("simple-beam-solve.inp"));
    CPlotDispDlg* dlg = OpenResults();
    ASSERT_NE(dlg, nullptr);
    const struct {
        int spin, edit;
        double (CFrameDrawAtt::*get)() const;
    } scales[] = {
        {CPlotDispDlg::kIdForceSpin, CPlotDispDlg::kIdForceEdit, &CFrameDrawAtt::GetSecForFac},
        {CPlotDispDlg::kIdTextSpin, CPlotDispDlg::kIdTextEdit, &CFrameDrawAtt::GetSecForValFac},
    };
    for (const auto& s : scales) {
        SCOPED_TRACE(s.spin);
        auto* spin = dlg->GetControl<CSpinButtonCtrl>(s.spin);
        ASSERT_NE(spin, nullptr);
        int lo = 0, hi = 0;
        spin->GetRange(lo, hi);
        EXPECT_EQ(lo, 1);
        EXPECT_EQ(hi, 1000);
        EXPECT_EQ(spin->GetPos(), static_cast<int>((Att().*s.get)() * 10));
        ASSERT_TRUE(dlg->Spin(s.spin, 25 - spin->GetPos()));
        EXPECT_EQ(dlg->GetDlgItemText(s.edit), "2.5");
        EXPECT_DOUBLE_EQ((Att().*s.get)(), 2.5);
    }

    // All six boxes off: a table of twelve zeros; one back on: it and its twin.
    for (int id : CPlotDispDlg::kIdComponents) {
        if (dlg->IsDlgButtonChecked(id)) {
            ASSERT_TRUE(dlg->Click(id));
        }
    }
    int table[12];
    Att().GetSecForType(table);
    EXPECT_EQ(std::vector<int>(table, table + 12), std::vector<int>(12, 0));
    ASSERT_TRUE(dlg->Click(CPlotDispDlg::kIdComponents[4]));
    Att().GetSecForType(table);
    EXPECT_EQ(std::vector<int>(table, table + 12), (std::vector<int>{0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0}));
    // A new opening reads them back.
    ASSERT_TRUE(dlg->Click(IDOK));
    PumpMessages();
    dlg = OpenResults();
    EXPECT_EQ(dlg->IsDlgButtonChecked(CPlotDispDlg::kIdComponents[4]), 1);
    EXPECT_EQ(dlg->IsDlgButtonChecked(CPlotDispDlg::kIdComponents[3]), 0);
    EXPECT_EQ(dlg->GetDlgItemText(CPlotDispDlg::kIdForceEdit), "2.5");
}

TEST_F(PlotDialogs, TrafficLoadsAndSortedLinesPlotTwelveResultsEach) {
    ASSERT_NO_FATAL_FAILURE(OpenSolved("traffic-beam.inp", "SORTLINE, 3, ULS, 1, 30, 1, 1, 1, 1, 111111, \"Deck\"\r\n"
                                                           "CALCCOMB, 2\r\n"));
    CPlotDispDlg* dlg = OpenResults();
    ASSERT_NE(dlg, nullptr);
    std::vector<int> traffic, lines;
    for (int k = 0; k < 12; ++k) {
        traffic.push_back(20 + k);
        lines.push_back(300041 + k);
    }
    const struct {
        int typeRow;
        std::string row;
        std::vector<int> plotted;
    } cases[] = {
        {2, "   20\tRoad", traffic},
        {3, "    3\tDeck", lines},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        ASSERT_NO_FATAL_FAILURE(Choose(*dlg, c.typeRow, {c.row}));
        ASSERT_TRUE(dlg->Click(CPlotDispDlg::kIdLoad));
        EXPECT_EQ(PlotList(), c.plotted);
        EXPECT_EQ(Att().GetOrderedPlotType(), c.typeRow + 1);
    }
    // Load cases list only what has results: the traffic load cases are not among them.
    ASSERT_TRUE(dlg->SelectItem(CPlotDispDlg::kIdType, 0));
    EXPECT_TRUE(Rows(*dlg, CPlotDispDlg::kIdList).empty());
}

TEST_F(PlotDialogs, EigenModesListTheirFrequenciesAndAnimate) {
    ASSERT_NO_FATAL_FAILURE(OpenSolved("eigenvalues.inp"));
    CPlotDispDlg* dlg = OpenResults();
    ASSERT_NE(dlg, nullptr);
    auto* animate = dlg->GetControl<CButton>(CPlotDispDlg::kIdAnimate);
    ASSERT_NE(animate, nullptr);
    EXPECT_FALSE(animate->IsWindowVisible());
    ASSERT_TRUE(dlg->SelectItem(CPlotDispDlg::kIdType, 4));
    EXPECT_TRUE(animate->IsWindowVisible());
    const auto rows = Rows(*dlg, CPlotDispDlg::kIdList);
    ASSERT_EQ(rows.size(), 3u);
    for (const std::string& r : rows) {
        EXPECT_EQ(r.rfind("Mode: ", 0), 0u) << r;
        EXPECT_EQ(r.substr(r.size() - 3), " Hz") << r;
    }
    EXPECT_EQ(rows[0].substr(0, 11), "Mode:  1   ");
    // First bending frequency of a pinned beam: 3.927 Hz for this mass and stiffness.
    EXPECT_NEAR(std::stod(rows[0].substr(11, 6)), 3.927, 0.01 * 3.927);

    ASSERT_TRUE(dlg->SelectItem(CPlotDispDlg::kIdList, 0));
    ASSERT_TRUE(dlg->Click(CPlotDispDlg::kIdLoad));
    ASSERT_EQ(Att().GetEigenModeToPlotList()->size(), 1u);
    EXPECT_EQ(Att().GetShowDispl(), 1);
    EXPECT_EQ(Att().GetOrderedPlotType(), 6);
    // The animation runs its paints, switches itself off and leaves the idle picture.
    const int renders = wnd->GetRenderCount();
    ASSERT_TRUE(dlg->Click(CPlotDispDlg::kIdAnimate));
    EXPECT_GT(wnd->GetRenderCount(), renders + 1);
    EXPECT_EQ(Att().GetAnimate(), 0);
    EXPECT_EQ(animate->SetBitmap(CPlotDispDlg::kIdleBitmap), CPlotDispDlg::kIdleBitmap);
}

TEST_F(PlotDialogs, ChangesAndSolvesRefreshTheOpenLists) {
    ASSERT_NO_FATAL_FAILURE(OpenSolved("simple-beam-solve.inp"));
    CPlotDispDlg* dlg = OpenResults();
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(Rows(*dlg, CPlotDispDlg::kIdList).size(), 2u);
    // Changed loads delete the results: the load cases without them leave the list at once.
    wnd->OnLoadDataChanged();
    EXPECT_TRUE(Rows(*dlg, CPlotDispDlg::kIdList).empty());
}

TEST_F(PlotDialogs, TrafficPositionGovernsAndPrintsALoadCaseThatSolvesToTheEnvelope) {
    ASSERT_NO_FATAL_FAILURE(OpenSolved("traffic-beam.inp"));
    CPlotTrafPosDlg* dlg = OpenTraffic();
    ASSERT_NE(dlg, nullptr);
    // A fresh dialog: the first traffic load with every track chosen, component 1.
    EXPECT_EQ(dlg->GetControl<CComboBox>(CPlotTrafPosDlg::kIdLoad)->GetText(0), "   20   Road                ");
    auto* tracks = dlg->GetControl<CListBox>(CPlotTrafPosDlg::kIdTracks);
    ASSERT_GT(tracks->GetCount(), 0);
    EXPECT_EQ(tracks->GetSelCount(), tracks->GetCount());
    EXPECT_EQ(tracks->GetText(0), "    1 Road");
    EXPECT_EQ(dlg->GetChosenTracks().size(), static_cast<size_t>(tracks->GetCount()));
    EXPECT_EQ(dlg->GetComponent(), 1);
    EXPECT_EQ(Att().GetOrderedPlotType(), 5);

    ASSERT_NO_FATAL_FAILURE(Pick(*dlg, CPlotTrafPosDlg::kIdElement, "   15 "));
    ASSERT_NO_FATAL_FAILURE(Pick(*dlg, CPlotTrafPosDlg::kIdSection, "1.000 "));
    EXPECT_EQ(dlg->GetElementNo(), 15);
    EXPECT_EQ(dlg->GetXoverL(), 1.0);
    EXPECT_EQ(dlg->GetControl<CSpinButtonCtrl>(CPlotTrafPosDlg::kIdElementSpin)->GetPos(), 14);
    // " Val!" exactly where the store holds a governing position of the only track.
    CStructure* s = doc->GetStructure();
    CMemResBase* store = s->GetMemResBasePtr();
    auto* components = dlg->GetControl<CComboBox>(CPlotTrafPosDlg::kIdComponent);
    ASSERT_EQ(components->GetCount(), 12);
    for (int k = 1; k <= 12; ++k) {
        std::string text;
        const bool held = store->TrafTrackPosResInBase(0, BASE_GET, s->GetNo(), 15, 1.0, 20, 1, k, &text) != 0;
        EXPECT_EQ(components->GetText(k - 1).find(" Val!") != std::string::npos, held) << k;
    }
    EXPECT_NE(components->GetText(3).find(" Val!"), std::string::npos);

    // The component of the largest |ML| at the section: Max-ML (20 + 3) or Min-ML (20 + 9).
    auto ml = [&](int number) {
        int limit = 0, longTerm = 0;
        double f[6] = {};
        store->SectionForceInBase(0, BASE_GET, s->GetNo(), 15, 1.0, 1, number, limit, longTerm, f);
        return std::fabs(f[3]);
    };
    const int component = ml(23) >= ml(29) ? 4 : 10;
    ASSERT_TRUE(dlg->SelectItem(CPlotTrafPosDlg::kIdComponent, component - 1));
    EXPECT_EQ(dlg->GetComponent(), component);
    ASSERT_EQ(Att().GetTrafPosToPlotList()->size(), 1u);

    const fs::path printed = Dir() / "governing.inp";
    SetFileDialogHandler([&](const FileDialogRequest& r, std::string& path) {
        EXPECT_FALSE(r.open);
        EXPECT_EQ(r.defaultExt, "inp");
        path = printed.string();
        return true;
    });
    ASSERT_TRUE(dlg->Click(CPlotTrafPosDlg::kIdPrint));
    SetFileDialogHandler(nullptr);
    std::ifstream in(printed, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.rfind(" LOADINS  999  1  1  1  4  3  ", 0), 0u) << text.substr(0, 80);
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
        EXPECT_EQ(text[at - 1], '\r');

    // With no track chosen there is no governing position: Print offers no file at all.
    for (int i = 0; i < tracks->GetCount(); ++i) tracks->SetSel(i, false);
    dlg->SendMessage(WM_COMMAND, MakeCommand(CPlotTrafPosDlg::kIdTracks, LBN_SELCHANGE), 0);
    EXPECT_TRUE(dlg->GetChosenTracks().empty());
    bool asked = false;
    SetFileDialogHandler([&](const FileDialogRequest&, std::string&) { return asked = true, false; });
    ASSERT_TRUE(dlg->Click(CPlotTrafPosDlg::kIdPrint));
    SetFileDialogHandler(nullptr);
    EXPECT_FALSE(asked);

    // Close: the generated loads and both plot lists go, the ordered type is 0.
    ASSERT_TRUE(dlg->Click(IDOK));
    PumpMessages();
    EXPECT_FALSE(dlg->IsWindow());
    EXPECT_TRUE(Att().GetTrafPosToPlotList()->empty());
    EXPECT_TRUE(Att().GetLoadsToPlotList()->empty());
    EXPECT_EQ(Att().GetOrderedPlotType(), 0);

    // The printed load case, solved with the example, gives the envelope's moment:
    // 9 kN/m over 30 m and two 300 kN axles at 7.5 and 6.9 m influence: 9 * 30^2 / 8 + 300 * 14.4.
    std::ifstream example(kExamples + "traffic-beam.inp", std::ios::binary);
    std::ofstream out(Dir() / "again.inp", std::ios::binary);
    out << example.rdbuf() << "\r\n" << text << "SOLVE, STATIC\r\n";
    out.close();
    const auto batch = test::RunBatch({"--save", "again.vmd", "again.inp"}, Dir());
    ASSERT_EQ(batch.exitCode, 0) << batch.out << batch.err;
    CStructure again(1);
    std::string why;
    ASSERT_EQ(again.ReadFromFile((Dir() / "again.vmd").string(), &why), 1) << why;
    int limit = 0, longTerm = 0;
    double f[6] = {};
    ASSERT_TRUE(
        again.GetMemResBasePtr()->SectionForceInBase(0, BASE_GET, again.GetNo(), 15, 1.0, 1, 999, limit, longTerm, f));
    EXPECT_NEAR(std::fabs(f[3]), 5332.5, 0.05);
}

TEST_F(PlotDialogs, SectionResultsPlotTheChosenDesignSectionAndHoldTheSelectors) {
    ASSERT_NO_FATAL_FAILURE(OpenSolved("simple-beam-solve.inp"));
    CDesignDrawAtt& att = *wnd->GetDesignDrawAtt();
    att.SetStressFac(3.0);
    att.SetStressTextFac(0.5);
    CPlotSectionResDlg* dlg = OpenSectionResults();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->GetMode(), 0);
    EXPECT_FALSE(SelectorEnabled(CFrameInput::kIdModels));
    EXPECT_FALSE(SelectorEnabled(CFrameInput::kIdSections));
    // The stored factors stay and the edits show them.
    EXPECT_EQ(dlg->GetDlgItemText(CPlotSectionResDlg::kIdValueEdit), "3.0");
    EXPECT_EQ(dlg->GetDlgItemText(CPlotSectionResDlg::kIdTextEdit), "0.5");
    EXPECT_EQ(att.GetStressFac(), 3.0);
    EXPECT_EQ(att.GetStressTextFac(), 0.5);

    auto* elements = dlg->GetControl<CComboBox>(CPlotSectionResDlg::kIdElement);
    int row = -1;
    for (int i = 0; i < elements->GetCount(); ++i)
        if (elements->GetItemData(i) == 5) row = i;
    ASSERT_GE(row, 0);
    // The rectangle has no material: it is listed as a section without one.
    EXPECT_EQ(elements->GetText(row), "    5  Steel");
    ASSERT_TRUE(dlg->SelectItem(CPlotSectionResDlg::kIdElement, row));
    ASSERT_TRUE(dlg->SelectItem(CPlotSectionResDlg::kIdDesignSection, 1));
    EXPECT_EQ(StressItem(), (std::vector<int>{5, 1, 1, 0, 0, 0}));
    EXPECT_EQ(Rows(*dlg, CPlotSectionResDlg::kIdList),
              (std::vector<std::string>{"    1\tDead load", "    2\tLive load"}));
    ASSERT_TRUE(dlg->SelectItem(CPlotSectionResDlg::kIdList, 0));
    ASSERT_TRUE(dlg->Click(CPlotSectionResDlg::kIdLoad));
    EXPECT_EQ(SectionPlotList(), (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_EQ(att.GetStressShow(), 1);
    // The combinations with results: the ordinary combination 10.
    ASSERT_TRUE(dlg->SelectItem(CPlotSectionResDlg::kIdType, 1));
    EXPECT_EQ(Rows(*dlg, CPlotSectionResDlg::kIdList), (std::vector<std::string>{"   10\tULS dead + live"}));
    EXPECT_EQ(dlg->GetDlgItemText(CPlotSectionResDlg::kIdListGroup), "Available load combinations");

    // Close: stress show 0, the list emptied, the selectors back.
    ASSERT_TRUE(dlg->Click(IDOK));
    PumpMessages();
    EXPECT_FALSE(dlg->IsWindow());
    EXPECT_EQ(att.GetStressShow(), 0);
    EXPECT_TRUE(SectionPlotList().empty());
    EXPECT_TRUE(SelectorEnabled(CFrameInput::kIdModels));
    EXPECT_TRUE(SelectorEnabled(CFrameInput::kIdSections));
    // Destroying the window by leaving section mode gives them back as well.
    ASSERT_TRUE(wnd->ChooseMenuItem(ID_MW_PLOT_SECT_RES));
    PumpMessages();
    EXPECT_FALSE(SelectorEnabled(CFrameInput::kIdSections));
    ASSERT_TRUE(wnd->ChooseMenuItem(ID_MW_VIEW_FRAME));
    PumpMessages();
    EXPECT_TRUE(SelectorEnabled(CFrameInput::kIdModels));
    EXPECT_TRUE(SelectorEnabled(CFrameInput::kIdSections));
}

TEST_F(PlotDialogs, SectionResultsOfATrafficLoadAddTwelvePairs) {
    ASSERT_NO_FATAL_FAILURE(OpenSolved("traffic-beam.inp"));
    CPlotSectionResDlg* dlg = OpenSectionResults();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->SelectItem(CPlotSectionResDlg::kIdType, 2));
    EXPECT_EQ(Rows(*dlg, CPlotSectionResDlg::kIdList), (std::vector<std::string>{"   20\tRoad", "   40\tUIC 71"}));
    ASSERT_TRUE(dlg->SelectItem(CPlotSectionResDlg::kIdList, 0));
    ASSERT_TRUE(dlg->Click(CPlotSectionResDlg::kIdLoad));
    std::vector<std::pair<int, int>> traffic;
    for (int k = 0; k < 12; ++k) traffic.emplace_back(20 + k, 0);
    EXPECT_EQ(SectionPlotList(), traffic);
    EXPECT_EQ(StressItem()[2], 3);
}

TEST_F(PlotDialogs, SectionResultSpecificationWritesItsFieldsOrKeepsAskingForANumber) {
    ASSERT_NO_FATAL_FAILURE(OpenSolved("simple-beam-solve.inp"));
    CDesignDrawAtt& att = *wnd->GetDesignDrawAtt();
    int types[12] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
    att.SetStressType(types);
    bool stayed = false;
    PushModalScript([&](CWnd& w) {
        auto& d = static_cast<CDialog&>(w);
        for (int id : {2079, 2068, 2072, 1284}) d.Click(id);
        d.Click(CPlotSecResSpecify::kIdEnvelope);
        d.Click(CPlotSecResSpecify::kIdMaxEach);
        d.Click(CPlotSecResSpecify::kIdNoZoom);
        d.Type(CPlotSecResSpecify::kIdTextFac, "x");
        d.Click(IDOK);
        stayed = d.IsWindow() && !texts.empty();
        d.Type(CPlotSecResSpecify::kIdTextFac, "2.5");
        d.Type(CPlotSecResSpecify::kIdValueFac, "4");
        d.Type(CPlotSecResSpecify::kIdURFac, "0.9");
        d.Click(IDOK);
    });
    CPlotSecResSpecify spec(wnd);
    EXPECT_EQ(spec.DoModal(), IDOK);
    EXPECT_TRUE(stayed) << "a factor that is not a number keeps the dialog open with the prompt";
    att.GetStressType(types);
    EXPECT_EQ(std::vector<int>(types, types + 12), (std::vector<int>{1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(att.GetStressTextFac(), 2.5);
    EXPECT_EQ(att.GetStressFac(), 4.0);
    EXPECT_EQ(att.GetStressURFac(), 0.9);
    EXPECT_EQ(att.GetStressSpec(), 1);
    EXPECT_EQ(att.GetStressValSpec(), 2);
    EXPECT_EQ(att.GetStressZoom(), 0);
}

namespace {

// What the listing window saw of the windows' states while it was open.
CWnd* g_modelWindow = nullptr;
CWnd* g_tracer = nullptr;
int g_enabledWhileListing = -1;
void RecordStates() {
    g_enabledWhileListing = (g_modelWindow->IsWindowEnabled() ? 1 : 0) + (g_tracer->IsWindowEnabled() ? 2 : 0);
}

// The numbers after a label on the line that holds it.
std::vector<std::string> NumbersAfter(const std::string& text, const std::string& label) {
    const size_t at = text.find(label);
    if (at == std::string::npos) return {};
    const size_t end = text.find("\r\n", at);
    std::istringstream in(text.substr(at + label.size(), end - at - label.size()));
    std::vector<std::string> out;
    for (std::string v; in >> v;) out.push_back(v);
    return out;
}

}  // namespace

TEST_F(PlotDialogs, TracerSplitsACombinationAndSetsTheStoredSumBeneathItsOwn) {
    ASSERT_NO_FATAL_FAILURE(OpenSolved("simple-beam-solve.inp"));
    app.GetDlgLibrary().Free();
    ASSERT_TRUE(app.GetDlgLibrary().Load(VEXA_FRAME_STUB_DLG_DIR));
    void* stub = dlopen((VEXA_FRAME_STUB_DLG_DIR + "/libIVexaDlg44.so").c_str(), RTLD_NOW);
    ASSERT_NE(stub, nullptr);
    auto setHook = reinterpret_cast<void (*)(void (*)())>(dlsym(stub, "VexaTestSetListingHook"));
    ASSERT_NE(setHook, nullptr);
    setHook(&RecordStates);
    g_modelWindow = wnd;

    std::string ordinary, line;
    bool componentsOff = false, componentsOn = false;
    int keptComponent = -1;
    PushModalScript([&](CWnd& w) {
        auto& d = static_cast<CCombTracerDlg&>(w);
        g_tracer = &d;
        componentsOff = !d.GetDlgItem(CCombTracerDlg::kIdComponent)->IsWindowEnabled();
        // Element 5 at x/L 0.000 under combination 10.
        auto* elements = d.GetControl<CListBox>(CCombTracerDlg::kIdElement);
        d.SelectItem(CCombTracerDlg::kIdElement, elements->FindStringExact(-1, "    5 "));
        d.SelectItem(CCombTracerDlg::kIdSection, 0);
        d.Click(CCombTracerDlg::kIdCalculate);
        ordinary = d.GetText();
        // Sorted combinations keep the component chosen before.
        d.SelectItem(CCombTracerDlg::kIdType, 1);
        componentsOn = d.GetDlgItem(CCombTracerDlg::kIdComponent)->IsWindowEnabled();
        keptComponent = d.GetControl<CListBox>(CCombTracerDlg::kIdComponent)->GetCurSel();
        d.EndDialog(IDOK);
    });
    EXPECT_TRUE(wnd->ChooseMenuItem(ID_MW_COMB_TRACER));
    PumpMessages();
    EXPECT_TRUE(componentsOff);
    EXPECT_TRUE(componentsOn);
    EXPECT_EQ(keptComponent, 0);
    // Both windows were disabled while the listing showed, and are enabled again.
    EXPECT_EQ(g_enabledWhileListing, 0);
    EXPECT_TRUE(wnd->IsWindowEnabled());

    ASSERT_FALSE(ordinary.empty());
    EXPECT_NE(ordinary.find("Ordinary combination:"), std::string::npos) << ordinary;
    EXPECT_NE(ordinary.find("1.35"), std::string::npos);
    EXPECT_NE(ordinary.find("1.50"), std::string::npos);
    // At x = 4 m, M = q x (L - x) / 2: 120 and 48 kNm, factored 162.0 and 72.0; V = q (L / 2 - x).
    EXPECT_NE(ordinary.find("162.0"), std::string::npos) << ordinary;
    EXPECT_NE(ordinary.find("72.0"), std::string::npos);
    const auto calc = NumbersAfter(ordinary, "Calc. sum :");
    const auto db = NumbersAfter(ordinary, "DB. sum  :");
    ASSERT_EQ(db.size(), 6u) << ordinary;
    EXPECT_EQ(calc, db);
    EXPECT_EQ(std::fabs(std::stod(db[3])), 234.0);
    EXPECT_EQ(std::fabs(std::stod(db[2])), 19.5);
    EXPECT_NE(ordinary.find(std::string(101, '-') + "\r\n"), std::string::npos);
    EXPECT_EQ(ordinary.find(std::string(102, '-')), std::string::npos);
    setHook(nullptr);
    dlclose(stub);
}

// The window shows an ordinary combination as the printed sum check lists it, whichever component
// was chosen under a sorted type before (the component list is off for ordinary combinations):
// the same text, shares of the first force PL, headed "% of PL". The simple beam with a sideways
// point load of 40 kN at 7.5 m (factor 1.5) and a sideways load of 4 kN/m: at x = 2.5 m by hand
// PL 1.5 * 40 * 2.5 / 10 = 15 and 4 * (5 - 2.5) = 10 kN (60 % and 40 %), while the sideways
// moment MN is 37.5 kNm in each (50 %).
TEST_F(PlotDialogs, TracerOfAnOrdinaryCombinationShowsThePrintedSumCheck) {
    ASSERT_NO_FATAL_FAILURE(OpenSolved("simple-beam-solve.inp",
                                       "LOAD, 3, 8, 8, 1, 4, 2, -40, 0.5, 0, 0, \"Sideways point load\"\r\n"
                                       "LOAD, 4, 1, 10, 1, 3, 2, -4, 0, 0, 0, \"Sideways load\"\r\n"
                                       "ORDCOMB, 20, ULS, LC, 1, 1.35, 3, 1.5, 4, 1.0, \"ULS dead and sideways\"\r\n"
                                       "SOLVE, STATIC\r\nCALCCOMB, ALL\r\n"
                                       "OUTPUT, ANRES, 10, 2, 3, 3, 20, 20, 0, 0, 0, 0, \"sideways.lst\"\r\n"));
    // The listing window of the test library answers at once.
    app.GetDlgLibrary().Free();
    ASSERT_TRUE(app.GetDlgLibrary().Load(VEXA_FRAME_STUB_DLG_DIR));
    std::string text;
    PushModalScript([&](CWnd& w) {
        auto& d = static_cast<CCombTracerDlg&>(w);
        // Max-MN chosen for sorted combinations, then back to ordinary ones.
        d.SelectItem(CCombTracerDlg::kIdType, 1);
        d.SelectItem(CCombTracerDlg::kIdComponent, 5);
        d.SelectItem(CCombTracerDlg::kIdType, 0);
        EXPECT_FALSE(d.GetDlgItem(CCombTracerDlg::kIdComponent)->IsWindowEnabled());
        auto* combinations = d.GetControl<CListBox>(CCombTracerDlg::kIdCombination);
        d.SelectItem(CCombTracerDlg::kIdCombination, combinations->FindStringExact(-1, vx::Format("%5d   %-20s", 20, "ULS dead and sideways")));
        auto* elements = d.GetControl<CListBox>(CCombTracerDlg::kIdElement);
        d.SelectItem(CCombTracerDlg::kIdElement, elements->FindStringExact(-1, "    3 "));
        d.SelectItem(CCombTracerDlg::kIdSection, 1);
        d.Click(CCombTracerDlg::kIdCalculate);
        text = d.GetText();
        d.EndDialog(IDOK);
    });
    EXPECT_TRUE(wnd->ChooseMenuItem(ID_MW_COMB_TRACER));
    PumpMessages();
    ASSERT_NE(text.find("No.      : 20\r\n"), std::string::npos) << text;
    ASSERT_NE(text.find("(X/L)    : 0.500\r\n"), std::string::npos) << text;
    const std::string printed = test::ReadWholeFile(Dir() / "sideways.lst");
    EXPECT_NE(printed.find(text), std::string::npos) << "window:\n" << text << "\nprinted:\n" << printed;
    EXPECT_NE(text.find("fac*MN  % of PL\r\n"), std::string::npos) << text;
    const struct {
        const char* lc;
        const char* pl;
        const char* mn;
        const char* share;
    } hand[] = {{"     3 Sideways point load", "15.0", "37.5", "60.0%"}, {"     4 Sideways load", "10.0", "37.5", "40.0%"}};
    for (const auto& h : hand) {
        SCOPED_TRACE(h.lc);
        const auto row = NumbersAfter(text, h.lc);
        ASSERT_EQ(row.size(), 8u) << text;  // factor, six forces, share
        EXPECT_EQ(row[1], h.pl);
        EXPECT_EQ(row[6], h.mn);
        EXPECT_EQ(row[7], h.share);
    }
}

TEST_F(PlotDialogs, TracerOfASortedLineWithoutAStoredRowListsNoLoadCasesAndTheErrorLine) {
    // The line runs over elements 20 to 30: element 1, the first listed, has no row of it.
    ASSERT_NO_FATAL_FAILURE(
        OpenSolved("traffic-beam.inp", "SORTLINE, 3, ULS, 20, 30, 1, 1, 1, 1, 111111, \"Deck\"\r\n"));
    // The listing window of the test library answers at once.
    app.GetDlgLibrary().Free();
    ASSERT_TRUE(app.GetDlgLibrary().Load(VEXA_FRAME_STUB_DLG_DIR));
    std::string text;
    PushModalScript([&](CWnd& w) {
        auto& d = static_cast<CCombTracerDlg&>(w);
        d.SelectItem(CCombTracerDlg::kIdType, 2);
        EXPECT_EQ(d.GetControl<CListBox>(CCombTracerDlg::kIdCombination)->GetText(0), "    3   Deck                ");
        d.Click(CCombTracerDlg::kIdCalculate);
        text = d.GetText();
        d.EndDialog(IDOK);
    });
    EXPECT_TRUE(wnd->ChooseMenuItem(ID_MW_COMB_TRACER));
    PumpMessages();
    EXPECT_NE(text.find("Sorted combination line:"), std::string::npos) << text;
    EXPECT_NE(text.find("DB. sum  :Error! not all results were found!\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("PL-Max"), std::string::npos) << "no load case is listed";
}
