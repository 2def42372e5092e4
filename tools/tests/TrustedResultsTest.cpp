// Whole jobs through vexa-batch whose results could not be right: an element without stiffness
// (Young's modulus 0, a concrete set without a modulus, no second moment of area) and a load the
// structure cannot carry end the run with their message and exit code 2; the models that move
// loads by rigid links, springs, eccentric loads and temperature loads pass the equilibrium check;
// eigenmodes the Sturm count finds missing fail the run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

}  // namespace
