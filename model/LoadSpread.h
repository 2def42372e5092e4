#pragma once
// Spread loads: gradient (types 20, 21 and 22, along global X, Y and Z), hydrostatic (30) and soil
// pressure (40) loads turned, element by element, into trapezoidal loads of type 8 from the node
// coordinates. Both readers of load lines (the command interpreter and the converter of the older
// syntax) spread through here, so that one load line means one loading whichever reads it.
//
// A type-8 load carries (qa, a, qb - qa, b): qa where the loaded stretch begins, a its distance from
// node 1 (m), qb where it ends and b the distance of that end from node 2 (m); a = b = 0 means the
// stretch reaches the node.
class CElement;
class CLoadcase;

namespace vx::loads {

// True for the load types that are spread into type-8 loads.
bool IsSpread(int type);

// Adds to `lc` the type-8 loads that the spread load of `type` and direction `dir` with the four
// values `v` gives `element` (none for an element wholly outside the loaded stretch). An element
// without both nodes, or of zero length, gets none: there is no direction along it to spread over.
// Gradient values: q1 at ordinate 1, ordinate 1, q2 at ordinate 2, ordinate 2. Hydrostatic: the
// water level (global Z) and the density (kg/m3). Soil: the soil level, the density, the pressure at
// the soil level and the soil coefficient; the lateral part is made across X (direction 1) and
// across Y (direction 2) only.
void Spread(CLoadcase& lc, CElement& element, int type, int dir, const double v[4]);

}  // namespace vx::loads
