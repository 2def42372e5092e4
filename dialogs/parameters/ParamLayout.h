#pragma once
// The layout the parameter pages' templates share (dialog units): the page size, the
// "Identification" group at the top with the list, the number, "Next", the name and "Delete",
// and a row of a caption, a short label, a box and a unit. Used only by the pages' sources.
#include "dialogs/parameters/ParamPage.h"

namespace vx {

inline constexpr unsigned kParamPageStyle = DS_CHILD | DS_CAPTION;
inline constexpr int kParamPageCx = 300, kParamPageCy = 250;
// The design-parameter pages are taller: their rows carry longer captions, one row each.
inline constexpr int kDesignPageCy = 300;

// The identification group, rows 4 to 50.
#define VX_PARAM_IDENT(nextId, deleteId)                                                                               \
    {IDC_STATIC, CtlKind::GroupBox, "Identification", 0, {6, 4, 288, 46}, 0},                                          \
        {IDC_STATIC, CtlKind::Static, "Available:", 0, {12, 17, 40, 10}, 0},                                           \
        {kIdParamList, CtlKind::ComboBox, "", 0, {55, 15, 170, 14}, CS_TABSTOP},                                       \
        {(deleteId), CtlKind::PushButton, "Delete", 0, {235, 15, 50, 14}, CS_TABSTOP},                                 \
        {IDC_STATIC, CtlKind::Static, "ID:", 0, {12, 34, 15, 10}, 0},                                                  \
        {kIdParamNo, CtlKind::Edit, "", 0, {30, 32, 30, 12}, CS_TABSTOP | CS_RIGHT},                                   \
        {(nextId), CtlKind::PushButton, "Next", 0, {63, 32, 30, 12}, CS_TABSTOP},                                      \
        {IDC_STATIC, CtlKind::Static, "Name:", 0, {100, 34, 25, 10}, 0}, {                                             \
        kIdParamName, CtlKind::Edit, "", 0, {128, 32, 157, 12}, CS_TABSTOP                                             \
    }

// A row at y: caption (captionId) from x 12, label (labelId) from x 118, box from x 146, unit.
#define VX_PARAM_ROW(captionId, caption, labelId, label, editId, unitId, unit, y, style)                               \
    {(captionId), CtlKind::Static, caption, 0, {12, (y) + 2, 104, 10}, 0},                                             \
        {(labelId), CtlKind::Static, label, 0, {118, (y) + 2, 26, 10}, 0},                                             \
        {(editId), CtlKind::Edit, "", 0, {146, (y), 50, 12}, CS_TABSTOP | CS_RIGHT | (style)}, {                       \
        (unitId), CtlKind::Static, unit, 0, {199, (y) + 2, 30, 10}, 0                                                  \
    }

// A short row at (x, y): label, box and unit, 136 units wide.
#define VX_PARAM_CELL(labelId, label, editId, unitId, unit, x, y, style)                                               \
    {(labelId), CtlKind::Static, label, 0, {(x), (y) + 2, 40, 10}, 0},                                                 \
        {(editId), CtlKind::Edit, "", 0, {(x) + 42, (y), 50, 12}, CS_TABSTOP | CS_RIGHT | (style)}, {                  \
        (unitId), CtlKind::Static, unit, 0, {(x) + 95, (y) + 2, 30, 10}, 0                                             \
    }

// The design-page rows. `style` goes to every control of a row (CS_ALTERNATE for the halves of a
// form that show one at a time); boxes and lists also take a tab stop.
// A row at y: caption (captionId, 138 wide) from x 12, label, box and unit.
#define VX_DP_ROW(captionId, caption, labelId, label, editId, unitId, unit, y, style)                                  \
    {(captionId), CtlKind::Static, caption, 0, {12, (y) + 2, 138, 10}, (style)},                                       \
        {(labelId), CtlKind::Static, label, 0, {152, (y) + 2, 36, 10}, (style)},                                       \
        {(editId), CtlKind::Edit, "", 0, {190, (y), 50, 12}, CS_TABSTOP | CS_RIGHT | (style)}, {                       \
        (unitId), CtlKind::Static, unit, 0, {243, (y) + 2, 30, 10}, (style)                                            \
    }

// A row of two boxes at y: caption, then label and box twice.
#define VX_DP_PAIR(captionId, caption, label1Id, label1, edit1Id, label2Id, label2, edit2Id, y, style)                 \
    {(captionId), CtlKind::Static, caption, 0, {12, (y) + 2, 120, 10}, (style)},                                       \
        {(label1Id), CtlKind::Static, label1, 0, {134, (y) + 2, 24, 10}, (style)},                                     \
        {(edit1Id), CtlKind::Edit, "", 0, {160, (y), 45, 12}, CS_TABSTOP | CS_RIGHT | (style)},                        \
        {(label2Id), CtlKind::Static, label2, 0, {210, (y) + 2, 24, 10}, (style)}, {                                   \
        (edit2Id), CtlKind::Edit, "", 0, {236, (y), 45, 12}, CS_TABSTOP | CS_RIGHT | (style)                           \
    }

// A row of a drop-down list at y, `width` wide.
#define VX_DP_LIST(captionId, caption, listId, y, width, style)                                                        \
    {(captionId), CtlKind::Static, caption, 0, {12, (y) + 2, 150, 10}, (style)}, {                                     \
        (listId), CtlKind::ComboBox, "", 0, {164, (y), (width), 14}, CS_TABSTOP | (style)                              \
    }

}  // namespace vx
