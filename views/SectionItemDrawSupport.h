#pragma once
// Shared steps of the section-item drawings (bars, cables, stirrups, sub-areas, bows): the device
// factor of label fonts, the map factor, the checked conversion of scaled coordinates to device
// units and the red face highlight of a selected group in a work-section view. Internal to the
// drawing code; nothing here changes model data.
#include <functional>
#include <string>
#include <vector>

#include "platform/DrawDC.h"

class CDesignDrawAtt;
class CSectPoint;
class CWorkSection;

namespace itemdraw {

// 1.0 on a raster display, 0.6 on printers and metafiles: labels are drawn smaller on paper.
double DeviceFactor(const vx::CDC* dc);
// Logical units per 0.1 mm of the attributes' mapping mode: 1 or 10 (whole-number division).
int MapFactor(const CDesignDrawAtt* att);
// The height of a label font: drawExt (times scaling when zoom is set) over divisor, at least
// 40, times the label's size factor and the device factor, truncated.
int LabelHeight(const vx::CDC* dc, double drawExt, double scaling, int zoom, double divisor, double fac);
// Face "Swiss", weight 400, Swiss family, with the given escapement and orientation (0.1°).
vx::CFont LabelFont(int height, int escapement = 0, int orientation = 0);
// A scaled coordinate truncated to a device unit; false for NaN and for values outside the int
// range (a position that was never computed, 1e100, must not reach the device).
bool ToDevice(double v, int& out);
// The same, when both coordinates of a point fit.
bool ToDevice(double x, double y, vx::CPoint& out);

// The device positions of a part's entries (sub-area or torsion-area outline): entry i's section
// point is pointOf(i), scaled by k; found[i] is false where it is missing or lies outside the int
// range of the device.
struct DevicePoints {
    std::vector<vx::CPoint> at;
    std::vector<bool> found;
};
DevicePoints ToDevicePoints(size_t count, double k, const std::function<const CSectPoint*(size_t)>& pointOf);
// The polygon through the found points, filled with the hatch `style` in `colour`; nothing with
// fewer than three.
void FillHatched(vx::CDC* dc, const DevicePoints& points, int style, vx::COLORREF colour);

// The face a selected group lies on, drawn with the pen selected: the section points from
// pointNo1 to pointNo2 of the work section (radius points give the bow through them), in view
// coordinates times k.
void DrawSectionFace(vx::CDC* dc, CWorkSection* section, double pointNo1, double pointNo2, double k);
// The circle about the section origin through the first section point (faceConnection 1) or the
// second (faceConnection 2; with secondOnlyOfTwo only when the list holds exactly two points), with
// no fill; nothing when its radius is 1e-5 m or less.
void DrawFaceCircle(vx::CDC* dc, CWorkSection* section, int faceConnection, bool secondOnlyOfTwo, double k);

}  // namespace itemdraw
