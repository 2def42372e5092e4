// The alias window's protocol:
// 1. Made hidden (the template is not visible); OnInitDialog loads the stored text of group 2001
//    (Reload) and centres the window.
// 2. Each show or hide (OnShowWindow) reloads the stored text and clears the changed flag.
// 3. A change of the text, Insert and Apply set the changed flag.
// 4. Insert (OnInsert) appends "NAME = VALUE\r\n" and scrolls so that the new line shows among the
//    last nine.
// 5. Apply (OnApply) runs the text through the interpreter, not storing its lines, stores it as
//    group 2001, resets the message counters, shows the messages (if any) in the error dialog
//    under the library's resources, and disables Cancel.
// 6. OK applies when the changed flag is set, then hides; the close box hides.
#include "dialogs/common/AliasDlg.h"

#include "dialogs/common/ErrAndWarDlg.h"
#include "dialogs/interface/IVexaDlgApp.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/Progress.h"
#include "platform/ui/App.h"
#include "platform/ui/ResourceModule.h"

namespace {

using namespace vx;

constexpr int kIdName = 1016, kIdValue = 1211, kIdText = 1013, kIdInsert = 1006, kIdApply = 1096;
// The text box shows nine lines.
constexpr int kShownLines = 9;

constexpr DlgControl kControls[] = {
    {IDC_STATIC, CtlKind::Static, "Alias name:", 0, {7, 9, 45, 10}, 0},
    {kIdName, CtlKind::Edit, "", 0, {55, 7, 80, 12}, CS_TABSTOP | CS_UPPERCASE},
    {IDC_STATIC, CtlKind::Static, "Alias value:", 0, {142, 9, 45, 10}, 0},
    {kIdValue, CtlKind::Edit, "", 0, {190, 7, 100, 12}, CS_TABSTOP},
    {kIdInsert, CtlKind::PushButton, "Insert", 0, {297, 6, 50, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::GroupBox, "ASCII-file", 0, {7, 26, 283, 110}, 0},
    {kIdText, CtlKind::Edit, "", 0, {14, 38, 269, 92}, CS_MULTILINE | CS_MONOSPACE | CS_TABSTOP},
    {kIdApply, CtlKind::PushButton, "Apply", 0, {297, 38, 50, 14}, CS_TABSTOP},
    {IDOK, CtlKind::PushButton, "OK", 0, {297, 105, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {297, 122, 50, 14}, CS_HIDDEN | CS_DISABLED},
};
constexpr DlgTemplate kTemplate = {
    CAliasDlg::kTemplateId, 354, 143, "Alias input", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kControls};

}  // namespace

const DlgTemplate& CAliasDlg::Template() { return kTemplate; }

CAliasDlg::CAliasDlg(CStructure* structure, std::intptr_t document)
    : CDialog(kTemplate), m_structure(structure), m_document(document) {}

bool CAliasDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Reload();
    CenterWindow();
    return true;
}

void CAliasDlg::Reload() {
    if (m_structure) {
        m_text.clear();
        m_structure->GetASCIICommand(kAliasGroup, &m_text);
    }
    m_changed = 0;
    UpdateData(false);
}

void CAliasDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdName, m_name);
    DDX_Text(dx, kIdValue, m_value);
    DDX_Text(dx, kIdText, m_text);
}

void CAliasDlg::OnShowWindow(bool show) {
    (void)show;
    if (m_structure) Reload();
}

void CAliasDlg::OnMove(int x, int y) {
    CDialog::OnMove(x, y);
    if (m_document) reinterpret_cast<CDocument*>(m_document)->UpdateAllViews(nullptr, kHintMoved);
}

bool CAliasDlg::OnCommand(int id, unsigned code) {
    if (id == kIdText && code == EN_CHANGE) {
        m_changed = 1;
        return true;
    }
    if (code == BN_CLICKED && id == kIdInsert) {
        OnInsert();
        return true;
    }
    if (code == BN_CLICKED && id == kIdApply) {
        OnApply();
        return true;
    }
    return CDialog::OnCommand(id, code);
}

void CAliasDlg::OnInsert() {
    if (!UpdateData(true)) return;
    m_text += Format("%s = %s\r\n", m_name.c_str(), m_value.c_str());
    SetDlgItemText(kIdText, m_text);
    if (auto* edit = GetControl<CEdit>(kIdText); edit && edit->GetLineCount() > kShownLines)
        edit->LineScroll(edit->GetLineCount() - kShownLines);
    m_changed = 1;
}

void CAliasDlg::OnApply() {
    if (!m_structure) return;
    std::string messages;
    {
        CWaitCursor wait;
        m_text = GetDlgItemText(kIdText);
        // Not stored line by line: the whole text is stored as group 2001 below.
        m_structure->RunASCIICommand(kAliasGroup, m_text, &messages, 0);
        m_changed = 1;
        m_structure->SetASCIICommand(kAliasGroup, m_text);
        m_structure->ResetErrCount();
    }
    if (!messages.empty()) {
        // Apply runs from the caller's message loop, outside any call into the library: the
        // library's resources are installed around its dialog here.
        CResourceGuard resources(GetDllResourceHandle());
        CErrAndWarDlg dlg(nullptr);
        dlg.SetMessages(messages);
        dlg.SetCloseOnly(1);
        dlg.DoModal();
    }
    if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->EnableWindow(false);
}

void CAliasDlg::OnOK() {
    if (m_changed) OnApply();
    EndDialog(IDOK);
}
