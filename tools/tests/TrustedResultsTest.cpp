// Whole jobs through vexa-batch whose results could not be right: an element without stiffness
// (Young's modulus 0, a concrete set without a modulus, no second moment of area) and a load the
// structure cannot carry (a torque without torsional stiffness, a load on a near mechanism) end the
// run with their message and exit code 2, the load case of such a load named alone among many, as
// is the case whose displacements overflow; the models that move
// loads by rigid links, springs, eccentric loads and temperature loads pass the equilibrium check;
// eigenmodes the Sturm count finds missing fail the run; a member the element takes as vertical
// balances, buckling runs list the smallest positive factor or fail, warnings of a run reach
// stdout and the summary's count, and a design setup that designs nothing fails.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/BatchRun.h"

namespace {

namespace fs = std::filesystem;

class TrustedResultsTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("vexa-trusted-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Runs `text` as job.inp of a new project of the given codes.
    vx::test::BatchResult Job(const std::string& text, const std::string& codes = "101,201") {
        std::ofstream(dir / "job.inp", std::ios::binary) << text;
        return vx::test::RunBatch({"--codes", codes, "--doc", (dir / "job.vmd").string(), "job.inp"}, dir);
    }
};

// A cantilever of 2 m along X in two elements of section 1, clamped at node 1, with a load case 1.
std::string Cantilever(const std::string& section, const std::string& load) {
    return "REFLINE, 0, 1, \"Sections\"\n" + section +
           "\nNODE, 1, 3, 1, 0, 0, 0, 1\n"
           "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 1, 1\n"
           "ELEM, 1, 2, 1, 1, 2, 1\n"
           "ELSPINS, 1, 2, 1, 1, 0, 4\n"
           "DESGINS, 1, 2, 1, 0, 1, 0.5\n" +
           load + "\nSOLVE, STATIC\n";
}

TEST_F(TrustedResultsTest, RunsWithoutStiffnessOrEquilibriumFail) {
    const std::string pointLoad = "LOAD, 1, 2, 0, 0, 4, 3, -100, 1, 0, 0, \"Tip\"";
    struct Row {
        const char* name;
        std::string codes;
        std::string text;
        const char* message;
    };
    const Row rows[] = {
        {"Young's modulus 0", "101,201", Cantilever("SECTINS, 1, 1, 0, 0.2, 1, 0.01, 0.01, 0.02", pointLoad),
         "Element no. 2, section no. 1: Young's modulus is 0.0 MPa; the element has no stiffness."},
        {"no second moment of area", "101,201", Cantilever("SECTINS, 1, 1, 30000, 0.2, 1, 0, 0.01, 0", pointLoad),
         "Element no. 2, section no. 1: the second moment of area about the local L axis is 0; the element has no "
         "stiffness."},
        // The default concrete of code 103 has no modulus: a box girder of it would not deflect.
        {"default concrete of code 103", "103,201",
         Cantilever("XSECT, 0, 1, 11, CONCR, 1, 1, 1, \"Box\"\nDIM, 0, 1, 5000, 2000, 450, 450, 300, 250", pointLoad),
         "Element no. 2, section no. 1: Young's modulus is 0.0 MPa; the element has no stiffness. Concrete set no. 1 "
         "has no Young's modulus: give it as MCONCR value 5."},
        // No torsion constant: the torque at the tip meets no stiffness and would vanish.
        {"torque without torsional stiffness", "101,201",
         Cantilever("SECTINS, 1, 1, 30000, 0.2, 1, 0.01, 0, 0.02", "LOAD, 1, 2, 0, 0, 5, 1, 10, 1, 0, 0, \"Torque\""),
         "Load case 1 is not in equilibrium: applied loads (Fx, Fy, Fz, Mx, My, Mz about the origin) = (0.000, 0.000, "
         "0.000, 10.000, 0.000, 0.000), support reactions = (0.000, 0.000, 0.000, 0.000, 0.000, 0.000)."},
        // Two bars pinned at both ends in one line, a free joint between them, a load on the joint
        // partly across the line: across it the joint's stiffness is what rounding leaves of the
        // bars' axial terms, no exact zero for the diagonal rule. Its pivot is zero but for
        // rounding: a mechanism, named by its node and degree of freedom, and no results.
        {"a load across two pinned bars in line", "101,201",
         "REFLINE, 0, 1, \"Sections\"\n"
         "SECTINS, 1, 1, 30000, 0.2, 0.2, 0.01, 0.01, 0.02\n"
         "NODE, 1, 3, 1, 0, 0, 0, 3, 4, 0\n"
         "BOUNDINS, 1, 3, 2, 1, 1, 1, 1, 1, 1\n"
         "ELEM, 1, 2, 1, 1, 2, 1\n"
         "ELSPINS, 1, 2, 1, 1, 0, 4\n"
         "JOINT, 1, 2, 1, 111, 111\n"
         "DESGINS, 1, 2, 1, 0, 1, 0.5\n"
         "LOAD, 1, 1, 0, 0, 4, 1, -100, 5, 0, 0, \"Along X\"\n"
         "SOLVE, STATIC\n",
         "The structure is a mechanism: the static solution has no results (load cases 1).\nNode no. 2, Uy "
         "(translation Y) has no stiffness left but rounding (pivot "},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const vx::test::BatchResult run = Job(r.text, r.codes);
        EXPECT_EQ(run.exitCode, 2) << run.out;
        EXPECT_NE(run.out.find(r.message), std::string::npos) << run.out;
    }
}

TEST_F(TrustedResultsTest, LoadsMovedBySlavesSpringsEccentricityAndTemperatureBalance) {
    // A two-span beam on a spring in the middle; a bracket hangs 1 m below node 3 on a rigid link
    // (node 4 a slave of node 3) and carries a cantilever arm 4-5; loads: an eccentric line load,
    // a point load on the arm, and a temperature gradient on the statically indeterminate beam.
    const std::string text =
        "REFLINE, 0, 1, \"Sections\"\n"
        "SECTINS, 1, 1, 30000, 0.2, 1, 0.01, 0.01, 0.02\n"
        "SECTINS, 2, 20, 30000, 0.2, 1, 5000, 5000, 5000\n"
        "NODE, 1, 5, 1, 0, 0, 0, 5\n"
        "NODE, 6, 0, 0, 100, 0, 0\n"
        "NODE, 10, 0, 0, 10, 0, -1\n"
        "NODE, 11, 0, 0, 12, 0, -1\n"
        "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 0, 0\n"
        "BOUNDINS, 5, 0, 0, 0, 1, 1, 0, 0, 0\n"
        "BOUNDINS, 6, 0, 0, 1, 1, 1, 1, 1, 1\n"
        "BOUNDINS, 10, 0, 0, 3\n"
        "ELEM, 1, 4, 1, 1, 2, 1\n"
        "ELSPINS, 1, 4, 1, 1, 0, 4\n"
        "ELEM, 5, 0, 0, 10, 11\n"
        "ELSPINS, 5, 0, 0, 1, 0, 4\n"
        "ELEM, 6, 0, 0, 2, 6\n"
        "ELSPINS, 6, 0, 0, 2, 0, 4\n"
        "DESGINS, 1, 5, 1, 0, 1, 0.5\n"
        "LOAD, 1, 1, 4, 1, 3, 3, -20, 0, 0.4, 0, \"Eccentric line load\"\n"
        "LOAD, 2, 5, 0, 0, 4, 3, -50, 2, 0, 0, \"Arm\"\n"
        "LOAD, 3, 1, 4, 1, 2, 4, 10, 0, 5, 1.0, \"Temperature\"\n"
        "SOLVE, STATIC\n";
    const vx::test::BatchResult run = Job(text);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out.find("not in equilibrium"), std::string::npos) << run.out;
}

// Concentrated moments at either end of an element, about each bending axis: the fixed-end forces
// put the whole moment on one node and no force anywhere, so the load case has moments alone. The
// clamped end of the cantilever takes each moment back whole (a moment about global Y or Z in its
// own component, one about a local bending axis in one of them) and no force.
TEST_F(TrustedResultsTest, ConcentratedMomentsAtElementEndsBalance) {
    struct Row {
        int direction;  // LOAD value 6
        double x1;      // the moment's place along element 2, of 1 m (0 its first node, 1 the tip)
        int component;  // the reaction's value, 4 MY or 5 MZ of PX PY PZ MX MY MZ from 0; -1 either
    };
    const Row rows[] = {{2, 0.0, 4},  {2, 1.0, 4},  {3, 0.0, 5},  {3, 1.0, 5},
                        {4, 0.0, -1}, {4, 1.0, -1}, {6, 0.0, -1}, {6, 1.0, -1}};
    std::string loads;
    int lc = 0;
    for (const Row& r : rows)
        loads += "LOAD, " + std::to_string(++lc) + ", 2, 0, 0, 5, " + std::to_string(r.direction) + ", 10, " +
                 std::to_string(r.x1) + ", 0, 0\n";
    const std::string text = Cantilever("SECTINS, 1, 1, 30000, 0.2, 1, 0.01, 0.01, 0.02", loads) +
                             "OUTPUT, ANRES, 2, 1, -1, 0, 1, 8, 0, 0, 0, \"reactions.lst\"\n";
    const vx::test::BatchResult run = Job(text);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out.find("not in equilibrium"), std::string::npos) << run.out;
    std::ifstream in(dir / "reactions.lst");
    std::string line;
    std::vector<std::vector<double>> reactions(std::size(rows));
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        int node = 0, loadcase = 0;
        std::vector<double> six(6);
        if (!(fields >> node >> loadcase) || node != 1 || loadcase < 1 || loadcase > lc) continue;
        for (double& v : six) fields >> v;
        reactions[loadcase - 1] = six;
    }
    for (int i = 0; i < lc; ++i) {
        SCOPED_TRACE("load case " + std::to_string(i + 1));
        ASSERT_EQ(reactions[i].size(), 6u);
        for (int d = 0; d < 3; ++d) EXPECT_NEAR(reactions[i][d], 0.0, 0.005);
        const double mx = reactions[i][3], my = reactions[i][4], mz = reactions[i][5];
        EXPECT_NEAR(mx, 0.0, 0.005);
        if (rows[i].component < 0)
            EXPECT_NEAR(std::fabs(my) + std::fabs(mz), 10.0, 0.005);
        else
            EXPECT_NEAR(reactions[i][rows[i].component], -10.0, 0.005);
    }
}

// A job of many load cases, one of them with a load that goes astray: a torque on a cantilever of
// 40 elements without torsional stiffness, at the tip or at a node near the support; the others
// carry point loads the beam takes. The check measures the cases together, so whatever place the
// astray case has among them (alone, the last of many, the one after many, in the middle) it alone
// is named, and a job of balanced cases passes.
TEST_F(TrustedResultsTest, ALoadAstrayIsNamedAmongManyLoadCases) {
    auto job = [](int cases, int astray, int element) {
        std::string text = "REFLINE, 0, 1, \"Sections\"\n"
                           "SECTINS, 1, 1, 30000, 0.2, 1, 1, 0, 2\n"
                           "NODE, 1, 41, 1, 0, 0, 0, 1\n"
                           "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 1, 1\n"
                           "ELEM, 1, 40, 1, 1, 2, 1\n"
                           "ELSPINS, 1, 40, 1, 1, 0, 4\n"
                           "DESGINS, 1, 40, 1, 0, 1, 0.5\n";
        for (int c = 1; c <= cases; ++c)
            text += c == astray ? "LOAD, " + std::to_string(c) + ", " + std::to_string(element) +
                                      ", 0, 0, 5, 1, 10, 1, 0, 0, \"Torque\"\n"
                                : "LOAD, " + std::to_string(c) + ", " + std::to_string(1 + 7 * c % 40) +
                                      ", 0, 0, 4, 3, -100, 0.5, 0, 0, \"Point\"\n";
        return text + "SOLVE, STATIC\n";
    };
    struct Row {
        int cases;
        int astray;   // the load case with the torque, 0 for none
        int element;  // the torque's element: 40 at the tip, 2 and 21 inside
    };
    const Row rows[] = {{1, 1, 40}, {6, 5, 2}, {16, 16, 40}, {17, 17, 2}, {21, 19, 40}, {40, 34, 21}, {17, 0, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.cases) + " cases, astray " + std::to_string(r.astray));
        const vx::test::BatchResult run = Job(job(r.cases, r.astray, r.element));
        EXPECT_EQ(run.exitCode, r.astray ? 2 : 0) << run.out;
        for (int c = 1; c <= r.cases; ++c)
            EXPECT_EQ(run.out.find("Load case " + std::to_string(c) + " is not in equilibrium") != std::string::npos,
                      c == r.astray)
                << "load case " << c << "\n"
                << run.out;
    }
}

// A load so large that the displacements overflow, in one of three load cases on a cantilever of
// almost no bending stiffness: the run fails naming that case, and only it.
TEST_F(TrustedResultsTest, ASolutionThatIsNotFiniteNamesItsLoadCase) {
    for (int huge = 1; huge <= 3; ++huge) {
        SCOPED_TRACE(huge);
        std::string loads;
        for (int c = 1; c <= 3; ++c)
            loads += "LOAD, " + std::to_string(c) + ", 2, 0, 0, 4, 3, " + (c == huge ? "-1E307" : "-100") +
                     ", 1, 0, 0, \"Tip\"\n";
        const vx::test::BatchResult run = Job(Cantilever("SECTINS, 1, 1, 30000, 0.2, 1, 1E-12, 1E-12, 0.02", loads));
        EXPECT_EQ(run.exitCode, 2) << run.out;
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(run.out.find("Load case no. " + std::to_string(c) +
                                   ": the displacements are not finite numbers (loads or stiffnesses too large).") !=
                          std::string::npos,
                      c == huge)
                << "load case " << c << "\n"
                << run.out;
    }
}

// The two-span beam whose first vertical mode no plain starting vector reaches: with the recovery
// of missing modes the run lists it and completes; with the recovery switched off
// (VEXA_EIGEN_RECOVERIES=0) the Sturm count finds it missing and the run fails with exit code 2
// instead of reporting modes that are not the lowest.
TEST_F(TrustedResultsTest, EigenmodesTheIterationMissesFailTheRunWithoutRecovery) {
    const std::string text = "REFLINE, 0, 1, \"Sections\"\n"
                             "SECTINS, 1, 3, 30000, 0.2, 1, 2\n"
                             "NODE, 1, 21, 1, 0, 0, 0, 2.5\n"
                             "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 0, 0\n"
                             "BOUNDINS, 11, 21, 10, 0, 1, 1, 1, 0, 0\n"
                             "ELEM, 1, 20, 1, 1, 2, 1\n"
                             "ELSPINS, 1, 20, 1, 1, 0, 4\n"
                             "MASS, 1, 20, 1, 3, 0, 5\n"
                             "SOLVE, EIGEN, 5\n";
    struct Row {
        const char* recoveries;  // VEXA_EIGEN_RECOVERIES, null for unset
        int exitCode;
        bool missing;
    };
    for (const Row& r : {Row{nullptr, 0, false}, Row{"0", 2, true}}) {
        SCOPED_TRACE(r.recoveries ? r.recoveries : "default");
        if (r.recoveries)
            setenv("VEXA_EIGEN_RECOVERIES", r.recoveries, 1);
        else
            unsetenv("VEXA_EIGEN_RECOVERIES");
        const vx::test::BatchResult run = Job(text);
        unsetenv("VEXA_EIGEN_RECOVERIES");
        EXPECT_EQ(run.exitCode, r.exitCode) << run.out;
        EXPECT_EQ(run.out.find("Number of missing frequencies =") != std::string::npos, r.missing) << run.out;
    }
}

// A column 2 mm off vertical over 10 m: the element takes it as vertical, so its reactions balance
// the load as a vertical member carries it. The check measures what the solution balanced and lets
// it pass; exactly vertical passes alike.
TEST_F(TrustedResultsTest, ANearlyVerticalColumnIsInEquilibrium) {
    for (const char* top : {"0.002", "0"}) {
        SCOPED_TRACE(top);
        const std::string text = std::string("REFLINE, 0, 1, \"Sections\"\n"
                                             "SECTINS, 1, 1, 30000, 0.2, 0.25, 0.005, 0.005, 0.01\n"
                                             "NODE, 1, 0, 0, 0, 0, 0\n"
                                             "NODE, 2, 2, 1, ") +
                                 top +
                                 ", 0, 10\n"
                                 "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 1, 1\n"
                                 "ELEM, 1, 0, 0, 1, 2\n"
                                 "ELSPINS, 1, 0, 0, 1, 0, 4\n"
                                 "DESGINS, 1, 0, 0, 0, 1, 1\n"
                                 "LOAD, 1, 1, 0, 0, 4, 3, -1000, 10, 0, 0, \"Top\"\n"
                                 "SOLVE, STATIC\n";
        const vx::test::BatchResult run = Job(text);
        EXPECT_EQ(run.exitCode, 0) << run.out;
        EXPECT_EQ(run.out.find("not in equilibrium"), std::string::npos) << run.out;
    }
}

// Every warning an analysis writes to the error file is shown on stdout at the line that ran it
// and counted in the summary: five buckling factors asked of a column that has four.
TEST_F(TrustedResultsTest, AnalysisWarningsAreShownAndCounted) {
    const std::string text = "REFLINE, 0, 1, \"Sections\"\n"
                             "SECTINS, 1, 1, 210000, 0.3, 0.01, 1e-4, 1e-4, 2e-4\n"
                             "NODE, 1, 2, 1, 0, 0, 0, 0, 0, 5\n"
                             "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 1, 1\n"
                             "ELEM, 1, 0, 0, 1, 2\n"
                             "ELSPINS, 1, 0, 0, 1, 0, 4\n"
                             "AXIAL, 1, 0, 0, 1, -100, 0, 0\n"
                             "SOLVE, BUCKL, 5\n";
    const vx::test::BatchResult run = Job(text);
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_NE(
        run.out.find("job.inp:8: *** Warning ***\nWarning! Solving buckling modes:\nOnly 4 positive factors found."),
        std::string::npos)
        << run.out;
    EXPECT_NE(run.err.find("vexa-batch: 0 errors, 1 warning;"), std::string::npos) << run.err;
}

// A column in compression with an arm in great tension: the arm's negative factors of small
// magnitude take up the iteration's vectors. The run lists the column's factor, π²EI/(4L²P) =
// 32.38, or fails; it never lists a negative factor as the first one.
TEST_F(TrustedResultsTest, BucklingUnderATensionArmListsThePositiveFactor) {
    const std::string text = "REFLINE, 0, 1, \"Sections\"\n"
                             "SECTINS, 1, 1, 210000, 0.3, 0.01, 1e-4, 1e-4, 1e-4\n"
                             "NODE, 1, 3, 1, 0, 0, 0, 0, 0, 2\n"
                             "NODE, 4, 5, 1, 2, 0, 4, 2\n"
                             "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 1, 1\n"
                             "ELEM, 1, 2, 1, 1, 2, 1\n"
                             "ELEM, 3, 0, 0, 3, 4\n"
                             "ELEM, 4, 0, 0, 4, 5\n"
                             "ELSPINS, 1, 4, 1, 1, 0, 4\n"
                             "AXIAL, 1, 2, 1, 1, -100, 0, 0\n"
                             "AXIAL, 3, 4, 1, 1, 100000, 0, 0\n"
                             "SOLVE, BUCKL, 1\n"
                             "OUTPUT, MODEL, 241, -1, 0, \"lengths.lst\"\n";
    const vx::test::BatchResult run = Job(text);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // The column's length from the factor: π·sqrt(EI/(λP)) = 2L = 8 m at λ = 32.38 (7.998 m for
    // the two elements' 32.40).
    const std::string listing = vx::test::ReadWholeFile(dir / "lengths.lst");
    EXPECT_NE(listing.find("     1     2.000      7.998     7.998"), std::string::npos) << listing;
    EXPECT_EQ(run.out.find("*** Error ***"), std::string::npos) << run.out;
}

// A design setup that designs nothing fails with the setup and the sections it names: one whose
// section has no forces, one whose combination line is misspelt (no combination at all).
TEST_F(TrustedResultsTest, ADesignThatDesignsNothingFails) {
    const std::string section = "XSECT, 0, 1, 11, CONCR, 1, 1, 1, \"R300x500\"\n"
                                "DIM, 0, 1, 300, 500\n"
                                "RE, 0, 1, 1, 2, 2, 40, 40, 40, 40, 500, 1, 0, 1, \"Bottom\"\n"
                                "REAS, 0, 1, 1, 1, 1, , 16, 1\n"
                                "XSECT, 0, 2, 11, CONCR, 1, 1, 1, \"R300x500\"\n"
                                "DIM, 0, 2, 300, 500\n"
                                "RE, 0, 2, 1, 2, 2, 40, 40, 40, 40, 500, 1, 0, 1, \"Bottom\"\n"
                                "REAS, 0, 2, 1, 1, 1, , 16, 1\n"
                                "SECTFORCE, 1, ULS, 1, , 0, 120, 0, 0, 0, 0\n";
    struct Row {
        const char* name;
        std::string text;
    };
    const Row rows[] = {
        {"section without forces",
         section + "DCSETUP, 3, BYRFL, 1\nDCSECT, 3, 0, , 2, 2\nDCCOMB, 3, ALL\nDCSOLVE, 3\n"},
        {"misspelt combination line",
         section + "DCSETUP, 3, BYRFL, 1\nDCSECT, 3, 0, , 2, 2\nDCCOMBS, 3, ALL\nDCSOLVE, 3\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const vx::test::BatchResult run = Job(r.text);
        EXPECT_EQ(run.exitCode, 2) << run.out;
        EXPECT_NE(run.out.find("Design setup 3 designed no section: none of the sections it names (reference line 0, "
                               "stations 2.000 to 2.000) has section forces of its load combinations."),
                  std::string::npos)
            << run.out;
    }
}

// --write names only what it leaves out: a circle's DIM line makes its points and arcs anew, so
// a project with one writes whole, exit 0, and the file reads back.
TEST_F(TrustedResultsTest, ACircleSectionIsWrittenWhole) {
    std::ofstream(dir / "job.inp", std::ios::binary)
        << "XSECT, 0, 1, 12, CONCR, 1, 1, 1, \"Circle\"\nDIM, 0, 1, 1000\n";
    const vx::test::BatchResult run =
        vx::test::RunBatch({"--doc", (dir / "job.vmd").string(), "--write", "written.inp", "job.inp"}, dir);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("lacks the objects"), std::string::npos) << run.err;
    const std::string written = vx::test::ReadWholeFile(dir / "written.inp");
    EXPECT_NE(written.find("DIM, 0, 1.000, 1000, 0\r\n"), std::string::npos) << written;
}

}  // namespace
