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
    if (!(ln > 0.0) || !(ll > 0.0)) return 0;
    const double dot = (n[0] * light[0] + n[1] * light[1] + n[2] * light[2]) / (ln * ll);
    m_GrayTone = static_cast<int>(std::trunc(70.0 * dot)) + 156;
    CalcViewNormalVector();
    return 1;
}

void CSurface::CalcViewNormalVector() {
    const int count = GetPointCount();
    if (count < 3) return;
    const auto& p0 = m_Coord[0];
    const auto& p1 = m_Coord[1];
    const auto& p3 = m_Coord[static_cast<size_t>(count >= 4 ? 3 : count - 1)];
    const double u[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
    const double w[3] = {p3[0] - p0[0], p3[1] - p0[1], p3[2] - p0[2]};
    double n[3];
    Cross(u, w, n);
    const double ln = Length(n);
    for (int i = 0; i < 3; ++i) m_ViewNormal[i] = ln > 0.0 ? n[i] / ln : 0.0;
    m_Hidden = m_ViewNormal[2] > 0.0 ? 0 : 1;
}
