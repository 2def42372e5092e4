#pragma once
// The seam between the headless window layer and a windowed binding. Headless there is no host
// and windows are objects only. A binding installs one host for the thread (it keeps ownership);
// the layer then tells it when a top-level window, a dialog or a sheet has been made and
// initialised and when a window goes, and lets it wait for the user when a modal loop has nothing
// to do. The host never changes the windows' state itself: it turns what the user does into the
// actions of platform/ui/Window.h (Click, Type, ...) and shows the state the objects keep.
namespace vx {

class CWnd;
struct MenuItem;

class CWindowHost {
public:
    virtual ~CWindowHost() = default;
    // A dialog, a sheet or a frame window has been made and initialised (shown or not).
    virtual void WindowMade(CWnd& wnd) = 0;
    // A window is about to lose its handle; its children follow.
    virtual void WindowDestroyed(CWnd& wnd) = 0;
    // A modal loop has no message and no due timer: wait up to timeoutMs (-1: as long as it
    // takes) for the user, and dispatch what he does.
    virtual void WaitForInput(int timeoutMs) = 0;
    // A long operation starts (true) or the last one ends (false): the wait cursor.
    virtual void SetWaitCursor(bool busy) = 0;
    // The help of a context number was asked for.
    virtual void ShowHelp(unsigned context) { (void)context; }
    // A window was marked for painting: the binding repaints what it shows of it (its paint
    // event calls CWnd::Paint) and ignores windows it does not show.
    virtual void Repaint(CWnd& wnd) { (void)wnd; }
    // A window was brought in front of the others (CWnd::BringWindowToTop): the binding raises it.
    virtual void BringToFront(CWnd& wnd) { (void)wnd; }
    // The thread's cursor changed (a standard IDC_ one or a cursor resource's id).
    virtual void ShowCursor(int cursor) { (void)cursor; }
    // A scroll bar's state or visibility changed (SB_HORZ or SB_VERT).
    virtual void ScrollBarChanged(CWnd& wnd, int bar) { (void)wnd, (void)bar; }
    // A context menu at a screen point: the command chosen, 0 when the user cancelled, -1 when
    // the binding leaves the choice to the headless handler (platform/ui/Menu.h).
    virtual int TrackPopupMenu(CWnd& owner, const MenuItem& popup, int x, int y) {
        (void)owner, (void)popup, (void)x, (void)y;
        return -1;
    }
};

// Installs the thread's host (null: headless again); the previous one.
CWindowHost* SetWindowHost(CWindowHost* host);
CWindowHost* GetWindowHost();

}  // namespace vx
