#pragma once
// Shared steps of the cross-section drawings (key sections, polylines, area and line elements):
// the device questions, the Swiss fonts, the colour tables of the section items and the search for
// points at one place. Internal to the drawing code; nothing here changes model data.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "geometry/SectPoint.h"
#include "platform/DrawDC.h"

// Logical coordinates beyond this magnitude are left out or clipped: the range the device's
// 16-bit coordinate space has always allowed.
constexpr double kMaxLogical = 32600.0;

// True on a raster display (TECHNOLOGY is DT_RASDISPLAY), false on printers and metafiles.
bool IsRasterDisplay(const vx::CDC* dc);
// The section drawings' font: face "Swiss", Swiss family, the given height (truncated),
// escapement and orientation in tenths of a degree.
vx::CFont SectionFont(double height, int weight = vx::FW_NORMAL, int escapement = 0);
// Fill colour of an area or line element in the section view (colour code first, else material
// kind) and in the frame view.
vx::COLORREF ElementFillColor2d(int colorCode, int matType);
vx::COLORREF ElementFillColor3d(int colorCode, int matType);
// A steel value in a unit scaled by powers of 1000: every threshold (1e5, 1e8, 1e11, 1e14, 1e17)
// the base value V exceeds moves it one unit up, a value exactly at a threshold keeps the smaller
// unit. `unit` is "mm2", "mm4" or "mm6"; `steps` how many larger units it has (2, 4 and 5).
std::string SteelScaledValue(double V, const char* unit, int steps);
// Fills the polygon with the brush as a region with the winding rule.
void FillPolygonRegion(vx::CDC* dc, const std::vector<vx::CPoint>& points, vx::COLORREF color);

// Points of a list that coincide (CSectPoint::CompareCoord, both coordinates within 1e-5), found
// through a grid of 1e-5 cells so that each look-up costs the points near it, not the whole list.
// The grid is a few flat arrays (cells sorted, an open-addressed table of where each cell starts),
// so that building it for a drawing of many points costs a handful of allocations, not one per
// point.
class CCoincidence {
public:
    explicit CCoincidence(const CSectPointList& points);
    // Indexes of the points coinciding with `at`, in list order.
    std::vector<int> Find(const CSectPoint* at) const;
    // The same into `out` (emptied first), for callers that keep one buffer.
    void Find(const CSectPoint* at, std::vector<int>& out) const;
    // Index of the first point numbered exactly `no`, or -1.
    int IndexOfNo(double no) const;
    // What CPolyLine::IsInOutStart answers for the point numbered `no`, found through the grid.
    int IsInOutStart(double no) const;

private:
    static std::int64_t Cell(double v);
    static std::size_t Hash(std::int64_t cx, std::int64_t cy);
    // Position in m_entries of the first entry of cell (cx, cy), or -1.
    int FirstOfCell(std::int64_t cx, std::int64_t cy) const;
    struct Entry {
        std::int64_t cx, cy;
        int index;
    };
    const CSectPointList& m_points;
    std::vector<Entry> m_entries;               // by cell, then list order
    std::vector<int> m_slots;                   // power-of-two table of cell starts, -1 empty
    std::vector<std::pair<double, int>> m_nos;  // by number, then list order; no NaN
    mutable std::vector<int> m_scratch;
};

// The dimension lines of a section drawing: an overall line under the section and one left of
// it, each labelled in millimetres, and for a box or a ring a chain of wall, opening and wall
// between the overall line and the section. Extents are in view units (0.1 mm times `unit`);
// every coordinate handed to the device is truncated toward zero. The lines and labels take the
// caller's pen and text colour; font, alignment and background mode are put back.
struct DimensionLineSet {
    double minX = 0, maxX = 0, minY = 0, maxY = 0, centreX = 0, centreY = 0;  // view units
    double toLogical = 1.0;   // view units to logical units (ratio times scaling times unit)
    int unit = 1;             // map-mode unit: 1 under 0.1 mm units, 10 under 0.01 mm units
    double extent = 0.0;      // the drawn extent at scaling 1 (logical units)
    double scaling = 1.0;
    double factor = 1.0;      // size factor of the dimension lines
    bool zoomSizes = false;   // sizes follow the scaling
    bool horizontal = false, vertical = false;
    // Inner corners of a box (view units): x of the left and right walls' inner faces, y of the
    // lower and upper slabs' inner faces.
    bool boxX = false, boxY = false;
    double boxX1 = 0, boxX2 = 0, boxY1 = 0, boxY2 = 0;
    // Outer and inner radius of a ring (view units).
    bool ring = false;
    double ringOuter = 0, ringInner = 0;
};
void DrawDimensionLineSet(vx::CDC* dc, const DimensionLineSet& s);

// The marks of a section drawing, drawn with a pen of width 1 in `color` (the caller's pen is put
// back): a square of half-side `half` with a cross of arm `arm` (centre of gravity), and a
// diamond of half-diagonal `half` with the same cross (where the reference line passes).
void DrawSquareMark(vx::CDC* dc, int x, int y, int half, int arm, vx::COLORREF color);
void DrawDiamondMark(vx::CDC* dc, int x, int y, int half, int arm, vx::COLORREF color);
