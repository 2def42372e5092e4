// Placing a stirrup path point on its section: the directions of the two faces that meet at its
// outline point P, where a face next to P may be the arc of a radius outline point.
//
// 1. Refuse without a section, with an unknown kind or a missing reference (kNotPlaced).
// 2. The direction of each face the kind needs (FaceDirection): the straight line to the
//    neighbour, or the tangent of the neighbour's arc at P. An arc the section cannot give ends
//    the placement: kArcNotFound on a work section, kNotPlaced on a key section.
// 3. The point from the directions (CReinfPoint::PlaceByDirections).
#include <cmath>
#include <limits>

#include "design/ReinfPoint.h"
#include "geometry/KeySection.h"
#include "geometry/PolyLine.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "platform/MathConst.h"

namespace {

// The arc of a radius outline point: signed radius, centre, start and end. A section leaves its
// outputs untouched when it cannot give the arc, which the NaN start values reveal.
struct Arc {
    double r = std::numeric_limits<double>::quiet_NaN();
    double cx = r, cy = r, sx = r, sy = r, ex = r, ey = r;
    bool Found() const {
        return !std::isnan(r) && !std::isnan(cx) && !std::isnan(cy) && !std::isnan(sx) && !std::isnan(ex);
    }
};

// Direction of a face at P. `forward`: the face toward the next point (edge 1, from `from` to
// the radius point `to`, tangent where the arc begins); otherwise toward the previous point
// (edge 2, tangent where the arc ends).
double TangentOf(const Arc& a, bool forward) {
    if (forward)
        return a.r >= 0 ? std::atan2(a.cy - a.sy, a.cx - a.sx) - vx::kHalfPi
                        : std::atan2(a.cy - a.ey, a.cx - a.ex) + vx::kHalfPi;
    return a.r >= 0 ? std::atan2(a.cy - a.ey, a.cx - a.ex) + vx::kHalfPi
                    : std::atan2(a.cy - a.sy, a.cx - a.sx) - vx::kHalfPi;
}

double Straight(const CSectPoint* from, const CSectPoint* to) {
    return std::atan2(to->GetY() - from->GetY(), to->GetX() - from->GetX());
}

// Position of p in the work section's outline list; -1 when it is not there.
int PositionIn(const CWorkSection::SectPointList& list, const CSectPoint* p) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == p) return static_cast<int>(i);
    return -1;
}

}  // namespace

int CReinfPoint::CalcCoordinates(CWorkSection* section, double diameter) {
    if (!section || !section->GetSectPointList()) return kNotPlaced;
    if (m_Type != kCorner && m_Type != kAlongNext && m_Type != kAlongPrev) return kNotPlaced;
    for (CSectPoint* p : m_RefPointPtr)
        if (!p) return kNotPlaced;
    const auto& list = *section->GetSectPointList();
    double theta1 = 0.0, theta2 = 0.0;
    if (m_Type != kAlongPrev) {
        CSectPoint* p2 = m_RefPointPtr[1];
        if (p2->IsRadius()) {
            const int at = PositionIn(list, p2);
            if (at < 0 || at + 1 >= static_cast<int>(list.size())) return kArcNotFound;
            Arc a;
            section->CalculateBow(p2, &a.r, &a.cx, &a.cy, &a.sx, &a.sy, &a.ex, &a.ey);
            if (!a.Found()) return kArcNotFound;
            theta1 = TangentOf(a, true);
        } else {
            theta1 = Straight(m_RefPointPtr[0], p2);
        }
    }
    if (m_Type != kAlongNext) {
        CSectPoint* p4 = m_RefPointPtr[3];
        if (p4->IsRadius()) {
            const int at = PositionIn(list, m_RefPointPtr[2]);
            if (at < 1) return kArcNotFound;
            Arc a;
            section->CalculateBow(p4, &a.r, &a.cx, &a.cy, &a.sx, &a.sy, &a.ex, &a.ey);
            if (!a.Found()) return kArcNotFound;
            theta2 = TangentOf(a, false);
        } else {
            theta2 = Straight(m_RefPointPtr[2], p4);
        }
    }
    return PlaceByDirections(theta1, theta2, diameter);
}

int CReinfPoint::CalcCoord(CKeySection* section, double diameter) {
    if (!section) return kNotPlaced;
    if (m_Type != kCorner && m_Type != kAlongNext && m_Type != kAlongPrev) return kNotPlaced;
    for (CSectPoint* p : m_RefPointPtr)
        if (!p) return kNotPlaced;
    double theta1 = 0.0, theta2 = 0.0;
    if (m_Type != kAlongPrev) {
        CSectPoint* p2 = m_RefPointPtr[1];
        if (p2->IsRadius()) {
            const CPolyLine* line = section->GetPolyLinePtr(p2->GetPLine());
            if (!line || !line->GetNext(p2->GetNo())) return kNotPlaced;
            Arc a;
            section->CalculateBow(p2, a.r, a.cx, a.cy, a.sx, a.sy, a.ex, a.ey);
            if (!a.Found()) return kNotPlaced;
            theta1 = TangentOf(a, true);
        } else {
            theta1 = Straight(m_RefPointPtr[0], p2);
        }
    }
    if (m_Type != kAlongNext) {
        CSectPoint* p3 = m_RefPointPtr[2];
        CSectPoint* p4 = m_RefPointPtr[3];
        if (p4->IsRadius()) {
            const CPolyLine* line = section->GetPolyLinePtr(p3->GetPLine());
            if (!line || !line->GetPrev(p3->GetNo())) return kNotPlaced;
            Arc a;
            section->CalculateBow(p4, a.r, a.cx, a.cy, a.sx, a.sy, a.ex, a.ey);
            if (!a.Found()) return kNotPlaced;
            theta2 = TangentOf(a, false);
        } else {
            theta2 = Straight(p3, p4);
        }
    }
    return PlaceByDirections(theta1, theta2, diameter);
}
