// The view side of the calculation frame: the rotation matrix, the mapping of global points into
// view coordinates, the drawing colours and the arrow primitive of the frame view.
//
// View coordinates: horizontal = R1 . r + O.x, vertical = R2 . r + O.y, depth = R0 . r + O.z with
// r = p - O (O the global origin, Ri the rows of the rotation matrix), times the map-mode scaling
// (logical units per metre). With all angles 0 the horizontal axis is global Y, the vertical
// global Z and the depth global X.
#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/Frame.h"
#include "platform/MathConst.h"
#include "model/FrameDrawAtt.h"

namespace {

using vx::kDegToRad;

double Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

void Cross(const double a[3], const double b[3], double out[3])
{
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

void Identity(double m[3][3])
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m[i][j] = i == j ? 1.0 : 0.0;
}

void ZeroTiny(double m[3][3])
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (std::fabs(m[i][j]) <= 1e-5) m[i][j] = 0.0;
}

}  // namespace

void CFrame::MakeRotationMatrix(CFrameDrawAtt* att)
{
    const CFrameDrawAtt* src = att ? att : m_Att.get();
    const double* ang = src->GetRotation();
    const double a = -ang[0] * kDegToRad, b = -ang[1] * kDegToRad, c = -ang[2] * kDegToRad;
    const double o[3] = {m_Att->GetGlobOrgX(), m_Att->GetGlobOrgY(), m_Att->GetGlobOrgZ()};
    double pts[2][3] = {{1000.0, 0.0, 0.0}, {0.0, 0.0, 1000.0}};
    for (auto& p : pts) {
        double x = p[0], y = p[1], z = p[2], t;
        t = y * std::cos(a) - z * std::sin(a); z = y * std::sin(a) + z * std::cos(a); y = t;
        t = x * std::cos(b) + z * std::sin(b); z = -x * std::sin(b) + z * std::cos(b); x = t;
        t = x * std::cos(c) - y * std::sin(c); y = x * std::sin(c) + y * std::cos(c); x = t;
        p[0] = x + o[0];
        p[1] = y + o[1];
        p[2] = z + o[2];
    }
    double m[3][3];
    const double u[3] = {pts[0][0] - o[0], pts[0][1] - o[1], pts[0][2] - o[2]};
    const double v[3] = {pts[1][0] - o[0], pts[1][1] - o[1], pts[1][2] - o[2]};
    const double lu = std::sqrt(Dot(u, u));
    double w[3];
    Cross(v, u, w);
    const double lw = std::sqrt(Dot(w, w));
    if (lu < 1e-5 || lw < 1e-5) {
        Identity(m);
    } else {
        for (int i = 0; i < 3; ++i) {
            m[0][i] = u[i] / lu;
            m[1][i] = w[i] / lw;
        }
        Cross(m[0], m[1], m[2]);
        ZeroTiny(m);
    }
    m_Att->SetRotationMatrix(m);
}

void CFrame::CalcGenRotMatrix(const double p1[3], const double p2[3], const double p3[3], double out[3][3])
{
    const double d[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
    const double q[3] = {p3[0] - p1[0], p3[1] - p1[1], p3[2] - p1[2]};
    const double dd = Dot(d, d), dq = Dot(d, q);
    const double w[3] = {dd * q[0] - dq * d[0], dd * q[1] - dq * d[1], dd * q[2] - dq * d[2]};
    const double lw = std::sqrt(Dot(w, w)), ld = std::sqrt(dd);
    if (lw < 1e-5 || ld < 1e-5) {
        Identity(out);
        return;
    }
    double e1[3], e2[3];
    for (int i = 0; i < 3; ++i) {
        e1[i] = d[i] / ld;
        e2[i] = w[i] / lw;
    }
    Cross(e1, e2, out[0]);
    for (int i = 0; i < 3; ++i) {
        out[1][i] = e1[i];
        out[2][i] = e2[i];
    }
    ZeroTiny(out);
}

void CFrame::CalcRotCoord(double p[3]) const
{
    double m[3][3];
    m_Att->GetRotationMatrix(m);
    const double o[3] = {m_Att->GetGlobOrgX(), m_Att->GetGlobOrgY(), m_Att->GetGlobOrgZ()};
    const double r[3] = {p[0] - o[0], p[1] - o[1], p[2] - o[2]};
    // Each rotated component carries the origin component of the view axis it maps to.
    p[0] = Dot(m[0], r) + o[2];
    p[1] = Dot(m[1], r) + o[0];
    p[2] = Dot(m[2], r) + o[1];
}

void CFrame::CalcRotViewCoord(double p[3]) const
{
    CalcRotCoord(p);
    const double s = m_Att->GetMapModeScaling(0);
    const double depth = p[0];
    p[0] = s * p[1];
    p[1] = s * p[2];
    p[2] = s * depth;
}

double CFrame::CalcViewDirection(const double p1[3], const double p2[3]) const
{
    double a[3] = {p1[0], p1[1], p1[2]}, b[3] = {p2[0], p2[1], p2[2]};
    CalcRotViewCoord(a);
    CalcRotViewCoord(b);
    return std::atan2(b[1] - a[1], b[0] - a[0]);
}

void CFrame::CreateTenColors(vx::COLORREF colors[10])
{
    static constexpr vx::COLORREF kColors[10] = {
        vx::RGB(240, 45, 240), vx::RGB(165, 170, 15), vx::RGB(240, 105, 50), vx::RGB(160, 60, 15),
        vx::RGB(45, 80, 10),   vx::RGB(20, 210, 200), vx::RGB(10, 60, 125),  vx::RGB(100, 45, 240),
        vx::RGB(52, 200, 45),  vx::RGB(185, 210, 37),
    };
    for (int i = 0; i < 10; ++i) colors[i] = kColors[i];
}

void CFrame::DrawArrow(vx::CDC* dc, CFrameDrawAtt* att, int type, double* tip, double* tail)
{
    if (!dc || !tip || !tail) return;
    const CFrameDrawAtt* a = att ? att : m_Att.get();
    bool dot = false;
    if (type > 10) {
        dot = true;
        type -= 10;
    }
    const bool shaft = type != 5 && type != 6;
    const bool head = type != 6;

    double P[3] = {tip[0], tip[1], tip[2]}, Q[3] = {tail[0], tail[1], tail[2]};
    const double dq[3] = {Q[0] - P[0], Q[1] - P[1], Q[2] - P[2]};
    const double L = std::sqrt(Dot(dq, dq));
    if (!(L > 1e-5)) return; // too short or undefined: nothing drawn, points unchanged

    const double S = a->GetScaling(), ratio = GetRatio(), ext = GetDrawExt();
    const double M = a->GetMapModeScaling(0);
    double hl = ext / (M * 180.0 * ratio);
    if (!a->GetZoomLoad()) hl /= S;
    if (!std::isfinite(hl) || hl < 0.0) hl = L / 4.0;
    hl = std::min(hl, L / 4.0);
    if (type == 4 || type == 9) hl = 0.0;

    const double d[3] = {dq[0] / L, dq[1] / L, dq[2] / L};
    double B[3], B2[3];
    for (int i = 0; i < 3; ++i) {
        B[i] = P[i] + 2.0 * hl * d[i];
        B2[i] = B[i] + 2.0 * hl * d[i];
    }
    const double R[3] = {100000.0, 0.0, 0.0};
    double g[3][3];
    CalcGenRotMatrix(P, Q, R, g);
    const double* e1 = g[0];
    const double* e2 = g[2];

    // Points in global coordinates: 0 apex, 1-4 corners, 5 second apex, 6-9 second corners,
    // 10/11 shaft start/end, 12/13 second shaft line of a hollow shaft.
    double pts[14][3];
    auto set = [&](int k, const double base[3], double f1, double f2) {
        for (int i = 0; i < 3; ++i) pts[k][i] = base[i] + f1 * e1[i] + f2 * e2[i];
    };
    set(0, P, 0, 0);
    set(1, B, hl, 0);
    set(2, B, 0, hl);
    set(3, B, -hl, 0);
    set(4, B, 0, -hl);
    set(5, B, 0, 0);
    set(6, B2, hl, 0);
    set(7, B2, 0, hl);
    set(8, B2, -hl, 0);
    set(9, B2, 0, -hl);
    if (type == 2) {
        set(10, B, hl / 3.0, 0);
        set(11, Q, hl / 3.0, 0);
        set(12, B, -hl / 3.0, 0);
        set(13, Q, -hl / 3.0, 0);
    } else {
        set(10, P, 0, 0);
        set(11, Q, 0, 0);
        set(12, P, 0, 0);
        set(13, Q, 0, 0);
    }
    const double f = ratio * S;
    vx::CPoint v[14];
    for (int k = 0; k < 14; ++k) {
        CalcRotViewCoord(pts[k]);
        for (int i = 0; i < 3; ++i) pts[k][i] *= f;
        v[k] = vx::CPoint(vx::TruncToInt(pts[k][0]), vx::TruncToInt(pts[k][1]));
    }

    auto drawHead = [&](int apex, int first) {
        for (int i = 0; i < 4; ++i) {
            const vx::CPoint tri[3] = {v[first + i], v[first + (i + 1) % 4], v[apex]};
            dc->Polygon(tri, 3);
        }
    };
    if (head) {
        drawHead(0, 1);
        if (type == 3) drawHead(5, 6);
    }
    if (shaft) {
        dc->MoveTo(v[10]);
        dc->LineTo(v[11]);
        if (type == 2) {
            dc->MoveTo(v[12]);
            dc->LineTo(v[13]);
            dc->LineTo(v[11]);
        }
    }
    if (dot) {
        const double r = 3000.0 * ratio * S * hl / L / 10.0;
        const vx::CBrush old = dc->SelectStockBrush(vx::BLACK_BRUSH);
        dc->Ellipse(vx::TruncToInt(pts[11][0] - r), vx::TruncToInt(pts[11][1] + r), vx::TruncToInt(pts[11][0] + r),
                    vx::TruncToInt(pts[11][1] - r));
        dc->SelectObject(old);
    }
    for (int i = 0; i < 3; ++i) {
        tip[i] = pts[10][i];
        tail[i] = pts[11][i];
    }
    if (type != 2)
        for (int i = 0; i < 3; ++i) tip[i] = pts[0][i];
}

double CFrame::DirCos(const double a[3], const double b[3]) {
    const double la = std::sqrt(Dot(a, a)), lb = std::sqrt(Dot(b, b));
    if (la <= 1e-5 || lb <= 1e-5) return 1.0;
    return Dot(a, b) / (la * lb);
}

void CFrame::CalcRotGlobCoordSyst(const double o[3], double p[3]) const {
    double m[3][3];
    m_Att->GetRotationMatrix(m);
    const double r[3] = {p[0] - o[0], p[1] - o[1], p[2] - o[2]};
    p[0] = Dot(m[1], r) + o[0];
    p[1] = Dot(m[2], r) + o[1];
    p[2] = Dot(m[0], r) + o[2];
}

// Element order. The order is that of n - 1 selection passes: pass k takes, among the first
// n - k + 1 elements, the first one of the greatest key and moves it to place n - k. So equal keys
// end in reverse list order, and in number mode, where only numbers above 0 can be picked (the
// running maximum starts at 0), the elements numbered 0 or below are the ones moved from the front
// last: they end in front, reversed. One sort by (key, reversed place) gives the same order in
// n log n. In depth mode an element without an end node stops the passes; the first pass scans
// every element before it moves one, so the list stays as it was. Depths that are no number leave
// no order to sort by: then the passes run as they stand.
namespace {

bool HasEnds(const CElement* e) { return e && e->GetNodeNo1Ptr() && e->GetNodeNo2Ptr(); }

double DepthKey(const CElement* e) { return (e->GetNodeNo1Ptr()->GetViewZ() + e->GetNodeNo2Ptr()->GetViewZ()) / 2.0; }

// The passes as they stand (every element has both end nodes).
void SortByDepthPasses(CElementList& list) {
    const size_t n = list.size();
    for (size_t k = 1; k < n; ++k) {
        const size_t last = n - k;  // the scan covers places 0 .. last
        size_t pick = 0;
        double best = DepthKey(list[0].get());
        for (size_t i = 1; i <= last; ++i) {
            const double key = DepthKey(list[i].get());
            if (key > best) {
                best = key;
                pick = i;
            }
        }
        std::rotate(list.begin() + static_cast<std::ptrdiff_t>(pick),
                    list.begin() + static_cast<std::ptrdiff_t>(pick) + 1,
                    list.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    }
}

}  // namespace

void CFrame::SortElements(int mode) {
    if (m_Elements.empty()) return;
    UpdatePointers(0);
    const size_t n = m_Elements.size();
    struct Item {
        double key;
        size_t place;
        bool front;  // number mode: 0 or below
    };
    std::vector<Item> items(n);
    for (size_t i = 0; i < n; ++i) {
        const CElement* e = m_Elements[i].get();
        if (mode == 0) {
            const int no = e ? e->GetNo() : 0;
            items[i] = {static_cast<double>(no), i, no <= 0};
        } else {
            if (!HasEnds(e)) return;
            items[i] = {DepthKey(e), i, false};
        }
    }
    if (mode != 0 && std::any_of(items.begin(), items.end(), [](const Item& it) { return std::isnan(it.key); })) {
        SortByDepthPasses(m_Elements);
        return;
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.front != b.front) return a.front;
        if (a.front) return a.place > b.place;
        if (a.key != b.key) return a.key < b.key;
        return a.place > b.place;
    });
    CElementList sorted;
    sorted.reserve(n);
    for (const Item& it : items) sorted.push_back(std::move(m_Elements[it.place]));
    m_Elements = std::move(sorted);
}
