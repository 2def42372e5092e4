// Regions of a section in whole millimetres (see section_design/SectionRegion.h).
#include "section_design/SectionRegion.h"

#include <cmath>
#include <limits>

#include "design/SubArea.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"

namespace {

// A coordinate (m) in whole millimetres; false beyond the range of an int.
bool Millimetres(double metres, int& out) {
    // Truncation goes toward zero on both sides of the origin: 0.0127 m gives 12 and -0.0127 m
    // gives -12.
    const double mm = std::trunc(1000.0 * metres);
    // Written as a negated comparison so that NaN fails too; the cast below would be undefined for
    // it.
    if (!(std::fabs(mm) <= std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(mm);
    return true;
}

}  // namespace

namespace design {

// Corners are joined in the order given and must not be null; a coordinate out of range returns
// before the region is touched.
bool MillimetreRegion(const std::vector<const CSectPoint*>& points, vx::CRgn& region) {
    std::vector<vx::CPoint> mm(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        if (!Millimetres(points[i]->GetX(), mm[i].x) || !Millimetres(points[i]->GetY(), mm[i].y)) return false;
    return region.CreatePolygonRgn(mm.data(), static_cast<int>(mm.size()), vx::WINDING);
}

bool SubAreaRegion(const CWorkSection& ws, const CSubArea& area, vx::CRgn& region) {
    std::vector<const CSectPoint*> corners;
    for (const auto& entry : area.GetSectPointArray()) {
        const CSectPoint* p = ws.GetPointNo(entry[0]);
        // One unknown corner fails the whole area, since skipping it would give a different
        // polygon.
        if (!p) return false;
        corners.push_back(p);
    }
    return MillimetreRegion(corners, region);
}

bool InRegion(const vx::CRgn& region, double x, double y) {
    int mx = 0, my = 0;
    // An unconvertible coordinate counts as outside.
    return Millimetres(x, mx) && Millimetres(y, my) && region.PtInRegion(mx, my);
}

}  // namespace design
