// Area elements in the section view and in the frame view: the outline filled by colour code or
// material, then drawn as a polyline.
//
// Section view: a point's view coordinates (metres times 10000), each clipped to 32600 / scale so
// that no logical coordinate leaves the device's range, times scale * k (scale = ratio * scaling,
// k = map-mode scaling / 10000), truncated toward zero. A void is painted in the device's
// background colour so that it cuts a hole into what lies below it.
// Frame view: the projected points are already logical units (the projection applies the map-mode
// scaling), so they are scaled by ratio * scaling alone, as the outline polyline is; a void is not
// filled.
#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/AreaElem.h"
#include "views/DesignDrawAtt.h"
#include "model/FrameDrawAtt.h"
#include "views/SectionDrawSupport.h"

namespace {

int ClippedLogical(double view, double scale, double factor) {
    const double limit = kMaxLogical / scale;
    return vx::TruncToInt(std::clamp(view, -std::fabs(limit), std::fabs(limit)) * factor);
}

}  // namespace

void CAreaElem::DrawMe(vx::CDC* dc, CDesignDrawAtt* att) {
    if (!dc || !att) return;
    const double scale = att->GetRatio() * att->GetScaling();
    const int f = att->GetMapModeScaling(0) / 10000;
    const vx::COLORREF fill = IsVoid() ? dc->GetBkColor() : ElementFillColor2d(m_Color, m_MatType);
    const vx::CPen oldPen = dc->SelectObject(vx::CPen(vx::PS_SOLID, 3 * f, vx::RGB(0, 0, 0)));
    std::vector<vx::CPoint> pts;
    for (const auto& p : *m_PolyLine.GetConvSectPointList())
        pts.emplace_back(ClippedLogical(p->GetViewX(), scale, scale * f),
                         ClippedLogical(p->GetViewY(), scale, scale * f));
    FillPolygonRegion(dc, pts, fill);
    m_PolyLine.DrawMe(dc, att);
    dc->SelectObject(oldPen);
}

void CAreaElem::DrawMe3d(vx::CDC* dc, CFrameDrawAtt* att) {
    if (!dc || !att) return;
    const double scale = att->GetRatio() * att->GetScaling();
    const int f = att->GetMapModeScaling(0) / 10000;
    const vx::CPen oldPen = dc->SelectObject(vx::CPen(vx::PS_SOLID, 3 * f, vx::RGB(0, 0, 0)));
    if (!IsVoid()) {
        std::vector<vx::CPoint> pts;
        for (const auto& p : *m_PolyLine.GetConvSectPointList()) {
            double pt[3] = {p->GetXg(), p->GetYg(), p->GetZg()}, view[3];
            CPolyLine::CalcViewCoord(att, pt, view);
            pts.emplace_back(ClippedLogical(view[0], scale, scale), ClippedLogical(view[1], scale, scale));
        }
        // Steel areas are a shade darker in the frame view than steel panels.
        const vx::COLORREF fill =
            (m_Color == 0 && m_MatType == 2) ? vx::RGB(172, 78, 78) : ElementFillColor3d(m_Color, m_MatType);
        FillPolygonRegion(dc, pts, fill);
    }
    m_PolyLine.DrawMe3d(dc, att);
    dc->SelectObject(oldPen);
}
