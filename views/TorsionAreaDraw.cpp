// A torsion area in a section view: a diagonal hatch over its cell, its outline (the outer surface
// and, for a box, the inner one) and the corner letters A to H. The letters stand outside the
// outer corners and inside the inner ones of a box whose corner A is top left. A selected area is
// red and always outlined; entries whose point is missing or lies outside the int range of the
// device are left out.
#include <vector>

#include "design/TorsionArea.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "platform/DrawDC.h"
#include "views/DesignDrawAtt.h"
#include "views/SectionItemDrawSupport.h"

namespace {

constexpr int kCornerE = 5;  // first corner of the inner surface
constexpr int kCornerF = 6;

// Corner codes 1 to 8 (A to H) with the alignment that puts the letter beside its corner.
struct CornerLetter {
    const char* text;
    unsigned align;
};
const CornerLetter kCornerLetters[8] = {
    {"A", vx::TA_RIGHT | vx::TA_BOTTOM}, {"B", vx::TA_RIGHT | vx::TA_TOP}, {"C", vx::TA_LEFT | vx::TA_TOP},
    {"D", vx::TA_LEFT | vx::TA_BOTTOM},  {"E", vx::TA_LEFT | vx::TA_TOP},  {"F", vx::TA_RIGHT | vx::TA_TOP},
    {"G", vx::TA_RIGHT | vx::TA_BOTTOM}, {"H", vx::TA_LEFT | vx::TA_BOTTOM},
};

}  // namespace

void CTorsionArea::DrawMe(vx::CDC* dc, int show, CWorkSection* work, CDesignDrawAtt* att)
{
    CWorkSection* section = work ? work : m_WorkSection;
    double ratio = att ? att->GetRatio() : 0.0;
    if (section) {
        att = section->GetDrawAttPtr();
        ratio = section->GetRatio();
    }
    if (!dc || !att || m_Points.empty())
        return;
    if (!show && !m_Selected)
        return;
    const double k = ratio * att->GetScaling() * itemdraw::MapFactor(att);
    const int height = itemdraw::LabelHeight(dc, att->GetDrawExt(), att->GetScaling(), att->GetZoomTorsionArea(),
                                             45.0, att->GetTorsionAreaFac());
    const vx::COLORREF colour = m_Selected ? vx::RGB(255, 50, 50) : vx::RGB(0, 0, 0);

    const vx::CFont oldFont = dc->SelectObject(itemdraw::LabelFont(height));
    const int oldBkMode = dc->SetBkMode(vx::TRANSPARENT);
    const unsigned oldAlign = dc->SetTextAlign(vx::TA_CENTER | vx::TA_BOTTOM);
    const vx::CPen oldPen = dc->SelectObject(vx::CPen(vx::PS_SOLID, 1, colour));

    const itemdraw::DevicePoints device = itemdraw::ToDevicePoints(m_Points.size(), k, [&](size_t i) -> const CSectPoint* {
        return GetPointNo(static_cast<int>(m_Points[i][2]), m_Points[i][0]);
    });
    const std::vector<vx::CPoint>& at = device.at;
    const std::vector<bool>& found = device.found;
    if (show)
        itemdraw::FillHatched(dc, device, vx::HS_BDIAGONAL, colour);

    auto letter = [&](size_t i) {
        const int code = static_cast<int>(m_Points[i][1]);
        if (!show || code < 1 || code > 8)
            return;
        dc->SetTextAlign(kCornerLetters[code - 1].align);
        dc->TextOut(at[i].x, at[i].y, kCornerLetters[code - 1].text);
    };
    // The walk: the first E of a box starts the inner surface with a pen move; once F is passed
    // the last E closes it with a line.
    size_t first = at.size();
    bool passedF = false;
    for (size_t i = 0; i < at.size(); ++i) {
        if (!found[i])
            continue;
        const int code = static_cast<int>(m_Points[i][1]);
        if (first == at.size()) {
            first = i;
            dc->MoveTo(at[i]);
        } else if (code == kCornerE && !passedF) {
            dc->MoveTo(at[i]);
        } else {
            dc->LineTo(at[i]);
        }
        if (code == kCornerF)
            passedF = true;
        letter(i);
    }
    // A solid area closes back to its first point; both rings of a box already end where they
    // began.
    if (first < at.size() && m_AreaType == kSolid) {
        dc->LineTo(at[first]);
        letter(first);
    }

    dc->SelectObject(oldPen);
    dc->SetTextAlign(oldAlign);
    dc->SetBkMode(oldBkMode);
    dc->SelectObject(oldFont);
}
