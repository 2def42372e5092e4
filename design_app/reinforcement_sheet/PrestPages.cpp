// The tendon pages. What the user does and the function that does it:
// 1. Opening the page (OnInitDialog) selects the first group of the page's placement and shows it
//    (LoadGroup); without one it shows a new group's defaults under the first free number.
// 2. Choosing a group (OnSelchangeGroup) shows it; input not applied is dropped.
// 3. Apply (OnApplyGroup) checks the fields (Validate), asks before replacing a group of the same
//    number (of any placement) or placing a new group where the selected one lies, then runs the
//    TE and TEAS lines of the fields on the working copy (RunLines): all lines or none. A refused
//    line puts the copy back as it was and shows the interpreter's messages.
// 4. Remove (OnRemoveGroup) deletes the chosen group from the list; no line removes a group.
// 5. Leaving the page (OnKillActive) with input not applied asks whether to apply it; input that
//    cannot be applied keeps the page (and stops the sheet's OK).
// 6. OK (OnApply) and Cancel (OnReset) settle the sheet (CReinfSheet::AcceptChanges,
//    RevertChanges).
// A group made from a frame tendon is shown with every input disabled. No page sets its modified
// flag, so the sheet's Apply button stays disabled.
#include "design_app/reinforcement_sheet/PrestPages.h"

#include <algorithm>
#include <cmath>

#include "command/AsciiWriter.h"
#include "command/KeySectionBinding.h"
#include "design/DesPar.h"
#include "design/MatPar.h"
#include "design/ReinfGroup.h"
#include "design_app/reinforcement_sheet/ReinfPages.h"
#include "design_app/reinforcement_sheet/ReinfSheetBase.h"
#include "design_app/reinforcement_sheet/SectSheetEdit.h"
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

// π as the duct check has always taken it: results must match digit for digit.
constexpr double kDuctPi = 3.14159265359;
constexpr double kTol = 1e-5;
constexpr int kNorwegianCode = 105;
constexpr int kGivenNumber = 1, kGivenArea = 2;  // a group's Description

// The controls every page enables and disables together (the geometry adds its own).
constexpr int kCommonInputs[] = {
    CPrestGroupPage::kIdFirstFree,    CPrestGroupPage::kIdArea,          CPrestGroupPage::kIdDuct,
    CPrestGroupPage::kIdName,         CPrestGroupPage::kIdGroupNo,       CPrestGroupPage::kIdCables,
    CPrestGroupPage::kIdEffThick,     CPrestGroupPage::kIdLatLoc,        CPrestGroupPage::kIdLatLoc2,
    CPrestGroupPage::kIdLatLoc3,      CPrestGroupPage::kIdCrackList,
    CPrestGroupPage::kIdMaterialList, CPrestGroupPage::kIdDesParList,    CPrestGroupPage::kIdApply,
    CPrestGroupPage::kIdRemove,       CPrestGroupPage::kIdPostTensioned, CPrestGroupPage::kIdPreTensioned,
};
constexpr int kModeInputs[] = {CPrestGroupPage::kIdGivenNumber, CPrestGroupPage::kIdGivenArea,
                               CPrestGroupPage::kIdSpacing};

}  // namespace

// ---- construction --------------------------------------------------------------------------------

CPrestGroupPage::CPrestGroupPage(const DlgTemplate& tpl) : CGroupListPage(tpl, kHelpContext, kIdGroupList) {}
CPrestGroupPage::~CPrestGroupPage() = default;

CRectPrestressPage::CRectPrestressPage() : CPrestGroupPage(Template()) {}
CGenPrestressPage::CGenPrestressPage() : CPrestGroupPage(Template()) {}
CCircPrestPage::CCircPrestPage() : CPrestGroupPage(Template()) {}
CAbsPrestPage::CAbsPrestPage() : CPrestGroupPage(Template()) {}

// ---- helpers -------------------------------------------------------------------------------------

std::string CPrestGroupPage::N(double v) { return Num("%.0lf", v); }

bool CPrestGroupPage::Differs(double a, double b) { return std::fabs(a - b) > kTol; }

int CPrestGroupPage::PointCount() const { return m_pKeySection ? m_pKeySection->GetSectPointCount() : 0; }

std::string CPrestGroupPage::Place() const {
    return m_pKeySection ? ascii::Place(*m_pKeySection) : std::string("0, 0.000");
}

std::string CPrestGroupPage::Tail() const {
    return Format(", %s, %d, %d, %d, ", N(m_dEffThick).c_str(), m_nLatLoc + 1, ChosenData(kIdCrackList), m_nTenType) +
           ascii::Quote(m_strName);
}

// ---- lists ---------------------------------------------------------------------------------------

void CPrestGroupPage::FillGroupList() {
    FillNumberedCombo(kIdGroupList, m_pGroupList, "%6d      \"%s\"", m_pSelGroup,
                      [this](const CPrestGroup& g) { return g.GetType() == GroupType(); });
}

// Under NS-EN 1992-1-1 the crack widths at the cables are taken from a reinforcement group: one
// the design picks (-1; not on a circle) or one of the section's groups on a face.
void CPrestGroupPage::FillCrackList() {
    auto* box = GetControl<CComboBox>(kIdCrackList);
    if (!box) return;
    const int before = ChosenData(kIdCrackList);
    box->ResetContent();
    auto add = [box](const std::string& text, int data) { box->SetItemData(box->AddString(text), data); };
    if (m_pStructure && m_pStructure->GetConcrCode() == kNorwegianCode) {
        if (!IsCircle()) add("Based on auto-selected reinf. group", -1);
        add("No crack width calculation", 0);
        if (m_pKeySection)
            for (const auto& r : *m_pKeySection->GetReinfGroupList())
                if (r->GetType() == 1)
                    add(Format("Based on reinf. group: %6d      \"%s\"", r->GetNo(), r->GetName().c_str()), r->GetNo());
    } else {
        add("No crack width calculation", 0);
        add("Calculate crack widths", 1);
    }
    box->SetCurSel(0);
    // The circle keeps whatever was chosen; the others keep a chosen reinforcement group.
    for (int i = 0; i < box->GetCount(); ++i) {
        const int data = static_cast<int>(box->GetItemData(i));
        if (data == before && (IsCircle() || data > 0)) box->SetCurSel(i);
    }
}

void CPrestGroupPage::FillSetLists() {
    if (!m_pStructure) return;
    struct ListRow {
        int id;
        int selected;
    };
    const ListRow rows[] = {
        {kIdMaterialList, m_pSelGroup ? m_pSelGroup->GetPrestMatParNo() : -1},
        {kIdDesParList, m_pSelGroup ? m_pSelGroup->GetPrestDesParNo() : -1},
    };
    for (const ListRow& row : rows) {
        auto* box = GetControl<CComboBox>(row.id);
        if (!box) continue;
        box->ResetContent();
        auto add = [&](const CParSetBase& set) {
            box->SetItemData(box->AddString(Format("%6d      \"%-s\"", set.GetNo(), set.GetName().c_str())),
                             set.GetNo());
        };
        if (row.id == kIdMaterialList) {
            if (auto* list = m_pStructure->GetPrestMatParList())
                for (CPrestMatPar* m : *list) add(*m);
        } else if (auto* list = m_pStructure->GetPrestDesParList()) {
            for (CPrestDesPar* d : *list) add(*d);
        }
        box->SetCurSel(-1);
        for (int i = 0; i < box->GetCount(); ++i)
            if (static_cast<int>(box->GetItemData(i)) == row.selected) box->SetCurSel(i);
        if (!m_pSelGroup && box->GetCount() > 0) box->SetCurSel(0);
    }
}

// ---- enabling ------------------------------------------------------------------------------------

void CPrestGroupPage::ApplyModeEnabling() {
    if (!HasAmountModes()) return;
    const bool number = m_nMode == 0;
    for (int id : {kIdSpacingLabel, kIdSpacing, kIdSpacingUnit, kIdSpacingNote}) EnableControl(id, !number);
    for (int id : {kIdCablesLabel, kIdCables, kIdLatLoc, kIdLatLoc2, kIdLatLoc3, kIdLatLocBox})
        EnableControl(id, number);
    SetDlgItemText(kIdCoverNote, LoadResourceString(kStrCoverNote));
    SetDlgItemText(kIdAreaLabel, LoadResourceString(number ? kStrAreaPerCable : kStrTotalArea));
}

void CPrestGroupPage::OnGivenNumber() {
    m_nMode = 0;
    ApplyModeEnabling();
}

void CPrestGroupPage::OnGivenArea() {
    m_nMode = 1;
    ApplyModeEnabling();
}

void CPrestGroupPage::EnableInput(bool disable) {
    for (int id : kCommonInputs) EnableControl(id, !disable);
    EnableControl(InitStrainId(), !disable);
    if (HasAmountModes())
        for (int id : kModeInputs) EnableControl(id, !disable);
    for (int id : GeometryControls()) EnableControl(id, !disable);
    if (disable) return;
    // What the amount mode and the section rule out stays out.
    ApplyModeEnabling();
    EnableGeometry(true);
}

// ---- platform overrides --------------------------------------------------------------------------

bool CPrestGroupPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    if (HasAmountModes()) OnGivenNumber();
    SetDlgItemText(kIdCoverNote, LoadResourceString(kStrCoverNote));
    TakeSheet();
    m_pSelGroup = nullptr;
    m_pGroupList = m_pKeySection ? m_pKeySection->GetPrestGroupList() : nullptr;
    FillCrackList();
    FindSelection();
    if (m_pSelGroup) {
        m_pSelGroup->SetSelected(1);
        LoadGroup();
        FillGroupList();
    } else {
        FillSetLists();
        FillGroupList();
        m_nGroupNo = m_pKeySection ? m_pKeySection->GetFirstFreePrestGroupNo() : 1;
        double cover = 0.0;
        if (m_pStructure)
            if (const CPrestDesPar* d = m_pStructure->GetPrestDesParPtr(ChosenData(kIdDesParList)))
                cover = d->GetCover();
        NewGeometry(cover);
        m_dInitStrain = 0.0;
        EnableGeometry(true);
    }
    UpdateData(false);
    return true;
}

void CPrestGroupPage::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdGroupNo, m_nGroupNo);
    DDX_Text(dx, kIdName, m_strName);
    // A group's name is as long as TE keeps it; a page that keeps fewer characters still takes a
    // name the shown group already has, which TE gave it.
    if (!(m_pSelGroup && m_strName == m_pSelGroup->GetName())) DDV_MaxChars(dx, kIdName, m_strName, NameChars());
    DDX_Text(dx, kIdEffThick, m_dEffThick);
    DDX_Text(dx, kIdDuct, m_dDuct);
    DDX_Text(dx, kIdArea, m_dArea);
    DDX_Text(dx, kIdCables, m_nCables);
    DDX_Radio(dx, kIdLatLoc, m_nLatLoc);
    DDX_Text(dx, InitStrainId(), m_dInitStrain);
    DDX_Radio(dx, kIdPostTensioned, m_nTenType);
    if (HasAmountModes()) {
        DDX_Radio(dx, kIdGivenNumber, m_nMode);
        DDX_Text(dx, kIdSpacing, m_dSpacing);
    }
    ExchangeGeometry(dx);
}

// A group another page replaced is gone from the list: the page falls back to its first group.
void CPrestGroupPage::FindSelection() {
    if (!m_pGroupList) {
        m_pSelGroup = nullptr;
        return;
    }
    for (const auto& g : *m_pGroupList)
        if (g.get() == m_pSelGroup && g->GetType() == GroupType()) return;
    m_pSelGroup = nullptr;
    for (const auto& g : *m_pGroupList)
        if (g->GetType() == GroupType()) {
            m_pSelGroup = g.get();
            return;
        }
}

bool CPrestGroupPage::OnSetActive() {
    SetModified(false);
    const CPrestGroup* before = m_pSelGroup;
    FindSelection();
    if (m_pSelGroup) m_pSelGroup->SetSelected(1);
    Redraw();
    if (IsCircle()) {
        // The reinforcement page may have changed the groups the crack widths can be based on.
        FillCrackList();
        if (m_pSelGroup != before) LoadGroup();
        FillGroupList();
    } else {
        FillGroupList();
        LoadGroup();
    }
    return CPropertyPage::OnSetActive();
}

bool CPrestGroupPage::OnKillActive() {
    if (!SettleOnLeave(
            IsInputModified(), [this] { return OnApplyGroup(); }, [this] { LoadGroup(); }))
        return false;
    if (m_pSelGroup) m_pSelGroup->SetSelected(0);
    return true;
}

bool CPrestGroupPage::OnCommand(int id, unsigned code) {
    // Of the buttons only a click counts; another notification goes on to the page.
    if (code != BN_CLICKED && id != kIdGroupList) return CPropertyPage::OnCommand(id, code);
    const Command commands[] = {
        {kIdApply, BN_CLICKED, [this] { OnApplyGroup(); }},
        {kIdRemove, BN_CLICKED, [this] { OnRemoveGroup(); }},
        {kIdFirstFree, BN_CLICKED, [this] { OnFirstFreeNo(); }},
        {kIdMinCover, BN_CLICKED, [this] { OnMinCover(); }},
        {kIdGivenNumber, BN_CLICKED,
         [this] {
             if (HasAmountModes()) OnGivenNumber();
         }},
        {kIdGivenArea, BN_CLICKED,
         [this] {
             if (HasAmountModes()) OnGivenArea();
         }},
        {kIdPostTensioned, BN_CLICKED, [] {}},
        {kIdPreTensioned, BN_CLICKED, [] {}},
        {kIdGroupList, CBN_SELCHANGE, [this] { OnSelchangeGroup(); }},
    };
    return RouteCommand(commands, id, code) || CPropertyPage::OnCommand(id, code);
}

// ---- the page's tests ----------------------------------------------------------------------------

bool CPrestGroupPage::IsInputModified() {
    auto* groups = GetControl<CComboBox>(kIdGroupList);
    if (!groups || groups->GetCount() == 0) return false;
    if (!UpdateData(true)) return true;
    const CPrestGroup* g = m_pSelGroup;
    if (groups->GetCurSel() < 0 || !g) return true;
    if (g->GetNo() != m_nGroupNo || g->GetName() != m_strName || g->GetTenType() != m_nTenType) return true;
    if (GeometryModified(*g)) return true;
    if (Differs(g->GetEffThick(), m_dEffThick) || g->GetLatLocCode() - 1 != m_nLatLoc ||
        Differs(g->GetEpssi() * 1000.0, m_dInitStrain))
        return true;
    if (HasAmountModes() && Differs(g->GetCrackSpacing(), m_dSpacing)) return true;
    if (g->GetCrackFlag() != ChosenData(kIdCrackList) || Differs(g->GetDuctDiam(), m_dDuct)) return true;
    if (g->GetDescription() - 1 != m_nMode) return true;
    if (m_nMode == 0 && g->GetNumOfCables() != m_nCables) return true;
    if (g->GetPrestArea() != m_dArea) return true;
    return g->GetPrestMatParNo() != ChosenData(kIdMaterialList) || g->GetPrestDesParNo() != ChosenData(kIdDesParList);
}

// The string of the first check that fails, 0 when all pass; the caller has read the fields.
int CPrestGroupPage::Validate() const {
    if (m_nGroupNo <= 0) return kStrGroupNo;
    if (m_dEffThick <= 0) return kStrEffThick;
    if (m_dArea <= 0) return kStrArea;
    if (m_dInitStrain < 0) return kStrInitStrain;
    // A total area has no single cable to fit in the duct.
    if (m_nMode == 0 && kDuctPi * m_dDuct * m_dDuct / 4.0 < m_dArea) return kStrDuct;
    if (m_nMode == 1 && m_dSpacing <= kTol) return kStrSpacing;
    if (m_nMode == 0 && m_nCables <= 0) return kStrCables;
    return CheckGeometry();
}

// ---- Apply ---------------------------------------------------------------------------------------

bool CPrestGroupPage::OnApplyGroup() {
    if (!m_pKeySection || !m_pStructure || !m_pGroupList) return false;
    if (!UpdateData(true)) return false;
    if (const int id = Validate()) {
        CKeySection::DisplayMessage(4, id);
        return false;
    }
    CPrestGroup* existing = m_pKeySection->GetPrestGroupPtr(m_nGroupNo);
    if (existing && existing->GetTendonNo() > 0 && KeepsFrameTendonGroups()) return false;
    if (existing) {
        if (!Ask(kStrReplace)) return false;
    } else if (m_pSelGroup && IsSamePlace(*m_pSelGroup)) {
        if (!Ask(kStrSamePlace)) return false;
    }
    // The lines: TE places the group, TEAS gives it its sets, prestrain, duct and amount.
    std::string lines = ComposeTe() + "\r\n";
    lines += Format("TEAS, %s, %d, %d, %d, %s, %s, ", Place().c_str(), m_nGroupNo, ChosenData(kIdMaterialList),
                    ChosenData(kIdDesParList), Num("%.2lf", m_dInitStrain / 1000.0, Back::Per1000).c_str(),
                    N(m_dDuct).c_str());
    if (m_nMode == 0)
        lines += Format("%d, %d, %s\r\n", kGivenNumber, m_nCables, Num("%.1lf", m_dArea).c_str());
    else
        lines += Format("%d, %s, %s\r\n", kGivenArea, Num("%.1lf", m_dArea).c_str(), N(m_dSpacing).c_str());

    // A replaced group leaves the list first; it comes back when a line is refused.
    size_t replacedAt = 0;
    std::unique_ptr<CPrestGroup> replaced = existing ? TakeOut(*m_pGroupList, existing, replacedAt) : nullptr;
    CPrestGroup* before = m_pSelGroup;
    if (replaced && replaced.get() == m_pSelGroup) m_pSelGroup = nullptr;
    m_lastLines = lines;
    if (!RunLines(lines, std::move(replaced), replacedAt)) {
        m_pSelGroup = before;
        m_lastLines.clear();
        return false;
    }
    SetUpdateLevel();
    if (m_pSelGroup) m_pSelGroup->SetSelected(0);
    m_pSelGroup = m_pKeySection->GetPrestGroupPtr(m_nGroupNo);
    if (m_pSelGroup) {
        m_pSelGroup->SetSelected(1);
        if (!m_pSelGroup->Update())
            MessageBox(LoadResourceString(kStrNoCables), LoadResourceString(kStrTitle), MB_OK | MB_ICONWARNING);
    }
    FillGroupList();
    LoadGroup();
    Redraw();
    UpdateData(false);
    return true;
}

bool CPrestGroupPage::RunLines(const std::string& lines, std::unique_ptr<CPrestGroup> replaced, size_t replacedAt) {
    const std::vector<const void*> kept = ItemsOf(*m_pGroupList);
    std::string messages;
    int result = 0;
    {
        const CKeySectionBinding binding(m_pStructure, m_pKeySection);
        result = m_pStructure->CommandConvert(&lines, &messages, 0, 0);
    }
    m_pStructure->ResetErrCount();
    if (result >= -1) return true;
    UndoRun(*m_pGroupList, kept, std::move(replaced), replacedAt);
    CErrAndWarDlg dlg(this);
    dlg.m_OkOnly = 1;
    dlg.m_ErrText = messages;
    dlg.DoModal();
    return false;
}

// ---- Load, Select, Remove and the smaller commands -----------------------------------------------

void CPrestGroupPage::LoadGroup() {
    if (const CPrestGroup* g = m_pSelGroup) {
        m_nGroupNo = g->GetNo();
        m_strName = g->GetName();
        m_dEffThick = g->GetEffThick();
        m_nLatLoc = std::clamp(g->GetLatLocCode() - 1, 0, 2);
        m_nMode = g->GetDescription() == kGivenArea && HasAmountModes() ? 1 : 0;
        m_dArea = g->GetPrestArea();
        m_dInitStrain = g->GetEpssi() * 1000.0;
        m_dSpacing = g->GetCrackSpacing();
        m_dDuct = g->GetDuctDiam();
        m_nCables = g->GetNumOfCables();
        m_nTenType = g->GetTenType() == 1 ? 1 : 0;
        LoadGeometry(*g);
        if (auto* crack = GetControl<CComboBox>(kIdCrackList)) {
            crack->SetCurSel(0);
            for (int i = 0; i < crack->GetCount(); ++i)
                if (static_cast<int>(crack->GetItemData(i)) == g->GetCrackFlag()) crack->SetCurSel(i);
        }
        FillSetLists();
        EnableInput(g->GetTendonNo() > 0);
    }
    UpdateData(false);
}

void CPrestGroupPage::OnFirstFreeNo() {
    UpdateData(true);
    if (m_pKeySection) m_nGroupNo = m_pKeySection->GetFirstFreePrestGroupNo();
    UpdateData(false);
    EnableInput(false);
}

void CPrestGroupPage::OnMinCover() {
    if (!UpdateData(true) || !m_pStructure) return;
    const CPrestDesPar* d = m_pStructure->GetPrestDesParPtr(ChosenData(kIdDesParList));
    if (!d) return;
    SetCovers(d->GetCover());
    UpdateData(false);
}

// ---- rectangular sections ------------------------------------------------------------------------

void CRectPrestressPage::ExchangeGeometry(CDataExchange& dx) {
    DDX_Text(dx, kIdCover, m_dCover);
    DDX_Text(dx, kIdLatCover, m_dLatCover);
    DDX_Radio(dx, kIdFace, m_nFace);
    DDX_Radio(dx, kIdInner, m_nInnerOuter);
}

void CRectPrestressPage::NewGeometry(double cover) {
    m_dCover = m_dLatCover = cover;
    m_dEffThick = m_pKeySection ? m_pKeySection->GetEfficientThickness(m_nFace + 1) : 0.0;
}

// The face table reads a group's points as whole numbers, in the solid or the hollow columns.
bool CRectPrestressPage::FaceOf(const CPrestGroup& g, int& face, int& innerOuter) const {
    const double p1 = std::trunc(g.GetPointNo1()), p2 = std::trunc(g.GetPointNo2());
    for (int f = 0; f < 4; ++f)
        for (int io = 0; io < 2; ++io) {
            int a = 0, b = 0;
            CReinfRectPage::FacePoints(f, io, Solid(), a, b);
            if (p1 == a && p2 == b) {
                face = f;
                // A solid rectangle's groups lie on its outer contour, the only one it has.
                innerOuter = Solid() ? 1 : io;
                return true;
            }
        }
    return false;
}

void CRectPrestressPage::LoadGeometry(const CPrestGroup& g) {
    m_dCover = g.GetCover1();
    m_dLatCover = g.GetLatCover1();
    FaceOf(g, m_nFace, m_nInnerOuter);
    if (g.GetDescription() == 2)
        OnGivenArea();
    else
        OnGivenNumber();
}

std::vector<int> CRectPrestressPage::GeometryControls() const {
    return {kIdCover, kIdLatCover, kIdFace, kIdFace + 1, kIdFace + 2, kIdFace + 3, kIdInner, kIdOuter};
}

// A solid rectangle has no inner face to choose.
void CRectPrestressPage::EnableGeometry(bool enable) {
    EnableControl(kIdInner, enable && !Solid());
    EnableControl(kIdOuter, enable && !Solid());
}

bool CRectPrestressPage::GeometryModified(const CPrestGroup& g) const {
    if (Differs(g.GetCover1(), m_dCover) || Differs(g.GetLatCover1(), m_dLatCover)) return true;
    int face = 0, innerOuter = m_nInnerOuter;
    FaceOf(g, face, innerOuter);
    return face != m_nFace || innerOuter != m_nInnerOuter;
}

bool CRectPrestressPage::IsSamePlace(const CPrestGroup& g) const {
    int p1 = 0, p2 = 0;
    CReinfRectPage::FacePoints(m_nFace, m_nInnerOuter, Solid(), p1, p2);
    return g.GetPointNo1() == p1 && g.GetPointNo2() == p2 && g.GetCover1() == m_dCover && g.GetCover2() == m_dCover &&
           g.GetLatCover1() == m_dLatCover && g.GetLatCover2() == m_dLatCover && g.GetLatLocCode() == m_nLatLoc + 1 &&
           g.GetDescription() == m_nMode + 1;
}

// TE's contour 1 is the inner outline of a hollow rectangle; a solid one has only its outline,
// contour 2, whatever the (disabled) inner/outer buttons show.
std::string CRectPrestressPage::ComposeTe() const {
    const int contour = Solid() ? 2 : m_nInnerOuter + 1;
    return Format("TE, %s, %d, 1, %d, %d, %s, %s, %s, %s", Place().c_str(), m_nGroupNo, m_nFace + 1, contour,
                  N(m_dCover).c_str(), N(m_dCover).c_str(), N(m_dLatCover).c_str(), N(m_dLatCover).c_str()) +
           Tail();
}

// ---- general sections ----------------------------------------------------------------------------

bool CGenPrestressPage::OnInitDialog() {
    CPrestGroupPage::OnInitDialog();
    m_bPointTwo = m_pSelGroup && (m_pSelGroup->GetCover1() != m_pSelGroup->GetCover2() ||
                                  m_pSelGroup->GetLatCover1() != m_pSelGroup->GetLatCover2());
    CheckDlgButton(kIdPointTwo, m_bPointTwo);
    EnableInput(m_pSelGroup && m_pSelGroup->GetTendonNo() > 0);
    UpdateData(false);
    return true;
}

bool CGenPrestressPage::OnCommand(int id, unsigned code) {
    if (id == kIdPointTwo && code == BN_CLICKED) {
        OnPointTwoCovers();
        return true;
    }
    return CPrestGroupPage::OnCommand(id, code);
}

void CGenPrestressPage::OnPointTwoCovers() {
    m_bPointTwo = IsDlgButtonChecked(kIdPointTwo) ? 1 : 0;
    EnableControl(kIdCover2, m_bPointTwo);
    EnableControl(kIdLatCover2, m_bPointTwo);
}

void CGenPrestressPage::ExchangeGeometry(CDataExchange& dx) {
    DDX_Check(dx, kIdPointTwo, m_bPointTwo);
    DDX_Text(dx, kIdCover1, m_dCover1);
    DDX_Text(dx, kIdCover2, m_dCover2);
    DDX_Text(dx, kIdLatCover1, m_dLatCover1);
    DDX_Text(dx, kIdLatCover2, m_dLatCover2);
    DDX_Text(dx, kIdPoint1, m_dPoint1);
    DDX_Text(dx, kIdPoint2, m_dPoint2);
}

void CGenPrestressPage::NewGeometry(double cover) {
    SetCovers(cover);
    m_dEffThick = m_pKeySection ? m_pKeySection->GetEfficientThickness(0) : 0.0;
    m_dPoint1 = m_dPoint2 = 0.0;
}

void CGenPrestressPage::LoadGeometry(const CPrestGroup& g) {
    m_dPoint1 = g.GetPointNo1();
    m_dPoint2 = g.GetPointNo2();
    m_dCover1 = g.GetCover1();
    m_dCover2 = g.GetCover2();
    m_dLatCover1 = g.GetLatCover1();
    m_dLatCover2 = g.GetLatCover2();
    if (g.GetDescription() == 2)
        OnGivenArea();
    else
        OnGivenNumber();
}

std::vector<int> CGenPrestressPage::GeometryControls() const {
    return {kIdCover1, kIdLatCover1, kIdPoint1, kIdPoint2, kIdPointTwo, kIdCover2, kIdLatCover2};
}

// The covers at point 2 are the user's only while "Sect. pt. 2" is ticked.
void CGenPrestressPage::EnableGeometry(bool enable) {
    EnableControl(kIdCover2, enable && m_bPointTwo);
    EnableControl(kIdLatCover2, enable && m_bPointTwo);
}

bool CGenPrestressPage::GeometryModified(const CPrestGroup& g) const {
    return g.GetPointNo1() != m_dPoint1 || g.GetPointNo2() != m_dPoint2 || Differs(g.GetCover1(), m_dCover1) ||
           Differs(g.GetCover2(), Cover2()) || Differs(g.GetLatCover1(), m_dLatCover1) ||
           Differs(g.GetLatCover2(), LatCover2());
}

int CGenPrestressPage::CheckGeometry() const {
    for (double p : {m_dPoint1, m_dPoint2})
        if (std::fabs(p) < kTol || !m_pKeySection || !m_pKeySection->GetSectPointPtr(p)) return kStrPoints;
    return 0;
}

bool CGenPrestressPage::IsSamePlace(const CPrestGroup& g) const {
    return std::fabs(g.GetPointNo1() - m_dPoint1) < kTol && std::fabs(g.GetPointNo2() - m_dPoint2) < kTol &&
           std::fabs(g.GetCover1() - m_dCover1) < kTol && std::fabs(g.GetCover2() - Cover2()) < kTol &&
           std::fabs(g.GetLatCover1() - m_dLatCover1) < kTol && std::fabs(g.GetLatCover2() - LatCover2()) < kTol &&
           g.GetLatLocCode() == m_nLatLoc + 1 && g.GetDescription() == m_nMode + 1;
}

std::string CGenPrestressPage::ComposeTe() const {
    return Format("TE, %s, %d, 1, %s, %s, %s, %s, %s, %s", Place().c_str(), m_nGroupNo, N(m_dPoint1).c_str(),
                  N(m_dPoint2).c_str(), N(m_dCover1).c_str(), N(Cover2()).c_str(), N(m_dLatCover1).c_str(),
                  N(LatCover2()).c_str()) +
           Tail();
}

// ---- circular sections ---------------------------------------------------------------------------

void CCircPrestPage::ExchangeGeometry(CDataExchange& dx) {
    DDX_Text(dx, kIdCover, m_dCover);
    DDX_Text(dx, kIdStartSect, m_dStartSect);
    DDX_Text(dx, kIdEndSect, m_dEndSect);
    DDX_Radio(dx, kIdEdgeYes, m_nEdgeSpacing);
    DDX_Radio(dx, kIdOuterFace, m_nFaceConn);
}

void CCircPrestPage::NewGeometry(double cover) {
    m_dCover = cover;
    m_dEffThick = m_pKeySection ? m_pKeySection->GetEfficientThickness(0) : 0.0;
    m_dStartSect = 0.0;
    m_dEndSect = 360.0;
}

void CCircPrestPage::LoadGeometry(const CPrestGroup& g) {
    m_dCover = g.GetCover1();
    m_nEdgeSpacing = g.GetSectEdgeCode() == 2 ? 1 : 0;
    m_nFaceConn = g.GetFaceConnection() == 2 ? 1 : 0;
    m_dStartSect = g.GetStartSect();
    m_dEndSect = g.GetEndSect();
}

std::vector<int> CCircPrestPage::GeometryControls() const {
    return {kIdCover, kIdStartSect, kIdEndSect, kIdEdgeYes, kIdEdgeNo, kIdOuterFace, kIdInnerFace};
}

// A circle of fewer than 10 points has no inner face to choose, whenever the inputs are enabled.
void CCircPrestPage::EnableGeometry(bool enable) {
    EnableControl(kIdOuterFace, enable && PointCount() >= 10);
    EnableControl(kIdInnerFace, enable && PointCount() >= 10);
}

bool CCircPrestPage::GeometryModified(const CPrestGroup& g) const {
    return Differs(g.GetCover1(), m_dCover) || Differs(g.GetStartSect(), m_dStartSect) ||
           Differs(g.GetEndSect(), m_dEndSect) || g.GetSectEdgeCode() - 1 != m_nEdgeSpacing ||
           g.GetFaceConnection() - 1 != m_nFaceConn;
}

int CCircPrestPage::CheckGeometry() const {
    if (std::fabs(m_dEndSect - m_dStartSect) < kTol) return kStrSameSector;
    if (m_dEndSect < 0 || m_dStartSect < 0) return kStrNegSector;
    return 0;
}

bool CCircPrestPage::IsSamePlace(const CPrestGroup& g) const {
    return g.GetStartSect() == m_dStartSect && g.GetEndSect() == m_dEndSect && g.GetCover1() == m_dCover &&
           g.GetLatLocCode() == m_nLatLoc + 1 && g.GetSectEdgeCode() == m_nEdgeSpacing + 1 &&
           g.GetFaceConnection() == m_nFaceConn + 1;
}

std::string CCircPrestPage::ComposeTe() const {
    return Format("TE, %s, %d, 3, %s, %s, %d, %d, %s,", Place().c_str(), m_nGroupNo, N(m_dStartSect).c_str(),
                  N(m_dEndSect).c_str(), m_nFaceConn + 1, m_nEdgeSpacing + 1, N(m_dCover).c_str()) +
           Tail();
}

// ---- by coordinates ------------------------------------------------------------------------------

void CAbsPrestPage::ExchangeGeometry(CDataExchange& dx) {
    DDX_Text(dx, kIdCover, m_dCover);
    DDX_Text(dx, kIdX1, m_dX1);
    DDX_Text(dx, kIdY1, m_dY1);
    DDX_Text(dx, kIdX2, m_dX2);
    DDX_Text(dx, kIdY2, m_dY2);
}

void CAbsPrestPage::NewGeometry(double cover) {
    m_dCover = cover;
    m_dEffThick = m_pKeySection ? m_pKeySection->GetEfficientThickness(0) : 0.0;
    m_dX1 = m_dY1 = m_dX2 = m_dY2 = 0.0;
}

void CAbsPrestPage::LoadGeometry(const CPrestGroup& g) {
    m_dCover = g.GetCover1();
    m_dX1 = g.GetX1() * 1000.0;
    m_dY1 = g.GetY1() * 1000.0;
    m_dX2 = g.GetX2() * 1000.0;
    m_dY2 = g.GetY2() * 1000.0;
    if (g.GetDescription() == 2)
        OnGivenArea();
    else
        OnGivenNumber();
}

std::vector<int> CAbsPrestPage::GeometryControls() const { return {kIdCover, kIdX1, kIdY1, kIdX2, kIdY2}; }

// The points compare exactly: a point typed again to the same value is the same point.
bool CAbsPrestPage::GeometryModified(const CPrestGroup& g) const {
    return g.GetX1() * 1000.0 != m_dX1 || g.GetX2() * 1000.0 != m_dX2 || g.GetY1() * 1000.0 != m_dY1 ||
           g.GetY2() * 1000.0 != m_dY2 || Differs(g.GetCover1(), m_dCover);
}

int CAbsPrestPage::CheckGeometry() const {
    if (m_dCover <= 0) return kStrCover;
    if (m_dX1 == m_dX2 && m_dY1 == m_dY2) return kStrSamePoints;
    return 0;
}

bool CAbsPrestPage::IsSamePlace(const CPrestGroup& g) const {
    return g.GetX1() * 1000.0 == m_dX1 && g.GetY1() * 1000.0 == m_dY1 && g.GetCover1() == m_dCover &&
           g.GetX2() * 1000.0 == m_dX2 && g.GetY2() * 1000.0 == m_dY2 && g.GetLatLocCode() == m_nLatLoc + 1 &&
           g.GetDescription() == m_nMode + 1;
}

// TE's line placement: the points in m (the writer's three decimals, more where they would lose
// the typed value) and one cover for both ends.
std::string CAbsPrestPage::ComposeTe() const {
    auto m = [](double mm) { return Num("%.3lf", mm / 1000.0); };
    return Format("TE, %s, %d, 2, %s, %s, %s, %s, %s,", Place().c_str(), m_nGroupNo, m(m_dX1).c_str(), m(m_dY1).c_str(),
                  m(m_dX2).c_str(), m(m_dY2).c_str(), N(m_dCover).c_str()) +
           Tail();
}

}  // namespace vx
