// The forces a strain plane gives a work section (concrete integrated exactly along the outline,
// then the groups), the chart form on the temporary lists, the sub-area form, and the stresses
// that go with a plane: the concrete law, the extreme concrete stress, its utilisation and the
// depth of the compression zone. The section is the 300 x 500 mm rectangle of the fixture; the
// expected values are hand formulas written out here or, for skew planes, an integral over the
// rectangle written out here (closed form across its width, composite Gauss over its depth).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "design/ReinfGroup.h"
#include "design/SubArea.h"
#include "geometry/SectPoint.h"
#include "section_design/tests/SectionOracle.h"
#include "tests/support/StrainPlaneFixture.h"

namespace {

class WorkSectionForcesTest : public StrainPlaneFixture {
protected:
    // A work section with a plain record holding the plane (no force).
    std::unique_ptr<CWorkSection> WorkAt(double eps, double kappa, double phi) {
        auto w = Work();
        m_res = std::make_unique<CSectionRes>();
        w->SetSectionRes(m_res.get());
        SetPlane(*w, eps, kappa, phi);
        return w;
    }
    std::unique_ptr<CSectionRes> m_res;
};

// The parabola-rectangle law of the fixture at a strain in per mille (compression negative).
double Sigma(double eps) {
    const double e = -eps / 2.0;
    if (eps >= 0.0) return 0.0;
    if (eps <= -3.5) return -(-eps / 3.5) * (0.85 * 35000.0 / 1.5);
    return e >= 1.0 ? -0.85 * 35000.0 / 1.5 : -(0.85 * 35000.0 / 1.5) * (1.0 - (1.0 - e) * (1.0 - e));
}

// N, Mx and My of the fixture's rectangle (b x h centred on the origin) under the plane
// eps0 + ky x - kx y (per mille), by the antiderivatives of the law across the width and 512
// pieces of 8-point Gauss-Legendre over the depth (the strip integrand is smooth but at the
// depths where a corner's strain meets a kink: a few parts in 1e8).
struct Sums {
    double n, mx, my;
};
Sums SkewRectangle(double b, double h, double eps0, double kx, double ky) {
    const oracle::ParabolaRectangle law{0.85 * 35000.0 / 1.5, 2.0, 3.5};
    Sums s{0.0, 0.0, 0.0};
    constexpr int kPieces = 512;
    for (int k = 0; k < kPieces; ++k) {
        const double lo = -h / 2 + h * k / kPieces, hi = lo + h / kPieces, mid = 0.5 * (lo + hi),
                     half = 0.5 * (hi - lo);
        for (int i = 0; i < 4; ++i)
            for (double sgn : {-1.0, 1.0}) {
                const double y = mid + sgn * half * oracle::Gauss8()[i].first, w = half * oracle::Gauss8()[i].second;
                // Across the width the strain is c + ky x.
                const double c = eps0 - kx * y, ea = c - ky * b / 2, eb = c + ky * b / 2;
                double f0, fx;
                if (ky == 0.0) {
                    f0 = law(c) * b, fx = 0.0;
                } else {
                    const double g0 = law.Antiderivative(eb, 0) - law.Antiderivative(ea, 0);
                    const double g1 = law.Antiderivative(eb, 1) - law.Antiderivative(ea, 1);
                    f0 = g0 / ky, fx = (g1 - c * g0) / (ky * ky);
                }
                s.n += w * f0;
                s.mx -= w * f0 * y;
                s.my += w * fx;
            }
    }
    return s;
}

TEST_F(WorkSectionForcesTest, FixtureBarsLieWhereTheCoversPutThem) {
    auto w = Work();
    const double expectY[2] = {-0.2, 0.2};
    for (int g = 0; g < 2; ++g) {
        const auto& bars = *(*w->GetReinfGroupList())[g]->GetReinfList();
        ASSERT_EQ(bars.size(), 3u);
        std::vector<double> xs;
        for (const auto& bar : bars) {
            xs.push_back(bar->GetX());
            EXPECT_NEAR(bar->GetY(), expectY[g], 1e-9);
            EXPECT_NEAR(bar->GetAs(), 201.062, 5e-4);
        }
        std::sort(xs.begin(), xs.end());
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(xs[i], -0.1 + 0.1 * i, 1e-9);
    }
    EXPECT_NEAR(w->GetCoG(1), 0.0, 1e-12);
    EXPECT_NEAR(w->GetCoG(2), 0.0, 1e-12);
}

// Concrete alone, at the record's plane (Eps, Kappa, Phi); then the reversed outline negates each.
TEST_F(WorkSectionForcesTest, ConcreteOfAPlaneAndOfTheReversedOutline) {
    const double b = 0.3, h = 0.5, area = b * h;
    // A parabola reaching exactly eps c2 over a compressed depth x: N = -fcd b x 2/3, its centroid
    // 3x/8 from the compressed face.
    const double nPar = -kFcd * b * 0.2 * 2.0 / 3.0;
    const double nParY = -kFcd * h * 0.2 * 2.0 / 3.0;
    const double kappaSkew = std::sqrt(6.0 * 6.0 + 4.0 * 4.0), phiSkew = std::atan2(-4.0, 6.0);
    const double xp = 0.25 * 2.0 / 3.5, xq = 0.25 * 1.5 / 3.5;
    const Sums skew = SkewRectangle(b, h, 0.3, 6.0, -4.0);
    struct Row {
        const char* what;
        double eps, kappa, phi, n, mx, my, tol;
    };
    const Row rows[] = {
        {"uniform -1.5", -1.5, 0, 0, area * Sigma(-1.5), 0, 0, 1e-6},
        {"uniform -3.0", -3.0, 0, 0, area * Sigma(-3.0), 0, 0, 1e-6},
        {"uniform -5.0, the law grows beyond eps cu2", -5.0, 0, 0, area * Sigma(-5.0), 0, 0, 1e-6},
        {"uniform tension", 0.5, 0, 0, 0, 0, 0, 0},
        {"top -2, bottom +3", 0.5, 10, 0, nPar, -nPar * (0.25 - 0.075), 0, 1e-6},
        {"left -2, right +1", -0.5, 10, kPi / 2, nParY, 0, nParY * (-0.15 + 0.075), 1e-6},
        // Beyond eps c2: the parabola over xp = 0.25 x 2 / 3.5 above the axis, the plateau over xq
        // = 0.25 x 1.5 / 3.5 above it, their centroids 5 xp / 8 and xp + xq / 2 up.
        {"top -3.5", 0.0, 14, 0, -kFcd * b * (2.0 / 3.0 * xp + xq),
         kFcd * b * (2.0 / 3.0 * xp * 5.0 * xp / 8.0 + xq * (xp + xq / 2.0)), 0, 1e-9},
        // The skew plane (e0, kx, ky) = (0.3, 6, -4), corner -1.8.
        {"skew", 0.3, kappaSkew, phiSkew, skew.n, skew.mx, skew.my, 1e-6},
    };
    EXPECT_NEAR(area * Sigma(-1.5), -2789.063, 1e-3);
    EXPECT_NEAR(area * Sigma(-3.0), -2975.000, 1e-3);
    EXPECT_NEAR(area * Sigma(-5.0), -4250.000, 1e-3);
    EXPECT_NEAR(nPar, -793.333, 5e-4);
    EXPECT_NEAR(-nPar * 0.175, 138.833, 5e-4);
    EXPECT_NEAR(nParY * -0.075, 99.167, 5e-4);
    EXPECT_NEAR(-kFcd * b * (2.0 / 3.0 * xp + xq), -1204.167, 5e-4);
    EXPECT_NEAR(skew.n, -595.000, 5e-4);
    EXPECT_NEAR(skew.mx, 100.049, 5e-4);
    EXPECT_NEAR(skew.my, -24.455, 5e-4);
    for (int reversed = 0; reversed < 2; ++reversed)
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.what) + (reversed ? ", reversed" : ""));
            auto w = WorkAt(r.eps, r.kappa, r.phi);
            if (reversed) std::reverse(w->GetConvSectPointList()->begin(), w->GetConvSectPointList()->end());
            const double sign = reversed ? -1.0 : 1.0;
            double n = 1, mx = 1, my = 1;
            EXPECT_EQ(w->InternalForcesConcr(1, &n, &mx, &my), 1);
            EXPECT_NEAR(n, sign * r.n, r.tol);
            EXPECT_NEAR(mx, sign * r.mx, r.tol);
            EXPECT_NEAR(my, sign * r.my, r.tol);
        }
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(WorkSectionForcesTest, NegativeKappaWarnsOnceAndLeavesTheConcreteAtZero) {
    auto w = WorkAt(0.5, -10, 0);
    double n = 1, mx = 1, my = 1;
    w->InternalForcesConcr(1, &n, &mx, &my);
    EXPECT_EQ(n, 0.0);
    EXPECT_EQ(mx, 0.0);
    EXPECT_EQ(my, 0.0);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0],
              "Calculation of internal forces for reference line 1 at station 10.000 failed due to negative kappa "
              "value!");
}

// At (0.5, 10, 0): top bars -1.5 per mille, -300 MPa; bottom bars 2.5 per mille on the inclined
// branch: fyd + (2.5 - eps yd)(ftd - fyd)/(eps su - eps yd) = 434.986 MPa.
TEST_F(WorkSectionForcesTest, WholeSectionAndItsSubAreaAddTheBars) {
    const double fyd = 500.0 / 1.15, ftd = 520.0 / 1.15, eyd = fyd / 200.0;
    const double sBottom = fyd + (2.5 - eyd) * (ftd - fyd) / (30.0 - eyd);
    const double fTop = 3 * kBarArea * -300.0 / 1000.0, fBottom = 3 * kBarArea * sBottom / 1000.0;
    const double nConcr = -kFcd * 0.3 * 0.2 * 2.0 / 3.0, mConcr = -nConcr * 0.175;
    EXPECT_NEAR(sBottom, 434.986, 5e-4);
    EXPECT_NEAR(fTop, -180.956, 5e-4);
    EXPECT_NEAR(fBottom, 262.378, 5e-4);
    EXPECT_NEAR(nConcr + fTop + fBottom, -711.911, 5e-4);
    EXPECT_NEAR(mConcr - 0.2 * fTop + 0.2 * fBottom, 227.500, 5e-4);

    auto w = WorkAt(0.5, 10, 0);
    double n, mx, my;
    EXPECT_EQ((*w->GetReinfGroupList())[0]->InternalForces(1, &n, &mx, &my), 0);
    EXPECT_NEAR(n, fBottom, 1e-9);
    EXPECT_NEAR(mx, 0.2 * fBottom, 1e-9);
    (*w->GetReinfGroupList())[1]->InternalForces(1, &n, &mx, &my);
    EXPECT_NEAR(n, fTop, 1e-9);
    EXPECT_NEAR(mx, -0.2 * fTop, 1e-9);

    w->InternalForces(1, &n, &mx, &my);
    EXPECT_NEAR(n, nConcr + fTop + fBottom, 1e-6);
    EXPECT_NEAR(mx, mConcr - 0.2 * fTop + 0.2 * fBottom, 1e-6);
    EXPECT_NEAR(my, 0.0, 1e-9);

    // The sub-area of the four corners gives the same; a corner that names no point, nothing.
    CSubArea area(w.get());
    for (double no : {1.0, 2.0, 3.0, 4.0}) area.AddSectPoint(no, 0);
    double sn, sx, sy;
    w->InternalForces(1, &area, &sn, &sx, &sy);
    EXPECT_NEAR(sn, n, 1e-6);
    EXPECT_NEAR(sx, mx, 1e-6);
    EXPECT_NEAR(sy, my, 1e-9);
    area.AddSectPoint(77.0, 0);
    sn = sx = sy = 5.0;
    EXPECT_EQ(w->InternalForcesConcr(1, &area, &sn, &sx, &sy), 0);
    EXPECT_EQ(sn, 5.0) << "nothing written";
    w->InternalForces(1, &area, &sn, &sx, &sy);
    EXPECT_EQ(sn, 0.0);
    EXPECT_EQ(sx, 0.0);
}

// A bar on an edge of the sub-area's region counts on its lower-y and left edges, not on the
// others; uniform 1.0 per mille gives each bar 201.062 mm² x 200 MPa.
TEST_F(WorkSectionForcesTest, BarsOnASubAreaEdgeFollowTheRegionRule) {
    auto w = WorkAt(1.0, 0, 0);
    CSubArea area(w.get());
    for (double no : {1.0, 2.0, 3.0, 4.0}) area.AddSectPoint(no, 0);
    const CSectPoint& lowLeft = *w->GetPointNo(1);
    const CSectPoint& upRight = *w->GetPointNo(3);
    struct Row {
        const char* edge;
        double x, y;
        bool inside;
    };
    const Row rows[] = {
        {"left", lowLeft.GetX(), 0.0, true},
        {"lower", 0.0, lowLeft.GetY(), true},
        {"right", upRight.GetX(), 0.0, false},
        {"upper", 0.0, upRight.GetY(), false},
        {"corner 1", lowLeft.GetX(), lowLeft.GetY(), true},
    };
    CReinfGroup& g = *(*w->GetReinfGroupList())[0];
    auto& bars = *g.GetReinfList();
    bars[1]->SetX(5.0), bars[2]->SetX(5.0);  // well outside
    for (const Row& r : rows) {
        SCOPED_TRACE(r.edge);
        bars[0]->SetX(r.x), bars[0]->SetY(r.y);
        double n, mx, my;
        g.InternalForces(1, &area, &n, &mx, &my);
        EXPECT_NEAR(n, r.inside ? kBarArea * 0.2 : 0.0, 1e-9);
    }
}

// The chart form on the unturned temporary lists: e1 at the top fibre, e2 at the bottom one; the
// same integral as the section form (a parabola over 0.2 m: -fcd b 0.2 x 2/3, centroid 3/8 of it
// from the compressed face).
TEST_F(WorkSectionForcesTest, ChartFormOnTheTemporaryLists) {
    struct Row {
        double e1, e2, n, m1;
    };
    const double nPar = -kFcd * 0.3 * 0.2 * 2.0 / 3.0, mPar = -nPar * (0.25 - 0.075);
    const Row rows[] = {
        {-1.5, -1.5, 0.15 * Sigma(-1.5), 0.0},
        {-2.0, 3.0, nPar, mPar},
        {3.0, -2.0, nPar, -mPar},
        {1.0, 0.5, 0.0, 0.0},
    };
    auto w = WorkAt(0, 0, 0);
    double r[4];
    w->MaxMinCoord(r);
    EXPECT_NEAR(r[3] - r[2], 0.5, 1e-12);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.e1);
        double n, m1, m2;
        w->InternalForcesConcr(1, *w->GetTempSectPointList(), row.e1, row.e2, 0.5, r[3], &n, &m1, &m2);
        EXPECT_NEAR(n, row.n, 1e-9);
        EXPECT_NEAR(m1, row.m1, 1e-9);
        EXPECT_NEAR(m2, 0.0, 1e-9);
    }
    // The totals add the turned groups at the strain of their heights.
    double n, m1, m2;
    w->InternalForces(1, -2.0, 3.0, &n, &m1, &m2);
    const double fyd = 500.0 / 1.15, ftd = 520.0 / 1.15, eyd = fyd / 200.0;
    const double fTop = 3 * kBarArea * -300.0 / 1000.0;
    const double fBottom = 3 * kBarArea * (fyd + (2.5 - eyd) * (ftd - fyd) / (30.0 - eyd)) / 1000.0;
    EXPECT_NEAR(fBottom / (3 * kBarArea) * 1000.0, 434.98641, 1e-5);
    EXPECT_NEAR(n, nPar + fTop + fBottom, 1e-4);
    EXPECT_NEAR(m1, mPar - 0.2 * fTop + 0.2 * fBottom, 1e-4);
    EXPECT_TRUE(m_boxes.empty());
}

// --- stresses -------------------------------------------------------------------------------------

TEST_F(WorkSectionForcesTest, ConcreteLawAnswers1001WithoutItsSet) {
    auto w = Work();
    EXPECT_NEAR(w->Fc(1, -0.002), -kFcd, 1e-9);
    EXPECT_NEAR(w->Fc(1, -0.0016), -19040.0, 1e-6);
    EXPECT_EQ(w->Fc(1, 0.001), 0.0);
    w->SetMatParNo(99);
    EXPECT_EQ(w->Fc(1, -0.002), 1001.0);
    CWorkSection orphan;
    EXPECT_EQ(orphan.Fc(1, -0.002), 1001.0);
}

// Fc at E1, URfc against fcd, Hc across the neutral axis (depth 0.5 m at Phi 0).
TEST_F(WorkSectionForcesTest, ConcreteStressUtilisationAndCompressionDepth) {
    struct Row {
        double e1, e2, fc;
        int ur;
        double hc;
    };
    const Row rows[] = {
        {-1.6, 2.4, -19040.0, 96, 0.5 / 4.0 * 1.6},
        {-1.0, -0.5, kFcd * -(1.0 - 0.25), 75, 0.5},
        {1.0, 0.5, 0.0, 0, 0.0},
    };
    auto w = Work();
    CForce force(1, 4, 17, 0.5);
    w->SetForce(&force, nullptr);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.e1);
        w->GetSectionRes()->SetE1(r.e1);
        w->GetSectionRes()->SetE2(r.e2);
        EXPECT_EQ(w->CalcConcrStress(), 3);
        EXPECT_NEAR(w->GetSectionRes()->GetFc(), r.fc, 1e-6);
        EXPECT_EQ(w->GetSectionRes()->GetURfc(), r.ur);
        EXPECT_NEAR(w->GetSectionRes()->GetHc(), r.hc, 1e-12);
    }
    EXPECT_EQ(w->CalcStress(), 3);
    // Without a force nothing is written.
    CSectionRes* r = w->GetSectionRes();
    r->SetFc(7.0);
    w->SetForce(nullptr, nullptr);
    EXPECT_EQ(w->CalcConcrStress(), 6);
    EXPECT_EQ(w->CalcReinfStress(), 6);
    EXPECT_EQ(w->CalcStress(), 6);
    EXPECT_EQ(r->GetFc(), 7.0);
}

}  // namespace
