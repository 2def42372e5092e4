// The visible-element selection dialog.
//
// Its buttons, each on the model window's current frame of that moment:
//   1. "Insert!"/"Delete!" (AddLine): the text field read, the fields read (a field that does not
//      read, or a negative increment, stops here), one SELEINS or SELEDEL line appended, the last
//      7 lines brought into view;
//   2. "Apply!" (Apply): every node and element made invisible, the text run through the
//      interpreter (not stored), the visibility completed (elements between visible nodes, nodes
//      of visible elements), the interpreter's messages shown, the model window refreshed;
//   3. "Select all!": everything visible again;
//   4. "Mark area!": the fields read, the model window's area marking armed (its zoom rectangle
//      ended); the screen kind at the moment of the paint decides nodes or elements;
//   5. "Export!"/"Import!" (Export, Import): the selection file written whole with CR LF line
//      ends, or read with its lines appended (after emptying the text for "Replace"); a file that
//      cannot be written or read gives message 41990 and leaves the text as it was;
//   6. Close ("Close", Escape, the close box): WM_USER + 11 posted to the model window.
#include "frame_app/model_window/SelectDlg.h"
#include "platform/TextFile.h"

#include <fstream>

#include "analysis/Frame.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/shell/ErrAndWarDlg.h"
#include "frame_app/shell/FrameResources.h"
#include "model/Structure.h"
#include "model/Utility.h"
#include "platform/BoundedRead.h"
#include "platform/Format.h"
#include "platform/Progress.h"
#include "platform/ui/ResourceModule.h"

namespace vx {

namespace {

using D = CSelectDlg;
constexpr DlgControl kControls[] = {
    {1532, CtlKind::GroupBox, "Selection data", 0, {5, 4, 176, 76}, 0},
    {1133, CtlKind::GroupBox, "No. type", 0, {11, 14, 66, 38}, 0},
    {D::kIdNodes, CtlKind::RadioButton, "Node no.", 0, {16, 24, 58, 10}, CS_GROUP | CS_TABSTOP},
    {D::kIdElements, CtlKind::RadioButton, "Element no.", 0, {16, 37, 58, 10}, 0},
    {1533, CtlKind::Static, "First no.:", 0, {81, 16, 35, 8}, 0},
    {D::kIdFirst, CtlKind::Edit, "", 0, {118, 14, 56, 12}, CS_TABSTOP | CS_GROUP},
    {1534, CtlKind::Static, "Last no.:", 0, {81, 30, 35, 8}, 0},
    {D::kIdLast, CtlKind::Edit, "", 0, {118, 28, 56, 12}, CS_TABSTOP},
    {1535, CtlKind::Static, "No. incr.:", 0, {81, 44, 35, 8}, 0},
    {D::kIdIncrement, CtlKind::Edit, "", 0, {118, 42, 56, 12}, CS_TABSTOP},
    {D::kIdInsert, CtlKind::PushButton, "Insert!", 0, {11, 60, 60, 14}, CS_TABSTOP},
    {D::kIdDelete, CtlKind::PushButton, "Delete!", 0, {78, 60, 60, 14}, CS_TABSTOP},
    {1053, CtlKind::GroupBox, "ASCII-file", 0, {5, 84, 176, 110}, 0},
    {D::kIdText, CtlKind::Edit, "", 0, {11, 94, 164, 58}, CS_MULTILINE | CS_MONOSPACE | CS_TABSTOP | CS_BORDER},
    {1539, CtlKind::GroupBox, "Import", 0, {11, 154, 70, 36}, 0},
    {D::kIdReplace, CtlKind::RadioButton, "Replace", 0, {16, 163, 55, 10}, CS_GROUP | CS_TABSTOP},
    {D::kIdAdd, CtlKind::RadioButton, "Add", 0, {16, 176, 55, 10}, 0},
    {D::kIdImport, CtlKind::PushButton, "Import!", 0, {88, 156, 42, 14}, CS_TABSTOP | CS_GROUP},
    {D::kIdExport, CtlKind::PushButton, "Export!", 0, {133, 156, 42, 14}, CS_TABSTOP},
    {D::kIdApply, CtlKind::PushButton, "Apply!", 0, {88, 174, 87, 14}, CS_TABSTOP},
    {1547, CtlKind::GroupBox, "Select from screen", 0, {5, 198, 176, 30}, 0},
    {D::kIdScreenNodes, CtlKind::RadioButton, "Nodes", 0, {10, 211, 36, 10}, CS_GROUP | CS_TABSTOP},
    {D::kIdScreenElements, CtlKind::RadioButton, "Elements", 0, {47, 211, 49, 10}, 0},
    {D::kIdMarkArea, CtlKind::PushButton, "Mark area!", 0, {98, 209, 39, 14}, CS_TABSTOP | CS_GROUP},
    {D::kIdSelectAll, CtlKind::PushButton, "Select all!", 0, {139, 209, 39, 14}, CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Close", 0, {5, 232, 55, 14}, CS_TABSTOP},
    {D::kIdHelp, CtlKind::PushButton, "Help", 0, {126, 232, 55, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {
    D::kTemplateId, 186, 250, "Visible elements", 0, DS_CAPTION | DS_SYSMENU | DS_VISIBLE, kControls};

// The text with every line ended by CR LF, whatever it ended with.
std::string WithCrLf(std::string text) {
    ConvertLineEnds(text, 1);
    ConvertLineEnds(text, 0);
    return text;
}

}  // namespace

const DlgTemplate& CSelectDlg::Template() { return kTemplate; }

CSelectDlg::CSelectDlg(CFrameInput* modelWindow) : CDialog(kTemplate, modelWindow), m_modelWindow(modelWindow) {}

bool CSelectDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText("Visible elements");
    UpdateData(false);
    WriteTextControl();
    return true;
}

void CSelectDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdFirst, m_First);
    DDX_Text(dx, kIdLast, m_Last);
    DDX_Text(dx, kIdIncrement, m_Increment);
    DDX_Radio(dx, kIdNodes, m_NumberType);
    DDX_Radio(dx, kIdReplace, m_ImportMode);
    DDX_Radio(dx, kIdScreenNodes, m_ScreenKind);
}

void CSelectDlg::ReadTextControl() { m_Text = GetDlgItemText(kIdText); }

void CSelectDlg::WriteTextControl() { SetDlgItemText(kIdText, m_Text); }

std::string CSelectDlg::ComposeLine(const char* keyword) const {
    return keyword + Format(kLineFormat, m_NumberType + 1, static_cast<long>(m_First), static_cast<long>(m_Last),
                            static_cast<long>(m_Increment));
}

// A negative increment would step away from the last number: the line is refused before it is
// composed.
bool CSelectDlg::ReadFields() {
    if (!UpdateData(true)) return false;
    if (m_Increment < 0) {
        MessageBox(kPromptIncrement, "", MB_OK | MB_ICONWARNING);
        if (CWnd* w = GetDlgItem(kIdIncrement)) w->SetFocus();
        return false;
    }
    return true;
}

void CSelectDlg::AddLine(const char* keyword) {
    ReadTextControl();
    if (!ReadFields()) return;
    m_Text += ComposeLine(keyword);
    WriteTextControl();
    if (auto* edit = GetControl<CEdit>(kIdText); edit && edit->GetLineCount() > kLinesInView)
        edit->LineScroll(edit->GetLineCount() - kLinesInView - edit->GetFirstVisibleLine());
}

void CSelectDlg::Apply() {
    CFrame* frame = m_modelWindow->GetFrame();
    CStructure* structure = m_modelWindow->GetStructure();
    if (!frame || !structure) return;
    CResourceGuard resources(FrameResources());
    std::string messages;
    {
        CWaitCursor wait;
        ReadTextControl();
        frame->MakeAllVisible(0);
        structure->CommandConvert(&m_Text, &messages, 0, 0);
        frame->MakeConsistentVisibility(3);
    }
    if (!messages.empty()) {
        frame::CErrAndWarDlg dlg(this);
        dlg.m_Text = messages;
        dlg.DoModal();
    }
    m_modelWindow->RefreshModel();
}

void CSelectDlg::Export() {
    CResourceGuard resources(FrameResources());
    if (!UpdateData(true)) return;
    CFileDialog dlg(false, "sel", m_FileName, kFilter, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    if (dlg.DoModal() != IDOK) return;
    CWaitCursor wait;
    m_FileName = dlg.GetPathName();
    // Whole or not at all: a full disk leaves the old file as it was.
    if (!ReplaceTextFile(m_FileName, WithCrLf(m_Text))) {
        if (CFrame* frame = m_modelWindow->GetFrame()) frame->DisplayMessage(MSG_ERROR, kCannotOpen, nullptr);
    }
    UpdateData(false);
}

void CSelectDlg::Import() {
    CResourceGuard resources(FrameResources());
    if (!UpdateData(true)) return;
    CFileDialog dlg(true, "inp", m_FileName, kFilter, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    if (dlg.DoModal() != IDOK) return;
    std::string read;
    {
        CWaitCursor wait;
        m_FileName = dlg.GetPathName();
        // A command file, read whole within a command file's bound (a device is refused).
        if (vx::ReadBoundedFile(m_FileName, vx::kMaxCommandFileBytes, read) != vx::FileRefusal::kNone) {
            wait.Restore();
            if (CFrame* frame = m_modelWindow->GetFrame()) frame->DisplayMessage(MSG_ERROR, kCannotOpen, nullptr);
            return;
        }
    }
    if (m_ImportMode == 0) m_Text.clear();
    m_Text += WithCrLf(read);
    UpdateData(false);
    WriteTextControl();
}

void CSelectDlg::OnCancel() { m_modelWindow->PostMessage(kClosed, 1, 0); }

void CSelectDlg::OnMove(int, int) { m_modelWindow->SetKeepImage(1); }

bool CSelectDlg::OnCommand(int id, unsigned code) {
    if (id == kIdText && code == EN_UPDATE) {
        UpdateData(true);
        ReadTextControl();
        return true;
    }
    if (code != BN_CLICKED) return CDialog::OnCommand(id, code);
    switch (id) {
    case kIdInsert: AddLine("SELEINS  "); return true;
    case kIdDelete: AddLine("SELEDEL  "); return true;
    case kIdApply: Apply(); return true;
    case kIdSelectAll:
        if (CFrame* frame = m_modelWindow->GetFrame()) frame->MakeAllVisible(1);
        m_modelWindow->RefreshModel();
        return true;
    case kIdMarkArea:
        if (UpdateData(true)) m_modelWindow->ArmAreaMarking();
        return true;
    case kIdExport: Export(); return true;
    case kIdImport: Import(); return true;
    case kIdHelp: ShowHelp(kTemplateId); return true;
    default: return CDialog::OnCommand(id, code);
    }
}

}  // namespace vx
