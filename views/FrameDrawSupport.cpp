/*
 * Supplies the quantities that symbol and label drawing share: scale factors, view points, arrow
 * end points, fonts and text heights. GetFrameDrawValues has to fill the values first, since
 * ToViewPoint and DrawArrowView multiply by the ratio and scaling kept there. The two height
 * functions read the settings directly instead.
 */
#include "views/FrameDrawSupport.h"

#include <algorithm>

#include "analysis/Frame.h"
#include "model/FrameDrawAtt.h"

bool GetFrameDrawValues(CFrameDrawAtt* att, CFrame* frame, FrameDrawValues& v)
{
    if (!frame) return false;
    v.att = att ? att : frame->GetFrameDrawAtt();
    v.S = v.att->GetScaling();
    v.R = frame->GetRatio();
    v.D = frame->GetDrawExt();
    v.E = std::min(v.D, 1545.0);
    v.M = v.att->GetMapModeScaling(0);
    // Whole-number division, as both are int: M = 100000 gives 10, M = 10000 gives 1.
    v.k = v.M / 10000;
    return true;
}

void ToViewPoint(const CFrame* frame, const FrameDrawValues& v, double p[3])
{
    frame->CalcRotViewCoord(p);
    for (int i = 0; i < 3; ++i) p[i] *= v.R * v.S;
}

void DrawArrowView(CFrame* frame, vx::CDC* dc, CFrameDrawAtt* att, const FrameDrawValues& v, int style, double p[3],
                   double t[3])
{
    // Measured before DrawArrow, which receives p and t as writable arrays; the limit below is a
    // squared length, so it means 1e-5 in model units.
    const double d[3] = {t[0] - p[0], t[1] - p[1], t[2] - p[2]};
    const bool drawable = d[0] * d[0] + d[1] * d[1] + d[2] * d[2] > 1e-10;
    frame->DrawArrow(dc, att, style, p, t);
    if (!drawable) {
        ToViewPoint(frame, v, p);
        ToViewPoint(frame, v, t);
    }
}

double DeviceTextFactor(const vx::CDC* dc)
{
    return dc->GetDeviceCaps(vx::TECHNOLOGY) == vx::DT_RASDISPLAY ? 1.0 : 0.6;
}

vx::CFont FrameLabelFont(double height)
{
    vx::CFont font;
    font.CreateFont(vx::TruncToInt(height), 0, 0, 0, vx::FW_NORMAL, false, false, false, 0, 0, 0, 0, vx::FF_SWISS,
                    "Swiss");
    return font;
}

namespace {
// Texts stop growing beyond this drawing extent, and never shrink below 40 units.
constexpr double kTextExtentCap = 1545.0;
constexpr double kTextFloor = 40.0;
}  // namespace

double ResultLabelHeight(const vx::CDC* dc, const CFrameDrawAtt& att, double drawExt, bool zoom, double factor) {
    const double basis = std::min(drawExt, kTextExtentCap);
    const double h0 = zoom ? basis * att.GetScaling() / 40.0 : basis / 40.0;
    const double m = att.GetMapModeScaling(0) / 10000.0;
    return m * std::max(h0, kTextFloor) * factor * DeviceTextFactor(dc);
}

double LoadTextHeight(const vx::CDC* dc, const CFrameDrawAtt& att, double drawExt) {
    const double basis = std::min(drawExt, kTextExtentCap);
    const double M = att.GetMapModeScaling(0);
    // With extent 2000, no zoom and M = 100000 this is 1545 * 100000 / 400000 = 386.25, while M =
    // 10000 gives 38.625, which the floor lifts to 40.
    const double h0 = att.GetZoomLoad() ? basis * att.GetScaling() * M / 400000.0 : M * basis / 400000.0;
    return std::max(h0, kTextFloor) * att.GetLoadTextFac() * DeviceTextFactor(dc);
}
