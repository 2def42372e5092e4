// The menu and the tool bars of any window, and the user's choices among them. Kept apart from
// platform/ui/Window.cpp so that the window does not include the menu, which includes it.
// 1. A window's bars exist from the first SetMenu or CreateToolBar until the window is made
//    again or goes; tool bars are child windows laid out from the top (RepositionBars).
// 2. A pop-up runs its update handlers before it opens (OnInitMenuPopup); a tool button's run at
//    idle (OnIdleUpdateCmdUI) and again before a click. A disabled item or button is refused.
#include <utility>

#include "platform/ui/Menu.h"
#include "platform/ui/ResourceModule.h"
#include "platform/ui/Window.h"

namespace vx {

struct CWnd::Bars {
    CMenu menu;
    int menuId = 0;
    std::vector<std::unique_ptr<CToolBar>> toolBars;
};

void CWnd::BarsDeleter::operator()(Bars* bars) const { delete bars; }

CWnd::Bars& CWnd::GetBars() {
    if (!m_bars) m_bars.reset(new Bars);
    return *m_bars;
}

bool CWnd::SetMenu(int menuId) {
    if (menuId == 0) {
        GetBars().menu = CMenu();
        GetBars().menuId = 0;
        return true;
    }
    std::span<const MenuRow> rows;
    const bool found = FindMenuResource(menuId, rows);
    SetMenu(menuId, rows);
    return found;
}

void CWnd::SetMenu(int menuId, std::span<const MenuRow> rows) {
    GetBars().menu.LoadTable(rows);
    GetBars().menuId = menuId;
}

CMenu& CWnd::GetMenu() { return GetBars().menu; }

int CWnd::GetMenuId() const { return m_bars ? m_bars->menuId : 0; }

CToolBar* CWnd::CreateToolBar(std::span<const ToolRow> rows, int bitmapStrip, int barId) {
    auto bar = std::make_unique<CToolBar>();
    if (!IsWindow() || !bar->Create(this, rows, barId)) return nullptr;
    bar->SetBitmapStrip(bitmapStrip);
    GetBars().toolBars.push_back(std::move(bar));
    RepositionBars();
    return GetBars().toolBars.back().get();
}

CToolBar* CWnd::CreateToolBar(int toolBarId, int barId) {
    const ToolBarResource* res = FindToolBarResource(toolBarId);
    return CreateToolBar(res ? res->buttons : std::span<const ToolRow>(), res ? res->bitmap : 0, barId);
}

CToolBar* CWnd::GetToolBar(int barId) const {
    if (!m_bars) return nullptr;
    for (const auto& b : m_bars->toolBars)
        if (barId == 0 || b->GetDlgCtrlID() == barId) return b.get();
    return nullptr;
}

std::vector<CToolBar*> CWnd::GetToolBars() const {
    std::vector<CToolBar*> out;
    if (m_bars)
        for (const auto& b : m_bars->toolBars) out.push_back(b.get());
    return out;
}

CRect CWnd::RepositionBars() {
    int top = 0;
    for (CToolBar* b : GetToolBars()) {
        if (!b->IsWindow() || !b->IsWindowVisible()) continue;
        b->MoveWindow(Rect{0, top, m_rect.cx, b->GetBarHeight()});
        top += b->GetBarHeight();
    }
    return CRect(0, std::min(top, m_rect.cy), m_rect.cx, m_rect.cy);
}

void CWnd::OnInitMenuPopup(MenuItem& popup) {
    for (MenuItem& it : popup.items) {
        if (it.popup || it.IsSeparator()) continue;
        const CCmdUI ui = QueryCmdUI(it.id);
        it.enabled = ui.IsEnabled();
        it.check = ui.GetCheck();
        if (ui.HasText()) it.caption = ui.GetText();
    }
}

void CWnd::OnIdleUpdateCmdUI() {
    for (CToolBar* bar : GetToolBars())
        for (ToolButton& b : bar->Buttons()) {
            if (b.IsSeparator()) continue;
            const CCmdUI ui = QueryCmdUI(b.id);
            b.enabled = ui.IsEnabled();
            b.check = ui.GetCheck();
        }
}

bool CWnd::ChooseMenuItem(int id) {
    if (!CanTakeInput()) return false;
    CMenu& menu = GetMenu();
    // The recent files share the pop-up of the first one's item.
    const bool recent = id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + kMaxRecentFiles;
    MenuItem* popup = menu.PopupOf(recent ? ID_FILE_MRU_FILE1 : id);
    if (!popup) popup = menu.PopupOf(id);
    if (!popup) return false;
    OnInitMenuPopup(*popup);
    const MenuItem* item = menu.FindItem(id);
    if (!item || !item->enabled) return false;
    return PostMessage(WM_COMMAND, MakeCommand(id, 0));
}

bool CWnd::ClickToolButton(int id) {
    for (CToolBar* bar : GetToolBars()) {
        ToolButton* b = bar->FindButton(id);
        if (!b) continue;
        if (!bar->CanTakeInput()) return false;
        const CCmdUI ui = QueryCmdUI(id);
        b->enabled = ui.IsEnabled();
        b->check = ui.GetCheck();
        if (!b->enabled) return false;
        return PostMessage(WM_COMMAND, MakeCommand(id, 0));
    }
    return false;
}

}  // namespace vx
