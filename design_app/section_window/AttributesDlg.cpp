// The display-attribute and scaling dialogs. The attributes dialog, in order:
// 1. OnInitDialog reads the sixteen values from the owner's settings (read afresh each time the
//    window opens) and shows them.
// 2. A click on a box (ApplyAttributes) writes all sixteen into the owner's settings and redraws.
// 3. A "..." button (OpenScaling) opens the scaling dialog of its mode; its OK writes the mode's
//    zoom flag and factor (a factor outside 0.01 to 100 is refused and the dialog stays) and
//    redraws the owner.
// 4. Moving the dialog marks the owner's picture valid, so its next paint only copies it.
// 5. Close (OnOK) posts 0x407 (wParam 1) to the owner, which destroys this dialog's window.
#include "design_app/section_window/AttributesDlg.h"

#include "design_app/section_window/SectionDesignDlg.h"
#include "platform/StringTable.h"
#include "platform/ui/Menu.h"
#include "views/DesignDrawAtt.h"

namespace vx {

namespace {

using A = CAttributesDlg;
using Sc = CScalingDlg;

// One box: its id, its text (a string number, or the resource's own text), the settings' getter
// and setter, and its "..." button with the scaling mode (0: none). Keep in the order the values
// are written.
struct Box {
    int id;
    int textId;
    const char* text;
    // Pointers to member functions, so one loop can read or write every setting; they are called
    // as (att->*b.get)() on whichever settings record Att() returns at that moment.
    int (CDesignDrawAtt::*get)() const;
    void (CDesignDrawAtt::*set)(int);
    // Both are 0 in a row without a "..." button. A mode number stands in one row only, so it
    // identifies the button as well as the item.
    int button, mode;
};
// Row i belongs to m_Values[i], so moving a row moves its value with it. The array size is fixed
// by kBoxes: a row too many does not compile, but a missing row leaves a zeroed entry whose null
// getter would be called when the dialog opens. Change kBoxes together with the rows.
constexpr Box kBoxTable[A::kBoxes] = {
    {A::kIdLegend, 62116, nullptr, &CDesignDrawAtt::GetShowLegend, &CDesignDrawAtt::SetShowLegend, 0, 0},
    {A::kIdCog, 0, "Center of gravity", &CDesignDrawAtt::GetShowCog, &CDesignDrawAtt::SetShowCog, 0, 0},
    {A::kIdConnect, 0, "Refline intersection", &CDesignDrawAtt::GetShowConnect, &CDesignDrawAtt::SetShowConnect, 0, 0},
    {A::kIdPointNo, 62103, nullptr, &CDesignDrawAtt::GetShowPointNo, &CDesignDrawAtt::SetShowPointNo, 1059, 1},
    {A::kIdDimLines, 62105, nullptr, &CDesignDrawAtt::GetShowDimLines, &CDesignDrawAtt::SetShowDimLines, 1061, 3},
    {A::kIdPanelNo, 62104, nullptr, &CDesignDrawAtt::GetShowPanelNo, &CDesignDrawAtt::SetShowPanelNo, 1060, 2},
    {A::kIdCoord, 62107, nullptr, &CDesignDrawAtt::GetShowCoord, &CDesignDrawAtt::SetShowCoord, 1064, 4},
    {A::kIdReinf, 62112, nullptr, &CDesignDrawAtt::GetShowReinf, &CDesignDrawAtt::SetShowReinf, 0, 0},
    {A::kIdReinfNo, 62110, nullptr, &CDesignDrawAtt::GetShowReinfNo, &CDesignDrawAtt::SetShowReinfNo, 1070, 5},
    {A::kIdReinfDiam, 62111, nullptr, &CDesignDrawAtt::GetShowReinfDiam, &CDesignDrawAtt::SetShowReinfDiam, 1072, 6},
    {A::kIdPrest, 62113, nullptr, &CDesignDrawAtt::GetShowPrest, &CDesignDrawAtt::SetShowPrest, 0, 0},
    {A::kIdPrestNo, 62114, nullptr, &CDesignDrawAtt::GetShowPrestNo, &CDesignDrawAtt::SetShowPrestNo, 1076, 9},
    {A::kIdPrestArea, 62115, nullptr, &CDesignDrawAtt::GetShowPrestArea, &CDesignDrawAtt::SetShowPrestArea, 1078, 10},
    {A::kIdSubArea, 62117, nullptr, &CDesignDrawAtt::GetShowSubArea, &CDesignDrawAtt::SetShowSubArea, 1081, 11},
    {A::kIdShearArea, 62108, nullptr, &CDesignDrawAtt::GetShowShearArea, &CDesignDrawAtt::SetShowShearArea, 1066, 7},
    {A::kIdTorsionArea, 62109, nullptr, &CDesignDrawAtt::GetShowTorsionArea, &CDesignDrawAtt::SetShowTorsionArea, 1068,
     8},
};

// The scaling modes 1 to 11: the item's zoom flag and factor. Keep in mode order.
struct Mode {
    // Nonzero means that the item follows the zoom. The scaling dialog shows this flag inverted,
    // as a radio button index.
    int (CDesignDrawAtt::*getZoom)() const;
    void (CDesignDrawAtt::*setZoom)(int);
    double (CDesignDrawAtt::*getFac)() const;
    void (CDesignDrawAtt::*setFac)(double);
};
// Builds the four member names by pasting: VX_MODE(ZoomPointNo, PointNoFac) gives GetZoomPointNo,
// SetZoomPointNo, GetPointNoFac and SetPointNoFac. The settings class must have all four for each
// mode.
#define VX_MODE(Z, F)                                                                                                  \
    { &CDesignDrawAtt::Get##Z, &CDesignDrawAtt::Set##Z, &CDesignDrawAtt::Get##F, &CDesignDrawAtt::Set##F }
// Mode m is found at index m - 1: button 1066 has mode 7 in kBoxTable, and kModes[6] is the
// ShearArea pair. Inside CAttributesDlg the plain name kModes means the class's count of 11 and
// hides this table; the members of CScalingDlg see the table.
constexpr Mode kModes[A::kModes] = {
    VX_MODE(ZoomPointNo, PointNoFac),     VX_MODE(ZoomPanelNo, PanelNoFac),
    VX_MODE(ZoomDimLines, DimLinesFac),   VX_MODE(ZoomCoord, CoordFac),
    VX_MODE(ZoomReinfNo, ReinfNoFac),     VX_MODE(ZoomReinfDiam, ReinfDiamFac),
    VX_MODE(ZoomShearArea, ShearAreaFac), VX_MODE(ZoomTorsionArea, TorsionAreaFac),
    VX_MODE(ZoomPrestNo, PrestNoFac),     VX_MODE(ZoomPrestArea, PrestAreaFac),
    VX_MODE(ZoomSubArea, SubAreaFac),
};
#undef VX_MODE

// Template 144: the boxes in two columns inside the group, each "..." button beside its box.
// Rows in the dialog's order (top to bottom): left column, then right column.
constexpr DlgControl kAttrControls[] = {
    {A::kIdGroup, CtlKind::GroupBox, nullptr, 62102, {7, 7, 236, 122}, 0},
    {A::kIdPointNo, CtlKind::CheckBox, nullptr, 62103, {14, 20, 80, 10}, CS_TABSTOP},
    {1059, CtlKind::PushButton, "...", 0, {96, 19, 18, 12}, CS_TABSTOP},
    {A::kIdPanelNo, CtlKind::CheckBox, nullptr, 62104, {14, 34, 80, 10}, CS_TABSTOP},
    {1060, CtlKind::PushButton, "...", 0, {96, 33, 18, 12}, CS_TABSTOP},
    {A::kIdDimLines, CtlKind::CheckBox, nullptr, 62105, {14, 48, 80, 10}, CS_TABSTOP},
    {1061, CtlKind::PushButton, "...", 0, {96, 47, 18, 12}, CS_TABSTOP},
    {A::kIdCoord, CtlKind::CheckBox, nullptr, 62107, {14, 62, 80, 10}, CS_TABSTOP},
    {1064, CtlKind::PushButton, "...", 0, {96, 61, 18, 12}, CS_TABSTOP},
    {A::kIdShearArea, CtlKind::CheckBox, nullptr, 62108, {14, 76, 80, 10}, CS_TABSTOP},
    {1066, CtlKind::PushButton, "...", 0, {96, 75, 18, 12}, CS_TABSTOP},
    {A::kIdTorsionArea, CtlKind::CheckBox, nullptr, 62109, {14, 90, 80, 10}, CS_TABSTOP},
    {1068, CtlKind::PushButton, "...", 0, {96, 89, 18, 12}, CS_TABSTOP},
    {A::kIdSubArea, CtlKind::CheckBox, nullptr, 62117, {14, 104, 80, 10}, CS_TABSTOP},
    {1081, CtlKind::PushButton, "...", 0, {96, 103, 18, 12}, CS_TABSTOP},
    {A::kIdReinfNo, CtlKind::CheckBox, nullptr, 62110, {126, 20, 80, 10}, CS_TABSTOP},
    {1070, CtlKind::PushButton, "...", 0, {208, 19, 18, 12}, CS_TABSTOP},
    {A::kIdReinfDiam, CtlKind::CheckBox, nullptr, 62111, {126, 34, 80, 10}, CS_TABSTOP},
    {1072, CtlKind::PushButton, "...", 0, {208, 33, 18, 12}, CS_TABSTOP},
    {A::kIdReinf, CtlKind::CheckBox, nullptr, 62112, {126, 48, 80, 10}, CS_TABSTOP},
    {A::kIdPrest, CtlKind::CheckBox, nullptr, 62113, {126, 62, 80, 10}, CS_TABSTOP},
    {A::kIdPrestNo, CtlKind::CheckBox, nullptr, 62114, {126, 76, 80, 10}, CS_TABSTOP},
    {1076, CtlKind::PushButton, "...", 0, {208, 75, 18, 12}, CS_TABSTOP},
    {A::kIdPrestArea, CtlKind::CheckBox, nullptr, 62115, {126, 90, 80, 10}, CS_TABSTOP},
    {1078, CtlKind::PushButton, "...", 0, {208, 89, 18, 12}, CS_TABSTOP},
    {A::kIdLegend, CtlKind::CheckBox, nullptr, 62116, {126, 104, 80, 10}, CS_TABSTOP},
    {A::kIdCog, CtlKind::CheckBox, "Center of gravity", 0, {14, 116, 100, 10}, CS_TABSTOP},
    {A::kIdConnect, CtlKind::CheckBox, "Refline intersection", 0, {126, 116, 100, 10}, CS_TABSTOP},
    {IDOK, CtlKind::PushButton, nullptr, 35023, {250, 10, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {A::kIdHelp, CtlKind::PushButton, nullptr, 35015, {250, 30, 50, 14}, CS_TABSTOP},
};
// The controls above stand in screen order, the rows of kBoxTable in value order. Only the ids
// link the two, so the id of a box or of a "..." button must be the same in both.
constexpr DlgTemplate kAttrTemplate = {A::kTemplateId, 308, 136, nullptr, 62101, DS_CAPTION | DS_SYSMENU | DS_VISIBLE,
                                       kAttrControls};

// CS_GROUP on the first radio button opens the group and CS_GROUP on the edit field ends it, so
// the radio index runs over just these two: 0 for kIdApplyZoom, 1 for kIdNoZoom. Some ids, such as
// 1065, also occur in the attributes dialog; they belong to separate windows and do not meet.
constexpr DlgControl kScaleControls[] = {
    {Sc::kIdGroup, CtlKind::GroupBox, nullptr, 62122, {7, 7, 170, 42}, 0},
    {Sc::kIdApplyZoom, CtlKind::RadioButton, nullptr, 62123, {14, 19, 156, 10}, CS_GROUP | CS_TABSTOP},
    {Sc::kIdNoZoom, CtlKind::RadioButton, nullptr, 62124, {14, 33, 156, 10}, 0},
    {Sc::kIdLabel, CtlKind::Static, nullptr, 62125, {7, 59, 70, 8}, 0},
    {Sc::kIdFactor, CtlKind::Edit, "", 0, {80, 57, 60, 12}, CS_BORDER | CS_TABSTOP | CS_GROUP},
    {IDOK, CtlKind::PushButton, nullptr, 35013, {184, 7, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, 35014, {184, 25, 50, 14}, CS_TABSTOP},
    {Sc::kIdHelp, CtlKind::PushButton, nullptr, 35015, {184, 43, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kScaleTemplate = {
    Sc::kTemplateId, 242, 78, nullptr, 62121, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kScaleControls};

}  // namespace

// ---- Attributes

const DlgTemplate& CAttributesDlg::Template() { return kAttrTemplate; }

// Searches the box table by mode, for example 7 gives 1066. Mode 0 is excluded because it marks
// the boxes without a button.
int CAttributesDlg::ScalingButton(int mode) {
    for (const Box& b : kBoxTable)
        if (b.mode == mode && mode != 0) return b.button;
    return 0;
}

// The owner is held as a plain pointer and is not passed on to CDialog, whereas CScalingDlg also
// passes its owner to the base class.
CAttributesDlg::CAttributesDlg(CSectionDesignDlg* owner) : CDialog(kAttrTemplate), m_pOwner(owner) {}

// Null without an owner or when the owner has no settings, so callers test the result before using
// it. Do not keep the pointer between calls.
CDesignDrawAtt* CAttributesDlg::Att() const { return m_pOwner ? m_pOwner->GetDesignDrawAtt() : nullptr; }

// The values must be in m_Values before the base call, because nothing after it here brings them
// to the boxes. Without settings the array keeps what it held, which is all zeros at first.
bool CAttributesDlg::OnInitDialog() {
    if (const CDesignDrawAtt* att = Att()) {
        int* value = m_Values;
        for (const Box& b : kBoxTable) *value++ = (att->*b.get)();
    }
    return CDialog::OnInitDialog();
}

void CAttributesDlg::DoDataExchange(CDataExchange& dx) {
    // One call serves both directions: dx decides whether the box is set from the value or the
    // value read from the box.
    for (int i = 0; i < kBoxes; ++i) DDX_Check(dx, kBoxTable[i].id, m_Values[i]);
}

// Finds the clicked id in the table, so a new box needs no case of its own. A click on 1066
// matches no box id but matches the button of the kIdShearArea row and opens mode 7. Notifications
// other than clicks, and unknown ids, go to the base class.
bool CAttributesDlg::OnCommand(int id, unsigned code) {
    if (code == BN_CLICKED) {
        for (const Box& b : kBoxTable) {
            if (b.id == id) {
                ApplyAttributes();
                return true;
            }
            // Rows without a button hold 0 here; the mode test keeps a command with id 0 from
            // matching them.
            if (b.button == id && b.mode != 0) {
                OpenScaling(b.mode);
                return true;
            }
        }
        if (id == kIdHelp) {
            ShowHelp(kHelpContext);
            return true;
        }
    }
    return CDialog::OnCommand(id, code);
}

void CAttributesDlg::ApplyAttributes() {
    // Has to come first: until then m_Values still holds the states from before the click.
    UpdateData(true);
    if (CDesignDrawAtt* att = Att()) {
        const int* value = m_Values;
        // Writes every box, not just the clicked one, so a setting changed elsewhere while the
        // dialog is open is replaced by what its box shows.
        for (const Box& b : kBoxTable) (att->*b.set)(*value++);
    }
    if (m_pOwner) m_pOwner->Redraw();
}

void CAttributesDlg::OpenScaling(int mode) {
    // Without settings there is nothing to scale, and no dialog appears.
    if (!Att()) return;
    CScalingDlg dlg(this, mode);
    // The result is not needed: CScalingDlg::OnOK stores the values and redraws by itself, and
    // Cancel stores nothing.
    dlg.DoModal();
}

// Nothing is saved here, since each click has already written the boxes. The message is posted,
// not sent, so the owner handles it after this function has returned and does not destroy the
// window while its own handler is still running.
void CAttributesDlg::OnOK() {
    if (m_pOwner && m_pOwner->IsWindow()) m_pOwner->PostMessage(CSectionDesignDlg::WM_ATTRIBUTES_CLOSED, 1, 0);
    EndDialog(IDOK);
}

void CAttributesDlg::OnMove(int, int) {
    if (m_pOwner && m_pOwner->IsWindow()) {
        m_pOwner->SetDrawingValid();
        // Null stands for the whole client area, and false leaves the background unerased.
        m_pOwner->InvalidateRect(nullptr, false);
    }
}

void CAttributesDlg::OnKeyDown(unsigned vk, unsigned modifiers) {
    // Only plain F1 opens the help here; F1 with a modifier goes to the base class.
    if (vk == VK_F1 && modifiers == 0) {
        ShowHelp(kHelpContext);
        return;
    }
    CDialog::OnKeyDown(vk, modifiers);
}

// ---- Scaling

const DlgTemplate& CScalingDlg::Template() { return kScaleTemplate; }

// The mode is stored unchecked. GetModeValues and SetModeValues test it before they index the
// table.
CScalingDlg::CScalingDlg(CAttributesDlg* owner, int mode)
    : CDialog(kScaleTemplate, owner), m_Mode(mode), m_pOwner(owner) {}

// On false, zoom and factor are left untouched, so the caller's defaults stay in force.
bool CScalingDlg::GetModeValues(const CDesignDrawAtt& att, int mode, int& zoom, double& factor) {
    if (mode < 1 || mode > CAttributesDlg::kModes) return false;
    const Mode& m = kModes[mode - 1];
    zoom = (att.*m.getZoom)();
    factor = (att.*m.getFac)();
    return true;
}

// Stores the factor as given. The limits are checked in DoDataExchange, which OnOK runs through
// before it calls this.
bool CScalingDlg::SetModeValues(CDesignDrawAtt& att, int mode, int zoom, double factor) {
    if (mode < 1 || mode > CAttributesDlg::kModes) return false;
    const Mode& m = kModes[mode - 1];
    (att.*m.setZoom)(zoom);
    (att.*m.setFac)(factor);
    return true;
}

bool CScalingDlg::OnInitDialog() {
    CSectionDesignDlg* window = m_pOwner ? m_pOwner->GetOwnerWindow() : nullptr;
    // Used when there are no settings or the mode is out of range: the dialog then shows zooming
    // applied and the present m_Factor, 1.0 at first.
    int zoom = 1;
    if (window && window->GetDesignDrawAtt()) GetModeValues(*window->GetDesignDrawAtt(), m_Mode, zoom, m_Factor);
    // The flag is turned round into a button index: flag 1 selects button 0 and flag 0 selects
    // button 1. OnOK turns it back.
    m_ZoomChoice = zoom != 0 ? 0 : 1;
    return CDialog::OnInitDialog();
}

// The range check has to follow the transfer of the factor, because it tests the m_Factor just
// read.
void CScalingDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, kIdApplyZoom, m_ZoomChoice);
    DDX_Text(dx, kIdFactor, m_Factor);
    // At 0 or below the labels vanish or turn over.
    DDV_MinMaxDouble(dx, kIdFactor, m_Factor, kMinFactor, kMaxFactor);
}

void CScalingDlg::OnOK() {
    // When the text is no number or the factor is out of range, this returns before anything is
    // written.
    if (!UpdateData(true)) return;
    CSectionDesignDlg* window = m_pOwner ? m_pOwner->GetOwnerWindow() : nullptr;
    // Any flag other than 0 comes back as 1.
    if (window && window->GetDesignDrawAtt())
        SetModeValues(*window->GetDesignDrawAtt(), m_Mode, m_ZoomChoice == 0 ? 1 : 0, m_Factor);
    EndDialog(IDOK);
    // Comes after the values are stored, so that the new picture uses them, and after EndDialog.
    // The dialog object is still alive here, as it is a local of OpenScaling until DoModal
    // returns.
    if (window) window->Redraw();
}

}  // namespace vx
