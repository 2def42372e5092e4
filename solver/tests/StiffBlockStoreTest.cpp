// Block store: record classes by size, read status codes, replacement at an index, blocks above
// three, and reads of what was never written.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "solver/StiffBlockStore.h"

namespace {

// Writes element records, matrix and factor rows, vectors and index rows to a store and reads them
// back, checking the bytes and the status. Writes answer true or false, reads answer
// kBlockStoreDone or kBlockStoreUnknown, and sizes are given in bytes. Every test starts from its
// own empty store, so an unknown answer means that the slot was never written, was refused or has
// been freed. The helper here fills a record with values that differ from entry to entry, which
// makes a shifted or truncated copy visible.
ElementStiffStruct StaticRecord(int order, double first) {
    ElementStiffStruct r{};
    r.order = order;
    r.count = order * (order + 1) / 2;
    for (int i = 0; i < 24; ++i) r.equations[i] = i + 1;
    for (int i = 0; i < 300; ++i) r.matrix[i] = first + i;
    return r;
}

// The byte size passed in selects the class, and each class has its own slot at an index: both
// records written at index 3 must come back whole, neither overwriting the other.
TEST(StiffBlockStore, ElementRecordsAreClassedBySize) {
    CStiffBlockStore store;
    const ElementStiffStruct s = StaticRecord(12, 1.5);
    ElementStiffStruct2 d{};
    d.order = 24;
    // A value this far into the matrix is lost if the copy stops short.
    d.matrix[599] = -7.25;
    EXPECT_TRUE(store.WriteElemRecord(3, &s, sizeof s));
    EXPECT_TRUE(store.WriteElemRecord(3, &d, sizeof d));  // same index, the other class

    ElementStiffStruct s2{};
    ElementStiffStruct2 d2{};
    ASSERT_EQ(store.ReadElemRecord(3, &s2, sizeof s2), kBlockStoreDone);
    ASSERT_EQ(store.ReadElemRecord(3, &d2, sizeof d2), kBlockStoreDone);
    EXPECT_EQ(std::memcmp(&s, &s2, sizeof s), 0);
    EXPECT_EQ(std::memcmp(&d, &d2, sizeof d), 0);

    // A size of neither class stores nothing and reads nothing.
    char other[100] = {};
    // Index 3 holds a record of both classes, yet a read of 100 bytes finds neither; the refused
    // write at index 4 leaves that index empty.
    EXPECT_FALSE(store.WriteElemRecord(4, other, sizeof other));
    EXPECT_EQ(store.ReadElemRecord(3, other, sizeof other), kBlockStoreUnknown);
    EXPECT_EQ(store.ReadElemRecord(4, &s2, sizeof s2), kBlockStoreUnknown);
}

// The two records differ in order (12 and 18) and in first value (1 and 100), so the read shows
// which write survived.
TEST(StiffBlockStore, WriteAtAnIndexReplacesTheRecordThere) {
    CStiffBlockStore store;
    const ElementStiffStruct a = StaticRecord(12, 1.0), b = StaticRecord(18, 100.0);
    ASSERT_TRUE(store.WriteElemRecord(250, &a, sizeof a));  // beyond the initial size: the array grows
    ASSERT_TRUE(store.WriteElemRecord(250, &b, sizeof b));
    ElementStiffStruct got{};
    ASSERT_EQ(store.ReadElemRecord(250, &got, sizeof got), kBlockStoreDone);
    EXPECT_EQ(got.order, 18);
    EXPECT_EQ(got.matrix[0], 100.0);
    // The indices skipped by the growth hold nothing.
    EXPECT_EQ(store.ReadElemRecord(249, &got, sizeof got), kBlockStoreUnknown);
    // A negative index is answered with a status on both the read and the write side, not treated
    // as a slot.
    EXPECT_EQ(store.ReadElemRecord(-1, &got, sizeof got), kBlockStoreUnknown);
    EXPECT_FALSE(store.WriteElemRecord(-1, &a, sizeof a));
}

// Block numbers start at 1: 0 and −2 are refused on writing and unknown on reading, while 17 is
// accepted without the blocks between 4 and 17 having been written.
TEST(StiffBlockStore, MatrixAndFactorRowsTakeAnyBlockFromOne) {
    CStiffBlockStore store;
    struct Case {
        int block;
        bool stored;
    };
    const Case cases[] = {{1, true}, {2, true}, {3, true}, {4, true}, {17, true}, {0, false}, {-2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        const std::vector<double> m = {c.block * 1.0, 2.0, 3.0};
        // Factor values carry the opposite sign and a different length from the matrix row at the
        // same block and row. Both are written before either is read, so storage shared between
        // the two would show.
        const std::vector<double> f = {-c.block * 1.0, -2.0};
        EXPECT_EQ(store.WriteMatrixRow(c.block, 5, m.data(), 3 * sizeof(double)), c.stored);
        EXPECT_EQ(store.WriteFactorRow(c.block, 5, f.data(), 2 * sizeof(double)), c.stored);
        std::vector<double> gm(3, 0.0), gf(2, 0.0);
        const int want = c.stored ? kBlockStoreDone : kBlockStoreUnknown;
        EXPECT_EQ(store.ReadMatrixRow(c.block, 5, gm.data(), 3 * sizeof(double)), want);
        EXPECT_EQ(store.ReadFactorRow(c.block, 5, gf.data(), 2 * sizeof(double)), want);
        if (c.stored) {
            EXPECT_EQ(gm, m);
            EXPECT_EQ(gf, f);
        }
    }
    // Matrix and factor rows are separate arrays, and blocks never written read nothing.
    double x = 0;
    // Three kinds of gap: another row of a block in use, a block between written ones, and a block
    // above the highest written.
    EXPECT_EQ(store.ReadMatrixRow(1, 6, &x, sizeof x), kBlockStoreUnknown);
    EXPECT_EQ(store.ReadMatrixRow(5, 5, &x, sizeof x), kBlockStoreUnknown);
    EXPECT_EQ(store.ReadFactorRow(40, 5, &x, sizeof x), kBlockStoreUnknown);
}

// The caller may change or reuse its buffer after a write, and a later write to the same row
// replaces both the values and the length.
TEST(StiffBlockStore, RowsAreCopiesReplacedInPlace) {
    CStiffBlockStore store;
    std::vector<double> v = {1, 2, 3, 4};
    ASSERT_TRUE(store.WriteMatrixRow(2, 1, v.data(), 4 * sizeof(double)));
    v[0] = 99;  // the store holds its own copy
    std::vector<double> got(4, 0.0);
    ASSERT_EQ(store.ReadMatrixRow(2, 1, got.data(), 4 * sizeof(double)), kBlockStoreDone);
    EXPECT_EQ(got, (std::vector<double>{1, 2, 3, 4}));
    // A shorter row replaces the longer one; a read copies no more than was stored.
    const double shorter[2] = {7, 8};
    ASSERT_TRUE(store.WriteMatrixRow(2, 1, shorter, sizeof shorter));
    // The −1 fill marks what the read leaves alone: 32 bytes are asked for, 16 are stored, so the
    // last two values keep it. The status is still kBlockStoreDone, so it does not reveal that the
    // row was shorter than requested.
    got.assign(4, -1.0);
    ASSERT_EQ(store.ReadMatrixRow(2, 1, got.data(), 4 * sizeof(double)), kBlockStoreDone);
    EXPECT_EQ(got, (std::vector<double>{7, 8, -1, -1}));
}

// Unlike blocks, vectors are numbered from 0. Index row 12 is the first one written, and row 0
// below it must still read as unknown.
TEST(StiffBlockStore, VectorsAndIndexRowsByIndex) {
    CStiffBlockStore store;
    const std::vector<double> buf = {0.5, -0.25, 1e20};
    const std::vector<int> profile = {1, 4, 9, 12};
    ASSERT_TRUE(store.WriteVector(0, buf.data(), 3 * sizeof(double)));
    ASSERT_TRUE(store.WriteIndexRow(12, profile.data(), 4 * sizeof(int)));
    std::vector<double> gb(3, 0.0);
    std::vector<int> gp(4, 0);
    EXPECT_EQ(store.ReadVector(0, gb.data(), 3 * sizeof(double)), kBlockStoreDone);
    EXPECT_EQ(store.ReadIndexRow(12, gp.data(), 4 * sizeof(int)), kBlockStoreDone);
    EXPECT_EQ(gb, buf);
    EXPECT_EQ(gp, profile);
    EXPECT_EQ(store.ReadVector(1, gb.data(), sizeof(double)), kBlockStoreUnknown);
    EXPECT_EQ(store.ReadIndexRow(0, gp.data(), sizeof(int)), kBlockStoreUnknown);

    // After FreeAll the indices that just answered kBlockStoreDone read as unknown, and the store
    // object still accepts calls.
    store.FreeAll();
    EXPECT_EQ(store.ReadVector(0, gb.data(), sizeof(double)), kBlockStoreUnknown);
    EXPECT_EQ(store.ReadIndexRow(12, gp.data(), sizeof(int)), kBlockStoreUnknown);
}

}  // namespace
