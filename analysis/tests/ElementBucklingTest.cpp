// Element buckling matrices: the one-element cantilever against its known eigenvalue (solved here
// as a small dense eigenproblem), the release patterns of the axial geometric matrix, the lateral
// matrix with releases, and the elastic matrix without geometric terms.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/KeySection.h"
#include "model/Axial.h"
#include "model/Element.h"
#include "model/Node.h"
#include "tests/support/DenseOracle.h"

namespace {

// Checks one element's 12x12 matrices against values worked out by hand. Bar ties a section, two
// nodes and an element together, with node 1 at the origin, and hands the element the addresses of
// its own members, so nodes, section and element share one lifetime. A test builds a Bar, then
// sets releases and adds axial forces, and only then asks for a matrix. The expected matrices are
// written as sparse 1-based entries and mirrored about the diagonal before the comparison.
struct Bar {
    CKeySection ks{1.0, 1, "bar"};
    CNode n1, n2;
    CElement e{1};
    Bar(const double end[3], double IL, double IN) : n1(1, 0, 0, 0), n2(2, end[0], end[1], end[2]) {
        ks.SetSectionArea(0.01);
        ks.SetMomInertL(IL);
        ks.SetMomInertM(1e-4);
        ks.SetMomInertN(IN);
        ks.SetYoungsModulus(210000.0);
        ks.SetPoisson(0.3);
        e.SetNodeNo1Ptr(&n1);
        e.SetNodeNo2Ptr(&n2);
        e.SetSectionPtr(&ks);
        e.SetAlpha(0.0);
        // Runs after the nodes, section and angle are set. Releases and axial forces come later in
        // the tests, so the matrix calls have to take them into account without a second call
        // here.
        EXPECT_EQ(1, e.CalcElementProp(nullptr));
    }
};

TEST(ElementBuckling, CantileverBucklesAtTheCubicElementsLoadFactor) {
    // Vertical cantilever fixed at node 1: L 5 m, E 210000 MPa, I_L 1e-4 m4 (I_N twice that, so the
    // weak plane is the one of I_L), axial force -100 kN.
    const double L = 5.0, E = 210000.0e3, IL = 1e-4, P = 100.0;
    const double top[3] = {0.0, 0.0, L};
    Bar bar(top, IL, 2e-4);
    // Compression is negative. The force enters Kg only, so the eigenvalue is the factor by which
    // these 100 kN grow until buckling.
    bar.e.AddAxial(std::make_unique<CAxial>(&bar.e, -P, 0.0, 0.0));
    double K0[12][12], Kg[12][12];
    ASSERT_EQ(1, bar.e.BMakeStiffMatrix0(nullptr, K0, nullptr, 1, 1));
    ASSERT_EQ(1, bar.e.BMakeStiffMatrix1(nullptr, Kg, nullptr));
    // (K0 + lambda Kg) x = 0 on node 2's six degrees of freedom: the largest mu of K0^-1 (-Kg) is
    // 1 / lambda of the first mode; power iteration finds it.
    std::vector<std::vector<double>> a(6, std::vector<double>(6));
    // Fixing node 1 means dropping its rows and columns, which leaves the lower right 6x6 block.
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) a[i][j] = K0[6 + i][6 + j];
    // A start vector of ones has a share in both bending planes. The stiffer plane has twice the
    // inertia and so half the mu; its share halves relative to the weak plane's with each pass,
    // and 300 passes leave nothing of it.
    std::vector<double> x(6, 1.0);
    double mu = 0.0;
    for (int it = 0; it < 300; ++it) {
        std::vector<double> b(6, 0.0);
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j) b[i] -= Kg[6 + i][6 + j] * x[j];
        std::vector<double> y = vx::oracle::SolveDense(a, b);
        double norm = 0.0;
        for (double v : y) norm = std::fmax(norm, std::fabs(v));
        // A zero vector would mean Kg has no effect on node 2, and the division by norm below
        // would fail.
        ASSERT_GT(norm, 0.0);
        // x has a largest component of 1, so the norm of the new vector estimates mu. It is an
        // absolute value and carries no sign.
        mu = norm;
        for (int i = 0; i < 6; ++i) x[i] = y[i] / norm;
    }
    const double lambda = 1.0 / mu;
    // E I_L = 21000 and P L^2 = 2500 give 8.4, and 2.48596 * 8.4 = 20.882. The exact column has
    // pi^2 / 4 = 2.4674 instead; a single cubic element is about 0.75 % too stiff, so the test
    // expects the element's value and not Euler's.
    EXPECT_NEAR(2.48596 * E * IL / (P * L * L), lambda, 1e-3);
    EXPECT_NEAR(20.882, lambda, 1e-3);
}

// The upper-triangle entries (1-based, as engineers number them) of the axial geometric matrix,
// in units of P / L, P and P L.
struct Entry {
    int i, j;
    double value;
};

TEST(ElementBuckling, AxialGeometricMatrixFollowsTheReleasePatterns) {
    const double along[3] = {0.0, 2.0, 0.0};  // local axes = global axes
    const double P = 60.0, L = 2.0;
    // With P = 60 and L = 2 these are a = 36, b = 6, c = 16 and d = -4.
    const double a = 1.2 * P / L, b = P / 10.0, c = 2.0 * P * L / 15.0, d = -P * L / 30.0;
    // The general matrix by hand.
    const std::vector<Entry> general = {
        {1, 1, a},   {3, 3, a},   {7, 7, a},   {9, 9, a},   {1, 7, -a}, {3, 9, -a},  {4, 4, c},    {6, 6, c},
        {10, 10, c}, {12, 12, c}, {4, 10, d},  {6, 12, d},  {3, 4, b},  {3, 10, b},  {4, 9, -b},   {9, 10, -b},
        {1, 6, -b},  {1, 12, -b}, {6, 7, b},   {7, 12, b},
    };
    // Entries of a bending plane, and the replacement of each release pattern.
    const int mnPlane[] = {3, 4, 9, 10}, lmPlane[] = {1, 6, 7, 12};
    // Releases are coded as decimal digits that add up: 1 is rotation N, 100 rotation L, 1000
    // translation N and 100000 translation L. So 1100 releases translation N and rotation L at
    // that end.
    struct Case {
        const char* name;
        double joint1, joint2;
        const int* plane;  // the plane replaced (null: none)
        std::vector<Entry> entries;
    };
    // Plane entries that a case does not list are expected to be zero. The last case has no plane,
    // so the full general matrix must come back although both rotations are released.
    const Case cases[] = {
        {"no releases", 0, 0, nullptr, {}},
        {"rotation L at end 1", 100, 0, mnPlane,
         {{3, 3, a}, {9, 9, a}, {3, 9, -a}, {3, 10, P / 5}, {9, 10, -P / 5}, {10, 10, P * L / 5}}},
        {"rotation L at end 2", 0, 100, mnPlane,
         {{3, 3, a}, {9, 9, a}, {3, 9, -a}, {3, 4, P / 5}, {4, 9, -P / 5}, {4, 4, P * L / 5}}},
        {"translation N at end 2", 0, 1000, mnPlane, {{4, 4, P * L / 3}, {4, 10, P * L / 6}, {10, 10, P * L / 3}}},
        {"translation N and rotation L at end 1", 1100, 0, mnPlane, {{10, 10, P * L}}},
        {"rotation N at end 1", 1, 0, lmPlane,
         {{1, 1, a}, {7, 7, a}, {1, 7, -a}, {1, 12, -P / 5}, {7, 12, P / 5}, {12, 12, P * L / 5}}},
        {"rotation N at end 2", 0, 1, lmPlane,
         {{1, 1, a}, {7, 7, a}, {1, 7, -a}, {1, 6, -P / 5}, {6, 7, P / 5}, {6, 6, P * L / 5}}},
        {"translation L at end 1", 100000, 0, lmPlane, {{6, 6, P * L / 3}, {6, 12, P * L / 6}, {12, 12, P * L / 3}}},
        {"translation L and rotation N at end 2", 0, 100001, lmPlane, {{6, 6, P * L}}},
        {"rotation L at both ends: not a pattern", 100, 100, nullptr, {}},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        Bar bar(along, 1e-4, 1e-4);
        bar.e.SetJoint1(cs.joint1);
        bar.e.SetJoint2(cs.joint2);
        bar.e.AddAxial(std::make_unique<CAxial>(&bar.e, P, 0.0, 0.0));
        double expected[12][12] = {};
        // True only if both indices lie in the replaced plane. The general entries never couple
        // the two planes, so the other plane keeps its values.
        auto inPlane = [&](int i, int j) {
            if (!cs.plane) return false;
            bool hi = false, hj = false;
            for (int k = 0; k < 4; ++k) {
                hi = hi || cs.plane[k] == i;
                hj = hj || cs.plane[k] == j;
            }
            return hi && hj;
        };
        for (const Entry& e : general)
            if (!inPlane(e.i, e.j)) expected[e.i - 1][e.j - 1] = expected[e.j - 1][e.i - 1] = e.value;
        // Runs after the general entries are filled in, into a plane still at zero. For joint code
        // 1100 at end 1 the whole plane shrinks to entry 10,10 = P L = 120.
        for (const Entry& e : cs.entries) expected[e.i - 1][e.j - 1] = expected[e.j - 1][e.i - 1] = e.value;
        double K[12][12];
        ASSERT_EQ(1, bar.e.BMakeStiffMatrix1(nullptr, K, nullptr));
        for (int i = 0; i < 12; ++i)
            for (int j = 0; j < 12; ++j) EXPECT_NEAR(expected[i][j], K[i][j], 1e-12) << i + 1 << "," << j + 1;
    }
    // Without axial force the matrix is zero.
    Bar bare(along, 1e-4, 1e-4);
    // Left uninitialised, so the exact zeros below also show that the call writes the entire
    // matrix.
    double K[12][12];
    ASSERT_EQ(1, bare.e.BMakeStiffMatrix1(nullptr, K, nullptr));
    for (auto& row : K)
        for (double v : row) EXPECT_EQ(0.0, v);
}

TEST(ElementBuckling, LateralMatrixClearsReleasedDegreesOfFreedom) {
    const double along[3] = {0.0, 4.0, 0.0};
    // ML / L = 20 and MN / L = -5; the entries couple the torsional rotations 5 and 11 with the
    // translations 1, 7 and 3, 9.
    const double ML = 80.0, MN = -20.0, L = 4.0;
    double general[12][12] = {};
    const Entry entries[] = {{1, 5, ML / L},  {1, 11, -ML / L}, {5, 7, -ML / L}, {7, 11, ML / L},
                             {3, 5, MN / L},  {3, 11, -MN / L}, {5, 9, -MN / L}, {9, 11, MN / L}};
    for (const Entry& e : entries) general[e.i - 1][e.j - 1] = general[e.j - 1][e.i - 1] = e.value;
    struct Case {
        const char* name;
        double joint1, joint2;
        std::vector<int> cleared;  // 1-based
    };
    // A release here only zeroes its row and column, with no redistribution to the other entries
    // as in the axial matrix. Digit 10 is torsion. The pins clear rows that are already zero in
    // the matrix, but their four entries in the vector must still become zero.
    const Case cases[] = {
        {"no releases", 0, 0, {}},
        {"torsion at end 1", 10, 0, {5}},
        {"torsion at both ends", 10, 10, {5, 11}},
        {"translation L at end 1 and N at end 2", 100000, 1000, {1, 9}},
        {"pins, which the lateral matrix does not touch", 101, 101, {4, 6, 10, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bar bar(along, 1e-4, 1e-4);
        bar.e.SetJoint1(c.joint1);
        bar.e.SetJoint2(c.joint2);
        // The moments are split over two axial objects, so the expected 80 and -20 appear only if
        // the contributions are summed. The 10 kN of the second must leave no trace in this
        // matrix.
        bar.e.AddAxial(std::make_unique<CAxial>(&bar.e, 0.0, ML / 2, MN / 2));
        bar.e.AddAxial(std::make_unique<CAxial>(&bar.e, 10.0, ML / 2, MN / 2));
        double K[12][12], v[12];
        // Distinct nonzero values show which entries were cleared and that the others stayed as
        // they were.
        for (int i = 0; i < 12; ++i) v[i] = 1.0 + i;
        ASSERT_EQ(1, bar.e.LMakeStiffMatrix1(nullptr, K, v));
        for (int i = 0; i < 12; ++i) {
            bool gone = false;
            for (int d : c.cleared) gone = gone || d == i + 1;
            EXPECT_EQ(gone ? 0.0 : 1.0 + i, v[i]) << i + 1;
            for (int j = 0; j < 12; ++j) {
                bool goneJ = gone;
                for (int d : c.cleared) goneJ = goneJ || d == j + 1;
                EXPECT_NEAR(goneJ ? 0.0 : general[i][j], K[i][j], 1e-12) << i + 1 << "," << j + 1;
            }
        }
    }
    // Springs: a translational spring gives a zero matrix, a spring matrix has none.
    Bar spring(along, 1.0, 1.0);
    spring.e.SetType(2);
    double K[12][12];
    // A nonzero seed, so that the zero read back proves the call wrote to the matrix.
    K[0][1] = 5.0;
    ASSERT_EQ(1, spring.e.LMakeStiffMatrix1(nullptr, K, nullptr));
    EXPECT_EQ(0.0, K[0][1]);
    spring.e.SetType(4);
    EXPECT_EQ(0, spring.e.LMakeStiffMatrix1(nullptr, K, nullptr));
    spring.e.SetType(5);
    EXPECT_EQ(0, spring.e.BMakeStiffMatrix1(nullptr, K, nullptr));
}

TEST(ElementBuckling, ElasticMatrixIgnoresTheAxialForce) {
    // A slanted bar with a release at node 2 compares the two routes in a case where neither the
    // axes nor the end conditions are trivial.
    const double slanted[3] = {3.0, -2.0, 4.0};
    Bar bar(slanted, 2e-4, 3e-4);
    bar.e.SetJoint2(100);
    bar.e.AddAxial(std::make_unique<CAxial>(&bar.e, -500.0, 0.0, 0.0));
    double B[12][12], K[12][12], G[12][12];
    ASSERT_EQ(1, bar.e.BMakeStiffMatrix0(nullptr, B, nullptr, 1, 1));
    ASSERT_EQ(1, bar.e.MakeStiffMatrix(nullptr, K, nullptr, 1, 0));
    ASSERT_EQ(1, bar.e.MakeStiffMatrix(nullptr, G, nullptr, 1, 1));
    // Largest gap between the matrices with and without the geometric flag. Without this check the
    // equality above would also hold if the axial force were never used; 1.2 P / L is about 111
    // here, far above the limit of 1.
    double differs = 0.0;
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) {
            EXPECT_DOUBLE_EQ(K[i][j], B[i][j]) << i << "," << j;
            differs = std::fmax(differs, std::fabs(G[i][j] - K[i][j]));
        }
    EXPECT_GT(differs, 1.0) << "the geometric flag does add terms of -500 kN";
}

}  // namespace
