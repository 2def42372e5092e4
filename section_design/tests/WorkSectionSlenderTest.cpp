// Slenderness and additional moments of a compression member, checked against the hand formulas of
// a rectangular column: 300 x 500 mm with two groups of 3 bars of 16 mm at y -0.2 and +0.2 m (x -0.1,
// 0, 0.1 m), as tests/support/StrainPlaneFixture.h makes it, here under the design code of each test
// with the section design set 1 that its DPSECT line gives. Ac = 0.15 m², Icx = 0.3 0.5³ / 12,
// Icy = 0.5 0.3³ / 12, As = 6 bars, Isx = 6 As1 0.2², Isy = 4 As1 0.1² (m⁴ with As1 in m²).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "design/ReinfGroup.h"
#include "design/SectionRes.h"
#include "geometry/KeySection.h"
#include "section_design/WorkSection.h"
#include "model/Force.h"
#include "platform/MessageRoute.h"
#include "tests/support/CommandFixture.h"

namespace {

constexpr double kPi = 3.14159265359;
constexpr double kBar = kPi * 16.0 * 16.0 / 4.0;  // mm²
constexpr double kAc = 0.15, kIcx = 0.3 * 0.125 / 12.0, kIcy = 0.5 * 0.027 / 12.0;
constexpr double kIsx = 6.0 * kBar * 1e-6 * 0.04, kIsy = 4.0 * kBar * 1e-6 * 0.01;
const double kIx = std::sqrt(kIcx / kAc), kIy = std::sqrt(kIcy / kAc);

// The fixture column's first force: ULS, N -1200 kN, Mx 60 kNm.
constexpr double kN = -1200.0, kMx = 60.0;

// DPSECT lines of set 1: NS-EN 1992-1-1 (LeX, LeY, Rmx, Rmy, AddMomCode, creep, beta, kit, InclTol,
// Imperf) and NS 3473 / BBK94 (LeX, LeY, LambdaNmin, LambdaNmax, Ka, creep, beta, kit, InclTol,
// safety class, CustTolX, CustTolY).
std::string Eurocode(double leX, double leY, int addMom, int inclTol) {
    char line[160];
    std::snprintf(line, sizeof line, "DPSECT, 1, 1, %g, %g, 1, 1, %d, 2.5, 1, 1, %d, 400, -1, -1\r\n", leX, leY, addMom,
                  inclTol);
    return line;
}
std::string NS3473(double lambdaNmax = 45, double custTolX = -1, double custTolY = -1) {
    char line[160];
    std::snprintf(line, sizeof line, "DPSECT, 1, 1, 6, 4, 10, %g, 0.666, 2.5, 0.4, 1, 1, -1, %g, %g\r\n", lambdaNmax,
                  custTolX, custTolY);
    return line;
}

class WorkSectionSlenderTest : public CommandFixture {
protected:
    // A new project under `code` with its default sets, the column and the DPSECT line `set`.
    void Project(int code, const std::string& set) {
        m_model = std::make_unique<CStructure>(2);
        m_model->SetConcrCode(code);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
        ASSERT_EQ(0, Run("REFLINE, 1, 1, \"Line\"\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\n"
                         "XSECT, 1, 10, 11, CONCR, 1, 1, 1\r\nDIM, 1, 10, 300, 500\r\n"
                         "RETYP, 30, 1, 3, 1, 16\r\n"
                         "RE, 1, 10, 1, 2, 2, 42, 42, 42, 42, 250\r\nREAS, 1, 10, 1, 1, 1, -1, 30, 0\r\n"
                         "RE, 1, 10, 2, 1, 2, 42, 42, 42, 42, 250\r\nREAS, 1, 10, 2, 1, 1, -1, 30, 0\r\n" +
                         set))
            << m_messages;
    }
    // The work section of the column designing (N, Mx, My) in `limitState`, with its record.
    std::unique_ptr<CWorkSection> Designing(double n, double mx, double my, int limitState = 1) {
        auto w = std::make_unique<CWorkSection>(m_model.get(), *m_model->GetKeySectionPtr(1, 10), nullptr);
        w->Update(0);
        w->ClearTempLists();
        w->MakeTempLists();
        m_force = std::make_unique<CForce>(limitState, 4, 17, 0.5);
        m_force->SetForce(1, n);
        m_force->SetForce(3, mx);
        m_force->SetForce(5, my);
        w->SetForce(m_force.get(), nullptr);
        return w;
    }
    // The preparation a design makes for one force: steps 1 to 3 of a slender member.
    static void Prepare(CWorkSection& w, int slender = 1) {
        w.CalcReinfDepSlenderness(w.GetForce()->GetLimitState(), slender);
        w.CalcLoadDepProperties(slender, 0);
        w.CalcAddSlenderMoments(slender);
    }
    // Catches the messages the project sends (text and kind) while it lives.
    struct Caught {
        std::string text;
        int kind;
    };
    std::unique_ptr<vx::CMessageRoute> Catch(std::vector<Caught>* into) {
        return std::make_unique<vx::CMessageRoute>(m_model.get(), [into](const std::string& t, int kind, int) {
            into->push_back({t, kind});
        });
    }
    static int Count(const std::vector<Caught>& caught, const std::string& text, int kind) {
        int n = 0;
        for (const Caught& c : caught) n += (c.text == text && c.kind == kind) ? 1 : 0;
        return n;
    }
    static void Pair(const char* what, void (CSectionRes::*get)(double*) const, const CSectionRes& r, double x,
                     double y, double tol) {
        double v[2];
        (r.*get)(v);
        EXPECT_NEAR(v[0], x, tol) << what << " x";
        EXPECT_NEAR(v[1], y, tol) << what << " y";
    }
    std::unique_ptr<CForce> m_force;
};

// NS-EN 1992-1-1, B35 (fcd = 0.85 35 / 1.5 MPa, Eck 34077 MPa) and B500NC (fsd = ft / gamma = 520 / 1.15
// MPa): every quantity of the slender column, step by step, by the hand formulas.
TEST_F(WorkSectionSlenderTest, EurocodeColumnStepByStep) {
    Project(105, Eurocode(6, 4, 0, 1));
    auto w = Designing(kN, kMx, 0.0);
    const CSectionRes& r = *w->GetSectionRes();
    const double fcd = 0.85 * 35000.0 / 1.5, fsd = 520000.0 / 1.15, as = 6.0 * kBar;

    EXPECT_EQ(w->CalcReinfDepSlenderness(1, 1), 1);
    const double wt = 1e-6 * as * fsd / (fcd * kAc);
    EXPECT_NEAR(r.GetWt(), wt, 1e-9);
    EXPECT_NEAR(r.GetWt(), 0.18336, 1e-5);
    EXPECT_NEAR(r.GetLambda(), 4.0 / kIy, 1e-6);
    EXPECT_NEAR(r.GetLambda(), 46.188, 1e-3);
    const double pi2 = 9.869604401090658, eck = w->GetEck(), es = 2e8;
    EXPECT_NEAR(eck, 34077e3, 1e3);
    const double ne[2] = {pi2 * (0.6 * eck * kIcx + es * kIsx) / 36.0, pi2 * (0.6 * eck * kIcy + es * kIsy) / 16.0};
    Pair("Ne", &CSectionRes::GetNe, r, ne[0], ne[1], 1e-6);
    Pair("Ne", &CSectionRes::GetNe, r, 20162.9, 15181.0, 0.1);
    EXPECT_EQ(r.GetPhi2(), 0.0);

    EXPECT_EQ(w->CalcLoadDepProperties(1, 0), 1);
    const double n = -kN / (kAc * fcd);
    EXPECT_NEAR(n, 0.40336, 1e-5);
    const double isx = std::sqrt(kIsx / (as * 1e-6)), isy = std::sqrt(kIsy / (as * 1e-6));
    EXPECT_NEAR(isx, 0.2, 1e-12);
    EXPECT_NEAR(isy, 0.081650, 1e-6);
    const double lnx = 6.0 / kIx * std::sqrt(n / (2.0 * std::pow(isx / kIx, 2) * wt + 1.0));
    const double lny = 4.0 / kIy * std::sqrt(n / (2.0 * std::pow(isy / kIy, 2) * wt + 1.0));
    EXPECT_NEAR(r.GetLambdaNx(), lnx, 1e-6);
    EXPECT_NEAR(r.GetLambdaNy(), lny, 1e-6);
    EXPECT_NEAR(r.GetLambdaNx(), 20.224, 1e-3);
    EXPECT_NEAR(r.GetLambdaNy(), 25.475, 1e-3);

    EXPECT_EQ(w->IsSlender(), 3);
    EXPECT_NEAR(r.GetLambdaNlimx(), 13.0 * 1.25 / 1.5, 1e-12);
    EXPECT_NEAR(r.GetLambdaNlimy(), 10.833, 1e-3);

    const double le[2] = {6.0, 4.0};
    double ea[2], ae[2];
    w->ExcentrFromTol(le, ea);
    EXPECT_NEAR(ea[0], 0.015, 1e-12);
    EXPECT_NEAR(ea[1], 0.010, 1e-12);
    // Nominal curvature: Kr, Kphi = 1 + (0.35 + fck / 200 - lambda / 150) phi, kappa = Kr Kphi eyd / (0.45 d)
    // with d = h / 2 + isx about x and b / 2 + isy about y.
    const double kr = (1.0 + wt - n) / (1.0 + wt - 0.4);
    EXPECT_NEAR(kr, 0.99571, 1e-5);
    const double kphi[2] = {1.0 + (0.525 - 6.0 / kIx / 150.0) * 2.5, 1.0 + (0.525 - 4.0 / kIy / 150.0) * 2.5};
    EXPECT_NEAR(kphi[0], 1.61968, 1e-5);
    EXPECT_NEAR(kphi[1], 1.54270, 1e-5);
    const double eyd = 500000.0 / 1.15 / 2e8;
    const double kappa[2] = {kr * kphi[0] * eyd / (0.45 * (0.25 + isx)), kr * kphi[1] * eyd / (0.45 * (0.15 + isy))};
    EXPECT_NEAR(kappa[0], 0.017313, 1e-6);
    EXPECT_NEAR(kappa[1], 0.032034, 1e-6);
    w->ExcentrFromDefl(1, le, ae, ea, 3);
    EXPECT_NEAR(ae[0], 3.6 * kappa[0], 1e-9);
    EXPECT_NEAR(ae[1], 1.6 * kappa[1], 1e-9);
    EXPECT_NEAR(ae[0], 0.062328, 1e-6);
    EXPECT_NEAR(ae[1], 0.051254, 1e-6);
    EXPECT_NEAR(ea[0], 0.015, 1e-12) << "above the minimum excentricity, ea stays";

    w->CalcAddSlenderMoments(1);
    Pair("M2ea", &CSectionRes::GetM2ea, r, 18.0, 12.0, 1e-9);
    Pair("M2ae", &CSectionRes::GetM2ae, r, 1200.0 * ae[0], 1200.0 * ae[1], 1e-6);
    Pair("M2ae", &CSectionRes::GetM2ae, r, 74.793, 61.505, 1e-3);
    Pair("M2al", &CSectionRes::GetM2al, r, 0.0, 0.0, 0.0);
    const double q[3] = {-1.0, 3.0, 2.0};
    w->CalcAddDeflMoments(q, 1);
    EXPECT_NEAR(r.GetMx2(), 18.0 + 1200.0 * ae[0], 1e-6);
    EXPECT_NEAR(r.GetMx2(), 92.793, 1e-3);
    EXPECT_NEAR(r.GetMy2(), 73.505, 1e-3);
}

// NS-EN 1992-1-1 variants: the moments M2ea, M2ae and the totals Mx2, My2 after the preparation and one
// cycle at q = (-1, 3, 2), against the base case's ea (0.015, 0.010), ae (0.062328, 0.051254).
TEST_F(WorkSectionSlenderTest, EurocodeAdditionalMoments) {
    struct Row {
        const char* what;
        int code;
        std::string set;
        double n, mx;
        int limitState, slender;
        double m2ea[2], m2ae[2], mx2, my2;
    };
    const double aeX = 74.793, aeY = 61.505;
    const Row rows[] = {
        {"slender both ways", 105, Eurocode(6, 4, 0, 1), kN, kMx, 1, 1, {18, 12}, {aeX, aeY}, 92.793, 73.505},
        {"InclTol 2 clears ea x", 105, Eurocode(6, 4, 0, 2), kN, kMx, 1, 1, {0, 12}, {aeX, aeY}, aeX, 73.505},
        {"InclTol 3 clears ea y", 105, Eurocode(6, 4, 0, 3), kN, kMx, 1, 1, {18, 0}, {aeX, aeY}, 92.793, aeY},
        {"InclTol 0 clears both", 105, Eurocode(6, 4, 0, 0), kN, kMx, 1, 1, {0, 0}, {aeX, aeY}, aeX, aeY},
        // lambda Ny = 17.321 sqrt(n / 1.326) = 9.55 below 10.833: ae y goes, and the minimum excentricity
        // 0.02 m raises ea y from 1.5 / 400.
        {"slender about x only", 105, Eurocode(6, 1.5, 0, 1), kN, kMx, 1, 1, {18, 24}, {aeX, 0}, 92.793, 24},
        // e0 x = 0.75 m: 0.1 (0.75 + 0.015) 1200 = 91.8 above the deflection moment 74.8.
        {"first-order moment governs", 105, Eurocode(6, 4, 0, 1), kN, 900, 1, 1, {18, 12}, {0, aeY}, 18, 73.505},
        // No buckling length: not slender, and only the minimum excentricity 0.02 m about y is left.
        {"no buckling length", 105, Eurocode(0, 0, 0, 1), kN, kMx, 1, 1, {0, 24}, {0, 0}, 0, 24},
        {"not slender by request", 105, Eurocode(6, 4, 0, 1), kN, kMx, 1, 0, {18, 12}, {0, 0}, 0, 0},
        {"tension", 105, Eurocode(6, 4, 0, 1), 100, kMx, 1, 1, {0, 0}, {0, 0}, 0, 0},
        {"serviceability", 105, Eurocode(6, 4, 0, 1), kN, kMx, 3, 1, {0, 0}, {0, 0}, 0, 0},
        // A moment from the plane: -N 0.1 Le² q / 1000, so M2ae = (1200 0.1 36 0.003, 1200 0.1 16 0.002).
        {"moments from the plane", 105, Eurocode(6, 4, 1, 1), kN, kMx, 1, 1, {18, 12}, {12.96, 3.84}, 30.96, 15.84},
        {"BS 5400", 104, "", kN, kMx, 1, 1, {0, 0}, {0, 0}, 0, 0},
        {"AASHTO", 106, "", kN, kMx, 1, 1, {0, 0}, {0, 0}, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Project(row.code, row.set);
        auto w = Designing(row.n, row.mx, 0.0, row.limitState);
        if (row.code != 105) {
            w->SetLeX(6.0);
            w->SetLeY(4.0);
        }
        Prepare(*w, row.slender);
        const double q[3] = {-1.0, 3.0, 2.0};
        w->CalcAddDeflMoments(q, row.slender);
        const CSectionRes& r = *w->GetSectionRes();
        Pair("M2ea", &CSectionRes::GetM2ea, r, row.m2ea[0], row.m2ea[1], 1e-3);
        Pair("M2ae", &CSectionRes::GetM2ae, r, row.m2ae[0], row.m2ae[1], 1e-3);
        Pair("M2al", &CSectionRes::GetM2al, r, 0.0, 0.0, 0.0);
        EXPECT_NEAR(r.GetMx2(), row.mx2, 1e-3);
        EXPECT_NEAR(r.GetMy2(), row.my2, 1e-3);
    }
}

// Without a buckling length there is no slenderness: Lambda 0, Euler loads (-1, -1), Phi2 0.
TEST_F(WorkSectionSlenderTest, NoBucklingLength) {
    for (int code : {101, 105}) {
        SCOPED_TRACE(code);
        Project(code, code == 105 ? Eurocode(0, 0, 0, 1) : "DPSECT, 1, 1, 0, 0\r\n");
        auto w = Designing(kN, kMx, 0.0);
        const CSectionRes& r = *w->GetSectionRes();
        EXPECT_EQ(w->CalcReinfDepSlenderness(1, 1), 1);
        EXPECT_EQ(r.GetLambda(), 0.0);
        Pair("Ne", &CSectionRes::GetNe, r, -1.0, -1.0, 0.0);
        EXPECT_EQ(r.GetPhi2(), 0.0);
        // Not slender by request: nothing is computed.
        auto plain = Designing(kN, kMx, 0.0);
        const double wtBefore = plain->GetSectionRes()->GetWt();
        EXPECT_EQ(plain->CalcReinfDepSlenderness(1, 0), 1);
        EXPECT_EQ(plain->GetSectionRes()->GetWt(), wtBefore);
    }
}

// NS 3473 5th edition, C45 (fcd 20 MPa) and B500NC (fsd 400 MPa, fsk 500 MPa, Esk 200000 MPa), Ka 0.666,
// lambda N limits 10 and 45, creep 2.5, InclTol 1.
TEST_F(WorkSectionSlenderTest, NS3473ColumnStepByStep) {
    Project(101, NS3473());
    std::vector<Caught> caught;
    auto route = Catch(&caught);
    auto w = Designing(kN, kMx, 0.0);
    const CSectionRes& r = *w->GetSectionRes();
    const double fcd = 20000.0, as = 6.0 * kBar;
    ASSERT_NEAR(w->GetFcd(1), fcd, 1e-9);
    ASSERT_NEAR((*w->GetReinfGroupList())[0]->GetFsd(1), 400000.0, 1e-6);

    EXPECT_EQ(w->CalcReinfDepSlenderness(1, 1), 1);
    const double wt = 0.666 * 1e-6 * as * 400000.0 / (fcd * kAc);
    EXPECT_NEAR(r.GetWt(), wt, 1e-9);
    EXPECT_NEAR(r.GetWt(), 0.10713, 1e-5);
    const double pi2 = 9.869604401090658, eck = w->GetEck(), es = 2e8;
    Pair("Ne", &CSectionRes::GetNe, r, pi2 * (0.6 * eck * kIcx + es * kIsx) / 36.0,
         pi2 * (0.6 * eck * kIcy + es * kIsy) / 16.0, 1e-6);
    Pair("Ne", &CSectionRes::GetNe, r, 16955.0, 12582.6, 0.1);

    EXPECT_EQ(w->CalcLoadDepProperties(1, 0), 1);
    const double lambdaN = 4.0 / kIy * std::sqrt(1200.0 / (fcd * kAc * (1.0 + 4.0 * wt)));
    EXPECT_NEAR(r.GetLambdaNx(), lambdaN, 1e-6);
    EXPECT_NEAR(r.GetLambdaNy(), lambdaN, 1e-6);
    EXPECT_NEAR(lambdaN, 24.441, 1e-3);
    EXPECT_EQ(w->IsSlender(), 1);

    const double le[2] = {6.0, 4.0}, e0[2] = {0.05, 0.0};
    double ea[2], ecreep[2], ae[2];
    w->ExcentrFromTol(le, ea);
    EXPECT_NEAR(ea[0], 0.02, 1e-12);
    EXPECT_NEAR(ea[1], 0.02, 1e-12);
    // ecreep = 0.8 phi (|e0| + |ea|) / (Ne / -Np - 1 - 0.4 phi)
    w->ExcentrFromCreep(1, e0, ea, ecreep);
    double ne[2];
    r.GetNe(ne);
    EXPECT_NEAR(ecreep[0], 2.0 * 0.07 / (ne[0] / 1200.0 - 2.0), 1e-12);
    EXPECT_NEAR(ecreep[0], 0.011542, 1e-6);
    EXPECT_NEAR(ecreep[1], 0.004714, 1e-6);
    // The curvature estimate (fsk / Esk + 0.003) / (0.9 h), below half the concrete's capacity.
    const double kappa[2] = {0.0055 / 0.45, 0.0055 / 0.27};
    EXPECT_NEAR(kappa[0], 0.012222, 1e-6);
    EXPECT_NEAR(kappa[1], 0.020370, 1e-6);
    w->ExcentrFromDefl(1, le, ae, ea, 1);
    EXPECT_NEAR(ae[0], 3.6 * kappa[0], 1e-12);
    EXPECT_NEAR(ae[1], 1.6 * kappa[1], 1e-12);

    w->CalcAddSlenderMoments(1);
    Pair("M2ea", &CSectionRes::GetM2ea, r, 24.0, 24.0, 1e-9);
    Pair("M2al", &CSectionRes::GetM2al, r, 1200.0 * ecreep[0], 1200.0 * ecreep[1], 1e-9);
    Pair("M2al", &CSectionRes::GetM2al, r, 13.851, 5.657, 1e-3);
    Pair("M2ae", &CSectionRes::GetM2ae, r, 1200.0 * ae[0], 1200.0 * ae[1], 1e-9);
    EXPECT_TRUE(caught.empty()) << caught.front().text;

    // In the iteration the plane's curvature replaces the estimate, but never exceeds it: q = (0, 5, -30)
    // per mille per m, so kappa x 0.005 stays and kappa y -0.030 is cut to -0.020370.
    const double q[3] = {0.0, 5.0, -30.0};
    w->CalcAddDeflMoments(q, 1);
    const double m2ae[2] = {1200.0 * 3.6 * 0.005, -1200.0 * 1.6 * kappa[1]};
    Pair("M2ae", &CSectionRes::GetM2ae, r, m2ae[0], m2ae[1], 1e-6);
    EXPECT_NEAR(r.GetMx2(), 24.0 + m2ae[0] + 1200.0 * ecreep[0], 1e-6);
    EXPECT_NEAR(r.GetMy2(), 24.0 + m2ae[1] + 1200.0 * ecreep[1], 1e-6);
    // Not slender by request: the tolerance moments alone (InclTol 1, compression).
    w->CalcAddDeflMoments(q, 0);
    EXPECT_NEAR(r.GetMx2(), 24.0, 1e-12);
    EXPECT_NEAR(r.GetMy2(), 24.0, 1e-12);
}

// NS 3473 and BBK94: the limits of lambda N, the creep warnings and the user's tolerances.
TEST_F(WorkSectionSlenderTest, NS3473LimitsAndWarnings) {
    const std::string upper = "Upper limit for load dependent slenderness ecceeded!";
    const std::string tooLarge = "Axial force too large when calculating aL according to NS 3473 cl. A 12.2\r\n"
                                 "for refline 1, station 10.000, loadcombination 4";
    struct Row {
        const char* what;
        int code;
        std::string set;
        double n;
        int loadDep;  // CalcLoadDepProperties
        int upperWarnings, tooLargeWarnings;
        double ea[2];  // ExcentrFromTol
    };
    const Row rows[] = {
        {"within the limits", 101, NS3473(), kN, 1, 0, 0, {0.02, 0.02}},
        // lambda N 24.441 above 20: 4, and the creep step warns, but goes on.
        {"lambda N above its maximum", 101, NS3473(20), kN, 4, 1, 0, {0.02, 0.02}},
        // Np 8000 kN: Ne y / Np - 1 - 0.4 phi = 12582.6 / 8000 - 2 < 0; lambda N 63.1 above 45.
        {"axial force too large", 101, NS3473(), -8000, 4, 1, 1, {0.02, 0.02}},
        // A user's tolerance of 0 counts; Y is the excentricity of bending about x.
        {"user's tolerance 0 in y", 101, NS3473(45, -1, 0), kN, 1, 0, 0, {0.0, 0.02}},
        {"user's tolerances", 102, NS3473(45, 0.03, 0.04), kN, 1, 0, 0, {0.04, 0.03}},
        {"tension", 103, NS3473(), 100, 1, 0, 0, {0.0, 0.0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Project(row.code, row.set);
        std::vector<Caught> caught;
        auto route = Catch(&caught);
        auto w = Designing(row.n, kMx, 0.0);
        EXPECT_EQ(w->CalcReinfDepSlenderness(1, 1), 1);
        EXPECT_EQ(w->CalcLoadDepProperties(1, 0), row.loadDep);
        w->CalcAddSlenderMoments(1);
        EXPECT_EQ(Count(caught, upper, 2), row.upperWarnings);
        EXPECT_EQ(Count(caught, tooLarge, 2), row.tooLargeWarnings);
        const double le[2] = {6.0, 4.0};
        double ea[2];
        w->ExcentrFromTol(le, ea);
        EXPECT_NEAR(ea[0], row.ea[0], 1e-12);
        EXPECT_NEAR(ea[1], row.ea[1], 1e-12);
        if (row.n > 0.0) {
            // A member in tension is not slender and takes no additional moment.
            EXPECT_EQ(w->IsSlender(), 0);
            const double q[3] = {1.0, 3.0, 2.0};
            w->CalcAddDeflMoments(q, 1);
            EXPECT_EQ(w->GetMx2(), 0.0);
            EXPECT_EQ(w->GetMy2(), 0.0);
        }
    }
}

// NS 3473: the note on a geometric slenderness above 80 sqrt(1 + 4 Wt), sent only when it is exceeded.
TEST_F(WorkSectionSlenderTest, GeometricSlendernessNote) {
    const std::string note = "Geometric slenderness is larger than recommended in NS 3473, cl. 12.2.4";
    for (int code : {101, 102}) {
        for (double factor : {1.0 - 1e-6, 1.0 + 1e-6}) {
            SCOPED_TRACE(std::to_string(code) + (factor > 1.0 ? " above" : " below"));
            Project(code, NS3473());
            std::vector<Caught> caught;
            auto route = Catch(&caught);
            auto w = Designing(kN, kMx, 0.0);
            ASSERT_EQ(w->CalcOmegat(1), 1);
            const double limit = 80.0 * std::sqrt(1.0 + 4.0 * w->GetSectionRes()->GetWt());
            const double lambda = w->CalcLambdaPhi(0.0, 0.0, factor * limit * kIy);
            EXPECT_NEAR(lambda, factor * limit, 1e-6);
            EXPECT_EQ(Count(caught, note, 1), factor > 1.0 ? 1 : 0);
        }
    }
}

// The slenderness of a turned section: the lengths turn with it, and the larger of the two counts.
TEST_F(WorkSectionSlenderTest, SlendernessOfATurnedSection) {
    Project(105, Eurocode(6, 4, 0, 1));
    auto w = Designing(kN, kMx, 0.0);
    struct Row {
        double angle, expected;
    };
    // A quarter turn swaps both the axes and the lengths; at 45 degrees each length is 5 m and both
    // radii sqrt((Icx + Icy) / 2 / Ac).
    const Row rows[] = {
        {0.0, 4.0 / kIy}, {kPi / 2.0, 4.0 / kIy}, {kPi / 4.0, 5.0 / std::sqrt((kIcx + kIcy) / 2.0 / kAc)}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.angle);
        EXPECT_NEAR(w->CalcLambdaPhi(row.angle, 6.0, 4.0), row.expected, 1e-6);
    }
}

// Guards: a missing force or record refuses, a zero normal force and a column without reinforcement
// give finite numbers (no first-order excentricity, and a steel radius of 0).
TEST_F(WorkSectionSlenderTest, MissingDataAndDegenerateColumns) {
    Project(105, Eurocode(6, 4, 0, 1));
    {
        CWorkSection bare(m_model.get(), nullptr);
        EXPECT_EQ(bare.CalcLoadDepProperties(1, 1), 6);
        EXPECT_EQ(bare.CalcLambdaN(), 0);
        EXPECT_EQ(bare.IsSlender(), 0);
        EXPECT_EQ(bare.CalcReinfDepSlenderness(1, 1), 1);
        bare.CalcAddSlenderMoments(1);
        const double q[3] = {0, 1, 1};
        bare.CalcAddDeflMoments(q, 1);
    }
    for (int code : {101, 105}) {
        SCOPED_TRACE(code);
        Project(code, code == 105 ? Eurocode(6, 4, 0, 1) : NS3473());
        auto w = Designing(0.0, kMx, 0.0);
        Prepare(*w);
        const CSectionRes& r = *w->GetSectionRes();
        double v[2];
        for (auto get : {&CSectionRes::GetM2ea, &CSectionRes::GetM2ae, &CSectionRes::GetM2al}) {
            (r.*get)(v);
            EXPECT_EQ(v[0], 0.0);
            EXPECT_EQ(v[1], 0.0);
        }
    }
    // Without reinforcement: Wt 0, is 0, so lambda N x = (6 / ix) sqrt(n) and d x = h / 2.
    Project(105, Eurocode(6, 4, 0, 1));
    auto w = Designing(kN, kMx, 0.0);
    w->GetReinfGroupList()->clear();
    w->ClearTempLists();
    w->MakeTempLists();
    Prepare(*w);
    const CSectionRes& r = *w->GetSectionRes();
    const double fcd = 0.85 * 35000.0 / 1.5, n = 1200.0 / (kAc * fcd);
    EXPECT_EQ(r.GetWt(), 0.0);
    EXPECT_NEAR(r.GetLambdaNx(), 6.0 / kIx * std::sqrt(n), 1e-6);
    EXPECT_NEAR(r.GetLambdaNy(), 4.0 / kIy * std::sqrt(n), 1e-6);
    const double kr = (1.0 - n) / 0.6;
    const double kphiX = 1.0 + (0.525 - 6.0 / kIx / 150.0) * 2.5;
    const double aeX = 3.6 * kr * kphiX * (500000.0 / 1.15 / 2e8) / (0.45 * 0.25);
    double m2ae[2];
    r.GetM2ae(m2ae);
    EXPECT_NEAR(m2ae[0], 1200.0 * aeX, 1e-6);
    EXPECT_TRUE(std::isfinite(m2ae[1]));
}

// Inside the strain-plane iteration the additional moments move the plane: the converged plane carries
// (N, Mx + Mx2, My + My2), with the deflection part taken from that plane's own curvature.
TEST_F(WorkSectionSlenderTest, MomentsInsideTheIteration) {
    struct Row {
        const char* what;
        int code;
        std::string set;
    };
    const Row rows[] = {
        {"NS 3473: curvature of the plane, bounded", 101, NS3473()},
        {"NS-EN 1992-1-1: curvature of the plane", 105, Eurocode(6, 1.5, 1, 3)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Project(row.code, row.set);
        auto plain = Designing(-800.0, 40.0, 0.0);
        double q0[3];
        ASSERT_EQ(plain->CalcStrainVector(q0, 0), 3);
        EXPECT_EQ(plain->GetMx2(), 0.0);

        auto w = Designing(-800.0, 40.0, 0.0);
        Prepare(*w);
        double q[3];
        ASSERT_EQ(w->CalcStrainVector(q, 1), 3);
        const CSectionRes& r = *w->GetSectionRes();
        double m2ea[2], m2ae[2], m2al[2];
        r.GetM2ea(m2ea);
        r.GetM2ae(m2ae);
        r.GetM2al(m2al);
        // The deflection moment belongs to the final plane.
        double kappaX = q[1] / 1000.0;
        if (row.code == 101) kappaX = std::min(kappaX, 0.0055 / 0.45);
        EXPECT_NEAR(m2ae[0], 800.0 * 3.6 * kappaX, 1e-6);
        EXPECT_NEAR(r.GetMx2(), m2ea[0] + m2ae[0] + m2al[0], 1e-9);
        EXPECT_GT(r.GetMx2(), 10.0);
        EXPECT_GT(q[1], q0[1]) << "the additional moment bends the column further";
        double tol[3], f[3];
        ASSERT_EQ(w->CalcConvTolerances(tol), 1);
        w->InternalForces(1, &f[0], &f[1], &f[2]);
        EXPECT_NEAR(f[0], -800.0, tol[0]);
        EXPECT_NEAR(f[1], 40.0 + r.GetMx2(), tol[1]);
        EXPECT_NEAR(f[2], r.GetMy2(), tol[2]);
    }
}

}  // namespace
