// The beam wizard's pages and its input file, driven through the dialog library's modal type 100
// as a user drives them: the system page's spans and picture, the fields that refuse a value,
// "View Results..." following the modifications, Finish with and without changes, and the
// wizard input file saved, reloaded, cut short, refused and not writable.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/tests/DlgTestSupport.h"
#include "dialogs/wizard/BeamWizPictures.h"
#include "dialogs/wizard/BeamWizSheet.h"
#include "platform/TextFile.h"
#include "platform/ui/Controls.h"

using namespace vx;
using dlgtest::DlgTest;

namespace {

class BeamWizPagesTest : public DlgTest {
protected:
    void SetUp() override {
        DlgTest::SetUp();
        NewProject(101, 201);
    }
    // Runs the wizard with `drive` on its sheet; the end code.
    int Run(std::function<void(CBeamWizSheet&)> drive) {
        // The script runs inside the modal call below, so the references it holds stay valid. When
        // the drive returns without having finished the wizard, the sheet is cancelled; otherwise
        // the modal loop would have nothing to end it. The flag is cleared for the next run, as
        // some tests run the wizard several times.
        PushModalScript([&](CWnd& w) {
            auto& sheet = static_cast<CBeamWizSheet&>(w);
            drive(sheet);
            if (!finished) sheet.PressCancel();
            finished = false;
        });
        return Modal(100);
    }
    static void GoTo(CBeamWizSheet& sheet, int page) {
        // Goes forward only; a page at or before the active one changes nothing. A page that
        // refuses Next ends the walk, which would otherwise loop forever, so callers see the
        // refusal in their own checks.
        while (sheet.GetActiveIndex() < page)
            if (!sheet.PressNext()) return;
    }
    // Set when the script's Finish closed the wizard: the run then ends with it.
    bool finished = false;
    std::string File(const std::string& name) const { return (dir / name).string(); }
};

// A control the page doesn't have counts as not shown, and below as not enabled, so a false result
// alone doesn't prove that the control exists.
bool Shown(CDialog& page, int id) { return page.GetDlgItem(id) && page.GetDlgItem(id)->IsWindowVisible(); }
bool Enabled(CDialog& page, int id) { return page.GetDlgItem(id) && page.GetDlgItem(id)->IsWindowEnabled(); }
// The id must belong to a static control of the page: the pointer is used without a check.
int Picture(CDialog& page, int id) { return page.GetControl<CStatic>(id)->GetBitmap(); }

TEST_F(BeamWizPagesTest, TheSystemPageShowsTheSpansInUseAndThePictureOfTheSystem) {
    const int end = Run([&](CBeamWizSheet& sheet) {
        EXPECT_EQ(sheet.GetWizardButtons(), unsigned(PSWIZB_NEXT));
        GoTo(sheet, 1);
        CDialog& page = sheet.m_page1;
        EXPECT_EQ(sheet.GetWizardButtons(), unsigned(PSWIZB_BACK | PSWIZB_NEXT));
        EXPECT_EQ(Picture(page, 1136), 185);  // three plain spans
        // List items count from 0, so item 1 means two spans: of the five length fields from 1121
        // on, only 1121 and 1122 stay visible.
        page.SelectItem(1128, 1);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(page, 1121 + i), i < 2) << i;
        EXPECT_EQ(Picture(page, 1136), 176);
        // Item 2 is three spans again. The click on 2009 changes the picture from 185 to 293; the
        // length typed into 1126 then disables 2009 and changes the picture once more.
        page.SelectItem(1128, 2);
        page.Click(2009);
        EXPECT_EQ(Picture(page, 1136), 293);
        page.Type(1126, "1.5");
        EXPECT_FALSE(Enabled(page, 2009));
        EXPECT_EQ(Picture(page, 1136), 197);
        EXPECT_TRUE(sheet.m_page1.IsModified());
        EXPECT_TRUE(sheet.PressNext());
    });
    // The drive only pressed Next, so Run cancelled the sheet.
    EXPECT_EQ(end, IDCANCEL);
    EXPECT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);
    // The picture table: every system of span count, cantilevers and clamps has its own picture.
    EXPECT_EQ(BeamWizSystemPicture(5, true, true, true, true), 186);
    EXPECT_EQ(BeamWizSystemPicture(2, false, true, true, true), 308);
    EXPECT_EQ(BeamWizSystemPicture(4, true, false, false, true), 306);
}

TEST_F(BeamWizPagesTest, AFieldThatRefusesItsTextKeepsTheWizardOnItsPageAndTheProjectUnchanged) {
    struct Row {
        const char* text;
        std::string prompt;
    };
    // One text is no number at all; the other is one above the upper limit, the nearest whole
    // number that must be refused.
    const Row rows[] = {{"abc", "Please enter a number."}, {"1000001", "Please enter a number between 0 and 1000000."}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        boxes.clear();
        Run([&](CBeamWizSheet& sheet) {
            GoTo(sheet, 1);
            sheet.m_page1.Type(1121, row.text);
            EXPECT_FALSE(sheet.PressNext());
            EXPECT_EQ(sheet.GetActiveIndex(), 1);
        });
        // Comparing the whole list proves that the refusal shows one message and not a second one
        // from the cancel that follows.
        EXPECT_EQ(boxes, std::vector<std::string>{row.prompt});
        // The model may have no element list or an empty one; both mean that nothing was written.
        EXPECT_TRUE(!model->GetElementList() || model->GetElementList()->IsEmpty());
    }
}

TEST_F(BeamWizPagesTest, ViewResultsServesOnlyWhileTheProjectHoldsWhatThePagesShow) {
    Run([&](CBeamWizSheet& sheet) {
        GoTo(sheet, 6);
        CDialog& page = sheet.m_page6;
        EXPECT_EQ(sheet.GetWizardButtons(), unsigned(PSWIZB_BACK | PSWIZB_FINISH));
        // The new project holds no calculation yet, so there is nothing to view.
        EXPECT_FALSE(Enabled(page, CBeamWizPage6::kIdViewResults));
        page.Click(CBeamWizPage6::kIdCalculate);
        EXPECT_TRUE(Enabled(page, CBeamWizPage6::kIdViewResults));
        EXPECT_EQ(sheet.AnyModifications(), 0);
        // A change on another page keeps it off until the next calculation.
        sheet.PressBack();
        // Back from page 6 leads to page 5. The edit there must reach the button on page 6, so the
        // state belongs to the whole sheet and not to one page.
        sheet.m_page5.Type(1183, "10");
        GoTo(sheet, 6);
        EXPECT_FALSE(Enabled(page, CBeamWizPage6::kIdViewResults));
        page.Click(CBeamWizPage6::kIdCalculate);
        EXPECT_TRUE(Enabled(page, CBeamWizPage6::kIdViewResults));
        page.Click(1188);  // and any change on this page
        EXPECT_FALSE(Enabled(page, CBeamWizPage6::kIdViewResults));
    });
    EXPECT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);
}

TEST_F(BeamWizPagesTest, FinishAsksOnlyAfterAChangeAndCalculatesOnYes) {
    // After a calculation and no change: no question.
    EXPECT_EQ(Run([&](CBeamWizSheet& sheet) {
                  GoTo(sheet, 6);
                  sheet.m_page6.Click(CBeamWizPage6::kIdCalculate);
                  // The result goes into the fixture's flag, so that Run doesn't press Cancel on a
                  // sheet that has already closed.
                  finished = sheet.PressFinish();
                  EXPECT_TRUE(finished);
              }),
              ID_WIZFINISH);
    EXPECT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);

    struct Row {
        int answer;
        bool closes;
        bool calculates;
    };
    // Cancel keeps the wizard open and the project as it is, No closes it without calculating, and
    // Yes calculates and closes.
    const Row rows[] = {{IDCANCEL, false, false}, {IDNO, true, false}, {IDYES, true, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer);
        // Each answer needs an empty project: elements left by the calculation above would make
        // the Cancel and No rows look as if they had calculated.
        NewProject(101, 201);
        std::vector<std::string> asked;
        SetMessageBoxHandler([&](const std::string& text, const std::string&, unsigned) {
            asked.push_back(text);
            return row.answer;
        });
        bool closed = false;
        const int end = Run([&](CBeamWizSheet& sheet) {
            GoTo(sheet, 6);
            sheet.m_page6.Click(1190);
            // Run clears its own flag before it returns, so the outcome is kept in a local as
            // well. For the Cancel answer it is false, and Run then cancels the sheet, which gives
            // the IDCANCEL expected below.
            closed = finished = sheet.PressFinish();
            EXPECT_EQ(closed, row.closes);
        });
        EXPECT_EQ(end, row.closes ? int(ID_WIZFINISH) : int(IDCANCEL));
        EXPECT_EQ(asked, std::vector<std::string>{CBeamWizSheet::kAskToInclude});
        const bool calculated = model->GetElementList() && !model->GetElementList()->IsEmpty();
        EXPECT_EQ(calculated, row.calculates);
    }
}

TEST_F(BeamWizPagesTest, TheInputFileSavesEveryPageAndReloadsThem) {
    // Stands in for the user's choice in the file dialog: opening gets one file and saving
    // another, so the load below can't read back what the first run saved.
    SetFileDialogHandler([&](const FileDialogRequest& r, std::string& path) {
        path = File(r.open ? "load.bwz" : "saved.bwz");
        return true;
    });
    std::string saved;
    Run([&](CBeamWizSheet& sheet) {
        GoTo(sheet, 6);
        sheet.m_page6.Click(CBeamWizPage6::kIdSave);
        ReadTextFile(File("saved.bwz"), saved);
    });
    const std::vector<std::string> lines = SplitLines(saved);
    ASSERT_EQ(lines.size(), 13u) << saved;
    // The third number is the span count and the five after it are the span lengths. Counts and
    // classes are written with six decimals like every other value here, so 3 spans read 3.000000.
    EXPECT_EQ(lines[0], "0.000000 0.000000 3.000000 5.000000 5.000000 5.000000 5.000000 5.000000 0.000000 0.000000");
    EXPECT_EQ(lines[12], "0.000000 2.000000 1.000000 1.000000 1.000000 1.000000 1.000000");
    EXPECT_NE(saved.find("0.000000 0.000000 1.600000 1.000000\r\n"), std::string::npos);

    // Another input, saved and loaded through the introduction's button: every page takes it.
    BeamWizInput other;
    // The changed values are spread over several pages, and the loads sit in later rows of their
    // tables, so a reader that fills only the first rows would be noticed.
    other.spans = 2;
    other.leftCant = 1.5;
    other.grade = 35;
    other.bar = 16;
    other.live = 3.0;
    other.point[2] = {2.0, 10.0, 1.5, 1.1};
    other.line[3] = {1.0, 2.0, 3.0, 4.0, 1.3, 0.9};
    other.envClass = 0;
    other.sls = false;
    WriteTextFile(File("load.bwz"), BeamWizFileText(other));
    Run([&](CBeamWizSheet& sheet) {
        sheet.m_page0.Click(1074);
        // Comparing the file texts covers all that the file holds in one check, to its six
        // decimals.
        EXPECT_EQ(BeamWizFileText(sheet.Input()), BeamWizFileText(other));
        // A load counts as a change on each input page, even on one whose values happen to be the
        // same as before.
        for (int i = 1; i <= 6; ++i) EXPECT_TRUE(sheet.GetPage(i)->IsModified()) << i;
        // The pages show it.
        GoTo(sheet, 2);
        EXPECT_EQ(sheet.m_page2.GetControl<CComboBox>(1135)->GetCurSel(), 2);  // C35
        GoTo(sheet, 6);
        EXPECT_FALSE(sheet.m_page6.IsDlgButtonChecked(1188));
    });
    EXPECT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);
}

TEST_F(BeamWizPagesTest, AShortARefusedAndAnUnreadableFileAndAnUnwritableFolder) {
    const std::string full = BeamWizFileText(BeamWizInput{.spans = 2, .grade = 55});
    std::vector<std::string> lines = SplitLines(full);
    std::string five;
    // Only the first five lines are kept, which end with the first point load.
    for (int i = 0; i < 5; ++i) five += lines[size_t(i)] + "\r\n";
    // The eight characters replaced are the leading "0.000000", the position of the load; the rest
    // of the line stays. Were the line not found, replace would throw and the test would fail
    // here.
    five.replace(five.find("0.000000 0.000000 1.600000"), 8, "7.000000");  // P1 at 7 m
    CBeamWizSheet sheet(model.get());
    // A value set before the load marks what a short file must leave alone.
    sheet.Input().line[0].q1 = 3.0;
    EXPECT_EQ(sheet.LoadInputFile(WriteFile("five.bwz", five)), 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(sheet.Input().spans, 2);
    EXPECT_EQ(sheet.Input().grade, 55);
    EXPECT_EQ(sheet.Input().point[0].x, 7.0);
    EXPECT_EQ(sheet.Input().line[0].q1, 3.0);  // row 5 on stays
    // The file ended after the point load shown on page 4, so that page is marked and page 6,
    // which got nothing, is not.
    EXPECT_TRUE(sheet.GetPage(4)->IsModified());
    EXPECT_FALSE(sheet.GetPage(6)->IsModified());

    struct Row {
        const char* what;
        int line;
        std::string text, why;
    };
    // Lines count from 1, as in the message. Each row spoils one line of an otherwise good file.
    const Row rows[] = {
        {"span count 9", 1, "0 0 9 5 5 5 5 5 0 0", "number of spans 9 is not 1 to 5"},
        {"a grade not in the list", 2, "1 50 0.4 0.6", "concrete grade 50 is not in the list"},
        {"an environmental class of 3", 13, "0 3 1 1 1 1 1", "environmental class 3 is not 0 to 2"},
        {"a flag of 2", 13, "0 2 1 1 1 1 2", "additional-loads flag 2 is not in the list"},
        {"not a number", 4, "nan 0.5 0 1.5", "load width nan is not a number"},
        {"too few numbers", 3, "45 500", "2 numbers where 4 are needed"},
        {"a word", 3, "45 500 x 10", "\"x 10\" is not a number"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        boxes.clear();
        std::string text;
        for (int i = 0; i < 13; ++i) text += (i == row.line - 1 ? row.text : lines[size_t(i)]) + "\r\n";
        // A new sheet for each row starts from the defaults, so values taken from an earlier file
        // can't pass for values read from this one.
        CBeamWizSheet fresh(model.get());
        const std::string before = BeamWizFileText(fresh.Input());
        const std::string path = WriteFile("bad.bwz", text);
        // The result is 0 here as for the short file and the missing one, so only the message
        // tells the outcomes apart.
        EXPECT_EQ(fresh.LoadInputFile(path), 0);
        EXPECT_EQ(boxes, std::vector<std::string>{
                             Format(CBeamWizSheet::kBadFileLine, path.c_str(), row.line, row.why.c_str())});
        // The lines before it are read, the refused one and those after it are not.
        const std::vector<std::string> now = SplitLines(BeamWizFileText(fresh.Input()));
        const std::vector<std::string> was = SplitLines(before), wanted = SplitLines(full);
        for (int i = 0; i < 13; ++i)
            EXPECT_EQ(now[size_t(i)], i < row.line - 1 ? wanted[size_t(i)] : was[size_t(i)]) << i;
    }

    boxes.clear();
    EXPECT_EQ(sheet.LoadInputFile(File("missing.bwz")), 0);
    EXPECT_EQ(boxes, std::vector<std::string>{CBeamWizSheet::kCannotOpen});
    boxes.clear();
    // The parent folder doesn't exist, so the file can't be created. Unlike the message for
    // loading, the one for saving adds the path on a second line.
    const std::string nowhere = File("no-such-folder/input.bwz");
    EXPECT_FALSE(sheet.SaveInputFile(nowhere));
    EXPECT_EQ(boxes, std::vector<std::string>{std::string(CBeamWizSheet::kCannotOpen) + "\n" + nowhere});
}

}  // namespace
