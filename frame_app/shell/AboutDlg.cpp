/*
 * Shows a modal box with the program's version, its build lines, the system it runs on and a link.
 * The template fixes the places of the texts, and OnInitDialog fills them in once the controls
 * exist. The link needs a control class of its own, which MakeControlObject supplies while the
 * controls are being made.
 */
#include "frame_app/shell/AboutDlg.h"

#include "model/Version.h"
#include "platform/SystemInfo.h"
#include "platform/ui/StaticLink.h"

namespace vx {

namespace {

constexpr DlgControl kControls[] = {
    {CAboutDlg::kIdName, CtlKind::Static, "", 0, {12, 10, 170, 10}, 0},
    {CAboutDlg::kIdBuild, CtlKind::Static, "", 0, {12, 24, 170, 36}, 0},
    {CAboutDlg::kIdSystem, CtlKind::Static, "", 0, {12, 64, 220, 10}, 0},
    {CAboutDlg::kIdLink, CtlKind::Static, CAboutDlg::kLinkText, 0, {12, 80, 170, 10}, 0},
    {IDOK, CtlKind::PushButton, "OK", 0, {190, 8, 50, 14}, CS_DEFAULT | CS_TABSTOP | CS_GROUP},
};
constexpr DlgTemplate kTemplate = {CAboutDlg::kTemplateId,
                                   248,
                                   98,
                                   "About VexaFrame",
                                   0,
                                   DS_MODALFRAME | DS_CAPTION | DS_SYSMENU | DS_VISIBLE,
                                   kControls};

}  // namespace

const DlgTemplate& CAboutDlg::Template() { return kTemplate; }

CAboutDlg::CAboutDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

std::unique_ptr<CWnd> CAboutDlg::MakeControlObject(const DlgControl& control) {
    if (control.id != kIdLink) return CDialog::MakeControlObject(control);
    // The pointer is noted before the object is returned, because the return hands ownership to
    // the caller and leaves the local empty.
    auto link = std::make_unique<CStaticLink>();
    m_link = link.get();
    return link;
}

bool CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(kIdName, kFrameAppVersion);
    SetDlgItemText(kIdBuild, std::string("Build status:\r\n") + "Date:  xx.06.2013,\r\n" + "No.:   6-001" + "-DB44");
    // The system's name and its release stand where a service pack would.
    const SystemName system = GetSystemName();
    // Name "Linux" with release "6.1" gives "Linux, 6.1"; without a release the name stands alone,
    // with no trailing comma.
    SetDlgItemText(kIdSystem, system.release.empty() ? system.name : system.name + ", " + system.release);
    SetDlgItemText(kIdLink, kLinkText);
    return true;
}

}  // namespace vx
