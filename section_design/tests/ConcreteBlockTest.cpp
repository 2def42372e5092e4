// The moments of one branch of a concrete law, ∫σ(ε(μ)) μ^j dμ over a piece of an edge, against
// a midpoint sum of two million points written here (far finer than the tolerance of 1e-9 of the
// branch's stress needs): a polynomial; a power whose base runs from 0 (the closed form) and one
// whose base changes by a tenth (the Gauss rule); the curve of NS-EN 1992-1-1 C70 (exponent
// 1.44); and BBK94's curve, whose material factor has the fourth root of its strain in it. Then
// the law of each code made ready for integration gives back SigC branch by branch.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/MatPar.h"
#include "model/Structure.h"
#include "section_design/ConcreteBlock.h"

namespace {

void Midpoint(const ConcreteBranch& b, double ea, double eb, double m[3]) {
    constexpr int kPoints = 2000000;
    m[0] = m[1] = m[2] = 0.0;
    for (int k = 0; k < kPoints; ++k) {
        const double mu = (k + 0.5) / kPoints, s = b.Stress(ea + mu * (eb - ea)) / kPoints;
        m[0] += s;
        m[1] += s * mu;
        m[2] += s * mu * mu;
    }
}

TEST(ConcreteBlock, BranchMomentsAgainstAFineSum) {
    ConcreteBranch poly;
    poly.c[0] = -1000.0, poly.c[1] = 2e6, poly.c[2] = 3e8;
    // k X^p with X = x0 + x1 eps: 0 at eps = -0.0006, 1 at -0.002 (the shape of NS 3473's curve).
    ConcreteBranch power;
    power.c[1] = 2.7e7, power.k = 26673.0, power.p = 1.42;
    power.x1 = -1.0 / 0.0014, power.x0 = -0.0006 / 0.0014;
    ConcreteBranch c70;
    c70.c[0] = -39666.7, c70.k = 39666.7, c70.x0 = 1.0, c70.x1 = 1.0 / 0.0024, c70.p = 1.44;
    ConcreteBranch root = power;
    root.g0 = 1.2, root.g1 = 0.3, root.r0 = -0.0006, root.r1 = -0.002;
    struct Row {
        const char* what;
        ConcreteBranch branch;
        double ea, eb;
    };
    const Row rows[] = {
        {"polynomial", poly, -0.003, -0.0001},
        {"power from its base's zero", power, -0.0006, -0.002},
        {"power, the base changing by a tenth", power, -0.0018, -0.002},
        {"power, part of the branch", power, -0.0009, -0.0016},
        {"C70", c70, -0.0024, 0.0},
        {"C70, a short piece", c70, -0.001, -0.0011},
        {"BBK94's curve", root, -0.0006, -0.002},
        {"BBK94's curve, inside", root, -0.0011, -0.0007},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ConcreteBranch b = r.branch;
        b.lo = std::min(r.ea, r.eb), b.hi = std::max(r.ea, r.eb);
        const concrete::Law law = concrete::MakeLaw(&b, 1);
        double exact[3], fine[3];
        concrete::BranchMoments(law.branch[0], r.ea, r.eb, exact);
        Midpoint(b, r.ea, r.eb, fine);
        const double scale = std::fabs(b.Stress(r.ea)) + std::fabs(b.Stress(r.eb));
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(exact[j], fine[j], 1e-9 * scale) << "moment " << j;
    }
}

// Every code's law, made ready for integration, is SigC on every branch: folding the divisor and
// the whole powers into the polynomial changes nothing but rounding.
TEST(ConcreteBlock, TheLawMadeReadyIsTheLaw) {
    for (int code : {101, 102, 103, 104, 105, 106}) {
        SCOPED_TRACE(code);
        CStructure s(2);
        s.SetConcrCode(code);
        CConcrMatPar c(1, "C", 45, 0, 2400, &s);
        if (code == 103 || code == 104) {
            c.SetFck(45000.0), c.SetFcn(30000.0), c.SetEcn(3e7), c.SetEck(3e7);
            c.SetEpsco(0.002), c.SetEpscu(0.0035), c.SetM(2.0);
        }
        const double second = 1.2;
        ConcreteBranch b[kMaxConcreteBranches];
        const int n = c.SigCBranches(1, 0.85, 1.5, code == 103 ? &second : nullptr, b);
        const concrete::Law law = concrete::MakeLaw(b, n);
        ASSERT_EQ(law.count, n);
        for (int i = 0; i < n; ++i)
            for (double t : {0.1, 0.5, 0.9}) {
                const double lo = std::isfinite(b[i].lo) ? b[i].lo : b[i].hi - 0.01;
                const double eps = lo + t * (b[i].hi - lo);
                const double sigma = c.SigC(1, 0.85, 1.5, eps, code == 103 ? &second : nullptr);
                EXPECT_NEAR(law.branch[i].Stress(eps), sigma, 1e-9 * std::fabs(sigma)) << eps;
            }
    }
}

}  // namespace
