// Section-force diagrams along a beam element and the labels of their values and extremes.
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
#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/Element.h"
#include "model/FrameDrawAtt.h"
#include "model/Node.h"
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
    double h = (zoom ? e2 * c * u : u * e2) / 40.0;
    h = std::max(h, 40.0 * u);
    h = h * a->GetSecForValFac() * DeviceTextFactor(dc);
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

    auto basePoint = [&](const CDesignSection* ds, double out[3]) {
        for (int i = 0; i < 3; ++i) out[i] = node1[i] + (node2[i] - node1[i]) * ds->GetXoverL();
    };
    for (int no : curves) {
        double here[6];
        if (no < kEnvelopeMax || !section->GetSectForces(no, here)) continue;
        double there[6];
        const bool toNext = next && next->GetSectForces(no, there);
        double B1[3], D1[3], B2[3], D2[3];
        basePoint(section, B1);
        for (int i = 0; i < 3; ++i) D1[i] = B1[i] + scale * dir[i] * here[component];
        ToScreen(frame, f, B1, B1);
        ToScreen(frame, f, D1, D1);
        if (toNext) {
            basePoint(next, B2);
            for (int i = 0; i < 3; ++i) D2[i] = B2[i] + scale * dir[i] * there[component];
            ToScreen(frame, f, D2, D2);
        }
        if (first) {
            dc->MoveTo(TruncToInt(B1[0]), TruncToInt(B1[1]));
            dc->LineTo(TruncToInt(D1[0]), TruncToInt(D1[1]));
        } else {
            dc->MoveTo(TruncToInt(D1[0]), TruncToInt(D1[1]));
        }
        if (toNext) dc->LineTo(TruncToInt(D2[0]), TruncToInt(D2[1]));
        if (!next) {
            dc->MoveTo(TruncToInt(D1[0]), TruncToInt(D1[1]));
            dc->LineTo(TruncToInt(B1[0]), TruncToInt(B1[1]));
        }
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
    for (int i = 0; i < 3; ++i) {
        B[i] = m_Node[0]->GetXYZ()[i] + (m_Node[1]->GetXYZ()[i] - m_Node[0]->GetXYZ()[i]) * section->GetXoverL();
        D[i] = B[i] + scale * dir[i] * value;
    }
    const double f = q * c;
    ToScreen(frame, f, B, B);
    ToScreen(frame, f, D, D);

    const bool mixed = style == 20 || style == 21;
    const char* label = component >= 0 && component <= 4 ? kComponents[component].label : kComponents[5].label;
    std::string text =
        mixed ? std::string(label) + (minimum ? "-" : "+") : std::string(minimum ? "Min" : "Max") + label;
    if (runningNo > 0) text += Format(mixed ? "  (%i)" : "%i", runningNo);
    PlaceLabel(dc, B, D, textHeight, text);
}
