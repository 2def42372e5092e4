// Supports and modes as a user gives them, through vexa-batch:
//  - a deck on spring bearings tied to its axis by rigid links, on a pier, against a stiffness
//    model of the same frame written here (beam elements, springs to ground and rigid links by
//    their transformation, solved densely): displacements and reactions agree, and the listed
//    reactions of every load case, the bearings' springs among them, sum to its loads;
//  - the participating mass ratios of a cantilever with a tip mass and rotational masses (bending
//    in two planes, an axial and a torsion mode), against the closed forms of its six modes;
//  - the inputs a support model, a mass or a wind case cannot mean as typed: each refused or
//    warned at its line (FILE:LINE), with its exit code; a mechanism among them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/BatchRun.h"
#include "tests/support/DenseOracle.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

class SupportsTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("vexa-supports-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// ---- the stiffness model of the deck ---------------------------------------------------------------

using Vec3 = std::array<double, 3>;
using Mat6 = std::array<std::array<double, 6>, 6>;

// The frame of tests/data/supports/deck-on-springs.inp, as its comments give it.
constexpr double kE = 35000e3, kNu = 0.2, kG = kE / (2 * (1 + kNu));  // kN/m2
struct Beam {
    int n1, n2;
    double A, Iy, Iz, J;  // local y and z as the transformation below takes them
};

// The node coordinates of the deck file.
std::map<int, Vec3> DeckNodes() {
    std::map<int, Vec3> p;
    for (int k = 0; k <= 12; ++k) p[101 + k] = {5.0 * k, 0, 2};
    p[41] = {0, -1.5, 0};
    p[42] = {0, 1.5, 0};
    p[45] = {60, -1.5, 0};
    p[46] = {60, 1.5, 0};
    p[30] = {30, 0, 0};
    p[31] = {30, 0, -5};
    p[32] = {30, 0, -10};
    return p;
}

// The 12 x 12 stiffness of a beam in its local axes x (node 1 to 2), y, z: axial, torsion, bending
// in x-y about z (v, rz = dv/dx) and in x-z about y (w, ry = -dw/dx).
std::vector<std::vector<double>> LocalBeam(double l, const Beam& b) {
    std::vector<std::vector<double>> k(12, std::vector<double>(12, 0.0));
    const auto put = [&](int i, int j, double v) { k[i][j] = k[j][i] = v; };
    put(0, 0, kE * b.A / l), put(6, 6, kE * b.A / l), put(0, 6, -kE * b.A / l);
    put(3, 3, kG * b.J / l), put(9, 9, kG * b.J / l), put(3, 9, -kG * b.J / l);
    const double z = kE * b.Iz / (l * l * l), y = kE * b.Iy / (l * l * l);
    // (v1, rz1, v2, rz2) = DOFs 1, 5, 7, 11.
    put(1, 1, 12 * z), put(1, 5, 6 * l * z), put(1, 7, -12 * z), put(1, 11, 6 * l * z);
    put(5, 5, 4 * l * l * z), put(5, 7, -6 * l * z), put(5, 11, 2 * l * l * z);
    put(7, 7, 12 * z), put(7, 11, -6 * l * z), put(11, 11, 4 * l * l * z);
    // (w1, ry1, w2, ry2) = DOFs 2, 4, 8, 10.
    put(2, 2, 12 * y), put(2, 4, -6 * l * y), put(2, 8, -12 * y), put(2, 10, -6 * l * y);
    put(4, 4, 4 * l * l * y), put(4, 8, 6 * l * y), put(4, 10, 2 * l * l * y);
    put(8, 8, 12 * y), put(8, 10, 6 * l * y), put(10, 10, 4 * l * l * y);
    return k;
}

// The deck model: 84 equations (deck nodes 101 to 113 and pier node 31), slaves moving rigidly
// with their masters, springs to ground at the bearings, node 32 and the ground nodes fixed.
struct DeckModel {
    std::map<int, Vec3> at = DeckNodes();
    std::map<int, int> row;  // node -> its first equation
    std::map<int, int> master = {{41, 101}, {42, 101}, {45, 113}, {46, 113}, {30, 107}};
    std::vector<std::vector<double>> K;
    int n = 0;
    const Vec3 spring = {5000, 5000, 200000};  // the bearings: across, across, vertical (kN/m)

    DeckModel() {
        for (int k = 0; k <= 12; ++k) row[101 + k] = 6 * k;
        row[31] = 78;
        n = 84;
        K.assign(n, std::vector<double>(n, 0.0));
        const Beam deck{0, 0, 7.0, 3.0, 40.0, 5.0}, pier{0, 0, 4.0, 0.8, 0.8, 1.2};
        for (int e = 0; e < 12; ++e) AddBeam(101 + e, 102 + e, deck, Identity());
        // Along -Z: local x = -Z, y = Y, z = X.
        const std::array<Vec3, 3> down = {Vec3{0, 0, -1}, Vec3{0, 1, 0}, Vec3{1, 0, 0}};
        AddBeam(30, 31, pier, down);
        AddBeam(31, 32, pier, down);
        for (int s : {41, 42, 45, 46}) {
            std::vector<std::vector<double>> ks(6, std::vector<double>(6, 0.0));
            for (int d = 0; d < 3; ++d) ks[d][d] = spring[d];
            AddEnd(s, ks);
        }
    }
    static std::array<Vec3, 3> Identity() { return {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}; }
    // The 6 x 6 map from the equations of node `no`'s master (or its own) to its displacements;
    // empty for a fixed node.
    std::pair<int, Mat6> Map(int no) const {
        Mat6 t{};
        for (int i = 0; i < 6; ++i) t[i][i] = 1.0;
        int m = no;
        if (auto it = master.find(no); it != master.end()) {
            m = it->second;
            const Vec3& s = at.at(no);
            const Vec3& c = at.at(m);
            const Vec3 r = {s[0] - c[0], s[1] - c[1], s[2] - c[2]};
            // u(S) = u(M) + theta x r = u(M) - r x theta.
            t[0][4] = r[2], t[0][5] = -r[1];
            t[1][3] = -r[2], t[1][5] = r[0];
            t[2][3] = r[1], t[2][4] = -r[0];
        }
        auto it = row.find(m);
        return {it == row.end() ? -1 : it->second, t};
    }
    // Adds the global matrix of one end group (6 x 6 at one node) to K.
    void AddEnd(int no, const std::vector<std::vector<double>>& k) {
        const auto [r, t] = Map(no);
        if (r < 0) return;
        for (int a = 0; a < 6; ++a)
            for (int b = 0; b < 6; ++b) {
                double v = 0;
                for (int i = 0; i < 6; ++i)
                    for (int j = 0; j < 6; ++j) v += t[i][a] * k[i][j] * t[j][b];
                K[r + a][r + b] += v;
            }
    }
    void AddBeam(int n1, int n2, const Beam& b, const std::array<Vec3, 3>& axes) {
        const Vec3 &p = at.at(n1), &q = at.at(n2);
        const double l =
            std::sqrt((q[0] - p[0]) * (q[0] - p[0]) + (q[1] - p[1]) * (q[1] - p[1]) + (q[2] - p[2]) * (q[2] - p[2]));
        const auto kl = LocalBeam(l, b);
        // Global: T' k T, T four copies of the rows of the local axes.
        std::vector<std::vector<double>> kg(12, std::vector<double>(12, 0.0));
        const auto T = [&](int i, int j) { return i / 3 == j / 3 ? axes[i % 3][j % 3] : 0.0; };
        for (int a = 0; a < 12; ++a)
            for (int c = 0; c < 12; ++c) {
                double v = 0;
                for (int i = 0; i < 12; ++i)
                    for (int j = 0; j < 12; ++j) v += T(i, a) * kl[i][j] * T(j, c);
                kg[a][c] = v;
            }
        const int ends[2] = {n1, n2};
        for (int e1 = 0; e1 < 2; ++e1)
            for (int e2 = 0; e2 < 2; ++e2) {
                const auto [r1, t1] = Map(ends[e1]);
                const auto [r2, t2] = Map(ends[e2]);
                if (r1 < 0 || r2 < 0) continue;
                for (int a = 0; a < 6; ++a)
                    for (int b2 = 0; b2 < 6; ++b2) {
                        double v = 0;
                        for (int i = 0; i < 6; ++i)
                            for (int j = 0; j < 6; ++j) v += t1[i][a] * kg[6 * e1 + i][6 * e2 + j] * t2[j][b2];
                        K[r1 + a][r2 + b2] += v;
                    }
            }
    }
    // The six displacements of a node (zero for a fixed one).
    std::array<double, 6> U(const std::vector<double>& x, int no) const {
        const auto [r, t] = Map(no);
        std::array<double, 6> u{};
        if (r < 0) return u;
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j) u[i] += t[i][j] * x[r + j];
        return u;
    }
};

// The load columns of the deck's four load cases, as nodal loads on the equations of the deck's
// nodes: 150 kN/m down; 500 kN along X at node 107; 30 kN/m down with 75 kNm/m about X; 20 C
// warming with alpha 1e-5 (the free elongation restrained at the element's ends).
std::vector<double> DeckLoads(int lc) {
    std::vector<double> f(84, 0.0);
    const double l = 5.0;
    const auto lane = [&](double q, double torque) {
        for (int e = 0; e < 12; ++e)
            for (int end = 0; end < 2; ++end) {
                const int r = 6 * (e + end);
                f[r + 2] += q * l / 2;
                f[r + 4] += (end == 0 ? -1 : 1) * q * l * l / 12;
                f[r + 3] += torque * l / 2;
            }
    };
    if (lc == 1) lane(-150, 0);
    if (lc == 2) f[6 * 6] += 500;
    if (lc == 3) lane(-30, 75);
    if (lc == 4)
        for (int e = 0; e < 12; ++e) {
            f[6 * e] -= kE * 7.0 * 1e-5 * 20;
            f[6 * (e + 1)] += kE * 7.0 * 1e-5 * 20;
        }
    return f;
}

// Rows "node lc v1 ... v6" of the table that follows `head` in a listing, up to the next blank line
// after its rows.
std::map<std::pair<int, int>, std::array<double, 6>> Table(const std::string& listing, const std::string& head) {
    std::map<std::pair<int, int>, std::array<double, 6>> rows;
    const size_t at = listing.find(head);
    if (at == std::string::npos) return rows;
    std::istringstream in(listing.substr(at));
    std::string line;
    std::getline(in, line);
    std::getline(in, line);  // the units
    bool any = false;
    while (std::getline(in, line)) {
        int node = 0, lc = 0;
        std::array<double, 6> v{};
        if (std::sscanf(line.c_str(), "%d %d %lf %lf %lf %lf %lf %lf", &node, &lc, &v[0], &v[1], &v[2], &v[3], &v[4],
                        &v[5]) == 8) {
            rows[{node, lc}] = v;
            any = true;
        } else if (any && line.find_first_not_of(" \r") != std::string::npos) {
            break;
        }
    }
    return rows;
}

// The six sums of a load case's line `label` ("Sum applied loads", "Sum reaction forces").
std::array<double, 6> Sums(const std::string& listing, int lc, const std::string& label) {
    std::array<double, 6> v{};
    const std::string start = std::to_string(lc) + "   Sum applied loads";
    size_t at = listing.find(start);
    if (at == std::string::npos) return v;
    at = listing.find(label, at);
    std::sscanf(listing.c_str() + at + label.size(), "%lf %lf %lf %lf %lf %lf", &v[0], &v[1], &v[2], &v[3], &v[4],
                &v[5]);
    return v;
}

// The spring bearings' forces are the reactions of their nodes: before they were listed as 0.00,
// and the self weight's listed reactions summed to the pier's 5709.01 kN of the 9000 applied.
TEST_F(SupportsTest, DeckOnSpringBearingsAgreesWithAStiffnessModelAndItsReactionsSumToTheLoads) {
    const std::string file = VEXA_TEST_DATA + "/supports/deck-on-springs.inp";
    const vx::test::BatchResult run = vx::test::RunBatch({"--doc", (dir / "deck.vmd").string(), file}, dir);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string listing = vx::test::ReadWholeFile(dir / "deck-on-springs.lst");
    const auto reactions = Table(listing, " Node   Lc         PX");
    const auto displacements = Table(listing, " Node   Lc       Ux");
    ASSERT_FALSE(reactions.empty()) << listing;

    DeckModel model;
    const std::map<int, Vec3> at = DeckNodes();
    for (int lc = 1; lc <= 4; ++lc) {
        SCOPED_TRACE("load case " + std::to_string(lc));
        const std::vector<double> x = vx::oracle::SolveDense(model.K, DeckLoads(lc));
        // Displacements of the deck, the bearings (slaves) and the pier: mm to 3 decimals, rad to 8.
        for (int no : {101, 104, 107, 110, 113, 41, 42, 46, 30, 31}) {
            const auto u = model.U(x, no);
            const auto it = displacements.find({no, lc});
            ASSERT_NE(it, displacements.end()) << no;
            for (int d = 0; d < 3; ++d) EXPECT_NEAR(it->second[d], 1000 * u[d], 0.0015) << no << " U" << d;
            for (int d = 3; d < 6; ++d) EXPECT_NEAR(it->second[d], u[d], 1e-8) << no << " R" << d;
        }
        // Reactions: the pier's foot from its lower element's end forces, each bearing its spring's
        // force against its displacement.
        std::map<int, std::array<double, 6>> hand;
        for (int s : {41, 42, 45, 46}) {
            const auto u = model.U(x, s);
            for (int d = 0; d < 3; ++d) hand[s][d] = -model.spring[d] * u[d];
        }
        {
            // The end forces at node 32 of element 21, from node 31's displacements (32 is fixed).
            const auto u31 = model.U(x, 31);
            const Beam pier{0, 0, 4.0, 0.8, 0.8, 1.2};
            const auto kl = LocalBeam(5.0, pier);
            const std::array<Vec3, 3> down = {Vec3{0, 0, -1}, Vec3{0, 1, 0}, Vec3{1, 0, 0}};
            // Local end displacements of node 31 (node 32 is fixed), forces at node 32 back to global.
            std::array<double, 6> d1{}, f2{};
            for (int i = 0; i < 6; ++i)
                for (int j = 0; j < 3; ++j) d1[i] += down[i % 3][j] * u31[3 * (i / 3) + j];
            for (int i = 0; i < 6; ++i)
                for (int j = 0; j < 6; ++j) f2[i] += kl[6 + i][j] * d1[j];
            for (int g = 0; g < 6; ++g)
                for (int i = 0; i < 3; ++i) hand[32][g] += down[i][g % 3] * f2[3 * (g / 3) + i];
        }
        std::array<double, 6> listedSum{}, handMoment{};
        for (const auto& [no, r] : hand) {
            const auto it = reactions.find({no, lc});
            ASSERT_NE(it, reactions.end()) << no;
            for (int d = 0; d < 6; ++d) EXPECT_NEAR(it->second[d], r[d], 0.006) << no << " component " << d;
            for (int d = 0; d < 3; ++d) listedSum[d] += it->second[d];
            const Vec3& p = at.at(no);
            handMoment[0] += r[3] + p[1] * r[2] - p[2] * r[1];
            handMoment[1] += r[4] + p[2] * r[0] - p[0] * r[2];
            handMoment[2] += r[5] + p[0] * r[1] - p[1] * r[0];
        }
        // The listed reactions sum to the loads, and the sums table says so, its moments about the
        // origin balancing as well.
        const auto applied = Sums(listing, lc, "Sum applied loads");
        const auto carried = Sums(listing, lc, "Sum reaction forces");
        for (int d = 0; d < 3; ++d) {
            EXPECT_NEAR(listedSum[d], -applied[d], 5 * 0.005 + 0.005) << "force " << d;
            EXPECT_NEAR(carried[d], -applied[d], 0.011) << "force " << d;
        }
        for (int d = 0; d < 3; ++d) {
            EXPECT_NEAR(carried[3 + d], handMoment[d], 0.011) << "moment " << d;
            EXPECT_NEAR(carried[3 + d], -applied[3 + d], 0.011) << "moment " << d;
        }
    }
    // The self weight of 150 kN/m over 60 m about the origin: 9000 kN at X = 30 m.
    EXPECT_NEAR(Sums(listing, 1, "Sum applied loads")[4], 270000.0, 0.005);
    // The lane's torque: 30 kN/m at 2.5 m to -Y, 4500 kNm about X.
    EXPECT_NEAR(Sums(listing, 3, "Sum applied loads")[3], 4500.0, 0.005);
}

// ---- participating masses --------------------------------------------------------------------

// The two modes of a tip mass m with rotational mass j on a cantilever of stiffness
// (EI/L^3)[[12, s 6L], [s 6L, 4L^2]]: their circular frequencies squared and participating ratios
// m phi^2 / (m phi^2 + j theta^2) of the translation.
struct TwoModes {
    double lambda[2];
    double ratio[2];
};
TwoModes Bending(double EI, double L, double m, double j) {
    const double c = EI / (L * L * L);
    const double k11 = 12 * c, k12 = 6 * L * c, k22 = 4 * L * L * c;  // the sign of k12 changes no ratio
    // det(K - lambda M) = 0: m j l^2 - (k11 j + k22 m) l + k11 k22 - k12^2.
    const double a = m * j, b = -(k11 * j + k22 * m), cc = k11 * k22 - k12 * k12;
    const double root = std::sqrt(b * b - 4 * a * cc);
    TwoModes t{};
    t.lambda[0] = (-b - root) / (2 * a);
    t.lambda[1] = (-b + root) / (2 * a);
    for (int i = 0; i < 2; ++i) {
        const double theta = -(k11 - t.lambda[i] * m) / k12;  // per unit translation
        t.ratio[i] = m / (m + j * theta * theta);
    }
    return t;
}

// A cantilever of 10 m along X, clamped at node 1, with 10 t and 20 t*m2 about every axis at its
// tip (MASS type 5 direction 0, every direction) and no mass of its own: six modes, two bending
// ones in each plane, one axial, one torsion. Each direction's ratios sum to 1 over its modes and a
// torsion mode has none. Before, the rotational mass of direction 0 was dropped (the six modes
// could not be found) and the ratios took the modes' generalised mass without its rotations, so
// that they passed 1.
TEST_F(SupportsTest, ParticipatingMassRatiosOfACantileverWithTorsionAreTheClosedForms) {
    const double L = 10, A = 0.5, IL = 0.02, IM = 0.04, IN = 0.08, E = 3e7, nu = 0.2, m = 10, j = 20;
    std::ofstream(dir / "cantilever.inp", std::ios::binary)
        << "NODE, 1, 2, 1, 0, 0, 0, 10\n"
           "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 1, 1\n"
           "SECTINS, 1, 1, 30000, 0.2, 0.5, 0.02, 0.04, 0.08\n"
           "ELEM, 1, 0, 0, 1, 2\n"
           "ELSPINS, 1, 0, 0, 1, 0, 4\n"
           "DESGINS, 1, 0, 0, 0, 1, 1\n"
           "MASS, 1, 0, 0, 4, 0, 10, 10\n"
           "MASS, 1, 0, 0, 5, 0, 20, 10\n"
           "SOLVE, EIGEN, 6\n"
           "OUTPUT, MODEL, 722, -1, 0, 0, , , , , , \"masses.lst\"\n";
    const vx::test::BatchResult run = vx::test::RunBatch({"--doc", (dir / "c.vmd").string(), "cantilever.inp"}, dir);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    std::istringstream listing(vx::test::ReadWholeFile(dir / "masses.lst"));
    struct Mode {
        double f, r[3];
    };
    std::vector<Mode> modes;
    double sums[3] = {-1, -1, -1};
    for (std::string line; std::getline(listing, line);) {
        Mode x{};
        int no = 0;
        if (std::sscanf(line.c_str(), "%d %lf %lf %lf %lf", &no, &x.f, &x.r[0], &x.r[1], &x.r[2]) == 5)
            modes.push_back(x);
        std::sscanf(line.c_str(), " SUM: %lf %lf %lf", &sums[0], &sums[1], &sums[2]);
    }
    ASSERT_EQ(modes.size(), 6u) << vx::test::ReadWholeFile(dir / "masses.lst");
    // The closed forms, each with the direction it moves in (X 0, Y 1, Z 2; torsion -1).
    struct Hand {
        double omega2;
        int dir;
        double ratio;
    };
    std::vector<Hand> hand;
    hand.push_back({E * A / (L * m), 0, 1.0});
    hand.push_back({E / (2 * (1 + nu)) * IM / (L * j), -1, 0.0});
    const TwoModes z = Bending(E * IL, L, m, j), y = Bending(E * IN, L, m, j);
    for (int i = 0; i < 2; ++i) {
        hand.push_back({z.lambda[i], 2, z.ratio[i]});
        hand.push_back({y.lambda[i], 1, y.ratio[i]});
    }
    std::sort(hand.begin(), hand.end(), [](const Hand& a, const Hand& b) { return a.omega2 < b.omega2; });
    for (size_t k = 0; k < 6; ++k) {
        SCOPED_TRACE("mode " + std::to_string(k + 1));
        EXPECT_NEAR(modes[k].f, std::sqrt(hand[k].omega2) / (2 * 3.14159265358979), 0.0015);
        for (int d = 0; d < 3; ++d) EXPECT_NEAR(modes[k].r[d], d == hand[k].dir ? hand[k].ratio : 0.0, 0.0015) << d;
    }
    for (double s : sums) EXPECT_NEAR(s, 1.0, 0.0015);
}

// A footbridge of 40 m in 400 elements, 5 t/m and 2 t*m2/m about its axis: the 20 lowest modes
// converge without a warning (a convergence test blind to the rounding of so fine a mesh gave up
// on the two lowest after 30 iterations), at the closed forms of a simple beam, and the ratios of
// its torsion modes are 0, each direction's summing to at most 1.
TEST_F(SupportsTest, TheModesOfAFineMeshConvergeAtTheirClosedForms) {
    const int n = 400;
    const double L = 40, le = L / n, E = 35000e3, m = 5, im = 2;
    std::ostringstream in;
    in << "NODE, 1, " << n + 1 << ", 1, 0, 0, 0, " << le << "\n"
       << "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 0, 0\n"
       << "BOUNDINS, " << n + 1 << ", 0, 0, 0, 1, 1, 1, 0, 0\n"
       << "SECTINS, 1, 1, 35000, 0.2, 2.0, 0.4, 0.3, 1.5\n"
       << "ELEM, 1, " << n << ", 1, 1, 2, 1\n"
       << "ELSPINS, 1, " << n << ", 1, 1, 0, 4\n"
       << "DESGINS, 1, " << n << ", 1, 0, 1, 1\n"
       << "MASS, 1, " << n << ", 1, 3, 0, " << m << "\n"
       << "MASS, 1, " << n << ", 1, 5, 1, " << im * le << ", " << le / 2 << "\n"
       << "SOLVE, EIGEN, 20\n"
       << "OUTPUT, MODEL, 722, -1, 0, 0, , , , , , \"masses.lst\"\n";
    std::ofstream(dir / "bridge.inp", std::ios::binary) << in.str();
    const vx::test::BatchResult run = vx::test::RunBatch({"--doc", (dir / "b.vmd").string(), "bridge.inp"}, dir);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_FALSE(Has(run.out, "No convergence")) << run.out;
    std::istringstream listing(vx::test::ReadWholeFile(dir / "masses.lst"));
    std::vector<std::array<double, 4>> modes;
    double sums[3] = {2, 2, 2};
    for (std::string line; std::getline(listing, line);) {
        std::array<double, 4> x{};
        int no = 0;
        if (std::sscanf(line.c_str(), "%d %lf %lf %lf %lf", &no, &x[0], &x[1], &x[2], &x[3]) == 5) modes.push_back(x);
        std::sscanf(line.c_str(), " SUM: %lf %lf %lf", &sums[0], &sums[1], &sums[2]);
    }
    ASSERT_EQ(modes.size(), 20u);
    const double pi = 3.14159265358979;
    // Bending: f = (pi / (2 L^2)) sqrt(E I / m); torsion: f = (1 / (2 L)) sqrt(G J / im).
    const double vertical = pi / (2 * L * L) * std::sqrt(E * 0.4 / m),
                 lateral = pi / (2 * L * L) * std::sqrt(E * 1.5 / m);
    const double torsion = 1 / (2 * L) * std::sqrt(E / 2.4 * 0.3 / im);
    EXPECT_NEAR(modes[0][0], vertical, 0.002);
    EXPECT_NEAR(modes[1][0], lateral, 0.002);
    bool torsionFound = false;
    for (const auto& x : modes)
        if (std::fabs(x[0] - torsion) < 0.01) {
            torsionFound = true;
            for (int d = 1; d <= 3; ++d) EXPECT_NEAR(x[d], 0.0, 0.0005);
        }
    EXPECT_TRUE(torsionFound);
    for (double s : sums) EXPECT_LE(s, 1.0005);
    // Mode 1 moves 8 / pi^2 of the beam's mass vertically, all of it at free nodes but the two
    // supports' halves of an element.
    EXPECT_NEAR(modes[0][3], 8 / (pi * pi) * n / (n - 1), 0.002);
}

// ---- inputs refused or warned at their lines -------------------------------------------------

// Each row's text follows a beam of two elements (nodes 1 to 3, 5 m apart, element 1 and 2) of
// section 1 on line 1 to 9 of the file; `line` is the line of the row's text that gives the
// message (from 1), `head` its kind.
TEST_F(SupportsTest, InputsTheModelCannotMeanAsTypedSayWhereAndWhat) {
    const std::string beam = "REFLINE, 0, 1, \"Sections\"\n"
                             "SECTINS, 1, 3, 30000, 0.2, 0.5, 1.0, \"Rectangle\"\n"
                             "NODE, 1, 3, 1, 0, 0, 0, 5\n"
                             "ELEM, 1, 2, 1, 1, 2, 1\n"
                             "ELSPINS, 1, 2, 1, 1, 0, 4\n"
                             "DESGINS, 1, 2, 1, 0, 1, 1\n";
    const std::string supports = "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 0, 0\nBOUNDINS, 3, 0, 0, 0, 1, 1, 0, 0, 0\n";
    const std::string supported = beam + supports;
    // The same span of 10 m, 0.1 m square: 10 kN/m sag it 5 q L^4 / (384 E I) = 5.208 m.
    std::string soft = supported;
    soft.replace(soft.find("0.5, 1.0"), 8, "0.1, 0.1");
    const std::string mast = "NODE, 1, 3, 1, 0, 0, 0, 0, 0, 10\n"
                             "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 1, 1\n"
                             "SECTINS, 1, 1, 30000, 0.2, 1, 0.5, 0.8, 0.5\n"
                             "ELEM, 1, 2, 1, 1, 2, 1\n"
                             "ELSPINS, 1, 2, 1, 1, 0, 3, 1\n"
                             "DESGINS, 1, 2, 1, 0, 1, 1\n"
                             "MASS, 1, 2, 1, 3, 0, 2\n"
                             "SOLVE, EIGEN, 4\n";
    struct Row {
        const char* what;
        std::string before;  // the lines before the row's own
        std::string text;
        int line;  // of text, from 1
        const char* head;
        const char* says;
        int exitCode;
    };
    const Row rows[] = {
        {"a chain of slaves made in two lines", beam,
         "NODE, 31, 33, 1, 0, 0, -1, 0, 1\nBOUNDINS, 31, 32, 1, 33, 0\nBOUNDINS, 33, 0, 0, 3, 0\n", 3, "Error",
         "BOUNDINS: node 33 is the master of node 31, so it cannot also be a slave of node 3: the chain of rigid "
         "links would tie node 31 to node 3, 10.050 m away.",
         2},
        {"a chain of slaves in one line", beam, "BOUNDINS, 1, 2, 1, 2, 1\n", 1, "Error",
         "BOUNDINS: node 1 would be a slave of node 2, which is a slave of node 3 itself", 2},
        {"a master form that names node 1", beam, "NODE, 31, 32, 1, 0, 0, -1, 0, 1\nBOUNDINS, 31, 32, 1, 1, 0\n", 2,
         "Warning",
         "BOUNDINS reads value 4 = 1 as the fixity code of translation X: the nodes are fixed in X, free in Y and "
         "free in the other four. Node 1 cannot be a master node",
         1},
        {"a joint digit of 2", supported, "JOINT, 1, 0, 0, 0, 20\n", 1, "Error",
         "JOINT: the joint code 20 at node 2 has a digit other than 0 or 1, and would release MM MN. The code has "
         "one digit per degree of freedom of the element's end, PL PM PN ML MM MN from the left",
         2},
        {"a force released at both ends", supported, "JOINT, 2, 0, 0, 100000, 100000\n", 1, "Warning",
         "JOINT: the codes 100000 and 100000 release PL at both ends", 1},
        {"a spring drawn from its fixed ground node", supported,
         "NODE, 10, 11, 1, 10, 0, 0, 0, 0, 1\nBOUNDINS, 10, 0, 0, 1, 1, 1, 1, 1, 1\n"
         "SECTINS, 5, 20, 30000, 0.2, 1000, 1000, 1000\nELEM, 10, 0, 0, 10, 11\nELSPINS, 10, 0, 0, 5, 0, 3, 1\n",
         5, "Warning",
         "ELSPINS: element 10 is a spring (section type 20) whose node 1, node 10, is fixed where the spring acts", 1},
        {"a spring's node 1 fixed afterwards", supported,
         "NODE, 10, 11, 1, 10, 0, 0, 0, 0, 1\nSECTINS, 5, 20, 30000, 0.2, 1000, 1000, 1000\nELEM, 10, 0, 0, 10, 11\n"
         "ELSPINS, 10, 0, 0, 5, 0, 3, 1\nBOUNDINS, 10, 0, 0, 1, 1, 1, 0, 0, 0\n",
         5, "Warning", "BOUNDINS: element 10 is a spring (section type 20) whose node 1, node 10, is fixed", 1},
        {"a creep load in an ordinary load case", supported, "LOAD, 1, 1, 2, 1, 50, 1, 2.0, 28, 28, 10000\n", 1,
         "Warning", "LOAD: a creep load (type 50) in load case 1, an ordinary load case", 1},
        {"a wind speed typed in km/h", supported, "LOAD, 1, 1, 2, 1, 10, 1, 108, 0, 0, 0\n", 1, "Warning",
         "LOAD: the wind speed 108 m/s (value 7) is above 90 m/s", 1},
        {"a terrain category outside the table", supported, "LOAD, 1, 1, 2, 1, 61, 1, 26, 0, 9, 0\n", 1, "Warning",
         "LOAD: the terrain category 9 (value 9) of the wind type 61 is not one of the table's, 0 to 5", 1},
        {"a wind damping meant as a per cent", supported, "DYNWIND, 5, 1, 2, 0, 26, 0, 2, 0.5\n", 1, "Warning",
         "DYNWIND: the damping 0.5 (value 8) is a fraction of critical damping, 50 %", 1},
        {"a roughness outside a spectrum's categories", supported,
         "WINDSPEC, 1, 1, 0, 1\nDYNWIND, 5, 1, 2, 1, 26, 0, 7, 0.008\n", 2, "Warning",
         "DYNWIND: wind spectrum 1 of type 1 reads the terrain roughness 7 (value 7) as a terrain category, 0 to 4", 1},
        {"a wind spectrum numbered 0 or less", supported, "WINDSPEC, -5, 1, 10, 0, \"Coast\"\n", 1, "Warning",
         "WINDSPEC: spectrum number -5 (value 1) is 0 or less; 0 is the default spectrum's", 1},
        {"a mass past the end of its element", supported, "MASS, 1, 0, 0, 4, 0, 10, 7\n", 1, "Warning",
         "MASS: the position 7 m (value 7) lies past the end of element 1, 5.000 m long", 1},
        {"a mechanism: a beam without supports", beam, "LOAD, 1, 1, 2, 1, 3, 3, -10\nSOLVE, STATIC\n", 2, "Error",
         "The structure is a mechanism: the static solution has no results (load cases 1).\nNode no. 3, Ux "
         "(translation X) has no stiffness (a zero pivot). Likely cause: a missing support (BOUNDINS).",
         2},
        {"a mechanism: two hinges in a span", supported,
         "NODE, 4, 5, 1, 15, 0, 0, 5\nELEM, 3, 4, 1, 3, 4, 1\nELSPINS, 3, 4, 1, 1, 0, 4\nDESGINS, 3, 4, 1, 0, 1, 1\n"
         "BOUNDINS, 3, 0, 0, 0, 0, 0, 0, 0, 0\nBOUNDINS, 5, 0, 0, 0, 1, 1, 0, 0, 0\n"
         "JOINT, 2, 0, 0, 0, 100\nJOINT, 3, 0, 0, 0, 100\nLOAD, 1, 1, 4, 1, 3, 3, -10\nSOLVE, STATIC\n",
         10, "Error", "The structure is a mechanism: the static solution has no results (load cases 1).", 2},
        {"a displacement beyond a tenth of the structure", soft, "LOAD, 1, 1, 2, 1, 3, 3, -10\nSOLVE, STATIC\n", 2,
         "Warning",
         "Load case 1: node no. 2 moves 5.208 m (Uz), more than a tenth of the structure's extent (10.000 m)", 1},
        {"a static wind on elements without wind areas", supported,
         "LOAD, 1, 1, 2, 1, 10, 1, 26, 90, 0, 0\n"
         "SOLVE, STATIC\n",
         2, "Warning",
         "Load case 1: 2 of its 2 static wind loads stand on elements without a wind area (WINDFACT), the first on "
         "element no. 1",
         1},
        {"a buffeting case without wind areas", mast, "DYNWIND, 5, 1, 2, 0, 26, 0, 2, 0.008\nSOLVE, DYNWIND\n", 2,
         "Warning", "No element of the model has a wind area (WINDFACT): the wind pushes on nothing, and load cases 5",
         1},
        {"an earthquake over modes of equal frequency", mast, "EARTHQUA, 6, 1, 2, 0, 1, 1, 1, 0, 5\nSOLVE, EQUAKE\n", 2,
         "Warning",
         "Load case 6 combines modes whose frequencies lie within 10 % of each other by the root of the sum of "
         "squares: modes 1 and 2",
         1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const fs::path file = dir / "t.inp";
        std::ofstream(file, std::ios::binary) << r.before << r.text;
        const vx::test::BatchResult run = vx::test::RunBatch({"--doc", (dir / "t.vmd").string(), file.string()}, dir);
        EXPECT_EQ(run.exitCode, r.exitCode) << run.out;
        const int line = static_cast<int>(std::count(r.before.begin(), r.before.end(), '\n')) + r.line;
        const std::string where = file.string() + ":" + std::to_string(line) + ": *** " + r.head + " ***\n";
        const size_t at = run.out.find(where);
        ASSERT_NE(at, std::string::npos) << where << "\n---\n" << run.out;
        EXPECT_TRUE(Has(run.out.substr(at), r.says)) << r.says << "\n---\n" << run.out;
    }
}

}  // namespace
