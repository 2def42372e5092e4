// The frame drawing: one paint of a calculation frame into a device, in the order the layers
// cover each other. The legend, loads and result values are not drawn here yet.
#include <cmath>

#include "analysis/Frame.h"
#include "model/FrameDrawAtt.h"
#include "model/Structure.h"
#include "platform/DrawDC.h"

namespace {

bool IsMixedStyle(int style) { return style == 20 || style == 21; }

// The clip bands reach this far beyond the rectangle, whatever its size.
constexpr int kBandReach = 10000;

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
        // Settings of the caller's own (a report figure) never zoom the frame.
        if (att) zoom = 0;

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
        dc->SetWindowOrg(oldOrigin);

        // In the restored origin: the triad does not move with zoom and scroll.
        DrawGlobCoordSyst(dc, a, rect);
        dc->SelectClipRgn(nullptr);
    }

    dc->SelectObject(oldPen);
    dc->SelectObject(oldFont);
    dc->SelectObject(oldBrush);
    dc->SetTextColor(oldColor);
}
