// The rectangular page's check on leaving (CheckDimensions), in order; the first failure shows
// its message and keeps the page:
// 1. station or section number (CGeomPage::CheckStation, 40001);
// 2. all four thicknesses exactly 0, or none of them (40002);
// 3. the two webs within the width (40003); 4. the two flanges within the height (40004);
// 5. a solid rectangle while groups use the box's inner edge (HasInnerEdgeGroups, 40049).
#include "design_app/geometry_sheet/RectGeomPage.h"

#include <cmath>

#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design_app/geometry_sheet/GeomPageLayout.h"
#include "geometry/KeySection.h"

namespace vx::design {

namespace {

// Below this magnitude a thickness counts as none.
constexpr double kNoThickness = 0.00001;
// The section points of a box's inner edge: reinforcement groups use 6 to 10, prestress groups
// 5 to 9 (both ends included).
constexpr double kReinfInnerFirst = 6, kReinfInnerLast = 10, kPrestInnerFirst = 5, kPrestInnerLast = 9;

using R = CRectGeomPage;
constexpr int kX = geompage::kRightX, kCx = geompage::kRightCx;
constexpr DlgControl kOwn[] = {
    {1011, CtlKind::GroupBox, nullptr, 62044, {kX, 4, kCx, 50}, 0},
    {1012, CtlKind::Static, nullptr, 62045, {kX + 7, 18, 62, 8}, 0},
    {R::kIdWidth, CtlKind::Edit, "", 0, {kX + 71, 16, 60, 12}, CS_TABSTOP},
    {1017, CtlKind::Static, nullptr, 59501, {kX + 135, 18, 16, 8}, 0},
    {1013, CtlKind::Static, nullptr, 62046, {kX + 7, 36, 62, 8}, 0},
    {R::kIdHeight, CtlKind::Edit, "", 0, {kX + 71, 34, 60, 12}, CS_TABSTOP},
    {1018, CtlKind::Static, nullptr, 59501, {kX + 135, 36, 16, 8}, 0},
    {1016, CtlKind::GroupBox, nullptr, 62047, {kX, 58, kCx, 84}, 0},
    {1019, CtlKind::Static, nullptr, 62048, {kX + 7, 72, 62, 8}, 0},
    {R::kIdLeftWeb, CtlKind::Edit, "", 0, {kX + 71, 70, 60, 12}, CS_TABSTOP},
    {1027, CtlKind::Static, nullptr, 59501, {kX + 135, 72, 16, 8}, 0},
    {1020, CtlKind::Static, nullptr, 62049, {kX + 7, 88, 62, 8}, 0},
    {R::kIdRightWeb, CtlKind::Edit, "", 0, {kX + 71, 86, 60, 12}, CS_TABSTOP},
    {1029, CtlKind::Static, nullptr, 59501, {kX + 135, 88, 16, 8}, 0},
    {1021, CtlKind::Static, nullptr, 62050, {kX + 7, 104, 62, 8}, 0},
    {R::kIdUpperFlange, CtlKind::Edit, "", 0, {kX + 71, 102, 60, 12}, CS_TABSTOP},
    {1028, CtlKind::Static, nullptr, 59501, {kX + 135, 104, 16, 8}, 0},
    {1022, CtlKind::Static, nullptr, 62051, {kX + 7, 120, 62, 8}, 0},
    {R::kIdLowerFlange, CtlKind::Edit, "", 0, {kX + 71, 118, 60, 12}, CS_TABSTOP},
    {1030, CtlKind::Static, nullptr, 59501, {kX + 135, 120, 16, 8}, 0},
    {R::kIdOptionsGroup, CtlKind::GroupBox, "Options", 0, {kX, 146, kCx, 44}, 0},
    {R::kIdCreateAreas,
     CtlKind::CheckBox,
     "Create default  sub-, shear- and torsion areas",
     0,
     {kX + 7, 158, kCx - 12, 10},
     CS_TABSTOP},
    {R::kIdUpdateThickness, CtlKind::CheckBox, nullptr, 62058, {kX + 7, 174, kCx - 12, 10}, CS_TABSTOP},
    // Kept for the callers that look for it; never shown on this page.
    {R::kIdModifiedGroup, CtlKind::GroupBox, nullptr, 62057, {kX, 194, kCx, 42}, CS_HIDDEN | CS_DISABLED},
};
constexpr auto kControls = geompage::WithShared(kOwn);
constexpr DlgTemplate kTemplate = {R::kTemplateId, geompage::kPageCx, geompage::kPageCy, nullptr,
                                   R::kCaptionId,  DS_CHILD,          kControls};

bool IsBox(const CRectGeomPage& p) {
    return !(std::fabs(p.m_dLeftWeb) <= kNoThickness && std::fabs(p.m_dRightWeb) <= kNoThickness &&
             std::fabs(p.m_dUpperFlange) <= kNoThickness && std::fabs(p.m_dLowerFlange) <= kNoThickness);
}

bool Between(double no, double first, double last) { return no >= first && no <= last; }

}  // namespace

const DlgTemplate& CRectGeomPage::Template() { return kTemplate; }

CRectGeomPage::CRectGeomPage() : CGeomPage(kTemplate, CSectGeomSheet::kRectangular, kDefaultNameId, "%6d   %-15s") {}

void CRectGeomPage::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdHeight, m_dHeight);
    DDV_MinMaxDouble(dx, kIdHeight, m_dHeight, 0.0, kMaxDimension);
    DDX_Text(dx, kIdLowerFlange, m_dLowerFlange);
    DDX_Text(dx, kIdRightWeb, m_dRightWeb);
    DDX_Text(dx, kIdUpperFlange, m_dUpperFlange);
    DDX_Text(dx, kIdWidth, m_dWidth);
    DDV_MinMaxDouble(dx, kIdWidth, m_dWidth, 0.0, kMaxDimension);
    DDX_Text(dx, kIdLeftWeb, m_dLeftWeb);
    DDX_Check(dx, kIdUpdateThickness, m_bUpdateEffThickness);
    DDX_Check(dx, kIdCreateAreas, m_bCreateDefaultAreas);
    ExchangeShared(dx);
}

void CRectGeomPage::InitOwnSettings() {
    ShowControls({kIdCreateAreas}, true);
    // Updating the effective thickness only means something for a section that has groups.
    ShowControls({kIdUpdateThickness}, m_pSheet->m_bNewSection != 1);
}

bool CRectGeomPage::OnCommand(int id, unsigned code) {
    // The check box only feeds its field.
    if (id == kIdCreateAreas && code == BN_CLICKED) return true;
    return CGeomPage::OnCommand(id, code);
}

bool CRectGeomPage::CheckOnLeave() {
    if (m_pSheet) m_pSheet->m_bUpdateEffThickness = m_bUpdateEffThickness;
    return CheckDimensions() == 1;
}

int CRectGeomPage::CheckDimensions() {
    if (!CheckStation()) return 0;
    const int zeros = (m_dLeftWeb == 0.0) + (m_dRightWeb == 0.0) + (m_dUpperFlange == 0.0) + (m_dLowerFlange == 0.0);
    if (zeros != 0 && zeros != 4) return Message(kMsgThicknesses), 0;
    if (m_dRightWeb + m_dLeftWeb > m_dWidth) return Message(kMsgWebs), 0;
    if (m_dLowerFlange + m_dUpperFlange > m_dHeight) return Message(kMsgFlanges), 0;
    if (!IsBox(*this) && HasInnerEdgeGroups()) return Message(kMsgInnerEdges), 0;
    return 1;
}

int CRectGeomPage::HasInnerEdgeGroups() const {
    if (!m_pKeySection) return 0;
    for (const auto& g : *m_pKeySection->GetReinfGroupList())
        if (Between(g->GetPointNo1(), kReinfInnerFirst, kReinfInnerLast) ||
            Between(g->GetPointNo2(), kReinfInnerFirst, kReinfInnerLast))
            return 1;
    for (const auto& g : *m_pKeySection->GetPrestGroupList())
        if (Between(g->GetPointNo1(), kPrestInnerFirst, kPrestInnerLast) ||
            Between(g->GetPointNo2(), kPrestInnerFirst, kPrestInnerLast))
            return 1;
    return 0;
}

}  // namespace vx::design
