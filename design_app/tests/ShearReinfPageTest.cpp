// The shear reinforcement page of the reinforcement sheet, with its end-hook and properties
// dialogs, driven headless as a user meets them: the cross-section window's "Reinforcement and
// tendons" on the rectangle of tests/data/shear-page.inp, which vexa-batch saved. The page is
// driven by control id; what it runs is compared with the same lines run through vexa-batch.
#include <gtest/gtest.h>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "design/DesPar.h"
#include "design/ShearReinf.h"
#include "design_app/DesignApp.h"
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
using P = CGenShearPage;
using E = CShearReinfEndDlg;
using Q = CShearReinfPropDlg;
constexpr const char* kTime = "2026-12-17T05:00:00";
const std::string kData = VEXA_TEST_DATA + "/../../design_app/tests/data/";
const std::string kLeave =
    "You have modified data in dialog but not pressed 'Apply'!\r\nModifications will be discarded\r\n"
    "Do you wish to apply data now?";
const std::string kReplace = "This sheararea number already exists!\r\n Do you wish to replace?";
const std::string kSamePlace =
    "You are trying to make a new group at the same location as the currently selected group. \r\nDo you want to "
    "continue?";

// The stirrup lines of a project's description.
std::vector<std::string> Stirrups(CStructure& s) {
    std::vector<std::string> out;
    for (const std::string& l : Describe(s, true))
        if (l.find(" stirrup ") != std::string::npos) out.push_back(l);
    return out;
}

class ShearPage : public windowtest::SectionWindowTest {
protected:
    void SetUp() override {
        Begin("vexa-shear-page", LocalTime{2026, 12, 17, 5, 0, 0});
        ASSERT_NO_FATAL_FAILURE(OpenProject({"--time", kTime, "--save", "p.vmd", kData + "shear-page.inp"}));
        ASSERT_EQ(w->GetKeySection()->GetName(), "R400x600");
    }
    // Opens the sheet on the window's section, shows the shear tab and runs `drive` on the page;
    // the sheet is cancelled unless `drive` ended it.
    void Run(const std::function<void(CReinfSheet&, P&)>& drive) {
        RunSheet<CReinfSheet>(W::ID_REINFORCEMENT, [&](CReinfSheet& sheet) {
            ASSERT_TRUE(sheet.ClickTab(1));
            ASSERT_EQ(sheet.GetActivePage(), &sheet.ShearPage());
            drive(sheet, sheet.ShearPage());
        });
    }
    // "Modify list..." with the project's types of these numbers as the candidates.
    static void PickTypes(P& page, std::vector<int> numbers) {
        PushModalScript([numbers](CWnd& wnd) {
            using T = CReinfTypeDlg;
            auto& dlg = dynamic_cast<CShearReinfTypeDlg&>(wnd);
            auto* project = dlg.GetControl<CListBox>(T::kIdProjectList);
            auto* actual = dlg.GetControl<CListBox>(T::kIdActualList);
            while (actual->GetCount() > 0) {
                actual->SetCurSel(0);
                dlg.Click(T::kIdCut);
            }
            project->SetSel(-1, false);
            for (int i = 0; i < project->GetCount(); ++i)
                for (int no : numbers)
                    if (project->GetText(i).rfind(Format("No. %d:", no), 0) == 0) project->SetSel(i, true);
            dlg.Click(T::kIdAdd);
            dlg.Click(IDOK);
        });
        ASSERT_TRUE(page.Click(P::kIdModifyList));
    }
    // The end-hook dialog, driven by `drive`, which ends it.
    static void EndHooks(P& page, const std::function<void(E&)>& drive) {
        bool ran = false;
        PushModalScript([&](CWnd& wnd) {
            ran = true;
            drive(dynamic_cast<E&>(wnd));
        });
        ASSERT_TRUE(page.Click(P::kIdEndHooks));
        EXPECT_TRUE(ran);
    }
    // Three points from outline point 1, the type 901 and marker ends: the stirrup of the tests.
    static void Walk(P& page, int points = 3) {
        page.Type(P::kIdPoint, "1");
        for (int i = 0; i < points; ++i) page.Click(P::kIdInsert);
        PickTypes(page, {901});
        EndHooks(page, [](E& dlg) {
            dlg.Click(E::kIdEnd1Marker);
            dlg.Click(IDOK);
        });
    }
    static std::vector<std::string> Entries(CDialog& page, int id) {
        std::vector<std::string> out;
        if (auto* combo = page.GetControl<CComboBox>(id)) {
            for (int i = 0; i < combo->GetCount(); ++i) out.push_back(combo->GetText(i));
            return out;
        }
        if (auto* list = page.GetControl<CListBox>(id))
            for (int i = 0; i < list->GetCount(); ++i) out.push_back(list->GetText(i));
        return out;
    }
    static bool Enabled(CDialog& page, int id) { return page.GetDlgItem(id) && page.GetDlgItem(id)->IsWindowEnabled(); }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> out;
        for (const Box& b : boxes) out.push_back(b.text);
        return out;
    }
    CKeySection& Section() const { return *w->GetKeySection(); }
};

constexpr const char* kLines = "SHRE, 0, 1.000, 1,, \"\"\r\n"
                               "SHREAS, 0, 1.000, 1, 1, 1,, 901, 0, 901\r\n"
                               "SHREPT, 0, 1.000, 1, 0, 1, 40, 40\r\n"
                               "SHREPT, 0, 1.000, 1, 0, 2, 40, 40\r\n"
                               "SHREPT, 0, 1.000, 1, 0, 3, 40, 40\r\n";

TEST_F(ShearPage, WalkedStirrupIsTheOneItsLinesMakeAndWritesBack) {
    std::vector<std::string> opened, walked, radius, back, types, stirrupList;
    std::string applyBox, lines, pointAfter;
    bool emptyApplied = true, red = false, redDot = false, blackDot = false;
    Run([&](CReinfSheet& sheet, P& page) {
        opened = {page.GetDlgItemText(P::kIdNo),  page.GetDlgItemText(P::kIdName),
                  page.GetDlgItemText(P::kIdC1),  page.GetDlgItemText(P::kIdC2),
                  page.GetDlgItemText(P::kIdPoint), Format("%d", page.IsDlgButtonChecked(P::kIdKindA))};
        EXPECT_TRUE(Entries(page, P::kIdStirrupList).empty());
        EXPECT_TRUE(Entries(page, P::kIdPointList).empty());
        EXPECT_TRUE(Entries(page, P::kIdTypeList).empty());
        // Without candidate types nothing is made.
        emptyApplied = page.Click(P::kIdApply) && !Section().GetShearReinfList()->empty();
        applyBox = BoxTexts().empty() ? "" : BoxTexts().front();
        boxes.clear();
        page.Type(P::kIdPoint, "1");
        for (int i = 0; i < 3; ++i) page.Click(P::kIdInsert);
        walked = Entries(page, P::kIdPointList);
        pointAfter = page.GetDlgItemText(P::kIdPoint);
        page.Click(P::kIdKindRadius);
        radius = {page.GetDlgItemText(P::kIdC1), Format("%d", page.GetDlgItem(P::kIdC2)->IsWindowVisible())};
        page.Click(P::kIdKindA);
        back = {page.GetDlgItemText(P::kIdC1), page.GetDlgItemText(P::kIdC2)};
        PickTypes(page, {901});
        types = Entries(page, P::kIdTypeList);
        EndHooks(page, [](E& dlg) {
            dlg.Click(E::kIdEnd1Marker);
            dlg.Click(IDOK);
        });
        ASSERT_TRUE(page.Click(P::kIdApply));
        lines = page.GetLastLines();
        stirrupList = Entries(page, P::kIdStirrupList);
        // The window draws the shown stirrup red, and the chosen path point with a red dot over a
        // black one at its outline point.
        w->GetDesignDrawAtt()->SetShowPrest(1);
        auto draw = [&] {
            CRecordDC dc;
            CRect rect(0, 6000, 8000, 0);
            Section().DrawMe(&dc, w->GetDesignDrawAtt(), &rect, 0, nullptr);
            return dc.Primitives();
        };
        for (const DrawPrimitive& p : draw()) red = red || p.pen.color == RGB(255, 50, 50);
        // The dots of the chosen line: red at the path point, black at its outline point.
        auto dots = [&](COLORREF colour) {
            std::vector<CPoint> at;
            for (const DrawPrimitive& p : draw())
                if (p.pen.color == colour && p.pen.width == 20) at.insert(at.end(), p.points.begin(), p.points.end());
            return at;
        };
        page.SelectItem(P::kIdPointList, 0);
        const std::vector<CPoint> red1 = dots(RGB(255, 0, 0)), black1 = dots(RGB(0, 0, 0));
        page.SelectItem(P::kIdPointList, 2);
        const std::vector<CPoint> red3 = dots(RGB(255, 0, 0)), black3 = dots(RGB(0, 0, 0));
        redDot = !red3.empty() && red3 != red1;
        blackDot = !black3.empty() && black3 != black1;
        EXPECT_TRUE(sheet.PressOK());
    });
    EXPECT_EQ(opened, (std::vector<std::string>{"1", "", "40", "40", "1", "1"}));
    EXPECT_FALSE(emptyApplied);
    EXPECT_EQ(applyBox, "Reinforcement is not accepted \nNo reinforcement type(s) defined!");
    EXPECT_EQ(walked, (std::vector<std::string>{"   A          1\t40.0\t40.0", "   A          2\t40.0\t40.0",
                                                "   A          3\t40.0\t40.0"}));
    EXPECT_EQ(pointAfter, "4");
    EXPECT_EQ(radius, (std::vector<std::string>{"100", "0"}));
    EXPECT_EQ(back, (std::vector<std::string>{"40", "40"}));
    EXPECT_EQ(types, std::vector<std::string>{"No. 901: 1\xC3\x98"
                                              "12c150"});
    EXPECT_EQ(lines, kLines);
    EXPECT_EQ(stirrupList, std::vector<std::string>{"     1             "});
    EXPECT_TRUE(red);
    EXPECT_TRUE(redDot);
    EXPECT_TRUE(blackDot);
    EXPECT_TRUE(boxes.empty()) << BoxTexts().front();

    const CShearReinf* s = Section().GetShearReinfPtr(1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetReinfPointArray(), (std::vector<CShearReinf::Definition>{
                                           {1, 0, 0.04, 0.04, 0}, {2, 0, 0.04, 0.04, 0}, {3, 0, 0.04, 0.04, 0}}));
    EXPECT_EQ(s->GetShearReinfTypeNo(), 901);
    EXPECT_EQ(s->GetShearReinfTypeArray(), std::vector<int>{901});
    EXPECT_EQ(s->GetEnd1Type(), 0);
    EXPECT_EQ(s->GetEnd2EqEnd1(), 1);

    // OK committed the window's section; the same lines in a command file, with the end the lines
    // do not carry, make the same stirrup, and the saved project writes them back.
    const std::vector<std::string> mine = Stirrups(*model);
    ASSERT_EQ(mine.size(), 1u);
    std::ofstream(dir / "s1.inp", std::ios::binary) << kLines;
    const auto batch =
        test::RunBatch({"--time", kTime, "--save", "batch.vmd", kData + "shear-page.inp", "s1.inp"}, dir);
    ASSERT_EQ(batch.exitCode, 0) << batch.out << batch.err;
    auto* other = dynamic_cast<CVexaDesignDoc*>(app->OpenDocumentFile((dir / "batch.vmd").string()));
    ASSERT_NE(other, nullptr);
    CKeySection* ks = other->GetStructure()->GetKeySectionPtr(0, 1.0);
    ASSERT_NE(ks, nullptr);
    ASSERT_NE(ks->GetShearReinfPtr(1), nullptr);
    ks->GetShearReinfPtr(1)->SetEnd1Type(0);
    ks->GetShearReinfPtr(1)->SetColor(s->GetColor());
    EXPECT_EQ(Stirrups(*other->GetStructure()), mine);

    ASSERT_TRUE(w->ClickToolButton(W::ID_SAVE_DOCUMENT));
    Pump();
    const auto saved = test::RunBatch({"--open", "p.vmd", "--write", "x.inp"}, dir);
    ASSERT_EQ(saved.exitCode, 0) << saved.out << saved.err;
    std::vector<std::string> written;
    for (const char* head : {"SHRE,", "SHREAS,", "SHREPT,"})
        for (const std::string& l : LinesStarting(test::ReadWholeFile(dir / "x.inp"), head)) written.push_back(l);
    EXPECT_EQ(written, LinesStarting(kLines, "SHRE"));
}

// The properties of the walked stirrup, by hand: the corners lie 0.046 m inside both faces, the
// one bend has the 12 mm bar's default radius 0.016 m: 0.292 + 0.016 pi / 2 + 0.492 = 0.80913 m;
// 0.80913 x 7850 x pi x 0.006^2 = 0.718 kg; 36 pi x 1000 / 150 = 753.98 mm2/m.
TEST_F(ShearPage, PropertiesShowLengthWeightAndAreas) {
    std::vector<std::string> shown, empty;
    Run([&](CReinfSheet&, P& page) {
        // Without a stirrup the fields stay empty.
        PushModalScript([&](CWnd& wnd) {
            auto& dlg = dynamic_cast<Q&>(wnd);
            for (int id : {Q::kIdBarArea, Q::kIdLength, Q::kIdWeight, Q::kIdArea}) empty.push_back(dlg.GetDlgItemText(id));
            dlg.Click(IDOK);
        });
        page.Click(P::kIdProperties);
        boxes.clear();
        Walk(page);
        // The page is modified: Properties applies it first.
        PushModalScript([&](CWnd& wnd) {
            auto& dlg = dynamic_cast<Q&>(wnd);
            for (int id : {Q::kIdBarArea, Q::kIdLength, Q::kIdWeight, Q::kIdArea}) shown.push_back(dlg.GetDlgItemText(id));
            dlg.Click(IDOK);
        });
        page.Click(P::kIdProperties);
    });
    EXPECT_EQ(empty, (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(shown, (std::vector<std::string>{"113.1", "809", "0.718", "753"}));
}

TEST_F(ShearPage, ReplaceSamePathAndFirstFreeNumberQuestions) {
    std::vector<std::string> list, firstFree;
    const CShearReinf* replacedAt0 = nullptr;
    Run([&](CReinfSheet&, P& page) {
        Walk(page);
        ASSERT_TRUE(page.Click(P::kIdApply));
        const CShearReinf* first = Section().GetShearReinfPtr(1);
        // The shown stirrup applied again: No changes nothing, Yes replaces it in its place.
        answers = {IDNO};
        EXPECT_FALSE(page.Click(P::kIdApply) && Section().GetShearReinfPtr(1) != first);
        EXPECT_EQ(Section().GetShearReinfPtr(1), first);
        // Number 2 on the same path asks whether to make a second stirrup there.
        page.Type(P::kIdNo, "2");
        answers = {IDYES};
        page.Click(P::kIdApply);
        page.Type(P::kIdNo, "4");
        answers = {IDYES};
        page.Click(P::kIdApply);
        page.Type(P::kIdNo, "1");
        answers = {IDYES};
        page.Click(P::kIdApply);
        replacedAt0 = Section().GetShearReinfList()->front().get();
        EXPECT_NE(replacedAt0, first);
        list = Entries(page, P::kIdStirrupList);
        page.Click(P::kIdFirstFree);
        firstFree.push_back(page.GetDlgItemText(P::kIdNo));
    });
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kReplace, kSamePlace, kSamePlace, kReplace}));
    EXPECT_EQ(list, (std::vector<std::string>{"     1             ", "     2             ", "     4             "}));
    EXPECT_EQ(firstFree, std::vector<std::string>{"3"});
    EXPECT_TRUE(answers.empty());
    // Cancel put the section back.
    EXPECT_TRUE(Section().GetShearReinfList()->empty());
}

TEST_F(ShearPage, EndHookDialogDefaultsSpecifiedDiameterAngleAndSameType) {
    struct Seen {
        std::string diameter;
        bool useDefault = false, editEnabled = true, end2Enabled = true, end2TypeEnabled = true, angleEnabled = true;
        std::string angle1;
    } first, second;
    int diameterAfterDefault = -1, diameterAfterSpecify = -1;
    std::string rangeBox;
    Run([&](CReinfSheet&, P& page) {
        EndHooks(page, [&](E& dlg) {
            first.diameter = dlg.GetDlgItemText(E::kIdDiameter);
            first.useDefault = dlg.IsDlgButtonChecked(E::kIdDefaultDiam) != 0;
            first.editEnabled = Enabled(dlg, E::kIdDiameter);
            first.end2Enabled = Enabled(dlg, 1673);
            first.end2TypeEnabled = Enabled(dlg, E::kIdEnd2Hook);
            first.angleEnabled = Enabled(dlg, E::kIdEnd2Angle);
            dlg.SelectItem(E::kIdEnd1Angle, 2);  // 135
            dlg.Click(IDOK);
        });
        diameterAfterDefault = page.GetEndBendDiam();
        EndHooks(page, [&](E& dlg) {
            second.angle1 = Entries(dlg, E::kIdEnd1Angle).at(dlg.GetControl<CComboBox>(E::kIdEnd1Angle)->GetCurSel());
            dlg.Click(E::kIdSameType);
            second.end2Enabled = Enabled(dlg, 1673);
            second.end2TypeEnabled = Enabled(dlg, E::kIdEnd2Hook);
            second.angleEnabled = Enabled(dlg, E::kIdEnd2Angle);
            dlg.Click(E::kIdSpecifyDiam);
            second.editEnabled = Enabled(dlg, E::kIdDiameter);
            // A diameter out of range keeps the dialog.
            dlg.Type(E::kIdDiameter, "0");
            dlg.Click(IDOK);
            rangeBox = BoxTexts().empty() ? "" : BoxTexts().back();
            dlg.Type(E::kIdDiameter, "64");
            dlg.Click(IDOK);
        });
        diameterAfterSpecify = page.GetEndBendDiam();
        EXPECT_TRUE(page.IsPageModified());
    });
    EXPECT_EQ(first.diameter, "50");
    EXPECT_TRUE(first.useDefault);
    EXPECT_FALSE(first.editEnabled);
    EXPECT_FALSE(first.end2Enabled);
    EXPECT_FALSE(first.end2TypeEnabled);
    EXPECT_FALSE(first.angleEnabled);
    EXPECT_EQ(diameterAfterDefault, 0);
    EXPECT_EQ(second.angle1, "135");
    EXPECT_TRUE(second.end2Enabled);
    EXPECT_TRUE(second.end2TypeEnabled);
    EXPECT_TRUE(second.angleEnabled);
    EXPECT_TRUE(second.editEnabled);
    EXPECT_EQ(rangeBox, "Please enter an integer between 1 and 1000000.");
    EXPECT_EQ(diameterAfterSpecify, 64);
}

// Each bad input shows its message, keeps the page and leaves the section and the model as they were.
TEST_F(ShearPage, BadInputIsRefusedAndChangesNothing) {
    const std::vector<std::string> modelBefore = Describe(*model);
    struct Row {
        const char* what;
        std::function<void(P&)> drive;
        std::vector<std::string> messages;
    };
    const Row rows[] = {
        {"number 0", [](P& p) { p.Type(P::kIdNo, "0"); p.Click(P::kIdApply); },
         {"Please enter an integer between 1 and 32000."}},
        {"long name", [](P& p) { p.Type(P::kIdName, "ABCDEFG"); p.Click(P::kIdApply); },
         {"Please enter no more than 6 characters."}},
        {"no point 9", [](P& p) { p.Type(P::kIdPoint, "9"); p.Click(P::kIdInsert); },
         {"Reference section point no.: 9 can not be found for shear reinforcement no. 1"}},
        {"one point", [](P& p) { Walk(p, 1); p.Click(P::kIdApply); },
         {"Not enough reinforcement points defined! Geometry not accepted!", "Unable to complete geometry!"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        std::vector<std::string> described;
        bool stays = false, pointListEmpty = false;
        Run([&](CReinfSheet& sheet, P& page) {
            boxes.clear();
            r.drive(page);
            described = Describe(*model);
            stays = sheet.GetActivePage() == &page;
            pointListEmpty = r.what[0] != 'n' || r.what[3] != 'p' || Entries(page, P::kIdPointList).empty();
        });
        std::vector<std::string> texts = BoxTexts();
        // Cancel's leave question, when the page was left modified, is not the row's.
        if (!texts.empty() && texts.back() == kLeave) texts.pop_back();
        EXPECT_EQ(texts, r.messages);
        EXPECT_TRUE(stays);
        EXPECT_TRUE(pointListEmpty);
        EXPECT_EQ(described, modelBefore);
        EXPECT_TRUE(Section().GetShearReinfList()->empty());
        answers.clear();
    }
}

TEST_F(ShearPage, LeavingCancelAndRemoveOfTheLineWithoutACurrentStirrup) {
    std::vector<std::string> asked;
    size_t afterRemove = 9;
    bool currentCleared = false;
    Run([&](CReinfSheet& sheet, P& page) {
        Walk(page);
        ASSERT_TRUE(page.Click(P::kIdApply));
        page.Type(P::kIdNo, "2");
        answers = {IDYES};
        ASSERT_TRUE(page.Click(P::kIdApply));
        boxes.clear();
        // Leaving an unchanged page asks nothing.
        ASSERT_TRUE(sheet.ClickTab(0));
        ASSERT_TRUE(sheet.ClickTab(1));
        asked = BoxTexts();
        // After "Delete all" leaving asks; No shows the stirrup again.
        page.Click(P::kIdDeleteAll);
        answers = {IDNO};
        ASSERT_TRUE(sheet.ClickTab(0));
        ASSERT_TRUE(sheet.ClickTab(1));
        EXPECT_EQ(page.GetWorkingPath().size(), 3u);
        // A replace answered Yes whose line is refused leaves the page without a current stirrup
        // while the line of stirrup 2 stays chosen: without the design set SHREAS names, the lines
        // are refused. Remove then deletes the stirrup of the chosen line.
        auto* sets = model->GetReinfDesParList();
        std::unique_ptr<CReinfDesPar> set = sets->RemoveHead();
        ASSERT_NE(set, nullptr);
        PushModalScript([](CWnd& dlg) { static_cast<CDialog&>(dlg).EndDialog(IDOK); });  // the interpreter's messages
        answers = {IDYES};
        EXPECT_FALSE(page.Click(P::kIdApply) && page.GetCurrent());
        sets->AddHead(std::move(set));
        currentCleared = page.GetCurrent() == nullptr;
        EXPECT_NE(Section().GetShearReinfPtr(2), nullptr);
        page.Click(P::kIdRemove);
        afterRemove = Section().GetShearReinfList()->size();
        EXPECT_EQ(Section().GetShearReinfPtr(2), nullptr);
        EXPECT_NE(Section().GetShearReinfPtr(1), nullptr);
        EXPECT_EQ(page.GetCurrent(), Section().GetShearReinfPtr(1));
    });
    EXPECT_TRUE(asked.empty()) << asked.front();
    EXPECT_TRUE(currentCleared);
    EXPECT_EQ(afterRemove, 1u);
    // Cancel of the sheet put the section back as it was.
    EXPECT_TRUE(Section().GetShearReinfList()->empty());
    EXPECT_EQ(w->GetUpdateLevel(), 0);
}

}  // namespace
