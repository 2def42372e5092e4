// The section selection of a design setup. Its protocol:
// 1. Opening (OnInitDialog): the kind is the setup's type, the backup a copy of the setup; the
//    rows are listed (FillRowList) and the first is shown (ShowSelectedRow); without rows the
//    fields take the layout of the kind (OnByRefLine for 1, else OnByElement).
// 2. Add, Modify (AddOrModify): the fields are read; a row of the other kind while the kind is set
//    is refused with string 41170; otherwise the kind becomes the radio's and the row goes into
//    the setup. Delete and Delete all (OnDelete, OnDeleteAll) free the kind when no row is left.
// 3. OK (OnOK): the fields are read first; a field that does not read keeps the dialog open with
//    the setup, kind and backup untouched. Then the setup's type becomes the kind.
// 4. Cancel (OnCancel): the backup is assigned to the setup (rows, type and switches).
#include "design_app/calculation/SectionSetupDlg.h"

#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"

namespace vx {

namespace {

using S = CSectionSetupDlg;

// The program's name, the caption of the boxes the dialog shows.
constexpr int kStrProgramName = 128;

constexpr DlgControl kControls[] = {
    {S::kIdActualGroup, CtlKind::GroupBox, nullptr, S::kStrActualSections, {7, 7, 270, 124}, 0},
    {S::kIdSelectGroup, CtlKind::GroupBox, nullptr, S::kStrSelectSections, {14, 18, 90, 42}, 0},
    {S::kIdByElement, CtlKind::RadioButton, nullptr, S::kStrByElement, {20, 30, 80, 10}, CS_GROUP | CS_TABSTOP},
    {S::kIdByRefLine, CtlKind::RadioButton, nullptr, S::kStrByRefLine, {20, 44, 80, 10}, 0},
    {S::kIdAdd, CtlKind::PushButton, nullptr, S::kStrAdd, {116, 24, 46, 14}, CS_TABSTOP},
    {S::kIdModify, CtlKind::PushButton, nullptr, S::kStrModify, {168, 24, 46, 14}, CS_TABSTOP},
    {S::kIdDelete, CtlKind::PushButton, nullptr, S::kStrDelete, {220, 24, 46, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::GroupBox, "Sections", 0, {14, 64, 256, 62}, 0},
    {S::kIdFromLabel, CtlKind::Static, nullptr, S::kStrFrom, {126, 72, 36, 8}, CS_HIDDEN},
    {S::kIdToLabel, CtlKind::Static, nullptr, S::kStrTo, {172, 72, 36, 8}, CS_HIDDEN},
    {S::kIdNumberLabel, CtlKind::Static, nullptr, S::kStrElementNo, {20, 84, 102, 8}, 0},
    {S::kIdFirstNo, CtlKind::Edit, "", 0, {126, 82, 40, 12}, CS_BORDER | CS_TABSTOP},
    {S::kIdLastNo, CtlKind::Edit, "", 0, {172, 82, 40, 12}, CS_BORDER | CS_TABSTOP},
    {S::kIdAllFirst, CtlKind::CheckBox, nullptr, S::kStrAll, {220, 83, 40, 10}, CS_TABSTOP},
    {S::kIdPosFromLabel, CtlKind::Static, nullptr, S::kStrFrom, {126, 98, 36, 8}, 0},
    {S::kIdPosToLabel, CtlKind::Static, nullptr, S::kStrTo, {172, 98, 36, 8}, 0},
    {S::kIdPositionLabel, CtlKind::Static, nullptr, S::kStrDesignSection, {20, 110, 102, 8}, 0},
    {S::kIdFirstPos, CtlKind::Edit, "", 0, {126, 108, 40, 12}, CS_BORDER | CS_TABSTOP},
    {S::kIdLastPos, CtlKind::Edit, "", 0, {172, 108, 40, 12}, CS_BORDER | CS_TABSTOP},
    {S::kIdAllSecond, CtlKind::CheckBox, nullptr, S::kStrAll, {220, 109, 40, 10}, CS_TABSTOP},
    {S::kIdIncludedGroup, CtlKind::GroupBox, nullptr, S::kStrIncludedSections, {7, 135, 270, 104}, 0},
    {S::kIdRows, CtlKind::ListBox, "", 0, {14, 147, 256, 68}, CS_BORDER | CS_TABSTOP},
    {S::kIdDeleteAll, CtlKind::PushButton, nullptr, S::kStrDeleteAll, {14, 219, 56, 14}, CS_TABSTOP},
    {IDOK, CtlKind::PushButton, "OK", 0, {285, 7, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {285, 25, 50, 14}, CS_TABSTOP},
};

constexpr DlgTemplate kTemplate = {
    S::kTemplateId, 342, 246, nullptr, S::kStrCaption, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kControls};

std::string Text(int id) { return LoadResourceString(id); }

}  // namespace

// The comparisons with -1 and 0 are exact: the rows hold what the dialog or a command wrote.
std::string SectionRowLine(int kind, const CDesignSetup::SectionRow& r) {
    if (kind == 0) {
        if (r[0] == -1.0 && r[2] == -1.0)
            return Format(" %s\t\t%s", Text(S::kStrAllElements).c_str(), Text(S::kStrAllSections).c_str());
        if (r[0] == -1.0)
            return Format(" %s\t\tSection%10.2lf  -to-%10.2lf", Text(S::kStrAllElements).c_str(), r[2], r[3]);
        if (r[2] == -1.0)
            return Format(" Element %6.0lf  -to-%6.0lf\t%s", r[0], r[1], Text(S::kStrAllSections).c_str());
        return Format(" Element %6.0lf  -to-%6.0lf\tSection%10.2lf  -to-%10.2lf", r[0], r[1], r[2], r[3]);
    }
    if (kind == 1) {
        // Reference line 0 holds the program's own numbered sections, the others stations.
        const bool numbered = r[0] == 0.0;
        if (r[2] == -1.0)
            return Format(" Ref line %6.0lf\t\t%s", r[0],
                          Text(numbered ? S::kStrAllSectionsOnLine0 : S::kStrAllStations).c_str());
        if (numbered)
            return Format(" Ref line %6.0lf\t\t%s %10.2lf  -to-%10.2lf", r[0], Text(S::kStrSect).c_str(), r[2], r[3]);
        return Format(" Ref line %6.0lf\t\t%s %10.3lf  -to-%10.3lf", r[0], Text(S::kStrStat).c_str(), r[2], r[3]);
    }
    return std::string();
}

std::string CombRowLine(const CDesignSetup::CombRow& r) {
    return r[0] == -1 ? std::string(" <All combinations>") : Format("%6d  -to-%6d", r[0], r[1]);
}

const DlgTemplate& CSectionSetupDlg::Template() { return kTemplate; }

CSectionSetupDlg::CSectionSetupDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

CSectionSetupDlg::~CSectionSetupDlg() = default;

void CSectionSetupDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, kIdByElement, m_nKindRadio);
    DDX_Check(dx, kIdAllFirst, m_bAllFirst);
    DDX_Check(dx, kIdAllSecond, m_bAllSecond);
    DDX_Text(dx, kIdFirstNo, m_nFirstNo);
    DDX_Text(dx, kIdLastNo, m_nLastNo);
    DDX_Text(dx, kIdFirstPos, m_dFirstPos);
    DDX_Text(dx, kIdLastPos, m_dLastPos);
}

bool CSectionSetupDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_pSetup) {
        EndDialog(IDCANCEL);
        return true;
    }
    m_nKind = m_pSetup->GetType();
    m_pSetupBackup = std::make_unique<CDesignSetup>(*m_pSetup);
    FillRowList();
    if (auto* list = GetControl<CListBox>(kIdRows); list && list->GetCount() > 0) {
        list->SetCurSel(0);
        ShowSelectedRow();
    } else if (m_nKind == 1) {
        // Without a row to show, the layout of the setup's kind, so that the first row is of it.
        OnByRefLine();
    } else {
        OnByElement();
    }
    UpdateData(false);
    return true;
}

bool CSectionSetupDlg::OnCommand(int id, unsigned code) {
    if (id == kIdRows && code == LBN_SELCHANGE) {
        ShowSelectedRow();
        return true;
    }
    if (code == BN_CLICKED) {
        switch (id) {
        case kIdByElement: OnByElement(); return true;
        case kIdByRefLine: OnByRefLine(); return true;
        case kIdAdd: AddOrModify(false); return true;
        case kIdModify: AddOrModify(true); return true;
        case kIdDelete: OnDelete(); return true;
        case kIdDeleteAll: OnDeleteAll(); return true;
        case kIdAllFirst: OnAllFirst(); return true;
        case kIdAllSecond: OnAllSecond(); return true;
        default: break;
        }
    }
    return CDialog::OnCommand(id, code);
}

void CSectionSetupDlg::Enable(std::initializer_list<int> ids, bool enable) {
    for (int id : ids)
        if (CWnd* c = GetDlgItem(id)) c->EnableWindow(enable);
}

void CSectionSetupDlg::Show(std::initializer_list<int> ids, bool show) {
    for (int id : ids)
        if (CWnd* c = GetDlgItem(id)) c->ShowWindow(show);
}

int CSectionSetupDlg::SelectedRow() const {
    const auto* list = GetControl<CListBox>(kIdRows);
    return list ? list->GetCurSel() : -1;
}

void CSectionSetupDlg::FillRowList() {
    auto* list = GetControl<CListBox>(kIdRows);
    if (!list || !m_pSetup) return;
    list->ResetContent();
    if (m_nKind == 0 || m_nKind == 1)
        for (const CDesignSetup::SectionRow& r : *m_pSetup->GetSectionArrayPtr())
            list->AddString(SectionRowLine(m_nKind, r));
    list->SetCurSel(-1);
}

void CSectionSetupDlg::ShowSelectedRow() {
    const int at = SelectedRow();
    const auto& rows = *m_pSetup->GetSectionArrayPtr();
    if (at < 0 || at >= static_cast<int>(rows.size())) return;
    const CDesignSetup::SectionRow& r = rows[at];
    if (m_nKind == 1)
        OnByRefLine();
    else
        OnByElement();
    m_nKindRadio = m_nKind;  // -1 (rows of no kind) checks neither radio
    const bool allFirst = r[0] == -1.0;
    m_bAllFirst = allFirst ? 1 : 0;
    if (!allFirst) {
        m_nFirstNo = static_cast<int>(r[0]);
        m_nLastNo = static_cast<int>(r[1]);
    }
    Enable({kIdFirstNo, kIdLastNo}, !allFirst);
    const bool allSecond = r[2] == -1.0;
    m_bAllSecond = allSecond ? 1 : 0;
    if (!allSecond) {
        m_dFirstPos = r[2];
        m_dLastPos = r[3];
    }
    Enable({kIdFirstPos, kIdLastPos}, !allSecond);
    UpdateData(false);
}

void CSectionSetupDlg::OnByElement() {
    m_nKindRadio = 0;
    SetDlgItemText(kIdNumberLabel, Text(kStrElementNo));
    SetDlgItemText(kIdPositionLabel, Text(kStrDesignSection));
    Show({kIdFromLabel, kIdToLabel, kIdLastNo, kIdAllFirst}, true);
    UpdateData(false);
}

void CSectionSetupDlg::OnByRefLine() {
    m_nKindRadio = 1;
    m_bAllFirst = 0;
    SetDlgItemText(kIdNumberLabel, Text(kStrRefLineNo));
    SetDlgItemText(kIdPositionLabel, Text(kStrStationNo));
    Show({kIdFromLabel, kIdToLabel, kIdLastNo, kIdAllFirst}, false);
    Enable({kIdFirstNo, kIdLastNo}, true);
    UpdateData(false);
}

void CSectionSetupDlg::OnAllFirst() {
    UpdateData(true);
    Enable({kIdFirstNo, kIdLastNo}, m_bAllFirst == 0);
}

void CSectionSetupDlg::OnAllSecond() {
    UpdateData(true);
    Enable({kIdFirstPos, kIdLastPos}, m_bAllSecond == 0);
}

void CSectionSetupDlg::AddOrModify(bool modify) {
    if (!m_pSetup || !UpdateData(true)) return;
    const int at = SelectedRow();
    // No radio checked counts as "by element", the layout the dialog shows then.
    const int radio = m_nKindRadio == 1 ? 1 : 0;
    if (m_nKind != -1 && m_nKind != radio) {
        MessageBox(Text(kStrCannotMix), Text(kStrProgramName), MB_OK | MB_ICONINFORMATION);
        return;
    }
    m_nKind = radio;
    // A reference-line row keeps the hidden "To" number as its second value; it means nothing there.
    const bool allFirst = radio == 0 && m_bAllFirst != 0;
    const double a = allFirst ? -1.0 : static_cast<double>(m_nFirstNo);
    const double b = allFirst ? 0.0 : static_cast<double>(m_nLastNo);
    const double c = m_bAllSecond ? -1.0 : m_dFirstPos;
    const double d = m_bAllSecond ? 0.0 : m_dLastPos;
    if (modify)
        m_pSetup->ModifyStation(at, a, b, c, d);  // nothing without a selected row
    else
        m_pSetup->InsertSection(at, a, b, c, d);
    FillRowList();
}

void CSectionSetupDlg::OnDelete() {
    if (!m_pSetup) return;
    m_pSetup->DeleteStation(SelectedRow());
    if (m_pSetup->GetSectionArrayPtr()->empty()) m_nKind = -1;
    FillRowList();
}

void CSectionSetupDlg::OnDeleteAll() {
    if (!m_pSetup) return;
    for (int i = static_cast<int>(m_pSetup->GetSectionArrayPtr()->size()) - 1; i >= 0; --i) m_pSetup->DeleteStation(i);
    m_nKind = -1;
    FillRowList();
}

void CSectionSetupDlg::OnOK() {
    if (!UpdateData(true)) return;
    if (m_pSetup) m_pSetup->SetType(m_nKind);
    m_pSetupBackup.reset();
    EndDialog(IDOK);
}

void CSectionSetupDlg::OnCancel() {
    if (m_pSetup && m_pSetupBackup) *m_pSetup = *m_pSetupBackup;
    m_pSetupBackup.reset();
    EndDialog(IDCANCEL);
}

}  // namespace vx
