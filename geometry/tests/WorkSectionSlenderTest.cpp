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
#include "geometry/WorkSection.h"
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

}  // namespace
