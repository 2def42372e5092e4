// The tendon pages of the reinforcement sheet driven headless as a user meets them: the
// cross-section window's "Reinforcement and Tendons" on a project vexa-batch saved from
// examples/prestress-groups.inp (with the ring and the plate of tests/data/prest-pages.inp), and,
// under NS-EN 1992-1-1, from design-rc-beam.inp. The pages are driven by control id; what they
// run is compared with the same lines run through vexa-batch.
#include <gtest/gtest.h>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

#include "design/DesPar.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design_app/DesignApp.h"
#include "design_app/reinforcement_sheet/PrestPages.h"
#include "design_app/reinforcement_sheet/ReinfSheet.h"
#include "design_app/reinforcement_sheet/SectSheetEdit.h"
#include "design_app/section_sheets/AbsReinfPage.h"
#include "design_app/section_sheets/ReinfTypeDlg.h"
#include "design_app/section_sheets/ShearReinfPage.h"
#include "design_app/section_window/SectionDesignDlg.h"
#include "design_app/shell/VexaDesignDoc.h"
#include "design_app/shell/VexaDesignView.h"
#include "design_app/tests/SectionWindowTestSupport.h"
#include "geometry/KeySection.h"
#include "model/Structure.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/Profile.h"
#include "tests/support/BatchRun.h"
#include "tests/support/Describe.h"
#include "tests/support/ProgramShell.h"
#include "tests/support/TestPaths.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

using windowtest::Box;
using windowtest::LinesStarting;

using W = CSectionDesignDlg;
using P = CPrestGroupPage;
using R = CRectPrestressPage;
using G = CGenPrestressPage;
using C = CCircPrestPage;
using A = CAbsPrestPage;
// The program's clock in SetUp and the --time option of the batch runs hold the same moment, so
// the time of day cannot make the program's project and the batch's differ.
constexpr const char* kTime = "2026-12-16T10:15:00";
const std::string kExamples = VEXA_TEST_DATA + "/../../examples/";
const std::string kData = VEXA_TEST_DATA + "/../../design_app/tests/data/";

// The TE and TEAS lines of the section at `place` in a command text.
std::vector<std::string> TendonLines(const std::string& text, const std::string& place) {
    // The comma after TE keeps TEAS lines out of the first search. The TE lines come first and the
    // TEAS lines after them whatever their order in the text, so two results have to agree within
    // each kind, not in how the kinds are mixed.
    std::vector<std::string> out = LinesStarting(text, "TE, " + place + ",");
    for (const std::string& l : LinesStarting(text, "TEAS, " + place + ",")) out.push_back(l);
    return out;
}

// Every field of a section's prestress groups that the pages and the lines set.
std::vector<std::string> Groups(CKeySection& ks) {
    // %.17g prints enough digits to tell any two doubles apart, so comparing two of these texts
    // compares the fields exactly. The coordinates of a group on a free line are not printed; the
    // test that needs them reads them from the group.
    std::vector<std::string> out;
    for (const auto& g : *ks.GetPrestGroupList())
        out.push_back(Format("%d %s t%d p%.17g,%.17g c%.17g,%.17g l%.17g,%.17g s%.17g,%.17g f%d e%d h%.17g ll%d "
                             "k%d tt%d m%d d%d eps%.17g duct%.17g desc%d n%d a%.17g sp%.17g",
                             g->GetNo(), g->GetName().c_str(), g->GetType(), g->GetPointNo1(), g->GetPointNo2(),
                             g->GetCover1(), g->GetCover2(), g->GetLatCover1(), g->GetLatCover2(), g->GetStartSect(),
                             g->GetEndSect(), g->GetFaceConnection(), g->GetSectEdgeCode(), g->GetEffThick(),
                             g->GetLatLocCode(), g->GetCrackFlag(), g->GetTenType(), g->GetPrestMatParNo(),
                             g->GetPrestDesParNo(), g->GetEpssi(), g->GetDuctDiam(), g->GetDescription(),
                             g->GetNumOfCables(), g->GetPrestArea(), g->GetCrackSpacing()));
    return out;
}

class PrestPages : public windowtest::SectionWindowTest {
protected:
    void SetUp() override { Begin("vexa-prest-pages", LocalTime{2026, 12, 16, 10, 15, 0}); }
    // The project of these files, saved by vexa-batch and opened in the design program with its
    // cross-section window.
    void Open(std::vector<std::string> args) {
        // The arguments are taken by value because the options go in front of the caller's file
        // names. The project gets the name p.vmd, which WrittenBack opens again.
        args.insert(args.begin(), {"--time", kTime, "--save", "p.vmd"});
        OpenProject(args);
    }
    void OpenExample() { Open({kExamples + "prestress-groups.inp", kData + "prest-pages.inp"}); }
    // Shows the section named `name` of reference line `line` in the window.
    void Go(int line, const std::string& name) {
        ASSERT_TRUE(w && w->IsWindow());
        // An ASSERT or FAIL in this lambda leaves the lambda, not Go, so the name check at the end
        // is what reports a wrong section. A missing combo box skips the loop and ends in the
        // FAIL.
        auto pick = [&](int id, const std::string& part) {
            auto* box = w->GetControl<CComboBox>(id);
            for (int i = 0; box && i < box->GetCount(); ++i)
                if (box->GetText(i).find(part) != std::string::npos) {
                    ASSERT_TRUE(w->SelectItem(id, i));
                    Pump();
                    return;
                }
            FAIL() << "no entry " << part;
        };
        pick(W::kIdRefLineBox, Format("%5d ", line));
        pick(W::kIdSectionBox, "\"" + name + "\"");
        ASSERT_EQ(w->GetKeySection()->GetName(), name);
    }
    // Opens the sheet on the window's section, shows its tendon tab and runs `drive` on that
    // page; the sheet is cancelled unless `drive` ended it.
    void Run(const std::function<void(CReinfSheet&, P&)>& drive, int tab = 1) {
        // A failed ASSERT here ends the helper before drive is called, but not the test. Tests
        // that record values inside drive and compare them afterwards then still fail, as their
        // variables start out empty or zero.
        ASSERT_TRUE(w && w->IsWindow());
        RunSheet<CReinfSheet>(W::ID_REINFORCEMENT, [&](CReinfSheet& sheet) {
            ASSERT_TRUE(sheet.ClickTab(Tab(sheet, tab)));
            auto* page = dynamic_cast<P*>(sheet.GetActivePage());
            ASSERT_NE(page, nullptr);
            drive(sheet, *page);
        });
    }
    // The sheet's tab of the tendon page (1) or the tendons by coordinates (2): the shear
    // reinforcement page, on every section but a circle, stands before them.
    static int Tab(CReinfSheet& sheet, int tab) {
        // With the shear page at index 1, tab 1 becomes 2 and tab 2 becomes 3, while tab 0 stays
        // 0. A sheet without that page, the circle's, gets the number back unchanged.
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            if (dynamic_cast<CGenShearPage*>(sheet.GetPage(i))) return tab >= i ? tab + 1 : tab;
        return tab;
    }
    static std::vector<std::string> Entries(CDialog& page, int id) {
        std::vector<std::string> out;
        auto* combo = page.GetControl<CComboBox>(id);
        for (int i = 0; combo && i < combo->GetCount(); ++i) out.push_back(combo->GetText(i));
        return out;
    }
    // "(none)" keeps a combo box that is missing or has no selection apart from one whose chosen
    // entry is an empty text.
    static std::string Chosen(CDialog& page, int id) {
        auto* combo = page.GetControl<CComboBox>(id);
        return combo && combo->GetCurSel() >= 0 ? combo->GetText(combo->GetCurSel()) : std::string("(none)");
    }
    // The position of an entry depends on the design code, so tests look entries up by their full
    // text; -1 means that the text is not listed.
    static int IndexOf(CDialog& page, int id, const std::string& text) {
        const std::vector<std::string> e = Entries(page, id);
        for (size_t i = 0; i < e.size(); ++i)
            if (e[i] == text) return static_cast<int>(i);
        return -1;
    }
    // A control that the page does not have counts as disabled.
    static bool Enabled(CDialog& page, int id) { return page.GetDlgItem(id) && page.GetDlgItem(id)->IsWindowEnabled(); }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> out;
        for (const Box& b : boxes) out.push_back(b.text);
        return out;
    }
    // What vexa-batch writes of the saved project.
    std::string WrittenBack() {
        // vexa-batch reads p.vmd from disk, so it sees an edit after the window's save command has
        // run, not before. The EXPECT lets the function go on after a failed run, so the caller's
        // comparison is still reported.
        const auto saved = test::RunBatch({"--open", "p.vmd", "--write", "back.inp"}, dir);
        EXPECT_EQ(saved.exitCode, 0) << saved.out << saved.err;
        return test::ReadWholeFile(dir / "back.inp");
    }
};

// ---- The rectangular page

TEST_F(PrestPages, RectPageShowsTheFaceGroupsAndMakesGroupSixAsTheLinesOfACommandFileDo) {
    OpenExample();
    Go(1, "Beam");
    std::vector<std::string> list, opened, crack;
    std::vector<bool> openedOn, totalOn;
    std::string areaLabel, totalLabel, totalArea, spacing, cables, firstFree, lines;
    double p1 = 0, p2 = 0;
    Run([&](CReinfSheet& sheet, P& page) {
        list = Entries(page, P::kIdGroupList);
        crack = Entries(page, P::kIdCrackList);
        opened = {Chosen(page, P::kIdGroupList),       page.GetDlgItemText(R::kIdCover),
                  page.GetDlgItemText(R::kIdLatCover), page.GetDlgItemText(P::kIdEffThick),
                  page.GetDlgItemText(P::kIdCables),   page.GetDlgItemText(P::kIdArea),
                  page.GetDlgItemText(P::kIdDuct),     page.GetDlgItemText(P::kIdInitStrain),
                  Chosen(page, P::kIdCrackList)};
        // The offset from kIdFace is one less than the face number on the TE line: kIdFace is face
        // 1 and kIdFace + 1, the one expected here, is face 2.
        openedOn = {page.IsDlgButtonChecked(R::kIdFace + 1) != 0,
                    page.IsDlgButtonChecked(P::kIdGivenNumber) != 0,
                    page.IsDlgButtonChecked(P::kIdPostTensioned) != 0,
                    Enabled(page, P::kIdSpacing),
                    Enabled(page, R::kIdInner),
                    Enabled(page, R::kIdOuter),
                    page.IsDlgButtonChecked(R::kIdOuter) != 0,
                    page.IsDlgButtonChecked(R::kIdInner) != 0};
        areaLabel = page.GetDlgItemText(P::kIdAreaLabel);
        // Entry 1 is group 4, given by its total area and a spacing. In that mode the spacing box
        // is open, while the number of cables and the lateral place are greyed, though the number,
        // 5, is still shown.
        ASSERT_TRUE(page.SelectItem(P::kIdGroupList, 1));
        totalLabel = page.GetDlgItemText(P::kIdAreaLabel);
        totalArea = page.GetDlgItemText(P::kIdArea);
        spacing = page.GetDlgItemText(P::kIdSpacing);
        cables = page.GetDlgItemText(P::kIdCables);
        totalOn = {page.IsDlgButtonChecked(P::kIdGivenArea) != 0, Enabled(page, P::kIdCables),
                   Enabled(page, P::kIdLatLoc), Enabled(page, P::kIdSpacing), Enabled(page, R::kIdInner)};
        // The first free number is 1: the section uses 3 and 4, which the list shows, and 5, a
        // group on a free line that this page does not list. The 6 typed over it is unused too, so
        // Apply has nothing to ask.
        page.Click(P::kIdFirstFree);
        firstFree = page.GetDlgItemText(P::kIdGroupNo);
        page.Type(P::kIdGroupNo, "6");
        page.Type(P::kIdName, "Row6");
        page.Click(R::kIdFace);
        // The page has one box for the cover and one for the lateral cover, while TE takes both
        // for either end, so the 100 and the 80 appear twice on the line.
        page.Type(R::kIdCover, "100");
        page.Type(R::kIdLatCover, "80");
        page.Type(P::kIdEffThick, "250");
        // The page still shows the mode of group 4, in which the box for the number of cables is
        // greyed, so the mode is switched before that number is typed.
        page.Click(P::kIdGivenNumber);
        page.Click(P::kIdLatLoc);
        page.Type(P::kIdCables, "3");
        page.Type(P::kIdArea, "140");
        page.Type(P::kIdDuct, "50");
        page.Type(P::kIdInitStrain, "5.5");
        page.SelectItem(P::kIdCrackList, IndexOf(page, P::kIdCrackList, "Calculate crack widths"));
        page.Click(P::kIdPreTensioned);
        ASSERT_TRUE(page.Click(P::kIdApply));
        lines = page.GetLastLines();
        // p1 and p2 stay 0 if Apply made no group, and the comparison with 3 and 4 fails then. The
        // points are not typed on this page; they follow from face 1 on the outer contour.
        if (const CPrestGroup* g = w->GetKeySection()->GetPrestGroupPtr(6))
            p1 = g->GetPointNo1(), p2 = g->GetPointNo2();
        // The group shown is the one applied: leaving asks nothing.
        EXPECT_TRUE(sheet.PressOK());
    });
    EXPECT_EQ(list, (std::vector<std::string>{"     3      \"TENDONS-\"", "     4      \"Top\""}));
    EXPECT_EQ(crack, (std::vector<std::string>{"No crack width calculation", "Calculate crack widths"}));
    EXPECT_EQ(opened, (std::vector<std::string>{"     3      \"TENDONS-\"", "80", "100", "400", "4", "150", "60", "6",
                                                "Calculate crack widths"}));
    // The solid beam's group lies on its outer contour: the greyed Outer face shows chosen.
    EXPECT_EQ(openedOn, (std::vector<bool>{true, true, true, false, false, false, true, false}));
    EXPECT_EQ(areaLabel, "Area per. cable:");
    EXPECT_EQ(totalLabel, "Total cable area:");
    EXPECT_EQ(totalArea, "1200");
    EXPECT_EQ(spacing, "300");
    EXPECT_EQ(cables, "5");
    EXPECT_EQ(totalOn, (std::vector<bool>{true, false, false, true, false}));
    EXPECT_EQ(firstFree, "1");
    EXPECT_EQ(lines, "TE, 1, 5.000, 6, 1, 1, 2, 100, 100, 80, 80, 250, 1, 1, 1, \"Row6\"\r\n"
                     "TEAS, 1, 5.000, 6, 1, 1, 5.50, 50, 1, 3, 140.0\r\n");
    EXPECT_EQ(p1, 3);
    EXPECT_EQ(p2, 4);
    EXPECT_TRUE(boxes.empty()) << BoxTexts().front();
    EXPECT_EQ(w->GetUpdateLevel(), 0);  // committed after the sheet closed

    // Saved, the group writes back as the two lines; the example with them appended makes the
    // same section.
    ASSERT_TRUE(w->ClickToolButton(W::ID_SAVE_DOCUMENT));
    Pump();
    const std::vector<std::string> written = TendonLines(WrittenBack(), "1, 5.000");
    for (const char* line : {"TE, 1, 5.000, 6, 1, 1, 2, 100, 100, 80, 80, 250, 1, 1, 1, \"Row6\"",
                             "TEAS, 1, 5.000, 6, 1, 1, 5.50, 50, 1, 3, 140.0"})
        EXPECT_NE(std::find(written.begin(), written.end(), line), written.end()) << line;
    std::ofstream(dir / "row6.inp", std::ios::binary) << lines;
    const auto batch =
        test::RunBatch({"--time", kTime, "--write", "batch.inp", kExamples + "prestress-groups.inp", "row6.inp"}, dir);
    ASSERT_EQ(batch.exitCode, 0) << batch.out << batch.err;
    EXPECT_EQ(TendonLines(test::ReadWholeFile(dir / "batch.inp"), "1, 5.000"), written);
}

// A group of another placement keeps its number: Apply under it asks, and Yes puts a face group
// in its place.
TEST_F(PrestPages, ApplyUnderTheLineGroupsNumberAsksAndReplacesIt) {
    OpenExample();
    Go(1, "Beam");
    Run([&](CReinfSheet& sheet, P& page) {
        // Group 5 lies on a free line (type 2), so the page does not list it, but its number is
        // taken all the same. The new group gets the fields of group 3, which the page still
        // shows; that is why the added entry is named TENDONS- as well.
        page.Type(P::kIdGroupNo, "5");
        answers = {IDNO};
        // An Apply counts as carried out when the click succeeded and command lines were left
        // behind, so the check accepts a refusal that shows in either of the two.
        EXPECT_FALSE(page.Click(P::kIdApply) && !page.GetLastLines().empty());
        EXPECT_EQ(w->GetKeySection()->GetPrestGroupPtr(5)->GetType(), 2);
        answers = {IDYES};
        ASSERT_TRUE(page.Click(P::kIdApply));
        EXPECT_EQ(w->GetKeySection()->GetPrestGroupPtr(5)->GetType(), 1);
        EXPECT_EQ(page.GetSelGroup(), w->GetKeySection()->GetPrestGroupPtr(5));
        EXPECT_EQ(
            Entries(page, P::kIdGroupList),
            (std::vector<std::string>{"     3      \"TENDONS-\"", "     4      \"Top\"", "     5      \"TENDONS-\""}));
        sheet.PressOK();
    });
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"This group number already exists. Do you wish to replace?",
                                                    "This group number already exists. Do you wish to replace?"}));
    for (const Box& b : boxes) {
        EXPECT_EQ(b.caption, "VexaDesign");
        EXPECT_EQ(b.style, static_cast<unsigned>(MB_YESNO | MB_ICONQUESTION));
    }
    // The checks above looked at the window's section while the sheet was open; this one looks the
    // section up in the model after OK.
    EXPECT_EQ(model->GetKeySectionPtr(1, 5.0)->GetPrestGroupPtr(5)->GetType(), 1);
}

// Each check shows its error box (style 16, the program's title) and changes nothing; the rows
// that pass make their group.
TEST_F(PrestPages, ChecksRefuseInTheirOrderAndChangeNothing) {
    OpenExample();
    // The clicks come first, then the texts in order, then Apply.
    struct Row {
        const char* what;
        const char* section;
        std::vector<int> clicks;
        std::vector<std::pair<int, std::string>> typed;
        const char* message;  // empty: the group is made
    };
    // Where a row has several bad values, the expected text is that of the check that runs first:
    // number before thickness, thickness before area, area before strain, strain before duct,
    // number of cables before section points. A round duct of 10 has an area of about 78.5, less
    // than one cable of 100; when 100 is the group's total, the duct is accepted. Number 7 is
    // free, so no replacing question comes in between. A sector from 300 to 60 is valid: it runs
    // through 0.
    const Row rows[] = {
        {"ID 0", "Beam", {}, {{P::kIdGroupNo, "0"}, {P::kIdEffThick, "0"}}, "The group no. must be higher than zero."},
        {"hcef 0",
         "Beam",
         {},
         {{P::kIdGroupNo, "7"}, {P::kIdEffThick, "0"}, {P::kIdArea, "0"}},
         "The max efficient concrete thickness must be higher than 0."},
        {"area 0",
         "Beam",
         {},
         {{P::kIdGroupNo, "7"}, {P::kIdArea, "0"}, {P::kIdInitStrain, "-1"}},
         "The value of the cable area must be larger than 0."},
        {"strain -0.1",
         "Beam",
         {},
         {{P::kIdGroupNo, "7"}, {P::kIdInitStrain, "-0.1"}, {P::kIdDuct, "1"}},
         "The value of the initial strain can not be negative."},
        {"strain 0", "Beam", {}, {{P::kIdGroupNo, "7"}, {P::kIdInitStrain, "0"}}, ""},
        {"duct 10 for 100 per cable",
         "Beam",
         {},
         {{P::kIdGroupNo, "7"}, {P::kIdDuct, "10"}, {P::kIdArea, "100"}},
         "The duct diameter is too small to fit the actual cable."},
        {"duct 10 for a total of 100",
         "Beam",
         {P::kIdGivenArea},
         {{P::kIdGroupNo, "7"}, {P::kIdDuct, "10"}, {P::kIdArea, "100"}, {P::kIdSpacing, "200"}},
         ""},
        {"spacing 0",
         "Beam",
         {P::kIdGivenArea},
         {{P::kIdGroupNo, "7"}, {P::kIdSpacing, "0"}, {P::kIdCables, "0"}},
         "The center distance value must be larger than 0."},
        {"0 cables",
         "Beam",
         {},
         {{P::kIdGroupNo, "7"}, {P::kIdCables, "0"}},
         "The number of cables must be larger than 0."},
        {"point 5",
         "Slab",
         {},
         {{P::kIdGroupNo, "7"}, {G::kIdPoint2, "5"}, {P::kIdCables, "0"}},
         "The number of cables must be larger than 0."},
        {"point 5, the rest right",
         "Slab",
         {},
         {{P::kIdGroupNo, "7"}, {G::kIdPoint2, "5"}},
         "The section points you have specified are not available."},
        {"point 0",
         "Slab",
         {},
         {{P::kIdGroupNo, "7"}, {G::kIdPoint1, "0"}},
         "The section points you have specified are not available."},
        {"sector 90 to 90",
         "Ring",
         {},
         {{C::kIdStartSect, "90"}, {C::kIdEndSect, "90"}, {P::kIdCables, "2"}, {P::kIdArea, "100"}, {P::kIdDuct, "20"}},
         "The sector values you have specified are identical"},
        {"sector from -10",
         "Ring",
         {},
         {{C::kIdStartSect, "-10"}, {P::kIdCables, "2"}, {P::kIdArea, "100"}, {P::kIdDuct, "20"}},
         "Both sector values must be larger than 0."},
        {"sector 300 to 60",
         "Ring",
         {},
         {{C::kIdStartSect, "300"},
          {C::kIdEndSect, "60"},
          {P::kIdCables, "2"},
          {P::kIdArea, "100"},
          {P::kIdDuct, "20"}},
         ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Go(1, r.section);
        // Taken anew for each row, once Go has shown the row's section, since the sections differ
        // in the groups they start with.
        std::vector<std::string> before = Groups(*w->GetKeySection()), after;
        bool made = false;
        // The start value differs from the expected empty text, so a drive that did not run cannot
        // pass for a refusal.
        std::string lines = "unset";
        Run([&](CReinfSheet&, P& page) {
            // The clicks must go first: choosing the total area is what opens the spacing box that
            // some rows type into.
            for (int id : r.clicks) page.Click(id);
            for (const auto& [id, text] : r.typed) page.Type(id, text);
            // Whatever was shown while the fields were being filled is dropped, so that a refused
            // row has the single box of its Apply to show.
            boxes.clear();
            made = page.Click(P::kIdApply) && !page.GetLastLines().empty();
            lines = page.GetLastLines();
            after = Groups(*w->GetKeySection());
        });
        if (*r.message) {
            EXPECT_FALSE(made);
            // A refused Apply leaves the command lines empty instead of keeping older ones. The
            // style 16 below is MB_ICONERROR with a plain OK button.
            EXPECT_EQ(lines, "");
            EXPECT_EQ(after, before);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, r.message);
            EXPECT_EQ(boxes[0].style, 16u);
            EXPECT_EQ(boxes[0].caption, "VexaDesign");
        } else {
            EXPECT_TRUE(made);
            EXPECT_EQ(after.size(), before.size() + 1);
            EXPECT_TRUE(boxes.empty()) << BoxTexts().front();
        }
        boxes.clear();
    }
}

// Yes to the leave question with input its checks refuse keeps the page, the input and the sheet
// open; No shows the selected group again and lets the sheet close.
TEST_F(PrestPages, InputThatCannotBeAppliedKeepsThePageWhenLeaving) {
    OpenExample();
    Go(1, "Beam");
    Run([&](CReinfSheet& sheet, P& page) {
        // An area of 0 makes the page modified and unfit to apply at the same time. Yes to the
        // leave question runs the checks of Apply, so the area message follows and the page stays,
        // both on a change of tab and on OK.
        page.Type(P::kIdArea, "0");
        answers = {IDYES};
        EXPECT_FALSE(sheet.ClickTab(0) && sheet.GetActivePage() != &page);
        EXPECT_EQ(sheet.GetActivePage(), &page);
        answers = {IDYES};
        EXPECT_FALSE(sheet.PressOK());
        EXPECT_FALSE(sheet.IsSettled());
        EXPECT_EQ(page.GetDlgItemText(P::kIdArea), "0");
        // No loads group 3 again, so the box goes back to 150 and the same OK goes through.
        answers = {IDNO};
        EXPECT_TRUE(sheet.PressOK());
        EXPECT_EQ(page.GetDlgItemText(P::kIdArea), "150");
    });
    // Question and refusal alternate for the change of tab and the first OK; the last OK ends at
    // the question. An answer is queued for the questions, none for the refusals.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                              "You have modified data in dialog but not pressed 'Apply'!\r\nModifications will be "
                              "discarded\r\nDo you wish to apply data now?",
                              "The value of the cable area must be larger than 0.",
                              "You have modified data in dialog but not pressed 'Apply'!\r\nModifications will be "
                              "discarded\r\nDo you wish to apply data now?",
                              "The value of the cable area must be larger than 0.",
                              "You have modified data in dialog but not pressed 'Apply'!\r\nModifications will be "
                              "discarded\r\nDo you wish to apply data now?"}));
    EXPECT_EQ(w->GetUpdateLevel(), 0);
    EXPECT_EQ(model->GetKeySectionPtr(1, 5.0)->GetPrestGroupPtr(3)->GetPrestArea(), 150);
}

TEST_F(PrestPages, RemoveSelectsTheNextGroupAndLastLeavesTheFirstFreeNumber) {
    OpenExample();
    Go(1, "Beam");
    Run([&](CReinfSheet& sheet, P& page) {
        // The page opens on group 3, the first entry. Removing it moves the selection to 4, and
        // removing 4 leaves no selection; the number offered is then 1, the lowest unused one.
        // Group 5 on its free line cannot be picked here, so it is the one group left.
        page.Click(P::kIdRemove);
        EXPECT_EQ(page.GetSelGroup()->GetNo(), 4);
        EXPECT_EQ(page.GetDlgItemText(P::kIdGroupNo), "4");
        page.Click(P::kIdRemove);
        EXPECT_EQ(page.GetSelGroup(), nullptr);
        EXPECT_TRUE(Entries(page, P::kIdGroupList).empty());
        // The line group keeps its number.
        EXPECT_EQ(page.GetDlgItemText(P::kIdGroupNo), "1");
        EXPECT_EQ(w->GetKeySection()->GetPrestGroupList()->size(), 1u);
        sheet.PressOK();
    });
    EXPECT_EQ(model->GetKeySectionPtr(1, 5.0)->GetPrestGroupList()->size(), 1u);
    EXPECT_TRUE(boxes.empty()) << BoxTexts().front();
}

// On the box (tests/data/section-window.inp) inner and outer are the user's: TE's contour 1 is the
// inner outline, 2 the outer one.
TEST_F(PrestPages, HollowRectangleFacesGiveTheirContourAndSectionPoints) {
    // The beam of the example is solid, with inner and outer greyed, so the faces of a hollow
    // section need another project.
    Open({"--codes", "105,202", kExamples + "design-rc-beam.inp", kData + "section-window.inp"});
    Go(1, "Box");
    // The face number follows the radio button: kIdFace + 1 is face 2, + 3 is face 4 and + 2 is
    // face 3, with the contour after it. The section points depend on both: face 2 on the inner
    // outline lies between points 17 and 18, face 4 on the outer one between 4 and 7.
    const struct {
        int face, innerOuter;  // radio ids
        const char* codes;     // face and contour on the TE line
        double p1, p2;
    } rows[] = {
        {R::kIdFace + 1, R::kIdInner, ", 1, 2, 1, ", 17, 18},
        {R::kIdFace + 3, R::kIdOuter, ", 1, 4, 2, ", 4, 7},
        {R::kIdFace + 2, R::kIdInner, ", 1, 3, 1, ", 14, 15},
    };
    int no = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.codes);
        ++no;
        Run([&](CReinfSheet&, P& page) {
            EXPECT_TRUE(Enabled(page, R::kIdInner));
            EXPECT_TRUE(Enabled(page, R::kIdOuter));
            page.Type(P::kIdGroupNo, std::to_string(no));
            page.Click(r.face);
            page.Click(r.innerOuter);
            page.Type(P::kIdEffThick, "200");
            page.Type(P::kIdCables, "2");
            page.Type(P::kIdArea, "100");
            page.Type(P::kIdDuct, "20");
            ASSERT_TRUE(page.Click(P::kIdApply));
            // For the first row the pieces join to "TE, 1, 12.500, 1, 1, 2, 1, ": line, position,
            // group, type, face and contour.
            EXPECT_NE(page.GetLastLines().find(Format("TE, 1, 12.500, %d", no) + r.codes), std::string::npos)
                << page.GetLastLines();
            const CPrestGroup* g = w->GetKeySection()->GetPrestGroupPtr(no);
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->GetPointNo1(), r.p1);
            EXPECT_EQ(g->GetPointNo2(), r.p2);
            // The group reads back as the face it was made on.
            EXPECT_TRUE(page.IsDlgButtonChecked(r.face));
            EXPECT_TRUE(page.IsDlgButtonChecked(r.innerOuter));
        });
        EXPECT_TRUE(boxes.empty()) << BoxTexts().front();
    }
}

// ---- The general page

TEST_F(PrestPages, GeneralPageTicksPointTwoForDifferentCoversAndClearingItWritesPointOnesCovers) {
    OpenExample();
    Go(1, "Slab");
    std::string lines;
    Run([&](CReinfSheet& sheet, P& page) {
        // The slab's group has the covers 80 and 120. This difference is what ticks the box on
        // loading, and the tick opens the boxes of point two.
        EXPECT_TRUE(page.IsDlgButtonChecked(G::kIdPointTwo));
        EXPECT_TRUE(Enabled(page, G::kIdCover2));
        EXPECT_TRUE(Enabled(page, G::kIdLatCover2));
        EXPECT_EQ(page.GetDlgItemText(G::kIdCover1), "80");
        EXPECT_EQ(page.GetDlgItemText(G::kIdCover2), "120");
        EXPECT_EQ(page.GetDlgItemText(G::kIdPoint1), "1");
        EXPECT_EQ(page.GetDlgItemText(G::kIdPoint2), "2");
        // Clearing the tick greys the boxes of point two, and Apply writes the values of point one
        // for both: cover 80 twice and lateral cover 100 twice, so the 120 is gone from the group.
        page.Click(G::kIdPointTwo);
        EXPECT_FALSE(page.IsDlgButtonChecked(G::kIdPointTwo));
        EXPECT_FALSE(Enabled(page, G::kIdCover2));
        EXPECT_FALSE(Enabled(page, G::kIdLatCover2));
        answers = {IDYES};
        ASSERT_TRUE(page.Click(P::kIdApply));
        lines = page.GetLastLines();
        sheet.PressOK();
    });
    // On this page the two values after the type are section points, 1 and 2 here, where a
    // rectangle's line has face and contour. The other fields were not touched and come from the
    // group shown, which is replaced under its own number.
    EXPECT_EQ(lines, "TE, 1, 10.000, 1, 1, 1, 2, 80, 80, 100, 100, 400, 1, 1, 0, \"Row\"\r\n"
                     "TEAS, 1, 10.000, 1, 1, 1, 6.00, 60, 1, 4, 150.0\r\n");
    const CPrestGroup* g = model->GetKeySectionPtr(1, 10.0)->GetPrestGroupPtr(1);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetCover1(), 80);
    EXPECT_EQ(g->GetCover2(), 80);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"This group number already exists. Do you wish to replace?"});
}

// Without a group the plate shows the tendon design set's cover four times and hcef 0, which
// Apply refuses until a thickness is typed.
TEST_F(PrestPages, GeneralPageWithoutGroupsNeedsAThickness) {
    OpenExample();
    Go(1, "Plate");
    std::vector<std::string> shown;
    std::string lines;
    Run([&](CReinfSheet& sheet, P& page) {
        // Read before anything is typed, in the order of the expected list: number 1, the cover 65
        // four times, thickness 0, and 0 for both points.
        for (int id : std::initializer_list<int>{P::kIdGroupNo, G::kIdCover1, G::kIdCover2, G::kIdLatCover1,
                                                 G::kIdLatCover2, P::kIdEffThick, G::kIdPoint1, G::kIdPoint2})
            shown.push_back(page.GetDlgItemText(id));
        EXPECT_FALSE(page.IsDlgButtonChecked(G::kIdPointTwo));
        EXPECT_FALSE(Enabled(page, G::kIdCover2));
        // The points are typed from high to low and the line keeps that order, 4 then 3. By the
        // first Apply points, cables, area and duct are in place, so the thickness of 0 is what it
        // fails on.
        page.Type(G::kIdPoint1, "4");
        page.Type(G::kIdPoint2, "3");
        page.Type(P::kIdCables, "2");
        page.Type(P::kIdArea, "100");
        page.Type(P::kIdDuct, "20");
        EXPECT_FALSE(page.Click(P::kIdApply) && !page.GetLastLines().empty());
        page.Type(P::kIdEffThick, "150");
        ASSERT_TRUE(page.Click(P::kIdApply));
        lines = page.GetLastLines();
        sheet.PressOK();
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "65", "65", "65", "65", "0", "0", "0"}));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"The max efficient concrete thickness must be higher than 0."});
    EXPECT_EQ(lines, "TE, 1, 30.000, 1, 1, 4, 3, 65, 65, 65, 65, 150, 1, 0, 0, \"\"\r\n"
                     "TEAS, 1, 30.000, 1, 1, 1, 0.00, 20, 1, 2, 100.0\r\n");
    ASSERT_EQ(model->GetKeySectionPtr(1, 30.0)->GetPrestGroupList()->size(), 1u);
}

// ---- The circular page

TEST_F(PrestPages, CirclePageStartsANewGroupOnTheWholeCircleAndRunsTheWritersArcLine) {
    OpenExample();
    Go(1, "Ring");
    std::vector<std::string> shown;
    std::string lines;
    Run([&](CReinfSheet& sheet, P& page) {
        for (int id :
             std::initializer_list<int>{P::kIdGroupNo, C::kIdStartSect, C::kIdEndSect, P::kIdCables, P::kIdEffThick})
            shown.push_back(page.GetDlgItemText(id));
        // The new group starts with 0 cables, so the first Apply is refused for that although
        // area, duct and the offered thickness of 100 are valid.
        page.Type(P::kIdArea, "150");
        page.Type(P::kIdDuct, "60");
        EXPECT_FALSE(page.Click(P::kIdApply) && !page.GetLastLines().empty());
        page.Type(P::kIdCables, "8");
        page.Type(C::kIdCover, "75");
        page.Type(P::kIdName, "Outer");
        ASSERT_TRUE(page.Click(P::kIdApply));
        lines = page.GetLastLines();
        EXPECT_EQ(Entries(page, P::kIdGroupList), std::vector<std::string>{"     1      \"Outer\""});
        // Spacing on edge "No", applied under a new number at another cover: not the same place.
        page.Type(P::kIdGroupNo, "2");
        page.Type(C::kIdCover, "60");
        page.Click(C::kIdEdgeNo);
        // No answer is queued: a replacing or same-place question would turn up in the list of
        // boxes, which must hold the one refusal from before. The edge choice No is stored as edge
        // code 2 and has to come back as the same button.
        ASSERT_TRUE(page.Click(P::kIdApply));
        EXPECT_TRUE(page.IsDlgButtonChecked(C::kIdEdgeNo));
        // Unchanged, the group is not reported modified: the sheet closes without a question.
        EXPECT_TRUE(sheet.PressOK());
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "0", "360", "0", "100"}));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"The number of cables must be larger than 0."});
    // Type 3 places the group in a sector, here from 0 to 360. The single cover 75 is followed by
    // an empty field, as on the line of a group placed by coordinates.
    EXPECT_EQ(lines, "TE, 1, 20.000, 1, 3, 0, 360, 1, 1, 75,, 100, 1, 0, 0, \"Outer\"\r\n"
                     "TEAS, 1, 20.000, 1, 1, 1, 0.00, 60, 1, 8, 150.0\r\n");
    CKeySection* ring = model->GetKeySectionPtr(1, 20.0);
    ASSERT_EQ(ring->GetPrestGroupList()->size(), 2u);
    EXPECT_EQ(ring->GetPrestGroupPtr(2)->GetSectEdgeCode(), 2);
    // TE gives a circle's cables lateral covers of its own.
    EXPECT_EQ(ring->GetPrestGroupPtr(1)->GetLatCover1(), 9);
    // After OK the group has its cables laid out, not just its own description.
    EXPECT_FALSE(ring->GetPrestGroupPtr(1)->GetPrestList()->empty());
}

// ---- NS-EN 1992-1-1: the crack widths of the cables are based on a reinforcement group

TEST_F(PrestPages, UnderNorwegianCodeTheCrackListOffersTheReinforcementGroupsOnFaces) {
    Open({"--codes", "105,202", kExamples + "design-rc-beam.inp", kData + "section-window.inp",
          kData + "reinf-sheet.inp"});
    std::vector<std::string> rect, circle;
    std::string line;
    // This section has two reinforcement groups on faces, and both become entries of the crack
    // list behind the two fixed ones.
    Go(0, "R300x500");
    Run([&](CReinfSheet& sheet, P& page) {
        rect = Entries(page, P::kIdCrackList);
        // The design picks the group: crack flag -1, which TE keeps.
        page.Type(P::kIdEffThick, "200");
        page.Type(P::kIdCables, "2");
        page.Type(P::kIdArea, "100");
        page.Type(P::kIdDuct, "20");
        // Entry 0 stands for crack flag -1, not for 0. The -1 has to survive the TE line and the
        // loading back into the page, or the list would show another entry afterwards.
        page.SelectItem(P::kIdCrackList, 0);
        ASSERT_TRUE(page.Click(P::kIdApply));
        line = page.GetLastLines();
        EXPECT_EQ(page.GetSelGroup()->GetCrackFlag(), -1);
        EXPECT_EQ(Chosen(page, P::kIdCrackList), "Based on auto-selected reinf. group");
        sheet.PressOK();
    });
    Go(1, "Ring");
    Run([&](CReinfSheet&, P& page) { circle = Entries(page, P::kIdCrackList); });
    EXPECT_EQ(rect, (std::vector<std::string>{"Based on auto-selected reinf. group", "No crack width calculation",
                                              "Based on reinf. group:      1      \"Bottom\"",
                                              "Based on reinf. group:      2      \"Top\""}));
    // The ring's reinforcement lies in sectors: none of its groups is on a face.
    EXPECT_EQ(circle, std::vector<std::string>{"No crack width calculation"});
    // The text up to the first \r\n is the TE line. The crack flag -1 stands third from its end,
    // before the tendon type and the empty name; the covers were not typed and come out as the
    // page's 50.
    EXPECT_EQ(line.substr(0, line.find("\r\n")), "TE, 0, 1.000, 1, 1, 1, 2, 50, 50, 50, 50, 200, 1, -1, 0, \"\"");
}

// ---- The by-coordinates page, the third tab of a rectangle's sheet

class AbsPrestPage : public PrestPages {
protected:
    // The code pair decides what the crack list offers: under 105,202 reinforcement groups to base
    // the widths on, under 101,201 a plain choice between calculating them or not.
    void OpenRect(const char* codes = "105,202") {
        Open({"--codes", codes, kData + "abs-prest.inp"});
        Go(0, "R400x600");
    }
    // The face page the sheet opens on shows the fixture's group, which has no candidate types,
    // unedited: leaving it asks nothing.
    void RunAbs(const std::function<void(CReinfSheet&, P&)>& drive) {
        // Boxes from earlier in the test are counted first, so the check sees those that the
        // change of tab added. boxes.back() is read when the check fails, and by then there is at
        // least one box.
        const size_t first = boxes.size();
        Run(
            [&](CReinfSheet& sheet, P& page) {
                ASSERT_NE(dynamic_cast<A*>(&page), nullptr);
                EXPECT_EQ(boxes.size(), first) << boxes.back().text;
                drive(sheet, page);
            },
            2);
    }
    // The fields of the group T1.
    static void TypeT1(P& page) {
        // Coordinates are typed in millimetres and stored in metres, -100 as -0.1; the strain is
        // typed in per mille, 5 for 0.005. The click on the given number comes before the number
        // of cables, whose box is greyed in the other mode. The crack entry is found by its text,
        // because it stands second under 105,202 and first under 101,201.
        page.Type(P::kIdName, "T1");
        page.Type(A::kIdInitStrainAbs, "5");
        page.Type(P::kIdDuct, "40");
        page.Type(P::kIdEffThick, "400");
        page.Type(A::kIdCover, "60");
        page.Type(A::kIdX1, "-100");
        page.Type(A::kIdY1, "-150");
        page.Type(A::kIdX2, "100");
        page.Type(A::kIdY2, "-150");
        page.Click(P::kIdLatLoc);
        page.Click(P::kIdGivenNumber);
        page.Type(P::kIdCables, "2");
        page.Type(P::kIdArea, "150");
        page.Click(P::kIdPreTensioned);
        page.SelectItem(P::kIdCrackList, IndexOf(page, P::kIdCrackList, "No crack width calculation"));
    }
};

constexpr const char* kT1Te = "TE, 0, 1.000, 1, 2, -0.100, -0.150, 0.100, -0.150, 60,, 400, 1, 0, 1, \"T1\"";
// The amounts that go with it: group 1, two set numbers, strain 5.00 per mille, duct 40, 1 for a
// given number, 2 cables and 150.0 for each.
constexpr const char* kT1Teas = "TEAS, 0, 1.000, 1, 1, 1, 5.00, 40, 1, 2, 150.0";

TEST_F(AbsPrestPage, OpensOnTheFirstFreeNumberWithTheCrackOptionsOfTheCode) {
    OpenRect();
    std::vector<std::string> opened, crack;
    RunAbs([&](CReinfSheet&, P& page) {
        // Number 1 is free although the reinforcement group "Bottom" uses it: tendons and
        // reinforcement are numbered apart.
        opened = {page.GetDlgItemText(P::kIdGroupNo), page.GetDlgItemText(P::kIdEffThick),
                  page.GetDlgItemText(A::kIdInitStrainAbs), page.GetDlgItemText(A::kIdCover),
                  Chosen(page, P::kIdCrackList)};
        crack = Entries(page, P::kIdCrackList);
    });
    const CPrestDesPar* set = model->GetPrestDesParPtr(1);
    ASSERT_NE(set, nullptr);
    // The expected cover is read from tendon design set 1 of the project, so this holds whatever
    // cover the fixture's set has.
    EXPECT_EQ(opened, (std::vector<std::string>{"1", "400", "0", Format("%g", set->GetCover()),
                                                "Based on auto-selected reinf. group"}));
    EXPECT_EQ(crack, (std::vector<std::string>{"Based on auto-selected reinf. group", "No crack width calculation",
                                               "Based on reinf. group:      1      \"Bottom\""}));
    // The fixture is run through a second time inside one test, because the other code pair needs
    // a project of its own; gtest's own TearDown then closes the second one. The pointer set
    // belongs to the project closed here and must not be used below this line.
    TearDown();
    SetUp();
    OpenRect("101,201");
    RunAbs([&](CReinfSheet&, P& page) { crack = Entries(page, P::kIdCrackList); });
    EXPECT_EQ(crack, (std::vector<std::string>{"No crack width calculation", "Calculate crack widths"}));
}

TEST_F(AbsPrestPage, ApplyMakesTheGroupTheLinesOfACommandFileMakeAndWritesThemBack) {
    OpenRect();
    std::string lines, listed;
    bool selected = false;
    RunAbs([&](CReinfSheet& sheet, P& page) {
        TypeT1(page);
        ASSERT_TRUE(page.Click(P::kIdApply));
        lines = page.GetLastLines();
        listed = Chosen(page, P::kIdGroupList);
        // The applied group has to be the page's choice and also be marked as selected itself.
        selected = page.GetSelGroup() && page.GetSelGroup()->GetSelected();
        EXPECT_TRUE(sheet.PressOK());
    });
    EXPECT_TRUE(boxes.empty()) << BoxTexts().front();
    EXPECT_EQ(lines, std::string(kT1Te) + "\r\n" + kT1Teas + "\r\n");
    EXPECT_EQ(listed, "     1      \"T1\"");
    EXPECT_TRUE(selected);
    const CPrestGroup* g = w->GetKeySection()->GetPrestGroupPtr(1);
    ASSERT_NE(g, nullptr);
    // The crack spacing is taken from the group itself, so it is the one value in this text that
    // is not tested. The strain 0.005 prints as 0.0050000000000000001 at 17 digits. The single
    // cover box gives 60 at both ends; points, lateral covers and sectors are 0 for a group on a
    // free line.
    EXPECT_EQ(Groups(*w->GetKeySection()),
              std::vector<std::string>{Format(
                  "1 T1 t2 p0,0 c60,60 l0,0 s0,0 f0 e0 h400 ll1 k0 tt1 m1 d1 eps0.0050000000000000001 duct40 desc1 "
                  "n2 a150 sp%.17g",
                  g->GetCrackSpacing())});
    // The comparison is exact, so the conversion from millimetres has to yield the very double
    // that -0.1 is.
    EXPECT_EQ(g->GetX1(), -0.1);
    EXPECT_EQ(g->GetY1(), -0.15);
    EXPECT_EQ(g->GetX2(), 0.1);
    EXPECT_EQ(g->GetY2(), -0.15);

    // The same lines in a command file make the same project; saved, the project writes them back.
    ASSERT_TRUE(w->ClickToolButton(W::ID_SAVE_DOCUMENT));
    Pump();
    const std::vector<std::string> written = TendonLines(WrittenBack(), "0, 1.000");
    // The whole list is compared, not searched as for the beam, because T1 is the one tendon group
    // of this section.
    EXPECT_EQ(written, (std::vector<std::string>{kT1Te, kT1Teas}));
    std::ofstream(dir / "t1.inp", std::ios::binary) << lines;
    // The codes are passed again because the lines of the group do not carry them. The result is
    // opened in the same running program, and model goes on pointing into the first document for
    // the comparison below.
    const auto batch = test::RunBatch(
        {"--time", kTime, "--codes", "105,202", "--save", "batch.vmd", kData + "abs-prest.inp", "t1.inp"}, dir);
    ASSERT_EQ(batch.exitCode, 0) << batch.out << batch.err;
    CVexaDesignDoc* other = dynamic_cast<CVexaDesignDoc*>(app->OpenDocumentFile((dir / "batch.vmd").string()));
    ASSERT_NE(other, nullptr);
    // The window adds a working area of its own: the groups are what the lines must match.
    auto groupLines = [](CStructure& s) {
        std::vector<std::string> out;
        for (const std::string& l : Describe(s, true))
            if (l.find(" group ") != std::string::npos) out.push_back(l);
        return out;
    };
    EXPECT_EQ(groupLines(*other->GetStructure()), groupLines(*model));
    const std::vector<std::string> mine = groupLines(*model);
    // Two empty lists would be equal too, so one line has to describe group 1 with its 2 cables.
    EXPECT_TRUE(std::any_of(mine.begin(), mine.end(),
                            [](const std::string& l) { return l.find("prest group 1 kind 1 desc 1 cables 2") != l.npos; }));
}

TEST_F(AbsPrestPage, AmountModesAndTheReadOnlyFrameTendonGroup) {
    OpenRect();
    std::vector<bool> areaOn, frameOn, handOn;
    std::string label;
    RunAbs([&](CReinfSheet& sheet, P& page) {
        TypeT1(page);
        // With the total area given, the spacing takes the place of the number of cables: its box
        // opens, the number and the lateral places are greyed, and the label of the area changes.
        page.Click(P::kIdGivenArea);
        areaOn = {Enabled(page, P::kIdSpacing), Enabled(page, P::kIdCables), Enabled(page, P::kIdLatLoc),
                  Enabled(page, P::kIdLatLoc3)};
        label = page.GetDlgItemText(P::kIdAreaLabel);
        page.Type(P::kIdArea, "900");
        page.Type(P::kIdSpacing, "120");
        ASSERT_TRUE(page.Click(P::kIdApply));
        const CPrestGroup* g = page.GetSelGroup();
        ASSERT_NE(g, nullptr);
        // Description 2 marks a group given by its total area, 1 a group given by its number of
        // cables. The typed spacing is held in the group's crack spacing.
        EXPECT_EQ(g->GetDescription(), 2);
        EXPECT_EQ(g->GetCrackSpacing(), 120);
        EXPECT_EQ(g->GetPrestArea(), 900);
        // A second group, made from a frame tendon: shown read-only.
        page.Type(P::kIdGroupNo, "2");
        page.Type(A::kIdY1, "150");
        page.Type(A::kIdY2, "150");
        page.Click(P::kIdGivenNumber);
        ASSERT_TRUE(page.Click(P::kIdApply));
        // The tendon number is set on the group directly, without the page taking part. Selecting
        // entry 0 and then entry 1 makes the page load group 2 again, now with that number.
        w->GetKeySection()->GetPrestGroupPtr(2)->SetTendonNo(3);
        ASSERT_TRUE(page.SelectItem(P::kIdGroupList, 0));
        ASSERT_TRUE(page.SelectItem(P::kIdGroupList, 1));
        // The group list has to stay open, or the user could not leave the read-only group. Going
        // back to group 1 must open the fields again in that group's own mode: spacing open,
        // number of cables greyed.
        frameOn = {Enabled(page, P::kIdGroupList), Enabled(page, P::kIdApply), Enabled(page, P::kIdRemove),
                   Enabled(page, P::kIdFirstFree), Enabled(page, A::kIdX1), Enabled(page, A::kIdInitStrainAbs),
                   Enabled(page, P::kIdCrackList)};
        ASSERT_TRUE(page.SelectItem(P::kIdGroupList, 0));
        handOn = {Enabled(page, P::kIdApply), Enabled(page, A::kIdX1), Enabled(page, A::kIdInitStrainAbs),
                  Enabled(page, P::kIdSpacing), Enabled(page, P::kIdCables)};
        sheet.PressOK();
    });
    EXPECT_EQ(areaOn, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(label, "Total cable area:");
    EXPECT_EQ(frameOn, (std::vector<bool>{true, false, false, false, false, false, false}));
    EXPECT_EQ(handOn, (std::vector<bool>{true, true, true, true, false}));
}

// Each check shows its error box and keeps the page; the model stays as it was.
TEST_F(AbsPrestPage, BadInputIsRefusedInTheChecksOrder) {
    OpenRect();
    // Taken once for all rows: refused input must not change the model, so the same description
    // has to hold after each of them.
    const std::vector<std::string> before = Describe(*model);
    struct Row {
        std::vector<std::pair<int, std::string>> typed;
        bool givenArea;
        const char* message;
    };
    // TypeT1 fills in a valid group and a row then spoils it with one value, or with two where the
    // end point is moved onto the start point. A round duct of 13 has an area of about 132.7, less
    // than the cable's 150. ABCDEFG has seven characters.
    const Row rows[] = {
        {{{P::kIdGroupNo, "0"}}, false, "The group no. must be higher than zero."},
        {{{P::kIdEffThick, "0"}}, false, "The max efficient concrete thickness must be higher than 0."},
        {{{P::kIdArea, "0"}}, false, "The value of the cable area must be larger than 0."},
        {{{A::kIdInitStrainAbs, "-1"}}, false, "The value of the initial strain can not be negative."},
        {{{P::kIdDuct, "13"}}, false, "The duct diameter is too small to fit the actual cable."},
        {{{P::kIdSpacing, "0"}}, true, "The center distance value must be larger than 0."},
        {{{P::kIdCables, "0"}}, false, "The number of cables must be larger than 0."},
        {{{A::kIdCover, "0"}}, false, "The cover must be larger than 0."},
        {{{A::kIdX2, "-100"}, {A::kIdY2, "-150"}}, false, "The start and end point can't have the same location."},
        {{{P::kIdName, "ABCDEFG"}}, false, "Please enter no more than 6 characters."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.message);
        boxes.clear();
        bool stays = false;
        RunAbs([&](CReinfSheet& sheet, P& page) {
            TypeT1(page);
            // The spacing is checked for a group given by its total area, so that row switches the
            // mode before it types the 0.
            if (r.givenArea) page.Click(P::kIdGivenArea);
            for (const auto& [id, text] : r.typed) page.Type(id, text);
            page.Click(P::kIdApply);
            stays = sheet.GetActivePage() == &page && page.GetLastLines().empty();
        });
        EXPECT_TRUE(stays);
        ASSERT_FALSE(boxes.empty());
        // The first box is the one compared, so a box shown after the Apply does not disturb the
        // check.
        EXPECT_EQ(boxes.front().text, r.message);
        EXPECT_EQ(Describe(*model), before);
    }
}

// TE keeps eight characters of a name, the page six: a group made by TE keeps its longer name
// through the page, while a new name of seven characters is refused.
TEST_F(AbsPrestPage, AGroupsOwnLongerNameIsKeptAndANewOneRefused) {
    // Tendon7 has seven characters, one more than the page takes and one less than TE keeps, so
    // such a name can come in through a command file but not by typing.
    std::ofstream(dir / "t7.inp", std::ios::binary)
        << "TE, 0, 1, 1, 2, -0.1, -0.15, 0.1, -0.15, 60,, 400, 1, 0, 1, \"Tendon7\"\r\n"
           "TEAS, 0, 1, 1, 1, 1, 5, 40, 1, 2, 150\r\n";
    Open({"--codes", "105,202", kData + "abs-prest.inp", "t7.inp"});
    Go(0, "R400x600");
    std::vector<std::string> asked;
    std::string name, kept;
    int cables = 0;
    RunAbs([&](CReinfSheet& sheet, P& page) {
        name = page.GetDlgItemText(P::kIdName);
        // Leaving the unedited page asks nothing; a change applied keeps the name.
        ASSERT_TRUE(sheet.ClickTab(Tab(sheet, 1)));
        ASSERT_TRUE(sheet.ClickTab(Tab(sheet, 2)));
        // Changing another field makes Apply take the untouched long name along. The one answer is
        // for the replacing question, as the group keeps number 1.
        page.Type(P::kIdCables, "3");
        answers = {IDYES};
        EXPECT_TRUE(page.Click(P::kIdApply));
        cables = w->GetKeySection()->GetPrestGroupPtr(1)->GetNumOfCables();
        kept = w->GetKeySection()->GetPrestGroupPtr(1)->GetName();
        asked = BoxTexts();
        // The texts so far are kept in asked, so the first box after this is the refusal. No
        // answer is queued for it, because the name is refused before the replacing question would
        // come.
        boxes.clear();
        page.Type(P::kIdName, "Tendon8");
        page.Click(P::kIdApply);
        EXPECT_EQ(w->GetKeySection()->GetPrestGroupPtr(1)->GetName(), "Tendon7");
    });
    EXPECT_EQ(name, "Tendon7");
    EXPECT_EQ(cables, 3);
    EXPECT_EQ(kept, "Tendon7");
    EXPECT_EQ(asked, std::vector<std::string>{"This group number already exists. Do you wish to replace?"});
    EXPECT_EQ(BoxTexts().at(0), "Please enter no more than 6 characters.");
}

TEST_F(AbsPrestPage, ReplaceSamePlaceAndLeaveQuestions) {
    OpenRect();
    RunAbs([&](CReinfSheet& sheet, P& page) {
        TypeT1(page);
        ASSERT_TRUE(page.Click(P::kIdApply));
        // Kept to compare addresses: replacing puts a new object into the list instead of changing
        // the old one, and the list still has one entry afterwards.
        CPrestGroup* first = page.GetSelGroup();
        // The same number: asked, Yes replaces it where it stood.
        page.Type(P::kIdName, "T1b");
        answers = {IDYES};
        ASSERT_TRUE(page.Click(P::kIdApply));
        EXPECT_NE(page.GetSelGroup(), first);
        EXPECT_EQ(w->GetKeySection()->GetPrestGroupPtr(1)->GetName(), "T1b");
        EXPECT_EQ(w->GetKeySection()->GetPrestGroupList()->size(), 1u);
        // A new number at the same place: asked, No keeps things as they are.
        page.Type(P::kIdGroupNo, "2");
        answers = {IDNO};
        page.Click(P::kIdApply);
        EXPECT_EQ(w->GetKeySection()->GetPrestGroupPtr(2), nullptr);
        // Leaving with a changed field: Yes applies it.
        page.Type(P::kIdGroupNo, "1");
        page.Type(P::kIdCables, "3");
        // Two answers for one change of tab: the first Yes asks for the change to be applied, the
        // second lets that Apply replace group 1.
        answers = {IDYES, IDYES};
        ASSERT_TRUE(sheet.ClickTab(Tab(sheet, 1)));
        EXPECT_EQ(w->GetKeySection()->GetPrestGroupPtr(1)->GetNumOfCables(), 3);
        ASSERT_TRUE(sheet.ClickTab(Tab(sheet, 2)));
        // No drops it and shows the group again.
        page.Type(P::kIdCables, "4");
        // No gives up the 4 and loads the group again at once, so the page already holds 3 when it
        // is read after the change of tab.
        answers = {IDNO};
        ASSERT_TRUE(sheet.ClickTab(Tab(sheet, 1)));
        EXPECT_EQ(page.GetDlgItemText(P::kIdCables), "3");
        // A crack flag no entry carries shows entry 0 and counts as a change.
        w->GetKeySection()->GetPrestGroupPtr(1)->SetCrackFlag(7);
        ASSERT_TRUE(sheet.ClickTab(Tab(sheet, 2)));
        EXPECT_EQ(Chosen(page, P::kIdCrackList), "Based on auto-selected reinf. group");
        answers = {IDNO};
        ASSERT_TRUE(sheet.ClickTab(Tab(sheet, 1)));
        sheet.PressOK();
    });
    EXPECT_TRUE(answers.empty());
    const std::vector<std::string> asked = BoxTexts();
    const std::string leave =
        "You have modified data in dialog but not pressed 'Apply'!\r\nModifications will be discarded\r\n"
        "Do you wish to apply data now?";
    // In order: the replacement by T1b, number 2 at the same place, the change to 3 cables with
    // its leave and replacing questions, the dropped 4, and the crack flag 7.
    EXPECT_EQ(asked, (std::vector<std::string>{
                         "This group number already exists. Do you wish to replace?",
                         "You are trying to make a new group at the same location as the currently selected group. "
                         "\r\nDo you want to continue?",
                         leave, "This group number already exists. Do you wish to replace?", leave, leave}));
}

// ---- The reinforcement-by-coordinates page, which the program's sheet does not show, in a sheet
// of its own on the window's section: the copies of the groups and the two settling calls.

class CAbsReinfTestSheet : public CReinfSheetBase {
public:
    // The groups are copied before the page is added, so the backup holds them as they were before
    // any edit. The window, model and section are borrowed and have to outlive the sheet.
    CAbsReinfTestSheet(CSectionDesignDlg* wnd, CStructure* model, CKeySection* section)
        : CReinfSheetBase("Reinforcement and tendons", wnd, 0) {
        m_pStructure = model;
        m_pKeySection = section;
        CopyList(*section->GetReinfGroupList(), m_backup);
        AddPage(&page);
    }
    void AcceptChanges() override {
        // exchange sets the flag and returns its old value, so whichever of the two calls comes
        // first decides and a later one does nothing. Without it a revert after an accept would
        // work with a backup that is already cleared.
        if (std::exchange(m_settled, true)) return;
        m_backup.clear();
    }
    void RevertChanges() override {
        if (std::exchange(m_settled, true)) return;
        PutBack(*m_pKeySection->GetReinfGroupList(), m_backup);
    }
    // Public so that a script can drive it. As a member it lives as long as the sheet, which was
    // given its address.
    CAbsReinfPage page;

private:
    CKeySection::ReinfGroupList m_backup;
    bool m_settled = false;
};

TEST_F(AbsPrestPage, ReinforcementByCoordinatesInATestSheetBuildsItsGroupDirectly) {
    using R = CAbsReinfPage;
    OpenRect();
    std::vector<std::string> opened;
    std::string noTypes;
    bool replacedBottom = false;
    // The sheet is built directly and not through the window's command, which is why the test
    // commits the section itself at the end.
    CAbsReinfTestSheet sheet(w, model, w->GetKeySection());
    PushModalScript([&](CWnd&) {
        R& page = sheet.page;
        // Number 2 is offered because the face group holds 1. The type list starts empty, and this
        // is what the first Apply below is refused for.
        opened = {page.GetDlgItemText(R::kIdGroupNo), page.GetDlgItemText(R::kIdEffThick),
                  Format("%d", page.GetControl<CComboBox>(R::kIdTypeList)->GetCount())};
        page.Type(R::kIdX1, "-150");
        page.Type(R::kIdY1, "250");
        page.Type(R::kIdX2, "150");
        page.Type(R::kIdY2, "250");
        EXPECT_FALSE(page.Click(R::kIdApply) && page.GetSelGroup());
        noTypes = BoxTexts().empty() ? "" : BoxTexts().front();
        boxes.clear();
        // One candidate type: the first numbered one of the project's types given by number of bundles.
        PushModalScript([](CWnd& wnd) {
            auto& dlg = dynamic_cast<CReinfTypeDlg&>(wnd);
            dlg.Click(CReinfTypeDlg::kIdKindBundles);
            auto* project = dlg.GetControl<CListBox>(CReinfTypeDlg::kIdProjectList);
            ASSERT_GT(project->GetCount(), 0);
            // -1 with false clears the whole selection of a multiple-selection list, so that Add
            // takes just the entry chosen next. rfind with position 0 tests whether the text
            // begins with "No.".
            project->SetSel(-1, false);
            for (int i = 0; i < project->GetCount(); ++i)
                if (project->GetText(i).rfind("No.", 0) == 0) {
                    project->SetSel(i, true);
                    break;
                }
            dlg.Click(CReinfTypeDlg::kIdAdd);
            dlg.Click(IDOK);
        });
        page.Click(R::kIdModifyList);
        EXPECT_EQ(page.GetTypeList().size(), 1u);
        page.Type(R::kIdRotation, "90");
        page.Type(R::kIdInitStrain, "2");
        page.Click(R::kIdApply);
        const CReinfGroup* g = w->GetKeySection()->GetReinfGroupPtr(2);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->GetType(), 2);
        // Typed millimetres arrive as metres, -150 as -0.15; the 90 degrees arrive as radians,
        // about 1.5708, and 2 per mille as 0.002. The comparisons are exact, so the page has to
        // calculate with this same shortened value of pi.
        EXPECT_EQ(g->GetX1(), -0.15);
        EXPECT_EQ(g->GetY1(), 0.25);
        EXPECT_EQ(g->GetX2(), 0.15);
        EXPECT_EQ(g->GetY2(), 0.25);
        EXPECT_EQ(g->GetRotation(), 90 * 3.14159265359 / 180);
        EXPECT_EQ(g->GetEpssi(), 0.002);
        EXPECT_EQ(page.GetSelGroup(), g);
        // Number 1 is the face group: asked, Yes replaces it by a group placed by coordinates.
        page.Type(R::kIdGroupNo, "1");
        answers = {IDYES};
        page.Click(R::kIdApply);
        const CReinfGroup* one = w->GetKeySection()->GetReinfGroupPtr(1);
        // Two groups are left: 2, made above, and 1, now replaced. The empty name shows that
        // "Bottom" was not carried over to the new group.
        replacedBottom = one && one->GetType() == 2 && one->GetName().empty() && w->GetKeySection()->GetReinfGroupList()->size() == 2;
        sheet.PressOK();
    });
    sheet.DoModal();
    // Drops scripts that were not run, such as the one for the type dialog if it did not open, so
    // that a later dialog cannot pick them up.
    ClearModalScripts();
    EXPECT_EQ(opened, (std::vector<std::string>{"2", "400", "0"}));
    EXPECT_EQ(noTypes, "The reinforcement type list is empty. You must define at least one reinforcement type.");
    EXPECT_TRUE(replacedBottom);
    // The class library lays out bundles along a free line only on the design's work sections: on
    // the key section the group's Update fails, and each Apply says so while keeping the group.
    const std::string bundles = "Unable to distribute the bundles in this group! Please check your data!";
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{bundles, "This group number already exists. Do you wish to replace?",
                                                    bundles}));
    EXPECT_TRUE(answers.empty());
    // The window commits the section; saved and written, the groups by coordinates are named as
    // not written rather than written as face groups.
    w->CommitKeySection(1);
    ASSERT_TRUE(w->ClickToolButton(W::ID_SAVE_DOCUMENT));
    Pump();
    const auto saved = test::RunBatch({"--open", "p.vmd", "--write", "x.inp"}, dir);
    // Normal and error output are searched together, so it does not matter on which of them the
    // notice appears.
    EXPECT_NE((saved.out + saved.err).find("lacks the objects of RE"), std::string::npos) << saved.out << saved.err;
    EXPECT_TRUE(LinesStarting(test::ReadWholeFile(dir / "x.inp"), "RE, ").empty());
}

}  // namespace
