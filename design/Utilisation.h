#pragma once
// Utilisation ratios of the design results: |value / limit x 100| in whole per cent, truncated
// towards zero. A limit of 0 (a limit state without values, a set that gives none) or a ratio
// beyond the range of an int means there is no capacity to compare with: such a ratio is 9999,
// never an undefined conversion of an infinite or huge quotient. A ratio that falls short of a
// whole per cent only by the rounding of the law and the division (within 1e-9) counts as that
// per cent: a stress of exactly 96 % of its limit reads 96, not 95.
#include <climits>
#include <cmath>

namespace design {

constexpr int kNoCapacity = 9999;
constexpr double kRoundingSlack = 1e-9;

inline int UtilisationPercent(double value, double limit) {
    const double ratio = std::fabs(value / limit * 100.0);
    if (limit == 0.0 || !(ratio < static_cast<double>(INT_MAX))) return kNoCapacity;
    return static_cast<int>(ratio + kRoundingSlack);
}

// The shear and torsion utilisations: |load / capacity| in whole per cent, truncated. Without a
// capacity a load that is no load (below 1e-5) is 0 % used and any other 9999; so is a ratio beyond
// the range of an int.
inline int LoadUtilisation(double load, double capacity) {
    if (!(capacity > 0.0)) return std::fabs(load) < 1e-5 ? 0 : kNoCapacity;
    const double ratio = std::fabs(load / capacity) * 100.0;
    return ratio < static_cast<double>(INT_MAX) ? static_cast<int>(ratio) : kNoCapacity;
}

// The strut factor alpha_cw of a mean compressive stress sigma (compression positive) against fcd.
inline double AlphaCw(double sigma, double fcd) {
    if (sigma <= 0.0) return 1.0;
    if (sigma <= 0.25 * fcd) return 1.0 + sigma / fcd;
    if (sigma <= 0.5 * fcd) return 1.25;
    if (sigma < fcd) return 2.5 * (1.0 - sigma / fcd);
    return 0.0;
}

}  // namespace design
