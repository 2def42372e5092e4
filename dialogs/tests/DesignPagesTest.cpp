// The design-parameter sheet (modal type 3), driven by control id as a user drives it: the pages
// and labels by concrete code, the sets each page shows, the lines each page sends (checked
// against the same lines run through vexa-batch), the lines the interpreter refuses, the
// questions about results, and Cancel's restore.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/DesPar.h"
#include "dialogs/parameters/DpPages.h"
#include "dialogs/parameters/DpSectPages.h"
#include "dialogs/tests/ParamSheetTestSupport.h"

using namespace vx;
using dlgtest::Has;
using dlgtest::Shown;

namespace {

// Opens the design-parameter sheet in a modal script and works its controls, comparing the command
// line each page last sent, the message boxes and the model's sets. Run hands the open sheet to
// the script; a script that presses OK itself sets ended, and one that leaves the sheet open gets
// IDCANCEL back. Replies to questions are queued in answers before they are needed, and the texts
// shown collect in boxes. Values are mostly copied into locals inside the script and checked after
// the sheet has closed. Some lines then go through a batch run too, to see that they are read the
// same way there.
constexpr const char* kLeaveQuestion =
    "You have modified data in dialog but not pressed 'Apply'!\r\nModifications will be discarded\r\n"
    "Do you wish to apply data now?";

// Adds to the parameter-sheet fixture the sheet type and the helpers that reach pages and lists. A
// test creates its project first and then calls Run, as often as it needs a newly opened sheet.
class DesignPagesTest : public dlgtest::ParamSheetTest {
protected:
    void SetUp() override {
        ParamSheetTest::SetUp();
        sheetType = 3;
    }
    // Selects the set of the number in the page's list, as a user picks it.
    static void SelectSet(CDialog& page, int no) {
        auto* list = page.GetControl<CComboBox>(kIdParamList);
        // The item data holds the set number, so the search does not depend on the order or the
        // wording of the rows. A page without the list skips the loop and ends in the failure
        // below.
        for (int i = 0; list && i < list->GetCount(); ++i)
            if (static_cast<int>(list->GetItemData(i)) == no) {
                page.SelectItem(kIdParamList, i);
                return;
            }
        // Not fatal: the test carries on with the set that was selected before, so later
        // mismatches may only follow from this one.
        ADD_FAILURE() << "no set " << no << " in the list";
    }
    // Gives the selected row's text, and "" both for a missing control and for a list with no
    // selection.
    static std::string ListText(CDialog& page, int id) {
        auto* list = page.GetControl<CComboBox>(id);
        return list && list->GetCurSel() >= 0 ? list->GetText(list->GetCurSel()) : "";
    }
    template <class Page> Page& Active(CPropertySheet& sheet, int index) { return PageOf<Page>(sheet, index); }
};

// Reads the class name from the page's own table row. A page that is no CParamPage gives "?", so
// it shows up as a mismatch in the compared list.
std::string PageClass(CPropertyPage* page) {
    auto* p = dynamic_cast<CParamPage*>(page);
    return p ? p->Row().className : "?";
}

TEST_F(DesignPagesTest, TheSheetHoldsThePagesAndLabelsOfTheConcreteCode) {
    const std::vector<std::string> plain = {"CDpSectPage", "CDpConcrPage", "CDpReinfPage", "CDpTendPage",
                                            "CDpSteelPage"};
    // One row per concrete code. Code 105 has its own page classes and leaves the script early, so
    // its null group text and its flags are not looked at. Code 103 shows the bond fields but not
    // the adjust box, which is why these are two separate flags.
    const struct {
        int code;
        std::vector<std::string> pages;
        const char* factorGroup;  // CDpConcrPage's
        bool safetyShown, kaShown, bondShown, adjustShown;
    } rows[] = {
        {101, plain, "Material safety factor", false, true, true, true},
        {103, plain, "Material safety factor (without safety class factor)", true, true, true, false},
        {104, plain, "Total material safety factor", false, false, false, false},
        {105,
         {"CDpSectEc2Page", "CDpConcrEc2Page", "CDpReinfEc2Page", "CDpTendEc2Page", "CDpSteelPage"},
         nullptr,
         false,
         false,
         false,
         false},
        {106, plain, "Material safety factor", false, true, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        NewProject(row.code);
        std::vector<std::string> pages, captions;
        std::string caption;
        // The script closes nothing, so the sheet ends by Cancel and the next code starts with a
        // new project and a new sheet.
        EXPECT_EQ(Run([&](CPropertySheet& sheet) {
                      caption = sheet.GetWindowText();
                      for (int i = 0; i < sheet.GetPageCount(); ++i) {
                          pages.push_back(PageClass(sheet.GetPage(i)));
                          captions.push_back(sheet.GetTabCaption(i));
                      }
                      // The names and captions are collected by now; the checks below are written
                      // for the page classes of the other codes.
                      if (row.code == 105) return;
                      using P = CDpSectPage;
                      auto& sect = Active<P>(sheet, 0);
                      // Set 1 of every code is a concrete set: the concrete half shows.
                      EXPECT_EQ(sect.GetMaterial(), 0);
                      EXPECT_TRUE(Shown(sect, P::kIdCreep));
                      EXPECT_FALSE(Shown(sect, P::kIdLvx));
                      EXPECT_EQ(Shown(sect, P::kIdSafety), row.safetyShown);
                      EXPECT_EQ(Shown(sect, P::kIdKa), row.kaShown);
                      // The tolerance list has no flag of its own: it is shown and hidden together
                      // with ka.
                      EXPECT_EQ(Shown(sect, P::kIdTol), row.kaShown);
                      if (row.code == 104) {
                          EXPECT_EQ(sect.GetDlgItemText(P::kIdSlenderLabel), "Slenderness limit (le/h):");
                      }
                      auto& concr = Active<CDpConcrPage>(sheet, 1);
                      EXPECT_EQ(concr.GetDlgItemText(CDpConcrPage::kIdFactorGroup), row.factorGroup);
                      auto& reinf = Active<CDpReinfPage>(sheet, 2);
                      using R = CDpBarPage;
                      // Each field is checked along with its caption, since a caption left
                      // standing without its field would be just as wrong.
                      for (int id : {R::kIdBond, R::kIdBondCaption, R::kIdKt, R::kIdKtCaption})
                          EXPECT_EQ(Shown(reinf, id), row.bondShown) << id;
                      EXPECT_EQ(Shown(reinf, R::kIdScale), row.adjustShown);
                      EXPECT_TRUE(Shown(reinf, R::kIdWk));
                      EXPECT_TRUE(Shown(reinf, R::kIdCover));
                  }),
                  IDCANCEL);
        EXPECT_EQ(caption, "Design parameters");
        EXPECT_EQ(pages, row.pages);
        EXPECT_EQ(captions, (std::vector<std::string>{"Section", "Concrete", "Reinforcement", "Tendons", "Steel"}));
    }
    // Without a model nothing shows.
    PushModalScript([](CWnd&) { ADD_FAILURE() << "a sheet without a model showed"; });
    EXPECT_EQ(library.DoModalDialog(3, nullptr, 0, nullptr), 0);
    // The script pushed above must remain unused. It is dropped here so that it does not run on a
    // later dialog.
    ClearModalScripts();
}

TEST_F(DesignPagesTest, TheSectionPageShowsAndSendsConcreteAndSteelSets) {
    NewProject(103, 201);
    // One set of each material. Every value differs from its neighbours, so two swapped fields
    // would be noticed, and the numbers 3 and 4 follow the sets a new project already has.
    Read("DPSECT, 3, CONCR, 2.0, 3.0, 12.0, 40.0, 0.5, 1.8, 0.5, 0.4, 0, 2, \"K3\"\n"
         "DPSECT, 4, STEEL, 2, ROLLED, 4, 5, CURVEA, CURVEC, 6, 7, 10, 20, V15, \"S3\"");
    std::string concreteLine, steelLine, turnedLine;
    CDpSectPage::ConcreteFields shown;
    double lex = 0, ley = 0;
    std::string tol, safety, prod, curveX, curveY, latCurve, secClass;
    Run([&](CPropertySheet& sheet) {
        using P = CDpSectPage;
        auto& page = Active<P>(sheet, 0);
        SelectSet(page, 3);
        shown = page.GetConcrete();
        lex = std::stod(page.GetDlgItemText(P::kIdLex));
        ley = std::stod(page.GetDlgItemText(P::kIdLey));
        tol = ListText(page, P::kIdTol);
        safety = ListText(page, P::kIdSafety);
        EXPECT_TRUE(Shown(page, P::kIdSafety));
        // Applied without an edit: the line must give back the values just read in, which shows
        // that nothing is lost between the set, the controls and the command.
        page.Click(kIdParamApply);
        concreteLine = page.GetLastLine();

        SelectSet(page, 4);
        EXPECT_EQ(page.GetMaterial(), 1);
        EXPECT_TRUE(Shown(page, P::kIdLvx));
        EXPECT_FALSE(Shown(page, P::kIdCreep));
        secClass = ListText(page, P::kIdSecClass);
        prod = ListText(page, P::kIdProd);
        curveX = ListText(page, P::kIdCurveX);
        curveY = ListText(page, P::kIdCurveY);
        latCurve = ListText(page, P::kIdLatCurve);
        page.Click(kIdParamApply);
        steelLine = page.GetLastLine();

        // "Steel" on the concrete set, applied under its number, turns it into a steel set.
        SelectSet(page, 3);
        page.Click(P::kIdSteel);
        page.Click(kIdParamApply);
        turnedLine = page.GetLastLine();
        sheet.PressOK();
        ended = true;
    });
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_DOUBLE_EQ(lex, 2.0);
    EXPECT_DOUBLE_EQ(ley, 3.0);
    EXPECT_DOUBLE_EQ(shown.lambdaMin, 12.0);
    EXPECT_DOUBLE_EQ(shown.lambdaMax, 40.0);
    EXPECT_DOUBLE_EQ(shown.ka, 0.5);
    EXPECT_DOUBLE_EQ(shown.creep, 1.8);
    EXPECT_DOUBLE_EQ(shown.beta, 0.5);
    EXPECT_DOUBLE_EQ(shown.kit, 0.4);
    // The tolerance 0 and the safety class 2 of the line read in appear as list texts, and the
    // same two numbers return in the line sent.
    EXPECT_EQ(tol, "If slender");
    EXPECT_EQ(safety, "Class 2 (normal)");
    EXPECT_EQ(concreteLine,
              "DPSECT, 3, CONCR, 2.000000, 3.000000, 12.000000, 40.000000, 0.500000, 1.800000, 0.500000, 0.400000, 0, "
              "2, \"K3\"\r\n");
    EXPECT_EQ(secClass, "CLASS 2");
    EXPECT_EQ(prod, "ROLLED");
    EXPECT_EQ(curveX, "A");
    EXPECT_EQ(curveY, "C");
    EXPECT_EQ(latCurve, "V15");
    // Written with number 3 for the batch run below; the sheet's own line must equal it under
    // number 4. The nine characters of "DPSECT, 3" are cut off and replaced for that comparison.
    const std::string expectedSteel =
        "DPSECT, 3, STEEL, 2, ROLLED, 4.000, 5.000, CURVEA, CURVEC, 6.000, 7.000, 10.000, "
        "20.000, V15, \"S3\"\r\n";
    EXPECT_EQ(steelLine, "DPSECT, 4" + expectedSteel.substr(9));
    ASSERT_NE(model->GetSectDesParPtr(3), nullptr);
    EXPECT_EQ(model->GetSectDesParPtr(3)->GetType(), 2);
    // Number, buckling lengths and name carry over from the concrete set. The other steel values
    // start at CALC, zero and class 1, although set 4 with its own curves and moments was on the
    // page just before.
    EXPECT_EQ(turnedLine,
              "DPSECT, 3, STEEL, 1, CALC, 2.000, 3.000, CALC, CALC, 0.000, 0.000, 0.000, 0.000, CALC, \"K3\"\r\n");

    // The lines through vexa-batch: the curves as the listing of section sets shows them.
    const std::string batch = BatchListing("103,201", concreteLine + expectedSteel, 121);
    for (const char* part :
         {"S3", "Prod. Type:          1", "Curve X:     1", "Curve Y:     3", "Lat.Curve:   1", "Mvioy   =    20.0"})
        EXPECT_TRUE(Has(batch, part)) << part << "\n" << batch;
}

TEST_F(DesignPagesTest, TheEurocodeSectionPageSendsItsLinesAndAFullSteelLine) {
    NewProject(105, 201);
    Read("DPSECT, 3, CONCR, 4, 5, 0.8, 0.9, 0, 1.2, 0.5, 0.6, 2, 300, \"E3\"");
    std::string concreteLine, steelLine;
    std::vector<std::string> refusal;
    Run([&](CPropertySheet& sheet) {
        using E = CDpSectEc2Page;
        auto& page = Active<E>(sheet, 0);
        // Before any steel set was shown, the steel lists hold their first entries.
        EXPECT_EQ(ListText(page, E::kIdProd), "CALC");
        EXPECT_FALSE(Shown(page, E::kIdSecClass));
        SelectSet(page, 3);
        EXPECT_EQ(ListText(page, E::kIdTol), "In x-direction only (M2y)");
        EXPECT_EQ(ListText(page, E::kIdCurvature), "Default (cl. 5.8.8.3)");
        page.Click(kIdParamApply);
        concreteLine = page.GetLastLine();

        page.Type(E::kIdImperf, "0");
        page.Click(kIdParamApply);
        // Copied at this point, so that the refusal is compared by itself whatever boxes follow
        // later in the script.
        refusal = boxes;
        // The page itself checks this range, so no command was sent and the last line is still
        // that of the previous Apply.
        EXPECT_EQ(page.GetLastLine(), concreteLine);
        // The valid value goes back in, because the range check would otherwise stand in the way
        // of the steps below.
        page.Type(E::kIdImperf, "300");

        page.Click(E::kIdSteel);
        // The class list stays hidden under 105 even for steel, yet the line sent still has to
        // carry a class; it comes out as 1.
        EXPECT_FALSE(Shown(page, E::kIdSecClass));
        EXPECT_TRUE(Shown(page, E::kIdProd));
        page.Click(1534);
        // The click starts a new set under the number following 3. It keeps the material and the
        // lengths on the page, hence STEEL with 4.000 and 5.000 in the line expected below.
        EXPECT_EQ(page.GetDlgItemText(kIdParamNo), "4");
        page.Type(kIdParamName, "E4");
        page.Click(kIdParamApply);
        steelLine = page.GetLastLine();
        sheet.PressOK();
        ended = true;
    });
    EXPECT_EQ(concreteLine, "DPSECT, 3, CONCR, 4.000000, 5.000000, 0.800000, 0.900000,0, 1.200000, 0.500000, "
                            "0.600000, 2, 300.000000, \"E3\"\r\n");
    EXPECT_EQ(refusal, std::vector<std::string>{"Please enter a number between 1 and 1000000."});
    EXPECT_EQ(steelLine,
              "DPSECT, 4, STEEL, 1, CALC, 4.000, 5.000, CALC, CALC, 0.000, 0.000, 0.000, 0.000, CALC, \"E4\"\r\n");
    ASSERT_NE(model->GetSectDesParPtr(4), nullptr);
    EXPECT_EQ(model->GetSectDesParPtr(4)->GetSecClass(), 1);
    const std::string batch = BatchListing("105,201", concreteLine + steelLine, 121);
    for (const char* part : {"E3", "E4", "Kit     =    0.60"}) EXPECT_TRUE(Has(batch, part)) << part << "\n" << batch;
}

TEST_F(DesignPagesTest, TheConcreteAndBarPagesSendTheirLinesWithTheirDecimals) {
    NewProject(101, 201);
    Read("DPCONCR, 2, 1.40, 1.20, 1.00, 3.50, 3.50, 3.50, \"C2\"");
    DpFactors shown{};
    std::string concrLine, reinfLine;
    Run([&](CPropertySheet& sheet) {
        auto& concr = Active<CDpConcrPage>(sheet, 1);
        SelectSet(concr, 2);
        shown = concr.GetFields();
        // Only the first factor is changed; the line must repeat the other factors and the strains
        // as they were.
        concr.Type(CDpConcrPage::kIdGamma, "1.5");
        concr.Click(kIdParamApply);
        concrLine = concr.GetLastLine();

        using R = CDpBarPage;
        auto& reinf = Active<CDpReinfPage>(sheet, 2);
        reinf.Click(1534);
        // Several values have more digits than the line prints, so the rounding shows: 0.756 is
        // sent as 0.76, 40.26 as 40.3 and 1.23456 as 1.235.
        const std::pair<int, const char*> typed[] = {
            {R::kIdBond, "0.756"},    {R::kIdKt, "1.5"},        {R::kIdWk, "0.3"},      {R::kIdCover, "40.26"},
            {R::kIdGamma, "1.23456"}, {R::kIdGamma + 1, "1.1"}, {R::kIdGamma + 2, "1"}, {R::kIdEps, "5"},
            {R::kIdEps + 1, "5"},     {R::kIdEps + 2, "5"},     {kIdParamName, "R2"},
        };
        for (const auto& [id, text] : typed) reinf.Type(id, text);
        reinf.CheckDlgButton(R::kIdScale, 0);
        reinf.Click(kIdParamApply);
        reinfLine = reinf.GetLastLine();
        // The fields keep what was typed, which the line's decimals cut: leaving asks, and No
        // shows the set as stored.
        answers = {IDNO};
        EXPECT_TRUE(sheet.SetActivePage(1));
        EXPECT_EQ(Active<CDpReinfPage>(sheet, 2).GetDlgItemText(R::kIdBond), "0.76");
        sheet.PressOK();
        ended = true;
    });
    EXPECT_EQ(boxes, std::vector<std::string>{kLeaveQuestion});
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(shown.eps[i], 3.5);
    EXPECT_DOUBLE_EQ(shown.gamma[0], 1.4);
    EXPECT_DOUBLE_EQ(shown.gamma[1], 1.2);
    EXPECT_DOUBLE_EQ(shown.gamma[2], 1.0);
    EXPECT_EQ(concrLine, "DPCONCR, 2, 1.500000, 1.200000, 1.000000, 3.500000, 3.500000, 3.500000, \"C2\"\r\n");
    EXPECT_DOUBLE_EQ(model->GetConcrDesParPtr(2)->GetGamma(1, 0), 1.5);
    // The page and the line give strains in per mille, while the model holds plain ratios: 3.5
    // becomes 0.0035.
    EXPECT_DOUBLE_EQ(model->GetConcrDesParPtr(2)->GetEpslim(1), 0.0035);
    EXPECT_EQ(reinfLine,
              "DPREINF, 2, 0.76, 1.500, 0.300, 40.3, 0, 1.235, 1.100, 1.000, 5.000, 5.000, 5.000, \"R2\"\r\n");
    const CReinfDesPar* r2 = model->GetReinfDesParPtr(2);
    ASSERT_NE(r2, nullptr);
    EXPECT_DOUBLE_EQ(r2->GetBondCoeff(), 0.76);
    EXPECT_DOUBLE_EQ(r2->GetCover(), 40.3);
    // The model takes its values from the line and not from the fields, so it holds the rounded
    // 1.235.
    EXPECT_DOUBLE_EQ(r2->GetGamma(1, 0), 1.235);
    const std::string batch = BatchListing("101,201", concrLine + reinfLine, 112);
    EXPECT_TRUE(Has(batch, "R2")) << batch;
}

// Under 105 a line the interpreter refuses gives its message and changes nothing; the set of the
// number stays as it was.
TEST_F(DesignPagesTest, TheEurocodeBarAndSteelPagesSendTheirLinesAndRefusalsChangeNothing) {
    NewProject(105, 202);
    std::string reinfLine, tendLine, steelLine, steelListed;
    std::vector<std::string> reinfRefusal, tendRefusal;
    Run([&](CPropertySheet& sheet) {
        using G = CDpBarEc2Page;
        auto& reinf = Active<CDpReinfEc2Page>(sheet, 2);
        reinf.Click(1534);
        reinf.Type(kIdParamName, "R2");
        reinf.Click(kIdParamApply);
        reinfLine = reinf.GetLastLine();
        reinf.Type(G::kIdKc, "1.4");
        reinf.Click(kIdParamApply);
        reinfRefusal = boxes;
        boxes.clear();
        // Sets the field back to its valid value after the refused one, so that moving on to the
        // next page leaves no open edit to ask about. The tendon page is treated the same way
        // below.
        reinf.Type(G::kIdKc, "1");

        // On the default set 1 a kc of 1.4 is refused and set 1 keeps its values.
        auto& tend = Active<CDpTendEc2Page>(sheet, 3);
        EXPECT_DOUBLE_EQ(tend.GetFields().bond, 1.6);
        tend.Type(G::kIdKc, "1.4");
        tend.Click(kIdParamApply);
        tendRefusal = boxes;
        boxes.clear();
        tend.Type(G::kIdKc, "1");

        auto& steel = Active<CDpSteelPage>(sheet, 4);
        steel.Click(1534);
        steel.Type(kIdParamName, "S2");
        steel.Click(kIdParamApply);
        steelLine = steel.GetLastLine();
        steelListed = ListText(steel, kIdParamList);
        sheet.PressOK();
        ended = true;
    });
    // The two parameters between the crack width and the first factor are sent empty, which keeps
    // the later ones in their positions.
    EXPECT_EQ(reinfLine, "DPREINF, 2, 0.80, 1.00, 0.300,,, 1.150, 1.000, 1.000, 5.000, 5.000, 5.000, \"R2\"\r\n");
    ASSERT_NE(model->GetReinfDesParPtr(2), nullptr);
    EXPECT_DOUBLE_EQ(model->GetReinfDesParPtr(2)->GetKt(), 1.0);
    ASSERT_EQ(reinfRefusal.size(), 1u);
    // The message counts from the set number: 2 is parameter 1, 0.80 parameter 2, and kc parameter
    // 3.
    EXPECT_TRUE(Has(reinfRefusal[0], "1.4 is not a valid value for parameter number 3: it must be above 0 and at most 1.3")) << reinfRefusal[0];
    ASSERT_EQ(tendRefusal.size(), 1u);
    EXPECT_TRUE(Has(tendRefusal[0], "1.4 is not a valid value for parameter number 3: it must be above 0 and at most 1.3")) << tendRefusal[0];
    EXPECT_DOUBLE_EQ(model->GetPrestDesParPtr(1)->GetKt(), 1.0);
    EXPECT_EQ(steelLine, "DPSTEEL, 2,  1.100, 1.000, 12.000, 12.000, \"S2\"\r\n");
    EXPECT_EQ(steelListed, "     2      \"S2 \"");
    ASSERT_NE(model->GetSteelDesParPtr(2), nullptr);
    EXPECT_DOUBLE_EQ(model->GetSteelDesParPtr(2)->GetEpslim(2), 0.012);

    // A project without prestress design sets: the tendon page's own defaults, which the
    // interpreter refuses (a crack width of 0).
    Run([&](CPropertySheet& sheet) {
        auto& tend = Active<CDpTendEc2Page>(sheet, 3);
        // Removes the only prestress set and closes with OK, so that the removal lasts and the
        // next sheet opens on an empty list.
        tend.Click(1060);
        sheet.PressOK();
        ended = true;
    });
    ASSERT_EQ(model->GetPrestDesParList()->GetCount(), 0);
    // Drops whatever the earlier runs showed, so that the count below covers the next run alone.
    boxes.clear();
    Run([&](CPropertySheet& sheet) {
        auto& tend = Active<CDpTendEc2Page>(sheet, 3);
        tend.Type(kIdParamName, "T1");
        tend.Click(kIdParamApply);
        tendLine = tend.GetLastLine();
    });
    // GetLastLine returns the line that was sent even though the interpreter refused it; that
    // nothing was stored is seen from the count of sets.
    EXPECT_EQ(tendLine, "DPPREST, 1, 2.60, 1.00, 0.000,,, 1.250, 1.100, 1.000, 10.000, 10.000, 0.000, \"T1\"\r\n");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(Has(boxes[0], "0 is not a valid value for parameter number 4: it must be above 0")) << boxes[0];
    EXPECT_EQ(model->GetPrestDesParList()->GetCount(), 0);
}

TEST_F(DesignPagesTest, ReplacingAndDeletingAskAboutResultsAndDeleteThemByLevel) {
    // Every row asks before it acts, and Apply asks even when no field was changed. Section
    // results go in all four cases; frame results go only when the section set is deleted. The
    // question texts are compared literally, with the capital letter that one of them has.
    const struct {
        const char* what;
        int page;
        bool remove;  // Delete instead of Apply
        const char* question;
        bool frameResultsAfter, sectionResultsAfter;
    } rows[] = {
        {"concrete replaced", 1, false, "Replace existing parameter set?\r\nNon-consistent results will be deleted!",
         true, false},
        {"section deleted", 0, true, "Delete parameter set?\r\nNon-consistent results will be deleted!", false, false},
        {"reinforcement deleted", 2, true, "Delete Parameter set?\r\nNon-consistent results will be deleted!", true,
         false},
        {"steel replaced", 4, false, "Replace existing parameter set?\r\nNon-consistent results will be deleted!", true,
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The beam is calculated anew for each row, since the row before has deleted some of its
        // results.
        ReadDesignedBeam();
        boxes.clear();
        answers = {IDYES};
        Run([&](CPropertySheet& sheet) {
            ASSERT_TRUE(sheet.SetActivePage(row.page));
            // A cast to a reference throws if the page is of another class, instead of handing on
            // a null pointer.
            auto& page = dynamic_cast<CParamPage&>(*sheet.GetPage(row.page));
            page.Click(row.remove ? 1060 : kIdParamApply);
            sheet.PressOK();
            ended = true;
        });
        EXPECT_EQ(boxes, std::vector<std::string>{row.question});
        EXPECT_EQ(FrameResults(), row.frameResultsAfter);
        EXPECT_EQ(SectionResults(), row.sectionResultsAfter);
    }
}

// OK on a section page whose edit the interpreter refused asks once more.
TEST_F(DesignPagesTest, OkOfASectionPageAsksAboutUnappliedEdits) {
    NewProject(101, 201);
    answers = {IDYES, IDNO};
    Run([&](CPropertySheet& sheet) {
        auto& page = Active<CDpSectPage>(sheet, 0);
        // A negative length passes the page's own input check, so that the refusal comes from the
        // interpreter.
        page.Type(CDpSectPage::kIdLex, "-2");
        EXPECT_TRUE(sheet.PressOK());
        ended = true;
    });
    // Yes to the first question sends the line, the interpreter refuses it with its message, and
    // the edit is still open, which brings up the second question. The sheet closes all the same
    // and the length stays 0.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], kLeaveQuestion);
    EXPECT_TRUE(Has(boxes[1], "-2 is not a valid value for parameter number 3: it must be at least 0")) << boxes[1];
    EXPECT_EQ(boxes[2], "You have modified data in dialog but not pressed 'Apply'!\r\nApply now data now?");
    EXPECT_DOUBLE_EQ(model->GetSectDesParPtr(1)->GetLeX(), 0.0);
}

TEST_F(DesignPagesTest, CancelRestoresTheSectionConcreteReinforcementAndPrestressListsButNotSteel) {
    NewProject(105, 201);
    EXPECT_EQ(Run([&](CPropertySheet& sheet) {
                  // Adds one set on each of the five pages, so that every list differs from its
                  // state at opening when Cancel comes.
                  for (int i = 0; i < 5; ++i) {
                      ASSERT_TRUE(sheet.SetActivePage(i));
                      auto& page = dynamic_cast<CParamPage&>(*sheet.GetPage(i));
                      page.Click(1534);
                      page.Click(kIdParamApply);
                  }
                  auto& concr = Active<CDpConcrEc2Page>(sheet, 1);
                  concr.SelectItem(kIdParamList, 0);
                  concr.Click(1060);
                  // Changes reach the model at once, while the sheet is still open. Cancel
                  // therefore has to bring back the deleted set as well as remove the added ones.
                  EXPECT_EQ(model->GetConcrDesParPtr(1), nullptr);
              }),
              IDCANCEL);
    // A new project starts with two section sets and one set in each of the other lists, so these
    // counts are the state before the sheet opened. Steel set 2 stays, because the steel list is
    // not restored.
    EXPECT_EQ(model->GetSectDesParList()->GetCount(), 2);
    EXPECT_EQ(model->GetConcrDesParList()->GetCount(), 1);
    EXPECT_NE(model->GetConcrDesParPtr(1), nullptr);
    EXPECT_EQ(model->GetReinfDesParList()->GetCount(), 1);
    EXPECT_EQ(model->GetPrestDesParList()->GetCount(), 1);
    EXPECT_NE(model->GetSteelDesParPtr(2), nullptr);
}

}  // namespace
