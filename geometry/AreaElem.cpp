/*
 * Computes section properties and stress resultants of a polygonal area as Simpson sums along the
 * outline's edges, with area integrals turned into line integrals. Point references are stored
 * first; Update then builds the polyline from them and derives area, centroid and second moments
 * from its converted point list. CalcIntForces integrates stress over the same list, so the
 * outline must exist before it is called. Outline direction sets the sign: anti-clockwise gives a
 * positive area.
 */
#include "geometry/AreaElem.h"

#include <cmath>


namespace {
constexpr double kSimpson8[9] = {1, 4, 2, 4, 2, 4, 2, 4, 1};
constexpr double kSimpson4[5] = {1, 4, 2, 4, 1};
}  // namespace

// Corners (0,0), (2,0), (2,1), (0,1) give A = 2: only the edge at x = 2 contributes, with weights
// summing to 24 and dy = 1/8, so 24 · 1/8 · 2 / 3.
OutlineMoments IntegrateOutlineFirst(const CSectPointList& pts, bool closeIt, double x0, double y0)
{
    OutlineMoments m;
    const size_t n = pts.size();
    if (n < 2)
        return m;
    const size_t edges = closeIt ? n : n - 1;
    for (size_t k = 0; k < edges; ++k) {
        const CSectPoint& a = *pts[k];
        const CSectPoint& b = *pts[(k + 1) % n];
        const double dy = (b.GetY() - a.GetY()) / 8.0;
        // A horizontal edge adds nothing to an integral over y.
        if (std::fabs(dy) < 1e-7)
            continue;
        const double dx = (b.GetX() - a.GetX()) / 8.0;
        for (int j = 0; j <= 8; ++j) {
            const double x = a.GetX() - x0 + j * dx, y = a.GetY() - y0 + j * dy;
            const double c = kSimpson8[j] * dy;
            m.A += c * x / 3.0;
            // Simpson's divisor 3 times the 2 of the integrand x²/2.
            m.Sx += c * x * x / 6.0;
            m.Sy += c * x * y / 3.0;
        }
    }
    return m;
}

void IntegrateOutlineSecond(const CSectPointList& pts, bool closeIt, double cx, double cy, double& ix, double& iy,
                            double& ixy)
{
    // Cleared before the size check, so an outline of fewer than two points yields zeros.
    ix = iy = ixy = 0.0;
    const size_t n = pts.size();
    if (n < 2)
        return;
    const size_t edges = closeIt ? n : n - 1;
    for (size_t k = 0; k < edges; ++k) {
        const CSectPoint& a = *pts[k];
        const CSectPoint& b = *pts[(k + 1) % n];
        const double dy = (b.GetY() - a.GetY()) / 8.0;
        if (std::fabs(dy) < 1e-7)
            continue;
        const double dx = (b.GetX() - a.GetX()) / 8.0;
        for (int j = 0; j <= 8; ++j) {
            const double x = a.GetX() - cx + j * dx, y = a.GetY() - cy + j * dy;
            const double c = kSimpson8[j] * dy;
            ix += c * x * y * y / 3.0;
            iy += c * x * x * x / 9.0;
            ixy += c * y * x * x / 6.0;
        }
    }
}

CAreaElem::CAreaElem(int no, int type, int shape, int matType, int matNo, CKeySection* section)
    : m_No(no), m_Shape(shape), m_Type(type), m_MatType(matType), m_MatNo(matNo), m_KeySection(section)
{
    m_PolyLine.SetNo(-1);
}

// Writes a slot without moving m_PointCount; an index outside 0..99 is ignored.
void CAreaElem::SetPoint(int index, int polyLineNo, double pointNo)
{
    if (index < 0 || index >= kMaxPoints)
        return;
    m_PointPLine[index] = polyLineNo;
    m_PointNo[index] = pointNo;
}

// An index outside the array leaves both outputs as the caller set them.
void CAreaElem::GetPoint(int index, int& polyLineNo, double& pointNo) const
{
    if (index < 0 || index >= kMaxPoints)
        return;
    polyLineNo = m_PointPLine[index];
    pointNo = m_PointNo[index];
}

int CAreaElem::AddSectPoint(int polyLineNo, double pointNo)
{
    if (m_PointCount >= kMaxPoints)
        return 0;
    m_PointPLine[m_PointCount] = polyLineNo;
    m_PointNo[m_PointCount] = pointNo;
    ++m_PointCount;
    return 1;
}

int CAreaElem::Update()
{
    // CalcPoly comes first because CalcProp integrates the polyline it builds. CalcProp runs even
    // if that fails.
    const int poly = CalcPoly();
    const int prop = CalcProp();
    return (poly && prop) ? 1 : 0;
}

int CAreaElem::CalcProp()
{
    m_A = m_Cx = m_Cy = m_Ix = m_Iy = m_Ixy = 0.0;
    const CSectPointList& pts = *m_PolyLine.GetConvSectPointList();
    const OutlineMoments m = IntegrateOutlineFirst(pts, true);
    double a = m.A;
    // With zero area the centroid stays at the origin, and the second moments are taken about it.
    if (std::fabs(a) > 0.0) {
        m_Cx = m.Sx / a;
        m_Cy = m.Sy / a;
        // Centroid offsets below 0.1 mm become zero before the second moments use them.
        if (std::fabs(m_Cx) < 0.0001)
            m_Cx = 0.0;
        if (std::fabs(m_Cy) < 0.0001)
            m_Cy = 0.0;
    }
    m_A = IsVoid() ? -a : a;
    double ix, iy, ixy;
    IntegrateOutlineSecond(pts, true, m_Cx, m_Cy, ix, iy, ixy);
    m_Ix = IsVoid() ? -ix : ix;
    m_Iy = IsVoid() ? -iy : iy;
    m_Ixy = std::fabs(ixy) < 1e-8 ? 0.0 : ixy;
    return 1;
}

int CAreaElem::CalcGlobCoord(const double origin[3], const double matrix[3][3], double dx, double dy)
{
    return m_PolyLine.CalcGlobCoord(origin, matrix, dx, dy);
}

int CAreaElem::CalcIntForces(int limitState, const double point[2], const double plane[3], double forces[3])
{
    forces[0] = forces[1] = forces[2] = 0.0;
    const CSectPointList& pts = *m_PolyLine.GetConvSectPointList();
    if (pts.empty())
        return -2;
    // Turning the axes by theta makes strain depend on v alone: plane[0] - kappa · v, in per
    // mille.
    const double kappa = std::sqrt(plane[1] * plane[1] + plane[2] * plane[2]);
    const double theta =
        (std::fabs(plane[1]) < 1e-6 && std::fabs(plane[2]) < 1e-6) ? 0.0 : std::atan2(plane[2], plane[1]);
    const double c = std::cos(theta), s = std::sin(theta);
    // Neutral axis position; points with v above it are compressed. Without curvature it lies
    // below every point, so no edge is cut.
    const double vN = kappa == 0.0 ? -1e100 : plane[0] / kappa;
    double N = 0.0, M1 = 0.0, M2 = 0.0;
    const size_t n = pts.size();
    for (size_t k = 0; k < n; ++k) {
        const CSectPoint& a = *pts[k];
        const CSectPoint& b = *pts[(k + 1) % n];
        const double xi = a.GetX() - point[0], yi = a.GetY() - point[1];
        const double xj = b.GetX() - point[0], yj = b.GetY() - point[1];
        const double ui = xi * c + yi * s, vi = -xi * s + yi * c;
        const double uj = xj * c + yj * s, vj = -xj * s + yj * c;
        double du = (uj - ui) / 4.0, dv = (vj - vi) / 4.0;
        if (std::fabs(dv) <= 0.0001)
            continue;
        if (vi <= vN && vj <= vN)
            continue;
        // Shortens the steps to the compressed part. With vi = -0.2, vj = 0.6 and vN = 0, f is
        // 0.75 and dv drops from 0.2 to 0.15.
        if (vi <= vN || vj <= vN) {
            const double f = dv > 0 ? (vj - vN) / (vj - vi) : (vi - vN) / (vi - vj);
            du *= f;
            dv *= f;
        }
        for (int j = 0; j < 5; ++j) {
            // Sampling starts at the compressed end, so the fourth step of a cut edge lands on the
            // neutral axis.
            const double uk = dv > 0 ? uj - j * du : ui + j * du;
            const double vk = dv > 0 ? vj - j * dv : vi + j * dv;
            // Sig can return without setting the stress; the sample then counts as zero.
            double sigma = 0.0;
            Sig(limitState, (plane[0] - kappa * vk) / 1000.0, sigma);
            const double t = dv * sigma * uk * kSimpson4[j] / 3.0;
            N += t;
            M1 -= t * vk;
            M2 += t * uk / 2.0;
        }
    }
    forces[0] = N;
    // Turns the moments back from the u, v axes to x, y.
    forces[1] = M1 * c - M2 * s;
    forces[2] = M1 * s + M2 * c;
    return 0;
}

// Faces and `which` count from 1, references from 0. Voids have a negative shape and get null.
CSectPoint* CAreaElem::GetFaceSectPointPtr(int face, int which) const
{
    if (!m_KeySection || which < 1 || which > 3)
        return nullptr;
    if (m_Shape == 1) {
        if (which == 3 || face < 1 || face > 4)
            return nullptr;
        if (which == 1)
            return RefPoint(face - 1);
        return RefPoint(face == 4 ? 0 : face);
    }
    if (m_Shape == 2) {
        // Reference indices per face; -1 marks a face without a third point.
        static const int kFaces[4][3] = {{0, 1, -1}, {1, 2, 3}, {3, 4, -1}, {4, 5, 0}};
        if (face < 1 || face > 4)
            return nullptr;
        const int idx = kFaces[face - 1][which - 1];
        return idx < 0 ? nullptr : RefPoint(idx);
    }
    if (m_Shape == 3) {
        // A free outline: face f runs from reference f-1 to the next reference
        // (the first after the last).
        if (face < 1 || face > m_PointCount || which == 3)
            return nullptr;
        // With 5 points, face 5 runs from reference 4 back to 0.
        return RefPoint(which == 1 ? face - 1 : face % m_PointCount);
    }
    return nullptr;
}
