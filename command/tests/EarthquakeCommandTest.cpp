// The response-spectrum earthquake analysis as a user runs it: eigenmodes by SOLVE, EIGEN, an
// EARTHQUA load case (with or without an EQSPEC spectrum) and SOLVE, EQUAKE; the displacements,
// accelerations, mode records and section forces against hand formulas, the texts of left-out modes
// and failed load cases, and the dynamic section-force report.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "analysis/Frame.h"
#include "command/tests/FrameFixture.h"
#include "model/Analysis.h"
#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/EigenMode.h"
#include "model/Element.h"
#include "model/MemResBase.h"
#include "model/ModeRes.h"
#include "model/Model.h"
#include "model/Node.h"
#include "platform/Format.h"
#include "platform/MathConst.h"
#include "reports/FrameResOrder.h"
#include "tests/support/ScratchDocument.h"

namespace {

using vx::kTwoPi;

class EarthquakeCommandTest : public FrameFixture {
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
    // Node 1 held, one element of L in X to node 2 with 10 t in X, Y and Z at its far end.
    void TipMassCantilever() {
        Lines({"SECTINS, 1, 1, 30000, 0.2, 1, 0.01, 0.01, 0.02", "NODE, 1, 2, 1, 0, 0, 0, 2",
               "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 1, 1", "ELEM, 1, 0, 0, 1, 2", "ELSPINS, 1, 0, 0, 1, 0, 4",
               "MASS, 1, 0, 0, 4, 0, 10, 2", "SOLVE, EIGEN, 1"});
    }
    // Node 1 held, two elements of 5 m in X, 10 t in Z at nodes 2 and 3, design sections at the
    // element ends, both modes solved.
    void TwoMasses() {
        Lines({"SECTINS, 1, 1, 30000, 0.2, 1, 0.01, 0.01, 0.02", "NODE, 1, 3, 1, 0, 0, 0, 5",
               "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 1, 1", "ELEM, 1, 2, 1, 1, 2, 1", "ELSPINS, 1, 2, 1, 1, 0, 4",
               "DESGINS, 1, 2, 1, 0, 1, 0.5", "MASS, 1, 2, 1, 4, 3, 10, 5", "SOLVE, EIGEN, 2",
               "EQSPEC, 1, 2, 1, 5, 0, \"Flat\"", "EQSPECPT, 1, 1, 0, 0.1, 0.5", "EQSPECPT, 1, 1, 1, 100, 0.5"});
    }
    CMemResBase* Store() { return m_model->GetMemResBasePtr(); }
    CDisplace Displacement(int lc, int node) {
        CDisplace d;
        EXPECT_EQ(Store()->NodeDisplaceInBase(0, BASE_GET, 0, node, 1, lc, &d), 1) << "node " << node;
        return d;
    }
    CNodeAccel Acceleration(int lc, int node) {
        CNodeAccel a;
        EXPECT_EQ(Store()->NodeAccelInBase(0, BASE_GET, 0, node, 1, lc, &a), 1) << "node " << node;
        return a;
    }
    // The record of `mode`; its values 1-based as the record's layout counts them (index 0 unused).
    std::vector<double> Record(int lc, int mode) {
        CModeRes rec(mode, 0);
        std::vector<double> v(CModeRes::kValueCount + 1, 0.0);
        if (Store()->LoadcaseModeResInBase(0, BASE_GET, 0, lc, 0, &rec) != 1) return {};
        EXPECT_EQ(rec.GetResType(), 2);
        rec.GetModeRes(v.data() + 1);
        return v;
    }
    std::vector<double> Forces(int lc, int element, double xl) {
        std::vector<double> f(6, 0.0);
        int ls = 0, lt = 0;
        EXPECT_EQ(Store()->SectionForceInBase(0, BASE_GET, 0, element, xl, 1, lc, ls, lt, f.data()), 1);
        return f;
    }
    std::string ErrFile() const { return m_doc.ErrFile(); }
    ScratchDocument m_doc{"vexa_quake"};
};

// The single mass: D = a_Z·L/(M_gen·ω) with a_Z = a_g/10·S(f), S = 30.2/ω on the built-in curve at
// 16.881 Hz, so D = 30.2/ω² = 30.2·m·L³/(3EI) and the acceleration 30.2 m/s².
TEST_F(EarthquakeCommandTest, SingleMassFollowsTheBuiltInSpectrum) {
    TipMassCantilever();
    ASSERT_EQ(Run("EARTHQUA, 5, 1, 1, 0, 10, 0, 0, 1, 5, \"Quake\""), 0) << m_messages;
    ASSERT_EQ(Run("SOLVE, EQUAKE"), 0) << m_messages;
    const double EI = 30000.0e3 * 0.01, m = 10.0, L = 2.0;
    const double f = std::sqrt(3 * EI / (m * L * L * L)) / kTwoPi;  // 16.881 Hz
    const double D = 30.2 * m * L * L * L / (3 * EI);              // 2.68444e-3 m
    const CDisplace tip = Displacement(5, 2);
    EXPECT_NEAR(tip.GetUz(), D, 1e-9);
    EXPECT_NEAR(tip.GetRoty(), -0.75 * D, 1e-9);  // shape -3/(2L)
    EXPECT_EQ(tip.GetUx(), 0.0);
    EXPECT_NEAR(Acceleration(5, 2).GetAccUz(), 30.2, 1e-6);
    const std::vector<double> r = Record(5, 1);
    ASSERT_FALSE(r.empty());
    EXPECT_NEAR(r[1], f, 1e-9);
    EXPECT_NEAR(r[4], 30.2 / (kTwoPi * f), 1e-9);  // 0.28473
    EXPECT_NEAR(r[7], D, 1e-9);
    EXPECT_NEAR(r[10], 1.0, 1e-12);
    EXPECT_EQ(r[2], 0.0);
    EXPECT_EQ(r[8], 0.0);

    std::string summary;
    CFrameResOrder().MakeLoadcaseSummary(5, &summary, m_model.get(), nullptr);
    EXPECT_EQ(summary,
              "Loadcase no.:                    5\r\n"
              "Ground Accelration Ga:      10.000\r\n"
              "Scale of Ga in X-dir:        0.000\r\n"
              "Scale of Ga in Y-dir:        0.000\r\n"
              "Scale of Ga in Z-dir:        1.000\r\n"
              "\r\n"
              " Mode:     Freq:      SVx:      SVy:      SVz:    W-Max:      MRx:      MRy:      MRz:\r\n"
              "    1     16.881     0.000     0.000     0.285   0.00268     0.000     0.000     1.000\r\n"
              "\r\n"
              "                                                   SUM:      0.000     0.000     1.000\r\n\r\n");
    const std::string log = ErrFile();
    EXPECT_NE(log.find("Type: EarthQuake.\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Running earthquake analysis!\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Status: Completed"), std::string::npos) << log;
}

// Two masses m at L/2 and L of a cantilever (EI, L = 10 m): ω² = 48EI/((9 ± √74)·m·L³), shapes
// (Uz2, Uz3) (0.32046, 1) and (1, -0.32046); a flat pseudo-velocity 0.5 (a_g 1, normalization 1).
TEST_F(EarthquakeCommandTest, TwoMassesGiveTheirModalResponsesAndCombinations) {
    TwoMasses();
    ASSERT_EQ(Run("EARTHQUA, 10, 1, 2, 1, 1, 0, 0, 1, 5, \"Quake\""), 0) << m_messages;
    ASSERT_EQ(Run("SOLVE, EQUAKE"), 0) << m_messages;
    const double EI = 30000.0e3 * 0.01, m = 10.0, L = 10.0;
    struct Mode {
        double f, phi2, phi3;
    };
    const double root = std::sqrt(74.0);
    const double b = (root - 7.0) / 5.0;  // the smaller shape ratio 5/(7 + √74) = 0.32046
    const Mode modes[2] = {{std::sqrt(48 * EI / ((9 + root) * m * L * L * L)) / kTwoPi, b, 1.0},
                           {std::sqrt(48 * EI / ((9 - root) * m * L * L * L)) / kTwoPi, 1.0, -b}};
    EXPECT_NEAR(modes[0].f, 1.43952, 1e-5);
    EXPECT_NEAR(modes[1].f, 9.57717, 1e-5);
    double D[2], baseML[2], rsum = 0.0;
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k + 1);
        const Mode& md = modes[k];
        const double omega = kTwoPi * md.f;
        const double Lz = m * (md.phi2 + md.phi3), Mgen = m * (md.phi2 * md.phi2 + md.phi3 * md.phi3);
        D[k] = Lz * 0.5 / (Mgen * omega);
        // The inertia forces m·ω²·D·φ at 5 and 10 m about the base.
        baseML[k] = m * omega * omega * D[k] * (5 * md.phi2 + 10 * md.phi3);
        const std::vector<double> r = Record(10, k + 1);
        ASSERT_FALSE(r.empty());
        EXPECT_NEAR(r[1], md.f, 1e-6 * md.f);
        EXPECT_NEAR(r[4], 0.5, 1e-12);
        EXPECT_NEAR(r[7], D[k], 1e-6 * D[k]);
        EXPECT_NEAR(r[10], Lz * Lz / (2 * m * Mgen), 1e-9);
        rsum += r[10];
    }
    EXPECT_NEAR(D[0], 0.066198, 1e-6);
    EXPECT_NEAR(D[1], 5.1204e-3, 1e-7);
    EXPECT_NEAR(baseML[0], 628.32, 0.01);
    EXPECT_NEAR(baseML[1], 332.88, 0.01);
    EXPECT_NEAR(rsum, 1.0, 1e-9);
    // Two modes: every component is the root of the sum of squares, never negative.
    EXPECT_NEAR(Displacement(10, 3).GetUz(), std::hypot(D[0], -b * D[1]), 1e-8);  // 0.066218
    EXPECT_NEAR(Displacement(10, 2).GetUz(), std::hypot(b * D[0], D[1]), 1e-8);
    const std::vector<double> base = Forces(10, 1, 0.0);
    EXPECT_NEAR(base[3], std::hypot(baseML[0], baseML[1]), 1e-3 * 711.05);  // 711.05
    for (double v : base) EXPECT_GE(v, 0.0);

    // The report at the base: correlation at 5 % (a fraction 0.05), CQC above the SRSS.
    CFrame frame(m_model->GetModelPtr(0), nullptr, m_model.get(), nullptr);
    frame.SetAnType(AN_EARTHQUAKE);
    frame.SetMemResBasePtr(m_model->GetMemResBasePtr());
    frame.UpdatePointers(0);
    std::string report;
    ASSERT_EQ(frame.StartCalcDynSectionForces(10, 1, 0, &report), 1);
    const double rho = CFrame::ModeCorrelation(modes[0].f, modes[1].f, 0.05, 0.05);
    EXPECT_NEAR(rho, 0.00140, 1e-5);
    const double cqc = std::sqrt(baseML[0] * baseML[0] + baseML[1] * baseML[1] + 2 * rho * baseML[0] * baseML[1]);
    EXPECT_NEAR(cqc, 711.47, 0.01);
    EXPECT_NE(report.find("Load case no =   10 \r\n"), std::string::npos) << report;
    EXPECT_NE(report.find("      1  1.000  0.001\r\n      2  0.001  1.000\r\n"), std::string::npos) << report;
    const size_t at = report.find("  CQC");
    ASSERT_NE(at, std::string::npos);
    const std::string row = report.substr(at, report.find("\r\n", at) - at);
    EXPECT_NE(row.find(vx::Format("%12.2f", cqc)), std::string::npos) << row;
}

// The report reads each mode's shape at both element ends, whatever their order: the column of the
// two-mass test built downwards (element 1 from node 2 to the held node 1) gives at the base the
// same moments, 628.32 and 332.88 per mode and 711.47 by CQC.
TEST_F(EarthquakeCommandTest, ReportReadsTheEndsOfAnElementBuiltBackwards) {
    Lines({"SECTINS, 1, 1, 30000, 0.2, 1, 0.01, 0.01, 0.02", "NODE, 1, 3, 1, 0, 0, 0, 5",
           "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 1, 1", "ELEM, 1, 0, 0, 2, 1", "ELEM, 2, 0, 0, 3, 2",
           "ELSPINS, 1, 2, 1, 1, 0, 4", "DESGINS, 1, 2, 1, 0, 1, 0.5", "MASS, 1, 2, 1, 4, 3, 10, 0",
           "SOLVE, EIGEN, 2", "EQSPEC, 1, 2, 1, 5, 0, \"Flat\"", "EQSPECPT, 1, 1, 0, 0.1, 0.5",
           "EQSPECPT, 1, 1, 1, 100, 0.5", "EARTHQUA, 10, 1, 2, 1, 1, 0, 0, 1, 5, \"Quake\"", "SOLVE, EQUAKE"});
    CFrame frame(m_model->GetModelPtr(0), nullptr, m_model.get(), nullptr);
    frame.SetAnType(AN_EARTHQUAKE);
    frame.SetMemResBasePtr(m_model->GetMemResBasePtr());
    frame.UpdatePointers(0);
    CElement* e = frame.GetElementPtr(1);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->GetNodeNo1(), 2);
    int base = -1;  // the section at node 1, the far end of element 1
    for (size_t i = 0; i < e->GetSectionListPtr()->size(); ++i)
        if ((*e->GetSectionListPtr())[i]->GetXoverL() == 1.0) base = static_cast<int>(i);
    ASSERT_GE(base, 0);
    std::string report;
    ASSERT_EQ(frame.StartCalcDynSectionForces(10, 1, base, &report), 1);
    const size_t rows = report.find(" Mode   Freq");
    ASSERT_NE(rows, std::string::npos) << report;
    const double want[2] = {628.32, 332.88};
    size_t at = report.find("\r\n", rows) + 2;
    for (int k = 0; k < 2; ++k) {
        int mode = 0;
        double f = 0, xi = 0, S[6] = {};
        ASSERT_EQ(std::sscanf(report.c_str() + at, "%d%lf%lf%lf%lf%lf%lf%lf%lf", &mode, &f, &xi, &S[0], &S[1], &S[2],
                              &S[3], &S[4], &S[5]),
                  9)
            << report;
        EXPECT_EQ(mode, k + 1);
        EXPECT_NEAR(std::fabs(S[3]), want[k], 0.011) << report;
        at = report.find("\r\n", at) + 2;
    }
    const size_t cqc = report.find("  CQC");
    ASSERT_NE(cqc, std::string::npos);
    double Q[6] = {};
    ASSERT_EQ(std::sscanf(report.c_str() + cqc + 5, "%lf%lf%lf%lf%lf%lf", &Q[0], &Q[1], &Q[2], &Q[3], &Q[4], &Q[5]), 6);
    EXPECT_NEAR(Q[3], 711.47, 0.011) << report;
}

// The correlation of two modes: 8ζ²(1 + r)r^1.5/((1 - r²)² + 4ζ²r(1 + r)²) for equal damping.
TEST(ModeCorrelation, MatchesTheClosedFormForEqualDamping) {
    struct Row {
        double fi, fj, xi, xj, want, tol;
    } rows[] = {
        {1.0, 1.2, 0.05, 0.05, 0.22981, 1e-5},
        {1.0, 3.0, 0.05, 0.05, 0.006447, 1e-6},
        {2.0, 2.0, 0.05, 0.05, 1.0, 1e-12},
        {2.0, 2.0, 0.0, 0.0, 1.0, 1e-12},  // no damping counts as 1e-4: equal modes still 1
        {1.43952, 9.57717, 0.05, 0.05, 0.00140, 1e-5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.fi / r.fj);
        EXPECT_NEAR(CFrame::ModeCorrelation(r.fi, r.fj, r.xi, r.xj), r.want, r.tol);
    }
    // Damping 0 is 1e-4, not 0: two near modes correlate a little, not at all.
    const double z = 1e-4, q = 1.0 / 1.2;
    const double closed = 8 * z * z * (1 + q) * std::pow(q, 1.5) / ((1 - q * q) * (1 - q * q) + 4 * z * z * q * (1 + q) * (1 + q));
    EXPECT_NEAR(CFrame::ModeCorrelation(1.0, 1.2, 0.0, 0.0), closed, 1e-15);
    // Per cent read as a fraction (5 for 5 %) would correlate the modes almost fully.
    EXPECT_NEAR(CFrame::ModeCorrelation(1.0, 1.2, 5.0, 5.0), 0.99553, 1e-5);
}

// Modes that cannot be used are left out, each with its warning; a load case without any usable
// mode, or with a damping the spectrum's correction cannot take, fails with its error.
TEST_F(EarthquakeCommandTest, UnusableModesWarnAndHopelessLoadcasesFail) {
    TwoMasses();
    struct Row {
        const char* what;
        std::vector<std::string> lines;
        int result;
        const char* text;
    } rows[] = {
        {"a mode the model lacks", {"EARTHQUA, 11, 1, 3, 1, 1, 0, 0, 1, 5"}, 0,
         "Warning! Earthquake analysis:\r\nLoad case 11, mode no. 3 skipped: no such eigenmode.\r\n"},
        {"no usable mode", {"EARTHQUA, 12, 4, 5, 1, 1, 0, 0, 1, 5"}, -2,
         "Error! Earthquake analysis:\r\nLoad case 12: no usable eigenmode.\r\n"},
        {"the ELOCS factor at no damping",
         {"EQSPEC, 2, 2, 1, 5, 1, \"ELOCS\"", "EQSPECPT, 2, 1, 0, 0.1, 0.5", "EQSPECPT, 2, 1, 1, 100, 0.5",
          "EARTHQUA, 13, 1, 2, 2, 1, 0, 0, 1, 0"},
         -2, "Error! Earthquake analysis:\r\nLoad case 13: the damping correction of spectrum no. 2 needs a damping above 0.\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Lines(row.lines);
        const std::string before = ErrFile();
        EXPECT_EQ(Run("SOLVE, EQUAKE"), row.result) << m_messages;
        const std::string log = ErrFile().substr(before.size());
        EXPECT_NE(log.find(row.text), std::string::npos) << log;
    }
}

// A failed mode (status -1) is never read: its load case leaves it out with a warning, and the
// summary shows it missing.
TEST_F(EarthquakeCommandTest, FailedModeIsLeftOutAndShownMissing) {
    TwoMasses();
    m_model->GetModelPtr(0)->GetEigenModePtr(2)->SetCalcStatus(-1);
    ASSERT_EQ(Run("EARTHQUA, 10, 1, 2, 1, 1, 0, 0, 1, 5"), 0) << m_messages;
    ASSERT_EQ(Run("SOLVE, EQUAKE"), 0) << m_messages;
    EXPECT_NE(ErrFile().find("Load case 10, mode no. 2 skipped: eigenmode failed.\r\n"), std::string::npos);
    EXPECT_FALSE(Record(10, 1).empty());
    EXPECT_TRUE(Record(10, 2).empty());
    std::string summary;
    CFrameResOrder().MakeLoadcaseSummary(10, &summary, m_model.get(), nullptr);
    EXPECT_NE(summary.find("    2   Missing!         -         -"), std::string::npos) << summary;
}

// A mode the eigenvalue analysis kept from its last iteration without convergence is used, and
// said so; a failed one is left out as before.
TEST_F(EarthquakeCommandTest, AModeThatDidNotConvergeIsUsedAndSaidSo) {
    TwoMasses();
    m_model->GetModelPtr(0)->GetEigenModePtr(2)->SetCalcStatus(MODE_STATUS_NOT_CONVERGED);
    ASSERT_EQ(Run("EARTHQUA, 10, 1, 2, 1, 1, 0, 0, 1, 5"), 0) << m_messages;
    ASSERT_EQ(Run("SOLVE, EQUAKE"), 0) << m_messages;
    EXPECT_NE(ErrFile().find("Load case 10 uses mode no. 2, which the eigenvalue analysis did not converge: its "
                             "frequency and shape are those of the last iteration.\r\n"),
              std::string::npos)
        << ErrFile();
    EXPECT_EQ(ErrFile().find("mode no. 1, which"), std::string::npos);
    EXPECT_FALSE(Record(10, 2).empty());
}

// The summary heading the group of an earthquake load case: one row per mode of its range, a mode
// the model lacks shown missing and left out of the sums (r_Z 0.79062 + 0.20938 = 1).
TEST_F(EarthquakeCommandTest, SummaryListsEveryModeOfTheLoadcase) {
    TwoMasses();
    ASSERT_EQ(Run("EARTHQUA, 11, 1, 3, 1, 1, 0, 0, 1, 5, \"Quake\""), 0) << m_messages;
    ASSERT_EQ(Run("SOLVE, EQUAKE"), 0) << m_messages;
    std::string summary = "untouched";
    CFrameResOrder().MakeLoadcaseSummary(11, &summary, m_model.get(), nullptr);
    EXPECT_EQ(summary,
              "Loadcase no.:                   11\r\n"
              "Ground Accelration Ga:       1.000\r\n"
              "Scale of Ga in X-dir:        0.000\r\n"
              "Scale of Ga in Y-dir:        0.000\r\n"
              "Scale of Ga in Z-dir:        1.000\r\n"
              "\r\n"
              " Mode:     Freq:      SVx:      SVy:      SVz:    W-Max:      MRx:      MRy:      MRz:\r\n"
              "    1      1.440     0.000     0.000     0.500   0.06620     0.000     0.000     0.791\r\n"
              "    2      9.577     0.000     0.000     0.500   0.00512     0.000     0.000     0.209\r\n"
              "    3   Missing!         -         -         -         -         -         -         -\r\n"
              "\r\n"
              "                                                   SUM:      0.000     0.000     1.000\r\n\r\n");
    // A wind load case gets the wind block; a number without a load case gives nothing and leaves
    // the text alone.
    ASSERT_EQ(Run("DYNWIND, 20, 1, 2, 0, 25, 90, 0.05, 0.008"), 0) << m_messages;
    std::string wind = "replaced";
    CFrameResOrder().MakeLoadcaseSummary(20, &wind, m_model.get(), nullptr);
    EXPECT_EQ(wind.rfind("Loadcase no.:                20\r\nWind speed 10m height:      25.000\r\n", 0), 0u) << wind;
    std::string none = "untouched";
    CFrameResOrder().MakeLoadcaseSummary(99, &none, m_model.get(), nullptr);
    EXPECT_EQ(none, "untouched");
}

// A defined earthquake analysis runs through ANSOLVE; its statistics are zeros but the number of
// load cases, whatever an earlier run left.
TEST_F(EarthquakeCommandTest, AnsolveRunsItAndSetsItsStatistics) {
    TwoMasses();
    // Model 1 of both elements, its two modes by an eigenvalue analysis of its own.
    Lines({"MODEL, 1, -1, 3, 1, 2, 1, \"Column\"", "CALCGRP, 2, EIGEN, 2, , , \"Modes\"",
           "ANALYSIS, 2, 1, 2, 0, 0, \"Modes\"", "ANSOLVE, 2", "EARTHQUA, 10, 1, 2, 1, 1, 0, 0, 1, 5",
           "EARTHQUA, 11, 2, 2, 1, 1, 0, 0, 1, 5", "CALCGRP, 3, EQUAKE, 10, 11, 1, \"Quake\"",
           "ANALYSIS, 3, 1, 3, 0, 0, \"Quake\""});
    CAnalysis* analysis = m_model->GetAnalysisPtr(3);
    ASSERT_NE(analysis, nullptr);
    const int stale[CAnalysis::kRunStatCount] = {18, 12, 2, 9, 7};
    analysis->SetRunStatistics(stale);
    ASSERT_EQ(Run("ANSOLVE, 3"), 0) << m_messages;
    EXPECT_EQ(analysis->GetAnalysisStatus(), 1);
    int st[CAnalysis::kRunStatCount] = {};
    analysis->GetRunStatistics(st);
    const int want[5] = {0, 0, 0, 0, 2};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(st[i], want[i]) << i;
    CModeRes first(1, 0), second(2, 0);
    EXPECT_EQ(Store()->LoadcaseModeResInBase(0, BASE_GET, 0, 11, 1, &first), 0);
    ASSERT_EQ(Store()->LoadcaseModeResInBase(0, BASE_GET, 0, 11, 1, &second), 1);
    // One mode keeps its sign: the second mode moves the tip against node 2.
    const double D = second.GetDisplaceAmplitude();
    EXPECT_NEAR(Displacement(11, 3).GetUz(), -D * (std::sqrt(74.0) - 7.0) / 5.0, 1e-9);
    EXPECT_NEAR(Displacement(11, 2).GetUz(), D, 1e-9);
}

// SOLVE, EQUAKE reads the modes of model 0: a project without it refuses the line.
TEST_F(EarthquakeCommandTest, SolveWithoutModelZeroIsRefused) {
    TipMassCantilever();
    ASSERT_EQ(Run("EARTHQUA, 5, 1, 1, 0, 10, 0, 0, 1, 5"), 0) << m_messages;
    m_model->EmptyModelList();
    EXPECT_EQ(Run("SOLVE, EQUAKE"), -2);
    EXPECT_TRUE(Says("no model 0 whose eigenmodes the earthquake analysis reads")) << m_messages;
}

}  // namespace
