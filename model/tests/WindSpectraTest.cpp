// Wind spectra: mean speeds, turbulence parameters and normalised spectra of every type against
// values worked by hand from the profile and spectrum formulas, given values, the update rule
// and the listing.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "model/WindSpectra.h"
#include "tests/support/TestPaths.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A negative expected value is not checked.
void ExpectNear(double value, double expected, double relative) {
    if (expected < 0.0) return;
    EXPECT_NEAR(value, expected, std::max(std::fabs(expected) * relative, 5e-6));
}

// Worked by hand: type 1 category 2 (kr 0.19, z0 0.05) at 40 m: V = 26·0.19·ln(800), Iu = 1/ln(800),
// xLu = 300·0.2^(0.67 + 0.05·ln 0.05). Category 0 below zmin = 2 m: z is taken as 2. Type 2 (z0
// 0.05): u* = 26/(2.5·ln 200), f = 0.0001458·sin 62°, V = 2.5·u*·(ln(z/z0) + 34.5·f·z/u*). Type 3:
// Iu = 0.735·√0.005·(40/26)^-0.2. Type 101: V = 26·4^0.19.
TEST(WindSpectra, SpeedsAndParametersFollowTheTypeFormulas) {
    struct Row {
        const char* what;
        int type;
        double roughness, z;
        double V, Iu, Iv, Iw, xLu, xLv, xLw;
    } rows[] = {
        {"type 1 category 2", 1, 2.0, 40.0, 33.022, 0.14960, 0.11220, 0.07480, 129.870, 32.467, 10.822},
        {"type 1 category 0 at 1 m", 1, 0.0, 1.0, 27.050, 0.15379, -1, -1, -1, -1, -1},
        {"type 1 category 0 at 2 m", 1, 0.0, 2.0, 27.050, 0.15379, -1, -1, -1, -1, -1},
        {"type 2", 2, 0.05, 40.0, 33.247, 0.16240, 0.12672, 0.08941, 386.07, -1, -1},
        {"type 2 at 10 m", 2, 0.05, 10.0, 26.111, -1, -1, -1, -1, -1, -1},
        {"type 3", 3, 0.005, 40.0, -1, 0.04768, 0.0, 0.0, 1200.0, 0.0, 0.0},
        {"type 4", 4, 0.005, 40.0, -1, 0.04768, 0.0, 0.0, 1800.0, 0.0, 0.0},
        {"type 101", 101, 0.0, 40.0, 33.835, 0.17, 0.131, 0.091, 1230.0, 410.0, 308.0},
        {"type 101 at 10 m", 101, 0.0, 10.0, 26.0, -1, -1, -1, -1, -1, -1},
        {"type 1 at 0 m", 1, 2.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
        {"type 2 below ground", 2, 0.05, -3.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
        {"type 101 at 0 m", 101, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        CWindSpectra s(1, r.type, "w");
        ExpectNear(s.CalcWindSpeed(26.0, r.roughness, r.z), r.V, 5e-5);
        double p[6];
        s.CalcWindParam(26.0, r.roughness, r.z, &p[0], &p[1], &p[2], &p[3], &p[4], &p[5]);
        const double expected[6] = {r.Iu, r.Iv, r.Iw, r.xLu, r.xLv, r.xLw};
        for (int i = 0; i < 6; ++i) ExpectNear(p[i], expected[i], 5e-5);
    }
}

TEST(WindSpectra, AGivenValueAboveTheThresholdReplacesTheComputedOne) {
    for (int type : {1, 2, 3, 4, 101}) {
        SCOPED_TRACE(type);
        const double roughness = type == 1 ? 2.0 : (type == 2 ? 0.05 : 0.005);
        CWindSpectra s(1, type, "w");
        double computed, iu;
        s.CalcWindParam(26.0, roughness, 40.0, &computed, nullptr, nullptr, nullptr, nullptr, nullptr);
        s.SetTurbIntensity(0.2, 0.0, 0.0);
        s.CalcWindParam(26.0, roughness, 40.0, &iu, nullptr, nullptr, nullptr, nullptr, nullptr);
        EXPECT_DOUBLE_EQ(iu, 0.2);
        s.SetTurbIntensity(1e-5, 0.0, 0.0);
        s.CalcWindParam(26.0, roughness, 40.0, &iu, nullptr, nullptr, nullptr, nullptr, nullptr);
        EXPECT_DOUBLE_EQ(iu, computed);
    }
}

// n·S/(I·V)² worked by hand from the spectrum formulas with the type-1 parameters above
// (fu = n·129.87/33.022, fv = n·32.467/33.022, fw = n·10.822/33.022) and type 2's.
TEST(WindSpectra, NormalisedSpectraFollowTheTypeFormulas) {
    struct Row {
        int type;
        double roughness, n;
        double su, sv, sw;
    } rows[] = {
        {1, 2.0, 0.1, 0.18222, 0.21688, 0.16356},
        {1, 2.0, 1.0, 0.05460, 0.10286, 0.17336},
        {1, 2.0, 10.0, 0.01221, 0.02459, 0.04996},
        {2, 0.05, 1.0, 0.02241, 0.04904, 0.09804},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "type " << r.type << " at " << r.n << " Hz");
        CWindSpectra s(1, r.type, "w");
        ASSERT_EQ(s.Update(26.0, r.roughness, 40.0), 1);
        const double V = s.CalcWindSpeed(26.0, r.roughness, 40.0);
        double I[3];
        s.CalcWindParam(26.0, r.roughness, 40.0, &I[0], &I[1], &I[2], nullptr, nullptr, nullptr);
        double S[3];
        ASSERT_EQ(s.CalcSpectra(r.n, V, 0.0, 0.0, &S[0], &S[1], &S[2]), 1);
        const double expected[3] = {r.su, r.sv, r.sw};
        for (int c = 0; c < 3; ++c) ExpectNear(S[c] / ((I[c] * V) * (I[c] * V)), expected[c], 2e-4);
    }
}

TEST(WindSpectra, SpectraNeedAnUpdateAndAKnownType) {
    CWindSpectra s(1, 1, "w");
    double su = 7.0, sv = 7.0, sw = 7.0;
    EXPECT_EQ(s.CalcSpectra(1.0, 30.0, 2.0, 40.0, &su, &sv, &sw), -1);
    EXPECT_EQ(su, 7.0);
    s.Update(26.0, 2.0, 40.0);
    EXPECT_EQ(s.GetUpdated(), 1);
    EXPECT_EQ(s.CalcSpectra(1.0, 30.0, 2.0, 40.0, &su, &sv, &sw), 1);
    CWindSpectra other(2, 7, "unknown");
    other.Update(26.0, 2.0, 40.0);
    EXPECT_EQ(other.CalcSpectra(1.0, 30.0, 2.0, 40.0, &su, &sv, &sw), 0);
    // A copy is not updated.
    CWindSpectra copy(s);
    EXPECT_EQ(copy.CalcSpectra(1.0, 30.0, 2.0, 40.0, &su, &sv, &sw), -1);
}

// The default spectrum at vb 26, category 2 and zref 40, with the 29-row frequency table and the
// 19-row profile.
TEST(WindSpectra, ListingOfTheDefaultSpectrumMatchesGolden) {
    CWindSpectra s;
    s.SetDefaultSpectra();
    std::string text = "kept";
    EXPECT_EQ(s.ListSpectra(&text, 1, 1, 40.0, 2.0, 26.0, 1, 1), 1);
    EXPECT_EQ(s.GetUpdated(), 1);
    const std::string golden = ReadFile(std::string(VEXA_TEST_DATA) + "/golden/wind-spectrum-default.txt");
    EXPECT_EQ(text, "kept" + golden);
    // On a difference the listing made is left in the test's temporary folder for a look.
    if (text != "kept" + golden) std::ofstream(testing::TempDir() + "wind-spectrum-default.txt", std::ios::binary) << text.substr(4);
}

// Without a wind speed the given values and the spectrum's own reference height are listed and
// the frequency table is left out; intensities of 0 read "-" in the table of type 3.
TEST(WindSpectra, ListingWithoutSpeedOrIntensityPrintsNoUncomputedValue) {
    CWindSpectra given(4, 2, "given");
    given.SetRefHeight(55.0);
    given.SetValues(0.1, 0.08, 0.05, 200.0, 60.0, 20.0);
    std::string text;
    given.ListSpectra(&text, 0, 1, 40.0, 0.05, 0.0, 1, 0);
    EXPECT_NE(text.find("Reference height         :    55.000 [m]  \r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Turbulence intencity Iu  :     0.100\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Suu*Freq"), std::string::npos);
    EXPECT_EQ(text.find("nan"), std::string::npos);

    CWindSpectra drag(5, 3, "drag");
    text.clear();
    drag.ListSpectra(&text, 0, 1, 40.0, 0.005, 26.0, 1, 0);
    EXPECT_NE(text.find("    0.100      0.628     -1.000        3.283          -          -\r\n"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
}

}  // namespace
