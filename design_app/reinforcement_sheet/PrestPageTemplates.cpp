// Templates 195, 196, 197 and 198: the tendon pages. The three share the group list, the
// identification, the tendon geometry box with its right-hand rows (initial strain, duct), the
// lateral location, the amount rows, the crack option, the tendon type, the properties and the two
// buttons; each lays out its own geometry. "Min. cover" and the foot notes stay hidden and
// disabled.
#include "design_app/reinforcement_sheet/PrestPages.h"

namespace vx {

namespace {

using P = CPrestGroupPage;
using R = CRectPrestressPage;
using G = CGenPrestressPage;
using C = CCircPrestPage;
using A = CAbsPrestPage;

// All four templates share this style, so the tendon pages have the same child window with a
// caption; a change here changes them together.
constexpr unsigned kPageStyle = DS_CHILD | DS_CAPTION;
// Both flags are needed to keep a control out of use. ApplyModeEnabling enables the spacing note
// in the given-area mode, which lifts the disabled state and leaves the hidden one. The controls
// stay in the tables because the page code still addresses them: OnInitDialog and
// ApplyModeEnabling set the text of kIdCoverNote, and OnCommand has a handler for kIdMinCover.
// That button is not among kCommonInputs, so EnableInput does not enable it along with the others.
constexpr unsigned kHide = CS_HIDDEN | CS_DISABLED;
// The size follows from the layout below. The right column ends at 182 + 156 = 338, which leaves a
// margin of 6 in 344; the lowest notes end at 314 + 8 = 322, which leaves 4 in 326. A row added
// under the notes needs a larger height here, for all four pages at once.
constexpr int kPageCx = 344, kPageCy = 326;

// Left column 6..176, right column 182..338; the tendon geometry box spans both (rows at 74, 90
// and 106: the left part holds the covers, the right part the strain, the duct and the spacing).
#define VX_PREST_COMMON(latLoc2Text, latLoc2, latLoc3Text, latLoc3) \
    VX_PREST_COMMON_AT(latLoc2Text, latLoc2, latLoc3Text, latLoc3, 1466, P::kIdInitStrain)
// matStyle is no parameter: it takes the value defined where the macro is used, so each table
// defines it first and undefines it afterwards. The last entry has no trailing comma; the user
// adds it. The order of the radio buttons carries meaning, because DDX_Radio turns the position in
// the group into the member's value: "Centric" is 0 and Tail writes it to TE as 1, the third
// choice is 2 and becomes 3. CS_GROUP on the first button starts a group, and on the crack list it
// ends the lateral location's.
#define VX_PREST_COMMON_AT(latLoc2Text, latLoc2, latLoc3Text, latLoc3, strainLabel, strainEdit)                    \
    {1079, CtlKind::Static, "ID", 62152, {10, 4, 24, 8}, 0},                                                       \
        {1093, CtlKind::Static, "Name", 62170, {52, 4, 60, 8}, 0},                                                 \
        {P::kIdGroupList, CtlKind::ComboBox, "", 0, {6, 14, 170, 14}, CS_TABSTOP | CS_SORTED},                      \
        {1752, CtlKind::GroupBox, "Identification", 0, {182, 2, 156, 46}, 0},                                      \
        {1453, CtlKind::Static, "ID:", 62172, {188, 15, 28, 8}, 0},                                                \
        {P::kIdGroupNo, CtlKind::Edit, "", 0, {218, 13, 36, 12}, CS_TABSTOP},                                      \
        {P::kIdFirstFree, CtlKind::PushButton, "First free no.", 62178, {260, 12, 72, 14}, CS_TABSTOP},            \
        {1340, CtlKind::Static, "Name:", 62171, {188, 31, 28, 8}, 0},                                              \
        {P::kIdName, CtlKind::Edit, "", 0, {218, 29, 60, 12}, CS_TABSTOP},                                         \
        {1091, CtlKind::GroupBox, "Tendon geometry", 0, {6, 52, 332, 72}, 0},                                      \
        {strainLabel, CtlKind::Static, "Initial strain: *", 0, {212, 76, 70, 8}, 0},                               \
        {strainEdit, CtlKind::Edit, "", 0, {284, 74, 32, 12}, CS_TABSTOP},                                         \
        {1567, CtlKind::Static, "o/oo", 0, {318, 76, 18, 8}, 0},                                                   \
        {1457, CtlKind::Static, "Duct diameter:", 0, {212, 92, 70, 8}, 0},                                         \
        {P::kIdDuct, CtlKind::Edit, "", 0, {284, 90, 32, 12}, CS_TABSTOP},                                         \
        {1047, CtlKind::Static, "mm", 35003, {318, 92, 18, 8}, 0},                                                 \
        {P::kIdLatLocBox, CtlKind::GroupBox, "Lateral location", 62179, {6, 196, 170, 50}, 0},                     \
        {P::kIdLatLoc, CtlKind::RadioButton, "Centric", 62183, {12, 208, 158, 10}, CS_GROUP | CS_TABSTOP},         \
        {P::kIdLatLoc2, CtlKind::RadioButton, latLoc2Text, latLoc2, {12, 220, 158, 10}, 0},                       \
        {P::kIdLatLoc3, CtlKind::RadioButton, latLoc3Text, latLoc3, {12, 232, 158, 10}, 0},                       \
        {IDC_STATIC, CtlKind::Static, "Crack width calculation option:", 0, {182, 212, 156, 8}, 0},                \
        {P::kIdCrackList, CtlKind::ComboBox, "", 0, {182, 222, 156, 14}, CS_TABSTOP | CS_GROUP},                   \
        {2031, CtlKind::GroupBox, "Tendon type", 0, {182, 240, 156, 24}, 0},                                       \
        {P::kIdPostTensioned, CtlKind::RadioButton, "Post-tensioned", 0, {188, 251, 70, 10}, CS_GROUP | CS_TABSTOP}, \
        {P::kIdPreTensioned, CtlKind::RadioButton, "Pre-tensioned", 0, {262, 251, 70, 10}, 0},                    \
        {1374, CtlKind::GroupBox, "Properties", 62173, {6, 250, 170, 62}, 0},                                      \
        {1375, CtlKind::Static, "Material grade:", 62174, {12, 261, 158, 8}, 0},                                   \
        {P::kIdMaterialList, CtlKind::ComboBox, "", 0, {12, 271, 158, 14}, CS_TABSTOP | (matStyle)},               \
        {1378, CtlKind::Static, "Design parameter set:", 62175, {12, 288, 158, 8}, 0},                             \
        {P::kIdDesParList, CtlKind::ComboBox, "", 0, {12, 296, 158, 14}, CS_TABSTOP | (matStyle)},                 \
        {P::kIdApply, CtlKind::PushButton, "Apply!", 35048, {210, 296, 60, 14}, CS_DEFAULT | CS_TABSTOP},          \
        {P::kIdRemove, CtlKind::PushButton, "Remove", 35047, {276, 296, 60, 14}, CS_TABSTOP},                      \
        {P::kIdMinCover, CtlKind::PushButton, "Min. cover", 0, {182, 296, 26, 14}, kHide},                        \
        {P::kIdCoverNote, CtlKind::Static, "**  Cover is calculated to the center of the cable.", 0,               \
         {182, 268, 156, 8}, kHide},                                                                                \
        {1983, CtlKind::Static, "*  See help or users guide", 0, {182, 278, 156, 8}, kHide}

// A labelled row in the left part of the tendon geometry: label, edit, unit.
// The unit stands after the second column of edits where the page has one (unitX 182), else
// right after the edit (144).
#define VX_PREST_ROW(labelId, labelText, editId, unitId, unitText, unitStr, y, unitX)                            \
    {labelId, CtlKind::Static, labelText, 0, {12, (y) + 2, 92, 8}, 0},                                          \
        {editId, CtlKind::Edit, "", 0, {106, y, 34, 12}, CS_TABSTOP}, {                                           \
        unitId, CtlKind::Static, unitText, unitStr, {unitX, (y) + 2, 18, 8}, 0                                    \
    }

// The amount of the rectangular and general pages: the mode, the number of cables and the area.
#define VX_PREST_AMOUNT                                                                                           \
    {IDC_STATIC, CtlKind::GroupBox, "Amount", 62176, {182, 128, 156, 80}, 0},                                    \
        {1107, CtlKind::GroupBox, "Description", 0, {188, 138, 144, 32}, 0},                                     \
        {P::kIdGivenNumber, CtlKind::RadioButton, "Given number of cables", 0, {194, 148, 132, 10},               \
         CS_GROUP | CS_TABSTOP},                                                                                  \
        {P::kIdGivenArea, CtlKind::RadioButton, "Given cable area", 0, {194, 158, 132, 10}, 0},                  \
        {P::kIdCablesLabel, CtlKind::Static, "Number of cables:", 0, {188, 176, 76, 8}, 0},                      \
        {P::kIdCables, CtlKind::Edit, "", 0, {266, 174, 40, 12}, CS_TABSTOP},                                    \
        {P::kIdAreaLabel, CtlKind::Static, "Area per. cable:", 62567, {188, 192, 76, 8}, 0},                     \
        {P::kIdArea, CtlKind::Edit, "", 0, {266, 190, 40, 12}, CS_TABSTOP},                                      \
        {1462, CtlKind::Static, "mm2", 0, {310, 192, 22, 8}, 0},                                                  \
        {P::kIdSpacingLabel, CtlKind::Static, "Spacing: *", 0, {212, 108, 70, 8}, 0},                            \
        {P::kIdSpacing, CtlKind::Edit, "", 0, {284, 106, 32, 12}, CS_TABSTOP},                                   \
        {P::kIdSpacingUnit, CtlKind::Static, "mm", 35003, {318, 108, 18, 8}, 0},                                 \
        {P::kIdSpacingNote, CtlKind::Static, "*** Spacing value is used in crack width calculations.", 0,        \
         {6, 314, 170, 8}, kHide}

// Sorts the material and design parameter lists by their text. FillSetLists pads the number to six
// places, so text order is number order: "     2" comes before "    10", where unpadded "10" would
// come before "2". For a new group the first row is preselected, which is then the lowest number.
// Sorting moves rows as they are added, so the code finds a set by its item data and not by the
// order of adding.
#define matStyle CS_SORTED
// The positions of the face buttons reach TE as numbers: ComposeTe writes m_nFace + 1, so "Left
// face", third in its group, is 2 in the member and 3 in the line. Inner and outer work the same
// way: inner is 0 and gives contour 1, outer is 1 and gives contour 2. CS_GROUP on the inner
// button keeps it out of the face group; without it DDX_Radio would count on and read inner as a
// fifth face. The faces must also keep consecutive numbers from kIdFace, since GeometryControls
// lists them as kIdFace + 1 to + 3.
constexpr DlgControl kRectControls[] = {
    VX_PREST_COMMON("Lateral cover at sect. pt. 1", 62180, "Lateral cover at sect. pt. 2", 62182),
    VX_PREST_AMOUNT,
    VX_PREST_ROW(1081, "Cover (to center):", R::kIdCover, 1046, "mm", 35003, 74, 144),
    VX_PREST_ROW(1082, "Lateral cover (to center):", R::kIdLatCover, 1018, "mm", 35003, 90, 144),
    VX_PREST_ROW(1083, "hcef (max):", P::kIdEffThick, 1027, "mm", 35003, 106, 144),
    {1089, CtlKind::GroupBox, "Face connection", 62160, {6, 128, 170, 64}, 0},
    {R::kIdFace, CtlKind::RadioButton, "Upper face", 62161, {12, 140, 70, 10}, CS_GROUP | CS_TABSTOP},
    {R::kIdFace + 1, CtlKind::RadioButton, "Lower face", 62162, {12, 152, 70, 10}, 0},
    {R::kIdFace + 2, CtlKind::RadioButton, "Left face", 62163, {12, 164, 70, 10}, 0},
    {R::kIdFace + 3, CtlKind::RadioButton, "Right face", 62164, {12, 176, 70, 10}, 0},
    {R::kIdInner, CtlKind::RadioButton, "Inner face", 62165, {92, 140, 70, 10}, CS_GROUP | CS_TABSTOP},
    {R::kIdOuter, CtlKind::RadioButton, "Outer face", 62166, {92, 152, 70, 10}, 0},
    {1095, CtlKind::Static, "*   Do not define initial strain if the cable force is included in the section forces.", 0,
     {182, 314, 156, 8}, kHide},
};
#undef matStyle

// The general page lists the sets in the model's order.
#define matStyle 0
// Each cover has two edits here, the second ending at 144 + 34 = 178, so the units stand at 182;
// hcef has one edit but passes 182 as well to keep its unit in line. The second column is enabled
// in the table, and EnableGeometry disables it while the "Sect. pt. 2" box is clear. The faces are
// given by two typed point numbers instead of radio buttons, so CheckGeometry has to look them up
// in the section: an empty pair of zeros, which a new group starts with, is refused.
constexpr DlgControl kGenControls[] = {
    VX_PREST_COMMON("Lateral cover at sect. pt. 1", 62180, "Lateral cover at sect. pt. 2", 62182),
    VX_PREST_AMOUNT,
    {1469, CtlKind::Static, "Sect. pt. 1", 62252, {106, 63, 36, 8}, 0},
    {G::kIdPointTwo, CtlKind::CheckBox, "Sect. pt. 2", 62253, {144, 62, 58, 10}, CS_TABSTOP},
    {1081, CtlKind::Static, "Cover (to center):", 0, {12, 76, 92, 8}, 0},
    {G::kIdCover1, CtlKind::Edit, "", 0, {106, 74, 34, 12}, CS_TABSTOP},
    {G::kIdCover2, CtlKind::Edit, "", 0, {144, 74, 34, 12}, CS_TABSTOP},
    {1046, CtlKind::Static, "mm", 35003, {182, 76, 18, 8}, 0},
    {1082, CtlKind::Static, "Lateral cover (to center):", 0, {12, 92, 92, 8}, 0},
    {G::kIdLatCover1, CtlKind::Edit, "", 0, {106, 90, 34, 12}, CS_TABSTOP},
    {G::kIdLatCover2, CtlKind::Edit, "", 0, {144, 90, 34, 12}, CS_TABSTOP},
    {1018, CtlKind::Static, "mm", 35003, {182, 92, 18, 8}, 0},
    VX_PREST_ROW(1083, "hcef (max):", P::kIdEffThick, 1027, "mm", 35003, 106, 182),
    {1089, CtlKind::GroupBox, "Face connection", 62160, {6, 128, 170, 64}, 0},
    {1473, CtlKind::Static, "Sect. pt. 1:", 62254, {12, 144, 56, 8}, 0},
    {G::kIdPoint1, CtlKind::Edit, "", 0, {70, 142, 40, 12}, CS_TABSTOP},
    {1467, CtlKind::Static, "Sect. pt. 2:", 62255, {12, 162, 56, 8}, 0},
    {G::kIdPoint2, CtlKind::Edit, "", 0, {70, 160, 40, 12}, CS_TABSTOP},
    {1096, CtlKind::Static, "*   Do not define initial strain if the cable force is included in the section forces.", 0,
     {182, 314, 156, 8}, kHide},
};
#undef matStyle

// The sorted style applies again from here. The #undef after the general page's table is what
// allows this: defining a macro a second time with another value, without undefining it, is an
// error.
#define matStyle CS_SORTED
// This table lays out its own smaller amount box without the mode buttons and the spacing row, so
// HasAmountModes must be false for this page: the base class exchanges kIdGivenNumber and
// kIdSpacing wherever it is true. The outer face comes first here, the reverse of the rectangular
// page: outer is 0 in m_nFaceConn and 1 in the TE line, inner is 1 and 2. "Yes" for the spacing on
// the edge likewise gives code 1 and "No" code 2. Swapping two buttons would change the meaning of
// stored groups without any message.
constexpr DlgControl kCircControls[] = {
    VX_PREST_COMMON("Start sector", 62274, "End sector", 62275),
    {1484, CtlKind::Static, "Start", 35053, {106, 63, 34, 8}, 0},
    {1485, CtlKind::Static, "End", 35054, {144, 63, 34, 8}, 0},
    {1413, CtlKind::Static, "Sector:", 62276, {12, 76, 92, 8}, 0},
    {C::kIdStartSect, CtlKind::Edit, "", 0, {106, 74, 34, 12}, CS_TABSTOP},
    {C::kIdEndSect, CtlKind::Edit, "", 0, {144, 74, 34, 12}, CS_TABSTOP},
    {1418, CtlKind::Static, "deg", 35025, {182, 76, 18, 8}, 0},
    VX_PREST_ROW(1081, "Cover (to center):", C::kIdCover, 1046, "mm", 35003, 90, 182),
    VX_PREST_ROW(1083, "hcef (max):", P::kIdEffThick, 1027, "mm", 35003, 106, 182),
    {1486, CtlKind::GroupBox, "Spacing on edge", 62273, {6, 128, 170, 30}, 0},
    {C::kIdEdgeYes, CtlKind::RadioButton, "Yes", 35045, {12, 142, 60, 10}, CS_GROUP | CS_TABSTOP},
    {C::kIdEdgeNo, CtlKind::RadioButton, "No", 35046, {92, 142, 60, 10}, 0},
    {1089, CtlKind::GroupBox, "Face connection", 62160, {6, 162, 170, 30}, 0},
    {C::kIdOuterFace, CtlKind::RadioButton, "Outer face", 62271, {12, 176, 70, 10}, CS_GROUP | CS_TABSTOP},
    {C::kIdInnerFace, CtlKind::RadioButton, "Inner face", 62272, {92, 176, 70, 10}, 0},
    {IDC_STATIC, CtlKind::GroupBox, "Amount", 62176, {182, 128, 156, 48}, 0},
    {P::kIdCablesLabel, CtlKind::Static, "Number of cables:", 0, {188, 142, 76, 8}, 0},
    {P::kIdCables, CtlKind::Edit, "", 0, {266, 140, 40, 12}, CS_TABSTOP},
    {P::kIdAreaLabel, CtlKind::Static, "Area per. cable:", 62567, {188, 158, 76, 8}, 0},
    {P::kIdArea, CtlKind::Edit, "", 0, {266, 156, 40, 12}, CS_TABSTOP},
    {1462, CtlKind::Static, "mm2", 0, {310, 158, 22, 8}, 0},
    {1095, CtlKind::Static, "*   Do not define initial strain if the cable force is included in the section forces.", 0,
     {182, 314, 156, 8}, kHide},
};
#undef matStyle

// The by-coordinates page: the cover and hcef on the left of the tendon geometry, the two points
// in the location box below them.
#define matStyle CS_SORTED
// The strain row is passed in because this page has its own numbers for the label and the edit;
// the base class reaches the edit through InitStrainId, which has to return the same number as the
// one given here. The coordinates are typed in mm while the group keeps m: LoadGeometry multiplies
// by 1000 and ComposeTe divides, so 2500 in a field goes to TE as 2.500. The left part stops at
// the row at 90, since hcef moves up into the place of the lateral cover, which this page does not
// have.
constexpr DlgControl kAbsControls[] = {
    VX_PREST_COMMON_AT("Against start point", 62288, "Against end point", 62289, 1473, A::kIdInitStrainAbs),
    VX_PREST_AMOUNT,
    VX_PREST_ROW(1463, "Cover (to center):", A::kIdCover, 1030, "mm", 35003, 74, 144),
    VX_PREST_ROW(1083, "hcef (max):", P::kIdEffThick, 1027, "mm", 35003, 90, 144),
    {1429, CtlKind::GroupBox, "Location", 62281, {6, 128, 170, 64}, 0},
    {1041, CtlKind::Static, "X-Coord.", 62285, {76, 140, 38, 8}, 0},
    {1042, CtlKind::Static, "Y-Coord.", 62286, {118, 140, 38, 8}, 0},
    {1481, CtlKind::Static, "Start point:", 62282, {12, 154, 62, 8}, 0},
    {A::kIdX1, CtlKind::Edit, "", 0, {76, 152, 38, 12}, CS_TABSTOP},
    {A::kIdY1, CtlKind::Edit, "", 0, {118, 152, 38, 12}, CS_TABSTOP},
    {1046, CtlKind::Static, "mm", 35003, {158, 154, 16, 8}, 0},
    {1482, CtlKind::Static, "End point:", 62283, {12, 172, 62, 8}, 0},
    {A::kIdX2, CtlKind::Edit, "", 0, {76, 170, 38, 12}, CS_TABSTOP},
    {A::kIdY2, CtlKind::Edit, "", 0, {118, 170, 38, 12}, CS_TABSTOP},
    {1018, CtlKind::Static, "mm", 35003, {158, 172, 16, 8}, 0},
    {1095, CtlKind::Static, "*   Do not define initial strain if the cable force is included in the section forces.", 62577,
     {182, 314, 156, 8}, kHide},
};
#undef matStyle

#undef VX_PREST_AMOUNT
#undef VX_PREST_ROW
#undef VX_PREST_COMMON
#undef VX_PREST_COMMON_AT

// The values are matched by position, and width and height are both plain integers, so swapping
// them would still compile. The number, the caption and the control table must come from the same
// page class: the page's exchange looks its controls up by number, and with another page's table
// it would not find its own geometry fields.
constexpr DlgTemplate kRectTemplate = {R::kTemplateId, kPageCx, kPageCy, "Tendons", R::kCaptionId, kPageStyle,
                                       kRectControls};
// This page has the same size, style and English title as the rectangular one; the template
// number, the caption string and the control table set it apart.
constexpr DlgTemplate kGenTemplate = {G::kTemplateId, kPageCx, kPageCy, "Tendons", G::kCaptionId, kPageStyle,
                                      kGenControls};
// The title names the coordinates because the other three pages are all called "Tendons" in
// English.
constexpr DlgTemplate kAbsTemplate = {A::kTemplateId, kPageCx, kPageCy, "Tendons by coord.", A::kCaptionId, kPageStyle,
                                      kAbsControls};
// The same page size is kept although the amount box is shorter here, so the shared rows from the
// lateral location down stay at the same height on every tendon page.
constexpr DlgTemplate kCircTemplate = {C::kTemplateId, kPageCx, kPageCy, "Tendons", C::kCaptionId, kPageStyle,
                                       kCircControls};

}  // namespace

// The page constructors pass this result to their base class, before any part of the page exists,
// so the function must not depend on an object. The reference stays valid for the whole run
// because the templates are constants at namespace scope, filled in at compile time. They are
// local to this source file, so these four functions are the way the pages reach them.
const DlgTemplate& CRectPrestressPage::Template() { return kRectTemplate; }
const DlgTemplate& CGenPrestressPage::Template() { return kGenTemplate; }
const DlgTemplate& CCircPrestPage::Template() { return kCircTemplate; }
const DlgTemplate& CAbsPrestPage::Template() { return kAbsTemplate; }

}  // namespace vx
