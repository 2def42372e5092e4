// Section points, polylines, stress points: constructors, parametric offsets, arcs
// and their converted lists, look-ups and the section frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "geometry/PolyLine.h"
#include "geometry/SectPoint.h"
#include "geometry/StressPoint.h"
#include "platform/MessageBox.h"

namespace {

// Pi cut to eleven decimals. The turned line in the section frame test takes its angle from it,
// which is why that check allows 1e-9 where the untouched angle 0 is held to 1e-12.
constexpr double kPi = 3.14159265359;

// Collects message boxes instead of printing them.
struct BoxCatcher {
    // Texts in the order the boxes came, so back() is the latest; titles and flags are dropped.
    std::vector<std::string> texts;
    // The handler in force before this one, put back by the destructor so that later tests don't
    // call into a dead catcher.
    vx::MessageBoxHandler old;
    BoxCatcher()
    {
        // The handler captures this, so the catcher must stay where it was built, neither copied
        // nor moved, for as long as the handler is installed. Answering IDOK lets the calling code
        // go on as if the box had been closed.
        old = vx::SetMessageBoxHandler([this](const std::string& t, const std::string&, unsigned) {
            texts.push_back(t);
            return vx::IDOK;
        });
    }
    ~BoxCatcher() { vx::SetMessageBoxHandler(old); }
};

CPolyLine Chain(const std::vector<std::array<double, 3>>& pts, int closed)
{
    // Each row: number, x, y; number 0 with y = 0 makes a radius point of radius x.
    CPolyLine pl(1, 1, closed);
    // The number alone selects the kind of point: a row with number 0 passes its second value on
    // as the radius and leaves its third unused. Rows go in list order, which is the order the
    // chain is walked.
    for (const auto& r : pts) {
        if (r[0] == 0)
            pl.AddSectPoint(std::make_unique<CSectPoint>(-1, 1, 0.0, r[1], 0.0));
        else
            pl.AddSectPoint(std::make_unique<CSectPoint>(r[0], 1, r[1], r[2]));
    }
    return pl;
}

}  // namespace

TEST(SectPoint, ConstructorsAndDefaults)
{
    CSectPoint d;
    // A default point has no face connection (-1) and the linear law, type 1, in both directions.
    // GetParaType counts directions from 0 (x) and 1 (y), whereas SetParaData counts them 1 and 2.
    EXPECT_EQ(d.GetFaceConnection(), -1);
    EXPECT_EQ(d.GetParaType(0), 1);
    EXPECT_EQ(d.GetParaType(1), 1);
    // With a number and an int, -1 as the int makes a radius point and 5 an ordinary one.
    EXPECT_EQ(CSectPoint(3.0, -1).IsRadius(), 1);
    EXPECT_EQ(CSectPoint(3.0, 5).IsRadius(), 0);
    // A first argument of -1 turns the fourth argument into the radius and ignores the fifth: 0.75
    // is read back as R while X stays 0. With 0 in its place below, the same 0.75 and 9.0 become x
    // and y.
    CSectPoint r(-1, 2, 4.0, 0.75, 9.0);
    EXPECT_EQ(r.IsRadius(), 1);
    EXPECT_DOUBLE_EQ(r.GetR(), 0.75);
    EXPECT_DOUBLE_EQ(r.GetDeltaR(0), 0.75);
    EXPECT_DOUBLE_EQ(r.GetX(), 0.0);
    CSectPoint o(0, 2, 4.0, 0.75, 9.0);
    EXPECT_EQ(o.IsRadius(), 0);
    EXPECT_DOUBLE_EQ(o.GetX(), 0.75);
    EXPECT_DOUBLE_EQ(o.GetDeltaY(0), 9.0);
    EXPECT_EQ(o.GetPLine(), 2);
    o.SetFaceConnection(3);
    o.SetTemporaryFlag(1);
    o.SetPointName("P");
    CSectPoint copy(o);
    EXPECT_EQ(copy.GetFaceConnection(), 3);
    EXPECT_EQ(copy.GetTemporaryFlag(), 1);
    EXPECT_EQ(copy.GetPointName(), "P");
}

TEST(SectPoint, ParametricOffsetsByLaw)
{
    struct Row {
        const char* name;
        // Direction as SetParaData counts it (1 is x, 2 is y) and the type of the law.
        int xy, type;
        // Coefficients, distance and the offset due. The cubic law adds A*d^3 + B*d^2 + C*d: with
        // 1, 2, 3 and d = 2, 1 + 8 + 8 + 6 = 23. The power law adds A*(d/B)^C: with 2, 4, 0.5 and
        // d = 16, 1 + 2*2 = 5. Linear reads only C.
        double a, b, c, dist, expected;
    };
    // Delta X = 1 and delta Y = 2 throughout.
    const Row rows[] = {
        {"below 1 mm the stored offset", 1, 2, 5, 5, 5, 0.0005, 1.0},
        {"constant", 1, 0, 9, 9, 9, 10, 1.0},
        {"linear", 1, 1, 0, 0, 2, 10, 21.0},
        {"cubic", 1, 2, 1, 2, 3, 2, 1 + 8 + 8 + 6},
        {"power", 1, 3, 2, 4, 0.5, 16, 1 + 2 * 2.0},
        {"power in x rounds to single precision", 1, 3, 1, 3, 0.5, 1, 1 + double(std::pow(float(1.0 / 3.0), 0.5f))},
        {"type 3 in y scales dist/B by e^C", 2, 3, 2, 4, 0.5, 16, 2 + 2 * 4.0 * std::exp(0.5)},
        {"linear in y", 2, 1, 0, 0, -0.5, 4, 0.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The coordinates given here also serve as the stored offsets, the value each law starts
        // from.
        CSectPoint p(1.0, 1, 1.0, 2.0);
        const double data[3] = {r.a, r.b, r.c};
        ASSERT_EQ(p.SetParaData(r.xy, r.type, data), 1);
        const double got = r.xy == 1 ? p.GetDeltaX(r.dist) : p.GetDeltaY(r.dist);
        EXPECT_DOUBLE_EQ(got, r.expected);
    }
}

TEST(SectPoint, PowerLawWithZeroDivisorIsRefused)
{
    CSectPoint p(1.0, 1, 1.0, 2.0);
    // B = 0 would be the divisor in dist/B, so the whole call is turned down with 0 and the law
    // stays at its default type 1, as the next check shows.
    const double data[3] = {2, 0, 0.5};
    EXPECT_EQ(p.SetParaData(2, 3, data), 0);
    EXPECT_EQ(p.GetParaType(1), 1);
    // Set directly, the law still cannot divide by zero: the stored offset stands.
    p.SetParaType(0, 3);
    // The value comes first and the direction, counted from 0, second. B is left at its default.
    p.SetAfactor(2, 0);
    EXPECT_DOUBLE_EQ(p.GetDeltaX(5), 1.0);
    // There is no direction 3, so the call returns 0 although linear law 1 itself is a known type.
    EXPECT_EQ(p.SetParaData(3, 1, data), 0);
}

TEST(SectPoint, UnsupportedLawAndKCoefficientsSayTheyAreNotDone)
{
    // Must exist before the first call that may raise a box, since it only sees boxes raised
    // during its lifetime.
    BoxCatcher boxes;
    CSectPoint p(1.0, 1, 1.0, 2.0);
    p.SetParaType(0, -1);
    // Under 1 mm the stored offset is returned before the law is looked at, so even the
    // unsupported type -1 raises no box. At distance 5 the same offset comes back, this time with
    // a message.
    EXPECT_DOUBLE_EQ(p.GetDeltaX(0.0005), 1.0);
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_DOUBLE_EQ(p.GetDeltaX(5), 1.0);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "ParaType = -1 er ikke implementert (mangler peker til CKeySection)");
    p.SetK(1, 1, 3.0);
    EXPECT_EQ(boxes.texts.back(), "CSectPoint::SetK ikke fullført");
    // The 3.0 handed to SetK was not kept: GetK answers 0 and raises a box of its own.
    EXPECT_DOUBLE_EQ(p.GetK(1, 1), 0.0);
    EXPECT_EQ(boxes.texts.back(), "CSectPoint::GetK ikke fullført");
}

TEST(SectPoint, LinearFactorsTowardsTheNextSection)
{
    CSectPoint p(1.0, 1, 1.0, 2.0), next(1.0, 1, 3.0, 6.0);
    // The factor is the change per unit of length: (3 - 1)/4 = 0.5 in x and (6 - 2)/4 = 1 in y.
    p.CalcParaFactors(&next, 4);
    EXPECT_DOUBLE_EQ(p.GetCfactor(0), 0.5);
    EXPECT_DOUBLE_EQ(p.GetCfactor(1), 1.0);
    // Without a next section the factors are cleared to 0 rather than left from the previous call,
    // so the offsets stay constant along the member.
    p.CalcParaFactors(nullptr, 5);
    EXPECT_DOUBLE_EQ(p.GetCfactor(0), 0.0);
    EXPECT_DOUBLE_EQ(p.GetCfactor(1), 0.0);
    CSectPoint q(1.0, 1, 1.0, 2.0);
    // Only x is made constant; y keeps the linear default. Its factor 7 still survives the call
    // below, where a linear x would have had it overwritten with 1.
    q.SetParaType(0, 0);
    q.SetCfactor(7.0, 1);
    q.CalcParaFactors(&next, 4);
    EXPECT_DOUBLE_EQ(q.GetCfactor(1), 7.0);
    EXPECT_DOUBLE_EQ(q.GetAfactor(), q.GetAfactor(1));
}

TEST(SectPoint, Comparisons)
{
    // The tolerance is 1e-5 per coordinate: b lies just inside it and c just outside.
    CSectPoint a(1.0, 1, 0.0, 0.0), b(2.0, 1, 0.9e-5, 0.0), c(3.0, 1, 1.1e-5, 0.0);
    EXPECT_EQ(a.CompareCoord(&b), 1);
    EXPECT_EQ(a.CompareCoord(&c), 0);
    EXPECT_EQ(a.CompareCoord(nullptr), 0);
    // A null point gives -1, a value no real distance can take.
    EXPECT_DOUBLE_EQ(a.DistanceTo(nullptr), -1.0);
    EXPECT_NEAR(a.DistanceTo(&c), 1.1e-5, 1e-18);
    // Equality is stricter than CompareCoord: b counts as the same place above but is not equal
    // here. The next check shows that number and polyline take no part in it, only the place.
    EXPECT_EQ(a == b, 0);
    EXPECT_EQ(a == CSectPoint(9.0, 2, 0.0, 0.0), 1);
}

TEST(PolyLine, AddReplacesByNumberAndWalksTheChain)
{
    CPolyLine pl = Chain({{1, 0, 0}, {2, 1, 0}, {3, 1, 1}}, 0);
    // Number 2 exists already, so the new point takes over its place in the list: the count stays
    // 3 and index 1 now has x = 5. An unused number, such as 4 below, is appended.
    pl.AddSectPoint(std::make_unique<CSectPoint>(2.0, 1, 5.0, 5.0));
    ASSERT_EQ(pl.GetCount(), 3);
    EXPECT_DOUBLE_EQ(pl.GetSectPointList()->at(1)->GetX(), 5.0);
    pl.AddSectPoint(std::make_unique<CSectPoint>(4.0, 1, 0.0, 1.0));
    EXPECT_DOUBLE_EQ(pl.GetSectPointList()->back()->GetNo(), 4.0);
    EXPECT_EQ(pl.GetNext(4), nullptr);
    EXPECT_EQ(pl.GetPrev(1), nullptr);
    // Closing only changes the answers at the ends: 4 then leads on to 1 and 1 back to 4, where
    // the open chain gave null.
    pl.SetClosed(1);
    EXPECT_DOUBLE_EQ(pl.GetNext(4)->GetNo(), 1.0);
    EXPECT_DOUBLE_EQ(pl.GetPrev(1)->GetNo(), 4.0);
    // Numbers are matched with a tolerance: 1e-6 off still finds point 3, 1e-4 off does not.
    EXPECT_EQ(pl.GetSectPointNo(3.000001), pl.GetSectPointList()->at(2).get());
    EXPECT_EQ(pl.GetSectPointNo(3.0001), nullptr);
    double xmin, xmax, ymin, ymax;
    // The four variables are passed in unset, so an empty polyline has to write all of them.
    CPolyLine().GetMaxMinCoord(xmin, xmax, ymin, ymax);
    EXPECT_EQ(xmin + xmax + ymin + ymax, 0.0);
}

TEST(PolyLine, HalfCircleArcBothSides)
{
    struct Row {
        // The radius with its sign, and the y of the arc's middle.
        double r, midY;
    };
    for (const Row& row : {Row{1.0, -1.0}, Row{-1.0, 1.0}}) {
        SCOPED_TRACE(row.r);
        // The chord is 2 long and so equals 2|R|, which puts the centre at (1, 0) for both signs.
        // The sign then only selects the side: +1 bulges to y = -1, -1 to y = +1.
        CPolyLine pl = Chain({{1, 0, 0}, {0, row.r, 0}, {2, 2, 0}}, 0);
        // Moves the radius point from its initial place to the middle of the arc.
        pl.CalcRadPtCoord();
        const CSectPoint& r = *pl.GetSectPointList()->at(1);
        EXPECT_NEAR(r.GetX(), 1.0, 1e-12);
        EXPECT_NEAR(r.GetY(), row.midY, 1e-12);
        pl.MakeConvSectPointList();
        const auto& conv = *pl.GetConvSectPointList();
        // Half a circle in 18 chords of 10 degrees makes 19 points, both ends included.
        ASSERT_EQ(conv.size(), 19u);
        for (const auto& p : conv) {
            EXPECT_NEAR(std::hypot(p->GetX() - 1.0, p->GetY()), 1.0, 1e-9);
            EXPECT_GE(p->GetY() * row.midY, -1e-9);  // every point on the arc's side
        }
        // Index 9 is the middle of 0..18, where the radius point itself stands; the points put in
        // between are marked as temporary.
        EXPECT_EQ(conv[9]->IsRadius(), 1);
        EXPECT_EQ(conv[1]->GetTemporaryFlag(), 1);
        EXPECT_DOUBLE_EQ(conv.back()->GetX(), 2.0);
        EXPECT_EQ(pl.GetBadArcCount(), 0);
    }
}

TEST(PolyLine, ImpossibleArcIsAStraightChord)
{
    // A chord of 2 cannot span a circle of diameter 0.8, and a radius of 0 has no arc at all. In
    // both cases the radius point falls back to the chord's middle (1, 0).
    for (double r : {0.4, 0.0}) {
        SCOPED_TRACE(r);
        CPolyLine pl = Chain({{1, 0, 0}, {0, r, 0}, {2, 2, 0}}, 0);
        pl.CalcRadPtCoord();
        const CSectPoint& rp = *pl.GetSectPointList()->at(1);
        EXPECT_DOUBLE_EQ(rp.GetX(), 1.0);
        EXPECT_DOUBLE_EQ(rp.GetY(), 0.0);
        pl.MakeConvSectPointList();
        // Only the two end points are left, and the arc is counted once although both calls above
        // met it.
        ASSERT_EQ(pl.GetConvSectPointList()->size(), 2u);
        EXPECT_EQ(pl.GetBadArcCount(), 1);
    }
}

TEST(PolyLine, ArcsWrapAroundAClosedChain)
{
    // A radius point at the head takes the tail as its start.
    CPolyLine head = Chain({{0, 1.0, 0}, {2, 2, 0}, {1, 0, 0}}, 1);
    head.CalcRadPtCoord();
    head.MakeConvSectPointList();
    // The 17 points inside the arc plus points 2 and 1; the tail that starts the arc is not
    // repeated at the front.
    EXPECT_EQ(head.GetConvSectPointList()->size(), 19u);
    // A radius point at the tail ends at a copy of the head.
    CPolyLine tail = Chain({{1, 0, 0}, {2, 2, 0}, {0, 1.0, 0}}, 1);
    tail.CalcRadPtCoord();
    tail.MakeConvSectPointList();
    // Points 1 and 2, the 17 inside the arc and the copy of the head: 20.
    ASSERT_EQ(tail.GetConvSectPointList()->size(), 20u);
    EXPECT_DOUBLE_EQ(tail.GetConvSectPointList()->back()->GetNo(), 1.0);
}

TEST(PolyLine, RadiusPointBetweenTwoPoints)
{
    CPolyLine pl = Chain({{1, 0, 0}, {0, 1.0, 0}, {2, 2, 0}}, 0);
    int dir = -1;
    EXPECT_EQ(pl.GetRadiusPointBetween(1, 2, dir), pl.GetSectPointList()->at(1).get());
    // The direction is 0 when the two numbers are given in list order and 1 when they are given
    // against it; the radius point found is the same.
    EXPECT_EQ(dir, 0);
    EXPECT_EQ(pl.GetRadiusPointBetween(2, 1, dir), pl.GetSectPointList()->at(1).get());
    EXPECT_EQ(dir, 1);
    EXPECT_EQ(pl.GetRadiusPointBetween(1, 7, dir), nullptr);
}

TEST(PolyLine, SlitEntryIsFound)
{
    // Points 2 and 4 share (1, 0), and points 1 and 5 share (0, 0), so the way out over 1, 2, 3 is
    // retraced by 3, 4, 5.
    CPolyLine pl = Chain({{1, 0, 0}, {2, 1, 0}, {3, 1, 1}, {4, 1, 0}, {5, 0, 0}}, 1);
    EXPECT_EQ(pl.IsInOutStart(1), 1);  // A->B comes back as B'->D
    EXPECT_EQ(pl.IsInOutStart(2), 1);  // B->C comes back as C->B'
    EXPECT_EQ(pl.IsInOutStart(3), 0);
    EXPECT_EQ(pl.IsInOutStart(0), 0);
    double rows[4][2] = {};
    // CoPoints takes a position counted from 0, unlike IsInOutStart, which takes a point number:
    // position 1 is point 2. Row 0 holds the count, and the rows after it hold the numbers of the
    // points found, here 2 and 4.
    ASSERT_EQ(pl.CoPoints(1, rows, 4, 0), 1);
    EXPECT_EQ(rows[0][0], 2);
    EXPECT_EQ(rows[2][1], 4);
}

// A table of ten rows takes nine points however many lie at one place; the guard row past the
// table stays untouched.
TEST(PolyLine, CoincidentPointsStopAtTheTableSize) {
    std::vector<std::array<double, 3>> pts;
    for (int i = 1; i <= 12; ++i) pts.push_back({double(i), 0.5, 0.5});
    CPolyLine pl = Chain(pts, 0);
    // One row more than the size passed to CoPoints; the extra one is the guard.
    double rows[11][2] = {};
    rows[10][0] = -7.0;
    ASSERT_EQ(pl.CoPoints(3, rows, 10, 0), 1);
    // Row 0 is taken by the count, which leaves 10 - 1 = 9 rows for points. They fill in list
    // order, and the point asked about is among them.
    EXPECT_EQ(rows[0][0], 9);
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(rows[k][1], k) << k;
    EXPECT_EQ(rows[10][0], -7.0);
    // With no room even for the count, the call returns 0.
    EXPECT_EQ(pl.CoPoints(3, rows, 0, 0), 0);
}

TEST(PolyLine, SectionFrame)
{
    double o[3] = {0, 0, 0}, t[3][3];
    double a[3] = {1, 0, 0}, b[3] = {0, 0, 1};
    // Perpendicular axes along x and z give the identity.
    ASSERT_EQ(CPolyLine::MakeTransMatrix(o, a, b, t), 1);
    const double id[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_DOUBLE_EQ(t[i][j], id[i][j]);
    // These two directions are 45 degrees apart, not at right angles, so no frame is made.
    double b2[3] = {1, 1, 0}, a2[3] = {1, 0, 0};
    EXPECT_EQ(CPolyLine::MakeTransMatrix(o, a2, b2, t), 0);
    CSectPoint p(1.0, 1, 0.0, 1.0), q(2.0, 1, 0.0, 0.0);
    // The distance carries a sign: -1 with the line at angle 0, and +1 once the line is turned
    // half round.
    EXPECT_NEAR(CPolyLine::DistancePointToLine(&p, &q, 0.0), -1.0, 1e-12);
    EXPECT_NEAR(CPolyLine::DistancePointToLine(&p, &q, -kPi), 1.0, 1e-9);
}

TEST(StressPoint, StressesFromSectionForces)
{
    struct Row {
        double s[6], t[6], f[6];
        double sigma, tau, eq;
    };
    // The normal stress adds the products of vector and force, but the sixth enters with a minus:
    // 1*10 - 2*1 = 8. The equivalent stress is sqrt(sigma^2 + 3*tau^2), so a shear of 3 alone
    // gives sqrt(27).
    const Row rows[] = {
        {{0}, {0}, {1, 2, 3, 4, 5, 6}, 0, 0, 0},
        {{1, 0, 0, 0, 0, 2}, {0}, {10, 0, 0, 0, 0, 1}, 8, 0, 8},
        {{0}, {0, 1, 0, 0, 0, 0}, {0, 3, 0, 0, 0, 0}, 0, 3, std::sqrt(27.0)},
    };
    for (const Row& r : rows) {
        CStressPoint sp(1, 0.0, 0.0, 0.0, 0.5, r.s, r.t);
        double out[6];
        ASSERT_EQ(sp.CalcStresses(r.f, out), 1);
        EXPECT_DOUBLE_EQ(out[0], r.sigma);
        EXPECT_DOUBLE_EQ(out[1], r.tau);
        EXPECT_DOUBLE_EQ(out[2], r.eq);
        EXPECT_DOUBLE_EQ(out[3] + out[4] + out[5], 0.0);
    }
    double n[6] = {1, 2, 3, 4, 5, 6}, t[6] = {6, 5, 4, 3, 2, 1};
    auto src = std::make_unique<CStressPoint>(1, 1.0, 2.0, 0.0, 0.25, n, t);
    CStressPoint copy(*src);
    // The source is destroyed before the copy is read, so the copy must own its stress vectors.
    src.reset();
    double n2[6], t2[6];
    copy.GetStressVectors(n2, t2);
    EXPECT_DOUBLE_EQ(n2[5], 6.0);
    EXPECT_DOUBLE_EQ(t2[0], 6.0);
}

namespace {

// A point of a derived kind that counts its destructions: FreeSectPoints must destroy it as
// itself and give its memory back as that of its own size, not as a plain point's.
struct CountedPoint : CSectPoint {
    explicit CountedPoint(int* destroyed) : CSectPoint(1.0, 2.0), m_Destroyed(destroyed) {}
    ~CountedPoint() override { ++*m_Destroyed; }
    // Not owned; the counter must outlive every list that holds the point.
    int* m_Destroyed;
    // Padding that makes the derived point clearly larger than a plain one.
    char m_More[200] = {};
};

}  // namespace

// Lists freed in batches: plain points with and without texts (a text beyond the short-string
// buffer owns memory), derived points and nulls, short lists and lists of several batches.
TEST(SectPointList, FreeSectPointsDestroysEveryPoint) {
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{5}, std::size_t{63}, std::size_t{64},
                          std::size_t{65}, std::size_t{1000}}) {
        SCOPED_TRACE(n);
        int destroyed = 0, derived = 0;
        CSectPointList points;
        for (std::size_t i = 0; i < n; ++i) {
            // Tested first, so an index that fits both patterns becomes a derived point. In a list
            // of 5 that is index 3; a list of 64 has nulls at 5, 34 and 63.
            if (i % 17 == 3) {
                points.push_back(std::make_unique<CountedPoint>(&destroyed));
                ++derived;
            } else if (i % 29 == 5) {
                points.push_back(nullptr);
            } else {
                auto p = std::make_unique<CSectPoint>(double(i), 1, double(i), -double(i));
                if (i % 3 == 0) p->SetPointName(std::string(100, 'a' + char(i % 26)));
                if (i % 5 == 0) p->SetLayerName("layer");
                points.push_back(std::move(p));
            }
        }
        FreeSectPoints(points);
        EXPECT_TRUE(points.empty());
        // Equality catches both a derived point that was skipped and one destroyed twice.
        EXPECT_EQ(destroyed, derived);
        // The memory given back serves new points whole.
        CSectPointList again;
        for (std::size_t i = 0; i < n; ++i) {
            again.push_back(std::make_unique<CSectPoint>(double(i), 2, 1.0, 2.0));
            again.back()->SetSectName(std::string(40, 'x'));
        }
        // Read back only after the whole list is built: had two points been given overlapping
        // memory, the later one would have overwritten the earlier one's number or text.
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_EQ(again[i]->GetNo(), double(i));
            EXPECT_EQ(again[i]->GetSectName(), std::string(40, 'x'));
        }
        FreeSectPoints(again);
        EXPECT_TRUE(again.empty());
    }
}

// The texts and the rarely given values are held apart from the point: set, copied, assigned over
// a point that has them or not, and cleared again, they read back as the plain fields did; -0.0
// stays -0.0 (it prints differently) and an empty text or +0.0 reads as never set.
TEST(SectPoint, RareFieldsReadBackThroughCopiesAndAssignments) {
    // Gives each field its own multiple or suffix, so that two fields mixed up in a copy would
    // show. SetParaType with a text sets a name and leaves the law types alone.
    const auto fill = [](CSectPoint& p, double v, const std::string& text) {
        p.SetLayerName(text), p.SetSectName(text + "s"), p.SetPointName(text + "p"), p.SetParaType(text + "t");
        double geom[10];
        for (int i = 0; i < 10; ++i) geom[i] = v * (i + 1);
        p.SetGeomData(geom);
        p.SetStationNoPt1(v), p.SetStationNoPt2(2 * v), p.SetStationNoPt3(3 * v), p.SetStationNoPt4(4 * v);
        p.SetDevDistance(v), p.SetLDistance(-v), p.SetVAngle(v / 2);
    };
    const auto expectHolds = [](const CSectPoint& p, double v, const std::string& text) {
        EXPECT_EQ(p.GetLayerName(), text);
        EXPECT_EQ(p.GetSectName(), text.empty() ? "s" : text + "s");
        EXPECT_EQ(p.GetPointName(), text.empty() ? "p" : text + "p");
        EXPECT_EQ(p.GetParaType(), text.empty() ? "t" : text + "t");
        double geom[10];
        p.GetGeomData(geom);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(geom[i], v * (i + 1));
            EXPECT_EQ(p.GetGeomValue(i), v * (i + 1));
        }
        EXPECT_EQ(p.GetStationNoPt1(), v);
        EXPECT_EQ(p.GetStationNoPt4(), 4 * v);
        EXPECT_EQ(p.GetDevDistance(), v);
        EXPECT_EQ(p.GetLDistance(), -v);
        EXPECT_EQ(p.GetVAngle(), v / 2);
    };
    const auto expectPlain = [](const CSectPoint& p) {
        EXPECT_EQ(p.GetLayerName() + p.GetSectName() + p.GetPointName() + p.GetParaType(), "");
        double geom[10];
        // Filled with 9 first, so GetGeomData has to write all ten zeros itself even when the
        // point holds no such values.
        std::fill(geom, geom + 10, 9.0);
        p.GetGeomData(geom);
        for (double g : geom) EXPECT_EQ(g, 0.0);
        EXPECT_EQ(p.GetGeomValue(3), 0.0);
        EXPECT_EQ(p.GetStationNoPt2(), 0.0);
        EXPECT_EQ(p.GetDevDistance() + p.GetLDistance() + p.GetVAngle(), 0.0);
    };
    CSectPoint plain(1.0, 2.0);
    expectPlain(plain);
    CSectPoint rich(3.0, 4.0);
    fill(rich, 1.5, "a text longer than the short-string buffer");
    expectHolds(rich, 1.5, "a text longer than the short-string buffer");

    CSectPoint copy(rich);
    expectHolds(copy, 1.5, "a text longer than the short-string buffer");
    // Overwriting the copy must leave the source as it was, which fails if the two share their
    // held values.
    fill(copy, 2.5, "b");  // the copy is its own
    expectHolds(rich, 1.5, "a text longer than the short-string buffer");
    expectHolds(copy, 2.5, "b");
    copy = rich;  // over a point that has them
    expectHolds(copy, 1.5, "a text longer than the short-string buffer");
    copy = plain;  // a point without them clears them
    expectPlain(copy);
    CSectPoint assigned(5.0, 6.0);
    assigned = rich;  // over a point without them
    expectHolds(assigned, 1.5, "a text longer than the short-string buffer");
    // Self-assignment must not release the held values before they are copied from.
    assigned = assigned;
    expectHolds(assigned, 1.5, "a text longer than the short-string buffer");
    fill(assigned, 0.0, "");  // set back to nothing: reads as plain but for the suffixed texts
    expectHolds(assigned, 0.0, "");
    EXPECT_EQ(assigned.GetX(), 3.0);  // the plain fields came with the assignment

    CSectPoint negative(0.0, 0.0);
    // -0.0 == 0.0 is true, so an ordinary comparison cannot tell them apart; the sign bit can.
    negative.SetVAngle(-0.0);
    negative.SetStationNoPt3(-0.0);
    EXPECT_TRUE(std::signbit(negative.GetVAngle()));
    EXPECT_TRUE(std::signbit(negative.GetStationNoPt3()));
    EXPECT_FALSE(std::signbit(negative.GetDevDistance()));
    // Only the first element is -0.0; the other nine are +0.0.
    const double negativeGeom[10] = {-0.0};
    negative.SetGeomData(negativeGeom);
    EXPECT_TRUE(std::signbit(negative.GetGeomValue(0)));
    // A fresh point with nothing else held: a lone -0.0 must be enough for the array to be kept,
    // whereas the point above already had other such values.
    CSectPoint zero(0.0, 0.0);
    zero.SetGeomData(negativeGeom);
    EXPECT_TRUE(std::signbit(zero.GetGeomValue(0)));
}
