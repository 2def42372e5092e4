// The frame drawing: one paint of a calculation frame into a device, in the order the layers
// cover each other.
//
// A paint, in order (CFrame::DrawMe):
//  1. The device's pen, font, brush and text colour are kept, to be put back at the very end.
//  2. When there is something to plot: clip bands 2 units inside the rectangle and around the
//     legend; with the caller's settings (a report figure, a picture) the maxima of loads, masses
//     and wind factors, the size factors, and the results and design results the settings name
//     are loaded into the frame (no zoom then); the animation advances; fit and view
//     coordinates; the layers in the order they cover each other; the axis triad; no clipping.
//  3. The legend, also when there was nothing else to draw.
//  4. With the caller's settings the displacements and section forces loaded in 2 are let go, so
//     that they do not outlive the paint; the design results stay.
#include <cmath>

#include "analysis/Frame.h"
#include "model/FrameDrawAtt.h"
#include "model/Structure.h"
#include "platform/DrawDC.h"

namespace {

bool IsMixedStyle(int style) { return style == 20 || style == 21; }

// The clip bands reach this far beyond the rectangle, whatever its size.
constexpr int kBandReach = 10000;

// An animation takes 20 paints a swing and ends on its 100th paint.
constexpr double kAnimationAngle = 6.28318530718 / 20.0;
constexpr int kAnimationPaints = 100;

}  // namespace

int CFrame::AnythingToPlot(CFrameDrawAtt* att) {
    if (!att) return 0;
    if (IsMixedStyle(att->GetStyle())) {
        auto* lines = m_Structure ? m_Structure->GetRefLineList() : nullptr;
        if (!lines || lines->GetCount() > 0) return 1;
        return m_Nodes.empty() ? 0 : 1;
    }
    if (!m_Nodes.empty()) return 1;
    return att->GetRefLinesToPlotList()->empty() ? 0 : 1;
}

void CFrame::DrawMe(vx::CDC* dc, CFrameDrawAtt* att, vx::CRect* rect, int zoom, vx::CRect* zoomRect) {
    CFrameDrawAtt* a = att ? att : m_Att.get();
    if (!dc || !rect || !a) return;

    const vx::CPen oldPen = dc->SelectStockPen(vx::BLACK_PEN);
    const vx::CFont oldFont = dc->SelectObject(vx::CFont());
    const vx::CBrush oldBrush = dc->SelectStockBrush(vx::WHITE_BRUSH);
    const vx::COLORREF oldColor = dc->SetTextColor(vx::RGB(0, 0, 0));

    const int legendWidth = CalcLegendWidth(dc, a, rect);
    if (AnythingToPlot(a)) {
        const int l = rect->left, t = rect->top, r = rect->right, b = rect->bottom;
        // The drawing stays 2 units inside each edge.
        dc->ExcludeClipRect(l - kBandReach, t, l + 2, b);
        dc->ExcludeClipRect(r - 2, t, r + kBandReach, b);
        dc->ExcludeClipRect(l - kBandReach, t + kBandReach, r + kBandReach, t - 2);
        dc->ExcludeClipRect(l - kBandReach, b + 2, r + kBandReach, b - kBandReach);
        if (LegendsToPlot(nullptr, nullptr)) dc->ExcludeClipRect(r - legendWidth, t - 2, r - 2, b - 2);
        if (att) {
            // Settings of the caller's own (a report figure) never zoom the frame.
            zoom = 0;
            CalculateMaxLoads(att);
            CalculateMaxMass(att);
            CalculateMaxWindFact(att);
            const int window[4] = {l, t, r, b};
            att->CalcSizeFactors(window);
            if (att->GetShowDispl() || att->GetShowSecFor() || att->GetShowLoad()) att->LoadResults(this);
            if (att->GetShowDesRes()) att->LoadDesignResults(this);
        }
        Animate();

        CalcGlobOrigo();
        MakeRotationMatrix(a);
        CalcViewCoord(a);
        CalcDrawingParam(a, rect, zoom, zoomRect, legendWidth);

        const vx::CPoint oldOrigin =
            dc->SetWindowOrg(vx::TruncToInt(m_Att->GetAdjustOrX()), vx::TruncToInt(m_Att->GetAdjustOrY()));
        DrawRefLines(dc, a);
        DrawRoadProfiles(dc, a);
        DrawElements(dc, a);
        DrawNodes(dc, a);
        DrawTendons(dc, a);
        DrawKeySections(dc, a);
        DrawSurfaces(dc, a);
        DrawLoads(dc, a);
        DrawSectionForces(dc, a);
        DrawDisplValues(dc, a);
        DrawDesResValue(dc, a);
        dc->SetWindowOrg(oldOrigin);

        // In the restored origin: the triad does not move with zoom and scroll.
        DrawGlobCoordSyst(dc, a, rect);
        dc->SelectClipRgn(nullptr);
    }

    if (IsMixedStyle(a->GetStyle()))
        DrawMiksLegend(dc, a, rect, legendWidth);
    else
        DrawLegend(dc, a, rect, legendWidth);
    if (att && (att->GetShowDispl() || att->GetShowSecFor())) {
        EmptyAllDisplLists();
        EmptyAllForceLists();
    }

    dc->SelectObject(oldPen);
    dc->SelectObject(oldFont);
    dc->SelectObject(oldBrush);
    dc->SetTextColor(oldColor);
}

void CFrame::Animate() {
    // The switch is always the frame's own, whatever settings the paint uses.
    if (!m_Att->GetAnimate()) {
        m_AnimateFac = 1.0;
        return;
    }
    ++m_AnimateStep;
    if (m_AnimateStep < kAnimationPaints)
        m_AnimateFac = std::cos(m_AnimateStep * kAnimationAngle);
    else
        m_Att->SetAnimate(0);
}
