#pragma once
// The buckling eigenvalue solution on band matrices: the smallest load factors λ with K·φ = λ·G·φ,
// K the elastic stiffness (positive definite) and G the negative geometric stiffness of a frame,
// both held in band arrays of one width. Subspace iteration with the factor of K: the iteration
// vectors are solved as one block of right-hand sides, the pair is projected onto them and the
// small pair is solved by the generalized Jacobi method in inverted, shifted form. After the last
// iteration the shapes of the listed factors are checked against the pair, and a Sturm count of
// K − σ·G tells whether factors below σ were missed (far beyond the factors found when fewer
// positive ones than asked were found).
//
// The solver owns nothing of the frame and shows nothing: every message it would give stands in
// its result as an outcome code with its figures, in order, and the caller turns each into its
// text. The limits and the solver of the
// projected pair are arguments, so that tests can drive the failure paths.
#include <functional>
#include <string>
#include <vector>

#include "platform/LargeArray.h"

class CBandSolver;

struct BucklingLimits {
    double tolerance = 1e-5;  // relative change of the first P factors between iterations
    int maxIterations = 30;   // then one final iteration, converged or not
    double jacobiTolerance = 1e-12;
    int jacobiSweeps = 15;
    int shiftRetries = 10;          // retries of one projected solution with a larger shift
    double multiplierLimit = 1e7;   // largest multiplier of the factor of K
    double mechanismRatio = 1e-12;  // a pivot below this part of its assembled diagonal is lost
    double heldDiagonal = 9.9e19;   // a diagonal of K above this holds its equation
    double sturmMargin = 1.01;      // σ = margin · the largest factor asked for
    // Fewer positive factors than asked: the Sturm count looks this far beyond the largest
    // magnitude found, where a factor is no buckling any more.
    double farSturmFactor = 1e6;
    // A listed factor is confirmed when its shape leaves ‖K·φ − λ·G·φ‖ ≤ this share of ‖K·φ‖
    // (maximum norms): a value between two factors, or a mixture of an equal and opposite pair,
    // leaves a residual of its own size.
    double shapeResidual = 1e-2;
};

// What one attempt at the projected pair came to.
enum class PairOutcome {
    Ok,
    NotPositive,  // a diagonal not above 0 before the first sweep: retried without a message
    Stop2,        // a rotation with a negative discriminant
    Stop3,        // a diagonal not above 0 after the sweeps
};

// Solves the q × q pair a·z = μ·b·z (row-major, upper triangles read). On Ok: mu[i] and the
// eigenvectors as the columns of z, each of b-norm 1.
using ProjectedPairSolver =
    std::function<PairOutcome(int q, double* a, double* b, double* z, double* mu, const BucklingLimits& limits)>;
// The generalized Jacobi solution with the diagonal checks of the buckling solution.
PairOutcome SolveBucklingPair(int q, double* a, double* b, double* z, double* mu, const BucklingLimits& limits);

// Fills a cleared solver of the system's size with K − σ·G (σ = 0 gives K).
using ShiftedAssembler = std::function<void(double sigma, CBandSolver& into)>;

enum class BucklingFailure {
    None,
    NoGeometricStiffness,  // no equation with a starting weight
    MultiplierGrowth,
    NotPositiveDefinite,
    NoPairSolution,  // the projected pair stayed unsolvable after every retry
    NoMemory,        // the iteration vectors cannot be held
};

// What the solution has to say. Keep the errors before the warnings.
enum class BucklingNote {
    // Errors.
    NoGeometricStiffness,  // no equation with a starting weight
    MultiplierGrowth,      // the factor of K was refused for a growing multiplier
    NotPositiveDefinite,   // the factor of K was refused for a pivot not above 0
    PairStop2,             // an attempt at the projected pair: a negative discriminant
    PairStop3,             // an attempt at the projected pair: a diagonal not above 0 after the sweeps
    PairNoSolution,        // `value`: the shift retries made, all failed
    // Warnings.
    NoConvergence,  // `value`: the iterations, `mode`: the mode (from 1) still moving
    FewPositive,    // `value`: the positive factors among the first P
    MissingModes,   // `value`: the factors the Sturm count finds missing
    Unconfirmed,    // `value`: the listed positive factors whose shapes do not satisfy the pair
};

struct BucklingEvent {
    BucklingNote note;
    int value = 0;
    int mode = 0;
    bool IsError() const { return note < BucklingNote::NoConvergence; }
    bool operator==(const BucklingEvent&) const = default;
};

struct BucklingResult {
    BucklingFailure failure = BucklingFailure::None;
    std::vector<BucklingEvent> notes;  // in the order they arose
    int vectors = 0;                    // iteration vectors used (NC, lowered by the weights)
    int iterations = 0;
    double shift = 0.0;  // the final shift of the projected pairs
    bool converged = false;
    std::vector<int> unconverged;  // modes (from 1) still moving when the iterations ran out
    std::vector<double> factors;   // all NC factors, positive ascending first, then the rest
    std::vector<double> shapes;    // P shapes of n values each, +1 at the largest component
    int positive = 0;              // positive factors among the first P
    int sturmCount = -1;           // factors in (0, σ) by the Sturm count; -1 when not made
    int missing = 0;
    int unconfirmed = 0;            // listed positive factors whose shapes do not satisfy the pair
    std::vector<double> residuals;  // ‖K·φ − λ·G·φ‖ / ‖K·φ‖ of the listed factors
    std::string startingVectors;  // StartingVectorText of the starting vectors
};

// Solves for P factors. `K` holds the assembled K with nothing factored yet, and is factored in
// place; `G` is the band of G (n rows of the solver's width, the same layout). `vectors` is the
// number of iteration vectors asked for (2P + 5). `assemble` refills K for the Sturm count.
BucklingResult SolveBucklingModes(CBandSolver& K, const double* G, int P, int vectors, const ShiftedAssembler& assemble,
                                  const BucklingLimits& limits = BucklingLimits(),
                                  const ProjectedPairSolver& pair = ProjectedPairSolver());

// The blocks of iteration vectors of a solution (R, X and G·X, n values per vector). A caller that
// solves again with more vectors (a recovery) passes the same blocks to every solution, so that a
// run allocates them once; each solution writes every value it reads.
struct BucklingBlocks {
    vx::CLargeArray r, x, gx;
};
BucklingResult SolveBucklingModes(CBandSolver& K, const double* G, int P, int vectors, const ShiftedAssembler& assemble,
                                  BucklingBlocks* blocks, const BucklingLimits& limits = BucklingLimits(),
                                  const ProjectedPairSolver& pair = ProjectedPairSolver());

// The text of the starting vectors: one line "   %i    %i     %.1f   \r\n" (vector and equation
// from 0, value) per component whose magnitude exceeds 0.001, vector by vector; r holds the vectors
// as columns of n.
std::string StartingVectorText(const double* r, int n, int vectors);

// The Sturm check: the factors in (0, σ) counted by the negative pivots of K − σ·G (assembled into
// the cleared solver `scratch`), less those of `found` in that interval; -1 when K − σ·G cannot be
// factored. `count`, when given, receives the Sturm count.
int CountMissingFactors(CBandSolver& scratch, const ShiftedAssembler& assemble, double sigma,
                        const std::vector<double>& found, int* count = nullptr);
