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
        if (len > 0) EXPECT_EQ(s.QuReadCurrLargeAttr(len, v.data()), 1);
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

}  // namespace
