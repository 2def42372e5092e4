// SOLVE, BUCKL and SOLVE, LATBUCKL from command text: buckling factors, shapes and lengths of
// columns, struts and beams against closed forms and dense solutions of the same element matrices,
// the run's texts, statistics and statuses, listing 241, and what a buckling run leaves alone.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "command/tests/FrameFixture.h"
#include "model/Analysis.h"
#include "model/Displace.h"
#include "model/EigenMode.h"
#include "model/Element.h"
#include "model/MemResBase.h"
#include "model/ModeRes.h"
#include "model/Model.h"
#include "platform/Format.h"
#include "platform/MemoryBudget.h"
#include "platform/Progress.h"
#include "platform/TextFile.h"
#include "reports/ListServer.h"
#include "tests/support/DenseOracle.h"
#include "tests/support/ScratchDocument.h"

namespace {

namespace fs = std::filesystem;

constexpr double kPi = 3.14159265358979;

// The frame's elements assembled densely from their own buckling matrices (global axes), held
// degrees of freedom (code 1) removed: the pair a correct assembly must solve. Nodes numbered in
// the order given, six degrees of freedom each.
std::vector<double> DenseFromElements(CStructure* s, const std::vector<int>& nodes, int anType) {
    const int nn = 6 * static_cast<int>(nodes.size());
    std::vector<double> K(static_cast<size_t>(nn * nn)), G(K);
    auto index = [&](int node) {
        return static_cast<int>(std::find(nodes.begin(), nodes.end(), node) - nodes.begin());
    };
    for (CElement* e : *s->GetElementList()) {
        e->MakeTransMatrix(s);
        vx::beam::Matrix12 k0, k1;
        double v[12] = {};
        EXPECT_EQ(e->BMakeStiffMatrix0(s, k0, v, anType, 1), 1);
        EXPECT_EQ(anType == 8 ? e->LMakeStiffMatrix1(s, k1, v) : e->BMakeStiffMatrix1(s, k1, v), 1);
        const int base[2] = {6 * index(e->GetNodeNo1()), 6 * index(e->GetNodeNo2())};
        for (int a = 0; a < 12; ++a)
            for (int b = 0; b < 12; ++b) {
                const int i = base[a / 6] + a % 6, j = base[b / 6] + b % 6;
                // The upper triangles are the stored ones.
                const double kk = a <= b ? k0[a][b] : k0[b][a], gg = a <= b ? k1[a][b] : k1[b][a];
                K[static_cast<size_t>(i * nn + j)] += kk;
                G[static_cast<size_t>(i * nn + j)] -= gg;
            }
    }
    std::vector<int> free;
    for (size_t n = 0; n < nodes.size(); ++n)
        for (int d = 0; d < 6; ++d)
            if (s->GetNodePtr(nodes[n])->GetFix(d) < 1) free.push_back(static_cast<int>(6 * n) + d);
    const int m = static_cast<int>(free.size());
    vx::oracle::Dense k(m), g(m);
    for (int a = 0; a < m; ++a)
        for (int b = 0; b < m; ++b) {
            k(a, b) = K[static_cast<size_t>(free[static_cast<size_t>(a)] * nn + free[static_cast<size_t>(b)])];
            g(a, b) = G[static_cast<size_t>(free[static_cast<size_t>(a)] * nn + free[static_cast<size_t>(b)])];
        }
    // The smallest positive factors of the pair, by the dense oracle.
    return vx::oracle::PositiveFactors(k, g);
}

// ---- the fixture: a project with model 0 and an error file -----------------------------------

class BucklingCommandTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        ASSERT_EQ(m_model->OpenErrFile(1), 1);
        if (!m_model->GetModelPtr(0))
            m_model->AddModel(std::make_unique<CModel>(0, "All", static_cast<const CElementList*>(nullptr)), 0);
    }
    void Lines(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) ASSERT_EQ(Run(line), 0) << line << "\n" << m_messages;
    }
    std::string ErrFile() const { return m_doc.ErrFile(); }
    CModel* Model0() { return m_model->GetModelPtr(0); }
    double Factor(int mode) {
        const CBucklingMode* m = Model0()->GetBucklingModePtr(mode);
        return m ? m->GetEigenVal() : std::nan("");
    }
    CDisplace Shape(int mode, int node) {
        CDisplace d;
        EXPECT_EQ(m_model->GetMemResBasePtr()->BucklingModeDisplInBase(0, 0, 0, 0, mode, node, &d), 1)
            << "mode " << mode << " node " << node;
        return d;
    }
    // The lengths kept in the model-element results of model 0: L, N, lateral L, lateral N.
    std::vector<double> Lengths(int element) {
        CModelElemRes res(element);
        EXPECT_EQ(m_model->GetMemResBasePtr()->ModelElemResInBase(0, 0, 0, 0, &res), 1);
        std::vector<double> v(4);
        res.GetBucklingLengths(&v[0], &v[1]);
        res.GetLateralBucklingLengths(&v[2], &v[3]);
        return v;
    }
    // Runs a type-7 or type-8 analysis directly with an info window; its status.
    int RunAnalysis(int type, std::string* infoText, std::string* errors = nullptr) {
        CAnalysis an(0, "Buckling");
        an.SetAnType(type);
        std::string err, warn;
        vx::CStaticText info, progress;
        an.RunAnalysis(m_model.get(), &info, &progress, &err, &warn, 1, 1);
        if (infoText) *infoText = info.GetWindowText();
        if (errors) *errors = err;
        return an.GetAnalysisStatus();
    }
    ScratchDocument m_doc{"vexa_buckl", "column.vmd"};
};

// The vertical cantilever column: L 5 m, E 210000 MPa, I_L 1e-4, I_N 2e-4 m4, 100 kN compression.
const std::vector<std::string> kColumn = {
    "REFLINE, 0, 1, \"Sections\"",
    "SECTINS, 1, 1, 210000, 0.3, 0.01, 1e-4, 1e-4, 2e-4",
    "NODE, 1, 2, 1, 0, 0, 0, 0, 0, 5",
    "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 1, 1",
    "ELEM, 1, 0, 0, 1, 2",
    "ELSPINS, 1, 0, 0, 1, 0, 4",
    "DESGINS, 1, 0, 0, 0, 1, 1",
    "AXIAL, 1, 0, 0, 1, -100, 0, 0",
};

TEST_F(BucklingCommandTest, CantileverColumnFactorLengthsStatisticsAndListing) {
    Lines(kColumn);
    ASSERT_EQ(Run("SOLVE, BUCKL, 1"), 0) << m_messages;
    EXPECT_EQ(m_messages, "");
    // p = λPL²/EI is the smaller root of 0.15p² − 5.2p + 12 = 0 for one element with the
    // consistent geometric stiffness.
    const double EI = 210000e3 * 1e-4, P = 100.0, L = 5.0;
    const double p = (5.2 - std::sqrt(5.2 * 5.2 - 4 * 0.15 * 12)) / (2 * 0.15);
    const double lambda = p * EI / (P * L * L);
    EXPECT_NEAR(Factor(1), lambda, 1e-9 * lambda);
    EXPECT_NEAR(Factor(1), 20.882, 5e-4);
    // The shape: the top's sway is the largest component, made +1; the base is held.
    const CDisplace top = Shape(1, 2), base = Shape(1, 1);
    EXPECT_EQ(std::max(std::fabs(top.GetUx()), std::fabs(top.GetUy())), 1.0);
    for (int d = 0; d < 6; ++d) EXPECT_EQ(base.GetDisp(d), 0.0) << d;
    const std::vector<double> len = Lengths(1);
    EXPECT_NEAR(len[1], kPi * std::sqrt(EI / (lambda * P)), 1e-6);
    EXPECT_NEAR(len[1], 9.963, 5e-4);
    EXPECT_NEAR(len[0], 5.0, 1e-12);

    const std::string stats = "Eqation count:    12 \r\nBand width:          12\r\nBlock count:          1\r\n"
                              "Block size:           0\r\nLoadcase count:   1\r\n";
    const std::string log = ErrFile();
    EXPECT_NE(log.find("Type: Euler buckling.\r\n" + stats), std::string::npos) << log;
    EXPECT_NE(log.find("Status: Completed"), std::string::npos) << log;

    const std::string out = (m_doc.Dir() / "lengths.lst").string();
    ASSERT_EQ(Run("OUTPUT, MODEL, 241, -1, 0, \"" + out + "\""), 0) << m_messages;
    std::string listing;
    ASSERT_TRUE(vx::ReadTextFile(out, listing));
    EXPECT_NE(listing.find("     1     5.000      5.000     9.963"), std::string::npos) << listing;
    const size_t byModel = listing.find("By Model no 0\r\n");
    ASSERT_NE(byModel, std::string::npos) << listing;
    const std::string line =
        listing.substr(listing.rfind("\r\n", byModel) + 2, byModel - listing.rfind("\r\n", byModel) - 2);
    EXPECT_EQ(line.substr(0, 38), "     1     5.000      5.000     9.963 ") << line;
}

// A pin-ended strut along X (EI_L 100 kNm², I_N = 2 I_L, L 10 m, 1 kN compression per element):
// held across its axis at both ends, in torsion at the first.
std::vector<std::string> Strut(int elements) {
    const double l = 10.0 / elements;
    const std::string n = std::to_string(elements), n1 = std::to_string(elements + 1);
    return {
        "REFLINE, 0, 1, \"Sections\"",
        "SECTINS, 1, 1, 100000, 0.3, 0.01, 1e-6, 1e-6, 2e-6",
        "NODE, 1, " + n1 + ", 1, 0, 0, 0, " + std::to_string(l),
        "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 0, 0",
        "BOUNDINS, " + n1 + ", 0, 0, 0, 1, 1, 0, 0, 0",
        "ELEM, 1, " + n + ", 1, 1, 2, 1",
        "ELSPINS, 1, " + n + ", 1, 1, 0, 4",
        "AXIAL, 1, " + n + ", 1, 1, -1, 0, 0",
    };
}

std::vector<int> NodeNumbers(int count) {
    std::vector<int> v;
    for (int i = 1; i <= count; ++i) v.push_back(i);
    return v;
}

TEST_F(BucklingCommandTest, PinEndedStrutAgainstDenseSolutionsAndEuler) {
    struct Row {
        int elements;
        double first;  // the first factor of these element matrices, to their printed digits
    };
    const Row rows[] = {{1, 12.000}, {2, 9.9438}, {4, 9.8747}, {6, 9.8706}};
    const double euler = kPi * kPi * 100.0 / (1.0 * 10.0 * 10.0);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.elements);
        ASSERT_EQ(Run("CLEAR, ALL"), 0) << m_messages;
        if (!m_model->GetModelPtr(0))
            m_model->AddModel(std::make_unique<CModel>(0, "All", static_cast<const CElementList*>(nullptr)), 0);
        Lines(Strut(r.elements));
        ASSERT_EQ(Run("SOLVE, BUCKL, 2"), 0) << m_messages;
        const std::vector<double> dense = DenseFromElements(m_model.get(), NodeNumbers(r.elements + 1), 7);
        ASSERT_GE(dense.size(), 2u);
        for (int mode = 1; mode <= 2; ++mode)
            EXPECT_NEAR(Factor(mode), dense[static_cast<size_t>(mode - 1)], 1e-5 * dense[static_cast<size_t>(mode - 1)])
                << mode;
        EXPECT_NEAR(Factor(1), r.first, 5e-5);
        if (r.elements == 6) { EXPECT_NEAR(Factor(1), euler, 1e-3 * euler); }
        // The first mode bends about L (the smaller inertia): the strut sways along N = Z.
        const CDisplace mid = Shape(1, r.elements / 2 + 1);
        if (r.elements >= 2) {
            EXPECT_EQ(mid.GetUz(), 1.0);
            EXPECT_EQ(mid.GetUy(), 0.0);
        }
    }
}

// A column whose lower half is in tension and whose upper half is compressed has negative factors
// (the loads reversed buckle the lower half) beside its positive ones: the factors read first are
// the smallest positive ones, the negative ones follow.
TEST_F(BucklingCommandTest, PositiveFactorsComeFirstWhenPartsAreInTension) {
    Lines({"REFLINE, 0, 1, \"Sections\"", "SECTINS, 1, 1, 210000, 0.3, 0.01, 1e-4, 1e-4, 2e-4",
           "NODE, 1, 5, 1, 0, 0, 0, 0, 0, 1", "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 1, 1", "ELEM, 1, 4, 1, 1, 2, 1",
           "ELSPINS, 1, 4, 1, 1, 0, 4", "AXIAL, 1, 2, 1, 1, 2000, 0, 0", "AXIAL, 3, 4, 1, 1, -100, 0, 0"});
    ASSERT_EQ(Run("SOLVE, BUCKL, 4"), 0) << m_messages;
    const std::vector<double> dense = DenseFromElements(m_model.get(), NodeNumbers(5), 7);
    ASSERT_GE(dense.size(), 2u);
    for (int mode = 1; mode <= 2; ++mode) {
        const double want = dense[static_cast<size_t>(mode - 1)];
        EXPECT_NEAR(Factor(mode), want, 1e-5 * want) << mode;
    }
    bool negative = false;
    for (int mode = 1; mode <= 4; ++mode) {
        if (Factor(mode) < 0.0) negative = true;
        if (negative) {
            EXPECT_LT(Factor(mode), 0.0) << "a positive factor after a negative one, mode " << mode;
        }
    }
    EXPECT_EQ(ErrFile().find("missing"), std::string::npos) << ErrFile();
}

// The same column in other force units (modulus and loads both times s) has the same factor and
// the same buckling lengths: the limit below which a mode's force does not reach an element is a
// share of the mode's own forces, not a number of kN.
TEST_F(BucklingCommandTest, BucklingLengthsDoNotDependOnTheForceUnit) {
    std::vector<double> first;
    for (double s : {1.0, 1e-9}) {
        SCOPED_TRACE(s);
        ASSERT_EQ(Run("CLEAR, ALL"), 0) << m_messages;
        if (!m_model->GetModelPtr(0))
            m_model->AddModel(std::make_unique<CModel>(0, "All", static_cast<const CElementList*>(nullptr)), 0);
        std::vector<std::string> lines = kColumn;
        lines[1] = "SECTINS, 1, 1, " + vx::Format("%.6g", 210000 * s) + ", 0.3, 0.01, 1e-4, 1e-4, 2e-4";
        lines.back() = "AXIAL, 1, 0, 0, 1, " + vx::Format("%.6g", -100 * s) + ", 0, 0";
        Lines(lines);
        ASSERT_EQ(Run("SOLVE, BUCKL, 1"), 0) << m_messages;
        std::vector<double> got = Lengths(1);
        got.push_back(Factor(1));
        if (first.empty()) {
            first = got;
            EXPECT_NEAR(first[1], 9.963, 5e-4);
            continue;
        }
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], first[i], 1e-6 * first[i]) << i;
    }
}

// A simply supported beam along X with fork supports (twist held at both ends), four elements,
// end moments ML of 10 kNm on every element and no axial force.
const std::vector<std::string> kForkBeam = {
    "REFLINE, 0, 1, \"Sections\"",         "SECTINS, 1, 1, 210000, 0.3, 0.01, 1e-5, 1e-6, 2e-5",
    "NODE, 1, 5, 1, 0, 0, 0, 2",           "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 0, 0",
    "BOUNDINS, 5, 0, 0, 0, 1, 1, 1, 0, 0", "ELEM, 1, 4, 1, 1, 2, 1",
    "ELSPINS, 1, 4, 1, 1, 0, 4",           "AXIAL, 1, 4, 1, 1, 0, 10, 0",
};

TEST_F(BucklingCommandTest, LateralBucklingAgainstTheDenseSolutionAndItsLengths) {
    Lines(kForkBeam);
    ASSERT_EQ(Run("SOLVE, LATBUCKL, 2"), 0) << m_messages;
    EXPECT_EQ(m_messages, "");
    const std::vector<double> dense = DenseFromElements(m_model.get(), NodeNumbers(5), 8);
    ASSERT_GE(dense.size(), 2u);
    for (int mode = 1; mode <= 2; ++mode)
        EXPECT_NEAR(Factor(mode), dense[static_cast<size_t>(mode - 1)], 1e-5 * dense[static_cast<size_t>(mode - 1)])
            << mode;
    // Without design sections the lengths are not split: L from the first mode (the larger one),
    // N the element's own (no MN).
    const double E = 210000e3, IN = 2e-5, IM = 1e-6;
    const double lengthL = kPi / (Factor(1) * 10.0) * (E / 1.414) * std::sqrt(IN * IM);
    ASSERT_GT(lengthL, 2.0);
    for (int e = 1; e <= 4; ++e) {
        SCOPED_TRACE(e);
        const std::vector<double> len = Lengths(e);
        EXPECT_NEAR(len[2], lengthL, 1e-9 * lengthL);
        EXPECT_EQ(len[3], 2.0);
    }
}

TEST_F(BucklingCommandTest, WithoutCompressionOrMomentsTheRunCompletesWithTheAbortText) {
    Lines(kColumn);
    ASSERT_EQ(Run("AXIAL, 1, 0, 0, 1, 250, 0, 0"), 0) << m_messages;  // now 150 kN tension
    std::string info;
    EXPECT_EQ(RunAnalysis(7, &info), 1);
    EXPECT_EQ(info, "Buckling analysis abortet. No elements in compression!");
    // The run completes, but finds no mode: the log has the abort as a warning, with its cause.
    EXPECT_NE(ErrFile().find("WarningBuckling analysis abortet. No elements in compression!\r\nEuler buckling takes "
                             "its load from the elements' axial compression"),
              std::string::npos)
        << ErrFile();
    EXPECT_NE(ErrFile().find("no buckling mode is computed.\r\nStatus: Completed"), std::string::npos) << ErrFile();
    ASSERT_EQ(Run("SOLVE, BUCKL, 2"), 0) << m_messages;
    EXPECT_TRUE(Model0()->GetBucklingModeList()->empty());
    // Lateral buckling looks for end moments, not compression.
    ASSERT_EQ(Run("AXIAL, 1, 0, 0, 1, -500, 0, 0"), 0) << m_messages;
    EXPECT_EQ(RunAnalysis(8, &info), 1);
    EXPECT_EQ(info, "Buckling analysis abortet. No elements with end moments!");
}

TEST_F(BucklingCommandTest, FailedSolutionsGiveTheirTextsAndStatus) {
    // The only compressed element is a spring, which has no geometric stiffness.
    Lines(kColumn);
    Lines({"AXIAL, 1, 0, 0, 1, 100, 0, 0", "SECTINS, 2, 20, 30000, 0.2, 1, 100, 100, 100", "ELEM, 2, 0, 0, 2, 1",
           "ELSPINS, 2, 0, 0, 2, 0, 4", "AXIAL, 2, 0, 0, 1, -100, 0, 0"});
    Model0()->SetNoOfBucklingModes(1);
    std::string info;
    EXPECT_EQ(RunAnalysis(7, &info), 2);
    EXPECT_NE(ErrFile().find("Error: solve eigen value: \r\nStop: nc=0. Geometric stiffness equal to zero. Are axial "
                             "loads defined?\r\n"),
              std::string::npos)
        << ErrFile();
    EXPECT_NE(info.find("Block size:           0\r\nLoadcase count:   1\r\n"), std::string::npos) << info;
    // The line fails; the solver's own texts are in the error file.
    EXPECT_EQ(Run("SOLVE, BUCKL, 1"), -2);
    EXPECT_TRUE(Says("Analysis no. 0 failed.")) << m_messages;

    // A column free to turn about its base: a mechanism.
    ASSERT_EQ(Run("DELETE, ELEM, 2, 2"), 0) << m_messages;
    Lines({"AXIAL, 1, 0, 0, 1, -200, 0, 0", "BOUNDINS, 1, 0, 0, 1, 1, 1, 0, 0, 0"});
    EXPECT_EQ(RunAnalysis(7, &info), 2);
    EXPECT_NE(ErrFile().find("Error: decomp\r\nStiffness matrix not positive definite\r\n"), std::string::npos)
        << ErrFile();
}

TEST_F(BucklingCommandTest, ARunLeavesTheWorkingDirectoryAsItWas) {
    Lines(kColumn);
    const fs::path cwd = m_doc.Dir() / "work";
    fs::create_directories(cwd);
    vx::WriteTextFile((cwd / "aaa.txt").string(), "mine");
    const fs::path before = fs::current_path();
    fs::current_path(cwd);
    const int r = Run("SOLVE, BUCKL, 1");
    fs::current_path(before);
    ASSERT_EQ(r, 0) << m_messages;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(cwd)) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"aaa.txt"});
    std::string text;
    ASSERT_TRUE(vx::ReadTextFile((cwd / "aaa.txt").string(), text));
    EXPECT_EQ(text, "mine");
    // The starting vectors are left beside the project instead: a line per component above
    // 0.001 (vector and equation from 0), the first vector holding the weights of G.
    std::string vectors;
    ASSERT_TRUE(vx::ReadTextFile((m_doc.Dir() / "column-start-vectors.txt").string(), vectors));
    ASSERT_FALSE(vectors.empty());
    int vector = -1, equation = -1;
    double value = 0.0;
    ASSERT_EQ(std::sscanf(vectors.c_str(), "   %i    %i     %lf   \r\n", &vector, &equation, &value), 3) << vectors;
    EXPECT_EQ(vector, 0);
    EXPECT_GT(std::fabs(value), 0.001);
    EXPECT_EQ(vectors.compare(vectors.size() - 5, 5, "   \r\n"), 0);
}

TEST_F(BucklingCommandTest, LateralBucklingKeepsTheEigenmodesAndEulerBucklingReplacesItsModes) {
    Lines(kForkBeam);
    ASSERT_EQ(Run("AXIAL, 1, 4, 1, 1, -5, 0, 0"), 0) << m_messages;
    // Three eigenmodes as an eigenvalue analysis leaves them (shape of node 3 in the store).
    Model0()->SetNoOfModes(3);
    for (int mode = 1; mode <= 3; ++mode) {
        Model0()->AddEigenMode(std::make_unique<CEigenMode>(mode, 0));
        Model0()->GetEigenModePtr(mode)->SetEigenFreq(1.5 * mode);
        CDisplace d(mode, 1, 3, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0);
        ASSERT_EQ(m_model->GetMemResBasePtr()->EigenModeDisplInBase(0, 5, 0, 0, mode, 3, &d), 1);
    }
    ASSERT_EQ(Run("SOLVE, LATBUCKL, 2"), 0) << m_messages;
    EXPECT_EQ(Model0()->GetNoOfModes(), 3);
    ASSERT_EQ(Model0()->GetEigenModeList()->size(), 3u);
    for (int mode = 1; mode <= 3; ++mode) {
        EXPECT_EQ(Model0()->GetEigenModePtr(mode)->GetEigenFreq(), 1.5 * mode);
        CDisplace d;
        EXPECT_EQ(m_model->GetMemResBasePtr()->EigenModeDisplInBase(0, 0, 0, 0, mode, 3, &d), 1);
        EXPECT_EQ(d.GetUz(), 1.0);
    }
    ASSERT_EQ(Model0()->GetBucklingModeList()->size(), 2u);
    const double lateral = Factor(1);
    EXPECT_GT(lateral, 0.0);

    ASSERT_EQ(Run("SOLVE, BUCKL, 1"), 0) << m_messages;
    ASSERT_EQ(Model0()->GetBucklingModeList()->size(), 1u);
    // 5 kN in a pin-ended strut of 8 m with EI_L 2100 kNm²: close to π²EI/(PL²) = 64.8.
    const double euler = kPi * kPi * 210000e3 * 1e-5 / (5.0 * 64.0);
    EXPECT_NEAR(Factor(1), euler, 2e-3 * euler);
    EXPECT_NE(Factor(1), lateral);
    EXPECT_EQ(Model0()->GetEigenModeList()->size(), 3u);
}

TEST_F(BucklingCommandTest, MoreModesThanTheFrameHasAreWarnedInTheInfoText) {
    // The column's top sways and turns in two planes: four factors, five asked for.
    Lines(kColumn);
    Model0()->SetNoOfBucklingModes(5);
    std::string info;
    EXPECT_EQ(RunAnalysis(7, &info), 1);
    const std::string warning = "Warning! Solving buckling modes:\r\nOnly 4 positive factors found.\r\n";
    EXPECT_NE(info.find("Loadcase count:   5\r\n" + warning), std::string::npos) << info;
    EXPECT_NE(ErrFile().find(warning), std::string::npos) << ErrFile();
    for (int mode = 1; mode <= 4; ++mode) EXPECT_GT(Factor(mode), 0.0) << mode;
    EXPECT_LT(Factor(1), Factor(3));
    EXPECT_EQ(Factor(5), 0.0);
}

// A column in compression (4 m in two elements, fixed base) carrying a horizontal arm in great
// tension: the arm's negative factors of small magnitude (about −0.03) would take up every
// iteration vector. The first factor listed is the column's, as the dense solution has it:
// π²EI/(4L²P) = 32.38.
TEST_F(BucklingCommandTest, ATensionArmDoesNotHideTheColumnsPositiveFactor) {
    Lines({"REFLINE, 0, 1, \"Sections\"", "SECTINS, 1, 1, 210000, 0.3, 0.01, 1e-4, 1e-4, 1e-4",
           "NODE, 1, 3, 1, 0, 0, 0, 0, 0, 2", "NODE, 4, 5, 1, 2, 0, 4, 2", "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 1, 1",
           "ELEM, 1, 2, 1, 1, 2, 1", "ELEM, 3, 0, 0, 3, 4", "ELEM, 4, 0, 0, 4, 5", "ELSPINS, 1, 4, 1, 1, 0, 4",
           "AXIAL, 1, 2, 1, 1, -100, 0, 0", "AXIAL, 3, 4, 1, 1, 100000, 0, 0"});
    ASSERT_EQ(Run("SOLVE, BUCKL, 1"), 0) << m_messages;
    const std::vector<double> dense = DenseFromElements(m_model.get(), NodeNumbers(5), 7);
    ASSERT_FALSE(dense.empty());
    EXPECT_NEAR(Factor(1), dense[0], 1e-5 * dense[0]);
    const double closed = kPi * kPi * 210000e3 * 1e-4 / (4 * 16.0 * 100.0);
    EXPECT_NEAR(Factor(1), closed, 1e-3 * closed);
}

// A fork-supported beam of 20 elements under equal end moments: lateral buckling factors come in
// equal and opposite pairs (the moment reversed buckles alike). The one factor asked is the
// dense solution's smallest positive one.
TEST_F(BucklingCommandTest, EqualAndOppositeLateralPairsListTheDenseFactor) {
    Lines({"REFLINE, 0, 1, \"Sections\"", "SECTINS, 1, 1, 210000, 0.3, 0.01, 1e-5, 1e-6, 2e-5",
           "NODE, 1, 21, 1, 0, 0, 0, 0.5", "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 0, 0",
           "BOUNDINS, 21, 0, 0, 0, 1, 1, 1, 0, 0", "ELEM, 1, 20, 1, 1, 2, 1", "ELSPINS, 1, 20, 1, 1, 0, 4",
           "AXIAL, 1, 20, 1, 1, 0, 10, 0"});
    ASSERT_EQ(Run("SOLVE, LATBUCKL, 1"), 0) << m_messages;
    const std::vector<double> dense = DenseFromElements(m_model.get(), NodeNumbers(21), 8);
    ASSERT_FALSE(dense.empty());
    EXPECT_NEAR(Factor(1), dense[0], 1e-5 * dense[0]);
}

TEST_F(BucklingCommandTest, AColumnHungFromAnEccentricMasterBucklesAlikeAndItsTopFollowsTheMaster) {
    // The column's top (node 3) is a slave of node 2, 1 m beside it: the link turns the top's six
    // degrees of freedom into the master's, so the factor stays that of the plain column.
    Lines({"REFLINE, 0, 1, \"Sections\"", "SECTINS, 1, 1, 210000, 0.3, 0.01, 1e-4, 1e-4, 2e-4",
           "NODE, 1, 0, 0, 0, 0, 0", "NODE, 2, 0, 0, 1, 0, 5", "NODE, 3, 0, 0, 0, 0, 5",
           "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 1, 1", "BOUNDINS, 3, 0, 0, 2", "ELEM, 1, 0, 0, 1, 3",
           "ELSPINS, 1, 0, 0, 1, 0, 4", "AXIAL, 1, 0, 0, 1, -100, 0, 0"});
    Model0()->SetNoOfBucklingModes(2);
    std::string info;
    ASSERT_EQ(RunAnalysis(7, &info), 1) << ErrFile();
    const double EI = 210000e3 * 1e-4, P = 100.0, L = 5.0;
    const double p = (5.2 - std::sqrt(5.2 * 5.2 - 4 * 0.15 * 12)) / (2 * 0.15);
    EXPECT_NEAR(Factor(1), p * EI / (P * L * L), 1e-6 * Factor(1));
    // Six equations per active node, the slave's included (held by the diagonal rule).
    EXPECT_NE(info.find("Eqation count:    18 \r\n"), std::string::npos) << info;
    for (int mode = 1; mode <= 2; ++mode) {
        SCOPED_TRACE(mode);
        const CDisplace m = Shape(mode, 2), t = Shape(mode, 3);
        // u(S) = u(M) + θ(M) × (S − M), S − M = (−1, 0, 0).
        EXPECT_NEAR(t.GetUx(), m.GetUx(), 1e-12);
        EXPECT_NEAR(t.GetUy(), m.GetUy() - m.GetRotz(), 1e-12);
        EXPECT_NEAR(t.GetUz(), m.GetUz() + m.GetRoty(), 1e-12);
        for (int d = 3; d < 6; ++d) EXPECT_EQ(t.GetDisp(d), m.GetDisp(d));
    }
}

TEST_F(BucklingCommandTest, AFrameBeyondTheMemoryBudgetIsRefused) {
    Lines(kColumn);
    Model0()->SetNoOfBucklingModes(1);
    const vx::MemoryBudgetSource previous = vx::SetMemoryBudgetSource([] { return std::uint64_t{1000}; });
    std::string info;
    const int status = RunAnalysis(7, &info);
    vx::SetMemoryBudgetSource(previous);
    EXPECT_EQ(status, 2);
    EXPECT_NE(ErrFile().find("Not enough memory available!"), std::string::npos) << ErrFile();
    EXPECT_EQ(Factor(1), 0.0);
}

}  // namespace
