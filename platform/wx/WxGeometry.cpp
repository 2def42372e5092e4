/*
 * Measures the widgets the host shows for a window object and returns one message for each rule
 * they break, leaving the layout as it is. CheckGeometry works inside a container, in the pixels
 * of its client area, while CheckOnScreen and CheckPlace look at the whole top-level window in
 * screen pixels. The host supplies the rectangles, natural heights and bar sizes, so the checks
 * mean something only after it has made and synced the view. An object the host has no window for
 * yields an empty list.
 */
#include "platform/wx/WxGeometry.h"

#include <algorithm>

#include <wx/control.h>
#include <wx/mdi.h>
#include <wx/toolbar.h>
#include <wx/tooltip.h>
#include <wx/window.h>

#include "platform/Format.h"
#include "platform/wx/WxPlace.h"

namespace vx::wx {

namespace {

// Right and bottom edges are exclusive: a control ending at x = 10 and one starting at x = 10
// touch but do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

bool Inside(const Rect& in, const Rect& out) {
    return in.x >= out.x && in.y >= out.y && in.Right() <= out.Right() && in.Bottom() <= out.Bottom();
}

// A group box excuses only what lies wholly inside it, so a control straddling its border still
// counts as overlapping. For alternates both controls must carry the style.
bool OverlapAllowed(const ShownControl& a, const ShownControl& b) {
    if (a.kind == CtlKind::GroupBox && Inside(b.rect, a.rect)) return true;
    if (b.kind == CtlKind::GroupBox && Inside(a.rect, b.rect)) return true;
    return (a.style & CS_ALTERNATE) && (b.style & CS_ALTERNATE);
}

// The text a label shows, with its own line breaks and those of its wrapping read as blanks.
wxString Flat(wxString s) {
    // The pair goes first: replacing "\n" alone in "a\r\nb" would leave the "\r" behind, and the
    // text would no longer equal its wrapped form.
    s.Replace("\r\n", " ");
    s.Replace("\n", " ");
    return s;
}

}  // namespace

std::vector<std::string> CheckGeometry(const CWxHost& host, const CWnd& container) {
    std::vector<std::string> faults;
    const std::string name = Format("\"%s\"", container.GetWindowText().c_str());
    const Rect box = host.ContainerRect(container);
    const std::vector<ShownControl> shown = host.Shown(container);
    for (size_t i = 0; i < shown.size(); ++i) {
        const ShownControl& c = shown[i];
        if (!c.visible) continue;
        if (!Inside(c.rect, box))
            faults.push_back(Format("%s: control %d lies outside its dialog", name.c_str(), c.id));
        // Kinds laid out by their template, such as list boxes, carry a natural height of 0 and so
        // pass here.
        if (c.rect.cy < c.natural)
            faults.push_back(Format("%s: control %d is %d px tall, shorter than its natural %d px", name.c_str(), c.id,
                                    c.rect.cy, c.natural));
        // Starting at i + 1 tests each pair once and never a control against itself.
        for (size_t j = i + 1; j < shown.size(); ++j)
            if (shown[j].visible && Overlap(c.rect, shown[j].rect) && !OverlapAllowed(c, shown[j]))
                faults.push_back(Format("%s: controls %d and %d overlap", name.c_str(), c.id, shown[j].id));
        auto* ctl = dynamic_cast<wxControl*>(c.widget);
        const bool label = c.kind == CtlKind::PushButton || c.kind == CtlKind::CheckBox ||
                           c.kind == CtlKind::RadioButton || c.kind == CtlKind::GroupBox || c.kind == CtlKind::Static;
        // A stand-alone up-down is a plain panel, not a wxControl, and edits and lists may scroll
        // their text, so only labels go on to the text check.
        if (!ctl || !label) continue;
        // Without this the best size could be one remembered from an earlier label.
        ctl->InvalidateBestSize();
        // Mnemonics are removed because the tooltip and GetLabelText come without them: "&Open" is
        // compared as "Open".
        const wxString whole = wxControl::RemoveMnemonics(wxString::FromUTF8(c.text.c_str()));
        if (whole.empty()) continue;  // a picture button: no text to cut
        const wxToolTip* tip = ctl->GetToolTip();
        const bool tipWhole = tip && tip->GetTip() == whole;
        // Catches a label that was ellipsized to fit: its widget is wide enough, but the text
        // differs from the object's. Line breaks added by wrapping do not count as a difference.
        const bool shortened = Flat(ctl->GetLabelText()) != Flat(whole);
        // Catches a label left whole but too large for its widget. Height matters only for a
        // static, the one kind that wraps.
        const bool cut =
            ctl->GetBestSize().x > c.rect.cx || (c.kind == CtlKind::Static && ctl->GetBestSize().y > c.rect.cy);
        if ((shortened || cut) && !tipWhole)
            faults.push_back(Format("%s: the text of control %d is cut without its tooltip", name.c_str(), c.id));
    }
    // A window with its own frame: the menu bar shows the object's pop-ups, and each tool bar
    // lies inside the client, at least as tall as it needs, with no control beneath it.
    const ShownBars bars = host.Bars(container);
    if (!bars.framed) return faults;
    if (bars.menuTitles != bars.objectTitles)
        faults.push_back(Format("%s: the menu bar does not show the window's menu", name.c_str()));
    // The three tool bar lists run in parallel and hold only the bars that are shown, so with the
    // first bar hidden, the second is reported as tool bar 1.
    for (size_t i = 0; i < bars.toolBars.size(); ++i) {
        const Rect& r = bars.toolBars[i];
        if (!Inside(r, box)) faults.push_back(Format("%s: tool bar %zu lies outside the window", name.c_str(), i + 1));
        if (r.cy < bars.bestHeights[i])
            faults.push_back(Format("%s: tool bar %zu is %d px tall, shorter than its natural %d px", name.c_str(),
                                    i + 1, r.cy, bars.bestHeights[i]));
        if (r.cx < bars.bestWidths[i])
            faults.push_back(Format("%s: tool bar %zu is %d px wide and shows only part of its %d px of buttons",
                                    name.c_str(), i + 1, r.cx, bars.bestWidths[i]));
        // Only the part with buttons counts: on a bar 800 px wide whose buttons need 300, a
        // control at x = 350 passes and one at x = 290 is reported.
        const Rect buttons{r.x, r.y, std::min(r.cx, bars.bestWidths[i]), r.cy};
        for (const ShownControl& c : shown)
            if (c.visible && Overlap(c.rect, buttons))
                faults.push_back(
                    Format("%s: control %d lies over the buttons of tool bar %zu", name.c_str(), c.id, i + 1));
    }
    return faults;
}

bool CanBeSized(const CWxHost& host, const CWnd& top) {
    const wxTopLevelWindow* w = host.TopOf(top);
    // The main window's frame counts as sizable whatever its flags say.
    return w && (w->HasFlag(wxRESIZE_BORDER) || dynamic_cast<const wxMDIParentFrame*>(w));
}

std::vector<std::string> CheckOnScreen(const CWxHost& host, const CWnd& top, ScreenSize screen) {
    std::vector<std::string> faults;
    const wxTopLevelWindow* w = host.TopOf(top);
    if (!w) return faults;
    const std::string name = Format("\"%s\" on a %d x %d screen", top.GetWindowText().c_str(), screen.cx, screen.cy);
    const wxRect r = w->GetScreenRect();
    // Only the size is compared, with the given numbers rather than the real display, so one
    // display can serve to check several screen sizes.
    if (r.width > screen.cx || r.height > screen.cy)
        faults.push_back(
            Format("%s: the window is %d x %d px, larger than the screen", name.c_str(), r.width, r.height));
    // The shell's main window: its tool bar shows every button.
    if (const auto* main = dynamic_cast<const wxMDIParentFrame*>(w))
        if (const wxToolBar* bar = main->GetToolBar(); bar && bar->IsShown() && bar->GetBestSize().x > bar->GetSize().x)
            faults.push_back(Format("%s: the tool bar is %d px wide and shows only part of its %d px of buttons",
                                    name.c_str(), bar->GetSize().x, bar->GetBestSize().x));
    return faults;
}

std::vector<std::string> CheckPlace(const CWxHost& host, const CWnd& top) {
    std::vector<std::string> faults;
    const wxTopLevelWindow* w = host.TopOf(top);
    // A window gets its place when it is first shown, so a hidden one has none to judge yet.
    if (!w || !w->IsShown()) return faults;
    const wxRect r = w->GetScreenRect();
    const Rect area = WorkAreaOf(w);
    // Contains asks for the whole rectangle; one pixel over the edge is enough for a message.
    if (!wxRect(area.x, area.y, area.cx, area.cy).Contains(r))
        faults.push_back(Format("\"%s\": the window opens at (%d, %d), %d x %d px, partly off the %d x %d work area of "
                                "its screen",
                                top.GetWindowText().c_str(), r.x, r.y, r.width, r.height, area.cx, area.cy));
    return faults;
}

}  // namespace vx::wx
