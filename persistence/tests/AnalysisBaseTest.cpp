// Capacity charts, models, calculation groups, analyses, analysis setups and section design
// results in a model base: the records word for word through the handle, lines of more points
// than the point table holds, the examples' objects through the table of kinds, a designed store
// through the result transfers, and the corrupted bases a retrieval refuses.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "command/StructureCmd.h"
#include "database/StructureObjects.h"
#include "database/tests/BaseTestSupport.h"
#include "design/Chart.h"
#include "design/GroupRes.h"
#include "design/SectionRes.h"
#include "model/Analysis.h"
#include "model/AnalysisSetup.h"
#include "model/CalcGroup.h"
#include "model/MemResBase.h"
#include "model/Model.h"
#include "model/Structure.h"
#include "model/StructureKinds.h"
#include "persistence/base/AnalysisBaseKinds.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/StructureBase.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "tests/support/Describe.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using storage_test::TempFolder;

// The first unit number passed to the storage layer. SetUp, TearDown and the reset between two
// corrupted bases must all pass the same one.
constexpr int kFirstUnit = 10;
// The attribute numbers under which Words looks for the value of a record. They stand here as
// plain numbers, so a record stored under another number is not found and Words comes back empty.
constexpr int kChartAttr = 260, kChartLineAttr = 261, kSectionResAttr = 262, kShearAreaResAttr = 290,
              kModelAttr = 316, kCalcGroupAttr = 318, kAnalysisAttr = 319;

// The value words (the length word first) of the record attribute of the object of `type`.
std::vector<int32_t> Words(CqStructure& q, int type, int attribute, int k2, double k3 = 0.0, int k4 = 0, int k5 = 0,
                           int k6 = 0) {
    // The keys after the structure go in as k2 to k6, and a kind with fewer keys leaves the rest
    // at 0. A chart line uses k2 for the chart and k4 for the line; k3 is the one key that is a
    // double, the place along an element.
    char memid[24] = {};
    int codelen = 0, prefixlen = 0;
    q.QuObjIDConstructModel(type, 1, 1, k2, k3, k4, k5, k6, &codelen, &prefixlen, memid);
    // Finding the object also makes it the current one, on which the attribute calls below work
    // without naming a key. A missing object, a missing attribute and a failed read all give an
    // empty vector, so callers check for that before they index.
    if (!q.QuFindAndReadObjectWithMemID(memid)) return {};
    long len = 0;
    if (!q.QuFindAttrType(1, attribute, &len) || len < 1) return {};
    // The length counts 4-byte words and includes the length word itself, so for a sound record
    // words[0] equals the size of the vector: both are 39 for model 2.
    std::vector<int32_t> words(static_cast<size_t>(len), 0);
    if (!q.QuReadCurrLargeAttr(len, words.data())) return {};
    return words;
}

using base_test::RecordWord;

using Boxes = vx::test::MessageBoxes;

// A line of n points whose values tell point and index apart.
std::unique_ptr<CChartLine> Line(int n, double phi = 30.0, double axial = -100.0) {
    auto line = std::make_unique<CChartLine>(phi, axial, 95);
    for (int k = 0; k < n; ++k) {
        CChartPoint p;
        // Point 2 at index 4 gets 2 + 0.5 - 3 = -0.5. These values are multiples of 1/8, which a
        // double holds exactly, so words and values can be compared without a tolerance.
        for (int i = 0; i < 9; ++i) p.SetValue(i, k + 0.125 * i - 3.0);
        line->GetChartPointList()->push_back(p);
    }
    return line;
}

std::vector<std::string> PointsOf(const CChartLine& line) {
    std::vector<std::string> out;
    for (const CChartPoint& p : *line.GetChartPointList()) {
        std::string t;
        // Seventeen significant digits tell two different finite doubles apart, so equal texts
        // mean equal values. As text a NaN also matches a NaN, which a comparison of the doubles
        // would not allow.
        for (double v : p.values) t += vx::Format(" %.17g", v);
        out.push_back(t);
    }
    return out;
}

// A project with one of each kind: model 2 (elements 1, 2, 5, on model 1, one modification),
// group 3, analysis 4, setup 5 and chart 6 of two lines.
std::unique_ptr<CStructure> Project() {
    auto s = std::make_unique<CStructure>(2);
    s->SetNo(1);
    s->SetName("Kinds");
    s->SetConcrCode(105);
    s->SetSteelCode(202);
    auto m1 = std::make_unique<CModel>(1, "Base", static_cast<const CElementList*>(nullptr));
    m1->AddElementNo(1);
    auto mod = std::make_unique<CModelModify>(1, MODIFY_JOINT);
    mod->SetInterval(1, 1, 1);
    mod->SetValues(1, 2, 0, 0, 0, 0);
    m1->GetModelModifyList()->push_back(std::move(mod));
    s->AddModel(std::move(m1), 0);
    auto m2 = std::make_unique<CModel>(2, "Deck", static_cast<const CElementList*>(nullptr));
    for (int e : {1, 2, 5}) m2->AddElementNo(e);
    m2->AddDepModelNo(1);
    m2->SetNoOfModes(6);
    auto own = std::make_unique<CModelModify>(2, MODIFY_SECTION);
    own->SetInterval(2, 5, 3);
    own->SetValues(7, 0, 0, 0, 0, 0.5);
    m2->GetModelModifyList()->push_back(std::move(own));
    s->AddModel(std::move(m2), 0);
    // Model 2 depends on model 1, so this puts model 1's joint modification in front of model 2's
    // own section modification. It has to run after both models are added; later checks rely on
    // two entries in that order.
    s->ReCalcAllModelDependencies();
    auto g = std::make_unique<CCalcGroup>(3, "Loads");
    g->AddLoadNo(1);
    g->AddLoadNo(3);
    s->AddCalcGroup(std::move(g));
    auto a = std::make_unique<CAnalysis>(4, "Eigen");
    a->SetAnType(AN_EIGEN);
    // The analysis names its model, group and setup by number. Setup 5 is added to the project
    // only after the analysis, so the number is not resolved at this point.
    a->SetModel(2);
    a->SetFirstCalcGroup(3);
    a->SetLastCalcGroup(3);
    a->SetAnSetupNo(5);
    a->SetStartFreq(0.5);
    a->SetStopFreq(20.0);
    a->SetMaxNoOfIter(40);
    a->SetThreshold(1e-6);
    a->SetAnalysisTime(2.25);
    s->AddAnalysis(std::move(a));
    auto set = std::make_unique<CAnalysisSetup>(5, "Setup");
    set->SetIncludeAxial(1);
    set->SetOverRelFac(1.25);
    s->AddAnalysisSetup(std::move(set));
    auto c = std::make_unique<CChart>();
    c->SetNo(6);
    c->SetType(1);
    const std::string name = "N-M";
    c->SetName(&name);
    c->SetStationNo(12.5);
    c->AddChartLine(Line(3));
    // The line without points is the edge case of a zero point count. Its own phi of 90 tells it
    // apart from the first line, which has 30.
    c->AddChartLine(Line(0, 90.0, 0.0));
    s->AddChart(std::move(c));
    return s;
}

// The current folder moved into `to` while it lives: the examples write their listings there.
class InFolder {
public:
    // The member is initialised before the body runs, so it holds the folder from before the move.
    // The current folder belongs to the whole process; the destructor puts it back even when a
    // failed ASSERT leaves the test early.
    explicit InFolder(const fs::path& to) : m_old(fs::current_path()) { fs::current_path(to); }
    ~InFolder() { fs::current_path(m_old); }

private:
    fs::path m_old;
};

class AnalysisBaseTest : public ::testing::Test {
protected:
    void SetUp() override { base_test::SetLayer(&disk, kFirstUnit, 6); }
    void TearDown() override {
        // The layer was given a pointer to the fixture's disk member. It is replaced here, while
        // that member still exists, because the fixture is destroyed only after TearDown.
        base_test::SetLayer(nullptr, kFirstUnit, 6);
        base_test::ResetUnits(kFirstUnit, 30);
    }
    // The binding is only named, not opened: RetrieveFromDbb opens the base itself, and a caller
    // that works on the handle directly calls OpenVexaBase first. The name carries the .GDD
    // extension, whereas OpenNewBase takes a stem.
    static std::unique_ptr<CVexaBase> Binding(const std::string& name) {
        auto b = std::make_unique<CVexaBase>(2);
        b->SetBaseNo(1);
        b->SetBaseName(name);
        return b;
    }
    std::unique_ptr<CVexaBase> NewBase(const std::string& name) {
        auto b = std::make_unique<CVexaBase>(2);
        b->SetBaseNo(1);
        // A failure is recorded with EXPECT because the ASSERT macros return without a value and
        // so cannot be used in a function that returns one. The caller gets the binding even when
        // the opening failed.
        EXPECT_TRUE(b->OpenNewBase(dir / name));
        return b;
    }
    // The project written through the table of kinds into `stem` and read back into a new one.
    std::unique_ptr<CStructure> ThroughBase(CStructure& s, const std::string& stem) {
        {
            // The writing binding ends with this block, so the read below starts from what reached
            // the files and not from anything the writer still holds.
            auto b = std::make_unique<CVexaBase>(2);
            b->SetBaseNo(1);
            EXPECT_TRUE(WriteProjectToNewBase(*b, s, dir / stem)) << b->LastError();
        }
        auto t = std::make_unique<CStructure>(2);
        t->SetNo(1);
        auto b = Binding(dir / (stem + ".GDD"));
        t->SetDatabasePtr(b.get());
        EXPECT_EQ(t->RetrieveFromDbb(1, 20), 1) << b->LastError();
        b->CloseBase();
        // The project is returned and outlives the binding, which is destroyed at the end of this
        // function. Without this line the project would keep a pointer to a binding that is gone.
        t->SetDatabasePtr(nullptr);
        return t;
    }
    TempFolder dir;
    CvFaultyFileIo disk;
};

TEST_F(AnalysisBaseTest, RecordsHoldTheirWordsThroughTheHandle) {
    auto s = Project();
    auto b = NewBase("words");
    CqStructure& q = *b->GetQuaPtr();
    CChart* chart = s->GetChartPtr(6);
    ASSERT_EQ(b->ChartInBase(0, CVexaBase::kWrite, 1, 6, chart), 1);
    std::vector<int32_t> w = Words(q, ChartStruct::kType, kChartAttr, 6);
    ASSERT_FALSE(w.empty());
    // Index 0 of the vector is the length word, while RecordWord counts from the word after it.
    // Record word 8 is therefore w[9], and record word 1 here is the chart number.
    EXPECT_EQ(w[0], 146);
    EXPECT_EQ(RecordWord(w, 97), 0u);
    EXPECT_EQ(RecordWord(w, 1), 6u);

    // Line 1 of three points: n = 3.0 at words 8/9, point 1's first value (-3.0) at words 26/27.
    w = Words(q, ChartLineStruct::kType, kChartLineAttr, 6, 0.0, 1);
    ASSERT_FALSE(w.empty());
    EXPECT_EQ(w[0], 1830);
    EXPECT_EQ(RecordWord(w, 8), 0x00000000u);
    // A double lies in two words, the low half first. 3.0 is 0x4008000000000000, so word 8 is zero
    // and word 9 is 0x40080000; -3.0 only adds the sign bit, which gives 0xC0080000.
    EXPECT_EQ(RecordWord(w, 9), 0x40080000u);
    EXPECT_EQ(RecordWord(w, 26), 0x00000000u);
    EXPECT_EQ(RecordWord(w, 27), 0xC0080000u);
    // Line 2 without points writes 0.0 and reads back empty.
    w = Words(q, ChartLineStruct::kType, kChartLineAttr, 6, 0.0, 2);
    ASSERT_FALSE(w.empty());
    EXPECT_EQ(RecordWord(w, 8), 0u);
    EXPECT_EQ(RecordWord(w, 9), 0u);
    // The receiving line starts with four points, so the empty list after the read shows that the
    // read clears what was there and does not merely add nothing.
    CChartLine back = *Line(4);
    ASSERT_EQ(b->ChartLineInBase(0, CVexaBase::kGet, 1, 6, 2, &back), 1);
    EXPECT_TRUE(back.GetChartPointList()->empty());
    EXPECT_EQ(back.GetPhi(), 90.0);

    // Model 2: elements 1, 2, 5 and dependent model 1 in the tails, counted from the length word.
    CModel* m2 = s->GetModelPtr(2);
    ASSERT_EQ(b->ModelInBase(0, CVexaBase::kWrite, 1, m2), 1);
    w = Words(q, ModelStruct::kType, kModelAttr, 2);
    // 35 words come before the tail, then three element numbers and one dependent model: 35 + 3 +
    // 1 = 39. The length of this record thus changes with its contents.
    ASSERT_EQ(w.size(), 39u);
    EXPECT_EQ(w[0], 39);
    EXPECT_EQ((std::vector<int32_t>(w.begin() + 35, w.end())), (std::vector<int32_t>{1, 2, 5, 1}));
    // Its modifications by position: the inherited one first (1), its own second.
    ModelModifyStruct mod{};
    mod.structure = 1;
    mod.key2 = 2;
    // key2 is the model and key4 the position in its list of modifications, counted from 1.
    // Position 2 must be the model's own one, since the recalculation put the inherited one first.
    mod.key4 = 2;
    int mask[10] = {};
    long c1 = 1, c2 = 7001;
    ASSERT_EQ(q.QuObjModelModify(CVexaBase::kGet, mask, &c1, &c2, &mod), 1);
    int32_t type = 0;
    // The type is fetched by its byte offset, 16, and not by a member name, so a shift in the
    // layout of the record makes this check fail.
    std::memcpy(&type, reinterpret_cast<const char*>(&mod) + 16, 4);
    EXPECT_EQ(type, MODIFY_SECTION);

    // Group 3 with loads 1, 3.
    ASSERT_EQ(b->CalcGroupInBase(0, CVexaBase::kWrite, 1, s->GetCalcGroupPtr(3)), 1);
    w = Words(q, CalcGroupStruct::kType, kCalcGroupAttr, 3);
    // 33 words ahead of the tail and two load numbers make 35, so the loads stand at indexes 33
    // and 34.
    ASSERT_EQ(w.size(), 35u);
    EXPECT_EQ(w[33], 1);
    EXPECT_EQ(w[34], 3);

    // A section result and a shear-area result with URvrdcc 1 (1.0 at words 34/35).
    CSectionRes r;
    auto area = std::make_unique<CShearAreaRes>();
    area->SetShearAreaNo(2);
    area->SetURvrdcc(1);
    area->SetCCmax(0.15);
    r.GetShearAreaResList()->push_back(std::move(area));
    r.SetHc(0.125);
    // A value that is not a number comes back as one: a write never stores what cannot be read.
    r.SetStress(2, std::nan(""));
    // The key is element 3, place 0.5, code 1 and number 10. The number comes back in the object
    // as GetLcNo, which the check after the failed read uses.
    ASSERT_EQ(b->SectResInBase(0, CVexaBase::kWrite, 1, 3, 0.5, 1, 10, &r), 1);
    w = Words(q, SectionResStruct::kType, kSectionResAttr, 3, 0.5, 1, 10);
    ASSERT_FALSE(w.empty());
    EXPECT_EQ(w[0], 116);
    // The part carries the key of its section result and adds its own shear-area number, 2, as the
    // last key.
    w = Words(q, ShearAreaResStruct::kType, kShearAreaResAttr, 3, 0.5, 1, 10, 2);
    ASSERT_FALSE(w.empty());
    EXPECT_EQ(RecordWord(w, 34), 0u);
    EXPECT_EQ(RecordWord(w, 35), 0x3FF00000u);
    CSectionRes readBack;
    ASSERT_EQ(b->SectResInBase(0, CVexaBase::kGet, 1, 3, 0.5, 1, 10, &readBack), 1);
    ASSERT_EQ(readBack.GetShearAreaResList()->size(), 1u);
    EXPECT_EQ(readBack.GetShearAreaResList()->front()->GetURvrdcc(), 1);
    EXPECT_EQ(readBack.GetShearAreaResList()->front()->GetCCmax(), 0.15);
    EXPECT_EQ(readBack.GetHc(), 0.125);
    EXPECT_TRUE(std::isnan(readBack.GetStress(2)));
    // Not stored: 0, the object unchanged.
    EXPECT_EQ(b->SectResInBase(0, CVexaBase::kGet, 1, 3, 0.5, 1, 11, &readBack), 0);
    // The object still holds number 10 from the successful read before; a read that touched it on
    // failure would show 11 or a cleared value here.
    EXPECT_EQ(readBack.GetLcNo(), 10);
    // Written again: updated with its parts, answer 1, still one part result.
    r.GetShearAreaResList()->front()->SetURvrdcc(0);
    ASSERT_EQ(b->SectResInBase(0, CVexaBase::kWrite, 1, 3, 0.5, 1, 10, &r), 1);
    CSectionRes again;
    ASSERT_EQ(b->SectResInBase(0, CVexaBase::kGet, 1, 3, 0.5, 1, 10, &again), 1);
    // A size of 1 shows that the second write replaced the stored part. Had it added another one,
    // the list would hold two.
    ASSERT_EQ(again.GetShearAreaResList()->size(), 1u);
    EXPECT_EQ(again.GetShearAreaResList()->front()->GetURvrdcc(), 0);
}

// The table holds 100 points: a line of 101 keeps its 101st in the extension, and both come back
// whole (nothing is written past the table: the sanitizer watches the record).
TEST_F(AnalysisBaseTest, LinesOfMorePointsThanTheTableComeBackWhole) {
    auto b = NewBase("points");
    CqStructure& q = *b->GetQuaPtr();
    for (int n : {100, 101, 250}) {
        SCOPED_TRACE(n);
        auto line = Line(n);
        // The point count also serves as the line number, so the three lines lie side by side
        // under chart 7 and none overwrites another. No record of chart 7 itself is written here.
        ASSERT_EQ(b->ChartLineInBase(0, CVexaBase::kWrite, 1, 7, n, line.get()), 1);
        const std::vector<int32_t> w = Words(q, ChartLineStruct::kType, kChartLineAttr, 7, 0.0, n);
        // The line record has the same length for all three counts, because points beyond the
        // table do not make it longer.
        ASSERT_EQ(w.size(), 1830u);
        double stored = 0.0;
        // The count in the line record stops at the table size. For 250 points it reads 100, and
        // the other 150 must come from the extension.
        std::memcpy(&stored, &w[1 + 8], 8);
        EXPECT_EQ(stored, 100.0);
        CChartLine back;
        ASSERT_EQ(b->ChartLineInBase(0, CVexaBase::kGet, 1, 7, n, &back), 1) << b->LastError();
        EXPECT_EQ(PointsOf(back), PointsOf(*line));
    }
}

// Every kind of the project through the table of kinds: the Describe lines and the points.
TEST_F(AnalysisBaseTest, TheKindsComeBackThroughTheTableOfKinds) {
    auto s = Project();
    auto t = ThroughBase(*s, "kinds");
    EXPECT_EQ(Describe(*t, true), Describe(*s, true));
    CChart* c = t->GetChartPtr(6);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->GetChartLineList()->size(), 2u);
    EXPECT_EQ(PointsOf(*c->GetChartLineList()->front()), PointsOf(*Line(3)));
    // A pointer to the owner cannot come out of a record, so the read has to set it to the new
    // project.
    EXPECT_EQ(c->GetStructure(), t.get());
    CAnalysis* a = t->GetAnalysisPtr(4);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetStopFreq(), 20.0);
    EXPECT_EQ(a->GetThreshold(), 1e-6);
    EXPECT_EQ(t->GetModelPtr(2)->GetNoOfModes(), 6);
    // The inherited modification is rebuilt once, not added again.
    EXPECT_EQ(t->GetModelPtr(2)->GetModelModifyList()->size(), 2u);
}

// The examples' models, groups, analyses and setups: their Describe lines (document fields) come
// back, leaving out the eigen and buckling modes no row carries yet.
TEST_F(AnalysisBaseTest, TheExamplesKeepTheirModelsAndAnalyses) {
    for (const char* example : {"frame-analysis-input.inp", "command-text-round-trip.inp"}) {
        SCOPED_TRACE(example);
        CStructure s(2);
        s.SetNo(1);
        s.CreateDefaultContents(2, 0);
        std::string messages;
        s.GetStructureCmd()->ReadCommandFile(VEXA_TEST_DATA + "/../../examples/" + std::string(example), &messages, 0);
        // The example must bring at least two models; otherwise the comparison below would say
        // little about how models come back.
        ASSERT_GT(s.GetModelList()->GetCount(), 1);
        auto t = ThroughBase(s, "example");
        const auto kinds = [](CStructure& p) {
            std::vector<std::string> lines;
            // A search that may start only at position 0 is a test for a prefix. The blanks in the
            // prefixes matter: "model " takes no longer word that begins the same way, and "
            // modify " takes only the indented lines.
            for (const std::string& line : Describe(p, true))
                for (const char* kind : {"model ", "  modify ", "calcgroup ", "analysis ", "ansetup "})
                    if (line.rfind(kind, 0) == 0) lines.push_back(line);
            return lines;
        };
        const std::vector<std::string> before = kinds(s);
        EXPECT_GT(before.size(), 8u);
        EXPECT_EQ(kinds(*t), before);
        // Both examples use the same stem, so the four files of the base are removed before the
        // next one is written.
        for (const char* ext : {".GDH", ".GDD", ".GDN", ".GDI"}) fs::remove(dir / (std::string("example") + ext));
    }
}

// The capacity-chart example, its chart computed: the chart lines and every computed point.
TEST_F(AnalysisBaseTest, AComputedChartComesBackWithItsPoints) {
    CStructure s(2);
    s.SetNo(1);
    s.SetConcrCode(105);
    s.SetSteelCode(202);
    s.CreateDefaultContents(2, 0);
    std::string messages;
    ASSERT_EQ(s.GetStructureCmd()->ReadCommandFile(VEXA_TEST_DATA + "/../../examples/capacity-chart.inp", &messages, 0),
              0)
        << messages;
    CChart* chart = s.GetChartPtr(1);
    ASSERT_NE(chart, nullptr);
    // The points are computed here, so the comparison works on values from a real calculation and
    // not on the round eighths that Line makes.
    ASSERT_EQ(chart->Update(0), 1);
    chart->DeleteWorkSection();
    auto t = ThroughBase(s, "chart");
    // The chart lines of the description come first, then each point as text in the order of
    // charts, lines and points. A changed order therefore fails as much as a changed value.
    const auto charts = [](CStructure& p) {
        std::vector<std::string> lines;
        for (const std::string& line : Describe(p, true))
            if (line.rfind("chart ", 0) == 0) lines.push_back(line);
        for (CChart* c : *p.GetChartList())
            for (const auto& l : *c->GetChartLineList())
                for (const std::string& point : PointsOf(*l)) lines.push_back(point);
        return lines;
    };
    const std::vector<std::string> before = charts(s);
    // The lower bound keeps the test from passing on two empty lists.
    EXPECT_GT(before.size(), 20u);
    EXPECT_EQ(charts(*t), before);
}

// The designed beam: every section result of the store through SectResInBase into a result base
// and back with RetrieveSectionResList into a new store gives the same dump and the same result
// lines of the result file (every field and part).
TEST_F(AnalysisBaseTest, ADesignedStoreComesBackThroughTheTransfers) {
    // As the first local it is destroyed last, so the old folder is restored after the projects
    // are gone but while the fixture's folder still exists.
    InFolder here(dir.Path());
    CStructure s(2);
    s.SetNo(1);
    s.SetConcrCode(105);
    s.SetSteelCode(202);
    s.CreateDefaultContents(2, 0);
    std::string messages;
    ASSERT_EQ(s.GetStructureCmd()->ReadCommandFile(VEXA_TEST_DATA + "/../../examples/design-rc-beam.inp", &messages, 0),
              0)
        << messages;
    const CMemResBase& store = *s.GetMemResBasePtr();
    struct Key {
        int code, number, element;
        double x;
    };
    std::vector<Key> keys;
    // Below the kind the tree goes code, number, element and section, and the section node holds
    // the place as its data. GetChild may give null for a slot, so each level checks before going
    // down.
    const CMemResNode* kind = store.GetRootNode()->GetChildByID(RES_ITEM_SECTION_RES);
    ASSERT_NE(kind, nullptr);
    for (int i = 0; i < kind->GetSize(); ++i)
        if (const CMemResNode* code = kind->GetChild(i))
            for (int j = 0; j < code->GetSize(); ++j)
                if (const CMemResNode* number = code->GetChild(j))
                    for (int k = 0; k < number->GetSize(); ++k)
                        if (const CMemResNode* element = number->GetChild(k))
                            for (int l = 0; l < element->GetSize(); ++l)
                                if (const CMemResNode* section = element->GetChild(l))
                                    keys.push_back({code->GetID(), number->GetID(), element->GetID(),
                                                    section->GetData()});
    ASSERT_GT(keys.size(), 5u);

    auto b = NewBase("results");
    size_t parts = 0;
    for (const Key& k : keys) {
        CSectionRes r;
        ASSERT_EQ(store.GetSectionRes(k.code, k.number, k.element, k.x, &r), 1);
        parts += r.GetReinfGroupResList()->size();
        ASSERT_EQ(b->SectResInBase(0, CVexaBase::kWrite, 1, k.element, k.x, k.code, k.number, &r), 1);
        // A second write updates the result and its parts.
        ASSERT_EQ(b->SectResInBase(0, CVexaBase::kWrite, 1, k.element, k.x, k.code, k.number, &r), 1);
    }
    EXPECT_GT(parts, 0u);
    CStructure t(2);
    t.SetNo(1);
    CMemResBase& back = *t.GetMemResBasePtr();
    size_t read = 0;
    for (const Key& k : keys) {
        std::vector<std::unique_ptr<CSectionRes>> list;
        // One call returns the results of all numbers at this place under this code. Only the one
        // with the key's own number is put into the store, so each key counts once and the total
        // can be compared with the number of keys.
        ASSERT_EQ(b->RetrieveSectionResList(0, 1, k.element, k.x, k.code, &list), 1) << b->LastError();
        for (const auto& r : list)
            if (r->GetLcNo() == k.number) {
                ASSERT_EQ(back.SetSectionRes(k.code, k.number, k.element, k.x, r.get()), 1);
                ++read;
            }
    }
    b->CloseBase();
    EXPECT_EQ(read, keys.size());
    // The store's section results alone, put in as the read ones are: the keys of the dump.
    CStructure u(2);
    // The solved project's store also holds other kinds of results, so its own dump could not
    // match. This third store takes only the section results, by the same calls as the ones read
    // back.
    for (const Key& k : keys) {
        CSectionRes r;
        ASSERT_EQ(store.GetSectionRes(k.code, k.number, k.element, k.x, &r), 1);
        u.GetMemResBasePtr()->SetSectionRes(k.code, k.number, k.element, k.x, &r);
    }
    const std::string a = dir / "a.dump", c = dir / "b.dump";
    u.GetMemResBasePtr()->DumpContentToFile(a);
    back.DumpContentToFile(c);
    std::ifstream fa(a), fc(c);
    std::stringstream sa, sc;
    sa << fa.rdbuf();
    sc << fc.rdbuf();
    EXPECT_FALSE(sa.str().empty());
    EXPECT_EQ(sa.str(), sc.str());
    const auto sectionLines = [](const CStructure& p) {
        std::string text;
        p.SaveResultsToFile(&text);
        std::vector<std::string> lines;
        std::istringstream in(text);
        bool on = false;
        for (std::string line; std::getline(in, line);) {
            // A line that starts with # opens a new block and switches the copying on only for
            // #801. The lines after it belong to that block until the next # line switches again.
            if (line.rfind("#", 0) == 0) on = line.rfind("#801", 0) == 0;
            if (on) lines.push_back(line);
        }
        return lines;
    };
    const std::vector<std::string> want = sectionLines(s);
    EXPECT_GT(want.size(), keys.size());
    EXPECT_EQ(sectionLines(t), want);
}

// An axis text longer than its field is cut at a character boundary and named; a name of 63
// bytes is kept whole.
TEST_F(AnalysisBaseTest, LongTextsAreCutAtACharacterAndNamed) {
    auto s = Project();
    CChart* c = s->GetChartPtr(6);
    // The text has 62 + 2 + 2 = 66 bytes and the field keeps at most 63. Cutting there would leave
    // the first half of the two-byte character, so the cut moves back to 62.
    const std::string text = std::string(62, 'x') + "\xC3\xB8" + "yz";  // the o-slash on bytes 63 and 64
    c->SetHorzText(&text);
    const std::string name(63, 'n');
    s->GetModelPtr(2)->SetModelName(name);
    const std::vector<std::string> cut = analysis_base::TextsCut(*s);
    // Only the axis text is reported. The model name of 63 bytes fits, so it must not appear in
    // the list.
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0], "the horizontal axis text of chart 6 cut to \"" + std::string(62, 'x') + "\"");
    auto t = ThroughBase(*s, "texts");
    EXPECT_EQ(*t->GetChartPtr(6)->GetHorzText(), std::string(62, 'x'));
    EXPECT_EQ(t->GetModelPtr(2)->GetModelName(), name);
}

// The deleters leave no record of their kind; the bulk writers answer 0 for an empty list.
TEST_F(AnalysisBaseTest, TheDeletersEmptyTheirKinds) {
    auto s = Project();
    auto b = NewBase("delete");
    EXPECT_EQ(b->WriteAllModels(0, 1, s->GetModelList()), 1);
    EXPECT_EQ(b->WriteAllCalcGroups(0, 1, s->GetCalcGroupList()), 1);
    EXPECT_EQ(b->WriteAllAnalysis(0, 1, s->GetAnalysisList()), 1);
    EXPECT_EQ(b->WriteAllAnalysisSetup(0, 1, s->GetAnalysisSetupList()), 1);
    EXPECT_EQ(b->WriteChartList(0, 1, s->GetChartList()), 1);
    ObjList<CChart> none;
    EXPECT_EQ(b->WriteChartList(0, 1, &none), 0);
    // The five deleters can stand in one braced list because they have the same signature; one
    // with other parameters would not compile here.
    for (auto del : {&CVexaBase::DeleteAllModels, &CVexaBase::DeleteAllCalcGroups, &CVexaBase::DeleteAllAnalysis,
                     &CVexaBase::DeleteAllAnalysisSetup, &CVexaBase::DeleteAllCharts})
        EXPECT_EQ(((*b).*del)(0, 1), 1);
    ObjList<CModel> models;
    ObjList<CCalcGroup> groups;
    ObjList<CAnalysis> analyses;
    ObjList<CAnalysisSetup> setups;
    ObjList<CChart> charts;
    std::vector<std::unique_ptr<CChartLine>> lines;
    std::vector<std::unique_ptr<CModelModify>> modifications;
    // Reading an emptied kind is no failure: it answers 1 and leaves the list empty. Only a writer
    // given an empty list answers 0.
    EXPECT_EQ(b->RetrieveModelList(0, 1, &models), 1);
    EXPECT_EQ(b->RetrieveModelModifyList(0, 1, 2, &modifications), 1);
    EXPECT_EQ(b->RetrieveCalcGroupList(0, 1, &groups), 1);
    EXPECT_EQ(b->RetrieveAnalysisList(0, 1, &analyses), 1);
    EXPECT_EQ(b->RetrieveAnalysisSetupList(0, 1, &setups), 1);
    EXPECT_EQ(b->RetrieveChartList(0, 1, &charts), 1);
    EXPECT_EQ(b->RetrieveChartLineList(0, 1, 6, &lines), 1);
    EXPECT_EQ(models.GetCount() + groups.GetCount() + analyses.GetCount() + setups.GetCount() + charts.GetCount(), 0);
    // Only models and charts were deleted by name, yet the chart lines and model modifications,
    // which have records of their own, must be gone as well.
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(modifications.empty());
}

// Writes the project, damages one record, and reads it into a project that must stay as it was.
TEST_F(AnalysisBaseTest, ACorruptedBaseLeavesTheProjectUnchanged) {
    struct Row {
        const char* what;
        int type, attribute, k2, k4;
        std::function<void(std::vector<int32_t>& value)> patch;  // the stored value, its length word first
        const char* message;
    };
    // The byte offset counts from after the length word. Byte 32 is record word 8, so the double
    // goes to v[9] and v[10], where a line keeps its point count.
    const auto putDouble = [](std::vector<int32_t>& v, int byte, double x) { std::memcpy(&v[1 + byte / 4], &x, 8); };
    const Row rows[] = {
        {"a line count of 101", ChartLineStruct::kType, kChartLineAttr, 6, 1,
         [&](std::vector<int32_t>& v) { putDouble(v, 32, 101.0); },
         "line 1 of chart 6 of structure 1: its point count 101 is not a number of 0 to 100"},
        {"a line count of -1", ChartLineStruct::kType, kChartLineAttr, 6, 1,
         [&](std::vector<int32_t>& v) { putDouble(v, 32, -1.0); },
         "line 1 of chart 6 of structure 1: its point count -1 is not a number of 0 to 100"},
        {"an element count beyond the tail", ModelStruct::kType, kModelAttr, 2, 0,
         [](std::vector<int32_t>& v) { v[1 + 128 / 4] = 4; },
         "model 2 of structure 1: its element count 4 and dependent-model count 1 do not agree with its stored "
         "length of 39 words"},
        {"an analysis name without its zero byte", AnalysisStruct::kType, kAnalysisAttr, 4, 0,
         [](std::vector<int32_t>& v) {
             // The sixteen words v[3] to v[18] are the whole 64-byte name field. Filled with the
             // letter A, they leave no zero byte to end the name.
             for (int i = 0; i < 16; ++i) v[1 + 2 + i] = 0x41414141;
         },
         "analysis 4 of structure 1: its name has no zero byte"},
        {"a calculation group of number 0", CalcGroupStruct::kType, kCalcGroupAttr, 3, 0,
         [](std::vector<int32_t>& v) { v[2] = 0; }, "calculation group 0 of structure 1: its number is 0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto s = Project();
        const std::string stem = dir / "bad";
        {
            auto b = std::make_unique<CVexaBase>(2);
            b->SetBaseNo(1);
            ASSERT_TRUE(WriteProjectToNewBase(*b, *s, stem)) << b->LastError();
        }
        {
            auto b = Binding(stem + ".GDD");
            ASSERT_EQ(b->OpenVexaBase(), 1);
            CqStructure& q = *b->GetQuaPtr();
            // The lookup both fetches the words and makes the record the current object. The
            // update calls below name no key, so nothing may move the handle to another object in
            // between.
            std::vector<int32_t> w = Words(q, row.type, row.attribute, row.k2, 0.0, row.k4);
            ASSERT_FALSE(w.empty());
            row.patch(w);
            // Chart lines, models and groups are rewritten as large attributes. The analysis
            // record goes the other way: find the fixed attribute, overwrite its buffer with all
            // words including the length word, then update it.
            const bool large = row.type == ChartLineStruct::kType || row.type == ModelStruct::kType ||
                               row.type == CalcGroupStruct::kType;
            if (large) {
                q.QlUpdateLargeAttr(1, row.attribute, static_cast<long>(w.size()), w.data());
            } else {
                ASSERT_EQ(q.QuFindFixedObjAttr(row.attribute), 1);
                std::memcpy(q.AttributeBuffer(), w.data(), 4 * w.size());
                ASSERT_EQ(q.qludyn(-1, row.attribute), 0);
            }
            ASSERT_EQ(q.GetErrorWord(), 0);
            b->CloseBase();
        }
        CStructure p(2);
        p.SetNo(1);
        // Group 9 is not in the damaged base, which holds group 3. Its survival shows that the
        // refused read neither emptied the project nor mixed in what it had read before the bad
        // record.
        p.AddCalcGroup(std::make_unique<CCalcGroup>(9, "Kept"));
        const std::vector<std::string> before = Describe(p, true);
        auto b = Binding(stem + ".GDD");
        p.SetDatabasePtr(b.get());
        Boxes boxes;
        EXPECT_EQ(p.RetrieveFromDbb(1, 20), 0);
        b->CloseBase();
        p.SetDatabasePtr(nullptr);
        EXPECT_EQ(Describe(p, true), before);
        EXPECT_NE(b->LastError().find(row.message), std::string::npos) << b->LastError();
        // Each row writes and damages a base of its own under the same stem, so the units are
        // reset and the disk layer is set again before the next one.
        base_test::ResetUnits(kFirstUnit, 6);
        base_test::SetLayer(&disk, kFirstUnit, 6);
    }
}

TEST_F(AnalysisBaseTest, KeysThatWouldShareARecordAreRefusedBeforeWriting) {
    const struct {
        std::function<void(CStructure&)> add;
        const char* named;
    } rows[] = {
        {[](CStructure& s) {
             // 70000 - 65536 = 4464, so the two numbers agree in their low 16 bits. Both are valid
             // in the project; only in a base would they meet in one key.
             s.AddCalcGroup(std::make_unique<CCalcGroup>(4464, "A"));
             s.AddCalcGroup(std::make_unique<CCalcGroup>(70000, "B"));
         },
         "calculation group 4464 and 70000 would share one record"},
        {[](CStructure& s) {
             auto c = std::make_unique<CChart>();
             c->SetNo(8);
             // 1601 is one point above the limit the message names, and so the smallest count that
             // must be refused.
             c->AddChartLine(Line(1601));
             s.AddChart(std::move(c));
         },
         "line 1 of chart 8 has 1601 points: a base holds at most 1600 a line"},
        {[](CStructure& s) {
             auto a = std::make_unique<CAnalysis>(9, "Bad");
             a->SetThreshold(std::nan(""));
             s.AddAnalysis(std::move(a));
         },
         "analysis 9: its threshold is not a finite number"},
    };
    const std::string stem = dir / "keys";
    for (const auto& row : rows) {
        auto s = Project();
        // The project from Project writes without trouble in the other tests, so the refusal can
        // only come from what this row adds.
        row.add(*s);
        auto b = std::make_unique<CVexaBase>(2);
        b->SetBaseNo(1);
        EXPECT_FALSE(WriteProjectToNewBase(*b, *s, stem));
        EXPECT_NE(b->LastError().find(row.named), std::string::npos) << b->LastError();
        // The refusal must come before the base is created. A check made during the writing would
        // leave a file behind.
        EXPECT_FALSE(fs::exists(stem + ".GDD"));
    }
}

}  // namespace
