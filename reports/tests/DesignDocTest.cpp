// The design report: its outline with titles, fonts and "No data" texts, what it includes, the
// result orders of chapter 8 with their blocks, the design block's pagination against the frame
// block's and its line limit, and the link to OUTPUT, CONRES: an order the report keeps lists
// what the OUTPUT line of the same values lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "command/OutputConres.h"
#include "platform/Clock.h"
#include "reports/DesignDoc.h"
#include "reports/FrameDocText.h"
#include "reports/design_listings/DesignResOrder.h"
#include "tests/support/CommandFixture.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

// The default drawing rectangle of a sheet: 2,595 units high.
const vx::CRect kPaperDraw(185, -280, 1935, -2875);

std::vector<std::pair<int, int>> Places(const CDesignDoc& doc) {
    std::vector<std::pair<int, int>> out;
    for (const auto& t : *doc.GetContentList()) out.emplace_back(t->GetChapter(), t->GetPart());
    return out;
}

// ---- the outline -------------------------------------------------------------------------------

TEST(DesignDocTest, OutlineHoldsTheBlocksOfChapters0To6InTableOrder) {
    vx::SetClock([] { return vx::LocalTime{2024, 3, 12, 9, 5, 0}; });
    const CDesignDoc doc(1);
    vx::SetClock({});
    EXPECT_EQ(CDesignDoc::Date(), CDesignDoc::Date());  // the clock's now, whatever it is
    EXPECT_EQ(doc.GetDateText(), "12/3-2024");
    EXPECT_EQ(doc.GetTimeText(), "9:05");
    const std::vector<std::pair<int, int>> outline = {
        {0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4},
        {4, 0}, {4, 1}, {4, 2}, {5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}, {6, 0}, {6, 1}, {6, 2}};
    EXPECT_EQ(Places(doc), outline);
    // Headings and the front matter hold no lines; every other block of the outline "No data".
    for (const auto& t : *doc.GetContentList()) {
        SCOPED_TRACE(t->GetTitle());
        const bool empty = t->GetPart() == 0 || t->GetChapter() == 0;
        const std::vector<std::string> noData = {"  No data available ", ""};
        EXPECT_EQ(t->GetTextArray(), empty ? std::vector<std::string>() : noData);
        EXPECT_EQ(t->GetInclude(), 1);
    }
    EXPECT_EQ(doc.GetChapAndPart(1, 0)->GetTextArray().size(), 0u);
    EXPECT_EQ(doc.GetChapAndPart(1, 1)->GetTextArray().size(), 2u);
    EXPECT_EQ(doc.GetChapAndPart(5, 7), nullptr);
    EXPECT_TRUE(CDesignDoc().GetContentList()->empty());
}

TEST(DesignDocTest, TitlesAndFontsOfTheOutline) {
    struct Row {
        int chapter, part;
        const char* title;
        const char* titleFont;
        int titleSize, titleWeight;
        const char* textFont;
        int textSize, textWeight;
    };
    const Row rows[] = {
        {0, 1, "             VexaDesign Document", "Arial", 24, 700, "Arial", 12, 700},
        {0, 2, "Table of Contents", "Arial", 9, 700, "Courier New", 8, 500},
        {1, 0, "1.0    Project Data", "Arial", 12, 700, "Courier New", 8, 500},
        {2, 1, "2.1    Concrete", "Arial", 9, 700, "Courier New", 8, 500},
        {5, 7, "5.7    Cross Section Plots", "Arial", 9, 700, "Courier New", 8, 500},
        {8, 0, "8.0    Results from Design Calculations", "Arial", 12, 700, "Courier New", 8, 500},
        {8, 10, "8.10   Torsion Areas", "Arial", 9, 700, "Courier New", 8, 500},
        {8, 11, "8.11   Section Forces", "Arial", 9, 700, "Courier New", 8, 500},
        {9, 1, "Miscellaneous", "Arial", 9, 700, "Courier New", 8, 500},
        {8, 12, "Miscellaneous", "Arial", 9, 700, "Courier New", 8, 500},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.title);
        const CDesignDocText t(r.chapter, r.part);
        EXPECT_EQ(t.GetTitle(), r.title);
        EXPECT_EQ(t.GetTitleFontName(), r.titleFont);
        EXPECT_EQ(t.GetTitleFontSize(), r.titleSize);
        EXPECT_EQ(t.GetTitleFontWeight(), r.titleWeight);
        EXPECT_EQ(t.GetTextFontName(), r.textFont);
        EXPECT_EQ(t.GetTextFontSize(), r.textSize);
        EXPECT_EQ(t.GetTextFontWeight(), r.textWeight);
    }
    // A block of its own title, and a new block, title in 8 points and no fonts of the outline.
    const CDesignDocText own(0, 1, "Cover");
    EXPECT_EQ(own.GetTitle(), "Cover");
    EXPECT_EQ(own.GetTitleFontSize(), 8);
    EXPECT_EQ(own.GetTextFontName(), "Courier New");
    EXPECT_EQ(CDesignDocText().GetTitleFontSize(), 8);
    EXPECT_EQ(CDesignDocText().GetTitle(), "");
}

TEST(DesignDocTest, IncludeFlagsOfBothConstructors) {
    const CDesignDoc outline(1), empty;
    EXPECT_EQ(outline.GetDocNo(), 1);
    EXPECT_EQ(CDesignDoc(4).GetDocNo(), 4);
    EXPECT_EQ(empty.GetDocNo(), 1);
    const int chapters[] = {1, 1, 1, 0, 1, 0, 1, 1, 1};
    for (int c = 1; c <= 9; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(outline.GetInclChap(c), chapters[c - 1]);
        EXPECT_EQ(empty.GetInclChap(c), chapters[c - 1]);
        EXPECT_EQ(outline.GetInclChapAndPart(c, 0), chapters[c - 1]);
        for (int p = 1; p <= 12; ++p) {
            const bool outlineOff =
                (c == 2 && p == 3) || (c == 3 && p == 4) || (c == 5 && p == 2) || (c == 5 && p >= 4 && p <= 6);
            const bool emptyOff = c == 5 && p >= 2 && p <= 6;
            EXPECT_EQ(outline.GetInclChapAndPart(c, p), outlineOff ? 0 : 1) << p;
            EXPECT_EQ(empty.GetInclChapAndPart(c, p), emptyOff ? 0 : 1) << p;
        }
    }
    CDesignDoc doc(1);
    doc.SetInclFrontPage(0);
    // Chapter 0: part 0 the front page, part 1 the contents (whose block is (0, 2)), other parts 0.
    const struct {
        int chapter, part, flag;
    } gets[] = {{0, 0, 0}, {0, 1, 1}, {0, 2, 0}, {10, 0, 0}, {1, 13, 0}, {-1, 0, 0}, {1, -1, 0}};
    for (const auto& g : gets) EXPECT_EQ(doc.GetInclChapAndPart(g.chapter, g.part), g.flag) << g.chapter << g.part;
    // The setters leave chapter 0 and places outside the table alone.
    doc.SetInclChap(0, 1);
    doc.SetInclChapAndPart(0, 0, 1);
    doc.SetInclChapAndPart(0, 1, 0);
    doc.SetInclChapAndPart(1, 13, 0);
    doc.SetInclChapAndPart(10, 1, 0);
    EXPECT_EQ(doc.GetInclFrontPage(), 0);
    EXPECT_EQ(doc.GetInclTableOfCont(), 1);
    doc.SetInclChapAndPart(4, 0, 1);
    EXPECT_EQ(doc.GetInclChap(4), 1);
    // What the printed report shows: chapter 0 part 1 by the front page, part 2 by the contents.
    EXPECT_EQ(doc.PrintsChapAndPart(0, 1), 0);
    EXPECT_EQ(doc.PrintsChapAndPart(0, 2), 1);
    EXPECT_EQ(doc.PrintsChapAndPart(6, 1), 0);  // chapter 6 is off
    EXPECT_EQ(doc.PrintsChapAndPart(5, 2), 0);
    EXPECT_EQ(doc.PrintsChapAndPart(5, 3), 1);
}

// ---- the result orders -------------------------------------------------------------------------

CDesignResOrder Order(int part, int item = 0) {
    CDesignResOrder o;
    o.SetItemCode(item);
    o.SetChap(8);
    o.SetPart(part);
    return o;
}

TEST(DesignDocTest, ResultOrdersStayInPartOrderWithTheirBlocks) {
    CDesignDoc doc(1);
    // The second order of part 3 lists another item.
    const int rows[][2] = {{11, 0}, {3, 0}, {3, 4}, {7, 0}};
    for (const auto& row : rows) {
        CDesignResOrder o = Order(row[0], row[1]);
        EXPECT_EQ(doc.AddDesignResOrder(&o, 0), 1);
    }
    std::vector<int> parts;
    for (const auto& o : *doc.GetResOrderList()) parts.push_back(o->GetPart());
    EXPECT_EQ(parts, (std::vector<int>{3, 7, 11}));
    // The second part-3 order replaced the first.
    EXPECT_EQ((*doc.GetResOrderList())[0]->GetItemCode(), 4);
    auto places = Places(doc);
    ASSERT_EQ(places.size(), 30u);
    const std::vector<std::pair<int, int>> chapter8 = {{8, 0}, {8, 3}, {8, 7}, {8, 11}};
    const std::vector<std::pair<int, int>> last(places.begin() + 26, places.end());
    EXPECT_EQ(last, chapter8);
    EXPECT_EQ(doc.GetChapAndPart(8, 11)->GetTitle(), "8.11   Section Forces");
    // A chapter-0 or null order is refused.
    CDesignResOrder none;
    EXPECT_EQ(doc.AddDesignResOrder(&none, 0), 0);
    EXPECT_EQ(doc.AddDesignResOrder(nullptr, 0), 0);
    EXPECT_EQ(doc.GetResOrderList()->size(), 3u);
    // The copy owns copies of every order and block.
    auto copy = std::make_unique<CDesignDoc>(doc);
    ASSERT_EQ(copy->GetResOrderList()->size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NE((*copy->GetResOrderList())[i].get(), (*doc.GetResOrderList())[i].get());
        EXPECT_EQ((*copy->GetResOrderList())[i]->GetPart(), (*doc.GetResOrderList())[i]->GetPart());
    }
    doc.RemoveChapAndPart(8, 3);
    EXPECT_EQ(doc.GetChapAndPart(8, 3), nullptr);
    EXPECT_NE(copy->GetChapAndPart(8, 3), nullptr);
    EXPECT_EQ(copy->GetContentList()->size(), 30u);
}

// ---- the design block --------------------------------------------------------------------------

// 10 lines and three figures of 300 points from position 0.2 of a page 2,595 high: L = 42, P =
// 1058 + 84 = 1142. Both blocks put one figure on page 1 and two on page 2 (0.8802); the design
// block adds one line (0.8963, below 1 - 6 x 42 / 2595 = 0.9029), the frame block two (0.9125),
// and breaks.
TEST(DesignDocTextTest, PaginationAgainstTheFrameBlock) {
    CDesignDocText design(5, 7);
    CFrameDocText frame(5, 7, "5.7    Cross Section Plots");
    std::string lines;
    for (int i = 0; i < 10; ++i) lines += "line\r\n";
    for (int i = 0; i < 3; ++i) {
        design.AddPlot(std::make_unique<CDesignDocPlot>(3));
        frame.AddPlot(std::make_unique<CFrameDocPlot>());
    }
    const struct {
        CDocTextBlock* block;
        int page;
        double pos;
        std::vector<int> plotBreaks;
    } rows[] = {{&design, 2, 0.8963, {1}}, {&frame, 3, 0.0, {1, 3}}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.page);
        r.block->SetText(lines);
        double pos = 0.2;
        int page = 1;
        r.block->MakePageBreaks(kPaperDraw, 300, &pos, &page, 0, 0);
        EXPECT_EQ(page, r.page);
        EXPECT_NEAR(pos, r.pos, 5e-5);
        EXPECT_TRUE(r.block->GetTextBreaks().empty());
        EXPECT_EQ(r.block->GetPlotBreaks(), r.plotBreaks);
    }
    // Before a block with figures the design block keeps a line and a figure free: 2,595 x (1 -
    // (42 + 1142) / 2595) = 1411 units, where the frame block keeps 1369.
    for (int count : {29, 30}) {
        CDesignDocText d(5, 1);
        CFrameDocText f(5, 1, "x");
        std::string text;
        for (int i = 0; i < count; ++i) text += "l\r\n";
        d.SetText(text), f.SetText(text);
        double dp = 0, fp = 0;
        int dpage = 1, fpage = 1;
        d.MakePageBreaks(kPaperDraw, 300, &dp, &dpage, 0, 1);
        f.MakePageBreaks(kPaperDraw, 300, &fp, &fpage, 0, 1);
        // 89 + (count + 1) x 42: 1349 for 29 lines, 1391 for 30.
        EXPECT_EQ(dpage, 1) << count;
        EXPECT_EQ(fpage, count == 29 ? 1 : 2) << count;
    }
}

// Every setter keeps every line: one of 140 bytes or more is cut to 139, where the frame block
// cuts at 119 and keeps a whole text of one string whole.
TEST(DesignDocTextTest, LongLinesAreCutAndTheRestKept) {
    const std::string long150(150, 'a'), long139(139, 'b'), long140(140, 'c');
    const std::string text = "first\r\n" + long150 + "\r\n" + long139 + "\r\n" + long140 + "\r\nlast\r\n";
    const std::vector<std::string> expected = {"first", std::string(139, 'a'), long139, std::string(139, 'c'), "last"};
    CDesignDocText t(1, 1);
    t.SetText(text);
    EXPECT_EQ(t.GetTextArray(), expected);
    t.SetText(std::vector<std::string>{text, "more\r\n"});
    std::vector<std::string> twice = expected;
    twice.push_back("more");
    EXPECT_EQ(t.GetTextArray(), twice);
    t.RemoveText();
    t.AddText(text);
    t.AddText(std::vector<std::string>{"x\r\n" + long150 + "\r\n"});
    std::vector<std::string> added = expected;
    added.push_back("x");
    added.push_back(std::string(139, 'a'));
    EXPECT_EQ(t.GetTextArray(), added);
    CFrameDocText f(1, 1, "x");
    f.SetText(text);
    EXPECT_EQ(f.GetTextArray()[1], long150);
}

// ---- the link to OUTPUT, CONRES ----------------------------------------------------------------

// The project of the two design examples; the OUTPUT lines of the examples write their listings
// into a folder of the test's own.
class DesignReportOrderTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        m_dir = fs::temp_directory_path() / ("vexa-design-report-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        m_cwd = fs::current_path();
        fs::current_path(m_dir);
    }
    void TearDown() override {
        fs::current_path(m_cwd);
        fs::remove_all(m_dir);
        CommandFixture::TearDown();
    }
    fs::path m_dir, m_cwd;
};

TEST_F(DesignReportOrderTest, AnOrderKeptByTheReportListsAsItsOutputLine) {
    UseNsEnProject();
    const std::string examples = VEXA_TEST_DATA + "/../../examples/";
    ASSERT_EQ(m_model->ReadCommandFile(examples + "design-rc-beam.inp", nullptr, 0), 0);
    ASSERT_EQ(m_model->ReadCommandFile(examples + "design-rc-results.inp", nullptr, 0), 0);
    // OUTPUT, CONRES, 4, 2, 1, 0, -1, 1, 3, 10, 11 of the example: values 1 to 9 after CONRES.
    const double values[] = {0, 4, 2, 1, 0, -1, 1, 3, 10, 11};
    std::string direct;
    ASSERT_TRUE(ConresListing(values, m_model.get(), direct));
    ASSERT_GT(direct.size(), 500u);
    CDesignResOrder order;
    ConresOrderFromValues(values, order);
    CDesignDoc* report = m_model->GetDesignDocPtr();
    ASSERT_EQ(report->AddDesignResOrder(&order, 0), 1);
    EXPECT_NE(report->GetChapAndPart(8, 5), nullptr);
    const CDesignDoc copy(*report);
    ASSERT_EQ(copy.GetResOrderList()->size(), 1u);
    CDesignResOrder& kept = *(*copy.GetResOrderList())[0];
    std::vector<std::string> chunks;
    kept.MakeListing(1, m_model.get(), &chunks, 42, 64000);
    std::string listed;
    for (const std::string& c : chunks) listed += c;
    EXPECT_EQ(listed, direct);
    // The very bytes the example's line appended to its listing.
    std::ifstream in(m_dir / "design-reinforcement.lst", std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(written.find(listed), std::string::npos);
}

}  // namespace
