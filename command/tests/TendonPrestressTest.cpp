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

// A tendon that does not exist (a load line read without checks) loads nothing and the run says so.
TEST_F(TendonPrestressTest, MissingTendonIsNoForce) {
    Build(-0.3, 0);
    ASSERT_EQ(Run("LOAD, 3, 1, 0, 0, 15, 5, 7, 0, 0, 0, \"No such tendon\"", 0), 0) << m_messages;
    EXPECT_NE(Run("SOLVE, STATIC"), 0);
    EXPECT_TRUE(Says("Analysis no. 0 failed.")) << m_messages;
}

}  // namespace
