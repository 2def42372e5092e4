// The tendon sheet's six data pages: their templates, their lines and their handlers.
//
// Lines (each ends " \r\n"; a tendon named by the selector is 0 when none is selected):
//   TENDON    "%i  %s  %i  %i     %5.1f  %5.1f  %5.1f  " (number, POST/PRE/"0", material set,
//             design set, size mm2, duct mm, grout MPa), then the name in double quotes;
//   TENGROUP  "%i  %i    %5.3f  %5.3f      %i  %5.3f %5.3f  ";
//   TENGEO    "%i  %s  %i  %s %i " (BYELEM/BYRFL/BYAXIS, reference line, RELCOG...RELPOINT,
//             section point); by elements always reference line 0 and RELCOG;
//   TENGEOL/TENGEON by the tendon's geometry type: elements "%i  %i  %i  %i  %i    %5.3f  %5.3f
//             %5.3f " (range truncated toward zero), stations "%i  %i  %5.3f  %5.3f  %i    %5.3f
//             %5.3f  %5.3f ", axes as elements; the step written is 1 for stations and axes;
//   TENLOSS   "%i  %5.3f  %5.3f   %5.3f  %5.3f %5.3f  %5.3f  %5.3f  %5.3f  " (friction, wobble,
//             wedge draw-in, shrinkage, creep, S1, S2, T2): shrinkage before creep, the order in
//             which TENLOSS reads them;
//   TENSTRESS "%i   %5.3f  %5.3f   %i  " (stress at end 1 and 2, 1 end 1 first, 2 end 2 first).
//
// The geometry page reads the selected tendon's geometry type whenever the page is shown, a
// tendon is chosen, the selector is filled again and before each Insert!: a type the geometry-type
// page has applied meanwhile always decides the line's form and the range caption.
#include "frame_app/sheets/TendonPages.h"

#include <cmath>
#include <iterator>

#include "design/DesPar.h"
#include "design/MatPar.h"
#include "design/Tendon.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"
#include "platform/DrawDC.h"

namespace vx {

namespace {

// All six pages share this size, so the frames and buttons below must fit it: the text frame ends
// at 118 + 88 = 206 and the button row at 212 + 14 = 226, inside the height of 232.
constexpr int kPageCx = 280, kPageCy = 232;
constexpr unsigned kEdit = CS_BORDER | CS_TABSTOP, kText = CS_MULTILINE | CS_BORDER | CS_TABSTOP | CS_MONOSPACE;
constexpr unsigned kCombo = CS_TABSTOP;
constexpr DlgRect kTextFrame = {7, 118, 266, 88}, kTextBox = {14, 130, 252, 70};
constexpr DlgRect kInsert = {7, 212, 50, 14}, kApply = {64, 212, 50, 14};
// The tendon selector of every page but the first.
constexpr DlgRect kSelector = {62, 15, 120, 14};

using T = CTendonPrP;
// CS_GROUP on the Post-tensioned button opens a radio group and the next control with CS_GROUP
// closes it. DDX_Radio stores the position inside that group in m_type, so the order of the two
// buttons decides whether POST or PRE is written.
constexpr DlgControl kTendonControls[] = {
    {1960, CtlKind::GroupBox, "Tendon", 0, {7, 4, 266, 110}, 0},
    {IDC_STATIC, CtlKind::Static, "Tendon No.:", 0, {14, 17, 46, 8}, 0},
    {T::kIdNumber, CtlKind::Edit, "", 0, {62, 15, 30, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "Tendon Name:", 0, {100, 17, 50, 8}, 0},
    {T::kIdName, CtlKind::Edit, "", 0, {152, 15, 114, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "Type:", 0, {14, 32, 46, 8}, 0},
    {T::kIdPost, CtlKind::RadioButton, "Post-tensioned", 0, {62, 31, 70, 10}, CS_GROUP | CS_TABSTOP},
    {1737, CtlKind::RadioButton, "Pre-tensioned", 0, {136, 31, 70, 10}, 0},
    {IDC_STATIC, CtlKind::Static, "Material properties:", 0, {14, 48, 76, 8}, CS_GROUP},
    {T::kIdMaterial, CtlKind::ComboBox, "", 0, {92, 46, 174, 14}, kCombo},
    {IDC_STATIC, CtlKind::Static, "Design parameters:", 0, {14, 64, 76, 8}, 0},
    {T::kIdDesign, CtlKind::ComboBox, "", 0, {92, 62, 174, 14}, kCombo},
    {IDC_STATIC, CtlKind::Static, "Size of tendon:", 0, {14, 81, 58, 8}, 0},
    {T::kIdSize, CtlKind::Edit, "", 0, {74, 79, 40, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "[mm2]", 0, {116, 81, 24, 8}, 0},
    {T::kIdStrandMode, CtlKind::CheckBox, "", 0, {144, 80, 10, 10}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "No.:", 0, {156, 81, 16, 8}, 0},
    {T::kIdStrands, CtlKind::Edit, "", 0, {174, 79, 20, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "Strand:", 0, {198, 81, 28, 8}, 0},
    {T::kIdStrand, CtlKind::ComboBox, "", 0, {228, 78, 38, 14}, kCombo},
    {IDC_STATIC, CtlKind::Static, "Duct diameter:", 0, {14, 97, 58, 8}, 0},
    {T::kIdDuct, CtlKind::Edit, "", 0, {74, 95, 40, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "[mm]", 0, {116, 97, 24, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "Grout strength:", 0, {144, 97, 58, 8}, 0},
    {T::kIdGrout, CtlKind::Edit, "", 0, {204, 95, 36, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "[MPa]", 0, {242, 97, 24, 8}, 0},
    {CInputPage::kIdFrame, CtlKind::GroupBox, nullptr, 62210, kTextFrame, 0},
    {CInputPage::kIdText, CtlKind::Edit, "", 0, kTextBox, kText},
    {CInputPage::kIdInsert, CtlKind::PushButton, nullptr, 62209, kInsert, CS_TABSTOP},
    {CInputPage::kIdApply, CtlKind::PushButton, nullptr, 62212, kApply, CS_TABSTOP},
};

using G = CTendonGroupPrP;
// The selector carries the shared id CTendonPage::kIdTendon, through which the base class fills
// and reads it. The tendon number is therefore a list choice here, while the tendon page itself
// has an edit field for it.
constexpr DlgControl kGroupControls[] = {
    {1985, CtlKind::GroupBox, "Tendon group properties", 0, {7, 4, 266, 110}, 0},
    {IDC_STATIC, CtlKind::Static, "Tendon No.:", 0, {14, 17, 46, 8}, 0},
    {CTendonPage::kIdTendon, CtlKind::ComboBox, "", 0, kSelector, kCombo},
    {1947, CtlKind::GroupBox, "Tendon group data:", 0, {14, 34, 124, 74}, 0},
    {IDC_STATIC, CtlKind::Static, "No. of tendons:", 0, {20, 48, 70, 8}, 0},
    {G::kIdCount, CtlKind::Edit, "", 0, {92, 46, 40, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "Spacing local L-dir.:", 0, {20, 66, 70, 8}, 0},
    {G::kIdSpaceL, CtlKind::Edit, "", 0, {92, 64, 40, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "Spacing: local N-dir.:", 0, {20, 84, 70, 8}, 0},
    {G::kIdSpaceN, CtlKind::Edit, "", 0, {92, 82, 40, 12}, kEdit},
    {1949, CtlKind::GroupBox, "Tendon relative data:", 0, {142, 34, 124, 74}, 0},
    {IDC_STATIC, CtlKind::Static, "Rel. to tendon no:", 0, {148, 48, 70, 8}, 0},
    {G::kIdRelated, CtlKind::Edit, "", 0, {220, 46, 40, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "Offset L-dir:", 0, {148, 66, 70, 8}, 0},
    {G::kIdOffsetL, CtlKind::Edit, "", 0, {220, 64, 40, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "Offset N-dir:", 0, {148, 84, 70, 8}, 0},
    {G::kIdOffsetN, CtlKind::Edit, "", 0, {220, 82, 40, 12}, kEdit},
    {CInputPage::kIdFrame, CtlKind::GroupBox, nullptr, 62210, kTextFrame, 0},
    {CInputPage::kIdText, CtlKind::Edit, "", 0, kTextBox, kText},
    {CInputPage::kIdInsert, CtlKind::PushButton, nullptr, 62209, kInsert, CS_TABSTOP},
    {CInputPage::kIdApply, CtlKind::PushButton, nullptr, 62212, kApply, CS_TABSTOP},
};

using L = CTendonLossPrP;
// Creep stands above shrinkage on the page but after it in the TENLOSS line. Fields are matched to
// members by id, so moving a row here does not change the line.
constexpr DlgControl kLossControls[] = {
    {2006, CtlKind::GroupBox, "Tendon loss parameters", 0, {7, 4, 266, 110}, 0},
    {IDC_STATIC, CtlKind::Static, "Tendon No.:", 0, {14, 17, 46, 8}, 0},
    {CTendonPage::kIdTendon, CtlKind::ComboBox, "", 0, kSelector, kCombo},
    {2007, CtlKind::GroupBox, "Parameters for loss calculations:", 0, {14, 32, 252, 78}, 0},
    {IDC_STATIC, CtlKind::Static, "Friction koeff.:", 0, {20, 44, 56, 8}, 0},
    {L::kIdFriction, CtlKind::Edit, "", 0, {78, 42, 36, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "[1/rad.]", 0, {116, 44, 30, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "Wobble koeff.:", 0, {20, 57, 56, 8}, 0},
    {L::kIdWobble, CtlKind::Edit, "", 0, {78, 55, 36, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "[1/m]", 0, {116, 57, 30, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "Wedge draw in:", 0, {20, 70, 56, 8}, 0},
    {L::kIdWedge, CtlKind::Edit, "", 0, {78, 68, 36, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "[mm]", 0, {116, 70, 30, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "Creep strain:", 0, {20, 83, 56, 8}, 0},
    {L::kIdCreep, CtlKind::Edit, "", 0, {78, 81, 36, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "[o/oo]", 0, {116, 83, 30, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "Shrinkage:", 0, {20, 96, 56, 8}, 0},
    {L::kIdShrinkage, CtlKind::Edit, "", 0, {78, 94, 36, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "[o/oo]", 0, {116, 96, 30, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "Relaxation:", 0, {154, 44, 60, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "S1:", 0, {154, 57, 16, 8}, 0},
    {L::kIdS1, CtlKind::Edit, "", 0, {172, 55, 36, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "[% of So2]", 0, {210, 57, 52, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "S2", 0, {154, 70, 16, 8}, 0},
    {L::kIdS2, CtlKind::Edit, "", 0, {172, 68, 36, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "[% of So2]", 0, {210, 70, 52, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "T2:", 0, {154, 83, 16, 8}, 0},
    {L::kIdT2, CtlKind::Edit, "", 0, {172, 81, 36, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "[% loss]", 0, {210, 83, 52, 8}, 0},
    {CInputPage::kIdFrame, CtlKind::GroupBox, nullptr, 62210, kTextFrame, 0},
    {CInputPage::kIdText, CtlKind::Edit, "", 0, kTextBox, kText},
    {CInputPage::kIdInsert, CtlKind::PushButton, nullptr, 62209, kInsert, CS_TABSTOP},
    {CInputPage::kIdApply, CtlKind::PushButton, nullptr, 62212, kApply, CS_TABSTOP},
};

using S = CTendonStressPrP;
// The two [o/oo] fields are disabled for typing. They take part in the data exchange but not in
// the TENSTRESS line, which takes the two percentages and the order.
constexpr DlgControl kStressControls[] = {
    {1961, CtlKind::GroupBox, "Tendon stressing", 0, {7, 4, 266, 110}, 0},
    {IDC_STATIC, CtlKind::Static, "Tendon No.:", 0, {14, 17, 46, 8}, 0},
    {CTendonPage::kIdTendon, CtlKind::ComboBox, "", 0, kSelector, kCombo},
    {1957, CtlKind::GroupBox, "Tendon material, design and stressing data:", 0, {14, 32, 252, 44}, 0},
    {IDC_STATIC, CtlKind::Static, "Stressing at end 1:", 0, {20, 45, 70, 8}, 0},
    {S::kIdStress1, CtlKind::Edit, "", 0, {92, 43, 40, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "[% of S02]", 0, {134, 45, 44, 8}, 0},
    {S::kIdMille1, CtlKind::Edit, "", 0, {184, 43, 40, 12}, kEdit | CS_DISABLED},
    {IDC_STATIC, CtlKind::Static, "[o/oo]", 0, {228, 45, 30, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "Stressing at end 2:", 0, {20, 60, 70, 8}, 0},
    {S::kIdStress2, CtlKind::Edit, "", 0, {92, 58, 40, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "[% of S02]", 0, {134, 60, 44, 8}, 0},
    {S::kIdMille2, CtlKind::Edit, "", 0, {184, 58, 40, 12}, kEdit | CS_DISABLED},
    {IDC_STATIC, CtlKind::Static, "[o/oo]", 0, {228, 60, 30, 8}, 0},
    {1958, CtlKind::GroupBox, "Stressing order:", 0, {14, 80, 252, 28}, 0},
    {S::kIdEnd1First, CtlKind::RadioButton, "End 1 first", 0, {20, 92, 80, 10}, CS_GROUP | CS_TABSTOP},
    {S::kIdEnd2First, CtlKind::RadioButton, "End 2 first", 0, {110, 92, 80, 10}, 0},
    {CInputPage::kIdFrame, CtlKind::GroupBox, nullptr, 62210, kTextFrame, 0},
    {CInputPage::kIdText, CtlKind::Edit, "", 0, kTextBox, kText},
    {CInputPage::kIdInsert, CtlKind::PushButton, nullptr, 62209, kInsert, CS_TABSTOP},
    {CInputPage::kIdApply, CtlKind::PushButton, nullptr, 62212, kApply, CS_TABSTOP},
};

using Y = CTendonGeomTypePrP;
// Two radio groups whose order matters: the three kinds must follow kKinds and the five positions
// kRelatives in ComposeLine, because the index of the button is the index of the keyword. The
// CS_GROUP on the label after the first group and on the point number after the second closes
// them.
constexpr DlgControl kGeomTypeControls[] = {
    {1960, CtlKind::GroupBox, "Tendon", 0, {7, 4, 266, 110}, 0},
    {IDC_STATIC, CtlKind::Static, "Tendon No.:", 0, {14, 17, 46, 8}, 0},
    {CTendonPage::kIdTendon, CtlKind::ComboBox, "", 0, kSelector, kCombo},
    {1946, CtlKind::GroupBox, "Tendon type", 0, {14, 32, 120, 46}, 0},
    {Y::kIdByElements, CtlKind::RadioButton, "By elements", 0, {20, 43, 110, 10}, CS_GROUP | CS_TABSTOP},
    {Y::kIdByRefLine, CtlKind::RadioButton, "By reference line", 0, {20, 54, 110, 10}, 0},
    {Y::kIdByAxes, CtlKind::RadioButton, "By reference line axes", 0, {20, 65, 110, 10}, 0},
    {IDC_STATIC, CtlKind::Static, "Available reference lines:", 0, {14, 82, 120, 8}, CS_GROUP},
    {Y::kIdRefLines, CtlKind::ComboBox, "", 0, {14, 92, 120, 14}, kCombo},
    {1974, CtlKind::GroupBox, "Position  tendon relative to:", 0, {140, 32, 126, 76}, 0},
    {Y::kIdRelCog, CtlKind::RadioButton, "Element COG", 0, {146, 43, 110, 10}, CS_GROUP | CS_TABSTOP},
    {Y::kIdUpper, CtlKind::RadioButton, "Upper face", 0, {146, 54, 110, 10}, 0},
    {Y::kIdLower, CtlKind::RadioButton, "Lower face", 0, {146, 65, 110, 10}, 0},
    {Y::kIdRelRefLine, CtlKind::RadioButton, "Relative to refline", 0, {146, 76, 110, 10}, 0},
    {Y::kIdRelPoint, CtlKind::RadioButton, "Rel. to sect. point no.:", 0, {146, 90, 90, 10}, 0},
    {Y::kIdPointNo, CtlKind::Edit, "", 0, {238, 89, 24, 12}, kEdit | CS_GROUP},
    {CInputPage::kIdFrame, CtlKind::GroupBox, nullptr, 62210, kTextFrame, 0},
    {CInputPage::kIdText, CtlKind::Edit, "", 0, kTextBox, kText},
    {CInputPage::kIdInsert, CtlKind::PushButton, nullptr, 62209, kInsert, CS_TABSTOP},
    {CInputPage::kIdApply, CtlKind::PushButton, nullptr, 62212, kApply, CS_TABSTOP},
};

using N = CTendonGeomPrP;
// The range caption, the picture and the label and unit of value C are only starting values:
// ReadGeomType replaces the caption by the tendon's geometry type, and OnCurveType changes the
// others with the chosen curve.
constexpr DlgControl kGeomControls[] = {
    {1962, CtlKind::GroupBox, "Tendon Geometry", 0, {7, 4, 266, 110}, 0},
    {IDC_STATIC, CtlKind::Static, "Tendon no.:", 0, {14, 17, 46, 8}, 0},
    {CTendonPage::kIdTendon, CtlKind::ComboBox, "", 0, kSelector, kCombo},
    {N::kIdLDir, CtlKind::RadioButton, "Geometry in L-direction.", 0, {14, 32, 100, 10}, CS_GROUP | CS_TABSTOP},
    {N::kIdNDir, CtlKind::RadioButton, "Geometry in N-direction.", 0, {14, 43, 100, 10}, 0},
    {N::kIdRange, CtlKind::GroupBox, "Elements", 0, {14, 56, 120, 54}, CS_GROUP},
    {IDC_STATIC, CtlKind::Static, "From", 0, {20, 68, 24, 8}, 0},
    {N::kIdFrom, CtlKind::Edit, "", 0, {48, 66, 50, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "To", 0, {20, 82, 24, 8}, 0},
    {N::kIdTo, CtlKind::Edit, "", 0, {48, 80, 50, 12}, kEdit},
    {N::kIdStepLabel, CtlKind::Static, "Step", 0, {20, 96, 24, 8}, 0},
    {N::kIdStep, CtlKind::Edit, "", 0, {48, 94, 50, 12}, kEdit},
    {1971, CtlKind::GroupBox, "Curve types", 0, {140, 30, 126, 80}, 0},
    {N::kIdCurve, CtlKind::ComboBox, "", 0, {146, 40, 114, 14}, kCombo},
    {N::kIdPicture, CtlKind::Bitmap, nullptr, 204, {146, 56, 44, 34}, 0},
    {IDC_STATIC, CtlKind::Static, "Offset A:", 0, {194, 60, 32, 8}, 0},
    {N::kIdOffsetA, CtlKind::Edit, "", 0, {226, 58, 22, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "[m]", 0, {250, 60, 14, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "Offset B:", 0, {194, 78, 32, 8}, 0},
    {N::kIdOffsetB, CtlKind::Edit, "", 0, {226, 76, 22, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "[m]", 0, {250, 78, 14, 8}, 0},
    {N::kIdValueLabel, CtlKind::Static, "Inflection C:", 0, {146, 96, 54, 8}, 0},
    {N::kIdValueC, CtlKind::Edit, "", 0, {202, 94, 30, 12}, kEdit},
    {N::kIdValueUnit, CtlKind::Static, "[x/l]", 0, {234, 96, 28, 8}, 0},
    {CInputPage::kIdFrame, CtlKind::GroupBox, nullptr, 62210, kTextFrame, 0},
    {CInputPage::kIdText, CtlKind::Edit, "", 0, kTextBox, kText},
    {CInputPage::kIdInsert, CtlKind::PushButton, nullptr, 62209, kInsert, CS_TABSTOP},
    {CInputPage::kIdApply, CtlKind::PushButton, nullptr, 62212, kApply, CS_TABSTOP},
};

// The templates give no title text of their own but a string id, which kStrings below resolves:
// 62890 is "Tendons". A new page needs an entry there, in TendonPageTemplates and in
// MakeTendonPage.
constexpr DlgTemplate kTendonTemplate = {145, kPageCx, kPageCy, nullptr, 62890, DS_CHILD, kTendonControls};
constexpr DlgTemplate kGroupTemplate = {137, kPageCx, kPageCy, nullptr, 62893, DS_CHILD, kGroupControls};
constexpr DlgTemplate kGeomTypeTemplate = {323, kPageCx, kPageCy, nullptr, 62894, DS_CHILD, kGeomTypeControls};
constexpr DlgTemplate kGeomTemplate = {136, kPageCx, kPageCy, nullptr, 62891, DS_CHILD, kGeomControls};
constexpr DlgTemplate kLossTemplate = {135, kPageCx, kPageCy, nullptr, 62895, DS_CHILD, kLossControls};
constexpr DlgTemplate kStressTemplate = {146, kPageCx, kPageCy, nullptr, 62892, DS_CHILD, kStressControls};

constexpr ResourceString kStrings[] = {
    {62890, "Tendons"},    {62891, "Geometry"},   {62892, "Stressing"},
    {62893, "Group data"}, {62894, "Geom. type"}, {62895, "Loss par."},
};

// ---- The curve types and their pictures

struct CurveType {
    // The text shown in the curve list.
    const char* item;
    // Whether the curve uses value C; OnCurveType enables the edit field by it.
    bool valueC;
    const char* label;  // null: the label stays as it is
    // Null for the curves without a value C; like the label, the unit then keeps its last text.
    const char* unit;
};
// The position in this table is the list index, the index into kPictures and, plus one, the curve
// code of the line: "Inner with inflection" at index 4 is written as 5. Inserting or moving a row
// therefore changes the codes. In the labels the colon also ends the hexadecimal escape; a digit
// or a letter from a to f in its place would be read as part of it.
constexpr CurveType kCurves[] = {
    {"Start left", false, nullptr, nullptr},
    {"Inner", false, nullptr, nullptr},
    {"End right", false, nullptr, nullptr},
    {"Straight line", false, nullptr, nullptr},
    {"Inner with inflection", true, "Inflection C:", "[x/l]"},
    {"Start left specified angle", true, "Start angle \xc3\x98:", "[deg]"},
    {"End right specified angle", true, "End angle \xc3\x98:", "[deg]"},
    {"Start left with 1m straight part and specified angle", true, "Start angle \xc3\x98:", "[deg]"},
    {"End right with 1m straight part and specified angle", true, "End angle \xc3\x98:", "[deg]"},
};

// A curve shape drawn over the picture's width: the element's axis dashed, the tendon solid.
// `at(t)` gives the tendon's depth below the axis (0 top, 1 bottom) at t from 0 to 1; `straight`
// marks the 1 m straight part at the stressed end.
template <class Depth> void PaintCurve(CDC& dc, int cx, int cy, Depth at, int straightEnd = 0) {
    dc.FillSolidRect(CRect(0, 0, cx, cy), RGB(255, 255, 255));
    CPen axis(PS_DOT, 1, RGB(128, 128, 128));
    // The pen in force on entry is kept here and selected again at the end, so the caller's device
    // context does not keep one of the local pens.
    CPen old = dc.SelectObject(axis);
    dc.MoveTo(2, cy / 2);
    dc.LineTo(cx - 2, cy / 2);
    CPen tendon(PS_SOLID, 2, RGB(0, 0, 160));
    dc.SelectObject(tendon);
    // A margin of 4 pixels on every side. For a 72 by 60 picture the width is 64 and the depth 52,
    // so a depth of 0.5 falls at 4 + 26 = 30, which is cy / 2, the height of the axis.
    const int top = 4, depth = cy - 8, left = 4, width = cx - 8;
    std::vector<CPoint> points;
    // Twenty-four segments need 25 points, hence the <=. The last t is exactly 1, so the curve
    // reaches the right margin.
    for (int i = 0; i <= 24; ++i) {
        const double t = i / 24.0;
        points.push_back(CPoint(left + static_cast<int>(t * width), top + static_cast<int>(at(t) * depth)));
    }
    dc.Polyline(points.data(), static_cast<int>(points.size()));
    if (straightEnd != 0) {
        // The sign of straightEnd picks the end: negative left, positive right. The mark stands
        // one sixth of the width in, at x = 14 or x = 58 in a 72 pixel picture, the same sixth at
        // which the straight-part curves below change shape.
        const int x = straightEnd < 0 ? left + width / 6 : left + width - width / 6;
        CPen mark(PS_SOLID, 1, RGB(160, 0, 0));
        dc.SelectObject(mark);
        dc.MoveTo(x, 2);
        dc.LineTo(x, cy - 2);
    }
    dc.SelectObject(old);
}

void PaintStartLeft(CDC& dc, int cx, int cy) {
    // A parabola from 0 at the left end to 1 at the right, where it runs level; halfway it is
    // already at 0.75.
    PaintCurve(dc, cx, cy, [](double t) { return 1.0 - (1.0 - t) * (1.0 - t); });
}
void PaintInner(CDC& dc, int cx, int cy) {
    // Zero at both ends and 1 at the middle: 4 * 0.5 * 0.5.
    PaintCurve(dc, cx, cy, [](double t) { return 4.0 * t * (1.0 - t); });
}
void PaintEndRight(CDC& dc, int cx, int cy) {
    // The mirror image of PaintStartLeft: level at depth 1 on the left and rising to 0 at the
    // right end.
    PaintCurve(dc, cx, cy, [](double t) { return 1.0 - t * t; });
}
void PaintStraight(CDC& dc, int cx, int cy) {
    // A straight fall from 0.2 to 0.8, so that it crosses the dashed axis at the middle.
    PaintCurve(dc, cx, cy, [](double t) { return 0.2 + 0.6 * t; });
}
void PaintInflection(CDC& dc, int cx, int cy) {
    // Half a cosine wave, level at both ends. The curvature changes sign at t = 0.5, where the
    // depth is 0.5; that is the inflection point.
    PaintCurve(dc, cx, cy, [](double t) { return 0.5 - 0.5 * std::cos(3.14159265358979 * t); });
}
void PaintStartAngle(CDC& dc, int cx, int cy) {
    // The PaintStartLeft parabola squeezed into the range 0.2 to 1, so the tendon starts a little
    // below the top.
    PaintCurve(dc, cx, cy, [](double t) { return 0.2 + 0.8 * (1.0 - (1.0 - t) * (1.0 - t)); });
}
void PaintEndAngle(CDC& dc, int cx, int cy) {
    // The mirror image of PaintStartAngle: depth 1 at the left, 0.2 at the right.
    PaintCurve(dc, cx, cy, [](double t) { return 0.2 + 0.8 * (1.0 - t * t); });
}
void PaintStartStraight(CDC& dc, int cx, int cy) {
    PaintCurve(
        dc, cx, cy,
        [](double t) {
            // s stretches the rest of the width, t from 1/6 to 1, over 0 to 1: at t = 1 it is
            // (5/6) * 6 / 5 = 1. Inside the straight part it is not used.
            const double s = t < 1.0 / 6 ? 0.0 : (t - 1.0 / 6) * 6 / 5;
            // The straight part ends at 0.2 + 1/6, about 0.367, and the parabola takes over at
            // 0.37 and ends at 0.37 + 0.63 = 1. Changing one constant without the others leaves a
            // visible jump or runs the curve out of the picture.
            return t < 1.0 / 6 ? 0.2 + t : 0.37 + 0.63 * (1.0 - (1.0 - s) * (1.0 - s));
        },
        -1);
}
void PaintEndStraight(CDC& dc, int cx, int cy) {
    PaintCurve(
        dc, cx, cy,
        [](double t) {
            // u is the distance from the right end, so the two lines below are the shape of
            // PaintStartStraight seen from the other side.
            const double u = 1.0 - t;
            const double s = u < 1.0 / 6 ? 0.0 : (u - 1.0 / 6) * 6 / 5;
            return u < 1.0 / 6 ? 0.2 + u : 0.37 + 0.63 * (1.0 - (1.0 - s) * (1.0 - s));
        },
        1);
}

// The painters stand in the order of kCurves, but the ids do not run consecutively. OnCurveType
// therefore finds a picture through the kPictures table and not by adding the list index to a
// first id.
constexpr BitmapResource kBitmaps[] = {
    {204, 72, 60, PaintStartLeft}, {221, 72, 60, PaintInner},         {220, 72, 60, PaintEndRight},
    {219, 72, 60, PaintStraight},  {218, 72, 60, PaintInflection},    {244, 72, 60, PaintStartAngle},
    {245, 72, 60, PaintEndAngle},  {246, 72, 60, PaintStartStraight}, {247, 72, 60, PaintEndStraight},
};

// "%5d   %-20s": a numbered list entry of a tendon, a set or a reference line.
std::string Entry(int no, const std::string& name) { return vx::ComposeLine("%5d   %-20s", {no, name}); }

// Fills a list with (number, name) entries, keeping the entry of the number selected before.
template <class List> void FillNumbered(CComboBox* box, const List* list, bool onlyPositive) {
    // A missing control is accepted and nothing is filled.
    if (!box) return;
    // The selected number must be read before ResetContent, which removes the entries together
    // with their data. It is the number that is remembered, not the position, because entries may
    // have been added or removed in front of it.
    const int at = box->GetCurSel();
    // Kept apart from the number itself, since 0 can be a real number in a list and must not be
    // confused with no selection.
    const bool had = at >= 0;
    const std::int64_t before = had ? box->GetItemData(at) : 0;
    box->ResetContent();
    int select = -1;
    // Without a list, for example when the sheet has no model, the box simply stays empty.
    if (list)
        for (auto* item : *list) {
            // Null entries are skipped. With onlyPositive, numbers of 0 and below are left out
            // too; the reference line list asks for this.
            if (!item || (onlyPositive && item->GetNo() <= 0)) continue;
            const int i = box->AddString(Entry(item->GetNo(), item->GetName()));
            // The item data holds the number. SelectedNumber and SelectedTendon read it back, so
            // the entry's text can change its format without affecting them.
            box->SetItemData(i, item->GetNo());
            // Of several entries with the same number the first is selected.
            if (had && item->GetNo() == before && select < 0) select = i;
        }
    // When the number chosen before is gone, the first entry is taken: with 5 selected in 1, 2, 5
    // and then only 1 and 2 left, the selection becomes 1. A refill can thus change the selection,
    // and callers that depend on it must read it again.
    if (box->GetCount() > 0) box->SetCurSel(select >= 0 ? select : 0);
}

// The number an entry of a list carries; `none` when nothing is selected.
int SelectedNumber(const CDialog& page, int id, int none) {
    // Returns the item data of the selected entry, not its position. A missing control counts as
    // no selection; callers choose `none` to suit their line, 0 for tendons and reference lines,
    // -1 for material and design sets.
    auto* box = page.GetControl<CComboBox>(id);
    const int at = box ? box->GetCurSel() : -1;
    return at >= 0 ? static_cast<int>(box->GetItemData(at)) : none;
}

}  // namespace

std::span<const ResourceString> TendonPageStrings() { return kStrings; }

std::vector<const DlgTemplate*> TendonPageTemplates() {
    // Pointers into constants of this file that live as long as the program; the caller must not
    // free them.
    return {&kTendonTemplate, &kGroupTemplate, &kGeomTypeTemplate, &kGeomTemplate, &kLossTemplate, &kStressTemplate};
}

std::span<const BitmapResource> TendonPageBitmaps() { return kBitmaps; }

// The caller owns the page returned. A group code other than 1401 to 1406 gives null, so the
// result has to be tested before use.
std::unique_ptr<CInputPage> MakeTendonPage(const InputKind& kind) {
    switch (kind.groupCode) {
    case 1401: return std::make_unique<CTendonPrP>(kind);
    case 1402: return std::make_unique<CTendonGroupPrP>(kind);
    case 1403: return std::make_unique<CTendonGeomTypePrP>(kind);
    case 1404: return std::make_unique<CTendonGeomPrP>(kind);
    case 1405: return std::make_unique<CTendonStressPrP>(kind);
    case 1406: return std::make_unique<CTendonLossPrP>(kind);
    default: return nullptr;
    }
}

// ==== What the pages share

CTendonPage::CTendonPage(const DlgTemplate& tpl, const InputKind& kind, bool hasSelector)
    : CInputPage(tpl, kind), m_hasSelector(hasSelector) {}

bool CTendonPage::OnInitDialog() {
    // The base class goes first. The selector is filled before the members are written to the
    // controls, and the derived pages call this function before their own set-up, so they can
    // count on a filled selector.
    CInputPage::OnInitDialog();
    if (m_hasSelector) FillTendonList();
    UpdateData(false);
    return true;
}

void CTendonPage::FillTendonList() {
    // The sheet and its model are asked for at each fill and not kept, so the list follows the
    // current model.
    CInputSheet* sheet = Sheet();
    CStructure* model = sheet ? sheet->GetStructure() : nullptr;
    // Tendons of any number are listed. FillNumbered keeps the selected tendon if it is still
    // there.
    FillNumbered(GetControl<CComboBox>(kIdTendon), model ? model->GetTendonList() : nullptr, false);
}

// The tendon is looked up by number in the current model at each call, so no pointer is held while
// the text changes the model. The result is null without a sheet, a model or a selection, and
// callers must test it.
CTendon* CTendonPage::SelectedTendon() const {
    CInputSheet* sheet = Sheet();
    CStructure* model = sheet ? sheet->GetStructure() : nullptr;
    auto* box = GetControl<CComboBox>(kIdTendon);
    const int at = box ? box->GetCurSel() : -1;
    return model && at >= 0 ? model->GetTendonPtr(static_cast<int>(box->GetItemData(at))) : nullptr;
}

// Gives 0 without a selection, and the line is still composed with that 0 as its tendon number.
int CTendonPage::SelectedTendonNo() const { return SelectedNumber(*this, kIdTendon, 0); }

bool CTendonPage::OnCommand(int id, unsigned code) {
    // A page without a selector passes even this id on to the base class.
    if (m_hasSelector && id == kIdTendon) {
        // Going to the list shows the tendons made since it was last filled.
        if (code == CBN_SETFOCUS) FillTendonList();
        // Both events end in OnTendonChanged, because the refill on focus may itself have moved
        // the selection to another tendon. The call must follow the fill so that it sees the new
        // selection.
        if (code == CBN_SETFOCUS || code == CBN_SELCHANGE) {
            OnTendonChanged();
            return true;
        }
    }
    return CInputPage::OnCommand(id, code);
}

// ==== Tendons

CTendonPrP::CTendonPrP(const InputKind& kind) : CTendonPage(kTendonTemplate, kind, false) {}

bool CTendonPrP::OnInitDialog() {
    CTendonPage::OnInitDialog();
    OnStrandMode();
    if (auto* strands = GetControl<CComboBox>(kIdStrand)) {
        strands->ResetContent();
        strands->AddString(" 0.5''");
        strands->AddString(" 0.6''");
        strands->SetCurSel(0);
    }
    // Needed after the strand list has its entries and a selection: with strand mode on, a run
    // without a selected strand sets the size to -1.
    OnStrandMode();
    // The two set lists are filled from the model; their selections are not members and are read
    // straight from the boxes in ComposeLine.
    FillSetList(kIdMaterial, true);
    FillSetList(kIdDesign, false);
    UpdateData(false);
    return true;
}

// `material` chooses between the prestressing material sets and the design sets. Each branch
// passes its own list, and the FillNumbered template is instantiated for the type of that list.
void CTendonPrP::FillSetList(int listId, bool material) {
    CInputSheet* sheet = Sheet();
    CStructure* model = sheet ? sheet->GetStructure() : nullptr;
    auto* box = GetControl<CComboBox>(listId);
    if (material)
        FillNumbered(box, model ? model->GetPrestMatParList() : nullptr, false);
    else
        FillNumbered(box, model ? model->GetPrestDesParList() : nullptr, false);
}

// Brings the strand fields and the tendon size into step with the check box. It reads all fields
// first, changes the size and writes all fields back, so text typed elsewhere on the page
// survives.
void CTendonPrP::OnStrandMode() {
    // When a field cannot be read, nothing is enabled, calculated or written back.
    if (!UpdateData(true)) return;
    // The strand count and type are open only in strand mode. With the mode off, m_size keeps the
    // value in its field.
    const bool on = m_strandMode != 0;
    for (int id : {kIdStrands, kIdStrand})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on);
    if (on) {
        // mm2 of one strand of each type.
        static constexpr double kStrandArea[] = {98.7, 140.0};
        // The list index picks the area, so kStrandArea must keep the order in which OnInitDialog
        // adds the strands: 0.5'' first, 0.6'' second.
        auto* strand = GetControl<CComboBox>(kIdStrand);
        const int type = strand ? strand->GetCurSel() : -1;
        // The size is the strand count times the area of one strand: 12 strands of 0.6'' give 12 *
        // 140.0 = 1680 mm2. Without a valid strand type it becomes -1.
        m_size = type >= 0 && type < 2 ? m_strands * kStrandArea[type] : -1.0;
    }
    UpdateData(false);
}

bool CTendonPrP::OnCommand(int id, unsigned code) {
    // The size is recalculated on a click on the check box, on another strand type and on each
    // change of the strand count. The comma expression runs the handler and reports the command as
    // handled.
    if ((id == kIdStrandMode && code == BN_CLICKED) || (id == kIdStrand && code == CBN_SELCHANGE) ||
        (id == kIdStrands && code == EN_CHANGE))
        return OnStrandMode(), true;
    return CTendonPage::OnCommand(id, code);
}

// Moves the members to the controls or back, depending on dx. The material, design and strand
// boxes are missing here because their selections are read directly where they are needed.
void CTendonPrP::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdNumber, m_number);
    DDX_Text(dx, kIdName, m_name);
    DDX_Radio(dx, kIdPost, m_type);
    DDX_Text(dx, kIdSize, m_size);
    DDX_Check(dx, kIdStrandMode, m_strandMode);
    DDX_Text(dx, kIdStrands, m_strands);
    DDX_Text(dx, kIdDuct, m_duct);
    DDX_Text(dx, kIdGrout, m_grout);
}

bool CTendonPrP::ComposeLine(std::string& line) {
    // The index of the radio button becomes a keyword; any other value, such as -1 with no button
    // set, is written as "0".
    const char* type = m_type == 0 ? "POST" : m_type == 1 ? "PRE" : "0";
    // Tendon 1, post-tensioned, material 2, design 3, 1680 mm2, duct 80, grout 40 and name T1
    // give: TENDON  1  POST  2  3     1680.0   80.0   40.0  "T1". A set list without a selection
    // writes -1. The name is appended after formatting, so a percent sign in it is not taken as a
    // format.
    line = "TENDON  " +
           vx::ComposeLine("%i  %s  %i  %i     %5.1f  %5.1f  %5.1f  ",
                           {m_number, type, SelectedNumber(*this, kIdMaterial, -1),
                            SelectedNumber(*this, kIdDesign, -1), m_size, m_duct, m_grout}) +
           "\"" + m_name + "\" \r\n";
    return true;
}

// ==== Group data, loss parameters, stressing

CTendonGroupPrP::CTendonGroupPrP(const InputKind& kind) : CTendonPage(kGroupTemplate, kind, true) {}

// The selector is not exchanged here; ComposeLine asks SelectedTendonNo for the number at the
// moment the line is made.
void CTendonGroupPrP::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdCount, m_count);
    DDX_Text(dx, kIdSpaceL, m_spaceL);
    DDX_Text(dx, kIdSpaceN, m_spaceN);
    DDX_Text(dx, kIdRelated, m_related);
    DDX_Text(dx, kIdOffsetL, m_offsetL);
    DDX_Text(dx, kIdOffsetN, m_offsetN);
}

bool CTendonGroupPrP::ComposeLine(std::string& line) {
    // Tendon 3 with a count of 4, spacings 0.15 and 0, related tendon 0 and no offsets gives:
    // TENGROUP 3  4    0.150  0.000      0  0.000 0.000.
    line = "TENGROUP " +
           vx::ComposeLine("%i  %i    %5.3f  %5.3f      %i  %5.3f %5.3f  ",
                           {SelectedTendonNo(), m_count, m_spaceL, m_spaceN, m_related, m_offsetL, m_offsetN}) +
           " \r\n";
    return true;
}

CTendonLossPrP::CTendonLossPrP(const InputKind& kind) : CTendonPage(kLossTemplate, kind, true) {}

// Each field is tied to its member by id, so the order of these calls need follow neither the page
// nor the line.
void CTendonLossPrP::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdFriction, m_friction);
    DDX_Text(dx, kIdWobble, m_wobble);
    DDX_Text(dx, kIdWedge, m_wedge);
    DDX_Text(dx, kIdCreep, m_creep);
    DDX_Text(dx, kIdShrinkage, m_shrinkage);
    DDX_Text(dx, kIdS1, m_s1);
    DDX_Text(dx, kIdS2, m_s2);
    DDX_Text(dx, kIdT2, m_t2);
}

// The argument order is that of the command, not of the page. With shrinkage 0.3 and creep 0.5,
// positions 5 and 6 read 0.300 and 0.500; swapping the two members would still give a well-formed
// line but exchange the losses.
bool CTendonLossPrP::ComposeLine(std::string& line) {
    // TENLOSS reads shrinkage at position 5 and creep at 6.
    line =
        "TENLOSS  " +
        vx::ComposeLine("%i  %5.3f  %5.3f   %5.3f  %5.3f %5.3f  %5.3f  %5.3f  %5.3f  ",
                        {SelectedTendonNo(), m_friction, m_wobble, m_wedge, m_shrinkage, m_creep, m_s1, m_s2, m_t2}) +
        " \r\n";
    return true;
}

CTendonStressPrP::CTendonStressPrP(const InputKind& kind) : CTendonPage(kStressTemplate, kind, true) {}

void CTendonStressPrP::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdStress1, m_stress1);
    DDX_Text(dx, kIdStress2, m_stress2);
    DDX_Text(dx, kIdMille1, m_mille1);
    DDX_Text(dx, kIdMille2, m_mille2);
    // m_order is the index of the button, 0 for end 1 first and 1 for end 2 first.
    DDX_Radio(dx, kIdEnd1First, m_order);
}

bool CTendonStressPrP::ComposeLine(std::string& line) {
    // The command counts the stressing order from 1, hence m_order + 1. Tendon 2 with 80 % at end
    // 1, 0 % at end 2 and end 1 first gives: TENSTRESS  2   80.000   0.000   1.
    line = "TENSTRESS  " +
           vx::ComposeLine("%i   %5.3f  %5.3f   %i  ", {SelectedTendonNo(), m_stress1, m_stress2, m_order + 1}) +
           " \r\n";
    return true;
}

// ==== Geometry type

CTendonGeomTypePrP::CTendonGeomTypePrP(const InputKind& kind) : CTendonPage(kGeomTypeTemplate, kind, true) {}

bool CTendonGeomTypePrP::OnInitDialog() {
    CTendonPage::OnInitDialog();
    // The handlers are called directly to bring the controls into their starting state; they need
    // the values that the base class has already written to the page, as they read the fields
    // back.
    OnByElements();
    FillTendonList();
    OnRelCog();
    UpdateData(false);
    return true;
}

void CTendonGeomTypePrP::FillRefLineList() {
    CInputSheet* sheet = Sheet();
    CStructure* model = sheet ? sheet->GetStructure() : nullptr;
    // Only reference lines with a positive number are offered, since ComposeLine writes 0 for a
    // tendon given by elements.
    FillNumbered(GetControl<CComboBox>(kIdRefLines), model ? model->GetRefLineList() : nullptr, true);
}

void CTendonGeomTypePrP::EnableRelatives(bool on) {
    // The Element COG button is not in the list because it stays available for every kind. The
    // point number is not either: its field depends on the chosen position and is handled with
    // those buttons.
    for (int id : {kIdRefLines, kIdLower, kIdUpper, kIdRelPoint, kIdRelRefLine})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on);
}

void CTendonGeomTypePrP::OnByElements() {
    if (auto* lines = GetControl<CComboBox>(kIdRefLines)) lines->ResetContent();
    EnableRelatives(false);
    OnRelCog();
    // The elements' kind always measures from the centroid.
    UpdateData(true);
    // Must come after the read above, which would otherwise replace it by the state of the
    // buttons; the write below then sets the Element COG button.
    m_relative = 0;
    UpdateData(false);
}

// Serves both the reference line and the axes button. The list is filled at each click, so
// reference lines made in the meantime appear, and the line chosen before stays selected.
void CTendonGeomTypePrP::OnByRefLine() {
    FillRefLineList();
    EnableRelatives(true);
}

void CTendonGeomTypePrP::OnRelCog() {
    FillRefLineList();
    if (CWnd* w = GetDlgItem(kIdRefLines)) w->EnableWindow(true);
    // The fields are read before the point number is cleared and written afterwards, so the other
    // members keep what the page shows.
    UpdateData(true);
    if (CWnd* w = GetDlgItem(kIdPointNo)) w->EnableWindow(false);
    // A point number belongs only to the position relative to a section point. It is set to 0 so
    // that an old number does not go into the line.
    m_pointNo = 0;
    UpdateData(false);
}

bool CTendonGeomTypePrP::OnCommand(int id, unsigned code) {
    if (code == BN_CLICKED) {
        switch (id) {
        case kIdByElements: return OnByElements(), true;
        case kIdByRefLine:
        case kIdByAxes: return OnByRefLine(), true;
        case kIdRelCog: return OnRelCog(), true;
        case kIdUpper:
        case kIdLower:
        case kIdRelRefLine:
            // Takes over the button just clicked before the write below; without this read the
            // write would set the buttons back to the old position.
            UpdateData(true);
            if (CWnd* w = GetDlgItem(kIdPointNo)) w->EnableWindow(false);
            m_pointNo = 0;
            UpdateData(false);
            return true;
        case kIdRelPoint:
            // Only opens the field for typing. The choice itself reaches m_relative with the next
            // data exchange.
            if (CWnd* w = GetDlgItem(kIdPointNo)) w->EnableWindow(true);
            return true;
        default: break;
        }
    }
    return CTendonPage::OnCommand(id, code);
}

void CTendonGeomTypePrP::DoDataExchange(CDataExchange& dx) {
    // Both calls give the position of the chosen button in its group, which ComposeLine uses as an
    // index into its keywords.
    DDX_Radio(dx, kIdByElements, m_kind);
    DDX_Radio(dx, kIdRelCog, m_relative);
    DDX_Text(dx, kIdPointNo, m_pointNo);
}

bool CTendonGeomTypePrP::ComposeLine(std::string& line) {
    static constexpr const char* kKinds[] = {"BYELEM", "BYRFL", "BYAXIS"};
    static constexpr const char* kRelatives[] = {"RELCOG", "RELUPPER", "RELLOWER", "RELRFL", "RELPOINT"};
    // Anything but reference line or axes counts as by elements, including -1 when no button is
    // set, so kKinds is never indexed out of range.
    const bool byElements = m_kind <= 0 || m_kind > 2;
    // By elements the selection in the reference line list is ignored and 0 is written. For the
    // other kinds 0 also stands for an empty selection.
    const int refLine = byElements ? 0 : SelectedNumber(*this, kIdRefLines, 0);
    // By elements the centroid is written whatever the buttons show; the range test keeps the
    // index within the five keywords.
    const char* relative = byElements || m_relative < 0 || m_relative > 4 ? "RELCOG" : kRelatives[m_relative];
    line = "TENGEO  " +
           vx::ComposeLine("%i  %s  %i  %s %i ",
                           {SelectedTendonNo(), kKinds[byElements ? 0 : m_kind], refLine, relative, m_pointNo}) +
           " \r\n";
    return true;
}

// ==== Geometry

CTendonGeomPrP::CTendonGeomPrP(const InputKind& kind) : CTendonPage(kGeomTemplate, kind, true) {}

bool CTendonGeomPrP::OnInitDialog() {
    // Fills the selector, which ReadGeomType below needs in order to find the tendon.
    CTendonPage::OnInitDialog();
    SetDlgItemText(kIdRange, "Elements");
    if (auto* curves = GetControl<CComboBox>(kIdCurve)) {
        curves->ResetContent();
        // The list takes its entries in table order, so the list index can be used directly with
        // kCurves and kPictures.
        for (const CurveType& c : kCurves) curves->AddString(c.item);
        curves->SetCurSel(0);
    }
    for (int id : {kIdOffsetA, kIdOffsetB})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(true);
    // This and the picture below match the first curve, "Start left", which has no value C. They
    // are set by hand because selecting an entry from code does not run OnCurveType here.
    if (CWnd* w = GetDlgItem(kIdValueC)) w->EnableWindow(false);
    if (auto* picture = GetControl<CStatic>(kIdPicture)) picture->SetBitmap(kPictures[0]);
    ReadGeomType();
    UpdateData(false);
    return true;
}

bool CTendonGeomPrP::OnSetActive() {
    CTendonPage::OnSetActive();
    // Reads the type again at each activation, after the base class has done its part, since the
    // model may have changed while another page was in front.
    ReadGeomType();
    return true;
}

void CTendonGeomPrP::ReadGeomType() {
    const CTendon* tendon = SelectedTendon();
    // Without a tendon the caption stays as it is and the range counts elements.
    if (!tendon) {
        m_geomType = 0;
        return;
    }
    // The type comes from the model and not from the buttons of the geometry-type page: a choice
    // there counts only once its text has been applied.
    m_geomType = tendon->GetGeomType();
    static constexpr const char* kCaptions[] = {
        "Geometry by elements:", "Geometry by stations on refline:", "Geometry by axes on refline:"};
    // An unknown type is treated as elements, before the value is used as an index for the
    // captions.
    if (m_geomType < 0 || m_geomType > 2) m_geomType = 0;
    SetDlgItemText(kIdRange, kCaptions[m_geomType]);
    // A step can be entered only for element ranges; for stations and axes ComposeLine writes 1.
    for (int id : {kIdStepLabel, kIdStep})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(m_geomType == 0);
}

void CTendonGeomPrP::OnCurveType() {
    // With an unreadable field the picture and labels stay as they were.
    if (!UpdateData(true)) return;
    auto* curves = GetControl<CComboBox>(kIdCurve);
    const int at = curves ? curves->GetCurSel() : -1;
    // Guards both tables, kPictures and kCurves, against an empty selection and an index past the
    // end.
    if (at < 0 || at >= static_cast<int>(std::size(kCurves))) return;
    if (auto* picture = GetControl<CStatic>(kIdPicture)) picture->SetBitmap(kPictures[at]);
    for (int id : {kIdOffsetA, kIdOffsetB})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(true);
    const CurveType& c = kCurves[at];
    // Disabling the field does not clear m_valueC, and ComposeLine writes it for every curve.
    if (CWnd* w = GetDlgItem(kIdValueC)) w->EnableWindow(c.valueC);
    if (c.label) SetDlgItemText(kIdValueLabel, c.label);
    if (c.unit) SetDlgItemText(kIdValueUnit, c.unit);
}

bool CTendonGeomPrP::OnCommand(int id, unsigned code) {
    if (id == kIdCurve && code == CBN_SELCHANGE) return OnCurveType(), true;
    // The type must be read before the base class handles Insert!, because ComposeLine chooses the
    // form of the line by m_geomType. The command is deliberately not reported as handled here, so
    // that it goes on to the base class.
    if (id == kIdInsert && code == BN_CLICKED) ReadGeomType();
    return CTendonPage::OnCommand(id, code);
}

void CTendonGeomPrP::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, kIdLDir, m_direction);
    DDX_Text(dx, kIdFrom, m_from);
    // The range members hold real numbers for all three types, as a station on a reference line
    // may have decimals; only the line decides how they are written.
    DDX_Text(dx, kIdTo, m_to);
    DDX_Text(dx, kIdStep, m_step);
    DDX_Text(dx, kIdOffsetA, m_offsetA);
    DDX_Text(dx, kIdOffsetB, m_offsetB);
    DDX_Text(dx, kIdValueC, m_valueC);
}

bool CTendonGeomPrP::ComposeLine(std::string& line) {
    auto* curves = GetControl<CComboBox>(kIdCurve);
    // The curve code is the list index plus one, so the first curve is 1 and no selection gives 0.
    const int code = (curves ? curves->GetCurSel() : -1) + 1;
    const int tendon = SelectedTendonNo();
    // The command name carries the direction: 0 is the L-direction, anything else the N-direction.
    line = m_direction == 0 ? "TENGEOL  " : "TENGEON  ";
    // Stations keep three decimals: from 2.5 to 10 is written as 2.500 and 10.000, followed by the
    // fixed step 1. In the other form 2.9 becomes 2 and -2.9 becomes -2, so the two must not be
    // merged.
    if (m_geomType == 1)
        line += vx::ComposeLine("%i  %i  %5.3f  %5.3f  %i    %5.3f  %5.3f  %5.3f ",
                                {tendon, code, m_from, m_to, 1, m_offsetA, m_offsetB, m_valueC});
    else
        // Element and axis numbers: the range truncated toward zero.
        line +=
            vx::ComposeLine("%i  %i  %i  %i  %i    %5.3f  %5.3f  %5.3f ",
                            {tendon, code, m_from, m_to, m_geomType == 0 ? m_step : 1, m_offsetA, m_offsetB, m_valueC});
    line += " \r\n";
    return true;
}

}  // namespace vx
