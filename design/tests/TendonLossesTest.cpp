// The force along a tendon: friction and wobble, wedge draw-in and transmission, creep, shrinkage
// and relaxation, elongations, the element results and the loss tables. Models are made by command
// text on a new project, as a user makes them.
//
// Oracles: P0 e^-(k s + mu theta) for friction; the work of the draw-in spread over the tendon when
// there is no friction (W / L); the straight lines of transmission and relaxation; the rectangle
// sums of the elongation written out here; the rows of the straight tendon worked by hand:
//   P01 = 1000 mm2 x 1860 MPa x 75 % = 1395 kN; W = 6 mm x 195000 MPa x 1000 mm2 = 1170 kN m;
//   (1 - e^-ka)^2 / k = W / P01 gives a = 20.909 m, so the last point the draw-in reaches is the
//   one at 20.5 m; the draw-in leaves P01 e^(ks - 2ka), so it takes P01 (e^-ks - e^(ks - 2ka)):
//   at s = 0: wedge 1395 (1 - e^-0.083637) = 111.928, creep 0.3 x 195 = 58.5, shrinkage 0.2 x 195
//   = 39.0, relaxation at 1283.072 / 1860 = 68.98 % is (68.98 - 55) x 2.5 / 15 = 2.330 % = 29.901,
//   leaving 1155.671 kN, 17.16 % below P01; at s = 20 m the wedge takes 4.866 kN.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "design/Tendon.h"
#include "design/TendonElemRes.h"
#include "platform/Format.h"
#include "tests/support/CommandFixture.h"
#include "tests/support/DenseOracle.h"

namespace {

// Ten elements of 5 m along X; tendon 1 straight on the axis from element 1 to 10.
const char* const kStraight = "MPREST, 1, 1860, 195000\r\n"
                              "NODE, 1, 11, 1, 0, 0, 0, 5\r\n"
                              "ELEM, 1, 10, 1, 1, 2, 1\r\n"
                              "TENDON, 1, POST, 1, 1, 1000, , , \"Straight\"\r\n"
                              "TENGEO, 1, BYELEM, 0, RELCOG\r\n"
                              "TENGEON, 1, 4, 1, 10, 1, 0, 0\r\n";

// Two elements of 10 m along X, nodes 21 to 23; tendon 2 sags 0.4 m with horizontal tangents at
// both ends and at the middle, stressed equally from both ends, no draw-in.
const char* const kCurved = "MPREST, 1, 1860, 195000\r\n"
                            "NODE, 21, 23, 1, 0, 100, 0, 10\r\n"
                            "ELEM, 21, 22, 1, 21, 22, 1\r\n"
                            "TENDON, 2, POST, 1, 1, 1000\r\n"
                            "TENGEO, 2, BYELEM, 0, RELCOG\r\n"
                            "TENGEON, 2, 2, 21, 21, 1, 0, -0.4\r\n"
                            "TENGEON, 2, 2, 22, 22, 1, -0.4, 0\r\n"
                            "TENLOSS, 2, 0.19, 0.002, 0\r\n"
                            "TENSTRESS, 2, 75, 75, 1\r\n";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find("\r\n", at);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return out;
}

bool HasLine(const std::string& text, const std::string& line) {
    for (const std::string& l : Lines(text))
        if (l == line) return true;
    return false;
}

class TendonLossesTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        m_model->SetConcrCode(101);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
    }
    CTendon* T(int no) const { return m_model->GetTendonPtr(no); }
    // The table of a listing kind after an update with the loss code.
    std::string Table(int no, int lossCode, int kind) {
        EXPECT_EQ(T(no)->Update(m_model.get(), 0, lossCode), 1);
        std::string text;
        EXPECT_EQ(T(no)->CalcTendonLossesByVector(&text, m_model.get(), kind), 1);
        return text;
    }
    // The force of one tendon at x/L of an element.
    double Force(int no, int element, double x) const {
        const CTendonElemRes* r = T(no)->GetTendonElemResPtr(element);
        EXPECT_NE(r, nullptr) << element;
        return r ? r->CalcTendonForce(x) : -1.0;
    }
};

// The hand-worked rows of the straight tendon, the draw-in length and the elongation.
TEST_F(TendonLossesTest, StraightTendonGivesTheHandWorkedLossRows) {
    ASSERT_EQ(Run(kStraight), 0) << m_messages;
    ASSERT_EQ(Run("TENLOSS, 1, 0.19, 0.002, 6, -0.2, -0.3, 55, 70, 2.5\r\nTENSTRESS, 1, 75, 0, 1\r\n"), 0)
        << m_messages;

    const std::string starts = Table(1, 111, 1102);
    EXPECT_EQ(T(1)->GetEnd1Active(), 1);
    EXPECT_EQ(T(1)->GetEnd2Active(), 0);
    const std::vector<std::string> rows = {
        "    1  0.000      0.000   1155.671       39.0     58.500     29.901    111.928      17.16",
        "    5  0.000     20.000   1200.548       39.0     58.500     37.387      4.866      13.94",
        "    6  0.000     25.000   1193.322       39.0     58.500     36.143      0.000      14.46",
    };
    for (const std::string& row : rows) EXPECT_TRUE(HasLine(starts, row)) << row << "\nin:\n" << starts;
    // Kind 1102 lists the element starts only: ten rows below the two heading lines.
    const std::vector<std::string> lines = Lines(starts);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[2], "El.No.    X/L  SumCurLen   SumForce  Shrinkage      Creep      Relax      Wedge   sum loss");
    EXPECT_EQ(lines[3], "                     [m]       [kN]       [kN]       [kN]       [kN]       [kN]        [%]");
    EXPECT_EQ(lines.size(), 2u + 2u + 10u);

    // Kind 1109: every point; the draw-in reaches the point at 20.5 m and no further.
    const std::string all = Table(1, 111, 1109);
    EXPECT_EQ(Lines(all).back(),
              "   10  1.000     50.000   1137.688       39.0     58.500     27.060      0.000      18.45");
    double lastDrawnIn = -1.0;
    for (const std::string& l : Lines(all)) {
        int element = 0;
        double x = 0, s = -1, force = 0, shrinkage = 0, creep = 0, relax = 0, wedge = 0;
        std::istringstream(l) >> element >> x >> s >> force >> shrinkage >> creep >> relax >> wedge;
        if (element > 0 && wedge > 0.0) lastDrawnIn = std::max(lastDrawnIn, s);
    }
    EXPECT_DOUBLE_EQ(lastDrawnIn, 20.5) << all;

    // Elongation: the friction force at the end of each 0.5 m chord, P01 e^-0.001 j for j = 1..100,
    // strained by 1000 / (A Ep) per kN (1e-3 mm).
    double sum = 0.0;
    for (int j = 1; j <= 100; ++j) sum += 1395.0 * std::exp(-0.001 * j) * 0.5;
    const double elongation = sum * 1000.0 / (1000.0 * 195000.0) * 1000.0;
    EXPECT_NEAR(elongation, 340.219, 5e-4);
    EXPECT_NEAR(T(1)->GetElongation1() * 1000.0, elongation, 1e-9);
    EXPECT_EQ(T(1)->GetElongation2(), 0.0);
    std::string text;
    ASSERT_EQ(T(1)->CalcTendonLossesByVector(&text, m_model.get(), 1110), 1);
    EXPECT_EQ(text,
              "Elongation end 1:                  340.219 [mm]\r\nElongation end 2:                    0.000 [mm]\r\n");

    // Before anchor and long-term losses the far end holds P01 e^-(0.002 x 50).
    ASSERT_EQ(Run("TENLOSS, 1, , , 0\r\n"), 0);
    ASSERT_EQ(T(1)->Update(m_model.get(), 0, 0), 1);
    EXPECT_NEAR(Force(1, 10, 1.0), 1395.0 * std::exp(-0.1), 1e-9);
    EXPECT_NEAR(Force(1, 10, 1.0), 1262.248, 5e-4);
}

// Both ends stressed equally: symmetric force, lowest at the middle; the elongations by stressing
// order; then end 1 alone.
TEST_F(TendonLossesTest, CurvedTendonStressedFromBothEnds) {
    ASSERT_EQ(Run(kCurved), 0) << m_messages;
    const std::string geometry = Table(2, 0, 1103);
    EXPECT_TRUE(HasLine(geometry, "Total length ten. geom. objects:    20.000")) << geometry;
    EXPECT_TRUE(HasLine(geometry, "Total length along elements:        20.000")) << geometry;
    EXPECT_TRUE(HasLine(geometry, "Total length along tendon:          20.019")) << geometry;
    EXPECT_TRUE(HasLine(geometry, "Elongation end 1:                  137.449 [mm]")) << geometry;
    EXPECT_TRUE(HasLine(geometry, "Elongation end 2:                    3.060 [mm]")) << geometry;
    // The last row holds the sums over the whole tendon: length and angle.
    const std::vector<std::string> lines = Lines(geometry);
    EXPECT_EQ(lines[lines.size() - 6].substr(0, 32), "   22  1.000    20.019     0.214") << geometry;

    // From end 1 the middle point has the angles of element 21 only; the angle between the last
    // chord of element 21 and the first of element 22 counts from the second point of element 22.
    EXPECT_NEAR(Force(2, 21, 0.0), 1395.0, 1e-9);
    EXPECT_NEAR(Force(2, 22, 1.0), 1395.0, 1e-9);
    EXPECT_NEAR(Force(2, 21, 1.0), 1342.672, 5e-4);
    EXPECT_NEAR(Force(2, 22, 0.0), Force(2, 21, 1.0), 1e-9);
    EXPECT_LT(Force(2, 21, 0.9), Force(2, 21, 0.8));
    EXPECT_GT(Force(2, 22, 0.2), Force(2, 22, 0.1));

    // End 2 first: end 2 stretches over the whole length; the sum stays.
    const double sum = T(2)->GetElongation1() + T(2)->GetElongation2();
    ASSERT_EQ(Run("TENSTRESS, 2, 75, 75, 2\r\n"), 0);
    ASSERT_EQ(T(2)->Update(m_model.get(), 0, 0), 1);
    EXPECT_NEAR(T(2)->GetElongation1() + T(2)->GetElongation2(), sum, 1e-12);
    EXPECT_GT(T(2)->GetElongation2(), 0.13);
    EXPECT_LT(T(2)->GetElongation1(), 0.004);

    // From end 1 only the far end holds P01 e^-(k S + mu T).
    ASSERT_EQ(Run("TENSTRESS, 2, 75, 0, 1\r\n"), 0);
    ASSERT_EQ(T(2)->Update(m_model.get(), 0, 0), 1);
    EXPECT_NEAR(Force(2, 22, 1.0), 1286.818, 5e-4);
    // That is P01 e^-(k S + mu T) with the sums S = 20.0190 m and T = 0.214125 rad.
    EXPECT_NEAR(Force(2, 22, 1.0), 1395.0 * std::exp(-(0.002 * 20.0190 + 0.19 * 0.214125)), 2e-3);
    EXPECT_EQ(T(2)->GetElongation2(), 0.0);
}

// A 40 m beam of eight 5 m elements with a parabolic tendon sagging 0.7 m at mid-span (two rows of
// type 5: C = 1 ends the first at the bottom with a horizontal tangent, C = 0 starts the second
// there), 3000 mm2 stressed to 75 % of 1860 MPa (P0 = 4185 kN), mu 0.2, k 0.005 1/m, 6 mm draw-in.
// The oracle below is the continuous one, sharing nothing with the program but the input: the
// parabola y = -0.7 (1 - ((x - 20) / 20)^2), its arc length s(x) and the angle its tangent has
// turned, theta(x); friction g = k s + mu theta; the draw-in zone a where the work of the force
// diagram it takes, the integral of P0 (e^-g - e^(g - 2 g(a))) ds from 0 to a, equals the work of
// the draw-in, delta Ep Ap = 6 mm x 195000 MPa x 3000 mm2 = 3510 kN m. Within the zone the force is
// P0 e^(g - 2 g(a)), beyond it P0 e^-g. The program sums chords of 0.5 m and takes the angle from
// its second chord on, which lags theta by one chord (0.5 m / R = 0.0018 rad with R = 286 m): the
// forces agree within 0.1 %.
class DrawInOracle {
public:
    static constexpr double kP0 = 4185.0, kK = 0.005, kMu = 0.2, kW = 0.006 * 195000.0 * 3000.0 * 1e-3;
    DrawInOracle() {
        double lo = 1.0, hi = 39.0;
        for (int i = 0; i < 60; ++i) (Work(0.5 * (lo + hi)) < kW ? lo : hi) = 0.5 * (lo + hi);
        m_a = 0.5 * (lo + hi);
    }
    // The zone as a length along the tendon, and the force at x (m along the beam).
    double ZoneLength() const { return ArcLength(m_a); }
    double Force(double x) const { return x < m_a ? kP0 * std::exp(G(x) - 2.0 * G(m_a)) : kP0 * std::exp(-G(x)); }

private:
    static double Slope(double x) { return 0.7 * 2.0 * (x - 20.0) / 400.0; }
    static double ArcLength(double x) {
        return vx::oracle::Simpson(0.0, x, [](double t) { return std::hypot(1.0, Slope(t)); });
    }
    static double G(double x) {
        return kK * ArcLength(x) + kMu * std::fabs(std::atan(Slope(0.0)) - std::atan(Slope(x)));
    }
    static double Work(double a) {
        const double ga = G(a);
        return kP0 * vx::oracle::Simpson(0.0, a, [ga](double x) {
                   return (std::exp(-G(x)) - std::exp(G(x) - 2.0 * ga)) * std::hypot(1.0, Slope(x));
               });
    }
    double m_a = 0.0;
};

// The rows of a loss table (kind 1109): curve length and wedge loss of every point.
struct LossRow {
    int element;
    double x, s, force, wedge;
};
std::vector<LossRow> LossRows(const std::string& table) {
    std::vector<LossRow> rows;
    for (const std::string& l : Lines(table)) {
        LossRow r{};
        double shrinkage = 0, creep = 0, relax = 0;
        if (std::istringstream(l) >> r.element >> r.x >> r.s >> r.force >> shrinkage >> creep >> relax >> r.wedge)
            rows.push_back(r);
    }
    return rows;
}

TEST_F(TendonLossesTest, ParabolicTendonOfFortyMetresAfterFrictionAndDrawIn) {
    ASSERT_EQ(Run("MPREST, 1, 1860, 195000\r\n"
                  "NODE, 41, 49, 1, 0, 300, 0, 5\r\nELEM, 41, 48, 1, 41, 42, 1\r\n"
                  "TENDON, 4, POST, 1, 1, 3000\r\nTENGEO, 4, BYELEM, 0, RELCOG\r\n"
                  "TENGEON, 4, 5, 41, 44, 1, 0, -0.7, 1\r\nTENGEON, 4, 5, 45, 48, 1, -0.7, 0, 0\r\n"
                  "TENLOSS, 4, 0.2, 0.005, 6, 0, 0, 0, 0, 0\r\nTENSTRESS, 4, 75, 0, 1\r\n"),
              0)
        << m_messages;
    const DrawInOracle oracle;
    EXPECT_NEAR(oracle.ZoneLength(), 12.572, 1e-3);
    const std::vector<LossRow> rows = LossRows(Table(4, 0, 1109));
    ASSERT_EQ(rows.size(), 88u);
    // The zone ends between the last point that loses and the next; the points 0.5 m apart.
    double lastLosing = -1.0, firstKept = 1e9;
    for (const LossRow& r : rows) {
        if (r.wedge > 0.0)
            lastLosing = std::max(lastLosing, r.s);
        else
            firstKept = std::min(firstKept, r.s);
    }
    EXPECT_LT(lastLosing, oracle.ZoneLength());
    EXPECT_GE(firstKept, oracle.ZoneLength());
    // The draw-in condition: the area under the listed losses is the work of the draw-in
    // (trapezoids between the points; the last loss before the zone's end is 2.5 kN, so the
    // trapezoid to the next point is within 0.1 % of the area).
    double area = 0.0;
    for (size_t i = 1; i < rows.size(); ++i)
        area += (rows[i].s - rows[i - 1].s) * (rows[i].wedge + rows[i - 1].wedge) / 2.0;
    EXPECT_NEAR(area / DrawInOracle::kW, 1.0, 1e-3) << area;
    for (double x : {0.0, 5.0, 10.0, 12.0, 15.0, 20.0, 30.0, 40.0}) {
        SCOPED_TRACE(vx::Format("x = %.1f m", x));
        const int element = 41 + std::min(7, static_cast<int>(x / 5.0));
        const double xl = (x - 5.0 * (element - 41)) / 5.0;
        EXPECT_NEAR(Force(4, element, xl) / oracle.Force(x), 1.0, 1e-3) << Force(4, element, xl);
    }

    // Stressed from both ends each end's draw-in takes its own work, and each anchor keeps the force
    // of the oracle.
    ASSERT_EQ(Run("TENSTRESS, 4, 75, 75, 1\r\n"), 0) << m_messages;
    const std::vector<LossRow> both = LossRows(Table(4, 0, 1109));
    double area1 = 0.0, area2 = 0.0;
    for (size_t i = 1; i < both.size(); ++i)
        (both[i].s <= 20.1 ? area1 : area2) += (both[i].s - both[i - 1].s) * (both[i].wedge + both[i - 1].wedge) / 2.0;
    EXPECT_NEAR(area1 / DrawInOracle::kW, 1.0, 1e-3);
    EXPECT_NEAR(area2 / DrawInOracle::kW, 1.0, 1e-3);
    EXPECT_NEAR(Force(4, 41, 0.0) / oracle.Force(0.0), 1.0, 1e-3);
    EXPECT_NEAR(Force(4, 48, 1.0) / oracle.Force(0.0), 1.0, 1e-3);
}

// Anchor losses without friction, where they have closed forms: a draw-in longer than the tendon
// spreads its work W over the length; a transmission rises linearly over its length.
TEST_F(TendonLossesTest, AnchorLossesWithoutFriction) {
    ASSERT_EQ(Run(kStraight), 0) << m_messages;
    ASSERT_EQ(Run("TENLOSS, 1, 0, 0, 6\r\nTENSTRESS, 1, 75, 0, 1\r\n"), 0) << m_messages;
    // W = 6 mm x 195000 MPa x 1000 mm2 = 1170 kN m over 50 m.
    const double P01 = 1395.0, W = 0.006 * 195000.0 * 1000.0 * 0.001;
    ASSERT_EQ(T(1)->Update(m_model.get(), 0, 0), 1);
    for (int e : {1, 5, 10})
        for (double x : {0.0, 0.5, 1.0}) {
            SCOPED_TRACE(vx::Format("element %d x/L %.1f", e, x));
            EXPECT_NEAR(Force(1, e, x), P01 - W / 50.0, 1e-9);
        }

    // Pre-tensioned over elements of 2.5 m (points every 0.25 m), transmission 0.5 m from end 1.
    ASSERT_EQ(Run("NODE, 31, 35, 1, 0, 200, 0, 2.5\r\nELEM, 31, 34, 1, 31, 32, 1\r\n"
                  "TENDON, 3, PRE, 1, 1, 1000\r\nTENGEO, 3, BYELEM, 0, RELCOG\r\nTENGEON, 3, 4, 31, 34, 1, 0, 0\r\n"
                  "TENLOSS, 3, 0, 0, 500\r\nTENSTRESS, 3, 75, 0, 1\r\n"),
              0)
        << m_messages;
    ASSERT_EQ(T(3)->Update(m_model.get(), 0, 0), 1);
    const struct {
        int element;
        double x, force;
    } rows[] = {{31, 0.0, 0.0}, {31, 0.1, P01 / 2}, {31, 0.2, P01}, {32, 0.0, P01}, {34, 1.0, P01}};
    for (const auto& r : rows) {
        SCOPED_TRACE(vx::Format("element %d x/L %.1f", r.element, r.x));
        EXPECT_NEAR(Force(3, r.element, r.x), r.force, 1e-9);
    }
}

// The loss code's digits choose the long-term losses: units creep, tens shrinkage, hundreds
// relaxation.
TEST_F(TendonLossesTest, LossCodeDigitsChooseTheLongTermLosses) {
    ASSERT_EQ(Run(kStraight), 0) << m_messages;
    ASSERT_EQ(Run("TENLOSS, 1, 0, 0, 0, -0.2, -0.3, 55, 70, 2.5\r\nTENSTRESS, 1, 75, 0, 1\r\n"), 0) << m_messages;
    // Relaxation of 1395 kN (75 %): (75 - 55) x 2.5 / 15 = 3.333 % = 46.500 kN.
    const struct {
        int code;
        const char* row;
    } rows[] = {
        {0, "    1  0.000      0.000   1395.000        0.0      0.000      0.000      0.000       0.00"},
        {1, "    1  0.000      0.000   1336.500        0.0     58.500      0.000      0.000       4.19"},
        {10, "    1  0.000      0.000   1356.000       39.0      0.000      0.000      0.000       2.80"},
        {100, "    1  0.000      0.000   1348.500        0.0      0.000     46.500      0.000       3.33"},
        {111, "    1  0.000      0.000   1251.000       39.0     58.500     46.500      0.000      10.32"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        EXPECT_TRUE(HasLine(Table(1, r.code, 1102), r.row)) << Table(1, r.code, 1102);
        EXPECT_EQ(T(1)->IsUpdate(0, r.code), 1);
    }
}

// Relaxation: a straight line through 0 at S0 and T1 at S1, continued beyond S1.
TEST(TendonRelaxation, StraightLineFromS0ThroughS1) {
    const struct {
        double s0, s1, t1, level, relax;
    } rows[] = {
        {55, 70, 2.5, 64, 1.5}, {55, 70, 2.5, 50, 0.0}, {55, 70, 2.5, 55, 0.0},
        {55, 70, 2.5, 85, 5.0}, {55, 55, 2.5, 64, 0.0}, {55, 70, 0.0, 64, 0.0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(vx::Format("S0 %g S1 %g T1 %g at %g", r.s0, r.s1, r.t1, r.level));
        CTendon t(1, 0);
        t.SetLossParam(0.2, 0.002, 0.006, 0, 0, r.s0, r.s1, r.t1);
        EXPECT_NEAR(t.CalcRelaxLoss(r.level), r.relax, 1e-12);
    }
}

// The force at any x/L of an element from its points.
TEST(TendonElemRes, ForceIsInterpolatedBetweenPoints) {
    CTendonElemRes full(1), late(2), none(3);
    for (int i = 0; i <= 10; ++i) {
        const double x = i / 10.0;
        const double p = i == 3 ? 900.0 : i == 4 ? 890.0 : 1000.0 - 10.0 * i;
        full.AddSecRes(std::make_unique<CTendonDesSecRes>(x, p, 0, 0, 0, 0, 0, 0));
        if (i >= 3) late.AddSecRes(std::make_unique<CTendonDesSecRes>(x, p, 0, 0, 0, 0, 0, 0));
    }
    const struct {
        const CTendonElemRes* res;
        double x, force;
    } rows[] = {
        {&full, 0.32, 898.0}, {&full, 0.3, 900.0},    {&full, 0.399995, 890.0}, {&late, 0.2995, 900.0},
        {&late, 0.1, 0.0},    {&full, 1.0005, 900.0}, {&full, 1.01, 0.0},       {&none, 0.5, 0.0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.x);
        EXPECT_NEAR(r.res->CalcTendonForce(r.x), r.force, 1e-9);
    }
}

// The element data the element loads read: one row per point, x/L, force and offsets.
TEST_F(TendonLossesTest, ElementDataHoldsThePointsOfTheElement) {
    ASSERT_EQ(Run(kCurved), 0) << m_messages;
    ASSERT_EQ(T(2)->Update(m_model.get(), 0, 0), 1);
    double rows[CTendon::kMaxElemPoints][6];
    int n = 0;
    ASSERT_EQ(T(2)->GetTenElementData(22, &n, rows), 1);
    ASSERT_EQ(n, 11);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        const double t = i / 10.0;
        EXPECT_NEAR(rows[i][0], t, 1e-12);
        EXPECT_NEAR(rows[i][1], Force(2, 22, t), 1e-9);
        EXPECT_NEAR(rows[i][2], 0.0, 1e-12);
        // Type 2 from -0.4 to 0: -0.4 + 0.4 (3 t^2 - 2 t^3).
        EXPECT_NEAR(rows[i][3], -0.4 + 0.4 * (3 * t * t - 2 * t * t * t), 1e-9);
    }
    EXPECT_EQ(T(2)->GetTenElementData(5, &n, rows), 0);
    T(2)->DeleteTenElementData();
    EXPECT_EQ(T(2)->GetTenElementData(22, &n, rows), 0);
}

// A stressed tendon whose force falls to or below zero after the losses keeps no forces: the fault
// names the tendon and the point with what each loss took there. One stressed at neither end has
// force 0 everywhere, long-term losses left out, and a fault that says so. The free ends of a
// pre-tensioned strand hold 0 and are no fault; inside the transmission length the strand loses
// only the share of the shortening its bond has built up.
TEST_F(TendonLossesTest, ForcesAtOrBelowZeroAreNoResult) {
    ASSERT_EQ(Run(kStraight), 0) << m_messages;
    // Wobble typed per 100 m: 1395 e^-(0.5 s) falls below the 97.5 kN creep and shrinkage take at
    // s = 5.3 m; the first point below zero is the one at 5.5 m (element 2, x/L 0.1).
    ASSERT_EQ(Run("TENLOSS, 1, 0.19, 0.5, 0, -0.2, -0.3\r\nTENSTRESS, 1, 75, 0, 1\r\n"), 0) << m_messages;
    EXPECT_EQ(T(1)->Update(m_model.get(), 0, 11), 0);
    EXPECT_TRUE(T(1)->GetElemResList()->empty());
    const double friction = 1395.0 * std::exp(-0.5 * 5.5);
    EXPECT_EQ(T(1)->GetForceFault(),
              vx::Format("Tendon 1: its force after the losses is %.1f kN at 5.500 m from end 1 (element 2, x/L 0.1): "
                         "a tendon cannot push, so its forces are no result. Stressed with 1395.0 kN at end 1 and 0.0 "
                         "kN at end 2, it loses there %.1f kN to friction and wobble, 0.0 kN to the draw-in, 58.5 kN "
                         "to creep, 39.0 kN to shrinkage and 0.0 kN to relaxation. Check the units of its input: "
                         "TENSTRESS in per cent of fsk, TENLOSS friction per radian, wobble per metre, draw-in in mm, "
                         "creep and shrinkage in per mille (shortening negative), relaxation in per cent; and the "
                         "area in mm2 on its TENDON line.",
                         friction - 97.5, 1395.0 - friction));
    // Without the long-term losses the same tendon holds a force everywhere.
    EXPECT_EQ(T(1)->Update(m_model.get(), 0, 0), 1);
    EXPECT_EQ(T(1)->GetForceFault(), "");
    EXPECT_NEAR(Force(1, 10, 1.0), 1395.0 * std::exp(-25.0), 1e-12);

    // Stressed at neither end: 0 everywhere, whatever the loss code.
    ASSERT_EQ(Run("TENSTRESS, 1, 0, 0, 1\r\n"), 0) << m_messages;
    EXPECT_EQ(T(1)->Update(m_model.get(), 0, 111), 1);
    for (int e : {1, 5, 10}) EXPECT_EQ(Force(1, e, 0.5), 0.0) << e;
    EXPECT_EQ(T(1)->GetForceFault(),
              "Tendon 1 is stressed at neither end: its force is 0 along its whole length, so it carries nothing. "
              "Give its jacking stresses in per cent of fsk with TENSTRESS.");

    // Pre-tensioned over elements of 2.5 m, transmission 0.5 m at both ends, creep and shrinkage
    // taking 97.5 kN where the strand is bonded whole.
    ASSERT_EQ(Run("NODE, 31, 35, 1, 0, 200, 0, 2.5\r\nELEM, 31, 34, 1, 31, 32, 1\r\n"
                  "TENDON, 3, PRE, 1, 1, 1000\r\nTENGEO, 3, BYELEM, 0, RELCOG\r\nTENGEON, 3, 4, 31, 34, 1, 0, 0\r\n"
                  "TENLOSS, 3, 0, 0, 500, -0.2, -0.3\r\nTENSTRESS, 3, 75, 75, 1\r\n"),
              0)
        << m_messages;
    EXPECT_EQ(T(3)->Update(m_model.get(), 0, 11), 1);
    EXPECT_EQ(T(3)->GetForceFault(), "");
    const struct {
        int element;
        double x, force;
    } rows[] = {{31, 0.0, 0.0}, {31, 0.1, (1395.0 - 97.5) / 2}, {32, 0.5, 1395.0 - 97.5}, {34, 1.0, 0.0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(vx::Format("element %d x/L %.1f", r.element, r.x));
        EXPECT_NEAR(Force(3, r.element, r.x), r.force, 1e-9);
    }
}

// A tendon by stations 0.2 m above the lower face of a girder 1.6 m deep: the face is found by
// the points SECTFACE marks LOWER. Without them no point of the path can be placed; the forces are
// no result and the fault says which reference is missing and how to give it. A section point
// the section does not have fails the same way. With the face marked the tendon lies 0.2 m above
// the soffit, 0.6 m below the centroid (the nodes).
TEST_F(TendonLossesTest, PointsWhoseReferenceIsMissingAreNoResult) {
    ASSERT_EQ(Run("REFLINE, 1, 1, \"Girder axis\"\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 40, 40, 0\r\n"
                  "RFLVERT, 1, 1, 5, 0, 10, 40, 10, 0\r\n"
                  "XSECT, 1, 0, 3, 30000, 0.2, \"Girder\"\r\nDIM, 1, 0, 600, 1600, 0, 0, 0, 0\r\n"
                  "XSECT, 1, 40, 3, 30000, 0.2, \"Girder\"\r\nDIM, 1, 40, 600, 1600, 0, 0, 0, 0\r\n"
                  "RFLNODE, 1, 9, 1, 1, 0, 40\r\nELEM, 1, 8, 1, 1, 2, 1\r\nMPREST, 1, 1860, 195000\r\n"
                  "TENDON, 2, POST, 1, 1, 1500\r\nTENGEO, 2, BYRFL, 1, RELLOWER, 0\r\n"
                  "TENGEON, 2, 4, 0, 40,, 0.2, 0.2, 0\r\nTENSTRESS, 2, 75, 75, 1\r\n"),
              0)
        << m_messages;
    const struct {
        const char* lines;
        const char* fault;
    } cases[] = {
        {"", "Tendon 2: its point at element 1, x/L 0.0 cannot be placed: its offsets are measured from the section's "
             "lower face (TENGEO relative type 3), and no section point there is marked as that face. Mark the face's "
             "points with SECTFACE (LOWER), or measure the offsets from the centroid (RELCOG). Without it the tendon "
             "would run on past the point, so its forces are no result."},
        {"TENGEO, 2, BYRFL, 1, RELPOINT, 7\r\n",
         "Tendon 2: its point at element 1, x/L 0.0 cannot be placed: its offsets are measured from section point 7 "
         "(TENGEO relative type 5), which the section there does not have. Give a point the section has. Without "
         "it the tendon would run on past the point, so its forces are no result."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        ASSERT_EQ(Run(c.lines), 0) << m_messages;
        EXPECT_EQ(T(2)->Update(m_model.get(), 0, 0), 0);
        EXPECT_TRUE(T(2)->GetElemResList()->empty());
        EXPECT_EQ(T(2)->GetForceFault(), c.fault);
    }
    ASSERT_EQ(Run("TENGEO, 2, BYRFL, 1, RELLOWER, 0\r\n"
                  "SECTFACE, 1, 0, 1, 2, 1, LOWER\r\nSECTFACE, 1, 40, 1, 2, 1, LOWER\r\n"),
              0)
        << m_messages;
    EXPECT_EQ(T(2)->Update(m_model.get(), 0, 0), 1);
    EXPECT_EQ(T(2)->GetForceFault(), "");
    std::string text;
    ASSERT_EQ(T(2)->CalcTendonLossesByVector(&text, m_model.get(), 1103), 1);
    const std::vector<std::string> lines = Lines(text);
    const auto row =
        std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("    1  0.000", 0) == 0; });
    ASSERT_NE(row, lines.end()) << text;
    double x = 0, s = 0, angle = 0, force = 0, cx = 0, cy = 0, cz = 0;
    int element = 0;
    ASSERT_TRUE(std::istringstream(*row) >> element >> x >> s >> angle >> force >> cx >> cy >> cz) << *row;
    EXPECT_NEAR(cz, 10.0 - 0.8 + 0.2, 1e-9) << *row;
}

// Without element geometry, or with N rows of no length, nothing is computed.
TEST_F(TendonLossesTest, NoGeometryNoForces) {
    ASSERT_EQ(Run("NODE, 1, 3, 1, 0, 0, 0, 5\r\nELEM, 1, 2, 1, 1, 2, 1\r\nTENDON, 1\r\nTENDON, 2\r\n"
                  "TENGEO, 2, BYELEM, 0, RELCOG\r\nTENGEON, 2, 4, 7, 9, 1, 0, 0\r\n"),
              0)
        << m_messages;
    for (int no : {1, 2}) {
        SCOPED_TRACE(no);
        std::string text = "old";
        EXPECT_EQ(T(no)->CalcTendonLossesByVector(&text, m_model.get(), 1109), 0);
        EXPECT_EQ(text, "");
        EXPECT_TRUE(T(no)->GetElemResList()->empty());
        EXPECT_EQ(T(no)->Update(m_model.get(), 0, 111), 0);
        EXPECT_EQ(T(no)->IsUpdate(0, 111), 0);
    }
}

}  // namespace
