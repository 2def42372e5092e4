#pragma once
// CWnd: the window object of the headless window layer. A window has a handle while it exists, a
// parent, an id among its siblings, a text, an enabled and a visible state, and the children it
// owns (the controls a dialog builds from its template, buttons made at run time). Messages go to
// windows by handle: posted ones wait in the thread's queue until PumpMessages (or a modal loop)
// drains it, sent ones are handled at once; a message for a window destroyed meanwhile is dropped.
// Timers are kept per window and id, and fire from PumpMessages on the monotonic clock of
// platform/Clock.h. Any window paints (OnPaint), takes the mouse and keys, is sized and moved,
// keeps scroll-bar state, and a top-level one carries its own menu and tool bars whose commands
// it routes (its own handlers, then its owner's chain). A windowed binding shows the same objects.
//
// Headless a window has no non-client area: the client is the window, the menu bar lies outside
// it, and the screen is kScreenWidth x kScreenHeight pixels. A window's picture headless is an
// image of its client size that WM_PAINT draws into (GetScreenImage).
//
// The queue, the timers, the focus, the capture, the cursor, the main window, the clipboard and
// the help requests belong to the calling thread, as a window system's do; windows are used on
// the thread that made them.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/DrawTypes.h"
#include "platform/MessageBox.h"  // IDOK, IDCANCEL
#include "platform/ui/CmdTarget.h"

namespace vx {

using HWND = std::uint32_t;  // 0: no window

// Messages, with the platform's usual numbers.
enum : unsigned {
    WM_MOVE = 0x0003,      // lParam: the client's new top-left corner, x | y << 16
    WM_SIZE = 0x0005,      // wParam: SIZE_ type; lParam: the client's size, cx | cy << 16
    WM_ACTIVATE = 0x0006,  // wParam: WA_ state; lParam: the other window's handle
    WM_PAINT = 0x000F,
    WM_CLOSE = 0x0010,
    WM_SHOWWINDOW = 0x0018,   // wParam: 1 shown, 0 hidden
    WM_NOTIFY = 0x004E,       // wParam: control id; lParam: the NMHDR (or a struct that starts with one)
    WM_CONTEXTMENU = 0x007B,  // wParam: the window; lParam: the screen point, (-1, -1) from the keyboard
    WM_KEYDOWN = 0x0100,      // wParam: the key; lParam: the modifiers (FSHIFT, FCONTROL, FALT)
    WM_COMMAND = 0x0111,      // wParam: control id | notification code << 16
    WM_TIMER = 0x0113,        // wParam: timer id
    WM_HSCROLL = 0x0114,      // wParam: SB_ code | position << 16
    WM_VSCROLL = 0x0115,
    WM_INITMENUPOPUP = 0x0117,
    // Mouse messages: wParam the MK_ flags, lParam the client point in pixels, x | y << 16.
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_LBUTTONDBLCLK = 0x0203,
    WM_RBUTTONDOWN = 0x0204,
    WM_RBUTTONUP = 0x0205,
    WM_RBUTTONDBLCLK = 0x0206,
    WM_CAPTURECHANGED = 0x0215,  // lParam: the window that takes the capture, 0 for none
    WM_USER = 0x0400,
};
// A tool tip's relay of a mouse message (lParam: the MSG).
enum : unsigned { TTM_RELAYEVENT = WM_USER + 7 };
enum : unsigned { MK_LBUTTON = 0x01, MK_RBUTTON = 0x02, MK_SHIFT = 0x04, MK_CONTROL = 0x08 };
// Keys of WM_KEYDOWN.
enum : unsigned { VK_TAB = 0x09, VK_RETURN = 0x0D, VK_ESCAPE = 0x1B, VK_APPS = 0x5D, VK_F1 = 0x70, VK_F10 = 0x79 };
// The modifiers of an accelerator and of a key press.
enum : unsigned { FSHIFT = 0x04, FCONTROL = 0x08, FALT = 0x10 };
// Size types of WM_SIZE, ShowWindow commands and activation states.
enum : unsigned { SIZE_RESTORED = 0, SIZE_MINIMIZED = 1, SIZE_MAXIMIZED = 2 };
enum : int {
    SW_HIDE = 0,
    SW_SHOWNORMAL = 1,
    SW_SHOWMINIMIZED = 2,
    SW_SHOWMAXIMIZED = 3,
    SW_SHOW = 5,
    SW_MINIMIZE = 6,
    SW_RESTORE = 9
};
enum : unsigned { WA_INACTIVE = 0, WA_ACTIVE = 1, WA_CLICKACTIVE = 2 };
// Scroll bars and the codes of WM_HSCROLL and WM_VSCROLL.
enum : int { SB_HORZ = 0, SB_VERT = 1, SB_BOTH = 3 };
enum : unsigned {
    SB_LINEUP = 0,
    SB_LINELEFT = 0,
    SB_LINEDOWN = 1,
    SB_LINERIGHT = 1,
    SB_PAGEUP = 2,
    SB_PAGELEFT = 2,
    SB_PAGEDOWN = 3,
    SB_PAGERIGHT = 3,
    SB_THUMBPOSITION = 4,
    SB_THUMBTRACK = 5,
    SB_TOP = 6,
    SB_LEFT = 6,
    SB_BOTTOM = 7,
    SB_RIGHT = 7,
    SB_ENDSCROLL = 8,
};
// Cursors: the standard ones by their usual numbers, else a cursor resource's id.
using HCURSOR = int;
enum : int { IDC_ARROW = 32512, IDC_IBEAM = 32513, IDC_WAIT = 32514, IDC_CROSS = 32515, IDC_HAND = 32649 };
// The screen headless, and the height of a tool bar of 16 x 15 images.
inline constexpr int kScreenWidth = 1280, kScreenHeight = 1024, kToolBarHeight = 28;
// Notification codes of WM_COMMAND.
// EN_UPDATE comes first, when the user has changed an edit's text and before it shows; EN_CHANGE
// follows. LBN_SETFOCUS and CBN_SETFOCUS: a list or combo took the focus from the user;
// EN_KILLFOCUS: the user left an edit.
enum : unsigned {
    BN_CLICKED = 0,
    LBN_SELCHANGE = 1,
    LBN_DBLCLK = 2,
    CBN_SELCHANGE = 1,
    EN_CHANGE = 0x0300,
    EN_UPDATE = 0x0400
};
enum : unsigned { EN_KILLFOCUS = 0x0200 };
enum : unsigned { CBN_SETFOCUS = 3, LBN_SETFOCUS = 4 };
// WM_NOTIFY: what every notification starts with. An up-down's UDN_DELTAPOS comes before it moves,
// with its position and the proposed change; an answer other than 0 keeps it where it is.
struct NMHDR {
    HWND hwndFrom = 0;
    int idFrom = 0;
    unsigned code = 0;
};
struct NMUPDOWN {
    NMHDR hdr;
    int iPos = 0;
    int iDelta = 0;
};
enum : unsigned { UDN_DELTAPOS = 0u - 722u };
// Button ids the platform gives a meaning.
enum : int { IDHELP = 9, ID_APPLY_NOW = 0x3021, ID_WIZBACK = 0x3023, ID_WIZNEXT = 0x3024, ID_WIZFINISH = 0x3025 };

inline std::uint64_t MakeCommand(int id, unsigned code) {
    return (static_cast<std::uint64_t>(code) << 16) | static_cast<std::uint16_t>(id);
}

// A rectangle in pixels, in the parent's coordinates.
struct Rect {
    int x = 0, y = 0, cx = 0, cy = 0;
    int Bottom() const { return y + cy; }
    int Right() const { return x + cx; }
    bool operator==(const Rect&) const = default;
};

class CButton;
class CDC;
class CImageDC;
class CMenu;
class CToolBar;
struct MenuItem;
struct MenuRow;
struct ToolRow;

// A posted message as the thread's queue holds it.
struct MSG {
    HWND hwnd = 0;
    unsigned message = 0;
    std::uint64_t wParam = 0;
    std::int64_t lParam = 0;
};

std::int64_t PackPoint(CPoint p);
CPoint UnpackPoint(std::int64_t lParam);

// One scroll bar's state: the range (both ends included), the page and the position. A hidden
// bar keeps it.
struct ScrollBarState {
    int min = 0, max = 0, page = 0, pos = 0;
    bool visible = false;
};

class CWnd : public CCmdTarget {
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
    // The visible state alone (no messages): how a window is made to show or hide quietly.
    void ShowWindow(bool show) { m_visible = show; }
    // A ShowWindow command: SW_HIDE and SW_SHOW send WM_SHOWWINDOW when the state changes,
    // SW_SHOWMAXIMIZED, SW_MINIMIZE and SW_RESTORE size the window as Maximize, Minimize and
    // Restore do. Returns whether it was visible before.
    bool ShowWindow(int command);
    bool IsWindowVisible() const { return m_visible; }
    bool IsZoomed() const { return m_zoomed; }
    bool IsIconic() const { return m_iconic; }
    // Enabled and visible, and so are all the windows above it: the user can reach it.
    bool CanTakeInput() const;
    void SetFocus();
    static CWnd* GetFocus();
    // The place in the parent's client (a top-level window: on the screen); no message.
    Rect GetWindowRect() const { return m_rect; }
    // A top-level window moved by its code (or by the user, Move) opens where it was put; one
    // that was not, or that CenterWindow centred, opens centred on its owner (PlaceOnWorkArea).
    void MoveWindow(const Rect& rect) {
        m_rect = rect;
        m_placed = m_parent == nullptr;
    }
    // Keeps the size and puts the window in the middle of its parent's client; a top-level one
    // in the middle of its owner, or of the screen when it has none.
    void CenterWindow();
    bool IsPlacedByCode() const { return m_placed; }
    // A top-level window as it is first shown, on the screen headless (a binding then places the
    // window on its real screen by the same rule): PlaceOnWorkArea on its owner's rectangle; a
    // resizable window it shrinks gets WM_SIZE. Where it puts the window is no place of the code's.
    void PlaceAsShown();
    // The client area: the whole window (there is no non-client area headless).
    CRect GetClientRect() const { return CRect(0, 0, m_rect.cx, m_rect.cy); }
    void ClientToScreen(CPoint& point) const;
    void ScreenToClient(CPoint& point) const;
    unsigned GetStyle() const { return m_style; }
    void ModifyStyle(unsigned remove, unsigned add) { m_style = (m_style & ~remove) | add; }

    // ---- Children (owned by this window): a control object made a window inside this one,
    // visible unless CS_HIDDEN; null when this window does not exist.
    CWnd* CreateControl(std::unique_ptr<CWnd> control, int id, const std::string& text, const Rect& rect,
                        unsigned style);
    // A push button made at run time, with a tab stop.
    CButton* CreateButton(int id, const std::string& text, const Rect& rect, unsigned style);

    // ---- Painting. Invalidate marks the window and posts one WM_PAINT (however often it is
    // called before the paint); the paint draws through OnPaint into the window's device:
    // headless its picture, with a binding the window on the screen. UpdateWindow paints now
    // when the window is marked.
    void Invalidate(bool erase = true);
    // The rectangle (client pixels; null: all) joins what the next paint must draw.
    void InvalidateRect(const CRect* rect, bool erase = true);
    bool IsInvalid() const { return m_invalid; }
    CRect GetUpdateRect() const { return m_invalidRect; }
    void UpdateWindow();
    // Draws the window into a device as it shows it (OnPaint) and validates it.
    void Paint(CDC& dc);
    // The window's device outside a paint: its picture headless (null when the window does not
    // exist). The picture takes the client size at each paint and WM_SIZE.
    CImageDC* GetDC();
    CImageDC* GetScreenImage() { return GetDC(); }

    // ---- Mouse capture (the thread's): the window that gets every mouse message, also outside
    // its client, until ReleaseCapture. SetCapture returns the window that had it.
    CWnd* SetCapture();
    static CWnd* GetCapture();

    // ---- Scroll bars of this window (SB_HORZ, SB_VERT): kept whether the bar shows or not.
    // SetScrollPos keeps the position inside the range (less the page) and returns the previous.
    int SetScrollPos(int bar, int pos, bool redraw = true);
    int GetScrollPos(int bar) const;
    void SetScrollRange(int bar, int minPos, int maxPos, bool redraw = true);
    void GetScrollRange(int bar, int& minPos, int& maxPos) const;
    void SetScrollPage(int bar, int page);
    ScrollBarState GetScrollBarState(int bar) const;
    // SB_BOTH shows or hides both.
    void ShowScrollBar(int bar, bool show = true);

    // ---- Menu and tool bars of a top-level window. Its menu bar lies outside the client; its
    // tool bars are child windows at the top of the client, kToolBarHeight each, in the order
    // made, and RepositionBars gives the free client rectangle below them.
    // A menu of the current resource module (false when no module has it: the menu is empty);
    // 0 takes the menu away.
    bool SetMenu(int menuId);
    void SetMenu(int menuId, std::span<const MenuRow> rows);
    // The menu shown (empty when the window has none) and the id of its resource.
    virtual CMenu& GetMenu();
    virtual int GetMenuId() const;
    // A tool bar of buttons whose images are the cells of a bitmap strip (16 x 15 each, in
    // button order, separators skipped), with its window id; null when the window does not
    // exist. By resource id: the tool bar's rows and strip from the current resource module.
    CToolBar* CreateToolBar(std::span<const ToolRow> rows, int bitmapStrip = 0, int barId = ID_VIEW_TOOLBAR);
    CToolBar* CreateToolBar(int toolBarId, int barId);
    // A tool bar by window id (0: the first made); null when none.
    CToolBar* GetToolBar(int barId = 0) const;
    std::vector<CToolBar*> GetToolBars() const;
    CRect RepositionBars();

    // ---- Commands. The chain: this window's own handlers, then its parent's or owner's chain (a
    // main frame routes through its active document first).
    virtual bool RouteCmdMsg(int id, CCmdUI* ui);
    // The state update handlers give a command; a command nobody handles is disabled.
    CCmdUI QueryCmdUI(int id);
    // Runs a command unless its update handler disables it; false then, or when none handles it.
    bool ExecuteCommand(int id);
    // Before a pop-up of this window's menu or a context menu opens: every item's state.
    virtual void OnInitMenuPopup(MenuItem& popup);
    // At idle: the tool-bar buttons' states (enabled, pressed, indeterminate).
    virtual void OnIdleUpdateCmdUI();

    // ---- Messages
    bool PostMessage(unsigned msg, std::uint64_t wParam = 0, std::int64_t lParam = 0);
    std::int64_t SendMessage(unsigned msg, std::uint64_t wParam = 0, std::int64_t lParam = 0);
    // Handles one message; the default routes WM_COMMAND, WM_TIMER and WM_CLOSE to the handlers
    // below and everything else to OnMessage.
    virtual std::int64_t WindowProc(unsigned msg, std::uint64_t wParam, std::int64_t lParam);

    // Offered each posted message for this window or a child before it is dispatched (a tool
    // tip's relay); true keeps it from the window.
    virtual bool PreTranslateMessage(MSG& msg) {
        (void)msg;
        return false;
    }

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
    // The user moves the focus into a list or combo (a click or Tab): it takes the focus and
    // tells this window (LBN_SETFOCUS, CBN_SETFOCUS), so that a page can refill it then.
    bool FocusItem(int id);
    // The arrows of an up-down: first WM_NOTIFY UDN_DELTAPOS to this window with the proposed
    // delta (which the window may change); unless it answers non-zero, delta steps, kept in range,
    // and this window then gets WM_VSCROLL SB_THUMBPOSITION with the new position and SB_ENDSCROLL,
    // each with the up-down's handle as lParam.
    bool Spin(int id, int delta);
    // The user moves the focus out of an edit (a click elsewhere or Tab): EN_KILLFOCUS to this
    // window.
    bool LeaveField(int id);
    // A key pressed in this window (Enter, Escape, Tab).
    bool PressKey(unsigned vk);
    // The close box.
    bool PressCloseBox();
    // A mouse message at a client point (pixels) with MK_ flags, posted, so that filters see it
    // first. Refused when the window cannot take input, or the point is outside the client and
    // the window has no capture. While another window has the capture, it gets the message.
    bool MouseAction(unsigned msg, CPoint client, unsigned flags = 0);
    // A key with its modifiers (FSHIFT, FCONTROL, FALT), posted. Shift+F10 and the menu key ask
    // for the context menu at (-1, -1).
    bool KeyAction(unsigned vk, unsigned modifiers = 0);
    // The user sizes the window: WM_SIZE with the new client size (a windowed binding also says
    // when the window system maximised it).
    bool Resize(int cx, int cy, unsigned type = SIZE_RESTORED);
    // To the whole screen (WM_SIZE SIZE_MAXIMIZED), to an icon (SIZE_MINIMIZED, 0 x 0), and back
    // to the size before (SIZE_RESTORED).
    bool Maximize();
    bool Minimize();
    bool Restore();
    // The user moves the window: WM_MOVE with its new place.
    bool Move(int x, int y);
    // A scroll-bar action: WM_HSCROLL or WM_VSCROLL with the code and the bar's position; refused
    // while the bar is hidden.
    bool Scroll(int bar, unsigned code);
    // A menu item of this window's menu: its pop-up opens first (its update handlers run), then
    // the command is posted. A tool-bar button: its update handler runs, then the command.
    // Refused when the command is disabled or missing.
    bool ChooseMenuItem(int id);
    bool ClickToolButton(int id);
    // The window becomes the active one (WM_ACTIVATE to it, WA_INACTIVE to the one before).
    void SetActiveWindow();
    // Shown, made the active window and put in front of the program's other windows (a binding
    // raises it on the screen).
    void BringWindowToTop();
    static CWnd* GetActiveWindow();

    // ---- Modal loop (see PumpMessages): runs until EndModalLoop and returns its result. When no
    // message is waiting it waits for the next timer; when there is none, nothing can ever happen
    // headless, so the window gets WM_CLOSE, and is ended with IDCANCEL if that does not end it.
    int RunModalLoop();
    void EndModalLoop(int result);
    bool IsInModalLoop() const { return m_inModal; }
    // The windows whose modal loops run, the outermost first; how many loops run (a window
    // destroyed inside its loop counts until the loop has returned).
    static std::vector<CWnd*> GetModalLoops();
    static size_t ModalLoopDepth();
    // Every modal loop that runs and has not ended is asked to end through its window's close
    // (WM_CLOSE), the innermost first. True when each has ended (the loops return once the handler
    // that asked has returned); false when one stays open (its window has said why).
    static bool EndModalLoops();

protected:
    // Makes the window: a handle, an id, and a place among the parent's children, or for a
    // top-level (popup) window the parent as its owner. The children this window owned before
    // are dropped.
    void CreateWindowObject(CWnd* parent, int id, const std::string& text, const Rect& rect, unsigned style,
                            bool popup = false);

    // The default runs menu and tool-bar commands (code 0) through the chain.
    virtual bool OnCommand(int id, unsigned code);
    virtual void OnTimer(unsigned id) { (void)id; }
    virtual void OnPaint(CDC& dc) { (void)dc; }
    virtual void OnSize(unsigned type, int cx, int cy) { (void)type, (void)cx, (void)cy; }
    virtual void OnMove(int x, int y) { (void)x, (void)y; }
    virtual void OnShowWindow(bool show) { (void)show; }
    virtual void OnActivate(unsigned state, CWnd* other) { (void)state, (void)other; }
    virtual void OnLButtonDown(unsigned flags, CPoint point) { (void)flags, (void)point; }
    virtual void OnLButtonUp(unsigned flags, CPoint point) { (void)flags, (void)point; }
    virtual void OnLButtonDblClk(unsigned flags, CPoint point) { (void)flags, (void)point; }
    virtual void OnRButtonDown(unsigned flags, CPoint point) { (void)flags, (void)point; }
    // The default asks for the context menu at the screen point.
    virtual void OnRButtonUp(unsigned flags, CPoint point);
    virtual void OnRButtonDblClk(unsigned flags, CPoint point) { (void)flags, (void)point; }
    virtual void OnMouseMove(unsigned flags, CPoint point) { (void)flags, (void)point; }
    virtual void OnCaptureChanged(CWnd* taker) { (void)taker; }
    // The default: Shift+F10 and the menu key ask for the context menu; a control passes other
    // keys to the window around it.
    virtual void OnKeyDown(unsigned vk, unsigned modifiers);
    // The default passes the request to the parent.
    virtual void OnContextMenu(CWnd* wnd, CPoint screen);
    virtual void OnHScroll(unsigned code, int pos) { (void)code, (void)pos; }
    virtual void OnVScroll(unsigned code, int pos) { (void)code, (void)pos; }
    virtual void OnClose() { DestroyWindow(); }
    virtual std::int64_t OnMessage(unsigned msg, std::uint64_t wParam, std::int64_t lParam);
    void PrepareModalLoop() { m_modalEnded = false; }
    // Runs the first waiting modal script (PushModalScript) on this window, if any.
    void RunModalScript();
    bool IsModalLoopEnded() const { return m_modalEnded; }
    // The first WM_SIZE of a window being made (SIZE_RESTORED, its client size).
    void SendFirstSize();

private:
    void SendSize(unsigned type);
    ScrollBarState& Bar(int bar) { return bar == SB_VERT ? m_scroll[1] : m_scroll[0]; }
    const ScrollBarState& Bar(int bar) const { return bar == SB_VERT ? m_scroll[1] : m_scroll[0]; }
    HWND m_hwnd = 0;
    CWnd* m_parent = nullptr;
    HWND m_owner = 0;
    int m_id = 0;
    std::string m_text;
    bool m_enabled = true;
    bool m_visible = false;
    bool m_placed = false;  // a top-level window's place was given by its code or the user
    unsigned m_style = 0;
    Rect m_rect;
    std::vector<std::unique_ptr<CWnd>> m_owned;  // children this window made
    std::vector<CWnd*> m_childList;              // every child, in creation order
    bool m_inModal = false, m_modalEnded = false;
    int m_modalResult = 0;
    bool m_invalid = false, m_zoomed = false, m_iconic = false;
    CRect m_invalidRect;
    Rect m_restoreRect;
    ScrollBarState m_scroll[2];
    std::unique_ptr<CImageDC> m_picture;
    // The menu and the tool bars (platform/ui/WindowBars.cpp): made when first asked for.
    struct Bars;
    struct BarsDeleter {
        void operator()(Bars* bars) const;
    };
    std::unique_ptr<Bars, BarsDeleter> m_bars;
    Bars& GetBars();
};

// A frame window: a top-level window with a caption that hosts a modeless sheet or other windows.
// Its close box destroys it unless a program's frame decides otherwise (OnClose).
class CFrameWnd : public CWnd {
public:
    bool Create(const std::string& title, CWnd* parent, const Rect& rect = Rect{});
};

// Where a top-level window opens on a screen's work area (pixels, the window's frame included):
// where its code placed it (`placed`: `window` gives the place), else centred on its owner's
// rectangle, or on the work area when it has none; then moved, and when the user may size it
// shrunk, until it lies whole on the work area. A window larger than the work area that may not
// shrink keeps its top-left corner on the work area.
Rect PlaceOnWorkArea(const Rect& window, const Rect* owner, const Rect& work, bool placed, bool canShrink);
// Drains the thread's queue: every posted message is dispatched in the order posted, then every
// timer that is due fires once (a late timer fires once, not once per missed period); repeats
// until nothing is left. Handlers may pump again (re-entrant). True when anything ran.
bool PumpMessages();

// What a modal window keeps from the user while its loop runs: every other top-level window of the
// program (its owner, the main window and the windows beside them), so that nothing under the loop
// is closed or changed while it runs. A working window (a modal window with a menu of its own that
// the user works in, CDialog::SetWorkingWindow) keeps the program's main window usable: its
// commands work beside it, and its Exit ends the loop first (CWinApp::CloseAfterModalLoops). Each
// window it disabled is enabled again when it goes, unless the window went meanwhile; then the
// window the user worked in when the modal one began (the active one, else the owner) is brought
// in front again, so that the user's next click goes where it went before.
class CModalDisabler {
public:
    CModalDisabler(CWnd* owner, const CWnd* modal, bool working = false);
    ~CModalDisabler();
    CModalDisabler(const CModalDisabler&) = delete;
    CModalDisabler& operator=(const CModalDisabler&) = delete;
    CWnd* Owner() const { return m_owner; }

private:
    CWnd* m_owner;
    HWND m_opener = 0;
    std::vector<HWND> m_disabled;
};

// Scripts for modal windows: each modal dialog or sheet that starts takes the first waiting
// script and runs it after its initialisation, before its loop (headless tests drive modal
// windows that a call they make opens).
void PushModalScript(std::function<void(CWnd&)> script);
void ClearModalScripts();

// The thread's message filter: offered every posted message before its window gets it; true
// keeps the message from the window (an application's accelerators, a splash that closes at the
// first key). Returns the previous filter.
using MessageFilter = std::function<bool(const MSG& msg)>;
MessageFilter SetMessageFilter(MessageFilter filter);

// Posted messages waiting (for tests and for the loops).
size_t PendingMessageCount();

// The thread's capture ends (WM_CAPTURECHANGED to the window that had it).
void ReleaseCapture();

// The cursor shown: a standard one (IDC_) or a cursor resource's id; the previous. A binding
// shows it over the window under the pointer.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();

// Every top-level window's idle update of its bars (OnIdleUpdateCmdUI).
void IdleUpdateWindows();

// The platform's help by context number: headless the requests are recorded in order; a windowed
// binding also shows them (its host's ShowHelp).
void ShowHelp(unsigned context);
std::vector<unsigned> TakeHelpRequests();

// The thread's clipboard text (edit cut, copy and paste).
void SetClipboardText(const std::string& text);
std::string GetClipboardText();

}  // namespace vx
