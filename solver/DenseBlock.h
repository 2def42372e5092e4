#pragma once
// Dense work on the blocks of iteration vectors of the subspace solvers (the eigenvalue and the
// buckling iteration): the projection of a pair of blocks onto a small q × q matrix, the
// recombination of a block by a small matrix, and the scaling of the small eigenvectors to unit
// norm.
//
// One layout for both solvers: a block holds q vectors of n values, vector j at [j·n, (j + 1)·n),
// the layout the band solver's block solve takes. Small matrices are q × q, row-major (entry
// (i, j) at [i·q + j]). Every sum runs over the equations (or the vectors) in ascending order from
// 0, so that a result does not depend on how the loops are tiled; the functions own nothing and
// never allocate.
#include <cstddef>

// out = xᵀ·y for blocks x and y of q vectors of n values, when xᵀ·y is symmetric: the upper
// triangle is computed (out(i, j) = Σ_r x_i[r]·y_j[r] for j ≥ i) and mirrored into the lower one.
void ProjectBlock(const double* x, const double* y, int n, int q, double* out);

// c = a·s for the first `cols` columns of s: a block of q vectors of n values, s a q × q matrix,
// c a block of `cols` vectors (c_j = Σ_k s(k, j)·a_k, k ascending). c must not overlap a. s may
// point at a later column of a q × q matrix (its rows stay q values apart), so that a run of
// columns is recombined alone, each with the bits it gets in the whole.
void RecombineBlock(const double* a, int n, int q, const double* s, int cols, double* c);

// How a column is brought to unit norm: divided by the norm, or multiplied by its reciprocal. The
// two give different last bits; each solver keeps the one its results were established with.
enum class ColumnScale { Divide, ByReciprocal };

// Scales column j of the q × q matrix z (row-major) to unit b-norm, given b's diagonal b(j, j) > 0
// (b row-major, q × q): z(i, j) / √b(j, j).
void ScaleColumns(int q, const double* b, double* z, ColumnScale how);
