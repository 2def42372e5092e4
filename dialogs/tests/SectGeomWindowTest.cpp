// The cross-section geometry window (modeless type 7): its frame and sheet, the pages' lines, the
// group routines with "Apply All", and the input file; the model it leaves is compared with the
// same text run through vexa-batch.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/geometry/SectGeomPages.h"
#include "dialogs/geometry/SectGeomSheet.h"
#include "dialogs/tests/DlgTestSupport.h"
#include "geometry/KeySection.h"
#include "platform/ActiveDocument.h"
#include "platform/tests/UiTestApp.h"
#include "platform/ui/App.h"
#include "reports/ListServer.h"
#include "tests/support/BatchRun.h"

using namespace vx;
using dlgtest::DlgTest;

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Line 1 straight from 0 to 100 m; the default concrete and steel sets 1; section design sets 1
// (concrete, the default) and 2 (steel).
constexpr const char* kFixture = "REFLINE, 1, 1, \"Line 1\"\n"
                                 "RFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\n"
                                 "DPSECT, 2, STEEL, 1, ROLLED, 8, 8, CURVEA, CURVEB, 0, 0, 0, 0, 0, \"Steel sections\"";

// The six texts of the window's example, in tab order.
const std::string kSections = "XSECT, 1, 10.000, RECT, CONCR, 1, 1, 1 \"Rect A\"\r\n"
                              "XSECT, 1, 20.000, MASSIVE, CONCR, 1, 1, 1 \"General B\"\r\n"
                              "XSECT, 1, 30.000, PANEL, STEEL, 1, 1, 2 \"Panel C\"\r\n";
// Only Rect A takes dimensions. The values are typed in millimetres, 400 by 600, while the
// listings give metres: 0.4 x 0.6 = 0.240 for the area.
const std::string kDimensions = "DIM, 1, 10.000, 400.0, 600.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0\r\n";
// The outline of General B runs round the same 400 by 600 rectangle from its corner, and point 5
// repeats point 1 to close it. Starting at the corner puts the centre at (0.2, 0.3), where Rect A
// has it at zero.
const std::string kPoints = "PT, 1, 20.000,  1, ABS, 0.0, 0.0\r\n"
                            "PT, 1, 20.000,  2, ABS, 400.0, 0.0\r\n"
                            "PT, 1, 20.000,  3, ABS, 400.0, 600.0\r\n"
                            "PT, 1, 20.000,  4, ABS, 0.0, 600.0\r\n"
                            "PT, 1, 20.000,  5, ABS, 0.0, 0.0\r\n";
const std::string kPanels = "";
// A connection of type 1 leaves the point field empty but keeps its comma. Type 2 names the point,
// here point 3, and listing 423 shows it as "To pt 3" with the two offsets.
const std::string kConnections = "CONN, 1, 10.000, 1,, 0.000, 0.000\r\n"
                                 "CONN, 1, 20.000, 2, 3, 0.100, -0.050\r\n";
// Unlike the other groups this line is set in blank-padded columns without commas, and the blanks
// before CR LF are part of the text compared. It gives the face UPPER to points 1 to 4, so listing
// 404 shows "None" for point 5.
const std::string kFaces = "SECTFACE  1     20.000  1  4  1  UPPER   \r\n";
// The codes under which the model stores the six texts. Entry g belongs to tab g + 1, because tab
// 0 is the input file. The order is that of the tabs, not of the numbers: Dimensions (1603) comes
// before Points (1602).
const int kCodes[] = {1601, 1603, 1602, 1604, 1606, 1801};

// A host program with one document, whose view records the hints it hears.
class Host {
public:
    // Starts the program, makes a document through the menu as a user would, and handles the
    // pending messages before asking for the view. The check is an EXPECT because a gtest ASSERT
    // returns from its function and cannot stand in a constructor.
    Host() {
        EXPECT_TRUE(m_app.InitInstance());
        m_app.GetMainFrame()->ChooseMenuItem(ID_FILE_NEW);
        PumpMessages();
        view = m_app.ActiveView();
    }
    // The exit command is given before the message loop runs, so that the loop finds it and ends;
    // ExitInstance comes last. A window opened on this host's document has to be destroyed before
    // this point.
    ~Host() {
        m_app.GetMainFrame()->ChooseMenuItem(ID_APP_EXIT);
        m_app.Run();
        m_app.ExitInstance();
    }
    // The document's address as the integer that CreateModelessWindow takes. It is good only while
    // this Host lives.
    std::intptr_t Document() const { return reinterpret_cast<std::intptr_t>(view->GetDocument()); }
    // Borrowed from the program and set by the constructor; its `hints` list is what the tests
    // clear and compare.
    uitest::CNoteView* view = nullptr;

private:
    uitest::CNoteApp m_app;
};

// Every test starts from a project with kFixture read in. It adds what it needs to the model,
// opens the window with Open, reaches the pages through Tab, and compares page texts, the model's
// stored texts, its sections and its listings.
class SectGeomWindowTest : public DlgTest {
protected:
    void SetUp() override {
        DlgTest::SetUp();
        Read(kFixture);
    }
    // The window goes first, while the model it was opened on still exists. The active document is
    // then cleared because some tests set it to a local object that ended with the test body.
    void TearDown() override {
        frame.reset();
        SetActiveDocument(nullptr);
        DlgTest::TearDown();
    }
    // Opens the window on the model and keeps it in `frame`. A second call makes the new window
    // first and then destroys the old one, so references to the old sheet and pages end there.
    // With `document` left at 0 the window has no host to tell anything.
    CSectGeomSheet& Open(std::intptr_t document = 0) {
        CWnd* w = library.CreateModelessWindow(7, model.get(), nullptr, document);
        frame.reset(dynamic_cast<CSectGeomFrame*>(w));
        EXPECT_NE(frame, nullptr);
        return *frame->GetSheet();
    }
    // The page of a tab, shown.
    template <class Page> Page& Tab(int tab) {
        // The tab is clicked first because the page is taken from the sheet's active one. `Page`
        // must fit the tab: CSectMainPrP for 1, CSectPredefPrp 2, CSectPointPrP 3, CSectPanelPrP
        // 4, CSectConnPrP 5, CSectFacePrP 6. CPropertyPage will do for each of them when controls
        // are reached by id.
        CSectGeomSheet& sheet = *frame->GetSheet();
        EXPECT_TRUE(sheet.ClickTab(tab));
        return *dynamic_cast<Page*>(sheet.GetActivePage());
    }
    // The text the model holds for a group, as opposed to the one on the page. The two differ
    // between an edit and an Apply All that succeeds.
    std::string Stored(int code) {
        std::string text;
        model->GetASCIICommand(code, &text);
        return text;
    }
    // The six example texts typed into the pages.
    void TypeExample() {
        const std::string* texts[] = {&kSections, &kDimensions, &kPoints, &kPanels, &kConnections, &kFaces};
        for (int g = 0; g < 6; ++g) {
            CPropertyPage& page = Tab<CPropertyPage>(g + 1);
            // An ASSERT in a helper leaves the helper, not the test that called it; the failure is
            // still recorded.
            ASSERT_TRUE(page.Type(CSectGroupPage::kIdText, *texts[g])) << g;
        }
    }
    // Makes a new list server on each call, so the listing shows the model as it is now. The
    // numbers are those an "OUTPUT, MODEL" line takes, which lets the tests compare the result
    // with the files vexa-batch writes.
    std::string Listing(int number) {
        CListServer server(model.get());
        std::string text;
        server.MakeListing(number, text);
        return text;
    }
    CKeySection* Section(double station) { return model->GetKeySectionPtr(1, station); }
    // Chooses the entry of a reference-line list whose line has that number.
    static bool SelectLine(CDialog& page, int id, int number) {
        // The entry is found by its item data, so a test depends neither on the order of the list
        // nor on its wording. A missing list and a line that is not in it both give false.
        auto* list = page.GetControl<CComboBox>(id);
        for (int i = 0; list && i < list->GetCount(); ++i)
            if (list->GetItemData(i) == number) return page.SelectItem(id, i);
        return false;
    }

    // Owns the window. Closing only hides it, so it lives until this is reset or Open replaces it.
    std::unique_ptr<CSectGeomFrame> frame;
};

// ---- The window

TEST_F(SectGeomWindowTest, OpensTheFrameWithSevenTabsThreeButtonsAndTheStoredTexts) {
    // Stored before the window opens, since the pages are to show what the model holds at that
    // time. Each text carries its own code, so two pages that had swapped their groups would be
    // noticed.
    for (int g = 0; g < 6; ++g) model->SetASCIICommand(kCodes[g], vx::Format("! group %d\r\n", kCodes[g]));
    CSectGeomSheet& sheet = Open();
    EXPECT_EQ(frame->GetWindowText(), "Cross sections");
    EXPECT_TRUE(frame->IsWindowVisible());
    std::vector<std::string> tabs;
    for (int i = 0; i < sheet.GetPageCount(); ++i) tabs.push_back(sheet.GetTabCaption(i));
    EXPECT_EQ(tabs, (std::vector<std::string>{"Input file", "Section", "Dimensions", "Points", "Panels",
                                              "Refline connection", "Face association"}));
    // The frame reaches 7 plus the button band below the page area, and the sheet is as tall as
    // the frame.
    EXPECT_EQ(frame->GetWindowRect().cy, sheet.GetPageRect().Bottom() + 7 + CSectGeomFrame::kButtonBand);
    EXPECT_EQ(sheet.GetWindowRect().cy, frame->GetWindowRect().cy);
    struct Button {
        int id;
        const char* text;
        int x;
    };
    // The buttons are 70 wide and start 80 apart, which leaves a gap of 10: the first ends at 85
    // and the next starts at 95.
    for (const Button& b : {Button{1054, "Cancel", 15}, Button{1055, "Apply All", 95}, Button{1056, "Help", 175}}) {
        SCOPED_TRACE(b.id);
        CWnd* w = frame->GetDlgItem(b.id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->GetWindowText(), b.text);
        EXPECT_EQ(w->GetWindowRect().x, b.x);
        EXPECT_EQ(w->GetWindowRect().cx, 70);
        EXPECT_EQ(w->GetWindowRect().cy, 25);
    }
    EXPECT_TRUE(frame->GetDlgItem(1054)->GetStyle() & CS_DEFAULT);
    for (int g = 0; g < 6; ++g) {
        CPropertyPage& page = Tab<CPropertyPage>(g + 1);
        EXPECT_EQ(page.GetDlgItemText(CSectGroupPage::kIdText), vx::Format("! group %d\r\n", kCodes[g]));
    }
    // Without a host document nothing is sent and nothing fails.
    EXPECT_TRUE(frame->Move(10, 20));
    // The close box hides the window but does not destroy it, so `frame` still owns a live window
    // afterwards.
    EXPECT_TRUE(frame->PressCloseBox());
    EXPECT_FALSE(frame->IsWindowVisible());
    EXPECT_TRUE(frame->IsWindow());
}

TEST_F(SectGeomWindowTest, TheHostHearsCloseAndMove) {
    Host host;
    CSectGeomSheet& sheet = Open(host.Document());
    // Drops what the view heard while the window opened, so that the list below holds just the
    // move and the close.
    host.view->hints.clear();
    EXPECT_TRUE(frame->Move(40, 50));
    EXPECT_TRUE(frame->PressCloseBox());
    EXPECT_FALSE(frame->IsWindowVisible());
    // The hints stand in the order of the actions: 0x434 for the move, 0x413 for the close.
    EXPECT_EQ(host.view->hints, (std::vector<long>{0x434, 0x413}));
    // "Cancel" with nothing modified only says the window is done.
    frame->ShowWindow(SW_SHOW);
    host.view->hints.clear();
    EXPECT_TRUE(frame->Click(1054));
    EXPECT_EQ(host.view->hints, (std::vector<long>{0x413}));
    // The hosts' requests apply all only when something was modified; the second then hides.
    host.view->hints.clear();
    frame->SendMessage(CSectGeomFrame::kApplyRequest);
    EXPECT_TRUE(host.view->hints.empty());
    // Typing an empty text into an empty page still counts as a modification, which is enough for
    // the next request to apply.
    Tab<CPropertyPage>(1).Type(1013, "");
    ASSERT_EQ(sheet.IsModified(), 1);
    frame->SendMessage(CSectGeomFrame::kApplyAndHideRequest);
    // These are the four hints the "Apply All" button gives, in the same order. Hiding by this
    // request adds no 0x413, unlike the close box.
    EXPECT_EQ(host.view->hints, (std::vector<long>{0x436, 0x432, 0x433, 0x436}));
    EXPECT_FALSE(frame->IsWindowVisible());
    // The host is local to the test and ends before TearDown runs, so the window on its document
    // is destroyed here.
    frame.reset();
}

// ---- Section page

TEST_F(SectGeomWindowTest, TheSectionPageComposesTheLineOfEachCategory) {
    // The last case needs a second reference line, and it has to be in the model for SelectLine to
    // find it.
    Read("REFLINE, 2, 1, \"Line 2\"");
    Open();
    auto& page = Tab<CSectMainPrP>(1);
    struct Case {
        // `category` and `subType` are positions in their lists, not type numbers. A subType of -1
        // leaves the sub-type list as the page set it.
        int line, category, subType;
        bool steel;
        const char* number;
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {1, 2, 0, false, "10", "Rect A", "XSECT, 1, 10.000, RECT, CONCR, 1, 1, 1 \"Rect A\"\r\n"},
        {1, 1, -1, false, "20", "General B", "XSECT, 1, 20.000, MASSIVE, CONCR, 1, 1, 1 \"General B\"\r\n"},
        {1, 3, -1, true, "30", "Panel C", "XSECT, 1, 30.000, PANEL, STEEL, 1, 1, 2 \"Panel C\"\r\n"},
        {1, 5, 2, false, "50", "Frame rect", "XSECT, 1, 50.000, MRECT, 30000.0, 0.20 \"Frame rect\"\r\n"},
        {2, 6, 1, false, "10", "New section", "XSECT, 2, 10.000, MROTSPR, \"New section\"\r\n"},
    };
    // Grows with each case, because Insert appends: every comparison also checks that the earlier
    // lines are unchanged.
    std::string expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        ASSERT_TRUE(SelectLine(page, 1015, c.line));
        ASSERT_TRUE(page.SelectItem(1174, c.category));
        if (c.subType >= 0) {
            ASSERT_TRUE(page.SelectItem(1178, c.subType));
        }
        // The lines of categories 5 and 6 name no material, so the concrete and steel buttons are
        // left alone for them.
        if (c.category < 5) {
            ASSERT_TRUE(page.Click(c.steel ? 1471 : 1470));
        }
        // Typed as "10", the station comes out as "10.000": the line gives it three decimals.
        ASSERT_TRUE(page.Type(1007, c.number));
        ASSERT_TRUE(page.Type(1016, c.name));
        ASSERT_TRUE(page.Click(1006));
        expected += c.expected;
        EXPECT_EQ(page.GetDlgItemText(1013), expected);
    }
    // "Steel" lists only the steel section design sets.
    page.Click(1471);
    // The fixture has set 1 for concrete and set 2 for steel, so one entry with the number 2 must
    // remain.
    auto* sets = page.GetControl<CComboBox>(1177);
    ASSERT_EQ(sets->GetCount(), 1);
    EXPECT_EQ(sets->GetItemData(0), 2);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SectGeomWindowTest, TheSectionPageKeepsTheLastNineLinesInSightAndNeedsMaterialSets) {
    Open();
    auto& page = Tab<CSectMainPrP>(1);
    page.SelectItem(1174, 1);
    for (int i = 0; i < 12; ++i) page.Click(1006);
    auto* edit = page.GetControl<CEdit>(1013);
    EXPECT_EQ(edit->GetLineCount(), 12);
    // Lines count from 0. With 12 lines and the last nine in sight, the first visible one is 12 -
    // 9 = 3.
    EXPECT_EQ(edit->GetFirstVisibleLine(), 3);

    // Without concrete material sets nothing is inserted.
    NewProject(105);
    // A new project has lost the fixture, so it is read again before the concrete sets are
    // removed. Opening afterwards gives a window that has not seen those sets.
    Read(kFixture);
    model->EmptyConcrMatParList();
    Open();
    auto& bare = Tab<CSectMainPrP>(1);
    // Category 6 is the strict case: its line names no material at all, and still nothing is
    // inserted without a concrete set.
    bare.SelectItem(1174, 6);
    bare.Click(1006);
    EXPECT_EQ(bare.GetDlgItemText(1013), "");
}

// ---- The other pages' lines

TEST_F(SectGeomWindowTest, TheDataPagesComposeTheirLines) {
    // One section for each way the pages behave. The positions chosen in the section lists below
    // follow this order: 0 is Rect A at 10, 1 General B at 20, 2 Panel C at 30, 3 Pipe D at 40 and
    // 4 the matrix at 60.
    Read("XSECT, 1, 10, RECT, CONCR, 1, 1, 1, \"Rect A\"\n"
         "XSECT, 1, 20, MASSIVE, CONCR, 1, 1, 1, \"General B\"\n"
         "XSECT, 1, 30, PANEL, STEEL, 1, 1, 2, \"Panel C\"\n"
         "XSECT, 1, 40, PIPE, STEEL, 1, 1, 2, \"Pipe D\"\n"
         "XSECT, 1, 60, MSPRMTX, \"Matrix\"");
    Open();

    auto& dims = Tab<CSectPredefPrp>(2);
    ASSERT_TRUE(SelectLine(dims, 1015, 1));
    auto* sections = dims.GetControl<CComboBox>(1017);
    ASSERT_EQ(sections->GetCount(), 5);
    // The entry is the station with three decimals and then the name, filled up with blanks that
    // count in the comparison.
    EXPECT_EQ(sections->GetText(0), "10.000   Rect A              ");
    EXPECT_EQ(dims.GetDlgItemText(1180), "Massive rectangular section");
    for (int id : {1972, 1051, 1052, 1978, 1979, 1980}) EXPECT_TRUE(dims.GetDlgItem(id)->IsWindowEnabled()) << id;
    for (int id : {2002, 1974}) EXPECT_FALSE(dims.GetDlgItem(id)->IsWindowEnabled()) << id;
    dims.Type(1972, "400");
    dims.Type(1051, "600");
    dims.Click(1006);
    // A pipe takes D1 and D2 only, whatever the hidden fields held.
    dims.Type(1052, "77");
    // The 77 was typed while the rectangle was still chosen. Had the page kept it, it would show
    // in the pipe's line, where all values after 500.0 and 20.0 are 0.0.
    dims.SelectItem(1017, 3);
    EXPECT_EQ(dims.GetDlgItemText(1180), "Pipe");
    dims.Type(1972, "500");
    dims.Type(1051, "20");
    dims.Click(1006);
    EXPECT_EQ(dims.GetDlgItemText(1013), "DIM, 1, 10.000, 400.0, 600.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0\r\n"
                                         "DIM, 1, 40.000, 500.0, 20.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0\r\n");
    // A general section gets its shape from points, so the dimension fields are hidden and not
    // merely disabled.
    dims.SelectItem(1017, 1);
    EXPECT_EQ(dims.GetDlgItemText(1180), "Not valid for dimension input");
    EXPECT_FALSE(dims.GetDlgItem(1972)->IsWindowVisible());
    dims.SelectItem(1017, 4);
    EXPECT_TRUE(dims.GetDlgItem(2002)->IsWindowEnabled());
    EXPECT_FALSE(dims.GetDlgItem(1974)->IsWindowEnabled());
    EXPECT_EQ(dims.GetDlgItemText(1046), "");

    auto& points = Tab<CSectPointPrP>(3);
    SelectLine(points, 1015, 1);
    points.SelectItem(1017, 1);
    points.Click(1006);
    // Switches from coordinates to a radius. The first field is then the radius and the second is
    // hidden.
    points.Click(1183);
    EXPECT_EQ(points.GetDlgItemText(1188), "Radius:");
    EXPECT_FALSE(points.GetDlgItem(1185)->IsWindowVisible());
    points.Type(1184, "100");
    points.Click(1006);
    points.Click(1182);
    // The field serves both as radius and as first coordinate, so the 100 has to be overwritten
    // before the next point. A radius line carries the number 0 and uses up no point number: the
    // point after it is 2, not 3.
    points.Type(1184, "0");
    points.Click(1006);
    EXPECT_EQ(points.GetDlgItemText(1013), "PT, 1, 20.000,  1, ABS, 0.0, 0.0\r\n"
                                           "PT, 1, 20.000,  0, RAD, 100.0\r\n"
                                           "PT, 1, 20.000,  2, ABS, 0.0, 0.0\r\n");

    auto& panels = Tab<CSectPanelPrP>(4);
    SelectLine(panels, 1015, 1);
    panels.SelectItem(1017, 2);
    panels.Click(1006);
    // The second insert shows that the panel number moves on by itself, from 1.0 to 2.0, while the
    // other values stay.
    panels.Click(1006);
    EXPECT_EQ(panels.GetDlgItemText(1013),
              "PANEL, 1, 30.000, 1.0, 1, 2, 12.0\r\nPANEL, 1, 30.000, 2.0, 1, 2, 12.0\r\n");

    auto& conn = Tab<CSectConnPrP>(5);
    SelectLine(conn, 1015, 1);
    // The point field is closed until the connection to a point is chosen with 1196; the first
    // line is therefore written with that field empty.
    EXPECT_FALSE(conn.GetDlgItem(1007)->IsWindowEnabled());
    conn.Click(1006);
    conn.SelectItem(1017, 1);
    conn.Click(1196);
    EXPECT_TRUE(conn.GetDlgItem(1007)->IsWindowEnabled());
    conn.Type(1007, "3");
    conn.Type(1193, "0.1");
    conn.Type(1194, "-0.05");
    conn.Click(1006);
    EXPECT_EQ(conn.GetDlgItemText(1013),
              "CONN, 1, 10.000, 1,, 0.000, 0.000\r\nCONN, 1, 20.000, 2, 3, 0.100, -0.050\r\n");

    auto& face = Tab<CSectFacePrP>(6);
    // This page has ids of its own for the two lists: 1615 for the line and 1618 for the section,
    // where the other data pages use 1015 and 1017.
    SelectLine(face, 1615, 1);
    face.SelectItem(1618, 1);
    face.Type(2050, "4");
    face.Click(1243);
    face.Click(1006);
    // Without a face the name is left out, but its column stays as blanks before CR LF.
    face.Click(1245);
    face.Click(1006);
    EXPECT_EQ(face.GetDlgItemText(1013),
              "SECTFACE  1     20.000  1  4  1  UPPER   \r\nSECTFACE  1     20.000  1  4  1   \r\n");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SectGeomWindowTest, SectionListsNumberTheSectionsOfLineZeroAndNameAMissingSection) {
    Read("XSECT, 0, 3, 11, CONCR, 1, 1, 1, \"S3\"");
    Open();
    auto& points = Tab<CSectPointPrP>(3);
    ASSERT_TRUE(SelectLine(points, 1015, 0));
    EXPECT_EQ(points.GetControl<CComboBox>(1017)->GetText(0), "    3   S3                  ");
    // Line 1 has no sections.
    SelectLine(points, 1015, 1);
    points.Click(1006);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "No sections available or selected in the list!\nMake sure you have created the input and "
                        "pressed the Apply-button in the 'Section' page!");
    EXPECT_EQ(points.GetDlgItemText(1013), "");
    auto& dims = Tab<CSectPredefPrp>(2);
    SelectLine(dims, 1015, 1);
    EXPECT_EQ(dims.GetDlgItemText(1180), "No sections available");
}

// ---- Apply All

TEST_F(SectGeomWindowTest, ApplyAllStoresTheTextsAndGivesWhatVexaBatchGivesForThem) {
    Host host;
    CSectGeomSheet& sheet = Open(host.Document());
    TypeExample();
    // The hints heard while the window opened and the texts were typed are dropped, so that the
    // four below come from Apply All alone.
    host.view->hints.clear();
    ASSERT_TRUE(frame->Click(1055));
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_EQ(host.view->hints, (std::vector<long>{0x436, 0x432, 0x433, 0x436}));
    EXPECT_EQ(frame->GetDlgItem(1054)->GetWindowText(), "OK");
    EXPECT_EQ(sheet.IsModified(), 0);
    const std::string texts[] = {kSections, kDimensions, kPoints, kPanels, kConnections, kFaces};
    for (int g = 0; g < 6; ++g)
        if (!texts[g].empty()) {
            // Compared word for word: applying stores the text as typed, not a text composed anew
            // from the model.
            EXPECT_EQ(Stored(kCodes[g]), texts[g]) << kCodes[g];
        }

    // Hand values: Rect A 0.4 x 0.6: A = 0.24, Ix = bh^3/12 = 0.0072, Iy = hb^3/12 = 0.0032;
    // General B the same rectangle from its corner: CoG (0.2, 0.3).
    const std::string properties = Listing(420);
    EXPECT_TRUE(
        Has(properties, "     1  10.000     1     1     1     0.000  -0.000       0.240    0.007200    0.003200"))
        << properties;
    EXPECT_TRUE(
        Has(properties, "     1  20.000     1     1     1     0.200   0.300       0.240    0.007200    0.003200"))
        << properties;
    const std::string points = Listing(404);
    EXPECT_TRUE(Has(points, "    1   20.000       1     0.000   0.000             Upper")) << points;
    EXPECT_TRUE(Has(points, "    1   20.000       4     0.000   0.600             Upper")) << points;
    EXPECT_TRUE(Has(points, "    1   20.000       5     0.000   0.000              None")) << points;
    const std::string placing = Listing(423);
    EXPECT_TRUE(Has(placing, "     1  20.000     Gen To pt 3   0.100  -0.050                    General B")) << placing;

    // The same texts, exported without headlines, through vexa-batch.
    std::string exported;
    // The 0 leaves the headlines out, so that the text can go into a command file as it is.
    sheet.ComposeExportText(0, &exported);
    const std::filesystem::path job = dir / "job";
    std::filesystem::create_directories(job);
    // Opened as binary so that the CR LF pairs are written unchanged. kFixture has no line end of
    // its own, hence the one added before the exported text. The three outputs are the listings
    // 420, 404 and 423 taken from the window's model above.
    std::ofstream(job / "sections.inp", std::ios::binary)
        << kFixture << "\r\n"
        << exported << "\r\nOUTPUT, MODEL, 420, \"p.lst\"\r\nOUTPUT, MODEL, 404, \"q.lst\"\r\n"
        << "OUTPUT, MODEL, 423, \"r.lst\"\r\n";
    const test::BatchResult r = test::RunBatch({"sections.inp"}, job);
    // The batch file may hold more than the bare listing, so the test looks for the listing inside
    // it.
    EXPECT_TRUE(Has(test::ReadWholeFile(job / "p.lst"), properties)) << r.out << r.err;
    EXPECT_TRUE(Has(test::ReadWholeFile(job / "q.lst"), points)) << test::ReadWholeFile(job / "q.lst") << points;
    EXPECT_TRUE(Has(test::ReadWholeFile(job / "r.lst"), placing)) << r.out;
    // Must come before the end of the test body, where `host` and the document the window was
    // opened on are destroyed.
    frame.reset();
}

TEST_F(SectGeomWindowTest, ASectionThatStaysKeepsItsDataAndOneDroppedGoes) {
    Read("XSECT, 1, 10, RECT, CONCR, 1, 1, 1, \"Rect A\"\n"
         "DIM, 1, 10, 400, 600\n"
         "XSECT, 1, 50, RECT, CONCR, 1, 1, 1, \"Rect E\"\n"
         "DIM, 1, 50, 400, 600\n"
         "XSECT, 1, 100.0, RECT, CONCR, 1, 1, 1, \"End\"\n"
         "DIM, 1, 100, 400, 600\n"
         "RE, 1, 10, 1, 2, 2, 50, 50, 50, 50, 500, 1, 0, 1, \"Bottom\"");
    // The reinforcement group is the witness for the rest of the test. It comes from no page of
    // this window, so if Apply All deleted the section and made it again, the group would be lost.
    ASSERT_EQ(Section(10)->GetReinfGroupList()->size(), 1u);
    CPlainDocument doc((dir / "project.vmd").string());
    SetActiveDocument(&doc);
    const std::string dims = "DIM, 1, 10, 400, 600\r\nDIM, 1, 50, 400, 600\r\nDIM, 1, 100, 400, 600\r\n";
    model->SetASCIICommand(1603, dims);
    // The last station is 100.000004 where the model has 100. The difference of 0.000004 is within
    // the tolerance, so End counts as a section that stays.
    model->SetASCIICommand(1601, "XSECT, 1, 10.000, RECT, CONCR, 1, 1, 1 \"Rect A\"\r\n"
                                 "XSECT, 1, 50.000, RECT, CONCR, 1, 1, 1 \"Rect E\"\r\n"
                                 "XSECT, 1, 100.000004, RECT, CONCR, 1, 1, 1 \"End\"\r\n");
    Open();
    ASSERT_TRUE(frame->Click(1055));
    EXPECT_TRUE(boxes.empty());
    ASSERT_NE(Section(10), nullptr);
    EXPECT_EQ(Section(10)->GetReinfGroupList()->size(), 1u);
    // 0.4 x 0.6 = 0.24: the dimensions hold after the sections were applied.
    EXPECT_NEAR(Section(10)->GetAc(), 0.24, 1e-9);

    // RECT becomes CIRC at 10: a warning names the place, the group stays; 50 is dropped.
    auto& page = Tab<CSectMainPrP>(1);
    // Typing replaces the whole text. The line for station 50 is missing from the new one, and
    // that is what drops the section.
    page.Type(1013, "XSECT, 1, 10.000, CIRC, CONCR, 1, 1, 1 \"Rect A\"\r\n"
                    "XSECT, 1, 100.000, RECT, CONCR, 1, 1, 1 \"End\"\r\n");
    ASSERT_TRUE(frame->Click(1055));
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0], "Section geometry type is changed for cross section at reference line: 1 station number: "
                        "10.000\nThis may invalidate other input for this cross section");
    ASSERT_NE(Section(10), nullptr);
    // Type 12 is CIRC; a RECT section has type 11. The section changed its type in place and kept
    // its group.
    EXPECT_EQ(Section(10)->GetType(), 12);
    EXPECT_EQ(Section(10)->GetReinfGroupList()->size(), 1u);
    EXPECT_EQ(Section(50), nullptr);
    // Apply All leaves a 2 at the start of the project's admin file. A flag of 1, set for the
    // other program, is what stops Apply All in TheOtherProgramsOwnerFlagStopsApplyAll.
    EXPECT_EQ(test::ReadWholeFile(CStructure::AdminFileName(doc.GetPathName())).substr(0, 1), "2");
}

// Brackets the tolerance: 0.000004 apart is the same station, from above as from below, and
// 0.00002 apart is not. SameStation is called without a window or a model, so this test needs no
// fixture.
TEST(SectGeomStations, AreTheSameWithinTheTolerance) {
    struct Case {
        double a, b;
        bool same;
    };
    for (const Case& c : {Case{100.000004, 100.0, true}, Case{100.00002, 100.0, false}, Case{99.999996, 100.0, true},
                          Case{10.0, 10.0, true}}) {
        SCOPED_TRACE(c.a);
        EXPECT_EQ(CSectGeomSheet::SameStation(c.a, c.b), c.same);
    }
}

TEST_F(SectGeomWindowTest, AFailedSectionLineLeavesEverySectionAsItWas) {
    Read("XSECT, 1, 10, RECT, CONCR, 1, 1, 1, \"Rect A\"\n"
         "DIM, 1, 10, 400, 600\n"
         "RE, 1, 10, 1, 2, 2, 50, 50, 50, 50, 500, 1, 0, 1, \"Bottom\"");
    const std::string stored = "XSECT, 1, 10.000, RECT, CONCR, 1, 1, 1 \"Rect A\"\r\n";
    model->SetASCIICommand(1601, stored);
    Open();
    auto& page = Tab<CSectMainPrP>(1);
    // The first line fails on the unknown type RECTX. The second is correct by itself, yet section
    // 20 must not appear: the section group is applied as a whole or not at all.
    page.Type(1013, "XSECT, 1, 10.000, RECTX, CONCR, 1, 1, 1 \"Rect A\"\r\n"
                    "XSECT, 1, 20.000, RECT, CONCR, 1, 1, 1 \"New\"\r\n");
    // Points of another group still apply.
    auto& points = Tab<CSectPointPrP>(3);
    points.Type(1013, "PT, 1, 20.000,  1, ABS, x, 0.0\r\n");
    std::string messages;
    // The script has to be in place before the click, because the message dialog is modal and
    // Apply All returns only after it is closed. The script reads the messages and then presses
    // OK.
    PushModalScript([&](CWnd& w) {
        messages = static_cast<CDialog&>(w).GetDlgItemText(1100);
        w.Click(IDOK);
    });
    ASSERT_TRUE(frame->Click(1055));
    // The messages of both groups are in the one dialog, so the failure of the sections did not
    // keep the points from being run.
    EXPECT_TRUE(Has(messages, "RECTX")) << messages;
    EXPECT_TRUE(Has(messages, "'x' is not a valid value, alias or expression!")) << messages;
    ASSERT_NE(Section(10), nullptr);
    EXPECT_EQ(Section(10)->GetType(), 11);
    EXPECT_EQ(Section(10)->GetReinfGroupList()->size(), 1u);
    EXPECT_EQ(Section(20), nullptr);
    // The two groups end differently: the failed section text is not stored, while the points text
    // is stored with its faulty value, so the user can find it again and correct it.
    EXPECT_EQ(Stored(1601), stored);
    EXPECT_EQ(Stored(1602), "PT, 1, 20.000,  1, ABS, x, 0.0\r\n");
}

TEST_F(SectGeomWindowTest, TheOtherProgramsOwnerFlagStopsApplyAll) {
    Read("XSECT, 1, 10, RECT, CONCR, 1, 1, 1, \"Rect A\"");
    const std::string stored = Stored(1601);
    CPlainDocument doc((dir / "project.vmd").string());
    SetActiveDocument(&doc);
    Open();
    // An emptied section page would delete section 10 if it were applied, so the section's
    // survival shows that nothing ran.
    Tab<CSectMainPrP>(1).Type(1013, "");
    // The design program holds unsaved changes of the same project.
    model->SetFileAdminFlag(doc.GetPathName(), 1);
    boxes.clear();
    ASSERT_TRUE(frame->Click(1055));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(Section(10), nullptr);
    EXPECT_EQ(Stored(1601), stored);
}

// ---- The question before editing input while results exist

// A cantilever of two elements on line 0, solved: the model holds results consistent with its input.
constexpr const char* kSolved = "REFLINE, 0, 1, \"Sections\"\n"
                                "SECTINS, 1, 1, 30000, 0.2, 1, 0.01, 0.01, 0.01\n"
                                "NODE, 1, 3, 1, 0, 0, 0, 2\n"
                                "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 1, 1\n"
                                "ELEM, 1, 2, 1, 1, 2, 1\n"
                                "ELSPINS, 1, 2, 1, 1, 0, 4\n"
                                "LOAD, 1, 1, 2, 1, 3, 3, -10, 0, 0, 0, \"First\"\n"
                                "SOLVE, STATIC";

TEST_F(SectGeomWindowTest, WithResultsTheFirstEditAsksOnceAndNoUndoesTheKeystroke) {
    Read(std::string(kSolved) + "\nXSECT, 1, 20, MASSIVE, CONCR, 1, 1, 1, \"General B\"");
    // The questions below depend on results being there, so the test stops at once if solving gave
    // none.
    ASSERT_NE(model->AnyResults(0, 0, 0), 0);
    model->SetConsistStatus(1);
    Host host;
    Open(host.Document());
    auto& points = Tab<CSectPointPrP>(3);
    std::vector<std::string> asked;
    // The handler reads this by reference, so a later assignment changes the answer without a new
    // handler.
    int answer = IDNO;
    SetMessageBoxHandler([&](const std::string& text, const std::string&, unsigned) {
        asked.push_back(text);
        return answer;
    });
    // Typing, No: the keystroke is undone and the page's text stays.
    ASSERT_TRUE(points.Type(1013, "P"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(Has(asked[0], "You are about to edit the input text!")) << asked[0];
    EXPECT_EQ(points.GetDlgItemText(1013), "");
    // Insert, No: nothing is added.
    SelectLine(points, 1015, 1);
    // A refused question is not remembered: the next edit asks again, which makes two.
    points.Click(1006);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(points.GetDlgItemText(1013), "");
    EXPECT_EQ(frame->GetDlgItem(1054)->GetWindowText(), "Cancel");
    // Yes once: "OK", 0x436, and no further question.
    host.view->hints.clear();
    answer = IDYES;
    // From this Yes on, edits go through unasked. The count stays at 3 through the typing and the
    // insert that follow.
    points.Click(1006);
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_EQ(points.GetDlgItemText(1013), "PT, 1, 20.000,  1, ABS, 0.0, 0.0\r\n");
    EXPECT_EQ(frame->GetDlgItem(1054)->GetWindowText(), "OK");
    // This 0x436 comes from the confirmed edit itself, since nothing has been applied yet.
    EXPECT_EQ(host.view->hints, (std::vector<long>{0x436}));
    points.Type(1013, "typed");
    points.Click(1006);
    EXPECT_EQ(asked.size(), 3u);
    frame.reset();
}

TEST_F(SectGeomWindowTest, WithoutResultsNothingIsAsked) {
    Read("XSECT, 1, 20, MASSIVE, CONCR, 1, 1, 1, \"General B\"");
    // The same status as in the test before, so the missing results alone make the difference.
    model->SetConsistStatus(1);
    CSectGeomSheet& sheet = Open();
    // The edit counts as confirmed from the start, which is why neither typing nor Insert asks.
    EXPECT_EQ(sheet.IsEditConfirmed(), 1);
    auto& points = Tab<CSectPointPrP>(3);
    points.Type(1013, "typed");
    SelectLine(points, 1015, 1);
    points.Click(1006);
    EXPECT_TRUE(boxes.empty());
    // Insert appends at the end of the text and puts no line break in front, so the new line runs
    // on from what was typed.
    EXPECT_EQ(points.GetDlgItemText(1013), "typedPT, 1, 20.000,  1, ABS, 0.0, 0.0\r\n");
}

// ---- The input file

TEST_F(SectGeomWindowTest, ExportAndReplaceImportGiveTheTextsBackLineForLine) {
    CSectGeomSheet& sheet = Open();
    TypeExample();
    std::string asked;
    std::string answer = (dir / "sections.sec").string();
    // One handler serves both the export and the import, and `asked` keeps the name that the
    // latest request proposed.
    SetFileDialogHandler([&](const FileDialogRequest& request, std::string& path) {
        asked = request.fileName;
        path = answer;
        return true;
    });
    auto& file = Tab<CPropertyPage>(0);
    file.Click(1421);  // no headlines
    ASSERT_TRUE(file.Click(1005));
    // The page shows the path without its extension; the import dialog further down is offered the
    // full name with ".sec".
    EXPECT_EQ(file.GetDlgItemText(1413), (dir / "sections").string());
    EXPECT_EQ(frame->GetDlgItem(1054)->GetWindowText(), "OK");
    std::string composed;
    sheet.ComposeExportText(0, &composed);
    EXPECT_EQ(test::ReadWholeFile(dir / "sections.sec"), composed);

    // All six pages are changed first, so a page that the import passed over would still show this
    // text.
    for (int g = 0; g < 6; ++g) Tab<CPropertyPage>(g + 1).Type(1013, "! changed\r\n");
    // The loop left the sheet on tab 6; the input file page is shown again before its button is
    // pressed.
    Tab<CPropertyPage>(0);
    ASSERT_TRUE(file.Click(1002));
    EXPECT_EQ(asked, (dir / "sections.sec").string());
    EXPECT_EQ(file.GetDlgItemText(1413), (dir / "sections").string());
    const std::string texts[] = {kSections, kDimensions, kPoints, kPanels, kConnections, kFaces};
    for (int g = 0; g < 6; ++g) EXPECT_EQ(Tab<CPropertyPage>(g + 1).GetDlgItemText(1013), texts[g]) << g;

    // With headlines: the project line and six headlines, the last two alike.
    std::string headed;
    sheet.ComposeExportText(1, &headed);
    EXPECT_EQ(headed.rfind("\r\n% Project name: \r\n \r\n \r\n  \r\n *** CROSS SECTION INPUT ***\r\n", 0), 0u)
        << headed;
    EXPECT_TRUE(Has(headed, "\r\n  \r\n *** CROSS SECTION INPUT ***\r\n" + kSections));
    EXPECT_TRUE(Has(headed, "*** REFERENCE LINE CONNECTION INPUT ***\r\n" + kConnections +
                                "\r\n  \r\n *** REFERENCE LINE CONNECTION INPUT ***\r\n" + kFaces));
}

TEST_F(SectGeomWindowTest, AddImportKeepsTheSixKeywordsAndSplitsLongLines) {
    CSectGeomSheet& sheet = Open();
    auto& section = Tab<CPropertyPage>(1);
    section.Type(1013, kSections);
    const std::string longName(600 - 30, 'n');
    const std::string longLine = "XSECT, 1, 70, RECT, CONCR, 1, 1, 1 \"" + longName + "\"";
    // 36 characters before the name, 570 in it and the closing quote make 607.
    ASSERT_EQ(longLine.size(), 600u + 7);
    // The file mixes LF and CR LF, and each line kept ends in CR LF on the page. The LOADINS line
    // does not start with one of the six keywords and is left out.
    const std::string path = WriteFile("more.sec", "XSECT, 1, 40.000, RECT, CONCR, 1, 1, 1 \"D\"\n"
                                                   "LOADINS, 1, 1, 2, 1, 3, 3, -10\n"
                                                   "XSECT, 1, 60.000, RECT, CONCR, 1, 1, 1 \"F\"\r\n" +
                                                       longLine + "\n");
    SetFileDialogHandler([&](const FileDialogRequest&, std::string& answer) {
        answer = path;
        return true;
    });
    auto& file = Tab<CPropertyPage>(0);
    // Chooses adding instead of replacing, so kSections stays in front of the imported lines.
    file.Click(1050);
    ASSERT_TRUE(file.Click(1002));
    EXPECT_EQ(section.GetDlgItemText(1013), kSections +
                                                "XSECT, 1, 40.000, RECT, CONCR, 1, 1, 1 \"D\"\r\n"
                                                "XSECT, 1, 60.000, RECT, CONCR, 1, 1, 1 \"F\"\r\n" +
                                                longLine.substr(0, 499) + "\r\n");
    EXPECT_EQ(Tab<CPropertyPage>(2).GetDlgItemText(1013), "");
    (void)sheet;

    // A file that cannot be opened.
    SetFileDialogHandler([&](const FileDialogRequest&, std::string& answer) {
        answer = (dir / "missing.sec").string();
        return true;
    });
    Tab<CPropertyPage>(0);
    boxes.clear();
    file.Click(1002);
    EXPECT_EQ(boxes, (std::vector<std::string>{
                         "File could not be opened. You have probably loaded this file into an other program."}));
}

// ---- The section geometry dialog (modal type 5)

class SectGeomDlgTest : public SectGeomWindowTest {
protected:
    // Runs the dialog with a script; the lines it ran are the model's stored texts.
    void Run(std::function<void(CDialog&)> script) {
        // This only queues the script; Modal(5) opens the dialog and returns after the OK. The
        // variables a test captures by reference are therefore filled when Run returns.
        PushModalScript([&](CWnd& w) {
            script(static_cast<CDialog&>(w));
            w.Click(IDOK);
        });
        Modal(5);
    }
};

TEST_F(SectGeomDlgTest, ABoxAndATubeGiveTheirPropertiesAsVexaBatchDoes) {
    std::vector<int> pictures;
    Run([&](CDialog& d) {
        SelectLine(d, 1015, 1);
        d.Type(1017, "10");
        d.Type(1016, "Box");
        // Walks through the first four shapes and notes the picture of each; the numbers must rise
        // with the position in the list.
        for (int shape = 0; shape < 4; ++shape) {
            d.SelectItem(1033, shape);
            pictures.push_back(d.GetControl<CStatic>(1042)->GetBitmap());
        }
        d.SelectItem(1033, 1);
        EXPECT_EQ(d.GetDlgItemText(1143), "t1:");
        d.Type(1029, "400");
        d.Type(1026, "600");
        for (int id : {1036, 1037, 1038, 1039}) d.Type(id, "50");
        d.Click(1028);
        d.Type(1017, "20");
        d.Type(1016, "Tube");
        d.SelectItem(1033, 3);
        // The fields change their meaning with the shape: 1029 was the width of the box and is now
        // the radius, and 1036 is the single wall thickness.
        d.Type(1029, "500");
        d.Type(1036, "100");
        d.Click(1028);
        // Each click on 1028 makes its section at once, so both are in the list while the dialog
        // is still open.
        EXPECT_EQ(d.GetControl<CComboBox>(1017)->GetCount(), 2);
    });
    EXPECT_EQ(pictures, (std::vector<int>{314, 315, 316, 317}));
    // Hand values: box 0.4 x 0.6 less 0.3 x 0.5: A = 0.09, Ix = (0.4*0.6^3 - 0.3*0.5^3)/12 = 0.004075;
    // tube r 0.5, t 0.1: A = pi (0.25 - 0.16) = 0.283, Ix = pi/4 (0.5^4 - 0.4^4) = 0.028981.
    // The host recalculates the model after the dialog, as reading a command file does.
    model->ReCalcAllKeySections(0);
    const std::string properties = Listing(420);
    // The third value is the box about its other axis: (0.6*0.4^3 - 0.5*0.3^3)/12 = (0.0384 -
    // 0.0135)/12 = 0.002075.
    EXPECT_TRUE(Has(properties, "       0.090    0.004075    0.002075")) << properties;
    EXPECT_TRUE(Has(properties, "       0.283    0.028981")) << properties;

    // The lines the dialog sends give the same listing through vexa-batch.
    const std::filesystem::path job = dir / "job";
    std::filesystem::create_directories(job);
    std::ofstream(job / "box.inp", std::ios::binary)
        << kFixture << "\r\nSECT, 1, 10.000, 11, 1, \"Box\"\r\nDIM, 1, 10.000, 400, 600, 50, 50, 50, 50\r\n"
        << "SECT, 1, 20.000, 12, 1, \"Tube\"\r\nDIM, 1, 20.000, 500, 100\r\nOUTPUT, MODEL, 420, \"p.lst\"\r\n";
    const test::BatchResult r = test::RunBatch({"box.inp"}, job);
    EXPECT_TRUE(Has(test::ReadWholeFile(job / "p.lst"), properties)) << r.out << r.err;
}

TEST_F(SectGeomDlgTest, GeneralPointsWriteRadAndTheReplaceQuestionFollowsTheStatus) {
    Read("XSECT, 1, 10, RECT, CONCR, 1, 1, 1, \"Rect A\"\nDIM, 1, 10, 400, 600");
    model->SetConsistStatus(-1);
    std::string text;
    bool pictureShown = true;
    Run([&](CDialog& d) {
        SelectLine(d, 1015, 1);
        // Choosing the line brings up the section that is already there, with its station and its
        // shape.
        EXPECT_EQ(d.GetDlgItemText(1017), "10.000");
        EXPECT_EQ(d.GetControl<CComboBox>(1033)->GetCurSel(), 0);
        d.SelectItem(1033, 4);
        pictureShown = d.GetDlgItem(1042)->IsWindowVisible();
        d.Type(1069, "1");
        d.Click(1025);
        // For a radius the second field is hidden, but the line still gives a value in its place:
        // 0.00 after the 0.10.
        d.SelectItem(1022, 1);
        EXPECT_EQ(d.GetDlgItemText(1034), "R:");
        EXPECT_FALSE(d.GetDlgItem(1024)->IsWindowVisible());
        d.Type(1069, "2");
        d.Type(1023, "0.1");
        d.Click(1025);
        // Taken before another shape is chosen, while the points of the general section are on
        // show.
        text = d.GetDlgItemText(1018);
        // Replacing asks; No keeps the section.
        d.SelectItem(1033, 0);
        d.Click(1028);
        // A station that is not a number.
        d.Type(1017, "ten");
        d.Click(1028);
    });
    EXPECT_FALSE(pictureShown);
    EXPECT_EQ(text, "SECTPT, 1, 10.000, 1, 1, 0, 0.00, 0.00\r\nSECTPT, 1, 10.000, 1, 2, RAD, 0.10, 0.00\r\n");
    // Two questions and no more: the OK that Run presses afterwards adds none, although the
    // station still reads "ten".
    EXPECT_EQ(boxes, (std::vector<std::string>{"Replace existing section?", "Please enter a number."}));
    EXPECT_EQ(model->GetKeySectionPtr(1, 10)->GetType(), 11);
}

}  // namespace
