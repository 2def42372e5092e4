/*
 * Builds wx menus and tool bars from a window object's menu and button tables and copies their
 * state onto them, never the other way. Item ids come from one command table, so a menu item and a
 * tool of the same command share an id, and a wx event can be traced back to its command. The menu
 * bar's pop-ups are remembered with their path into the object's menu and a signature of the items
 * last shown. When one opens, the update handlers run first; then a changed signature rebuilds its
 * items, and an unchanged one lets them be adjusted in place.
 */
#include "platform/wx/WxCommands.h"

#include <algorithm>
#include <cstdint>

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

namespace vx::wx {

namespace {

wxString W(const std::string& s) { return wxString::FromUTF8(s.c_str()); }
std::string U(const wxString& s) { return std::string(s.utf8_str()); }

// What makes a pop-up's wx items out of date: its ids, pop-ups and check marks in order.
std::vector<long> Signature(const std::vector<MenuItem>& items) {
    std::vector<long> s;
    // A pop-up gives -1, a checked item -2 minus its id, any other the id itself: command 100
    // reads 100 unchecked and -102 checked. Captions and the enabled state are left out, since an
    // existing wx item can take those.
    for (const MenuItem& it : items) s.push_back(it.popup ? -1L : (it.check ? -2L - it.id : it.id));
    return s;
}

}  // namespace

wxBitmap BitmapOf(CImageDC& image) {
    const std::vector<std::uint32_t> px = image.GetPixels();
    const int w = image.GetWidth(), h = image.GetHeight();
    wxImage out(w, h);
    unsigned char* rgb = out.GetData();
    // The wx image holds three bytes a pixel, red first, so 0x00112233 becomes 0x11, 0x22, 0x33
    // and the top byte is dropped. rgb has room for w * h pixels, so px must not hold more.
    for (size_t i = 0; i < px.size(); ++i) {
        rgb[3 * i] = static_cast<unsigned char>((px[i] >> 16) & 0xFF);
        rgb[3 * i + 1] = static_cast<unsigned char>((px[i] >> 8) & 0xFF);
        rgb[3 * i + 2] = static_cast<unsigned char>(px[i] & 0xFF);
    }
    return wxBitmap(out);
}

// Commands are only appended, so an id once given stays good for the menus and tools made with it.
// The first command gets wxID_HIGHEST + 1, and later calls find it at index 0 with the same
// result.
int CWxCommands::WxId(int command) {
    for (size_t i = 0; i < m_commands.size(); ++i)
        if (m_commands[i] == command) return wxID_HIGHEST + 1 + static_cast<int>(i);
    m_commands.push_back(command);
    return wxID_HIGHEST + static_cast<int>(m_commands.size());
}

int CWxCommands::CommandOf(int wxId) const {
    const int i = wxId - wxID_HIGHEST - 1;
    return i >= 0 && i < static_cast<int>(m_commands.size()) ? m_commands[static_cast<size_t>(i)] : 0;
}

// Empties the menu and makes its items anew, calling itself for nested pop-ups. Entries strictly
// below path go first, because emptying the menu destroys the submenus they point to; the entry of
// path itself stays. As m_popups shrinks and grows here, path must not refer to a vector inside
// it.
void CWxCommands::Fill(wxMenu* menu, const std::vector<MenuItem>& items, const std::vector<size_t>& path) {
    std::erase_if(m_popups, [&](const Popup& p) {
        return p.path.size() > path.size() && std::equal(path.begin(), path.end(), p.path.begin());
    });
    while (menu->GetMenuItemCount() > 0) menu->Destroy(menu->FindItemByPosition(0));
    for (size_t i = 0; i < items.size(); ++i) {
        const MenuItem& it = items[i];
        if (it.popup) {
            auto* sub = new wxMenu;
            std::vector<size_t> subPath = path;
            subPath.push_back(i);
            m_popups.push_back(Popup{sub, subPath, Signature(it.items)});
            Fill(sub, it.items, subPath);
            menu->AppendSubMenu(sub, W(it.caption));
        } else if (it.IsSeparator()) {
            menu->AppendSeparator();
        } else {
            // Only an item checked now is made checkable. One that becomes checked later needs a
            // new wx item, which is why the signature includes the check mark.
            wxMenuItem* item = menu->Append(WxId(it.id), W(it.caption), "", it.check ? wxITEM_CHECK : wxITEM_NORMAL);
            item->Enable(it.enabled);
            if (it.check) item->Check(true);
        }
    }
}

void CWxCommands::SyncMenuBar(wxFrame& top, CWnd& wnd, bool force) {
    // m_menuId starts at -1, so a window without a menu (id 0) also passes the first time. Items
    // changed under the same menu id go unnoticed here unless forced.
    if (!force && wnd.GetMenuId() == m_menuId) return;
    m_menuId = wnd.GetMenuId();
    m_popups.clear();
    const std::vector<MenuItem>& items = wnd.GetMenu().Items();
    wxMenuBar* bar = nullptr;
    if (!items.empty()) {
        bar = new wxMenuBar;
        for (size_t i = 0; i < items.size(); ++i) {
            if (!items[i].popup) continue;
            auto* menu = new wxMenu;
            // The path holds the index in the object's menu, not the position in the bar: with a
            // plain item between two pop-ups, the paths are 0 and 2 while the bar positions are 0
            // and 1.
            m_popups.push_back(Popup{menu, {i}, Signature(items[i].items)});
            Fill(menu, items[i].items, {i});
            bar->Append(menu, W(items[i].caption));
        }
    }
    wxMenuBar* old = top.GetMenuBar();
    top.SetMenuBar(bar);
    // SetMenuBar only detaches the old bar, so it is deleted here, once the frame has let go of
    // it.
    delete old;
}

void CWxCommands::OnMenuOpen(CWnd& wnd, wxMenu* menu) {
    for (Popup& p : m_popups) {
        if (p.menu != menu) continue;
        std::vector<MenuItem>* list = &wnd.GetMenu().Items();
        MenuItem* popup = nullptr;
        for (size_t at : p.path) {
            // The object's menu may have become shorter since the path was recorded.
            if (at >= list->size()) return;
            popup = &(*list)[at];
            list = &popup->items;
        }
        if (!popup) return;
        wnd.OnInitMenuPopup(*popup);
        const std::vector<long> sig = Signature(popup->items);
        if (sig != p.signature) {
            p.signature = sig;
            // A copy, because Fill may erase or add entries and leave p dangling; p is not used
            // after it.
            const std::vector<size_t> path = p.path;
            Fill(menu, popup->items, path);
            return;
        }
        for (const MenuItem& it : popup->items) {
            if (it.popup || it.IsSeparator()) continue;
            wxMenuItem* item = menu->FindItem(WxId(it.id));
            if (!item) continue;
            item->Enable(it.enabled);
            if (item->IsCheckable()) item->Check(it.check != 0);
            if (U(item->GetItemLabel()) != it.caption) item->SetItemLabel(W(it.caption));
        }
        return;
    }
}

void CWxCommands::SyncChangingLabels(CWnd& wnd) {
    std::vector<MenuItem>& bar = wnd.GetMenu().Items();
    for (size_t k = 0; k < m_popups.size(); ++k) {
        if (m_popups[k].path.size() != 1 || m_popups[k].path[0] >= bar.size()) continue;
        MenuItem& popup = bar[m_popups[k].path[0]];
        // The recent files, and the Window commands that say why they are greyed.
        if (std::none_of(popup.items.begin(), popup.items.end(), [](const MenuItem& it) {
                return !it.popup && (it.id == ID_FILE_MRU_FILE1 || it.id == ID_WINDOW_CASCADE);
            }))
            continue;
        wnd.OnInitMenuPopup(popup);
        wxMenu* menu = m_popups[k].menu;
        // Made anew, not relabelled: the window system sizes a menu by the items it was made with.
        bool same = Signature(popup.items) == m_popups[k].signature;
        for (const MenuItem& it : popup.items)
            if (same && !it.popup && !it.IsSeparator())
                if (const wxMenuItem* item = menu->FindItem(WxId(it.id)); !item || U(item->GetItemLabel()) != it.caption)
                    same = false;
        if (same) continue;
        m_popups[k].signature = Signature(popup.items);
        const std::vector<size_t> path = m_popups[k].path;
        Fill(menu, popup.items, path);
        return;  // the list of pop-ups may have changed: the next sync sees the rest
    }
}

int CWxCommands::PopupMenu(wxWindow& at, const MenuItem& popup, int x, int y) {
    wxMenu menu;
    // A pop-up of its own: its items must not join the menu bar's list.
    std::vector<Popup> keep = std::move(m_popups);
    m_popups.clear();
    Fill(&menu, popup.items, {});
    // Fill recorded the submenus of the local menu. Putting the kept list back drops those
    // entries, which would dangle once the menu goes out of scope.
    m_popups = std::move(keep);
    const int chosen = at.GetPopupMenuSelectionFromUser(menu, wxPoint(x, y));
    return chosen == wxID_NONE ? 0 : CommandOf(chosen);
}

void CWxCommands::FillToolBar(wxToolBar& bar, const CToolBar& obj,
                              const std::function<wxBitmap(const ToolButton&)>& image) {
    for (const ToolButton& b : obj.GetButtons()) {
        if (b.IsSeparator()) {
            bar.AddSeparator();
            continue;
        }
        // Each tool is a check tool so that it can show as pressed. wx toggles such a tool by
        // itself on a click; SyncToolBar then puts it back to what the object says.
        bar.AddTool(WxId(b.id), W(b.tip), image(b), W(b.tip), wxITEM_CHECK);
        bar.SetToolLongHelp(WxId(b.id), W(b.flyBy));
    }
    bar.Realize();
}

void CWxCommands::SyncToolBar(wxToolBar& bar, const CToolBar& obj) {
    for (const ToolButton& b : obj.GetButtons()) {
        if (b.IsSeparator()) continue;
        const int id = WxId(b.id);
        if (bar.GetToolEnabled(id) != b.enabled) bar.EnableTool(id, b.enabled);
        if (bar.GetToolState(id) != (b.check != 0)) bar.ToggleTool(id, b.check != 0);
    }
}

}  // namespace vx::wx
