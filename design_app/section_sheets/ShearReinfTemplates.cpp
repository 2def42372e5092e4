// Templates 184, 211 and 215: the shear reinforcement page, its end-hook dialog and its properties
// dialog. The page's bending-radius controls travel with the stirrup but are never shown: they
// are created hidden and disabled.
#include "design_app/section_sheets/ShearReinfPage.h"

#include "platform/MessageBox.h"

namespace vx {

namespace {

using P = CGenShearPage;
using E = CShearReinfEndDlg;
using Q = CShearReinfPropDlg;

// Each control of the bending-radius group carries both bits: the frame, the two radio buttons,
// the edit and its unit. A control added to that group needs them too, or it would appear alone
// beside the Apply button.
constexpr unsigned kHide = CS_HIDDEN | CS_DISABLED;

// A row holds the control's number, kind, literal text, string number (0 for none), rectangle as
// left, top, width and height, and style bits. The geometry frame {6, 50, 332, 124}, for example,
// runs from 50 down to 174, so the Amount frame can begin at 178. CS_GROUP on A opens a radio
// group that B, C and Radius join by not having the bit; setting it on one of them would split the
// choice. The C1 edit also takes the radius of a radius point, so the two kinds of point share one
// field.
constexpr DlgControl kPageControls[] = {
    {1288, CtlKind::Static, "ID", 62152, {10, 4, 24, 8}, 0},
    {1318, CtlKind::Static, "Name", 62509, {52, 4, 60, 8}, 0},
    {P::kIdStirrupList, CtlKind::ComboBox, "", 0, {6, 14, 120, 14}, CS_TABSTOP},
    {P::kIdRemove, CtlKind::PushButton, "Remove", 35047, {130, 14, 46, 14}, CS_TABSTOP},
    {1501, CtlKind::GroupBox, "Identification", 62514, {182, 2, 156, 46}, 0},
    {1308, CtlKind::Static, "ID:", 62494, {188, 15, 28, 8}, 0},
    {P::kIdNo, CtlKind::Edit, "", 0, {218, 13, 36, 12}, CS_TABSTOP},
    {P::kIdFirstFree, CtlKind::PushButton, "First free no.", 62178, {260, 12, 72, 14}, CS_TABSTOP},
    {1317, CtlKind::Static, "Name:", 62508, {188, 31, 28, 8}, 0},
    {P::kIdName, CtlKind::Edit, "", 0, {218, 29, 60, 12}, CS_TABSTOP},
    {1500, CtlKind::GroupBox, "Shear reinforcement geometry", 62491, {6, 50, 332, 124}, 0},
    {IDC_STATIC, CtlKind::GroupBox, "Current reinforcement point", 0, {12, 60, 150, 110}, 0},
    {1323, CtlKind::GroupBox, "Type", 35052, {18, 70, 138, 24}, 0},
    {P::kIdKindA, CtlKind::RadioButton, "A", 35051, {24, 80, 24, 10}, CS_GROUP | CS_TABSTOP},
    {P::kIdKindB, CtlKind::RadioButton, "B", 35144, {50, 80, 24, 10}, 0},
    {P::kIdKindC, CtlKind::RadioButton, "C", 35145, {76, 80, 24, 10}, 0},
    {P::kIdKindRadius, CtlKind::RadioButton, "Radius", 35050, {102, 80, 50, 10}, 0},
    {P::kIdLocationGroup, CtlKind::GroupBox, "Reinforcement point location", 62492, {18, 96, 138, 52}, CS_HIDDEN},
    {P::kIdPointLabel, CtlKind::Static, "Section pt.:", 62497, {24, 102, 54, 8}, 0},
    {P::kIdPoint, CtlKind::Edit, "", 0, {80, 100, 40, 12}, CS_TABSTOP},
    {P::kIdC1Label, CtlKind::Static, "Cover (C1)", 62498, {24, 118, 54, 8}, 0},
    {P::kIdC1, CtlKind::Edit, "", 0, {80, 116, 40, 12}, CS_TABSTOP},
    {1046, CtlKind::Static, "mm", 35003, {124, 118, 20, 8}, 0},
    {P::kIdC2Label, CtlKind::Static, "Cover (C2)", 62499, {24, 134, 54, 8}, 0},
    {P::kIdC2, CtlKind::Edit, "", 0, {80, 132, 40, 12}, CS_TABSTOP},
    {P::kIdC2Unit, CtlKind::Static, "mm", 35003, {124, 134, 20, 8}, 0},
    {P::kIdInsert, CtlKind::PushButton, "Insert", 35017, {18, 152, 50, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::GroupBox, "All reinforcement points", 0, {168, 60, 164, 110}, 0},
    {IDC_STATIC, CtlKind::Static, "Type", 0, {174, 70, 20, 8}, 0},
    {1312, CtlKind::Static, "Sect. pt.", 62495, {196, 70, 36, 8}, 0},
    {1305, CtlKind::Static, "C1", 62501, {236, 70, 24, 8}, 0},
    {1307, CtlKind::Static, "C2", 62502, {264, 70, 24, 8}, 0},
    {1326, CtlKind::Static, "R", 62517, {292, 70, 24, 8}, 0},
    {P::kIdPointList, CtlKind::ListBox, "", 0, {174, 80, 152, 68}, CS_TABSTOP | CS_BORDER},
    {P::kIdModify, CtlKind::PushButton, "Modify", 35022, {174, 152, 46, 14}, CS_TABSTOP},
    {P::kIdDelete, CtlKind::PushButton, "Delete", 35016, {224, 152, 46, 14}, CS_TABSTOP},
    {P::kIdDeleteAll, CtlKind::PushButton, "Delete all", 62513, {274, 152, 52, 14}, CS_TABSTOP},
    {1304, CtlKind::GroupBox, "Amount", 62176, {6, 178, 170, 62}, 0},
    {IDC_STATIC, CtlKind::Static, "Selected amount:", 0, {12, 190, 100, 8}, 0},
    {P::kIdTypeList, CtlKind::ComboBox, "", 0, {12, 200, 158, 14}, CS_TABSTOP},
    {P::kIdModifyList, CtlKind::PushButton, "Modify list...", 62154, {12, 220, 62, 14}, CS_TABSTOP},
    {P::kIdLockType, CtlKind::CheckBox, "Lock selected type", 62169, {80, 222, 90, 10}, CS_TABSTOP},
    {1309, CtlKind::GroupBox, "Properties", 62173, {182, 178, 156, 62}, 0},
    {1338, CtlKind::Static, "Material grade", 62511, {188, 188, 144, 8}, 0},
    {P::kIdMaterialList, CtlKind::ComboBox, "", 0, {188, 198, 144, 14}, CS_TABSTOP},
    {1339, CtlKind::Static, "Design parameter set:", 62512, {188, 214, 144, 8}, 0},
    {P::kIdDesParList, CtlKind::ComboBox, "", 0, {188, 224, 144, 14}, CS_TABSTOP},
    {P::kIdEndHooks, CtlKind::PushButton, "End hooks...", 0, {6, 246, 60, 14}, CS_TABSTOP},
    {P::kIdProperties, CtlKind::PushButton, "Properties...", 0, {70, 246, 60, 14}, CS_TABSTOP},
    {1321, CtlKind::GroupBox, "Bending radius", 62515, {134, 242, 138, 22}, kHide},
    {P::kIdBendDefault, CtlKind::RadioButton, "Default", 62504, {138, 251, 34, 10}, kHide | CS_GROUP},
    {P::kIdBendSpecify, CtlKind::RadioButton, "Specify", 62505, {174, 251, 36, 10}, kHide},
    {P::kIdRb, CtlKind::Edit, "", 0, {212, 250, 30, 12}, kHide},
    {1027, CtlKind::Static, "mm", 35003, {246, 252, 20, 8}, kHide},
    {P::kIdApply, CtlKind::PushButton, "Apply!", 35048, {276, 246, 60, 14}, CS_DEFAULT | CS_TABSTOP},
};

// The End 2 column repeats the End 1 column moved 128 units to the right: 6 becomes 134, 18
// becomes 146 and 44 becomes 172. Move both when one changes. CS_GROUP separates the five radio
// pairs, which are type and direction for each end and the diameter mode; without it the choice in
// one pair could clear another. Control numbers need to be unique only within one template: 1366
// is the End 2 marker here and the type lock on the page.
constexpr DlgControl kEndControls[] = {
    {1672, CtlKind::GroupBox, "End 1  (Start point)", 0, {6, 4, 122, 112}, 0},
    {1688, CtlKind::GroupBox, "Type", 0, {12, 16, 110, 36}, 0},
    {E::kIdEnd1Marker, CtlKind::RadioButton, "Marker", 0, {18, 26, 98, 10}, CS_GROUP | CS_TABSTOP},
    {E::kIdEnd1Hook, CtlKind::RadioButton, "Anchour hook", 0, {18, 38, 98, 10}, 0},
    {1676, CtlKind::Static, "Angle:", 0, {12, 58, 30, 8}, 0},
    {E::kIdEnd1Angle, CtlKind::ComboBox, "", 0, {44, 56, 50, 14}, CS_TABSTOP | CS_GROUP},
    {1679, CtlKind::Static, "\xC2\xB0", 0, {98, 58, 10, 8}, 0},
    {1680, CtlKind::GroupBox, "Direction", 0, {12, 74, 110, 36}, 0},
    {E::kIdEnd1Normal, CtlKind::RadioButton, "Normal", 0, {18, 84, 98, 10}, CS_GROUP | CS_TABSTOP},
    {E::kIdEnd1Reverse, CtlKind::RadioButton, "Reverse", 0, {18, 96, 98, 10}, 0},
    {1673, CtlKind::GroupBox, "End 2  (End point)", 0, {134, 4, 122, 112}, 0},
    {1687, CtlKind::GroupBox, "Type", 0, {140, 16, 110, 36}, 0},
    {E::kIdEnd2Marker, CtlKind::RadioButton, "Marker", 0, {146, 26, 98, 10}, CS_GROUP | CS_TABSTOP},
    {E::kIdEnd2Hook, CtlKind::RadioButton, "Anchour hook", 0, {146, 38, 98, 10}, 0},
    {1677, CtlKind::Static, "Angle:", 0, {140, 58, 30, 8}, 0},
    {E::kIdEnd2Angle, CtlKind::ComboBox, "", 0, {172, 56, 50, 14}, CS_TABSTOP | CS_GROUP},
    {1678, CtlKind::Static, "\xC2\xB0", 0, {226, 58, 10, 8}, 0},
    {1681, CtlKind::GroupBox, "Direction", 0, {140, 74, 110, 36}, 0},
    {E::kIdEnd2Normal, CtlKind::RadioButton, "Normal", 0, {146, 84, 98, 10}, CS_GROUP | CS_TABSTOP},
    {E::kIdEnd2Reverse, CtlKind::RadioButton, "Reverse", 0, {146, 96, 98, 10}, 0},
    {E::kIdSameType, CtlKind::CheckBox, "Use same type for both ends ", 0, {6, 120, 150, 10}, CS_TABSTOP | CS_GROUP},
    {IDC_STATIC, CtlKind::GroupBox, "Bend diameter", 0, {6, 134, 184, 30}, 0},
    {E::kIdDefaultDiam, CtlKind::RadioButton, "Use default ", 0, {12, 146, 60, 10}, CS_GROUP | CS_TABSTOP},
    {E::kIdSpecifyDiam, CtlKind::RadioButton, "Specify", 0, {74, 146, 44, 10}, 0},
    {E::kIdDiameter, CtlKind::Edit, "", 0, {120, 144, 40, 12}, CS_TABSTOP | CS_GROUP},
    {E::kIdDiamUnit, CtlKind::Static, "mm", 0, {164, 146, 20, 8}, 0},
    {IDOK, CtlKind::PushButton, "OK", 0, {196, 130, 60, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {196, 148, 60, 14}, CS_TABSTOP},
};

// The four result fields are read-only and right-aligned, so the user cannot type into them. Their
// units are separate static texts, so a change of unit in a computed value needs a change here as
// well. The two fields labelled As differ: the upper one is the area of a bar or bundle in mm2,
// the lower one the total in mm2/m. Nothing is entered in the dialog, so there is an OK button but
// no Cancel.
constexpr DlgControl kPropControls[] = {
    {1701, CtlKind::GroupBox, "Each bar or bundle", 0, {6, 4, 150, 60}, 0},
    {1694, CtlKind::Static, "Length", 0, {12, 18, 40, 8}, 0},
    {Q::kIdLength, CtlKind::Edit, "", 0, {56, 16, 50, 12}, CS_READONLY | CS_RIGHT},
    {1130, CtlKind::Static, "mm", 0, {110, 18, 40, 8}, 0},
    {1695, CtlKind::Static, "As", 0, {12, 32, 40, 8}, 0},
    {Q::kIdBarArea, CtlKind::Edit, "", 0, {56, 30, 50, 12}, CS_READONLY | CS_RIGHT},
    {1131, CtlKind::Static, "mm2", 0, {110, 32, 40, 8}, 0},
    {1696, CtlKind::Static, "Weight", 0, {12, 46, 40, 8}, 0},
    {Q::kIdWeight, CtlKind::Edit, "", 0, {56, 44, 50, 12}, CS_READONLY | CS_RIGHT},
    {1132, CtlKind::Static, "kg", 0, {110, 46, 40, 8}, 0},
    {1702, CtlKind::GroupBox, "Total", 0, {6, 68, 150, 28}, 0},
    {1697, CtlKind::Static, "As", 0, {12, 80, 40, 8}, 0},
    {Q::kIdArea, CtlKind::Edit, "", 0, {56, 78, 50, 12}, CS_READONLY | CS_RIGHT},
    {1133, CtlKind::Static, "mm2/m", 0, {110, 80, 40, 8}, 0},
    {IDOK, CtlKind::PushButton, "OK", 0, {162, 8, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {Q::kIdHelp, CtlKind::PushButton, "Help", 0, {162, 26, 50, 14}, CS_TABSTOP},
};

// DS_CHILD makes this a page inside the sheet instead of a window of its own, and the caption
// comes with a string number. The size must enclose the controls: the frames reach 338 of the 344
// units in width, and the hidden bending-radius frame ends at 242 + 22 = 264 of the 266 in height.
constexpr DlgTemplate kPageTemplate = {P::kTemplateId, 344,       266, "Shear reinforcement", P::kCaptionId,
                                       DS_CHILD | DS_CAPTION, kPageControls};
// A framed dialog with its own title bar and system menu. The controls leave a margin of 6 units:
// the End 2 frame ends at 134 + 122 = 256 of 262, and the diameter frame at 134 + 30 = 164 of 170.
constexpr DlgTemplate kEndTemplate = {E::kTemplateId, 262,    170, "Shear reinforcement ends", 0,
                                      DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kEndControls};
// The same margin of 6 holds here: the buttons end at 162 + 50 = 212 of 218 and the Total frame at
// 68 + 28 = 96 of 102. A further result row needs a greater height.
constexpr DlgTemplate kPropTemplate = {Q::kTemplateId, 218,    102, "Shear reinforcement properties", 0,
                                       DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kPropControls};

}  // namespace

// The reference is to a constant of static storage duration, so it stays valid for the whole run.
// ShearReinfTemplates() puts its address in the resource list, which a local or temporary template
// would not survive.
const DlgTemplate& CGenShearPage::Template() { return kPageTemplate; }
// Being constexpr, the template is complete before any dynamic initialisation, so static objects
// elsewhere may ask for it in any order.
const DlgTemplate& CShearReinfEndDlg::Template() { return kEndTemplate; }
// Returns the one shared constant, so the resource list and the dialog refer to the same template.
const DlgTemplate& CShearReinfPropDlg::Template() { return kPropTemplate; }

}  // namespace vx
