// Material and design parameter sets: derived concrete values per design code, the stress-strain
// laws, the steel grade table and the design sets' index rules.
//
// Oracles: the code formulas evaluated by hand (tolerances given per row, relative 1e-6 unless
// noted); stresses at strains on the law's branches computed from the branch formula directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "design/DesPar.h"
#include "design/MatPar.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"

namespace {

// Checks the concrete, reinforcement, prestress and steel parameter sets against values worked out
// by hand. A test asks Project for a structure with the wanted design code, builds sets on it and
// reads back their derived values, stresses or listing. The sets look the code up through that
// structure, so a set from an earlier Project call must not be evaluated after the next one, which
// destroys its structure. Messages raised by the sets land in m_boxes, where the tests count them
// and search their text.
class MatParTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Answering IDOK at once lets a test run on without a dialog. The lambda captures this, so
        // it must not stay installed after the fixture is gone.
        vx::SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
            m_boxes.push_back(text);
            return vx::IDOK;
        });
    }
    void TearDown() override { vx::SetMessageBoxHandler({}); }
    CStructure* Project(int code)
    {
        // The assignment destroys the previous project, and the returned pointer stays owned by
        // the fixture. The code is set before the pointer is handed out because the set
        // constructors already derive their values from it.
        m_s = std::make_unique<CStructure>(2);
        m_s->SetConcrCode(code);
        return m_s.get();
    }
    std::unique_ptr<CStructure> m_s;
    std::vector<std::string> m_boxes;
};

TEST_F(MatParTest, ConcreteDerivedValuesByCode)
{
    {
        SCOPED_TRACE("NS-EN 1992-1-1, fck 35");
        CConcrMatPar c(1, "B35", 35, 0, 2200, Project(105));
        // Strengths go in as MPa and come out as kN/m². Under this code the given 35 is the
        // cylinder strength and GetFck returns the cube strength of 45 MPa that belongs to it.
        EXPECT_DOUBLE_EQ(c.GetFcck(), 35000);
        EXPECT_DOUBLE_EQ(c.GetFck(), 45000);
        EXPECT_DOUBLE_EQ(c.GetFcm(), 43000);
        EXPECT_NEAR(c.GetFctm(), 0.3 * std::pow(35.0, 2.0 / 3.0) * 1000, 1e-6);
        EXPECT_NEAR(c.GetFctm(), 3209.96, 0.01);
        // 22 (43 / 10)^0.3 = 34.077 GPa, from the mean strength of 43 MPa checked above and
        // expected in whole MPa.
        EXPECT_DOUBLE_EQ(c.GetEcm(), 34077000);
        EXPECT_DOUBLE_EQ(c.GetEck(), 34077000);
        // Concrete strains are plain fractions, unlike the per mille values the reinforcement law
        // takes.
        EXPECT_DOUBLE_EQ(c.GetEpsc2(), 0.002);
        EXPECT_DOUBLE_EQ(c.GetEpscu2(), 0.0035);
        EXPECT_DOUBLE_EQ(c.GetN(), 2.0);
        EXPECT_EQ(c.GetUseDefaultYoungsModulus(), 1);  // the code value stays in use
        EXPECT_DOUBLE_EQ(c.GetYoungsModulus(), 34077000);
    }
    {
        SCOPED_TRACE("NS 3473 5th edition, fck 45, density 2400");
        CConcrMatPar c(1, "C45", 45, 0, 2400, Project(101));
        // Here the given 45 is the cube strength and the cylinder strength of 36 MPa is derived
        // from it, the reverse of the case above.
        EXPECT_DOUBLE_EQ(c.GetFcck(), 36000);
        EXPECT_NEAR(c.GetFcn(), 28000, 1e-9);
        EXPECT_NEAR(c.GetFtn(), 2000, 1e-9);
        // The two moduli rest on different strengths: 10000 x 28^0.3 = 27174 MPa for Ecn and 9500
        // x 36^0.3 = 27836 MPa for Eck.
        EXPECT_NEAR(c.GetEcn(), 27173614.5, 0.1);
        EXPECT_NEAR(c.GetEck(), 27836482.5, 0.1);
        EXPECT_NEAR(c.GetEpsco(), 0.002012, 1e-12);
        // m = Ecn x epsco / fcn = 27173614.5 x 0.002012 / 28000 = 1.9526, the ratio that makes the
        // curved branch reach fcn at epsco.
        EXPECT_NEAR(c.GetM(), 1.95262, 1e-5);
        EXPECT_NEAR(c.GetEpscu(), 0.003484, 1e-12);
        EXPECT_EQ(c.GetUseDefaultYoungsModulus(), 0);
        EXPECT_DOUBLE_EQ(c.GetYoungsModulus(), c.GetEcn());
    }
    {
        SCOPED_TRACE("AASHTO, f'c 28");
        CConcrMatPar c(1, "f'c=28", 28, 0, 2200, Project(106));
        EXPECT_DOUBLE_EQ(c.GetFcck(), 28000);
        // Ec = 1820·√f'c in ksi: 28 MPa = 4.061 ksi gives 3667.7 ksi, 25287 MPa in whole MPa.
        const double ksi = 6.894757;
        EXPECT_DOUBLE_EQ(c.GetEcn(), std::trunc(1820 * std::sqrt(28 / ksi) * ksi) * 1000);
        EXPECT_NEAR(c.GetEcn(), 25287000, 1000);
        EXPECT_DOUBLE_EQ(c.GetEpscu(), 0.003);
    }
    {
        SCOPED_TRACE("BBK94 leaves the derived values to the creator");
        CConcrMatPar c(1, "K45", 45, 0, 2200, Project(103));
        // The given strength is converted to kN/m² but fcn stays 0, so whoever creates such a set
        // must fill in the rest before using its law.
        EXPECT_DOUBLE_EQ(c.GetFck(), 45000);
        EXPECT_DOUBLE_EQ(c.GetFcn(), 0);
    }
    // Without a structure there is no code to choose formulas by: the strength is converted and
    // nothing more is derived.
    CConcrMatPar lone(1, "no owner", 35, 0, 2200, nullptr);
    EXPECT_DOUBLE_EQ(lone.GetFck(), 35000);
    EXPECT_DOUBLE_EQ(lone.GetFcck(), 0);
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(MatParTest, StrengthLimitsSpeakThroughTheMessageSinkAndKeepTheSet)
{
    CStructure* s = Project(105);
    std::string messages;
    s->SetMsgOption(0);
    // Type 1 is checked against the lightweight classes, which end at 80 MPa, so 85 is refused
    // although a normal concrete of that strength would pass.
    CConcrMatPar light(1, "LC", 85, 1, 1800, s);
    EXPECT_DOUBLE_EQ(light.GetFcck(), 0);  // refused: nothing derived
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_NE(m_boxes[0].find("Specified fck is not within limitations in NS-EN 1992-1-1 table 11.3.1"),
              std::string::npos);
    // 90 MPa is itself still allowed, which the unchanged box count confirms.
    CConcrMatPar c90(1, "C90", 90, 0, 2400, s);
    EXPECT_DOUBLE_EQ(c90.GetFcck(), 90000);
    EXPECT_EQ(m_boxes.size(), 1u);
    // Recalculating takes type, density and strength in that order, while the constructor takes
    // the strength first. A refused strength must leave the earlier results in place.
    c90.CalculateParam(0, 2400, 90.5);
    EXPECT_DOUBLE_EQ(c90.GetFcck(), 90000);  // previous values kept
    ASSERT_EQ(m_boxes.size(), 2u);
    EXPECT_NE(m_boxes[1].find("cl. 3.1.2 (2)"), std::string::npos);
}

TEST_F(MatParTest, TensileStrengthSteps)
{
    // Each step includes its lower bound: 34999 still gives 2100 and 35000 gives 2550. Below the
    // first step the result is 0 and above the last it stays at 4900. Density 0 means no
    // reduction, while 1100 gives 2550 x (0.15 + 0.85 x 1100 / 2200) = 1466.25.
    struct Row {
        double fck, rho, ftk;
    } rows[] = {
        {14999, 2400, 0},      {15000, 2400, 1550},  {34999, 2400, 2100}, {35000, 2400, 2550},
        {35000, 0, 2550},      {104999, 2400, 4600}, {105000, 2400, 4900}, {500000, 2400, 4900},
        {35000, 1100, 2550 * (0.15 + 0.85 * 0.5)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.fck);
        CConcrMatPar c;
        c.SetFck(r.fck);
        c.SetRho(r.rho);
        EXPECT_NEAR(c.GetFtk(), r.ftk, 1e-9);
    }
}

TEST_F(MatParTest, ConcreteLawOfEurocode)
{
    CConcrMatPar c(1, "B35", 35, 0, 2200, Project(105));
    // fcd = 19833 kN/m². Compression is negative: at -0.001, half of epsc2, the parabola gives
    // 0.75 fcd = 14875. Past the ultimate strain the stress grows in proportion to the strain
    // instead of dropping to zero, so -0.00525 gives 1.5 fcd.
    const double fcd = 0.85 * 35000 / 1.5;
    struct Row {
        double eps, sigma;
    } rows[] = {
        {0.001, 0.0},
        {0.0, 0.0},
        {-0.001, -fcd * (1 - std::pow(1 - 0.5, 2))},
        {-0.002, -fcd},
        {-0.003, -fcd},
        {-0.0035, -fcd},
        {-0.00525, -1.5 * fcd},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.eps);
        EXPECT_NEAR(c.SigC(1, 0.85, 1.5, r.eps, nullptr), r.sigma, 1e-6);
    }
    // The copy has the same material values, so the zero stress comes from the lost project alone:
    // the law is chosen by its code.
    CConcrMatPar lone = c;
    lone.SetStructure(nullptr);
    EXPECT_DOUBLE_EQ(lone.SigC(1, 0.85, 1.5, -0.002, nullptr), 0.0);
}

TEST_F(MatParTest, ConcreteLawOfNS3473MeetsItsBranches)
{
    CConcrMatPar c(1, "C45", 45, 0, 2400, Project(101));
    const double g = 1.4;
    const double fcn = c.GetFcn(), e = c.GetEcn();
    // The linear branch ends at 0.6 fcn, here a strain of -0.000618 and a stress of -0.6 x 28000 /
    // 1.4 = -12000 kN/m².
    const double e06 = -0.6 * fcn / e;
    // The linear and curved branches meet at e06; the curve reaches -fcn/g at -epsco.
    EXPECT_NEAR(c.SigC(1, 1, g, e06, nullptr), e * e06 / g, 1e-6);
    // A strain just past the limit lands on the curved branch, so the two formulas are compared
    // where they meet. The tolerance is wider because the strain has moved slightly. The next
    // check stops just short of the plateau for the same reason.
    EXPECT_NEAR(c.SigC(1, 1, g, e06 * (1 + 1e-9), nullptr), e * e06 / g, 1e-2);
    EXPECT_NEAR(c.SigC(1, 1, g, -c.GetEpsco() * (1 - 1e-9), nullptr), -fcn / g, 1e-2);
    EXPECT_NEAR(c.SigC(1, 1, g, -c.GetEpscu(), nullptr), -fcn / g, 1e-9);
    EXPECT_NEAR(c.SigC(1, 1, g, -1.5 * c.GetEpscu(), nullptr), -1.5 * fcn / g, 1e-6);
    // Serviceability uses Eck on the linear branch.
    EXPECT_NEAR(c.SigC(3, 1, 1.0, -0.0001, nullptr), -0.0001 * c.GetEck(), 1e-6);
}

// The law of every code against its definition written out here, at strains across every branch
// (beyond the ultimate strain too), and the branches it is made of: ascending, each ending where
// the next starts, the first running on without end, the last ending at 0, and each meeting its
// neighbour (the law is continuous). BBK94 with a second factor on its linear branch; BBK94 and
// BS 5400 with the values their sets are given by hand.
TEST_F(MatParTest, ConcreteLawOfEveryCodeAgainstItsDefinition)
{
    struct Row {
        int code;
        double fck;      // MPa
        double g, g2;    // the material factor and the linear branch's (g2 < 0: none)
        double acc;
    };
    // Code 105 appears at 60 and at 30 MPa because its limit strains and exponent depend on the
    // strength above 50 MPa.
    const Row rows[] = {{101, 45, 1.4, -1, 1.0}, {102, 45, 1.4, -1, 1.0}, {103, 40, 1.5, 1.2, 1.0},
                        {104, 40, 1.5, -1, 1.0}, {105, 60, 1.5, -1, 0.85}, {105, 30, 1.5, -1, 0.85},
                        {106, 35, 1.0, -1, 1.0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.code) + " fck " + std::to_string(r.fck));
        CConcrMatPar c(1, "C", r.fck, 0, 2400, Project(r.code));
        // These codes leave the derived values at zero, so they are filled in here, before the
        // constants below are read from the set.
        if (r.code == 103 || r.code == 104) {
            c.SetFck(r.fck * 1000.0);
            c.SetFcn(0.67 * r.fck * 1000.0);
            c.SetEcn(30e6);
            c.SetEck(30e6);
            c.SetEpsco(0.002);
            c.SetEpscu(0.0035);
            c.SetM(0.002 * 30e6 / (0.67 * r.fck * 1000.0));  // the curve meets the plateau at -eps co
        }
        const double fcn = c.GetFcn(), ec = c.GetEpsco(), ecu = c.GetEpscu(), m = c.GetM(), e = c.GetEcn();
        const double g2 = r.g2 > 0.0 ? r.g2 : r.g;
        const auto definition = [&](double eps) {
            if (eps >= 0.0) return 0.0;
            // The tests run from the largest compression inwards, and each branch relies on the
            // earlier ones having returned. Reordering them would let the plateau swallow the part
            // beyond the ultimate strain.
            if (r.code <= 103) {
                const double e06 = -0.6 * fcn / e;
                if (eps <= -ecu) return (-eps / ecu) * (-fcn / r.g);
                if (eps <= -ec) return -fcn / r.g;
                if (eps <= e06) {
                    // rr runs from 0 at the end of the linear branch to 1 at the plateau, taking
                    // the factor from g2 to g by a fourth root. For 1.2 and 1.5, rr = 1/16 gives
                    // 1.2 + 0.3 x 0.5 = 1.35.
                    const double rr = (eps - e06) / (-ec - e06);
                    const double g = rr <= 0.0 ? g2 : g2 + (r.g - g2) * std::pow(rr, 0.25);
                    // x is 0 where the curve starts and 1 at -ec, where the bracket below becomes
                    // (m - 1) - m = -1 and the stress -fcn / g. The lower limit of 0 stops
                    // rounding from giving pow a negative base, which would yield NaN.
                    const double sn = e * eps / fcn, x = std::max((0.6 + sn) / (0.6 - m), 0.0);
                    return fcn * ((m - 1.0) * std::pow(x, (m - 0.6) / (m - 1.0)) + sn) / g;
                }
                return e * eps / g2;
            }
            if (r.code == 104) {
                // The plateau starts at a strain that depends on the factored strength: 40 / 1.5
                // MPa gives k = 5.164 and e0 = 0.00126.
                const double k = std::sqrt(c.GetFck() / (r.g * 1000.0)), e0 = 0.000244 * k;
                if (eps <= -ecu) return (-eps / ecu) * (-fcn / r.g);
                if (eps <= -e0) return -fcn / r.g;
                // The second constant is 5500² / (4 x 0.67), so the parabola peaks at 0.67 k² MPa
                // = 17.87 MPa, which equals fcn / g of the plateau. The plus sign is right because
                // eps is negative.
                return 1000.0 * (5500.0 * k * eps + 11287313.432835821 * eps * eps);
            }
            // Code 105 applies acc and the material factor to the cylinder strength; 106 uses a
            // fixed 0.85 and no material factor, which is why its row has 1.0 for both.
            const double fcd = r.code == 105 ? r.acc * c.GetFcck() / r.g : 0.85 * c.GetFck();
            if (eps <= -ecu) return (-eps / ecu) * (-fcd);
            if (eps <= -ec) return -fcd;
            return -fcd * (1.0 - std::pow(1.0 - (-eps) / ec, m));
        };
        // A null pointer means that the linear branch has no factor of its own.
        const double* gl = r.g2 > 0.0 ? &r.g2 : nullptr;
        for (int i = 0; i <= 300; ++i) {
            const double eps = -0.006 * i / 300.0;
            const double want = definition(eps);
            // The tolerance is relative for large stresses, with an absolute floor for those near
            // zero.
            EXPECT_NEAR(c.SigC(1, r.acc, r.g, eps, gl), want, 1e-9 * std::max(1.0, std::fabs(want))) << eps;
        }
        ConcreteBranch b[kMaxConcreteBranches];
        const int n = c.SigCBranches(1, r.acc, r.g, gl, b);
        ASSERT_GE(n, 3);
        // Branches ascend in strain, so the first is the one beyond the ultimate strain and the
        // last stops where tension begins.
        EXPECT_EQ(b[0].lo, -HUGE_VAL);
        EXPECT_EQ(b[n - 1].hi, 0.0);
        for (int i = 0; i + 1 < n; ++i) {
            // The bounds must be exactly equal: a difference of one rounding step would leave a
            // strain in no branch or in two.
            EXPECT_EQ(b[i].hi, b[i + 1].lo);
            // (BS 5400's parabola misses its plateau by two parts in a million, as its constants give.)
            EXPECT_NEAR(b[i].Stress(b[i].hi), b[i + 1].Stress(b[i].hi), 1e-5 * fcn) << "at " << b[i].hi;
        }
    }
}

TEST_F(MatParTest, ReinforcingSteelLaws)
{
    CStructure* s = Project(101);
    CReinfMatPar r(1, "B500", 500, s);
    // Starting from 7 shows that SigS writes 0 to the flag rather than leaving it alone.
    int beyond = 7;
    // The strain is in per mille and the modulus is divided by the factor too: 1.0 x 2e8 / 1000 /
    // 1.15 = 173913 kN/m².
    EXPECT_NEAR(r.SigS(1.15, 1.0, 10, 0, nullptr, &beyond), 173913.04, 0.01);
    EXPECT_EQ(beyond, 0);
    EXPECT_NEAR(r.SigS(1.15, 5.0, 10, 0, nullptr, nullptr), 434782.61, 0.01);
    // Past the limit strain of 10 the stress climbs again at half the elastic slope: 434783 +
    // 173913 = 608696 for 12 per mille.
    EXPECT_NEAR(r.SigS(1.15, 12.0, 10, 0, nullptr, nullptr), 500000 / 1.15 + 2 * 2e8 / 1.15 / 2000, 0.01);
    EXPECT_NEAR(r.SigS(1.15, -12.0, 10, 0, nullptr, nullptr), -(500000 / 1.15 + 2 * 2e8 / 1.15 / 2000), 0.01);

    s->SetConcrCode(105);
    CReinfMatPar en(1, "B500NC", 500, 3, 1, 540, s);
    EXPECT_DOUBLE_EQ(en.GetEpssu(), 0.03);
    // The inclined branch reaches ft / gamma exactly at the limit strain passed in, which does not
    // yet count as beyond it. At 11 the stress is held there and the flag is set.
    EXPECT_NEAR(en.SigS(1.15, -10, 10, 0, nullptr, &beyond), -540000 / 1.15, 0.01);
    EXPECT_EQ(beyond, 0);
    // Under this code the modulus is not divided by the factor, so yielding starts at 500000 /
    // 1.15 / 2e8 = 2.174 per mille rather than 2.5.
    const double ey = 1000 * 500000 / 1.15 / 2e8;
    EXPECT_NEAR(en.SigS(1.15, -ey, 10, 0, nullptr, nullptr), -500000 / 1.15, 0.01);
    EXPECT_NEAR(en.SigS(1.15, 11, 10, 0, nullptr, &beyond), 540000 / 1.15, 0.01);
    EXPECT_EQ(beyond, 1);
    // Curve 2 is capped at the factored yield strength and reports no strain as beyond the limit,
    // even at 20 against a limit of 10.
    en.SetCurve(2);
    for (double t : {-20.0, -3.0, 0.5, 3.0, 20.0}) {
        EXPECT_LE(std::fabs(en.SigS(1.15, t, 10, 0, nullptr, &beyond)), 500000 / 1.15 + 1e-6);
        EXPECT_EQ(beyond, 0);
    }
    en.SetCurve(9);
    EXPECT_DOUBLE_EQ(en.SigS(1.15, 1, 10, 0, nullptr, nullptr), 0.0);
    EXPECT_EQ(CReinfMatPar(1, "", 500, 2, 1, 540, s).GetEpssu(), 0.02);
    EXPECT_EQ(CPrestMatPar(1, "", 1640, 2, 1, 1860, s).GetEpssu(), 0.02);

    s->SetConcrCode(104);
    CPrestMatPar p(1, "fpu", 1760, s);
    EXPECT_DOUBLE_EQ(p.GetEsk(), 2e8);
    // A cable carries no compression, so zero and negative strains give no stress.
    for (double t : {0.0, -1.0, -20.0})
        EXPECT_DOUBLE_EQ(p.SigS(1.15, t, 35, 0, nullptr), 0.0);
    // The elastic stress is not divided by the 1.15 passed in.
    EXPECT_NEAR(p.SigS(1.15, 1.0, 35, 0, nullptr), 2e8 / 1000, 1e-9);
}

TEST_F(MatParTest, StructuralSteelGradesAndLaw)
{
    // The thickness limits belong to the thinner range: 16 mm keeps 355 and 16.5 drops to 345.
    // Names that match no grade return the strength set by SetFy, whatever the thickness.
    struct Row {
        const char* name;
        double t, fy;
    } rows[] = {
        {"S355", 16, 355000},    {"S355", 16.5, 345000}, {"S355", 40, 345000}, {"S355", 300, 275000},
        {"S355N", 180, 295000},  {"ST44", 30, 265000},   {"X99", 300, 355000}, {"S3", 300, 355000},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.name) + " at " + std::to_string(r.t));
        CSteelMatPar s(1, r.name);
        s.SetFy(355000);
        EXPECT_DOUBLE_EQ(s.GetFy(r.t), r.fy);
    }
    CSteelMatPar law(1, "S355", 355000, 2.1e8, 0.012);
    EXPECT_NEAR(law.SigS(0.001), 210000, 1e-6);
    EXPECT_NEAR(law.SigS(-0.01), -355000, 1e-6);
    // Twice the ultimate strain of 0.012 gives twice the yield strength: the stress grows with the
    // strain here as well.
    EXPECT_NEAR(law.SigS(0.024), 710000, 1e-6);
    EXPECT_NEAR(law.SigS(-0.024), -710000, 1e-6);
    CSteelMatPar grade(1, 10201, "S235");
    EXPECT_DOUBLE_EQ(grade.GetFy(), 235000);
    EXPECT_DOUBLE_EQ(grade.GetFb(), 360000);
    // A number that matches no grade ends at 235 MPa too, not at zero.
    EXPECT_DOUBLE_EQ(CSteelMatPar(1, 99999, "").GetFy(), 235000);
}

TEST_F(MatParTest, DesignSetIndexRules)
{
    // The two constructors start from different factors, so a set made by name cannot stand in for
    // a default one.
    CConcrDesPar byName(1, "x");
    CConcrDesPar byDefault;
    EXPECT_DOUBLE_EQ(byName.GetGamma(2, 0), 1.2);
    EXPECT_DOUBLE_EQ(byDefault.GetGamma(2, 0), 1.0);
    EXPECT_EQ(byDefault.GetNo(), 1);
    // Setting the factor for limit state 1 leaves the one at its second index unchanged.
    byName.SetGammaULS(1.5);
    EXPECT_DOUBLE_EQ(byName.GetGamma(1, 1), 1.2);
    EXPECT_DOUBLE_EQ(byName.GetGamma(4, 0), -1.0);
    EXPECT_DOUBLE_EQ(byName.GetEpslim(4), -1.0);
    EXPECT_DOUBLE_EQ(byName.GetEpslim(1), 0.0035);
    CReinfDesPar r;
    r.SetGammaULS(1.15);
    EXPECT_DOUBLE_EQ(r.GetGamma(1, 1), 1.05);
    EXPECT_DOUBLE_EQ(r.GetGamma(4, 0), -1.0);
    // Outside its range the reinforcement set answers 0 for a limit strain, where the concrete set
    // answers -1; callers must test for the right one.
    EXPECT_DOUBLE_EQ(r.GetEpslim(0), 0.0);
    EXPECT_DOUBLE_EQ(r.GetEpslim(4), 0.0);
    CSteelDesPar st(1);
    EXPECT_DOUBLE_EQ(st.GetGamma(0), -1.0);
    EXPECT_DOUBLE_EQ(st.GetGamma(5), -1.0);
    CSectDesPar sect;
    sect.SetInclTol(1);
    EXPECT_DOUBLE_EQ(sect.GetEccFX(), 1.0);
    sect.SetMinTol(0.05);
    EXPECT_EQ(sect.GetAddMomCode(), 0);
    EXPECT_DOUBLE_EQ(sect.GetEccFY(), 0.05);
    for (int cls : {0, 2, 4}) {
        sect.SetSafClass(cls);
        EXPECT_DOUBLE_EQ(sect.GetGammaN(), cls == 2 ? 1.1 : 1.0);
    }
}

}  // namespace

// The C45/55 set under NS-EN 1992-1-1, 8 points to 1.5 x 3.5 per mille: by hand the stress is
// fck (1 - (1 - eps/2)^2) on the parabola, fck on the plateau and grows with the strain beyond
// the ultimate strain (45 x 5.25 / 3.5 = 67.5).
TEST_F(MatParTest, StrainStressTableListsTheLawWithoutFactors)
{
    // Eight points make seven steps of 5.25 / 7 = 0.75 per mille. At the first, 45 x (1 - 0.625²)
    // = 27.42 MPa.
    CConcrMatPar c(2, "B45 (C45/55)", 45.0, 0, 2400.0, Project(105));
    std::string text;
    ASSERT_EQ(c.ListStrainStress(1, 8, text), 1);
    const std::string head = "\nCONCRETE MATERIAL STRESS-STRAIN RELATIONSHIP\n\n"
                             "MATERIAL NO:     2\n       NAME: \"B45 (C45/55)\"\n"
                             "CUBE STRENGTH:  55.0 MPa\n\n"
                             "\n      STRAIN      STRESS\n      [o/oo]       [MPa]\n" +
                             std::string(42, '-') + "\n";
    // The heading is asserted first because the comparison below cuts the text at its length. The
    // minus sign of the zero strain is part of the expected listing.
    ASSERT_EQ(text.substr(0, head.size()), head);
    EXPECT_EQ(text.substr(head.size()), "      -0.000       0.000\n"
                                        "      -0.750     -27.422\n"
                                        "      -1.500     -42.188\n"
                                        "      -2.250     -45.000\n"
                                        "      -3.000     -45.000\n"
                                        "      -3.750     -48.214\n"
                                        "      -4.500     -57.857\n"
                                        "      -5.250     -67.500\n");

    // Codes with a line of their own name it; AASHTO gives f'c instead of the cube strength.
    CConcrMatPar ns(3, "B35", 35.0, 0, 2400.0, Project(101));
    // Emptied so that the searches below can match nothing but the new listing.
    text.clear();
    ASSERT_EQ(ns.ListStrainStress(1, 200, text), 1);
    EXPECT_NE(text.find("DESIGN CODE: NS 3473 - 5TH EDITION\n\nMATERIAL NO:     3\n"), std::string::npos);
    EXPECT_NE(text.find("CUBE STRENGTH:  35.0 MPa\n"), std::string::npos);
    // 43 skips the 42 dashes and their line break, leaving one line per point.
    const std::string rows = text.substr(text.find(std::string(42, '-')) + 43);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 200);
    CConcrMatPar us(4, "f'c 40", 40.0, 0, 2400.0, Project(106));
    text.clear();
    ASSERT_EQ(us.ListStrainStress(1, 2, text), 1);
    EXPECT_NE(text.find("DESIGN CODE: AASHTO LRFD 2012\n\nMATERIAL NO:     4\n"), std::string::npos);
    EXPECT_NE(text.find("COMPRESSIVE STRENGTH: f'c= 40.0 MPa\n\n"), std::string::npos);
}

// Fewer than two points leave no step to divide by, and a set without a project has no code: in
// both cases nothing is written and the result is 0.
TEST_F(MatParTest, StrainStressTableRefusesWhatItCannotList)
{
    CConcrMatPar c(2, "B45", 45.0, 0, 2400.0, Project(105));
    for (int points : {1, 0, -3}) {
        // Text already in the string shows that a refusal leaves it untouched rather than emptying
        // it.
        std::string text = "kept";
        EXPECT_EQ(c.ListStrainStress(1, points, text), 0) << points;
        EXPECT_EQ(text, "kept");
    }
    CConcrMatPar lone;
    std::string text;
    EXPECT_EQ(lone.ListStrainStress(1, 8, text), 0);
    EXPECT_EQ(text, "");
}
