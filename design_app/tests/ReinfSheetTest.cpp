// The reinforcement sheet driven headless as a user meets it: the cross-section window's
// "Reinforcement and Tendons" on a project vexa-batch saved (design-rc-beam.inp, the box and the
// slab of tests/data/section-window.inp and the ring of tests/data/reinf-sheet.inp). The pages
// are driven by control id; what they run is compared with the same lines run through vexa-batch.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "design/ReinfGroup.h"
#include "design/ReinfType.h"
#include "design_app/DesignApp.h"
#include "design_app/reinforcement_sheet/PrestPages.h"
#include "design_app/reinforcement_sheet/ReinfPages.h"
#include "design_app/reinforcement_sheet/ReinfSheet.h"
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
#include "views/DesignDrawAtt.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

using windowtest::Box;
using windowtest::LinesStarting;

using W = CSectionDesignDlg;
using P = CReinfGroupPage;
using R = CReinfRectPage;
using G = CGenReinfPage;
using C = CCircReinfPage;
// Must name the same moment as the LocalTime that SetUp hands to Begin. It goes to vexa-batch as
// --time in SetUp and again where the rectangular page's lines are replayed, so change all of
// these together.
constexpr const char* kTime = "2026-12-14T09:05:03";
const std::string kExamples = VEXA_TEST_DATA + "/../../examples/";
const std::string kData = VEXA_TEST_DATA + "/../../design_app/tests/data/";

// Where a section of the project stands in the window's two boxes.
struct Place {
    // Zero-based item positions in the two combo boxes, as SelectItem takes them. They are not
    // stations: the ring is {1, 1} here, but stands at 20.000 in the written RE lines.
    int line, section;
};
constexpr Place kBeam{0, 0}, kBox{1, 0}, kRing{1, 1}, kSlab{1, 2};

// Every field of a section's groups that the pages and the lines set.
std::vector<std::string> Groups(const CKeySection& ks) {
    // Turns each group into one line of text so that two states of a section compare with a plain
    // EXPECT_EQ, and a failure prints the field that differs. The const_cast is there for the list
    // getter; the function itself just reads.
    std::vector<std::string> out;
    for (const auto& g : *const_cast<CKeySection&>(ks).GetReinfGroupList()) {
        std::string types;
        for (int no : g->GetReinfTypeArray()) types += Format(" %d", no);
        // %.17g prints enough digits to tell any two different doubles apart, so even a last-digit
        // change in a cover or a rotation shows. The arguments must stay in the order of the
        // format, and a new group field needs an entry in both.
        out.push_back(Format("%d %s t%d p%.17g,%.17g c%.17g,%.17g l%.17g,%.17g s%.17g,%.17g h%.17g r%.17g f%d e%d "
                             "ll%d k%d m%d d%d ty%d lock%d [%s]",
                             g->GetNo(), g->GetName().c_str(), g->GetType(), g->GetPointNo1(), g->GetPointNo2(),
                             g->GetCover1(), g->GetCover2(), g->GetLatCover1(), g->GetLatCover2(), g->GetStartSect(),
                             g->GetEndSect(), g->GetEffThick(), g->GetRotation(), g->GetFaceConnection(),
                             g->GetSectEdgeCode(), g->GetLatLocCode(), g->GetCrackFlag(), g->GetReinfMatParNo(),
                             g->GetReinfDesParNo(), g->GetReinfTypeNo(), g->GetReinfTypeLock(), types.c_str()));
    }
    return out;
}

// The helpers here work on state that the tests also use directly: w is the section window with
// its working copy of the section, model the saved side, boxes the message boxes shown so far, and
// answers the replies queued for the next questions. boxes keeps growing until a test clears it,
// so loops clear it between rows.
class ReinfSheet : public windowtest::SectionWindowTest {
protected:
    // The three input files build the project p.vmd that later batch runs open by that name.
    // ASSERT_NO_FATAL_FAILURE is needed because a failed ASSERT inside OpenProject leaves just
    // that function, and SetUp would otherwise carry on without a window.
    void SetUp() override {
        Begin("vexa-reinf-sheet", LocalTime{2026, 12, 14, 9, 5, 3});
        ASSERT_NO_FATAL_FAILURE(
            OpenProject({"--time", kTime, "--codes", "105,202", "--save", "p.vmd", kExamples + "design-rc-beam.inp",
                         kData + "section-window.inp", kData + "reinf-sheet.inp"}));
    }
    // The line has to be chosen before the section, since the section position is meant within
    // that line. A failed ASSERT returns from Go and not from the calling test, which then goes on
    // with the section that was already shown.
    void Go(Place p) {
        ASSERT_TRUE(w->SelectItem(W::kIdRefLineBox, p.line));
        Pump();
        ASSERT_TRUE(w->SelectItem(W::kIdSectionBox, p.section));
        Pump();
    }
    // Opens the sheet on the window's section and runs `drive` on it; the sheet is cancelled
    // unless `drive` ended it.
    void Run(const std::function<void(CReinfSheet&)>& drive) { RunSheet(W::ID_REINFORCEMENT, drive); }
    // The number of a types dialog's line ("No. 16: 1Ø16c150").
    static int LineNo(const std::string& text) {
        // sscanf returns the number of values read, so "No. 16: 1Ø16c150" gives 16, and a line
        // with other text in front, such as "<void>", gives 0. Callers take 0 as "not a type".
        int no = 0;
        return std::sscanf(text.c_str(), "No. %d:", &no) == 1 ? no : 0;
    }
    // "Modify list..." with the types of these numbers picked: the kind of the first one chosen,
    // the actual types cut, and the picked project types added.
    static void PickTypes(CDialog& page, std::vector<int> numbers) {
        // The dialog is modal, so the click at the end does not come back until the dialog has
        // closed. What is to be done in it must therefore be queued before that click.
        PushModalScript([numbers](CWnd& wnd) {
            using T = CReinfTypeDlg;
            // A cast to a reference throws std::bad_cast if some other dialog opens, so the script
            // cannot go on working the wrong one.
            auto& dlg = dynamic_cast<T&>(wnd);
            auto* project = dlg.GetControl<CListBox>(T::kIdProjectList);
            auto* actual = dlg.GetControl<CListBox>(T::kIdActualList);
            // Reads the list text afresh at each call, because the project list changes when
            // another kind is clicked. An empty numbers list matches no line.
            auto has = [&](int line) {
                return std::find(numbers.begin(), numbers.end(), LineNo(project->GetText(line))) != numbers.end();
            };
            // Stops at the first kind whose list shows one of the numbers, so all numbers of a
            // call should be of one kind: with {16, 17}, a 17 listed under a different kind than
            // 16 would not be picked. With no numbers the dialog's current kind stays as it is.
            for (int kind : {T::kIdKindBundles, T::kIdKindCentre, T::kIdKindArea}) {
                if (numbers.empty()) break;
                dlg.Click(kind);
                bool found = false;
                for (int i = 0; i < project->GetCount(); ++i) found = found || has(i);
                if (found) break;
            }
            // Takes the top line away until the list is empty. The loop ends because each Cut
            // shortens the list; it relies on the dialog allowing that for every line.
            while (actual->GetCount() > 0) {
                actual->SetCurSel(0);
                dlg.Click(T::kIdCut);
            }
            // Index -1 addresses all lines of a multiple-selection list box. Clearing them first
            // means that Add takes over exactly the lines selected below.
            project->SetSel(-1, false);
            for (int i = 0; i < project->GetCount(); ++i)
                if (has(i)) project->SetSel(i, true);
            // With no numbers, Add is skipped and OK hands back an empty list, which is how the
            // "no types" check gets its input.
            if (!numbers.empty()) dlg.Click(T::kIdAdd);
            dlg.Click(IDOK);
        });
        // The page must have "Modify list..." enabled at this point. Where the page opens with its
        // types locked, as on the beam, the caller clicks kIdLockType first.
        ASSERT_TRUE(page.Click(P::kIdModifyList));
    }
    // If the page has no combo box under this id the result is an empty vector, the same as for a
    // box without entries.
    static std::vector<std::string> Entries(CDialog& page, int id) {
        std::vector<std::string> out;
        auto* combo = page.GetControl<CComboBox>(id);
        for (int i = 0; combo && i < combo->GetCount(); ++i) out.push_back(combo->GetText(i));
        return out;
    }
    // Looks an entry up by the number stored with it, not by its text; for the types list that is
    // the type number, as in the search for 17. Returns -1 when no entry carries the number.
    static int IndexOfData(CDialog& page, int id, int data) {
        auto* combo = page.GetControl<CComboBox>(id);
        for (int i = 0; combo && i < combo->GetCount(); ++i)
            if (combo->GetItemData(i) == data) return i;
        return -1;
    }
    // A control that is not on the page counts as disabled.
    static bool Enabled(CDialog& page, int id) { return page.GetDlgItem(id) && page.GetDlgItem(id)->IsWindowEnabled(); }
    // Works for the rectangular, circular and general pages through their common base. The result
    // of the cast is used unchecked, so the reinforcement tab must be the active one.
    static P& Page(CReinfSheet& sheet) { return *dynamic_cast<P*>(sheet.GetActivePage()); }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> out;
        for (const Box& b : boxes) out.push_back(b.text);
        return out;
    }
    // The written RE and REAS lines of the section at (line, station) in a command text.
    static std::vector<std::string> ReinfLines(const std::string& text, const std::string& place) {
        // The RE lines come first and the REAS lines after them, whatever their order in the text,
        // so results are to be compared with results of this same function. The comma after the
        // place keeps a longer station with the same beginning from matching.
        std::vector<std::string> out = LinesStarting(text, "RE, " + place + ",");
        for (const std::string& l : LinesStarting(text, "REAS, " + place + ",")) out.push_back(l);
        return out;
    }
};

// ---- The sheet

TEST_F(ReinfSheet, EachSectionTypeShowsItsOwnPageAndAGeneralSectionShowsPointNumbersWhileOpen) {
    // The box starts with point numbers on, to show that a rectangular page leaves the setting
    // alone. The slab comes three times: closed with OK, closed with Cancel, and with the numbers
    // already on, when closing must not turn them off.
    const struct {
        Place place;
        int templateId, tendonTemplateId;
        int pointNoBefore;
        bool ok;
    } rows[] = {
        {kBeam, R::kTemplateId, CRectPrestressPage::kTemplateId, 0, true},
        {kBox, R::kTemplateId, CRectPrestressPage::kTemplateId, 1, false},
        {kRing, C::kTemplateId, CCircPrestPage::kTemplateId, 0, true},
        {kSlab, G::kTemplateId, CGenPrestressPage::kTemplateId, 0, true},
        {kSlab, G::kTemplateId, CGenPrestressPage::kTemplateId, 0, false},
        {kSlab, G::kTemplateId, CGenPrestressPage::kTemplateId, 1, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(Format("line %d, section %d, points %d, %s", r.place.line, r.place.section, r.pointNoBefore,
                            r.ok ? "OK" : "Cancel"));
        Go(r.place);
        w->GetDesignDrawAtt()->SetShowPointNo(r.pointNoBefore);
        int shown = 0, tabs = 0, pointNo = -1, tendons = 0, shear = 0;
        std::string caption, tab, tendonTab, coordTab, shearTab;
        int coord = 0;
        // Every section but the ring shows its stirrups on the second tab.
        const int first = r.templateId == C::kTemplateId ? 1 : 2;
        // Facts about the pages are copied to locals while the sheet is open and checked after it
        // has closed. The page count guards each GetPage, so a missing tab shows up as a failed
        // comparison and not as a bad access. Rows with ok false return without ending the sheet,
        // and Run cancels it.
        Run([&](CReinfSheet& sheet) {
            tabs = sheet.GetPageCount();
            shown = sheet.GetActivePage()->GetTemplate().id;
            caption = sheet.GetWindowText();
            tab = sheet.GetTabCaption(0);
            if (first == 2 && tabs > 1) shear = sheet.GetPage(1)->GetTemplate().id, shearTab = sheet.GetTabCaption(1);
            tendonTab = sheet.GetTabCaption(first);
            if (tabs > first) tendons = sheet.GetPage(first)->GetTemplate().id;
            if (tabs > first + 1)
                coord = sheet.GetPage(first + 1)->GetTemplate().id, coordTab = sheet.GetTabCaption(first + 1);
            pointNo = w->GetDesignDrawAtt()->GetShowPointNo();
            if (r.ok) sheet.PressOK();
        });
        // The tendons by coordinates suit every section type.
        EXPECT_EQ(tabs, first + 2);
        // On the ring the callback skips the second-tab reading, so shear keeps its 0 and shearTab
        // stays empty. The tab counts are 4 for the beam, the box and the slab (first is 2) and 3
        // for the ring (first is 1).
        EXPECT_EQ(shear, first == 2 ? CGenShearPage::kTemplateId : 0);
        EXPECT_EQ(shearTab, first == 2 ? "Shear reinforcement" : "");
        EXPECT_EQ(coord, CAbsPrestPage::kTemplateId);
        EXPECT_EQ(coordTab, "Tendons by coord.");
        EXPECT_EQ(shown, r.templateId);
        EXPECT_EQ(tendons, r.tendonTemplateId);
        EXPECT_EQ(caption, "Reinforcement and tendons");
        EXPECT_EQ(tab, "Reinforcement");
        EXPECT_EQ(tendonTab, "Tendons");
        // Read while the sheet was open: 1 on a general section whatever it was before, unchanged
        // on the others. The next check reads it after closing, when the earlier value must be
        // back.
        EXPECT_EQ(pointNo, r.templateId == G::kTemplateId ? 1 : r.pointNoBefore);
        EXPECT_EQ(w->GetDesignDrawAtt()->GetShowPointNo(), r.pointNoBefore);
        // gtest evaluates the streamed text only when the check fails, and then boxes has at least
        // one entry, so front() is not reached on an empty vector.
        EXPECT_TRUE(boxes.empty()) << BoxTexts().front();
    }
}

// Apply works on the working copy at once and reports no change of the model; Cancel puts the
// copies back, OK keeps the groups for the window's commit.
TEST_F(ReinfSheet, ApplyThenCancelLeavesSectionAndModelAsTheyWereAndOkCommitsAtLevelOne) {
    const std::vector<std::string> modelBefore = Describe(*model);
    const std::vector<std::string> before = Groups(*w->GetKeySection());
    // Cancel runs first because it must leave everything as it was: the OK pass then starts from
    // the same two groups and again gets 3 as the first free number.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        // Each flag starts at the opposite of what is expected, so the checks fail if the callback
        // did not get as far as setting them.
        bool applied = false, applyEnabled = true, drawingValid = false, inModel = true;
        Run([&](CReinfSheet& sheet) {
            P& page = Page(sheet);
            page.Click(P::kIdFirstFree);
            page.Type(P::kIdName, "Mid");
            answers = {IDYES};  // the same place as the selected group
            // The click has to be evaluated first: it makes the new group and selects it, and the
            // rest of the condition looks at that selection. The number is 3 because the beam
            // already has groups 1 and 2.
            applied = page.Click(P::kIdApply) && page.GetSelGroup() && page.GetSelGroup()->GetNo() == 3;
            applyEnabled = sheet.IsApplyEnabled();
            // Asks the model, not the window's section, while the sheet is still open. The group
            // exists in the working copy by now and must not have reached the model.
            inModel = model->GetKeySectionPtr(0, 1.0)->GetReinfGroupPtr(3) != nullptr;
            // Moving the sheet uncovers the window: it copies its stored picture.
            sheet.SendMessage(WM_MOVE, 0, (40 << 16) | 30);
            drawingValid = w->IsDrawingValid() != 0;
            if (ok)
                sheet.PressOK();
            else
                sheet.PressCancel();
        });
        EXPECT_TRUE(applied);
        EXPECT_FALSE(applyEnabled);
        EXPECT_FALSE(inModel);
        EXPECT_TRUE(drawingValid);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                                  "You are trying to make a new group at the same location as the currently selected "
                                  "group. \r\nDo you want to continue?"});
        // Without this the second pass would see the question of the first one as well and the
        // comparison with a single text would fail.
        boxes.clear();
        if (!ok) {
            EXPECT_EQ(Groups(*w->GetKeySection()), before);
            EXPECT_EQ(Describe(*model), modelBefore);
            EXPECT_EQ(w->GetUpdateLevel(), 0);
        } else {
            // The group is dereferenced on the next line, so a missing one has to end the test
            // here.
            ASSERT_NE(model->GetKeySectionPtr(0, 1.0)->GetReinfGroupPtr(3), nullptr);
            EXPECT_EQ(model->GetKeySectionPtr(0, 1.0)->GetReinfGroupPtr(3)->GetName(), "Mid");
            EXPECT_EQ(Groups(*model->GetKeySectionPtr(0, 1.0)), Groups(*w->GetKeySection()));
            EXPECT_TRUE(doc->IsModified());
        }
    }
}

// ---- The rectangular page

TEST_F(ReinfSheet, RectPageMakesGroupThreeAsTheLinesOfACommandFileDo) {
    std::vector<std::string> groups, bottomTypes, crack;
    std::string groupNo, cover, latCover, hcef, firstFree, lines;
    bool lowerFace = false, typesLocked = true, modifyLocked = true;
    double p1 = 0, p2 = 0;
    Run([&](CReinfSheet& sheet) {
        P& page = Page(sheet);
        groups = Entries(page, P::kIdGroupList);
        groupNo = page.GetDlgItemText(P::kIdGroupNo);
        cover = page.GetDlgItemText(P::kIdCover);
        latCover = page.GetDlgItemText(R::kIdLatCover);
        hcef = page.GetDlgItemText(P::kIdEffThick);
        lowerFace = page.IsDlgButtonChecked(R::kIdFace + 1) != 0;
        typesLocked = !Enabled(page, P::kIdTypeList);
        modifyLocked = !Enabled(page, P::kIdModifyList);
        bottomTypes = Entries(page, P::kIdTypeList);
        crack = Entries(page, P::kIdCrackList);
        // From here on the page describes a new group. The values read above are those of group 1,
        // which was selected when the sheet opened, so they must be read before this click.
        page.Click(P::kIdFirstFree);
        firstFree = page.GetDlgItemText(P::kIdGroupNo);
        page.Type(P::kIdName, "Side");
        page.Click(R::kIdFace + 2);
        page.Type(P::kIdCover, "45");
        page.Type(R::kIdLatCover, "40");
        page.Type(P::kIdEffThick, "200");
        // The page takes degrees and the line holds radians. Its conversion gives
        // 1.5707963267950003, while pi/2 as a double prints as 1.5707963267948966, so the expected
        // lines hold the page's own digits and not a computed pi/2.
        page.Type(P::kIdRotation, "90");
        page.Click(P::kIdLatLoc2);
        page.SelectItem(P::kIdCrackList, 1);
        // Releases the lock that the types list and "Modify list..." had when the sheet opened;
        // until then the list could not be changed by PickTypes.
        page.Click(P::kIdLockType);
        PickTypes(page, {16, 17});
        // Makes 17 the chosen type out of the two in the list. The REAS line shows both: the
        // chosen 17, and further on the list 16, 17.
        page.SelectItem(P::kIdTypeList, IndexOfData(page, P::kIdTypeList, 17));
        page.Click(P::kIdApply);
        lines = page.GetLastLines();
        if (const CReinfGroup* g = w->GetKeySection()->GetReinfGroupPtr(3)) p1 = g->GetPointNo1(), p2 = g->GetPointNo2();
        // Leaving asks nothing: 90 degrees reads back as 90.00000000000001 but shows as 90.
        sheet.PressOK();
    });
    EXPECT_EQ(groups, (std::vector<std::string>{"     1      \"Bottom\"", "     2      \"Top\""}));
    EXPECT_EQ(groupNo, "1");
    EXPECT_EQ(cover, "40");
    EXPECT_EQ(latCover, "40");
    EXPECT_EQ(hcef, "500");
    EXPECT_TRUE(lowerFace);
    EXPECT_TRUE(typesLocked);
    EXPECT_TRUE(modifyLocked);
    // The literal is split because a hex escape takes in all hex digits that follow it: without
    // the break, the 2 and 0 of "20" would become part of \x98. The two bytes are the UTF-8 form
    // of Ø.
    EXPECT_EQ(bottomTypes, std::vector<std::string>{"! No. 16: 3x(1\xC3\x98"
                                                    "20)"});
    EXPECT_EQ(crack, (std::vector<std::string>{"Do not calculate crack widths", "Calculate based on distribution length",
                                               "Calculate based on bar spacing"}));
    EXPECT_EQ(firstFree, "3");
    // The typed values can be followed in the RE line: cover 45 and lateral cover 40 twice each,
    // thickness 200, then 2 for the second lateral location, the rotation, crack entry 1 and the
    // name.
    EXPECT_EQ(lines, "RE, 0, 1.000, 3, 3, 2, 45, 45, 40, 40, 200, 2, 1.5707963267950003, 1, \"Side\"\r\n"
                     "REAS, 0, 1.000, 3, 1, 1,, 17, 0, 16, 17\r\n");
    // Read from the window's section right after Apply: the side face of the solid rectangle ends
    // at section points 4 and 5.
    EXPECT_EQ(p1, 4);
    EXPECT_EQ(p2, 5);
    EXPECT_TRUE(boxes.empty()) << BoxTexts().front();

    // Saved, the group writes back as the two lines; the beam's file with them appended makes the
    // same section.
    ASSERT_TRUE(w->ClickToolButton(W::ID_SAVE_DOCUMENT));
    Pump();
    // Reads the project from disk in a separate run, so the check covers what was saved and not
    // what the window still holds in memory.
    const auto saved = test::RunBatch({"--open", "p.vmd", "--write", "back.inp"}, dir);
    ASSERT_EQ(saved.exitCode, 0) << saved.out << saved.err;
    const std::vector<std::string> written = ReinfLines(test::ReadWholeFile(dir / "back.inp"), "0, 1.000");
    for (const char* line : {"RE, 0, 1.000, 3, 3, 2, 45, 45, 40, 40, 200, 2, 1.5707963267950003, 1, \"Side\"",
                             "REAS, 0, 1.000, 3, 1, 1,, 17, 0, 16, 17"})
        EXPECT_NE(std::find(written.begin(), written.end(), line), written.end()) << line;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before vexa-batch reads it. Binary mode keeps the \r\n ends just as the page gave them.
    std::ofstream(dir / "side.inp", std::ios::binary) << lines;
    const auto batch = test::RunBatch({"--time", kTime, "--codes", "105,202", "--write", "batch.inp",
                                       kExamples + "design-rc-beam.inp", "side.inp"},
                                      dir);
    // The example designs its section before the group is added: the group warns that the design
    // results no longer match.
    ASSERT_EQ(batch.exitCode, 1) << batch.out << batch.err;
    // The "1" after the file name is the RE line, the first of the two lines the page ran, so the
    // warning belongs to the group and not to its types.
    EXPECT_NE(batch.out.find("side.inp:1: *** Warning ***\nThis line changes what the section design results"),
              std::string::npos)
        << batch.out;
    // written also holds the lines of the Bottom and Top groups, so this compares the whole
    // reinforcement of the section and not just the new group.
    EXPECT_EQ(ReinfLines(test::ReadWholeFile(dir / "batch.inp"), "0, 1.000"), written);
}

// Each check shows its error box (style 16, the program's title) and changes nothing.
TEST_F(ReinfSheet, ChecksRefuseWithTheirMessagesAndChangeNothing) {
    // Rows with style 16 also have the style and caption of their box checked; for another style
    // the text alone is compared.
    struct Row {
        const char* what;
        Place place;
        std::vector<std::pair<int, std::string>> typed;
        std::vector<int> types;  // picked by "Modify list..." first; empty: the page's own
        bool emptyTypes;
        const char* message;
        unsigned style;
    };
    // Each row has one bad input and the rest acceptable, so that exactly one box can be expected.
    // The beam rows use number 5, which is free, because an existing number would bring up the
    // replace question instead.
    const Row rows[] = {
        {"ID 0", kBeam, {{P::kIdGroupNo, "0"}}, {}, false, "The group no. must be higher than zero.", 16},
        {"hcef 0", kBeam, {{P::kIdGroupNo, "5"}, {P::kIdEffThick, "0"}}, {}, false,
         "The max efficient concrete thickness must be higher than 0.", 16},
        {"no types", kBeam, {{P::kIdGroupNo, "5"}}, {}, true,
         "The reinforcement type list is empty. You must define at least one reinforcement type.", 16},
        {"point 0", kSlab, {{P::kIdEffThick, "100"}, {G::kIdPoint1, "0"}, {G::kIdPoint2, "2"}}, {16}, false,
         "The section points you have specified are not available.", 16},
        {"point 9", kSlab, {{P::kIdEffThick, "100"}, {G::kIdPoint1, "1"}, {G::kIdPoint2, "9"}}, {16}, false,
         "The section points you have specified are not available.", 16},
        {"sector 90 to 90", kRing, {{C::kIdStartSect, "90"}, {C::kIdEndSect, "90"}}, {16}, false,
         "The sector values you have specified are identical", 16},
        {"sector from -10", kRing, {{C::kIdStartSect, "-10"}}, {16}, false, "Both sector values must be larger than 0.", 16},
        {"malformed cover", kBeam, {{P::kIdGroupNo, "5"}, {P::kIdCover, "4x"}}, {}, false, "Please enter a number.", 0x30},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Go(r.place);
        const std::vector<std::string> before = Groups(*w->GetKeySection());
        // A value that Apply does not produce: if the callback were not reached, the check after
        // Run would fail rather than pass on an empty string.
        std::string lines = "unset";
        Run([&](CReinfSheet& sheet) {
            P& page = Page(sheet);
            if (r.emptyTypes) {
                page.Click(P::kIdLockType);
                PickTypes(page, {});
            }
            if (!r.types.empty()) PickTypes(page, r.types);
            for (const auto& [id, text] : r.typed) page.Type(id, text);
            // Drops whatever was shown while the fields were being filled, so the count of one
            // below belongs to Apply alone.
            boxes.clear();
            // Accepts both ways of refusing: the click returning false, or returning true with no
            // lines run.
            EXPECT_FALSE(page.Click(P::kIdApply) && page.GetLastLines().size() > 0);
            lines = page.GetLastLines();
            // Guards boxes[0] below. Inside a callback a failed ASSERT leaves the callback alone,
            // and Run then cancels the sheet.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, r.message);
            if (r.style == 16) {
                EXPECT_EQ(boxes[0].style, 16u);
                EXPECT_EQ(boxes[0].caption, "VexaDesign");
            }
            EXPECT_EQ(Groups(*w->GetKeySection()), before);
        });
        EXPECT_EQ(lines, "");
        boxes.clear();
    }
    // 0 to 360 passes.
    Go(kRing);
    Run([&](CReinfSheet& sheet) {
        P& page = Page(sheet);
        PickTypes(page, {16});
        // The full circle is accepted since 0 and 360 differ as numbers, whereas 90 to 90 above
        // was refused as identical. It also shows that 0 itself is a valid start, while -10 is
        // not.
        page.Type(C::kIdStartSect, "0");
        page.Type(C::kIdEndSect, "360");
        page.Click(P::kIdApply);
        EXPECT_NE(page.GetSelGroup(), nullptr);
    });
    EXPECT_TRUE(boxes.empty()) << BoxTexts().front();
}

TEST_F(ReinfSheet, ApplyUnderAnExistingNumberAsksToReplaceAndANewNumberAtTheSamePlaceAsksToContinue) {
    const std::vector<std::string> before = Groups(*w->GetKeySection());
    Run([&](CReinfSheet& sheet) {
        P& page = Page(sheet);
        page.Type(P::kIdGroupNo, "2");
        page.Type(P::kIdName, "Two");
        // After No the page keeps the typed number and name, so the second Apply below needs no
        // new typing, just another answer.
        answers = {IDNO};
        page.Click(P::kIdApply);
        EXPECT_EQ(Groups(*w->GetKeySection()), before);
        EXPECT_EQ(page.GetLastLines(), "");
        answers = {IDYES};
        page.Click(P::kIdApply);
        // Replaced in number order, by a group made at the selected group's place.
        std::vector<int> order;
        for (const auto& g : *w->GetKeySection()->GetReinfGroupList()) order.push_back(g->GetNo());
        EXPECT_EQ(order, (std::vector<int>{1, 2}));
        EXPECT_EQ(w->GetKeySection()->GetReinfGroupPtr(2)->GetName(), "Two");
        // Point 1 is where group 1 starts. The page was showing group 1 when the number was
        // changed to 2, so the replacement takes over that place and not the one Top had.
        EXPECT_EQ(w->GetKeySection()->GetReinfGroupPtr(2)->GetPointNo1(), 1);
        EXPECT_EQ(page.GetSelGroup(), w->GetKeySection()->GetReinfGroupPtr(2));
        EXPECT_EQ(Entries(page, P::kIdGroupList),
                  (std::vector<std::string>{"     1      \"Bottom\"", "     2      \"Two\""}));
        // The selected group's place under a new number.
        page.Type(P::kIdGroupNo, "7");
        answers = {IDNO};
        page.Click(P::kIdApply);
        // Group 2 is selected now, and the page still shows its place, so the number 7 leads to
        // the question about the same location. With No, no group is made.
        EXPECT_EQ(w->GetKeySection()->GetReinfGroupPtr(7), nullptr);
        // Leaving with the number not applied asks; No shows the selected group again.
        answers = {IDNO};
        sheet.PressOK();
    });
    EXPECT_EQ(Groups(*model->GetKeySectionPtr(0, 1.0)), Groups(*w->GetKeySection()));
    // Four questions in the order they were asked: replace answered No, replace answered Yes, same
    // location answered No, and the leave question. The accepted replacement does not bring up the
    // same-location question as well.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"This group number already exists. Do you wish to replace?",
                                                    "This group number already exists. Do you wish to replace?",
                                                    "You are trying to make a new group at the same location as the "
                                                    "currently selected group. \r\nDo you want to continue?",
                                                    "You have modified data in dialog but not pressed 'Apply'!\r\n"
                                                    "Modifications will be discarded\r\nDo you wish to apply data now?"}));
    for (const Box& b : boxes) {
        EXPECT_EQ(b.caption, "VexaDesign");
        EXPECT_EQ(b.style, static_cast<unsigned>(MB_YESNO | MB_ICONQUESTION));
    }
}

// Yes to the leave question with input its checks refuse keeps the page, the input and the sheet
// open; No shows the selected group again and lets the sheet close.
TEST_F(ReinfSheet, InputThatCannotBeAppliedKeepsThePageWhenLeaving) {
    Run([&](CReinfSheet& sheet) {
        P& page = Page(sheet);
        page.Type(P::kIdGroupNo, "0");
        answers = {IDYES};
        // Two boxes come from this one call: the leave question, answered Yes, and then the
        // refusal from the check, which is why the refusal is the last entry in boxes.
        EXPECT_FALSE(sheet.PressOK());
        EXPECT_FALSE(sheet.IsSettled());
        EXPECT_EQ(page.GetDlgItemText(P::kIdGroupNo), "0");
        EXPECT_EQ(BoxTexts().back(), "The group no. must be higher than zero.");
        answers = {IDNO};
        EXPECT_TRUE(sheet.PressOK());
        EXPECT_EQ(page.GetDlgItemText(P::kIdGroupNo), "1");
    });
    // The leave question, the refusal of number 0, and the leave question again at the second OK.
    EXPECT_EQ(boxes.size(), 3u);
    EXPECT_EQ(w->GetUpdateLevel(), 0);
}

// The face table on the box (1200 x 800, webs 200) and on the solid 300 x 500.
TEST_F(ReinfSheet, FacesGiveTheirSectionPointsOnHollowAndSolidRectangles) {
    // Points are doubles because the group stores them so. On the box, the lower outer face runs
    // from point 1 to 4, on the solid beam from 1 to 2; the inner contour of the box has its own
    // higher numbers, such as 16 and 17.
    const struct {
        Place place;
        int face, innerOuter;  // radio ids
        double p1, p2;
        bool innerOuterEnabled;
    } rows[] = {
        {kBox, R::kIdFace + 3, R::kIdInner, 16, 17, true},
        {kBox, R::kIdFace + 1, R::kIdOuter, 1, 4, true},
        {kBeam, R::kIdFace + 1, R::kIdOuter, 1, 2, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(Format("%d %d", r.face, r.innerOuter));
        Go(r.place);
        Run([&](CReinfSheet& sheet) {
            P& page = Page(sheet);
            EXPECT_EQ(Enabled(page, R::kIdInner), r.innerOuterEnabled);
            EXPECT_EQ(Enabled(page, R::kIdOuter), r.innerOuterEnabled);
            page.Type(P::kIdGroupNo, "9");
            page.Click(r.face);
            if (r.innerOuterEnabled) page.Click(r.innerOuter);
            // Clicking the lock toggles it, so it is clicked only where it is set; an
            // unconditional click would lock the types on a page that opens unlocked.
            if (page.IsDlgButtonChecked(P::kIdLockType)) page.Click(P::kIdLockType);
            PickTypes(page, {16});
            // Enough replies for two questions, since whether one comes up depends on the row.
            // Leftover replies are cleared after Run so that they do not answer for the next row.
            answers = {IDYES, IDYES};
            ASSERT_TRUE(page.Click(P::kIdApply));
            const CReinfGroup* g = w->GetKeySection()->GetReinfGroupPtr(9);
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->GetPointNo1(), r.p1);
            EXPECT_EQ(g->GetPointNo2(), r.p2);
            // The group reads back as the face it was made on; on the solid one, the outer face
            // (its only contour), though that radio is greyed.
            EXPECT_TRUE(page.IsDlgButtonChecked(r.face));
            EXPECT_TRUE(page.IsDlgButtonChecked(r.innerOuter));
            EXPECT_FALSE(page.IsDlgButtonChecked(r.innerOuter == R::kIdInner ? R::kIdOuter : R::kIdInner));
        });
        answers.clear();
        boxes.clear();
    }
}

TEST_F(ReinfSheet, RemoveSelectsTheFollowingGroupTheFirstAfterTheLastAndLeavesTheFirstFreeNumberLast) {
    Run([&](CReinfSheet& sheet) {
        P& page = Page(sheet);
        page.Type(P::kIdGroupNo, "3");
        page.Click(R::kIdFace + 2);
        answers = {IDYES};
        ASSERT_TRUE(page.Click(P::kIdApply));
        // 1, 2, 3: remove the middle one, then the last, then the only one.
        ASSERT_TRUE(page.SelectItem(P::kIdGroupList, 1));
        // Removing index 1 of 1, 2, 3 takes out group 2 and selects 3. Removing 3, the last, goes
        // back to group 1 at index 0. Removing that leaves no selection, and the number field
        // offers 1, the first free number of an empty list.
        page.Click(P::kIdRemove);
        EXPECT_EQ(page.GetSelGroup()->GetNo(), 3);
        EXPECT_EQ(page.GetDlgItemText(P::kIdGroupNo), "3");
        page.Click(P::kIdRemove);
        EXPECT_EQ(page.GetSelGroup()->GetNo(), 1);
        EXPECT_EQ(page.GetControl<CComboBox>(P::kIdGroupList)->GetCurSel(), 0);
        page.Click(P::kIdRemove);
        EXPECT_EQ(page.GetSelGroup(), nullptr);
        EXPECT_EQ(page.GetControl<CComboBox>(P::kIdGroupList)->GetCount(), 0);
        EXPECT_EQ(page.GetDlgItemText(P::kIdGroupNo), "1");
        EXPECT_TRUE(w->GetKeySection()->GetReinfGroupList()->empty());
        sheet.PressOK();
    });
    // The empty list is carried into the model by OK too: a section that has lost all its groups
    // is still committed.
    EXPECT_TRUE(model->GetKeySectionPtr(0, 1.0)->GetReinfGroupList()->empty());
}

// ---- The circular page

TEST_F(ReinfSheet, CirclePageShowsANewGroupsDefaultsAndRunsTheWritersCircleLine) {
    Go(kRing);
    // A face group in the circle is not the page's.
    auto face = std::make_unique<CReinfGroup>();
    face->SetNo(4);
    face->SetType(1);
    // Ownership moves to the section, so face is null from here on. The group goes into the
    // window's working copy directly, past the page and its checks.
    w->GetKeySection()->AddReinfGroup(std::move(face));
    Run([&](CReinfSheet& sheet) { EXPECT_TRUE(Entries(Page(sheet), P::kIdGroupList).empty()); });
    // Must go before the next part: the saved ring is expected to write a single RE line, and this
    // group would add another.
    w->GetKeySection()->DeleteReinfGroup(4);
    std::string line;
    Run([&](CReinfSheet& sheet) {
        P& page = Page(sheet);
        EXPECT_EQ(page.GetDlgItemText(C::kIdStartSect), "0");
        EXPECT_EQ(page.GetDlgItemText(C::kIdEndSect), "360");
        EXPECT_TRUE(page.IsDlgButtonChecked(C::kIdEdgeYes));
        EXPECT_TRUE(page.IsDlgButtonChecked(C::kIdOuterFace));
        EXPECT_TRUE(page.IsDlgButtonChecked(P::kIdLatLoc));
        EXPECT_EQ(page.GetDlgItemText(P::kIdEffThick), "100");
        EXPECT_EQ(page.GetDlgItemText(P::kIdGroupNo), "1");
        // "Modify list..." offers no area type on a circle.
        PushModalScript([&](CWnd& wnd) {
            using T = CReinfTypeDlg;
            auto& dlg = dynamic_cast<T&>(wnd);
            EXPECT_FALSE(dlg.GetDlgItem(T::kIdKindArea)->IsWindowEnabled());
            // Bars at a spacing: laid out round any ring.
            dlg.Click(T::kIdKindCentre);
            auto* list = dlg.GetControl<CListBox>(T::kIdProjectList);
            ASSERT_GT(list->GetCount(), 0);
            int first = -1;
            for (int i = 0; i < list->GetCount(); ++i) {
                const int no = LineNo(list->GetText(i));
                if (no == 0) continue;  // "<void>"
                // Every real line under this kind has to be a type of kind 2 in the model, so the
                // whole list is checked and not just the line picked.
                EXPECT_EQ(model->GetReinfTypePtr(no)->GetType(), 2);
                if (first < 0) first = i;
            }
            // first stays -1 when the list holds nothing but lines without a number, and SetSel
            // with -1 would then select all of them.
            ASSERT_GE(first, 0);
            list->SetSel(first, true);
            dlg.Click(T::kIdAdd);
            dlg.Click(IDOK);
        });
        // The script queued above runs inside this click, so the locals it captures by reference
        // are still alive.
        page.Click(P::kIdModifyList);
        page.Type(P::kIdName, "Ring");
        ASSERT_TRUE(page.Click(P::kIdApply));
        line = page.GetLastLines();
        sheet.PressOK();
    });
    EXPECT_TRUE(boxes.empty()) << BoxTexts().front();
    ASSERT_TRUE(w->ClickToolButton(W::ID_SAVE_DOCUMENT));
    Pump();
    const auto saved = test::RunBatch({"--open", "p.vmd", "--write", "back.inp"}, dir);
    ASSERT_EQ(saved.exitCode, 0) << saved.out << saved.err;
    const std::vector<std::string> written = LinesStarting(test::ReadWholeFile(dir / "back.inp"), "RE, 1, 20.000,");
    ASSERT_EQ(written.size(), 1u);
    // GetLastLines ends each command with \r\n, and a REAS line may follow, so the text is cut at
    // the first line end to compare the RE line alone.
    EXPECT_EQ(line.substr(0, line.find("\r\n")), written[0]);
    // rfind with position 0 tests whether the line begins with this text. After the place come
    // group number 1 and the sector 0 to 360 that the page showed as defaults.
    EXPECT_EQ(written[0].rfind("RE, 1, 20.000, 1, 0, 360, 1, 1, ", 0), 0u) << written[0];
}

}  // namespace
