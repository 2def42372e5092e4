// The outline layer of a work-section drawing: the grey area of the converted outline, the
// outline itself with its bows, the cut lines of hollow sections left out, the chosen point, the
// point labels, and the radius drawings of circles and bows.
//
// The outline is walked in list order. A radius point stands for the bow between the regular
// points around it; two radius points in a row give a straight line. After a point that sits,
// with the point after it, on other points of the outline (HollowTest), the pen is lifted: that
// segment is the cut between the outer and the inner contour.
#include <cmath>
#include <string>
#include <vector>

#include "geometry/SectOutline.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "platform/DrawDC.h"
#include "platform/Format.h"
#include "platform/StringTable.h"
#include "views/DesignDrawAtt.h"
#include "views/SectionDrawSupport.h"

namespace {

enum SectionType { kGeneralPanel = 14 };

constexpr double kPi = 3.14159265359;
// Labels of coincident points: within this distance (m) in x and in y.
constexpr double kSamePlace = 1e-05;
// Texts of the radius labels, by string number.
constexpr int kInnerRadiusString = 34001;
constexpr int kOuterRadiusString = 34002;

const vx::COLORREF kBlack = vx::RGB(0, 0, 0);
const vx::COLORREF kChosen = vx::RGB(255, 0, 0);
const vx::COLORREF kArea = vx::RGB(230, 230, 230);

// 1.0 on a screen; labels on paper are smaller.
double DeviceFactor(const vx::CDC* dc) { return IsRasterDisplay(dc) ? 1.0 : 0.6; }

int T_(double v) { return vx::TruncToInt(v); }

// The outline a thread is drawing and the index of its points, checked once when the drawing
// starts. Nothing in a drawing moves a point, so the pen lifts and the labels look points up in
// it without passing through the whole list for each point (which made labelled drawings cost
// the square of the points).
struct OutlineDrawing {
    const CWorkSection* work = nullptr;
    const outline::PointIndex* index = nullptr;
};
thread_local OutlineDrawing tDrawing;

}  // namespace

void CWorkSection::DrawMainGeom(vx::CDC* dc, vx::CRect* rect) {
    if (!dc || !m_DrawAtt || m_ConvSectPointList.empty()) return;
    const double f = m_Ratio * m_DrawAtt->GetScaling();
    if (m_Type != kGeneralPanel) {
        std::vector<vx::CPoint> polygon;
        polygon.reserve(m_ConvSectPointList.size());
        for (const auto& p : m_ConvSectPointList)
            polygon.push_back(p ? vx::CPoint(T_(p->GetViewX() * f), T_(p->GetViewY() * f)) : vx::CPoint());
        FillPolygonRegion(dc, polygon, kArea);
    }
    CSectPoint* first = GetFirstCoordPoint();
    if (!first) return;
    DrawAllSectionPoints(dc, first);
    if (m_DrawAtt->GetShowDimLines()) DrawDimensionLines(dc, rect);
}

void CWorkSection::DrawAllSectionPoints(vx::CDC* dc, CSectPoint* first) {
    if (!dc || !m_DrawAtt || !first) return;
    size_t i = 0;
    while (i < m_SectPointList.size() && m_SectPointList[i].get() != first) ++i;
    if (i == m_SectPointList.size()) return;
    const double f = m_Ratio * m_DrawAtt->GetScaling();
    const bool labels = m_DrawAtt->GetShowPointNo() || m_DrawAtt->GetShowCoord();
    const vx::CPen outlinePen(vx::PS_SOLID, 3, kBlack);
    const vx::CPen chosenPen(vx::PS_SOLID, 20, kChosen);
    const vx::CPen oldPen = dc->SelectObject(outlinePen);
    auto at = [&](const CSectPoint* p) { return vx::CPoint(T_(p->GetViewX() * f), T_(p->GetViewY() * f)); };
    auto markChosen = [&](const CSectPoint* p) {
        if (p != m_ChoosenSectPoint) return;
        dc->SelectObject(chosenPen);
        dc->LineTo(at(p));
        dc->SelectObject(outlinePen);
    };
    // The arc of a bow through its radius point, or its chord when the radius cannot span it.
    auto bow = [&](CSectPoint* radiusPoint, const CSectPoint* end) {
        double r = 0.0, cx = 0.0, cy = 0.0, x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
        CalculateBow(radiusPoint, &r, &cx, &cy, &x1, &y1, &x2, &y2);
        if (r == 0.0)
            dc->LineTo(at(end));
        else
            DrawBow(dc, radiusPoint);
    };

    // Build the index again unless the points still stand where they stood when it was built.
    const outline::PointIndex* index = PointIndex();
    if (!index->PointsFit()) {
        m_PointIndex.reset();
        m_LastStep = nullptr;
        index = PointIndex();
    }
    struct Drawing {
        OutlineDrawing before = tDrawing;
        Drawing(const CWorkSection* work, const outline::PointIndex* index) { tDrawing = {work, index}; }
        ~Drawing() { tDrawing = before; }
    } drawing(this, index);
    dc->MoveTo(at(first));
    markChosen(first);
    if (labels) DrawPointNoAndCoord(dc, first);
    int lift = 0;
    const size_t n = m_SectPointList.size();
    for (++i; i < n; ++i) {
        CSectPoint* p = m_SectPointList[i].get();
        if (!p) continue;
        bool bowDrawn = false;
        if (p->IsRadius() && i + 1 < n) {
            CSectPoint* q = m_SectPointList[++i].get();
            if (q && !q->IsRadius()) {
                bow(p, q);
                bowDrawn = true;
            } else {
                while (i + 1 < n && (!m_SectPointList[i].get() || m_SectPointList[i]->IsRadius())) ++i;
            }
            p = m_SectPointList[i].get();
            if (!p) continue;
        }
        if (lift == 0 && !p->IsRadius() && !bowDrawn)
            dc->LineTo(at(p));
        else
            dc->MoveTo(at(p));
        markChosen(p);
        lift = HollowTest(p, i + 1);
        if (labels) DrawPointNoAndCoord(dc, p);
    }
    dc->SelectObject(oldPen);
}

int CWorkSection::NumberOfPoints(const CSectPoint* p) const {
    const CSectPoint* head = m_SectPointList.empty() ? nullptr : m_SectPointList.front().get();
    if (!p || !head || p == head || p->IsRadius() || head->IsRadius()) return 2;
    return p->GetX() == head->GetX() && p->GetY() == head->GetY() ? 3 : 2;
}

int CWorkSection::HollowTest(const CSectPoint* p, size_t after) const {
    if (!p || p->IsRadius() || after >= m_SectPointList.size()) return 0;
    auto t = [&](const CSectPoint* x) {
        return tDrawing.work == this ? outline::CheckPoint(m_SectPointList, x, NumberOfPoints(x), tDrawing.index)
                                     : CheckPoint(x, NumberOfPoints(x));
    };
    auto regularAt = [&](size_t k) -> const CSectPoint* {
        if (k >= m_SectPointList.size()) return nullptr;
        const CSectPoint* q = m_SectPointList[k].get();
        return q && !q->IsRadius() ? q : nullptr;
    };
    int r1 = t(p), r2 = 0, r3 = 0;
    if (r1 == 1)
        if (const CSectPoint* p2 = regularAt(after)) r1 = t(p2);
    if (r1 == 1)
        if (const CSectPoint* p3 = regularAt(after + 1)) r2 = t(p3);
    if (r2 == 1)
        if (const CSectPoint* p4 = regularAt(after + 2)) r3 = t(p4);
    return r2 == 1 ? r3 : r1;
}

int CWorkSection::PointNoMake(size_t pos, std::vector<double>& numbers) const {
    if (pos >= m_SectPointList.size() || !m_SectPointList[pos] || m_SectPointList[pos]->IsRadius()) return 0;
    const CSectPoint* at = m_SectPointList[pos].get();
    numbers.clear();
    if (tDrawing.work == this) {
        std::vector<int> positions;
        tDrawing.index->RegularAt(at->GetX(), at->GetY(), kSamePlace, positions);
        for (int k : positions)
            numbers.push_back(m_SectPointList[k]->GetNo());
        return numbers.empty() ? 0 : 1;
    }
    for (const auto& q : m_SectPointList) {
        if (!q || q->IsRadius()) continue;
        if (std::fabs(q->GetX() - at->GetX()) < kSamePlace && std::fabs(q->GetY() - at->GetY()) < kSamePlace)
            numbers.push_back(q->GetNo());
    }
    return numbers.empty() ? 0 : 1;
}

void CWorkSection::DrawPointNoAndCoord(vx::CDC* dc, CSectPoint* p) {
    if (!dc || !m_DrawAtt || !p) return;
    const CDesignDrawAtt& att = *m_DrawAtt;
    const double S = att.GetScaling(), d = DeviceFactor(dc);
    const double base = std::max(att.GetDrawExt() / 40.0, 45.0);
    const double hN = base * (att.GetZoomPointNo() ? S : 1.0) * att.GetPointNoFac() * d;
    const double hC = base * (att.GetZoomCoord() ? S : 1.0) * att.GetCoordFac() * d;
    const vx::CFont numberFont = SectionFont(hN);
    const vx::CFont coordFont = SectionFont(hC);
    const vx::CFont oldFont = dc->SelectObject(numberFont);
    const int oldBk = dc->SetBkMode(vx::TRANSPARENT);
    const unsigned oldAlign = dc->SetTextAlign(vx::TA_CENTER | vx::TA_BOTTOM);
    const double f = m_Ratio * S;
    const int x = T_(p->GetViewX() * f), y = T_(p->GetViewY() * f);

    if (att.GetShowPointNo()) {
        size_t pos = 0;
        const int known = tDrawing.work == this ? tDrawing.index->PositionOf(p) : -1;
        if (known >= 0 && m_SectPointList[known].get() == p)
            pos = static_cast<size_t>(known);
        else
            while (pos < m_SectPointList.size() && m_SectPointList[pos].get() != p) ++pos;
        std::vector<double> numbers;
        if (PointNoMake(pos, numbers)) {
            std::string text;
            for (size_t k = 0; k < numbers.size(); ++k) {
                const double no = numbers[k];
                text += std::fabs(std::fmod(no, 1.0)) < 1e-05 ? vx::Format(" %.0f", no) : vx::Format(" %.3f", no);
                if (k + 1 < numbers.size()) text += ",";
            }
            dc->TextOut(x, y, text);
        }
    }
    if (att.GetShowCoord()) {
        dc->SelectObject(coordFont);
        const int yc = att.GetShowPointNo() ? T_(p->GetViewY() * f + hN) : y;
        dc->TextOut(x, yc, vx::Format("(%.0f, %.0f)", p->GetX() * 1000.0, p->GetY() * 1000.0));
    }
    dc->SelectObject(oldFont);
    dc->SetBkMode(oldBk);
    dc->SetTextAlign(oldAlign);
}

// A circular section keeps its circles as bows of its outline; the drawings of its circles and
// radii read the outer radius and the wall of the section itself (mm).
void CWorkSection::DrawCircularSection(vx::CDC* dc) {
    if (!dc || !m_DrawAtt) return;
    const double f = 10.0 * m_Ratio * m_DrawAtt->GetScaling();
    for (double radius : {GetRadius(), GetWallThick() > 0.0 ? GetRadius() - GetWallThick() : 0.0}) {
        if (radius <= 0.0) continue;
        const int r = T_(radius * f);
        dc->Ellipse(-r, r, r, -r);
    }
}

void CWorkSection::DrawCircSectionRadiuses(vx::CDC* dc) {
    if (!dc || !m_DrawAtt) return;
    const double h = std::max(m_DrawAtt->GetDrawExt() / 40.0, 40.0) * DeviceFactor(dc);
    const double m = 3.0 * h / 5.0;
    const double f = 10.0 * m_Ratio * m_DrawAtt->GetScaling();
    const vx::CFont oldFont = dc->SelectObject(SectionFont(h));
    const int oldBk = dc->SetBkMode(vx::TRANSPARENT);
    const unsigned oldAlign = dc->SetTextAlign(vx::TA_CENTER | vx::TA_BOTTOM);
    for (const vx::CPoint corner : {vx::CPoint(T_(-0.5 * m), T_(-0.5 * m)), vx::CPoint(T_(0.5 * m), T_(-0.5 * m)),
                                    vx::CPoint(T_(-0.5 * m), T_(0.5 * m)), vx::CPoint(T_(0.5 * m), T_(0.5 * m))}) {
        dc->MoveTo(0, 0);
        dc->LineTo(corner);
    }
    // One radius with its arrow and label: towards +x (outer) or -x (inner).
    auto radius = [&](double mm, int dir, int stringNo) {
        const double r = mm * f;
        const int tip = T_(dir * r);
        dc->MoveTo(0, 0);
        dc->LineTo(tip, 0);
        for (double side : {0.5, -0.5}) {
            dc->MoveTo(tip, 0);
            dc->LineTo(T_(dir * (r - 0.866 * m)), T_(side * m));
        }
        dc->TextOut(T_(dir * r / 2.0), 0, vx::LoadResourceString(stringNo) + vx::Format(" = %.f mm", mm));
    };
    if (GetRadius() > 0.0) radius(GetRadius(), 1, kOuterRadiusString);
    if (GetWallThick() > 0.0 && GetRadius() - GetWallThick() > 0.0)
        radius(GetRadius() - GetWallThick(), -1, kInnerRadiusString);
    dc->SelectObject(oldFont);
    dc->SetBkMode(oldBk);
    dc->SetTextAlign(oldAlign);
}

void CWorkSection::DrawBowRadiusValue(vx::CDC* dc, double x1, double y1, double x2, double y2, double cx, double cy,
                                      double r) {
    if (!dc || !m_DrawAtt) return;
    const double h = std::max(m_DrawAtt->GetDrawExt() / 40.0, 40.0) * DeviceFactor(dc);
    const double a = 0.4 * h;
    const double f = 10000.0 * m_Ratio * m_DrawAtt->GetScaling();
    const double a1 = std::atan2(y1 - cy, x1 - cx), a2 = std::atan2(y2 - cy, x2 - cx);
    const double base = r < 0.0 ? kPi : 0.0;
    // The middle of the arc; an arc that crosses the negative x axis runs on through pi.
    const double mu =
        a1 > 0.0 && a2 < 0.0 ? base + a1 + ((kPi - a1) + kPi + a2) / 2.0 : base + a1 + std::fabs(a2 - a1) / 2.0;
    const double px = cx * f + r * f * std::cos(mu), py = cy * f + r * f * std::sin(mu);
    const double psi = std::atan2(cy * f - py, cx * f - px);
    // Text angle in tenths of a degree, turned so that the text never stands on its head.
    int e = T_(std::atan2(py - cy * f, px - cx * f) * 1800.0 / kPi);
    if (e < 0) e += 3600;
    if (e > 900 && e < 2700) e += 1800;
    vx::CFont font;
    font.CreateFont(T_(h), 0, -e, e, vx::FW_NORMAL, false, false, false, 0, 0, 0, 0, vx::FF_SWISS, "Swiss");
    const vx::CFont oldFont = dc->SelectObject(font);
    const int oldBk = dc->SetBkMode(vx::TRANSPARENT);
    const unsigned oldAlign = dc->SetTextAlign(vx::TA_CENTER | vx::TA_BOTTOM);
    const double c = std::cos(psi), s = std::sin(psi);
    dc->TextOut(T_(px + 6.0 * a * c), T_(py + 6.0 * a * s), vx::Format("R = %.0f", std::fabs(r * 1000.0)));
    dc->MoveTo(T_(px), T_(py));
    dc->LineTo(T_(px + 10.0 * a * c), T_(py + 10.0 * a * s));
    constexpr double kHead = 0.5235987755983333;  // 30 degrees either side of the shaft
    for (double turn : {-kHead, kHead}) {
        dc->MoveTo(T_(px), T_(py));
        dc->LineTo(T_(px + 2.0 * a * std::cos(psi + turn)), T_(py + 2.0 * a * std::sin(psi + turn)));
    }
    dc->SelectObject(oldFont);
    dc->SetBkMode(oldBk);
    dc->SetTextAlign(oldAlign);
}
