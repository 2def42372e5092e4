/*
 * Computes depth, shade and facing of a polygonal face from its corner coordinates, and tests
 * whether another face has a corner above it. The shading step also refreshes the unit normal and
 * the hidden flag. The overlap test reads that stored normal, so it must be computed again after
 * the corners change and before the test.
 */
#include "model/Surface.h"

#include <algorithm>
#include <cmath>

namespace {

void Cross(const double u[3], const double w[3], double n[3]) {
    n[0] = u[1] * w[2] - u[2] * w[1];
    n[1] = u[2] * w[0] - u[0] * w[2];
    n[2] = u[0] * w[1] - u[1] * w[0];
}

// The length as sqrt(sqrt(x^2 + y^2)^2 + z^2), which the grey tones are defined with.
double Length(const double n[3]) {
    const double xy = std::sqrt(n[0] * n[0] + n[1] * n[1]);
    return std::sqrt(xy * xy + n[2] * n[2]);
}

}  // namespace

const double* CSurface::GetCoord(int i) const {
    if (i < 0 || i >= GetPointCount()) return nullptr;
    return m_Coord[static_cast<size_t>(i)].data();
}

// Stores the highest corner z and the mean corner z; without corners both keep their old values.
void CSurface::CalcZ() {
    if (m_Coord.empty()) return;
    double zmax = m_Coord.front()[2], sum = 0.0;
    for (const auto& p : m_Coord) {
        zmax = std::max(zmax, p[2]);
        sum += p[2];
    }
    m_Z[0] = zmax;
    m_Z[1] = sum / static_cast<double>(m_Coord.size());
}

int CSurface::CalcGrayTone(const double light[3], const double a[3], const double b[3], const double c[3]) {
    if (!light || !a || !b || !c) return 0;
    const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double w[3] = {c[0] - b[0], c[1] - b[1], c[2] - b[2]};
    double n[3];
    Cross(u, w, n);
    const double ln = Length(n), ll = Length(light);
    // A zero-length normal or light would divide by zero; the old tone and view normal then stay.
    if (!(ln > 0.0) || !(ll > 0.0)) return 0;
    const double dot = (n[0] * light[0] + n[1] * light[1] + n[2] * light[2]) / (ln * ll);
    // The cosine gives tones from 86 to 226: 0.5 adds 35 and yields 191, light along the face
    // yields 156.
    m_GrayTone = static_cast<int>(std::trunc(70.0 * dot)) + 156;
    CalcViewNormalVector();
    return 1;
}

void CSurface::CalcViewNormalVector() {
    const int count = GetPointCount();
    if (count < 3) return;
    const auto& p0 = m_Coord[0];
    const auto& p1 = m_Coord[1];
    // A triangle has no fourth corner, so its last one, index 2, closes the second edge.
    const auto& p3 = m_Coord[static_cast<size_t>(count >= 4 ? 3 : count - 1)];
    const double u[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
    const double w[3] = {p3[0] - p0[0], p3[1] - p0[1], p3[2] - p0[2]};
    double n[3];
    Cross(u, w, n);
    const double ln = Length(n);
    for (int i = 0; i < 3; ++i) m_ViewNormal[i] = ln > 0.0 ? n[i] / ln : 0.0;
    // Edge-on and degenerate faces, with normal z 0, count as hidden too.
    m_Hidden = m_ViewNormal[2] > 0.0 ? 0 : 1;
}

// Signed distance to the infinite line, positive to the right of its direction: for (0,0) to
// (1,0), the point (0,-1) gives +1.
double CSurface::DistancePointToLine(double px, double py, double x1, double y1, double x2, double y2) {
    double a = std::atan2(y2 - y1, x2 - x1);
    if (a < 0.0) a += 6.28318530718;
    const double d = std::sqrt((px - x1) * (px - x1) + (py - y1) * (py - y1));
    if (std::fabs(d) < 1e-5) return 0.0;
    return std::sin(a - std::atan2(py - y1, px - x1)) * d;
}

int CSurface::Intersect(const CSurface* other) const {
    if (!other || other->GetPointCount() != 4 || GetPointCount() < 4) return 0;
    const auto& t = m_Coord;
    const double a1 = std::atan2(t[1][1] - t[0][1], t[1][0] - t[0][0]);
    const double a2 = std::atan2(t[2][1] - t[1][1], t[2][0] - t[1][0]);
    // Set when the first edge turns clockwise into the second.
    bool clockwise;
    if (a1 >= 0.0)
        clockwise = a2 > 0.0 ? a1 > a2 : a2 + 3.14159265359 > a1;
    else
        clockwise = a2 < 0.0 ? a1 > a2 : a2 - 3.14159265359 > a1;
    // This face's plane through its first corner: z = t0.z + px (x - t0.x) + py (y - t0.y).
    const double nz = std::fabs(m_ViewNormal[2]) < 1e-6 ? 1e-6 : m_ViewNormal[2];
    // Normal (0.6, 0, 0.8) gives px = -0.75, so z falls 1.5 over 2 units of x.
    const double px = -m_ViewNormal[0] / nz, py = -m_ViewNormal[1] / nz;
    for (const auto& o : other->m_Coord) {
        bool allRight = true, allLeft = true;
        for (int k = 0; k < 4; ++k) {
            const auto& p = t[static_cast<size_t>(k)];
            const auto& q = t[static_cast<size_t>((k + 1) % 4)];
            const double d = DistancePointToLine(o[0], o[1], p[0], p[1], q[0], q[1]);
            allRight = allRight && d > 0.0;
            allLeft = allLeft && d < 0.0;
        }
        // Inside means strictly on the inner side of all four edges in x and y; a corner on an
        // edge gives 0 and does not count.
        if (!(clockwise ? allRight : allLeft)) continue;
        const double zp = px * (o[0] - t[0][0]) + t[0][2] + py * (o[1] - t[0][1]);
        if (o[2] > zp) return 1;
    }
    return 0;
}
