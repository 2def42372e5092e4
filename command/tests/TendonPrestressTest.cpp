// A tendon as a load case (load type 15): a simply supported beam of 20 m in four elements with a
// group of two straight cables at a constant offset from the centroid, no friction, no draw-in and
// no long-term losses, solved by SOLVE. The cables are the prestress of the closed form: an axial
// force -n P and a moment n P e at every section of a statically determinate beam, which carries
// no reaction from it; the parasitic action alone gives no section forces there. Moments about L
// are positive where gravity sags the beam, so a cable below the centroid gives a negative one.
//   P = 1000 mm2 x 1860 MPa x 50 % = 930 kN per cable; n P = 1860 kN; n P e = 1860 x 0.3 = 558 kNm.
#include <cmath>
#include <string>

#include "command/tests/FrameFixture.h"
#include "design/Tendon.h"
#include "model/MemResBase.h"
#include "model/Model.h"
#include "platform/Format.h"
#include "tests/support/DenseOracle.h"

namespace {

class TendonPrestressTest : public FrameFixture {
protected:
    // The beam, its tendon at offset e (m) and the load case of the tendon with its action.
    void Build(double e, int action) {
        m_model->SetConcrCode(101);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
        const std::string lines[] = {
            "REFLINE, 0, 1, \"Sections\"",
            "SECTINS, 1, 3, 35000, 0.2, 0.8, 1.6",
            "MPREST, 1, 1860, 195000",
            "NODE, 1, 5, 1, 0, 0, 0, 5",
            "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 0, 0",
            "BOUNDINS, 5, 0, 0, 0, 1, 1, 1, 0, 0",
            "ELEM, 1, 4, 1, 1, 2, 1",
            "ELSPINS, 1, 4, 1, 1, 0, 4",
            "DESGINS, 1, 4, 1, 0, 1, 0.5",
            "TENDON, 1, POST, 1, 1, 1000",
            "TENGROUP, 1, 2",
            "TENGEO, 1, BYELEM, 0, RELCOG",
            vx::Format("TENGEON, 1, 4, 1, 4, 1, %g, %g", e, e),
            "TENLOSS, 1, 0, 0, 0",
            "TENSTRESS, 1, 50, 50, 1",
            vx::Format("LOAD, 1, 1, 4, 1, 15, 5, 1, %d, 0, 0, \"Prestress\"", action),
            "LOAD, 2, 1, 4, 1, 3, 3, -10, 0, 0, 0, \"Gravity\"",
        };
        for (const std::string& line : lines) ASSERT_EQ(Run(line), 0) << line << m_messages;
        if (!m_model->GetModelPtr(0))
            m_model->AddModel(std::make_unique<CModel>(0, "All", static_cast<const CElementList*>(nullptr)), 0);
    }
    CMemResBase* Store() { return m_model->GetMemResBasePtr(); }
};

TEST_F(TendonPrestressTest, StraightCablesGiveAxialForceAndMomentAndNoReactions) {
    const struct {
        double e;
        int action;
        double axial, moment;  // at every design section
    } rows[] = {
        {-0.3, 0, -1860.0, -558.0},
        {0.3, 0, -1860.0, 558.0},
        {-0.3, 1, 0.0, 0.0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(vx::Format("offset %g action %d", r.e, r.action));
        m_model = std::make_unique<CStructure>(2);
        Build(r.e, r.action);
        ASSERT_EQ(Run("SOLVE, STATIC"), 0) << m_messages;
        EXPECT_EQ(m_messages, "");
        for (int element = 1; element <= 4; ++element)
            for (double x : {0.0, 0.5, 1.0}) {
                SCOPED_TRACE(vx::Format("element %d x/L %.1f", element, x));
                double f[6] = {};
                int ls = 0, lt = 0;
                ASSERT_NE(Store()->GetForce(1, 1, element, x, ls, lt, f), 0);
                EXPECT_NEAR(f[1], r.axial, 1e-6);
                EXPECT_NEAR(f[3], r.moment, 1e-6);
                for (int i : {0, 2, 4, 5}) EXPECT_NEAR(f[i], 0.0, 1e-6) << i;
            }
        // A cable below the centroid bends the beam against gravity: 10 kN/m down gives q L2 / 8
        // = 500 kNm at mid-span with the opposite sign.
        double g[6] = {};
        int ls = 0, lt = 0;
        ASSERT_NE(Store()->GetForce(1, 2, 2, 1.0, ls, lt, g), 0);
        EXPECT_NEAR(g[3], 500.0, 0.01);  // the section is taken 0.1 mm past mid-span
        for (int node : {1, 5}) {
            double reaction[6] = {};
            ASSERT_EQ(Store()->NodeReactionInBase(0, 0, 0, node, 1, 1, reaction), 1);
            for (double v : reaction) EXPECT_NEAR(v, 0.0, 1e-6) << node;
        }
    }
}

// A sagging cable with friction, stressed from end 1: at a point of the tendon the section cuts
// the chord that starts there, so it carries that point's force along the chord, at the point's
// offset (the 0.1 mm the section is taken past its point moves the moment by 1e-4 FN).
TEST_F(TendonPrestressTest, CurvedCableIsCarriedAlongItsChords) {
    Build(-0.3, 0);
    // Parabolas from 0 down to -0.5 at mid-span and back, horizontal at the middle.
    for (const char* line : {"TENDON, 1, POST, 1, 1, 1000", "TENGROUP, 1, 2", "TENGEO, 1, BYELEM, 0, RELCOG",
                             "TENGEON, 1, 2, 1, 2, 1, 0, -0.5", "TENGEON, 1, 2, 3, 4, 1, -0.5, 0",
                             "TENLOSS, 1, 0.19, 0.002, 0", "TENSTRESS, 1, 50, 0, 1"})
        ASSERT_EQ(Run(line), 0) << line << m_messages;
    ASSERT_EQ(Run("SOLVE, STATIC"), 0) << m_messages;
    const CTendon* tendon = m_model->GetTendonPtr(1);
    ASSERT_NE(tendon, nullptr);
    for (int element = 1; element <= 4; ++element) {
        double rows[CTendon::kMaxElemPoints][6];
        int n = 0;
        ASSERT_EQ(tendon->GetTenElementData(element, &n, rows), 1);
        ASSERT_EQ(n, 11);
        for (int j : {0, 5}) {
            SCOPED_TRACE(vx::Format("element %d point %d", element, j));
            const double h = 0.5, theta = std::atan((rows[j + 1][3] - rows[j][3]) / h);
            const double P = 2 * rows[j][1];
            double f[6] = {};
            int ls = 0, lt = 0;
            ASSERT_NE(Store()->GetForce(1, 1, element, j / 10.0, ls, lt, f), 0);
            EXPECT_NEAR(f[1], -P * std::cos(theta), 1e-6);
            EXPECT_NEAR(f[2], -P * std::sin(theta), 1e-6);
            EXPECT_NEAR(f[3], P * std::cos(theta) * rows[j][3] + 1e-4 * P * std::sin(theta), 1e-6);
        }
    }
    EXPECT_LT(tendon->GetTendonElemResPtr(4)->CalcTendonForce(1.0), 930.0 * std::exp(-0.002 * 20));
    for (int node : {1, 5}) {
        double reaction[6] = {};
        ASSERT_EQ(Store()->NodeReactionInBase(0, 0, 0, node, 1, 1, reaction), 1);
        for (double v : reaction) EXPECT_NEAR(v, 0.0, 1e-6) << node;
    }
}

// A beam continuous over two spans of 35 m (twenty elements of 3.5 m, pinned at node 1, on rollers
// at nodes 11 and 21), with a tendon sagging 0.6 m in each span as a parabola, at the centroid over
// every support; 3000 mm2 at 75 % of 1860 MPa (P0 = 4185 kN) from end 1, mu 0.2, k 0.002, no draw-in
// and no long-term losses. The oracle shares nothing with the program: the force P(x) = P0
// e^-(k s + mu theta) with the arc length s and the angle theta the parabolas turn through (the kink
// over the middle support included), the primary moment M1 = P e of the beam made statically
// determinate by removing the middle support, and the force method: the support's reaction closes
// the deflection there, so the secondary moment over it is M2 = -m(35) (int M1 m dx) / (int m^2 dx),
// m the moment of a unit load at mid-length of the 70 m beam (x / 2, then (70 - x) / 2). With
// constant P it is P f; with the friction it lies between P f of the far end and of P0. The program's elements take shear
// deformation and its tendon the angle from its second chord: within 0.3 %. With the parasitic
// action alone (LOAD value 2 = 1) the section forces are M2 alone, growing linearly from the end
// support; with the whole action M1 is added.
class ContinuousBeamOracle {
public:
    static constexpr double kP0 = 4185.0, kK = 0.002, kMu = 0.2, kSag = 0.6, kSpan = 35.0;
    static double Offset(double x) {
        const double u = std::fmod(x, kSpan);
        return -4.0 * kSag * u * (kSpan - u) / (kSpan * kSpan);
    }
    static double Force(double x) {
        const double slope0 = -4.0 * kSag / kSpan;  // the slope at the start of each span
        const double u = x <= kSpan ? x : x - kSpan;
        const double turned = std::atan(Slope(u)) - std::atan(slope0);
        // Span 1 turns from slope0 to -slope0; the kink over the support back to slope0.
        const double theta = x <= kSpan ? turned : 2.0 * (std::atan(-slope0) - std::atan(slope0)) + turned;
        return kP0 * std::exp(-(kK * ArcLength(x) + kMu * theta));
    }
    static double Primary(double x) { return Force(x) * Offset(x); }
    static double Secondary() {
        const auto m = [](double x) { return x <= kSpan ? x / 2.0 : (2.0 * kSpan - x) / 2.0; };
        const double num = vx::oracle::Simpson(0.0, kSpan, [&](double x) { return Primary(x) * m(x); }) +
                           vx::oracle::Simpson(kSpan, 2.0 * kSpan, [&](double x) { return Primary(x) * m(x); });
        const double den = vx::oracle::Simpson(0.0, 2.0 * kSpan, [&](double x) { return m(x) * m(x); });
        return -m(kSpan) * num / den;
    }

private:
    static double Slope(double u) { return -4.0 * kSag * (kSpan - 2.0 * u) / (kSpan * kSpan); }
    static double ArcLength(double x) {
        const auto ds = [](double t) { return std::hypot(1.0, Slope(std::fmod(t, kSpan))); };
        return x <= kSpan ? vx::oracle::Simpson(0.0, x, ds)
                          : vx::oracle::Simpson(0.0, kSpan, ds) + vx::oracle::Simpson(kSpan, x, ds);
    }
};

TEST_F(TendonPrestressTest, ContinuousBeamTakesTheSecondaryMomentOfItsTendon) {
    const double M2 = ContinuousBeamOracle::Secondary();
    // Constant P would give P f: M2 lies between that of the force at the far end and of P0.
    EXPECT_GT(M2, ContinuousBeamOracle::Force(70.0) * ContinuousBeamOracle::kSag);
    EXPECT_LT(M2, ContinuousBeamOracle::kP0 * ContinuousBeamOracle::kSag);
    for (int action : {0, 1}) {
        SCOPED_TRACE(vx::Format("action %d", action));
        m_model = std::make_unique<CStructure>(2);
        m_model->SetConcrCode(101);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
        const std::string lines[] = {
            "REFLINE, 0, 1, \"Sections\"",
            "SECTINS, 1, 3, 35000, 0.2, 0.8, 2.0",
            "MPREST, 1, 1860, 195000",
            "NODE, 1, 21, 1, 0, 0, 0, 3.5",
            "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 0, 0",
            "BOUNDINS, 11, 0, 0, 0, 1, 1, 1, 0, 0",
            "BOUNDINS, 21, 0, 0, 0, 1, 1, 1, 0, 0",
            "ELEM, 1, 20, 1, 1, 2, 1",
            "ELSPINS, 1, 20, 1, 1, 0, 4",
            "DESGINS, 1, 20, 1, 0, 1, 0.5",
            "TENDON, 1, POST, 1, 1, 3000",
            "TENGEO, 1, BYELEM, 0, RELCOG",
            "TENGEON, 1, 5, 1, 5, 1, 0, -0.6, 1",
            "TENGEON, 1, 5, 6, 10, 1, -0.6, 0, 0",
            "TENGEON, 1, 5, 11, 15, 1, 0, -0.6, 1",
            "TENGEON, 1, 5, 16, 20, 1, -0.6, 0, 0",
            "TENLOSS, 1, 0.2, 0.002, 0, 0, 0, 0, 0, 0",
            "TENSTRESS, 1, 75, 0, 1",
            vx::Format("LOAD, 1, 1, 20, 1, 15, 5, 1, %d, 0, 0, \"Prestress\"", action),
        };
        for (const std::string& line : lines) ASSERT_EQ(Run(line), 0) << line << m_messages;
        if (!m_model->GetModelPtr(0))
            m_model->AddModel(std::make_unique<CModel>(0, "All", static_cast<const CElementList*>(nullptr)), 0);
        ASSERT_EQ(Run("SOLVE, STATIC"), 0) << m_messages;
        EXPECT_EQ(m_messages, "");
        const auto moment = [&](int element, double x) {
            double f[6] = {};
            int ls = 0, lt = 0;
            EXPECT_NE(Store()->GetForce(1, 1, element, x, ls, lt, f), 0);
            return f[3];
        };
        // Over the middle support the tendon lies at the centroid: the moment there is M2 alone.
        EXPECT_NEAR(moment(10, 1.0) / M2, 1.0, 3e-3) << moment(10, 1.0) << " against " << M2;
        EXPECT_NEAR(moment(11, 0.0) / M2, 1.0, 3e-3) << moment(11, 0.0);
        // Mid-span of span 1 (17.5 m): half of M2, and the primary moment with the whole action.
        const double expected = M2 / 2.0 + (action == 0 ? ContinuousBeamOracle::Primary(17.5) : 0.0);
        EXPECT_NEAR(moment(5, 1.0), expected, 3e-3 * M2) << moment(5, 1.0);
    }
}

// A tendon that does not exist (a load line read without checks) loads nothing and the run says so.
TEST_F(TendonPrestressTest, MissingTendonIsNoForce) {
    Build(-0.3, 0);
    ASSERT_EQ(Run("LOAD, 3, 1, 0, 0, 15, 5, 7, 0, 0, 0, \"No such tendon\"", 0), 0) << m_messages;
    EXPECT_NE(Run("SOLVE, STATIC"), 0);
    EXPECT_TRUE(Says("Analysis no. 0 failed.")) << m_messages;
}

}  // namespace
