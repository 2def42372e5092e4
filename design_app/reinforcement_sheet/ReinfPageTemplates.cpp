// Templates 148, 191 and 192: the reinforcement pages. The three share the group list, the
// identification, lateral location, crack option, properties, amount and the two buttons; each
// lays out its own geometry. Controls the pages never show (the initial strain with its labels,
// the crack check box, "Min. cover" and the foot notes) are kept hidden and disabled.
#include "design_app/reinforcement_sheet/ReinfPages.h"

namespace vx {

namespace {

using P = CReinfGroupPage;
using R = CReinfRectPage;
using G = CGenReinfPage;
using C = CCircReinfPage;

// As in a Win32 property sheet, a page is a child window of the sheet and its caption text labels
// its tab, so each of the three templates needs both flags.
constexpr unsigned kPageStyle = DS_CHILD | DS_CAPTION;
// Both flags are set together because hiding alone does not disable a control. A hidden control
// can still take part in the page's work: DoDataExchange exchanges kIdInitStrain on each
// UpdateData, and IsModified compares that value with the group's strain times 1000, so a stored
// strain of 0.002 has to come back from the unseen field as 2. Dropping that entry from the tables
// would leave the exchange without its control.
constexpr unsigned kHide = CS_HIDDEN | CS_DISABLED;
// The width is the right edge of the right column, 182 + 156 = 338, plus the same margin of 6 that
// the left column starts with. The height clears the lowest entries, which start at 254 and are 8
// high. A control moved beyond these bounds would be cut off.
constexpr int kPageCx = 344, kPageCy = 266;

// Left column 6..176, right column 182..338.
#define VX_REINF_COMMON(latLocY, latLoc2, latLoc3, latLoc3Text, latLoc2Text)                                     \
    {1079, CtlKind::Static, "ID", 62152, {10, 4, 24, 8}, 0},                                                       \
        {1093, CtlKind::Static, "Name", 62170, {52, 4, 60, 8}, 0},                                                 \
        {P::kIdGroupList, CtlKind::ComboBox, "", 0, {6, 14, 170, 14}, CS_TABSTOP},                                 \
        {1752, CtlKind::GroupBox, "Identification", 0, {182, 2, 156, 46}, 0},                                      \
        {1370, CtlKind::Static, "ID:", 62172, {188, 15, 28, 8}, 0},                                                \
        {P::kIdGroupNo, CtlKind::Edit, "", 0, {218, 13, 36, 12}, CS_TABSTOP},                                      \
        {P::kIdFirstFree, CtlKind::PushButton, "First free no.", 62178, {260, 12, 72, 14}, CS_TABSTOP},            \
        {1340, CtlKind::Static, "Name:", 62171, {188, 31, 28, 8}, 0},                                              \
        {P::kIdName, CtlKind::Edit, "", 0, {218, 29, 60, 12}, CS_TABSTOP},                                         \
        {1386, CtlKind::GroupBox, "Lateral location", 62179, {6, latLocY, 170, 50}, 0},                            \
        {P::kIdLatLoc, CtlKind::RadioButton, "Centric", 62183, {12, (latLocY) + 12, 158, 10}, CS_GROUP | CS_TABSTOP}, \
        {P::kIdLatLoc2, CtlKind::RadioButton, latLoc2Text, latLoc2, {12, (latLocY) + 24, 158, 10}, 0},           \
        {P::kIdLatLoc3, CtlKind::RadioButton, latLoc3Text, latLoc3, {12, (latLocY) + 36, 158, 10}, 0},           \
        {IDC_STATIC, CtlKind::Static, "Crack width calculation option:", 0, {182, 132, 156, 8}, 0},                \
        {P::kIdCrackList, CtlKind::ComboBox, "", 0, {182, 142, 156, 14}, CS_TABSTOP | CS_GROUP},                   \
        {1374, CtlKind::GroupBox, "Properties", 62173, {182, 160, 156, 72}, 0},                                    \
        {1375, CtlKind::Static, "Material grade:", 62174, {188, 172, 144, 8}, 0},                                   \
        {P::kIdMaterialList, CtlKind::ComboBox, "", 0, {188, 182, 144, 14}, CS_TABSTOP},                            \
        {1378, CtlKind::Static, "Design parameter set:", 62175, {188, 200, 144, 8}, 0},                             \
        {P::kIdDesParList, CtlKind::ComboBox, "", 0, {188, 210, 144, 14}, CS_TABSTOP},                              \
        {1304, CtlKind::GroupBox, "Amount", 62176, {6, 168, 170, 62}, 0},                                          \
        {IDC_STATIC, CtlKind::Static, "Selected amount:", 0, {12, 180, 100, 8}, 0},                                \
        {P::kIdTypeList, CtlKind::ComboBox, "", 0, {12, 190, 158, 14}, CS_TABSTOP},                                \
        {P::kIdModifyList, CtlKind::PushButton, "Modify list...", 62154, {12, 210, 62, 14}, CS_TABSTOP},           \
        {P::kIdLockType, CtlKind::CheckBox, "Lock selected type", 62169, {80, 212, 90, 10}, CS_TABSTOP},           \
        {P::kIdApply, CtlKind::PushButton, "Apply!", 35048, {210, 238, 60, 14}, CS_DEFAULT | CS_TABSTOP},          \
        {P::kIdRemove, CtlKind::PushButton, "Remove", 35047, {276, 238, 60, 14}, CS_TABSTOP},                      \
        {1466, CtlKind::Static, "Initial strain: *", 0, {6, 240, 40, 8}, kHide},                                   \
        {P::kIdInitStrain, CtlKind::Edit, "", 0, {48, 238, 30, 12}, kHide},                                        \
        {1567, CtlKind::Static, "o/oo", 0, {80, 240, 16, 8}, kHide},                                              \
        {1078, CtlKind::CheckBox, "Calculate crack widths", 0, {98, 240, 78, 10}, kHide},                         \
        {1387, CtlKind::PushButton, "Min. cover", 0, {182, 238, 26, 14}, kHide},                                   \
        {1090, CtlKind::Static, "", 0, {6, 254, 84, 8}, kHide},                                                   \
    {                                                                                                              \
        1095, CtlKind::Static, "", 0, {182, 254, 156, 8}, kHide                                                    \
    }

// A labelled row of the geometry: label, edit, unit.
#define VX_REINF_ROW(labelId, labelText, labelStr, editId, unitId, unitText, unitStr, y)                        \
    {labelId, CtlKind::Static, labelText, labelStr, {12, (y) + 2, 52, 8}, 0},                                  \
        {editId, CtlKind::Edit, "", 0, {66, y, 36, 12}, CS_TABSTOP}, {                                          \
        unitId, CtlKind::Static, unitText, unitStr, {106, (y) + 2, 24, 8}, 0                                    \
    }

// Radio order is data here. DDX_Radio turns the position within a run into an index, and CS_GROUP
// starts a new run, so kIdInner needs it to end the four faces. Choosing "Left face" gives m_nFace
// 2, which picks the third row of kFacePoints and is written to RE as 3. Inner stands before outer
// because index 0 means the inner outline. Note the macro's arguments: the two string ids come in
// radio order but the two texts in reverse, so 62180 belongs to "Lateral cover at sect. pt. 1" and
// 62182 to "Lateral cover at sect. pt. 2".
constexpr DlgControl kRectControls[] = {
    VX_REINF_COMMON(116, 62180, 62182, "Lateral cover at sect. pt. 2", "Lateral cover at sect. pt. 1"),
    {1091, CtlKind::GroupBox, "Reinforcement geometry", 62153, {6, 32, 170, 80}, 0},
    VX_REINF_ROW(1081, "Cover:", 62156, P::kIdCover, 1046, "mm", 35003, 44),
    VX_REINF_ROW(1082, "Lateral cover:", 62157, R::kIdLatCover, 1018, "mm", 35003, 60),
    VX_REINF_ROW(1083, "hcef (max):", 62158, P::kIdEffThick, 1027, "mm", 35003, 76),
    VX_REINF_ROW(1084, "Rotation:", 62159, P::kIdRotation, 1092, "deg", 35025, 92),
    {1089, CtlKind::GroupBox, "Face connection", 62160, {182, 52, 156, 76}, 0},
    {R::kIdFace, CtlKind::RadioButton, "Upper face", 62161, {188, 64, 70, 10}, CS_GROUP | CS_TABSTOP},
    {R::kIdFace + 1, CtlKind::RadioButton, "Lower face", 62162, {188, 78, 70, 10}, 0},
    {R::kIdFace + 2, CtlKind::RadioButton, "Left face", 62163, {188, 92, 70, 10}, 0},
    {R::kIdFace + 3, CtlKind::RadioButton, "Right face", 62164, {188, 106, 70, 10}, 0},
    {R::kIdInner, CtlKind::RadioButton, "Inner face", 62165, {262, 64, 70, 10}, CS_GROUP | CS_TABSTOP},
    {R::kIdOuter, CtlKind::RadioButton, "Outer face", 62166, {262, 78, 70, 10}, 0},
};

// Covers are given per section point, so those two rows are written out with edits at 66 and 104
// under the headings; VX_REINF_ROW has room for one edit only. The face is named by two typed
// point numbers instead of radios, and CheckAfterTypes refuses a number within 1e-5 of zero or one
// that the key section does not have. The geometry box spans 32 to 112 and its last edit ends at
// 98 + 12 = 110, while the lateral location box starts at 116, so another row needs the boxes
// below moved as well.
constexpr DlgControl kGenControls[] = {
    VX_REINF_COMMON(116, 62180, 62182, "Lateral cover at sect. pt. 2", "Lateral cover at sect. pt. 1"),
    {1091, CtlKind::GroupBox, "Reinforcement geometry", 62153, {6, 32, 170, 80}, 0},
    {1410, CtlKind::Static, "Sect. pt. 1", 62252, {66, 42, 36, 8}, 0},
    {2018, CtlKind::Static, "Sect. pt. 2", 62253, {104, 42, 36, 8}, 0},
    {1081, CtlKind::Static, "Cover:", 62156, {12, 54, 52, 8}, 0},
    {P::kIdCover, CtlKind::Edit, "", 0, {66, 52, 34, 12}, CS_TABSTOP},
    {G::kIdCover2, CtlKind::Edit, "", 0, {104, 52, 34, 12}, CS_TABSTOP},
    {1046, CtlKind::Static, "mm", 35003, {142, 54, 24, 8}, 0},
    {1082, CtlKind::Static, "Lateral cover:", 62157, {12, 70, 52, 8}, 0},
    {G::kIdLatCover1, CtlKind::Edit, "", 0, {66, 68, 34, 12}, CS_TABSTOP},
    {G::kIdLatCover2, CtlKind::Edit, "", 0, {104, 68, 34, 12}, CS_TABSTOP},
    {1018, CtlKind::Static, "mm", 35003, {142, 70, 24, 8}, 0},
    VX_REINF_ROW(1083, "hcef (max):", 62158, P::kIdEffThick, 1027, "mm", 35003, 84),
    {1084, CtlKind::Static, "Rotation:", 62159, {12, 100, 52, 8}, 0},
    {P::kIdRotation, CtlKind::Edit, "", 0, {66, 98, 36, 12}, CS_TABSTOP},
    {1092, CtlKind::Static, "deg", 35025, {106, 100, 24, 8}, 0},
    {1407, CtlKind::GroupBox, "Face connection", 62160, {182, 52, 156, 46}, 0},
    {1408, CtlKind::Static, "Sect. pt. 1:", 62254, {188, 66, 56, 8}, 0},
    {G::kIdPoint1, CtlKind::Edit, "", 0, {246, 64, 40, 12}, CS_TABSTOP},
    {1409, CtlKind::Static, "Sect. pt. 2:", 62255, {188, 82, 56, 8}, 0},
    {G::kIdPoint2, CtlKind::Edit, "", 0, {246, 80, 40, 12}, CS_TABSTOP},
    {1389, CtlKind::CheckBox, "Sect. pt. 2", 0, {182, 102, 60, 10}, kHide},
    {1376, CtlKind::GroupBox, "", 0, {246, 100, 92, 28}, kHide},
    {1080, CtlKind::Static, "", 0, {182, 116, 60, 8}, kHide},
    {1983, CtlKind::Static, "", 0, {92, 254, 84, 8}, kHide},
};

// Outer face comes first here, the reverse of the rectangular page: m_nFaceConn 0 is the outer
// face and goes to RE as 1. "Yes" likewise gives m_nEdgeSpacing 0 and code 1. CS_GROUP on
// kIdOuterFace keeps the two pairs apart, so without it the edge choice and the face choice would
// form one run. Sector limits are in degrees; a new group gets 0 to 360, and CheckBeforeTypes
// refuses equal or negative limits. The rows stand 14 apart, not 16, to leave room for the "Start"
// and "End" headings at 86 and the edits at 96.
constexpr DlgControl kCircControls[] = {
    VX_REINF_COMMON(116, 62274, 62275, "End sector", "Start sector"),
    {1091, CtlKind::GroupBox, "Reinforcement geometry", 62153, {6, 32, 170, 80}, 0},
    VX_REINF_ROW(1081, "Cover:", 62156, P::kIdCover, 1018, "mm", 35003, 44),
    VX_REINF_ROW(1083, "hcef (max):", 62158, P::kIdEffThick, 1027, "mm", 35003, 58),
    VX_REINF_ROW(1084, "Rotation:", 62159, P::kIdRotation, 1092, "deg", 35025, 72),
    {1414, CtlKind::Static, "Start", 35053, {66, 86, 34, 8}, 0},
    {1415, CtlKind::Static, "End", 35054, {104, 86, 34, 8}, 0},
    {1413, CtlKind::Static, "Sector:", 62276, {12, 98, 52, 8}, 0},
    {C::kIdStartSect, CtlKind::Edit, "", 0, {66, 96, 34, 12}, CS_TABSTOP},
    {C::kIdEndSect, CtlKind::Edit, "", 0, {104, 96, 34, 12}, CS_TABSTOP},
    {1418, CtlKind::Static, "deg", 35025, {142, 98, 24, 8}, 0},
    {1421, CtlKind::GroupBox, "Spacing on edge", 62273, {182, 52, 156, 24}, 0},
    {C::kIdEdgeYes, CtlKind::RadioButton, "Yes", 35045, {188, 62, 60, 10}, CS_GROUP | CS_TABSTOP},
    {C::kIdEdgeNo, CtlKind::RadioButton, "No", 35046, {262, 62, 60, 10}, 0},
    {1407, CtlKind::GroupBox, "Face connection", 62160, {182, 80, 156, 24}, 0},
    {C::kIdOuterFace, CtlKind::RadioButton, "Outer face", 62271, {188, 90, 70, 10}, CS_GROUP | CS_TABSTOP},
    {C::kIdInnerFace, CtlKind::RadioButton, "Inner face", 62272, {262, 90, 70, 10}, 0},
    {1080, CtlKind::Static, "", 0, {182, 110, 60, 8}, kHide},
};

#undef VX_REINF_ROW
#undef VX_REINF_COMMON

// The table has to hold each control that the page exchanges. The shared DoDataExchange also
// handles kIdEffThick and kIdRotation, which are not part of VX_REINF_COMMON, so each of the three
// geometry tables must bring its own pair. This page's ExchangeGeometry adds kIdCover,
// kIdLatCover, kIdFace and kIdInner.
constexpr DlgTemplate kRectTemplate = {R::kTemplateId, kPageCx, kPageCy, "Reinforcement", R::kCaptionId, kPageStyle,
                                       kRectControls};
// ExchangeGeometry of this page needs six edits from the table: two point numbers, two covers and
// two lateral covers.
constexpr DlgTemplate kGenTemplate = {G::kTemplateId, kPageCx, kPageCy, "Reinforcement", G::kCaptionId, kPageStyle,
                                      kGenControls};
// There is no lateral cover field in this table, and the page's RE line carries a single cover,
// unlike the four cover values of the other two pages.
constexpr DlgTemplate kCircTemplate = {C::kTemplateId, kPageCx, kPageCy, "Reinforcement", C::kCaptionId, kPageStyle,
                                       kCircControls};

}  // namespace

// The constructor calls this to get the argument for its base class, before the page's members
// exist, so it must not depend on the state of the page. The reference stays valid for the whole
// run because the template is a constant with static storage. The templates are local to this
// source, which leaves these three functions as the way to reach them.
const DlgTemplate& CReinfRectPage::Template() { return kRectTemplate; }
const DlgTemplate& CGenReinfPage::Template() { return kGenTemplate; }
const DlgTemplate& CCircReinfPage::Template() { return kCircTemplate; }

}  // namespace vx
