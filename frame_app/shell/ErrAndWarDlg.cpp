// The count-down of the messages dialog:
// 1. OnInitDialog starts timer 3 (1000 ms) with nothing elapsed.
// 2. Each tick (OnTimer) adds 1000 ms. While the elapsed time is at most 5000 ms it shows the
//    seconds left, (5000 - elapsed) / 1000: 4, 3, 2, 1, 0. The tick that takes it past 5000 ms
//    (the sixth) ends the dialog as OK without a count of -1.
// 3. "Stop timer!" (OnCommand) kills the timer and clears the count; only a button ends it then.
#include "frame_app/shell/ErrAndWarDlg.h"

#include "frame_app/shell/ReportDialogResources.h"
#include "platform/Format.h"
#include "platform/StringTable.h"

namespace vx::frame {

namespace {

constexpr int kStrCaption = 62300, kStrFrame = 62301, kStrClose = 61606, kStrContinue = 61609, kStrStopRun = 61610;
using D = CErrAndWarDlg;

constexpr DlgControl kControls[] = {
    {IDOK, CtlKind::PushButton, "OK", 0, {7, 272, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {64, 272, 50, 14}, CS_TABSTOP},
    {D::kIdFrame, CtlKind::GroupBox, nullptr, kStrFrame, {7, 28, 311, 236}, 0},
    {D::kIdMessages, CtlKind::Edit, "", 0, {14, 40, 297, 218}, CS_MULTILINE | CS_READONLY | CS_MONOSPACE},
    {D::kIdIcon, CtlKind::Icon, "", 0, {7, 5, 20, 20}, 0},
    {D::kIdCountDown, CtlKind::Static, "", 0, {121, 275, 130, 10}, 0},
    {D::kIdStopTimer, CtlKind::PushButton, "Stop timer!", 0, {258, 272, 60, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {D::kTemplateId, 325, 293, nullptr, kStrCaption, DS_MODALFRAME | DS_CAPTION,
                                   kControls};

}  // namespace

const DlgTemplate& CErrAndWarDlg::Template() { return kTemplate; }

CErrAndWarDlg::CErrAndWarDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

void CErrAndWarDlg::DoDataExchange(CDataExchange& dx) { DDX_Text(dx, kIdMessages, m_Text); }

bool CErrAndWarDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(LoadResourceString(kStrCaption));
    SetDlgItemText(kIdFrame, LoadResourceString(kStrFrame));
    CWnd* cancel = GetDlgItem(IDCANCEL);
    if (m_Errors) {
        if (cancel) cancel->ShowWindow(false);
        SetDlgItemText(IDOK, LoadResourceString(kStrClose));
    } else {
        if (cancel) cancel->ShowWindow(true);
        SetDlgItemText(IDOK, LoadResourceString(kStrContinue));
        SetDlgItemText(IDCANCEL, LoadResourceString(kStrStopRun));
    }
    SetTimer(kTimer, kPeriodMs);
    m_elapsedMs = 0;
    return true;
}

void CErrAndWarDlg::OnTimer(unsigned id) {
    if (id != kTimer) return CDialog::OnTimer(id);
    m_elapsedMs += static_cast<int>(kPeriodMs);
    if (m_elapsedMs > kCloseAfterMs) {
        KillTimer(kTimer);
        EndDialog(IDOK);
        return;
    }
    SetDlgItemText(kIdCountDown, Format("Terminates in %i sec.", (kCloseAfterMs - m_elapsedMs) / 1000));
}

bool CErrAndWarDlg::OnCommand(int id, unsigned code) {
    if (id != kIdStopTimer || code != BN_CLICKED) return CDialog::OnCommand(id, code);
    KillTimer(kTimer);
    SetDlgItemText(kIdCountDown, "");
    return true;
}

}  // namespace vx::frame

namespace vx {

std::span<const DlgTemplate* const> MessageDialogTemplates() {
    static const DlgTemplate* const templates[] = {&frame::CErrAndWarDlg::Template()};
    return templates;
}

}  // namespace vx
