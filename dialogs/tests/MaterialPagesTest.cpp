// The material sheet (modal type 2) and the parameter pages' common behaviour, driven by control
// id as a user drives them: the pages by concrete code, the sets each page shows, the lines each
// page sends (compared with the same lines run through vexa-batch), the questions about results,
// Cancel's restore, and the input the pages refuse.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "design/MatPar.h"
#include "dialogs/parameters/MpConcrPages.h"
#include "dialogs/parameters/MpSteelPages.h"
#include "dialogs/tests/ParamSheetTestSupport.h"
#include "model/MemResBase.h"
#include "platform/ui/Controls.h"
#include "reports/ListServer.h"
#include "tests/support/BatchRun.h"

using namespace vx;
using dlgtest::Enabled;
using dlgtest::Has;
using dlgtest::Shown;

namespace {

// The tests compare whole message texts with these constants, line ends included, so a change of
// wording in a dialog has to be repeated here.
constexpr const char* kReplaceWithResults = "Replace existing material?\r\nNon-consistent results will be deleted!";
constexpr const char* kRecalcQuestion =
    "You have modified primary material data (fck, rho), but not recalculated detailed material data!\r\n"
    "Recalculate now?";
constexpr const char* kLeaveQuestion =
    "You have modified data in dialog but not pressed 'Apply'!\r\nModifications will be discarded\r\n"
    "Do you wish to apply data now?";

// ParamSheetTest supplies the machinery: Run opens the sheet, and presses Cancel afterwards unless
// the script has set `ended`. The script runs while the sheet is open, so values needed after it
// closes are copied into locals outside the lambda.
class MaterialPagesTest : public dlgtest::ParamSheetTest {
protected:
    // The concrete listing of the model: what a set of the model holds, as the user reads it.
    std::string ConcreteListing() {
        std::string text;
        // 101 is also the default listing number of BatchListing, so text from here can be
        // searched for in a vexa-batch listing as it stands.
        CListServer(model.get()).MakeListing(101, text);
        return text;
    }
};

// Names a page for comparison with the expected table. Parameter pages report the class name held
// in their row, and the form of code 106 is tested for by its own type. Any other page gives "?",
// which matches no expected name and so fails the comparison.
std::string PageClass(CPropertyPage* page) {
    if (auto* p = dynamic_cast<CParamPage*>(page)) return p->Row().className;
    if (dynamic_cast<CMpConcrAashtoPage*>(page)) return "CMpConcrAashtoPage";
    return "?";
}

TEST_F(MaterialPagesTest, TheSheetHoldsThePagesOfTheConcreteCode) {
    // Expected page classes in tab order. Codes 101, 102 and 104 share one set of pages, 103
    // differs in the concrete page, and 105 and 106 differ from each other in the concrete page
    // but share the Ec2 bar pages.
    const struct {
        int code;
        std::vector<std::string> pages;
    } rows[] = {
        {101, {"CMpConcrPage", "CMpReinfPage", "CMpTendPage", "CMpSteelPage"}},
        {102, {"CMpConcrPage", "CMpReinfPage", "CMpTendPage", "CMpSteelPage"}},
        {103, {"CMpConcrSwePage", "CMpReinfPage", "CMpTendPage", "CMpSteelPage"}},
        {104, {"CMpConcrPage", "CMpReinfPage", "CMpTendPage", "CMpSteelPage"}},
        {105, {"CMpConcrEc2Page", "CMpReinfEc2Page", "CMpTendEc2Page", "CMpSteelPage"}},
        {106, {"CMpConcrAashtoPage", "CMpReinfEc2Page", "CMpTendEc2Page", "CMpSteelPage"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        NewProject(row.code);
        std::vector<std::string> pages, captions;
        std::string caption;
        // The script doesn't set `ended`, so Run cancels the sheet and IDCANCEL is the expected
        // end code for each code in the table.
        EXPECT_EQ(
            Run([&](CPropertySheet& sheet) {
                caption = sheet.GetWindowText();
                for (int i = 0; i < sheet.GetPageCount(); ++i) {
                    pages.push_back(PageClass(sheet.GetPage(i)));
                    captions.push_back(sheet.GetTabCaption(i));
                }
                // Checked before any PageOf call, because PageOf activates the page it returns and
                // would hide a wrong starting tab.
                EXPECT_EQ(sheet.GetActiveIndex(), 0);
                // Code 104 uses the same page class as 101 and 102, so the class name can't show
                // the difference. It lies in the label and in which controls are visible.
                if (row.code == 104) {
                    auto& concrete = PageOf<CMpConcrPage>(sheet, 0);
                    EXPECT_EQ(concrete.GetDlgItemText(CMpConcrPage::kIdFckLabel), "fcu:");
                    // Shown is false for a hidden control and also for an id the page doesn't
                    // have, so these checks accept either. The ids in the next loop must exist and
                    // be visible.
                    for (int id : {CMpConcrPage::kIdDetails, CMpConcrPage::kIdFcck, CMpConcrPage::kIdEpscu,
                                   CMpConcrPage::kIdRh, CMpConcrPage::kIdCalc})
                        EXPECT_FALSE(Shown(concrete, id)) << id;
                    for (int id : {CMpConcrPage::kIdFck, CMpConcrPage::kIdRho, CMpConcrPage::kIdE, CMpConcrPage::kIdV})
                        EXPECT_TRUE(Shown(concrete, id)) << id;
                }
            }),
            IDCANCEL);
        EXPECT_EQ(caption, "Material properties");
        EXPECT_EQ(pages, row.pages);
        EXPECT_EQ(captions, (std::vector<std::string>{"Concrete", "Reinforcement", "Tendons", "Steel"}));
    }
    // A code without pages: nothing shows, the platform's -1.
    model->SetConcrCode(107);
    PushModalScript([](CWnd&) { ADD_FAILURE() << "a sheet without pages showed"; });
    // Modal is called directly, since Run would queue its own script for a sheet that doesn't
    // open. The failing script above stays in the queue when nothing shows, so it has to be
    // cleared before another dialog could pick it up.
    EXPECT_EQ(Modal(2), -1);
    ClearModalScripts();
}

// Under 106 the concrete form is inert: every control does nothing.
TEST_F(MaterialPagesTest, TheConcreteFormOfCode106DoesNothing) {
    NewProject(106);
    const std::string before = ConcreteListing();
    Run([&](CPropertySheet& sheet) {
        CPropertyPage& form = *sheet.GetPage(0);
        // Walks the template instead of a list of ids, so a button, check box or edit field added
        // to the form is exercised without a change here.
        for (const DlgControl& c : form.GetTemplate().controls) {
            if (c.kind == CtlKind::PushButton || c.kind == CtlKind::CheckBox) form.Click(c.id);
            if (c.kind == CtlKind::Edit) form.Type(c.id, "50");
        }
        // The text typed above must not hold the page back: leaving it succeeds, and the empty
        // `boxes` below shows that neither the clicks nor the leaving raised a message.
        EXPECT_TRUE(sheet.SetActivePage(1));
    });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(ConcreteListing(), before);
}

TEST_F(MaterialPagesTest, TheConcretePageShowsASetAndSendsItsLine) {
    NewProject(101, 201);
    std::string line, noLine, listed, curve, afterYes;
    Run([&](CPropertySheet& sheet) {
        auto& page = PageOf<CMpConcrPage>(sheet, 0);
        using P = CMpConcrPage;
        // Set 1 of code 101, the values by hand: fcn = 0.56 * 45 + 2.8 = 28.0, Ecn = 10000 * 28^0.3.
        const std::pair<int, const char*> shown[] = {
            {P::kIdFck, "45.00"},    {P::kIdRho, "2200"},       {P::kIdFcck, "36.00"},  {P::kIdFcn, "28.00"},
            {P::kIdFtn, "2.000"},    {P::kIdAlpha, "1.00e-05"}, {P::kIdEcn, "27173.6"}, {P::kIdEck, "27836.5"},
            {P::kIdEpsco, "2.0120"}, {P::kIdEpscu, "3.4840"},   {P::kIdRh, "70.000"},   {P::kIdE, "27173.6"},
            {P::kIdV, "0.200"},      {kIdParamNo, "1"},
        };
        for (const auto& [id, text] : shown) EXPECT_EQ(page.GetDlgItemText(id), text) << id;
        EXPECT_EQ(page.GetControl<CComboBox>(kIdParamList)->GetText(0), "     1      \"C45\"");

        // 1534 is the "Next" button of the concrete pages. The project holds set 1 alone, so the
        // first free number is 2, and the other fields keep the values of set 1.
        page.Click(1534);
        EXPECT_EQ(page.GetDlgItemText(kIdParamNo), "2");
        page.Type(kIdParamName, "C35");
        page.Type(P::kIdFck, "35");
        // The question opens inside the Click on Apply, so its answer has to be in the queue
        // before that call.
        answers = {IDYES};
        page.Click(kIdParamApply);
        afterYes = boxes.empty() ? "" : boxes.back();
        line = page.GetLastLine();
        // The details after Yes follow the new fck: fcn = 0.56 * 35 + 2.8 = 22.4, and Ecn = 10000
        // * 22.4^0.3 = 25414.1, which E takes too.
        const std::pair<int, const char*> recalculated[] = {
            {P::kIdFcck, "28.00"},  {P::kIdFcn, "22.40"},    {P::kIdFtn, "1.700"},    {P::kIdEcn, "25414.1"},
            {P::kIdEck, "25814.9"}, {P::kIdEpsco, "1.9896"}, {P::kIdEpscu, "3.6510"}, {P::kIdE, "25414.1"},
        };
        for (const auto& [id, text] : recalculated) EXPECT_EQ(page.GetDlgItemText(id), text) << id;
        auto* list = page.GetControl<CComboBox>(kIdParamList);
        ASSERT_EQ(list->GetCount(), 2);
        // Read through the current selection, so this also checks that Apply leaves the new set
        // selected in the list.
        listed = list->GetText(list->GetCurSel());

        // No to the recalculation sends the details shown with the new fck.
        page.SelectItem(kIdParamList, 0);
        // Selecting set 1 above brought its details back into the fields. They must be on show
        // again here, because the answer No sends them unchanged beside the new fck: fcck stays
        // 36.00 although fck is now 35.
        page.Click(1534);
        page.Type(kIdParamNo, "3");
        page.Type(kIdParamName, "C35");
        page.Type(P::kIdFck, "35");
        answers = {IDNO};
        page.Click(kIdParamApply);
        noLine = page.GetLastLine();

        // "List curve..." lists the stored set whose number "ID:" shows; a number no set has
        // lists nothing.
        page.Type(kIdParamNo, "2");
        // The listing is a modal dialog that opens within the Click below, so its script is queued
        // first. It copies the text of control 1 and ends the dialog, which lets the Click return.
        PushModalScript([&](CWnd& w) {
            curve = static_cast<CDialog&>(w).GetDlgItemText(1);
            static_cast<CDialog&>(w).EndDialog(IDOK);
        });
        page.Click(P::kIdListCurve);
        page.Type(kIdParamNo, "9");
        // Runs only if a listing opens by mistake. It still ends that dialog, so the test would
        // fail instead of waiting in it. When nothing opens, the script is left over and is
        // cleared after the Click.
        PushModalScript([&](CWnd& w) {
            ADD_FAILURE() << "a listing of set 9";
            static_cast<CDialog&>(w).EndDialog(IDOK);
        });
        page.Click(P::kIdListCurve);
        ClearModalScripts();
        // Puts back the number of the set applied last, so that OK meets the page as that Apply
        // left it and not with the unused number 9.
        page.Type(kIdParamNo, "3");
        sheet.PressOK();
        // Tells Run that the sheet has already ended, so it doesn't press Cancel after OK. Run
        // sets the flag back to false for the next sheet.
        ended = true;
    });
    EXPECT_EQ(afterYes, kRecalcQuestion);
    // The page sends its fields as the texts they show: fck goes out as the typed "35", fcck as
    // "28.00". After the set number come fck, rho, Eck, fcck, fcn, Ecn, ftn, epsco, epscu, V, E,
    // alpha, RH and the name.
    const std::string expected =
        "MCONCR, 2, 35, 2200, 25814.9, 28.00, 22.40, 25414.1, 1.700, 1.9896, 3.6510, 0.200, 25414.1, 1.00e-05, "
        "70.000, \"C35\"\r\n";
    EXPECT_EQ(line, expected);
    EXPECT_EQ(noLine,
              "MCONCR, 3, 35, 2200, 27836.5, 36.00, 28.00, 27173.6, 2.000, 2.0120, 3.4840, 0.200, 27173.6, 1.00e-05, "
              "70.000, \"C35\"\r\n");
    EXPECT_EQ(listed, "     2      \"C35\"");
    // A search backwards from position 0 can match only at the start, so this tests that the
    // listing begins with the heading.
    EXPECT_EQ(
        curve.rfind("\nCONCRETE MATERIAL STRESS-STRAIN RELATIONSHIP\n\nDESIGN CODE: NS 3473 - 5TH EDITION\n\n", 0), 0u)
        << curve;
    const size_t table = curve.find(std::string(42, '-') + "\n");
    ASSERT_NE(table, std::string::npos);
    int rows = 0;
    // Starts at the line feed that ends the dashed rule and counts one row per step. It stops at a
    // line feed that is the last character of the text, so the end of the final row doesn't add an
    // empty one.
    for (size_t at = curve.find('\n', table); at + 1 < curve.size(); at = curve.find('\n', at + 1)) ++rows;
    EXPECT_EQ(rows, 200);

    // The same line through vexa-batch lists set 2 as the dialog's model lists it.
    const std::string batch = BatchListing("101,201", expected);
    for (const char* part : {"Name:            C35", "fcck    =    28.0", "Ecn     = 25414.1", "Eck     = 25814.9",
                             "Epscu   =    3.65", "m       =   2.257"})
        EXPECT_TRUE(Has(batch, part)) << part << "\n" << batch;
    const std::string mine = ConcreteListing();
    const size_t set2 = mine.find("  ID:    2");
    ASSERT_NE(set2, std::string::npos);
    // Cuts out the block of set 2, from its ID line up to that of set 3, and looks for it
    // unchanged in the batch listing. Set 3, applied with No and kept by OK, marks the end of the
    // block.
    EXPECT_TRUE(Has(batch, mine.substr(set2, mine.find("  ID:    3") - set2))) << mine;
}

TEST_F(MaterialPagesTest, TheEurocodeConcretePageRecalculatesAndSendsNumbers) {
    std::string line, userLine;
    CMpConcrEc2Page::Fields shown, applied, afterUser;
    std::string rhoAfterLwa;
    // No project is made in this test, so it works on the one the fixture set up. That has to be
    // of code 105, the code in the page table whose first page is CMpConcrEc2Page.
    Run([&](CPropertySheet& sheet) {
        auto& page = PageOf<CMpConcrEc2Page>(sheet, 0);
        using E = CMpConcrEc2Page;
        shown = page.GetFields();
        // The cement field of Fields is an index into the combo box, so the text is looked up with
        // it instead of comparing a bare number.
        EXPECT_EQ(page.GetControl<CComboBox>(E::kIdCement)->GetText(page.GetFields().cement), "N");
        EXPECT_EQ(page.IsDlgButtonChecked(E::kIdDefault), 1);
        EXPECT_FALSE(Enabled(page, E::kIdE));
        EXPECT_FALSE(Enabled(page, E::kIdRho));

        page.Click(1534);
        page.Type(E::kIdFck, "45");
        page.Type(kIdParamName, "B45");
        page.Click(kIdParamApply);
        line = page.GetLastLine();
        applied = page.GetFields();

        // Clearing the default box opens E for typing. "ID:" still shows 2, so the next Apply
        // replaces the set just added, this time with a modulus of its own.
        page.Click(E::kIdDefault);
        EXPECT_TRUE(Enabled(page, E::kIdE));
        page.Type(E::kIdE, "33000");
        page.Click(kIdParamApply);
        userLine = page.GetLastLine();
        afterUser = page.GetFields();

        // The first click opens rho and the second closes it again. The typed 1500 must not
        // survive the second click: the field returns to 2200.
        page.Click(E::kIdLwa);
        EXPECT_TRUE(Enabled(page, E::kIdRho));
        page.Type(E::kIdRho, "1500");
        page.Click(E::kIdLwa);
        EXPECT_FALSE(Enabled(page, E::kIdRho));
        rhoAfterLwa = page.GetDlgItemText(E::kIdRho);
    });
    EXPECT_DOUBLE_EQ(shown.fck, 35.0);
    EXPECT_DOUBLE_EQ(shown.k2, 0.15);
    EXPECT_DOUBLE_EQ(shown.rho, 2200.0);
    // The modulus is 22000 * (fcm / 10)^0.3 with fcm = fck + 8: for fck 35 this is 22000 * 4.3^0.3
    // = 34077.
    EXPECT_NEAR(shown.e, 34077.0, 0.5);
    EXPECT_NEAR(applied.fckCube, 55.0, 1e-9);
    EXPECT_NEAR(applied.fcm, 53.0, 1e-9);
    // For fck 45, fcm = 53 and 22000 * 5.3^0.3 = 36283.
    EXPECT_NEAR(applied.ecm, 36283.0, 0.5);
    // With the default box ticked the line carries -1 in the place of E, not the calculated 36283.
    // In the line after it, the typed 33000 stands there.
    EXPECT_EQ(line, "MCONCR, 2, 45.000000, 0, 2200.000000, 0.200000, -1, 1, 0.150000, \"B45\"\r\n");
    EXPECT_EQ(userLine, "MCONCR, 2, 45.000000, 0, 2200.000000, 0.200000, 33000.000000, 1, 0.150000, \"B45\"\r\n");
    EXPECT_DOUBLE_EQ(afterUser.e, 33000.0);
    EXPECT_EQ(rhoAfterLwa, "2200");
    // Cancel took the applied sets back.
    EXPECT_EQ(model->GetConcrMatParPtr(2), nullptr);

    // Cancel has removed set 2 from the model, so the line caught while the sheet was open is run
    // in a new project to show that it gives the same values.
    const std::string batch = BatchListing("105,201", line);
    for (const char* part : {"B45", "fck        =   45.00", "Ecm     =   36283", "fctm       =    3.80"})
        EXPECT_TRUE(Has(batch, part)) << part << "\n" << batch;
}

TEST_F(MaterialPagesTest, TheSteelPagesSendTheirLines) {
    std::string reinf, tend, graded, user;
    Run([&](CPropertySheet& sheet) {
        using G = CMpBarEc2Page;
        auto& r = PageOf<CMpReinfEc2Page>(sheet, 1);
        // 1009 is the "Next" button on the reinforcement, tendon and steel pages. The concrete
        // pages use 1534.
        r.Click(1009);
        r.Type(G::kIdStrength, "550");
        // Picking a class works out ft and epsud from the strength typed before it: 550 * 1.02 =
        // 561, with a strain of 20. While such a class is chosen, the ft field is closed.
        r.Click(G::kIdClass + 1);
        EXPECT_DOUBLE_EQ(r.GetFields().ft, 561.0);
        EXPECT_DOUBLE_EQ(r.GetFields().epsud, 20.0);
        EXPECT_EQ(r.GetDlgItemText(G::kIdStrength), "550");
        EXPECT_FALSE(Enabled(r, G::kIdFt));
        r.Type(kIdParamName, "B550B");
        r.Click(kIdParamApply);
        reinf = r.GetLastLine();

        auto& t = PageOf<CMpTendEc2Page>(sheet, 2);
        // The tendon page uses the same control ids as the reinforcement page but doesn't show the
        // second class button.
        EXPECT_FALSE(Shown(t, G::kIdClass + 1));
        t.Click(1009);
        t.Type(G::kIdStrength, "1670");
        t.Click(G::kIdClassOther);
        EXPECT_TRUE(Enabled(t, G::kIdFt));
        // Going through the "other" class opens ft, and returning to the first class must
        // calculate it again: 1670 * 1.04 = 1736.8, with a strain of 10.
        t.Click(G::kIdClass);
        EXPECT_DOUBLE_EQ(t.GetFields().ft, 1736.8);
        EXPECT_DOUBLE_EQ(t.GetFields().epsud, 10.0);
        t.Type(kIdParamName, "Y1860");
        t.Click(kIdParamApply);
        tend = t.GetLastLine();

        using T = CMpSteelPage;
        auto& s = PageOf<CMpSteelPage>(sheet, 3);
        // A listed grade fills in the strengths and closes the eight property fields. The line
        // sent for it therefore holds the number, the grade and the name, but no values.
        s.SelectItem(T::kIdGrade, 4);
        EXPECT_EQ(s.GetDlgItemText(T::kIdFy), "355.0");
        EXPECT_EQ(s.GetDlgItemText(T::kIdFu), "490.0");
        for (int id : {T::kIdFy, T::kIdFu, T::kIdEs, T::kIdRho, T::kIdAlpha, T::kIdEpsu, T::kIdE, T::kIdV})
            EXPECT_FALSE(Enabled(s, id)) << id;
        s.Click(1009);
        s.Type(kIdParamName, "S355N");
        s.Click(kIdParamApply);
        graded = s.GetLastLine();

        // Entry 14 opens the same eight fields, and the line then carries the typed texts as they
        // stand, such as 1.2E-5.
        s.SelectItem(T::kIdGrade, 14);
        for (int id : {T::kIdFy, T::kIdFu, T::kIdEs, T::kIdRho, T::kIdAlpha, T::kIdEpsu, T::kIdE, T::kIdV})
            EXPECT_TRUE(Enabled(s, id)) << id;
        const std::pair<int, const char*> typed[] = {
            {T::kIdFy, "235"},     {T::kIdEs, "210000"},    {T::kIdRho, "7850"}, {T::kIdFu, "360"},
            {T::kIdEpsu, "12.00"}, {T::kIdAlpha, "1.2E-5"}, {T::kIdV, "0.3"},    {T::kIdE, "210000"},
            {kIdParamNo, "3"},     {kIdParamName, "UD"},
        };
        for (const auto& [id, text] : typed) s.Type(id, text);
        s.SetDlgItemText(T::kIdEy, "0");
        s.Click(kIdParamApply);
        user = s.GetLastLine();
        // OK keeps the sets, which the model checks after the sheet need. Cancel would take the
        // reinforcement set back.
        sheet.PressOK();
        ended = true;
    });
    EXPECT_EQ(reinf, "MREINF, 2, 550.000000, 200000.000000, 20.000000, 2, 1, 561.000000, \"B550B\"\r\n");
    EXPECT_EQ(tend, "MPREST, 2, 1670.000000, 195000.000000, 10.000000, 1, 1, 1736.800000, \"Y1860\"\r\n");
    EXPECT_EQ(graded, "MSTEEL, 2, S355N, \"S355N\"\r\n");
    EXPECT_EQ(user, "MSTEEL, 3, 235, 210000, 7850, 360, 12.00, 1.2E-5, 0.3, 210000, 0, \"UD\"\r\n");
    ASSERT_NE(model->GetReinfMatParPtr(2), nullptr);
    EXPECT_EQ(model->GetReinfMatParPtr(2)->GetClass(), 2);
    // The model holds strengths at 1000 times the number on the page: 561.0 there is 561000 here.
    EXPECT_DOUBLE_EQ(model->GetReinfMatParPtr(2)->GetFt(), 561000.0);
    ASSERT_NE(model->GetSteelMatParPtr(2), nullptr);
    EXPECT_EQ(model->GetSteelMatParPtr(2)->GetCalcOption(), 10302);
    EXPECT_DOUBLE_EQ(model->GetSteelMatParPtr(2)->GetFb(), 490000.0);
    ASSERT_NE(model->GetSteelMatParPtr(3), nullptr);
    EXPECT_DOUBLE_EQ(model->GetSteelMatParPtr(3)->GetFb(), 360000.0);

    // A reinforcement set of a class of its own shows "User defined" with its boxes open.
    Read("MREINF, 5, 500, 200000, 10, 4, 2, 540, \"U\"");
    // In the line just read, class 4 makes the page tick its "other" class and curve 2 makes it
    // tick curve B. Run has reset `ended`, so this sheet is cancelled.
    Run([&](CPropertySheet& sheet) {
        using G = CMpBarEc2Page;
        auto& r = PageOf<CMpReinfEc2Page>(sheet, 1);
        auto* list = r.GetControl<CComboBox>(kIdParamList);
        r.SelectItem(kIdParamList, list->GetCount() - 1);
        EXPECT_EQ(list->GetText(list->GetCurSel()), "     5      \"U \"");
        EXPECT_EQ(r.IsDlgButtonChecked(G::kIdClassOther), 1);
        EXPECT_EQ(r.IsDlgButtonChecked(G::kIdCurveB), 1);
        EXPECT_TRUE(Enabled(r, G::kIdFt));
        EXPECT_TRUE(Enabled(r, G::kIdEpsud));
        EXPECT_DOUBLE_EQ(r.GetFields().ft, 540.0);
    });

    // The text pages of code 104 name their rows by the code.
    NewProject(104);
    Run([&](CPropertySheet& sheet) {
        auto& r = PageOf<CMpReinfPage>(sheet, 1);
        EXPECT_EQ(r.GetDlgItemText(CMpBarPage::kIdStrengthCaption), "Characteristic strength:");
        EXPECT_EQ(r.GetDlgItemText(CMpBarPage::kIdStrengthLabel), "fy:");
        EXPECT_EQ(r.GetDlgItemText(CMpBarPage::kIdModulusLabel), "Es:");
        auto& t = PageOf<CMpTendPage>(sheet, 2);
        EXPECT_EQ(t.GetDlgItemText(CMpBarPage::kIdStrengthLabel), "fpu:");
        EXPECT_EQ(t.GetDlgItemText(CMpBarPage::kIdStrainLabel), "Epspu:");
    });
}

// "Next" takes the first free number on every page; applying it copies the shown set.
TEST_F(MaterialPagesTest, NextTakesTheFirstFreeNumberAndApplyLeavesTheOthersAlone) {
    // With set 1 of the new project, the lines leave sets 1, 2 and 4, so the first free number is
    // the gap at 3 and not 5 after the highest.
    const struct {
        int code, page, nextId;
        const char* lines;
    } rows[] = {
        {101, 0, 1534, "MCONCR, 2, 35, 2200\nMCONCR, 4, 55, 2200"}, {105, 0, 1534, "MCONCR, 2, 30\nMCONCR, 4, 40"},
        {101, 1, 1009, "MREINF, 2, 400\nMREINF, 4, 600"},           {105, 2, 1009, "MPREST, 2, 1500\nMPREST, 4, 1600"},
        {101, 3, 1009, "MSTEEL, 2, 275\nMSTEEL, 4, 420, 210000, 7850, 520"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lines);
        NewProject(row.code, 201);
        Read(row.lines);
        const std::string before = ConcreteListing();
        std::string no, line;
        Run([&](CPropertySheet& sheet) {
            // An ASSERT inside the script leaves the script alone. Run then still cancels the
            // sheet, and the checks after it go on.
            ASSERT_TRUE(sheet.SetActivePage(row.page));
            auto& page = dynamic_cast<CParamPage&>(*sheet.GetPage(row.page));
            page.Click(row.nextId);
            no = page.GetDlgItemText(kIdParamNo);
            // Applied without an edit: fck is unchanged, so the recalculation question doesn't
            // come and `boxes` must stay empty.
            page.Click(kIdParamApply);
            line = page.GetLastLine();
            auto* list = page.GetControl<CComboBox>(kIdParamList);
            EXPECT_EQ(list->GetCount(), 4);
            // The item data of a list entry is the set number, not its position.
            EXPECT_EQ(list->GetItemData(list->GetCurSel()), 3);
            sheet.PressOK();
            ended = true;
        });
        EXPECT_EQ(no, "3");
        // The text after << is evaluated only when the check fails, so front() isn't called on an
        // empty collection.
        EXPECT_TRUE(boxes.empty()) << boxes.front();
        EXPECT_TRUE(Has(line, ", 3, ")) << line;
        if (row.page == 0) {
            EXPECT_NE(model->GetConcrMatParPtr(3), nullptr);
            // Compares 200 characters from the ID line of set 2 on, to show that adding set 3 left
            // its neighbour as it was.
            EXPECT_TRUE(Has(ConcreteListing(), before.substr(before.find("  ID:    2"), 200)));
        }
    }
}

TEST_F(MaterialPagesTest, ReplacingAndDeletingAskAboutResultsAndDeleteThemByLevel) {
    // No results: a replacement asks nothing.
    NewProject(101, 201);
    Run([&](CPropertySheet& sheet) {
        auto& page = PageOf<CMpConcrPage>(sheet, 0);
        page.Type(kIdParamName, "Other");
        page.Click(kIdParamApply);
        EXPECT_EQ(model->GetConcrMatParPtr(1)->GetName(), "Other");
        sheet.PressOK();
        ended = true;
    });
    EXPECT_TRUE(boxes.empty());

    // How far the deletion reaches depends on the material: concrete and steel take frame and
    // section results, reinforcement takes section results alone. The answer No keeps both.
    const struct {
        const char* what;
        int page;
        int answer;
        bool frameResultsAfter, sectionResultsAfter;
    } rows[] = {
        {"concrete, Yes", 0, IDYES, false, false},
        {"concrete, No", 0, IDNO, true, true},
        {"reinforcement, Yes", 1, IDYES, true, false},
        {"steel, Yes", 3, IDYES, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row solves and designs the beam afresh, because a row answered with Yes has deleted
        // results the next one needs.
        ReadDesignedBeam();
        boxes.clear();
        answers = {row.answer};
        std::string listed;
        // This sheet ends with Cancel, and the result counts are taken afterwards. Deleted results
        // thus stay deleted even when the sheet is cancelled.
        Run([&](CPropertySheet& sheet) {
            ASSERT_TRUE(sheet.SetActivePage(row.page));
            auto& page = dynamic_cast<CParamPage&>(*sheet.GetPage(row.page));
            page.Type(kIdParamName, "Replaced");
            page.Click(kIdParamApply);
            auto* list = page.GetControl<CComboBox>(kIdParamList);
            listed = list->GetText(list->GetCurSel());
        });
        // No keeps the set as it was.
        EXPECT_EQ(Has(listed, "Replaced"), row.answer == IDYES) << listed;
        EXPECT_EQ(boxes, std::vector<std::string>{kReplaceWithResults});
        EXPECT_EQ(FrameResults(), row.frameResultsAfter);
        EXPECT_EQ(SectionResults(), row.sectionResultsAfter);
    }

    // Locked results: the short question, and the results stay; a deletion asks nothing.
    ReadDesignedBeam();
    // -1 is the locked state. One answer is queued, for the replacement: adding a set and deleting
    // it with 1245, the delete button, must ask nothing, and the single entry expected in `boxes`
    // checks that.
    model->SetConsistStatus(-1);
    boxes.clear();
    answers = {IDYES};
    Run([&](CPropertySheet& sheet) {
        auto& page = PageOf<CMpReinfPage>(sheet, 1);
        page.Type(kIdParamName, "Locked");
        page.Click(kIdParamApply);
        page.Click(1009);
        page.Click(kIdParamApply);
        page.Click(1245);
        sheet.PressOK();
        ended = true;
    });
    EXPECT_EQ(boxes, std::vector<std::string>{"Replace existing material?"});
    EXPECT_TRUE(FrameResults());
    EXPECT_TRUE(SectionResults());

    // With results and a deletion: the deletion question.
    model->SetConsistStatus(1);
    // The locked run kept the results, so the beam needn't be read again before this deletion.
    boxes.clear();
    answers = {IDYES};
    Run([&](CPropertySheet& sheet) {
        auto& page = PageOf<CMpTendPage>(sheet, 2);
        page.Click(1245);
        sheet.PressOK();
        ended = true;
    });
    EXPECT_EQ(boxes, std::vector<std::string>{"Delete material?\r\nNon-consistent results will be deleted!"});
    EXPECT_FALSE(SectionResults());
}

TEST_F(MaterialPagesTest, LeavingAPageAsksOnlyAboutEditsAndDeletingTheLastSetEmptiesTheList) {
    NewProject(101, 201);
    std::string text;
    Run([&](CPropertySheet& sheet) {
        // Deleting the only tendon set: an empty list without a selection; leaving asks nothing.
        auto& tend = PageOf<CMpTendPage>(sheet, 2);
        ASSERT_EQ(tend.GetControl<CComboBox>(kIdParamList)->GetCount(), 1);
        tend.Click(1245);
        EXPECT_EQ(tend.GetControl<CComboBox>(kIdParamList)->GetCount(), 0);
        EXPECT_EQ(tend.GetControl<CComboBox>(kIdParamList)->GetCurSel(), -1);
        // With no set selected, typing doesn't count as an edit, so leaving the page asks nothing.
        tend.Type(CMpBarPage::kIdFsk, "1500");
        EXPECT_TRUE(sheet.SetActivePage(1));
        EXPECT_TRUE(boxes.empty());

        // An edit: leaving asks; No shows the set again.
        auto& reinf = PageOf<CMpReinfPage>(sheet, 1);
        text = reinf.GetDlgItemText(CMpBarPage::kIdFsk);
        reinf.Type(CMpBarPage::kIdFsk, "450");
        // The leave question is raised inside SetActivePage, so the answer is queued before the
        // page change. No discards the 450, and the field shows the stored strength again.
        answers = {IDNO};
        EXPECT_TRUE(sheet.SetActivePage(0));
        EXPECT_EQ(boxes, std::vector<std::string>{kLeaveQuestion});
        EXPECT_EQ(reinf.GetDlgItemText(CMpBarPage::kIdFsk), text);
        // Yes applies.
        PageOf<CMpReinfPage>(sheet, 1).Type(CMpBarPage::kIdFsk, "450");
        answers = {IDYES};
        EXPECT_TRUE(sheet.SetActivePage(0));
        sheet.PressOK();
        ended = true;
    });
    // OK kept both changes: the deletion, and the 450 applied by answering Yes on leaving, held as
    // 450000.
    EXPECT_EQ(model->GetPrestMatParPtr(1), nullptr);
    EXPECT_DOUBLE_EQ(model->GetReinfMatParPtr(1)->GetFsk(), 450000.0);
}

TEST_F(MaterialPagesTest, CancelRestoresTheConcreteReinforcementAndTendonListsButNotSteel) {
    NewProject(101, 201);
    const std::string concrete = ConcreteListing();
    const int reinfSets = model->GetReinfMatParList()->GetCount();
    const double fsk = model->GetReinfMatParPtr(1)->GetFsk();
    EXPECT_EQ(Run([&](CPropertySheet& sheet) {
                  auto& c = PageOf<CMpConcrPage>(sheet, 0);
                  // Adds concrete set 2, then selects and deletes set 1, so the restore has to
                  // remove one set and bring another back.
                  c.Click(1534);
                  c.Click(kIdParamApply);
                  c.SelectItem(kIdParamList, 0);
                  c.Click(1245);
                  auto& r = PageOf<CMpReinfPage>(sheet, 1);
                  // Changes reinforcement set 1 and then adds set 2, so both the values and the
                  // number of sets must be restored.
                  r.Type(CMpBarPage::kIdFsk, "400");
                  r.Click(kIdParamApply);
                  r.Click(1009);
                  r.Click(kIdParamApply);
                  auto& s = PageOf<CMpSteelPage>(sheet, 3);
                  s.Click(1009);
                  s.Click(kIdParamApply);
                  // Shows that Apply had already reached the model while the sheet was open.
                  // Without this, the comparisons below could pass with nothing to restore.
                  EXPECT_NE(model->GetReinfMatParPtr(2), nullptr);
              }),
              IDCANCEL);
    EXPECT_EQ(ConcreteListing(), concrete);
    EXPECT_EQ(model->GetReinfMatParList()->GetCount(), reinfSets);
    EXPECT_DOUBLE_EQ(model->GetReinfMatParPtr(1)->GetFsk(), fsk);
    EXPECT_NE(model->GetSteelMatParPtr(2), nullptr);
}

// Bad input: the message, the page stays, and the model keeps its sets.
TEST_F(MaterialPagesTest, RefusedInputChangesNothing) {
    // Each row makes one bad entry on the first page and names the message it must raise. A comma,
    // a line end or a double quote would break up the command line the page sends, where commas
    // part the fields and quotes enclose the name. "abc" holds none of these, so it passes the
    // page and is refused by the interpreter.
    const struct {
        const char* what;
        int code;
        std::function<void(CDialog& page)> type;
        const char* message;
        int focus;  // the field that takes the focus; 0: not checked
    } rows[] = {
        {"ID above 36000", 101, [](CDialog& p) { p.Type(kIdParamNo, "36001"); },
         "Please enter an integer between 1 and 36000.", kIdParamNo},
        {"rho below 800", 105,
         [](CDialog& p) {
             // Opens the rho field, which is closed until this box is ticked.
             p.Click(CMpConcrEc2Page::kIdLwa);
             p.Type(CMpConcrEc2Page::kIdRho, "700");
         },
         "Please enter a number between 800 and 2200.", CMpConcrEc2Page::kIdRho},
        {"fck not a number", 105, [](CDialog& p) { p.Type(CMpConcrEc2Page::kIdFck, "x"); }, "Please enter a number.",
         CMpConcrEc2Page::kIdFck},
        {"a comma in fck", 101, [](CDialog& p) { p.Type(CMpConcrPage::kIdFck, "4,5"); }, kPromptParamText,
         CMpConcrPage::kIdFck},
        {"a command after a line end", 101, [](CDialog& p) { p.Type(CMpConcrPage::kIdRh, "70\r\nCLEAR"); },
         kPromptParamText, CMpConcrPage::kIdRh},
        {"a double quote in the name", 101, [](CDialog& p) { p.Type(kIdParamName, "C\"45"); }, kPromptParamName,
         kIdParamName},
        {"fck that the interpreter refuses", 101, [](CDialog& p) { p.Type(CMpConcrPage::kIdFck, "abc"); },
         "'abc' is not a valid value, alias or expression!", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        NewProject(row.code, 201);
        const std::string before = ConcreteListing();
        boxes.clear();
        int focus = 0, active = -1;
        std::string during;
        Run([&](CPropertySheet& sheet) {
            CDialog& page = *sheet.GetPage(0);
            row.type(page);
            // The recalculation question of a changed fck: No, the fields as they stand.
            if (row.code == 101) answers = {IDNO};
            page.Click(kIdParamApply);
            // Not every row raises the recalculation question, so an unused No is removed before
            // the sheet is cancelled.
            answers.clear();
            focus = CWnd::GetFocus() ? CWnd::GetFocus()->GetDlgCtrlID() : 0;
            active = sheet.GetActiveIndex();
            // Taken while the sheet is open, because Cancel restores the concrete sets and would
            // hide a change made by the refused input.
            during = ConcreteListing();
        });
        // Stops here if no message came, since back() on an empty collection is undefined. The
        // last box is the one examined because the recalculation question can come before the
        // message.
        ASSERT_FALSE(boxes.empty());
        EXPECT_TRUE(Has(boxes.back(), row.message)) << boxes.back();
        EXPECT_EQ(active, 0);
        if (row.focus) {
            EXPECT_EQ(focus, row.focus);
        }
        EXPECT_EQ(during, before);
    }
}

}  // namespace
