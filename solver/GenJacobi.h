#pragma once
// The generalized Jacobi method for the small dense symmetric pairs of the eigenvalue and buckling
// solvers: A·x = λ·B·x for q × q matrices A and B (q is the size of the iteration subspace, a few
// dozen at most). Each rotation zeroes one off-diagonal pair (A_jk, B_jk) at once; sweeps go over
// all pairs with a threshold that tightens every sweep.
//
// The function owns nothing and shows nothing: it returns a status with the figures a caller
// needs for its own message. It does not scale the eigenvectors (their B-norm is the final B_ii)
// and does not sort the eigenvalues; both are the caller's choice.
#include <cstddef>

enum class GenJacobiStatus {
    Ok,                // converged, or the last allowed sweep done: the current values accepted
    BadArgument,       // n < 1, maxSweeps < 1 or a missing array: nothing touched
    CheckNotPositive,  // the rotation of pair (j, k) has a negative discriminant: B is not definite
    NotFinite,         // the discriminant of pair (j, k) is not a number (a zero or infinite term)
};

struct GenJacobiResult {
    GenJacobiStatus status = GenJacobiStatus::BadArgument;
    int sweeps = 0;          // sweeps done (on a failure: the sweep that failed)
    bool converged = false;  // the eigenvalues and off-diagonal terms met the tolerance
    // On CheckNotPositive and NotFinite: the discriminant and the pair, indices from 1.
    double check = 0.0;
    int j = 0;
    int k = 0;
};

// Solves a·x = λ·b·x. a, b and x are n × n, row-major (entry (i, j) at [i·n + j]); only the upper
// triangles of a and b are read. On return a and b hold the transformed, diagonal pair with both
// triangles filled, x holds the eigenvectors as columns and lambda[i] = a_ii / b_ii (not sorted).
//
// A sweep s treats every pair j < k whose coupling a_jk²/(a_jj·a_kk) or b_jk²/(b_jj·b_kk) reaches
// (0.01^s)². Sweeps go on, up to maxSweeps, while an eigenvalue changed by more than tol times its
// previous value in the last sweep, or a pair's coupling is at least tol². After maxSweeps the
// current values are accepted (status Ok, converged false).
GenJacobiResult SolveGenJacobi(int n, double* a, double* b, double* x, double* lambda, double tol, int maxSweeps);
