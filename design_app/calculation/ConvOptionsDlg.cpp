// The convergence settings dialog. OK protocol:
// 1. The fields are read in the order Mx, My, N, iterations, incremental loading, each checked
//    against its range as it is read (DoDataExchange); a refused field keeps the dialog open.
// 2. The caller's apply step runs (m_onApply); its refusal keeps the dialog open too (OnOK).
// 3. The dialog ends with OK.
#include "design_app/calculation/ConvOptionsDlg.h"

namespace vx {

namespace {

using C = CConvOptionsDlg;

constexpr DlgControl kControls[] = {
    {IDC_STATIC, CtlKind::Static, "Maximum number of iterations:", 0, {7, 9, 110, 8}, 0},
    {C::kIdMaxIterations, CtlKind::Edit, "", 0, {120, 7, 50, 12}, CS_BORDER | CS_TABSTOP},
    {IDC_STATIC, CtlKind::GroupBox, "Convergence tolerance:", 0, {7, 26, 163, 60}, 0},
    {IDC_STATIC, CtlKind::Static, "N:", 0, {20, 40, 30, 8}, 0},
    {C::kIdTolN, CtlKind::Edit, "", 0, {60, 38, 60, 12}, CS_BORDER | CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Mx:", 0, {20, 54, 30, 8}, 0},
    {C::kIdTolMx, CtlKind::Edit, "", 0, {60, 52, 60, 12}, CS_BORDER | CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "My:", 0, {20, 68, 30, 8}, 0},
    {C::kIdTolMy, CtlKind::Edit, "", 0, {60, 66, 60, 12}, CS_BORDER | CS_TABSTOP},
    {C::kIdIncremental, CtlKind::CheckBox, "Use incremental loading", 0, {7, 94, 120, 10}, CS_TABSTOP},
    {IDOK, CtlKind::PushButton, "OK", 0, {180, 7, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {180, 25, 50, 14}, CS_TABSTOP},
};

constexpr DlgTemplate kTemplate = {
    C::kTemplateId, 237, 112, "Convergence settings", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kControls};

}  // namespace

const DlgTemplate& CConvOptionsDlg::Template() { return kTemplate; }

CConvOptionsDlg::CConvOptionsDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

void CConvOptionsDlg::DoDataExchange(CDataExchange& dx) {
    const struct {
        int id;
        double* value;
    } tolerances[] = {{kIdTolMx, &m_dTolMx}, {kIdTolMy, &m_dTolMy}, {kIdTolN, &m_dTolN}};
    for (const auto& t : tolerances) {
        DDX_Text(dx, t.id, *t.value);
        DDV_MinMaxDouble(dx, t.id, *t.value, kMinTolerance, kMaxTolerance);
    }
    DDX_Text(dx, kIdMaxIterations, m_nMaxIterations);
    DDV_MinMaxInt(dx, kIdMaxIterations, m_nMaxIterations, kMinIterations, kMaxIterations);
    DDX_Check(dx, kIdIncremental, m_bIncrementalLoading);
}

void CConvOptionsDlg::OnOK() {
    if (!UpdateData(true)) return;
    if (m_onApply && !m_onApply(*this)) return;
    EndDialog(IDOK);
}

}  // namespace vx
