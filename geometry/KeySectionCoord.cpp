// CKeySection: resolving section points to plane coordinates, and placing the
// section in global coordinates.
//
// Invariants of one resolution run (CalcSectPointCoord):
//  1. Every point starts unresolved (CalculatedFlag 0); a resolved point has 1.
//  2. A point is resolved at most once per run; its references are resolved first
//     (ResolvePoint, recursively).
//  3. A reference chain that comes back to any point still being resolved is a cycle:
//     the point is refused with a message and the run fails (ResolvePoint keeps the
//     chain of points in progress).
//  4. A failed point stops the run; the points not yet resolved keep their earlier
//     coordinates, and the caller must not compute properties from them.
#include <algorithm>
#include <cmath>
#include <memory>

#include "geometry/AreaElem.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/PolyLine.h"
#include "geometry/RefLine.h"
#include "geometry/RoadProfile.h"
#include "geometry/SectPoint.h"
#include "model/Structure.h"
#include "model/Utility.h"
#include "platform/Format.h"
#include "platform/MathConst.h"

namespace {

using vx::kHalfPi;
using vx::kTwoPi;

// Builds a throwaway point that carries only coordinates, because the geometry helpers below take
// whole section points.
CSectPoint At(double x, double y)
{
    CSectPoint p;
    p.SetX(x);
    p.SetY(y);
    return p;
}

// Direction from p1 to p2 in radians, measured from the X axis. Points closer than 1e-5 in both
// coordinates give 0 instead of an arbitrary angle made of rounding noise.
double Beta(const CSectPoint& p1, const CSectPoint& p2)
{
    if (std::fabs(p2.GetX() - p1.GetX()) < 1e-5 && std::fabs(p2.GetY() - p1.GetY()) < 1e-5)
        return 0.0;
    return std::atan2(p2.GetY() - p1.GetY(), p2.GetX() - p1.GetX());
}

}  // namespace

// Returns 1 when the polyline points and then the section's own points are all resolved, and 0 at
// the first one that fails.
int CKeySection::CalcSectPointCoord()
{
    // All polyline flags fall before any point is resolved: a reference names its polyline by
    // number, so it can reach a later polyline, whose old flag would pass off coordinates of the
    // previous run as new.
    for (auto& pl : m_PolyLineList)
        for (auto& p : *pl->GetSectPointList())
            p->SetCalculatedFlag(0);
    // One chain serves every point of the run: each resolution leaves it empty again.
    std::vector<const CSectPoint*> chain;
    for (auto& pl : m_PolyLineList) {
        for (auto& p : *pl->GetSectPointList())
            if (!ResolvePoint(p.get(), nullptr, chain)) return 0;
        // Runs only after the loop above has resolved every point of this polyline.
        pl->CalcRadPtCoord();
    }
    for (auto& p : m_SectPointList)
        p->SetCalculatedFlag(0);
    for (auto& p : m_SectPointList)
        if (!ResolvePoint(p.get(), nullptr, chain)) return 0;
    return 1;
}

// Resolves a single point without clearing flags first: a point already marked 1 returns at once
// with the coordinates it has. A non-null start counts as a point in progress, so any reference
// leading back to it is refused.
int CKeySection::CalculateSectionCoord(CSectPoint* point, CSectPoint* start)
{
    std::vector<const CSectPoint*> chain;
    return ResolvePoint(point, start, chain);
}

// Looks up a referenced point and resolves it through ResolvePoint, which calls back here for that
// point's own references. The numbers arrive as doubles from the geometry data; the polyline
// number is cut to an integer, while the point number is passed on as it is. out is written only
// on success.
int CKeySection::ResolveRef(double polyLineNo, double pointNo, CSectPoint* start,
                            std::vector<const CSectPoint*>& chain, CSectPoint** out)
{
    CSectPoint* p = GetSectPointPtr(static_cast<int>(polyLineNo), pointNo);
    if (!p) {
        AddMessage(vx::Format("Section point %g of polyline %d does not exist.", pointNo, static_cast<int>(polyLineNo)));
        return 0;
    }
    if (!ResolvePoint(p, start, chain))
        return 0;
    *out = p;
    return 1;
}

int CKeySection::ResolvePoint(CSectPoint* point, CSectPoint* start, std::vector<const CSectPoint*>& chain)
{
    if (!point)
        return 0;
    // Tested before the cycle check, so two points may share one reference: the second finds it
    // finished and uses its coordinates. A point still in progress has flag 0 and falls through to
    // the check below.
    if (point->GetCalculatedFlag() == 1)
        return 1;
    if ((start && start == point) || std::find(chain.begin(), chain.end(), point) != chain.end()) {
        AddMessage(vx::Format("Section point %g of polyline %d refers back to itself through other points; "
                              "it cannot be resolved.",
                              point->GetNo(), point->GetPLine()));
        return 0;
    }
    if (!start)
        start = point;
    chain.push_back(point);
    // The destructor takes the point off the chain on every way out, including the many early
    // returns in the switch. Without it a failed branch would leave entries that later look like
    // cycles.
    struct Pop {
        std::vector<const CSectPoint*>& c;
        ~Pop() { c.pop_back(); }
    } pop{chain};

    const int kind = point->GetType();
    // The meaning of the ten values depends on the kind: kind 4 reads them as five pairs of
    // polyline and point number, while the road kinds start with up to three road point numbers.
    double g[10];
    point->GetGeomData(g);
    const double dx = point->GetDeltaX(0.0), dy = point->GetDeltaY(0.0);
    double X = 0.0, Y = 0.0;

    // The road points are made only for the kinds that use them: a section point is a large
    // object, and most points are given by offsets or by other points.
    switch (kind) {
    case -1:
        X = dx;
        Y = dy;
        point->SetR(point->GetDeltaR(0.0));
        break;
    case 0:
        X = dx;
        Y = dy;
        break;
    case 1:
    case 3:
    case 8: {
        CSectPoint r0, p1, p2;
        if (!GetRoadPoints(g, true, &r0, &p1, &p2))
            return 0;
        const double beta = Beta(p1, p2);
        double x, y;
        // Kind 3 measures along and across the road line: go dx from r0 in the line's direction,
        // drop onto the line, then move dy at right angles to it.
        if (kind == 3) {
            const CSectPoint t = At(r0.GetX() + dx * std::cos(beta), r0.GetY() + dx * std::sin(beta));
            if (!CalculateNormalPoint(p1, p2, t, x, y))
                return 0;
            X = x - dy * std::sin(beta);
            Y = y + dy * std::cos(beta);
            break;
        }
        // Kinds 1 and 8 cut the road line with a vertical through x0 and add dy vertically. With
        // the line from (0, 0) to (10, -0.25), x0 = 4 and dy = -0.05, the cut lies at -0.1 and Y
        // becomes -0.15. Kind 8 takes x0 from a section point instead of from r0.
        double x0 = r0.GetX() + dx, y0 = r0.GetY();
        if (kind == 8) {
            CSectPoint* a = nullptr;
            if (!ResolveRef(g[3], g[4], start, chain, &a))
                return 0;
            x0 = a->GetX() + dx;
            y0 = a->GetY();
        }
        if (!CalculateIntersectPoint(At(x0, y0), At(x0, y0 + 1000), p1, p2, x, y))
            return 0;
        X = x;
        Y = y + dy;
        break;
    }
    case 2:
    case 7: {
        CSectPoint r0;
        if (!GetRoadPoints(g, false, &r0, nullptr, nullptr))
            return 0;
        X = r0.GetX() + dx;
        Y = r0.GetY() + dy;
        // Kind 7 keeps X from the road point but takes its height from a section point.
        if (kind == 7) {
            CSectPoint* a = nullptr;
            if (!ResolveRef(g[3], g[4], start, chain, &a))
                return 0;
            Y = a->GetY() + dy;
        }
        break;
    }
    case 4:
    case 5: {
        CSectPoint* a = nullptr;
        if (!ResolveRef(g[0], g[1], start, chain, &a))
            return 0;
        // A zero polyline number means no direction is given, so dx and dy are plain offsets from
        // a along the section axes.
        if (std::fabs(g[2]) < 1e-5) {
            X = a->GetX() + dx;
            Y = a->GetY() + dy;
            break;
        }
        CSectPoint *b = nullptr, *c = nullptr;
        if (!ResolveRef(g[2], g[3], start, chain, &b) || !ResolveRef(g[4], g[5], start, chain, &c))
            return 0;
        CSectPoint d, e;
        if (kind == 4) {
            CSectPoint *pd = nullptr, *pe = nullptr;
            if (!ResolveRef(g[6], g[7], start, chain, &pd) || !ResolveRef(g[8], g[9], start, chain, &pe))
                return 0;
            d = *pd;
            e = *pe;
        } else {
            // Kind 5 has one reference direction, b to c; the second is made by turning it a
            // quarter turn to the left.
            const double ang = NormalizeAngle(std::atan2(c->GetY() - b->GetY(), c->GetX() - b->GetX()));
            d = At(b->GetX(), b->GetY());
            e = At(b->GetX() + 1000 * std::cos(ang + kHalfPi), b->GetY() + 1000 * std::sin(ang + kHalfPi));
        }
        const double d1x = c->GetX() - b->GetX(), d1y = c->GetY() - b->GetY();
        const double d2x = e.GetX() - d.GetX(), d2y = e.GetY() - d.GetY();
        const double L1 = std::hypot(d1x, d1y), L2 = std::hypot(d2x, d2y);
        // Both lengths are divisors below, so coinciding direction points end the resolution here.
        if (L1 <= 1e-5 || L2 <= 1e-5)
            return 0;
        // p is a shifted by dx to the right of direction d-e, q is a shifted by dy to the left of
        // b-c; the result is where the parallels through p and q meet. For kind 5 with b-c along
        // +X, a = (2, 3), dx = 0.5 and dy = 0.2 give (2.5, 3.2).
        const double px = a->GetX() + dx * d2y / L2, py = a->GetY() - dx * d2x / L2;
        const double qx = a->GetX() - dy * d1y / L1, qy = a->GetY() + dy * d1x / L1;
        double x, y;
        if (!CalculateIntersectPoint(At(px, py), At(px + d2x / L2, py + d2y / L2), At(qx, qy),
                                     At(qx - d1x / L1, qy - d1y / L1), x, y))
            return 0;
        X = x;
        Y = y;
        break;
    }
    case 6: {
        CSectPoint *b = nullptr, *c = nullptr;
        if (!ResolveRef(g[3], g[4], start, chain, &b) || !ResolveRef(g[5], g[6], start, chain, &c))
            return 0;
        X = (b->GetX() + c->GetX()) / 2 + dx;
        Y = (b->GetY() + c->GetY()) / 2 + dy;
        break;
    }
    default:
        AddMessage(vx::Format("Section point %g of polyline %d has the unknown kind %d.", point->GetNo(),
                              point->GetPLine(), kind));
        return 0;
    }
    // Coordinates are stored only here, after all references and intersections have succeeded, and
    // the flag comes last.
    point->SetX(X);
    point->SetY(Y);
    point->SetCalculatedFlag(1);
    return 1;
}

// Uses the section's own road profile if it has one, otherwise a temporary one found by station.
// The points are copied out because the temporary dies on return. p1 and p2 may be null when
// wantLine is false.
int CKeySection::GetRoadPoints(const double g[10], bool wantLine, CSectPoint* r0, CSectPoint* p1, CSectPoint* p2)
{
    std::unique_ptr<CRoadProfile> own;
    CRoadProfile* prof = m_RoadProfile;
    if (!prof) {
        own = std::make_unique<CRoadProfile>();
        if (!FindDepRoadProfile(own.get())) {
            AddMessage(vx::Format("Key section at station %.3f: no road profile at the station.", m_StationNo));
            return 0;
        }
        prof = own.get();
    }
    const CSectPoint* a = prof->GetSectPointPtr(g[0]);
    const CSectPoint* b = wantLine ? prof->GetSectPointPtr(g[1]) : nullptr;
    const CSectPoint* c = wantLine ? prof->GetSectPointPtr(g[2]) : nullptr;
    if (!a || (wantLine && (!b || !c))) {
        AddMessage(vx::Format("Key section at station %.3f: a road point the section refers to does not exist.",
                              m_StationNo));
        return 0;
    }
    *r0 = *a;
    if (wantLine) {
        *p1 = *b;
        *p2 = *c;
    }
    return 1;
}

// Intersects two unbounded lines, p1-p2 and p3-p4, in slope form. Vertical lines have no slope and
// are handled apart. Parallel lines return 0 and leave x and y untouched.
int CKeySection::CalculateIntersectPoint(CSectPoint p1, CSectPoint p2, CSectPoint p3, CSectPoint p4, double& x,
                                         double& y)
{
    auto small = [](double v) { return std::fabs(v) <= 1e-5; };
    double d1x = p2.GetX() - p1.GetX(), d1y = p2.GetY() - p1.GetY();
    const double d2x = p4.GetX() - p3.GetX(), d2y = p4.GetY() - p3.GetY();
    // A first line whose two points coincide is taken as horizontal through p1; a second line like
    // that is refused.
    if (small(d1x) && small(d1y))
        d1x = 1.0;
    if (small(d2x) && small(d2y))
        return 0;
    const bool v1 = small(d1x), v2 = small(d2x);
    if (v1 && v2)
        return 0;
    double k1 = 0.0, b1 = 0.0, k2 = 0.0, b2 = 0.0;
    if (!v1) {
        k1 = d1y / d1x;
        b1 = p1.GetY() - k1 * p1.GetX();
    }
    if (!v2) {
        k2 = d2y / d2x;
        b2 = p3.GetY() - k2 * p3.GetX();
    }
    if (v1) {
        x = p1.GetX();
        y = k2 * x + b2;
        return 1;
    }
    if (v2) {
        x = p3.GetX();
        y = k1 * x + b1;
        return 1;
    }
    if (std::fabs(k2 - k1) <= 1e-5)
        return 0;
    // Follows from k1·x + b1 = k2·x + b2: with y = x and y = -x + 4, x = 4 / 2 = 2 and y = 2.
    x = (b2 - b1) / (k1 - k2);
    y = k1 * x + b1;
    return 1;
}

// Foot of the perpendicular from p3 on the unbounded line p1-p2. Vertical and level lines go
// first, since the general formula divides by dx and by the slope.
int CKeySection::CalculateNormalPoint(CSectPoint p1, CSectPoint p2, CSectPoint p3, double& x, double& y)
{
    const double dx = p2.GetX() - p1.GetX(), dy = p2.GetY() - p1.GetY();
    const bool sx = std::fabs(dx) <= 1e-5, sy = std::fabs(dy) <= 1e-5;
    if (sx && sy)
        return 0;
    if (sx) {
        x = p1.GetX();
        y = p3.GetY();
        return 1;
    }
    if (sy) {
        x = p3.GetX();
        y = p1.GetY();
        return 1;
    }
    const double k = dy / dx, b = p1.GetY() - k * p1.GetX();
    const double kn = -1.0 / k, bn = p3.GetY() - kn * p3.GetX();
    // The divisor is k + 1/k, which cannot be zero. For the line y = x and p3 = (2, 0), bn = 2 and
    // the foot is (1, 1).
    x = (bn - b) / (k - kn);
    y = k * x + b;
    return 1;
}

// Brings an angle into one positive turn: -π/2 becomes 3π/2. Values within 1e-5 of zero come back
// unchanged, so a tiny negative angle does not jump to nearly a full turn.
double CKeySection::NormalizeAngle(double a)
{
    if (std::fabs(a) <= 1e-5)
        return a;
    if (a > 0)
        return a - kTwoPi * std::floor(a / kTwoPi);
    return a - kTwoPi * std::ceil(a / kTwoPi - 1);
}

int CKeySection::FindDepRoadProfile(CRoadProfile* profile) const
{
    if (!profile || !m_Structure)
        return 0;
    const CRefLine* line = m_Structure->GetRefLinePtr(m_RefLineNo);
    if (!line)
        return 0;
    return line->GetRoadProfileAt(m_StationNo, profile) ? 1 : 0;
}

// Needs resolved coordinates, since each bulge comes from the chord between the radius entry's two
// list neighbours. A radius entry at either end of the list lacks a neighbour and keeps its
// earlier bulge.
int CKeySection::CalcBulgeValues()
{
    for (auto& pl : m_PolyLineList) {
        auto& pts = *pl->GetSectPointList();
        for (size_t i = 0; i < pts.size(); ++i) {
            CSectPoint& r = *pts[i];
            if (!r.IsRadius() || i == 0 || i + 1 >= pts.size())
                continue;
            const CSectPoint& a = *pts[i - 1];
            const CSectPoint& b = *pts[i + 1];
            double bulge = 0.0;
            // An arc that cannot span its chord has no bulge: it is drawn straight.
            if (!CalcBulgeFromRadius(a.GetX(), a.GetY(), b.GetX(), b.GetY(), r.GetR(), &bulge))
                bulge = 0.0;
            r.SetBulge(bulge);
        }
    }
    return 1;
}

CSectPoint* CKeySection::GetRadiusPointBetween(double no1, double no2, int& reversed) const
{
    return RadiusPointBetween(m_SectPointList, no1, no2, reversed);
}

// Places polylines, area elements and line elements with one shared matrix and offset. It stops at
// the first null entry or failure, so items before it have already been given new global
// coordinates when 0 is returned.
int CKeySection::CalcGlobCoord(double origin[3], double second[3], double third[3], double* offsets)
{
    double t[3][3];
    if (!CPolyLine::MakeTransMatrix(origin, third, second, t))
        return 0;
    // A caller's offsets replace both stored deltas together; null selects the section's own.
    const double dx = offsets ? offsets[0] : m_DeltaX;
    const double dy = offsets ? offsets[1] : m_DeltaY;
    for (auto& pl : m_PolyLineList)
        if (!pl || !pl->CalcGlobCoord(origin, t, dx, dy))
            return 0;
    for (auto& e : m_AreaElemList)
        if (!e || !e->CalcGlobCoord(origin, t, dx, dy))
            return 0;
    for (auto& e : m_LineElemList)
        if (!e || !e->CalcGlobCoord(origin, t, dx, dy))
            return 0;
    return 1;
}
