#pragma once
// The wxWidgets binding of the headless window layer: every dialog, sheet page, property sheet
// and frame window of platform/ui shows as a real window, driven by the same objects. The objects
// keep the state: a wx event becomes the user's action on the object (Click, Type, SelectItem,
// Spin, a tab, the close box), and after every event and every pump the widgets are brought up to
// the objects' state. The binding lays out each template at its own positions, in dialog units of
// the dialog's own font, and makes room for the controls' natural heights with the height rule
// (platform/ui/HeightRule.h); a text wider than its control is shortened with an ellipsis and shown
// whole in a tooltip.
//
// A dialog whose template names a menu shows as a wxFrame with a wxMenuBar and its tool bars as
// wxToolBars at the top of its client; it paints its picture (CWnd::GetDC) through the window's
// own Cairo context, and takes the mouse, the capture, cursors, sizes, moves, activation, its
// scroll bars and context menus from wx.
//
// One CWxHost per program (made after wxWidgets is initialised, on the user-interface thread). It
// owns one view per top-level window; a view never outlives its object's window. Nothing here is
// linked by the class library or by vexa-batch.
#include <memory>
#include <string>
#include <vector>

#include <wx/timer.h>

#include "platform/MessageBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/HeightRule.h"
#include "platform/ui/Print.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowHost.h"
#include "platform/wx/WxScript.h"

class wxWindow;
class wxTopLevelWindow;

namespace vx::wx {

class CWxView;
class CWxShellView;

// How one control shows on the screen, for the geometry check and the tests.
struct ShownControl {
    HWND hwnd = 0;  // the object
    int id = 0;     // its control id
    CtlKind kind = CtlKind::Static;
    unsigned style = 0;
    wxWindow* widget = nullptr;
    Rect rect;         // the widget's rectangle in its container's client area, pixels
    int natural = 0;   // its natural height (0: none asked)
    std::string text;  // the whole text the object holds
    bool visible = false;
};

// The bars of a window that has its own frame, for the geometry check: the menu bar's titles and
// the object's, and each tool bar's rectangle in the client with its best size (its buttons lie
// from its left edge to its best width).
struct ShownBars {
    bool framed = false;
    std::vector<std::string> menuTitles, objectTitles;
    std::vector<Rect> toolBars;
    std::vector<int> bestHeights, bestWidths;
};

class CWxHost final : public CWindowHost {
public:
    // Installs itself as the thread's window host and message sink.
    CWxHost();
    ~CWxHost() override;
    CWxHost(const CWxHost&) = delete;
    CWxHost& operator=(const CWxHost&) = delete;

    // ---- The headless layer's seam
    void WindowMade(CWnd& wnd) override;
    void WindowDestroyed(CWnd& wnd) override;
    void WaitForInput(int timeoutMs) override;
    void SetWaitCursor(bool busy) override;
    // "Help topic %i is not available.": the help file lies outside the system.
    void ShowHelp(unsigned context) override;
    void Repaint(CWnd& wnd) override;
    void BringToFront(CWnd& wnd) override;
    void ShowCursor(int cursor) override;
    void ScrollBarChanged(CWnd& wnd, int bar) override;
    // A context menu of a window that has its own frame, as a wx pop-up; -1 for other windows.
    int TrackPopupMenu(CWnd& owner, const MenuItem& popup, int x, int y) override;

    // ---- Views
    // Brings every widget up to its object's state (after an event, a pump, a tick).
    void SyncAll();
    // The top-level window showing a window object (or the one above it); null when none.
    wxTopLevelWindow* TopOf(const CWnd& wnd) const;
    // The widget showing a control (an up-down and its buddy edit share one); null when none.
    wxWindow* WidgetOf(const CWnd& ctl) const;
    // The controls shown inside a dialog, a page or a sheet's own buttons, in template order.
    std::vector<ShownControl> Shown(const CWnd& container) const;
    // The client size of the container's panel (a dialog's, or a page's inside its notebook).
    Rect ContainerRect(const CWnd& container) const;
    ShownBars Bars(const CWnd& wnd) const;
    // The client window of a window that has its own frame (where it paints and takes the
    // mouse); null for other windows.
    wxWindow* ClientOf(const CWnd& wnd) const;

    // The message sink's boxes as modal wx message dialogs.
    static int ShowBox(const std::string& text, const std::string& caption, unsigned style);
    // The platform's file, print and print set-up dialogs as wx dialogs. Printing makes PDF
    // files: the print dialog asks for the file.
    static bool ShowFileDialog(const FileDialogRequest& request, std::string& path);
    static bool ShowPrintDialog(PrintRequest& request);
    static bool ShowPrintSetup(PageSetup& setup);

private:
    CWxView* ViewOf(const CWnd& wnd) const;
    // The test seam's next step, when it is due and the program idle (platform/wx/WxScript.h).
    void RunScriptStep();
    // The seam's answers stand in for the dialogs while a script runs.
    int Box(const std::string& text, const std::string& caption, unsigned style);
    bool FileDialog(const FileDialogRequest& request, std::string& path);
    bool PrintDialog(PrintRequest& request);
    CWxShellView* ShellOf(const CWnd& wnd) const;
    std::vector<std::unique_ptr<CWxView>> m_views;
    // The application shell's main frames and previews (platform/wx/WxShell.h).
    std::vector<std::unique_ptr<CWxShellView>> m_shells;
    CWindowHost* m_previousHost = nullptr;
    MessageBoxHandler m_previousBox;
    BeepHandler m_previousBeep;
    FileDialogHandler m_previousFiles;
    PrintDialogHandler m_previousPrint;
    PrintSetupHandler m_previousSetup;
    // Drains the posted messages and fires the layer's timers while the program's own loop runs.
    wxTimer m_pump;
    bool m_syncing = false;
    int m_waiting = 0;  // depth of WaitForInput: a modal loop runs
    int m_dialogs = 0;  // depth of the binding's own modal dialogs (boxes, files, printing)
    CWxScript m_script;
    wxTimer m_scriptTimer;
    bool m_menusShown = false;
};

}  // namespace vx::wx
