#pragma once
// The dialog templates the window-layer tests drive, in one place so that the dialog gallery
// shows them too: a form of every control kind (200), number fields (210), a self-closing
// messages dialog (138) and two sheet pages (220, 221). The lint fixture of faults stays with its
// test: it is no dialog.
#include "platform/MessageBox.h"  // IDOK, IDCANCEL
#include "platform/ui/Template.h"

namespace vx::uitest {

inline constexpr DlgControl kFormControls[] = {
    {IDOK, CtlKind::PushButton, "OK", 0, {10, 150, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {70, 150, 50, 14}, CS_TABSTOP},
    {1003, CtlKind::Edit, "", 0, {150, 10, 40, 12}, CS_TABSTOP | CS_RIGHT},
    {1004, CtlKind::UpDown, "", 0, {188, 10, 10, 12}, 0},
    {1010, CtlKind::GroupBox, "Kind", 0, {10, 30, 100, 50}, 0},
    {1011, CtlKind::RadioButton, "A", 0, {15, 40, 40, 10}, CS_GROUP | CS_TABSTOP},
    {1012, CtlKind::RadioButton, "B", 0, {15, 52, 40, 10}, 0},
    {1013, CtlKind::RadioButton, "C", 0, {15, 64, 40, 10}, 0},
    {1020, CtlKind::CheckBox, "Whole", 0, {120, 40, 60, 10}, CS_GROUP | CS_TABSTOP},
    {1021, CtlKind::RadioButton, "X", 0, {120, 55, 30, 10}, CS_GROUP},
    {1022, CtlKind::RadioButton, "Y", 0, {150, 55, 30, 10}, 0},
    {1030, CtlKind::ListBox, "", 0, {10, 90, 80, 50}, CS_SORTED | CS_TABSTOP},
    {1031, CtlKind::ListBox, "", 0, {100, 90, 80, 50}, CS_EXTENDEDSEL | CS_TABSTOP},
    {1040, CtlKind::ComboBox, "", 0, {190, 90, 60, 50}, CS_TABSTOP},
    {1041, CtlKind::ComboBox, "", 0, {260, 90, 40, 50}, CS_DROPDOWN | CS_TABSTOP},
    {1050, CtlKind::Edit, "", 0, {200, 30, 60, 40}, CS_MULTILINE | CS_READONLY},
    {1060, CtlKind::Progress, "", 0, {130, 150, 60, 9}, 0},
    {1070, CtlKind::Static, "Label", 0, {260, 10, 40, 10}, 0},
};
inline constexpr DlgTemplate kForm = {
    200, 310, 170, "Controls", 0, DS_MODALFRAME | DS_SYSMENU | DS_CAPTION | DS_VISIBLE, kFormControls};

inline constexpr DlgControl kFieldControls[] = {
    {IDOK, CtlKind::PushButton, "OK", 0, {10, 60, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {70, 60, 50, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Length [m]:", 0, {10, 10, 50, 10}, 0},
    {1001, CtlKind::Edit, "", 0, {70, 8, 60, 12}, CS_TABSTOP | CS_RIGHT},
    {IDC_STATIC, CtlKind::Static, "Count:", 0, {10, 26, 50, 10}, 0},
    {1002, CtlKind::Edit, "", 0, {70, 24, 60, 12}, CS_TABSTOP | CS_RIGHT},
    {1003, CtlKind::Edit, "", 0, {70, 40, 60, 12}, CS_TABSTOP},
};
inline constexpr DlgTemplate kFields = {210,           140, 80, "Fields", 0, DS_MODALFRAME | DS_SYSMENU | DS_CAPTION,
                                        kFieldControls};

// A dialog that closes itself as by OK after its fifth second unless "Stop timer!" is pressed,
// counting the seconds left down in a static text.
inline constexpr DlgControl kCountdownControls[] = {
    {IDOK, CtlKind::PushButton, "OK", 0, {7, 272, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {64, 272, 50, 14}, CS_TABSTOP},
    {1098, CtlKind::GroupBox, "Messages", 0, {7, 28, 311, 236}, 0},
    {1100, CtlKind::Edit, "", 0, {14, 40, 297, 218}, CS_MULTILINE | CS_READONLY},
    {188, CtlKind::Icon, "", 0, {7, 5, 20, 20}, 0},
    {2025, CtlKind::Static, "", 0, {140, 275, 110, 10}, 0},
    {3, CtlKind::PushButton, "Stop timer!", 0, {258, 272, 60, 14}, CS_TABSTOP},
};
inline constexpr DlgTemplate kCountdown = {
    138, 325, 293, "Messages", 0, DS_MODALFRAME | DS_CAPTION, kCountdownControls};

inline constexpr DlgControl kPageAControls[] = {
    {1001, CtlKind::Edit, "", 0, {70, 8, 60, 12}, CS_TABSTOP},
};
inline constexpr DlgTemplate kPageA = {220, 180, 100, "Concrete", 0, DS_CHILD, kPageAControls};

inline constexpr DlgControl kPageBControls[] = {
    {1001, CtlKind::CheckBox, "Use", 0, {10, 8, 60, 12}, CS_TABSTOP},
};
inline constexpr DlgTemplate kPageB = {221, 200, 80, "Steel", 0, DS_CHILD, kPageBControls};

// Every template above, for the lint and the gallery.
inline constexpr const DlgTemplate* kUiTestTemplates[] = {&kForm, &kFields, &kCountdown, &kPageA, &kPageB};

}  // namespace vx::uitest
