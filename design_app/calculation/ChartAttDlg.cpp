// The chart attributes dialog. OK protocol (OnOK), in this order:
// 1. The fields are read (DoDataExchange); a number that does not read or a text over its limit
//    keeps the dialog open with the platform's prompt.
// 2. A step of either axis not above 0 gives message 41051 and keeps the dialog open.
// 3. A "To" of either axis not above its "From" gives message 41050 and keeps it open.
// 4. The dialog ends with OK.
#include "design_app/calculation/ChartAttDlg.h"

#include "platform/MessageBox.h"
#include "platform/StringTable.h"

namespace vx {

namespace {

using A = CChartAttDlg;

// The string id of the caption over both refusal messages in OnOK.
constexpr int kStrProgramName = 128;

// A control carries either a literal text or, with a null text, the id of a string resource; the
// edits start empty and are filled by DoDataExchange. The order of the two radio buttons matters:
// CS_GROUP on the first opens the group and the second belongs to it because it follows without
// that flag.
constexpr DlgControl kControls[] = {
    {1201, CtlKind::Static, nullptr, 62331, {7, 9, 50, 8}, 0},
    {A::kIdName, CtlKind::Edit, "", 0, {60, 7, 130, 12}, CS_BORDER | CS_TABSTOP},
    {IDOK, CtlKind::PushButton, nullptr, 35013, {223, 7, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, 35014, {223, 25, 50, 14}, CS_TABSTOP},
    {A::kIdHelp, CtlKind::PushButton, nullptr, 35015, {223, 43, 50, 14}, CS_TABSTOP},
    {1203, CtlKind::GroupBox, nullptr, 62333, {7, 24, 183, 38}, 0},
    {A::kIdHorzGrid, CtlKind::CheckBox, nullptr, 62334, {14, 35, 170, 10}, CS_TABSTOP},
    {A::kIdVertGrid, CtlKind::CheckBox, nullptr, 62335, {14, 48, 170, 10}, CS_TABSTOP},
    {1204, CtlKind::GroupBox, nullptr, 62336, {7, 66, 266, 78}, 0},
    {1207, CtlKind::Static, nullptr, 35038, {72, 77, 50, 8}, 0},
    {1208, CtlKind::Static, nullptr, 35039, {126, 77, 50, 8}, 0},
    {1209, CtlKind::Static, nullptr, 35040, {180, 77, 40, 8}, 0},
    {1210, CtlKind::Static, nullptr, 62337, {224, 77, 44, 8}, 0},
    {1211, CtlKind::Static, nullptr, 62338, {14, 90, 56, 8}, 0},
    {A::kIdHorzFrom, CtlKind::Edit, "", 0, {72, 88, 50, 12}, CS_BORDER | CS_TABSTOP},
    {A::kIdHorzTo, CtlKind::Edit, "", 0, {126, 88, 50, 12}, CS_BORDER | CS_TABSTOP},
    {A::kIdHorzStep, CtlKind::Edit, "", 0, {180, 88, 40, 12}, CS_BORDER | CS_TABSTOP},
    {A::kIdHorzText, CtlKind::Edit, "", 0, {224, 88, 48, 12}, CS_BORDER | CS_TABSTOP},
    {1212, CtlKind::Static, nullptr, 62339, {14, 106, 56, 8}, 0},
    {A::kIdVertFrom, CtlKind::Edit, "", 0, {72, 104, 50, 12}, CS_BORDER | CS_TABSTOP},
    {A::kIdVertTo, CtlKind::Edit, "", 0, {126, 104, 50, 12}, CS_BORDER | CS_TABSTOP},
    {A::kIdVertStep, CtlKind::Edit, "", 0, {180, 104, 40, 12}, CS_BORDER | CS_TABSTOP},
    {A::kIdVertText, CtlKind::Edit, "", 0, {224, 104, 48, 12}, CS_BORDER | CS_TABSTOP},
    {1213, CtlKind::Static, nullptr, 62340, {14, 125, 64, 8}, 0},
    {A::kIdBottomLeft, CtlKind::RadioButton, nullptr, 62341, {80, 124, 70, 10}, CS_GROUP | CS_TABSTOP},
    {A::kIdOrigo, CtlKind::RadioButton, nullptr, 62342, {154, 124, 60, 10}, 0},
};

// The size leaves a margin of 7 units around the controls: the axis group box ends at 7 + 266 =
// 273 across and 66 + 78 = 144 down, which gives 280 by 151. A control added below or beside it
// needs a larger template.
constexpr DlgTemplate kTemplate = {A::kTemplateId, 280, 151, nullptr, 62330, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
                                   kControls};

}  // namespace

const DlgTemplate& CChartAttDlg::Template() { return kTemplate; }

CChartAttDlg::CChartAttDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

// Serves both directions: the members fill the controls when the dialog opens, and OnOK reads them
// back.
void CChartAttDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Check(dx, kIdHorzGrid, m_bInclHorzGrid);
    DDX_Check(dx, kIdVertGrid, m_bInclVertGrid);
    DDX_Text(dx, kIdName, m_strName);
    // A length check has to follow the exchange of its own field directly, as it tests the text
    // just read and sends the user back to that field.
    DDV_MaxChars(dx, kIdName, m_strName, kMaxName);
    DDX_Text(dx, kIdHorzFrom, m_dHorzFrom);
    DDX_Text(dx, kIdHorzTo, m_dHorzTo);
    DDX_Text(dx, kIdHorzStep, m_dHorzStep);
    DDX_Text(dx, kIdHorzText, m_strHorzText);
    DDV_MaxChars(dx, kIdHorzText, m_strHorzText, kMaxAxisText);
    DDX_Text(dx, kIdVertFrom, m_dVertFrom);
    DDX_Text(dx, kIdVertTo, m_dVertTo);
    DDX_Text(dx, kIdVertStep, m_dVertStep);
    DDX_Text(dx, kIdVertText, m_strVertText);
    DDV_MaxChars(dx, kIdVertText, m_strVertText, kMaxAxisText);
    // Only the first button of the group is named; the value is the position within the group, so
    // a button inserted before "Origo" would shift the numbers the opener reads.
    DDX_Radio(dx, kIdBottomLeft, m_nAxisPos);
}

// The members are overwritten before the range checks, so after a refusal followed by Cancel they
// can hold rejected values. The opener must use them only when the dialog ended with IDOK.
void CChartAttDlg::OnOK() {
    if (!UpdateData(true)) return;
    const std::string caption = LoadResourceString(kStrProgramName);
    if (m_dHorzStep <= 0.0 || m_dVertStep <= 0.0) {
        MessageBox(LoadResourceString(kStrStepNotPositive), caption, MB_OK | MB_ICONWARNING);
        return;
    }
    // Equal ends are refused too: 100 to 100 fails, while -50 to -10 passes, because only the
    // order counts and not the sign.
    if (m_dHorzTo <= m_dHorzFrom || m_dVertTo <= m_dVertFrom) {
        MessageBox(LoadResourceString(kStrFromNotBelowTo), caption, MB_OK | MB_ICONWARNING);
        return;
    }
    EndDialog(IDOK);
}

}  // namespace vx
