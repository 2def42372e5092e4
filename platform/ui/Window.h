#pragma once
// CWnd: the window object of the headless window layer. A window has a handle while it exists, a
// parent, an id among its siblings, a text, an enabled and a visible state, and the children it
// owns (the controls a dialog builds from its template, buttons made at run time). Messages go to
// windows by handle: posted ones wait in the thread's queue until PumpMessages (or a modal loop)
// drains it, sent ones are handled at once; a message for a window destroyed meanwhile is dropped.
// Timers are kept per window and id, and fire from PumpMessages on the monotonic clock of
// platform/Clock.h. Nothing here draws: a windowed binding shows the same objects.
//
// The queue, the timers, the focus, the main window, the clipboard and the help requests belong to
// the calling thread, as a window system's do; windows are used on the thread that made them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/MessageBox.h"  // IDOK, IDCANCEL

namespace vx {

using HWND = std::uint32_t;  // 0: no window

// Messages, with the platform's usual numbers.
enum : unsigned {
    WM_CLOSE = 0x0010,
    WM_KEYDOWN = 0x0100,
    WM_COMMAND = 0x0111,  // wParam: control id | notification code << 16
    WM_TIMER = 0x0113,    // wParam: timer id
    // Mouse messages: wParam the MK_ flags, lParam the client point in pixels, x | y << 16.
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_RBUTTONDOWN = 0x0204,
    WM_USER = 0x0400,
};
enum : unsigned { MK_LBUTTON = 0x01, MK_RBUTTON = 0x02, MK_SHIFT = 0x04, MK_CONTROL = 0x08 };
// Keys of WM_KEYDOWN.
enum : unsigned { VK_TAB = 0x09, VK_RETURN = 0x0D, VK_ESCAPE = 0x1B };
// Notification codes of WM_COMMAND.
enum : unsigned { BN_CLICKED = 0, LBN_SELCHANGE = 1, CBN_SELCHANGE = 1, EN_CHANGE = 0x0300 };
// Button ids the platform gives a meaning.
enum : int { IDHELP = 9, ID_APPLY_NOW = 0x3021 };

inline std::uint64_t MakeCommand(int id, unsigned code) {
    return (static_cast<std::uint64_t>(code) << 16) | static_cast<std::uint16_t>(id);
}

// A rectangle in pixels, in the parent's coordinates.
struct Rect {
    int x = 0, y = 0, cx = 0, cy = 0;
    int Bottom() const { return y + cy; }
    int Right() const { return x + cx; }
};

class CButton;

class CWnd {
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // ---- Existence
    HWND GetSafeHwnd() const { return m_hwnd; }
    bool IsWindow() const { return m_hwnd != 0; }
    // The window of a handle; null when it no longer exists.
    static CWnd* FromHandle(HWND hwnd);
    // Destroys the children, stops the timers, drops the handle. False when there is no window.
    virtual bool DestroyWindow();

    // ---- Tree
    // A child window's parent; null for a top-level window (a dialog, a frame, a modal sheet),
    // which has an owner instead.
    CWnd* GetParent() const { return m_parent; }
    CWnd* GetOwner() const { return FromHandle(m_owner); }
    int GetDlgCtrlID() const { return m_id; }
    // A child by id (the first of that id); null when there is none.
    CWnd* GetDlgItem(int id) const;
    const std::vector<CWnd*>& GetChildren() const { return m_childList; }
    // The top-level window above this one (itself when it has no parent).
    CWnd* GetTopLevel();
    // The window a dialog of this parent would disable: the parent's top-level window, or the
    // main window when there is no parent.
    static CWnd* GetSafeOwner(CWnd* parent);
    // The program's main window (null headless until a program sets one).
    static CWnd* GetMainWnd();
    static void SetMainWnd(CWnd* wnd);

    // ---- State
    virtual void SetWindowText(const std::string& text) { m_text = text; }
    std::string GetWindowText() const { return m_text; }
    void EnableWindow(bool enable) { m_enabled = enable; }
    bool IsWindowEnabled() const { return m_enabled; }
    void ShowWindow(bool show) { m_visible = show; }
    bool IsWindowVisible() const { return m_visible; }
    // Enabled and visible, and so are all the windows above it: the user can reach it.
    bool CanTakeInput() const;
    void SetFocus();
    static CWnd* GetFocus();
    Rect GetWindowRect() const { return m_rect; }
    void MoveWindow(const Rect& rect) { m_rect = rect; }
    unsigned GetStyle() const { return m_style; }
    void ModifyStyle(unsigned remove, unsigned add) { m_style = (m_style & ~remove) | add; }

    // ---- Children (owned by this window): a control object made a window inside this one,
    // visible unless CS_HIDDEN; null when this window does not exist.
    CWnd* CreateControl(std::unique_ptr<CWnd> control, int id, const std::string& text, const Rect& rect,
                        unsigned style);
    // A push button made at run time, with a tab stop.
    CButton* CreateButton(int id, const std::string& text, const Rect& rect, unsigned style);

    // ---- Messages
    bool PostMessage(unsigned msg, std::uint64_t wParam = 0, std::int64_t lParam = 0);
    std::int64_t SendMessage(unsigned msg, std::uint64_t wParam = 0, std::int64_t lParam = 0);
    // Handles one message; the default routes WM_COMMAND, WM_TIMER and WM_CLOSE to the handlers
    // below and everything else to OnMessage.
    virtual std::int64_t WindowProc(unsigned msg, std::uint64_t wParam, std::int64_t lParam);

    // ---- Timers: fire every period ms from the pump until killed or the window goes
    bool SetTimer(unsigned id, unsigned periodMs);
    bool KillTimer(unsigned id);

    // ---- What the user does to the children of this window (tests drive windows through these;
    // a windowed binding turns its events into them). Each is refused (false) when the control is
    // missing or the user cannot reach it (disabled or hidden, itself or a window above it).
    // Click: a button press (a check box toggles, a radio button is checked and the others of its
    // group cleared), then WM_COMMAND BN_CLICKED to this window.
    bool Click(int id);
    // Typing a whole new text into an edit or a combo's edit field (refused when read-only).
    bool Type(int id, const std::string& text);
    // Picking an item of a list or combo (in an extended list: that item alone).
    bool SelectItem(int id, int index);
    // The arrows of an up-down: delta steps, kept in its range.
    bool Spin(int id, int delta);
    // A key pressed in this window (Enter, Escape, Tab).
    bool PressKey(unsigned vk);
    // The close box.
    bool PressCloseBox();

    // ---- Modal loop (see PumpMessages): runs until EndModalLoop and returns its result. When no
    // message is waiting it waits for the next timer; when there is none, nothing can ever happen
    // headless, so the window gets WM_CLOSE, and is ended with IDCANCEL if that does not end it.
    int RunModalLoop();
    void EndModalLoop(int result);
    bool IsInModalLoop() const { return m_inModal; }

protected:
    // Makes the window: a handle, an id, and a place among the parent's children, or for a
    // top-level (popup) window the parent as its owner. The children this window owned before
    // are dropped.
    void CreateWindowObject(CWnd* parent, int id, const std::string& text, const Rect& rect, unsigned style,
                            bool popup = false);

    virtual bool OnCommand(int id, unsigned code);
    virtual void OnTimer(unsigned id) { (void)id; }
    virtual void OnClose() { DestroyWindow(); }
    virtual std::int64_t OnMessage(unsigned msg, std::uint64_t wParam, std::int64_t lParam);
    void PrepareModalLoop() { m_modalEnded = false; }
    // Runs the first waiting modal script (PushModalScript) on this window, if any.
    void RunModalScript();
    bool IsModalLoopEnded() const { return m_modalEnded; }

private:
    HWND m_hwnd = 0;
    CWnd* m_parent = nullptr;
    HWND m_owner = 0;
    int m_id = 0;
    std::string m_text;
    bool m_enabled = true;
    bool m_visible = false;
    unsigned m_style = 0;
    Rect m_rect;
    std::vector<std::unique_ptr<CWnd>> m_owned;  // children this window made
    std::vector<CWnd*> m_childList;              // every child, in creation order
    bool m_inModal = false, m_modalEnded = false;
    int m_modalResult = 0;
};

// A frame window: a top-level window with a caption that hosts a modeless sheet or other windows.
// Its close box destroys it unless a program's frame decides otherwise (OnClose).
class CFrameWnd : public CWnd {
public:
    bool Create(const std::string& title, CWnd* parent, const Rect& rect = Rect{});
};

// Drains the thread's queue: every posted message is dispatched in the order posted, then every
// timer that is due fires once (a late timer fires once, not once per missed period); repeats
// until nothing is left. Handlers may pump again (re-entrant). True when anything ran.
bool PumpMessages();

// Scripts for modal windows: each modal dialog or sheet that starts takes the first waiting
// script and runs it after its initialisation, before its loop (headless tests drive modal
// windows that a call they make opens).
void PushModalScript(std::function<void(CWnd&)> script);
void ClearModalScripts();

// A posted message as the thread's queue holds it.
struct MSG {
    HWND hwnd = 0;
    unsigned message = 0;
    std::uint64_t wParam = 0;
    std::int64_t lParam = 0;
};
// The thread's message filter: offered every posted message before its window gets it; true
// keeps the message from the window (an application's accelerators, a splash that closes at the
// first key). Returns the previous filter.
using MessageFilter = std::function<bool(const MSG& msg)>;
MessageFilter SetMessageFilter(MessageFilter filter);

// Posted messages waiting (for tests and for the loops).
size_t PendingMessageCount();

// The platform's help by context number: headless the requests are recorded in order; a windowed
// binding also shows them (its host's ShowHelp).
void ShowHelp(unsigned context);
std::vector<unsigned> TakeHelpRequests();

// The thread's clipboard text (edit cut, copy and paste).
void SetClipboardText(const std::string& text);
std::string GetClipboardText();

}  // namespace vx
