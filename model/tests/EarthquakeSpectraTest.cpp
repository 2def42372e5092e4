// Earthquake spectra: pseudo-velocities of the code spectrum and of point spectra against hand
// formulas, the damping corrections, the predefined spectra's types and the listing.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "model/EarthquakeSpectra.h"
#include "platform/MathConst.h"
#include "tests/support/TestPaths.h"

namespace {

using vx::kTwoPi;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// NS-EN 1998-1, ground B (S 1.25, TB 0.1, TC 0.3, TD 1.5; vertical TC 0.2, TD 1.2), q 1.5: the
// factor 2.5/q·S on the plateau, ·TC/T after it, ·TC·TD/T² beyond TD and never below 0.2; the
// pseudo-velocity is the factor over ω.
TEST(EarthquakeSpectra, CodeSpectrumGivesItsFactorOverOmega) {
    CEarthquakeSpectra s(1, 0, "Code");
    s.SetCodeData(0, 1.0);
    s.SetCodeData(1, 2.0);
    s.SetCodeData(2, 1.5);
    struct Row {
        double T, horizontalFactor, pv;
    } rows[] = {
        {0.2, 2.5 / 1.5 * 1.25, 0.066315},
        {1.0, 2.5 / 1.5 * 1.25 * 0.3 / 1.0, 0.099472},
        {3.0, 0.2, 0.095493},  // 2.0833·0.3·1.5/9 = 0.104 is below the floor
        {0.05, (0.05 / 0.1 * (2.5 / 1.5 - 2.0 / 3.0) + 2.0 / 3.0) * 1.25, -1},
        {0.3, 2.5 / 1.5 * 1.25, -1},  // TC itself is on the plateau
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.T);
        const double f = 1.0 / r.T, omega = kTwoPi * f;
        double h = 0, v = 0;
        ASSERT_EQ(s.CalcPseudoVelocity(f, 5.0, &h, &v), 1);
        EXPECT_NEAR(h, r.horizontalFactor / omega, 1e-12);
        if (r.pv > 0) {
            EXPECT_NEAR(h, r.pv, 1e-6);
        }
    }
    double h = 0, v = 0;
    ASSERT_EQ(s.CalcPseudoVelocity(1.0, 5.0, &h, &v), 1);
    EXPECT_NEAR(v * kTwoPi, 2.5 / 1.5 * 1.25 * 0.2, 1e-12);  // vertical factor 0.41667
    EXPECT_NEAR(v, 0.066315, 1e-6);
    // Another code gives nothing and says so.
    s.SetCodeData(0, 2.0);
    EXPECT_EQ(s.CalcPseudoVelocity(1.0, 5.0, &h, &v), -1);
    EXPECT_EQ(h, 0.0);
    EXPECT_EQ(v, 0.0);
}

TEST(EarthquakeSpectra, DampingCorrections) {
    CEarthquakeSpectra s(1, 2, "P");
    struct Row {
        int method;
        double xi, eta;
    } rows[] = {
        {0, 2.0, 1.0},
        {1, 2.0, 1.4828 - 0.3 * std::log(2.0)},  // 1.2749
        {2, 10.0, std::sqrt(10.0 / 15.0)},        // 0.81650
        {2, 100.0, 0.55},                         // the floor
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.method);
        s.SetDampCorrMethod(r.method);
        EXPECT_NEAR(s.DampingFactor(r.xi), r.eta, 1e-12);
    }
    EXPECT_NEAR(rows[1].eta, 1.2749, 1e-4);
    EXPECT_NEAR(rows[2].eta, 0.81650, 1e-5);
    // The ELOCS factor has no value at no damping: no pseudo-velocity either.
    s.SetDampCorrMethod(1);
    s.SetPoint(1, 0, 0.1, 0.5);
    s.SetPoint(1, 1, 100.0, 0.5);
    double h = 1, v = 1;
    EXPECT_EQ(s.CalcPseudoVelocity(1.0, 0.0, &h, &v), -1);
    EXPECT_EQ(h, 0.0);
}

// Points: log-log between two points, ∝ f below the first, ∝ 1/f from the last on; accelerations
// over ω, displacements times ω; the vertical list where there is one.
TEST(EarthquakeSpectra, PointSpectraInterpolateAndConvert) {
    CEarthquakeSpectra s(1, 2, "P");
    s.SetPoint(1, 0, 1.0, 0.2);
    s.SetPoint(1, 1, 10.0, 0.8);
    struct Row {
        double f, pv;
    } rows[] = {
        {1.0, 0.2},
        {10.0, 0.8},
        {std::sqrt(10.0), 0.4},  // halfway on both logarithms
        {0.5, 0.1},
        {20.0, 0.4},
    };
    for (int type : {1, 2, 3}) {
        s.SetType(type);
        for (const Row& r : rows) {
            SCOPED_TRACE(std::to_string(type) + " at " + std::to_string(r.f));
            const double omega = kTwoPi * r.f;
            double h = 0, v = 0;
            ASSERT_EQ(s.CalcPseudoVelocity(r.f, 5.0, &h, &v), 1);
            const double want = type == 1 ? r.pv / omega : type == 3 ? r.pv * omega : r.pv;
            EXPECT_NEAR(h, want, 1e-12 * (1 + want));
            EXPECT_EQ(v, h) << "no vertical list";
        }
    }
    s.SetType(2);
    s.SetPoint(2, 0, 0.5, 0.3);
    double h = 0, v = 0;
    s.CalcPseudoVelocity(0.5, 5.0, &h, &v);
    EXPECT_NEAR(v, 0.3, 1e-12);
    EXPECT_NEAR(h, 0.1, 1e-12);
}

// The predefined spectra list pseudo-velocities (kind 0 is the built-in curve point for point) but
// kind 20, which lists accelerations.
TEST(EarthquakeSpectra, PredefinedKindsAreTypedByWhatTheyList) {
    for (int kind : {0, 1, 2, 3, 4, 5, 6, 20}) {
        SCOPED_TRACE(kind);
        CEarthquakeSpectra s;
        ASSERT_EQ(s.MakeSpectra(kind), 1);
        EXPECT_EQ(s.GetType(), kind == 20 ? 1 : 2);
    }
    CEarthquakeSpectra s;
    s.MakeSpectra(0);
    struct Row {
        double f, pv;
    } rows[] = {{0.1, 0.1118}, {1.0, 0.724}, {50.0, 0.04 * 39.811 / 50.0}};
    for (const Row& r : rows) {
        double h = 0, v = 0;
        s.CalcPseudoVelocity(r.f, 5.0, &h, &v);
        EXPECT_NEAR(h, r.pv, 1e-12) << r.f;
    }
    CEarthquakeSpectra unchanged(3, 1, "Mine");
    EXPECT_EQ(unchanged.MakeSpectra(7), 0);
    EXPECT_EQ(unchanged.GetName(), "Mine");
}

TEST(EarthquakeSpectra, ListingsEqualGoldenText) {
    CEarthquakeSpectra code(1, 0, "Code B");
    code.SetCodeData(0, 1.0);
    code.SetCodeData(1, 2.0);
    code.SetCodeData(2, 1.5);
    CEarthquakeSpectra points(2, 1, "Two arrays");
    points.SetNormalization(9.81);
    points.SetDampCorrMethod(1);
    points.SetDampening(2.0);
    const double f[4] = {0.5, 2.0, 8.0, 30.0}, a[4] = {1.0, 3.0, 2.5, 0.8};
    for (int i = 0; i < 4; ++i) points.SetPoint(1, i, f[i], a[i]);
    for (int i = 0; i < 3; ++i) points.SetPoint(2, i, f[i], 0.5 * a[i]);
    struct Row {
        const CEarthquakeSpectra* spectrum;
        const char* golden;
    } rows[] = {{&code, "spectrum-code.txt"}, {&points, "spectrum-points.txt"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.golden);
        std::string text = "kept";
        EXPECT_EQ(r.spectrum->ListSpectra(&text, 1, 1), 1);
        const std::string path = std::string(VEXA_TEST_DATA) + "/golden/" + r.golden;
        EXPECT_EQ(text, "kept" + ReadFile(path));
    }
}

}  // namespace
