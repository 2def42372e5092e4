// Road-geometry clothoid routine of the model database handle.
//
// The clothoid is computed in its own axes from its origin (the point of zero curvature): u along
// the initial tangent, v across it, both as five-term series of the tangent angle. The two points of
// the segment's radii are then fitted onto the given start and end points by a similarity
// transformation; that transformation mirrors, so the side of the curve is chosen by the sign sigma
// given to v. A segment whose curvature decreases (start radius smaller in magnitude than the end
// radius) runs towards the origin, and its direction is turned by half a turn.
#include "database/Zintra.h"

#include <cmath>

#include "platform/MathConst.h"

namespace {

using vx::kPi;
constexpr double kInfiniteRadius = 0.0009;  // radii below this magnitude are straight ends

}  // namespace

double CvZintra::qlxklo(double tau, double a)
{
    double t2 = tau * tau;
    return a * std::sqrt(2.0 * tau) *
           (1.0 - t2 / 10.0 + t2 * t2 / 216.0 - t2 * t2 * t2 / 9360.0 + t2 * t2 * t2 * t2 / 685440.0);
}

double CvZintra::qlyklo(double tau, double a)
{
    double t2 = tau * tau;
    return a * std::sqrt(2.0 * tau) * tau *
           (1.0 / 3.0 - t2 / 42.0 + t2 * t2 / 1320.0 - t2 * t2 * t2 / 75600.0 + t2 * t2 * t2 * t2 / 6894720.0);
}

int CvZintra::qlhklo(const double u[2], const double v[2], const double x[2], const double y[2], double* ra,
                     double* rb, double* tx, double* ty)
{
    double um = (u[0] + u[1]) / 2.0, vm = (v[0] + v[1]) / 2.0;
    double xm = (x[0] + x[1]) / 2.0, ym = (y[0] + y[1]) / 2.0;
    double s = 0.0, sa = 0.0, sb = 0.0;
    for (int i = 0; i < 2; ++i) {
        double du = u[i] - um, dv = v[i] - vm;
        s += du * du + dv * dv;
        sa += du * y[i] + dv * x[i];
        sb += dv * y[i] - du * x[i];
    }
    if (!(s > 1e-18))
        return 0;
    double a = sa / s, b = sb / s;
    *ra = a;
    *rb = b;
    *tx = xm - a * vm + b * um;
    *ty = ym - b * vm - a * um;
    return 1;
}

double CvZintra::qldrei(double a, double b)
{
    if (a == 0.0)  // along the second axis: a quarter or three quarters of a turn (0 for the null vector)
        return b > 0.0 ? kPi / 2.0 : (b < 0.0 ? 1.5 * kPi : 0.0);
    double x = std::fabs(std::atan(b / a));
    if (b > 0.0)
        return a < 0.0 ? kPi - x : x;
    if (a > 0.0)
        return 2.0 * kPi - x;
    return kPi + x;
}

void CvZintra::QlFindOnePtOnClotoide(double station, const double stations[2], const double radii[2], double a,
                                     const double first[2], const double second[2], double* outStation,
                                     double* outFirst, double* outSecond, double* outDirection, int* found) const
{
    if (found)
        *found = 0;
    if (!stations || !radii || !first || !second || !outStation || !outFirst || !outSecond || !outDirection ||
        !found || !(std::fabs(a) > 0.0))
        return;
    double s = station - stations[0];
    if (s < 0.0)
        return;  // before the start: the series would answer with the mirrored branch
    double a2 = a * a;
    double l1 = std::fabs(radii[0]) >= kInfiniteRadius ? a2 / std::fabs(radii[0]) : 0.0;
    double l2 = std::fabs(radii[1]) >= kInfiniteRadius ? a2 / std::fabs(radii[1]) : 0.0;
    double sigma = radii[0] >= radii[1] ? 1.0 : -1.0;

    double tau1 = l1 * l1 / (2.0 * a2), tau2 = l2 * l2 / (2.0 * a2);
    double u[2] = {qlxklo(tau1, a), qlxklo(tau2, a)};
    double v[2] = {sigma * qlyklo(tau1, a), sigma * qlyklo(tau2, a)};
    double ra = 0.0, rb = 0.0, tx = 0.0, ty = 0.0;
    if (!qlhklo(u, v, first, second, &ra, &rb, &tx, &ty))
        return;
    double theta = qldrei(ra, rb);

    double l;
    if (l1 >= l2) {
        l = l1 - s;  // towards the origin
        if (!(l > l2))
            return;
    } else {
        l = l1 + s;
        if (!(l < l2))
            return;
    }
    double tau = l * l / (2.0 * a2);
    double pu = qlxklo(tau, a), pv = sigma * qlyklo(tau, a);
    *outFirst = tx + ra * pv - rb * pu;
    *outSecond = ty + rb * pv + ra * pu;

    double w = kPi / 2.0 - tau;
    w = sigma > 0.0 ? w + theta : kPi + theta - w;
    if (l1 >= l2)
        w += kPi;
    double gon = w * 200.0 / kPi;
    if (gon > 400.0)
        gon -= 400.0;
    *outDirection = gon;
    *outStation = station;
    *found = 1;
}
