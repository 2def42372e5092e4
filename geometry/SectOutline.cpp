// Walks and bows of a section outline (see geometry/SectOutline.h).
#include "geometry/SectOutline.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>

#include "geometry/PolyLine.h"
#include "platform/Format.h"
#include "platform/MathConst.h"

namespace outline {

namespace {

// The test is a square box, strict on each axis: two points may be almost 1.4 tol apart and still
// match. An undefined coordinate compares false, so such a point matches nothing, not even itself.
bool SamePos(const CSectPoint& a, double x, double y, double tol)
{
    return std::fabs(a.GetX() - x) < tol && std::fabs(a.GetY() - y) < tol;
}

}  // namespace

// The list keeps ownership of the point returned. An index passed in must have been built on this
// same list, because its positions are used to subscript it directly.
CSectPoint* PointNo(const CSectPointList& list, double no, const PointIndex* index)
{
    if (index) {
        const int at = index->FirstNo(no);
        return at < 0 ? nullptr : list[at].get();
    }
    for (const auto& p : list)
        if (std::fabs(p->GetNo() - no) < kNoTol)
            return p.get();
    return nullptr;
}

// The successor is taken by list order alone: it may be a radius point or lie on the same spot,
// and the last point does not wrap to the first.
CSectPoint* NextInList(const CSectPointList& list, double no, const PointIndex* index)
{
    if (index) {
        const int at = index->FirstNo(no);
        return (at < 0 || at + 1 >= static_cast<int>(list.size())) ? nullptr : list[at + 1].get();
    }
    for (size_t i = 0; i < list.size(); ++i)
        if (std::fabs(list[i]->GetNo() - no) < kNoTol)
            return i + 1 < list.size() ? list[i + 1].get() : nullptr;
    return nullptr;
}

// A listed p matches itself, so n = 2 asks whether another regular point shares its spot. That is
// how SurfaceNeighbour recognises the ends of a joint. The tolerance here is kNoTol, ten times
// wider than the kPosTol used while walking.
int CheckPoint(const CSectPointList& list, const CSectPoint* p, int n, const PointIndex* index)
{
    if (!p || p->IsRadius())
        return 0;
    // No kind check is needed on this path, since the index files only regular points by spot.
    if (index)
        return index->CountAt(p->GetX(), p->GetY(), kNoTol) >= n ? 1 : 0;
    int count = 0;
    for (const auto& q : list)
        if (!q->IsRadius() && SamePos(*q, p->GetX(), p->GetY(), kNoTol))
            ++count;
    return count >= n ? 1 : 0;
}

// A contour is closed by repeating its first point; where contours are joined (the repeated
// point is shared by the next contour) the walk jumps over the joint to stay on p's contour.
CSectPoint* SurfaceNeighbour(const CSectPointList& list, const CSectPoint* p, int step, const PointIndex* index)
{
    // Works in three stages: a start at the end of the list is moved back to the beginning of its
    // contour, a start at a joint is moved to the copy of its spot from which its own contour goes
    // on, and then the first entry off the spot is returned. The point is located by address, so a
    // copy with equal coordinates gives null.
    const int n = static_cast<int>(list.size());
    int at = -1;
    if (index)
        at = index->PositionOf(p);
    else
        for (int i = 0; i < n; ++i)
            if (list[i].get() == p)
                at = i;
    if (at < 0)
        return nullptr;
    const double x0 = p->GetX(), y0 = p->GetY();
    auto here = [&](int i) { return SamePos(*list[i], x0, y0, kPosTol); };
    const int endIdx = step > 0 ? n - 1 : 0;    // the point at which the walk would leave the list
    const int headIdx = step > 0 ? 0 : n - 1;   // where a wrapped walk resumes
    int ref = at;
    if (at == endIdx) {
        // Find where this contour starts: walk back against the direction.
        bool passedOther = false;
        int found = -1;
        // Copies of the spot next to the start do not count; the walk must first meet a regular
        // point elsewhere. For a ring A B C D A at 0 to 4, started at 4 with step +1, D sets
        // passedOther and the A at 0 is found, so the neighbour becomes B.
        for (int i = at; i != headIdx - step; i -= step) {
            const CSectPoint& q = *list[i];
            if (!passedOther) {
                if (!q.IsRadius() && !here(i))
                    passedOther = true;
                continue;
            }
            if (!q.IsRadius() && here(i)) {
                found = i;
                break;
            }
        }
        // With no earlier copy the contour is taken to begin at the far end of the list.
        ref = found >= 0 ? found : headIdx;
    }
    const int nextIdx = (ref == endIdx) ? headIdx : ref + step;
    // Both ends of a joint occur at least twice, so a doubled point followed by another doubled
    // point means the next edge is the joint. Take A B C D A E F G E A at 0 to 9, step +1, from
    // the A at 4: next is E at 5, the search starts at 7 and finds A at 9. That is the list end,
    // so ref becomes 0 and B is returned instead of E.
    if (CheckPoint(list, list[ref].get(), 2, index) && CheckPoint(list, list[nextIdx].get(), 2, index)) {
        // The second modulo keeps the result in 0 to n - 1 for backward steps too, where % alone
        // would give a negative position.
        auto wrap = [&](int i) { return ((i % n) + n) % n; };
        int i = wrap(nextIdx + 2 * step);
        int found = -1;
        if (index)
            found = index->FirstAtFrom(x0, y0, kPosTol, i, step, ref);
        else
            for (int guard = 0; guard < n; ++guard, i = wrap(i + step)) {
                // Back at the start without meeting another copy: the contour has no continuation.
                // The indexed search reports the same case as -1, because ref is its stop.
                if (i == ref)
                    return nullptr;
                if (!list[i]->IsRadius() && here(i)) {
                    found = i;
                    break;
                }
            }
        if (found < 0)
            return nullptr;
        // Nothing follows the end position in the walking direction, so a copy found there is
        // replaced by the head, where the walk can go on.
        ref = (found == endIdx) ? headIdx : found;
    }
    // A radius point is returned as soon as it is met, wherever it lies, because it stands for the
    // arc that leaves the spot. This last walk does not wrap.
    for (int i = ref + step; i >= 0 && i < n; i += step) {
        if (list[i]->IsRadius() || !here(i))
            return list[i].get();
    }
    return nullptr;
}

double NextAway(const CSectPointList& list, double no, bool radiusCounts, const PointIndex* index)
{
    const size_t n = list.size();
    size_t i = 0;
    if (index) {
        const int at = index->FirstNo(no);
        // A missing number becomes n, the same value the plain search ends with, so one test below
        // serves both.
        i = at < 0 ? n : static_cast<size_t>(at);
    } else {
        while (i < n && std::fabs(list[i]->GetNo() - no) >= kNoTol)
            ++i;
    }
    if (i == n)
        return 0.0;
    const double x0 = list[i]->GetX(), y0 = list[i]->GetY();
    // Only a start at the last position wraps to the front; from anywhere else the search ends
    // with the list.
    for (size_t j = (i + 1 == n) ? 0 : i + 1; j < n; ++j) {
        // Reached only after wrapping, when every other point has been passed. It also ends the
        // search in a list of one point.
        if (j == i)
            return 0.0;
        const CSectPoint& q = *list[j];
        if (q.IsRadius()) {
            if (radiusCounts)
                return q.GetNo();
            continue;
        }
        if (!SamePos(q, x0, y0, kPosTol))
            return q.GetNo();
    }
    return 0.0;
}

int Bow(const CSectPointList& list, const CSectPoint* point, double& r, double& cx, double& cy, double& x1,
        double& y1, double& x2, double& y2)
{
    // The radius point is matched by address, and its list neighbours are taken as the arc's ends.
    // The outputs are written only after every test has passed, so a caller may keep earlier
    // values on 0.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        if (list[i].get() != point)
            continue;
        if (i == 0 || i + 1 >= n)
            return 0;
        const CSectPoint& p = *list[i - 1];
        const CSectPoint& q = *list[i + 1];
        const double c = std::hypot(q.GetX() - p.GetX(), q.GetY() - p.GetY());
        const double rad = point->GetR();
        if (!ArcSpansChord(c, rad))
            return 0;
        double ratio = c / (2 * rad);
        // Rounding can push the ratio of a half circle just past 1 in size, where acos would give
        // an undefined result.
        ratio = ratio > 1.0 ? 1.0 : (ratio < -1.0 ? -1.0 : ratio);
        const double alpha = std::atan2(q.GetY() - p.GetY(), q.GetX() - p.GetX());
        // h is the angle between the chord and the line from p to the centre. For p (0,0), q (6,0)
        // and radius 5 the ratio is 0.6 and the centre (3,4), left of the chord. Radius -5 gives
        // ratio -0.6 and the centre (3,-4).
        const double h = std::acos(ratio);
        r = rad;
        cx = p.GetX() + rad * std::cos(alpha + h);
        cy = p.GetY() + rad * std::sin(alpha + h);
        if (rad >= 0) {
            x1 = p.GetX(), y1 = p.GetY(), x2 = q.GetX(), y2 = q.GetY();
        } else {
            // Exchanging the ends makes the arc run counter-clockwise from start to end for either
            // sign of the radius.
            x1 = q.GetX(), y1 = q.GetY(), x2 = p.GetX(), y2 = p.GetY();
        }
        return 1;
    }
    return 0;
}

int BowOfChord(double xa, double ya, double xb, double yb, double rad, double& cx, double& cy, double& x1,
               double& y1, double& x2, double& y2)
{
    const double c = std::hypot(xb - xa, yb - ya);
    // Written as a negated >= so that an undefined radius or chord is refused as well. A chord of
    // exactly 2|rad| passes and puts the centre at its midpoint.
    if (rad == 0.0 || !(std::fabs(2.0 * rad) >= c))
        return 0;
    double ratio = c / (2 * rad);
    ratio = ratio > 1.0 ? 1.0 : (ratio < -1.0 ? -1.0 : ratio);
    const double alpha = std::atan2(yb - ya, xb - xa);
    const double h = std::acos(ratio);
    cx = xa + rad * std::cos(alpha + h);
    cy = ya + rad * std::sin(alpha + h);
    if (rad >= 0) {
        x1 = xa, y1 = ya, x2 = xb, y2 = yb;
    } else {
        x1 = xb, y1 = yb, x2 = xa, y2 = ya;
    }
    return 1;
}

namespace {

// The walk ConvertBows makes: `keep(point)` for every point it copies, `chord(x, y, start)` for
// every chord point of a bow (start: the bow's first point). Returns the number of bows taken
// straight.
template <class Keep, class Chord>
int WalkBows(const CSectPointList& in, BowRule rule, std::vector<std::string>* messages, Keep keep, Chord chord) {
    // Radius points at the head have no arc start and are dropped. From then on in[i - 1] is a
    // regular point already handed to keep whenever the loop begins a round; the bow branch relies
    // on this for its start point.
    const size_t n = in.size();
    size_t i = 0;
    while (i < n && in[i]->IsRadius())
        ++i;
    if (i == n)
        return 0;
    int bad = 0;
    keep(*in[i]);
    ++i;
    while (i < n) {
        const CSectPoint& cur = *in[i];
        if (!cur.IsRadius()) {
            keep(cur);
            ++i;
            continue;
        }
        if (i + 1 >= n)
            break;  // a radius point at the tail has no arc end
        if (in[i + 1]->IsRadius()) {
            // Radius points in a row make no arc: skip them all.
            while (i < n && in[i]->IsRadius())
                ++i;
            if (i < n) {
                keep(*in[i]);
                ++i;
            }
            continue;
        }
        const CSectPoint& a = *in[i - 1];
        const CSectPoint& b = *in[i + 1];
        const double R = cur.GetR();
        const double c = std::hypot(b.GetX() - a.GetX(), b.GetY() - a.GetY());
        // A refused bow only leaves out its chord points: both its ends are still kept, so the
        // outline stays connected.
        if (!ArcSpansChord(c, R)) {
            ++bad;
            if (messages)
                messages->push_back(vx::Format(
                    "Section point %g: radius %g cannot span a chord of %g m; the edge is taken straight.",
                    b.GetNo(), R, c));
        } else {
            const double theta = std::atan2(b.GetY() - a.GetY(), b.GetX() - a.GetX());
            double ratio = c / (2 * R);
            ratio = ratio > 1.0 ? 1.0 : (ratio < -1.0 ? -1.0 : ratio);
            const double alpha = std::acos(ratio);
            const double cx = a.GetX() + R * std::cos(theta + alpha);
            const double cy = a.GetY() + R * std::sin(theta + alpha);
            // The signed sweep from a to b, which comes to pi - 2 alpha. A chord of 6 with R = 5
            // gives alpha 0.927 and s = 1.287, counter-clockwise; R = -5 gives alpha 2.214 and s =
            // -1.287, clockwise. The size never exceeds half a circle.
            const double s = (vx::kPi - (alpha + vx::kHalfPi)) * 2;
            int chords = rule.fixedChords;
            if (chords <= 0) {
                // The quotient is truncated: a sweep of 1.287 gives 7.37, hence 7 chords and 6
                // points between the ends.
                chords = static_cast<int>(std::fabs(s / kChordStep));
                if (chords < 2)
                    chords = 2;
            }
            const double phi0 = std::atan2(a.GetY() - cy, a.GetX() - cx);
            // phi0 already points from the centre to a, and the sign of the radius is carried by
            // s, so the size alone is wanted here. A negative radius would put the points on the
            // opposite side of the centre.
            const double ar = std::fabs(R);
            // k runs from 1 to chords - 1 because the arc's ends are kept from the list itself,
            // free of rounding from the sine and cosine.
            for (int k = 1; k < chords; ++k)
                chord(cx + ar * std::cos(phi0 + k * s / chords), cy + ar * std::sin(phi0 + k * s / chords), a);
        }
        keep(b);
        // Steps over the radius point and its end b. As b is now in[i - 1], it can start another
        // bow straight away.
        i += 2;
    }
    return bad;
}

}  // namespace

// The input and output must be different lists, since the output is emptied before the input is
// read. The output owns new copies, so pointers into the input do not refer to it. A null output
// returns 0 without checking any bow or adding a message.
int ConvertBows(const CSectPointList& in, CSectPointList* out, BowRule rule, std::vector<std::string>* messages) {
    if (!out) return 0;
    out->clear();
    out->reserve(in.size());
    return WalkBows(
        in, rule, messages, [out](const CSectPoint& p) { out->push_back(std::make_unique<CSectPoint>(p)); },
        [out, rule](double x, double y, const CSectPoint& start) {
            auto p = std::make_unique<CSectPoint>(x, y);
            // Only chord points are tagged here; copied regular points keep what their copy
            // constructor gave them.
            if (rule.tagContour) {
                p->SetPLine(start.GetPLine());
                p->SetTemporaryFlag(1);
            }
            out->push_back(std::move(p));
        });
}

// Shares WalkBows with ConvertBows, which keeps their order, messages and count in step. The
// rule's tagContour has no effect, as no point is made.
int ForEachBowPoint(const CSectPointList& in, BowRule rule, std::vector<std::string>* messages,
                    const std::function<void(double x, double y)>& visit) {
    return WalkBows(
        in, rule, messages, [&visit](const CSectPoint& p) { visit(p.GetX(), p.GetY()); },
        [&visit](double x, double y, const CSectPoint&) { visit(x, y); });
}

// --- the index ----------------------------------------------------------------------------------

namespace {

// Buckets of width kNoTol: values within kNoTol of each other fall into the same or a
// neighbouring bucket. Far and undefined values share the end buckets; every candidate is
// checked exactly, so a shared bucket costs time, never a wrong answer.
long long Bucket(double v)
{
    // floor, unlike truncation, keeps the buckets on both sides of zero equally wide. The negated
    // comparison below also catches undefined values, and the limits of 4e18 keep the cast within
    // the range of long long.
    const double b = std::floor(v / kNoTol);
    if (!(b > -4e18))
        return std::numeric_limits<long long>::min();
    if (!(b < 4e18))
        return std::numeric_limits<long long>::max();
    return static_cast<long long>(b);
}

}  // namespace

// The index keeps the list's address and reads the points through it later, so the list must
// outlive the index. Storage, length and end pointers are remembered only to let Fits notice a
// change cheaply.
PointIndex::PointIndex(const CSectPointList& list) : m_List(&list), m_Data(list.data()), m_Size(list.size())
{
    if (!list.empty()) {
        m_Front = list.front().get();
        m_Back = list.back().get();
    }
    m_Snapshot.reserve(list.size());
    for (const auto& p : list)
        m_Snapshot.push_back({p->GetNo(), p->GetX(), p->GetY(), double(p->IsRadius())});
    m_Position.reserve(list.size());
    // Filling in list order makes the positions in each bucket ascend, which FirstNo depends on to
    // stop at its first match.
    for (size_t i = 0; i < list.size(); ++i) {
        const CSectPoint* p = list[i].get();
        m_Position.emplace(p, static_cast<int>(i));
        m_ByNo[Bucket(p->GetNo())].push_back(static_cast<int>(i));
        if (!p->IsRadius())
            m_BySpot[{Bucket(p->GetX()), Bucket(p->GetY())}].push_back(static_cast<int>(i));
    }
}

// Call it only after Fits has succeeded, because it subscripts the list up to the remembered
// length. The comparison is exact, so the smallest move counts, and a point with an undefined
// value never fits. The size of a radius is not compared; no look-up here uses it.
bool PointIndex::PointsFit() const
{
    for (size_t i = 0; i < m_Size; ++i) {
        const CSectPoint& p = *(*m_List)[i];
        const std::array<double, 4> now = {p.GetNo(), p.GetX(), p.GetY(), double(p.IsRadius())};
        if (now != m_Snapshot[i])
            return false;
    }
    return true;
}

int PointIndex::PositionOf(const CSectPoint* p) const
{
    const auto it = m_Position.find(p);
    return it == m_Position.end() ? -1 : it->second;
}

// Two numbers within the tolerance can fall on either side of a bucket limit: 2.999999 and
// 3.000004 lie in neighbouring buckets. So three buckets are searched, and the lowest position
// among their first matches is the first in list order.
int PointIndex::FirstNo(double no) const
{
    int first = -1;
    const long long b = Bucket(no);
    for (long long k : {b - 1, b, b + 1}) {
        if ((k == b - 1 && b == std::numeric_limits<long long>::min()) ||
            (k == b + 1 && b == std::numeric_limits<long long>::max()))
            continue;
        const auto it = m_ByNo.find(k);
        if (it == m_ByNo.end())
            continue;
        for (int i : it->second)
            if (std::fabs((*m_List)[i]->GetNo() - no) < kNoTol) {
                if (first < 0 || i < first)
                    first = i;
                break;  // positions ascend within a bucket
            }
    }
    return first;
}

// Offers the candidates from the nine cells around the place, which is enough for tolerances up to
// kNoTol. They come cell by cell, not in list order, so a caller must test the distance itself and
// must not rely on the order.
template <class F>
void PointIndex::ForEachNear(double x, double y, F&& f) const
{
    const long long bx = Bucket(x), by = Bucket(y);
    for (long long dx = -1; dx <= 1; ++dx)
        for (long long dy = -1; dy <= 1; ++dy) {
            // The end buckets have no outer neighbours.
            if ((dx < 0 && bx == std::numeric_limits<long long>::min()) ||
                (dx > 0 && bx == std::numeric_limits<long long>::max()) ||
                (dy < 0 && by == std::numeric_limits<long long>::min()) ||
                (dy > 0 && by == std::numeric_limits<long long>::max()))
                continue;
            const auto it = m_BySpot.find({bx + dx, by + dy});
            if (it != m_BySpot.end())
                for (int i : it->second)
                    f(i);
        }
}

int PointIndex::CountAt(double x, double y, double tol) const
{
    int count = 0;
    ForEachNear(x, y, [&](int i) {
        if (SamePos(*(*m_List)[i], x, y, tol))
            ++count;
    });
    return count;
}

int PointIndex::FirstAtFrom(double x, double y, double tol, int start, int step, int stop) const
{
    const long long n = static_cast<long long>(m_Size);
    // Steps from `start` to position i going by `step` round the list.
    auto steps = [&](int i) { return (((static_cast<long long>(i) - start) * step) % n + n) % n; };
    const long long limit = steps(stop);
    int best = -1;
    // Starting from the steps to stop means only a point strictly before it can win; when start
    // and stop coincide, nothing can.
    long long bestSteps = limit;
    ForEachNear(x, y, [&](int i) {
        if (SamePos(*(*m_List)[i], x, y, tol) && steps(i) < bestSteps) {
            best = i;
            bestSteps = steps(i);
        }
    });
    return best;
}

void PointIndex::RegularAt(double x, double y, double tol, std::vector<int>& positions) const
{
    positions.clear();
    // A point passes when |q - x| < tol, so the true q lies strictly between x - tol and x + tol;
    // rounding and bucketing keep that order, so the buckets of the two rounded ends bound every
    // point that can pass, whatever the tolerance and the rounding.
    const long long x0 = Bucket(x - tol), x1 = Bucket(x + tol);
    const long long y0 = Bucket(y - tol), y1 = Bucket(y + tol);
    const auto at = [&](int i) { return SamePos(*(*m_List)[i], x, y, tol); };
    constexpr long long lo = std::numeric_limits<long long>::min(), hi = std::numeric_limits<long long>::max();
    // Eight buckets of spread mean at most 81 cells to look up; beyond that the plain pass is
    // used. It also takes the end buckets, whose contents are not bounded by a bucket's width.
    if (x0 == lo || y0 == lo || x1 == hi || y1 == hi || x1 - x0 > 8 || y1 - y0 > 8) {
        // A place out at the end buckets (undefined or far) or a wide tolerance: the plain pass.
        for (size_t i = 0; i < m_Size; ++i)
            if (!m_Snapshot[i][3] && at(static_cast<int>(i)))
                positions.push_back(static_cast<int>(i));
        return;
    }
    // The limits are tested after the body, so the last column and row are included.
    for (long long bx = x0;; ++bx) {
        for (long long by = y0;; ++by) {
            const auto it = m_BySpot.find({bx, by});
            if (it != m_BySpot.end())
                for (int i : it->second)
                    if (at(i))
                        positions.push_back(i);
            if (by == y1)
                break;
        }
        if (bx == x1)
            break;
    }
    // The cells were visited by place, so sorting restores list order. No position can appear
    // twice, because each regular point is filed in one cell.
    std::sort(positions.begin(), positions.end());
}

uint64_t Digest(const CSectPointList& list) {
    // FNV-1a over the bits of each value.
    uint64_t h = 0xcbf29ce484222325ull;
    auto mix = [&h](uint64_t v) {
        for (int i = 0; i < 8; ++i, v >>= 8) h = (h ^ (v & 0xff)) * 0x100000001b3ull;
    };
    // The points' numbers and temporary flags are left out, so renumbering does not change the
    // digest, while moving or reordering different points is meant to show. Values enter by their
    // bits, so 0.0 and -0.0 count as different.
    mix(list.size());
    for (const auto& p : list) {
        mix(std::bit_cast<uint64_t>(p->GetX()));
        mix(std::bit_cast<uint64_t>(p->GetY()));
        mix(std::bit_cast<uint64_t>(p->GetR()));
        // The polyline and the kind share one value: polyline 3 gives 6 for a regular point and 7
        // for a radius point.
        mix(static_cast<uint64_t>(p->GetPLine()) * 2 + (p->IsRadius() ? 1 : 0));
    }
    return h;
}

namespace {

// The distance from (x, y) to the segment a-b.
double DistanceToSegment(double x, double y, const CSectPoint& a, const CSectPoint& b) {
    const double ex = b.GetX() - a.GetX(), ey = b.GetY() - a.GetY();
    const double length2 = ex * ex + ey * ey;
    // t is the foot of the perpendicular as a fraction of the edge, and 0 for an edge without
    // length, which gives the distance to a. Clamping moves a foot beyond the edge to its nearer
    // end: from (7,4) to the edge (0,0)-(4,0), t is 1.75, becomes 1, and the distance is 5.
    double t = length2 > 0.0 ? ((x - a.GetX()) * ex + (y - a.GetY()) * ey) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x - (a.GetX() + t * ex), y - (a.GetY() + t * ey));
}

}  // namespace

double DistanceToEdges(const CSectPointList& converted, double x, double y) {
    double d = 1e100;
    const size_t n = converted.size();
    // The modulo supplies the closing edge. An outline that repeats its first point merely gets
    // one more edge without length.
    for (size_t i = 0; i < n; ++i) d = std::min(d, DistanceToSegment(x, y, *converted[i], *converted[(i + 1) % n]));
    return d;
}

bool HoldsPoint(const CSectPointList& converted, double x, double y, double slack) {
    bool inside = false;
    const size_t n = converted.size();
    for (size_t i = 0; i < n; ++i) {
        const CSectPoint& a = *converted[i];
        const CSectPoint& b = *converted[(i + 1) % n];
        // Tested first because the crossing count below is not decisive for a point on the outline
        // itself. With slack 0 a point exactly on an edge still counts.
        if (DistanceToSegment(x, y, a, b) <= slack) return true;
        // Counts edges crossed by a ray towards greater x. Using > for both ends counts a corner
        // at the ray's height consistently and excludes level edges, so the division is never by
        // zero. A joint walked there and back flips twice and cancels. From the middle of a square
        // hole the ray crosses the hole's edge and the outer edge, giving outside.
        if ((a.GetY() > y) != (b.GetY() > y) &&
            x < a.GetX() + (y - a.GetY()) * (b.GetX() - a.GetX()) / (b.GetY() - a.GetY()))
            inside = !inside;
    }
    return inside;
}

// Each term is the cross product of two successive points: the unit square walked
// counter-clockwise gives 0 + 1 + 1 + 0 = 2. Radius points would be taken as corners, so bows must
// be converted first. Rings walked the opposite way subtract.
double SignedArea2(const CSectPointList& list) {
    const size_t n = list.size();
    double a2 = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const CSectPoint& a = *list[i];
        const CSectPoint& b = *list[(i + 1) % n];
        a2 += a.GetX() * b.GetY() - b.GetX() * a.GetY();
    }
    return a2;
}

int WalkCounterClockwise(CSectPointList* list) {
    // The negated test also leaves an outline with an undefined area as it is.
    if (!list || list->size() < 3 || !(SignedArea2(*list) < 0.0)) return 0;
    // Only the owning pointers change places, so pointers to the points stay valid, but their
    // positions do not: a PointIndex built before must be built again. All rings turn together, so
    // holes keep running opposite to the outer ring if they did before.
    std::reverse(list->begin(), list->end());
    return 1;
}

// Turns area integrals into integrals over y along the outline: x for the area, x²/2 and xy for
// the first moments, xy², x³/3 and x²y/2 for the second. None exceeds the third degree along a
// straight edge, so Simpson's rule is exact but for rounding.
EdgeSums SimpsonSums(const std::vector<Edge>& edges, double x0, double y0)
{
    static const double w[9] = {1, 4, 2, 4, 2, 4, 2, 4, 1};
    EdgeSums s;
    for (const auto& [a, b] : edges) {
        const double dy = (b->GetY() - a->GetY()) / 8;
        // dy is an eighth of the edge's rise. Level edges have no share in an integral over y.
        if (std::fabs(dy) < 1e-7)
            continue;
        const double dx = (b->GetX() - a->GetX()) / 8;
        for (int j = 0; j <= 8; ++j) {
            // c is weight times step; the divisors below join Simpson's 1/3 with the integrand's
            // own factor. For the right side of a unit square, x is 1 and the weights add up to
            // 24, so the area is 24 / 8 / 3 = 1.
            const double x = a->GetX() - x0 + j * dx, y = a->GetY() - y0 + j * dy, c = w[j] * dy;
            s.area += c * x / 3;
            s.mx += c * x * x / 6;
            s.my += c * x * y / 3;
            s.ix += c * x * y * y / 3;
            s.iy += c * x * x * x / 9;
            s.ixy += c * y * x * x / 6;
        }
    }
    return s;
}

// Without hollow only the first two parameters are read, so the wall entries may hold anything.
double RectangleThickness(const double p[6], bool hollow, int face)
{
    if (!hollow) {
        switch (face) {
        case 0:
            return p[0] < p[1] ? p[0] : p[1];
        case 1:
        case 2:
            return p[1];
        case 3:
        case 4:
            return p[0];
        default:
            return -1.0;
        }
    }
    switch (face) {
    case 0: {
        double m = p[0];
        // The outer sides take part along with the four walls, and a wall of 0 makes the result 0.
        // fmin passes over an undefined value when the other one is a number.
        for (double v : {p[1], p[4], p[5], p[2], p[3]})
            m = std::fmin(m, v);
        return m;
    }
    case 1:
        return p[4];
    case 2:
        return p[5];
    case 3:
        return p[2];
    case 4:
        return p[3];
    default:
        return -1.0;
    }
}

double CircleThickness(const double p[2])
{
    if (p[1] > 0.0)
        return p[1];
    return p[1] == 0.0 ? 2 * p[0] : -1.0;
}

double RectangleTorsion(const double p[6])
{
    const double p0 = p[0] / 1000, p1 = p[1] / 1000, p2 = p[2] / 1000, p3 = p[3] / 1000, p4 = p[4] / 1000,
                 p5 = p[5] / 1000;
    // The limit is 0.01 mm after conversion to metres. One wall below it is enough to choose the
    // massive formula, and it keeps the divisions by wall thickness away from zero.
    if (std::fabs(p2) >= 1e-5 && std::fabs(p3) >= 1e-5 && std::fabs(p4) >= 1e-5 && std::fabs(p5) >= 1e-5) {
        // Width and height between the walls' centre lines. A box of 400 by 600 mm with 100 mm
        // walls gives 0.3 and 0.5, an enclosed area of 0.15, a sum of 16 and a result of 0.09 / 16
        // = 0.005625.
        const double bm = p0 - (p2 + p3) / 2, hm = p1 - (p4 + p5) / 2;
        return 4 * (bm * hm) * (bm * hm) / (hm / p2 + hm / p3 + bm / p4 + bm / p5);
    }
    // The smaller side is cubed; equal sides take the second formula, which then gives the same
    // value. For 300 by 600 mm this is 0.027 * 0.6 * 0.235, about 0.0038. A larger side that is
    // not positive returns 0 instead of being divided by.
    if (p0 < p1)
        return p1 > 0 ? p0 * p0 * p0 * p1 * (0.33 - 0.19 * p0 / p1) : 0.0;
    return p0 > 0 ? p1 * p1 * p1 * p0 * (0.33 - 0.19 * p1 / p0) : 0.0;
}

}  // namespace outline
