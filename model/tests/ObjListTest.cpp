// The owning list with a number index: its answers must equal those of the plain walks the model's
// list rules define, for sorted and unsorted lists, equal numbers and renumbered objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "model/ObjList.h"

namespace {

// Checks ObjList against hand-written tables and against Oracle, which carries out the same
// operations by walking a vector. Item holds only a number and a tag, and the tag shows which of
// several equal-numbered objects was kept or found. The random test applies each step to both
// sides, compares the answers on the way and the contents at the end. The last tests cover what
// the oracle does not model: numbers changed from outside, an object replacing itself and repeated
// insertion at one place.
struct Item {
    Item(int n, int t) : no(n), tag(t) {}
    int GetNo() const { return no; }
    int no;
    int tag;  // tells apart objects of equal number
};

using List = ObjList<Item>;

// Reads from head to tail and includes the tags, so a comparison also catches equal-numbered
// objects in the wrong order.
std::vector<std::pair<int, int>> Contents(const List& l) {
    std::vector<std::pair<int, int>> v;
    for (const Item* i : l) v.emplace_back(i->no, i->tag);
    return v;
}

// ---- the oracle: the list rules as plain walks over a vector ----
struct Oracle {
    std::vector<std::pair<int, int>> v;  // (number, tag)
    // The first match from the head wins. The result -1 cannot be mistaken for a tag, since the
    // random test counts its tags from 1.
    int Find(int no) const {
        for (auto& p : v)
            if (p.first == no) return p.second;
        return -1;
    }
    // Stops at the first entry that is equal or larger. On an unsorted list a larger number can
    // come before an equal one: replacing 5 in {9, 5} inserts ahead of the 9 and leaves two fives,
    // and the real list must do the same.
    bool Replace(int no, int tag) {  // returns appended
        for (size_t i = 0; i < v.size(); ++i) {
            if (v[i].first == no) { v[i].second = tag; return false; }
            if (v[i].first > no) { v.insert(v.begin() + i, {no, tag}); return false; }
        }
        v.emplace_back(no, tag);
        return true;
    }
    // Only a strictly larger number stops the walk, so a newcomer goes behind the equal ones: 5
    // into {2, 5, 9} lands before the 9.
    bool Sorted(int no, int tag) {
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i].first > no) { v.insert(v.begin() + i, {no, tag}); return false; }
        v.emplace_back(no, tag);
        return true;
    }
    // A list of count entries cannot occupy all of 1 to count + 1, so the answer is never above
    // count + 1.
    int FirstFree() const {
        const int count = static_cast<int>(v.size());
        for (int n = 1; n <= count; ++n)
            if (std::none_of(v.begin(), v.end(), [n](auto& p) { return p.first == n; })) return n;
        return count + 1;
    }
    // Removes one entry at most and does nothing when the number is absent.
    void EraseFirst(int no) {
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i].first == no) { v.erase(v.begin() + i); return; }
    }
};

TEST(ObjList, ReplacePatternKeepsUniqueAscendingNumbers) {
    // Starting objects carry tag 0 and the added one 99, so a 99 in the place of an old object
    // shows a replacement. The flag is true only when the object went to the end, which includes
    // the empty list.
    struct Row { std::vector<int> start; int add; std::vector<std::pair<int, int>> expect; bool appended; };
    const Row rows[] = {
        {{2, 5, 9}, 5, {{2, 0}, {5, 99}, {9, 0}}, false},  // same number replaced in place
        {{2, 5, 9}, 7, {{2, 0}, {5, 0}, {7, 99}, {9, 0}}, false},
        {{2, 5, 9}, 12, {{2, 0}, {5, 0}, {9, 0}, {12, 99}}, true},
        {{2, 5, 9}, 1, {{1, 99}, {2, 0}, {5, 0}, {9, 0}}, false},
        {{}, 3, {{3, 99}}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.add);
        List l;
        for (int n : r.start) l.AddTail(std::make_unique<Item>(n, 0));
        bool appended = false;
        l.InsertReplace(std::make_unique<Item>(r.add, 99), &appended);
        EXPECT_EQ(Contents(l), r.expect);
        EXPECT_EQ(appended, r.appended);
    }
}

TEST(ObjList, SortedPatternKeepsEqualNumbersInArrivalOrder) {
    List l;
    for (int n : {2, 5, 9}) l.AddTail(std::make_unique<Item>(n, 0));
    l.InsertSorted(std::make_unique<Item>(5, 1));
    l.InsertSorted(std::make_unique<Item>(5, 2));
    EXPECT_EQ(Contents(l), (std::vector<std::pair<int, int>>{{2, 0}, {5, 0}, {5, 1}, {5, 2}, {9, 0}}));
    EXPECT_EQ(l.FindNo(5)->tag, 0);  // the first from the head, the oldest
    l.EraseNo(5);
    // With the oldest 5 gone, the look-up has to move on to the next one in list order.
    EXPECT_EQ(l.FindNo(5)->tag, 1);
}

TEST(ObjList, TailShortcutAppendsLargerNumbers) {
    List l;
    for (int n : {2, 5}) l.AddTail(std::make_unique<Item>(n, 0));
    bool appended = false;
    l.InsertReplaceTailFirst(std::make_unique<Item>(8, 1), &appended);
    EXPECT_TRUE(appended);
    // Since 5 is below the tail 8, the shortcut does not apply and the normal replacement takes
    // over. The flag goes back from true to false, so the call writes it for both outcomes.
    l.InsertReplaceTailFirst(std::make_unique<Item>(5, 2), &appended);
    EXPECT_FALSE(appended);
    EXPECT_EQ(Contents(l), (std::vector<std::pair<int, int>>{{2, 0}, {5, 2}, {8, 1}}));
}

TEST(ObjList, FirstFreeNumberTable) {
    struct Row { std::vector<int> nos; int expect; };
    // Order does not matter, repeats count once and numbers below 1 are ignored: {0, -3, 1} gives
    // 2.
    const Row rows[] = {
        {{1, 2, 4}, 3}, {{1, 2, 3}, 4}, {{5, 6}, 1}, {{}, 1}, {{0, -3, 1}, 2}, {{1, 1, 1}, 2}, {{3, 1, 2}, 4},
    };
    for (const Row& r : rows) {
        List l;
        for (int n : r.nos) l.AddTail(std::make_unique<Item>(n, 0));
        EXPECT_EQ(l.GetFirstFreeNo(), r.expect);
    }
}

// Random mixes of every operation, on lists that also get out of order (AddHead, AddTail), must
// give exactly what the walks give.
TEST(ObjList, AgreesWithPlainWalksUnderRandomOperations) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        // Only 43 different numbers over 600 steps make equal numbers frequent, and -2 to 0 bring
        // in those that the first-free search must ignore.
        std::uniform_int_distribution<int> noDist(-2, 40), opDist(0, 9);
        List l;
        Oracle o;
        int tag = 0;
        for (int step = 0; step < 600; ++step) {
            const int no = noDist(rng);
            // Raised on every step, so no two objects of a run share a tag.
            ++tag;
            switch (opDist(rng)) {
                case 0: case 1: {
                    bool a = false;
                    l.InsertReplace(std::make_unique<Item>(no, tag), &a);
                    ASSERT_EQ(a, o.Replace(no, tag));
                    break;
                }
                case 2: case 3: {
                    bool a = false;
                    l.InsertSorted(std::make_unique<Item>(no, tag), &a);
                    ASSERT_EQ(a, o.Sorted(no, tag));
                    break;
                }
                case 4:
                    // Appending regardless of order happens for odd seeds only, and the head
                    // insertion below for multiples of 3. Seeds such as 2, 4 and 8 therefore keep
                    // a sorted list throughout, and both kinds of list are covered.
                    if (seed % 2) { l.AddTail(std::make_unique<Item>(no, tag)); o.v.emplace_back(no, tag); }
                    break;
                case 5:
                    if (seed % 3 == 0) { l.AddHead(std::make_unique<Item>(no, tag)); o.v.insert(o.v.begin(), {no, tag}); }
                    break;
                case 6: case 7:
                    l.EraseNo(no);
                    o.EraseFirst(no);
                    break;
                case 8:
                    // The guard keeps pop_back off an empty vector, where its behaviour is
                    // undefined.
                    if (!o.v.empty()) { l.RemoveTail(); o.v.pop_back(); }
                    break;
                default: {
                    Item* f = l.FindNo(no);
                    ASSERT_EQ(f ? f->tag : -1, o.Find(no));
                }
            }
            // Asked after each step, so an index that has drifted from the list shows up close to
            // the operation that caused it.
            ASSERT_EQ(l.GetFirstFreeNo(), o.FirstFree());
        }
        ASSERT_EQ(Contents(l), o.v);
    }
}

TEST(ObjList, RenumberedObjectIsFoundUnderItsNewNumber) {
    List l;
    for (int n : {1, 2, 3}) l.AddTail(std::make_unique<Item>(n, n));
    Item* two = l.FindNo(2);
    two->no = 7;
    // Changing the number behind the list's back leaves its index on the old one; this call brings
    // it up to date, after which 2 is free again.
    l.Renumbered(two);
    EXPECT_EQ(l.FindNo(7), two);
    EXPECT_EQ(l.FindNo(2), nullptr);
    EXPECT_EQ(l.GetFirstFreeNo(), 2);
    // A stale hit (renumbered without telling the list) is noticed by the look-up itself.
    Item* three = l.FindNo(3);
    three->no = 9;
    EXPECT_EQ(l.FindNo(3), nullptr);
    EXPECT_EQ(l.FindNo(9), three);
}

TEST(ObjList, ReplacingAnObjectWithItselfKeepsIt) {
    List l;
    Item* a = l.AddTail(std::make_unique<Item>(4, 1));
    // A second owner for an object the list already holds, so the call must recognise the same
    // address. Deleting the old object before storing the new one would destroy both.
    std::unique_ptr<Item> same(a);
    EXPECT_EQ(l.InsertReplace(std::move(same)), a);  // no double ownership, no deletion
    EXPECT_EQ(l.GetCount(), 1);
    EXPECT_EQ(l.FindNo(4)->tag, 1);
}

TEST(ObjList, ManyInsertionsInOneGapRelabelWithoutLosingOrder) {
    List l;
    l.AddTail(std::make_unique<Item>(0, 0));
    l.AddTail(std::make_unique<Item>(1000, 0));
    // Always between the head and its successor: exhausts the label gap many times over.
    for (int i = 0; i < 200; ++i) l.InsertAfter(l.GetHeadPosition(), std::make_unique<Item>(500, i));
    EXPECT_EQ(l.GetCount(), 202);
    // Each insertion lands ahead of the previous one, so the first 500 from the head is the
    // newest, and the look-up must follow list position and not age.
    EXPECT_EQ(l.FindNo(500)->tag, 199);  // the last inserted stands right after the head
    EXPECT_EQ(l.GetTail()->no, 1000);
}

}  // namespace
