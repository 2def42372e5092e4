// The frame view dialog.
//
// Its window, in order:
//   1. OnInitDialog: the texts; "On" when the current frame leaves hidden elements out, else
//      "Off"; the three lists filled with 72 rows each and the frame's angles shown (RowOfAngle);
//   2. the buttons (OnCommand), each on the current frame of that moment: "Rotate!" (Rotate),
//      "No rotation!" (RotateTo 0, 0, 0; the lists keep their rows), "Zoom!" (the model window's
//      zoom rectangle armed), "No zoom!" (scaling, zoom origins, zoom factor and both scroll
//      offsets back to none), "On" (hidden elements left out, sorted at once), "Off" (the flag
//      cleared, nothing sorted);
//   3. Close (the "Close" button, Escape or the close box): the radio read and WM_USER + 5 posted
//      to the model window, which destroys the window and keeps the object.
#include "frame_app/model_window/FrameViewDlg.h"

#include <cmath>

#include "analysis/Frame.h"
#include "frame_app/model_window/FrameInput.h"
#include "platform/Format.h"
#include "platform/Progress.h"

namespace vx {

namespace {

using D = CFrameViewDlg;
constexpr DlgControl kControls[] = {
    {D::kIdRotateGroup, CtlKind::GroupBox, "Rotate", 0, {5, 4, 95, 68}, 0},
    {D::kIdLabelX, CtlKind::Static, "X-axis:", 0, {11, 15, 26, 8}, 0},
    {D::kIdLabelY, CtlKind::Static, "Y-axis:", 0, {40, 15, 26, 8}, 0},
    {D::kIdLabelZ, CtlKind::Static, "Z-axis:", 0, {69, 15, 26, 8}, 0},
    {D::kIdListX, CtlKind::ComboBox, "", 0, {11, 25, 26, 14}, CS_TABSTOP},
    {D::kIdListY, CtlKind::ComboBox, "", 0, {40, 25, 26, 14}, CS_TABSTOP},
    {D::kIdListZ, CtlKind::ComboBox, "", 0, {69, 25, 26, 14}, CS_TABSTOP},
    {D::kIdRotate, CtlKind::PushButton, "Rotate!", 0, {11, 50, 40, 14}, CS_TABSTOP},
    {D::kIdNoRotation, CtlKind::PushButton, "No rotation!", 0, {54, 50, 41, 14}, CS_TABSTOP},
    {D::kIdZoomGroup, CtlKind::GroupBox, "Zoom", 0, {5, 76, 95, 28}, 0},
    {D::kIdZoom, CtlKind::PushButton, "Zoom!", 0, {11, 86, 40, 14}, CS_TABSTOP},
    {D::kIdNoZoom, CtlKind::PushButton, "No zoom!", 0, {54, 86, 41, 14}, CS_TABSTOP},
    {D::kIdEffectGroup, CtlKind::GroupBox, "3D effect", 0, {5, 108, 95, 22}, 0},
    {D::kIdOn, CtlKind::RadioButton, "On", 0, {11, 117, 30, 10}, CS_GROUP | CS_TABSTOP},
    {D::kIdOff, CtlKind::RadioButton, "Off", 0, {54, 117, 30, 10}, 0},
    {IDOK, CtlKind::PushButton, "Close", 0, {5, 134, 45, 14}, CS_DEFAULT | CS_TABSTOP},
    {D::kIdHelp, CtlKind::PushButton, "Help", 0, {55, 134, 45, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {D::kTemplateId, 105, 152, "Frame view", 0, DS_CAPTION | DS_SYSMENU | DS_VISIBLE,
                                   kControls};
constexpr int kLists[3] = {D::kIdListX, D::kIdListY, D::kIdListZ};

}  // namespace

const DlgTemplate& CFrameViewDlg::Template() { return kTemplate; }

CFrameViewDlg::CFrameViewDlg(CFrameInput* modelWindow) : CDialog(kTemplate, modelWindow), m_modelWindow(modelWindow) {}

int CFrameViewDlg::RowOfAngle(double angle) {
    if (!std::isfinite(angle)) return 0;
    const long whole = static_cast<long>(std::fmod(std::trunc(angle), 360.0));
    return static_cast<int>(((whole % 360) + 360) % 360 / kStep);
}

bool CFrameViewDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CFrame* frame = m_modelWindow->GetFrame();
    m_3DEffect = frame && frame->GetHidElem() ? 0 : 1;
    double angles[3] = {0.0, 0.0, 0.0};
    if (frame) frame->GetRotation(angles);
    for (int k = 0; k < 3; ++k) {
        auto* list = GetControl<CComboBox>(kLists[k]);
        if (!list) continue;
        list->ResetContent();
        for (int row = 0; row < kRows; ++row) list->AddString(Format("%i", row * kStep));
        list->SetCurSel(RowOfAngle(angles[k]));
    }
    UpdateData(false);
    return true;
}

void CFrameViewDlg::DoDataExchange(CDataExchange& dx) { DDX_Radio(dx, kIdOn, m_3DEffect); }

void CFrameViewDlg::Close() {
    UpdateData(true);
    m_modelWindow->PostMessage(kClosed, 1, 0);
}

void CFrameViewDlg::OnMove(int, int) { m_modelWindow->SetKeepImage(1); }

void CFrameViewDlg::RotateTo(const double angles[3]) {
    CFrame* frame = m_modelWindow->GetFrame();
    if (!frame) return;
    CWaitCursor wait;
    frame->SetRotation(angles);
    if (frame->GetHidElem()) frame->SortElements(1);
    frame->MakeRotationMatrix(nullptr);
    m_modelWindow->RefreshModel();
}

// A list without a selected row keeps the frame's angle about its axis rather than turning it
// to -5 degrees.
void CFrameViewDlg::Rotate() {
    CFrame* frame = m_modelWindow->GetFrame();
    if (!frame) return;
    double angles[3] = {0.0, 0.0, 0.0};
    frame->GetRotation(angles);
    for (int k = 0; k < 3; ++k) {
        const auto* list = GetControl<CComboBox>(kLists[k]);
        const int row = list ? list->GetCurSel() : CListBox::kError;
        if (row != CListBox::kError) angles[k] = static_cast<double>(kStep * row);
    }
    RotateTo(angles);
}

bool CFrameViewDlg::OnCommand(int id, unsigned code) {
    if (code != BN_CLICKED) return CDialog::OnCommand(id, code);
    CFrame* frame = m_modelWindow->GetFrame();
    switch (id) {
    case kIdRotate: Rotate(); return true;
    case kIdNoRotation: {
        const double none[3] = {0.0, 0.0, 0.0};
        RotateTo(none);
        return true;
    }
    case kIdZoom: m_modelWindow->ArmZoomWindow(); return true;
    case kIdNoZoom:
        if (frame) {
            CWaitCursor wait;
            frame->SetScaling(1.0);
            frame->SetZoomOrgX(0.0);
            frame->SetZoomOrgY(0.0);
            frame->SetZoomSizeFac(1.0);
            frame->SetHorScroll(0.0, 2);
            frame->SetVertScroll(0.0, 2);
            m_modelWindow->UpdateScrollPos();
            m_modelWindow->RefreshModel();
        }
        return true;
    case kIdOn:
        if (frame) {
            frame->SetHidElem(1);
            frame->SortElements(1);
            m_modelWindow->RefreshModel();
        }
        return true;
    case kIdOff:
        if (frame) {
            frame->SetHidElem(0);
            m_modelWindow->RefreshModel();
        }
        return true;
    case kIdHelp: ShowHelp(kTemplateId); return true;
    default: return CDialog::OnCommand(id, code);
    }
}

}  // namespace vx
