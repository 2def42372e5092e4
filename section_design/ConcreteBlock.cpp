// The exact concrete sums of a polygon (see ConcreteBlock.h).
//
// Green's theorem turns each area integral into one along the outline: with the strain a function
// of t alone, ∫σ dA = ∮ σ s dt, ∫σ s dA = ∮ σ s²/2 dt and -∫σ t dA = -∮ σ s t dt. Along an edge,
// s, t and the strain are linear in the edge's parameter; the edge is cut where the strain meets a
// branch's end (and 0, beyond which concrete carries nothing), and on each piece the integrand is
// the branch's stress times a polynomial of degree two in the piece's parameter μ. So each piece
// needs the three moments ∫σ μ^j dμ of its branch, which BranchMoments gives:
// - the polynomial part in closed form;
// - the power k X^p (X linear in μ) in closed form through the substitution μ -> X, or, where X
//   changes by less than a quarter of itself along the piece (and the closed form would lose digits
//   to cancellation), by 8-point Gauss-Legendre, which the smoothness of X^p away from X = 0 makes
//   exact to rounding;
// - a branch whose divisor changes along it (BBK94's curve, r^(1/4) in its material factor) by
//   16-point Gauss-Legendre in v = r^(1/4), in which the whole integrand is smooth.
#include "section_design/ConcreteBlock.h"

#include <algorithm>
#include <cmath>

namespace concrete {

namespace {

// Gauss-Legendre nodes and weights on [-1, 1], the positive half (the rule is symmetric).
struct Node {
    double x, w;
};
constexpr Node kGauss8[] = {{0.96028985649753629, 0.10122853629037618},
                            {0.79666647741362684, 0.22238103445337445},
                            {0.52553240991632899, 0.31370664587788738},
                            {0.18343464249564981, 0.36268378337836199}};
constexpr Node kGauss16[] = {{0.98940093499164994, 0.027152459411754058}, {0.9445750230732326, 0.062253523938647776},
                             {0.86563120238783176, 0.095158511682492897}, {0.755404408355003, 0.12462897125553395},
                             {0.61787624440264377, 0.14959598881657682},  {0.45801677765722737, 0.16915651939500256},
                             {0.28160355077925892, 0.18260341504492361},  {0.095012509837637441, 0.18945061045506847}};

// Below this share of its larger end, the change of X along a piece is integrated by Gauss.
constexpr double kSmallChange = 0.25;

// Adds f(μ) w μ^j over a symmetric rule on [0, 1].
template <size_t N, class F> void GaussMoments(const Node (&rule)[N], const F& f, double m[3]) {
    for (const Node& node : rule) {
        for (double mu : {0.5 * (1.0 - node.x), 0.5 * (1.0 + node.x)}) {
            const double v = 0.5 * node.w * f(mu);
            m[0] += v;
            m[1] += v * mu;
            m[2] += v * mu * mu;
        }
    }
}

// ∫ X^q dX from xa to xb.
double PowerIntegral(double xa, double xb, double q) {
    return (std::pow(xb, q + 1.0) - std::pow(xa, q + 1.0)) / (q + 1.0);
}

// ∫ X(μ)^p μ^j dμ, X = xa + (xb - xa) μ >= 0, added to m.
void PowerMoments(double xa, double xb, double p, double k, double m[3]) {
    xa = std::max(xa, 0.0);
    xb = std::max(xb, 0.0);
    const double dx = xb - xa, larger = std::max(xa, xb);
    if (larger == 0.0) return;
    if (std::fabs(dx) <= kSmallChange * larger) {
        double g[3] = {0.0, 0.0, 0.0};
        GaussMoments(
            kGauss8, [&](double mu) { return std::pow(xa + dx * mu, p); }, g);
        for (int j = 0; j < 3; ++j) m[j] += k * g[j];
        return;
    }
    // μ = (X - xa) / dx: μ^j X^p expands into powers of X, each integrated in closed form.
    const double i0 = PowerIntegral(xa, xb, p), i1 = PowerIntegral(xa, xb, p + 1.0);
    const double i2 = PowerIntegral(xa, xb, p + 2.0);
    m[0] += k * i0 / dx;
    m[1] += k * (i1 - xa * i0) / (dx * dx);
    m[2] += k * (i2 - 2.0 * xa * i1 + xa * xa * i0) / (dx * dx * dx);
}

// The moments of a branch whose divisor has the fourth root of r in it, by Gauss in v = r^(1/4).
void RootMoments(const ConcreteBranch& b, double ea, double eb, double m[3]) {
    const double span = b.r1 - b.r0, de = eb - ea;
    const auto root = [&](double eps) { return std::pow(std::max((eps - b.r0) / span, 0.0), 0.25); };
    const double va = root(ea), dv = root(eb) - va;
    // dμ = (dε/dv) dv / de with dε/dv = 4 span v³; μ^j is taken at the node's μ.
    m[0] = m[1] = m[2] = 0.0;
    for (const Node& node : kGauss16) {
        for (double u : {0.5 * (1.0 - node.x), 0.5 * (1.0 + node.x)}) {
            const double v = va + dv * u, eps = b.r0 + span * v * v * v * v;
            const double mu = (eps - ea) / de;
            const double f = 0.5 * node.w * b.Stress(eps) * span * 4.0 * v * v * v * dv / de;
            m[0] += f;
            m[1] += f * mu;
            m[2] += f * mu * mu;
        }
    }
}

}  // namespace

Law MakeLaw(const ConcreteBranch* branches, int count) {
    Law law;
    law.count = std::min(count, kMaxConcreteBranches);
    for (int i = 0; i < law.count; ++i) {
        ConcreteBranch b = branches[i];
        if (b.g1 == 0.0) {
            for (double& c : b.c) c /= b.g0;
            b.k /= b.g0;
            b.g0 = 1.0;
            // (x0 + x1 eps)^p for p = 0, 1, 2 is a polynomial.
            if (b.k != 0.0 && (b.p == 0.0 || b.p == 1.0 || b.p == 2.0)) {
                const double k = b.k;
                b.k = 0.0;
                if (b.p == 0.0) b.c[0] += k;
                if (b.p == 1.0) b.c[0] += k * b.x0, b.c[1] += k * b.x1;
                if (b.p == 2.0) b.c[0] += k * b.x0 * b.x0, b.c[1] += 2.0 * k * b.x0 * b.x1, b.c[2] += k * b.x1 * b.x1;
            }
        }
        law.branch[i] = b;
    }
    return law;
}

void BranchMoments(const ConcreteBranch& b, double ea, double eb, double m[3]) {
    const double de = eb - ea;
    if (b.g1 != 0.0) {
        if (de != 0.0) return RootMoments(b, ea, eb, m);
        const double s = b.Stress(ea);
        m[0] = s, m[1] = s / 2.0, m[2] = s / 3.0;
        return;
    }
    // c0 + c1 ε + c2 ε² as a0 + a1 μ + a2 μ²; the divisor is 1 in a law made by MakeLaw.
    const double a0 = (b.c[0] + b.c[1] * ea + b.c[2] * ea * ea) / b.g0;
    const double a1 = (b.c[1] + 2.0 * b.c[2] * ea) * de / b.g0, a2 = b.c[2] * de * de / b.g0;
    for (int j = 0; j < 3; ++j) m[j] = a0 / (j + 1) + a1 / (j + 2) + a2 / (j + 3);
    if (b.k != 0.0) PowerMoments(b.x0 + b.x1 * ea, b.x0 + b.x1 * eb, b.p, b.k / b.g0, m);
}

void AddEdge(const Law& law, double e0, double g, double s1, double t1, double s2, double t2, Sums& sums) {
    const double dt = t2 - t1;
    // A law holds at most kMaxConcreteBranches branches; a count beyond them (a Law not made by
    // MakeLaw) would read past them and overrun the cuts below.
    const int count = std::min(law.count, kMaxConcreteBranches);
    if (dt == 0.0 || count <= 0) return;
    const double ds = s2 - s1, eps1 = e0 + g * t1, de = g * dt;
    // The edge's parameters where the strain meets a branch's upper end (the last one is 0), in
    // ascending order between 0 and 1: each is put in its place as it is found, among at most
    // kMaxConcreteBranches of them.
    double cut[kMaxConcreteBranches + 2];
    int cuts = 0;
    cut[cuts++] = 0.0;
    if (de != 0.0)
        for (int i = 0; i < count; ++i) {
            const double at = (law.branch[i].hi - eps1) / de;
            if (!(at > 0.0 && at < 1.0)) continue;
            int j = cuts++;
            for (; cut[j - 1] > at; --j) cut[j] = cut[j - 1];  // cut[0] is 0, below every `at`
            cut[j] = at;
        }
    cut[cuts++] = 1.0;
    for (int c = 0; c + 1 < cuts; ++c) {
        const double la = cut[c], lb = cut[c + 1];
        const double ea = eps1 + la * de, eb = eps1 + lb * de, mid = 0.5 * (ea + eb);
        if (!(lb > la) || !(mid < 0.0)) continue;
        int i = 0;
        while (i + 1 < count && mid > law.branch[i].hi) ++i;
        if (mid > law.branch[i].hi) continue;
        double m[3];
        BranchMoments(law.branch[i], ea, eb, m);
        const double sa = s1 + la * ds, ta = t1 + la * dt, lds = (lb - la) * ds, ldt = (lb - la) * dt;
        sums.n += ldt * (sa * m[0] + lds * m[1]);
        sums.ms += ldt * (0.5 * sa * sa * m[0] + sa * lds * m[1] + 0.5 * lds * lds * m[2]);
        sums.mt -= ldt * (sa * ta * m[0] + (sa * ldt + ta * lds) * m[1] + lds * ldt * m[2]);
    }
}

}  // namespace concrete
