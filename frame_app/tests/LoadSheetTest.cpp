// The seven sheet frames and the load sheet ("Load input"), opened headless from the model window
// over the simple beam that vexa-batch solved: each frame's title, help, close notification and
// button row; the three edit guards; the load-case and traffic pages' lines, driven by control
// id; their Apply! against the same lines run through vexa-batch, with the beam's closed forms;
// apply all of empty pages; the load command file's export and import.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "frame_app/FrameApp.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/sheets/InputSheetFrame.h"
#include "frame_app/sheets/LoadPages.h"
#include "frame_app/sheets/LoadPropSheet.h"
#include "frame_app/sheets/SheetFrames.h"
#include "frame_app/shell/FrameResources.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "frame_app/shell/VexaFrameView.h"
#include "frame_app/tests/SheetFixture.h"
#include "model/Displace.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "platform/TextFile.h"
#include "platform/ui/Dialog.h"
#include "tests/support/BatchRun.h"
#include "tests/support/TestPaths.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

const std::string kSimpleBeam = VEXA_TEST_DATA + "/../../examples/simple-beam-solve.inp";
// Tabs of the load sheet.
constexpr int kLoads = 1, kTrafLines = 2, kTrafLoads = 3;

using sheettest::Step;

class LoadSheet : public sheettest::SheetTest {
protected:
    void SetUp() override {
        NewFolder("load-sheet");
        ASSERT_NO_FATAL_FAILURE(SaveProject("beam.vmd", kSimpleBeam));
        ASSERT_NO_FATAL_FAILURE(OpenProject("beam.vmd"));
    }
    void TearDown() override {
        answer = IDNO;
        CloseProgram();
        RemoveFolder();
    }
    int Results() { return Project().AnyResults(0, 0, 0); }
    void Run(const std::string& lines) {
        std::string messages;
        Project().CommandConvert(&lines, &messages, 0, 0);
        EXPECT_EQ(messages, "") << lines;
    }
    CLoadPropSheet* Sheet() {
        auto* frame = SheetFrame<CLoadPropFrame>(ID_MW_LOAD_DATA);
        return frame ? frame->GetLoadSheet() : nullptr;
    }
    CInputPage* Tab(int index) { return TabOf(Sheet(), index); }
    CAsciiLoadPrP& FilePage() {
        Sheet()->SetActivePage(0);
        return Sheet()->GetAsciiPage();
    }
    // The simple beam's command file without its solve and combination run, and `with` after it.
    static std::string BeamWith(const std::string& with) {
        return sheettest::WithoutLines(test::ReadWholeFile(kSimpleBeam), {"SOLVE", "CALCCOMB"}) + with;
    }
};

TEST_F(LoadSheet, EachSheetFrameHasItsTitleHelpCloseAndButtonRow) {
    struct Row {
        int command;
        const char* title;
        unsigned help, message;
        int added;
        bool available;
    };
    const Row rows[] = {
        {ID_MW_BUILD_GEOMETRY, "Geometry input", 143, 6, 40, true},
        {ID_MW_REF_LINES, "Reference Line Input", 400, 12, 32, true},
        {ID_MW_MODELS, "Models and analyses", 402, 13, 32, true},
        {ID_MW_LOAD_DATA, "Load input", 401, 14, 40, true},
        {ID_MW_TENDONS, "Tendon input", 403, 16, 32, true},
        {ID_MW_BUCKLING, "Buckling and miscellaneous input", 402, 20, 32, true},
        {ID_MW_LOADCOMBS, "Ord. load comb.", 184, 10, 40, true},
    };
    ASSERT_EQ(SheetFrames().size(), std::size(rows));
    std::vector<MSG> posted;
    MessageFilter old = SetMessageFilter([&posted](const MSG& m) {
        if (m.message <= WM_USER || m.message > WM_USER + 22) return false;
        posted.push_back(m);
        return true;
    });
    for (const Row& r : rows) {
        SCOPED_TRACE(r.title);
        const SheetFrameRow* row = SheetFrameOf(r.command);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(InputSheetAvailable(r.command), r.available);
        std::unique_ptr<CInputSheetFrame> frame = MakeSheetFrame(*row, wnd);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetWindowText(), r.title);
        CInputSheet* sheet = frame->GetSheet();
        ASSERT_NE(sheet, nullptr);
        // The sheet is the added height taller than its pages, and the frame holds it whole; the
        // row stands by the table's rule, kept inside the added band.
        const Rect whole = sheet->GetWindowRect();
        const int pages = whole.cy - r.added;
        EXPECT_EQ(frame->GetWindowRect().cy, whole.cy);
        const int rule = row->rowHeightFactor != 0.0 ? pages + static_cast<int>(row->rowHeightFactor * pages)
                                                     : pages + row->rowBelowBottom;
        const int y = std::min(rule, pages + (r.added - 25) / 2);
        for (int id : {CInputSheet::kIdClose, CInputSheet::kIdApplyAll, CInputSheet::kIdHelp}) {
            CWnd* button = sheet->GetButton(id);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->GetWindowRect().y, y);
            EXPECT_GE(button->GetWindowRect().y, pages);
            EXPECT_LE(button->GetWindowRect().Bottom(), whole.cy);
        }
        TakeHelpRequests();
        ASSERT_TRUE(frame->Click(CInputSheet::kIdHelp));
        EXPECT_EQ(TakeHelpRequests(), std::vector<unsigned>{r.help});
        posted.clear();
        ASSERT_TRUE(frame->Click(CInputSheet::kIdClose));
        PumpMessages();
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].message, WM_USER + r.message);
        EXPECT_EQ(posted[0].wParam, 1u);
        EXPECT_EQ(posted[0].lParam, 0);
    }
    SetMessageFilter(old);
    // Only the sheets with pages open from the menu; the others stay greyed.
    ASSERT_NE(Sheet(), nullptr);
    EXPECT_EQ(Sheet()->GetPageCount(), 9);
    const char* const captions[] = {"Input file", "Loads",         "Traffic Line", "Traffic loads",
                                    "Dyn. Loads", "Displacements", "Sect. forces", "Creep combinations",
                                    "Creep loads"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Sheet()->GetTabCaption(i), captions[i]) << i;
}

TEST_F(LoadSheet, EditGuardsAskAsTheirSheetsDo) {
    // The load sheet asks while the project holds results: No refuses and keeps them.
    ASSERT_EQ(Results(), 1);
    // A given-up sheet made while the results stand asks once (one made after they are gone
    // never asks).
    auto lines = MakeSheetFrame(*SheetFrameOf(ID_MW_REF_LINES), wnd);
    ASSERT_NE(lines, nullptr);
    CInputPage* loads = Tab(kLoads);
    ASSERT_NE(loads, nullptr);
    const std::string before = loads->GetCommandText();
    answer = IDNO;
    ASSERT_TRUE(loads->Click(CInputPage::kIdInsert));
    EXPECT_EQ(loads->GetCommandText(), before);
    EXPECT_EQ(texts.size(), 1u);
    EXPECT_EQ(Results(), 1);
    EXPECT_EQ(Sheet()->GetButton(CInputSheet::kIdClose)->GetWindowText(), "Cancel");
    // Yes deletes the results; without results it asks no more.
    answer = IDYES;
    ASSERT_TRUE(loads->Click(CInputPage::kIdInsert));
    EXPECT_EQ(Results(), 0);
    EXPECT_TRUE(Sheet()->IsPending());
    EXPECT_EQ(Sheet()->GetButton(CInputSheet::kIdClose)->GetWindowText(), "OK");
    ASSERT_TRUE(loads->Click(CInputPage::kIdInsert));
    EXPECT_EQ(texts.size(), 2u);
    // The load-combination sheet never asks; a given-up sheet asks once, with results or not.
    texts.clear();
    auto combs = MakeSheetFrame(*SheetFrameOf(ID_MW_LOADCOMBS), wnd);
    ASSERT_NE(combs, nullptr);
    answer = IDNO;
    EXPECT_EQ(combs->GetSheet()->ConfirmInputEdit(), 0);
    EXPECT_TRUE(combs->GetSheet()->IsPending());
    EXPECT_EQ(lines->GetSheet()->ConfirmInputEdit(), 1);
    answer = IDYES;
    EXPECT_EQ(lines->GetSheet()->ConfirmInputEdit(), 0);
    EXPECT_EQ(lines->GetSheet()->ConfirmInputEdit(), 0);
    EXPECT_EQ(texts.size(), 2u);
}

TEST_F(LoadSheet, LoadCasePageComposesItsLines) {
    answer = IDYES;
    CInputPage* page = Tab(kLoads);
    ASSERT_NE(page, nullptr);
    // The list's entries: names padded to 20 characters, a longer name whole.
    auto* types = page->GetControl<CComboBox>(CLoadPrP::kIdType);
    ASSERT_EQ(types->GetCount(), 18);
    EXPECT_EQ(types->GetText(0), "DEAD WEIGHT         ");
    EXPECT_EQ(types->GetText(8), "WIND - NS3491-4 - 10min MEAN");
    EXPECT_EQ(types->GetText(6), "TRAPEZODIAL         ");
    struct Case {
        std::vector<Step> steps;
        const char* want;
    };
    const Case cases[] = {
        {{}, "LOADINS     1     1     1     1     1     3    0.000    0.000    0.000    0.000  \"\"  \r\n"},
        {{{1749, nullptr, 2}, {1109, "10"}, {1164, "-10"}, {1163, "Dead load"}},
         "LOADINS     1     1    10     1     3     3  -10.000    0.000    0.000    0.000  \"Dead load\"  \r\n"},
        // Tendon values cut to whole numbers, zero-filled to three digits.
        {{{1749, nullptr, 12}, {1164, "5.9"}, {1163, "Tendon"}},
         "LOADINS     1     1     1     1    15     5      005      000      000      111  \"Tendon\"  \r\n"},
        // Shrinkage writes direction M whatever was chosen, its hidden values 0.
        {{{1749, nullptr, 2}, {1144, nullptr}, {1165, "7"}, {1749, nullptr, 11}},
         "LOADINS     1     1     1     1    12     5   -0.360    0.000    0.000    0.000  \"\"  \r\n"},
        // Soil pressure: direction Y and its start values.
        {{{1749, nullptr, 17}},
         "LOADINS     1     1     1     1    40     2    0.000  2000.000    0.000    0.500  \"\"  \r\n"},
    };
    for (const Case& c : cases) {
        Do(page, {{1749, nullptr, 0}, {1109, "1"}, {1163, ""}, {1164, "0"}});
        EXPECT_EQ(Compose(page, c.steps), c.want);
    }
    // Shrinkage: only A1 shown, the directions disabled with their group box.
    ASSERT_TRUE(page->SelectItem(1749, 11));
    EXPECT_EQ(page->GetDlgItemText(1164), "-0.36");
    for (int id : {1165, 1053, 1050, 1151, 1153, 1152}) EXPECT_FALSE(page->GetDlgItem(id)->IsWindowVisible()) << id;
    for (int id : {1142, 1147, 1158}) EXPECT_FALSE(page->GetDlgItem(id)->IsWindowEnabled()) << id;
    // Gradient Y after gradient X: the labels change, the values stay.
    ASSERT_TRUE(page->SelectItem(1749, 13));
    Do(page, {{1164, "1.5"}, {1165, "2"}, {1053, "3"}, {1050, "4"}});
    ASSERT_TRUE(page->SelectItem(1749, 14));
    EXPECT_EQ(page->GetDlgItemText(1150), "Load q1 [kN/m] at Y1:");
    EXPECT_EQ(page->GetDlgItemText(1050), "4");
    EXPECT_EQ(page->GetDlgItemText(1164), "1.5");
    EXPECT_TRUE(page->GetDlgItem(1158)->IsWindowEnabled());
    // "..details" of the NS3491-4 wind types shows and stays with hydrostatic pressure. It takes
    // A1 from the basic-wind-speed dialog whichever button closed it: cancelled at once, the
    // first row's speed (Halden, 24 m/s), the other fields shown again as they were typed.
    EXPECT_FALSE(page->GetDlgItem(2086)->IsWindowVisible());
    ASSERT_TRUE(page->SelectItem(1749, 9));
    EXPECT_TRUE(page->GetDlgItem(2086)->IsWindowVisible());
    EXPECT_TRUE(page->GetDlgItem(2086)->IsWindowEnabled());
    Do(page, {{1164, "31"}, {1163, "Storm"}});
    PushModalScript([](CWnd& w) { EXPECT_TRUE(w.Click(IDCANCEL)); });
    ASSERT_TRUE(page->Click(2086));
    EXPECT_EQ(std::stod(page->GetDlgItemText(1164)), 24.0);
    EXPECT_EQ(page->GetDlgItemText(1163), "Storm");
    ASSERT_TRUE(page->SelectItem(1749, 16));
    EXPECT_TRUE(page->GetDlgItem(2086)->IsWindowVisible());
    EXPECT_FALSE(page->GetDlgItem(1142)->IsWindowEnabled());
    EXPECT_TRUE(page->GetDlgItem(1145)->IsWindowEnabled());
    // A description of 61 characters is refused before anything is composed.
    texts.clear();
    const std::string longer(61, 'x');
    EXPECT_EQ(Compose(page, {{1163, longer.c_str()}}), "");
    EXPECT_EQ(texts.size(), 1u);
}

TEST_F(LoadSheet, TrafficPagesComposeTheirLines) {
    CInputPage* line = Tab(kTrafLines);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(Compose(line, {}), "TRAFLINE  1  1  1  1  0  0.000 \"\"  \r\n");
    EXPECT_EQ(Compose(line, {{1109, "10"}, {1110, "4"}, {1111, "0.5"}, {1600, "Lane 1"}}),
              "TRAFLINE  1  1  10  1  4  0.500 \"Lane 1\"  \r\n");
    CInputPage* load = Tab(kTrafLoads);
    ASSERT_NE(load, nullptr);
    auto* models = load->GetControl<CComboBox>(CTrafLoadPrP::kIdModel);
    ASSERT_EQ(models->GetCount(), 14);
    EXPECT_EQ(models->GetText(models->GetCurSel()), "HIGHWAY V1          (Acc. Lastforskrifter, 184/1995)");
    EXPECT_EQ(models->GetText(6), "HIGHWAY Distr. lane loading HS20-44 (Acc. AAHSTO-1992))           ");
    struct Case {
        std::vector<Step> steps;
        const char* want;
    };
    const Case cases[] = {
        {{}, "TRAFLOAD 0  0  0  1  0.000  0.000  9.000  210.000 210.000  210.000  2.500  6.000 \"\"  \r\n"},
        {{{1749, nullptr, 10}, {1577, "1"}, {1596, "1"}, {1597, "1"}, {1165, "-1.5"}, {1593, "1.5"}, {1579, "UIC71"}},
         "TRAFLOAD 1  1  1  2  -1.500  1.500  80.000  250.000 0.000  0.000  1.600  0.000 \"UIC71\"  \r\n"},
        // V2 after V1: the hidden P2, P3, dist A and dist B are written as the 0 they were set to.
        {{{1749, nullptr, 1}},
         "TRAFLOAD 1  1  1  1  0.000  0.000  0.000  260.000 0.000  0.000  0.000  0.000 \"UIC71\"  \r\n"},
        {{{1749, nullptr, 12}},
         "TRAFLOAD 1  1  1  3  0.000  0.000  150.000  0.000 0.000  0.000  25.000  7.000 \"UIC71\"  \r\n"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(load->SelectItem(1749, 0));
        EXPECT_EQ(Compose(load, c.steps), c.want);
    }
    ASSERT_TRUE(load->SelectItem(1749, 1));
    for (int id : {1166, 1167, 1054, 1051, 1158, 1159, 1156, 1157})
        EXPECT_FALSE(load->GetDlgItem(id)->IsWindowVisible()) << id;
    // T-2000 labels P3 "L"; the next model labels it "P3" again. LM1 names its loads qk and Qk.
    ASSERT_TRUE(load->SelectItem(1749, 13));
    EXPECT_EQ(load->GetDlgItemText(1159), "L");
    ASSERT_TRUE(load->SelectItem(1749, 3));
    EXPECT_EQ(load->GetDlgItemText(1159), "P3");
    EXPECT_EQ(load->GetDlgItemText(1591), "qk");
    EXPECT_EQ(load->GetDlgItemText(1158), "Qk");
    ASSERT_TRUE(load->SelectItem(1749, 4));
    EXPECT_EQ(load->GetDlgItemText(1158), "Qk");
    ASSERT_TRUE(load->SelectItem(1749, 0));
    EXPECT_EQ(load->GetDlgItemText(1591), "Q");
}

TEST_F(LoadSheet, LoadPageApplyGivesTheBeamItsLoadsAndClosedForms) {
    // The project's load cases replaced by the page's lines: the two of the example.
    CInputPage* page = Tab(kLoads);
    ASSERT_NE(page, nullptr);
    Compose(page, {{1109, "10"}, {1749, nullptr, 2}, {1164, "-10"}, {1163, "Dead load"}});
    Do(page, {{1094, "2"}, {1164, "-4"}, {1163, "Live load"}});
    ASSERT_TRUE(page->Click(CInputPage::kIdInsert));
    // A type-4 (creep) load case is no business of the load-case page.
    Run("CREEPCMB    1     1   1.000  \"Creep\"  \r\n"
        "CREEPLC    8     1    10     1     1     2     1.500   28.000  10000.000  \"\"  \r\n");
    ASSERT_NE(Project().GetLoadcasePtr(8), nullptr);
    ASSERT_EQ(Project().GetLoadcasePtr(8)->GetType(), 4);
    Run("LOAD, 3, 1, 1, 1, 4, 3, -1, 0.5, 0, 0, \"Gone\"\r\n");
    ASSERT_TRUE(page->Click(CInputPage::kIdApply));
    EXPECT_EQ(Project().GetLoadcasePtr(3), nullptr);
    EXPECT_NE(Project().GetLoadcasePtr(8), nullptr);
    Run("CREEPLC    8     1    10     1     1     2     0.000   28.000  10000.000  \"\"  \r\n");
    Project().EmptyCreepLoadList();
    const std::string listed = ProjectListings({301}, "page.lst");
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed, BatchListings(BeamWith(""), {301}, "file.lst"));
    // Solved: q L2 / 8 = 125.000 kNm at mid-span and 5 q L4 / (384 E I) = 1.042 mm for load case 1
    // (q 10 kN/m, L 10 m, E 30000 MPa, I 0.0416667 m4).
    Run("SOLVE, STATIC\r\n");
    CMemResBase& store = *Project().GetMemResBasePtr();
    double f[6] = {};
    int limitState = 0, longTerm = 0;
    ASSERT_TRUE(store.SectionForceInBase(0, BASE_GET, 0, 5, 1.0, 1, 1, limitState, longTerm, f));
    EXPECT_NEAR(std::fabs(f[3]), 125.0, 125.0 * 1e-4);
    CDisplace d;
    ASSERT_TRUE(store.NodeDisplaceInBase(0, BASE_GET, 0, 6, 1, 1, &d));
    EXPECT_NEAR(std::fabs(d.GetUz()) * 1000.0, 1.042, 5e-4);
}

TEST_F(LoadSheet, TrafficPagesApplyWhatTheCommandFileGives) {
    CInputPage* line = Tab(kTrafLines);
    ASSERT_NE(line, nullptr);
    const std::string lines = Compose(line, {{1109, "10"}, {1110, "4"}, {1111, "0.5"}, {1600, "Lane 1"}});
    ASSERT_TRUE(line->Click(CInputPage::kIdApply));
    CInputPage* load = Tab(kTrafLoads);
    ASSERT_NE(load, nullptr);
    // Traffic load 100 takes the load case numbers 100 to 111, clear of the beam's.
    const std::string loads = Compose(
        load,
        {{1749, nullptr, 10}, {1577, "100"}, {1596, "1"}, {1597, "1"}, {1165, "-1.5"}, {1593, "1.5"}, {1579, "UIC71"}});
    doc->SetModifiedFlag(false);
    ASSERT_TRUE(load->Click(CInputPage::kIdApply));
    EXPECT_TRUE(doc->IsModified());
    const std::vector<int> codes = {310, 312};
    const std::string listed = ProjectListings(codes, "page.lst");
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed, BatchListings(BeamWith(lines + loads), codes, "file.lst"));
}

TEST_F(LoadSheet, ApplyAllOfEmptyPagesRemovesEveryLoadKind) {
    Run("TRAFLINE  1  1  10  1  4  0.500 \"Lane 1\"  \r\n"
        "TRAFLOAD 100  1  1  2  -1.500  1.500  80.000  250.000 0.000  0.000  1.600  0.000 \"UIC71\"  \r\n"
        "CREEPCMB    1     1   1.000  \"Creep\"  \r\n"
        "CREEPLC    8     1    10     1     1     2     1.500   28.000  10000.000  \"\"  \r\n"
        "DISPINS  1  3  5  0.000  0.000  -0.012  0.000  0.000  0.000  \"External\"  \r\n");
    ASSERT_NE(Project().GetTrafLinePtr(1), nullptr);
    ASSERT_NE(Project().GetCreepCombPtr(1), nullptr);
    ASSERT_NE(Project().GetTrafLoadPtr(100), nullptr);
    auto count = [this](auto pred) {
        int n = 0;
        for (const CLoadcase* lc : *Project().GetLoadcaseList())
            if (lc && pred(*lc)) ++n;
        return n;
    };
    ASSERT_GT(count([](const CLoadcase& lc) { return lc.GetExternal() != 0; }), 0);
    CLoadPropSheet* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    sheet->ClearPageTexts();
    // Without a result store apply all does nothing at all.
    const std::string stored = Stored(1101);
    auto store = Project().SetMemResBasePtr(nullptr);
    ASSERT_TRUE(wnd->GetInputSheet(ID_MW_LOAD_DATA)->Click(CInputSheet::kIdApplyAll));
    EXPECT_NE(Project().GetLoadcasePtr(1), nullptr);
    EXPECT_NE(Project().GetTrafLinePtr(1), nullptr);
    EXPECT_EQ(Stored(1101), stored);
    Project().SetMemResBasePtr(std::move(store));
    ASSERT_TRUE(wnd->GetInputSheet(ID_MW_LOAD_DATA)->Click(CInputSheet::kIdApplyAll));
    EXPECT_EQ(count([](const CLoadcase& lc) { return lc.GetType() == 1; }), 0);
    EXPECT_EQ(count([](const CLoadcase&) { return true; }), 0);
    EXPECT_EQ(Project().GetTrafLinePtr(1), nullptr);
    EXPECT_EQ(Project().GetTrafLoadPtr(100), nullptr);
    EXPECT_EQ(Project().GetCreepCombPtr(1), nullptr);
    for (const CLoadcomb* c : *Project().GetLoadcombList()) EXPECT_EQ(c->GetExternal(), 0);
    for (int code = 1101; code <= 1108; ++code) EXPECT_EQ(Stored(code), "\r\n") << code;
    EXPECT_FALSE(sheet->IsPending());
}

TEST_F(LoadSheet, LoadFileExportsTheChosenBlocks) {
    Project().SetName("Bru");
    CLoadPropSheet* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    const std::string loads =
        "LOADINS     1     1    10     1     3     3  -10.000    0.000    0.000    0.000  \"D\"  \r\n";
    const std::string lane = "TRAFLINE  1  1  10  1  4  0.500 \"Lane 1\"  \r\n";
    sheet->GetInputPage(kLoads)->SetCommandText(loads);
    sheet->GetInputPage(kTrafLines)->SetCommandText(lane);
    struct Case {
        int headlines, block;
        std::string want;
    };
    const Case cases[] = {
        {0, 0, loads + "\r\n"},
        {0, 3, "\r\n \r\n" + lane + "\r\n"},
        {1, 8, "\r\nProject name: Bru\r\n \r\n \r\n  \r\n *** AXIALFORCE LOAD INPUT *** \r\n\r\n"},
        {1, 0, "\r\nProject name: Bru\r\n \r\n \r\n  \r\n *** LOAD INPUT *** \r\n" + loads + "\r\n"},
    };
    CAsciiLoadPrP& file = FilePage();
    for (const Case& c : cases) {
        file.m_headlines = c.headlines;
        for (int& f : file.m_include) f = 0;
        file.m_include[c.block] = 1;
        EXPECT_EQ(file.ExportText(), c.want) << c.block;
    }
    // The sheet's own compose: every block with headings, each creep heading over its own text.
    const std::string comb = "CREEPCMB    1     1   1.000  \"Creep\"  \r\n";
    sheet->GetInputPage(7)->SetCommandText(comb);
    const int flags[10] = {1, 0, 0, 0, 0, 0, 1, 1, 0, 0};
    std::string out;
    sheet->ComposeExportText(flags, &out);
    EXPECT_EQ(out, "\r\nProject name: Bru\r\n \r\n \r\n  \r\n *** CREEP COMBINATION INPUT *** \r\n" + comb +
                       "\r\n  \r\n *** CREEP LOAD INPUT *** \r\n");
}

TEST_F(LoadSheet, LoadFileImportPlacesLinesAndReportsAxialOnes) {
    CLoadPropSheet* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    for (int tab = 1; tab <= 8; ++tab) sheet->GetInputPage(tab)->SetCommandText("OLD\r\n");
    const std::string file =
        "*** LOAD INPUT *** \r\n"
        "LOADINS     1     1    10     1     3     3  -10.000    0.000    0.000    0.000  \"D\"  \r\n"
        "AXIAL, 1, 1, 10, 1, 100\r\n"
        "TRAFLOAD 1  1  1  2  -1.500  1.500  80.000  250.000 0.000  0.000  1.600  0.000 \"\"\n"
        "ORDCOMB, 10, ULS, LC, 1, 1.35\r\n"
        "AXIAL, 2, 1, 10, 1, 100\r\n"
        "AXIAL, 3, 1, 10, 1, 100";
    texts.clear();
    EXPECT_EQ(FilePage().ImportText(file, 1), 2);
    EXPECT_EQ(sheet->GetInputPage(kLoads)->GetCommandText(),
              "LOADINS     1     1    10     1     3     3  -10.000    0.000    0.000    0.000  \"D\"  \r\n");
    EXPECT_EQ(sheet->GetInputPage(kTrafLoads)->GetCommandText(),
              "TRAFLOAD 1  1  1  2  -1.500  1.500  80.000  250.000 0.000  0.000  1.600  0.000 \"\"\r\n");
    for (int tab : {2, 4, 5, 6, 7, 8}) EXPECT_EQ(sheet->GetInputPage(tab)->GetCommandText(), "") << tab;
    EXPECT_EQ(texts, std::vector<std::string>{"3 AXIAL lines were not read: axial forces are entered on the buckling "
                                              "and miscellaneous sheet."});
    // Added to the pages: the old texts stay, and one AXIAL line is one.
    texts.clear();
    EXPECT_EQ(FilePage().ImportText("AXIAL, 1, 1, 10, 1, 100\r\nTRAFLINE  1  1  1  1  0  0.000 \"\"\r\n", 0), 1);
    EXPECT_EQ(sheet->GetInputPage(kTrafLines)->GetCommandText(), "TRAFLINE  1  1  1  1  0  0.000 \"\"\r\n");
    EXPECT_EQ(texts, std::vector<std::string>{"1 AXIAL line was not read: axial forces are entered on the buckling "
                                              "and miscellaneous sheet."});
}

}  // namespace
