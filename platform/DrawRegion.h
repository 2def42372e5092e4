#pragma once
// Regions in whole units: rectangles, polygons (alternate or winding fill) and their combinations,
// with the point test of the platform's region rule: a unit square (x, y)-(x+1, y+1) belongs to
// the region when its centre does, so the left and top edges of a rectangle are inside and the
// right and bottom edges outside. "Top" is the smaller y, whatever the caller's y direction.
// A region is a value; copies share nothing. An empty (never created) region contains no point.
#include <memory>
#include <vector>

#include "platform/DrawTypes.h"

namespace vx {

class CRgn {
public:
    CRgn();
    CRgn(const CRgn& other);
    CRgn& operator=(const CRgn& other);
    CRgn(CRgn&&) noexcept;
    CRgn& operator=(CRgn&&) noexcept;
    ~CRgn();

    // Each creation replaces what the region held. False for bad input (fewer than 3 points,
    // an unknown fill mode); the region is then empty.
    bool CreateRectRgn(int left, int top, int right, int bottom);
    bool CreatePolygonRgn(const CPoint* points, int count, int fillMode);
    // this = a op b; RGN_COPY takes a. Returns the region kind (NULLREGION, SIMPLEREGION,
    // COMPLEXREGION) or RGN_ERROR for an unknown mode.
    int CombineRgn(const CRgn& a, const CRgn& b, int mode);
    void OffsetRgn(int dx, int dy);

    bool IsCreated() const { return m_root != nullptr; }
    bool PtInRegion(int x, int y) const;
    // Tests a point given in real coordinates (no half-unit shift): used for clip tests in device space.
    bool ContainsReal(double x, double y) const;
    // Smallest rectangle holding the region (normalized); empty rectangle when there is none.
    CRect GetRgnBox() const;

    // The outline the region was made of, for renderers. A leaf is a rectangle or a polygon.
    struct Node {
        enum Kind { Rect, Polygon, Combine } kind = Rect;
        std::vector<CPoint> points; // rectangle: two corners (normalized); polygon: its vertices
        int fillMode = ALTERNATE;
        int mode = RGN_OR;          // for Combine
        std::unique_ptr<Node> a, b;
    };
    const Node* Root() const { return m_root.get(); }

private:
    std::unique_ptr<Node> m_root;
};

// The point-in-polygon rule shared by regions and clipping (crossing test with half-open edges).
bool PointInPolygon(const std::vector<CPoint>& pts, int fillMode, double x, double y);

}  // namespace vx
