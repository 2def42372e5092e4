// Prestress groups in section views. A group given by its number of cables (Description 1) is
// drawn cable by cable: the duct as a white circle, the steel as a filled circle over it, with the
// group and cable numbers and the steel area. A group given by area and spacing (Description 2) is
// one thick line through its cables with one pair of labels, set square to the line between
// cables 1 and 2 at their midpoint. In a work-section view a selected group also shows its face.
//
// Drawing units: positions in m times 10000 and diameters in mm times 10 (0.1 mm), times
// k = ratio x scaling x map factor, truncated. The work-section group drawing leaves the map
// factor out of its line and labels. Each drawing puts back what it selected.
#include <cmath>
#include <string>

#include "design/PrestGroup.h"
#include "section_design/WorkSection.h"
#include "platform/DrawDC.h"
#include "platform/Format.h"
#include "platform/MathConst.h"
#include "views/DesignDrawAtt.h"
#include "views/SectionItemDrawSupport.h"

namespace {

constexpr vx::COLORREF kSelected = vx::RGB(255, 0, 0);
constexpr vx::COLORREF kExternal = vx::RGB(100, 200, 100);
constexpr vx::COLORREF kBlack = vx::RGB(0, 0, 0);
// The thinnest line of a Description 2 group stands for a duct of this radius, mm.
constexpr double kMinLineRadius = 30.0;

const CPrest* CableNo(const std::vector<std::unique_ptr<CPrest>>& cables, int no)
{
    for (const auto& c : cables)
        if (c && c->GetNo() == no)
            return c.get();
    return nullptr;
}

bool AnySelected(const CPrestGroup& g)
{
    if (g.GetSelected())
        return true;
    for (const auto& c : *g.GetPrestList())
        if (c && c->GetSelected())
            return true;
    return false;
}

// What differs between the key-section and the work-section drawing of a group.
struct GroupView {
    CWorkSection* section;  // null in a key section
    CDesignDrawAtt* att;
    double ratio;
    int lineMapFactor;  // map factor of the Description 2 line and labels
};

void DrawGroup(vx::CDC* dc, CPrestGroup& g, const GroupView& v)
{
    CDesignDrawAtt* att = v.att;
    const double scaling = att->GetScaling();
    const int numberHeight = itemdraw::LabelHeight(dc, att->GetDrawExt(), scaling, att->GetZoomPrestNo(), 40.0,
                                                   att->GetPrestNoFac());
    const int areaHeight = itemdraw::LabelHeight(dc, att->GetDrawExt(), scaling, att->GetZoomPrestArea(), 40.0,
                                                 att->GetPrestAreaFac());
    vx::CFont numberFont = itemdraw::LabelFont(numberHeight);
    vx::CFont areaFont = itemdraw::LabelFont(areaHeight);

    const vx::CFont oldFont = dc->SelectObject(numberFont);
    const int oldBkMode = dc->SetBkMode(vx::TRANSPARENT);
    const unsigned oldAlign = dc->SetTextAlign(vx::TA_CENTER | vx::TA_BASELINE);
    const vx::CBrush oldBrush = dc->SelectObject(vx::CBrush(kSelected));
    const vx::CPen oldPen = dc->SelectObject(vx::CPen(vx::PS_SOLID, 5, kSelected));

    auto& cables = *g.GetPrestList();
    if (g.GetDescription() == 1) {
        for (auto& c : cables)
            if (c)
                c->DrawMe(dc, v.section, &g, &numberFont, &areaFont, v.section ? nullptr : att);
    } else if (g.GetDescription() == 2 && cables.front()) {
        const double duct = cables.front()->GetDuctDiameter() / 2;
        const double r = duct > kMinLineRadius ? duct : kMinLineRadius;
        const double k = v.ratio * scaling * v.lineMapFactor;
        const bool selected = AnySelected(g);
        // The work-section view shows no external groups apart.
        const vx::COLORREF colour = selected ? kSelected : (g.GetExternal() && !v.section) ? kExternal : kBlack;
        dc->SelectObject(vx::CPen(vx::PS_SOLID, vx::TruncToInt(r * 10.0 * k), colour));
        bool first = true;
        for (const auto& c : cables) {
            if (!c)
                continue;
            const int x = vx::TruncToInt(c->GetX() * 10000.0 * k), y = vx::TruncToInt(c->GetY() * 10000.0 * k);
            if (first)
                dc->MoveTo(x, y);
            else
                dc->LineTo(x, y);
            first = false;
        }
        const CPrest* c1 = CableNo(cables, 1);
        const CPrest* c2 = CableNo(cables, 2);
        if (c1 && c2) {
            double theta = std::atan2(c2->GetY() - c1->GetY(), c2->GetX() - c1->GetX()) * 180.0 / vx::kPi;
            if (theta > 90.0)
                theta -= 180.0;
            else if (theta < -90.0)
                theta += 180.0;
            const double t = theta * vx::kPi / 180.0;
            const double dx = std::sin(t) * 10.0 * r * v.lineMapFactor / 2, dy = std::cos(t) * 10.0 * r * v.lineMapFactor / 2;
            int a = static_cast<int>(theta * 10.0);
            if (a < 0)
                a += 3600;
            const double Mx = (c1->GetX() + c2->GetX()) / 2 * 10000.0, My = (c1->GetY() + c2->GetY()) / 2 * 10000.0;
            if (att->GetShowPrestNo()) {
                const vx::CFont f = itemdraw::LabelFont(numberHeight, -a, a);
                dc->SelectObject(f);
                dc->SetTextAlign(vx::TA_CENTER | vx::TA_BOTTOM);
                dc->TextOut(vx::TruncToInt((Mx - dx) * k), vx::TruncToInt((My + dy) * k),
                            vx::Format("%i, %i", g.GetNo(), c2->GetNo()));
            }
            if (att->GetShowPrestArea()) {
                const vx::CFont f = itemdraw::LabelFont(areaHeight, -a, a);
                dc->SelectObject(f);
                dc->SetTextAlign(vx::TA_CENTER | vx::TA_TOP);
                dc->TextOut(vx::TruncToInt((Mx + dx) * k), vx::TruncToInt((My - dy) * k),
                            vx::Format("A = %.0lf mm2", g.GetPrestArea()));
            }
        }
    }
    if (v.section && AnySelected(g)) {
        dc->SelectObject(vx::CPen(vx::PS_SOLID, 5, kSelected));
        const double kv = v.ratio * scaling;
        if (g.GetType() == 1)
            itemdraw::DrawSectionFace(dc, v.section, g.GetPointNo1(), g.GetPointNo2(), kv);
        else if (g.GetType() == 3)
            itemdraw::DrawFaceCircle(dc, v.section, g.GetFaceConnection(), true, kv);
    }
    dc->SetTextAlign(oldAlign);
    dc->SetBkMode(oldBkMode);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldFont);
}

}  // namespace

void CPrest::DrawMe(vx::CDC* dc, CWorkSection* section, CPrestGroup* group, vx::CFont* numberFont, vx::CFont* areaFont,
                    CDesignDrawAtt* att)
{
    if (!dc || !group || (!section && !att))
        return;
    if (!att)
        att = section->GetDrawAttPtr();
    if (!att)
        return;
    const int F = itemdraw::MapFactor(att);
    const double k = (section ? section->GetRatio() : att->GetRatio()) * att->GetScaling() * F;
    const double x = m_X * 10000.0, y = m_Y * 10000.0;
    double d = m_Diameter * 10.0, dd = m_DuctDiameter * 10.0;
    // On a screen a cable stays visible however small the drawing is; paper shows it true to size.
    if (itemdraw::DeviceFactor(dc) == 1.0) {
        const double least = att->GetDrawExt() * F / 500.0;
        if (d < least)
            d = least;
        if (dd < least)
            dd = least;
    }
    const vx::CBrush oldBrush = dc->SelectStockBrush(vx::WHITE_BRUSH);
    const vx::CPen oldPen = dc->SelectStockPen(vx::BLACK_PEN);
    const vx::CFont oldFont(dc->GetCurrentFont());
    if (numberFont)
        dc->SelectObject(*numberFont);
    const unsigned oldAlign = dc->GetTextAlign();

    const bool selected = group->GetSelected() || m_Selected;
    if (selected)
        dc->SelectObject(vx::CPen(vx::PS_SOLID, 1, kSelected));
    else if (group->GetExternal())
        dc->SelectObject(vx::CPen(vx::PS_SOLID, 5, kExternal));
    dc->Ellipse(vx::TruncToInt((x - dd / 2) * k), vx::TruncToInt((y - dd / 2) * k), vx::TruncToInt((x + dd / 2) * k),
                vx::TruncToInt((y + dd / 2) * k));
    if (selected)
        dc->SelectObject(vx::CBrush(kSelected));
    else
        dc->SelectStockBrush(vx::BLACK_BRUSH);
    dc->Ellipse(vx::TruncToInt((x - d / 2) * k), vx::TruncToInt((y - d / 2) * k), vx::TruncToInt((x + d / 2) * k),
                vx::TruncToInt((y + d / 2) * k));

    if (att->GetShowPrestNo()) {
        dc->SetTextAlign(vx::TA_CENTER | vx::TA_BOTTOM);
        if (numberFont)
            dc->SelectObject(*numberFont);
        dc->TextOut(vx::TruncToInt(x * k), vx::TruncToInt((y + dd / 2) * k), vx::Format("%i, %i", group->GetNo(), m_No));
    }
    if (att->GetShowPrestArea()) {
        dc->SetTextAlign(vx::TA_LEFT | vx::TA_BASELINE);
        if (areaFont)
            dc->SelectObject(*areaFont);
        dc->TextOut(vx::TruncToInt((x + dd / 2) * k), vx::TruncToInt(y * k),
                    vx::Format("A = %.0lf mm2", m_Diameter * m_Diameter * vx::kPi / 4));
    }
    dc->SetTextAlign(oldAlign);
    dc->SelectObject(oldFont);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}

void CPrestGroup::DrawMe2(vx::CDC* dc, CDesignDrawAtt* att)
{
    if (!dc || !att || !att->GetShowPrest() || m_PrestList.empty())
        return;
    DrawGroup(dc, *this, {nullptr, att, att->GetRatio(), itemdraw::MapFactor(att)});
}

void CPrestGroup::DrawMe(vx::CDC* dc, CWorkSection* section)
{
    if (!dc || !section || !section->GetDrawAttPtr() || !section->GetDrawAttPtr()->GetShowPrest() ||
        m_PrestList.empty())
        return;
    DrawGroup(dc, *this, {section, section->GetDrawAttPtr(), section->GetRatio(), 1});
}
