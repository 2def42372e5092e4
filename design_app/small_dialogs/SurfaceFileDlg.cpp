// The surface-file dialog's protocol:
// 1. OnInitDialog: colour 1, the reference lines numbered 1 or more in their box (the first
//    selected), the line controls disabled while "Whole model" is ticked. Without a model the
//    dialog ends as cancelled.
// 2. "Whole model" reads the controls and enables the line controls when it is cleared.
// 3. "Browse" asks for a file to save (".nff" added to a bare name) and shows the path.
// 4. "Apply" (OnApply) reads and checks every field first; a refused field stops it, so that no
//    file is written with values the user did not see. An empty name is refused with
//    kNoSurfaceFileName. Then the model writes the file; a failure says kSurfaceFileTrouble.
//    The dialog stays open.
#include "design_app/small_dialogs/SurfaceFileDlg.h"

#include "geometry/RefLine.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"

namespace vx::design {

namespace {

using V = CVRmodDlg;
constexpr DlgControl kControls[] = {
    {V::kIdWholeModel, CtlKind::CheckBox, "Whole model", 0, {7, 6, 157, 9}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::GroupBox, "", 0, {7, 15, 188, 61}, 0},
    {V::kIdRefLineLabel, CtlKind::Static, "Reference line:", 0, {13, 31, 50, 8}, 0},
    {V::kIdRefLine, CtlKind::ComboBox, "", 0, {65, 26, 110, 14}, CS_SORTED | CS_TABSTOP},
    {V::kIdFromLabel, CtlKind::Static, "From station:", 0, {13, 48, 50, 8}, 0},
    {V::kIdFrom, CtlKind::Edit, "", 0, {65, 44, 38, 12}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "m", 0, {106, 46, 10, 8}, 0},
    {V::kIdToLabel, CtlKind::Static, "To station:", 0, {13, 62, 50, 8}, 0},
    {V::kIdTo, CtlKind::Edit, "", 0, {65, 58, 38, 12}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "m", 0, {106, 60, 10, 8}, 0},
    {1209, CtlKind::Static, "Step:", 0, {13, 85, 50, 8}, 0},
    {V::kIdStep, CtlKind::Edit, "", 0, {65, 81, 38, 12}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "m", 0, {106, 83, 10, 8}, 0},
    {1999, CtlKind::Static, "Colour:", 0, {13, 100, 50, 8}, 0},
    {V::kIdColour, CtlKind::ComboBox, "", 0, {65, 97, 50, 14}, CS_TABSTOP},
    {2000, CtlKind::Static, "Filename:", 0, {13, 116, 50, 8}, 0},
    {V::kIdFileName, CtlKind::Edit, "", 0, {7, 126, 133, 12}, CS_TABSTOP},
    {V::kIdBrowse, CtlKind::PushButton, "Browse", 0, {145, 125, 50, 14}, CS_TABSTOP},
    {V::kIdApply, CtlKind::PushButton, "Apply", 0, {7, 153, 50, 14}, CS_TABSTOP},
    {IDOK, CtlKind::PushButton, "Close", 0, {76, 153, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {145, 153, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {
    V::kTemplateId, 202, 174, "VR model surface file", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kControls};

// Keep this order: the index is the colour the model writes.
constexpr const char* kColours[] = {"White", "Light gray", "Gray", "Dark grey"};
constexpr const char* kFilter = "VR files (*.nff)|*.nff|All files (*.*)|*.*||";
constexpr int kLineControls[] = {V::kIdRefLineLabel, V::kIdRefLine, V::kIdFromLabel,
                                 V::kIdToLabel,      V::kIdFrom,    V::kIdTo};

}  // namespace

const DlgTemplate& CVRmodDlg::Template() { return kTemplate; }

CVRmodDlg::CVRmodDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

bool CVRmodDlg::OnInitDialog() {
    m_Colour = 1;
    if (!m_structure) {
        EndDialog(IDCANCEL);
        return true;
    }
    if (auto* box = GetControl<CComboBox>(kIdColour)) {
        box->ResetContent();
        for (const char* c : kColours) box->AddString(c);
    }
    FillRefLineBox();
    if (auto* box = GetControl<CComboBox>(kIdColour)) box->SetCurSel(m_Colour);
    CDialog::OnInitDialog();
    EnableLineControls(m_WholeModel != 0);
    return true;
}

void CVRmodDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdFileName, m_FileName);
    DDX_Text(dx, kIdFrom, m_From);
    DDX_Text(dx, kIdStep, m_Step);
    DDX_Text(dx, kIdTo, m_To);
    DDX_Check(dx, kIdWholeModel, m_WholeModel);
}

void CVRmodDlg::FillRefLineBox() {
    auto* box = GetControl<CComboBox>(kIdRefLine);
    auto* lines = m_structure ? m_structure->GetRefLineList() : nullptr;
    if (!box || !lines || lines->GetCount() == 0) return;
    box->ResetContent();
    // The item data is the line's number, looked up again when it is used.
    for (const CRefLine* line : *lines)
        if (line->GetNo() >= 1)
            box->SetItemData(box->AddString(Format("%5d   %-20s", line->GetNo(), line->GetName().c_str())),
                             line->GetNo());
    box->SetCurSel(0);
}

void CVRmodDlg::EnableLineControls(bool wholeModel) {
    for (int id : kLineControls)
        if (CWnd* c = GetDlgItem(id)) c->EnableWindow(!wholeModel);
}

bool CVRmodDlg::OnCommand(int id, unsigned code) {
    if (id == kIdWholeModel && code == BN_CLICKED) {
        OnWholeModel();
        return true;
    }
    if (id == kIdColour && code == CBN_SELCHANGE) {
        if (auto* box = GetControl<CComboBox>(kIdColour); box && box->GetCurSel() >= 0) m_Colour = box->GetCurSel();
        return true;
    }
    if (id == kIdBrowse && code == BN_CLICKED) {
        OnBrowse();
        return true;
    }
    if (id == kIdApply && code == BN_CLICKED) {
        OnApply();
        return true;
    }
    return CDialog::OnCommand(id, code);
}

void CVRmodDlg::OnWholeModel() {
    UpdateData(true);
    EnableLineControls(IsDlgButtonChecked(kIdWholeModel) != 0);
}

void CVRmodDlg::OnBrowse() {
    UpdateData(true);
    CFileDialog dlg(false, "nff", m_FileName, kFilter, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    if (dlg.DoModal() != IDOK) return;
    m_FileName = dlg.GetPathName();
    UpdateData(false);
}

void CVRmodDlg::OnApply() {
    if (!UpdateData(true)) return;
    if (m_FileName.empty()) {
        vx::MessageBox(kNoSurfaceFileName);
        return;
    }
    int done = 0;
    {
        CWaitCursor wait;
        if (m_WholeModel) {
            done = m_structure->MakeVrSurfaceFile(1, 0, m_From, m_To, m_Step, m_Colour, m_FileName);
        } else {
            auto* box = GetControl<CComboBox>(kIdRefLine);
            const int sel = box ? box->GetCurSel() : -1;
            if (sel < 0) return;
            const int no = static_cast<int>(box->GetItemData(sel));
            done = m_structure->MakeVrSurfaceFile(0, no, m_From, m_To, m_Step, m_Colour, m_FileName);
        }
    }
    if (!done) vx::MessageBox(kSurfaceFileTrouble, "Warning", MB_OK | MB_ICONWARNING);
}

}  // namespace vx::design
