// The pages that compose their lines from fields, driven headless by control id over the simple
// beam that vexa-batch solved: the element, boundary, element-specification and design-section
// pages of the structure sheet; the calculation-group and analyses pages of the models-and-analyses
// sheet with the setup dialog; the axial and buckling pages of the miscellaneous sheet and the
// buckling-design page of the load-combination sheet; the load sheet's given-result, creep and
// dynamic load pages. What a page composes and applies is compared with the same lines run
// through vexa-batch.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include "frame_app/FrameApp.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/sheets/AnalysisPages.h"
#include "frame_app/sheets/CopyReflineDlg.h"
#include "frame_app/sheets/DynLoadPage.h"
#include "frame_app/sheets/IndataPropSheet.h"
#include "frame_app/sheets/LoadCombPropSheet.h"
#include "frame_app/sheets/LoadDataPages.h"
#include "frame_app/sheets/LoadPropSheet.h"
#include "frame_app/sheets/MiscPropSheet.h"
#include "frame_app/sheets/ModelPropSheet.h"
#include "frame_app/sheets/StabilityPages.h"
#include "frame_app/shell/FrameResources.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "frame_app/shell/VexaFrameView.h"
#include "frame_app/tests/SheetFixture.h"
#include "geometry/RefLine.h"
#include "model/Analysis.h"
#include "model/AnalysisSetup.h"
#include "model/Element.h"
#include "model/Loadcomb.h"
#include "model/MemResBase.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "model/WindSpectra.h"
#include "platform/TextFile.h"
#include "platform/ui/Dialog.h"
#include "tests/support/BatchRun.h"
#include "tests/support/TestPaths.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

const std::string kSimpleBeam = VEXA_TEST_DATA + "/../../examples/simple-beam-solve.inp";

using sheettest::Step;

class InputPages : public sheettest::SheetTest {
protected:
    void SetUp() override {
        NewFolder("input-pages");
        ASSERT_NO_FATAL_FAILURE(SaveProject("beam.vmd", kSimpleBeam));
        ASSERT_NO_FATAL_FAILURE(OpenProject("beam.vmd"));
    }
    void TearDown() override {
        ClearModalScripts();
        answer = IDNO;
        CloseProgram();
        RemoveFolder();
    }

    // The structure sheet through the model window's command, and one of its tabs shown.
    CInputPage* StructureTab(int index) {
        auto* frame = SheetFrame<CIndataPropFrame>(ID_MW_BUILD_GEOMETRY);
        if (!frame || !frame->GetIndataSheet()) return nullptr;
        frame->GetIndataSheet()->SetActivePage(index);
        return dynamic_cast<CInputPage*>(frame->GetIndataSheet()->GetPage(index));
    }
    // The models-and-analyses sheet through the model window's command; its calculation-group
    // (0) or analyses (1) tab shown.
    CModelPropSheet* ModelSheet() {
        auto* frame = SheetFrame<CModelPropFrame>(ID_MW_MODELS);
        return frame ? frame->GetModelSheet() : nullptr;
    }
    CInputPage* AnalysisTab(int index) { return TabOf(ModelSheet(), kCalcGroups + index); }
    // The axial (0) and buckling (1) tabs of the miscellaneous sheet, or the buckling-design tab
    // (2) of the load-combination sheet, each through the model window's command.
    CInputPage* StabilityTab(int index) {
        if (index == kBucklingDesign) {
            auto* frame = SheetFrame<CLoadCombPropFrame>(ID_MW_LOADCOMBS);
            return TabOf(frame ? frame->GetLoadCombSheet() : nullptr, kBucklingDesignTab);
        }
        auto* frame = SheetFrame<CMiscPropFrame>(ID_MW_BUCKLING);
        return TabOf(frame ? frame->GetMiscSheet() : nullptr, index);
    }
    // The calculation-group tab of the models-and-analyses sheet (the analyses tab follows it) and
    // the buckling-design tab of the load-combination sheet.
    static constexpr int kCalcGroups = 3, kBucklingDesign = 2, kBucklingDesignTab = 4;
    // The load sheet through the model window's command, and one of its tabs shown.
    CLoadPropSheet* LoadSheet() {
        auto* frame = SheetFrame<CLoadPropFrame>(ID_MW_LOAD_DATA);
        return frame ? frame->GetLoadSheet() : nullptr;
    }
    CInputPage* LoadTab(int index) { return TabOf(LoadSheet(), index); }
    // The simple beam's command file without its solve, its lines of the keywords replaced by
    // `with` where the first of them stood (appended when none stood there).
    static std::string BeamWith(const std::vector<std::string>& keywords, const std::string& with) {
        return Replaced(test::ReadWholeFile(kSimpleBeam), keywords, with);
    }
    static std::string Replaced(const std::string& file, const std::vector<std::string>& keywords,
                                const std::string& with) {
        std::string out;
        bool placed = false;
        sheettest::ForEachLine(file, [&](const std::string& line) {
            bool replaced = false;
            for (const std::string& k : keywords) replaced = replaced || line.rfind(k + ",", 0) == 0;
            if (line.rfind("SOLVE", 0) == 0 || line.rfind("CALCCOMB", 0) == 0) return;
            if (!replaced) {
                out += line;
            } else if (!placed) {
                out += with;
                placed = true;
            }
        });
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

    std::vector<std::string> shown;
};

// Tabs of the structure sheet.
constexpr int kElements = 2, kSections = 3, kSpecs = 4, kBounds = 5, kDesign = 7;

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
    CInputPage* groups = AnalysisTab(0);
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(ModelSheet()->GetTabCaption(kCalcGroups), "Calc. Groups");
    EXPECT_EQ(ModelSheet()->GetTabCaption(kCalcGroups + 1), "Analyses");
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
    CInputPage* groups = AnalysisTab(0);
    ASSERT_NE(groups, nullptr);
    Unmark();
    const std::string groupText =
        Compose(groups, {{1102, "1"}, {1103, "Static"}, {1093, "1"}, {1049, "2"}, {1050, "1"}});
    ASSERT_TRUE(groups->Click(1096));
    EXPECT_TRUE(Marked());
    // The analyses page's lists: model 0 "Default All" is not offered; the group made just now is
    // there once its list takes the focus.
    CInputPage* analyses = AnalysisTab(1);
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
    CInputPage* analyses = AnalysisTab(1);
    ASSERT_NE(analyses, nullptr);
    const int before = Project().GetAnalysisList()->GetCount();
    analyses->SetCommandText("");
    analyses->WriteTextControl();
    answer = IDNO;
    ASSERT_TRUE(analyses->Click(1096));
    EXPECT_EQ(texts.size(), 1u);
    EXPECT_EQ(Project().GetAnalysisList()->GetCount(), before);
    EXPECT_FALSE(ModelSheet()->IsPending());
}

TEST_F(InputPages, SetupDialogMakesReplacesAndDeletesSetups) {
    const std::string base = "MODEL, 1, -1, 3, 1, 10, 1, \"Beam\"\r\nCALCGRP, 1, 1, 1, 2, 1, \"Static\"\r\n";
    std::string messages;
    Project().CommandConvert(&base, &messages, 0, 0);
    ASSERT_EQ(messages, "");
    CInputPage* analyses = AnalysisTab(1);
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
        CInputPage* page = StabilityTab(c.tab);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Compose(page, c.steps), c.want);
    }
    // "By model" cleared disables the model box; the buckling-design page never asked.
    CInputPage* design = StabilityTab(2);
    EXPECT_FALSE(design->GetDlgItem(1617)->IsWindowEnabled());
    EXPECT_EQ(design->GetControl<CComboBox>(1617)->GetText(0), "ALL");
    // The axial page's load-case mode hides the force; Value shows it again.
    CInputPage* axial = StabilityTab(0);
    EXPECT_FALSE(axial->GetDlgItem(1856)->IsWindowVisible());
    ASSERT_TRUE(axial->Click(1852));
    EXPECT_TRUE(axial->GetDlgItem(1856)->IsWindowVisible());
    EXPECT_FALSE(axial->GetDlgItem(1843)->IsWindowVisible());
    EXPECT_EQ(texts.size(), 1u);
}

TEST_F(InputPages, StabilityPagesApplyWhatTheCommandFileGives) {
    CInputPage* axial = StabilityTab(0);
    ASSERT_NE(axial, nullptr);
    const std::string axialText = Compose(axial, {{1109, "10"}, {1856, "-1500"}});
    ASSERT_TRUE(axial->Click(1096));
    CInputPage* buckling = StabilityTab(1);
    const std::string bucklingText = Compose(buckling, {{1109, "10"}, {1990, "0.8"}});
    ASSERT_TRUE(buckling->Click(1118));
    // The combination's buckling design set otherwise first: the apply sets 111 and -1 before
    // its lines.
    CLoadcomb* comb = Project().GetLoadcombPtr(10);
    ASSERT_NE(comb, nullptr);
    comb->SetBucklDes(1);
    comb->SetBucklModel(3);
    CInputPage* design = StabilityTab(2);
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
    buckling = StabilityTab(1);
    buckling->SetCommandText(bad);
    buckling->WriteTextControl();
    ExpectMessages();
    ASSERT_TRUE(buckling->Click(1118));
    ClearModalScripts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(buckling->GetCommandText(), bad);
}

// ==== Given results, creep and dynamic loads

// Tabs of the load data kinds.
// Tabs of the load sheet.
constexpr int kDynLoads = 4, kDisplacements = 5, kSectForces = 6, kCreepCombs = 7, kCreepLoads = 8;

TEST_F(InputPages, LoadDataPagesComposeTheirLines) {
    struct Case {
        int tab;
        std::vector<Step> steps;
        const char* want;
    };
    // The fields keep their values from one case to the next, as they do for the user.
    const Case cases[] = {
        {kSectForces,
         {{1498, "1"}, {1527, "3"}, {1509, "2"}, {1525, "250.5"}},
         "FORCINS  1  1  3  2  0.000  0.000  0.000  0.000  250.500  0.000  \"External\"  \r\n"},
        {kSectForces,
         {{1495, nullptr}, {1510, ""}},
         "FORCINS  2  1  3  2  0.000  0.000  0.000  0.000  250.500  0.000  \"\"  \r\n"},
        {kDisplacements,
         {{1498, "3"}, {1499, "5"}, {1507, "-0.012"}},
         "DISPINS  1  3  5  0.000  0.000  -0.012  0.000  0.000  0.000  \"External\"  \r\n"},
        // Less than the format shows is written whole, not as a zero.
        {kDisplacements,
         {{1507, "-0.0004"}},
         "DISPINS  1  3  5  0.000  0.000  -0.0004  0.000  0.000  0.000  \"External\"  \r\n"},
        {kCreepCombs,
         {{1429, "1"}, {1178, "Creep"}, {1434, "1"}, {1051, "1.0"}, {1052, "0"}, {1054, "5"}, {1055, "0.5"}},
         "CREEPCMB    1     1   1.000  5  0.500  \"Creep\"  \r\n"},
        {kCreepLoads,
         {{1860, "28"}, {1934, "28"}, {1858, "10000"}},
         "CREEPLC    1     1     1     1     1     1    28.000   28.000  10000.000  \"\"  \r\n"},
        // In value mode the hidden times are still written.
        {kCreepLoads,
         {{1852, nullptr}, {1860, "1.5"}},
         "CREEPLC    1     1     1     1     1     2     1.500   28.000  10000.000  \"\"  \r\n"},
    };
    for (const Case& c : cases) {
        CInputPage* page = LoadTab(c.tab);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Compose(page, c.steps), c.want);
    }
    // The number's label follows the load kind.
    CInputPage* forces = LoadTab(kSectForces);
    EXPECT_EQ(forces->GetDlgItemText(1497), "Loadcombination no.:");
    ASSERT_TRUE(forces->Click(1391));
    EXPECT_EQ(forces->GetDlgItemText(1497), "Loadcase no.:");
    // Value mode hides the interval and offers the calculator; automatic mode the reverse.
    CInputPage* creep = LoadTab(kCreepLoads);
    EXPECT_FALSE(creep->GetDlgItem(1934)->IsWindowVisible());
    EXPECT_TRUE(creep->GetDlgItem(1941)->IsWindowEnabled());
    EXPECT_EQ(creep->GetDlgItemText(1843), "Creep value:");
    ASSERT_TRUE(creep->Click(1932));
    EXPECT_TRUE(creep->GetDlgItem(1858)->IsWindowVisible());
    EXPECT_FALSE(creep->GetDlgItem(1941)->IsWindowEnabled());
    EXPECT_EQ(creep->GetDlgItemText(1843), "Concr. loaded");
}

TEST_F(InputPages, DynamicLoadPageFollowsItsKindAndSpectrum) {
    // A model without wind spectra gets exactly one when the page opens.
    Project().EmptyWindSpectraList();
    CInputPage* dyn = LoadTab(kDynLoads);
    ASSERT_NE(dyn, nullptr);
    ASSERT_EQ(Project().GetWindSpectraList()->GetCount(), 1);
    auto* spectra = dyn->GetControl<CComboBox>(1911);
    ASSERT_EQ(spectra->GetCount(), 1);
    EXPECT_EQ(spectra->GetText(0), "    0   NS3491-4 (Default)  ");
    EXPECT_EQ(dyn->GetDlgItemText(1151), "Basic wind speed:");
    EXPECT_EQ(dyn->GetDlgItemText(1152), "Terrain category:");
    EXPECT_TRUE(dyn->GetDlgItem(2087)->IsWindowVisible());
    EXPECT_FALSE(dyn->GetDlgItem(1735)->IsWindowVisible());
    const char* wind = "DYNWIND    1     1     1     0   31.000    0.000    2.000   0.0080   0.0000 \"\"  \r\n";
    EXPECT_EQ(Compose(dyn, {}), wind);
    // Earthquake with no earthquake spectrum: its defaults and spectrum 0.
    ASSERT_TRUE(dyn->SelectItem(1906, 1));
    EXPECT_EQ(spectra->GetCount(), 0);
    EXPECT_EQ(dyn->GetDlgItemText(1151), "Ground Acc. Ga:");
    EXPECT_FALSE(dyn->GetDlgItem(2087)->IsWindowVisible());
    EXPECT_EQ(Compose(dyn, {}),
              "EARTHQUA    1     1     1     0    2.400    1.000    0.850    1.000   0.0000 \"\"  \r\n");
    // Back to wind: the wind defaults and labels again, and still one spectrum.
    ASSERT_TRUE(dyn->Type(1165, "45"));
    ASSERT_TRUE(dyn->SelectItem(1906, 0));
    EXPECT_EQ(Compose(dyn, {}), wind);
    EXPECT_EQ(dyn->GetDlgItemText(1152), "Terrain category:");
    EXPECT_EQ(Project().GetWindSpectraList()->GetCount(), 1);
}

TEST_F(InputPages, LoadDataPagesApplyWhatTheCommandFileGives) {
    // Creep data on a creep load case of its own, and a dynamic wind case.
    const std::string creepCase = "LOAD, 5, 1, 10, 1, 3, 3, -2, 0, 0, 0, \"Permanent\"\r\n";
    std::string messages;
    Project().CommandConvert(&creepCase, &messages, 0, 0);
    struct Page {
        int tab;
        std::vector<Step> steps;
        int apply;
    };
    const Page pages[] = {
        {kDynLoads, {{1094, "7"}, {1163, "Wind"}}, 1096},
        {kCreepCombs, {{1429, "1"}, {1178, "Creep"}, {1434, "1"}, {1051, "1.0"}, {1054, "5"}, {1055, "0.5"}}, 1096},
        {kCreepLoads, {{1094, "8"}, {1109, "10"}, {1860, "28"}, {1934, "28"}, {1858, "10000"}}, 1096},
    };
    std::string all = creepCase;
    for (const Page& p : pages) {
        CInputPage* page = LoadTab(p.tab);
        ASSERT_NE(page, nullptr);
        const std::string text = Compose(page, p.steps);
        Unmark();
        ASSERT_TRUE(page->Click(p.apply));
        EXPECT_TRUE(shown.empty()) << shown.front();
        all += text;
    }
    const std::vector<int> codes = {301, 313, 320, 321, 322};
    const std::string listed = ProjectListings(codes, "pages.lst");
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed, BatchListings(BeamWith({}, all), codes, "file.lst"));
    // The creep-combination apply records its change.
    CInputPage* combs = LoadTab(kCreepCombs);
    Unmark();
    ASSERT_TRUE(combs->Click(1096));
    EXPECT_TRUE(Marked());
}

TEST_F(InputPages, GivenResultsGoIntoTheResultStore) {
    // The solved beam: load case 1's displacement at node 6 and its moment in element 5, given.
    struct Page {
        int tab;
        std::vector<Step> steps;
    };
    const Page pages[] = {
        {kDisplacements, {{1498, "1"}, {1499, "6"}, {1507, "-0.012"}}},
        {kSectForces, {{1498, "1"}, {1527, "5"}, {1509, "1"}, {1525, "250.5"}}},
    };
    // Without a result store the two take nothing, say nothing and record no change.
    auto store = Project().SetMemResBasePtr(nullptr);
    for (const Page& p : pages) {
        CInputPage* page = LoadTab(p.tab);
        ASSERT_NE(page, nullptr);
        Compose(page, p.steps);
        Unmark();
        ASSERT_TRUE(page->Click(1118));
        EXPECT_TRUE(shown.empty());
        EXPECT_FALSE(Marked()) << p.tab;
    }
    Project().SetMemResBasePtr(std::move(store));
    for (const Page& p : pages) {
        CInputPage* page = LoadTab(p.tab);
        ASSERT_NE(page, nullptr);
        Compose(page, p.steps);
        Unmark();
        ASSERT_TRUE(page->Click(1118));
        EXPECT_TRUE(shown.empty()) << shown.front();
        EXPECT_TRUE(Marked()) << p.tab;
    }
    EXPECT_TRUE(LoadSheet()->IsPending());
}

TEST_F(InputPages, CreepCalculatorGivesThePartialCreepFactor) {
    std::string messages;
    const std::string code101 = "PROJECT, 0, 101, 201, \"Beam\"\r\n";
    Project().CommandConvert(&code101, &messages, 0, 0);
    ASSERT_EQ(Project().GetConcrCode(), 101) << messages;
    CInputPage* creep = LoadTab(kCreepLoads);
    ASSERT_NE(creep, nullptr);
    ASSERT_TRUE(creep->Click(1852));
    // One opening: the steps, the texts read after them, then OK or Cancel.
    struct Seen {
        std::string title, partial, h0, entry;
    };
    auto run = [&](std::vector<Step> steps, int close) {
        Seen seen;
        PushModalScript([&seen, steps, close](CWnd& w) {
            auto& dlg = static_cast<CDialog&>(w);
            for (const Step& s : steps) s.typed ? dlg.Type(s.id, s.typed) : dlg.Click(s.id);
            seen.title = dlg.GetDlgItemText(1935);
            seen.partial = dlg.GetDlgItemText(1770);
            seen.h0 = dlg.GetDlgItemText(1771);
            auto* list = dlg.GetControl<CComboBox>(1616);
            seen.entry = list && list->GetCount() > 0 ? list->GetText(0) : "";
            dlg.Click(close);
        });
        EXPECT_TRUE(creep->Click(1941));
        ClearModalScripts();
        return seen;
    };
    // A typed thickness of 300 mm: phi(36500, 14) - phi(14, 14), the second 0.
    Seen typed = run({{1752, nullptr}, {1771, "300"}, {3, nullptr}}, IDOK);
    EXPECT_EQ(typed.title, "Calculates partial creep factor according to NS3473 cl. A.9.3.2");
    EXPECT_EQ(typed.partial, "2.009");
    EXPECT_EQ(creep->GetDlgItemText(1860), "2.009");
    // The beam's rectangle, 0.5 x 1.0 m: 2A/u = 333 mm.
    Seen section = run({{3, nullptr}}, IDCANCEL);
    EXPECT_EQ(section.entry, "     1   Rectangle               VF  ");
    EXPECT_EQ(section.h0, "333");
    EXPECT_EQ(section.partial, "1.984");
    EXPECT_EQ(creep->GetDlgItemText(1860), "2.009");
    // A typed value in the read-only box is not taken; without Calculate! OK passes 0.
    run({}, IDOK);
    EXPECT_EQ(creep->GetDlgItemText(1860), "0");
    // Codes without a coefficient and a thickness of 0 are refused with their reason.
    const std::string code106 = "PROJECT, 0, 106, 201, \"Beam\"\r\n";
    Project().CommandConvert(&code106, &messages, 0, 0);
    texts.clear();
    Seen refused = run({{3, nullptr}}, IDOK);
    EXPECT_EQ(refused.title, "Calculates partial creep factor");
    EXPECT_EQ(refused.partial, "0");
    EXPECT_EQ(texts, std::vector<std::string>{"No creep coefficient is defined for design code 106."});
    Project().CommandConvert(&code101, &messages, 0, 0);
    texts.clear();
    refused = run({{1752, nullptr}, {1771, "0"}, {3, nullptr}}, IDOK);
    EXPECT_EQ(refused.partial, "0");
    EXPECT_EQ(texts, std::vector<std::string>{"The effective thickness must be above 0."});
}

TEST_F(InputPages, CopyDialogCopiesARoadAlignmentOnce) {
    // The alignment comes from a project of its own, as a road model's would.
    CStructure road(2);
    std::string messages;
    const std::string file = test::ReadWholeFile(VEXA_TEST_DATA + "/../../examples/refline.inp");
    road.CommandConvert(&file, &messages, 0, 0);
    CRefLine* source = road.GetRefLinePtr(1);
    ASSERT_NE(source, nullptr) << messages;
    double at450[3] = {};
    ASSERT_EQ(source->CalcCoordByStation(450.0, at450), 1);
    struct Copy {
        int target;
        std::vector<Step> steps;
        double x, y;  // the new line's point at station 50
    };
    const Copy copies[] = {
        {1, {{2030, nullptr}, {2010, "10"}, {2011, "-5"}}, 60.0, -5.0},
        {2, {}, 0.0, 50.0},
    };
    for (const Copy& c : copies) {
        SCOPED_TRACE(c.target);
        CCopyReflineDlg dlg(wnd, wnd);
        dlg.TakeSource(*source);
        EXPECT_EQ(dlg.m_targetNo, c.target);
        std::map<int, std::string> seen;
        PushModalScript([&](CWnd& w) {
            auto& d = static_cast<CDialog&>(w);
            for (int id : {1997, 1998, 2002, 1996, 2004, 2006}) seen[id] = d.GetDlgItemText(id);
            seen[1993] = d.GetDlgItem(1993)->IsWindowEnabled() ? "enabled" : "disabled";
            for (const Step& s : c.steps) s.typed ? d.Type(s.id, s.typed) : d.Click(s.id);
            Unmark();
            d.Click(3);
            seen[3] = d.GetDlgItemText(3);
            seen[4] = d.GetDlgItem(3)->IsWindowEnabled() ? "enabled" : "disabled";
            d.Click(IDOK);
        });
        dlg.DoModal();
        ClearModalScripts();
        EXPECT_EQ(seen[1997], "0");
        EXPECT_EQ(seen[1998], "450");
        EXPECT_EQ(seen[2002], "Viaduct axis");
        EXPECT_EQ(seen[1996], "Viaduct axis");
        EXPECT_NEAR(std::stod(seen[2004]), at450[0], 1e-9);
        EXPECT_NEAR(std::stod(seen[2006]), at450[1], 1e-9);
        EXPECT_EQ(seen[1993], "disabled");
        EXPECT_EQ(seen[3], "Done!");
        EXPECT_EQ(seen[4], "disabled");
        EXPECT_TRUE(Marked());
        CRefLine* made = Project().GetRefLinePtr(c.target);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetType(), 1);
        double p[3] = {};
        ASSERT_EQ(made->CalcCoordByStation(50.0, p), 1);
        EXPECT_NEAR(p[0], c.x, 1e-6);
        EXPECT_NEAR(p[1], c.y, 1e-6);
    }
    // Refused copies say why, copy nothing and leave the button as it was.
    std::string messages2;
    const std::string other = "REFLINE, 5, 2, \"Other\"\r\n";
    Project().CommandConvert(&other, &messages2, 0, 0);
    ASSERT_NE(Project().GetRefLinePtr(5), nullptr) << messages2;
    struct Refusal {
        std::vector<Step> steps;
        std::string said;
    };
    const Refusal refusals[] = {
        {{{1995, "2"}}, "Reference line 2 already has geometry."},
        {{{1995, "5"}}, "Reference line 5 is not of type 1."},
        {{{1995, "6"}, {2010, "ten"}}, kPromptNumber},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.said);
        CCopyReflineDlg again(wnd, wnd);
        again.TakeSource(*source);
        std::string button;
        PushModalScript([&](CWnd& w) {
            auto& d = static_cast<CDialog&>(w);
            for (const Step& s : r.steps) d.Type(s.id, s.typed);
            d.Click(3);
            button = d.GetDlgItemText(3);
            d.EndDialog(IDOK);
        });
        texts.clear();
        again.DoModal();
        ClearModalScripts();
        EXPECT_EQ(button, "Copy!");
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), r.said);
        EXPECT_FALSE(Project().GetRefLinePtr(5)->AnyGeometry());
        EXPECT_EQ(Project().GetRefLinePtr(6), nullptr);
    }
}

TEST(LoadDataTemplates, AreInTheProgramsModule) {
    // The module's lint walks only what the module holds.
    for (int id : {172, 182, 183, 223, 291, 293, 295}) EXPECT_NE(FrameResources().FindTemplate(id), nullptr) << id;
}

}  // namespace

// ==== Nodes, sections, joints, masses and wind factors

TEST_F(InputPages, NodePageComposesTheLineOfItsMode) {
    // Line 0 of the beam holds the key sections: with its type at 0 no line may carry nodes.
    Project().GetRefLinePtr(0)->SetType(0);
    CInputPage* nodes = StructureTab(1);
    ASSERT_NE(nodes, nullptr);
    auto* lines = nodes->GetControl<CComboBox>(1615);
    EXPECT_EQ(lines->GetCount(), 0);
    EXPECT_FALSE(lines->IsWindowEnabled());
    struct Case {
        std::vector<Step> steps;
        const char* want;
    };
    const Case withoutLines[] = {
        {{}, "NODEINS  1  1  1  0.000  0.000  0.000  0.000  0.000  0.000 \r\n"},
        {{{1613, nullptr}, {1094, "5"}, {1095, "50"}}, "RFLNODE  1  1  1  0  5.000  50.000  \r\n"},
        {{{1728, nullptr}, {1054, "-2"}, {1097, "2"}}, "AXISNODE 1  1  1  0   5  50  -2.000  2.000 \r\n"},
        {{{1616, nullptr}, {1094, "1"}, {1095, "2"}, {1054, "3"}}, "AXIS2NOD 1  4  1 0  1   2  3  \r\n"},
    };
    for (const Case& c : withoutLines) EXPECT_EQ(Compose(nodes, c.steps), c.want);
    // Lines 1 and 3 of type 1 are listed, line 0 is not; line 3 is the second item.
    const std::string made = "REFLINE, 3, 1, \"Three\"\r\nREFLINE, 1, 1, \"One\"\r\n";
    std::string messages;
    Project().CommandConvert(&made, &messages, 0, 0);
    ASSERT_EQ(messages, "");
    ASSERT_TRUE(nodes->Click(1613));
    ASSERT_TRUE(nodes->FocusItem(1615));
    ASSERT_EQ(lines->GetCount(), 2);
    EXPECT_EQ(lines->GetText(0), "    1   One                 ");
    EXPECT_EQ(lines->GetText(1), "    3   Three               ");
    ASSERT_TRUE(nodes->SelectItem(1615, 1));
    const Case withLines[] = {
        {{{1613, nullptr}, {1093, "10"}, {1049, "20"}, {1050, "2"}, {1094, "0"}, {1095, "100"}},
         "RFLNODE  10  20  2  3  0.000  100.000  \r\n"},
        // The typed last node is not used: (4 - 1) x 1 x 5 + 1.
        {{{1049, "99"}, {1616, nullptr}, {1093, "1"}, {1050, "1"}, {1094, "1"}, {1095, "4"}, {1054, "5"}},
         "AXIS2NOD 1  16  1 3  1   4  5  \r\n"},
    };
    for (const Case& c : withLines) EXPECT_EQ(Compose(nodes, c.steps), c.want);
    // The selection stays with line 3 when the list is filled again.
    ASSERT_TRUE(nodes->FocusItem(1615));
    EXPECT_EQ(lines->GetCurSel(), 1);
    // Each mode relabels, shows and hides its columns.
    struct Look {
        int mode;
        const char *headA, *headB;
        bool aLast, aIncrement, bFirst, bLast, cFirst, lastNode, list;
    };
    const Look looks[] = {
        {1728, "Axis no.:", "Rel. to axis:", true, false, true, true, false, true, true},
        {1616, "Axis no.:", "No. of elem.", true, false, true, false, false, false, true},
        {1613, "Station no.:", nullptr, true, false, false, false, false, true, true},
        {1612, "X-koord. [m]", "Y-koord. [m]", false, true, true, false, true, true, false},
    };
    for (const Look& l : looks) {
        SCOPED_TRACE(l.mode);
        ASSERT_TRUE(nodes->Click(l.mode));
        EXPECT_EQ(nodes->GetDlgItemText(1085), l.headA);
        EXPECT_EQ(nodes->GetDlgItem(1086)->IsWindowVisible(), l.headB != nullptr);
        if (l.headB) {
            EXPECT_EQ(nodes->GetDlgItemText(1086), l.headB);
        }
        EXPECT_TRUE(nodes->GetDlgItem(1094)->IsWindowVisible());
        EXPECT_EQ(nodes->GetDlgItem(1095)->IsWindowVisible(), l.aLast);
        EXPECT_EQ(nodes->GetDlgItem(1053)->IsWindowVisible(), l.aIncrement);
        EXPECT_EQ(nodes->GetDlgItem(1056)->IsWindowVisible(), l.aIncrement);
        EXPECT_EQ(nodes->GetDlgItem(1054)->IsWindowVisible(), l.bFirst);
        EXPECT_EQ(nodes->GetDlgItem(1097)->IsWindowVisible(), l.bLast);
        EXPECT_EQ(nodes->GetDlgItem(1057)->IsWindowVisible(), l.cFirst);
        EXPECT_EQ(nodes->GetDlgItem(1087)->IsWindowVisible(), l.cFirst);
        EXPECT_EQ(nodes->GetDlgItem(1049)->IsWindowEnabled(), l.lastNode);
        EXPECT_EQ(lines->IsWindowEnabled(), l.list);
    }
}

TEST_F(InputPages, NodePageAppliesWhatTheCommandFileGives) {
    // The beam's own nodes by coordinates and steps: the same listing as the file's NODE line.
    CInputPage* nodes = StructureTab(1);
    ASSERT_NE(nodes, nullptr);
    const std::string text = Compose(nodes, {{1049, "11"}, {1053, "1"}});
    EXPECT_EQ(text, "NODEINS  1  11  1  0.000  0.000  0.000  1.000  0.000  0.000 \r\n");
    ASSERT_TRUE(nodes->Click(1096));
    EXPECT_TRUE(shown.empty());
    const std::vector<int> codes = {201, 203};
    const std::string listed = ProjectListings(codes, "pages.lst");
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed, BatchListings(BeamWith({"NODE"}, text), codes, "file.lst"));
}

TEST_F(InputPages, DeclinedQuestionStopsTheNodeApply) {
    CInputPage* nodes = StructureTab(1);
    ASSERT_NE(nodes, nullptr);
    nodes->SetCommandText("");
    nodes->WriteTextControl();
    answer = IDNO;
    ASSERT_TRUE(nodes->Click(1096));
    EXPECT_EQ(texts.size(), 1u);
    EXPECT_EQ(Project().GetNodeList()->GetCount(), 11);
    answer = IDYES;
    ASSERT_TRUE(nodes->Click(1096));
    EXPECT_EQ(Project().GetNodeList()->GetCount(), 0);
}

TEST_F(InputPages, NodePagePlacesNodesOnTheAxesOfAReferenceLine) {
    // The viaduct's line without its row of nodes.
    const std::string file = test::ReadWholeFile(VEXA_TEST_DATA + "/../../examples/refline.inp");
    const std::string line = Replaced(file, {"RFLNODE"}, "");
    std::string messages;
    Project().CommandConvert(&line, &messages, 0, 0);
    ASSERT_EQ(messages, "");
    CInputPage* nodes = StructureTab(1);
    ASSERT_NE(nodes, nullptr);
    ASSERT_TRUE(nodes->Click(1616));
    ASSERT_TRUE(nodes->FocusItem(1615));
    auto* lines = nodes->GetControl<CComboBox>(1615);
    int viaduct = -1;
    for (int i = 0; i < lines->GetCount(); ++i)
        if (lines->GetText(i).find("Viaduct axis") != std::string::npos) viaduct = i;
    ASSERT_GE(viaduct, 0);
    ASSERT_TRUE(nodes->SelectItem(1615, viaduct));
    const std::string text = Compose(nodes, {{1616, nullptr}, {1094, "1"}, {1095, "2"}, {1054, "5"}});
    EXPECT_EQ(text, "AXIS2NOD 1  6  1 1  1   2  5  \r\n");
    ASSERT_TRUE(nodes->Click(1096));
    ASSERT_EQ(Project().GetNodeList()->GetCount(), 6);
    for (int n = 1; n <= 6; ++n) EXPECT_DOUBLE_EQ(Project().GetNodePtr(n)->GetStationNo(), 90.0 * (n - 1)) << n;
    // On the straight, before the crest curve that starts at station 152: 10 m + 4 m / 200 m x 90 m.
    const CNode* second = Project().GetNodePtr(2);
    EXPECT_NEAR(second->GetX(), 90.0, 1e-9);
    EXPECT_NEAR(second->GetY(), 0.0, 1e-9);
    EXPECT_NEAR(second->GetZ(), 11.8, 1e-9);
}

TEST_F(InputPages, SectionPageComposesByTypeAndRefusesWhatDoesNotRead) {
    constexpr int kSections = 3;
    CInputPage* sections = StructureTab(kSections);
    ASSERT_NE(sections, nullptr);
    EXPECT_EQ(sections->GetCommandText(), "");
    struct Case {
        std::vector<Step> steps;
        const char* want;
    };
    const Case cases[] = {
        {{{1179, "30000"}, {1195, "0.2"}},
         "SECTINS  1  1  30000  0.2  0.000e+00  0.000e+00  0.000e+00  0.000e+00  \"\"  \r\n"},
        // The values a rectangle hides are not written.
        {{{1186, "7"}, {1187, "8"}, {1171, nullptr}, {1184, "0.5"}, {1185, "1.0"}, {1178, "Rectangle"}},
         "SECTINS  1  3  30000  0.2  0.500  1.000  0.000  0.000  \"Rectangle\"  \r\n"},
        {{{1172, nullptr}, {1177, "2"}, {1178, "Box"}},
         "SECTINS  2  4  30000  0.2  0.500  1.000  7.000  8.000  \"Box\"  \r\n"},
        // A spring takes no modulus and no ratio, whatever their texts hold.
        {{{1179, "abc"}, {1174, nullptr}, {1178, "Spring"}},
         "SECTINS  2  20  0  0.0  0.500  1.000  7.000  0.000  \"Spring\"  \r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Compose(sections, c.steps), c.want);
    EXPECT_FALSE(sections->GetDlgItem(1179)->IsWindowEnabled());
    EXPECT_FALSE(sections->GetDlgItem(1183)->IsWindowVisible());
    ASSERT_TRUE(sections->Click(1170));
    EXPECT_EQ(sections->GetDlgItemText(1180), "Outer diameter [m]:");
    EXPECT_FALSE(sections->GetDlgItem(1186)->IsWindowVisible());
    EXPECT_TRUE(sections->GetDlgItem(1195)->IsWindowEnabled());
    // A modulus that does not start with a number, and a name of 61 characters, compose nothing.
    texts.clear();
    const std::string before = sections->GetCommandText();
    ASSERT_TRUE(sections->Type(1179, "abc"));
    ASSERT_TRUE(sections->Click(CInputPage::kIdInsert));
    ASSERT_TRUE(sections->Type(1179, "30000"));
    ASSERT_TRUE(sections->Type(1178, std::string(61, 'n')));
    ASSERT_TRUE(sections->Click(CInputPage::kIdInsert));
    EXPECT_EQ(sections->GetCommandText(), before);
    EXPECT_EQ(texts, (std::vector<std::string>{kPromptNumber, "Please enter no more than 60 characters."}));
    ASSERT_TRUE(sections->Type(1178, std::string(60, 'n')));
    ASSERT_TRUE(sections->Click(CInputPage::kIdInsert));
    EXPECT_NE(sections->GetCommandText(), before);
}

TEST_F(InputPages, SectionPageAppliesWhatTheCommandFileGives) {
    constexpr int kSections = 3;
    CInputPage* sections = StructureTab(kSections);
    ASSERT_NE(sections, nullptr);
    const std::string text = Compose(sections, {{1179, "30000"}, {1195, "0.2"}, {1186, "3"}, {1171, nullptr},
                                                {1184, "0.5"}, {1185, "1.0"}, {1178, "Rectangle"}});
    ASSERT_EQ(text, "SECTINS  1  3  30000  0.2  0.500  1.000  0.000  0.000  \"Rectangle\"  \r\n");
    ASSERT_TRUE(sections->Click(1096));
    EXPECT_TRUE(shown.empty());
    const std::vector<int> codes = {214};
    const std::string listed = ProjectListings(codes, "pages.lst");
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed, BatchListings(BeamWith({}, ""), codes, "file.lst"));
    // An empty text removes every frame-made section; the text is never stored.
    sections->SetCommandText("");
    sections->WriteTextControl();
    ASSERT_TRUE(sections->Click(1096));
    EXPECT_EQ(Project().GetRefLinePtr(0)->GetKeySectionList()->size(), 0u);
    std::string stored;
    Project().GetASCIICommand(307, &stored);
    EXPECT_EQ(stored, "");
}

TEST_F(InputPages, JointMassAndWindPagesComposeTheirLines) {
    constexpr int kJoints = 6, kMasses = 8, kWind = 9;
    struct Case {
        int tab;
        std::vector<Step> steps;
        const char* want;
    };
    const Case cases[] = {
        {kJoints,
         {{1108, "5"}, {1109, "5"}, {1557, nullptr}, {1151, nullptr}, {1152, nullptr}},
         "JOINTINS     5     5     1       1      11\r\n"},
        {kJoints,
         {{1552, nullptr}, {1553, nullptr}, {1554, nullptr}, {1555, nullptr}, {1556, nullptr}, {1147, nullptr},
          {1148, nullptr}, {1149, nullptr}, {1150, nullptr}},
         "JOINTINS     5     5     1  111111  111111\r\n"},
        {kMasses,
         {{1108, "7"}, {1109, "7"}, {1865, nullptr}, {1165, "2.5"}, {1053, "1.2"}},
         "ELEMMASS    7   7   1    4    0    2.500000  1.200000 \r\n"},
        {kWind, {{1875, "1.2"}},
         "WINDFACT 1  1  1  0.000 0.000 0.000  0.000 0.000 1.200 0.000 0.000 0.000 0.000\r\n"},
    };
    for (const Case& c : cases) {
        CInputPage* page = StructureTab(c.tab);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Compose(page, c.steps), c.want);
    }
    // "Rot. mass" after "All directions" takes X; "Density" goes back to all directions alone.
    CInputPage* masses = StructureTab(kMasses);
    EXPECT_TRUE(masses->IsDlgButtonChecked(1148));
    ASSERT_TRUE(masses->Click(1866));
    EXPECT_TRUE(masses->IsDlgButtonChecked(1142));
    EXPECT_FALSE(masses->GetDlgItem(1148)->IsWindowVisible());
    EXPECT_EQ(masses->GetDlgItemText(1151), "Rot. mass [ton*m2]:");
    EXPECT_EQ(Compose(masses, {}), "ELEMMASS    7   7   1    5    1    2.500000  1.200000 \r\n");
    ASSERT_TRUE(masses->Click(1864));
    EXPECT_TRUE(masses->IsDlgButtonChecked(1148));
    EXPECT_TRUE(masses->GetDlgItem(1148)->IsWindowVisible());
    for (int id : {1142, 1143, 1144, 1053, 1153}) EXPECT_FALSE(masses->GetDlgItem(id)->IsWindowVisible()) << id;
    EXPECT_EQ(masses->GetDlgItemText(1151), "Density [ton/m3]:");
}

TEST_F(InputPages, JointMassAndWindPagesApplyWhatTheCommandFileGives) {
    constexpr int kJoints = 6, kMasses = 8, kWind = 9;
    CInputPage* joints = StructureTab(kJoints);
    ASSERT_NE(joints, nullptr);
    const std::string jointText = Compose(joints, {{1108, "5"}, {1109, "5"}, {1557, nullptr}, {1152, nullptr}});
    ASSERT_TRUE(joints->Click(1096));
    CInputPage* masses = StructureTab(kMasses);
    // The point mass on element 7, 1 m long, at 0.6 m from its node 1.
    std::string massText = Compose(masses, {{1108, "7"}, {1109, "7"}, {1865, nullptr}, {1165, "2.5"}, {1053, "0.6"}});
    massText = "ELEMMASS    1   10   1    1    0    2.500000  0.000000 \r\n" + massText;
    masses->SetCommandText(massText);
    masses->WriteTextControl();
    ASSERT_TRUE(masses->Click(1096));
    CInputPage* wind = StructureTab(kWind);
    const std::string windText = Compose(wind, {{1109, "10"}, {1875, "1.2"}, {1871, "0.8"}});
    ASSERT_TRUE(wind->Click(1096));
    EXPECT_TRUE(shown.empty()) << shown.front();
    const std::vector<int> codes = {230, 231};
    const std::string listed = ProjectListings(codes, "pages.lst");
    ASSERT_FALSE(listed.empty());
    // The masses of the rows sum to 10 x 1 m x 0.5 m2 x 2.5 t/m3 + 2.5 t.
    double sum = 0.0;
    std::istringstream rows(listed);
    for (std::string row; std::getline(rows, row);) {
        size_t end = row.rfind("[ton]");
        if (end == std::string::npos) continue;
        while (end > 0 && row[end - 1] == ' ') --end;
        const size_t start = row.rfind(' ', end - 1) + 1;
        sum += std::stod(row.substr(start, end - start));
    }
    EXPECT_NEAR(sum, 15.0, 1e-9);
    EXPECT_EQ(listed, BatchListings(BeamWith({}, jointText + massText + windText), codes, "file.lst"));
    // An empty mass text removes every mass; an empty joint text leaves the joints.
    for (CInputPage* page : {masses, joints}) {
        page->SetCommandText("");
        page->WriteTextControl();
    }
    StructureTab(kMasses);
    ASSERT_TRUE(masses->Click(1096));
    StructureTab(kJoints);
    ASSERT_TRUE(joints->Click(1096));
    for (CElement* e : *Project().GetElementList()) EXPECT_TRUE(e->GetMassList()->empty()) << e->GetNo();
    EXPECT_EQ(Project().GetElementPtr(5)->GetJoint1(), 1.0);
    EXPECT_EQ(Project().GetElementPtr(5)->GetJoint2(), 1.0);
}

// ==== The miscellaneous sheet

namespace {

CMiscPropSheet* MiscSheet(CFrameInput* wnd) {
    if (!wnd->GetInputSheet(ID_MW_BUCKLING)) {
        wnd->ChooseMenuItem(ID_MW_BUCKLING);
        PumpMessages();
    }
    auto* frame = dynamic_cast<CMiscPropFrame*>(wnd->GetInputSheet(ID_MW_BUCKLING));
    return frame ? frame->GetMiscSheet() : nullptr;
}

CInputPage* MiscTab(CFrameInput* wnd, int tab) {
    CMiscPropSheet* sheet = MiscSheet(wnd);
    if (!sheet) return nullptr;
    sheet->SetActivePage(tab);
    return sheet->GetInputPage(tab);
}

}  // namespace

TEST_F(InputPages, MemberPageComposesAndAppliesWhatTheCommandFileGives) {
    CMiscPropSheet* sheet = MiscSheet(wnd);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(wnd->GetInputSheet(ID_MW_BUCKLING)->GetWindowText(), "Buckling and miscellaneous input");
    ASSERT_EQ(sheet->GetPageCount(), 3);
    const char* const captions[] = {"Axial force", "Buckling", "Member data"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sheet->GetTabCaption(i), captions[i]) << i;
    CInputPage* members = MiscTab(wnd, 2);
    ASSERT_NE(members, nullptr);
    // The defaults, with no question although the beam holds results.
    EXPECT_EQ(Compose(members, {}), "MEMBER  1  COLUMN  1  1  1  \r\n");
    EXPECT_TRUE(texts.empty());
    ASSERT_TRUE(members->SelectItem(1749, 1));
    EXPECT_EQ(Compose(members, {{1772, "4"}, {1178, "Girder"}}), "MEMBER  1  BEAM  1  4  1  Girder\r\n");
    const std::string line = members->GetCommandText();
    ASSERT_TRUE(members->Click(1096));
    EXPECT_TRUE(shown.empty());
    ASSERT_NE(Project().GetMemberPtr(1), nullptr);
    const std::vector<int> codes = {720};
    const std::string listed = ProjectListings(codes, "pages.lst");
    EXPECT_NE(listed.find("Member no:      1, Name: Girder"), std::string::npos) << listed;
    EXPECT_NE(listed.find("  Elements:1,2,3,4,"), std::string::npos) << listed;
    EXPECT_EQ(listed, BatchListings(BeamWith({}, line), codes, "file.lst"));
}

TEST_F(InputPages, MiscSheetAppliesAllInItsOrderAndClearsWhatTheTextsDoNotName) {
    std::vector<int> order;
    for (const InputKind& k : CMiscPropSheet::MiscKinds()) order.push_back(k.groupCode);
    EXPECT_EQ(order, (std::vector<int>{1800, 1501, 1109}));
    // Element 5 carries buckling data and an axial force that no text names.
    const std::string before = "BUCKLING  5  5  1  2 2 2  2 2 2\r\nAXIAL  5  5  1  1  -99\r\n";
    std::string messages;
    Project().CommandConvert(&before, &messages, 0, 0);
    ASSERT_EQ(messages, "");
    ASSERT_FALSE(Project().GetElementPtr(5)->GetAxialList()->empty());
    CInputPage* axial = MiscTab(wnd, 0);
    ASSERT_NE(axial, nullptr);
    const std::string axialText = Compose(axial, {{1109, "4"}, {1856, "-1500"}});
    CInputPage* buckling = MiscTab(wnd, 1);
    const std::string bucklingText = Compose(buckling, {{1109, "4"}, {1990, "0.8"}});
    CInputPage* members = MiscTab(wnd, 2);
    const std::string memberText = Compose(members, {{1772, "4"}, {1178, "Column"}});
    ASSERT_TRUE(MiscSheet(wnd)->PressButton(1055));
    EXPECT_TRUE(shown.empty());
    double data[2][3];
    Project().GetElementPtr(5)->GetBucklingData(data);
    for (auto& row : data)
        for (double d : row) EXPECT_EQ(d, 0.0);
    EXPECT_TRUE(Project().GetElementPtr(5)->GetAxialList()->empty());
    const std::vector<int> codes = {241, 330, 720};
    const std::string listed = ProjectListings(codes, "pages.lst");
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed, BatchListings(BeamWith({}, memberText + bucklingText + axialText), codes, "file.lst"));
    // The texts are stored under their codes.
    std::string stored;
    Project().GetASCIICommand(1800, &stored);
    EXPECT_EQ(stored, memberText);
    Project().GetASCIICommand(1109, &stored);
    EXPECT_EQ(stored, axialText);
}

TEST_F(InputPages, InsertedMemberLineIsAppliedWhenTheSheetCloses) {
    CMiscPropSheet* sheet = MiscSheet(wnd);
    ASSERT_NE(sheet, nullptr);
    CInputPage* members = MiscTab(wnd, 2);
    ASSERT_NE(members, nullptr);
    EXPECT_EQ(sheet->GetButton(1054)->GetWindowText(), "Cancel");
    Compose(members, {{1772, "3"}, {1178, "Pier"}});
    EXPECT_TRUE(sheet->IsPending());
    EXPECT_EQ(sheet->GetButton(1054)->GetWindowText(), "OK");
    EXPECT_TRUE(texts.empty());
    std::vector<MSG> posted;
    MessageFilter old = SetMessageFilter([&posted](const MSG& m) {
        if (m.message != WM_USER + 20) return false;
        posted.push_back(m);
        return true;
    });
    ASSERT_TRUE(sheet->PressButton(1054));
    PumpMessages();
    SetMessageFilter(old);
    ASSERT_EQ(posted.size(), 1u);
    ASSERT_NE(Project().GetMemberPtr(1), nullptr);
    std::string stored;
    Project().GetASCIICommand(1800, &stored);
    EXPECT_EQ(stored, "MEMBER  1  COLUMN  1  3  1  Pier\r\n");
}

TEST_F(InputPages, TheOtherProgramsLockLeavesTheMiscSheetAlone) {
    CInputPage* members = MiscTab(wnd, 2);
    ASSERT_NE(members, nullptr);
    members->SetCommandText("MEMBER  1  COLUMN  1  3  1  Pier\r\n");
    members->WriteTextControl();
    ASSERT_TRUE(WriteTextFile(CStructure::AdminFileName(Path("beam.vmd")), "1\n"));
    for (int tab : {0, 1, 2}) {
        CInputPage* page = MiscTab(wnd, tab);
        const std::string text = page->GetCommandText();
        for (int id : {CInputPage::kIdInsert, tab == 1 ? 1118 : 1096}) {
            texts.clear();
            ASSERT_TRUE(page->Click(id));
            EXPECT_EQ(texts.size(), 1u) << tab << " " << id;
            EXPECT_EQ(page->GetCommandText(), text);
        }
    }
    EXPECT_EQ(Project().GetMemberPtr(1), nullptr);
    EXPECT_FALSE(MiscSheet(wnd)->IsPending());
}
