// The cross-section forces dialog's protocol:
// 1. OnInitDialog fills the limit-state list (first entry chosen), disables the permanent-load
//    combination and loads the stored text of group 1700 (SetDialogData); the text is unchanged.
// 2. Typing in the text box, Insert, Import, Cut and Paste set the changed flag.
// 3. Insert (OnInsert) reads and checks the fields (nothing is added when one fails), appends one
//    "SECTFORCE" line, scrolls so that it shows among the last nine lines and moves the
//    combination id on by one.
// 4. Import (OnImport) appends a file's lines, LF or CR LF ended, each with "\r\n"; Export
//    (OnExport) writes the text with CR LF line ends. A file that cannot be opened or created
//    says so and changes nothing.
// 5. OK (OnOK) reads and checks the fields first: a field that fails keeps the dialog open and
//    the model as it was. Then, with a model and a changed text, every force earlier SECTFORCE
//    lines gave is deleted, the text is stored as group 1700 and run without storing its lines
//    again; the dialog ends. Cancel changes nothing.
#include "dialogs/common/SectForceDlg.h"

#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"
#include "platform/TextFile.h"

namespace {

using namespace vx;
using D = CSectForceDlg;

// The text box shows nine lines and takes at most 60000 characters.
constexpr int kShownLines = 9, kTextLimit = 60000;

constexpr DlgControl kControls[] = {
    {IDC_STATIC, CtlKind::Static, "Section number:", 0, {7, 9, 70, 10}, 0},
    {D::kIdSection, CtlKind::Edit, "", 0, {80, 7, 40, 12}, CS_TABSTOP | CS_RIGHT},
    {IDC_STATIC, CtlKind::Static, "Combination ID:", 0, {7, 25, 70, 10}, 0},
    {D::kIdComb, CtlKind::Edit, "", 0, {80, 23, 40, 12}, CS_TABSTOP | CS_RIGHT},
    {IDC_STATIC, CtlKind::Static, "Limit state:", 0, {7, 41, 70, 10}, 0},
    {D::kIdLimit, CtlKind::ComboBox, "", 0, {80, 39, 40, 14}, CS_TABSTOP},
    {D::kIdPermGiven, CtlKind::CheckBox, "Specify combination for perm. loads", 0, {135, 9, 140, 10}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Combination ID:", 0, {147, 25, 70, 10}, 0},
    {D::kIdPerm, CtlKind::Edit, "", 0, {220, 23, 40, 12}, CS_TABSTOP | CS_RIGHT},
    {IDC_STATIC, CtlKind::GroupBox, "Forces", 0, {7, 58, 330, 50}, 0},
    {IDC_STATIC, CtlKind::Static, "N:", 0, {14, 72, 16, 10}, 0},
    {D::kIdN, CtlKind::Edit, "", 0, {32, 70, 55, 12}, CS_TABSTOP | CS_RIGHT},
    {IDC_STATIC, CtlKind::Static, "kN", 0, {90, 72, 20, 10}, 0},
    {IDC_STATIC, CtlKind::Static, "Mx:", 0, {124, 72, 16, 10}, 0},
    {D::kIdMx, CtlKind::Edit, "", 0, {142, 70, 55, 12}, CS_TABSTOP | CS_RIGHT},
    {IDC_STATIC, CtlKind::Static, "kNm", 0, {200, 72, 20, 10}, 0},
    {IDC_STATIC, CtlKind::Static, "My:", 0, {234, 72, 16, 10}, 0},
    {D::kIdMy, CtlKind::Edit, "", 0, {252, 70, 55, 12}, CS_TABSTOP | CS_RIGHT},
    {IDC_STATIC, CtlKind::Static, "kNm", 0, {310, 72, 20, 10}, 0},
    {IDC_STATIC, CtlKind::Static, "Vx:", 0, {14, 90, 16, 10}, 0},
    {D::kIdVx, CtlKind::Edit, "", 0, {32, 88, 55, 12}, CS_TABSTOP | CS_RIGHT},
    {IDC_STATIC, CtlKind::Static, "kN", 0, {90, 90, 20, 10}, 0},
    {IDC_STATIC, CtlKind::Static, "Vy:", 0, {124, 90, 16, 10}, 0},
    {D::kIdVy, CtlKind::Edit, "", 0, {142, 88, 55, 12}, CS_TABSTOP | CS_RIGHT},
    {IDC_STATIC, CtlKind::Static, "kN", 0, {200, 90, 20, 10}, 0},
    {IDC_STATIC, CtlKind::Static, "T:", 0, {234, 90, 16, 10}, 0},
    {D::kIdT, CtlKind::Edit, "", 0, {252, 88, 55, 12}, CS_TABSTOP | CS_RIGHT},
    {IDC_STATIC, CtlKind::Static, "kNm", 0, {310, 90, 20, 10}, 0},
    {D::kIdInsert, CtlKind::PushButton, "Insert", 0, {345, 38, 50, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::GroupBox, "ASCII-file", 0, {7, 112, 330, 110}, 0},
    {D::kIdText, CtlKind::Edit, "", 0, {14, 124, 316, 92}, CS_MULTILINE | CS_MONOSPACE | CS_TABSTOP},
    {D::kIdImport, CtlKind::PushButton, "Import...", 0, {345, 116, 50, 14}, CS_TABSTOP},
    {D::kIdExport, CtlKind::PushButton, "Export...", 0, {345, 133, 50, 14}, CS_TABSTOP},
    {D::kIdCut, CtlKind::PushButton, "Cut", 0, {345, 150, 50, 14}, CS_TABSTOP},
    {D::kIdCopy, CtlKind::PushButton, "Copy", 0, {345, 167, 50, 14}, CS_TABSTOP},
    {D::kIdPaste, CtlKind::PushButton, "Paste", 0, {345, 184, 50, 14}, CS_TABSTOP},
    {IDOK, CtlKind::PushButton, "OK", 0, {288, 228, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {345, 228, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {
    D::kTemplateId, 402, 248, "Cross section forces", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kControls};

// The limit states in list order, with their item data.
struct LimitState {
    const char* word;
    int data;
};
constexpr LimitState kLimitStates[] = {{"ULS", 1}, {"PLS", 2}, {"SLS", 3}};

}  // namespace

const DlgTemplate& CSectForceDlg::Template() { return kTemplate; }

CSectForceDlg::CSectForceDlg(CStructure* structure, CWnd* owner) : CDialog(kTemplate, owner), m_structure(structure) {}

bool CSectForceDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (auto* text = GetControl<CEdit>(kIdText)) text->LimitText(kTextLimit);
    FillLimitList();
    SetDialogData();
    UpdateData(false);
    m_changed = 0;
    return true;
}

void CSectForceDlg::FillLimitList() {
    auto* list = GetControl<CComboBox>(kIdLimit);
    if (!list) return;
    list->ResetContent();
    for (const LimitState& ls : kLimitStates) list->SetItemData(list->AddString(ls.word), ls.data);
    list->SetCurSel(0);
    m_limit = 0;
}

void CSectForceDlg::SetDialogData() {
    if (CWnd* perm = GetDlgItem(kIdPerm)) perm->EnableWindow(false);
    if (m_structure) m_structure->GetASCIICommand(kForceGroup, &m_text);
}

void CSectForceDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdSection, m_section);
    DDX_Text(dx, kIdComb, m_comb);
    DDV_MinMaxInt(dx, kIdComb, m_comb, 1, 36000);
    DDX_CBIndex(dx, kIdLimit, m_limit);
    DDX_Check(dx, kIdPermGiven, m_permGiven);
    DDX_Text(dx, kIdPerm, m_perm);
    DDV_MinMaxInt(dx, kIdPerm, m_perm, -1, 36000);
    DDX_Text(dx, kIdN, m_n);
    DDX_Text(dx, kIdMx, m_mx);
    DDX_Text(dx, kIdMy, m_my);
    DDX_Text(dx, kIdVx, m_vx);
    DDX_Text(dx, kIdVy, m_vy);
    DDX_Text(dx, kIdT, m_t);
    DDX_Text(dx, kIdText, m_text);
}

bool CSectForceDlg::OnCommand(int id, unsigned code) {
    if (id == kIdText && code == EN_CHANGE) {
        m_changed = 1;
        return true;
    }
    if (code != BN_CLICKED) return CDialog::OnCommand(id, code);
    switch (id) {
    case kIdPermGiven: OnChDefPerm(); return true;
    case kIdInsert: OnInsert(); return true;
    case kIdImport: OnImport(); return true;
    case kIdExport: OnExport(); return true;
    case kIdCut:
    case kIdCopy:
    case kIdPaste: OnClipboard(id); return true;
    default: return CDialog::OnCommand(id, code);
    }
}

void CSectForceDlg::OnChDefPerm() {
    m_permGiven = IsDlgButtonChecked(kIdPermGiven) ? 1 : 0;
    if (CWnd* perm = GetDlgItem(kIdPerm)) perm->EnableWindow(m_permGiven != 0);
}

void CSectForceDlg::OnInsert() {
    if (!UpdateData(true)) return;
    const auto* list = GetControl<CComboBox>(kIdLimit);
    const int data = list && m_limit >= 0 ? static_cast<int>(list->GetItemData(m_limit)) : 0;
    const char* word = data >= 1 && data <= 3 ? kLimitStates[data - 1].word : "";
    m_text += Format("SECTFORCE, %d, %s, %d, %d, %.2lf, %.2lf, %.2lf, %.2lf, %.2lf, %.2lf\r\n", m_comb, word, m_section,
                     m_permGiven ? m_perm : -1, m_n, m_mx, m_my, m_vx, m_vy, m_t);
    SetDlgItemText(kIdText, m_text);
    if (auto* edit = GetControl<CEdit>(kIdText); edit && edit->GetLineCount() > kShownLines)
        edit->LineScroll(edit->GetLineCount() - kShownLines);
    ++m_comb;
    m_changed = 1;
    UpdateData(false);
}

void CSectForceDlg::OnImport() {
    if (!UpdateData(true)) return;
    CFileDialog dlg(true, "frc", "*.frc", kFilter, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    if (dlg.DoModal() != IDOK) return;
    std::vector<std::string> lines;
    if (!ReadTextLines(dlg.GetPathName(), lines)) {
        MessageBox(kCannotOpen, "", MB_OK);
        return;
    }
    {
        CWaitCursor wait;
        for (const std::string& line : lines) m_text += line + "\r\n";
        m_changed = 1;
    }
    UpdateData(false);
}

void CSectForceDlg::OnExport() {
    if (!UpdateData(true)) return;
    CFileDialog dlg(false, "frc", "*.frc", kFilter, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    if (dlg.DoModal() != IDOK) return;
    if (!WriteTextFile(dlg.GetPathName(), ToCrLf(m_text)))
        MessageBox(Format("%s\r\n%s", kCannotOpen, dlg.GetPathName().c_str()), "", MB_OK);
}

void CSectForceDlg::OnClipboard(int id) {
    auto* edit = GetControl<CEdit>(kIdText);
    if (!edit) return;
    if (id == kIdCopy) {
        edit->Copy();
        return;
    }
    if (id == kIdCut)
        edit->Cut();
    else
        edit->Paste();
    m_changed = 1;
    UpdateData(true);
}

void CSectForceDlg::OnOK() {
    // Every field is checked before the model changes: a bad field keeps the dialog open with
    // the forces as they were.
    if (!UpdateData(true)) return;
    if (m_structure && m_changed) {
        CWaitCursor wait;
        m_structure->DeleteAllForcesOnNegativeElements(0);
        m_structure->SetASCIICommand(kForceGroup, m_text);
        m_structure->RunASCIICommand(kForceGroup, m_text, nullptr, 1);
        m_structure->ResetErrCount();
    }
    EndDialog(IDOK);
}
