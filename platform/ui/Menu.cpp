#include "platform/ui/Menu.h"

#include <utility>

#include "platform/Verify.h"
#include "platform/ui/WindowHost.h"

namespace vx {

bool CMenu::LoadTable(std::span<const MenuRow> rows) {
    m_items.clear();
    // The pop-ups open at this point, outermost first, as indices into their parents' lists
    // (pointers would dangle when a list grows).
    std::vector<size_t> open;
    auto level = [&]() -> std::vector<MenuItem>& {
        std::vector<MenuItem>* list = &m_items;
        for (size_t at : open) list = &(*list)[at].items;
        return *list;
    };
    for (const MenuRow& r : rows) {
        if (r.id == kMenuEnd) {
            if (!VX_VERIFY(!open.empty(), "a menu table closes a pop-up it never opened")) return false;
            open.pop_back();
            continue;
        }
        std::vector<MenuItem>& list = level();
        MenuItem item;
        item.caption = r.caption ? r.caption : "";
        if (r.id == kMenuPopup) {
            item.popup = true;
            list.push_back(std::move(item));
            open.push_back(list.size() - 1);
            continue;
        }
        item.id = r.id;
        list.push_back(std::move(item));
    }
    return VX_VERIFY(open.empty(), "a menu table leaves a pop-up open");
}

namespace {

MenuItem* FindIn(std::vector<MenuItem>& items, int id, MenuItem** holder, MenuItem* parent) {
    for (MenuItem& it : items) {
        if (it.popup) {
            if (MenuItem* found = FindIn(it.items, id, holder, &it)) return found;
        } else if (it.id == id && id != 0) {
            if (holder) *holder = parent;
            return &it;
        }
    }
    return nullptr;
}

MenuItem* FindPopupIn(std::vector<MenuItem>& items, const std::string& label) {
    for (MenuItem& it : items) {
        if (!it.popup) continue;
        if (MenuLabel(it.caption) == label) return &it;
        if (MenuItem* found = FindPopupIn(it.items, label)) return found;
    }
    return nullptr;
}

}  // namespace

MenuItem* CMenu::FindItem(int id) { return FindIn(m_items, id, nullptr, nullptr); }

MenuItem* CMenu::FindPopup(const std::string& label) { return FindPopupIn(m_items, label); }

MenuItem* CMenu::PopupOf(int id) {
    MenuItem* holder = nullptr;
    return FindIn(m_items, id, &holder, nullptr) ? holder : nullptr;
}

std::string MenuLabel(const std::string& caption) {
    std::string out;
    for (size_t i = 0; i < caption.size() && caption[i] != '\t'; ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') out += '&', ++i;
            continue;
        }
        out += caption[i];
    }
    return out;
}

std::string MenuAccelText(const std::string& caption) {
    const size_t tab = caption.find('\t');
    return tab == std::string::npos ? std::string() : caption.substr(tab + 1);
}

bool CToolBar::Create(CWnd* frame, std::span<const ToolRow> rows, int id) {
    if (!frame || !frame->IsWindow()) return false;
    CreateWindowObject(frame, id, "", Rect{}, 0);
    ShowWindow(true);
    m_buttons.clear();
    int image = 0;
    for (const ToolRow& r : rows) {
        ToolButton b{r.id, r.tip ? r.tip : "", r.flyBy ? r.flyBy : ""};
        if (r.id != 0) b.image = image++;
        m_buttons.push_back(std::move(b));
    }
    return true;
}

namespace {

PopupMenuHandler& PopupHandler() {
    thread_local PopupMenuHandler handler;
    return handler;
}

const MenuItem* FindIn(const std::vector<MenuItem>& items, int id) {
    for (const MenuItem& it : items) {
        if (it.popup) {
            if (const MenuItem* found = FindIn(it.items, id)) return found;
        } else if (!it.IsSeparator() && it.id == id) {
            return &it;
        }
    }
    return nullptr;
}

}  // namespace

PopupMenuHandler SetPopupMenuHandler(PopupMenuHandler handler) {
    return std::exchange(PopupHandler(), std::move(handler));
}

int TrackPopupMenu(MenuItem& popup, unsigned flags, int x, int y, CWnd* owner) {
    if (!owner || !owner->IsWindow()) return 0;
    owner->OnInitMenuPopup(popup);
    for (MenuItem& sub : popup.items)
        if (sub.popup) owner->OnInitMenuPopup(sub);
    int chosen = -1;
    if (CWindowHost* host = GetWindowHost(); host && !PopupHandler())
        chosen = host->TrackPopupMenu(*owner, popup, x, y);
    if (chosen < 0) {
        const PopupMenuHandler handler = PopupHandler();
        chosen = handler ? handler(popup, CPoint(x, y)) : 0;
    }
    const MenuItem* item = chosen > 0 ? FindIn(popup.items, chosen) : nullptr;
    if (!item || !item->enabled) return 0;
    if (flags & TPM_RETURNCMD) return chosen;
    return owner->PostMessage(WM_COMMAND, MakeCommand(chosen, 0)) ? 1 : 0;
}

ToolButton* CToolBar::FindButton(int id) {
    for (ToolButton& b : m_buttons)
        if (b.id == id && id != 0) return &b;
    return nullptr;
}

int CToolBar::GetButtonsWidth() const {
    if (m_buttonsWidth >= 0) return m_buttonsWidth;
    int width = 0;
    for (const ToolButton& b : m_buttons) width += b.IsSeparator() ? 8 : 23;
    return width;
}

int CAcceleratorTable::Find(unsigned key, unsigned flags) const {
    const unsigned mods = flags & (FSHIFT | FCONTROL | FALT);
    for (const AccelRow& r : m_rows)
        if (r.key == key && (r.flags & (FSHIFT | FCONTROL | FALT)) == mods) return r.id;
    return 0;
}

bool CStatusBar::Create(CWnd* frame, std::span<const StatusRow> rows, int id) {
    if (!frame || !frame->IsWindow()) return false;
    CreateWindowObject(frame, id, "", Rect{}, 0);
    ShowWindow(true);
    m_panes.clear();
    for (const StatusRow& r : rows) m_panes.push_back(StatusPane{r.id, r.text ? r.text : "", r.id == 0});
    return true;
}

StatusPane* CStatusBar::FindPane(int id) {
    for (StatusPane& p : m_panes)
        if (p.id == id) return &p;
    return nullptr;
}

void CStatusBar::SetMessageText(const std::string& text) {
    if (StatusPane* p = FindPane(0)) p->text = text;
}

std::string CStatusBar::GetMessageText() const {
    for (const StatusPane& p : m_panes)
        if (p.id == 0) return p.text;
    return {};
}

}  // namespace vx
