// The cross-section settings record: the defaults of both constructors, the scroll modes, the
// map-mode scaling and copies that own their lists. (The result extremes are checked with the
// stress diagrams in SectionDrawTest.cpp, on a section made by command lines.)
#include <gtest/gtest.h>

#include <memory>

#include "views/DesignDrawAtt.h"

namespace {

TEST(DesignDrawAtt, DefaultsOfBothConstructors) {
    // The argument 1 selects the second set of defaults; of the twelve settings in the table, just
    // the legend, centre-of-gravity, road-profile and section-point switches differ between the
    // two objects.
    CDesignDrawAtt d, k(1);
    struct Row {
        const char* name;
        int def, kind1;
        // A pointer to a const getter lets one loop check both objects; the name is printed on
        // failure because the loop itself does not show which row failed.
        int (CDesignDrawAtt::*get)() const;
    };
    const Row rows[] = {
        {"ShowLegend", 1, 0, &CDesignDrawAtt::GetShowLegend},
        {"ShowCog", 0, 1, &CDesignDrawAtt::GetShowCog},
        {"ShowRoadProf", 1, 0, &CDesignDrawAtt::GetShowRoadProf},
        {"ShowSectPt", 1, 0, &CDesignDrawAtt::GetShowSectPt},
        {"ZoomPanelNo", 0, 0, &CDesignDrawAtt::GetZoomPanelNo},
        {"ZoomPointNo", 1, 1, &CDesignDrawAtt::GetZoomPointNo},
        {"ZoomDimLines", 1, 1, &CDesignDrawAtt::GetZoomDimLines},
        {"ShowDimLines", 1, 1, &CDesignDrawAtt::GetShowDimLines},
        {"MapMode", 2, 2, &CDesignDrawAtt::GetMapMode},
        {"StressSpec", 1, 1, &CDesignDrawAtt::GetStressSpec},
        {"StressDir", 1, 1, &CDesignDrawAtt::GetStressDir},
        {"StressValSpec", 0, 0, &CDesignDrawAtt::GetStressValSpec},
    };
    for (const Row& r : rows) {
        EXPECT_EQ((d.*r.get)(), r.def) << r.name;
        EXPECT_EQ((k.*r.get)(), r.kind1) << r.name;
    }
    EXPECT_EQ(d.GetDrawExt(), 0.0);
    EXPECT_EQ(d.GetScaling(), 1.0);
    // Filled with 9 so that a getter that leaves an entry unwritten fails the zero check.
    int items[6] = {9, 9, 9, 9, 9, 9};
    d.GetStressItem(items);
    for (int v : items) EXPECT_EQ(v, 0);
    EXPECT_EQ(d.GetMapModeScaling(0), 10000);
    EXPECT_EQ(d.GetMapModeScaling(3), 100000);
    d.SetMapMode(3);
    // With -1 the expected value follows the mode set just before: mode 3 gives 100000, where the
    // default mode 2 would give 10000.
    EXPECT_EQ(d.GetMapModeScaling(-1), 100000);
}

TEST(DesignDrawAtt, ScrollModes) {
    struct Row {
        int mode;
        double amount, hor;
    };
    // From a start of 1.0 with extent 10, mode -1 stores the amount itself (2.5), mode 1 adds
    // amount times extent (1 + 0.5 * 10 = 6) and mode 0 replaces the old value by that product
    // (5).
    const Row rows[] = {{-1, 2.5, 2.5}, {1, 0.5, 6.0}, {0, 0.5, 5.0}, {2, 0.0, 0.0}};
    for (const Row& r : rows) {
        CDesignDrawAtt att;
        // The extent has to be set before scrolling, since modes 0 and 1 multiply by it.
        att.SetDrawExt(10.0);
        att.SetHorScroll(1.0, -1);
        att.SetVertScroll(1.0, -1);
        att.SetHorScroll(r.amount, r.mode);
        att.SetVertScroll(r.amount, r.mode);
        EXPECT_EQ(att.GetHorScroll(), r.hor) << r.mode;
        EXPECT_EQ(att.GetVertScroll(), r.hor) << r.mode;
    }
}

TEST(DesignDrawAtt, CopyOwnsItsLists) {
    CDesignDrawAtt a;
    a.SetStressFac(2.5);
    a.AddLCResToPlotList(4, 41);
    a.AddResInfoObject(std::make_unique<CSecForInfo>(7));
    CDesignDrawAtt b(a);
    // Asserted, not just expected, because front() on an empty list is undefined.
    ASSERT_EQ(b.GetLCResToPlotList()->size(), 1u);
    ASSERT_EQ(b.GetResInfoList()->size(), 1u);
    EXPECT_NE(b.GetLCResToPlotList()->front().get(), a.GetLCResToPlotList()->front().get());
    EXPECT_NE(b.GetResInfoList()->front().get(), a.GetResInfoList()->front().get());
    EXPECT_EQ(b.GetLCResToPlotList()->front()->GetCode(), 41);
    EXPECT_EQ(b.GetStressFac(), 2.5);
    int pos[6][3];
    b.GetResInfoList()->front()->GetMax(pos);
    // The last of the six rows stands for a fresh record: element 0, section index -1, and the
    // number 7 given to the constructor.
    EXPECT_EQ(pos[5][0], 0);
    EXPECT_EQ(pos[5][1], -1);
    EXPECT_EQ(pos[5][2], 7);
    // Emptying the source destroys its records, so a list shared with the copy would show up here
    // as a changed size.
    a.EmptyResInfoList();
    EXPECT_EQ(b.GetResInfoList()->size(), 1u);
}

}  // namespace
