// Drawing of masses in the frame view: arrows (or dots), lines and labels.
#include <algorithm>
#include <cmath>

#include "model/Element.h"
#include "analysis/Frame.h"
#include "model/Mass.h"
#include "model/Node.h"
#include "platform/Format.h"
#include "platform/MathConst.h"
#include "model/FrameDrawAtt.h"
#include "views/FrameDrawSupport.h"

using namespace vx;

namespace {

using vx::kPi;

// Types without a case share entry 0; the result must stay below 10, the size of the colour array
// it indexes.
int MassColorEntry(int type)
{
    switch (type) {
    case 1: return 7;
    case 3: return 3;
    case 4: return 2;
    case 5: return 4;
    default: return 0;
    }
}

}  // namespace

// Draws one arrow for types 4 and 5, and four arrows with lines for types 1 and 3. FindArrowEnd
// supplies the far ends in model coordinates, DrawArrowView draws the arrows, and the lines and
// the label reuse the points afterwards. The early returns come before the pen is selected, so the
// restore at the end covers every path after it.
void CMass::DrawMe(CDC* dc, CFrameDrawAtt* att, CFrame* frame, double textHeight) const
{
    CElement* elem = GetElementPtr();
    if (!dc || !elem || !elem->GetVisible()) return;
    FrameDrawValues v;
    if (!GetFrameDrawValues(att, frame, v) || !(v.R > 0.0)) return;
    const CNode* n1 = elem->GetNodeNo1Ptr();
    const CNode* n2 = elem->GetNodeNo2Ptr();
    if (!n1 || !n2) return;
    const CFrameDrawAtt* a = v.att;
    const bool zoom = a->GetZoomMass() != 0;

    const double width = zoom ? v.E * v.S * v.k / 800.0 : v.E * v.k * v.k / 800.0;
    COLORREF colors[10];
    CFrame::CreateTenColors(colors);
    const CPen oldPen = dc->SelectObject(CPen(PS_SOLID, TruncToInt(width), colors[MassColorEntry(m_Type)]));

    double B = v.E * a->GetMassValueFac() / (v.R * 400000.0);
    if (!zoom && v.S != 0.0) B /= v.S;
    if (a->GetMassScale()) {
        // "Not computed" (-1) and 0 scale as 1.0; the magnitude keeps the arrows the right way round.
        double m = std::fabs(a->GetMaxMass(m_Type));
        if (m <= 1e-5) m = 1.0;
        // The length follows the share of the type's largest mass: 3 out of 6 gives half of B. The
        // sign of the value is dropped here, so a negative mass points the same way as a positive
        // one.
        B = B * std::fabs(m_Value1) / m;
    }

    const double p1[3] = {n1->GetX(), n1->GetY(), n1->GetZ()};
    const double p2[3] = {n2->GetX(), n2->GetY(), n2->GetZ()};
    const double len = std::sqrt((p2[0] - p1[0]) * (p2[0] - p1[0]) + (p2[1] - p1[1]) * (p2[1] - p1[1]) +
                                 (p2[2] - p1[2]) * (p2[2] - p1[2]));
    auto line = [&](const double* x, const double* y) {
        dc->MoveTo(TruncToInt(x[0]), TruncToInt(x[1]));
        dc->LineTo(TruncToInt(y[0]), TruncToInt(y[1]));
    };

    if (m_Type == 4 || m_Type == 5) {
        // A distance beyond the element stops at node 2: 8 on a length of 6 gives 1.0. An element
        // of no length uses node 1.
        const double f = len > 1e-5 ? std::min(m_Value2 / len, 1.0) : 0.0;
        double P[3], T[3];
        for (int i = 0; i < 3; ++i) P[i] = p1[i] + (p2[i] - p1[i]) * f;
        // Single masses get five times the length of distributed ones. Afterwards P is the far end
        // and T the point on the element.
        FindArrowEnd(P, T, 5.0 * B, frame->GetStructurePtr());
        const int style = m_Direction == 0 ? 16 : (m_Type == 4 ? 11 : 13);
        DrawArrowView(frame, dc, att, v, style, P, T);
        DrawTextA(dc, att, frame, P, T, textHeight);
    } else if (m_Type == 1 || m_Type == 3) {
        const int style = m_Direction == 0 ? 4 : (m_Type == 1 ? 1 : 2);
        double firstStation[3] = {}, lastStation[3] = {}, firstEnd[3] = {}, lastEnd[3] = {};
        for (int i = 0; i < 4; ++i) {
            double a0[3], b0[3];
            for (int j = 0; j < 3; ++j) a0[j] = p1[j] + (p2[j] - p1[j]) * i / 3.0;
            // After the swap the first point is the far end and the second the station.
            FindArrowEnd(a0, b0, B, frame->GetStructurePtr());
            DrawArrowView(frame, dc, att, v, style, a0, b0);
            // Copied after DrawArrowView, since the line helper needs view points.
            if (i == 0) {
                std::copy(b0, b0 + 3, firstStation);
                std::copy(a0, a0 + 3, firstEnd);
            }
            if (i == 3) {
                std::copy(b0, b0 + 3, lastStation);
                std::copy(a0, a0 + 3, lastEnd);
            }
        }
        line(firstStation, lastStation);
        // A zero value leaves out the line through the far ends; the line along the stations is
        // drawn regardless.
        if (std::fabs(m_Value1) > 1e-5) line(firstEnd, lastEnd);
        DrawTextA(dc, att, frame, firstStation, lastStation, textHeight);
    }
    dc->SelectObject(oldPen);
}

// Moves end against the mass direction and then swaps the points for every type, unlike CLoad,
// which swaps for types 1 and 5. From Z = 5 with direction 3 and length 2, start returns at Z = 3
// and end at Z = 5.
int CMass::FindArrowEnd(double* start, double* end, double length, CStructure* structure) const
{
    if (!start || !end) return 0;
    const double L = -length;
    for (int i = 0; i < 3; ++i) end[i] = start[i];
    int ok = 1;
    if (m_Direction >= 1 && m_Direction <= 3) {
        end[m_Direction - 1] += L;
    } else if (m_Direction == 0) {
        CElement* elem = GetElementPtr();
        if (elem && elem->MakeTransMatrix(structure)) {
            double m[3][3];
            elem->GetTransMatrix(m);
            for (int i = 0; i < 3; ++i) end[i] += L * m[2][i];
        } else {
            ok = 0;
        }
    } else {
        // Other directions report failure with both points equal, so the swap below changes
        // nothing.
        ok = 0;
    }
    // The head lies away from the element.
    for (int i = 0; i < 3; ++i) std::swap(start[i], end[i]);
    return ok;
}

void CMass::DrawTextA(CDC* dc, CFrameDrawAtt* att, CFrame* frame, const double* p, const double* t,
                      double textHeight) const
{
    FrameDrawValues v;
    if (!dc || !p || !t || !GetFrameDrawValues(att, frame, v)) return;
    if (!v.att->GetMassValue()) return;
    // The string is used as the format for a single double, so a type's label must hold exactly
    // one floating-point conversion.
    const char* fmt = GetLabelFormat();
    if (!fmt || !*fmt) return; // types without a label write nothing
    const double h = textHeight;
    const bool concentrated = m_Type == 4 || m_Type == 5;
    const double th = concentrated ? std::atan2(p[1] - t[1], p[0] - t[0]) : std::atan2(t[1] - p[1], t[0] - p[0]);
    const bool left = th < -kPi / 2.0 || th > kPi / 2.0;
    // A type 5 mass with a global direction is labelled at the arrow's far end. Type 4, and type 5
    // with direction 0, are labelled at the element, and line masses at their first station.
    const double* anchor = concentrated ? ((m_Type == 5 && m_Direction != 0) ? p : t) : p;
    // SetTextAlign returns the previous alignment, which is put back after the text is written.
    const unsigned oldAlign = dc->SetTextAlign(left ? (TA_LEFT | TA_BOTTOM) : (TA_RIGHT | TA_BOTTOM));
    const double x = left ? anchor[0] + h / 2.0 : anchor[0] - h / 2.0;
    dc->TextOut(TruncToInt(x), TruncToInt(anchor[1]), Format(fmt, m_Value1));
    dc->SetTextAlign(oldAlign);
}
