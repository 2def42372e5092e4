// The texts of the solvers' outcomes. Keep the rows of one solver together, in the order of its
// outcome codes; the texts are the system's own and must stay as they are, to the character.
#include "analysis/SolverMessages.h"

#include "analysis/Frame.h"
#include "platform/Format.h"
#include "platform/StringTable.h"
#include "solver/BucklingSolver.h"
#include "solver/SubspaceIteration.h"

namespace {

// The row's outcome field is a plain int shared by both solvers, and a scoped enum does not
// convert to int by itself, so the codes pass through this cast and the one below.
constexpr int B(BucklingNote n) { return static_cast<int>(n); }
// Failures cast here share SolverKind::Eigen with EigenNote, whose NoConvergence is 100. A
// SubspaceFailure with that same number would collide with it, and the lookup would return
// whichever row stands first.
constexpr int E(SubspaceFailure f) { return static_cast<int>(f); }

// Each of these heads ends its own line, so the detail that a row appends starts on a new one.
const char* const kBucklingWarning = "Warning! Solving buckling modes:\r\n";
const char* const kEigenError = "Error! Solving eigenmodes:\r\n";
const char* const kEigenWarning = "Warning! Solving eigenmodes:\r\n";

// Makes a std::string of a literal. A row's lambda must return std::string to fit the function
// pointer in SolverMessageRow, and a head plus a literal would be a sum of two pointers, which
// does not compile.
std::string Text(const char* text) { return text; }

// The pair of solver and outcome is the key and must be unique, since the search stops at the
// first match. The lambdas capture nothing, which lets them convert to plain function pointers;
// whatever a text needs has to come through SolverFacts.
const SolverMessageRow kSolverMessages[] = {
    // The buckling solution (SolveBucklingModes).
    {SolverKind::Buckling, B(BucklingNote::NoGeometricStiffness), MSG_ERROR, 0,
     [](const SolverFacts&) {
         return Text("Error: solve eigen value: \r\nStop: nc=0. Geometric stiffness equal to zero. Are axial loads "
                     "defined?\r\n");
     }},
    {SolverKind::Buckling, B(BucklingNote::MultiplierGrowth), MSG_ERROR, 0,
     [](const SolverFacts&) { return Text("Error: decomp\r\nSturm check failed because of multiplier growth\r\n"); }},
    {SolverKind::Buckling, B(BucklingNote::NotPositiveDefinite), MSG_ERROR, 0,
     [](const SolverFacts&) { return Text("Error: decomp\r\nStiffness matrix not positive definite\r\n"); }},
    {SolverKind::Buckling, B(BucklingNote::PairStop2), MSG_ERROR, 0,
     [](const SolverFacts&) { return Text("Error: jacobi\r\nStop2: Matrices not positive definite\r\n"); }},
    {SolverKind::Buckling, B(BucklingNote::PairStop3), MSG_ERROR, 0,
     [](const SolverFacts&) { return Text("Error: jacobi\r\nStop3: Matrices not positive definite\r\n"); }},
    {SolverKind::Buckling, B(BucklingNote::PairNoSolution), MSG_ERROR, 0,
     [](const SolverFacts& f) {
         // a is the number of shift retries.
         return "Error: jacobi\r\n" + vx::Format("Stop: no solution after %i shift retries.\r\n", f.a);
     }},
    // a: iterations, b: mode.
    {SolverKind::Buckling, B(BucklingNote::NoConvergence), MSG_WARNING, 0,
     [](const SolverFacts& f) {
         return kBucklingWarning + vx::Format("No convergence after %i iterations, mode no. %i.\r\n", f.a, f.b);
     }},
    {SolverKind::Buckling, B(BucklingNote::FewPositive), MSG_WARNING, 0,
     [](const SolverFacts& f) { return kBucklingWarning + vx::Format("Only %i positive factors found.\r\n", f.a); }},
    // Without a line end: the run's warnings add one.
    {SolverKind::Buckling, B(BucklingNote::MissingModes), MSG_WARNING, 0,
     [](const SolverFacts& f) {
         // The label has 35 characters, more than the field's 33, so it gets no padding and the
         // count follows in three places: a = 2 ends the text with "=  2".
         return kBucklingWarning + vx::Format("%-33s%3i", " Number of missing buckling modes =", f.a);
     }},
    {SolverKind::Buckling, B(BucklingNote::Unconfirmed), MSG_WARNING, 0,
     [](const SolverFacts& f) {
         return kBucklingWarning +
                vx::Format("%i factor(s) found do not satisfy the stiffness equations with their shapes.\r\n", f.a);
     }},

    // The eigen solution (SolveSubspace).
    {SolverKind::Eigen, E(SubspaceFailure::NoModes), MSG_ERROR, 0,
     [](const SolverFacts&) { return kEigenError + Text("No eigenmode is requested.\r\n"); }},
    {SolverKind::Eigen, E(SubspaceFailure::NoMass), MSG_ERROR, 0,
     [](const SolverFacts&) { return kEigenError + Text("No element of the model has a mass.\r\n"); }},
    // a: the equations with a mass.
    {SolverKind::Eigen, E(SubspaceFailure::TooManyModes), MSG_ERROR, 0,
     [](const SolverFacts& f) {
         // The sum runs from the left: once the head and Text have made a std::string, the bare
         // literal after them can be appended.
         return kEigenError + Text("Number of modes requested exceeds the number of possible modes. ") +
                "\r\nPlease reduce the requested number and rerun the analysis." +
                vx::Format("\r\nThe masses of the free degrees of freedom allow at most %i modes.\r\n", f.a);
     }},
    {SolverKind::Eigen, E(SubspaceFailure::StartVectors), MSG_ERROR, 0,
     [](const SolverFacts&) {
         return kEigenError +
                Text("Too few degrees of freedom with a mass and a positive stiffness to start the iteration.\r\n");
     }},
    {SolverKind::Eigen, E(SubspaceFailure::Memory), MSG_ERROR, 41002, [](const SolverFacts&) { return Text(""); }},
    // a: the node of the pivot.
    {SolverKind::Eigen, E(SubspaceFailure::ZeroPivot), MSG_ERROR, 0,
     [](const SolverFacts& f) {
         return kEigenError +
                vx::Format(
                    "Zero pivot at node no. %i: the structure is a mechanism or free to move as a rigid body.\r\n",
                    f.a);
     }},
    // a: the iteration.
    {SolverKind::Eigen, E(SubspaceFailure::ProjectedMass), MSG_ERROR, 0,
     [](const SolverFacts& f) {
         return kEigenError + vx::Format("Projected mass not positive in iteration %i.\r\n", f.a);
     }},
    {SolverKind::Eigen, E(SubspaceFailure::Eigenvalue), MSG_ERROR, 0,
     [](const SolverFacts& f) {
         return kEigenError + vx::Format("Eigenvalue not positive in iteration %i.\r\n", f.a);
     }},
    // a: sweeps, x: the check, b and c: the rotation's j and k.
    {SolverKind::Eigen, E(SubspaceFailure::Jacobi), MSG_ERROR, 0,
     [](const SolverFacts& f) {
         // The arguments follow the format's order, not the order of the fields: a = 15, x = 0.5,
         // b = 2, c = 3 gives nsweep=15, check=0.5000, j=2, k=3.
         return "Error JACOBI: " + vx::Format("nsweep=%i\ncheck=%.4f\nj=%i\nk=%i", f.a, f.x, f.b, f.c) + "\r\n";
     }},
    {SolverKind::Eigen, E(SubspaceFailure::SturmNoRoot), MSG_ERROR, 0,
     [](const SolverFacts&) { return Text("Error: Solution stop in *SCHECK*\r\n"); }},
    // a: the node of the pivot.
    {SolverKind::Eigen, E(SubspaceFailure::ShiftZeroPivot), MSG_ERROR, 0,
     [](const SolverFacts& f) {
         return kEigenError + vx::Format("Zero pivot at node no. %i in the Sturm sequence check.\r\n", f.a);
     }},
    // a: missing, x: the bound in Hz, b: the larger subspaces tried.
    {SolverKind::Eigen, E(SubspaceFailure::MissingModes), MSG_ERROR, 0,
     [](const SolverFacts& f) {
         // This label has 32 characters, so the field adds one blank before the three places of
         // the count: a = 2 gives three blanks between "=" and "2". The bound is rounded to three
         // decimals.
         return kEigenError + vx::Format("%-33s%3i", " Number of missing frequencies =", f.a) +
                vx::Format("\r\nThe Sturm sequence check still finds eigenvalues missing below %.3f Hz after %i "
                           "larger subspaces.\r\n",
                           f.x, f.b);
     }},
    // a: iterations, b: mode.
    {SolverKind::Eigen, static_cast<int>(EigenNote::NoConvergence), MSG_WARNING, 0,
     [](const SolverFacts& f) {
         return kEigenWarning + vx::Format("No convergence after %i iterations, mode no. %i.\r\n", f.a, f.b);
     }},
};

}  // namespace

// The pointer leads into the static table, so it stays valid and the caller must not free it.
const SolverMessageRow* FindSolverMessage(SolverKind solver, int outcome) {
    // The row is taken by reference because its address is returned; a copy would be gone after
    // the loop.
    for (const SolverMessageRow& row : kSolverMessages)
        if (row.solver == solver && row.outcome == outcome) return &row;
    return nullptr;
}

// Looks the row up, then joins the resource text, if the row names one, and the text its function
// builds from the facts.
std::string SolverMessageText(SolverKind solver, int outcome, const SolverFacts& facts) {
    const SolverMessageRow* row = FindSolverMessage(solver, outcome);
    if (!row) return "";
    // A stringId of 0 skips the resource. For SubspaceFailure::Memory the row's own text is empty,
    // so text 41002 and this line end make up the whole message.
    std::string text = row->stringId > 0 ? vx::LoadResourceString(row->stringId) + "\r\n" : std::string();
    return text + row->text(facts);
}
