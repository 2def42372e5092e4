/*
 * Builds a modal dialog from a constant template and puts the caller's m_Text into its read-only
 * box once, as the dialog opens, so a later change of m_Text does not show.
 */
#include "frame_app/shell/ProgInfo.h"

#include "frame_app/results/SolveResources.h"

namespace vx {

namespace {

constexpr DlgControl kControls[] = {
    {CProgInfo::kIdText, CtlKind::Edit, "", 0, {7, 7, 301, 166}, CS_MULTILINE | CS_READONLY | CS_TABSTOP | CS_BORDER},
    {IDOK, CtlKind::PushButton, "OK", 0, {132, 180, 50, 14}, CS_DEFAULT | CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {
    CProgInfo::kTemplateId, 315, 202, "Program info", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kControls};

}  // namespace

const DlgTemplate& CProgInfo::Template() { return kTemplate; }

CProgInfo::CProgInfo(CWnd* parent) : CDialog(kTemplate, parent) {}

bool CProgInfo::OnInitDialog() {
    CDialog::OnInitDialog();
    // Written straight to the control, after the base class's initialisation, as this class has no
    // data exchange.
    SetDlgItemText(kIdText, m_Text);
    return true;
}

std::span<const DlgTemplate* const> ProgInfoDialogTemplates() {
    static const DlgTemplate* const templates[] = {&CProgInfo::Template()};
    return templates;
}

}  // namespace vx
