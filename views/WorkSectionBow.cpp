// The bows of a work section drawing: an arc of the outline through a radius point and a stirrup's
// bend. Both use the device's elliptic arc over the square about the bow's centre, scaled by
// f = 10000 x Ratio x Scaling; each value is truncated toward zero on its own.
#include <cmath>

#include "design/ReinfPoint.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "platform/DrawDC.h"
#include "views/DesignDrawAtt.h"

namespace {

void DrawArc(vx::CDC* dc, double f, double r, double cx, double cy, double x1, double y1, double x2, double y2)
{
    const double R = std::fabs(r);
    dc->Arc(vx::TruncToInt((cx - R) * f), vx::TruncToInt((cy + R) * f), vx::TruncToInt((cx + R) * f),
            vx::TruncToInt((cy - R) * f), vx::TruncToInt(x1 * f), vx::TruncToInt(y1 * f), vx::TruncToInt(x2 * f),
            vx::TruncToInt(y2 * f));
}

}  // namespace

void CWorkSection::DrawBow(vx::CDC* dc, CSectPoint* point)
{
    if (!dc || !point || !m_DrawAtt)
        return;
    // The outputs stay untouched when the point has no bow: a zero radius then draws nothing.
    double r = 0.0, cx = 0.0, cy = 0.0, x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    CalculateBow(point, &r, &cx, &cy, &x1, &y1, &x2, &y2);
    if (r == 0.0)
        return;
    DrawArc(dc, 10000.0 * m_Ratio * m_DrawAtt->GetScaling(), r, cx, cy, x1, y1, x2, y2);
}

void CWorkSection::DrawBow(vx::CDC* dc, CReinfPoint* arc, CReinfPoint* start, CReinfPoint* end)
{
    if (!dc || !arc || !start || !end || !m_DrawAtt)
        return;
    const double f = 10000.0 * m_Ratio * m_DrawAtt->GetScaling();
    double r = 0.0, cx = 0.0, cy = 0.0, x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    if (CalculateBow(arc, start, end, &r, &cx, &cy, &x1, &y1, &x2, &y2) == 3) {
        DrawArc(dc, f, r, cx, cy, x1, y1, x2, y2);
        return;
    }
    // No arc of that radius spans the chord: the bend is drawn straight, and the pen goes back to
    // where it stood so that the caller's walk is not disturbed.
    const vx::CPoint at = dc->GetCurrentPosition();
    dc->MoveTo(vx::TruncToInt(start->GetX() * f), vx::TruncToInt(start->GetY() * f));
    dc->LineTo(vx::TruncToInt(end->GetX() * f), vx::TruncToInt(end->GetY() * f));
    dc->MoveTo(at);
}
