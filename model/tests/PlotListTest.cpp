// The plot lists of the frame view settings and their entries: what adding puts in, that a copy
// of the settings owns copies of every entry, emptying by kind, the displacement summary, and how
// a traffic-position entry matches a design section.
#include <gtest/gtest.h>

#include <memory>

#include "model/FrameDrawAtt.h"
#include "model/PlotInfo.h"
#include "model/SecForInfo.h"

namespace {

// Fills lists of different kinds, copies the settings, destroys the original and then reads the
// copy alone.
TEST(PlotLists, AddEmptyAndDeepCopy) {
    auto att = std::make_unique<CFrameDrawAtt>();
    att->AddLCombResToPlot(7);
    att->AddLCombResToPlot(12);
    att->AddTrafPosToPlot(3, 2, 14, 0.25, 5);
    att->AddLCDesResToPlot(9);
    att->AddSecForInfoListObject(std::make_unique<CSecForInfo>(7));
    att->AddDesResInfoListObject(std::make_unique<CSecForInfo>(9));
    att->AddSecForInfoListObject(nullptr);  // nothing to own: not listed

    // With the original gone, an entry shared by pointer would now dangle, and the reads below
    // would hit freed memory instead of a copied entry.
    CFrameDrawAtt self(*att);
    att.reset();  // the copy must not share an entry with the original

    ASSERT_EQ(self.GetLCombResToPlotList()->size(), 2u);
    // Entries keep the order in which they were added, so 12 is at the back and 7 in front of it.
    EXPECT_EQ(self.GetLCombResToPlotList()->back()->GetLoadcaseNo(), 12);
    ASSERT_EQ(self.GetSecForInfoList()->size(), 1u);
    int pos[6][3];
    // The number given to the constructor, 7, is found in cell [5][2] of the maximum table, while
    // the neighbouring cell [5][1] reads -1.
    self.GetSecForInfoList()->front()->GetMax(pos);
    EXPECT_EQ(pos[5][2], 7);
    EXPECT_EQ(pos[5][1], -1);
    ASSERT_EQ(self.GetDesResInfoList()->size(), 1u);

    ASSERT_EQ(self.GetTrafPosToPlotList()->size(), 1u);
    // This reference, like desRes below, points into an entry owned by self. It ends with the
    // Empty calls further down, so it has to be read before them.
    const CPlotInfo& traffic = *self.GetTrafPosToPlotList()->front();
    EXPECT_EQ(traffic.GetPlotInfoType(), 6);
    int load = 0, track = 0, elem = 0, comp = 0;
    double x = 0.0;
    ASSERT_EQ(traffic.GetTrafPosInfo(&load, &track, &elem, &x, &comp), 1);
    EXPECT_EQ(load, 3);
    EXPECT_EQ(track, 2);
    EXPECT_EQ(elem, 14);
    EXPECT_EQ(x, 0.25);
    EXPECT_EQ(comp, 5);

    ASSERT_EQ(self.GetLCDesResToPlotList()->size(), 1u);
    const CPlotInfo& desRes = *self.GetLCDesResToPlotList()->front();
    EXPECT_EQ(desRes.GetPlotInfoType(), 11);
    // Started at -1 so that the zeros expected below are proved to be written by the getter. The
    // number passed to AddLCDesResToPlot, 9, is the middle value of the three.
    int a = -1, b = -1, c = -1;
    ASSERT_EQ(desRes.GetDesResInfo(&a, &b, &c), 1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 9);
    EXPECT_EQ(c, 0);

    self.EmptyLCombResToPlotList();
    self.EmptySecForInfoList();
    self.EmptyTrafPosToPlotList();
    self.EmptyLCDesResToPlotList();
    self.EmptyDesResInfoList();
    EXPECT_TRUE(self.GetLCombResToPlotList()->empty());
    EXPECT_TRUE(self.GetSecForInfoList()->empty());
    EXPECT_TRUE(self.GetTrafPosToPlotList()->empty());
    EXPECT_TRUE(self.GetLCDesResToPlotList()->empty());
    EXPECT_TRUE(self.GetDesResInfoList()->empty());
}

TEST(PlotInfo, TypedAccessWorksOnItsTypeOnly) {
    CPlotInfo desRes(CPlotInfo::kDesRes);
    EXPECT_EQ(desRes.SetTrafPosInfo(1, 1, 1, 0.5, 1), 0);
    // Values that no setter stored: a getter that refuses must leave its output arguments alone,
    // so 42 has to survive. The same variable can stand for four outputs because nothing is
    // written.
    int i = 42;
    double d = 4.2;
    EXPECT_EQ(desRes.GetTrafPosInfo(&i, &i, &i, &d, &i), 0);
    EXPECT_EQ(i, 42);
    EXPECT_EQ(desRes.SetDesResInfo(1, 2, 3), 1);
    CPlotInfo traffic(CPlotInfo::kTrafPos);
    EXPECT_EQ(traffic.SetDesResInfo(1, 2, 3), 0);
}

TEST(PlotInfo, TrafficPositionMatchesElementAndSection) {
    CPlotInfo info(CPlotInfo::kTrafPos);
    info.SetTrafPosInfo(3, 1, 14, 0.5, 3);
    // One probe of the match: the element and position asked for, and the expected answer.
    struct Row {
        int elem;
        double x;
        int match;
    };
    // Against the stored element 14 at 0.5, positions 0.00009 above and below match and one 0.0002
    // above does not. Element 13 fails although its position is exact.
    for (const Row& r :
         {Row{14, 0.5, 1}, Row{14, 0.50009, 1}, Row{14, 0.49991, 1}, Row{14, 0.5002, 0}, Row{13, 0.5, 0}}) {
        SCOPED_TRACE(r.x);
        EXPECT_EQ(info.IsMatchingtTrafPos(r.elem, r.x), r.match);
    }
}

// One row per plot list: how an entry is added, how many the list holds, how it is emptied, and
// whether emptying the result lists (-100) keeps it.
struct ListRow {
    const char* name;
    void (*add)(CFrameDrawAtt&);
    size_t (*size)(CFrameDrawAtt&);
    void (*empty)(CFrameDrawAtt&);
    // True for the loads, reference lines and tendons, which stay when EmptyPlotLists is called
    // with -100.
    bool keptWithResults;
};

// The table drives three tests below, so a list left out of it is not checked for copying, for
// entries landing in a wrong list, or for emptying by kind. The first three rows are kept when
// results are emptied, the other eight are not.
const ListRow kLists[] = {
    {"LoadsToPlot", [](CFrameDrawAtt& a) { a.AddLoadToPlot(3); },
     [](CFrameDrawAtt& a) { return a.GetLoadsToPlotList()->size(); },
     [](CFrameDrawAtt& a) { a.EmptyLoadsToPlotList(); }, true},
    {"RefLinesToPlot", [](CFrameDrawAtt& a) { a.AddRefLinesToPlot(1, 0.0, 100.0); },
     [](CFrameDrawAtt& a) { return a.GetRefLinesToPlotList()->size(); },
     [](CFrameDrawAtt& a) { a.EmptyRefLinesToPlotList(); }, true},
    {"TendonsToPlot", [](CFrameDrawAtt& a) { a.AddTendonToPlot(1); },
     [](CFrameDrawAtt& a) { return a.GetTendonsToPlotList()->size(); },
     [](CFrameDrawAtt& a) { a.EmptyTendonsToPlotList(); }, true},
    {"LCombResToPlot", [](CFrameDrawAtt& a) { a.AddLCombResToPlot(2); },
     [](CFrameDrawAtt& a) { return a.GetLCombResToPlotList()->size(); },
     [](CFrameDrawAtt& a) { a.EmptyLCombResToPlotList(); }, false},
    {"SecForInfo", [](CFrameDrawAtt& a) { a.AddSecForInfoListObject(std::make_unique<CSecForInfo>(2)); },
     [](CFrameDrawAtt& a) { return a.GetSecForInfoList()->size(); }, [](CFrameDrawAtt& a) { a.EmptySecForInfoList(); },
     false},
    {"DisplInfo", [](CFrameDrawAtt& a) { a.AddDisplInfoListObject(2, 7, 0.012); },
     [](CFrameDrawAtt& a) { return a.GetDisplInfoList()->size(); }, [](CFrameDrawAtt& a) { a.EmptyDisplInfoList(); },
     false},
    {"LCDesResToPlot", [](CFrameDrawAtt& a) { a.AddLCDesResToPlot(4); },
     [](CFrameDrawAtt& a) { return a.GetLCDesResToPlotList()->size(); },
     [](CFrameDrawAtt& a) { a.EmptyLCDesResToPlotList(); }, false},
    {"DesResInfo", [](CFrameDrawAtt& a) { a.AddDesResInfoListObject(std::make_unique<CSecForInfo>(4)); },
     [](CFrameDrawAtt& a) { return a.GetDesResInfoList()->size(); }, [](CFrameDrawAtt& a) { a.EmptyDesResInfoList(); },
     false},
    {"TrafPosToPlot", [](CFrameDrawAtt& a) { a.AddTrafPosToPlot(20, 1, 3, 0.5, 4); },
     [](CFrameDrawAtt& a) { return a.GetTrafPosToPlotList()->size(); },
     [](CFrameDrawAtt& a) { a.EmptyTrafPosToPlotList(); }, false},
    {"EigenModeToPlot", [](CFrameDrawAtt& a) { a.AddEigenModeToPlot(0, 2, 7.854); },
     [](CFrameDrawAtt& a) { return a.GetEigenModeToPlotList()->size(); },
     [](CFrameDrawAtt& a) { a.EmptyEigenModeToPlotList(); }, false},
    {"BucklingModeToPlot", [](CFrameDrawAtt& a) { a.AddBucklingModeToPlot(0, 1, 2.5); },
     [](CFrameDrawAtt& a) { return a.GetBucklingModeToPlotList()->size(); },
     [](CFrameDrawAtt& a) { a.EmptyBucklingModeToPlotList(); }, false},
};

// Takes the lists one at a time, with new settings for each, so that an entry that turns up
// elsewhere can be traced to the one add function that was called.
TEST(PlotLists, EveryListAddsEmptiesAndCopiesItsEntries) {
    for (const ListRow& r : kLists) {
        SCOPED_TRACE(r.name);
        CFrameDrawAtt source;
        EXPECT_EQ(r.size(source), 0u);
        r.add(source);
        // The same entry is added twice and both stay: a list does not merge duplicates.
        r.add(source);
        EXPECT_EQ(r.size(source), 2u);
        // The copy is made before the source is emptied. If the two shared entries or a list, the
        // copy would drop to 0 with it.
        CFrameDrawAtt copy(source);
        r.empty(source);
        EXPECT_EQ(r.size(source), 0u);
        EXPECT_EQ(r.size(copy), 2u) << "the copy owns entries of its own";
        // The ten other lists must still be empty, which shows that the add function filled no
        // second list. Rows are told apart by address, as r refers to an element of the same
        // table.
        for (const ListRow& other : kLists)
            if (&other != &r) {
                EXPECT_EQ(other.size(copy), 0u) << other.name;
            }
    }
}

TEST(PlotLists, EntriesOfTheNewListsHoldWhatWasAdded) {
    CFrameDrawAtt att;
    // One add function per list leaves exactly one entry in each, so front() below is the entry
    // that the table's lambda made.
    for (const ListRow& r : kLists) r.add(att);
    int a = 0, b = 0;
    double x = 0.0, y = 0.0;
    ASSERT_EQ(att.GetRefLinesToPlotList()->front()->GetRefLineInfo(&a, &x, &y), 1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 100.0);
    ASSERT_EQ(att.GetEigenModeToPlotList()->front()->GetEigenModeInfo(&a, &b, &x), 1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(x, 7.854);
    ASSERT_EQ(att.GetBucklingModeToPlotList()->front()->GetBucklingModeInfo(&a, &b, &x), 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(x, 2.5);
    EXPECT_EQ(att.GetTendonsToPlotList()->front()->GetItemNo(), 1);
    EXPECT_EQ(att.GetLoadsToPlotList()->front()->GetLoadcaseNo(), 3);
    // The three arguments 2, 7 and 0.012 come back as load combination, node and largest
    // displacement, in that order.
    const CDisplaceInfo& d = *att.GetDisplInfoList()->front();
    EXPECT_EQ(d.GetLoadComb(), 2);
    EXPECT_EQ(d.GetNodeNo(), 7);
    EXPECT_EQ(d.GetMaxDispl(), 0.012);
}

// The argument selects the group to empty: -1 takes every list, -100 takes the result lists and
// keeps loads, reference lines and tendons, and the other values tried, 5 and 0, take nothing.
TEST(PlotLists, EmptyPlotListsByKind) {
    struct Row {
        int what;
        bool emptiesKept, emptiesResults;
    };
    for (const Row& k : {Row{5, false, false}, Row{0, false, false}, Row{-100, false, true}, Row{-1, true, true}}) {
        SCOPED_TRACE(k.what);
        // New settings per kind, since a list emptied by an earlier kind would hide one that this
        // kind fails to empty.
        CFrameDrawAtt att;
        for (const ListRow& r : kLists) r.add(att);
        att.EmptyPlotLists(k.what);
        for (const ListRow& r : kLists) {
            // Picks the expectation for the list's own group: for -100 a kept list still has 1
            // entry and a result list has 0.
            const bool emptied = r.keptWithResults ? k.emptiesKept : k.emptiesResults;
            EXPECT_EQ(r.size(att), emptied ? 0u : 1u) << r.name;
        }
    }
}

// The whole list is searched, not just its first entry: 3 is found behind 1, and 2, which was not
// added, gives 0.
TEST(PlotLists, ResultsToPlotLooksForTheNumber) {
    CFrameDrawAtt att;
    att.AddLCombResToPlot(1);
    EXPECT_EQ(att.ResultsToPlot(3), 0);
    att.AddLCombResToPlot(3);
    EXPECT_EQ(att.ResultsToPlot(3), 1);
    EXPECT_EQ(att.ResultsToPlot(2), 0);
}

TEST(PlotLists, DisplacementSummaryKeepsTheFirstOfEqualMaxima) {
    CFrameDrawAtt att;
    // Without entries there is no maximum to take: the call answers 0 and appends no summary.
    EXPECT_EQ(att.SetMaxDisplacement(), 0);
    EXPECT_TRUE(att.GetDisplInfoList()->empty());
    att.AddDisplInfoListObject(2, 7, 0.012);
    att.AddDisplInfoListObject(4, 9, 0.018);
    att.AddDisplInfoListObject(5, 3, 0.018);
    EXPECT_EQ(att.SetMaxDisplacement(), 1);
    // The summary is a fourth entry appended behind the three that were added. Combinations 4 and
    // 5 both reach 0.018; the later one does not replace the earlier, so the summary names
    // combination 4 and node 9.
    ASSERT_EQ(att.GetDisplInfoList()->size(), 4u);
    const CDisplaceInfo& summary = *att.GetDisplInfoList()->back();
    EXPECT_EQ(summary.GetLoadComb(), 4);
    EXPECT_EQ(summary.GetNodeNo(), 9);
    EXPECT_EQ(summary.GetMaxDispl(), 0.018);
}

TEST(PlotLists, WindFactorExtremesAsATable) {
    CFrameDrawAtt att;
    double in[10], out[10];
    // The table counts from 0 and the single accessors from 1: in[2] is 0.5 * 2 = 1.0 and is read
    // as factor 3, and setting factor 10 changes out[9].
    for (int i = 0; i < 10; ++i) in[i] = 0.5 * i;
    att.SetMaxWindFactTabl(in);
    EXPECT_EQ(att.GetMaxWindFact(3), 1.0);
    att.SetMaxWindFact(10, 9.0);
    att.GetMaxWindFactTabl(out);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(out[9], 9.0);
}

}  // namespace
