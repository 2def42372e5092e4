// Reinforcement groups in section views: each bundle's bars as small filled circles with the
// group and bundle numbers and the bar diameter, area reinforcement (and, in a key section, a group
// turned beyond 20 degrees) as one thick line through the bundle centres, and the face of a
// selected group of a work section in red.
//
// Drawing units: a position in m times 10000 (0.1 mm), times the ratio (the work section's, else
// the settings'), the settings' Scaling and the map factor, truncated. Each drawing puts back the
// pen, brush, font, text alignment and background mode it found.
#include <cmath>
#include <string>

#include "design/ReinfGroup.h"
#include "section_design/WorkSection.h"
#include "platform/DrawDC.h"
#include "platform/Format.h"
#include "platform/MathConst.h"
#include "views/DesignDrawAtt.h"
#include "views/SectionItemDrawSupport.h"

namespace {

constexpr vx::COLORREF kSelected = vx::RGB(255, 0, 0);
constexpr vx::COLORREF kAreaLine = vx::RGB(130, 130, 130);
// Beyond this turn (degrees, either way) a key section shows a group as a line, not as bars.
constexpr int kBarDirectionLimit = 20;

// Looks a bundle up by its number, not by its place in the list. The first match wins, empty
// entries are passed over, and null means that no bundle carries the number. The list keeps
// ownership of what is returned.
const CReinf* BundleNo(const CReinfGroup& g, int no)
{
    for (const auto& r : *g.GetReinfList())
        if (r && r->GetNo() == no)
            return r.get();
    return nullptr;
}

}  // namespace

// Draws one bundle. CReinfGroup::DrawMe passes att without a section for a key section, and the
// section without att for a work section, whose settings are then fetched here. With neither of
// them nothing is drawn.
void CReinf::DrawMe(vx::CDC* dc, CWorkSection* section, CReinfGroup* group, vx::CFont* numberFont, vx::CFont* diamFont,
                    CDesignDrawAtt* att)
{
    if (!dc || !group || (!att && !section))
        return;
    if (!att)
        att = section->GetDrawAttPtr();
    if (!att)
        return;
    const double ratio = section ? section->GetRatio() : att->GetRatio();
    const int F = itemdraw::MapFactor(att);
    const double k = ratio * att->GetScaling() * F;

    // Selecting the group colours all its bundles, while selecting a single bundle colours that
    // one alone.
    const bool selected = group->GetSelected() || m_Selected;
    const vx::CPen redPen(vx::PS_SOLID, 1, kSelected);
    const vx::CBrush redBrush(kSelected);
    const vx::CPen oldPen = selected ? dc->SelectObject(redPen) : dc->SelectStockPen(vx::BLACK_PEN);
    const vx::CBrush oldBrush = selected ? dc->SelectObject(redBrush) : dc->SelectStockBrush(vx::GRAY_BRUSH);
    // Kept before either label font is selected, so that the last step can put it back whichever
    // labels were drawn.
    const vx::CFont oldFont(dc->GetCurrentFont());
    if (numberFont)
        dc->SelectObject(*numberFont);
    const unsigned oldAlign = dc->GetTextAlign();

    // There is room for four bars, so CalcCenterOfBars must not return more than that. The centres
    // share the 0.1 mm unit of D and are scaled by k only when drawn.
    double xs[4], ys[4];
    const int n = CalcCenterOfBars(xs, ys);
    // From mm to 0.1 mm: a 16 mm bar gives 160.
    double D = m_Diameter * 10.0;
    // On a screen bars stay visible however small the drawing is; paper shows them true to size.
    if (itemdraw::DeviceFactor(dc) == 1.0 && D < att->GetDrawExt() * F / 500.0)
        D = att->GetDrawExt() * F / 500.0;
    for (int i = 0; i < n; ++i)
        dc->Ellipse(vx::TruncToInt((xs[i] - D / 2) * k), vx::TruncToInt((ys[i] - D / 2) * k),
                    vx::TruncToInt((xs[i] + D / 2) * k), vx::TruncToInt((ys[i] + D / 2) * k));

    const double X = m_X * 10000.0, Y = m_Y * 10000.0;
    // Distance of the labels from the bundle centre: the radius for a single bar, a full diameter
    // for several bars, which spread around the centre. It uses D after any enlargement, so the
    // labels move out with enlarged bars.
    const double r = static_cast<int>(m_BarsPrBundle) <= 1 ? D / 2 : D;
    if (att->GetShowReinfNo()) {
        if (numberFont)
            dc->SelectObject(*numberFont);
        dc->SetTextAlign(vx::TA_CENTER | vx::TA_BASELINE);
        dc->TextOut(vx::TruncToInt(X * k), vx::TruncToInt((Y + r) * k), vx::Format("%i, %i", group->GetNo(), m_No));
    }
    if (att->GetShowReinfDiam()) {
        if (diamFont)
            dc->SelectObject(*diamFont);
        dc->SetTextAlign(vx::TA_LEFT | vx::TA_BASELINE);
        dc->TextOut(vx::TruncToInt((X + r) * k), vx::TruncToInt(Y * k), vx::Format("d = %.0lf mm", m_Diameter));
    }
    dc->SetTextAlign(oldAlign);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldFont);
}

// Draws the whole group, as bars through CReinf::DrawMe or as one line. A key section takes
// precedence and uses the caller's att; without one, att is replaced by the work section's own
// settings.
void CReinfGroup::DrawMe(vx::CDC* dc, CDesignDrawAtt* att)
{
    if (!dc || (!m_KeySection && !m_WorkSection))
        return;
    const bool onKey = m_KeySection != nullptr;
    if (!onKey)
        att = m_WorkSection->GetDrawAttPtr();
    // The test for an empty list also protects the front() call further down.
    if (!att || !att->GetShowReinf() || m_ReinfList.empty())
        return;
    const double ratio = onKey ? att->GetRatio() : m_WorkSection->GetRatio();
    const double scaling = att->GetScaling();
    const int F = itemdraw::MapFactor(att);
    const double k = ratio * scaling * F;

    // The heights are kept apart from the fonts because the turned labels beside a line need fonts
    // of the same heights.
    const int numberHeight = itemdraw::LabelHeight(dc, att->GetDrawExt(), scaling, att->GetZoomReinfNo(), 40.0,
                                                   att->GetReinfNoFac());
    const int diamHeight = itemdraw::LabelHeight(dc, att->GetDrawExt(), scaling, att->GetZoomReinfDiam(), 40.0,
                                                 att->GetReinfDiamFac());
    vx::CFont numberFont = itemdraw::LabelFont(numberHeight);
    vx::CFont diamFont = itemdraw::LabelFont(diamHeight);

    const vx::CPen redPen(vx::PS_SOLID, 5, kSelected);
    const vx::CPen oldPen = dc->SelectObject(redPen);
    const vx::CBrush oldBrush = dc->SelectObject(vx::CBrush(kSelected));
    const vx::CFont oldFont = dc->SelectObject(numberFont);
    const int oldBkMode = dc->SetBkMode(vx::TRANSPARENT);
    const unsigned oldAlign = dc->SetTextAlign(vx::TA_CENTER | vx::TA_BASELINE);

    const bool area = GetReinfTypeType() == 3;
    // The limit itself still counts as bars: a turn of 20 draws bars, 25 or -25 a line. Groups in
    // a work section are never treated as turned.
    const bool turned = onKey && std::abs(m_Direction) > kBarDirectionLimit;
    if (!area && !turned) {
        for (auto& r : m_ReinfList)
            if (r)
                r->DrawMe(dc, onKey ? nullptr : m_WorkSection, this, &numberFont, &diamFont, onKey ? att : nullptr);
    }
    const int n = static_cast<int>(m_ReinfList.size());
    if ((area && n >= 2) || (turned && n >= 1)) {
        // The first bundle's bar count stands for the whole group; an empty first entry counts as
        // one bar.
        const double m = m_ReinfList.front() ? m_ReinfList.front()->GetBarsPrBundle() : 1.0;
        const double d = GetDiameter(1);
        // The line is as thick as one bar with the steel area of the bundle: four 16 mm bars give
        // 2 * 16 = 32 mm, or 320 units before scaling.
        const double width = std::sqrt(m) * d * ratio * scaling * 10.0 * (onKey ? F : 1);
        const vx::CPen linePen(vx::PS_SOLID, vx::TruncToInt(width), IsAnyBundleSelected() ? kSelected : kAreaLine);
        dc->SelectObject(linePen);
        // The first bundle present only sets the starting point, so a line appears from the second
        // one on. A flag is used rather than an index because entries may be empty.
        bool first = true;
        for (const auto& r : m_ReinfList) {
            if (!r)
                continue;
            const int x = vx::TruncToInt(r->GetX() * 10000.0 * k), y = vx::TruncToInt(r->GetY() * 10000.0 * k);
            if (first)
                dc->MoveTo(x, y);
            else
                dc->LineTo(x, y);
            first = false;
        }
        // The labels run along the line between bundles 4 and 5, turned to read from the left.
        const CReinf* b4 = BundleNo(*this, 4);
        const CReinf* b5 = BundleNo(*this, 5);
        if (b4 && b5) {
            // The direction is folded into -90 to 90 degrees so that the text is not upside down:
            // 135 degrees becomes -45, and -135 becomes 45.
            double a = std::atan2(b5->GetY() - b4->GetY(), b5->GetX() - b4->GetX());
            if (a > vx::kPi / 2)
                a -= vx::kPi;
            else if (a < -vx::kPi / 2)
                a = std::fabs(-vx::kPi - a);
            // Tenths of a degree, with negative angles moved up by a full turn: -45 degrees
            // becomes 3150.
            int e = static_cast<int>(a * 1800.0 / vx::kPi);
            if (e < 0)
                e += 3600;
            if (e > 900 && e < 2700)
                e += 1800;
            const vx::CFont turnedNumber = itemdraw::LabelFont(numberHeight, -e, e);
            const vx::CFont turnedDiam = itemdraw::LabelFont(diamHeight, -e, e);
            // Half the line's thickness for a single bar, the whole thickness for a bundle, before
            // scaling.
            const double r = static_cast<int>(m) <= 1 ? d * 10.0 / 2 : std::sqrt(m) * 10.0 * d;
            const double xm = (b4->GetX() + b5->GetX()) / 2 * 10000.0, ym = (b4->GetY() + b5->GetY()) / 2 * 10000.0;
            if (att->GetShowReinfNo()) {
                dc->SelectObject(turnedNumber);
                dc->SetTextAlign(vx::TA_CENTER | vx::TA_BOTTOM);
                // (-sin a, cos a) is perpendicular to the line. The number goes r along it and the
                // diameter r the opposite way, so the two labels lie on either side: at a = 0 they
                // sit at ym + r and ym - r.
                dc->TextOut(vx::TruncToInt((xm - r * std::sin(a)) * k), vx::TruncToInt((ym + r * std::cos(a)) * k),
                            vx::Format("%i, %i", m_No, b5->GetNo()));
            }
            if (att->GetShowReinfDiam()) {
                dc->SelectObject(turnedDiam);
                dc->SetTextAlign(vx::TA_CENTER | vx::TA_TOP);
                dc->TextOut(vx::TruncToInt((xm + r * std::sin(a)) * k), vx::TruncToInt((ym - r * std::cos(a)) * k),
                            vx::Format("d = %.0lf mm", d));
            }
        }
        // The line pen is local to this block, so the red pen is selected again before the face is
        // drawn.
        dc->SelectObject(redPen);
    }
    // The face is marked for work sections only: type 1 by its two point numbers, type 3 as a
    // circle. Other types get no mark.
    if (!onKey && IsAnyBundleSelected()) {
        const double kv = ratio * scaling;
        if (m_Type == 1)
            itemdraw::DrawSectionFace(dc, m_WorkSection, m_PointNo1, m_PointNo2, kv);
        else if (m_Type == 3)
            itemdraw::DrawFaceCircle(dc, m_WorkSection, m_FaceConnection, false, kv);
    }
    dc->SetTextAlign(oldAlign);
    dc->SetBkMode(oldBkMode);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldFont);
}
