#pragma once
// Where the binding puts a top-level window as it is first shown: by the layer's rule
// (PlaceOnWorkArea of platform/ui/Window.h), on the real work area of the screen its owner shows
// on. Depends on the layer and wx only, so that the host, the shell and the checks all use it.
#include "platform/ui/Window.h"

class wxTopLevelWindow;
class wxWindow;

namespace vx::wx {

// The work area (the screen less its panels) of the screen a window shows on; of the first
// screen when the window is null or on none.
Rect WorkAreaOf(const wxWindow* window);
// Places `top`, which shows the window object `wnd`: at `place` when its code placed it there,
// else centred on `around` (the window that shows its owner; null or not shown: the work area of
// the screen `top` shows on);
// one the user may size is shrunk to the work area when it is larger. The object learns where it
// went (its size stays its own); the rectangle given to the window is returned.
Rect PlaceOnScreen(CWnd& wnd, wxTopLevelWindow& top, wxTopLevelWindow* around, const Rect* place);

}  // namespace vx::wx
