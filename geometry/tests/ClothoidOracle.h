#pragma once
// Independent oracle for points on plane curves whose curvature varies linearly with arc length
// (straights, arcs and clothoids): the heading is integrated in closed form and the position by
// Simpson's rule over the Fresnel-type integrals. Shares nothing with the series of the library.
#include <cmath>

struct OraclePoint {
    double x, y, heading;
};

// Start point (x0, y0), start heading theta0 (radians, from X towards Y), curvature k1 at the start
// and k2 at arc length len (positive curvature turns left); the point at arc length l.
inline OraclePoint IntegrateCurve(double x0, double y0, double theta0, double k1, double k2, double len, double l)
{
    auto heading = [&](double t) { return theta0 + k1 * t + (k2 - k1) * t * t / (2.0 * len); };
    const int n = 4000;  // even
    double h = l / n;
    double sx = 0.0, sy = 0.0;
    for (int i = 0; i <= n; ++i) {
        double w = (i == 0 || i == n) ? 1.0 : (i % 2 ? 4.0 : 2.0);
        double th = heading(i * h);
        sx += w * std::cos(th);
        sy += w * std::sin(th);
    }
    return {x0 + sx * h / 3.0, y0 + sy * h / 3.0, heading(l)};
}

// Curvature of a signed radius; 0 means a straight end.
inline double Curvature(double r)
{
    return r == 0.0 ? 0.0 : 1.0 / r;
}
