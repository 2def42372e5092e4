// Element stiffness: hand values of the unit beam, creep, symmetry and rigid-body motions, the cached
// matrix against the one built anew, releases against a dense condensation of our own, springs,
// section parameters (own section and interpolated along a reference line), the Update messages and
// the type-1 mass that needs the area.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "command/tests/FrameFixture.h"
#include "design/MatPar.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Axial.h"
#include "model/Element.h"
#include "model/Mass.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "tests/support/DenseOracle.h"

namespace {

using M12 = std::array<std::array<double, 12>, 12>;

M12 Copy(const double (*K)[12]) {
    M12 out{};
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) out[i][j] = K[i][j];
    return out;
}

double MaxAbs(const M12& K) {
    double m = 0.0;
    for (const auto& row : K)
        for (double v : row) m = std::fmax(m, std::fabs(v));
    return m;
}

// Static condensation by the Schur complement K_cc - K_cr K_rr^-1 K_rc, K_rr^-1 K_rc by the dense
// oracle's solve: a different road from the element's one-by-one elimination.
// Rows and columns of the released set are zero in the result.
M12 SchurCondensed(const M12& K, const std::vector<int>& r) {
    const size_t n = r.size();
    // X = K_rr⁻¹·K_r·, the twelve columns of the released rows, one column after the other.
    std::vector<std::vector<double>> krr(n, std::vector<double>(n));
    std::vector<double> x(n * 12);
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < n; ++j) krr[i][j] = K[r[i]][r[j]];
        for (size_t j = 0; j < 12; ++j) x[j * n + i] = K[r[i]][j];
    }
    vx::oracle::SolveDenseColumns(krr, x, 12);
    M12 out = K;
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j)
            for (size_t q = 0; q < n; ++q) out[i][j] -= K[i][r[q]] * x[static_cast<size_t>(j) * n + q];
    for (int d : r)
        for (int i = 0; i < 12; ++i) out[i][d] = out[d][i] = 0.0;
    return out;
}

// A frame section made by hand (it stands on no reference line and has no structure to refresh
// it from): its stored values are what the element reads.
struct HandSection {
    CKeySection ks{1.0, 1, "hand"};
    HandSection(double A, double IL, double IM, double IN, double E, double nu, int type = 1) {
        ks.SetType(type);
        ks.SetSectionArea(A);
        ks.SetMomInertL(IL);
        ks.SetMomInertM(IM);
        ks.SetMomInertN(IN);
        ks.SetYoungsModulus(E);
        ks.SetPoisson(nu);
    }
};

// An element from the origin to `end`, with local-axis code 4 and alpha, on a hand section.
struct Beam {
    CNode n1, n2;
    CElement e{1};
    Beam(const double end[3], double alpha, CKeySection* section) : n1(1, 0, 0, 0), n2(2, end[0], end[1], end[2]) {
        e.SetNodeNo1Ptr(&n1);
        e.SetNodeNo2Ptr(&n2);
        e.SetAlpha(alpha);
        e.SetSectionPtr(section);
    }
};

// Along +Y with alpha 0 the local axes L, M, N are the global X, Y, Z: local and global matrices
// are the same.
const double kAlongY[3] = {0.0, 2.0, 0.0};

TEST(ElementStiffness, LocalAxesAlongYAreTheGlobalAxes) {
    HandSection s(1, 1, 1, 1, 1, 0);
    Beam b(kAlongY, 0.0, &s.ks);
    ASSERT_EQ(1, b.e.MakeTransMatrix(nullptr));
    double t[3][3];
    b.e.GetTransMatrix(t);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(i == j ? 1.0 : 0.0, t[i][j]);
}

class ElementCommandPath : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        ASSERT_EQ(Run("REFLINE, 0, 1, \"Frame sections\""), 0) << m_messages;
    }
    CElement* E(int no) const { return m_model->GetElementPtr(no); }
    M12 Global(int no) const {
        const vx::beam::Matrix12* K = E(no)->GetStiffMatrix();
        EXPECT_NE(K, nullptr);
        return K ? Copy(*K) : M12{};
    }
};

TEST_F(ElementCommandPath, LocalAxesByCodeAsTheCommandsSetThem) {
    // Element 1 along +X from node 1 to node 2; node 3 above node 1, node 4 beside the element.
    ASSERT_EQ(Run("NODE, 1, 2, 1, 0, 0, 0, 10"), 0) << m_messages;
    ASSERT_EQ(Run("NODE, 3, 0, 0, 0, 0, 5"), 0) << m_messages;
    ASSERT_EQ(Run("NODE, 4, 0, 0, 5, 3, 0"), 0) << m_messages;
    ASSERT_EQ(Run("ELEM, 1, 0, 0, 1, 2"), 0) << m_messages;
    // A column line standing on line 1 at station 30, and an element up it.
    ASSERT_EQ(Run("REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\nRFLVERT, 1, 1, 1, 0, 12, 100, 12, 0"), 0)
        << m_messages;
    ASSERT_EQ(Run("REFLINE, 5, 2"), 0) << m_messages;
    ASSERT_EQ(Run("RFLCOLUM, 5, 1, 1, 30, 0, 0, 20.0, 3.0"), 0) << m_messages;
    ASSERT_EQ(Run("RFLNODE, 11, 12, 1, 5, 3, 12"), 0) << m_messages;
    ASSERT_EQ(Run("ELEM, 2, 0, 0, 11, 12"), 0) << m_messages;
    EXPECT_EQ(5, E(2)->GetLocAxisCode()) << "an element on a column line";

    const double h = std::sqrt(0.75), q = 0.5;
    struct Case {
        const char* line;  // command that sets the axes of element 1 ("" for the element's own)
        int element;
        double l[3], m[3], n[3];
    };
    const Case cases[] = {
        {"", 1, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},                                  // code 4, alpha 0
        {"ELSPINS, 1, 0, 0, 0, 0, 1, 3", 1, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},      // code 1, node 3 above
        {"ELSPINS, 1, 0, 0, 0, 0, 1, 4", 1, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},       // code 1, node 3 beside
        {"ELSPINS, 1, 0, 0, 0, 0, 2, 30", 1, {0, -h, q}, {1, 0, 0}, {0, q, h}},     // code 2, alpha 30
        {"ELSPINS, 1, 0, 0, 0, 0, 3, 5", 1, {0, 0, -1}, {1, 0, 0}, {0, -1, 0}},     // code 3, towards -Y
        {"", 2, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},                                   // code 5: N along line 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.line ? c.line : "as made");
        if (*c.line) {
            ASSERT_EQ(Run(c.line), 0) << m_messages;
        }
        ASSERT_EQ(1, E(c.element)->MakeTransMatrix(m_model.get()));
        double t[3][3];
        E(c.element)->GetTransMatrix(t);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(c.l[i], t[0][i], 1e-9);
            EXPECT_NEAR(c.m[i], t[1][i], 1e-9);
            EXPECT_NEAR(c.n[i], t[2][i], 1e-9);
        }
    }
}

TEST_F(ElementCommandPath, UnitBeamHasTheHandStiffnessAndCreepDividesIt) {
    // A = I = 1 m2/m4, E = 1 MPa, nu = 0, L = 1 m along +X.
    ASSERT_EQ(Run("SECTINS, 1, 1, 1, 0, 1, 1, 1, 1"), 0) << m_messages;
    ASSERT_EQ(Run("NODE, 1, 2, 1, 0, 0, 0, 1"), 0) << m_messages;
    ASSERT_EQ(Run("ELEM, 1, 0, 0, 1, 2"), 0) << m_messages;
    ASSERT_EQ(Run("ELSPINS, 1, 0, 0, 1, 0, 4"), 0) << m_messages;
    std::string messages = "kept";
    ASSERT_EQ(1, E(1)->Update(m_model.get(), 1, 1, &messages));
    EXPECT_EQ("kept", messages);
    EXPECT_EQ(1, E(1)->GetUpdated());
    const M12 K = Global(1);
    EXPECT_NEAR(1000.0, K[0][0], 1e-9);   // E A / L on the X translation of node 1
    EXPECT_NEAR(500.0, K[3][3], 1e-9);    // G I_M / L on the rotation about X
    EXPECT_NEAR(-1000.0, K[0][6], 1e-9);  // between the X translations of the two nodes
    EXPECT_NEAR(12000.0, K[1][1], 1e-9);  // 12 E I / L3 across the axis

    E(1)->SetPartCreep(1.0);
    ASSERT_EQ(1, E(1)->Update(m_model.get(), 3, 1, &messages));
    const M12 creep = Global(1);
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) EXPECT_NEAR(K[i][j] / 1.85, creep[i][j], 1e-9) << i << "," << j;
}

TEST(ElementStiffness, MatricesAreSymmetricAndFreeOfRigidBodyForces) {
    HandSection s(0.3, 0.02, 0.01, 0.05, 35000.0, 0.2);
    const double joints[][2] = {{0, 0}, {100, 0}, {0, 1}, {10000, 0}, {101, 101}, {10, 10}, {110, 1}};
    std::mt19937 rng(20261213);
    std::uniform_real_distribution<double> coord(-10.0, 10.0), angle(0.0, 360.0);
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE(trial);
        const double end[3] = {coord(rng), coord(rng), coord(rng)};
        Beam b(end, angle(rng), &s.ks);
        b.n1.SetX(coord(rng));
        b.e.SetJoint1(joints[trial % 7][0]);
        b.e.SetJoint2(joints[trial % 7][1]);
        ASSERT_EQ(1, b.e.Update(nullptr, 1, 0));
        const M12 K = Copy(*b.e.GetStiffMatrix());
        const double scale = MaxAbs(K);
        for (int i = 0; i < 12; ++i)
            for (int j = 0; j < i; ++j) EXPECT_NEAR(K[i][j], K[j][i], 1e-12 * scale);
        const CNode* nodes[2] = {&b.n1, &b.n2};
        for (int motion = 0; motion < 6; ++motion) {
            double r[12] = {};
            for (int n = 0; n < 2; ++n) {
                const double x[3] = {nodes[n]->GetX(), nodes[n]->GetY(), nodes[n]->GetZ()};
                if (motion < 3) {
                    r[n * 6 + motion] = 1.0;
                } else {
                    double w[3] = {0, 0, 0};
                    w[motion - 3] = 1.0;
                    r[n * 6 + 0] = w[1] * x[2] - w[2] * x[1];
                    r[n * 6 + 1] = w[2] * x[0] - w[0] * x[2];
                    r[n * 6 + 2] = w[0] * x[1] - w[1] * x[0];
                    r[n * 6 + 3 + motion - 3] = 1.0;
                }
            }
            for (int i = 0; i < 12; ++i) {
                double f = 0.0;
                for (int j = 0; j < 12; ++j) f += K[i][j] * r[j];
                EXPECT_NEAR(0.0, f, 1e-9 * scale * 20.0) << "motion " << motion << " row " << i;
            }
        }
    }
}

// The cached matrix is the one MakeStiffMatrix builds on and above the diagonal, bit for bit (the
// readers of the cache take the upper triangle), and its exact mirror below.
TEST(ElementStiffness, UpdateCachesTheUpperTriangleMakeStiffMatrixBuilds) {
    HandSection s(0.3, 0.02, 0.01, 0.05, 35000.0, 0.2);
    const double joints[][2] = {{0, 0}, {100, 0}, {0, 1}, {10000, 0}, {101, 101}, {10, 10}, {110, 1}};
    const double ends[][3] = {{0.0, 2.0, 0.0}, {3.0, 0.0, 0.0}, {1.5, -2.0, 0.7}, {0.0, 0.0, 4.0}};
    for (const auto& joint : joints)
        for (const auto& end : ends) {
            SCOPED_TRACE(std::to_string(joint[0]) + " / " + std::to_string(joint[1]) + " to " + std::to_string(end[0]) +
                         ", " + std::to_string(end[1]) + ", " + std::to_string(end[2]));
            Beam b(end, 30.0, &s.ks);
            b.e.SetJoint1(joint[0]);
            b.e.SetJoint2(joint[1]);
            ASSERT_EQ(1, b.e.Update(nullptr, 1, 0));
            const M12 cached = Copy(*b.e.GetStiffMatrix());
            double K[12][12], v[12] = {};
            ASSERT_EQ(1, b.e.MakeStiffMatrix(nullptr, K, v, 1, 0));
            for (int i = 0; i < 12; ++i)
                for (int j = i; j < 12; ++j) {
                    EXPECT_EQ(0, std::memcmp(&K[i][j], &cached[i][j], sizeof(double))) << i << "," << j;
                    EXPECT_EQ(0, std::memcmp(&cached[i][j], &cached[j][i], sizeof(double))) << j << "," << i;
                }
        }
}

TEST(ElementStiffness, ReleasesMatchADenseCondensation) {
    const double E = 30000.0, IL = 0.04, L = 2.0;
    HandSection s(0.5, IL, 0.03, 0.07, E, 0.25);
    Beam fixed(kAlongY, 0.0, &s.ks);
    ASSERT_EQ(1, fixed.e.Update(nullptr, 1, 0));
    const M12 K0 = Copy(*fixed.e.GetStiffMatrix());
    struct Case {
        const char* name;
        double joint1, joint2;
        std::vector<int> oracle;  // degrees of freedom the oracle condenses (0-based)
        std::vector<int> zero;    // further ones that must be left empty
    };
    const Case cases[] = {
        {"rotation L at end 1", 100, 0, {3}, {}},
        {"rotation N at end 2", 0, 1, {11}, {}},
        {"axial at end 1", 10000, 0, {1}, {7}},
        {"rotations L and N at end 1", 101, 0, {3, 5}, {}},
        {"pins at both ends", 101, 101, {3, 5, 9, 11}, {}},
        {"axial at both ends: the second pivot is zero", 10000, 10000, {1}, {7}},
        {"torsion at both ends: the second pivot is zero", 10, 10, {4}, {10}},
        {"a digit of 2 spills into the next one", 200, 0, {3, 4, 5}, {10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Beam b(kAlongY, 0.0, &s.ks);
        b.e.SetJoint1(c.joint1);
        b.e.SetJoint2(c.joint2);
        ASSERT_EQ(1, b.e.Update(nullptr, 1, 0));
        const M12 K = Copy(*b.e.GetStiffMatrix());
        const M12 expected = SchurCondensed(K0, c.oracle);
        for (int i = 0; i < 12; ++i)
            for (int j = 0; j < 12; ++j) {
                ASSERT_TRUE(std::isfinite(K[i][j]));
                EXPECT_NEAR(expected[i][j], K[i][j], 1e-9 * MaxAbs(K0)) << i << "," << j;
            }
        for (int d : c.zero)
            for (int i = 0; i < 12; ++i) EXPECT_EQ(0.0, K[d][i]) << d << "," << i;
    }
    // The hand values of a pin about L at end 1.
    Beam pin(kAlongY, 0.0, &s.ks);
    pin.e.SetJoint1(100);
    ASSERT_EQ(1, pin.e.Update(nullptr, 1, 0));
    const M12 K = Copy(*pin.e.GetStiffMatrix());
    const double EI = E * 1000.0 * IL;
    EXPECT_NEAR(3.0 * EI / L, K[9][9], 1e-6);
    EXPECT_NEAR(3.0 * EI / (L * L * L), K[2][2], 1e-6);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(0.0, K[3][i]);
}

TEST(ElementStiffness, CondenseVectorRepeatsTheMatrixCondensation) {
    HandSection s(0.5, 0.04, 0.03, 0.07, 30000.0, 0.25);
    Beam b(kAlongY, 0.0, &s.ks);
    b.e.SetJoint1(100);
    b.e.SetJoint2(10001);
    double v[12] = {};
    EXPECT_EQ(0, b.e.CondenseVector(v)) << "not updated";
    double w[12], byMatrix[12], K[12][12];
    for (int i = 0; i < 12; ++i) w[i] = byMatrix[i] = 1.0 + i;
    ASSERT_EQ(1, b.e.CalcElementProp(nullptr));
    ASSERT_EQ(1, b.e.MakeStiffMatrix(nullptr, K, byMatrix, 1, 0));
    ASSERT_EQ(1, b.e.Update(nullptr, 1, 0));
    ASSERT_EQ(1, b.e.CondenseVector(w));
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(byMatrix[i], w[i], 1e-12) << i;
    EXPECT_EQ(0.0, w[3]);
    EXPECT_EQ(0.0, w[7]);
    EXPECT_EQ(0.0, w[11]);
}

TEST(ElementStiffness, SpringsPlaceOnlyTheirTermsAndUnknownTypesFail) {
    struct Case {
        int sectionType;
        int elementType;
        std::vector<std::array<int, 2>> terms;  // the non-zero local entries
    };
    const Case cases[] = {
        {20, 2, {{0, 0}, {1, 1}, {2, 2}}},
        {21, 3, {{3, 3}, {4, 4}, {5, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sectionType);
        HandSection s(0.0, 11.0, 22.0, 33.0, 0.0, 0.0, c.sectionType);
        Beam b(kAlongY, 0.0, &s.ks);
        b.e.SetJoint1(111111);  // springs ignore releases
        EXPECT_EQ(c.elementType, b.e.GetType());
        ASSERT_EQ(1, b.e.Update(nullptr, 3, 1));
        const M12 K = Copy(*b.e.GetStiffMatrix());
        M12 expected{};
        for (size_t t = 0; t < c.terms.size(); ++t) expected[c.terms[t][0]][c.terms[t][1]] = 11.0 * (t + 1);
        EXPECT_EQ(expected, K);
    }
    // Spring matrix: the node-1 block from parameters 7 to 42 (row I, column J at 6 I + J), upper
    // triangle mirrored.
    HandSection s(0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 22);
    double p[CKeySection::kParamCount] = {};
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) p[6 * i + j] = j >= i ? 10.0 * i + j : -1.0;
    s.ks.SetParam(p);
    Beam b(kAlongY, 0.0, &s.ks);
    EXPECT_EQ(4, b.e.GetType());
    ASSERT_EQ(1, b.e.Update(nullptr, 1, 1));
    const M12 K = Copy(*b.e.GetStiffMatrix());
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) {
            const int lo = std::min(i, j), hi = std::max(i, j);
            const double want = (i < 6 && j < 6) ? 10.0 * (lo + 1) + (hi + 1) : 0.0;
            EXPECT_EQ(want, K[i][j]) << i << "," << j;
        }
    // Stored as it is (lower triangle -1) for the buckling elastic matrix.
    double B[12][12];
    ASSERT_EQ(1, b.e.BMakeStiffMatrix0(nullptr, B, nullptr, 1, 0));
    EXPECT_EQ(-1.0, B[1][0]);

    HandSection beamSection(1, 1, 1, 1, 1, 0);
    Beam five(kAlongY, 0.0, &beamSection.ks);
    five.e.SetType(5);
    double M[12][12];
    EXPECT_EQ(0, five.e.MakeStiffMatrix(nullptr, M, nullptr, 1, 0));
    std::string messages;
    EXPECT_EQ(0, five.e.Update(nullptr, 1, 1, &messages));
    EXPECT_EQ("Element update error: Unable to calc. stiff. matrix., Element no. 1\r\n", messages);
    EXPECT_EQ(0, five.e.GetUpdated());
    EXPECT_EQ(nullptr, five.e.GetStiffMatrix());
}

TEST(ElementStiffness, UpdateMessagesReplaceTheCallersText) {
    HandSection s(1, 1, 1, 1, 1, 0);
    CNode n1(1, 0, 0, 0), same(2, 0, 0, 0), n2(3, 1, 0, 0);
    struct Case {
        const char* name;
        CNode* node2;
        bool section;
        int elementNo;
        const char* message;
    };
    const Case cases[] = {
        {"node 2 missing", nullptr, true, 7,
         "Element update error: Unable to calc. local axis or node(s) non exsisting, element no. 7\r\n"},
        {"coinciding nodes", &same, true, 8,
         "Element update error: Unable to calc. local axis or node(s) non exsisting, element no. 8\r\n"},
        {"no section and no reference line", &n2, false, 9,
         "Element update error: Unable to calc. stiff. matrix., Element no. 9\r\n"},
    };
    CStructure structure(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CElement e(c.elementNo);
        e.SetNodeNo1Ptr(&n1);
        e.SetNodeNo2Ptr(c.node2);
        if (c.section) e.SetSectionPtr(&s.ks);
        std::string messages = "earlier text\r\n";
        EXPECT_EQ(0, e.Update(&structure, 1, 1, &messages));
        EXPECT_EQ(c.message, messages);
        EXPECT_EQ(0, e.GetUpdated());
        EXPECT_EQ(0, e.Update(&structure, 1, 1)) << "without a text";
    }
}

TEST(ElementStiffness, FrameSectionParametersAndTheirFallbacks) {
    CStructure structure(2);
    HandSection s(0.32, 0.017, 0.02, 0.004, 35000.0, 0.2);
    Beam b(kAlongY, 0.0, &s.ks);
    b.e.AddAxial(std::make_unique<CAxial>(&b.e, -250.0, 0.0, 0.0));
    b.e.AddAxial(std::make_unique<CAxial>(&b.e, 50.0, 0.0, 0.0));
    double v[10];
    ASSERT_EQ(1, b.e.CalcElementSectParam(&structure, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8],
                                          &v[9]));
    const double expected[7] = {0.32, 0.017, 0.02, 0.004, 35000.0, 0.2, -200.0};
    for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(expected[i], v[i]) << i;
    EXPECT_EQ(-99.0, v[9]) << "fck without concrete set 1";
    EXPECT_EQ(-99.0, v[8]) << "RH without concrete set 1";
    EXPECT_DOUBLE_EQ(0.32, b.e.FindSectionArea(&structure, 0.5));
    EXPECT_DOUBLE_EQ(35000.0, b.e.FindYoungsModulus(&structure));
    EXPECT_DOUBLE_EQ(0.2, b.e.FindPoisson(&structure));

    // fck and RH from the section's own concrete set, else from the project's first one.
    auto set1 = std::make_unique<CConcrMatPar>(1, "C30");
    set1->SetFcck(30000.0);  // kN/m2
    set1->SetRH(70.0);
    structure.AddConcrMatPar(std::move(set1), 0);
    auto set3 = std::make_unique<CConcrMatPar>(3, "C45");
    set3->SetFcck(45000.0);
    set3->SetRH(40.0);
    structure.AddConcrMatPar(std::move(set3), 0);
    const struct {
        int matParNo;
        double fck, RH;
    } sets[] = {{1, 30.0, 70.0}, {3, 45.0, 40.0}, {2, 30.0, 70.0}};
    for (const auto& row : sets) {
        SCOPED_TRACE(row.matParNo);
        s.ks.SetMatParNo(row.matParNo);
        ASSERT_EQ(1, b.e.CalcElementSectParam(&structure, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                                              &v[8], &v[9]));
        EXPECT_DOUBLE_EQ(row.fck, v[9]);
        EXPECT_DOUBLE_EQ(row.RH, v[8]);
    }

    // Updated: served from the cache, the axial force too.
    ASSERT_EQ(1, b.e.Update(&structure, 1, 0));
    s.ks.SetSectionArea(9.0);
    b.e.AddAxial(std::make_unique<CAxial>(&b.e, 1000.0, 0.0, 0.0));
    double A = 0.0, P = 0.0, fck = 0.0;
    ASSERT_EQ(1, b.e.CalcElementSectParam(&structure, &A, nullptr, nullptr, nullptr, nullptr, nullptr, &P, nullptr,
                                          nullptr, &fck));
    EXPECT_DOUBLE_EQ(0.32, A);
    EXPECT_DOUBLE_EQ(-200.0, P);
    EXPECT_DOUBLE_EQ(30.0, fck);
    EXPECT_DOUBLE_EQ(0.32, b.e.FindSectionArea(&structure, 0.0));

    // A key section of a reference line cannot be given directly.
    HandSection onLine(1, 1, 1, 1, 1, 0);
    onLine.ks.SetRefLineNo(3);
    Beam wrong(kAlongY, 0.0, &onLine.ks);
    EXPECT_EQ(0, wrong.e.CalcElementSectParam(&structure, &A, &A, &A, &A, &A, &A, &A));
    // Nothing at all.
    Beam none(kAlongY, 0.0, nullptr);
    EXPECT_EQ(0, none.e.CalcElementSectParam(&structure, &A, &A, &A, &A, &A, &A, &A));
    EXPECT_EQ(-1.0, none.e.FindSectionArea(&structure, 0.5));
    EXPECT_EQ(0.0, none.e.FindYoungsModulus(&structure));
}

TEST_F(ElementCommandPath, SectionParametersAreInterpolatedAlongTheReferenceLine) {
    ASSERT_EQ(Run("REFLINE, 1, 1, \"Deck\""), 0) << m_messages;
    ASSERT_EQ(Run("RFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0"), 0) << m_messages;
    ASSERT_EQ(Run("XSECT, 1, 0, 3, 30000, 0.2"), 0) << m_messages;
    ASSERT_EQ(Run("DIM, 1, 0, 400, 800"), 0) << m_messages;
    ASSERT_EQ(Run("XSECT, 1, 100, 3, 30000, 0.2"), 0) << m_messages;
    ASSERT_EQ(Run("DIM, 1, 100, 600, 1000"), 0) << m_messages;
    ASSERT_EQ(Run("RFLNODE, 1, 2, 1, 1, 0, 100"), 0) << m_messages;
    ASSERT_EQ(Run("ELEM, 1, 0, 0, 1, 2"), 0) << m_messages;
    ASSERT_EQ(Run("MASS, 1, 0, 0, 1, 0, 2.5"), 0) << m_messages;
    CElement* e = E(1);
    ASSERT_NE(e, nullptr);
    const CKeySection* s0 = m_model->GetKeySectionPtr(1, 0.0);
    const CKeySection* s1 = m_model->GetKeySectionPtr(1, 100.0);
    ASSERT_NE(s0, nullptr);
    ASSERT_NE(s1, nullptr);
    const double A0 = 0.4 * 0.8, A1 = 0.6 * 1.0;
    ASSERT_NEAR(A0, s0->GetAc(), 1e-12);
    ASSERT_NEAR(A1, s1->GetAc(), 1e-12);

    // The mass per volume of the element at mid-length, from the section interpolated there.
    const CMass* mass = e->GetMassList()->front().get();
    double mx = 0.0, my = 0.0, mz = 0.0, rx = 0.0, ry = 0.0, rz = 0.0;
    ASSERT_EQ(1, mass->CalcMass(&mx, &my, &mz, &rx, &ry, &rz, m_model.get()));
    const double mid = e->FindSectionArea(m_model.get(), 0.5);
    EXPECT_GT(mid, A0);
    EXPECT_LT(mid, A1);
    EXPECT_NEAR(2.5 * e->GetLength() * mid, mx, 1e-9);
    EXPECT_DOUBLE_EQ(mx, mz);
    EXPECT_EQ(0.0, rx);
    EXPECT_NEAR(A0, e->FindSectionArea(m_model.get(), 0.0), 1e-12);

    std::string messages;
    ASSERT_EQ(1, e->Update(m_model.get(), 1, 1, &messages)) << messages;
    double v[10];
    ASSERT_EQ(1, e->CalcElementSectParam(m_model.get(), &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8],
                                         &v[9]));
    EXPECT_NEAR((A0 + A1) / 2, v[0], 1e-12);
    EXPECT_NEAR((s0->GetMomInertL() + s1->GetMomInertL()) / 2, v[1], 1e-12);
    EXPECT_NEAR((s0->GetMomInertM() + s1->GetMomInertM()) / 2, v[2], 1e-12);
    EXPECT_NEAR((s0->GetMomInertN() + s1->GetMomInertN()) / 2, v[3], 1e-12);
    EXPECT_NEAR((s0->GetEffectivThicness() + s1->GetEffectivThicness()) * 500.0, v[7], 1e-9);
    EXPECT_DOUBLE_EQ(30000.0, v[4]);
    EXPECT_DOUBLE_EQ(0.2, v[5]);
    // The stiffness uses the means. Node 1's translations do not couple locally, so the global X
    // term is the three local terms (12 E I_N / L3, E A / L, 12 E I_L / L3) turned by the axes.
    const M12 K = Global(1);
    double t[3][3];
    e->GetTransMatrix(t);
    const double L = e->GetLength(), Ek = 30000.0 * 1000.0;
    const double local[3] = {12 * Ek * v[3] / (L * L * L), Ek * v[0] / L, 12 * Ek * v[1] / (L * L * L)};
    double want = 0.0;
    for (int a = 0; a < 3; ++a) want += t[a][0] * t[a][0] * local[a];
    EXPECT_NEAR(want, K[0][0], 1e-9 * want);
    EXPECT_GT(t[1][0], 0.999) << "the element runs along +X";
}

TEST_F(ElementCommandPath, TypeOneMassWithoutASectionGivesNoMass) {
    ASSERT_EQ(Run("NODE, 1, 2, 1, 0, 0, 0, 4"), 0) << m_messages;
    ASSERT_EQ(Run("ELEM, 1, 0, 0, 1, 2"), 0) << m_messages;
    ASSERT_EQ(Run("MASS, 1, 0, 0, 1, 0, 2.5"), 0) << m_messages;
    double m[6] = {-7, -7, -7, -7, -7, -7};
    const CMass* mass = E(1)->GetMassList()->front().get();
    EXPECT_EQ(0, mass->CalcMass(&m[0], &m[1], &m[2], &m[3], &m[4], &m[5], m_model.get()));
    for (double v : m) EXPECT_EQ(-7.0, v);

    ASSERT_EQ(Run("SECTINS, 3, 1, 30000, 0.2, 0.75, 1, 1, 1"), 0) << m_messages;
    ASSERT_EQ(Run("ELSPINS, 1, 0, 0, 3, 0, 4"), 0) << m_messages;
    ASSERT_EQ(1, mass->CalcMass(&m[0], &m[1], &m[2], &m[3], &m[4], &m[5], m_model.get()));
    EXPECT_NEAR(2.5 * 4.0 * 0.75, m[0], 1e-12);
}

}  // namespace
