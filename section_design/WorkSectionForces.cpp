// CWorkSection: the normal force and the two moments a strain plane gives the section: the
// concrete, integrated over the outline, plus every reinforcement and prestress group.
//
// The concrete is integrated exactly (section_design/ConcreteBlock.h): along each edge of the
// polygon the law's branches are integrated in closed form between the strain levels where the law
// changes, in a frame whose second axis runs across the neutral axis. The record's plane, a
// sub-area and the charts' planes of two fibre strains are the same integral in three frames, so
// the design, the checks and the charts share one rule.
//
// An outline is integrated as a closed polygon: the edge from the last point back to the first is
// always taken, so an outline that ends on its first point adds an edge of no extent, which adds
// nothing.
#include <cmath>

#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/SubArea.h"
#include "geometry/SectPoint.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "section_design/ConcreteBlock.h"
#include "section_design/WorkSection.h"

namespace {

// The frame of a record's plane: a along the neutral axis, b across it, both from the centre of
// gravity; the strain (per mille) is eps - kappa b.
struct Plane {
    double c, s, xg, yg;
    double A(double x, double y) const { return (x - xg) * c + (y - yg) * s; }
    double B(double x, double y) const { return -(x - xg) * s + (y - yg) * c; }
};

// The closed polygon of `count` points given by `at(i)`, its coordinates turned by `frame` into
// (s, t), at the strain e0 + g t (plain ratios).
template <class PointAt, class Frame>
concrete::Sums IntegratePolygon(size_t count, const PointAt& at, const Frame& frame, const concrete::Law& law,
                                double e0, double g) {
    concrete::Sums sums;
    if (count < 2) return sums;
    double s1, t1;
    frame(at(count - 1), &s1, &t1);
    for (size_t i = 0; i < count; ++i) {
        double s2, t2;
        frame(at(i), &s2, &t2);
        concrete::AddEdge(law, e0, g, s1, t1, s2, t2, sums);
        s1 = s2, t1 = t2;
    }
    return sums;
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

concrete::Law CWorkSection::IntegrableConcreteLaw(int limitState) const {
    ConcreteBranch branches[kMaxConcreteBranches];
    const int count = MakeConcreteLaw(limitState).Branches(branches);
    return concrete::MakeLaw(branches, count);
}

template <class PointAt>
int CWorkSection::IntegrateConcrete(int limitState, size_t count, const PointAt& at, double* n, double* mx,
                                    double* my) const {
    const double phi = GetPhi(), kappa = GetKappa(), eps = GetEps();
    // A plane is written with a curvature of zero or more; a negative one compresses the side the
    // sums take as stretched, and the concrete is counted as carrying nothing.
    if (kappa < 0.0) {
        if (m_Structure)
            m_Structure->SendMessageA(
                vx::Format("Calculation of internal forces for reference line %d at station %.3lf failed due to "
                           "negative kappa value!",
                           m_RefLineNo, m_StationNo),
                2, 1);
        *n = *mx = *my = 0.0;
        return 1;
    }
    const Plane plane{std::cos(phi), std::sin(phi), GetCoG(1), GetCoG(2)};
    const auto frame = [&plane](const CSectPoint* p, double* s, double* t) {
        *s = plane.A(p->GetX(), p->GetY());
        *t = plane.B(p->GetX(), p->GetY());
    };
    const concrete::Sums sums =
        IntegratePolygon(count, at, frame, IntegrableConcreteLaw(limitState), eps / 1000.0, -kappa / 1000.0);
    *n = sums.n;
    *mx = sums.mt * plane.c - sums.ms * plane.s;
    *my = sums.mt * plane.s + sums.ms * plane.c;
    return 1;
}

void CWorkSection::InternalForcesConcr(int limitState, const SectPointList& points, double e1, double e2, double h,
                                       double yTop, double* n, double* m1, double* m2) const {
    // A section of no depth has one strain throughout: e1 at yTop, e2 at yTop - h.
    const double kp = h > 0.0 ? (e1 - e2) / h : 0.0;
    const auto frame = [](const CSectPoint* p, double* s, double* t) {
        *s = p->GetX();
        *t = p->GetY();
    };
    const concrete::Sums sums = IntegratePolygon(
        points.size(), [&points](size_t i) { return points[i].get(); }, frame, IntegrableConcreteLaw(limitState),
        (e1 - kp * yTop) / 1000.0, kp / 1000.0);
    *n = sums.n;
    *m1 = sums.mt;
    *m2 = sums.ms;
}

// --- totals -------------------------------------------------------------------------------------------

void CWorkSection::InternalForces(int limitState, double* n, double* mx, double* my) const {
    if (m_Structure) m_Structure->CountSectionEvaluation();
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
    if (m_Structure) m_Structure->CountSectionEvaluation();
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
