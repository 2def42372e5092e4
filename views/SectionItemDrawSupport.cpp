// Shared steps of the section-item drawings; see views/SectionItemDrawSupport.h.
#include "views/SectionItemDrawSupport.h"

#include <algorithm>
#include <cmath>

#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "views/DesignDrawAtt.h"
#include "views/SectionDrawSupport.h"

namespace itemdraw {

double DeviceFactor(const vx::CDC* dc) { return IsRasterDisplay(dc) ? 1.0 : 0.6; }

// Without attributes the factor is 1. With them the division drops the remainder, so a scaling of
// 100000 gives 10.
int MapFactor(const CDesignDrawAtt* att) { return att ? att->GetMapModeScaling(0) / 10000 : 1; }

int LabelHeight(const vx::CDC* dc, double drawExt, double scaling, int zoom, double divisor, double fac)
{
    // The floor of 40 comes before the two factors, so a finished label can be smaller: at fac 1
    // the least height is 40 on a raster display but 24 on other devices.
    double h = (zoom ? drawExt * scaling : drawExt) / divisor;
    if (h < 40.0)
        h = 40.0;
    return vx::TruncToInt(h * fac * DeviceFactor(dc));
}

vx::CFont LabelFont(int height, int escapement, int orientation)
{
    vx::CFont font;
    font.CreateFont(height, 0, escapement, orientation, vx::FW_NORMAL, false, false, false, 0, 0, 0, 0, vx::FF_SWISS,
                    "Swiss");
    return font;
}

bool ToDevice(double v, int& out)
{
    // v == v fails only for NaN. The limits are one past each end of int because the cast drops
    // the fraction: 2147483647.9 still becomes 2147483647. Casting a value beyond them would be
    // undefined behaviour, so the test has to come first.
    if (!(v == v) || v >= 2147483648.0 || v <= -2147483649.0)
        return false;
    out = static_cast<int>(v);
    return true;
}

bool ToDevice(double x, double y, vx::CPoint& out)
{
    // Both halves go into locals first, so out keeps its old value when either coordinate fails.
    int ix = 0, iy = 0;
    if (!ToDevice(x, ix) || !ToDevice(y, iy))
        return false;
    out = vx::CPoint(ix, iy);
    return true;
}

DevicePoints ToDevicePoints(size_t count, double k, const std::function<const CSectPoint*(size_t)>& pointOf)
{
    // Both vectors keep one slot per entry, so index i still matches the caller's own list. A slot
    // that was not found holds a default point and must be skipped by its flag.
    DevicePoints d{std::vector<vx::CPoint>(count), std::vector<bool>(count, false)};
    for (size_t i = 0; i < count; ++i) {
        const CSectPoint* p = pointOf(i);
        d.found[i] = p && ToDevice(p->GetViewX() * k, p->GetViewY() * k, d.at[i]);
    }
    return d;
}

void FillHatched(vx::CDC* dc, const DevicePoints& points, int style, vx::COLORREF colour)
{
    std::vector<vx::CPoint> polygon;
    // Points not found are dropped and their neighbours joined directly, so a gap shortens the
    // polygon instead of pulling it to a default point.
    for (size_t i = 0; i < points.at.size(); ++i)
        if (points.found[i])
            polygon.push_back(points.at[i]);
    if (polygon.size() < 3)
        return;
    vx::CRgn region;
    region.CreatePolygonRgn(polygon.data(), static_cast<int>(polygon.size()), vx::WINDING);
    dc->FillRgn(region, vx::CBrush(style, colour));
}

void DrawSectionFace(vx::CDC* dc, CWorkSection* section, double pointNo1, double pointNo2, double k)
{
    if (!dc || !section)
        return;
    int posA = -1, posB = -1;
    if (!section->GetSectPointsInterval(pointNo1, pointNo2, posA, posB) || posA < 0 || posB < 0)
        return;
    const auto& points = *section->GetSectPointList();
    // The two positions may come back in either order; the walk always runs upward through the
    // list.
    const int first = std::min(posA, posB), last = std::max(posA, posB);
    const CSectPoint* from = nullptr;
    for (int i = first; i <= last && i < static_cast<int>(points.size()); ++i) {
        CSectPoint* p = points[static_cast<size_t>(i)].get();
        if (!p)
            continue;
        if (p->IsRadius()) {
            // The bow through the radius point replaces the chord of its two neighbours.
            if (from && i + 1 <= last) {
                // A bow needs a point before it and one after it inside the interval, so a radius
                // point at either end draws nothing. The bow's end point becomes the next start,
                // and the extra step of i keeps the loop from visiting it again.
                section->DrawBow(dc, p);
                from = points[static_cast<size_t>(i + 1)].get();
                ++i;
            }
            continue;
        }
        if (from) {
            dc->MoveTo(vx::TruncToInt(from->GetViewX() * k), vx::TruncToInt(from->GetViewY() * k));
            dc->LineTo(vx::TruncToInt(p->GetViewX() * k), vx::TruncToInt(p->GetViewY() * k));
        }
        from = p;
    }
}

void DrawFaceCircle(vx::CDC* dc, CWorkSection* section, int faceConnection, bool secondOnlyOfTwo, double k)
{
    if (!dc || !section)
        return;
    const auto& points = *section->GetSectPointList();
    const CSectPoint* p = nullptr;
    if (faceConnection == 1 && !points.empty())
        p = points[0].get();
    else if (faceConnection == 2 && points.size() >= 2 && (!secondOnlyOfTwo || points.size() == 2))
        p = points[1].get();
    if (!p)
        return;
    const double r = std::hypot(p->GetX(), p->GetY());
    // Written as a negated comparison so that a NaN radius also returns here.
    if (!(r > 1e-5))
        return;
    // Metres times 10000 are view units: a radius of 0.5 m with k = 1 gives an ellipse from -5000
    // to 5000 on both axes.
    const double v = r * 10000.0 * k;
    const vx::CBrush old = dc->SelectStockBrush(vx::NULL_BRUSH);
    dc->Ellipse(vx::TruncToInt(-v), vx::TruncToInt(v), vx::TruncToInt(v), vx::TruncToInt(-v));
    dc->SelectObject(old);
}

}  // namespace itemdraw
