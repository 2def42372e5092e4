/*
 * Builds the dialog for one chart line from a fixed control table, moves angle, axial force and
 * level between controls and members, and hides the row the chart type does not use. The type is
 * looked at once, on opening, so the opener must set it before running the dialog.
 */
#include "design_app/calculation/ChartLineDlg.h"

namespace vx {

namespace {

using C = CChartLineDlg;

constexpr DlgControl kControls[] = {
    {C::kIdPhiLabel, CtlKind::Static, nullptr, 62381, {7, 9, 100, 8}, 0},
    {C::kIdPhi, CtlKind::Edit, "", 0, {110, 7, 40, 12}, CS_BORDER | CS_TABSTOP},
    {C::kIdPhiUnit, CtlKind::Static, "\u00b0", 0, {153, 9, 12, 8}, 0},
    {C::kIdNLabel, CtlKind::Static, nullptr, 62382, {7, 25, 100, 8}, 0},
    {C::kIdN, CtlKind::Edit, "", 0, {110, 23, 40, 12}, CS_BORDER | CS_TABSTOP},
    {C::kIdNUnit, CtlKind::Static, "kN", 0, {153, 25, 12, 8}, 0},
    {IDOK, CtlKind::PushButton, nullptr, 35013, {172, 7, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, 35014, {172, 25, 50, 14}, CS_TABSTOP},
    {C::kIdHelp, CtlKind::PushButton, nullptr, 35015, {172, 43, 50, 14}, CS_TABSTOP},
    {C::kIdLevelGroup, CtlKind::GroupBox, "Static", 0, {7, 42, 158, 66}, 0},
    {C::kIdLevel1, CtlKind::RadioButton, nullptr, 62383, {14, 54, 146, 10}, CS_GROUP | CS_TABSTOP},
    {C::kIdLevel2, CtlKind::RadioButton, nullptr, 62384, {14, 67, 146, 10}, 0},
    {C::kIdLevel3, CtlKind::RadioButton, nullptr, 62385, {14, 80, 146, 10}, 0},
    {C::kIdLevel4, CtlKind::RadioButton, nullptr, 62386, {14, 93, 146, 10}, 0},
};

constexpr DlgTemplate kTemplate = {C::kTemplateId, 229, 115, nullptr, 62380, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
                                   kControls};

}  // namespace

const DlgTemplate& CChartLineDlg::Template() { return kTemplate; }

CChartLineDlg::CChartLineDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

// A hidden row is exchanged like a visible one, so both numbers come back whatever the type; the
// caller decides which of them it stores.
void CChartLineDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdPhi, m_dPhi);
    DDX_Text(dx, kIdN, m_dN);
    // The result is the position of the chosen button counted from the first: the third gives 2,
    // which stands for 45 points.
    DDX_Radio(dx, kIdLevel1, m_nLevel);
}

// The rows the chart type has no use for are hidden; the others show.
bool CChartLineDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Type 1 hides the force and type 3 the angle; types 2 and 4 match neither test and show both
    // rows.
    const bool showN = m_nMode != kModeMomentAxial, showPhi = m_nMode != kModeBiaxial;
    for (int id : {kIdNLabel, kIdN, kIdNUnit})
        if (CWnd* c = GetDlgItem(id)) c->ShowWindow(showN);
    for (int id : {kIdPhiLabel, kIdPhi, kIdPhiUnit})
        if (CWnd* c = GetDlgItem(id)) c->ShowWindow(showPhi);
    return true;
}

}  // namespace vx
