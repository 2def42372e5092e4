// Drawing of a wind area in the frame view: one arrow at each end of its element, the line through
// the arrow ends and the line through their bases (the diagonals too for the drag values), and the
// value as a label at the first base.
#include <algorithm>
#include <cmath>

#include "analysis/Frame.h"
#include "model/Element.h"
#include "model/FrameDrawAtt.h"
#include "model/Node.h"
#include "model/WindArea.h"
#include "platform/Format.h"
#include "platform/MathConst.h"
#include "views/FrameDrawSupport.h"

using namespace vx;

namespace {

// Colour (1..10, 0 black) and arrow style of each type 1..10, in type order.
struct WindTypeLook {
    // One-based index into the array CreateTenColors fills; DrawMe subtracts 1 before the lookup.
    int color;
    int arrowStyle;
};
// Indexed by m_Type - 1, so a type outside 1 to 10 must be caught first. DrawMe then keeps black
// and DrawWindArea takes style 4.
constexpr WindTypeLook kWindLook[10] = {
    {7, 4}, {8, 1}, {3, 4}, {2, 4}, {4, 4}, {3, 4}, {5, 1}, {9, 4}, {6, 4}, {1, 4},
};

bool IsDrag(int type) { return type == 1 || type == 6; }

}  // namespace

void CWindArea::DrawMe(CDC* dc, CFrameDrawAtt* att, CFrame* frame, double textHeight) const {
    FrameDrawValues v;
    if (!dc || !m_Element || !GetFrameDrawValues(att, frame, v)) return;
    const CFrameDrawAtt* a = v.att;
    const bool zoom = a->GetZoomWindFact() != 0;
    double width = v.E * v.S * v.k / 800.0;
    // Dividing by v.S cancels the factor put in above, so without zoom the pen width does not
    // carry it.
    if (!zoom && v.S != 0.0) width = v.k * width / v.S;
    COLORREF color = RGB(0, 0, 0);
    if (m_Type >= 1 && m_Type <= 10) {
        COLORREF colors[10];
        CFrame::CreateTenColors(colors);
        color = colors[kWindLook[m_Type - 1].color - 1];
    }
    const CPen oldPen = dc->SelectObject(CPen(PS_SOLID, TruncToInt(width), color));

    // A zero v.R gives length 0 instead of a division by zero.
    double length = v.R != 0.0 ? v.E * a->GetWindFactValueFac() / (400000.0 * v.R) : 0.0;
    if (!zoom && v.S != 0.0) length /= v.S;
    if (a->GetWindFactScale()) {
        double largest = a->GetMaxWindFact(m_Type);
        // A largest value near zero would blow the length up, so the length is then multiplied by
        // m_Area alone. Otherwise an m_Area of 0.5 against a largest of 2 gives a quarter of the
        // length, and a negative quotient turns the arrow round.
        if (std::fabs(largest) <= 1e-5) largest = 1.0;
        length = length * m_Area / largest;
    }
    DrawWindArea(dc, att, frame, length, textHeight);
    dc->SelectObject(oldPen);
}

// Draws with the pen already selected in dc and does not test dc itself; DrawMe does both
// beforehand.
void CWindArea::DrawWindArea(CDC* dc, CFrameDrawAtt* att, CFrame* frame, double length, double textHeight) const {
    FrameDrawValues v;
    if (!GetFrameDrawValues(att, frame, v)) return;
    const CNode* n1 = m_Element->GetNodeNo1Ptr();
    const CNode* n2 = m_Element->GetNodeNo2Ptr();
    if (!n1 || !n2) return;
    const int style = (m_Type >= 1 && m_Type <= 10) ? kWindLook[m_Type - 1].arrowStyle : 4;
    const double p1[3] = {n1->GetX(), n1->GetY(), n1->GetZ()};
    const double p2[3] = {n2->GetX(), n2->GetY(), n2->GetZ()};
    double base[2][3], end[2][3];
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) base[i][j] = p1[j] + i * (p2[j] - p1[j]);
        // Must run before DrawArrowView, which replaces the model coordinates in both arrays. The
        // connecting lines and the label below rely on those view points and only truncate them.
        FindArrowEnd(base[i], end[i], length, frame->GetStructurePtr());
        // The head sits at the element; both points come back as view points.
        DrawArrowView(frame, dc, att, v, style, base[i], end[i]);
    }
    auto line = [&](const double* x, const double* y) {
        dc->MoveTo(TruncToInt(x[0]), TruncToInt(x[1]));
        dc->LineTo(TruncToInt(y[0]), TruncToInt(y[1]));
    };
    line(end[0], end[1]);
    line(base[0], base[1]);
    if (IsDrag(m_Type)) {
        line(end[0], base[1]);
        line(end[1], base[0]);
    }
    DrawTextA(dc, att, frame, base[0], base[1], textHeight);
}

// Changes base as well as end for drag types. Without a transformation matrix it returns 0 with
// end equal to base, an arrow of no length.
int CWindArea::FindArrowEnd(double base[3], double end[3], double length, CStructure* structure) const {
    for (int i = 0; i < 3; ++i) end[i] = base[i];
    if (!m_Element || !m_Element->MakeTransMatrix(structure)) return 0;
    double m[3][3];
    m_Element->GetTransMatrix(m);
    const double* row = m_Type >= 6 ? m[0] : m[2];
    for (int i = 0; i < 3; ++i) end[i] = base[i] - length * row[i];
    if (IsDrag(m_Type)) {
        // A drag arrow straddles the element axis.
        for (int i = 0; i < 3; ++i) {
            // d is taken before either point moves, and end is set while base still holds the old
            // value. With base 0 and end -2, d is -2, end becomes -1 and base 1: same length,
            // centred on the axis.
            const double d = end[i] - base[i];
            end[i] = base[i] + d / 2.0;
            base[i] = base[i] - d / 2.0;
        }
    }
    return 1;
}

void CWindArea::DrawTextA(CDC* dc, CFrameDrawAtt* att, CFrame* frame, const double* first, const double* second,
                          double textHeight) const {
    FrameDrawValues v;
    if (!dc || !first || !second || !GetFrameDrawValues(att, frame, v)) return;
    if (!v.att->GetWindFactValue()) return;
    const char* fmt = GetLabelFormat();
    if (!fmt || !*fmt) return;
    const double phi = std::atan2(second[1] - first[1], second[0] - first[0]);
    // The label goes on the side facing away from the second point. With first at (0, 0), second
    // at (100, 0) and textHeight 20, phi is 0 and the right-aligned text ends at x = -10.
    // Coinciding points also give phi 0.
    const bool right = phi >= -kPi / 2.0 && phi <= kPi / 2.0;
    const unsigned oldAlign = dc->SetTextAlign(right ? (TA_RIGHT | TA_BOTTOM) : (TA_LEFT | TA_BOTTOM));
    const double x = right ? first[0] - textHeight / 2.0 : first[0] + textHeight / 2.0;
    dc->TextOut(TruncToInt(x), TruncToInt(first[1]), Format(fmt, m_Area));
    dc->SetTextAlign(oldAlign);
}
