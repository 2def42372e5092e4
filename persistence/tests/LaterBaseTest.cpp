// Modes, masses, axial forces, wind areas, dynamic loads, spectra, creep combinations, tendons and
// modal results in a model base: the records word for word through the handle, the reading rules
// and the mends of the owners' children, the examples' objects through the table of kinds and a
// whole project loaded from a base, and the corrupted bases a retrieval refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "command/StructureCmd.h"
#include "database/StructureObjects.h"
#include "database/tests/BaseTestSupport.h"
#include "design/Tendon.h"
#include "design/TendonGeom.h"
#include "model/Axial.h"
#include "model/DynLoad.h"
#include "model/EarthquakeSpectra.h"
#include "model/EigenMode.h"
#include "model/Mass.h"
#include "model/ModeRes.h"
#include "model/Structure.h"
#include "model/StructureKinds.h"
#include "model/WindArea.h"
#include "model/WindSpectra.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/LaterBaseKinds.h"
#include "persistence/base/VexaBase.h"
#include "platform/MessageBox.h"
#include "tests/support/Describe.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/TestPaths.h"

namespace {

using storage_test::TempFolder;

// The first unit number handed to both SetLayer and ResetUnits. Fixture and tests share this one
// constant so that the units reset after a base begin where the disk layer was installed.
constexpr int kFirstUnit = 10;
// Attribute numbers under which the records lie, one per kind of record. Each is paired with the
// kType of the matching struct in the tables below; with a wrong pair Words finds no attribute and
// returns an empty vector.
constexpr int kEigenAttr = 325, kMassAttr = 327, kAxialAttr = 328, kDynLoadAttr = 331, kWindSpecAttr = 335,
              kQuakeAttr = 336, kCreepFactAttr = 341, kWindAreaAttr = 346, kTendonAttr = 347, kLossAttr = 348,
              kGeomAttr = 350;

// Builds the 24-byte key of an object of structure 1. Unused key parts stay 0, so k4 and k5 are
// given only for records that sit below an owner, such as mode 3 of model 2 or row 3 in direction
// 2 of tendon 1.
std::string MemId(CqStructure& q, int type, int k2, int k4 = 0, int k5 = 0) {
    char memid[24] = {};
    int codelen = 0, prefixlen = 0;
    q.QuObjIDConstructModel(type, 1, 1, k2, 0.0, k4, k5, 0, &codelen, &prefixlen, memid);
    // The length is given explicitly because the key holds zero bytes: built as a C string it
    // would end at the first of them, and different keys would compare equal.
    return std::string(memid, 24);
}

// The value words (the length word first) of the record attribute of the object of `type`.
std::vector<int32_t> Words(CqStructure& q, int type, int attribute, int k2, int k4 = 0, int k5 = 0) {
    const std::string memid = MemId(q, type, k2, k4, k5);
    // The object has to be found first, since the two calls after it take no key and work on the
    // object found here. A missing object, a missing attribute, a length below 1 and a failed read
    // all give an empty vector, which the callers assert against.
    if (!q.QuFindAndReadObjectWithMemID(memid.data())) return {};
    long len = 0;
    if (!q.QuFindAttrType(1, attribute, &len) || len < 1) return {};
    std::vector<int32_t> words(static_cast<size_t>(len), 0);
    if (!q.QuReadCurrLargeAttr(len, words.data())) return {};
    return words;
}

using base_test::RecordWord;

// Rewrites the fixed record attribute of an object with `patch` applied to its words.
void Patch(CqStructure& q, int type, int attribute, int k2, int k4, int k5,
           const std::function<void(std::vector<int32_t>&)>& patch) {
    // Reading through Words does two jobs: it fetches the present record and leaves the object
    // current for the attribute calls below. The patch therefore starts from what the writer
    // stored and changes only the words it names.
    std::vector<int32_t> w = Words(q, type, attribute, k2, k4, k5);
    ASSERT_FALSE(w.empty());
    // The patch gets the length word too, so value word k is w[1 + k]. It should keep the vector's
    // size, because the whole vector is copied back over the record.
    patch(w);
    // The order matters: the attribute is found, its buffer is filled, and only then does qludyn
    // run on the buffer's content. The error word is checked apart from the return value, so a
    // failure reported in just one of the two still fails the test.
    ASSERT_EQ(q.QuFindFixedObjAttr(attribute), 1);
    std::memcpy(q.AttributeBuffer(), w.data(), 4 * w.size());
    ASSERT_EQ(q.qludyn(-1, attribute), 0);
    ASSERT_EQ(q.GetErrorWord(), 0);
}

// Overwrites one double in a record. The offset counts bytes from the first value word, after the
// length word, and must be a multiple of 4. Offset 600 is value words 150 and 151: 600 / 4 = 150,
// so the copy starts at w[151]. The copy goes through memcpy because a double may start at an odd
// word.
void PutDouble(std::vector<int32_t>& w, int byte, double x) { std::memcpy(&w[1 + byte / 4], &x, 8); }

// The lines of `a` and `b` that differ, in order, to show a mismatch briefly.
std::string Diff(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    // Compares line by line at equal positions, without realigning: one line inserted early makes
    // the lines after it differ as well. Lines of b get "-" and lines of a get "+", so callers
    // pass the project read back first and the original second. The shorter list is padded with
    // "(none)".
    std::string out;
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "(none)", y = i < b.size() ? b[i] : "(none)";
        if (x != y) out += "\n- " + y + "\n+ " + x;
        // Checked after the append, so the text may run past 3000 characters by one pair of lines.
        if (out.size() > 3000) break;
    }
    return out;
}

using Boxes = vx::test::MessageBoxes;

// A tendon of two L rows and three N rows, loss set 3, external.
std::unique_ptr<CTendon> Tendon(int no, int nRows = 3) {
    // The values are chosen to be told apart in the stored records: 0.19, 0.005 and 6.0 are looked
    // up word by word, and loss set 3 differs from the tendon number. The row count is a parameter
    // so that a tendon can be rewritten with fewer rows than it had.
    auto t = std::make_unique<CTendon>(no, std::string("T1"));
    t->SetLossParNo(3);
    t->SetExternal(1);
    t->SetLossParam(0.19, 0.005, 6.0, 1.0, 2.0, 0.0, 0.0, 0.0);
    for (int i = 0; i < 2; ++i) {
        auto g = std::make_unique<CTendonGeom>(1, 1);
        g->SetElements(i + 1, i + 1, 1, 0.0, 0.0);
        t->AddTendonGeomL(std::move(g));
    }
    for (int i = 0; i < nRows; ++i) {
        auto g = std::make_unique<CTendonGeom>(2, 2);
        // The rows run (0, 0, 0), (1, 2, 0), (2, 4, 0), so a row lost or swapped changes the
        // description of the tendon.
        g->SetValues(i, 2.0 * i, 0.0);
        t->AddTendonGeomN(std::move(g));
    }
    return t;
}

// Holds the folder and the disk layer shared by the tests, and the steps for taking a project into
// a base and out again. Files are named in two ways: the writing calls take a stem, while Binding
// takes the full name with ".GDD".
class LaterBaseTest : public ::testing::Test {
protected:
    // The layer is given a pointer to the member disk, so it must be taken out again before the
    // fixture is destroyed; TearDown does that first and then resets the units.
    void SetUp() override { base_test::SetLayer(&disk, kFirstUnit, 6); }
    void TearDown() override {
        base_test::SetLayer(nullptr, kFirstUnit, 6);
        base_test::ResetUnits(kFirstUnit, 30);
    }
    // Only names the base; nothing is opened here. A caller either opens it with OpenVexaBase or
    // sets it as a project's database and lets RetrieveFromDbb work through it.
    static std::unique_ptr<CVexaBase> Binding(const std::string& name) {
        auto b = std::make_unique<CVexaBase>(2);
        b->SetBaseNo(1);
        b->SetBaseName(name);
        return b;
    }
    std::unique_ptr<CVexaBase> NewBase(const std::string& name) {
        auto b = std::make_unique<CVexaBase>(2);
        b->SetBaseNo(1);
        // EXPECT rather than ASSERT: a fatal assertion returns without a value and so does not
        // compile in a function that returns one. The same holds for ThroughBase.
        EXPECT_TRUE(b->OpenNewBase(dir / name));
        return b;
    }
    // A project read from a command file of the examples (or any path).
    static std::unique_ptr<CStructure> FromFile(const std::string& path, int concr = 0, int steel = 0) {
        // The project has number 1, the structure number that the base calls and MemId use. A code
        // of 0 means the default, concrete 101 or steel 201, and both are set before the command
        // file runs so that its commands meet them.
        auto s = std::make_unique<CStructure>(2);
        s->SetNo(1);
        // The codes a base gives a project that has none.
        s->SetConcrCode(concr ? concr : 101);
        s->SetSteelCode(steel ? steel : 201);
        std::string messages;
        s->GetStructureCmd()->ReadCommandFile(path, &messages, 0);
        return s;
    }
    // Writes the project to a new base, then reads it into a second project through a second
    // binding. The writing object is destroyed at the end of its block, so nothing it still holds
    // in memory can stand in for what is on disk.
    std::unique_ptr<CStructure> ThroughBase(CStructure& s, const std::string& stem) {
        {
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
        // The binding is local and dies on return, while the project lives on; without this line
        // the project would keep a pointer to a destroyed object.
        t->SetDatabasePtr(nullptr);
        return t;
    }
    TempFolder dir;
    CvFaultyFileIo disk;
};

// Writes one object of each kind and compares selected words of its record with literal values, so
// a change of layout shows even if writer and reader change together. Doubles take two words, the
// low one first: 2.5 is 0 then 0x40040000, and 1.35 is 0x9999999A then 0x3FF59999.
TEST_F(LaterBaseTest, RecordsHoldTheirWordsThroughTheHandle) {
    auto b = NewBase("words");
    // The handle and the base calls work on the same open base, so a record can be read raw
    // directly after it was written.
    CqStructure& q = *b->GetQuaPtr();
    struct Expect {
        // k counts value words from 0, without the length word. The value is unsigned because high
        // words of negative doubles, such as 0xC0977000 for -1500.0, do not fit a signed literal.
        int k;
        uint32_t value;
    };
    struct Row {
        const char* what;
        // Writes the record the row looks at. The tendon's loss record and N row have a writer
        // that just returns 1: TendonInBase has already stored them, so those two rows must stay
        // after the tendon's row.
        std::function<int()> write;
        int type, attribute, k2, k4, k5;
        int length;
        std::vector<Expect> words;
    };
    CEigenMode mode(3, 2);
    mode.SetType(1);
    mode.SetEigenFreq(2.5);
    mode.SetCalcStatus(1);
    CMass mass(0, 1, 3, 2.5, 0.0);
    // Element 5 is the axial force's own, while the write call below is given element 3. The
    // record is expected under key 5 and with 5 in word 1, so the object's own element wins over
    // the argument.
    CAxial axial(5, 2);
    axial.SetAxialValue(-1500.0);
    axial.SetLoadcaseNo(3);
    axial.SetLoadcaseFac(1.35);
    CWindArea area;
    // Ten different values show where each row starts. The first row fills words 6 to 15 (1.0 to
    // 5.0) and the second starts at word 18 with 11.0, so rows stand 12 words apart though five
    // doubles take 10. Words 30 and 31, one more step of 12, are expected to be 0.
    const double rows[2][5] = {{1, 2, 3, 4, 5}, {11, 12, 13, 14, 15}};
    area.SetAllAreas(rows);
    CLoadfact factor(4, 1, 1.35);
    // Its three parts check values that one tendon spreads over several records. The loss
    // parameter 6.0 is expected three times in the loss record, at words 28, 30 and 52. Row
    // numbers run on from L to N: the two L rows are 1 and 2, so the first N row has direction 2
    // and row 3.
    auto tendon = Tendon(1);
    CEarthquakeSpectra quake(4, 1, "Q");
    // The method is an integer in the object but a double in the record: 2 is expected as 2.0 in
    // words 24 and 25. The reading test below patches the same two words at byte 96.
    quake.SetDampCorrMethod(2);
    CWindSpectra wind(5, 1, "W");
    const Row table[] = {
        {"eigen mode 3 of model 2",
         [&] { return b->EigenModeInBase(0, CVexaBase::kWrite, 1, 2, &mode); },
         EigenModeStruct::kType,
         kEigenAttr,
         2,
         3,
         0,
         10,
         {{0, 1}, {1, 2}, {2, 3}, {3, 1}, {4, 0}, {5, 0x40040000u}, {6, 1}}},
        {"mass 0 of element 7",
         [&] { return b->MassInBase(0, CVexaBase::kWrite, 1, 7, 0, &mass); },
         MassStruct::kType,
         kMassAttr,
         7,
         0,
         0,
         26,
         {{0, 1}, {1, 7}, {2, 0}, {3, 1}, {4, 3}, {6, 0}, {7, 0x40040000u}}},
        {"an axial force of element 5 given element 3",
         [&] { return b->AxialInBase(0, CVexaBase::kWrite, 1, 3, 0, &axial); },
         AxialStruct::kType,
         kAxialAttr,
         5,
         0,
         0,
         26,
         {{1, 5}, {4, 0}, {5, 0xC0977000u}, {10, 3}, {12, 0x9999999Au}, {13, 0x3FF59999u}}},
        {"a wind area",
         [&] { return b->WindAreaInBase(0, CVexaBase::kWrite, 1, 8, 0, &area); },
         WindAreaStruct::kType,
         kWindAreaAttr,
         8,
         0,
         0,
         44,
         {{6, 0},
          {7, 0x3FF00000u},
          {14, 0},
          {15, 0x40140000u},
          {18, 0},
          {19, 0x40260000u},
          {26, 0},
          {27, 0x402E0000u},
          {30, 0},
          {31, 0}}},
        {"creep factor 3 of combination 2",
         [&] { return b->CreepCombFactInBase(0, CVexaBase::kWrite, 1, 2, 3, &factor); },
         CreepLoadFactStruct::kType,
         kCreepFactAttr,
         2,
         3,
         0,
         20,
         {{3, 1}, {4, 4}, {6, 0x9999999Au}, {7, 0x3FF59999u}}},
        {"a tendon",
         [&] { return b->TendonInBase(0, CVexaBase::kWrite, 1, tendon.get()); },
         TendonStruct::kType,
         kTendonAttr,
         1,
         0,
         0,
         172,
         {{29, 3}, {150, 0}, {151, 0x3FF00000u}}},
        {"its loss record",
         [] { return 1; },
         TendonLossStruct::kType,
         kLossAttr,
         1,
         0,
         0,
         66,
         {{18, 0x851EB852u},
          {19, 0x3FC851EBu},
          {20, 0x47AE147Bu},
          {21, 0x3F747AE1u},
          {28, 0},
          {29, 0x40180000u},
          {30, 0},
          {31, 0x40180000u},
          {52, 0},
          {53, 0x40180000u}}},
        {"its first N row",
         [] { return 1; },
         TendonGeomStruct::kType,
         kGeomAttr,
         1,
         2,
         3,
         46,
         {{2, 2}, {3, 3}, {4, 2}}},
        {"an earthquake spectrum",
         [&] { return b->EarthquakeSpectraInBase(0, CVexaBase::kWrite, 1, &quake); },
         EarthquakeSpectraStruct::kType,
         kQuakeAttr,
         4,
         0,
         0,
         282,
         {{24, 0}, {25, 0x40000000u}}},
        {"a wind spectrum",
         [&] { return b->WindSpectraInBase(0, CVexaBase::kWrite, 1, &wind); },
         WindSpectraStruct::kType,
         kWindSpecAttr,
         5,
         0,
         0,
         102,
         {}},
    };
    // The rows run in order against one open base, and records written earlier stay in it. Mass 0
    // of element 7 is still there when the checks after the loop ask for masses 5 and 1 of that
    // element.
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        ASSERT_EQ(row.write(), 1) << b->LastError();
        const std::vector<int32_t> w = Words(q, row.type, row.attribute, row.k2, row.k4, row.k5);
        ASSERT_FALSE(w.empty());
        EXPECT_EQ(w[0], row.length);
        for (const Expect& e : row.words) EXPECT_EQ(RecordWord(w, e.k), e.value) << "word " << e.k;
    }
    // The key is fixed byte by byte because a base is searched by it. Its number parts stand high
    // byte first: model 2 is the pair 0, 2 and mode 3 is the pair 0, 3 after the eight bytes of
    // the 0.0 part.
    const unsigned char eigenId[24] = {0x5F, 0x43, 0x70, 0x36, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3};
    EXPECT_EQ(MemId(q, EigenModeStruct::kType, 2, 3), std::string(reinterpret_cast<const char*>(eigenId), 24));
    const unsigned char rowId[24] = {0x5F, 0x43, 0x70, 0x53, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 3};
    EXPECT_EQ(MemId(q, TendonGeomStruct::kType, 1, 2, 3), std::string(reinterpret_cast<const char*>(rowId), 24));
    // A get of a missing record leaves the object as it was.
    CMass kept(0, 4, 2, 9.0, 8.0);
    EXPECT_EQ(b->MassInBase(0, CVexaBase::kGet, 1, 7, 5, &kept), 0);
    EXPECT_EQ(kept.GetType(), 4);
    // Update behaves as write: a record not there yet is made.
    CMass other(0, 2, 1, 1.0, 1.0);
    EXPECT_EQ(b->MassInBase(0, CVexaBase::kUpdate, 1, 7, 1, &other), 1);
    EXPECT_EQ(b->MassInBase(0, CVexaBase::kGet, 1, 7, 1, &kept), 1);
    EXPECT_EQ(kept.GetType(), 2);
}

// Uses Patch to store values that the writers do not produce, then reads them through the list
// calls. The steps share one base and build on each other: the tendon rewritten with three rows is
// the one patched, read and finally deleted.
TEST_F(LaterBaseTest, ReadingRulesAndMendedChildren) {
    auto b = NewBase("rules");
    CqStructure& q = *b->GetQuaPtr();
    // A tendon written with five N rows, then with three: three come back, and its loss set.
    auto five = Tendon(1, 5);
    // Five N rows take the row numbers 3 to 7, and the second write needs only 3 to 5. The count
    // of three below fails if rows 6 and 7 of the first write are still read as the tendon's.
    ASSERT_EQ(b->TendonInBase(0, CVexaBase::kWrite, 1, five.get()), 1);
    auto three = Tendon(1, 3);
    ASSERT_EQ(b->TendonInBase(0, CVexaBase::kWrite, 1, three.get()), 1);
    // The stored external flag near 1.0 reads 1, a little further 0.
    for (const auto& [stored, external] : std::vector<std::pair<double, int>>{{0.999995, 1}, {0.9999, 0}}) {
        SCOPED_TRACE(stored);
        // Byte 600 is the external flag, 1.0 in words 150 and 151. The two stored values lie
        // 0.000005 and 0.0001 below 1, so the reader's tolerance must fall between them; a plain
        // cast to int would give 0 for both.
        Patch(q, TendonStruct::kType, kTendonAttr, 1, 0, 0,
              [&](std::vector<int32_t>& w) { PutDouble(w, 600, stored); });
        ObjList<CTendon> read;
        ASSERT_EQ(b->RetrieveTendonList(0, 1, &read), 1) << b->LastError();
        ASSERT_EQ(read.GetCount(), 1);
        EXPECT_EQ(read.GetHead()->GetExternal(), external);
        EXPECT_EQ(read.GetHead()->GetL_GeomList()->size(), 2u);
        EXPECT_EQ(read.GetHead()->GetN_GeomList()->size(), 3u);
        EXPECT_EQ(read.GetHead()->GetLossParNo(), 3);
        EXPECT_EQ(read.GetHead()->GetLossParam()[2], 6.0);
    }
    // A damping-correction method stored as a double reads truncated toward zero.
    CEarthquakeSpectra quake(4, 1, "Q");
    ASSERT_EQ(b->EarthquakeSpectraInBase(0, CVexaBase::kWrite, 1, &quake), 1);
    // The two values tell truncation from its neighbours: rounding 2.9 would give 3, and rounding
    // down -1.5 would give -2.
    for (const auto& [stored, method] : std::vector<std::pair<double, int>>{{2.9, 2}, {-1.5, -1}}) {
        SCOPED_TRACE(stored);
        Patch(q, EarthquakeSpectraStruct::kType, kQuakeAttr, 4, 0, 0,
              [&](std::vector<int32_t>& w) { PutDouble(w, 96, stored); });
        ObjList<CEarthquakeSpectra> read;
        ASSERT_EQ(b->RetrieveEarthquakeSpectraList(0, 1, &read), 1) << b->LastError();
        ASSERT_EQ(read.GetCount(), 1);
        EXPECT_EQ(read.GetHead()->GetDampCorrMethod(), method);
    }
    // Modal results of load case 6 under models 1 and 3 both come back.
    for (int model : {1, 3}) {
        CModeRes r(1, 2);
        // Only the first value is set, to the model number, and the rest are 0. That makes the two
        // results distinguishable: the second one must carry 3.0, which fails if one model's
        // record had replaced the other's.
        double v[CModeRes::kValueCount] = {static_cast<double>(model)};
        r.SetModeRes(v);
        ASSERT_EQ(b->LoadcaseModeResInBase(0, CVexaBase::kWrite, 1, 6, model, &r), 1);
    }
    std::vector<std::unique_ptr<CModeRes>> results;
    std::vector<int> models;
    ASSERT_EQ(b->RetrieveLoadcaseModeResList(0, 1, 6, &results, &models), 1);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(models, (std::vector<int>{1, 3}));
    double v[CModeRes::kValueCount];
    results[1]->GetModeRes(v);
    EXPECT_EQ(v[0], 3.0);
    // A wind load's ground level comes back beside the earthquake field it shared.
    CDynLoad wind(1, 4, 30.0, 90.0, 0.05, 0.01);
    wind.SetWindData(1, 4, 30.0, 90.0, 0.05, 0.01, 12.0);
    ASSERT_EQ(b->DynLoadInBase(0, CVexaBase::kWrite, 1, 2, &wind), 1);
    std::vector<std::unique_ptr<CDynLoad>> dyn;
    ASSERT_EQ(b->RetrieveDynLoadList(0, 1, 2, &dyn), 1);
    ASSERT_EQ(dyn.size(), 1u);
    EXPECT_EQ(dyn[0]->GetGroundLevel(), 12.0);
    EXPECT_EQ(dyn[0]->GetWindSpeed(), 30.0);
    // A deleted tendon takes its loss record with it.
    ASSERT_EQ(b->TendonInBase(0, CVexaBase::kDelete, 1, three.get()), 1);
    // A fresh tendon with the deleted one's number: the loss record is looked up by number, so the
    // return value 0 shows that it is gone without relying on what the old object still holds.
    CTendon probe(1, std::string("P"));
    EXPECT_EQ(b->TendonLossInBase(0, CVexaBase::kGet, 1, &probe), 0);
}

// Each example that holds these kinds: the project read back through the table of kinds
// describes as the original, document fields and modes included.
TEST_F(LaterBaseTest, TheExamplesComeBackThroughTheTableOfKinds) {
    // A code of 0 leaves the choice to FromFile, which then sets 101 and 201. The two prestressed
    // examples need their own pair, 105 and 202.
    const struct {
        const char* example;
        int concr, steel;
    } rows[] = {{"eigenvalues", 0, 0},
                {"wind", 0, 0},
                {"earthquake", 0, 0},
                {"post-tensioned-beam", 105, 202},
                {"prestressed-girder", 105, 202},
                {"buckling", 0, 0},
                {"two-span-frame", 0, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.example);
        auto s =
            FromFile(VEXA_TEST_DATA + "/../../examples/" + std::string(row.example) + ".inp", row.concr, row.steel);
        auto t = ThroughBase(*s, row.example);
        // The vectors are compared inside EXPECT_TRUE so that a failure prints the short Diff
        // instead of two complete descriptions; the streamed part is evaluated only on failure.
        EXPECT_TRUE(Describe(*t, true) == Describe(*s, true)) << Diff(Describe(*t, true), Describe(*s, true));
        // Resets the units and installs the disk layer again before the next example, in this
        // order, so that the next base does not start from units left over from this one.
        base_test::ResetUnits(kFirstUnit, 6);
        base_test::SetLayer(&disk, kFirstUnit, 6);
    }
}

// Takes the other way in: LoadAllStructureData makes the project itself instead of filling one
// that is bound to the base. Tendons and a construction sequence are added because they should
// travel along with what the wind example holds.
TEST_F(LaterBaseTest, AWholeProjectLoadsFromABase) {
    auto s = FromFile(VEXA_TEST_DATA + "/../../examples/wind.inp");
    s->AddTendon(Tendon(1));
    s->AddTendon(Tendon(2, 1));
    // Construction sequences have no command: they travel as the model file's blocks.
    auto seq = std::make_unique<CConstrSeq>(3, "Deck first");
    seq->SetBirth(1.5);
    seq->SetTermination(100.0);
    seq->AddElemNo(2);
    seq->AddElemNo(1);
    s->AddConstrSeq(std::move(seq));
    {
        auto b = std::make_unique<CVexaBase>(2);
        b->SetBaseNo(1);
        ASSERT_TRUE(WriteProjectToNewBase(*b, *s, dir / "whole")) << b->LastError();
    }
    auto b = Binding(dir / "whole.GDD");
    ASSERT_EQ(b->OpenVexaBase(), 1);
    // The call returns a raw pointer that the caller owns. The project must stand alone after the
    // base is closed, which the last check confirms: it has no database pointer.
    std::unique_ptr<CStructure> loaded(b->LoadAllStructureData());
    b->CloseBase();
    ASSERT_TRUE(loaded) << b->LastError();
    EXPECT_TRUE(Describe(*loaded, true) == Describe(*s, true)) << Diff(Describe(*loaded, true), Describe(*s, true));
    EXPECT_EQ(loaded->GetDatabasePtr(), nullptr);
}

// Each row damages one word, or one name, of a sound base and then retrieves it into a project
// that already holds something. The retrieval must fail as a whole, with a message naming the
// object, and leave the project's description unchanged.
TEST_F(LaterBaseTest, ACorruptedBaseLeavesTheProjectUnchanged) {
    struct Row {
        const char* what;
        // The key parts must match objects built in the loop: tendon 1 with N row 3, the dynamic
        // load of load case 2, mode 1 of model 1 and wind spectrum 5. Patch changes the record and
        // not its key, so the mode is still found under 1 while the message speaks of eigenmode 0.
        int type, attribute, k2, k4, k5;
        std::function<void(std::vector<int32_t>&)> patch;
        const char* message;
    };
    const Row rows[] = {
        {"a tendon row of direction 3", TendonGeomStruct::kType, kGeomAttr, 1, 2, 3,
         [](std::vector<int32_t>& w) { w[1 + 2] = 3; }, "geometry row 3 of tendon 1 of structure 1: its direction 3"},
        {"a dynamic load of type 9", DynLoadStruct::kType, kDynLoadAttr, 2, 1, 0,
         [](std::vector<int32_t>& w) { w[1 + 3] = 9; }, "the dynamic load of load case 2 of structure 1: its type 9"},
        {"a mode number 0", EigenModeStruct::kType, kEigenAttr, 1, 1, 0, [](std::vector<int32_t>& w) { w[1 + 2] = 0; },
         "eigenmode 0 of model 1 of structure 1: its mode number 0"},
        {"a spectrum name without its zero byte", WindSpectraStruct::kType, kWindSpecAttr, 5, 0, 0,
         [](std::vector<int32_t>& w) {
             // Words 3 to 18 are 16 words, the 64 bytes of the name, filled with a nonzero byte. A
             // reader that looks for the closing zero must stop at the end of the field and
             // refuse, not run on into the next words.
             for (int i = 3; i < 19; ++i) w[1 + i] = 0x41414141;
         },
         "wind spectrum 5 of structure 1: its name has no end"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CStructure s(2);
        s.SetNo(1);
        s.AddTendon(Tendon(1));
        s.AddWindSpectra(std::make_unique<CWindSpectra>(5, 1, "W"));
        auto lc = std::make_unique<CLoadcase>();
        lc->SetLoadcaseNo(2);
        lc->SetDynamic();
        lc->SetDynLoadPtr(std::make_unique<CDynLoad>(1, 4, 30.0, 90.0, 0.05, 0.01));
        s.GetLoadcaseList()->AddTail(std::move(lc));
        // The mode needs a model as its owner. The cast gives the null pointer a type, so that the
        // constructor taking an element list is chosen.
        auto model = std::make_unique<CModel>(1, "M", static_cast<const CElementList*>(nullptr));
        model->GetEigenModeList()->push_back(std::make_unique<CEigenMode>(1, 1));
        s.AddModel(std::move(model), 0);
        const std::string stem = dir / "bad";
        {
            auto b = std::make_unique<CVexaBase>(2);
            b->SetBaseNo(1);
            ASSERT_TRUE(WriteProjectToNewBase(*b, s, stem)) << b->LastError();
        }
        {
            auto b = Binding(stem + ".GDD");
            ASSERT_EQ(b->OpenVexaBase(), 1);
            // The damage is done through its own binding, closed before the retrieval opens the
            // file, so the reader meets the patched record on disk.
            Patch(*b->GetQuaPtr(), row.type, row.attribute, row.k2, row.k4, row.k5, row.patch);
            b->CloseBase();
        }
        CStructure p(2);
        p.SetNo(1);
        // Spectrum 9 does not occur in the base. If the retrieval emptied the project before it
        // failed, or added part of what it had read, the description would differ.
        p.AddWindSpectra(std::make_unique<CWindSpectra>(9, 1, "Kept"));
        const std::vector<std::string> before = Describe(p, true);
        auto b = Binding(stem + ".GDD");
        p.SetDatabasePtr(b.get());
        Boxes boxes;
        EXPECT_EQ(p.RetrieveFromDbb(1, 20), 0);
        b->CloseBase();
        p.SetDatabasePtr(nullptr);
        EXPECT_EQ(Describe(p, true), before);
        // Read after CloseBase, so closing must not clear the message.
        EXPECT_NE(b->LastError().find(row.message), std::string::npos) << b->LastError();
        base_test::ResetUnits(kFirstUnit, 6);
        base_test::SetLayer(&disk, kFirstUnit, 6);
    }
}

// What a base could not give back is refused before anything is written.
TEST_F(LaterBaseTest, OwnedRecordsABaseCouldNotGiveBackWriteNoBase) {
    // The same type 9 as in the corrupted base above, but set in the project itself. The writer
    // must refuse it by its own check, name the load case, and leave no file behind.
    CStructure s(2);
    s.SetNo(1);
    auto lc = std::make_unique<CLoadcase>();
    lc->SetLoadcaseNo(2);
    lc->SetDynamic();
    auto dyn = std::make_unique<CDynLoad>(1, 4, 30.0, 90.0, 0.05, 0.01);
    dyn->SetType(9);
    lc->SetDynLoadPtr(std::move(dyn));
    s.GetLoadcaseList()->AddTail(std::move(lc));
    CVexaBase b(2);
    b.SetBaseNo(1);
    EXPECT_FALSE(WriteProjectToNewBase(b, s, dir / "refused"));
    EXPECT_NE(b.LastError().find("load case 2: its dynamic load is of type 9: a base could not give it back"),
              std::string::npos)
        << b.LastError();
    EXPECT_FALSE(std::filesystem::exists(dir / "refused.GDD"));
}

// A name longer than its field is cut at a character within 63 bytes, and the cut is named.
TEST_F(LaterBaseTest, LongNamesAreCutAtACharacterAndNamed) {
    std::string name;
    for (int i = 0; i < 32; ++i) name += "\xC3\xA9";  // 64 bytes of two-byte characters
    // Cutting at 63 bytes would split the 32nd character, whose second byte is the 64th. The cut
    // therefore goes back to the end of the 31st character: 31 * 2 = 62 bytes.
    const std::string kept = name.substr(0, 62);
    CStructure s(2);
    s.SetNo(1);
    auto t = Tendon(4);
    t->SetName(name);
    s.AddTendon(std::move(t));
    s.AddEarthquakeSpectra(std::make_unique<CEarthquakeSpectra>(2, 1, name), 0);
    s.GetCreepCombList()->AddTail(std::make_unique<CCreepComb>(3, name));
    // The order is that of the kinds, not of adding: the tendon was added first and is named last.
    // The list is made from the project alone, before a base exists; the round trip below checks
    // that the stored names are cut at the same place.
    EXPECT_EQ(later_base::NamesCut(s),
              (std::vector<std::string>{"the name of earthquake spectrum 2 cut to \"" + kept + "\"",
                                        "the name of creep combination 3 cut to \"" + kept + "\"",
                                        "the name of tendon 4 cut to \"" + kept + "\""}));
    auto back = ThroughBase(s, "names");
    ASSERT_EQ(back->GetTendonList()->GetCount(), 1);
    EXPECT_EQ(back->GetTendonList()->GetHead()->GetName(), kept);
    EXPECT_EQ(back->GetEarthquakeSpectraList()->GetHead()->GetName(), kept);
    EXPECT_EQ(back->GetCreepCombList()->GetHead()->GetName(), kept);
}

// The members, selections and aliases of a project travel as one command text of code 9001; a text
// that does not run refuses the retrieval.
TEST_F(LaterBaseTest, TheCommandTextRecordCarriesAndRefuses) {
    auto s = FromFile(VEXA_TEST_DATA + "/../../examples/command-text-round-trip.inp");
    ASSERT_FALSE(s->GetMemberList()->IsEmpty());
    const std::string stem = dir / "text";
    {
        auto b = std::make_unique<CVexaBase>(2);
        b->SetBaseNo(1);
        ASSERT_TRUE(WriteProjectToNewBase(*b, *s, stem)) << b->LastError();
    }
    {
        auto b = Binding(stem + ".GDD");
        ASSERT_EQ(b->OpenVexaBase(), 1);
        std::string text;
        ASSERT_EQ(b->CommandStringInBase(0, CVexaBase::kGet, 1, 9001, &text), 1);
        EXPECT_NE(text.find("MEMBER,"), std::string::npos) << text;
        // 9001 is 0x2329, so the key's number part is 0x23, 0x29. The initializer gives only eight
        // bytes and the other 16 are zero.
        const unsigned char id[24] = {0x5F, 0x43, 0x70, 0x4D, 0, 1, 0x23, 0x29};
        EXPECT_EQ(MemId(*b->GetQuaPtr(), CommandStringStruct::kType, 9001),
                  std::string(reinterpret_cast<const char*>(id), 24));
        std::string bad = "ESEL, 1, 1, 1, 1\r\nELEMMASS, 1, 1, 1, 1, 1, 1, 1, 1, 1\r\n";
        // Writing under the same number replaces the good text, so the retrieval below meets only
        // this one. The other records stay as written, and the refusal can then come from the text
        // alone.
        ASSERT_EQ(b->CommandStringInBase(0, CVexaBase::kWrite, 1, 9001, &bad), 1);
        b->CloseBase();
    }
    CStructure p(2);
    p.SetNo(1);
    const std::vector<std::string> before = Describe(p, true);
    auto b = Binding(stem + ".GDD");
    p.SetDatabasePtr(b.get());
    Boxes boxes;
    EXPECT_EQ(p.RetrieveFromDbb(1, 20), 0);
    b->CloseBase();
    p.SetDatabasePtr(nullptr);
    EXPECT_EQ(Describe(p, true), before);
    EXPECT_NE(b->LastError().find("the command text 9001 of structure 1 does not run"), std::string::npos)
        << b->LastError();
}

}  // namespace
