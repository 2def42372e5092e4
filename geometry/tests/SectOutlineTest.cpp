// The outline walks and bows the key section and the work section share, checked through both.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "geometry/KeySection.h"
#include "geometry/SectOutline.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "model/Structure.h"

namespace {

// The hollow box 2000 x 1500 (webs 300/250, flanges 250/200): outer ring 1..13, a joint at the
// corner (13 on 1), inner ring 14..18 and the way back 19 (on 1).
std::unique_ptr<CKeySection> Box()
{
    auto k = std::make_unique<CKeySection>();
    k->SetType(11);
    const double p[] = {2000, 1500, 300, 250, 250, 200};
    for (int i = 0; i < 6; ++i)
        k->SetSpecParam(i, p[i]);
    k->RefreshStdProfile();
    return k;
}

std::unique_ptr<CSectPoint> Pt(double no, double x, double y) { return std::make_unique<CSectPoint>(0, 1, no, x, y); }
std::unique_ptr<CSectPoint> Radius(double r) { return std::make_unique<CSectPoint>(-1, 1, 0.0, r, 0.0); }

TEST(SectOutline, SurfaceWalkIsTheSameOnKeyAndWorkSection)
{
    auto key = Box();
    ASSERT_EQ(key->GetSectPointList()->size(), 19u);
    CWorkSection work(nullptr, *key, nullptr);
    struct Row {
        double from;
        int step;
        double to;
    } rows[] = {{12, +1, 13}, {13, +1, 2}, {19, +1, 2}, {17, +1, 18}, {18, +1, 15},
                {1, -1, 12},  {14, -1, 17}, {19, -1, 12}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.from << (r.step > 0 ? " next" : " previous"));
        CSectPoint* kp = key->GetSectPointPtr(r.from);
        CSectPoint* wp = work.GetSectPointPtr(r.from);
        ASSERT_NE(kp, nullptr);
        ASSERT_NE(wp, nullptr);
        CSectPoint* kn = r.step > 0 ? key->GetNextSurfaceSectPoint(kp) : key->GetPrevSurfaceSectPoint(kp);
        CSectPoint* wn = r.step > 0 ? work.GetNextSurfaceSectPoint(wp) : work.GetPrevSurfaceSectPoint(wp);
        ASSERT_NE(kn, nullptr);
        ASSERT_NE(wn, nullptr);
        EXPECT_EQ(kn->GetNo(), r.to);
        EXPECT_EQ(wn->GetNo(), r.to);
    }
}

// A point moved through a pointer (joints made and broken without touching the list) changes the
// walk of both sections alike: the same neighbours from every point, both ways, before and after.
TEST(SectOutline, WalkFollowsMovedPoints)
{
    struct Edit {
        const char* what;
        double no;        // the point moved
        double onto;      // onto this point's spot; 0 moves it 0.3 m to the right
    } edits[] = {{"joint 1 moved off", 1, 0}, {"joint 13 moved off", 13, 0}, {"16 onto 15", 16, 15},
                 {"19 moved off", 19, 0},     {"7 onto 8", 7, 8}};
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        auto key = Box();
        CWorkSection work(nullptr, *key, nullptr);
        auto walkAll = [&]() {
            for (const auto& kp : *key->GetSectPointList()) {
                const double no = kp->GetNo();
                CSectPoint* wp = work.GetSectPointPtr(no);
                for (int step : {+1, -1}) {
                    SCOPED_TRACE(testing::Message() << no << (step > 0 ? " next" : " previous"));
                    CSectPoint* kn = step > 0 ? key->GetNextSurfaceSectPoint(kp.get())
                                              : key->GetPrevSurfaceSectPoint(kp.get());
                    CSectPoint* wn = step > 0 ? work.GetNextSurfaceSectPoint(wp) : work.GetPrevSurfaceSectPoint(wp);
                    ASSERT_EQ(kn == nullptr, wn == nullptr);
                    if (kn) {
                        EXPECT_EQ(kn->GetNo(), wn->GetNo());
                    }
                }
            }
        };
        walkAll();
        for (CSectPoint* p : {key->GetSectPointPtr(e.no), work.GetSectPointPtr(e.no)}) {
            ASSERT_NE(p, nullptr);
            if (e.onto == 0) {
                p->SetX(p->GetX() + 0.3);
            } else {
                const CSectPoint* to = p == key->GetSectPointPtr(e.no) ? key->GetSectPointPtr(e.onto)
                                                                        : work.GetSectPointPtr(e.onto);
                p->SetX(to->GetX());
                p->SetY(to->GetY());
            }
        }
        walkAll();
    }
}

TEST(SectOutline, BowTestAndIntervals)
{
    CWorkSection w;
    CWorkSection::SectPointList pts;
    pts.push_back(Pt(2, 0, 0));
    pts.push_back(Pt(3, 1, 0));
    pts.push_back(Radius(1.0));
    pts.push_back(Pt(4, 2, 1));
    w.SetSectPointList(pts);
    int flag = -1;
    CSectPoint* r = w.BowTest(3, 4, flag);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->IsRadius());
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(w.BowTest(4, 3, flag), nullptr);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(w.GetRadiusBetween(3, 4), r);
    EXPECT_EQ(w.GetRadiusBetween(2, 3), nullptr);
    int a = 0, b = 0;
    EXPECT_EQ(w.GetSectPointsInterval(2, 9, a, b), 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(w.GetSectPointsInterval(3, 4, a, b), 1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(w.GetNextSectPointInList(4), nullptr);
    EXPECT_EQ(w.GetFirstCoordPoint()->GetNo(), 2);
}

struct Bow {
    double sx, sy, ex, ey, r;
};

// The converted outline of S, radius point, E for each class.
template <class Section>
CWorkSection::SectPointList Convert(Section& s, const Bow& b)
{
    CWorkSection::SectPointList pts, out;
    pts.push_back(Pt(1, b.sx, b.sy));
    pts.push_back(Radius(b.r));
    pts.push_back(Pt(2, b.ex, b.ey));
    s.SetSectPointList(pts);
    s.ConvertBows(0, &out);
    return out;
}

TEST(SectOutline, WorkSectionCutsBowsIntoTenDegreeChords)
{
    // Quarter circle: centre (0, 1), 9 chords of 10 degrees from -90 degrees.
    CWorkSection w;
    auto q = Convert(w, {0, 0, 1, 1, 1.0});
    ASSERT_EQ(q.size(), 10u);
    const double deg = 3.14159265359 / 180.0;
    EXPECT_NEAR(q[1]->GetX(), std::cos(-80 * deg), 1e-6);
    EXPECT_NEAR(q[1]->GetY(), 1 + std::sin(-80 * deg), 1e-6);
    EXPECT_NEAR(q[1]->GetX(), 0.173648, 1e-6);
    EXPECT_NEAR(q[1]->GetY(), 0.015192, 1e-6);
    EXPECT_NEAR(q[8]->GetX(), 0.984808, 1e-6);
    EXPECT_NEAR(q[8]->GetY(), 0.826352, 1e-6);
    double r = 0, cx = 0, cy = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    w.CalculateBow((*w.GetSectPointList())[1].get(), &r, &cx, &cy, &x1, &y1, &x2, &y2);
    EXPECT_NEAR(cx, 0.0, 1e-9);
    EXPECT_NEAR(cy, 1.0, 1e-9);

    // Negative radius: centre (1, 0), from 180 degrees downwards.
    auto n = Convert(w, {0, 0, 1, 1, -1.0});
    ASSERT_EQ(n.size(), 10u);
    EXPECT_NEAR(n[1]->GetX(), 1 + std::cos(170 * deg), 1e-6);
    EXPECT_NEAR(n[1]->GetX(), 0.015192, 1e-6);
    EXPECT_NEAR(n[1]->GetY(), 0.173648, 1e-6);
    w.CalculateBow((*w.GetSectPointList())[1].get(), &r, &cx, &cy, &x1, &y1, &x2, &y2);
    EXPECT_NEAR(cx, 1.0, 1e-9);
    EXPECT_NEAR(cy, 0.0, 1e-9);

    // Half circle: 18 chords, 17 new points.
    EXPECT_EQ(Convert(w, {0, 0, 2, 0, 1.0}).size(), 2u + 17u);
}

TEST(SectOutline, KeySectionKeepsEighteenChordsPerBow)
{
    CKeySection k;
    EXPECT_EQ(Convert(k, {0, 0, 1, 1, 1.0}).size(), 2u + 17u);
}

TEST(SectOutline, BowsThatCannotExistAreTakenStraightAndReportedOnce)
{
    CStructure s{2};
    struct Row {
        const char* what;
        Bow bow;
    } rows[] = {{"chord over 2|R|", {0, 0, 3, 0, 1.0}}, {"R = 0", {0, 0, 1, 0, 0.0}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        CWorkSection w(&s, nullptr);
        const int before = s.GetMsgCount();
        auto out = Convert(w, r.bow);
        ASSERT_EQ(out.size(), 2u);
        for (const auto& p : out) {
            EXPECT_TRUE(std::isfinite(p->GetX()));
            EXPECT_TRUE(std::isfinite(p->GetY()));
        }
        EXPECT_EQ(s.GetMsgCount(), before + 1);
        CKeySection k;
        EXPECT_EQ(Convert(k, r.bow).size(), 2u);
        EXPECT_FALSE(k.GetLastMessage().empty());
    }
}

TEST(SectOutline, TwoRadiusPointsInARowMakeNoBow)
{
    CWorkSection w;
    CWorkSection::SectPointList pts, out;
    pts.push_back(Pt(1, 0, 0));
    pts.push_back(Radius(1.0));
    pts.push_back(Radius(1.0));
    pts.push_back(Pt(2, 1, 1));
    w.SetSectPointList(pts);
    w.ConvertBows(0, &out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1]->GetNo(), 2.0);
}

// The positions of the regular points within tol of (x, y), by a pass through the list.
std::vector<int> RegularAtByPass(const CSectPointList& list, double x, double y, double tol)
{
    std::vector<int> positions;
    for (size_t i = 0; i < list.size(); ++i)
        if (!list[i]->IsRadius() && std::fabs(list[i]->GetX() - x) < tol && std::fabs(list[i]->GetY() - y) < tol)
            positions.push_back(static_cast<int>(i));
    return positions;
}

// The index answers every look-up and walk exactly as the pass through the list does: on the box
// (joints and two contours) and on a list whose numbers repeat (the first in list order counts),
// with bows, points 5e-6 apart (within the number and place tolerances of the walks), and after
// the list grew or a point was renumbered.
TEST(SectOutline, IndexAnswersAsThePassThroughTheList)
{
    auto box = Box();
    CSectPointList odd;
    const double pts[][3] = {{1, 0, 0},       {2, 1, 0},   {2, 1, 1},  {3, 0, 1}, {1, 0, 0},   {4, 0.2, 0.2},
                             {5, 0.2 + 5e-6, 0.8}, {6, 0.8, 0.8}, {4, 0.2, 0.2}, {7, 0.2, 0.2}, {1.000004, 0, 0}};
    for (const auto& p : pts) {
        odd.push_back(Pt(p[0], p[1], p[2]));
        if (p[0] == 3)
            odd.push_back(Radius(-2.0));
    }
    auto compare = [](const CSectPointList& list) {
        const outline::PointIndex index(list);
        ASSERT_TRUE(index.Fits(list));
        for (const auto& p : list) {
            const double no = p->GetNo();
            SCOPED_TRACE(testing::Message() << "point " << no);
            EXPECT_EQ(outline::PointNo(list, no, &index), outline::PointNo(list, no));
            EXPECT_EQ(outline::PointNo(list, no + 6e-6, &index), outline::PointNo(list, no + 6e-6));
            EXPECT_EQ(outline::NextInList(list, no, &index), outline::NextInList(list, no));
            for (bool radius : {true, false})
                EXPECT_EQ(outline::NextAway(list, no, radius, &index), outline::NextAway(list, no, radius));
            for (int n : {1, 2, 3})
                EXPECT_EQ(outline::CheckPoint(list, p.get(), n, &index), outline::CheckPoint(list, p.get(), n));
            for (int step : {+1, -1})
                EXPECT_EQ(outline::SurfaceNeighbour(list, p.get(), step, &index),
                          outline::SurfaceNeighbour(list, p.get(), step));
        }
        EXPECT_EQ(outline::PointNo(list, 99, &index), nullptr);
        std::vector<int> found;
        for (const auto& p : list)
            for (double tol : {1e-5, 5e-6, 3e-5}) {
                index.RegularAt(p->GetX(), p->GetY(), tol, found);
                EXPECT_EQ(found, RegularAtByPass(list, p->GetX(), p->GetY(), tol)) << p->GetNo() << " within " << tol;
            }
    };
    {
        SCOPED_TRACE("box");
        compare(*box->GetSectPointList());
    }
    {
        SCOPED_TRACE("repeated numbers");
        compare(odd);
    }
    const outline::PointIndex before(odd);
    odd.push_back(Pt(8, 0.5, 0.5));
    EXPECT_FALSE(before.Fits(odd));
    odd[1]->SetNo(9);
    {
        SCOPED_TRACE("grown and renumbered");
        compare(odd);
    }
}

// The points at a place come out as the pass through the list finds them, in list order, where
// the place's tolerance straddles the index's buckets (points just inside and just outside 1e-5,
// on both sides of a bucket's edge), for places far out, undefined or infinite, and for a radius
// point standing at the place.
TEST(SectOutline, IndexFindsThePointsAtAPlaceAsThePass)
{
    const double edge = 7 * 1e-5;  // a bucket's edge
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    const double xs[] = {0.0,         edge,       edge - 1e-5, edge + 9.999e-6, edge - 9.999e-6, std::nextafter(edge, 0.0),
                         -edge,       3e13,       -3e13,       3e13 + 0.0625,   1e300,           inf,
                         -inf,        nan,        1e-12,       -1e-12};
    CSectPointList list;
    double no = 1;
    for (double x : xs)
        for (double y : {0.0, edge, nan, 1e300})
            list.push_back(Pt(no++, x, y));
    list.push_back(Radius(2.0));
    list.back()->SetX(edge);
    list.back()->SetY(edge);
    list.push_back(Pt(no++, 0.0, 0.0));
    const outline::PointIndex index(list);
    std::vector<int> found;
    for (double x : xs)
        for (double y : {0.0, edge, edge + 1e-5, nan, 1e300})
            for (double tol : {1e-5, 2e-5, 1e-3}) {
                index.RegularAt(x, y, tol, found);
                EXPECT_EQ(found, RegularAtByPass(list, x, y, tol)) << x << ", " << y << " within " << tol;
            }
}

// The work section keeps its index between calls: a walk that goes on from the point the last
// step returned trusts it, any other step sees points renumbered or moved since, and an Update
// starts afresh.
TEST(SectOutline, WorkSectionIndexFollowsEdits)
{
    auto key = Box();
    CWorkSection work(nullptr, *key, nullptr);
    EXPECT_EQ(work.GetSectPointPtr(13)->GetNo(), 13);
    // Renumbered point 13 becomes 30: found by its new number, no longer by the old.
    work.GetSectPointPtr(13)->SetNo(30);
    CSectPoint* first = work.GetFirstCoordPoint();
    work.GetNextSurfaceSectPoint(first);  // a step that checks the points
    EXPECT_NE(work.GetSectPointPtr(30), nullptr);
    EXPECT_EQ(work.GetSectPointPtr(13), nullptr);
    // A point appended: the list changed shape.
    work.GetSectPointList()->push_back(Pt(40, 5, 5));
    EXPECT_NE(work.GetSectPointPtr(40), nullptr);
    // Renumbered and updated.
    work.GetSectPointPtr(40)->SetNo(41);
    work.Update(1);
    EXPECT_NE(work.GetSectPointPtr(41), nullptr);
    EXPECT_EQ(work.GetSectPointPtr(40), nullptr);
}

}  // namespace
