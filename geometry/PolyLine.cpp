/*
 * Keeps a chain of outline points, answers neighbour and coincidence questions about it, and
 * derives a second list in which arcs become short chords. Points enter through AddSectPoint,
 * AddTail and AddHead; the first consults m_NoIndex, which must be reset whenever positions in the
 * section list shift. CalcRadPtCoord has to run before MakeConvSectPointList, because the
 * converted list takes over the radius points where they stand. CalcGlobCoord then works on the
 * converted list alone, so it needs a fresh conversion after a change of points. Both arc routines
 * ask ArcSpansChord first and fall back to the straight chord.
 */
#include "geometry/PolyLine.h"

#include <algorithm>
#include <cmath>

#include "platform/MathConst.h"

namespace {

// The system's own values of pi and pi/2 (results must match digit for digit).
using vx::kHalfPi;
using vx::kPi;

std::unique_ptr<CSectPoint> CopyOf(const CSectPoint& p) { return std::make_unique<CSectPoint>(p); }

}  // namespace

// The sign of r plays no part, since it only tells the side of the arc. With r = 5 a chord of 10
// passes (10 <= 10.00001); with r = 4.9 it does not (10 > 9.80001). The tolerance lets a half
// circle through despite rounding, which is why callers clamp h / r before asin.
int ArcSpansChord(double chord, double r)
{
    // Written as a negated comparison so that a radius that is not a number is refused too.
    if (!(std::fabs(r) > 1e-12) || !std::isfinite(r))
        return 0;
    return chord <= 2.0 * std::fabs(r) + 1e-5 ? 1 : 0;
}

// Points are copied one by one, so the two polylines share none. The number index is not copied:
// it starts empty and is built for the new list when needed.
CPolyLine::CPolyLine(const CPolyLine& other)
    : m_No(other.m_No), m_Name(other.m_Name), m_Type(other.m_Type), m_Closed(other.m_Closed),
      m_Color(other.m_Color), m_RGBColor(other.m_RGBColor), m_BadArcCount(other.m_BadArcCount)
{
    for (const auto& p : other.m_SectPointList)
        m_SectPointList.push_back(CopyOf(*p));
    for (const auto& p : other.m_ConvSectPointList)
        m_ConvSectPointList.push_back(CopyOf(*p));
}

CPolyLine::~CPolyLine()
{
    FreeSectPoints(m_SectPointList);
    FreeSectPoints(m_ConvSectPointList);
}

CPolyLine& CPolyLine::operator=(const CPolyLine& other)
{
    // Without this test Empty would clear the very points that are about to be copied.
    if (this == &other)
        return *this;
    m_No = other.m_No;
    m_Name = other.m_Name;
    m_Type = other.m_Type;
    m_Closed = other.m_Closed;
    m_Color = other.m_Color;
    m_RGBColor = other.m_RGBColor;
    m_BadArcCount = other.m_BadArcCount;
    Empty();
    for (const auto& p : other.m_SectPointList)
        m_SectPointList.push_back(CopyOf(*p));
    for (const auto& p : other.m_ConvSectPointList)
        m_ConvSectPointList.push_back(CopyOf(*p));
    return *this;
}

void CPolyLine::AddSectPoint(std::unique_ptr<CSectPoint> owned)
{
    // Null is dropped here because the index reads the point at once. A replaced point is deleted,
    // so pointers to it obtained earlier must not be used afterwards.
    if (owned)
        m_NoIndex.Add(m_SectPointList, std::move(owned));
}

void CPolyLine::AddTail(std::unique_ptr<CSectPoint> p)
{
    // No check for a repeated number, and no reset of the index: the list has grown, so the index
    // sees that the length differs from the one it remembers and rebuilds itself at the next
    // AddSectPoint.
    if (p)
        m_SectPointList.push_back(std::move(p));
}

void CPolyLine::AddHead(std::unique_ptr<CSectPoint> p)
{
    if (p) {
        // Every position in the index is one too low after an insertion at the front.
        m_NoIndex.Reset();
        m_SectPointList.insert(m_SectPointList.begin(), std::move(p));
    }
}

void CPolyLine::Empty()
{
    m_NoIndex.Reset();
    FreeSectPoints(m_SectPointList);
    FreeSectPoints(m_ConvSectPointList);
}

// Gives the first match in list order, radius points included. Unlike GetNext and GetPrev it
// tolerates rounding: 2.000001 finds point 2.
CSectPoint* CPolyLine::GetSectPointNo(double no) const
{
    for (const auto& p : m_SectPointList)
        if (std::fabs(p->GetNo() - no) < 1e-5)
            return p.get();
    return nullptr;
}

CSectPoint* CPolyLine::GetSectPointWithId(int id) const
{
    for (const auto& p : m_SectPointList)
        if (p->GetPointId() == id)
            return p.get();
    return nullptr;
}

// Searches from the front, whereas GetPrev searches from the back, so a repeated number is taken
// at its first place here and at its last place there. In a chain numbered 1, 2, 1 both give point
// 2 for number 1. The neighbour may be a radius point.
CSectPoint* CPolyLine::GetNext(double no) const
{
    const size_t n = m_SectPointList.size();
    for (size_t i = 0; i < n; ++i) {
        if (m_SectPointList[i]->GetNo() != no)
            continue;
        if (i + 1 < n)
            return m_SectPointList[i + 1].get();
        return m_Closed ? m_SectPointList.front().get() : nullptr;
    }
    return nullptr;
}

CSectPoint* CPolyLine::GetPrev(double no) const
{
    const size_t n = m_SectPointList.size();
    for (size_t k = n; k-- > 0;) {
        if (m_SectPointList[k]->GetNo() != no)
            continue;
        if (k > 0)
            return m_SectPointList[k - 1].get();
        return m_Closed ? m_SectPointList.back().get() : nullptr;
    }
    return nullptr;
}

CSectPoint* CPolyLine::GetRadiusPointBetween(double no1, double no2, int& dir) const
{
    return RadiusPointBetween(m_SectPointList, no1, no2, dir);
}

int CPolyLine::CoPoints(int index, double (*result)[2], int rows, int byId) const
{
    if (!result || rows < 1)
        return 0;
    result[0][0] = 0;
    if (index < 0 || index >= static_cast<int>(m_SectPointList.size()))
        return 0;
    const CSectPoint* at = m_SectPointList[index].get();
    // Row 0 holds the count, so a table of `rows` rows takes rows - 1 points; any further
    // coincident points are left out rather than written past the caller's table.
    int count = 0;
    for (const auto& p : m_SectPointList) {
        if (count >= rows - 1)
            break;
        if (!p->CompareCoord(at))
            continue;
        ++count;
        // By id only the first column is written; the second keeps what the caller had there.
        if (byId) {
            result[count][0] = p->GetPointId();
        } else {
            result[count][0] = p->GetPLine();
            result[count][1] = p->GetNo();
        }
    }
    result[0][0] = count;
    return 1;
}

// Tells whether the edge from point S to its successor N is run through again backwards later in
// the chain, as where an outline goes in to an inner loop and out again. For positions A B C D B A
// and S the first A, N is B; the walk passes C and D, meets the second B followed by A, and
// returns 1. The walk wraps whether or not the polyline is closed.
int CPolyLine::IsInOutStart(double no) const
{
    if (no == 0.0)
        return 0;
    const size_t n = m_SectPointList.size();
    size_t s = 0;
    while (s < n && m_SectPointList[s]->GetNo() != no)
        ++s;
    if (s == n || n < 2)
        return 0;
    const CSectPoint* S = m_SectPointList[s].get();
    const size_t nIdx = (s + 1) % n;
    const CSectPoint* N = m_SectPointList[nIdx].get();
    size_t idx = nIdx;
    // Each step advances at least one point, so the walk meets S within n steps.
    for (size_t guard = 0; guard <= n; ++guard) {
        if (idx == s)
            return 0;
        const CSectPoint* P = m_SectPointList[idx].get();
        if (P->CompareCoord(N)) {
            const size_t q = (idx + 1) % n;
            // Stopping here keeps the double step below from jumping over S, which would defeat
            // the end test of the loop.
            if (q == s)
                return 0;
            if (m_SectPointList[q]->CompareCoord(S))
                return 1;
            idx = (q + 1) % n;
        } else {
            idx = (idx + 1) % n;
        }
    }
    return 0;
}

// Places every radius point at the midpoint of its arc. An arc that cannot exist
// puts the radius point at the chord's midpoint (the edge is taken straight).
int CPolyLine::CalcRadPtCoord()
{
    const size_t n = m_SectPointList.size();
    for (size_t i = 0; i < n; ++i) {
        CSectPoint* r = m_SectPointList[i].get();
        if (!r->IsRadius() || n < 3)
            continue;
        const CSectPoint* p = m_SectPointList[(i + n - 1) % n].get();
        const CSectPoint* q = m_SectPointList[(i + 1) % n].get();
        if (p->IsRadius() || q->IsRadius())
            continue;  // two radius points in a row make no arc
        const double dx = q->GetX() - p->GetX(), dy = q->GetY() - p->GetY();
        const double phi = std::atan2(dy, dx);
        const double h = std::sqrt(dx * dx + dy * dy) / 2.0;
        if (!ArcSpansChord(2.0 * h, r->GetR())) {
            r->SetX(p->GetX() + dx / 2.0);
            r->SetY(p->GetY() + dy / 2.0);
            continue;
        }
        // alpha is half the arc's angle with the sign turned, so the direction from p to the arc's
        // middle is the chord's direction plus alpha / 2. For p (0,0), q (10,0), r = 5: h = 5,
        // alpha = -90 degrees, d = 7.07, giving (5,-5), to the right of the chord.
        const double alpha = -std::asin(std::clamp(h / r->GetR(), -1.0, 1.0));
        const double d = h / std::cos(alpha / 2.0);
        r->SetX(p->GetX() + d * std::cos(phi + alpha / 2.0));
        r->SetY(p->GetY() + d * std::sin(phi + alpha / 2.0));
    }
    return 1;
}

void CPolyLine::MakeConvSectPointList()
{
    m_ConvSectPointList.clear();
    m_BadArcCount = 0;
    const size_t n = m_SectPointList.size();
    // Each arc gives at most its 17 chord points and its end; the list is sized once.
    size_t radii = 0;
    for (const auto& p : m_SectPointList)
        radii += p->IsRadius() ? 1 : 0;
    m_ConvSectPointList.reserve(n + 17 * radii);
    const CSectPoint* prev = nullptr;
    for (size_t i = 0; i < n; ++i) {
        const CSectPoint* cur = m_SectPointList[i].get();
        if (!cur->IsRadius()) {
            m_ConvSectPointList.push_back(CopyOf(*cur));
            prev = cur;
            continue;
        }
        // A radius point: its arc runs from prev (the tail when none yet) to the next
        // point, which this step consumes (the head when the radius point is last).
        const CSectPoint* p = prev ? prev : m_SectPointList.back().get();
        const bool last = (i + 1 == n);
        const CSectPoint* q = last ? m_SectPointList.front().get() : m_SectPointList[i + 1].get();
        if (q->IsRadius() || p->IsRadius()) {
            // Radius points in a row make no arc: skip them; the next ordinary point
            // is copied when the walk meets it.
            continue;
        }
        // The end point is copied below, so the walk must step over it or it would appear twice.
        if (!last)
            ++i;
        const double dx = q->GetX() - p->GetX(), dy = q->GetY() - p->GetY();
        const double phi = std::atan2(dy, dx);
        const double h = std::sqrt(dx * dx + dy * dy) / 2.0;
        const double r = cur->GetR();
        if (!ArcSpansChord(2.0 * h, r)) {
            ++m_BadArcCount;  // straight chord instead of an impossible arc
        } else {
            const double alpha = -std::asin(std::clamp(h / r, -1.0, 1.0));
            // beta is the direction from the centre to p for either sign of r. For p (0,0), q
            // (10,0), r = 5 it is -180 degrees and the centre comes out at (5,0).
            const double beta = r > 0 ? phi - kHalfPi + alpha : phi + kHalfPi + alpha;
            double cx, cy;
            if (r > 0) {
                cx = p->GetX() + r * std::cos(beta - kPi);
                cy = p->GetY() + r * std::sin(beta - kPi);
            } else {
                cx = p->GetX() + r * std::cos(beta);
                cy = p->GetY() + r * std::sin(beta);
            }
            // Eighteen equal steps lead from p to q. Step 18 would be q itself, which is copied
            // after the loop, so the loop stops at 17.
            const double step = -2.0 * alpha / 18.0;
            const double ar = std::fabs(r);
            for (int k = 1; k <= 17; ++k) {
                // The ninth step is the middle of the arc, where CalcRadPtCoord puts the radius
                // point; the point itself is kept there, with its number and id, instead of a
                // temporary one.
                if (k == 9) {
                    m_ConvSectPointList.push_back(CopyOf(*cur));
                    continue;
                }
                auto t = std::make_unique<CSectPoint>(cx + ar * std::cos(beta + k * step),
                                                      cy + ar * std::sin(beta + k * step));
                t->SetTemporaryFlag(1);
                m_ConvSectPointList.push_back(std::move(t));
            }
        }
        m_ConvSectPointList.push_back(CopyOf(*q));
        prev = q;
        if (last)
            break;
    }
}

void CPolyLine::GetMaxMinCoord(double& xmin, double& xmax, double& ymin, double& ymax) const
{
    if (m_SectPointList.empty()) {
        xmin = xmax = ymin = ymax = 0.0;
        return;
    }
    // Start values beyond the coordinates expected: the extent is right for coordinates within
    // plus or minus 1e10. Radius points count like the others, so a placed one brings the bulge of
    // its arc in.
    xmin = ymin = 1e10;
    xmax = ymax = -1e10;
    for (const auto& p : m_SectPointList) {
        xmin = std::min(xmin, p->GetX());
        xmax = std::max(xmax, p->GetX());
        ymin = std::min(ymin, p->GetY());
        ymax = std::max(ymax, p->GetY());
    }
}

void CPolyLine::CalcParaFactors(const CPolyLine* next, double dist)
{
    for (size_t i = 0; i < m_SectPointList.size(); ++i) {
        // Points are paired by position in the two lists, not by number; a point without a partner
        // is given null.
        const CSectPoint* np =
            (next && i < next->m_SectPointList.size()) ? next->m_SectPointList[i].get() : nullptr;
        m_SectPointList[i]->CalcParaFactors(np, dist);
    }
}

int CPolyLine::CalcGlobCoord(const double origin[3], const double matrix[3][3], double dx, double dy)
{
    for (auto& p : m_ConvSectPointList) {
        if (!p)
            return 0;
        p->CalcGlobCoord(origin, matrix, dx, dy);
    }
    return 1;
}

// Normalises a and b in the caller's arrays, even when it then returns 0 because they are not at
// right angles. The rows become a, b x a and b: with a along X and b along Z the middle row is Y
// and the matrix is the unit matrix.
int CPolyLine::MakeTransMatrix(const double[3], double a[3], double b[3], double t[3][3])
{
    auto normalise = [](double v[3]) {
        const double l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        if (l > 0.0)
            for (int i = 0; i < 3; ++i)
                v[i] /= l;
    };
    normalise(b);
    normalise(a);
    if (std::fabs(a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) >= 1e-5)
        return 0;
    const double c[3] = {b[1] * a[2] - b[2] * a[1], b[2] * a[0] - b[0] * a[2], b[0] * a[1] - b[1] * a[0]};
    for (int i = 0; i < 3; ++i) {
        t[0][i] = a[i];
        t[1][i] = c[i];
        t[2][i] = b[i];
    }
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 3; ++i)
            if (std::fabs(t[r][i]) < 1e-5)
                t[r][i] = 0.0;
    return 1;
}

// Signed distance of p from the line through q in direction angle (radians), positive on the right
// of that direction. For q (0,0), angle 0 and p (0,1), phi is 90 degrees and the result is -1.
double CPolyLine::DistancePointToLine(const CSectPoint* p, const CSectPoint* q, double angle)
{
    if (!p || !q)
        return 0.0;
    const double d = std::hypot(p->GetX() - q->GetX(), p->GetY() - q->GetY());
    if (d < 1e-5)
        return 0.0;
    if (angle < 0) angle += vx::kTwoPi;
    const double phi = std::atan2(p->GetY() - q->GetY(), p->GetX() - q->GetX());
    return d * std::sin(angle - phi);
}
