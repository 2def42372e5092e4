// The frame view settings' operations beside the views: the section-force summary over the
// records of the plotted results, read from a calculation frame, and cross-section settings packed
// into a frame record and unpacked again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/Frame.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/FrameDrawAtt.h"
#include "model/Node.h"
#include "model/PlotInfo.h"
#include "model/SecForInfo.h"
#include "views/DesignDrawAtt.h"

namespace {

// Element 1 of a frame holding, at design section 0, the forces of load cases 1 and 2.
class SectionForceSummary : public ::testing::Test {
protected:
    // Nodes and elements go into the frame's own lists first, and UpdatePointers runs before
    // GetElementPtr(1) is used to attach the section. The frame has no structure behind it (null
    // first argument), so the tests depend on nothing but what is put in here.
    SectionForceSummary() : frame(nullptr, nullptr) {
        frame.GetNodeList()->push_back(std::make_unique<CNode>(1, 0.0, 0.0, 0.0));
        frame.GetNodeList()->push_back(std::make_unique<CNode>(2, 0.0, 10.0, 0.0));
        auto e = std::make_unique<CElement>(1);
        e->SetNodeNo1(1);
        e->SetNodeNo2(2);
        frame.GetElementList()->push_back(std::move(e));
        frame.UpdatePointers();
        auto ds = std::make_unique<CDesignSection>(0.0);
        // The two cases are chosen to tell selection rules apart. Component 0 is 5 in both, which
        // makes a tie. Component 1 is negative in both, so a summary that started from 0 would
        // report a maximum of 0 instead of -20. Component 3 is positive in both, which catches the
        // same mistake in the minimum.
        const double lc1[6] = {5, -20, 0, 100, 0, 0}, lc2[6] = {5, -30, 0, 80, 0, 0};
        ds->AddSectForces(1, lc1);
        ds->AddSectForces(2, lc2);
        frame.GetElementPtr(1)->AddDesignSection(std::move(ds));
    }
    // The settings belong to the frame, so a summary appended through att() is the one the frame
    // itself reads afterwards.
    CFrameDrawAtt& att() { return *frame.GetFrameDrawAtt(); }
    // The record of one plotted result: every position at (element, section, number).
    static std::unique_ptr<CSecForInfo> Record(int elem, int sect, int no) {
        // A record carries just positions here, no values; the summary has to fetch the forces
        // from the frame it is given.
        auto info = std::make_unique<CSecForInfo>(no);
        int pos[6][3];
        // The commas make the three assignments one statement, so each of the six components gets
        // the same (element, section, number) triple.
        for (auto& p : pos) p[0] = elem, p[1] = sect, p[2] = no;
        info->SetMax(pos);
        info->SetMin(pos);
        return info;
    }

    // Google Test builds a new fixture for each test, so records appended in one test do not reach
    // the next.
    CFrame frame;
};

// Case 1 is recorded before case 2, and component 0 is 5 in both, so its maximum and its minimum
// must both name case 2. Swapping the order of the records would change the expected numbers.
TEST_F(SectionForceSummary, LaterOfEqualValuesWins) {
    att().AddSecForInfoListObject(Record(1, 0, 1));
    att().AddSecForInfoListObject(Record(1, 5, 1));  // names a missing section: does not count
    att().AddSecForInfoListObject(Record(1, 0, 2));
    ASSERT_EQ(att().SetMaxMinSecForForAllLC(&frame), 1);
    // Three records went in, and the summary is appended behind them, which is why it is read from
    // the back of the list.
    ASSERT_EQ(att().GetSecForInfoList()->size(), 4u);
    const CSecForInfo& summary = *att().GetSecForInfoList()->back();
    int mx[6][3], mn[6][3];
    double hi[6], lo[6];
    summary.GetMax(mx);
    summary.GetMin(mn);
    summary.GetMaxValue(hi);
    summary.GetMinValue(lo);
    struct Row {
        const char* what;
        int component;
        bool max;
        double value;
        int no;
    };
    // Values are compared with their sign: of -20 and -30 the maximum is -20 from case 1 and the
    // minimum -30 from case 2. Components 2, 4 and 5 are zero in both cases and are left out.
    const Row rows[] = {
        {"PL max", 0, true, 5, 2},    {"PL min", 0, false, 5, 2},  {"PM max", 1, true, -20, 1},
        {"PM min", 1, false, -30, 2}, {"ML max", 3, true, 100, 1}, {"ML min", 3, false, 80, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const int* p = r.max ? mx[r.component] : mn[r.component];
        EXPECT_EQ(p[0], 1);
        EXPECT_EQ(p[1], 0);
        EXPECT_EQ(p[2], r.no);
        EXPECT_EQ(r.max ? hi[r.component] : lo[r.component], r.value);
    }
    // Here the sign is dropped: the larger of |-20| and |-30| is 30, although the signed maximum
    // is -20.
    EXPECT_DOUBLE_EQ(frame.GetAbsExtremeSecForVal(1), 30.0) << "the drawing reads the summary";
}

TEST_F(SectionForceSummary, NothingCountsNothingAppended) {
    // An empty list is not an error: the call returns 0.
    EXPECT_EQ(att().SetMaxMinSecForForAllLC(&frame), 0);
    // Each of the three records fails at a different step of the lookup: section 5 is missing on
    // element 1, element 2 is missing from the frame, and section 0 holds no forces for case 3.
    att().AddSecForInfoListObject(Record(1, 5, 1));
    att().AddSecForInfoListObject(Record(2, 0, 1));
    att().AddSecForInfoListObject(Record(1, 0, 3));
    EXPECT_EQ(att().SetMaxMinSecForForAllLC(&frame), 0);
    EXPECT_EQ(att().SetMaxMinSecForForAllLC(nullptr), 0);
    // The count is still the three records put in, so neither failed call left an empty summary
    // behind for a drawing to pick up.
    EXPECT_EQ(att().GetSecForInfoList()->size(), 3u);
}

// The cross-section settings of the packing test: every attribute of the pairing table away from
// its default, each value its own.
struct IntAttr {
    const char* name;
    // Pointers to members let one loop set and compare a whole table of attributes, with the name
    // kept for the failure message.
    int (CDesignDrawAtt::*get)() const;
    void (CDesignDrawAtt::*set)(int);
};
// A separate type is needed because a pointer to a double accessor does not convert to a pointer
// to an int one.
struct RealAttr {
    const char* name;
    double (CDesignDrawAtt::*get)() const;
    void (CDesignDrawAtt::*set)(double);
};
// clang-format off
#define VX_I(n) IntAttr{#n, &CDesignDrawAtt::Get##n, &CDesignDrawAtt::Set##n}
// The name is pasted onto Get and Set and also turned into text: VX_D(CogFac) gives "CogFac",
// GetCogFac and SetCogFac. An attribute whose accessors are named otherwise cannot be listed this
// way.
#define VX_D(n) RealAttr{#n, &CDesignDrawAtt::Get##n, &CDesignDrawAtt::Set##n}
// The position in the table decides the test value: the round-trip test counts up from 2, so
// RefLineNo gets 2 and ShowLegend 3. Attributes set as arrays or with two arguments do not fit
// this signature and are handled in the test itself.
const IntAttr kInts[] = {
    VX_I(RefLineNo),   VX_I(ShowLegend),      VX_I(MapMode),        VX_I(Style),         VX_I(Name),
    VX_I(ConQual),     VX_I(ShowPointNo),     VX_I(ZoomPointNo),    VX_I(ShowDimLines),  VX_I(ZoomDimLines),
    VX_I(ShowPanelNo), VX_I(ZoomPanelNo),     VX_I(ShowCoord),      VX_I(ZoomCoord),     VX_I(ShowSubArea),
    VX_I(ZoomSubArea), VX_I(ShowShearArea),   VX_I(ZoomShearArea),  VX_I(ShowTorsionArea), VX_I(ZoomTorsionArea),
    VX_I(ShowReinf),   VX_I(ShowReinfNo),     VX_I(ZoomReinfNo),    VX_I(ShowReinfDiam), VX_I(ZoomReinfDiam),
    VX_I(ShowPrest),   VX_I(ShowPrestNo),     VX_I(ZoomPrestNo),    VX_I(ShowPrestArea), VX_I(ZoomPrestArea),
    VX_I(ShowCog),     VX_I(ZoomCog),         VX_I(ShowConnect),    VX_I(ZoomConnect),   VX_I(ShowCenterLine),
    VX_I(ShowAreaElem), VX_I(ShowLineElem),   VX_I(ShowRoadProf),   VX_I(ShowRoadProfStation), VX_I(ShowSectPoly),
    VX_I(ShowSectPt),  VX_I(ShowPointId),     VX_I(StressShow),     VX_I(StressZoom),    VX_I(StressSpec),
    VX_I(StressValSpec), VX_I(StressDir),     VX_I(StressZoomDir),
};
const RealAttr kReals[] = {
    VX_D(Scaling),      VX_D(ZoomOrgX),     VX_D(ZoomOrgY),    VX_D(HorSizeFac),  VX_D(VertSizeFac),
    VX_D(ZoomSizeFac),  VX_D(Ratio),        VX_D(DrawExt),     VX_D(StationNo),   VX_D(PointNoFac),
    VX_D(DimLinesFac),  VX_D(PanelNoFac),   VX_D(CoordFac),    VX_D(SubAreaFac),  VX_D(ShearAreaFac),
    VX_D(TorsionAreaFac), VX_D(ReinfNoFac), VX_D(ReinfDiamFac), VX_D(PrestNoFac), VX_D(PrestAreaFac),
    VX_D(CogFac),       VX_D(ConnectFac),   VX_D(SectPtFac),   VX_D(StressTextFac), VX_D(StressFac),
    VX_D(StressURFac),  VX_D(StressDirFac),
};
#undef VX_I
#undef VX_D
// clang-format on

TEST(SectionPacking, PacksSettingsIntoTheirFrameAttributes) {
    // The frame record stores section settings under frame names that mean something else, so the
    // expected rows below use other names: RefLineNo 3 is found in ModelNo and StationNo 12.5 in
    // NodeNoFac.
    CDesignDrawAtt section;
    section.SetRefLineNo(3);
    section.SetStationNo(12.5);
    section.SetShowPointNo(1);
    section.SetZoomPointNo(0);
    section.SetPointNoFac(1.5);
    section.SetShowReinfNo(1);
    section.SetZoomReinfNo(0);
    section.SetReinfNoFac(2.0);
    section.SetStressShow(1);
    // The nine entries not written are zero, and packing must carry those zeros over too, which
    // the row for entry 3 checks.
    const int types[12] = {1, 0, 1};
    section.SetStressType(types);
    section.SetHorScroll(0.25, -1);
    section.SetVertScroll(-0.5, -1);
    section.AddLCResToPlotList(5, 0);
    section.AddLCResToPlotList(7, 44);

    const auto frame = CFrameDrawAtt::ConvertDesignDrawAtt_To_FrameDrawAtt(&section);
    ASSERT_TRUE(frame);
    struct Row {
        const char* name;
        double got, want;
    };
    int secFor[12];
    frame->GetSecForType(secFor);
    // Whole numbers are widened to double so one row type serves both kinds. The values used are
    // exact in binary, so comparing with == is sound.
    const Row rows[] = {
        {"OrderedPlotType", double(frame->GetOrderedPlotType()), 100},
        {"ModelNo", double(frame->GetModelNo()), 3},
        {"NodeNoFac", frame->GetNodeNoFac(), 12.5},
        {"ShowRefLineAxis", double(frame->GetShowRefLineAxis()), 1},
        {"ShowRefLineAxisNo", double(frame->GetShowRefLineAxisNo()), 0},
        {"RefLineNoFac", frame->GetRefLineNoFac(), 1.5},
        {"DisplSpec", double(frame->GetDisplSpec()), 1},
        {"ZoomDispl", double(frame->GetZoomDispl()), 0},
        {"DisplPlotFac", frame->GetDisplPlotFac(), 2.0},
        {"ShowSecFor", double(frame->GetShowSecFor()), 1},
        {"SecForType 0", double(secFor[0]), 1},
        {"SecForType 1", double(secFor[1]), 0},
        {"SecForType 2", double(secFor[2]), 1},
        {"SecForType 3 (a default of its own no longer)", double(secFor[3]), 0},
        {"HorScroll", frame->GetHorScroll(), 0.25},
        {"VertScroll", frame->GetVertScroll(), -0.5},
        {"ShowLegend", double(frame->GetShowLegend()), 1},
        {"ShowRefLines", double(frame->GetShowRefLines()), 1},
        {"ShowElemNo (not paired: default)", double(frame->GetShowElemNo()), 0},
    };
    for (const Row& r : rows) EXPECT_EQ(r.got, r.want) << r.name;
    ASSERT_EQ(frame->GetRefLinesToPlotList()->size(), 2u);
    const double want[2][3] = {{5, 0.0, 0.0}, {7, 44.0, 0.0}};
    for (int i = 0; i < 2; ++i) {
        int no = 0;
        // The starting values differ from the wanted ones, so an output left unwritten fails the
        // test.
        double lo = -1, hi = -1;
        ASSERT_EQ((*frame->GetRefLinesToPlotList())[i]->GetRefLineInfo(&no, &lo, &hi), 1);
        EXPECT_EQ(no, want[i][0]);
        EXPECT_EQ(lo, want[i][1]);
        EXPECT_EQ(hi, want[i][2]);
    }
    EXPECT_EQ(section.GetLCResToPlotList()->size(), 2u) << "the argument is only read";
}

TEST(SectionPacking, UnpackingGivesBackEveryPairedAttribute) {
    CDesignDrawAtt section;
    // Starting at 2 keeps the values clear of 0 and 1, and counting up exposes two attributes that
    // share one place in the frame record.
    int k = 2;
    for (const IntAttr& a : kInts) (section.*a.set)(k++);
    double x = 0.5;
    // The step is added before the call, so Scaling gets 0.75 and ZoomOrgX 1.0. Quarters are exact
    // in binary, which permits the exact comparison after the round trip.
    for (const RealAttr& a : kReals) (section.*a.set)(x += 0.25);
    section.SetHorScroll(0.25, -1);
    section.SetVertScroll(-0.5, -1);
    int types[12], ur[12], items[6];
    for (int i = 0; i < 12; ++i) types[i] = 10 + i, ur[i] = 30 + i;
    for (int i = 0; i < 6; ++i) items[i] = 50 + i;
    section.SetStressType(types);
    section.SetStressURType(ur);
    section.SetStressItem(items);
    section.AddLCResToPlotList(5, 0);
    section.AddLCResToPlotList(7, 44);

    const auto frame = CFrameDrawAtt::ConvertDesignDrawAtt_To_FrameDrawAtt(&section);
    // One frame array holds two section arrays: entries 0 to 11 take the twelve of ur, ending with
    // 41, and entries 12 to 17 the six of items, 50 to 55.
    int desRes[24];
    frame->GetDesResType(desRes);
    EXPECT_EQ(desRes[11], 41);
    EXPECT_EQ(desRes[12], 50);
    EXPECT_EQ(desRes[17], 55);
    EXPECT_EQ(desRes[18], 0) << "design-result types 18 to 23 keep their default";
    const auto back = CFrameDrawAtt::ConvertFrameDrawAtt_To_DesignDrawAtt(frame.get());
    ASSERT_TRUE(back);
    // The raw pointer is taken because std::unique_ptr has no ->* operator, and the outer
    // parentheses are needed because a call binds tighter than ->*.
    for (const IntAttr& a : kInts) EXPECT_EQ((back.get()->*a.get)(), (section.*a.get)()) << a.name;
    for (const RealAttr& a : kReals) EXPECT_EQ((back.get()->*a.get)(), (section.*a.get)()) << a.name;
    EXPECT_EQ(back->GetHorScroll(), 0.25);
    EXPECT_EQ(back->GetVertScroll(), -0.5);
    int t[12], u[12], it[6];
    back->GetStressType(t);
    back->GetStressURType(u);
    back->GetStressItem(it);
    // Copying into vectors compares the contents; two plain arrays would be compared by address.
    EXPECT_EQ(std::vector<int>(t, t + 12), std::vector<int>(types, types + 12));
    EXPECT_EQ(std::vector<int>(u, u + 12), std::vector<int>(ur, ur + 12));
    EXPECT_EQ(std::vector<int>(it, it + 6), std::vector<int>(items, items + 6));
    ASSERT_EQ(back->GetLCResToPlotList()->size(), 2u);
    EXPECT_EQ(back->GetLCResToPlotList()->back()->GetLoadcaseNo(), 7);
    EXPECT_EQ(back->GetLCResToPlotList()->back()->GetCode(), 44);
}

TEST(SectionPacking, UnpackingReadsTheSecondLegendAndTruncatesStations) {
    CFrameDrawAtt frame;
    // The two frame flags are set opposite to each other, so the 0 expected below can only have
    // come from ShowRefLines.
    frame.SetShowLegend(1);
    frame.SetShowRefLines(0);
    frame.AddRefLinesToPlot(3, 44.9, 120.0);
    // A negative station tells truncation from rounding down: -2.7 must give -2, where a floor
    // would give -3.
    frame.AddRefLinesToPlot(4, -2.7, 0.0);
    frame.AddRefLinesToPlot(5, 1e12, 0.0);  // beyond a whole number: the nearest one
    const auto section = CFrameDrawAtt::ConvertFrameDrawAtt_To_DesignDrawAtt(&frame);
    EXPECT_EQ(section->GetShowLegend(), 0);
    const auto& list = *section->GetLCResToPlotList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->GetLoadcaseNo(), 3);
    EXPECT_EQ(list[0]->GetCode(), 44);
    EXPECT_EQ(list[1]->GetCode(), -2);
    // Converting 1e12 straight to int is undefined in C++, so the result has to be limited to the
    // largest int before the conversion.
    EXPECT_EQ(list[2]->GetCode(), 2147483647);
    EXPECT_EQ(frame.GetRefLinesToPlotList()->size(), 3u) << "the argument is only read";
    // Null in gives null out in both directions, so a caller must test the result before using it.
    EXPECT_EQ(CFrameDrawAtt::ConvertFrameDrawAtt_To_DesignDrawAtt(nullptr), nullptr);
    EXPECT_EQ(CFrameDrawAtt::ConvertDesignDrawAtt_To_FrameDrawAtt(nullptr), nullptr);
}

}  // namespace
