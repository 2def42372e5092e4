// CParabolaPoint: a section point whose vertical offset along the reference line follows
// one of the road-design curves (cubic, power curve, straight-then-parabola, two
// parabolas, straight/parabola/end parabola) between two stations of its own.
//
// It adds no data to CSectPoint: the law is read from the point's Y parametric type
// (its kind and sign), its stations of points 1 and 2, deviation distance, L distance,
// vertical angle and Y factors. Owned like any section point by the list that holds it.
// CalculateDeltaY writes only delta Y; it never changes the law's data.
#pragma once

#include "geometry/SectPoint.h"

class CParabolaPoint : public CSectPoint {
public:
    CParabolaPoint() = default;
    CParabolaPoint(const CParabolaPoint&) = default;
    CParabolaPoint& operator=(const CParabolaPoint&) = default;
    ~CParabolaPoint() override = default;

    // Sets delta Y for station s (m) from the law, with y1 and y2 the vertical values
    // (m) that belong to stations 1 and 2. Returns 1 when delta Y was set or the kind
    // has no law, 0 when s lies outside a curve that is only defined up to station 2
    // or the curve's data are degenerate (a zero-length interval or a divisor of
    // zero); delta Y is then left unchanged.
    int CalculateDeltaY(double s, double y1, double y2);
};
