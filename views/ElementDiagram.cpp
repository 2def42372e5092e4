// Section-force and design-result diagrams along a beam element and the labels of their values
// and extremes.
//
// A diagram is drawn piece by piece, from each design section to the next, per curve: the
// plotted result numbers one by one (specification 0), or the envelope of the summary entries
// -10 (minima) and -20 (maxima) that every design section holds (specification 1). Other
// specifications draw nothing. The ordinate of a component stands along the direction
// FindSecForDirCos gives, scaled so that the largest magnitude of the plotted results has the
// same length on every element.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/Frame.h"
#include "design/ReinfGroup.h"
#include "design/SectionRes.h"
#include "geometry/KeySection.h"
#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/Element.h"
#include "model/FrameDrawAtt.h"
#include "model/Node.h"
#include "model/PlotInfo.h"
#include "platform/Format.h"
#include "platform/MathConst.h"
#include "views/FrameDrawSupport.h"

using namespace vx;

namespace {

// Per component PL, PM, PN, ML, MM, MN: diagram pen colour (section colour 1..10), value prefix,
// unit and extreme label.
struct ComponentLook {
    int color;
    const char* prefix;
    const char* unit;
    const char* label;
};
constexpr ComponentLook kComponents[6] = {
    {4, "PL = ", "kN", "PL "},  {3, "PM = ", "kN", "PM "},  {1, "PN = ", "kN", "PN "},
    {5, "ML = ", "kNm", "ML "}, {9, "MM = ", "kNm", "MM "}, {8, "MN = ", "kNm", "MN "},
};

// Per design-result component 0..5: value prefix, unit and extreme label. Components 4 and 5 have
// no diagram; their labels stand for any component beyond the third.
struct DesResLook {
    const char* prefix;
    const char* unit;
    const char* label;
};
constexpr DesResLook kDesResComponents[6] = {
    {"UR Sig = ", "%", "UR "},  {"UR SigB = ", "%", "URB "}, {"UR SigE = ", "%", "URE "},
    {"UR Cw = ", "??", "UR? "}, {"UR Re = ", "??", "UR? "},  {"??? = ", "??", "UR? "},
};
// Design-result pens: red at or above the utilisation limit, else green.
constexpr COLORREF kOverLimit = RGB(255, 0, 0);
constexpr COLORREF kUnderLimit = RGB(0, 255, 0);
// Plot entries of sorted combination lines carry line * 100000 + code; their results are stored
// under the line.
constexpr int kLineFactor = 100000;

// Summary entries every design section holds: componentwise minima and maxima.
constexpr int kEnvelopeMin = -10;
constexpr int kEnvelopeMax = -20;
// A plot-list entry that is missing counts as this number and is skipped.
constexpr int kNoEntry = -100;

double SmallExtent(double E) { return E / 700.0 < 3.0 ? E / 700.0 : 3.0; }

// A model point turned into the view, times ratio and scaling.
void ToScreen(const CFrame* frame, double f, const double p[3], double out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = p[i];
    frame->CalcRotViewCoord(out);
    for (int i = 0; i < 3; ++i) out[i] *= f;
}

// Scale of a diagram: length per unit of the component, for the largest magnitude x of the plotted
// results. A largest magnitude of (about) 0, or none at all (negative), collapses the diagram
// onto the element axis rather than drawing it at an arbitrary size.
double DiagramScale(double e2, double factor, double q, double divisor, double x, double c, bool zoom) {
    if (!(x > 1e-5) || q == 0.0) return 0.0;
    double scale = e2 * factor / (q * divisor * x);
    if (!zoom && c != 0.0) scale /= c;
    return scale;
}

// One curve's piece of a diagram along an element: from the design section to the next one that
// holds a value of the same curve. Points are model points (base on the element axis, ordinate
// point `scale` times the value along `dir`) turned into the view and multiplied by f (ratio times
// scaling).
struct DiagramPiece {
    const double* node1;
    const double* node2;
    const double* dir;
    double scale;
    double f;

    void Points(const CFrame* frame, double xOverL, double value, double B[3], double D[3]) const {
        for (int i = 0; i < 3; ++i) {
            B[i] = node1[i] + (node2[i] - node1[i]) * xOverL;
            D[i] = B[i] + scale * dir[i] * value;
        }
        ToScreen(frame, f, B, B);
        ToScreen(frame, f, D, D);
    }
    // At the first section the line from the base to the ordinate point, then on to the next
    // section's ordinate point when there is one, and at the last section back to the base: the
    // pieces of all sections close the outline. B1 and D1 come back as this section's screen points.
    void Draw(CDC* dc, const CFrame* frame, const CDesignSection* here, const CDesignSection* next, double value,
              double nextValue, bool first, bool last, double B1[3], double D1[3]) const {
        Points(frame, here->GetXoverL(), value, B1, D1);
        if (first) {
            dc->MoveTo(TruncToInt(B1[0]), TruncToInt(B1[1]));
            dc->LineTo(TruncToInt(D1[0]), TruncToInt(D1[1]));
        } else {
            dc->MoveTo(TruncToInt(D1[0]), TruncToInt(D1[1]));
        }
        if (next) {
            double B2[3], D2[3];
            Points(frame, next->GetXoverL(), nextValue, B2, D2);
            dc->LineTo(TruncToInt(D2[0]), TruncToInt(D2[1]));
        }
        if (last) {
            dc->MoveTo(TruncToInt(D1[0]), TruncToInt(D1[1]));
            dc->LineTo(TruncToInt(B1[0]), TruncToInt(B1[1]));
        }
    }
};

// Height of the value texts along the diagrams: the size unit (times the scaling when zooming)
// /40, at least 40 units, times the text factor and the device's.
double DiagramTextHeight(const CDC* dc, double e2, double c, int u, bool zoom, double factor) {
    const double h = (zoom ? e2 * c * u : u * e2) / 40.0;
    return std::max(h, 40.0 * u) * factor * DeviceTextFactor(dc);
}

// Writes the text at the ordinate point D of an ordinate from B, on the side the ordinate points
// to. The alignment it sets stays.
void PlaceLabel(CDC* dc, const double B[2], const double D[2], double h, const std::string& text) {
    const double a = std::atan2(D[1] - B[1], D[0] - B[0]);
    unsigned align;
    double x, y;
    if (a >= 0.0 && a < kHalfPi) {
        align = TA_LEFT | TA_BOTTOM;
        x = D[0] + h / 2.0;
        y = D[1] + h / 2.0;
    } else if (a >= kHalfPi && a <= kPi) {
        align = TA_RIGHT | TA_BOTTOM;
        x = D[0] - h / 2.0;
        y = D[1] + h / 2.0;
    } else if (a >= -kHalfPi && a < 0.0) {
        align = TA_LEFT | TA_TOP;
        x = D[0] + h / 2.0;
        y = D[1] - h / 2.0;
    } else {
        align = TA_RIGHT | TA_TOP;
        x = D[0] - h / 2.0;
        y = D[1] - h / 2.0;
    }
    dc->SetTextAlign(align);
    dc->TextOut(TruncToInt(x), TruncToInt(y), text);
}

}  // namespace

void CElement::FindSecForDirCos(int component, double out[3]) const {
    if (!out) return;
    double sign;
    int row;
    switch (component) {
    case 0:
        row = 0;
        sign = -1.0;
        break;
    case 1:
    case 2:
    case 3:
        row = 2;
        sign = -1.0;
        break;
    case 4:
        row = 2;
        sign = 1.0;
        break;
    case 5:
        row = 0;
        sign = 1.0;
        break;
    default: return;
    }
    for (int i = 0; i < 3; ++i) out[i] = sign * m_TransMatrix[row][i];
}

void CElement::DrawSectionForces(CDC* dc, CFrameDrawAtt* att, CFrame* frame) {
    if (!dc || !frame || !m_Node[0] || !m_Node[1]) return;
    CFrameDrawAtt* a = att ? att : frame->GetFrameDrawAtt();
    const double c = a->GetScaling(), q = frame->GetRatio();
    const bool zoom = a->GetZoomSecFor() != 0;
    const int u = a->GetMapModeScaling(0) / 10000;
    int flags[12];
    a->GetSecForType(flags);
    const double e2 = SmallExtent(frame->GetDrawExt());
    if (!a->GetShowSecFor() || a->GetLCombResToPlotList()->empty() || m_DesignSections.empty() ||
        a->GetSecForInfoList()->empty())
        return;

    COLORREF colors[10];
    CFrame::CreateTenColors(colors);
    const double h = DiagramTextHeight(dc, e2, c, u, zoom, a->GetSecForValFac());
    const CFont oldFont = dc->SelectObject(FrameLabelFont(h));
    const int oldBk = dc->SetBkMode(TRANSPARENT);
    const unsigned oldAlign = dc->SetTextAlign(TA_LEFT | TA_TOP);
    const CPen oldPen = dc->SelectStockPen(BLACK_PEN);

    const double n1[3] = {m_Node[0]->GetX(), m_Node[0]->GetY(), m_Node[0]->GetZ()};
    const double n2[3] = {m_Node[1]->GetX(), m_Node[1]->GetY(), m_Node[1]->GetZ()};
    for (int i = 0; i < 6; ++i) {
        if (!flags[i]) continue;
        dc->SelectObject(CPen(PS_SOLID, TruncToInt(u * e2), colors[kComponents[i].color - 1]));
        double dir[3] = {0.0, 0.0, 0.0};
        FindSecForDirCos(i, dir);
        const double x = frame->GetAbsExtremeSecForVal(i);
        const double scale = DiagramScale(e2, a->GetSecForFac(), q, 500.0, x, c, zoom);
        for (size_t s = 0; s < m_DesignSections.size(); ++s) {
            CDesignSection* next = s + 1 < m_DesignSections.size() ? m_DesignSections[s + 1].get() : nullptr;
            DrawDiagram(dc, att, frame, m_DesignSections[s].get(), next, n1, n2, dir, scale, i, s == 0 ? 1 : 0, h);
        }
    }
    dc->SelectObject(oldFont);
    dc->SetTextAlign(oldAlign);
    dc->SelectObject(oldPen);
    dc->SetBkMode(oldBk);
}

void CElement::DrawDiagram(CDC* dc, CFrameDrawAtt* att, CFrame* frame, CDesignSection* section, CDesignSection* next,
                           const double node1[3], const double node2[3], const double dir[3], double scale,
                           int component, int first, double textHeight) {
    if (!dc || !frame || !section || component < 0 || component > 5) return;
    CFrameDrawAtt* a = att ? att : frame->GetFrameDrawAtt();
    const double f = frame->GetRatio() * a->GetScaling();
    std::vector<int> curves;
    if (a->GetSecForSpec() == 1) {
        curves = {kEnvelopeMin, kEnvelopeMax};
    } else if (a->GetSecForSpec() == 0) {
        for (const auto& entry : *a->GetLCombResToPlotList())
            curves.push_back(entry ? entry->GetLoadcaseNo() : kNoEntry);
    }
    const bool values = a->GetSecForValSpec() == 3;

    for (int no : curves) {
        double here[6];
        if (no < kEnvelopeMax || !section->GetSectForces(no, here)) continue;
        double there[6];
        const bool toNext = next && next->GetSectForces(no, there);
        const DiagramPiece piece{node1, node2, dir, scale, f};
        double B1[3], D1[3];
        piece.Draw(dc, frame, section, toNext ? next : nullptr, here[component], toNext ? there[component] : 0.0,
                   first != 0, next == nullptr, B1, D1);
        if (values) {
            const ComponentLook& look = kComponents[component];
            PlaceLabel(dc, B1, D1, textHeight, std::string(look.prefix) + Format("%.1f ", here[component]) + look.unit);
        }
    }
}

void CElement::DrawSecForValue(CDC* dc, CFrameDrawAtt* att, CFrame* frame, int loadComb, int sectIndex, int component,
                               int minimum, int runningNo, double textHeight) {
    if (!dc || !frame || !m_Node[0] || !m_Node[1]) return;
    CFrameDrawAtt* a = att ? att : frame->GetFrameDrawAtt();
    const double c = a->GetScaling(), q = frame->GetRatio();
    const bool zoom = a->GetZoomSecFor() != 0;
    const int style = a->GetStyle();
    const double e2 = SmallExtent(frame->GetDrawExt());
    const double x = frame->GetAbsExtremeSecForVal(component);
    const CDesignSection* section = GetDesignSection(sectIndex);
    double forces[6];
    if (!section || !section->GetSectForces(loadComb, forces)) return;

    // The label anchor lies at five sixths of the diagram's ordinate (600 against 500).
    const double scale = DiagramScale(e2, a->GetSecForFac(), q, 600.0, x, c, zoom);
    double dir[3] = {0.0, 0.0, 0.0};
    FindSecForDirCos(component, dir);
    const double value = component >= 0 && component <= 5 ? forces[component] : 0.0;
    double B[3], D[3];
    const DiagramPiece piece{m_Node[0]->GetXYZ(), m_Node[1]->GetXYZ(), dir, scale, q * c};
    piece.Points(frame, section->GetXoverL(), value, B, D);

    const bool mixed = style == 20 || style == 21;
    const char* label = component >= 0 && component <= 4 ? kComponents[component].label : kComponents[5].label;
    std::string text =
        mixed ? std::string(label) + (minimum ? "-" : "+") : std::string(minimum ? "Min" : "Max") + label;
    if (runningNo > 0) text += Format(mixed ? "  (%i)" : "%i", runningNo);
    PlaceLabel(dc, B, D, textHeight, text);
}

void CElement::DrawSectionDesRes(CDC* dc, CFrameDrawAtt* att, CFrame* frame) {
    if (!dc || !frame || !m_Node[0] || !m_Node[1]) return;
    CFrameDrawAtt* a = att ? att : frame->GetFrameDrawAtt();
    const double c = a->GetScaling(), q = frame->GetRatio();
    const bool zoom = a->GetZoomDesRes() != 0;
    const int u = a->GetMapModeScaling(0) / 10000;
    int flags[24];
    a->GetDesResType(flags);
    const double e2 = SmallExtent(frame->GetDrawExt());
    // The extremes are always the frame's own.
    if (!a->GetShowDesRes() || a->GetLCDesResToPlotList()->empty() || m_DesignSections.empty() ||
        frame->GetFrameDrawAtt()->GetDesResInfoList()->empty())
        return;

    const double h = DiagramTextHeight(dc, e2, c, u, zoom, a->GetDesResValFac());
    const CFont oldFont = dc->SelectObject(FrameLabelFont(h));
    const int oldBk = dc->SetBkMode(TRANSPARENT);
    const unsigned oldAlign = dc->SetTextAlign(TA_LEFT | TA_TOP);
    const CPen oldPen = dc->SelectStockPen(BLACK_PEN);
    const double n1[3] = {m_Node[0]->GetX(), m_Node[0]->GetY(), m_Node[0]->GetZ()};
    const double n2[3] = {m_Node[1]->GetX(), m_Node[1]->GetY(), m_Node[1]->GetZ()};
    for (int i = 0; i < 6; ++i) {
        if (!flags[i]) continue;
        double dir[3] = {0.0, 0.0, 0.0};
        FindSecForDirCos(i, dir);
        const double x = frame->GetAbsExtremeDesResVal(i);
        const double scale = DiagramScale(e2, a->GetDesResFac(), q, 100.0, x, c, zoom);
        for (size_t s = 0; s < m_DesignSections.size(); ++s) {
            CDesignSection* next = s + 1 < m_DesignSections.size() ? m_DesignSections[s + 1].get() : nullptr;
            DrawDesResDiagram(dc, att, frame, m_DesignSections[s].get(), next, n1, n2, dir, scale, i, 0, s == 0 ? 1 : 0,
                              h);
        }
    }
    dc->SelectObject(oldFont);
    dc->SetTextAlign(oldAlign);
    dc->SelectObject(oldPen);
    dc->SetBkMode(oldBk);
}

void CElement::DrawDesResDiagram(CDC* dc, CFrameDrawAtt* att, CFrame* frame, CDesignSection* section,
                                 CDesignSection* next, const double node1[3], const double node2[3],
                                 const double dir[3], double scale, int component, int /*unused*/, int first,
                                 double textHeight) {
    // Components 4 and 5 have no diagram.
    if (!dc || !frame || !section || component < 0 || component > 3) return;
    CFrameDrawAtt* a = att ? att : frame->GetFrameDrawAtt();
    const double f = frame->GetRatio() * a->GetScaling();
    const int u = a->GetMapModeScaling(0) / 10000;
    const double limit = a->GetDesResURFac();
    std::vector<int> curves;
    if (a->GetDesResSpec() == 1) {
        curves = {kEnvelopeMin, kEnvelopeMax};
    } else if (a->GetDesResSpec() == 0) {
        for (const auto& entry : *a->GetLCDesResToPlotList()) {
            int first0 = 0, no = 0, third = 0;
            if (!entry || !entry->GetDesResInfo(&first0, &no, &third)) {
                curves.push_back(kNoEntry);
                continue;
            }
            curves.push_back(no > kLineFactor ? no / kLineFactor : no);
        }
    }
    const bool values = a->GetDesResValSpec() == 3;
    auto ratios = [](const CDesignSection* ds, int no, double out[6]) {
        const CSectionRes* res = ds->GetSectionRes(no);
        if (res) res->GetStress(out);
        return res != nullptr;
    };

    for (int no : curves) {
        double here[6];
        if (no < kEnvelopeMax || !ratios(section, no, here)) continue;
        double there[6];
        const bool toNext = next && ratios(next, no, there);
        double v = here[component];
        if (toNext && there[component] > v) v = there[component];
        const CPen oldPen = dc->SelectObject(CPen(PS_SOLID, 2 * u, v >= limit ? kOverLimit : kUnderLimit));
        const DiagramPiece piece{node1, node2, dir, scale, f};
        double B1[3], D1[3];
        piece.Draw(dc, frame, section, toNext ? next : nullptr, here[component], toNext ? there[component] : 0.0,
                   first != 0, next == nullptr, B1, D1);
        dc->SelectObject(oldPen);
        if (values) {
            const DesResLook& look = kDesResComponents[component];
            PlaceLabel(dc, B1, D1, textHeight,
                       std::string(look.prefix) + Format("%.1f ", here[component] * 100.0) + look.unit);
        }
    }
}

void CElement::DrawDesResValue(CDC* dc, CFrameDrawAtt* att, CFrame* frame, int loadComb, int sectIndex, int component,
                               int minimum, int runningNo, double textHeight) {
    // Design results are labelled at their maxima only.
    if (minimum != 0 || !dc || !frame || !m_Node[0] || !m_Node[1]) return;
    CFrameDrawAtt* a = att ? att : frame->GetFrameDrawAtt();
    const double c = a->GetScaling(), q = frame->GetRatio();
    const bool zoom = a->GetZoomDesRes() != 0;
    const double e2 = SmallExtent(frame->GetDrawExt());
    const double x = frame->GetAbsExtremeDesResVal(component);
    const CDesignSection* section = GetDesignSection(sectIndex);
    const CSectionRes* res = section ? section->GetSectionRes(loadComb) : nullptr;
    if (!res) return;
    double ratios[6];
    res->GetStress(ratios);

    // The label anchor lies at one sixth of the diagram's ordinate (600 against 100).
    const double scale = DiagramScale(e2, a->GetDesResFac(), q, 600.0, x, c, zoom);
    double dir[3] = {0.0, 0.0, 0.0};
    FindSecForDirCos(component, dir);
    const double value = component >= 0 && component <= 5 ? ratios[component] : 0.0;
    double B[3], D[3];
    const DiagramPiece piece{m_Node[0]->GetXYZ(), m_Node[1]->GetXYZ(), dir, scale, q * c};
    piece.Points(frame, section->GetXoverL(), value, B, D);
    const char* label = component >= 0 && component <= 2 ? kDesResComponents[component].label : "UR? ";
    std::string text = std::string("Max") + label;
    if (runningNo > 0) text += Format("%i", runningNo);
    PlaceLabel(dc, B, D, textHeight, text);
}

void CElement::DrawRebar(CDC* /*dc*/, CFrameDrawAtt* /*att*/, CFrame* /*frame*/) const {}

void CElement::DrawReinfDiagram(CDC* dc, CFrameDrawAtt* att, CFrame* frame, CDesignSection* section,
                                CDesignSection* next, const double node1[3], const double node2[3], const double dir[3],
                                double scale, int code, int first, double textHeight) {
    const int kind = code % 10, groupNo = code / 10;
    if (!dc || !frame || !section || (kind != 1 && kind != 2)) return;
    const CKeySection* ks = frame->GetKeySectionPtr(m_SectionNo);
    const CReinfGroup* group = ks ? ks->GetReinfGroupPtr(groupNo) : nullptr;
    if (!group) return;
    CFrameDrawAtt* a = att ? att : frame->GetFrameDrawAtt();
    // The same ordinate at both ends of every piece.
    const double value = group->GetReinfTypeNo();
    const DiagramPiece piece{node1, node2, dir, scale, frame->GetRatio() * a->GetScaling()};
    double B1[3], D1[3];
    piece.Draw(dc, frame, section, next, value, value, first != 0, next == nullptr, B1, D1);
    const bool area = kind == 2;
    PlaceLabel(dc, B1, D1, textHeight,
               std::string(area ? "As = " : "Rt = ") + Format("%.1f ", value) + (area ? "mm2" : ""));
}
