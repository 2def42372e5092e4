// CWorkSection: the bracketed search on the strain plane, where Newton stalls, and the settling of
// the verdict of the strain limits once a plane is found.
//
// The bracketed search (BracketStage) rests on the convexity the iteration's safeguard uses: the
// internal forces are the gradient of a convex function of the plane q = (Eps0, KappaX, KappaY),
// so the residual r_j = t_j - F_j of each component cannot increase with q_j, and with the
// components before j solved for every value of q_j (which minimises that function over them),
// the same holds of the reduced function. So, in order:
// 1. KappaY is sought (BracketComponent, j = 2); for each trial value
// 2. KappaX is sought (j = 1), and for each trial of it
// 3. Eps0 is sought (j = 0), each trial one evaluation of the forces (BracketValue).
// Each search steps from where it stands by the uncracked section's answer to its residual,
// doubling the step until the residual changes sign (a bracket); at each step the inner search
// starts where its solutions at the two trials before point (far out on a cracked plane the
// neutral axis stays put, so Eps0 grows with the curvature). Then the bracket is shrunk by the
// Illinois form of the secant, every third step a halving, so the bracket always shrinks. A
// residual that keeps its sign as far as any plane can reach has no root: no plane carries the
// force. The inner searches meet a share of their tolerance, so that the outer residuals they
// return are as good as the outer tolerance needs.
//
// Settling the verdict (SettleVerdict): the tolerances of a stage are a box of forces around the
// target, and near the section's capacity planes of forces within one box may lie on both sides of
// a limit. The plane is therefore sought again in a box ten times smaller, and again, until the
// margin to the strain limits keeps its sign and changes by less than half of itself: then the
// plane of the larger box is kept (so a plane whose verdict is clear is the plane it always was).
// A plane whose residual already meets the smaller box is that box's plane too: settled at once.
// A smaller box that holds no plane means the force lies beyond what the section carries.
#include <algorithm>
#include <cmath>

#include "model/Force.h"
#include "model/Structure.h"
#include "section_design/WorkSection.h"

namespace {

// What a search found: the root, that no plane carries the force, or neither; and (for KappaX
// alone) that its residual has no root for the KappaY it was given.
constexpr int kFound = 1, kNoRoot = 0, kGaveUp = -1, kNoRootHere = -2;
// How many evaluations of the forces one bracketed search may take.
constexpr long kBracketBudget = 20000;
// The share of its tolerance each component's search meets: the inner ones tighter.
constexpr double kBracketShare[3] = {0.01, 0.1, 1.0};
// The smallest first step of a search (per mille, per mille per m); the farthest any component
// may go before a residual that has not changed sign is taken to have no root.
constexpr double kMinStep = 1e-3, kFarthest = 1e6;
constexpr int kMaxExpansions = 64, kMaxShrinks = 300;
// Settling the verdict: how often the box may shrink tenfold, how small it may grow (as a share of
// the box of the convergence factors 1, far above the rounding of the sums), and how much of
// itself the margin may change and still count as settled.
constexpr int kRefinements = 8;
constexpr double kSmallestBox = 1e-7, kSettled = 0.5;

bool Within(const double r[3], const double tol[3]) {
    return std::fabs(r[0]) < tol[0] && std::fabs(r[1]) < tol[1] && std::fabs(r[2]) < tol[2];
}

}  // namespace

int CWorkSection::BracketStage(const StageGoal& goal, double q[3], double r[3]) {
    long budget = kBracketBudget;
    const int found = BracketComponent(2, goal, &budget, q, r);
    if (found != kFound) return found == kNoRoot ? kNoRoot : kGaveUp;
    return Within(r, goal.tol) ? kFound : kGaveUp;
}

int CWorkSection::BracketValue(int j, double x, const StageGoal& goal, long* budget, double q[3], double r[3],
                               double* f) {
    q[j] = x;
    if (j > 0) {
        const int inner = BracketComponent(j - 1, goal, budget, q, r);
        // KappaX without a root for this KappaY: the outer trial may just have gone too far.
        if (inner != kFound) return inner == kNoRootHere ? kGaveUp : inner;
    } else {
        if (--*budget < 0) return kGaveUp;
        StageResidual(goal, q, r);
    }
    *f = r[j];
    return std::isfinite(*f) ? kFound : kGaveUp;
}

int CWorkSection::BracketComponent(int j, const StageGoal& goal, long* budget, double q[3], double r[3]) {
    const double tol = kBracketShare[j] * goal.tol[j];
    double xa = q[j], fa;
    if (const int v = BracketValue(j, xa, goal, budget, q, r, &fa); v != kFound) return v;
    if (std::fabs(fa) < tol) return kFound;
    // The uncracked section's answer to the residual (per mille per kN, per mille per m per kNm).
    const double ecd = GetEcd(goal.limitState);
    const double stiffness = (j == 0 ? m_Ac : m_Ic[j - 1]) * ecd;
    double step = stiffness > 0.0 ? 1000.0 * fa / stiffness : 0.0;
    if (!(std::fabs(step) >= kMinStep)) step = fa > 0.0 ? kMinStep : -kMinStep;
    // The inner component solved at the last trial, and how it moved per unit of this one.
    double inner = j > 0 ? q[j - 1] : 0.0, innerSlope = 0.0;
    for (int i = 0;; ++i) {
        const double xb = xa + step;
        // The inner search starts where its last two solutions point, if that is within reach (a
        // start beyond it would read as a residual without a root).
        const double start = inner + innerSlope * step;
        if (j > 0 && i > 0 && std::fabs(start) <= kFarthest) q[j - 1] = start;
        double fb;
        if (const int v = BracketValue(j, xb, goal, budget, q, r, &fb); v != kFound) return v;
        if (j > 0) innerSlope = (q[j - 1] - inner) / step, inner = q[j - 1];
        if (std::fabs(fb) < tol) return kFound;
        if ((fb > 0.0) != (fa > 0.0)) return ShrinkBracket(j, goal, budget, xa, fa, xb, fb, q, r);
        // The residual keeps its sign as far as any plane reaches: it has no root. For Eps0 that
        // holds whatever the curvature (the normal force of a plane runs over the same range at
        // every curvature), and for KappaY the inner components were solved at every trial; for
        // KappaX it holds for the KappaY given only.
        if (i == kMaxExpansions || std::fabs(xb) > kFarthest) return j == 1 ? kNoRootHere : kNoRoot;
        xa = xb, fa = fb;
        step *= 2.0;
    }
}

int CWorkSection::ShrinkBracket(int j, const StageGoal& goal, long* budget, double a, double fa, double b, double fb,
                                double q[3], double r[3]) {
    const double tol = kBracketShare[j] * goal.tol[j];
    for (int i = 0; i < kMaxShrinks; ++i) {
        const double lo = std::min(a, b), hi = std::max(a, b);
        double c = b - fb * (b - a) / (fb - fa);
        if (i % 3 == 2 || !(c > lo && c < hi)) c = 0.5 * (a + b);
        // No number is left between the ends: the residual jumps over its tolerance here.
        if (!(c > lo && c < hi)) return kGaveUp;
        double fc;
        if (const int v = BracketValue(j, c, goal, budget, q, r, &fc); v != kFound) return v;
        if (std::fabs(fc) < tol) return kFound;
        if ((fc > 0.0) != (fb > 0.0)) {
            a = b, fa = fb;
        } else {
            fa *= 0.5;
        }
        b = c, fb = fc;
    }
    return kGaveUp;
}

int CWorkSection::SettleVerdict(const StageGoal& goal, int maxCycles, double q[3], double r[3],
                                const PlaneForces& atQ) {
    StageGoal finer = goal;
    // The box of the convergence factors 1 (2.5 kN/m² of concrete and its section moduli at 0.5).
    double smallest[3];
    CalcConvTolerances(smallest);
    double factors[6] = {0.0, 0.5, 0.5, 0.5, 0.0, 0.0};
    if (m_Structure) m_Structure->GetConvOptions(factors);
    for (int i = 0; i < 3; ++i) smallest[i] *= factors[i + 1] > 0.0 ? kSmallestBox / factors[i + 1] : 0.0;
    double margin = StrainLimitMargin(q);
    bool moved = false;
    for (int k = 0; k < kRefinements; ++k) {
        bool smaller = false;
        for (int i = 0; i < 3; ++i) {
            const double tol = std::max(finer.tol[i] / 10.0, smallest[i]);
            smaller = smaller || tol < finer.tol[i];
            finer.tol[i] = tol;
        }
        if (!smaller) break;
        // The residual at q, summed where q stands, already meets the smaller box: q is that box's
        // plane, its margin the same, and the verdict settled without a new sum.
        if (Within(r, finer.tol)) break;
        double q1[3] = {q[0], q[1], q[2]}, r1[3] = {r[0], r[1], r[2]};
        // The forces at q do not depend on the box: the finer search's first matrix takes them.
        PlaneForces at1 = k == 0 ? atQ : PlaneForces{};
        const int found = SolveStage(finer, maxCycles, q1, r1, true, &at1);
        // No plane in the smaller box: the force lies beyond what the section carries. A search
        // that could not tell leaves the plane of the box before.
        if (found == kNoRoot) return kNoRoot;
        if (found != kFound) break;
        const double next = StrainLimitMargin(q1);
        if ((next >= 0.0) == (margin >= 0.0) && std::fabs(next - margin) <= kSettled * std::fabs(margin)) break;
        for (int i = 0; i < 3; ++i) q[i] = q1[i], r[i] = r1[i];
        margin = next;
        moved = true;
    }
    // The record holds the plane kept, with its second-order moments. A plane that never moved has
    // its residual already: the plane and its second-order moments are written again, for the
    // smaller boxes' trials wrote theirs.
    if (moved) {
        StageResidual(goal, q, r);
    } else {
        CalcPhiEps0andKappa(q);
        CalcAddDeflMoments(q, goal.slender);
    }
    return kFound;
}
