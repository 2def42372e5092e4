#pragma once
// The figure of an element's local axes that the command reference shows (docs/local-axes.svg):
// the element from node 1 to node 2 with M along it, N up and L = M x N towards the viewer.
//
// Drawn through any device context; the letters are drawn as strokes, not with a font, so that
// the file is the same on every machine. Owns nothing and reads no model.
#include <string>

namespace vx {
class CDC;
}

// Draws the figure into `dc` in device pixels (MM_TEXT), within kLocalAxesWidthPx x kLocalAxesHeightPx.
constexpr int kLocalAxesWidthPx = 420;
constexpr int kLocalAxesHeightPx = 250;
void DrawLocalAxesFigure(vx::CDC& dc);

// Writes the figure as an SVG file; false when the file cannot be written.
bool WriteLocalAxesSvg(const std::string& path);
