// Stirrups in section views: the bar along its drawn path (the path with its bends and ends), each
// bend as a circular arc, with the bar's own width at the drawing's scale; then a red dot at every
// selected path point and a black dot at the outline point it refers to.
//
// Drawing units: view coordinates (m times 10000) times k, truncated; k = ratio x scaling, the
// work section's ratio in its own view, the settings' in a key section. The pen found on entry is
// selected again on every way out.
#include <cmath>

#include "design/ReinfPoint.h"
#include "design/ShearReinf.h"
#include "geometry/KeySection.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "platform/DrawDC.h"
#include "views/DesignDrawAtt.h"

namespace {

vx::COLORREF StirrupColor(int color)
{
    switch (color) {
    case 0: return vx::RGB(100, 100, 100);
    case 1: return vx::RGB(255, 50, 50);
    case 2: return vx::RGB(50, 255, 50);
    case 3: return vx::RGB(50, 50, 255);
    default: return vx::RGB(0, 0, 0);
    }
}

// Draws one bend from `start` to `end` with the radius of `arc`; the section in hand draws it.
using BendDrawer = void (*)(vx::CDC* dc, void* owner, double k, CReinfPoint* arc, CReinfPoint* start,
                            CReinfPoint* end);

void WorkBend(vx::CDC* dc, void* owner, double, CReinfPoint* arc, CReinfPoint* start, CReinfPoint* end)
{
    static_cast<CWorkSection*>(owner)->DrawBow(dc, arc, start, end);
}

void KeyBend(vx::CDC* dc, void* owner, double k, CReinfPoint* arc, CReinfPoint* start, CReinfPoint* end)
{
    double r = 0.0, cx = 0.0, cy = 0.0, x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    const double f = 10000.0 * k;
    if (static_cast<CKeySection*>(owner)->CalculateBow(arc, start, end, r, cx, cy, x1, y1, x2, y2) == 3) {
        const double R = std::fabs(r);
        dc->Arc(vx::TruncToInt((cx - R) * f), vx::TruncToInt((cy + R) * f), vx::TruncToInt((cx + R) * f),
                vx::TruncToInt((cy - R) * f), vx::TruncToInt(x1 * f), vx::TruncToInt(y1 * f), vx::TruncToInt(x2 * f),
                vx::TruncToInt(y2 * f));
        return;
    }
    // No arc of that radius spans the chord: the bend is drawn straight.
    dc->MoveTo(vx::TruncToInt(start->GetX() * f), vx::TruncToInt(start->GetY() * f));
    dc->LineTo(vx::TruncToInt(end->GetX() * f), vx::TruncToInt(end->GetY() * f));
}

// The path walk shared by both views. Returns false when two radius points follow each other:
// the walk stops there and the selection marks are left out.
bool DrawPath(vx::CDC* dc, const CShearReinf::PointList& path, double k, BendDrawer bend, void* owner)
{
    auto at = [k](const CReinfPoint* p) {
        return vx::CPoint(vx::TruncToInt(p->GetViewX() * k), vx::TruncToInt(p->GetViewY() * k));
    };
    dc->MoveTo(at(path.front().get()));
    for (size_t i = 1; i < path.size(); ++i) {
        CReinfPoint* q = path[i].get();
        if (q->IsRadius()) {
            if (i + 1 >= path.size())
                break;
            CReinfPoint* e = path[i + 1].get();
            if (e->IsRadius())
                return false;
            bend(dc, owner, k, q, path[i - 1].get(), e);
            dc->MoveTo(at(e));
            ++i;
        } else {
            dc->LineTo(at(q));
        }
    }
    return true;
}

void DrawSelectionMarks(vx::CDC* dc, const CShearReinf::PointList& points, double k)
{
    const vx::CPen red(vx::PS_SOLID, 20, vx::RGB(255, 0, 0));
    const vx::CPen black(vx::PS_SOLID, 20, vx::RGB(0, 0, 0));
    for (const auto& p : points) {
        if (!p || !p->GetSelected())
            continue;
        dc->SelectObject(red);
        const vx::CPoint at(vx::TruncToInt(p->GetViewX() * k), vx::TruncToInt(p->GetViewY() * k));
        dc->MoveTo(at);
        dc->LineTo(at);
        if (const CSectPoint* ref = p->GetRefPoint1Ptr()) {
            dc->SelectObject(black);
            const vx::CPoint r(vx::TruncToInt(ref->GetViewX() * k), vx::TruncToInt(ref->GetViewY() * k));
            dc->MoveTo(r);
            dc->LineTo(r);
        }
    }
}

void DrawStirrup(vx::CDC* dc, CShearReinf& s, double k, BendDrawer bend, void* owner)
{
    const auto& path = *s.GetDrawPointList();
    for (const auto& p : path)
        if (!p)
            return;
    const vx::CPen pen(vx::PS_SOLID, vx::TruncToInt(10.0 * s.GetDiameter() * k), StirrupColor(s.GetColor()));
    const vx::CPen oldPen = dc->SelectObject(pen);
    if (DrawPath(dc, path, k, bend, owner))
        DrawSelectionMarks(dc, *s.GetReinfPointList(), k);
    dc->SelectObject(oldPen);
}

}  // namespace

void CShearReinf::DrawMe(vx::CDC* dc, CWorkSection* section)
{
    if (!dc || !section || !section->GetDrawAttPtr() || m_ReinfPointList.empty() || m_DrawPointList.empty())
        return;
    DrawStirrup(dc, *this, section->GetRatio() * section->GetDrawAttPtr()->GetScaling(), WorkBend, section);
}

void CShearReinf::DrawMe2(vx::CDC* dc, CDesignDrawAtt* att)
{
    if (!dc || !att || !m_KeySection || !att->GetShowPrest() || m_ReinfPointList.empty() || m_DrawPointList.empty())
        return;
    DrawStirrup(dc, *this, att->GetRatio() * att->GetScaling(), KeyBend, m_KeySection);
}
