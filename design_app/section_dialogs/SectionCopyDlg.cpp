// The section-copy dialog's protocol:
// 1. OnInitDialog: without a model or a source section it ends as cancelled, touching nothing.
//    BackupModel copies the model's change records; FillRefLineBox lists the lines and selects
//    the source's own; without a line it cancels. The source's station and name are proposed.
// 2. OnSelChangeRefLine: line 0 asks for a section number (1799), any other line for a station
//    (1007), under label 1981.
// 3. OnCopy reads and checks the fields (41169 for a section number below 1 on line 0, 41175 for
//    a station the line already has) and hands a new key section to the model, which reports the
//    change. Each copy is remembered (m_added) with the companion element a new section of line 0
//    brings. The dialog stays open.
// 4. OnOK ("Close") keeps the copies and drops the backup.
// 5. OnCancel (TakeCopiesBack): deletes exactly the remembered copies and their companion
//    elements, newest first, and puts the backed-up change records in place of the model's. No
//    other object of the model is replaced, so pointers held elsewhere stay valid.
#include "design_app/section_dialogs/SectionCopyDlg.h"

#include <cmath>

#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "platform/ui/Menu.h"
#include "section_design/WorkSection.h"

namespace vx::design {

namespace {

using C = CSectionCopyDlg;
constexpr DlgControl kControls[] = {
    {C::kIdRefLineLabel, CtlKind::Static, "", 62026, {7, 9, 59, 8}, 0},
    {C::kIdRefLine, CtlKind::ComboBox, "", 0, {68, 7, 136, 14}, CS_TABSTOP},
    {C::kIdNumberLabel, CtlKind::Static, "New station no:", 0, {7, 29, 58, 8}, 0},
    {C::kIdStation, CtlKind::Edit, "", 0, {67, 27, 40, 12}, CS_TABSTOP | CS_ALTERNATE},
    {C::kIdSectionNo, CtlKind::Edit, "", 0, {67, 27, 40, 12}, CS_TABSTOP | CS_ALTERNATE},
    {C::kIdNameLabel, CtlKind::Static, "New Name:", 0, {7, 43, 58, 8}, 0},
    {C::kIdName, CtlKind::Edit, "", 0, {67, 41, 110, 12}, CS_TABSTOP},
    {C::kIdCopy, CtlKind::PushButton, "", 35143, {7, 63, 46, 14}, CS_TABSTOP},
    {IDOK, CtlKind::PushButton, "", 35023, {62, 63, 46, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "", 35014, {117, 63, 46, 14}, CS_TABSTOP},
    {C::kIdHelp, CtlKind::PushButton, "Help", 0, {172, 63, 46, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {C::kTemplateId, 225, 84, "Copy cross section", 0,
                                   DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kControls};

constexpr int kCaption = 62025, kStationLabel = 62027, kSectionLabel = 62028, kNameLabel = 62029, kTitle = 128;
constexpr int kSectionNoTooLow = 41169, kStationUsed = 41175;

void Inform(int textId) {
    vx::MessageBox(LoadResourceString(textId), LoadResourceString(kTitle), MB_OK | MB_ICONINFORMATION);
}

}  // namespace

const DlgTemplate& CSectionCopyDlg::Template() { return kTemplate; }

CSectionCopyDlg::CSectionCopyDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

CSectionCopyDlg::~CSectionCopyDlg() = default;

bool CSectionCopyDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_pStructure || !m_pSourceSection) {
        EndDialog(IDCANCEL);
        return true;
    }
    if (auto* e = GetControl<CEdit>(kIdName)) e->LimitText(kMaxName);
    BackupModel();
    FillRefLineBox();
    if (!GetSelectedRefLine()) {
        OnCancel();
        return true;
    }
    m_NewStation = m_pSourceSection->GetStationNo();
    m_NewName = m_pSourceSection->GetName();
    SetWindowText(LoadResourceString(kCaption));
    SetDlgItemText(kIdNameLabel, LoadResourceString(kNameLabel));
    OnSelChangeRefLine();
    UpdateData(false);
    return true;
}

void CSectionCopyDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdName, m_NewName);
    DDV_MaxChars(dx, kIdName, m_NewName, kMaxName);
    DDX_Text(dx, kIdStation, m_NewStation);
    DDX_Text(dx, kIdSectionNo, m_NewSectionNo);
}

void CSectionCopyDlg::BackupModel() {
    m_changesBackup = std::make_unique<ObjList<CId>>();
    m_pStructure->CopyChangesList(m_changesBackup.get());
    m_added.clear();
}

void CSectionCopyDlg::FillRefLineBox() {
    auto* box = GetControl<CComboBox>(kIdRefLine);
    ObjList<CRefLine>* lines = m_pStructure->GetRefLineList();
    if (!box || !lines || lines->IsEmpty()) return;
    box->ResetContent();
    int select = -1;
    for (CRefLine* line : *lines) {
        const int row = box->AddString(Format("%5d   %-20s", line->GetNo(), line->GetName().c_str()));
        box->SetItemData(row, reinterpret_cast<std::int64_t>(line));
        if (select < 0 && line->GetNo() == m_pSourceSection->GetRefLineNo()) select = row;
    }
    // The first line when the source's own is not there.
    box->SetCurSel(select < 0 ? 0 : select);
}

CRefLine* CSectionCopyDlg::GetSelectedRefLine() const {
    auto* box = GetControl<CComboBox>(kIdRefLine);
    const int row = box ? box->GetCurSel() : -1;
    if (row < 0) return nullptr;
    return reinterpret_cast<CRefLine*>(box->GetItemData(row));
}

void CSectionCopyDlg::OnSelChangeRefLine() {
    const CRefLine* line = GetSelectedRefLine();
    if (!line) {
        OnCancel();
        return;
    }
    const bool byNumber = line->GetNo() == 0;
    SetDlgItemText(kIdNumberLabel, LoadResourceString(byNumber ? kSectionLabel : kStationLabel));
    if (CWnd* w = GetDlgItem(kIdStation)) w->ShowWindow(!byNumber);
    if (CWnd* w = GetDlgItem(kIdSectionNo)) w->ShowWindow(byNumber);
}

int CSectionCopyDlg::CheckCopyData() {
    const CRefLine* line = GetSelectedRefLine();
    if (!line) {
        OnCancel();
        return 0;
    }
    if (line->GetNo() == 0 && m_NewSectionNo < 1) {
        Inform(kSectionNoTooLow);
        return 0;
    }
    return 1;
}

void CSectionCopyDlg::OnCopy() {
    if (!UpdateData(true) || !CheckCopyData()) return;
    CRefLine* line = GetSelectedRefLine();
    const int lineNo = line->GetNo();
    const double station = lineNo != 0 ? m_NewStation : static_cast<double>(m_NewSectionNo);
    if (line->GetKeySectionPtr(station)) {
        Inform(kStationUsed);
        return;
    }
    auto copy = std::make_unique<CKeySection>(m_pSourceSection);
    copy->SetRefLineNo(lineNo);
    copy->SetStationNo(station);
    copy->SetName(m_NewName);
    const double stored = copy->GetStationNo();  // rounded as the line keeps it
    // A new section of line 0 brings its companion element unless one of that number exists.
    const int elementNo = lineNo == 0 ? -static_cast<int>(std::trunc(stored)) : 0;
    const bool elementBefore = elementNo != 0 && m_pStructure->GetElementPtr(elementNo) != nullptr;
    if (m_pStructure->AddKeySection(std::move(copy))) return;  // no such line in the model
    const bool brought = elementNo != 0 && !elementBefore && m_pStructure->GetElementPtr(elementNo) != nullptr;
    m_added.push_back({lineNo, stored, brought ? elementNo : 0});
}

void CSectionCopyDlg::TakeCopiesBack() {
    if (!m_pStructure || !m_changesBackup) return;
    for (auto it = m_added.rbegin(); it != m_added.rend(); ++it) {
        if (CRefLine* line = m_pStructure->GetRefLinePtr(it->refLineNo))
            if (const CKeySection* ks = line->GetKeySectionPtr(it->station)) line->DeleteKeySection(ks);
        if (it->elementNo != 0) m_pStructure->DeleteElement(it->elementNo);
    }
    m_added.clear();
    if (ObjList<CId>* changes = m_pStructure->GetChangesList()) {
        changes->Clear();
        while (!m_changesBackup->IsEmpty()) changes->AddTail(m_changesBackup->RemoveHead());
    }
    m_changesBackup.reset();
}

void CSectionCopyDlg::OnOK() {
    m_changesBackup.reset();
    m_added.clear();
    CDialog::OnOK();
}

void CSectionCopyDlg::OnCancel() {
    TakeCopiesBack();
    CDialog::OnCancel();
}

bool CSectionCopyDlg::OnCommand(int id, unsigned code) {
    if (id == kIdCopy && code == BN_CLICKED) {
        OnCopy();
        return true;
    }
    if (id == kIdRefLine && code == CBN_SELCHANGE) {
        OnSelChangeRefLine();
        return true;
    }
    if (id == kIdHelp && code == BN_CLICKED) {
        ShowHelp(kHelpTopic);
        return true;
    }
    return CDialog::OnCommand(id, code);
}

void CSectionCopyDlg::OnKeyDown(unsigned vk, unsigned modifiers) {
    if (vk == VK_F1 && modifiers == 0) {
        ShowHelp(kHelpTopic);
        return;
    }
    CDialog::OnKeyDown(vk, modifiers);
}

}  // namespace vx::design
