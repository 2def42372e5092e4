#include "platform/ui/StaticLink.h"

#include "platform/MessageBox.h"
#include "platform/Process.h"

namespace vx {

CStaticLink* CStaticLink::SubclassDlgItem(CWnd& parent, int id, std::string target) {
    CWnd* old = parent.GetDlgItem(id);
    if (!old) return nullptr;
    const std::string text = old->GetWindowText();
    const Rect rect = old->GetWindowRect();
    const unsigned style = old->GetStyle() | (old->IsWindowVisible() ? 0u : unsigned(CS_HIDDEN));
    old->DestroyWindow();
    return static_cast<CStaticLink*>(
        parent.CreateControl(std::make_unique<CStaticLink>(std::move(target)), id, text, rect, style));
}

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
