// The design result listing order as a record: its defaults, the chapter and part the item code
// gives, deep copies, the two inclusion filters and the selection a design setup gives.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "design/DesignSetup.h"
#include "reports/design_listings/DesignResOrder.h"
#include "reports/design_listings/tests/DesignResOrderTestPeer.h"

namespace {

using SectEntry = CDesignResOrder::SectEntry;
using CombEntry = CDesignResOrder::CombEntry;

// A default order still carries a full sort sequence, so a caller that never sets one gets the
// twelve codes 41 to 52 in the listed order. The codes are private and are read through the test
// peer.
TEST(DesignResOrder, DefaultsListReferenceLineZeroWithEmptySelections) {
    const CDesignResOrder o;
    EXPECT_EQ(o.GetSelectBy(), 1);
    EXPECT_EQ(o.GetRefLineNo(), 0);
    for (int v : {o.GetResOrderNo(), o.GetChap(), o.GetPart(), o.GetItemCode(), o.GetCombCode(), o.GetPresCode(),
                  o.GetAllSect(), o.GetAllComb(), o.GetMaxAllSect(), o.GetMaxAllComb()})
        EXPECT_EQ(v, 0);
    EXPECT_TRUE(o.GetSectArrayPtr()->empty());
    EXPECT_TRUE(o.GetCombArrayPtr()->empty());
    // The maxima of N, Vx, Vy, Mx, My, T, then their minima.
    const std::array<int, 12> sortCodes = {42, 41, 43, 44, 46, 45, 48, 47, 49, 50, 52, 51};
    // The sequence is not ascending: 42 comes before 41 and 46 before 45, so code that loops from
    // 41 to 52 would list the rows in another order.
    EXPECT_EQ(CDesignResOrderTestPeer::SortCodes(o), sortCodes);
    const char* labels[] = {"(N+)  ", "(Vx+) ", "(Vy+) ", "(Mx+) ", "(My+) ", "(T+)  ",
                            "(N-)  ", "(Vx-) ", "(Vy-) ", "(Mx-) ", "(My-) ", "(T-)  "};
    for (int i = 0; i < 12; ++i) EXPECT_STREQ(CDesignResOrder::SortCodeLabel(sortCodes[i]), labels[i]) << i;
    // 40 and 53 lie just outside the codes 41 to 52. They must give an empty string rather than
    // null, since EXPECT_STREQ tells the two apart.
    EXPECT_STREQ(CDesignResOrder::SortCodeLabel(40), "");
    EXPECT_STREQ(CDesignResOrder::SortCodeLabel(53), "");
}

// Items 0 to 10 give part item + 1, for example 3 gives 4. Other items, negative ones included,
// are still stored and still set chapter 8, but leave the part as it was.
TEST(DesignResOrder, ItemCodeSetsChapterEightAndThePartOfItemsUpToTen) {
    const struct {
        int item;
        int part;
    } rows[] = {{0, 1}, {3, 4}, {10, 11}, {11, 7}, {12, 7}, {-1, 7}, {13, 7}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item);
        CDesignResOrder o;
        // The part is preset so that an untouched one shows up as 7; no row of the table expects 7
        // from the item + 1 rule.
        o.SetPart(7);
        o.SetItemCode(row.item);
        EXPECT_EQ(o.GetItemCode(), row.item);
        EXPECT_EQ(o.GetChap(), 8);
        EXPECT_EQ(o.GetPart(), row.part);
    }
}

TEST(DesignResOrder, CopyKeepsEveryValueAndOwnsItsSelections) {
    CDesignResOrder o;
    o.SetResOrderNo(3);
    o.SetSelectBy(0);
    o.SetRefLineNo(-1);
    // This also sets chapter 8 and part 5 + 1 = 6, which the copy is checked for below.
    o.SetItemCode(5);
    o.SetCombCode(4);
    o.SetPresCode(1);
    o.SetAllSect(1);
    o.SetAllComb(1);
    o.SetMaxAllSect(1);
    o.SetMaxAllComb(1);
    o.GetSectArrayPtr()->push_back({1.0, 4.0, 0.25, 0.75});
    o.GetSectArrayPtr()->push_back({7.0, 9.0, 0.0, 1.0});
    o.GetCombArrayPtr()->push_back({10, 12});

    CDesignResOrder copy(o);
    EXPECT_EQ(copy.GetResOrderNo(), 3);
    EXPECT_EQ(copy.GetChap(), 8);
    EXPECT_EQ(copy.GetPart(), 6);
    EXPECT_EQ(copy.GetSelectBy(), 0);
    EXPECT_EQ(copy.GetRefLineNo(), -1);
    EXPECT_EQ(copy.GetItemCode(), 5);
    EXPECT_EQ(copy.GetCombCode(), 4);
    EXPECT_EQ(copy.GetPresCode(), 1);
    // Each of the four flags was set to 1, so losing one in the copy drops the sum below 4.
    EXPECT_EQ(copy.GetAllSect() + copy.GetAllComb() + copy.GetMaxAllSect() + copy.GetMaxAllComb(), 4);
    EXPECT_EQ(*copy.GetSectArrayPtr(), (std::vector<SectEntry>{{1.0, 4.0, 0.25, 0.75}, {7.0, 9.0, 0.0, 1.0}}));
    EXPECT_EQ(*copy.GetCombArrayPtr(), (std::vector<CombEntry>{{10, 12}}));
    EXPECT_EQ(CDesignResOrderTestPeer::SortCodes(copy), CDesignResOrderTestPeer::SortCodes(o));

    // Emptying the copy must not reach the source: with shared lists the source's sizes below
    // would be 0 instead of 2 and 1.
    copy.Empty();
    EXPECT_TRUE(copy.GetSectArrayPtr()->empty());
    EXPECT_TRUE(copy.GetCombArrayPtr()->empty());
    EXPECT_EQ(o.GetSectArrayPtr()->size(), 2u);
    EXPECT_EQ(o.GetCombArrayPtr()->size(), 1u);
}

TEST(DesignResOrder, IncludeCombNoTakesRangesWithBothEndsAndMinusOneForAny) {
    CDesignResOrder o;
    EXPECT_EQ(o.IncludeCombNo(-1), 0);  // nothing selected: not even "any"
    o.GetCombArrayPtr()->push_back({1, 5});
    o.GetCombArrayPtr()->push_back({8, 8});
    const struct {
        int number;
        int included;
    } rows[] = {{1, 1}, {5, 1}, {6, 0}, {7, 0}, {8, 1}, {9, 0}, {0, 0}, {-1, 1}};
    // With 1 to 5 and 8 to 8 selected, 5 and 8 are in while 6 and 7 fall in the gap. The number -1
    // matches now only because the list is no longer empty.
    for (const auto& row : rows) EXPECT_EQ(o.IncludeCombNo(row.number), row.included) << row.number;
}

// With a reference line set, the first two values of an entry are its start and end station. Both
// ends count exactly, so 7.0 is in and 7.0001 is out.
TEST(DesignResOrder, IncludeStationNoKeepsToTheOrdersLineWithoutTolerance) {
    CDesignResOrder o;
    o.SetRefLineNo(2);
    o.GetSectArrayPtr()->push_back({2.5, 7.0, 0.0, 0.0});
    const struct {
        int line;
        double station;
        int included;
    } rows[] = {{2, 2.5, 1}, {2, 5.0, 1}, {2, 7.0, 1}, {2, 7.0001, 0}, {2, 2.4999, 0}, {1, 5.0, 0}, {0, 5.0, 0}};
    for (const auto& row : rows) EXPECT_EQ(o.IncludeStationNo(row.line, row.station), row.included) << row.station;

    CDesignResOrder every;
    every.SetRefLineNo(2);
    every.GetSectArrayPtr()->push_back({-1.0, 0.0, 0.0, 0.0});
    for (double station : {-100.0, 0.0, 1e6}) EXPECT_EQ(every.IncludeStationNo(2, station), 1) << station;
    EXPECT_EQ(every.IncludeStationNo(3, 0.0), 0);
}

TEST(DesignResOrder, SelectionFromADesignSetup) {
    // The three limit states are gathered in the order ULS, PLS, SLS, which fixes the order of the
    // expected combinations. The leading -1 of each insert is not part of the range.
    auto setupOf = [](int type) {
        CDesignSetup s(1, "S");
        s.SetType(type);
        s.InsertULS(-1, 1, 3);
        s.InsertPLS(-1, -1, 0);
        s.InsertSLS(-1, 7, 7);
        return s;
    };
    const std::vector<CombEntry> combs = {{1, 3}, {-1, 0}, {7, 7}};
    CDesignResOrder o;
    // Select-by stays 0 throughout, even for the by-section setup, so the setup's type alone
    // decides how its rows are taken over. Both values differ from the defaults 1 and 0, so a
    // reset would be noticed at the end.
    o.SetSelectBy(0);
    o.SetItemCode(3);

    // By element: the rows whole.
    CDesignSetup byElement = setupOf(0);
    byElement.InsertSection(-1, 1, 4, 0.25, 0.75);
    o.SetSelectionFromDesignSetup(&byElement);
    EXPECT_EQ(*o.GetSectArrayPtr(), (std::vector<SectEntry>{{1, 4, 0.25, 0.75}}));
    EXPECT_EQ(*o.GetCombArrayPtr(), combs);

    // By section: a row on reference line 0 gives its section numbers; others come whole.
    CDesignSetup bySection = setupOf(1);
    bySection.InsertSection(-1, 0, 9, 5, 9);
    bySection.InsertSection(-1, 2, 9, 10, 20);
    // The same order is filled again, so this also shows that a new selection replaces the earlier
    // rows instead of adding to them. The row (0, 9, 5, 9) becomes {5, 9, 0, 0}.
    o.SetSelectionFromDesignSetup(&bySection);
    EXPECT_EQ(*o.GetSectArrayPtr(), (std::vector<SectEntry>{{5, 9, 0, 0}, {2, 9, 10, 20}}));
    EXPECT_EQ(*o.GetCombArrayPtr(), combs);

    // A null setup changes nothing; another type gives the combinations alone.
    o.SetSelectionFromDesignSetup(nullptr);
    EXPECT_EQ(o.GetSectArrayPtr()->size(), 2u);
    CDesignSetup other = setupOf(2);
    other.InsertSection(-1, 0, 9, 5, 9);
    o.SetSelectionFromDesignSetup(&other);
    // The setup does hold a section row, yet the list ends up empty: the two rows from before are
    // cleared and the new one is not taken.
    EXPECT_TRUE(o.GetSectArrayPtr()->empty());
    EXPECT_EQ(*o.GetCombArrayPtr(), combs);
    // The order's own settings stay.
    EXPECT_EQ(o.GetSelectBy(), 0);
    EXPECT_EQ(o.GetItemCode(), 3);
}

}  // namespace
