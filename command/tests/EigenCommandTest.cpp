// SOLVE, EIGEN from command text: frequencies, mode shapes and modal masses against closed forms
// (a cantilever with a tip mass, simply supported beams with lumped masses, a pin-ended cross, an
// axial mode) and against a dense solution (a two-span beam whose vertical and lateral modes never
// couple), the run's texts in the error file, listing 505 written by OUTPUT, and the failures
// with their texts and failed modes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "command/tests/FrameFixture.h"
#include "model/Analysis.h"
#include "model/CalcGroup.h"
#include "model/Displace.h"
#include "model/EigenMode.h"
#include "model/MemResBase.h"
#include "model/Model.h"
#include "platform/TextFile.h"
#include "tests/support/DenseOracle.h"
#include "tests/support/ScratchDocument.h"

namespace {

namespace fs = std::filesystem;

constexpr double kTwoPi = 2.0 * 3.14159265358979323846;

// A number in command text with all the digits a double needs.
std::string Num(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// Circular frequency k of a simply supported beam of n cubic elements, span L, with the lumped
// masses μL/n at its inner nodes (exact for this discrete system).
double BeamOmega(int k, int n, double L, double EI, double mu) {
    const double a = k * 3.14159265358979323846 / (2.0 * n);
    const double s = std::sin(a), c = std::cos(a);
    return std::pow(2.0 * n / L, 2) * std::sqrt(EI / mu) * s * s * std::sqrt(3.0 / (1.0 + 2.0 * c * c));
}

// Eigenvalues ω² of K·φ = λ·M·φ for a dense K and diagonal masses: the degrees of freedom
// without a mass are condensed out, then the symmetric M^-1/2·K·M^-1/2 goes to cyclic Jacobi.
std::vector<double> DenseLumpedEigenvalues(vx::oracle::Dense K, const std::vector<double>& mass) {
    const int n = K.n;
    std::vector<bool> gone(static_cast<size_t>(n), false);
    for (int p = 0; p < n; ++p) {
        if (mass[static_cast<size_t>(p)] != 0.0) continue;
        const double d = K(p, p);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                if (i != p && j != p && !gone[static_cast<size_t>(i)] && !gone[static_cast<size_t>(j)])
                    K(i, j) -= K(i, p) * K(p, j) / d;
        gone[static_cast<size_t>(p)] = true;
    }
    std::vector<int> kept;
    for (int i = 0; i < n; ++i)
        if (!gone[static_cast<size_t>(i)]) kept.push_back(i);
    vx::oracle::Dense D(static_cast<int>(kept.size()));
    for (size_t a = 0; a < kept.size(); ++a)
        for (size_t b = 0; b < kept.size(); ++b)
            D(static_cast<int>(a), static_cast<int>(b)) =
                K(kept[a], kept[b]) / std::sqrt(mass[static_cast<size_t>(kept[a])] * mass[static_cast<size_t>(kept[b])]);
    std::vector<double> ev = vx::oracle::SymmetricEigenvalues(D);
    std::sort(ev.begin(), ev.end());
    return ev;
}

// The lumped two-span beam of TwoSpanBeam() in one plane of bending (EI in kNm²) or in its axis
// (EA in kN, axial = true): elements of length h, node masses mu·h (half at the ends), the
// displacement held at the nodes in `held` (from 0).
std::vector<double> PlaneBeamEigenvalues(int elements, double h, double stiffness, double mu,
                                         const std::vector<int>& held, bool axial) {
    const int nodes = elements + 1, per = axial ? 1 : 2;
    vx::oracle::Dense K(nodes * per);
    std::vector<double> mass(static_cast<size_t>(nodes * per), 0.0);
    for (int e = 0; e < elements; ++e) {
        const int a = e * per, b = (e + 1) * per;
        if (axial) {
            const double k = stiffness / h;
            K(a, a) += k, K(b, b) += k, K(a, b) -= k, K(b, a) -= k;
            continue;
        }
        // Euler-Bernoulli beam: (w1, θ1, w2, θ2).
        const double c = stiffness / (h * h * h);
        const double ke[4][4] = {{12 * c, 6 * h * c, -12 * c, 6 * h * c},
                                 {6 * h * c, 4 * h * h * c, -6 * h * c, 2 * h * h * c},
                                 {-12 * c, -6 * h * c, 12 * c, -6 * h * c},
                                 {6 * h * c, 2 * h * h * c, -6 * h * c, 4 * h * h * c}};
        const int dof[4] = {a, a + 1, b, b + 1};
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) K(dof[i], dof[j]) += ke[i][j];
    }
    for (int i = 0; i < nodes; ++i) mass[static_cast<size_t>(i * per)] = (i == 0 || i == elements ? 0.5 : 1.0) * mu * h;
    // Held displacements leave the system with their rows and columns.
    std::vector<int> keep;
    for (int i = 0; i < nodes * per; ++i)
        if (i % per != 0 || std::find(held.begin(), held.end(), i / per) == held.end()) keep.push_back(i);
    vx::oracle::Dense R(static_cast<int>(keep.size()));
    std::vector<double> m(keep.size());
    for (size_t a = 0; a < keep.size(); ++a) {
        m[a] = mass[static_cast<size_t>(keep[a])];
        for (size_t b = 0; b < keep.size(); ++b) R(static_cast<int>(a), static_cast<int>(b)) = K(keep[a], keep[b]);
    }
    return DenseLumpedEigenvalues(R, m);
}

class EigenCommandTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        ASSERT_EQ(m_model->OpenErrFile(1), 1);
        ASSERT_EQ(Run("REFLINE, 0, 1, \"Sections\""), 0) << m_messages;
        m_model->AddModel(std::make_unique<CModel>(0, "All", static_cast<const CElementList*>(nullptr)), 0);
    }
    void Lines(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) ASSERT_EQ(Run(line), 0) << line << m_messages;
    }
    // The tip-mass cantilever: node 1 held, 10 t at the far end of the element in X, Y and Z.
    void Cantilever(double L) {
        Lines({"SECTINS, 1, 1, 30000, 0.2, 1, 0.01, 0.01, 0.02", "NODE, 1, 2, 1, 0, 0, 0, " + Num(L),
               "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 1, 1", "ELEM, 1, 0, 0, 1, 2", "ELSPINS, 1, 0, 0, 1, 0, 4",
               "MASS, 1, 0, 0, 4, 0, 10, " + Num(L)});
    }
    // A straight beam of two spans of 25 m in 2 × 10 elements, 1 m wide and 2 m deep (E 30000 MPa),
    // `mu` t/m in X, Y and Z, pinned at both ends and in the middle.
    void TwoSpanBeam(double mu) {
        Lines({"SECTINS, 1, 3, 30000, 0.2, 1, 2", "NODE, 1, 21, 1, 0, 0, 0, 2.5", "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 0, 0",
               "BOUNDINS, 11, 21, 10, 0, 1, 1, 1, 0, 0", "ELEM, 1, 20, 1, 1, 2, 1", "ELSPINS, 1, 20, 1, 1, 0, 4",
               "MASS, 1, 20, 1, 3, 0, " + Num(mu)});
    }
    // The lowest `count` frequencies (Hz) of that beam's lumped system: vertical and lateral bending
    // and the axial modes, each solved densely on its own (a straight beam never couples them).
    static std::vector<double> TwoSpanFrequencies(double mu, int count) {
        const double E = 30000.0e3;
        std::vector<double> all;
        for (double I : {8.0 / 12.0, 2.0 / 12.0})
            for (double l : PlaneBeamEigenvalues(20, 2.5, E * I, mu, {0, 10, 20}, false)) all.push_back(l);
        for (double l : PlaneBeamEigenvalues(20, 2.5, E * 2.0, mu, {0}, true)) all.push_back(l);
        std::sort(all.begin(), all.end());
        std::vector<double> f;
        for (int i = 0; i < count; ++i) f.push_back(std::sqrt(all[static_cast<size_t>(i)]) / kTwoPi);
        return f;
    }
    std::string ErrFile() const { return m_doc.ErrFile(); }
    std::string Listing505() {
        const std::string out = (m_doc.Dir() / "modes.lst").string();
        fs::remove(out);
        EXPECT_EQ(Run("OUTPUT, MODEL, 505, \"" + out + "\""), 0) << m_messages;
        std::string text;
        vx::ReadTextFile(out, text);
        return text;
    }
    CModel* Model0() { return m_model->GetModelPtr(0); }
    CEigenMode* Mode(int j) { return Model0()->GetEigenModePtr(j); }
    CDisplace Shape(int mode, int node) {
        CDisplace d;
        EXPECT_EQ(m_model->GetMemResBasePtr()->EigenModeDisplInBase(0, 0, 0, 0, mode, node, &d), 1)
            << "mode " << mode << " node " << node;
        return d;
    }
    bool HasShape(int mode, int node) {
        CDisplace d;
        return m_model->GetMemResBasePtr()->EigenModeDisplInBase(0, 0, 0, 0, mode, node, &d) == 1;
    }
    ScratchDocument m_doc{"vexa_eigen"};
};

TEST_F(EigenCommandTest, TipMassCantileverGivesItsFrequencyShapeMassesTextsAndListing) {
    Cantilever(2.0);
    ASSERT_EQ(Run("SOLVE, EIGEN, 1"), 0) << m_messages;
    EXPECT_EQ(m_messages, "");
    const double EI = 30000.0e3 * 0.01, m = 10.0, L = 2.0;
    const double f = std::sqrt(3 * EI / (m * L * L * L)) / kTwoPi;  // 16.881 Hz
    ASSERT_NE(Mode(1), nullptr);
    EXPECT_EQ(Mode(1)->GetCalcStatus(), 0);
    EXPECT_NEAR(Mode(1)->GetEigenFreq(), f, 1e-9 * f);
    const CDisplace tip = Shape(1, 2);
    EXPECT_DOUBLE_EQ(tip.GetUz(), 1.0);
    EXPECT_NEAR(tip.GetRoty(), -0.75, 1e-9);  // -3 / (2 L)
    EXPECT_EQ(tip.GetUx(), 0.0);
    EXPECT_EQ(tip.GetUy(), 0.0);
    // The held node stores exact zeros, not the penalty's rounding.
    const CDisplace root = Shape(1, 1);
    for (int d = 0; d < 6; ++d) EXPECT_EQ(root.GetDisp(d), 0.0) << d;
    double g[6];
    Mode(1)->GetModalMass(g);
    const double want[6] = {0, 0, 10, 0, 0, 0};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(g[k], want[k], 1e-9) << k;

    const std::string log = ErrFile();
    EXPECT_NE(log.find("Type: Eigenvalue.\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Eqation count:    12 \r\nBand width:          12\r\nBlock count:          2\r\n"
                       "Block size:           6\r\nLoadcase count:   1\r\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("Status: Completed"), std::string::npos) << log;

    const std::string list = Listing505();
    EXPECT_NE(list.find("CALCULATED EIGENMODES:\r\n"), std::string::npos) << list;
    EXPECT_NE(list.find("\r\n     1   16.881  106.066    0.059\r\n"), std::string::npos) << list;
    EXPECT_NE(list.find("\r\n     1        0.000        0.000       10.000        0.000        0.000        0.000"
                        "       10.000   112500.000\r\n"),
              std::string::npos)
        << list;
}

TEST_F(EigenCommandTest, AxialForcesForBucklingLeaveTheFrequencyAlone) {
    // 1000 kN of compression given for a buckling analysis: SOLVE, EIGEN has no setup that asks
    // for axial forces, so the frequency is the linear √(3EI/(mL³)).
    Cantilever(2.0);
    ASSERT_EQ(Run("AXIAL, 1, 0, 0, 1, -1000, 0, 0"), 0) << m_messages;
    ASSERT_EQ(Run("SOLVE, EIGEN, 1"), 0) << m_messages;
    const double f = std::sqrt(3 * 30000.0e3 * 0.01 / (10.0 * 8.0)) / kTwoPi;
    EXPECT_NEAR(Mode(1)->GetEigenFreq(), f, 1e-9 * f);
}

TEST_F(EigenCommandTest, ShortCantileverTurnsTheRotationIntoTheLargestComponent) {
    Cantilever(1.0);
    ASSERT_EQ(Run("SOLVE, EIGEN, 1"), 0) << m_messages;
    const double EI = 30000.0e3 * 0.01, m = 10.0;
    EXPECT_NEAR(Mode(1)->GetEigenFreq(), std::sqrt(3 * EI / m) / kTwoPi, 1e-8);  // 47.746 Hz
    const CDisplace tip = Shape(1, 2);
    EXPECT_DOUBLE_EQ(tip.GetRoty(), 1.0);
    EXPECT_NEAR(tip.GetUz(), -2.0 / 3.0, 1e-9);
    double g[6];
    Mode(1)->GetModalMass(g);
    EXPECT_NEAR(g[2], 10.0 * 4.0 / 9.0, 1e-9);  // 4.444 t
}

TEST_F(EigenCommandTest, SlaveNodesMoveRigidlyWithTheirFinalMaster) {
    Cantilever(2.0);
    // Node 3 hangs 1 m above the tip on node 2, node 4 1 m above node 3 on node 3 (a chain).
    Lines({"NODE, 3, 0, 0, 2, 0, 1", "NODE, 4, 0, 0, 2, 0, 2", "BOUNDINS, 3, 0, 0, 2"});
    ASSERT_EQ(Run("BOUNDINS, 4, 0, 0, 3", 0), 0) << m_messages;
    ASSERT_EQ(Run("SOLVE, EIGEN, 1"), 0) << m_messages;
    // u(S) = u(M) + θ(M) × (S − M) with the tip's Uz 1 and Roty −0.75.
    const double rows[][3] = {{3, -0.75, 1.0}, {4, -1.5, 1.0}};
    for (const auto& r : rows) {
        const CDisplace d = Shape(1, static_cast<int>(r[0]));
        EXPECT_NEAR(d.GetUx(), r[1], 1e-9) << r[0];
        EXPECT_NEAR(d.GetUz(), r[2], 1e-9) << r[0];
        EXPECT_NEAR(d.GetRoty(), -0.75, 1e-9) << r[0];
    }
}

// The modal masses come from the shapes as they are stored, slave nodes included: an element
// hung between two slave nodes above the tip carries its masses with the tip's rotation.
TEST_F(EigenCommandTest, ModalMassesSumTheStoredShapesOfEveryEndWithAMass) {
    Cantilever(2.0);
    Lines({"NODE, 3, 0, 0, 2, 0, 1", "NODE, 4, 0, 0, 2, 0, 2", "BOUNDINS, 3, 0, 0, 2", "BOUNDINS, 4, 0, 0, 2",
           "ELEM, 2, 0, 0, 3, 4", "ELSPINS, 2, 0, 0, 1, 0, 4", "MASS, 2, 0, 0, 3, 0, 2"});
    ASSERT_EQ(Run("SOLVE, EIGEN, 2"), 0) << m_messages;
    // Lumped: 10 t at node 2 (the tip mass), 2 t/m over 1 m as 1 t at nodes 3 and 4; node 1 is held.
    const struct {
        int node;
        double m;
    } ends[] = {{2, 10.0}, {3, 1.0}, {4, 1.0}};
    for (int j = 1; j <= 2; ++j) {
        SCOPED_TRACE(j);
        ASSERT_EQ(Mode(j)->GetCalcStatus(), 0);
        double want[6] = {0, 0, 0, 0, 0, 0};
        for (const auto& e : ends) {
            const CDisplace d = Shape(j, e.node);
            for (int k = 0; k < 3; ++k) want[k] += e.m * d.GetDisp(k) * d.GetDisp(k);
        }
        double g[6];
        Mode(j)->GetModalMass(g);
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(g[k], want[k], 1e-12 * (1.0 + want[k])) << k;
        // The slaves move with the tip's rotation: without their shapes the sum would be the tip's alone.
        const CDisplace tip = Shape(j, 2);
        double alone = 0.0;
        for (int k = 0; k < 3; ++k) alone += 10.0 * tip.GetDisp(k) * tip.GetDisp(k);
        EXPECT_GT(g[0] + g[1] + g[2], alone);
    }
}

TEST_F(EigenCommandTest, ModeCountsAgainstTheNumberOfMasses) {
    Cantilever(2.0);
    // Two modes need four vectors, but three masses give only three: the vectors are capped.
    ASSERT_EQ(Run("SOLVE, EIGEN, 2"), 0) << m_messages;
    const double L = 2.0, m = 10.0;
    const double fz = std::sqrt(3 * 30000.0e3 * 0.01 / (m * L * L * L)) / kTwoPi;
    const double fy = std::sqrt(3 * 30000.0e3 * 0.02 / (m * L * L * L)) / kTwoPi;
    EXPECT_NEAR(Mode(1)->GetEigenFreq(), fz, 1e-8 * fz);
    EXPECT_NEAR(Mode(2)->GetEigenFreq(), fy, 1e-8 * fy);
    EXPECT_DOUBLE_EQ(Shape(2, 2).GetUy(), 1.0);

    // Four modes of three masses: refused with its text; every mode failed, none listed.
    EXPECT_EQ(Run("SOLVE, EIGEN, 4"), -2);
    const std::string text = "Error! Solving eigenmodes:\r\nNumber of modes requested exceeds the number of possible "
                             "modes. \r\nPlease reduce the requested number and rerun the analysis.";
    EXPECT_TRUE(Says(text)) << m_messages;
    EXPECT_NE(ErrFile().find(text), std::string::npos);
    ASSERT_EQ(Model0()->GetEigenModeList()->size(), 4u);
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(Mode(j)->GetCalcStatus(), -1) << j;
        EXPECT_EQ(Mode(j)->GetEigenFreq(), 0.0) << j;
        EXPECT_FALSE(HasShape(j, 2)) << j;
    }
    const std::string list = Listing505();
    for (int j = 1; j <= 4; ++j)
        EXPECT_NE(list.find("\r\n       " + Num(j) + "  Failed!\r\n"), std::string::npos) << list;
    EXPECT_EQ(list.find("       10.000"), std::string::npos) << list;
}

TEST_F(EigenCommandTest, SimplySupportedBeamsMatchTheLumpedMassFormula) {
    struct Row {
        int n;
        double L;
    };
    const Row rows[] = {{8, 20.0}, {5, 12.0}};
    for (const Row& r : rows) {
        SCOPED_TRACE("n " + Num(r.n));
        m_model->EmptyElementList();
        m_model->EmptyNodeList();
        const double EI = 1.5e7, mu = 10.0;  // E 30000 MPa, I 0.5 m4; 10 t/m in Z
        const double h = r.L / r.n;
        Lines({"SECTINS, 1, 1, 30000, 0.2, 1, 0.5, 0.5, 0.5", "NODE, 1, " + Num(r.n + 1) + ", 1, 0, 0, 0, " + Num(h),
               "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 0, 0", "BOUNDINS, " + Num(r.n + 1) + ", 0, 0, 0, 1, 1, 0, 0, 0",
               "ELEM, 1, " + std::to_string(r.n) + ", 1, 1, 2, 1, 1, 1", "ELSPINS, 1, " + Num(r.n) + ", 1, 1, 0, 4",
               // μL/n at the far end of elements 1 .. n - 1, in Z only.
               "MASS, 1, " + Num(r.n - 1) + ", 1, 4, 3, " + Num(mu * h) + ", " + Num(h)});
        ASSERT_EQ(Run("SOLVE, EIGEN, 3"), 0) << m_messages;
        for (int k = 1; k <= 3; ++k) {
            const double f = BeamOmega(k, r.n, r.L, EI, mu) / kTwoPi;
            EXPECT_NEAR(Mode(k)->GetEigenFreq(), f, 1e-5 * f) << "mode " << k;
            // Shape ∝ sin(kπj/n) at the nodes. The component made +1 is one of largest magnitude
            // (equal extremes are told apart by rounding only).
            int top = 0;
            for (int j = 1; j <= r.n + 1; ++j)
                if (Shape(k, j).GetUz() == 1.0) top = j - 1;
            const double peak = std::sin(k * 3.14159265358979323846 * top / r.n);
            double largest = 0;
            for (int j = 1; j < r.n; ++j)
                largest = std::max(largest, std::fabs(std::sin(k * 3.14159265358979323846 * j / r.n)));
            EXPECT_NEAR(std::fabs(peak), largest, 1e-12) << "mode " << k;
            for (int j = 0; j <= r.n; ++j) {
                const double s = std::sin(k * 3.14159265358979323846 * j / r.n) / peak;
                EXPECT_NEAR(Shape(k, j + 1).GetUz(), s, 2e-5) << "mode " << k << " node " << j + 1;
            }
        }
        if (r.n == 8) {
            // The figures the formula gives for this beam.
            EXPECT_NEAR(Mode(1)->GetEigenFreq(), 4.80948, 1e-5);
            EXPECT_NEAR(Mode(2)->GetEigenFreq(), 19.2324, 1e-4);
            EXPECT_NEAR(Mode(3)->GetEigenFreq(), 43.2067, 1e-4);
        }
    }
}

TEST_F(EigenCommandTest, PinEndedCrossAndAnAxialModeOfADeepBeam) {
    // Four arms of 5 m, four elements each, from the centre node 1; arm ends pinned in the plane,
    // out-of-plane freedoms held everywhere (the masses on them are held too). Square 0.125 m: A 0.015625 m2, I 2.0345e-5 m4.
    const double b = 0.125, I = b * b * b * b / 12, E = 200000.0e3, mu = 0.125;
    Lines({"SECTINS, 1, 1, 200000, 0.3, " + Num(b * b) + ", " + Num(I) + ", " + Num(2 * I) + ", " + Num(I),
           "NODE, 1, 1, 1, 0, 0, 0", "NODE, 2, 5, 1, 1.25, 0, 0, 1.25", "NODE, 6, 9, 1, -1.25, 0, 0, -1.25",
           "NODE, 10, 13, 1, 0, 1.25, 0, 0, 1.25", "NODE, 14, 17, 1, 0, -1.25, 0, 0, -1.25",
           "BOUNDINS, 1, 17, 1, 0, 0, 1, 1, 1, 0", "BOUNDINS, 5, 17, 4, 1, 1, 1, 1, 1, 0", "ELEM, 1, 0, 0, 1, 2",
           "ELEM, 2, 4, 1, 2, 3, 1, 1, 1", "ELEM, 5, 0, 0, 1, 6", "ELEM, 6, 8, 1, 6, 7, 1, 1, 1",
           "ELEM, 9, 0, 0, 1, 10", "ELEM, 10, 12, 1, 10, 11, 1, 1, 1", "ELEM, 13, 0, 0, 1, 14",
           "ELEM, 14, 16, 1, 14, 15, 1, 1, 1", "ELSPINS, 1, 16, 1, 1, 0, 4", "MASS, 1, 16, 1, 3, 0, 0.125"});
    ASSERT_EQ(Run("SOLVE, EIGEN, 5"), 0) << m_messages;
    EXPECT_EQ(m_messages, "");
    EXPECT_EQ(ErrFile().find("missing frequencies"), std::string::npos) << ErrFile();
    const double f1 = BeamOmega(1, 4, 5.0, E * I, mu) / kTwoPi, f2 = BeamOmega(2, 4, 5.0, E * I, mu) / kTwoPi;
    EXPECT_NEAR(f1, 11.3328, 1e-4);
    EXPECT_NEAR(f2, 45.0158, 1e-4);
    EXPECT_NEAR(Mode(1)->GetEigenFreq(), f1, 1e-5 * f1);
    EXPECT_NEAR(Mode(5)->GetEigenFreq(), f2, 1e-5 * f2);
    const double f3 = Mode(3)->GetEigenFreq(), f4 = Mode(4)->GetEigenFreq();
    EXPECT_NEAR(Mode(2)->GetEigenFreq(), f3, 1e-6 * f3);
    EXPECT_GT(f4, f3);
    EXPECT_LT(f4, 1.002 * f3);
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(Mode(j)->GetCalcStatus(), 0);

    // A deep beam, 10 m in five elements, 1 m wide and 2 m deep, 8 t/m3 in X, Y and Z, held
    // axially at one end only: three bending modes, then the first axial one.
    m_model->EmptyElementList();
    m_model->EmptyNodeList();
    const double A = 2.0, Iw = 2.0 / 12, Is = 8.0 / 12, rho = 8.0, L = 10.0;
    Lines({"SECTINS, 2, 1, 200000, 0.3, 2, " + Num(Is) + ", 0.5, " + Num(Iw), "NODE, 1, 6, 1, 0, 0, 0, 2",
           "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 0, 0", "BOUNDINS, 6, 0, 0, 0, 1, 1, 0, 0, 0", "ELEM, 1, 5, 1, 1, 2, 1, 1, 1",
           "ELSPINS, 1, 5, 1, 2, 0, 4", "MASS, 1, 5, 1, 1, 0, 8"});
    ASSERT_EQ(Run("SOLVE, EIGEN, 4"), 0) << m_messages;
    std::vector<double> bending = {BeamOmega(1, 5, L, E * Iw, rho * A), BeamOmega(1, 5, L, E * Is, rho * A),
                                   BeamOmega(2, 5, L, E * Iw, rho * A)};
    for (int k = 1; k <= 3; ++k) {
        const double f = bending[k - 1] / kTwoPi;
        EXPECT_NEAR(Mode(k)->GetEigenFreq(), f, 1e-5 * f) << "mode " << k;
    }
    const double fa = (2 * 5 / L) * std::sqrt(E / rho) * std::sin(3.14159265358979323846 / 20) / kTwoPi;
    EXPECT_NEAR(fa, 124.487, 1e-3);
    EXPECT_NEAR(Mode(4)->GetEigenFreq(), fa, 1e-5 * fa);
    EXPECT_DOUBLE_EQ(Shape(4, 6).GetUx(), 1.0);
    double g[6];
    Mode(4)->GetModalMass(g);
    EXPECT_GT(g[0], 1.0);
    EXPECT_NEAR(g[1], 0.0, 1e-9);
}

TEST_F(EigenCommandTest, TwoSpanBeamGivesEveryLowModeWhateverTheMassUnit) {
    // The first vertical mode, π/(2L²)·√(EI/m) = 5.027 Hz for a span of 25 m, lies in degrees of
    // freedom that the mass diagonal and the unit starting vectors (all lateral) never reach.
    const double spanMode = 3.14159265358979323846 / (2 * 25.0 * 25.0) * std::sqrt(30000.0e3 * 8 / 12 / 5.0);
    EXPECT_NEAR(spanMode, 5.0265, 1e-4);
    TwoSpanBeam(5.0);
    ASSERT_EQ(Run("SOLVE, EIGEN, 5"), 0) << m_messages;
    const double listed[] = {2.513, 3.926, spanMode, 7.852, 10.052};
    for (int j = 1; j <= 5; ++j) EXPECT_NEAR(Mode(j)->GetEigenFreq(), listed[j - 1], 1e-3 * listed[j - 1]) << j;
    EXPECT_EQ(ErrFile().find("missing"), std::string::npos) << ErrFile();

    // Ten modes: the ten lowest of the dense solution. Masses of 5e-12 t/m (a tiny mass unit) give
    // the same modes at frequencies 1e6 times higher: no threshold may depend on the units.
    struct Row {
        double mu, scale;
    };
    for (const Row r : {Row{5.0, 1.0}, Row{5e-12, 1e6}}) {
        SCOPED_TRACE("mu " + Num(r.mu));
        m_model->EmptyElementList();
        m_model->EmptyNodeList();
        TwoSpanBeam(r.mu);
        ASSERT_EQ(Run("SOLVE, EIGEN, 10"), 0) << m_messages;
        const std::vector<double> want = TwoSpanFrequencies(5.0, 10);
        for (int j = 1; j <= 10; ++j) {
            const double f = want[static_cast<size_t>(j - 1)] * r.scale;
            EXPECT_EQ(Mode(j)->GetCalcStatus(), 0) << j;
            EXPECT_NEAR(Mode(j)->GetEigenFreq(), f, 1e-6 * f) << j;
        }
    }
}

// Fifty modes of a two-span beam of 2 × 30 elements (the vectors converge on their shapes, not on
// the change of the frequencies alone, which stops the top modes early): every frequency within
// 1e-6 of the dense lumped solution, no mode left unconverged.
TEST_F(EigenCommandTest, FiftyModesMatchTheDenseSolution) {
    const double h = 50.0 / 60.0, mu = 5.0, E = 30000.0e3;
    Lines({"SECTINS, 1, 3, 30000, 0.2, 1, 2", "NODE, 1, 61, 1, 0, 0, 0, " + Num(h),
           "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 0, 0", "BOUNDINS, 31, 61, 30, 0, 1, 1, 1, 0, 0", "ELEM, 1, 60, 1, 1, 2, 1",
           "ELSPINS, 1, 60, 1, 1, 0, 4", "MASS, 1, 60, 1, 3, 0, " + Num(mu)});
    ASSERT_EQ(Run("SOLVE, EIGEN, 50"), 0) << m_messages;
    std::vector<double> all;
    for (double I : {8.0 / 12.0, 2.0 / 12.0})
        for (double l : PlaneBeamEigenvalues(60, h, E * I, mu, {0, 30, 60}, false)) all.push_back(l);
    for (double l : PlaneBeamEigenvalues(60, h, E * 2.0, mu, {0}, true)) all.push_back(l);
    std::sort(all.begin(), all.end());
    for (int j = 1; j <= 50; ++j) {
        const double f = std::sqrt(all[static_cast<size_t>(j - 1)]) / kTwoPi;
        EXPECT_EQ(Mode(j)->GetCalcStatus(), 0) << j;
        EXPECT_NEAR(Mode(j)->GetEigenFreq(), f, 1e-6 * f) << j;
    }
    EXPECT_EQ(ErrFile().find("No convergence"), std::string::npos) << ErrFile();
}

TEST_F(EigenCommandTest, AFrameOfTwelveNodesGivesItsModesWhateverTheMassUnit) {
    // A portal frame in space: two columns of 4.5 m, a beam of 6 m between their tops, twelve nodes,
    // the column feet clamped, every element with `mu` t/m in X, Y and Z. Frequencies go with
    // 1/sqrt(mass): masses of 1e-12 t/m give the modes of 1 t/m at frequencies 1e6 times higher.
    auto frame = [this](double mu) {
        m_model->EmptyElementList();
        m_model->EmptyNodeList();
        Lines({"SECTINS, 1, 1, 30000, 0.2, 0.16, 0.002, 0.004, 0.002", "NODE, 1, 4, 1, 0, 0, 0, 0, 0, 1.5",
               "NODE, 5, 8, 1, 1.2, 0, 4.5, 1.2", "NODE, 9, 12, 1, 6, 0, 0, 0, 0, 1.5",
               "BOUNDINS, 1, 9, 8, 1, 1, 1, 1, 1, 1", "ELEM, 1, 3, 1, 1, 2, 1", "ELEM, 4, 0, 0, 4, 5",
               "ELEM, 5, 7, 1, 5, 6, 1", "ELEM, 8, 0, 0, 8, 12", "ELEM, 9, 11, 1, 9, 10, 1",
               "ELSPINS, 1, 11, 1, 1, 0, 4", "MASS, 1, 11, 1, 3, 0, " + Num(mu)});
        ASSERT_EQ(Run("SOLVE, EIGEN, 6"), 0) << m_messages;
    };
    frame(1.0);
    std::vector<double> unit;
    for (int j = 1; j <= 6; ++j) unit.push_back(Mode(j)->GetEigenFreq());
    for (double mu : {1e-9, 1e-12}) {
        SCOPED_TRACE("mu " + Num(mu));
        frame(mu);
        for (int j = 1; j <= 6; ++j) {
            const double f = unit[static_cast<size_t>(j - 1)] / std::sqrt(mu);
            EXPECT_EQ(Mode(j)->GetCalcStatus(), 0) << j;
            EXPECT_NEAR(Mode(j)->GetEigenFreq(), f, 1e-6 * f) << j;
        }
    }
}

TEST_F(EigenCommandTest, HeldMassesAllowNoModes) {
    // Two elements of 5 m pinned at both ends, 2 t/m in X, Y and Z: the supports hold four of the
    // six lumped masses, so the middle node's three give three modes, and a fourth is refused.
    Lines({"SECTINS, 1, 1, 30000, 0.2, 1, 0.01, 0.01, 0.02", "NODE, 1, 3, 1, 0, 0, 0, 5",
           "BOUNDINS, 1, 3, 2, 1, 1, 1, 1, 0, 0", "ELEM, 1, 2, 1, 1, 2, 1", "ELSPINS, 1, 2, 1, 1, 0, 4",
           "MASS, 1, 2, 1, 3, 0, 2"});
    ASSERT_EQ(Run("SOLVE, EIGEN, 3"), 0) << m_messages;
    // 10 t in the middle of a 10 m span: 48EI/L³ across, 2EA/(L/2) along.
    const double m = 10.0, E = 30000.0e3;
    const double want[] = {std::sqrt(48 * E * 0.01 / 1000 / m), std::sqrt(48 * E * 0.02 / 1000 / m),
                           std::sqrt(2 * E * 1.0 / 5 / m)};
    for (int j = 1; j <= 3; ++j) {
        const double f = want[j - 1] / kTwoPi;
        EXPECT_NEAR(Mode(j)->GetEigenFreq(), f, 1e-8 * f) << j;
    }
    EXPECT_EQ(Run("SOLVE, EIGEN, 4"), -2);
    EXPECT_TRUE(Says("Please reduce the requested number and rerun the analysis.\r\nThe masses of the free degrees "
                     "of freedom allow at most 3 modes.\r\n"))
        << m_messages;
}

TEST_F(EigenCommandTest, FailuresNameTheirCauseAndFailEveryMode) {
    struct Row {
        const char* name;
        std::vector<std::string> lines;
        const char* text;
    };
    const Row rows[] = {
        {"free-free frame",
         {"SECTINS, 1, 1, 30000, 0.2, 1, 0.01, 0.01, 0.02", "NODE, 1, 2, 1, 0, 0, 0, 2", "ELEM, 1, 0, 0, 1, 2",
          "ELSPINS, 1, 0, 0, 1, 0, 4", "MASS, 1, 0, 0, 3, 0, 1"},
         "Error! Solving eigenmodes:\r\nZero pivot at node no. "},
        {"no mass",
         {"SECTINS, 1, 1, 30000, 0.2, 1, 0.01, 0.01, 0.02", "NODE, 1, 2, 1, 0, 0, 0, 2",
          "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 1, 1", "ELEM, 1, 0, 0, 1, 2", "ELSPINS, 1, 0, 0, 1, 0, 4"},
         "Error! Solving eigenmodes:\r\nNo element of the model has a mass.\r\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        m_model->EmptyElementList();
        m_model->EmptyNodeList();
        Lines(r.lines);
        EXPECT_EQ(Run("SOLVE, EIGEN, 2"), -2);
        EXPECT_TRUE(Says(r.text)) << m_messages;
        EXPECT_NE(ErrFile().find(r.text), std::string::npos);
        for (int j = 1; j <= 2; ++j) {
            ASSERT_NE(Mode(j), nullptr);
            EXPECT_EQ(Mode(j)->GetCalcStatus(), -1);
            EXPECT_FALSE(HasShape(j, 2));
        }
        EXPECT_NE(Listing505().find("       2  Failed!\r\n"), std::string::npos);
    }
    // No mode asked for.
    EXPECT_EQ(Run("SOLVE, EIGEN, 0"), -2);
    EXPECT_TRUE(Says("Error! Solving eigenmodes:\r\nNo eigenmode is requested.\r\n")) << m_messages;
}

TEST_F(EigenCommandTest, AnEigenGroupSetsTheModeCountOfItsModel) {
    // A cantilever of six elements with 1 t/m in X, Y and Z: eighteen masses for ten modes.
    Lines({"SECTINS, 1, 1, 30000, 0.2, 1, 0.01, 0.01, 0.02", "NODE, 1, 7, 1, 0, 0, 0, 1",
           "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 1, 1", "ELEM, 1, 6, 1, 1, 2, 1, 1, 1", "ELSPINS, 1, 6, 1, 1, 0, 4",
           "MASS, 1, 6, 1, 3, 0, 1"});
    m_model->AddCalcGroup(std::make_unique<CCalcGroup>(3, "Modes"));
    CCalcGroup* group = m_model->GetCalcGroupPtr(3);
    ASSERT_NE(group, nullptr);
    group->SetAnalysisType(4);
    group->SetLoadNoArray({3, 10, 5});
    m_model->AddAnalysis(std::make_unique<CAnalysis>(1, "Eigen"));
    CAnalysis* an = m_model->GetAnalysisPtr(1);
    an->SetFirstCalcGroup(3);
    EXPECT_EQ(Run("ANSOLVE, 1"), 0) << m_messages;
    EXPECT_EQ(an->GetAnType(), 4);
    EXPECT_EQ(an->GetAnalysisStatus(), 1);
    EXPECT_EQ(Model0()->GetNoOfModes(), 10);
    ASSERT_EQ(Model0()->GetEigenModeList()->size(), 10u);
    for (int j = 1; j <= 10; ++j) {
        EXPECT_EQ(Mode(j)->GetCalcStatus(), 0) << j;
        EXPECT_GT(Mode(j)->GetEigenFreq(), j > 1 ? Mode(j - 1)->GetEigenFreq() * (1 - 1e-9) : 0.0) << j;
    }
    int st[10];
    an->GetRunStatistics(st);
    EXPECT_EQ(st[4], 10);
}

}  // namespace
