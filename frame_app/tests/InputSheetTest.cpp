// The structure sheet ("Geometry input"), opened headless from the model window over the simple
// beam that vexa-batch solved: its tabs and restored texts, reference line 0, the command file's
// export and import, apply all against the same lines run through vexa-batch, the edit guard,
// the other program's lock, the messages dialog and the closing; and the one compose helper of
// the pages.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "analysis/Frame.h"
#include "frame_app/FrameApp.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/sheets/IndataPropSheet.h"
#include "frame_app/shell/FrameResources.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "frame_app/shell/VexaFrameView.h"
#include "frame_app/tests/SheetFixture.h"
#include "geometry/RefLine.h"
#include "model/Element.h"
#include "model/MemResBase.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/TextFile.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DlgLibrary.h"
#include "tests/support/BatchRun.h"
#include "tests/support/TestPaths.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

const std::string kSimpleBeam = VEXA_TEST_DATA + "/../../examples/simple-beam-solve.inp";
const char* const kLocked =
    "Database already used by VexaDesign\r\nPlease save your changes in VexaDesign before you perform this "
    "operation!";
const char* const kNodeLine = "NODE,    1,    11,  1,    0,   0, 0,   SPAN/10\r\n";
// The listings that describe the geometry: nodes, supports, elements, design sections.
const char* const kListings = "OUTPUT, MODEL, 201, -1, -1, 0, , , , , , , \"%s\"\r\n"
                              "OUTPUT, MODEL, 203, -1, -1, 0, , , , , , APPEND, \"%s\"\r\n"
                              "OUTPUT, MODEL, 210, -1, -1, 0, , , , , , APPEND, \"%s\"\r\n"
                              "OUTPUT, MODEL, 242, -1, -1, 0, , , , , , APPEND, \"%s\"\r\n";

std::string Listings(const std::string& file) {
    std::string out = kListings;
    size_t at;
    while ((at = out.find("%s")) != std::string::npos) out.replace(at, 2, file);
    return out;
}

// The program with the solved simple beam open, the model window and its structure sheet opened
// through their commands, message boxes answered with `answer`, file dialogs with `chosen`.
class InputSheet : public sheettest::SheetTest {
protected:
    void SetUp() override {
        NewFolder("input-sheet");
        ASSERT_NO_FATAL_FAILURE(SaveProject("beam.vmd", kSimpleBeam));
        AnswerBoxes();
        m_oldFiles = SetFileDialogHandler([this](const FileDialogRequest& r, std::string& path) {
            requests.push_back(r);
            if (chosen.empty()) return false;
            path = chosen;
            return true;
        });
        ASSERT_NO_FATAL_FAILURE(StartProgram());
        ASSERT_NO_FATAL_FAILURE(OpenModelWindow("beam.vmd"));
    }
    void TearDown() override {
        // The close applies a sheet left pending; its messages, if any, are answered at once.
        answer = IDNO;
        CloseProgram();
        SetFileDialogHandler(m_oldFiles);
        RemoveFolder();
    }
    // The sheet opened through the model window's command.
    CIndataPropSheet* Open() {
        if (!wnd->ChooseMenuItem(ID_MW_BUILD_GEOMETRY)) return nullptr;
        PumpMessages();
        auto* frame = dynamic_cast<CIndataPropFrame*>(wnd->GetInputSheet(ID_MW_BUILD_GEOMETRY));
        return frame ? frame->GetIndataSheet() : nullptr;
    }
    // A button of the sheet's row pressed (it lives in the frame).
    bool Press(int id) {
        CWnd* frame = wnd->GetInputSheet(ID_MW_BUILD_GEOMETRY);
        return frame && frame->Click(id);
    }
    // The page of a tab, shown.
    CInputPage* Tab(CIndataPropSheet* sheet, int index) {
        sheet->SetActivePage(index);
        return dynamic_cast<CInputPage*>(sheet->GetPage(index));
    }
    CAsciiPrP& FilePage(CIndataPropSheet* sheet) {
        sheet->SetActivePage(0);
        return sheet->GetAsciiPage();
    }
    int Results() { return Project().GetMemResBasePtr()->AnyResults(1, 0); }
    // The messages dialog, answered: its text and whether it had the one "Close" button.
    void ExpectMessages() {
        PushModalScript([this](CWnd& w) {
            auto& dlg = static_cast<CDialog&>(w);
            shown.push_back(dlg.GetDlgItem(1100)->GetWindowText());
            closeOnly =
                !dlg.GetDlgItem(IDCANCEL)->IsWindowVisible() && dlg.GetDlgItem(IDOK)->GetWindowText() == "Close";
            dlg.EndDialog(IDOK);
        });
    }
    // The listings of the geometry written by the project's own interpreter.
    std::string ProjectListings(const std::string& file) {
        const std::string lines = Listings(Path(file));
        std::string messages;
        Project().CommandConvert(&lines, &messages, 0, 0);
        return test::ReadWholeFile(Path(file));
    }
    // The listings vexa-batch writes for a command file.
    std::string BatchListings(const std::string& input, const std::string& file) {
        EXPECT_TRUE(WriteTextFile(Path(file + ".inp"), input + Listings(file)));
        const auto batch = test::RunBatch({file + ".inp"}, Folder());
        EXPECT_EQ(batch.exitCode, 0) << batch.out << batch.err;
        return test::ReadWholeFile(Path(file));
    }

    std::vector<std::string> shown;
    std::vector<FileDialogRequest> requests;
    std::string chosen;
    bool closeOnly = false;

private:
    FileDialogHandler m_oldFiles;
};

TEST_F(InputSheet, OpensWithItsTabsTextsAndOneSectionsLine) {
    Project().DeleteRefLine(0);
    ASSERT_EQ(Project().GetRefLinePtr(0), nullptr);
    const int lines = Project().GetRefLineList()->GetCount();
    CIndataPropSheet* sheet = Open();
    ASSERT_NE(sheet, nullptr);
    CRefLine* zero = Project().GetRefLinePtr(0);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->GetName(), "Sections");
    EXPECT_EQ(zero->GetType(), 0);
    const char* const captions[] = {"Input file", "Nodes",  "Elements",     "Sections", "Elem. spec.",
                                    "Boundaries", "Joints", "Design sect.", "Mass",     "Wind fact."};
    ASSERT_EQ(sheet->GetPageCount(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(sheet->GetTabCaption(i), captions[i]) << i;
    EXPECT_EQ(wnd->GetInputSheet(ID_MW_BUILD_GEOMETRY)->GetWindowText(), "Geometry input");
    // The buttons: 1054 "Cancel" (default), 1055, 1056, and 1057 hidden; 70 x 25 in a row.
    const int ids[] = {1054, 1055, 1056, 1057};
    const char* const names[] = {"Cancel", "Apply all!", "Help", "Abort"};
    for (int i = 0; i < 4; ++i) {
        CWnd* b = sheet->GetButton(ids[i]);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->GetWindowText(), names[i]);
        EXPECT_EQ(b->GetWindowRect().x, 15 + 80 * i);
        EXPECT_EQ(b->GetWindowRect().cx, 70);
        EXPECT_EQ(b->GetWindowRect().cy, 25);
        EXPECT_EQ(b->IsWindowVisible(), i < 3);
    }
    // The stored texts come back in their tabs: the node line the batch stored, the boundaries.
    EXPECT_EQ(Tab(sheet, 1)->GetCommandText(), kNodeLine);
    EXPECT_EQ(Tab(sheet, 1)->GetControl<CEdit>(1081)->GetWindowText(), kNodeLine);
    EXPECT_EQ(Tab(sheet, 5)->GetCommandText(), Stored(1003));
    EXPECT_TRUE(Tab(sheet, 1)->GetDlgItem(1082)->IsWindowEnabled());
    // Closed and opened again: still one line 0.
    Press(1054);
    PumpMessages();
    EXPECT_EQ(wnd->GetInputSheet(ID_MW_BUILD_GEOMETRY), nullptr);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Project().GetRefLineList()->GetCount(), lines + 1);
}

TEST_F(InputSheet, ExportsTheChosenBlocksByteForByte) {
    Project().SetName("Bru");
    CIndataPropSheet* sheet = Open();
    ASSERT_NE(sheet, nullptr);
    struct Case {
        int headlines, block;
        const char* text;
        const char* want;
        size_t bytes;
    };
    const Case cases[] = {
        {1, 0, "NODE, 1, 11, 1, 0, 0, 0, 1.0\r\n",
         "\r\nProject name: Bru\r\n \r\n \r\n  \r\n *** NODE INPUT *** \r\nNODE, 1, 11, 1, 0, 0, 0, 1.0\r\n\r\n", 85},
        {0, 1, "ELEM, 1, 10, 1, 1, 2, 1\r\n", "\r\n \r\nELEM, 1, 10, 1, 1, 2, 1\r\n\r\n", 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        CAsciiPrP& page = FilePage(sheet);
        page.m_headlines = c.headlines;
        for (int& on : page.m_include) on = 0;
        page.m_include[c.block] = 1;
        page.m_fileName = Path("bru");
        page.UpdateData(false);
        Tab(sheet, 1 + c.block)->SetCommandText(c.text);
        sheet->SetActivePage(0);
        chosen = Path("bru.inp");
        ASSERT_TRUE(page.Click(1420));
        // The typed name had no extension: it is offered with one; the name is kept without it.
        EXPECT_EQ(requests.back().fileName, Path("bru.inp"));
        EXPECT_EQ(requests.back().defaultExt, "inp");
        EXPECT_EQ(page.GetDlgItem(1413)->GetWindowText(), Path("bru"));
        const std::string bytes = test::ReadWholeFile(Path("bru.inp"));
        EXPECT_EQ(bytes, c.want);
        EXPECT_EQ(bytes.size(), c.bytes);
        EXPECT_EQ(sheet->GetButton(1054)->GetWindowText(), "OK");
    }
    // A name with its extension is not given a second one.
    CAsciiPrP& page = FilePage(sheet);
    page.GetControl<CEdit>(1413)->SetWindowText(Path("bru.inp"));
    chosen.clear();
    ASSERT_TRUE(page.Click(1420));
    EXPECT_EQ(requests.back().fileName, Path("bru.inp"));
    // A folder that cannot be written (here one that is not there, which no user can write):
    // message 41990, and the file field stays.
    page.GetControl<CEdit>(1413)->SetWindowText("kept");
    chosen = Path("missing/out.inp");
    texts.clear();
    ASSERT_TRUE(page.Click(1420));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("File could not be opened. You have probably loaded this file into an other program."),
              std::string::npos);
    EXPECT_EQ(page.GetDlgItem(1413)->GetWindowText(), "kept");
    EXPECT_FALSE(fs::exists(Path("missing")));
}

TEST_F(InputSheet, ImportSortsTheFilesLinesToTheirPages) {
    CIndataPropSheet* sheet = Open();
    ASSERT_NE(sheet, nullptr);
    CAsciiPrP& page = FilePage(sheet);
    chosen = kSimpleBeam;
    ASSERT_TRUE(page.Click(1419));
    EXPECT_EQ(requests.back().filters.size(), 2u);
    EXPECT_EQ(requests.back().filters[0].first, " Input files (*.inp)");
    struct Want {
        int tab;
        const char* text;
    };
    const Want want[] = {
        {1, kNodeLine},
        {2, "ELEM,    1,    10,  1,    1,    2,    1\r\n"},
        {4, "ELSPINS, 1,    10,  1,    1,    0,    4\r\n"},
        {5, "BOUNDINS, 1,  0, 0, 1, 1, 1, 1, 0, 0\r\nBOUNDINS, 11, 0, 0, 0, 1, 1, 1, 0, 0\r\n"},
        {6, ""},
        {7, "DESGINS, 1,    10,  1,    0,    1,    0.5\r\n"},
        {8, ""},
        {9, ""},
    };
    for (const Want& w : want) EXPECT_EQ(Tab(sheet, w.tab)->GetCommandText(), w.text) << w.tab;
    // The page shows it when its tab does; the file field keeps the name without its extension.
    EXPECT_EQ(Tab(sheet, 2)->GetControl<CEdit>(1081)->GetWindowText(), want[1].text);
    EXPECT_EQ(FilePage(sheet).GetDlgItem(1413)->GetWindowText(),
              std::string(kSimpleBeam).substr(0, std::string(kSimpleBeam).size() - 4));
    // Add: after the lines already there. A line of 1,200 characters and a command continued
    // with "&" (its continuation carries no keyword), each with LF ends and the last line
    // without one, arrive whole.
    const std::string longLine = "NODE, 20, 20, 1, 0, 0, 0, 0" + std::string(1170, ' ') + ", 1.0";
    ASSERT_EQ(longLine.size(), 1202u);
    ASSERT_TRUE(WriteTextFile(Path("more.inp"), "! more\n" + longLine + "\nELEM, 20, 20, 1, &\n  1, 20, 1"));
    chosen = Path("more.inp");
    FilePage(sheet);
    page.m_mode = 0;
    page.UpdateData(false);
    ASSERT_TRUE(page.Click(1419));
    EXPECT_EQ(Tab(sheet, 1)->GetCommandText(), std::string(kNodeLine) + longLine + "\r\n");
    EXPECT_EQ(Tab(sheet, 2)->GetCommandText(), std::string(want[1].text) + "ELEM, 20, 20, 1, &\r\n  1, 20, 1\r\n");
    // Replace empties every page first.
    FilePage(sheet);
    page.m_mode = 1;
    page.UpdateData(false);
    ASSERT_TRUE(page.Click(1419));
    EXPECT_EQ(Tab(sheet, 1)->GetCommandText(), longLine + "\r\n");
    EXPECT_EQ(Tab(sheet, 5)->GetCommandText(), "");
    // The first import asked before reading, and its Yes deleted the results; no import asked again.
    EXPECT_EQ(texts.size(), 1u);
    EXPECT_EQ(Results(), 0);
}

TEST_F(InputSheet, ApplyAllGivesBackTheModelTheCommandFileMade) {
    const std::string before = ProjectListings("before.lst");
    const std::string fromFile = BatchListings(test::ReadWholeFile(kSimpleBeam), "file.lst");
    ASSERT_FALSE(fromFile.empty());
    CIndataPropSheet* sheet = Open();
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(Results(), 1);
    ASSERT_TRUE(Press(1055));
    EXPECT_EQ(Results(), 0);
    EXPECT_EQ(Project().GetNodeList()->GetCount(), 11);
    EXPECT_EQ(Project().GetElementList()->GetCount(), 10);
    int supported = 0, sections = 0;
    for (CNode* n : *Project().GetNodeList()) {
        bool fixed = false;
        for (int dof = 0; dof < 6; ++dof) fixed = fixed || n->GetFix(dof) != 0;
        if (fixed) {
            EXPECT_TRUE(n->GetNo() == 1 || n->GetNo() == 11) << n->GetNo();
        }
        supported += fixed;
    }
    for (CElement* e : *Project().GetElementList()) sections += static_cast<int>(e->GetSectionListPtr()->size());
    EXPECT_EQ(supported, 2);
    EXPECT_EQ(sections, 30);
    EXPECT_EQ(Stored(1001), kNodeLine);
    const std::string after = ProjectListings("after.lst");
    EXPECT_EQ(after, before);
    EXPECT_EQ(after, fromFile);
    // The same lines through vexa-batch: the sheet's export run on a fresh project after the
    // file's alias, reference line and section lines writes the same listings.
    // (Without headlines: the project-name line is no command.)
    CAsciiPrP& page = FilePage(sheet);
    page.m_headlines = 0;
    page.UpdateData(false);
    chosen = Path("sheet.inp");
    ASSERT_TRUE(page.Click(1420));
    const std::string head = "SPAN = 10.0\r\nREFLINE, 0, 1, \"Beam sections\"\r\n"
                             "SECTINS, 1, 3, 30000, 0.2, 0.5, 1.0, \"Rectangle\"\r\n";
    EXPECT_EQ(BatchListings(head + test::ReadWholeFile(Path("sheet.inp")), "sheet.lst"), after);
}

TEST_F(InputSheet, ApplyAllOfEmptyPagesEmptiesTheGeometryAndKeepsLowElements) {
    CIndataPropSheet* sheet = Open();
    ASSERT_NE(sheet, nullptr);
    // An element numbered 0, and a stored axial-force text of 6 characters, then of 5.
    auto zero = std::make_unique<CElement>();
    zero->SetNo(0);
    zero->SetSectionNo(3);
    Project().AddElement(std::move(zero));
    ASSERT_NE(Project().GetElementPtr(0), nullptr);
    for (int i = 1; i <= 8; ++i) Tab(sheet, i)->SetCommandText("");
    struct Case {
        const char* axial;
        bool reapplied;
    };
    for (const Case& c : {Case{"AX12\r\n", true}, Case{"AX1\r\n", false}}) {
        SCOPED_TRACE(c.axial);
        Project().SetASCIICommand(1109, c.axial);
        ASSERT_EQ(Stored(1109).size(), c.reapplied ? 6u : 5u);
        shown.clear();
        ExpectMessages();
        ASSERT_TRUE(Press(1055));
        ClearModalScripts();
        // "AX" is no keyword: the interpreter says so only when the text ran.
        EXPECT_EQ(shown.size(), c.reapplied ? 1u : 0u);
        EXPECT_EQ(Project().GetNodeList()->GetCount(), 0);
        ASSERT_EQ(Project().GetElementList()->GetCount(), 1);
        CElement* low = Project().GetElementPtr(0);
        ASSERT_NE(low, nullptr);
        EXPECT_EQ(low->GetSectionNo(), 0);
        for (int code : {1001, 1002, 1003, 1004, 1006, 1007, 1008, 1009}) EXPECT_EQ(Stored(code), "\r\n") << code;
    }
}

TEST_F(InputSheet, TheEditGuardAsksOnceAndUndoesWhatTheUserDeclined) {
    CIndataPropSheet* sheet = Open();
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(Results(), 1);
    CInputPage* nodes = Tab(sheet, 1);
    const std::string before = nodes->GetCommandText();
    answer = IDNO;
    ASSERT_TRUE(nodes->Type(1081, before + "N"));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].substr(0, 38), "You are about to edit the input text!\n");
    EXPECT_EQ(nodes->GetControl<CEdit>(1081)->GetWindowText(), before);
    EXPECT_EQ(nodes->GetCommandText(), before);
    EXPECT_FALSE(nodes->GetControl<CEdit>(1081)->CanUndo());
    EXPECT_EQ(sheet->GetButton(1054)->GetWindowText(), "Cancel");
    // The next keystroke asks again; Yes deletes the results and no page asks again.
    answer = IDYES;
    ASSERT_TRUE(nodes->Type(1081, before + "N"));
    EXPECT_EQ(texts.size(), 2u);
    EXPECT_EQ(Results(), 0);
    EXPECT_EQ(nodes->GetCommandText(), before + "N");
    EXPECT_EQ(sheet->GetButton(1054)->GetWindowText(), "OK");
    CInputPage* bounds = Tab(sheet, 5);
    ASSERT_TRUE(bounds->Type(1081, "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 1, 1\r\n"));
    EXPECT_EQ(texts.size(), 2u);
    EXPECT_TRUE(sheet->IsPending());
}

TEST_F(InputSheet, TheOtherProgramsLockLeavesModelAndTextsAlone) {
    CIndataPropSheet* sheet = Open();
    ASSERT_NE(sheet, nullptr);
    CInputPage* nodes = Tab(sheet, 1);
    nodes->SetCommandText("");
    ASSERT_TRUE(WriteTextFile(CStructure::AdminFileName(Path("beam.vmd")), "1\n"));
    for (int id : {1082, 1096}) {
        texts.clear();
        nodes->GetDlgItem(id)->EnableWindow(true);
        ASSERT_TRUE(nodes->Click(id));
        EXPECT_EQ(texts, std::vector<std::string>{kLocked}) << id;
    }
    texts.clear();
    ASSERT_TRUE(Press(1055));
    EXPECT_EQ(texts, std::vector<std::string>{kLocked});
    EXPECT_EQ(Project().GetNodeList()->GetCount(), 11);
    EXPECT_EQ(Results(), 1);
    EXPECT_EQ(Stored(1001), kNodeLine);
    EXPECT_FALSE(sheet->IsPending());
}

TEST_F(InputSheet, InterpreterErrorsShowAndTheTextIsStoredAllTheSame) {
    CIndataPropSheet* sheet = Open();
    ASSERT_NE(sheet, nullptr);
    CInputPage* nodes = Tab(sheet, 1);
    const std::string text = std::string(kNodeLine) + "NODE, 12, x\r\n";
    nodes->SetCommandText(text);
    nodes->WriteTextControl();
    ExpectMessages();
    ASSERT_TRUE(nodes->Click(1096));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(closeOnly);
    EXPECT_FALSE(shown[0].empty());
    // The line that converted stays applied; the page apply stores nothing.
    EXPECT_EQ(Project().GetNodeList()->GetCount(), 11);
    EXPECT_EQ(Stored(1001), kNodeLine);
    EXPECT_EQ(sheet->GetButton(1054)->GetWindowText(), "OK");
    // Closing with "OK" applies all (storing the text with its error) and posts WM_USER + 6.
    ExpectMessages();
    ASSERT_TRUE(Press(1054));
    EXPECT_EQ(Stored(1001), text);
    EXPECT_EQ(shown.size(), 2u);
    ASSERT_NE(wnd->GetInputSheet(ID_MW_BUILD_GEOMETRY), nullptr);
    PumpMessages();
    EXPECT_EQ(wnd->GetInputSheet(ID_MW_BUILD_GEOMETRY), nullptr);
}

TEST_F(InputSheet, CancelClosesWithoutApplyingAndTheCloseBoxOnlyHides) {
    CIndataPropSheet* sheet = Open();
    ASSERT_NE(sheet, nullptr);
    CInputPage* nodes = Tab(sheet, 1);
    nodes->SetCommandText("");
    ASSERT_TRUE(Press(1054));
    PumpMessages();
    EXPECT_EQ(wnd->GetInputSheet(ID_MW_BUILD_GEOMETRY), nullptr);
    EXPECT_EQ(Project().GetNodeList()->GetCount(), 11);
    EXPECT_EQ(Results(), 1);
    // The close box hides the frame; the applied but unstored text is stored before the save.
    sheet = Open();
    ASSERT_NE(sheet, nullptr);
    nodes = Tab(sheet, 1);
    nodes->SetCommandText("NODE, 1, 3, 1, 0, 0, 0, 5\r\n");
    nodes->WriteTextControl();
    ASSERT_TRUE(nodes->Click(1096));
    EXPECT_EQ(Project().GetNodeList()->GetCount(), 3);
    CWnd* frame = wnd->GetInputSheet(ID_MW_BUILD_GEOMETRY);
    ASSERT_TRUE(frame->PressCloseBox());
    EXPECT_TRUE(frame->IsWindow());
    EXPECT_FALSE(frame->IsWindowVisible());
    EXPECT_EQ(Stored(1001), kNodeLine);
    ExpectMessages();  // the elements beyond node 3 have lost their nodes
    ASSERT_EQ(wnd->SaveModel(), 1);
    EXPECT_EQ(Stored(1001), "NODE, 1, 3, 1, 0, 0, 0, 5\r\n");
    EXPECT_FALSE(sheet->IsPending());
    // Shown again by the command with what it held.
    EXPECT_EQ(Open(), sheet);
    EXPECT_TRUE(frame->IsWindowVisible());
}

// A sheet of one page whose Insert! composes node lines, to drive the pattern's Insert!.
constexpr DlgControl kComposingControls[] = {
    {CInputPage::kIdText, CtlKind::Edit, "", 0, {14, 19, 252, 122}, CS_MULTILINE | CS_BORDER},
    {CInputPage::kIdInsert, CtlKind::PushButton, "Insert!", 0, {7, 154, 50, 14}, 0},
    {CInputPage::kIdApply, CtlKind::PushButton, "Apply!", 0, {64, 154, 50, 14}, 0},
};
constexpr DlgTemplate kComposingPage = {139, 280, 176, "Nodes", 0, DS_CHILD, kComposingControls};

class ComposingPage : public CInputPage {
public:
    using CInputPage::CInputPage;

protected:
    bool ComposeLine(std::string& line) override {
        ++m_no;
        line = vx::ComposeLine("NODE %5d%5d%4d %7.3f\r\n", {m_no, m_no, 1, 0.5 * m_no});
        return true;
    }

private:
    int m_no = 0;
};

class OnePageSheet : public CInputSheet {
public:
    OnePageSheet(CWnd* frame, CFrameInput* window) : CInputSheet(frame, window, CIndataPropSheet::StructureKinds()) {
        AddInputPage(std::make_unique<ComposingPage>(kComposingPage, CIndataPropSheet::StructureKinds()[0]), true);
    }

protected:
    unsigned CloseMessage() const override { return 99; }
    unsigned HelpContext() const override { return 139; }
};

TEST_F(InputSheet, InsertAppendsComposedLinesAndKeepsTheLastNineInView) {
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create("Nodes", wnd));
    {
        OnePageSheet sheet(&frame, wnd);
        ASSERT_TRUE(sheet.MakeWindow(false));
        EXPECT_EQ(frame.GetDlgItem(CInputSheet::kIdAbort), nullptr);
        auto* page = dynamic_cast<CInputPage*>(sheet.GetPage(0));
        ASSERT_NE(page, nullptr);
        page->SetCommandText("");
        page->WriteTextControl();
        // The first asks (the project holds results); No composes nothing.
        answer = IDNO;
        ASSERT_TRUE(page->Click(CInputPage::kIdInsert));
        EXPECT_EQ(page->GetCommandText(), "");
        answer = IDYES;
        for (int i = 0; i < 12; ++i) ASSERT_TRUE(page->Click(CInputPage::kIdInsert));
        EXPECT_EQ(texts.size(), 2u);
        auto* box = page->GetControl<CEdit>(CInputPage::kIdText);
        EXPECT_EQ(box->GetWindowText(), page->GetCommandText());
        EXPECT_EQ(box->GetLineCount(), 12);
        EXPECT_EQ(box->GetFirstVisibleLine(), 3);
        const std::string text = page->GetCommandText();
        const std::string first = "NODE     1    1   1   0.500\r\n", last = "NODE    12   12   1   6.000\r\n";
        EXPECT_EQ(text.substr(0, first.size()), first);
        EXPECT_EQ(text.substr(text.size() - last.size()), last);
        // Nothing is applied by Insert!.
        EXPECT_EQ(Project().GetNodeList()->GetCount(), 11);
        sheet.DestroyWindow();
    }
    frame.DestroyWindow();
}

TEST(ComposeLine, WritesTheFormatsBytesUnlessAValueWouldChange) {
    struct Case {
        std::string got, want;
    };
    const Case cases[] = {
        {ComposeLine("NODE %5d%5d %7.3f\r\n", {1, 11, 2.5}), "NODE     1   11   2.500\r\n"},
        {ComposeLine("X %.3f %7.4f\r\n", {0.0004, 1.25}), "X 0.0004  1.2500\r\n"},
        {ComposeLine("E%5d%5d\r\n", {12345, 7}), "E 12345    7\r\n"},
        {ComposeLine("E %4i %li \"%s\"\r\n", {123456, 9L, "Name"}), "E  123456 9 \"Name\"\r\n"},
        {ComposeLine("A %.3f\r\n", {1.0 / 3.0}), "A 0.3333333333333333\r\n"},
        {ComposeLine("A %.3f\r\n", {-2.125}), "A -2.125\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
