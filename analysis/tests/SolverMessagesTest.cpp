// The solvers' outcomes read as the system's messages: one row per outcome, the whole text.
#include <gtest/gtest.h>

#include <string>

#include "analysis/Frame.h"
#include "analysis/SolverMessages.h"
#include "platform/StringTable.h"
#include "solver/BucklingSolver.h"
#include "solver/SubspaceIteration.h"

namespace {

// The message lookup takes an outcome as a plain int, so the number has a meaning only together
// with the SolverKind passed beside it.
int B(BucklingNote n) { return static_cast<int>(n); }
int E(SubspaceFailure f) { return static_cast<int>(f); }

// Each row is looked up by solver and outcome, then its type and its text filled with the facts
// are compared. The comparison is exact: line ends, padding and trailing blanks count, so the
// buckling MissingModes text must end without a line break.
TEST(SolverMessages, EveryOutcomeGivesItsTextAndType) {
    struct Row {
        SolverKind solver;
        int outcome;
        // Filled by position, with values left out taking their defaults. The order is not that of
        // the text: {15, 2, 3, 0.5} for Jacobi prints 15 as nsweep, 0.5 as check, then 2 as j and
        // 3 as k.
        SolverFacts facts;
        int type;
        std::string text;
    };
    const std::string bw = "Warning! Solving buckling modes:\r\n";
    const std::string ee = "Error! Solving eigenmodes:\r\n";
    // Eigen rows draw their outcomes from two enums, SubspaceFailure and EigenNote. The lookup
    // sees only the int, so EigenNote::NoConvergence must not share a number with a
    // SubspaceFailure that has a row of its own.
    const Row rows[] = {
        {SolverKind::Buckling, B(BucklingNote::NoGeometricStiffness), {}, MSG_ERROR,
         "Error: solve eigen value: \r\nStop: nc=0. Geometric stiffness equal to zero. Are axial loads defined?\r\n"},
        {SolverKind::Buckling, B(BucklingNote::MultiplierGrowth), {}, MSG_ERROR,
         "Error: decomp\r\nSturm check failed because of multiplier growth\r\n"},
        {SolverKind::Buckling, B(BucklingNote::NotPositiveDefinite), {}, MSG_ERROR,
         "Error: decomp\r\nStiffness matrix not positive definite\r\n"},
        {SolverKind::Buckling, B(BucklingNote::PairStop2), {}, MSG_ERROR,
         "Error: jacobi\r\nStop2: Matrices not positive definite\r\n"},
        {SolverKind::Buckling, B(BucklingNote::PairStop3), {}, MSG_ERROR,
         "Error: jacobi\r\nStop3: Matrices not positive definite\r\n"},
        {SolverKind::Buckling, B(BucklingNote::PairNoSolution), {10}, MSG_ERROR,
         "Error: jacobi\r\nStop: no solution after 10 shift retries.\r\n"},
        {SolverKind::Buckling, B(BucklingNote::NoConvergence), {1, 2}, MSG_WARNING,
         bw + "No convergence after 1 iterations, mode no. 2.\r\n"},
        {SolverKind::Buckling, B(BucklingNote::FewPositive), {0}, MSG_WARNING, bw + "Only 0 positive factors found.\r\n"},
        {SolverKind::Buckling, B(BucklingNote::MissingModes), {1}, MSG_WARNING,
         bw + " Number of missing buckling modes =  1"},
        {SolverKind::Eigen, E(SubspaceFailure::NoMass), {}, MSG_ERROR, ee + "No element of the model has a mass.\r\n"},
        {SolverKind::Eigen, E(SubspaceFailure::TooManyModes), {4}, MSG_ERROR,
         ee + "Number of modes requested exceeds the number of possible modes. \r\nPlease reduce the requested number "
              "and rerun the analysis.\r\nThe masses of the free degrees of freedom allow at most 4 modes.\r\n"},
        {SolverKind::Eigen, E(SubspaceFailure::ZeroPivot), {7}, MSG_ERROR,
         ee + "Zero pivot at node no. 7: the structure is a mechanism or free to move as a rigid body.\r\n"},
        {SolverKind::Eigen, E(SubspaceFailure::Jacobi), {15, 2, 3, 0.5}, MSG_ERROR,
         "Error JACOBI: nsweep=15\ncheck=0.5000\nj=2\nk=3\r\n"},
        {SolverKind::Eigen, E(SubspaceFailure::MissingModes), {2, 3, 0, 1.25}, MSG_ERROR,
         ee + " Number of missing frequencies =   2\r\nThe Sturm sequence check still finds eigenvalues missing "
              "below 1.250 Hz after 3 larger subspaces.\r\n"},
        {SolverKind::Eigen, E(SubspaceFailure::Memory), {}, MSG_ERROR, vx::LoadResourceString(41002) + "\r\n"},
        {SolverKind::Eigen, static_cast<int>(EigenNote::NoConvergence), {30, 4}, MSG_WARNING,
         "Warning! Solving eigenmodes:\r\nNo convergence after 30 iterations, mode no. 4.\r\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const SolverMessageRow* row = FindSolverMessage(r.solver, r.outcome);
        // Fatal, because the next line dereferences the row; the rows after a missing one are then
        // not checked.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->type, r.type);
        EXPECT_EQ(SolverMessageText(r.solver, r.outcome, r.facts), r.text);
    }
}

// Walks the notes by number, so it relies on them being consecutive from NoGeometricStiffness to
// MissingModes; a note numbered after MissingModes needs a new upper bound here.
TEST(SolverMessages, EveryBucklingNoteHasARowOfItsKind) {
    for (int n = B(BucklingNote::NoGeometricStiffness); n <= B(BucklingNote::MissingModes); ++n) {
        SCOPED_TRACE(n);
        const SolverMessageRow* row = FindSolverMessage(SolverKind::Buckling, n);
        ASSERT_NE(row, nullptr);
        const BucklingEvent e{static_cast<BucklingNote>(n)};
        // The solver's own classification of the note and the type in the message table are kept
        // separately; this holds them together.
        EXPECT_EQ(row->type, e.IsError() ? MSG_ERROR : MSG_WARNING);
    }
    // Success has no message.
    EXPECT_EQ(FindSolverMessage(SolverKind::Eigen, E(SubspaceFailure::None)), nullptr);
    // An outcome without a row gives an empty text, so the text can be asked for without looking
    // up the row first.
    EXPECT_EQ(SolverMessageText(SolverKind::Eigen, E(SubspaceFailure::None), {}), "");
}

}  // namespace
