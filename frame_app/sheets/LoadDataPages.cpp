// The given-result pages, the creep pages and the creep calculator: their templates, fields and
// lines.
//
// Lines (the keyword text, then the values):
//   FORCINS   "%i  %i  %i  %i  %.3f  %.3f  %.3f  %.3f  %.3f  %.3f  " of the kind code (1 load case,
//             2 combination), the number, the element, the design section and PL .. MN; then the
//             description in double quotes and "  \r\n";
//   DISPINS   "%i  %i  %i  %.3f  %.3f  %.3f  %.3f  %.3f  %.3f  " of the kind code, the number, the
//             node and UX .. RZ; then the description in double quotes and "  \r\n";
//   CREEPCMB  "%4i  %4i   %.3f  " of the number and the first term, "%i  %.3f  " for the second and
//             third term when their load case is above 0; then the name in double quotes and "  \r\n";
//   CREEPLC   "%4i  %4i  %4i  %4i  %4i  %4i   %7.3f  %7.3f  %7.3f  " of the load case, the element
//             range, the creep combination, the mode code (1 calculated, 2 a value) and the three
//             times (written in value mode too); then the description in double quotes and "  \r\n".
//
// The creep calculator's states:
// 1. OnInitDialog takes the model through the page's sheet, sets the title by the concrete code
//    and runs OnSections (a key section of line 0 is the source).
// 2. OnSections / OnThickness switch the source; each sets the partial creep back to 0.
// 3. OnCalculate sets the partial creep (cut to three decimals toward zero), or 0 with a message
//    when the code gives no coefficient.
// 4. OnOK hands the partial creep the dialog calculated to the page's first time field.
#include "frame_app/sheets/LoadDataPages.h"

#include <cmath>

#include "analysis/Frame.h"
#include "design/MatPar.h"
#include "frame_app/sheets/CopyReflineDlg.h"
#include "frame_app/sheets/DynLoadPage.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"

namespace vx {

namespace {

// The frame's loaded results of the kind go with the given ones; the change records say so.
constexpr int kBaseWrite = 5, kBaseDelete = 99;
// kAllResults is recorded together with either given-result kind, while kAllCreepCombs goes into
// the creep combination row of the kind table, paired with kBaseDelete instead of kBaseWrite.
constexpr int kAllDisplacements = 804, kAllForces = 805, kAllResults = 603, kAllCreepCombs = 510;

// The follow-up of kind 1106, held by its table row. With no window or no frame there is no loaded
// list to empty, but both change records are still written, so whatever depends on them learns of
// the change either way.
void AfterDisplacements(CInputSheet& sheet) {
    if (CFrameInput* window = sheet.GetModelWindow())
        if (CFrame* frame = window->GetFrame()) frame->EmptyAllDisplLists();
    sheet.RecordChange(kAllDisplacements, kBaseWrite);
    sheet.RecordChange(kAllResults, kBaseWrite);
}

// The counterpart for kind 1105: the same null handling, with the force lists and the force record
// in place of the displacement ones. The overall result record is shared by both.
void AfterForces(CInputSheet& sheet) {
    if (CFrameInput* window = sheet.GetModelWindow())
        if (CFrame* frame = window->GetFrame()) frame->EmptyAllForceLists();
    sheet.RecordChange(kAllForces, kBaseWrite);
    sheet.RecordChange(kAllResults, kBaseWrite);
}

// Three plain functions with one signature, so that the constant table below can hold their
// addresses. The two given-result rows have no remover and carry a follow-up instead.
void RemoveDynLoads(CStructure& s) { s.EmptyDynLoadList(); }
void RemoveCreepCombs(CStructure& s) { s.EmptyCreepCombList(); }
void RemoveCreepLoads(CStructure& s) { s.EmptyCreepLoadList(); }

// In the load sheet's apply order.
constexpr InputKind kKinds[] = {
    {1104, InputKind::Page, "CDynLoadPrP", 291, 20070, {38, 39}, RemoveDynLoads, 0, 0, nullptr},
    {1106, InputKind::Page, "CDisplaceInputPage", 182, 63400, {19}, nullptr, 0, 0, AfterDisplacements, true},
    {1105, InputKind::Page, "CSectForcePrP", 183, 63420, {18}, nullptr, 0, 0, AfterForces, true},
    {1107, InputKind::Page, "CCreepCombPrP", 295, 0, {40}, RemoveCreepCombs, kAllCreepCombs, kBaseDelete, nullptr},
    {1108, InputKind::Page, "CCreepLoadPrP", 293, 0, {41}, RemoveCreepLoads, 0, 0, nullptr},
};

// The size shared by the four page templates below. The macros and control tables are laid out
// against it: the buttons end at 212 + 14 = 226, inside the height of 232.
constexpr int kPageCx = 280, kPageCy = 232;
// kShown differs from kEdit in being read-only and having no tab stop. The partial creep field
// uses it, since its value comes from a calculation and not from typing.
constexpr unsigned kEdit = CS_BORDER | CS_TABSTOP, kText = CS_MULTILINE | CS_BORDER | CS_TABSTOP | CS_MONOSPACE,
                   kShown = CS_BORDER | CS_READONLY;

// The load kind, the number and the description of both given-result pages.
#define VX_GIVEN_HEAD                                                                                                  \
    {1133, CtlKind::GroupBox, nullptr, 63402, {14, 14, 96, 40}, 0}, {CGivenResultPage::kIdLoadcase,                    \
                                                                     CtlKind::RadioButton,                             \
                                                                     nullptr,                                          \
                                                                     63403,                                            \
                                                                     {20, 25, 86, 10},                                 \
                                                                     CS_GROUP | CS_TABSTOP},                           \
        {CGivenResultPage::kIdLoadcomb, CtlKind::RadioButton, nullptr, 63404, {20, 38, 86, 10}, 0},                    \
        {CGivenResultPage::kIdNumberLabel, CtlKind::Static, nullptr, 63406, {118, 18, 80, 8}, 0},                      \
        {CGivenResultPage::kIdNumber, CtlKind::Edit, "", 0, {202, 16, 50, 12}, kEdit}, {                               \
        IDC_STATIC, CtlKind::Static, nullptr, 63416, {14, 62, 50, 8}, 0                                                \
    }
// One label and three edits. The label sits 2 units lower than the edits, which centres its 8-unit
// height on their 12. The macro expands to comma-separated entries without a last comma, so each
// use must add its own.
#define VX_VALUE_ROW(y, label, a, b, c)                                                                                \
    {IDC_STATIC, CtlKind::Static, nullptr, label, {14, y + 2, 70, 8}, 0},                                              \
        {a, CtlKind::Edit, "", 0, {86, y, 56, 12}, kEdit}, {b, CtlKind::Edit, "", 0, {146, y, 56, 12}, kEdit}, {       \
        c, CtlKind::Edit, "", 0, {206, y, 56, 12}, kEdit                                                               \
    }
// The headings use the same x positions (86, 146, 206) and width as the edits of VX_VALUE_ROW, so
// the two macros must be changed together. A heading at y = 78 ends at 86, just above a value row
// at 88.
#define VX_COLUMNS(y, a, b, c)                                                                                         \
    {IDC_STATIC, CtlKind::Static, nullptr, a, {86, y, 56, 8}, 0},                                                      \
        {IDC_STATIC, CtlKind::Static, nullptr, b, {146, y, 56, 8}, 0}, {                                               \
        IDC_STATIC, CtlKind::Static, nullptr, c, {206, y, 56, 8}, 0                                                    \
    }
// The lower part of a page, from y down to a fixed bottom, so a page with more fields passes a
// larger y and gets a smaller text box. For y = 134 the frame is 72 high and ends at 206, and the
// text runs from 146 to 200. For y = 154 the text height is 34. The apply button's id is a
// parameter because the given-result pages use another one than the creep pages.
#define VX_PAGE_TEXT(y, apply, applyText)                                                                              \
    {CInputPage::kIdFrame, CtlKind::GroupBox, nullptr, 62210, {7, y, 266, 206 - y}, 0},                                \
        {CInputPage::kIdText, CtlKind::Edit, "", 0, {14, y + 12, 252, 188 - y}, kText},                                \
        {CInputPage::kIdInsert, CtlKind::PushButton, nullptr, 62209, {7, 212, 50, 14}, CS_TABSTOP}, {                  \
        apply, CtlKind::PushButton, nullptr, applyText, {64, 212, 50, 14}, CS_TABSTOP                                  \
    }

using SF = CSectForcePrP;
// The two radio buttons in the shared head must stay next to each other, load case first: the
// first one starts the group, and the data exchange stores the position in the group as 0 or 1.
constexpr DlgControl kForceControls[] = {
    {1511, CtlKind::GroupBox, nullptr, 63421, {7, 4, 266, 126}, 0},
    VX_GIVEN_HEAD,
    {IDC_STATIC, CtlKind::Static, nullptr, 63422, {118, 32, 80, 8}, 0},
    {SF::kIdElement, CtlKind::Edit, "", 0, {202, 30, 50, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, nullptr, 63423, {118, 46, 80, 8}, 0},
    {SF::kIdSection, CtlKind::Edit, "", 0, {202, 44, 50, 12}, kEdit},
    {CGivenResultPage::kIdDescription, CtlKind::Edit, "", 0, {66, 60, 186, 12}, kEdit},
    VX_COLUMNS(78, 63426, 63427, 63428),
    VX_VALUE_ROW(88, 63424, 1521, 1522, 1523),
    VX_COLUMNS(104, 63429, 63430, 63431),
    VX_VALUE_ROW(114, 63425, 1524, 1525, 1526),
    VX_PAGE_TEXT(134, CGivenResultPage::kIdApplyButton, 62258),
};

using DI = CDisplaceInputPage;
// The ids of the six value fields are not consecutive: 1505 to 1508, then 1116 and 1117. That is
// why the exchange looks them up in an id table and does not add an index to a first id.
constexpr DlgControl kDisplaceControls[] = {
    {1496, CtlKind::GroupBox, nullptr, 63401, {7, 4, 266, 126}, 0},
    VX_GIVEN_HEAD,
    {IDC_STATIC, CtlKind::Static, nullptr, 63407, {118, 32, 80, 8}, 0},
    {DI::kIdNode, CtlKind::Edit, "", 0, {202, 30, 50, 12}, kEdit},
    {CGivenResultPage::kIdDescription, CtlKind::Edit, "", 0, {66, 60, 186, 12}, kEdit},
    VX_COLUMNS(78, 63409, 63410, 63411),
    VX_VALUE_ROW(88, 63408, 1505, 1506, 1507),
    VX_COLUMNS(104, 63412, 63413, 63414),
    VX_VALUE_ROW(114, 63415, 1508, 1116, 1117),
    VX_PAGE_TEXT(134, CGivenResultPage::kIdApplyButton, 62258),
};

// One term of a creep combination: the load case number and its factor. The two ids are passed
// separately because the first row pairs 1434 with 1051 while the others use neighbouring numbers.
#define VX_TERM_ROW(y, no, factor)                                                                                     \
    {IDC_STATIC, CtlKind::Static, nullptr, 62802, {24, y + 2, 24, 8}, 0},                                              \
        {no, CtlKind::Edit, "", 0, {50, y, 44, 12}, kEdit},                                                            \
        {IDC_STATIC, CtlKind::Static, nullptr, 62806, {110, y + 2, 34, 8}, 0}, {                                       \
        factor, CtlKind::Edit, "", 0, {146, y, 56, 12}, kEdit                                                          \
    }
using CC = CCreepCombPrP;
constexpr DlgControl kCreepCombControls[] = {
    {1422, CtlKind::GroupBox, "Creep combinations", 0, {7, 4, 266, 116}, 0},
    {IDC_STATIC, CtlKind::Static, nullptr, 62802, {14, 18, 24, 8}, 0},
    {CC::kIdNumber, CtlKind::Edit, "", 0, {40, 16, 44, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, nullptr, 62803, {96, 18, 26, 8}, 0},
    {CC::kIdName, CtlKind::Edit, "", 0, {124, 16, 140, 12}, kEdit},
    {1425, CtlKind::GroupBox, nullptr, 62805, {14, 34, 252, 80}, 0},
    VX_TERM_ROW(48, 1434, 1051),
    VX_TERM_ROW(68, 1052, 1053),
    VX_TERM_ROW(88, 1054, 1055),
    VX_PAGE_TEXT(124, CInputPage::kIdApply, 62807),
};

using CL = CCreepLoadPrP;
// The time field, its label and the start and end rows serve both creep modes. SetAutomaticMode
// and SetValueMode change the label and show or hide the rows, so a control added to these rows
// has to be added to both of their id lists as well.
constexpr DlgControl kCreepLoadControls[] = {
    {1861, CtlKind::GroupBox, "Creep loadcases", 0, {7, 4, 266, 146}, 0},
    {IDC_STATIC, CtlKind::Static, nullptr, 62452, {14, 18, 56, 8}, 0},
    {CL::kIdLoadcase, CtlKind::Edit, "", 0, {74, 16, 40, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, nullptr, 62453, {122, 18, 44, 8}, 0},
    {CL::kIdDescription, CtlKind::Edit, "", 0, {168, 16, 98, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, nullptr, 62455, {74, 32, 44, 8}, 0},
    {IDC_STATIC, CtlKind::Static, nullptr, 62456, {122, 32, 44, 8}, 0},
    {IDC_STATIC, CtlKind::Static, nullptr, 62457, {170, 32, 44, 8}, 0},
    {IDC_STATIC, CtlKind::Static, nullptr, 62454, {14, 44, 56, 8}, 0},
    {CL::kIdFirst, CtlKind::Edit, "", 0, {74, 42, 44, 12}, kEdit},
    {CL::kIdLast, CtlKind::Edit, "", 0, {122, 42, 44, 12}, kEdit},
    {CL::kIdIncrement, CtlKind::Edit, "", 0, {170, 42, 44, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "Use creep combination:", 0, {14, 62, 90, 8}, 0},
    {CL::kIdCreepComb, CtlKind::Edit, "", 0, {106, 60, 40, 12}, kEdit},
    {1931, CtlKind::GroupBox, "Creep factor by:", 0, {14, 78, 96, 40}, 0},
    {CL::kIdAutomatic, CtlKind::RadioButton, "Calculate automatic", 0, {20, 89, 86, 10}, CS_GROUP | CS_TABSTOP},
    {CL::kIdValue, CtlKind::RadioButton, "Value", 0, {20, 102, 86, 10}, 0},
    {CL::kIdTimeLabel, CtlKind::Static, "Concr. loaded", 0, {118, 82, 56, 8}, 0},
    {CL::kIdTime, CtlKind::Edit, "", 0, {176, 80, 50, 12}, kEdit},
    {1732, CtlKind::Static, "[days]", 0, {230, 82, 30, 8}, 0},
    {CL::kIdStartLabel, CtlKind::Static, "Start time:", 0, {118, 98, 56, 8}, 0},
    {CL::kIdStart, CtlKind::Edit, "", 0, {176, 96, 50, 12}, kEdit},
    {1733, CtlKind::Static, "[days]", 0, {230, 98, 30, 8}, 0},
    {CL::kIdEndLabel, CtlKind::Static, "End time:", 0, {118, 114, 56, 8}, 0},
    {CL::kIdEnd, CtlKind::Edit, "", 0, {176, 112, 50, 12}, kEdit},
    {1937, CtlKind::Static, "[days]", 0, {230, 114, 30, 8}, 0},
    {CL::kIdCalculator, CtlKind::PushButton, "Creep calculator", 0, {14, 128, 96, 14}, CS_TABSTOP},
    VX_PAGE_TEXT(154, CInputPage::kIdApply, 62478),
};
#undef VX_GIVEN_HEAD
#undef VX_VALUE_ROW
#undef VX_COLUMNS
#undef VX_PAGE_TEXT
#undef VX_TERM_ROW

// A labelled edit with its unit. Rows that need an id for the label or the unit, because the code
// enables and disables them, are written out in the table instead.
#define VX_CALC_ROW(y, label, id, unit)                                                                                \
    {IDC_STATIC, CtlKind::Static, label, 0, {14, y + 2, 170, 8}, 0},                                                   \
        {id, CtlKind::Edit, "", 0, {186, y, 50, 12}, kEdit}, {                                                         \
        IDC_STATIC, CtlKind::Static, unit, 0, {240, y + 2, 30, 8}, 0                                                   \
    }
using CK = CCreepCalculator;
// The combo box carries a group flag of its own, which ends the group of the two source buttons.
// Those must keep their order: sections is source 0, thickness is source 1.
constexpr DlgControl kCalculatorControls[] = {
    {CK::kIdTitle, CtlKind::GroupBox, "", 0, {7, 4, 270, 172}, 0},
    {CK::kIdSections, CtlKind::RadioButton, "Avail. sections:", 0, {14, 18, 80, 10}, CS_GROUP | CS_TABSTOP},
    {CK::kIdThickness, CtlKind::RadioButton, "Eff. thickness (ho):", 0, {14, 34, 90, 10}, 0},
    {CK::kIdList, CtlKind::ComboBox, "", 0, {96, 16, 174, 14}, CS_GROUP | CS_TABSTOP},
    {CK::kIdH0, CtlKind::Edit, "", 0, {186, 32, 50, 12}, kEdit},
    {CK::kIdH0Unit, CtlKind::Static, "[mm]", 0, {240, 34, 30, 8}, 0},
    VX_CALC_ROW(52, "Concrete age when load first applied (to):", CK::kIdT0, "[days]"),
    VX_CALC_ROW(68, "Concrete age at start of time interval  (t1):", CK::kIdT1, "[days]"),
    VX_CALC_ROW(84, "Concrete age at end of time interval  (t2):", CK::kIdT2, "[days]"),
    VX_CALC_ROW(100, "Relative humidity (RH):", CK::kIdRH, "[%]"),
    {CK::kIdFcckLabel, CtlKind::Static, "Concrete cylindrical comp. strength (fcck):", 0, {14, 118, 170, 8}, 0},
    {CK::kIdFcck, CtlKind::Edit, "", 0, {186, 116, 50, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "[MPa]", 0, {240, 118, 30, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "Partial creep:", 0, {14, 140, 170, 8}, 0},
    {CK::kIdPartial, CtlKind::Edit, "", 0, {186, 138, 50, 12}, kShown},
    {CK::kIdCalculate, CtlKind::PushButton, "Calculate!", 0, {14, 156, 60, 14}, CS_TABSTOP},
    {IDOK, CtlKind::PushButton, "OK", 0, {150, 182, 60, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {216, 182, 60, 14}, CS_TABSTOP},
};
#undef VX_CALC_ROW

// The template numbers 183, 182, 295 and 293 appear again in the rows of the kind table, so a
// change to one must be made in both places.
constexpr DlgTemplate kForceTemplate = {183, kPageCx, kPageCy, nullptr, 63420, DS_CHILD, kForceControls};
constexpr DlgTemplate kDisplaceTemplate = {182, kPageCx, kPageCy, nullptr, 63400, DS_CHILD, kDisplaceControls};
constexpr DlgTemplate kCreepCombTemplate = {295, kPageCx,  kPageCy,           "Creep combinations",
                                            0,   DS_CHILD, kCreepCombControls};
constexpr DlgTemplate kCreepLoadTemplate = {293, kPageCx, kPageCy, "Creep loads", 0, DS_CHILD, kCreepLoadControls};
// Unlike the pages this is a framed window with a caption, run modally by RunCalculator, so its
// number has no row in the kind table.
constexpr DlgTemplate kCalculatorTemplate = {
    172, 284, 202, "Creep calculator", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kCalculatorControls};

// Texts 63405 and 63417 belong to no control table: the given-result pages fetch them at run time,
// for the number label of a combination and for the starting description.
constexpr ResourceString kStrings[] = {
    {20070, "Dyn. Loads"},
    {62452, "Load Case no.:"},
    {62453, "Description:"},
    {62478, "Apply!"},
    {62802, "No.:"},
    {62803, "Name:"},
    {62805, "Loadcase number and factor"},
    {62806, "Factor:"},
    {62807, "Apply!"},
    {63400, "Displacements"},
    {63401, "Given displacements"},
    {63402, "Type"},
    {63403, "Loadcase"},
    {63404, "Loadcombination"},
    {63405, "Loadcombination no.:"},
    {63406, "Loadcase no.:"},
    {63407, "Node no.:"},
    {63408, "Displacement [m]:"},
    {63409, "X-dir.:"},
    {63410, "Y-dir."},
    {63411, "Z-dir."},
    {63412, "X-axis"},
    {63413, "Y-axis"},
    {63414, "Z-axis"},
    {63415, "Rotation [Rad.]:"},
    {63416, "Description:"},
    {63417, "External"},
    {63420, "Sect. forces"},
    {63421, "Given section forces"},
    {63422, "Element no.:"},
    {63423, "Des. sect. no.:"},
    {63424, "Forces [kN]:"},
    {63425, "Moments [kNm]:"},
    {63426, "L-dir."},
    {63427, "M-dir."},
    {63428, "N-dir."},
    {63429, "L-Axis"},
    {63430, "M-Axis"},
    {63431, "N-Axis"},
};

// The description and the line end every load data line shares.
std::string Quoted(const std::string& text) { return "\"" + text + "\"  \r\n"; }

}  // namespace

// The span points into a constant table with static storage, so a caller may keep it as long as
// the program runs.
std::span<const InputKind> LoadDataKinds() { return kKinds; }

// The class name in the kind row is the key, so renaming a page means changing the table and this
// chain together. A null name becomes an empty string first, because a std::string must not be
// built from a null pointer. A name that matches nothing gives null, and otherwise the caller owns
// the new page.
std::unique_ptr<CInputPage> MakeLoadDataPage(const InputKind& kind) {
    const std::string name = kind.pageClass ? kind.pageClass : "";
    if (name == "CDynLoadPrP") return std::make_unique<CDynLoadPrP>(kind);
    if (name == "CDisplaceInputPage") return std::make_unique<CDisplaceInputPage>(kind);
    if (name == "CSectForcePrP") return std::make_unique<CSectForcePrP>(kind);
    if (name == "CCreepCombPrP") return std::make_unique<CCreepCombPrP>(kind);
    if (name == "CCreepLoadPrP") return std::make_unique<CCreepLoadPrP>(kind);
    return nullptr;
}

std::span<const ResourceString> LoadDataPageStrings() { return kStrings; }

// The pointers refer to templates that the callee does not allocate, so the caller must not delete
// them. The dynamic load templates and the reference line copy dialog are added here so that one
// call registers what these pages open.
std::vector<const DlgTemplate*> LoadDataPageTemplates() {
    std::vector<const DlgTemplate*> all = {&kForceTemplate, &kDisplaceTemplate, &kCreepCombTemplate,
                                           &kCreepLoadTemplate, &kCalculatorTemplate};
    for (const DlgTemplate* t : DynLoadPageTemplates()) all.push_back(t);
    all.push_back(&CCopyReflineDlg::Template());
    return all;
}

// ==== Given section forces and displacements

CGivenResultPage::CGivenResultPage(const DlgTemplate& tpl, const InputKind& kind) : CInputPage(tpl, kind) {}

// The description and the label are set before UpdateData(false), which then writes the members to
// the controls. In the other order the starting description would not show. The exchange is
// virtual, so this one call also fills the element, node and value fields of the derived pages.
bool CGivenResultPage::OnInitDialog() {
    CInputPage::OnInitDialog();
    m_description = SheetText(63417);
    SetNumberLabel();
    UpdateData(false);
    return true;
}

// Kind 1 (combination) takes text 63405, kind 0 (load case) takes 63406, which is also the text
// the template starts with.
void CGivenResultPage::SetNumberLabel() { SetDlgItemText(kIdNumberLabel, SheetText(m_loadKind ? 63405 : 63406)); }

// A click on either kind button only stores the kind and changes the label. No data exchange runs
// here, so what the user has typed in the other fields stays as it is.
bool CGivenResultPage::OnCommand(int id, unsigned code) {
    if (code == BN_CLICKED && (id == kIdLoadcase || id == kIdLoadcomb)) {
        m_loadKind = id == kIdLoadcomb ? 1 : 0;
        SetNumberLabel();
        return true;
    }
    return CInputPage::OnCommand(id, code);
}

// The derived pages call this first and then exchange their own fields. The radio exchange starts
// at the load case button, so m_loadKind is 0 for a load case and 1 for a combination.
void CGivenResultPage::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, kIdLoadcase, m_loadKind);
    DDX_Text(dx, kIdNumber, m_number);
    DDX_Text(dx, kIdDescription, m_description);
}

CSectForcePrP::CSectForcePrP(const InputKind& kind) : CGivenResultPage(kForceTemplate, kind) {}

// The position in kIdValues decides which value a field feeds, and ComposeLine writes m_value in
// the same order: three forces, then three moments.
void CSectForcePrP::DoDataExchange(CDataExchange& dx) {
    CGivenResultPage::DoDataExchange(dx);
    DDX_Text(dx, kIdElement, m_element);
    DDX_Text(dx, kIdSection, m_section);
    for (int i = 0; i < 6; ++i) DDX_Text(dx, kIdValues[i], m_value[i]);
}

bool CSectForcePrP::ComposeLine(std::string& line) {
    // The vx:: prefix is needed: inside the class the member ComposeLine hides the formatting
    // function of the same name. The stored kind is one less than the written code, so combination
    // 12 on element 3, section 2 starts with the values 2, 12, 3, 2. The arguments must match the
    // format in number and type.
    line = "FORCINS  " +
           vx::ComposeLine("%i  %i  %i  %i  %.3f  %.3f  %.3f  %.3f  %.3f  %.3f  ",
                           {m_loadKind + 1, m_number, m_element, m_section, m_value[0], m_value[1], m_value[2],
                            m_value[3], m_value[4], m_value[5]}) +
           Quoted(m_description);
    return true;
}

CDisplaceInputPage::CDisplaceInputPage(const InputKind& kind) : CGivenResultPage(kDisplaceTemplate, kind) {}

void CDisplaceInputPage::DoDataExchange(CDataExchange& dx) {
    CGivenResultPage::DoDataExchange(dx);
    DDX_Text(dx, kIdNode, m_node);
    for (int i = 0; i < 6; ++i) DDX_Text(dx, kIdValues[i], m_value[i]);
}

bool CDisplaceInputPage::ComposeLine(std::string& line) {
    // Three decimals mean whole millimetres for the displacements, which the page takes in metres:
    // 0.0126 is written as 0.013, and 0.0004 as 0.000. Rotations are rounded the same way in
    // radians.
    line = "DISPINS  " +
           vx::ComposeLine("%i  %i  %i  %.3f  %.3f  %.3f  %.3f  %.3f  %.3f  ",
                           {m_loadKind + 1, m_number, m_node, m_value[0], m_value[1], m_value[2], m_value[3],
                            m_value[4], m_value[5]}) +
           Quoted(m_description);
    return true;
}

// ==== Creep combinations

CCreepCombPrP::CCreepCombPrP(const InputKind& kind) : CInputPage(kCreepCombTemplate, kind) {}

// Number and factor of a term share the index i, so kIdCases and kIdFactors must list the rows in
// the same order.
void CCreepCombPrP::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdNumber, m_number);
    DDX_Text(dx, kIdName, m_name);
    for (int i = 0; i < 3; ++i) {
        DDX_Text(dx, kIdCases[i], m_case[i]);
        DDX_Text(dx, kIdFactors[i], m_factor[i]);
    }
}

bool CCreepCombPrP::ComposeLine(std::string& line) {
    line = "CREEPCMB " + vx::ComposeLine("%4i  %4i   %.3f  ", {m_number, m_case[0], m_factor[0]});
    // The first term is written even when its load case is 0; the other two are left out together
    // with their factors. Combination 3 with load cases 4, 0, 7 and factors 1, 0, 0.5 gives the
    // values 3, 4, 1.000, 7, 0.500, so the third term follows the first directly and no gap is
    // kept.
    for (int i = 1; i < 3; ++i)
        if (m_case[i] > 0) line += vx::ComposeLine("%i  %.3f  ", {m_case[i], m_factor[i]});
    line += Quoted(m_name);
    return true;
}

// ==== Creep loads

CCreepLoadPrP::CCreepLoadPrP(const InputKind& kind) : CInputPage(kCreepLoadTemplate, kind) {}

// The controls are filled first, and then the page is put in automatic mode, which also sets the
// label, the visible rows and the calculator button to match.
bool CCreepLoadPrP::OnInitDialog() {
    CInputPage::OnInitDialog();
    UpdateData(false);
    SetAutomaticMode();
    return true;
}

// Here the three time fields are real times in days, so the start and end rows are shown and the
// calculator, which delivers a finished factor, is disabled. Setting m_mode keeps the member in
// step with the button, so a later UpdateData(false) does not move the choice back.
void CCreepLoadPrP::SetAutomaticMode() {
    SetDlgItemText(kIdTimeLabel, "Concr. loaded");
    for (int id : {kIdStartLabel, kIdStart, kIdEndLabel, kIdEnd, kIdDays[0], kIdDays[1], kIdDays[2]})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(true);
    if (CWnd* w = GetDlgItem(kIdCalculator)) w->EnableWindow(false);
    m_mode = 0;
}

// The first time field now holds the creep factor itself, so its label changes and the day units
// go. The start and end fields are hidden but keep their contents, and the exchange still reads
// them.
void CCreepLoadPrP::SetValueMode() {
    SetDlgItemText(kIdTimeLabel, "Creep value:");
    for (int id : {kIdStartLabel, kIdStart, kIdEndLabel, kIdEnd, kIdDays[0], kIdDays[1], kIdDays[2]})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(false);
    if (CWnd* w = GetDlgItem(kIdCalculator)) w->EnableWindow(true);
    m_mode = 1;
}

// The first exchange saves what has been typed, because the second one rewrites all the page's
// fields from the members. In between, OK in the calculator stores its result in m_time. After
// Cancel m_time is unchanged and the same values are written back.
void CCreepLoadPrP::RunCalculator() {
    UpdateData(true);
    CCreepCalculator dlg(this);
    dlg.DoModal();
    UpdateData(false);
}

bool CCreepLoadPrP::OnCommand(int id, unsigned code) {
    // The comma runs the handler, which returns nothing, and then gives true to mark the command
    // as handled. The lines below and the calculator use the same form.
    if (code == BN_CLICKED && id == kIdAutomatic) return SetAutomaticMode(), true;
    if (code == BN_CLICKED && id == kIdValue) return SetValueMode(), true;
    if (code == BN_CLICKED && id == kIdCalculator) return RunCalculator(), true;
    return CInputPage::OnCommand(id, code);
}

void CCreepLoadPrP::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdLoadcase, m_loadcase);
    DDX_Text(dx, kIdDescription, m_description);
    DDX_Text(dx, kIdFirst, m_first);
    DDX_Text(dx, kIdLast, m_last);
    DDX_Text(dx, kIdIncrement, m_increment);
    DDX_Text(dx, kIdCreepComb, m_creepComb);
    DDX_Radio(dx, kIdAutomatic, m_mode);
    DDX_Text(dx, kIdTime, m_time);
    DDX_Text(dx, kIdStart, m_start);
    DDX_Text(dx, kIdEnd, m_end);
}

bool CCreepLoadPrP::ComposeLine(std::string& line) {
    // m_mode + 1 turns the button position into the written code. Load case 5 on elements 1 to 10
    // in steps of 1, with creep combination 2 and a typed factor of 0.642, starts with the values
    // 5, 1, 10, 1, 2, 2, 0.642.
    line =
        "CREEPLC " +
        vx::ComposeLine("%4i  %4i  %4i  %4i  %4i  %4i   %7.3f  %7.3f  %7.3f  ",
                        {m_loadcase, m_first, m_last, m_increment, m_creepComb, m_mode + 1, m_time, m_start, m_end}) +
        Quoted(m_description);
    return true;
}

// ==== The creep calculator

namespace {

// Key sections of the cross-section program (2 to 5) and of the design program (11 to 13).
const char* OriginTag(int type) {
    if (type >= 2 && type <= 5) return " VF ";
    if (type >= 11 && type <= 13) return " VD ";
    return nullptr;
}

// The value GetCreepFactor answers with when it has no coefficient. OnCalculate compares it with
// ==, so it must match that answer exactly.
constexpr double kNoCoefficient = -99.0;

}  // namespace

// The page is both the parent window and the place OnOK delivers the result to.
CCreepCalculator::CCreepCalculator(CCreepLoadPrP* page) : CDialog(kCalculatorTemplate, page), m_page(page) {}

const DlgTemplate& CCreepCalculator::Template() { return kCalculatorTemplate; }

bool CCreepCalculator::OnInitDialog() {
    CDialog::OnInitDialog();
    // The model is reached from the page through its sheet. If there is no page, or the sheet is
    // not a CInputSheet, m_model stays null and the dialog opens with an empty title and list.
    CInputSheet* sheet = m_page ? dynamic_cast<CInputSheet*>(m_page->GetSheet()) : nullptr;
    m_model = sheet ? sheet->GetStructure() : nullptr;
    if (!m_model) return true;
    // The design code chooses only the wording of the title here; the coefficient takes the model
    // itself as an argument. A code outside 101 to 105 keeps the general title.
    const int code = m_model->GetConcrCode();
    const char* title = "Calculates partial creep factor";
    if (code >= 101 && code <= 104)
        title = "Calculates partial creep factor according to NS3473 cl. A.9.3.2";
    else if (code == 105)
        title = "Calculates partial creep factor according to NS-EN 1992-1-1 cl. B.1";
    SetDlgItemText(kIdTitle, title);
    // The controls must hold the members' starting values before OnSections runs, because that
    // begins by reading the controls back.
    UpdateData(false);
    OnSections();
    return true;
}

// The rows of the list and m_sections are built side by side, so that a row number is also the
// index of its section. This holds only while the list is unsorted and a skipped section is left
// out of both. With section types 1, 3 and 12, the first is skipped and rows 0 and 1 stand for the
// other two.
void CCreepCalculator::FillList() {
    auto* list = GetControl<CComboBox>(kIdList);
    if (!list) return;
    list->ResetContent();
    m_sections.clear();
    CRefLine* line = m_model ? m_model->GetRefLinePtr(0) : nullptr;
    if (line)
        for (const auto& k : *line->GetKeySectionList()) {
            const char* tag = k ? OriginTag(k->GetType()) : nullptr;
            if (!tag) continue;
            list->AddString(vx::ComposeLine("%6d   %-20s   %-5s", {static_cast<int>(k->GetStationNo()), k->GetName(),
                                                                   vx::ComposeLine("%-4s", {tag})}));
            // The pointer does not own the section; the reference line does. It must not be used
            // after that line's section list has changed.
            m_sections.push_back(k.get());
        }
    // An empty list gets -1, meaning no selection. Setting the selection from code sends no change
    // notification, so OnSelChange is called directly to load the first section's values.
    list->SetCurSel(list->GetCount() > 0 ? 0 : -1);
    OnSelChange();
}

// Gives null when the control is missing, nothing is selected or the row has no section. The test
// for a negative row comes before the cast to an unsigned index.
CKeySection* CCreepCalculator::Selected() const {
    auto* list = GetControl<CComboBox>(kIdList);
    const int at = list ? list->GetCurSel() : -1;
    return at >= 0 && at < static_cast<int>(m_sections.size()) ? m_sections[static_cast<size_t>(at)] : nullptr;
}

// With no selection the fields stay as they are. Otherwise the section's values replace the shown
// ones, and the partial creep returns to 0 because it was calculated for another section.
void CCreepCalculator::OnSelChange() {
    CKeySection* k = Selected();
    if (!k) return;
    // A design program section takes its strength from its material set, so the strength field is
    // disabled. For other sections the user types it. If the set is not found, the former strength
    // stays.
    const bool designProgram = k->GetType() >= 10 && k->GetType() <= 13;
    for (int id : {kIdFcck, kIdFcckLabel})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(!designProgram);
    if (designProgram && m_model)
        if (const CConcrMatPar* set = m_model->GetConcrMatParPtr(k->GetMatParNo()))
            m_fcck = static_cast<int>(set->GetFcck() / 10.0) / 100;
    // From metres to whole millimetres, cut and not rounded: 0.2567 becomes 256.
    m_h0 = static_cast<int>(k->GetEffectivThicness() * 1000.0);
    m_partial = 0.0;
    UpdateData(false);
}

// The typed ages and humidity are read first, since the later UpdateData(false) calls would
// otherwise replace them with older values. The list is rebuilt here, so returning from the
// thickness source selects the first section again.
void CCreepCalculator::OnSections() {
    UpdateData(true);
    if (CWnd* w = GetDlgItem(kIdList)) w->EnableWindow(true);
    for (int id : {kIdH0, kIdH0Unit})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(false);
    FillList();
    m_partial = 0.0;
    UpdateData(false);
    m_source = 0;
}

// The strength field is enabled here as well, because a design program section chosen before may
// have left it disabled. The list keeps its rows but is ignored as long as m_source is 1.
void CCreepCalculator::OnThickness() {
    UpdateData(true);
    if (CWnd* w = GetDlgItem(kIdList)) w->EnableWindow(false);
    for (int id : {kIdH0, kIdH0Unit, kIdFcck, kIdFcckLabel})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(true);
    m_partial = 0.0;
    UpdateData(false);
    m_source = 1;
}

void CCreepCalculator::OnCalculate() {
    // A failed exchange ends the calculation before anything has changed.
    if (!UpdateData(true)) return;
    // Both the thickness source and an empty list give null here. The default section then stands
    // in for the chosen one, with the typed thickness. The reference avoids copying a chosen
    // section.
    CKeySection* chosen = m_source == 1 ? nullptr : Selected();
    CKeySection typed;
    CKeySection& k = chosen ? *chosen : typed;
    // A chosen section's own thickness counts: 0 makes the coefficient take it.
    const double h0 = chosen ? 0.0 : m_h0;
    // Both coefficients count from the same first loading, and their difference is the creep
    // within the interval. With loading at 28 days and an interval from 100 to 1000 days, it is
    // the coefficient at 1000 less the one at 100.
    const double phi2 = k.GetCreepFactor(m_model, m_t0, m_t2, h0, m_fcck, m_rh);
    const double phi1 = k.GetCreepFactor(m_model, m_t0, m_t1, h0, m_fcck, m_rh);
    if (chosen) m_h0 = static_cast<int>(chosen->GetEffectivThicness() * 1000.0);
    // The coefficient's refusals are no creep factor: say why and keep 0.
    std::string why;
    const int code = m_model ? m_model->GetConcrCode() : 0;
    // The concrete set is tested before the coefficients, so its message wins when both reasons
    // apply. The section's own set or set 1 is enough to pass.
    if (!m_model || (!m_model->GetConcrMatParPtr(k.GetMatParNo()) && !m_model->GetConcrMatParPtr(1)))
        why = "The project has no concrete set 1.";
    else if (phi1 == kNoCoefficient || phi2 == kNoCoefficient)
        why = code >= 101 && code <= 104
                  ? std::string("The effective thickness must be above 0.")
                  : vx::ComposeLine("No creep coefficient is defined for design code %i.", {code});
    // The field is set to 0 before the message box opens, so no earlier result stands behind it.
    if (!why.empty()) {
        m_partial = 0.0;
        UpdateData(false);
        MessageBox(why, "Creep calculator", MB_OK | MB_ICONWARNING);
        return;
    }
    // For coefficients 1.8765 and 1.2341 the difference 0.6424 becomes 642.4, then 642, and 0.642
    // is kept. Cutting toward zero means that a negative difference also loses its further
    // decimals and does not grow in size.
    m_partial = std::trunc((phi2 - phi1) * 1000.0) / 1000.0;
    if (m_partial == 0.0) m_partial = 0.0;  // no "-0.000"
    UpdateData(false);
}

void CCreepCalculator::OnOK() {
    // The value Calculate! gave, before the platform's OK reads the controls.
    if (m_page) m_page->m_time = m_partial;
    CDialog::OnOK();
}

// The list reports a new selection with its own notification code, so it is tested apart from the
// button clicks. Other commands, OK and Cancel among them, go on to CDialog.
bool CCreepCalculator::OnCommand(int id, unsigned code) {
    if (id == kIdList && code == CBN_SELCHANGE) return OnSelChange(), true;
    if (code == BN_CLICKED) {
        if (id == kIdSections) return OnSections(), true;
        if (id == kIdThickness) return OnThickness(), true;
        if (id == kIdCalculate) return OnCalculate(), true;
    }
    return CDialog::OnCommand(id, code);
}

// Each UpdateData call moves all eight fields at once, in one direction. A handler that changes
// one member and writes it back therefore also overwrites the others, so the typed text has to be
// read before that.
void CCreepCalculator::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, kIdSections, m_source);
    DDX_Text(dx, kIdH0, m_h0);
    DDX_Text(dx, kIdT0, m_t0);
    DDX_Text(dx, kIdT1, m_t1);
    DDX_Text(dx, kIdT2, m_t2);
    DDX_Text(dx, kIdRH, m_rh);
    DDX_Text(dx, kIdFcck, m_fcck);
    DDX_Text(dx, kIdPartial, m_partial);
}

}  // namespace vx
