// Polylines in the section view and in the frame view, and the projection of a global point into
// the frame view.
//
// Section view: a point's view coordinates (metres times 10000) times f = ratio * scaling * k,
// k = map-mode scaling / 10000 (1 or 10), truncated toward zero. Both views walk the converted
// list, so arcs appear as their chords. Points further out than 32600 logical units keep their
// lines but lose their markers and labels. An edge that a slit walks back (IsInOutStart) is moved
// over, not drawn.
#include <cmath>
#include <string>

#include "geometry/PolyLine.h"
#include "platform/Format.h"
#include "views/DesignDrawAtt.h"
#include "model/FrameDrawAtt.h"
#include "views/SectionDrawSupport.h"

namespace {

// Rows of a label: nine points at one place at most (the tenth row of the table is the count).
constexpr size_t kMaxLabelPoints = 9;

// An explicit RGB value wins over the colour index. Zero counts as not set, so index 1 with RGB 0
// gives red, and black comes from the default case.
vx::COLORREF PenColor2d(int colorIndex, std::uint32_t rgb) {
    if (rgb != 0) return rgb;
    switch (colorIndex) {
    case 1: return vx::RGB(255, 0, 0);
    case 9: return vx::RGB(0, 0, 150);
    default: return vx::RGB(0, 0, 0);
    }
}

// The frame view goes by the index alone and has a grey for index 8, which the section view draws
// black.
vx::COLORREF PenColor3d(int colorIndex) {
    switch (colorIndex) {
    case 1: return vx::RGB(255, 0, 0);
    case 8: return vx::RGB(190, 190, 190);
    case 9: return vx::RGB(0, 0, 150);
    default: return vx::RGB(0, 0, 0);
    }
}

// The label font of point numbers (zoom and factor of the point numbers) or of coordinates.
vx::CFont LabelFont(const vx::CDC* dc, const CDesignDrawAtt* att, int zoom, double factor) {
    // Integer division: 10000 gives 1 and 100000 gives 10.
    const int k = att->GetMapModeScaling(0) / 10000;
    const double d = IsRasterDisplay(dc) ? 1.0 : 0.6;
    // The cap of 3 keeps the unzoomed height at its floor of 40, since 3 * 10 is below it. Zoomed
    // text outgrows the floor once e * scaling passes 4: e = 3 at scaling 2 gives 60. Factor, map
    // factor and device factor are applied after the floor.
    const double e = std::min(att->GetDrawExt() / 400.0, 3.0);
    const double h = zoom ? std::max(e * att->GetScaling() * 10.0, 40.0) : std::max(e * 10.0, 40.0);
    return SectionFont(factor * k * h * d);
}

std::string PointText(const CSectPoint& p, int style) {
    if (p.GetPLine() == 0) return vx::Format("%.1lf", p.GetNo());
    if (style == 0) return vx::Format("%d", static_cast<int>(p.GetNo()));
    return vx::Format("%d:%.1lf", p.GetPLine(), p.GetNo());
}

// The full circle of a circle point, as four quarter arcs.
void DrawCircle(vx::CDC* dc, const CSectPoint& p, double f) {
    // The radius is brought to the units of the view coordinates, so that f scales centre and
    // radius alike.
    const double r = p.GetCircleRadius() * 10000.0;
    const int l = vx::TruncToInt((p.GetViewX() - r) * f), t = vx::TruncToInt((p.GetViewY() + r) * f);
    const int rt = vx::TruncToInt((p.GetViewX() + r) * f), b = vx::TruncToInt((p.GetViewY() - r) * f);
    const int cx = vx::TruncToInt(p.GetViewX() * f), cy = vx::TruncToInt(p.GetViewY() * f);
    // The quarter points run right, top, left, bottom; the fifth repeats the first so that the
    // last arc can close the circle.
    const vx::CPoint q[5] = {{rt, cy}, {cx, t}, {l, cy}, {cx, b}, {rt, cy}};
    for (int i = 0; i < 4; ++i) dc->Arc(l, t, rt, b, q[i].x, q[i].y, q[i + 1].x, q[i + 1].y);
}

}  // namespace

// Turns a global point about the global origin of the attributes and returns its view position
// scaled by the map mode. It also overwrites point with the turned coordinates, so a caller that
// still needs the original must pass a copy.
void CPolyLine::CalcViewCoord(CFrameDrawAtt* att, double* point, double* view) {
    if (!att || !point || !view) return;
    const int s = att->GetMapModeScaling(0);
    const double o[3] = {att->GetGlobOrgX(), att->GetGlobOrgY(), att->GetGlobOrgZ()};
    double m[3][3];
    att->GetRotationMatrix(m);
    const double v[3] = {point[0] - o[0], point[1] - o[1], point[2] - o[2]};
    auto row = [&](int i) { return m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2]; };
    const double r0 = row(1) + o[0];
    const double r1 = row(2) + o[1];
    const double r2 = row(0) + o[2];
    // The turned point is stored as depth, horizontal, vertical, while view below holds
    // horizontal, vertical, depth.
    point[0] = r2;
    point[1] = r0;
    point[2] = r1;
    const double k = 10000.0 * (s / 10000);
    view[0] = r0 * k;
    view[1] = r1 * k;
    view[2] = r2 * k;
}

// Walks the converted points once, drawing marker, labels and edge for each. The edges rely on the
// current position of the device context, so anything drawn in between must leave that position as
// it was. The early return on an empty list also protects the front() calls.
void CPolyLine::DrawMe(vx::CDC* dc, CDesignDrawAtt* att) {
    if (!dc || !att || m_ConvSectPointList.empty()) return;
    const int k = att->GetMapModeScaling(0) / 10000;
    const double f = att->GetRatio() * att->GetScaling() * k;
    const vx::COLORREF color = PenColor2d(m_Color, m_RGBColor);
    const vx::CPen pen(vx::PS_SOLID, 3 * k, color);
    const vx::CPen selPen(vx::PS_SOLID, 3 * k, vx::RGB(255, 0, 0));
    const vx::CPen oldPen = dc->SelectObject(pen);
    const vx::CFont oldFont = dc->SelectObject(LabelFont(dc, att, att->GetZoomPointNo(), att->GetPointNoFac()));
    const vx::COLORREF oldColor = dc->SetTextColor(color);
    const unsigned oldAlign = dc->SetTextAlign(vx::TA_BOTTOM | vx::TA_CENTER);
    const int oldBk = dc->SetBkMode(vx::TRANSPARENT);
    // Half the marker width, cut to a whole number: a factor of 1.3 gives 10.
    const int m = static_cast<int>(8 * att->GetSectPtFac());
    // Built from the original points, not the converted ones, so the positions that Find returns
    // are only valid in m_SectPointList.
    const CCoincidence index(m_SectPointList);

    auto logical = [&](const CSectPoint& p) {
        return vx::CPoint(vx::TruncToInt(p.GetViewX() * f), vx::TruncToInt(p.GetViewY() * f));
    };
    auto inRange = [&](const CSectPoint& p) {
        return std::fabs(p.GetViewX() * f) < kMaxLogical && std::fabs(p.GetViewY() * f) < kMaxLogical;
    };
    dc->MoveTo(logical(*m_ConvSectPointList.front()));
    // Tells whether the edge leaving the previous point is one to skip. It starts at 0 because no
    // edge leads to the first point.
    int prevInOut = 0;
    std::vector<int> same;  // one buffer for every label
    for (const auto& pp : m_ConvSectPointList) {
        const CSectPoint& p = *pp;
        const vx::CPoint at = logical(p);
        const int x = at.x, y = at.y;
        // Temporary points and points out of range lose only marker and labels; they still take
        // part in the line below.
        if (inRange(p) && !p.GetTemporaryFlag()) {
            if (att->GetShowSectPt()) {
                if (p.IsRadius() || p.GetElemType() == 1)
                    dc->Ellipse(x - m, y + m, x + m, y - m);
                else
                    dc->Rectangle(x - m, y + m, x + m, y - m);
            }
            if (att->GetShowPointNo() && !p.IsRadius()) {
                std::string label;
                // Points at the same place share one label, their texts joined by commas, instead
                // of being written over each other.
                index.Find(&p, same);
                for (size_t i = 0; i < same.size() && i < kMaxLabelPoints; ++i) {
                    if (i) label += ",";
                    label += PointText(*m_SectPointList[same[i]], att->GetStyle());
                }
                dc->TextOut(x, y, label);
            }
            if (att->GetShowCoord()) DrawCoord(dc, att, const_cast<CSectPoint*>(&p));
            if (p.GetSelected() == 1) {
                // The selection square moves the current position. It is put back afterwards, or
                // the next edge would start at a corner of the square.
                const vx::CPoint back = dc->GetCurrentPosition();
                dc->SelectObject(selPen);
                if (p.IsRadius()) {
                    dc->Ellipse(x - m, y + m, x + m, y - m);
                } else {
                    dc->MoveTo(x - m, y + m);
                    dc->LineTo(x - m, y - m);
                    dc->LineTo(x + m, y - m);
                    dc->LineTo(x + m, y + m);
                    dc->LineTo(x - m, y + m);
                }
                dc->SelectObject(pen);
                dc->MoveTo(back);
            }
        }
        // Type 4 shows its points without any connecting line.
        if (m_Type != 4) {
            if (prevInOut)
                dc->MoveTo(x, y);
            else
                dc->LineTo(x, y);
        }
        if (p.GetElemType() == 1) DrawCircle(dc, p, f);
        // Set after this point's edge is handled, because the flag concerns the edge that leaves
        // the point.
        prevInOut = index.IsInOutStart(p.GetNo());
    }
    const CSectPoint& first = *m_ConvSectPointList.front();
    // The walk ends at the last point, so a closed line still needs its edge back to the first
    // one.
    if (m_Closed && m_Type != 4 && inRange(first)) dc->LineTo(logical(first));

    dc->SetBkMode(oldBk);
    dc->SetTextAlign(oldAlign);
    dc->SetTextColor(oldColor);
    dc->SelectObject(oldFont);
    dc->SelectObject(oldPen);
}

// Writes the radius of a radius point and the coordinates of an ordinary one. A circle point gets
// its circle and no text, and other element types get nothing. Font, alignment and background mode
// are put back, so DrawMe can call this in the middle of its walk.
void CPolyLine::DrawCoord(vx::CDC* dc, CDesignDrawAtt* att, CSectPoint* p) {
    if (!dc || !att || !p) return;
    const int k = att->GetMapModeScaling(0) / 10000;
    const double f = att->GetRatio() * att->GetScaling() * k;
    if (p->GetElemType() == 1) {
        DrawCircle(dc, *p, f);
        return;
    }
    if (p->GetElemType() != 0) return;
    const vx::CFont oldFont = dc->SelectObject(LabelFont(dc, att, att->GetZoomCoord(), att->GetCoordFac()));
    const unsigned oldAlign = dc->SetTextAlign(vx::TA_BOTTOM | vx::TA_CENTER);
    const int oldBk = dc->SetBkMode(vx::TRANSPARENT);
    // The text shows the model values, not the view coordinates: a radius of 2.5 reads "R=2.500".
    const std::string text =
        p->IsRadius() ? vx::Format("R=%.3f", p->GetR()) : vx::Format("(%.3f, %.3f)", p->GetX(), p->GetY());
    dc->TextOut(vx::TruncToInt(p->GetViewX() * f), vx::TruncToInt(p->GetViewY() * f), text);
    dc->SetBkMode(oldBk);
    dc->SetTextAlign(oldAlign);
    dc->SelectObject(oldFont);
}

// Draws the line only, without markers or labels. Each point is projected afresh from its global
// coordinates, so a changed rotation or origin takes effect without preparing the points first.
void CPolyLine::DrawMe3d(vx::CDC* dc, CFrameDrawAtt* att) {
    if (!dc || !att || m_ConvSectPointList.empty()) return;
    const int k = att->GetMapModeScaling(0) / 10000;
    // Leaves out the map factor, because CalcViewCoord has already put it into the view values; k
    // serves the pen width alone.
    const double g = att->GetRatio() * att->GetScaling();
    const vx::CPen oldPen = dc->SelectObject(vx::CPen(vx::PS_SOLID, 3 * k, PenColor3d(m_Color)));
    const CCoincidence index(m_SectPointList);
    auto project = [&](const CSectPoint& p, double view[3]) {
        // A local copy, since CalcViewCoord overwrites the point it is given.
        double pt[3] = {p.GetXg(), p.GetYg(), p.GetZg()};
        CalcViewCoord(att, pt, view);
    };
    double v[3];
    project(*m_ConvSectPointList.front(), v);
    dc->MoveTo(vx::TruncToInt(v[0] * g), vx::TruncToInt(v[1] * g));
    int prevInOut = 0;
    for (const auto& pp : m_ConvSectPointList) {
        project(*pp, v);
        const int x = vx::TruncToInt(v[0] * g), y = vx::TruncToInt(v[1] * g);
        if (m_Type != 4) {
            if (prevInOut)
                dc->MoveTo(x, y);
            else
                dc->LineTo(x, y);
        }
        prevInOut = index.IsInOutStart(pp->GetNo());
    }
    if (m_Closed && m_Type != 4) {
        // After the loop v holds the last point, so the first one has to be projected again.
        project(*m_ConvSectPointList.front(), v);
        if (std::fabs(v[0] * g) < kMaxLogical && std::fabs(v[1] * g) < kMaxLogical)
            dc->LineTo(vx::TruncToInt(v[0] * g), vx::TruncToInt(v[1] * g));
    }
    dc->SelectObject(oldPen);
}
