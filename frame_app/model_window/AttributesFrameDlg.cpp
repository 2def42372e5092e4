// The frame drawing attributes dialog.
//
// Its window, in order:
//   1. construction: the seventeen flags read from the model window's current drawing settings;
//   2. OnInitDialog: the boxes show the flags;
//   3. a click on a box (Apply): for "Mass" the mass maxima and for "Wind areas" the wind-factor
//      maxima recomputed (whether ticked or cleared), all boxes read, all seventeen flags written
//      into the current frame's settings, the model window refreshed;
//   4. Close (the "Close" button, Escape or the close box): WM_USER + 7 posted to the model
//      window and its window-moved flag set; the object keeps its flags;
//   5. a "..." button (OpenSpecification): the model window disabled, the row's specification
//      dialog run modally with this dialog as parent, the model window enabled again (the
//      specification dialog writes the settings and refreshes the model window itself on OK).
// The hidden "Rebar amounts" row cannot be clicked: its flag is written back as it was read.
#include "frame_app/model_window/AttributesFrameDlg.h"

#include <iterator>
#include <memory>

#include "analysis/Frame.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/plots/PlotListSpecDlg.h"
#include "frame_app/plots/PlotSpecDlg.h"
#include "frame_app/plots/ScalingDlg.h"
#include "model/FrameDrawAtt.h"

namespace vx {

namespace {

using D = CAttributesFrameDlg;
using A = CFrameDrawAtt;
constexpr std::array<D::Row, D::kFlagCount> kRows = {{
    {1120, 1220, "Node number", &A::GetShowNodeNo, &A::SetShowNodeNo},
    {1162, 1020, "Element number", &A::GetShowElemNo, &A::SetShowElemNo},
    {1215, 1221, "Boundary conditions", &A::GetShowBoundCond, &A::SetShowBoundCond},
    {1564, 1563, "Joints", &A::GetShowJoints, &A::SetShowJoints},
    {1216, 1222, "Loads", &A::GetShowLoad, &A::SetShowLoad},
    {1217, 1223, "Geometric sections", &A::GetShowGeomSect, &A::SetShowGeomSect},
    {1219, 1019, "Local axis", &A::GetShowLocalAxis, &A::SetShowLocalAxis},
    {1218, 1018, "Global axis", &A::GetShowGlobAxis, &A::SetShowGlobAxis},
    {1224, 1021, "Design sections", &A::GetShowDesSect, &A::SetShowDesSect},
    {1225, 1022, "Displacements", &A::GetShowDispl, &A::SetShowDispl},
    {1226, 1023, "Section forces", &A::GetShowSecFor, &A::SetShowSecFor},
    {1227, 1024, "Reference Lines", &A::GetShowRefLines, &A::SetShowRefLines},
    {D::kIdMass, 1025, "Mass", &A::GetShowMass, &A::SetShowMass},
    {D::kIdWindAreas, 1026, "Wind areas", &A::GetShowWindFact, &A::SetShowWindFact},
    {1963, 1027, "Tendons", &A::GetShowTendon, &A::SetShowTendon},
    {1964, 1028, "Design results", &A::GetShowDesRes, &A::SetShowDesRes},
    {D::kIdRebar, 2118, "Rebar amounts", &A::GetShowRebar, &A::SetShowRebar},
}};

// Sixteen rows of 13 units in the group box; the seventeenth hidden in the bottom right corner.
constexpr int kTop = 16, kPitch = 13;
constexpr DlgControl Box(int row) {
    const D::Row& r = kRows[static_cast<size_t>(row)];
    if (row == 16) return {r.box, CtlKind::CheckBox, r.text, 0, {90, 252, 16, 8}, CS_HIDDEN};
    return {r.box, CtlKind::CheckBox, r.text, 0, {12, kTop + kPitch * row, 86, 10}, CS_TABSTOP};
}
constexpr DlgControl More(int row) {
    const D::Row& r = kRows[static_cast<size_t>(row)];
    if (row == 16) return {r.more, CtlKind::PushButton, "...", 0, {108, 252, 16, 10}, CS_HIDDEN};
    return {r.more, CtlKind::PushButton, "...", 0, {102, kTop - 1 + kPitch * row, 16, 12}, CS_TABSTOP};
}
// clang-format off
constexpr DlgControl kControls[] = {
    {D::kIdGroup, CtlKind::GroupBox, "Show following attributes", 0, {5, 4, 120, 224}, 0},
    Box(0), More(0), Box(1), More(1), Box(2), More(2), Box(3), More(3), Box(4), More(4), Box(5), More(5),
    Box(6), More(6), Box(7), More(7), Box(8), More(8), Box(9), More(9), Box(10), More(10), Box(11), More(11),
    Box(12), More(12), Box(13), More(13), Box(14), More(14), Box(15), More(15), Box(16), More(16),
    {IDCANCEL, CtlKind::PushButton, "Close", 0, {5, 234, 55, 14}, CS_DEFAULT | CS_TABSTOP},
    {D::kIdHelp, CtlKind::PushButton, "Help", 0, {70, 234, 55, 14}, CS_TABSTOP},
};
// clang-format on
constexpr DlgTemplate kTemplate = {D::kTemplateId, 130, 264, "", 0, DS_CAPTION | DS_SYSMENU | DS_VISIBLE, kControls};

}  // namespace

const DlgTemplate& CAttributesFrameDlg::Template() { return kTemplate; }
const std::array<CAttributesFrameDlg::Row, CAttributesFrameDlg::kFlagCount>& CAttributesFrameDlg::Rows() {
    return kRows;
}

CAttributesFrameDlg::CAttributesFrameDlg(CFrameInput* modelWindow)
    : CDialog(kTemplate, modelWindow), m_modelWindow(modelWindow) {
    if (const CFrameDrawAtt* att = modelWindow ? modelWindow->GetFrameDrawAtt() : nullptr)
        for (int i = 0; i < kFlagCount; ++i)
            m_Flags[static_cast<size_t>(i)] = (att->*kRows[static_cast<size_t>(i)].get)();
}

bool CAttributesFrameDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText("Attributes");
    UpdateData(false);
    return true;
}

void CAttributesFrameDlg::DoDataExchange(CDataExchange& dx) {
    for (size_t i = 0; i < kRows.size(); ++i) DDX_Check(dx, kRows[i].box, m_Flags[i]);
}

void CAttributesFrameDlg::Apply(int box) {
    CFrame* frame = m_modelWindow->GetFrame();
    if (frame && box == kIdMass) frame->CalculateMaxMass(nullptr);
    if (frame && box == kIdWindAreas) frame->CalculateMaxWindFact(nullptr);
    UpdateData(true);
    if (CFrameDrawAtt* att = m_modelWindow->GetFrameDrawAtt())
        for (size_t i = 0; i < kRows.size(); ++i) (att->*kRows[i].set)(m_Flags[i]);
    m_modelWindow->RefreshModel();
}

void CAttributesFrameDlg::Close() {
    m_modelWindow->PostMessage(kClosed, 1, 0);
    m_modelWindow->SetKeepImage(1);
}

void CAttributesFrameDlg::OnMove(int, int) { m_modelWindow->SetKeepImage(1); }

namespace {

// The dialog behind each "..." button, by the button's id: a scaling type, or a maker.
struct Specification {
    int more;
    int scalingType;
    std::unique_ptr<CDialog> (*make)(CWnd* parent);
};
template <class Dlg> std::unique_ptr<CDialog> Make(CWnd* parent) { return std::make_unique<Dlg>(parent); }
std::unique_ptr<CDialog> MakeGlobalAxis(CWnd* parent) {
    auto dlg = std::make_unique<CPureScaleDlg>(parent);
    dlg->SetMode(1);
    return dlg;
}
// Keep in row order.
constexpr Specification kSpecifications[] = {
    {1220, 1, nullptr},
    {1020, 2, nullptr},
    {1221, 3, nullptr},
    {1563, 6, nullptr},
    {1222, 0, Make<CLcPlotSpecDlg>},
    {1223, 0, Make<CSectSpecDlg>},
    {1019, 4, nullptr},
    {1018, 0, MakeGlobalAxis},
    {1021, 5, nullptr},
    {1022, 0, Make<CSpecDisplPlotDlg>},
    {1023, 0, Make<CSecForSpecDlg>},
    {1024, 0, Make<CRefLineSpecDlg>},
    {1025, 0, Make<CSpecMassDlg>},
    {1026, 0, Make<CSpecWindFact>},
    {1027, 0, Make<CPlotTendonSpecify>},
    {1028, 0, Make<CDesResPlotSpecifyDlg>},
    {2118, 0, Make<CPlotSpecRebarDlg>},
};
static_assert(std::size(kSpecifications) == D::kFlagCount);

}  // namespace

void CAttributesFrameDlg::OpenSpecification(int more) {
    for (const Specification& spec : kSpecifications) {
        if (spec.more != more) continue;
        std::unique_ptr<CDialog> dlg;
        if (spec.make) {
            dlg = spec.make(this);
        } else {
            auto scaling = std::make_unique<frame::CScalingDlg>(this);
            scaling->SetType(spec.scalingType);
            scaling->SetFrameDrawAtt(m_modelWindow->GetFrameDrawAtt());
            dlg = std::move(scaling);
        }
        // The model window takes no input while the specification runs.
        m_modelWindow->EnableWindow(false);
        dlg->DoModal();
        m_modelWindow->EnableWindow(true);
        return;
    }
}

bool CAttributesFrameDlg::OnCommand(int id, unsigned code) {
    if (code == BN_CLICKED) {
        for (const Row& r : kRows) {
            if (r.box == id) return Apply(id), true;
            if (r.more == id) return OpenSpecification(id), true;
        }
        if (id == kIdHelp) return ShowHelp(kTemplateId), true;
    }
    return CDialog::OnCommand(id, code);
}

}  // namespace vx
