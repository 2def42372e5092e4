// The load-combination sheet ("Ord. load comb."), opened headless from the model window over the
// simple beam that vexa-batch solved: the combination pages' lines, driven by control id; the
// ordinary page's Apply! against CALCCOMB on the same line, with the beam's closed form; apply all
// without analysis results and its progress window; the sorted and sorted-line pages' Apply!; the
// edit guard that never asks; the combination command file's export and import. Then the
// models-and-analyses sheet on the same beam: the model page's lines and Apply!, and apply all of
// empty texts, which keeps model 0 and the construction sequences the project holds.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "frame_app/FrameApp.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/sheets/InputSheetFrame.h"
#include "frame_app/sheets/LoadCombPages.h"
#include "frame_app/sheets/LoadCombPropSheet.h"
#include "frame_app/sheets/ModelPropSheet.h"
#include "frame_app/sheets/SheetFrames.h"
#include "frame_app/shell/FrameResources.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "frame_app/shell/VexaFrameView.h"
#include "frame_app/tests/SheetFixture.h"
#include "model/ConstrSeq.h"
#include "model/Id.h"
#include "model/Loadcomb.h"
#include "model/MemResBase.h"
#include "model/MemResCodes.h"
#include "model/Model.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"
#include "platform/ui/Dialog.h"
#include "tests/support/BatchRun.h"
#include "tests/support/TestPaths.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

// The example is shared with other tests, so Open never solves it in place: it reads the text,
// writes it to beam.inp in the test's own folder and builds the project from that copy.
const std::string kSimpleBeam = VEXA_TEST_DATA + "/../../examples/simple-beam-solve.inp";
// Tabs of the sheet.
constexpr int kOrd = 1, kSort = 2, kLine = 3;
// Kept byte for byte as the ordinary page composes it, with the double blanks and the two blanks
// before the line end: PagesComposeTheirLines expects this same text from typed fields, and the
// import test compares a page's whole text with it.
const std::string kExampleComb = "ORDCOMB  10  ULS  LC    1  1.350  2  1.500  \"ULS dead + live\"  \r\n";

using sheettest::Step;

// Unlike a fixture that opens its project in SetUp, this one leaves the opening to each test,
// because some need the results of the solved beam and others need a project without results. A
// test must therefore call Open before it uses Project(), Sheet() or Tab(). ModelSheet inherits
// this and adds only its own access to the other sheet.
class LoadCombSheet : public sheettest::SheetTest {
protected:
    // `solved`: the beam as the example leaves it; otherwise without its SOLVE and CALCCOMB.
    void Open(bool solved) {
        // The order counts: the folder must exist before beam.inp is written to it, the project is
        // made from that file, and the program then opens the project.
        NewFolder("comb-sheet");
        std::string input = test::ReadWholeFile(kSimpleBeam);
        // Dropping the two commands leaves the geometry, loads and combinations as input but no
        // stored results, the state in which apply all has nothing to combine.
        if (!solved) input = Without(input, {"SOLVE", "CALCCOMB"});
        ASSERT_TRUE(WriteTextFile(Path("beam.inp"), input));
        ASSERT_NO_FATAL_FAILURE(SaveProject("beam.vmd", "beam.inp"));
        ASSERT_NO_FATAL_FAILURE(OpenProject("beam.vmd"));
        // Set last, after the assertions above: a failed one returns from Open early, and TearDown
        // then does not try to close a program that was never fully opened.
        m_open = true;
    }
    void TearDown() override {
        if (!m_open) return;
        CloseProgram();
        RemoveFolder();
    }
    static std::string Without(const std::string& file, std::initializer_list<const char*> keywords) {
        return sheettest::WithoutLines(file, keywords);
    }
    // Looked up anew at each call instead of being kept, so no test holds a pointer across a
    // closing of the sheet. Null comes back when there is no frame, which Tab passes on to TabOf.
    CLoadCombPropSheet* Sheet() {
        auto* frame = SheetFrame<CLoadCombPropFrame>(ID_MW_LOADCOMBS);
        return frame ? frame->GetLoadCombSheet() : nullptr;
    }
    CInputPage* Tab(int index) { return TabOf(Sheet(), index); }
    // The combination's moment ML at mid-span (the start of element 6), by the store.
    double MidSpanMoment(int comb) {
        // Six components are filled for one section and index 3 is read as ML. The beam is 10 m
        // long in ten equal elements, so the start of element 6 lies at 5 x 1 m = 5 m. The sign is
        // dropped, as callers compare with a positive closed form.
        std::vector<double> f(6, 0.0);
        int ls = 0, lt = 0;
        EXPECT_NE(Project().GetMemResBasePtr()->GetForce(2, comb, 6, 0.0, ls, lt, f.data()), 0);
        return std::fabs(f[3]);
    }
    // A page's fields as a new page has them.
    void ResetFields(CInputPage* page) override {
        // The ordinary page starts at number 1 and factors 1.0, the sorted page at 0 and 0.0.
        if (auto* p = dynamic_cast<CCombTermsPage*>(page)) {
            // Both term pages come through this branch, and the cast tells them apart. The reset
            // has to give each its own start values, since the expected default lines differ:
            // "ORDCOMB  1 ... 0  1.000" against "SORTCOMB  0 ... 0  0.000".
            const bool ord = dynamic_cast<COrdLoadCombPrP*>(page) != nullptr;
            p->m_number = ord ? 1 : 0;
            p->m_name.clear();
            p->m_limit = p->m_type = 0;
            for (int i = 0; i < 3; ++i) {
                p->m_term[i] = 0;
                p->m_factor[i] = ord ? 1.0 : 0.0;
            }
        }
        // A separate if, not an else: the sorted page has already had its terms reset above, and
        // its method is the one field it has beyond them.
        if (auto* p = dynamic_cast<CSortCombPrP*>(page)) p->m_method = 0;
        if (auto* p = dynamic_cast<CSortCombLinePrP*>(page)) {
            // Number, name and limit are taken from a newly built page of the same kind, so their
            // defaults are not repeated here and follow the page's constructor if that changes.
            const CSortCombLinePrP fresh(p->Kind());
            p->m_number = fresh.m_number;
            p->m_name = fresh.m_name;
            p->m_limit = fresh.m_limit;
            p->m_fromElem = p->m_toElem = p->m_stepElem = p->m_fromComb = p->m_toComb = p->m_stepComb = 0;
            // All six components start switched on, so a click on one switches it off. The case
            // with only PN and MM clicks components 0, 1, 3 and 5 and so turns 111111 into 001010.
            for (int& c : p->m_component) c = 1;
        }
        // The chosen kind is not reset here. Rows that depend on it must select it themselves, as
        // the modification page's test does in the first step of each row.
        if (auto* p = dynamic_cast<CModelModifyPrP*>(page)) {
            p->m_from = p->m_to = p->m_step = 0;
            for (double& d : p->m_data) d = 0.0;
        }
        // The members were set directly, so the controls still show the previous case's entries
        // until this writes the new values to them.
        page->UpdateData(false);
    }

private:
    bool m_open = false;
};

TEST_F(LoadCombSheet, PagesComposeTheirLines) {
    Open(true);
    using O = COrdLoadCombPrP;
    using S = CSortCombPrP;
    using L = CSortCombLinePrP;
    // A step with a text types it into the field. A step with a null text clicks the control or,
    // for a list, picks the item given as its third value.
    struct Case {
        const char* what;
        int tab;
        std::vector<Step> steps;
        const char* line;
    };
    // Term 1 is written even when its number is 0, while terms 2 and 3 are written only when
    // given. A 5 in the third place therefore follows directly after "0  1.000" with no gap for
    // term 2, and the -1 typed as the second number of the SLS case leaves no trace in its line.
    const Case cases[] = {
        {"ordinary defaults", kOrd, {}, "ORDCOMB  1  NA  LC    0  1.000  \"\"  \r\n"},
        {"the example's combination",
         kOrd,
         {{O::kIdNumber, "10"},
          {O::kIdLimit, nullptr, 1},
          {O::kIdNumbers[0], "1"},
          {O::kIdFactors[0], "1.35"},
          {O::kIdNumbers[1], "2"},
          {O::kIdFactors[1], "1.5"},
          {O::kIdName, "ULS dead + live"}},
         "ORDCOMB  10  ULS  LC    1  1.350  2  1.500  \"ULS dead + live\"  \r\n"},
        {"term 2 empty, term 3 given",
         kOrd,
         {{O::kIdOrdComb, nullptr}, {O::kIdNumbers[2], "5"}, {O::kIdFactors[2], "0.5"}},
         "ORDCOMB  1  NA  OC    0  1.000  5  0.500  \"\"  \r\n"},
        {"sorted defaults", kSort, {}, "SORTCOMB  0  NA  LC     ADD    0  0.000  \"\"  \r\n"},
        {"traffic loads, only the worst (+/-), ULS",
         kSort,
         {{S::kIdNumber, "1"},
          {S::kIdLimit, nullptr, 1},
          {1455, nullptr},
          {S::kIdFirstMethod + 2, nullptr},
          {S::kIdNumbers[0], "3"},
          {S::kIdFactors[0], "1"},
          {S::kIdName, "Traffic"}},
         "SORTCOMB  1  ULS  TL  SWORST    3  1.000  \"Traffic\"  \r\n"},
        {"sorted, dynamic wind of sorted combinations, SLS",
         kSort,
         {{S::kIdLimit, nullptr, 3}, {1456, nullptr}, {S::kIdFirstMethod + 8, nullptr}, {S::kIdNumbers[1], "-1"}},
         "SORTCOMB  0  SLS  SC   SDYNW    0  0.000  \"\"  \r\n"},
        {"line over elements 1-10, all components",
         kLine,
         {{L::kIdNumber, "1"},
          {L::kIdFromElem, "1"},
          {L::kIdToElem, "10"},
          {L::kIdStepElem, "1"},
          {L::kIdFromComb, "1"},
          {L::kIdToComb, "1"},
          {L::kIdStepComb, "1"}},
         "SORTLINE     1 ULS       1    10     1        1     1     1  111111 \"\"  \r\n"},
        {"line with only PN and MM, PLS",
         kLine,
         {{L::kIdLimit, nullptr, 1},
          {L::kIdComponents[0], nullptr},
          {L::kIdComponents[1], nullptr},
          {L::kIdComponents[3], nullptr},
          {L::kIdComponents[5], nullptr}},
         "SORTLINE     0 PLS       0     0     0        0     0     0  001010 \"\"  \r\n"},
    };
    // The cases reuse the same three pages, so each expected line holds only if the fields start
    // from their defaults: the third case expects number 1 and NA although the one before set 10
    // and ULS. Limit items are also counted per page: item 1 gives ULS on the ordinary and sorted
    // pages but PLS on the line page, whose item 0 is ULS.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CInputPage* page = Tab(c.tab);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Compose(page, c.steps), c.line);
    }
    // Hidden and greyed methods, and the terms' caption following the type.
    CInputPage* sorted = Tab(kSort);
    EXPECT_FALSE(sorted->GetDlgItem(S::kIdFirstMethod + 6)->IsWindowVisible());
    EXPECT_FALSE(sorted->GetDlgItem(S::kIdFirstMethod + 7)->IsWindowEnabled());
    EXPECT_FALSE(sorted->GetDlgItem(S::kIdFirstMethod + 9)->IsWindowEnabled());
    EXPECT_TRUE(sorted->Click(1454));
    EXPECT_EQ(sorted->GetDlgItemText(S::kIdTermGroup), "Loadcombinations to combine:");
    CInputPage* ord = Tab(kOrd);
    EXPECT_TRUE(ord->Click(O::kIdOrdComb));
    EXPECT_EQ(ord->GetDlgItemText(O::kIdTermGroup), "Load combination number and factor");
}

TEST_F(LoadCombSheet, OrdinaryApplyRecomputesTheCombinationAsCalccombDoes) {
    Open(true);
    // 1.35 x q1 L2/8 + 1.5 x q2 L2/8 = 1.35 x 125 + 1.5 x 50 kNm.
    const double expected = 1.35 * 10 * 100 / 8 + 1.5 * 4 * 100 / 8;
    // The closed form gives 168.75 + 75 = 243.75. Checking it before the page is touched shows
    // that the store, the element and the component read are the right ones, so a later difference
    // would come from the Apply!.
    EXPECT_NEAR(MidSpanMoment(10), expected, 1e-3);  // CALCCOMB of the example
    // Cleared here so that the IsModified check below can be met only by something that happens
    // after this point.
    doc->SetModifiedFlag(false);
    CInputPage* ord = Tab(kOrd);
    ASSERT_NE(ord, nullptr);
    ord->SetCommandText(kExampleComb);
    // Wherever a test in this file clicks Apply!, it first writes the text to the edit control, so
    // that page and control agree at the click. Tests that call ApplyAllPages set only the page's
    // text.
    ord->WriteTextControl();
    ASSERT_TRUE(ord->Click(CInputPage::kIdApply));
    ASSERT_NE(Project().GetLoadcombPtr(10), nullptr);
    EXPECT_NEAR(MidSpanMoment(10), expected, 1e-3);
    EXPECT_TRUE(doc->IsModified()) << "the change records mark the document";
    EXPECT_EQ(Sheet()->LastStep(), "Processing ordinary combinations");
    EXPECT_EQ(Sheet()->GetButton(CInputSheet::kIdClose)->GetWindowText(), "OK");
    EXPECT_TRUE(texts.empty());
}

TEST_F(LoadCombSheet, ApplyAllWithoutResultsStillCreatesEveryObjectAndStoresEveryText) {
    Open(false);
    const std::string ord = kExampleComb;
    // The three texts build on each other: sorted combination 1 takes ordinary combination 10, and
    // the line takes combinations 1 to 1. All three objects must come into being although none of
    // them can be computed.
    const std::string sort = "SORTCOMB  1  ULS  OC     ADD    10  1.000  \"S\"  \r\n";
    const std::string line = "SORTLINE     1 ULS       1    10     1        1     1     1  111111 \"L\"  \r\n";
    Tab(kOrd)->SetCommandText(ord);
    Tab(kSort)->SetCommandText(sort);
    Tab(kLine)->SetCommandText(line);
    Sheet()->ApplyAllPages();
    EXPECT_NE(Project().GetLoadcombPtr(10), nullptr);
    EXPECT_NE(Project().GetSortCombPtr(1), nullptr);
    EXPECT_NE(Project().GetSortCombLinePtr(1), nullptr);
    // The missing results are reported as the last step's text only after the objects exist, and
    // they do not stop the texts from being stored, as the next checks show.
    EXPECT_EQ(Sheet()->LastStep(), "No results to combine!\r\nHave you performed Solve?");
    EXPECT_EQ(Stored(1301), ord);
    EXPECT_EQ(Stored(1302), sort);
    EXPECT_EQ(Stored(1303), line);
    // No text was set under this code in the test. An empty text is stored as a bare line end, not
    // as an empty string.
    EXPECT_EQ(Stored(1502), "\r\n");
    EXPECT_EQ(Sheet()->IsPending(), 0);
}

TEST_F(LoadCombSheet, SortedApplyDeletesResultsAndTheLinePageComputesBoth) {
    Open(true);
    // Refers to ordinary combination 10, which the solved example already holds, so the ordinary
    // page need not be applied first.
    const std::string sort = "SORTCOMB  1  ULS  OC     ADD    10  1.000  \"S\"  \r\n";
    const std::string line = "SORTLINE     1 ULS       1    10     1        1     1     1  111111 \"L\"  \r\n";
    CMemResBase* store = Project().GetMemResBasePtr();
    CInputPage* sorted = Tab(kSort);
    sorted->SetCommandText(sort);
    sorted->WriteTextControl();
    ASSERT_TRUE(sorted->Click(CInputPage::kIdApply));
    ASSERT_NE(Project().GetSortCombPtr(1), nullptr);
    EXPECT_EQ(store->AnyResults(RES_CODE_SORT_COMB_FIRST, 1), 0) << "the sorted page computes nothing";
    CInputPage* lines = Tab(kLine);
    lines->SetCommandText(line);
    lines->WriteTextControl();
    // The line reads sorted combination 1, whose results are still absent after the sorted page's
    // Apply!. This one click therefore has to compute the combination before the line, and the two
    // checks below look for both.
    ASSERT_TRUE(lines->Click(CInputPage::kIdApply));
    EXPECT_EQ(Sheet()->LastStep(), "Processing sorted comb. lines");
    EXPECT_EQ(store->AnyResults(RES_CODE_SORT_COMB_FIRST, 1), 1) << "the line page computes the sorted combinations";
    EXPECT_EQ(store->AnyResults(RES_CODE_SORT_LINE_FIRST + 3, 1), 1) << "and the lines";
    EXPECT_TRUE(texts.empty());
}

TEST_F(LoadCombSheet, TypingAsksNothingAndSetsOk) {
    // The solved beam matters here: stored results are what makes the geometry sheet ask before an
    // edit, so an empty list of messages shows that this sheet does not ask even then.
    Open(true);
    for (int tab : {kOrd, kSort, kLine}) {
        SCOPED_TRACE(tab);
        CInputPage* page = Tab(tab);
        ASSERT_TRUE(page->Type(CInputPage::kIdText, "!"));
        EXPECT_TRUE(texts.empty());
        EXPECT_EQ(Sheet()->IsPending(), 1);
        EXPECT_EQ(Sheet()->GetButton(CInputSheet::kIdClose)->GetWindowText(), "OK");
    }
}

TEST_F(LoadCombSheet, CommandFileExportAndImport) {
    Open(true);
    const std::string line = "SORTLINE     1 ULS       1    10     1        1     1     1  111111 \"L\"  \r\n";
    Tab(kOrd)->SetCommandText(kExampleComb);
    Tab(kLine)->SetCommandText(line);
    // The first flag stands for the headlines and the other three for the ordinary, sorted and
    // line pages. Only the line page is on, so the ordinary text set above must not appear. The
    // file page's fields below make the same choice and give the same text but for the closing
    // line end.
    const int flags[CLoadCombPropSheet::kExportFlags] = {0, 0, 0, 1};
    std::string out;
    Sheet()->ComposeExportText(flags, &out);
    EXPECT_EQ(out, "\r\n \r\n" + line);
    // The file page adds the closing line end.
    CAsciiCombPrP& file = Sheet()->GetAsciiPage();
    Sheet()->SetActivePage(0);
    file.m_headlines = 0;
    file.m_include[0] = file.m_include[1] = 0;
    file.m_include[2] = 1;
    EXPECT_EQ(file.ExportText(), "\r\n \r\n" + line + "\r\n");
    // Import: each line to its page, buckling design too; never exported.
    const std::string bucklDes = "BUCKLDES  OC    1  10  1   BUSECT BUELEM   0 \r\n";
    // Called with 1, the import replaces what the pages held: the ordinary page had this same line
    // before and must hold it once afterwards, not twice. The returned 4 is the number of lines
    // that found a page, one for each of the four.
    EXPECT_EQ(
        file.ImportText(kExampleComb + "SORTCOMB  1  ULS  OC     ADD    10  1.000  \"S\"  \r\n" + bucklDes + line, 1),
        4);
    EXPECT_EQ(Tab(kOrd)->GetCommandText(), kExampleComb);
    EXPECT_EQ(Tab(kLine)->GetCommandText(), line);
    EXPECT_EQ(Tab(4)->GetCommandText(), bucklDes);
    const int all[CLoadCombPropSheet::kExportFlags] = {1, 1, 1, 1};
    Sheet()->ComposeExportText(all, &out);
    // The buckling text is in its page at this moment, yet even with every flag on it stays out,
    // as no flag stands for that page.
    EXPECT_EQ(out.find("BUCKLDES"), std::string::npos);
    EXPECT_NE(out.find("*** SORTED COMBINATION  INPUT *** "), std::string::npos);
}

// ==== The models-and-analyses sheet

class ModelSheet : public LoadCombSheet {
protected:
    CModelPropSheet* Models() {
        auto* frame = SheetFrame<CModelPropFrame>(ID_MW_MODELS);
        return frame ? frame->GetModelSheet() : nullptr;
    }
    CInputPage* ModelTab(int index) { return TabOf(Models(), index); }
    // Returns a copy of the element numbers. A model that does not exist gives an empty list, so a
    // comparison fails with both lists printed instead of following a null pointer.
    std::vector<int> ElementsOf(int model) {
        CModel* m = Project().GetModelPtr(model);
        return m ? *m->GetElementNoArray() : std::vector<int>{};
    }
};

TEST_F(ModelSheet, ModelPageComposesAndApplies) {
    Open(true);
    using M = CModelPrP;
    CInputPage* page = ModelTab(1);
    ASSERT_NE(page, nullptr);
    auto* model = dynamic_cast<CModelPrP*>(page);
    // The same page under its own type: clicks and typing go through the base pointer, while the
    // members checked below exist only in the derived class.
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(page->GetDlgItem(1735)->IsWindowVisible());
    EXPECT_FALSE(page->GetDlgItem(1736)->IsWindowVisible());
    EXPECT_EQ(Compose(page, {}), "MODEL  0  0  3    0  0  0 \"\" \r\n");
    // "Use existing Model" off while "Delete Element" is chosen: back to "Add Element".
    Do(page, {{1740, nullptr}, {M::kIdUseExisting, nullptr}});
    EXPECT_EQ(model->m_action, CModelPrP::kAddElement);
    EXPECT_EQ(model->m_used, -1);
    for (int id : {1738, 1736, 1740}) EXPECT_FALSE(page->GetDlgItem(id)->IsWindowEnabled()) << id;
    // ResetFields has no branch for this page, so the state left by the clicks above carries over:
    // with "Use existing Model" off, the second number comes out as -1 where the default line had
    // 0.
    EXPECT_EQ(
        Compose(page,
                {{M::kIdNumber, "2"}, {M::kIdName, "Spans"}, {M::kIdFrom, "1"}, {M::kIdTo, "10"}, {M::kIdStep, "1"}}),
        "MODEL  2  -1  3    1  10  1 \"Spans\" \r\n");
    // Model 2 starts from nothing (-1) and adds elements 1 to 10. Model 3 starts from model 2, and
    // its -3 takes away 4 to 6 in steps of 2, that is 4 and 6, leaving eight. The lines must stand
    // in this order, since the second needs the model made by the first.
    const std::string lines = "MODEL  2  -1  3    1  10  1 \"Spans\" \r\n"
                              "MODEL  3  2  -3    4  6  2 \"Spans less\" \r\n";
    page->SetCommandText(lines);
    page->WriteTextControl();
    ASSERT_TRUE(page->Click(CInputPage::kIdApply));
    EXPECT_EQ(ElementsOf(0).size(), 10u);
    EXPECT_EQ(ElementsOf(2), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(ElementsOf(3), (std::vector<int>{1, 2, 3, 5, 7, 8, 9, 10}));
}

TEST_F(ModelSheet, ModificationPageComposesEachKindsLine) {
    Open(true);
    using MM = CModelModifyPrP;
    CInputPage* page = ModelTab(2);
    ASSERT_NE(page, nullptr);
    auto* modify = dynamic_cast<CModelModifyPrP*>(page);
    ASSERT_NE(modify, nullptr);
    // Only model 0 so far, which is never listed: the line names model -1.
    page->FocusItem(MM::kIdModels);
    EXPECT_EQ(page->GetControl<CComboBox>(MM::kIdModels)->GetCount(), 0);
    // Read from the left: model -1, kind 1 (the list's item 0), elements or nodes 1 to 1 in steps
    // of 1, then the untouched data field as 0.
    EXPECT_EQ(Compose(page, {{MM::kIdKinds, nullptr, 0}, {MM::kIdFrom, "1"}, {MM::kIdTo, "1"}, {MM::kIdStep, "1"}}),
              "MODMODIF  -1  1  1  1  1         0 \r\n");

    CInputPage* models = ModelTab(1);
    models->SetCommandText("MODEL  2  -1  3    1  10  1 \"Spans\" \r\n");
    models->WriteTextControl();
    ASSERT_TRUE(models->Click(CInputPage::kIdApply));
    page = ModelTab(2);
    // The list is read only after it has received the focus. It now offers model 2 but still not
    // model 0, and its one entry is selected at once, which is why every line below names model 2.
    ASSERT_TRUE(page->FocusItem(MM::kIdModels));
    auto* list = page->GetControl<CComboBox>(MM::kIdModels);
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetText(0), "    2   Spans               ");
    EXPECT_EQ(list->GetCurSel(), 0);

    // The kinds list in number order; each row: the kind's item, the fields typed, the line.
    auto* kinds = page->GetControl<CComboBox>(MM::kIdKinds);
    // An item's position is not its kind number: items 0, 1, 2 and 3 are kinds 1, 2, 10 and 11,
    // and item 9 is kind 33. The steps below select by position, while the composed lines carry
    // the kind number.
    ASSERT_EQ(kinds->GetCount(), 16);
    EXPECT_EQ(kinds->GetText(0), "    1   NODE BOUNDARY CONDITIONS");
    EXPECT_EQ(kinds->GetText(15), "   45  WIND AREA N-Dir: NEW VALUES");
    const std::vector<Step> range = {{MM::kIdFrom, "1"}, {MM::kIdTo, "10"}, {MM::kIdStep, "1"}};
    // The kind comes first, because choosing one changes which fields the page shows. The range
    // and the data are typed after that.
    auto with = [&](int item, std::vector<Step> data) {
        std::vector<Step> steps = {{MM::kIdKinds, nullptr, item}};
        steps.insert(steps.end(), range.begin(), range.end());
        steps.insert(steps.end(), data.begin(), data.end());
        return steps;
    };
    // The data fields run 1820, 1822, 1814, 1806, 1810, 1808, not in the order of their ids, as
    // the row for kind 40 shows: typed 1 to 6 in that order, the values come out as 1 to 6.
    struct Row {
        int item;
        std::vector<Step> data;
        const char* line;
    };
    // Whole-number fields cut off decimals and do not round: 110000.7 becomes 110000 and -2.9
    // becomes -2. Kind 30 pairs its fields, each number with its factor, so 4, 5, 0 and 1.0, 0.5,
    // 0 are written as 4 1.000, 5 0.500, 0 0.000. Kind 21 keeps the order 2, 3, 1.5, -0.25.
    const Row rows[] = {
        {0, {{1820, "110000.7"}}, "MODMODIF  2  1  1  10  1    110000 \r\n"},
        {1, {{1820, "7"}, {1814, "-2.9"}}, "MODMODIF  2 2 1  10  1          7       -2 \r\n"},
        {2, {{1820, "110"}, {1806, "11"}}, "MODMODIF  2  10  1  10  1          110       11 \r\n"},
        {3, {{1820, "4"}, {1814, "1"}}, "MODMODIF  2  11  1  10  1       4   1 \r\n"},
        {5, {{1820, "2"}, {1822, "3"}, {1806, "1.5"}, {1810, "-0.25"}},
         "MODMODIF  2  21  1  10  1      2    3      1.500     -0.250 \r\n"},
        {6,
         {{1820, "4"}, {1822, "5"}, {1814, "0"}, {1806, "1.0"}, {1810, "0.5"}, {1808, "0"}},
         "MODMODIF  2  30  1  10  1       4  1.000   5  0.500   0  0.000\r\n"},
        {8, {{1820, "-250"}}, "MODMODIF  2  32  1  10  1      -250.000 \r\n"},
        {9, {}, "MODMODIF  2  33  \r\n"},
        {10,
         {{1820, "1"}, {1822, "2"}, {1814, "3"}, {1806, "4"}, {1810, "5"}, {1808, "6"}},
         "MODMODIF  2  40  1  10  1      1.000      2.000      3.000      4.000      5.000      6.000   \r\n"},
        {14,
         {{1820, "1"}, {1822, "2"}, {1814, "3"}, {1806, "4"}, {1810, "5"}},
         "MODMODIF  2  44  1  10  1      1.000      2.000      3.000      4.000      5.000 \r\n"},
    };
    for (const Row& r : rows) {
        // Kind 33 takes every element: its range is hidden and not typed.
        EXPECT_EQ(Compose(page, r.item == 9 ? std::vector<Step>{{MM::kIdKinds, nullptr, 9}} : with(r.item, r.data)),
                  r.line)
            << r.item;
    }
}

TEST_F(ModelSheet, ModificationPageShowsTheFieldsOfItsKind) {
    Open(true);
    using MM = CModelModifyPrP;
    CInputPage* page = ModelTab(2);
    ASSERT_NE(page, nullptr);
    auto shown = [&](int id) { return page->GetDlgItem(id)->IsWindowVisible(); };
    auto text = [&](int id) { return page->GetDlgItem(id)->GetWindowText(); };
    // Kind 2: the second column's header and three data fields hidden.
    ASSERT_TRUE(page->SelectItem(MM::kIdKinds, 1));
    EXPECT_EQ(text(MM::kIdDataGroup), "Specific node data:");
    EXPECT_EQ(text(MM::kIdRangeHeader), "Slave:");
    EXPECT_EQ(text(MM::kIdFirstHeader), "Master:");
    EXPECT_FALSE(shown(MM::kIdSecondHeader));
    // A caption's id is one below that of its field: 1819 labels 1820 and 1813 labels 1814. Kind 2
    // keeps these two pairs, and the loop below checks that the other four are hidden, caption and
    // field alike.
    EXPECT_EQ(text(1819), "    From");
    EXPECT_EQ(text(1813), "    Step");
    for (int id : {1821, 1822, 1805, 1806, 1809, 1810, 1807, 1808}) EXPECT_FALSE(shown(id)) << id;
    // Kind 33: no range and no data; the next kind brings the range back.
    ASSERT_TRUE(page->SelectItem(MM::kIdKinds, 9));
    EXPECT_EQ(text(MM::kIdRangeHeader), "All elem!");
    for (int id : {1797, 1798, 1801, 1802, 1803, 1804, 1800, 1812, 1819, 1820, 1806, 1808}) EXPECT_FALSE(shown(id)) << id;
    ASSERT_TRUE(page->SelectItem(MM::kIdKinds, 6));
    // Item 6 is kind 30, which uses the range and all six data fields, so whatever kind 33 has
    // hidden must be shown again.
    for (int id : {1797, 1798, 1801, 1802, 1803, 1804, 1820, 1822, 1814, 1806, 1810, 1808}) EXPECT_TRUE(shown(id)) << id;
    EXPECT_EQ(text(1809), "   Fact. 2:");
    EXPECT_EQ(text(MM::kIdSecondHeader), "Fact.:");
    // Kind 42: the second column's header shown blank, Data6 hidden.
    ASSERT_TRUE(page->SelectItem(MM::kIdKinds, 12));
    EXPECT_TRUE(shown(MM::kIdSecondHeader));
    EXPECT_EQ(text(MM::kIdSecondHeader), "");
    EXPECT_EQ(text(1805), "Mom (CA)M0");
    EXPECT_FALSE(shown(1808));
    // Clicking into the kinds list starts again from kind 1.
    ASSERT_TRUE(page->FocusItem(MM::kIdKinds));
    EXPECT_EQ(dynamic_cast<CModelModifyPrP*>(page)->m_kind, 1);
    EXPECT_EQ(text(1819), "Fix code:");
}

TEST_F(ModelSheet, SheetGivesTheModelsGroupsAndAnalysesTheCommandFileGives) {
    Open(false);
    CModelPropSheet* sheet = Models();
    ASSERT_NE(sheet, nullptr);
    const std::string models = "MODEL  2  -1  3    1  10  1 \"Spans\" \r\n"
                               "MODEL  3  2  -3    4  6  2 \"Spans less\" \r\n",
                      modify = "MODMODIF  2  1  1  1  1    111111 \r\n"
                               "MODMODIF  3  32  1  3  1     -100.000 \r\n",
                      groups = "CALCGRP  1  1  1  2  1  \"G\" \r\n",
                      analyses = "ANALYSIS  1  2  1   0    0.000 \"A\" \r\n";
    const std::string pageTexts[4] = {models, modify, groups, analyses};
    // Tab 0 is the file page, so the texts start at tab 1. Their order matters: the modifications
    // name models 2 and 3, which the first page's lines create.
    for (int tab = 1; tab <= 4; ++tab) sheet->GetInputPage(tab)->SetCommandText(pageTexts[tab - 1]);
    sheet->ApplyAllPages();
    // The streamed text is evaluated only when the check fails, that is when there is at least one
    // message, so front() is not called on an empty list.
    EXPECT_TRUE(texts.empty()) << texts.front();
    const std::vector<int> codes = {501, 504, 510, 511};
    const std::string listed = ProjectListings(codes, "page.lst");
    // Node 1 held in every direction in model 2; elements 1 to 3 given their axial force in 3.
    EXPECT_NE(listed.find("      1     1     1     1     1     1     1\r\n"), std::string::npos) << listed;
    EXPECT_NE(listed.find("  32 New axial value          1     3     1 -100.000"), std::string::npos) << listed;
    // The batch run gets the example without the same two commands, followed by the four texts in
    // tab order. Both listings thus come from the same lines by two routes, and any difference
    // lies in how the sheet applies them.
    EXPECT_EQ(listed, BatchListings(Without(test::ReadWholeFile(kSimpleBeam), {"SOLVE", "CALCCOMB"}) + models + modify +
                                        groups + analyses,
                                    codes, "file.lst"));
}

TEST_F(ModelSheet, ApplyAllOfEmptyTextsKeepsDefaultModelAndConstructionSequences) {
    Open(true);
    // The project's construction sequences come from its document or the model code.
    auto seq = std::make_unique<CConstrSeq>(1, "Stage 1");
    seq->AddElemNo(1);
    // Ownership passes to the project here and seq is empty afterwards, so the check after the
    // apply has to look the sequence up by its number.
    Project().AddConstrSeq(std::move(seq));
    CModelPropSheet* sheet = Models();
    ASSERT_NE(sheet, nullptr);
    for (int tab = 1; tab <= 4; ++tab) sheet->GetInputPage(tab)->SetCommandText("");
    sheet->ApplyAllPages();
    ASSERT_NE(Project().GetModelPtr(0), nullptr);
    EXPECT_EQ(Project().GetModelPtr(0)->GetModelName(), "Default All");
    // The default model must keep its elements as well as its name: an empty model 0 would pass
    // the two checks above.
    EXPECT_EQ(ElementsOf(0).size(), 10u);
    EXPECT_EQ(Project().GetModelPtr(2), nullptr);
    EXPECT_NE(Project().GetConstrSeqPtr(1), nullptr) << "an empty text deletes no construction sequence";
    // Five codes are checked, one more than the pages emptied above, and each must hold just a
    // line end.
    for (int code = 1201; code <= 1205; ++code) EXPECT_EQ(Stored(code), "\r\n") << code;
}

TEST_F(ModelSheet, ModelFileLinesLandInTheirTextsInFileOrder) {
    Open(true);
    CModelPropSheet* sheet = Models();
    ASSERT_NE(sheet, nullptr);
    const std::string a = "MODEL  2  -1  3    1  10  1 \"Spans\" \r\n", b = "CALCGRP  1  1  1  2  1  \"G\" \r\n",
                      c = "MODMODIF  2  33  \r\n", d = "ANALYSIS  1  0  1   0    0.000 \"A\" \r\n",
                      e = "MODEL  3  2  -3    4  6  2 \"Spans less\" \r\n";
    sheet->SetActivePage(0);
    // The five lines are deliberately mixed, with the two MODEL lines apart. The count shows that
    // none was dropped, and the first page must receive a before e, as in the file.
    EXPECT_EQ(sheet->GetAsciiPage().ImportText(b + a + c + d + e, 1), 5);
    EXPECT_EQ(sheet->GetInputPage(1)->GetCommandText(), a + e);
    EXPECT_EQ(sheet->GetInputPage(2)->GetCommandText(), c);
    EXPECT_EQ(sheet->GetInputPage(3)->GetCommandText(), b);
    EXPECT_EQ(sheet->GetInputPage(4)->GetCommandText(), d);
    // Only the first two flags are on, the headlines and the construction sequences. The heading
    // must appear although none of the imported lines was a construction sequence.
    const int flags[CModelPropSheet::kExportFlags] = {1, 1, 0, 0, 0, 0};
    std::string out;
    sheet->ComposeExportText(flags, &out);
    EXPECT_NE(out.find("*** CONSTRUCTION SEQUENCE INPUT *** "), std::string::npos) << out;
}

}  // namespace
