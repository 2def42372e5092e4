// CWorkSection: the strain plane that carries the force being designed, found by a Newton
// iteration in (Eps0, KappaX, KappaY) with a difference stiffness, a small Gaussian eliminator and
// a step limiter, safeguarded by a line search; then handed to every group.
//
// The phases of CalcStrainVector, in order:
// 1. Refuse without the force or the long-term force (4); refuse a section whose tolerances are
//    not finite positive numbers (no area, no extent) as not converged (5).
// 2. Keep the force's N, Mx, My and zero them; the elastic guess then rests on the prestress
//    resultants alone.
// 3. Prestress stage (only with prestress groups): the plane of the post-tensioning state under
//    (Np, Mxp, Myp); whether or not it converged, every prestress group bonds its cables to it
//    (CPrestGroup::CalcAddEpssi).
// 4. The force's N, Mx, My are put back (on every path from here on).
// 5. Main stage: the plane of the whole section under (N, Mx, My), second-order moments included.
// 6. Converged: E1, E2 and URepsc are written (3). Not converged: Phi 999.0, status -2 (5).
//
// Solving one stage (SolveStage):
// a. Newton (IterateStage): the Newton step is taken when its system is regular and the residual,
//    measured in tolerances, comes out smaller. Otherwise the cycle takes the safeguarded step
//    (SafeguardedStep) from where it stood. Newton alone cannot leave a plane where every fibre
//    sits on a flat branch of its law (all steel yielded, all concrete cracked): its matrix is
//    singular there, and the step limiter only pushes the plane further out. A cycle sums the
//    section's forces four times (three moved planes and the residual at the new one): the forces
//    the last residual summed at the plane stand for its unmoved columns (PlaneForces).
//    Newton walking outward ends the cycles early, as if they had run out (WalksOutward): every
//    component's step is beyond the limiter, so the plane creeps by the fallback move, and every
//    step is longer than the one before, so the root of Newton's own model recedes faster than the
//    plane creeps towards it. Bending far beyond what the bars carry walks so for every cycle left.
// b. When the cycles ran out (or Newton walked outward) and Newton stalled on the way (a cycle
//    needed the safeguarded step), the bracketed search on the strain plane
//    (section_design/WorkSectionBracket.cpp) starts from the best plane Newton reached. A stage
//    whose Newton steps all went well but were too few is left not converged: the cycles are the
//    user's to set.
// c. The main stage then settles the verdict of the strain limits (SettleVerdict): where it depends
//    on where in the tolerances the plane stopped, the plane is sought in tighter ones until it
//    does not.
//
// Why the safeguarded step always makes progress: every stress law is nondecreasing in its
// strain, so the internal forces are the gradient of a convex function P of the plane (the
// integral of each fibre's strain energy), and F(q) = t is the minimum of P(q) - t.q. Along any
// direction u, g(s) = u.(t - F(q + s u)) is the negated slope of that function and cannot
// increase with s. When g(0) > 0 the minimum along u lies where g changes sign, which doubling and
// bisection find without any second derivative. The direction is the Newton step when it points
// downhill, else the residual scaled by the uncracked stiffness (positive definite). A force the
// section cannot carry has no minimum: the search runs out along its line, the bracketed search
// finds no bracket, and the plane is reported as not converged.
//
// Invariants: convergence is tested after each step, never before the first, with strict limits;
// the Newton cycles of each stage are at most the first convergence option; nothing is allocated
// in a cycle (the matrices are arrays of three).
#include <cmath>
#include <cstring>

#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/SectionRes.h"
#include "section_design/WorkSection.h"
#include "model/Force.h"
#include "model/Structure.h"

namespace {

// Force components of the three balanced sums.
constexpr int kN = 1, kMx = 3, kMy = 5;
// Results of the iteration.
constexpr int kConverged = 3, kNoForce = 4, kNotConverged = 5, kDone = 3, kMissing = 6;
// The perturbation of each component (per mille, per mille per m) and the scale of the equations.
constexpr double kPerturbation = 0.001;
constexpr double kScale = 1000.0;
constexpr double kPivotLimit = 0.001;
// A step this large or larger is not taken: the component moves by kFallbackMove away from zero.
constexpr double kMaxStep = 100.0;
constexpr double kFallbackMove = 1.0;
// Curvatures below this give the neutral axis the direction 0.
constexpr double kNoCurvature = 1e-6;
// Status of a record whose plane did not converge.
constexpr int kStatusNotConverged = -2;
// The convergence options when the section has no project: cycles, factors for N, Mx, My.
constexpr double kDefaultOptions[6] = {50.0, 0.5, 0.5, 0.5, 0.0, 2.0};

// The two stages of the iteration.
constexpr int kPostStage = 0, kMainStage = 1;
// What solving a stage found: the plane, that no plane carries the force, or neither.
constexpr int kFound = 1, kNoRoot = 0, kGaveUp = -1;
// The safeguarded step: how often the trial length may double before the search gives up on the
// line (a force beyond the capacity), and how often the bracket of the minimum is halved.
constexpr int kMaxDoublings = 12;
constexpr int kBisections = 30;
// Newton cycles in a row that walk outward (WalksOutward) before the stage stops its cycles.
constexpr int kOutwardCycles = 3;

bool Within(const double r[3], const double tol[3]) {
    return std::fabs(r[0]) < tol[0] && std::fabs(r[1]) < tol[1] && std::fabs(r[2]) < tol[2];
}

// The size of a residual measured in its tolerances (a sum of squares); infinite for a residual
// that is not a number, so that such a step never counts as progress.
double Measure(const double r[3], const double tol[3]) {
    double m = 0.0;
    for (int i = 0; i < 3; ++i) m += (r[i] / tol[i]) * (r[i] / tol[i]);
    return std::isfinite(m) ? m : HUGE_VAL;
}

double Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Whether a taken Newton step walks outward: every component beyond the step limiter (so the
// plane moved by the fallback move alone) and longer than the same component of the step before.
bool WalksOutward(const double step[3], const double before[3]) {
    for (int j = 0; j < 3; ++j)
        if (!(std::fabs(step[j]) >= kMaxStep && std::fabs(step[j]) > std::fabs(before[j]))) return false;
    return true;
}

void Difference(const double a[3][3], const double b[3][3], double d[3][3]) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) d[i][j] = b[i][j] - a[i][j];
}

}  // namespace

void CWorkSection::CalcPhiEps0andKappa(const double q[3]) {
    if (!m_SectionRes) return;
    m_SectionRes->SetEps(q[0]);
    m_SectionRes->SetKappa(std::sqrt(q[1] * q[1] + q[2] * q[2]));
    const bool flat = std::fabs(q[1]) < kNoCurvature && std::fabs(q[2]) < kNoCurvature;
    m_SectionRes->SetPhi(flat ? 0.0 : std::atan2(q[2], q[1]));
}

void CWorkSection::CalcE1andE2() {
    if (!m_SectionRes) return;
    double dMin = 0.0, dMax = 0.0;
    MaxMinYphi(&dMin, &dMax);
    const double eps = m_SectionRes->GetEps(), kappa = m_SectionRes->GetKappa();
    const double e1 = eps + kappa * dMin;
    m_SectionRes->SetE1(e1);
    m_SectionRes->SetE2(eps + kappa * dMax);
    // Epscu is a plain ratio (0.0035); without the concrete set there is nothing to use.
    const double epscu = GetEpscu();
    const double ur = epscu > 0.0 ? std::fabs(e1 / (epscu * 1000.0)) * 100.0 : -1.0;
    // Only a number an int can hold is truncated into one (a plane of no finite strain is not).
    if (ur >= 0.0 && ur < 1e9) m_SectionRes->SetURepsc(static_cast<int>(ur));
}

void CWorkSection::CalcElasticStrainVector(double q[3]) {
    if (!m_Force) return;
    const double ecd = GetEcd(m_Force->GetLimitState());
    const double np = m_SectionRes ? m_SectionRes->GetNp() : 0.0;
    const double mxp = m_SectionRes ? m_SectionRes->GetMxp() : 0.0;
    const double myp = m_SectionRes ? m_SectionRes->GetMyp() : 0.0;
    // Without area, second moment or modulus an uncracked section has no stiffness to divide by:
    // the guess is then the unstrained plane, from which the iteration starts as well as anywhere.
    const double ea = m_Ac * ecd, eix = m_Ic[0] * ecd, eiy = m_Ic[1] * ecd;
    q[0] = ea > 0.0 ? 1000.0 * (m_Force->GetForce(kN) + np) / ea : 0.0;
    q[1] = eix > 0.0 ? 1000.0 * (m_Force->GetForce(kMx) + mxp) / eix : 0.0;
    q[2] = eiy > 0.0 ? 1000.0 * (m_Force->GetForce(kMy) + myp) / eiy : 0.0;
    CalcPhiEps0andKappa(q);
    CalcE1andE2();
}

void CWorkSection::StiffnessMatrix(int limitState, const double q[3], const double d[3], double a[3][3], int slender,
                                   const double* atQ) {
    for (int j = 0; j < 3; ++j) {
        double w[3] = {q[0], q[1], q[2]};
        w[j] = j == 0 ? q[0] - d[0] : q[j] + d[j];
        // A plane equal to q in every bit has the forces already summed there (a negative zero
        // curvature plus zero is a positive one, and turns the neutral axis's angle by 2 pi).
        if (atQ && std::memcmp(w, q, sizeof w) == 0) {
            for (int i = 0; i < 3; ++i) a[i][j] = atQ[i];
            continue;
        }
        CalcPhiEps0andKappa(w);
        double n, mx, my;
        InternalForces(limitState, &n, &mx, &my);
        CalcAddDeflMoments(q, slender);
        a[0][j] = n;
        a[1][j] = mx - GetMx2();
        a[2][j] = my - GetMy2();
    }
}

void CWorkSection::StiffnessMatrixPost(int limitState, const double q[3], const double d[3], double a[3][3],
                                       int slender) {
    for (int j = 0; j < 3; ++j) {
        double w[3] = {q[0], q[1], q[2]};
        w[j] = j == 0 ? q[0] - d[0] : q[j] + d[j];
        CalcPhiEps0andKappa(w);
        double n, mx, my;
        InternalForcesPost(limitState, &n, &mx, &my);
        CalcAddDeflMoments(q, slender);
        a[0][j] = n;
        a[1][j] = mx - GetMx2();
        a[2][j] = my - GetMy2();
    }
}

int CWorkSection::SolveEquations(int n, int, double a[][3], double* b, double* det, double pivot) {
    *det = 1.0;
    for (int k = 0; k < n; ++k) {
        int p = k;
        double largest = std::fabs(a[k][k]);
        for (int i = k + 1; i < n; ++i)
            if (std::fabs(a[i][k]) > largest) largest = std::fabs(a[i][k]), p = i;
        // A (nearly) singular column: the partly reduced right-hand side stands as the answer.
        if (!(largest >= pivot)) return 0;
        if (p != k) {
            for (int j = k; j < n; ++j) std::swap(a[k][j], a[p][j]);
            std::swap(b[k], b[p]);
            *det = -*det;
        }
        *det *= a[k][k];
        const double inv = 1.0 / a[k][k];
        a[k][k] = inv;
        for (int i = k + 1; i < n; ++i) {
            const double f = inv * a[i][k];
            for (int j = k + 1; j < n; ++j) a[i][j] -= f * a[k][j];
            b[i] -= f * b[k];
        }
    }
    for (int i = n - 1; i >= 0; --i) {
        double s = b[i];
        for (int j = i + 1; j < n; ++j) s -= a[i][j] * b[j];
        b[i] = s * a[i][i];
    }
    return 1;
}

int CWorkSection::UpdateStrainVector(double r[3], double dm[3][3], const double d[3], double q[3],
                                     double newtonStep[3]) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) dm[i][j] *= kScale;
    double det;
    const int regular = SolveEquations(3, 3, dm, r, &det, kPivotLimit);
    // Component 0 was perturbed downwards: its step has the opposite sign.
    const double step[3] = {-r[0] * kScale * d[0], r[1] * kScale * d[1], r[2] * kScale * d[2]};
    if (newtonStep)
        for (int j = 0; j < 3; ++j) newtonStep[j] = step[j];
    for (int j = 0; j < 3; ++j) {
        if (std::fabs(step[j]) < kMaxStep)
            q[j] += step[j];
        else
            q[j] += q[j] >= 0.0 ? kFallbackMove : -kFallbackMove;
    }
    return regular;
}

int CWorkSection::CalcConvTolerances(double tol[3]) const {
    double opt[6] = {kDefaultOptions[0], kDefaultOptions[1], kDefaultOptions[2],
                     kDefaultOptions[3], kDefaultOptions[4], kDefaultOptions[5]};
    if (m_Structure) m_Structure->GetConvOptions(opt);
    double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;
    MaxMinXY(&xMin, &xMax, &yMin, &yMax);
    // 2.5 kN per m² of concrete with the default factors, and 2.5 kN/m² times the section moduli.
    tol[0] = opt[1] * 0.005 * 1000.0 * m_Ac;
    tol[1] = opt[2] * 0.005 * 1000.0 * m_Ic[0] / (yMax - yMin);
    tol[2] = opt[3] * 0.005 * 1000.0 * m_Ic[1] / (xMax - xMin);
    bool usable = m_ConvSectPointList.size() >= 3;
    for (int i = 0; i < 3; ++i) usable = usable && std::isfinite(tol[i]) && tol[i] > 0.0;
    return usable ? 1 : 0;
}

int CWorkSection::CalcStrainVector(double q[3], int slender) {
    q[0] = q[1] = q[2] = 0.0;
    m_PlaneOutOfReach = false;
    if (!m_Force || !m_PermForce) return kNoForce;
    double opt[6] = {kDefaultOptions[0], kDefaultOptions[1], kDefaultOptions[2],
                     kDefaultOptions[3], kDefaultOptions[4], kDefaultOptions[5]};
    if (m_Structure) m_Structure->GetConvOptions(opt);
    const int maxCycles = static_cast<int>(opt[0]);
    const auto notConverged = [this]() {
        if (m_SectionRes) {
            m_SectionRes->SetPhi(CSectionRes::kNotConvergedPhi);
            m_SectionRes->SetStatus(kStatusNotConverged);
        }
        return kNotConverged;
    };
    // A section without area or extent would make every residual "within" an infinite or NaN
    // tolerance, and its first step would pass for a converged plane.
    StageGoal goal{kPostStage, m_Force->GetLimitState(), 0, {}, {}};
    if (!CalcConvTolerances(goal.tol)) return notConverged();
    goal.t[0] = m_SectionRes ? m_SectionRes->GetNp() : 0.0;
    goal.t[1] = m_SectionRes ? m_SectionRes->GetMxp() : 0.0;
    goal.t[2] = m_SectionRes ? m_SectionRes->GetMyp() : 0.0;
    const double ref[2] = {m_CoG[0], m_CoG[1]};
    double r[3];

    const double kept[3] = {m_Force->GetForce(kN), m_Force->GetForce(kMx), m_Force->GetForce(kMy)};
    for (int c : {kN, kMx, kMy}) m_Force->SetForce(c, 0.0);
    CalcElasticStrainVector(q);

    if (!m_PrestGroupList.empty()) {
        StageResidual(goal, q, r);
        m_Force->SetForce(kN, goal.t[0]);
        m_Force->SetForce(kMx, goal.t[1]);
        m_Force->SetForce(kMy, goal.t[2]);
        SolveStage(goal, maxCycles, q, r);
        // The cables are bonded to this plane even when the stage did not meet its tolerances.
        for (const auto& g : m_PrestGroupList) g->CalcAddEpssi(q, ref);
    }

    m_Force->SetForce(kN, kept[0]);
    m_Force->SetForce(kMx, kept[1]);
    m_Force->SetForce(kMy, kept[2]);
    goal = StageGoal{
        kMainStage, goal.limitState, slender, {kept[0], kept[1], kept[2]}, {goal.tol[0], goal.tol[1], goal.tol[2]}};
    CalcElasticStrainVector(q);
    // The first residual leaves the second-order moments out.
    double f[3];
    InternalForces(goal.limitState, &f[0], &f[1], &f[2]);
    for (int i = 0; i < 3; ++i) r[i] = kept[i] - f[i];
    // Where the plane gives no second-order moments those sums are its forces already (the first
    // matrix writes the same moments).
    PlaneForces atQ;
    CalcAddDeflMoments(q, goal.slender);
    if (GetMx2() == 0.0 && GetMy2() == 0.0 && !std::signbit(GetMx2()) && !std::signbit(GetMy2())) {
        for (int i = 0; i < 3; ++i) atQ.f[i] = f[i];
        atQ.known = true;
    }
    int found = SolveStage(goal, maxCycles, q, r, false, &atQ);
    if (found == kFound) found = SettleVerdict(goal, maxCycles, q, r, atQ);
    m_PlaneOutOfReach = found == kNoRoot;
    if (found != kFound) return notConverged();
    CalcPhiEps0andKappa(q);
    CalcE1andE2();
    return kConverged;
}

void CWorkSection::StageResidual(const StageGoal& goal, const double q[3], double r[3], PlaneForces* atQ) {
    CalcPhiEps0andKappa(q);
    double f[3];
    if (goal.stage == kPostStage) {
        InternalForcesPost(goal.limitState, &f[0], &f[1], &f[2]);
        for (int i = 0; i < 3; ++i) r[i] = goal.t[i] - f[i];
        return;
    }
    InternalForces(goal.limitState, &f[0], &f[1], &f[2]);
    CalcAddDeflMoments(q, goal.slender);
    const double balanced[3] = {f[0], f[1] - GetMx2(), f[2] - GetMy2()};
    for (int i = 0; i < 3; ++i) r[i] = goal.t[i] - balanced[i];
    if (atQ) {
        for (int i = 0; i < 3; ++i) atQ->f[i] = balanced[i];
        atQ->known = true;
    }
}

int CWorkSection::SolveStage(const StageGoal& goal, int maxCycles, double q[3], double r[3], bool search,
                             PlaneForces* atQ) {
    PlaneForces own;
    if (!atQ) atQ = &own;
    double best[3];
    int stalled = 0;
    if (IterateStage(goal, maxCycles, q, r, &stalled, best, atQ)) return kFound;
    if (stalled == 0 && !search) return kGaveUp;
    for (int i = 0; i < 3; ++i) q[i] = best[i];
    StageResidual(goal, q, r);
    // The search moves the plane without keeping its forces.
    atQ->known = false;
    return BracketStage(goal, q, r);
}

int CWorkSection::IterateStage(const StageGoal& goal, int maxCycles, double q[3], double r[3], int* stalled,
                               double best[3], PlaneForces* atQ) {
    const double d[3] = {kPerturbation, kPerturbation, kPerturbation};
    const double zero[3] = {0.0, 0.0, 0.0};
    double a[3][3], b[3][3], dm[3][3];
    double bestMeasure = Measure(r, goal.tol);
    for (int i = 0; i < 3; ++i) best[i] = q[i];
    const auto keepBest = [&]() {
        const double m = Measure(r, goal.tol);
        if (m < bestMeasure) bestMeasure = m, best[0] = q[0], best[1] = q[1], best[2] = q[2];
    };
    // The last taken Newton step (zero after a safeguarded cycle) and the outward cycles in a row.
    double lastStep[3] = {0.0, 0.0, 0.0};
    int outward = 0;
    for (int cycle = 0; cycle < maxCycles; ++cycle) {
        if (goal.stage == kPostStage) {
            StiffnessMatrixPost(goal.limitState, q, zero, a, 0);
            StiffnessMatrixPost(goal.limitState, q, d, b, 0);
        } else {
            StiffnessMatrix(goal.limitState, q, zero, a, goal.slender, atQ->known ? atQ->f : nullptr);
            StiffnessMatrix(goal.limitState, q, d, b, goal.slender);
        }
        Difference(a, b, dm);
        const double from[3] = {q[0], q[1], q[2]}, rFrom[3] = {r[0], r[1], r[2]};
        const PlaneForces atFrom = *atQ;
        double newton[3];
        const int regular = UpdateStrainVector(r, dm, d, q, newton);
        StageResidual(goal, q, r, atQ);
        if (Within(r, goal.tol)) return 1;
        if (regular && Measure(r, goal.tol) < Measure(rFrom, goal.tol)) {
            keepBest();
            outward = WalksOutward(newton, lastStep) ? outward + 1 : 0;
            for (int i = 0; i < 3; ++i) lastStep[i] = newton[i];
            if (outward == kOutwardCycles) return 0;
            continue;
        }
        outward = 0;
        for (int i = 0; i < 3; ++i) lastStep[i] = 0.0;
        ++*stalled;
        for (int i = 0; i < 3; ++i) q[i] = from[i], r[i] = rFrom[i];
        *atQ = atFrom;
        CalcPhiEps0andKappa(q);
        if (SafeguardedStep(goal, regular ? newton : nullptr, q, r, atQ)) return 1;
        keepBest();
    }
    return 0;
}

int CWorkSection::SafeguardedStep(const StageGoal& goal, const double* newton, double q[3], double r[3],
                                  PlaneForces* atQ) {
    // The direction: Newton's when it points downhill, else the residual over the uncracked
    // stiffness (per mille per kN, per mille per m per kNm).
    double u[3];
    if (newton && Dot(newton, r) > 0.0) {
        for (int i = 0; i < 3; ++i) u[i] = newton[i];
    } else {
        const double ecd = GetEcd(goal.limitState);
        const double k[3] = {m_Ac * ecd, m_Ic[0] * ecd, m_Ic[1] * ecd};
        for (int i = 0; i < 3; ++i) u[i] = k[i] > 0.0 ? 1000.0 * r[i] / k[i] : 0.0;
    }
    const double from[3] = {q[0], q[1], q[2]};
    if (!(Dot(u, r) > 0.0)) return 0;
    // The residual and the slope at a trial length s; 1 when the trial met the tolerances.
    double rs[3];
    const auto slopeAt = [&](double s, double* g) {
        for (int i = 0; i < 3; ++i) q[i] = from[i] + s * u[i];
        StageResidual(goal, q, rs, atQ);
        for (int i = 0; i < 3; ++i) r[i] = rs[i];
        *g = Dot(u, rs);
        return Within(rs, goal.tol);
    };
    double lo = 0.0, hi = 1.0, g = 0.0;
    if (slopeAt(hi, &g)) return 1;
    for (int doubling = 0; g > 0.0 && doubling < kMaxDoublings; ++doubling) {
        lo = hi;
        hi *= 2.0;
        if (slopeAt(hi, &g)) return 1;
    }
    // A trial no number describes is no place to go on from.
    if (!std::isfinite(g)) {
        for (int i = 0; i < 3; ++i) q[i] = from[i];
        StageResidual(goal, q, r, atQ);
        return 0;
    }
    // The slope never turned: the force lies beyond what the section carries along this line.
    if (g > 0.0) return 0;
    for (int i = 0; i < kBisections; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (slopeAt(mid, &g)) return 1;
        (g > 0.0 ? lo : hi) = mid;
    }
    return 0;
}

int CWorkSection::CalcStrain(const double q[3]) {
    if (!m_Force || !m_PermForce) return kMissing;
    const double ref[2] = {m_CoG[0], m_CoG[1]};
    for (const auto& g : m_ReinfGroupList) g->CalcStrain(q, ref);
    for (const auto& g : m_PrestGroupList) g->CalcStrain(q, ref);
    return kDone;
}
