// A capacity chart drawn as one page: the plot with its curves, load-combination markers and axes
// on the left; on the right a column of width S with the section sketch, its identification, the
// set-up and the legend, and between plot and column the box of the design code and the extremes.
//
// The page is laid out for a mapping whose y axis points up (the chart window prints in 0.1 mm),
// so "down" is decreasing y; in the device-pixel mapping (y down) line steps and the vertical
// axis turn their sign. Chart values map to the page by
//   x = x0 + trunc(X * xs),  y = y0 + trunc(Y * ys),
// xs and ys the plot's size over the chart's ranges, x0 and y0 where 0 lies.
//
// DrawMe, in order:
//   1. black pen of width 1, white brush, the device's default font, text colour black;
//   2. CalculateRects and CreateChartFonts;
//   3. DrawFrames, DrawChartLines, DrawLoadComb, DrawSection, DrawAxis, DrawMaxMin, DrawSetup,
//      DrawLegend (each puts back what it selects; DrawChartLines and DrawLoadComb end with no
//      clip region);
//   4. brush, pen, font and text colour back.
//
// Values that cannot be mapped are left out: a range of zero (a chart never computed) gives no
// curves, markers or axes, and a point whose page position lies outside the int range is skipped.
// A tick step that cannot advance across the plot (zero, negative, or less than one unit on the
// page) gives the axis without ticks.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "design/Chart.h"
#include "section_design/WorkSection.h"
#include "model/Structure.h"
#include "platform/DrawDC.h"
#include "platform/Format.h"
#include "platform/StringTable.h"
#include "views/SectionDrawSupport.h"
#include "views/SectionItemDrawSupport.h"

namespace {

// The right column's share of the page width and its caps on a screen and on other devices.
constexpr double kSideShare = 0.32;
constexpr int kSideCapScreen = 650;
constexpr int kSideCapOther = 600;

// Font heights as shares of the legend box's width: normal and bold, screen and other devices.
constexpr double kFontScreen = 0.062, kBoldScreen = 0.068;
constexpr double kFontOther = 0.054, kBoldOther = 0.061;

// The clip strips around the plot reach this far.
constexpr int kClipReach = 10000;

// Texts of the design program's string table.
enum : int {
    kStationNoText = 35072,
    kUlsText = 35080,  // + limit state - 1: "ULS", "PLS", "SLS"
    kLimitStateText = 35083,
    kSectionNoText = 35084,
    kRefLineNoText = 35085,
    kChartTitleText = 35086,
    kChartNoText = 35087,
    kChartLinesText = 62400,
    kSetupText = 62401,
    kDesignParText = 62402,
    kStrainLimitsText = 62403,
    kConcreteText = 62404,
    kReinforcementText = 62405,
    kTendonsText = 62406,
};

const vx::COLORREF kBlack = vx::RGB(0, 0, 0);

// Names of the concrete design codes 101 to 105; any other code is "Unknown".
const char* const kCodeNames[] = {"NS 3473, 5.ed.", "NS 3473, 4.ed.", "BBK94", "BS5400", "NS-EN 1992-1-1"};
constexpr int kFirstCode = 101;

// The quantity on each axis, by chart type 1 to 4 (and moment axis 1 to 3 for the vertical one).
const char* const kHorzQuantity[] = {"N   [kN]", "K   [1e-3/m]", "Mx  [kNm]", "Eps [o/oo]"};
const char* const kVertQuantityNM[] = {"Mx  [kNm]", "My  [kNm]", "Mphi [kNm]"};
const char* const kVertQuantityOther[] = {"Mx  [kNm]", "My  [kNm]", "Mphi  [kNm]"};

// Where the curve number sits along a line, as a share of its points: type 1, 3, and 2 or 4.
double NumberShare(int type) { return type == 1 ? 0.7 : type == 3 ? 0.2 : 0.8; }

int T_(double v) { return vx::TruncToInt(v); }

// y grows downward only in the device-pixel mapping.
bool YDown(const vx::CDC* dc) { return dc->GetMapMode() == vx::MM_TEXT; }

// The line step of a text block: the character height of `font`, negative when y grows downward.
int LineStep(vx::CDC* dc, const vx::CFont& font) {
    const vx::CFont old = dc->SelectObject(font);
    const int t = dc->GetTextMetrics().tmHeight;
    dc->SelectObject(old);
    return YDown(dc) ? -t : t;
}

// The mapping of chart values to the page; not valid when a range is zero or the mapping leaves
// the int range.
struct PageMap {
    double xs = 0.0, ys = 0.0;
    int x0 = 0, y0 = 0;
    bool valid = false;

    bool Place(double X, double Y, vx::CPoint& p) const {
        return valid && itemdraw::ToDevice(x0 + std::trunc(X * xs), y0 + std::trunc(Y * ys), p);
    }
};

PageMap MapOf(const CChart& chart, const vx::CRect& plot) {
    PageMap m;
    const double dx = chart.GetHorzTo() - chart.GetHorzFrom();
    const double dy = chart.GetVertTo() - chart.GetVertFrom();
    if (dx == 0.0 || dy == 0.0) return m;
    m.xs = (plot.right - plot.left) / dx;
    m.ys = (plot.top - plot.bottom) / dy;
    int fx = 0, fy = 0;
    if (!std::isfinite(m.xs) || !std::isfinite(m.ys) || !itemdraw::ToDevice(chart.GetHorzFrom() * m.xs, fx) ||
        !itemdraw::ToDevice(chart.GetVertFrom() * m.ys, fy) ||
        !itemdraw::ToDevice(static_cast<double>(plot.left) - fx, m.x0) ||
        !itemdraw::ToDevice(static_cast<double>(plot.bottom) - fy, m.y0))
        return m;
    m.valid = true;
    return m;
}

// A tick label by the axis's step: whole numbers from 1 up, one decimal from 0.1, two from 0.01,
// three below.
std::string TickLabel(double value, double step) {
    const char* fmt = step >= 1.0 ? "%.0lf" : step >= 0.1 ? "%.1lf" : step >= 0.01 ? "%.2lf" : "%.3lf";
    return vx::Format(fmt, value);
}

bool HasPoints(const CChartLine* line) { return line && !line->GetChartPointList()->empty(); }

}  // namespace

void CChart::DrawMe(vx::CDC* dc, vx::CRect* rect) const {
    if (!dc || !rect) return;
    const vx::CPen oldPen = dc->SelectObject(vx::CPen(vx::PS_SOLID, 1, kBlack));
    const vx::CBrush oldBrush = dc->SelectStockBrush(vx::WHITE_BRUSH);
    const vx::CFont oldFont = dc->SelectObject(vx::CFont());  // the device's default font
    const vx::COLORREF oldColor = dc->SetTextColor(kBlack);

    const PageRects r = CalculateRects(dc, *rect);
    vx::CFont normal, bold;
    CreateChartFonts(dc, r.legend.right - r.legend.left, &normal, &bold);
    DrawFrames(dc, *rect, r.sectionText, r.setup, r.legend);
    DrawChartLines(dc, normal, r.plot);
    DrawLoadComb(dc, normal, r.plot);
    DrawSection(dc, normal, r.section, r.sectionText);
    DrawAxis(dc, normal, r.plot);
    DrawMaxMin(dc, normal, r.maxMin);
    DrawSetup(dc, normal, bold, r.setup);
    DrawLegend(dc, normal, bold, r.legend);

    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldFont);
    dc->SetTextColor(oldColor);
}

CChart::PageRects CChart::CalculateRects(const vx::CDC* dc, const vx::CRect& rect) const {
    const int L = rect.left, R = rect.right, T = rect.top, B = rect.bottom;
    int S = T_(kSideShare * (R - L));
    const int cap = IsRasterDisplay(dc) ? kSideCapScreen : kSideCapOther;
    if (S > cap) S = cap;
    PageRects p;
    p.side = S;
    p.plot = vx::CRect(L + T_(0.27 * S), T - T_(0.22 * S), R - T_(1.6 * S), B + T_(0.22 * S));
    p.maxMin = vx::CRect(R - T_(1.6 * S), T - T_(0.22 * S), R - S, T - T_(0.77 * S));
    p.section = vx::CRect(R - S, T, R, T - T_(0.77 * S));
    p.sectionText = vx::CRect(R - S, T - T_(0.77 * S), R, T - T_(0.95 * S));
    p.setup = vx::CRect(R - S, T - T_(0.95 * S), R, T - T_(1.51 * S));
    p.legend = vx::CRect(R - S, T - T_(1.51 * S), R, B);
    return p;
}

void CChart::CreateChartFonts(const vx::CDC* dc, int legendWidth, vx::CFont* normal, vx::CFont* bold) const {
    const bool raster = IsRasterDisplay(dc);
    if (normal) *normal = SectionFont(T_((raster ? kFontScreen : kFontOther) * legendWidth), vx::FW_NORMAL);
    if (bold) *bold = SectionFont(T_((raster ? kBoldScreen : kBoldOther) * legendWidth), vx::FW_BOLD);
}

void CChart::DrawFrames(vx::CDC* dc, const vx::CRect& page, const vx::CRect& sectionText, const vx::CRect& setup,
                        const vx::CRect& legend) const {
    dc->Rectangle(page);
    dc->MoveTo(sectionText.left, page.top);
    dc->LineTo(sectionText.left, page.bottom);
    dc->MoveTo(setup.left, setup.top);
    dc->LineTo(setup.right, setup.top);
    dc->MoveTo(legend.left, legend.top);
    dc->LineTo(legend.right, legend.top);
}

void CChart::DrawChartLines(vx::CDC* dc, const vx::CFont& font, const vx::CRect& plot) const {
    const PageMap map = MapOf(*this, plot);
    if (map.valid) {
        const vx::CFont oldFont = dc->SelectObject(font);
        const vx::CPen oldPen = dc->SelectObject(vx::CPen(vx::PS_SOLID, 1, kBlack));
        const int oldBk = dc->SetBkMode(vx::TRANSPARENT);
        const unsigned oldAlign = dc->SetTextAlign(vx::TA_LEFT | vx::TA_BASELINE);
        // Everything around the plot is kept out, whichever way y grows.
        dc->ExcludeClipRect(-kClipReach, -kClipReach, plot.left, kClipReach);
        dc->ExcludeClipRect(plot.right, -kClipReach, kClipReach, kClipReach);
        dc->ExcludeClipRect(plot.left, plot.top, plot.right, YDown(dc) ? -kClipReach : kClipReach);
        dc->ExcludeClipRect(plot.left, plot.bottom, plot.right, YDown(dc) ? kClipReach : -kClipReach);

        int h = 1, v = 2;
        GetPlottedIndices(&h, &v);
        const double share = NumberShare(m_F.type);
        int n = 0;
        std::vector<vx::CPoint> points;
        for (const auto& line : m_Lines) {
            if (!HasPoints(line.get())) continue;
            const std::vector<CChartPoint>& list = *line->GetChartPointList();
            points.clear();
            for (const CChartPoint& p : list) {
                vx::CPoint at;
                if (map.Place(p.GetValue(h), p.GetValue(v), at)) points.push_back(at);
            }
            if (points.size() >= 2) dc->Polyline(points.data(), static_cast<int>(points.size()));
            ++n;
            const size_t at = static_cast<size_t>(list.size() * share);
            vx::CPoint label;
            dc->SetBkMode(vx::OPAQUE);
            dc->SetTextAlign(vx::TA_LEFT | vx::TA_BASELINE);
            if (at < list.size() && map.Place(list[at].GetValue(h), list[at].GetValue(v), label))
                dc->TextOut(label.x, label.y, vx::Format("%d", n));
        }
        dc->SetBkMode(oldBk);
        dc->SetTextAlign(oldAlign);
        dc->SelectObject(oldFont);
        dc->SelectObject(oldPen);
    }
    dc->SelectClipRgn(nullptr);
}

void CChart::DrawLoadComb(vx::CDC* dc, const vx::CFont& font, const vx::CRect& plot) const {
    if (!m_F.structure || !m_F.workSection || m_F.plotLoadcomb[0] == 0 || !m_F.structure->GetMemResBasePtr()) return;
    const PageMap map = MapOf(*this, plot);
    if (map.valid) {
        const vx::CBrush oldBrush = dc->SelectObject(vx::CBrush(kBlack));
        const vx::CFont oldFont = dc->SelectObject(font);
        const int m = (plot.bottom - plot.top) / 100;  // its sign follows the mapping
        const int am = std::abs(4 * m);
        // The count cannot exceed the numbers the array holds.
        const int count = std::min(m_F.plotLoadcomb[0], static_cast<int>(m_F.plotLoadcomb.size()) - 1);
        const int type = m_F.type, axis = m_F.momAxis, angle = m_F.plotAngle;
        const bool aboutX = angle == 1 || angle == 2 || angle == 3;
        const bool aboutY = angle == 11 || angle == 12 || angle == 13;
        for (int i = 1; i <= count; ++i) {
            const int comb = m_F.plotLoadcomb[static_cast<size_t>(i)];
            double n = 0.0, mx = 0.0, my = 0.0;
            if (!LoadcombPoint(comb, &n, &mx, &my)) continue;
            double X = 0.0, Y = 0.0;
            if (type == 1 && axis == 1 && aboutX) {
                X = n;
                Y = mx;
            } else if (type == 1 && axis == 2 && aboutY) {
                X = n;
                Y = my;
            } else if (type == 3) {
                X = mx;
                Y = my;
            } else {
                continue;
            }
            vx::CPoint p;
            if (!map.Place(X, Y, p)) continue;
            dc->Rectangle(p.x - m, p.y - m, p.x + m, p.y + m);
            if (m_F.inclNumber == 1) dc->TextOut(p.x + am, p.y - 4 * m, vx::Format("Lc%d", comb));
        }
        dc->SelectObject(oldBrush);
        dc->SelectObject(oldFont);
    }
    dc->SelectClipRgn(nullptr);
}

void CChart::DrawSection(vx::CDC* dc, const vx::CFont& font, const vx::CRect& section,
                         const vx::CRect& sectionText) const {
    CWorkSection* ws = m_F.workSection;
    if (!ws) return;
    const vx::CFont oldFont = dc->SelectObject(font);
    const unsigned oldAlign = dc->SetTextAlign(vx::TA_LEFT | vx::TA_TOP);
    const int h = LineStep(dc, font);
    const int u = T_(std::abs(h) / 2.0);
    const int x = sectionText.left + 2 * u;
    const int y = sectionText.top - T_(0.5 * h);
    if (m_F.refLineNo >= 0) {
        // The line and the station keep seven blanks between them where the box has the room;
        // fewer where it has not, so that the station stays inside the box.
        auto idWith = [&](int blanks) {
            return vx::Format("%s: %d%s%s: %.3lf", vx::LoadResourceString(kRefLineNoText).c_str(), m_F.refLineNo,
                              std::string(static_cast<size_t>(blanks), ' ').c_str(),
                              vx::LoadResourceString(kStationNoText).c_str(), m_F.stationNo);
        };
        std::string id = vx::Format("%s: %.0lf", vx::LoadResourceString(kSectionNoText).c_str(), m_F.stationNo);
        if (m_F.refLineNo > 0) {
            const int room = std::abs(sectionText.right - x) - 2 * u;
            int blanks = 7;
            id = idWith(blanks);
            while (blanks > 1 && std::abs(dc->GetTextExtent(id).cx) > room) id = idWith(--blanks);
        }
        dc->TextOut(x, y, id);
        dc->TextOut(x, y - h, ws->GetName());
    }
    vx::CRect box = section;
    ws->DrawMe(dc, &box, 0, &box);
    dc->SelectObject(oldFont);
    dc->SetTextAlign(oldAlign);
}

namespace {

// Every how many ticks of the horizontal axis a label is written, so that neighbouring labels
// keep the width of a "0" between them: long labels on a narrow chart would otherwise run
// together. The ticks themselves are all drawn; the labels kept include the one at 0.
long long LabelEvery(vx::CDC* dc, long long x, double k, int dx, int right, double step) {
    int widest = 0;
    for (; x < right; x += dx, k += 1.0) widest = std::max(widest, std::abs(dc->GetTextExtent(TickLabel(k * step, step)).cx));
    const int gap = std::abs(dc->GetTextExtent("0").cx);
    if (dx <= 0) return 1;
    const long long needed = widest + gap;
    return std::max<long long>(1, (needed + dx - 1) / dx);
}

}  // namespace

void CChart::DrawAxis(vx::CDC* dc, const vx::CFont& font, const vx::CRect& plot) const {
    if (m_Lines.empty() || !HasPoints(m_Lines.front().get())) return;
    const int tick = std::abs((plot.bottom - plot.top) / 100);
    const int s = YDown(dc) ? -1 : 1;
    const vx::CPen dotted(vx::PS_DOT, 1, kBlack);
    const vx::CPen solid(vx::PS_SOLID, 1, kBlack);
    const int oldBk = dc->SetBkMode(vx::OPAQUE);
    const vx::CFont oldFont = dc->SelectObject(font);
    const vx::CPen oldPen = dc->SelectObject(solid);
    const unsigned oldAlign = dc->GetTextAlign();
    const PageMap map = MapOf(*this, plot);
    if (map.valid) {
        int xa = plot.left, ya = plot.bottom;
        if (m_F.axisPos == 1) {
            if (plot.left < map.x0 && map.x0 < plot.right) xa = map.x0;
            if (s * plot.bottom < s * map.y0 && s * map.y0 < s * plot.top) ya = map.y0;
        }
        auto line = [&](const vx::CPen& pen, int x1, int y1, int x2, int y2) {
            dc->SelectObject(pen);
            dc->MoveTo(x1, y1);
            dc->LineTo(x2, y2);
        };

        // Horizontal ticks, left to right; a step that does not advance on the page draws none.
        const double hStep = GetHorzStep();
        int dx = 0;
        if (hStep > 0.0 && itemdraw::ToDevice(hStep * map.xs, dx) && dx > 0) {
            double k = std::trunc(GetHorzFrom() / hStep) + 0.0;  // + 0.0: no "-0" label
            int x0 = 0;
            if (itemdraw::ToDevice(map.x0 + std::trunc(k * hStep * map.xs), x0)) {
                long long x = x0;  // wide: a step beyond the plot must not overflow
                if (x < plot.left) {
                    x += dx;
                    k += 1.0;
                }
                dc->SetTextAlign(vx::TA_CENTER | vx::TA_TOP);
                const long long every = LabelEvery(dc, x, k, dx, plot.right, hStep);
                for (; x < plot.right; x += dx, k += 1.0) {
                    if (x < plot.left) continue;
                    const int xi = static_cast<int>(x);
                    if (m_F.inclVertGrid == 1) line(dotted, xi, plot.bottom, xi, plot.top);
                    line(solid, xi, ya - tick, xi, ya + tick);
                    if (static_cast<long long>(std::fabs(k)) % every == 0)
                        dc->TextOut(xi, ya - s * 2 * tick, TickLabel(k * hStep, hStep));
                }
            }
        }

        // Vertical ticks, bottom to top.
        const double vStep = GetVertStep();
        int dy = 0;
        if (vStep > 0.0 && itemdraw::ToDevice(vStep * map.ys, dy) && s * dy > 0) {
            double k = std::trunc(GetVertFrom() / vStep) + 0.0;
            int y0 = 0;
            if (itemdraw::ToDevice(map.y0 + std::trunc(k * vStep * map.ys), y0)) {
                long long y = y0;
                if (s * y < s * plot.bottom) {
                    y += dy;
                    k += 1.0;
                }
                dc->SetTextAlign(vx::TA_RIGHT | vx::TA_BASELINE);
                for (; s * y < s * plot.top; y += dy, k += 1.0) {
                    if (s * y < s * plot.bottom) continue;
                    const int yi = static_cast<int>(y);
                    if (m_F.inclHorzGrid == 1) line(dotted, plot.left, yi, plot.right, yi);
                    line(solid, xa - tick, yi, xa + tick, yi);
                    dc->TextOut(xa - 2 * tick, yi, TickLabel(k * vStep, vStep));
                }
            }
        }

        dc->SelectObject(solid);
        dc->MoveTo(plot.left, ya);
        dc->LineTo(plot.right, ya);
        dc->MoveTo(plot.right - 2 * tick, ya - tick);
        dc->LineTo(plot.right, ya);
        dc->LineTo(plot.right - 2 * tick, ya + tick);
        dc->MoveTo(xa, plot.bottom);
        dc->LineTo(xa, plot.top);
        dc->MoveTo(xa - tick, plot.top - s * 2 * tick);
        dc->LineTo(xa, plot.top);
        dc->LineTo(xa + tick, plot.top - s * 2 * tick);

        dc->SetTextAlign(vx::TA_LEFT | vx::TA_TOP);
        dc->TextOut(plot.right + 2 * tick, ya - s * 2 * tick, m_F.horzText);
        dc->SetTextAlign(vx::TA_CENTER | vx::TA_BOTTOM);
        dc->TextOut(xa - 2 * tick, plot.top + s * 2 * tick, m_F.vertText);
    }
    dc->SetBkMode(oldBk);
    dc->SelectObject(oldFont);
    dc->SelectObject(oldPen);
    dc->SetTextAlign(oldAlign);
}

void CChart::DrawMaxMin(vx::CDC* dc, const vx::CFont& font, const vx::CRect& box) const {
    if (m_Lines.empty() || !HasPoints(m_Lines.front().get()) || !m_F.structure) return;
    const vx::CFont oldFont = dc->SelectObject(font);
    const unsigned oldAlign = dc->GetTextAlign();
    const int h = LineStep(dc, font);
    const int x1 = box.left + 2 * h, x2 = box.left + 9 * h;
    auto label = [&](int y, const std::string& text) {
        if (text.empty()) return;
        dc->SetTextAlign(vx::TA_LEFT | vx::TA_BASELINE);
        dc->TextOut(x1, y, text);
    };
    auto value = [&](int y, double v) {
        dc->SetTextAlign(vx::TA_RIGHT | vx::TA_BASELINE);
        dc->TextOut(x2, y, vx::Format("%.1lf", v));
    };

    const int code = m_F.structure->GetConcrCode();
    const int codeIndex = code - kFirstCode;
    const bool known = codeIndex >= 0 && codeIndex < static_cast<int>(std::size(kCodeNames));
    const int type = m_F.type, axis = m_F.momAxis;
    const bool axisKnown = axis >= 1 && axis <= 3;
    std::string horz = type >= 1 && type <= 4 ? kHorzQuantity[type - 1] : "";
    std::string vert;
    if (type == 1 && axisKnown)
        vert = kVertQuantityNM[axis - 1];
    else if ((type == 2 || type == 4) && axisKnown)
        vert = kVertQuantityOther[axis - 1];
    else if (type == 3 && (axis == 1 || axis == 2))
        vert = "My  [kNm]";

    const int top = box.top;
    label(top - h, "Design Code:");
    label(top - 2 * h, known ? kCodeNames[codeIndex] : "Unknown");
    label(top - 5 * h, horz);
    label(top - 6 * h, "max.:");
    value(top - 6 * h, m_F.maxX);
    label(top - 7 * h, "min.:");
    value(top - 7 * h, m_F.minX);
    const int y = top - 7 * h - T_(2.5 * h);
    label(y, vert);
    label(y - h, "max.:");
    value(y - h, m_F.maxY);
    label(y - 2 * h, "min.:");
    value(y - 2 * h, m_F.minY);

    dc->SelectObject(oldFont);
    dc->SetTextAlign(oldAlign);
}

void CChart::DrawSetup(vx::CDC* dc, const vx::CFont& font, const vx::CFont& bold, const vx::CRect& box) const {
    const vx::CFont oldFont = dc->SelectObject(font);
    const unsigned oldAlign = dc->SetTextAlign(vx::TA_LEFT | vx::TA_BASELINE);
    const int h = LineStep(dc, font);
    const int u = T_(std::abs(h) / 2.0);
    const int x = box.left + 2 * u, x2 = x + 11 * u, x3 = x + 20 * u;
    auto text = [&](int id) { return vx::LoadResourceString(id); };
    auto limit = [&](double v) { return m_F.useDesignEps == 1 ? text(kDesignParText) : vx::Format("%.2lf o/oo", v); };

    int y = box.top - T_(1.5 * h);
    dc->SelectObject(bold);
    dc->TextOut(x, y, text(kSetupText));
    y -= T_(1.5 * h);
    dc->SelectObject(font);
    dc->TextOut(x, y, text(kChartNoText));
    dc->TextOut(x2, y, vx::Format("%d", m_F.no));
    y -= h;
    dc->TextOut(x, y, text(kChartTitleText));
    dc->TextOut(x2, y, m_F.name);
    y -= T_(1.5 * h);
    dc->TextOut(x, y, text(kLimitStateText) + ":");
    if (m_F.limitState >= 1 && m_F.limitState <= 3) dc->TextOut(x2, y, text(kUlsText + m_F.limitState - 1));
    y -= h;
    dc->TextOut(x, y, text(kStrainLimitsText) + ":");
    dc->TextOut(x2, y, text(kConcreteText));
    dc->TextOut(x3, y, limit(m_F.epslimC));
    y -= h;
    dc->TextOut(x2, y, text(kReinforcementText));
    dc->TextOut(x3, y, limit(m_F.epslimS));
    y -= h;
    dc->TextOut(x2, y, text(kTendonsText));
    dc->TextOut(x3, y, limit(m_F.epslimP));

    dc->SelectObject(oldFont);
    dc->SetTextAlign(oldAlign);
}

void CChart::DrawLegend(vx::CDC* dc, const vx::CFont& font, const vx::CFont& bold, const vx::CRect& box) const {
    if (m_Lines.empty()) return;
    const vx::CFont oldFont = dc->SelectObject(bold);
    const unsigned oldAlign = dc->SetTextAlign(vx::TA_LEFT | vx::TA_BASELINE);
    const int h = LineStep(dc, bold);
    const int s = YDown(dc) ? -1 : 1;
    const int x = box.left + h;
    int y = box.top - T_(1.5 * h);
    dc->TextOut(x, y, vx::LoadResourceString(kChartLinesText));
    y -= T_(1.5 * h);
    dc->SelectObject(font);
    int n = 0;
    for (const auto& line : m_Lines) {
        if (!HasPoints(line.get())) continue;
        ++n;
        std::string entry;
        if (m_F.type == 1)
            entry = vx::Format("%4d          Phi = %.1lf\xC2\xB0", n, line->GetPhi());
        else if (m_F.type == 2 || m_F.type == 4)
            entry = vx::Format("%4d          Phi = %.1lf\xC2\xB0     N = %.0lf kN", n, line->GetPhi(), line->GetN());
        else if (m_F.type == 3)
            entry = vx::Format("%4d          N = %.0lf kN", n, line->GetN());
        dc->TextOut(x, y, entry);
        y -= h;
        if (s * (y - h) < s * box.bottom) {
            dc->TextOut(x, y, "        ......");
            break;
        }
    }
    dc->SelectObject(oldFont);
    dc->SetTextAlign(oldAlign);
}
