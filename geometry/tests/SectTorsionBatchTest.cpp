// The torsion constant of a general section (type 13) reaches the frame: a cantilever on an open
// double T of points (1 x 1 m, walls 20 mm), straight or curved in plan, twisted by a moment near
// its tip, run through vexa-batch as a user runs it. Oracle: the rotation about the moment's axis by
// hand, with Roark's It of the double T (its flanges with their free ends, the web, two junctions;
// within 0.5 % of the St. Venant value for walls this thin): T L / (G It) for the straight beam
// (L up to the moment);
// for the curved one, element by element, the moment's part along the element twists it and the
// rest bends it about its horizontal axis (sum of L (c^2 / (G It) + s^2 / (E IL)), c the cosine
// between the moment and the element). Tolerance 1 %. The constant IL + IN the section had
// before would turn the straight tip about 1/1800 as far.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/BatchRun.h"

namespace {

namespace fs = std::filesystem;

constexpr double kPi = 3.14159265359;
constexpr double kE = 36000e3, kNu = 0.2;  // kN/m2
constexpr double kTorque = 2.0;            // kNm

// The double T's points in mm (flanges 1000 x 20, web 20, 1000 high), closed on the first.
const char* const kDoubleT = "XSECT, 0, 1, 13, CONCR, 2, 1, 1, \"Double T\"\n"
                             "PT, 0, 1,  1, 0, -500, -500\nPT, 0, 1,  2, 0,  500, -500\nPT, 0, 1,  3, 0,  500, -480\n"
                             "PT, 0, 1,  4, 0,   10, -480\nPT, 0, 1,  5, 0,   10,  480\nPT, 0, 1,  6, 0,  500,  480\n"
                             "PT, 0, 1,  7, 0,  500,  500\nPT, 0, 1,  8, 0, -500,  500\nPT, 0, 1,  9, 0, -500,  480\n"
                             "PT, 0, 1, 10, 0,  -10,  480\nPT, 0, 1, 11, 0,  -10, -480\nPT, 0, 1, 12, 0, -500, -480\n"
                             "PT, 0, 1, 13, 0, -500, -500\n";

double RoarkDoubleT(double bf, double tf, double h, double tw) {
    const double k1 = bf * std::pow(tf, 3) * (1.0 / 3 - 0.21 * tf / bf * (1 - std::pow(tf / bf, 4) / 12));
    const double k2 = (h - 2 * tf) * std::pow(tw, 3) / 3;
    const double alpha = 0.15 * tw / tf, d = (tf * tf + tw * tw / 4) / tf;
    return 2 * k1 + k2 + 2 * alpha * std::pow(d, 4);
}

// The rotations (rad) of `node` in load case 1 from a displacement table of the listing.
std::array<double, 3> Rotations(const std::string& listing, int node) {
    std::istringstream in(listing);
    std::string line;
    while (std::getline(in, line)) {
        int n = 0, lc = 0;
        double u[3], r[3];
        if (std::sscanf(line.c_str(), "%d %d %lf %lf %lf %lf %lf %lf", &n, &lc, &u[0], &u[1], &u[2], &r[0], &r[1],
                        &r[2]) == 8 &&
            n == node && lc == 1)
            return {r[0], r[1], r[2]};
    }
    ADD_FAILURE() << "no displacements of node " << node << " in\n" << listing;
    return {0, 0, 0};
}

class SectTorsionBatch : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("vexa-torsion-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};

}  // namespace

TEST_F(SectTorsionBatch, CantileverTwistsByTheOutlinesConstant) {
    const double it = RoarkDoubleT(1.0, 0.02, 1.0, 0.02);
    const double il = (1.0 - 0.98 * std::pow(0.96, 3)) / 12;  // about the horizontal axis
    const double g = kE / (2 * (1 + kNu));
    struct Row {
        const char* name;
        std::vector<std::array<double, 2>> nodes;  // in plan, node 1 clamped
        std::array<double, 2> tangent;             // at the tip
    };
    std::vector<std::array<double, 2>> straight, curved;
    for (int k = 0; k <= 10; ++k) straight.push_back({1.0 * k, 0.0});
    const double radius = 8.0;  // a quarter circle in 12 chords, turning left
    for (int k = 0; k <= 12; ++k)
        curved.push_back({radius * std::sin(kPi / 2 * k / 12), radius * (1 - std::cos(kPi / 2 * k / 12))});
    for (const Row& r :
         {Row{"straight, 10 m", straight, {1, 0}}, Row{"quarter circle of 8 m in plan", curved, {0, 1}}}) {
        SCOPED_TRACE(r.name);
        const int n = static_cast<int>(r.nodes.size()) - 1;  // elements
        std::string text = "MCONCR, 2, 45, 2400, , , , , , , , 0.2, 36000, \"B45\"\n" + std::string(kDoubleT);
        char line[512];
        for (int k = 0; k <= n; ++k) {
            std::snprintf(line, sizeof line, "NODE, %d, %d, 1, %.9f, %.9f, 0\n", k + 1, k + 1, r.nodes[k][0],
                          r.nodes[k][1]);
            text += line;
        }
        // The moment about the beam's tangent at its tip (global X for the straight beam, global Y at
        // the end of the quarter circle), at the middle of the last element: the half beyond turns
        // with it.
        const double dx = r.nodes[n][0] - r.nodes[n - 1][0], dy = r.nodes[n][1] - r.nodes[n - 1][1];
        const double last = std::hypot(dx, dy);
        const double mx = r.tangent[0], my = r.tangent[1];
        std::snprintf(line, sizeof line,
                      "ELEM, 1, %d, 1, 1, 2, 1\nELSPINS, 1, %d, 1, 1, 0, 4\nBOUNDINS, 1, 0, 0, 1, 1, 1, 1, 1, 1\n"
                      "LOAD, 1, %d, 0, 0, 5, %d, %.3f, %.9f, 0, 0, \"Torque\"\nSOLVE, STATIC\n"
                      "OUTPUT, ANRES, 0, 1, -1, 0, 1, 1, 0, 0, 0, , \"twist.lst\"\n",
                      n, n, n, mx != 0.0 ? 1 : 2, kTorque, last / 2);
        text += line;
        std::ofstream(dir / "twist.inp", std::ios::binary) << text;
        const vx::test::BatchResult run = vx::test::RunBatch({"--doc", (dir / "twist.vmd").string(), "twist.inp"}, dir);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const std::array<double, 3> rot = Rotations(vx::test::ReadWholeFile(dir / "twist.lst"), n + 1);
        double hand = 0.0;
        for (int k = 0; k < n; ++k) {
            const double ex = r.nodes[k + 1][0] - r.nodes[k][0], ey = r.nodes[k + 1][1] - r.nodes[k][1];
            const double len = std::hypot(ex, ey), c = (mx * ex + my * ey) / len;
            hand += kTorque * (k + 1 < n ? len : len / 2) * (c * c / (g * it) + (1 - c * c) / (kE * il));
        }
        EXPECT_NEAR((rot[0] * mx + rot[1] * my) / hand, 1.0, 0.01) << "rotations " << rot[0] << ", " << rot[1];
    }
}
