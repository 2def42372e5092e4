// The plot lists of the frame view settings and their entries: what adding puts in, that a copy
// of the settings owns copies of every entry, and how a traffic-position entry matches a design
// section.
#include <gtest/gtest.h>

#include <memory>

#include "model/FrameDrawAtt.h"
#include "model/PlotInfo.h"
#include "model/SecForInfo.h"

namespace {

TEST(PlotLists, AddEmptyAndDeepCopy) {
    auto att = std::make_unique<CFrameDrawAtt>();
    att->AddLCombResToPlot(7);
    att->AddLCombResToPlot(12);
    att->AddTrafPosToPlot(3, 2, 14, 0.25, 5);
    att->AddLCDesResToPlot(9);
    att->AddSecForInfoListObject(std::make_unique<CSecForInfo>(7));
    att->AddDesResInfoListObject(std::make_unique<CSecForInfo>(9));
    att->AddSecForInfoListObject(nullptr);  // nothing to own: not listed

    CFrameDrawAtt self(*att);
    att.reset();  // the copy must not share an entry with the original

    ASSERT_EQ(self.GetLCombResToPlotList()->size(), 2u);
    EXPECT_EQ(self.GetLCombResToPlotList()->back()->GetLoadcaseNo(), 12);
    ASSERT_EQ(self.GetSecForInfoList()->size(), 1u);
    int pos[6][3];
    self.GetSecForInfoList()->front()->GetMax(pos);
    EXPECT_EQ(pos[5][2], 7);
    EXPECT_EQ(pos[5][1], -1);
    ASSERT_EQ(self.GetDesResInfoList()->size(), 1u);

    ASSERT_EQ(self.GetTrafPosToPlotList()->size(), 1u);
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
    struct Row {
        int elem;
        double x;
        int match;
    };
    for (const Row& r :
         {Row{14, 0.5, 1}, Row{14, 0.50009, 1}, Row{14, 0.49991, 1}, Row{14, 0.5002, 0}, Row{13, 0.5, 0}}) {
        SCOPED_TRACE(r.x);
        EXPECT_EQ(info.IsMatchingtTrafPos(r.elem, r.x), r.match);
    }
}

}  // namespace
