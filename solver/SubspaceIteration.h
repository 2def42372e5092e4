#pragma once
// Subspace iteration for the lowest eigenpairs of K·φ = λ·M·φ: K a symmetric band matrix held by a
// CBandSolver (assembled, not yet factored), M diagonal (one mass per equation). The solver factors
// K once, iterates q vectors solved as one block of right-hand sides, solves each projected q × q
// problem by generalized Jacobi, and ends with a Sturm sequence check on a shifted factorisation.
//
// The solver shows no message: it returns what happened (the failure and its figures, the
// modes that did not converge, the missing count of the Sturm check) and its caller, the frame's
// eigenvalue analysis, words the messages. Its limits are arguments, so that a caller (or a test)
// can ask for fewer iterations than the analysis allows. Equations are numbered from 1 in
// everything it reports.
#include <vector>

#include "platform/LargeArray.h"
#include "platform/MathConst.h"
#include "solver/BandSolver.h"
#include "solver/GenJacobi.h"

struct SubspaceLimits {
    double tolerance = 1e-5;  // relative change of every wanted eigenvalue between two iterations
    // The shapes too: ‖K·φ − λ·M·φ‖ ≤ this share of ‖K·φ‖ (maximum norms) for every wanted mode,
    // beyond what rounding leaves of the residual (kShapeRounding in the solver).
    // The change of λ alone stops slow top modes early, their shapes still off.
    double shapeTolerance = 1e-6;
    int maxIterations = 30;   // the values of the last allowed iteration are accepted
    // Eigenvalue (ω², (rad/s)²) above which modes are not wanted: (2π·1e8)².
    double upperBound = (vx::kTwoPi * 1e8) * (vx::kTwoPi * 1e8);
    double jacobiTolerance = 1e-12;
    int jacobiSweeps = 15;
    // Unit vectors and the mass diagonal can all lie in degrees of freedom that never couple to
    // some of the lowest modes (a plane beam keeps lateral and vertical apart); then the iteration
    // never reaches those modes. Pseudo-random vectors (fixed seed) reach every mode: the vectors
    // a recovery adds are random, and with randomStart the last starting vector is too. The first
    // solution of a small model keeps the plain starting vectors by default: a random vector leaves
    // traces of the other modes (about 1e-6) in shapes that would otherwise be exact. A large
    // model (many equations with a mass per iteration vector) starts from random vectors anyway.
    bool randomStart = false;
    // Solutions again with a larger subspace while the Sturm check finds eigenvalues missing below
    // the highest one found; 0 accepts the first solution as it is.
    int recoveryRounds = 3;
};

enum class SubspaceFailure {
    None,
    NoModes,         // fewer than one mode asked for
    NoMass,          // no equation carries a mass
    TooManyModes,    // more modes asked for than equations with a mass
    StartVectors,    // too few equations with a positive mass-to-stiffness ratio to start from
    Memory,          // the working vectors could not be allocated
    ZeroPivot,       // K has a (relatively) zero pivot: a mechanism or a free rigid-body motion
    ProjectedMass,   // a diagonal term of the projected mass is not positive
    Eigenvalue,      // a projected eigenvalue is not positive
    Jacobi,          // generalized Jacobi failed (see `jacobi`)
    SturmNoRoot,     // no eigenvalue converged, so the Sturm check has nothing to count
    ShiftZeroPivot,  // the shifted matrix of the Sturm check has a zero pivot
    MissingModes,    // the Sturm check still finds eigenvalues missing after every recovery
};

struct SturmResult {
    double shift = 0.0;   // μ: the upper bound of the cluster that holds the last converged value
    int below = 0;        // eigenvalues the iteration found below μ (converged or still converging)
    int negative = 0;     // negative pivots of K − μ·M: eigenvalues below μ in truth
    int missing = 0;      // negative − below
    int zeroPivot = 0;    // equation of a zero pivot of K − μ·M, 0 when none
    bool noRoot = false;  // no eigenvalue had converged: nothing was checked
};

struct SubspaceResult {
    SubspaceFailure failure = SubspaceFailure::None;
    int q = 0;                        // iteration vectors
    int massEquations = 0;            // equations with a mass: the most modes the masses allow
    int recoveries = 0;               // solutions made again with a larger subspace
    int wanted = 0;                   // modes wanted: the request, lowered when the upper bound cuts it
    int iterations = 0;               // iterations done (on a failure: the one that failed)
    int zeroPivot = 0;                // equation of the zero pivot of K (failure ZeroPivot)
    std::vector<int> negativePivots;  // equations with a negative pivot of K, ascending
    GenJacobiResult jacobi;           // the last projected solution (failure Jacobi)
    std::vector<double> lambda;       // q eigenvalues ω², ascending
    std::vector<double> rtolv;        // their relative change in the last iteration
    vx::CLargeArray vectors;          // `wanted` M-orthonormal vectors, vector j at [j·n, (j + 1)·n)
    std::vector<int> notConverged;    // wanted modes (from 1) whose change or shape residual exceeds its tolerance
    std::vector<double> shapeResiduals;  // ‖K·φ − λ·M·φ‖ / ‖K·φ‖ of the wanted modes when accepted
    SturmResult sturm;
    double factorSeconds = 0.0;  // wall time of the factorisation of K
    double solveSeconds = 0.0;   // wall time of the whole solution, Sturm check included
    bool Ok() const { return failure == SubspaceFailure::None; }
};

// Iteration vectors for a request of `modes`: 2·modes, but modes + 8 from 9 modes on.
int SubspaceSize(int modes);

// Picks `count` rows (from 0) with the largest ratios, spread over the blocks of `blockSize` rows
// as the starting vectors want them; ratios of 0 or below are never picked. Rows beyond the ratio
// vector count as 0. False when fewer than `count` rows can be picked.
bool PickStartRows(std::vector<double> ratio, int blockCount, int blockSize, int count, std::vector<int>* rows);

// Sturm sequence check: forms K − μ·M in `work` (cleared first; it must have the size of the
// band, n rows of W values) from the unfactored band `band` and the masses, factors it and counts
// the eigenvalues below μ against those the iteration found. lambda and rtolv hold the q values of
// the iteration, ascending.
SturmResult CheckSturm(CBandSolver* work, const double* band, const std::vector<double>& mass,
                       const std::vector<double>& lambda, const std::vector<double>& rtolv, double tolerance);
inline SturmResult CheckSturm(CBandSolver* work, const std::vector<double>& band, const std::vector<double>& mass,
                              const std::vector<double>& lambda, const std::vector<double>& rtolv, double tolerance) {
    return CheckSturm(work, band.data(), mass, lambda, rtolv, tolerance);
}

// The lowest `modes` eigenpairs. k holds the assembled band (diagonal rules applied) and is left
// factored or holding the shifted matrix; mass has one value per equation, 0 for an equation the
// caller holds (a held degree of freedom has no mode of its own). The starting rows are picked
// within blockCount blocks of blockSize rows. When the Sturm check finds eigenvalues missing below
// the highest one found, the solution is made again with the subspace enlarged by the missing
// count plus a margin of random vectors, up to limits.recoveryRounds times; eigenvalues still
// missing then fail the solution (MissingModes, the count in sturm.missing). While a recovery is
// still allowed, the check also runs when the lowest wanted value has settled and when the lower
// half of them has, so that a subspace that misses modes starts again early, from random vectors
// besides the mass diagonal; a check that finds nothing missing changes no bit of the solution.
// A large model (many equations with a mass per iteration vector) starts from random vectors
// besides the mass diagonal, and once half of the wanted values have settled, and again once all
// have, its iteration goes on with K − σ·M, σ above the settled values, so that the highest wanted
// modes converge faster.
SubspaceResult SolveSubspace(CBandSolver* k, const std::vector<double>& mass, int modes, int blockCount, int blockSize,
                             const SubspaceLimits& limits);
