/*
 * Lays out and runs several small modal dialogs: a picture that closes itself, the program
 * information, a list of errors and warnings, and a question about automatic updating. Each has a
 * constant control table and a template built on it, which Template() returns. Where OnInitDialog
 * is overridden it calls the base first and then sets texts or starts the timer, because the
 * controls must exist by then. The dialogs share no state; results go back through the ending code
 * and public members.
 */
#include "design_app/shell/ShellDialogs.h"

#include "model/Version.h"
#include "platform/StringTable.h"
#include "platform/ui/StaticLink.h"

#ifndef VEXA_ABOUT_LINK
// Used only when the build does not define the link itself. The value must be a string literal,
// since it goes into a constexpr table.
#define VEXA_ABOUT_LINK "README.md"
#endif

namespace vx {

namespace {

constexpr int kStrErrCaption = 62091, kStrErrors = 62092, kStrWarnings = 62093, kStrOk = 35013, kStrCancel = 35014;

// The picture fills the whole dialog and there is no button, so closing is left to the timer.
constexpr DlgControl kWelcomeControls[] = {
    {1000, CtlKind::Bitmap, "", CWelcomeDlg::kPictureId, {0, 0, 240, 150}, 0},
};
constexpr DlgTemplate kWelcome = {CWelcomeDlg::kTemplateId, 240, 150, "", 0, DS_MODALFRAME, kWelcomeControls};

// The version and build texts are placeholders and the system line is empty; OnInitDialog fills
// all three. The link keeps its text from here.
constexpr DlgControl kAboutControls[] = {
    {1000, CtlKind::Bitmap, "", design::CAboutDlg::kIconId, {10, 10, 21, 21}, 0},
    {design::CAboutDlg::kIdVersion, CtlKind::Static, "VEXADESIGN_VERSION", 0, {40, 10, 150, 10}, 0},
    {design::CAboutDlg::kIdBuild, CtlKind::Static, "BUILD STATUS", 0, {40, 24, 150, 40}, 0},
    {design::CAboutDlg::kIdSystem, CtlKind::Static, "", 0, {40, 68, 150, 10}, 0},
    {design::CAboutDlg::kIdLink, CtlKind::Static, VEXA_ABOUT_LINK, 0, {10, 84, 240, 10}, 0},
    {IDOK, CtlKind::PushButton, "OK", 0, {200, 10, 50, 14}, CS_DEFAULT | CS_TABSTOP},
};
constexpr DlgTemplate kAbout = {
    design::CAboutDlg::kTemplateId, 260, 102, "About VexaDesign", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kAboutControls};

constexpr int kErrorIcon = 142, kWarningIcon = 140;
// A null text with a string number takes its wording from the string table. Both lists are
// read-only and use a fixed-width font, so columns in the messages line up.
constexpr DlgControl kErrControls[] = {
    {1055, CtlKind::Bitmap, "", kErrorIcon, {7, 12, 21, 21}, 0},
    {CErrAndWarDlg::kIdErrorGroup, CtlKind::GroupBox, nullptr, kStrErrors, {34, 7, 270, 90}, 0},
    {CErrAndWarDlg::kIdErrors, CtlKind::Edit, "", 0, {40, 19, 258, 72}, CS_MULTILINE | CS_READONLY | CS_MONOSPACE},
    {1056, CtlKind::Bitmap, "", kWarningIcon, {7, 110, 21, 21}, 0},
    {CErrAndWarDlg::kIdWarningGroup, CtlKind::GroupBox, nullptr, kStrWarnings, {34, 105, 270, 90}, 0},
    {CErrAndWarDlg::kIdWarnings, CtlKind::Edit, "", 0, {40, 117, 258, 72}, CS_MULTILINE | CS_READONLY | CS_MONOSPACE},
    {IDOK, CtlKind::PushButton, nullptr, kStrOk, {7, 203, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, kStrCancel, {64, 203, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kErr = {CErrAndWarDlg::kTemplateId,
                              311,
                              224,
                              nullptr,
                              kStrErrCaption,
                              DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
                              kErrControls};

// Yes and No carry the ids of OK and Cancel, so the caller reads IDOK as the wish to switch
// automatic updating off.
constexpr DlgControl kAutoUpdateControls[] = {
    {1000, CtlKind::Static,
     "Updating the document contents took more than 5 seconds.\r\nTo speed up the program you may turn off the "
     "automatic update of document.",
     0, {7, 7, 230, 26}, 0},
    {1001, CtlKind::Static, "Toolbutton:", 0, {7, 40, 45, 10}, 0},
    {1002, CtlKind::Bitmap, "", CAutoUpdateDlg::kButtonPictureId, {56, 37, 16, 15}, 0},
    {1003, CtlKind::Static, "Switch off automatic update of document now?", 0, {7, 60, 230, 10}, 0},
    {CAutoUpdateDlg::kIdDontAsk, CtlKind::CheckBox, "Do not display this message again", 0, {7, 76, 160, 10},
     CS_TABSTOP},
    {IDOK, CtlKind::PushButton, "Yes", 0, {130, 92, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "No", 0, {187, 92, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kAutoUpdate = {CAutoUpdateDlg::kTemplateId,
                                     244,
                                     113,
                                     "Document update",
                                     0,
                                     DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
                                     kAutoUpdateControls};

constexpr DlgControl kTestControls[] = {
    {IDOK, CtlKind::PushButton, "OK", 0, {129, 7, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {129, 24, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kTest = {C2010Test::kTemplateId, 186, 95, "Dialog", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
                               kTestControls};

}  // namespace

// ---- Welcome

const DlgTemplate& CWelcomeDlg::Template() { return kWelcome; }

CWelcomeDlg::CWelcomeDlg() : CDialog(kWelcome) {}

bool CWelcomeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    SetTimer(kTimer, kFirstMs);
    return true;
}

// Runs in two steps on one timer: the first tick, after kFirstMs, marks the dialog as shown and
// starts the display time kShowMs; the second ends the dialog. The timer is stopped first each
// time, because it would otherwise keep firing at the old interval.
void CWelcomeDlg::OnTimer(unsigned id) {
    if (id != kTimer) return;
    KillTimer(kTimer);
    if (!m_shown) {
        m_shown = true;
        SetTimer(kTimer, kShowMs);
        return;
    }
    EndDialog(IDOK);
}

// ---- About

const DlgTemplate& design::CAboutDlg::Template() { return kAbout; }

design::CAboutDlg::CAboutDlg(CWnd* parent, SystemName system) : CDialog(kAbout, parent), m_system(std::move(system)) {}

// Joins the parts as "name release, machine": A, B and C give "A B, C".
std::string design::CAboutDlg::SystemLine(const SystemName& system) {
    return system.name + " " + system.release + ", " + system.machine;
}

// Swaps in a CStaticLink for the link's control and leaves the others to the base class. Ownership
// goes to the caller; m_link only points to the object and must not delete it or outlive it.
std::unique_ptr<CWnd> design::CAboutDlg::MakeControlObject(const DlgControl& control) {
    if (control.id != kIdLink) return CDialog::MakeControlObject(control);
    auto link = std::make_unique<CStaticLink>();
    m_link = link.get();
    return link;
}

bool design::CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The build text is fixed and split over three lines with "\r\n"; it has to be edited by hand.
    SetDlgItemText(kIdBuild,
                   std::string("Build status:") + "\r\n" + "Date:  xx.06.2013," + "\r\n" + "No.:   6-001" + "-DB44");
    SetDlgItemText(kIdSystem, SystemLine(m_system));
    SetDlgItemText(kIdVersion, kDesignAppVersion);
    return true;
}

// ---- Errors and warnings

const DlgTemplate& CErrAndWarDlg::Template() { return kErr; }

CErrAndWarDlg::CErrAndWarDlg(CWnd* parent) : CDialog(kErr, parent) {}

// The caller puts both texts into the members before showing the dialog.
void CErrAndWarDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdErrors, m_ErrText);
    DDX_Text(dx, kIdWarnings, m_WarText);
}

bool CErrAndWarDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(LoadResourceString(kStrErrCaption));
    SetDlgItemText(kIdErrorGroup, LoadResourceString(kStrErrors));
    SetDlgItemText(kIdWarningGroup, LoadResourceString(kStrWarnings));
    CWnd* cancel = GetDlgItem(IDCANCEL);
    SetDlgItemText(IDOK, LoadResourceString(kStrOk));
    // With m_OkOnly the user can only acknowledge the list, so Cancel is hidden; otherwise it is
    // shown and labelled, and the caller can tell the two answers apart.
    if (m_OkOnly) {
        if (cancel) cancel->ShowWindow(false);
    } else {
        if (cancel) cancel->ShowWindow(true);
        SetDlgItemText(IDCANCEL, LoadResourceString(kStrCancel));
    }
    return true;
}

// ---- Document update

const DlgTemplate& CAutoUpdateDlg::Template() { return kAutoUpdate; }

void CAutoUpdateDlg::DoDataExchange(CDataExchange& dx) { DDX_Check(dx, kIdDontAsk, m_DontAsk); }

bool CAutoUpdateDlg::OnCommand(int id, unsigned code) {
    // Follows each click at once (0, 1, 0 and so on) and does not wait for the exchange on OK, so
    // the choice is also kept when the user answers No.
    if (id == kIdDontAsk && code == BN_CLICKED) m_DontAsk = m_DontAsk ? 0 : 1;
    return CDialog::OnCommand(id, code);
}

// ---- 2010 Test

const DlgTemplate& C2010Test::Template() { return kTest; }

}  // namespace vx
