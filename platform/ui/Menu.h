#pragma once
// The bars of a frame window, made from tables: the menu (pop-ups, items with "&" mnemonics and
// "\t" accelerator texts, separators), the tool bar (buttons with tooltips and fly-by texts), the
// accelerator table and the status bar (a message pane and indicators). The objects keep the
// state that update handlers give them (enabled, checked or pressed); they run no commands
// themselves: the frame that owns them turns a choice into a command and routes it.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/Window.h"

namespace vx {

// Keys of WM_KEYDOWN beyond those of platform/ui/Window.h, with the platform's usual numbers.
enum : unsigned {
    VK_BACK = 0x08,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_F6 = 0x75,
};

// ---- Menus

// One row of a menu table. {kMenuPopup, caption} opens a pop-up that {kMenuEnd, nullptr} closes;
// {0, nullptr} is a separator; any other row is an item with its command id.
struct MenuRow {
    int id;
    const char* caption;
};
inline constexpr int kMenuPopup = -1, kMenuEnd = -2;

struct MenuItem {
    int id = 0;
    std::string caption;  // with "&" and the "\t" accelerator text
    bool popup = false;
    std::vector<MenuItem> items;  // of a pop-up
    bool enabled = true;
    int check = 0;
    bool IsSeparator() const { return !popup && id == 0; }
};

class CMenu {
public:
    // Builds the menu from a table; a table whose pop-ups do not close is a program fault
    // (reported) and gives what was read up to the fault. False then.
    bool LoadTable(std::span<const MenuRow> rows);
    bool IsEmpty() const { return m_items.empty(); }
    std::vector<MenuItem>& Items() { return m_items; }
    const std::vector<MenuItem>& Items() const { return m_items; }
    // The item of a command, at any depth; null when the menu has none.
    MenuItem* FindItem(int id);
    // The pop-up whose caption is this (without "&"), at any depth; null when none.
    MenuItem* FindPopup(const std::string& label);
    // The pop-up that holds the item of a command directly; null when none.
    MenuItem* PopupOf(int id);

private:
    std::vector<MenuItem> m_items;
};

// A caption as shown: "&Open...\tCtrl+O" gives "Open..." ("&&" gives one "&").
std::string MenuLabel(const std::string& caption);
// The accelerator text after "\t": "Ctrl+O"; empty when none.
std::string MenuAccelText(const std::string& caption);

// ---- Tool bar

// One button of a tool-bar table; id 0 is a separator.
struct ToolRow {
    int id;
    const char* tip;
    const char* flyBy;  // the status-bar text while the pointer rests on it
};

struct ToolButton {
    int id = 0;
    std::string tip, flyBy;
    bool enabled = true;
    int check = 0;   // 1: shown pressed; 2: indeterminate
    int image = -1;  // the cell of the bar's bitmap strip; -1 for a separator
    bool IsSeparator() const { return id == 0; }
    bool IsIndeterminate() const { return check == 2; }
};

// A window's tool bar: a child window of it (the main frame's has window id ID_VIEW_TOOLBAR).
// Its images are the cells of a bitmap strip, kToolImageWidth x kToolImageHeight each.
inline constexpr int kToolImageWidth = 16, kToolImageHeight = 15;
class CToolBar : public CWnd {
public:
    bool Create(CWnd* frame, std::span<const ToolRow> rows, int id);
    const std::vector<ToolButton>& GetButtons() const { return m_buttons; }
    std::vector<ToolButton>& Buttons() { return m_buttons; }
    ToolButton* FindButton(int id);
    // The bitmap resource of the images; 0 for none.
    void SetBitmapStrip(int bitmapId) { m_strip = bitmapId; }
    int GetBitmapStrip() const { return m_strip; }
    // Its height in the window (RepositionBars): kToolBarHeight unless a binding's bar needs more.
    int GetBarHeight() const { return m_height; }
    void SetBarHeight(int height) { m_height = height; }
    // How far its buttons reach from its left edge: what a binding's bar needs, else the platform's
    // buttons of 23 px and separators of 8 px. A window may place controls on the bar's row beyond.
    int GetButtonsWidth() const;
    void SetButtonsWidth(int width) { m_buttonsWidth = width; }

private:
    std::vector<ToolButton> m_buttons;
    int m_strip = 0;
    int m_height = kToolBarHeight;
    int m_buttonsWidth = -1;  // -1: from the buttons
};

// ---- Context menus

// Flags of TrackPopupMenu, with the platform's usual values.
enum : unsigned { TPM_LEFTALIGN = 0x0, TPM_RIGHTBUTTON = 0x2, TPM_RETURNCMD = 0x100 };
// Opens a pop-up at a screen point for its owner: the owner's update handlers run first
// (OnInitMenuPopup), then the user chooses; a greyed item or a pop-up cannot be chosen. With
// TPM_RETURNCMD the command chosen is returned (0: none); else it is posted to the owner as
// WM_COMMAND and the result is whether one was chosen. Headless the installed handler chooses
// (none installed: cancelled).
int TrackPopupMenu(MenuItem& popup, unsigned flags, int x, int y, CWnd* owner);
using PopupMenuHandler = std::function<int(const MenuItem& popup, CPoint screen)>;
PopupMenuHandler SetPopupMenuHandler(PopupMenuHandler handler);

// ---- Accelerators

struct AccelRow {
    unsigned flags;  // FSHIFT, FCONTROL, FALT
    unsigned key;    // a virtual key, or the capital letter
    int id;
};

class CAcceleratorTable {
public:
    void Load(std::span<const AccelRow> rows) { m_rows.assign(rows.begin(), rows.end()); }
    // The command of a key with its modifiers; 0 when the table has none.
    int Find(unsigned key, unsigned flags) const;
    const std::vector<AccelRow>& Rows() const { return m_rows; }

private:
    std::vector<AccelRow> m_rows;
};

// ---- Status bar

// One pane: id 0 is the message pane (it stretches); an indicator shows its text while enabled.
struct StatusRow {
    int id;
    const char* text;
};

struct StatusPane {
    int id = 0;
    std::string text;
    bool enabled = true;
};

// A frame's status bar: a child window of the frame (window id ID_VIEW_STATUS_BAR).
class CStatusBar : public CWnd {
public:
    bool Create(CWnd* frame, std::span<const StatusRow> rows, int id);
    const std::vector<StatusPane>& GetPanes() const { return m_panes; }
    StatusPane* FindPane(int id);
    // The message pane's text (the first pane of id 0).
    void SetMessageText(const std::string& text);
    std::string GetMessageText() const;

private:
    std::vector<StatusPane> m_panes;
};

}  // namespace vx
