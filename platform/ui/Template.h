#pragma once
// Dialog templates as data: one static table per dialog, giving its size in dialog units, its
// caption and styles, and its controls with their ids, kinds, texts and rectangles. The dialog
// objects of platform/ui build their controls from a template; a windowed binding lays out the
// same table on the screen. Templates own nothing and are never changed at run time.
#include <span>
#include <string>
#include <vector>

namespace vx {

// The id of labels and frames nobody addresses; the only id a template may repeat.
constexpr int IDC_STATIC = -1;

enum class CtlKind {
    PushButton,
    CheckBox,
    RadioButton,
    GroupBox,
    Static,
    Icon,
    Edit,
    ListBox,
    ComboBox,
    UpDown,
    Progress,
    Bitmap,  // a static that shows a bitmap resource: its textId is the bitmap's id
};

// Control styles (combinable).
enum : unsigned {
    CS_DEFAULT = 1u << 0,      // the default push button (Enter presses it)
    CS_READONLY = 1u << 1,     // edit: the user cannot type
    CS_MULTILINE = 1u << 2,    // edit: several lines
    CS_SORTED = 1u << 3,       // list or combo: items kept in text order
    CS_EXTENDEDSEL = 1u << 4,  // list: several items selectable
    CS_RIGHT = 1u << 5,        // text right-aligned
    CS_GROUP = 1u << 6,        // starts a group (radio buttons up to the next group start)
    CS_TABSTOP = 1u << 7,      // the Tab key stops on it
    CS_ALTERNATE = 1u << 8,    // shown one at a time with the controls it overlaps
    CS_HIDDEN = 1u << 9,       // not visible at creation
    CS_DISABLED = 1u << 10,    // disabled at creation
    CS_BORDER = 1u << 11,
    CS_DROPDOWN = 1u << 12,   // combo: an edit field above the list (else a drop-down list)
    CS_BITMAP = 1u << 13,     // push button: shows the bitmap resource its textId names
    CS_UPPERCASE = 1u << 14,  // edit: typed letters become capitals
    CS_MONOSPACE = 1u << 15,  // edit: a fixed-pitch font, so that columns of a listing line up
    CS_HSCROLL = 1u << 16,    // multi-line edit: a horizontal scroll bar; lines are not wrapped
};

// Dialog styles (combinable).
enum : unsigned {
    DS_MODALFRAME = 1u << 0,
    DS_SYSMENU = 1u << 1,  // a close box
    DS_RESIZABLE = 1u << 2,
    DS_CHILD = 1u << 3,    // a page or a pane inside another window
    DS_VISIBLE = 1u << 4,  // shown as soon as it is created
    DS_CAPTION = 1u << 5,
};

// A rectangle in dialog units: left, top, width, height.
struct DlgRect {
    int x = 0, y = 0, cx = 0, cy = 0;
};

struct DlgControl {
    int id;
    CtlKind kind;
    const char* text;  // used when textId is 0
    int textId;        // string-table number of the text, 0 for none
    DlgRect rect;
    unsigned style;
};

struct DlgTemplate {
    int id;
    int cx, cy;           // size in dialog units
    const char* caption;  // used when captionId is 0
    int captionId;
    unsigned style;
    std::span<const DlgControl> controls;
    int menuId = 0;  // the menu bar's resource; 0 for none

    const DlgControl* Find(int controlId) const;
};

// The caption or control text a template gives, a string number looked up in the string table.
std::string TemplateText(const char* text, int textId);
// Whether a control's textId names a bitmap resource rather than a string.
inline bool ShowsBitmap(const DlgControl& c) {
    return c.kind == CtlKind::Bitmap || (c.kind == CtlKind::PushButton && (c.style & CS_BITMAP));
}

// The faults of one template, one line each ("template 107: ..."); empty when it is sound:
// repeated ids, controls outside the dialog, controls overlapping other than a group box around
// its contents, an up-down beside its buddy, or controls marked as alternates.
std::vector<std::string> LintTemplate(const DlgTemplate& tpl);

// Templates of the platform layer: the progress dialog (107), and every one of them for the lint.
const DlgTemplate& ProgressDlgTemplate();
std::span<const DlgTemplate* const> PlatformTemplates();

}  // namespace vx
