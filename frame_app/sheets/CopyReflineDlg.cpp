// The reference-line copy dialog.
//
// "Copy!" (OnCopy), in order:
// 1. The fields are read; a field that does not read stops here with the platform's prompt.
// 2. The target number names a line: a line with geometry or of another type than 1 stops here
//    with a message and nothing copied; no line makes a new type-1 line of the target's name.
// 3. With "Copy all" ticked the copy starts at station -1 (the whole alignment); the to station
//    is passed as typed.
// 4. The target leaves the road model, takes the geometry, its chained segments and vertical
//    curve are recomputed; a new line joins the model.
// 5. Change 303 (all reference-line geometry), action 5, is recorded and the model window hears
//    of it (Finish): the button then reads "Done!" and stays disabled for this opening.
#include "frame_app/sheets/CopyReflineDlg.h"

#include <memory>

#include "frame_app/model_window/FrameInput.h"
#include "frame_app/sheets/InputSheet.h"
#include "geometry/RefLine.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"

namespace vx {

namespace {

using D = CCopyReflineDlg;
constexpr unsigned kEdit = CS_BORDER | CS_TABSTOP, kShown = CS_BORDER | CS_READONLY;
constexpr int kProgramId = 2, kAllRefLineGeometry = 303, kBaseWrite = 5, kWholeLine = -1, kPlainLine = 1;

constexpr DlgControl kControls[] = {
    {IDC_STATIC, CtlKind::GroupBox, "Copy from", 0, {7, 4, 336, 80}, 0},
    {IDC_STATIC, CtlKind::Static, "Reference line:", 0, {14, 18, 60, 8}, 0},
    {D::kIdSourceName, CtlKind::Edit, "", 0, {80, 16, 150, 12}, kShown},
    {IDC_STATIC, CtlKind::Static, "X-values [m]", 0, {164, 34, 60, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "Y-values [m]", 0, {252, 34, 60, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "Available:", 0, {14, 48, 40, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "From station:", 0, {56, 48, 50, 8}, 0},
    {D::kIdAvailFrom, CtlKind::Edit, "", 0, {108, 46, 52, 12}, kShown},
    {D::kIdStartX, CtlKind::Edit, "", 0, {164, 46, 84, 12}, kShown},
    {D::kIdStartY, CtlKind::Edit, "", 0, {252, 46, 84, 12}, kShown},
    {IDC_STATIC, CtlKind::Static, "To station:", 0, {56, 64, 50, 8}, 0},
    {D::kIdAvailTo, CtlKind::Edit, "", 0, {108, 62, 52, 12}, kShown},
    {D::kIdEndX, CtlKind::Edit, "", 0, {164, 62, 84, 12}, kShown},
    {D::kIdEndY, CtlKind::Edit, "", 0, {252, 62, 84, 12}, kShown},
    {IDC_STATIC, CtlKind::GroupBox, "Copy to", 0, {7, 88, 336, 124}, 0},
    {IDC_STATIC, CtlKind::Static, "Reference line:", 0, {14, 102, 60, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "No.:", 0, {80, 102, 18, 8}, 0},
    {D::kIdTargetNo, CtlKind::Edit, "", 0, {100, 100, 36, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "Name.:", 0, {144, 102, 28, 8}, 0},
    {D::kIdTargetName, CtlKind::Edit, "", 0, {174, 100, 130, 12}, kEdit},
    {D::kIdCopyAll, CtlKind::CheckBox, "Copy all", 0, {14, 120, 56, 10}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "From station:", 0, {76, 121, 50, 8}, 0},
    {D::kIdFrom, CtlKind::Edit, "", 0, {128, 119, 58, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "To station:", 0, {194, 121, 44, 8}, 0},
    {D::kIdTo, CtlKind::Edit, "", 0, {240, 119, 64, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "Offset in X -direction", 0, {14, 140, 90, 8}, 0},
    {D::kIdOffsetX, CtlKind::Edit, "", 0, {108, 138, 58, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "Offset in Y-direction:", 0, {14, 156, 90, 8}, 0},
    {D::kIdOffsetY, CtlKind::Edit, "", 0, {108, 154, 58, 12}, kEdit},
    {D::kIdSwap, CtlKind::CheckBox, "Swap X-ordinates for Y-ordinates (recomended)", 0, {14, 174, 250, 10}, CS_TABSTOP},
    {D::kIdCopy, CtlKind::PushButton, "Copy!", 0, {14, 192, 60, 14}, CS_TABSTOP},
    {IDOK, CtlKind::PushButton, "Close", 0, {283, 218, 60, 14}, CS_DEFAULT | CS_TABSTOP},
};

constexpr DlgTemplate kTemplate = {
    223, 350, 238, "Compare or copy reference line geometry", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kControls};

}  // namespace

CCopyReflineDlg::CCopyReflineDlg(CWnd* parent, CFrameInput* window) : CDialog(kTemplate, parent), m_window(window) {}

const DlgTemplate& CCopyReflineDlg::Template() { return kTemplate; }

void CCopyReflineDlg::TakeSource(CRefLine& source) {
    source.RecalcChainedHorSegments();
    source.VerifyVerticalCurve();
    m_source = &source;
    m_sourceName = m_targetName = source.GetName();
    m_availFrom = m_from = source.GetStationStart();
    m_availTo = m_to = source.GetStationEnd();
    double c[3] = {0.0, 0.0, 0.0};
    source.CalcCoordByStation(m_availFrom, c);
    m_startX = c[0];
    m_startY = c[1];
    c[0] = c[1] = c[2] = 0.0;
    source.CalcCoordByStation(m_availTo, c);
    m_endX = c[0];
    m_endY = c[1];
    CStructure* model = m_window ? m_window->GetStructure() : nullptr;
    m_targetNo = model ? model->GetFirstFreeRefLineNo() : 0;
}

bool CCopyReflineDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    OnCopyAll();
    return true;
}

void CCopyReflineDlg::OnCopyAll() {
    UpdateData(true);
    for (int id : {kIdFrom, kIdTo})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(m_copyAll == 0);
}

void CCopyReflineDlg::OnCopy() {
    if (!UpdateData(true)) return;
    CStructure* model = m_window ? m_window->GetStructure() : nullptr;
    if (!model || !m_source) return Finish();
    CRefLine* target = model->GetRefLinePtr(m_targetNo);
    std::unique_ptr<CRefLine> made;
    if (!target) {
        made = std::make_unique<CRefLine>(m_targetNo, m_targetName, kPlainLine);
        target = made.get();
    } else if (target->AnyGeometry() || target->GetType() != kPlainLine) {
        // Geometry is never copied over geometry, nor into a line of another kind.
        MessageBox(target->AnyGeometry() ? ComposeLine("Reference line %i already has geometry.", {m_targetNo})
                                         : ComposeLine("Reference line %i is not of type 1.", {m_targetNo}),
                   "Compare or copy reference line geometry", MB_OK | MB_ICONWARNING);
        return;
    }
    const double from = m_copyAll ? kWholeLine : m_from;
    target->SetRoadModel(0);
    target->SetLinjePaalegg(1);
    target->CopyGeometry(m_source, from, m_to, m_offsetX, m_offsetY, &m_notes, &m_errors, m_swap);
    target->RecalcChainedHorSegments();
    target->VerifyVerticalCurve(0);
    if (made) model->AddRefLine(std::move(made), 1);
    m_copied = true;
    auto id = std::make_unique<CId>();
    id->SetNo(1, model->GetNo());
    id->SetCode(kAllRefLineGeometry);
    id->SetAction(kBaseWrite);
    model->AddChange(kProgramId, std::move(id));
    if (m_window) m_window->OnRefLineDataChanged();
    Finish();
}

void CCopyReflineDlg::Finish() {
    SetDlgItemText(kIdCopy, "Done!");
    if (CWnd* w = GetDlgItem(kIdCopy)) w->EnableWindow(false);
}

bool CCopyReflineDlg::OnCommand(int id, unsigned code) {
    if (code == BN_CLICKED && id == kIdCopyAll) return OnCopyAll(), true;
    if (code == BN_CLICKED && id == kIdCopy) return OnCopy(), true;
    return CDialog::OnCommand(id, code);
}

void CCopyReflineDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Check(dx, kIdCopyAll, m_copyAll);
    DDX_Text(dx, kIdAvailFrom, m_availFrom);
    DDX_Text(dx, kIdAvailTo, m_availTo);
    DDX_Text(dx, kIdFrom, m_from);
    DDX_Text(dx, kIdTo, m_to);
    DDX_Text(dx, kIdSourceName, m_sourceName);
    DDX_Text(dx, kIdTargetNo, m_targetNo);
    DDX_Text(dx, kIdTargetName, m_targetName);
    DDX_Text(dx, kIdOffsetX, m_offsetX);
    DDX_Text(dx, kIdOffsetY, m_offsetY);
    DDX_Text(dx, kIdStartX, m_startX);
    DDX_Text(dx, kIdStartY, m_startY);
    DDX_Text(dx, kIdEndX, m_endX);
    DDX_Text(dx, kIdEndY, m_endY);
    DDX_Check(dx, kIdSwap, m_swap);
}

}  // namespace vx
