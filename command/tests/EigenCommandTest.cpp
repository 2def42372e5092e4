// SOLVE, EIGEN from command text: frequencies, mode shapes and modal masses against closed forms
// (a cantilever with a tip mass, simply supported beams with lumped masses, a pin-ended cross, an
// axial mode), the run's texts in the error file, listing 505 written by OUTPUT, and the failures
// with their texts and failed modes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/Analysis.h"
#include "model/CalcGroup.h"
#include "model/Displace.h"
#include "model/EigenMode.h"
#include "model/MemResBase.h"
#include "command/tests/FrameFixture.h"
#include "model/Model.h"
#include "platform/TextFile.h"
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
