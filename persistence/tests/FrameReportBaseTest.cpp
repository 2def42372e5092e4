// The frame report in a model base: its records word for word through the handle, the stored plot
// descriptions and plot data, cross-section plots, scrolls, reports written again with fewer
// children, the report through the table of kinds, and the corrupted bases a retrieval refuses.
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
#include "model/FrameDrawAtt.h"
#include "model/PlotInfo.h"
#include "model/Structure.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/VexaBase.h"
#include "persistence/tests/ReportBaseFixture.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "reports/FrameDoc.h"
#include "reports/FrameDocText.h"
#include "reports/FrameResOrder.h"
#include "tests/support/Describe.h"
#include "tests/support/MessageBoxes.h"
#include "views/DesignDrawAtt.h"

namespace {

namespace fs = std::filesystem;
using report_base_test::MemId;
using report_base_test::Word;
using report_base_test::Words;

// Attribute numbers of the report, text block, plot, result order, plot description and plot data
// records. They go with the matching struct type into Words, and the corruption test also updates
// a record by them, so a wrong pairing finds no record or patches another one.
constexpr int kDocAttr = 282, kTextAttr = 283, kPlotAttr = 284, kOrderAttr = 289, kInfoAttr = 329, kDataAttr = 330;

// Word(w, k) is word k of a record. A tail follows the head directly: the plot's values from word
// 188, the order's from word 12 (entries 189 and 13 of the stored value).

uint32_t HalfBits(double v, int half) {
    // Copies the eight bytes of the double and returns one 32-bit half as it lies in memory,
    // without any numeric conversion. A record holds a double in two neighbouring words, so 3.5 is
    // checked as half 0 in word 16 and half 1 in word 17.
    uint32_t w[2];
    std::memcpy(w, &v, 8);
    return w[half];
}

// The drawing settings are left at their defaults. Callers dereference GetDrawAtt() straight away,
// so they rely on a new plot already owning such an object.
std::unique_ptr<CFrameDocPlot> FramePlot(const std::string& caption) {
    auto p = std::make_unique<CFrameDocPlot>();
    p->SetText(caption);
    return p;
}

// A report of three blocks: the front page, a block with a frame plot (loads, a combination result,
// reference lines, eigen modes and design results) and a cross-section plot, and a block without
// plots; two result orders.
std::unique_ptr<CFrameDoc> Report() {
    // Each call builds a fresh report that the caller owns, so a test may spoil its copy freely.
    // No block, plot or order gets a number here; a write of the whole report numbers them by
    // their place, counted from 1.
    auto d = std::make_unique<CFrameDoc>();
    d->SetHeader("Bridge 7");
    d->SetFrontPageText(std::string(600, 'F'));  // longer than its field
    d->SetDate("14/12-2026");
    d->SetTime("9:05");
    d->SetInclSteelDesign(0);
    d->m_PartsChapter4[3] = 0;
    d->m_PartsChapter2[7] = 0;
    auto front = std::make_unique<CFrameDocText>(0, 1, "Front");
    auto two = std::make_unique<CFrameDocText>(2, 19, "2.19  Plots");
    auto frame = FramePlot("Moments");
    CFrameDrawAtt& a = *frame->GetDrawAtt();
    // With ordered type 6 the two eigen modes below become plot descriptions, and the design
    // result adds a third. The test that writes the report again relies on that count of three.
    a.SetOrderedPlotType(6);
    a.AddLoadToPlot(1);
    a.AddLoadToPlot(3);
    a.AddLCombResToPlot(2);
    a.AddRefLinesToPlot(4, 10.0, 50.0);
    a.AddRefLinesToPlot(7, 0.0, 99999999.0);
    a.AddEigenModeToPlot(1, 2, 3.25);
    a.AddEigenModeToPlot(1, 3, 4.5);
    a.AddLCDesResToPlot(5);
    a.AddTendonToPlot(9);
    a.AddTrafPosToPlot(20, 1, 3, 0.5, 4);  // not of the ordered type: kept by the extension
    // Stored as a whole number of thousandths, so a value with at most three decimals, such as
    // this one, can be compared for equality after reading.
    a.SetDesResURFac(0.875);
    a.SetStoredScrolls(0.25, -0.5);
    a.SetMapMode(3);
    a.SetTendonValueFac(2.5);
    a.SetShowMass(1);
    a.SetMassValueFac(1.5);
    a.SetWindFactType(4);
    a.SetShowSurfaces(1);
    const int rect[4] = {1, 2, 300, 400};
    a.SetRect(rect);
    two->AddPlot(std::move(frame));
    auto section = FramePlot("Section 12.5");
    auto s = std::make_unique<CDesignDrawAtt>();
    s->SetScaling(2.5);
    s->SetHorScroll(0.125, -1);
    s->SetShowPrestNo(1);
    s->SetPrestNoFac(1.75);
    s->SetShowCog(1);
    s->SetStressURFac(0.95);
    s->AddLCResToPlotList(3, 2);
    // The design settings make this a cross-section plot. It comes back with ordered type 100
    // although no type is set here, while the frame plot comes back without design settings.
    section->SetDesignDrawAtt(std::move(s));
    two->AddPlot(std::move(section));
    auto three = std::make_unique<CFrameDocText>(3, 2, std::string(130, 'T'));
    three->SetInclude(0);
    d->GetContentList()->push_back(std::move(front));
    d->GetContentList()->push_back(std::move(two));
    d->GetContentList()->push_back(std::move(three));
    auto order = std::make_unique<CFrameResOrder>();
    order->SetChap(2);
    order->SetPart(3);
    order->SetItem(4);
    order->SetLabel("Moments at supports");
    order->SetDetailLevel(2);
    order->AddItemInterval(1, 10);
    order->AddItemInterval(20, 30);
    order->AddLoadInterval(1, 5);
    d->GetResOrderList()->push_back(std::move(order));
    // A second order left at its defaults, without intervals or label. It makes the order count
    // two, and the refusal test later spoils this last one.
    d->GetResOrderList()->push_back(std::make_unique<CFrameResOrder>());
    return d;
}

// The frame report lines of Describe (document fields).
std::vector<std::string> ReportLines(CStructure& s) { return report_base_test::DescribedReport(s, "frame report "); }

using Boxes = vx::test::MessageBoxes;

class FrameReportBaseTest : public report_base_test::ReportBaseFixture {
protected:
    // The base is torn down first, then the clock set by a test is dropped, so that its fixed time
    // does not leak into the next test.
    void TearDown() override {
        ReportBaseFixture::TearDown();
        vx::SetClock({});
    }
};

TEST_F(FrameReportBaseTest, RecordsHoldTheirWordsThroughTheHandle) {
    // The time is fixed before the default report is built, because the expected words include its
    // date and time and would otherwise differ from run to run.
    vx::SetClock([] { return vx::LocalTime{2026, 12, 14, 9, 5, 3}; });
    CFrameDoc plain;
    auto b = NewBase("words");
    CqStructure& q = *b->GetQuaPtr();
    ASSERT_EQ(b->FrameDocInBase(0, CVexaBase::kWrite, 1, &plain), 1) << b->LastError();
    // A block with a plot of loads 1 and 3, combination result 2 and reference lines 4 and 7; a
    // result order; the plot's description 5 in block 2.
    CFrameDocText block(1, 2, "Block");
    auto plot = FramePlot("P");
    CFrameDrawAtt& a = *plot->GetDrawAtt();
    a.AddLoadToPlot(1);
    a.AddLoadToPlot(3);
    a.AddLCombResToPlot(2);
    a.AddRefLinesToPlot(4, 0.0, 1.0);
    a.AddRefLinesToPlot(7, 0.0, 1.0);
    // The record keeps this factor in thousandths: 2.675 is expected as 2675 in word 123, and the
    // 0.9 of the other plot as 900.
    a.SetDesResURFac(2.675);
    block.AddPlot(std::move(plot));
    // The number is part of the record's key, so it must be set before a block is written on its
    // own. The arguments of the call give the structure and the report, but not the block.
    block.SetDocTextNo(1);
    ASSERT_EQ(b->FrameDocTextInBase(0, CVexaBase::kWrite, 1, 1, &block), 1) << b->LastError();
    CFrameDocText other(1, 3, "Other");
    other.AddPlot(FramePlot("Q"));
    other.GetPlotArray()[0]->GetDrawAtt()->SetDesResURFac(0.9);
    other.SetDocTextNo(2);
    ASSERT_EQ(b->FrameDocTextInBase(0, CVexaBase::kWrite, 1, 1, &other), 1) << b->LastError();
    CFrameResOrder order;
    order.SetResOrderNo(1);
    order.AddItemInterval(1, 10);
    order.AddItemInterval(20, 30);
    order.AddLoadInterval(1, 5);
    ASSERT_EQ(b->FrameResOrderInBase(0, CVexaBase::kWrite, 1, 1, &order), 1) << b->LastError();
    CPlotInfo info(CPlotInfo::kEigenMode);
    info.SetEigenModeInfo(1, 2, 3.5);
    // The arguments after kWrite are structure 1, report 1, block 2, plot 1 and description 5. The
    // last three differ, so a mix-up of their order would show both in the key used for reading
    // and in the object id.
    ASSERT_EQ(b->PlotInfoInBase(0, CVexaBase::kWrite, 1, 1, 2, 1, 5, &info), 1) << b->LastError();

    // The length is entry 0 of the stored value and counts itself. The plot with lists has 1 + 188
    // head words + 5 list values (two loads, one combination, two reference lines) = 194, the plot
    // without lists 189. The order has 1 + 12 + 6 = 19, since each of its three intervals takes
    // two values.
    struct Row {
        const char* what;
        std::vector<int32_t> words;
        int length;
        std::vector<std::pair<int, uint32_t>> expect;  // (word, value)
    };
    std::vector<std::pair<int, uint32_t>> report = {{1, 1}, {2, 1}, {4, 1167}, {455, 0x312F3431}, {456, 0x30322D32},
                                                    {457, 0x00003632}, {461, 0x35303A39}, {462, 0}};
    for (int k = 6; k <= 10; ++k) report.emplace_back(k, 1);
    for (int k = 17; k <= 76; ++k) report.emplace_back(k, k == 29 ? 0 : 1);
    const uint32_t settings[13] = {1, 0, 1, 1, 1, 1, 1, 100, 50, 250, 100, 225, 0};
    for (int i = 0; i < 13; ++i) report.emplace_back(471 + i, settings[i]);
    // The plot data row has no write of its own above: writing the block writes its plot, and the
    // plot brings its plot data along. The description row comes from the direct PlotInfoInBase
    // call.
    const Row rows[] = {
        {"default report", Words(q, FrameDocStruct::kType, kDocAttr, 1), 528, report},
        {"plot with lists", Words(q, FrameDocPlotStruct::kType, kPlotAttr, 1, 1, 1), 194,
         {{185, 2}, {186, 1}, {187, 2}, {188, 1}, {189, 3}, {190, 2}, {191, 4}, {192, 7}, {123, 2675}}},
        {"plot with factor 0.9", Words(q, FrameDocPlotStruct::kType, kPlotAttr, 1, 2, 1), 189, {{123, 900}}},
        {"result order", Words(q, FrameResOrderStruct::kType, kOrderAttr, 1, 1), 19,
         {{10, 2}, {11, 1}, {12, 1}, {13, 10}, {14, 20}, {15, 30}, {16, 1}, {17, 5}}},
        {"plot data kind 1", Words(q, FramePlotDataStruct::kType, kDataAttr, 1, 1, 1, 1), 48,
         {{5, 1}, {6, 0}, {7, 1}, {8, 0}, {9, 1}, {26, 0}, {27, 0x3FF00000}, {28, 0}, {29, 0x3FF00000}}},
        {"plot description 5", Words(q, FramePlotInfoStruct::kType, kInfoAttr, 1, 2, 1, 5), 74,
         {{5, 7}, {6, 1}, {7, 2}, {16, HalfBits(3.5, 0)}, {17, HalfBits(3.5, 1)}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // An empty vector means that the record was not found. The test stops here, since the
        // length check would otherwise read entry 0 of an empty vector.
        ASSERT_FALSE(row.words.empty());
        EXPECT_EQ(row.words[0], row.length);
        for (const auto& [k, v] : row.expect) EXPECT_EQ(Word(row.words, k), v) << "word " << k;
    }
    const std::vector<unsigned char> doc = {0x5F, 0x43, 0x6F, 0x62, 0, 1, 0, 1};
    std::vector<unsigned char> docId = MemId(q, FrameDocStruct::kType, 1);
    EXPECT_EQ(std::vector<unsigned char>(docId.begin(), docId.begin() + 8), doc);
    // A report has no block, plot or description number, so the remaining 16 bytes of its id must
    // be zero. The description's id below fills some of them with its block 2, plot 1 and number
    // 5.
    EXPECT_EQ(std::vector<unsigned char>(docId.begin() + 8, docId.end()), std::vector<unsigned char>(16, 0));
    const std::vector<unsigned char> info5 = {0x5F, 0x43, 0x70, 0x41, 0, 1, 0, 1, 0, 0, 0, 0,
                                              0,    0,    0,    0,    0, 2, 0, 1, 0, 5, 0, 0};
    EXPECT_EQ(MemId(q, FramePlotInfoStruct::kType, 1, 2, 1, 5), info5);
}

// Ordered type 8 with three buckling modes and four design-result entries, three of type 11: the
// descriptions 1 to 6, the first type-11 entry as 4, and the lists by type in order.
TEST_F(FrameReportBaseTest, DescriptionsFollowTheOrderedTypeAndTheDesignResults) {
    CFrameDocPlot plot;
    CFrameDrawAtt& a = *plot.GetDrawAtt();
    a.SetOrderedPlotType(8);
    for (int mode = 1; mode <= 3; ++mode) a.AddBucklingModeToPlot(2, mode, 1.5 * mode);
    a.AddLCDesResToPlot(11);
    // An entry of another type inside the design-result list. It must be passed over without using
    // up a number: the buckling modes take 1 to 3 and the results 11, 12 and 13 take 4 to 6.
    a.GetLCDesResToPlotList()->push_back(std::make_unique<CPlotInfo>(CPlotInfo::kTendon));
    a.AddLCDesResToPlot(12);
    a.AddLCDesResToPlot(13);
    a.AddEigenModeToPlot(1, 1, 2.0);  // not of the ordered type: no description
    // The plot is written directly, with no report or block record around it, so its number has to
    // be set by hand.
    plot.SetDocPlotNo(1);
    auto b = NewBase("infos");
    CqStructure& q = *b->GetQuaPtr();
    ASSERT_EQ(b->FrameDocPlotInBase(0, CVexaBase::kWrite, 1, 1, 1, &plot), 1) << b->LastError();
    // Descriptions 1 to 6 must exist and 7 must not. A seventh would mean that the tendon entry or
    // the eigen mode had been written as well.
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(Words(q, FramePlotInfoStruct::kType, kInfoAttr, 1, 1, 1, k).empty(), k == 7) << k;
    // Word 5 holds the type of the description and word 7 its number. Both happen to be 11 here,
    // because the first design result has number 11 and is itself of type 11.
    EXPECT_EQ(Word(Words(q, FramePlotInfoStruct::kType, kInfoAttr, 1, 1, 1, 4), 5), 11u);
    EXPECT_EQ(Word(Words(q, FramePlotInfoStruct::kType, kInfoAttr, 1, 1, 1, 4), 7), 11u);
    std::vector<std::unique_ptr<CPlotInfo>> modes, results, eigen;
    // The last argument picks one type out of the plot's descriptions. A type with no match still
    // answers 1 and leaves the list empty, as the eigen modes show.
    ASSERT_EQ(b->RetrievePlotInfoList(0, 1, 1, 1, 1, &modes, CPlotInfo::kBucklingMode), 1) << b->LastError();
    ASSERT_EQ(b->RetrievePlotInfoList(0, 1, 1, 1, 1, &results, CPlotInfo::kDesRes), 1) << b->LastError();
    ASSERT_EQ(b->RetrievePlotInfoList(0, 1, 1, 1, 1, &eigen, CPlotInfo::kEigenMode), 1) << b->LastError();
    ASSERT_EQ(modes.size(), 3u);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_TRUE(eigen.empty());
    for (int i = 0; i < 3; ++i) {
        int model = 0, mode = 0, x = 0, no = 0, z = 0;
        double value = 0.0;
        ASSERT_TRUE(modes[static_cast<size_t>(i)]->GetBucklingModeInfo(&model, &mode, &value));
        EXPECT_EQ(mode, i + 1);
        EXPECT_EQ(value, 1.5 * (i + 1));
        ASSERT_TRUE(results[static_cast<size_t>(i)]->GetDesResInfo(&x, &no, &z));
        EXPECT_EQ(no, 11 + i);
    }
}

// The report read back whole: settings, blocks, frame and cross-section plots with scrolls and
// lists, orders; a report written again with fewer blocks, plots, orders and descriptions reads
// back with fewer.
TEST_F(FrameReportBaseTest, TheReportReadsBackWholeAndWithoutOldRecords) {
    CStructure s(2);
    s.SetNo(1);
    s.SetFrameDocPtr(Report());
    auto b = NewBase("whole");
    ASSERT_EQ(b->FrameDocInBase(0, CVexaBase::kWrite, 1, s.GetFrameDocPtr()), 1) << b->LastError();
    std::vector<std::unique_ptr<CFrameDoc>> docs;
    ASSERT_EQ(b->RetrieveFrameDocList(0, 1, &docs), 1) << b->LastError();
    ASSERT_EQ(docs.size(), 1u);
    // The retrieved report moves into a second structure with the same number, so both sides pass
    // through the same description and can be compared line by line.
    CStructure t(2);
    t.SetNo(1);
    t.SetFrameDocPtr(std::move(docs[0]));
    EXPECT_EQ(ReportLines(t), ReportLines(s));
    // Guards the comparison above: two empty lists would also be equal.
    EXPECT_GE(ReportLines(t).size(), 8u);
    const CFrameDoc& back = *t.GetFrameDocPtr();
    // The 600 characters are more than the front page field takes, yet the text must come back
    // complete, as must the 130-character title of the third block.
    EXPECT_EQ(back.GetFrontPageText(), std::string(600, 'F'));
    EXPECT_EQ(back.GetDate(), "14/12-2026");
    EXPECT_EQ(back.GetContentList()->at(0)->GetTextFontName(), "Arial");
    EXPECT_EQ(back.GetContentList()->at(2)->GetTitle(), std::string(130, 'T'));
    const CFrameDocPlot& frame = *back.GetContentList()->at(1)->GetPlotArray()[0];
    EXPECT_EQ(frame.GetDrawAtt()->GetHorScroll(), 0.25);
    EXPECT_EQ(frame.GetDrawAtt()->GetVertScroll(), -0.5);
    EXPECT_EQ(frame.GetDrawAtt()->GetDesResURFac(), 0.875);
    EXPECT_EQ(frame.GetDesignDrawAtt(), nullptr);
    const CFrameDocPlot& section = *back.GetContentList()->at(1)->GetPlotArray()[1];
    ASSERT_NE(section.GetDesignDrawAtt(), nullptr);
    EXPECT_EQ(section.GetDrawAtt()->GetOrderedPlotType(), 100);
    EXPECT_EQ(section.GetDesignDrawAtt()->GetPrestNoFac(), 1.75);
    EXPECT_EQ(section.GetDesignDrawAtt()->GetHorScroll(), 0.125);
    EXPECT_EQ(section.GetDesignDrawAtt()->GetStressURFac(), 0.95);
    CqStructure& q = *b->GetQuaPtr();
    // Looks at the record itself, so that type 100 is known to be stored and not merely set while
    // reading.
    EXPECT_EQ(Word(Words(q, FrameDocPlotStruct::kType, kPlotAttr, 1, 2, 2), 184), 100u);
    ASSERT_EQ(back.GetResOrderList()->size(), 2u);
    EXPECT_EQ(back.GetResOrderList()->at(0)->GetLabel(), "Moments at supports");

    // Written again: two blocks, the frame plot alone with one eigen mode, one order.
    CFrameDoc& doc = *s.GetFrameDocPtr();
    doc.GetContentList()->pop_back();
    // RemovePlot counts from 0, so this takes away the cross-section plot and leaves the frame
    // plot.
    doc.GetContentList()->at(1)->RemovePlot(1);
    doc.GetContentList()->at(1)->GetPlotArray()[0]->GetDrawAtt()->GetEigenModeToPlotList()->pop_back();
    doc.GetResOrderList()->pop_back();
    ASSERT_EQ(b->FrameDocInBase(0, CVexaBase::kWrite, 1, &doc), 1) << b->LastError();
    // The pointer in this list was moved into t and is now null; the list is emptied so that the
    // next retrieval starts from nothing.
    docs.clear();
    ASSERT_EQ(b->RetrieveFrameDocList(0, 1, &docs), 1) << b->LastError();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0]->GetContentList()->size(), 2u);
    EXPECT_EQ(docs[0]->GetContentList()->at(1)->PlotCount(), 1);
    EXPECT_EQ(docs[0]->GetContentList()->at(1)->GetPlotArray()[0]->GetDrawAtt()->GetEigenModeToPlotList()->size(), 1u);
    EXPECT_EQ(docs[0]->GetResOrderList()->size(), 1u);
    // Before the second write the plot had three descriptions, two eigen modes and one design
    // result; now it has two. Number 3 must be gone from the base itself, as must the data of the
    // removed plot 2, or old records would stay behind the new ones.
    EXPECT_TRUE(Words(q, FramePlotInfoStruct::kType, kInfoAttr, 1, 2, 1, 3).empty());
    EXPECT_TRUE(Words(q, FramePlotDataStruct::kType, kDataAttr, 1, 2, 2, 1).empty());
    t.SetFrameDocPtr(std::move(docs[0]));
    EXPECT_EQ(ReportLines(t), ReportLines(s));
}

// A child the database refuses makes its parent's write answer 0, naming it; the other children
// are still written.
TEST_F(FrameReportBaseTest, AFailingChildIsNoSuccess) {
    auto doc = Report();
    auto b = NewBase("fail");
    // Block 2 of report 65537 takes the record block 2 of report 1 would need (a base keeps the
    // low 16 bits of a number).
    CFrameDocText other(1, 1, "Other");
    // 65537 is 65536 + 1, so its low 16 bits are 1 and its block 2 gets the same key as block 2 of
    // report 1. Writing this one first makes the later one fail.
    other.SetDocTextNo(2);
    ASSERT_EQ(b->FrameDocTextInBase(0, CVexaBase::kWrite, 1, 65537, &other), 1) << b->LastError();
    EXPECT_EQ(b->FrameDocInBase(0, CVexaBase::kWrite, 1, doc.get()), 0);
    EXPECT_NE(b->LastError().find("text block 2 of frame report 1 of structure 1 was not written"), std::string::npos)
        << b->LastError();
    // Drops the expected message, so that text printed by the checks below belongs to their own
    // calls.
    b->ClearError();
    std::vector<std::unique_ptr<CFrameDocText>> texts;
    // The earlier record must survive the clash unchanged and still be found under its full report
    // number, without the blocks of report 1 appearing beside it.
    ASSERT_EQ(b->RetrieveFrameDocTextList(0, 1, 65537, &texts), 1) << b->LastError();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->GetTitle(), "Other");
    // Both orders are there although block 2 failed, which shows that the write goes on after a
    // refused child.
    std::vector<std::unique_ptr<CFrameResOrder>> orders;
    ASSERT_EQ(b->RetrieveFrameResOrderList(0, 1, 1, &orders), 1) << b->LastError();
    EXPECT_EQ(orders.size(), 2u);
}

// A plot without drawing settings is not written and sets no error; the writer of the table of
// kinds names it.
TEST_F(FrameReportBaseTest, APlotWithoutSettingsIsNamed) {
    CStructure s(2);
    s.SetNo(1);
    s.SetFrameDocPtr(Report());
    // Takes the settings from the frame plot, the first of block 2. The cross-section plot beside
    // it keeps its own and is the one plot expected back at the end.
    s.GetFrameDocPtr()->GetContentList()->at(1)->GetPlotArray()[0]->SetDrawAtt(nullptr);
    auto b = NewBase("plain");
    // The answer 0 comes with an empty error text, so a caller cannot learn the reason from
    // LastError. KindsNoRowCarries is what names the plot.
    EXPECT_EQ(b->FrameDocInBase(0, CVexaBase::kWrite, 1, s.GetFrameDocPtr()), 0);
    EXPECT_EQ(b->LastError(), "");
    b->CloseBase();
    Write(s, "plain2");
    const std::vector<std::string> named = KindsNoRowCarries(s);
    EXPECT_NE(std::find(named.begin(), named.end(), "frame report plot 1 of text block 2 without drawing settings"),
              named.end());
    CStructure t(2);
    t.SetNo(1);
    ASSERT_EQ(Read(t, "plain2"), 1);
    EXPECT_EQ(t.GetFrameDocPtr()->GetContentList()->at(1)->PlotCount(), 1);
}

// The report through the table of kinds, its plots bound to the project.
TEST_F(FrameReportBaseTest, TheReportComesBackThroughTheTableOfKinds) {
    CStructure s(2);
    s.SetNo(1);
    s.SetFrameDocPtr(Report());
    Write(s, "kinds");
    CStructure t(2);
    t.SetNo(1);
    std::string error;
    ASSERT_EQ(Read(t, "kinds", &error), 1) << error;
    EXPECT_EQ(ReportLines(t), ReportLines(s));
    // The plots must point to the structure that was read into. Equal report lines alone are not
    // taken as proof of this binding.
    EXPECT_EQ(t.GetFrameDocPtr()->GetContentList()->at(1)->GetPlotArray()[0]->GetStructure(), &t);
}

// Writes the project, damages one record, and reads it into a project that must stay as it was.
TEST_F(FrameReportBaseTest, ACorruptedBaseLeavesTheProjectUnchanged) {
    // k4 is the block or order, k5 the plot and k6 the description or plot data, with 0 where a
    // kind has no such number. large tells a record with a tail of varying length from a fixed
    // one, since the two are updated by different calls.
    struct Row {
        const char* what;
        int type, attribute, k2, k4, k5, k6;
        bool large;
        std::function<void(std::vector<int32_t>& value)> patch;  // the stored value, its length word first
        const char* message;
    };
    // Patches work on the stored value, so word k is v[1 + k]. The load count lies at byte 740,
    // word 185, hence entry 186. Raising it from 2 to 5 asks for 5 + 1 + 2 = 8 list values where
    // five are stored, and the read must notice this before using them.
    const Row rows[] = {
        {"a load count beyond the stored tail", FrameDocPlotStruct::kType, kPlotAttr, 1, 2, 1, 0, true,
         [](std::vector<int32_t>& v) { v[1 + 740 / 4] = 5; },
         "plot 1 of text block 2 of frame report 1 of structure 1: its load count 5, combination count 1 and "
         "reference-line count 2 do not agree with its stored length"},
        {"plot-info type 40", FramePlotInfoStruct::kType, kInfoAttr, 1, 2, 1, 1, false,
         [](std::vector<int32_t>& v) { v[1 + 5] = 40; },
         "plot description 1 of plot 1 of text block 2 of frame report 1 of structure 1: its type 40 lies outside "
         "1 to 11"},
        {"plot-data kind 4", FramePlotDataStruct::kType, kDataAttr, 1, 2, 1, 3, false,
         [](std::vector<int32_t>& v) { v[1 + 5] = 4; },
         "plot data 3 of plot 1 of text block 2 of frame report 1 of structure 1: its type 4 lies outside 1 to 3"},
        {"a caption without its zero byte", FrameDocPlotStruct::kType, kPlotAttr, 1, 2, 2, 0, true,
         [](std::vector<int32_t>& v) {
             // Fills words 4 to 29, all 104 bytes of the caption, with a nonzero byte, so that no
             // terminator is left inside the field.
             for (int i = 0; i < 26; ++i) v[1 + 4 + i] = 0x41414141;
         },
         "plot 2 of text block 2 of frame report 1 of structure 1: its caption has no end"},
        {"an item-interval count of -1", FrameResOrderStruct::kType, kOrderAttr, 1, 1, 0, 0, true,
         [](std::vector<int32_t>& v) { v[1 + 10] = -1; },
         "result order 1 of frame report 1 of structure 1: its item-interval count -1 and load-interval count 1 "
         "do not agree with its stored length"},
        {"chapter 7", FrameDocTextStruct::kType, kTextAttr, 1, 3, 0, 0, false,
         [](std::vector<int32_t>& v) { v[1 + 3] = 7; },
         "text block 3 of frame report 1 of structure 1: its chapter 7 lies outside 0 to 4"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CStructure s(2);
        s.SetNo(1);
        s.SetFrameDocPtr(Report());
        Write(s, "bad");
        {
            // The base is opened again beneath the project layer to change one record, and closed
            // before the project reads it.
            auto b = Binding(dir / "bad.GDD");
            ASSERT_EQ(b->OpenVexaBase(), 1);
            CqStructure& q = *b->GetQuaPtr();
            // Neither update below names the object, so both depend on this lookup having left it
            // current. Keep other lookups out from between them.
            std::vector<int32_t> w = Words(q, row.type, row.attribute, row.k2, row.k4, row.k5, row.k6);
            ASSERT_FALSE(w.empty());
            row.patch(w);
            if (row.large) {
                q.QlUpdateLargeAttr(1, row.attribute, static_cast<long>(w.size()), w.data());
            } else {
                ASSERT_EQ(q.QuFindFixedObjAttr(row.attribute), 1);
                // The patches change values but not the size of the vector, so the copy covers
                // exactly the length that was read.
                std::memcpy(q.AttributeBuffer(), w.data(), 4 * w.size());
                ASSERT_EQ(q.qludyn(-1, row.attribute), 0);
            }
            ASSERT_EQ(q.GetErrorWord(), 0);
            b->CloseBase();
        }
        CStructure p(2);
        p.SetNo(1);
        // A mark in the project's own report. If a failed read had already replaced the report,
        // the description taken before and after would differ.
        p.GetFrameDocPtr()->SetHeader("Kept");
        const std::vector<std::string> before = Describe(p, true);
        Boxes boxes;
        std::string error;
        EXPECT_EQ(Read(p, "bad", &error), 0);
        EXPECT_EQ(Describe(p, true), before);
        EXPECT_NE(error.find(row.message), std::string::npos) << error;
        // Every row does a full write, patch and failed read within one test, so the units are
        // reset and put back on the fixture's disk before the next row begins.
        base_test::ResetUnits(kFirstUnit, 6);
        base_test::SetLayer(&disk, kFirstUnit, 6);
    }
}

// A block or an order outside the chapters and parts a record holds is refused before anything is
// written, named with its place in the report.
TEST_F(FrameReportBaseTest, ABlockOrOrderOutsideTheChaptersIsRefused) {
    // Each case goes just past a limit: chapter 5 where 4 is the last, and part 21 where 20 is the
    // last. The added block is number 4 because Report() already has three.
    const struct {
        const char* name;
        std::function<void(CFrameDoc&)> spoil;
        const char* why;
    } cases[] = {
        {"block", [](CFrameDoc& d) { d.GetContentList()->push_back(std::make_unique<CFrameDocText>(5, 0, "Five")); },
         "the frame report: text block 4 is of chapter 5 part 0, outside chapters 0 to 4 and parts 0 to 20"},
        {"order",
         [](CFrameDoc& d) {
             // Chapter 1 is valid, so the part alone causes the refusal. The order is the default
             // one at the end of the list, which is why the message says result order 2.
             d.GetResOrderList()->back()->SetChap(1);
             d.GetResOrderList()->back()->SetPart(21);
         },
         "the frame report: result order 2 is of chapter 1 part 21, outside chapters 0 to 4 and parts 0 to 20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CStructure s(2);
        s.SetNo(1);
        auto doc = Report();
        c.spoil(*doc);
        s.SetFrameDocPtr(std::move(doc));
        const std::string error = RefusedWrite(s, c.name);
        EXPECT_NE(error.find(std::string(c.why) + ": a base could not give it back"), std::string::npos) << error;
    }
}

}  // namespace
