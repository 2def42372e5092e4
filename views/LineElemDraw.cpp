// Line elements in the section view (filled outline, centre line, panel number, stress diagrams)
// and in the frame view.
//
// Scales: k = map-mode scaling / 10000, F = ratio * scaling; a section coordinate x (m) lands at
// (int)(x * 10000 * F * k); d = 1.0 on a raster display and 0.6 on other devices.
//
// The stress diagrams of one element, in order:
//   1. DrawSectionRes checks that there is something to draw (section, structure, settings, the
//      stress switch, the results to plot and their extremes from CalcMaxMinSectionRes);
//   2. per selected stress type it takes the diagram scale from the extremes, so the largest value
//      is drawn extent * factor / 10 logical units high;
//   3. DrawDiagram draws each pair of consecutive stress points: the values of each curve (the
//      stored extremes, or the stresses of each plotted result), the diagram quadrilateral on
//      steel sections, the value labels and the direction arrows at stress point 3.
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/MemResBase.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MathConst.h"
#include "views/DesignDrawAtt.h"
#include "model/FrameDrawAtt.h"
#include "views/SectionDrawSupport.h"

namespace {

constexpr int kSteel = 2;
// Result kind of externally given section forces at key sections.
constexpr int kKeySectionForces = 16;
constexpr double kHalfPi = 1.570796326795;
constexpr double kPi = 3.14159265359;

int ClippedLogical(double view, double scale, double factor) {
    const double limit = std::fabs(kMaxLogical / scale);
    return vx::TruncToInt(std::clamp(view, -limit, limit) * factor);
}

vx::CPen CurrentPen(const vx::CDC* dc) {
    const vx::LogPen& l = dc->GetCurrentPen();
    return vx::CPen(l.style, l.width, l.color);
}

double DeviceFactor(const vx::CDC* dc) { return IsRasterDisplay(dc) ? 1.0 : 0.6; }

// The result kind a diagram reads for a result selector of the stress items.
int DiagramCode(int selector, int entryCode) {
    switch (selector) {
    case 1:
    case 3: return 1;
    case 2: return 2;
    case 4: return entryCode;
    default: return kKeySectionForces;
    }
}

// Text alignment and offset direction of a value label by the angle of the diagram's offset.
struct LabelPlace {
    unsigned align;
    int sx, sy;
};
LabelPlace PlaceLabel(double a) {
    if (a >= 0.0 && a < kHalfPi) return {vx::TA_BOTTOM | vx::TA_LEFT, 1, 1};
    if (a >= kHalfPi && a <= kPi) return {vx::TA_BOTTOM | vx::TA_RIGHT, -1, 1};
    if (a >= -kHalfPi && a < 0.0) return {vx::TA_TOP | vx::TA_LEFT, 1, -1};
    return {vx::TA_TOP | vx::TA_RIGHT, -1, -1};
}

}  // namespace

void CLineElem::DrawMe(vx::CDC* dc, CDesignDrawAtt* att) {
    if (!dc || !att) return;
    if (m_Type == -1) {
        DrawSectionRes(dc, att);
        return;
    }
    const int k = att->GetMapModeScaling(0) / 10000;
    const double F = att->GetRatio() * att->GetScaling();
    const vx::COLORREF fill = IsVoid() ? dc->GetBkColor() : ElementFillColor2d(m_Color, m_MatType);
    const vx::CPen oldPen = dc->SelectObject(vx::CPen(vx::PS_SOLID, 3 * k, vx::RGB(0, 0, 0)));
    std::vector<vx::CPoint> pts;
    for (const auto& p : *m_AreaPolyLine.GetConvSectPointList())
        pts.emplace_back(ClippedLogical(p->GetViewX(), F, F * k), ClippedLogical(p->GetViewY(), F, F * k));
    FillPolygonRegion(dc, pts, fill);
    m_AreaPolyLine.DrawMe(dc, att);
    m_LinePolyLine.DrawMe(dc, att);
    if (att->GetShowPanelNo()) DrawPanelNo(dc, att);
    dc->SelectObject(oldPen);
    DrawSectionRes(dc, att);
}

void CLineElem::DrawPanelNo(vx::CDC* dc, CDesignDrawAtt* att) {
    if (!dc || !att) return;
    const CSectPointList& line = *m_LinePolyLine.GetConvSectPointList();
    if (line.size() != 2) return;  // a centre line through an arc has no single middle to carry the number
    const int k = att->GetMapModeScaling(0) / 10000;
    const double F = att->GetRatio() * att->GetScaling();
    const double e = std::min(att->GetDrawExt() / 400.0, 3.0);
    double h = att->GetZoomPanelNo() ? e * att->GetScaling() * 10.0 * k : e * 10.0 * k;
    h = std::max(h, 40.0 * k);
    const vx::CFont oldFont = dc->SelectObject(SectionFont(h * att->GetPanelNoFac() * DeviceFactor(dc)));
    const unsigned oldAlign = dc->SetTextAlign(vx::TA_BOTTOM | vx::TA_CENTER);
    const int oldBk = dc->SetBkMode(vx::TRANSPARENT);
    const double x = (line[0]->GetViewX() + line[1]->GetViewX()) / 2.0;
    const double y = (line[0]->GetViewY() + line[1]->GetViewY()) / 2.0;
    dc->TextOut(vx::TruncToInt(x * k * F), vx::TruncToInt(y * k * F), vx::Format("%i", m_No));
    dc->SetBkMode(oldBk);
    dc->SetTextAlign(oldAlign);
    dc->SelectObject(oldFont);
}

void CLineElem::DrawSectionRes(vx::CDC* dc, CDesignDrawAtt* att) {
    if (!dc || !att || !m_KeySection || !m_KeySection->GetStructure() || m_KeySection->GetRefLineNo() < 0) return;
    if (!att->GetStressShow() || att->GetLCResToPlotList()->empty() || att->GetResInfoList()->empty()) return;
    const CSecForInfo* info = att->GetResInfoList()->front().get();
    double maxV[6], minV[6];
    info->GetMaxValue(maxV);
    info->GetMinValue(minV);
    int types[12];
    att->GetStressType(types);
    const int k = att->GetMapModeScaling(0) / 10000;

    const vx::CPen black(vx::PS_SOLID, 2 * k, vx::RGB(0, 0, 0));
    const vx::CPen blue(vx::PS_SOLID, 2 * k, vx::RGB(0, 0, 255));
    const vx::CPen red(vx::PS_SOLID, 2 * k, vx::RGB(255, 0, 0));
    double h = att->GetDrawExt() / 40.0;
    if (att->GetStressZoom()) h *= att->GetScaling();
    h = std::max(h, 40.0);
    const vx::CFont oldFont = dc->SelectObject(SectionFont(h * att->GetStressTextFac() * DeviceFactor(dc)));
    const vx::CPen oldPen = CurrentPen(dc);
    const unsigned oldAlign = dc->SetTextAlign(vx::TA_TOP | vx::TA_LEFT);
    const int oldBk = dc->SetBkMode(vx::TRANSPARENT);

    const int n = static_cast<int>(m_StressPointList.size());
    for (int i = 0; i < 6; ++i) {
        if (!types[i]) continue;
        if (i == 0)
            dc->SelectObject(black);
        else if (i == 1)
            dc->SelectObject(blue);
        else if (i == 2)
            dc->SelectObject(red);
        const double m = std::max(std::fabs(maxV[i]), std::fabs(minV[i]));
        double s = 0.0;
        if (m > 1e-5) {
            s = att->GetDrawExt() * att->GetStressFac() / (100000.0 * att->GetRatio() * m * k);
            if (!att->GetStressZoom()) s /= att->GetScaling();
        }
        for (int j = 2; j <= n; ++j) {
            const int code = j == n ? 3 : (j == (n + 1) / 2 ? 2 : (j == 2 ? 1 : 0));
            DrawDiagram(dc, att, m_StressPointList[j - 2].get(), m_StressPointList[j - 1].get(), s, i, 0, h, code);
        }
    }
    dc->SetBkMode(oldBk);
    dc->SetTextAlign(oldAlign);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldFont);
}

void CLineElem::DrawDiagram(vx::CDC* dc, CDesignDrawAtt* att, CStressPoint* p, CStressPoint* q, double s, int type,
                            int /*flag*/, double h, int labelCode) {
    if (!dc || !att || !p || !q || !m_KeySection || type < 0 || type > 5) return;
    CStructure* structure = m_KeySection->GetStructure();
    const double fyd = m_KeySection->GetFyd(structure) / 1000.0;
    const bool steel = m_KeySection->GetMatType() == kSteel;

    const double dx = q->GetX() - p->GetX(), dy = q->GetY() - p->GetY(), dz = q->GetZ() - p->GetZ();
    const double len = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (len == 0.0) return;  // two stress points at one place have no direction to draw along
    const double u[3] = {dx / len, dy / len, dz / len};
    const double w[2] = {u[1], -u[0]};
    double dir[3][3] = {{u[0], u[1], 0.0}, {u[1], -u[0], 0.0}, {0.0, 0.0, 1.0}};

    int items[6];
    att->GetStressItem(items);
    const bool namedElement = items[0] > 0;
    const int k = att->GetMapModeScaling(0) / 10000;
    const double toLogical = att->GetRatio() * att->GetScaling() * 10000.0 * k;

    // The curves of one pass: values at p and at q, and whether they were found.
    struct Curve {
        double vp[6] = {}, vq[6] = {};
        bool found = true;
    };
    std::vector<std::vector<Curve>> passes;
    if (att->GetStressSpec() == 1) {
        Curve hi, lo;
        std::copy(p->GetStoredStress1(), p->GetStoredStress1() + 6, hi.vp);
        std::copy(q->GetStoredStress1(), q->GetStoredStress1() + 6, hi.vq);
        std::copy(p->GetStoredStress2(), p->GetStoredStress2() + 6, lo.vp);
        std::copy(q->GetStoredStress2(), q->GetStoredStress2() + 6, lo.vq);
        passes.push_back({hi, lo});
    } else if (att->GetStressSpec() == 0) {
        CMemResBase* store = structure ? structure->GetMemResBasePtr() : nullptr;
        for (const auto& entry : *att->GetLCResToPlotList()) {
            if (!entry || entry->GetLoadcaseNo() <= 0) continue;
            const int code = DiagramCode(items[2], entry->GetCode());
            int element = items[0];
            double xOverL = 0.0;
            if (code == kKeySectionForces) {
                element = -static_cast<int>(m_KeySection->GetStationNo());
            } else if (const CElement* e = structure ? structure->GetElementPtr(items[0]) : nullptr) {
                if (const CDesignSection* ds = e->GetDesignSection(items[1])) xOverL = ds->GetXoverL();
            }
            double forces[6] = {};
            int limitState = 0, longTerm = 0;
            Curve c;
            c.found = store && store->SectionForceInBase(0, BASE_GET, 1, element, xOverL, code, entry->GetLoadcaseNo(),
                                                         limitState, longTerm, forces);
            if (!c.found) std::fill(forces, forces + 6, 0.0);
            p->CalcStresses(forces, c.vp);
            q->CalcStresses(forces, c.vq);
            passes.push_back({c});
        }
    }

    for (const auto& pass : passes) {
        for (const Curve& c : pass) {
            if (!c.found) continue;
            const double vp = c.vp[type], vq = c.vq[type];
            const vx::CPoint Bp(vx::TruncToInt(p->GetX() * toLogical), vx::TruncToInt(p->GetY() * toLogical));
            const vx::CPoint Bq(vx::TruncToInt(q->GetX() * toLogical), vx::TruncToInt(q->GetY() * toLogical));
            const double dpx = p->GetX() + s * vp * w[0], dpy = p->GetY() + s * vp * w[1];
            const double dqx = q->GetX() + s * vq * w[0], dqy = q->GetY() + s * vq * w[1];
            const vx::CPoint Dp(vx::TruncToInt(dpx * toLogical), vx::TruncToInt(dpy * toLogical));
            const vx::CPoint Dq(vx::TruncToInt(dqx * toLogical), vx::TruncToInt(dqy * toLogical));

            // Without a named element the diagram shows utilisation: red from the limit on. A
            // section without a design strength (not steel, or no usable design set) has no
            // utilisation and keeps the type's pen.
            const vx::CPen typePen = CurrentPen(dc);
            const bool utilisation = !namedElement && fyd > 0.0 && std::isfinite(fyd);
            if (utilisation) {
                const bool over = std::max(std::fabs(vp), std::fabs(vq)) / fyd >= att->GetStressURFac();
                dc->SelectObject(vx::CPen(vx::PS_SOLID, 2, over ? vx::RGB(255, 0, 0) : vx::RGB(0, 255, 0)));
            }
            dc->MoveTo(Bp);
            if (steel) {
                dc->LineTo(Dp);
                dc->LineTo(Dq);
                dc->LineTo(Bq);
                dc->LineTo(Bp);
            }
            if (att->GetStressValSpec() == 3 && labelCode != 0) {
                auto label = [&](double v) {
                    if (!utilisation) return v;
                    return type == 2 ? 100.0 * v / (1.1 * fyd) : 100.0 * v / fyd;
                };
                const LabelPlace place = PlaceLabel(std::atan2(double(Dp.y - Bp.y), double(Dp.x - Bp.x)));
                const unsigned oldAlign = dc->SetTextAlign(place.align);
                const vx::CPoint at = labelCode == 1 ? Dp : Dq;
                const double v = labelCode == 1 ? vp : vq;
                dc->TextOut(vx::TruncToInt(at.x + place.sx * h / 2.0), vx::TruncToInt(at.y + place.sy * h / 2.0),
                            vx::Format("%.1f ", label(v)));
                dc->SetTextAlign(oldAlign);
            }
            if (utilisation) dc->SelectObject(typePen);
        }
        if (att->GetStressDir() && p->GetNo() == 3) DrawStressDir(dc, att, p, q, dir);
    }
}

void CLineElem::DrawStressDir(vx::CDC* dc, CDesignDrawAtt* att, CStressPoint* p, CStressPoint* /*q*/,
                              double (*dir)[3]) {
    if (!dc || !att || !p || !dir) return;
    const int k = att->GetMapModeScaling(0) / 10000;
    const double e = std::min(att->GetDrawExt() / 400.0, 4.0);
    const double ratio = att->GetRatio();
    const double toLogical = ratio * att->GetScaling() * 10000.0 * k;
    const double length = ratio != 0.0 ? 2.0 * e / (1000.0 * ratio) : 0.0;  // section metres
    const int penWidth = static_cast<int>(e * att->GetScaling());
    auto logical = [&](double x, double y) {
        return vx::CPoint(vx::TruncToInt(x * toLogical), vx::TruncToInt(y * toLogical));
    };
    const double ax = p->GetX() + length * dir[0][0], ay = p->GetY() + length * dir[0][1];
    const double bx = p->GetX() + length * dir[1][0], by = p->GetY() + length * dir[1][1];
    const vx::CPoint P = logical(p->GetX(), p->GetY());
    const vx::CPoint A = logical(ax, ay), B = logical(bx, by);
    const vx::CPoint A2 = logical(ax + 0.3 * (bx - ax), ay + 0.3 * (by - ay));

    const vx::CFont oldFont = dc->SelectObject(SectionFont(10.0 * e * att->GetScaling() * k, vx::FW_BOLD));
    const unsigned oldAlign = dc->SetTextAlign(vx::TA_BOTTOM | vx::TA_LEFT);
    const vx::COLORREF green = vx::RGB(0, 175, 0), blue = vx::RGB(0, 0, 175);
    const vx::CPen oldPen = dc->SelectObject(vx::CPen(vx::PS_SOLID, penWidth, green));
    const vx::COLORREF oldColor = dc->SetTextColor(green);
    dc->TextOut(A.x, A.y, "  Tau+");
    dc->MoveTo(P);
    dc->LineTo(A);
    dc->LineTo(A2);
    dc->SelectObject(vx::CPen(vx::PS_SOLID, penWidth, blue));
    dc->SetTextColor(blue);
    dc->TextOut(B.x, B.y, "  Sig+");
    dc->MoveTo(P);
    dc->LineTo(B);
    dc->SetTextColor(oldColor);
    dc->SelectObject(oldPen);
    dc->SetTextAlign(oldAlign);
    dc->SelectObject(oldFont);
}

void CLineElem::DrawMe3d(vx::CDC* dc, CFrameDrawAtt* att) {
    if (!dc || !att) return;
    const int k = att->GetMapModeScaling(0) / 10000;
    const double F = att->GetRatio() * att->GetScaling();
    const vx::CPen oldPen = dc->SelectObject(vx::CPen(vx::PS_SOLID, 3 * k, vx::RGB(0, 0, 0)));
    if (IsVoid()) {
        // The projection already gives logical units (map-mode scaling included), so the points
        // are scaled by F alone, as the outline polyline is.
        std::vector<vx::CPoint> pts;
        for (const auto& p : *m_AreaPolyLine.GetConvSectPointList()) {
            double pt[3] = {p->GetXg(), p->GetYg(), p->GetZg()}, view[3];
            CPolyLine::CalcViewCoord(att, pt, view);
            pts.emplace_back(ClippedLogical(view[0], F, F), ClippedLogical(view[1], F, F));
        }
        FillPolygonRegion(dc, pts, ElementFillColor3d(m_Color, m_MatType));
    }
    m_AreaPolyLine.DrawMe3d(dc, att);
    m_LinePolyLine.DrawMe3d(dc, att);
    dc->SelectObject(oldPen);
}
