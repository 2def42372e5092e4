// The older parameter sheet in its design-parameter form, driven headless by control id: the
// concrete page's presets and per-mille strains, the crack classes of the reinforcement and tendon
// pages, the section page's ranges and messages, and OK and Cancel on a saved project with design
// results. Every box the pages show is answered by the test's handler.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "design/DesPar.h"
#include "design/SectionRes.h"
#include "design_app/DesignApp.h"
#include "design_app/parameter_sheet/ParamSheet.h"
#include "design_app/shell/DesignResources.h"
#include "design_app/shell/VexaDesignDoc.h"
#include "design_app/tests/ParamSheetTestSupport.h"
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/Profile.h"
#include "platform/tests/UiTestSupport.h"
#include "tests/support/BatchRun.h"
#include "tests/support/ProgramShell.h"
#include "tests/support/TestPaths.h"

using namespace vx;
using namespace vx::design;
using namespace vx::design::sheettest;
namespace fs = std::filesystem;

namespace {

using C = CConcrDesParPage;
using R = CSteelLawDesParPage;
using S = CSectDesParPage;

// The tests compare these texts whole with what the boxes showed, so any change of wording in the
// sheet makes them fail.
constexpr const char* kAllPositive = "All parameter values including the no. must be larger than 0.";
constexpr const char* kReplace = "This group number already exists. Do you wish to replace?";
// The section page gives this for a set number outside its range: 0 on an empty list as well as
// 100001.
constexpr const char* kNoRange = "Please enter an integer between 1 and 100000.";
// The batch run in DesParSheetOnProject reads these three inputs in this order and saves them as
// one project.
const std::string kBeam = VEXA_TEST_DATA + "/../../examples/design-rc-beam.inp";
const std::string kResults = VEXA_TEST_DATA + "/../../examples/design-rc-results.inp";
const std::string kSectionSet3 = VEXA_TEST_DATA + "/../../design_app/tests/data/des-par-pages.inp";

// The values are tab positions as ClickTab takes them, so they must follow the order of the
// sheet's tabs. The page cast in DesParPages::Run catches a swap between different page types, but
// not one between reinforcement and tendons, which are both driven as R.
enum Tab { kSection = 0, kConcrete = 1, kReinforcement = 2, kTendons = 3 };

// The four design lists as text: every value the pages show or write.
std::string DesignLists(CStructure& s) {
    // The text follows list order, so comparing two snapshots notices a moved set as well as a
    // changed, added or removed one. %g keeps six significant digits: a strain going from 0.0035
    // to 0.0036 shows, a change in the eighth digit does not.
    std::string out;
    for (auto* d : *s.GetConcrDesParList())
        out += Format("CD %d %s %g %g %g %g %g %g %g %g\n", d->GetNo(), d->GetName().c_str(), d->GetGammaULS(),
                      d->GetGammaPLS(), d->GetGammaSLS(), d->GetEpslim(1), d->GetEpslim(2), d->GetEpslim(3),
                      d->GetAcc(), d->GetAct());
    // Reinforcement and tendon sets share the base CSteelLawDesPar, so one lambda prints both; the
    // tag keeps a set that lands in the wrong list from comparing equal.
    auto steel = [&](const char* tag, const CSteelLawDesPar* d) {
        out += Format("%s %d %s %g %g %g %g %d %g %g %g %g %g %g %g %g\n", tag, d->GetNo(), d->GetName().c_str(),
                      d->GetK1(), d->GetKt(), d->GetWkMax(), d->GetCover(), d->GetScaleWk(), d->GetGammaULS(),
                      d->GetGammaPLS(), d->GetGammaSLS(), d->GetEpslim(1), d->GetEpslim(2), d->GetEpslim(3),
                      d->GetBondCoeff(), d->GetSrmMax());
    };
    for (auto* d : *s.GetReinfDesParList()) steel("RD", d);
    for (auto* d : *s.GetPrestDesParList()) steel("PD", d);
    // The tolerance flag and the minimum tolerance need no columns of their own: they are stored
    // in the two eccentricities, which are printed here.
    for (auto* d : *s.GetSectDesParList())
        out += Format("SD %d %s %g %g %g %g %g %g %g %g %g %g %g %g %g\n", d->GetNo(), d->GetName().c_str(),
                      d->GetBeta(), d->GetEccFX(), d->GetEccFY(), d->GetCreepFactor(), d->GetKa(), d->GetLambdaNmin(),
                      d->GetLambdaNmax(), d->GetLeX(), d->GetLeY(), d->GetCoFX(), d->GetCoFY(), d->GetKit(),
                      d->GetSrmMax());
    return out;
}

// ==== On a model of its own (no document)

class DesParPages : public UiTest {
protected:
    // The box handler is created after the base set-up and destroyed before the base teardown, so
    // it lives wholly inside the environment that UiTest prepares.
    void SetUp() override {
        UiTest::SetUp();
        answer = std::make_unique<BoxAnswers>();
        // The numbers expected of set 1 in the tests below, such as 1.4, 3.484 and a cover of 55,
        // are those of the default contents created here. Changing the code or the arguments means
        // checking them again.
        model.SetConcrCode(101);
        model.CreateDefaultContents(2, 0);
    }
    void TearDown() override {
        answer.reset();
        UiTest::TearDown();
    }
    // Runs a design-parameter sheet on `tab`; `script` drives the page and ends the sheet.
    template <class Page> int Run(int tab, const std::function<void(CParamSheet&, Page&)>& script) {
        // The sheet is local to this call, so a script must read what it needs, such as
        // Changes(sheet), before Run returns.
        CParamSheet sheet("Design parameters", nullptr, 0, CParamSheet::kDesignParameters);
        sheet.m_pStructure = &model;
        sheet.InitSheet(0);
        // The script is queued first because DoModal does not return until the sheet has ended.
        // Capturing locals by reference works since the script runs inside that call. A failing
        // ASSERT in a script leaves just the lambda it stands in; the test body carries on after
        // Run.
        PushModalScript([&](CWnd&) {
            EXPECT_TRUE(sheet.ClickTab(tab));
            auto* page = dynamic_cast<Page*>(sheet.GetActivePage());
            ASSERT_NE(page, nullptr);
            script(sheet, *page);
        });
        return sheet.DoModal();
    }
    // Members are built in this order and destroyed in reverse, so the resources are there before
    // the model and are released after it.
    CResourceGuard resources{DesignResources()};
    CStructure model{1};
    std::unique_ptr<BoxAnswers> answer;
};

// ---- Concrete

TEST_F(DesParPages, TheConcretePageShowsTheDefaultSetAndItsPresets) {
    Run<C>(kConcrete, [&](CParamSheet& sheet, C& p) {
        // Strains are shown in per mille: the stored 0.003484 appears as 3.484. The comparison is
        // on text, so a whole factor must read "1" and not "1.0".
        const std::pair<int, const char*> shown[] = {
            {C::kIdNo, "1"},         {C::kIdGammaULS, "1.4"}, {C::kIdGammaPLS, "1.2"}, {C::kIdGammaSLS, "1"},
            {C::kIdEpsULS, "3.484"}, {C::kIdEpsPLS, "3.484"}, {C::kIdEpsSLS, "3.484"},
        };
        for (const auto& [id, text] : shown) EXPECT_EQ(p.GetDlgItemText(id), text) << id;
        EXPECT_EQ(p.IsDlgButtonChecked(C::kIdNormal), 1);
        EXPECT_EQ(p.IsDlgButtonChecked(C::kIdReduced), 0);
        // The reduced preset moves ULS from 1.4 to 1.25 and PLS from 1.2 to 1.1; SLS is 1 in both
        // presets.
        ASSERT_TRUE(p.Click(C::kIdReduced));
        EXPECT_EQ(p.GetDlgItemText(C::kIdGammaULS), "1.25");
        EXPECT_EQ(p.GetDlgItemText(C::kIdGammaPLS), "1.1");
        EXPECT_EQ(p.GetDlgItemText(C::kIdGammaSLS), "1");
        EXPECT_EQ(p.IsDlgButtonChecked(C::kIdReduced), 1);
        // A preset writes every control from the fields: a name typed since the last read goes.
        const std::string name = p.GetDlgItemText(C::kIdName);
        ASSERT_TRUE(p.Type(C::kIdName, "Typed"));
        ASSERT_TRUE(p.Click(C::kIdNormal));
        EXPECT_EQ(p.GetDlgItemText(C::kIdName), name);
        EXPECT_EQ(p.GetDlgItemText(C::kIdGammaULS), "1.4");
        EXPECT_EQ(p.GetDlgItemText(C::kIdGammaPLS), "1.2");
        EXPECT_TRUE(answer->boxes.empty());
        sheet.PressCancel();
    });
}

// The choice shown follows the ULS and PLS factors of the set shown; typing never moves it.
TEST_F(DesParPages, TheConcreteChoiceFollowsTheSetsFactorsAndStrainsAreInPerMille) {
    struct Row {
        const char *uls, *pls, *sls;
        int reduced;
    };
    // Reduced needs both ULS 1.25 and PLS 1.1; everything else counts as normal, so 1.25 with 1.2
    // does too. SLS plays no part, as the 3 in the second row shows. The match has a small
    // tolerance: 1.250009 and 1.099991 are each 0.000009 off and still count, while 1.25002 is
    // 0.00002 off and does not.
    const Row rows[] = {
        {"1.25", "1.1", "1.0", 1},        {"1.25", "1.1", "3", 1},    {"1.25", "1.2", "1.0", 0},
        {"1.250009", "1.099991", "1", 1}, {"1.25002", "1.1", "1", 0}, {"1.4", "1.2", "1", 0},
    };
    Run<C>(kConcrete, [&](CParamSheet& sheet, C& p) {
        // Set 1 exists already, so numbering starts at 2 and goes up with each row. Every Apply
        // then adds a set, and the question about replacing does not come up.
        int no = 2;
        for (const Row& row : rows) {
            SCOPED_TRACE(Format("%s %s %s", row.uls, row.pls, row.sls));
            ASSERT_TRUE(p.Type(C::kIdNo, std::to_string(no)));
            ASSERT_TRUE(p.Type(C::kIdGammaULS, row.uls));
            ASSERT_TRUE(p.Type(C::kIdGammaPLS, row.pls));
            ASSERT_TRUE(p.Type(C::kIdGammaSLS, row.sls));
            ASSERT_TRUE(p.Type(C::kIdEpsULS, "3.5"));
            // Read after typing and just before Apply, to show that Apply leaves the choice alone
            // even when the typed factors belong to the other button.
            const int before = p.IsDlgButtonChecked(C::kIdReduced);
            ASSERT_TRUE(p.Click(C::kIdApply));
            EXPECT_EQ(p.IsDlgButtonChecked(C::kIdReduced), before);
            // Going to set 1 and back makes the page load the stored set again; that load, and not
            // the typing, moves the choice to the button that fits the factors.
            SelectNo(p, C::kIdList, 1);
            SelectNo(p, C::kIdList, no);
            EXPECT_EQ(p.IsDlgButtonChecked(C::kIdReduced), row.reduced);
            EXPECT_EQ(p.IsDlgButtonChecked(C::kIdNormal), 1 - row.reduced);
            EXPECT_EQ(p.GetDlgItemText(C::kIdEpsULS), "3.5");
            const CConcrDesPar* set = model.GetConcrDesParPtr(no);
            ASSERT_NE(set, nullptr);
            // The typed 3.5 per mille is stored as 3.5 / 1000 = 0.0035. The PLS strain is not
            // typed, so the 3.484 standing in its box since set 1 goes into each new set as
            // 0.003484.
            EXPECT_DOUBLE_EQ(set->GetEpslim(1), 0.0035);
            EXPECT_DOUBLE_EQ(set->GetEpslim(2), 0.003484);
            EXPECT_DOUBLE_EQ(set->GetAcc(), CConcrDesPar().GetAcc());
            ++no;
        }
        EXPECT_TRUE(answer->boxes.empty());
        EXPECT_EQ(Changes(sheet).size(), std::size(rows));
        // A change holds the code of the list, the set number and the kind of edit. In these tests
        // 140 is recorded for concrete, 150 for reinforcement, 160 for tendons and 170 for
        // sections; 5 follows an Apply that adds a set, 6 one that replaces a set and 99 a
        // removal.
        EXPECT_EQ(Changes(sheet)[0], (Change{140, 2, 5}));
        sheet.PressCancel();
    });
}

TEST_F(DesParPages, ConcreteValuesNotAboveZeroAreRefused) {
    const std::pair<int, const char*> rows[] = {
        {C::kIdNo, "0"}, {C::kIdGammaULS, "-1.4"}, {C::kIdGammaSLS, "0"}, {C::kIdEpsPLS, "0"}, {C::kIdEpsSLS, "-3"},
    };
    for (const auto& [id, text] : rows) {
        SCOPED_TRACE(id);
        answer->boxes.clear();
        // Compared inside the script, before Cancel: Cancel restores the lists and would hide a
        // value written in spite of the refusal.
        const std::string before = DesignLists(model);
        Run<C>(kConcrete, [&](CParamSheet& sheet, C& p) {
            // Number 5 is free, so no question about replacing can mix with the refusal. In the
            // first row the 0 typed next overwrites this 5, which shows that the number falls
            // under the same check as the values.
            ASSERT_TRUE(p.Type(C::kIdNo, "5"));
            ASSERT_TRUE(p.Type(id, text));
            ASSERT_TRUE(p.Click(C::kIdApply));
            EXPECT_EQ(answer->Texts(), std::vector<std::string>{kAllPositive});
            EXPECT_EQ(answer->boxes[0].caption, "VexaDesign");
            // The mask 0xF0 keeps the icon bits of the message box style, so the test does not
            // depend on which buttons the box has.
            EXPECT_EQ(answer->boxes[0].style & 0xF0, static_cast<unsigned>(MB_ICONERROR));
            EXPECT_TRUE(sheet.GetChanges().empty());
            EXPECT_EQ(DesignLists(model), before);
            sheet.PressCancel();
        });
    }
}

// ---- Reinforcement and tendons

// The class and sensitivity shown for crack values: typed, applied as set 2 and shown again.
TEST_F(DesParPages, TheCrackClassFollowsTheCrackValuesOfTheSetShown) {
    // Class 0 stands for MA, 1 for NA and 2 for LA; sensitivity 0 is slightly sensitive and 1 is
    // sensitive. -1 means that the values fit no class. The two pages have their own expectations
    // because they do not accept the same values.
    struct Row {
        const char *wd, *kt, *c1;
        int reinfClass, reinfSens, prestClass, prestSens;
    };
    // All three values must fit: 0.3 and 1.5 give MA with 40 but nothing with 55. The width has a
    // small tolerance, so 0.300009 still counts as 0.3 and 0.30002 does not. A width of 0.5 with
    // 1.0 and 15 is class LA for tendons and no class for reinforcement, whereas 1.0 and 2.5 are
    // LA on both pages.
    const Row rows[] = {
        {"0.3", "1.5", "40", 0, 0, 0, 0},         {"0.4", "1.0", "25", 1, 0, 1, 0},
        {"1.0", "1.0", "15", 2, 0, 2, 0},         {"2.5", "1.0", "15", 2, 0, 2, 0},
        {"0.2", "2.0", "50", 0, 1, 0, 1},         {"0.2", "1.5", "35", 1, 1, 1, 1},
        {"0.5", "1.0", "15", -1, -1, 2, 0},       {"0.300009", "1.5", "40", 0, 0, 0, 0},
        {"0.30002", "1.5", "40", -1, -1, -1, -1}, {"0.3", "1.5", "55", -1, -1, -1, -1},
    };
    for (int tab : {kReinforcement, kTendons}) {
        SCOPED_TRACE(tab);
        Run<R>(tab, [&](CParamSheet& sheet, R& p) {
            for (const Row& row : rows) {
                SCOPED_TRACE(Format("%s %s %s", row.wd, row.kt, row.c1));
                ASSERT_TRUE(p.Type(R::kIdNo, "2"));
                ASSERT_TRUE(p.Type(R::kIdWd, row.wd));
                ASSERT_TRUE(p.Type(R::kIdKt, row.kt));
                // The cover box has a different id on each of the two pages, so the id is asked of
                // the page itself.
                ASSERT_TRUE(p.Type(p.GetKind().coverId, row.c1));
                // In the first row set 1 is shown and 2 is new, so no question is expected. From
                // the second row on, the previous round left set 2 shown, and applying number 2
                // again asks to replace it. The answer is queued just for that case, because a
                // spare one would be left over at the end.
                if (p.GetCurrentSet(0)->GetNo() == 2) answer->answers.push_back(IDYES);
                ASSERT_TRUE(p.Click(R::kIdApply));
                SelectNo(p, R::kIdList, 1);
                // The default set 1 (0.3, 1.5, 55) has no class.
                EXPECT_EQ(p.m_nClass, -1);
                EXPECT_EQ(p.m_nSensitivity, -1);
                // Selecting set 2 again makes the page work out class and sensitivity from the
                // stored values, so this also checks that Apply stored what was typed.
                SelectNo(p, R::kIdList, 2);
                const bool reinf = tab == kReinforcement;
                EXPECT_EQ(p.m_nClass, reinf ? row.reinfClass : row.prestClass);
                EXPECT_EQ(p.m_nSensitivity, reinf ? row.reinfSens : row.prestSens);
                // With -1 there is no button to check.
                if (p.m_nClass >= 0) {
                    const int button = p.m_nClass == 0   ? R::kIdClassMA
                                       : p.m_nClass == 1 ? R::kIdClassNA
                                                         : R::kIdClassLA;
                    EXPECT_EQ(p.IsDlgButtonChecked(button), 1);
                }
            }
            // With ten rows, nine answers were queued on each page. None left means that the
            // question about replacing came every time it was expected.
            EXPECT_TRUE(answer->answers.empty());
            sheet.PressCancel();
        });
    }
}

TEST_F(DesParPages, TheSteelPagesShowTheDefaultSetAndStartWithTheirOwnClass) {
    // These pages are built without a sheet, so the fields still have their constructor values.
    // Once a set is loaded its crack values decide, which is why the opened reinforcement page
    // below reports -1 and not 0.
    EXPECT_EQ(CReinfDesParPage().m_nClass, 0);
    EXPECT_EQ(CReinfDesParPage().m_nSensitivity, 0);
    EXPECT_EQ(CPrestDesParPage().m_nClass, -1);
    EXPECT_EQ(CPrestDesParPage().m_nSensitivity, -1);
    Run<R>(kReinforcement, [&](CParamSheet& sheet, R& p) {
        const std::pair<int, const char*> shown[] = {
            {R::kIdWd, "0.3"},        {R::kIdKt, "1.5"},       {CReinfDesParPage::kIdCover, "55"},
            {R::kIdGammaULS, "1.25"}, {R::kIdGammaPLS, "1.1"}, {R::kIdGammaSLS, "1"},
            {R::kIdK1, "0.4"},
        };
        for (const auto& [id, text] : shown) EXPECT_EQ(p.GetDlgItemText(id), text) << id;
        EXPECT_EQ(p.IsDlgButtonChecked(R::kIdNormal), 1);
        EXPECT_EQ(p.m_nClass, -1);
        EXPECT_EQ(p.m_nSensitivity, -1);
        // The bond row is hidden; the class and sensitivity buttons are never shown or enabled.
        for (int id : {1613, 1620, 1610, 1617, 1618, 1609, 1608, 1619}) {
            ASSERT_NE(p.GetDlgItem(id), nullptr) << id;
            EXPECT_FALSE(p.GetDlgItem(id)->IsWindowVisible()) << id;
        }
        EXPECT_FALSE(p.GetDlgItem(R::kIdClassLA)->IsWindowEnabled());
        // The steel presets have their own factors: ULS goes from 1.25 to 1.15 and PLS from 1.1 to
        // 1, again without touching SLS.
        ASSERT_TRUE(p.Click(R::kIdReduced));
        EXPECT_EQ(p.GetDlgItemText(R::kIdGammaULS), "1.15");
        EXPECT_EQ(p.GetDlgItemText(R::kIdGammaPLS), "1");
        EXPECT_EQ(p.GetDlgItemText(R::kIdGammaSLS), "1");
        ASSERT_TRUE(p.Click(R::kIdNormal));
        EXPECT_EQ(p.GetDlgItemText(R::kIdGammaULS), "1.25");
        EXPECT_EQ(p.GetDlgItemText(R::kIdGammaPLS), "1.1");
        sheet.PressCancel();
    });
}

// The hidden class and sensitivity handlers write the crack presets; the held field picks the
// other coordinate (-1 counts as sensitive, and as class LA).
TEST_F(DesParPages, TheHiddenCrackPresetsTakeTheOtherCoordinateFromThePage) {
    // The rows hold member function pointers, because the buttons are hidden and the handlers have
    // to be called directly.
    struct Row {
        void (R::*click)();
        int classBefore, sensBefore;
        const char *wd, *kt, *c1;
        int classAfter, sensAfter;
    };
    // Each handler sets its own field and leaves the other, even when that is -1: OnClassNA with
    // sensitivity -1 writes the sensitive values 0.2, 1.5, 35 and sensitivity stays -1. The class
    // cannot always be read back from the values: LA with sensitive writes 0.4, 1, 25, the same
    // three numbers as NA with slightly sensitive, and a set holding them is shown as class 1,
    // sensitivity 0.
    const Row rows[] = {
        {&R::OnClassMA, -1, 0, "0.3", "1.5", "40", 0, 0},   {&R::OnClassMA, 0, 1, "0.2", "2", "50", 0, 1},
        {&R::OnClassNA, 2, -1, "0.2", "1.5", "35", 1, -1},  {&R::OnClassLA, 0, 0, "1", "1", "15", 2, 0},
        {&R::OnClassLA, -1, -1, "0.4", "1", "25", 2, -1},   {&R::OnSlightlySensitive, 1, 1, "0.4", "1", "25", 1, 0},
        {&R::OnSensitive, -1, -1, "0.4", "1", "25", -1, 1}, {&R::OnSensitive, 0, 0, "0.2", "2", "50", 0, 1},
    };
    Run<R>(kTendons, [&](CParamSheet& sheet, R& p) {
        for (const Row& row : rows) {
            SCOPED_TRACE(Format("%d %d %s", row.classBefore, row.sensBefore, row.wd));
            // Both fields are set afresh for each row, so the result does not depend on what the
            // row before left behind.
            p.m_nClass = row.classBefore;
            p.m_nSensitivity = row.sensBefore;
            (p.*row.click)();
            EXPECT_EQ(p.GetDlgItemText(R::kIdWd), row.wd);
            EXPECT_EQ(p.GetDlgItemText(R::kIdKt), row.kt);
            EXPECT_EQ(p.GetDlgItemText(CPrestDesParPage::kIdCover), row.c1);
            EXPECT_EQ(p.m_nClass, row.classAfter);
            EXPECT_EQ(p.m_nSensitivity, row.sensAfter);
        }
        sheet.PressCancel();
    });
}

// The bond coefficient is hidden but checked: it starts at the set class's default, so that an
// empty list can take a first set made of the visible values.
TEST_F(DesParPages, AFirstReinforcementSetOnAnEmptyListTakesTheDefaultBondCoefficient) {
    // The list is emptied before the sheet opens, so the empty list is the state that Cancel goes
    // back to; the count after Run checks this.
    model.EmptyReinfDesParList();
    Run<R>(kReinforcement, [&](CParamSheet& sheet, R& p) {
        // With no set to show, the number box holds 0, which Apply would refuse. That is why the
        // number is among the typed values.
        EXPECT_EQ(p.GetDlgItemText(R::kIdNo), "0");
        EXPECT_TRUE(Entries(p, R::kIdList).empty());
        const std::pair<int, const char*> typed[] = {
            {R::kIdNo, "1"},
            {R::kIdName, "B500"},
            {R::kIdWd, "0.3"},
            {R::kIdKt, "1.5"},
            {CReinfDesParPage::kIdCover, "40"},
            {R::kIdGammaULS, "1.25"},
            {R::kIdGammaPLS, "1.1"},
            {R::kIdGammaSLS, "1"},
            {R::kIdEpsULS, "10"},
            {R::kIdEpsPLS, "10"},
            {R::kIdEpsSLS, "2"},
        };
        for (const auto& [id, text] : typed) ASSERT_TRUE(p.Type(id, text));
        ASSERT_TRUE(p.Click(R::kIdAdjust));  // starts ticked: now off
        ASSERT_TRUE(p.Click(R::kIdApply));
        // The streamed text is evaluated only when the expectation fails, so Texts()[0] is not
        // reached while the list of boxes is empty.
        EXPECT_TRUE(answer->boxes.empty()) << answer->Texts()[0];
        ASSERT_EQ(model.GetReinfDesParList()->GetCount(), 1);
        const CReinfDesPar* set = model.GetReinfDesParPtr(1);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->GetName(), "B500");
        // K1 is not among the typed values: 0.4 is what it starts with even though there was no
        // set to load.
        EXPECT_DOUBLE_EQ(set->GetK1(), 0.4);
        EXPECT_DOUBLE_EQ(set->GetWkMax(), 0.3);
        EXPECT_DOUBLE_EQ(set->GetKt(), 1.5);
        EXPECT_DOUBLE_EQ(set->GetCover(), 40.0);
        // This 0 comes from the box unticked above; left alone it would have been stored as
        // ticked.
        EXPECT_EQ(set->GetScaleWk(), 0);
        // The strains are typed in per mille here too: 10 becomes 0.01 and 2 becomes 0.002.
        EXPECT_DOUBLE_EQ(set->GetEpslim(1), 0.01);
        EXPECT_DOUBLE_EQ(set->GetEpslim(3), 0.002);
        // Values the page does not show keep the class's defaults.
        EXPECT_DOUBLE_EQ(set->GetBondCoeff(), CReinfDesPar().GetBondCoeff());
        EXPECT_DOUBLE_EQ(set->GetSrmMax(), CReinfDesPar().GetSrmMax());
        EXPECT_EQ(Changes(sheet), (std::vector<Change>{{150, 1, 5}}));
        // A crack coefficient of 0 is refused like any visible value.
        answer->boxes.clear();
        // Set 1 exists by now and its number is still in the box, yet the refusal is the one
        // message: the check of the values comes before the question about replacing.
        ASSERT_TRUE(p.Type(R::kIdKt, "0"));
        ASSERT_TRUE(p.Click(R::kIdApply));
        EXPECT_EQ(answer->Texts(), std::vector<std::string>{kAllPositive});
        sheet.PressCancel();
    });
    EXPECT_EQ(model.GetReinfDesParList()->GetCount(), 0);
}

// The reinforcement page's name edit takes 15 typed characters; the tendon page's any number.
// A longer name that a set already has (the defaults' names are longer) is kept whole.
TEST_F(DesParPages, OnlyTheTendonPageTakesALongTypedName) {
    // The name has 21 characters, so a limit of 15 leaves "Strands Y1860 S".
    const std::string name = "Strands Y1860 S7 15.7";
    for (int tab : {kReinforcement, kTendons}) {
        SCOPED_TRACE(tab);
        answer->boxes.clear();
        Run<R>(tab, [&](CParamSheet& sheet, R& p) {
            ASSERT_TRUE(p.Type(R::kIdNo, "4"));
            ASSERT_TRUE(p.Type(R::kIdName, name));
            ASSERT_TRUE(p.Click(R::kIdApply));
            EXPECT_TRUE(answer->boxes.empty()) << answer->Texts()[0];
            // The cast gives both branches of the conditional the same pointer type, since the two
            // lists hold different classes.
            const CSteelLawDesPar* set = tab == kReinforcement
                                             ? static_cast<const CSteelLawDesPar*>(model.GetReinfDesParPtr(4))
                                             : model.GetPrestDesParPtr(4);
            ASSERT_NE(set, nullptr);
            const std::string stored = tab == kReinforcement ? name.substr(0, 15) : name;
            EXPECT_EQ(set->GetName(), stored);
            // Number 4 is the highest, so its entry is the last one. The 15 in the format is a
            // minimum width: the short name fills it exactly, and the tendon page's 21 characters
            // appear uncut.
            EXPECT_EQ(Entries(p, R::kIdList).back(), Format("%6d    %15s", 4, stored.c_str()));
            EXPECT_EQ(Changes(sheet), (std::vector<Change>{{tab == kReinforcement ? 150 : 160, 4, 5}}));
            sheet.PressCancel();
        });
    }
}

TEST_F(DesParPages, ALongNameASetAlreadyHasIsKeptWholeOnEveryPage) {
    // With 23 characters this is longer than the reinforcement page lets anyone type, so it shows
    // that the limit applies to typing and not to a name loaded from a set.
    const std::string longName = "Concrete default values";
    model.GetConcrDesParPtr(1)->SetName(longName);
    model.GetReinfDesParPtr(1)->SetName(longName);
    model.GetSectDesParPtr(1)->SetName(longName);
    const std::pair<int, int> pages[] = {{kSection, 170}, {kConcrete, 140}, {kReinforcement, 150}};
    // The three pages are visited in one sheet through their common base CParPage, so the script
    // fetches the active page again after each change of tab.
    Run<CParPage>(kSection, [&](CParamSheet& sheet, CParPage&) {
        for (const auto& [tab, code] : pages) {
            SCOPED_TRACE(tab);
            ASSERT_TRUE(sheet.ClickTab(tab));
            auto* p = dynamic_cast<CParPage*>(sheet.GetActivePage());
            ASSERT_NE(p, nullptr);
            // The concrete page's ids for name, and below for Apply, are used on all three pages;
            // the loop relies on the pages sharing them.
            EXPECT_EQ(p->GetDlgItemText(C::kIdName), longName);
            // Replacing set 1 with its own values keeps its name.
            answer->answers = {IDYES};
            ASSERT_TRUE(p->Click(C::kIdApply));
            EXPECT_EQ(answer->Texts(), std::vector<std::string>{kReplace});
            answer->boxes.clear();
            EXPECT_EQ(p->GetCurrentSet(0)->GetName(), longName);
            // The last change is checked rather than the whole list, because the changes of the
            // pages visited before are still in it.
            EXPECT_EQ(Changes(sheet).back(), (Change{code, 1, 6}));
        }
        EXPECT_EQ(model.GetSectDesParPtr(1)->GetName(), longName);
        sheet.PressCancel();
    });
}

// ---- Section

TEST_F(DesParPages, AnEmptySectionListShowsTheStartValuesAndRefusesThem) {
    // With no set to load, the boxes keep the page's own start values, which are what the next
    // lines check.
    model.EmptySectDesParList();
    Run<S>(kSection, [&](CParamSheet& sheet, S& p) {
        EXPECT_EQ(p.GetDlgItemText(S::kIdNo), "0");
        EXPECT_EQ(p.GetDlgItemText(S::kIdSrmMax), "100");
        EXPECT_EQ(p.GetDlgItemText(S::kIdKit), "0.3");
        EXPECT_EQ(p.GetDlgItemText(S::kIdBeta), "0");
        for (int id : S::kCrackDistanceRow) EXPECT_FALSE(p.GetDlgItem(id)->IsWindowVisible()) << id;
        for (int id : {S::kIdEccX, S::kIdEccY, S::kIdMinTol}) {
            EXPECT_FALSE(p.GetDlgItem(id)->IsWindowVisible()) << id;
            EXPECT_FALSE(p.GetDlgItem(id)->IsWindowEnabled()) << id;
        }
        ASSERT_TRUE(p.Click(S::kIdApply));
        // One click gives two boxes: the number 0 fails its range and Apply still goes on to the
        // check for positive values. The order of the two messages is part of the test.
        EXPECT_EQ(answer->Texts(), (std::vector<std::string>{kNoRange, S::kMustBePositive}));
        EXPECT_EQ(answer->boxes[1].caption, "VexaDesign");
        EXPECT_EQ(answer->boxes[1].style & 0xF0, static_cast<unsigned>(MB_ICONERROR));
        EXPECT_EQ(model.GetSectDesParList()->GetCount(), 0);
        EXPECT_TRUE(sheet.GetChanges().empty());
        sheet.PressCancel();
    });
}

// Each row types over the default set 1 shown, as a new set 5; a refusal changes nothing.
TEST_F(DesParPages, TheSectionPageChecksRangesPositiveValuesAndTheSlendernessOrder) {
    const std::string order = S::kSlendernessOrder;
    // The boxes are the messages expected, in order; an empty list means that the set must be
    // accepted.
    struct Row {
        const char* what;
        std::vector<std::pair<int, const char*>> typed;
        std::vector<std::string> boxes;
    };
    // The upper slenderness limit must be greater than the lower one, so 10 and 10 is refused, but
    // a pair of zeros passes and 0.000009 counts as zero. A value can be in range and still be
    // refused: load type 0 lies within 0 to 9 but is not positive. For Kit the range itself starts
    // above 0, so 0 gives the range message alone. The two lengths differ in their upper limit,
    // 10000000 for lex and 1000000 for ley.
    const Row rows[] = {
        {"slenderness 10 and 10", {{S::kIdLambdaMin, "10"}, {S::kIdLambdaMax, "10"}}, {order}},
        {"slenderness 10 and 9", {{S::kIdLambdaMin, "10"}, {S::kIdLambdaMax, "9"}}, {order}},
        {"slenderness 10 and 45", {{S::kIdLambdaMin, "10"}, {S::kIdLambdaMax, "45"}}, {}},
        {"slenderness 0 and 0", {{S::kIdLambdaMin, "0"}, {S::kIdLambdaMax, "0"}}, {}},
        {"slenderness 0.000009 and 0", {{S::kIdLambdaMin, "0.000009"}, {S::kIdLambdaMax, "0"}}, {}},
        {"load type 9", {{S::kIdBeta, "9"}}, {}},
        {"load type 9.5", {{S::kIdBeta, "9.5"}}, {"Please enter a number between 0 and 9."}},
        {"load type 0", {{S::kIdBeta, "0"}}, {S::kMustBePositive}},
        {"ka 0", {{S::kIdKa, "0"}}, {S::kMustBePositive}},
        {"ka 10", {{S::kIdKa, "10"}}, {"Please enter a number between 0 and 9."}},
        {"creep 1000", {{S::kIdCreep, "1000"}}, {}},
        {"creep 0", {{S::kIdCreep, "0"}}, {S::kMustBePositive}},
        {"Kit 0", {{S::kIdKit, "0"}}, {"Please enter a number between 1e-08 and 10000000."}},
        {"lex 2e7", {{S::kIdLeX, "2e7"}}, {"Please enter a number between 0 and 10000000."}},
        {"ley -1", {{S::kIdLeY, "-1"}}, {"Please enter a number between 0 and 1000000."}},
        {"number 100001", {{S::kIdNo, "100001"}}, {"Please enter an integer between 1 and 100000."}},
        {"lower limit abc", {{S::kIdLambdaMin, "abc"}}, {"Please enter a number."}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        answer->boxes.clear();
        const std::string before = DesignLists(model);
        Run<S>(kSection, [&](CParamSheet& sheet, S& p) {
            ASSERT_TRUE(p.Type(S::kIdNo, "5"));
            for (const auto& [id, text] : row.typed) ASSERT_TRUE(p.Type(id, text));
            ASSERT_TRUE(p.Click(S::kIdApply));
            EXPECT_EQ(answer->Texts(), row.boxes);
            if (row.boxes.empty()) {
                EXPECT_EQ(Changes(sheet), (std::vector<Change>{{170, 5, 5}}));
                EXPECT_NE(model.GetSectDesParPtr(5), nullptr);
            } else {
                EXPECT_TRUE(sheet.GetChanges().empty());
                EXPECT_EQ(DesignLists(model), before);
            }
            // Cancel takes an accepted set 5 out again, so number 5 is free for the next row.
            sheet.PressCancel();
        });
    }
}

// The tolerance flag shares the X eccentricity's storage and the minimum tolerance the Y one's:
// written last, they are what the set holds, and they come back into the hidden fields.
TEST_F(DesParPages, TheToleranceFlagIsWrittenLastAndComesBackInTheHiddenEccentricity) {
    Run<S>(kSection, [&](CParamSheet& sheet, S& p) {
        // The hidden X eccentricity gets 0 in both rounds, so a stored 1 can come only from the
        // tick box, written after it. The Y eccentricity is not set here at all: its 20 comes from
        // the minimum tolerance. The negative CoFY is stored as it is, so the demand for positive
        // values does not cover it.
        const std::pair<int, const char*> typed[] = {
            {S::kIdName, "Piers"}, {S::kIdLeX, "12"}, {S::kIdLeY, "8"},     {S::kIdBeta, "0.5"},
            {S::kIdCreep, "2"},    {S::kIdKa, "0.7"}, {S::kIdKit, "0.25"},  {S::kIdCoFX, "0.1"},
            {S::kIdCoFY, "-0.2"},  {S::kIdEccX, "0"}, {S::kIdMinTol, "20"},
        };
        for (int tick : {1, 0}) {
            SCOPED_TRACE(tick);
            // The ticked round runs first and makes set 4, the other makes set 3. Both numbers are
            // free, so Apply asks nothing.
            const int no = 3 + tick;
            ASSERT_TRUE(p.Type(S::kIdNo, std::to_string(no)));
            for (const auto& [id, text] : typed) p.SetDlgItemText(id, text);  // hidden ones too
            // The box keeps its state from the set shown before, so it is clicked only if it
            // differs; a click in every round would depend on how the page starts.
            if (p.IsDlgButtonChecked(S::kIdInclTol) != tick) {
                ASSERT_TRUE(p.Click(S::kIdInclTol));
            }
            ASSERT_TRUE(p.Click(S::kIdApply));
            EXPECT_TRUE(answer->boxes.empty()) << answer->Texts()[0];
            const CSectDesPar* set = model.GetSectDesParPtr(no);
            ASSERT_NE(set, nullptr);
            EXPECT_EQ(set->GetInclTol(), tick);
            EXPECT_DOUBLE_EQ(set->GetEccFX(), tick);
            // The two getters are both checked because they read the same stored number: whatever
            // is written last through either name is what both return.
            EXPECT_DOUBLE_EQ(set->GetMinTol(), 20.0);
            EXPECT_DOUBLE_EQ(set->GetEccFY(), 20.0);
            EXPECT_DOUBLE_EQ(set->GetLeX(), 12.0);
            EXPECT_DOUBLE_EQ(set->GetLeY(), 8.0);
            EXPECT_DOUBLE_EQ(set->GetBeta(), 0.5);
            EXPECT_DOUBLE_EQ(set->GetKit(), 0.25);
            EXPECT_DOUBLE_EQ(set->GetCoFY(), -0.2);
            // The hidden crack distance of the set shown last goes into every new set.
            EXPECT_DOUBLE_EQ(set->GetSrmMax(), model.GetSectDesParPtr(1)->GetSrmMax());
            EXPECT_EQ(set->GetType(), CSectDesPar().GetType());
            // Moving to another set and back loads the fields from the stored set, so the values
            // below are not merely the typed ones still standing there.
            SelectNo(p, S::kIdList, 2);
            SelectNo(p, S::kIdList, no);
            EXPECT_EQ(p.IsDlgButtonChecked(S::kIdInclTol), tick);
            EXPECT_EQ(p.GetDlgItemText(S::kIdEccX), std::to_string(tick));
            EXPECT_EQ(p.GetDlgItemText(S::kIdEccY), "20");
            EXPECT_EQ(p.GetDlgItemText(S::kIdName), "Piers");
        }
        // The changes are listed in the order of the clicks, not of the set numbers.
        EXPECT_EQ(Changes(sheet), (std::vector<Change>{{170, 4, 5}, {170, 3, 5}}));
        sheet.PressCancel();
    });
}

// ==== On the saved results example, with section design set 3 used by free section 3

class DesParSheetOnProject : public ::testing::Test {
protected:
    // This and the clock are declared before the program, so they are built before it and outlive
    // it.
    programtest::OwnProfile profile;
    // The welcome dialog at the program's start waits on it.
    programtest::ManualClock clock;
    void SetUp() override {
        SetProfileName("VexaDesign");
        // Scripts left by an earlier test would otherwise run in the first dialogs opened here.
        ClearModalScripts();
        // The process id keeps test processes that run at the same time out of each other's
        // folders. An old folder of the same name is deleted first, so no saved project or owner
        // flag carries over.
        dir = fs::temp_directory_path() / ("vexa-des-par-pages-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const auto run = test::RunBatch({"--save", "rc.vmd", kBeam, kResults, kSectionSet3}, dir);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        // The exit code alone is not taken as proof: the output is searched for errors as well,
        // since the tests need every set and result in the project.
        ASSERT_EQ(run.out.find("*** Error"), std::string::npos) << run.out;
        app = std::make_unique<CVexaDesignApp>();
        app->SetDlgLibraryFolder("/nonexistent");
        ASSERT_TRUE(app->InitInstance());
        doc = dynamic_cast<CVexaDesignDoc*>(app->OpenDocumentFile((dir / "rc.vmd").string()));
        ASSERT_NE(doc, nullptr);
        model = doc->GetStructure();
        // The flag is cleared after opening, so a modified document later on is the work of the
        // sheet.
        doc->SetModifiedFlag(false);
        answer = std::make_unique<BoxAnswers>();
    }
    void TearDown() override {
        // GoogleTest calls TearDown even when an ASSERT in SetUp has failed, so the handler may
        // not exist yet; reset() accepts that.
        answer.reset();
        programtest::CloseProgram(app);
        // Messages still waiting are worked off here, so that they do not reach the next test in
        // this process.
        while (PumpMessages()) {}
        ClearModalScripts();
        fs::remove_all(dir);
    }
    int Run(const std::function<void(CParamSheet&)>& script) {
        // Unlike Run in DesParPages, this one leaves the choice of page to the script, which uses
        // the sheet's page members and can go through several tabs in one session.
        CParamSheet sheet("Design parameters", nullptr, 0, CParamSheet::kDesignParameters);
        sheet.m_pStructure = model;
        sheet.InitSheet(0);
        PushModalScript([&](CWnd&) { script(sheet); });
        return sheet.DoModal();
    }
    // Whether free section `no` holds design results: they live on its companion element -no.
    bool SectionResults(int no) const {
        // The codes are tried one after the other until one returns a result, each with a fresh
        // list so that the objects retrieved are freed at once. For section 3 the question goes to
        // element -3 at position 0.0.
        for (int code = 1; code <= 20; ++code) {
            std::vector<std::unique_ptr<CSectionRes>> list;
            model->GetMemResBasePtr()->RetrieveSectionResList(0, 0, -no, 0.0, code, &list);
            if (!list.empty()) return true;
        }
        return false;
    }
    // The file is read again at each call, and its line break is part of the value, hence "1\n" in
    // the comparisons.
    std::string OwnerFlag() const { return test::OwnerFlagValue(dir / "rc.adm"); }

    std::unique_ptr<CVexaDesignApp> app;
    CVexaDesignDoc* doc = nullptr;
    CStructure* model = nullptr;
    fs::path dir;
    std::unique_ptr<BoxAnswers> answer;
};

TEST_F(DesParSheetOnProject, OkAfterReplacingSectionSet3DeletesTheResultsOfItsUsersOnly) {
    // Both sections must have results at the start, otherwise finding none for section 3 later
    // would prove nothing.
    ASSERT_TRUE(SectionResults(1));
    ASSERT_TRUE(SectionResults(3));
    EXPECT_EQ(Run([&](CParamSheet& sheet) {
                  S& p = sheet.m_SectDesPage;
                  SelectNo(p, S::kIdList, 3);
                  ASSERT_TRUE(p.Type(S::kIdCreep, "2.0"));
                  // Number 3 is taken, so Apply asks before it replaces the set; without this
                  // answer the change would not be certain to go through.
                  answer->answers = {IDYES};
                  ASSERT_TRUE(p.Click(S::kIdApply));
                  EXPECT_EQ(answer->Texts(), std::vector<std::string>{kReplace});
                  ASSERT_EQ(Changes(sheet), (std::vector<Change>{{170, 3, 6}}));
                  ASSERT_TRUE(sheet.PressOK());
              }),
              IDOK);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(OwnerFlag(), "1\n");
    // The change to set 3 reaches the section that uses it when OK is pressed. Section 1 does not
    // use that set, so its results must survive; deleting everything would pass the first check
    // and fail the second.
    EXPECT_FALSE(SectionResults(3));
    EXPECT_TRUE(SectionResults(1));
    EXPECT_DOUBLE_EQ(model->GetSectDesParPtr(3)->GetCreepFactor(), 2.0);
}

TEST_F(DesParSheetOnProject, OkAfterANewSectionSetHandsItsChangeOnAndKeepsTheResults) {
    Run([&](CParamSheet& sheet) {
        S& p = sheet.m_SectDesPage;
        // Sets 1 to 3 are taken, the third by the extra input file, so the first free number is 4.
        ASSERT_TRUE(p.Click(S::kIdFirstFree));
        EXPECT_EQ(p.GetDlgItemText(S::kIdNo), "4");
        ASSERT_TRUE(p.Click(S::kIdApply));
        EXPECT_EQ(Changes(sheet), (std::vector<Change>{{170, 4, 5}}));
        ASSERT_TRUE(sheet.PressOK());
    });
    EXPECT_TRUE(doc->IsModified());
    // No section uses set 4 yet, so adding it gives no reason to delete results, although the
    // document counts as modified.
    EXPECT_TRUE(SectionResults(1));
    EXPECT_TRUE(SectionResults(3));
}

// Every page records through the sheet, the tendon page too: Cancel takes all four lists back and
// leaves the document unmodified and the owner flag as it was.
TEST_F(DesParSheetOnProject, CancelPutsTheFourListsBackAndReportsNothing) {
    const std::string before = DesignLists(*model);
    const std::string flag = OwnerFlag();
    EXPECT_EQ(Run([&](CParamSheet& sheet) {
                  S& s = sheet.m_SectDesPage;
                  ASSERT_TRUE(s.Click(S::kIdRemove));
                  ASSERT_TRUE(sheet.ClickTab(kConcrete));
                  C& c = sheet.m_ConcrDesPage;
                  ASSERT_TRUE(c.Type(C::kIdNo, "6"));
                  ASSERT_TRUE(c.Click(C::kIdApply));
                  ASSERT_TRUE(sheet.ClickTab(kReinforcement));
                  R& r = sheet.m_ReinfDesPage;
                  ASSERT_TRUE(r.Click(R::kIdRemove));
                  ASSERT_TRUE(sheet.ClickTab(kTendons));
                  R& t = sheet.m_PrestDesPage;
                  ASSERT_TRUE(t.Type(R::kIdNo, "7"));
                  ASSERT_TRUE(t.Click(R::kIdApply));
                  // Remove acts on the set selected in the list, so set 1 is chosen first;
                  // otherwise the new set 7 could be the one to go.
                  SelectNo(t, R::kIdList, 1);
                  ASSERT_TRUE(t.Click(R::kIdRemove));
                  EXPECT_TRUE(answer->boxes.empty()) << answer->Texts()[0];
                  // All pages write into one list of changes, in the order of the clicks. Adding
                  // and removing a tendon set gives two entries, so edits on the same page are not
                  // merged.
                  EXPECT_EQ(Changes(sheet),
                            (std::vector<Change>{{170, 1, 99}, {140, 6, 5}, {150, 1, 99}, {160, 7, 5}, {160, 1, 99}}));
                  // The edits are already in the lists, but the document is not marked while the
                  // sheet is open; in the tests above it is modified once OK has been pressed.
                  EXPECT_FALSE(doc->IsModified());
                  // This makes sure that the edits really changed the lists, so that finding them
                  // equal after Cancel means something.
                  ASSERT_NE(DesignLists(*model), before);
                  sheet.PressCancel();
              }),
              IDCANCEL);
    EXPECT_EQ(DesignLists(*model), before);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(OwnerFlag(), flag);
    EXPECT_TRUE(SectionResults(1));
}

// While the frame program holds the model, the tendon page's edit stays but nothing is recorded:
// the document is not marked and the frame program's owner flag stays.
TEST_F(DesParSheetOnProject, TheTendonPageAsksBeforeRecordingWhileTheFrameProgramHoldsTheModel) {
    // The temporary stream is closed at the end of this statement, so the flag is on disk before
    // the sheet opens and Apply can meet it.
    std::ofstream(dir / "rc.adm") << "2\n";
    Run([&](CParamSheet& sheet) {
        ASSERT_TRUE(sheet.ClickTab(kTendons));
        R& t = sheet.m_PrestDesPage;
        ASSERT_TRUE(t.Type(R::kIdNo, "8"));
        ASSERT_TRUE(t.Click(R::kIdApply));
        // The set goes into the model although no change is recorded for it. OK then has nothing
        // to hand on, which is why the document stays unmodified and set 8 is still there after
        // the sheet has closed.
        EXPECT_NE(model->GetPrestDesParPtr(8), nullptr);
        EXPECT_TRUE(sheet.GetChanges().empty());
        EXPECT_FALSE(doc->IsModified());
        ASSERT_TRUE(sheet.PressOK());
    });
    EXPECT_NE(model->GetPrestDesParPtr(8), nullptr);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(OwnerFlag(), "2\n");
}

}  // namespace
