// Drawing of a node's displacement in the frame view: its view position and its label.
#include <cmath>
#include <string>

#include "analysis/Frame.h"
#include "model/Displace.h"
#include "model/FrameDrawAtt.h"
#include "platform/DrawDC.h"
#include "platform/Format.h"

void CDisplace::CalcViewCoord(CFrame* frame, CFrameDrawAtt* att, const double* nodeXYZ) {
    if (!frame || !nodeXYZ) return;
    const CFrameDrawAtt* a = att ? att : frame->GetFrameDrawAtt();
    const double f = a->GetDisplPlotFac();
    const int s = a->GetMapModeScaling(0);
    const double fa = f * frame->GetAnimateFac();
    double p[3] = {nodeXYZ[0] + fa * m_U[0], nodeXYZ[1] + fa * m_U[1], nodeXYZ[2] + fa * m_U[2]};
    frame->CalcRotCoord(p);
    // The rotated second component is the horizontal drawing axis, the third the vertical one, the
    // first the depth: the same as the node's own view position.
    m_View[0] = s * p[1];
    m_View[1] = s * p[2];
    m_View[2] = s * p[0];
}

void CDisplace::DrawMe(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame, int row, int maxNo) const {
    if (!dc || !frame) return;
    const CFrameDrawAtt* a = att ? att : frame->GetFrameDrawAtt();
    const double c = a->GetScaling();
    const double q = frame->GetRatio();
    const double h = frame->GetDrawExt() / 250.0;  // row spacing
    // Truncated toward zero, as the device's integer coordinates are.
    const int x = vx::TruncToInt(m_View[0] * q * c);
    const int y = vx::TruncToInt((m_View[1] * q + row * h) * c);
    std::string text;
    if (a->GetDisplSpec() == 3) {
        const double mm = 1000.0 * std::sqrt(m_U[0] * m_U[0] + m_U[1] * m_U[1] + m_U[2] * m_U[2]);
        text = vx::Format("LC %i: %.1f mm", m_LoadComb, mm);
    } else if (maxNo == 0) {
        const int style = a->GetStyle();
        text = style == 20 || style == 21 ? "Umaks" : "Max";
    } else {
        text = vx::Format("Max %i", maxNo);
    }
    dc->TextOut(x, y, text);
}
