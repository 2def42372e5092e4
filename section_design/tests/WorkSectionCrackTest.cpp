// Elastic stresses, the crack load and the crack widths of a serviceability force on the fixture's
// 300 x 500 mm rectangle (3 bars of 16 mm at y -0.2 and +0.2 m, clear covers 42 mm) under NS-EN
// 1992-1-1 in SLS: fctm 3.21, Ecm 34077, ftk 2.95 MPa, Es 200000 MPa. The groups check cracks (flag
// 1) with an effective thickness of 500 mm on a face of 300 mm with bundles 100 mm apart; the
// section set has beta (kt) 0.4, the reinforcement set a bond coefficient k1 of 0.8, kc 1.0 and an
// allowed width of 0.3 mm. Numbers are checked against the hand formulas written beside them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "design/DesPar.h"
#include "design/GroupRes.h"
#include "design/MatPar.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "geometry/SectPoint.h"
#include "platform/Format.h"
#include "platform/MessageRoute.h"
#include "tests/support/StrainPlaneFixture.h"

namespace {

constexpr double kIcx = 0.3 * 0.125 / 12.0;  // m⁴
constexpr double kAc = 0.15;                 // m²

class WorkSectionCrackTest : public StrainPlaneFixture {
protected:
    void SetUp() override {
        StrainPlaneFixture::SetUp();
        ASSERT_EQ(0, Run("RE, 1, 10, 1, 2, 2, 42, 42, 42, 42, 500\r\nREAS, 1, 10, 1, 1, 1, -1, 30, 0\r\n"
                         "RE, 1, 10, 2, 1, 2, 42, 42, 42, 42, 500\r\nREAS, 1, 10, 2, 1, 1, -1, 30, 0\r\n"
                         "DPSECT, 1, 1, 0, 0, 1, 0, 0, 2.5, 0.4, 1, 2, 400, -1, -1\r\n"
                         "DPREINF, 1, 0.8, 1.0, 0.3, 55, 0, 1.25, 1.1, 1.0, 5, 5, 5\r\n"))
            << m_messages;
    }
    // The work section designing the force (N, Mx) of `limitState`, its record attached.
    std::unique_ptr<CWorkSection> Designing(double n, double mx, int limitState = 3) {
        auto w = Work();
        m_force = std::make_unique<CForce>(limitState, 4, 17, 0.5);
        m_force->SetForce(1, n);
        m_force->SetForce(3, mx);
        w->SetForce(m_force.get(), nullptr);
        return w;
    }
    // The design driver's order: the plane, the strains handed to the groups, the crack widths.
    std::unique_ptr<CWorkSection> Cracked(double n, double mx, double q[3], int* result = nullptr) {
        auto w = Designing(n, mx);
        EXPECT_EQ(w->CalcStrainVector(q, 0), 3);
        EXPECT_EQ(w->CalcStrain(q), 3);
        const int r = w->CalcCrackWidths(q);
        if (result) *result = r;
        return w;
    }
    static CReinfGroup& Group(CWorkSection& w, int i) { return *(*w.GetReinfGroupList())[i]; }
    std::unique_ptr<CForce> m_force;
};

// --- elastic stresses -------------------------------------------------------------------------------

// N -50, Mx 75: sigmaN = 0.001 N / Ac, sigmaM = 0.001 Mx (yg - y) / Icx = -+6.0 MPa at the faces.
TEST_F(WorkSectionCrackTest, ElasticStressesOverTheOutlineAndPerFace) {
    auto w = Work();
    const double f[3] = {-50.0, 75.0, 0.0};
    const double sn = 0.001 * -50.0 / kAc, sm = 0.001 * 75.0 * 0.25 / kIcx;
    ASSERT_NEAR(sm, 6.0, 1e-12);

    double sigmaN = 0, sigmaMax = 0;
    int point = -7;
    w->MaxConcrElastStress(f, &sigmaN, &sigmaMax, -1, &point);
    EXPECT_NEAR(sigmaN, sn, 1e-12);
    EXPECT_NEAR(sigmaN, -0.3333, 1e-4);
    EXPECT_NEAR(sigmaMax, 6.0, 1e-9);
    EXPECT_EQ(point, 1) << "strictly larger replaces: the first bottom point keeps it";
    w->MaxConcrElastStress(f, &sigmaN, &sigmaMax, 2, &point);
    EXPECT_NEAR(sigmaMax, 6.0, 1e-9);
    EXPECT_EQ(point, 1);
    point = -7;
    w->MaxConcrElastStress(f, &sigmaN, &sigmaMax, 1, &point);
    EXPECT_EQ(sigmaMax, 0.0) << "the top face is compressed";
    EXPECT_EQ(point, -7);

    double smax[5], smin[5];
    int pmax[5], pmin[5];
    w->ConcrElastStress(f, &sigmaN, smax, pmax, smin, pmin);
    struct Row {
        int index;
        double max;
        int maxPoint;
        double min;
        int minPoint;
    };
    const Row rows[] = {
        {0, sm + sn, 5, -sm + sn, 3},   // an equal stress takes over the largest, not the smallest
        {1, -sm + sn, 4, -sm + sn, 3},  // points 3 and 4
        {2, sm + sn, 5, sm + sn, 1},    // points 1, 2 and 5
        {3, -1e100, 0, 1e100, 0},       // faces 3 and 4 only by a face of a point's own
        {4, -1e100, 0, 1e100, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        EXPECT_NEAR(smax[r.index], r.max, 1e-9);
        EXPECT_EQ(pmax[r.index], r.maxPoint);
        EXPECT_NEAR(smin[r.index], r.min, 1e-9);
        EXPECT_EQ(pmin[r.index], r.minPoint);
    }
    EXPECT_NEAR(smax[0], 5.6667, 1e-4);
    EXPECT_NEAR(smin[0], -6.3333, 1e-4);

    // A point on the line through the centre without a face of its own counts as the top face; one
    // with a face of its own counts there.
    (*w->GetSectPointList())[1]->SetY(0.0);
    (*w->GetSectPointList())[0]->SetFaceConnection(4);
    w->ConcrElastStress(f, &sigmaN, smax, pmax, smin, pmin);
    EXPECT_NEAR(smax[1], sn, 1e-9);
    EXPECT_EQ(pmax[1], 2);
    EXPECT_NEAR(smax[4], sm + sn, 1e-9);
    EXPECT_EQ(pmax[4], 1);
    EXPECT_EQ(pmin[2], 5) << "point 1 left the bottom face";
}

// --- the crack load ---------------------------------------------------------------------------------

TEST_F(WorkSectionCrackTest, SizeFactor) {
    EXPECT_NEAR(CWorkSection::CrackSizeFactor(103, 0.5), 0.6 + 0.4 / std::pow(0.5, 0.25), 1e-12);
    EXPECT_NEAR(CWorkSection::CrackSizeFactor(103, 0.5), 1.0757, 1e-4);
    EXPECT_NEAR(CWorkSection::CrackSizeFactor(103, 1.0), 1.0, 1e-12);
    EXPECT_NEAR(CWorkSection::CrackSizeFactor(103, 0.2), 1.198, 1e-3);
    EXPECT_NEAR(CWorkSection::CrackSizeFactor(103, 0.01), 1.45, 1e-12);
    EXPECT_NEAR(CWorkSection::CrackSizeFactor(105, 0.35), 1.15, 1e-12);
    EXPECT_NEAR(CWorkSection::CrackSizeFactor(101, 0.3), 1.2, 1e-12);
    EXPECT_NEAR(CWorkSection::CrackSizeFactor(101, 0.6), 1.0, 1e-12);
}

// sigma = 0.001 (Mx 0.25 / Icx + N / Ac) against sigmacr = f fctm / kt = 3.21 MPa (h 0.5: f 1.0,
// kt 1.0); cracked, r = 0.001 ftk / sigma and the cracking forces r (N, Mx).
TEST_F(WorkSectionCrackTest, CrackLoadDecidesAndFindsTheCrackingPlane) {
    struct Row {
        double n, mx;
        int state;
        double sigma;
    };
    const Row rows[] = {
        {-600.0, 10.0, 0, 0.8 - 4.0},
        {0.0, 30.0, 1, 2.4},
        {-50.0, 75.0, 2, 5.6667},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mx);
        EXPECT_NEAR(0.001 * (r.mx * 0.25 / kIcx + r.n / kAc), r.sigma, 1e-4);
        auto w = Designing(r.n, r.mx);
        CSectionRes* record = w->GetSectionRes();
        double q[3];
        ASSERT_EQ(w->CalcStrainVector(q, 0), 3);
        ASSERT_EQ(w->CalcStrain(q), 3);
        const double phi = w->GetPhi(), eps = w->GetEps(), e2 = w->GetE2();
        double qcr[3] = {7.0, 7.0, 7.0};
        EXPECT_EQ(w->CalcCrackLoad(q, qcr), r.state);
        if (r.state < 2) {
            for (double v : qcr) EXPECT_EQ(v, 7.0) << "qcr untouched";
            continue;
        }
        const double ratio = 0.001 * w->GetFtk() / r.sigma;
        EXPECT_NEAR(w->GetFtk(), 2950.0, 1.0);
        EXPECT_NEAR(ratio, 0.52059, 1e-4);
        EXPECT_NEAR(qcr[0], 0.28209, 1e-3);
        EXPECT_NEAR(qcr[1], 1.95480, 1e-3);
        EXPECT_NEAR(qcr[2], 0.0, 1e-9);
        // The cracking plane carries r (N, Mx) = (-26.029, 39.044) within the iteration's tolerances.
        {
            auto probe = Work();
            CSectionRes res;
            probe->SetSectionRes(&res);
            probe->CalcPhiEps0andKappa(qcr);
            double n, mx, my;
            probe->InternalForces(3, &n, &mx, &my);
            EXPECT_NEAR(n, ratio * r.n, 0.375);
            EXPECT_NEAR(mx, ratio * r.mx, 0.016);
            EXPECT_NEAR(ratio * r.mx, 39.044, 1e-3);
        }
        // The design force, its record and its plane are back; the bars hold the design strains.
        EXPECT_EQ(w->GetForce(), m_force.get());
        EXPECT_EQ(w->GetSectionRes(), record);
        EXPECT_EQ(m_force->GetSectionResPtr(), record);
        EXPECT_EQ(m_force->GetForce(1), r.n);
        EXPECT_EQ(w->GetPhi(), phi);
        EXPECT_EQ(w->GetEps(), eps);
        EXPECT_EQ(w->GetE2(), e2);
        EXPECT_EQ(Group(*w, 0).GetReinfGroupRes(), record->GetReinfGroupResList()->front().get());
        for (const auto& bar : *Group(*w, 0).GetReinfList())
            EXPECT_NEAR(bar->GetEps(), q[0] - q[1] * bar->GetY(), 1e-12);
    }
    // Another limit state is not looked at.
    auto w = Designing(-50.0, 75.0, 1);
    double q[3] = {0.5, 3.0, 0.0}, qcr[3] = {7.0, 7.0, 7.0};
    EXPECT_EQ(w->CalcCrackLoad(q, qcr), 0);
    EXPECT_EQ(qcr[0], 7.0);
    // Without a force it fails.
    w->SetForce(nullptr, nullptr);
    EXPECT_EQ(w->CalcCrackLoad(q, qcr), -1);
}

// --- NS-EN 1992-1-1 -------------------------------------------------------------------------------

// N -50, Mx 75: hx = 500 E2 / (E2 - E1), k2 = E2 / (2 E2) = 0.5, hcef = min(hx / 3, 250, 2.5 (42 + 8))
// = 125, rho = As / (hcef 300), Srk = 3.4 c + k1 k2 k4 phi / rho, the bars' strain e0 + 0.2 kx and
// dEps = (sigmas - kt fctm / rho (1 + alphae rho)) / Es.
TEST_F(WorkSectionCrackTest, EurocodeSpacingAndWidthsOfTheBars) {
    double q[3];
    int result = 0;
    auto w = Cracked(-50.0, 75.0, q, &result);
    EXPECT_EQ(result, 3);
    EXPECT_NEAR(q[0], 0.54013, 1e-3);
    EXPECT_NEAR(q[1], 3.77916, 1e-3);
    const double e1 = w->GetE1(), e2 = w->GetE2();
    EXPECT_NEAR(e1, -0.4047, 1e-3);
    EXPECT_NEAR(e2, 1.4849, 1e-3);
    const double hx = 500.0 * e2 / (e2 - e1);
    EXPECT_NEAR(hx, 392.92, 0.3);
    const double as = 3.0 * kBarArea, rho = as / (125.0 * 300.0);
    EXPECT_NEAR(rho, 0.016085, 1e-6);
    const double srk = 3.4 * 42.0 + 0.8 * 0.5 * 0.425 * 16.0 / rho;
    EXPECT_NEAR(srk, 311.90, 0.01);

    CReinfGroup& bottom = Group(*w, 0);
    EXPECT_NEAR(bottom.GetSrk(), srk, 1e-9);
    const double epsBar = q[0] + 0.2 * q[1];
    EXPECT_NEAR(epsBar, 1.2960, 1e-3);
    const double sigmas = 200000.0 * epsBar / 1000.0, alpha = 200000.0 / 34077.0;
    EXPECT_NEAR(sigmas, 259.19, 0.2);
    double de = (sigmas - 0.4 * 3.21 / rho * (1.0 + alpha * rho)) / 200000.0;
    EXPECT_GT(de, 0.6 * sigmas / 200000.0) << "the first term governs";
    EXPECT_NEAR(de, 8.5916e-4, 1e-6);
    for (const auto& bar : *bottom.GetReinfList()) EXPECT_NEAR(bar->GetWk(), srk * de, 1e-5);
    EXPECT_NEAR(bottom.GetWk(), srk * de, 1e-5);
    EXPECT_NEAR(bottom.GetWk(), 0.2680, 1e-4);
    EXPECT_EQ(bottom.GetURwk(), 89);
    // The top bars are compressed: width 0.
    CReinfGroup& top = Group(*w, 1);
    for (const auto& bar : *top.GetReinfList()) EXPECT_EQ(bar->GetWk(), 0.0);
    EXPECT_EQ(top.GetWk(), 0.0);
    EXPECT_EQ(top.GetURwk(), 0);
}

// The design steps the bottom group to bars of 20 mm when 0.2 mm is allowed: the tension depth
// then governs the effective height, hcef = hx / 3 (2.5 (c + phi / 2) = 130 mm lies above it).
TEST_F(WorkSectionCrackTest, EurocodeWidthsAfterAStep) {
    struct Row {
        double d;  // bar diameter, mm
        bool depthGoverns;
        int urwk;
    };
    const Row rows[] = {{16.0, false, 133}, {20.0, true, 77}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.d);
        ASSERT_EQ(Run(vx::Format(
                      "RETYP, 30, 1, 3, 1, %g\r\nDPREINF, 1, 0.8, 1.0, 0.2, 55, 0, 1.25, 1.1, 1.0, 5, 5, 5\r\n", r.d)),
                  0)
            << m_messages;
        double q[3];
        auto w = Cracked(-50.0, 75.0, q);
        const double e1 = w->GetE1(), e2 = w->GetE2(), hx = 500.0 * e2 / (e2 - e1);
        const double byCover = 2.5 * (42.0 + r.d / 2.0);
        EXPECT_EQ(hx / 3.0 < byCover, r.depthGoverns);
        const double hcef = std::fmax(std::fmin(std::fmin(hx / 3.0, 250.0), byCover), 42.0 + 2.0 * r.d);
        const double rho = 3.0 * kPi * r.d * r.d / 4.0 / (hcef * 300.0);
        const double srk = 3.4 * 42.0 + 0.8 * 0.5 * 0.425 * r.d / rho;
        CReinfGroup& g = Group(*w, 0);
        EXPECT_NEAR(g.GetSrk(), srk, 1e-6);
        const double ss = 200.0 * (*g.GetReinfList())[0]->GetEps();
        const double de =
            std::fmax((ss - 0.4 * 3.21 / rho * (1.0 + 200000.0 / 34077.0 * rho)) / 200000.0, 0.6 * ss / 200000.0);
        EXPECT_NEAR(g.GetWk(), srk * de, 2e-5);
        EXPECT_EQ(g.GetURwk(), r.urwk);
    }
}

// The spacing's special cases on the same force: bundles wider apart than 5 (c + phi / 2) = 250 mm
// take 1.3 hx whatever the flag; a group without crack check -2; a plane without tension 0, and
// then a width of 0 (or -2 without crack check).
TEST_F(WorkSectionCrackTest, EurocodeSpacingCases) {
    struct Row {
        const char* what;
        double n, mx;
        double spacing;  // 0: as laid out
        int flag;
        double srk;  // -100: 1.3 hx
        double wk;
        int urwk;
    };
    const Row rows[] = {
        {"wide bundles", -50.0, 75.0, 300.0, 1, -100.0, -100.0, 0},
        {"wide bundles, no check", -50.0, 75.0, 300.0, 0, -100.0, -2.0, -2},
        {"no check", -50.0, 75.0, 0.0, 0, -2.0, -2.0, -2},
        {"no tension", -600.0, 10.0, 0.0, 1, 0.0, 0.0, 0},
        {"no tension, no check", -600.0, 10.0, 0.0, 0, 0.0, -2.0, -2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        double q[3];
        auto w = Designing(r.n, r.mx);
        ASSERT_EQ(w->CalcStrainVector(q, 0), 3);
        ASSERT_EQ(w->CalcStrain(q), 3);
        CReinfGroup& g = Group(*w, 0);
        g.SetCrackFlag(r.flag);
        if (r.spacing > 0.0) g.SetLayoutSpacing(r.spacing);
        EXPECT_EQ(w->CalcSrmax(), 3);
        EXPECT_EQ(w->CalcWks(), 3);
        const double e1 = w->GetE1(), e2 = w->GetE2();
        if (r.srk == -100.0) {
            EXPECT_GT(g.GetSpacing(), 5.0 * (42.0 + 8.0));
            EXPECT_NEAR(g.GetSrk(), 1.3 * 500.0 * e2 / (e2 - e1), 1e-9);
            EXPECT_NEAR(g.GetSrk(), 510.80, 0.4);
        } else {
            EXPECT_EQ(g.GetSrk(), r.srk);
        }
        if (r.wk != -100.0) {
            EXPECT_EQ(g.GetWk(), r.wk);
            EXPECT_EQ(g.GetURwk(), r.urwk);
        }
    }
}

// A uniformly stretched section: the tension zone is the whole height, every value finite.
TEST_F(WorkSectionCrackTest, EurocodeUniformTension) {
    double q[3];
    int result = 0;
    auto w = Cracked(300.0, 0.0, q, &result);
    EXPECT_EQ(result, 3);
    ASSERT_GT(w->GetE1(), 0.0);
    CReinfGroup& g = Group(*w, 0);
    EXPECT_TRUE(std::isfinite(g.GetSrk()));
    // hx = 500: hcef = min(500 / 3, 250, 125) = 125; k2 = (e1 + e2) / (2 e2) = 1.
    const double rho = 3.0 * kBarArea / (125.0 * 300.0);
    EXPECT_NEAR(g.GetSrk(), 3.4 * 42.0 + 0.8 * 1.0 * 0.425 * 16.0 / rho, 1e-6);
    EXPECT_TRUE(std::isfinite(g.GetWk()));
    EXPECT_GT(g.GetWk(), 0.0);
}

// A group of the free-line layout keeps "not computed"; a missing reinforcement set gives 6 and the
// other groups are computed all the same.
TEST_F(WorkSectionCrackTest, EurocodeNotComputedAndMissingData) {
    double q[3];
    auto w = Designing(-50.0, 75.0);
    ASSERT_EQ(w->CalcStrainVector(q, 0), 3);
    ASSERT_EQ(w->CalcStrain(q), 3);
    Group(*w, 0).SetType(2);
    EXPECT_EQ(w->CalcCrackWidths(q), 3);
    EXPECT_EQ(Group(*w, 0).GetWk(), -1.0);
    EXPECT_EQ(Group(*w, 0).GetURwk(), -1);

    auto v = Designing(-50.0, 75.0);
    ASSERT_EQ(v->CalcStrainVector(q, 0), 3);
    ASSERT_EQ(v->CalcStrain(q), 3);
    Group(*v, 1).SetReinfDesParNo(9);
    Group(*v, 1).SetReinfMatParNo(9);
    std::vector<std::string> told;
    {
        vx::CMessageRoute route(m_model.get(), [&told](const std::string& text, int kind, int) {
            if (kind == 3) told.push_back(text);
        });
        EXPECT_EQ(v->CalcCrackWidths(q), 6);
    }
    ASSERT_EQ(told.size(), 1u) << "one error for the whole pass";
    EXPECT_EQ(told[0], "Crack widths for refline 1 at station 10.000: reinforcement group 2 could not be computed, a "
                       "parameter set or a face point is missing!");
    EXPECT_NEAR(Group(*v, 0).GetWk(), 0.2680, 1e-4);
    EXPECT_EQ(Group(*v, 1).GetWk(), -1.0);
}

// A face of no length or a limit of no width: no spacing (-1), a utilisation of 9999.
TEST_F(WorkSectionCrackTest, EurocodeNoDivisionByZero) {
    double q[3];
    auto w = Designing(-50.0, 75.0);
    ASSERT_EQ(w->CalcStrainVector(q, 0), 3);
    ASSERT_EQ(w->CalcStrain(q), 3);
    Group(*w, 0).SetFaceLength(0.0);
    EXPECT_EQ(w->CalcSrmax(), 3);
    EXPECT_EQ(Group(*w, 0).GetSrk(), -1.0);
    EXPECT_EQ(w->CalcWks(), 3);
    EXPECT_EQ(Group(*w, 0).GetWk(), -1.0);

    // The command refuses a width of 0; the set itself does not.
    m_model->GetReinfDesParPtr(1)->SetWkMax(0.0);
    auto v = Designing(-50.0, 75.0);
    ASSERT_EQ(v->CalcStrainVector(q, 0), 3);
    ASSERT_EQ(v->CalcStrain(q), 3);
    EXPECT_EQ(v->CalcCrackWidths(q), 3);
    EXPECT_NEAR(Group(*v, 0).GetWk(), 0.2680, 1e-4);
    EXPECT_EQ(Group(*v, 0).GetURwk(), 9999);
}

// --- prestress under NS-EN 1992-1-1 ---------------------------------------------------------------

// One post-tensioned unit of 1000 mm² (d = 35.68 mm) in a 60 mm duct at (0, -0.15).
class CrackPrestressTest : public WorkSectionCrackTest {
protected:
    void Prestress(int crackFlag) {
        ASSERT_EQ(0, Run(vx::Format("TE, 1, 10, 1, 1, 2, 2, 100, 100, 150, 150, 400, 1, %d, POST, \"P\"\r\n"
                                    "TEAS, 1, 10, 1, 1, 1, 6, 60, 1, 1, 1000\r\n",
                                    crackFlag)))
            << m_messages;
    }
    static CPrestGroup& Prest(CWorkSection& w) { return *w.GetPrestGroupList()->front(); }
    static CPrest& Unit(CWorkSection& w) { return *Prest(w).GetPrestList()->front(); }
};

// The plane (0.54013, 3.77916, 0): the ring of radius max(35.68, 60) / 2 + 20 = 50 mm reaches
// y = -0.2, where the strain is that of the bottom bars.
TEST_F(CrackPrestressTest, DecompressionStrainAroundTheUnit) {
    for (int flag : {1, 0}) {
        SCOPED_TRACE(flag);
        SetUp();
        Prestress(flag);
        auto w = Designing(0.0, 0.0);
        ASSERT_EQ(Prest(*w).GetPrestList()->size(), 1u);
        EXPECT_NEAR(Unit(*w).GetDiameter(), 35.68, 0.01);
        const double plane[3] = {0.54013, 3.77916, 0.0};
        EXPECT_EQ(w->CalcEpscp(plane), 3);
        const double expect = flag ? 0.54013 + 0.2 * 3.77916 : -2.0;
        EXPECT_NEAR(Prest(*w).GetPrestGroupRes()->GetEpscp(), expect, 1e-9);
        if (flag) {
            EXPECT_NEAR(expect, 1.2960, 1e-4);
            Prest(*w).GetPrestList()->clear();
            EXPECT_EQ(w->CalcEpscp(plane), 3);
            EXPECT_EQ(Prest(*w).GetPrestGroupRes()->GetEpscp(), -1e100);
        }
    }
}

// The widest bar of the reference reinforcement carries its width over in proportion to the strain:
// a unit at 0.6 eref gets 0.6 wref, with the spacing of the bar's group.
TEST_F(CrackPrestressTest, WidthsCarriedOverFromTheReinforcement) {
    struct Row {
        int flag;
        double factor;  // of wref; -1: nothing to refer to
    };
    const Row rows[] = {{1, 0.6}, {-1, 0.6}, {2, 0.0}, {7, -1.0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.flag);
        SetUp();
        Prestress(r.flag);
        auto w = Designing(0.0, 0.0);
        const double plane[3] = {0.54013, 3.77916, 0.0};
        ASSERT_EQ(w->CalcStrain(plane), 3);
        // Bar widths as the reinforcement's own step leaves them: the middle bottom bar is widest.
        auto& bars = *Group(*w, 0).GetReinfList();
        bars[0]->SetWk(0.2), bars[1]->SetWk(0.25), bars[2]->SetWk(0.25);
        for (const auto& bar : *Group(*w, 1).GetReinfList()) bar->SetWk(0.0);
        Group(*w, 0).SetSrk(311.9);
        Group(*w, 1).SetSrk(0.0);
        const double eref = bars[1]->GetEps();
        // The unit's strain beyond its prestrain: 0.6 eref.
        CPrest& unit = Unit(*w);
        unit.SetAddEpssi(unit.GetAddEpssi() + 0.6 * eref - (unit.GetEps() - 6.0));
        const double ref[2] = {w->GetCoG(1), w->GetCoG(2)};
        unit.CalcStrain(6.0, plane, ref);
        ASSERT_NEAR(unit.GetEps() - 6.0, 0.6 * eref, 1e-12);
        EXPECT_EQ(w->CalcWkp(), 3);
        CPrestGroup& g = Prest(*w);
        if (r.factor < 0.0) {
            EXPECT_EQ(g.GetWkp(), -1.0);
            EXPECT_EQ(g.GetURwkp(), -1);
            EXPECT_EQ(g.GetSrkp(), -1.0);
            continue;
        }
        // Group 2 (the top bars, no width) gives nothing to carry over.
        const double wref = r.flag == 2 ? 0.0 : 0.25;
        EXPECT_NEAR(g.GetWkp(), r.factor * wref, 1e-12);
        EXPECT_EQ(g.GetSrkp(), r.flag == 2 ? 0.0 : 311.9);
        // Against the allowed width and kc of the prestress design set.
        ASSERT_GT(g.GetKc() * g.GetWkMax(), 0.0);
        EXPECT_EQ(g.GetURwkp(), static_cast<int>(r.factor * wref / (g.GetKc() * g.GetWkMax()) * 100.0 + 1e-9));
    }
}

// Setting the design force back after the crack load lays the hand-entered group out anew: the
// post-tensioned unit keeps the bonding strain the iteration gave it.
TEST_F(CrackPrestressTest, CrackLoadKeepsTheBondingStrain) {
    Prestress(1);
    auto w = Designing(0.0, 350.0);
    w->GetSectionRes()->SetNp(-1170.0);
    w->GetSectionRes()->SetMxp(-175.5);
    double q[3];
    ASSERT_EQ(w->CalcStrainVector(q, 0), 3);
    ASSERT_EQ(w->CalcStrain(q), 3);
    const double bonding = Unit(*w).GetAddEpssi(), strain = Unit(*w).GetEps();
    ASSERT_NE(bonding, 0.0);
    double qcr[3];
    const int state = w->CalcCrackLoad(q, qcr);
    EXPECT_EQ(state, 2);
    EXPECT_EQ(Unit(*w).GetAddEpssi(), bonding);
    EXPECT_NEAR(Unit(*w).GetEps(), strain, 1e-12);
}

// --- NS 3473, 5th edition: the band of effective concrete ------------------------------------------

// The bottom group on face points 1 -> 2 with the record's plane at Phi 0: cover-based height
// 2.5 (42 + 8) = 125 mm, U = 3 pi 16, smin = 2.5 42 = 105.
TEST_F(WorkSectionCrackTest, BandAlongTheFace) {
    struct Row {
        const char* what;
        double eps, kappa;
        double srk;
    };
    const double u = 3.0 * kPi * 16.0;
    const double ka = (0.7 / 1.2 + 1.0) / 2.0;  // strain at the band's top over that at the face
    const Row rows[] = {
        {"band of 125 mm", 0.2, 4.0, 1.7 * (20.0 + 0.75 * ka * 37500.0 / u)},
        {"band of 24 mm holds no bar", -0.9, 4.0, 0.0},
        {"face in compression", -0.5, 1.0, 0.0},
    };
    EXPECT_NEAR(u, 150.80, 0.01);
    EXPECT_NEAR(ka, 0.79167, 1e-5);
    EXPECT_NEAR(rows[0].srk, 285.01, 0.01);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        auto w = Designing(0.0, 0.0);
        SetPlane(*w, r.eps, r.kappa, 0.0);
        EXPECT_EQ(w->CalcSrk(), 3);
        EXPECT_NEAR(Group(*w, 0).GetSrk(), r.srk, 1e-9);
    }
}

// The spacing is bounded by dmax = 2.5 times the tension depth and by smin; more than 3 bars per
// bundle double the diameter of the cover rule.
TEST_F(WorkSectionCrackTest, BandBoundsAndBundles) {
    // eps -0.81 + 4 0.25 = 0.19 at the bottom face: a tension depth of 47.5 mm, a band that ends
    // below the bars at y = -0.2.
    {
        auto w = Designing(0.0, 0.0);
        SetPlane(*w, -0.81, 4.0, 0.0);
        EXPECT_EQ(w->CalcSrk(), 3);
        EXPECT_EQ(Group(*w, 0).GetSrk(), 0.0);
    }
    {
        auto w = Designing(0.0, 0.0);
        SetPlane(*w, -0.69, 4.0, 0.0);  // d = 1000 0.31 / 4 = 77.5 mm, dmax = 193.75
        EXPECT_EQ(w->CalcSrk(), 3);
        // The band's height is cut to whole millimetres: 77 mm, its top at y = -0.173.
        const double ka = ((-0.69 + 4.0 * 0.173) / 0.31 + 1.0) / 2.0;
        const double srk = 1.7 * (20.0 + 0.75 * ka * 300.0 * 77.0 / (3.0 * kPi * 16.0));
        EXPECT_LT(srk, 193.75);
        EXPECT_GT(srk, 105.0);
        EXPECT_NEAR(Group(*w, 0).GetSrk(), srk, 1e-9);
    }
    // Four bars per bundle: 2.5 (42 + 16) = 145 mm of band height.
    ASSERT_EQ(Run("RETYP, 31, 1, 3, 4, 16\r\nREAS, 1, 10, 1, 1, 1, -1, 31, 0\r\n"), 0) << m_messages;
    auto w = Designing(0.0, 0.0);
    SetPlane(*w, 0.2, 4.0, 0.0);
    EXPECT_EQ(w->CalcSrk(), 3);
    const double ka = ((0.2 + 4.0 * (0.25 - 0.145)) / 1.2 + 1.0) / 2.0;
    double u = 0.0;
    for (const auto& bar : *Group(*w, 0).GetReinfList()) {
        const double m = bar->GetBarsPrBundle();
        EXPECT_EQ(m, 4.0);
        u += kPi * m * 16.0 / (0.85 + 0.15 * m);
    }
    EXPECT_NEAR(Group(*w, 0).GetSrk(), 1.7 * (20.0 + 0.75 * ka * 300.0 * 145.0 / u), 1e-6);
}

// Crack widths under code 101 at crack state 2: w = (1 - beta sigmasr / sigmas) sigmas / Es srk, scaled
// by max(cnom / cover, 0.7) when the set asks for it; a group without crack check -2.
TEST_F(WorkSectionCrackTest, BandWidthsAndScaling) {
    struct Row {
        int scale;
        double coverFactor;  // cnom / the bar's cover
        double k;
    };
    const Row rows[] = {{0, 0.5, 1.0}, {1, 0.5, 0.7}, {1, 0.8, 0.8}};
    for (const Row& r : rows) {
        SCOPED_TRACE(vx::Format("scale %d, cnom / cover %g", r.scale, r.coverFactor));
        auto probe = Work();
        const double cover = (*Group(*probe, 0).GetReinfList())[0]->GetCover();
        ASSERT_GT(cover, 0.0);
        ASSERT_EQ(Run(vx::Format("DPREINF, 1, 0.8, 1.0, 0.3, %.6f, %d, 1.25, 1.1, 1.0, 5, 5, 5\r\n",
                                 r.coverFactor * cover, r.scale)),
                  0)
            << m_messages;
        auto w = Designing(-50.0, 75.0);
        const double plane[3] = {0.54013, 3.77916, 0.0}, crack[3] = {0.28209, 1.95480, 0.0};
        ASSERT_EQ(w->CalcStrain(plane), 3);
        SetPlane(*w, plane[0], plane[1], 0.0);
        ASSERT_EQ(w->CalcSrk(), 3);
        const double srk = Group(*w, 0).GetGoverningSrk();
        ASSERT_GT(srk, 0.0);
        EXPECT_EQ(w->CalcWk(2, plane, crack), 3);
        const double ss = 200.0 * (plane[0] + 0.2 * plane[1]), ssr = 200.0 * (crack[0] + 0.2 * crack[1]);
        const double beta = 0.4;
        const double wk = (1.0 - beta * ssr / ss) * ss / 200000.0 * srk;
        EXPECT_NEAR(Group(*w, 0).GetWk(), r.k * wk, 1e-9);
        EXPECT_EQ(Group(*w, 0).GetURwk(), static_cast<int>(r.k * wk / 0.3 * 100.0 + 1e-9));
        // The compressed top bars: no spacing on their face, nothing in tension.
        EXPECT_EQ(Group(*w, 1).GetSrk(), 0.0);
        EXPECT_EQ(Group(*w, 1).GetWk(), 0.0);
    }
    ASSERT_EQ(Run("RE, 1, 10, 1, 2, 2, 42, 42, 42, 42, 500, 1, 0, 0\r\nREAS, 1, 10, 1, 1, 1, -1, 30, 0\r\n"), 0);
    auto w = Designing(-50.0, 75.0);
    const double crack[3] = {0, 0, 0};
    EXPECT_EQ(w->CalcWk(2, crack, crack), 3);
    EXPECT_EQ(Group(*w, 0).GetWk(), -2.0);
    EXPECT_EQ(Group(*w, 0).GetURwk(), -2);
}

// --- the entry by design code ----------------------------------------------------------------------

// The fixture's section in a project of another concrete code, with that code's default sets.
class CrackCodeTest : public CommandFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        m_model->SetConcrCode(GetParam());
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
        ASSERT_EQ(0, Run("REFLINE, 1, 1, \"Line\"\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\n"
                         "XSECT, 1, 10, 11, CONCR, 1, 1, 1\r\nDIM, 1, 10, 300, 500\r\n"
                         "RETYP, 30, 1, 3, 1, 16\r\n"
                         "RE, 1, 10, 1, 2, 2, 42, 42, 42, 42, 500\r\nREAS, 1, 10, 1, 1, 1, -1, 30, 0\r\n"
                         "RE, 1, 10, 2, 1, 2, 42, 42, 42, 42, 500\r\nREAS, 1, 10, 2, 1, 1, -1, 30, 0\r\n"))
            << m_messages;
    }
    // The section designing (N, Mx) of `limitState` with its plane found and handed to the groups.
    std::unique_ptr<CWorkSection> Planed(CForce& force, double n, double mx, int limitState, double q[3]) {
        auto w = std::make_unique<CWorkSection>(m_model.get(), *m_model->GetKeySectionPtr(1, 10), nullptr);
        force.SetLimitState(limitState);
        force.SetForce(1, n);
        force.SetForce(3, mx);
        w->SetForce(&force, nullptr);
        EXPECT_EQ(w->CalcStrainVector(q, 0), 3);
        EXPECT_EQ(w->CalcStrain(q), 3);
        return w;
    }
};

// Codes 102 to 104: every group by its own rules, with the design plane, the cracking plane, the
// centre, the crack state and Phi. The same calls made by hand on a second section give the same
// widths, bar by bar.
TEST_P(CrackCodeTest, GroupsComputeTheirOwnWidths) {
    CForce f1(3, 4, 17, 0.5), f2(3, 4, 17, 0.5);
    double q[3], p[3];
    auto w = Planed(f1, -50.0, 75.0, 3, q);
    auto byHand = Planed(f2, -50.0, 75.0, 3, p);
    EXPECT_EQ(w->CalcCrackWidths(q), 3);
    double crack[3] = {0, 0, 0};
    const int state = byHand->CalcCrackLoad(p, crack);
    ASSERT_GE(state, 2);
    const double ref[2] = {byHand->GetCoG(1), byHand->GetCoG(2)};
    for (const auto& g : *byHand->GetReinfGroupList())
        EXPECT_EQ(g->CalcCrackWidths(p, crack, ref, state, byHand->GetPhi()), 3);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const CReinfGroup& a = *(*w->GetReinfGroupList())[i];
        const CReinfGroup& b = *(*byHand->GetReinfGroupList())[i];
        EXPECT_EQ(a.GetWk(), b.GetWk());
        EXPECT_EQ(a.GetURwk(), b.GetURwk());
        for (size_t j = 0; j < a.GetReinfList()->size(); ++j) {
            EXPECT_EQ((*a.GetReinfList())[j]->GetWk(), (*b.GetReinfList())[j]->GetWk());
            EXPECT_EQ((*a.GetReinfList())[j]->GetSrm(), (*b.GetReinfList())[j]->GetSrm());
        }
    }
    EXPECT_GT((*w->GetReinfGroupList())[0]->GetWk(), 0.0) << "the bottom bars crack";
}

// Codes 103 and 104 leave their concrete values to the user: only 102 has a default set the
// iteration can run on.
INSTANTIATE_TEST_SUITE_P(OwnRules, CrackCodeTest, ::testing::Values(102));

// No code computes for a force of another limit state, and code 106 computes nothing at all: every
// crack value stays as the record had it (the bars themselves are laid out anew by the crack load).
class CrackIdleTest : public CrackCodeTest {};

TEST_P(CrackIdleTest, RecordsUntouched) {
    for (int limitState : {1, 2, 3}) {
        if (limitState == 3 && GetParam() != 106) continue;
        SCOPED_TRACE(limitState);
        CForce force(limitState, 4, 17, 0.5);
        auto w = std::make_unique<CWorkSection>(m_model.get(), *m_model->GetKeySectionPtr(1, 10), nullptr);
        force.SetForce(1, -50.0);
        force.SetForce(3, 75.0);
        w->SetForce(&force, nullptr);
        const double q[3] = {0.54, 3.78, 0.0};
        ASSERT_EQ(w->CalcStrain(q), 3);
        for (const auto& g : *w->GetReinfGroupList()) g->SetWk(-7.0), g->SetSrk(-7.0), g->SetURwk(-7);
        for (const auto& bar : *(*w->GetReinfGroupList())[0]->GetReinfList()) bar->SetWk(-7.0);
        EXPECT_EQ(w->CalcCrackWidths(q), 3);
        for (const auto& g : *w->GetReinfGroupList()) {
            EXPECT_EQ(g->GetWk(), -7.0);
            EXPECT_EQ(g->GetSrk(), -7.0);
            EXPECT_EQ(g->GetURwk(), -7);
        }
        if (limitState != 3) {
            for (const auto& bar : *(*w->GetReinfGroupList())[0]->GetReinfList()) EXPECT_EQ(bar->GetWk(), -7.0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllCodes, CrackIdleTest, ::testing::Values(101, 102, 103, 104, 105, 106));

}  // namespace
