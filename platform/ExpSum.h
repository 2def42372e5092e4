#pragma once
// ExpDot: the weighted sum of exponentials sum w[i] e^(z[i]), the inner loop of pair sums whose
// terms decay with distance (the wind coherence). On x86-64 with glibc it runs four or eight
// lanes at a time through the vector exp that glibc ships (libmvec), chosen once by what the
// processor offers; elsewhere it is the plain loop.
//
// The lanes sum in their own order and the vector exp may differ from std::exp in the last bit or
// two, so the result equals the plain loop to about 1e-15 of the sum of the terms' magnitudes, not
// bit for bit. The same input gives the same bits on the same machine. Nothing is allocated.
#include <cstddef>

namespace vx {

// sum over i < n of w[i] * exp(z[i]); 0 when n is 0. z[i] must not overflow exp (z < 709).
double ExpDot(const double* w, const double* z, std::size_t n);

// The plain loop ExpDot stands for, in index order with std::exp: the fallback and a test oracle.
double ExpDotPlain(const double* w, const double* z, std::size_t n);

// Lanes of the vector path ExpDot runs on this machine: 8, 4, or 1 for the plain loop.
int ExpDotLanes();

}  // namespace vx
