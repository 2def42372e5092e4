// Placing the frame in its drawing rectangle: the global origin the view turns about, the view
// coordinates of the nodes, the model's extent, the fit into the rectangle with room for the
// legend and a zoom window, and the axis triad drawn in the rectangle's lower left corner.
//
// Lengths are logical units of the device (0.1 mm in map mode 2, 0.01 mm in map mode 3, y up);
// m is the map-mode factor, 1 or 10.
#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/Frame.h"
#include "geometry/RefLine.h"
#include "model/FrameDrawAtt.h"
#include "model/PlotInfo.h"
#include "model/Structure.h"

namespace {

// The share of the drawing area the model fills.
constexpr double kFill = 0.8;
// The legend width the fit leaves out of the available width, whatever the legend's own width.
constexpr double kLegendReserve = 625.0;
constexpr double kLegendShare = 0.32;
constexpr int kLegendCapScreen = 570;
constexpr int kLegendCapOther = 500;
constexpr double kDegenerateExtent = 1.0;
// Triad: size = min(share x rectangle width, cap); axis length and corner offset in sizes; the
// arrowhead's base along the axis and its half width, in axis lengths.
constexpr double kTriadShare = 0.017;
constexpr double kTriadCap = 32.0;
constexpr double kTriadLength = 3.5;
constexpr double kTriadCorner = 4.0;
constexpr double kHeadBase = 0.8;
constexpr double kHeadHalfWidth = 0.1;

bool IsMixedStyle(int style) { return style == 20 || style == 21; }

double MapFactor(const CFrameDrawAtt* att) { return att->GetMapModeScaling(0) / 10000.0; }

// Calls fn on each reference line the settings ask to plot that the model holds.
template <class Fn> void ForEachPlottedRefLine(CStructure* structure, CFrameDrawAtt* att, Fn fn) {
    for (const auto& info : *att->GetRefLinesToPlotList()) {
        int no = 0;
        double from = 0.0, to = 0.0;
        if (!info) continue;
        info->GetRefLineInfo(&no, &from, &to);
        if (CRefLine* line = structure->GetRefLinePtr(no)) fn(*line);
    }
}

}  // namespace

void CFrame::CalcGlobOrigo() {
    double lo[3] = {1e100, 1e100, 1e100}, hi[3] = {-1e100, -1e100, -1e100};
    bool found = false;
    auto widen = [&](const double a[3], const double b[3]) {
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], a[k]);
            hi[k] = std::max(hi[k], b[k]);
        }
        found = true;
    };
    if (!m_Nodes.empty()) {
        for (const auto& n : m_Nodes) {
            if (!n) continue;
            const double p[3] = {n->GetX(), n->GetY(), n->GetZ()};
            widen(p, p);
        }
    } else if (m_Structure) {
        ForEachPlottedRefLine(m_Structure, m_Att.get(), [&](CRefLine& line) {
            double a[3] = {1e100, 1e100, 1e100}, b[3] = {-1e100, -1e100, -1e100};
            line.GetMaxMinCoord(a, b);
            if (a[0] <= b[0]) widen(a, b);  // a line without geometry has no box
        });
    }
    double o[3] = {0.0, 0.0, 0.0};
    if (found)
        for (int k = 0; k < 3; ++k) o[k] = (lo[k] + hi[k]) / 2.0;
    m_Att->SetGlobOrgX(o[0]);
    m_Att->SetGlobOrgY(o[1]);
    m_Att->SetGlobOrgZ(o[2]);
}

void CFrame::CalcViewCoord(CFrameDrawAtt* att) {
    for (const auto& n : m_Nodes)
        if (n) n->CalcViewCoord(this, att);
    CalcSurfaces(att ? att : m_Att.get());
}

void CFrame::CalcDrawCoord(double* width, double* height, double* centreX, double* centreY) {
    double minX = 1e100, minY = 1e100, maxX = -1e100, maxY = -1e100;
    bool found = false;
    if (!m_Nodes.empty()) {
        for (const auto& n : m_Nodes) {
            if (!n) continue;
            minX = std::min(minX, n->GetViewX());
            maxX = std::max(maxX, n->GetViewX());
            minY = std::min(minY, n->GetViewY());
            maxY = std::max(maxY, n->GetViewY());
            found = true;
        }
    } else if (m_Structure) {
        ForEachPlottedRefLine(m_Structure, m_Att.get(), [&](CRefLine& line) {
            double lo[2] = {1e100, 1e100}, hi[2] = {-1e100, -1e100};
            line.GetMaxMinView(lo, hi, this);
            minX = std::min(minX, lo[0]);
            maxX = std::max(maxX, hi[0]);
            minY = std::min(minY, lo[1]);
            maxY = std::max(maxY, hi[1]);
            found = true;
        });
    }
    double w = 0.0, h = 0.0, cx = 0.0, cy = 0.0;
    if (found) {
        cx = (minX + maxX) / 2.0;
        cy = (minY + maxY) / 2.0;
        w = maxX - minX;
        h = maxY - minY;
    }
    if (w <= 0.0) w = h > 0.0 ? h : kDegenerateExtent;
    if (h <= 0.0) h = w > 0.0 ? w : kDegenerateExtent;
    *width = w;
    *height = h;
    *centreX = cx;
    *centreY = cy;
}

void CFrame::CalcDrawingParam(CFrameDrawAtt* att, vx::CRect* rect, int zoom, vx::CRect* zoomRect, int legendWidth) {
    CFrameDrawAtt* a = att ? att : m_Att.get();
    const bool legend = LegendsToPlot(a, nullptr) != 0;
    double w = 0.0, h = 0.0, cx = 0.0, cy = 0.0;
    CalcDrawCoord(&w, &h, &cx, &cy);
    const double ext = h >= w ? h : w;
    const double l = rect->left, t = rect->top, r = rect->right, b = rect->bottom;
    const double xc = legend ? ((r - legendWidth) + l) / 2.0 : (r + l) / 2.0;
    const double yc = (b + t) / 2.0;
    const double availW = (legend ? r - kLegendReserve - l : r - l) * kFill;
    const double availH = (t - b) * kFill;
    const double ratio = availH / h < availW / w ? availH / h : availW / w;
    m_Att->SetRatio(ratio);
    cx *= ratio;
    cy *= ratio;
    m_Att->SetDrawExt(ratio * ext);

    if (zoom && zoomRect) {
        const double zw = zoomRect->right - zoomRect->left, zh = zoomRect->top - zoomRect->bottom;
        // A click without a drag gives no window to zoom to.
        if (zw > 0.0 && zh > 0.0) {
            const double zx = (zoomRect->right + zoomRect->left) / 2.0;
            const double zy = (zoomRect->bottom + zoomRect->top) / 2.0;
            const double f = availH / zh < availW / zw ? availH / zh : availW / zw;
            m_Att->SetScaling(m_Att->GetScaling() * f);
            m_Att->SetZoomOrgX((m_Att->GetZoomOrgX() + (xc - zx) - 2.0 * m_Att->GetHorScroll()) * f);
            m_Att->SetZoomOrgY((m_Att->GetZoomOrgY() + (yc - zy) + 2.0 * m_Att->GetVertScroll()) * f);
        }
    }
    const double m = MapFactor(a);
    m_Att->SetAdjustOrX(cx * a->GetScaling() - xc - a->GetZoomOrgX() * a->GetZoomSizeFac() +
                        2.0 * a->GetHorScroll() * a->GetHorSizeFac() * m);
    m_Att->SetAdjustOrY(cy * a->GetScaling() - yc - a->GetZoomOrgY() * a->GetZoomSizeFac() -
                        2.0 * a->GetVertScroll() * a->GetVertSizeFac() * m);
}

void CFrame::DrawGlobCoordSyst(vx::CDC* dc, CFrameDrawAtt* att, vx::CRect* rect) {
    CFrameDrawAtt* a = att ? att : m_Att.get();
    if (!dc || !rect || !a->GetShowGlobAxis()) return;
    const double size =
        std::min(kTriadShare * (rect->right - rect->left), kTriadCap) * a->GetGlobAxisFac() * MapFactor(a);
    const double len = kTriadLength * size;
    const double c = std::trunc(kTriadCorner * size);
    const double p0[3] = {rect->left + c, rect->bottom + c, 0.0};

    struct Axis {
        const char* label;
        int along;  // 0 X, 1 Y, 2 Z
        vx::COLORREF color;
        double tip[3];
    };
    // Y before X before Z at equal depth.
    std::array<Axis, 3> axes = {
        {{"Y", 1, vx::RGB(150, 0, 0), {}}, {"X", 0, vx::RGB(0, 150, 0), {}}, {"Z", 2, vx::RGB(0, 0, 150), {}}}};
    auto turned = [&](const double offset[3], double out[3]) {
        for (int k = 0; k < 3; ++k) out[k] = p0[k] + offset[k];
        CalcRotGlobCoordSyst(p0, out);
    };
    for (Axis& axis : axes) {
        double d[3] = {0.0, 0.0, 0.0};
        d[axis.along] = len;
        turned(d, axis.tip);
    }
    std::stable_sort(axes.begin(), axes.end(), [](const Axis& x, const Axis& y) { return x.tip[2] < y.tip[2]; });

    vx::CFont font;
    font.CreateFont(static_cast<int>(std::trunc(size)), 0, 0, 0, vx::FW_NORMAL, false, false, false, 0, 0, 0, 0,
                    vx::FF_SWISS, "Swiss");
    const int oldBk = dc->SetBkMode(vx::TRANSPARENT);
    const vx::CFont oldFont = dc->SelectObject(font);
    const vx::COLORREF oldColor = dc->GetTextColor();
    const unsigned oldAlign = dc->SetTextAlign(vx::TA_BOTTOM | vx::TA_LEFT);
    const vx::CBrush oldBrush = dc->SelectStockBrush(vx::HOLLOW_BRUSH);
    vx::CPen previousPen;
    bool penSaved = false;
    auto point = [](const double p[3]) { return vx::CPoint{vx::TruncToInt(p[0]), vx::TruncToInt(p[1])}; };
    const vx::CPoint base = point(p0);
    for (const Axis& axis : axes) {
        const vx::CPen pen(vx::PS_SOLID, 1, axis.color);
        const vx::CPen replaced = dc->SelectObject(pen);
        if (!penSaved) {
            previousPen = replaced;
            penSaved = true;
        }
        dc->SetTextColor(axis.color);
        const vx::CPoint tip = point(axis.tip);
        dc->TextOut(tip.x, tip.y, axis.label);
        dc->MoveTo(base);
        dc->LineTo(tip);
        // The arrowhead: a square pyramid, its base 0.8 L along the axis, corners 0.1 L out
        // along the other two axes, in order round the square.
        const int u = (axis.along + 1) % 3, v = (axis.along + 2) % 3;
        const double signs[4][2] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
        vx::CPoint corners[4];
        for (int k = 0; k < 4; ++k) {
            double d[3] = {0.0, 0.0, 0.0};
            d[axis.along] = kHeadBase * len;
            d[u] = signs[k][0] * kHeadHalfWidth * len;
            d[v] = signs[k][1] * kHeadHalfWidth * len;
            double q[3];
            turned(d, q);
            corners[k] = point(q);
        }
        for (int k = 0; k < 4; ++k) {
            const vx::CPoint triangle[3] = {corners[k], corners[(k + 1) % 4], tip};
            dc->Polygon(triangle, 3);
        }
    }
    if (penSaved) dc->SelectObject(previousPen);
    dc->SelectObject(oldBrush);
    dc->SetTextAlign(oldAlign);
    dc->SetTextColor(oldColor);
    dc->SelectObject(oldFont);
    dc->SetBkMode(oldBk);
}

int CFrame::LegendsToPlot(CFrameDrawAtt* att, int* const flags) {
    CFrameDrawAtt* a = att ? att : m_Att.get();
    if (!a) return 0;
    int f[10] = {};
    const int type = a->GetOrderedPlotType();
    const bool results = !a->GetLCombResToPlotList()->empty();
    const bool oneToFour = type >= 1 && type <= 4;
    auto spec = [](int s) { return s == 1 || s == 2; };
    f[0] = a->GetGeomSectLegend() && a->GetShowGeomSect();
    f[1] = (type == 1 || type == 2) && spec(a->GetDisplSpec()) && a->GetShowDispl() && results;
    f[2] = oneToFour && spec(a->GetSecForValSpec()) && a->GetShowSecFor() && results;
    f[3] = type == 5 && !a->GetTrafPosToPlotList()->empty();
    f[4] = type == 6 && !a->GetEigenModeToPlotList()->empty();
    f[5] = type == 8 && !a->GetBucklingModeToPlotList()->empty();
    f[6] = oneToFour && spec(a->GetDesResValSpec()) && a->GetShowDesRes() && !a->GetLCDesResToPlotList()->empty();
    int any = IsMixedStyle(a->GetStyle()) ? a->GetShowLegend() : 0;
    for (int k = 0; k < 10; ++k) {
        if (flags) flags[k] = f[k];
        if (f[k]) any = 1;
    }
    return any;
}

int CFrame::CalcLegendWidth(vx::CDC* dc, CFrameDrawAtt* att, const vx::CRect* rect) {
    if (!dc || !att || !rect) return 0;
    const int base = dc->GetDeviceCaps(vx::TECHNOLOGY) == vx::DT_RASDISPLAY ? kLegendCapScreen : kLegendCapOther;
    const int share = static_cast<int>(std::trunc(kLegendShare * (rect->right - rect->left)));
    // In map mode 3 the cap grows with the units, the share of the rectangle does not: a legend
    // never takes more than its share of a narrow rectangle.
    const int cap = static_cast<int>(base * MapFactor(att));
    return std::min(share, cap);
}
