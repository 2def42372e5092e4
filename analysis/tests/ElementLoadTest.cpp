// Element loads: fixed-end forces per load type against textbook closed forms, each load balanced
// by its fixed-end forces (hand resultants), section forces running from node 1 into node 2's end
// forces, global axes, releases, and the refusals of types the element does not handle.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "model/Element.h"
#include "geometry/KeySection.h"
#include "model/Load.h"
#include "model/Node.h"
#include "model/Structure.h"

namespace {

constexpr double kL = 6.0;

// A frame section made by hand; its stored values are what the element reads.
struct HandSection {
    CKeySection ks{1.0, 1, "hand"};
    HandSection(double A, double IL, double IM, double IN, double E, double nu) {
        ks.SetType(1);
        ks.SetSectionArea(A);
        ks.SetMomInertL(IL);
        ks.SetMomInertM(IM);
        ks.SetMomInertN(IN);
        ks.SetYoungsModulus(E);
        ks.SetPoisson(nu);
    }
};

// A 6 m element from (0, 0, 10) along +Y: its local axes L, M, N are the global X, Y, Z.
struct Beam {
    HandSection s{1.0, 0.02, 0.03, 0.05, 30000.0, 0.2};
    CNode n1{1, 0, 0, 10}, n2{2, 0, kL, 10};
    CElement e{1};
    explicit Beam(double joint2 = 0.0) {
        e.SetNodeNo1Ptr(&n1);
        e.SetNodeNo2Ptr(&n2);
        e.SetSectionPtr(&s.ks);
        e.SetJoint2(joint2);
        EXPECT_EQ(1, e.CalcElementProp(nullptr));
    }
};

struct Case {
    const char* name;
    int type, dir;
    double v[4];
    std::map<int, double> fixedEnd;  // 1-based DOF -> value; the rest are 0
    double resultant[3];             // the load's force, local
    double moment[3];                // the load's moment about node 1, local
};

// Textbook values for L = 6: point force P at a (b = L - a): P b^2 (3a + b) / L^3 and P a b^2 / L^2;
// point moment M0: 6 M0 a b / L^3, M0 b (2a - b) / L^2, M0 a (2b - a) / L^2.
const double P = 12.0, a = 2.0, b = 4.0, M0 = 9.0;
const double th = std::atan(0.3 / kL);

const Case kCases[] = {
    {"uniform N", 3, 6, {10, 0, 0, 0}, {{3, -30}, {4, -30}, {9, -30}, {10, 30}}, {0, 0, 60}, {180, 0, 0}},
    {"uniform L", 3, 4, {10, 0, 0, 0}, {{1, -30}, {6, 30}, {7, -30}, {12, -30}}, {60, 0, 0}, {0, 0, -180}},
    {"uniform N at eL", 3, 6, {10, 0.2, 0, 0},
     {{3, -30}, {4, -30}, {5, 6}, {9, -30}, {10, 30}, {11, 6}}, {0, 0, 60}, {180, -12, 0}},
    {"uniform M at eL and eN", 3, 5, {10, 0.2, 0.3, 0},
     {{1, -2}, {2, -30}, {3, -3}, {7, 2}, {8, -30}, {9, 3}}, {0, 60, 0}, {-18, 0, 12}},
    {"trapezoid uniform N", 8, 6, {10, 0, 0, 0}, {{3, -30}, {4, -30}, {9, -30}, {10, 30}}, {0, 0, 60}, {180, 0, 0}},
    {"point force N", 4, 6, {P, a, 0, 0},
     {{3, -P * b * b * (3 * a + b) / 216}, {4, -P * a * b * b / 36}, {9, -P * a * a * (a + 3 * b) / 216},
      {10, P * a * a * b / 36}},
     {0, 0, P}, {a * P, 0, 0}},
    {"point force L", 4, 4, {P, a, 0, 0},
     {{1, -P * b * b * (3 * a + b) / 216}, {6, P * a * b * b / 36}, {7, -P * a * a * (a + 3 * b) / 216},
      {12, -P * a * a * b / 36}},
     {P, 0, 0}, {0, 0, -a * P}},
    {"point force M", 4, 5, {P, a, 0, 0}, {{2, -P * b / kL}, {8, -P * a / kL}}, {0, P, 0}, {0, 0, 0}},
    {"point force at node 1", 4, 6, {P, 0, 0, 0}, {{3, -P}}, {0, 0, P}, {0, 0, 0}},
    {"point force beyond node 2", 4, 6, {P, 12, 0, 0}, {{9, -P}}, {0, 0, P}, {kL * P, 0, 0}},
    {"point moment L", 5, 4, {M0, a, 0, 0},
     {{3, 6 * M0 * a * b / 216}, {4, M0 * b * (2 * a - b) / 36}, {9, -6 * M0 * a * b / 216},
      {10, M0 * a * (2 * b - a) / 36}},
     {0, 0, 0}, {M0, 0, 0}},
    {"point moment M", 5, 5, {M0, a, 0, 0}, {{5, -M0 * b / kL}, {11, -M0 * a / kL}}, {0, 0, 0}, {0, M0, 0}},
    // Torsion rising linearly: a shaft shares it as (L - x) / L and x / L.
    {"torsion", 6, 5, {5, 0, 0, 2}, {{5, -15 - 2.0 * kL / 6}, {11, -15 - 2.0 * kL / 3}}, {0, 0, 0}, {0, 36, 0}},
    // Temperature 20 degrees, default expansion 1e-5, E 30000 MPa, A 1: 6000 kN.
    {"temperature uniform", 2, 0, {20, 0, 0, 0}, {{2, 6000}, {8, -6000}}, {0, 0, 0}, {0, 0, 0}},
    {"temperature gradients", 2, 0, {0, 10, 10, 1.2},
     {{6, 10 * 1.2e-5 * 3e7 * 0.05}, {12, -10 * 1.2e-5 * 3e7 * 0.05}, {4, -10 * 1.2e-5 * 3e7 * 0.02},
      {10, 10 * 1.2e-5 * 3e7 * 0.02}},
     {0, 0, 0}, {0, 0, 0}},
    {"shrinkage", 12, 0, {-0.3, 0, 0, 0}, {{2, -9000}, {8, 9000}}, {0, 0, 0}, {0, 0, 0}},
    // Two cables of 100 kN, eccentricity 0.1 at node 1 rising by 0.3.
    {"prestress anchors", 7, 0, {100, 0.1, 0.3, 2},
     {{2, -200 * std::cos(th)}, {3, -200 * std::sin(th)}, {4, 20 * std::cos(th)}, {8, 200 * std::cos(th)},
      {9, 200 * std::sin(th)}, {10, -80 * std::cos(th)}},
     {0, 0, 0}, {0, 0, 0}},
    {"prestress along", 11, 0, {100, 0.1, 0.3, 2},
     {{2, -200 * std::cos(th)}, {3, -200 * std::sin(th)}, {4, 20 * std::cos(th)}, {8, 200 * std::cos(th)},
      {9, 200 * std::sin(th)}, {10, -80 * std::cos(th)}},
     {0, 0, 0}, {0, 0, 0}},
    // Dead weight 25 kN/m3 downwards on A = 1.
    {"dead weight", 1, 3, {-25, 0, 0, 0}, {{3, 75}, {4, 75}, {9, 75}, {10, -75}}, {0, 0, -150}, {-450, 0, 0}},
    // Partial and trapezoidal loads: only the balance is given here; the closed forms follow.
    {"partial N", 9, 6, {10, 0, 1, 2}, {}, {0, 0, 30}, {75, 0, 0}},
    {"partial N with end gap only", 9, 6, {10, 0, 0, 2}, {}, {0, 0, 40}, {80, 0, 0}},
    {"trapezoid partial N", 8, 6, {4, 1, 6, 1}, {}, {0, 0, 28}, {92, 0, 0}},
    {"trapezoid partial L", 8, 4, {4, 1, 6, 1}, {}, {28, 0, 0}, {0, 0, -92}},
    {"trapezoid partial M", 8, 5, {4, 1, 6, 1}, {}, {0, 28, 0}, {0, 0, 0}},
    // 6 falling to -6: no net force, but a moment, which the sections must keep.
    {"trapezoid without net force", 8, 6, {6, 0, -12, 0}, {}, {0, 0, 0}, {-36, 0, 0}},
};

// Fixed-end forces of a uniform load q over [x1, x2] by a fine midpoint sum of the textbook
// point-load values: DOF 3, 4, 9, 10 for a load in N.
void PartialUniformN(double q, double x1, double x2, double out[4]) {
    const int n = 20000;
    const double h = (x2 - x1) / n;
    for (int i = 0; i < 4; ++i) out[i] = 0.0;
    for (int i = 0; i < n; ++i) {
        const double x = x1 + (i + 0.5) * h, s = kL - x, w = q * h;
        out[0] -= w * s * s * (3 * x + s) / 216;
        out[1] -= w * x * s * s / 36;
        out[2] -= w * x * x * (x + 3 * s) / 216;
        out[3] += w * x * x * s / 36;
    }
}

double Scale(const double f[12]) {
    double m = 1.0;
    for (int i = 0; i < 12; ++i) m = std::fmax(m, std::fabs(f[i]));
    return m;
}

TEST(ElementLoad, FixedEndForcesInLocalAndGlobalAxesMatchClosedForms) {
    for (const Case& c : kCases) {
        if (c.fixedEnd.empty()) continue;
        SCOPED_TRACE(c.name);
        Beam beam;
        CLoad load(1, 1, c.type, c.dir, c.v[0], c.v[1], c.v[2], c.v[3]);
        for (int mode = 1; mode <= 2; ++mode) {
            double f[12];
            ASSERT_EQ(1, beam.e.FixedEndForces(nullptr, &load, f, -1000.0, mode, 1));
            for (int i = 0; i < 12; ++i) {
                auto it = c.fixedEnd.find(i + 1);
                const double want = it == c.fixedEnd.end() ? 0.0 : it->second;
                EXPECT_NEAR(want, f[i], 1e-9 * Scale(f)) << "mode " << mode << " DOF " << i + 1;
            }
        }
    }
}

TEST(ElementLoad, PartialAndTrapezoidalLoadsMatchIntegratedPointLoads) {
    struct Row {
        int type;
        double v[4];
        double x1, x2, q0, dq;
    };
    // Type 9: start gap value 3, end gap value 4; type 8: start intensity, start gap, increase, end gap.
    const Row rows[] = {{9, {10, 0, 1, 2}, 1, 4, 10, 0}, {9, {10, 0, 0, 2}, 0, 4, 10, 0}, {8, {4, 1, 0, 1}, 1, 5, 4, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        Beam beam;
        CLoad load(1, 1, r.type, 6, r.v[0], r.v[1], r.v[2], r.v[3]);
        double f[12];
        ASSERT_EQ(1, beam.e.FixedEndForces(nullptr, &load, f, -1000.0, 1, 1));
        double want[4];
        PartialUniformN(r.q0, r.x1, r.x2, want);
        const int dof[4] = {2, 3, 8, 9};
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(want[i], f[dof[i]], 1e-4) << "DOF " << dof[i] + 1;
        // A partial load has no moment: value 4 is its end gap only.
        EXPECT_NEAR(f[4] + f[10], 0.0, 1e-12);
        EXPECT_NEAR(f[3] + f[9] + kL * f[8] + 0.5 * r.q0 * (r.x2 * r.x2 - r.x1 * r.x1), 0.0, 1e-9);
    }
}

// A sloping trapezoidal load is integrated by Simpson's rule over ten intervals of its loaded
// length l, as the system defines it. Its integrands (a linear intensity times the cubic point-load
// shares) are quartic, so the rule exceeds the exact integral by l h^4 f''''(x) / 180 (h = l / 10),
// with f'''' = 24 c4 constant: the fixed-end forces must be the closed-form integral plus exactly
// that term. Oracle: textbook shares of a point force (V1 = P b^2 (3a + b) / L^3, M1 = P a b^2 / L^2,
// V2 = P a^2 (a + 3b) / L^3, M2 = P a^2 b / L^2) integrated as polynomials.
TEST(ElementLoad, SlopingTrapezoidalLoadsCarrySimpsonsErrorAndNothingElse) {
    using Poly = std::vector<double>;  // coefficients of x^0, x^1, ...
    auto mul = [](const Poly& p, const Poly& q) {
        Poly r(p.size() + q.size() - 1, 0.0);
        for (size_t i = 0; i < p.size(); ++i)
            for (size_t j = 0; j < q.size(); ++j) r[i + j] += p[i] * q[j];
        return r;
    };
    auto integral = [](const Poly& p, double x1, double x2) {
        double sum = 0.0;
        for (size_t i = 0; i < p.size(); ++i)
            sum += p[i] * (std::pow(x2, i + 1.0) - std::pow(x1, i + 1.0)) / (i + 1.0);
        return sum;
    };
    struct Row {
        double q0, x1, dq, x2;
    };
    const Row rows[] = {{3.0, 1.0, 12.0, 5.5}, {-8.0, 0.0, 8.0, 6.0}, {5.0, 2.5, -20.0, 3.0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.x1);
        Beam beam;
        CLoad load(1, 1, 8, 6, r.q0, r.x1, r.dq, kL - r.x2);
        double f[12];
        ASSERT_EQ(1, beam.e.FixedEndForces(nullptr, &load, f, -1000.0, 1, 1));
        const double l = r.x2 - r.x1, h = l / 10.0, g = r.dq / l, L = kL;
        const Poly q = {r.q0 - g * r.x1, g};
        const Poly a = {0.0, 1.0}, b = {L, -1.0};  // distances from node 1 and node 2
        const Poly V1 = mul(mul(b, b), Poly{L, 2.0});         // b^2 (3a + b) = b^2 (L + 2a)
        const Poly M1 = mul(a, mul(b, b));
        const Poly V2 = mul(mul(a, a), Poly{3.0 * L, -2.0});  // a^2 (a + 3b) = a^2 (3L - 2a)
        const Poly M2 = mul(mul(a, a), b);
        // DOF (0-based), share, divisor, sign of the restraint force for a load along +N.
        const struct {
            int dof;
            const Poly* share;
            double divisor, sign;
        } dofs[] = {{2, &V1, L * L * L, -1}, {3, &M1, L * L, -1}, {8, &V2, L * L * L, -1}, {9, &M2, L * L, 1}};
        for (const auto& d : dofs) {
            const Poly integrand = mul(q, *d.share);
            const double exact = d.sign * integral(integrand, r.x1, r.x2) / d.divisor;
            const double c4 = integrand.size() > 4 ? d.sign * integrand[4] / d.divisor : 0.0;
            const double simpsonError = l * std::pow(h, 4) * 24.0 * c4 / 180.0;
            EXPECT_NEAR(f[d.dof], exact + simpsonError, 1e-12 * (1.0 + std::fabs(exact))) << "DOF " << d.dof + 1;
            // The term is far above rounding: the rule, not round-off, makes the difference.
            EXPECT_GT(std::fabs(simpsonError), 1e-7 * std::fabs(exact)) << "DOF " << d.dof + 1;
        }
    }
}

// The fixed-end forces balance the load: force and moment about node 1.
TEST(ElementLoad, FixedEndForcesBalanceTheLoadForEveryType) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Beam beam;
        CLoad load(1, 1, c.type, c.dir, c.v[0], c.v[1], c.v[2], c.v[3]);
        double f[12];
        ASSERT_EQ(1, beam.e.FixedEndForces(nullptr, &load, f, -1000.0, 1, 1));
        const double tol = 1e-6 * Scale(f);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(f[i] + f[6 + i] + c.resultant[i], 0.0, tol) << "force " << i;
        // Node 2 stands at L along M: FN there turns about L by +L FN, FL about N by -L FL.
        EXPECT_NEAR(f[3] + f[9] + kL * f[8] + c.moment[0], 0.0, tol);
        EXPECT_NEAR(f[4] + f[10] + c.moment[1], 0.0, tol);
        EXPECT_NEAR(f[5] + f[11] - kL * f[6] + c.moment[2], 0.0, tol);
    }
}

// Section forces as the calculation frame forms them: minus node 1's end forces carried to x plus
// the loads' contribution. At x/L -> 1 they are node 2's end forces, for every type; the prestress
// of type 11 stands in the section as the cable force, which leaves at the anchor.
TEST(ElementLoad, SectionForcesRunFromNode1IntoNode2) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Beam beam;
        CLoad load(1, 1, c.type, c.dir, c.v[0], c.v[1], c.v[2], c.v[3]);
        double P[12], g[12] = {};
        ASSERT_EQ(1, beam.e.FixedEndForces(nullptr, &load, P, -1000.0, 1, 1));
        ASSERT_EQ(1, beam.e.FixedEndForces(nullptr, &load, g, 1.0, 3, 1));
        const double x = kL;
        double s[6] = {-P[0], -P[1], -P[2], -P[3] + x * P[2], -P[4], -P[5] - x * P[0]};
        for (int i = 0; i < 6; ++i) s[i] += g[i];
        if (c.type == 11) {
            const double cable = 200 * std::cos(th);
            s[1] += cable;
            s[2] += 200 * std::sin(th);
            s[3] -= 0.4 * cable;
        }
        const double tol = 2e-3 * Scale(P);
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(P[6 + i], s[i], tol) << "DOF " << i + 7;
    }
}

TEST(ElementLoad, SectionContributionsAtMidSpan) {
    Beam beam;
    double g[12];
    CLoad temperature(1, 1, 2, 0, 20, 5, 5, 0);
    ASSERT_EQ(1, beam.e.FixedEndForces(nullptr, &temperature, g, 0.5, 3, 1));
    for (double v : g) EXPECT_EQ(0.0, v);
    CLoad anchors(1, 1, 7, 0, 100, 0.1, 0.3, 2);
    ASSERT_EQ(1, beam.e.FixedEndForces(nullptr, &anchors, g, 0.5, 3, 1));
    for (double v : g) EXPECT_EQ(0.0, v);
    // Type 3 along M at eccentricity eN turns about L at the section as at the ends.
    CLoad axial(1, 1, 3, 5, 10, 0.2, 0.3, 0);
    ASSERT_EQ(1, beam.e.FixedEndForces(nullptr, &axial, g, 0.5, 3, 1));
    const double x = 3.0001;
    EXPECT_NEAR(-10 * x, g[1], 1e-9);
    EXPECT_NEAR(10 * x * 0.3, g[3], 1e-9);
    EXPECT_NEAR(-10 * x * 0.2, g[5], 1e-9);
}

// A propped cantilever: rotation about L released at node 2 carries the moment to node 1, whether
// the element condenses with the matrix of its last Update or builds one.
TEST(ElementLoad, ReleasesCondenseTheFixedEndForces) {
    for (int updated = 0; updated < 2; ++updated) {
        SCOPED_TRACE(updated);
        Beam beam(100.0);
        if (updated) { ASSERT_EQ(1, beam.e.Update(nullptr, 1, 0)); }
        CLoad load(1, 1, 3, 6, 10, 0, 0, 0);
        double f[12];
        ASSERT_EQ(1, beam.e.FixedEndForces(nullptr, &load, f, -1000.0, 1, 1));
        EXPECT_NEAR(-10 * kL * kL / 8, f[3], 1e-9);
        EXPECT_NEAR(0.0, f[9], 1e-9);
        EXPECT_NEAR(-5 * 10 * kL / 8, f[2], 1e-9);
        EXPECT_NEAR(-3 * 10 * kL / 8, f[8], 1e-9);
    }
}

// On a skew element, a global load in Z: mode 2 balances the load in global axes.
TEST(ElementLoad, GlobalLoadOnSkewElementBalancesInGlobalAxes) {
    HandSection s(1.0, 0.02, 0.03, 0.05, 30000.0, 0.2);
    CNode n1(1, 0, 0, 0), n2(2, 3, 4, 2);
    CElement e(1);
    e.SetNodeNo1Ptr(&n1);
    e.SetNodeNo2Ptr(&n2);
    e.SetSectionPtr(&s.ks);
    e.SetAlpha(30.0);
    ASSERT_EQ(1, e.CalcElementProp(nullptr));
    const double L = e.GetLength();
    const double d[3] = {3 / L, 4 / L, 2 / L};
    CLoad load(1, 1, 3, 3, -10, 0, 0, 0);
    double f[12];
    ASSERT_EQ(1, e.FixedEndForces(nullptr, &load, f, -1000.0, 2, 1));
    // Resultant -10 L in Z at mid-span.
    const double F[3] = {0, 0, -10 * L};
    EXPECT_NEAR(f[0] + f[6] + F[0], 0.0, 1e-9);
    EXPECT_NEAR(f[1] + f[7] + F[1], 0.0, 1e-9);
    EXPECT_NEAR(f[2] + f[8] + F[2], 0.0, 1e-9);
    const double r2[3] = {d[0] * L, d[1] * L, d[2] * L}, rm[3] = {r2[0] / 2, r2[1] / 2, r2[2] / 2};
    auto cross = [](const double u[3], const double v[3], int i) {
        return u[(i + 1) % 3] * v[(i + 2) % 3] - u[(i + 2) % 3] * v[(i + 1) % 3];
    };
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(f[3 + i] + f[9 + i] + cross(r2, f + 6, i) + cross(rm, F, i), 0.0, 1e-9);
}

TEST(ElementLoad, StaticWindFromSpeedAndAreas) {
    Beam beam;
    // Drag 2 m along L, moment 0.5 m2 along L; nothing along N.
    const double areas[10] = {2, 0, 0, 0.5, 0, 0, 0, 0, 0, 0};
    beam.e.SetWindArea(areas);
    // 30 m/s at 10 m above ground level 0, wind towards +X (local L).
    CLoad wind(1, 1, 10, 0, 30, 0, 0, 0);
    double f[12];
    ASSERT_EQ(1, beam.e.FixedEndForces(nullptr, &wind, f, -1000.0, 1, 1));
    const double p = 0.5 * 0.00125 * 900, q = 2 * p, t = 0.5 * p;
    EXPECT_NEAR(-q * kL / 2, f[0], 1e-9);
    EXPECT_NEAR(q * kL * kL / 12, f[5], 1e-9);
    EXPECT_NEAR(-q * kL / 2, f[6], 1e-9);
    EXPECT_NEAR(-q * kL * kL / 12, f[11], 1e-9);
    EXPECT_NEAR(-t * kL / 2, f[4], 1e-9);
    EXPECT_NEAR(-t * kL / 2, f[10], 1e-9);
    // No wind speed at either node: nothing.
    CLoad calm(1, 1, 10, 0, 0, 0, 0, 0);
    ASSERT_EQ(1, beam.e.FixedEndForces(nullptr, &calm, f, -1000.0, 1, 1));
    for (double v : f) EXPECT_EQ(0.0, v);
}

TEST(ElementLoad, TypesWithoutForcesRefuse) {
    Beam beam;
    CStructure structure(2);
    double f[12];
    // A tendon the project does not hold, and one whose geometry cannot be had yet: 0, no force.
    CLoad tendon(1, 1, 15, 0, 3, 0, 0, 0);
    EXPECT_EQ(0, beam.e.FixedEndForces(&structure, &tendon, f, -1000.0, 1, 1));
    for (double v : f) EXPECT_EQ(0.0, v);
    EXPECT_EQ(0, beam.e.FixedEndForces(nullptr, &tendon, f, -1000.0, 1, 1));
    for (int type : {20, 21, 22, 30, 40}) {
        CLoad other(1, 1, type, 6, 10, 0, 0, 0);
        EXPECT_EQ(0, beam.e.FixedEndForces(nullptr, &other, f, -1000.0, 1, 1)) << type;
    }
    // Temperature on an element without section parameters adds nothing.
    CNode n1(1, 0, 0, 0), n2(2, 0, 1, 0);
    CElement bare(2);
    bare.SetNodeNo1Ptr(&n1);
    bare.SetNodeNo2Ptr(&n2);
    bare.CalcElementProp(nullptr);
    CLoad temperature(1, 2, 2, 0, 20, 0, 0, 0);
    EXPECT_EQ(0, bare.FixedEndForces(nullptr, &temperature, f, -1000.0, 1, 1));
    for (double v : f) EXPECT_EQ(0.0, v);
}

}  // namespace
