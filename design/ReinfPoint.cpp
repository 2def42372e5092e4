// The stirrup path point's own geometry: distances, line intersections and the placement of a
// point once the directions of the two faces at its outline point are known. Finding those
// directions on a key section or a work section is section_design/ReinfPointCoord.cpp.
#include "design/ReinfPoint.h"

#include <cmath>
#include <limits>

#include "geometry/SectPoint.h"
#include "platform/MathConst.h"

namespace {

// Lines closer than this to vertical or horizontal (in the difference of their two points, m)
// are taken as exactly so.
constexpr double kLineTol = 1e-6;

// Faces whose directions differ by pi within this (rad) are one straight face.
constexpr double kStraightTol = 0.01;

double Cos(double a) { return std::cos(a); }
double Sin(double a) { return std::sin(a); }

}  // namespace

double CReinfPoint::DistanceTo(const CReinfPoint* other) const {
    if (!other) return -1.0;
    return std::sqrt((other->m_X - m_X) * (other->m_X - m_X) + (other->m_Y - m_Y) * (other->m_Y - m_Y));
}

int CReinfPoint::IntersectionPoint(const CSectPoint* a1, const CSectPoint* a2, const CSectPoint* b1,
                                   const CSectPoint* b2, double* x, double* y) {
    if (!a1 || !a2 || !b1 || !b2 || !x || !y) return 0;
    const double dxb = b2->GetX() - b1->GetX();
    const double dyb = b2->GetY() - b1->GetY();
    if (std::fabs(dxb) <= kLineTol && std::fabs(dyb) <= kLineTol) return 0;
    const bool bVertical = std::fabs(dxb) <= kLineTol;
    const bool bHorizontal = !bVertical && std::fabs(dyb) <= kLineTol;
    double mb = 0.0, cb = b1->GetY();
    if (!bVertical && !bHorizontal) {
        mb = dyb / dxb;
        cb = b1->GetY() - mb * b1->GetX();
    }
    const double dxa = a2->GetX() - a1->GetX();
    if (std::fabs(dxa) <= kLineTol) {
        const double xa = a1->GetX();
        if (bHorizontal) {
            *x = xa, *y = cb;
        } else if (!bVertical) {
            *x = xa, *y = mb * xa + cb;
        }
        return 1;
    }
    const double ma = (a2->GetY() - a1->GetY()) / dxa;
    const double ca = a1->GetY() - ma * a1->GetX();
    if (bHorizontal) {
        if (ma != 0.0) *x = (cb - ca) / ma, *y = cb;
    } else if (bVertical) {
        *x = b1->GetX(), *y = ma * b1->GetX() + ca;
    } else if (std::fabs(mb - ma) > kLineTol) {
        *x = (ca - cb) / (mb - ma);
        *y = ma * *x + ca;
    }
    return 1;
}

// Offsets point to the left of the outline's direction of travel (previous -> P -> next), so on
// an outline with its inside to the left the point lies inside: DeltaY is the cover from the face
// P -> next, DeltaX the cover from the face previous -> P (or, for the kinds along a face, the
// distance from P along it). Each cover is to the bar's surface, hence + r to its centre.
int CReinfPoint::PlaceByDirections(double theta1, double theta2, double diameter) {
    const CSectPoint* p1 = m_RefPointPtr[0];
    const CSectPoint* p3 = m_RefPointPtr[2];
    const double r = diameter / 2000.0;
    const double q = vx::kHalfPi;
    double ax, ay, aDir, bx, by, bDir;
    switch (m_Type) {
    case kCorner:
        if (std::fabs(std::fabs(theta1 - theta2) - vx::kPi) < kStraightTol) {
            // P lies on a straight face: straight in from it.
            m_X = p3->GetX() + (m_DeltaX + r) * Cos(theta1 + q);
            m_Y = p3->GetY() + (m_DeltaX + r) * Sin(theta1 + q);
            return kPlaced;
        }
        ax = p1->GetX() + (m_DeltaY + r) * Cos(theta1 + q), ay = p1->GetY() + (m_DeltaY + r) * Sin(theta1 + q);
        aDir = theta1;
        bx = p3->GetX() + (m_DeltaX + r) * Cos(theta2 - q), by = p3->GetY() + (m_DeltaX + r) * Sin(theta2 - q);
        bDir = theta2;
        break;
    case kAlongNext:
        ax = p1->GetX() + (m_DeltaY + r) * Cos(theta1 + q), ay = p1->GetY() + (m_DeltaY + r) * Sin(theta1 + q);
        aDir = theta1;
        bx = p1->GetX() + (m_DeltaX + r) * Cos(theta1), by = p1->GetY() + (m_DeltaX + r) * Sin(theta1);
        bDir = theta1 + q;
        break;
    case kAlongPrev:
        ax = p3->GetX() + (m_DeltaY + r) * Cos(theta2), ay = p3->GetY() + (m_DeltaY + r) * Sin(theta2);
        aDir = theta2 - q;
        bx = p3->GetX() + (m_DeltaX + r) * Cos(theta2 - q), by = p3->GetY() + (m_DeltaX + r) * Sin(theta2 - q);
        bDir = theta2;
        break;
    default: return kNotPlaced;
    }
    const CSectPoint a1(ax, ay), a2(ax + Cos(aDir), ay + Sin(aDir));
    const CSectPoint b1(bx, by), b2(bx + Cos(bDir), by + Sin(bDir));
    double x = std::numeric_limits<double>::quiet_NaN(), y = x;
    IntersectionPoint(&a1, &a2, &b1, &b2, &x, &y);
    // Parallel lines give no point: a corner whose faces leave P in the same direction.
    if (std::isnan(x) || std::isnan(y)) return kParallelFaces;
    m_X = x, m_Y = y;
    return kPlaced;
}
