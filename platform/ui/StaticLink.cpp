#include "platform/ui/StaticLink.h"

#include "platform/MessageBox.h"
#include "platform/Process.h"

namespace vx {

void CStaticLink::OnLButtonDown(unsigned, CPoint) {
    if (m_target.empty()) m_target = GetWindowText();
    if (m_target.empty()) return;
    if (StartProcess({kOpener, m_target})) {
        m_color = kVisitedColor;
        Invalidate();
    } else {
        MessageBeep();
    }
}

void CStaticLink::OnMouseMove(unsigned, CPoint) { SetCursor(GetLinkCursor()); }

}  // namespace vx
