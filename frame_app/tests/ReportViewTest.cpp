// The frame program's calculation report: the builder's outline, numbers, listings, result-order
// parts, plot parts, pages and table of contents on a new project and on the simple beam vexa-batch
// solved; and the report view driven headless: its drawing into the recording device, the slow
// rebuild's question, printing and preview, and its file and manual commands.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "frame_app/FrameApp.h"
#include "frame_app/shell/FrameResources.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "frame_app/shell/VexaFrameView.h"
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "model/Utility.h"
#include "persistence/base/VexaBase.h"
#include "platform/Clock.h"
#include "platform/DrawRecordDC.h"
#include "platform/Process.h"
#include "platform/ui/Dialog.h"
#include "reports/FrameDoc.h"
#include "reports/FrameResOrder.h"
#include "tests/support/BatchRun.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/PrimitiveDump.h"
#include "tests/support/ProgramShell.h"
#include "tests/support/TestPaths.h"

using namespace vx;
using namespace vx::programtest;
namespace fs = std::filesystem;

namespace {

const std::string kSimpleBeam = VEXA_TEST_DATA + "/../../examples/simple-beam-solve.inp";

std::string Title(const CVexaFrameDoc& doc, int chapter, int part) {
    const CFrameDocText* text = doc.FindText(chapter, part);
    return text ? text->GetTitle() : "(missing)";
}

std::string Text(const CVexaFrameDoc& doc, int chapter, int part) {
    std::string out;
    if (const CFrameDocText* text = doc.FindText(chapter, part)) text->GetText(out);
    return out;
}

// A project as File New leaves it without the start dialog: the layout reset, the default
// contents, the first rebuild.
void MakeNew(CVexaFrameDoc& doc) {
    doc.ResetReportLayout();
    doc.CreateDefaultContents();
    doc.RebuildReport(0, 0, 1, 1);
}

void AddPlot(CVexaFrameDoc& doc, int chapter, int part, const std::string& caption) {
    auto plot = std::make_unique<CFrameDocPlot>();
    plot->SetText(caption);
    doc.AddPlotToPart(chapter, part, std::move(plot));
}

// A folder of the test's own with the simple beam vexa-batch solved and saved as beam.vmd (and its
// command text written as batch.inp).
class SolvedBeam {
public:
    SolvedBeam() : dir(fs::temp_directory_path() / ("vexa-frame-report-" + std::to_string(getpid()))) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        result = test::RunBatch(
            {"--time", "2026-12-14T09:05:03", "--save", "beam.vmd", "--write", "batch.inp", kSimpleBeam}, dir);
    }
    ~SolvedBeam() { fs::remove_all(dir); }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    fs::path dir;
    test::BatchResult result;
};

using Boxes = vx::test::MessageBoxes;

// A clock whose first reading is 0 and every later one `step` ms on: a rebuild reads it at its
// start and at its end.
class SteppedTicks : public CTickSource {
public:
    explicit SteppedTicks(std::int64_t step) : m_step(step) {}
    std::int64_t Now() override { return m_reads++ == 0 ? 0 : m_step; }
    void WaitUntil(std::int64_t) override {}

private:
    std::int64_t m_step;
    int m_reads = 0;
};

}  // namespace

// ==== The builder

TEST(ReportBuilder, OutlinesNumbersAndFillsTheParts) {
    // A new project: the default outline alone, laid out as its front page.
    CVexaFrameDoc fresh;
    MakeNew(fresh);
    ASSERT_EQ(fresh.GetContentList()->size(), 18u);
    EXPECT_EQ(Title(fresh, 0, 1), "        VexaFrame analysis document");
    EXPECT_EQ(Title(fresh, 0, 2), "Table of contents");
    EXPECT_EQ(Title(fresh, 1, 1), "1.1   Project data");
    fresh.ResetReportLayout();  // as an open does, twice: nothing is added
    EXPECT_EQ(fresh.GetContentList()->size(), 18u);

    // Automatic update on: every chapter filled, numbers consecutive over the included parts.
    CVexaFrameDoc doc;
    MakeNew(doc);
    doc.SetAutoUpdate(1);
    doc.RebuildReport(0, 10, 1, 0);
    const struct {
        const char* what;
        int chapter, part;
        const char* title;
    } titles[] = {
        {"tendons after the spectra left out", 1, 14, "1.13  Tendon data"},
        {"buckling", 1, 15, "1.14  Buckling data"},
        {"chapter 4 follows chapter 1 when chapters 2 and 3 have no results", 4, 0, "2.0   Steel design"},
        {"steel sections", 4, 4, "2.4   Steel sections"},
    };
    for (const auto& t : titles) {
        SCOPED_TRACE(t.what);
        EXPECT_EQ(Title(doc, t.chapter, t.part), t.title);
    }
    EXPECT_EQ(Text(doc, 1, 7), "No data entered\r\n");  // no traffic lines
    EXPECT_EQ(Text(doc, 4, 4), "No data entered\r\n");
    EXPECT_EQ(doc.FindText(2, 0), nullptr);  // no results: no chapter 2
    EXPECT_NE(Text(doc, 1, 1).find("\r\n"), std::string::npos);

    // A plot in 1.5 moves to 1.19, which takes the next number; part flag 12 on adds the spectra.
    AddPlot(doc, 1, 5, "Model seen from above");
    ASSERT_EQ(doc.FindText(1, 5)->PlotCount(), 1);
    doc.RebuildReport(0, 10, 1, 0);
    EXPECT_EQ(doc.FindText(1, 5)->PlotCount(), 0);
    ASSERT_NE(doc.FindText(1, 19), nullptr);
    ASSERT_EQ(doc.FindText(1, 19)->PlotCount(), 1);
    EXPECT_EQ(doc.FindText(1, 19)->GetPlotArray()[0]->GetText(), "Model seen from above");
    EXPECT_EQ(Title(doc, 1, 19), "1.15  Geomtry plots");
    doc.SetGeometryPart(12, 1);
    doc.RebuildReport(0, 10, 1, 0);
    EXPECT_EQ(Title(doc, 1, 13), "1.13  User defined spectras");
    EXPECT_EQ(Title(doc, 1, 19), "1.16  Geomtry plots");

    // A displacement order placed in 2.4 without results: the no-results text.
    auto order = std::make_unique<CFrameResOrder>(2, 4);
    order->AddItemInterval(1, 11);
    order->AddLoadInterval(1, 2);
    doc.InsertResOrder(std::move(order));
    doc.RebuildReport(0, 10, 1, 0);
    EXPECT_EQ(Text(doc, 2, 4), "No results available\r\n");
}

TEST(ReportBuilder, ListsTheSolvedBeamsResultsAndNumbersWithoutAnExcludedChapter) {
    SolvedBeam beam;
    ASSERT_EQ(beam.result.exitCode, 0) << beam.result.out << beam.result.err;
    Boxes boxes;
    CVexaFrameDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(beam.Path("beam.vmd")));
    SetActiveDocument(nullptr);
    EXPECT_EQ(doc.GetContentList()->size(), 18u);
    auto order = std::make_unique<CFrameResOrder>(2, 4);
    order->AddItemInterval(1, 11);
    order->AddLoadInterval(1, 2);
    doc.InsertResOrder(std::move(order));
    doc.SetAutoUpdate(1);
    doc.RebuildReport(0, 10, 1, 0);
    EXPECT_EQ(doc.GetLoadcaseResultsFound(), 1);
    EXPECT_EQ(doc.GetLoadcombResultsFound(), 1);
    EXPECT_EQ(Title(doc, 2, 0), "2.0   Analysis results");
    // SOLVE without an analysis of the model's own.
    EXPECT_EQ(Title(doc, 2, 1), "2.1   Analysis input and run statistics");
    EXPECT_EQ(Title(doc, 2, 4), "2.3   Displacements");
    EXPECT_EQ(Title(doc, 3, 0), "3.0   Loadcombinations");
    const std::string listed = Text(doc, 2, 4);
    EXPECT_NE(listed, "No results available\r\n");
    // Mid-span (node 6) under the dead load: 5 q L^4 / (384 E I) = 5 * 10 * 10^4 / (384 * 30e6 *
    // 0.5 / 12) m = 1.0417 mm down; under the live load 4/10 of it, 0.4167 mm.
    EXPECT_NE(listed.find("    6    1    -0.000    -0.000    -1.042"), std::string::npos) << listed;
    EXPECT_NE(listed.find("    6    2    -0.000    -0.000    -0.417"), std::string::npos) << listed;
    EXPECT_NE(Text(doc, 3, 1).find("ULS dead + live"), std::string::npos) << Text(doc, 3, 1);

    // Chapter 1 left out: the results head is chapter 1.
    doc.SetInclGeometry(0);
    doc.RebuildReport(0, 10, 1, 0);
    EXPECT_EQ(Title(doc, 2, 0), "1.0   Analysis results");
    EXPECT_EQ(doc.FindText(1, 1)->GetInclude(), 0);
    EXPECT_TRUE(boxes.texts.empty()) << boxes.texts[0];
}

// The results the report lists may lie in the model base alone: a project whose own result store
// is empty still gets its results chapters while the base it is bound to is open and holds them.
TEST(ReportBuilder, TheModelBasesResultsCountWhileTheBaseIsOpen) {
    SolvedBeam beam;
    ASSERT_EQ(beam.result.exitCode, 0) << beam.result.out << beam.result.err;
    const test::BatchResult saved = test::RunBatch({"--open", "beam.vmd", "--base-save", "beam.GDD"}, beam.dir);
    ASSERT_EQ(saved.exitCode, 0) << saved.out << saved.err;
    Boxes boxes;
    CVexaFrameDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(beam.Path("beam.vmd")));
    SetActiveDocument(nullptr);
    doc.GetStructure()->GetMemResBasePtr()->DeleteAllResults();
    doc.SetAutoUpdate(1);
    doc.RebuildReport(0, 10, 1, 0);
    EXPECT_EQ(doc.GetLoadcaseResultsFound(), 0);
    EXPECT_EQ(doc.GetLoadcombResultsFound(), 0);
    CVexaBase& base = *doc.GetStructure()->GetDatabasePtr();
    base.SetBaseName(beam.Path("beam.GDD"));
    ASSERT_TRUE(base.OpenVexaBase()) << base.LastError();
    doc.RebuildReport(0, 10, 1, 0);
    base.CloseBase();
    EXPECT_EQ(doc.GetLoadcaseResultsFound(), 1);
    EXPECT_EQ(doc.GetLoadcombResultsFound(), 1);
    EXPECT_EQ(Title(doc, 2, 0), "2.0   Analysis results");
    EXPECT_TRUE(boxes.texts.empty()) << boxes.texts[0];
}

TEST(ReportBuilder, WritesTheTableOfContentsWithThePagesOfItsTexts) {
    CVexaFrameDoc doc;
    MakeNew(doc);
    // A new project lays out its front page alone: one page, and one page's height of scrolling.
    EXPECT_EQ(doc.GetPageCount(), 1);
    doc.ComputeScrollSizes();
    EXPECT_EQ(doc.GetScrollTotalSize().cy, 882);

    doc.SetAutoUpdate(1);
    doc.RebuildReport(0, 10, 1, 0);
    std::vector<std::string> lines = doc.FindText(0, 2)->GetTextArray();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(68, ' ') + "Page");
    EXPECT_EQ(lines[1], Format("%-57s%15s", "1.0   Frame geometry and applied loads", "3"));
    EXPECT_EQ(lines[2], Format("       %-50s%15s", "1.1   Project data", "3"));
    EXPECT_EQ(doc.FindText(1, 0)->GetStartPageNo(), 3);
    EXPECT_GE(doc.GetPageCount(), 3);

    doc.SetPageNoText("A-");
    doc.RebuildReport(0, 10, 1, 0);
    lines = doc.FindText(0, 2)->GetTextArray();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], "       " + Format("%-50s", "1.1   Project data") + std::string(12, ' ') + "A-3");
}

// The table of contents lists every chapter heading the report prints, in order, each numbered
// one on from the one before: none is skipped.
TEST(ReportBuilder, TheContentsListEveryChapterInOrder) {
    SolvedBeam beam;
    ASSERT_EQ(beam.result.exitCode, 0) << beam.result.out << beam.result.err;
    Boxes boxes;
    CVexaFrameDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(beam.Path("beam.vmd")));
    SetActiveDocument(nullptr);
    doc.SetAutoUpdate(1);
    doc.RebuildReport(0, 10, 1, 0);
    std::string contents;
    doc.FindText(0, 2)->GetText(contents);
    std::vector<std::string> chapters;
    for (const auto& text : *doc.GetContentList())
        if (text->GetInclude() && text->GetChapter() > 0 && text->GetPart() == 0) chapters.push_back(text->GetTitle());
    ASSERT_GE(chapters.size(), 3u) << contents;
    for (size_t i = 0; i < chapters.size(); ++i) {
        SCOPED_TRACE(chapters[i]);
        EXPECT_EQ(chapters[i].substr(0, 4), Format("%zu.0 ", i + 1));
        EXPECT_NE(contents.find(chapters[i]), std::string::npos) << contents;
    }

    // Without results the result chapters print nothing: the steel design follows as 2.0.
    CVexaFrameDoc fresh;
    MakeNew(fresh);
    fresh.SetAutoUpdate(1);
    fresh.RebuildReport(0, 10, 1, 0);
    contents.clear();
    fresh.FindText(0, 2)->GetText(contents);
    EXPECT_NE(contents.find("\r\n2.0   Steel design"), std::string::npos) << contents;
    EXPECT_EQ(contents.find("4.0   Steel design"), std::string::npos) << contents;
}

TEST(ReportBuilder, AsksAfterARebuildOfMoreThanFiveSeconds) {
    const struct {
        const char* what;
        std::int64_t ms;
        int answer;
        bool dontAsk;
        bool asked;
        int autoUpdate;
        int askWhenSlow;
    } rows[] = {
        {"6 s, Yes", 6000, IDOK, false, true, 0, 1},
        {"6 s, No", 6000, IDCANCEL, false, true, 1, 1},
        {"6 s, No, not again", 6000, IDCANCEL, true, true, 1, 0},
        {"5 s", 5000, IDOK, false, false, 1, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        CVexaFrameDoc doc;
        MakeNew(doc);
        doc.SetAutoUpdate(1);
        doc.RebuildReport(0, 10, 1, 0);
        const int pages = doc.GetPageCount();
        std::vector<std::string> asked;
        PushModalScript([&](CWnd& w) {
            auto& dlg = static_cast<CDialog&>(w);
            asked = {dlg.GetWindowText(), dlg.GetDlgItemText(1003)};
            EXPECT_EQ(dlg.IsDlgButtonChecked(2016), 0);
            if (r.dontAsk) dlg.Click(2016);
            dlg.Click(r.answer);
        });
        SteppedTicks ticks(r.ms);
        CTickSource* old = SetTickSource(&ticks);
        doc.RebuildReport(0, 0, 1, 1);
        SetTickSource(old);
        ClearModalScripts();
        if (r.asked)
            EXPECT_EQ(asked, (std::vector<std::string>{"Document update", "Switch off automatic update of document now?"}));
        else
            EXPECT_TRUE(asked.empty());
        EXPECT_EQ(doc.GetAutoUpdate(), r.autoUpdate);
        EXPECT_EQ(doc.GetAskWhenSlow(), r.askWhenSlow);
        // Switched off, the pages are laid out again: the front page alone.
        EXPECT_EQ(doc.GetPageCount(), r.autoUpdate ? pages : 1);
    }
}

// ==== The view, in the program

namespace {

class ReportView : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.InitInstance());
        app.GetDlgLibrary().Free();  // a new project is made unasked
        m_oldFiles = SetFileDialogHandler([this](const FileDialogRequest& request, std::string& path) {
            requests.push_back(request);
            if (answers.empty()) return false;
            path = answers.front();
            answers.erase(answers.begin());
            return true;
        });
    }
    void TearDown() override {
        SetFileDialogHandler(m_oldFiles);
        SetPrintDialogHandler({});
        boxes.answer = IDNO;  // the closing asks to save
        app.GetMainFrame()->ChooseMenuItem(ID_APP_EXIT);
        app.Run();
        app.ExitInstance();
    }
    CVexaFrameDoc* Active() { return dynamic_cast<CVexaFrameDoc*>(GetActiveDocument()); }
    CVexaFrameView* View() {
        CVexaFrameDoc* doc = Active();
        return doc && !doc->GetViews().empty() ? dynamic_cast<CVexaFrameView*>(doc->GetViews().front()) : nullptr;
    }
    CVexaFrameDoc* NewProject() {
        if (!Choose(app, ID_FILE_NEW)) return nullptr;
        return Active();
    }

    Boxes boxes;
    CVexaFrameApp app;
    std::vector<std::string> answers;
    std::vector<FileDialogRequest> requests;

private:
    FileDialogHandler m_oldFiles;
};

std::vector<std::string> Dump(const CRecordDC& dc, DrawPrimitive::Kind kind) {
    std::vector<std::string> out;
    for (const DrawPrimitive* p : dc.OfKind(kind)) out.push_back(test::DumpPrimitive(*p));
    return out;
}

}  // namespace

TEST_F(ReportView, ANewProjectShowsOnlyItsGreyFrontPage) {
    CVexaFrameDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(doc->GetAutoUpdate(), 0);
    EXPECT_EQ(View()->GetTotalSize(), CSize(595, 882));
    CRecordDC dc;
    View()->OnDraw(dc);
    const auto rects = dc.OfKind(DrawPrimitive::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0]->points, (std::vector<CPoint>{CPoint(20, 20), CPoint(615, 862)}));
    EXPECT_EQ(rects[0]->brush.color, RGB(240, 240, 240));
    EXPECT_EQ(rects[0]->pen.width, 2);
    EXPECT_EQ(rects[0]->pen.color, RGB(100, 100, 100));
    EXPECT_EQ(Dump(dc, DrawPrimitive::Line),
              (std::vector<std::string>{"line (22,863) (616,863) pen 0 2 646464 brush 0 f0f0f0",
                                        "line (616,863) (616,22) pen 0 2 646464 brush 0 f0f0f0"}));
    // Only the front page's text, on grey.
    for (const DrawPrimitive* t : dc.OfKind(DrawPrimitive::Text)) {
        EXPECT_EQ(t->text, "        VexaFrame analysis document");
        EXPECT_EQ(t->bkColor, RGB(240, 240, 240));
    }
}

TEST_F(ReportView, DrawsTheScreenHeaderOfEachPageFromTheModelsLogTime) {
    CVexaFrameDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    const int logged[6] = {2026, 12, 14, 9, 5, 3};
    doc->GetStructure()->SetLoggTime(logged);
    doc->GetStructure()->SetProjectNo(4711);
    doc->SetReportResponsible("KA");
    ASSERT_TRUE(Choose(app, ID_AUTO_UPDATE));
    ASSERT_EQ(doc->GetAutoUpdate(), 1);
    CRecordDC dc;
    View()->OnDraw(dc);
    std::vector<std::string> page2;
    for (const DrawPrimitive& p : dc.Primitives()) {
        const bool onPage2 =
            !p.points.empty() ? p.points[0].y >= 882 && p.points[0].y < 1744 : p.rect.top >= 882 && p.rect.top < 1744;
        if (onPage2 && p.kind != DrawPrimitive::Rectangle && p.font.faceName == "Arial" && p.font.height == -8)
            page2.push_back(test::DumpPrimitive(p));
    }
    const std::vector<std::string> want = {
        "text (90,910) \"VexaFrame 6\" font Arial -8 700",
        "textrect [260,910,501,963] fmt 16 \"\" font Arial -8 700",
        "textrect [501,910,586,963] fmt 0 \"Page:\\r\\nProject:\\r\\nDate:\\r\\nTime:\\r\\nResp.:\" font Arial -8 700",
        "textrect [501,910,586,963] fmt 2 \"2  \\r\\n4711  \\r\\n14/12-2026  \\r\\n9:05  \\r\\nKA  \" font Arial -8 "
        "700",
        "line (586,963) (90,963) pen 0 2 646464 brush 0 ffffff",
    };
    std::vector<std::string> got;
    for (const std::string& line : page2)
        if (line.rfind("text", 0) == 0 || line.rfind("line (586", 0) == 0) got.push_back(line);
    // The header's primitives come first on the page, before any text of the report.
    ASSERT_GE(got.size(), want.size());
    got.resize(want.size());
    EXPECT_EQ(got, want);
    // Automatic update on: white pages.
    EXPECT_EQ(dc.OfKind(DrawPrimitive::Rectangle)[0]->brush.color, RGB(255, 255, 255));
}

// The report ends on the last page that holds something: when the last text ends so near the
// foot of its page that the layout breaks after it, the screen draws no empty page after it, the
// scrolling stops there and the preview and the print range count no page more. The last text is
// given 1 to 80 lines, so that some of the lengths end in that closing break.
TEST_F(ReportView, EndsOnTheLastPageThatHoldsText) {
    SolvedBeam beam;
    ASSERT_EQ(beam.result.exitCode, 0) << beam.result.out << beam.result.err;
    ASSERT_NE(app.OpenDocumentFile(beam.Path("beam.vmd")), nullptr);
    CVexaFrameDoc* doc = Active();
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(Choose(app, ID_AUTO_UPDATE));
    ASSERT_EQ(doc->GetAutoUpdate(), 1);
    CFrameDocText* lastText = nullptr;
    for (const auto& t : *doc->GetContentList())
        if (t->GetInclude()) lastText = t.get();
    ASSERT_NE(lastText, nullptr);
    // Without a closing break the last page is the running page; with one, the page before it.
    auto lastPageOf = [](const CFrameDocText& t) { return t.GetStartPageNo() + t.GetPageCount() - 1; };
    int closingBreaks = 0, withBreak = 0;
    for (int n = 1; n <= 80; ++n) {
        std::string lines;
        for (int i = 1; i <= n; ++i) lines += Format("Line %d of the last part\r\n", i);
        lastText->SetText(lines);
        doc->LayoutPages();
        SCOPED_TRACE(n);
        EXPECT_EQ(doc->GetPageCount(), lastPageOf(*lastText));
        const auto& breaks = lastText->GetTextBreaks();
        if (!breaks.empty() && breaks.back() == static_cast<int>(lastText->GetTextArray().size())) {
            ++closingBreaks;
            if (!withBreak) withBreak = n;
        }
    }
    ASSERT_GT(closingBreaks, 0) << "no length ended in a closing break: the case is not shown";

    // The window with such a report: one page rectangle per page, the front page first, and text
    // of the report's parts (not the header's) on every page.
    std::string lines;
    for (int i = 1; i <= withBreak; ++i) lines += Format("Line %d of the last part\r\n", i);
    lastText->SetText(lines);
    doc->LayoutPages();
    const int pages = doc->GetPageCount();
    ASSERT_GE(pages, 3);
    doc->ComputeScrollSizes();
    EXPECT_EQ(doc->GetScrollTotalSize().cy, pages * CVexaFrameDoc::kScreenPageStep + 20);
    CRecordDC dc;
    View()->OnDraw(dc);
    EXPECT_EQ(dc.OfKind(DrawPrimitive::Rectangle).size(), static_cast<size_t>(pages));
    std::vector<int> textsOnPage(static_cast<size_t>(pages) + 1, 0);
    for (const DrawPrimitive* t : dc.OfKind(DrawPrimitive::Text)) {
        const int y = t->points.empty() ? t->rect.top : t->points[0].y;
        const int page = (y - 20) / CVexaFrameDoc::kScreenPageStep;
        const bool header = t->font.faceName == "Arial" && t->font.height == -8;
        if (!header && page >= 0 && page < pages) ++textsOnPage[static_cast<size_t>(page)];
    }
    for (int p = 0; p < pages; ++p) EXPECT_GT(textsOnPage[static_cast<size_t>(p)], 0) << "page " << p + 1;
    EXPECT_EQ(textsOnPage[static_cast<size_t>(pages)], 0);

    // The preview shows the same pages, and the last one prints the last lines.
    ASSERT_TRUE(Choose(app, ID_FILE_PRINT_PREVIEW));
    CPreviewFrame* preview = app.GetMainFrame()->GetPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetPageCount(), pages);
    preview->ChooseButton(AFX_ID_PREVIEW_CLOSE);
    CRecordDC paper(DeviceKind::Printer, 600.0, 4961, 7016);
    CPrintInfo info;
    info.curPage = doc->GetStartPageNo() + pages - 1;
    View()->OnPrepareDC(paper, &info);
    View()->OnPrint(paper, info);
    bool lastLine = false;
    for (const DrawPrimitive* t : paper.OfKind(DrawPrimitive::Text))
        lastLine |= t->text == Format("Line %d of the last part", withBreak);
    EXPECT_TRUE(lastLine);
}

TEST_F(ReportView, PrintsOnlyAfterTheQuestionAndPreviewsFromTheShownPage) {
    SolvedBeam beam;
    ASSERT_EQ(beam.result.exitCode, 0) << beam.result.out << beam.result.err;
    CDocument* opened = app.OpenDocumentFile(beam.Path("beam.vmd"));
    ASSERT_NE(opened, nullptr);
    CVexaFrameDoc* doc = Active();
    ASSERT_EQ(doc, opened);
    doc->SetReportResponsible("KA");
    const fs::path pdf = beam.dir / "report.pdf";
    int dialogs = 0;
    SetPrintDialogHandler([&](PrintRequest& q) {
        ++dialogs;
        q.path = pdf.string();
        return true;
    });

    // No: nothing printed, nothing changed.
    const int pagesBefore = doc->GetPageCount();
    boxes.answer = IDNO;
    ASSERT_TRUE(Choose(app, ID_FILE_PRINT));
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], CVexaFrameView::kPrintQuestion);
    EXPECT_EQ(dialogs, 0);
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_EQ(doc->GetAutoUpdate(), 0);
    EXPECT_EQ(doc->GetPageCount(), pagesBefore);

    // Yes: the report rebuilt and printed, automatic update off again.
    boxes.answer = IDYES;
    boxes.texts.clear();
    ASSERT_TRUE(Choose(app, ID_FILE_PRINT));
    EXPECT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(doc->GetAutoUpdate(), 0);
    const int pages = doc->GetPageCount();
    EXPECT_GE(pages, 4);
    ASSERT_TRUE(fs::exists(pdf));
    if (std::system("pdftoppm -v > /dev/null 2>&1") == 0) {
        const std::string cmd =
            Format("pdftoppm -r 10 -f 1 -l 1 '%s' '%s' 2>&1", pdf.c_str(), (beam.dir / "page").c_str());
        EXPECT_EQ(std::system(cmd.c_str()), 0);
        bool rendered = false;
        for (const auto& entry : fs::directory_iterator(beam.dir))
            rendered |= entry.path().filename().string().rfind("page-", 0) == 0;
        EXPECT_TRUE(rendered);
    }

    // Page 1 is the front page: no header. Page 2 against its golden primitive dump.
    doc->SetAutoUpdate(1);
    doc->RebuildReport(0, 10, 1, 0);
    const int logged[6] = {2026, 12, 14, 9, 5, 3};
    doc->GetStructure()->SetLoggTime(logged);
    auto printPage = [&](int page) {
        CRecordDC paper(DeviceKind::Printer, 600.0, 4961, 7016);
        CPrintInfo info;
        info.curPage = page;
        View()->OnPrepareDC(paper, &info);
        View()->OnPrint(paper, info);
        return test::DumpPrimitives(paper);
    };
    EXPECT_EQ(printPage(1).find("VexaFrame 6"), std::string::npos);
    const std::string dump = printPage(2);
    EXPECT_NE(dump.find("text (185,-55) \"VexaFrame 6\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"2\\r\\n0\\r\\n14/12-2026\\r\\n9:05\\r\\nKA\""), std::string::npos) << dump;
    const std::string golden = VEXA_TEST_DATA + "/../../frame_app/tests/data/simple-beam-report-page2.txt";
    if (std::getenv("VEXA_WRITE_GOLDEN")) std::ofstream(golden, std::ios::binary) << dump;
    EXPECT_EQ(dump, test::ReadWholeFile(golden));

    // The preview opens on the page at the top of the window, and the view follows it.
    View()->Resize(800, 600);
    View()->ScrollToPosition(CPoint(0, 3000));
    ASSERT_EQ(View()->GetScrollPosition().y, 3000);
    boxes.texts.clear();
    ASSERT_TRUE(Choose(app, ID_FILE_PRINT_PREVIEW));
    CPreviewFrame* preview = app.GetMainFrame()->GetPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetCurrentPage(), 4);
    EXPECT_EQ(View()->GetScrollPosition().y, 3 * 862);
    EXPECT_TRUE(boxes.texts.empty());
    preview->ChooseButton(AFX_ID_PREVIEW_CLOSE);
    // Numbered from 5: the preview shows the same pages, page 8 fourth.
    doc->SetStartPageNo(5);
    View()->ScrollToPosition(CPoint(0, 3000));
    ASSERT_TRUE(Choose(app, ID_FILE_PRINT_PREVIEW));
    preview = app.GetMainFrame()->GetPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetPageCount(), pages);
    EXPECT_EQ(preview->GetCurrentPage(), 4);
    EXPECT_EQ(View()->GetScrollPosition().y, 3 * 862);
    preview->ChooseButton(AFX_ID_PREVIEW_CLOSE);
}

TEST_F(ReportView, GeneratesTheCommandFileVexaBatchWritesAndOpensThePresentManuals) {
    SolvedBeam beam;
    ASSERT_EQ(beam.result.exitCode, 0) << beam.result.out << beam.result.err;
    ASSERT_NE(app.OpenDocumentFile(beam.Path("beam.vmd")), nullptr);
    answers = {beam.Path("generated.inp")};
    // The file's head is dated: the clock vexa-batch ran on.
    SetClock([] { return LocalTime{2026, 12, 14, 9, 5, 3}; });
    const bool chosen = Choose(app, ID_GENERATE_INPUT_FILE);
    SetClock({});
    ASSERT_TRUE(chosen);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].open);
    EXPECT_EQ(requests[0].defaultExt, "inp");
    EXPECT_EQ(requests[0].flags, unsigned(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
    EXPECT_EQ(requests[0].filters,
              (std::vector<std::pair<std::string, std::string>>{{"Input files (*.inp)", "*.inp"},
                                                                {"All files (*.*)", "*.*"},
                                                                {"Ascii backup files (*.bak)", "*.bak"}}));
    EXPECT_EQ(test::ReadWholeFile(beam.Path("generated.inp")), test::ReadWholeFile(beam.Path("batch.inp")));
    // Cancelled: nothing written.
    ASSERT_TRUE(Choose(app, ID_GENERATE_INPUT_FILE));
    EXPECT_EQ(requests.size(), 2u);

    // A manual beside the program's folder enables its item and opens; a missing one is greyed.
    const fs::path manuals = fs::path(VEXA_BIN_DIR).parent_path() / "Manuals";
    fs::create_directories(manuals);
    const fs::path log = manuals / "RevisionLog.pdf";
    std::ofstream(log) << "%PDF-1.4\n";
    std::vector<std::vector<std::string>> started;
    const ProcessStarter oldStarter = SetProcessStarter([&](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return true;
    });
    CMDIFrameWnd& main = *app.GetMainFrame();
    EXPECT_TRUE(main.QueryCmdUI(ID_REVISION_LOG).IsEnabled());
    EXPECT_FALSE(main.QueryCmdUI(ID_GETTING_STARTED).IsEnabled());
    if (!fs::exists(manuals / "App2_RefLines.pdf")) {
        EXPECT_FALSE(main.QueryCmdUI(ID_APP2_REFLINES).IsEnabled());
    }
    EXPECT_TRUE(main.QueryCmdUI(ID_ANALYSIS_FRAME).IsEnabled());  // opens the model window
    ASSERT_TRUE(Choose(app, ID_REVISION_LOG));
    ASSERT_EQ(started.size(), 1u);
    ASSERT_EQ(started[0].size(), 2u);
    EXPECT_EQ(fs::path(started[0][1]).filename(), "RevisionLog.pdf");
    EXPECT_EQ(fs::path(started[0][1]).parent_path().filename(), "Manuals");
    SetProcessStarter(oldStarter);
    fs::remove(log);
    EXPECT_FALSE(main.QueryCmdUI(ID_REVISION_LOG).IsEnabled());
}
