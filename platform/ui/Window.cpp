// The window layer's thread state and its rules:
// 1. A window exists from CreateWindowObject to DestroyWindow; only then does its handle find it
//    (FromHandle). Destroying a window destroys its children first and stops its timers.
// 2. PostMessage queues by handle; PumpMessages dispatches in posting order and drops messages of
//    windows gone meanwhile. SendMessage calls the handler at once.
// 3. A timer fires from PumpMessages once when due, then is due a period after that moment;
//    KillTimer or the window's destruction stops it.
// 4. RunModalLoop runs until EndModalLoop (PrepareModalLoop clears the end before the window's
//    initialisation, so a dialog may end itself there).
// 5. User actions reach only windows that can take input (CanTakeInput).
// 6. Invalidate posts one WM_PAINT while the window is marked; the paint (Paint) clears the mark.
//    With a windowed binding the paint is the binding's (CWindowHost::Repaint).
// 7. The capture belongs to one window at a time; SetCapture and ReleaseCapture tell the window
//    that loses it (WM_CAPTURECHANGED); it ends when its window goes.
// 8. A command runs only when QueryCmdUI finds it enabled (ExecuteCommand); the first target of
//    the chain (RouteCmdMsg) that has a handler takes it.
#include "platform/ui/Window.h"

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <utility>

#include "platform/Clock.h"
#include "platform/DrawCairoDC.h"
#include "platform/MessageBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/WindowHost.h"

namespace vx {

namespace {

// Keeps the handle and not a pointer, so a message that outlives its window is recognised at
// dispatch when FromHandle finds nothing.
struct Posted {
    HWND hwnd;
    unsigned msg;
    std::uint64_t wParam;
    std::int64_t lParam;
};

// The window and id together identify a timer; SetTimer replaces an entry with the same pair. The
// due time is on the GetTickCount scale.
struct Timer {
    HWND hwnd;
    unsigned id;
    unsigned period;
    std::int64_t due;
};

// The map holds plain pointers and owns no window. An entry lasts until DestroyWindow, which the
// destructor of CWnd also calls, so no entry outlives its object.
struct UiThread {
    std::unordered_map<HWND, CWnd*> windows;
    // Counts up from 1 because 0 means no window. Handles are not handed out again while the
    // counter runs on, so an old handle does not find a newer window.
    HWND next = 1;
    std::deque<Posted> queue;
    std::vector<Timer> timers;
    HWND focus = 0, main = 0, capture = 0, active = 0;
    HCURSOR cursor = IDC_ARROW;
    std::string clipboard;
    std::vector<unsigned> help;
    std::deque<std::function<void(CWnd&)>> scripts;
    std::vector<HWND> modalLoops;  // the windows whose loops run, the outermost first
    CWindowHost* host = nullptr;
    MessageFilter filter;
};

// Made on a thread's first call. Each thread has its own windows, queue and timers, so no lock is
// needed, but a handle means nothing on another thread.
UiThread& Ui() {
    thread_local UiThread t;
    return t;
}

// Timers shorter than this are stretched to it, so that a zero period cannot keep a pump busy.
constexpr unsigned kMinTimerMs = 10;

// Works in two passes: it first notes which timers are due, then looks each one up again before
// firing. Handlers may set or kill timers, which would upset a direct walk over the vector.
bool FireDueTimers() {
    UiThread& ui = Ui();
    const std::int64_t now = GetTickCount();
    std::vector<std::pair<HWND, unsigned>> due;
    for (const Timer& t : ui.timers)
        if (t.due <= now) due.emplace_back(t.hwnd, t.id);
    for (const auto& timer : due) {
        // Named copies: clang 14, which builds the fuzz targets, cannot capture structured
        // bindings in a lambda.
        const HWND hwnd = timer.first;
        const unsigned id = timer.second;
        // An earlier handler may have killed it or destroyed its window.
        auto it = std::find_if(ui.timers.begin(), ui.timers.end(),
                               [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
        if (it == ui.timers.end()) continue;
        // Set before the message goes out, because the handler may change the vector and leave the
        // iterator invalid. The next time counts from now: a 100 ms timer due at 1000 but fired at
        // 1250 is next due at 1350, so missed periods are not made up.
        it->due = now + it->period;
        if (CWnd* w = CWnd::FromHandle(hwnd)) w->SendMessage(WM_TIMER, id, 0);
    }
    return !due.empty();
}

// Leaves `due` untouched when there are no timers, so callers must look at the result first.
bool NextTimerDue(std::int64_t& due) {
    const UiThread& ui = Ui();
    if (ui.timers.empty()) return false;
    due = ui.timers.front().due;
    for (const Timer& t : ui.timers) due = std::min(due, t.due);
    return true;
}

}  // namespace

// Each coordinate is cut to 16 bits before joining, so a negative x cannot spill into y's half:
// (-1, -1) becomes 0xFFFFFFFF. Values outside -32768..32767 do not survive the trip.
std::int64_t PackPoint(CPoint p) {
    return static_cast<std::int64_t>((static_cast<std::uint32_t>(static_cast<std::uint16_t>(p.x))) |
                                     (static_cast<std::uint32_t>(static_cast<std::uint16_t>(p.y)) << 16));
}

// Going through int16_t brings the sign back: 0xFFFF is read as -1 and not as 65535. Points left
// of or above a window depend on this during capture.
CPoint UnpackPoint(std::int64_t l) {
    return CPoint(static_cast<std::int16_t>(l & 0xFFFF), static_cast<std::int16_t>((l >> 16) & 0xFFFF));
}

CWnd::CWnd() = default;

// Derived parts are already gone here, so the base version is named outright. Owned child objects
// are freed after this, when their windows no longer exist.
CWnd::~CWnd() { CWnd::DestroyWindow(); }

CWnd* CWnd::FromHandle(HWND hwnd) {
    if (hwnd == 0) return nullptr;
    auto it = Ui().windows.find(hwnd);
    return it == Ui().windows.end() ? nullptr : it->second;
}

// Also remakes a window on an object used before: the old one is destroyed and the child objects
// it left behind are freed now. A popup gets no parent, only an owner, which is the top-level
// window of the one passed in. The new window starts hidden, so the caller must show it.
void CWnd::CreateWindowObject(CWnd* parent, int id, const std::string& text, const Rect& rect, unsigned style,
                              bool popup) {
    if (IsWindow()) DestroyWindow();
    m_owned.clear();
    m_bars.reset();
    m_childList.clear();
    m_picture.reset();
    m_invalid = m_zoomed = m_iconic = false;
    m_scroll[0] = m_scroll[1] = ScrollBarState{};
    UiThread& ui = Ui();
    m_hwnd = ui.next++;
    ui.windows[m_hwnd] = this;
    m_parent = popup ? nullptr : parent;
    // The owner is kept as a handle, so an owner that goes first is simply not found later. A
    // child's parent is a direct pointer, which DestroyWindow clears.
    m_owner = popup && parent ? parent->GetTopLevel()->m_hwnd : 0;
    if (m_parent) m_parent->m_childList.push_back(this);
    m_id = id;
    m_text = text;
    m_rect = rect;
    m_style = style;
    m_enabled = (style & CS_DISABLED) == 0;
    m_visible = false;
    m_placed = false;
}

bool CWnd::DestroyWindow() {
    if (!IsWindow()) return false;
    // The host hears of it first, while the handle, the parent and the children can still be
    // looked up.
    if (CWindowHost* host = Ui().host) host->WindowDestroyed(*this);
    // Children first; they take themselves out of the list.
    const std::vector<CWnd*> children = m_childList;
    for (CWnd* c : children) c->DestroyWindow();
    UiThread& ui = Ui();
    std::erase_if(ui.timers, [&](const Timer& t) { return t.hwnd == m_hwnd; });
    if (ui.focus == m_hwnd) ui.focus = 0;
    if (ui.main == m_hwnd) ui.main = 0;
    // Only the record is cleared; unlike ReleaseCapture, this sends no WM_CAPTURECHANGED.
    if (ui.capture == m_hwnd) ui.capture = 0;
    if (ui.active == m_hwnd) ui.active = 0;
    ui.windows.erase(m_hwnd);
    if (m_parent) std::erase(m_parent->m_childList, this);
    m_parent = nullptr;
    m_owner = 0;
    m_hwnd = 0;
    m_visible = false;
    // The owned child objects stay until the window is made again or this object goes: a handler
    // of one of them may be what destroyed this window.
    return true;
}

// Searches direct children only, in the order they were made; with a repeated id the first one
// wins.
CWnd* CWnd::GetDlgItem(int id) const {
    for (CWnd* c : m_childList)
        if (c->m_id == id) return c;
    return nullptr;
}

// A popup has no parent and so is its own top-level window, even when it has an owner.
CWnd* CWnd::GetTopLevel() {
    CWnd* w = this;
    while (w->m_parent) w = w->m_parent;
    return w;
}

CWnd* CWnd::GetSafeOwner(CWnd* parent) { return parent ? parent->GetTopLevel() : GetMainWnd(); }

CWnd* CWnd::GetMainWnd() { return FromHandle(Ui().main); }

void CWnd::SetMainWnd(CWnd* wnd) { Ui().main = wnd ? wnd->m_hwnd : 0; }

// One hidden or disabled window anywhere up the parent chain blocks input. Owners are not looked
// at; CModalDisabler blocks them by disabling them.
bool CWnd::CanTakeInput() const {
    for (const CWnd* w = this; w; w = w->m_parent)
        if (!w->IsWindow() || !w->m_enabled || !w->m_visible) return false;
    return true;
}

// Disables the other top-level windows for the time a modal window is up and notes just those it
// changed. Windows that were disabled already stay out of the list, so nested disablers each undo
// only their own work. With `working` the main window stays enabled.
CModalDisabler::CModalDisabler(CWnd* owner, const CWnd* modal, bool working) : m_owner(owner) {
    CWnd* active = CWnd::GetActiveWindow();
    // The window to return to is the active one's top-level window; the owner stands in when
    // nothing is active or the modal window itself is.
    CWnd* opener = active && active != modal ? active->GetTopLevel() : owner;
    m_opener = opener && opener != modal ? opener->GetSafeHwnd() : 0;
    const CWnd* main = CWnd::GetMainWnd();
    std::vector<HWND> tops;
    for (const auto& [hwnd, w] : Ui().windows)
        if (!w->GetParent()) tops.push_back(hwnd);
    // In the order the windows were made, so that they come back in the same order.
    std::sort(tops.begin(), tops.end());
    for (HWND h : tops) {
        CWnd* w = CWnd::FromHandle(h);
        if (w == modal || !w->IsWindowEnabled() || (working && w == main)) continue;
        w->EnableWindow(false);
        m_disabled.push_back(h);
    }
}

CModalDisabler::~CModalDisabler() {
    // Handles are looked up anew, since windows may have gone while the modal one was up. Enabling
    // comes before raising, so the opener can take input once it is in front.
    for (HWND h : m_disabled)
        if (CWnd* w = CWnd::FromHandle(h)) w->EnableWindow(true);
    // BringWindowToTop also shows the window, so a hidden opener is left alone here to keep it
    // hidden.
    if (CWnd* opener = CWnd::FromHandle(m_opener); opener && opener->IsWindowVisible()) opener->BringWindowToTop();
}

void CWnd::SetFocus() { Ui().focus = m_hwnd; }

CWnd* CWnd::GetFocus() { return FromHandle(Ui().focus); }

// This window takes ownership of the control. The pointer returned is valid until the window is
// made again or this object is destroyed; it is null when there is no window or no control.
CWnd* CWnd::CreateControl(std::unique_ptr<CWnd> control, int id, const std::string& text, const Rect& rect,
                          unsigned style) {
    if (!IsWindow() || !control) return nullptr;
    control->CreateWindowObject(this, id, text, rect, style);
    control->ShowWindow((style & CS_HIDDEN) == 0);
    m_owned.push_back(std::move(control));
    return m_owned.back().get();
}

CButton* CWnd::CreateButton(int id, const std::string& text, const Rect& rect, unsigned style) {
    return static_cast<CButton*>(
        CreateControl(std::make_unique<CButton>(CtlKind::PushButton), id, text, rect, style | CS_TABSTOP));
}

bool CWnd::PostMessage(unsigned msg, std::uint64_t wParam, std::int64_t lParam) {
    if (!IsWindow()) return false;
    Ui().queue.push_back(Posted{m_hwnd, msg, wParam, lParam});
    return true;
}

// Gives 0 when the window is gone, which a caller cannot tell from a handler that answered 0.
std::int64_t CWnd::SendMessage(unsigned msg, std::uint64_t wParam, std::int64_t lParam) {
    if (!IsWindow()) return 0;
    return WindowProc(msg, wParam, lParam);
}

// Unpacks the two parameters for the matching handler. Messages not listed go to OnMessage, whose
// answer is passed back; of the listed ones only WM_COMMAND reports a result.
std::int64_t CWnd::WindowProc(unsigned msg, std::uint64_t wParam, std::int64_t lParam) {
    const unsigned flags = static_cast<unsigned>(wParam);
    switch (msg) {
    case WM_COMMAND: {
        // Control and command ids are unsigned 16-bit numbers, but for IDC_STATIC.
        const unsigned raw = static_cast<unsigned>(wParam & 0xFFFF);
        // The low half is the id and the high half the notification code: 0x03000065 gives id 101
        // and code 768. An id of 0xFFFF becomes IDC_STATIC and not 65535.
        return OnCommand(raw == 0xFFFF ? IDC_STATIC : static_cast<int>(raw), static_cast<unsigned>(wParam >> 16)) ? 1
                                                                                                                  : 0;
    }
    case WM_TIMER: OnTimer(static_cast<unsigned>(wParam)); return 0;
    case WM_CLOSE: OnClose(); return 0;
    case WM_KEYDOWN: OnKeyDown(flags, static_cast<unsigned>(lParam)); return 0;
    case WM_PAINT:
        // UpdateWindow may have painted while the posted WM_PAINT was still waiting; the cleared
        // mark makes that late message do nothing.
        if (!m_invalid) return 0;
        if (CWindowHost* host = GetWindowHost()) {
            host->Repaint(*this);
            return 0;
        }
        if (CImageDC* dc = GetDC()) Paint(*dc);
        return 0;
    // Width and height are read as unsigned 16-bit numbers, unlike points, which carry a sign.
    case WM_SIZE: OnSize(flags, static_cast<int>(lParam & 0xFFFF), static_cast<int>((lParam >> 16) & 0xFFFF)); return 0;
    case WM_MOVE: {
        const CPoint p = UnpackPoint(lParam);
        OnMove(p.x, p.y);
        return 0;
    }
    case WM_SHOWWINDOW: OnShowWindow(wParam != 0); return 0;
    case WM_ACTIVATE: OnActivate(flags, FromHandle(static_cast<HWND>(lParam))); return 0;
    case WM_LBUTTONDOWN: OnLButtonDown(flags, UnpackPoint(lParam)); return 0;
    case WM_LBUTTONUP: OnLButtonUp(flags, UnpackPoint(lParam)); return 0;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(flags, UnpackPoint(lParam)); return 0;
    case WM_RBUTTONDOWN: OnRButtonDown(flags, UnpackPoint(lParam)); return 0;
    case WM_RBUTTONUP: OnRButtonUp(flags, UnpackPoint(lParam)); return 0;
    case WM_RBUTTONDBLCLK: OnRButtonDblClk(flags, UnpackPoint(lParam)); return 0;
    case WM_MOUSEMOVE: OnMouseMove(flags, UnpackPoint(lParam)); return 0;
    case WM_CAPTURECHANGED: OnCaptureChanged(FromHandle(static_cast<HWND>(lParam))); return 0;
    case WM_CONTEXTMENU: OnContextMenu(FromHandle(static_cast<HWND>(wParam)), UnpackPoint(lParam)); return 0;
    // The position in the high half is signed, so scroll positions fit only within -32768..32767.
    case WM_HSCROLL: OnHScroll(flags & 0xFFFF, static_cast<std::int16_t>((wParam >> 16) & 0xFFFF)); return 0;
    case WM_VSCROLL: OnVScroll(flags & 0xFFFF, static_cast<std::int16_t>((wParam >> 16) & 0xFFFF)); return 0;
    default: return OnMessage(msg, wParam, lParam);
    }
}

// Only code 0 with a positive id is tried as a command. Other notifications report 0 unless a
// derived class handles them.
bool CWnd::OnCommand(int id, unsigned code) { return code == 0 && id > 0 && ExecuteCommand(id); }

void CWnd::OnKeyDown(unsigned vk, unsigned modifiers) {
    if (vk == VK_APPS || (vk == VK_F10 && (modifiers & FSHIFT))) {
        // The point (-1, -1) marks a menu asked for from the keyboard, where there is no mouse
        // position.
        SendMessage(WM_CONTEXTMENU, m_hwnd, PackPoint(CPoint(-1, -1)));
        return;
    }
    // Keys typed in a control are the business of the dialog around it; F1 that nothing inside
    // answered is the top-level window's Help button (a frame's that hosts a sheet).
    if (m_parent)
        m_parent->SendMessage(WM_KEYDOWN, vk, modifiers);
    else if (vk == VK_F1 && modifiers == 0)
        PressHelpButton(*this);
}

void CWnd::OnRButtonUp(unsigned, CPoint point) {
    // Converted here because the default OnContextMenu hands the point from parent to parent, and
    // client coordinates would mean a different place in each.
    ClientToScreen(point);
    SendMessage(WM_CONTEXTMENU, m_hwnd, PackPoint(point));
}

void CWnd::OnContextMenu(CWnd* wnd, CPoint screen) {
    // The first window stays named as the source while the message climbs. At a top-level window
    // the default does nothing.
    if (m_parent) m_parent->SendMessage(WM_CONTEXTMENU, wnd ? wnd->m_hwnd : 0, PackPoint(screen));
}

// ---- Place and size

void CWnd::ClientToScreen(CPoint& point) const {
    // A child's rectangle is relative to its parent, so the origins add up along the chain. Point
    // (3, 4) in a child at (10, 20) of a window at (100, 50) becomes (113, 74).
    for (const CWnd* w = this; w; w = w->m_parent) {
        point.x += w->m_rect.x;
        point.y += w->m_rect.y;
    }
}

void CWnd::CenterWindow() {
    // A child's position is relative to its parent, so the parent's own origin is left out here.
    // The branch for top-level windows below has to add it.
    if (m_parent) {
        m_rect.x = (m_parent->m_rect.cx - m_rect.cx) / 2;
        m_rect.y = (m_parent->m_rect.cy - m_rect.cy) / 2;
        return;
    }
    const CWnd* owner = GetOwner();
    const Rect around = owner ? owner->m_rect : Rect{0, 0, kScreenWidth, kScreenHeight};
    m_rect.x = around.x + (around.cx - m_rect.cx) / 2;
    m_rect.y = around.y + (around.cy - m_rect.cy) / 2;
    // Centred is where a window opens unless its code puts it elsewhere.
    m_placed = false;
}

// Shrinks first, because centring needs the final size, and clamps last. On an 800 x 600 area at
// the origin, a 300 x 200 window whose 200 x 200 owner sits at (700, 500) is centred at (650, 500)
// and then pulled back to (500, 400).
Rect PlaceOnWorkArea(const Rect& window, const Rect* owner, const Rect& work, bool placed, bool canShrink) {
    Rect r = window;
    if (canShrink) {
        r.cx = std::min(r.cx, work.cx);
        r.cy = std::min(r.cy, work.cy);
    }
    if (!placed) {
        const Rect around = owner ? *owner : work;
        r.x = around.x + (around.cx - r.cx) / 2;
        r.y = around.y + (around.cy - r.cy) / 2;
    }
    // Whole on the work area: the far edges first, so that a window too large to fit keeps its
    // top-left corner (and its caption) on the screen.
    r.x = std::max(std::min(r.x, work.Right() - r.cx), work.x);
    r.y = std::max(std::min(r.y, work.Bottom() - r.cy), work.y);
    return r;
}

// Applies to top-level windows only. WM_SIZE goes out only if fitting the screen changed the size;
// a changed position is not announced.
void CWnd::PlaceAsShown() {
    if (!IsWindow() || m_parent) return;
    const CWnd* owner = GetOwner();
    const Rect ownerRect = owner ? owner->m_rect : Rect{};
    const Rect before = m_rect;
    m_rect = PlaceOnWorkArea(before, owner ? &ownerRect : nullptr, Rect{0, 0, kScreenWidth, kScreenHeight}, m_placed,
                             (m_style & DS_RESIZABLE) != 0);
    if (m_rect.cx != before.cx || m_rect.cy != before.cy) SendSize(SIZE_RESTORED);
}

void CWnd::ScreenToClient(CPoint& point) const {
    for (const CWnd* w = this; w; w = w->m_parent) {
        point.x -= w->m_rect.x;
        point.y -= w->m_rect.y;
    }
}

// Reports whatever m_rect holds, so callers must store the new size before calling this.
void CWnd::SendSize(unsigned type) {
    SendMessage(WM_SIZE, type,
                static_cast<std::int64_t>(static_cast<std::uint16_t>(m_rect.cx)) |
                    (static_cast<std::int64_t>(static_cast<std::uint16_t>(m_rect.cy)) << 16));
}

void CWnd::SendFirstSize() { SendSize(SIZE_RESTORED); }

bool CWnd::Resize(int cx, int cy, unsigned type) {
    if (!IsWindow() || cx < 0 || cy < 0) return false;
    // The state and size are stored before WM_SIZE goes out, so a handler that asks the window
    // sees the new values.
    m_zoomed = type == SIZE_MAXIMIZED;
    m_iconic = type == SIZE_MINIMIZED;
    m_rect.cx = cx;
    m_rect.cy = cy;
    SendSize(type);
    Invalidate();
    return true;
}

bool CWnd::Maximize() {
    if (!IsWindow()) return false;
    // Saved only from the normal state. Maximising and then minimising therefore keeps the normal
    // rectangle and does not overwrite it with the full-screen one.
    if (!m_zoomed && !m_iconic) m_restoreRect = m_rect;
    m_zoomed = true;
    m_iconic = false;
    m_rect = Rect{0, 0, kScreenWidth, kScreenHeight};
    SendSize(SIZE_MAXIMIZED);
    Invalidate();
    return true;
}

bool CWnd::Minimize() {
    if (!IsWindow()) return false;
    if (!m_zoomed && !m_iconic) m_restoreRect = m_rect;
    m_iconic = true;
    m_zoomed = false;
    // A minimised window reports size 0 x 0, but m_rect keeps its value.
    SendMessage(WM_SIZE, SIZE_MINIMIZED, 0);
    return true;
}

bool CWnd::Restore() {
    if (!IsWindow()) return false;
    // Returns to the last normal rectangle, even for a window that was maximised before it was
    // minimised. A window already in the normal state keeps its place but still gets WM_SIZE and a
    // repaint.
    if (m_zoomed || m_iconic) m_rect = m_restoreRect;
    m_zoomed = m_iconic = false;
    SendSize(SIZE_RESTORED);
    Invalidate();
    return true;
}

bool CWnd::Move(int x, int y) {
    if (!IsWindow()) return false;
    m_rect.x = x;
    m_rect.y = y;
    // A top-level window moved by code counts as placed, so PlaceAsShown will not centre it. A
    // child never does.
    m_placed = m_parent == nullptr;
    SendMessage(WM_MOVE, 0, PackPoint(CPoint(x, y)));
    return true;
}

// Returns whether the window was visible before, not whether the call worked. WM_SHOWWINDOW goes
// out only on a change, and before any WM_SIZE from the commands below.
bool CWnd::ShowWindow(int command) {
    const bool was = m_visible;
    if (!IsWindow()) return was;
    const bool show = command != SW_HIDE;
    m_visible = show;
    if (was != show) SendMessage(WM_SHOWWINDOW, show ? 1 : 0, 0);
    switch (command) {
    case SW_SHOWMAXIMIZED: Maximize(); break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE: Minimize(); break;
    case SW_RESTORE:
    case SW_SHOWNORMAL: Restore(); break;
    default: break;
    }
    return was;
}

void CWnd::SetActiveWindow() {
    UiThread& ui = Ui();
    if (!IsWindow() || ui.active == m_hwnd) return;
    // The new handle is stored before either message, so both handlers already see the new active
    // window. The old window is told first, then this one.
    const HWND before = std::exchange(ui.active, m_hwnd);
    if (CWnd* old = FromHandle(before)) old->SendMessage(WM_ACTIVATE, WA_INACTIVE, m_hwnd);
    SendMessage(WM_ACTIVATE, WA_ACTIVE, before);
}

CWnd* CWnd::GetActiveWindow() { return FromHandle(Ui().active); }

void CWnd::BringWindowToTop() {
    if (!IsWindow()) return;
    ShowWindow(true);
    SetActiveWindow();
    if (CWindowHost* host = GetWindowHost()) host->BringToFront(*this);
}

// ---- Painting

void CWnd::Invalidate(bool erase) { InvalidateRect(nullptr, erase); }

// Grows one rectangle around all that was asked for since the last paint: (0, 0, 10, 10) and (20,
// 5, 30, 15) give (0, 0, 30, 15). Only the first request posts WM_PAINT; later ones join it.
void CWnd::InvalidateRect(const CRect* rect, bool) {
    if (!IsWindow()) return;
    const CRect all = GetClientRect();
    CRect r = rect ? *rect : all;
    if (m_invalid) {
        r = CRect(std::min(r.left, m_invalidRect.left), std::min(r.top, m_invalidRect.top),
                  std::max(r.right, m_invalidRect.right), std::max(r.bottom, m_invalidRect.bottom));
    }
    m_invalidRect = r;
    if (m_invalid) return;
    m_invalid = true;
    PostMessage(WM_PAINT);
}

void CWnd::UpdateWindow() {
    if (m_invalid) SendMessage(WM_PAINT);
}

void CWnd::Paint(CDC& dc) {
    OnPaint(dc);
    // Cleared after OnPaint, so an Invalidate made inside it on a marked window posts nothing and
    // ends with this paint.
    m_invalid = false;
    m_invalidRect = CRect();
}

// The window keeps the picture and makes a new one when its size has changed. A pointer from an
// earlier call must not be kept across a resize. Sides are at least 1, so an empty window still
// has a surface.
CImageDC* CWnd::GetDC() {
    if (!IsWindow()) return nullptr;
    const int cx = std::max(1, m_rect.cx), cy = std::max(1, m_rect.cy);
    if (!m_picture || m_picture->GetWidth() != cx || m_picture->GetHeight() != cy)
        m_picture = std::make_unique<CImageDC>(cx, cy);
    return m_picture.get();
}

// ---- Capture and cursor

CWnd* CWnd::SetCapture() {
    UiThread& ui = Ui();
    // Stored before the message, so the losing window already sees the new holder. Capturing again
    // with the same window sends nothing.
    const HWND before = std::exchange(ui.capture, m_hwnd);
    CWnd* old = FromHandle(before);
    if (old && old != this) old->SendMessage(WM_CAPTURECHANGED, 0, m_hwnd);
    return old;
}

CWnd* CWnd::GetCapture() { return FromHandle(Ui().capture); }

void ReleaseCapture() {
    // Cleared first, so a handler of WM_CAPTURECHANGED that calls ReleaseCapture again finds
    // nothing to release and does not recurse.
    const HWND before = std::exchange(Ui().capture, 0);
    if (CWnd* old = CWnd::FromHandle(before)) old->SendMessage(WM_CAPTURECHANGED, 0, 0);
}

HCURSOR SetCursor(HCURSOR cursor) {
    const HCURSOR before = std::exchange(Ui().cursor, cursor);
    if (CWindowHost* host = GetWindowHost(); host && before != cursor) host->ShowCursor(cursor);
    return before;
}

HCURSOR GetCursor() { return Ui().cursor; }

// ---- Scroll bars

int CWnd::SetScrollPos(int bar, int pos, bool) {
    ScrollBarState& b = Bar(bar);
    // The last position is the one where a full page still fits: range 0..99 with page 20 stops at
    // 80. Pages of 0 or 1 allow the maximum, and a page larger than the range leaves only the
    // minimum.
    const int top = std::max(b.min, b.max - std::max(b.page - 1, 0));
    const int before = b.pos;
    b.pos = std::clamp(pos, b.min, top);
    if (CWindowHost* host = GetWindowHost(); host && b.visible) host->ScrollBarChanged(*this, bar);
    return before;
}

int CWnd::GetScrollPos(int bar) const { return Bar(bar).pos; }

void CWnd::SetScrollRange(int bar, int minPos, int maxPos, bool redraw) {
    ScrollBarState& b = Bar(bar);
    b.min = std::min(minPos, maxPos);
    b.max = std::max(minPos, maxPos);
    // Setting the old position again clamps it to the new range and tells the host. SetScrollPage
    // relies on the same step.
    SetScrollPos(bar, b.pos, redraw);
}

void CWnd::GetScrollRange(int bar, int& minPos, int& maxPos) const {
    minPos = Bar(bar).min;
    maxPos = Bar(bar).max;
}

void CWnd::SetScrollPage(int bar, int page) {
    Bar(bar).page = std::max(0, page);
    SetScrollPos(bar, Bar(bar).pos);
}

ScrollBarState CWnd::GetScrollBarState(int bar) const { return Bar(bar); }

void CWnd::ShowScrollBar(int bar, bool show) {
    for (int b : {SB_HORZ, SB_VERT}) {
        if (bar != SB_BOTH && bar != b) continue;
        Bar(b).visible = show;
        // Sent when hiding as well, while SetScrollPos tells the host only about visible bars.
        if (CWindowHost* host = GetWindowHost()) host->ScrollBarChanged(*this, b);
    }
}

// Only posts the request, with the code in the low half and the present position in the high half.
// Moving the bar is up to the scroll handler.
bool CWnd::Scroll(int bar, unsigned code) {
    if (!CanTakeInput() || (bar != SB_HORZ && bar != SB_VERT) || !Bar(bar).visible) return false;
    const std::uint64_t w = code | (static_cast<std::uint64_t>(static_cast<std::uint16_t>(Bar(bar).pos)) << 16);
    return PostMessage(bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL, w, 0);
}

// ---- Menu, tool bars and commands

bool CWnd::RouteCmdMsg(int id, CCmdUI* ui) {
    // With a `ui` this asks for the command's state; with null it runs the command. The window
    // itself comes first, then its parents, and from a top-level window the search goes on to its
    // owner.
    if (OnCmdMsg(id, ui)) return true;
    CWnd* next = m_parent ? m_parent : GetOwner();
    return next && next->RouteCmdMsg(id, ui);
}

CCmdUI CWnd::QueryCmdUI(int id) {
    CCmdUI ui(id);
    // An update handler that does not say leaves the command enabled.
    if (RouteCmdMsg(id, &ui) && !ui.WasEnableSet()) ui.Enable(true);
    return ui;
}

// Asks for the state anew on every run, then walks the chain a second time to carry the command
// out.
bool CWnd::ExecuteCommand(int id) {
    if (!QueryCmdUI(id).IsEnabled()) return false;
    return RouteCmdMsg(id, nullptr);
}

void IdleUpdateWindows() {
    std::vector<HWND> tops;
    for (const auto& [hwnd, w] : Ui().windows)
        if (!w->GetParent() && w->IsWindowVisible()) tops.push_back(hwnd);
    // Map order is arbitrary, so sorting by handle gives the order of creation. Working from
    // handles also lets one window's update destroy another, which is then skipped.
    std::sort(tops.begin(), tops.end());
    for (HWND h : tops)
        if (CWnd* w = CWnd::FromHandle(h)) w->OnIdleUpdateCmdUI();
}

std::int64_t CWnd::OnMessage(unsigned, std::uint64_t, std::int64_t) { return 0; }

// Setting an id that is already running replaces it and starts its period afresh. A period of 0
// becomes 10 ms.
bool CWnd::SetTimer(unsigned id, unsigned periodMs) {
    if (!IsWindow()) return false;
    periodMs = std::max(periodMs, kMinTimerMs);
    UiThread& ui = Ui();
    std::erase_if(ui.timers, [&](const Timer& t) { return t.hwnd == m_hwnd && t.id == id; });
    ui.timers.push_back(Timer{m_hwnd, id, periodMs, GetTickCount() + periodMs});
    return true;
}

// True if such a timer was running. One killed while FireDueTimers works through its list is not
// fired in that round.
bool CWnd::KillTimer(unsigned id) {
    return std::erase_if(Ui().timers, [&](const Timer& t) { return t.hwnd == m_hwnd && t.id == id; }) > 0;
}

// ---- User actions

bool CWnd::Click(int id) {
    auto* b = dynamic_cast<CButton*>(GetDlgItem(id));
    if (!b || !b->CanTakeInput()) return false;
    switch (b->GetKind()) {
    // Any state other than checked, an undetermined one included, becomes checked.
    case CtlKind::CheckBox: b->SetCheck(b->GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED); break;
    case CtlKind::RadioButton: {
        // The group runs from the last group start at or before the button to the next start.
        auto at = std::find(m_childList.begin(), m_childList.end(), b);
        auto first = at;
        while (first != m_childList.begin() && !((*first)->m_style & CS_GROUP)) --first;
        // Other controls inside the group are passed over without ending it. With A (group start),
        // B, C (group start), D, clicking B clears A and leaves C and D alone.
        for (auto it = first; it != m_childList.end(); ++it) {
            if (it != first && ((*it)->m_style & CS_GROUP)) break;
            if (auto* r = dynamic_cast<CButton*>(*it); r && r->GetKind() == CtlKind::RadioButton)
                r->SetCheck(r == b ? BST_CHECKED : BST_UNCHECKED);
        }
        break;
    }
    case CtlKind::GroupBox: return false;
    default: break;
    }
    // The check state and focus are set before the command goes out, so the handler reads the new
    // state and may move the focus on.
    b->SetFocus();
    SendMessage(WM_COMMAND, MakeCommand(id, BN_CLICKED), 0);
    return true;
}

bool CWnd::Type(int id, const std::string& text) {
    CWnd* c = GetDlgItem(id);
    if (!c || !c->CanTakeInput()) return false;
    // Only edits that are not read-only and combo boxes with the drop-down style accept typing;
    // anything else is refused before the focus moves.
    if (auto* e = dynamic_cast<CEdit*>(c)) {
        if (e->IsReadOnly()) return false;
    } else if (!dynamic_cast<CComboBox*>(c) || !(c->m_style & CS_DROPDOWN)) {
        return false;
    }
    c->SetFocus();
    auto* edit = dynamic_cast<CEdit*>(c);
    // Must come before the text changes, as it is the text from before the typing that undo needs.
    if (edit) edit->KeepForUndo();
    c->SetWindowText(edit ? edit->Typed(text) : text);
    if (edit) SendMessage(WM_COMMAND, MakeCommand(id, EN_UPDATE), 0);
    SendMessage(WM_COMMAND, MakeCommand(id, EN_CHANGE), 0);
    return true;
}

bool CWnd::SelectItem(int id, int index) {
    auto* l = dynamic_cast<CListBox*>(GetDlgItem(id));
    if (!l || !l->CanTakeInput() || index < 0 || index >= l->GetCount()) return false;
    l->SetFocus();
    if (l->IsExtended()) {
        // Index -1 addresses every item, so the old selection is cleared before the one item is
        // selected.
        l->SetSel(-1, false);
        l->SetSel(index, true);
    } else {
        l->SetCurSel(index);
    }
    SendMessage(WM_COMMAND, MakeCommand(id, LBN_SELCHANGE), 0);
    return true;
}

bool CWnd::FocusItem(int id) {
    auto* l = dynamic_cast<CListBox*>(GetDlgItem(id));
    if (!l || !l->CanTakeInput()) return false;
    l->SetFocus();
    // A combo box also passes the CListBox cast above, so the kind is checked again to send the
    // right code.
    const bool combo = dynamic_cast<CComboBox*>(l) != nullptr;
    SendMessage(WM_COMMAND, MakeCommand(id, combo ? CBN_SETFOCUS : LBN_SETFOCUS), 0);
    return true;
}

bool CWnd::Spin(int id, int delta) {
    auto* s = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(id));
    if (!s || !s->CanTakeInput()) return false;
    NMUPDOWN nm;
    nm.hdr = {s->GetSafeHwnd(), id, UDN_DELTAPOS};
    nm.iPos = s->GetPos();
    nm.iDelta = delta;
    // The parent is asked before the position changes. A non-zero answer refuses the step, yet the
    // action still counts as delivered. The handler may also change iDelta, which is read back
    // below. Passing a pointer to a local works because SendMessage returns only after the handler
    // has finished.
    if (SendMessage(WM_NOTIFY, static_cast<std::uint64_t>(id), reinterpret_cast<std::int64_t>(&nm)) != 0) return true;
    s->SetPos(s->GetPos() + nm.iDelta);
    const auto handle = static_cast<std::int64_t>(s->GetSafeHwnd());
    SendMessage(WM_VSCROLL, (static_cast<std::uint64_t>(s->GetPos() & 0xFFFF) << 16) | SB_THUMBPOSITION, handle);
    SendMessage(WM_VSCROLL, SB_ENDSCROLL, handle);
    return true;
}

bool CWnd::LeaveField(int id) {
    auto* e = dynamic_cast<CEdit*>(GetDlgItem(id));
    if (!e || !e->CanTakeInput()) return false;
    // Only the notification is sent; the recorded focus stays where it is.
    SendMessage(WM_COMMAND, MakeCommand(id, EN_KILLFOCUS), static_cast<std::int64_t>(e->GetSafeHwnd()));
    return true;
}

bool CWnd::PressKey(unsigned vk) {
    if (!CanTakeInput()) return false;
    // Handled at once, bypassing the message filter and PreTranslateMessage. KeyAction posts the
    // key instead, so it passes through both.
    SendMessage(WM_KEYDOWN, vk, 0);
    return true;
}

bool CWnd::MouseAction(unsigned msg, CPoint client, unsigned flags) {
    if (!IsWindow()) return false;
    CWnd* capture = GetCapture();
    if (capture && capture != this) {
        // Another window holds the capture, so the point goes through screen coordinates into that
        // window's own. From a child at (10, 10) to its capturing parent, (5, 5) becomes (15, 15).
        // The input check below is not applied to the capturing window.
        ClientToScreen(client);
        capture->ScreenToClient(client);
        return capture->PostMessage(msg, flags, PackPoint(client));
    }
    if (!CanTakeInput()) return false;
    const CRect c = GetClientRect();
    const bool inside = client.x >= c.left && client.x < c.right && client.y >= c.top && client.y < c.bottom;
    // Points outside count only for the window holding the capture, so a drag can go on past its
    // edge. The right and bottom edges are already outside.
    if (!inside && capture != this) return false;
    return PostMessage(msg, flags, PackPoint(client));
}

bool CWnd::KeyAction(unsigned vk, unsigned modifiers) {
    if (!CanTakeInput()) return false;
    return PostMessage(WM_KEYDOWN, vk, modifiers);
}

bool CWnd::PressCloseBox() {
    if (!CanTakeInput()) return false;
    SendMessage(WM_CLOSE, 0, 0);
    return true;
}

// ---- Loops

// One message, or else the due timers; false when there was nothing to do.
static bool PumpOne() {
    UiThread& ui = Ui();
    if (!ui.queue.empty()) {
        // Copied and removed before any handler runs, because a handler may post more or start a
        // modal loop that pumps this same queue.
        const Posted m = ui.queue.front();
        ui.queue.pop_front();
        if (ui.filter) {
            // A copy: the filter may replace itself.
            const MessageFilter filter = ui.filter;
            // A filter that returns true consumes the message; it then reaches neither
            // PreTranslateMessage nor the window.
            if (filter(MSG{m.hwnd, m.msg, m.wParam, m.lParam})) return true;
        }
        CWnd* w = CWnd::FromHandle(m.hwnd);
        if (!w) return true;
        // The window and those around it may take the message first.
        MSG msg{m.hwnd, m.msg, m.wParam, m.lParam};
        for (CWnd* p = w; p; p = p->GetParent())
            if (p->PreTranslateMessage(msg)) return true;
        // Looked up again because one of the PreTranslateMessage calls may have destroyed the
        // window.
        if (CWnd* again = CWnd::FromHandle(m.hwnd)) again->WindowProc(msg.message, msg.wParam, msg.lParam);
        return true;
    }
    // Timers are looked at only when the queue is empty, so posted messages always go ahead of
    // them.
    return FireDueTimers();
}

bool PumpMessages() {
    bool any = false;
    while (PumpOne()) any = true;
    return any;
}

size_t PendingMessageCount() { return Ui().queue.size(); }

int CWnd::RunModalLoop() {
    // An end already set is deliberately not cleared here: a window that ended itself during its
    // initialisation then skips the loop and returns its result. The mark is cleared on the way
    // out instead.
    m_inModal = true;
    const HWND self = m_hwnd;
    Ui().modalLoops.push_back(self);
    bool closed = false;
    // One message at a time: a message that ends the loop leaves the ones after it waiting.
    while (!m_modalEnded && IsWindow()) {
        if (PumpOne()) continue;
        std::int64_t due = 0;
        const bool timer = NextTimerDue(due);
        // With a window system the user may still do something; headless only a timer can.
        if (CWindowHost* host = Ui().host) {
            // Waits no longer than until the next timer, and not below 0 when that is overdue. The
            // -1 means that no timer sets a limit.
            host->WaitForInput(timer ? static_cast<int>(std::max<std::int64_t>(0, due - GetTickCount())) : -1);
            continue;
        }
        if (timer) {
            WaitUntilTick(due);
            continue;
        }
        // With no host, message or timer left, nothing could ever end the loop. The window is
        // asked to close once; if it is still open when things fall idle again, the loop is ended
        // with IDCANCEL.
        if (!closed) {
            closed = true;
            SendMessage(WM_CLOSE, 0, 0);
            continue;
        }
        EndModalLoop(IDCANCEL);
    }
    m_inModal = false;
    std::vector<HWND>& loops = Ui().modalLoops;
    // Removes the innermost entry of this window, since it may be listed more than once. The last
    // match is found from the back, and next(at).base() is the forward iterator to that same
    // element.
    if (auto at = std::find(loops.rbegin(), loops.rend(), self); at != loops.rend()) loops.erase(std::next(at).base());
    const bool ended = m_modalEnded;
    m_modalEnded = false;
    // A window destroyed without EndModalLoop gives -1.
    return ended ? m_modalResult : -1;
}

std::vector<CWnd*> CWnd::GetModalLoops() {
    std::vector<CWnd*> out;
    for (HWND h : Ui().modalLoops)
        if (CWnd* w = FromHandle(h)) out.push_back(w);
    return out;
}

// Counts loops still on the stack, including any whose window has gone but which have not yet
// returned; GetModalLoops leaves those out.
size_t CWnd::ModalLoopDepth() { return Ui().modalLoops.size(); }

// Closes from the innermost loop outwards, over a copy, since close handlers may change the list.
// The first window that refuses stops the walk and the outer ones stay open. On true the loops are
// marked to end, but each returns only once control gets back to it.
bool CWnd::EndModalLoops() {
    const std::vector<HWND> loops = Ui().modalLoops;
    for (auto it = loops.rbegin(); it != loops.rend(); ++it) {
        CWnd* w = FromHandle(*it);
        if (!w || w->m_modalEnded) continue;
        w->SendMessage(WM_CLOSE, 0, 0);
        // Its close may have destroyed it, which ends its loop too.
        w = FromHandle(*it);
        if (w && w->m_inModal && !w->m_modalEnded) return false;
    }
    return true;
}

// Only sets the mark; the handler that calls it runs to its end, and the loop stops before the
// next message. If called twice, the later result counts.
void CWnd::EndModalLoop(int result) {
    m_modalEnded = true;
    m_modalResult = result;
}

void CWnd::RunModalScript() {
    UiThread& ui = Ui();
    if (ui.scripts.empty() || !IsWindow() || m_modalEnded) return;
    // Taken off the queue before it runs, because the script may open another modal window that
    // needs the next one. A window that has already ended uses up no script.
    std::function<void(CWnd&)> script = std::move(ui.scripts.front());
    ui.scripts.pop_front();
    script(*this);
}

// Returns the former host so that the caller can put it back. The pointer is only borrowed, so the
// host must stay alive while it is set.
CWindowHost* SetWindowHost(CWindowHost* host) { return std::exchange(Ui().host, host); }

CWindowHost* GetWindowHost() { return Ui().host; }

void PushModalScript(std::function<void(CWnd&)> script) { Ui().scripts.push_back(std::move(script)); }

void ClearModalScripts() { Ui().scripts.clear(); }

void ShowHelp(unsigned context) {
    // Recorded whether or not there is a host; TakeHelpRequests hands the list over and empties
    // it.
    Ui().help.push_back(context);
    if (CWindowHost* host = Ui().host) host->ShowHelp(context);
}

MessageFilter SetMessageFilter(MessageFilter filter) { return std::exchange(Ui().filter, std::move(filter)); }

std::vector<unsigned> TakeHelpRequests() { return std::exchange(Ui().help, {}); }

void SetClipboardText(const std::string& text) { Ui().clipboard = text; }

std::string GetClipboardText() { return Ui().clipboard; }

// ---- Frame window

bool CFrameWnd::Create(const std::string& title, CWnd* parent, const Rect& rect) {
    // Made as a popup, so `parent` becomes the owner and not the parent. The first WM_SIZE arrives
    // while the frame is still hidden, and the host is told last, once the frame has its final
    // place.
    CreateWindowObject(parent, 0, title, rect, DS_CAPTION | DS_SYSMENU, true);
    SendFirstSize();
    ShowWindow(true);
    PlaceAsShown();
    if (CWindowHost* host = GetWindowHost()) host->WindowMade(*this);
    return true;
}

}  // namespace vx
