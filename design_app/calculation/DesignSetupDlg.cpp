// The design setup dialog. Its protocol:
// 1. Opening (OnInitDialog): the working copy is a copy of the model's first setup, or a new
//    setup 1 with the class defaults when the model has none (then it counts as modified, so that
//    Apply makes it); it is shown (LoadSetup); the setup list is filled (FillSetupList); the
//    model's setups and changes are copied aside (BackupSetups, BackupChanges).
// 2. Edits set the modified flag; showing, applying or removing a setup clears it.
// 3. Apply, Remove and the two "Modify list..." buttons ask the model's owner check first
//    (ChangesAllowed); a refusal changes nothing. Apply (OnApply) writes the fields into the
//    working copy and hands the model a copy, after "Replace existing setup?" when the number is
//    taken; Remove (OnRemove) deletes the model's setup at once.
// 4. OK (OnOK) reads the fields first: a field that does not read keeps the dialog open with the
//    working copy and the backups untouched. Then Apply runs and the dialog closes; what was
//    applied or removed stays. Close (OnCloseButton) closes without applying and keeps it too.
// 5. Cancel (OnCancel) puts the backups back: the model holds exactly the setups and changes it
//    held at opening, in the same order.
#include "design_app/calculation/DesignSetupDlg.h"

#include "design_app/calculation/LoadcombSetupDlg.h"
#include "design_app/calculation/SectionSetupDlg.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "platform/ui/Menu.h"

namespace vx {

namespace {

using D = CDesignSetupDlg;

// The program's name, the caption of the boxes the dialog shows.
constexpr int kStrProgramName = 128;
// The combination codes of the radio pair: ordinary load combinations, sorted combination lines.
constexpr int kCombCodeOrdinary = 2, kCombCodeSorted = 4;

// The two combination radios must stay next to each other, with CS_GROUP on the first.
// DoDataExchange names only kIdOrdinary and expects the pair to come back as 0 (ordinary) or 1
// (sorted). The setup list is CS_SORTED, so its entries stand in text order, whatever order they
// are added in.
constexpr DlgControl kControls[] = {
    {IDC_STATIC, CtlKind::Static, "ID", 0, {9, 7, 20, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "Name", 0, {50, 7, 40, 8}, 0},
    {D::kIdSetupList, CtlKind::ComboBox, "", 0, {7, 17, 160, 14}, CS_SORTED | CS_TABSTOP},
    {D::kIdRemove, CtlKind::PushButton, "Remove", 0, {174, 17, 48, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::GroupBox, "Identification", 0, {7, 36, 215, 44}, 0},
    {IDC_STATIC, CtlKind::Static, "ID:", 0, {14, 50, 30, 8}, 0},
    {D::kIdNo, CtlKind::Edit, "", 0, {48, 48, 50, 12}, CS_BORDER | CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Name:", 0, {14, 64, 30, 8}, 0},
    {D::kIdName, CtlKind::Edit, "", 0, {48, 62, 166, 12}, CS_BORDER | CS_TABSTOP},
    {D::kIdForcesGroup, CtlKind::GroupBox, "Forces", 0, {7, 84, 215, 62}, 0},
    {D::kIdShear, CtlKind::CheckBox, "Include shear forces", 0, {14, 96, 200, 10}, CS_TABSTOP},
    {D::kIdTorsion, CtlKind::CheckBox, "Include torsion moment", 0, {14, 108, 200, 10}, CS_TABSTOP},
    {D::kIdSortMaxMin, CtlKind::CheckBox, "Sort max-min forces (not V and T)", 0, {14, 120, 200, 10}, CS_TABSTOP},
    {D::kIdSlender, CtlKind::CheckBox, "Include slenderness effects", 0, {14, 132, 200, 10}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::GroupBox, "Stepping of ordinary reinforcement amounts", 0, {7, 150, 215, 62}, 0},
    {D::kIdLockTypes, CtlKind::CheckBox, "Lock current longintudinal reinforcement", 0, {14, 162, 200, 10}, CS_TABSTOP},
    {D::kIdCrack, CtlKind::CheckBox, "Step to meet crack width requirements", 0, {14, 174, 200, 10}, CS_TABSTOP},
    {D::kIdStepCompr,
     CtlKind::CheckBox,
     "Step reinforcement with compressive strain",
     0,
     {14, 186, 200, 10},
     CS_TABSTOP},
    {D::kIdOrdFirstType,
     CtlKind::CheckBox,
     "Start on first amount in reinforcement step table",
     0,
     {14, 198, 204, 10},
     CS_TABSTOP},
    {D::kIdTendonsGroup, CtlKind::GroupBox, "Tendons, design options", 0, {7, 216, 215, 50}, 0},
    {D::kIdCalcTendons, CtlKind::CheckBox, "Include calculated tendons", 0, {14, 228, 200, 10}, CS_TABSTOP},
    {D::kIdGivenTendons, CtlKind::CheckBox, "Include given tendons", 0, {14, 240, 200, 10}, CS_TABSTOP},
    {D::kIdLongLosses, CtlKind::CheckBox, "Include long term losses", 0, {14, 252, 200, 10}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::GroupBox, "Stepping of shear reinforcement amounts", 0, {7, 270, 215, 50}, 0},
    {D::kIdLockShearTypes, CtlKind::CheckBox, "Lock current shear reinforcement", 0, {14, 282, 200, 10}, CS_TABSTOP},
    {D::kIdShearSpacing,
     CtlKind::CheckBox,
     "Step to meet maximum bar spacing requirements",
     0,
     {14, 294, 204, 10},
     CS_TABSTOP},
    {D::kIdShearFirstType,
     CtlKind::CheckBox,
     "Start on first amount in reinforcement step table",
     0,
     {14, 306, 204, 10},
     CS_TABSTOP},
    {D::kIdSectionsGroup, CtlKind::GroupBox, "Sections", 0, {230, 7, 240, 92}, 0},
    {D::kIdSections, CtlKind::ListBox, "", 0, {237, 19, 226, 56}, CS_EXTENDEDSEL | CS_BORDER | CS_TABSTOP},
    {D::kIdModifySections, CtlKind::PushButton, "Modify list...", 0, {403, 79, 60, 14}, CS_TABSTOP},
    {D::kIdCombinationsGroup, CtlKind::GroupBox, "Load combinations", 0, {230, 103, 240, 217}, 0},
    {D::kIdOrdinary, CtlKind::RadioButton, "Ordinary load combinations", 0, {237, 115, 150, 10}, CS_GROUP | CS_TABSTOP},
    {D::kIdSorted, CtlKind::RadioButton, "Sorted combination lines", 0, {237, 127, 150, 10}, 0},
    {IDC_STATIC, CtlKind::Static, "ULS", 0, {237, 142, 40, 8}, 0},
    {D::kIdULS, CtlKind::ListBox, "", 0, {237, 151, 226, 38}, CS_EXTENDEDSEL | CS_BORDER | CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "PLS", 0, {237, 192, 40, 8}, 0},
    {D::kIdPLS, CtlKind::ListBox, "", 0, {237, 201, 226, 38}, CS_EXTENDEDSEL | CS_BORDER | CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "SLS", 0, {237, 242, 40, 8}, 0},
    {D::kIdSLS, CtlKind::ListBox, "", 0, {237, 251, 226, 38}, CS_EXTENDEDSEL | CS_BORDER | CS_TABSTOP},
    {D::kIdModifyCombinations, CtlKind::PushButton, "Modify list...", 0, {403, 298, 60, 14}, CS_TABSTOP},
    {IDOK, CtlKind::PushButton, "OK", 0, {230, 328, 44, 14}, CS_DEFAULT | CS_TABSTOP},
    {D::kIdApply, CtlKind::PushButton, "Apply", 0, {279, 328, 44, 14}, CS_TABSTOP},
    {D::kIdClose, CtlKind::PushButton, "Close", 0, {328, 328, 44, 14}, CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {377, 328, 44, 14}, CS_TABSTOP},
    {D::kIdHelp, CtlKind::PushButton, "Help", 0, {426, 328, 44, 14}, CS_TABSTOP},
};

// The size follows from the controls: the Help button ends at 426 + 44 = 470 across and 328 + 14 =
// 342 down, and a margin of 7 on both sides gives 477 by 349. Moving the bottom row or widening
// the right column means changing these numbers too.
constexpr DlgTemplate kTemplate = {D::kTemplateId, 477, 349, "Design setup", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
                                   kControls};

// The check boxes whose click is only an edit.
constexpr int kPlainEdits[] = {D::kIdShear,      D::kIdTorsion,      D::kIdSlender,        D::kIdCrack,
                               D::kIdStepCompr,  D::kIdOrdFirstType, D::kIdCalcTendons,    D::kIdGivenTendons,
                               D::kIdLongLosses, D::kIdShearSpacing, D::kIdShearFirstType, D::kIdSortMaxMin};

}  // namespace

const DlgTemplate& CDesignSetupDlg::Template() { return kTemplate; }

CDesignSetupDlg::CDesignSetupDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

// Defined here and not in the header, because the header only forward-declares CId, and destroying
// the unique_ptr elements of the change backup needs the complete type.
CDesignSetupDlg::~CDesignSetupDlg() = default;

// 1815 and 1806 are exchanged twice: shown, they display CalcTendons and GivenTendons (the later
// exchange wins); read, ShearOrd and TorsionOrd receive their states as well.
void CDesignSetupDlg::DoDataExchange(CDataExchange& dx) {
    // Each limit check directly follows the exchange of its own field. When reading, a number
    // outside 1 to 999999 or a name longer than 30 characters makes UpdateData(true) fail, and
    // OnApply and OnOK stop on that before they touch the working copy.
    DDX_Text(dx, kIdNo, m_nNo);
    DDV_MinMaxInt(dx, kIdNo, m_nNo, kMinSetupNo, kMaxSetupNo);
    DDX_Text(dx, kIdName, m_strName);
    DDV_MaxChars(dx, kIdName, m_strName, kNameLength);
    DDX_Check(dx, kIdShear, m_bShear);
    DDX_Check(dx, kIdTorsion, m_bTorsion);
    DDX_Check(dx, kIdSortMaxMin, m_bSortMaxMin);
    DDX_Check(dx, kIdSlender, m_bSlender);
    DDX_Check(dx, kIdLockTypes, m_bLockTypes);
    DDX_Check(dx, kIdCrack, m_bCrack);
    DDX_Check(dx, kIdStepCompr, m_bStepCompr);
    DDX_Check(dx, kIdOrdFirstType, m_bOrdFirstType);
    DDX_Check(dx, kIdCalcTendons, m_bShearOrd);
    DDX_Check(dx, kIdCalcTendons, m_bCalcTendons);
    DDX_Check(dx, kIdGivenTendons, m_bTorsionOrd);
    DDX_Check(dx, kIdGivenTendons, m_bGivenTendons);
    DDX_Check(dx, kIdLongLosses, m_bLongLosses);
    DDX_Check(dx, kIdLockShearTypes, m_bLockShearTypes);
    DDX_Check(dx, kIdShearSpacing, m_bShearSpacing);
    DDX_Check(dx, kIdShearFirstType, m_bShearFirstType);
    // The value stays -1 while neither radio is chosen; OnApply then leaves the combination code
    // of the working copy alone.
    DDX_Radio(dx, kIdOrdinary, m_nCombKind);
}

// ---- Opening and showing

bool CDesignSetupDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const auto* setups = m_pStructure ? m_pStructure->GetDesignSetupList() : nullptr;
    // Without a model or a setup list there is nothing to edit, so the dialog ends at once as
    // cancelled. The steps below, BackupSetups among them, rely on this exit and use m_pStructure
    // without testing it again.
    if (!setups) {
        EndDialog(IDCANCEL);
        return true;
    }
    if (const CDesignSetup* first = setups->GetHead()) {
        m_pSetup = std::make_unique<CDesignSetup>(*first);
        LoadSetup();
    } else {
        // A model without setups: a new setup 1 to start from, not yet in the model.
        m_pSetup = std::make_unique<CDesignSetup>(kMinSetupNo, std::string());
        LoadSetup();
        // Must come after LoadSetup, which ends by clearing the flag. With the flag at 0, OnApply
        // would return early and the new setup could not reach the model without a further edit.
        m_bModified = 1;
    }
    FillSetupList();
    // The backups must be taken before the user can press Apply or Remove, since OnCancel restores
    // exactly what they hold.
    BackupSetups();
    BackupChanges();
    // A window system that reports the fields' new texts as edits must not mark the setup modified.
    const int modified = m_bModified;
    UpdateData(false);
    m_bModified = modified;
    return true;
}

// Moves the working copy into the exchange members and then onto the screen. The section and
// combination lists have no exchange member, so they are filled straight from m_pSetup. All edits
// not yet applied are overwritten, so callers must have dealt with them first.
void CDesignSetupDlg::LoadSetup() {
    if (!m_pSetup) return;
    const CDesignSetup& s = *m_pSetup;
    m_nNo = s.GetNo();
    m_strName = s.GetName();
    m_bSlender = s.GetSlender();
    m_bShear = s.GetShear();
    m_bTorsion = s.GetTorsion();
    m_bShearOrd = s.GetShearOrd();
    m_bTorsionOrd = s.GetTorsionOrd();
    m_bShearSpacing = s.GetShearSpacing();
    m_bCrack = s.GetCrack();
    m_bLockTypes = s.GetLockTypes();
    m_bLockShearTypes = s.GetLockShearTypes();
    m_bSortMaxMin = s.GetSortMaxMin();
    m_bStepCompr = s.GetStepCompr();
    m_bOrdFirstType = s.GetOrdFirstType();
    m_bShearFirstType = s.GetShearFirstType();
    m_bCalcTendons = s.GetCalcTendons();
    m_bGivenTendons = s.GetGivenTendons();
    m_bLongLosses = s.GetLongLosses();
    // Any other combination code leaves the radio pair and 1903 as they were.
    if (s.GetCombCode() == kCombCodeOrdinary) {
        m_nCombKind = 0;
        if (CWnd* c = GetDlgItem(kIdSortMaxMin)) c->EnableWindow(true);
    } else if (s.GetCombCode() == kCombCodeSorted) {
        m_nCombKind = 1;
        if (CWnd* c = GetDlgItem(kIdSortMaxMin)) c->EnableWindow(false);
    }
    // Works from the members set above and not from the check boxes, so it may run before
    // UpdateData(false) has shown the new states.
    EnableLocks();
    FillSectionList();
    FillCombinationLists();
    UpdateData(false);
    // Cleared last, because putting text into the number and name fields can itself be reported as
    // EN_CHANGE, which OnCommand counts as an edit.
    m_bModified = 0;
}

// A set lock greys the options for stepping that kind of reinforcement. Greying does not clear
// them: with m_bLockTypes 1 and m_bCrack 1, the crack width box is disabled but keeps its check,
// and the value is still stored by OnApply.
void CDesignSetupDlg::EnableLocks() {
    for (int id : {kIdStepCompr, kIdCrack, kIdOrdFirstType})
        if (CWnd* c = GetDlgItem(id)) c->EnableWindow(m_bLockTypes == 0);
    for (int id : {kIdShearFirstType, kIdShearSpacing})
        if (CWnd* c = GetDlgItem(id)) c->EnableWindow(m_bLockShearTypes == 0);
}

// Rebuilds the list from the model, not from the working copy, so a new setup that has not been
// applied does not appear. Number 9 is padded with five blanks and 12 with four; a blank sorts
// before a digit, which puts 9 ahead of 12.
void CDesignSetupDlg::FillSetupList() {
    auto* list = GetControl<CComboBox>(kIdSetupList);
    if (!list || !m_pStructure) return;
    list->ResetContent();
    for (const CDesignSetup* s : *m_pStructure->GetDesignSetupList()) {
        const int at = list->AddString(Format(kSetupLineFormat, s->GetNo(), s->GetName().c_str()));
        // The position comes from AddString because a sorted list may insert anywhere. The number
        // is kept as item data so that selection, removal and lookup need not parse the text.
        list->SetItemData(at, s->GetNo());
    }
    // Falls back to the first entry when the number of the working copy is not in the list; an
    // empty list gets -1, no selection.
    int chosen = 0;
    for (int i = 0; i < list->GetCount(); ++i)
        if (m_pSetup && list->GetItemData(i) == m_pSetup->GetNo()) {
            chosen = i;
            break;
        }
    list->SetCurSel(list->GetCount() > 0 ? chosen : -1);
}

void CDesignSetupDlg::FillSectionList() {
    auto* list = GetControl<CListBox>(kIdSections);
    if (!list) return;
    list->ResetContent();
    if (!m_pSetup) return;
    // Rows for which SectionRowLine gives an empty text are left out, so a line's position in the
    // list need not equal the row's index in the setup's array.
    for (const CDesignSetup::SectionRow& r : *m_pSetup->GetSectionArrayPtr())
        if (const std::string line = SectionRowLine(m_pSetup->GetType(), r); !line.empty()) list->AddString(line);
}

void CDesignSetupDlg::FillCombinationLists() {
    // Pairs each list box with the getter of its rows, so that one loop serves all three limit
    // states. A further list needs only another pair here.
    const std::pair<int, const std::vector<CDesignSetup::CombRow>* (CDesignSetup::*)() const> lists[] = {
        {kIdULS, &CDesignSetup::GetULSArrayPtr},
        {kIdPLS, &CDesignSetup::GetPLSArrayPtr},
        {kIdSLS, &CDesignSetup::GetSLSArrayPtr}};
    for (const auto& [id, rows] : lists) {
        auto* list = GetControl<CListBox>(id);
        if (!list) continue;
        list->ResetContent();
        // The list has already been emptied, so without a working copy it stays blank instead of
        // keeping old lines.
        if (m_pSetup)
            for (const CDesignSetup::CombRow& r : *((*m_pSetup).*rows)()) list->AddString(CombRowLine(r));
    }
}

// ---- Commands

bool CDesignSetupDlg::OnCommand(int id, unsigned code) {
    // The combo box and the two edit fields report codes of their own and are dealt with first.
    // After the BN_CLICKED test below, only button, check box and radio clicks are left.
    if (id == kIdSetupList && code == CBN_SELCHANGE) {
        OnSelChangeSetup();
        return true;
    }
    if ((id == kIdNo || id == kIdName) && code == EN_CHANGE) {
        m_bModified = 1;
        return true;
    }
    if (code != BN_CLICKED) return CDialog::OnCommand(id, code);
    for (int edit : kPlainEdits)
        if (id == edit) {
            m_bModified = 1;
            return true;
        }
    switch (id) {
    case kIdLockTypes:
    case kIdLockShearTypes:
        // The click has changed only the box on the screen; the members must be read before
        // EnableLocks, which looks at them.
        UpdateData(true);
        EnableLocks();
        m_bModified = 1;
        return true;
    case kIdOrdinary:
    case kIdSorted:
        // The radio choice is not read into m_nCombKind here; that waits for the next
        // UpdateData(true), in OnApply. Only the max-min box follows at once, enabled for ordinary
        // combinations just as in LoadSetup.
        m_bModified = 1;
        if (CWnd* c = GetDlgItem(kIdSortMaxMin)) c->EnableWindow(id == kIdOrdinary);
        return true;
    case kIdRemove: OnRemove(); return true;
    case kIdModifySections: OnModifySections(); return true;
    case kIdModifyCombinations: OnModifyCombinations(); return true;
    case kIdApply: OnApply(); return true;
    case kIdClose: OnCloseButton(); return true;
    case kIdHelp: ShowHelp(kHelpContext); return true;
    default: return CDialog::OnCommand(id, code);
    }
}

void CDesignSetupDlg::OnKeyDown(unsigned vk, unsigned modifiers) {
    if (vk == VK_F1 && modifiers == 0) {
        ShowHelp(kHelpContext);
        return;
    }
    CDialog::OnKeyDown(vk, modifiers);
}

// A missing model counts as a refusal. The call requires the variables program and refreshed, but
// what it leaves in them is not used; only a nonzero result permits the change.
bool CDesignSetupDlg::ChangesAllowed() const {
    if (!m_pStructure) return false;
    int program = 1, refreshed = 0;
    return m_pStructure->CanChangesBePerformed(0, 4, program, refreshed) != 0;
}

// Records one change as the model's number at level 1, the setup's number at level 2 and the
// action, and hands the entry over to the model. Callers must have checked m_pStructure. They call
// it after the setup list has been changed, and OnCancel takes these entries back together with
// the setups.
void CDesignSetupDlg::ReportChange(int setupNo, int action) {
    auto id = std::make_unique<CId>();
    id->SetNo(1, m_pStructure->GetNo());
    id->SetNo(2, setupNo);
    id->SetCode(CID_DESIGN_SETUP);
    id->SetAction(action);
    m_pStructure->AddChange(1, std::move(id));
}

// The setup the user picked is the one shown, also when the edits of the one before are applied
// first (Apply selects the applied setup in the list).
void CDesignSetupDlg::OnSelChangeSetup() {
    auto* list = GetControl<CComboBox>(kIdSetupList);
    if (!list || !m_pStructure) return;
    // The picked number is saved before anything else, because OnApply refills the list and moves
    // the selection to the applied setup. With no selection it is 0, which is below the lowest
    // setup number.
    const int at = list->GetCurSel();
    const int no = at >= 0 ? static_cast<int>(list->GetItemData(at)) : 0;
    if (m_bModified && MessageBox(LoadResourceString(kStrAskApply), LoadResourceString(kStrProgramName),
                                  MB_YESNO | MB_ICONQUESTION) == IDYES)
        OnApply();
    // Looked up only after a possible apply, so that it is the setup the model holds now. If the
    // user renumbers setup 2 to 3, picks 3 and confirms both questions, the setup shown is the one
    // just written. Answering No to the first question discards the edits when the working copy is
    // replaced below.
    const CDesignSetup* chosen = at >= 0 ? m_pStructure->GetDesignSetupPtr(no) : nullptr;
    if (!chosen) return;
    m_pSetup = std::make_unique<CDesignSetup>(*chosen);
    LoadSetup();
    for (int i = 0; i < list->GetCount(); ++i)
        if (list->GetItemData(i) == no) list->SetCurSel(i);
}

// Reads the fields, tests whether anything changed and asks the owner check, in that order, so an
// unmodified setup raises no question. False means the model was not written to, which includes
// the case of nothing to apply.
bool CDesignSetupDlg::OnApply() {
    if (!UpdateData(true)) return false;
    if (!m_pStructure || !m_pSetup || !m_bModified) return false;
    if (!ChangesAllowed()) return false;
    CDesignSetup& s = *m_pSetup;
    // The working copy takes the new values before the replace question. If the user then says No,
    // the model is unchanged, the edits remain in the copy and the modified flag stays set, so
    // Apply can be tried again.
    s.SetNo(m_nNo);
    s.SetName(m_strName);
    s.SetSlender(m_bSlender);
    s.SetShear(m_bShear);
    s.SetTorsion(m_bTorsion);
    s.SetShearOrd(m_bShearOrd);
    s.SetTorsionOrd(m_bTorsionOrd);
    s.SetShearSpacing(m_bShearSpacing);
    s.SetCrack(m_bCrack);
    s.SetLockTypes(m_bLockTypes);
    s.SetLockShearTypes(m_bLockShearTypes);
    s.SetSortMaxMin(m_bSortMaxMin);
    s.SetStepCompr(m_bStepCompr);
    s.SetOrdFirstType(m_bOrdFirstType);
    s.SetShearFirstType(m_bShearFirstType);
    s.SetCalcTendons(m_bCalcTendons);
    s.SetGivenTendons(m_bGivenTendons);
    s.SetLongLosses(m_bLongLosses);
    if (m_nCombKind == 0)
        s.SetCombCode(kCombCodeOrdinary);
    else if (m_nCombKind == 1)
        s.SetCombCode(kCombCodeSorted);
    // The model receives its own object, and m_pSetup stays with the dialog for further edits.
    auto copy = std::make_unique<CDesignSetup>(s);
    // The question also comes when a setup is applied again under its own number. Changing number
    // 2 to a free number 5 asks nothing and adds setup 5; setup 2 is not deleted here.
    if (m_pStructure->GetDesignSetupPtr(copy->GetNo()) &&
        MessageBox(LoadResourceString(kStrAskReplace), LoadResourceString(kStrProgramName),
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    // Taken before the move below, after which copy is null.
    const int no = copy->GetNo();
    m_pStructure->AddDesignSetup(std::move(copy), 1);
    FillSetupList();
    ReportChange(no, BASE_WRITE);
    UpdateData(false);
    m_bModified = 0;
    return true;
}

void CDesignSetupDlg::OnRemove() {
    auto* list = GetControl<CComboBox>(kIdSetupList);
    // The owner check stands last so that it runs only when the other conditions hold and there is
    // something to work on.
    if (!m_pStructure || !m_pSetup || !list || !ChangesAllowed()) return;
    const int at = list->GetCurSel();
    if (at < 0) return;
    const int no = m_pSetup->GetNo();
    m_pStructure->DeleteDesignSetup(no);
    list->DeleteString(at);
    ReportChange(no, BASE_DELETE);
    const int count = list->GetCount();
    if (count > 0) {
        // The entry that moved up into the freed place is shown next, or the new last one when the
        // last was removed. Of three entries, removing position 0 selects 0, and removing position
        // 2 leaves two entries and selects 1.
        const int next = at < count ? at : count - 1;
        list->SetCurSel(next);
        if (const CDesignSetup* shown = m_pStructure->GetDesignSetupPtr(static_cast<int>(list->GetItemData(next)))) {
            m_pSetup = std::make_unique<CDesignSetup>(*shown);
            LoadSetup();
        }
    } else {
        list->SetCurSel(-1);  // the removed setup's values stay on display
    }
    // LoadSetup has done this already when another setup is shown; it matters when the list has
    // become empty. The values left on display then count as unmodified, and OnApply writes
    // nothing until the user edits them.
    m_bModified = 0;
}

// The section dialog works on the working copy through a borrowed pointer, so m_pSetup must not be
// replaced while it runs. The model sees the new sections only on Apply, hence the modified flag
// after OK.
void CDesignSetupDlg::OnModifySections() {
    if (!m_pSetup || !ChangesAllowed()) return;
    CSectionSetupDlg dlg;
    dlg.m_pSetup = m_pSetup.get();
    if (dlg.DoModal() != IDOK) return;
    FillSectionList();
    m_bModified = 1;
}

// Follows the same course as OnModifySections for the three combination lists, which are refilled
// together.
void CDesignSetupDlg::OnModifyCombinations() {
    if (!m_pSetup || !ChangesAllowed()) return;
    CLoadcombSetupDlg dlg;
    dlg.m_pSetup = m_pSetup.get();
    if (dlg.DoModal() != IDOK) return;
    FillCombinationLists();
    m_bModified = 1;
}

// ---- Closing

void CDesignSetupDlg::BackupSetups() {
    // Copies the objects themselves, since Apply and Remove can replace or delete the ones in the
    // model. List order is kept, and OnCancel relies on it.
    m_pSetupBackup.clear();
    for (const CDesignSetup* s : *m_pStructure->GetDesignSetupList())
        m_pSetupBackup.push_back(std::make_unique<CDesignSetup>(*s));
}

void CDesignSetupDlg::BackupChanges() {
    m_pChangesBackup.clear();
    // The model may have no change list; the backup is then simply empty.
    if (const auto* changes = m_pStructure->GetChangesList())
        for (const CId* id : *changes) m_pChangesBackup.push_back(std::make_unique<CId>(*id));
}

// Frees the working copy as well as the backups, so it belongs at the very end of each way of
// closing, after OnCancel has moved the backups out.
void CDesignSetupDlg::DropBackups() {
    m_pSetup.reset();
    m_pSetupBackup.clear();
    m_pChangesBackup.clear();
}

void CDesignSetupDlg::OnOK() {
    if (!UpdateData(true)) return;
    // The result is not looked at: an unmodified setup also gives false, and OK closes the dialog
    // in either case.
    OnApply();
    DropBackups();
    EndDialog(IDOK);
}

void CDesignSetupDlg::OnCloseButton() {
    DropBackups();
    // Gives the same result as Cancel, so the opener cannot tell from the return value whether
    // applied setups were kept or taken back.
    EndDialog(IDCANCEL);
}

// Works on the model's lists directly instead of through AddDesignSetup, so that restoring records
// no new change. The list objects stay, but their entries are afterwards the backup copies, even
// when nothing was applied. Pointers to individual setups or changes obtained before must not be
// used after this.
void CDesignSetupDlg::OnCancel() {
    if (m_pStructure) {
        if (auto* setups = m_pStructure->GetDesignSetupList()) {
            while (!setups->IsEmpty()) setups->RemoveTail();
            // Moves ownership into the model and leaves null pointers in the backup vector, which
            // DropBackups then clears.
            for (auto& s : m_pSetupBackup) setups->AddTail(std::move(s));
        }
        if (auto* changes = m_pStructure->GetChangesList()) {
            while (!changes->IsEmpty()) changes->RemoveTail();
            for (auto& id : m_pChangesBackup) changes->AddTail(std::move(id));
        }
    }
    DropBackups();
    EndDialog(IDCANCEL);
}

// Returns after the dialog has closed. IDOK comes only from OK; IDCANCEL can also mean Close with
// applied setups kept, or a dialog that ended at opening for want of a model.
int OpenDesignSetupDlg(CStructure* structure) {
    CDesignSetupDlg dlg;
    dlg.m_pStructure = structure;
    return dlg.DoModal();
}

}  // namespace vx
