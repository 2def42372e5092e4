// The design report in a model base: its records word for word through the handle, renumbering,
// reports written again with fewer children, long texts, failing children, the report through the
// table of kinds, and the corrupted bases a retrieval refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/StructureObjects.h"
#include "database/tests/BaseTestSupport.h"
#include "model/Structure.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/StructureBase.h"
#include "persistence/base/VexaBase.h"
#include "persistence/tests/ReportBaseFixture.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "reports/DesignDoc.h"
#include "reports/design_listings/DesignResOrder.h"
#include "tests/support/Describe.h"
#include "tests/support/MessageBoxes.h"
#include "views/DesignDrawAtt.h"

namespace {

namespace fs = std::filesystem;
using report_base_test::MemId;
using report_base_test::Word;
using report_base_test::Words;

// Writes design reports into a model base and checks them from three sides: the words of the
// stored records, the objects a retrieval builds, and the errors when a write or a retrieval is
// refused. Report() supplies the sample that the tests store, alter or damage. Single writes go
// through DesignDocInBase on an open base, and whole projects through the fixture's Write and
// Read. OrderFields and Settings turn objects into text so that one comparison covers many fields,
// including those that Describe leaves out.
constexpr int kDocAttr = 304, kTextAttr = 305, kPlotAttr = 306, kOrderAttr = 307;

using Boxes = vx::test::MessageBoxes;

// Line number 3 is the same for each plot; the plot gets no number here, since numbers are given
// when the report is written.
std::unique_ptr<CDesignDocPlot> Plot(int type, double station, int chart, const std::string& caption) {
    auto p = std::make_unique<CDesignDocPlot>(type);
    p->SetStationNo(station);
    p->SetChartNo(chart);
    p->SetRefLineNo(3);
    p->SetText(caption);
    return p;
}

// The report of the record table: document 1, three blocks (block 3 "2.1    Concrete" with two
// plots, the second a chart), one order of three combination and two section entries.
std::unique_ptr<CDesignDoc> Report() {
    // Blocks, plots and the order are left without numbers of their own: writing the report
    // numbers them by their place in the list. That is why the tests can ask for "block 3" or
    // "plot 2 of block 3" of a report built here.
    auto d = std::make_unique<CDesignDoc>();
    d->SetDocNo(1);
    const int chapters[9] = {1, 1, 1, 0, 1, 0, 1, 1, 1};
    for (int c = 1; c <= 9; ++c) {
        d->SetInclChap(c, chapters[c - 1]);
        // Parts are switched on for all nine chapters, even those whose chapter flag is 0, because
        // the two kinds of flag are stored apart. The two parts cleared after the loop can then be
        // found in the record by position.
        for (int p = 1; p <= 12; ++p) d->SetInclChapAndPart(c, p, 1);
    }
    d->SetInclChapAndPart(2, 3, 0);
    d->SetInclChapAndPart(5, 2, 0);
    d->SetFrontPageText("Bridge A");
    d->SetHeader("Head");
    d->SetResponsible("KB");
    auto front = std::make_unique<CDesignDocText>(0, 1, "Front");
    auto one = std::make_unique<CDesignDocText>(1, 0, "1      Geometry");
    auto three = std::make_unique<CDesignDocText>(2, 1, "2.1    Concrete");
    three->SetStartPageNo(7);
    three->AddPlot(Plot(1, 25.0, 0, "Section"));
    auto chart = Plot(2, 12.5, 4, "Chart");
    // The values are ones that a double holds exactly, so the test can compare them for equality
    // after the round trip.
    chart->GetDesignDrawAtt()->SetHorScroll(0.25, -1);
    chart->GetDesignDrawAtt()->SetVertScroll(-0.5, -1);
    chart->GetDesignDrawAtt()->SetRatio(1.5);
    chart->GetDesignDrawAtt()->SetShowCog(1);
    chart->GetDesignDrawAtt()->SetConnectFac(2.25);
    chart->GetDesignDrawAtt()->SetReinfNoFac(0.75);
    three->AddPlot(std::move(chart));
    d->GetContentList()->push_back(std::move(front));
    d->GetContentList()->push_back(std::move(one));
    d->GetContentList()->push_back(std::move(three));
    auto order = std::make_unique<CDesignResOrder>();
    order->SetItemCode(CDesignResOrder::ITEM_REINFORCEMENT);
    order->SetCombCode(2);
    order->SetMaxAllComb(1);
    *order->GetCombArrayPtr() = {{1, 4}, {7, 7}, {10, 12}};
    *order->GetSectArrayPtr() = {{1.0, 5.0, 0.0, 0.0}, {-1.0, 0.0, 0.0, 0.0}};
    d->GetResOrderList()->push_back(std::move(order));
    return d;
}

// Every field of an order, its entries included.
std::string OrderFields(const CDesignResOrder& o) {
    // Takes in the order's own number, so two orders compare equal only if they were numbered
    // alike. The bars keep the fixed fields, the combination pairs and the section rows apart, so
    // an entry cannot slide from one group into the next unnoticed.
    std::string t = vx::Format("%d %d %d %d %d %d %d %d %d %d %d %d |", o.GetResOrderNo(), o.GetChap(), o.GetPart(),
                               o.GetSelectBy(), o.GetRefLineNo(), o.GetItemCode(), o.GetCombCode(), o.GetPresCode(),
                               o.GetAllSect(), o.GetAllComb(), o.GetMaxAllSect(), o.GetMaxAllComb());
    for (const auto& e : *o.GetCombArrayPtr()) t += vx::Format(" %d-%d", e[0], e[1]);
    t += " |";
    for (const auto& e : *o.GetSectArrayPtr()) t += vx::Format(" %g %g %g %g", e[0], e[1], e[2], e[3]);
    return t;
}

// The settings and texts of a report, which Describe leaves out.
std::string Settings(const CDesignDoc& d) {
    std::string t = vx::Format("%d %d %d", d.GetCompress(), d.GetPaperPlotHeight(), d.GetStartPageNo());
    for (int c = 1; c <= 9; ++c) t += vx::Format(" %d", d.GetInclChap(c));
    // A bar before each text keeps neighbours apart: an empty header followed by a footer "x"
    // gives another string than a header "x" followed by an empty footer.
    for (const std::string* s : {&d.GetFrontPageText(), &d.GetHeader(), &d.GetFooter(), &d.GetPageNoText(),
                                 &d.GetDateText(), &d.GetTimeText(), &d.GetResponsible()})
        t += "|" + *s;
    return t;
}

// The report lines of Describe (document fields).
std::vector<std::string> ReportLines(CStructure& s) { return report_base_test::DescribedReport(s, "report "); }

using ReportBaseTest = report_base_test::ReportBaseFixture;

TEST_F(ReportBaseTest, RecordsHoldTheirWordsThroughTheHandle) {
    auto doc = Report();
    auto b = NewBase("words");
    CqStructure& q = *b->GetQuaPtr();
    ASSERT_EQ(b->DesignDocInBase(0, CVexaBase::kWrite, 1, doc.get()), 1) << b->LastError();
    const std::vector<unsigned char> zeros16(16, 0), zeros8(8, 0), zeros6(6, 0);
    struct Row {
        const char* what;
        std::vector<int32_t> words;
        std::vector<unsigned char> memid;
        int length;
        std::vector<std::pair<int, uint32_t>> expect;  // (word, value)
    };
    // Part flags start at word 17 with twelve to a chapter, so chapter c, part p is word 17 + 12
    // (c - 1) + (p - 1). Chapter 2 part 3 is word 31 and chapter 5 part 2 is word 66, the two that
    // were cleared. The 108 flags end at word 124, and the front page text starts at word 125.
    std::vector<std::pair<int, uint32_t>> report = {
        {4, 2}, {5, 1167}, {2, 1}, {1, 1}, {31, 0}, {66, 0}, {17, 1}, {125, 0x64697242}, {126, 0x41206567}, {127, 0}};
    const int chapters[9] = {1, 1, 1, 0, 1, 0, 1, 1, 1};
    // The nine chapter flags fill words 8 to 16, directly before the part flags.
    for (int c = 0; c < 9; ++c) report.emplace_back(8 + c, static_cast<uint32_t>(chapters[c]));
    const int layout[13] = {1, 0, 1, 1, 1, 1, 1, 100, 50, 250, 100, 225, 0};
    for (int i = 0; i < 13; ++i) report.emplace_back(447 + i, static_cast<uint32_t>(layout[i]));
    // The rows read their words and identifiers while the table is being built, so the report must
    // already be written. A record that cannot be found shows up as an empty vector, which the
    // loop asserts against before it looks at the length word.
    const Row rows[] = {
        {"report", Words(q, DesignDocStruct::kType, kDocAttr, 1), MemId(q, DesignDocStruct::kType, 1), 504, report},
        {"block 3",
         Words(q, DesignDocTextStruct::kType, kTextAttr, 1, 3),
         MemId(q, DesignDocTextStruct::kType, 1, 3),
         34,
         {{0, 1},
          {1, 1},
          {2, 3},
          {3, 2},
          {4, 1},
          {5, 1},
          {6, 0x20312E32},
          {7, 0x43202020},
          {8, 0x72636E6F},
          {9, 0x00657465}}},
        {"plot 2 of block 3",
         Words(q, DesignDocPlotStruct::kType, kPlotAttr, 1, 3, 2),
         MemId(q, DesignDocPlotStruct::kType, 1, 3, 2),
         110,
         {{3, 2}, {4, 2}, {6, 0}, {7, 0x40290000}, {8, 4}, {10, 0x72616843}, {11, 0x74}}},
    };
    const std::vector<unsigned char> docId = {0x5F, 0x43, 0x6F, 0x72, 0, 1, 0, 1};
    std::vector<unsigned char> textId = {0x5F, 0x43, 0x6F, 0x73, 0, 1, 0, 1};
    textId.insert(textId.end(), zeros8.begin(), zeros8.end());
    textId.insert(textId.end(), {0, 3});
    textId.insert(textId.end(), zeros6.begin(), zeros6.end());
    // The report has no key beyond its number, so the rest of its 24 bytes is zero, while the
    // block carries its number 3 further on. The identifiers are compared whole so that a stray
    // byte in an unused key is noticed as well.
    std::vector<unsigned char> docIdWhole = docId;
    docIdWhole.insert(docIdWhole.end(), zeros16.begin(), zeros16.end());
    EXPECT_EQ(rows[0].memid, docIdWhole);
    EXPECT_EQ(rows[1].memid, textId);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_FALSE(row.words.empty());
        EXPECT_EQ(row.words[0], row.length);
        for (const auto& [k, v] : row.expect) EXPECT_EQ(Word(row.words, k), v) << "word " << k;
    }
    // The order: the section count before the combination count, the combination entries first.
    std::vector<int32_t> w = Words(q, DesignResOrderStruct::kType, kOrderAttr, 1, 1);
    // The length follows from the counts: 17 words up to the first entry with the length word
    // included, 3 pairs of integers make 6, and 2 rows of four doubles make 16, which gives 39.
    ASSERT_EQ(w.size(), 39u);
    EXPECT_EQ(w[0], 39);
    EXPECT_EQ(Word(w, 14), 2u);
    EXPECT_EQ(Word(w, 15), 3u);
    EXPECT_EQ((std::vector<int32_t>(w.begin() + 17, w.begin() + 23)), (std::vector<int32_t>{1, 4, 7, 7, 10, 12}));
    // These are indexes into the vector, not record words, so they include the length word. The
    // section rows begin at 23, after the six combination integers, and each row takes 8 words:
    // 1.0 lies at 23 and 24, 5.0 at 25 and 26, and the second row starts with -1.0 at 31 and 32.
    const std::pair<int, uint32_t> reals[] = {{23, 0},          {24, 0x3FF00000}, {25, 0},
                                              {26, 0x40140000}, {31, 0},          {32, 0xBFF00000}};
    for (const auto& [k, v] : reals) EXPECT_EQ(static_cast<uint32_t>(w[static_cast<size_t>(k)]), v) << k;

    // Read back whole: the settings, blocks, plots with their settings and the order.
    std::vector<std::unique_ptr<CDesignDoc>> docs;
    ASSERT_EQ(b->RetrieveDesignDocList(0, 1, &docs), 1) << b->LastError();
    ASSERT_EQ(docs.size(), 1u);
    const CDesignDoc& back = *docs[0];
    EXPECT_EQ(Settings(back), Settings(*doc));
    for (int c = 1; c <= 9; ++c)
        for (int p = 1; p <= 12; ++p) EXPECT_EQ(back.GetInclChapAndPart(c, p), doc->GetInclChapAndPart(c, p));
    ASSERT_EQ(back.GetContentList()->size(), 3u);
    const CDesignDocText& three = *back.GetContentList()->at(2);
    EXPECT_EQ(three.GetTitle(), "2.1    Concrete");
    EXPECT_EQ(three.GetStartPageNo(), 7);
    ASSERT_EQ(three.PlotCount(), 2);
    const CDesignDocPlot& chart = *three.GetPlotArray()->at(1);
    EXPECT_EQ(chart.GetDocPlotNo(), 2);
    EXPECT_EQ(chart.GetType(), 2);
    EXPECT_EQ(chart.GetStationNo(), 12.5);
    EXPECT_EQ(chart.GetText(), "Chart");
    const CDesignDrawAtt& a = *chart.GetDesignDrawAtt();
    EXPECT_EQ(a.GetHorScroll(), 0.25);
    EXPECT_EQ(a.GetVertScroll(), -0.5);
    EXPECT_EQ(a.GetRatio(), 1.5);
    EXPECT_EQ(a.GetShowCog(), 1);
    EXPECT_EQ(a.GetConnectFac(), 2.25);
    EXPECT_EQ(a.GetReinfNoFac(), 0.75);
    ASSERT_EQ(back.GetResOrderList()->size(), 1u);
    EXPECT_EQ(OrderFields(*back.GetResOrderList()->front()), OrderFields(*doc->GetResOrderList()->front()));
}

// Blocks numbered 4, 2, 7 are stored, and stay numbered, 1, 2, 3; a report written again with
// fewer blocks, plots or orders reads back with fewer.
TEST_F(ReportBaseTest, ChildrenAreRenumberedAndNoneOfTheOldStayBehind) {
    auto doc = Report();
    // The numbers are out of order and have gaps, which shows that renumbering follows the list
    // and does not sort: the block numbered 4 stands first and becomes 1, and the one numbered 7
    // becomes 3.
    int numbers[] = {4, 2, 7};
    for (size_t i = 0; i < 3; ++i) doc->GetContentList()->at(i)->SetDocTextNo(numbers[i]);
    doc->GetContentList()->at(2)->GetPlotArray()->at(0)->SetDocPlotNo(9);
    auto second = std::make_unique<CDesignResOrder>(*doc->GetResOrderList()->front());
    second->SetResOrderNo(5);
    doc->GetResOrderList()->push_back(std::move(second));
    auto b = NewBase("again");
    ASSERT_EQ(b->DesignDocInBase(0, CVexaBase::kWrite, 1, doc.get()), 1) << b->LastError();
    // The write changes the report in memory too, not just the records. Code that remembers a
    // block, plot or order number across a write must fetch it again.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(doc->GetContentList()->at(static_cast<size_t>(i))->GetDocTextNo(), i + 1);
    EXPECT_EQ(doc->GetContentList()->at(2)->GetPlotArray()->at(0)->GetDocPlotNo(), 1);
    EXPECT_EQ(doc->GetResOrderList()->at(1)->GetResOrderNo(), 2);
    // Reads the report afresh and packs each block into number * 10 + plot count, with the count
    // of orders at the end. Three blocks of which the third has two plots, and two orders, give
    // 10, 20, 32, 2.
    const auto counts = [&] {
        std::vector<std::unique_ptr<CDesignDoc>> docs;
        EXPECT_EQ(b->RetrieveDesignDocList(0, 1, &docs), 1) << b->LastError();
        std::vector<int> n;
        for (const auto& t : *docs.at(0)->GetContentList()) n.push_back(t->GetDocTextNo() * 10 + t->PlotCount());
        n.push_back(static_cast<int>(docs.at(0)->GetResOrderList()->size()));
        return n;
    };
    EXPECT_EQ(counts(), (std::vector<int>{10, 20, 32, 2}));
    // After the middle block is erased, index 1 is the former third block, which then loses one of
    // its two plots. It is stored as block 2 with one plot, hence 21; a block 3 left over from the
    // first write would add an entry to the list.
    doc->GetContentList()->erase(doc->GetContentList()->begin() + 1);
    doc->GetContentList()->at(1)->RemovePlot(0);
    doc->GetResOrderList()->pop_back();
    ASSERT_EQ(b->DesignDocInBase(0, CVexaBase::kWrite, 1, doc.get()), 1) << b->LastError();
    EXPECT_EQ(counts(), (std::vector<int>{10, 21, 1}));
}

// A text longer than its field is cut at a character in the record and comes back whole.
TEST_F(ReportBaseTest, LongTextsComeBackWhole) {
    auto doc = Report();
    const std::string front(600, 'F');
    std::string title;
    // Two-byte characters and an odd field size are combined on purpose: a cut at byte 103 would
    // split the 52nd character, so the record must stop after 51 characters, at byte 102.
    for (int i = 0; i < 60; ++i) title += "\xC3\xA4";  // 120 bytes of two-byte characters
    doc->SetFrontPageText(front);
    doc->GetContentList()->at(2)->SetTitle(title);
    doc->GetContentList()->at(2)->GetPlotArray()->at(0)->SetText(title);
    auto b = NewBase("long");
    CqStructure& q = *b->GetQuaPtr();
    ASSERT_EQ(b->DesignDocInBase(0, CVexaBase::kWrite, 1, doc.get()), 1) << b->LastError();
    const std::vector<int32_t> w = Words(q, DesignDocStruct::kType, kDocAttr, 1);
    ASSERT_EQ(w.size(), 504u);
    const char* bytes = reinterpret_cast<const char*>(w.data() + 1);
    // The front page text begins at word 125, which is byte 500, and its zero byte is at 1003, so
    // 503 of the 600 characters fit. The retrieval below still returns all 600, so a record field
    // alone must not be taken for the whole text.
    EXPECT_EQ(std::string(bytes + 500, 503), std::string(503, 'F'));
    EXPECT_EQ(bytes[1003], '\0');
    // 102 bytes: a whole number of characters within the 103 the title field holds.
    const std::vector<int32_t> t = Words(q, DesignDocTextStruct::kType, kTextAttr, 1, 3);
    ASSERT_EQ(t.size(), 34u);
    // The string is built up to the first zero byte, so this also checks that the cut title is
    // terminated. The title starts at byte 24 of the block record, which is word 6.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(t.data() + 1) + 24), title.substr(0, 102));
    std::vector<std::unique_ptr<CDesignDoc>> docs;
    ASSERT_EQ(b->RetrieveDesignDocList(0, 1, &docs), 1) << b->LastError();
    EXPECT_EQ(docs.at(0)->GetFrontPageText(), front);
    EXPECT_EQ(docs.at(0)->GetContentList()->at(2)->GetTitle(), title);
    EXPECT_EQ(docs.at(0)->GetContentList()->at(2)->GetPlotArray()->at(0)->GetText(), title);
}

// A child the database refuses makes its parent's write answer 0, naming it; a plot without
// drawing settings is not written, and the base's writer names it as a part it cannot hold.
TEST_F(ReportBaseTest, AFailingChildIsNoSuccess) {
    auto doc = Report();
    auto b = NewBase("fail");
    // Block 1 of report 65537 takes the record block 1 of report 1 would need (a base keeps the
    // low 16 bits of a number).
    CDesignDocText other(0, 1, "Other");
    other.SetDocTextNo(1);
    // 65537 is 65536 + 1, so its low 16 bits are 1 and the block gets the identifier that block 1
    // of report 1 would have. Writing report 1 afterwards then meets a record that belongs to
    // another report.
    ASSERT_EQ(b->DesignDocTextInBase(0, CVexaBase::kWrite, 1, 65537, &other), 1) << b->LastError();
    EXPECT_EQ(b->DesignDocInBase(0, CVexaBase::kWrite, 1, doc.get()), 0);
    EXPECT_NE(b->LastError().find("text block 1 of design report 1 of structure 1 was not written"), std::string::npos)
        << b->LastError();
    // The refusal above was expected; its text is cleared so that a message from the retrieval
    // below stands for itself.
    b->ClearError();
    // The other blocks were still written; block 1 of report 65537 is untouched.
    std::vector<std::unique_ptr<CDesignDocText>> texts;
    ASSERT_EQ(b->RetrieveDesignDocTextList(0, 1, 65537, &texts), 1) << b->LastError();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->GetTitle(), "Other");
    b->CloseBase();

    CStructure s(2);
    s.SetNo(1);
    auto plain = Report();
    plain->GetContentList()->at(2)->GetPlotArray()->at(1)->SetDesignDrawAtt(nullptr);
    s.SetDesignDocPtr(std::move(plain));
    auto c = NewBase("plain");
    EXPECT_EQ(c->DesignDocInBase(0, CVexaBase::kWrite, 1, s.GetDesignDocPtr()), 0);
    // The answer is 0 although no error text is set. A caller has to test the answer and cannot
    // take an empty LastError for success.
    EXPECT_EQ(c->LastError(), "");
    // Closed before the project is written, because the writer opens a base under the same base
    // number.
    c->CloseBase();
    Write(s, "plain2");
    // Writing the whole project succeeds in spite of the plot that is left out, so the loss shows
    // up here and not as a failed write. The plot is named by the numbers of itself and its block.
    const std::vector<std::string> named = KindsNoRowCarries(s);
    EXPECT_NE(std::find(named.begin(), named.end(), "design report plot 2 of text block 3 without drawing settings"),
              named.end());
    CStructure t(2);
    t.SetNo(1);
    ASSERT_EQ(Read(t, "plain2"), 1);
    // Block 3 had two plots, and the one with drawing settings is the one that comes back.
    EXPECT_EQ(t.GetDesignDocPtr()->GetContentList()->at(2)->PlotCount(), 1);
}

// The report through the table of kinds: its Describe lines, settings and orders; a base without a
// report gives the default one.
TEST_F(ReportBaseTest, TheReportComesBackThroughTheTableOfKinds) {
    CStructure s(2);
    s.SetNo(1);
    s.SetDesignDocPtr(Report());
    Write(s, "kinds");
    CStructure t(2);
    t.SetNo(1);
    // Changes the report that the new project starts with, so that a retrieval which kept it, or
    // merged into it, would fail the comparison of the settings.
    t.GetDesignDocPtr()->SetHeader("Replaced");
    std::string error;
    ASSERT_EQ(Read(t, "kinds", &error), 1) << error;
    EXPECT_EQ(ReportLines(t), ReportLines(s));
    // Two empty lists would also be equal, so this makes sure the comparison above had report
    // lines to compare.
    EXPECT_GT(ReportLines(t).size(), 5u);
    EXPECT_EQ(Settings(*t.GetDesignDocPtr()), Settings(*s.GetDesignDocPtr()));
    ASSERT_EQ(t.GetDesignDocPtr()->GetResOrderList()->size(), 1u);
    EXPECT_EQ(OrderFields(*t.GetDesignDocPtr()->GetResOrderList()->front()),
              OrderFields(*s.GetDesignDocPtr()->GetResOrderList()->front()));
    // The plots read back must point to the project that now owns them, not to the one they were
    // written from or to nothing.
    EXPECT_EQ(t.GetDesignDocPtr()->GetContentList()->at(2)->GetPlotArray()->at(0)->GetStructure(), &t);
    // The default report of a new project comes back as it went in.
    CStructure d(2);
    d.SetNo(1);
    Write(d, "default");
    CStructure e(2);
    e.SetNo(1);
    // The reading project starts with the full sample report, so the default one can only appear
    // if the retrieval replaces it.
    e.SetDesignDocPtr(Report());
    ASSERT_EQ(Read(e, "default", &error), 1) << error;
    EXPECT_EQ(ReportLines(e), ReportLines(d));
}

// Writes the project, damages one record, and reads it into a project that must stay as it was.
TEST_F(ReportBaseTest, ACorruptedBaseLeavesTheProjectUnchanged) {
    struct Row {
        const char* what;
        int type, attribute, k2, k4, k5;
        // The patches index with 1 + word because the length word stands first; they change
        // contents and leave the number of words alone.
        std::function<void(std::vector<int32_t>& value)> patch;  // the stored value, its length word first
        const char* message;
    };
    const Row rows[] = {
        {"a combination count beyond the stored tail", DesignResOrderStruct::kType, kOrderAttr, 1, 1, 0,
         [](std::vector<int32_t>& v) { v[1 + 60 / 4] = 4; },
         "listing order 1 of design report 1 of structure 1: its section count 2 and combination count 4 do not "
         "agree with its stored length of 39 words"},
        {"a title without its zero byte", DesignDocTextStruct::kType, kTextAttr, 1, 3, 0,
         [](std::vector<int32_t>& v) {
             // The 26 words are the whole title field of 104 bytes, so no zero byte is left in it
             // to end the text.
             for (int i = 0; i < 26; ++i) v[1 + 6 + i] = 0x41414141;
         },
         "text block 3 of design report 1 of structure 1: its title has no end"},
        {"chapter 12", DesignDocTextStruct::kType, kTextAttr, 1, 2, 0, [](std::vector<int32_t>& v) { v[1 + 3] = 12; },
         "text block 2 of design report 1 of structure 1: its chapter 12 lies outside 0 to 9"},
        {"a plot station that is not a number", DesignDocPlotStruct::kType, kPlotAttr, 1, 3, 2,
         [](std::vector<int32_t>& v) {
             const double nan = std::nan("");
             std::memcpy(&v[1 + 6], &nan, 8);
         },
         "plot 2 of text block 3 of design report 1 of structure 1: its station is not a number"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CStructure s(2);
        s.SetNo(1);
        s.SetDesignDocPtr(Report());
        Write(s, "bad");
        {
            // The binding lives in a block of its own, so it is closed and gone before Read opens
            // the same base again.
            auto b = Binding(dir / "bad.GDD");
            ASSERT_EQ(b->OpenVexaBase(), 1);
            CqStructure& q = *b->GetQuaPtr();
            // Finding the record to read it also makes it the current object, and both ways of
            // writing it back below act on that object.
            std::vector<int32_t> w = Words(q, row.type, row.attribute, row.k2, row.k4, row.k5);
            ASSERT_FALSE(w.empty());
            row.patch(w);
            // An order varies in length with its entries and is updated as a large attribute. The
            // other records have a fixed length: the attribute is made current first, then its
            // buffer is filled, length word included, and then the update writes the buffer out.
            if (row.type == DesignResOrderStruct::kType) {
                q.QlUpdateLargeAttr(1, row.attribute, static_cast<long>(w.size()), w.data());
            } else {
                ASSERT_EQ(q.QuFindFixedObjAttr(row.attribute), 1);
                std::memcpy(q.AttributeBuffer(), w.data(), 4 * w.size());
                ASSERT_EQ(q.qludyn(-1, row.attribute), 0);
            }
            // Covers both branches, since the call for the large attribute is made without looking
            // at its answer.
            ASSERT_EQ(q.GetErrorWord(), 0);
            b->CloseBase();
        }
        CStructure p(2);
        p.SetNo(1);
        // The kept project has a header that differs from the "Head" stored in the base. Describe
        // does not show it, so Settings is compared as well; a report swapped in before the
        // refusal would change it.
        p.GetDesignDocPtr()->SetHeader("Kept");
        const std::vector<std::string> before = Describe(p, true);
        const std::string settings = Settings(*p.GetDesignDocPtr());
        Boxes boxes;
        std::string error;
        EXPECT_EQ(Read(p, "bad", &error), 0);
        EXPECT_EQ(Describe(p, true), before);
        EXPECT_EQ(Settings(*p.GetDesignDocPtr()), settings);
        EXPECT_NE(error.find(row.message), std::string::npos) << error;
        // Rows share the name "bad" and the units, so both the units and the disk layer are set up
        // anew before the next write.
        base_test::ResetUnits(kFirstUnit, 6);
        base_test::SetLayer(&disk, kFirstUnit, 6);
    }
}

// A block or an order outside the chapters and parts a record holds is refused before anything is
// written, named with its place in the report.
TEST_F(ReportBaseTest, ABlockOrOrderOutsideTheChaptersIsRefused) {
    // In contrast to the damaged records above, the fault here is in the project itself, and it is
    // the writer that has to refuse. The sample has three blocks, so the one appended is number 4;
    // the order keeps an allowed chapter 2 and fails on part 13 alone, which tests the two limits
    // separately.
    const struct {
        const char* name;
        std::function<void(CDesignDoc&)> spoil;
        const char* why;
    } cases[] = {
        {"block", [](CDesignDoc& d) { d.GetContentList()->push_back(std::make_unique<CDesignDocText>(10, 0)); },
         "the design report: text block 4 is of chapter 10 part 0, outside chapters 0 to 9 and parts 0 to 12"},
        {"order",
         [](CDesignDoc& d) {
             d.GetResOrderList()->front()->SetChap(2);
             d.GetResOrderList()->front()->SetPart(13);
         },
         "the design report: listing order 1 is of chapter 2 part 13, outside chapters 0 to 9 and parts 0 to 12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CStructure s(2);
        s.SetNo(1);
        auto doc = Report();
        c.spoil(*doc);
        s.SetDesignDocPtr(std::move(doc));
        const std::string error = RefusedWrite(s, c.name);
        // Both messages must end with the same reason, so it is added here and not repeated in the
        // table.
        EXPECT_NE(error.find(std::string(c.why) + ": a base could not give it back"), std::string::npos) << error;
    }
}

}  // namespace
