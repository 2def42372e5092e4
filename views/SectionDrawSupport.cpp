#include "views/SectionDrawSupport.h"

#include <algorithm>
#include <cmath>

#include "platform/DrawRegion.h"

bool IsRasterDisplay(const vx::CDC* dc) { return dc && dc->GetDeviceCaps(vx::TECHNOLOGY) == vx::DT_RASDISPLAY; }

vx::CFont SectionFont(double height, int weight, int escapement) {
    vx::CFont font;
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

vx::COLORREF ElementFillColor2d(int colorCode, int matType) {
    if (colorCode != 0) return CodeColor(colorCode);
    switch (matType) {
    case 0: return vx::RGB(204, 204, 153);
    case 1: return vx::RGB(230, 230, 230);
    case 2: return vx::RGB(192, 98, 98);
    default: return vx::RGB(0, 0, 0);
    }
}

vx::COLORREF ElementFillColor3d(int colorCode, int matType) {
    if (colorCode != 0) return CodeColor(colorCode);
    switch (matType) {
    case 1: return vx::RGB(230, 230, 230);
    case 2: return vx::RGB(192, 98, 98);
    default: return vx::RGB(0, 0, 0);
    }
}

void FillPolygonRegion(vx::CDC* dc, const std::vector<vx::CPoint>& points, vx::COLORREF color) {
    if (!dc || points.size() < 3) return;
    vx::CRgn rgn;
    rgn.CreatePolygonRgn(points.data(), static_cast<int>(points.size()), vx::WINDING);
    dc->FillRgn(rgn, vx::CBrush(color));
}

std::int64_t CCoincidence::Cell(double v) { return static_cast<std::int64_t>(std::floor(v / 1e-5)); }

CCoincidence::CCoincidence(const CSectPointList& points) : m_points(points) {
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        const CSectPoint* p = points[i].get();
        if (!p) continue;
        m_cells[{Cell(p->GetX()), Cell(p->GetY())}].push_back(i);
        m_firstOfNo.emplace(p->GetNo(), i);
    }
}

std::vector<int> CCoincidence::Find(const CSectPoint* at) const {
    std::vector<int> out;
    if (!at) return out;
    const std::int64_t cx = Cell(at->GetX()), cy = Cell(at->GetY());
    for (std::int64_t dx = -1; dx <= 1; ++dx)
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
            auto it = m_cells.find({cx + dx, cy + dy});
            if (it == m_cells.end()) continue;
            for (int i : it->second)
                if (m_points[i]->CompareCoord(at)) out.push_back(i);
        }
    std::sort(out.begin(), out.end());
    return out;
}

int CCoincidence::IndexOfNo(double no) const {
    auto it = m_firstOfNo.find(no);
    return it == m_firstOfNo.end() ? -1 : it->second;
}

// The walk of CPolyLine::IsInOutStart visits the chain from N (the point after S) round to S and
// acts only at points coinciding with N; those are taken from the grid in walk order. After a
// pair (P, Q) that fails, the walk resumes after Q, so Q is never examined as a P.
int CCoincidence::IsInOutStart(double no) const {
    if (no == 0.0) return 0;
    const int n = static_cast<int>(m_points.size());
    const int s = IndexOfNo(no);
    if (s < 0 || n < 2) return 0;
    const int nIdx = (s + 1) % n;
    const CSectPoint* S = m_points[s].get();
    std::vector<int> cand = Find(m_points[nIdx].get());
    auto walkPos = [&](int i) { return (i - nIdx + n) % n; };
    std::sort(cand.begin(), cand.end(), [&](int a, int b) { return walkPos(a) < walkPos(b); });
    const int sPos = walkPos(s);
    int skipped = -1;
    for (int c : cand) {
        if (walkPos(c) >= sPos) return 0;
        if (c == skipped) continue;
        const int q = (c + 1) % n;
        if (q == s) return 0;
        if (m_points[q]->CompareCoord(S)) return 1;
        skipped = q;
    }
    return 0;
}
