#pragma once
// The numeric constants of the system, each defined once.
// pi is the system's own decimal value 3.14159265359, not the full double precision: stored
// models and published results were made with it, and results must match them digit for digit.
// Every computation and drawing that needs pi (or its multiples) takes it from here; no file
// defines its own. One constant per meaning: where the system uses another value of pi on purpose,
// it has a name of its own below.
namespace vx {

inline constexpr double kPi = 3.14159265359;
inline constexpr double kHalfPi = kPi / 2.0;  // 1.570796326795, exact in binary
inline constexpr double kTwoPi = 2.0 * kPi;   // 6.28318530718, exact in binary
inline constexpr double kDegToRad = kPi / 180.0;

// Radians to the tenths of a degree of a font escapement: 1800 / pi with pi in full double
// precision, as the element labels have always been turned.
inline constexpr double kRadToTenthDeg = 572.9577951307855;

// The wind direction of an element's wind load is turned into radians with this shorter value of
// pi, not with kPi: the wind forces of stored models and published results were computed with it,
// and they must come out digit for digit the same.
inline constexpr double kWindLoadPi = 3.141592;

// The steel member checks take the Euler slenderness λE = π √(E / fy) with this value of pi: their
// utilisations must come out digit for digit as the system has always given them.
inline constexpr double kSteelCheckPi = 3.1416;

// The Euler loads of a concrete compression member take pi squared as this value (the square of pi
// in full double precision, not of kPi), so that their second-order moments match digit for digit.
inline constexpr double kEulerPiSquared = 9.869604401090658;

}  // namespace vx
