// The load-combination selection of a design setup. Its protocol:
// 1. Opening (OnInitDialog): the backup is a copy of the setup; the three lists are filled
//    (FillList) and the first ULS line is shown (ShowSelectedRow).
// 2. Selecting a line in one list clears the selections of the other two (OnSelChange), so that
//    at most one list has a selected line.
// 3. Add (OnAdd) reads and checks the fields (0 to 32600) and inserts the row after the selected
//    line of the chosen limit state; Remove (RemoveSelected) deletes the selected row; Modify
//    (OnModify) is Remove, then Add; Clear all (OnClearAll) deletes every row.
// 4. OK (OnOK): the fields are read first; a field that fails keeps the dialog open with the setup
//    and the backup untouched. Cancel (OnCancel) assigns the backup to the setup.
#include "design_app/calculation/LoadcombSetupDlg.h"

#include "design_app/calculation/SectionSetupDlg.h"

namespace vx {

namespace {

using L = CLoadcombSetupDlg;

constexpr DlgControl kControls[] = {
    {L::kIdActualGroup, CtlKind::GroupBox, "Actual loadcombinations", 0, {7, 7, 256, 92}, 0},
    {L::kIdLimitStateGroup, CtlKind::GroupBox, "Limit state", 0, {14, 18, 50, 56}, 0},
    {L::kIdULS, CtlKind::RadioButton, "ULS", 0, {20, 30, 38, 10}, CS_GROUP | CS_TABSTOP},
    {L::kIdPLS, CtlKind::RadioButton, "PLS", 0, {20, 44, 38, 10}, 0},
    {L::kIdSLS, CtlKind::RadioButton, "SLS", 0, {20, 58, 38, 10}, 0},
    {IDC_STATIC, CtlKind::GroupBox, "Combinations", 0, {70, 18, 186, 56}, 0},
    {L::kIdFromLabel, CtlKind::Static, "From", 0, {124, 30, 36, 8}, 0},
    {L::kIdToLabel, CtlKind::Static, "To", 0, {168, 30, 36, 8}, 0},
    {L::kIdLoadcombLabel, CtlKind::Static, "Loadcomb.:", 0, {76, 42, 44, 8}, 0},
    {L::kIdFirst, CtlKind::Edit, "", 0, {124, 40, 40, 12}, CS_BORDER | CS_TABSTOP},
    {L::kIdLast, CtlKind::Edit, "", 0, {168, 40, 40, 12}, CS_BORDER | CS_TABSTOP},
    {L::kIdAll, CtlKind::CheckBox, "All", 0, {214, 41, 36, 10}, CS_TABSTOP},
    {L::kIdAdd, CtlKind::PushButton, "Add", 0, {70, 79, 50, 14}, CS_TABSTOP},
    {L::kIdModify, CtlKind::PushButton, "Modify", 0, {126, 79, 50, 14}, CS_TABSTOP},
    {L::kIdRemove, CtlKind::PushButton, "Remove", 0, {182, 79, 50, 14}, CS_TABSTOP},
    {L::kIdIncludedGroup, CtlKind::GroupBox, "Included loadcombinations", 0, {7, 103, 256, 118}, 0},
    {IDC_STATIC, CtlKind::Static, "ULS", 0, {14, 114, 40, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "PLS", 0, {96, 114, 40, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "SLS", 0, {178, 114, 40, 8}, 0},
    {L::kIdULSList, CtlKind::ListBox, "", 0, {14, 124, 78, 72}, CS_BORDER | CS_TABSTOP},
    {L::kIdPLSList, CtlKind::ListBox, "", 0, {96, 124, 78, 72}, CS_BORDER | CS_TABSTOP},
    {L::kIdSLSList, CtlKind::ListBox, "", 0, {178, 124, 78, 72}, CS_BORDER | CS_TABSTOP},
    {L::kIdClearAll, CtlKind::PushButton, "Clear all", 0, {14, 201, 50, 14}, CS_TABSTOP},
    {IDOK, CtlKind::PushButton, "OK", 0, {271, 7, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {271, 25, 50, 14}, CS_TABSTOP},
};

constexpr DlgTemplate kTemplate = {L::kTemplateId, 328, 228, "Dialog", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
                                   kControls};

// One limit state: its list and the setup's rows with their operations. Keep in the order ULS, PLS,
// SLS (the radio values and the order in which the lists are searched for a selection).
struct LimitState {
    int listId;
    const std::vector<CDesignSetup::CombRow>* (CDesignSetup::*rows)() const;
    void (CDesignSetup::*insert)(int, int, int);
    void (CDesignSetup::*erase)(int);
};
constexpr LimitState kStates[3] = {
    {L::kIdULSList, &CDesignSetup::GetULSArrayPtr, &CDesignSetup::InsertULS, &CDesignSetup::DeleteULS},
    {L::kIdPLSList, &CDesignSetup::GetPLSArrayPtr, &CDesignSetup::InsertPLS, &CDesignSetup::DeletePLS},
    {L::kIdSLSList, &CDesignSetup::GetSLSArrayPtr, &CDesignSetup::InsertSLS, &CDesignSetup::DeleteSLS},
};

}  // namespace

const DlgTemplate& CLoadcombSetupDlg::Template() { return kTemplate; }

CLoadcombSetupDlg::CLoadcombSetupDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

CLoadcombSetupDlg::~CLoadcombSetupDlg() = default;

void CLoadcombSetupDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, kIdULS, m_nLimitState);
    DDX_Check(dx, kIdAll, m_bAll);
    DDX_Text(dx, kIdFirst, m_nFirst);
    DDV_MinMaxInt(dx, kIdFirst, m_nFirst, kMinComb, kMaxComb);
    DDX_Text(dx, kIdLast, m_nLast);
    DDV_MinMaxInt(dx, kIdLast, m_nLast, kMinComb, kMaxComb);
}

bool CLoadcombSetupDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_pSetup) {
        EndDialog(IDCANCEL);
        return true;
    }
    m_pSetupBackup = std::make_unique<CDesignSetup>(*m_pSetup);
    for (int state = 0; state < 3; ++state) FillList(state);
    if (auto* uls = GetControl<CListBox>(kIdULSList); uls && uls->GetCount() > 0) {
        uls->SetCurSel(0);
        ShowSelectedRow();
    }
    UpdateData(false);
    return true;
}

bool CLoadcombSetupDlg::OnCommand(int id, unsigned code) {
    for (int state = 0; state < 3; ++state)
        if (id == kStates[state].listId && code == LBN_SELCHANGE) {
            OnSelChange(state);
            return true;
        }
    if (code == BN_CLICKED) {
        switch (id) {
        case kIdAdd: OnAdd(); return true;
        case kIdModify: OnModify(); return true;
        case kIdRemove: RemoveSelected(); return true;
        case kIdClearAll: OnClearAll(); return true;
        case kIdAll: OnAll(); return true;
        default: break;
        }
    }
    return CDialog::OnCommand(id, code);
}

void CLoadcombSetupDlg::FillList(int state) {
    auto* list = GetControl<CListBox>(kStates[state].listId);
    if (!list || !m_pSetup) return;
    list->ResetContent();
    for (const CDesignSetup::CombRow& r : *(m_pSetup->*kStates[state].rows)()) list->AddString(CombRowLine(r));
    list->SetCurSel(-1);
}

int CLoadcombSetupDlg::SelectedState(int* line) const {
    for (int state = 0; state < 3; ++state)
        if (const auto* list = GetControl<CListBox>(kStates[state].listId); list && list->GetCurSel() >= 0) {
            *line = list->GetCurSel();
            return state;
        }
    *line = -1;
    return -1;
}

void CLoadcombSetupDlg::ShowSelectedRow() {
    int line = -1;
    const int state = SelectedState(&line);
    if (state < 0 || !m_pSetup) return;
    const auto& rows = *(m_pSetup->*kStates[state].rows)();
    if (line >= static_cast<int>(rows.size())) return;
    const CDesignSetup::CombRow& r = rows[line];
    m_nLimitState = state;
    const bool all = r[0] == -1;
    m_bAll = all ? 1 : 0;
    if (!all) {
        m_nFirst = r[0];
        m_nLast = r[1];
    }
    for (int id : {kIdFirst, kIdLast})
        if (CWnd* c = GetDlgItem(id)) c->EnableWindow(!all);
    UpdateData(false);
}

void CLoadcombSetupDlg::OnSelChange(int state) {
    for (int other = 0; other < 3; ++other)
        if (other != state)
            if (auto* list = GetControl<CListBox>(kStates[other].listId)) list->SetCurSel(-1);
    ShowSelectedRow();
}

void CLoadcombSetupDlg::OnAll() {
    UpdateData(true);
    for (int id : {kIdFirst, kIdLast})
        if (CWnd* c = GetDlgItem(id)) c->EnableWindow(m_bAll == 0);
}

void CLoadcombSetupDlg::OnAdd() {
    if (!m_pSetup || !UpdateData(true)) return;
    // No radio checked cannot happen once the dialog has shown its values; ULS then.
    const int state = (m_nLimitState >= 0 && m_nLimitState < 3) ? m_nLimitState : 0;
    const auto* list = GetControl<CListBox>(kStates[state].listId);
    const int at = list ? list->GetCurSel() : -1;
    if (m_bAll)
        (m_pSetup->*kStates[state].insert)(at, -1, 0);
    else
        (m_pSetup->*kStates[state].insert)(at, m_nFirst, m_nLast);
    FillList(state);
}

bool CLoadcombSetupDlg::RemoveSelected() {
    int line = -1;
    const int state = SelectedState(&line);
    if (state < 0 || !m_pSetup) return false;
    (m_pSetup->*kStates[state].erase)(line);
    FillList(state);
    return true;
}

// Remove refills the list it took the row from, which clears its selection: a row changed within
// its own limit state therefore moves to the end of its list.
void CLoadcombSetupDlg::OnModify() {
    if (!m_pSetup || !UpdateData(true)) return;
    RemoveSelected();
    OnAdd();
}

void CLoadcombSetupDlg::OnClearAll() {
    if (!m_pSetup) return;
    for (int state = 0; state < 3; ++state) {
        for (int i = static_cast<int>((m_pSetup->*kStates[state].rows)()->size()) - 1; i >= 0; --i)
            (m_pSetup->*kStates[state].erase)(i);
        FillList(state);
    }
}

void CLoadcombSetupDlg::OnOK() {
    if (!UpdateData(true)) return;
    m_pSetupBackup.reset();
    EndDialog(IDOK);
}

void CLoadcombSetupDlg::OnCancel() {
    if (m_pSetup && m_pSetupBackup) *m_pSetup = *m_pSetupBackup;
    m_pSetupBackup.reset();
    EndDialog(IDCANCEL);
}

}  // namespace vx
