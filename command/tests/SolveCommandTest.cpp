// SOLVE and ANSOLVE run static analyses from command text: a cantilever under a uniform load
// against the closed forms of beam theory, combinations formed from the solved load cases, the
// run's texts in the error file, and the refusals.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "command/tests/FrameFixture.h"
#include "model/Analysis.h"
#include "model/Displace.h"
#include "model/EigenMode.h"
#include "model/MemResBase.h"
#include "model/Model.h"
#include "platform/Clock.h"
#include "platform/Progress.h"
#include "platform/ui/WindowHost.h"
#include "tests/support/ScratchDocument.h"
#include "tests/support/TestPaths.h"

namespace {

// E = 30000 MPa, A = 1 m2, I = 0.01 m4, L = 2 m, q = 10 kN/m downwards: EI = 3e5 kNm2.
const double kEI = 30000.0e3 * 0.01;
const double kQ = 10.0, kL = 2.0;

class SolveCommandTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        const char* lines[] = {
            "REFLINE, 0, 1, \"Sections\"",
            "SECTINS, 1, 1, 30000, 0.2, 1, 0.01, 0.01, 0.01",
            "NODE, 1, 2, 1, 0, 0, 0, 2",
            "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 1, 1",
            "ELEM, 1, 0, 0, 1, 2",
            "ELSPINS, 1, 0, 0, 1, 0, 4",
            "DESGINS, 1, 0, 0, 0, 1, 0.5",
            "LOAD, 1, 1, 0, 0, 3, 3, -10, 0, 0, 0, \"Uniform\"",
            "LOAD, 2, 1, 0, 0, 3, 3, -20, 0, 0, 0, \"Twice\"",
            "ORDCOMB, 10, ULS, LC, 1, 1.0, 2, 0.5",
        };
        for (const char* line : lines) ASSERT_EQ(Run(line), 0) << line << m_messages;
        if (!m_model->GetModelPtr(0))
            m_model->AddModel(std::make_unique<CModel>(0, "All", static_cast<const CElementList*>(nullptr)), 0);
    }
    CMemResBase* Store() { return m_model->GetMemResBasePtr(); }
    double Uz(int node, int code, int no) {
        CDisplace d;
        EXPECT_EQ(Store()->NodeDisplaceInBase(0, 0, 0, node, code, no, &d), 1) << "node " << node;
        return d.GetUz();
    }
};

TEST_F(SolveCommandTest, StaticSolveGivesTheCantileverOfBeamTheoryAndCombinationsFollow) {
    ASSERT_EQ(Run("SOLVE, STATIC"), 0) << m_messages;
    EXPECT_EQ(m_messages, "");
    const double tip = -kQ * std::pow(kL, 4) / (8 * kEI);  // -6.667e-5 m
    EXPECT_NEAR(Uz(2, 1, 1), tip, 1e-9);
    EXPECT_NEAR(Uz(2, 1, 2), 2 * tip, 1e-9);
    double r[6] = {};
    ASSERT_EQ(Store()->NodeReactionInBase(0, 0, 0, 1, 1, 1, r), 1);
    EXPECT_NEAR(std::fabs(r[2]), kQ * kL, 1e-6);
    std::vector<double> f(6, 0.0);
    int ls = 0, lt = 0;
    ASSERT_NE(Store()->GetForce(1, 1, 1, 0.0, ls, lt, f.data()), 0);
    // The clamped end carries q L2 / 2 = 20 kNm and q L = 20 kN whatever the sign convention.
    EXPECT_NEAR(std::fabs(f[3]), kQ * kL * kL / 2, 1e-6);
    EXPECT_NEAR(std::fabs(f[2]), kQ * kL, 2e-3);

    ASSERT_EQ(Run("CALCCOMB, 1"), 0) << m_messages;
    EXPECT_NEAR(Uz(2, 2, 10), tip + 0.5 * 2 * tip, 1e-9);
}

TEST_F(SolveCommandTest, AxialForcesForBucklingStayOutOfLinearAnalyses) {
    // 1000 kN of compression given for a buckling analysis, 10 kN across the tip: a static run
    // without a setup that asks for axial forces is linear (PL³/3EI, PL at the clamp), one whose
    // setup asks for them is second-order (Q·(tan kL − kL)/(k³EI), k = √(P/EI)).
    ASSERT_EQ(Run("AXIAL, 1, 0, 0, 1, -1000, 0, 0"), 0) << m_messages;
    ASSERT_EQ(Run("LOAD, 3, 1, 0, 0, 4, 3, -10, 2, 0, 0, \"Tip\""), 0) << m_messages;
    const double Q = 10.0, P = 1000.0, k = std::sqrt(P / kEI);
    const double linear = Q * std::pow(kL, 3) / (3 * kEI);  // 8.889e-5 m
    const double second = Q * (std::tan(k * kL) - k * kL) / (k * k * k * kEI);
    ASSERT_EQ(Run("SOLVE, STATIC"), 0) << m_messages;
    EXPECT_NEAR(Uz(2, 1, 3), -linear, 1e-9 * linear);
    std::vector<double> f(6, 0.0);
    int ls = 0, lt = 0;
    ASSERT_NE(Store()->GetForce(1, 3, 1, 0.0, ls, lt, f.data()), 0);
    EXPECT_NEAR(std::fabs(f[3]), Q * kL, 1e-6);

    ASSERT_EQ(Run("ANSETUP, 1, 1, 0, 0, 0, \"Second order\""), 0) << m_messages;
    m_model->AddAnalysis(std::make_unique<CAnalysis>(1, "Second order"));
    CAnalysis* an = m_model->GetAnalysisPtr(1);
    an->SetAnType(1);
    an->SetAnSetupNo(1);
    ASSERT_EQ(Run("ANSOLVE, 1"), 0) << m_messages;
    EXPECT_GT(second, linear * 1.004);
    EXPECT_NEAR(Uz(2, 1, 3), -second, 1e-4 * second);
}

TEST_F(SolveCommandTest, AnsolveRunsDefinedAnalysesAndCountsTheirFailures) {
    m_model->AddAnalysis(std::make_unique<CAnalysis>(1, "Static"));
    CAnalysis* an = m_model->GetAnalysisPtr(1);
    ASSERT_NE(an, nullptr);
    an->SetAnType(1);
    EXPECT_EQ(Run("ANSOLVE, 1"), 0) << m_messages;
    EXPECT_EQ(m_messages, "");
    EXPECT_EQ(an->GetAnalysisStatus(), 1);
    EXPECT_NEAR(Uz(2, 1, 1), -kQ * std::pow(kL, 4) / (8 * kEI), 1e-9);
    int st[10];
    an->GetRunStatistics(st);
    EXPECT_EQ(st[0], 12);  // six equations per node
    EXPECT_EQ(st[4], 2);

    // A type that is not built yet fails the line with its reason; the other runs still go on.
    m_model->AddAnalysis(std::make_unique<CAnalysis>(2, "Wind"));
    m_model->GetAnalysisPtr(2)->SetAnType(5);
    EXPECT_EQ(Run("ANSOLVE, ALL"), -2) << m_messages;
    EXPECT_TRUE(Says("*** Error ***\r\nNo loadcases defined.")) << m_messages;
    EXPECT_EQ(an->GetAnalysisStatus(), 1);
    EXPECT_EQ(m_model->GetAnalysisPtr(2)->GetAnalysisStatus(), 2);
    EXPECT_NEAR(Uz(2, 1, 1), -kQ * std::pow(kL, 4) / (8 * kEI), 1e-9);
}

namespace {

// What the window layer tells a binding: each window's caption, its bar's and Cancel's state and
// its status text as it goes, and whether it was gone when the command returned.
class WindowWatch : public vx::CWindowHost {
public:
    struct Seen {
        std::string title, status;
        bool barShown = true, cancelEnabled = true, destroyed = false;
    };
    WindowWatch() : m_previous(vx::SetWindowHost(this)) {}
    ~WindowWatch() override { vx::SetWindowHost(m_previous); }
    void WindowMade(vx::CWnd&) override { seen.emplace_back(); }
    void WindowDestroyed(vx::CWnd& wnd) override {
        // The dialog goes before its children: its state is read while they are there.
        if (seen.empty() || !wnd.GetDlgItem(1005)) return;
        Seen& s = seen.back();
        s.title = wnd.GetWindowText();
        s.status = wnd.GetDlgItem(1005)->GetWindowText();
        s.barShown = wnd.GetDlgItem(1003) && wnd.GetDlgItem(1003)->IsWindowVisible();
        s.cancelEnabled = wnd.GetDlgItem(vx::IDCANCEL) && wnd.GetDlgItem(vx::IDCANCEL)->IsWindowEnabled();
        s.destroyed = true;
    }
    void WaitForInput(int) override {}
    void SetWaitCursor(bool) override {}
    std::vector<Seen> seen;

private:
    vx::CWindowHost* m_previous;
};

}  // namespace

// SOLVE, ANSOLVE and CALCCOMB each show a progress window while they run: titled, without a bar,
// Cancel disabled, the runs' status lines in its status text, and gone when the line returns.
TEST_F(SolveCommandTest, AnalysisCommandsShowTheirProgressWindow) {
    m_model->AddAnalysis(std::make_unique<CAnalysis>(1, "Static"));
    m_model->GetAnalysisPtr(1)->SetAnType(1);
    struct Row {
        const char* line;
        const char* title;
    };
    const Row rows[] = {
        {"SOLVE, STATIC", "Frame analysis"},
        {"ANSOLVE, 1", "Multiple frame analysis"},
        {"CALCCOMB, 1", "Load combination"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        WindowWatch watch;
        ASSERT_EQ(Run(r.line), 0) << m_messages;
        ASSERT_EQ(watch.seen.size(), 1u);
        const WindowWatch::Seen& w = watch.seen[0];
        EXPECT_TRUE(w.destroyed);
        EXPECT_EQ(w.title, r.title);
        EXPECT_FALSE(w.barShown);
        EXPECT_FALSE(w.cancelEnabled);
        // The template's own text was replaced by what the runs said.
        EXPECT_NE(w.status, "Status");
        EXPECT_NE(w.status, "");
    }
}

TEST_F(SolveCommandTest, EveryFailingElementIsReportedAndTheRunFails) {
    // Elements 2 and 3 have no section: said once for both, with what gives them one, and no results.
    ASSERT_EQ(Run("NODE, 3, 4, 1, 4, 0, 0, 2"), 0) << m_messages;
    ASSERT_EQ(Run("ELEM, 2, 3, 1, 2, 3, 1"), 0) << m_messages;
    m_model->AddAnalysis(std::make_unique<CAnalysis>(1, "Static"));
    CAnalysis* an = m_model->GetAnalysisPtr(1);
    an->SetAnType(1);
    std::string errors, warnings;
    ASSERT_EQ(an->RunAnalysis(m_model.get(), nullptr, nullptr, &errors, &warnings, 1, 1), 1);
    EXPECT_EQ(an->GetAnalysisStatus(), 2);
    EXPECT_EQ(errors, "Element update error: elements 2..3 have no section: give each one with ELSPINS (or place "
                      "their nodes on a reference line that has key sections).\r\n");
    CDisplace d;
    EXPECT_EQ(Store()->NodeDisplaceInBase(0, 0, 0, 2, 1, 1, &d), 0);

    // Through the command line: the line fails with the run's errors among its messages.
    EXPECT_EQ(Run("ANSOLVE, 1"), -2);
    EXPECT_TRUE(Says("*** Error ***\r\n" + errors.substr(0, errors.find('\r')))) << m_messages;
}

TEST_F(SolveCommandTest, CreepOfAStaticallyDeterminateBeamRestrainsNothing) {
    ASSERT_EQ(Run("CREEPCMB, 1, 1, 1.0, 0, 0, 0, 0, \"Permanent\""), 0) << m_messages;
    ASSERT_EQ(Run("CREEPLC, 10, 1, 1, 0, 1, 0, 2.0, 0, 0, \"Creep\""), 0) << m_messages;
    ASSERT_EQ(Run("SOLVE, STATIC"), 0) << m_messages;
    ASSERT_EQ(Run("SOLVE, CREEP"), 0) << m_messages;
    EXPECT_EQ(m_messages, "");
    std::vector<double> f(6, 1.0);
    int ls = 0, lt = 0;
    ASSERT_NE(Store()->GetForce(1, 10, 1, 0.0, ls, lt, f.data()), 0);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(f[i], 0.0, 1e-6) << i;
    // The beam still creeps downwards under its permanent load.
    EXPECT_LT(Uz(2, 1, 10), -1e-6);
}

TEST_F(SolveCommandTest, RefusedSolveLines) {
    const Case cases[] = {
        {1, "SOLVE, 9", -2, "analysis type 9 is not known"},
        {1, "SOLVE, 0", -2, "analysis type 0 is not known"},
    };
    RunCases(cases, sizeof cases / sizeof cases[0]);
}

TEST_F(SolveCommandTest, ModeTypesNeedModelZero) {
    m_model->EmptyModelList();
    ASSERT_EQ(m_model->GetModelPtr(0), nullptr);
    for (const char* line : {"SOLVE, EIGEN", "SOLVE, BUCKL, 3", "SOLVE, LATBUCKL"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Run(line), -2);
        EXPECT_TRUE(Says("no model 0")) << m_messages;
    }
}


// The texts of one run in the project's error file, under a fixed clock: heading, statistics,
// status with its duration and the time line; the message option is put back.
class AnalysisRunTextTest : public SolveCommandTest {
protected:
    void SetUp() override {
        SolveCommandTest::SetUp();
        ASSERT_EQ(m_model->OpenErrFile(1), 1);
    }
    void TearDown() override {
        vx::SetClock({});
        SolveCommandTest::TearDown();
    }
    std::string ErrFile() const { return m_doc.ErrFile(); }
    ScratchDocument m_doc{"vexa_anrun"};
};

TEST_F(AnalysisRunTextTest, HeadingStatisticsStatusAndTime) {
    // Start 08:03:00; every later reading 09:05:03 (1 h 2 min 3 s later).
    const vx::LocalTime times[] = {{2026, 12, 14, 8, 3, 0}, {2026, 12, 14, 9, 5, 3}};
    int call = 0;
    vx::SetClock([&] { return times[std::min(call++, 1)]; });
    CAnalysis an(7, "Dead loads");
    an.SetAnType(1);
    m_model->SetMsgOption(2);
    std::string errors, warnings;
    vx::CStaticText info, progress;
    ASSERT_EQ(an.RunAnalysis(m_model.get(), &info, &progress, &errors, &warnings, 1, 1), 1);
    EXPECT_EQ(m_model->GetMsgOption(), 2);
    EXPECT_EQ(an.GetAnalysisStatus(), 1) << errors;
    EXPECT_EQ(errors, "");
    const std::string heading =
        "Anaysis no.   7, Dead loads\r\nModel no.     0, All\r\nType: Ordinary static.\r\n";
    const std::string stats = "Eqation count:       12 \r\nBand width:          12\r\nBlock count:          1\r\n"
                              "Block size:          12\r\nLoadcase count:       2\r\n";
    EXPECT_EQ(info.GetWindowText(), heading + stats);
    const std::string log = ErrFile();
    EXPECT_NE(log.find("\r\n\r\n***Analysis info***\r\n" + heading), std::string::npos) << log;
    EXPECT_NE(log.find("Building system matrices!\r\n" + stats), std::string::npos) << log;
    EXPECT_NE(log.find("Status: Completed, Duration: 1:2:3\r\nCurrent time:  9:5:3\r\n"), std::string::npos) << log;
    EXPECT_EQ(an.GetAnDurPtr()->GetTotalSeconds(), 3723);

    // An analysis whose model is missing returns 0 and leaves everything as it was.
    CAnalysis lost(8, "Lost");
    lost.SetModel(99);
    lost.SetAnalysisStatus(5);
    EXPECT_EQ(lost.RunAnalysis(m_model.get(), &info, &progress, &errors, &warnings, 1, 1), 0);
    EXPECT_EQ(lost.GetAnalysisStatus(), 5);
    EXPECT_EQ(ErrFile(), log);
}

}  // namespace

namespace {

// The example command file: a simple beam solved by SOLVE and combined by CALCCOMB.
class SimpleBeamExampleTest : public FrameFixture {};

TEST_F(SimpleBeamExampleTest, MidSpanMomentAndDeflectionOfBeamTheory) {
    // A new project, as vexa-batch makes one: the default contents and nothing else.
    m_model->CreateDefaultContents(2, 0);
    const std::string file = std::string(VEXA_TEST_DATA) + "/../../examples/simple-beam-solve.inp";
    ASSERT_EQ(m_model->GetStructureCmd()->ReadCommandFile(file, &m_messages, 0), 0) << m_messages;
    EXPECT_EQ(m_messages, "");
    CMemResBase* store = m_model->GetMemResBasePtr();
    const double q = 10.0, L = 10.0, EI = 30000.0e3 * 0.5 * 1.0 / 12;
    CDisplace d;
    ASSERT_EQ(store->NodeDisplaceInBase(0, 0, 0, 6, 1, 1, &d), 1);
    EXPECT_NEAR(d.GetUz(), -5 * q * std::pow(L, 4) / (384 * EI), 1e-9);
    std::vector<double> f(6, 0.0);
    int ls = 0, lt = 0;
    ASSERT_NE(store->GetForce(1, 1, 5, 1.0, ls, lt, f.data()), 0);
    // A section's span loads are taken up to 0.1 mm past its x/L (so that a load standing at the
    // section counts), about the section itself: at x = 1 m into the element the moment is
    // q * 0.1 mm * (x + 0.05 mm) = 0.001 kNm short of q L2 / 8.
    const double shift = 1e-4, x = 1.0;
    EXPECT_NEAR(std::fabs(f[3]), q * L * L / 8 - q * shift * (x + shift / 2), 1e-9);
    EXPECT_NEAR(std::fabs(f[3]), q * L * L / 8, 1e-4 * q * L * L / 8);
    // The combination 1.35 dead (q) + 1.5 live (0.4 q).
    ASSERT_NE(store->GetForce(2, 10, 5, 1.0, ls, lt, f.data()), 0);
    EXPECT_NEAR(std::fabs(f[3]), (1.35 + 1.5 * 0.4) * q * L * L / 8, 1e-4 * 2 * q * L * L / 8);
}

}  // namespace

namespace {

class SolveAllTest : public AnalysisRunTextTest {};

TEST_F(SolveAllTest, RunsTheTypesTheProjectHasInputForAndNotesTheOthers) {
    // Static load cases only: the static run, a note for each other type, and success.
    ASSERT_EQ(Run("SOLVE, ALL"), 0) << m_messages;
    EXPECT_EQ(m_messages, "");
    EXPECT_NEAR(Uz(2, 1, 1), -kQ * std::pow(kL, 4) / (8 * kEI), 1e-9);
    const std::string log = ErrFile();
    for (const char* note : {"SOLVE, ALL: the creep analysis is skipped: the project has no creep load case.\r\n",
                             "SOLVE, ALL: the eigenvalue analysis is skipped: the project has no element with a mass.\r\n",
                             "SOLVE, ALL: the Euler buckling analysis is skipped: the project has no element with an "
                             "axial force.\r\n"})
        EXPECT_NE(log.find(note), std::string::npos) << note << log;
    EXPECT_EQ(log.find("SOLVE, ALL: the static analysis is skipped"), std::string::npos) << log;

    // With a mass the eigenvalue analysis runs too; a type named on its own still says what it lacks.
    ASSERT_EQ(Run("MASS, 1, 0, 0, 4, 0, 10, 2"), 0) << m_messages;
    ASSERT_EQ(Run("SOLVE, ALL"), 0) << m_messages;
    const CEigenMode* mode = m_model->GetModelPtr(0)->GetEigenModePtr(1);
    ASSERT_NE(mode, nullptr);
    const double f = std::sqrt(3 * kEI / (10.0 * std::pow(kL, 3))) / (2 * 3.14159265358979323846);
    EXPECT_NEAR(mode->GetEigenFreq(), f, 1e-7 * f);
    EXPECT_EQ(Run("SOLVE, CREEP"), -2);
}

}  // namespace

namespace {

class ConcreteModulusTest : public FrameFixture {};

TEST_F(ConcreteModulusTest, AashtoConcreteBeamDeflectsAsBeamTheorySays) {
    // f'c 28 MPa under code 106: Ec = 1820·√f'c in ksi, 25287 MPa. A simple beam of 10 m in ten
    // elements, a concrete box 5 m wide and 2 m deep (webs 450 mm, slabs 300 and 250 mm), 100 kN/m:
    // 5qL⁴/384EI at midspan.
    m_model->SetConcrCode(106);
    m_model->SetSteelCode(201);
    m_model->CreateDefaultContents(2, 0);
    const char* lines[] = {
        "REFLINE, 0, 1, \"Sections\"",
        "MCONCR, 1, 28, 2400, \"f'c 28\"",
        "XSECT, 0, 1, 11, CONCR, 1, 1, 1, \"Box\"",
        "DIM, 0, 1, 5000, 2000, 450, 450, 300, 250",
        "NODE, 1, 11, 1, 0, 0, 0, 1",
        "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 0, 0",
        "BOUNDINS, 11, 0, 0, 0, 1, 1, 0, 0, 0",
        "ELEM, 1, 10, 1, 1, 2, 1",
        "ELSPINS, 1, 10, 1, 1, 0, 4",
        "DESGINS, 1, 10, 1, 0, 1, 0.5",
        "LOAD, 1, 1, 10, 1, 3, 3, -100, 0, 0, 0, \"Uniform\"",
        "SOLVE, STATIC",
    };
    for (const char* line : lines) ASSERT_EQ(Run(line), 0) << line << m_messages;
    const double ksi = 6.894757, E = std::trunc(1820 * std::sqrt(28 / ksi) * ksi) * 1000.0;  // kN/m²
    // The box as the outer rectangle less the void, about the centroid.
    const double B = 5.0, H = 2.0, b = B - 2 * 0.45, h = H - 0.3 - 0.25, yv = 0.25 + h / 2;
    const double A = B * H - b * h, yc = (B * H * H / 2 - b * h * yv) / A;
    const double I = B * H * H * H / 12 + B * H * std::pow(H / 2 - yc, 2) - b * h * h * h / 12 -
                     b * h * std::pow(yv - yc, 2);  // 2.283 m4
    const double sag = 5 * 100.0 * std::pow(10.0, 4) / (384 * E * I);  // 0.23 mm
    CDisplace d;
    ASSERT_EQ(m_model->GetMemResBasePtr()->NodeDisplaceInBase(0, 0, 0, 6, 1, 1, &d), 1);
    EXPECT_NEAR(d.GetUz(), -sag, 0.01 * sag);
}

}  // namespace
