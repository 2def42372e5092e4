// The section drawing attributes dialog.
//
// Its window, in order:
//   1. construction: the seventeen flags read from the model window's section drawing settings,
//      then "Center of gravity" and "Refline intersection" cleared;
//   2. OnInitDialog: the texts set, the boxes show the flags;
//   3. a click on a box (ApplyAttributes): all boxes read, all seventeen flags written into the
//      settings the model window holds at that moment, the model window refreshed;
//   4. a scaling "..." (OpenScaling): the scaling dialog of the row's type on the settings the
//      model window holds, modal; the section results' "..." (OpenSecResSpecify): the
//      section-result specification, modal;
//   5. "Close" (OnOK): the boxes read, WM_USER + 7 (wParam 1) posted to the model window, the
//      window hidden; the model window destroys it and keeps the object;
//   6. Escape: the window hidden, the model window not told; its next "Attributes..." shows it.
#include "frame_app/model_window/AttributesDesignDlg.h"

#include "frame_app/model_window/FrameInput.h"
#include "frame_app/plots/PlotSectionResDlg.h"
#include "frame_app/plots/ScalingDlg.h"
#include "views/DesignDrawAtt.h"

namespace vx {

namespace {

using D = CAttributesDesignDlg;
using A = CDesignDrawAtt;
constexpr int kSecResSpecify = -1;  // the "..." opens the section-result specification
constexpr std::array<D::Row, D::kFlagCount> kRows = {{
    {1234, 0, 0, "Legend", &A::GetShowLegend, &A::SetShowLegend},
    {D::kIdCog, 0, 0, "Center of gravity", &A::GetShowCog, &A::SetShowCog},
    {D::kIdConnect, 0, 0, "Refline intersection", &A::GetShowConnect, &A::SetShowConnect},
    {1055, 1059, 21, "Sect. point no.", &A::GetShowPointNo, &A::SetShowPointNo},
    {1056, 1060, 22, "Sect. panel no.", &A::GetShowPanelNo, &A::SetShowPanelNo},
    {D::kIdDimLines, 1061, 23, "Dimension lines", &A::GetShowDimLines, &A::SetShowDimLines},
    {1576, 1064, 24, "Coordinate value", &A::GetShowCoord, &A::SetShowCoord},
    {1073, 0, 0, "Reinforcement", &A::GetShowReinf, &A::SetShowReinf},
    {D::kIdReinfNo, 1070, 25, "Reinf. no.", &A::GetShowReinfNo, &A::SetShowReinfNo},
    {1071, 1072, 26, "Reinf. diam.", &A::GetShowReinfDiam, &A::SetShowReinfDiam},
    {1074, 0, 0, "Tendons", &A::GetShowPrest, &A::SetShowPrest},
    {1075, 1076, 29, "Tendon no.", &A::GetShowPrestNo, &A::SetShowPrestNo},
    {1077, 1078, 30, "Tendon area", &A::GetShowPrestArea, &A::SetShowPrestArea},
    {1080, 1081, 31, "Sub areas", &A::GetShowSubArea, &A::SetShowSubArea},
    {1065, 1066, 27, "Shear areas", &A::GetShowShearArea, &A::SetShowShearArea},
    {1067, 1068, 28, "Torsion areas", &A::GetShowTorsionArea, &A::SetShowTorsionArea},
    {D::kIdSectionResults, D::kIdSecResSpecify, kSecResSpecify, "Section results", &A::GetStressShow,
     &A::SetStressShow},
}};
// The rows in the order the flags are written: the settings' own order, which differs from the
// dialog's in rows 5 and 6.
constexpr int kWriteOrder[D::kFlagCount] = {0, 1, 2, 3, 5, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
// Rows 2 and 3 start cleared whatever the settings hold.
constexpr int kClearedRows[] = {1, 2};

// Seventeen rows of 13 units in the group box, each "..." to the right of its box.
constexpr int kTop = 16, kPitch = 13;
constexpr DlgControl Box(int row) {
    const D::Row& r = kRows[static_cast<size_t>(row)];
    return {r.box, CtlKind::CheckBox, r.text, 0, {12, kTop + kPitch * row, 86, 10}, CS_TABSTOP};
}
constexpr DlgControl More(int row) {
    const D::Row& r = kRows[static_cast<size_t>(row)];
    return {r.more, CtlKind::PushButton, "...", 0, {102, kTop - 1 + kPitch * row, 16, 12}, CS_TABSTOP};
}
// clang-format off
constexpr DlgControl kControls[] = {
    {D::kIdGroup, CtlKind::GroupBox, "Attributes to include", 0, {5, 4, 120, 238}, 0},
    Box(0), Box(1), Box(2), Box(3), More(3), Box(4), More(4), Box(5), More(5), Box(6), More(6), Box(7),
    Box(8), More(8), Box(9), More(9), Box(10), Box(11), More(11), Box(12), More(12), Box(13), More(13),
    Box(14), More(14), Box(15), More(15), Box(16), More(16),
    {IDOK, CtlKind::PushButton, "Close", 0, {5, 252, 55, 14}, CS_DEFAULT | CS_TABSTOP},
    {D::kIdHelp, CtlKind::PushButton, "Help", 0, {70, 252, 55, 14}, CS_TABSTOP},
};
// clang-format on
constexpr DlgTemplate kTemplate = {D::kTemplateId, 130, 280, "", 0, DS_CAPTION | DS_SYSMENU | DS_VISIBLE, kControls};
constexpr int kHelpTopic = 153;

}  // namespace

const DlgTemplate& CAttributesDesignDlg::Template() { return kTemplate; }
const std::array<CAttributesDesignDlg::Row, CAttributesDesignDlg::kFlagCount>& CAttributesDesignDlg::Rows() {
    return kRows;
}

CAttributesDesignDlg::CAttributesDesignDlg(CFrameInput* modelWindow)
    : CDialog(kTemplate, modelWindow), m_modelWindow(modelWindow) {
    if (const CDesignDrawAtt* att = modelWindow ? modelWindow->GetDesignDrawAtt() : nullptr)
        for (size_t i = 0; i < kRows.size(); ++i) m_Flags[i] = (att->*kRows[i].get)();
    for (int row : kClearedRows) m_Flags[static_cast<size_t>(row)] = 0;
}

bool CAttributesDesignDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText("Attributes");
    UpdateData(false);
    return true;
}

void CAttributesDesignDlg::DoDataExchange(CDataExchange& dx) {
    for (size_t i = 0; i < kRows.size(); ++i) DDX_Check(dx, kRows[i].box, m_Flags[i]);
}

void CAttributesDesignDlg::ApplyAttributes() {
    UpdateData(true);
    if (CDesignDrawAtt* att = m_modelWindow->GetDesignDrawAtt())
        for (int row : kWriteOrder) {
            const auto i = static_cast<size_t>(row);
            (att->*kRows[i].set)(m_Flags[i]);
        }
    m_modelWindow->RefreshModel();
}

void CAttributesDesignDlg::OpenSecResSpecify() {
    // The specification reads the settings the model window holds when it opens.
    if (!m_modelWindow->GetDesignDrawAtt()) return;
    CPlotSecResSpecify dlg(this);
    dlg.DoModal();
}

void CAttributesDesignDlg::OpenScaling(int type) {
    CDesignDrawAtt* att = m_modelWindow->GetDesignDrawAtt();
    if (!att) return;
    frame::CScalingDlg dlg(this);
    dlg.SetType(type);
    dlg.SetDesignDrawAtt(att);
    dlg.DoModal();
}

void CAttributesDesignDlg::OnOK() {
    UpdateData(true);
    m_modelWindow->PostMessage(kClosed, 1, 0);
    EndDialog(IDOK);
}

void CAttributesDesignDlg::OnMove(int, int) { m_modelWindow->SetKeepImage(1); }

bool CAttributesDesignDlg::OnCommand(int id, unsigned code) {
    if (code == BN_CLICKED) {
        if (id == kIdSecResSpecify) return OpenSecResSpecify(), true;
        for (const Row& r : kRows) {
            if (r.box == id) return ApplyAttributes(), true;
            if (r.more == id && r.more != 0) return OpenScaling(r.scalingType), true;
        }
        if (id == kIdHelp) return ShowHelp(kHelpTopic), true;
    }
    return CDialog::OnCommand(id, code);
}

}  // namespace vx
