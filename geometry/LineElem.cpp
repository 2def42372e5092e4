/*
 * Keeps a strip element's point references, derives section properties and stress point positions
 * from its two polylines, and integrates stresses into forces. Update drives the geometry:
 * CalcPoly goes first, then CalcProp reads the outline and PlaceStressPoints reads the converted
 * centre line. CalcIntForces works on the same outline, so it needs an earlier successful build.
 * Points are held as number pairs, so moved section points take effect at the next Update.
 */
#include "geometry/LineElem.h"

#include <cmath>

#include "design/Inpol.h"
#include "geometry/AreaElem.h"

namespace {
constexpr double kSimpson4[5] = {1, 4, 2, 4, 1};

}  // namespace

CLineElem::CLineElem() { MakeDefaultStressPoints(); }

CLineElem::CLineElem(CKeySection* section) : m_KeySection(section) { MakeDefaultStressPoints(); }

CLineElem::CLineElem(int no, int type, int shape, int matType, int matNo, CKeySection* section)
    : m_No(no), m_Type(type), m_Shape(shape), m_MatType(matType), m_MatNo(matNo), m_KeySection(section)
{
    MakeDefaultStressPoints();
}

// The stress points are cloned one by one, so each element owns its own set. The default five are
// not created here, otherwise a copy would end up with ten. The key section pointer is shared with
// the source.
CLineElem::CLineElem(const CLineElem& o)
    : m_No(o.m_No), m_Type(o.m_Type), m_Shape(o.m_Shape), m_MatType(o.m_MatType), m_MatNo(o.m_MatNo),
      m_DesNo(o.m_DesNo), m_Phase(o.m_Phase), m_EffAge(o.m_EffAge), m_PointCount(o.m_PointCount),
      m_Slope(o.m_Slope), m_Color(o.m_Color), m_Layer(o.m_Layer), m_IsClosed(o.m_IsClosed),
      m_LinePolyLine(o.m_LinePolyLine), m_AreaPolyLine(o.m_AreaPolyLine), m_KeySection(o.m_KeySection), m_A(o.m_A),
      m_Cx(o.m_Cx), m_Cy(o.m_Cy), m_Ix(o.m_Ix), m_Iy(o.m_Iy), m_Ixy(o.m_Ixy)
{
    for (int i = 0; i < kMaxPoints; ++i) {
        m_PointPLine[i] = o.m_PointPLine[i];
        m_PointNo[i] = o.m_PointNo[i];
    }
    for (int i = 0; i < 3; ++i)
        m_Thick[i] = o.m_Thick[i];
    for (const auto& sp : o.m_StressPointList)
        m_StressPointList.push_back(std::make_unique<CStressPoint>(*sp));
}

void CLineElem::MakeDefaultStressPoints()
{
    static const double kXoverL[5] = {0.0, 0.25, 0.5, 0.75, 1.0};
    for (int i = 0; i < 5; ++i)
        m_StressPointList.push_back(std::make_unique<CStressPoint>(i + 1, kXoverL[i]));
}

// Writes the slot without touching m_PointCount, unlike AddSectPoint, which appends at the count
// and raises it. An index outside 0 to 5 is ignored.
void CLineElem::SetPoint(int index, int polyLineNo, double pointNo)
{
    if (index < 0 || index >= kMaxPoints)
        return;
    m_PointPLine[index] = polyLineNo;
    m_PointNo[index] = pointNo;
}

// For an index out of range both outputs keep the caller's values, so initialise them before the
// call.
void CLineElem::GetPoint(int index, int& polyLineNo, double& pointNo) const
{
    if (index < 0 || index >= kMaxPoints)
        return;
    polyLineNo = m_PointPLine[index];
    pointNo = m_PointNo[index];
}

int CLineElem::AddSectPoint(int polyLineNo, double pointNo)
{
    if (m_PointCount >= kMaxPoints)
        return 0;
    m_PointPLine[m_PointCount] = polyLineNo;
    m_PointNo[m_PointCount] = pointNo;
    ++m_PointCount;
    return 1;
}

// The face argument is ignored. For shape 2 the corners do not follow slot order: corners 1, 2 and
// 3 map to slots 0, 2 and 1. Other shapes and corners give null.
CSectPoint* CLineElem::GetFaceSectPointPtr(int, int corner) const
{
    if (!m_KeySection)
        return nullptr;
    if (m_Shape == 1) {
        if (corner == 1)
            return GetSectPointPtrAtIndex(0);
        if (corner == 2)
            return GetSectPointPtrAtIndex(1);
    } else if (m_Shape == 2) {
        if (corner == 1)
            return GetSectPointPtrAtIndex(0);
        if (corner == 2)
            return GetSectPointPtrAtIndex(2);
        if (corner == 3)
            return GetSectPointPtrAtIndex(1);
    }
    return nullptr;
}

// Returns the first point of the converted centre line, not slot 0, and null while that list is
// empty. The list keeps ownership.
CSectPoint* CLineElem::GetStartSectPointPtr() const
{
    const auto* l = m_LinePolyLine.GetConvSectPointList();
    return l->empty() ? nullptr : l->front().get();
}

CSectPoint* CLineElem::GetEndSectPointPtr() const
{
    const auto* l = m_LinePolyLine.GetConvSectPointList();
    return l->empty() ? nullptr : l->back().get();
}

// Appends behind the points already present, including the five defaults; call
// EmptyStressPointList first to replace them. A null pointer is skipped and still returns 1.
int CLineElem::AddStressPoint(std::unique_ptr<CStressPoint> p)
{
    if (p)
        m_StressPointList.push_back(std::move(p));
    return 1;
}

int CLineElem::Update()
{
    if (!CalcPoly())
        return 0;
    if (!CalcProp())
        return 0;
    PlaceStressPoints();
    return 1;
}

int CLineElem::CalcProp()
{
    m_A = m_Cx = m_Cy = m_Ix = m_Iy = m_Ixy = 0.0;
    const CSectPointList& pts = *m_AreaPolyLine.GetConvSectPointList();
    const OutlineMoments m = IntegrateOutlineFirst(pts, true);
    // With zero area the centroid stays at the origin set by the reset above.
    if (m.A != 0.0) {
        m_Cx = m.Sx / m.A;
        m_Cy = m.Sy / m.A;
        if (std::fabs(m_Cx) < 1e-4)
            m_Cx = 0.0;
        if (std::fabs(m_Cy) < 1e-4)
            m_Cy = 0.0;
    }
    // The sign is flipped only after the centroid is formed, since Sx / A does not depend on it.
    const bool negate = m_Shape < 1;
    m_A = negate ? -m.A : m.A;
    double ix, iy, ixy;
    IntegrateOutlineSecond(pts, true, m_Cx, m_Cy, ix, iy, ixy);
    m_Ix = negate ? -ix : ix;
    m_Iy = negate ? -iy : iy;
    m_Ixy = std::fabs(ixy) < 1e-8 ? 0.0 : ixy;
    return 1;
}

// Spreads the points evenly, overwriting any x/L they had: four points get 0, 1/3, 2/3 and 1, and
// a single point sits at the start.
void CLineElem::PlaceStressPoints()
{
    const size_t n = m_StressPointList.size();
    const CSectPointList& conv = *m_LinePolyLine.GetConvSectPointList();
    if (n == 0 || conv.empty())
        return;
    const CSectPoint* s = conv.front().get();
    const CSectPoint* e = conv.back().get();
    int dir = 0;
    const bool curved = m_LinePolyLine.GetRadiusPointBetween(s->GetNo(), e->GetNo(), dir) != nullptr;
    if (!curved || conv.size() < 3) {
        for (size_t i = 0; i < n; ++i) {
            const double f = n > 1 ? double(i) / double(n - 1) : 0.0;
            CStressPoint& sp = *m_StressPointList[i];
            sp.SetXoverL(f);
            sp.SetX(s->GetX() + f * (e->GetX() - s->GetX()));
            sp.SetY(s->GetY() + f * (e->GetY() - s->GetY()));
        }
        return;
    }
    // The nodes are the converted centre line's points in order, the arc's midpoint
    // (the radius point's copy) included, evenly parametrised: each stands 1/18 of
    // the arc further, so the interpolation follows the arc itself. (Leaving the
    // midpoint out would put the middle stress point about 1 % of the radius inside
    // the centre line.)
    double sk[99], xk[99], yk[99];
    int count = 0;
    for (const auto& p : conv) {
        if (count >= 99)
            break;
        xk[count] = p->GetX();
        yk[count] = p->GetY();
        ++count;
    }
    // At least three nodes reach this line, so the divisor is never zero.
    for (int k = 0; k < count; ++k)
        sk[k] = double(k) / double(count - 1);
    for (size_t i = 0; i < n; ++i) {
        const double f = n > 1 ? double(i) / double(n - 1) : 0.0;
        CStressPoint& sp = *m_StressPointList[i];
        sp.SetXoverL(f);
        sp.SetX(Inpol(count, f, sk, xk));
        sp.SetY(Inpol(count, f, sk, yk));
    }
}

int CLineElem::CalcGlobCoord(const double origin[3], const double matrix[3][3], double dx, double dy)
{
    return m_AreaPolyLine.CalcGlobCoord(origin, matrix, dx, dy);
}

// Turns the axes so that strain is e0 - k * u and varies along u only. The area integrals then
// reduce to sums over the outline edges of stress * v du. The sign follows the point order:
// counter-clockwise with x right and y up gives N the sign of the stress, and a reversed outline
// flips all three forces.
int CLineElem::CalcIntForces(int limitState, const double origin[2], const double strain[3], double forces[3])
{
    forces[0] = forces[1] = forces[2] = 0.0;
    const CSectPointList& pts = *m_AreaPolyLine.GetConvSectPointList();
    if (pts.empty())
        return -2;
    const double e0 = strain[0], ka = strain[1], kb = strain[2];
    const double theta = (std::fabs(ka) < 1e-6 && std::fabs(kb) < 1e-6) ? 0.0 : std::atan2(kb, ka);
    const double k = std::sqrt(ka * ka + kb * kb);
    // Neutral axis position, where e0 - k * u is zero. Without curvature, -1e100 puts every edge
    // on the integrated side.
    const double un = k == 0.0 ? -1e100 : e0 / k;
    const double c = std::cos(theta), s = std::sin(theta);
    // Concrete carries compression only, so only the compressed part (u >= un) is
    // integrated. Steel carries both signs: its whole outline is integrated.
    const bool concrete = (m_MatType == 1);
    double N = 0.0, Mu = 0.0, Mv = 0.0;
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        const CSectPoint& a = *pts[i];
        const CSectPoint& b = *pts[(i + 1) % n];
        const double xa = a.GetX() - origin[0], ya = a.GetY() - origin[1];
        const double xb = b.GetX() - origin[0], yb = b.GetY() - origin[1];
        const double us = -xa * s + ya * c, vs = xa * c + ya * s;
        const double ue = -xb * s + yb * c, ve = xb * c + yb * s;
        double du = (ue - us) / 4.0, dv = (ve - vs) / 4.0;
        // An edge of constant u adds nothing to an integral over du, and skipping it keeps the
        // division in the clipping below away from zero.
        if (std::fabs(du) <= 1e-4)
            continue;
        if (concrete) {
            if (un >= us && un >= ue)
                continue;
            if (us < un || ue < un) {
                // Shortens the step so that the five samples, taken from the end with larger u,
                // stop at the neutral axis. With us = 0, ue = 2 and un = 0.5, f is 0.75, du drops
                // from 0.5 to 0.375 and the samples run from 2 to 0.5.
                const double f = du > 0 ? (ue - un) / (ue - us) : (us - un) / (us - ue);
                du *= f;
                dv *= f;
            }
        }
        for (int j = 0; j < 5; ++j) {
            const double uj = du > 0 ? ue - j * du : us + j * du;
            const double vj = du > 0 ? ve - j * dv : vs + j * dv;
            double stress = 0.0;
            Sig(limitState, (e0 - k * uj) / 1000.0, stress);
            const double f = du * stress * vj * kSimpson4[j] / 3.0;
            N += f;
            Mu -= f * uj;
            // The half comes from integrating v across the strip, which gives v * v / 2.
            Mv += 0.5 * f * vj;
        }
    }
    forces[0] = N;
    // Rotates the moments from the u, v axes back to the section axes.
    forces[1] = Mu * c - Mv * s;
    forces[2] = Mu * s + Mv * c;
    return 0;
}
