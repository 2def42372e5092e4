// Shapes the programs draw their tool-bar pictures from: one 16 x 15 cell a button, each cell's
// left edge at `x` of the bar's strip.
#pragma once

#include <initializer_list>

#include "platform/DrawDC.h"

namespace vx::toolpic {

// Joins the points in order as an open line. The previous pen goes back at the end, so the
// caller's drawing state is as it was.
inline void Line(CDC& dc, COLORREF c, int width, std::initializer_list<CPoint> pts) {
    const CPen pen(PS_SOLID, width, c);
    const CPen old = dc.SelectObject(pen);
    dc.Polyline(pts.begin(), static_cast<int>(pts.size()));
    dc.SelectObject(old);
}
// Pen and brush share one colour, so the outline counts as part of the shape. The polygon closes
// itself from the last point to the first.
inline void Fill(CDC& dc, COLORREF c, std::initializer_list<CPoint> pts) {
    const CPen pen(PS_SOLID, 1, c);
    const CBrush brush(c);
    const CPen oldPen = dc.SelectObject(pen);
    const CBrush oldBrush = dc.SelectObject(brush);
    dc.Polygon(pts.begin(), static_cast<int>(pts.size()));
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}
// The null brush leaves the inside untouched, so Page can fill its area first and frame it
// afterwards.
inline void Box(CDC& dc, COLORREF c, int l, int t, int r, int b) {
    const CPen pen(PS_SOLID, 1, c);
    const CPen old = dc.SelectObject(pen);
    const CBrush oldBrush = dc.SelectStockBrush(NULL_BRUSH);
    dc.Rectangle(l, t, r, b);
    dc.SelectObject(oldBrush);
    dc.SelectObject(old);
}
// The extra 1 on the far edges makes the box 2r + 1 wide and centred on (cx, cy). With r = 0 it is
// a single cell, as Printer uses for its lamp.
inline void Dot(CDC& dc, COLORREF c, int cx, int cy, int r) {
    const CPen pen(PS_SOLID, 1, c);
    const CBrush brush(c);
    const CPen oldPen = dc.SelectObject(pen);
    const CBrush oldBrush = dc.SelectObject(brush);
    dc.Ellipse(cx - r, cy - r, cx + r + 1, cy + r + 1);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

// A magnifying glass; `mark` inside: '+', '-', '1' (no zoom) or ' '.
inline void Glass(CDC& dc, int x, char mark) {
    const CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    const CPen old = dc.SelectObject(pen);
    const CBrush glass(RGB(224, 240, 255));
    const CBrush oldBrush = dc.SelectObject(glass);
    dc.Ellipse(x + 1, 1, x + 11, 11);
    dc.SelectObject(oldBrush);
    dc.SelectObject(old);
    Line(dc, RGB(128, 64, 0), 3, {{x + 10, 10}, {x + 14, 14}});
    const COLORREF c = RGB(0, 0, 160);
    if (mark == '+' || mark == '-') Line(dc, c, 1, {{x + 3, 6}, {x + 9, 6}});
    if (mark == '+') Line(dc, c, 1, {{x + 6, 3}, {x + 6, 9}});
    if (mark == '1') Line(dc, c, 1, {{x + 5, 4}, {x + 6, 3}, {x + 6, 9}});
}

// A filled arrow pointing along (dx, dy), one of the four directions.
inline void Arrow(CDC& dc, int x, int dx, int dy, COLORREF c) {
    const int cx = x + 8, cy = 7;
    // Turns (along, across) into strip coordinates, so one outline serves all four directions. Up
    // is (0, -1): the tip p(6, 0) lands on (x + 8, 1) and the barb p(1, -5) on (x + 3, 6). A
    // longer vector than one unit would scale the arrow.
    auto p = [&](int along, int across) {
        return CPoint(cx + along * dx - across * dy, cy + along * dy + across * dx);
    };
    Fill(dc, c, {p(6, 0), p(1, -5), p(1, -2), p(-6, -2), p(-6, 2), p(1, 2), p(1, 5)});
}

// A floppy disk: save.
inline void Disk(CDC& dc, int x) {
    dc.FillSolidRect(CRect(x + 2, 1, x + 14, 14), RGB(0, 0, 128));
    dc.FillSolidRect(CRect(x + 4, 2, x + 12, 7), RGB(255, 255, 255));
    dc.FillSolidRect(CRect(x + 6, 10, x + 10, 14), RGB(192, 192, 192));
}

inline void Page(CDC& dc, int l, int t, int r, int b) {
    dc.FillSolidRect(CRect(l, t, r, b), RGB(255, 255, 255));
    Box(dc, RGB(64, 64, 64), l, t, r, b);
}

// Order matters: the body covers the foot of the upper sheet, and the white output sheet is then
// laid over the body.
inline void Printer(CDC& dc, int x) {
    Page(dc, x + 4, 1, x + 12, 7);
    dc.FillSolidRect(CRect(x + 1, 7, x + 15, 13), RGB(128, 128, 128));
    dc.FillSolidRect(CRect(x + 4, 10, x + 12, 14), RGB(255, 255, 255));
    Dot(dc, RGB(0, 200, 0), x + 13, 8, 0);
}

inline void Clear(CDC& dc, int cells, int cy) { dc.FillSolidRect(CRect(0, 0, 16 * cells, cy), RGB(255, 255, 255)); }

}  // namespace vx::toolpic
