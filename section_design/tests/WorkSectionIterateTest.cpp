// The strain plane that carries a design force: the tolerances, the inverse problem (a plane's
// forces, computed forward with the section's own sums, iterate back to the plane), the failures
// (no convergence, no cycles, a section without extent), the equation solver and the step
// limiter, and the prestress stage that bonds a post-tensioned cable first. The section is the
// fixture's 300 x 500 mm rectangle under NS-EN 1992-1-1 with 3 bars of 16 mm at y -0.2 and +0.2 m.
#include <gtest/gtest.h>

#include <cmath>

#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "geometry/SectPoint.h"
#include "tests/support/StrainPlaneFixture.h"

namespace {

class WorkSectionIterateTest : public StrainPlaneFixture {
protected:
    // The work section designing the force (N, Mx, My) of `limitState`, its record attached.
    std::unique_ptr<CWorkSection> Designing(double n, double mx, double my, int limitState = 1) {
        auto w = Work();
        m_force = std::make_unique<CForce>(limitState, 4, 17, 0.5);
        m_force->SetForce(1, n);
        m_force->SetForce(3, mx);
        m_force->SetForce(5, my);
        w->SetForce(m_force.get(), nullptr);
        return w;
    }
    // The forces the section's sums give at plane q (vector form).
    void Forward(const double q[3], double f[3]) {
        auto w = Work();
        CSectionRes res;
        w->SetSectionRes(&res);
        w->CalcPhiEps0andKappa(q);
        w->InternalForces(1, &f[0], &f[1], &f[2]);
    }
    void SetCycles(double cycles) {
        double opt[6];
        m_model->GetConvOptions(opt);
        opt[0] = cycles;
        m_model->SetConvOptions(opt);
    }
    std::unique_ptr<CForce> m_force;
};

// tolN = cN 5 Ac, tolMx = cMx 5 Icx / h, tolMy = cMy 5 Icy / b with Icx = 0.3 0.5³ / 12 and
// Icy = 0.5 0.3³ / 12.
TEST_F(WorkSectionIterateTest, TolerancesFollowTheConvergenceOptions) {
    const double icx = 0.3 * 0.125 / 12.0, icy = 0.5 * 0.027 / 12.0;
    struct Row {
        const char* line;  // command text before the look-up ("" keeps the defaults)
        double c, tolN, tolMx, tolMy;
    };
    const Row rows[] = {
        {"", 0.5, 0.375, 0.015625, 0.009375},
        {"DCCONV, 40, 0.1, 0.1, 0.1, 0\r\n", 0.1, 0.075, 0.003125, 0.001875},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        if (*r.line) {
            ASSERT_EQ(Run(r.line), 0) << m_messages;
        }
        auto w = Work();
        double tol[3];
        EXPECT_EQ(w->CalcConvTolerances(tol), 1);
        EXPECT_NEAR(tol[0], r.tolN, 1e-12);
        EXPECT_NEAR(tol[1], r.tolMx, 1e-12);
        EXPECT_NEAR(tol[2], r.tolMy, 1e-12);
        EXPECT_NEAR(tol[1], r.c * 5.0 * icx / 0.5, 1e-12);
        EXPECT_NEAR(tol[2], r.c * 5.0 * icy / 0.3, 1e-12);
    }
}

// The forces of a plane, computed forward, iterate back to it; E1 and E2 are the strains of the
// extreme corners, URepsc |E1| / 3.5 per mille in per cent; each bar then holds the plane's strain.
TEST_F(WorkSectionIterateTest, ForcesOfAPlaneIterateBackToIt) {
    struct Row {
        const char* what;
        double q[3];
        double n, mx, my;  // the forward sums: the exact concrete (WorkSectionForcesTest) and the bars
        double kappa, phi, e1, e2;
        int urEpsc;
    };
    const Row rows[] = {
        {"uniaxial", {0.4, 8.0, 0.0}, -601.624, 200.968, 0.0, 8.0, 0.0, -1.6, 2.4, 45},
        {"skew", {0.3, 6.0, -4.0}, -522.618, 157.955, -30.888, std::sqrt(52.0), std::atan2(-4.0, 6.0), -1.8, 2.4, 51},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        double f[3];
        Forward(r.q, f);
        EXPECT_NEAR(f[0], r.n, 1e-3);
        EXPECT_NEAR(f[1], r.mx, 1e-3);
        EXPECT_NEAR(f[2], r.my, 1e-3);
        auto w = Designing(f[0], f[1], f[2]);
        double q[3] = {9, 9, 9};
        ASSERT_EQ(w->CalcStrainVector(q, 0), 3);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(q[i], r.q[i], 0.001) << "component " << i;
        const CSectionRes& res = *w->GetSectionRes();
        EXPECT_NEAR(res.GetKappa(), r.kappa, 0.001);
        EXPECT_NEAR(res.GetPhi(), r.phi, 1e-4);
        EXPECT_NEAR(res.GetEps(), r.q[0], 0.001);
        // The corners: the top left (or top) fibre is the most compressed.
        EXPECT_NEAR(res.GetE1(), r.e1, 0.001);
        EXPECT_NEAR(res.GetE2(), r.e2, 0.001);
        EXPECT_EQ(res.GetURepsc(), r.urEpsc);
        EXPECT_EQ(res.IsConverged(), 1);
        EXPECT_NEAR(m_force->GetForce(1), f[0], 0.0);

        // The plane handed to the bars: eps0 + ky x - kx y at each bar.
        EXPECT_EQ(w->CalcStrain(q), 3);
        for (const auto& g : *w->GetReinfGroupList())
            for (const auto& bar : *g->GetReinfList())
                EXPECT_NEAR(bar->GetEps(), q[0] + q[2] * bar->GetX() - q[1] * bar->GetY(), 1e-12);
    }
    // The second case's bottom row, left to right: 1.9, 1.5, 1.1 per mille.
    auto w = Designing(-522.618, 157.955, -30.888);
    double q[3];
    ASSERT_EQ(w->CalcStrainVector(q, 0), 3);
    ASSERT_EQ(w->CalcStrain(q), 3);
    const auto& bottom = *(*w->GetReinfGroupList())[0]->GetReinfList();
    for (const auto& bar : bottom) {
        const int i = static_cast<int>(std::lround((bar->GetX() + 0.1) / 0.1));
        EXPECT_NEAR(bar->GetEps(), 1.9 - 0.4 * i, 0.002) << "bar at x " << bar->GetX();
    }
}

// The uncracked plane under the force: 1000 N / (Ac Ecd), 1000 M / (Ic Ecd), Ecd = Eck / 1.5.
TEST_F(WorkSectionIterateTest, ElasticFirstGuess) {
    auto w = Designing(-601.624, 200.968, 0.0);
    double q[3] = {0, 0, 0};
    w->CalcElasticStrainVector(q);
    const double ecd = w->GetEcd(1);
    EXPECT_NEAR(q[0], 1000.0 * -601.624 / (0.15 * ecd), 1e-12);
    EXPECT_NEAR(q[1], 1000.0 * 200.968 / (0.3 * 0.125 / 12.0 * ecd), 1e-9);
    EXPECT_NEAR(q[0], -0.17655, 1e-5);
    EXPECT_NEAR(q[1], 2.83078, 1e-5);
    EXPECT_EQ(q[2], 0.0);
    EXPECT_NEAR(w->GetE1(), q[0] - 0.25 * q[1], 1e-12);
    EXPECT_NEAR(w->GetE2(), q[0] + 0.25 * q[1], 1e-12);
    // Without a force the array is left alone.
    w->SetForce(nullptr, nullptr);
    double untouched[3] = {7, 7, 7};
    w->CalcElasticStrainVector(untouched);
    EXPECT_EQ(untouched[0], 7.0);
}

// The neutral axis direction: atan2(ky, kx), and 0 when both curvatures are below 1e-6.
TEST_F(WorkSectionIterateTest, PlaneIntoTheRecord) {
    auto w = Designing(0, 0, 0);
    struct Row {
        double q[3];
        double kappa, phi;
    };
    const Row rows[] = {
        {{0.1, 5e-7, 9e-7}, std::sqrt(25e-14 + 81e-14), 0.0},
        {{0.1, 1e-7, -1e-7}, std::sqrt(2e-14), 0.0},
        {{0.1, 2e-6, 0.0}, 2e-6, 0.0},
        {{0.1, -3.0, 0.0}, 3.0, kPi},
        {{0.1, 0.0, 2e-6}, 2e-6, kPi / 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.q[1]);
        w->CalcPhiEps0andKappa(r.q);
        EXPECT_EQ(w->GetEps(), 0.1);
        EXPECT_NEAR(w->GetKappa(), r.kappa, 1e-20);
        EXPECT_NEAR(w->GetPhi(), r.phi, 1e-12);
    }
}

// Beyond capacity (the bars carry at most 545.490 kN in tension), without cycles, and on a
// section without area or extent: 5, Phi 999.0, status -2, the force as it was.
TEST_F(WorkSectionIterateTest, PlanesThatDoNotConverge) {
    struct Row {
        const char* what;
        double n, cycles;
        int shape;  // 0 as made, 1 fewer than 3 outline points, 2 an outline of no height
    };
    const Row rows[] = {
        {"tension beyond the bars", 600.0, 50, 0},
        {"no cycles", -300.0, 0, 0},
        {"two outline points", -300.0, 50, 1},
        {"an outline of no height", -300.0, 50, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        SetCycles(r.cycles);
        auto w = Designing(r.n, 12.0, -3.0);
        const double before[6] = {1.5, r.n, 2.5, 12.0, 3.5, -3.0};
        for (int i : {0, 2, 4}) m_force->SetForce(i, before[i]);
        auto& outline = *w->GetConvSectPointList();
        if (r.shape == 1) outline.resize(2);
        if (r.shape == 2)
            for (auto& p : outline) p->SetY(0.0);
        double guess[3] = {0, 0, 0};
        w->CalcElasticStrainVector(guess);
        double q[3];
        EXPECT_EQ(w->CalcStrainVector(q, 0), 5);
        EXPECT_EQ(w->GetPhi(), 999.0);
        EXPECT_EQ(w->GetSectionRes()->GetStatus(), -2);
        EXPECT_EQ(w->GetSectionRes()->IsConverged(), 0);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(m_force->GetForce(i), before[i]) << "component " << i;
        if (r.cycles == 0) {
            for (int i = 0; i < 3; ++i) EXPECT_EQ(q[i], guess[i]) << "no step from the elastic guess";
        }
        double tol[3];
        EXPECT_EQ(w->CalcConvTolerances(tol), r.shape == 0 ? 1 : 0);
    }
    SetCycles(50);
    auto w = Designing(-100, 0, 0);
    w->SetForce(nullptr, nullptr);
    double q[3] = {1, 1, 1};
    EXPECT_EQ(w->CalcStrainVector(q, 0), 4);
    EXPECT_EQ(w->CalcStrain(q), 6);
}

// Bending far beyond the bars, about one axis or two, sends Newton outward: every step beyond the
// limiter and longer than the one before, so the plane creeps by the fallback move while Newton's
// root recedes. The stage stops its cycles there: ten times the cycles give the same verdict from
// the same sums.
TEST_F(WorkSectionIterateTest, AnOutwardWalkEndsBeforeTheCycles) {
    const double forces[][3] = {{0.0, 400.0, 20.0}, {0.0, 300.0, 6.0},    {-100.0, 250.0, 40.0},
                                {0.0, 500.0, 0.0},  {-200.0, 350.0, 0.0}, {0.0, -450.0, 0.0}};
    for (const auto& f : forces) {
        SCOPED_TRACE(testing::Message() << "N " << f[0] << ", Mx " << f[1] << ", My " << f[2]);
        long long sums[2];
        int i = 0;
        for (double cycles : {50.0, 500.0}) {
            SetCycles(cycles);
            auto w = Designing(f[0], f[1], f[2]);
            const long long before = m_model->GetSectionEvaluations();
            double q[3];
            EXPECT_EQ(w->CalcStrainVector(q, 0), 5) << cycles << " cycles";
            EXPECT_EQ(w->GetPhi(), 999.0);
            sums[i++] = m_model->GetSectionEvaluations() - before;
        }
        EXPECT_EQ(sums[0], sums[1]);
    }
    SetCycles(50);
}

// A converged plane's verdict is settled in a box ten times smaller. Where the residual at the
// plane, summed forward here, already meets that box, the plane is that box's too and settling
// takes no sum: the whole search costs the first residual and four sums a Newton cycle, for the
// fewest cycles that converge. Otherwise the smaller box is searched (more sums), and either way
// the plane kept is Newton's own.
TEST_F(WorkSectionIterateTest, APlaneInsideTheSmallerBoxSettlesWithoutASum) {
    const double forces[][3] = {{-300.0, 50.0, 5.0},   {0.0, 40.0, 0.0},      {-601.624, 200.968, 0.0},
                                {-1000.0, 20.0, -8.0}, {100.0, 30.0, 2.0},    {-50.0, 80.0, 10.0},
                                {-2000.0, 0.0, 0.0},   {-400.0, -120.0, 15.0}};
    int inside = 0, outside = 0;
    for (const auto& f : forces) {
        SCOPED_TRACE(testing::Message() << "N " << f[0] << ", Mx " << f[1] << ", My " << f[2]);
        // The fewest cycles that converge, and Newton's plane.
        int cycles = 0;
        double newton[3] = {0, 0, 0};
        for (int c = 1; c <= 50 && cycles == 0; ++c) {
            SetCycles(c);
            auto w = Designing(f[0], f[1], f[2]);
            if (w->CalcStrainVector(newton, 0) == 3) cycles = c;
        }
        ASSERT_GT(cycles, 0);
        SetCycles(50);
        auto w = Designing(f[0], f[1], f[2]);
        const long long before = m_model->GetSectionEvaluations();
        double q[3];
        ASSERT_EQ(w->CalcStrainVector(q, 0), 3);
        const long long sums = m_model->GetSectionEvaluations() - before;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(q[i], newton[i]) << "component " << i;
        double tol[3], at[3];
        ASSERT_EQ(w->CalcConvTolerances(tol), 1);
        Forward(q, at);
        bool within = true;
        for (int i = 0; i < 3; ++i) within = within && std::fabs(f[i] - at[i]) < tol[i] / 10.0;
        if (within) {
            ++inside;
            EXPECT_EQ(sums, 1 + 4 * cycles) << cycles << " cycles";
        } else {
            ++outside;
            EXPECT_GT(sums, 1 + 4 * cycles) << cycles << " cycles";
        }
    }
    EXPECT_GT(inside, 0);
    EXPECT_GT(outside, 0);
}

// One cycle is one Newton step from the elastic guess, tested after the step: the same step
// made by hand from the two stiffness matrices.
TEST_F(WorkSectionIterateTest, OneCycleIsOneStep) {
    SetCycles(1);
    auto w = Designing(-601.624, 200.968, 0.0);
    double q[3];
    const int result = w->CalcStrainVector(q, 0);

    auto h = Designing(-601.624, 200.968, 0.0);
    double p[3], a[3][3], b[3][3], dm[3][3], f[3];
    const double d[3] = {0.001, 0.001, 0.001}, zero[3] = {0, 0, 0};
    h->CalcElasticStrainVector(p);
    h->InternalForces(1, &f[0], &f[1], &f[2]);
    double r[3] = {-601.624 - f[0], 200.968 - f[1], 0.0 - f[2]};
    h->StiffnessMatrix(1, p, zero, a, 0);
    h->StiffnessMatrix(1, p, d, b, 0);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) dm[i][j] = b[i][j] - a[i][j];
    CWorkSection::UpdateStrainVector(r, dm, d, p);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(q[i], p[i]) << "component " << i;
    // One step from the elastic guess does not reach the plane (0.4, 8, 0).
    EXPECT_EQ(result, 5);
}

// Gaussian elimination with a row swap (det changes sign) against the cofactor determinant and
// the product A x; a column below the pivot limit stops with the partly reduced right-hand side.
TEST_F(WorkSectionIterateTest, EquationSolver) {
    const double a0[3][3] = {{0.0, 2.0, 1.0}, {1.0, 1.0, 0.0}, {2.0, 0.0, 3.0}};
    const double b0[3] = {5.0, 3.0, 11.0};
    double a[3][3], b[3] = {b0[0], b0[1], b0[2]}, det = 0.0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) a[i][j] = a0[i][j];
    CWorkSection::SolveEquations(3, 3, a, b, &det, 0.001);
    const double cofactor = a0[0][0] * (a0[1][1] * a0[2][2] - a0[1][2] * a0[2][1]) -
                            a0[0][1] * (a0[1][0] * a0[2][2] - a0[1][2] * a0[2][0]) +
                            a0[0][2] * (a0[1][0] * a0[2][1] - a0[1][1] * a0[2][0]);
    EXPECT_NEAR(det, cofactor, 1e-12);
    EXPECT_LT(det, 0.0) << "the product of the pivots is positive, the swaps make it negative";
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(a0[i][0] * b[0] + a0[i][1] * b[1] + a0[i][2] * b[2], b0[i], 1e-12) << "row " << i;

    // Column 1's candidate 1e-4 is below the limit: row 1 is reduced by row 0, then it stops.
    double s[3][3] = {{2.0, 0.0, 0.0}, {1.0, 1e-4, 0.0}, {0.0, 0.0, 1.0}};
    double c[3] = {2.0, 3.0, 4.0};
    CWorkSection::SolveEquations(3, 3, s, c, &det, 0.001);
    EXPECT_EQ(c[0], 2.0);
    EXPECT_EQ(c[1], 2.0);
    EXPECT_EQ(c[2], 4.0);
    EXPECT_EQ(det, 2.0);
}

// With D = I / 1000 and perturbations of 1, the step of each component is 1000 r (component 0
// negated): below 100 it is taken, from 100 on the component moves 1.0 away from zero.
TEST_F(WorkSectionIterateTest, StepLimiter) {
    struct Row {
        double r[3], q[3], expect[3];
    };
    const Row rows[] = {
        {{-0.09999, 0.09999, -0.09999}, {1.0, 1.0, 1.0}, {1.0 + 99.99, 1.0 + 99.99, 1.0 - 99.99}},
        {{-0.1, 0.1, 0.1}, {2.0, -3.0, 0.0}, {3.0, -4.0, 1.0}},
        {{0.1, -0.1, -0.1}, {-2.0, 3.0, 0.0}, {-3.0, 4.0, 1.0}},
    };
    const double d[3] = {1.0, 1.0, 1.0};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.r[0]);
        double dm[3][3] = {{0.001, 0, 0}, {0, 0.001, 0}, {0, 0, 0.001}};
        double r[3] = {row.r[0], row.r[1], row.r[2]}, q[3] = {row.q[0], row.q[1], row.q[2]};
        CWorkSection::UpdateStrainVector(r, dm, d, q);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(q[i], row.expect[i], 1e-9) << "component " << i;
    }
}

// --- prestress stage --------------------------------------------------------------------------------

// One post-tensioned cable of 1000 mm² at (0, -0.15) with 6 per mille of prestrain; the design
// driver's resultants Np = -1170 kN, Mxp = -175.5 kNm (the prestrain's forces negated).
class PrestressStageTest : public WorkSectionIterateTest {
protected:
    void SetUp() override {
        WorkSectionIterateTest::SetUp();
        ASSERT_EQ(0, Run("TE, 1, 10, 1, 1, 2, 2, 100, 100, 150, 150, 400, 1, 0, POST, \"P\"\r\n"
                         "TEAS, 1, 10, 1, 1, 1, 6, 50, 1, 1, 1000\r\n"))
            << m_messages;
    }
    std::unique_ptr<CWorkSection> Prestressed(double n, double mx) {
        auto w = Designing(n, mx, 0.0);
        w->GetSectionRes()->SetNp(-1170.0);
        w->GetSectionRes()->SetMxp(-175.5);
        return w;
    }
    static const CPrest& Cable(CWorkSection& w) { return *w.GetPrestGroupList()->front()->GetPrestList()->front(); }
};

TEST_F(PrestressStageTest, TheCableIsBondedToThePlaneOfThePrestress) {
    struct Row {
        double mx;
        double q0, q1;       // the plane found (e0, kx)
        double top, bottom;  // strains at y = +-0.25 (per mille)
        double cable, fp;    // the cable's strain (per mille) and stress (MPa)
    };
    const Row rows[] = {
        // The prestress alone: the stage's own plane, the bottom compressed (kappa 3.97866).
        {0.0, -0.37311, -3.97866, -0.37311 + 0.25 * 3.97866, -0.37311 - 0.25 * 3.97866, 6.0, 1170.0},
        {150.0, -0.43625, -1.31560, -0.2718, -0.6007, 6.4350, 1254.82},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mx);
        auto w = Prestressed(0.0, r.mx);
        double q[3];
        ASSERT_EQ(w->CalcStrainVector(q, 0), 3);
        // Bonding: minus the stage plane's strain at the cable, e0 - y kx.
        EXPECT_NEAR(Cable(*w).GetAddEpssi(), -(-0.37311 - 0.15 * 3.97866), 2e-4);
        EXPECT_NEAR(Cable(*w).GetAddEpssi(), 0.96990, 2e-4);
        EXPECT_NEAR(q[0] - 0.25 * q[1], r.top, 5e-4);
        EXPECT_NEAR(q[0] + 0.25 * q[1], r.bottom, 5e-4);
        if (r.mx == 0.0) {
            EXPECT_NEAR(q[0], r.q0, 0.001);
            EXPECT_NEAR(q[1], r.q1, 0.001);
            EXPECT_NEAR(w->GetKappa(), 3.97866, 0.001);
        }
        EXPECT_NEAR(q[2], 0.0, 1e-9);
        ASSERT_EQ(w->CalcStrain(q), 3);
        CPrestGroup& g = *w->GetPrestGroupList()->front();
        EXPECT_NEAR(g.GetEpsp(), r.cable, 5e-4);
        ASSERT_EQ(g.CalcStress(), 3);
        EXPECT_NEAR(g.GetFp() / 1000.0, r.fp, 0.1);
        // The force is back as it was.
        EXPECT_EQ(m_force->GetForce(1), 0.0);
        EXPECT_EQ(m_force->GetForce(3), r.mx);
    }
}

// Without cycles neither stage steps: the cable is bonded to the elastic guess under the prestress.
TEST_F(PrestressStageTest, WithoutCyclesTheCableTakesTheElasticPlane) {
    SetCycles(0);
    auto w = Prestressed(0.0, 0.0);
    const double ecd = w->GetEcd(1);
    const double q0 = 1000.0 * -1170.0 / (0.15 * ecd), q1 = 1000.0 * -175.5 / (0.3 * 0.125 / 12.0 * ecd);
    double q[3];
    EXPECT_EQ(w->CalcStrainVector(q, 0), 5);
    EXPECT_NEAR(Cable(*w).GetAddEpssi(), -(q0 - (-0.15) * q1), 1e-12);
}

}  // namespace
