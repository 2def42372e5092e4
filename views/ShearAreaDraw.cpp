// A shear area in a section view: the outline of its sub-area, and on request a hatch whose lines
// run in the area's shear direction (horizontal for x, vertical for y) and the label "Vx" or "Vy"
// at the sub-area's centroid. A selected area is red and always outlined. Points and the label
// whose device position is missing or outside the int range are left out.
#include <vector>

#include "design/ShearArea.h"
#include "design/SubArea.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "platform/DrawDC.h"
#include "views/DesignDrawAtt.h"
#include "views/SectionItemDrawSupport.h"

void CShearArea::DrawMe(vx::CDC* dc, int show, CWorkSection* work, CDesignDrawAtt* att)
{
    CWorkSection* section = work ? work : m_WorkSection;
    double ratio = att ? att->GetRatio() : 0.0;
    if (section) {
        att = section->GetDrawAttPtr();
        ratio = section->GetRatio();
    }
    CSubArea* sub = GetSubArea();
    if (!dc || !att || !sub || sub->GetSectPointArray().empty())
        return;
    if (!show && !m_Selected)
        return;
    const auto& list = sub->GetSectPointArray();
    const double k = ratio * att->GetScaling() * itemdraw::MapFactor(att);
    // The label keeps one size on every device: the drawing extent over 45, at least 40.
    double size = (att->GetZoomShearArea() ? att->GetDrawExt() * att->GetScaling() : att->GetDrawExt()) / 45.0;
    if (size < 40.0)
        size = 40.0;
    const vx::COLORREF line = m_Selected ? vx::RGB(255, 50, 50) : vx::RGB(0, 0, 0);
    const vx::COLORREF hatch = m_Selected ? vx::RGB(255, 50, 50) : vx::RGB(0, 0, 100);
    const bool alongX = GetShearDir() == 1;
    const vx::CBrush brush(alongX ? vx::HS_HORIZONTAL : vx::HS_VERTICAL, hatch);

    const vx::CFont oldFont = dc->SelectObject(itemdraw::LabelFont(vx::TruncToInt(size)));
    const vx::CPen oldPen = dc->SelectObject(vx::CPen(vx::PS_SOLID, 1, line));
    const vx::CBrush oldBrush = dc->SelectObject(brush);

    std::vector<vx::CPoint> polygon;
    for (const auto& e : list) {
        const CSectPoint* p = sub->GetPointNo(static_cast<int>(e[2]), e[0]);
        vx::CPoint at;
        if (p && itemdraw::ToDevice(p->GetViewX() * k, p->GetViewY() * k, at))
            polygon.push_back(at);
    }
    if (show && polygon.size() >= 3) {
        vx::CRgn region;
        region.CreatePolygonRgn(polygon.data(), static_cast<int>(polygon.size()), vx::WINDING);
        dc->FillRgn(region, brush);
    }
    if (!polygon.empty()) {
        dc->MoveTo(polygon.front());
        for (size_t i = 1; i < polygon.size(); ++i)
            dc->LineTo(polygon[i]);
        dc->LineTo(polygon.front());
    }
    vx::CPoint centre;
    if (show && itemdraw::ToDevice(sub->GetCoG(1) * 10000.0 * k, sub->GetCoG(2) * 10000.0 * k, centre)) {
        const int oldBkMode = dc->SetBkMode(vx::OPAQUE);
        const unsigned oldAlign = dc->SetTextAlign(vx::TA_CENTER | vx::TA_TOP);
        dc->TextOut(centre.x, centre.y, alongX ? "Vx" : "Vy");
        dc->SetTextAlign(oldAlign);
        dc->SetBkMode(oldBkMode);
    }

    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldFont);
}
