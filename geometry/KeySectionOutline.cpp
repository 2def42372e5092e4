// CKeySection: the outlines of the parametric section types, and the small services
// that read an outline: plate thickness, extents, the face nearest a point, the arc
// through a radius point, the default design areas and tendon offsets.
//
// Outline tables are listed as number (x, y); a radius point (number 0) stands between
// the two ordinary points of its arc. Types 2 to 5 take their parameters in m, types
// 11 and 12 in mm. Every generated point is added with AddSectPoint (point, 1), which
// creates its polyline (type 1, closed) on first use.
#include <cmath>

#include "design/ReinfPoint.h"
#include "geometry/DefaultAreas.h"
#include "geometry/KeySection.h"
#include "geometry/PolyLine.h"
#include "geometry/SectOutline.h"
#include "geometry/SectPoint.h"
#include "platform/Format.h"
#include "platform/MathConst.h"

namespace {

using vx::kHalfPi;
using vx::kTwoPi;

// One table entry. The whole outline is collected as plain values first, so its length is known
// before any section point is made and the point list can be sized to it.
struct OutlinePoint {
    int polyLine;
    double no;     // 0 for a radius point
    double x, y;   // for a radius point x is the radius
    bool radius;
};

}  // namespace

// Empties only the flat point list; CalcSectPoints clears the polylines before calling. The result
// is 1 even for a type without a table, which simply ends with no points.
int CKeySection::RefreshStdProfile()
{
    m_FlatIndex.Reset();
    m_SectPointList.clear();
    std::vector<OutlinePoint> pts;
    pts.reserve(24);  // the largest table below
    auto pt = [&](double no, double x, double y, int pl = 1) { pts.push_back({pl, no, x, y, false}); };
    auto arc = [&](double r, int pl = 1) { pts.push_back({pl, 0.0, r, 0.0, true}); };
    // Types 2 to 5: each parameter times 1000, the outline uses that over 2000.
    auto half = [&](int i) { return (m_Param[i] * 1000.0) / 2000.0; };

    // Solid outlines run counter-clockwise and their holes clockwise, so that a signed sum over
    // the edges subtracts the hole. Outer contour and hole form one continuous walk: the path
    // crosses to the hole, goes round it and returns over the same line, whose two passes cancel.
    switch (m_Type) {
    // Two crossing diagonals and a vertical line of fixed size, a symbol rather than a shape:
    // CalcSectionProp reads the area and stiffnesses of this type straight from the parameters.
    case 1:
        pt(1, -100, -100, 1);
        pt(2, 100, 100, 1);
        pt(1, -100, 100, 2);
        pt(2, 100, -100, 2);
        pt(1, 0, -200, 3);
        pt(2, 0, 200, 3);
        break;
    // The parameters are diameters, so 1.0 and 0.6 give R = 0.5 and r = 0.3. Four quarter arcs
    // make each circle.
    case 2: {
        const double R = half(0), r = half(1);
        pt(1, -R, 0), arc(R), pt(2, 0, -R), arc(R), pt(3, R, 0), arc(R), pt(4, 0, R), arc(R), pt(5, -R, 0);
        if (1000.0 * m_Param[1] > 1e-5) {
            // The negative radius goes with the clockwise direction of the inner circle, as the
            // positive one goes with the counter-clockwise outer circle.
            pt(6, -r, 0), arc(-r), pt(7, 0, r), arc(-r), pt(8, r, 0), arc(-r), pt(9, 0, -r), arc(-r);
            pt(10, -r, 0), pt(11, -R, 0);
        }
        break;
    }
    case 3: {
        const double b = half(0), h = half(1);
        pt(1, -b, -h), pt(2, b, -h), pt(3, b, h), pt(4, -b, h), pt(5, -b, -h);
        break;
    }
    case 4: {
        // b and h are half sizes, while tv and th are full wall thicknesses. With parameters 2, 1,
        // 0.3 and 0.2 the outer corner is at (-1, -0.5) and the hole starts at (-0.7, -0.3).
        const double b = half(0), h = half(1), tv = 2 * half(2), th = 2 * half(3);
        pt(1, -b, -h), pt(2, b, -h), pt(3, b, h), pt(4, -b, h), pt(5, -b, -h);
        pt(6, -b + tv, -h + th), pt(7, -b + tv, h - th), pt(8, b - tv, h - th), pt(9, b - tv, -h + th);
        pt(10, -b + tv, -h + th), pt(11, -b, -h);
        break;
    }
    case 5: {
        // B, H and tw are half sizes but tf is the full flange thickness. The flange lies at the
        // top, and the origin is at mid-height, which is generally not the centre of gravity.
        const double B = half(0), H = half(1), tw = half(2), tf = 2 * half(3);
        pt(1, -tw, -H), pt(2, tw, -H), pt(3, tw, H - tf), pt(4, B, H - tf), pt(5, B, H), pt(6, -B, H);
        pt(7, -B, H - tf), pt(8, -tw, H - tf), pt(9, -tw, -H);
        break;
    }
    case 11: {
        const double b = m_Param[0] / 2000, h = m_Param[1] / 2000;
        // A zero third parameter alone selects the solid rectangle; the other wall thicknesses are
        // then not read.
        if (std::fabs(m_Param[2]) < 1e-5) {
            pt(1, -b, -h), pt(2, b, -h), pt(3, b, h), pt(4, -b, h), pt(5, -b, -h);
            break;
        }
        // Walls in the order left, right, top, bottom; each may differ, so the hole need not be
        // centred.
        const double a = m_Param[2] / 1000, c = m_Param[3] / 1000, d = m_Param[4] / 1000, e = m_Param[5] / 1000;
        // The outer edge also gets points in line with the inner wall faces (2 and 3 at the
        // bottom, for example), so the corners of the box are separate edges.
        pt(1, -b, -h), pt(2, -b + a, -h), pt(3, b - c, -h), pt(4, b, -h), pt(5, b, -h + e), pt(6, b, h - d);
        pt(7, b, h), pt(8, b - c, h), pt(9, -b + a, h), pt(10, -b, h), pt(11, -b, h - d), pt(12, -b, -h + e);
        pt(13, -b, -h);
        pt(14, -b + a, -h + e), pt(15, -b + a, h - d), pt(16, b - c, h - d), pt(17, b - c, -h + e);
        pt(18, -b + a, -h + e), pt(19, -b, -h);
        break;
    }
    case 12: {
        // Here the first parameter is the radius and the second the wall thickness, unlike type 2
        // with its two diameters: 500 and 100 give R = 0.5 and r = 0.4.
        const double R = m_Param[0] / 1000;
        pt(1, -R, 0), arc(R), pt(2, 0, -R), arc(R), pt(3, R, 0), arc(R), pt(4, 0, R), arc(R), pt(5, -R, 0);
        if (std::fabs(m_Param[1]) >= 1e-5) {
            const double r = (m_Param[0] - m_Param[1]) / 1000;
            pt(6, -r, 0), arc(-r), pt(7, 0, r), arc(-r), pt(8, r, 0), arc(-r), pt(9, 0, -r), arc(-r);
            pt(10, -r, 0), pt(11, -R, 0);
        }
        break;
    }
    // A fixed zigzag with a straight line through it on polyline 2; no parameter changes its size.
    case 20:
    case 22:
        pt(1, 0, -50), pt(2, 0, 50), pt(3, 200, 100), pt(4, -200, 200), pt(5, 200, 300), pt(6, -200, 400);
        pt(7, 200, 500), pt(8, -200, 600), pt(9, 0, 650), pt(10, 0, 750);
        pt(1, 0, -300, 2), pt(2, 0, 1000, 2);
        break;
    case 21:
        // Both arcs are quarter circles about (0, 350) and together bulge to the right, from (0,
        // 150) through (200, 350) to (0, 550).
        pt(1, 0, -50), pt(2, 0, 150), arc(200), pt(3, 200, 350), arc(200), pt(4, 0, 550), pt(5, 0, 750);
        pt(1, 0, -300, 2), pt(2, 0, 1000, 2);
        break;
    default:
        break;
    }
    // The flat list and the first polyline are sized once (a polyline is made by its first point).
    m_SectPointList.reserve(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        const OutlinePoint& p = pts[i];
        AddSectPoint(NewPoint(p.radius ? CSectPoint(-1, p.polyLine, 0.0, p.x, 0.0)
                                       : CSectPoint(0, p.polyLine, p.no, p.x, p.y)),
                     1);
        if (i == 0)
            if (CPolyLine* pl = GetPolyLinePtr(p.polyLine))
                pl->ReservePoints(static_cast<size_t>(pl->GetCount()) + pts.size());
    }
    // Polyline types and the open flag can be set only now, because the polylines come into being
    // as their points are added.
    if (m_Type == 1) {
        if (CPolyLine* pl = GetPolyLinePtr(3))
            pl->SetType(4);
    } else if (m_Type >= 20 && m_Type <= 22) {
        if (CPolyLine* pl = GetPolyLinePtr(2))
            pl->SetType(4);
        // Left closed, the polyline would gain a line from its last point back to point 1.
        if (CPolyLine* pl = GetPolyLinePtr(1))
            pl->SetClosed(0);
    } else if (m_Type >= 1000 && m_Type <= 1005) {
        // The table is empty for these types; the steel generator supplies the points. Its result
        // is not passed on here, but CalcSectionProp runs it again and fails if it does.
        SteelSection();
    }
    return 1;
}

// Types other than 11 and 12 answer 0. The solid rectangle has exactly 5 points and the box 19, so
// the point list must be current for the two to be told apart.
double CKeySection::GetEfficientThickness(int face) const
{
    // A box's outline has more than the four corners and the closing point.
    if (m_Type == 11)
        return outline::RectangleThickness(m_Param, m_SectPointList.size() > 5, face);
    if (m_Type == 12)
        return outline::CircleThickness(m_Param);
    return 0.0;
}

int CKeySection::CalcGeometry(double* height, double* width, double* top, double* bottom, double* left,
                              double* right) const
{
    // Needs the converted list, in which arcs are already replaced by points. On failure no output
    // is written.
    if (!height || !width || m_ConvSectPointList.size() < 3)
        return 0;
    double xmax = -1e100, xmin = 1e100, ymax = -1e100, ymin = 1e100;
    for (const auto& p : m_ConvSectPointList) {
        xmax = std::fmax(xmax, p->GetX());
        xmin = std::fmin(xmin, p->GetX());
        ymax = std::fmax(ymax, p->GetY());
        ymin = std::fmin(ymin, p->GetY());
    }
    // These values can disagree with the height: with marked faces at 0.4 and -0.5 and an unmarked
    // point at 0.6, top is 0.4 while the height is 1.1.
    if (top && bottom) {
        // The faces 1 and 2 (top and bottom) give the heights where they are marked;
        // otherwise the extremes of all points.
        double fy1 = -1e100, fy0 = 1e100, fx1 = -1e100, fx0 = 1e100;
        bool faces = false;
        for (const auto& p : m_SectPointList) {
            const int f = p->GetFaceConnection();
            if (f == 1 || f == 2) {
                faces = true;
                fy1 = std::fmax(fy1, p->GetY());
                fy0 = std::fmin(fy0, p->GetY());
            }
        }
        for (const auto& p : m_SectPointList) {
            if (!faces) {
                fy1 = std::fmax(fy1, p->GetY());
                fy0 = std::fmin(fy0, p->GetY());
            }
            fx1 = std::fmax(fx1, p->GetX());
            fx0 = std::fmin(fx0, p->GetX());
        }
        *top = fy1;
        *bottom = fy0;
        // Filled only when top and bottom are requested too, and taken from all points whether or
        // not faces are marked.
        if (left && right) {
            *left = fx0;
            *right = fx1;
        }
    }
    *height = ymax - ymin;
    *width = xmax - xmin;
    return 1;
}

int CKeySection::CalcFaceConnection(double x, double y, double* no1, double* no2, double* distance) const
{
    // If no edge qualifies, the call still returns 1, with both numbers 0 and this distance of
    // 1e6.
    double dist = 1e6, n1 = 0.0, n2 = 0.0;
    if (m_SectPointList.empty())
        return 0;
    for (size_t i = 0; i + 1 < m_SectPointList.size(); ++i) {
        const CSectPoint& a = *m_SectPointList[i];
        const CSectPoint& b = *m_SectPointList[i + 1];
        // Edges next to a radius point are passed over: that entry holds a radius, not a position,
        // so arcs never count as a face.
        if (a.IsRadius() || b.IsRadius())
            continue;
        double theta = std::atan2(b.GetY() - a.GetY(), b.GetX() - a.GetX());
        if (theta < 0)
            theta += kTwoPi;
        const double da = std::hypot(x - a.GetX(), y - a.GetY());
        const double db = std::hypot(x - b.GetX(), y - b.GetY());
        // A position on an end point counts as distance 0. At a corner shared by two edges the
        // later edge overwrites the earlier.
        if (std::fabs(da) < 1e-5 || std::fabs(db) < 1e-5) {
            n1 = a.GetNo();
            n2 = b.GetNo();
            dist = 0.0;
        }
        double phia = std::atan2(y - a.GetY(), x - a.GetX());
        if (phia < 0)
            phia += kTwoPi;
        double phib = std::atan2(y - b.GetY(), x - b.GetX());
        if (phib < 0)
            phib += kTwoPi;
        // Signed distance from the line a to b, positive on its left. For a = (0, 0), b = (2, 0)
        // and the position (0.5, 0.3), da is 0.583, phia is 0.540 and d becomes 0.3.
        const double d = -da * std::sin(theta - phia);
        if (phia - theta <= kHalfPi && phib - theta >= kHalfPi && dist > d) {
            n1 = a.GetNo();
            n2 = b.GetNo();
            dist = d;
        }
    }
    if (no1)
        *no1 = n1;
    if (no2)
        *no2 = n2;
    if (distance)
        *distance = dist;
    return 1;
}

// Returns 0 in every case, so the result does not tell whether an arc was found; the overload for
// reinforcement points answers 3 for done and 6 for failed.
int CKeySection::CalculateBow(CSectPoint* point, double& r, double& cx, double& cy, double& x1, double& y1,
                              double& x2, double& y2) const
{
    outline::Bow(m_SectPointList, point, r, cx, cy, x1, y1, x2, y2);
    return 0;
}

int CKeySection::CalculateBow(CReinfPoint* arcPoint, CReinfPoint* first, CReinfPoint* second, double& r, double& cx,
                              double& cy, double& x1, double& y1, double& x2, double& y2) const
{
    if (!arcPoint || !first || !second)
        return 6;
    r = arcPoint->GetR();
    return outline::BowOfChord(first->GetX(), first->GetY(), second->GetX(), second->GetY(), r, cx, cy, x1, y1, x2, y2)
               ? 3
               : 6;
}

// The key section's sub-areas name their points without a polyline (0).
void CKeySection::MakeDefaultAreas()
{
    outline::MakeDefaultAreas(this, m_Type, 0, m_SectPointList, m_SubAreaList, m_ShearAreaList, m_TorsionAreaList);
}

// The result is relative to the centre of gravity, so the section properties must be current.
// Modes 2 and 3 measure from face 1 or 2, mode 4 from the reference line, mode 5 from a numbered
// point. After a failure with valid pointers both coordinates remain -99.
int CKeySection::TendonCoordByFaceOffset(int mode, double dx, double dy, double* x, double* y, int pointNo) const
{
    if (!x || !y)
        return 0;
    *x = *y = -99.0;
    if (mode == 2 || mode == 3) {
        const int face = mode == 2 ? 1 : 2;
        // dx counts from the centre of gravity, whereas the points use section coordinates.
        const double xg = m_CoGX + dx;
        for (size_t i = 1; i < m_SectPointList.size(); ++i) {
            const CSectPoint& prev = *m_SectPointList[i - 1];
            const CSectPoint& cur = *m_SectPointList[i];
            // A face is a run of consecutive points that all carry its code.
            if (prev.GetFaceConnection() != face || cur.GetFaceConnection() != face)
                continue;
            // Linear interpolation between the end points: from (0, 1) to (2, 2) at xg = 0.5 the
            // weights are 0.75 and 0.25, giving yf = 1.25. The interval test is strict, so ends
            // and vertical edges are caught by the 1e-5 comparisons.
            const double w = std::fabs(cur.GetX() - prev.GetX());
            double yf;
            if (w > 0 && ((xg > prev.GetX() && xg < cur.GetX()) || (xg < prev.GetX() && xg > cur.GetX())))
                yf = (1 - std::fabs(cur.GetX() - xg) / w) * cur.GetY() + (1 - std::fabs(prev.GetX() - xg) / w) * prev.GetY();
            else if (std::fabs(cur.GetX() - xg) < 1e-5)
                yf = cur.GetY();
            else if (std::fabs(prev.GetX() - xg) < 1e-5)
                yf = prev.GetY();
            else
                continue;
            *x = dx;
            *y = mode == 2 ? yf - m_CoGY - dy : yf - m_CoGY + dy;
            // The first matching edge in list order wins. A positive dy goes downwards from face 1
            // and upwards from face 2.
            return 1;
        }
        return 0;  // no face with that code lies over the tendon
    }
    if (mode == 4) {
        // Receives the vector from the reference line to the centre of gravity; subtracting it
        // turns an offset from the line into one from the centre.
        double v[2];
        if (!CalcDistRefLineToCoG(v))
            return 0;
        *x = dx - v[0];
        *y = dy - v[1];
        return 1;
    }
    if (mode == 5) {
        const CSectPoint* p = GetSectPointPtr(double(pointNo));
        if (!p)
            return 0;
        *x = p->GetX() - m_CoGX + dx;
        *y = p->GetY() - m_CoGY + dy;
        return 1;
    }
    return 0;
}
