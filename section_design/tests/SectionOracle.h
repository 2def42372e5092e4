#pragma once
// An oracle for the section tests that shares nothing with the section's sums: strain
// compatibility of a polygon bent about the horizontal axis through its centre of gravity. The
// concrete is integrated strip by strip in y (between two vertex heights the polygon's width is
// linear in y), the bars are summed one by one, and the laws are written out here from their
// definitions. The parabola-rectangle law is integrated in closed form (its antiderivatives times
// powers of the strain); any other law by composite Gauss-Legendre between its kinks (16 pieces of
// 8 points per branch, exact to far below the tests' tolerances for the NS 3473 curve). Strains are
// per mille (compression negative), stresses kN/m², lengths m, forces kN and kNm.
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace oracle {

// The parabola-rectangle law (NS-EN 1992-1-1 up to C50, exponent 2): fcd, eps c2, eps cu2 > 0,
// and beyond eps cu2 the stress grows in proportion to the strain, as the system's law does.
struct ParabolaRectangle {
    double fcd, ec2, ecu2;
    double operator()(double e) const {
        if (e >= 0.0) return 0.0;
        if (e <= -ecu2) return fcd * e / ecu2;
        if (e <= -ec2) return -fcd;
        return fcd * (2.0 * e / ec2 + e * e / (ec2 * ec2));
    }
    // ∫ σ(e) e^m de from 0 to e, m = 0, 1, 2, piece by piece.
    double Antiderivative(double e, int m) const {
        const auto pw = [](double x, int k) { return std::pow(x, k); };
        const auto parabola = [&](double x) {
            return fcd * (2.0 / ec2 * pw(x, m + 2) / (m + 2) + pw(x, m + 3) / (ec2 * ec2 * (m + 3)));
        };
        const auto plateau = [&](double x) { return -fcd * pw(x, m + 1) / (m + 1); };
        const auto beyond = [&](double x) { return fcd / ecu2 * pw(x, m + 2) / (m + 2); };
        if (e >= 0.0) return 0.0;
        if (e >= -ec2) return parabola(e);
        double sum = parabola(-ec2);
        if (e >= -ecu2) return sum + plateau(e) - plateau(-ec2);
        sum += plateau(-ecu2) - plateau(-ec2);
        return sum + beyond(e) - beyond(-ecu2);
    }
};

// A law given pointwise, with the compressive strains where it changes its form (0, beyond which
// it is 0, is a kink of every law).
struct PointLaw {
    std::function<double(double)> sigma;
    std::vector<double> kinks;
};

// 8-point Gauss-Legendre on [-1, 1] (nodes of one half, weights).
inline const std::pair<double, double>* Gauss8() {
    static const std::pair<double, double> g[4] = {{0.9602898564975363, 0.1012285362903763},
                                                   {0.7966664774136267, 0.2223810344533745},
                                                   {0.5255324099163290, 0.3137066458778873},
                                                   {0.1834346424956498, 0.3626837833783620}};
    return g;
}

struct Bar {
    double x, y, area;  // m, m, m²
};

struct Section {
    std::vector<std::pair<double, double>> polygon;  // counter-clockwise, m
    std::vector<Bar> bars;
    std::function<double(double)> steel;  // per mille -> kN/m²

    double Area() const {
        double a = 0.0;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const auto& p = polygon[i];
            const auto& q = polygon[(i + 1) % polygon.size()];
            a += p.first * q.second - q.first * p.second;
        }
        return 0.5 * a;
    }
    double CentreY() const {
        double s = 0.0;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const auto& p = polygon[i];
            const auto& q = polygon[(i + 1) % polygon.size()];
            s += (p.second + q.second) * (p.first * q.second - q.first * p.second);
        }
        return s / (6.0 * Area());
    }
    double Top() const {
        double t = -1e100;
        for (const auto& p : polygon) t = std::max(t, p.second);
        return t;
    }
    double Bottom() const {
        double b = 1e100;
        for (const auto& p : polygon) b = std::min(b, p.second);
        return b;
    }
    // The width of the polygon at height y (the length of its cut by the horizontal line).
    double Width(double y) const {
        std::vector<double> xs;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const auto& p = polygon[i];
            const auto& q = polygon[(i + 1) % polygon.size()];
            if ((p.second > y) != (q.second > y))
                xs.push_back(p.first + (y - p.second) * (q.first - p.first) / (q.second - p.second));
        }
        std::sort(xs.begin(), xs.end());
        double w = 0.0;
        for (size_t i = 0; i + 1 < xs.size(); i += 2) w += xs[i + 1] - xs[i];
        return w;
    }
    // The heights between which the width is linear.
    std::vector<double> Levels() const {
        std::vector<double> ys;
        for (const auto& p : polygon) ys.push_back(p.second);
        std::sort(ys.begin(), ys.end());
        ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
        return ys;
    }
};

// N and Mx = -∫σ (y - yg) dA of the plane e1 at the top fibre and e2 at the bottom one.
struct Forces {
    double n, mx;
};

// The concrete of one strip [ya, yb] whose width is w0 + w1 y, strain a + b y, by the closed form.
inline Forces StripClosed(const ParabolaRectangle& law, double ya, double yb, double w0, double w1, double a, double b,
                          double yg) {
    if (b == 0.0) {
        const double s = law(a);
        const double i0 = w0 * (yb - ya) + w1 * (yb * yb - ya * ya) / 2.0;
        const double i1 = w0 * (yb * yb - ya * ya) / 2.0 + w1 * (yb * yb * yb - ya * ya * ya) / 3.0;
        return {s * i0, -s * (i1 - yg * i0)};
    }
    // y = (e - a) / b: w y^k as a polynomial c0 + c1 e + c2 e² of the strain.
    const double p0 = -a / b, p1 = 1.0 / b;                               // y
    const double w0e = w0 + w1 * p0, w1e = w1 * p1;                       // w(y(e))
    const double n0 = w0e, n1 = w1e;                                      // w
    const double m0 = w0e * p0, m1 = w0e * p1 + w1e * p0, m2 = w1e * p1;  // w y
    const double ea = a + b * ya, eb = a + b * yb;
    const auto g = [&](int m) { return law.Antiderivative(eb, m) - law.Antiderivative(ea, m); };
    const double g0 = g(0), g1 = g(1), g2 = g(2);
    const double n = (n0 * g0 + n1 * g1) / b;
    const double iy = (m0 * g0 + m1 * g1 + m2 * g2) / b;
    return {n, -(iy - yg * n)};
}

// The same strip by composite Gauss between the law's kinks.
inline Forces StripGauss(const PointLaw& law, double ya, double yb, double w0, double w1, double a, double b,
                         double yg) {
    std::vector<double> cuts = {ya, yb};
    std::vector<double> kinks = law.kinks;
    kinks.push_back(0.0);  // concrete carries no tension
    if (b != 0.0)
        for (double k : kinks) {
            const double y = (k - a) / b;
            if (y > ya && y < yb) cuts.push_back(y);
        }
    std::sort(cuts.begin(), cuts.end());
    double n = 0.0, m = 0.0;
    constexpr int kPieces = 16;
    for (size_t c = 0; c + 1 < cuts.size(); ++c)
        for (int k = 0; k < kPieces; ++k) {
            const double lo = cuts[c] + (cuts[c + 1] - cuts[c]) * k / kPieces;
            const double hi = cuts[c] + (cuts[c + 1] - cuts[c]) * (k + 1) / kPieces;
            const double mid = 0.5 * (lo + hi), half = 0.5 * (hi - lo);
            for (int i = 0; i < 4; ++i)
                for (double sgn : {-1.0, 1.0}) {
                    const double y = mid + sgn * half * Gauss8()[i].first;
                    const double f = half * Gauss8()[i].second * law.sigma(a + b * y) * (w0 + w1 * y);
                    n += f;
                    m -= f * (y - yg);
                }
        }
    return {n, m};
}

// The section's forces at the plane (e1 top, e2 bottom); `strip` integrates one strip.
template <class Strip> Forces At(const Section& s, double e1, double e2, const Strip& strip) {
    const double top = s.Top(), bottom = s.Bottom(), h = top - bottom, yg = s.CentreY();
    // strain = a + b y
    const double b = (e1 - e2) / h, a = e1 - b * top;
    Forces f{0.0, 0.0};
    const std::vector<double> ys = s.Levels();
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        const double ya = ys[i], yb = ys[i + 1];
        // The width is linear inside the strip: take it a hair inside both ends.
        const double d = 1e-9 * (yb - ya);
        const double wa = s.Width(ya + d), wb = s.Width(yb - d);
        const double w1 = (wb - wa) / (yb - ya - 2.0 * d), w0 = wa - w1 * (ya + d);
        const Forces c = strip(ya, yb, w0, w1, a, b, yg);
        f.n += c.n;
        f.mx += c.mx;
    }
    for (const Bar& bar : s.bars) {
        const double sigma = s.steel(a + b * bar.y);
        f.n += sigma * bar.area;
        f.mx -= sigma * bar.area * (bar.y - yg);
    }
    return f;
}

// The root of an increasing or decreasing f on [lo, hi], by halving.
double Root(const std::function<double(double)>& f, double lo, double hi);

// The limits of a capacity: the concrete's (per mille, positive), the steel's at the most stretched
// bar, and, for a section wholly in compression under NS-EN 1992-1-1, the pivot at depth
// (1 - eps c2 / eps cu2) h whose strain may not pass eps c2 (ec2 0: no such rule).
struct Limits {
    double concrete, steel, ec2 = 0.0;
};

// The plane at the limits that carries n with the top compressed (top = false: the bottom), and
// its forces; the strains of the top and bottom fibres into *e1, *e2. The planes at the limits are
// walked in order of falling N: the lowest bar at its limit while the top goes from that limit to
// the concrete's; the top at the concrete's limit while the bottom goes to 0; then (with a pivot)
// turning about the pivot to eps c2 throughout, or (without) to the concrete's limit throughout.
template <class Strip>
Forces Capacity(const Section& section, double n, const Limits& lim, bool top, const Strip& strip, double* e1,
                double* e2) {
    Section s = section;
    if (!top) {
        for (auto& p : s.polygon) p.second = -p.second;
        std::reverse(s.polygon.begin(), s.polygon.end());
        for (Bar& b : s.bars) b.y = -b.y;
    }
    const double yt = s.Top(), yb = s.Bottom(), h = yt - yb;
    double low = 1e100;
    for (const Bar& b : s.bars) low = std::min(low, b.y);
    const auto steelPlane = [&](double eTop) { return eTop + (lim.steel - eTop) * h / (yt - low); };
    const double eBot1 = steelPlane(-lim.concrete);
    const auto plane = [&](double t, double* a, double* b) {
        if (t <= 1.0) {
            *a = lim.steel + t * (-lim.concrete - lim.steel);
            *b = steelPlane(*a);
        } else if (t <= 2.0) {
            *a = -lim.concrete;
            *b = eBot1 * (2.0 - t);
        } else if (lim.ec2 > 0.0) {
            const double depth = (1.0 - lim.ec2 / lim.concrete) * h;
            *a = -lim.concrete + (t - 2.0) * (lim.concrete - lim.ec2);
            *b = *a + (-lim.ec2 - *a) * h / depth;
        } else {
            *a = -lim.concrete;
            *b = -lim.concrete * (t - 2.0);
        }
    };
    const double t = Root(
        [&](double u) {
            double a, b;
            plane(u, &a, &b);
            return At(s, a, b, strip).n - n;
        },
        0.0, 3.0);
    plane(t, e1, e2);
    Forces f = At(s, *e1, *e2, strip);
    if (!top) f.mx = -f.mx, std::swap(*e1, *e2);
    return f;
}

inline double Root(const std::function<double(double)>& f, double lo, double hi) {
    const bool rising = f(lo) < f(hi);
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        ((f(mid) < 0.0) == rising ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

}  // namespace oracle
