// The reference-line sheet ("Reference Line Input"), opened headless from the model window over
// a project vexa-batch saved with three reference lines (1 "Road A", a road of two segments; 2
// "Col", a column line of two points; 3 "Gen", a general line): the six pages' lines, driven by
// control id; the reconciliation of the reference lines with its two questions; apply all and
// the stored texts; the "*.rfl" file written and read; the road-model page over a road-model base
// of the test's own writer, and the copy dialog.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fnmatch.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <sstream>

#include "frame_app/FrameApp.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/sheets/CopyReflineDlg.h"
#include "frame_app/sheets/RefLinePages.h"
#include "frame_app/sheets/RefLinePropSheet.h"
#include "frame_app/sheets/RefLineZelpPage.h"
#include "frame_app/shell/FrameResources.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "frame_app/shell/VexaFrameView.h"
#include "frame_app/tests/SheetFixture.h"
#include "geometry/Coord.h"
#include "geometry/HorSegment.h"
#include "geometry/RefLine.h"
#include "geometry/VerSegment.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DlgLibrary.h"
#include "reports/ListServer.h"
#include "tests/support/BatchRun.h"
#include "tests/support/RoadModelBaseWriter.h"
#include "tests/support/TestPaths.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

constexpr int kLines = 1, kAxes = 2, kHor = 3, kVer = 4, kCoord = 5, kColumn = 6;
const std::string kRefLineExample = VEXA_TEST_DATA + "/../../examples/refline.inp";

const char* const kProject =
    "REFLINE, 1, 1, \"Road A\"\n"
    "REFLINE, 2, 2, \"Col\"\n"
    "REFLINE, 3, 3, \"Gen\"\n"
    "RFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\n"
    "RFLHORI, 2, 1, 11, 0, 0, 0, 200, 0, 0\n"
    "RFLCOORD, 1, 2, 1, 5, 5, 0, 0\n"
    "RFLCOORD, 2, 2, 2, 5, 5, 10, 0\n";

using sheettest::Step;

using LastListingFn = const char* (*)();

// The road-model base of the page's tests: "E6 Main", a straight from station 0 at (100, 200)
// to 50 at (130, 240) on a grade from z 10 to 11, and a road line whose name is longer than its
// identifier, a straight of two points.
const std::vector<roadbase::RoadLine> kRoadLines = {
    {"E6 Main", {{0, 100, 200}, {50, 130, 240}}, 10.0, {{50, 11.0}}},
    {"A road name of thirty letters", {{0, 0, 0}, {30, 30, 0}}, 0.0, {}},
};

class RefLineSheet : public sheettest::SheetTest {
protected:
    void Open(const std::string& input = kProject) {
        NewFolder("refline-sheet");
        ASSERT_TRUE(WriteTextFile(Path("p.inp"), input));
        ASSERT_NO_FATAL_FAILURE(SaveProject("p.vmd", "p.inp"));
        AnswerBoxes([this](const std::string& text, const std::string& caption, unsigned) {
            texts.push_back(text);
            captions.push_back(caption);
            if (answers.empty()) return static_cast<int>(IDYES);
            const int a = answers.front();
            answers.pop_front();
            return a;
        });
        m_oldFiles = SetFileDialogHandler([this](const FileDialogRequest& r, std::string& path) {
            requests.push_back(r);
            if (chosen.empty()) return false;
            path = chosen;
            return true;
        });
        m_open = true;
        ASSERT_NO_FATAL_FAILURE(StartProgram());
        app.GetDlgLibrary().Free();
        ASSERT_TRUE(app.GetDlgLibrary().Load(VEXA_FRAME_STUB_DLG_DIR));
        m_stub = dlopen((VEXA_FRAME_STUB_DLG_DIR + "/libIVexaDlg44.so").c_str(), RTLD_NOW);
        ASSERT_NE(m_stub, nullptr);
        m_lastListing = reinterpret_cast<LastListingFn>(dlsym(m_stub, "VexaTestLastListing"));
        ASSERT_NE(m_lastListing, nullptr);
        ASSERT_NO_FATAL_FAILURE(OpenModelWindow("p.vmd"));
        captions.clear();
    }
    void TearDown() override {
        if (!m_open) return;
        CloseProgram();
        SetFileDialogHandler(m_oldFiles);
        if (m_stub) dlclose(m_stub);
        RemoveFolder();
    }
    CRefLinePropSheet* Sheet() {
        auto* frame = SheetFrame<CRefLinePropFrame>(ID_MW_REF_LINES);
        return frame ? frame->GetRefLineSheet() : nullptr;
    }
    CInputPage* Tab(int index) { return TabOf(Sheet(), index); }
    std::string Field(CWnd* page, int id) { return page->GetDlgItem(id)->GetWindowText(); }
    std::vector<std::string> Items(CWnd* page, int id) {
        std::vector<std::string> out;
        auto* list = dynamic_cast<CListBox*>(page->GetDlgItem(id));
        for (int i = 0; list && i < list->GetCount(); ++i) out.push_back(list->GetText(i));
        return out;
    }
    // The listings of reference lines of a model.
    static std::string Listings(CStructure& s) {
        std::string all;
        CListServer server(&s);
        for (int no : {401, 402, 405}) {
            std::string t;
            server.MakeListing(no, t);
            all += t;
        }
        return all;
    }

    std::vector<std::string> captions;
    std::deque<int> answers;
    std::vector<FileDialogRequest> requests;
    std::string chosen;
    LastListingFn m_lastListing = nullptr;

private:
    FileDialogHandler m_oldFiles;
    void* m_stub = nullptr;
    bool m_open = false;
};

TEST_F(RefLineSheet, PagesComposeTheirLines) {
    Open();
    using R = CRefLinePrP;
    using H = CRefLineHorGeomPrP;
    using V = CRefLineVerGeomPrP;
    using AX = CRefLineAxisPrP;
    using CO = CRefLineColumnPrP;
    struct Case {
        const char* what;
        int tab;
        std::vector<Step> steps;
        int insert;
        const char* line;
        int numberId;  // the number field after Insert! (0: none)
        const char* next;
    };
    const Case cases[] = {
        {"column line 7", kLines, {{R::kIdNumber, "7"}, {1579, nullptr}, {R::kIdName, "P1"}}, 1082,
         "REFLINE     7      2  \"P1\"    \r\n", R::kIdNumber, "8"},
        {"discrete straight",
         kHor,
         {{H::kIdNumber, "1"}, {H::kIdEndSt, "100"}, {H::kIdEndX, "100"}},
         1082,
         "RFLHORI    1     1     1      0.000      0.000      0.000    100.000   100.000      0.000      0.000      "
         "0.000     0.000 \r\n",
         H::kIdNumber,
         "2"},
        {"circular vertical",
         kVer,
         {{V::kIdNumber, "2"},
          {V::kIdCircle, nullptr},
          {V::kIdStartSt, "100"},
          {V::kIdStartZ, "10"},
          {V::kIdEndSt, "200"},
          {V::kIdEndZ, "12"},
          {V::kIdRadius, "5000"}},
         1082,
         "RFLVERT     2     1     2     100.000     10.000    200.000     12.000   5000.000 \r\n",
         V::kIdNumber,
         "3"},
        {"axis on line 2",
         kAxes,
         {{AX::kIdNumber, "1"}, {AX::kIdName, "A1"}, {CRefLinePage::kIdLine, nullptr, 1}, {AX::kIdStation, "125.5"}},
         AX::kIdInsertAxis,
         "RFLAXIS    1     2      125.500 \"A1\"   \r\n",
         AX::kIdNumber,
         "2"},
        {"column at a station",
         kColumn,
         {{CO::kIdPlace, "120"}, {CO::kIdOffset, "1.5"}, {CO::kIdAngle, "90"}, {CO::kIdGivenTop, nullptr},
          {CO::kIdTop, "12"}},
         1082,
         "RFLCOLUM   2    1   3   120.000     1.500    90.000    12.000     0.000 \r\n",
         0,
         nullptr},
        {"column at axis 3.9",
         kColumn,
         {{CO::kIdAxis, nullptr}, {CO::kIdPlace, "3.9"}, {CO::kIdAutoTop, nullptr}},
         1082,
         "RFLCOLUM   2    1    2     3     1.500    90.000    12.000     0.000 \r\n",
         0,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CInputPage* page = Tab(c.tab);
        ASSERT_NE(page, nullptr);
        page->SetCommandText("");
        page->WriteTextControl();
        Do(page, c.steps);
        ASSERT_TRUE(page->Click(c.insert));
        EXPECT_EQ(page->GetCommandText(), c.line);
        if (c.numberId) {
            EXPECT_EQ(Field(page, c.numberId), c.next);
        }
    }
    // The selectors: road lines only on the horizontal, vertical and column position selectors,
    // column lines only on the column selector, every numbered line on the axis page.
    EXPECT_EQ(Items(Tab(kHor), CRefLinePage::kIdLine), std::vector<std::string>{"    1   Road A              "});
    EXPECT_EQ(Items(Tab(kVer), CRefLinePage::kIdLine), std::vector<std::string>{"    1   Road A              "});
    EXPECT_EQ(Items(Tab(kColumn), CRefLinePage::kIdLine2), std::vector<std::string>{"    2   Col                 "});
    EXPECT_EQ(Items(Tab(kAxes), CRefLinePage::kIdLine).size(), 3u);
    // A chained circle: code 12, the start fields and the end point 0 and disabled.
    CInputPage* hor = Tab(kHor);
    Do(hor, {{H::kIdStartSt, "5"}, {H::kIdEndX, "7"}, {H::kIdEndSt, "300"}, {1599, nullptr}, {H::kIdChained, nullptr}});
    for (int id : {H::kIdStartSt, H::kIdStartX, H::kIdStartY, H::kIdEndX, H::kIdEndY}) {
        EXPECT_FALSE(hor->GetDlgItem(id)->IsWindowEnabled()) << id;
        EXPECT_EQ(Field(hor, id), "0") << id;
    }
    EXPECT_TRUE(hor->GetDlgItem(H::kIdEndSt)->IsWindowEnabled());
    EXPECT_TRUE(hor->GetDlgItem(H::kIdR1)->IsWindowEnabled());
    EXPECT_FALSE(hor->GetDlgItem(H::kIdA)->IsWindowEnabled());
    hor->SetCommandText("");
    hor->WriteTextControl();
    ASSERT_TRUE(hor->Click(CInputPage::kIdInsert));
    EXPECT_EQ(hor->GetCommandText().substr(0, 26), "RFLHORI    2     1    12  ");
    // Three points in a row: numbered 1, 2, 3, of type 1, 2, 2; the station disabled after the
    // first.
    CInputPage* coord = Tab(kCoord);
    coord->SetCommandText("");
    coord->WriteTextControl();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(coord->Click(CInputPage::kIdInsert));
    EXPECT_EQ(coord->GetCommandText(),
              "RFLCOORD    1     1     1      0.000      0.000      0.000      0.000  \r\n"
              "RFLCOORD    2     1     2      0.000      0.000      0.000      0.000  \r\n"
              "RFLCOORD    3     1     2      0.000      0.000      0.000      0.000  \r\n");
    EXPECT_FALSE(coord->GetDlgItem(CRefLineCoordPrP::kIdStation)->IsWindowEnabled());
    // A field that does not read stops Insert! with the platform's prompt.
    CInputPage* ver = Tab(kVer);
    const std::string before = ver->GetCommandText();
    texts.clear();
    Do(ver, {{V::kIdStartSt, "abc"}});
    ASSERT_TRUE(ver->Click(CInputPage::kIdInsert));
    EXPECT_EQ(texts, std::vector<std::string>{kPromptNumber});
    EXPECT_EQ(ver->GetCommandText(), before);
}

TEST_F(RefLineSheet, ApplyingReferenceLinesReconcilesAndAsks) {
    Open();
    CInputPage* page = Tab(kLines);
    ASSERT_NE(page, nullptr);
    page->SetCommandText("REFLINE 1, 1, \"Road B\"\r\nREFLINE 2, 3, \"Col\"\r\n");
    page->WriteTextControl();
    // The project holds no results: no edit question. The delete question first: No keeps line
    // 3; then the type question: Yes keeps the column's points.
    answers = {IDNO, IDYES};
    ASSERT_TRUE(page->Click(CInputPage::kIdApply));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Reference Line  no.:      3   is about to be deleted. \r\nAll data for this reference line will be "
                        "lost! \r\nContinue with deleting reference line?");
    EXPECT_EQ(texts[1], "Reference Line  no.:      2, type is about to be changed!\r\nYES: keep all data given for "
                        "reference line.\r\nNO:  delete all data for this reference line.");
    EXPECT_EQ(captions[0], "Reference Line Input");
    EXPECT_EQ(captions[1], "Reference Line Input");
    CRefLine* road = Project().GetRefLinePtr(1);
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->GetName(), "Road B");
    EXPECT_EQ(road->GetHorSegList()->size(), 2u);
    ASSERT_NE(Project().GetRefLinePtr(2), nullptr);
    EXPECT_EQ(Project().GetRefLinePtr(2)->GetType(), 3);
    EXPECT_EQ(Project().GetRefLinePtr(2)->GetCoordList()->size(), 2u);
    ASSERT_NE(Project().GetRefLinePtr(3), nullptr);
    EXPECT_NE(page->GetCommandText().find("REFLINE     3      3  \"Gen                 \"  \r\n"), std::string::npos)
        << page->GetCommandText();
    // The sections' line 0 (type 0, which no REFLINE line gives) is never asked about and not
    // listed, so that applying the listing again runs without an error.
    EXPECT_EQ(page->GetCommandText().find("REFLINE     0"), std::string::npos);
    ASSERT_NE(Project().GetRefLinePtr(0), nullptr);
    texts.clear();
    ASSERT_TRUE(page->Click(CInputPage::kIdApply));
    EXPECT_TRUE(texts.empty()) << texts[0];
    // No to the type question remakes the line empty; Yes to the deletion removes line 3.
    texts.clear();
    page->SetCommandText("REFLINE 1, 1, \"Road B\"\r\nREFLINE 2, 2, \"Col\"\r\n");
    page->WriteTextControl();
    answers = {IDYES, IDNO};
    ASSERT_TRUE(page->Click(CInputPage::kIdApply));
    EXPECT_EQ(texts.size(), 2u) << texts[0];
    EXPECT_EQ(Project().GetRefLinePtr(3), nullptr);
    ASSERT_NE(Project().GetRefLinePtr(2), nullptr);
    EXPECT_EQ(Project().GetRefLinePtr(2)->GetType(), 2);
    EXPECT_TRUE(Project().GetRefLinePtr(2)->GetCoordList()->empty());
    EXPECT_EQ(road->GetHorSegList()->size(), 2u) << "a renamed line keeps its geometry";
}

TEST_F(RefLineSheet, ApplyAllStoresTheTextsAndMovesNodesOnChangedLines) {
    Open(std::string(kProject) + "RFLNODE, 1, 3, 1, 1, 0, 100\n");
    CRefLinePropSheet* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    const std::string lines = "REFLINE     1      1  \"Road A\"    \r\nREFLINE     2      2  \"Col\"    \r\n"
                              "REFLINE     3      3  \"Gen\"    \r\n";
    const std::string hor = "RFLHORI    1     1     1      0.000      0.000     50.000    100.000   100.000     50.000"
                            "      0.000      0.000      0.000     0.000 \r\n";
    const std::string coords = "RFLCOORD    1     2     1      5.000      5.000      0.000      0.000  \r\n"
                               "RFLCOORD    2     2     2      5.000      5.000     10.000      0.000  \r\n";
    sheet->GetInputPage(kLines)->SetCommandText(lines);
    sheet->GetInputPage(kHor)->SetCommandText(hor);
    sheet->GetInputPage(kCoord)->SetCommandText(coords);
    ASSERT_NE(Project().GetNodePtr(2), nullptr);
    EXPECT_NEAR(Project().GetNodePtr(2)->GetY(), 0.0, 1e-9);
    sheet->ApplyAllPages();
    EXPECT_TRUE(texts.empty()) << texts[0];
    EXPECT_EQ(Stored(901), lines);
    EXPECT_EQ(Stored(903), hor);
    EXPECT_EQ(Stored(905), coords);
    // The node on line 1 moved with the line.
    ASSERT_NE(Project().GetNodePtr(2), nullptr);
    EXPECT_NEAR(Project().GetNodePtr(2)->GetY(), 50.0, 1e-6);
    // What the sheet applied is what the same lines do in a command file.
    CStructure batch(2);
    batch.AddRefLine(std::make_unique<CRefLine>(0, "Cross sections", 0), 0);
    const std::string all = lines + hor + coords;
    std::string messages;
    batch.CommandConvert(&all, &messages, 0, 0);
    EXPECT_EQ(Listings(Project()), Listings(batch));
    // And what vexa-batch lists for a command file of those lines.
    const std::vector<int> codes = {401, 402, 405};
    const std::string listPage = test::ListingLines(codes, Path("page.lst"));
    Project().CommandConvert(&listPage, &messages, 0, 0);
    ASSERT_TRUE(WriteTextFile(Path("lines.inp"), all + test::ListingLines(codes, Path("file.lst"))));
    const auto run = test::RunBatch({"lines.inp"}, Path(""));
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string listed = test::ReadWholeFile(Path("page.lst"));
    EXPECT_NE(listed.find("Road A"), std::string::npos) << listed;
    EXPECT_EQ(listed, test::ReadWholeFile(Path("file.lst")));
    // A new sheet shows the stored texts.
    ASSERT_TRUE(sheet->PressButton(CInputSheet::kIdClose));
    PumpMessages();
    ASSERT_EQ(wnd->GetInputSheet(ID_MW_REF_LINES), nullptr);
    EXPECT_EQ(Sheet()->GetInputPage(kHor)->GetCommandText(), hor);
    EXPECT_EQ(Sheet()->GetInputPage(kLines)->GetCommandText(), lines);
}

// The coordinate text leaves the points of column lines alone; the column text turns every column
// line into a plain line before its RFLCOLUM lines make the columns again.
TEST_F(RefLineSheet, CoordinateAndColumnTextsKeepToTheirLines) {
    Open("REFLINE, 1, 1, \"Road\"\nREFLINE, 2, 2, \"Col\"\nREFLINE, 3, 3, \"Gen\"\n"
         "RFLHORI, 1, 1, 1, 0, 0, 0, 200, 200, 0\nRFLVERT, 1, 1, 1, 0, 10, 200, 10, 0\n"
         "RFLCOORD, 1, 3, 1, 0, 0, 0, 0\nRFLCOORD, 2, 3, 2, 0, 0, 5, 0\n");
    CRefLinePropSheet* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    const std::string column = "RFLCOLUM   2    1   3   120.000     1.500    90.000    12.000     0.000 \r\n";
    std::string messages;
    EXPECT_EQ(sheet->ApplyColumnText(column, messages), 0) << messages;
    CRefLine* col = Project().GetRefLinePtr(2);
    ASSERT_NE(col, nullptr);
    ASSERT_NE(col->GetColumn(), 0);
    const size_t points = col->GetCoordList()->size();
    ASSERT_GT(points, 0u);
    EXPECT_EQ(sheet->ApplyCoordText("", messages), 0) << messages;
    EXPECT_EQ(col->GetCoordList()->size(), points);
    EXPECT_TRUE(Project().GetRefLinePtr(3)->GetCoordList()->empty());
    EXPECT_EQ(sheet->ApplyColumnText("", messages), 0) << messages;
    EXPECT_EQ(col->GetColumn(), 0);
    EXPECT_TRUE(col->GetCoordList()->empty());
    // Applying the column text again gives the column the batch path gives.
    EXPECT_EQ(sheet->ApplyColumnText(column, messages), 0) << messages;
    CStructure batch(2);
    batch.AddRefLine(std::make_unique<CRefLine>(0, "Cross sections", 0), 0);
    std::string all = "REFLINE, 1, 1, \"Road\"\nREFLINE, 2, 2, \"Col\"\nREFLINE, 3, 3, \"Gen\"\n"
                      "RFLHORI, 1, 1, 1, 0, 0, 0, 200, 200, 0\nRFLVERT, 1, 1, 1, 0, 10, 200, 10, 0\n" +
                      column;
    batch.CommandConvert(&all, &messages, 0, 0);
    CListServer fromSheet(&Project()), fromBatch(&batch);
    std::string a, b;
    fromSheet.MakeListing(406, a);
    fromBatch.MakeListing(406, b);
    EXPECT_EQ(a, b);
    EXPECT_NE(a.find("Col"), std::string::npos) << a;
}

TEST_F(RefLineSheet, ReferenceLineFileIsWrittenAndRead) {
    Open("R    = 300\nA    = 150\nLCL  = A*A/R\n");
    CRefLinePropSheet* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    Project().SetName("Bru");
    for (int tab = kLines; tab <= kColumn; ++tab) sheet->GetInputPage(tab)->SetCommandText("");
    sheet->GetInputPage(kLines)->SetCommandText("REFLINE     1      1  \"Road\"    \r\n");
    CAsciiRefLinePrP& file = sheet->GetAsciiPage();
    sheet->SetActivePage(0);
    for (int i = 1; i < 6; ++i) file.m_include[i] = 0;
    file.UpdateData(false);
    chosen = Path("out.rfl");
    ASSERT_TRUE(file.Click(CAsciiFilePage::kIdExport));
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().defaultExt, "rfl");
    const std::string bytes = test::ReadWholeFile(Path("out.rfl"));
    EXPECT_EQ(bytes, "\r\nProject name: Bru\r\n \r\n \r\n  \r\n *** REFERENCE LINES  *** \r\nREFLINE     1      1  "
                     "\"Road\"    \r\n\r\n");
    EXPECT_EQ(bytes.size(), 95u);
    // The headline of every block, the sixth the columns'.
    const int all[CRefLinePropSheet::kExportFlags] = {1, 1, 1, 1, 1, 1, 1};
    std::string out;
    sheet->ComposeExportText(all, &out);
    for (const char* h : {"*** REFERENCE LINE AXIS  *** ", "*** REFERENCE LINE COORDINATES *** ",
                          "*** REFERENCE LINE COLUMN *** "})
        EXPECT_NE(out.find(h), std::string::npos) << h;
    // Without headlines and without the first block the text begins with a blank line.
    const int axesOnly[CRefLinePropSheet::kExportFlags] = {0, 0, 1, 0, 0, 0, 0};
    out.clear();
    sheet->ComposeExportText(axesOnly, &out);
    EXPECT_EQ(out, "\r\n \r\n");
    // Reading the example in Replace mode: the alias lines, RFLPROF and RFLNODE are dropped.
    file.m_mode = 1;
    file.UpdateData(false);
    chosen = kRefLineExample;
    ASSERT_TRUE(file.Click(CAsciiFilePage::kIdImport));
    EXPECT_EQ(sheet->GetInputPage(kLines)->GetCommandText(), "REFLINE, 1, 1, \"Viaduct axis\"\r\n");
    EXPECT_EQ(sheet->GetInputPage(kAxes)->GetCommandText(),
              "RFLAXIS, 1, 1, 0, \"Abutment A\"\r\nRFLAXIS, 2, 1, 450, \"Abutment B\"\r\n");
    EXPECT_NE(sheet->GetInputPage(kHor)->GetCommandText().find("RFLHORI, 5, 1,  11"), std::string::npos);
    EXPECT_NE(sheet->GetInputPage(kVer)->GetCommandText().find("RFLVERT, 2, 1"), std::string::npos);
    EXPECT_EQ(sheet->GetInputPage(kCoord)->GetCommandText(), "");
    EXPECT_EQ(sheet->GetInputPage(kColumn)->GetCommandText(), "");
    for (int tab = kLines; tab <= kColumn; ++tab) {
        const std::string& t = sheet->GetInputPage(tab)->GetCommandText();
        EXPECT_EQ(t.find("RFLPROF"), std::string::npos);
        EXPECT_EQ(t.find("RFLNODE"), std::string::npos);
        EXPECT_EQ(t.find("LCL  ="), std::string::npos);
    }
    // Apply all gives the listings vexa-batch gives for the file.
    texts.clear();
    ASSERT_TRUE(sheet->PressButton(CInputSheet::kIdApplyAll));
    EXPECT_TRUE(texts.empty()) << texts[0];
    CStructure batch(2);
    batch.AddRefLine(std::make_unique<CRefLine>(0, "Cross sections", 0), 0);
    std::string example = test::ReadWholeFile(kRefLineExample), messages;
    batch.CommandConvert(&example, &messages, 0, 0);
    EXPECT_EQ(Listings(Project()), Listings(batch));
}

TEST_F(RefLineSheet, RoadModelPageListsAndCopiesRoadLines) {
    Open();
    CRefLinePropSheet* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    sheet->SetActivePage(CRefLinePropSheet::kTabRoadModel);
    CRefLineZelpPrP& page = sheet->GetRoadModelPage();
    // No base chosen (the dialog cancelled, the path empty): Browse reads nothing and says nothing.
    ASSERT_TRUE(page.Click(CRefLineZelpPrP::kIdBrowse));
    EXPECT_TRUE(texts.empty()) << texts[0];
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().defaultExt, "gdd");
    EXPECT_TRUE(Items(&page, CRefLineZelpPrP::kIdList).empty());
    int shown = 0;
    PushModalScript([&](CWnd& w) {
        ++shown;
        static_cast<CDialog&>(w).EndDialog(IDOK);
    });
    // An empty list has nothing to list or copy: both buttons are disabled, and pressed anyway
    // they show nothing.
    for (int id : {CRefLineZelpPrP::kIdCopy, CRefLineZelpPrP::kIdListProps})
        EXPECT_FALSE(page.GetDlgItem(id)->IsWindowEnabled()) << id;
    page.OnCopyGeometry();
    page.OnListProperties();
    EXPECT_EQ(shown, 0) << "an empty list shows no dialog";
    EXPECT_EQ(m_lastListing(), std::string());
    ClearModalScripts();

    std::string why;
    ASSERT_TRUE(roadbase::WriteRoadModelBase(Path("roads"), kRoadLines, &why)) << why;
    chosen = Path("roads.GDD");
    ASSERT_TRUE(page.Click(CRefLineZelpPrP::kIdBrowse));
    EXPECT_TRUE(texts.empty()) << texts[0];
    EXPECT_EQ(Field(&page, CRefLineZelpPrP::kIdPath), chosen);
    EXPECT_EQ(Items(&page, CRefLineZelpPrP::kIdList),
              (std::vector<std::string>{"E6 Main                  (RoadModel)", "A road name of thirty le (RoadModel)"}));
    // Every line of one read carries the model's first free number; each has its own elements,
    // found by the first 24 characters of its name; the base is closed again.
    ASSERT_EQ(page.RoadLines().GetCount(), 2);
    for (const CRefLine* line : page.RoadLines()) {
        EXPECT_EQ(line->GetNo(), Project().GetFirstFreeRefLineNo());
        EXPECT_EQ(line->GetRoadModel(), 1);
        EXPECT_EQ(line->GetHorSegList()->size(), 1u) << line->GetName();
    }
    EXPECT_EQ(page.RoadLines().GetAtIndex(0)->GetVerSegList()->size(), 1u);
    EXPECT_TRUE(page.RoadLines().GetAtIndex(1)->GetVerSegList()->empty());
    ASSERT_NE(page.GetOutsideBase(), nullptr);
    EXPECT_EQ(page.GetOutsideBase()->IsBaseOpen(), 0);
    // Cancelled, Browse reads the base of the path again: the list is made anew, not doubled.
    chosen.clear();
    ASSERT_TRUE(page.Click(CRefLineZelpPrP::kIdBrowse));
    EXPECT_EQ(Items(&page, CRefLineZelpPrP::kIdList).size(), 2u);

    ASSERT_TRUE(page.Click(CRefLineZelpPrP::kIdListProps));
    std::string expected;
    page.RoadLines().GetAtIndex(0)->ListRefLineGeomDefinition(&expected, 1, 0);
    EXPECT_EQ(m_lastListing(), expected);

    // The copy dialog is filled from the road line, then copies with offsets and the swap on.
    // A line the user typed into the horizontal page's box stays with the copied ones.
    const std::string typed = "RFLHORI    1     1     1      0.000      0.000      0.000    100.000   100.000      "
                              "0.000      0.000      0.000     0.000 \r\n";
    CInputPage* hor = Tab(kHor);
    ASSERT_TRUE(hor->Type(CInputPage::kIdText, typed));
    sheet->SetActivePage(CRefLinePropSheet::kTabRoadModel);
    const int free = Project().GetFirstFreeRefLineNo();
    PushModalScript([&](CWnd& w) {
        auto& d = static_cast<CCopyReflineDlg&>(w);
        EXPECT_EQ(d.m_targetNo, free);
        EXPECT_EQ(d.m_targetName, "E6 Main");
        EXPECT_DOUBLE_EQ(d.m_availFrom, 0.0);
        EXPECT_DOUBLE_EQ(d.m_availTo, 50.0);
        EXPECT_NEAR(d.m_startX, 100.0, 1e-9);
        EXPECT_NEAR(d.m_startY, 200.0, 1e-9);
        EXPECT_NEAR(d.m_endX, 130.0, 1e-9);
        EXPECT_NEAR(d.m_endY, 240.0, 1e-9);
        d.Type(CCopyReflineDlg::kIdOffsetX, "10");
        d.Type(CCopyReflineDlg::kIdOffsetY, "-5");
        d.Click(CCopyReflineDlg::kIdCopy);
        d.EndDialog(IDOK);
    });
    ASSERT_TRUE(page.Click(CRefLineZelpPrP::kIdCopy));
    CRefLine* made = Project().GetRefLinePtr(free);
    ASSERT_NE(made, nullptr);
    auto pointAt25 = [](CRefLine& l) {
        double c[3] = {0, 0, 0};
        l.CalcCoordByStation(25.0, c);
        return std::vector<double>{c[0], c[1], c[2]};
    };
    const std::vector<double> p = pointAt25(*made);
    EXPECT_NEAR(p[0], 215.0, 1e-6);
    EXPECT_NEAR(p[1], 125.0, 1e-6);
    EXPECT_NEAR(p[2], 10.5, 1e-6);
    // The horizontal page's box shows the new line, and apply all keeps the point.
    const std::string box = hor->GetDlgItem(CInputPage::kIdText)->GetWindowText();
    EXPECT_EQ(box.find(typed), 0u) << box;
    // The copied straight keeps the number the base gives its element: that of its end point (2).
    EXPECT_NE(box.find(ComposeLine("RFLHORI    2  %4i", {free})), std::string::npos) << box;
    EXPECT_TRUE(sheet->IsPending());
    texts.clear();
    sheet->ApplyAllPages();
    EXPECT_TRUE(texts.empty()) << texts[0];
    made = Project().GetRefLinePtr(free);
    ASSERT_NE(made, nullptr);
    const std::vector<double> q = pointAt25(*made);
    EXPECT_NEAR(q[0], 215.0, 1e-3);
    EXPECT_NEAR(q[1], 125.0, 1e-3);
    EXPECT_NEAR(q[2], 10.5, 1e-3);
    EXPECT_EQ(Project().GetRefLinePtr(1)->GetHorSegList()->size(), 1u) << "the typed line was applied";
}

// Every file of a base with its bytes and its time: what browsing must leave as it was.
std::map<std::string, std::pair<std::string, fs::file_time_type>> BaseFiles(const std::string& stem) {
    std::map<std::string, std::pair<std::string, fs::file_time_type>> out;
    for (const char* ext : {".GDD", ".GDH", ".GDI", ".GDN"}) {
        std::string bytes;
        EXPECT_TRUE(ReadTextFile(stem + ext, bytes)) << stem << ext;
        out[ext] = {bytes, fs::last_write_time(stem + ext)};
    }
    return out;
}

// The page on the bases the suite makes: a model base vexa-batch --base-save wrote (its files in
// capitals, as "road.GDD") shows in the open dialog's filter, opens, and says it holds no road
// line and where road lines come from; the buttons then do nothing. Browsing a base, with or
// without road lines, leaves every file of it as it was, bytes and times.
TEST_F(RefLineSheet, RoadModelPageOnTheSuitesOwnBasesSaysWhatTheyHoldAndOnlyReads) {
    Open();
    const test::BatchResult saved = test::RunBatch({"--base-save", Path("road.gdd"), Path("p.inp")}, Path(""));
    ASSERT_EQ(saved.exitCode, 0) << saved.out << saved.err;
    ASSERT_TRUE(fs::exists(Path("road.GDD")));
    std::string why;
    ASSERT_TRUE(roadbase::WriteRoadModelBase(Path("roads"), kRoadLines, &why)) << why;
    const auto roadBefore = BaseFiles(Path("road")), roadsBefore = BaseFiles(Path("roads"));

    CRefLinePropSheet* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    sheet->SetActivePage(CRefLinePropSheet::kTabRoadModel);
    CRefLineZelpPrP& page = sheet->GetRoadModelPage();
    texts.clear();
    chosen = Path("road.GDD");
    ASSERT_TRUE(page.Click(CRefLineZelpPrP::kIdBrowse));
    // The filter the dialog shows bases by matches the name the base was saved under.
    ASSERT_FALSE(requests.empty());
    ASSERT_FALSE(requests.back().filters.empty());
    bool matched = false;
    std::istringstream patterns(requests.back().filters.front().second);
    for (std::string pattern; std::getline(patterns, pattern, ';');)
        matched = matched || fnmatch(pattern.c_str(), "road.GDD", 0) == 0;
    EXPECT_TRUE(matched) << requests.back().filters.front().second;
    EXPECT_EQ(texts, std::vector<std::string>{Format(CRefLineZelpPrP::kNoRoadLines, Path("road.GDD").c_str())});
    EXPECT_TRUE(Items(&page, CRefLineZelpPrP::kIdList).empty());
    EXPECT_FALSE(page.GetDlgItem(CRefLineZelpPrP::kIdListProps)->IsWindowEnabled());

    // A base of road lines lists them, enables the buttons and says nothing.
    texts.clear();
    chosen = Path("roads.GDD");
    ASSERT_TRUE(page.Click(CRefLineZelpPrP::kIdBrowse));
    EXPECT_TRUE(texts.empty()) << texts[0];
    EXPECT_EQ(Items(&page, CRefLineZelpPrP::kIdList).size(), 2u);
    EXPECT_TRUE(page.GetDlgItem(CRefLineZelpPrP::kIdListProps)->IsWindowEnabled());
    EXPECT_EQ(BaseFiles(Path("road")), roadBefore);
    EXPECT_EQ(BaseFiles(Path("roads")), roadsBefore);
}

// The geometry the page copies out of a road-model base is the geometry the base gives a project
// line that names that road line: a base holding the road lines and a project whose line 4 names
// "E6 Main", opened by vexa-batch --base-open, writes line 4's RFLHORI and RFLVERT lines as the
// project writes the line the page copied (no offsets, the axes kept) into its number 4.
TEST_F(RefLineSheet, ACopiedRoadLineWritesAsTheBaseGivesItToAProjectLine) {
    Open();
    CStructure holder(2);
    holder.SetNo(1);
    auto named = std::make_unique<CRefLine>(4, "E6 Main", 1);
    named->SetRoadModel(1);
    char zelp[CRefLine::kZelpNameSize] = {};
    std::strncpy(zelp, "E6 Main", sizeof zelp);
    named->SetZelpName(zelp);
    holder.AddRefLine(std::move(named), 0);
    std::string why;
    ASSERT_TRUE(roadbase::WriteRoadModelBase(Path("both"), kRoadLines, &why, &holder)) << why;
    const test::BatchResult opened =
        test::RunBatch({"--base-open", Path("both.GDD"), "--write", Path("from-base.inp")}, Path(""));
    ASSERT_EQ(opened.exitCode, 0) << opened.out << opened.err;
    std::string fromBase;
    ASSERT_TRUE(ReadTextFile(Path("from-base.inp"), fromBase));
    // The RFLHORI and RFLVERT lines of reference line 4 in a written text.
    auto lineFour = [](const std::string& text) {
        std::vector<std::string> out;
        for (const std::string& l : SplitLines(text)) {
            int segment = 0, line = 0;
            if ((l.rfind("RFLHORI,", 0) == 0 || l.rfind("RFLVERT,", 0) == 0) &&
                std::sscanf(l.c_str() + 8, " %d, %d,", &segment, &line) == 2 && line == 4)
                out.push_back(l);
        }
        return out;
    };
    ASSERT_FALSE(lineFour(fromBase).empty()) << fromBase;

    CRefLinePropSheet* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    sheet->SetActivePage(CRefLinePropSheet::kTabRoadModel);
    CRefLineZelpPrP& page = sheet->GetRoadModelPage();
    chosen = Path("both.GDD");
    ASSERT_TRUE(page.Click(CRefLineZelpPrP::kIdBrowse));
    ASSERT_EQ(page.RoadLines().GetCount(), 2);
    ASSERT_EQ(Project().GetFirstFreeRefLineNo(), 4);
    // The copy keeps the base's axes: the swap of X and Y, on by default, is turned off.
    bool swapOff = false;
    PushModalScript([&](CWnd& w) {
        auto& d = static_cast<CCopyReflineDlg&>(w);
        d.Click(CCopyReflineDlg::kIdSwap);
        swapOff = d.IsDlgButtonChecked(CCopyReflineDlg::kIdSwap) == 0;
        d.Click(CCopyReflineDlg::kIdCopy);
        d.EndDialog(IDOK);
    });
    ASSERT_TRUE(page.Click(CRefLineZelpPrP::kIdCopy));
    ClearModalScripts();
    ASSERT_TRUE(swapOff);
    texts.clear();
    sheet->ApplyAllPages();
    EXPECT_TRUE(texts.empty()) << texts[0];
    ASSERT_NE(Project().GetRefLinePtr(4), nullptr);
    EXPECT_EQ(lineFour(Project().GenerateAsciiText(0, 0, nullptr)), lineFour(fromBase));
}

}  // namespace
