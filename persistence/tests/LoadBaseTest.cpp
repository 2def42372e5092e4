// Parameter sets, bar types, load cases, combinations, sorted combinations, sort lines, governing
// sorted combinations and design setups in a model base: record words through the handle, the keys
// of loads, input rows and factors, the tails of sort lines and setups, the read filters of older
// bases, the default contents of every code through the table of kinds, and the corrupted bases a
// retrieval refuses with the project unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/StructureObjects.h"
#include "database/tests/BaseTestSupport.h"
#include "design/DesPar.h"
#include "design/DesignSetup.h"
#include "design/MatPar.h"
#include "design/ReinfType.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/Node.h"
#include "model/SortComb.h"
#include "model/SortCombLine.h"
#include "model/Structure.h"
#include "model/StructureKinds.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/RecordFields.h"
#include "persistence/base/VexaBase.h"
#include "platform/MessageBox.h"
#include "tests/support/Describe.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/TestPaths.h"

namespace {

using storage_test::TempFolder;

// The same first unit number goes to SetLayer and ResetUnits throughout, so the units that are
// cleaned up are the ones the layer was set for.
constexpr int kFirstUnit = 10;

// Builds the 24-byte key under which the handle finds a record. In the calls here k1 is the
// structure, k2 the number of the object or of its owner, and k4 and k5 place a child under that
// owner. The string is built with an explicit length, because a key may hold zero bytes that would
// otherwise cut it short.
std::string MemId(CqStructure& q, int type, int k1, int k2, double k3 = 0.0, int k4 = 0, int k5 = 0) {
    char memid[24] = {};
    int codelen = 0, prefixlen = 0;
    q.QuObjIDConstructModel(type, 1, k1, k2, k3, k4, k5, 0, &codelen, &prefixlen, memid);
    return std::string(memid, 24);
}

// The value words (the length word first, so record word k is entry k + 1) of that object's
// record attribute; empty when the object or the attribute is missing.
std::vector<int32_t> Words(CqStructure& q, const std::string& memid, int attribute) {
    // A successful call leaves the handle on the object that was found, and the attribute lookup
    // and read that follow refer to it. ACorruptedBaseLeavesTheProjectUnchanged also relies on
    // this when it writes the patched words back.
    if (!q.QuFindAndReadObjectWithMemID(memid.data())) return {};
    long len = 0;
    if (!q.QuFindAttrType(1, attribute, &len) || len < 1) return {};
    // The length counts 32-bit words and includes the length word itself, so the vector has one
    // entry more than the record has words.
    std::vector<int32_t> words(static_cast<size_t>(len), 0);
    if (!q.QuReadCurrLargeAttr(len, words.data())) return {};
    return words;
}

using Boxes = vx::test::MessageBoxes;

// A project with loads, combinations, a sorted combination, a sort line and a setup.
std::unique_ptr<CStructure> Loading() {
    auto s = std::make_unique<CStructure>(2);
    s->SetNo(1);
    // Both codes are set before the default contents are created, in the same order as in the test
    // that goes through the codes.
    s->SetConcrCode(105);
    s->SetSteelCode(202);
    s->CreateDefaultContents(2, 0);
    auto lc = std::make_unique<CLoadcase>(2, "Traffic", 1);
    // The activity, the load class and the name are later read into a load case constructed with
    // an empty name, so what is found there has to come from the record.
    lc->SetActive(0);
    lc->SetLoadClass(3);
    const double app[6] = {1, 2, 3, 4, 5, 6.5};
    lc->SetSumAppForces(app);
    // Loads of element 3 that stand apart in the list.
    for (int e : {3, 5, 3}) lc->GetLoadList()->push_back(std::make_unique<CLoad>(2, e, 3, 3, -e, 0, 0, 0));
    lc->GetLoadInpList()->push_back(std::make_unique<CLoadInp>(3, 5, 2, 3, 3, -25.0, 0, 0, 0));
    // The creep row comes second on purpose: the key test finds it again as entry 1 of the list,
    // which shows that both the order and the flag survive.
    auto creep = std::make_unique<CLoadInp>(3, 3, 0, 1, 2, 0, 0, 0, 0);
    creep->SetCreep(true);
    lc->GetLoadInpList()->push_back(std::move(creep));
    s->AddLoadcase(std::move(lc));
    auto c = std::make_unique<CLoadcomb>(7, "ULS 1", 1);
    c->SetLongTermCombNo(3);
    c->SetBucklDes(101);
    c->AddLoadfact(std::make_unique<CLoadfact>(2, 1, 1.35));
    // Factor number 4 stands at position 2. Because number and position differ, a record found
    // under position 2 that holds a 4 proves that the key is the position and the number is only
    // content. The sorted combination below repeats the pattern with numbers 1 and 4.
    c->AddLoadfact(std::make_unique<CLoadfact>(4, 1, 1.5));
    s->AddLoadcomb(std::move(c));
    auto sc = std::make_unique<CSortComb>(9, "Worst", 3, 1);
    sc->AddLoadfact(std::make_unique<CLoadfact>(1, 2, 1.0));
    sc->AddLoadfact(std::make_unique<CLoadfact>(4, 2, 0.7));
    s->AddSortComb(std::move(sc));
    auto line = std::make_unique<CSortCombLine>(4, "Deck");
    line->SetSortCombInterval(1, 9, 1);
    // Three elements give the sort line a tail of three words, which the key test finds directly
    // behind the fixed head.
    for (int e : {7, 9, 12}) line->AddElementNo(e);
    s->AddSortCombLine(std::move(line));
    auto d = std::make_unique<CDesignSetup>(3, "Spans");
    d->SetType(1);
    d->SetCombCode(4);
    d->SetShear(1);
    // The first argument -1 adds the row at the end: the section from 30 to 40 is read back as row
    // 1, and the third ULS pair as row 2. The four values after it form one row of four doubles.
    d->InsertSection(-1, 0, -1, 10.5, 20.25);
    d->InsertSection(-1, 0, -1, 30, 40);
    for (int i = 1; i <= 3; ++i) d->InsertULS(-1, i, i + 10);
    d->InsertSLS(-1, 5, 6);
    s->AddDesignSetup(std::move(d), 0);
    return s;
}

// Each test gets its own temporary folder and file layer. The layer object is a member of the
// fixture, so it has to be detached in TearDown, which runs before the members are destroyed.
class LoadBaseTest : public ::testing::Test {
protected:
    void SetUp() override { base_test::SetLayer(&disk, kFirstUnit, 6); }
    void TearDown() override {
        // The null layer goes in before the units are reset, so nothing keeps pointing at `disk`
        // when the fixture goes away.
        base_test::SetLayer(nullptr, kFirstUnit, 6);
        base_test::ResetUnits(kFirstUnit, 30);
    }
    // Returns a base that has its number and file name but is not open yet. The caller either
    // opens it with OpenVexaBase or hands it to a project, whose RetrieveFromDbb opens it. The
    // name needs the .GDD ending here, while the functions that create a base take the bare stem.
    static std::unique_ptr<CVexaBase> Binding(const std::string& name) {
        auto b = std::make_unique<CVexaBase>(2);
        b->SetBaseNo(1);
        b->SetBaseName(name);
        return b;
    }
    // Writes the project into a new base at `stem` through the table of kinds.
    static void Save(CStructure& s, const std::string& stem) {
        auto b = std::make_unique<CVexaBase>(2);
        b->SetBaseNo(1);
        // ASSERT_TRUE returns from the function it stands in, so it needs a void function and ends
        // this helper only, not the calling test.
        ASSERT_TRUE(WriteProjectToNewBase(*b, s, stem)) << b->LastError();
    }
    TempFolder dir;
    CvFaultyFileIo disk;
};

// Writes one object of each kind through its own transfer call, then reads the raw words through
// the same handle. This pins the stored layout itself; a plain write and read back would also pass
// if both sides moved a field together.
TEST_F(LoadBaseTest, SetsAndTypesHoldTheirWordsThroughTheHandle) {
    CStructure s(2);
    s.SetNo(1);
    auto concrete = std::make_unique<CConcrMatPar>(1, "C35");
    concrete->SetYoungsModulus(-1.0);
    auto reinf = std::make_unique<CReinfMatPar>(2, "B500");
    reinf->SetClass(2);
    auto reinfDes = std::make_unique<CReinfDesPar>(3, "Reinf");
    reinfDes->SetGammaULS(1.15);
    auto sect = std::make_unique<CSectDesPar>(4, "Beams");
    sect->SetSafClass(2);
    auto b = std::make_unique<CVexaBase>(2);
    b->SetBaseNo(1);
    ASSERT_EQ(b->OpenNewBase(dir / "words"), 1);
    CReinfType type(5, 2);
    CShearReinfType shear(6, 2);
    ASSERT_EQ(b->ConcrMatParInBase(0, CVexaBase::kWrite, 1, concrete.get()), 1);
    ASSERT_EQ(b->ReinfMatParInBase(0, CVexaBase::kWrite, 1, reinf.get()), 1);
    ASSERT_EQ(b->ReinfDesParInBase(0, CVexaBase::kWrite, 1, reinfDes.get()), 1);
    ASSERT_EQ(b->SectDesParInBase(0, CVexaBase::kWrite, 1, sect.get()), 1);
    ASSERT_EQ(b->ReinfTypeInBase(0, CVexaBase::kWrite, 1, &type), 1);
    ASSERT_EQ(b->ShearReinfTypeInBase(0, CVexaBase::kWrite, 1, &shear), 1);
    // The words are read while the base is still open, so the reference has to be used before
    // CloseBase and while `b` lives.
    CqStructure& q = *b->GetQuaPtr();
    // A double takes two consecutive words, the low one first: 2.0 is 0x4000000000000000, so word
    // 24 holds 0 and word 25 holds 0x40000000. 1.15 splits into 0x66666666 and 0x3FF26666. Text
    // lies in byte order, so 0x6D616542 is "Beam", the first four letters of "Beams".
    const struct {
        const char* what;
        int type, no, attribute, length;
        std::vector<std::pair<int, uint32_t>> words;  // record word, value
    } rows[] = {
        {"concrete on the default modulus", ConcrMatParStruct::kType, 1, 247, 84, {{38, 0u}, {39, 0xBFF00000u}}},
        {"reinforcement of class 2", ReinfMatParStruct::kType, 2, 257, 46, {{24, 0u}, {25, 0x40000000u}}},
        {"reinforcement design, ULS 1.15",
         ReinfDesParStruct::kType,
         3,
         249,
         62,
         {{18, 0x66666666u}, {19, 0x3FF26666u}}},
        {"section design, safety class 2",
         SectDesParStruct::kType,
         4,
         250,
         80,
         {{58, 0u}, {59, 0x40000000u}, {3, 0x6D616542u}}},
        {"reinforcement type", ReinfTypeStruct::kType, 5, 251, 18, {{2, 2u}}},
        {"shear reinforcement type", ShearReinfTypeStruct::kType, 6, 295, 14, {{2, 2u}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const std::vector<int32_t> w = Words(q, MemId(q, row.type, 1, row.no), row.attribute);
        ASSERT_FALSE(w.empty());
        // The first entry repeats the length of the whole value, itself included. That is why
        // record word k is looked up at entry k + 1 below.
        EXPECT_EQ(w[0], row.length);
        for (const auto& [word, value] : row.words)
            EXPECT_EQ(static_cast<uint32_t>(w[1 + word]), value) << "word " << word;
    }
    // Operation 0 of a write-only transfer answers 1 and leaves the set as it was.
    CReinfMatPar other(2, "Other");
    EXPECT_EQ(b->ReinfMatParInBase(0, CVexaBase::kGet, 1, &other), 1);
    // `other` has the number of the stored set "B500", so a transfer that did read would have
    // replaced its name.
    EXPECT_EQ(other.GetName(), "Other");
    b->CloseBase();
}

// Checks how children are found under their owner and how rows of variable number follow a fixed
// head, first on the raw words and then through the transfer calls that turn them back into
// objects.
TEST_F(LoadBaseTest, ChildrenAreKeyedByPositionAndTailsFollowTheHead) {
    auto s = Loading();
    const std::string stem = dir / "keys";
    Save(*s, stem);
    auto b = Binding(stem + ".GDD");
    ASSERT_EQ(b->OpenVexaBase(), 1);
    CqStructure& q = *b->GetQuaPtr();
    // Loads on 3, 5, 3: the second load of element 3 is its second record.
    for (const auto& [element, index] : std::vector<std::pair<int, int>>{{3, 1}, {5, 1}, {3, 2}})
        EXPECT_FALSE(Words(q, MemId(q, LoadStruct::kType, 1, 2, 0.0, element, index), 273).empty())
            << element << "/" << index;
    // Input rows are keyed by their position in the load case alone, 1 and 2, whereas a load needs
    // its element and a running number within that element.
    for (int index : {1, 2}) EXPECT_FALSE(Words(q, MemId(q, LoadInpStruct::kType, 1, 2, 0.0, index), 291).empty());
    // Factor number 4 at word 4 of the combination's second factor, word 5 of the sorted one's.
    EXPECT_EQ(Words(q, MemId(q, LoadfactStruct::kType, 1, 7, 0.0, 2), 274).at(1 + 4), 4);
    EXPECT_EQ(Words(q, MemId(q, SortLoadFactStruct::kType, 1, 9, 0.0, 2), 324).at(1 + 5), 4);

    const std::vector<int32_t> line = Words(q, MemId(q, SortCombLineStruct::kType, 1, 4), 321);
    // 42 entries are the length word, 38 words of fixed head and the 3 element numbers, so the
    // tail starts at entry 39. A new head field moves that start.
    ASSERT_EQ(line.size(), 42u);
    EXPECT_EQ(line[0], 42);
    EXPECT_EQ(std::vector<int32_t>(line.begin() + 39, line.begin() + 42), (std::vector<int32_t>{7, 9, 12}));

    const std::vector<int32_t> setup = Words(q, MemId(q, DesignSetupStruct::kType, 1, 3), 300);
    ASSERT_EQ(setup.size(), 155u);  // 616 bytes and the length word
    EXPECT_EQ(setup[0], 155);
    // The tail holds the ULS pairs first, then the SLS pair, then the sections, although Loading
    // inserts the sections first. Three ULS pairs take entries 131 to 136, the SLS pair 137 and
    // 138, and the two sections of 8 words each fill 139 to 154.
    EXPECT_EQ(std::vector<int32_t>(setup.begin() + 131, setup.begin() + 139),
              (std::vector<int32_t>{1, 11, 2, 12, 3, 13, 5, 6}));
    double first;
    // The third double of the first section begins 4 words into its row. The length word in front
    // shifts the record by 4 bytes, so this double lies at byte 572 of the vector, not a multiple
    // of 8; it is copied rather than read through a double pointer.
    std::memcpy(&first, &setup[139 + 4], 8);
    EXPECT_EQ(first, 10.5);

    CDesignSetup read;
    ASSERT_EQ(b->DesignSetupInBase(0, CVexaBase::kGet, 1, 3, &read), 1);
    EXPECT_EQ(read.GetName(), "Spans");
    EXPECT_EQ(read.GetCombCode(), 4);
    ASSERT_EQ(read.GetSectionArrayPtr()->size(), 2u);
    EXPECT_EQ((*read.GetSectionArrayPtr())[1][2], 30.0);
    ASSERT_EQ(read.GetULSArrayPtr()->size(), 3u);
    EXPECT_EQ((*read.GetULSArrayPtr())[2][1], 13);
    // The setup got no PLS rows, so this list has to come back empty, without taking pairs from
    // the ULS or SLS rows next to it.
    EXPECT_TRUE(read.GetPLSArrayPtr()->empty());
    EXPECT_EQ(read.GetSLSArrayPtr()->size(), 1u);

    // A governing record that is not there: 0 and the array as it was.
    int values[20];
    // Distinct starting values make a change to any of the 20 entries visible when the read finds
    // no record.
    for (int i = 0; i < 20; ++i) values[i] = 100 + i;
    EXPECT_EQ(b->GovSortCombInBase(0, CVexaBase::kGet, 1, 3, 0.5, 4, values), 0);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(values[i], 100 + i);
    // The first and the last entry are set, so reading 7 and 9 back shows that the transfer covers
    // the array to its end.
    int written[20] = {};
    written[0] = 7;
    written[19] = 9;
    ASSERT_EQ(b->GovSortCombInBase(0, CVexaBase::kWrite, 1, 3, 0.5, 4, written), 1);
    EXPECT_NE(b->GovSortCombInBase(0, CVexaBase::kGet, 1, 3, 0.5, 4, values), 0);
    EXPECT_EQ(values[0], 7);
    EXPECT_EQ(values[19], 9);

    // A load case read with op 0 takes every field its record holds, and its children.
    CLoadcase lc(2, "", 1);
    ASSERT_EQ(b->LoadcaseInBase(0, CVexaBase::kGet, 1, &lc), 1) << b->LastError();
    EXPECT_EQ(lc.GetName(), "Traffic");
    EXPECT_EQ(lc.GetActive(), 0);
    EXPECT_EQ(lc.GetLoadClass(), 3);
    EXPECT_EQ(lc.GetLoadList()->size(), 3u);
    ASSERT_EQ(lc.GetLoadInpList()->size(), 2u);
    EXPECT_TRUE((*lc.GetLoadInpList())[1]->GetCreep());
    // The object starts with limit state 2 and an empty name, while the record holds 1 and "ULS
    // 1". The checks below would fail if the read left the constructor's values in place. Number 7
    // has to be right beforehand, since it selects the record.
    CLoadcomb c(7, "", 2);
    ASSERT_EQ(b->LoadcombInBase(0, CVexaBase::kGet, 1, &c), 1);
    EXPECT_EQ(c.GetName(), "ULS 1");
    EXPECT_EQ(c.GetLimitState(), 1);
    EXPECT_EQ(c.GetLongTermCombNo(), 3);
    EXPECT_EQ(c.GetBucklDes(), 101);
    b->CloseBase();
}

// The whole loading through the table of kinds, every Describe line with document fields.
TEST_F(LoadBaseTest, TheLoadingReadsBackThroughTheTableOfKinds) {
    auto s = Loading();
    const std::string stem = dir / "loading";
    Save(*s, stem);
    CStructure t(2);
    t.SetNo(1);
    auto b = Binding(stem + ".GDD");
    // The project receives a bare pointer and the unique_ptr keeps ownership, so the base has to
    // outlive the retrieval and the LastError that a failure prints.
    t.SetDatabasePtr(b.get());
    ASSERT_EQ(t.RetrieveFromDbb(1, 20), 1) << b->LastError();
    b->CloseBase();
    // A base gives loads back in key order: element 3's loads together. Models, selections and
    // spectra are other kinds' rows.
    CLoadList& loads = *s->GetLoadcasePtr(2)->GetLoadList();
    // Turns the order 3, 5, 3 into 3, 3, 5 in the expected project. This happens after Save, so
    // the stored base is not affected by it.
    std::swap(loads[1], loads[2]);
    std::vector<std::string> expected = Describe(*s, true), found = Describe(t, true);
    // Drops the lines that begin with one of the listed words; rfind with position 0 matches at
    // the start of the line only. Both projects pass through the same filter.
    const auto keep = [](std::vector<std::string> lines) {
        std::vector<std::string> out;
        for (const std::string& l : lines)
            if (l.rfind("node", 0) != 0 && l.rfind("model", 0) != 0 && l.rfind("selection", 0) != 0 &&
                l.rfind("wind spectrum", 0) != 0 && l.rfind("text", 0) != 0)
                out.push_back(l);
        return out;
    };
    const std::vector<std::string> a = keep(expected), b2 = keep(found);
    // Runs to the end of the longer list and compares a missing line with an empty string, so an
    // extra or lost line is reported with its index instead of being read past the end.
    for (size_t i = 0; i < std::max(a.size(), b2.size()); ++i)
        EXPECT_EQ(i < b2.size() ? b2[i] : "", i < a.size() ? a[i] : "") << "line " << i;
}

// The default contents of every code come back set for set, with their document fields.
TEST_F(LoadBaseTest, TheDefaultContentsOfEveryCodeComeBack) {
    // The trailing blank is part of each prefix: without it "reinf" would also match the
    // "reinfdes" lines, and such a line would be collected twice.
    const char* const kinds[] = {"concrete ", "steel ",    "reinf ",   "prest ", "concrdes ", "reinfdes ",
                                 "prestdes ", "steeldes ", "sectdes ", "retyp ", "shretyp "};
    const auto sets = [&](CStructure& p) {
        std::vector<std::string> out;
        for (const std::string& l : Describe(p, true))
            for (const char* k : kinds)
                if (l.rfind(k, 0) == 0) out.push_back(l);
        return out;
    };
    for (int concrete : {101, 102, 103, 104, 105, 106})
        for (int steel : {201, 202}) {
            // Puts both codes into one number for the failure message: concrete 101 with steel 201
            // shows as 101201.
            SCOPED_TRACE(concrete * 1000 + steel);
            CStructure s(2);
            s.SetNo(1);
            s.SetConcrCode(concrete);
            s.SetSteelCode(steel);
            s.CreateDefaultContents(2, 0);
            // The twelve passes share one stem, so each Save puts a new base in the place of the
            // previous one.
            const std::string stem = dir / "defaults";
            Save(s, stem);
            CStructure t(2);
            t.SetNo(1);
            auto b = Binding(stem + ".GDD");
            t.SetDatabasePtr(b.get());
            ASSERT_EQ(t.RetrieveFromDbb(1, 20), 1) << b->LastError();
            b->CloseBase();
            // Without this check two empty lists would compare equal and the test would pass
            // without having compared a set.
            ASSERT_GT(sets(s).size(), 10u);
            EXPECT_EQ(sets(t), sets(s));
        }
}

// The filters older bases are read through: the value stored, the value read.
TEST_F(LoadBaseTest, StoredValuesReadThroughTheirFilters) {
    // Each row stores one double at a byte offset of a record and names the value the project
    // should show after retrieval. The rows come in pairs, one value that the filter changes and
    // one that it passes: k2 of 0.0005 is read as 0.15, while 0.001 stays.
    const struct {
        const char* what;
        int offset;
        double stored;
        std::function<double(CStructure&)> read;
        double expected;
    } rows[] = {
        {"cement class 1.5", 256, 1.5, [](CStructure& t) { return double(t.GetConcrMatParPtr(1)->GetCementClass()); },
         1.0},
        {"cement class 2", 256, 2.0, [](CStructure& t) { return double(t.GetConcrMatParPtr(1)->GetCementClass()); },
         2.0},
        {"k2 0.0005", 264, 0.0005, [](CStructure& t) { return t.GetConcrMatParPtr(1)->GetK2(); }, 0.15},
        {"k2 0.001", 264, 0.001, [](CStructure& t) { return t.GetConcrMatParPtr(1)->GetK2(); }, 0.001},
        {"imperfection 0.4", 272, 0.4, [](CStructure& t) { return t.GetSectDesParPtr(1)->GetImperf(); }, 400.0},
        {"imperfection -300", 272, -300.0, [](CStructure& t) { return t.GetSectDesParPtr(1)->GetImperf(); }, -300.0},
        {"safety class 0", 232, 0.0, [](CStructure& t) { return double(t.GetSectDesParPtr(1)->GetSafClass()); }, 1.0},
        {"safety class 2", 232, 2.0, [](CStructure& t) { return double(t.GetSectDesParPtr(1)->GetSafClass()); }, 2.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string stem = dir / "filters";
        {
            // The record is written straight through the handle, so a value can be stored exactly
            // as given, without passing through a parameter set object first. The block ends with
            // the base closed, before it is opened again for reading.
            auto b = std::make_unique<CVexaBase>(2);
            b->SetBaseNo(1);
            ASSERT_EQ(b->OpenNewBase(stem), 1);
            CqStructure& q = *b->GetQuaPtr();
            int mask[10];
            base_record::Masked(1, mask);
            long c1 = 1, c2 = 7001;
            // The offset also decides the kind of record: 232 and 272 belong to the section design
            // set, the others to the concrete set. A row with a further section offset has to be
            // added to this condition, or it would be written into a concrete record.
            const bool concrete = row.offset != 272 && row.offset != 232;
            if (concrete) {
                ConcrMatParStruct rec{};
                rec.structure = 1;
                rec.key2 = 1;
                // The record starts zeroed, so k2 gets a value that its filter passes before the
                // tested value is written. In the k2 rows the second Put overwrites the same 8
                // bytes; in the cement rows both stay.
                base_record::Put<double>(&rec, 264, 0.15);
                base_record::Put<double>(&rec, row.offset, row.stored);
                ASSERT_TRUE(q.QuObjConcrMatPar(CVexaBase::kWrite, mask, &c1, &c2, &rec));
            } else {
                SectDesParStruct rec{};
                rec.structure = 1;
                rec.key2 = 1;
                // Safety class and imperfection get ordinary values first, for the same reason;
                // the row then overwrites one of the two. Byte 232 is word 58, the place of the
                // safety class in the word test above.
                base_record::Put<double>(&rec, 232, 3.0);
                base_record::Put<double>(&rec, 272, 400.0);
                base_record::Put<double>(&rec, row.offset, row.stored);
                ASSERT_TRUE(q.QuObjSectDesPar(CVexaBase::kWrite, mask, &c1, &c2, &rec));
            }
            CStructure st(2);
            st.SetNo(1);
            // This base is put together by hand and not through the table of kinds, so the record
            // of structure 1 has to be written here as well.
            ASSERT_TRUE(b->WriteStructureRecord(st)) << b->LastError();
            ASSERT_EQ(b->CloseBase(), 1);
        }
        CStructure t(2);
        t.SetNo(1);
        auto b = Binding(stem + ".GDD");
        t.SetDatabasePtr(b.get());
        ASSERT_EQ(t.RetrieveFromDbb(1, 20), 1) << b->LastError();
        b->CloseBase();
        EXPECT_EQ(row.read(t), row.expected);
    }
}

// Writes the loading, damages one record, and reads it into a project that must stay as it was.
TEST_F(LoadBaseTest, ACorruptedBaseLeavesTheProjectUnchanged) {
    // One kind of damage: the record to hit, given by type, attribute and key parts, the change to
    // its words and the text that the refusal has to contain. k4 and k5 are used by the load row
    // only and stay 0 for objects that are not children.
    struct Row {
        const char* what;
        int type, attribute;
        int k2;
        int k4, k5;
        std::function<void(int32_t* value)> patch;  // the stored value, its length word first
        const char* message;
    };
    // The patches work on the value with its length word, so byte offset 148 becomes entry 1 + 37
    // = 38. Raising the ULS count from 3 to 4 asks for two more words than the stored 155 can
    // supply, and the reader has to notice this from the length alone.
    const Row rows[] = {
        {"a setup whose ULS count exceeds its tail", DesignSetupStruct::kType, 300, 3, 0, 0,
         [](int32_t* v) { v[1 + 268 / 4] += 1; },
         "design setups of structure 1 do not read: the design setup after design setup 2: its counts of rows do not "
         "agree with its stored length"},
        {"a sort line of count -1", SortCombLineStruct::kType, 321, 4, 0, 0, [](int32_t* v) { v[1 + 148 / 4] = -1; },
         "sort lines of structure 1 do not read: the first sort line: its count of elements does not agree with its "
         "stored length"},
        {"load type 99", LoadStruct::kType, 273, 2, 5, 1, [](int32_t* v) { v[1 + 4] = 99; },
         "load 1 of element 5 in load case 2 of structure 1: its load type 99 is not one the load line takes"},
        {"limit state 7", LoadcombStruct::kType, 275, 7, 0, 0, [](int32_t* v) { v[1 + 3] = 7; },
         "load combination 7 of structure 1: its limit state 7 is outside 0 to 4"},
        {"a set name without its zero byte", ConcrMatParStruct::kType, 247, 1, 0, 0,
         [](int32_t* v) { std::memset(v + 1 + 2, 'A', 64); },
         "concrete material set 1 of structure 1: its name does not end within its field"},
    };
    const std::string stem = dir / "bad";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto s = Loading();
        // The base is written anew for each row, so one row's damage does not carry over into the
        // next.
        Save(*s, stem);
        {
            auto b = Binding(stem + ".GDD");
            ASSERT_EQ(b->OpenVexaBase(), 1);
            CqStructure& q = *b->GetQuaPtr();
            // The write below names an attribute but no object, so it goes to the object found
            // here. Another lookup between the two would send the patched words to a different
            // record.
            std::vector<int32_t> w = Words(q, MemId(q, row.type, 1, row.k2, 0.0, row.k4, row.k5), row.attribute);
            ASSERT_FALSE(w.empty());
            row.patch(w.data());
            // The length word stays the stored one: only the fields change.
            q.QlWriteOrUpdateLargeAttr(-1, row.attribute, static_cast<long>(w.size()), w.data());
            // The result of the write is not looked at, so the error word is what tells whether
            // the damage was stored. Otherwise the retrieval could succeed simply because nothing
            // had changed.
            ASSERT_EQ(q.GetErrorWord(), 0);
            b->CloseBase();
        }
        CStructure p(2);
        p.SetNo(1);
        // A node gives the project contents of its own, so the comparison would show a retrieval
        // that cleared the project before it refused.
        p.AddNode(std::make_unique<CNode>(9, 1, 2, 3));
        const std::vector<std::string> before = Describe(p, true);
        auto b = Binding(stem + ".GDD");
        p.SetDatabasePtr(b.get());
        Boxes boxes;
        EXPECT_EQ(p.RetrieveFromDbb(1, 20), 0);
        b->CloseBase();
        EXPECT_EQ(Describe(p, true), before);
        // The message is read after CloseBase, so closing must not clear it. Only part of the text
        // has to match, which leaves room for words around it.
        EXPECT_NE(b->LastError().find(row.message), std::string::npos) << b->LastError();
        // Resets the units and installs the layer again, so the next row starts from the state
        // that SetUp provides for a test.
        base_test::ResetUnits(kFirstUnit, 6);
        base_test::SetLayer(&disk, kFirstUnit, 6);
    }
}

// The counterpart on the writing side: limits that a retrieval enforces are checked before a
// project is stored. Each row adds one unacceptable object to an otherwise valid loading, and the
// write has to answer false and name that object.
TEST_F(LoadBaseTest, AProjectABaseCouldNotGiveBackWritesNoBase) {
    const struct {
        std::function<void(CStructure&)> add;
        const char* named;
    } rows[] = {
        {[](CStructure& s) { s.AddLoadcomb(std::make_unique<CLoadcomb>(8, "Odd", 7)); },
         "load combination 8: its limit state 7 is outside 0 to 4"},
        {[](CStructure& s) {
             auto lc = std::make_unique<CLoadcase>(5, "", 1);
             // Load type 99 is the value the corrupted base above is refused for, so writer and
             // reader are held to the same limit.
             lc->AddLoad(std::make_unique<CLoad>(5, 1, 99, 3, 0, 0, 0, 0));
             s.AddLoadcase(std::move(lc));
         },
         "load case 5, a load on element 1: its load type 99 is not one the load line takes"},
        {[](CStructure& s) {
             // The two numbers agree in their low 16 bits, since 70000 - 65536 = 4464. Each is
             // acceptable alone; together they would end up under one key, and the second load
             // case would replace the first.
             s.AddLoadcase(std::make_unique<CLoadcase>(4464, "", 1));
             s.AddLoadcase(std::make_unique<CLoadcase>(70000, "", 1));
         },
         "load case 4464 and 70000 would share one record"},
    };
    for (const auto& row : rows) {
        auto s = Loading();
        row.add(*s);
        auto b = std::make_unique<CVexaBase>(2);
        b->SetBaseNo(1);
        EXPECT_FALSE(WriteProjectToNewBase(*b, *s, dir / "refused"));
        EXPECT_NE(b->LastError().find(row.named), std::string::npos) << b->LastError();
    }
}

}  // namespace

namespace {

// The example of every command: its load lines (document fields) come back, leaving out the
// dynamic loads and creep combinations no row carries yet.
TEST_F(LoadBaseTest, TheExampleKeepsItsLoading) {
    CStructure s(2);
    s.SetNo(1);
    s.CreateDefaultContents(2, 0);
    std::string messages;
    s.GetStructureCmd()->ReadCommandFile(VEXA_TEST_DATA + "/../../examples/command-text-round-trip.inp", &messages, 0);
    // The collected messages are not checked, so this makes sure that the command file was read
    // and gave load cases to compare.
    ASSERT_GT(s.GetLoadcaseList()->GetCount(), 0);
    const std::string stem = dir / "example";
    Save(s, stem);
    CStructure t(2);
    t.SetNo(1);
    auto b = Binding(stem + ".GDD");
    t.SetDatabasePtr(b.get());
    ASSERT_EQ(t.RetrieveFromDbb(1, 20), 1) << b->LastError();
    b->CloseBase();
    const auto loading = [](CStructure& p) {
        std::vector<std::string> lines;
        // The line is taken by value because the dynamic part may be cut off below. The prefixes
        // match at the start only, so "comb " does not pick up "sortcomb " lines, and the two
        // leading blanks select the children of a load case.
        for (std::string line : Describe(p, true)) {
            bool keep = false;
            for (const char* k :
                 {"loadcase ", "  load ", "  input ", "comb ", "sortcomb ", "sortline ", "design setup "})
                keep = keep || line.rfind(k, 0) == 0;
            if (!keep) continue;
            // Cuts a load case line from " dynamic " to its end and keeps what stands before it.
            // Both projects go through this, so the comparison covers the remaining fields.
            if (const size_t dynamic = line.find(" dynamic ");
                line.rfind("loadcase ", 0) == 0 && dynamic != std::string::npos)
                line.erase(dynamic);
            lines.push_back(line);
        }
        return lines;
    };
    const std::vector<std::string> back = loading(t);
    EXPECT_GT(back.size(), 10u);
    EXPECT_EQ(back, loading(s));
}

}  // namespace

namespace {

// The deleters take their kind of one structure; the ordinary one spares external combinations.
TEST_F(LoadBaseTest, DeletersTakeTheirKind) {
    // The loading supplies the ordinary combination 7 and the next lines add the external
    // combination 8, so the deleter has one to take and one to leave.
    auto s = Loading();
    auto external = std::make_unique<CLoadcomb>(8, "From outside", 1);
    external->SetExternal(1);
    external->AddLoadfact(std::make_unique<CLoadfact>(2, 1, 1.0));
    s->AddLoadcomb(std::move(external));
    const std::string stem = dir / "deleted";
    Save(*s, stem);
    auto b = Binding(stem + ".GDD");
    ASSERT_EQ(b->OpenVexaBase(), 1);
    ASSERT_EQ(b->DeleteAllOrdLoadcombs(0, 1), 1);
    ObjList<CLoadcomb> combs;
    ASSERT_EQ(b->RetrieveLoadCombList(0, 1, &combs), 1) << b->LastError();
    ASSERT_EQ(combs.GetCount(), 1);
    EXPECT_EQ(combs.GetHead()->GetLoadcombNo(), 8);
    // The factor has to survive along with its combination; a deleter that removed the factors of
    // the whole structure would leave combination 8 with an empty list.
    EXPECT_EQ(combs.GetHead()->GetLoadfactList()->size(), 1u);
    ASSERT_EQ(b->DeleteAllLoadcases(0, 1), 1);
    ASSERT_EQ(b->DeleteAllDesignSetup(0, 1), 1);
    ObjList<CLoadcase> cases;
    ObjList<CDesignSetup> setups;
    std::vector<std::unique_ptr<CLoad>> loads;
    // Retrieving a kind of which nothing is left answers 1 with an empty list, so an empty result
    // is not an error.
    ASSERT_EQ(b->RetrieveLoadcaseList(0, 1, &cases), 1);
    ASSERT_EQ(b->RetrieveDesignSetupList(0, 1, &setups), 1);
    // Loads are records of their own under load case 2. Asking for them directly shows that
    // deleting the load cases took their children too, which the empty list of load cases could
    // not show.
    ASSERT_EQ(b->RetrieveLoadList(0, 1, 2, &loads), 1);
    EXPECT_EQ(cases.GetCount(), 0);
    EXPECT_EQ(setups.GetCount(), 0);
    EXPECT_TRUE(loads.empty());
    b->CloseBase();
}

}  // namespace
