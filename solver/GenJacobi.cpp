// Generalized Jacobi rotations on a dense symmetric pair.
//
// Invariants:
//  1. Only the upper triangles of a and b are read or changed while sweeping (entry (i, k) with
//     i < k); the lower triangles are filled from them once, when SolveGenJacobi returns Ok.
//  2. A rotation of pair (j, k) is x_j ← x_j + γ·x_k, x_k ← x_k + α·x_j applied to the columns
//     of x and, as a congruence, to a and b: it leaves a_jk = b_jk = 0 and never changes the
//     eigenvalues of the pair.
//  3. The previous eigenvalue estimates d[] are those of the last sweep that did not meet the
//     tolerance; convergence compares the current a_ii / b_ii against them.
#include "solver/GenJacobi.h"

#include <cmath>
#include <vector>

namespace {

// Applies the rotation with factors (alpha, gamma) of pair j < k to the upper triangle of m.
void RotatePair(double* m, int n, int j, int k, double alpha, double gamma) {
    auto at = [m, n](int r, int c) -> double& { return m[static_cast<std::size_t>(r) * n + c]; };
    for (int i = 0; i < j; ++i) {
        const double mj = at(i, j), mk = at(i, k);
        at(i, j) = mj + gamma * mk;
        at(i, k) = mk + alpha * mj;
    }
    for (int i = k + 1; i < n; ++i) {
        const double mj = at(j, i), mk = at(k, i);
        at(j, i) = mj + gamma * mk;
        at(k, i) = mk + alpha * mj;
    }
    for (int i = j + 1; i < k; ++i) {
        const double mj = at(j, i), mk = at(i, k);
        at(j, i) = mj + gamma * mk;
        at(i, k) = mk + alpha * mj;
    }
    const double mkk = at(k, k);
    at(k, k) = mkk + 2.0 * alpha * at(j, k) + alpha * alpha * at(j, j);
    at(j, j) = at(j, j) + 2.0 * gamma * at(j, k) + gamma * gamma * mkk;
    at(j, k) = 0.0;
}

// Sweep step at pair j < k (invariant 2): nothing when both coupling ratios are below eps, else
// the rotation that clears a_jk and b_jk applied to a, b and the columns of x. False, with the
// status, the check value and the pair (from 1) in res, when the check of the roots is not
// positive or not a number.
bool RotateAt(double* a, double* b, double* x, int n, int j, int k, double eps, GenJacobiResult& res) {
    const std::size_t nn = static_cast<std::size_t>(n);
    auto A = [a, nn](int r, int c) -> double& { return a[r * nn + c]; };
    auto B = [b, nn](int r, int c) -> double& { return b[r * nn + c]; };
    const double epsA = std::fabs(A(j, k) * A(j, k) / (A(j, j) * A(k, k)));
    const double epsB = B(j, k) * B(j, k) / (B(j, j) * B(k, k));
    if (epsA < eps && epsB < eps) return true;
    const double akk = A(k, k) * B(j, k) - B(k, k) * A(j, k);
    const double ajj = A(j, j) * B(j, k) - B(j, j) * A(j, k);
    const double ab = A(j, j) * B(k, k) - A(k, k) * B(j, j);
    const double check = (ab * ab + 4.0 * akk * ajj) / 4.0;
    if (!(check >= 0.0)) {
        res.status = std::isnan(check) ? GenJacobiStatus::NotFinite : GenJacobiStatus::CheckNotPositive;
        res.check = check;
        res.j = j + 1;
        res.k = k + 1;
        return false;
    }
    // check == 0 means the pair is proportional (a repeated eigenvalue): with ab == 0 too, both
    // roots vanish and the rotation only has to clear a_jk.
    const double sqch = std::sqrt(check);
    const double d1 = ab / 2.0 + sqch;
    const double d2 = ab / 2.0 - sqch;
    const double den = std::fabs(d2) > std::fabs(d1) ? d2 : d1;
    double alpha = 0.0, gamma = 0.0;
    if (den == 0.0) {
        gamma = -A(j, k) / A(k, k);
    } else {
        alpha = akk / den;
        gamma = -ajj / den;
    }
    RotatePair(a, n, j, k, alpha, gamma);
    RotatePair(b, n, j, k, alpha, gamma);
    for (int i = 0; i < n; ++i) {
        double& xj = x[i * nn + j];
        double& xk = x[i * nn + k];
        const double oldJ = xj;
        xj = oldJ + gamma * xk;
        xk = xk + alpha * oldJ;
    }
    return true;
}

// Whether another sweep is due (invariant 3): an estimate moved beyond the tolerance since the
// last sweep, or a coupling ratio is not below offTol.
bool SweepAgain(const double* a, const double* b, const double* lambda, const std::vector<double>& d, int n, double tol,
                double offTol) {
    const std::size_t nn = static_cast<std::size_t>(n);
    auto A = [a, nn](int r, int c) { return a[r * nn + c]; };
    auto B = [b, nn](int r, int c) { return b[r * nn + c]; };
    bool again = false;
    for (int i = 0; i < n && !again; ++i) again = std::fabs(lambda[i] - d[i]) > tol * d[i];
    for (int j = 0; j < n - 1 && !again; ++j)
        for (int k = j + 1; k < n && !again; ++k) {
            const double epsA = std::fabs(A(j, k) * A(j, k) / (A(j, j) * A(k, k)));
            const double epsB = B(j, k) * B(j, k) / (B(j, j) * B(k, k));
            again = !(epsA < offTol && epsB < offTol);
        }
    return again;
}

}  // namespace

// The steps: the estimates a_ii / b_ii and x = I; then sweeps, each with a threshold a hundredth
// of the last, rotating every pair whose coupling is above it (RotateAt) and asking whether
// another is due (SweepAgain); the lower triangles filled at the end (invariant 1).
GenJacobiResult SolveGenJacobi(int n, double* a, double* b, double* x, double* lambda, double tol, int maxSweeps) {
    GenJacobiResult res;
    if (n < 1 || maxSweeps < 1 || !a || !b || !x || !lambda) return res;
    const std::size_t nn = static_cast<std::size_t>(n);
    auto A = [a, nn](int r, int c) -> double& { return a[r * nn + c]; };
    auto B = [b, nn](int r, int c) -> double& { return b[r * nn + c]; };

    std::vector<double> d(nn);
    for (int i = 0; i < n; ++i) {
        lambda[i] = A(i, i) / B(i, i);
        d[i] = lambda[i];
        for (int c = 0; c < n; ++c) x[i * nn + c] = (i == c) ? 1.0 : 0.0;
    }
    res.status = GenJacobiStatus::Ok;
    if (n == 1) {
        res.converged = true;
        return res;
    }

    const double offTol = tol * tol;
    double threshold = 1.0;
    for (int sweep = 1; sweep <= maxSweeps; ++sweep) {
        res.sweeps = sweep;
        threshold *= 0.01;
        const double eps = threshold * threshold;
        for (int j = 0; j < n - 1; ++j)
            for (int k = j + 1; k < n; ++k)
                if (!RotateAt(a, b, x, n, j, k, eps, res)) return res;
        for (int i = 0; i < n; ++i) lambda[i] = A(i, i) / B(i, i);
        if (!SweepAgain(a, b, lambda, d, n, tol, offTol)) {
            res.converged = true;
            break;
        }
        for (int i = 0; i < n; ++i) d[i] = lambda[i];
    }

    for (int i = 0; i < n; ++i)
        for (int c = 0; c < i; ++c) {
            A(i, c) = A(c, i);
            B(i, c) = B(c, i);
        }
    return res;
}
