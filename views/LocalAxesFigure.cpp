// The local-axes figure of the command reference. Device pixels, y down; the triad stands at
// node 1: M to the right along the element, N up, L drawn obliquely down-left (towards the
// viewer, since L = M x N).
#include "views/LocalAxesFigure.h"

#include "platform/DrawCairoDC.h"
#include "platform/DrawDC.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

using vx::CPoint;

struct Stroke {
    std::vector<std::pair<double, double>> points;  // in a glyph box 0.6 wide and 1 high, y down
};

struct Glyph {
    char c;
    std::vector<Stroke> strokes;
};

// The few letters the figure needs; keep in the order they are looked up in.
const Glyph kGlyphs[] = {
    {'L', {{{{0, 0}, {0, 1}, {0.6, 1}}}}},
    {'M', {{{{0, 1}, {0, 0}, {0.3, 0.55}, {0.6, 0}, {0.6, 1}}}}},
    {'N', {{{{0, 1}, {0, 0}, {0.6, 1}, {0.6, 0}}}}},
    {'1', {{{{0.1, 0.25}, {0.35, 0}, {0.35, 1}}}, {{{0.1, 1}, {0.6, 1}}}}},
    {'2', {{{{0, 0.2}, {0.15, 0}, {0.45, 0}, {0.6, 0.2}, {0.6, 0.4}, {0, 1}, {0.6, 1}}}}},
};

// Draws `text` with its top-left corner at (x, y), letters `size` pixels high.
void DrawText(vx::CDC& dc, const char* text, int x, int y, int size) {
    for (const char* p = text; *p; ++p, x += size) {
        for (const Glyph& g : kGlyphs) {
            if (g.c != *p) continue;
            for (const Stroke& s : g.strokes) {
                std::vector<CPoint> pts;
                for (const auto& [gx, gy] : s.points)
                    pts.push_back(CPoint(x + static_cast<int>(gx * size + 0.5), y + static_cast<int>(gy * size + 0.5)));
                dc.Polyline(pts.data(), static_cast<int>(pts.size()));
            }
        }
    }
}

// An arrow from `from` to `to` with a filled head of 12 pixels.
void DrawArrow(vx::CDC& dc, CPoint from, CPoint to) {
    dc.MoveTo(from);
    dc.LineTo(to);
    const double dx = to.x - from.x, dy = to.y - from.y;
    double len = dx * dx + dy * dy;
    if (len <= 0) return;
    len = std::sqrt(len);
    const double ux = dx / len, uy = dy / len;
    const CPoint head[3] = {to, CPoint(static_cast<int>(to.x - 12 * ux - 5 * uy), static_cast<int>(to.y - 12 * uy + 5 * ux)),
                            CPoint(static_cast<int>(to.x - 12 * ux + 5 * uy), static_cast<int>(to.y - 12 * uy - 5 * ux))};
    dc.Polygon(head, 3);
}

}  // namespace

void DrawLocalAxesFigure(vx::CDC& dc) {
    dc.SetMapMode(vx::MM_TEXT);
    const CPoint node1(110, 150), node2(330, 150);
    // The element, grey and thick, between its two nodes.
    dc.SelectObject(vx::CPen(vx::PS_SOLID, 9, vx::RGB(170, 170, 170)));
    dc.MoveTo(node1);
    dc.LineTo(node2);
    dc.SelectObject(vx::CPen(vx::PS_SOLID, 2, vx::RGB(0, 0, 0)));
    dc.SelectObject(vx::CBrush(vx::RGB(255, 255, 255)));
    for (const CPoint& n : {node1, node2}) dc.Ellipse(n.x - 7, n.y - 7, n.x + 7, n.y + 7);
    DrawText(dc, "1", node1.x - 4, node1.y + 14, 14);
    DrawText(dc, "2", node2.x - 4, node2.y + 14, 14);
    // The triad at node 1, in blue.
    dc.SelectObject(vx::CPen(vx::PS_SOLID, 2, vx::RGB(0, 0, 160)));
    dc.SelectObject(vx::CBrush(vx::RGB(0, 0, 160)));
    const CPoint m(node1.x + 120, node1.y), n(node1.x, node1.y - 110), l(node1.x - 70, node1.y + 70);
    DrawArrow(dc, node1, m);
    DrawArrow(dc, node1, n);
    DrawArrow(dc, node1, l);
    DrawText(dc, "M", m.x - 8, m.y - 26, 16);
    DrawText(dc, "N", n.x + 10, n.y - 4, 16);
    DrawText(dc, "L", l.x - 20, l.y - 6, 16);
}

bool WriteLocalAxesSvg(const std::string& path) {
    // 96 device pixels an inch.
    vx::CSvgDC svg(path, kLocalAxesWidthPx * 25.4 / 96.0, kLocalAxesHeightPx * 25.4 / 96.0);
    if (!svg.IsOk()) return false;
    DrawLocalAxesFigure(svg);
    return svg.Close();
}
