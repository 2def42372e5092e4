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

}  // namespace
