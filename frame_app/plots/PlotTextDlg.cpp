#include "frame_app/plots/PlotTextDlg.h"

#include "frame_app/shell/ReportDialogResources.h"
#include "platform/StringTable.h"

namespace vx {

namespace {

using D = CPlotTextDlg;
constexpr DlgControl kControls[] = {
    {IDC_STATIC, CtlKind::GroupBox, "", 0, {7, 4, 267, 56}, 0},
    {D::kIdLabel, CtlKind::Static, nullptr, 62751, {14, 15, 80, 8}, 0},
    {D::kIdText, CtlKind::Edit, "", 0, {14, 27, 253, 12}, CS_TABSTOP},
    {D::kIdHeader, CtlKind::CheckBox, "Header", 0, {14, 44, 50, 10}, CS_TABSTOP},
    {D::kIdFooter, CtlKind::CheckBox, "Footer", 0, {70, 44, 50, 10}, CS_TABSTOP},
    {IDOK, CtlKind::PushButton, nullptr, 61600, {7, 66, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, 61601, {64, 66, 50, 14}, CS_TABSTOP},
    {D::kIdHelp, CtlKind::PushButton, nullptr, 61602, {224, 66, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {D::kTemplateId, 281, 87, D::kCaption, 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
                                   kControls};

}  // namespace

const DlgTemplate& CPlotTextDlg::Template() { return kTemplate; }

CPlotTextDlg::CPlotTextDlg(CWnd* parent, const char* text, int mode)
    : CDialog(kTemplate, parent), m_Text(text ? text : ""), m_Mode(mode) {}

bool CPlotTextDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(kCaption);
    for (int id : {kIdHeader, kIdFooter})
        if (CWnd* c = GetDlgItem(id)) c->ShowWindow(false);
    return true;
}

void CPlotTextDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdText, m_Text);
    DDX_Check(dx, kIdHeader, m_Header);
    DDX_Check(dx, kIdFooter, m_Footer);
}

bool CPlotTextDlg::OnCommand(int id, unsigned code) {
    if (id == kIdHelp && code == BN_CLICKED) return true;
    return CDialog::OnCommand(id, code);
}

std::span<const DlgTemplate* const> PlotTextDialogTemplates() {
    static const DlgTemplate* const templates[] = {&CPlotTextDlg::Template()};
    return templates;
}

}  // namespace vx
