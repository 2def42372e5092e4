// The project dialogs' protocol (each follows the OK/Cancel protocol of platform/ui/Dialog.cpp):
// 1. OnInitDialog fills the fields (the start and project dialogs their fixed proposals, the
//    backup dialog the model's values) and writes them to the controls.
// 2. A start button, OK of the project and of the backup dialog read and check every field first;
//    a refused field keeps the dialog open and the model untouched (CStartDlg::Choose,
//    CProjectDlg::OnOK, CAutoBackupDlg::OnOK).
// 3. Only then the model takes the values and the dialog ends with IDOK. Cancel stores nothing,
//    and the start dialog's choice stays 0.
#include "design_app/small_dialogs/ProjectDialogs.h"

#include <climits>

#include "model/Structure.h"
#include "platform/StringTable.h"

namespace vx::design {

namespace {

using S = CStartDlg;
constexpr DlgControl kStartControls[] = {
    {1010, CtlKind::Static, "Project number:", 0, {7, 9, 60, 8}, 0},
    {S::kIdNumber, CtlKind::Edit, "", 0, {70, 7, 40, 12}, CS_TABSTOP | CS_RIGHT},
    {IDC_STATIC, CtlKind::Static, "Project title:", 0, {7, 27, 60, 8}, 0},
    {S::kIdTitle, CtlKind::Edit, "", 0, {70, 25, 150, 12}, CS_TABSTOP},
    // The picture buttons name their bitmaps, so that a window system makes them as image buttons.
    {S::kIdScratch, CtlKind::PushButton, nullptr, S::kScratchPicture, {7, 45, 68, 60}, CS_TABSTOP | CS_BITMAP},
    {S::kIdMiddle, CtlKind::PushButton, "", 0, {80, 45, 68, 60}, CS_TABSTOP},
    {S::kIdWizard, CtlKind::PushButton, nullptr, S::kWizardPicture, {153, 45, 68, 60}, CS_TABSTOP | CS_BITMAP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {171, 112, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kStart = {
    S::kTemplateId, 228, 133, "Start new project", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kStartControls};

constexpr DlgControl kProjectControls[] = {
    {1008, CtlKind::Static, nullptr, 62912, {7, 9, 55, 8}, 0},
    {CProjectDlg::kIdNumber, CtlKind::Edit, "", 0, {66, 7, 50, 12}, CS_TABSTOP},
    {1009, CtlKind::Static, nullptr, 62913, {7, 27, 55, 8}, 0},
    {CProjectDlg::kIdName, CtlKind::Edit, "", 0, {66, 25, 130, 12}, CS_TABSTOP},
    {IDOK, CtlKind::PushButton, nullptr, 35023, {146, 45, 50, 14}, CS_DEFAULT | CS_TABSTOP},
};
constexpr DlgTemplate kProject = {
    CProjectDlg::kTemplateId, 203, 66, nullptr, 62911, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kProjectControls};

using B = CAutoBackupDlg;
constexpr DlgControl kBackupControls[] = {
    {B::kIdEnable, CtlKind::CheckBox, "Enable automatic backup of database", 0, {7, 7, 160, 10}, CS_TABSTOP},
    {B::kIdIntervalLabel, CtlKind::Static, "Backup interval:", 0, {7, 27, 60, 8}, 0},
    {B::kIdInterval, CtlKind::Edit, "", 0, {70, 25, 40, 12}, CS_TABSTOP},
    {B::kIdMinutes, CtlKind::Static, "minutes", 0, {114, 27, 40, 8}, 0},
    {IDOK, CtlKind::PushButton, "OK", 0, {7, 46, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {64, 46, 50, 14}, CS_TABSTOP},
    {B::kIdHelp, CtlKind::PushButton, "help", 0, {121, 46, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kBackup = {
    B::kTemplateId, 178, 67, "Options for automatic backup of database", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
    kBackupControls};

constexpr int kStrProjectName = 62914;
constexpr int kProposedNumber = 1;
constexpr int kMaxBackupMinutes = 100000;
// The interval is kept in milliseconds in an int: more minutes than this would not fit.
constexpr int kMaxStoredMinutes = INT_MAX / CAutoBackupDlg::kMsPerMinute;

}  // namespace

// ==== Start

const DlgTemplate& CStartDlg::Template() { return kStart; }

CStartDlg::CStartDlg(CWnd* parent) : CDialog(kStart, parent) {}

bool CStartDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Button 1013 keeps no picture.
    if (auto* b = GetControl<CButton>(kIdScratch)) b->SetBitmap(kScratchPicture);
    if (auto* b = GetControl<CButton>(kIdWizard)) b->SetBitmap(kWizardPicture);
    m_choice = 0;
    return true;
}

void CStartDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdTitle, m_Title);
    DDV_MaxChars(dx, kIdTitle, m_Title, kMaxTitle);
    DDX_Text(dx, kIdNumber, m_ProjectNo);
}

bool CStartDlg::OnCommand(int id, unsigned code) {
    if (code == BN_CLICKED && (id == kIdScratch || id == kIdMiddle || id == kIdWizard)) {
        Choose(id - kIdScratch + 1);
        return true;
    }
    return CDialog::OnCommand(id, code);
}

void CStartDlg::Choose(int choice) {
    if (!UpdateData(true)) return;
    // Without a model there is nothing to start: the dialog ends as cancelled.
    if (!m_structure) {
        EndDialog(IDCANCEL);
        return;
    }
    m_structure->SetProjectNo(m_ProjectNo);
    m_structure->SetName(m_Title);
    m_choice = choice;
    EndDialog(IDOK);
}

// ==== Project

const DlgTemplate& CProjectDlg::Template() { return kProject; }

CProjectDlg::CProjectDlg(CWnd* parent) : CDialog(kProject, parent) {}

bool CProjectDlg::OnInitDialog() {
    // Whatever the model holds, the dialog proposes the first project.
    m_ProjectNo = kProposedNumber;
    m_Name = LoadResourceString(kStrProjectName);
    return CDialog::OnInitDialog();
}

void CProjectDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdName, m_Name);
    DDV_MaxChars(dx, kIdName, m_Name, kMaxName);
    DDX_Text(dx, kIdNumber, m_ProjectNo);
}

void CProjectDlg::OnOK() {
    if (!UpdateData(true)) return;
    if (m_structure) {
        m_structure->SetProjectNo(m_ProjectNo);
        m_structure->SetName(m_Name);
    }
    EndDialog(IDOK);
}

// ==== Automatic backup

const DlgTemplate& CAutoBackupDlg::Template() { return kBackup; }

CAutoBackupDlg::CAutoBackupDlg(CWnd* parent) : CDialog(kBackup, parent) {}

bool CAutoBackupDlg::OnInitDialog() {
    if (!m_structure) {
        EndDialog(IDCANCEL);
        return true;
    }
    m_Enable = m_structure->GetAutoBackup();
    m_Minutes = m_structure->GetAutoBackupInt() / kMsPerMinute;
    CDialog::OnInitDialog();
    EnableInterval();
    return true;
}

void CAutoBackupDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Check(dx, kIdEnable, m_Enable);
    DDX_Text(dx, kIdInterval, m_Minutes);
    DDV_MinMaxInt(dx, kIdInterval, m_Minutes, 1, kMaxBackupMinutes);
    // An interval whose milliseconds would not fit is refused, not wrapped round.
    DDV_MinMaxInt(dx, kIdInterval, m_Minutes, 1, kMaxStoredMinutes);
}

void CAutoBackupDlg::EnableInterval() {
    const bool on = IsDlgButtonChecked(kIdEnable) != 0;
    for (int id : {kIdInterval, kIdIntervalLabel, kIdMinutes})
        if (CWnd* c = GetDlgItem(id)) c->EnableWindow(on);
}

bool CAutoBackupDlg::OnCommand(int id, unsigned code) {
    if (id == kIdEnable && code == BN_CLICKED) {
        UpdateData(true);
        EnableInterval();
        return true;
    }
    if (id == kIdHelp && code == BN_CLICKED) {
        ShowHelp(kHelpContext);
        return true;
    }
    return CDialog::OnCommand(id, code);
}

void CAutoBackupDlg::OnOK() {
    // The model changes only after every field has been read and checked.
    if (!UpdateData(true)) return;
    if (m_structure) {
        m_structure->SetAutoBackup(m_Enable);
        m_structure->SetAutoBackupInt(m_Minutes * kMsPerMinute);
    }
    EndDialog(IDOK);
}

}  // namespace vx::design
