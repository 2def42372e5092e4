// The drawing of a work section: the frame that fits it into a rectangle and hands each layer to
// its owner.
//
// Coordinate spaces: section (metres) -> view (metres times 10000, 0.1 mm) -> drawing (view
// times Ratio times Scaling, truncated toward zero at every call). The callers map 0.1 mm to one
// logical unit with y up, so a rectangle's top is greater than its bottom.
//
// DrawMe, in order:
//   1. select the black pen of width 3, the white brush and the default font, text colour black;
//   2. legend width W, its strip kept out of the clip region (IsLegend);
//   3. CalcDrawingParam fits the section into the rectangle less W (and applies a zoom);
//   4. window origin (AdjustOrX, AdjustOrY);
//   5. the map instead of the section when DrawMap is set, and nothing else;
//   6. else the layers, later ones over earlier ones: outline with points, labels and dimension
//      lines (DrawMainGeom), sub-areas, shear areas, torsion areas, prestress, reinforcement,
//      stirrups, centre-of-gravity mark, reference-line mark, road profile; then the window
//      origin back, the coordinate symbol, the clip removed, and the legend;
//   7. pen, brush, font and text colour back.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/ShearArea.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"
#include "geometry/PolyLine.h"
#include "geometry/RefLine.h"
#include "geometry/RoadProfile.h"
#include "geometry/SectOutline.h"
#include "geometry/SectPoint.h"
#include "model/Structure.h"
#include "persistence/base/VexaBase.h"
#include "platform/DrawDC.h"
#include "section_design/WorkSection.h"
#include "views/DesignDrawAtt.h"
#include "views/SectionDrawSupport.h"

namespace {

enum SectionType { kCircular = 12, kGeneral = 13 };

// The legend's share of the rectangle's width and its caps (logical units) on a screen and on
// any other device.
constexpr double kLegendShare = 0.32;
constexpr int kLegendCapScreen = 500;
constexpr int kLegendCapOther = 400;
// Share of the drawing area the section may fill, and what the dimension lines take off the
// height per unit of their size factor.
constexpr double kFill = 0.8;
constexpr double kDimLinesRoom = 0.08;

const vx::COLORREF kBlack = vx::RGB(0, 0, 0);

// The map: the model base's extent to view units, a point to view units, the coordinate below
// which a point stands for none, the lines after which no further object is drawn, and what is
// drawn in red (road lines of any class, and code 7003).
constexpr double kMapToView = 1000.0;
constexpr double kMapPointToView = 10000.0;
constexpr double kMapNoPoint = 1e-05;
constexpr int kMaxMapLines = 9800;
constexpr int kMapRedKind = 9, kMapRedCode = 7003;

// The converted outline's points (metres) handed to `visit` in order without copying them, so
// that the extents a drawing needs allocate nothing per point; a bow taken straight is reported
// as CWorkSection::ConvertBows reports it.
void VisitConvertedOutline(const CWorkSection& w, const std::function<void(double x, double y)>& visit) {
    std::vector<std::string> messages;
    outline::ForEachBowPoint(*w.GetSectPointList(), outline::kWorkSectionBows, &messages, visit);
    if (CStructure* s = w.GetStructure())
        for (const std::string& m : messages) s->SendMessageA(m, 2, 0);
}

bool IsSelectedItem(const CShearArea* s) { return s->GetSelected() != 0; }
bool IsSelectedItem(const CTorsionArea* t) { return t->GetSelected() != 0; }
bool IsSelectedItem(const CSubArea* s) { return s->GetSelected() != 0; }

// Draws the items of a list in order, the selected ones left out; of those only the last is
// drawn, over all the others.
template <class List, class Draw> void DrawSelectedLast(List& list, Draw draw) {
    decltype(list.front().get()) selected = nullptr;
    for (auto& item : list) {
        if (!item) continue;
        if (IsSelectedItem(item.get()))
            selected = item.get();
        else
            draw(item.get());
    }
    if (selected) draw(selected);
}

}  // namespace

void CWorkSection::DrawMe(vx::CDC* dc, vx::CRect* rect, int zoom, vx::CRect* zoomRect) {
    if (!dc || !rect || !m_DrawAtt) return;
    const vx::CPen oldPen = dc->SelectObject(vx::CPen(vx::PS_SOLID, 3, kBlack));
    const vx::CBrush oldBrush = dc->SelectStockBrush(vx::WHITE_BRUSH);
    const vx::CFont oldFont = dc->SelectObject(vx::CFont());  // the device's default font
    const vx::COLORREF oldColor = dc->SetTextColor(kBlack);

    const int cap = IsRasterDisplay(dc) ? kLegendCapScreen : kLegendCapOther;
    const int W = std::min(static_cast<int>(kLegendShare * (rect->right - rect->left)), cap);
    const bool legend = IsLegend() != 0;
    if (legend) dc->ExcludeClipRect(rect->right - W, rect->top - 2, rect->right - 2, rect->bottom - 2);

    CalcDrawingParam(rect, zoom, zoomRect, W);
    const vx::CPoint oldOrg = dc->SetWindowOrg(vx::TruncToInt(m_AdjustOrX), vx::TruncToInt(m_AdjustOrY));
    if (m_DrawMap) {
        DrawMap(dc);
        dc->SetWindowOrg(oldOrg);
        dc->SelectClipRgn(nullptr);
    } else {
        DrawMainGeom(dc, rect);
        DrawSubAreas(dc);
        DrawShearAreas(dc);
        DrawTorsionAreas(dc);
        DrawPrestressing(dc);
        DrawReinforcement(dc);
        DrawShearReinforcement(dc);
        DrawCog(dc);
        DrawIntersectPoint(dc);
        DrawRoadProfile(dc);
        dc->SetWindowOrg(oldOrg);
        DrawCoordSys(dc, rect);
        dc->SelectClipRgn(nullptr);
        if (legend) DrawLegend(dc, rect, W);
    }

    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldFont);
    dc->SetTextColor(oldColor);
}

int CWorkSection::IsLegend() const { return m_DrawAtt && m_DrawAtt->GetShowLegend() && !m_DrawMap ? 1 : 0; }

void CWorkSection::CalcDrawingParam(vx::CRect* rect, int zoom, vx::CRect* zoomRect, int legendWidth) {
    CDesignDrawAtt* att = m_DrawAtt;
    if (!rect || !att) return;
    // The map's extent is the model base's (in its units, the view's are a thousand times
    // finer); a base that cannot give one leaves the outline's.
    double w = 0.0, h = 0.0, cx = 0.0, cy = 0.0;
    CVexaBase* base = m_DrawMap && m_Structure ? m_Structure->GetDatabasePtr() : nullptr;
    if (base && base->GetKeyGeomValues(w, h, cx, cy)) {
        w *= kMapToView, h *= kMapToView, cx *= kMapToView, cy *= kMapToView;
    } else {
        CalcDrawCoord(&w, &h, &cx, &cy);
    }
    if (!(w > 0.0)) w = 1.0;
    if (!(h > 0.0)) h = 1.0;
    const double E = w > h ? w : h;
    const double fy = att->GetShowDimLines() ? kFill - kDimLinesRoom * att->GetDimLinesFac() : kFill;
    const double right = IsLegend() ? rect->right - legendWidth : rect->right;
    const double ax = (right + rect->left) / 2.0;
    const double ay = (rect->bottom + rect->top) / 2.0;
    const double aw = (right - rect->left) * kFill;
    const double ah = (rect->top - rect->bottom) * fy;
    const double byWidth = aw / w, byHeight = ah / h;
    m_Ratio = byWidth <= byHeight ? byWidth : byHeight;
    att->SetRatio(m_Ratio);
    cx *= m_Ratio;
    cy *= m_Ratio;
    att->SetDrawExt(E * m_Ratio);

    // A zoom rectangle without width or height would enlarge without bound: no zoom step.
    const double zw = zoomRect ? double(zoomRect->right - zoomRect->left) : 0.0;
    const double zh = zoomRect ? double(zoomRect->top - zoomRect->bottom) : 0.0;
    if (zoom && zw != 0.0 && zh != 0.0) {
        const double zx = (zoomRect->right + zoomRect->left) / 2.0;
        const double zy = (zoomRect->bottom + zoomRect->top) / 2.0;
        const double byZw = aw / zw, byZh = ah / zh;
        const double s = byZw <= byZh ? byZw : byZh;
        att->SetScaling(att->GetScaling() * s);
        att->SetZoomOrgX((att->GetZoomOrgX() + (ax - zx) - 2.0 * att->GetHorScroll()) * s);
        att->SetZoomOrgY((att->GetZoomOrgY() + (ay - zy) + 2.0 * att->GetVertScroll()) * s);
        att->SetHorScroll(0.0, 2);
        att->SetVertScroll(0.0, 2);
    }
    const double S = att->GetScaling();
    m_AdjustOrX =
        cx * S - ax - att->GetZoomOrgX() * att->GetZoomSizeFac() + 2.0 * att->GetHorScroll() * att->GetHorSizeFac();
    m_AdjustOrY =
        cy * S - ay - att->GetZoomOrgY() * att->GetZoomSizeFac() - 2.0 * att->GetVertScroll() * att->GetVertSizeFac();
}

void CWorkSection::CalcDrawCoord(double* width, double* height, double* centreX, double* centreY) {
    if (!width || !height || !centreX || !centreY) return;
    *width = *height = *centreX = *centreY = 0.0;
    if (m_SectPointList.empty()) return;
    if (m_Type == kCircular) {
        *width = *height = GetRadius() * 20.0;
        return;
    }
    bool any = false;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    VisitConvertedOutline(*this, [&](double px, double py) {
        const double x = px * 10000.0, y = py * 10000.0;  // CSectPoint::GetViewX/Y
        if (!any) {
            minX = maxX = x;
            minY = maxY = y;
            any = true;
            return;
        }
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    });
    if (!any) return;
    if (const CRefLine* line = m_Structure ? m_Structure->GetRefLinePtr(m_RefLineNo) : nullptr) {
        CRoadProfile profile;
        if (line->GetRoadProfileAt(m_StationNo, &profile) && !profile.GetProfilePoly()->GetSectPointList()->empty()) {
            double x0, x1, y0, y1;
            profile.GetProfilePoly()->GetMaxMinCoord(x0, x1, y0, y1);
            minX = std::min(minX, x0 * 10000.0);
            maxX = std::max(maxX, x1 * 10000.0);
            minY = std::min(minY, y0 * 10000.0);
            maxY = std::max(maxY, y1 * 10000.0);
        }
    }
    *width = maxX - minX;
    *height = maxY - minY;
    *centreX = (minX + maxX) / 2.0;
    *centreY = (minY + maxY) / 2.0;
}

void CWorkSection::CalcGlobOrigo() {
    m_GlobOrgX = m_GlobOrgY = 0.0;
    if (m_SectPointList.empty() || m_Type == kCircular) return;
    bool any = false;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    VisitConvertedOutline(*this, [&](double x, double y) {
        if (!any) {
            minX = maxX = x;
            minY = maxY = y;
            any = true;
            return;
        }
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    });
    if (!any) return;
    m_GlobOrgX = (minX + maxX) / 2.0;
    m_GlobOrgY = (minY + maxY) / 2.0;
}

void CWorkSection::CalcDimensions(double* centreX, double* centreY, double* minX, double* maxX, double* minY,
                                  double* maxY) const {
    if (!centreX || !centreY || !minX || !maxX || !minY || !maxY) return;
    *minX = *minY = 1.0e300;
    *maxX = *maxY = -1.0e300;
    bool any = false;
    VisitConvertedOutline(*this, [&](double x, double y) {
        any = true;
        const double viewX = x * 10000.0, viewY = y * 10000.0;  // CSectPoint::GetViewX/Y
        *minX = std::min(*minX, viewX);
        *maxX = std::max(*maxX, viewX);
        *minY = std::min(*minY, viewY);
        *maxY = std::max(*maxY, viewY);
    });
    if (!any) {
        *centreX = *centreY = 0.0;
        *minX = *minY = -0.001;
        *maxX = *maxY = 0.001;
        return;
    }
    if (m_Type == kCircular) {
        *minX = *minY = -10.0 * GetRadius();
        *maxX = *maxY = 10.0 * GetRadius();
    }
    if (*maxX == *minX) *minX = *maxX - 0.001;
    if (*maxY == *minY) *minY = *maxY - 0.001;
    *centreX = (*minX + *maxX) / 2.0;
    *centreY = (*minY + *maxY) / 2.0;
}

void CWorkSection::CheckDimLines(int* showX, int* showY) const {
    if (!showX || !showY) return;
    *showX = *showY = 0;
    if (m_Type != kGeneral) {
        *showX = *showY = 1;
        return;
    }
    const CSectPoint* first = nullptr;
    for (const auto& p : m_SectPointList) {
        if (*showX && *showY) break;
        if (!p || p->IsRadius()) continue;
        if (!first) {
            first = p.get();
            continue;
        }
        if (p->GetX() != first->GetX()) *showX = 1;
        if (p->GetY() != first->GetY()) *showY = 1;
    }
}

// The map of the model base the structure is bound to: every object of the base as a polyline
// through its points, road lines (kind 9 of any class) and objects of code 7003 in red. A point
// at the origin stands for none and is passed over. Drawing stops after the object in which the
// line count passed kMaxMapLines, so that a large base cannot hold the window.
void CWorkSection::DrawMap(vx::CDC* dc) {
    CVexaBase* base = m_Structure ? m_Structure->GetDatabasePtr() : nullptr;
    if (!dc || !base || !base->ContainMap() || !base->OpenExistingBase(base->GetBaseName(), 0)) return;
    const vx::CPen red(vx::PS_SOLID, 5, vx::RGB(255, 0, 0));
    const vx::CPen entry = dc->SelectObject(red);
    dc->SelectObject(entry);
    const double scale = kMapPointToView * m_Ratio * (m_DrawAtt ? m_DrawAtt->GetScaling() : 1.0);
    auto at = [scale](double v) { return static_cast<int>(v * scale); };
    auto used = [](double x, double y) { return std::fabs(x) > kMapNoPoint && std::fabs(y) > kMapNoPoint; };
    int lines = 0, code = 0, kind = 0, end = 0;
    std::string memId;
    for (base->ReadFirstObject(code, kind, memId, end); !end && lines <= kMaxMapLines;
         base->ReadNextObject(code, kind, memId, end)) {
        const bool marked = kind % 100 == kMapRedKind || code == kMapRedCode;
        double x = 0.0, y = 0.0, z = 0.0;
        int last = 0;
        if (!base->ReadFirstPointInObject(x, y, z, last)) continue;
        if (used(x, y)) dc->MoveTo(at(x), at(y));
        while (!last && base->ReadNextPointInObject(x, y, z, last)) {
            if (!used(x, y)) continue;
            dc->SelectObject(marked ? red : entry);
            dc->LineTo(at(x), at(y));
            ++lines;
        }
    }
    base->CloseBase();
    dc->SelectObject(entry);
}

void CWorkSection::DrawCoordSys(vx::CDC* dc, vx::CRect* rect) {
    if (!dc || !rect) return;
    const double W = rect->right - rect->left;
    const double t = std::min(0.017 * W, 36.0);
    const double u = std::min(0.012 * W, 25.0);
    auto T_ = [](double v) { return vx::TruncToInt(v); };
    const vx::CPen oldPen = dc->SelectObject(vx::CPen(vx::PS_SOLID, 1, kBlack));
    const vx::CFont oldFont = dc->SelectObject(SectionFont(t));
    const int oldBk = dc->SetBkMode(vx::TRANSPARENT);
    const unsigned oldAlign = dc->SetTextAlign(vx::TA_LEFT | vx::TA_BOTTOM);
    const vx::CBrush oldBrush = dc->SelectStockBrush(vx::HOLLOW_BRUSH);
    const int x0 = rect->left + T_(4 * u), y0 = rect->bottom + T_(4 * u);
    const int four = T_(4 * u), three = T_(3 * u), half = T_(0.5 * u);
    dc->MoveTo(x0, y0);
    dc->LineTo(x0 + four, y0);
    dc->LineTo(x0 + three, y0 + half);
    dc->LineTo(x0 + three, y0 - half);
    dc->LineTo(x0 + four, y0);
    dc->TextOut(x0 + four, y0, "X");
    dc->MoveTo(x0, y0);
    dc->LineTo(x0, y0 + four);
    dc->LineTo(x0 - half, y0 + three);
    dc->LineTo(x0 + half, y0 + three);
    dc->LineTo(x0, y0 + four);
    dc->TextOut(x0, y0 + four, "Y");
    dc->SetBkMode(oldBk);
    dc->SelectObject(oldFont);
    dc->SetTextAlign(oldAlign);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}

void CWorkSection::DrawSubAreas(vx::CDC* dc) {
    if (m_Type == kCircular || !m_DrawAtt) return;
    const int show = m_DrawAtt->GetShowSubArea();
    DrawSelectedLast(m_SubAreaList, [&](CSubArea* s) { s->DrawMe(dc, show, nullptr); });
}

void CWorkSection::DrawShearAreas(vx::CDC* dc) {
    if (m_Type == kCircular || !m_DrawAtt) return;
    const int show = m_DrawAtt->GetShowShearArea();
    DrawSelectedLast(m_ShearAreaList, [&](CShearArea* s) { s->DrawMe(dc, show, this, nullptr); });
}

void CWorkSection::DrawTorsionAreas(vx::CDC* dc) {
    if (m_Type == kCircular || !m_DrawAtt) return;
    const int show = m_DrawAtt->GetShowTorsionArea();
    DrawSelectedLast(m_TorsionAreaList, [&](CTorsionArea* t) { t->DrawMe(dc, show, this, nullptr); });
}

void CWorkSection::DrawPrestressing(vx::CDC* dc) {
    if (!m_DrawAtt || !m_DrawAtt->GetShowPrest()) return;
    for (auto& g : m_PrestGroupList)
        if (g) g->DrawMe(dc, this);
}

void CWorkSection::DrawReinforcement(vx::CDC* dc) {
    if (!m_DrawAtt || !m_DrawAtt->GetShowReinf()) return;
    for (auto& g : m_ReinfGroupList)
        if (g) g->DrawMe(dc, m_DrawAtt);
}

void CWorkSection::DrawShearReinforcement(vx::CDC* dc) {
    if (m_Type == kCircular) return;
    // The coloured stirrups (those of a chosen sub-area) first, the plain ones over them.
    for (auto& s : m_ShearReinfList)
        if (s && s->GetColor() != 0) s->DrawMe(dc, this);
    for (auto& s : m_ShearReinfList)
        if (s && s->GetColor() == 0) s->DrawMe(dc, this);
}

void CWorkSection::DrawRoadProfile(vx::CDC* dc) {
    const CRefLine* line = m_Structure ? m_Structure->GetRefLinePtr(m_RefLineNo) : nullptr;
    if (!line) return;
    CRoadProfile profile;
    if (line->GetRoadProfileAt(m_StationNo, &profile)) profile.DrawMe(dc, m_DrawAtt);
}

void CWorkSection::DrawPolyLines(vx::CDC* dc) {
    for (auto& p : m_PolyLineList)
        if (p) p->DrawMe(dc, m_DrawAtt);
}
