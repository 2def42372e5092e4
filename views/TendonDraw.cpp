// A tendon in the frame view: its path through the elements, anchor cones at its ends, offset
// dimensions at the element starts and its number.
//
// DrawMe, in order:
//  1. Set-up: the pen width from the drawing extent, four pens (A path, B L-offset line, C N-offset
//     line, D stressed anchor), all black on devices other than a raster display; the label font.
//  2. A tendon whose computed data are not current is updated (key 0, no long-term losses).
//  3. Per element result and per pair of consecutive points (no segment joins two elements): the
//     segment, the offset dimensions at each element start and at the end of the last element,
//     the end-1 cone and the number at the first pair, the end-2 cone at the last pair.
//  4. The device context gets back its font, pen, text alignment, text colour and background mode.
//
// Drawn points: point + (fN - 1) N vector + (fL - 1) L vector, so the drawn offset from the axis is
// the true offset times the settings' factor; labels always show the true offsets (mm).
#include <algorithm>
#include <cmath>

#include "analysis/Frame.h"
#include "design/Tendon.h"
#include "model/FrameDrawAtt.h"
#include "platform/Format.h"
#include "platform/MathConst.h"
#include "views/FrameDrawSupport.h"

using namespace vx;

namespace {

constexpr double kTol = 1e-5;
// Anchor cone: eight ring points of radius 0.2 m; the apex 0.8 of the first (last) segment in.
constexpr int kRingPoints = 8;
constexpr double kConeRadius = 0.2;
constexpr double kApexFraction = 0.8;
// Text orientation of the number, tenths of a degree.
constexpr int kNumberOrientation = 230;

struct V3 {
    double x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(double f, V3 a) { return {f * a.x, f * a.y, f * a.z}; }
double Norm(V3 a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// One computed point as the drawing needs it.
struct DrawPoint {
    double xOverL = 0.0;
    V3 point, lVec, nVec;
    double lOffset = 0.0, nOffset = 0.0;
};

DrawPoint ReadPoint(const CTendonDesSecRes& s) {
    DrawPoint p;
    double c[9], l[3], n[3];
    s.GetCoord(c);
    s.GetLValues(l);
    s.GetNValues(n);
    p.xOverL = s.GetXoverL();
    p.point = {c[0], c[1], c[2]};
    p.lVec = {c[3], c[4], c[5]};
    p.nVec = {c[6], c[7], c[8]};
    p.lOffset = l[0];
    p.nOffset = n[0];
    return p;
}

// Two unit vectors perpendicular to d; false when d has no length.
bool Perpendiculars(V3 d, V3* e1, V3* e2) {
    const double ld = Norm(d);
    if (!(ld > kTol)) return false;
    const V3 u = (1.0 / ld) * d;
    // Any axis not along d gives the first perpendicular; the one least along d is the safest.
    const V3 axis = std::fabs(u.z) < 0.9 ? V3{0, 0, 1} : V3{1, 0, 0};
    V3 a = Cross(u, axis);
    a = (1.0 / Norm(a)) * a;
    *e1 = a;
    *e2 = Cross(u, a);
    return true;
}

class Painter {
public:
    Painter(CDC* dc, const CTendon& tendon, const CFrame* frame, double toDevice)
        : m_dc(dc), m_tendon(tendon), m_frame(frame), m_toDevice(toDevice) {}

    CPoint Device(V3 p) const {
        const double in[3] = {p.x, p.y, p.z};
        double out[2];
        m_tendon.CalcViewCoord(out, m_frame, in);
        return CPoint(TruncToInt(out[0] * m_toDevice), TruncToInt(out[1] * m_toDevice));
    }
    void Line(V3 a, V3 b) const {
        m_dc->MoveTo(Device(a));
        m_dc->LineTo(Device(b));
    }
    void Label(V3 at, const std::string& text) const {
        const CPoint p = Device(at);
        m_dc->TextOut(p.x, p.y, text);
    }
    // The cone of an anchor at `base` pointing along d into the tendon; nothing for a segment
    // without length, which has no perpendiculars.
    bool Cone(V3 base, V3 d, V3* apex) const {
        V3 e1, e2;
        if (!Perpendiculars(d, &e1, &e2)) return false;
        *apex = base + kApexFraction * d;
        V3 ring[kRingPoints];
        for (int k = 0; k < kRingPoints; ++k) {
            const double a = 2.0 * kPi * k / kRingPoints;
            ring[k] = base + kConeRadius * (std::sin(a) * e1 + std::cos(a) * e2);
        }
        for (int k = 0; k < kRingPoints; ++k) {
            Line(*apex, ring[k]);
            if (k >= 1) Line(ring[k], ring[k - 1]);
        }
        Line(*apex, ring[kRingPoints - 1]);
        Line(ring[kRingPoints - 1], ring[0]);
        return true;
    }

private:
    CDC* m_dc;
    const CTendon& m_tendon;
    const CFrame* m_frame;
    double m_toDevice;
};

}  // namespace

int CTendon::CalcViewCoord(double out[2], const CFrame* frame, const double in[3]) const {
    double r[3] = {in[0], in[1], in[2]};
    frame->CalcRotCoord(r);
    const int s = frame->GetFrameDrawAtt()->GetMapModeScaling(0);
    out[0] = s * r[1];
    out[1] = s * r[2];
    return 1;
}

void CTendon::DrawMe(CDC* dc, CFrameDrawAtt* att, CFrame* frame, CStructure* structure) {
    if (!dc || !frame) return;
    const CFrameDrawAtt* a = att ? att : frame->GetFrameDrawAtt();
    const bool screen = dc->GetDeviceCaps(TECHNOLOGY) == DT_RASDISPLAY;

    // 1.
    const double base = std::min(frame->GetDrawExt() / 400.0, 3.0);
    const int w = std::max(TruncToInt(base), 1);
    const int oldBkMode = dc->SetBkMode(TRANSPARENT);
    const COLORREF black = RGB(0, 0, 0);
    const CPen penA(PS_SOLID, 2 * w, screen ? RGB(0, 0, 230) : black);
    const CPen penB(PS_SOLID, w / 2, screen ? RGB(0, 50, 50) : black);
    const CPen penC(PS_SOLID, w / 2, screen ? RGB(50, 50, 0) : black);
    const CPen penD(PS_SOLID, w, screen ? RGB(255, 0, 0) : black);
    const CPen oldPen = dc->SelectObject(penA);
    const double device = DeviceTextFactor(dc);
    auto height = [&](double factor) {
        double h = (a->GetZoomTendon() ? base * a->GetScaling() : base) * 10.0;
        h = std::max(h, 40.0);
        return h * factor * device;
    };
    const CFont oldFont = dc->SelectObject(FrameLabelFont(height(a->GetTendonValueFac())));
    const unsigned oldAlign = dc->SetTextAlign(TA_CENTER | TA_BOTTOM);
    const COLORREF oldColor = dc->SetTextColor(black);

    // 2.
    if (!m_Computed.updated) Update(structure, 0, 0);

    // 3.
    const Painter paint(dc, *this, frame, frame->GetRatio() * a->GetScaling());
    const double fL = a->GetTendonOffsetLFac(), fN = a->GetTendonOffsetNFac();
    const bool showL = a->GetTendonOffsetL() != 0, showN = a->GetTendonOffsetN() != 0;
    auto drawn = [&](const DrawPoint& p) { return p.point + (fN - 1.0) * p.nVec + (fL - 1.0) * p.lVec; };
    auto dimensions = [&](const DrawPoint& p) {
        const V3 axis = p.point - p.lVec - p.nVec;
        const V3 mid = p.point + (fL - 1.0) * p.lVec - p.nVec;
        const V3 q = drawn(p);
        dc->SelectObject(penB);
        paint.Line(axis, mid);
        if (showL) paint.Label(0.5 * (axis + mid), Format("%9.0fmm", p.lOffset * 1000.0));
        dc->SelectObject(penC);
        paint.Line(mid, q);
        if (showN) paint.Label(0.5 * (mid + q), Format("%9.0fmm", p.nOffset * 1000.0));
        dc->SelectObject(penA);
    };
    bool first = true;
    for (size_t e = 0; e < m_ElemRes.size(); ++e) {
        const auto& points = *m_ElemRes[e]->GetSecResList();
        const bool lastElement = e + 1 == m_ElemRes.size();
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const DrawPoint p1 = ReadPoint(*points[i]), p2 = ReadPoint(*points[i + 1]);
            const V3 q1 = drawn(p1), q2 = drawn(p2);
            paint.Line(q1, q2);
            if (showL || showN) {
                if (std::fabs(p1.xOverL) < kTol) dimensions(p1);
                if (lastElement && std::fabs(p2.xOverL - 1.0) < kTol) dimensions(p2);
            }
            const bool lastPair = lastElement && i + 2 == points.size();
            if (first) {
                V3 apex;
                if (m_Computed.end1Active > 0) dc->SelectObject(penD);
                const bool cone = paint.Cone(q1, q2 - q1, &apex);
                dc->SelectObject(penA);
                if (cone && a->GetTendonNumber()) {
                    CFont number;
                    number.CreateFont(TruncToInt(height(a->GetTendonTextFac())), 0, 0, kNumberOrientation, FW_NORMAL,
                                      false, false, false, 0, 0, 0, 0, FF_SWISS, "Swiss");
                    const CFont labelFont = dc->SelectObject(number);
                    const COLORREF labelColor = dc->SetTextColor(RGB(0, 0, 230));
                    paint.Label(apex, Format("Ten.: %i", m_No));
                    dc->SetTextColor(labelColor);
                    dc->SelectObject(labelFont);
                }
            } else if (lastPair) {
                V3 apex;
                if (m_Computed.end2Active > 0) dc->SelectObject(penD);
                paint.Cone(q2, q1 - q2, &apex);
                dc->SelectObject(penA);
            }
            first = false;
        }
    }

    // 4.
    dc->SelectObject(oldFont);
    dc->SelectObject(oldPen);
    dc->SetTextAlign(oldAlign);
    dc->SetTextColor(oldColor);
    dc->SetBkMode(oldBkMode);
}
