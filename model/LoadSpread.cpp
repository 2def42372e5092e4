// The spreads of gradient, hydrostatic and soil-pressure loads (see model/LoadSpread.h).
#include "model/LoadSpread.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "model/Element.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Node.h"

namespace vx::loads {

namespace {

constexpr int kTrapezoid = 8;
constexpr double kGravity = 9.81;      // m/s2; densities in kg/m3 give unit weights in kN/m3 / 1000
constexpr double kLengthGuard = 1e-5;  // keeps the projected-length factor finite

struct Span {
    double x1, y1, z1, x2, y2, z2, length;
};

// Adds one type-8 load to the case (the load keeps the element number of the element).
void AddTrapezoid(CLoadcase& lc, CElement& element, int dir, double qa, double a, double dq, double b) {
    auto load = std::make_unique<CLoad>(lc.GetLoadcaseNo(), &element, kTrapezoid, dir, qa, a, dq, b);
    load->SetElementNo(element.GetNo());
    lc.AddLoad(std::move(load));
}

// Gradient load between ordinates O1 (value 2) and O2 (value 4) along X, Y or Z.
void SpreadGradient(CLoadcase& lc, CElement& element, const Span& s, int type, int dir, const double* v) {
    const double c1 = type == 20 ? s.x1 : type == 21 ? s.y1 : s.z1;
    const double c2 = type == 20 ? s.x2 : type == 21 ? s.y2 : s.z2;
    const double q1 = v[0], o1 = v[1], q2 = v[2], o2 = v[3];
    const double lo = std::min(o1, o2), hi = std::max(o1, o2);
    // Loaded when an end lies inside the interval or the element covers it; touching an end only
    // does not count.
    const bool reached = (c1 >= o1 && c1 < o2) || (c1 >= o2 && c1 < o1) || (c2 > o1 && c2 <= o2) ||
                         (c2 > o2 && c2 <= o1) || (c1 <= lo && c2 >= hi) || (c1 >= hi && c2 <= lo);
    if (!reached) return;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, dz = s.z2 - s.z1;
    const double L = s.length;
    double projected = L;
    if (dir == 1)
        projected = std::sqrt(dy * dy + dz * dz);
    else if (dir == 2)
        projected = std::sqrt(dx * dx + dz * dz);
    else if (dir == 3)
        projected = std::sqrt(dx * dx + dy * dy);
    // Intensities are given per projected length; per element length they are divided by f.
    const double f = L / (projected + kLengthGuard);
    const double d = c2 - c1;
    double a = 0.0, b = 0.0;
    // An element across the axis (d = 0) lies at one ordinate and is loaded over its whole length.
    if (d >= 0.0) {
        if (c1 < o1 && d != 0.0) a = L * std::fabs((o1 - c1) / d);
        if (c2 > o2 && d != 0.0) b = L * std::fabs((o2 - c2) / d);
    } else {
        if (c1 > o2) a = L * std::fabs((o2 - c1) / d);
        if (c2 < o1) b = L * std::fabs((o1 - c2) / d);
    }
    const double g = (o2 == o1) ? 0.0 : (q2 - q1) / (o2 - o1);
    double qa, qb;
    if (d >= 0.0) {
        qa = (a > 0.0 ? q1 : q1 + (c1 - o1) * g) / f;
        qb = (b > 0.0 ? q2 : q1 + (c2 - o1) * g) / f;
    } else {
        qa = (a > 0.0 ? q2 : q2 + (c1 - o2) * g) / f;
        qb = (b > 0.0 ? q1 : q2 + (c2 - o2) * g) / f;
    }
    if (qa == 0.0 && qb - qa == 0.0) return;
    AddTrapezoid(lc, element, dir, qa, a, qb - qa, b);
}

// Wet (or buried) stretch of an element below the level zp: false when wholly above it.
bool Submerged(const Span& s, double zp, double& a, double& b) {
    if (!(zp >= s.z1 || zp >= s.z2)) return false;
    // One end above the level means the other is at or below it, so z2 - z1 is not 0 here.
    a = s.z1 <= zp ? 0.0 : s.length * std::fabs((s.z1 - zp) / (s.z2 - s.z1));
    b = s.z2 <= zp ? 0.0 : s.length * std::fabs((s.z2 - zp) / (s.z2 - s.z1));
    return true;
}

void SpreadHydrostatic(CLoadcase& lc, CElement& element, const Span& s, int dir, const double* v) {
    const double zp = v[0];
    double a, b;
    if (!Submerged(s, zp, a, b)) return;
    const double gamma = v[1] * kGravity / 1000.0;
    const double qa = a > 0.0 ? 0.0 : (zp - s.z1) * gamma;
    const double qb = b > 0.0 ? 0.0 : (zp - s.z2) * gamma;
    AddTrapezoid(lc, element, dir, qa, a, qb - qa, b);
}

void SpreadSoil(CLoadcase& lc, CElement& element, const Span& s, int dir, const double* v) {
    const double zp = v[0], ps = v[2], k = v[3];
    double a, b;
    if (!Submerged(s, zp, a, b)) return;
    const double gamma = v[1] * kGravity / 1000.0;
    const double pa = a > 0.0 ? 0.0 : (zp - s.z1) * gamma + ps;
    const double pb = b > 0.0 ? 0.0 : (zp - s.z2) * gamma + ps;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, dz = s.z2 - s.z1;
    const double fh = std::sqrt(dy * dy + dx * dx) / s.length;
    // The lateral push is defined across X (direction 1) and across Y (direction 2) only.
    double fv = 0.0;
    if (dir == 1)
        fv = std::sqrt(dy * dy + dz * dz) / s.length;
    else if (dir == 2)
        fv = std::sqrt(dx * dx + dz * dz) / s.length;
    if (fh > 0.0 && pa >= 0.0) AddTrapezoid(lc, element, 3, -pa * fh, a, -(pb - pa) * fh, b);
    if (fv > 0.0) AddTrapezoid(lc, element, dir, pa * k * fv, a, (pb - pa) * k * fv, b);
}

}  // namespace

bool IsSpread(int type) { return type == 20 || type == 21 || type == 22 || type == 30 || type == 40; }

void Spread(CLoadcase& lc, CElement& element, int type, int dir, const double v[4]) {
    const CNode* n1 = element.GetNodeNo1Ptr();
    const CNode* n2 = element.GetNodeNo2Ptr();
    if (!n1 || !n2 || !(element.GetLength() > 0.0)) return;
    const Span s{n1->GetX(), n1->GetY(), n1->GetZ(), n2->GetX(), n2->GetY(), n2->GetZ(), element.GetLength()};
    if (type == 30)
        SpreadHydrostatic(lc, element, s, dir, v);
    else if (type == 40)
        SpreadSoil(lc, element, s, dir, v);
    else if (type == 20 || type == 21 || type == 22)
        SpreadGradient(lc, element, s, type, dir, v);
}

}  // namespace vx::loads
