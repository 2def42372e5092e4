// The design program's older parameter sheet driven headless by control id: its pages by kind,
// the concrete page's values, details and questions, the steel page's two halves, the change
// records the sheet keeps, and OK and Cancel on a saved project with design results. Every box
// the pages show is answered by the test's handler.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "design/DesPar.h"
#include "design/MatPar.h"
#include "design_app/DesignApp.h"
#include "design_app/parameter_sheet/ParamSheet.h"
#include "design_app/shell/DesignResources.h"
#include "design_app/shell/VexaDesignDoc.h"
#include "model/Id.h"
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/Profile.h"
#include "platform/tests/UiTestSupport.h"
#include "design_app/tests/ParamSheetTestSupport.h"
#include "tests/support/BatchRun.h"
#include "tests/support/ProgramShell.h"
#include "tests/support/TestPaths.h"

using namespace vx;
using namespace vx::design;
using namespace vx::design::sheettest;
namespace fs = std::filesystem;

namespace {

using C = CConcrMatParPage;
using S = CReinfPrestMatParPage;

constexpr const char* kAllPositive = "All parameter values including the no. must be larger than 0.";
constexpr const char* kReplace = "This group number already exists. Do you wish to replace?";
constexpr const char* kStale =
    "You have not calculated detailed parameters after you have changed one of the key values (Rho or Fck).\nDo "
    "you still want to apply?";
constexpr const char* kNotANumber = "Please enter a number.";
const std::string kBeam = VEXA_TEST_DATA + "/../../examples/design-rc-beam.inp";
const std::string kResults = VEXA_TEST_DATA + "/../../examples/design-rc-results.inp";

// The seven lists as text: number and name of each set, and the material values.
std::string Lists(CStructure& s) {
    // The tests take this text before and after an action and compare the two, so a field that is
    // not printed can change unseen. %g keeps six significant digits: an Ecn of 25414080 prints as
    // 2.54141e+07. Design sets are told apart by number and name alone.
    std::string out;
    for (CConcrMatPar* c : *s.GetConcrMatParList())
        out += Format("C %d %s %g %g %g %g %g %g %g\n", c->GetNo(), c->GetName().c_str(), c->GetFck(), c->GetFcn(),
                      c->GetEcn(), c->GetRho(), c->GetEpscu(), c->GetM(), c->GetYoungsModulus());
    for (CReinfMatPar* r : *s.GetReinfMatParList())
        out += Format("R %d %s %g %g %g\n", r->GetNo(), r->GetName().c_str(), r->GetFsk(), r->GetEsk(), r->GetEpssu());
    for (CPrestMatPar* p : *s.GetPrestMatParList())
        out += Format("P %d %s %g %g %g\n", p->GetNo(), p->GetName().c_str(), p->GetFsk(), p->GetEsk(), p->GetEpssu());
    for (auto* d : *s.GetConcrDesParList()) out += Format("CD %d %s\n", d->GetNo(), d->GetName().c_str());
    for (auto* d : *s.GetReinfDesParList()) out += Format("RD %d %s\n", d->GetNo(), d->GetName().c_str());
    for (auto* d : *s.GetPrestDesParList()) out += Format("PD %d %s\n", d->GetNo(), d->GetName().c_str());
    for (auto* d : *s.GetSectDesParList()) out += Format("SD %d %s\n", d->GetNo(), d->GetName().c_str());
    return out;
}

// ==== On a model of its own (no document)

class ParamSheet : public UiTest {
protected:
    // The base class is set up first and torn down last, so the answering handler lives inside its
    // span: the BoxAnswers constructor puts it in place and the destructor gives back the handler
    // found before. The default contents hold a concrete set and a tendon set of number 1, on
    // which the expected numbers below rest.
    void SetUp() override {
        UiTest::SetUp();
        answer = std::make_unique<BoxAnswers>();
        model.SetConcrCode(101);
        model.CreateDefaultContents(2, 0);
    }
    void TearDown() override {
        answer.reset();
        UiTest::TearDown();
    }
    // Runs a sheet of the kind; `script` drives it and ends it.
    int Run(int kind, const std::function<void(CParamSheet&)>& script) {
        // The script is queued before DoModal because that call returns after the sheet has ended,
        // so nothing behind it could press a button. The script holds this local sheet by
        // reference, which is valid since it runs inside DoModal. It has to finish with PressOK or
        // PressCancel.
        CParamSheet sheet("Parameters", nullptr, 0, kind);
        sheet.m_pStructure = &model;
        sheet.InitSheet(0);
        PushModalScript([&](CWnd&) { script(sheet); });
        return sheet.DoModal();
    }
    CResourceGuard resources{DesignResources()};
    // gtest builds a new fixture for each test, so a test starts with a new model. Within one test
    // the model outlives the sheets: a test that calls Run in a loop depends on Cancel having put
    // the lists back before the next round.
    CStructure model{1};
    std::unique_ptr<BoxAnswers> answer;
};

TEST_F(ParamSheet, KindOneShowsTheMaterialPagesKindTwoTheDesignPagesOthersNone) {
    for (int kind : {0, 1, 2, 3}) {
        SCOPED_TRACE(kind);
        // Neither a model nor InitSheet is needed here, because the constructor's kind argument
        // alone decides which pages exist. Kinds 0 and 3 lie on either side of the two that have
        // pages and expect an empty list.
        CParamSheet sheet("Parameters", nullptr, 0, kind);
        std::vector<std::string> tabs;
        for (int i = 0; i < sheet.GetPageCount(); ++i) tabs.push_back(sheet.GetTabCaption(i));
        const std::vector<std::string> expected =
            kind == 1   ? std::vector<std::string>{"Concrete", "Reinforcement"}
            : kind == 2 ? std::vector<std::string>{"Section", "Concrete", "Reinforcement", "Tendons"}
                        : std::vector<std::string>{};
        EXPECT_EQ(tabs, expected);
    }
}

TEST_F(ParamSheet, TheConcretePageShowsTheFirstSetConverted) {
    Run(1, [&](CParamSheet& sheet) {
        C& p = sheet.m_ConcrMatPage;
        // These figures agree with the formulas of the next test: fck 45 gives fcn = 0.56 * 45 +
        // 2.8 = 28.00, Ecn = 10000 * 28^0.3 = 27174 and Epsco = 1.9 + 0.004 * 28 = 2.012 per
        // mille.
        const std::pair<int, const char*> shown[] = {
            {C::kIdFck, "45.00"}, {C::kIdFcck, "36.00"}, {C::kIdFcn, "28.00"},  {C::kIdFtn, "2.00"},
            {C::kIdEcn, "27174"}, {C::kIdEck, "27836"},  {C::kIdRho, "2200"},   {C::kIdEpsco, "2.012"},
            {C::kIdEpscu, "3.484"}, {C::kIdYoung, "27174"}, {C::kIdPoisson, "0.200"}, {C::kIdNo, "1"},
        };
        for (const auto& [id, text] : shown) EXPECT_EQ(p.GetDlgItemText(id), text) << id;
        EXPECT_EQ(p.IsDlgButtonChecked(C::kIdNormal), 1);
        EXPECT_EQ(p.IsDlgButtonChecked(C::kIdLight), 0);
        ASSERT_EQ(Entries(p, C::kIdList).size(), 1u);
        const std::string line = Format("%6d    %15s", 1, model.GetConcrMatParList()->GetHead()->GetName().c_str());
        EXPECT_EQ(Entries(p, C::kIdList)[0], line);
        sheet.PressCancel();
    });
}

TEST_F(ParamSheet, CalcDetailsThenApplyMakesASecondSetInNumberOrder) {
    Run(1, [&](CParamSheet& sheet) {
        C& p = sheet.m_ConcrMatPage;
        ASSERT_TRUE(p.Click(C::kIdFirstFree));
        EXPECT_EQ(p.GetDlgItemText(C::kIdNo), "2");
        ASSERT_TRUE(p.Type(C::kIdName, "C35"));
        ASSERT_TRUE(p.Type(C::kIdFck, "35"));
        ASSERT_TRUE(p.Click(C::kIdCalcDetails));
        // By hand: fcn = 0.56 fck + 2.8, Ecn = 10000 fcn^0.3, Epsco = (1.9 + 0.004 fcn) / 1000,
        // m = Epsco Ecn / fcn, Epscu = (2.5 m - 1.5) fcn / Ecn.
        const double fcn = 0.56 * 35 + 2.8, ecn = 10000 * std::pow(fcn, 0.3), epsco = (1.9 + 0.004 * fcn) / 1000;
        const double m = epsco * ecn / fcn, epscu = (2.5 * m - 1.5) * fcn / ecn;
        // Some ids stand twice, once with a literal and once with the formula's result, so the
        // page and the test's own arithmetic are both pinned. Epscu is cut, not rounded, to three
        // decimals: 3651.89 is floored to 3651 and shown as 3.651, where rounding would give
        // 3.652.
        const std::pair<int, std::string> shown[] = {
            {C::kIdFcck, "28.00"},    {C::kIdFcn, "22.40"},    {C::kIdFtn, "1.70"},
            {C::kIdEcn, "25414.08"},  {C::kIdEck, "25814.93"}, {C::kIdEpsco, "1.990"},
            {C::kIdEpscu, "3.651"},   {C::kIdM, "2.257"},      {C::kIdYoung, "25414.08"},
            {C::kIdFcn, Format("%3.2f", fcn)}, {C::kIdEcn, Format("%3.2f", ecn)},
            {C::kIdEpsco, Format("%3.3f", epsco * 1000)}, {C::kIdM, Format("%3.3f", m)},
            {C::kIdEpscu, Format("%3.3f", std::floor(epscu * 1e6) / 1e3)},
        };
        for (const auto& [id, text] : shown) EXPECT_EQ(p.GetDlgItemText(id), text) << id;
        ASSERT_TRUE(p.Click(C::kIdApply));
        EXPECT_TRUE(answer->boxes.empty()) << answer->Texts()[0];
        ASSERT_EQ(model.GetConcrMatParList()->GetCount(), 2);
        const CConcrMatPar* added = model.GetConcrMatParList()->GetTail();
        EXPECT_EQ(added->GetNo(), 2);
        EXPECT_EQ(added->GetName(), "C35");
        EXPECT_EQ(added->GetStructure(), &model);
        EXPECT_DOUBLE_EQ(added->GetFck(), 35000.0);
        // Apply reads the boxes, not the unrounded results: Ecn is the shown 25414.08 times 1000,
        // Epsco the shown 1.990 per mille rather than 0.0019896, and M the shown 2.257 rather than
        // 2.2573.
        EXPECT_NEAR(added->GetEcn(), 25414080.0, 1e-6);
        EXPECT_DOUBLE_EQ(added->GetEpsco(), 0.00199);
        EXPECT_DOUBLE_EQ(added->GetM(), 2.257);
        // A record is code, set number and action. In these tests 110 goes with the concrete list,
        // 120 with reinforcement and 130 with tendons; a new set gives action 5, a replaced one 6
        // and a removed one 99.
        EXPECT_EQ(Changes(sheet), (std::vector<Change>{{110, 2, 5}}));
        // Going to set 1 and back makes the page load set 2 from the model. A loaded Ecn is shown
        // without decimals, 25414, whereas the calculation had left 25414.08 in the box.
        SelectNo(p, C::kIdList, 1);
        SelectNo(p, C::kIdList, 2);
        EXPECT_EQ(p.GetDlgItemText(C::kIdEcn), "25414");
        EXPECT_EQ(p.GetDlgItemText(C::kIdName), "C35");
        sheet.PressCancel();
    });
}

TEST_F(ParamSheet, LightAggregateMakesTheNextApplyAskAndNoChangesNothing) {
    const std::string before = Lists(model);
    Run(1, [&](CParamSheet& sheet) {
        C& p = sheet.m_ConcrMatPage;
        // The page opens with its details question pending, as the last test of this suite shows.
        // Calculating first settles it, so the question below can be put down to the light
        // aggregate button.
        ASSERT_TRUE(p.Click(C::kIdCalcDetails));
        ASSERT_TRUE(p.Click(C::kIdLight));
        EXPECT_EQ(p.GetDlgItemText(C::kIdRho), "1800");
        EXPECT_EQ(p.IsDlgButtonChecked(C::kIdLight), 1);
        // No stops Apply before the set is touched: one box, no record, the same lists. The
        // replacing question that number 1 would raise is not reached.
        answer->answers = {IDNO};
        ASSERT_TRUE(p.Click(C::kIdApply));
        EXPECT_EQ(answer->Texts(), std::vector<std::string>{kStale});
        EXPECT_EQ(answer->boxes[0].caption, "VexaDesign");
        EXPECT_TRUE(sheet.GetChanges().empty());
        EXPECT_EQ(Lists(model), before);
        // Typing the density is a change too; "Calc. details!" settles it.
        answer->boxes.clear();
        ASSERT_TRUE(p.Click(C::kIdCalcDetails));
        ASSERT_TRUE(p.Type(C::kIdRho, "2100"));
        answer->answers = {IDNO};
        ASSERT_TRUE(p.Click(C::kIdApply));
        EXPECT_EQ(answer->Texts(), std::vector<std::string>{kStale});
        sheet.PressCancel();
    });
}

TEST_F(ParamSheet, BadInputShowsItsBoxAndChangesNothing) {
    // An empty answers marks a row that ends in an error message instead of a question; the
    // caption and icon checks below go by that.
    struct Row {
        const char* what;
        std::vector<std::pair<int, const char*>> typed;
        std::deque<int> answers;
        std::vector<std::string> boxes;
    };
    const Row rows[] = {
        {"number 0", {{C::kIdNo, "0"}}, {}, {kAllPositive}},
        {"fck abc", {{C::kIdFck, "abc"}}, {}, {kNotANumber}},
        {"a value 0", {{C::kIdNo, "3"}, {C::kIdPoisson, "0"}}, {}, {kAllPositive}},
        {"No to replacing set 1", {{C::kIdName, "Other"}}, {IDNO}, {kReplace}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string before = Lists(model);
        answer->boxes.clear();
        Run(1, [&](CParamSheet& sheet) {
            C& p = sheet.m_ConcrMatPage;
            for (const auto& [id, text] : row.typed) ASSERT_TRUE(p.Type(id, text));
            // Cleared after the typing, since typing a key value such as fck sets it. Left on,
            // Apply would put the details question in front of the box the row expects.
            p.m_bDetailsStale = 0;
            answer->answers = row.answers;
            ASSERT_TRUE(p.Click(C::kIdApply));
            EXPECT_EQ(answer->Texts(), row.boxes);
            if (!answer->boxes.empty() && row.answers.empty()) {
                EXPECT_EQ(answer->boxes[0].caption, "VexaDesign");
                // 0xF0 masks the icon bits of the style, so the button bits do not matter;
                // MB_ICONERROR is 0x10.
                EXPECT_EQ(answer->boxes[0].style & 0xF0, static_cast<unsigned>(MB_ICONERROR));
            }
            EXPECT_EQ(sheet.GetActivePage(), &p);
            EXPECT_TRUE(sheet.GetChanges().empty());
            EXPECT_EQ(Lists(model), before);
            sheet.PressCancel();
        });
    }
}

TEST_F(ParamSheet, TheSteelPageKeepsItsHalvesApart) {
    Run(1, [&](CParamSheet& sheet) {
        ToSteel(sheet);
        S& p = sheet.m_ReinfPrestMatPage;
        EXPECT_EQ(p.GetDlgItemText(S::kIdReinfFsk), "500");
        EXPECT_EQ(p.GetDlgItemText(S::kIdReinfEsk), "200000");
        EXPECT_EQ(p.GetDlgItemText(S::kIdReinfEps), "10");
        EXPECT_EQ(p.GetDlgItemText(S::kIdPrestFsk), "1670");
        EXPECT_EQ(p.GetDlgItemText(S::kIdPrestEsk), "195000");
        EXPECT_EQ(p.GetDlgItemText(S::kIdPrestEps), "20");

        // A new tendon set 2 keeps the class's own class, curve and tensile strength.
        ASSERT_TRUE(p.Click(S::kIdPrestFirstFree));
        EXPECT_EQ(p.GetDlgItemText(S::kIdPrestNo), "2");
        ASSERT_TRUE(p.Type(S::kIdPrestName, "Y1860"));
        ASSERT_TRUE(p.Type(S::kIdPrestFsk, "1860"));
        ASSERT_TRUE(p.Type(S::kIdPrestEsk, "195000"));
        ASSERT_TRUE(p.Type(S::kIdPrestEps, "35"));
        ASSERT_TRUE(p.Click(S::kIdPrestApply));
        EXPECT_TRUE(answer->boxes.empty());
        const CPrestMatPar* t = model.GetPrestMatParPtr(2);
        ASSERT_NE(t, nullptr);
        EXPECT_DOUBLE_EQ(t->GetFsk(), 1.86e6);
        EXPECT_DOUBLE_EQ(t->GetEsk(), 1.95e8);
        EXPECT_DOUBLE_EQ(t->GetEpssu(), 0.035);
        EXPECT_EQ(t->GetClass(), 1);
        EXPECT_EQ(t->GetCurve(), 1);
        EXPECT_DOUBLE_EQ(t->GetFt(), 1.86e6);
        EXPECT_EQ(t->GetStructure(), &model);
        // The reinforcement half still shows set 1.
        EXPECT_EQ(p.GetDlgItemText(S::kIdReinfNo), "1");

        // A tendon number that only a reinforcement set uses asks nothing.
        ASSERT_TRUE(p.Type(S::kIdReinfNo, "3"));
        ASSERT_TRUE(p.Click(S::kIdReinfApply));
        ASSERT_TRUE(p.Type(S::kIdPrestNo, "3"));
        ASSERT_TRUE(p.Click(S::kIdPrestApply));
        EXPECT_TRUE(answer->boxes.empty());
        // A tendon strain limit of 0 is refused while the reinforcement half holds valid values.
        ASSERT_TRUE(p.Type(S::kIdPrestEps, "0"));
        ASSERT_TRUE(p.Click(S::kIdPrestApply));
        EXPECT_EQ(answer->Texts(), std::vector<std::string>{kAllPositive});
        ASSERT_TRUE(p.Type(S::kIdPrestEps, "35"));

        // Removing tendon set 3 shows the first set (3 was the last entry).
        SelectNo(p, S::kIdPrestList, 3);
        ASSERT_TRUE(p.Click(S::kIdPrestRemove));
        EXPECT_EQ(p.GetDlgItemText(S::kIdPrestNo), "1");
        // Removing set 1 records code 130, action 99.
        ASSERT_TRUE(p.Click(S::kIdPrestRemove));
        // Tendon set 3 was added and removed within the sheet, so it leaves no record. The others
        // stand in the order of the clicks: tendon 2 new, reinforcement 3 new, tendon 1 removed.
        // Set 2 is the entry that stays.
        EXPECT_EQ(Changes(sheet), (std::vector<Change>{{130, 2, 5}, {120, 3, 5}, {130, 1, 99}}));
        EXPECT_EQ(Entries(p, S::kIdPrestList).size(), 1u);
        sheet.PressCancel();
    });
}

TEST_F(ParamSheet, RemovingTheOnlySetLeavesTheValuesAndTheFirstFreeNumber) {
    Run(1, [&](CParamSheet& sheet) {
        C& p = sheet.m_ConcrMatPage;
        ASSERT_EQ(model.GetConcrMatParList()->GetCount(), 1);
        ASSERT_TRUE(p.Click(C::kIdRemove));
        EXPECT_EQ(model.GetConcrMatParList()->GetCount(), 0);
        EXPECT_TRUE(Entries(p, C::kIdList).empty());
        // With the list empty the value boxes keep the removed set's figures, while the number box
        // goes to the first free number.
        EXPECT_EQ(p.GetDlgItemText(C::kIdNo), "1");
        EXPECT_EQ(p.GetDlgItemText(C::kIdFck), "45.00");
        ASSERT_TRUE(p.Click(C::kIdRemove));  // nothing left: nothing happens
        EXPECT_EQ(Changes(sheet), (std::vector<Change>{{110, 1, 99}}));
        sheet.PressCancel();
    });
    // The page edits the model at once; the count is 1 again because Cancel put the list back.
    EXPECT_EQ(model.GetConcrMatParList()->GetCount(), 1);
}

TEST_F(ParamSheet, RepeatedChangesOfOneSetMergeIntoOneRecord) {
    struct Row {
        const char* what;
        std::vector<std::pair<char, int>> steps;  // 'a' apply the number (Yes to replacing), 'r' remove it
        std::vector<Change> left;
    };
    // The merging rules: a new set removed again leaves nothing, a removed set applied again
    // counts as replaced (6), a new set stays new (5) when replaced, and a removal overrides
    // earlier replacements (99). Records of different numbers stay apart.
    const Row rows[] = {
        {"new 2 then remove 2", {{'a', 2}, {'r', 2}}, {}},
        {"remove 1 then apply 1", {{'r', 1}, {'a', 1}}, {{110, 1, 6}}},
        {"apply new 3 then replace 3", {{'a', 3}, {'a', 3}}, {{110, 3, 5}}},
        {"replace 1 twice then remove it", {{'a', 1}, {'a', 1}, {'r', 1}}, {{110, 1, 99}}},
        {"two sets", {{'a', 2}, {'a', 3}}, {{110, 2, 5}, {110, 3, 5}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Run(1, [&](CParamSheet& sheet) {
            C& p = sheet.m_ConcrMatPage;
            for (const auto& [step, no] : row.steps) {
                if (step == 'a') {
                    ASSERT_TRUE(p.Type(C::kIdNo, std::to_string(no)));
                    p.m_bDetailsStale = 0;
                    // The page asks when the number is in use, so the model is looked at just
                    // before the click. Applying 3 twice queues nothing the first time and a Yes
                    // the second time.
                    if (model.GetConcrMatParPtr(no)) answer->answers.push_back(IDYES);
                    ASSERT_TRUE(p.Click(C::kIdApply));
                } else {
                    SelectNo(p, C::kIdList, no);
                    ASSERT_TRUE(p.Click(C::kIdRemove));
                }
            }
            EXPECT_TRUE(answer->answers.empty());
            EXPECT_EQ(Changes(sheet), row.left);
            sheet.PressCancel();
        });
    }
}

// ==== On the saved results example, opened in the design program

class ParamSheetOnProject : public ::testing::Test {
protected:
    programtest::OwnProfile profile;
    // The welcome dialog at the program's start waits on it.
    programtest::ManualClock clock;
    void SetUp() override {
        SetProfileName("VexaDesign");
        ClearModalScripts();
        // The process number keeps test programs running side by side out of each other's folder;
        // what an earlier run with the same number left is removed first.
        dir = fs::temp_directory_path() / ("vexa-param-sheet-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const auto run = test::RunBatch({"--save", "rc.vmd", kBeam, kResults}, dir);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        app = std::make_unique<CVexaDesignApp>();
        app->SetDlgLibraryFolder("/nonexistent");
        ASSERT_TRUE(app->InitInstance());
        doc = dynamic_cast<CVexaDesignDoc*>(app->OpenDocumentFile((dir / "rc.vmd").string()));
        ASSERT_NE(doc, nullptr);
        model = doc->GetStructure();
        // Cleared so that IsModified later tells what the sheet did, not what opening did.
        doc->SetModifiedFlag(false);
        answer = std::make_unique<BoxAnswers>();
    }
    // The answering handler goes first, then the program is closed and waiting messages are
    // drained; the folder is deleted last because the project was opened from it. gtest runs this
    // even when an ASSERT in SetUp failed.
    void TearDown() override {
        answer.reset();
        programtest::CloseProgram(app);
        while (PumpMessages()) {}
        ClearModalScripts();
        fs::remove_all(dir);
    }
    int Run(const std::function<void(CParamSheet&)>& script) {
        CParamSheet sheet("Parameters", nullptr, 0, 1);
        sheet.m_pStructure = model;
        sheet.InitSheet(0);
        PushModalScript([&](CWnd&) { script(sheet); });
        const int result = sheet.DoModal();
        // The count is taken here because the sheet is a local and ends with this function. The
        // member starts at 99 so that a run that did not get this far cannot pass for the expected
        // 0.
        changesAtEnd = sheet.GetChanges().size();
        return result;
    }
    int SectionResults() const { return model->GetMemResBasePtr()->AnyResultsByType(10); }
    // The frame results: load case 1 and combination 10 (the free sections' force sets are
    // given, not calculated, and stay).
    int FrameResults() const {
        const CMemResBase* store = model->GetMemResBasePtr();
        return store->AnyResults(1, 1) || store->AnyResults(2, 10);
    }
    std::string OwnerFlag() const { return test::OwnerFlagValue(dir / "rc.adm"); }

    std::unique_ptr<CVexaDesignApp> app;
    CVexaDesignDoc* doc = nullptr;
    CStructure* model = nullptr;
    fs::path dir;
    std::unique_ptr<BoxAnswers> answer;
    size_t changesAtEnd = 99;
};

// The beam's elements take their design data from free section 1, whose concrete is set 1.
TEST_F(ParamSheetOnProject, OkAfterReplacingTheConcreteOfAKeySectionDeletesAllResults) {
    // Both kinds of results must exist at the start, otherwise the checks for their absence at the
    // end would also hold for a project without results.
    ASSERT_TRUE(SectionResults());
    ASSERT_TRUE(FrameResults());
    EXPECT_EQ(Run([&](CParamSheet& sheet) {
                  C& p = sheet.m_ConcrMatPage;
                  ASSERT_TRUE(p.Type(C::kIdName, "Replaced"));
                  p.m_bDetailsStale = 0;
                  answer->answers = {IDYES};
                  ASSERT_TRUE(p.Click(C::kIdApply));
                  ASSERT_EQ(Changes(sheet), (std::vector<Change>{{110, 1, 6}}));
                  // OK is pressed from the other page, so the record made on the concrete page has
                  // to outlive the change of tab.
                  ToSteel(sheet);
                  ASSERT_TRUE(sheet.PressOK());
              }),
              IDOK);
    EXPECT_EQ(changesAtEnd, 0u);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(OwnerFlag(), "1\n");
    EXPECT_FALSE(SectionResults());
    EXPECT_FALSE(FrameResults());
    EXPECT_EQ(model->GetConcrMatParPtr(1)->GetName(), "Replaced");
}

TEST_F(ParamSheetOnProject, OkAfterAReinforcementChangeDeletesOnlyTheSectionResultsOfItsUsers) {
    ASSERT_TRUE(SectionResults());
    Run([&](CParamSheet& sheet) {
        ToSteel(sheet);
        S& p = sheet.m_ReinfPrestMatPage;
        // One answer is enough: number 1 is in use, and this page has no details question. Unlike
        // the concrete change above, this one must leave the frame results alone.
        ASSERT_TRUE(p.Type(S::kIdReinfFsk, "550"));
        answer->answers = {IDYES};
        ASSERT_TRUE(p.Click(S::kIdReinfApply));
        ASSERT_TRUE(sheet.PressOK());
    });
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(SectionResults());
    EXPECT_TRUE(FrameResults());
    EXPECT_DOUBLE_EQ(model->GetReinfMatParPtr(1)->GetFsk(), 550000.0);
}

TEST_F(ParamSheetOnProject, OkAfterAChangeNoSectionUsesKeepsTheResults) {
    Run([&](CParamSheet& sheet) {
        C& p = sheet.m_ConcrMatPage;
        // Number 7 is a new set that no section refers to, so OK marks the document modified but
        // has no results to delete.
        ASSERT_TRUE(p.Type(C::kIdNo, "7"));
        p.m_bDetailsStale = 0;
        ASSERT_TRUE(p.Click(C::kIdApply));
        ASSERT_TRUE(sheet.PressOK());
    });
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(SectionResults());
    EXPECT_TRUE(FrameResults());
}

TEST_F(ParamSheetOnProject, CancelPutsEveryListBackAndReportsNothing) {
    const std::string before = Lists(*model);
    EXPECT_EQ(Run([&](CParamSheet& sheet) {
                  C& c = sheet.m_ConcrMatPage;
                  // The script touches all three material lists: concrete set 2 added and set 1
                  // removed, reinforcement set 1 removed, tendon set 5 added. The ASSERT_NE before
                  // Cancel proves that there was something to put back.
                  ASSERT_TRUE(c.Click(C::kIdFirstFree));
                  c.m_bDetailsStale = 0;
                  ASSERT_TRUE(c.Click(C::kIdApply));
                  SelectNo(c, C::kIdList, 1);
                  ASSERT_TRUE(c.Click(C::kIdRemove));
                  ToSteel(sheet);
                  S& s = sheet.m_ReinfPrestMatPage;
                  ASSERT_TRUE(s.Click(S::kIdReinfRemove));
                  ASSERT_TRUE(s.Type(S::kIdPrestNo, "5"));
                  ASSERT_TRUE(s.Click(S::kIdPrestApply));
                  ASSERT_NE(Lists(*model), before);
                  sheet.PressCancel();
              }),
              IDCANCEL);
    EXPECT_EQ(Lists(*model), before);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(SectionResults());
    EXPECT_TRUE(FrameResults());
}

TEST_F(ParamSheetOnProject, TheFrameProgramsHoldRefusesTheRecordButKeepsTheEdit) {
    // The temporary stream is closed at the end of the statement, so the 2 is on disk before the
    // sheet opens. In this state Apply changes the model but leaves no record, and OK, with no
    // record to pass on, leaves the document unmodified and the results in place.
    std::ofstream(dir / "rc.adm") << "2\n";
    Run([&](CParamSheet& sheet) {
        C& p = sheet.m_ConcrMatPage;
        ASSERT_TRUE(p.Type(C::kIdNo, "4"));
        p.m_bDetailsStale = 0;
        ASSERT_TRUE(p.Click(C::kIdApply));
        EXPECT_TRUE(sheet.GetChanges().empty());
        EXPECT_NE(model->GetConcrMatParPtr(4), nullptr);
        ASSERT_TRUE(sheet.PressOK());
    });
    EXPECT_NE(model->GetConcrMatParPtr(4), nullptr);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(SectionResults());
}

}  // namespace

// The default sets of some codes carry names longer than an edit takes ("BBK94 default values"):
// each material page shows such a set and applies it again, keeping its name whole.
TEST_F(ParamSheet, MaterialPagesApplyASetWhoseOwnNameIsLongerThanTheEditTakes) {
    const std::string longName = "BBK94 default values";
    model.GetConcrMatParList()->GetHead()->SetName(longName);
    model.GetReinfMatParList()->GetHead()->SetName(longName);
    model.GetPrestMatParList()->GetHead()->SetName(longName);
    Run(1, [&](CParamSheet& sheet) {
        C& c = sheet.m_ConcrMatPage;
        EXPECT_EQ(c.GetDlgItemText(C::kIdName), longName);
        // The order is Apply's own: stale details are asked about before the number in use.
        // Nothing was edited on the page, so the first question shows that it opens with the
        // details flag set.
        answer->answers = {IDYES, IDYES};  // the details question, then the replacing
        ASSERT_TRUE(c.Click(C::kIdApply));
        ToSteel(sheet);
        S& s = sheet.m_ReinfPrestMatPage;
        answer->answers = {IDYES};
        ASSERT_TRUE(s.Click(S::kIdReinfApply));
        answer->answers = {IDYES};
        ASSERT_TRUE(s.Click(S::kIdPrestApply));
        // Each apply replaced its set 1 (a question each, no refusal), and the names stand whole.
        for (const std::string& text : answer->Texts())
            EXPECT_EQ(text.find("characters"), std::string::npos) << text;
        // One record from each of the three lists; a refused Apply would leave fewer, whatever
        // words its box had.
        EXPECT_EQ(Changes(sheet).size(), 3u);
        EXPECT_EQ(model.GetConcrMatParList()->GetHead()->GetName(), longName);
        EXPECT_EQ(model.GetReinfMatParList()->GetHead()->GetName(), longName);
        EXPECT_EQ(model.GetPrestMatParList()->GetHead()->GetName(), longName);
        sheet.PressCancel();
    });
}
