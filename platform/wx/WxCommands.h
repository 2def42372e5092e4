#pragma once
// The menus and tool bars of a window object on the screen, for every window that has them: the
// shell's main frame and any dialog or frame of platform/ui. The objects keep the state; this
// keeps the wx side in step with them: a wxMenuBar built from the window's menu (again when the
// menu's resource changes), pop-ups brought up to the update handlers as they open, context menus
// shown at a point, and wxToolBars whose tools show their buttons' states. wx takes item ids
// below 0x7FFF and keeps some for its stock items, so the commands get ids of their own from
// wxID_HIGHEST on, one per command, both ways.
#include <functional>
#include <memory>
#include <vector>

#include <wx/bitmap.h>

#include "platform/DrawCairoDC.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Window.h"

class wxFrame;
class wxMenu;
class wxMenuBar;
class wxToolBar;
class wxWindow;

namespace vx::wx {

// A picture of the drawing device as a wx bitmap.
wxBitmap BitmapOf(CImageDC& image);

class CWxCommands {
public:
    int WxId(int command);
    // The command of a wx id; 0 for wx's own items.
    int CommandOf(int wxId) const;

    // The frame's menu bar shows the window's menu: made anew when the menu's resource changed
    // (or force). No menu: no menu bar.
    void SyncMenuBar(wxFrame& top, CWnd& wnd, bool force = false);
    // A pop-up of the menu bar opens: the window's update handlers run and its items follow them.
    void OnMenuOpen(CWnd& wnd, wxMenu* menu);
    // The menu bar's pop-ups whose labels change (the recent files, the Window commands) follow
    // them before they open: a label that grows while its menu is shown is cut at the menu's edge.
    void SyncChangingLabels(CWnd& wnd);
    // A context menu as a wx pop-up at a point of a window (client pixels); the command chosen,
    // 0 when the user cancelled.
    int PopupMenu(wxWindow& at, const MenuItem& popup, int x, int y);

    // The tools of a button table; images: the button's picture.
    void FillToolBar(wxToolBar& bar, const CToolBar& obj, const std::function<wxBitmap(const ToolButton&)>& image);
    // Enabled and pressed as the buttons are (indeterminate shows pressed and greyed).
    void SyncToolBar(wxToolBar& bar, const CToolBar& obj);

private:
    struct Popup {
        wxMenu* menu = nullptr;
        std::vector<size_t> path;  // indices from the menu bar down
        std::vector<long> signature;
    };
    void Fill(wxMenu* menu, const std::vector<MenuItem>& items, const std::vector<size_t>& path);
    std::vector<int> m_commands;  // by wx id - wxID_HIGHEST - 1
    std::vector<Popup> m_popups;
    int m_menuId = -1;
};

}  // namespace vx::wx
