#pragma once
// Regions of a section in whole millimetres, for the sums that count only the bars and cables
// inside a sub-area or a polygon. Coordinates (m) are truncated to whole millimetres, as the
// platform's regions take them, and a point on the region's right or upper-y edge lies outside it
// (the platform's rule). A coordinate beyond the range of an int makes no region.
#include <vector>

#include "platform/DrawRegion.h"

class CSectPoint;
class CSubArea;
class CWorkSection;

namespace design {

// The polygon of the points with the winding rule; false when it cannot be made.
bool MillimetreRegion(const std::vector<const CSectPoint*>& points, vx::CRgn& region);
// The polygon of the sub-area's corners looked up in the work section; false when a corner names
// no section point or the region cannot be made.
bool SubAreaRegion(const CWorkSection& ws, const CSubArea& area, vx::CRgn& region);
// Whether the point (m) lies in the region at its whole-millimetre position.
bool InRegion(const vx::CRgn& region, double x, double y);

}  // namespace design
