#pragma once
// The height rule of a windowed binding. A template gives every control a rectangle in dialog
// units, but the platform's controls may need more height than the template allows (a push button
// of 14 units that its theme draws 16 units tall). The binding keeps the template's positions and
// widths and lets this rule make room: each control gets the larger of its template height and
// its natural height, and everything wholly below a control that grew moves down by as much as it
// grew, so nothing that was apart in the template overlaps on the screen. Group boxes and tall
// controls stretch over the rows beside them, and the dialog grows by what its last row moved.
//
// A pure function of rectangles and natural heights: no window, no font. Applying it to its own
// result changes nothing.
#include <span>
#include <vector>

#include "platform/ui/Template.h"
#include "platform/ui/Window.h"

namespace vx {

// A dialog's client size and its controls' rectangles in pixels, in template order.
struct DialogLayout {
    int cx = 0, cy = 0;
    std::vector<Rect> controls;
    bool operator==(const DialogLayout& other) const;
};

// A combo box's template height includes its dropped list; on the dialog only its field shows,
// which is taken as at most this many units tall.
constexpr int kComboFieldUnits = 14;

// The template's rectangles in pixels, with one dialog unit unitX by unitY pixels (taken from the
// dialog's own font). Edges are rounded, not sizes, so that controls that touch keep touching.
// A combo box's rectangle is its field (kComboFieldUnits).
DialogLayout TemplateLayout(const DlgTemplate& tpl, double unitX, double unitY);

// The natural height of a control that stretches over what it surrounds (a group box).
constexpr int kFollowContents = -1;

// The layout with room for the natural heights: natural[i] (pixels, or kFollowContents) belongs
// to layout.controls[i]; missing entries ask for nothing.
DialogLayout ApplyHeightRule(const DialogLayout& layout, std::span<const int> natural);

}  // namespace vx
