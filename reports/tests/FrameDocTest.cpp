// The frame report: the document's contents and copies, the text block's lines, pagination and
// drawing into the recording device, and the page layout's rectangles, title block and sheets.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include <memory>
#include <string>
#include <vector>

#include "model/FrameDrawAtt.h"
#include "model/Structure.h"
#include "persistence/base/VexaBase.h"
#include "platform/Clock.h"
#include "platform/DrawRecordDC.h"
#include "platform/ui/Print.h"
#include "reports/FrameDoc.h"
#include "reports/FrameResOrder.h"
#include "reports/VexaClassesDoc.h"
#include "tests/support/PrimitiveDump.h"

namespace {

using vx::CRect;
using vx::DrawPrimitive;

// Each line is width + 2 bytes long, since the "\r\n" is added after the x's: Lines(1000, 99) is
// 1000 lines of 101 bytes. The last line has its line end too, which matters because the splitter
// drops a last line without one.
std::string Lines(int count, int width) {
    std::string text;
    for (int i = 0; i < count; ++i) text += std::string(static_cast<size_t>(width), 'x') + "\r\n";
    return text;
}

// The default drawing rectangle of a sheet: 2,595 units high.
const CRect kPaperDraw(185, -280, 1935, -2875);

// The result holds pointers to the recorded primitives, not copies, so the device must outlive it.
// The tests ask again after sheet.Clear() instead of reading an old result.
std::vector<const DrawPrimitive*> Texts(const vx::CRecordDC& dc) { return dc.OfKind(DrawPrimitive::Text); }

// ---- the document ----------------------------------------------------------------------------------

TEST(FrameDocTest, ContentStaysOrderedAndCopiesAreDeep) {
    // The clock is fixed only while the document is constructed and is put back before the checks.
    // The date and time must therefore be stored by the constructor: a getter that read the clock
    // later would give the present day. Day, month and hour are unpadded, the minutes have two
    // digits.
    vx::SetClock([] { return vx::LocalTime{2024, 3, 12, 9, 5, 0}; });
    CFrameDoc doc;
    vx::SetClock({});
    EXPECT_EQ(doc.GetDate(), "12/3-2024");
    EXPECT_EQ(doc.GetTime(), "9:05");
    EXPECT_EQ(doc.GetPaperPlotHeight(), 1167);
    EXPECT_EQ(doc.m_PartsChapter1[12], 0);
    EXPECT_EQ(doc.m_PartsChapter1[11], 1);
    // The places are added out of order and (1, 5) twice. Both blocks of (1, 5) stay in the list,
    // and the lookup finds the one added first: the titles count T0, T1, T2 in the order of
    // adding, so GetDocText(1, 5) gives "T1".
    const int order[][2] = {{3, 0}, {1, 5}, {1, 5}, {0, 1}, {2, 19}};
    int n = 0;
    for (const auto& cp : order) {
        auto t = std::make_unique<CFrameDocText>(cp[0], cp[1], "T" + std::to_string(n++));
        doc.AddToContent(std::move(t), cp[0], cp[1]);
    }
    const int expected[][2] = {{0, 1}, {1, 5}, {1, 5}, {2, 19}, {3, 0}};
    ASSERT_EQ(doc.GetContentList()->size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ((*doc.GetContentList())[i]->GetChapter(), expected[i][0]);
        EXPECT_EQ((*doc.GetContentList())[i]->GetPart(), expected[i][1]);
    }
    EXPECT_EQ(doc.GetDocText(1, 5)->GetTitle(), "T1");
    EXPECT_EQ(doc.GetDocText(4, 0), nullptr);

    // The source is itself a copy, gets a figure, a line and a result order of its own, is copied
    // again and then destroyed. Everything read from the last copy after source.reset() must
    // belong to that copy; a pointer shared with the source would dangle here.
    auto source = std::make_unique<CFrameDoc>(doc);
    auto plot = std::make_unique<CFrameDocPlot>();
    plot->SetText("Span 1");
    source->GetDocText(3, 0)->AddPlot(std::move(plot));
    source->GetDocText(3, 0)->SetText("line\r\n");
    source->GetResOrderList()->push_back(std::make_unique<CFrameResOrder>());
    const CFrameDoc copy(*source);
    source.reset();
    ASSERT_EQ(copy.GetContentList()->size(), 5u);
    EXPECT_EQ(copy.GetDocText(3, 0)->GetPlotArray()[0]->GetText(), "Span 1");
    EXPECT_NE(copy.GetDocText(3, 0)->GetPlotArray()[0]->GetDrawAtt(), nullptr);
    EXPECT_EQ(copy.GetDocText(3, 0)->GetTextArray(), std::vector<std::string>{"line"});
    EXPECT_EQ(copy.GetResOrderList()->size(), 1u);

    // A setter hands back what it replaces.
    CFrameDoc other;
    // The replaced list comes back by value, so ownership of its blocks passes to the caller. It
    // is empty here because a default document has no blocks.
    CFrameDoc::ContentList old = other.SetContentList(CFrameDoc::ContentList{});
    EXPECT_TRUE(old.empty());
    auto plotB = std::make_unique<CFrameDocPlot>();
    // A new figure already holds drawing attributes, so even setting null hands back something
    // that is not null.
    EXPECT_NE(plotB->SetDrawAtt(nullptr), nullptr);
}

// ---- lines -------------------------------------------------------------------------------------------

TEST(FrameDocTextTest, TextSplitsIntoLines) {
    // Both "\r\n" and a lone "\n" end a line, and a line end at the very start gives an empty
    // first line. A line end at the close of the text opens no further line, and characters after
    // the last line end are dropped: "\nab\nc" gives "" and "ab", without the "c".
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"ab\r\ncd\r\n", {"ab", "cd"}},
        {"\r\nab\r\n", {"", "ab"}},
        {"\nab\nc", {"", "ab"}},
        {"  No data available \r\n\r\n", {"  No data available ", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CFrameDocText t;
        t.SetText(std::string(c.text));
        EXPECT_EQ(t.GetTextArray(), c.lines);
    }
    // A line of 119 characters or more is cut to 118 and the text goes on (list setters and AddText);
    // the one-string setter keeps it whole.
    const std::string longLine(130, 'y');
    const std::string text = "first\r\n" + longLine + "\r\nlast\r\n";
    CFrameDocText listed;
    // The list setter joins the lines of its strings in order, so "more" follows "last". Only the
    // 130-character line is shortened, and the rest of it does not spill into a line of its own.
    listed.SetText(std::vector<std::string>{text, "more\r\n"});
    EXPECT_EQ(listed.GetTextArray(), (std::vector<std::string>{"first", std::string(118, 'y'), "last", "more"}));
    CFrameDocText added;
    added.AddText(text);
    EXPECT_EQ(added.GetTextArray()[1].size(), 118u);
    CFrameDocText whole;
    whole.SetText(text);
    EXPECT_EQ(whole.GetTextArray()[1], longLine);
    // GetText appends to what the string already holds, here "x", and gives each line its "\r\n"
    // back, so the output after the "x" equals the text that was set.
    std::string out = "x";
    EXPECT_EQ(whole.GetText(out), 4);
    EXPECT_EQ(out, "x" + text);

    CFrameDocText big;
    // The text is handed out in chunks that end on whole lines. With 101 bytes a line a chunk
    // takes 322 lines, or 32,522 bytes: three full chunks hold 966 lines and the fourth the
    // remaining 34. A block without text adds no chunk at all.
    big.SetText(Lines(1000, 99));
    std::vector<std::string> chunks;
    big.GetTextList(chunks);
    ASSERT_EQ(chunks.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(chunks[i].size(), (i < 3 ? 322u : 34u) * 101u) << i;
    std::vector<std::string> none;
    CFrameDocText().GetTextList(none);
    EXPECT_TRUE(none.empty());
}

// ---- pagination --------------------------------------------------------------------------------------

TEST(FrameDocTextTest, PaginationTable) {
    const struct {
        const char* what;
        int lines, figures, plotHeight, textSize;
        double pos;
        int page;
        std::vector<int> textBreaks, plotBreaks;
        // An endPos of -1 means that the position is not checked for that case.
        double endPos;
        int endPage;
    } cases[] = {
        {"100 lines from the top", 100, 0, 0, 8, 0.0, 1, {59}, {}, -1, 2},
        {"150 lines from 0.5 on page 3", 150, 0, 0, 8, 0.5, 3, {28, 89, 150}, {}, 0.0, 6},
        {"10 lines and 3 figures of 300 points", 10, 3, 300, 8, 0.2, 1, {}, {1, 3}, 0.0, 3},
        {"a 700-point text font", 3, 0, 0, 700, 0.0, 1, {0, 1, 2, 3}, {}, 0.0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CFrameDocText t(1, 1, "Title");
        t.SetTextFontSize(c.textSize);
        t.SetText(Lines(c.lines, 10));
        for (int i = 0; i < c.figures; ++i) t.AddPlot(std::make_unique<CFrameDocPlot>());
        double pos = c.pos;
        int page = c.page;
        t.MakePageBreaks(kPaperDraw, c.plotHeight, &pos, &page, 0, 0);
        EXPECT_EQ(t.GetTextBreaks(), c.textBreaks);
        EXPECT_EQ(t.GetPlotBreaks(), c.plotBreaks);
        // The start page is the page passed in, even where the first break is at 0 and only the
        // title stands on that page.
        EXPECT_EQ(t.GetStartPageNo(), c.page);
        EXPECT_EQ(page, c.endPage);
        if (c.endPos >= 0) {
            EXPECT_EQ(pos, c.endPos);
        }
    }
    // An excluded block keeps position and page.
    CFrameDocText out(1, 2, "Out");
    out.SetText(Lines(10, 5));
    // The flag has to be set before pagination, as MakePageBreaks is what heeds it. The block then
    // gets no start page: it reads -10000 and not the 4 passed in.
    out.SetInclude(0);
    double pos = 0.3;
    int page = 4;
    out.MakePageBreaks(kPaperDraw, 0, &pos, &page, 1, 0);
    EXPECT_EQ(pos, 0.3);
    EXPECT_EQ(page, 4);
    EXPECT_EQ(out.GetStartPageNo(), -10000);
}

// No page holds nothing of its block: blank lines that end a block after a full page stay on it,
// and a break that only starts the next block on a new page adds no page of this one.
TEST(FrameDocTextTest, NoPageWithoutContent) {
    struct Case {
        const char* what;
        std::string text;
        int textSize;
        std::vector<int> textBreaks;
        // The page count is one plus the breaks, less a closing break at the line count, while
        // endPage counts every break. Breaks {0, 1, 2, 3} over three lines give 4 pages but end on
        // page 5. In the second case the blank lines are followed by text, so the break stays at
        // 59 and they move to page 2 with it.
        int pages, endPage;
    } cases[] = {
        // The closing break at 61 starts the next block on a new page; this one keeps one.
        {"59 lines fill the page; 2 blank lines after them", Lines(59, 10) + "\r\n\r\n", 8, {61}, 1, 2},
        {"59 lines, 2 blank, 1 more line", Lines(59, 10) + "\r\n\r\n" + Lines(1, 4), 8, {59}, 2, 2},
        {"one line a page: the closing break starts the next block", Lines(3, 4), 700, {0, 1, 2, 3}, 4, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CFrameDocText t(1, 1, "Title");
        t.SetTextFontSize(c.textSize);
        t.SetText(c.text);
        double pos = 0;
        int page = 1;
        t.MakePageBreaks(kPaperDraw, 0, &pos, &page, 0, 0);
        EXPECT_EQ(t.GetTextBreaks(), c.textBreaks);
        EXPECT_EQ(t.GetPageCount(), c.pages);
        EXPECT_EQ(page, c.endPage);
    }
}

// Figures are numbered by the chapter the title shows, on through the chapter's blocks: a block
// of chapter 7 printed as chapter 3 captions "Fig.3.n", and its second block goes on from the first.
TEST(FrameDocTextTest, FiguresAreNumberedByTheirChapterThroughItsBlocks) {
    // The chapter comes from the number in front of the title and not from the chapter field.
    // Chapter 3 counts 1 and 2 in "3.1" and goes on with 3 in "3.2"; the title without a number
    // falls back to chapter 7 and starts its own count at 1, as does chapter 4.
    struct Block {
        int chapter, part;
        const char* title;
        int figures;
    } blocks[] = {{7, 0, "3.0   Charts", 0}, {7, 1, "3.1   N-M", 2}, {7, 3, "3.2   Mx-My", 1},
                  {7, 5, "Miscellaneous", 1},  // no outline number: its block's own chapter
                  {8, 0, "4.0   Results", 0},   {8, 2, "4.1   Plots", 1}};
    // The texts own the blocks and the list only borrows them. Growing the vector moves the
    // owners, not the blocks, so the pointers taken in the loop stay good.
    std::vector<std::unique_ptr<CFrameDocText>> texts;
    std::vector<CDocTextBlock*> list;
    for (const Block& b : blocks) {
        texts.push_back(std::make_unique<CFrameDocText>(b.chapter, b.part, b.title));
        for (int i = 0; i < b.figures; ++i) {
            auto p = std::make_unique<CFrameDocPlot>();
            p->SetText("f");
            texts.back()->AddPlot(std::move(p));
        }
        list.push_back(texts.back().get());
    }
    // One call takes the whole list, in document order and before any drawing, since each block's
    // first figure number depends on the blocks before it. A block that is drawn without this step
    // counts from 1 in its own chapter, as the drawing test below shows.
    CDocTextBlock::NumberFiguresByChapter(list);
    CFrameDoc doc;
    CVexaClassesDoc withDoc(nullptr, &doc);
    std::vector<std::string> captions;
    for (const auto& t : texts) {
        vx::CRecordDC screen;
        t->DrawMe(&screen, withDoc.GetCTotalPageRect(), withDoc.GetCPageDrawRect(), 400, 200);
        for (const auto* p : Texts(screen))
            if (p->text.rfind("Fig.", 0) == 0) captions.push_back(p->text);
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Fig.3.1    f", "Fig.3.2    f", "Fig.3.3    f", "Fig.7.1    f",
                                                  "Fig.4.1    f"}));
}

// ---- drawing -----------------------------------------------------------------------------------------

TEST(FrameDocTextTest, ScreenAndSheetDrawing) {
    CVexaClassesDoc layout(nullptr, nullptr);
    CFrameDoc doc;
    CVexaClassesDoc withDoc(nullptr, &doc);
    CFrameDocText t(3, 2, "Loads");
    t.SetText(Lines(3, 4));
    for (const char* caption : {"a", "b", "c"}) {
        auto p = std::make_unique<CFrameDocPlot>();
        p->SetText(caption);
        t.AddPlot(std::move(p));
    }
    // Start page and position are set by hand here instead of by pagination. The screen shows all
    // pages below one another in one coordinate space, so a block starting on page 2 has its title
    // at y 1158, under the first page's drawing rectangle, which ends at 848.
    t.SetStartPageNo(2);
    t.SetStartPos(0.25);
    vx::CRecordDC screen;
    EXPECT_EQ(t.DrawMe(&screen, withDoc.GetCTotalPageRect(), withDoc.GetCPageDrawRect(), 400, 200), 1);
    auto texts = Texts(screen);
    // One title, three lines and three captions make seven texts; the check stops the test before
    // the indexing below could run past the end.
    ASSERT_GE(texts.size(), 7u);
    EXPECT_EQ(texts[0]->text, "Loads");
    EXPECT_EQ(texts[0]->points[0], vx::CPoint(90, 1158));
    EXPECT_EQ(texts[1]->points[0], vx::CPoint(90, 1182));
    EXPECT_EQ(texts[2]->points[0].y - texts[1]->points[0].y, 12);
    EXPECT_EQ(texts.back()->text, "Fig.3.3    c");

    // Printed: MM_LOMETRIC, title 31, text 28, lines 42 apart.
    CFrameDocText p(1, 1, "Listing");
    p.SetText(Lines(100, 10));
    double pos = 0;
    int page = 1;
    // DrawPageNo picks the lines of a sheet by the breaks, so pagination has to come first. The
    // break at 59 puts the title and 59 lines, 60 texts, on sheet 1 and the other 41 lines on
    // sheet 2.
    p.MakePageBreaks(kPaperDraw, 0, &pos, &page, 0, 0);
    vx::CRecordDC sheet(vx::DeviceKind::Printer, 600.0, 4961, 7016);
    p.DrawPageNo(&sheet, 1, withDoc.GetTotalPaperRect(), withDoc.GetPaperDrawRect(), 0, 0);
    texts = Texts(sheet);
    ASSERT_EQ(texts.size(), 60u);
    EXPECT_EQ(texts[0]->points[0], vx::CPoint(185, -280));
    EXPECT_EQ(texts[0]->font.height, -31);
    EXPECT_EQ(texts[1]->font.height, -28);
    // In MM_LOMETRIC y grows upwards, so lines further down have smaller values. The steps of 29
    // sample the first, middle and last line of the sheet: k = 58 stands at -364 - 2436 = -2800,
    // above the rectangle's bottom at -2875.
    for (int k = 0; k < 59; k += 29)
        EXPECT_EQ(texts[static_cast<size_t>(k) + 1]->points[0], vx::CPoint(185, -364 - 42 * k));
    sheet.Clear();
    p.DrawPageNo(&sheet, 2, withDoc.GetTotalPaperRect(), withDoc.GetPaperDrawRect(), 0, 0);
    texts = Texts(sheet);
    ASSERT_EQ(texts.size(), 41u);
    // The title is not repeated on a following sheet: the first line takes its place at the top of
    // the drawing rectangle.
    EXPECT_EQ(texts[0]->points[0], vx::CPoint(185, -280));
    EXPECT_EQ(sheet.GetMapMode(), vx::MM_TEXT);
}

// ---- the page layout ---------------------------------------------------------------------------------

TEST(VexaClassesDocTest, PageRectanglesFollowTheMargins) {
    struct Row {
        int top, bottom, left, right, header, footer;
        // D, H, T, G and F are the sheet's drawing, header, title, page-number and footer
        // rectangles, with y negative downwards. The page rectangles are the screen's, with y
        // positive downwards and a smaller scale.
        CRect D, H, T, G, F, pageD, pageT, pageF;
    };
    // The edges follow from the margins, as in the second row: left 300 - 65 = 235, right 2035 -
    // 150 = 1885, header top -(200 - 45) = -155, drawing top -(200 + 300 - 45) = -455, drawing
    // bottom -(2925 - 100 - 60) = -2765. The footer starts 40 below the drawing rectangle and ends
    // at the bottom margin, so a footer height of 0 puts its bottom edge above its top edge. The
    // title box starts 600 from the left edge, and the last 300 hold the page-number box.
    const Row rows[] = {
        {100,
         50,
         250,
         100,
         225,
         0,
         {185, -280, 1935, -2875},
         {185, -55, 1935, -240},
         {785, -55, 1635, -240},
         {1635, -55, 1935, -240},
         {185, -2915, 1935, -2875},
         {90, 112, 586, 848},
         {260, 48, 501, 101},
         {90, 859, 586, 848}},
        {200,
         100,
         300,
         150,
         300,
         60,
         {235, -455, 1885, -2765},
         {235, -155, 1885, -415},
         {835, -155, 1585, -415},
         {1585, -155, 1885, -415},
         {235, -2805, 1885, -2825},
         {104, 161, 572, 816},
         {274, 76, 487, 150},
         {104, 828, 572, 833}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.top);
        CFrameDoc doc;
        doc.SetTopMargin(r.top), doc.SetBottomMargin(r.bottom), doc.SetLeftMargin(r.left), doc.SetRightMargin(r.right);
        doc.SetHeaderHeight(r.header), doc.SetFooterHeight(r.footer);
        CVexaClassesDoc l(nullptr, &doc);
        EXPECT_EQ(l.GetPaperDrawRect(), r.D);
        EXPECT_EQ(l.GetPaperHeaderRect(), r.H);
        EXPECT_EQ(l.GetPaperTitleRect(), r.T);
        EXPECT_EQ(l.GetPaperPaginRect(), r.G);
        EXPECT_EQ(l.GetPaperFooterRect(), r.F);
        EXPECT_EQ(l.GetCPageDrawRect(), r.pageD);
        EXPECT_EQ(l.GetCPageTitleRect(), r.pageT);
        EXPECT_EQ(l.GetPageFooterRect(), r.pageF);
    }
}

TEST(VexaClassesDocTest, SheetHasTheTitleBlockButTheFrontPage) {
    // The structure takes its time while the clock is fixed; the sheet is printed after the clock
    // is put back and must still show 14/12-2026 and 9:05.
    vx::SetClock([] { return vx::LocalTime{2026, 12, 14, 9, 5, 3}; });
    CStructure s(2);
    s.SetAppVersion("VexaFrame 4.4");
    s.SetLoggTime(nullptr);
    vx::SetClock({});
    CFrameDoc& doc = *s.GetFrameDocPtr();
    doc.SetInclFrontPage(0);
    doc.SetResponsible(std::string(60, 'r'));
    auto block = std::make_unique<CFrameDocText>(1, 1, "Listing");
    block->SetText(Lines(5, 10));
    doc.AddToContent(std::move(block), 1, 1);
    // Pagination gives the block its start page before printing, so that it falls on sheet 1.
    double pos = 0;
    int page = 1;
    (*doc.GetContentList())[0]->MakePageBreaks(kPaperDraw, 0, &pos, &page, 0, 0);
    // Without a document of its own the layout works with the structure's frame document, which is
    // why the settings made on doc show on the sheet.
    CVexaClassesDoc layout(&s, nullptr);
    vx::CPrintInfo info;
    info.curPage = 1;
    vx::CRecordDC sheet(vx::DeviceKind::Printer, 600.0, 4961, 7016);
    layout.Print(&sheet, &info);
    const auto texts = Texts(sheet);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0]->text, "VexaFrame 4.4");
    EXPECT_EQ(texts[0]->points[0], vx::CPoint(185, -55));
    EXPECT_EQ(texts[0]->font.height, -28);
    const DrawPrimitive *labels = nullptr, *values = nullptr;
    // Labels and values are two texts in the same page-number rectangle, told apart only by
    // DT_RIGHT. Their lines pair up by position, so a line left out of one must be left out of the
    // other. The 60 letters of the responsible person are cut to 39.
    for (const DrawPrimitive* b : sheet.OfKind(DrawPrimitive::TextRect)) {
        if (b->rect != CRect(1635, -55, 1935, -240)) continue;
        (b->format & vx::DT_RIGHT ? values : labels) = b;
    }
    ASSERT_TRUE(labels && values);
    EXPECT_EQ(labels->text, "Page:\r\nProject:\r\nDate:\r\nTime:\r\nResp.:");
    EXPECT_EQ(values->text, "1\r\n0\r\n14/12-2026\r\n9:05\r\n" + std::string(39, 'r'));
    const auto lines = sheet.OfKind(DrawPrimitive::Line);
    ASSERT_FALSE(lines.empty());
    // The rule under the title block runs from right to left along the header rectangle's bottom
    // edge.
    EXPECT_EQ(lines[0]->points, (std::vector<vx::CPoint>{{1935, -240}, {185, -240}}));

    // With the front page on, sheet 1 counts as the front page. It loses the whole title block, so
    // the block's own title becomes the first text.
    doc.SetInclFrontPage(1);
    sheet.Clear();
    layout.Print(&sheet, &info);
    EXPECT_TRUE(sheet.OfKind(DrawPrimitive::TextRect).empty());
    EXPECT_EQ(Texts(sheet)[0]->text, "Listing");
}

// Printing a sheet opens the project's model and result bases for it and closes what it opened;
// a base that does not open stops nothing, and a base its owner holds open stays open.
TEST(VexaClassesDocTest, PrintingOpensTheProjectsBasesAndClosesWhatItOpened) {
    namespace fs = std::filesystem;
    // The process id in the folder's name keeps test runs at the same time from deleting each
    // other's files.
    const fs::path dir = fs::temp_directory_path() / ("vexa-print-bases-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    CStructure s(2);
    CFrameDoc& doc = *s.GetFrameDocPtr();
    doc.SetInclFrontPage(0);
    CVexaBase model(2), results(2);
    model.SetBaseNo(1);
    // No file of this name is created, so opening the model base must fail. The result base is
    // created and closed again, so it exists on disk and can be opened.
    model.SetBaseName((dir / "missing.GDD").string());
    results.SetBaseNo(2);
    ASSERT_TRUE(results.OpenNewBase((dir / "results").string())) << results.LastError();
    ASSERT_TRUE(results.CloseBase());
    s.SetDatabasePtr(&model);
    s.SetResBasePtr(&results);
    CVexaClassesDoc layout(&s, nullptr);
    vx::CPrintInfo info;
    info.curPage = 1;
    vx::CRecordDC sheet(vx::DeviceKind::Printer, 600.0, 4961, 7016);
    layout.Print(&sheet, &info);
    EXPECT_FALSE(Texts(sheet).empty()) << "the sheet is printed though the model base does not open";
    EXPECT_FALSE(model.LastError().empty()) << "the model base was asked to open";
    EXPECT_FALSE(model.IsBaseOpen());
    EXPECT_FALSE(results.IsBaseOpen());
    // Here the owner opens the base before printing, so Print has to tell a base it found open
    // from one it opened itself and close only the latter.
    ASSERT_TRUE(results.OpenVexaBase());
    sheet.Clear();
    layout.Print(&sheet, &info);
    EXPECT_TRUE(results.IsBaseOpen()) << "its owner's open base stays open";
    results.CloseBase();
    // The bases are declared after the structure and so are destroyed before it; clearing the
    // pointers keeps the structure from holding dangling ones while it is destroyed.
    s.SetDatabasePtr(nullptr);
    s.SetResBasePtr(nullptr);
    fs::remove_all(dir);
}

// The title block's two texts, on a sheet and on a screen page, with and without the date (which
// brings the time with it); on the screen each value is followed by two spaces.
TEST(VexaClassesDocTest, TitleBlockLabelsAndValues) {
    CFrameDoc doc;
    doc.SetPageNoText("p.");
    // A value longer than the sheet's 40-byte buffer, whose 40th byte lies inside a character.
    doc.SetResponsible(std::string(38, 'r') + "\xC3\xA6tail");
    CVexaClassesDoc layout(nullptr, &doc);
    // On the screen the two spaces come after the value's line break, so they stand at the start
    // of the next value's line, and only the last value shows them at its end.
    const struct {
        bool paper;
        int inclDate;
        const char* labels;
        std::string values;
    } rows[] = {
        {true, 1,
         "Page:\r\nProject:\r\nDate:\r\nTime:\r\nResp.:", "p.3\r\n7\r\n1/2-2025\r\n8:04\r\n" + std::string(38, 'r')},
        {true, 0, "Page:\r\nProject:\r\nResp.:", "p.3\r\n7\r\n" + std::string(38, 'r')},
        {false, 1, "Page:\r\nProject:\r\nDate:\r\nTime:\r\nResp.:",
         "p.3\r\n  7\r\n  1/2-2025\r\n  8:04\r\n  " + std::string(38, 'r') + "\xC3\xA6tail  "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.labels);
        // The layout is built once, before the flag is changed, so it has to read the flag from
        // the document at each drawing.
        doc.SetInclDate(row.inclDate);
        vx::CRecordDC dc;
        const CRect header(10, 10, 400, 60), title(100, 10, 300, 60), pagin(300, 10, 400, 60);
        if (row.paper)
            layout.DrawPaperHeader(&dc, header, title, pagin, "p.", 3, 7, "1/2-2025", "8:04", doc.GetResponsible());
        else
            layout.DrawPageHeader(&dc, header, title, pagin, "p.", 3, 7, "1/2-2025", "8:04", doc.GetResponsible());
        const auto boxes = dc.OfKind(DrawPrimitive::TextRect);
        ASSERT_EQ(boxes.size(), 3u);
        EXPECT_EQ(boxes[0]->rect, title);
        EXPECT_EQ(boxes[1]->text, row.labels);
        EXPECT_EQ(boxes[2]->text, row.values);
        EXPECT_EQ(boxes[2]->format & vx::DT_RIGHT, vx::DT_RIGHT);
    }
}

// The screen shows the blocks up to the first that starts past page 38.
TEST(VexaClassesDocTest, ScreenPagesEndAtPage38) {
    CFrameDoc doc;
    // B2 starts on page 39 and ends the drawing, so B3 is not shown either, although it starts on
    // page 2. The loop stops rather than skips, which relies on the blocks standing in page order.
    const int starts[] = {1, 38, 39, 2};
    for (int i = 0; i < 4; ++i) {
        auto block = std::make_unique<CFrameDocText>(1, i + 1, "B" + std::to_string(i));
        block->SetStartPageNo(starts[i]);
        doc.AddToContent(std::move(block), 1, i + 1);
    }
    CVexaClassesDoc layout(nullptr, &doc);
    vx::CRecordDC dc;
    layout.DrawDocumentContents(&dc);
    std::vector<std::string> titles;
    for (const DrawPrimitive* t : Texts(dc)) titles.push_back(t->text);
    EXPECT_EQ(titles, (std::vector<std::string>{"B0", "B1"}));
}

}  // namespace
