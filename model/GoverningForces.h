#pragma once
// The reduction of design forces to the governing ones: per limit state the forces holding the
// extremes of the axial force, the moments, the shear forces, the torsion, the resultant moment and
// the eccentricity, each kept once. The force list of a work section and a design setup's run both
// reduce their forces with it.
//
// Ownership: everything here works on views (arrays of non-owning pointers). Forces that leave a
// view are never deleted: the array of all forces the caller made owns them.
#include <vector>

class CForce;

using CForceView = std::vector<CForce*>;

namespace governing {

// The number of extremes each limit state contributes before repeats are removed.
constexpr int kCriteria = 14;
// Two forces at x/L (or stations) closer than this are at the same place.
constexpr double kSamePlace = 1e-5;

// Appends to `target` the holders of the fourteen extremes among the forces of `limitState` in
// `source`, in this order: min N, max N, min Mx, max Mx, min My', max My', min V0, max V0, min V2',
// max V2', max |T|, max M, min e, max e (N = c1, Mx = c3, My' = -c5, V0 = c0, V2' = -c2, T = c4,
// M = sqrt(Mx² + My'²), e = M / N, 0.0 when N is exactly 0.0). A later force takes an extreme only
// when strictly beyond it, so on ties the earliest stays; a force appears once per extreme it
// holds. Nothing is appended when the limit state has no force. Null entries are passed over.
// 0 when `source` is missing or empty, else 1.
int AppendGoverning(int limitState, const CForceView* source, CForceView* target);

// Removes, behind each entry, every later entry with the same element number, the same
// load-combination number and an x/L within kSamePlace: the first occurrence stays. Result code
// and limit state are not compared. The walk behind an entry stops at a null entry.
void RemoveRepeats(CForceView* forces);

// Replaces `forces` by the governing forces of limit state 1, then 2, then 3, each list without
// repeats. Forces of any other limit state drop out.
void ReduceToGoverning(CForceView* forces);

}  // namespace governing
