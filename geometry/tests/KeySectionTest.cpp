// The key section record: construction, copying, owned lists, navigation; the
// standard outlines; point resolution of every point kind, reference cycles and the
// update failures that must not leave stale properties.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

#include "design/ReinfGroup.h"
#include "design/ReinfType.h"
#include "design/PrestGroup.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"
#include "geometry/AreaElem.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/PolyLine.h"
#include "geometry/RefLine.h"
#include "geometry/RoadProfile.h"
#include "geometry/SectPoint.h"
#include "model/Structure.h"
#include "platform/Format.h"

namespace {

// The tests drive CKeySection through its whole cycle: points and groups are added, outlines are
// generated from type and parameters, point coordinates are resolved, and properties are computed
// from them. Points are held twice, in numbered polylines and as independent copies in one flat
// list, and many checks compare the two. Resolution follows references to section points and road
// points, and a failure there has to surface in the return value of the update. The later tests
// replay long sequences of additions against a plain model of the list rule.
constexpr double kPi = 3.14159265359;

// The caller owns the result and hands it to AddReinfGroup in a unique_ptr. The raw pointer lets a
// test remember the address and check later which object the list holds.
CReinfGroup* Group(int no)
{
    auto* g = new CReinfGroup;
    g->SetNo(no);
    return g;
}

// The numbers come out in list order, so comparing the result checks the sorting as well as the
// content.
std::vector<int> GroupNos(CKeySection& ks)
{
    std::vector<int> v;
    for (const auto& g : *ks.GetReinfGroupList())
        v.push_back(g->GetNo());
    return v;
}

// A point of `kind` with geometry data g and offsets (dx, dy), on polyline 1.
CSectPoint* Kind(double no, int kind, std::vector<double> g, double dx = 0, double dy = 0, int pl = 1)
{
    auto* p = new CSectPoint(no, pl, dx, dy);
    p->SetType(static_cast<short>(kind));
    // SetGeomData gets ten values here. Shorter input is padded with zeros and anything past the
    // tenth is dropped. For kind 4, for instance, the values are pairs of polyline and point
    // number, so {1, 1, 1, 2} names points 1 and 2 of polyline 1.
    double data[10] = {};
    for (size_t i = 0; i < g.size() && i < 10; ++i)
        data[i] = g[i];
    p->SetGeomData(data);
    return p;
}

}  // namespace

TEST(KeySection, ConstructionDefaults)
{
    // The three constructors differ in the section design set: the default one starts with number
    // 1, the other two with 0. The defaults in the loop below are common to all of them.
    CKeySection a;
    CStructure s(2);
    CKeySection b(&s);
    CKeySection c(12.34567, 3, "K1");
    EXPECT_EQ(a.GetSectDesParNo(), 1);
    EXPECT_EQ(b.GetSectDesParNo(), 0);
    EXPECT_EQ(c.GetSectDesParNo(), 0);
    for (const CKeySection* k : {&a, &b, &c}) {
        EXPECT_EQ(k->GetConnectType(), 1);
        EXPECT_EQ(k->GetConnectSectPointNo(), -1);
        EXPECT_EQ(k->GetMatType(), 1);
    }
    // Stations are kept to three decimals, through the constructor and the setter alike, so
    // 12.34567 becomes 12.346.
    EXPECT_DOUBLE_EQ(c.GetStationNo(), 12.346);
    c.SetStationNo(12.34567);
    EXPECT_DOUBLE_EQ(c.GetStationNo(), 12.346);
    EXPECT_EQ(c.GetType(), 3);
    EXPECT_EQ(c.GetName(), "K1");
    EXPECT_EQ(b.GetStructure(), &s);
    EXPECT_DOUBLE_EQ(c.GetSpecParam(100), 0.0);
    // Index 0 reads the section area, as the check after SetSectionArea shows, while index 5
    // answers -1 here.
    EXPECT_DOUBLE_EQ(c.GetIc(5), -1.0);
    c.SetSectionArea(0.7);
    EXPECT_DOUBLE_EQ(c.GetIc(0), 0.7);
    // The value lands in the special parameters at index 91, so writing that index directly would
    // change it too.
    c.SetParamIL(4.0);
    EXPECT_DOUBLE_EQ(c.GetSpecParam(91), 4.0);
}

TEST(KeySection, AddReplacesOrInsertsByNumber)
{
    CKeySection ks;
    for (int no : {1, 2, 3})
        ks.AddReinfGroup(std::unique_ptr<CReinfGroup>(Group(no)));
    // Number 2 is already taken, so the new group takes the place of the old one and the order
    // stays 1, 2, 3. The pointer remains valid because the list holds this very object.
    CReinfGroup* fresh = Group(2);
    ks.AddReinfGroup(std::unique_ptr<CReinfGroup>(fresh));
    EXPECT_EQ(GroupNos(ks), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ks.GetReinfGroupPtr(2), fresh);

    CKeySection ks2;
    for (int no : {1, 3, 7})
        ks2.AddReinfGroup(std::unique_ptr<CReinfGroup>(Group(no)));
    // A number that is not in the list is inserted in ascending position, here between 3 and 7.
    ks2.AddReinfGroup(std::unique_ptr<CReinfGroup>(Group(5)));
    EXPECT_EQ(GroupNos(ks2), (std::vector<int>{1, 3, 5, 7}));

    struct Row {
        std::vector<int> nos;
        int free;
    };
    // The first gap wins: 1, 2, 4 gives 3. Without a gap the answer is one past the last number,
    // and an empty list gives 1.
    for (const Row& r : {Row{{}, 1}, Row{{1, 2, 4}, 3}, Row{{1, 2, 3}, 4}}) {
        CKeySection k;
        for (int no : r.nos)
            k.AddReinfGroup(std::unique_ptr<CReinfGroup>(Group(no)));
        EXPECT_EQ(k.GetFirstFreeReinfGroupNo(), r.free);
    }
    ks2.DeleteReinfGroup(3);
    // Deleting a number that does not exist changes nothing.
    ks2.DeleteReinfGroup(42);
    EXPECT_EQ(GroupNos(ks2), (std::vector<int>{1, 5, 7}));
}

TEST(KeySection, PointsLiveInPolylinesWithFlatCopies)
{
    CKeySection ks;
    ks.AddSectPoint(std::make_unique<CSectPoint>(3.0, 2, 1.0, 1.0), 1);
    ks.AddSectPoint(std::make_unique<CSectPoint>(4.0, 2, 2.0, 1.0), 1);
    // No polyline was created explicitly; adding the first point with polyline number 2 made it,
    // already marked as closed.
    ASSERT_NE(ks.GetPolyLinePtr(2), nullptr);
    EXPECT_EQ(ks.GetPolyLinePtr(2)->GetClosed(), 1);
    // Numbers are doubles and are looked up with a tolerance: a difference of 0.000001 still finds
    // point 3, a difference of 0.0001 does not.
    EXPECT_EQ(ks.GetSectPointPtr(3.000001), ks.GetSectPointList()->front().get());
    EXPECT_EQ(ks.GetSectPointPtr(3.0001), nullptr);
    EXPECT_NE(ks.GetSectPointPtr(2, 3.0), ks.GetSectPointPtr(3.0));  // independent copies
    // The same number again replaces the point in its polyline and in the flat list.
    ks.AddSectPoint(std::make_unique<CSectPoint>(3.0, 2, 9.0, 9.0), 1);
    EXPECT_EQ(ks.GetSectPointCount(), 2);
    ASSERT_EQ(ks.GetSectPointList()->size(), 2u);
    EXPECT_DOUBLE_EQ(ks.GetSectPointPtr(3.0)->GetX(), 9.0);
    EXPECT_DOUBLE_EQ(ks.GetSectPointPtr(2, 3.0)->GetX(), 9.0);
    // Points 3 and 4 are in use, so the lowest free number is 1, below both of them.
    EXPECT_EQ(ks.GetFirstFreeSectPointNo(), 1);
    // Deleting works on the polyline, which is also what GetSectPointCount counts. The flat list
    // is out of step until MergeAllPolyLines rebuilds it from the polylines.
    ks.DeleteSectPoint(2, 3.0);
    EXPECT_EQ(ks.GetSectPointCount(), 1);
    EXPECT_EQ(ks.GetSectPointList()->size(), 2u);  // the flat list keeps its copy
    ks.MergeAllPolyLines();
    EXPECT_EQ(ks.GetSectPointList()->size(), 1u);
}

TEST(KeySection, SelectionByPointIdCountsEveryPolyline)
{
    CKeySection ks;
    // Both points have number 1, but they sit in different polylines, so neither replaces the
    // other and the shared id finds two.
    for (int pl : {1, 2}) {
        auto p = std::make_unique<CSectPoint>(1.0, pl, 0.0, 0.0);
        p->SetPointId(7);
        ks.AddSectPoint(std::move(p), 1);
    }
    std::vector<CSectPoint*> out;
    const int ids[] = {7};
    // The return value is not the number of hits: it is 0 here although two points are delivered
    // in the vector.
    EXPECT_EQ(ks.GetSelIdSectPoints(&out, 1, ids), 0);
    EXPECT_EQ(out.size(), 2u);
}

TEST(KeySection, CopyIsDeepAndLeavesInfoBehind)
{
    CStructure s(2);
    CKeySection src(0.0, 13, "src");
    src.SetStructure(&s);
    src.SetInfo("notes");
    src.AddSectPoint(std::make_unique<CSectPoint>(1.0, 1, 0.0, 0.0), 1);
    src.AddReinfGroup(std::unique_ptr<CReinfGroup>(Group(1)));
    src.GetSteelSectionStruct()->Area = 0.5;
    CKeySection copy(src, 3);
    EXPECT_EQ(copy.GetInfo(), "");
    EXPECT_EQ(copy.GetStructure(), &s);
    ASSERT_EQ(copy.GetReinfGroupList()->size(), 1u);
    EXPECT_NE(copy.GetReinfGroupPtr(1), src.GetReinfGroupPtr(1));
    // The copied group must point back to the section that now owns it. If it kept the old
    // pointer, it would refer to the source, which may be destroyed first.
    EXPECT_EQ(copy.GetReinfGroupPtr(1)->GetKeySection(), &copy);
    EXPECT_NE(copy.GetSectPointPtr(1.0), src.GetSectPointPtr(1.0));
    ASSERT_NE(copy.PeekSteelSectionStruct(), nullptr);
    EXPECT_DOUBLE_EQ(copy.PeekSteelSectionStruct()->Area, 0.5);

    CKeySection assigned;
    // Assignment replaces the target's lists rather than merging them, so group 9 must be gone
    // afterwards.
    assigned.AddReinfGroup(std::unique_ptr<CReinfGroup>(Group(9)));
    assigned = src;
    EXPECT_EQ(GroupNos(assigned), (std::vector<int>{1}));
    EXPECT_EQ(assigned.GetName(), "src");
}

TEST(KeySection, ModificationTests)
{
    CKeySection a(0.0, 11, "a"), b(0.0, 12, "b");
    // Both flags start at -1, a value that no check expects, so a flag the call failed to write
    // would show up.
    int geo = -1, reinf = -1;
    a.IsModified(&b, &geo, &reinf);
    EXPECT_EQ(geo, 0);  // different types: no geometry change reported
    CKeySection c(a);
    // For type 11, parameter 6 does not count as geometry but parameter 2 does. The second change
    // is made on top of the first, so only parameter 2 can have raised the flag.
    c.SetSpecParam(6, 99);
    a.IsModified(&c, &geo, &reinf);
    EXPECT_EQ(geo, 0);
    c.SetSpecParam(2, 99);
    a.IsModified(&c, &geo, &reinf);
    EXPECT_EQ(geo, 1);
    CKeySection d(a);
    // An extra reinforcement group raises the reinforcement flag only, whereas a changed material
    // set number, tested next, is reported as a geometry change.
    d.AddReinfGroup(std::unique_ptr<CReinfGroup>(Group(1)));
    a.IsModified(&d, &geo, &reinf);
    EXPECT_EQ(geo, 0);
    EXPECT_EQ(reinf, 1);
    CKeySection e(a);
    e.SetMatParNo(4);
    a.IsModified(&e, &geo, &reinf);
    EXPECT_EQ(geo, 1);
}

TEST(KeySection, NavigationAlongTheFlatList)
{
    // Box in one list: outer 1..5 (5 closes on 1), void 6..10 (10 on 6), 11 back on 1.
    CKeySection ks(0.0, 13, "nav");
    const double pts[][2] = {{0, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}, {1, 1}, {1, 2}, {3, 2}, {3, 1}, {1, 1}, {0, 0}};
    double no = 1;
    for (const auto& p : pts)
        ks.AddSectPoint(std::make_unique<CSectPoint>(no++, 1, p[0], p[1]), 1);
    EXPECT_DOUBLE_EQ(ks.GetNextSectPointInList(4)->GetNo(), 5.0);
    // The list does not wrap here: the last point has no successor, unlike in the surface
    // navigation below, which closes each contour.
    EXPECT_EQ(ks.GetNextSectPointInList(11), nullptr);
    EXPECT_DOUBLE_EQ(ks.GetNextNonOverlappingSectPoint(4), 5.0);
    EXPECT_DOUBLE_EQ(ks.GetNextNonOverlappingSectPoint(10), 11.0);
    // An unknown number gives 0 instead of a point number.
    EXPECT_DOUBLE_EQ(ks.GetNextNonOverlappingSectPoint(42), 0.0);
    EXPECT_DOUBLE_EQ(ks.GetNextNonRadiusSectPoint(1), 2.0);
    // Points were added in number order, so the index is the number less one: flat[3] is point 4
    // and flat[9] is point 10.
    auto& flat = *ks.GetSectPointList();
    // Along the outer surface from point 4 the next point is 5 (on 1), from 5 the
    // contour continues at 2; along the void from 10 (on 6) it continues at 7.
    EXPECT_DOUBLE_EQ(ks.GetNextSurfaceSectPoint(flat[3].get())->GetNo(), 5.0);
    EXPECT_DOUBLE_EQ(ks.GetNextSurfaceSectPoint(flat[4].get())->GetNo(), 2.0);
    EXPECT_DOUBLE_EQ(ks.GetNextSurfaceSectPoint(flat[9].get())->GetNo(), 7.0);
    EXPECT_DOUBLE_EQ(ks.GetPrevSurfaceSectPoint(flat[1].get())->GetNo(), 1.0);
    EXPECT_DOUBLE_EQ(ks.GetPrevSurfaceSectPoint(flat[0].get())->GetNo(), 4.0);  // the outer contour closes on 5
    // This point is not an element of the section's list, so it has no neighbour and the answer is
    // null.
    CSectPoint stranger;
    EXPECT_EQ(ks.GetNextSurfaceSectPoint(&stranger), nullptr);
}

TEST(KeySection, StandardOutlines)
{
    struct Row {
        const char* name;
        int type;
        std::vector<double> p;
        size_t flat;      // points in the flat list, radius points included
        size_t radius;    // radius points
        double x1, y1;    // coordinates of point number 1 of polyline 1
    };
    // Types 11 and 12 take their parameters in millimetres, the other shapes in metres, so 400 x
    // 600 and 0.4 x 0.6 share the corner (-0.2, -0.3). A closed contour repeats its first point: a
    // rectangle has 4 + 1 = 5 points, and a circle has 5 plus one radius point for each of its
    // four arcs, 9 in all.
    const Row rows[] = {
        {"rectangle", 3, {0.4, 0.6}, 5, 0, -0.2, -0.3},
        {"massive rectangle", 11, {400, 600}, 5, 0, -0.2, -0.3},
        {"massive box", 11, {400, 600, 50, 50, 100, 100}, 19, 0, -0.2, -0.3},
        {"circle", 2, {1.0, 0.0}, 9, 4, -0.5, 0.0},
        {"ring", 2, {1.0, 0.2}, 19, 8, -0.5, 0.0},
        {"massive ring", 12, {500, 100}, 19, 8, -0.5, 0.0},
        {"hollow rectangle", 4, {1.0, 0.6, 0.1, 0.1}, 11, 0, -0.5, -0.3},
        {"T", 5, {1.0, 0.8, 0.3, 0.2}, 9, 0, -0.15, -0.4},
        {"stiffness symbol", 1, {}, 6, 0, -100, -100},
        {"translation spring", 20, {}, 12, 0, 0, -50},
        {"rotation spring", 21, {}, 9, 2, 0, -50},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKeySection ks(0.0, r.type, r.name);
        for (size_t i = 0; i < r.p.size(); ++i)
            ks.SetSpecParam(static_cast<int>(i), r.p[i]);
        ASSERT_EQ(ks.UpdateKeySection(3), 1);
        EXPECT_EQ(ks.GetSectPointList()->size(), r.flat);
        size_t radius = 0;
        for (const auto& p : *ks.GetSectPointList())
            radius += p->IsRadius() ? 1 : 0;
        EXPECT_EQ(radius, r.radius);
        // The lookup goes through polyline 1, not the flat list, so the row checks both: the
        // counts above come from the flat list and the position from the polyline.
        const CSectPoint* p1 = ks.GetSectPointPtr(1, 1.0);
        ASSERT_NE(p1, nullptr);
        EXPECT_NEAR(p1->GetDeltaX(0), r.x1, 1e-12);
        EXPECT_NEAR(p1->GetDeltaY(0), r.y1, 1e-12);
    }
    CKeySection box(0.0, 11, "box");
    for (int i = 0; i < 6; ++i)
        box.SetSpecParam(i, std::vector<double>{400, 600, 50, 50, 100, 100}[i]);
    box.UpdateKeySection(3);
    // The void corners follow from the wall thicknesses: x = -0.2 + 0.05 = -0.15 for a wall of 50
    // mm, and y = 0.3 - 0.1 = 0.2 for one of 100 mm.
    EXPECT_NEAR(box.GetSectPointPtr(14.0)->GetX(), -0.15, 1e-12);
    EXPECT_NEAR(box.GetSectPointPtr(16.0)->GetY(), 0.2, 1e-12);
    CKeySection ring(0.0, 2, "ring");
    ring.SetSpecParam(0, 1.0);
    ring.SetSpecParam(1, 0.2);
    ring.UpdateKeySection(3);
    // The first nine entries are the outer circle, so index 10 is the first radius point of the
    // inner one. Its size is half the second parameter, 0.2 / 2, and the negative sign makes the
    // arc bulge to the left of its direction.
    EXPECT_DOUBLE_EQ(ring.GetSectPointList()->at(10)->GetR(), -0.1);
    CKeySection sym(0.0, 1, "sym");
    sym.UpdateKeySection(3);
    EXPECT_EQ(sym.GetPolyLineList()->size(), 3u);
    EXPECT_EQ(sym.GetPolyLinePtr(3)->GetType(), 4);
    CKeySection spring(0.0, 21, "spring");
    spring.UpdateKeySection(3);
    // The first polyline of the spring symbol stays open, in contrast to polylines that
    // AddSectPoint creates as closed.
    EXPECT_EQ(spring.GetPolyLinePtr(1)->GetClosed(), 0);
    EXPECT_EQ(spring.GetPolyLinePtr(2)->GetType(), 4);
}

TEST(KeySection, FaceConnectionsSurviveRegeneration)
{
    CKeySection ks(0.0, 3, "r");
    ks.SetSpecParam(0, 0.4);
    ks.SetSpecParam(1, 0.6);
    ks.UpdateKeySection(3);
    // The flag is set on a generated point, and the next update generates the outline anew. It has
    // to be carried over by point number, or the user's face setting would be lost with every
    // change of size.
    ks.GetSectPointPtr(3.0)->SetFaceConnection(1);
    ks.SetSpecParam(0, 0.8);
    ks.UpdateKeySection(3);
    EXPECT_EQ(ks.GetSectPointPtr(3.0)->GetFaceConnection(), 1);
    // The new x of 0.8 / 2 = 0.4 proves that the outline really was regenerated and that the flag
    // did not survive merely because nothing happened.
    EXPECT_NEAR(ks.GetSectPointPtr(3.0)->GetX(), 0.4, 1e-12);
}

TEST(KeySection, EfficientThickness)
{
    struct Row {
        int type;
        std::vector<double> p;
        int face;
        double t;
    };
    // A solid rectangle gives its width for faces 0, 3 and 4, its height for 1 and 2, and -1 for
    // face 5. A box gives the wall at the face. For the circular type a thickness of 100 is
    // returned as it is, 0 means solid and gives the diameter 2 x 500 = 1000, and a negative one
    // gives -1. Type 13 has no such parameters and returns 0.
    const Row rows[] = {{11, {400, 600}, 0, 400},  {11, {400, 600}, 1, 600}, {11, {400, 600}, 2, 600},
                        {11, {400, 600}, 3, 400},  {11, {400, 600}, 4, 400}, {11, {400, 600}, 5, -1.0},
                        {11, {400, 600, 50, 60, 100, 110}, 0, 50}, {11, {400, 600, 50, 60, 100, 110}, 2, 110},
                        {12, {500, 100}, 3, 100},  {12, {500, 0}, 0, 1000},   {12, {500, -1}, 0, -1.0},
                        {13, {}, 0, 0.0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.type << " face " << r.face);
        CKeySection ks(0.0, r.type, "t");
        for (size_t i = 0; i < r.p.size(); ++i)
            ks.SetSpecParam(static_cast<int>(i), r.p[i]);
        ks.UpdateKeySection(3);
        EXPECT_DOUBLE_EQ(ks.GetEfficientThickness(r.face), r.t);
    }
}

TEST(KeySection, ConvertedListReplacesArcs)
{
    CKeySection ks(0.0, 13, "arcs");
    ks.AddSectPoint(std::make_unique<CSectPoint>(1.0, 1, 0.0, 0.0), 1);
    // The fourth constructor argument is the radius. Radius 1 over the chord from (0, 0) to (2, 0)
    // makes a half circle about (1, 0).
    ks.AddSectPoint(std::make_unique<CSectPoint>(-1, 1, 0.0, 1.0, 0.0), 1);
    ks.AddSectPoint(std::make_unique<CSectPoint>(2.0, 1, 2.0, 0.0), 1);
    ks.AddSectPoint(std::make_unique<CSectPoint>(-1, 1, 0.0, 1.0, 0.0), 1);
    ks.AddSectPoint(std::make_unique<CSectPoint>(-1, 1, 0.0, 1.0, 0.0), 1);
    ks.AddSectPoint(std::make_unique<CSectPoint>(3.0, 1, 2.0, 2.0), 1);
    ASSERT_EQ(ks.CalcSectPointCoord(), 1);
    ks.MakeConvSectPointList();
    const auto& conv = *ks.GetConvSectPointList();
    // 1, 17 arc points, 2, then two radius points in a row make no arc: 3.
    ASSERT_EQ(conv.size(), 1u + 17 + 1 + 1);
    // Point 1 is at index 0 and the arc fills 1 to 17, so point 2 follows at 18 and point 3 at 19.
    EXPECT_DOUBLE_EQ(conv[18]->GetNo(), 2.0);
    EXPECT_DOUBLE_EQ(conv[19]->GetNo(), 3.0);
    for (int k = 1; k <= 17; ++k) {
        EXPECT_NEAR(std::hypot(conv[k]->GetX() - 1, conv[k]->GetY()), 1.0, 1e-9);
        EXPECT_LT(conv[k]->GetY(), 0.0);  // a positive radius bulges to the right of 1 -> 2
    }
}

TEST(KeySection, SteelAreas)
{
    CStructure s(2);
    auto bars = std::make_unique<CReinfType>(1, 1);
    s.AddReinfType(std::move(bars));
    auto area = std::make_unique<CReinfType>(2, 3);
    area->SetArea(4000);  // mm² per metre: its bars hold it over the group's length
    s.AddReinfType(std::move(area));
    CKeySection ks(&s);
    CReinfGroup* g1 = Group(1);
    g1->SetReinfTypeNo(1);
    // The last two arguments are the diameter in mm and the number of bars. This group counts 2 +
    // 1 bars of 20 mm, 3 x 314.16 = 942.48 mm², and the single 10 mm bar of group 2 adds 78.54.
    g1->GetReinfList()->push_back(std::make_unique<CReinf>(0, 0, 20, 2));
    g1->GetReinfList()->push_back(std::make_unique<CReinf>(0, 0, 20, 1));
    ks.AddReinfGroup(std::unique_ptr<CReinfGroup>(g1));
    CReinfGroup* g2 = Group(2);
    g2->SetReinfTypeNo(2);
    g2->GetReinfList()->push_back(std::make_unique<CReinf>(0, 0, 10, 1));
    ks.AddReinfGroup(std::unique_ptr<CReinfGroup>(g2));
    CReinfGroup* g3 = Group(3);
    g3->SetReinfTypeNo(9);  // no such type: not counted
    g3->GetReinfList()->push_back(std::make_unique<CReinf>(0, 0, 500, 1));
    ks.AddReinfGroup(std::unique_ptr<CReinfGroup>(g3));
    auto pg = std::make_unique<CPrestGroup>();
    pg->SetNo(1);
    pg->GetPrestList()->push_back(std::make_unique<CPrest>(1, 0.0, 0.0));
    pg->GetPrestList()->back()->SetDiameter(15.2);
    ks.AddPrestGroup(std::move(pg));
    // The totals are worked out by this call, so it comes after all groups have been added. Group
    // 3 with its 500 mm bar would dominate the sum if its missing type were not skipped.
    ks.CalcReinfAndPrestArea(0);
    // Diameters in mm give areas in mm²; an area type counts by its bars like any other.
    EXPECT_NEAR(ks.GetReinfArea(), 3 * kPi * 400 / 4 + kPi * 100 / 4, 1e-9);
    EXPECT_NEAR(ks.GetPrestArea(), 181.4584, 1e-4);  // 15.2² x pi / 4
}

TEST(KeySection, DefaultDesignAreasOfTheBox)
{
    CKeySection box(0.0, 11, "box");
    for (int i = 0; i < 6; ++i)
        box.SetSpecParam(i, std::vector<double>{400, 600, 50, 50, 100, 100}[i]);
    // The outline has to exist before the design areas are made, because the areas refer to its
    // point numbers.
    box.UpdateKeySection(3);
    box.MakeDefaultAreas();
    EXPECT_EQ(box.GetSubAreaList()->size(), 4u);
    EXPECT_EQ(box.GetShearAreaList()->size(), 4u);
    ASSERT_EQ(box.GetTorsionAreaList()->size(), 1u);
    // The index is zero based: position 3 holds the fourth sub area, number 4.
    EXPECT_EQ(box.GetTorsionAreaList()->front()->GetSubAreaNo(3), 4);
    // Sub areas store point numbers, not coordinates; the entry is 16.0 because numbers are
    // doubles.
    EXPECT_DOUBLE_EQ(box.GetSubAreaPtr(2)->GetSectPointArray()[6][0], 16.0);
    CKeySection other(0.0, 1, "x");
    // A type without default areas leaves the lists empty instead of failing.
    other.MakeDefaultAreas();
    EXPECT_TRUE(other.GetSubAreaList()->empty());
}

TEST(KeySection, TendonOffsets)
{
    CKeySection ks(0.0, 13, "t");
    ks.AddSectPoint(std::make_unique<CSectPoint>(7.0, 1, 0.4, 1.2), 1);
    ks.SetCoGX(0.5);
    ks.SetCoGY(0.9);
    double x = 0, y = 0;
    // The offset is added to point 7 and the result is given relative to the centroid: x = 0.4 +
    // 0.1 - 0.5 = 0 and y = 1.2 + 0 - 0.9 = 0.3.
    ASSERT_EQ(ks.TendonCoordByFaceOffset(5, 0.1, 0.0, &x, &y, 7), 1);
    EXPECT_NEAR(x, 0.0, 1e-12);
    EXPECT_NEAR(y, 0.3, 1e-12);
    // When a mode fails, both outputs are overwritten with -99, so a caller that ignores the
    // return value does not keep the previous coordinates.
    for (int mode : {1, 6}) {
        EXPECT_EQ(ks.TendonCoordByFaceOffset(mode, 0.1, 0.0, &x, &y, 7), 0);
        EXPECT_DOUBLE_EQ(x, -99.0);
        EXPECT_DOUBLE_EQ(y, -99.0);
    }
}

// --- point resolution -------------------------------------------------------------------

TEST(SectionPointKinds, ResolveByTheirReferences)
{
    const double c30 = std::cos(kPi / 6), s30 = std::sin(kPi / 6);
    struct Row {
        const char* name;
        // The pointers are raw because an initializer list cannot move unique_ptr elements. Each
        // one is handed to its section exactly once in the loop below.
        std::vector<CSectPoint*> refs;  // points 1.. on polyline 1, then the point under test
        double x, y;
    };
    // In the turned case the line parallel to B->C at a perpendicular distance of 0.5 meets x = 0
    // at y = 0.5 / cos 30 = 0.577, not at 0.5. Kind 5 goes 1.0 along the direction and 0.5 to its
    // left: (0.866 - 0.25, 0.5 + 0.433) = (0.616, 0.933). Kind 6 adds its offsets to the midpoint
    // (1, 2).
    auto rows = std::vector<Row>{
        {"kind 0 takes its offsets", {Kind(9, 0, {}, 0.25, -0.5)}, 0.25, -0.5},
        {"kind 4 without a line pair", {Kind(1, 0, {}, 1, 2), Kind(9, 4, {1, 1}, 0.5, 0.25)}, 1.5, 2.25},
        {"kind 4 on the axes",
         {Kind(1, 0, {}, 2, 3), Kind(2, 0, {}, 0, 0), Kind(3, 0, {}, 1, 0), Kind(4, 0, {}, 0, 1),
          Kind(9, 4, {1, 1, 1, 2, 1, 3, 1, 2, 1, 4}, 0.5, 0.25)},
         2.5, 3.25},
        {"kind 4 with B->C turned by 30 degrees",
         {Kind(1, 0, {}, 0, 0), Kind(2, 0, {}, 0, 0), Kind(3, 0, {}, c30, s30), Kind(4, 0, {}, 0, 1),
          Kind(9, 4, {1, 1, 1, 2, 1, 3, 1, 2, 1, 4}, 0.0, 0.5)},
         // DX 0: the parallel to D->E through A (x = 0); DY 0.5 across B->C.
         0.0, 0.5 / c30},
        {"kind 5 measures along and across B->C",
         {Kind(1, 0, {}, 0, 0), Kind(2, 0, {}, 0, 0), Kind(3, 0, {}, c30, s30),
          Kind(9, 5, {1, 1, 1, 2, 1, 3}, 1.0, 0.5)},
         c30 * 1.0 - s30 * 0.5, s30 * 1.0 + c30 * 0.5},
        {"kind 6 midpoint", {Kind(1, 0, {}, 0, 0), Kind(2, 0, {}, 2, 4), Kind(9, 6, {0, 0, 0, 1, 1, 1, 2}, 0.1, -0.1)},
         1.1, 1.9},
    };
    for (Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKeySection ks(0.0, 13, "k");
        for (CSectPoint* p : r.refs)
            ks.AddSectPoint(std::unique_ptr<CSectPoint>(p), 1);
        ASSERT_EQ(ks.CalcSectPointCoord(), 1) << ks.GetLastMessage();
        const CSectPoint* p = ks.GetSectPointPtr(1, 9.0);
        EXPECT_NEAR(p->GetX(), r.x, 1e-9);
        EXPECT_NEAR(p->GetY(), r.y, 1e-9);
        EXPECT_NEAR(ks.GetSectPointPtr(9.0)->GetX(), r.x, 1e-9);  // the flat copy too
    }
}

TEST(SectionPointKinds, RoadProfilePoints)
{
    // Road points: 0 at (0, 0), 1 at (1, 2), 2 at (3, 1).
    CRoadProfile road;
    road.AddRoadPoint(0.0, 0.0, 0.0);
    road.AddRoadPoint(1.0, 1.0, 2.0);
    road.AddRoadPoint(2.0, 3.0, 1.0);
    // This is the direction of the road line from point 1 to point 2, 2 across and 1 down, about
    // -26.6 degrees.
    const double beta = std::atan2(-1.0, 2.0);
    struct Row {
        const char* name;
        CSectPoint* p;
        double x, y;
    };
    // For kind 1 the vertical at x = 1 + 1 = 2 cuts the road line at 1.5, and 0.1 is added to
    // that. Kind 3 steps 0.2 to the left of the road line at road point 1, which gives about
    // (1.089, 2.179).
    auto rows = std::vector<Row>{
        {"kind 2 offset from a road point", Kind(9, 2, {1}, 0.5, -0.2), 1.5, 1.8},
        {"kind 1 vertical cut with the road line", Kind(9, 1, {1, 1, 2}, 1.0, 0.1), 2.0, 1.5 + 0.1},
        {"kind 3 normal offset from the road line", Kind(9, 3, {1, 1, 2}, 0.0, 0.2), 1.0 - 0.2 * std::sin(beta),
         2.0 + 0.2 * std::cos(beta)},
    };
    for (Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKeySection ks(0.0, 13, "k");
        ks.SetRoadProfile(&road);
        ks.AddSectPoint(std::unique_ptr<CSectPoint>(r.p), 1);
        ASSERT_EQ(ks.CalcSectPointCoord(), 1) << ks.GetLastMessage();
        EXPECT_NEAR(ks.GetSectPointPtr(1, 9.0)->GetX(), r.x, 1e-9);
        EXPECT_NEAR(ks.GetSectPointPtr(1, 9.0)->GetY(), r.y, 1e-9);
    }
    CKeySection missing(0.0, 13, "k");
    missing.SetRoadProfile(&road);
    // Road point 5 is not in the profile. This and the section without any profile must fail
    // rather than fall back to the bare offsets.
    missing.AddSectPoint(std::unique_ptr<CSectPoint>(Kind(9, 2, {5})), 1);
    EXPECT_EQ(missing.CalcSectPointCoord(), 0);
    CKeySection noRoad(0.0, 13, "k");
    noRoad.AddSectPoint(std::unique_ptr<CSectPoint>(Kind(9, 2, {1})), 1);
    EXPECT_EQ(noRoad.CalcSectPointCoord(), 0);
}

TEST(SectionPointKinds, ReferenceCyclesAreRefused)
{
    struct Row {
        const char* name;
        std::vector<CSectPoint*> pts;
    };
    // In the second row the search starts at point 1, which is not itself part of the loop between
    // 2 and 3. Comparing only with the starting point would therefore never end; every point on
    // the current path has to be recognised.
    auto rows = std::vector<Row>{
        {"two points refer to each other",
         {Kind(1, 6, {0, 0, 0, 1, 2, 1, 2}), Kind(2, 6, {0, 0, 0, 1, 1, 1, 1})}},
        {"a cycle reached later: 1 -> 2 -> 3 -> 2",
         {Kind(1, 4, {1, 2}), Kind(2, 4, {1, 3}), Kind(3, 4, {1, 2})}},
        {"a point refers to itself", {Kind(1, 4, {1, 1})}},
    };
    for (Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKeySection ks(0.0, 13, "cycle");
        for (CSectPoint* p : r.pts)
            ks.AddSectPoint(std::unique_ptr<CSectPoint>(p), 1);
        EXPECT_EQ(ks.CalcSectPointCoord(), 0);
        EXPECT_NE(ks.GetLastMessage().find("refers back to itself"), std::string::npos) << ks.GetLastMessage();
        // The full update must report the failure too, not only the direct call to the resolver.
        EXPECT_EQ(ks.UpdateKeySection(0), 0);
    }
}

TEST(SectionPointKinds, MissingReferenceFailsTheUpdate)
{
    CKeySection ks(0.0, 13, "m");
    ks.AddSectPoint(std::unique_ptr<CSectPoint>(Kind(1, 4, {1, 5})), 1);
    EXPECT_EQ(ks.CalcSectPointCoord(), 0);
    EXPECT_EQ(ks.UpdateKeySection(0), 0);
    // The area was never computed, so it keeps its initial 0 after the failed update.
    EXPECT_DOUBLE_EQ(ks.GetSectionArea(), 0.0);
}

TEST(SectionPointKinds, SelectiveUpdatePropagatesAFailedResolution)
{
    CStructure s(2);
    s.AddRefLine(std::make_unique<CRefLine>(0, "container", 1), 0);
    CKeySection ks(&s);
    ks.SetType(13);
    // The number is asked for before each addition, so the five points become 1 to 5. The last one
    // repeats the first position and closes the unit square.
    for (const auto& p : std::vector<std::array<double, 2>>{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}})
        ks.AddSectPoint(std::make_unique<CSectPoint>(ks.GetFirstFreeSectPointNo() * 1.0, 1, p[0], p[1]), 1);
    ASSERT_EQ(ks.Update(1, 0, 0, 0), 1) << ks.GetLastMessage();
    EXPECT_NEAR(ks.GetSectionArea(), 1.0, 1e-12);
    // A point that cannot be resolved: the update fails, nothing is computed from
    // the stale coordinates.
    ks.SetSectionArea(-7);
    // Point 42 does not exist. The area was set to -7 beforehand, a value no computation on this
    // square yields, so finding it unchanged proves that the update stopped before the properties.
    ks.AddSectPoint(std::unique_ptr<CSectPoint>(Kind(9, 4, {1, 42})), 1);
    EXPECT_EQ(ks.Update(1, 0, 0, 0), 0);
    EXPECT_DOUBLE_EQ(ks.GetSectionArea(), -7);
    CKeySection lonely(&s);
    lonely.SetRefLineNo(5);
    EXPECT_EQ(lonely.Update(1, 0, 0, 0), 0);
}

TEST(SectionPointKinds, LineGeometry)
{
    double x = 0, y = 0;
    // All points get number 1 and polyline 1, since these static helpers are tested on coordinates
    // alone.
    auto P = [](double px, double py) { return CSectPoint(1.0, 1, px, py); };
    EXPECT_EQ(CKeySection::CalculateIntersectPoint(P(0, 0), P(0, 1), P(1, 0), P(1, 1), x, y), 0);
    // The directions (1, 1) and (1, 1.000001) are not exactly parallel, yet they are refused:
    // their intersection would lie about a million units away and be dominated by rounding.
    EXPECT_EQ(CKeySection::CalculateIntersectPoint(P(0, 0), P(1, 1), P(0, 1), P(1, 2.000001), x, y), 0);
    ASSERT_EQ(CKeySection::CalculateIntersectPoint(P(0, 0), P(1, 1), P(0, 2), P(2, 0), x, y), 1);
    EXPECT_NEAR(x, 1.0, 1e-12);
    EXPECT_NEAR(y, 1.0, 1e-12);
    // The first two points span the line and the third is projected onto it: (2, 7) drops straight
    // down to (2, 1) on y = 1.
    ASSERT_EQ(CKeySection::CalculateNormalPoint(P(0, 1), P(5, 1), P(2, 7), x, y), 1);
    EXPECT_DOUBLE_EQ(x, 2.0);
    EXPECT_DOUBLE_EQ(y, 1.0);
    ASSERT_EQ(CKeySection::CalculateNormalPoint(P(0, 0), P(1, 1), P(2, 0), x, y), 1);
    EXPECT_NEAR(x, 1.0, 1e-12);
    EXPECT_NEAR(y, 1.0, 1e-12);
    struct Row {
        double a, expected;
    };
    // One turn is added to a negative angle, so -0.5 becomes 5.783. A full positive turn becomes 0
    // but a full negative one becomes 2 pi, so the result can lie at either end of the range.
    for (const Row& r : {Row{-0.5, 5.78318530718}, Row{6.28318530718, 0.0}, Row{-6.28318530718, 6.28318530718},
                         Row{0.000005, 0.000005}}) {
        EXPECT_NEAR(CKeySection::NormalizeAngle(r.a), r.expected, 1e-11);
    }
}

TEST(SectionPointKinds, RadiusPointBetweenWrapsAroundTheList)
{
    CKeySection ks(0.0, 13, "w");
    ks.AddSectPoint(std::make_unique<CSectPoint>(1.0, 1, 0.0, 0.0), 1);
    ks.AddSectPoint(std::make_unique<CSectPoint>(2.0, 1, 1.0, 0.0), 1);
    // The radius point is the last entry, after point 2, so the arc from 2 back to 1 is found only
    // if the search continues past the end of the list.
    ks.AddSectPoint(std::make_unique<CSectPoint>(-1, 1, 0.0, 1.0, 0.0), 1);
    int rev = -1;
    EXPECT_NE(ks.GetRadiusPointBetween(2, 1, rev), nullptr);
    EXPECT_EQ(rev, 0);
    EXPECT_NE(ks.GetRadiusPointBetween(1, 2, rev), nullptr);
    // Asking for the same pair in the opposite order still finds the arc, and rev tells the caller
    // that the radius applies to the reversed direction.
    EXPECT_EQ(rev, 1);
}

TEST(KeySection, ExtentsAndNearestFace)
{
    CKeySection ks(0.0, 13, "e");
    const double pts[][2] = {{0, 0}, {2, 0}, {2, 1}, {0, 1}, {0, 0}};
    double no = 1;
    for (const auto& p : pts)
        ks.AddSectPoint(std::make_unique<CSectPoint>(no++, 1, p[0], p[1]), 1);
    // The extents and the nearest face are tested on the converted list, in which arcs have been
    // replaced by points, so it is made before either query.
    ks.MakeConvSectPointList();
    double h = 0, w = 0, top = 0, bottom = 0, left = 0, right = 0;
    ASSERT_EQ(ks.CalcGeometry(&h, &w, &top, &bottom, &left, &right), 1);
    EXPECT_DOUBLE_EQ(h, 1.0);
    EXPECT_DOUBLE_EQ(w, 2.0);
    EXPECT_DOUBLE_EQ(top, 1.0);
    EXPECT_DOUBLE_EQ(bottom, 0.0);
    EXPECT_DOUBLE_EQ(left, 0.0);
    EXPECT_DOUBLE_EQ(right, 2.0);
    // A missing output pointer makes the call return 0, even though the width pointer is valid.
    EXPECT_EQ(ks.CalcGeometry(nullptr, &w, nullptr, nullptr, nullptr, nullptr), 0);
    // A point just inside the bottom face: that face, at a positive (left-hand) distance.
    double n1 = 0, n2 = 0, d = 0;
    // The contour runs counter-clockwise, so the inside is on the left of each face. The point
    // (1.0, 0.1) is 0.1 from the face between 1 and 2 and farther from the other three.
    ASSERT_EQ(ks.CalcFaceConnection(1.0, 0.1, &n1, &n2, &d), 1);
    EXPECT_DOUBLE_EQ(n1, 1.0);
    EXPECT_DOUBLE_EQ(n2, 2.0);
    EXPECT_NEAR(d, 0.1, 1e-12);
    EXPECT_EQ(CKeySection().CalcFaceConnection(0, 0, &n1, &n2, &d), 0);
}

TEST(SectionPointKinds, RoadAndSectionPointsTogether)
{
    // Road points 1 (1, 2) and 2 (3, 1); section point 1 at (2.5, -1).
    CRoadProfile road;
    road.AddRoadPoint(1.0, 1.0, 2.0);
    road.AddRoadPoint(2.0, 3.0, 1.0);
    struct Row {
        const char* name;
        CSectPoint* p;
        double x, y;
    };
    // Kind 7 gives x = 1 + 0.5 and y = -1 + 0.25. For kind 8 the vertical is at 2.5 + 0.1 = 2.6,
    // where the road line has y = 2 - 0.5 x 1.6 = 1.2, and DY lowers this to 0.9.
    auto rows = std::vector<Row>{
        // Kind 7: X from road point 1 plus DX, Y from section point 1 plus DY.
        {"kind 7", Kind(9, 7, {1, 0, 0, 1, 1}, 0.5, 0.25), 1.5, -0.75},
        // Kind 8: the vertical through section point 1 shifted by DX, cut with the road line.
        {"kind 8", Kind(9, 8, {1, 1, 2, 1, 1}, 0.1, -0.3), 2.6, 2.0 - 0.5 * 1.6 - 0.3},
    };
    for (Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKeySection ks(0.0, 13, "k");
        ks.SetRoadProfile(&road);
        // Both kinds refer to point 1 of polyline 1, so it is part of every section in this loop.
        ks.AddSectPoint(std::unique_ptr<CSectPoint>(Kind(1, 0, {}, 2.5, -1.0)), 1);
        ks.AddSectPoint(std::unique_ptr<CSectPoint>(r.p), 1);
        ASSERT_EQ(ks.CalcSectPointCoord(), 1) << ks.GetLastMessage();
        EXPECT_NEAR(ks.GetSectPointPtr(1, 9.0)->GetX(), r.x, 1e-9);
        EXPECT_NEAR(ks.GetSectPointPtr(1, 9.0)->GetY(), r.y, 1e-9);
    }
}

TEST(KeySection, ArcThroughARadiusPoint)
{
    CKeySection ks(0.0, 13, "bow");
    ks.AddSectPoint(std::make_unique<CSectPoint>(1.0, 1, 0.0, 0.0), 1);
    ks.AddSectPoint(std::make_unique<CSectPoint>(-1, 1, 0.0, -2.0, 0.0), 1);
    ks.AddSectPoint(std::make_unique<CSectPoint>(2.0, 1, 2.0, 0.0), 1);
    double r = 0, cx = 0, cy = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The return value is 0 although the arc is found and the outputs are filled, so it must not
    // be read as a failure. With radius 2 over a chord of 2 the centre lies sqrt(4 - 1) = 1.732
    // from the chord.
    EXPECT_EQ(ks.CalculateBow(ks.GetSectPointList()->at(1).get(), r, cx, cy, x1, y1, x2, y2), 0);
    EXPECT_DOUBLE_EQ(r, -2.0);
    EXPECT_NEAR(cx, 1.0, 1e-12);
    EXPECT_NEAR(cy, -std::sqrt(3.0), 1e-12);
    EXPECT_DOUBLE_EQ(x1, 2.0);  // counter-clockwise about the centre: from (2, 0) to (0, 0)
    EXPECT_DOUBLE_EQ(x2, 0.0);
    // The first point has no arc; the outputs stay as they were.
    r = 7;
    ks.CalculateBow(ks.GetSectPointList()->at(0).get(), r, cx, cy, x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(r, 7.0);
}

// Adding a point replaces the regular point of its number (in its polyline; in the flat list,
// of its polyline too) or appends it. Long outlines are served from an index of numbers: this
// walks a long seeded sequence of additions, radius points, repeated numbers, -0 and 0, and
// changes made beside AddSectPoint (through the list accessors, as the document reader and the
// editors make them), against a plain list rule.
TEST(KeySection, AddSectPointFollowsTheListRuleOnLongOutlines)
{
    struct P {
        int pl;
        double no;
        bool radius;
        // The tag is stored as the x coordinate of the real point. It is the step number, so it
        // shows which addition a surviving point came from.
        double tag;
    };
    std::vector<P> flat;
    std::vector<std::pair<int, std::vector<P>>> lines;  // ascending polyline numbers
    // This is the plain rule the real lists must follow. A radius point is always appended and
    // never replaced; a regular one overwrites the first match in place, or is appended. Because
    // == treats -0 and 0 as equal, the two count as the same number.
    auto add = [](std::vector<P>& list, const P& p, bool byLine) {
        if (!p.radius)
            for (P& q : list)
                if (!q.radius && q.no == p.no && (!byLine || q.pl == p.pl)) {
                    q = p;
                    return;
                }
        list.push_back(p);
    };
    // A polyline that is not known yet is inserted in ascending order. A later insertion may move
    // the vector's elements, so the reference must be used before the next call.
    auto lineOf = [&](int pl) -> std::vector<P>& {
        auto it = lines.begin();
        while (it != lines.end() && it->first < pl)
            ++it;
        if (it == lines.end() || it->first != pl)
            it = lines.insert(it, {pl, {}});
        return it->second;
    };
    auto same = [](const CSectPointList& real, const std::vector<P>& want) {
        if (real.size() != want.size())
            return false;
        for (size_t i = 0; i < want.size(); ++i)
            if (real[i]->GetPLine() != want[i].pl || real[i]->GetNo() != want[i].no ||
                (real[i]->IsRadius() != 0) != want[i].radius || real[i]->GetX() != want[i].tag)
                return false;
        return true;
    };

    CKeySection ks(0.0, 13, "long");
    // The const accessor matters for the comparison after each step: the non-const one hands the
    // list out for change, and calling it every time would disturb the very situation under test.
    const CKeySection& view = ks;  // looks without handing the lists out for change
    unsigned seed = 12345;
    // Unsigned overflow wraps by definition, so the sequence is the same on every platform with
    // 32-bit unsigned and a failing step can be repeated. The upper bits are used because the low
    // bits of such a generator have short periods.
    auto next = [&seed](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int step = 0; step < 1500; ++step) {
        SCOPED_TRACE(step);
        // Of 100 draws, 88 add a point, 3 renumber one, 3 remove one, 2 repeat one, 2 renumber a
        // polyline's point and 2 rebuild the flat list. The many additions let the lists grow
        // despite the removals.
        const unsigned what = next(100);
        if (what < 88) {
            // Braced initialisers are evaluated from left to right, so the draws are taken in a
            // fixed order. With only 150 numbers in two polylines, repeated numbers become
            // frequent.
            P p{1 + int(next(2)), double(next(150)), next(10) == 0, double(step)};
            if (p.no == 0.0 && next(2))
                p.no = -0.0;
            auto sp = std::make_unique<CSectPoint>(p.no, p.pl, p.tag, 0.0);
            // The flag is set before the point is added, because it decides between replacing and
            // appending.
            sp->SetRadiusFlag(p.radius ? 1 : 0);
            ks.AddSectPoint(std::move(sp), 1);
            add(lineOf(p.pl), p, false);
            add(flat, p, true);
        } else if (what < 91 && !flat.empty()) {  // a point renumbered in place
            const size_t k = next(unsigned(flat.size()));
            // Renumbering can produce two points with one number in the same polyline. Only the
            // flat copy changes here, and an index that still knew the old number would send the
            // next addition to the wrong place.
            flat[k].no = double(next(150));
            (*ks.GetSectPointList())[k]->SetNo(flat[k].no);
        } else if (what < 94 && !flat.empty()) {  // a point taken out
            const size_t k = next(unsigned(flat.size()));
            flat.erase(flat.begin() + long(k));
            ks.GetSectPointList()->erase(ks.GetSectPointList()->begin() + long(k));
        } else if (what < 96 && !flat.empty()) {  // an entry repeated, as a stored list may hold it
            const size_t k = next(unsigned(flat.size()));
            flat.push_back(flat[k]);
            // The new point is constructed completely before push_back changes the list, so
            // reading the source element from the same list is sound.
            ks.GetSectPointList()->push_back(std::make_unique<CSectPoint>(*(*view.GetSectPointList())[k]));
        } else if (what < 98) {  // a polyline's point renumbered in place
            auto& line = lineOf(1);
            if (!line.empty()) {
                line.front().no = double(next(150));
                // Only the polyline's own point gets the new number; the flat copy keeps the old
                // one until a rebuild brings them together.
                ks.GetPolyLinePtr(1)->GetSectPointList()->front()->SetNo(line.front().no);
            }
        } else {  // the flat list rebuilt from the polylines
            flat.clear();
            for (const auto& [pl, line] : lines)
                flat.insert(flat.end(), line.begin(), line.end());
            // The rebuild takes the polylines in ascending number, which is why the model keeps
            // them sorted.
            ks.MergeAllPolyLines();
        }
        // The comparison runs after every step, so a wrong list is reported at the change that
        // caused it, with the step in the trace.
        ASSERT_TRUE(same(*view.GetSectPointList(), flat));
        for (const auto& [pl, line] : lines)
            ASSERT_TRUE(same(*static_cast<const CPolyLine*>(ks.GetPolyLinePtr(pl))->GetSectPointList(), line)) << pl;
    }
    EXPECT_GT(flat.size(), 200u) << "the sequence must reach lists long enough to be indexed";
}

// Outlines of thousands of points, numbered as drawings number them (whole numbers, tenths,
// large and negative numbers): every number is found again after the index has grown many
// times, in its polyline and in the flat list, and replacing never adds a point.
TEST(KeySection, LongOutlinesReplaceByNumberAfterGrowth) {
    const struct {
        const char* what;
        double first, step;
    } cases[] = {
        {"whole numbers", 1.0, 1.0},
        {"tenths", 0.1, 0.1},
        {"large numbers", 1.0e6, 1024.0},
        {"negative through zero", -2500.0, 1.0},
    };
    const int n = 5000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CKeySection ks(0.0, 13, "grown");
        // The second round computes each number with the same expression, first + i * step, so it
        // gets the identical double even for tenths, which binary cannot hold exactly.
        for (int line = 1; line <= 2; ++line)
            for (int i = 0; i < n; ++i)
                ks.AddSectPoint(std::make_unique<CSectPoint>(c.first + i * c.step, line, 0.0, 0.0), 1);
        // Only polyline 2 is marked, although polyline 1 uses the same numbers. A match by number
        // alone would hit polyline 1 in the flat list.
        for (int i = 0; i < n; i += 7)  // each a second time, marked
            ks.AddSectPoint(std::make_unique<CSectPoint>(c.first + i * c.step, 2, 1.0, 0.0), 1);
        const CKeySection& view = ks;
        const CSectPointList& flat = *view.GetSectPointList();
        const CSectPointList& line2 = *static_cast<const CPolyLine*>(ks.GetPolyLinePtr(2))->GetSectPointList();
        ASSERT_EQ(flat.size(), 2u * n);
        ASSERT_EQ(line2.size(), size_t(n));
        for (int i = 0; i < n; ++i) {
            const double marked = i % 7 == 0 ? 1.0 : 0.0;
            // All points of polyline 1 were added first, so polyline 2 starts at index n.
            // Replacing keeps positions, which makes the index predictable after the second round.
            ASSERT_EQ(flat[n + i]->GetX(), marked) << i;
            ASSERT_EQ(line2[i]->GetX(), marked) << i;
            ASSERT_EQ(flat[i]->GetX(), 0.0) << i;  // polyline 1 keeps its own points
        }
    }
}

// A station keeps exactly the value "%.3lf" shows, read back: ties of the binary value, signs,
// huge and non-finite values included.
TEST(KeySection, StationKeepsWhatThreeDecimalsShow)
{
    // 0.0625 is exact in binary and lies precisely between two values of three decimals, while
    // 0.0005 is only near such a tie. Multiplying by 1000 and rounding could decide these
    // differently from the formatted text, and 1e300 would not fit an integer.
    const double stations[] = {12.34567, 0.0625,  0.0005,  -0.0005, 2.5e-4,  -0.0,     1.0005,   1234567.8915,
                               1e-300,   1e300,   -1e300,  123.4565, 0.1235,  99999.9995, 7.0,    -3.2105};
    for (double s : stations) {
        SCOPED_TRACE(s);
        CKeySection k;
        k.SetStationNo(s);
        const double expected = std::strtod(vx::Format("%.3lf", s).c_str(), nullptr);
        // Seventeen significant digits identify a double uniquely, and the text also separates -0
        // from 0, which a numeric comparison would treat as equal.
        EXPECT_EQ(vx::Format("%.17g", k.GetStationNo()), vx::Format("%.17g", expected));
    }
    for (double s : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        CKeySection k;
        k.SetStationNo(s);
        // A NaN is not equal to itself, so the values are compared by the text they produce.
        EXPECT_EQ(vx::Format("%.3lf", k.GetStationNo()), vx::Format("%.3lf", s));
    }
}
