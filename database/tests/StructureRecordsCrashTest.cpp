// A writer of records killed at random moments: every record up to the last commit reads back
// bit-identical, fixed and large records alike, also those rewritten in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <sys/wait.h>
#include <vector>

#include "database/StructureObjects.h"
#include "database/tests/BaseTestSupport.h"

using namespace base_test;

namespace {

// Runs a writer that is killed again and again, and after the kills reopens the base to compare it
// with what the writer reported as committed. Node and Group build a record's contents from its
// number alone, so the checking side can recompute the expected bytes without any data from the
// writer. The base's object count tells both sides how many records exist, which relies on each
// record being exactly two objects.
long code1 = 1, code2 = 7001;

// Record k: node k of structure 1 and reinforcement group k of (1, 1, 0.0) with 1 + k % 5 items,
// their bytes drawn from k.
NodeStruct Node(int k) {
    NodeStruct node{};
    node.structure = 1, node.key2 = k;
    for (size_t i = 0; i < sizeof node.reserved0; ++i)
        node.reserved0[i] = static_cast<char>(k * 7 + static_cast<int>(i));
    return node;
}

// The group keeps a bare pointer into `items`, so the caller's vector must outlive it and must not
// be resized while the group is in use.
ReinfGroupStruct Group(int k, std::vector<int32_t>& items) {
    ReinfGroupStruct g{};
    g.structure = 1, g.key2 = 1, g.key3 = 0.0, g.key4 = k;
    std::memset(g.reserved0, k & 0xFF, sizeof g.reserved0);
    std::memset(g.reserved1, (k + 1) & 0xFF, sizeof g.reserved1);
    items.resize(static_cast<size_t>(1 + k % 5));
    for (size_t i = 0; i < items.size(); ++i) items[i] = k * 100 + static_cast<int32_t>(i);
    g.n = static_cast<int32_t>(items.size()), g.nItems = items.data();
    return g;
}

// The node goes first and a failure there skips the group, so a false answer can leave half a
// record behind.
int WriteRecord(CqStructure& s, int k, int op) {
    NodeStruct node = Node(k);
    std::vector<int32_t> items;
    ReinfGroupStruct g = Group(k, items);
    return s.QuObjNode(op, nullptr, &code1, &code2, &node) == 1 &&
           s.QuObjReinfGroup(op, nullptr, &code1, &code2, &g) == 1;
}

::testing::AssertionResult CheckRecords(const std::string& path, int last) {
    CqStructure s;
    Define(s, path);
    if (int e = s.quopdh()) return ::testing::AssertionFailure() << "quopdh " << e;
    int objects = 0;
    s.quanhp(&objects);
    const int count = objects / 2;
    // Commits come every 10 records, so 20 objects at a time: 30 objects would be half a batch.
    // The count may exceed `last`, since a kill can fall between a commit and its report: with 10
    // reported and 20 committed, 40 objects pass.
    if (objects % 20 != 0 || count < last)
        return ::testing::AssertionFailure() << objects << " objects after record " << last;
    for (int k = 1; k <= count; ++k) {
        NodeStruct want = Node(k), node{};
        node.structure = 1, node.key2 = k;
        if (s.QuObjNode(0, nullptr, &code1, &code2, &node) != 1 || std::memcmp(&node, &want, sizeof node) != 0)
            return ::testing::AssertionFailure() << "node " << k;
        // Prefilled with -1, which no expected item equals, so an item the read leaves out shows
        // up.
        std::vector<int32_t> wantItems, items(static_cast<size_t>(1 + k % 5), -1);
        const ReinfGroupStruct wantGroup = Group(k, wantItems);
        ReinfGroupStruct g{};
        g.structure = 1, g.key2 = 1, g.key4 = k;
        // Answer 4 means only the fixed part was read; its count is checked before the items are
        // fetched into the array.
        if (s.QuObjReinfGroup(0, nullptr, &code1, &code2, &g) != 4 || g.n != wantGroup.n)
            return ::testing::AssertionFailure() << "group " << k;
        g.nItems = items.data();
        // The comparison stops before `nItems`, because the two pointers differ by design.
        if (s.QuAttrReinfGroup(0, &g) != 1 || items != wantItems ||
            std::memcmp(&g, &wantGroup, offsetof(ReinfGroupStruct, nItems)) != 0)
            return ::testing::AssertionFailure() << "group value " << k;
    }
    if (s.quclos()) return ::testing::AssertionFailure() << "quclos";
    return ::testing::AssertionSuccess();
}

TEST(StructureRecordsCrashTest, KilledWriterLosesNoCommittedRecord) {
    TempFolder dir;
    QuickDisk disk;
    const std::string path = dir / "records";
    {
        CqStructure s;
        ASSERT_EQ(Define(s, path), 0);
        ASSERT_EQ(s.quifig(), 0);
        ASSERT_EQ(s.quclos(), 0);
    }
    const int committed = KillWriterRepeatedly(
        20, 400,
        [&](int fd) {
            CqStructure s;
            Define(s, path);
            if (s.quopdh()) ::_exit(3);
            int objects = 0;
            s.quanhp(&objects);
            // Numbering resumes after the last stored record: 40 objects give records 21 to 50,
            // with commits at 30, 40 and 50.
            for (int k = objects / 2 + 1; k <= objects / 2 + 30; ++k) {
                if (!WriteRecord(s, k, 5)) ::_exit(4);
                // Every fifth record rewritten in place.
                if (k % 5 == 0 && !WriteRecord(s, k, 6)) ::_exit(5);
                if (k % 10 == 0) {
                    if (s.QuCommit()) ::_exit(6);
                    // Reported only after the commit succeeded, so the number read from the pipe
                    // never runs ahead of the base.
                    if (::write(fd, &k, sizeof k) != sizeof k) ::_exit(7);
                }
            }
        },
        [&](int last) { return CheckRecords(path, last); });
    // The kills let the writer commit now and then.
    EXPECT_GT(committed, 0);
    ResetUnits();
}

}  // namespace
