// Key sections drawn as dimensioned two-dimensional pictures, and their outlines in the frame view.
//
// Coordinate spaces: model (metres) -> view (metres times 10000) -> logical (view times u, the
// ratio and the scaling). u = map-mode scaling / 10000 in integer arithmetic: 1 under map mode 2
// (0.1 mm units), 10 under map mode 3 (0.01 mm units). Logical y grows upwards, so a drawing
// rectangle has top > bottom. Every floating logical coordinate is truncated toward zero.
//
// DrawMe, in order:
//   1. select the black pen, the white brush and the default font, text colour black;
//   2. legend width L and the clip strips that keep the section out of the legend and off the
//      rectangle's edges;
//   3. CalcDrawingParam fits the section into the rectangle less L (and applies a zoom): it writes
//      the settings' ratio and drawn extent and gives the window origin;
//   4. the layers, in this order: area elements, line elements, sub-areas, shear areas, torsion
//      areas, polylines, reinforcement, prestress, shear reinforcement, centre-of-gravity mark,
//      intersection mark, road profile, dimension lines (later layers paint over earlier ones);
//   5. window origin back, clip removed, then the legend (DrawLegend) unclipped;
//   6. pen, brush, font and text colour back.
// A rectangle without width or height, or a zoom rectangle without one, draws nothing and leaves
// the settings as they were: a fit into nothing has no finite ratio.
#include <algorithm>
#include <cmath>
#include <memory>

#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/ShearArea.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"
#include "geometry/AreaElem.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/PolyLine.h"
#include "geometry/RoadProfile.h"
#include "geometry/SectOutline.h"
#include "geometry/SectPoint.h"
#include "model/FrameDrawAtt.h"
#include "platform/Format.h"
#include "views/DesignDrawAtt.h"
#include "views/SectionDrawSupport.h"

namespace {

enum SectionType {
    kGeneralNoDesign = 1,
    kCircNoDesign = 2,
    kRectNoDesign = 3,
    kPipeNoDesign = 4,
    kTNoDesign = 5,
    kRectMassive = 11,
    kCircMassive = 12,
    kGeneralMassive = 13,
    kGeneralPanel = 14,
    kTranslSpring = 20,
    kRotationSpring = 21,
    kSpringMatrix = 22,
    kFirstThinWalled = 1000,
    kLastThinWalled = 9999,
    kFirstCatalogue = 10000,
};

// Legend width caps in logical units of map mode 2: screen and every other device.
constexpr int kLegendCapScreen = 570;
constexpr int kLegendCapOther = 500;
constexpr double kLegendShare = 0.32;
constexpr double kFill = 0.8;
constexpr double kDimLinesRoom = 0.08;
// Entries of a massive box's point list (counted from 1) at its inner corners: 14 and 17 give the
// inner walls' x, 14 and 15 the inner slabs' y.
constexpr size_t kBoxInnerA = 14, kBoxInnerB = 17, kBoxInnerTop = 15;

const vx::COLORREF kBlack = vx::RGB(0, 0, 0);
const vx::COLORREF kCogColor = vx::RGB(0, 0, 5);
const vx::COLORREF kConnectColor = vx::RGB(0, 0, 80);

int Unit(const CDesignDrawAtt* att) { return att->GetMapModeScaling(0) / 10000; }

bool NoDimensionType(int type) {
    return type == kGeneralNoDesign || type == kTranslSpring || type == kRotationSpring || type == kSpringMatrix;
}

}  // namespace

void CKeySection::DrawMe(vx::CDC* dc, CDesignDrawAtt* att, vx::CRect* rect, int zoom, vx::CRect* zoomRect) {
    if (!dc || !att || !rect) return;
    if (rect->right - rect->left <= 0 || rect->top - rect->bottom <= 0) return;
    if (zoom && (!zoomRect || zoomRect->right - zoomRect->left <= 0 || zoomRect->top - zoomRect->bottom <= 0)) return;
    const int u = Unit(att);
    const vx::CPen oldPen = dc->SelectObject(vx::CPen(vx::PS_SOLID, 1, kBlack));
    const vx::CBrush oldBrush = dc->SelectStockBrush(vx::WHITE_BRUSH);
    const vx::CFont oldFont = dc->SelectObject(vx::CFont());  // the device's default font
    const vx::COLORREF oldColor = dc->SetTextColor(kBlack);

    // The legend takes its share of the width, capped; the cap is scaled to the map mode so that
    // the legend never outgrows its share of a narrow rectangle.
    int L = 0;
    if (att->GetShowLegend()) {
        const int cap = IsRasterDisplay(dc) ? kLegendCapScreen : kLegendCapOther;
        L = std::min(static_cast<int>(kLegendShare * (rect->right - rect->left)), cap * u);
        dc->ExcludeClipRect(rect->right - L, rect->top - 2, rect->right - 2, rect->bottom - 2);
    }
    dc->ExcludeClipRect(rect->left - 10000, rect->top, rect->left + 2, rect->bottom);
    dc->ExcludeClipRect(rect->right - 2, rect->top, rect->right + 10000, rect->bottom);
    dc->ExcludeClipRect(rect->left - 10000, rect->top + 10000, rect->right + 10000, rect->top - 2);
    dc->ExcludeClipRect(rect->left - 10000, rect->bottom + 2, rect->right + 10000, rect->bottom - 10000);

    double ox = 0.0, oy = 0.0;
    if (CalcDrawingParam(att, rect, zoom, zoomRect, L, ox, oy)) {
        const vx::CPoint oldOrg = dc->SetWindowOrg(vx::TruncToInt(ox), vx::TruncToInt(oy));
        DrawAreaElements(dc, att);
        DrawLineElements(dc, att);
        DrawSubAreas(dc, att);
        DrawShearAreas(dc, att);
        DrawTorsionAreas(dc, att);
        DrawPolyLines(dc, att);
        DrawReinfGroups(dc, att);
        DrawPrestGroups(dc, att);
        DrawShearReinf(dc, att);
        DrawCog(dc, att);
        DrawIntersectPoint(dc, att);
        DrawRoadProfile(dc, att);
        DrawDimensionLines(dc, att, rect);
        dc->SetWindowOrg(oldOrg);
        dc->SelectClipRgn(nullptr);
        if (att->GetShowLegend()) DrawLegend(dc, rect, L, att);
    } else {
        dc->SelectClipRgn(nullptr);
    }

    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldFont);
    dc->SetTextColor(oldColor);
}

void CKeySection::CalcDrawCoord(double& width, double& height, double& centreX, double& centreY, CDesignDrawAtt* att) {
    width = height = centreX = centreY = 0.0;
    if (!att) return;
    const double f = 10000.0 * Unit(att);
    double minX = 1.0e10, minY = 1.0e10, maxX = -1.0e10, maxY = -1.0e10;
    auto widen = [&](const CPolyLine& pl) {
        double x0, x1, y0, y1;
        pl.GetMaxMinCoord(x0, x1, y0, y1);
        minX = std::min(minX, x0 * f);
        maxX = std::max(maxX, x1 * f);
        minY = std::min(minY, y0 * f);
        maxY = std::max(maxY, y1 * f);
    };
    for (const auto& pl : m_PolyLineList)
        if (pl) widen(*pl);
    std::unique_ptr<CRoadProfile> temporary;
    const CRoadProfile* profile = m_RoadProfile;
    if (!profile) {
        temporary = std::make_unique<CRoadProfile>();
        if (FindDepRoadProfile(temporary.get())) profile = temporary.get();
    }
    if (profile && !profile->GetProfilePoly()->GetSectPointList()->empty()) widen(*profile->GetProfilePoly());
    width = maxX - minX;
    height = maxY - minY;
    centreX = (maxX + minX) / 2.0;
    centreY = (maxY + minY) / 2.0;
}

int CKeySection::CalcDrawingParam(CDesignDrawAtt* att, vx::CRect* rect, int zoom, vx::CRect* zoomRect, int legendWidth,
                                  double& originX, double& originY) {
    if (!att || !rect || rect->right - rect->left <= 0 || rect->top - rect->bottom <= 0) return 0;
    const double zw = zoomRect ? double(zoomRect->right - zoomRect->left) : 0.0;
    const double zh = zoomRect ? double(zoomRect->top - zoomRect->bottom) : 0.0;
    if (zoom && (zw <= 0.0 || zh <= 0.0)) return 0;  // a click without a drag has no zoom step
    const int u = Unit(att);
    double w, h, cx, cy;
    CalcDrawCoord(w, h, cx, cy, att);
    if (!(w > 0.0)) w = 1.0;
    if (!(h > 0.0)) h = 1.0;
    const double E = std::max(w, h);
    const double vFill = att->GetShowDimLines() ? kFill - kDimLinesRoom * att->GetDimLinesFac() : kFill;
    const double right = rect->right - legendWidth;
    const double midX = (right + rect->left) / 2.0;
    const double midY = (rect->bottom + rect->top) / 2.0;
    const double aw = (right - rect->left) * kFill;
    const double ah = (rect->top - rect->bottom) * vFill;
    const double byWidth = aw / w, byHeight = ah / h;
    const double ratio = byWidth < byHeight ? byWidth : byHeight;
    att->SetRatio(ratio);
    cx *= ratio;
    cy *= ratio;
    att->SetDrawExt(E * ratio);

    if (zoom) {
        const double zmx = (zoomRect->right + zoomRect->left) / 2.0;
        const double zmy = (zoomRect->bottom + zoomRect->top) / 2.0;
        const double s = std::min(aw / zw, ah / zh);
        att->SetScaling(att->GetScaling() * s);
        att->SetZoomOrgX(((midX - zmx) + att->GetZoomOrgX() - 2.0 * att->GetHorScroll() * u) * s);
        att->SetZoomOrgY(((midY - zmy) + att->GetZoomOrgY() + 2.0 * att->GetVertScroll() * u) * s);
        att->SetHorScroll(0.0, 2);
        att->SetVertScroll(0.0, 2);
    }
    const double S = att->GetScaling();
    originX = (cx * S - midX) - att->GetZoomOrgX() * att->GetZoomSizeFac() +
              2.0 * att->GetHorScroll() * att->GetHorSizeFac() * u;
    originY = (cy * S - midY) - att->GetZoomOrgY() * att->GetZoomSizeFac() -
              2.0 * att->GetVertScroll() * att->GetVertSizeFac() * u;
    return 1;
}

void CKeySection::CalcDimensions(double* centreX, double* centreY, double* minX, double* maxX, double* minY,
                                 double* maxY) const {
    if (!centreX || !centreY || !minX || !maxX || !minY || !maxY) return;
    // The extent of the converted outline, walked without copying its points: a drawing of a
    // large outline would otherwise allocate every point anew each time it is drawn.
    *minX = *minY = 1.0e300;
    *maxX = *maxY = -1.0e300;
    bool any = false;
    std::vector<std::string> messages;
    outline::ForEachBowPoint(m_SectPointList, outline::kKeySectionBows, &messages, [&](double x, double y) {
        any = true;
        const double viewX = x * 10000.0, viewY = y * 10000.0;  // CSectPoint::GetViewX/Y
        *minX = std::min(*minX, viewX);
        *maxX = std::max(*maxX, viewX);
        *minY = std::min(*minY, viewY);
        *maxY = std::max(*maxY, viewY);
    });
    for (const std::string& m : messages) AddMessage(m);
    if (!any) {
        *centreX = *centreY = 0.0;
        *minX = *minY = -0.001;
        *maxX = *maxY = 0.001;
        return;
    }
    if (m_Type == kCircMassive) {
        *minX = *minY = -10.0 * m_Param[0];
        *maxX = *maxY = 10.0 * m_Param[0];
    }
    if (*maxX == *minX) *minX = *maxX - 0.001;
    if (*maxY == *minY) *minY = *maxY - 0.001;
    *centreX = (*minX + *maxX) / 2.0;
    *centreY = (*minY + *maxY) / 2.0;
}

void CKeySection::CheckDimLines(int* horizontal, int* vertical) const {
    if (!horizontal || !vertical) return;
    if (m_Type != kGeneralMassive) {
        *horizontal = *vertical = 1;
        return;
    }
    *horizontal = *vertical = 0;
    const CSectPoint* ref = nullptr;
    for (const auto& p : m_SectPointList) {
        if (*horizontal && *vertical) break;
        if (!p || p->IsRadius()) continue;
        if (!ref) {
            ref = p.get();
            continue;
        }
        if (p->GetX() != ref->GetX()) *horizontal = 1;
        if (p->GetY() != ref->GetY()) *vertical = 1;
    }
}

void CKeySection::DrawDimensionLines(vx::CDC* dc, CDesignDrawAtt* att, vx::CRect* /*rect*/) {
    if (!dc || !att || !att->GetShowDimLines() || GetSectPointCount() < 2 || NoDimensionType(m_Type)) return;
    const int u = Unit(att);
    DimensionLineSet s;
    CalcDimensions(&s.centreX, &s.centreY, &s.minX, &s.maxX, &s.minY, &s.maxY);
    s.toLogical = att->GetScaling() * att->GetRatio() * u;
    s.unit = u;
    s.extent = att->GetDrawExt();
    s.scaling = att->GetScaling();
    s.factor = att->GetDimLinesFac();
    s.zoomSizes = att->GetZoomDimLines() != 0;
    // View x or y of the n-th entry (from 1) of the point list; false when the list is shorter.
    auto entry = [&](size_t n, bool wantX, double& v) {
        if (m_SectPointList.size() < n || !m_SectPointList[n - 1]) return false;
        v = wantX ? m_SectPointList[n - 1]->GetViewX() : m_SectPointList[n - 1]->GetViewY();
        return true;
    };
    const bool box = m_Type == kRectMassive && GetSectPointCount() > 5;
    s.boxX = box && entry(kBoxInnerA, true, s.boxX1) && entry(kBoxInnerB, true, s.boxX2);
    s.boxY = box && entry(kBoxInnerA, false, s.boxY1) && entry(kBoxInnerTop, false, s.boxY2);
    s.ring = m_Type == kCircMassive && m_Param[1] > 0.0;
    s.ringOuter = 10.0 * m_Param[0];
    s.ringInner = 10.0 * (m_Param[0] - m_Param[1]);
    int wantH = 0, wantV = 0;
    CheckDimLines(&wantH, &wantV);
    s.horizontal = wantH && (s.maxX - s.minX) * u > 0.005;
    s.vertical = wantV && (s.maxY - s.minY) * u > 0.005;
    DrawDimensionLineSet(dc, s);
}

void CKeySection::DrawAreaElements(vx::CDC* dc, CDesignDrawAtt* att) {
    if (att && !att->GetShowAreaElem()) return;
    for (auto& e : m_AreaElemList)
        if (e) e->DrawMe(dc, att);
}

void CKeySection::DrawLineElements(vx::CDC* dc, CDesignDrawAtt* att) {
    if (att && !att->GetShowLineElem()) return;
    if (att) att->CalcMaxMinSectionRes(m_Structure, this);
    for (auto& e : m_LineElemList)
        if (e) e->DrawMe(dc, att);
}

void CKeySection::DrawSubAreas(vx::CDC* dc, CDesignDrawAtt* att) {
    if (!att || !att->GetShowSubArea()) return;
    for (auto& s : m_SubAreaList)
        if (s) s->DrawMe(dc, att->GetShowSubArea(), att);
}

void CKeySection::DrawShearAreas(vx::CDC* dc, CDesignDrawAtt* att) {
    for (auto& s : m_ShearAreaList)
        if (s) s->DrawMe(dc, att ? att->GetShowShearArea() : 0, nullptr, att);
}

void CKeySection::DrawTorsionAreas(vx::CDC* dc, CDesignDrawAtt* att) {
    for (auto& t : m_TorsionAreaList)
        if (t) t->DrawMe(dc, att ? att->GetShowTorsionArea() : 0, nullptr, att);
}

void CKeySection::DrawPolyLines(vx::CDC* dc, CDesignDrawAtt* att) {
    for (auto& p : m_PolyLineList)
        if (p) p->DrawMe(dc, att);
}

void CKeySection::DrawReinfGroups(vx::CDC* dc, CDesignDrawAtt* att) {
    for (auto& g : m_ReinfGroupList)
        if (g) g->DrawMe(dc, att);
}

void CKeySection::DrawPrestGroups(vx::CDC* dc, CDesignDrawAtt* att) {
    for (auto& g : m_PrestGroupList)
        if (g) g->DrawMe2(dc, att);
}

void CKeySection::DrawShearReinf(vx::CDC* dc, CDesignDrawAtt* att) {
    for (auto& s : m_ShearReinfList)
        if (s) s->DrawMe2(dc, att);
}

void CKeySection::DrawCog(vx::CDC* dc, CDesignDrawAtt* att) {
    if (!dc || !att || !att->GetShowCog()) return;
    const int u = Unit(att);
    const double k = att->GetScaling() * att->GetRatio();
    const int px = vx::TruncToInt(m_CoGX * 10000.0 * u * k), py = vx::TruncToInt(m_CoGY * 10000.0 * u * k);
    DrawSquareMark(dc, px, py, 9 * u, 18 * u, kCogColor);
}

void CKeySection::DrawIntersectPoint(vx::CDC* dc, CDesignDrawAtt* att) {
    if (!dc || !att || !att->GetShowConnect() || m_RefLineNo == 0 || m_ConvSectPointList.empty()) return;
    double d[2] = {0.0, 0.0};
    if (!CalcDistRefLineToCoG(d)) return;
    const int u = Unit(att);
    const double k = att->GetScaling() * att->GetRatio();
    const int qx = vx::TruncToInt((m_CoGX - d[0]) * 10000.0 * u * k);
    const int qy = vx::TruncToInt((m_CoGY - d[1]) * 10000.0 * u * k);
    DrawDiamondMark(dc, qx, qy, 12 * u, 18 * u, kConnectColor);
}

void CKeySection::DrawRoadProfile(vx::CDC* dc, CDesignDrawAtt* att) {
    if (m_RoadProfile) {
        m_RoadProfile->DrawMe(dc, att);
        return;
    }
    CRoadProfile temporary;
    if (FindDepRoadProfile(&temporary)) temporary.DrawMe(dc, att);
}

void CKeySection::DrawMe3d(vx::CDC* dc, CFrameDrawAtt* att) {
    if (!dc || !att || !att->GetShowGeomSect() || !att->GetShowSectPoly()) return;
    const int t = m_Type;
    if (t == kRectMassive || t == kCircMassive) {
        for (auto& p : m_PolyLineList)
            if (p) p->DrawMe3d(dc, att);
    } else if (t == kGeneralMassive || t == kRectNoDesign) {
        for (auto& p : m_PolyLineList) {
            if (!p) continue;
            // Drawn as a plain outline whatever the polyline's own type says.
            const int old = p->GetType();
            p->SetType(2);
            p->DrawMe3d(dc, att);
            p->SetType(old);
        }
    } else if (t == kGeneralPanel || (t >= kFirstThinWalled && t <= kLastThinWalled)) {
        for (auto& e : m_LineElemList)
            if (e) e->GetAreaPolyLine()->DrawMe3d(dc, att);
    } else if (t == kCircNoDesign || t == kPipeNoDesign || t == kTNoDesign || t >= kFirstCatalogue) {
        for (auto& e : m_AreaElemList)
            if (e) e->GetPolyLine()->DrawMe3d(dc, att);
    }
}
