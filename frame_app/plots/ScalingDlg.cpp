// The scaling dialog.
//
//   1. construction: radio 0 and factor 1.0; the caller then sets the type and the settings;
//   2. OnInitDialog: the type's zoom flag and factor read (Exchange(false)) and shown;
//   3. OK (OnOK): the fields read, the factor checked against 0 to 10000 (the dialog stays open
//      with the range prompt otherwise), the pair written (Exchange(true)), the dialog ended and
//      the model window refreshed;
//   4. Cancel: the dialog ends and nothing is written.
#include "frame_app/plots/ScalingDlg.h"

#include "frame_app/model_window/FrameInput.h"
#include "model/FrameDrawAtt.h"
#include "views/DesignDrawAtt.h"

namespace vx::frame {

namespace {

using D = CScalingDlg;

// The pairs each type edits. Keep in type order.
template <class Att> struct Pair {
    int type;
    int (Att::*getZoom)() const;
    void (Att::*setZoom)(int);
    double (Att::*getFac)() const;
    void (Att::*setFac)(double);
};
using F = CFrameDrawAtt;
constexpr Pair<F> kFramePairs[] = {
    {1, &F::GetZoomNodeNo, &F::SetZoomNodeNo, &F::GetNodeNoFac, &F::SetNodeNoFac},
    {2, &F::GetZoomElemNo, &F::SetZoomElemNo, &F::GetElemNoFac, &F::SetElemNoFac},
    {3, &F::GetZoomBoundCond, &F::SetZoomBoundCond, &F::GetBoundCondFac, &F::SetBoundCondFac},
    {4, &F::GetZoomLocalAxis, &F::SetZoomLocalAxis, &F::GetLocalAxisFac, &F::SetLocalAxisFac},
    {5, &F::GetZoomDesSect, &F::SetZoomDesSect, &F::GetDesSectFac, &F::SetDesSectFac},
    {6, &F::GetZoomJoints, &F::SetZoomJoints, &F::GetJointsFac, &F::SetJointsFac},
};
using S = CDesignDrawAtt;
constexpr Pair<S> kSectionPairs[] = {
    {21, &S::GetZoomPointNo, &S::SetZoomPointNo, &S::GetPointNoFac, &S::SetPointNoFac},
    {22, &S::GetZoomPanelNo, &S::SetZoomPanelNo, &S::GetPanelNoFac, &S::SetPanelNoFac},
    {23, &S::GetZoomDimLines, &S::SetZoomDimLines, &S::GetDimLinesFac, &S::SetDimLinesFac},
    {24, &S::GetZoomCoord, &S::SetZoomCoord, &S::GetCoordFac, &S::SetCoordFac},
    {25, &S::GetZoomReinfNo, &S::SetZoomReinfNo, &S::GetReinfNoFac, &S::SetReinfNoFac},
    {26, &S::GetZoomReinfDiam, &S::SetZoomReinfDiam, &S::GetReinfDiamFac, &S::SetReinfDiamFac},
    {27, &S::GetZoomShearArea, &S::SetZoomShearArea, &S::GetShearAreaFac, &S::SetShearAreaFac},
    {28, &S::GetZoomTorsionArea, &S::SetZoomTorsionArea, &S::GetTorsionAreaFac, &S::SetTorsionAreaFac},
    {29, &S::GetZoomPrestNo, &S::SetZoomPrestNo, &S::GetPrestNoFac, &S::SetPrestNoFac},
    {30, &S::GetZoomPrestArea, &S::SetZoomPrestArea, &S::GetPrestAreaFac, &S::SetPrestAreaFac},
    {31, &S::GetZoomSubArea, &S::SetZoomSubArea, &S::GetSubAreaFac, &S::SetSubAreaFac},
};

template <class Att, size_t N> const Pair<Att>* FindPair(const Pair<Att> (&pairs)[N], int type) {
    for (const Pair<Att>& p : pairs)
        if (p.type == type) return &p;
    return nullptr;
}

// Reads or writes one pair: the zoom flag is 1 minus the radio index.
template <class Att> bool ExchangePair(const Pair<Att>* p, Att* att, bool write, int& noZoom, double& factor) {
    if (!p || !att) return false;
    if (write) {
        (att->*p->setZoom)(noZoom == 0 ? 1 : 0);
        (att->*p->setFac)(factor);
    } else {
        noZoom = (att->*p->getZoom)() ? 0 : 1;
        factor = (att->*p->getFac)();
    }
    return true;
}

constexpr DlgControl kControls[] = {
    {D::kIdZoomGroup, CtlKind::GroupBox, nullptr, 61951, {7, 4, 150, 40}, 0},
    {D::kIdZoom, CtlKind::RadioButton, nullptr, 61952, {13, 16, 140, 10}, CS_GROUP | CS_TABSTOP},
    {D::kIdNoZoom, CtlKind::RadioButton, nullptr, 61953, {13, 28, 140, 10}, 0},
    {D::kIdFactorLabel, CtlKind::Static, nullptr, 61954, {9, 54, 60, 8}, 0},
    {D::kIdFactor, CtlKind::Edit, "", 0, {72, 52, 50, 12}, CS_BORDER | CS_TABSTOP | CS_GROUP},
    {IDOK, CtlKind::PushButton, nullptr, 61600, {166, 8, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, 61601, {166, 26, 50, 14}, CS_TABSTOP},
    {D::kIdHelp, CtlKind::PushButton, nullptr, 61602, {166, 44, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {D::kTemplateId, 224, 72, nullptr, 61950, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
                                   kControls};

}  // namespace

const DlgTemplate& CScalingDlg::Template() { return kTemplate; }

CScalingDlg::CScalingDlg(CWnd* parent) : CDialog(kTemplate, parent), m_parent(parent) {}

bool CScalingDlg::IsKnownType(int type) {
    return FindPair(kFramePairs, type) != nullptr || FindPair(kSectionPairs, type) != nullptr;
}

CFrameInput* CScalingDlg::ModelWindow() const {
    // A modeless dialog of the model window is owned by it, not its child.
    for (CWnd* w = m_parent; w; w = w->GetParent() ? w->GetParent() : w->GetOwner())
        if (auto* model = dynamic_cast<CFrameInput*>(w)) return model;
    return nullptr;
}

bool CScalingDlg::Exchange(bool write) {
    if (m_type < kFirstSectionType)
        return ExchangePair(FindPair(kFramePairs, m_type), m_frameAtt, write, m_NoZoom, m_Factor);
    return ExchangePair(FindPair(kSectionPairs, m_type), m_designAtt, write, m_NoZoom, m_Factor);
}

bool CScalingDlg::OnInitDialog() {
    Exchange(false);
    return CDialog::OnInitDialog();
}

void CScalingDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, kIdZoom, m_NoZoom);
    DDX_Text(dx, kIdFactor, m_Factor);
    DDV_MinMaxDouble(dx, kIdFactor, m_Factor, kMinFactor, kMaxFactor);
}

void CScalingDlg::OnOK() {
    if (!UpdateData(true)) return;
    Exchange(true);
    EndDialog(IDOK);
    if (CFrameInput* wnd = ModelWindow()) wnd->RefreshModel();
}

bool CScalingDlg::OnCommand(int id, unsigned code) {
    if (id == kIdHelp && code == BN_CLICKED) {
        ShowHelp(kTemplateId);
        return true;
    }
    return CDialog::OnCommand(id, code);
}

}  // namespace vx::frame
