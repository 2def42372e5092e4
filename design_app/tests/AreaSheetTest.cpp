// The section-areas sheet driven headless as a user meets it: the cross-section window's "Shear
// and Torsion Areas" on a project vexa-batch saved from tests/data/area-sheet.inp (a rectangle
// 400 by 600 with the stirrup S1) and area-sheet-ring.inp (a ring). The pages are driven by
// control id; what they run is compared with the same lines run through vexa-batch.
#include <gtest/gtest.h>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "design/ShearArea.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"
#include "design_app/DesignApp.h"
#include "design_app/section_sheets/AreaPages.h"
#include "design_app/section_sheets/SectAreaSheet.h"
#include "design_app/section_window/SectionDesignDlg.h"
#include "design_app/shell/VexaDesignDoc.h"
#include "design_app/shell/VexaDesignView.h"
#include "design_app/tests/SectionWindowTestSupport.h"
#include "geometry/KeySection.h"
#include "model/Structure.h"
#include "platform/Clock.h"
#include "platform/DrawRecordDC.h"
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
using S = CSubAreaPage;
using H = CShearAreaPage;
using T = CTorsionAreaPage;
// The same moment goes to Begin as the program's clock and to the two batch runs that build a
// project, so a value taken from the time cannot make the window's result differ from the batch
// result.
constexpr const char* kTime = "2026-12-14T09:05:03";
const std::string kData = VEXA_TEST_DATA + "/../../design_app/tests/data/";
// Each value does two jobs: it is the row picked in the page's type box, and it is the number that
// follows the sub-area number in a SUBAR line. A plate is row 5 and writes "SUBAR, 0, 1.000, 1,
// 5", so the order here must stay that of the box.
enum : int { kBeam = 0, kColumn = 1, kFlange = 2, kWeb = 3, kWall = 4, kPlate = 5 };

// The area lines of a command text.
std::vector<std::string> AreaLines(const std::string& text) {
    // Lines are collected head by head, so two texts compare equal when each kind has the same
    // lines in the same order, even if SUBAR, SHEAR and TORAR lines are mixed differently in the
    // two files.
    std::vector<std::string> out;
    for (const char* head : {"SUBAR,", "SHEAR,", "TORAR,"})
        for (const std::string& l : LinesStarting(text, head)) out.push_back(l);
    return out;
}

// The areas of a section as the pages set them.
std::vector<std::string> Areas(CKeySection& ks) {
    // A snapshot in plain strings: it holds no pointer into the section, so it can be compared
    // after the sheet was cancelled and the areas it describes are gone. A setting that a test
    // must see preserved has to be printed here, otherwise a change to it goes unnoticed.
    std::vector<std::string> out;
    for (const auto& a : *ks.GetSubAreaList()) {
        // Seventeen significant digits are enough to tell any two different doubles apart, so a
        // strut angle that moves by rounding on its way through Cancel still shows up as a
        // difference.
        std::string text = Format("sub %d t%d a%.17g c%d [%s]", a->GetNo(), a->GetType(), a->GetStrutAngle(),
                                  a->GetCornerFlag(), a->GetLabel().c_str());
        for (const auto& p : a->GetSectPointArray()) text += Format(" %g/%g", p[0], p[1]);
        // Faces are numbered from 1. For each one the two default flags come first, then the first
        // number of each shear reinforcement entry, so both a changed tick and a changed stirrup
        // choice alter the text.
        for (int f = 1; f <= 4; ++f) {
            text += Format(" f%d:%d%d", f, a->GetDefReinfGroupFace(f), a->GetDefShearReinfFace(f));
            for (const auto& e : *a->GetShearReinfFace(f)) text += Format(",%d", e[0]);
        }
        out.push_back(text);
    }
    // Shear and torsion areas come after the sub-areas, so element 0 is a sub-area whenever the
    // section has one. The removal test reads element 0 on that basis.
    for (const auto& a : *ks.GetShearAreaList())
        out.push_back(Format("shear %d d%d s%d", a->GetNo(), a->GetDir(), a->GetSubAreaNo()));
    for (const auto& a : *ks.GetTorsionAreaList())
        out.push_back(Format("torsion %d t%d %d %d %d %d", a->GetNo(), a->GetAreaType(), a->GetSubArea1No(),
                             a->GetSubArea2No(), a->GetSubArea3No(), a->GetSubArea4No()));
    return out;
}

// Looks for a selection mark left behind on sub-areas and torsion areas. The tests call it after
// the sheet has closed, when the marks used for drawing must be gone again.
bool AnyMarked(CKeySection& ks) {
    for (const auto& a : *ks.GetSubAreaList())
        if (a->GetSelected()) return true;
    for (const auto& a : *ks.GetTorsionAreaList())
        if (a->GetSelected()) return true;
    return false;
}

// SetUp saves a project with vexa-batch and opens the cross-section window on it. A test then
// drives the sheet inside Run, keeps what it needs in local variables, because the pages end with
// the sheet, and checks those afterwards. Tests that commit with OK can finish with
// ExpectSameAsBatch, which follows the areas through the saved file.
class AreaSheet : public windowtest::SectionWindowTest {
protected:
    void SetUp() override {
        // Some of the area pages' questions are answered Yes, No or Cancel.
        Begin("vexa-area-sheet", LocalTime{2026, 12, 14, 9, 5, 3}, true);
        // The files come from a virtual method so that a derived fixture can use another project.
        // That works here because SetUp runs on the finished object; a call from the constructor
        // would reach only this class's own version.
        std::vector<std::string> args = {"--time", kTime, "--save", "p.vmd"};
        for (const std::string& a : BatchFiles()) args.push_back(a);
        // A fatal failure inside OpenProject returns only from that helper. This macro makes SetUp
        // stop as well, before the next line uses the window.
        ASSERT_NO_FATAL_FAILURE(OpenProject(args));
        // The tests work with fixed point numbers and dimensions, so a window that opens on
        // another section has to fail here and not later with puzzling numbers.
        ASSERT_EQ(w->GetKeySection()->GetName(), SectionName());
    }
    // The codes and files of the project, and the section the window opens on.
    virtual std::vector<std::string> BatchFiles() const {
        return {"--codes", "101,201", kData + "area-sheet.inp", kData + "area-sheet-ring.inp"};
    }
    virtual std::string SectionName() const { return "R400x600"; }
    // Opens the sheet on the window's section and runs `drive` on it; the sheet is cancelled
    // unless `drive` ended it.
    void Run(const std::function<void(CSectAreaSheet&)>& drive) { RunSheet(W::ID_SHEAR_TORSION_AREAS, drive); }
    // A sub-area through the page: number, type and the points picked under "Available".
    static bool MakeSubArea(S& page, int no, int type, const std::vector<int>& points) {
        page.Type(S::kIdID, std::to_string(no));
        page.SelectItem(S::kIdType, type);
        // Emptying the chosen points first makes the result depend on `points` alone; the page may
        // still hold those of the sub-area made before.
        page.Click(S::kIdClear);
        auto* avail = page.GetControl<CListBox>(S::kIdAvailable);
        // In a multiple-selection list, index -1 addresses all entries. Without this, points still
        // selected from an earlier call would be added together with the new ones.
        avail->SetSel(-1, false);
        // Points are found by their item data, the point number, and not by row. Selecting only
        // marks entries, so the order within `points` has no effect on the order in which they are
        // added.
        for (int p : points)
            for (int i = 0; i < avail->GetCount(); ++i)
                if (avail->GetItemData(i) == p) avail->SetSel(i, true);
        page.Click(S::kIdAdd);
        // A click that went through is not yet a sub-area made: the page must also have a current
        // sub-area with the number asked for. Callers wrap the call in ASSERT_TRUE where later
        // steps need the area.
        return page.Click(S::kIdApply) && page.GetCurSubArea() && page.GetCurSubArea()->GetNo() == no;
    }
    static std::vector<std::string> Entries(CDialog& page, int id) {
        std::vector<std::string> out;
        auto* list = page.GetControl<CListBox>(id);
        // A control that is missing or of another class gives an empty result. Callers that want
        // one row use at(), which then throws and fails the test instead of reading past the end.
        for (int i = 0; list && i < list->GetCount(); ++i) out.push_back(list->GetText(i));
        return out;
    }
    static int IndexOfData(CDialog& page, int id, int data) {
        auto* list = page.GetControl<CListBox>(id);
        for (int i = 0; list && i < list->GetCount(); ++i)
            if (list->GetItemData(i) == data) return i;
        return -1;
    }
    // A control that does not exist counts as disabled, and in Shown as hidden, so the checks need
    // no null test of their own.
    static bool Enabled(CDialog& page, int id) { return page.GetDlgItem(id) && page.GetDlgItem(id)->IsWindowEnabled(); }
    static bool Shown(CDialog& page, int id) { return page.GetDlgItem(id) && page.GetDlgItem(id)->IsWindowVisible(); }
    // The texts of a properties dialog opened by "Properties...".
    static std::vector<std::string> Properties(CDialog& page, std::vector<int> ids) {
        std::vector<std::string> out;
        // The script is queued before the click because the properties dialog is modal: Click
        // returns only when that dialog has closed. For the same reason the script may capture
        // locals by reference, and it must press OK itself or the click would not come back.
        PushModalScript([&](CWnd& wnd) {
            auto& dlg = dynamic_cast<CDialog&>(wnd);
            for (int id : ids) out.push_back(dlg.GetDlgItemText(id));
            dlg.Click(IDOK);
        });
        // The sub-area page's id is used for all three pages, since the shear and torsion pages
        // have their "Properties..." button under the same number.
        page.Click(S::kIdProperties);
        return out;
    }
    std::vector<std::string> BoxTexts() const {
        // Many checks stream BoxTexts().front() after EXPECT_TRUE(boxes.empty()). The stream is
        // evaluated only when the check fails, thus only when there is at least one text to take.
        std::vector<std::string> out;
        for (const Box& b : boxes) out.push_back(b.text);
        return out;
    }
    // The area lines the window's committed section writes, and those of the fixture with
    // `lines` appended run through vexa-batch.
    void ExpectSameAsBatch(const std::string& lines) {
        // The areas must have been committed with OK before this point, because the comparison
        // starts from the project file. Saving writes p.vmd, and a separate vexa-batch process
        // reads it back, so writing, reading and text output are all covered.
        ASSERT_TRUE(w->ClickToolButton(W::ID_SAVE_DOCUMENT));
        Pump();
        const auto saved = test::RunBatch({"--open", "p.vmd", "--write", "back.inp"}, dir);
        ASSERT_EQ(saved.exitCode, 0) << saved.out << saved.err;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the batch process opens it. Binary mode keeps the "\r\n" endings exactly
        // as the page produced them.
        std::ofstream(dir / "areas.inp", std::ios::binary) << lines;
        // Codes, time and fixture files repeat those of SetUp, so the only difference between the
        // two projects is how the areas came in. areas.inp is last because its lines need the
        // sections the other files define.
        const auto batch = test::RunBatch({"--time", kTime, "--codes", "101,201", "--write", "batch.inp",
                                           kData + "area-sheet.inp", kData + "area-sheet-ring.inp", "areas.inp"},
                                          dir);
        ASSERT_EQ(batch.exitCode, 0) << batch.out << batch.err;
        EXPECT_EQ(AreaLines(test::ReadWholeFile(dir / "back.inp")), AreaLines(test::ReadWholeFile(dir / "batch.inp")));
        // Two empty lists would also be equal, so this makes sure that areas were written at all.
        EXPECT_FALSE(AreaLines(test::ReadWholeFile(dir / "back.inp")).empty());
    }
};

const std::vector<int> kRect = {1, 2, 3, 4};

// ---- The sheet

TEST_F(AreaSheet, ShowsThreeTabsAndPointNumbersWhileOpenAndCancelPutsEveryAreaBack) {
    // Starting from both 0 and 1 shows that closing the sheet restores the earlier setting: code
    // that merely switched the point numbers off would pass with 0 and fail with 1.
    for (int pointNo : {0, 1})
        for (bool ok : {false, true}) {
            SCOPED_TRACE(Format("points %d, %s", pointNo, ok ? "OK" : "Cancel"));
            w->GetDesignDrawAtt()->SetShowPointNo(pointNo);
            const std::vector<std::string> modelBefore = Describe(*model);
            const std::vector<std::string> before = Areas(*w->GetKeySection());
            std::string caption;
            std::vector<std::string> tabs;
            int shown = -1;
            Run([&](CSectAreaSheet& sheet) {
                caption = sheet.GetWindowText();
                for (int i = 0; i < sheet.GetPageCount(); ++i) tabs.push_back(sheet.GetTabCaption(i));
                shown = w->GetDesignDrawAtt()->GetShowPointNo();
                S& sub = sheet.SubAreaPage();
                // The Cancel rounds make real changes, whose results are not checked because only
                // their undoing matters. The OK rounds just visit the pages, so that committing
                // without an edit is shown to change nothing either.
                if (!ok) {
                    // Applies and removes, all undone by Cancel.
                    MakeSubArea(sub, 3, kWall, kRect);
                    sub.Click(S::kIdRemove);
                    MakeSubArea(sub, 4, kColumn, kRect);
                    sheet.PressCancel();
                } else {
                    sheet.ClickTab(1);
                    sheet.ClickTab(2);
                    sheet.PressOK();
                }
            });
            EXPECT_EQ(caption, "Sub- shear- and torsion areas");
            EXPECT_EQ(tabs, (std::vector<std::string>{"Sub areas", "Shear area", "Torsion area"}));
            EXPECT_EQ(shown, 1);
            EXPECT_EQ(w->GetDesignDrawAtt()->GetShowPointNo(), pointNo);
            // The section is asked for again and not kept from before the sheet, so the comparison
            // uses whatever section object the window holds after OK or Cancel.
            EXPECT_EQ(Areas(*w->GetKeySection()), before);
            EXPECT_EQ(Describe(*model), modelBefore);
            EXPECT_FALSE(AnyMarked(*w->GetKeySection()));
            EXPECT_TRUE(boxes.empty()) << BoxTexts().front();
        }
    // A circle opens no sheet.
    ASSERT_TRUE(w->SelectItem(W::kIdSectionBox, 1));
    Pump();
    // The type is confirmed first, so the message below is known to come from a circular section
    // and not from a selection that failed.
    ASSERT_EQ(w->GetKeySection()->GetType(), 12);
    ASSERT_TRUE(w->ChooseMenuItem(W::ID_SHEAR_TORSION_AREAS));
    Pump();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"You cannot create sub areas for circular cross-sections!"});
}

// ---- The sub-area page

TEST_F(AreaSheet, BeamSubAreaRunsTheSubarLineShowsItsPropertiesAndIsDrawnMarked) {
    std::string lines, line;
    std::vector<std::string> props;
    bool subRed = false, stirrupBlue = false;
    Run([&](CSectAreaSheet& sheet) {
        S& page = sheet.SubAreaPage();
        ASSERT_TRUE(MakeSubArea(page, 1, kBeam, kRect));
        // The command text, the list row and the properties are read while the sheet is open;
        // after PressOK the page they come from is no longer there.
        lines = page.GetLastLines();
        line = Entries(page, S::kIdList).at(0);
        props = Properties(page, {1666, 1940, 1376, 1941, 1377, 1939, 1379, 1384, 1942, 1381, 1943, 1385});
        // Sub-areas show when the display attributes ask for them.
        w->GetDesignDrawAtt()->SetShowSubArea(1);
        // Drawing goes to a recording device, where colours can be searched without a screen. It
        // has to happen before PressOK, because the marks are cleared on closing, as the AnyMarked
        // check below confirms.
        CRecordDC dc;
        CRect rect(0, 6000, 8000, 0);  // logical units, y up
        w->GetKeySection()->DrawMe(&dc, w->GetDesignDrawAtt(), &rect, 0, nullptr);
        // A colour counts whether it is used as pen or as brush, so the test holds for outlines
        // and for fills and does not depend on the order of drawing.
        for (const DrawPrimitive& p : dc.Primitives()) {
            subRed = subRed || p.pen.color == RGB(255, 50, 50) || p.brush.color == RGB(255, 50, 50);
            stirrupBlue = stirrupBlue || p.pen.color == RGB(50, 50, 255) || p.brush.color == RGB(50, 50, 255);
        }
        sheet.PressOK();
    });
    // Number 1 and type 0 come first, then four fields left empty, then the four points. This is
    // the text the page ran, and the batch comparison at the end feeds in the same text.
    EXPECT_EQ(lines, "SUBAR, 0, 1.000, 1, 0,,,,, 1, 2, 3, 4\r\n");
    EXPECT_EQ(line, "    1      BEAM      ");
    // The values follow from b = 0.4 and h = 0.6: area 0.4 x 0.6 = 0.240, second moments 0.4 x
    // 0.6³ / 12 = 0.0072 and 0.6 x 0.4³ / 12 = 0.0032, first moments of half the section 0.6 x
    // 0.4² / 8 = 0.012 and 0.4 x 0.6² / 8 = 0.018.
    EXPECT_EQ(props, (std::vector<std::string>{"0.240", "0.007200", "0.003200", "0.012000", "0.018000", "0.400", "0.600",
                                               "0.400", "0.0", "90.0", "754", "754"}));
    EXPECT_TRUE(subRed);
    EXPECT_TRUE(stirrupBlue);
    EXPECT_TRUE(boxes.empty()) << BoxTexts().front();
    EXPECT_FALSE(AnyMarked(*w->GetKeySection()));
    ExpectSameAsBatch(lines);
}

TEST_F(AreaSheet, SubAreaPageEditsPointsNumbersTypesAndRemovesWithTheAreasThatUseIt) {
    Run([&](CSectAreaSheet& sheet) {
        S& page = sheet.SubAreaPage();
        // Three points: 41102 and nothing changes.
        page.SelectItem(S::kIdAvailable, IndexOfData(page, S::kIdAvailable, 1));
        page.Click(S::kIdAdd);
        page.SelectItem(S::kIdAvailable, IndexOfData(page, S::kIdAvailable, 2));
        page.Click(S::kIdAdd);
        page.SelectItem(S::kIdAvailable, IndexOfData(page, S::kIdAvailable, 3));
        page.Click(S::kIdAdd);
        // Refusal is read from the page having no current sub-area, not from the click alone. The
        // message and the empty list below then show that nothing was stored.
        EXPECT_FALSE(page.Click(S::kIdApply) && page.GetCurSubArea());
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Minimum 4 section points must be defined!"});
        EXPECT_TRUE(w->GetKeySection()->GetSubAreaList()->empty());
        boxes.clear();
        // Cut 2, nothing selected: Paste goes before the last entry, twice.
        page.SelectItem(S::kIdSelected, 1);
        page.Click(S::kIdCut);
        // Cutting left 1 and 3. With no selection, Paste inserts before the last entry and gives
        // 1, 2, 3; the second Paste gives 1, 2, 2, 3. The cut point therefore stays available
        // after it has been pasted.
        page.GetControl<CListBox>(S::kIdSelected)->SetCurSel(-1);
        page.Click(S::kIdPaste);
        EXPECT_EQ(Entries(page, S::kIdSelected), (std::vector<std::string>{"     1", "     2", "     3"}));
        page.GetControl<CListBox>(S::kIdSelected)->SetCurSel(-1);
        page.Click(S::kIdPaste);
        EXPECT_EQ(Entries(page, S::kIdSelected), (std::vector<std::string>{"     1", "     2", "     2", "     3"}));

        // Number 5 among 2, 4 and 7 goes between 4 and 7; each repeat of the shown one asks.
        ASSERT_TRUE(MakeSubArea(page, 2, kBeam, kRect));
        // The answer has to be queued before the call, because the question is asked while Apply
        // is being handled. The first sub-area needed none, since no area was shown yet that it
        // could repeat.
        answers = {IDYES};
        ASSERT_TRUE(MakeSubArea(page, 4, kBeam, kRect));
        answers = {IDYES};
        ASSERT_TRUE(MakeSubArea(page, 7, kBeam, kRect));
        answers = {IDYES};
        ASSERT_TRUE(MakeSubArea(page, 5, kBeam, kRect));
        // The order is read from the section and not from the page's list, so it proves that the
        // insertion by number happens in the model itself.
        std::vector<int> order;
        for (const auto& a : *w->GetKeySection()->GetSubAreaList()) order.push_back(a->GetNo());
        EXPECT_EQ(order, (std::vector<int>{2, 4, 5, 7}));
        EXPECT_EQ(Entries(page, S::kIdList).at(2), "    5      BEAM      ");
        EXPECT_EQ(BoxTexts(), std::vector<std::string>(3, "You are trying to make a new sub area with the same location "
                                                          "and of same type as the currently selected area\r\nDo you "
                                                          "want to continue?"));
        boxes.clear();
        // "First free no." among 2, 4, 5, 7 gives 1; with 1 made, 3.
        page.Click(S::kIdFirstFree);
        EXPECT_EQ(page.GetDlgItemText(S::kIdID), "1");
        // An answer is queued in case the page asks about the plate on the same points. Whether it
        // does is not checked here, and both queues are emptied at the end of this test.
        answers = {IDYES};
        ASSERT_TRUE(MakeSubArea(page, 1, kPlate, kRect));
        page.Click(S::kIdFirstFree);
        EXPECT_EQ(page.GetDlgItemText(S::kIdID), "3");
        // A flange has no left and right face, a web no lower and upper face.
        const struct {
            int type;
            std::vector<bool> faces;
        } typeRows[] = {{kFlange, {false, false, true, true}}, {kWeb, {true, true, false, false}},
                        {kBeam, {true, true, true, true}}};
        // Faces 1 and 2 are the left and right ones, 3 and 4 the lower and upper ones. The beam
        // row is last on purpose: it leaves all four faces enabled for the clicks on face 3 that
        // follow.
        for (const auto& r : typeRows) {
            page.SelectItem(S::kIdType, r.type);
            for (int f = 1; f <= 4; ++f) EXPECT_EQ(Enabled(page, S::DefaultBoxId(f)), r.faces[f - 1]) << r.type << f;
        }
        // A stirrup clicked twice leaves the face as it was.
        page.Click(S::DefaultBoxId(3));
        // The default box for face 3 must have released its list, otherwise the clicks below would
        // act on a disabled control.
        ASSERT_TRUE(Enabled(page, S::FaceListId(3)));
        // The class library found S1 on the lower face of sub-area 1.
        EXPECT_EQ(Entries(page, S::FaceListId(3)), std::vector<std::string>{"V   1     S1"});
        page.SelectItem(S::FaceListId(3), 0);
        EXPECT_EQ(Entries(page, S::FaceListId(3)), std::vector<std::string>{"     1     S1"});
        page.SelectItem(S::FaceListId(3), 0);
        EXPECT_EQ(Entries(page, S::FaceListId(3)), std::vector<std::string>{"V   1     S1"});
        boxes.clear();
        answers.clear();
    });
}

TEST_F(AreaSheet, RemovingASubAreaThatAreasUseAsksOnceAndRemovesAllOrNone) {
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDYES ? "Yes" : "No");
        std::vector<std::string> areasAfter;
        Run([&](CSectAreaSheet& sheet) {
            // Sub-area 1 is the one to be removed and will be used by a shear and a torsion area.
            // Sub-area 2 is used by neither, so it shows that the removal stops at the areas
            // concerned.
            ASSERT_TRUE(MakeSubArea(sheet.SubAreaPage(), 1, kBeam, kRect));
            answers = {IDYES};
            ASSERT_TRUE(MakeSubArea(sheet.SubAreaPage(), 2, kWall, kRect));
            ASSERT_TRUE(sheet.ClickTab(1));
            H& shear = sheet.ShearAreaPage();
            shear.SelectItem(H::kIdSubArea, 0);
            ASSERT_TRUE(shear.Click(H::kIdApply));
            ASSERT_TRUE(sheet.ClickTab(2));
            T& torsion = sheet.TorsionAreaPage();
            ASSERT_TRUE(torsion.Click(T::kIdApply));
            // Without a torsion area the section would hold three areas and not four, and the
            // counts after the loop would mislead.
            ASSERT_NE(torsion.GetCurTorsionArea(), nullptr);
            ASSERT_TRUE(sheet.ClickTab(0));
            S& page = sheet.SubAreaPage();
            // Line 0 is sub-area 1, whichever the page shows.
            page.GetControl<CComboBox>(S::kIdList)->SetCurSel(0);
            // Making sub-area 2 may have left a question in the list. Clearing it here lets the
            // next check prove that Remove asks exactly once, although two areas depend on the
            // sub-area.
            boxes.clear();
            answers = {answer};
            page.Click(S::kIdRemove);
            EXPECT_EQ(BoxTexts(),
                      std::vector<std::string>{"Areas using this sub area will be deleted!\r\nDo You wish to continue?"});
            areasAfter = Areas(*w->GetKeySection());
            // Cancel: the next round starts from the section as it was.
            sheet.PressCancel();
        });
        // There are two sub-areas, one shear area and one torsion area. No keeps all 4; Yes
        // removes sub-area 1 with both its users and leaves 1. The size is asserted first because
        // the next line reads element 0.
        ASSERT_EQ(areasAfter.size(), answer == IDYES ? 1u : 4u);
        EXPECT_EQ(areasAfter[0].substr(0, 6), answer == IDYES ? "sub 2 " : "sub 1 ");
        boxes.clear();
    }
}

TEST_F(AreaSheet, PlateSubAreaComesBackFromTheWrittenFile) {
    std::string lines;
    Run([&](CSectAreaSheet& sheet) {
        ASSERT_TRUE(MakeSubArea(sheet.SubAreaPage(), 1, kPlate, kRect));
        lines = sheet.SubAreaPage().GetLastLines();
        sheet.PressOK();
    });
    // Type 5 is the highest of the types used here, and the comparison that follows shows that it
    // survives the project file as well as the command text.
    EXPECT_EQ(lines, "SUBAR, 0, 1.000, 1, 5,,,,, 1, 2, 3, 4\r\n");
    ExpectSameAsBatch(lines);
}

// ---- The shear-area page

TEST_F(AreaSheet, ShearAreaOnSubAreaOneRunsTheShearLineAndKeepsNumberOrder) {
    std::string lines, line;
    std::vector<std::string> props;
    // Starts as true, the wrong answer, so the check after Run fails if the script ends before it
    // reads the button.
    bool applyWithoutSubArea = true;
    Run([&](CSectAreaSheet& sheet) {
        ASSERT_TRUE(sheet.ClickTab(1));
        applyWithoutSubArea = Enabled(sheet.ShearAreaPage(), H::kIdApply);
        ASSERT_TRUE(sheet.ClickTab(0));
        ASSERT_TRUE(MakeSubArea(sheet.SubAreaPage(), 1, kBeam, kRect));
        ASSERT_TRUE(sheet.ClickTab(1));
        H& page = sheet.ShearAreaPage();
        // No sub-area is picked on the page before this click. The last 1 in the expected SHEAR
        // line shows that the page had already taken over sub-area 1, which was made after the tab
        // was first visited.
        ASSERT_TRUE(page.Click(H::kIdApply));
        lines = page.GetLastLines();
        line = Entries(page, H::kIdList).at(0);
        props = Properties(page, {1666, 1374, 1377});
        // The shown one again with a new direction asks 42004.
        page.Click(H::kIdX);
        answers = {IDYES};
        ASSERT_TRUE(page.Click(H::kIdApply));
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"This sheararea number already exists!\r\n Do you wish to replace?"});
        boxes.clear();
        // 3 among 1, 2 and 5 goes between 2 and 5.
        for (int no : {2, 5, 3}) {
            page.Type(H::kIdID, std::to_string(no));
            // Each number gets a different direction so that a mix-up would show: Y is written as
            // 2, Default as 0 and X as 1, as in the lines for 2, 5 and 3 in the batch text below.
            page.Click(no == 2 ? H::kIdY : no == 5 ? H::kIdDefault : H::kIdX);
            ASSERT_TRUE(page.Click(H::kIdApply));
        }
        sheet.PressOK();
    });
    EXPECT_FALSE(applyWithoutSubArea);
    EXPECT_EQ(lines, "SHEAR, 0, 1.000, 1, 0, 1\r\n");
    EXPECT_EQ(line, "   1      Default");
    EXPECT_EQ(props, (std::vector<std::string>{"0.240", "0.007200", "0.400"}));
    std::vector<int> order;
    for (const auto& a : *w->GetKeySection()->GetShearAreaList()) order.push_back(a->GetNo());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 5}));
    EXPECT_TRUE(boxes.empty()) << BoxTexts().front();
    // Area 1 stands here with direction 1 and not with the 0 of its first Apply, because it was
    // replaced with X. The lines are in number order, although the areas were entered as 1, 2, 5,
    // 3.
    ExpectSameAsBatch("SUBAR, 0, 1.000, 1, 0,,,,, 1, 2, 3, 4\r\nSHEAR, 0, 1.000, 1, 1, 1\r\nSHEAR, 0, 1.000, 2, 2, 1\r\n"
                      "SHEAR, 0, 1.000, 3, 1, 1\r\nSHEAR, 0, 1.000, 5, 0, 1\r\n");
}

// ---- The torsion-area page

TEST_F(AreaSheet, TorsionAreaReplacesEveryOtherAndABoxShowsItsFourLists) {
    std::string lines;
    std::vector<bool> boxShown, massiveShown;
    std::string label;
    Run([&](CSectAreaSheet& sheet) {
        S& sub = sheet.SubAreaPage();
        ASSERT_TRUE(MakeSubArea(sub, 1, kBeam, kRect));
        answers = {IDYES, IDYES, IDYES};
        ASSERT_TRUE(MakeSubArea(sub, 2, kWeb, kRect));
        ASSERT_TRUE(MakeSubArea(sub, 3, kFlange, kRect));
        ASSERT_TRUE(MakeSubArea(sub, 4, kFlange, kRect));
        answers.clear();
        // Two torsion areas a file made.
        w->GetKeySection()->AddTorsionArea(std::make_unique<CTorsionArea>(5, w->GetKeySection()));
        // These areas go straight into the section, past the page. They must be there before the
        // tab is opened, as the page then shows the first of them, number 5.
        w->GetKeySection()->AddTorsionArea(std::make_unique<CTorsionArea>(6, w->GetKeySection()));
        ASSERT_TRUE(sheet.ClickTab(2));
        T& page = sheet.TorsionAreaPage();
        EXPECT_EQ(page.GetDlgItemText(T::kIdID), "5");
        page.Type(T::kIdID, "1");
        page.GetControl<CComboBox>(T::kIdSubArea1)->SetCurSel(0);
        ASSERT_TRUE(page.Click(T::kIdApply));
        lines = page.GetLastLines();
        // Applying number 1 removed both 5 and 6, even though neither has that number: a section
        // keeps one torsion area when the page applies one.
        ASSERT_EQ(w->GetKeySection()->GetTorsionAreaList()->size(), 1u);
        // The applied cell is built: the whole rectangle.
        EXPECT_EQ(Properties(page, {1666, 1737}), (std::vector<std::string>{"0.240", "0.240"}));
        page.Click(T::kIdBox);
        for (int id : {T::kIdLabel1, T::kIdRightWeb, T::kIdTopFlange, T::kIdBottomFlange}) boxShown.push_back(Shown(page, id));
        label = page.GetDlgItemText(T::kIdLabel1);
        // Picks a row by the sub-area number in its item data, so the test does not rely on the
        // order of the rows. If no row matches, the selection stays as it was.
        auto pick = [&](int id, int no) {
            auto* box = page.GetControl<CComboBox>(id);
            for (int i = 0; i < box->GetCount(); ++i)
                if (box->GetItemData(i) == no) box->SetCurSel(i);
        };
        pick(T::kIdSubArea1, 1);
        pick(T::kIdRightWeb, 2);
        pick(T::kIdTopFlange, 3);
        pick(T::kIdBottomFlange, 4);
        boxes.clear();
        // Four sub-areas over one rectangle close no cell: refused, the layout stays.
        page.Click(T::kIdApply);
        page.Click(T::kIdMassive);
        for (int id : {T::kIdLabel1, T::kIdRightWeb, T::kIdTopFlange, T::kIdBottomFlange})
            massiveShown.push_back(Shown(page, id));
        sheet.PressCancel();
    });
    // Number 1, type 0 for a massive area, then sub-area 1 and three zeros for the places that
    // only a box uses.
    EXPECT_EQ(lines, "TORAR, 0, 1.000, 1, 0, 1, 0, 0, 0\r\n");
    EXPECT_EQ(boxShown, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(massiveShown, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(label, "Left web:");
}

// Each refusal shows its message, keeps the page and changes nothing.
TEST_F(AreaSheet, BadInputShowsItsMessageKeepsThePageAndChangesNothing) {
    const std::vector<std::string> modelBefore = Describe(*model);
    // One refused input per row. The script gets just the sheet, so a new case needs only a row;
    // the loop supplies the section, the tab and all the checks.
    struct Row {
        const char* what;
        int tab;
        std::function<void(CSectAreaSheet&)> drive;
        std::vector<std::string> messages;
    };
    const Row rows[] = {
        {"sub-area ID x", 0,
         [](CSectAreaSheet& sheet) {
             S& page = sheet.SubAreaPage();
             page.Type(S::kIdID, "x");
             page.Click(S::kIdApply);
         },
         {"Please enter an integer."}},
        {"shear ID 32001", 1,
         [](CSectAreaSheet& sheet) {
             H& page = sheet.ShearAreaPage();
             page.Type(H::kIdID, "32001");
             page.Click(H::kIdApply);
         },
         {"Please enter an integer between 1 and 32000."}},
        {"a box of the BEAM sub-area 1 four times", 2,
         [](CSectAreaSheet& sheet) {
             T& page = sheet.TorsionAreaPage();
             page.Click(T::kIdBox);
             for (int id : {T::kIdSubArea1, T::kIdRightWeb, T::kIdTopFlange, T::kIdBottomFlange})
                 page.GetControl<CComboBox>(id)->SetCurSel(0);
             page.Click(T::kIdApply);
         },
         {"Unable to find all specified section points! Please check section point input data!",
          "Unable to create area from specified sub areas!"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        std::vector<std::string> before;
        int page = -1;
        Run([&](CSectAreaSheet& sheet) {
            // Each row starts with one valid sub-area: the shear page keeps Apply disabled without
            // one, and the torsion lists would be empty. The snapshot is taken after it, so it
            // measures only what the refused input does.
            ASSERT_TRUE(MakeSubArea(sheet.SubAreaPage(), 1, kBeam, kRect));
            before = Areas(*w->GetKeySection());
            ASSERT_TRUE(sheet.ClickTab(r.tab));
            boxes.clear();
            r.drive(sheet);
            EXPECT_EQ(BoxTexts(), r.messages);
            EXPECT_EQ(Areas(*w->GetKeySection()), before);
            // The index is read while the sheet still exists and compared after it has closed.
            page = sheet.GetActiveIndex();
            boxes.clear();
            sheet.PressCancel();
        });
        EXPECT_EQ(page, r.tab);
        EXPECT_EQ(Describe(*model), modelBefore);
    }
}

// The box girder of box-shear-torsion.inp under NS-EN 1992-1-1: its four walls as sub-areas and
// the closed cell as torsion area.
class AreaSheetBox : public AreaSheet {
protected:
    // Other codes and another section than the base class, while its SetUp and helpers are reused
    // unchanged. SectionName has to be overridden along with this, or the check in SetUp fails.
    std::vector<std::string> BatchFiles() const override {
        return {"--codes", "105,202", VEXA_TEST_DATA + "/../../examples/box-shear-torsion.inp"};
    }
    std::string SectionName() const override { return "Box"; }
};

TEST_F(AreaSheetBox, BoxStoresItsFlangesBottomFirstAndTheStrutAngleKeepsItsRange) {
    std::string lines;
    std::vector<int> stored;
    std::vector<std::string> angleBoxes;
    Run([&](CSectAreaSheet& sheet) {
        // Code 105 reads the strut angle: 20 degrees is refused.
        S& sub = sheet.SubAreaPage();
        EXPECT_TRUE(Enabled(sub, S::kIdAngle));
        sub.Type(S::kIdAngle, "20");
        boxes.clear();
        // The refusal is accepted in either form: the click does not go through, or it does and no
        // command line was run.
        EXPECT_FALSE(sub.Click(S::kIdApply) && !sub.GetLastLines().empty());
        angleBoxes = BoxTexts();
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        // 30 lies within 21.8 to 63.5. It replaces the refused 20 before the change of tab, which
        // this test needs to succeed.
        sub.Type(S::kIdAngle, "30");
        ASSERT_TRUE(sheet.ClickTab(2));
        T& page = sheet.TorsionAreaPage();
        page.Click(T::kIdBox);
        auto pick = [&](int id, int no) {
            auto* box = page.GetControl<CComboBox>(id);
            for (int i = 0; i < box->GetCount(); ++i)
                if (box->GetItemData(i) == no) box->SetCurSel(i);
        };
        pick(T::kIdSubArea1, 1);
        pick(T::kIdRightWeb, 2);
        pick(T::kIdTopFlange, 3);
        pick(T::kIdBottomFlange, 4);
        boxes.clear();
        ASSERT_TRUE(page.Click(T::kIdApply));
        // The page lists the top flange before the bottom one, and picks 3 and 4 for them. The
        // line ends in 1, 2, 4, 3, so the two flanges change places between page and command.
        lines = page.GetLastLines();
        // The numbers are copied before Cancel discards the area. With no current area the vector
        // stays empty, and the comparison below fails without a null pointer being used.
        if (const CTorsionArea* t = page.GetCurTorsionArea())
            for (int i = 1; i <= 4; ++i) stored.push_back(t->GetSubAreaNo(i));
        sheet.PressCancel();
    });
    EXPECT_EQ(angleBoxes, std::vector<std::string>{"Please enter a number between 21.8 and 63.5."});
    EXPECT_EQ(lines, "TORAR, 0, 20.000, 1, 1, 1, 2, 4, 3\r\n");
    EXPECT_EQ(stored, (std::vector<int>{1, 2, 4, 3}));
    EXPECT_TRUE(boxes.empty()) << BoxTexts().front();
}

}  // namespace
