// Record operations of the structural model: fixed and large records of every kind moved through
// their QuObj and QuAttr operations, the value words of the large records, objects whose 32-bit
// keys share a MemID, and large values a base gives back damaged.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "database/StructureObjects.h"
#include "database/tests/BaseTestSupport.h"

using namespace base_test;

namespace {

using Bytes = std::vector<unsigned char>;

void PutInt(void* rec, int offset, int32_t v) { std::memcpy(static_cast<unsigned char*>(rec) + offset, &v, 4); }
void PutDouble(void* rec, int offset, double v) { std::memcpy(static_cast<unsigned char*>(rec) + offset, &v, 8); }
int32_t GetInt(const void* rec, int offset) {
    int32_t v;
    std::memcpy(&v, static_cast<const unsigned char*>(rec) + offset, 4);
    return v;
}
void PutPointer(void* rec, size_t offset, void* p) {
    std::memcpy(static_cast<unsigned char*>(rec) + offset, &p, sizeof p);
}

class StructureRecordsTest : public NewBaseTest<CqStructure> {
protected:
    // The stored length word of the current object's attribute `type` (0 when it has none).
    long StoredWords(int type) {
        long len = 0;
        return s.QuFindAttrType(1, type, &len) == 1 ? len : 0;
    }
    // The value of the current object's large attribute `type`.
    std::vector<int32_t> StoredValue(int type) {
        const long len = StoredWords(type);
        std::vector<int32_t> v(static_cast<size_t>(len));
        if (len > 0) {
            EXPECT_EQ(s.QuReadCurrLargeAttr(len, v.data()), 1);
        }
        return v;
    }
    CqStructure& s = z;
    long c1 = 1, c2 = 7001;
};

// --- Nodes

TEST_F(StructureRecordsTest, NodeWrittenNewInAnEmptyBase) {
    NodeStruct node{};
    node.structure = 1;
    node.key2 = 5;
    for (size_t i = 0; i < sizeof node.reserved0; ++i) node.reserved0[i] = static_cast<char>(i * 7 + 3);
    EXPECT_EQ(s.QuObjNode(5, nullptr, &c1, &c2, &node), 1);
    ASSERT_EQ(s.QuCommit(), 0);
    const Snapshot snap = Snap(dir / "base");
    // Head 1: codes, the MemID "_CoN" 00 01 00 05 and zeros, kind 12.
    EXPECT_EQ(Word(snap[0], 512), 1);
    EXPECT_EQ(Word(snap[0], 513), 7001);
    const unsigned char memid[24] = {'_', 'C', 'o', 'N', 0, 1, 0, 5};
    EXPECT_EQ(std::memcmp(&snap[0][4 * 514], memid, 24), 0);
    EXPECT_EQ(Word(snap[0], 512 + 11), 12);
    // The record attribute at .GDD word 1: link 0, type 268, length word 56, the record, a spare 0.
    EXPECT_EQ(Word(snap[1], 0), 59);
    EXPECT_EQ(Word(snap[1], 1), 0);
    EXPECT_EQ(Word(snap[1], 2), 268);
    EXPECT_EQ(Word(snap[1], 3), 56);
    EXPECT_EQ(std::memcmp(&snap[1][4 * 4], &node, sizeof node), 0);
    EXPECT_EQ(Word(snap[1], 4 + 54), 0);
    EXPECT_EQ(Error(), 0);
}

TEST_F(StructureRecordsTest, NodeReadRewrittenAndDeleted) {
    NodeStruct node{};
    node.structure = 1;
    node.key2 = 5;
    std::memset(node.reserved0, 0x5A, sizeof node.reserved0);
    ASSERT_EQ(s.QuObjNode(5, nullptr, &c1, &c2, &node), 1);
    NodeStruct back{};
    back.structure = 1;
    back.key2 = 5;
    EXPECT_EQ(s.QuObjNode(0, nullptr, &c1, &c2, &back), 1);
    EXPECT_EQ(std::memcmp(&back, &node, sizeof node), 0);
    EXPECT_EQ(s.QuObjNode(5, nullptr, &c1, &c2, &node), 0);

    // An update rewrites the value in place: the data end stays.
    ASSERT_EQ(s.QuCommit(), 0);
    const int32_t end = Word(Snap(dir / "base")[1], 0);
    node.reserved0[0] = 1;
    EXPECT_EQ(s.QuObjNode(6, nullptr, &c1, &c2, &node), 1);
    ASSERT_EQ(s.QuCommit(), 0);
    EXPECT_EQ(Word(Snap(dir / "base")[1], 0), end);
    EXPECT_EQ(s.QuObjNode(0, nullptr, &c1, &c2, &back), 1);
    EXPECT_EQ(back.reserved0[0], 1);

    // Without its record attribute a node reads nothing; an update writes the attribute new.
    ASSERT_EQ(s.QuFindFixedObjAttr(268), 1);
    ASSERT_EQ(s.qusdyn(1), 0);
    EXPECT_EQ(s.QuObjNode(0, nullptr, &c1, &c2, &back), 0);
    node.reserved0[0] = 2;
    EXPECT_EQ(s.QuObjNode(6, nullptr, &c1, &c2, &node), 1);
    EXPECT_EQ(s.QuObjNode(0, nullptr, &c1, &c2, &back), 1);
    EXPECT_EQ(std::memcmp(&back, &node, sizeof node), 0);

    EXPECT_EQ(s.QuObjNode(99, nullptr, &c1, &c2, &node), 1);
    EXPECT_EQ(s.QuObjNode(0, nullptr, &c1, &c2, &back), 0);
    EXPECT_EQ(Error(), 0);
}

TEST_F(StructureRecordsTest, NodesWhoseNumbersShareTheirLow16BitsAreTwoObjects) {
    NodeStruct first{}, second{};
    first.structure = second.structure = 1;
    first.key2 = 70000;
    second.key2 = 4464;
    std::memset(first.reserved0, 0x11, sizeof first.reserved0);
    std::memset(second.reserved0, 0x22, sizeof second.reserved0);
    ASSERT_EQ(s.QuObjNode(5, nullptr, &c1, &c2, &first), 1);
    EXPECT_EQ(s.QuObjNode(5, nullptr, &c1, &c2, &second), 0);
    EXPECT_EQ(Error(), 0);
    EXPECT_EQ(s.QuObjNode(6, nullptr, &c1, &c2, &second), 0);
    EXPECT_EQ(Error(), -1088);
    EXPECT_EQ(s.QuObjNode(99, nullptr, &c1, &c2, &second), 0);
    EXPECT_EQ(Error(), -1088);
    EXPECT_EQ(s.QuObjNode(98, nullptr, &c1, &c2, &second), 0);
    EXPECT_EQ(Error(), -1088);
    NodeStruct back{};
    back.structure = 1;
    back.key2 = 4464;
    EXPECT_EQ(s.QuObjNode(0, nullptr, &c1, &c2, &back), 0);
    EXPECT_EQ(back.reserved0[0], 0);
    back.key2 = 70000;
    EXPECT_EQ(s.QuObjNode(0, nullptr, &c1, &c2, &back), 1);
    EXPECT_EQ(std::memcmp(&back, &first, sizeof first), 0);
    EXPECT_EQ(Error(), 0);
}

// --- Every kind

// One object of a record kind: its record bytes and tails, keys set from `last`.
struct Sample {
    Bytes rec;
    std::vector<Bytes> tails;
};

// The object type's number of keys as the dispatcher uses them.
int TypeKeys(const RecordKind& kind) {
    CqStructure s;
    return s.KeyCount(kind.type);
}

// Sets every key of `rec`: the last key of the type `last` (1, 2, 3 ... apart), the others fixed.
void SetKeys(const RecordKind& kind, void* rec, int last) {
    const int n = TypeKeys(kind);
    for (int i = 0; i < kind.keyCount; ++i) {
        const RecordKey& k = kind.keys[i];
        const bool isLast = i == n - 1;
        if (k.kind == 'i') PutInt(rec, k.offset, isLast ? 10 + last : 3);
        if (k.kind == 'd') PutDouble(rec, k.offset, isLast ? 1.5 + last : 2.25);
    }
}

Sample MakeSample(const RecordKind& kind, int last, std::mt19937& random) {
    Sample s;
    const size_t pointers = kind.HasTails() ? static_cast<size_t>(kind.large->tailCount) * sizeof(void*) : 0;
    s.rec.resize(static_cast<size_t>(kind.bytes) + pointers);
    for (size_t i = 0; i < static_cast<size_t>(kind.bytes); ++i) s.rec[i] = static_cast<unsigned char>(random());
    SetKeys(kind, s.rec.data(), last);
    if (!kind.HasTails()) return s;
    for (int t = 0; t < kind.large->tailCount; ++t) {
        const RecordTail& tail = kind.large->tails[t];
        const int count = 1 + (t + last) % 3;
        PutInt(s.rec.data(), tail.countOffset, count);
        const bool text = tail.kind != TailKind::kItems;
        Bytes items(static_cast<size_t>(count * (text ? 1 : tail.itemBytes)) + (text ? 1 : 0));
        for (auto& b : items) b = static_cast<unsigned char>(text ? 'a' + random() % 26 : random());
        if (text) items.back() = 0;
        s.tails.push_back(items);
    }
    for (int t = 0; t < kind.large->tailCount; ++t)
        PutPointer(s.rec.data(), kind.large->tails[t].pointerOffset, s.tails[static_cast<size_t>(t)].data());
    return s;
}

// The caller's mask that holds every key but the last one of the type.
std::vector<int> HoldAllButLast(const RecordKind& kind) {
    std::vector<int> mask(10, 0);
    const int n = TypeKeys(kind);
    if (kind.mask == RecordMask::kShifted) {
        mask[0] = mask[1] = 1;
        for (int i = 0; i < kind.shift; ++i) mask[2 + static_cast<size_t>(i)] = 1;
    } else {
        for (int i = 0; i < n - 1; ++i) mask[static_cast<size_t>(i)] = 1;
    }
    return mask;
}

TEST_F(StructureRecordsTest, EveryKindRoundTripsStepsAndDeletes) {
    std::mt19937 random(111);
    int kinds = 0;
    for (const RecordKind& kind : RecordKinds()) {
        if (kind.mask == RecordMask::kSpecial) continue;
        SCOPED_TRACE(kind.record);
        ++kinds;
        // The answer of a read: the fixed part of a record with tails, else the whole record.
        const int readAnswer = kind.HasTails() ? 4 : 1;
        std::vector<Sample> samples;
        for (int j = 0; j < 3; ++j) samples.push_back(MakeSample(kind, j, random));
        // Written out of key order.
        for (int j : {2, 0, 1}) ASSERT_EQ(s.QuObjRecord(kind, 5, nullptr, &c1, &c2, samples[size_t(j)].rec.data()), 1);
        const auto fixedPart = [&](const Bytes& a) { return Bytes(a.begin(), a.begin() + kind.bytes); };
        // Reads the object `rec` names (keys set) and checks every byte against sample j.
        const auto check = [&](Bytes& rec, int j) {
            const Sample& want = samples[size_t(j)];
            EXPECT_EQ(fixedPart(rec), fixedPart(want.rec)) << "object " << j;
            if (!kind.HasTails()) return;
            std::vector<Bytes> tails = want.tails;
            for (auto& t : tails) std::fill(t.begin(), t.end(), 0xEE);
            for (int t = 0; t < kind.large->tailCount; ++t)
                PutPointer(rec.data(), kind.large->tails[t].pointerOffset, tails[size_t(t)].data());
            EXPECT_EQ(s.QuAttrRecord(kind, 0, rec.data()), 1);
            EXPECT_EQ(tails, want.tails) << "object " << j;
        };
        for (int j = 0; j < 3; ++j) {
            Bytes rec(samples[size_t(j)].rec.size(), 0);
            SetKeys(kind, rec.data(), j);
            ASSERT_EQ(s.QuObjRecord(kind, 0, nullptr, &c1, &c2, rec.data()), readAnswer);
            check(rec, j);
        }
        // Forward from the first, back from the last, under the mask that holds all but the last key.
        std::vector<int> mask = HoldAllButLast(kind);
        Bytes rec(samples[0].rec.size(), 0);
        SetKeys(kind, rec.data(), 0);
        for (int j = 0; j < 3; ++j) {
            ASSERT_EQ(s.QuObjRecord(kind, j == 0 ? 1 : 2, mask.data(), &c1, &c2, rec.data()), readAnswer) << j;
            check(rec, j);
        }
        EXPECT_EQ(s.QuObjRecord(kind, 2, mask.data(), &c1, &c2, rec.data()), 0);
        for (int j = 2; j >= 0; --j) {
            ASSERT_EQ(s.QuObjRecord(kind, j == 2 ? 4 : 3, mask.data(), &c1, &c2, rec.data()), readAnswer) << j;
            check(rec, j);
        }
        // One deleted: the others stay.
        EXPECT_EQ(s.QuObjRecord(kind, 99, nullptr, &c1, &c2, samples[1].rec.data()), 1);
        for (int j = 0; j < 3; ++j) {
            SetKeys(kind, rec.data(), j);
            EXPECT_EQ(s.QuObjRecord(kind, 0, nullptr, &c1, &c2, rec.data()), j == 1 ? 0 : readAnswer) << j;
        }
        EXPECT_EQ(Error(), 0);
    }
    EXPECT_EQ(kinds, 97);
}

TEST_F(StructureRecordsTest, ShiftedMaskHoldsKeysOneAndFourOfALoad) {
    // Loads (structure, load case, 0.0, key 4, key 5).
    const int keys[][3] = {{1, 5, 1}, {2, 5, 2}, {2, 6, 1}, {3, 5, 3}};
    for (const auto& k : keys) {
        LoadStruct load{};
        load.structure = 1, load.key2 = k[0], load.key4 = k[1], load.key5 = k[2];
        ASSERT_EQ(s.QuObjLoad(5, nullptr, &c1, &c2, &load), 1);
    }
    int mask[10] = {1, 0, 1};
    LoadStruct load{};
    load.structure = 1, load.key2 = 1, load.key4 = 5;
    std::vector<std::vector<int>> seen;
    for (int op = 1; s.QuObjLoad(op, mask, &c1, &c2, &load) == 1 && seen.size() < 10; op = 2)
        seen.push_back({load.key2, load.key4, load.key5});
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{{1, 5, 1}, {2, 5, 2}, {3, 5, 3}}));
}

TEST_F(StructureRecordsTest, StepsPassObjectsWhoseHeldKeysDifferInFull) {
    // Node 4 of structure 65537 lies between nodes 3 and 5 of structure 1 in MemID order.
    for (const auto& k : {std::pair{1, 3}, std::pair{65537, 4}, std::pair{1, 5}}) {
        NodeStruct node{};
        node.structure = k.first, node.key2 = k.second;
        ASSERT_EQ(s.QuObjNode(5, nullptr, &c1, &c2, &node), 1);
    }
    const struct {
        int first, onward;
        std::vector<int> nodes;
    } walks[] = {{1, 2, {3, 5}}, {4, 3, {5, 3}}};
    for (const auto& w : walks) {
        int mask[10] = {1};
        NodeStruct node{};
        node.structure = 1;
        std::vector<int> seen;
        for (int op = w.first; s.QuObjNode(op, mask, &c1, &c2, &node) == 1 && seen.size() < 10; op = w.onward)
            seen.push_back(node.key2);
        EXPECT_EQ(seen, w.nodes);
    }
    EXPECT_EQ(Error(), 0);
}

TEST_F(StructureRecordsTest, CommandInputsDifferingInTheirThirdIntegerShareAnObject) {
    CommandInputStruct a{}, b{};
    a.structure = b.structure = 1;
    a.key2 = b.key2 = 2;
    PutInt(&a, 8, 5);
    PutInt(&b, 8, 6);
    ASSERT_EQ(s.QuObjCommandInput(5, nullptr, &c1, &c2, &a), 1);
    EXPECT_EQ(s.QuObjCommandInput(5, nullptr, &c1, &c2, &b), 0);
    EXPECT_EQ(s.QuObjCommandInput(6, nullptr, &c1, &c2, &b), 1);
    CommandInputStruct back{};
    back.structure = 1, back.key2 = 2;
    ASSERT_EQ(s.QuObjCommandInput(0, nullptr, &c1, &c2, &back), 1);
    EXPECT_EQ(GetInt(&back, 8), 6);
    EXPECT_EQ(Error(), 0);
}

// --- Large values

TEST_F(StructureRecordsTest, LargeValueWordsFollowTheCounts) {
    const auto write = [&](auto& rec) {
        rec.structure = 1;
        rec.key2 = 2;
        EXPECT_EQ(s.QuObjRecord(*FindRecordKind(rec.kType), 5, nullptr, &c1, &c2, &rec), 1);
        return StoredWords(FindRecordKind(rec.kType)->attribute);
    };
    int32_t ints[4] = {7, 8, 9, 10};
    double doubles[8] = {};
    unsigned char items[200] = {};
    {
        ReinfGroupStruct r{};
        r.n = 3, r.nItems = ints;
        EXPECT_EQ(write(r), 86);
    }
    {
        ShearReinfStruct r{};
        r.a = 1, r.b = 2, r.aItems = ints, r.bItems = items;
        EXPECT_EQ(write(r), 64);
    }
    {
        DesignSetupStruct r{};
        r.a = 1, r.b = 2, r.c = 0, r.d = 3;
        r.aItems = r.bItems = r.cItems = doubles;
        r.dItems = items;
        EXPECT_EQ(write(r), 161);
    }
    {
        CommandStringStruct r{};
        char text[] = "0123456789";
        r.n = 10, r.text = text;
        EXPECT_EQ(write(r), 17);
    }
    {
        // The c1 items, then the c8 item, then the 24-byte item.
        SubAreaStruct r{};
        double c1Items[2] = {1.5, 2.5}, c8Item[1] = {8.5};
        unsigned char m[24];
        for (int i = 0; i < 24; ++i) m[i] = static_cast<unsigned char>(100 + i);
        r.c1 = 2, r.c8 = 1, r.m = 1;
        r.c1Items = c1Items, r.c8Items = c8Item, r.mItems = m;
        EXPECT_EQ(write(r), 41);
        const std::vector<int32_t> v = StoredValue(299);
        ASSERT_EQ(v.size(), 41u);
        double d[3];
        std::memcpy(d, &v[29], 24);
        EXPECT_EQ(d[0], 1.5);
        EXPECT_EQ(d[1], 2.5);
        EXPECT_EQ(d[2], 8.5);
        EXPECT_EQ(std::memcmp(&v[35], m, 24), 0);
    }
}

TEST_F(StructureRecordsTest, TextTailsReadBackWithTheirZeroByte) {
    TrafTrackPosResStruct rec{};
    rec.structure = 1, rec.key2 = 2, rec.key3 = 3.5, rec.key4 = 4, rec.key5 = 5, rec.key6 = 6;
    char text[] = "ABCDE";
    rec.n = 5, rec.text = text;
    ASSERT_EQ(s.QuObjTrafTrackPosRes(5, nullptr, &c1, &c2, &rec), 1);
    EXPECT_EQ(StoredWords(313), 13);
    TrafTrackPosResStruct back = rec;
    back.n = 0, back.text = nullptr;
    ASSERT_EQ(s.QuObjTrafTrackPosRes(0, nullptr, &c1, &c2, &back), 4);
    ASSERT_EQ(back.n, 5);
    char out[6];
    std::memset(out, 'x', sizeof out);
    back.text = out;
    ASSERT_EQ(s.QuAttrTrafTrackPosRes(0, &back), 1);
    EXPECT_EQ(std::string(out, 6), std::string("ABCDE\0", 6));

    // A count of 0 or less reads back empty.
    rec.key6 = 7;
    rec.n = -2;
    ASSERT_EQ(s.QuObjTrafTrackPosRes(5, nullptr, &c1, &c2, &rec), 1);
    EXPECT_EQ(StoredWords(313), 11);
    back.key6 = 7;
    ASSERT_EQ(s.QuObjTrafTrackPosRes(0, nullptr, &c1, &c2, &back), 4);
    EXPECT_EQ(back.n, 0);
    out[0] = 'x';
    ASSERT_EQ(s.QuAttrTrafTrackPosRes(0, &back), 1);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(Error(), 0);
}

TEST_F(StructureRecordsTest, ChartLineIsReadInOneStep) {
    ChartLineStruct line{};
    line.structure = 1, line.key2 = 2, line.key4 = 3;
    for (size_t i = 0; i < sizeof line.reserved0; ++i) line.reserved0[i] = static_cast<char>(i % 251);
    ASSERT_EQ(s.QuObjChartLine(5, nullptr, &c1, &c2, &line), 1);
    EXPECT_EQ(StoredWords(261), 1830);
    ChartLineStruct back{};
    back.structure = 1, back.key2 = 2, back.key4 = 3;
    EXPECT_EQ(s.QuObjChartLine(0, nullptr, &c1, &c2, &back), 1);
    EXPECT_EQ(std::memcmp(&back, &line, sizeof line), 0);
    // Two writes of one record give the same bytes: the spare word is zero.
    EXPECT_EQ(StoredValue(261).back(), 0);
}

// A reinforcement group of three items whose stored value is then damaged: each damage is refused
// with -1077 and neither the caller's record nor its array is touched. An undamaged value longer
// than the caller's array is refused likewise.
TEST_F(StructureRecordsTest, DamagedLargeValuesAreRefused) {
    struct Damage {
        const char* what;
        int word;  // of the value (-1 none)
        int32_t value;
        int callerCount;
    };
    const int countWord = 1 + 296 / 4;
    const Damage damages[] = {
        {"count -1", countWord, -1, 3},
        {"count 10^9", countWord, 1000000000, 3},
        {"length word off by one", 0, 87, 3},
        {"three items for an array of two", -1, 0, 2},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        ReinfGroupStruct rec{};
        int32_t items[3] = {1, 2, 3};
        rec.structure = 1, rec.key2 = 2, rec.key3 = 0.5, rec.key4 = static_cast<int32_t>(&d - damages);
        rec.n = 3, rec.nItems = items;
        ASSERT_EQ(s.QuObjReinfGroup(5, nullptr, &c1, &c2, &rec), 1);
        if (d.word >= 0) {
            std::vector<int32_t> value = StoredValue(241);
            ASSERT_EQ(value.size(), 86u);
            value[static_cast<size_t>(d.word)] = d.value;
            long len = 0;
            ASSERT_EQ(s.QuFindAttrType(1, 241, &len), 1);
            ASSERT_EQ(s.QlUpdateLargeAttr(1, 241, 86, value.data()), 1);
        }
        ReinfGroupStruct back{};
        back.structure = 1, back.key2 = 2, back.key3 = 0.5, back.key4 = rec.key4;
        if (d.word >= 0) {
            // The fixed part alone is refused already.
            const ReinfGroupStruct before = back;
            EXPECT_EQ(s.QuObjReinfGroup(0, nullptr, &c1, &c2, &back), 0);
            EXPECT_EQ(Error(), -1077);
            EXPECT_EQ(std::memcmp(&back, &before, sizeof back), 0);
            // The caller who trusts its own count of three finds the attribute current all the same.
            long len = 0;
            ASSERT_EQ(s.QuFindAttrType(1, 241, &len), 1);
            back = rec;
        } else {
            ASSERT_EQ(s.QuObjReinfGroup(0, nullptr, &c1, &c2, &back), 4);
            EXPECT_EQ(back.n, 3);
        }
        std::vector<int32_t> out(static_cast<size_t>(d.callerCount), -7);
        back.n = d.callerCount, back.nItems = out.data();
        std::memset(back.reserved0, 0x33, sizeof back.reserved0);
        const ReinfGroupStruct before = back;
        EXPECT_EQ(s.QuAttrReinfGroup(0, &back), 0);
        EXPECT_EQ(Error(), -1077);
        EXPECT_EQ(std::memcmp(&back, &before, sizeof back), 0);
        EXPECT_EQ(out, std::vector<int32_t>(static_cast<size_t>(d.callerCount), -7));
    }
}

}  // namespace
