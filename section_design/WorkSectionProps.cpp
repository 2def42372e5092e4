// The work section's own section properties, computed from its converted outline rather than
// taken from the key section it was copied from: area, centre, second moments, torsion constant
// and principal axes. The integration is the key section's (outline::SimpsonSums), over the
// consecutive points of the outline; an outline that does not end on its first point is closed.
//
// Units: outline in m, so properties in m², m and m⁴; parameters in mm. pi is the system's
// constant 3.14159265359.
#include <algorithm>
#include <cmath>

#include "design/TorsionArea.h"
#include "geometry/SectOutline.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "platform/MathConst.h"

namespace {

enum SectionType { kRectangle = 11, kCircle = 12, kGeneral = 13 };

// Edges between consecutive points, and the closing edge when the last point is not on the first.
std::vector<outline::Edge> Edges(const CWorkSection::SectPointList& pts)
{
    std::vector<outline::Edge> edges;
    edges.reserve(pts.size());
    for (size_t i = 1; i < pts.size(); ++i)
        edges.push_back({pts[i - 1].get(), pts[i].get()});
    if (pts.size() > 2 && !pts.back()->CompareCoord(pts.front().get()))
        edges.push_back({pts.back().get(), pts.front().get()});
    return edges;
}

}  // namespace

int CWorkSection::CalculateSectionProp()
{
    if (m_ConvSectPointList.size() < 3)
        return 0;
    const std::vector<outline::Edge> edges = Edges(m_ConvSectPointList);
    const outline::EdgeSums first = outline::SimpsonSums(edges, 0.0, 0.0);
    m_Ac = first.area;
    m_CoG[0] = m_Ac != 0.0 ? first.mx / m_Ac : 0.0;
    m_CoG[1] = m_Ac != 0.0 ? first.my / m_Ac : 0.0;
    for (double& c : m_CoG)
        if (std::fabs(c) < 0.0001)
            c = 0.0;
    const outline::EdgeSums about = outline::SimpsonSums(edges, m_CoG[0], m_CoG[1]);
    m_Ic[0] = about.ix;
    m_Ic[1] = about.iy;
    m_Ic[3] = std::fabs(about.ixy) < 1e-8 ? 0.0 : about.ixy;

    // One rule with the key section, so that a section has one torsion constant: the sum of its
    // torsion areas' (each carries its own part), else by type.
    double areas = 0.0;
    for (const auto& t : m_TorsionAreaList) areas += t->GetIt();
    const bool torsion = !m_TorsionAreaList.empty();
    switch (m_Type) {
    case kRectangle: m_Ic[2] = torsion ? areas : outline::RectangleTorsion(m_Param); break;
    case kCircle: {
        // The chords of the converted bows fall inside the circle: the circle's own values.
        const double R = m_Param[0] / 1000.0, h = m_Param[1] / 1000.0;
        const double r = h > 0.0 ? R - h : 0.0;
        m_Ac = vx::kPi * R * R - vx::kPi * r * r;
        m_Ic[0] = m_Ic[1] = vx::kPi * std::pow(R, 4) / 4 - vx::kPi * std::pow(r, 4) / 4;
        m_Ic[2] = 2 * m_Ic[0];
        break;
    }
    case kGeneral: m_Ic[2] = torsion ? areas : OutlineTorsion(edges); break;
    default:
        break;
    }
    CalcOuterSectionArea();
    return 1;
}

// The St. Venant constant of the outline (geometry/SectTorsion.h), solved only when its points
// have moved since the last one; 0 for an outline that has none (open, crossing itself).
double CWorkSection::OutlineTorsion(const std::vector<std::pair<const CSectPoint*, const CSectPoint*>>& edges) {
    const torsion::Result& r = m_OutlineTorsion.Of(outline::Digest(m_SectPointList), [&edges] {
        std::vector<torsion::Segment> segments;
        segments.reserve(edges.size());
        for (const auto& [a, b] : edges) segments.push_back({a->GetX(), a->GetY(), b->GetX(), b->GetY()});
        return segments;
    });
    return r.outcome == torsion::Outcome::kDone ? r.it : 0.0;
}

int CWorkSection::CalculateIc(double ic[3]) const
{
    if (m_TempSectPointList.size() < 3)
        return 0;
    const outline::EdgeSums s = outline::SimpsonSums(Edges(m_TempSectPointList), 0.0, 0.0);
    ic[0] = s.ix;
    ic[1] = s.iy;
    ic[2] = std::fabs(s.ixy) < 1e-8 ? 0.0 : s.ixy;
    return 1;
}

double CWorkSection::CalculateFiPrincipalAxis(double ic[3]) const
{
    const double ix = m_Ic[0], iy = m_Ic[1], ixy = m_Ic[3];
    double m = std::fabs(ix);
    if (std::fabs(iy) > m)
        m = iy;
    if (std::fabs(ixy) > m)
        m = ixy;
    const double mean = (ix + iy) / 2, root = std::sqrt((ix - iy) * (ix - iy) + 4 * ixy * ixy) / 2;
    ic[0] = mean + root;
    ic[1] = mean - root;
    ic[2] = 0.0;
    if (std::fabs(ix - iy) < 0.0001 * m && std::fabs(ixy) < 0.0001 * m)
        return 0.0;
    return 0.5 * std::atan2(-2 * ixy, ix - iy);
}

int CWorkSection::IsRectSectMassive() const
{
    if (m_Type != kRectangle)
        return 0;
    for (int i = 2; i <= 5; ++i)
        if (std::fabs(m_Param[i]) >= 1e-5)
            return 0;
    return 1;
}

double CWorkSection::GetEfficientThickness(int face) const
{
    switch (m_Type) {
    case kRectangle:
        // A massive rectangle's outline has its four corners and the closing point.
        return outline::RectangleThickness(m_Param, m_SectPointList.size() >= 6, face);
    case kCircle:
        return outline::CircleThickness(m_Param);
    default:
        return 0.0;
    }
}

int CWorkSection::CalcDistRefLineToCoG(double d[2]) const
{
    switch (m_ConnectType) {
    case 0:
        d[0] = m_CoG[0] + m_DeltaX;
        d[1] = m_CoG[1] + m_DeltaY;
        return 1;
    case 2:
        d[0] = m_DeltaX;
        d[1] = m_DeltaY;
        return 1;
    case 3:
    case 4: {
        const CSectPoint* p = GetSectPointPtr(double(m_ConnectSectPointNo));
        if (!p)
            return 0;
        d[0] = m_CoG[0] - p->GetX() + (m_ConnectType == 4 ? m_DeltaX : 0.0);
        d[1] = m_CoG[1] - p->GetY() + (m_ConnectType == 4 ? m_DeltaY : 0.0);
        return 1;
    }
    default:
        d[0] = d[1] = 0.0;
        return 1;
    }
}

double CWorkSection::DistancePointToLine(double x, double y, double xa, double ya, double phi)
{
    if (phi < 0.0)
        phi += vx::kTwoPi;
    const double r = std::sqrt((x - xa) * (x - xa) + (y - ya) * (y - ya));
    if (r < 1e-5)
        return 0.0;
    return std::sin(phi - std::atan2(y - ya, x - xa)) * r;
}

double CWorkSection::DistancePointToLine(const CSectPoint* p, const CSectPoint* q, double phi)
{
    if (!p || !q)
        return 0.0;
    return DistancePointToLine(p->GetX(), p->GetY(), q->GetX(), q->GetY(), phi);
}
