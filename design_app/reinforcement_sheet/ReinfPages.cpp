// The reinforcement pages. What the user does and the function that does it:
// 1. Opening the page (OnInitDialog) selects the first group of the page's group type and shows
//    it (LoadGroup); without one it shows a new group's defaults under the first free number.
// 2. Choosing a group (OnSelchangeGroup) shows it; input not applied is dropped.
// 3. Apply (OnApplyGroup) checks the fields (Validate), asks before replacing a group of the
//    same number or placing a new group where the selected one lies, then runs the RE and REAS
//    lines of the fields on the working copy (RunLines): all lines or none. A refused line puts
//    the copy back as it was and shows the interpreter's messages.
// 4. Remove (OnRemoveGroup) deletes the chosen group from the list; no line removes a group.
// 5. Leaving the page (OnKillActive) with input not applied asks whether to apply it; input that
//    cannot be applied keeps the page (and stops the sheet's OK).
// 6. OK (OnApply) and Cancel (OnReset) settle the sheet (CReinfSheet::AcceptChanges,
//    RevertChanges).
// No page sets its modified flag, so the sheet's Apply button stays disabled.
#include "design_app/reinforcement_sheet/ReinfPages.h"

#include <algorithm>
#include <cmath>

#include "command/AsciiWriter.h"
#include "command/KeySectionBinding.h"
#include "design/DesPar.h"
#include "design/MatPar.h"
#include "design/ReinfType.h"
#include "design_app/reinforcement_sheet/ReinfSheetBase.h"
#include "design_app/reinforcement_sheet/SectSheetEdit.h"
#include "design_app/section_sheets/ReinfTypeDlg.h"
#include "design_app/section_window/SectionDesignDlg.h"
#include "design_app/shell/ShellDialogs.h"
#include "geometry/SectPoint.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/NumberText.h"
#include "platform/StringTable.h"

namespace vx {

namespace {

// Degrees and radians as the pages have always turned them.
constexpr double kPagePi = 3.14159265359;
constexpr double kPointTol = 1e-5;
constexpr int kNorwegianCode = 105;
constexpr int kNameChars = 6;

std::string N(double v) { return Num("%.0lf", v); }

}  // namespace

// ---- construction --------------------------------------------------------------------------------

CReinfGroupPage::CReinfGroupPage(const DlgTemplate& tpl) : CGroupListPage(tpl, kHelpContext, kIdGroupList) {}
CReinfGroupPage::~CReinfGroupPage() = default;

CReinfRectPage::CReinfRectPage() : CReinfGroupPage(Template()) {}
CGenReinfPage::CGenReinfPage() : CReinfGroupPage(Template()) {}
CCircReinfPage::CCircReinfPage() : CReinfGroupPage(Template()) {}

// ---- helpers -------------------------------------------------------------------------------------

std::string CReinfGroupPage::FieldText(double v) { return Format("%.15g", v); }

int CReinfGroupPage::PointCount() const { return m_pKeySection ? m_pKeySection->GetSectPointCount() : 0; }

double CReinfGroupPage::RotationRadians() const { return m_dRotation * kPagePi / 180.0; }

std::string CReinfGroupPage::Place() const { return m_pKeySection ? ascii::Place(*m_pKeySection) : std::string("0, 0"); }

std::string CReinfGroupPage::Tail() const {
    return Format(", %s, %d, %s, %d, ", N(m_dEffThick).c_str(), m_nLatLoc + 1, N(RotationRadians()).c_str(),
                  ChosenData(kIdCrackList)) +
           ascii::Quote(m_strName);
}

// ---- lists ---------------------------------------------------------------------------------------

void CReinfGroupPage::FillGroupList() {
    FillNumberedCombo(kIdGroupList, m_pGroupList, "%6d      \"%s\"", m_pSelGroup,
                      [this](const CReinfGroup& g) { return g.GetType() == GroupType(); });
}

void CReinfGroupPage::FillCrackList() {
    auto* box = GetControl<CComboBox>(kIdCrackList);
    if (!box) return;
    box->ResetContent();
    box->AddString("Do not calculate crack widths");
    if (m_pStructure && m_pStructure->GetConcrCode() == kNorwegianCode) {
        box->AddString("Calculate based on distribution length");
        box->AddString("Calculate based on bar spacing");
    } else {
        box->AddString(CrackWidthText());
    }
    for (int i = 0; i < box->GetCount(); ++i) box->SetItemData(i, i);
    box->SetCurSel(1);
}

void CReinfGroupPage::FillTypeList() {
    FillTypeCombo(kIdTypeList, m_TypeList, m_bLockType, m_nTypeNo, false, LongitudinalTypeText);
}

void CReinfGroupPage::FillMaterialLists() {
    if (!m_pStructure) return;
    struct ListRow {
        int id;
        const char* format;
        int selected;
    };
    const ListRow rows[] = {
        {kIdMaterialList, "%6d      \"%-s\"", m_pSelGroup ? m_pSelGroup->GetReinfMatParNo() : -1},
        {kIdDesParList, DesParFormat(), m_pSelGroup ? m_pSelGroup->GetReinfDesParNo() : -1},
    };
    for (const ListRow& row : rows) {
        auto* box = GetControl<CComboBox>(row.id);
        if (!box) continue;
        box->ResetContent();
        auto add = [&](const CParSetBase& set) {
            const int at = box->AddString(Format(row.format, set.GetNo(), set.GetName().c_str()));
            box->SetItemData(at, set.GetNo());
            if (set.GetNo() == row.selected) box->SetCurSel(at);
        };
        if (row.id == kIdMaterialList)
            for (CReinfMatPar* m : *m_pStructure->GetReinfMatParList()) add(*m);
        else
            for (CReinfDesPar* d : *m_pStructure->GetReinfDesParList()) add(*d);
        if (box->GetCurSel() < 0 && box->GetCount() > 0) box->SetCurSel(0);
    }
}

// ---- platform overrides --------------------------------------------------------------------------

bool CReinfGroupPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    SetOwnTexts();
    TakeSheet();
    m_pSelGroup = nullptr;
    m_pGroupList = m_pKeySection ? m_pKeySection->GetReinfGroupList() : nullptr;
    FillCrackList();
    if (m_pGroupList)
        for (const auto& g : *m_pGroupList)
            if (g->GetType() == GroupType()) {
                m_pSelGroup = g.get();
                break;
            }
    if (m_pSelGroup) {
        m_pSelGroup->SetSelected(1);
        LoadGroup();
        FillGroupList();
    } else {
        FillMaterialLists();
        FillGroupList();
        m_nGroupNo = m_pKeySection ? m_pKeySection->GetFirstFreeReinfGroupNo() : 1;
        double cover = 0.0;
        if (m_pStructure)
            if (const CReinfDesPar* d = m_pStructure->GetReinfDesParPtr(ChosenData(kIdDesParList))) cover = d->GetCover();
        NewGeometry(cover);
        m_dInitStrain = 0.0;
    }
    EnableGeometry();
    UpdateData(false);
    return true;
}

void CReinfGroupPage::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdGroupNo, m_nGroupNo);
    DDX_Text(dx, kIdName, m_strName);
    // A group's name is as long as RE keeps it.
    DDV_MaxChars(dx, kIdName, m_strName, kNameChars);
    DDX_Text(dx, kIdEffThick, m_dEffThick);
    DDX_Text(dx, kIdRotation, m_dRotation);
    DDX_Radio(dx, kIdLatLoc, m_nLatLoc);
    DDX_Check(dx, kIdLockType, m_bLockType);
    DDX_Text(dx, kIdInitStrain, m_dInitStrain);
    ExchangeGeometry(dx);
}

bool CReinfGroupPage::OnSetActive() {
    SetModified(false);
    if (m_pSelGroup) m_pSelGroup->SetSelected(1);
    Redraw();
    return CPropertyPage::OnSetActive();
}

bool CReinfGroupPage::OnKillActive() {
    if (!SettleOnLeave(
            IsModified(), [this] { return OnApplyGroup(); }, [this] { LoadGroup(); }))
        return false;
    if (m_pSelGroup) m_pSelGroup->SetSelected(0);
    return true;
}

bool CReinfGroupPage::OnCommand(int id, unsigned code) {
    const Command commands[] = {
        {kIdApply, BN_CLICKED, [this] { OnApplyGroup(); }},
        {kIdRemove, BN_CLICKED, [this] { OnRemoveGroup(); }},
        {kIdFirstFree, BN_CLICKED, [this] { OnFirstFreeNo(); }},
        {kIdModifyList, BN_CLICKED, [this] { OnModifyTypeList(); }},
        {kIdLockType, BN_CLICKED, [this] { OnLockType(); }},
        {kIdGroupList, CBN_SELCHANGE, [this] { OnSelchangeGroup(); }},
        {kIdTypeList, CBN_SELCHANGE, [this] { OnSelchangeType(); }},
    };
    return RouteCommand(commands, id, code) || CPropertyPage::OnCommand(id, code);
}

// ---- the page's tests ----------------------------------------------------------------------------

bool CReinfGroupPage::IsModified() {
    auto* groups = GetControl<CComboBox>(kIdGroupList);
    if (!groups || groups->GetCount() == 0) return false;
    if (!UpdateData(true)) return true;
    const CReinfGroup* g = m_pSelGroup;
    if (groups->GetCurSel() < 0 || !g) return true;
    if (g->GetNo() != m_nGroupNo || g->GetName() != m_strName) return true;
    if (DiffersShown(g->GetEffThick(), m_dEffThick)) return true;
    if (DiffersShown(g->GetRotation() * 180.0 / kPagePi, m_dRotation)) return true;
    if (g->GetLatLocCode() - 1 != m_nLatLoc) return true;
    if (DiffersShown(g->GetEpssi() * 1000.0, m_dInitStrain)) return true;
    m_nCrackFlag = ChosenData(kIdCrackList);
    if (g->GetCrackFlag() != m_nCrackFlag || g->GetReinfTypeLock() != m_bLockType) return true;
    if (GeometryModified(*g)) return true;
    // A group without a set of its own (an RE line without REAS) shows the first set of each list:
    // the set loaded with the group is not an edit either.
    const int mat = ChosenData(kIdMaterialList), des = ChosenData(kIdDesParList);
    if ((mat != g->GetReinfMatParNo() && mat != m_nLoadedMat) || (des != g->GetReinfDesParNo() && des != m_nLoadedDes))
        return true;
    // A group without candidate types (an RE line without REAS) shows no type to choose: its
    // stored type number is not an edit of the page.
    auto* types = GetControl<CComboBox>(kIdTypeList);
    if (types && types->GetCount() > 0 && g->GetReinfTypeNo() != ChosenData(kIdTypeList)) return true;
    const std::vector<int>& array = g->GetReinfTypeArray();
    if (!types || static_cast<int>(array.size()) != types->GetCount()) return true;
    for (size_t i = 0; i < array.size(); ++i)
        if (array[i] != types->GetItemData(static_cast<int>(i))) return true;
    return false;
}

// The string of the first check that fails, 0 when all pass; the caller has read the fields.
int CReinfGroupPage::Validate() {
    if (m_nGroupNo <= 0) return kStrGroupNo;
    if (m_dInitStrain < 0) return kStrInitStrain;
    if (m_dEffThick <= 0) return kStrEffThick;
    if (const int id = CheckBeforeTypes()) return id;
    if (m_TypeList.empty()) return kStrNoTypes;
    return CheckAfterTypes();
}

// ---- Apply ---------------------------------------------------------------------------------------

bool CReinfGroupPage::OnApplyGroup() {
    if (!m_pKeySection || !m_pStructure || !m_pGroupList) return false;
    if (!UpdateData(true)) return false;
    if (const int id = Validate()) {
        CKeySection::DisplayMessage(4, id);
        return false;
    }
    CReinfGroup* existing = m_pKeySection->GetReinfGroupPtr(m_nGroupNo);
    if (existing) {
        if (!Ask(kStrReplace)) return false;
    } else if (m_pSelGroup && IsSamePlace(*m_pSelGroup)) {
        if (!Ask(kStrSamePlace)) return false;
    }
    // The lines: RE makes the group, REAS gives it its material, parameters and types.
    std::string lines = ComposeRe() + "\r\n";
    lines += Format("REAS, %s, %d, %d, %d,, %d, %d", Place().c_str(), m_nGroupNo, ChosenData(kIdMaterialList),
                    ChosenData(kIdDesParList), ChosenData(kIdTypeList), m_bLockType);
    for (size_t i = 0; i < m_TypeList.size() && i < static_cast<size_t>(CReinfTypeDlg::kMaxTypes); ++i)
        lines += Format(", %d", m_TypeList[i]->GetNo());
    lines += "\r\n";

    // A replaced group leaves the list first; it comes back when a line is refused.
    size_t replacedAt = 0;
    std::unique_ptr<CReinfGroup> replaced = existing ? TakeOut(*m_pGroupList, existing, replacedAt) : nullptr;
    CReinfGroup* before = m_pSelGroup;
    if (replaced && replaced.get() == m_pSelGroup) m_pSelGroup = nullptr;
    m_lastLines = lines;
    if (!RunLines(lines, std::move(replaced), replacedAt)) {
        m_pSelGroup = before;
        return false;
    }
    SetUpdateLevel();
    if (m_pSelGroup) m_pSelGroup->SetSelected(0);
    m_pSelGroup = m_pKeySection->GetReinfGroupPtr(m_nGroupNo);
    if (m_pSelGroup) {
        m_pSelGroup->SetSelected(1);
        if (m_pSelGroup->GetReinfTypeType() != 0 && !m_pSelGroup->Update())
            MessageBox(LoadResourceString(kStrNoBundles), LoadResourceString(kStrTitle), MB_OK | MB_ICONWARNING);
    }
    FillGroupList();
    LoadGroup();
    if (RecomputesAreas()) m_pKeySection->CalcReinfAndPrestArea(0);
    Redraw();
    UpdateData(false);
    return true;
}

bool CReinfGroupPage::RunLines(const std::string& lines, std::unique_ptr<CReinfGroup> replaced, size_t replacedAt) {
    const std::vector<const void*> kept = ItemsOf(*m_pGroupList);
    if (RunSectionLines(this, m_pStructure, m_pKeySection, lines)) return true;
    UndoRun(*m_pGroupList, kept, std::move(replaced), replacedAt);
    return false;
}

// ---- Load, Select, Remove and the smaller commands -----------------------------------------------

void CReinfGroupPage::LoadGroup() {
    if (const CReinfGroup* g = m_pSelGroup) {
        m_nGroupNo = g->GetNo();
        m_strName = g->GetName();
        m_dRotation = g->GetRotation() * 180.0 / kPagePi;
        m_dEffThick = g->GetEffThick();
        m_nCrackFlag = g->GetCrackFlag();
        m_bLockType = g->GetReinfTypeLock();
        m_nLatLoc = g->GetLatLocCode() - 1;
        m_dInitStrain = g->GetEpssi() * 1000.0;
        m_nTypeNo = g->GetReinfTypeNo();
        LoadGeometry(*g);
        if (auto* crack = GetControl<CComboBox>(kIdCrackList)) crack->SetCurSel(m_nCrackFlag);
        m_TypeList.clear();
        g->GetReinfTypes(m_TypeList);
        FillTypeList();
        FillMaterialLists();
        m_nLoadedMat = ChosenData(kIdMaterialList);
        m_nLoadedDes = ChosenData(kIdDesParList);
        EnableControl(kIdTypeList, !m_bLockType);
        EnableControl(kIdModifyList, !m_bLockType);
        EnableGeometry();
    }
    UpdateData(false);
}

void CReinfGroupPage::OnLastGroupRemoved() {
    if (RecomputesAreas()) m_pKeySection->CalcReinfAndPrestArea(0);
}

void CReinfGroupPage::OnFirstFreeNo() {
    UpdateData(true);
    if (m_pKeySection) m_nGroupNo = m_pKeySection->GetFirstFreeReinfGroupNo();
    UpdateData(false);
}

void CReinfGroupPage::OnLockType() {
    UpdateData(true);
    EnableControl(kIdTypeList, !m_bLockType);
    EnableControl(kIdModifyList, !m_bLockType);
    FillTypeList();
}

void CReinfGroupPage::OnSelchangeType() {
    m_nTypeNo = ChosenData(kIdTypeList);
    if (m_bLockType) FillTypeList();
}

void CReinfGroupPage::OnModifyTypeList() {
    if (!m_pStructure) return;
    CReinfTypeDlg dlg(this);
    dlg.m_pDoc = m_pDoc;
    dlg.m_pStructure = m_pStructure;
    dlg.m_pCallerTypes = &m_TypeList;
    dlg.m_nSectionShape = GroupType() == 3 ? 3 : 0;
    if (dlg.DoModal() != IDOK) return;
    m_TypeList = dlg.TakeActualTypes();
    FillTypeList();
}

// ---- rectangular sections ------------------------------------------------------------------------

namespace {

// The section points of each face (upper, lower, left, right) on a solid rectangle, and on a
// hollow one's outer and inner outline.
struct FacePointsRow {
    int solid[2], outer[2], inner[2];
};
constexpr FacePointsRow kFacePoints[] = {
    {{3, 4}, {7, 10}, {15, 16}},
    {{1, 2}, {1, 4}, {17, 18}},
    {{4, 5}, {10, 13}, {14, 15}},
    {{2, 3}, {4, 7}, {16, 17}},
};

}  // namespace

void CReinfRectPage::FacePoints(int face, int innerOuter, bool solid, int& p1, int& p2) {
    const FacePointsRow& row = kFacePoints[std::clamp(face, 0, 3)];
    const int* pts = solid ? row.solid : innerOuter == 0 ? row.inner : row.outer;
    p1 = pts[0];
    p2 = pts[1];
}

// A solid rectangle has its outer contour only: its groups read as on the outer face, so that
// the disabled radios show where the group lies.
void CReinfRectPage::FaceOfPoints(double p1, double p2, bool solid, int& face, int& innerOuter) {
    face = 0;
    innerOuter = solid ? 1 : 0;
    for (int f = 0; f < 4; ++f) {
        const FacePointsRow& row = kFacePoints[f];
        auto is = [&](const int* pts) { return p1 == pts[0] && p2 == pts[1]; };
        if (solid ? is(row.solid) : (is(row.outer) || is(row.inner))) {
            face = f;
            innerOuter = solid ? 1 : is(row.inner) ? 0 : 1;
            return;
        }
    }
}

void CReinfRectPage::SetOwnTexts() {}

void CReinfRectPage::ExchangeGeometry(CDataExchange& dx) {
    DDX_Text(dx, kIdCover, m_dCover);
    DDX_Text(dx, kIdLatCover, m_dLatCover);
    DDX_Radio(dx, kIdFace, m_nFace);
    DDX_Radio(dx, kIdInner, m_nInnerOuter);
}

void CReinfRectPage::NewGeometry(double cover) {
    m_dCover = m_dLatCover = cover;
    m_dEffThick = m_pKeySection ? m_pKeySection->GetEfficientThickness(m_nFace + 1) : 0.0;
}

void CReinfRectPage::LoadGeometry(const CReinfGroup& g) {
    m_dCover = g.GetCover1();
    m_dLatCover = g.GetLatCover1();
    FaceOfPoints(g.GetPointNo1(), g.GetPointNo2(), Solid(), m_nFace, m_nInnerOuter);
}

void CReinfRectPage::EnableGeometry() {
    EnableControl(kIdInner, !Solid());
    EnableControl(kIdOuter, !Solid());
}

bool CReinfRectPage::GeometryModified(const CReinfGroup& g) const {
    if (DiffersShown(g.GetCover1(), m_dCover) || DiffersShown(g.GetLatCover1(), m_dLatCover)) return true;
    int face = 0, innerOuter = 0;
    FaceOfPoints(g.GetPointNo1(), g.GetPointNo2(), Solid(), face, innerOuter);
    return face != m_nFace || innerOuter != m_nInnerOuter;
}

bool CReinfRectPage::IsSamePlace(const CReinfGroup& g) const {
    int p1 = 0, p2 = 0;
    FacePoints(m_nFace, m_nInnerOuter, Solid(), p1, p2);
    return g.GetPointNo1() == p1 && g.GetPointNo2() == p2 &&
           FieldText(g.GetRotation() * 180.0 / kPagePi) == FieldText(m_dRotation) && g.GetCover1() == m_dCover &&
           g.GetCover2() == m_dCover && g.GetLatCover1() == m_dLatCover && g.GetLatCover2() == m_dLatCover &&
           g.GetLatLocCode() == m_nLatLoc + 1;
}

// RE's contour 1 is the inner outline of a hollow rectangle; a solid one has only its outline,
// contour 2, whatever the (disabled) inner/outer buttons show.
std::string CReinfRectPage::ComposeRe() const {
    const int contour = Solid() ? 2 : m_nInnerOuter + 1;
    return Format("RE, %s, %d, %d, %d, %s, %s, %s, %s", Place().c_str(), m_nGroupNo, m_nFace + 1, contour,
                  N(m_dCover).c_str(), N(m_dCover).c_str(), N(m_dLatCover).c_str(), N(m_dLatCover).c_str()) +
           Tail();
}

// ---- general sections ----------------------------------------------------------------------------

void CGenReinfPage::SetOwnTexts() {}

void CGenReinfPage::ExchangeGeometry(CDataExchange& dx) {
    DDX_Text(dx, kIdPoint1, m_dPoint1);
    DDX_Text(dx, kIdPoint2, m_dPoint2);
    DDX_Text(dx, kIdCover, m_dCover1);
    DDX_Text(dx, kIdCover2, m_dCover2);
    DDX_Text(dx, kIdLatCover1, m_dLatCover1);
    DDX_Text(dx, kIdLatCover2, m_dLatCover2);
}

void CGenReinfPage::NewGeometry(double cover) {
    m_dCover1 = m_dCover2 = m_dLatCover1 = m_dLatCover2 = cover;
    m_dEffThick = m_pKeySection ? m_pKeySection->GetEfficientThickness(0) : 0.0;
}

void CGenReinfPage::LoadGeometry(const CReinfGroup& g) {
    m_dPoint1 = g.GetPointNo1();
    m_dPoint2 = g.GetPointNo2();
    m_dCover1 = g.GetCover1();
    m_dCover2 = g.GetCover2();
    m_dLatCover1 = g.GetLatCover1();
    m_dLatCover2 = g.GetLatCover2();
}

bool CGenReinfPage::GeometryModified(const CReinfGroup& g) const {
    return DiffersShown(g.GetPointNo1(), m_dPoint1) || DiffersShown(g.GetPointNo2(), m_dPoint2) ||
           DiffersShown(g.GetCover1(), m_dCover1) || DiffersShown(g.GetCover2(), m_dCover2) ||
           DiffersShown(g.GetLatCover1(), m_dLatCover1) || DiffersShown(g.GetLatCover2(), m_dLatCover2);
}

int CGenReinfPage::CheckAfterTypes() const {
    for (double p : {m_dPoint1, m_dPoint2})
        if (std::fabs(p) < kPointTol || !m_pKeySection || !m_pKeySection->GetSectPointPtr(p)) return kStrPoints;
    return 0;
}

bool CGenReinfPage::IsSamePlace(const CReinfGroup& g) const {
    return std::fabs(g.GetPointNo1() - m_dPoint1) < kPointTol && std::fabs(g.GetPointNo2() - m_dPoint2) < kPointTol &&
           FieldText(g.GetRotation() * 180.0 / kPagePi) == FieldText(m_dRotation) && g.GetCover1() == m_dCover1 &&
           g.GetCover2() == m_dCover2 && g.GetLatCover1() == m_dLatCover1 && g.GetLatCover2() == m_dLatCover2 &&
           g.GetLatLocCode() == m_nLatLoc + 1;
}

std::string CGenReinfPage::ComposeRe() const {
    return Format("RE, %s, %d, %s, %s, %s, %s, %s, %s", Place().c_str(), m_nGroupNo, N(m_dPoint1).c_str(),
                  N(m_dPoint2).c_str(), N(m_dCover1).c_str(), N(m_dCover2).c_str(), N(m_dLatCover1).c_str(),
                  N(m_dLatCover2).c_str()) +
           Tail();
}

// ---- circular sections ---------------------------------------------------------------------------

void CCircReinfPage::SetOwnTexts() {}

void CCircReinfPage::ExchangeGeometry(CDataExchange& dx) {
    DDX_Text(dx, kIdCover, m_dCover);
    DDX_Text(dx, kIdStartSect, m_dStartSect);
    DDX_Text(dx, kIdEndSect, m_dEndSect);
    DDX_Radio(dx, kIdEdgeYes, m_nEdgeSpacing);
    DDX_Radio(dx, kIdOuterFace, m_nFaceConn);
}

void CCircReinfPage::NewGeometry(double cover) {
    m_dCover = cover;
    m_dEffThick = m_pKeySection ? m_pKeySection->GetEfficientThickness(0) : 0.0;
    m_dStartSect = 0.0;
    m_dEndSect = 360.0;
}

void CCircReinfPage::LoadGeometry(const CReinfGroup& g) {
    m_dCover = g.GetCover1();
    m_nEdgeSpacing = g.GetSectEdgeCode() - 1;
    m_nFaceConn = g.GetFaceConnection() - 1;
    m_dStartSect = g.GetStartSect();
    m_dEndSect = g.GetEndSect();
}

// A circle of fewer than 10 points has no inner face to choose.
void CCircReinfPage::EnableGeometry() {
    const bool ring = PointCount() >= 10;
    EnableControl(kIdOuterFace, ring);
    EnableControl(kIdInnerFace, ring);
}

bool CCircReinfPage::GeometryModified(const CReinfGroup& g) const {
    return DiffersShown(g.GetStartSect(), m_dStartSect) || DiffersShown(g.GetEndSect(), m_dEndSect) ||
           DiffersShown(g.GetCover1(), m_dCover) || g.GetSectEdgeCode() - 1 != m_nEdgeSpacing ||
           g.GetFaceConnection() - 1 != m_nFaceConn;
}

int CCircReinfPage::CheckBeforeTypes() const {
    if (std::fabs(m_dEndSect - m_dStartSect) < kPointTol) return kStrSameSector;
    if (m_dEndSect < 0 || m_dStartSect < 0) return kStrNegSector;
    return 0;
}

bool CCircReinfPage::IsSamePlace(const CReinfGroup& g) const {
    return FieldText(g.GetRotation() * 180.0 / kPagePi) == FieldText(m_dRotation) && g.GetCover1() == m_dCover &&
           g.GetStartSect() == m_dStartSect && g.GetEndSect() == m_dEndSect && g.GetLatLocCode() == m_nLatLoc + 1 &&
           g.GetSectEdgeCode() == m_nEdgeSpacing + 1 && g.GetFaceConnection() == m_nFaceConn + 1;
}

std::string CCircReinfPage::ComposeRe() const {
    return Format("RE, %s, %d, %s, %s, %d, %d, %s,", Place().c_str(), m_nGroupNo, N(m_dStartSect).c_str(),
                  N(m_dEndSect).c_str(), m_nFaceConn + 1, m_nEdgeSpacing + 1, N(m_dCover).c_str()) +
           Tail();
}

}  // namespace vx
