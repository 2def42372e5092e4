// CWorkSection: the normal force and the two moments a strain plane gives the section: the
// concrete, integrated over the outline, plus every reinforcement and prestress group.
//
// The concrete is a boundary integral: along each edge of the polygon the integrands sigma a,
// sigma a b and sigma a²/2 are summed by Simpson's rule over four intervals (weights 1, 4, 2, 4, 1)
// in the coordinate b across the neutral axis, after the part of the edge on the tension side is
// cut off. Along the neutral axis the cut polygon closes with segments of no extent across it,
// which carry no term. The rule is exact for N and for moments of uniaxial planes while the
// compressed strains stay within the parabola's strain; beyond it, and for skew planes, it is the
// system's approximation, which every caller shares.
//
// An outline is integrated as a closed polygon: the edge from the last point back to the first is
// always taken, so an outline that ends on its first point adds an edge of no extent, which the
// skip limits leave out.
#include <cmath>

#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/SubArea.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "model/Structure.h"
#include "platform/Format.h"

namespace {

// Simpson's weights over four intervals.
constexpr double kWeights[5] = {1.0, 4.0, 2.0, 4.0, 1.0};
// An edge whose quarter extent across the neutral axis is at most this (m) adds nothing (section
// and sub-area); the chart form skips one strictly below it.
constexpr double kSkipQuarter = 0.0001;
// The chart form's factor for a third, as the charts have always used it (not 1/3).
constexpr double kChartThird = 0.33333;
// A neutral axis that lies nowhere: the whole outline is on the compressed side.
constexpr double kNoAxis = -1e100;

// The concrete sums of one plane in the frame of its neutral axis: a along it, b across it.
struct AxisSums {
    double n = 0.0, ma = 0.0, mb = 0.0;
};

// One edge P1-P2 (turned coordinates) of the section or sub-area integral; b0 the neutral axis,
// strain = eps - kappa b; `fc` the concrete law at a plain-ratio strain.
template <class Law>
void AddEdge(double a1, double b1, double a2, double b2, double b0, double eps, double kappa, const Law& fc,
             AxisSums& s) {
    double da = (a2 - a1) / 4.0, db = (b2 - b1) / 4.0;
    if (!(std::fabs(db) > kSkipQuarter)) return;
    if (b0 >= b1 && b0 >= b2) return;
    if (b0 > b1 || b0 > b2) {
        const double r = db > 0.0 ? (b2 - b0) / (b2 - b1) : (b1 - b0) / (b1 - b2);
        da *= r;
        db *= r;
    }
    for (int k = 0; k < 5; ++k) {
        const double ak = db > 0.0 ? a2 - k * da : a1 + k * da;
        const double bk = db > 0.0 ? b2 - k * db : b1 + k * db;
        const double dn = db * fc((eps - kappa * bk) / 1000.0) * ak * kWeights[k] / 3.0;
        s.n += dn;
        s.mb -= dn * bk;
        s.ma += dn * ak / 2.0;
    }
}

// The plane of a record read once per call.
struct Plane {
    double eps, kappa, c, s, xg, yg, b0;
    double A(double x, double y) const { return (x - xg) * c + (y - yg) * s; }
    double B(double x, double y) const { return -(x - xg) * s + (y - yg) * c; }
};

// The closed polygon of `count` points given by `at(i)` integrated at the plane.
template <class PointAt, class Law>
AxisSums IntegratePolygon(size_t count, const PointAt& at, const Plane& p, const Law& fc) {
    AxisSums s;
    if (count < 2) return s;
    const CSectPoint* prev = at(count - 1);
    double a1 = p.A(prev->GetX(), prev->GetY()), b1 = p.B(prev->GetX(), prev->GetY());
    for (size_t i = 0; i < count; ++i) {
        const CSectPoint* q = at(i);
        const double a2 = p.A(q->GetX(), q->GetY()), b2 = p.B(q->GetX(), q->GetY());
        AddEdge(a1, b1, a2, b2, p.b0, p.eps, p.kappa, fc, s);
        a1 = a2, b1 = b2;
    }
    return s;
}

}  // namespace

// --- concrete ---------------------------------------------------------------------------------------

int CWorkSection::InternalForcesConcr(int limitState, double* n, double* mx, double* my) const {
    if (m_ConvSectPointList.empty()) return 0;
    return IntegrateConcrete(
        limitState, m_ConvSectPointList.size(), [this](size_t i) { return m_ConvSectPointList[i].get(); }, n, mx, my);
}

int CWorkSection::InternalForcesConcr(int limitState, const CSubArea* subArea, double* n, double* mx,
                                      double* my) const {
    if (!subArea || subArea->GetSectPointArray().empty()) return 0;
    std::vector<const CSectPoint*> corners;
    for (const auto& entry : subArea->GetSectPointArray()) {
        const CSectPoint* p = GetPointNo(entry[0]);
        if (!p) return 0;
        corners.push_back(p);
    }
    return IntegrateConcrete(
        limitState, corners.size(), [&corners](size_t i) { return corners[i]; }, n, mx, my);
}

template <class PointAt>
int CWorkSection::IntegrateConcrete(int limitState, size_t count, const PointAt& at, double* n, double* mx,
                                    double* my) const {
    const double phi = GetPhi(), kappa = GetKappa(), eps = GetEps();
    if (kappa < 0.0 && m_Structure)
        m_Structure->SendMessageA(
            vx::Format("Calculation of internal forces for reference line %d at station %.3lf failed due to "
                       "negative kappa value!",
                       m_RefLineNo, m_StationNo),
            2, 1);
    const Plane plane{
        eps, kappa, std::cos(phi), std::sin(phi), GetCoG(1), GetCoG(2), kappa == 0.0 ? kNoAxis : eps / kappa};
    const ConcreteLaw law = MakeConcreteLaw(limitState);
    const AxisSums s = IntegratePolygon(count, at, plane, law);
    *n = s.n;
    *mx = s.mb * plane.c - s.ma * plane.s;
    *my = s.mb * plane.s + s.ma * plane.c;
    return 1;
}

void CWorkSection::InternalForcesConcr(int limitState, const SectPointList& points, double e1, double e2, double h,
                                       double yTop, double* n, double* m1, double* m2) const {
    *n = *m1 = *m2 = 0.0;
    const size_t count = points.size();
    if (count < 2) return;
    // A section of no depth has one strain throughout.
    const double kp = h > 0.0 ? (e1 - e2) / h : 0.0;
    const double y0 = kp == 0.0 ? kNoAxis : yTop - e1 / kp;
    const ConcreteLaw fc = MakeConcreteLaw(limitState);
    const CSectPoint* prev = points[count - 1].get();
    for (size_t i = 0; i < count; ++i) {
        const CSectPoint* next = points[i].get();
        const double x1 = prev->GetX(), y1 = prev->GetY(), x2 = next->GetX(), y2 = next->GetY();
        prev = next;
        double dx = (x2 - x1) / 4.0, dy = (y2 - y1) / 4.0;
        if (std::fabs(dy) < kSkipQuarter) continue;
        // Compressed side above y0 (top more compressed) or below it; the points start at the end
        // on the compressed side.
        const bool above = kp <= 0.0;
        const bool none = above ? (y0 >= y1 && y0 >= y2) : (y0 <= y1 && y0 <= y2);
        const bool whole = above ? (y0 <= y1 && y0 <= y2) : (y0 >= y1 && y0 >= y2);
        if (none) continue;
        if (!whole) {
            double r;
            if (above)
                r = dy > 0.0 ? (y2 - y0) / (y2 - y1) : (y1 - y0) / (y1 - y2);
            else
                r = dy > 0.0 ? (y0 - y1) / (y2 - y1) : (y0 - y2) / (y1 - y2);
            dx *= r;
            dy *= r;
        }
        const bool fromSecond = above ? dy > 0.0 : dy <= 0.0;
        for (int k = 0; k < 5; ++k) {
            const double xk = fromSecond ? x2 - k * dx : x1 + k * dx;
            const double yk = fromSecond ? y2 - k * dy : y1 + k * dy;
            const double dn = kChartThird * dy * fc((e1 - kp * (yTop - yk)) / 1000.0) * xk * kWeights[k];
            *n += dn;
            *m1 -= dn * yk;
            *m2 += dn * xk / 2.0;
        }
    }
}

// --- totals -------------------------------------------------------------------------------------------

void CWorkSection::InternalForces(int limitState, double* n, double* mx, double* my) const {
    double sn = 0.0, sx = 0.0, sy = 0.0;
    if (!InternalForcesConcr(limitState, &sn, &sx, &sy)) sn = sx = sy = 0.0;
    double gn, gx, gy;
    for (const auto& g : m_ReinfGroupList) {
        g->InternalForces(limitState, &gn, &gx, &gy);
        sn += gn, sx += gx, sy += gy;
    }
    for (const auto& g : m_PrestGroupList) {
        g->InternalForces(limitState, &gn, &gx, &gy);
        sn += gn, sx += gx, sy += gy;
    }
    *n = sn, *mx = sx, *my = sy;
}

void CWorkSection::InternalForces(int limitState, const CSubArea* subArea, double* n, double* mx, double* my) const {
    double sn = 0.0, sx = 0.0, sy = 0.0;
    if (!InternalForcesConcr(limitState, subArea, &sn, &sx, &sy)) sn = sx = sy = 0.0;
    double gn, gx, gy;
    for (const auto& g : m_ReinfGroupList) {
        g->InternalForces(limitState, subArea, &gn, &gx, &gy);
        sn += gn, sx += gx, sy += gy;
    }
    for (const auto& g : m_PrestGroupList) {
        g->InternalForces(limitState, subArea, &gn, &gx, &gy);
        sn += gn, sx += gx, sy += gy;
    }
    *n = sn, *mx = sx, *my = sy;
}

void CWorkSection::InternalForcesPost(int limitState, double* n, double* mx, double* my) const {
    // The tendon type of post-tensioned groups: they enter as external forces, not here.
    constexpr int kPostTensioned = 0;
    double sn = 0.0, sx = 0.0, sy = 0.0;
    if (!InternalForcesConcr(limitState, &sn, &sx, &sy)) sn = sx = sy = 0.0;
    double gn, gx, gy;
    for (const auto& g : m_ReinfGroupList) {
        g->InternalForces(limitState, &gn, &gx, &gy);
        sn += gn, sx += gx, sy += gy;
    }
    for (const auto& g : m_PrestGroupList) {
        if (g->GetTenType() == kPostTensioned) continue;
        g->InternalForcesPost(limitState, &gn, &gx, &gy);
        sn += gn, sx += gx, sy += gy;
    }
    *n = sn, *mx = sx, *my = sy;
}

void CWorkSection::InternalForces(int limitState, double e1, double e2, double* n, double* m1, double* m2) const {
    double r[4] = {0.0, 0.0, 0.0, 0.0};
    MaxMinCoord(r);
    const double h = r[3] - r[2], yTop = r[3];
    double sn, s1, s2;
    InternalForcesConcr(limitState, m_TempSectPointList, e1, e2, h, yTop, &sn, &s1, &s2);
    double gn, g1, g2;
    for (const auto& g : m_TempReinfGroupList) {
        g->InternalForces(limitState, e1, e2, h, yTop, &gn, &g1, &g2);
        sn += gn, s1 += g1, s2 += g2;
    }
    for (const auto& g : m_TempPrestGroupList) {
        g->InternalForces(limitState, e1, e2, h, yTop, &gn, &g1, &g2);
        sn += gn, s1 += g1, s2 += g2;
    }
    *n = sn, *m1 = s1, *m2 = s2;
}
