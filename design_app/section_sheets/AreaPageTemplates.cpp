// Templates 250, 177 and 182 (the pages of the section-areas sheet) and 251, 210 and 217 (their
// dialogs of calculated properties). Texts with a number come from the string table.
#include "design_app/section_sheets/AreaPages.h"

namespace vx {

namespace {

using S = CSubAreaPage;
using H = CShearAreaPage;
using T = CTorsionAreaPage;

// Shared by the three page templates. DS_CHILD makes them children of the sheet, unlike the
// free-standing dialogs, which use the style below.
constexpr unsigned kPageStyle = DS_CHILD | DS_CAPTION;
constexpr unsigned kDlgStyle = DS_MODALFRAME | DS_CAPTION | DS_SYSMENU;
// One size for the three pages, so they fill the same frame. Apply, Remove and Properties also sit
// at the same place on each: the last ends at 286 + 52 = 338, which leaves a margin of 6 to the
// width of 344.
constexpr int kPageCx = 344, kPageCy = 278;

// A face of the sub-area page: its label, "Default" box and list of stirrups.
#define VX_FACE(face, text, x, y)                                                                               \
    {S::kIdFaceLabel1 + (face) - 1, CtlKind::Static, text, 0, {x, y, 74, 8}, 0},                                  \
        {S::kIdDefault##face, CtlKind::CheckBox, "Default", 35122, {x, (y) + 10, 74, 10}, CS_TABSTOP},            \
    {                                                                                                            \
        S::kIdFace##face, CtlKind::ListBox, "", 0, {x, (y) + 22, 74, 40}, CS_TABSTOP | CS_BORDER                 \
    }

// Each row gives id, kind, text, string number (0 for none), rectangle as x, y, width and height,
// and style. The corner fields are listed row by row, A, D, B, C, while on screen A to D run
// counter-clockwise from the upper left. "Available" takes a multiple selection, "Selected" a
// single one. VX_FACE pastes its first argument into the id names, so it must be a literal 1 to 4;
// face 4 gets label 1411 + 4 - 1 = 1414. A face at y 100 has its box at 110 and its list from 122
// to 162, clear of the next face at 168.
constexpr DlgControl kSubAreaControls[] = {
    {IDC_STATIC, CtlKind::Static, "ID", 0, {10, 4, 20, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "Type", 0, {40, 4, 40, 8}, 0},
    {S::kIdList, CtlKind::ComboBox, "", 0, {6, 14, 164, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::GroupBox, "Identification", 35077, {6, 32, 164, 32}, 0},
    {1923, CtlKind::Static, "ID:", 35146, {12, 46, 20, 8}, 0},
    {S::kIdID, CtlKind::Edit, "", 0, {34, 44, 36, 12}, CS_TABSTOP},
    {S::kIdFirstFree, CtlKind::PushButton, "First free no.", 62178, {78, 43, 86, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::GroupBox, "Type", 0, {6, 68, 164, 32}, 0},
    {S::kIdType, CtlKind::ComboBox, "", 0, {12, 80, 152, 14}, CS_TABSTOP},
    {S::kIdPointGroup, CtlKind::GroupBox, "Select section pt.", 0, {6, 104, 164, 112}, 0},
    {IDC_STATIC, CtlKind::Static, "Selected", 0, {12, 116, 50, 8}, 0},
    {S::kIdSelected, CtlKind::ListBox, "", 0, {12, 126, 52, 84}, CS_TABSTOP | CS_BORDER},
    {S::kIdAdd, CtlKind::PushButton, "<- Add", 62198, {68, 126, 42, 14}, CS_TABSTOP},
    {S::kIdCut, CtlKind::PushButton, "Cut", 35026, {68, 144, 42, 14}, CS_TABSTOP},
    {S::kIdPaste, CtlKind::PushButton, "Paste", 35027, {68, 162, 42, 14}, CS_TABSTOP},
    {S::kIdClear, CtlKind::PushButton, "Clear", 35123, {68, 180, 42, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Available", 0, {114, 116, 50, 8}, 0},
    {S::kIdAvailable, CtlKind::ListBox, "", 0, {114, 126, 50, 84}, CS_TABSTOP | CS_BORDER | CS_EXTENDEDSEL},
    {IDC_STATIC, CtlKind::GroupBox, "Shear strut angle", 0, {6, 220, 164, 52}, 0},
    {S::kIdAngleOption, CtlKind::ComboBox, "", 0, {12, 232, 152, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Angle:", 0, {12, 254, 28, 8}, 0},
    {S::kIdAngle, CtlKind::Edit, "", 0, {42, 252, 40, 12}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "deg", 35025, {86, 254, 20, 8}, 0},
    {IDC_STATIC, CtlKind::GroupBox, "Corner points", 0, {176, 2, 162, 82}, 0},
    {S::kIdUserCorners, CtlKind::CheckBox, "User specified", 0, {182, 14, 90, 10}, CS_TABSTOP},
    {S::kIdCornerA, CtlKind::Edit, "", 0, {184, 30, 30, 12}, CS_TABSTOP},
    {S::kIdCornerD, CtlKind::Edit, "", 0, {300, 30, 30, 12}, CS_TABSTOP},
    {S::kIdCornerB, CtlKind::Edit, "", 0, {184, 64, 30, 12}, CS_TABSTOP},
    {S::kIdCornerC, CtlKind::Edit, "", 0, {300, 64, 30, 12}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Bitmap, "", S::kPictureId, {220, 28, 74, 50}, 0},
    {IDC_STATIC, CtlKind::GroupBox, "Select connected shear reinforcement", 0, {176, 88, 162, 146}, 0},
    VX_FACE(1, "Left", 182, 100),
    VX_FACE(2, "Right face", 260, 100),
    VX_FACE(3, "Lower face", 182, 168),
    VX_FACE(4, "Upper face", 260, 168),
    {S::kIdApply, CtlKind::PushButton, "Apply!", 35048, {176, 240, 52, 14}, CS_DEFAULT | CS_TABSTOP},
    {S::kIdRemove, CtlKind::PushButton, "Remove", 35047, {232, 240, 50, 14}, CS_TABSTOP},
    {S::kIdProperties, CtlKind::PushButton, "Properties...", 35079, {286, 240, 52, 14}, CS_TABSTOP},
};
// The caption is literal text with string number 0; the two other pages pass a null text and a
// caption id instead.
constexpr DlgTemplate kSubAreaTemplate = {S::kTemplateId, kPageCx, kPageCy, "Sub areas", 0, kPageStyle,
                                          kSubAreaControls};

// CS_GROUP stands on the first radio button only, so the three directions exclude one another; the
// flag on a later one would split them. Ids are unique within a template, not across the pages:
// 1798 is the sub-area box here but the strut angle option on the sub-area page, so a control must
// be looked up through its own page. The space below y 94 stays empty to keep the buttons where
// the other pages have them.
constexpr DlgControl kShearAreaControls[] = {
    {IDC_STATIC, CtlKind::Static, "ID", 35056, {10, 4, 20, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "Shear force direction", 62455, {40, 4, 120, 8}, 0},
    {H::kIdList, CtlKind::ComboBox, "", 0, {6, 14, 170, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::GroupBox, "Identification", 35077, {182, 2, 156, 34}, 0},
    {IDC_STATIC, CtlKind::Static, "ID:", 35146, {188, 17, 20, 8}, 0},
    {H::kIdID, CtlKind::Edit, "", 0, {210, 15, 36, 12}, CS_TABSTOP},
    {H::kIdFirstFree, CtlKind::PushButton, "First free no.", 62178, {252, 14, 80, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::GroupBox, "Shear force direction", 62455, {6, 40, 170, 54}, 0},
    {H::kIdDefault, CtlKind::RadioButton, "Default", 35122, {12, 52, 158, 10}, CS_GROUP | CS_TABSTOP},
    {H::kIdX, CtlKind::RadioButton, "X-direction", 35043, {12, 64, 158, 10}, 0},
    {H::kIdY, CtlKind::RadioButton, "Y-direction", 35044, {12, 76, 158, 10}, 0},
    {IDC_STATIC, CtlKind::GroupBox, "Select connected sub area(s)", 62466, {182, 40, 156, 54}, 0},
    {IDC_STATIC, CtlKind::Static, "Sub area:", 62465, {188, 54, 144, 8}, 0},
    {H::kIdSubArea, CtlKind::ComboBox, "", 0, {188, 66, 144, 14}, CS_TABSTOP},
    {H::kIdApply, CtlKind::PushButton, "Apply!", 35048, {176, 240, 52, 14}, CS_DEFAULT | CS_TABSTOP},
    {H::kIdRemove, CtlKind::PushButton, "Remove", 35047, {232, 240, 50, 14}, CS_TABSTOP},
    {H::kIdProperties, CtlKind::PushButton, "Properties...", 35079, {286, 240, 52, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kShearAreaTemplate = {H::kTemplateId, kPageCx, kPageCy, nullptr, H::kCaptionId, kPageStyle,
                                            kShearAreaControls};

// The current area is a read-only field rather than a list, as a section has one torsion area. The
// four choice boxes are sorted, so a line's index says nothing about the sub-area's place in the
// key section's list; only the item data identifies it. Their labels have ids of their own because
// controls that share IDC_STATIC can't be addressed singly, for instance to hide one.
constexpr DlgControl kTorsionAreaControls[] = {
    {IDC_STATIC, CtlKind::Static, "ID", 62471, {10, 4, 20, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "Area type", 62472, {50, 4, 80, 8}, 0},
    {T::kIdCurrent, CtlKind::Edit, "", 0, {6, 14, 170, 12}, CS_READONLY},
    {IDC_STATIC, CtlKind::GroupBox, "Identification", 35077, {182, 2, 156, 34}, 0},
    {IDC_STATIC, CtlKind::Static, "ID:", 35146, {188, 17, 20, 8}, 0},
    {T::kIdID, CtlKind::Edit, "", 0, {210, 15, 36, 12}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::GroupBox, "Area type", 62472, {6, 40, 332, 30}, 0},
    {T::kIdMassive, CtlKind::RadioButton, "Massive section", 62485, {12, 53, 120, 10}, CS_GROUP | CS_TABSTOP},
    {T::kIdBox, CtlKind::RadioButton, "Box section", 62486, {182, 53, 120, 10}, 0},
    {IDC_STATIC, CtlKind::GroupBox, "Select connected sub area(s)", 62466, {6, 76, 332, 76}, 0},
    {T::kIdLabel1, CtlKind::Static, "Sub area:", 62465, {12, 90, 150, 8}, 0},
    {T::kIdSubArea1, CtlKind::ComboBox, "", 0, {12, 100, 156, 14}, CS_TABSTOP | CS_SORTED},
    {T::kIdLabelRight, CtlKind::Static, "Right web:", 62462, {176, 90, 150, 8}, 0},
    {T::kIdRightWeb, CtlKind::ComboBox, "", 0, {176, 100, 156, 14}, CS_TABSTOP | CS_SORTED},
    {T::kIdLabelTop, CtlKind::Static, "Top flange:", 62463, {12, 120, 150, 8}, 0},
    {T::kIdTopFlange, CtlKind::ComboBox, "", 0, {12, 130, 156, 14}, CS_TABSTOP | CS_SORTED},
    {T::kIdLabelBottom, CtlKind::Static, "Bottom flange:", 62464, {176, 120, 150, 8}, 0},
    {T::kIdBottomFlange, CtlKind::ComboBox, "", 0, {176, 130, 156, 14}, CS_TABSTOP | CS_SORTED},
    {T::kIdApply, CtlKind::PushButton, "Apply!", 35048, {176, 240, 52, 14}, CS_DEFAULT | CS_TABSTOP},
    {T::kIdRemove, CtlKind::PushButton, "Remove", 35047, {232, 240, 50, 14}, CS_TABSTOP},
    {T::kIdProperties, CtlKind::PushButton, "Properties...", 35079, {286, 240, 52, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kTorsionAreaTemplate = {T::kTemplateId, kPageCx, kPageCy, nullptr, T::kCaptionId, kPageStyle,
                                              kTorsionAreaControls};

// A row of a properties dialog: label, read-only value, unit.
#define VX_PROP(labelId, label, editId, unit, y)                                                         \
    {labelId, CtlKind::Static, label, 0, {14, y, 36, 8}, 0},                                             \
        {editId, CtlKind::Edit, "", 0, {52, (y) - 2, 64, 12}, CS_READONLY | CS_RIGHT},                   \
    {                                                                                                    \
        IDC_STATIC, CtlKind::Static, unit, 0, {120, y, 32, 8}, 0                                          \
    }

// Rows are 15 apart: the value of the row at 18 covers 16 to 28 and the next starts at 31. A
// further row means moving everything below it by 15 and raising the group box and dialog heights
// as well. The units are fixed text, so a value must be in its row's unit before it is written: Ac
// in m2, but Asvx in mm2/m.
constexpr DlgControl kSubAreaPropControls[] = {
    {IDC_STATIC, CtlKind::GroupBox, "Area properties", 0, {6, 4, 156, 170}, 0},
    VX_PROP(2001, "Ac", 1666, "m2", 18),
    VX_PROP(2002, "Icx", 1940, "m4", 33),
    VX_PROP(2003, "Icy", 1376, "m4", 48),
    VX_PROP(2004, "Scx", 1941, "m3", 63),
    VX_PROP(2005, "Scy", 1377, "m3", 78),
    VX_PROP(2006, "b", 1939, "m", 93),
    VX_PROP(2007, "h", 1379, "m", 108),
    VX_PROP(2008, "tmin", 1384, "m", 123),
    VX_PROP(2009, "Thetax", 1942, "deg", 138),
    VX_PROP(2010, "Thetay", 1381, "deg", 153),
    {IDC_STATIC, CtlKind::GroupBox, "Connected shear reinforcement", 0, {6, 178, 156, 46}, 0},
    VX_PROP(2011, "Asvx", 1943, "mm2/m", 192),
    VX_PROP(2012, "Asvy", 1385, "mm2/m", 207),
    {IDOK, CtlKind::PushButton, "Close", 0, {20, 230, 58, 14}, CS_DEFAULT | CS_TABSTOP},
    {1380, CtlKind::PushButton, "Help", 0, {90, 230, 58, 14}, CS_TABSTOP},
};
// The height of 250 leaves 6 below the buttons, which end at 230 + 14 = 244.
constexpr DlgTemplate kSubAreaPropTemplate = {CSubAreaPropDlg::kTemplateId, 168, 250,
                                              "Calculated sub area properties", 0, kDlgStyle, kSubAreaPropControls};

// Value ids are not shared by meaning between the dialogs: 1380 is the direction here but the Help
// button of the sub-area dialog, and 1377 is bw here but Scy there. Code that fills one dialog
// can't be copied to another without checking its ids. The standard's group box has its own id,
// 2020, so it can be reached separately from the other boxes.
constexpr DlgControl kShearAreaPropControls[] = {
    {IDC_STATIC, CtlKind::GroupBox, "General properties", 0, {6, 4, 156, 58}, 0},
    VX_PROP(2001, "Ac", 1666, "m2", 18),
    VX_PROP(2002, "Ic", 1374, "m4", 33),
    VX_PROP(2003, "Dir.", 1380, "deg", 48),
    {2020, CtlKind::GroupBox, "NS 3473 para. 12.3.2", 0, {6, 66, 156, 44}, 0},
    VX_PROP(2004, "Sc", 1375, "m3", 80),
    VX_PROP(2005, "bw", 1377, "m", 95),
    {IDC_STATIC, CtlKind::GroupBox, "Connected shear reinforcement", 0, {6, 114, 156, 30}, 0},
    VX_PROP(2006, "Asv", 1382, "mm2/m", 128),
    {IDOK, CtlKind::PushButton, "Close", 0, {20, 150, 58, 14}, CS_DEFAULT | CS_TABSTOP},
    {1665, CtlKind::PushButton, "Help", 0, {90, 150, 58, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kShearAreaPropTemplate = {CShearAreaPropDlg::kTemplateId, 168, 170,
                                                "Calculated shear area properties", 0, kDlgStyle,
                                                kShearAreaPropControls};

// Ac and Asv keep the ids they have in the shear area dialog, 1666 and 1382, but 1745 is uc here
// and the "Box section" button on the torsion page.
constexpr DlgControl kTorsionAreaPropControls[] = {
    {IDC_STATIC, CtlKind::GroupBox, "General properties", 0, {6, 4, 156, 44}, 0},
    VX_PROP(2001, "Ac", 1666, "m2", 18),
    VX_PROP(2002, "It", 1757, "m4", 33),
    {2020, CtlKind::GroupBox, "NS 3473 para. A 12.4.4", 0, {6, 52, 156, 88}, 0},
    VX_PROP(2003, "Ao", 1736, "m2", 66),
    VX_PROP(2004, "Act", 1737, "m2", 81),
    VX_PROP(2005, "tc", 1739, "m", 96),
    VX_PROP(2006, "uc", 1745, "m", 111),
    VX_PROP(2007, "uo", 1747, "m", 126),
    {IDC_STATIC, CtlKind::GroupBox, "Connected shear reinforcement", 0, {6, 144, 156, 30}, 0},
    VX_PROP(2008, "Asv", 1382, "mm2/m", 158),
    {IDOK, CtlKind::PushButton, "OK", 0, {20, 180, 58, 14}, CS_DEFAULT | CS_TABSTOP},
    {1732, CtlKind::PushButton, "Help", 0, {90, 180, 58, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kTorsionAreaPropTemplate = {CTorsionAreaPropDlg::kTemplateId, 168, 200,
                                                  "Calculated torsion area properties", 0, kDlgStyle,
                                                  kTorsionAreaPropControls};

#undef VX_FACE
#undef VX_PROP

}  // namespace

// The tables have internal linkage, so these functions are how other files reach them. The
// returned references stay valid for the whole run, and as the tables are constant-initialised
// they can be used even while other static objects are being built.
const DlgTemplate& CSubAreaPage::Template() { return kSubAreaTemplate; }
const DlgTemplate& CShearAreaPage::Template() { return kShearAreaTemplate; }
const DlgTemplate& CTorsionAreaPage::Template() { return kTorsionAreaTemplate; }
const DlgTemplate& CSubAreaPropDlg::Template() { return kSubAreaPropTemplate; }
const DlgTemplate& CShearAreaPropDlg::Template() { return kShearAreaPropTemplate; }
const DlgTemplate& CTorsionAreaPropDlg::Template() { return kTorsionAreaPropTemplate; }

}  // namespace vx
