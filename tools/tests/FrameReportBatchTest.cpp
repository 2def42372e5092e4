// The frame report through vexa-batch --base-open/--base-save: a base whose report holds blocks,
// frame and cross-section plots and result orders, written as --base-save writes it, is opened and
// saved again in a fresh process; the report's records and extensions come back word for word and
// either base reads back the same report.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "database/StructureObjects.h"
#include "model/FrameDrawAtt.h"
#include "model/Structure.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/VexaBase.h"
#include "reports/FrameDoc.h"
#include "reports/FrameDocText.h"
#include "reports/FrameResOrder.h"
#include "tests/support/BatchRun.h"
#include "tests/support/Describe.h"
#include "tests/support/TestPaths.h"
#include "views/DesignDrawAtt.h"

namespace {

namespace fs = std::filesystem;
using vx::test::RunBatch;

// Both runs get this same time, so the clock cannot make their output differ.
constexpr const char* kTime = "2026-12-14T09:05:03";
const std::string kExample = VEXA_TEST_DATA + "/../../examples/command-text-round-trip.inp";
constexpr int kExtensionAttribute = 235;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The report's kinds of record with their record attribute.
const std::pair<int, int> kReportRecords[] = {
    {FrameDocStruct::kType, 282},     {FrameDocTextStruct::kType, 283},  {FrameDocPlotStruct::kType, 284},
    {FrameResOrderStruct::kType, 289}, {FramePlotInfoStruct::kType, 329}, {FramePlotDataStruct::kType, 330},
};

// Reads from the object the structure last found, so QuFindAndReadObjectWithMemID must come first,
// as in ReportRecords. An attribute that is absent, shorter than one word or unreadable gives an
// empty vector; the caller cannot tell these apart.
std::vector<int32_t> Attribute(CqStructure& q, int attribute) {
    long len = 0;
    if (!q.QuFindAttrType(1, attribute, &len) || len < 1) return {};
    std::vector<int32_t> words(static_cast<size_t>(len), 0);
    if (!q.QuReadCurrLargeAttr(len, words.data())) return {};
    return words;
}

// Every report record of the base by MemID: its record words, then its extension's words.
std::map<std::string, std::vector<int32_t>> ReportRecords(const fs::path& path) {
    CVexaBase b(2);
    b.SetBaseNo(1);
    b.SetBaseName(path.string());
    std::map<std::string, std::vector<int32_t>> records;
    EXPECT_EQ(b.OpenVexaBase(), 1) << b.LastError();
    // EXPECT_EQ lets the function run on, so without this return a base that gave no structure
    // would be dereferenced below.
    if (!b.GetQuaPtr()) return records;
    CqStructure& q = *b.GetQuaPtr();
    std::vector<std::pair<std::string, int>> ids;
    // mode is 1 for the first call and 2 for the later ones; the walk ends when the call fails or
    // sets end. It only gathers ids, and the reads by MemID wait until it is over.
    long mode = 1, end = 0;
    while (q.qubrhp(&mode, &end) && !end) {
        int code1 = 0, code2 = 0, kind = 0;
        // 24 characters and a closing zero. The first four are compared with the type code, and
        // the whole id becomes the key of the map.
        char id[25] = {};
        q.qulahp(&code1, &code2, id, &kind);
        for (const auto& [type, attribute] : kReportRecords)
            if (std::string(id, 4) == q.TypeCode(type)) ids.emplace_back(std::string(id, 24), attribute);
        mode = 2;
    }
    for (const auto& [id, attribute] : ids) {
        // A record that is listed but cannot be read is left out, which the test notices as a
        // count below 14.
        if (!q.QuFindAndReadObjectWithMemID(id.c_str())) continue;
        std::vector<int32_t> words = Attribute(q, attribute);
        const std::vector<int32_t> ext = Attribute(q, kExtensionAttribute);
        // The separator keeps the border between record and extension in the comparison: {5, 6}
        // with {7} gives 5 6 -1 7, while {5} with {6, 7} gives 5 -1 6 7. Without it both would be
        // 5 6 7. A record with no extension ends in -1.
        words.push_back(-1);
        words.insert(words.end(), ext.begin(), ext.end());
        records[id] = words;
    }
    b.CloseBase();
    return records;
}

// The frame report lines of Describe (document fields) of the project a base holds.
std::vector<std::string> ReportLinesOf(const fs::path& path) {
    CVexaBase b(2);
    b.SetBaseNo(1);
    b.SetBaseName(path.string());
    CStructure s(2);
    s.SetNo(1);
    s.SetDatabasePtr(&b);
    EXPECT_EQ(s.RetrieveFromDbb(1, 20), 1) << b.LastError();
    // The base is closed and detached before Describe runs, so the lines come from what the
    // retrieval put into the structure.
    b.CloseBase();
    s.SetDatabasePtr(nullptr);
    std::vector<std::string> lines;
    // An unindented "frame report " line switches the copying on, indented and empty lines leave
    // it as it is, and the next other unindented line switches it off.
    bool in = false;
    for (const std::string& line : Describe(s, true)) {
        if (line.rfind("frame report ", 0) == 0)
            in = true;
        else if (!line.empty() && line[0] != ' ')
            in = false;
        if (in) lines.push_back(line);
    }
    return lines;
}

class FrameReportBatchTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name keep parallel runs apart; remove_all clears what an earlier
        // process with the same id may have left.
        dir = fs::temp_directory_path() / ("vexa-frame-report-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};

// One run turns the example into a document, this process adds the report and writes base x, and a
// second run writes y from x. The two are then compared twice: as raw words and as described
// fields.
TEST_F(FrameReportBatchTest, TheReportComesBackWordForWordThroughAFreshProcess) {
    const vx::test::BatchResult made =
        RunBatch({"--time", kTime, "--doc", "plain.vmd", "--save", "plain.vmd", kExample}, dir);
    ASSERT_TRUE(fs::exists(dir / "plain.vmd")) << made.err;
    {
        // The block ends the structure and the base object before the second run opens the files
        // of x.
        CStructure s(2);
        s.SetNo(1);
        s.CreateDefaultContents(2, 0);
        std::string why;
        ASSERT_EQ(s.ReadFromFile((dir / "plain.vmd").string(), &why), 1) << why;
        CFrameDoc& doc = *s.GetFrameDocPtr();
        doc.SetHeader("Bridge 7");
        doc.SetDate("14/12-2026");
        doc.SetTime("9:05");
        doc.m_PartsChapter4[2] = 0;
        doc.GetContentList()->push_back(std::make_unique<CFrameDocText>(0, 1, "Front"));
        auto block = std::make_unique<CFrameDocText>(2, 19, "2.19  Plots");
        auto frame = std::make_unique<CFrameDocPlot>();
        frame->SetText("Moments");
        CFrameDrawAtt& a = *frame->GetDrawAtt();
        a.SetOrderedPlotType(5);
        // The five Add calls on this plot and the one on the section plot equal in number the six
        // data records counted below.
        a.AddLoadToPlot(1);
        a.AddLCombResToPlot(2);
        a.AddRefLinesToPlot(1, 5.0, 40.0);
        a.AddTrafPosToPlot(1, 1, 3, 0.5, 2);
        a.AddLCDesResToPlot(2);
        a.SetDesResURFac(0.8125);
        a.SetStoredScrolls(0.25, -0.5);
        a.SetShowMass(1);
        // The move leaves frame empty, so its settings are made before this line.
        block->AddPlot(std::move(frame));
        auto section = std::make_unique<CFrameDocPlot>();
        section->SetText("Section");
        auto d = std::make_unique<CDesignDrawAtt>();
        d->SetScaling(2.5);
        d->SetShowPrestNo(1);
        d->SetStressURFac(0.95);
        d->AddLCResToPlotList(3, 2);
        section->SetDesignDrawAtt(std::move(d));
        block->AddPlot(std::move(section));
        doc.GetContentList()->push_back(std::move(block));
        auto order = std::make_unique<CFrameResOrder>();
        order->SetChap(2);
        order->SetPart(3);
        order->SetLabel("Supports");
        order->AddItemInterval(1, 10);
        order->AddLoadInterval(1, 5);
        doc.GetResOrderList()->push_back(std::move(order));
        CVexaBase b(2);
        b.SetBaseNo(1);
        ASSERT_TRUE(WriteProjectToNewBase(b, s, (dir / "x").string())) << b.LastError();
    }
    ASSERT_TRUE(fs::exists(dir / "x.GDD"));
    // The names are given in lower case while the files looked for on disk end in .GDD, so the run
    // has to bring the two together.
    const vx::test::BatchResult saved =
        RunBatch({"--time", kTime, "--base-open", "x.gdd", "--base-save", "y.gdd"}, dir);
    ASSERT_TRUE(fs::exists(dir / "y.GDD")) << saved.err;
    EXPECT_FALSE(Has(saved.err, "frame report")) << saved.err;
    const auto x = ReportRecords(dir / "x.GDD"), y = ReportRecords(dir / "y.GDD");
    // The report, two blocks, two plots with their descriptions and data, one order.
    EXPECT_EQ(x.size(), 1u + 2u + 2u + 2u + 6u + 1u);
    // Comparing whole maps also catches a record that only y has, which the loop below, going
    // through x, would miss. The loop then names the type of each record that is lacking or
    // changed.
    EXPECT_TRUE(x == y);
    for (const auto& [id, words] : x) {
        const auto other = y.find(id);
        if (other == y.end())
            ADD_FAILURE() << "y lacks a record of type " << id.substr(0, 4);
        else
            EXPECT_EQ(other->second, words) << "type " << id.substr(0, 4);
    }
    const std::vector<std::string> lines = ReportLinesOf(dir / "x.GDD");
    EXPECT_EQ(ReportLinesOf(dir / "y.GDD"), lines);
    // Two empty lists would pass the comparison above; the fixed count makes sure there was a
    // report to compare.
    EXPECT_EQ(lines.size(), 7u);
}

}  // namespace
