/*
 * Keeps a region as a tree whose leaves are rectangles or polygons and whose inner nodes join two
 * subtrees by a mode. A combination is never worked out as an outline: a point test asks both
 * operands and applies the mode to the two answers. Copying and combining clone whole trees, so no
 * two regions share a node and moving one leaves the others alone. A null root is the empty
 * region, which the recursive walks accept.
 */
#include "platform/DrawRegion.h"

#include <algorithm>
#include <climits>

namespace vx {

void CRect::NormalizeRect()
{
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
}

namespace {

std::unique_ptr<CRgn::Node> CloneNode(const CRgn::Node* n)
{
    if (!n) return nullptr;
    auto c = std::make_unique<CRgn::Node>();
    c->kind = n->kind;
    c->points = n->points;
    c->fillMode = n->fillMode;
    c->mode = n->mode;
    c->a = CloneNode(n->a.get());
    c->b = CloneNode(n->b.get());
    return c;
}

bool NodeContains(const CRgn::Node* n, double x, double y)
{
    if (!n) return false;
    switch (n->kind) {
    case CRgn::Node::Rect:
        // Half-open on the right and bottom: the edges at left/top are in, right/bottom out.
        return x >= n->points[0].x && x < n->points[1].x && y >= n->points[0].y && y < n->points[1].y;
    case CRgn::Node::Polygon:
        return PointInPolygon(n->points, n->fillMode, x, y);
    case CRgn::Node::Combine: {
        const bool a = NodeContains(n->a.get(), x, y);
        const bool b = NodeContains(n->b.get(), x, y);
        switch (n->mode) {
        case RGN_AND: return a && b;
        case RGN_OR: return a || b;
        case RGN_XOR: return a != b;
        case RGN_DIFF: return a && !b;
        default: return a;
        }
    }
    }
    return false;
}

void NodeBox(const CRgn::Node* n, CRect& box, bool& any)
{
    if (!n) return;
    if (n->kind == CRgn::Node::Combine) {
        // A conservative box: the union of the operands' boxes (for AND and DIFF it may be larger
        // than the exact one, which only costs a renderer some empty space).
        NodeBox(n->a.get(), box, any);
        // Subtracting cannot reach outside the first operand, so the second one's box is left out
        // for RGN_DIFF.
        if (n->mode != RGN_DIFF) NodeBox(n->b.get(), box, any);
        return;
    }
    for (const CPoint& p : n->points) {
        // The first point seeds the box; starting from the default box would pull (0, 0) into it.
        if (!any) { box = CRect(p.x, p.y, p.x, p.y); any = true; continue; }
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.top = std::min(box.top, p.y);
        box.bottom = std::max(box.bottom, p.y);
    }
}

}  // namespace

bool PointInPolygon(const std::vector<CPoint>& pts, int fillMode, double x, double y)
{
    const size_t n = pts.size();
    if (n < 3) return false;
    int winding = 0, crossings = 0;
    // j starts at the last vertex, so the first edge tested is the one that closes the polygon.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = pts[i].x, yi = pts[i].y, xj = pts[j].x, yj = pts[j].y;
        // Half-open in y so that a vertex on the scan line counts once.
        const bool up = yj <= y && yi > y;
        const bool down = yi <= y && yj > y;
        // Horizontal edges are neither up nor down and stop here, which keeps yi - yj below from
        // being zero.
        if (!up && !down) continue;
        const double xs = xj + (y - yj) * (xi - xj) / (yi - yj);
        // Counts only edges right of the point, as a ray toward larger x would meet them.
        if (xs > x) {
            ++crossings;
            winding += up ? 1 : -1;
        }
    }
    // At the centre of a five-pointed star drawn in one stroke the ray meets two edges of the same
    // direction: crossings 2 is outside for ALTERNATE, winding 2 or -2 is inside for WINDING.
    return fillMode == WINDING ? winding != 0 : (crossings & 1) != 0;
}

CRgn::CRgn() = default;
CRgn::CRgn(const CRgn& other) : m_root(CloneNode(other.m_root.get())) {}
CRgn& CRgn::operator=(const CRgn& other)
{
    if (this != &other) m_root = CloneNode(other.m_root.get());
    return *this;
}
CRgn::CRgn(CRgn&&) noexcept = default;
CRgn& CRgn::operator=(CRgn&&) noexcept = default;
CRgn::~CRgn() = default;

bool CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    CRect r(left, top, right, bottom);
    // NodeContains needs ordered corners: left 10 and right 0 unswapped would contain no point.
    r.NormalizeRect();
    m_root = std::make_unique<Node>();
    m_root->kind = Node::Rect;
    m_root->points = {CPoint(r.left, r.top), CPoint(r.right, r.bottom)};
    return true;
}

bool CRgn::CreatePolygonRgn(const CPoint* points, int count, int fillMode)
{
    m_root.reset();
    if (!points || count < 3 || (fillMode != ALTERNATE && fillMode != WINDING)) return false;
    m_root = std::make_unique<Node>();
    m_root->kind = Node::Polygon;
    m_root->points.assign(points, points + count);
    m_root->fillMode = fillMode;
    return true;
}

int CRgn::CombineRgn(const CRgn& a, const CRgn& b, int mode)
{
    // Checked before anything is changed, so a bad mode leaves the region as it was.
    if (mode < RGN_AND || mode > RGN_COPY) return RGN_ERROR;
    if (mode == RGN_COPY) {
        m_root = CloneNode(a.m_root.get());
    } else {
        auto n = std::make_unique<Node>();
        n->kind = Node::Combine;
        n->mode = mode;
        // Both operands are cloned before m_root is replaced, so this region may itself be a or b.
        n->a = CloneNode(a.m_root.get());
        n->b = CloneNode(b.m_root.get());
        m_root = std::move(n);
    }
    if (!m_root) return NULLREGION;
    const CRect box = GetRgnBox();
    // A rectangle from x 3 to x 3 has width 0 and counts as NULLREGION although its node exists.
    if (box.Width() == 0 || box.Height() == 0) return NULLREGION;
    return m_root->kind == Node::Rect ? SIMPLEREGION : COMPLEXREGION;
}

void CRgn::OffsetRgn(int dx, int dy)
{
    struct Walk {
        static void Go(Node* n, int dx, int dy)
        {
            if (!n) return;
            // Combine nodes hold no points, so only the leaves move.
            for (CPoint& p : n->points) { p.x += dx; p.y += dy; }
            Go(n->a.get(), dx, dy);
            Go(n->b.get(), dx, dy);
        }
    };
    Walk::Go(m_root.get(), dx, dy);
}

// For a rectangle from 0 to 10, x = 9 is tested at 9.5 and is in, x = 10 at 10.5 and is out.
bool CRgn::PtInRegion(int x, int y) const
{
    // The unit square at (x, y) is in when its centre is.
    return NodeContains(m_root.get(), x + 0.5, y + 0.5);
}

bool CRgn::ContainsReal(double x, double y) const { return NodeContains(m_root.get(), x, y); }

CRect CRgn::GetRgnBox() const
{
    CRect box;
    bool any = false;
    NodeBox(m_root.get(), box, any);
    return box;
}

}  // namespace vx
