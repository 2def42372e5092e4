#include "platform/wx/WxPlace.h"

#include <wx/display.h>
#include <wx/toplevel.h>

namespace vx::wx {

Rect WorkAreaOf(const wxWindow* window) {
    const int index = window ? wxDisplay::GetFromWindow(window) : wxNOT_FOUND;
    const wxRect area = wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
    return Rect{area.x, area.y, area.width, area.height};
}

Rect PlaceOnScreen(CWnd& wnd, wxTopLevelWindow& top, wxTopLevelWindow* around, const Rect* place) {
    if (around == &top || (around && !around->IsShown())) around = nullptr;
    const wxRect own = around ? around->GetScreenRect() : wxRect();
    const Rect ownerRect{own.x, own.y, own.width, own.height};
    const wxSize size = top.GetSize();
    const Rect window{place ? place->x : 0, place ? place->y : 0, size.x, size.y};
    const Rect at = PlaceOnWorkArea(window, around ? &ownerRect : nullptr, WorkAreaOf(around ? around : &top),
                                    place != nullptr, top.HasFlag(wxRESIZE_BORDER));
    top.SetSize(at.x, at.y, at.cx, at.cy);
    const Rect obj = wnd.GetWindowRect();
    wnd.MoveWindow(Rect{at.x, at.y, obj.cx, obj.cy});
    return at;
}

}  // namespace vx::wx
