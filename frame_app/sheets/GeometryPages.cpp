// The node, section, joint, mass and wind-factor pages: their templates, their texts, their
// fields and the lines they compose.
//
// Lines (the keyword text, then the values; "\r\n" ends each):
//   NODEINS  "%li  %li  %li  %.3f  %.3f  %.3f  %.3f  %.3f  %.3f " (first node, coordinates, steps);
//   RFLNODE  "%li  %li  %li  %i  %.3f  %.3f  " (nodes, line, first and last station);
//   AXISNODE "%li  %li  %li  %i   %i  %i  %.3f  %.3f " (nodes, line, axes, positions to the axes);
//   AXIS2NOD "%li  %li  %li %li  %i   %i  %i  " (first node, the last node computed from the axes,
//            the increment and the elements between axes, line, axes, elements);
//   SECTINS  "%li  %i  %.0f  %.1f" and four values ("%.3e" for general sections, "%.3f" else;
//            0 for the values a type hides, 0 and 0 for a spring's modulus and ratio), then the
//            name in double quotes;
//   JOINTINS "%4i  %4i  %4i  %6.0f  %6.0f" with the end codes 100000 (translation L) ... 1
//            (rotation N) summed over the released degrees of freedom;
//   ELEMMASS "  %i   %i   %i    %i    %i    %f  %f " with the mass type codes 1, 3, 4 and 5;
//   WINDFACT "%i  %i  %i  %.3f %.3f %.3f  %.3f ..." of the L row, then the N row.
#include "frame_app/sheets/GeometryPages.h"

#include <cstdlib>

#include "analysis/Frame.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"

namespace vx {

namespace {

// One size for the five pages, so that VX_TEXT_PART can place its frame, text and buttons at fixed
// heights near the bottom.
constexpr int kPageCx = 280, kPageCy = 232;
constexpr unsigned kEdit = CS_BORDER | CS_TABSTOP, kText = CS_MULTILINE | CS_BORDER | CS_TABSTOP | CS_MONOSPACE;

// The lower part of a page, from top down to the buttons at 212. The heights are taken from top,
// so the frame ends at 206 and the text at 200 whatever top is: with 118 the frame is 88 high, and
// the text starts at 130 and is 70 high. applyText is the one text that differs between pages.
#define VX_TEXT_PART(top, applyText)                                                                                   \
    {CInputPage::kIdFrame, CtlKind::GroupBox, nullptr, 62210, {7, top, 266, 206 - top}, 0},                            \
        {CInputPage::kIdText, CtlKind::Edit, "", 0, {14, top + 12, 252, 188 - top}, kText},                            \
        {CInputPage::kIdInsert, CtlKind::PushButton, nullptr, 62209, {7, 212, 50, 14}, CS_TABSTOP}, {                  \
        CInputPage::kIdApply, CtlKind::PushButton, nullptr, applyText, {64, 212, 50, 14}, CS_TABSTOP                   \
    }

// ---- Nodes

using N = CNodePrP;
constexpr DlgControl kNodeControls[] = {
    {1611, CtlKind::GroupBox, nullptr, 62218, {7, 4, 266, 40}, 0},
    {1612, CtlKind::RadioButton, nullptr, 62216, {14, 15, 64, 10}, CS_GROUP | CS_TABSTOP},
    {1613, CtlKind::RadioButton, nullptr, 62215, {80, 15, 70, 10}, 0},
    {1728, CtlKind::RadioButton, nullptr, 62213, {14, 29, 64, 10}, 0},
    {1616, CtlKind::RadioButton, nullptr, 62221, {80, 29, 64, 10}, 0},
    {N::kIdRefLineLabel, CtlKind::Static, nullptr, 62217, {152, 14, 114, 8}, CS_GROUP},
    {N::kIdRefLine, CtlKind::ComboBox, "", 0, {152, 25, 114, 14}, CS_SORTED | CS_TABSTOP},
    {1084, CtlKind::GroupBox, nullptr, 62201, {7, 48, 266, 66}, 0},
    {1006, CtlKind::Static, nullptr, 62202, {50, 58, 50, 8}, 0},
    {N::kIdHeadA, CtlKind::Static, nullptr, 62203, {104, 58, 52, 8}, 0},
    {N::kIdHeadB, CtlKind::Static, nullptr, 62204, {160, 58, 52, 8}, 0},
    {N::kIdHeadC, CtlKind::Static, nullptr, 62205, {214, 58, 52, 8}, 0},
    {1088, CtlKind::Static, nullptr, 62206, {14, 70, 32, 8}, 0},
    {N::kIdFirst, CtlKind::Edit, "", 0, {50, 68, 50, 12}, kEdit},
    {N::kIdAFirst, CtlKind::Edit, "", 0, {104, 68, 52, 12}, kEdit},
    {N::kIdBFirst, CtlKind::Edit, "", 0, {160, 68, 52, 12}, kEdit},
    {N::kIdCFirst, CtlKind::Edit, "", 0, {214, 68, 52, 12}, kEdit},
    {1089, CtlKind::Static, nullptr, 62207, {14, 84, 32, 8}, 0},
    {N::kIdLast, CtlKind::Edit, "", 0, {50, 82, 50, 12}, kEdit},
    {N::kIdALast, CtlKind::Edit, "", 0, {104, 82, 52, 12}, kEdit},
    {N::kIdBLast, CtlKind::Edit, "", 0, {160, 82, 52, 12}, kEdit},
    {1090, CtlKind::Static, nullptr, 62208, {14, 98, 32, 8}, 0},
    {N::kIdIncrement, CtlKind::Edit, "", 0, {50, 96, 50, 12}, kEdit},
    {N::kIdAIncrement, CtlKind::Edit, "", 0, {104, 96, 52, 12}, kEdit},
    {N::kIdBIncrement, CtlKind::Edit, "", 0, {160, 96, 52, 12}, kEdit},
    {N::kIdCIncrement, CtlKind::Edit, "", 0, {214, 96, 52, 12}, kEdit},
    VX_TEXT_PART(118, 62212),
};

// ---- Sections

using S = CSectionPrP;
// The seven type buttons need consecutive ids in the order of kSectionTypes, because SetType and
// OnCommand turn a type into an id, and back, by adding and subtracting. The "Data" box carries
// CS_GROUP to end their radio group. The four value labels begin with the texts of the general
// section.
constexpr DlgControl kSectionControls[] = {
    {1176, CtlKind::GroupBox, nullptr, 62491, {7, 4, 266, 42}, 0},
    {1167, CtlKind::Static, nullptr, 62492, {14, 16, 20, 8}, 0},
    {S::kIdNumber, CtlKind::Edit, "", 0, {36, 14, 30, 12}, kEdit},
    {1168, CtlKind::Static, nullptr, 62493, {74, 16, 24, 8}, 0},
    {S::kIdName, CtlKind::Edit, "", 0, {100, 14, 166, 12}, kEdit},
    {S::kIdYoungLabel, CtlKind::Static, nullptr, 62494, {14, 31, 82, 8}, 0},
    {S::kIdYoung, CtlKind::Edit, "", 0, {98, 29, 50, 12}, kEdit},
    {S::kIdPoissonLabel, CtlKind::Static, nullptr, 62527, {156, 31, 58, 8}, 0},
    {S::kIdPoisson, CtlKind::Edit, "", 0, {216, 29, 50, 12}, kEdit},
    {1133, CtlKind::GroupBox, nullptr, 62496, {7, 48, 80, 96}, 0},
    {1169, CtlKind::RadioButton, nullptr, 62497, {12, 58, 72, 10}, CS_GROUP | CS_TABSTOP},
    {1170, CtlKind::RadioButton, nullptr, 62498, {12, 70, 72, 10}, 0},
    {1171, CtlKind::RadioButton, nullptr, 62499, {12, 82, 72, 10}, 0},
    {1172, CtlKind::RadioButton, nullptr, 62500, {12, 94, 72, 10}, 0},
    {1173, CtlKind::RadioButton, nullptr, 62501, {12, 106, 72, 10}, 0},
    {1174, CtlKind::RadioButton, nullptr, 62502, {12, 118, 72, 10}, 0},
    {1175, CtlKind::RadioButton, nullptr, 62503, {12, 130, 72, 10}, 0},
    {1004, CtlKind::GroupBox, nullptr, 62526, {92, 48, 181, 96}, CS_GROUP},
    {1180, CtlKind::Static, nullptr, 62504, {98, 62, 112, 8}, 0},
    {1184, CtlKind::Edit, "", 0, {212, 60, 54, 12}, kEdit},
    {1181, CtlKind::Static, nullptr, 62511, {98, 82, 112, 8}, 0},
    {1185, CtlKind::Edit, "", 0, {212, 80, 54, 12}, kEdit},
    {1182, CtlKind::Static, nullptr, 62519, {98, 102, 112, 8}, 0},
    {1186, CtlKind::Edit, "", 0, {212, 100, 54, 12}, kEdit},
    {1183, CtlKind::Static, nullptr, 62523, {98, 122, 112, 8}, 0},
    {1187, CtlKind::Edit, "", 0, {212, 120, 54, 12}, kEdit},
    VX_TEXT_PART(148, 62525),
};

// ---- The element range of the joint, mass and wind-factor pages

#define VX_RANGE_PART(top)                                                                                             \
    {1088, CtlKind::Static, nullptr, 62455, {70, top, 44, 8}, 0},                                                      \
        {1089, CtlKind::Static, nullptr, 62456, {118, top, 44, 8}, 0},                                                 \
        {1090, CtlKind::Static, nullptr, 62457, {166, top, 44, 8}, 0},                                                 \
        {1162, CtlKind::Static, nullptr, 62454, {14, top + 12, 54, 8}, 0},                                             \
        {CElementRangePage::kIdFirst, CtlKind::Edit, "", 0, {70, top + 10, 44, 12}, kEdit},                            \
        {CElementRangePage::kIdLast, CtlKind::Edit, "", 0, {118, top + 10, 44, 12}, kEdit}, {                          \
        CElementRangePage::kIdIncrement, CtlKind::Edit, "", 0, {166, top + 10, 44, 12}, kEdit                          \
    }

// ---- Joints

// A column of three check boxes (L, M, N) under its label.
#define VX_JOINT_COLUMN(x, label, id0)                                                                                 \
    {label, CtlKind::Static, nullptr, label == 1558 || label == 1153 ? 62409 : 62410, {x, 53, 54, 8}, 0},              \
        {id0, CtlKind::CheckBox, nullptr, 62764, {x, 64, 46, 10}, CS_TABSTOP},                                         \
        {id0 + 1, CtlKind::CheckBox, nullptr, 62765, {x, 76, 46, 10}, CS_TABSTOP}, {                                   \
        id0 + 2, CtlKind::CheckBox, nullptr, 62766, {x, 88, 46, 10}, CS_TABSTOP                                       \
    }
// Each column takes three consecutive ids from its first one: 1552 gives 1552, 1553 and 1554 for
// L, M and N. Within an end, the left column has label text 62409 and the right one 62410; the
// macro picks the text by the label's id, so a new label id needs a change there too.
constexpr DlgControl kJointControls[] = {
    VX_RANGE_PART(6),
    {1551, CtlKind::GroupBox, nullptr, 62761, {7, 32, 266, 82}, 0},
    {1560, CtlKind::GroupBox, nullptr, 62762, {14, 42, 124, 66}, 0},
    VX_JOINT_COLUMN(20, 1558, 1552),
    VX_JOINT_COLUMN(78, 1559, 1555),
    {1561, CtlKind::GroupBox, nullptr, 62763, {142, 42, 124, 66}, 0},
    VX_JOINT_COLUMN(148, 1153, 1147),
    VX_JOINT_COLUMN(206, 1154, 1150),
    VX_TEXT_PART(118, 62478),
};
#undef VX_JOINT_COLUMN

// ---- Masses

using M = CMassPrP;
// Two radio groups share this page, type and direction, and the CS_GROUP flags keep them apart;
// without them a click on a direction would clear the type. The position in the direction group is
// the number written to the line: 0 for all directions, 1 to 3 for the single ones. The label of
// the value starts with the density text and is replaced by SetType.
constexpr DlgControl kMassControls[] = {
    VX_RANGE_PART(6),
    {1840, CtlKind::GroupBox, "Mass ", 0, {7, 32, 266, 82}, 0},
    {1133, CtlKind::GroupBox, "Mass type", 0, {14, 42, 78, 66}, 0},
    {1864, CtlKind::RadioButton, "Density", 0, {20, 53, 68, 10}, CS_GROUP | CS_TABSTOP},
    {1137, CtlKind::RadioButton, "Distributed", 0, {20, 66, 68, 10}, 0},
    {1865, CtlKind::RadioButton, "Point mass", 0, {20, 79, 68, 10}, 0},
    {1866, CtlKind::RadioButton, "Rot. mass", 0, {20, 92, 68, 10}, 0},
    {1158, CtlKind::GroupBox, "Mass direction", 0, {96, 42, 70, 66}, CS_GROUP},
    {1148, CtlKind::RadioButton, "All directions", 0, {100, 53, 64, 10}, CS_GROUP | CS_TABSTOP},
    {1142, CtlKind::RadioButton, nullptr, 62465, {100, 66, 64, 10}, 0},
    {1143, CtlKind::RadioButton, nullptr, 62466, {100, 79, 64, 10}, 0},
    {1144, CtlKind::RadioButton, nullptr, 62467, {100, 92, 64, 10}, 0},
    {M::kIdValueLabel, CtlKind::Static, nullptr, 20001, {172, 46, 96, 8}, CS_GROUP},
    {M::kIdValue, CtlKind::Edit, "", 0, {172, 57, 60, 12}, kEdit},
    {M::kIdDistanceLabel, CtlKind::Static, nullptr, 20004, {172, 76, 96, 8}, 0},
    {M::kIdDistance, CtlKind::Edit, "", 0, {172, 87, 60, 12}, kEdit},
    VX_TEXT_PART(118, 62539),
};

// ---- Wind factors

using W = CWindFactPrP;
// The derivative columns are wider: their second words do not break.
#define VX_WIND_ROW(y, label, r)                                                                                       \
    {IDC_STATIC, CtlKind::Static, label, 0, {12, y + 2, 43, 8}, 0},                                                    \
        {W::kIdFactors[r][0], CtlKind::Edit, "", 0, {57, y, 34, 12}, kEdit},                                           \
        {W::kIdFactors[r][1], CtlKind::Edit, "", 0, {93, y, 31, 12}, kEdit},                                           \
        {W::kIdFactors[r][2], CtlKind::Edit, "", 0, {126, y, 46, 12}, kEdit},                                          \
        {W::kIdFactors[r][3], CtlKind::Edit, "", 0, {174, y, 35, 12}, kEdit}, {                                        \
        W::kIdFactors[r][4], CtlKind::Edit, "", 0, {211, y, 58, 12}, kEdit                                             \
    }
// Row 0 is the L direction and row 1 the N direction, with the columns in the order of m_factor;
// WINDFACT writes the values in the same order.
constexpr DlgControl kWindControls[] = {
    VX_RANGE_PART(6),
    {1840, CtlKind::GroupBox, "Wind areas and factors", 0, {7, 32, 266, 82}, 0},
    {IDC_STATIC, CtlKind::Static, "Wind     in", 0, {12, 56, 43, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "Drag Cd*H", 0, {57, 41, 34, 32}, 0},
    {IDC_STATIC, CtlKind::Static, "  Lift CL*B", 0, {93, 41, 31, 32}, 0},
    {IDC_STATIC, CtlKind::Static, "       Lift d(CL*B)/dalfa", 0, {126, 41, 46, 32}, 0},
    {IDC_STATIC, CtlKind::Static, "Torsion CM*B*B", 0, {174, 41, 35, 32}, 0},
    {IDC_STATIC, CtlKind::Static, "Torsion d(CM*B*B)/dalfa", 0, {211, 41, 58, 32}, 0},
    VX_WIND_ROW(76, "L - direction", 0),
    VX_WIND_ROW(94, "N - direction", 1),
    VX_TEXT_PART(118, 62539),
};
#undef VX_WIND_ROW
#undef VX_RANGE_PART
#undef VX_TEXT_PART

constexpr DlgTemplate kNodeTemplate = {139, kPageCx, kPageCy, nullptr, 62200, DS_CHILD, kNodeControls};
constexpr DlgTemplate kSectionTemplate = {210, kPageCx, kPageCy, nullptr, 62490, DS_CHILD, kSectionControls};
constexpr DlgTemplate kJointTemplate = {186, kPageCx, kPageCy, nullptr, 62760, DS_CHILD, kJointControls};
constexpr DlgTemplate kMassTemplate = {285, kPageCx, kPageCy, nullptr, 20000, DS_CHILD, kMassControls};
constexpr DlgTemplate kWindTemplate = {287, kPageCx, kPageCy, nullptr, 20050, DS_CHILD, kWindControls};

// Some of these texts stand in no template and reach the page at run time: 62214, 62219, 62220 and
// 62222 through SetMode of the node page, 62505 to 62510 through SetType of the section page, and
// 20002, 20003 and 20005 through SetType of the mass page. An id that looks unused in the
// templates may therefore still be needed.
constexpr ResourceString kStrings[] = {
    {20001, "Density [ton/m3]:"},
    {20002, "Distr. mass [ton/m]:"},
    {20003, "Point mass [ton]:"},
    {20004, "Dist. from node 1 [m]:"},
    {20005, "Rot. mass [ton*m2]:"},
    {62201, "Node data"},
    {62202, "Node no.:"},
    {62203, "X-koord. [m]"},
    {62204, "Y-koord. [m]"},
    {62205, "Z-koord. [m]"},
    {62206, "First:"},
    {62207, "Last:"},
    {62208, "Incr.:"},
    {62213, "Axis"},
    {62214, "Rel. to axis:"},
    {62215, "Reference Line"},
    {62216, "Coordinates"},
    {62217, "Use Reference line no.:"},
    {62218, "Give  node data by:"},
    {62219, "Station no.:"},
    {62220, "Axis no.:"},
    {62221, "Axis2"},
    {62222, "No. of elem."},
    {62491, "Geometric section"},
    {62492, "No.:"},
    {62493, "Name:"},
    {62494, "Youngs modulus [MPa]:"},
    {62496, "Section type"},
    {62497, "General"},
    {62498, "Circular"},
    {62499, "Rectangular"},
    {62500, "Box girder"},
    {62501, "T-section"},
    {62502, "Deform. spring"},
    {62503, "Rotation spring"},
    {62504, "Area [m2]:"},
    {62505, "Outer diameter [m]:"},
    {62506, "Inner diameter [m]:"},
    {62507, "Width in L-dir. [m]:"},
    {62508, "Height [m]:"},
    {62509, "Outer width, L-dir. [m]:"},
    {62510, "Outer height [m]:"},
    {62511, "Inertia about L-axis [m4]:"},
    {62512, "Thickness of web [m]:"},
    {62513, "Thickness of flange [m]:"},
    {62514, "Total width [m]:"},
    {62515, "Total height [m]:"},
    {62516, "Stiffness in L-dir. [kN/m]:"},
    {62517, "Stiffness in M-dir. [kN/m]:"},
    {62518, "Stiffness in N-dir. [kN/m]:"},
    {62519, "Inertia about M-axis [m4]:"},
    {62520, "Stiff. about L [kNm/ Rad]:"},
    {62521, "Stiff. about M [kNm/ Rad]:"},
    {62522, "Stiff. about N [kNm/ Rad]:"},
    {62523, "Inertia about N-axis [m4]:"},
    {62525, "Apply!"},
    {62526, "Data"},
    {62527, "Poisson's ratio:"},
    {62761, "Released degrees of freedom"},
    {62762, "Left end"},
    {62763, "Right end"},
    {62764, "L free"},
    {62765, "M free"},
    {62766, "N free"},
};

// The labels of the four values by section type (0: hidden), and whether the type takes a
// Young's modulus and Poisson's ratio.
struct SectionType {
    // The type number written to SECTINS. It differs from the index in the table, which is the
    // position of the radio button.
    int code;
    int labels[4];
    bool material;
};
// Indexed by m_type, so the rows must keep the order of the radio buttons. The box girder is
// button 3 and writes code 4; the two springs are buttons 5 and 6 and write 20 and 21. They are
// also the rows without a material.
constexpr SectionType kSectionTypes[] = {
    {1, {62504, 62511, 62519, 62523}, true},  {2, {62505, 62506, 0, 0}, true},
    {3, {62507, 62508, 0, 0}, true},          {4, {62509, 62510, 62512, 62513}, true},
    {5, {62514, 62515, 62512, 62513}, true},  {20, {62516, 62517, 62518, 0}, false},
    {21, {62520, 62521, 62522, 0}, false},
};

// The mass types: label, distance shown, the directions offered, the code written.
struct MassType {
    int label;
    bool distance;
    // all offers the "All directions" button, axes the three single directions.
    bool all, axes;
    int code;
};
// Indexed by m_type in the order of the type buttons. The code is not the index plus one:
// distributed mass is index 1 and writes 3. Point mass is the one type that offers both all
// directions and a single one.
constexpr MassType kMassTypes[] = {
    {20001, false, true, false, 1},
    {20002, false, true, false, 3},
    {20003, true, true, true, 4},
    {20005, true, false, true, 5},
};

// A control that the page does not have is passed over.
void Show(CWnd* page, int id, bool show) {
    if (CWnd* w = page->GetDlgItem(id)) w->ShowWindow(show);
}
void Enable(CWnd* page, int id, bool enable) {
    if (CWnd* w = page->GetDlgItem(id)) w->EnableWindow(enable);
}

// A number read from the start of a text, as the C library reads it; false when the text does
// not start with one.
bool LeadingNumber(const std::string& text, double& value) {
    const char* start = text.c_str();
    char* end = nullptr;
    // strtod skips leading blanks and stops at the first character that does not belong to the
    // number, so "210000 MPa" gives 210000. For an empty text or one such as "abc" it leaves end
    // at start, which is how failure is told from a typed 0.
    value = std::strtod(start, &end);
    return end != start;
}

}  // namespace

// A view of the static table: nothing is copied, and it stays valid for the whole run.
std::span<const ResourceString> GeometryPageStrings() { return kStrings; }

std::vector<const DlgTemplate*> GeometryPageTemplates() {
    return {&kNodeTemplate, &kSectionTemplate, &kJointTemplate, &kMassTemplate, &kWindTemplate};
}

// ==== Nodes

CNodePrP::CNodePrP(const InputKind& kind) : CInputPage(kNodeTemplate, kind) {}

bool CNodePrP::OnInitDialog() {
    CInputPage::OnInitDialog();
    // Labels and visibility are set first, then the fields are filled from the members. The line
    // list is filled on its own because the data exchange does not cover it.
    SetMode(m_mode);
    UpdateData(false);
    FillRefLineList();
    return true;
}

// Switches the page to one way of giving nodes. The mode indexes the heading arrays, so it must be
// 0 to 3; OnCommand passes its loop index, and DoDataExchange turns a missing choice into
// Coordinates.
void CNodePrP::SetMode(int mode) {
    m_mode = mode;
    const bool coordinates = mode == Coordinates;
    Enable(this, kIdRefLineLabel, !coordinates);
    Enable(this, kIdRefLine, !coordinates);
    // In Axes2 mode ComposeLine computes the last node itself, so the field is closed to typing.
    Enable(this, kIdLast, mode != Axes2);
    // Headings of the first two value columns by mode; 0 means that the column has none and its
    // heading is hidden. Axes2 reads "Axis no.:" and "No. of elem.:" without the colon in the
    // second, as in the string table.
    static constexpr int kHeadA[4] = {62203, 62219, 62220, 62220}, kHeadB[4] = {62204, 0, 62214, 62222};
    SetDlgItemText(kIdHeadA, SheetText(kHeadA[mode]));
    // The 0 of Stations mode is no text id and must not be looked up.
    if (kHeadB[mode]) SetDlgItemText(kIdHeadB, SheetText(kHeadB[mode]));
    Show(this, kIdHeadB, kHeadB[mode] != 0);
    Show(this, kIdHeadC, coordinates);
    // The value edits of each mode; A first always shows.
    Show(this, kIdALast, !coordinates);
    // Coordinates shows first values and steps, Stations just A first and A last, Axes the first
    // and last of A and B, and Axes2 the same without B last. A hidden edit keeps its content and
    // is still exchanged, so its value is there again when the mode returns.
    Show(this, kIdAIncrement, coordinates);
    Show(this, kIdBFirst, mode != Stations);
    Show(this, kIdBLast, mode == Axes);
    Show(this, kIdBIncrement, coordinates);
    Show(this, kIdCFirst, coordinates);
    Show(this, kIdCIncrement, coordinates);
    // All four buttons are set, not just the new one, so that they agree with m_mode also when the
    // call comes from OnInitDialog and not from a click.
    for (int i = 0; i < 4; ++i) CheckDlgButton(kIdModes[i], i == mode ? 1 : 0);
}

// Rebuilds the list from the model and keeps the user's line selected if it is still there. It
// runs at opening and again when the list gets the focus, so lines added or removed in between are
// taken into account.
void CNodePrP::FillRefLineList() {
    auto* list = GetControl<CComboBox>(kIdRefLine);
    if (!list) return;
    // Has to be read before ResetContent, which drops the selection together with the entries.
    const int before = SelectedRefLine();
    list->ResetContent();
    CInputSheet* sheet = Sheet();
    CStructure* model = sheet ? sheet->GetStructure() : nullptr;
    if (ObjList<CRefLine>* lines = model ? model->GetRefLineList() : nullptr)
        for (const CRefLine* line : *lines) {
            // Line 0 "Sections" holds the free-standing key sections: no node stands on it.
            if (!line || line->GetType() <= 0) continue;
            const int at =
                list->AddString(vx::ComposeLine("%5d   %-20s", {line->GetNo(), line->GetName()}));
            // A sorted list may insert the entry anywhere, so the number is attached at the
            // position AddString returned, not at the end.
            list->SetItemData(at, line->GetNo());
        }
    int select = list->GetCount() > 0 ? 0 : -1;
    for (int i = 0; i < list->GetCount(); ++i)
        if (before > 0 && list->GetItemData(i) == before) select = i;
    list->SetCurSel(select);
}

// The line's number from the item data, or 0 when nothing is selected. FillRefLineList relies on
// that 0 to mean that there is no earlier choice.
int CNodePrP::SelectedRefLine() const {
    const auto* list = GetControl<CComboBox>(kIdRefLine);
    const int at = list ? list->GetCurSel() : -1;
    return at >= 0 ? static_cast<int>(list->GetItemData(at)) : 0;
}

bool CNodePrP::OnCommand(int id, unsigned code) {
    // A click on another button, such as Insert or Apply, matches none of the modes and falls
    // through to the base page.
    if (code == BN_CLICKED)
        for (int i = 0; i < 4; ++i)
            if (id == kIdModes[i]) return SetMode(i), true;
    if (id == kIdRefLine && code == CBN_SETFOCUS) return FillRefLineList(), true;
    return CInputPage::OnCommand(id, code);
}

// All fields are exchanged in every mode, the hidden ones included, so a number that does not read
// in a hidden field counts as well.
void CNodePrP::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, kIdModeFirst, m_mode);
    DDX_Text(dx, kIdFirst, m_first);
    DDX_Text(dx, kIdLast, m_last);
    DDX_Text(dx, kIdIncrement, m_increment);
    DDX_Text(dx, kIdAFirst, m_aFirst);
    DDX_Text(dx, kIdALast, m_aLast);
    DDX_Text(dx, kIdAIncrement, m_aIncrement);
    DDX_Text(dx, kIdBFirst, m_bFirst);
    DDX_Text(dx, kIdBLast, m_bLast);
    DDX_Text(dx, kIdBIncrement, m_bIncrement);
    DDX_Text(dx, kIdCFirst, m_cFirst);
    DDX_Text(dx, kIdCIncrement, m_cIncrement);
    // DDX_Radio gives -1 when no button of the group is checked. The mode is used as an array
    // index in SetMode, so it must not stay negative.
    if (m_mode < 0) m_mode = Coordinates;
}

bool CNodePrP::ComposeLine(std::string& line) {
    // Held as long because the formats below take these three with %li; the type of a value has to
    // match its code.
    const long first = m_first, last = m_last, step = m_increment;
    const int refLine = SelectedRefLine();
    // Axis numbers and element counts are whole numbers: typed decimals are cut off.
    const int aFirst = static_cast<int>(m_aFirst), aLast = static_cast<int>(m_aLast), bFirst = static_cast<int>(m_bFirst);
    switch (m_mode) {
    case Stations:
        // Stations are lengths along the line and keep their three decimals, unlike the axis
        // numbers of the next two cases.
        line = "RFLNODE  " + vx::ComposeLine("%li  %li  %li  %i  %.3f  %.3f  \r\n",
                                             {first, last, step, refLine, m_aFirst, m_aLast});
        break;
    case Axes:
        // The A values are the first and last axis and are written as whole numbers; the B values
        // are positions relative to the axis and keep their decimals.
        line = "AXISNODE " + vx::ComposeLine("%li  %li  %li  %i   %i  %i  %.3f  %.3f \r\n",
                                             {first, last, step, refLine, aFirst, aLast, m_bFirst, m_bLast});
        break;
    // The last node is the number of axis spaces times the elements per space times the node
    // increment, added to the first node. First node 101, axes 1 to 4, 5 elements and increment 1
    // give 3 * 1 * 5 + 101 = 116. With equal axes the last node is the first.
    case Axes2: {
        // The typed last node is not used: the axes and the elements between them give it.
        const long computed = static_cast<long>(aLast - aFirst) * step * bFirst + first;
        // The line number is widened to long because this format, unlike the two above, writes it
        // with %li.
        line = "AXIS2NOD " + vx::ComposeLine("%li  %li  %li %li  %i   %i  %i  \r\n",
                                             {first, computed, step, static_cast<long>(refLine), aFirst, aLast, bFirst});
        break;
    }
    // Coordinates mode. The page asks for no last coordinates: the line carries the first point
    // and the steps, in the order X, Y, Z for both.
    default:
        line = "NODEINS  " + vx::ComposeLine("%li  %li  %li  %.3f  %.3f  %.3f  %.3f  %.3f  %.3f \r\n",
                                             {first, last, step, m_aFirst, m_bFirst, m_cFirst, m_aIncrement,
                                              m_bIncrement, m_cIncrement});
        break;
    }
    return true;
}

// ==== Sections

CSectionPrP::CSectionPrP(const InputKind& kind) : CInputPage(kSectionTemplate, kind) {}

bool CSectionPrP::OnInitDialog() {
    CInputPage::OnInitDialog();
    CInputSheet* sheet = Sheet();
    CFrameInput* window = sheet ? sheet->GetModelWindow() : nullptr;
    // The modulus and the ratio are offered as texts taken from the frame, so a modulus of 210000
    // appears as "210000.00". Without a frame the members keep what they hold.
    if (CFrame* frame = window ? window->GetFrame() : nullptr) {
        m_young = vx::ComposeLine("%3.2f", {frame->GetYoungsModulus()});
        m_poisson = vx::ComposeLine("%3.3f", {frame->GetPoisson()});
    }
    SetType(m_type);
    UpdateData(false);
    return true;
}

// Switches the page to a section type. A number outside 0 to RotationSpring becomes General, since
// the type is used as an index into kSectionTypes from here on.
void CSectionPrP::SetType(int type) {
    if (type < 0 || type > RotationSpring) type = General;
    m_type = type;
    const SectionType& t = kSectionTypes[type];
    // A circular section, for example, has labels 62505 and 62506 and then two zeros: the first
    // two rows show the outer and inner diameter, the other two disappear with label and field.
    for (int k = 0; k < 4; ++k) {
        if (t.labels[k]) SetDlgItemText(kIdLabels[k], SheetText(t.labels[k]));
        Show(this, kIdLabels[k], t.labels[k] != 0);
        Show(this, kIdValues[k], t.labels[k] != 0);
    }
    // The springs take no modulus and no ratio. These fields are disabled, not hidden, and keep
    // their texts for a later change back to another type.
    for (int id : {kIdYoungLabel, kIdYoung, kIdPoissonLabel, kIdPoisson}) Enable(this, id, t.material);
    for (int i = 0; i <= RotationSpring; ++i) CheckDlgButton(kIdTypeFirst + i, i == type ? 1 : 0);
}

bool CSectionPrP::OnCommand(int id, unsigned code) {
    // The type is the distance from the first button's id, the reverse of the addition in SetType.
    if (code == BN_CLICKED && id >= kIdTypeFirst && id <= kIdTypeFirst + RotationSpring)
        return SetType(id - kIdTypeFirst), true;
    return CInputPage::OnCommand(id, code);
}

void CSectionPrP::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdNumber, m_number);
    DDX_Text(dx, kIdName, m_name);
    DDV_MaxChars(dx, kIdName, m_name, kMaxName);
    DDX_Text(dx, kIdYoung, m_young);
    DDX_Text(dx, kIdPoisson, m_poisson);
    DDX_Radio(dx, kIdTypeFirst, m_type);
    for (int k = 0; k < 4; ++k) DDX_Text(dx, kIdValues[k], m_value[k]);
    // This has to come before the material test below, which uses m_type as an index; DDX_Radio
    // leaves -1 when no button is checked.
    if (m_type < 0) m_type = General;
    // The two texts are checked when the page is read, not when it is filled, and not after an
    // earlier field has failed, so the user is prompted for the first wrong field alone.
    if (!dx.Saving() || dx.Failed()) return;
    // The modulus and the ratio are read from the start of their texts; a text that does not
    // start with a number would write a value nobody typed, so it is refused where it counts.
    if (!kSectionTypes[m_type].material) return;
    // The parsed numbers go to m_youngValue and m_poissonValue, which ComposeLine writes; the
    // texts themselves stay as typed. For a spring this point is not reached, so an empty modulus
    // does not hold up the line.
    if (!LeadingNumber(m_young, m_youngValue)) return dx.Fail(kIdYoung, kPromptNumber);
    if (!LeadingNumber(m_poisson, m_poissonValue)) return dx.Fail(kIdPoisson, kPromptNumber);
}

// Relies on the page having been read before, since the numbers of the modulus and the ratio are
// set in DoDataExchange and not here.
bool CSectionPrP::ComposeLine(std::string& line) {
    const SectionType& t = kSectionTypes[m_type];
    const long number = m_number;
    const double young = t.material ? m_youngValue : 0.0, poisson = t.material ? m_poissonValue : 0.0;
    double v[4];
    // A hidden field may still hold a number from the type chosen before, so its value is replaced
    // by 0 and not written. After a change from box girder to circular, the web and flange values
    // become 0.
    for (int k = 0; k < 4; ++k) v[k] = t.labels[k] ? m_value[k] : 0.0;
    // Inertias in m4 can be very small: 0.00042 would be written as 0.000 with three decimals,
    // while the exponent form gives 4.200e-04. Code 1 is the general section, the one type whose
    // values are area and inertias.
    const char* format = t.code == 1 ? "%li  %i  %.0f  %.1f  %.3e  %.3e  %.3e  %.3e  "
                                     : "%li  %i  %.0f  %.1f  %.3f  %.3f  %.3f  %.3f  ";
    // The name is joined on after formatting, so a percent sign in it stays as typed.
    line = "SECTINS  " + vx::ComposeLine(format, {number, t.code, young, poisson, v[0], v[1], v[2], v[3]}) + "\"" +
           m_name + "\"  \r\n";
    return true;
}

// ==== The element range

bool CElementRangePage::OnInitDialog() {
    CInputPage::OnInitDialog();
    // DoDataExchange is virtual, so this fills the fields of the derived page too, not just the
    // element range.
    UpdateData(false);
    return true;
}

// The three range fields. The joint, mass and wind-factor pages call this first in their own
// exchange; a derived page that left it out would compose its line from the old range.
void CElementRangePage::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdFirst, m_first);
    DDX_Text(dx, kIdLast, m_last);
    DDX_Text(dx, kIdIncrement, m_increment);
}

// ==== Joints

CJointPrP::CJointPrP(const InputKind& kind) : CElementRangePage(kJointTemplate, kind) {}

bool CJointPrP::OnInitDialog() { return CElementRangePage::OnInitDialog(); }

void CJointPrP::DoDataExchange(CDataExchange& dx) {
    CElementRangePage::DoDataExchange(dx);
    // The index runs over translations L, M, N and then rotations L, M, N. ComposeLine gives each
    // index a decimal digit, so the order of the ids in kIdLeft and kIdRight decides what a check
    // box releases.
    for (int k = 0; k < 6; ++k) {
        DDX_Check(dx, kIdLeft[k], m_left[k]);
        DDX_Check(dx, kIdRight[k], m_right[k]);
    }
}

bool CJointPrP::ComposeLine(std::string& line) {
    // One decimal digit per degree of freedom, translation L the highest.
    auto code = [](const int released[6]) {
        // The digit falls by a factor of ten per step: index 0 adds 100000 and index 5 adds 1.
        // Translation M and rotation N released give 10000 + 1 = 10001, and no release gives 0.
        // The values are whole and small enough for a double to hold exactly.
        double sum = 0.0, digit = 100000.0;
        for (int k = 0; k < 6; ++k, digit /= 10.0)
            if (released[k]) sum += digit;
        return sum;
    };
    // With all six released the code is 111111, which just fills the six columns of the format.
    line = "JOINTINS  " + vx::ComposeLine("%4i  %4i  %4i  %6.0f  %6.0f\r\n",
                                          {m_first, m_last, m_increment, code(m_left), code(m_right)});
    return true;
}

// ==== Masses

CMassPrP::CMassPrP(const InputKind& kind) : CElementRangePage(kMassTemplate, kind) {}

bool CMassPrP::OnInitDialog() {
    CElementRangePage::OnInitDialog();
    // SetType begins by reading the page, so the base call before it must already have put the
    // members into the fields; otherwise blank fields would be read back. The page opens with
    // Density whatever m_type held.
    SetType(Density);
    return true;
}

// Switches the mass type and sets the code, direction, label and visible fields that go with it.
// m_typeCode is set here and not in the data exchange, so a change of type has to go through this
// method to reach the written line.
void CMassPrP::SetType(int type) {
    if (type < Density || type > Rotational) type = Density;
    // Saves the typed range, value and distance, which the UpdateData(false) at the end writes
    // back. It also reads both radio groups into m_type and m_direction, so the assignments to
    // them have to come after it.
    UpdateData(true);
    const MassType& t = kMassTypes[type];
    m_type = type;
    m_typeCode = t.code;
    if (type == Rotational) {
        // A rotational mass needs one axis, as "All directions" is not offered for it. A direction
        // of 0 becomes 1; an axis already chosen stays, so a point mass in direction 3 turns into
        // a rotational mass in direction 3.
        if (m_direction <= 0) m_direction = 1;
    } else {
        // The other types start with all directions. For a point mass the user can then pick a
        // single axis; for density and distributed mass the axis buttons are hidden, so it stays
        // 0.
        m_direction = 0;
    }
    SetDlgItemText(kIdValueLabel, SheetText(t.label));
    Show(this, kIdDistanceLabel, t.distance);
    Show(this, kIdDistance, t.distance);
    // Density and distributed mass show just the first direction button, a rotational mass just
    // the three axes, and a point mass all four.
    Show(this, kIdDirections[0], t.all);
    for (int k = 1; k < 4; ++k) Show(this, kIdDirections[k], t.axes);
    // Also checks the right type and direction buttons, because DDX_Radio sets them from the
    // members; this is why there is no CheckDlgButton loop here as on the node and section pages.
    UpdateData(false);
}

bool CMassPrP::OnCommand(int id, unsigned code) {
    // Clicks on the type buttons are caught because they change the page. A direction click needs
    // no work of its own and is picked up at the next reading of the fields.
    if (code == BN_CLICKED)
        for (int i = 0; i < 4; ++i)
            if (id == kIdTypes[i]) return SetType(i), true;
    return CElementRangePage::OnCommand(id, code);
}

void CMassPrP::DoDataExchange(CDataExchange& dx) {
    CElementRangePage::DoDataExchange(dx);
    DDX_Radio(dx, kIdTypeFirst, m_type);
    DDX_Radio(dx, kIdDirectionFirst, m_direction);
    DDX_Text(dx, kIdValue, m_value);
    DDX_Text(dx, kIdDistance, m_distance);
    // With no button checked DDX_Radio leaves -1; the defaults keep m_type usable as an index and
    // keep a negative direction out of the line.
    if (m_type < 0) m_type = Density;
    if (m_direction < 0) m_direction = 0;
}

bool CMassPrP::ComposeLine(std::string& line) {
    // Writes m_typeCode, not m_type: a point mass is button 2 and appears as 4. The direction
    // follows as the button position, then the value and the distance from node 1 with six
    // decimals.
    line = "ELEMMASS  " + vx::ComposeLine("  %i   %i   %i    %i    %i    %f  %f \r\n",
                                          {m_first, m_last, m_increment, m_typeCode, m_direction, m_value,
                                           m_distance});
    return true;
}

void CMassPrP::BeforeRefresh() {
    CInputSheet* sheet = Sheet();
    CFrameInput* window = sheet ? sheet->GetModelWindow() : nullptr;
    // A new mass may be larger than the ones before, so the frame finds its largest mass again
    // before the view is refreshed. Nothing happens when the sheet, its window or the frame is
    // missing.
    if (CFrame* frame = window ? window->GetFrame() : nullptr) frame->CalculateMaxMass(nullptr);
}

// ==== Wind factors

CWindFactPrP::CWindFactPrP(const InputKind& kind) : CElementRangePage(kWindTemplate, kind) {}

void CWindFactPrP::DoDataExchange(CDataExchange& dx) {
    CElementRangePage::DoDataExchange(dx);
    // The fields are read row by row in the order of kIdFactors, the same ids that the template
    // rows are built from, so a field and its place in m_factor cannot drift apart.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c) DDX_Text(dx, kIdFactors[r][c], m_factor[r][c]);
}

bool CWindFactPrP::ComposeLine(std::string& line) {
    const auto& f = m_factor;
    // The format has three whole numbers and ten factors, which must match the list of values in
    // number and order. The first five factors are row L and the next five row N, so the sixth is
    // the drag of the N direction.
    line = "WINDFACT " + vx::ComposeLine("%i  %i  %i  %.3f %.3f %.3f  %.3f %.3f %.3f %.3f %.3f %.3f %.3f\r\n",
                                         {m_first, m_last, m_increment, f[0][0], f[0][1], f[0][2], f[0][3], f[0][4],
                                          f[1][0], f[1][1], f[1][2], f[1][3], f[1][4]});
    return true;
}

}  // namespace vx
