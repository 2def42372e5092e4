// The design report as the design program keeps it: the builder's chapters, outline numbers,
// pagination, table of contents and "Document update" question; the report view's pages, headers,
// printing, preview and hints, drawn into the recording device; and the commands of menu 129 and
// tool bar 128, on a project vexa-batch saved from the reinforced concrete beam.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "command/OutputConres.h"
#include "design_app/DesignApp.h"
#include "design_app/shell/DesignResources.h"
#include "design_app/shell/ShellDialogs.h"
#include "design_app/shell/VexaDesignDoc.h"
#include "design_app/shell/VexaDesignView.h"
#include "model/Structure.h"
#include "platform/Clock.h"
#include "platform/DrawRecordDC.h"
#include "platform/Process.h"
#include "platform/Profile.h"
#include "reports/DesignDoc.h"
#include "reports/DesignReport.h"
#include "reports/design_listings/DesignResOrder.h"
#include "tests/support/BatchRun.h"
#include "tests/support/PrimitiveDump.h"
#include "tests/support/ProgramShell.h"
#include "tests/support/ReportDump.h"
#include "tests/support/TestPaths.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

// The same instant as the clock set in SetUp, so that files written by vexa-batch and reports
// built inside the test carry one date and time.
constexpr const char* kTime = "2026-12-14T09:05:03";
const std::string kExamples = VEXA_TEST_DATA + "/../../examples/";
// OUTPUT, CONRES, 4, 2, 1, 0, -1, 1, 3, 10, 11 of the results example: its values after CONRES.
constexpr double kReinfOrder[] = {0, 4, 2, 1, 0, -1, 1, 3, 10, 11};

// Joins the block's lines into one string with their line ends, so that a comparison also catches
// a missing or doubled "\r\n".
std::string TextOf(const CDesignDocText& block) {
    std::string out;
    block.GetText(out);
    return out;
}

// The text of a PDF as pdftotext lays it out (of one page when `page` is above 0), or what
// pdfinfo says of it.
std::string PdfText(const fs::path& pdf, bool info = false, int page = 0) {
    // The output lies beside the PDF as "r.pdf.txt". A second call for the same PDF overwrites it,
    // which does no harm because the text is read back before the function returns.
    const fs::path out = pdf.string() + ".txt";
    std::string command = info ? "pdfinfo" : "pdftotext -layout";
    // The same number for first and last page picks out a single page: page 2 gives "-f 2 -l 2".
    if (page > 0) command += " -f " + std::to_string(page) + " -l " + std::to_string(page);
    // pdfinfo writes to its standard output and needs a redirection, while pdftotext takes the
    // output file as its second argument. The single quotes carry blanks in a path through the
    // shell; the path itself must hold no single quote.
    command += " '" + pdf.string() + "' " + (info ? "> '" + out.string() + "'" : "'" + out.string() + "'");
    // A tool that is missing or fails gives an empty text, so a caller that looks for words in it
    // fails there and prints what it got.
    if (std::system(command.c_str()) != 0) return "";
    return test::ReadWholeFile(out);
}

// The monotonic clock of a rebuild: the first reading 0, every later one `ms`.
class RebuildTicks : public CTickSource {
public:
    explicit RebuildTicks(std::int64_t ms) : m_ms(ms) {}
    // The start reading is 0 and later ones are m_ms, so the rebuild seems to take exactly m_ms
    // however often the clock is read in between.
    std::int64_t Now() override { return m_calls++ == 0 ? 0 : m_ms; }
    void WaitUntil(std::int64_t) override {}
    // Makes the next reading a start reading again, so that one object can time a second rebuild.
    void Restart() { m_calls = 0; }

private:
    std::int64_t m_ms;
    int m_calls = 0;
};

// A document that counts the updates of its views.
class CountingDoc : public CVexaDesignDoc {
public:
    CountingDoc() : CVexaDesignDoc(nullptr) {}
    int updates = 0;

protected:
    // The base is still called, so the count is taken without changing what a change of the report
    // sets off.
    void ReportChanged() override {
        ++updates;
        CVexaDesignDoc::ReportChanged();
    }
};

// The project of the fixture: the beam and its results, project 7 "Beam" of codes 105 and 202.
class DesignReport : public ::testing::Test {
protected:
    programtest::OwnProfile profile;
    void SetUp() override {
        // Stands in for the message box: it keeps the text for the test and answers at once. The
        // mask leaves the button kind without the icon bits: with the Win32 values, a yes/no box
        // with a question icon is 0x24, and 0x24 & 0xF is 4, MB_YESNO. Such a box gets `answer`;
        // other kinds get OK.
        m_oldBox = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned style) {
            boxes.push_back(text);
            return (style & 0xF) == MB_YESNO ? answer : IDOK;
        });
        // The tick source is a member of the fixture, so the old one is kept here and put back in
        // TearDown before the member goes.
        m_oldTicks = SetTickSource(&ticks);
        // The log time and the report's date: 14 December 2026, 9:05.
        SetClock([] { return LocalTime{2026, 12, 14, 9, 5, 3}; });
        SetProfileName("VexaDesign");
        ClearModalScripts();
        // The process number keeps test processes that run at the same time out of each other's
        // folder. Clearing it first removes what a stopped run with the same number may have left.
        dir = fs::temp_directory_path() / ("vexa-design-report-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The program closes first, while the handlers and the tick source it may call are still
        // in place, and the remaining messages are drained before those are taken away. `app` is
        // still empty here in tests that start no program.
        programtest::CloseProgram(app);
        while (PumpMessages()) {}
        ClearModalScripts();
        SetFileDialogHandler({});
        SetPrintDialogHandler({});
        SetProcessStarter({});
        // The handler of SetUp holds the fixture's `this`, so it must not stay installed after the
        // test.
        SetMessageBoxHandler(m_oldBox);
        SetTickSource(m_oldTicks);
        SetClock({});
        fs::remove_all(dir);
    }
    void MakeProject() {
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // vexa-batch reads the file.
        std::ofstream(dir / "proj.inp") << "PROJECT, 7, 105, 202, \"Beam\"\n";
        // Besides the project p.vmd, the run writes the model back as first.inp, which the test of
        // the generated input file uses as its expected text.
        const auto run = test::RunBatch({"--time", kTime, "--codes", "105,202", "--save", "p.vmd", "--write",
                                         "first.inp", "proj.inp", kExamples + "design-rc-beam.inp",
                                         kExamples + "design-rc-results.inp"},
                                        dir);
        // A failed ASSERT leaves this helper but not the test that called it; such a test then
        // stops at its own check that the document opened.
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    }
    std::string Path() const { return (dir / "p.vmd").string(); }
    // The program started, with the dialog library of `folder` (empty: none found).
    CVexaDesignDoc* OpenInProgram(const std::string& folder = "/nonexistent") {
        app = std::make_unique<CVexaDesignApp>();
        // The folder has to be set before InitInstance, which looks for the library and shows a
        // box when it is not there.
        app->SetDlgLibraryFolder(folder);
        if (!app->InitInstance()) return nullptr;
        boxes.clear();  // the missing library said so once
        // Gives null both when the document did not open and when it is of another class, so
        // callers need a single check.
        return dynamic_cast<CVexaDesignDoc*>(app->OpenDocumentFile(Path()));
    }
    // Null when no child window is active or its view is of another class. The program must have
    // been started.
    CVexaDesignView* ActiveView() const {
        CMDIChildWnd* child = app->GetMainFrame()->MDIGetActive();
        return child ? dynamic_cast<CVexaDesignView*>(child->GetActiveView()) : nullptr;
    }
    void Command(int id) {
        // A command may sit in the menu, on the tool bar or in both. The menu is tried first and
        // || stops at a success, so the command is not given twice.
        ASSERT_TRUE(app->GetMainFrame()->ChooseMenuItem(id) || app->GetMainFrame()->ClickToolButton(id)) << id;
        // Works off the messages that the choice left, so that the effects of the command can be
        // checked when this returns.
        app->Run();
    }

    CManualTicks ticks;
    std::vector<std::string> boxes;
    // The reply to yes/no boxes; a test changes it before the step that asks.
    int answer = IDYES;
    std::unique_ptr<CVexaDesignApp> app;
    fs::path dir;

private:
    MessageBoxHandler m_oldBox;
    CTickSource* m_oldTicks = nullptr;
};

// ---- The builder

TEST_F(DesignReport, PartOneOneNamesTheDatabaseTheProjectAndTheCodes) {
    MakeProject();
    CVexaDesignDoc doc(nullptr);
    ASSERT_TRUE(doc.OnOpenDocument(Path()));
    // Needed before the rebuild: with automatic update off, UpdateDocument paginates the front
    // page and writes no contents.
    doc.SetAutoUpdate(1);
    // The 8 is the last chapter to rebuild. The closing 0 keeps the question about a slow rebuild
    // away, so that no dialog waits for an answer.
    doc.UpdateDocument(1, 1, 8, 1, 0);
    const CDesignDocText* block = doc.GetDocText(1, 1);
    ASSERT_NE(block, nullptr);
    // The values start at column 24 in all five lines. The name of code 105 ends in a blank, which
    // is part of the expected text and must not be trimmed.
    EXPECT_EQ(TextOf(*block), "Database file:          " + Path() +
                                  "\r\n"
                                  "Project no.:            7\r\n"
                                  "Project name:           Beam\r\n"
                                  "Concrete design code:   NS-EN 1992-1-1:2004+NA:2008 \r\n"
                                  "Steel design code:      NS 3472\r\n");
    // Codes without a name, 0 among them, must give a readable text and not an empty field.
    const struct {
        int code;
        const char* name;
    } codes[] = {{101, "NS 3473, 5th edition"}, {104, "BS 5400"},      {106, "AASHTO LRFD 6th ed. 2012"},
                 {999, "Unknown code"},         {0, "Unknown code"}};
    // The model changes but the block pointer is fetched once: a rebuild writes new text into the
    // same block, so `block` stays valid. Index 3 is the fourth line, the concrete code.
    for (const auto& c : codes) {
        SCOPED_TRACE(c.code);
        doc.GetStructure()->SetConcrCode(c.code);
        doc.UpdateDocument(1, 1, 8, 1, 0);
        EXPECT_EQ(block->GetTextArray().at(3), std::string("Concrete design code:   ") + c.name);
    }
}

TEST_F(DesignReport, ChapterEightListsItsOrdersAndKeepsTheTextOfBlocksWithoutOne) {
    MakeProject();
    CVexaDesignDoc doc(nullptr);
    ASSERT_TRUE(doc.OnOpenDocument(Path()));
    std::string direct;
    // The listing made straight from the model is the expected text; the report's block must hold
    // the same characters, without additions of its own.
    ASSERT_TRUE(ConresListing(kReinfOrder, doc.GetStructure(), direct));
    CDesignResOrder order;
    ConresOrderFromValues(kReinfOrder, order);
    ASSERT_EQ(doc.GetDesignDoc()->AddDesignResOrder(&order, 0), 1);
    // A block of a part without an order.
    doc.InsertDocText(std::make_unique<CDesignDocText>(8, 7), 8, 7);
    // A mark that a rebuild would wipe out if it cleared blocks for which it finds no order.
    doc.GetDocText(8, 7)->SetText(std::string("kept\r\n"));
    doc.SetAutoUpdate(1);
    doc.UpdateDocument(1, 1, 8, 1, 0);
    const CDesignDocText* block = doc.GetDocText(8, 5);
    ASSERT_NE(block, nullptr);
    // Chapter 8 is the sixth included chapter; the part is its first.
    EXPECT_EQ(block->GetTitle(), "6.1    Ordinary Reinforcement");
    EXPECT_EQ(TextOf(*block), direct);
    // The batch run listed the same results into this file, so finding the block's text in it
    // shows that program and batch agree.
    const std::string written = test::ReadWholeFile(dir / "design-reinforcement.lst");
    EXPECT_NE(written.find(TextOf(*block)), std::string::npos);
    EXPECT_EQ(TextOf(*doc.GetDocText(8, 7)), "kept\r\n");

    // A rebuild up to chapter 7 leaves chapter 8 as it was.
    doc.GetDocText(8, 5)->SetText(std::string("before\r\n"));
    doc.UpdateDocument(1, 1, 7, 1, 0);
    EXPECT_EQ(TextOf(*doc.GetDocText(8, 5)), "before\r\n");
    doc.UpdateDocument(1, 1, 8, 1, 0);
    EXPECT_EQ(TextOf(*doc.GetDocText(8, 5)), direct);
}

TEST(DesignReportBuilder, RenumbersOnlyTheIncludedTitlesThatCarryAnOutlineNumber) {
    CVexaDesignDoc doc(nullptr);
    // A results order for place 8.12, whose title has no outline number in front.
    CDesignResOrder order;
    order.SetItemCode(CDesignResOrder::ITEM_VT_SUMMARY);
    order.SetChap(8);
    order.SetPart(12);
    ASSERT_EQ(doc.GetDesignDoc()->AddDesignResOrder(&order, 0), 1);
    doc.SetAutoUpdate(1);
    doc.UpdateDocument(1, 1, 8, 1, 0);
    // Numbers count the included titles. Chapter 4 is left out, so chapter 5 becomes 4 and its
    // part 1 becomes 4.1. Part 5.2 is left out as well: it keeps its old title and uses up no
    // number, so 5.3 becomes 4.2 and not 4.3.
    const struct {
        int chapter, part;
        const char* title;
    } rows[] = {
        {1, 0, "1.0    Project Data"},
        {3, 4, "3.4    Tendon Design Parameters"},  // part left out: its title stays
        {4, 0, "4.0    Reference Lines"},           // chapter left out
        {5, 0, "4.0    Cross Sections"},
        {5, 1, "4.1    Cross Section Properties"},
        {5, 2, "5.2    Cross Section Geometry"},
        {5, 3, "4.2    Reinforcement"},
        {6, 1, "6.1    Ordinary Reinforcement"},
        {8, 0, "6.0    Results from Design Calculations"},
        {8, 12, "Miscellaneous"},  // no outline number: not garbled into "6i1 ellaneous"
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.chapter << "." << r.part);
        ASSERT_NE(doc.GetDocText(r.chapter, r.part), nullptr);
        EXPECT_EQ(doc.GetDocText(r.chapter, r.part)->GetTitle(), r.title);
    }
    // Part 10 or more: the third position holds a blank below ten.
    doc.InsertDocText(std::make_unique<CDesignDocText>(8, 10), 8, 10);
    // The block gets its position among the included parts, not its own number: 8.10 is the first
    // numbered part of the sixth included chapter and becomes 6.1. The second digit of the 10 must
    // not stay behind in the title.
    doc.UpdateDocument(1, 1, 8, 1, 0);
    EXPECT_EQ(doc.GetDocText(8, 10)->GetTitle(), "6.1    Torsion Areas");
}

TEST(DesignReportBuilder, TheTableOfContentsAlignsTitlesAndPrefixedPages) {
    CVexaDesignDoc doc(nullptr);
    doc.SetStartPageNo(5);
    doc.SetPageNoPrefix("A-");
    doc.SetAutoUpdate(1);
    doc.UpdateDocument(1, 1, 8, 1, 0);
    // The pages are set by hand after the rebuild, which paginates anew, and then the contents
    // alone are rewritten. The expected lines thus do not hang on how long the chapters are.
    doc.GetDocText(2, 1)->SetStartPageNo(3);
    doc.GetDocText(2, 0)->SetStartPageNo(3);
    doc.UpdateTableOfContents();
    const std::vector<std::string>& lines = doc.GetDocText(0, 2)->GetTextArray();
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(58, ' ') + "Page");
    // Compares whole lines, so a missing or extra blank fails too.
    auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    // The title must not be longer than n: the difference is unsigned and would wrap round to a
    // huge count.
    auto pad = [](std::string t, size_t n) { return t + std::string(n - t.size(), ' '); };
    // Sheet 3 with numbering from 5 is page 3 + 5 - 1 = 7, written "A-7". A part is indented by 7
    // and padded to 40, a chapter is padded to 47, and 12 blanks follow both, so the page numbers
    // all start at column 59.
    EXPECT_TRUE(has(std::string(7, ' ') + pad("2.1    Concrete", 40) + std::string(12, ' ') + "A-7"));
    EXPECT_TRUE(has(pad("2.0    Material Types", 47) + std::string(12, ' ') + "A-7"));
    // Blocks left out are not listed.
    for (const std::string& line : lines) EXPECT_EQ(line.find("Reference Lines"), std::string::npos) << line;
}

TEST(DesignReportBuilder, WithAutomaticUpdateOffOnlyTheFrontPageIsPaginated) {
    CountingDoc doc;
    doc.GetDocText(1, 1)->SetText(std::string("old\r\n"));
    doc.UpdateDocument(1, 1, 8, 1, 1);
    // The front page and one more page; no chapter is counted.
    EXPECT_EQ(doc.GetPageCount(), 2);
    EXPECT_EQ(TextOf(*doc.GetDocText(1, 1)), "old\r\n");  // no contents written
    doc.CalcDocSize();
    // A page takes 862 units of height and the whole has a margin of 20: 2 * 862 + 20 = 1744.
    // Without the front page, below, it is 862 + 20 = 882.
    EXPECT_EQ(doc.GetDocSize(), CSize(595, 1744));
    doc.GetDesignDoc()->SetInclFrontPage(0);
    doc.UpdateDocument(1, 1, 8, 1, 1);
    EXPECT_EQ(doc.GetPageCount(), 1);
    EXPECT_EQ(doc.GetDocSize(), CSize(595, 882));
    // One notice to the views for each of the two rebuilds so far.
    EXPECT_EQ(doc.updates, 2);
    // A count that no rebuild here would give. With 0 as the last chapter the next call must
    // return without paginating and without telling the views.
    doc.SetPageCount(9);
    doc.UpdateDocument(1, 1, 0, 1, 1);
    EXPECT_EQ(doc.updates, 2);
    EXPECT_EQ(doc.GetPageCount(), 9);
}

TEST(DesignReportBuilder, ASlowRebuildAsksOnceToSwitchAutomaticUpdateOff) {
    // No program is started in this test, so the dialog's resources have to be made available here
    // for as long as the rows run.
    CResourceGuard resources(DesignResources());
    // One rebuild per row: `ms` is its apparent duration, `promptSwitch` the last argument of
    // UpdateDocument and `tick` the box that stops further questions. A pagesAfter of -1 stands
    // for a report that kept its chapters, more than 2 pages; 2 is the short form left after Yes.
    struct Row {
        const char* name;
        std::int64_t ms;
        int promptSwitch;
        int button;  // 0: no question expected
        bool tick;
        int autoAfter, promptAfter, pagesAfter;
    } rows[] = {
        {"five seconds ask nothing", 5000, 1, 0, false, 1, 1, -1},
        {"six seconds ask, Yes", 6000, 1, IDOK, false, 0, 1, 2},
        {"No with the box ticked", 6000, 1, IDCANCEL, true, 1, 0, -1},
        {"Yes with the box ticked", 6000, 1, IDOK, true, 0, 0, 2},
        {"the caller's switch off", 9000, 0, 0, false, 1, 1, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The clock lives for one row, so the old source is put back at the end of the loop body
        // before this object goes.
        RebuildTicks clock(r.ms);
        CTickSource* old = SetTickSource(&clock);
        CVexaDesignDoc doc(nullptr);
        doc.SetAutoUpdate(1);
        int asked = 0;
        std::string caption;
        if (r.button)
            PushModalScript([&](CWnd& w) {
                ++asked;
                caption = w.GetWindowText();
                // The box is ticked before the button, because the button ends the dialog.
                if (r.tick) w.Click(CAutoUpdateDlg::kIdDontAsk);
                w.Click(r.button);
            });
        doc.UpdateDocument(1, 1, 8, 1, r.promptSwitch);
        // Removes a script that was not used, so that it cannot answer a dialog of the next row.
        ClearModalScripts();
        EXPECT_EQ(asked, r.button ? 1 : 0);
        if (r.button) {
            EXPECT_EQ(caption, "Document update");
        }
        // The two settings are independent: Yes switches the update off, the ticked box switches
        // the question off, and No with the box ticked leaves the update on.
        EXPECT_EQ(doc.GetAutoUpdate(), r.autoAfter);
        EXPECT_EQ(doc.GetUpdatePrompt(), r.promptAfter);
        if (r.pagesAfter > 0) {
            EXPECT_EQ(doc.GetPageCount(), r.pagesAfter);
        } else {
            EXPECT_GT(doc.GetPageCount(), 2);
        }
        // Once switched off, the question does not come again.
        if (r.promptAfter == 0 && r.autoAfter == 1) {
            // Without the restart both readings of the second rebuild would be `ms`, it would seem
            // to take no time, and the missing question would prove nothing.
            clock.Restart();
            int again = 0;
            PushModalScript([&](CWnd& w) {
                ++again;
                w.Click(IDCANCEL);
            });
            doc.UpdateDocument(1, 1, 8, 1, 1);
            ClearModalScripts();
            EXPECT_EQ(again, 0);
        }
        SetTickSource(old);
    }
}

TEST(DesignReportBuilder, InsertKeepsPlaceOrderAndBlocksOfOnePlaceInInsertionOrder) {
    CVexaDesignDoc doc(nullptr);
    auto a = std::make_unique<CDesignDocText>(8, 3, "first");
    auto b = std::make_unique<CDesignDocText>(8, 3, "second");
    doc.InsertDocText(std::move(a), 8, 3);
    doc.InsertDocText(std::move(b), 8, 3);
    // Inserted last but belonging before chapter 8, so the order of the list must come from the
    // place and not from the time of insertion.
    doc.InsertDocText(std::make_unique<CDesignDocText>(7, 1), 7, 1);
    const auto& list = *doc.GetContentList();
    std::vector<std::string> tail;
    for (size_t i = list.size() - 3; i < list.size(); ++i) tail.push_back(list[i]->GetTitle());
    // The block for 7.1 was made without a title and has taken the standard one of its place. The
    // number is still 7.1 because no rebuild has renumbered it.
    EXPECT_EQ(tail, (std::vector<std::string>{"7.1    Moment-Axial Force Capacity", "first", "second"}));
    // With two blocks at one place the lookup gives the first one inserted.
    EXPECT_EQ(doc.GetDocText(8, 3)->GetTitle(), "first");
    // One call removes both blocks of the place; otherwise the lookup below would find "second".
    doc.RemoveDocText(8, 3);
    EXPECT_EQ(doc.GetDocText(8, 3), nullptr);
    EXPECT_EQ(doc.FindResOrder(8, 3), nullptr);
}

// The whole rebuilt report, block by block, against a golden dump whose block 1.1 and chapter-8
// lines were checked by hand (the database path stands as <DB>).
TEST_F(DesignReport, TheRebuiltReportEqualsItsGoldenDump) {
    MakeProject();
    CVexaDesignDoc doc(nullptr);
    ASSERT_TRUE(doc.OnOpenDocument(Path()));
    CDesignResOrder order;
    ConresOrderFromValues(kReinfOrder, order);
    doc.GetDesignDoc()->AddDesignResOrder(&order, 0);
    doc.SetAutoUpdate(1);
    doc.UpdateDocument(1, 1, 8, 1, 0);
    std::string dump = test::DumpDesignReport(*doc.GetDesignDoc());
    // The path holds the process number and changes from run to run, so it is replaced before the
    // comparison. The assertion also shows that the path is in the report at all.
    const size_t at = dump.find(Path());
    ASSERT_NE(at, std::string::npos);
    dump.replace(at, Path().size(), "<DB>");
    const std::string golden = VEXA_TEST_DATA + "/golden/design-report-rebuilt.dump";
    // With VEXA_WRITE_GOLDEN=1 the dump becomes the new golden file, and the comparison below then
    // passes by itself. The changed file has to be read through by hand. Binary mode keeps the
    // line ends as they are in the dump.
    if (const char* w = std::getenv("VEXA_WRITE_GOLDEN"); w && std::string(w) == "1")
        std::ofstream(golden, std::ios::binary) << dump;
    EXPECT_EQ(dump, test::ReadWholeFile(golden));
}

// vexa-batch --rebuild-report: the printed report shows block 1.1 written from the model; without
// the option a report that was never built is not printed (only its "No data" placeholders).
TEST_F(DesignReport, VexaBatchRebuildsTheReportBeforeItPrintsIt) {
    std::ofstream(dir / "proj.inp") << "PROJECT, 7, 105, 202, \"Beam\"\n";
    // The run without the option comes first: r.pdf does not exist yet, so its absence afterwards
    // means that nothing was printed. The checks after the loop read the PDF of the second run.
    for (const bool rebuild : {false, true}) {
        SCOPED_TRACE(rebuild);
        std::vector<std::string> args = {"--time", kTime, "--codes", "105,202", "--doc", "q.vmd"};
        if (rebuild) args.push_back("--rebuild-report");
        for (const std::string& a : {std::string("--design-report"), std::string("r.pdf"), std::string("proj.inp"),
                                     kExamples + "design-rc-beam.inp"})
            args.push_back(a);
        const auto run = test::RunBatch(args, dir);
        if (!rebuild) {
            EXPECT_EQ(run.exitCode, 5) << run.out << run.err;
            EXPECT_NE(run.err.find("has not been built"), std::string::npos) << run.err;
            EXPECT_FALSE(fs::exists(dir / "r.pdf"));
            continue;
        }
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const std::string text = PdfText(dir / "r.pdf");
        EXPECT_NE(text.find("Project no.:"), std::string::npos) << text;
        EXPECT_NE(text.find("NS-EN 1992-1-1:2004+NA:2008"), std::string::npos);
        // The name given with --doc appears as the database file, with its full path.
        EXPECT_NE(text.find((dir / "q.vmd").string()), std::string::npos);
    }
    // The rebuilt report prints on the pages its table of contents lists: the front page alone,
    // the contents on the next sheet, block 1.1 on the page the contents give it.
    const std::string contents = PdfText(dir / "r.pdf", false, 2);
    const size_t at = contents.find("Identification and Design Code");
    ASSERT_NE(at, std::string::npos) << contents;
    const size_t end = contents.find('\n', at);
    // Takes the number after the last blank of the line; stoi stops at the line end. This needs
    // contents without a page prefix, since a text like "A-7" is no number to stoi.
    const int listed = std::stoi(contents.substr(contents.find_last_of(' ', end) + 1));
    EXPECT_EQ(PdfText(dir / "r.pdf", false, 1).find("Table of Contents"), std::string::npos);
    // Numbering starts at 1 here, so the listed page can be used directly as the sheet of the PDF.
    EXPECT_NE(PdfText(dir / "r.pdf", false, listed).find("Project no.:"), std::string::npos) << listed;
}

// ---- The view

TEST_F(DesignReport, TheViewDrawsFramesHeadersAndTheGreyFrontPageAlone) {
    MakeProject();
    CVexaDesignDoc* doc = OpenInProgram();
    ASSERT_NE(doc, nullptr);
    CVexaDesignView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    doc->SetAutoUpdate(1);
    doc->UpdateDocument(1, 1, 8, 1, 0);
    // Set after the rebuild, so that exactly three pages are drawn however long the chapters came
    // out.
    doc->SetPageCount(3);
    CRecordDC dc;
    view->OnDraw(dc);
    const std::string dump = test::DumpPrimitives(dc);
    const std::string frame = " pen 0 2 646464 brush 0 ffffff";
    // Pages follow each other at 862: the first spans 20 to 862, a height of 842, and the second
    // starts at 20 + 862 = 882. The labels and the values of the header are two texts in the same
    // rectangle, line against line; the last value is empty because no responsible person is set.
    for (const std::string& line :
         {"rectangle (20,20) (615,862)" + frame, "rectangle (20,882) (615,1724)" + frame,
          "line (22,863) (616,863)" + frame, "line (616,863) (616,22)" + frame,
          std::string("text (90,910) \"VexaDesign 6\" font Arial -8 700"),
          std::string("textrect [501,910,586,963] fmt 512 \"Page:\\r\\nProject:\\r\\nDate:\\r\\nTime:\\r\\nResp.:\" font "
                      "Arial -8 700"),
          std::string("textrect [501,910,586,963] fmt 514 \"2\\r\\n7\\r\\n14/12-2026\\r\\n9:05\\r\\n\" font Arial -8 700"),
          "line (586,963) (90,963)" + frame})
        EXPECT_NE(dump.find(line + "\n"), std::string::npos) << line << "\n" << dump.substr(0, 3000);
    // The front page has no header: the program's name is written once per further page.
    size_t names = 0;
    for (size_t at = dump.find("\"VexaDesign 6\""); at != std::string::npos; at = dump.find("\"VexaDesign 6\"", at + 1))
        ++names;
    // Three pages less the front page.
    EXPECT_EQ(names, 2u);

    // The page count is still 3, but with automatic update off the view must draw the front page
    // alone, in grey and without the second frame or a header.
    doc->SetAutoUpdate(0);
    CRecordDC grey;
    view->OnDraw(grey);
    const std::string greyDump = test::DumpPrimitives(grey);
    EXPECT_NE(greyDump.find("rectangle (20,20) (615,862) pen 0 2 646464 brush 0 f0f0f0\n"), std::string::npos);
    EXPECT_EQ(greyDump.find("rectangle (20,882)"), std::string::npos);
    EXPECT_EQ(greyDump.find("VexaDesign 6\""), std::string::npos);
}

TEST_F(DesignReport, PrintingNumbersSheetsFromTheStartPageAndPreviewFollowsTheScroll) {
    MakeProject();
    CVexaDesignDoc* doc = OpenInProgram();
    ASSERT_NE(doc, nullptr);
    CVexaDesignView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    // Automatic update off: the question first; No cancels.
    answer = IDNO;
    CPrintInfo refused;
    EXPECT_FALSE(view->OnPreparePrinting(refused));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], CVexaDesignView::kAskUpdateBeforePrint);
    answer = IDYES;
    doc->SetStartPageNo(5);
    PrintRequest offered;
    // The request is copied before the path goes in, so `offered` holds what the program proposed.
    SetPrintDialogHandler([&](PrintRequest& r) {
        offered = r;
        r.path = (dir / "report.pdf").string();
        return true;
    });
    CPrintInfo info;
    ASSERT_TRUE(view->OnPreparePrinting(info));
    // Yes rebuilds the report for this printing and leaves the switch off.
    EXPECT_EQ(doc->GetAutoUpdate(), 0);
    const int count = doc->GetPageCount();
    ASSERT_GE(count, 3);
    // The dialog offers page numbers, not sheet numbers: from 5, `count` pages end at 5 + count -
    // 1.
    EXPECT_EQ(offered.minPage, 5);
    EXPECT_EQ(offered.maxPage, 4 + count);

    // Sheet 2 reads page 6 in 0.1 mm; the front page has no header.
    CRecordDC paper(DeviceKind::Printer, 600.0);
    // curPage is a page number as well: 6 - 5 + 1 = 2, the second sheet.
    info.curPage = 6;
    view->OnPrint(paper, info);
    const std::string dump = test::DumpPrimitives(paper);
    // On paper y grows upwards, so positions below the top edge are negative.
    EXPECT_NE(dump.find("text (185,-55) \"VexaDesign 6\" font Arial -28 700\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("textrect [1635,-55,1935,-240] fmt 514 \"6\\r\\n7\\r\\n14/12-2026\\r\\n9:05\\r\\n\""),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("line (1935,-240) (185,-240)"), std::string::npos);
    CRecordDC front(DeviceKind::Printer, 600.0);
    info.curPage = 5;
    view->OnPrint(front, info);
    EXPECT_EQ(test::DumpPrimitives(front).find("VexaDesign 6"), std::string::npos);
    // A prefix before the number, with every other header switch off.
    doc->SetPageNoPrefix("A-");
    doc->SetInclProjectNumber(0), doc->SetInclDate(0), doc->SetInclResponsible(0);
    CRecordDC prefixed(DeviceKind::Printer, 600.0);
    info.curPage = 12;
    view->OnPrint(prefixed, info);
    const std::string prefixedDump = test::DumpPrimitives(prefixed);
    // The label is left alone with the page: the time has gone along with the other lines, and
    // labels and values must shrink together to stay side by side.
    EXPECT_NE(prefixedDump.find("fmt 512 \"Page:\\r\\n\""), std::string::npos) << prefixedDump;
    EXPECT_NE(prefixedDump.find("fmt 514 \"A-12\\r\\n\""), std::string::npos);

    // The preview opens on the page under the scroll position and scrolls to the page it closed on.
    doc->SetStartPageNo(1);
    doc->SetAutoUpdate(1);
    doc->SetPageCount(10);
    // The view has to learn the new length first: ten pages give 10 * 862 + 20 = 8640 to scroll
    // over, and 2175 then lies within the range.
    view->OnUpdate(nullptr, 0);
    view->ScrollToPosition(CPoint(0, 2175));
    ASSERT_EQ(view->GetScrollPosition().y, 2175);
    CPreviewFrame* preview = app->GetMainFrame()->OpenPreview(*view);
    ASSERT_NE(preview, nullptr);
    // 2175 / 862 is 2.52: two pages lie above the scroll position, so the preview opens on the
    // third.
    EXPECT_EQ(preview->GetCurrentPageNo(), 3);
    CPrintInfo closed;
    closed.preview = true;
    closed.curPage = 7;
    CRecordDC unused;
    view->OnEndPrinting(unused, closed);
    // The top of page 7 lies six pages down: 6 * 862 = 5172.
    EXPECT_EQ(view->GetScrollPosition().y, 5172);
}

// The user's path: File Print of the report with automatic update on, into a PDF of every page.
TEST_F(DesignReport, FilePrintWritesEveryPageWithItsHeader) {
    MakeProject();
    CVexaDesignDoc* doc = OpenInProgram();
    ASSERT_NE(doc, nullptr);
    doc->SetAutoUpdate(1);
    doc->UpdateDocument(1, 1, 8, 1, 0);
    const fs::path pdf = dir / "report.pdf";
    SetPrintDialogHandler([&](PrintRequest& r) {
        r.path = pdf.string();
        return true;
    });
    Command(ID_FILE_PRINT);
    // With automatic update on, printing asks nothing beforehand.
    EXPECT_TRUE(boxes.empty());
    const std::string info = PdfText(pdf, true);
    const size_t pages = info.find("Pages:");
    ASSERT_NE(pages, std::string::npos) << info;
    // The 6 skips the letters of "Pages:", and atoi passes over the blanks before the number.
    EXPECT_EQ(std::atoi(info.c_str() + pages + 6), doc->GetPageCount()) << info;
    const std::string sheet2 = PdfText(pdf, false, 2);
    EXPECT_NE(sheet2.find("Page:"), std::string::npos) << sheet2;
    EXPECT_NE(sheet2.find("VexaDesign 6"), std::string::npos);
    // The page number stands at the right end of its header line.
    EXPECT_NE(sheet2.find(" 2\n"), std::string::npos);
}

// The user's path through chapter 5: the saved box project opened in the program, automatic
// update switched on with the tool button, then printed. The chapter equals the golden dump that
// the chapter's own tests check by hand.
TEST_F(DesignReport, TheToolButtonRebuildsTheBoxsCrossSectionsAndTheyPrint) {
    // Another model is saved under the name that Path() gives, so OpenInProgram opens it in place
    // of the beam.
    const auto run = test::RunBatch(
        {"--time", kTime, "--codes", "105,202", "--save", "p.vmd", kExamples + "box-shear-torsion.inp"}, dir);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    CVexaDesignDoc* doc = OpenInProgram();
    ASSERT_NE(doc, nullptr);
    // The button flips the switch, so it must be off first for the click to turn it on.
    doc->SetAutoUpdate(0);
    Command(CVexaDesignView::ID_AUTO_UPDATE_BUTTON);
    EXPECT_EQ(doc->GetAutoUpdate(), 1);
    std::string dump;
    // The layout of these lines, the "[5.n]" heads and the "| " in front, is that of the golden
    // file and has to change together with it.
    for (const auto& block : *doc->GetDesignDoc()->GetContentList())
        if (block->GetChapter() == 5) {
            dump += "[5." + std::to_string(block->GetPart()) + "]\n";
            for (const std::string& line : block->GetTextArray()) dump += "| " + line + "\n";
        }
    EXPECT_EQ(dump, test::ReadWholeFile(VEXA_TEST_DATA + "/golden/design-report-chapter5-box.dump"));

    const fs::path pdf = dir / "report.pdf";
    SetPrintDialogHandler([&](PrintRequest& r) {
        r.path = pdf.string();
        return true;
    });
    Command(ID_FILE_PRINT);
    const std::string text = PdfText(pdf);
    // The last word holds the letter Ø as its two UTF-8 bytes. The literal is split because a hex
    // escape takes in all hex digits that follow, and "12c150" would become part of it.
    for (const char* words : {"Cross Section Properties", "0.793214", "Web25", "1\xC3\x98" "12c150"})
        EXPECT_NE(text.find(words), std::string::npos) << words << "\n" << text;
}

// Keeps the hints in the order they arrive, so that a lost, doubled or swapped one shows.
class HintLog : public ISectionHintTarget {
public:
    void OnSectionHint(long hint) override { hints.push_back(hint); }
    std::vector<long> hints;
};

TEST_F(DesignReport, SectionHintsReachTheLatestSectionWindowOnlyWhileItLives) {
    MakeProject();
    CVexaDesignDoc* doc = OpenInProgram();
    ASSERT_NE(doc, nullptr);
    CVexaDesignView* view = ActiveView();
    HintLog window;
    view->SetSectionWindow(&window);
    const long section[] = {0x413, 0x415, 0x432, 0x433, 0x434};
    for (long h : section) doc->UpdateAllViews(nullptr, h);
    EXPECT_EQ(window.hints, std::vector<long>(std::begin(section), std::end(section)));
    // The view holds a bare pointer to the window and must drop it here; a later hint would
    // otherwise go to a window that no longer exists.
    view->SectionWindowDestroyed(&window);
    for (long h : section) doc->UpdateAllViews(nullptr, h);
    EXPECT_EQ(window.hints.size(), 5u);
    for (long h : {0x436L, 0L}) {
        SCOPED_TRACE(h);
        // The two rounds use different page counts, so the size of the first cannot pass for that
        // of the second: 4 pages give 3468, 6 give 5192.
        doc->SetPageCount(h ? 4 : 6);
        // The queue is emptied before the hint, so that earlier pending work is not taken for its
        // effect.
        while (PumpMessages()) {}
        doc->UpdateAllViews(nullptr, h);
        EXPECT_EQ(view->GetTotalSize(), CSize(595, doc->GetPageCount() * 862 + 20));
        EXPECT_TRUE(view->IsInvalid());
    }
}

// ---- Commands

class DesignCommands : public DesignReport {
protected:
    using SetAnswerFn = void (*)(int);
    using LastCallFn = int (*)(const char**);
    void SetUp() override {
        // The base comes first: it makes the folder into which MakeProject saves.
        DesignReport::SetUp();
        // Loading the same file twice in one process gives the same copy, so the answer set
        // through this handle is the one the program's dialog calls meet.
        m_stub = dlopen((VEXA_DESIGN_STUB_DLG_DIR + "/libIVexaDlg44.so").c_str(), RTLD_NOW);
        ASSERT_NE(m_stub, nullptr);
        setAnswer = reinterpret_cast<SetAnswerFn>(dlsym(m_stub, "VexaTestSetDesignAnswer"));
        lastCall = reinterpret_cast<LastCallFn>(dlsym(m_stub, "VexaTestLastDesignCall"));
        ASSERT_NE(setAnswer, nullptr);
        ASSERT_NE(lastCall, nullptr);
        MakeProject();
        doc = OpenInProgram(VEXA_DESIGN_STUB_DLG_DIR);
        ASSERT_NE(doc, nullptr);
        doc->SetAutoUpdate(1);
    }
    void TearDown() override {
        // The program closes here, before the test gives up its own hold on the library. The check
        // below is needed because TearDown also runs when SetUp stopped at a failed load.
        DesignReport::TearDown();
        if (m_stub) dlclose(m_stub);
    }
    // The report's block 1.1 shows the project's name when it was rebuilt with contents.
    std::string Name11() const { return doc->GetDocText(1, 1)->GetTextArray().at(2); }

    SetAnswerFn setAnswer = nullptr;
    LastCallFn lastCall = nullptr;
    CVexaDesignDoc* doc = nullptr;

private:
    void* m_stub = nullptr;
};

TEST_F(DesignCommands, SheetsRebuildTheWholeReportOnlyOnOk) {
    // `type` is the number under which the stub records the dialog, and `result` what the dialog
    // returns: 1 for OK, 2 for Cancel.
    const struct {
        int command, type, result;
        bool rebuilt;
    } rows[] = {
        {CVexaDesignView::ID_MATERIAL_DATA, 2, 1, true},
        {CVexaDesignView::ID_MATERIAL_DATA, 2, 2, false},
        {CVexaDesignView::ID_DESIGN_PARAMETERS, 3, 1, true},
        {CVexaDesignView::ID_DESIGN_PARAMETERS, 3, 2, false},
    };
    int n = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.command << " answers " << r.result);
        // A new name for each row. Setting it changes the model alone, so the block shows it only
        // if this command rebuilt the report; after a cancel the older name is still there.
        const std::string name = "Beam" + std::to_string(++n);
        doc->GetStructure()->SetName(name);
        setAnswer(r.result);
        Command(r.command);
        EXPECT_EQ(lastCall(nullptr), r.type);
        EXPECT_EQ(Name11().find(name) != std::string::npos, r.rebuilt) << Name11();
    }
}

TEST_F(DesignCommands, ReadInputRebuildsToChapterSevenAndTheErrorFileIsListed) {
    CDesignResOrder order;
    ConresOrderFromValues(kReinfOrder, order);
    doc->GetDesignDoc()->AddDesignResOrder(&order, 0);
    // A mark in chapter 8, which has an order and would be listed anew if the rebuild went past
    // chapter 7.
    doc->GetDocText(8, 5)->SetText(std::string("listing of before\r\n"));
    doc->GetStructure()->SetName("Read");
    doc->SetModifiedFlag(false);
    setAnswer(1);
    Command(CVexaDesignView::ID_READ_INPUT_FILE);
    EXPECT_EQ(lastCall(nullptr), 1);
    EXPECT_NE(Name11().find("Read"), std::string::npos);
    EXPECT_EQ(TextOf(*doc->GetDocText(8, 5)), "listing of before\r\n");
    // A file read may have changed anything: Exit must ask before the change is lost. A
    // cancelled dialog changes nothing.
    EXPECT_TRUE(doc->IsModified());
    doc->SetModifiedFlag(false);
    // A cancelled file dialog returns 0, unlike the sheets, which return 2.
    setAnswer(0);
    Command(CVexaDesignView::ID_READ_INPUT_FILE);
    EXPECT_FALSE(doc->IsModified());

    doc->GetStructure()->AddErrMessage("a line of the error file");
    std::string expected;
    doc->GetStructure()->LoadErrFileToString(&expected);
    // Makes sure that the expected text is not empty, since two empty texts would compare equal
    // below.
    ASSERT_NE(expected.find("a line of the error file"), std::string::npos);
    Command(CVexaDesignView::ID_VIEW_ERROR_FILE);
    const char* text = nullptr;
    EXPECT_EQ(lastCall(&text), 6);
    EXPECT_EQ(std::string(text), expected);
}

TEST_F(DesignCommands, SaveAndGenerateInputFileWriteWhereTheyShould) {
    std::vector<FileDialogRequest> asked;
    std::string chosen;
    // `chosen` is captured by reference: while it is empty the dialog counts as cancelled, and the
    // test sets it before a command to accept a file.
    SetFileDialogHandler([&](const FileDialogRequest& q, std::string& path) {
        asked.push_back(q);
        path = chosen;
        return !chosen.empty();
    });
    // The tool bar's save writes the document's own file without asking.
    doc->SetModifiedFlag(true);
    Command(CVexaDesignView::ID_SAVE_DOCUMENT);
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(doc->IsModified());

    Command(CVexaDesignView::ID_GENERATE_INPUT_FILE);  // cancelled
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(asked[0].open);
    EXPECT_EQ(asked[0].defaultExt, "inp");
    EXPECT_TRUE(boxes.empty());
    chosen = (dir / "generated.inp").string();
    Command(CVexaDesignView::ID_GENERATE_INPUT_FILE);
    // The program and the --write option of vexa-batch must write the same model to the same
    // characters.
    EXPECT_EQ(test::ReadWholeFile(dir / "generated.inp"), test::ReadWholeFile(dir / "first.inp"));
    EXPECT_TRUE(boxes.empty());
    // The folder does not exist, so the file cannot be written, and the one box must name it.
    chosen = (dir / "missing-folder" / "x.inp").string();
    Command(CVexaDesignView::ID_GENERATE_INPUT_FILE);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("x.inp"), std::string::npos) << boxes[0];
}

TEST_F(DesignCommands, ManualsAreEnabledByTheirFilesAndAFailedStartSaysSo) {
    CVexaDesignView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    view->SetManualBaseFolder(dir.string());
    fs::create_directories(dir / "Manuals");
    // The users' guide enables its item. App5_StochWind.pdf lying directly in Manuals does not
    // enable the item for wind.
    for (const char* f : {"VD_UsersGuide.pdf", "App5_StochWind.pdf"}) std::ofstream(dir / "Manuals" / f) << "%PDF";
    CMDIFrameWnd& main = *app->GetMainFrame();
    EXPECT_TRUE(main.QueryCmdUI(CVexaDesignView::ID_MANUAL_USERS_GUIDE).IsEnabled());
    EXPECT_FALSE(main.QueryCmdUI(CVexaDesignView::ID_MANUAL_COMMANDS).IsEnabled());
    EXPECT_FALSE(main.QueryCmdUI(CVexaDesignView::ID_MANUAL_STOCH_WIND).IsEnabled());
    std::vector<std::vector<std::string>> started;
    SetProcessStarter([&](const std::vector<std::string>& argv) {
        started.push_back(argv);
        // Reports a failed start without running a viewer, which leads to the message checked
        // below.
        return false;
    });
    Command(CVexaDesignView::ID_MANUAL_USERS_GUIDE);
    ASSERT_FALSE(started.empty());
    // The last argument of the first attempt is the full path of the manual.
    EXPECT_EQ(started[0].back(), (dir / "Manuals" / "VD_UsersGuide.pdf").string());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Klarer ikke åpne filen");
}

TEST_F(DesignCommands, TheMenuAndToolBarReachEveryCommandAndTheCapacityChartWindowOpens) {
    CMDIFrameWnd& main = *app->GetMainFrame();
    EXPECT_EQ(programtest::MenuBarLabels(main),
              (std::vector<std::string>{"File", "View", "Options", "Design", "Calculate", "Window", "Help"}));
    for (int command : {CVexaDesignView::ID_CAPACITY_CHART, CVexaDesignView::ID_CAPACITY_CHART_BUTTON}) {
        SCOPED_TRACE(command);
        boxes.clear();
        EXPECT_TRUE(main.QueryCmdUI(command).IsEnabled());
        int shown = 0;
        PushModalScript([&](CWnd& w) {
            // The cast holds because the window that runs this script is a dialog; its template
            // number tells which one opened.
            shown = static_cast<CDialog&>(w).GetTemplate().id;
            // The dialog is modal, so Command would not return before it is closed.
            w.PressKey(VK_ESCAPE);
        });
        Command(command);
        ClearModalScripts();
        EXPECT_EQ(shown, 157);
        EXPECT_TRUE(boxes.empty());
    }
    // Automatic update is the document's switch: the tool button flips it, and the menu item and
    // the button show it alike whichever was used.
    boxes.clear();
    const int menu = CVexaDesignView::ID_AUTO_UPDATE, button = CVexaDesignView::ID_AUTO_UPDATE_BUTTON;
    // The check is 0 or 1, so 1 - before is the flipped state, whichever one the document started
    // with.
    const int before = main.QueryCmdUI(menu).GetCheck();
    EXPECT_EQ(main.QueryCmdUI(button).GetCheck(), before);
    Command(button);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(main.QueryCmdUI(menu).GetCheck(), 1 - before);
    EXPECT_EQ(main.QueryCmdUI(button).GetCheck(), 1 - before);
    // The menu item turns back what the button did, which shows that both work on one switch and
    // not on two copies.
    Command(menu);
    EXPECT_EQ(main.QueryCmdUI(menu).GetCheck(), before);
    EXPECT_EQ(main.QueryCmdUI(button).GetCheck(), before);
}

}  // namespace
