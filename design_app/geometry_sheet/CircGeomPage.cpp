// The circular page's check on leaving (CheckDimensions), in order; the first failure shows its
// message and keeps the page:
// 1. station or section number (CGeomPage::CheckStation, 40001);
// 2. the wall thinner than the radius (40005);
// 3. a solid circle while groups use the inner face (HasInnerFaceGroups, 40049).
#include "design_app/geometry_sheet/CircGeomPage.h"

#include <cmath>

#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design_app/geometry_sheet/GeomPageLayout.h"
#include "geometry/KeySection.h"
#include "platform/StringTable.h"

namespace vx::design {

namespace {

// In mm, as the wall is: a wall of this magnitude or less counts as a solid circle, so a typed 0
// qualifies and 0.5 is a ring.
constexpr double kNoThickness = 0.00001;
constexpr int kInnerFace = 2;

using C = CCircGeomPage;
constexpr int kX = geompage::kRightX, kCx = geompage::kRightCx;
constexpr DlgControl kOwn[] = {
    {1011, CtlKind::GroupBox, nullptr, 62044, {kX, 4, kCx, 34}, 0},
    {1024, CtlKind::Static, nullptr, 62062, {kX + 7, 18, 62, 8}, 0},
    {C::kIdRadius, CtlKind::Edit, "", 0, {kX + 71, 16, 60, 12}, CS_TABSTOP},
    {1017, CtlKind::Static, nullptr, 59501, {kX + 135, 18, 16, 8}, 0},
    {1016, CtlKind::GroupBox, nullptr, 62047, {kX, 42, kCx, 34}, 0},
    {1026, CtlKind::Static, nullptr, 62063, {kX + 7, 56, 62, 8}, 0},
    {C::kIdWall, CtlKind::Edit, "", 0, {kX + 71, 54, 60, 12}, CS_TABSTOP},
    {1018, CtlKind::Static, nullptr, 59501, {kX + 135, 56, 16, 8}, 0},
    {C::kIdModifiedGroup, CtlKind::GroupBox, nullptr, 62057, {kX, 80, kCx, 30}, 0},
    {C::kIdUpdateThickness, CtlKind::CheckBox, nullptr, 62058, {kX + 7, 94, kCx - 12, 10}, CS_TABSTOP},
};
// The array length is worked out at compile time, here 26 shared rows plus 10 own ones making 36,
// so a row added to kOwn needs no count changed elsewhere.
constexpr auto kControls = geompage::WithShared(kOwn);
constexpr DlgTemplate kTemplate = {C::kTemplateId, geompage::kPageCx, geompage::kPageCy, nullptr,
                                   C::kCaptionId,  DS_CHILD,          kControls};

}  // namespace

const DlgTemplate& CCircGeomPage::Template() { return kTemplate; }

CCircGeomPage::CCircGeomPage() : CGeomPage(kTemplate, CSectGeomSheet::kCircular, kDefaultNameId, "%6d    %-15s") {
    m_Name = "Circular section";
}

void CCircGeomPage::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdRadius, m_dRadius);
    DDX_Text(dx, kIdWall, m_dWall);
    DDX_Check(dx, kIdUpdateThickness, m_bUpdateEffThickness);
    ExchangeShared(dx);
}

void CCircGeomPage::InitOwnSettings() {
    // A new section has no groups whose thickness could be updated.
    if (m_pSheet->m_bNewSection == 1) EnableControls({kIdModifiedGroup, kIdUpdateThickness}, false);
}

// The check box state is handed to the sheet before the check runs, so the sheet holds it even
// when a failed check keeps the page open.
bool CCircGeomPage::CheckOnLeave() {
    if (m_pSheet) m_pSheet->m_bUpdateEffThickness = m_bUpdateEffThickness;
    return CheckDimensions() == 1;
}

int CCircGeomPage::CheckDimensions() {
    if (!CheckStation()) return 0;
    // Equality is refused too: with radius 300, a wall of 299 passes and one of 300 does not. The
    // negated form also refuses a value that is not a number, since any comparison with it is
    // false.
    if (!(m_dWall < m_dRadius)) return Message(kMsgWall), 0;
    // Only a solid circle needs the search through the groups; a ring keeps its inner face, so its
    // connections stay valid.
    if (std::fabs(m_dWall) <= kNoThickness && HasInnerFaceGroups()) return Message(kMsgInnerFace), 0;
    return 1;
}

// One connected group in either list is enough. Without a key section there are no groups to lose,
// so the answer is 0.
int CCircGeomPage::HasInnerFaceGroups() const {
    if (!m_pKeySection) return 0;
    for (const auto& g : *m_pKeySection->GetReinfGroupList())
        if (g->GetFaceConnection() == kInnerFace) return 1;
    for (const auto& g : *m_pKeySection->GetPrestGroupList())
        if (g->GetFaceConnection() == kInnerFace) return 1;
    return 0;
}

}  // namespace vx::design
