#pragma once
// The checks a reviewer makes on a dialog, a sheet page or a sheet's button row as the binding
// shows it, in pixels and from the widgets themselves: no two visible controls overlap (a group
// box and what lies inside it, and two alternates, may), none lies outside its container, none is
// shorter than its natural height, and no text is cut unless its tooltip shows it whole; a window
// with its own frame shows its menu in the menu bar and its tool bars whole, above its controls. One
// fault a line, naming the container by its caption and the controls by id; empty when sound.
// A window's tool bar shows every one of its buttons, and controls lie over no button (over the
// bar's empty end they may: the model window's combos do).
//
// The screens every window must work on: a top-level window is no larger than the screen; the
// shell's main window shows every tool-bar button. A window the user can size is checked at each
// screen's size (the gallery sizes it so before CheckGeometry). Where a window opens, it lies whole
// on the work area of the screen it shows on (CheckPlace).
#include <string>
#include <vector>

#include "platform/wx/WxHost.h"

namespace vx::wx {

std::vector<std::string> CheckGeometry(const CWxHost& host, const CWnd& container);

struct ScreenSize {
    int cx, cy;
};
inline constexpr ScreenSize kCheckedScreens[] = {{1280, 1024}, {1024, 768}};
std::vector<std::string> CheckOnScreen(const CWxHost& host, const CWnd& top, ScreenSize screen);
std::vector<std::string> CheckPlace(const CWxHost& host, const CWnd& top);
// Whether the user can size the window that shows a window object.
bool CanBeSized(const CWxHost& host, const CWnd& top);

}  // namespace vx::wx
