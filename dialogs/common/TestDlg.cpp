/*
 * Defines a dialog from constant tables alone, adding no handlers to the base class.
 */
#include "dialogs/common/TestDlg.h"

namespace {
using namespace vx;
// Both buttons carry the standard ids, so this class maps no command for them.
constexpr DlgControl kControls[] = {
    {IDOK, CtlKind::PushButton, "OK", 0, {129, 7, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {129, 24, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {CTestDlg::kTemplateId,
                                   186,
                                   95,
                                   "Test of VexaDlg interface",
                                   0,
                                   DS_MODALFRAME | DS_CAPTION | DS_SYSMENU | DS_VISIBLE,
                                   kControls};
}  // namespace

// The template has static storage, so the returned reference outlives every dialog.
const DlgTemplate& CTestDlg::Template() { return kTemplate; }

CTestDlg::CTestDlg(CWnd* parent) : CDialog(kTemplate, parent) {}
