// A face of the shaded frame view on the device: filled in its tint of the grey tone, outlined
// in black.
#include <cmath>
#include <vector>

#include "model/FrameDrawAtt.h"
#include "model/Surface.h"
#include "platform/DrawDC.h"
#include "platform/DrawRegion.h"

namespace {

// A tint component: truncated toward zero, then its low byte.
int Byte(double v) { return static_cast<int>(std::trunc(v)) & 0xff; }

}  // namespace

void CSurface::DrawMe(vx::CDC* dc, CFrameDrawAtt* att) const {
    if (!dc || !att || m_Hidden) return;
    const double f = att->GetScaling() * att->GetRatio();
    const vx::CPen oldPen = dc->SelectObject(vx::CPen(vx::PS_SOLID, 1, vx::RGB(0, 0, 0)));
    std::vector<vx::CPoint> pts;
    pts.reserve(m_Coord.size());
    for (const auto& p : m_Coord) pts.push_back({vx::TruncToInt(f * p[0]), vx::TruncToInt(f * p[1])});

    const double g = m_GrayTone;
    bool fill = true;
    vx::COLORREF color = 0;
    switch (m_Color) {
    case -1: color = vx::RGB(Byte(0.89 * g), Byte(0.89 * g), Byte(0.66 * g)); break;
    case 0: color = vx::RGB(Byte(g), Byte(g), Byte(g)); break;
    case 1: color = vx::RGB(Byte(1.1 * g), Byte(0.5 * g), Byte(0.5 * g)); break;
    default: fill = false; break;
    }
    if (fill && pts.size() >= 3) {
        vx::CRgn region;
        if (region.CreatePolygonRgn(pts.data(), static_cast<int>(pts.size()), vx::WINDING))
            dc->FillRgn(region, vx::CBrush(color));
    }
    if (m_Contour == 1 && !pts.empty()) {
        // Open at the end: an end face's outline repeats its first point.
        dc->MoveTo(pts[0]);
        for (size_t i = 1; i < pts.size(); ++i) dc->LineTo(pts[i]);
    } else if (m_Contour == 2 && pts.size() >= 4) {
        dc->MoveTo(pts[0]);
        dc->LineTo(pts[1]);
        dc->MoveTo(pts[2]);
        dc->LineTo(pts[3]);
    }
    dc->SelectObject(oldPen);
}
