// The small window shells. Their one rule of their own: a moved shear-reinforcement sheet marks
// the cross-section window's picture valid (CShearReinfSheet::OnMove), so that the area the
// sheet uncovers is copied from the stored picture instead of the section being drawn again.
#include "design_app/small_dialogs/ProgressDialogs.h"

#include "design_app/section_window/SectionDesignDlg.h"
#include "platform/StringTable.h"

namespace vx::design {

namespace {

constexpr DlgControl kDesignProgressControls[] = {
    {CDesignProgressDlg::kIdBar, CtlKind::Progress, "", 0, {7, 14, 186, 10}, 0},
};
constexpr DlgTemplate kDesignProgress = {
    CDesignProgressDlg::kTemplateId, 200, 26, "Design progress", 0, DS_MODALFRAME | DS_CAPTION | DS_VISIBLE,
    kDesignProgressControls};

constexpr DlgControl kModelessControls[] = {
    {CModelessDlg::kIdText, CtlKind::Static, "", 0, {14, 10, 93, 31}, 0},
};
constexpr DlgTemplate kModeless = {
    CModelessDlg::kTemplateId, 121, 51, "Dialog", 0, DS_MODALFRAME | DS_CAPTION | DS_VISIBLE, kModelessControls};

}  // namespace

bool CProgressDlg::OnInitDialog() {
    vx::CProgressDlg::OnInitDialog();
    SetStatus("");
    return true;
}

const DlgTemplate& CDesignProgressDlg::Template() { return kDesignProgress; }
CDesignProgressDlg::CDesignProgressDlg(CWnd* parent) : CDialog(kDesignProgress, parent) {}

const DlgTemplate& CModelessDlg::Template() { return kModeless; }
CModelessDlg::CModelessDlg(CWnd* parent) : CDialog(kModeless, parent) {}

CShearReinfSheet::CShearReinfSheet(unsigned captionId, CWnd* parent, unsigned firstPage)
    : CShearReinfSheet(LoadResourceString(static_cast<int>(captionId)), parent, firstPage) {}

CShearReinfSheet::CShearReinfSheet(const std::string& caption, CWnd* parent, unsigned firstPage)
    : CPropertySheet(caption, parent, static_cast<int>(firstPage)), m_parent(parent) {}

void CShearReinfSheet::OnMove(int x, int y) {
    CPropertySheet::OnMove(x, y);
    if (auto* window = dynamic_cast<CSectionDesignDlg*>(m_parent)) window->SetDrawingValid();
}

}  // namespace vx::design
