// The design program's older geometry sheet driven headless by control id: the rectangular and
// circular pages' checks, the shared identification, combos and connection choices, activation
// and OK, the general page's point editing, and its geometry files. The project comes from
// design_app/tests/data/geometry-sheet.inp, read as vexa-batch reads it; every box the pages show
// is answered by the test's handler.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design_app/geometry_sheet/CircGeomPage.h"
#include "design_app/geometry_sheet/GenGeomPage.h"
#include "design_app/geometry_sheet/RectGeomPage.h"
#include "design_app/section_window/SectionDesignDlg.h"
#include "design_app/shell/DesignResources.h"
#include "design_app/shell/ShellDialogs.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "geometry/SectPoint.h"
#include "model/Structure.h"
#include "platform/tests/UiTestSupport.h"
#include "tests/support/BatchRun.h"
#include "tests/support/TestPaths.h"

using namespace vx;
using namespace vx::design;
namespace fs = std::filesystem;

namespace {

// The trailing slash lets file names be appended directly. The path climbs two folders from the
// shared test data to reach the design program's own.
const std::string kData = VEXA_TEST_DATA + "/../../design_app/tests/data/";

// The texts the pages show, as the user reads them.
constexpr const char* kStationInUse =
    "The station number is already in use or less than 0.\nPlease enter a new number.";
// The tests compare these texts whole with the recorded boxes, so line breaks and blanks count as
// much as the words.
constexpr const char* kAllOrNone = "You must give all or no thicknesses.";
constexpr const char* kWebs = "You have given to large web thicknesses.";
constexpr const char* kFlanges = "You have given to large flange thicknesses.";
constexpr const char* kWall = "You have given to large wall thickness.";
constexpr const char* kInnerEdges =
    "You can't remove the inner edges because reinforcement bundles ortendonss are connected to them.";
constexpr const char* kZeroRadius = "A radius can't be set to 0 .0 mm.";
constexpr const char* kNotClosed = "You must close the cross section.\n (First and last point must be identical)";
constexpr const char* kNoPoints =
    "You have not defined any section points\n and therefore you have not defined a section.";
constexpr const char* kCannotOpen =
    "This file could not be opened. You have probably loaded the file into an other program.";

// Shared by the tests of all three page kinds. The inherited `boxes` collects the texts of message
// boxes; `answers` is a queue of paths for the file dialogs, and `fileRequests` records what those
// dialogs were asked for.
class GeometrySheet : public UiTest {
protected:
    void SetUp() override {
        // The base is set up first and torn down last, so the fixture's own steps lie within its
        // lifetime.
        UiTest::SetUp();
        // The process id keeps test processes running at the same time out of each other's files.
        // Tests in one process share the path, hence the removal before the folder is made anew.
        dir = fs::temp_directory_path() / ("vexa-geometry-sheet-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        model.SetConcrCode(105);
        model.SetSteelCode(202);
        // The default contents come first and the project is read into them; the converter then
        // adds the sections that Section() looks up.
        model.CreateDefaultContents(2, 0);
        const std::string text = test::ReadWholeFile(kData + "geometry-sheet.inp");
        std::string messages;
        // The messages are not looked at here. TheProjectHoldsTheGroupsThePagesCheck shows whether
        // the sections and groups that the other tests build on arrived.
        model.CommandConvert(&text, &messages, 0);
        // A request is recorded before it is answered, so it counts even when no path is queued;
        // then the handler returns false and leaves `path` alone. Answers are used up from the
        // front, one for a dialog.
        m_oldFiles = SetFileDialogHandler([this](const FileDialogRequest& r, std::string& path) {
            fileRequests.push_back(r);
            if (answers.empty()) return false;
            path = answers.front();
            answers.erase(answers.begin());
            return true;
        });
    }
    void TearDown() override {
        // The handler captures `this`, so the previous one must be back before the fixture is
        // destroyed.
        SetFileDialogHandler(m_oldFiles);
        fs::remove_all(dir);
        UiTest::TearDown();
    }
    CKeySection* Section(double station) {
        CRefLine* line = model.GetRefLinePtr(0);
        if (!line) return nullptr;
        for (auto& ks : *line->GetKeySectionList())
            if (ks->GetStationNo() == station) return ks.get();
        return nullptr;
    }
    // Runs a sheet in front of the window with the pages; `script` drives it and ends it.
    int Run(std::vector<CGeomPage*> pages, const std::function<void(CSectGeomSheet&)>& script, int newSection = 0) {
        // The sheet lives only for this call, whereas the pages belong to the test and can still
        // be read after it. The members the tests want from the sheet itself are copied out before
        // it goes.
        CSectGeomSheet sheet("Geometry", &window);
        sheet.m_bNewSection = newSection;
        sheet.m_pStructure = &model;
        for (CGeomPage* p : pages) sheet.AddPage(p);
        // The script must be queued before DoModal, which does not return until the sheet is
        // ended. The script therefore has to finish with an accepted PressOK or with PressCancel.
        // An ASSERT that fails inside it leaves the script alone, not the whole test.
        PushModalScript([&](CWnd&) { script(sheet); });
        const int result = sheet.DoModal();
        activeKind = sheet.m_nActivePageKind;
        updateThickness = sheet.m_bUpdateEffThickness;
        return result;
    }
    // Gives the list's texts from top to bottom, tabs and padding included. Without a list control
    // the result is empty, the same as for an empty list.
    static std::vector<std::string> Rows(const CGenGeomPage& page) {
        std::vector<std::string> rows;
        if (auto* box = page.GetControl<CListBox>(CGenGeomPage::kIdList))
            for (int i = 0; i < box->GetCount(); ++i) rows.push_back(box->GetText(i));
        return rows;
    }

    // Members are constructed in this order and destroyed in reverse, so the resources are in
    // place before the window is made and stay until it is gone.
    CResourceGuard resources{DesignResources()};
    CStructure model{2};
    CSectionDesignDlg window;
    fs::path dir;
    std::vector<std::string> answers;
    std::vector<FileDialogRequest> fileRequests;
    // Run overwrites both after the sheet ends. The start value matches none of the results the
    // tests expect, so a missing Run would show.
    int activeKind = -2, updateThickness = -2;

private:
    FileDialogHandler m_oldFiles;
};

// ==== Rectangular and circular pages

TEST_F(GeometrySheet, TheProjectHoldsTheGroupsThePagesCheck) {
    // These are assertions, not expectations, because the lines below dereference the pointers.
    // Point 6, point 10 and face 2 are what the solid-section rows of the next test depend on.
    ASSERT_NE(Section(1), nullptr);
    ASSERT_NE(Section(2), nullptr);
    ASSERT_NE(Section(4), nullptr);
    ASSERT_EQ(Section(1)->GetReinfGroupList()->size(), 1u);
    EXPECT_EQ(Section(1)->GetReinfGroupList()->front()->GetPointNo1(), 6.0);
    ASSERT_EQ(Section(2)->GetPrestGroupList()->size(), 1u);
    EXPECT_EQ(Section(2)->GetPrestGroupList()->front()->GetPointNo1(), 10.0);
    ASSERT_EQ(Section(4)->GetReinfGroupList()->size(), 1u);
    EXPECT_EQ(Section(4)->GetReinfGroupList()->front()->GetFaceConnection(), 2);
}

// Table driven: a row opens a fresh page on its key section, types its texts and presses OK. Boxes
// not listed in `typed` keep what the page filled in.
TEST_F(GeometrySheet, EachRefusedDimensionShowsItsBoxAndKeepsThePage) {
    struct Row {
        const char* what;
        bool circular;
        double station;  // of the key section on reference line 0
        std::vector<std::pair<int, const char*>> typed;
        const char* box;  // nullptr: the page may be left
    };
    using R = CRectGeomPage;
    using C = CCircGeomPage;
    // The limits differ between the pages. Webs of 500 + 500 = 1000 just fill the width and pass,
    // while 600 + 500 = 1100 is refused; flanges of 401 + 400 = 801 exceed the height of 800 by
    // one. On the circular page a wall of 300 already fails at a radius of 300. Losing the inner
    // edges is refused for reinforcement on point 6 or face 2, but not for the prestress group on
    // point 10.
    const Row rows[] = {
        {"three thicknesses of four",
         false,
         1,
         {{R::kIdLeftWeb, "200"}, {R::kIdRightWeb, "200"}, {R::kIdUpperFlange, "150"}},
         kAllOrNone},
        {"webs filling the width",
         false,
         1,
         {{R::kIdWidth, "1000"},
          {R::kIdHeight, "800"},
          {R::kIdLeftWeb, "500"},
          {R::kIdRightWeb, "500"},
          {R::kIdUpperFlange, "100"},
          {R::kIdLowerFlange, "100"}},
         nullptr},
        {"webs wider than the width",
         false,
         1,
         {{R::kIdWidth, "1000"},
          {R::kIdHeight, "800"},
          {R::kIdLeftWeb, "600"},
          {R::kIdRightWeb, "500"},
          {R::kIdUpperFlange, "100"},
          {R::kIdLowerFlange, "100"}},
         kWebs},
        {"flanges higher than the height",
         false,
         1,
         {{R::kIdWidth, "1000"},
          {R::kIdHeight, "800"},
          {R::kIdLeftWeb, "100"},
          {R::kIdRightWeb, "100"},
          {R::kIdUpperFlange, "401"},
          {R::kIdLowerFlange, "400"}},
         kFlanges},
        {"solid while reinforcement uses point 6", false, 1, {}, kInnerEdges},
        {"solid while a prestress group uses point 10", false, 2, {}, nullptr},
        {"a width beyond the range", false, 1, {{R::kIdWidth, "64001"}}, "Please enter a number between 0 and 64000."},
        {"a wall as thick as the radius", true, 2, {{C::kIdRadius, "300"}, {C::kIdWall, "300"}}, kWall},
        {"a solid circle while reinforcement uses face 2", true, 4, {{C::kIdWall, "0"}}, kInnerEdges},
        {"a ring", true, 4, {{C::kIdRadius, "300"}, {C::kIdWall, "100"}}, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Boxes pile up over the whole test, so they are cleared for the row to be compared on its
        // own.
        boxes.clear();
        CKeySection* ks = Section(row.station);
        ASSERT_NE(ks, nullptr);
        const size_t points = ks->GetSectPointList()->size();
        CRectGeomPage rect;
        CCircGeomPage circ;
        // The cast gives both branches the common base type, so `page` refers to one of the two
        // objects and the rest of the loop need not tell them apart.
        CGeomPage& page = row.circular ? static_cast<CGeomPage&>(circ) : rect;
        page.m_pKeySection = ks;
        bool left = false;
        const int result = Run({&page}, [&](CSectGeomSheet& sheet) {
            for (const auto& [id, text] : row.typed) EXPECT_TRUE(page.Type(id, text)) << id;
            // A refused OK returns false and leaves the sheet open on the same page. The script
            // must then cancel, or DoModal would not return.
            left = sheet.PressOK();
            if (!left) {
                EXPECT_EQ(sheet.GetActivePage(), &page);
                sheet.PressCancel();
            }
        });
        EXPECT_EQ(left, row.box == nullptr);
        EXPECT_EQ(result, row.box ? IDCANCEL : IDOK);
        // Comparing the whole vector also catches a second box, or a box on a page that should be
        // accepted.
        EXPECT_EQ(boxes, row.box ? std::vector<std::string>{row.box} : std::vector<std::string>{});
        // The pages write nothing into their key section.
        EXPECT_EQ(ks->GetSectPointList()->size(), points);
        // The kind is reported after a cancelled sheet as well as after OK: 1 for the circular
        // page, 0 for the rectangular one.
        EXPECT_EQ(activeKind, row.circular ? 1 : 0);
    }
}

TEST_F(GeometrySheet, AStationChangedBelowZeroIsRefused) {
    CRectGeomPage page;
    page.m_pKeySection = Section(1);
    page.m_nRefLineNo = 1;
    const int result = Run({&page}, [&](CSectGeomSheet& sheet) {
        EXPECT_TRUE(page.GetDlgItem(CGeomPage::kIdStation)->IsWindowVisible());
        EXPECT_EQ(page.GetDlgItemText(CGeomPage::kIdStationLabel), "Station no.:");
        page.Type(CGeomPage::kIdStation, "-1");
        EXPECT_FALSE(sheet.PressOK());
        sheet.PressCancel();
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(boxes, std::vector<std::string>{kStationInUse});
}

TEST_F(GeometrySheet, ReferenceLineZeroTakesASectionNumberAndNoConnection) {
    CRectGeomPage rect;
    CCircGeomPage circ;
    rect.m_pKeySection = circ.m_pKeySection = Section(2);
    Run({&rect, &circ}, [&](CSectGeomSheet& sheet) {
        for (CGeomPage* page : {static_cast<CGeomPage*>(&rect), static_cast<CGeomPage*>(&circ)}) {
            if (page == &circ) {
                // The circular page is brought to the front before its controls are read, since
                // their visibility is among the checks.
                ASSERT_TRUE(sheet.SetActivePage(1));
            }
            auto* mat = page->GetControl<CComboBox>(CGeomPage::kIdConcrMat);
            ASSERT_NE(mat, nullptr);
            // GetCurSel is negative when nothing is selected, and the index is used to fetch the
            // text next.
            ASSERT_GE(mat->GetCurSel(), 0);
            // The circular page's line has one blank more.
            EXPECT_EQ(mat->GetText(mat->GetCurSel()),
                      page == &rect ? "     1   C45            " : "     1    C45            ");
            EXPECT_EQ(page->GetDlgItemText(CGeomPage::kIdStationLabel), "Section no.:");
            EXPECT_TRUE(page->GetDlgItem(CGeomPage::kIdSectionNo)->IsWindowVisible());
            EXPECT_FALSE(page->GetDlgItem(CGeomPage::kIdStation)->IsWindowVisible());
            EXPECT_EQ(page->GetDlgItemText(CGeomPage::kIdSectionNo), "2");
            EXPECT_EQ(page->GetDlgItemText(CGeomPage::kIdName), "Prest on 10");
            // The last eight ids are the point and offset fields whose showing and hiding the next
            // test follows. Here it is enough that they are disabled.
            for (int id : {1364, 1365, 1366, 1367, 1711, 1393, 1952, 1395, 1646, 1953, 1394, 1647})
                EXPECT_FALSE(page->GetDlgItem(id)->IsWindowEnabled()) << id;
        }
        sheet.PressCancel();
    });
}

TEST_F(GeometrySheet, TheConnectionChoicesShowTheirFieldsAndClearWhatTheyHide) {
    CRectGeomPage page;
    page.m_pKeySection = Section(2);
    page.m_nRefLineNo = 1;
    Run({&page}, [&](CSectGeomSheet& sheet) {
        // The two groups of fields that the choices switch: the point to connect to, and the
        // offsets from it or from the centre.
        const std::vector<int> pointIds = {1711, 1393}, offsetIds = {1952, 1953, 1395, 1394, 1646, 1647};
        auto visible = [&](const std::vector<int>& ids) {
            for (int id : ids)
                if (!page.GetDlgItem(id)->IsWindowVisible()) return false;
            return true;
        };
        // Not simply the opposite of `visible`: a group shown only in part fails both, so a single
        // field left behind is noticed.
        auto hidden = [&](const std::vector<int>& ids) {
            for (int id : ids)
                if (page.GetDlgItem(id)->IsWindowVisible()) return false;
            return true;
        };
        EXPECT_TRUE(hidden(pointIds) && hidden(offsetIds));
        // This choice needs both groups, which allows a value to be typed into each before the
        // next choices hide one group at a time.
        ASSERT_TRUE(page.Click(CGeomPage::kIdOffsetPoint));
        EXPECT_TRUE(visible(pointIds) && visible(offsetIds));
        page.Type(CGeomPage::kIdPointNo, "5");
        page.Type(CGeomPage::kIdDeltaX, "0.25");
        ASSERT_TRUE(page.Click(CGeomPage::kIdOffsetCentre));
        EXPECT_TRUE(visible(offsetIds));
        EXPECT_TRUE(hidden(pointIds));
        // The point number falls back to 0 because its field was hidden, while the 0.25 survives
        // because the offsets are still in use.
        EXPECT_EQ(page.GetDlgItemText(CGeomPage::kIdPointNo), "0");
        EXPECT_EQ(page.GetDlgItemText(CGeomPage::kIdDeltaX), "0.25");
        // Read before OK is pressed, so the click itself has already stored the choice.
        EXPECT_EQ(page.m_nConnectionType, 2);
        ASSERT_TRUE(page.Click(CGeomPage::kIdInPoint));
        EXPECT_TRUE(visible(pointIds) && hidden(offsetIds));
        // Now the offsets are hidden in their turn and the 0.25 is reset, so no unseen offset goes
        // along with OK.
        EXPECT_EQ(page.GetDlgItemText(CGeomPage::kIdDeltaX), "0");
        EXPECT_TRUE(sheet.PressOK());
    });
    EXPECT_EQ(page.m_nConnection, 2);
    EXPECT_EQ(page.m_nConnectionType, 3);
    EXPECT_EQ(page.m_nConcrMatParNo, 1);
}

TEST_F(GeometrySheet, OkReportsThePageLeftLastAndTheWindowShowedEachPage) {
    CRectGeomPage rect;
    CCircGeomPage circ;
    CGenGeomPage gen;
    // An empty section of the test's own, so the general page has no points and its window picture
    // can be told from that of section 2.
    CKeySection own(&model);
    rect.m_pKeySection = circ.m_pKeySection = Section(2);
    gen.m_pKeySection = &own;
    const int result = Run(
        {&rect, &circ, &gen},
        [&](CSectGeomSheet& sheet) {
            EXPECT_EQ(window.GetShownSection(), Section(2));
            EXPECT_EQ(sheet.m_nActivePageKind, 0);
            // The pages are visited out of order, 0, 2, 1, so that the last page in the sheet is
            // not the last one active.
            ASSERT_TRUE(sheet.SetActivePage(2));
            EXPECT_EQ(window.GetShownSection(), &own);
            EXPECT_EQ(sheet.m_nActivePageKind, 2);
            ASSERT_TRUE(sheet.SetActivePage(1));
            // One redraw for the page shown at opening and one for each of the two changes.
            EXPECT_EQ(window.GetRedrawCount(), 3);
            // Moving the sheet lets the window copy its stored picture.
            sheet.SendMessage(WM_MOVE, 0, PackPoint(CPoint(20, 20)));
            EXPECT_EQ(window.IsDrawingValid(), 1);
            sheet.SendMessage(WM_COMMAND, MakeCommand(ID_HELP, BN_CLICKED));
            EXPECT_TRUE(sheet.PressOK());
        },
        1);
    EXPECT_EQ(result, IDOK);
    // The circular page was active when OK was pressed, although the general page had been visited
    // and stands later in the sheet.
    EXPECT_EQ(activeKind, 1);
    EXPECT_EQ(updateThickness, 1);
    EXPECT_EQ(TakeHelpRequests(), std::vector<unsigned>{134});
    // A new section gets the pages' default names; the empty general outline is only noted.
    EXPECT_EQ(rect.m_Name, "Rectangular section");
    EXPECT_EQ(gen.m_Name, "General section");
    EXPECT_EQ(boxes, std::vector<std::string>{kNoPoints});
    // The window has its own section back, and the caller's sections are untouched.
    EXPECT_EQ(window.GetShownSection(), window.GetKeySection());
    // The pages held the default names, yet the key section keeps its own: OK leaves the values in
    // the page objects for the caller to take over.
    EXPECT_EQ(Section(2)->GetName(), "Prest on 10");
}

// ==== General page

class GeneralPage : public GeometrySheet {
protected:
    // The outline of the walk-through: a 1000 x 600 mm frame with one arc of 600 mm.
    void Draw(CGenGeomPage& page) {
        using G = CGenGeomPage;
        // Leave `y` null for a radius: that entry has one value, typed into the X box, and the Y
        // box is hidden then.
        auto insert = [&](const char* x, const char* y) {
            page.Type(G::kIdX, x);
            if (y) page.Type(G::kIdY, y);
            EXPECT_TRUE(page.Click(G::kIdInsert));
        };
        insert("0", "0");
        insert("1000", "0");
        // Relative input is added to the selected point. With point 2 at (1000, 0) selected, the
        // entry (0, 600) becomes point 3 at (1000, 600).
        ASSERT_TRUE(page.SelectItem(G::kIdList, 1));
        ASSERT_TRUE(page.Click(G::kIdRelative));
        insert("0", "600");
        // The radius goes in as an entry of its own between points 3 and 4, so its place in the
        // order of insertion matters.
        ASSERT_TRUE(page.Click(G::kIdRadius));
        insert("600", nullptr);
        ASSERT_TRUE(page.Click(G::kIdAbsolute));
        insert("0", "600");
        // Repeating the first point closes the outline; without it OK is refused.
        insert("0", "0");
    }
    // The columns are number, X, Y and radius in mm, with "--" where an entry has no such value.
    // The arc has no number and uses none up, so the point after it is 4.
    const std::vector<std::string> kRows = {" 1 \t0        \t0        \t--", " 2 \t1000     \t0        \t--",
                                            " 3 \t1000     \t600      \t--", "        \t--\t--\t600      ",
                                            " 4 \t0        \t600      \t--", " 5 \t0        \t0        \t--"};
    // The same outline as an exported file, compared byte for byte, including the CR LF ends and
    // the blanks before them. Lines for points begin with 1 and carry number, X and Y; the line
    // for the arc begins with 3 and carries its radius.
    const std::string kFile =
        "NAMENUM   12  Box A  \r\n  \r\n  \r\nGEOMINS  1  1  0.000  0.000  \r\nGEOMINS  1  2  1000.000  0.000  \r\n"
        "GEOMINS  1  3  1000.000  600.000  \r\nGEOMINS  3     0  600.000 \r\nGEOMINS  1  4  0.000  600.000  \r\n"
        "GEOMINS  1  5  0.000  0.000  \r\n";
    // Starts without points. The page edits this object directly, so tests can look at its point
    // list while the sheet is still open.
    CKeySection section{&model};
};

TEST_F(GeneralPage, PointsInsertedAbsoluteRelativeAndAsArcsMakeAClosedOutline) {
    CGenGeomPage page;
    page.m_pKeySection = &section;
    const int result = Run({&page}, [&](CSectGeomSheet& sheet) {
        Draw(page);
        EXPECT_EQ(Rows(page), kRows);
        EXPECT_TRUE(sheet.PressOK());
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(boxes, std::vector<std::string>{});
    const auto& points = *section.GetSectPointList();
    // Five points and the arc entry, which shares the list with them.
    ASSERT_EQ(points.size(), 6u);
    // The page takes millimetres and the section stores metres: 1000 becomes 1.0 and 600 becomes
    // 0.6.
    EXPECT_EQ(points[2]->GetX(), 1.0);
    EXPECT_EQ(points[2]->GetY(), 0.6);
    EXPECT_TRUE(points[3]->IsRadius());
    EXPECT_DOUBLE_EQ(points[3]->GetR(), 0.6);
    EXPECT_EQ(points[0]->GetPLine(), 0);
}

TEST_F(GeneralPage, AnOpenOutlineAndAZeroRadiusAreRefused) {
    CGenGeomPage page;
    page.m_pKeySection = &section;
    Run({&page}, [&](CSectGeomSheet& sheet) {
        Draw(page);
        // The last row is selected after the last insertion.
        ASSERT_TRUE(page.SelectItem(CGenGeomPage::kIdList, 5));
        // Removes the closing point (0, 0). The selection moves up to row 4, the new last row, at
        // (0, 600), so the first and last points now differ and OK is refused.
        ASSERT_TRUE(page.Click(CGenGeomPage::kIdDelete));
        EXPECT_EQ(Rows(page).size(), 5u);
        EXPECT_EQ(page.GetControl<CListBox>(CGenGeomPage::kIdList)->GetCurSel(), 4);
        EXPECT_FALSE(sheet.PressOK());
        EXPECT_EQ(boxes, std::vector<std::string>{kNotClosed});
        ASSERT_TRUE(page.Click(CGenGeomPage::kIdRadius));
        // With the radius choice on, the X box holds the radius. A value of 0 shows a box and adds
        // no row.
        page.Type(CGenGeomPage::kIdX, "0");
        page.Click(CGenGeomPage::kIdInsert);
        EXPECT_EQ(Rows(page).size(), 5u);
        EXPECT_EQ(boxes, (std::vector<std::string>{kNotClosed, kZeroRadius}));
        sheet.PressCancel();
    });
}

TEST_F(GeneralPage, ADoubleClickModifiesTheChosenEntry) {
    CGenGeomPage page;
    page.m_pKeySection = &section;
    Run({&page}, [&](CSectGeomSheet& sheet) {
        // Modify on an empty list changes nothing.
        page.ModifyPoint();
        EXPECT_TRUE(section.GetSectPointList()->empty());
        Draw(page);
        // Row 3 is the arc entry, so the double click must bring up one value and hide the Y box.
        ASSERT_TRUE(page.SelectItem(CGenGeomPage::kIdList, 3));
        // Sent as the notification a list box gives its parent on a double click, so the page's
        // own message handling is tested too.
        page.SendMessage(WM_COMMAND, MakeCommand(CGenGeomPage::kIdList, LBN_DBLCLK));
        EXPECT_EQ(page.GetDlgItemText(CGenGeomPage::kIdInsert), "Modify");
        EXPECT_EQ(page.GetDlgItemText(CGenGeomPage::kIdX), "600");
        EXPECT_FALSE(page.GetDlgItem(CGenGeomPage::kIdY)->IsWindowVisible());
        page.Type(CGenGeomPage::kIdX, "750");
        // The same button inserts or modifies, as its caption tells. One press applies the change
        // in place and returns it to "Insert".
        page.Click(CGenGeomPage::kIdInsert);
        EXPECT_EQ(page.GetDlgItemText(CGenGeomPage::kIdInsert), "Insert");
        EXPECT_EQ(Rows(page)[3], "        \t--\t--\t750      ");
        // A coordinate point modified with the choice "Radius" becomes a radius entry that keeps
        // its X and Y.
        ASSERT_TRUE(page.SelectItem(CGenGeomPage::kIdList, 1));
        page.SendMessage(WM_COMMAND, MakeCommand(CGenGeomPage::kIdList, LBN_DBLCLK));
        ASSERT_TRUE(page.Click(CGenGeomPage::kIdRadius));
        page.Type(CGenGeomPage::kIdX, "250");
        page.Click(CGenGeomPage::kIdInsert);
        // Row 1 was the point (1000, 0). The typed 250 went into the radius as 0.25 m, and the X
        // of 1.0 was left as it was.
        const CSectPoint& p = *(*section.GetSectPointList())[1];
        EXPECT_TRUE(p.IsRadius());
        EXPECT_EQ(p.GetX(), 1.0);
        EXPECT_DOUBLE_EQ(p.GetR(), 0.25);
        sheet.PressCancel();
    });
}

TEST_F(GeneralPage, ExportWritesTheOutlineAndImportReadsItBack) {
    const std::string file = (dir / "box.geo").string();
    CGenGeomPage page;
    page.m_pKeySection = &section;
    // On a reference line the page takes a station.
    page.m_nRefLineNo = 1;
    Run({&page}, [&](CSectGeomSheet& sheet) {
        Draw(page);
        ASSERT_TRUE(page.Type(CGeomPage::kIdStation, "12"));
        page.Type(CGeomPage::kIdName, "Box A");
        // The path must be queued before the click, because the file dialog is answered while the
        // click is being handled.
        answers = {file};
        ASSERT_TRUE(page.Click(CGenGeomPage::kIdExport));
        sheet.PressCancel();
    });
    // The sheet was cancelled, so the file was written by the click on Export and does not depend
    // on OK.
    EXPECT_EQ(test::ReadWholeFile(file), kFile);
    ASSERT_EQ(fileRequests.size(), 1u);
    EXPECT_FALSE(fileRequests[0].open);
    EXPECT_EQ(fileRequests[0].defaultExt, "geo");
    EXPECT_EQ(fileRequests[0].flags, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    ASSERT_EQ(fileRequests[0].filters.size(), 2u);
    EXPECT_EQ(fileRequests[0].filters[0].second, "*.geo");

    // A second section and page, sharing nothing with the first, so what they show can only have
    // come from the file.
    CKeySection empty(&model);
    CGenGeomPage reader;
    reader.m_pKeySection = &empty;
    Run(
        {&reader},
        [&](CSectGeomSheet& sheet) {
            EXPECT_EQ(reader.GetDlgItemText(CGeomPage::kIdName), "General section");
            answers = {file};
            ASSERT_TRUE(reader.Click(CGenGeomPage::kIdImport));
            EXPECT_EQ(Rows(reader), kRows);
            EXPECT_EQ(reader.GetDlgItemText(CGeomPage::kIdName), "Box A");
            EXPECT_EQ(reader.GetDlgItemText(CGeomPage::kIdStation), "12");
            sheet.PressCancel();
        },
        1);
    // The sheet was cancelled here too, yet name, station and points are in place: the import
    // stores them at once, and cancelling does not take them back.
    EXPECT_EQ(reader.m_Name, "Box A");
    EXPECT_EQ(reader.m_dStation, 12.0);
    EXPECT_EQ(empty.GetSectPointList()->size(), 6u);
    EXPECT_EQ(boxes, std::vector<std::string>{});
}

TEST_F(GeneralPage, ImportAddKeepsThePointsAndAFaultyLineChangesNothing) {
    const std::string good = (dir / "two.geo").string(), bad = (dir / "bad.geo").string();
    // The unnamed stream is closed at the end of the statement, so the file is complete before it
    // is imported. Binary mode keeps the CR LF ends as written.
    std::ofstream(good, std::ios::binary) << "GEOMINS  1  7  10.000  20.000  \r\nGEOMINS  1  8  30.000  40.000  \r\n";
    std::ofstream(bad, std::ios::binary) << "NAMENUM   5  Other  \r\nGEOMINS  1  1  abc\r\n";
    CGenGeomPage page;
    page.m_pKeySection = &section;
    std::string shownErrors;
    // Starts as true, so the check for false at the end also proves that the script for the error
    // dialog ran.
    bool cancelShown = true;
    Run(
        {&page},
        [&](CSectGeomSheet& sheet) {
            page.Type(CGeomPage::kIdName, "Kept");
            page.Type(CGenGeomPage::kIdX, "0");
            page.Type(CGenGeomPage::kIdY, "0");
            page.Click(CGenGeomPage::kIdInsert);
            // With Add, the points from the file follow those present and keep their numbers 7 and
            // 8; they are not renumbered to follow point 1.
            ASSERT_TRUE(page.Click(CGenGeomPage::kIdAdd));
            answers = {good};
            ASSERT_TRUE(page.Click(CGenGeomPage::kIdImport));
            EXPECT_EQ(Rows(page),
                      (std::vector<std::string>{" 1 \t0        \t0        \t--", " 7 \t10       \t20       \t--",
                                                " 8 \t30       \t40       \t--"}));
            // Without a NAMENUM line the name stays.
            EXPECT_EQ(page.GetDlgItemText(CGeomPage::kIdName), "Kept");
            // A refused line: the converter's messages in dialog 139 with OK alone; the NAMENUM
            // line read well, the points stay as they were.
            ASSERT_TRUE(page.Click(CGenGeomPage::kIdReplace));
            // Importing the faulty file opens the error dialog inside the click, so its script is
            // queued beforehand and must end that dialog itself.
            PushModalScript([&](CWnd& w) {
                auto& dlg = static_cast<CDialog&>(w);
                EXPECT_EQ(dlg.GetTemplate().id, CErrAndWarDlg::kTemplateId);
                shownErrors = dlg.GetDlgItemText(CErrAndWarDlg::kIdErrors);
                cancelShown = dlg.GetDlgItem(IDCANCEL) && dlg.GetDlgItem(IDCANCEL)->IsWindowVisible();
                dlg.EndDialog(IDOK);
            });
            answers = {bad};
            ASSERT_TRUE(page.Click(CGenGeomPage::kIdImport));
            // Replace was chosen, but the three rows are still there: existing points are not
            // cleared for a file whose point line is refused.
            EXPECT_EQ(Rows(page).size(), 3u);
            EXPECT_EQ(page.GetDlgItemText(CGeomPage::kIdName), "Other");
            // A file that cannot be opened.
            answers = {(dir / "missing.geo").string()};
            ASSERT_TRUE(page.Click(CGenGeomPage::kIdImport));
            answers = {(dir / "no-folder" / "out.geo").string()};
            // The folder does not exist, so the file cannot be created. Export reports this with
            // the same box as an import of a missing file, hence two equal texts at the end.
            ASSERT_TRUE(page.Click(CGenGeomPage::kIdExport));
            // The last path chosen is offered next.
            EXPECT_EQ(fileRequests.back().fileName, (dir / "missing.geo").string());
            sheet.PressCancel();
        },
        1);
    EXPECT_EQ(shownErrors, "GEOMINS command  no. 1 is not valid. This command-line is not executed.\r\n");
    EXPECT_FALSE(cancelShown);
    EXPECT_EQ(boxes, (std::vector<std::string>{kCannotOpen, kCannotOpen}));
    EXPECT_EQ(section.GetSectPointList()->size(), 3u);
}

TEST_F(GeneralPage, AFaultyNameLineKeepsNameAndStationButTakesThePoints) {
    const std::string file = (dir / "name.geo").string();
    // The opposite case to the test above: the name line is faulty and the point line good. Lines
    // are judged one by one, so point 9 is taken although the name is refused.
    std::ofstream(file, std::ios::binary) << "NAMENUM  abc  Wrong  \r\n  \r\nGEOMINS  1  9  5.000  6.000  \r\n";
    CGenGeomPage page;
    page.m_pKeySection = &section;
    std::string shownErrors;
    Run(
        {&page},
        [&](CSectGeomSheet& sheet) {
            page.Type(CGeomPage::kIdName, "Kept");
            PushModalScript([&](CWnd& w) {
                auto& dlg = static_cast<CDialog&>(w);
                shownErrors = dlg.GetDlgItemText(CErrAndWarDlg::kIdErrors);
                dlg.EndDialog(IDOK);
            });
            answers = {file};
            ASSERT_TRUE(page.Click(CGenGeomPage::kIdImport));
            EXPECT_EQ(Rows(page), std::vector<std::string>{" 9 \t5        \t6        \t--"});
            sheet.PressCancel();
        },
        1);
    EXPECT_EQ(shownErrors, "NAMENUM command  no. 1 is not valid. This command-line is not executed.\r\n");
    EXPECT_EQ(page.m_Name, "Kept");
    // The station was not typed or read, so it remains at 0; nothing of the refused line, neither
    // number nor name, gets through.
    EXPECT_EQ(page.m_dStation, 0.0);
}

}  // namespace
