// A sub-area in a section view: its outline, and on request a hatch that shows the direction its
// shear runs in (horizontal lines for beams, webs and walls, vertical for columns, flanges and
// plates), the corner letters A to D and its type's name at its centroid. A selected sub-area is
// red. Points and texts whose device position lies outside the int range (a centroid never
// computed is 1e100) are left out.
#include <string>
#include <vector>

#include "design/SubArea.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "platform/DrawDC.h"
#include "platform/StringTable.h"
#include "views/DesignDrawAtt.h"
#include "views/SectionItemDrawSupport.h"

namespace {

constexpr int kTypeNameText = 35116;  // + type: "BEAM", "COLUMN", "FLANGE", "WEB", "WALL", "PLATE"

int HatchOfType(int type)
{
    return (type == CSubArea::kColumn || type == CSubArea::kFlange || type == CSubArea::kPlate) ? vx::HS_VERTICAL
                                                                                                  : vx::HS_HORIZONTAL;
}

const char* CornerLetter(int flag)
{
    switch (flag) {
    case 1: return "A";
    case 2: return "B";
    case 3: return "C";
    case 4: return "D";
    default: return nullptr;
    }
}

}  // namespace

void CSubArea::DrawMe(vx::CDC* dc, int show, CDesignDrawAtt* att)
{
    double ratio = att ? att->GetRatio() : 0.0;
    if (m_WorkSection) {
        att = m_WorkSection->GetDrawAttPtr();
        ratio = m_WorkSection->GetRatio();
    }
    if (!dc || !att || m_Points.empty())
        return;
    if (!show && !m_Selected)
        return;
    const double k = ratio * att->GetScaling() * itemdraw::MapFactor(att);
    const int height = itemdraw::LabelHeight(dc, att->GetDrawExt(), att->GetScaling(), att->GetZoomSubArea(), 45.0,
                                             att->GetSubAreaFac());
    const vx::COLORREF colour = m_Selected ? vx::RGB(255, 50, 50) : vx::RGB(0, 0, 0);

    const vx::CFont oldFont = dc->SelectObject(itemdraw::LabelFont(height));
    const int oldBkMode = dc->SetBkMode(vx::TRANSPARENT);
    const unsigned oldAlign = dc->SetTextAlign(vx::TA_CENTER | vx::TA_BOTTOM);
    const vx::CPen oldPen = dc->SelectObject(vx::CPen(vx::PS_SOLID, 1, colour));
    const vx::CBrush oldBrush = dc->SelectObject(vx::CBrush(HatchOfType(m_Type), colour));

    // The device point of each entry; entries whose point is missing or out of range have none.
    const itemdraw::DevicePoints device = itemdraw::ToDevicePoints(m_Points.size(), k, [&](size_t i) -> const CSectPoint* {
        return GetPointNo(static_cast<int>(m_Points[i][2]), m_Points[i][0]);
    });
    const std::vector<vx::CPoint>& at = device.at;
    const std::vector<bool>& found = device.found;
    if (show)
        itemdraw::FillHatched(dc, device, HatchOfType(m_Type), colour);

    // The outline, closed back to its first point; corner letters are written where the walk
    // passes a corner, the first point at the start and again at the close.
    auto letter = [&](size_t i) {
        const char* text = CornerLetter(static_cast<int>(m_Points[i][1]));
        if (!show || !text || !found[i])
            return;
        const int flag = static_cast<int>(m_Points[i][1]);
        dc->SetTextAlign(vx::TA_CENTER | ((flag == 1 || flag == 4) ? vx::TA_BOTTOM : vx::TA_TOP));
        dc->TextOut(at[i].x, at[i].y, text);
    };
    size_t first = at.size();
    for (size_t i = 0; i < at.size(); ++i) {
        if (!found[i])
            continue;
        if (first == at.size()) {
            first = i;
            dc->MoveTo(at[i]);
        } else {
            dc->LineTo(at[i]);
        }
        letter(i);
    }
    if (first < at.size()) {
        dc->LineTo(at[first]);
        letter(first);
    }

    if (show && m_Type >= 0 && m_Type <= 5) {
        vx::CPoint centre;
        if (itemdraw::ToDevice(m_CoG[0] * 10000.0 * k, m_CoG[1] * 10000.0 * k, centre)) {
            dc->SetBkMode(vx::OPAQUE);
            dc->SetTextAlign(vx::TA_CENTER | vx::TA_BOTTOM);
            dc->TextOut(centre.x, centre.y, vx::LoadLibraryString(kTypeNameText + m_Type));
        }
    }
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
    dc->SetTextAlign(oldAlign);
    dc->SetBkMode(oldBkMode);
    dc->SelectObject(oldFont);
}
