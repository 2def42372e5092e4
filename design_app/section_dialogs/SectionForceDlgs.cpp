// The section-force view's protocol:
// 1. OnInitDialog: caption 62901 and the texts; FillForceList gathers the forces connected to the
//    work section (those of the connected elements' design sections and those given for the
//    section itself, governing only when m_Sorted is set), lists them in that order and frees
//    them. No forces leave the list as it was.
//
// The chart-plot dialog's protocol:
// 1. OnInitDialog: without a chart it ends as cancelled; caption 62390, group box 62391 with the
//    chart's limit state; FillLoadCombList; changed 0 (the selections made while filling do not
//    count).
// 2. FillLoadCombList reads the forces stored for the chart's section (reference line 0 only) and
//    lists " %d" for each of the chart's limit state that IsForceInPlotPlane accepts and the plot
//    angle admits, selecting the chart's plot combinations.
// 3. A selection change or a click on the check box sets changed 1; OK reads the check box.
#include "design_app/section_dialogs/SectionForceDlgs.h"

#include <cmath>
#include <memory>
#include <vector>

#include "design/Chart.h"
#include "model/Force.h"
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/StringTable.h"
#include "section_design/WorkSection.h"

namespace vx::design {

namespace {

// ---- Template 244

using V = CSectionForceViewDlg;
// Wider than the list needs: the note's two lines must fit in the window system's font.
constexpr DlgControl kViewControls[] = {
    {V::kIdHeading, CtlKind::Static, "", 62902, {8, 8, 367, 8}, 0},
    {V::kIdList, CtlKind::ListBox, "", 0, {8, 18, 440, 101}, CS_TABSTOP},
    {IDOK, CtlKind::PushButton, "", 35023, {8, 127, 40, 14}, CS_DEFAULT | CS_TABSTOP},
    {V::kIdHelp, CtlKind::PushButton, "", 35015, {55, 127, 39, 14}, CS_TABSTOP},
    {V::kIdNote, CtlKind::Static, "", 62903, {110, 123, 338, 17}, 0},
};
constexpr DlgTemplate kViewTemplate = {V::kTemplateId, 457, 145, "", 62901, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
                                       kViewControls};
constexpr int kViewCaption = 62901;

// The limit states by the model's numbering; any other value is "<void>".
struct LimitStateName {
    int limitState;
    int textId;
};
constexpr LimitStateName kLimitStates[] = {{1, 35034}, {2, 35035}, {3, 35036}};
constexpr int kVoidLimitState = 35033;

std::string LimitStateText(int limitState, bool voidText) {
    for (const LimitStateName& l : kLimitStates)
        if (l.limitState == limitState) return LoadResourceString(l.textId);
    return voidText ? LoadResourceString(kVoidLimitState) : std::string();
}

// A force given for a cross-section itself, on element -section: the store reads it back under
// code 16; a force may also carry 16 as its type.
constexpr int kSectionForceType = 16;
bool IsSectionForce(const CForce& force) {
    return force.GetType() == kSectionForceType || force.GetCode() == kSectionForceType;
}

// ---- Template 173

using P = CChartPlotDlg;
constexpr DlgControl kPlotControls[] = {
    {P::kIdGroup, CtlKind::GroupBox, "", 62391, {7, 7, 181, 159}, 0},
    {P::kIdList, CtlKind::ListBox, "", 0, {20, 23, 152, 116}, CS_EXTENDEDSEL | CS_TABSTOP},
    {P::kIdWriteNumbers, CtlKind::CheckBox, "", 62392, {21, 149, 144, 10}, CS_TABSTOP},
    {IDOK, CtlKind::PushButton, "", 35013, {8, 176, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "", 35014, {66, 176, 50, 14}, CS_TABSTOP},
    {P::kIdHelp, CtlKind::PushButton, "", 35015, {125, 176, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kPlotTemplate = {P::kTemplateId, 195, 197, "", 62390, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
                                       kPlotControls};
constexpr int kPlotCaption = 62390, kGroupText = 62391;
// What takes the place of a ratio whose divisor is zero.
constexpr double kInfiniteRatio = 1.0e12;
// The store's code of the forces given for a cross-section itself.
constexpr int kSectionForceCode = 16;

// Whether the plot angle admits a force by its components c3 and c5.
bool AngleAdmits(int plotAngle, double c3, double c5) {
    switch (plotAngle) {
    case 1: return c3 >= 0.0;
    case 2: return c3 != 0.0;
    case 3: return true;
    case 11: return c5 >= 0.0;
    case 12: return c5 <= 0.0;
    case 13: return true;
    default: return false;
    }
}

}  // namespace

// ==== CSectionForceViewDlg

std::string SectionForceLine(const CForce& force) {
    std::string line = Format("%i\t", force.GetLoadCombNo()) + LimitStateText(force.GetLimitState(), true) + "\t";
    if (IsSectionForce(force))
        line += Format("---\t%i\t", -force.GetElementNo());
    else
        line += Format("%i\t%.2f\t", force.GetElementNo(), force.GetXoverL());
    double c[6] = {};
    force.GetForces(c);
    line += Format("%i\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f", force.GetLongTermCombNo(), c[1], c[3], -c[4], c[0], -c[2],
                   c[5]);
    return line;
}

const DlgTemplate& CSectionForceViewDlg::Template() { return kViewTemplate; }

CSectionForceViewDlg::CSectionForceViewDlg(CWnd* parent) : CDialog(kViewTemplate, parent) {}

bool CSectionForceViewDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(LoadResourceString(kViewCaption));
    FillForceList();
    return true;
}

void CSectionForceViewDlg::FillForceList() {
    auto* list = GetControl<CListBox>(kIdList);
    if (!list || !m_pWorkSection) return;
    std::vector<std::unique_ptr<CForce>> owned;
    std::vector<CForce*> forces;
    m_pWorkSection->GetArrayOfConnectedForces(1, 1, m_Sorted, &owned, &forces);
    if (forces.empty()) return;
    list->ResetContent();
    for (const CForce* f : forces) list->AddString(SectionForceLine(*f));
    list->SetCurSel(-1);
}

// ==== CChartPlotDlg

const DlgTemplate& CChartPlotDlg::Template() { return kPlotTemplate; }

CChartPlotDlg::CChartPlotDlg(CWnd* parent) : CDialog(kPlotTemplate, parent) {}

bool CChartPlotDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_pChart) {
        EndDialog(IDCANCEL);
        return true;
    }
    SetWindowText(LoadResourceString(kPlotCaption));
    SetDlgItemText(kIdGroup, LoadResourceString(kGroupText) + LimitStateText(m_pChart->GetLimitState(), false));
    FillLoadCombList();
    m_Changed = 0;
    return true;
}

void CChartPlotDlg::DoDataExchange(CDataExchange& dx) { DDX_Check(dx, kIdWriteNumbers, m_WriteNumbers); }

bool CChartPlotDlg::IsForceInPlotPlane(const CForce* force) const {
    if (!m_pChart || !force) return false;
    if (m_pChart->GetType() == 3) return true;
    const CWorkSection* ws = m_pChart->GetWorkSection();
    if (!ws) return false;
    const double c3 = force->GetForce(3), c5 = force->GetForce(5);
    const double i1 = ws->GetIc(1, 1), i2 = ws->GetIc(2, 1);
    double r = 0.0;
    switch (m_pChart->GetPlotAngle()) {
    case 1:
    case 2:
    case 3: r = c5 == 0.0 ? kInfiniteRatio : (c3 / i1) * (i2 / c5); break;
    case 11:
    case 12:
    case 13: r = c3 == 0.0 ? kInfiniteRatio : (c5 / i2) * (i1 / c3); break;
    default: return false;
    }
    return std::fabs(r) > kPlaneRatio;
}

void CChartPlotDlg::FillLoadCombList() {
    auto* list = GetControl<CListBox>(kIdList);
    CWorkSection* ws = m_pChart->GetWorkSection();
    CStructure* model = ws ? ws->GetStructure() : nullptr;
    if (!list || !model || ws->GetRefLineNo() != 0 || !model->GetMemResBasePtr()) return;
    const std::array<int, 26>& plot = m_pChart->GetPlotLoadcomb();
    const int plotCount = std::min(plot[0], 25);
    const int plotAngle = m_pChart->GetPlotAngle();
    // On reference line 0 the station is the section number.
    const int sectionNo = static_cast<int>(std::trunc(ws->GetStationNo()));
    std::vector<std::unique_ptr<CForce>> forces;
    model->GetMemResBasePtr()->RetrieveSectionForceList(1, model->GetNo(), -sectionNo, 0.0, kSectionForceCode,
                                                       &forces);
    for (const auto& f : forces) {
        if (f->GetLimitState() != m_pChart->GetLimitState() || !IsForceInPlotPlane(f.get())) continue;
        if (!AngleAdmits(plotAngle, f->GetForce(3), f->GetForce(5))) continue;
        const int row = list->AddString(Format(" %d", f->GetLoadCombNo()));
        for (int i = 1; i <= plotCount; ++i)
            if (plot[i] == f->GetLoadCombNo()) list->SetSel(row, true);
    }
}

bool CChartPlotDlg::OnCommand(int id, unsigned code) {
    if ((id == kIdList && code == LBN_SELCHANGE) || (id == kIdWriteNumbers && code == BN_CLICKED)) {
        m_Changed = 1;
        return true;
    }
    return CDialog::OnCommand(id, code);
}

}  // namespace vx::design
