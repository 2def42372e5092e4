#pragma once
// Which of two values governs where extremes are sought (traffic positions, sorted combinations,
// sort lines, governing design forces): values that differ by rounding alone (the order of a sum,
// a section constant 1e-15 apart) are equal, so that a tie rule picks the same position among
// equal values in every run, however the noise falls. Units are the results' own (kN, kNm,
// influences per unit load); the tolerance is relative, with a floor for values near zero.
#include <algorithm>
#include <cmath>

namespace vx::num {

inline constexpr double kTieTolerance = 1e-9;

// Whether `a` is greater than `b` by more than rounding: by more than 1e-9 of the larger
// magnitude, and by more than 1e-9 near zero.
inline bool Exceeds(double a, double b) {
    return a - b > kTieTolerance * std::max({1.0, std::fabs(a), std::fabs(b)});
}

}  // namespace vx::num
