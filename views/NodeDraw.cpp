// Drawing of nodes, supports and node accelerations in the frame view.
#include <algorithm>
#include <cmath>

#include "model/Displace.h"
#include "analysis/Frame.h"
#include "model/Node.h"
#include "platform/Format.h"
#include "model/FrameDrawAtt.h"
#include "views/FrameDrawSupport.h"

using namespace vx;

// Fills m_ViewXYZ with the turned node position times the map-mode scaling. CalcRotCoord turns its
// argument in place, so a copy goes in and m_XYZ keeps the model position, which the displacements
// below still need. Without a frame the old view values stay.
void CNode::CalcViewCoord(CFrame* frame, CFrameDrawAtt* att)
{
    if (!frame) return;
    double p[3] = {m_XYZ[0], m_XYZ[1], m_XYZ[2]};
    frame->CalcRotCoord(p);
    const CFrameDrawAtt* a = att ? att : frame->GetFrameDrawAtt();
    const int s = a->GetMapModeScaling(0);
    // The rotated second component is the horizontal drawing axis, the third the vertical one,
    // the first the depth.
    m_ViewXYZ[0] = s * p[1];
    m_ViewXYZ[1] = s * p[2];
    m_ViewXYZ[2] = s * p[0];
    // The displaced positions follow the same view.
    for (auto& displace : m_DisplaceList)
        if (displace) displace->CalcViewCoord(frame, att, m_XYZ);
}

// Turns the acceleration into a view point: the node's model position moved by the acceleration
// times the displacement plot factor. With a factor of 0.5 a component of 2 moves the point by 1
// before the rotation, so the offset turns with the model.
void CNodeAccel::CalcViewCoord(CFrame* frame, CFrameDrawAtt* att, const double* nodeXYZ)
{
    if (!frame || !nodeXYZ) return;
    const CFrameDrawAtt* a = att ? att : frame->GetFrameDrawAtt();
    const double f = a->GetDisplPlotFac();
    double p[3] = {nodeXYZ[0] + f * m_Acc[0], nodeXYZ[1] + f * m_Acc[1], nodeXYZ[2] + f * m_Acc[2]};
    frame->CalcRotCoord(p);
    // The fixed factor 10000, not the map-mode scaling.
    m_ViewXYZ[0] = 10000.0 * p[1];
    m_ViewXYZ[1] = 10000.0 * p[2];
    m_ViewXYZ[2] = 10000.0 * p[0];
}

void CNode::DrawMe(CDC* dc, CFrameDrawAtt* att, CFrame* frame)
{
    FrameDrawValues v;
    if (!dc || !GetFrameDrawValues(att, frame, v)) return;
    const CFrameDrawAtt* a = v.att;

    // Supports come first so that the node dot lies on top of them. Counting down from 5 draws the
    // rotations (3 to 5) before the translations (0 to 2). DrawBoundCond puts back its own pen and
    // brush.
    if (a->GetShowBoundCond())
        for (int dof = 5; dof >= 0; --dof)
            if (m_Fix[dof] == 1) DrawBoundCond(dc, att, frame, dof);

    const CBrush oldBrush = dc->SelectStockBrush(BLACK_BRUSH);
    const CPen oldPen = dc->SelectStockPen(BLACK_PEN);
    const int oldBkMode = dc->SetBkMode(TRANSPARENT);

    const double r = v.k * v.E / 400.0;
    const double x = GetViewX() * v.R * v.S, y = GetViewY() * v.R * v.S;
    dc->Ellipse(TruncToInt(x - r), TruncToInt(y + r), TruncToInt(x + r), TruncToInt(y - r));

    // Only the zoomed height follows v.S. With k = 1 and E = 1600 a scaling of 2 gives 80 zoomed
    // and 40 otherwise. The floor of 40 k is applied before the user's factor, so a factor below 1
    // can still go under it.
    double h = a->GetZoomNodeNo() ? v.E * v.S * v.k / 40.0 : v.k * v.E / 40.0;
    h = std::max(h, 40.0 * v.k);
    h = h * a->GetNodeNoFac() * DeviceTextFactor(dc);
    const CFont oldFont = dc->SelectObject(FrameLabelFont(h));
    const unsigned oldAlign = dc->SetTextAlign(TA_CENTER | TA_BOTTOM);

    if (a->GetShowNodeNo()) dc->TextOut(TruncToInt(x), TruncToInt(y + r), Format("%i", m_No));

    dc->SelectObject(oldFont);
    dc->SetTextAlign(oldAlign);
    dc->SetBkMode(oldBkMode);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

// Draws one support as a wire pyramid on the negative side of its axis, with the tip towards the
// node. A rotation gets two smaller pyramids, one behind the other. The shape is built in model
// coordinates and then turned, so it follows the view.
void CNode::DrawBoundCond(CDC* dc, CFrameDrawAtt* att, CFrame* frame, int dof)
{
    FrameDrawValues v;
    if (!dc || dof < 0 || dof > 5 || !GetFrameDrawValues(att, frame, v)) return;
    if (!(v.R > 0.0)) return; // no drawing scale yet: nothing can be placed
    const CFrameDrawAtt* a = v.att;
    const double f = a->GetBoundCondFac();

    const double s = std::min(v.D / 400.0, 4.0);
    // Dividing by R * 10000 cancels the same factors in the scale below, so d ends up as s * f * k
    // * S logical units on the drawing.
    double d = s * f / (v.R * 10000.0);
    // The gap between node and symbol keeps its size when the symbol does not zoom.
    const double g = f * v.S != 0.0 ? d / (f * v.S) : 0.0;
    // Must follow the gap: g already holds its own division by S and would otherwise be divided
    // twice.
    if (!a->GetZoomBoundCond() && v.S != 0.0) d = d / v.S;

    // Axis of the degree of freedom and the other two in X, Y, Z order.
    const int ax = dof % 3;
    // For dof 4 this gives ax = 1, bx = 0 and cx = 2: the rotation about Y, with a base spread in
    // X and Z.
    const int bx = ax == 0 ? 1 : 0;
    const int cx = ax == 2 ? 1 : 2;
    const bool rotation = dof >= 3;
    // A translation is one pyramid 4d long on a base 4d wide; a rotation is two of 2d by 2d, so
    // both symbols are equally long.
    const double half = rotation ? d : 2.0 * d;
    const double baseBack = rotation ? 2.0 * d + g : 4.0 * d + g;

    double pts[10][3];
    const double corner[4][2] = {{half, half}, {half, -half}, {-half, -half}, {-half, half}};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 3; ++j) pts[i][j] = m_XYZ[j];
        pts[i][ax] -= baseBack;
        pts[i][bx] += corner[i][0];
        pts[i][cx] += corner[i][1];
    }
    for (int j = 0; j < 3; ++j) pts[4][j] = m_XYZ[j];
    pts[4][ax] -= g;
    const int count = rotation ? 10 : 5;
    // Points 5 to 9 repeat 0 to 4 shifted by 2d, which puts the second tip in the middle of the
    // first base.
    if (rotation)
        for (int i = 0; i < 5; ++i) {
            for (int j = 0; j < 3; ++j) pts[5 + i][j] = pts[i][j];
            pts[5 + i][ax] -= 2.0 * d;
        }

    CPoint view[10];
    const double scale = 10000.0 * v.k * v.R * v.S;
    for (int i = 0; i < count; ++i) {
        frame->CalcRotCoord(pts[i]);
        view[i] = CPoint(TruncToInt(pts[i][1] * scale), TruncToInt(pts[i][2] * scale));
    }

    const COLORREF color = rotation ? RGB(0, 0, 175) : RGB(0, 175, 0);
    const CPen oldPen = dc->SelectObject(CPen(PS_SOLID, TruncToInt(d * 5000.0 * v.R * v.S / 2.0), color));
    const CBrush oldBrush = dc->SelectStockBrush(HOLLOW_BRUSH);
    // Each group of five holds four base corners and then the tip. The remainder joins corner 3
    // back to corner 0, and the four side triangles together also draw the base edges.
    for (int base = 0; base < count; base += 5)
        for (int i = 0; i < 4; ++i) {
            const CPoint tri[3] = {view[base + i], view[base + (i + 1) % 4], view[base + 4]};
            dc->Polygon(tri, 3);
        }
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

// Writes only text, with whatever font, colour and alignment the caller has selected. Each row
// moves the text by D / 250, so several entries at one node do not overlap. For DisplSpec 3 it
// shows the length of the vector: (3, 0, 4) gives 5.0 m/s2.
void CNodeAccel::DrawMe(CDC* dc, CFrameDrawAtt* att, CFrame* frame, int row, int maxNo)
{
    FrameDrawValues v;
    if (!dc || !GetFrameDrawValues(att, frame, v)) return;
    const int x = TruncToInt(GetViewX() * v.R * v.S);
    const int y = TruncToInt((GetViewY() * v.R + row * v.D / 250.0) * v.S);
    std::string text;
    if (v.att->GetDisplSpec() == 3)
        text = Format("LC %i: %.1f m/s2", m_LoadComb, std::sqrt(m_Acc[0] * m_Acc[0] + m_Acc[1] * m_Acc[1] + m_Acc[2] * m_Acc[2]));
    else if (maxNo != 0)
        text = Format("Max %i", maxNo);
    else
        text = "Max";
    dc->TextOut(x, y, text);
}
