#pragma once
// The windows of the application shell on the screen (platform/ui/App.h): a program's main frame
// as a wxMDIParentFrame with its wxMenuBar, wxToolBar and wxStatusBar, each document frame as a
// wxMDIChildFrame whose view paints with the drawing device on the window's own Cairo context,
// and the print preview as a frame that shows the page images. As everywhere in the binding the
// objects keep the state: a menu choice, a tool click, a key, a mouse button or a close box
// becomes the object's user action, and Sync shows what the objects hold.
//
// Test seam: under VEXA_GUI_SCRIPT (platform/wx/WxScript.h) a preview prints its page count on
// stdout as it opens ("preview: 9 pages").
#include <functional>
#include <memory>

#include "platform/ui/Window.h"

class wxWindow;
class wxTopLevelWindow;

namespace vx::wx {

// Brings every widget up to its object's state (the host's SyncAll): every event ends with it.
using SyncFn = std::function<void()>;

class CWxShellView {
public:
    virtual ~CWxShellView() = default;
    virtual HWND Hwnd() const = 0;
    virtual wxTopLevelWindow* Top() const = 0;
    // Whether a window of this view is the one of the handle (a child frame, a view).
    virtual bool Holds(HWND hwnd) const = 0;
    virtual void Sync() = 0;
    virtual void Forget(HWND hwnd) = 0;
};

// The view of a shell window (a main frame or a preview); null for any other window.
std::unique_ptr<CWxShellView> MakeShellView(SyncFn sync, CWnd& wnd, wxWindow* ownerTop);

}  // namespace vx::wx
