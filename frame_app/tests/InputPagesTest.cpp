// The pages that compose their lines from fields, driven headless by control id over the simple
// beam that vexa-batch solved: the element, boundary, element-specification and design-section
// pages of the structure sheet; the calculation-group and analyses pages with the setup dialog;
// the axial, buckling and buckling-design pages. The last five live in a stand-in sheet of the
// framework with their kinds. What a page composes and applies is compared with the same lines
// run through vexa-batch.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "frame_app/FrameApp.h"
#include "frame_app/FrameInput.h"
#include "frame_app/FrameResources.h"
#include "frame_app/VexaFrameDoc.h"
#include "frame_app/VexaFrameView.h"
#include "frame_app/sheets/AnalysisPages.h"
#include "frame_app/sheets/IndataPropSheet.h"
#include "frame_app/sheets/PageHostSheet.h"
#include "frame_app/sheets/StabilityPages.h"
#include "model/Analysis.h"
#include "model/AnalysisSetup.h"
#include "model/Element.h"
#include "model/Loadcomb.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/TextFile.h"
#include "platform/ui/Dialog.h"
#include "tests/support/BatchRun.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

const char* const kSimpleBeam = VEXA_TEST_DATA "/../../examples/simple-beam-solve.inp";

// A page's fields as the user sets them: texts typed into fields, buttons clicked, in order.
struct Step {
    int id;
    const char* typed;  // null: a click
};

class InputPages : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("vexa-input-pages-" + std::to_string(getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        const auto batch = test::RunBatch({"--save", "beam.vmd", kSimpleBeam}, m_dir);
        ASSERT_EQ(batch.exitCode, 0) << batch.out << batch.err;
        m_oldBoxes = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
            texts.push_back(text);
            return answer;
        });
        ASSERT_TRUE(app.InitInstance());
        doc = dynamic_cast<CVexaFrameDoc*>(app.OpenDocumentFile(Path("beam.vmd")));
        ASSERT_NE(doc, nullptr);
        view = dynamic_cast<CVexaFrameView*>(doc->GetViews().front());
        ASSERT_TRUE(app.GetMainFrame()->ChooseMenuItem(ID_ANALYSIS_FRAME));
        PumpMessages();
        wnd = view->GetModelWindow();
        ASSERT_NE(wnd, nullptr);
        texts.clear();
    }
    void TearDown() override {
        ClearModalScripts();
        host.reset();
        for (int i = 0; i < 2; ++i) PushModalScript([](CWnd& w) { static_cast<CDialog&>(w).EndDialog(IDOK); });
        answer = IDNO;
        if (wnd && wnd->IsWindow()) wnd->CloseModelWindow();
        ClearModalScripts();
        if (doc) doc->SetModifiedFlag(false);
        app.GetMainFrame()->ChooseMenuItem(ID_APP_EXIT);
        app.Run();
        app.ExitInstance();
        SetMessageBoxHandler(m_oldBoxes);
        fs::remove_all(m_dir);
    }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }
    CStructure& Project() { return *doc->GetStructure(); }

    // The structure sheet through the model window's command, and one of its tabs shown.
    CInputPage* StructureTab(int index) {
        if (!wnd->GetInputSheet(ID_MW_BUILD_GEOMETRY)) {
            wnd->ChooseMenuItem(ID_MW_BUILD_GEOMETRY);
            PumpMessages();
        }
        auto* frame = dynamic_cast<CIndataPropFrame*>(wnd->GetInputSheet(ID_MW_BUILD_GEOMETRY));
        if (!frame || !frame->GetIndataSheet()) return nullptr;
        frame->GetIndataSheet()->SetActivePage(index);
        return dynamic_cast<CInputPage*>(frame->GetIndataSheet()->GetPage(index));
    }
    // The stand-in sheet of the kinds, made once, and one of its tabs shown.
    CInputPage* HostTab(std::span<const InputKind> kinds, int index) {
        if (!host) {
            host = std::make_unique<CPageHostFrame>(wnd, kinds, 13);
            if (!host->Create("Pages")) return nullptr;
        }
        host->GetHostSheet()->SetActivePage(index);
        return host->GetHostSheet()->GetInputPage(index);
    }
    // The steps done on an emptied page, then Insert!: the text it composed.
    std::string Compose(CInputPage* page, const std::vector<Step>& steps) {
        page->SetCommandText("");
        page->WriteTextControl();
        for (const Step& s : steps) {
            const bool done = s.typed ? page->Type(s.id, s.typed) : page->Click(s.id);
            EXPECT_TRUE(done) << s.id;
        }
        EXPECT_TRUE(page->Click(CInputPage::kIdInsert));
        return page->GetCommandText();
    }
    // The listings of the project, and those vexa-batch writes for a command file.
    static std::string ListingLines(const std::vector<int>& codes, const std::string& file) {
        std::string lines;
        for (size_t i = 0; i < codes.size(); ++i)
            lines += "OUTPUT, MODEL, " + std::to_string(codes[i]) + ", -1, -1, 0, , , , , , " + (i ? "APPEND" : "") +
                     ", \"" + file + "\"\r\n";
        return lines;
    }
    std::string ProjectListings(const std::vector<int>& codes, const std::string& file) {
        const std::string lines = ListingLines(codes, Path(file));
        std::string messages;
        Project().CommandConvert(&lines, &messages, 0, 0);
        return test::ReadWholeFile(Path(file));
    }
    std::string BatchListings(const std::string& input, const std::vector<int>& codes, const std::string& file) {
        EXPECT_TRUE(WriteTextFile(Path(file + ".inp"), input + ListingLines(codes, Path(file))));
        const auto batch = test::RunBatch({file + ".inp"}, m_dir);
        EXPECT_EQ(batch.exitCode, 0) << batch.out << batch.err;
        return test::ReadWholeFile(Path(file));
    }
    // The simple beam's command file without its solve, its lines of the keywords replaced by
    // `with` where the first of them stood (appended when none stood there).
    static std::string BeamWith(const std::vector<std::string>& keywords, const std::string& with) {
        return Replaced(test::ReadWholeFile(kSimpleBeam), keywords, with);
    }
    static std::string Replaced(const std::string& file, const std::vector<std::string>& keywords,
                                const std::string& with) {
        std::string out;
        bool placed = false;
        size_t start = 0;
        while (start < file.size()) {
            size_t end = file.find('\n', start);
            end = end == std::string::npos ? file.size() : end + 1;
            const std::string line = file.substr(start, end - start);
            start = end;
            bool replaced = false;
            for (const std::string& k : keywords) replaced = replaced || line.rfind(k + ",", 0) == 0;
            if (line.rfind("SOLVE", 0) == 0 || line.rfind("CALCCOMB", 0) == 0) continue;
            if (!replaced) {
                out += line;
            } else if (!placed) {
                out += with;
                placed = true;
            }
        }
        return placed ? out : out + with;
    }
    // The messages dialog, answered: its text.
    void ExpectMessages() {
        PushModalScript([this](CWnd& w) {
            auto& dlg = static_cast<CDialog&>(w);
            shown.push_back(dlg.GetDlgItem(1100)->GetWindowText());
            static_cast<CDialog&>(w).EndDialog(IDOK);
        });
    }
    // The change records mark the document as changed: the flag cleared, then read after a step.
    void Unmark() { doc->SetModifiedFlag(false); }
    bool Marked() const { return doc->IsModified(); }

    CVexaFrameApp app;
    CVexaFrameDoc* doc = nullptr;
    CVexaFrameView* view = nullptr;
    CFrameInput* wnd = nullptr;
    std::unique_ptr<CPageHostFrame> host;
    std::vector<std::string> texts, shown;
    int answer = IDYES;

private:
    fs::path m_dir;
    MessageBoxHandler m_oldBoxes;
};

// Tabs of the structure sheet.
constexpr int kElements = 2, kSpecs = 3, kBounds = 4, kDesign = 6;

TEST_F(InputPages, StructurePagesComposeTheirLines) {
    struct Case {
        int tab;
        std::vector<Step> steps;
        const char* want;
    };
    // The fields keep their values from one case to the next, as they do for the user.
    const Case cases[] = {
        {kElements, {}, "ELEMINS     1    1   1    1    2   1\r\n"},
        {kElements, {{1109, "10"}}, "ELEMINS     1   10   1    1    2   1\r\n"},
        // Numbers that fill their fields stay apart.
        {kElements,
         {{1108, "10001"}, {1109, "10020"}, {1111, "20001"}, {1112, "20002"}, {1110, "1000"}},
         "ELEMINS  10001 10020   1 20001 20002 1000\r\n"},
        {kBounds,
         {{1123, nullptr}, {1124, nullptr}, {1125, nullptr}},
         "BOUNDINS     1     1     1    1    1    1    0    0    0\r\n"},
        {kBounds,
         {{1122, nullptr}, {1093, "3"}, {1049, "5"}, {1129, "1"}, {1051, "8"}, {1050, "1"}},
         "BOUNDINS     3     5     1     8     1    0    0    0    0 \r\n"},
        {kSpecs, {}, "ELSPINS  1  1  1  1  0  4  \r\n"},
        {kSpecs,
         {{1237, nullptr}, {1109, "10"}, {1194, "30"}, {1055, "5"}},
         "ELSPINS  1  10  1  1  0  2  30.000  5.000  \r\n"},
        {kSpecs, {{1241, nullptr}, {1239, nullptr}}, "ELSPINS  1  10  1  1  0  3  5  \r\n"},
        // A node 3 number with decimals is written whole, truncated toward zero.
        {kSpecs, {{1236, nullptr}, {1194, "12.7"}, {1055, "0"}}, "ELSPINS  1  10  1  1  0  1  12  0  \r\n"},
        {kDesign, {}, "DESGINS     1     1     1  0.000  1.000  0.500  \r\n"},
    };
    for (const Case& c : cases) {
        CInputPage* page = StructureTab(c.tab);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Compose(page, c.steps), c.want);
    }
    // Master-slave mode hides the six boxes and calls the row "Slave"; Ordinary brings them back.
    CInputPage* bounds = StructureTab(kBounds);
    for (int id = 1123; id <= 1128; ++id) EXPECT_FALSE(bounds->GetDlgItem(id)->IsWindowVisible()) << id;
    EXPECT_TRUE(bounds->GetDlgItem(1051)->IsWindowVisible());
    EXPECT_EQ(bounds->GetDlgItemText(1120), "Slave");
    ASSERT_TRUE(bounds->Click(1121));
    EXPECT_TRUE(bounds->GetDlgItem(1128)->IsWindowVisible());
    EXPECT_FALSE(bounds->GetDlgItem(1051)->IsWindowVisible());
    EXPECT_EQ(bounds->GetDlgItemText(1120), "Node no.:");
    // The local-axis choice switches the columns: N-dir. enables its group alone.
    CInputPage* specs = StructureTab(kSpecs);
    ASSERT_TRUE(specs->Click(1241));
    EXPECT_TRUE(specs->GetDlgItem(1240)->IsWindowEnabled());
    EXPECT_FALSE(specs->GetDlgItem(1194)->IsWindowEnabled());
    ASSERT_TRUE(specs->Click(1237));
    EXPECT_FALSE(specs->GetDlgItem(1240)->IsWindowEnabled());
    EXPECT_EQ(specs->GetDlgItemText(1192), "Alpha [Deg.]");
    // A field that does not read composes nothing; the model was asked once, on the first Insert!.
    CInputPage* elements = StructureTab(kElements);
    const std::string before = elements->GetCommandText();
    ASSERT_TRUE(elements->Type(1108, "x"));
    ASSERT_TRUE(elements->Click(CInputPage::kIdInsert));
    EXPECT_EQ(elements->GetCommandText(), before);
    EXPECT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].substr(0, 38), "You are about to edit the input text!\n");
    EXPECT_EQ(texts[1], kPromptInteger);
}

TEST_F(InputPages, TheKeySectionListOffersLineZerosSections) {
    CInputPage* specs = StructureTab(kSpecs);
    ASSERT_NE(specs, nullptr);
    auto* list = specs->GetControl<CComboBox>(1616);
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetText(0), "     1   Rectangle               VF  ");
    ASSERT_TRUE(specs->Type(1193, "7"));
    ASSERT_TRUE(specs->FocusItem(1616));
    EXPECT_EQ(specs->GetDlgItemText(1193), "1");
}

TEST_F(InputPages, StructurePagesApplyWhatTheCommandFileGives) {
    struct Page {
        int tab;
        std::vector<Step> steps;
        const char* keyword;
    };
    const Page pages[] = {
        {kElements, {{1109, "10"}}, "ELEM"},
        {kSpecs, {{1237, nullptr}, {1109, "10"}, {1194, "30"}, {1055, "5"}}, "ELSPINS"},
        {kBounds, {{1123, nullptr}, {1124, nullptr}, {1125, nullptr}}, "BOUNDINS"},
        {kDesign, {{1109, "10"}}, "DESGINS"},
    };
    std::vector<std::pair<std::string, std::string>> replaced;
    for (const Page& p : pages) {
        CInputPage* page = StructureTab(p.tab);
        ASSERT_NE(page, nullptr);
        std::string text = Compose(page, p.steps);
        if (p.tab == kBounds) {
            // The master-slave line after the fixed one.
            ASSERT_TRUE(page->Click(1122));
            for (const Step& s : std::vector<Step>{{1093, "3"}, {1049, "5"}, {1129, "1"}, {1051, "8"}, {1050, "1"}})
                ASSERT_TRUE(page->Type(s.id, s.typed));
            ASSERT_TRUE(page->Click(CInputPage::kIdInsert));
            text = page->GetCommandText();
        }
        ASSERT_TRUE(page->Click(p.tab == kElements || p.tab == kDesign ? 1118 : 1096));
        replaced.emplace_back(p.keyword, text);
    }
    // The same lines in place of the file's own, one kind after the other.
    std::string merged = test::ReadWholeFile(kSimpleBeam);
    for (const auto& [keyword, text] : replaced) merged = Replaced(merged, {keyword}, text);
    const std::vector<int> codes = {201, 203, 204, 210, 242};
    const std::string listed = ProjectListings(codes, "pages.lst");
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed, BatchListings(merged, codes, "file.lst"));
    // Nodes 3, 4 and 5 are slaves of 8, 9 and 10.
    for (int n = 3; n <= 5; ++n) EXPECT_EQ(Project().GetNodePtr(n)->GetFix(0), -(n + 5)) << n;
}

TEST_F(InputPages, DeclinedQuestionStopsTheDesignSectionApply) {
    CInputPage* design = StructureTab(kDesign);
    ASSERT_NE(design, nullptr);
    design->SetCommandText("");
    design->WriteTextControl();
    answer = IDNO;
    ASSERT_TRUE(design->Click(1118));
    ASSERT_EQ(texts.size(), 1u);
    int sections = 0;
    for (CElement* e : *Project().GetElementList()) sections += e->GetNo() > 0 && !e->GetSectionListPtr()->empty();
    EXPECT_EQ(sections, 10);
    answer = IDYES;
    ASSERT_TRUE(design->Click(1118));
    sections = 0;
    for (CElement* e : *Project().GetElementList()) sections += e->GetNo() > 0 && !e->GetSectionListPtr()->empty();
    EXPECT_EQ(sections, 0);
}

// ==== Calculation groups and analyses

TEST_F(InputPages, CalcGroupPageComposesAndListsByType) {
    CInputPage* groups = HostTab(AnalysisKinds(), 0);
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(host->GetHostSheet()->GetTabCaption(0), "Calc. Groups");
    EXPECT_EQ(host->GetHostSheet()->GetTabCaption(1), "Analyses");
    auto* available = groups->GetControl<CListBox>(1748);
    ASSERT_EQ(available->GetCount(), 2);
    EXPECT_EQ(available->GetText(0), "    1   Dead load");
    EXPECT_EQ(available->GetText(1), "    2   Live load");
    EXPECT_EQ(groups->GetControl<CComboBox>(1749)->GetText(3), "DYNAMIC EIGENVALUE  ");
    EXPECT_EQ(Compose(groups, {{1102, "3"}, {1103, "Static"}, {1093, "1"}, {1049, "10"}, {1050, "2"}}),
              "CALCGRP  3  1  1  10  2  \"Static\" \r\n");
    // Eigenvalues: the number of modes; the hidden To and Step are written as 0.
    ASSERT_TRUE(groups->Type(1049, "5"));
    ASSERT_TRUE(groups->Type(1050, "1"));
    ASSERT_TRUE(groups->SelectItem(1749, 3));
    EXPECT_FALSE(groups->GetDlgItem(1049)->IsWindowVisible());
    EXPECT_EQ(groups->GetDlgItemText(1088), "No. of modes:");
    EXPECT_EQ(available->GetCount(), 0);
    EXPECT_FALSE(available->IsWindowEnabled());
    EXPECT_EQ(Compose(groups, {{1102, "1"}, {1103, "Eigen"}, {1093, "12"}}), "CALCGRP  1  4  12  0  0  \"Eigen\" \r\n");
    // Creep: only load cases of type 4, and the To and Step labels emptied.
    ASSERT_TRUE(groups->SelectItem(1749, 2));
    EXPECT_EQ(available->GetCount(), 0);
    EXPECT_EQ(groups->GetDlgItemText(1089), "");
}

TEST_F(InputPages, AnalysisPagesApplyWhatTheCommandFileGives) {
    const std::string setup = "MODEL, 1, -1, 3, 1, 10, 1, \"Beam\"\r\nANSETUP, 1, 0, 0, 0, 0, \"Linear\"\r\n";
    std::string messages;
    Project().CommandConvert(&setup, &messages, 0, 0);
    ASSERT_EQ(messages, "");
    CInputPage* groups = HostTab(AnalysisKinds(), 0);
    ASSERT_NE(groups, nullptr);
    Unmark();
    const std::string groupText =
        Compose(groups, {{1102, "1"}, {1103, "Static"}, {1093, "1"}, {1049, "2"}, {1050, "1"}});
    ASSERT_TRUE(groups->Click(1096));
    EXPECT_TRUE(Marked());
    // The analyses page's lists: model 0 "Default All" is not offered; the group made just now is
    // there once its list takes the focus.
    CInputPage* analyses = HostTab(AnalysisKinds(), 1);
    auto* models = analyses->GetControl<CComboBox>(1749);
    ASSERT_TRUE(analyses->FocusItem(1751));
    ASSERT_EQ(models->GetCount(), 1);
    EXPECT_EQ(models->GetText(0), "    1   Beam                ");
    EXPECT_EQ(analyses->GetControl<CComboBox>(1751)->GetCount(), 1);
    EXPECT_FALSE(analyses->GetDlgItem(1101)->IsWindowEnabled());
    // The defaults give analysis 0, which the interpreter refuses: the messages show, the text stays.
    EXPECT_EQ(Compose(analyses, {}), "ANALYSIS 0  1  1   1    0.000 \"\" \r\n");
    ExpectMessages();
    ASSERT_TRUE(analyses->Click(1096));
    ClearModalScripts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(analyses->GetCommandText(), "ANALYSIS 0  1  1   1    0.000 \"\" \r\n");
    const std::string analysisText = Compose(analyses, {{1785, "1"}, {1100, "First"}});
    Unmark();
    ASSERT_TRUE(analyses->Click(1096));
    EXPECT_TRUE(Marked());
    const std::vector<int> codes = {510, 511};
    const std::string listed = ProjectListings(codes, "pages.lst");
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed,
              BatchListings(BeamWith({}, setup + groupText + analysisText), codes, "file.lst"));
}

TEST_F(InputPages, DeclinedQuestionStopsTheAnalysisApply) {
    // A solved project asks before its results go; No keeps the analyses.
    CInputPage* analyses = HostTab(AnalysisKinds(), 1);
    ASSERT_NE(analyses, nullptr);
    const int before = Project().GetAnalysisList()->GetCount();
    analyses->SetCommandText("");
    analyses->WriteTextControl();
    answer = IDNO;
    ASSERT_TRUE(analyses->Click(1096));
    EXPECT_EQ(texts.size(), 1u);
    EXPECT_EQ(Project().GetAnalysisList()->GetCount(), before);
    EXPECT_FALSE(host->GetHostSheet()->IsPending());
}

TEST_F(InputPages, SetupDialogMakesReplacesAndDeletesSetups) {
    const std::string base = "MODEL, 1, -1, 3, 1, 10, 1, \"Beam\"\r\nCALCGRP, 1, 1, 1, 2, 1, \"Static\"\r\n";
    std::string messages;
    Project().CommandConvert(&base, &messages, 0, 0);
    ASSERT_EQ(messages, "");
    CInputPage* analyses = HostTab(AnalysisKinds(), 1);
    ASSERT_NE(analyses, nullptr);
    auto* setups = analyses->GetControl<CComboBox>(1753);
    const int before = setups->GetCount();
    // One run of the dialog: the steps, the axial box left as `axial` wants it, then Close.
    auto run = [&](std::vector<Step> steps, int axial) {
        PushModalScript([steps, axial](CWnd& w) {
            auto& dlg = static_cast<CDialog&>(w);
            for (const Step& s : steps) dlg.Type(s.id, s.typed);
            if (dlg.IsDlgButtonChecked(CAnalysisSetupDlg::kIdAxial) != axial) dlg.Click(CAnalysisSetupDlg::kIdAxial);
            dlg.Click(CAnalysisSetupDlg::kIdApply);
            dlg.Click(CAnalysisSetupDlg::kIdClose);
        });
        EXPECT_TRUE(analyses->Click(CAnalysisPrP::kIdMore));
        ClearModalScripts();
    };
    Unmark();
    run({{1007, "2"}, {1178, "2nd order"}}, 1);
    CAnalysisSetup* made = Project().GetAnalysisSetupPtr(2);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), "2nd order");
    EXPECT_EQ(made->GetIncludeAxial(), 1);
    EXPECT_TRUE(Marked());
    EXPECT_EQ(setups->GetCount(), before + 1);
    // The same number replaces it.
    const int count = Project().GetAnalysisSetupList()->GetCount();
    run({{1007, "2"}, {1178, "Linear"}}, 0);
    EXPECT_EQ(Project().GetAnalysisSetupList()->GetCount(), count);
    ASSERT_NE(Project().GetAnalysisSetupPtr(2), nullptr);
    EXPECT_EQ(Project().GetAnalysisSetupPtr(2)->GetName(), "Linear");
    EXPECT_EQ(Project().GetAnalysisSetupPtr(2)->GetIncludeAxial(), 0);
    // A number that does not read makes nothing: the prompt, and the setups stay.
    texts.clear();
    Unmark();
    run({{1007, "abc"}, {1178, "Bad"}}, 1);
    EXPECT_EQ(texts, std::vector<std::string>{kPromptInteger});
    EXPECT_EQ(Project().GetAnalysisSetupList()->GetCount(), count);
    EXPECT_EQ(Project().GetAnalysisSetupPtr(2)->GetName(), "Linear");
    EXPECT_FALSE(Marked());
    // Delete: a setup an analysis uses stays, and a box names the analysis; unused, it goes.
    const std::string uses = "ANALYSIS, 7, 1, 1, 2, 0, \"Uses two\"\r\n";
    Project().CommandConvert(&uses, &messages, 0, 0);
    ASSERT_NE(Project().GetAnalysisPtr(7), nullptr) << messages;
    auto remove = [&] {
        int at = -1;
        for (int i = 0; i < Project().GetAnalysisSetupList()->GetCount(); ++i)
            if (Project().GetAnalysisSetupList()->GetAtIndex(i)->GetNo() == 2) at = i;
        ASSERT_GE(at, 0);
        PushModalScript([at](CWnd& w) {
            auto& dlg = static_cast<CDialog&>(w);
            dlg.SelectItem(CAnalysisSetupDlg::kIdSetups, at);
            dlg.Click(CAnalysisSetupDlg::kIdDelete);
            dlg.Click(CAnalysisSetupDlg::kIdClose);
        });
        ASSERT_TRUE(analyses->Click(CAnalysisPrP::kIdMore));
        ClearModalScripts();
    };
    texts.clear();
    Unmark();
    remove();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("analysis 7 \"Uses two\""), std::string::npos) << texts[0];
    EXPECT_NE(Project().GetAnalysisSetupPtr(2), nullptr);
    EXPECT_FALSE(Marked());
    Project().GetAnalysisList()->EraseNo(7);
    remove();
    EXPECT_EQ(Project().GetAnalysisSetupPtr(2), nullptr);
    EXPECT_TRUE(Marked());
    EXPECT_EQ(setups->GetCount(), before);
}

// ==== Axial forces, buckling lengths and buckling design

TEST_F(InputPages, StabilityPagesComposeTheirLines) {
    struct Case {
        int tab;
        std::vector<Step> steps;
        const char* want;
    };
    const Case cases[] = {
        {0, {{1109, "10"}, {1856, "-1500"}}, "AXIAL  1  10  1  1      -1500.000     \r\n"},
        {0,
         {{1391, nullptr}, {1843, "1"}, {1846, "1.2"}, {1844, "0"}, {1845, "2"}, {1848, "0.5"}},
         "AXIAL  1  10  1  2      1 1.200 2  0.500    \r\n"},
        {1, {}, "BUCKLING  1  1  1     1.000  1.000  1.000     1.000  1.000  1.000\r\n"},
        {2, {}, "BUCKLDES  OC    1  1  1   BUSECT BUELEM   BUMODEL   ALL\r\n"},
        {2, {{2088, nullptr}, {2089, nullptr}, {2090, nullptr}}, "BUCKLDES  OC    1  1  1   0 0  0 \r\n"},
    };
    for (const Case& c : cases) {
        CInputPage* page = HostTab(StabilityKinds(), c.tab);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Compose(page, c.steps), c.want);
    }
    // "By model" cleared disables the model box; the buckling-design page never asked.
    CInputPage* design = HostTab(StabilityKinds(), 2);
    EXPECT_FALSE(design->GetDlgItem(1617)->IsWindowEnabled());
    EXPECT_EQ(design->GetControl<CComboBox>(1617)->GetText(0), "ALL");
    // The axial page's load-case mode hides the force; Value shows it again.
    CInputPage* axial = HostTab(StabilityKinds(), 0);
    EXPECT_FALSE(axial->GetDlgItem(1856)->IsWindowVisible());
    ASSERT_TRUE(axial->Click(1852));
    EXPECT_TRUE(axial->GetDlgItem(1856)->IsWindowVisible());
    EXPECT_FALSE(axial->GetDlgItem(1843)->IsWindowVisible());
    EXPECT_EQ(texts.size(), 1u);
}

TEST_F(InputPages, StabilityPagesApplyWhatTheCommandFileGives) {
    CInputPage* axial = HostTab(StabilityKinds(), 0);
    ASSERT_NE(axial, nullptr);
    const std::string axialText = Compose(axial, {{1109, "10"}, {1856, "-1500"}});
    ASSERT_TRUE(axial->Click(1096));
    CInputPage* buckling = HostTab(StabilityKinds(), 1);
    const std::string bucklingText = Compose(buckling, {{1109, "10"}, {1990, "0.8"}});
    ASSERT_TRUE(buckling->Click(1118));
    // The combination's buckling design set otherwise first: the apply sets 111 and -1 before
    // its lines.
    CLoadcomb* comb = Project().GetLoadcombPtr(10);
    ASSERT_NE(comb, nullptr);
    comb->SetBucklDes(1);
    comb->SetBucklModel(3);
    CInputPage* design = HostTab(StabilityKinds(), 2);
    design->SetCommandText("");
    design->WriteTextControl();
    ASSERT_TRUE(design->Click(1096));
    EXPECT_EQ(comb->GetBucklDes(), 111);
    EXPECT_EQ(comb->GetBucklModel(), -1);
    const std::string designText = Compose(design, {{2049, "10"}, {2050, "10"}, {2089, nullptr}, {2090, nullptr}});
    ASSERT_TRUE(design->Click(1096));
    const std::vector<int> codes = {330, 241, 601};
    const std::string listed = ProjectListings(codes, "pages.lst");
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed,
              BatchListings(BeamWith({}, axialText + bucklingText + designText), codes, "file.lst"));
    // Errors come back in the messages dialog and the text stays.
    const std::string bad = "BUCKLING  1  x\r\n";
    buckling = HostTab(StabilityKinds(), 1);
    buckling->SetCommandText(bad);
    buckling->WriteTextControl();
    ExpectMessages();
    ASSERT_TRUE(buckling->Click(1118));
    ClearModalScripts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(buckling->GetCommandText(), bad);
}

}  // namespace
