// The tendon sheet ("Tendon input"), opened headless from the model window over the prestressed
// girder that vexa-batch built: the six pages' lines, driven by control id; the example's tendons
// entered through the pages and applied all, against the listings vexa-batch writes for the
// example; the geometry page following a type the geometry-type page applied; the tendon file's
// bytes, export and import; the edit guard, a field that does not read and the other program's
// lock.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "design/Tendon.h"
#include "frame_app/FrameApp.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/sheets/TendonDesignDlg.h"
#include "frame_app/sheets/TendonPages.h"
#include "frame_app/sheets/TendonPropSheet.h"
#include "frame_app/shell/FrameResources.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "frame_app/shell/VexaFrameView.h"
#include "frame_app/tests/SheetFixture.h"
#include "model/Structure.h"
#include "persistence/base/VexaBase.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"
#include "platform/ui/Dialog.h"
#include "tests/support/BatchRun.h"
#include "tests/support/TestPaths.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

// Both sides of the comparison start here: Open builds the project under test from this example,
// and BatchListings makes the expected listings from it. Texts spelled out below, such as tendon
// 2's name, follow it too.
const std::string kGirder = VEXA_TEST_DATA + "/../../examples/prestressed-girder.inp";
// Tabs of the sheet.
constexpr int kTendons = 1, kGroups = 2, kGeomTypes = 3, kGeometry = 4, kLosses = 5, kStressing = 6;
// Friction 0.19, wobble 0.008, wedge 6, then shrinkage -0.2 ahead of creep -0.3. The last two
// differ so that swapping them shows. The line end belongs to the constant, because it is compared
// with whole page texts.
const std::string kLossLine = "TENLOSS  1  0.190  0.008   6.000  -0.200 -0.300  0.000  0.000  0.000   \r\n";
const std::string kLocked =
    "Database already used by VexaDesign\r\nPlease save your changes in VexaDesign before you perform this operation!";

using sheettest::Step;

// Builds a project file from command text, opens it in the program and hands out the tendon
// sheet's pages. A test calls Open first; Sheet, Tab and TendonCount work on the project it
// opened.
class TendonSheet : public sheettest::SheetTest {
protected:
    // `withTendons`: the girder as the example makes it; otherwise without its tendon lines.
    // `solved`: supported, loaded and solved, so that the project holds results.
    void Open(bool withTendons, bool solved = false) {
        NewFolder("tendon-sheet");
        std::string input = test::ReadWholeFile(kGirder);
        if (!withTendons) input = WithoutTendons(input);
        if (solved)
            input += "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 0, 0\r\nBOUNDINS, 9, 0, 0, 0, 1, 1, 1, 0, 0\r\n"
                     "LOAD, 1, 1, 8, 1, 3, 3, -10, 0, 0, 0, \"Dead load\"\r\nSOLVE, STATIC\r\n";
        ASSERT_TRUE(WriteTextFile(Path("girder.inp"), input));
        // A failed ASSERT in a helper returns from that helper alone. The wrapper makes Open stop
        // as well, before it goes on with a project that was not saved or opened.
        ASSERT_NO_FATAL_FAILURE(SaveProject("girder.vmd", "girder.inp"));
        ASSERT_NO_FATAL_FAILURE(OpenProject("girder.vmd"));
        // Set last, so that TearDown skips the closing when Open broke off.
        m_open = true;
    }
    void TearDown() override {
        if (!m_open) return;
        // A question raised while closing gets No, whatever answer the test left behind; the edit
        // guard test ends with Yes.
        answer = IDNO;
        CloseProgram();
        RemoveFolder();
    }
    static std::string WithoutTendons(const std::string& file) { return sheettest::WithoutLines(file, {"TEN"}); }
    CTendonPropSheet* Sheet() {
        auto* frame = SheetFrame<CTendonPropFrame>(ID_MW_TENDONS);
        return frame ? frame->GetTendonSheet() : nullptr;
    }
    // Index 0 is the input file page; the six pages with command lines follow as 1 to 6, in the
    // order of the constants above.
    CInputPage* Tab(int index) { return TabOf(Sheet(), index); }
    using SheetTest::BatchListings;
    // The listings vexa-batch writes for the example itself.
    std::string BatchListings(const std::vector<int>& codes, const std::string& file) {
        // Calls the base class's three-argument overload with the example as input. Without the
        // using-declaration above, this method would hide that overload, which shares its name.
        // The tendon lines stay in, even when the project was opened without them.
        return BatchListings(test::ReadWholeFile(kGirder), codes, file);
    }
    int TendonCount() {
        // A project may hold no tendon list, which counts as 0 like an empty one.
        auto* list = Project().GetTendonList();
        return list ? static_cast<int>(list->GetCount()) : 0;
    }

private:
    bool m_open = false;
};

TEST_F(TendonSheet, PagesComposeTheirLines) {
    Open(true);
    using T = CTendonPrP;
    using G = CTendonGroupPrP;
    using L = CTendonLossPrP;
    using S = CTendonStressPrP;
    using Y = CTendonGeomTypePrP;
    using N = CTendonGeomPrP;
    ASSERT_NE(Sheet(), nullptr);
    ASSERT_EQ(Sheet()->GetPageCount(), 7);
    const char* const captions[] = {"Input file", "Tendons",   "Group data", "Geom. type",
                                    "Geometry",   "Loss par.", "Stressing"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Sheet()->GetTabCaption(i), captions[i]) << i;
    // A step with a text types it into the field; one with nullptr presses the button, or picks
    // the list entry whose index follows. `line` may point into kLossLine because that string
    // outlives the test.
    struct Case {
        const char* what;
        int tab;
        std::vector<Step> steps;
        const char* line;
    };
    // The cases build on one another, since a page keeps its fields from case to case. Three
    // strands give 420.0, so 140 each, and the next case, which touches just the strand button,
    // still expects 420.0. List entries count from 0: tendon entry 1 is tendon 2, and curve entry
    // 3 writes curve code 4. The range reads by the tendon's type: for tendon 1, by elements, 3.7
    // and 8.2 are cut to 3 and 8, while tendon 2 writes stations with decimals.
    const Case cases[] = {
        {"tendon defaults", kTendons, {}, "TENDON  1  POST  1  1      98.3    0.0    0.0  \"\" \r\n"},
        {"three 0.6'' strands",
         kTendons,
         {{T::kIdNumber, "2"},
          {T::kIdStrandMode, nullptr},
          {T::kIdStrands, "3"},
          {T::kIdStrand, nullptr, 1},
          {T::kIdDuct, "80"},
          {T::kIdGrout, "45"},
          {T::kIdName, "Bottom cables"}},
         "TENDON  2  POST  1  1     420.0   80.0   45.0  \"Bottom cables\" \r\n"},
        {"strands off keep the size",
         kTendons,
         {{T::kIdStrandMode, nullptr}},
         "TENDON  2  POST  1  1     420.0   80.0   45.0  \"Bottom cables\" \r\n"},
        {"group of tendon 2",
         kGroups,
         {{CTendonPage::kIdTendon, nullptr, 1}, {G::kIdCount, "2"}, {G::kIdSpaceL, "150"}},
         "TENGROUP 2  2    150.000  0.000      0  0.000 0.000   \r\n"},
        {"loss defaults", kLosses, {}, "TENLOSS  1  0.200  0.001   5.000  0.000 0.000  0.000  0.000  0.000   \r\n"},
        {"loss, shrinkage before creep",
         kLosses,
         {{L::kIdFriction, "0.19"},
          {L::kIdWobble, "0.008"},
          {L::kIdWedge, "6"},
          {L::kIdCreep, "-0.3"},
          {L::kIdShrinkage, "-0.2"}},
         kLossLine.c_str()},
        {"stressing, end 2 first",
         kStressing,
         {{CTendonPage::kIdTendon, nullptr, 1},
          {S::kIdStress1, "72.5"},
          {S::kIdStress2, "75"},
          {S::kIdEnd2First, nullptr}},
         "TENSTRESS  2   72.500  75.000   2   \r\n"},
        {"geometry type by stations",
         kGeomTypes,
         {{CTendonPage::kIdTendon, nullptr, 1}, {Y::kIdByRefLine, nullptr}, {Y::kIdLower, nullptr}},
         "TENGEO  2  BYRFL  1  RELLOWER 0  \r\n"},
        {"by elements: reference line 0 and RELCOG whatever else shows",
         kGeomTypes,
         {{CTendonPage::kIdTendon, nullptr, 0},
          {Y::kIdByRefLine, nullptr},
          {Y::kIdRelPoint, nullptr},
          {Y::kIdPointNo, "0"},
          {Y::kIdByElements, nullptr}},
         "TENGEO  1  BYELEM  0  RELCOG 0  \r\n"},
        {"geometry of tendon 2 by stations",
         kGeometry,
         {{CTendonPage::kIdTendon, nullptr, 1},
          {N::kIdCurve, nullptr, 3},
          {N::kIdTo, "40"},
          {N::kIdOffsetA, "0.2"},
          {N::kIdOffsetB, "0.2"}},
         "TENGEON  2  4  0.000  40.000  1    0.200  0.200  0.000  \r\n"},
        {"geometry of tendon 1 by elements, the range truncated",
         kGeometry,
         {{CTendonPage::kIdTendon, nullptr, 0},
          {N::kIdCurve, nullptr, 0},
          {N::kIdLDir, nullptr},
          {N::kIdFrom, "3.7"},
          {N::kIdTo, "8.2"},
          {N::kIdOffsetA, "0"},
          {N::kIdOffsetB, "0"}},
         "TENGEOL  1  1  3  8  1    0.000  0.000  0.000  \r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CInputPage* page = Tab(c.tab);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Compose(page, c.steps), c.line);
    }
    // The tendon selector's entries.
    auto* tendons = Tab(kGroups)->GetControl<CComboBox>(CTendonPage::kIdTendon);
    ASSERT_EQ(tendons->GetCount(), 2);
    // The number stands right-aligned in five columns, then come three blanks and the name filled
    // up to twenty: "Bottom cables" has 13 characters, so 7 blanks follow.
    EXPECT_EQ(tendons->GetText(1), "    2   Bottom cables       ");
    // Step follows the tendon's type; an angle curve enables C with its label, "Start left"
    // disables it again and leaves the label.
    CInputPage* geometry = Tab(kGeometry);
    ASSERT_TRUE(geometry->SelectItem(CTendonPage::kIdTendon, 1));
    // Tendon 2 runs by stations along the reference line, so an element step has no use; tendon 1,
    // by elements, turns the field on again below.
    EXPECT_FALSE(geometry->GetDlgItem(N::kIdStep)->IsWindowEnabled());
    EXPECT_EQ(geometry->GetDlgItemText(N::kIdRange), "Geometry by stations on refline:");
    ASSERT_TRUE(geometry->SelectItem(CTendonPage::kIdTendon, 0));
    EXPECT_TRUE(geometry->GetDlgItem(N::kIdStep)->IsWindowEnabled());
    EXPECT_EQ(geometry->GetDlgItemText(N::kIdRange), "Geometry by elements:");
    ASSERT_TRUE(geometry->SelectItem(N::kIdCurve, 5));
    EXPECT_TRUE(geometry->GetDlgItem(N::kIdValueC)->IsWindowEnabled());
    EXPECT_EQ(geometry->GetDlgItemText(N::kIdValueLabel), "Start angle \xc3\x98:");
    EXPECT_EQ(geometry->GetDlgItemText(N::kIdValueUnit), "[deg]");
    EXPECT_EQ(geometry->GetControl<CStatic>(N::kIdPicture)->GetBitmap(), 244);
    // Going back to entry 0 has to come after the angle curve: the label checked next is the one
    // that curve left behind, while the picture does change.
    ASSERT_TRUE(geometry->SelectItem(N::kIdCurve, 0));
    EXPECT_FALSE(geometry->GetDlgItem(N::kIdValueC)->IsWindowEnabled());
    EXPECT_EQ(geometry->GetDlgItemText(N::kIdValueLabel), "Start angle \xc3\x98:");
    EXPECT_EQ(geometry->GetControl<CStatic>(N::kIdPicture)->GetBitmap(), 204);
}

// The user's path: the example's tendon lines entered through the pages' fields and applied all
// list as the example itself does.
TEST_F(TendonSheet, TheExampleEnteredThroughThePagesListsAsTheExample) {
    // Without the example's tendon lines, whatever the listings show of tendons must have come
    // through the pages.
    Open(false);
    using T = CTendonPrP;
    using G = CTendonGroupPrP;
    using L = CTendonLossPrP;
    using S = CTendonStressPrP;
    using Y = CTendonGeomTypePrP;
    using N = CTendonGeomPrP;
    constexpr int kSelector = CTendonPage::kIdTendon;
    // Fills in one page: for each entry of `lines` it carries out the steps and clicks Insert!, so
    // one entry gives one command line. Fields are not reset in between, so an entry names just
    // what differs from the one before. A failed ASSERT leaves the lambda, not the test.
    auto enter = [&](int tab, const std::vector<std::vector<Step>>& lines, bool apply) {
        CInputPage* page = Tab(tab);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->FocusItem(kSelector) || tab == kTendons);
        for (const auto& steps : lines) {
            Do(page, steps);
            ASSERT_TRUE(page->Click(CInputPage::kIdInsert));
        }
        // Applied at once where a later page needs the result: the selectors need the tendons, and
        // the geometry page needs their types. The other pages wait for apply all.
        if (apply) {
            ASSERT_TRUE(page->Click(CInputPage::kIdApply));
        }
    };
    // Tendon 2 gives no grout, so it takes the 45 still standing from tendon 1.
    enter(
        kTendons,
        {{{T::kIdNumber, "1"}, {T::kIdName, "Cable 1"}, {T::kIdSize, "1800"}, {T::kIdDuct, "90"}, {T::kIdGrout, "45"}},
         {{T::kIdNumber, "2"}, {T::kIdName, "Bottom cables"}, {T::kIdSize, "1500"}, {T::kIdDuct, "80"}}},
        true);
    ASSERT_EQ(TendonCount(), 2);
    enter(kGeomTypes,
          {{{kSelector, nullptr, 0}, {Y::kIdByElements, nullptr}},
           {{kSelector, nullptr, 1}, {Y::kIdByRefLine, nullptr}, {Y::kIdRefLines, nullptr, 0}, {Y::kIdLower, nullptr}}},
          true);
    // Tendon 1 goes from 0 to -0.6 over elements 1 to 4 and back to 0 over 5 to 8; the second
    // entry reuses direction, curve and step. The third switches direction and sets offset A
    // alone, as B is still 0. The last keeps tendon 2's range of 0 to 40.
    enter(kGeometry,
          {{{kSelector, nullptr, 0},
            {N::kIdNDir, nullptr},
            {N::kIdCurve, nullptr, 1},
            {N::kIdFrom, "1"},
            {N::kIdTo, "4"},
            {N::kIdStep, "1"},
            {N::kIdOffsetA, "0"},
            {N::kIdOffsetB, "-0.6"}},
           {{N::kIdFrom, "5"}, {N::kIdTo, "8"}, {N::kIdOffsetA, "-0.6"}, {N::kIdOffsetB, "0"}},
           {{N::kIdLDir, nullptr}, {N::kIdCurve, nullptr, 3}, {N::kIdFrom, "1"}, {N::kIdTo, "8"}, {N::kIdOffsetA, "0"}},
           {{kSelector, nullptr, 1},
            {N::kIdNDir, nullptr},
            {N::kIdFrom, "0"},
            {N::kIdTo, "40"},
            {N::kIdOffsetA, "0.2"},
            {N::kIdOffsetB, "0.2"}},
           {{N::kIdLDir, nullptr}, {N::kIdOffsetA, "0"}, {N::kIdOffsetB, "0"}}},
          false);
    enter(kGroups, {{{kSelector, nullptr, 1}, {G::kIdCount, "2"}, {G::kIdSpaceL, "150"}}}, false);
    // Tendon 2 keeps friction, wobble and wedge from the entry before and sets shrinkage and creep
    // back to 0.
    enter(kLosses,
          {{{kSelector, nullptr, 0},
            {L::kIdFriction, "0.19"},
            {L::kIdWobble, "0.008"},
            {L::kIdWedge, "6"},
            {L::kIdShrinkage, "-0.2"},
            {L::kIdCreep, "-0.3"}},
           {{kSelector, nullptr, 1}, {L::kIdShrinkage, "0"}, {L::kIdCreep, "0"}}},
          false);
    enter(kStressing,
          {{{kSelector, nullptr, 0}, {S::kIdStress1, "75"}, {S::kIdStress2, "75"}},
           {{kSelector, nullptr, 1}, {S::kIdStress1, "72.5"}, {S::kIdEnd2First, nullptr}}},
          false);
    ASSERT_TRUE(Sheet()->PressButton(CInputSheet::kIdApplyAll));
    // The message after << is evaluated on failure alone, when `texts` holds something, so front()
    // is not called on an empty vector.
    EXPECT_TRUE(texts.empty()) << texts.front();
    const std::vector<int> codes = {1101, 1102, 1103, 1104, 1105, 1106, 1109, 1110, 1111};
    const std::string listed = ProjectListings(codes, "pages.lst");
    // Two empty listings would compare equal, so emptiness is ruled out first.
    EXPECT_FALSE(listed.empty());
    EXPECT_EQ(listed, BatchListings(codes, "file.lst"));
    // The six codes hold the pages' command texts. An empty text is stored as a bare line end, as
    // the end of this test shows, so anything else means that a text was stored.
    for (int code = 1401; code <= 1406; ++code) EXPECT_NE(Stored(code), "\r\n") << code;
    // The codes do not follow the tabs: 1406 holds the losses, which are tab 5. Just the start is
    // compared, because tendon 2's loss line comes after it.
    EXPECT_EQ(Stored(1406).substr(0, kLossLine.size()), kLossLine);

    // The group page applied twice changes tendon 2 alone.
    CTendon* one = Project().GetTendonPtr(1);
    // 7 is a count that no page entered. The group text has a line for tendon 2 alone, so the 7
    // survives unless Apply! also resets tendons without a line.
    one->SetNoOfTendons(7);
    ASSERT_TRUE(Tab(kGroups)->Click(CInputPage::kIdApply));
    ASSERT_TRUE(Tab(kGroups)->Click(CInputPage::kIdApply));
    EXPECT_EQ(Project().GetTendonPtr(1)->GetNoOfTendons(), 7);
    // Still 2 after two more applies: the count is set, not added up.
    EXPECT_EQ(Project().GetTendonPtr(2)->GetNoOfTendons(), 2);
    // The tendons page alone makes the tendons again, bare.
    ASSERT_TRUE(Tab(kTendons)->Click(CInputPage::kIdApply));
    ASSERT_EQ(TendonCount(), 2);
    const CTendon bare(0, 0);
    for (int no : {1, 2}) {
        SCOPED_TRACE(no);
        // Fetched anew, because `one` points to a tendon from before the tendons were made again.
        const CTendon* t = Project().GetTendonPtr(no);
        EXPECT_EQ(t->GetNoOfTendons(), bare.GetNoOfTendons());
        EXPECT_EQ(t->GetSpaceLDir(), bare.GetSpaceLDir());
        EXPECT_EQ(t->GetGeomType(), 0);
        EXPECT_TRUE(t->GetN_GeomList()->empty());
        EXPECT_TRUE(t->GetL_GeomList()->empty());
        EXPECT_EQ(t->GetStress1(), bare.GetStress1());
        EXPECT_EQ(t->GetStressCode(), bare.GetStressCode());
        EXPECT_EQ(t->GetLossParam(), bare.GetLossParam());
    }
    // Apply all of six empty texts: no tendon, six texts of a line end.
    for (int tab = kTendons; tab <= kStressing; ++tab) Sheet()->GetInputPage(tab)->SetCommandText("");
    Sheet()->ApplyAllPages();
    EXPECT_EQ(TendonCount(), 0);
    for (int code = 1401; code <= 1406; ++code) EXPECT_EQ(Stored(code), "\r\n") << code;
}

// Shows the order in which a tendon's type can change: while it has geometry rows of the old kind
// the new type is refused, so the rows go first, then the type is applied, and the geometry page
// takes it up when the test returns there.
TEST_F(TendonSheet, GeometryPageTakesTheTypeTheGeomTypePageApplied) {
    Open(true);
    using N = CTendonGeomPrP;
    CInputPage* geometry = Tab(kGeometry);
    ASSERT_TRUE(geometry->SelectItem(CTendonPage::kIdTendon, 0));
    EXPECT_EQ(geometry->GetDlgItemText(N::kIdRange), "Geometry by elements:");
    CInputPage* types = Tab(kGeomTypes);
    types->SetCommandText("TENGEO  1  BYRFL  1  RELCOG 0  \r\nTENGEO  2  BYRFL  1  RELLOWER 0  \r\n");
    types->WriteTextControl();
    // The tendons' rows by elements keep them by elements: the type is refused while they stand.
    ASSERT_TRUE(types->Click(CInputPage::kIdApply));
    // The click itself succeeded; the refusal shows in the type, still 0 for by elements.
    ASSERT_EQ(Project().GetTendonPtr(1)->GetGeomType(), 0);
    geometry = Tab(kGeometry);
    // Applying an empty geometry text removes the rows that stood in the way.
    geometry->SetCommandText("");
    geometry->WriteTextControl();
    ASSERT_TRUE(geometry->Click(CInputPage::kIdApply));
    ASSERT_TRUE(Project().GetTendonPtr(1)->GetN_GeomList()->empty());
    types = Tab(kGeomTypes);
    ASSERT_TRUE(types->Click(CInputPage::kIdApply));
    ASSERT_EQ(Project().GetTendonPtr(1)->GetGeomType(), 1);
    geometry = Tab(kGeometry);
    EXPECT_EQ(geometry->GetDlgItemText(N::kIdRange), "Geometry by stations on refline:");
    // The stations keep their decimals. By elements such entries come out as whole numbers, as 3.7
    // and 8.2 do in the page test.
    EXPECT_EQ(Compose(geometry, {{N::kIdNDir, nullptr}, {N::kIdFrom, "2.5"}, {N::kIdTo, "7.5"}}),
              "TENGEON  1  1  2.500  7.500  1    0.000  0.000  0.000  \r\n");
}

TEST_F(TendonSheet, TendonFileBytesExportAndImport) {
    Open(true);
    Project().SetName("Bru");
    CTendonPropSheet* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    sheet->GetInputPage(kLosses)->SetCommandText(kLossLine);
    CAsciiTendonPrP& file = sheet->GetAsciiPage();
    sheet->SetActivePage(0);
    file.m_headlines = 1;
    // Blocks count from 0 here and tabs from 1, so block 4 is the loss page, tab 5.
    for (int i = 0; i < 6; ++i) file.m_include[i] = i == 4;
    const std::string bytes = file.ExportText();
    EXPECT_EQ(bytes,
              "\r\nProject name: Bru\r\n \r\n \r\n  \r\n *** Tendons Loss Parameters ***\r\n" + kLossLine + "\r\n");
    // 65 bytes of headlines and title, 73 of the loss line and 2 of the closing line end make 140.
    EXPECT_EQ(bytes.size(), 140u);
    // Without headlines and without the first block the file begins with the separator.
    const int noFirst[CTendonPropSheet::kExportFlags] = {0, 0, 0, 0, 0, 1, 0};
    std::string out;
    // Flag 0 is for the headlines and flags 1 to 6 for the blocks, so the losses are flag 5 here
    // though they are entry 4 of m_include.
    sheet->ComposeExportText(noFirst, &out);
    EXPECT_EQ(out, "\r\n \r\n" + kLossLine);
    // All six with headlines, read back in Replace mode: the same six texts.
    const std::string texts6[6] = {"TENDON  1  POST  1  1     1800.0   90.0   45.0  \"Cable 1\" \r\n",
                                   "TENGROUP 1  2    150.000  0.000      0  0.000 0.000   \r\n",
                                   "TENGEO  1  BYELEM  0  RELCOG 0  \r\n",
                                   "TENGEON  1  2  1  4  1    0.000  -0.600  0.000  \r\n"
                                   "TENGEOL  1  4  1  8  1    0.000  0.000  0.000  \r\n"
                                   "TENGEON  1  2  5  8  1    -0.600  0.000  0.000  \r\n",
                                   kLossLine,
                                   "TENSTRESS  1   75.000  75.000   1   \r\n"};
    // The geometry text mixes TENGEON and TENGEOL rows, so an import that sorted them by kind
    // would not give the same text back.
    for (int tab = kTendons; tab <= kStressing; ++tab) sheet->GetInputPage(tab)->SetCommandText(texts6[tab - 1]);
    for (int& flag : file.m_include) flag = 1;
    const std::string all = file.ExportText();
    for (const char* title :
         {"*** Tendons Input Data ***", "*** Tendons Group Definition ***", "*** Tendons Geometry Type ***",
          "*** Tendons Geometry ***", "*** Tendons Loss Parameters ***", "*** Tendons Stressing Data ***"})
        EXPECT_NE(all.find(title), std::string::npos) << title;
    // Each title stands over its own block.
    EXPECT_LT(all.find("*** Tendons Geometry Type ***"), all.find("TENGEO  1"));
    EXPECT_LT(all.find("TENGROUP"), all.find("*** Tendons Geometry Type ***"));
    // Emptied first, so that the texts compared below must come from the import.
    sheet->ClearPageTexts();
    // 8 is the number of tendon lines, 1 + 1 + 1 + 3 + 1 + 1. Titles and headlines do not count,
    // nor do the NODE and LOADINS lines added at the end, which belong to no tendon page.
    EXPECT_EQ(file.ImportText(all + "NODE, 1, 0, 0, 0\r\nLOADINS 1 1 1 1 1 3 0 0 0 0 \"\"\r\n", 1), 8);
    for (int tab = kTendons; tab <= kStressing; ++tab)
        EXPECT_EQ(sheet->GetInputPage(tab)->GetCommandText(), texts6[tab - 1]) << tab;
}

TEST_F(TendonSheet, EditGuardFieldsThatDoNotReadAndTheLock) {
    Open(true, true);
    ASSERT_EQ(wnd->GetChangeFlags().resultsInvalid, 0);
    CInputPage* stress = Tab(kStressing);
    ASSERT_NE(stress, nullptr);
    const std::string before = stress->GetCommandText();
    // No undoes the keystroke; Yes gives the results up and nobody asks again.
    answer = IDNO;
    ASSERT_TRUE(stress->Type(CInputPage::kIdText, before + "X"));
    // `texts` collects the message boxes, and its size tells how often the guard has asked: once
    // for No, a second time for Yes, and still two after typing on the loss page, since the
    // results are already given up.
    EXPECT_EQ(texts.size(), 1u);
    EXPECT_EQ(stress->GetCommandText(), before);
    answer = IDYES;
    ASSERT_TRUE(stress->Type(CInputPage::kIdText, before + "!"));
    EXPECT_EQ(texts.size(), 2u);
    EXPECT_EQ(wnd->GetChangeFlags().resultsInvalid, 1);
    ASSERT_TRUE(Tab(kLosses)->Type(CInputPage::kIdText, "!"));
    EXPECT_EQ(texts.size(), 2u);
    EXPECT_EQ(Sheet()->GetButton(CInputSheet::kIdClose)->GetWindowText(), "OK");
    // A field that does not read stops Insert!.
    texts.clear();
    CInputPage* group = Tab(kGroups);
    const std::string groups = group->GetCommandText();
    ASSERT_TRUE(group->Type(CTendonGroupPrP::kIdSpaceL, "abc"));
    ASSERT_TRUE(group->Click(CInputPage::kIdInsert));
    EXPECT_EQ(texts, std::vector<std::string>{kPromptNumber});
    EXPECT_EQ(group->GetCommandText(), groups);
    // The other program's lock: Insert!, Apply! and apply all change nothing.
    ASSERT_TRUE(group->Type(CTendonGroupPrP::kIdSpaceL, "0"));
    const std::string stored = Stored(1401);
    // A 1 in the project's admin file stands for the other program's use; after a plain save the
    // file holds 0, as VexaFrameDocTest expects.
    ASSERT_TRUE(WriteTextFile(CStructure::AdminFileName(Path("girder.vmd")), "1\n"));
    CInputPage* tendons = Tab(kTendons);
    // Applying an empty text would delete both tendons, as the example test shows, so the two
    // tendons counted at the end prove that Apply! and apply all held back.
    tendons->SetCommandText("");
    for (int id : {CInputPage::kIdInsert, CInputPage::kIdApply}) {
        texts.clear();
        ASSERT_TRUE(tendons->Click(id));
        EXPECT_EQ(texts, std::vector<std::string>{kLocked}) << id;
    }
    EXPECT_EQ(tendons->GetCommandText(), "");
    texts.clear();
    ASSERT_TRUE(Sheet()->PressButton(CInputSheet::kIdApplyAll));
    // A single message for the six pages, not one for each.
    EXPECT_EQ(texts, std::vector<std::string>{kLocked});
    EXPECT_EQ(TendonCount(), 2);
    EXPECT_EQ(Stored(1401), stored);
}

TEST_F(TendonSheet, SheetMadeWithResultsGivenUpNeverAsks) {
    Open(true, true);
    // The results are given up before the first Tab call, so that the sheet starts out with
    // nothing to guard.
    wnd->OnModelDataChanged();
    ASSERT_EQ(wnd->GetChangeFlags().resultsInvalid, 1);
    // Should the sheet ask after all, No would undo the typing, and both checks below would fail.
    answer = IDNO;
    CInputPage* tendons = Tab(kTendons);
    ASSERT_TRUE(tendons->Type(CInputPage::kIdText, "!"));
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(tendons->GetCommandText(), "!");
    EXPECT_TRUE(Sheet()->IsPending());
}

}  // namespace

namespace {

TEST_F(TendonSheet, ABoundBaseThatDoesNotOpenAppliesNothing) {
    Open(true);
    CVexaBase missing(2);
    missing.SetBaseName(Path("missing.gdd"));
    Project().SetResBasePtr(&missing);
    CTendonPropSheet* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    const std::string stored = Stored(1401);
    sheet->GetInputPage(kTendons)->SetCommandText("");
    sheet->ApplyAllPages();
    // `missing` is a local object, so the project drops its pointer before the checks that follow.
    Project().SetResBasePtr(nullptr);
    ASSERT_FALSE(texts.empty());
    EXPECT_NE(texts.back().find("Unable to open file!. Possibly wrong file format."), std::string::npos)
        << texts.back();
    EXPECT_EQ(TendonCount(), 2);
    EXPECT_EQ(Stored(1401), stored);
}

TEST_F(TendonSheet, DesignWindowKeepsItsFirstSizeAndScales) {
    Open(true);
    CTendonDesignDlg dlg(wnd, doc);
    ASSERT_TRUE(dlg.Create(wnd));
    EXPECT_EQ(dlg.GetStructure(), &Project());
    ASSERT_NE(dlg.GetToolBar(ID_VIEW_TOOLBAR), nullptr);
    EXPECT_EQ(dlg.GetToolBar(ID_VIEW_TOOLBAR)->GetButtons().size(), std::size(kTendonDesignBar));
    EXPECT_EQ(dlg.GetControl<CComboBox>(CTendonDesignDlg::kIdTendon)->GetCount(), 0);
    ASSERT_TRUE(dlg.Resize(400, 300));
    ASSERT_NE(dlg.GetPictureDC(), nullptr);
    // The scales refer to the size the window first had, read before the second Resize. Doubling
    // the width alone then gives 2.0 across and 1.0 down.
    const int cx = dlg.FirstWidth(), cy = dlg.FirstHeight();
    EXPECT_GT(cx, 0);
    ASSERT_TRUE(dlg.Resize(cx * 2, cy));
    EXPECT_DOUBLE_EQ(dlg.ScaleX(), 2.0);
    EXPECT_DOUBLE_EQ(dlg.ScaleY(), 1.0);
    dlg.DestroyWindow();
}

}  // namespace
