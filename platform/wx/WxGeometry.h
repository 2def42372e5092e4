#pragma once
// The checks a reviewer makes on a dialog, a sheet page or a sheet's button row as the binding
// shows it, in pixels and from the widgets themselves: no two visible controls overlap (a group
// box and what lies inside it, and two alternates, may), none lies outside its container, none is
// shorter than its natural height, and no text is cut unless its tooltip shows it whole; a window
// with its own frame shows its menu in the menu bar and its tool bars whole, above its controls. One
// fault a line, naming the container by its caption and the controls by id; empty when sound.
#include <string>
#include <vector>

#include "platform/wx/WxHost.h"

namespace vx::wx {

std::vector<std::string> CheckGeometry(const CWxHost& host, const CWnd& container);

}  // namespace vx::wx
