#include "geometry/ParabolaPoint.h"

#include <cmath>

namespace {

// A factor of a cubic law holding this value is unknown and is solved so that the
// curve reaches the end value over the interval.
constexpr double kSolveFactor = -9999.0;
constexpr double kTol = 1e-5;

bool IsZero(double v) { return std::fabs(v) < kTol; }

}  // namespace

int CParabolaPoint::CalculateDeltaY(double s, double y1, double y2)
{
    const int type = GetParaType(1);
    const int kind = type < 0 ? -type : type;
    const double sigma = type < 0 ? -1.0 : 1.0;
    const double st1 = GetStationNoPt1(), st2 = GetStationNoPt2();
    const double ya = sigma > 0 ? y1 : y2;
    const double yb = sigma > 0 ? y2 : y1;
    // Distance from the end at which the curve is anchored: station 2 for positive
    // types, station 1 for negative ones.
    const double u = sigma > 0 ? std::fabs(st2 - s) : std::fabs(s - st1);

    switch (kind) {
    case 2: {  // cubic
        const double L = st2 - st1, delta = yb - ya;
        double A = GetAfactor(1), B = GetBfactor(1), C = GetCfactor(1);
        // The solved factor is used for this evaluation only: the stored marker stays,
        // so a later call with other end values solves again.
        const bool solveA = std::fabs(A - kSolveFactor) < kTol;
        const bool solveB = !solveA && std::fabs(B - kSolveFactor) < kTol;
        const bool solveC = !solveA && !solveB && std::fabs(C - kSolveFactor) < kTol;
        if ((solveA || solveB || solveC) && IsZero(L))
            return 0;  // nothing to solve over a zero-length interval
        if (solveA)
            A = (delta - L * L * B - L * C) / (L * L * L);
        else if (solveB)
            B = (delta - L * L * L * A - L * C) / (L * L);
        else if (solveC)
            C = (delta - L * L * L * A - L * L * B) / L;
        if (st1 + u > st2)
            return 0;
        SetDeltaY(yb - A * u * u * u - B * u * u - C * u);
        return 1;
    }
    case 3: {  // power curve
        const double L = st2 - st1, delta = yb - ya;
        if (st1 + u > st2)
            return 0;
        if (IsZero(L))
            return 0;  // u / L has no value
        const double v = yb - std::pow(u / L, GetBfactor(1)) * delta;
        if (!std::isfinite(v))
            return 0;
        SetDeltaY(v);
        return 1;
    }
    case 11: {  // straight line, then a parabola tangent to it, ending at station 2
        const double d = std::fabs(GetDevDistance());
        const double L = st2 - st1, a = L - d, delta = yb - ya;
        const double den = 2.0 * d * a + a * a;
        if (IsZero(den))
            return 0;  // no parabola fits (deviation equal to the interval, or none)
        const double c = delta / den, g = 2.0 * c * a;
        if (u >= a)
            SetDeltaY(ya + (L - u) * g);
        else
            SetDeltaY(yb - c * u * u);
        return 1;
    }
    case 12: {  // two parabolas meeting at an inner station
        // Positive types take (y1, y2, -|L distance|): y1 belongs to station 1 and the
        // meeting station lies |L distance| before station 2, the same reading of
        // y1/y2 and of the L distance (measured back from station 2) as the positive
        // straight/parabola/end-parabola law. Negative types take the mirrored
        // orientation (y2, y1, +|L distance|) with the first parabola beyond the
        // meeting station.
        const double L = st2 - st1, w = s - st1;
        const double lambda = sigma > 0 ? -std::fabs(GetLDistance()) : std::fabs(GetLDistance());
        const double delta = yb - ya, m = L + lambda;
        if (IsZero(m * L) || IsZero((L - m) * L))
            return 0;  // a parabola of zero length
        const double c1 = delta / (m * L), c2 = delta / ((L - m) * L);
        const bool first = sigma > 0 ? (w < m) : (w >= m);
        if (first)
            SetDeltaY(ya + c1 * w * w);
        else
            SetDeltaY(yb - c2 * (L - w) * (L - w));
        return 1;
    }
    case 13: {  // straight, parabola, end parabola
        const double a = sigma > 0 ? st1 : st2, b = sigma > 0 ? st2 : st1;
        const double Ls = b - a, delta = yb - ya;
        const double m = sigma * std::fabs(GetDevDistance());
        const double x1 = Ls - sigma * std::fabs(GetLDistance());
        const double tanT = std::tan(sigma * GetVAngle());
        const double h = m * tanT;
        const double q = m * m - x1 * Ls;
        const double p = m - (x1 + Ls) / 2.0;
        if (IsZero(q - 2.0 * p * m) || IsZero(Ls - x1))
            return 0;
        const double a2 = (h - delta - p * tanT) / (q - 2.0 * p * m);
        const double b2 = tanT - 2.0 * a2 * m;
        const double c2 = h - a2 * m * m - b2 * m;
        const double kappa = (a2 * x1 + b2 / 2.0) / (Ls - x1);
        const double w = s - a;
        int piece;  // 0 straight, 1 parabola, 2 end parabola
        if (sigma > 0)
            piece = w <= m ? 0 : (w <= x1 ? 1 : 2);
        else
            piece = w >= m ? 0 : (w >= x1 ? 1 : 2);
        if (piece == 0)
            SetDeltaY(ya + w * tanT);
        else if (piece == 1)
            SetDeltaY(ya + a2 * w * w + b2 * w + c2);
        else
            SetDeltaY(yb - kappa * (Ls - w) * (Ls - w));
        return 1;
    }
    default:
        return 1;
    }
}
