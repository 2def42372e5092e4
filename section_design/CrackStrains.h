// The strain distribution factor k2 of the crack spacing under codes 102 and 103, shared by the
// bars and the cables.
#pragma once

#include <algorithm>

namespace vx::crack {

// k2 = 0.125 (e1 + e2) / e1 of the strains (per mille) at the two edges of the effective zone, e1
// the larger and e2 the smaller, a compressed edge counting as none: 0.125 for bending about the
// zone's edge, 0.25 for uniform tension, and 0.25 when neither edge is in tension (the steel in
// tension has no distribution of its own). A ratio to a surface strain near zero, or to the less
// strained edge, would grow without bound.
inline double StrainDistributionFactor(double eps1, double eps2)
{
    constexpr double kTension = 1e-6;
    const double larger = std::max(eps1, eps2), smaller = std::max(std::min(eps1, eps2), 0.0);
    return larger > kTension ? 0.125 * (larger + smaller) / larger : 0.25;
}

}  // namespace vx::crack
