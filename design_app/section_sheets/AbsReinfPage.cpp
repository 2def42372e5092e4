// The reinforcement-by-coordinates page. What the user does and the function that does it:
// 1. Opening the page (OnInitDialog) shows the section's first group placed by coordinates
//    (LoadGroup); without one the first free number, the cover of the chosen design set and the
//    section's effective thickness.
// 2. Apply (OnApplyGroup) checks the fields (ValidateInput), asks before replacing a group of the
//    same number, of whatever placement, or placing a new group where the current one lies, then
//    builds the group (CreateGroup) and puts it into the list in number order (InsertGroup).
// 3. Remove (OnRemoveGroup) deletes the chosen group; the next one is shown.
// 4. OK (OnApply) and Cancel (OnReset) settle the sheet.
#include "design_app/section_sheets/AbsReinfPage.h"

#include <algorithm>

#include "design/DesPar.h"
#include "design/MatPar.h"
#include "design/ReinfType.h"
#include "design_app/reinforcement_sheet/ReinfSheetBase.h"
#include "design_app/section_sheets/ReinfTypeDlg.h"
#include "design_app/section_window/SectionDesignDlg.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "platform/ui/Menu.h"

namespace vx {

namespace {

// CreateGroup converts degrees to radians with this value, LoadGroup and IsSamePlace convert back.
// All three must share it, or an angle would shift whenever a group is loaded and applied again:
// 90 degrees is stored as about 1.5708 and read back as 90.
constexpr double kPagePi = 3.14159265359;
constexpr int kNameChars = 6;
// The placement type this page lists, loads and creates. Groups of other types stand in the same
// list and share its numbers, so code that walks the list has to test the type.
constexpr int kByCoordinates = 2;

}  // namespace

// Template() is called before the base class exists, so it must not touch any member.
CAbsReinfPage::CAbsReinfPage() : CGroupListPage(Template(), kHelpContext, kIdGroupList) {}
CAbsReinfPage::~CAbsReinfPage() = default;

// ---- helpers -------------------------------------------------------------------------------------

double CAbsReinfPage::ChosenCover() const {
    // A missing structure or an unknown set gives a cover of 0.0, which ValidateInput rejects; the
    // user then has to enter one before Apply works.
    const CReinfDesPar* set = m_pStructure ? m_pStructure->GetReinfDesParPtr(ChosenData(kIdDesParList)) : nullptr;
    return set ? set->GetCover() : 0.0;
}

// ---- lists ---------------------------------------------------------------------------------------

void CAbsReinfPage::FillGroupList() {
    // The number is padded to six places because the box sorts by text: padded, 9 stands before
    // 10, while as bare text 10 would come first.
    FillNumberedCombo(kIdGroupList, m_pGroupList, "%6d             %s", m_pSelGroup,
                      [](const CReinfGroup& g) { return g.GetType() == kByCoordinates; });
}

// Serves the material box and the design-set box alike. Any id other than kIdMaterialList is
// handled as the design-set box, so a third list would need its own branch.
void CAbsReinfPage::FillParList(int id) {
    auto* box = GetControl<CComboBox>(id);
    if (!box) return;
    box->ResetContent();
    if (!m_pStructure) return;
    // The -1 for "no group" is not compared with anything, because the search loop below does not
    // run without a group.
    const int wanted = m_pSelGroup ? (id == kIdMaterialList ? m_pSelGroup->GetReinfMatParNo()
                                                            : m_pSelGroup->GetReinfDesParNo())
                                   : -1;
    auto add = [&](const CParSetBase& set) {
        // AddString returns the row where the sorted box placed the text. The set's number is
        // attached at once, since a later insertion can move the entry to another row.
        box->SetItemData(box->AddString(Format("%6d  %15s", set.GetNo(), set.GetName().c_str())), set.GetNo());
    };
    if (id == kIdMaterialList)
        for (CReinfMatPar* m : *m_pStructure->GetReinfMatParList()) add(*m);
    else
        for (CReinfDesPar* d : *m_pStructure->GetReinfDesParList()) add(*d);
    // A sorted list: the entries stand in text order, so the selection is found by its data.
    int sel = m_pSelGroup || box->GetCount() == 0 ? -1 : 0;
    // If the group refers to a set that no longer exists, sel stays -1 and the box shows no choice
    // instead of a wrong one. Without a group the first row is taken, or none when the box is
    // empty.
    for (int i = 0; m_pSelGroup && i < box->GetCount(); ++i)
        if (box->GetItemData(i) == wanted) sel = i;
    box->SetCurSel(sel);
}

void CAbsReinfPage::FillTypeList() {
    // The box is rebuilt from the type list, the lock and the current type number, so callers must
    // bring these three up to date first.
    FillTypeCombo(kIdTypeList, m_TypeList, m_bLockType, m_nTypeNo, true, LongitudinalTypeText);
}

// ---- platform overrides --------------------------------------------------------------------------

bool CAbsReinfPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    TakeSheet();
    // The section's list owns the groups and this pointer only borrows one. It is cleared before
    // the search so that no pointer from an earlier opening survives when the section has no group
    // of this type.
    m_pSelGroup = nullptr;
    m_pGroupList = m_pKeySection ? m_pKeySection->GetReinfGroupList() : nullptr;
    if (m_pGroupList)
        for (const auto& g : *m_pGroupList)
            if (g->GetType() == kByCoordinates) {
                m_pSelGroup = g.get();
                break;
            }
    if (m_pSelGroup) {
        // The first matching group in list order becomes the current one; as InsertGroup keeps the
        // list ascending, that is normally the lowest number.
        m_pSelGroup->SetSelected(1);
        LoadGroup();
        FillGroupList();
    } else {
        // The parameter boxes must be filled before ChosenCover below, which reads the design set
        // that FillParList has just preselected.
        FillParList(kIdMaterialList);
        FillParList(kIdDesParList);
        FillGroupList();
        m_nGroupNo = m_pKeySection ? m_pKeySection->GetFirstFreeReinfGroupNo() : 1;
        m_dCover = ChosenCover();
        m_dEffThick = m_pKeySection ? m_pKeySection->GetEfficientThickness(0) : 0.0;
        m_dInitStrain = 0.0;
    }
    UpdateData(false);
    return true;
}

// UpdateData(true) runs this to read the controls, UpdateData(false) to write them. The fields
// hold the page's units: degrees, mm and o/oo. The combo boxes are not exchanged here; their
// choice is fetched with ChosenData when needed.
void CAbsReinfPage::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdGroupNo, m_nGroupNo);
    DDX_Text(dx, kIdName, m_strName);
    DDV_MaxChars(dx, kIdName, m_strName, kNameChars);
    DDX_Text(dx, kIdRotation, m_dRotation);
    DDX_Text(dx, kIdEffThick, m_dEffThick);
    DDX_Text(dx, kIdCover, m_dCover);
    DDX_Text(dx, kIdInitStrain, m_dInitStrain);
    DDX_Text(dx, kIdX1, m_dX1);
    DDX_Text(dx, kIdY1, m_dY1);
    DDX_Text(dx, kIdX2, m_dX2);
    DDX_Text(dx, kIdY2, m_dY2);
    // The field counts the radio buttons from 0, while the group's code counts from 1: "Against
    // start point" is 1 here and 2 in the group.
    DDX_Radio(dx, kIdLatLoc, m_nLatLoc);
    // The template hides this box, but it still takes part in the exchange, so the flag read by
    // LoadGroup reaches CreateGroup unchanged.
    DDX_Check(dx, kIdCrack, m_bCrack);
    DDX_Check(dx, kIdLockType, m_bLockType);
}

bool CAbsReinfPage::OnSetActive() {
    SetModified(false);
    // The mark is set before Redraw so that the drawing can show it. OnKillActive clears it again,
    // so this page's group does not stay marked while another page is active.
    if (m_pSelGroup) m_pSelGroup->SetSelected(1);
    Redraw();
    return CPropertyPage::OnSetActive();
}

bool CAbsReinfPage::OnKillActive() {
    if (m_pSelGroup) m_pSelGroup->SetSelected(0);
    return CPropertyPage::OnKillActive();
}

bool CAbsReinfPage::OnCommand(int id, unsigned code) {
    // The table is built on each call because its handlers capture this object. A command that no
    // row takes goes on to the base class.
    const Command commands[] = {
        {kIdApply, BN_CLICKED, [this] { OnApplyGroup(); }},
        {kIdRemove, BN_CLICKED, [this] { OnRemoveGroup(); }},
        {kIdFirstFree, BN_CLICKED, [this] { OnFirstFreeNo(); }},
        {kIdMinCover, BN_CLICKED, [this] { OnMinCover(); }},
        {kIdModifyList, BN_CLICKED, [this] { OnModifyTypeList(); }},
        {kIdLockType, BN_CLICKED, [this] { OnLockType(); }},
        {kIdGroupList, CBN_SELCHANGE, [this] { OnSelchangeGroup(); }},
        {kIdTypeList, CBN_SELCHANGE, [this] { OnSelchangeType(); }},
    };
    return RouteCommand(commands, id, code) || CPropertyPage::OnCommand(id, code);
}

// ---- checks and Apply ----------------------------------------------------------------------------

bool CAbsReinfPage::ValidateInput() {
    // If the exchange fails, the range checks are skipped, since some fields may still hold old
    // values.
    if (!UpdateData(true)) return false;
    int id = 0;
    // The first failed check decides the message. The conditions are written as negated
    // comparisons so that a value that is not a number is refused too; a plain "<= 0" would let it
    // pass.
    if (!(m_nGroupNo > 0))
        id = kStrGroupNo;
    else if (!(m_dInitStrain >= 0))
        id = kStrInitStrain;
    else if (!(m_dEffThick > 0))
        id = kStrEffThick;
    else if (!(m_dCover > 0))
        id = kStrCover;
    else if (m_dX1 == m_dX2 && m_dY1 == m_dY2)
        id = kStrSamePoints;
    else if (m_TypeList.empty())
        id = kStrNoTypes;
    if (id == 0) return true;
    CKeySection::DisplayMessage(4, id);
    return false;
}

bool CAbsReinfPage::IsSamePlace() const {
    // Compares the fields with the current group using the same conversions as LoadGroup, so a
    // change of unit there must be repeated here. Name, strain, materials and types do not count
    // as place. Without a current group the answer is false.
    const CReinfGroup* g = m_pSelGroup;
    return g && g->GetRotation() * 180.0 / kPagePi == m_dRotation && g->GetCover1() == m_dCover &&
           g->GetX1() * 1000.0 == m_dX1 && g->GetY1() * 1000.0 == m_dY1 && g->GetX2() * 1000.0 == m_dX2 &&
           g->GetY2() * 1000.0 == m_dY2 && g->GetLatLocCode() == m_nLatLoc + 1;
}

bool CAbsReinfPage::OnApplyGroup() {
    // ValidateInput also reads the controls, so the number looked up below is the one now on the
    // page. Up to the questions that follow nothing in the list has changed, and a refusal leaves
    // it as it was.
    if (!m_pKeySection || !m_pGroupList || !ValidateInput()) return false;
    if (CReinfGroup* existing = m_pKeySection->GetReinfGroupPtr(m_nGroupNo)) {
        if (!Ask(kStrReplace)) return false;
        // CreateGroup unmarks the current group through m_pSelGroup. The pointer must be cleared
        // before the erase, or that call would reach a deleted object.
        if (existing == m_pSelGroup) m_pSelGroup = nullptr;
        std::erase_if(*m_pGroupList, [existing](const std::unique_ptr<CReinfGroup>& g) { return g.get() == existing; });
    } else if (IsSamePlace()) {
        if (!Ask(kStrSamePlace)) return false;
    }
    std::unique_ptr<CReinfGroup> made = CreateGroup();
    if (!made) {
        SetUpdateLevel();
        return false;
    }
    // From here the list owns the group. The group box is refilled afterwards so that it includes
    // the new entry, and LoadGroup then shows the values as the group holds them.
    InsertGroup(std::move(made));
    FillGroupList();
    LoadGroup();
    if (m_pSelGroup) m_pSelGroup->SetSelected(1);
    Redraw();
    UpdateData(false);
    SetUpdateLevel();
    return true;
}

std::unique_ptr<CReinfGroup> CAbsReinfPage::CreateGroup() {
    // On failure it returns before touching anything, so the current group keeps its mark and its
    // place.
    if (!UpdateData(true)) return nullptr;
    if (m_pSelGroup) m_pSelGroup->SetSelected(0);
    auto g = std::make_unique<CReinfGroup>();
    // The pointer is taken while the group is still owned locally. It stays valid because moving
    // the unique_ptr into the list does not move the group itself.
    m_pSelGroup = g.get();
    g->SetSelected(1);
    g->SetNo(m_nGroupNo);
    g->SetKeySection(m_pKeySection);
    g->SetName(m_strName);
    g->SetType(kByCoordinates);
    g->SetReinfMatParNo(ChosenData(kIdMaterialList));
    g->SetReinfDesParNo(ChosenData(kIdDesParList));
    g->SetReinfTypes(m_TypeList);
    g->SetReinfTypeNo(ChosenData(kIdTypeList));
    // The group stores radians, metres and plain strain: x = 250 mm becomes 0.25 and 2 o/oo
    // becomes 0.002. Cover and effective thickness are passed on in mm without conversion.
    // LoadGroup must mirror every factor used here.
    g->SetRotation(m_dRotation * kPagePi / 180.0);
    g->SetEffThick(m_dEffThick);
    g->SetCover1(m_dCover);
    g->SetLatLocCode(m_nLatLoc + 1);
    g->SetCrackFlag(m_bCrack);
    g->SetReinfTypeLock(m_bLockType);
    g->SetX1(m_dX1 / 1000.0);
    g->SetY1(m_dY1 / 1000.0);
    g->SetX2(m_dX2 / 1000.0);
    g->SetY2(m_dY2 / 1000.0);
    g->SetEpssi(m_dInitStrain / 1000.0);
    return g;
}

void CAbsReinfPage::InsertGroup(std::unique_ptr<CReinfGroup> g) {
    // Type 0 skips the update. A failed update only brings a warning; the group is still inserted,
    // so the user can correct it on the page.
    if (g->GetReinfTypeType() != 0 && !g->Update())
        MessageBox(LoadResourceString(kStrNoBundles), LoadResourceString(kStrTitle), MB_OK | MB_ICONWARNING);
    // Finds the first group with a higher number, which keeps the list ascending: 5 goes into 1,
    // 3, 7 before the 7, and a highest number goes to the end. An equal number cannot occur after
    // Apply, which erased it before.
    auto at = std::find_if(m_pGroupList->begin(), m_pGroupList->end(),
                           [&](const std::unique_ptr<CReinfGroup>& o) { return o->GetNo() > g->GetNo(); });
    m_pGroupList->insert(at, std::move(g));
}

// ---- Load, Select, Remove and the smaller commands -----------------------------------------------

void CAbsReinfPage::LoadGroup() {
    // Without a current group the fields keep their values and are merely written back to the
    // controls.
    if (const CReinfGroup* g = m_pSelGroup) {
        m_nGroupNo = g->GetNo();
        m_strName = g->GetName();
        m_dRotation = g->GetRotation() * 180.0 / kPagePi;
        m_dEffThick = g->GetEffThick();
        m_dCover = g->GetCover1();
        m_bCrack = g->GetCrackFlag();
        m_bLockType = g->GetReinfTypeLock();
        m_nLatLoc = g->GetLatLocCode() - 1;
        m_dX1 = g->GetX1() * 1000.0;
        m_dY1 = g->GetY1() * 1000.0;
        m_dX2 = g->GetX2() * 1000.0;
        m_dY2 = g->GetY2() * 1000.0;
        m_dInitStrain = g->GetEpssi() * 1000.0;
        // The type number, the lock and the type list are all set before FillTypeList, which
        // builds the box from them.
        m_nTypeNo = g->GetReinfTypeNo();
        CReinfGroup::TypeList copies;
        g->GetReinfTypes(copies);
        m_TypeList = std::move(copies);
        FillTypeList();
        FillParList(kIdMaterialList);
        FillParList(kIdDesParList);
        // A locked type can be neither reselected nor have its list edited; OnLockType applies the
        // same rule when the user clicks the box.
        EnableControl(kIdTypeList, !m_bLockType);
        EnableControl(kIdModifyList, !m_bLockType);
    }
    UpdateData(false);
}

void CAbsReinfPage::OnFirstFreeNo() {
    // UpdateData(false) rewrites all the fields, so the controls are read first; otherwise other
    // entries the user has typed but not applied would be lost.
    UpdateData(true);
    if (m_pKeySection) m_nGroupNo = m_pKeySection->GetFirstFreeReinfGroupNo();
    UpdateData(false);
}

// Without a chosen design set the cover stays as it is.
void CAbsReinfPage::OnMinCover() {
    UpdateData(true);
    // The set is looked up before the assignment because ChosenCover returns 0.0 for a missing
    // one, which would overwrite the user's cover.
    if (m_pStructure && m_pStructure->GetReinfDesParPtr(ChosenData(kIdDesParList))) m_dCover = ChosenCover();
    UpdateData(false);
}

void CAbsReinfPage::OnSelchangeType() {
    // Keeps the choice in the field, so that a later rebuild of the box can select it again.
    // CreateGroup reads the box itself.
    m_nTypeNo = ChosenData(kIdTypeList);
    if (m_bLockType) FillTypeList();
}

void CAbsReinfPage::OnLockType() {
    // Brings the new state of the check box into m_bLockType, on which the next three calls
    // depend.
    UpdateData(true);
    EnableControl(kIdTypeList, !m_bLockType);
    EnableControl(kIdModifyList, !m_bLockType);
    FillTypeList();
}

void CAbsReinfPage::OnModifyTypeList() {
    CReinfTypeDlg dlg;
    dlg.m_pDoc = m_pDoc;
    dlg.m_pStructure = m_pStructure;
    // The dialog receives the page's own list by pointer, so m_TypeList must stay alive until
    // DoModal returns.
    dlg.m_pCallerTypes = &m_TypeList;
    // Unless the dialog ends with OK, the page does not take over its list. Even after OK the
    // group in the section keeps its types until Apply builds a new one.
    if (dlg.DoModal() != IDOK) return;
    m_TypeList = dlg.TakeActualTypes();
    FillTypeList();
}

// ---- template 193 --------------------------------------------------------------------------------

namespace {

using A = CAbsReinfPage;
// Both flags are needed: a control that is merely hidden could still be reached from the keyboard.
constexpr unsigned kHide = CS_HIDDEN | CS_DISABLED;

// The three lateral location buttons must stay together and in this order, with CS_GROUP on the
// first, because their position gives m_nLatLoc. The two parameter boxes are sorted, which is why
// FillParList searches by item data; the type box is not.
constexpr DlgControl kControls[] = {
    {1079, CtlKind::Static, "ID", 62152, {10, 4, 24, 8}, 0},
    {1093, CtlKind::Static, "Name", 62170, {52, 4, 60, 8}, 0},
    {A::kIdGroupList, CtlKind::ComboBox, "", 0, {6, 14, 170, 14}, CS_TABSTOP | CS_SORTED},
    {1752, CtlKind::GroupBox, "Identification", 0, {182, 2, 156, 46}, 0},
    {1370, CtlKind::Static, "ID:", 62172, {188, 15, 28, 8}, 0},
    {A::kIdGroupNo, CtlKind::Edit, "", 0, {218, 13, 36, 12}, CS_TABSTOP},
    {A::kIdFirstFree, CtlKind::PushButton, "First free no.", 62178, {260, 12, 72, 14}, CS_TABSTOP},
    {1340, CtlKind::Static, "Name:", 62171, {188, 31, 28, 8}, 0},
    {A::kIdName, CtlKind::Edit, "", 0, {218, 29, 60, 12}, CS_TABSTOP},
    {1091, CtlKind::GroupBox, "Reinforcement geometry", 62153, {6, 32, 170, 80}, 0},
    {1081, CtlKind::Static, "Cover:", 62156, {12, 44, 52, 8}, 0},
    {A::kIdCover, CtlKind::Edit, "", 0, {66, 42, 36, 12}, CS_TABSTOP},
    {1046, CtlKind::Static, "mm", 35003, {106, 44, 18, 8}, 0},
    {A::kIdMinCover, CtlKind::PushButton, "Min. cover", 62184, {126, 41, 46, 14}, CS_TABSTOP},
    {1466, CtlKind::Static, "Initial strain: *", 62185, {12, 60, 52, 8}, 0},
    {A::kIdInitStrain, CtlKind::Edit, "", 0, {66, 58, 36, 12}, CS_TABSTOP},
    {1567, CtlKind::Static, "o/oo", 35064, {106, 60, 18, 8}, 0},
    {1083, CtlKind::Static, "hcef (max):", 62158, {12, 76, 52, 8}, 0},
    {A::kIdEffThick, CtlKind::Edit, "", 0, {66, 74, 36, 12}, CS_TABSTOP},
    {1027, CtlKind::Static, "mm", 35003, {106, 76, 18, 8}, 0},
    {1084, CtlKind::Static, "Rotation:", 62159, {12, 92, 52, 8}, 0},
    {A::kIdRotation, CtlKind::Edit, "", 0, {66, 90, 36, 12}, CS_TABSTOP},
    {1092, CtlKind::Static, "deg", 35025, {106, 92, 18, 8}, 0},
    {1429, CtlKind::GroupBox, "Location", 62281, {182, 52, 156, 54}, 0},
    {1041, CtlKind::Static, "X-Coord.", 62285, {232, 62, 36, 8}, 0},
    {1042, CtlKind::Static, "Y-Coord.", 62286, {272, 62, 36, 8}, 0},
    {1424, CtlKind::Static, "Start point:", 62282, {188, 74, 42, 8}, 0},
    {A::kIdX1, CtlKind::Edit, "", 0, {232, 72, 36, 12}, CS_TABSTOP},
    {A::kIdY1, CtlKind::Edit, "", 0, {272, 72, 36, 12}, CS_TABSTOP},
    {1018, CtlKind::Static, "mm", 35003, {312, 74, 20, 8}, 0},
    {1425, CtlKind::Static, "End point:", 62283, {188, 90, 42, 8}, 0},
    {A::kIdX2, CtlKind::Edit, "", 0, {232, 88, 36, 12}, CS_TABSTOP},
    {A::kIdY2, CtlKind::Edit, "", 0, {272, 88, 36, 12}, CS_TABSTOP},
    {1028, CtlKind::Static, "mm", 35003, {312, 90, 20, 8}, 0},
    {1386, CtlKind::GroupBox, "Lateral location", 62179, {6, 116, 170, 50}, 0},
    {A::kIdLatLoc, CtlKind::RadioButton, "Centric", 62183, {12, 128, 158, 10}, CS_GROUP | CS_TABSTOP},
    {A::kIdLatLoc2, CtlKind::RadioButton, "Against start point", 62288, {12, 140, 158, 10}, 0},
    {A::kIdLatLoc3, CtlKind::RadioButton, "Against end point", 62289, {12, 152, 158, 10}, 0},
    {1374, CtlKind::GroupBox, "Properties", 62173, {182, 110, 156, 72}, 0},
    {1375, CtlKind::Static, "Material grade:", 62174, {188, 122, 144, 8}, 0},
    {A::kIdMaterialList, CtlKind::ComboBox, "", 0, {188, 132, 144, 14}, CS_TABSTOP | CS_SORTED | CS_DROPDOWN},
    {1378, CtlKind::Static, "Design parameter set:", 62175, {188, 150, 144, 8}, 0},
    {A::kIdDesParList, CtlKind::ComboBox, "", 0, {188, 160, 144, 14}, CS_TABSTOP | CS_SORTED | CS_DROPDOWN},
    {1304, CtlKind::GroupBox, "Amount", 62176, {6, 170, 170, 62}, 0},
    {A::kIdTypeList, CtlKind::ComboBox, "", 0, {12, 184, 158, 14}, CS_TABSTOP},
    {A::kIdModifyList, CtlKind::PushButton, "Modify list...", 62154, {12, 206, 62, 14}, CS_TABSTOP},
    {A::kIdLockType, CtlKind::CheckBox, "Lock selected type", 62169, {80, 208, 90, 10}, CS_TABSTOP},
    {1376, CtlKind::GroupBox, "Crack calculation", 62177, {182, 186, 156, 28}, CS_HIDDEN},
    {A::kIdCrack, CtlKind::CheckBox, "Crack calculations are performed for this reinforcement group", 62287,
     {188, 198, 144, 10}, kHide},
    {A::kIdApply, CtlKind::PushButton, "Apply!", 35048, {210, 240, 60, 14}, CS_DEFAULT | CS_TABSTOP},
    {A::kIdRemove, CtlKind::PushButton, "Remove", 35047, {276, 240, 60, 14}, CS_TABSTOP},
    {1080, CtlKind::Static, "Reinforcement type", 62155, {6, 238, 84, 8}, kHide},
    {1983, CtlKind::Static, "*  See help or users guide", 0, {92, 238, 84, 8}, kHide},
    {1090, CtlKind::Static, "*  Cover value is only used in crack width calculations.", 62284, {6, 248, 84, 8}, kHide},
    {1095, CtlKind::Static, "* Do not define initial strain if the corresponding force is included in the section forces.",
     62186, {92, 248, 84, 8}, kHide},
};

// DS_CHILD makes this a page inside the property sheet and not a window of its own.
constexpr DlgTemplate kTemplate = {A::kTemplateId, 344, 266, "Reinforcement by coord.", A::kCaptionId,
                                   DS_CHILD | DS_CAPTION, kControls};

}  // namespace

// The template is a compile-time constant, so the constructor can use it even for a page created
// during start-up.
const DlgTemplate& CAbsReinfPage::Template() { return kTemplate; }

}  // namespace vx
