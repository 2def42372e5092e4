// Object types of the structural model: MemIDs, dependents, the operation dispatcher with its key
// masks, cut and paste, the delete cascade and the version of a structure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "database/StructureObjects.h"
#include "database/tests/BaseTestSupport.h"

using namespace base_test;

namespace {

// The keys of an object: integers for keys 1, 2, 4, 5, 6 and a double for key 3.
struct Keys {
    int k1 = 0, k2 = 0;
    double k3 = 0;
    int k4 = 0, k5 = 0, k6 = 0;
    bool operator==(const Keys& o) const {
        return k1 == o.k1 && k2 == o.k2 && k3 == o.k3 && k4 == o.k4 && k5 == o.k5 && k6 == o.k6;
    }
};

std::ostream& operator<<(std::ostream& os, const Keys& k) {
    return os << "(" << k.k1 << ", " << k.k2 << ", " << k.k3 << ", " << k.k4 << ", " << k.k5 << ", " << k.k6 << ")";
}

std::string Hex(const char* bytes, int n) {
    std::string s;
    char b[4];
    for (int i = 0; i < n; ++i) {
        std::snprintf(b, sizeof b, "%02x", static_cast<unsigned char>(bytes[i]));
        s += b;
    }
    return s;
}

class StructureObjectsTest : public NewBaseTest<CqStructure> {
protected:
    int Op(int op, int type, Keys k, std::vector<int> mask = {}, long c1 = 1, long c2 = 7001) {
        mask.resize(10, 0);
        return s.QuMemObjectFunc(op, mask.data(), &c1, &c2, type, k.k1, k.k2, k.k3, k.k4, k.k5, k.k6);
    }
    void Write(int type, Keys k) { ASSERT_EQ(Op(5, type, k), 2) << type << " " << k; }
    bool Exists(int type, Keys k) { return Op(0, type, k) == 4; }
    // The keys of the current object, read from its MemID.
    Keys Current() {
        char m[24];
        std::memcpy(m, &s.HeadImage()[2], 24);
        const auto u16 = [&](int at) {
            return static_cast<int>(static_cast<unsigned char>(m[at]) << 8 | static_cast<unsigned char>(m[at + 1]));
        };
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = bits << 8 | static_cast<unsigned char>(m[8 + i]);
        Keys k;
        k.k1 = u16(4), k.k2 = u16(6), k.k4 = u16(16), k.k5 = u16(18), k.k6 = u16(20);
        std::memcpy(&k.k3, &bits, 8);
        return k;
    }
    // Every object an op 1 (or 4) and then ops 2 (or 3) reach, each step from the keys read.
    std::vector<Keys> Walk(int type, Keys from, std::vector<int> mask, bool backward = false) {
        std::vector<Keys> out;
        for (int op = backward ? 4 : 1; Op(op, type, from, mask) == 4 && out.size() < 50; op = backward ? 3 : 2) {
            from = Current();
            out.push_back(from);
        }
        return out;
    }
    CqStructure& s = z;
};

// --- MemIDs

TEST(StructureMemId, LayoutOfKeysAndPrefixes) {
    CqStructure s;
    const struct {
        int type, full;
        Keys keys;
        const char* hex;  // bytes 4 to 23
        int prefixlen;
    } rows[] = {
        {22, 1, {1, 5}, "0001000500000000000000000000000000000000", 6},
        {22, 0, {1, 5}, "0001000000000000000000000000000000000000", 6},
        {4, 1, {1, 2, 12.5}, "0001000240290000000000000000000000000000", 8},
        {22, 1, {1, 70000}, "0001117000000000000000000000000000000000", 6},
        {22, 1, {1, 4464}, "0001117000000000000000000000000000000000", 6},
        {22, 1, {-1, 2}, "ffff000200000000000000000000000000000000", 6},
        {1, 1, {3, 9, 9.0, 9}, "0003000000000000000000000000000000000000", 4},
        {39, 1, {1, 2, 0.5, 4, 5, 6}, "000100023fe00000000000000004000500060000", 20},
        {25, 1, {1, 2, -2.0, 4, 5, 6}, "00010002c0000000000000000004000500000000", 18},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.type << " " << r.keys);
        char memid[24];
        std::memset(memid, 'x', sizeof memid);
        int codelen = 0, prefixlen = 0;
        ASSERT_EQ(s.QuObjIDConstructModel(r.type, r.full, r.keys.k1, r.keys.k2, r.keys.k3, r.keys.k4, r.keys.k5,
                                          r.keys.k6, &codelen, &prefixlen, memid),
                  1);
        EXPECT_EQ(std::string(memid, 4), s.TypeCode(r.type));
        EXPECT_EQ(Hex(memid + 4, 20), r.hex);
        EXPECT_EQ(codelen, 4);
        EXPECT_EQ(prefixlen, r.prefixlen);
    }
    EXPECT_STREQ(s.TypeCode(22), "_CoN");
    EXPECT_STREQ(s.TypeCode(4), "_Co4");
    for (int type : {0, 101, -3}) {
        char memid[24];
        std::memset(memid, 'x', sizeof memid);
        int codelen = -1, prefixlen = -1;
        EXPECT_EQ(s.QuObjIDConstructModel(type, 1, 1, 1, 1, 1, 1, 1, &codelen, &prefixlen, memid), 0);
        EXPECT_EQ(std::string(memid, 24), std::string(24, 'x'));
        EXPECT_EQ(codelen, -1);
    }
}

TEST(StructureMemId, DependentsInOnePassOverThePairs) {
    CqStructure s;
    int count = 0, list[128] = {};
    ASSERT_EQ(s.QuObjFriendConstructModel(4, &count, list), 1);
    EXPECT_EQ(std::vector<int>(list, list + count), (std::vector<int>{4, 21, 5, 6, 7, 8, 9, 48, 94, 95}));
    ASSERT_EQ(s.QuObjFriendConstructModel(2, &count, list), 1);
    EXPECT_EQ(std::vector<int>(list, list + count), (std::vector<int>{2, 3, 4, 21, 5, 6, 7, 8, 9, 48, 94, 95, 97}));
    ASSERT_EQ(s.QuObjFriendConstructModel(57, &count, list), 1);
    EXPECT_EQ(std::vector<int>(list, list + count), (std::vector<int>{57, 58, 66, 67, 73, 90, 91}));
    ASSERT_EQ(s.QuObjFriendConstructModel(1, &count, list), 1);
    ASSERT_EQ(count, 96);
    std::vector<int> all(list, list + count);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());  // each type once
    for (int missing : {56, 58, 75, 100}) EXPECT_EQ(std::count(all.begin(), all.end(), missing), 0) << missing;
    ASSERT_EQ(s.QuObjFriendConstructModel(100, &count, list), 1);
    EXPECT_EQ(count, 1);
}

// --- Dispatcher

TEST_F(StructureObjectsTest, WriteUpdateAndGetAnswerWhatTheRecordNeeds) {
    long c1 = 5, c2 = 6;
    int mask[10] = {};
    EXPECT_EQ(s.QuMemObjectFunc(5, mask, &c1, &c2, 22, 1, 5, 0, 0, 0, 0), 2);
    EXPECT_EQ(s.QuMemObjectFunc(5, mask, &c1, &c2, 22, 1, 5, 0, 0, 0, 0), 0);
    EXPECT_EQ(s.qltype(), 12);
    c1 = 8, c2 = 9;
    EXPECT_EQ(s.QuMemObjectFunc(6, mask, &c1, &c2, 22, 1, 5, 0, 0, 0, 0), 3);
    EXPECT_EQ(s.QuMemObjectFunc(6, mask, &c1, &c2, 22, 1, 6, 0, 0, 0, 0), 0);
    c1 = c2 = 0;
    EXPECT_EQ(s.QuMemObjectFunc(0, mask, &c1, &c2, 22, 1, 5, 0, 0, 0, 0), 4);
    EXPECT_EQ(c1, 8);
    EXPECT_EQ(c2, 9);
    EXPECT_EQ(s.QuMemObjectFunc(0, mask, &c1, &c2, 22, 1, 6, 0, 0, 0, 0), 0);
    // Types outside the table and unknown operations do nothing.
    for (int type : {0, 101}) EXPECT_EQ(s.QuMemObjectFunc(5, mask, &c1, &c2, type, 1, 1, 0, 0, 0, 0), 0);
    for (int op : {12, 20, 25, -1}) EXPECT_EQ(s.QuMemObjectFunc(op, mask, &c1, &c2, 22, 1, 5, 0, 0, 0, 0), 0);
    // A node number sharing its low 16 bits with a stored one names the same object.
    EXPECT_EQ(s.QuMemObjectFunc(0, mask, &c1, &c2, 22, 1, 5 + 65536, 0, 0, 0, 0), 4);
    EXPECT_EQ(Error(), 0);
}

// A write by MemID is refused where an object holds the MemID and goes through where none does:
// in the base made anew (whose index knows every MemID it took without a search) and opened
// again (where only the search knows), after a delete, and for a MemID an object took by a
// rewrite of its MemID.
TEST_F(StructureObjectsTest, WriteRefusesATakenMemIdMadeAnewAndOpenedAgain) {
    for (const int round : {0, 1}) {
        SCOPED_TRACE(round == 0 ? "made anew" : "opened again");
        const int n = 100 * round;
        Write(22, {1, n + 1});
        Write(22, {1, n + 2});
        EXPECT_EQ(Op(5, 22, {1, n + 1}), 0);
        EXPECT_EQ(Op(99, 22, {1, n + 1}), 1);
        EXPECT_FALSE(Exists(22, {1, n + 1}));
        Write(22, {1, n + 1});
        EXPECT_EQ(Op(5, 22, {1, n + 1}), 0);
        // Object n + 2 takes the MemID of n + 3 by a rewrite: a write of n + 3 is refused, one of
        // n + 2 goes through.
        ASSERT_TRUE(Exists(22, {1, n + 2}));
        char memid[25] = {};
        int codelen = 0, prefixlen = 0;
        ASSERT_EQ(s.QuObjIDConstructModel(22, 1, 1, n + 3, 0, 0, 0, 0, &codelen, &prefixlen, memid), 1);
        ASSERT_EQ(s.QuUpDateObjectWMemID(1, 7001, memid, 12), 1);
        EXPECT_EQ(Op(5, 22, {1, n + 3}), 0);
        Write(22, {1, n + 2});
        EXPECT_TRUE(Exists(22, {1, n + 3}));
        EXPECT_EQ(Error(), 0);
        if (round == 0) {
            ASSERT_EQ(z.quclos(), 0);
            ASSERT_EQ(z.quopdh(), 0);
        }
    }
    // Everything written in the first round is there as the second round left it.
    for (int k : {1, 2, 3, 101, 102, 103}) EXPECT_TRUE(Exists(22, {1, k})) << k;
}

TEST_F(StructureObjectsTest, MaskedSteppingTable) {
    // Nodes 3, 1, 2 of structure 1 and 1 of structure 2.
    for (Keys k : {Keys{1, 3}, Keys{1, 1}, Keys{1, 2}, Keys{2, 1}}) Write(22, k);
    EXPECT_EQ(Walk(22, {1, 99}, {1}), (std::vector<Keys>{{1, 1}, {1, 2}, {1, 3}}));
    EXPECT_EQ(Walk(22, {1, 0}, {1}, true), (std::vector<Keys>{{1, 3}, {1, 2}, {1, 1}}));
    EXPECT_EQ(Walk(22, {2, 0}, {1, 1}), (std::vector<Keys>{{2, 1}}));  // the last key stays free
    EXPECT_EQ(Walk(22, {3, 0}, {1}), std::vector<Keys>{});

    // Section forces (5 keys) under (1, 0, 1, 0, ...): only those with the caller's key 3.
    const std::vector<Keys> forces = {{1, 1, 2.0, 1, 1}, {1, 1, 1.0, 1, 1}, {1, 2, 2.0, 1, 3},
                                      {1, 2, 0.5, 2, 1}, {1, 3, 2.0, 2, 2}, {2, 1, 2.0, 1, 1}};
    for (const Keys& k : forces) Write(25, k);
    EXPECT_EQ(Walk(25, {1, 0, 2.0, 0, 0}, {1, 0, 1}),
              (std::vector<Keys>{{1, 1, 2.0, 1, 1}, {1, 2, 2.0, 1, 3}, {1, 3, 2.0, 2, 2}}));
    EXPECT_EQ(Walk(25, {1, 0, 2.0, 0, 0}, {1, 0, 1}, true),
              (std::vector<Keys>{{1, 3, 2.0, 2, 2}, {1, 2, 2.0, 1, 3}, {1, 1, 2.0, 1, 1}}));

    // Section results (5 keys).
    const std::vector<Keys> results = {{1, 4, 0.5, 2, 3}, {1, 4, 0.5, 2, 1}, {1, 4, 0.5, 3, 1},
                                       {1, 4, 0.5, 2, 2}, {1, 5, 0.5, 2, 1}, {1, 4, 1.5, 2, 1}};
    for (const Keys& k : results) Write(20, k);
    // Keys 1 to 4 held, key 5 free whatever the caller's holds.
    EXPECT_EQ(Walk(20, {1, 4, 0.5, 2, 9}, {1, 1, 1, 1, 1}),
              (std::vector<Keys>{{1, 4, 0.5, 2, 1}, {1, 4, 0.5, 2, 2}, {1, 4, 0.5, 2, 3}}));
    // Keys 3 to 5 must equal the caller's, key 2 any.
    EXPECT_EQ(Walk(20, {1, 0, 0.5, 2, 1}, {1, 0, 1, 1, 1}), (std::vector<Keys>{{1, 4, 0.5, 2, 1}, {1, 5, 0.5, 2, 1}}));

    // Key sections of line 1 at 0, 10, 25.5 and of line 2 at 5: the last of line 1, then back.
    for (Keys k : {Keys{1, 1, 10.0}, Keys{1, 1, 0.0}, Keys{1, 2, 5.0}, Keys{1, 1, 25.5}}) Write(4, k);
    ASSERT_EQ(Op(4, 4, {1, 1, 0.0}, {1, 1}), 4);
    EXPECT_EQ(Current().k3, 25.5);
    ASSERT_EQ(Op(3, 4, Current(), {1, 1}), 4);
    EXPECT_EQ(Current().k3, 10.0);
    EXPECT_EQ(Error(), 0);
}

TEST_F(StructureObjectsTest, CutAndPasteDeleteOnlyDirectlyAfterACut) {
    const struct {
        const char* name;
        std::vector<int> ops;  // between the get that makes node 1 current and the paste
        bool deleted;
    } rows[] = {
        {"cut, paste", {7}, true},           {"cut, write, paste", {7, 5}, false}, {"copy, paste", {8}, false},
        {"cut, copy, paste", {7, 8}, false}, {"copy, cut, paste", {8, 7}, true},   {"cut, get, paste", {7, 0}, false},
        {"paste alone", {}, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Write(22, {1, 1});
        ASSERT_EQ(Op(0, 22, {1, 1}), 4);
        for (int op : r.ops) {
            const int answer = Op(op, 22, {1, 2});
            if (op == 7 || op == 8) {
                EXPECT_EQ(answer, 1);
            }
            if (op == 5) {
                ASSERT_EQ(Op(0, 22, {1, 1}), 4);  // node 1 current again for what follows
            }
        }
        EXPECT_EQ(Op(9, 22, {1, 1}), 1);
        EXPECT_EQ(Exists(22, {1, 1}), !r.deleted);
        // A second paste never deletes.
        Write(22, {1, 3});
        EXPECT_EQ(Op(9, 22, {1, 3}), 1);
        EXPECT_TRUE(Exists(22, {1, 3}));
        Op(99, 22, {1, 1});
        Op(99, 22, {1, 2});
        Op(99, 22, {1, 3});
        Error();
    }
}

TEST_F(StructureObjectsTest, DeleteWithoutIndexKeepsTheKeysUntilReIndex) {
    Write(22, {1, 4});
    Write(23, {1, 4});
    EXPECT_EQ(Op(98, 22, {1, 4}), 1);
    EXPECT_EQ(Op(98, 22, {1, 5}), 0);
    EXPECT_TRUE(Exists(22, {1, 4}));
    EXPECT_NE((static_cast<uint32_t>(s.HeadImage()[11]) >> 24) & 2u, 0u);  // marked deleted
    ASSERT_EQ(s.QuReIndex(0.0f), 1);
    EXPECT_FALSE(Exists(22, {1, 4}));
    EXPECT_TRUE(Exists(23, {1, 4}));
    EXPECT_EQ(Error(), 0);
}

TEST_F(StructureObjectsTest, StepsWithoutIndexStopAtAnotherType) {
    Write(22, {1, 1});
    Write(22, {1, 2});
    Write(4, {1, 1, 0.0});
    Write(22, {1, 3});
    std::vector<int> nodes;
    for (int op = 10; Op(op, 22, {}) == 4; op = 11) nodes.push_back(Current().k2);
    EXPECT_EQ(nodes, (std::vector<int>{1, 2}));
    EXPECT_EQ(Op(10, 4, {}), 0);  // the directory starts with a node
    EXPECT_EQ(Op(10, 0, {}), 0);
}

TEST_F(StructureObjectsTest, VersionOfAStructure) {
    int mask[10] = {1};
    char version[9] = "V4.4-02";
    EXPECT_EQ(s.QuStructureVersion(5, 1, mask, version), 1);
    EXPECT_EQ(s.QuStructureVersion(5, 1, mask, version), 0);  // it exists
    EXPECT_EQ(s.HeadImage()[0], 0);
    EXPECT_EQ(s.HeadImage()[1], 0);
    char read[9] = {};
    EXPECT_EQ(s.QuStructureVersion(0, 1, mask, read), 1);
    EXPECT_STREQ(read, "V4.4-02");
    char newer[9] = "V4.5";
    EXPECT_EQ(s.QuStructureVersion(6, 1, mask, newer), 1);
    EXPECT_EQ(s.QuStructureVersion(1, 1, mask, read), 1);
    EXPECT_STREQ(read, "V4.5");
    // A structure without a version, and one that is missing.
    Write(1, {2});
    EXPECT_EQ(s.QuStructureVersion(0, 2, mask, read), 0);
    EXPECT_EQ(s.QuStructureVersion(6, 2, mask, newer), 1);  // the missing version is written
    EXPECT_EQ(s.QuStructureVersion(0, 2, mask, read), 1);
    EXPECT_EQ(s.QuStructureVersion(0, 3, mask, read), 0);
    EXPECT_EQ(Error(), 0);
}

// --- Delete cascade

// One object of each listed type under structure `st` and reference line `line`, with further
// keys that stay the same for every type.
struct Placed {
    int type;
    Keys keys;
};

std::vector<Placed> ObjectsOf(int st, int line) {
    std::vector<Placed> out;
    const Keys ref{st, line}, section{st, line, 10.0}, sub{st, line, 10.0, 1}, profile{st, line, 0.0, 1};
    out.push_back({2, ref});
    out.push_back({3, {st, line, 0.0, 1}});
    out.push_back({4, section});
    for (int t : {21, 5, 6, 7, 8, 9, 48, 94, 95}) out.push_back({t, sub});
    out.push_back({97, profile});
    out.push_back({50, ref});
    out.push_back({51, ref});
    return out;
}

TEST_F(StructureObjectsTest, DeletingAReferenceLineTakesItsSectionsAndProfilesNotItsRoadLine) {
    for (int line : {1, 2})
        for (const Placed& p : ObjectsOf(1, line)) Write(p.type, p.keys);
    ASSERT_EQ(Op(99, 2, {1, 2}), 1);
    EXPECT_EQ(Op(99, 2, {1, 2}), 0);
    for (const Placed& p : ObjectsOf(1, 2)) {
        const bool stays = p.type == 50 || p.type == 51;
        EXPECT_EQ(Exists(p.type, p.keys), stays) << p.type;
    }
    for (const Placed& p : ObjectsOf(1, 1)) EXPECT_TRUE(Exists(p.type, p.keys)) << p.type;
    EXPECT_EQ(Error(), 0);
}

TEST_F(StructureObjectsTest, DeletingAStructureLeavesNothingUnderItsNumber) {
    // Every type, with keys under structures 1 and 2.
    for (int st : {1, 2})
        for (int type = 1; type <= 100; ++type) Write(type, {st, 3, 1.5, 4, 5, 6});
    ASSERT_EQ(Op(99, 1, {1}), 1);
    for (int type = 1; type <= 100; ++type) {
        EXPECT_FALSE(Exists(type, {1, 3, 1.5, 4, 5, 6})) << type;
        EXPECT_TRUE(Exists(type, {2, 3, 1.5, 4, 5, 6})) << type;
    }
    // Written again under the same number, the structure reads none of its old objects back.
    Write(1, {1});
    for (int type : {56, 58, 75, 100}) EXPECT_EQ(Walk(type, {1}, {1}), std::vector<Keys>{}) << type;
    EXPECT_EQ(Error(), 0);
}

TEST_F(StructureObjectsTest, DeletingWithoutIndexMarksTheSameObjects) {
    for (int st : {1, 2})
        for (int type = 1; type <= 100; ++type) Write(type, {st, 3, 1.5, 4, 5, 6});
    ASSERT_EQ(Op(98, 2, {1, 3}), 1);
    ASSERT_EQ(s.QuReIndex(0.0f), 1);
    int count = 0, list[128];
    s.QuObjFriendConstructModel(2, &count, list);
    const std::vector<int> gone(list, list + count);
    for (int type = 1; type <= 100; ++type) {
        const bool deleted = std::find(gone.begin(), gone.end(), type) != gone.end();
        EXPECT_EQ(Exists(type, {1, 3, 1.5, 4, 5, 6}), !deleted) << type;
        EXPECT_TRUE(Exists(type, {2, 3, 1.5, 4, 5, 6})) << type;
    }
    EXPECT_EQ(Error(), 0);
}

}  // namespace
