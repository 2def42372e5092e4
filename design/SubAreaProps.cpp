// Section properties of a sub-area from its outline and its corners: area and centroid, second and
// first moments, width and height, the smallest widths between opposite faces and the directions
// of its axes. Coordinates are the owner's section coordinates in m, y upwards.
//
// The outline integrals run Simpson's rule with 8 intervals along each edge of the closed polygon,
// so an outline listed counter-clockwise has a positive area; clockwise gives a negative area and
// width, which CalcB refuses.
#include <cmath>

#include "design/SubArea.h"
#include "geometry/SectPoint.h"

namespace {

constexpr int kIntervals = 8;
constexpr double kSimpsonWeight[kIntervals + 1] = {1, 4, 2, 4, 2, 4, 2, 4, 1};
// An edge rising less than this per interval adds nothing to the integrals.
constexpr double kFlatEdge = 1e-7;
// Points and lines closer than this count as one.
constexpr double kSamePoint = 1e-5;
constexpr double kWholeTurn = 6.28318530718;
// The face walks of the smallest widths give up after this many steps between them.
constexpr int kThicknessWalkCap = 100000;

}  // namespace

// Sums over the outline edges; `f` gets each Simpson point (x, y) and its weight t = w dy.
template <class F>
static int EachSimpsonPoint(const CSubArea& a, F f)
{
    const auto& points = a.GetSectPointArray();
    const size_t n = points.size();
    if (n < 3)
        return CSubArea::kFailed;
    for (size_t i = 0; i < n; ++i) {
        const auto& e1 = points[i];
        const auto& e2 = points[(i + 1) % n];
        const CSectPoint* p1 = a.GetPointNo(static_cast<int>(e1[2]), e1[0]);
        const CSectPoint* p2 = a.GetPointNo(static_cast<int>(e2[2]), e2[0]);
        if (!p1 || !p2)
            return CSubArea::kFailed;
        const double dx = (p2->GetX() - p1->GetX()) / kIntervals;
        const double dy = (p2->GetY() - p1->GetY()) / kIntervals;
        if (std::fabs(dy) < kFlatEdge)
            continue;
        for (int k = 0; k <= kIntervals; ++k)
            f(p1->GetX() + k * dx, p1->GetY() + k * dy, kSimpsonWeight[k] * dy);
    }
    return CSubArea::kDone;
}

int CSubArea::CalcAc()
{
    double area = 0.0, sy = 0.0, sx = 0.0;
    const int r = EachSimpsonPoint(*this, [&](double x, double y, double t) {
        area += t * x / 3.0;
        sy += t * x * x / 6.0;
        sx += t * x * y / 3.0;
    });
    if (r != kDone)
        return r;
    m_Ac = area;
    m_CoG[0] = sy / area;
    m_CoG[1] = sx / area;
    return kDone;
}

int CSubArea::CalcIc()
{
    double ivv = 0.0, iuu = 0.0;
    const int r = EachSimpsonPoint(*this, [&](double x, double y, double t) {
        const double u = x - m_CoG[0], v = y - m_CoG[1];
        ivv += t * u * v * v / 3.0;
        iuu += t * u * u * u / 9.0;
    });
    if (r != kDone)
        return r;
    m_Ic[0] = ivv;
    m_Ic[1] = iuu;
    return kDone;
}

// Mean extents of the corners: bx in x (B to C and A to D), hy in y (B to A and C to D). An upright
// sub-area (bx < hy) takes its height from the corners and its width from the area; a wide one
// (a square included) the other way round.
static bool MeanExtents(const CSubArea& a, double& bx, double& hy)
{
    const CSectPoint* pa = a.GetPointAPtr();
    const CSectPoint* pb = a.GetPointBPtr();
    const CSectPoint* pc = a.GetPointCPtr();
    const CSectPoint* pd = a.GetPointDPtr();
    if (!pa || !pb || !pc || !pd)
        return false;
    bx = ((pc->GetX() - pb->GetX()) + (pd->GetX() - pa->GetX())) / 2.0;
    hy = ((pa->GetY() - pb->GetY()) + (pd->GetY() - pc->GetY())) / 2.0;
    return true;
}

int CSubArea::CalcB()
{
    m_B = 0.0;
    double bx = 0.0, hy = 0.0;
    if (!MeanExtents(*this, bx, hy))
        return kFailed;
    m_B = bx < hy ? m_Ac / hy : bx;
    return m_B < 0.0 ? kFailed : kDone;
}

int CSubArea::CalcH()
{
    m_H = 0.0;
    double bx = 0.0, hy = 0.0;
    if (!MeanExtents(*this, bx, hy))
        return kFailed;
    m_H = bx < hy ? hy : m_Ac / bx;
    return m_H < 0.0 ? kFailed : kDone;
}

int CSubArea::CalcSc()
{
    m_Sc[0] = (m_Ac / 2.0) * (m_B / 4.0);
    m_Sc[1] = (m_Ac / 2.0) * (m_H / 4.0);
    return kDone;
}

// Bmin walks face 1 from A to B segment by segment and measures, for every point of face 2 (C to
// D) within the segment's height, its horizontal offset from the segment's line; Hmin does the
// same over face 3 (B to C) against face 4 (D to A) in x, measuring vertically. The smallest
// offset wins; 1e100 when no point of the opposite face lies within reach of any segment.
int CSubArea::SmallestThickness(bool horizontal, double& result) const
{
    const int outerFirst = horizontal ? 1 : 2, outerEnd = horizontal ? 2 : 3;
    const int innerFirst = horizontal ? 3 : 4, innerEnd = horizontal ? 4 : 1;
    const auto& points = m_Points;
    const size_t n = points.size();
    if (n < 3)
        return kFailed;
    const int start = CornerIndex(outerFirst);
    if (start < 0)
        return kFailed;
    auto flagOf = [&](size_t i) { return static_cast<int>(points[i][1]); };
    auto pointOf = [&](size_t i) { return GetPointNo(static_cast<int>(points[i][2]), points[i][0]); };
    double m = 1e100;
    int steps = 0;
    size_t i = static_cast<size_t>(start);
    while (steps++ < kThicknessWalkCap) {
        const size_t next = (i + 1) % n;
        const CSectPoint* p = pointOf(i);
        const CSectPoint* q = pointOf(next);
        if (!p || !q)
            return kFailed;
        if (!(p->GetX() == q->GetX() && p->GetY() == q->GetY())) {
            const double low = horizontal ? std::fmin(p->GetY(), q->GetY()) : std::fmin(p->GetX(), q->GetX());
            const double high = horizontal ? std::fmax(p->GetY(), q->GetY()) : std::fmax(p->GetX(), q->GetX());
            const int innerStart = CornerIndex(innerFirst);
            if (innerStart < 0)
                return kFailed;
            size_t j = static_cast<size_t>(innerStart);
            while (steps++ < kThicknessWalkCap) {
                const CSectPoint* r = pointOf(j);
                if (!r)
                    return kFailed;
                const double c = horizontal ? r->GetY() : r->GetX();
                // A segment along the measuring direction has no offset to give.
                const double along = horizontal ? q->GetY() - p->GetY() : q->GetX() - p->GetX();
                if (c >= low && c <= high && std::fabs(along) >= kSamePoint) {
                    const double d = horizontal ? HorzDistPointToLine(r, p, q) : VertDistPointToLine(r, p, q);
                    if (d <= m)
                        m = d;
                }
                const int f = flagOf(j);
                if (f == innerEnd)
                    break;
                if (f == outerFirst || f == outerEnd)
                    return kFailed;
                j = (j + 1) % n;
            }
        }
        const int f = flagOf(next);
        if (f == outerEnd)
            break;
        if (f == innerFirst || f == innerEnd)
            return kFailed;
        i = next;
    }
    result = m;
    return kDone;
}

int CSubArea::CalcBmin()
{
    m_Bmin = -1.0;
    double m = 0.0;
    const int r = SmallestThickness(true, m);
    if (r == kDone)
        m_Bmin = m;
    return r;
}

int CSubArea::CalcHmin()
{
    m_Hmin = -1.0;
    double m = 0.0;
    const int r = SmallestThickness(false, m);
    if (r == kDone)
        m_Hmin = m;
    return r;
}

int CSubArea::CalcThetaH()
{
    m_ThetaH = 0.0;
    const CSectPoint *a = GetPointAPtr(), *b = GetPointBPtr(), *c = GetPointCPtr(), *d = GetPointDPtr();
    if (!a || !b || !c || !d)
        return kFailed;
    // From the middle of B and C to the middle of A and D.
    m_ThetaH = std::atan2((a->GetY() + d->GetY()) / 2.0 - (b->GetY() + c->GetY()) / 2.0,
                          (a->GetX() + d->GetX()) / 2.0 - (b->GetX() + c->GetX()) / 2.0);
    return kDone;
}

int CSubArea::CalcThetaB()
{
    m_ThetaB = 0.0;
    const CSectPoint *a = GetPointAPtr(), *b = GetPointBPtr(), *c = GetPointCPtr(), *d = GetPointDPtr();
    if (!a || !b || !c || !d)
        return kFailed;
    // From the middle of A and B to the middle of C and D.
    m_ThetaB = std::atan2((c->GetY() + d->GetY()) / 2.0 - (a->GetY() + b->GetY()) / 2.0,
                          (c->GetX() + d->GetX()) / 2.0 - (a->GetX() + b->GetX()) / 2.0);
    return kDone;
}

int CSubArea::CalcProperties()
{
    int (CSubArea::*const steps[])() = {&CSubArea::CalcAc,   &CSubArea::CalcIc,     &CSubArea::CalcB,
                                        &CSubArea::CalcH,    &CSubArea::CalcSc,     &CSubArea::CalcBmin,
                                        &CSubArea::CalcHmin, &CSubArea::CalcThetaH, &CSubArea::CalcThetaB};
    for (auto step : steps)
        if ((this->*step)() == kFailed)
            return kFailed;
    return kDone;
}

// --- getters by direction ------------------------------------------------------------------------

double CSubArea::GetIc(int dir) const
{
    switch (OwnDir(dir)) {
    case 1: return m_Ic[1];
    case 2: return m_Ic[0];
    default: return 0.0;
    }
}

double CSubArea::GetSc(int dir) const
{
    switch (OwnDir(dir)) {
    case 1: return m_Sc[0];
    case 2: return m_Sc[1];
    default: return 0.0;
    }
}

double CSubArea::GetH(int dir) const
{
    switch (OwnDir(dir)) {
    case 1: return m_B;
    case 2: return m_H;
    default: return 0.0;
    }
}

double CSubArea::GetBw(int dir) const
{
    switch (OwnDir(dir)) {
    case 1: return m_Ac / m_B;
    case 2: return m_Ac / m_H;
    default: return 0.0;
    }
}

double CSubArea::GetTheta(int dir) const
{
    switch (OwnDir(dir)) {
    case 1: return m_ThetaB;
    case 2: return m_ThetaH;
    default: return 0.0;
    }
}

// --- distances ---------------------------------------------------------------------------------------

double CSubArea::DistancePointToLine(double x, double y, double x0, double y0, double a)
{
    if (a < 0.0)
        a += kWholeTurn;
    const double dx = x - x0, dy = y - y0;
    const double r = std::sqrt(dx * dx + dy * dy);
    if (r < kSamePoint)
        return 0.0;
    return r * std::sin(a - std::atan2(dy, dx));
}

double CSubArea::DistancePointToLine(const CSectPoint* p, const CSectPoint* q, double a)
{
    if (!p || !q)
        return 0.0;
    return DistancePointToLine(p->GetX(), p->GetY(), q->GetX(), q->GetY(), a);
}

double CSubArea::HorzDistPointToLine(const CSectPoint* r, const CSectPoint* p, const CSectPoint* q)
{
    if (!r || !p || !q)
        return 0.0;
    const double dy = q->GetY() - p->GetY();
    if (std::fabs(dy) < kSamePoint)
        return 0.0;
    return r->GetX() - (p->GetX() + (r->GetY() - p->GetY()) * (q->GetX() - p->GetX()) / dy);
}

double CSubArea::VertDistPointToLine(const CSectPoint* r, const CSectPoint* p, const CSectPoint* q)
{
    if (!r || !p || !q)
        return 0.0;
    const double dx = q->GetX() - p->GetX();
    if (std::fabs(dx) < kSamePoint)
        return 0.0;
    return r->GetY() - (p->GetY() + (r->GetX() - p->GetX()) * (q->GetY() - p->GetY()) / dx);
}
