/*
 * Gives the section drawings their common steps: colours, fonts, filled regions, dimension lines,
 * marks and the search for coinciding points. The drawing functions keep no state between calls
 * and put back the pen, font, alignment and background mode they change. CCoincidence does hold
 * state: its constructor sorts a point list by grid cell and by number and builds a hash table
 * over the cells, and the look-ups then read those arrays. It refers to the caller's list instead
 * of copying it, so the list must outlive the object and stay unchanged while it is used.
 */
#include "views/SectionDrawSupport.h"

#include <algorithm>
#include <cmath>

#include "platform/DrawRegion.h"
#include "platform/Format.h"

// A null device counts as not raster.
bool IsRasterDisplay(const vx::CDC* dc) { return dc && dc->GetDeviceCaps(vx::TECHNOLOGY) == vx::DT_RASDISPLAY; }

vx::CFont SectionFont(double height, int weight, int escapement) {
    vx::CFont font;
    // The same angle is given as escapement and as orientation, so the letters turn together with
    // their line of text.
    font.CreateFont(vx::TruncToInt(height), 0, escapement, escapement, weight, false, false, false, 0, 0, 0, 0,
                    vx::FF_SWISS, "Swiss");
    return font;
}

namespace {

// Colour by colour code: 1 red, 9 blue, any other code but 0 black.
vx::COLORREF CodeColor(int colorCode) {
    switch (colorCode) {
    case 1: return vx::RGB(255, 0, 0);
    case 9: return vx::RGB(50, 50, 200);
    default: return vx::RGB(0, 0, 0);
    }
}

}  // namespace

// A colour code other than 0 overrides the material: code 9 gives blue whatever matType is.
// Material kinds without a case come out black.
vx::COLORREF ElementFillColor2d(int colorCode, int matType) {
    if (colorCode != 0) return CodeColor(colorCode);
    switch (matType) {
    case 0: return vx::RGB(204, 204, 153);
    case 1: return vx::RGB(230, 230, 230);
    case 2: return vx::RGB(192, 98, 98);
    default: return vx::RGB(0, 0, 0);
    }
}

// Differs from the section view in material kind 0, which has no case here and so comes out black.
vx::COLORREF ElementFillColor3d(int colorCode, int matType) {
    if (colorCode != 0) return CodeColor(colorCode);
    switch (matType) {
    case 1: return vx::RGB(230, 230, 230);
    case 2: return vx::RGB(192, 98, 98);
    default: return vx::RGB(0, 0, 0);
    }
}

// Fewer than three points enclose no area and are ignored. The region closes itself, so the first
// point need not be repeated at the end.
void FillPolygonRegion(vx::CDC* dc, const std::vector<vx::CPoint>& points, vx::COLORREF color) {
    if (!dc || points.size() < 3) return;
    vx::CRgn rgn;
    rgn.CreatePolygonRgn(points.data(), static_cast<int>(points.size()), vx::WINDING);
    dc->FillRgn(rgn, vx::CBrush(color));
}

// Rounding down instead of toward zero keeps the cells equally wide on both sides of zero:
// 0.000004 falls in cell 0 and -0.000004 in cell -1.
std::int64_t CCoincidence::Cell(double v) { return static_cast<std::int64_t>(std::floor(v / 1e-5)); }

// Works in unsigned arithmetic, where overflow simply wraps. Callers keep only the low bits, so
// the final shift, applied after the multiplication, brings better mixed higher bits down to them.
std::size_t CCoincidence::Hash(std::int64_t cx, std::int64_t cy) {
    std::uint64_t h = static_cast<std::uint64_t>(cx) * 0x9E3779B97F4A7C15ULL;
    h ^= static_cast<std::uint64_t>(cy) + 0x632BE59BD9B4E019ULL + (h << 6) + (h >> 2);
    h ^= h >> 31;
    return static_cast<std::size_t>(h * 0xBF58476D1CE4E5B9ULL >> 17);
}

// Empty entries of the list are left out, but the index stored is always the position in the
// original list.
CCoincidence::CCoincidence(const CSectPointList& points) : m_points(points) {
    const int n = static_cast<int>(points.size());
    m_entries.reserve(points.size());
    m_nos.reserve(points.size());
    for (int i = 0; i < n; ++i) {
        const CSectPoint* p = points[i].get();
        if (!p) continue;
        m_entries.push_back({Cell(p->GetX()), Cell(p->GetY()), i});
        // NaN compares false with everything and would break the ordering that the sort and the
        // binary search rely on.
        if (!std::isnan(p->GetNo())) m_nos.emplace_back(p->GetNo(), i);
    }
    // Sorting by cell puts the points of one cell side by side, so the table needs to know only
    // where each run starts.
    std::sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
        return a.cx != b.cx ? a.cx < b.cx : a.cy != b.cy ? a.cy < b.cy : a.index < b.index;
    });
    std::sort(m_nos.begin(), m_nos.end(), [](const std::pair<double, int>& a, const std::pair<double, int>& b) {
        return a.first < b.first || (!(b.first < a.first) && a.second < b.second);
    });
    // The size is a power of two so that a mask can replace the remainder, and at least twice the
    // number of entries: 10 points give 32 slots. The table is thus at most half full, and the
    // empty slots are what ends a search for an absent cell.
    std::size_t size = 16;
    while (size < 2 * m_entries.size()) size *= 2;
    m_slots.assign(size, -1);
    const std::size_t mask = size - 1;
    for (int e = 0; e < static_cast<int>(m_entries.size()); ++e) {
        const Entry& en = m_entries[e];
        // Only the first entry of a run gets a slot; the rest are reached by walking on from it.
        if (e > 0 && m_entries[e - 1].cx == en.cx && m_entries[e - 1].cy == en.cy) continue;
        std::size_t s = Hash(en.cx, en.cy) & mask;
        while (m_slots[s] >= 0) s = (s + 1) & mask;
        m_slots[s] = e;
    }
}

// Must probe in the same sequence as the constructor: from the hashed slot onward, wrapping at the
// end, until the cell or an empty slot turns up.
int CCoincidence::FirstOfCell(std::int64_t cx, std::int64_t cy) const {
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t s = Hash(cx, cy) & mask;; s = (s + 1) & mask) {
        const int e = m_slots[s];
        if (e < 0) return -1;
        if (m_entries[e].cx == cx && m_entries[e].cy == cy) return e;
    }
}

// Points within 1e-5 of each other can lie on two sides of a cell border, so the eight
// neighbouring cells are searched as well. The grid only narrows the choice; CompareCoord decides.
// If the point itself is in the list, it is among the results.
void CCoincidence::Find(const CSectPoint* at, std::vector<int>& out) const {
    out.clear();
    if (!at) return;
    const std::int64_t cx = Cell(at->GetX()), cy = Cell(at->GetY());
    for (std::int64_t dx = -1; dx <= 1; ++dx)
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
            const std::int64_t x = cx + dx, y = cy + dy;
            int e = FirstOfCell(x, y);
            if (e < 0) continue;
            for (; e < static_cast<int>(m_entries.size()) && m_entries[e].cx == x && m_entries[e].cy == y; ++e)
                if (m_points[m_entries[e].index]->CompareCoord(at)) out.push_back(m_entries[e].index);
        }
    // The cells were visited in grid order, so list order has to be restored.
    std::sort(out.begin(), out.end());
}

std::vector<int> CCoincidence::Find(const CSectPoint* at) const {
    std::vector<int> out;
    Find(at, out);
    return out;
}

// Of several points with the same number the one earliest in the list is returned, as equal
// numbers are sorted by index. A NaN or unknown number gives -1.
int CCoincidence::IndexOfNo(double no) const {
    auto it = std::lower_bound(m_nos.begin(), m_nos.end(), no,
                               [](const std::pair<double, int>& e, double v) { return e.first < v; });
    return it == m_nos.end() || it->first != no ? -1 : it->second;
}

// The walk of CPolyLine::IsInOutStart visits the chain from N (the point after S) round to S and
// acts only at points coinciding with N; those are taken from the grid in walk order. After a
// pair (P, Q) that fails, the walk resumes after Q, so Q is never examined as a P.
int CCoincidence::IsInOutStart(double no) const {
    // Returns 1 when the step from S to N is later walked back, from a point at N's place straight
    // to one at S's place. With ten points, S at 4 and N at 5, and points 8 and 9 lying on N and
    // S, candidate 5 fails because 6 is not at S, then 8 succeeds through 9.
    if (no == 0.0) return 0;
    const int n = static_cast<int>(m_points.size());
    const int s = IndexOfNo(no);
    if (s < 0 || n < 2) return 0;
    const int nIdx = (s + 1) % n;
    const CSectPoint* S = m_points[s].get();
    // The shared buffer saves an allocation per call, but it means that one object must not serve
    // two threads at once.
    std::vector<int>& cand = m_scratch;
    Find(m_points[nIdx].get(), cand);
    // Steps from N along the closed chain: with n = 10 and N at 5, point 8 is at 3, point 0 at 5
    // and S, at 4, last at 9.
    auto walkPos = [&](int i) { return (i - nIdx + n) % n; };
    std::sort(cand.begin(), cand.end(), [&](int a, int b) { return walkPos(a) < walkPos(b); });
    const int sPos = walkPos(s);
    int skipped = -1;
    for (int c : cand) {
        if (walkPos(c) >= sPos) return 0;
        // One remembered index is enough: candidates come in walk order, and Q directly follows P.
        if (c == skipped) continue;
        const int q = (c + 1) % n;
        if (q == s) return 0;
        if (m_points[q]->CompareCoord(S)) return 1;
        skipped = q;
    }
    return 0;
}

// Fixes the text size T, the spacing D and the gap g first, then places the chain line (B) next to
// the section and the overall line (A) outside it, and finally draws the horizontal and the
// vertical set.
void DrawDimensionLineSet(vx::CDC* dc, const DimensionLineSet& s) {
    if (!dc) return;
    const double k = s.toLogical, u = s.unit;
    const double X0 = s.minX * k, X1 = s.maxX * k, Y0 = s.minY * k, Y1 = s.maxY * k;
    const double CX = s.centreX * k, CY = s.centreY * k;
    const bool raster = IsRasterDisplay(dc);
    // Text and spacing follow the extent, never below their least sizes; other devices than a
    // screen print them smaller.
    const double device = raster ? 1.0 : 0.75;
    // With an extent of 8000, unit 1, factor 1 and no zoomed sizes, a screen gets T = D = 200 and
    // g = 80.
    const double base = s.zoomSizes ? s.extent * s.scaling / 40.0 : s.extent / 40.0;
    const double T = std::max(base, 40.0 * u) * s.factor * device;
    const double D = std::max(base, 20.0 * u) * s.factor * device;
    const double g = 0.4 * D;
    // On a screen a drawing too small for its labels gets the lines alone.
    const bool texts = !(raster && s.extent * s.scaling * s.factor * 0.1 * u < T);

    const vx::CFont horFont = SectionFont(T);
    const vx::CFont verFont = SectionFont(T, vx::FW_NORMAL, -900);
    const vx::CFont oldFont = dc->SelectObject(horFont);
    // A text hangs from a point beside its line, on the side away from the section, so that no
    // line runs through it: below a horizontal line, left of a vertical one (the turned font's
    // top faces the line).
    const unsigned oldAlign = dc->SetTextAlign(vx::TA_TOP | vx::TA_CENTER);
    const int oldBk = dc->SetBkMode(vx::TRANSPARENT);

    // The inner line (the parts of a box or a ring) keeps its place; the outer one leaves room
    // for the inner line's texts between them: a text's height is about 1.2 T.
    const double between = std::max(1.5 * D, 1.2 * T + 2.0 * g);
    const double yB = Y0 - 1.5 * D, xB = X0 - 1.5 * D;
    const double yA = yB - between, xA = xB - between;
    auto T_ = [](double v) { return vx::TruncToInt(v); };
    // Continuing that example, scaling 1 compares 800 with T = 200 and writes the labels, while
    // scaling 0.2 compares 160 with 200 and leaves them out on a screen.
    auto text = [&](double x, double y, double mm) {
        if (texts) dc->TextOut(T_(x), T_(y), vx::Format("%.0f mm", mm));
    };
    auto hText = [&](double x, double line, double mm) { text(x, line - g, mm); };
    auto vText = [&](double line, double y, double mm) { text(line - g, y, mm); };
    auto hLine = [&](double y, double xa, double xb) {
        dc->MoveTo(T_(xa), T_(y));
        dc->LineTo(T_(xb), T_(y));
    };
    auto vLine = [&](double x, double ya, double yb) {
        dc->MoveTo(T_(x), T_(ya));
        dc->LineTo(T_(x), T_(yb));
    };
    auto hTick = [&](double x, double y) { vLine(x, y - g, y + g); };
    auto vTick = [&](double x, double y) { hLine(y, x - g, x + g); };
    const double ro = s.ringOuter, ri = s.ringInner;

    if (s.horizontal) {
        // Labels are computed from the unscaled extents, so zooming does not change them: a width
        // of 3000 prints as 300 mm.
        hText(CX, yA, 0.1 * (s.maxX - s.minX));
        hLine(yA, X0, X1);
        hTick(X0, yA);
        hTick(X1, yA);
        // A box takes precedence over a ring. For a section from -1500 to 1500 with inner faces at
        // -1200 and 1200 the chain reads 30, 240 and 30 mm, adding up to the overall 300.
        if (s.boxX) {
            const double xa = s.boxX1, xb = s.boxX2, xa_ = xa * k, xb_ = xb * k;
            hText((X0 + xa_) / 2.0, yB, 0.1 * (xa - s.minX));
            hText((xa_ + xb_) / 2.0, yB, 0.1 * (xb - xa));
            hText((X1 + xb_) / 2.0, yB, 0.1 * (s.maxX - xb));
            hLine(yB, X0, X1);
            for (double x : {X0, X1, xa_, xb_}) hTick(x, yB);
        } else if (s.ring) {
            // The ring's parts are placed around coordinate 0, not around centreX, so the ring has
            // to be centred on the origin. Radii 500 and 400 give 10, 80 and 10 mm.
            const double ro_ = ro * k, ri_ = ri * k;
            hText((-ro_ - ri_) / 2.0, yB, 0.1 * (ro - ri));
            hText(0.0, yB, 0.1 * 2.0 * ri);
            hText((ro_ + ri_) / 2.0, yB, 0.1 * (ro - ri));
            hLine(yB, X0, X1);
            for (double x : {X0, X1, -ri_, ri_}) hTick(x, yB);
        }
    }
    if (s.vertical) {
        // oldFont still holds the caller's font from the first selection, so nothing needs saving
        // here.
        dc->SelectObject(verFont);
        vText(xA, CY, 0.1 * (s.maxY - s.minY));
        vLine(xA, Y0, Y1);
        vTick(xA, Y0);
        vTick(xA, Y1);
        if (s.boxY) {
            const double ya = s.boxY1, yb = s.boxY2, ya_ = ya * k, yb_ = yb * k;
            vText(xB, (Y0 + ya_) / 2.0, 0.1 * (ya - s.minY));
            vText(xB, (ya_ + yb_) / 2.0, 0.1 * (yb - ya));
            vText(xB, (Y1 + yb_) / 2.0, 0.1 * (s.maxY - yb));
            vLine(xB, Y0, Y1);
            for (double y : {Y0, Y1, ya_, yb_}) vTick(xB, y);
        } else if (s.ring) {
            const double ro_ = ro * k, ri_ = ri * k;
            vText(xB, (-ro_ - ri_) / 2.0, 0.1 * (ro - ri));
            vText(xB, 0.0, 0.1 * 2.0 * ri);
            vText(xB, (ro_ + ri_) / 2.0, 0.1 * (ro - ri));
            vLine(xB, Y0, Y1);
            for (double y : {Y0, Y1, -ri_, ri_}) vTick(xB, y);
        }
    }
    dc->SetBkMode(oldBk);
    dc->SetTextAlign(oldAlign);
    dc->SelectObject(oldFont);
}

namespace {

// Draws with whatever pen is selected, so the marks call it before they put the caller's pen back.
void MarkCross(vx::CDC* dc, int x, int y, int arm) {
    dc->MoveTo(x - arm, y);
    dc->LineTo(x + arm, y);
    dc->MoveTo(x, y - arm);
    dc->LineTo(x, y + arm);
}

}  // namespace

void DrawSquareMark(vx::CDC* dc, int x, int y, int half, int arm, vx::COLORREF color) {
    if (!dc) return;
    const vx::CPen oldPen = dc->SelectObject(vx::CPen(vx::PS_SOLID, 1, color));
    dc->MoveTo(x - half, y - half);
    dc->LineTo(x + half, y - half);
    dc->LineTo(x + half, y + half);
    dc->LineTo(x - half, y + half);
    dc->LineTo(x - half, y - half);
    MarkCross(dc, x, y, arm);
    dc->SelectObject(oldPen);
}

void DrawDiamondMark(vx::CDC* dc, int x, int y, int half, int arm, vx::COLORREF color) {
    if (!dc) return;
    const vx::CPen oldPen = dc->SelectObject(vx::CPen(vx::PS_SOLID, 1, color));
    // The corners lie on the axes through the centre: half = 10 puts them at x - 10, y + 10, x +
    // 10 and y - 10, and the last line returns to the first corner.
    dc->MoveTo(x - half, y);
    dc->LineTo(x, y + half);
    dc->LineTo(x + half, y);
    dc->LineTo(x, y - half);
    dc->LineTo(x - half, y);
    MarkCross(dc, x, y, arm);
    dc->SelectObject(oldPen);
}
