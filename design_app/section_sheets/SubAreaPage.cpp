// The sub-area page. What the user does and the function that does it:
// 1. Opening the page (OnInitDialog) shows the key section's first sub-area (ShowSubArea).
// 2. Choosing another sub-area (OnSelectSubArea) offers to apply pending input first.
// 3. The outline is edited in the working point list (OnAddPoints, OnCutPoint, OnPastePoint,
//    Clear) and the stirrups of each face in the working face lists (OnToggleFaceItem).
// 4. Apply (OnApplyArea) needs four points, lets the class library build the sub-area (its own
//    box when it cannot), asks before replacing a number or repeating the current sub-area, then
//    runs the SUBAR line of the sub-area and gives the sub-area that line made the label, default
//    flags and face lists the line does not carry.
// 5. Remove (OnRemoveArea) deletes the sub-area of the chosen line and, after one question, the
//    shear and torsion areas that use it; no line removes an area.
// 6. Leaving the page (OnKillActive) with input not applied asks whether to apply it.
#include <algorithm>
#include <cmath>

#include "command/AsciiWriter.h"
#include "design/ShearArea.h"
#include "design/ShearReinf.h"
#include "design/TorsionArea.h"
#include "design_app/section_sheets/AreaPages.h"
#include "design_app/section_sheets/SectAreaSheet.h"
#include "geometry/SectPoint.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"

namespace vx {

namespace {

using S = CSubAreaPage;

// Compared with DesignCode(). Under other codes EnableAngle greys both angle controls, yet
// StoreSubArea still stores the angle that the option list stands for.
constexpr int kNorwegianCode = 105;
// The minimum and maximum marks are stored as doubles, so they are recognised within this
// distance: -1.000001 still counts as the minimum.
constexpr double kAngleTol = 1e-5;
// The angle list's lines and the angles the minimum and maximum stand for.
enum : int { kUserAngle = 0, kMinAngle = 1, kMaxAngle = 2 };
// The negative marks share the strut angle's field with real angles. They cannot be mistaken for
// one, because an angle typed on the page must lie between the two limits below. The 45 degrees
// are stored when the option list yields none of its three lines.
constexpr double kMinAngleValue = -1.0, kMaxAngleValue = -2.0, kNoOptionAngle = 45.0;
// DoDataExchange checks the typed angle against these limits.
constexpr double kLowestAngle = 21.8, kHighestAngle = 63.5;  // degrees

// The faces each type has: faces 1 and 2 (left, right) for BEAM, COLUMN, WEB and WALL; faces 3
// and 4 (lower, upper) for BEAM, COLUMN, FLANGE and PLATE. Keep in type order.
constexpr bool kHasFace[6][4] = {
    {true, true, true, true},   {true, true, true, true},  {false, false, true, true},
    {true, true, false, false}, {true, true, false, false}, {false, false, true, true},
};
// A type outside 0 to 5 has no faces. The face is not checked and must be 1 to 4. Type 2, FLANGE,
// gives false for face 1 and true for face 3.
bool HasFace(int type, int face) { return type >= 0 && type < 6 && kHasFace[type][face - 1]; }

// Entry 0 belongs to face 1, and likewise in the table of default boxes. FaceListId and
// DefaultBoxId do the shift, so callers pass face numbers from 1 to 4.
constexpr int kFaceListIds[4] = {S::kIdFace1, S::kIdFace2, S::kIdFace3, S::kIdFace4};
constexpr int kDefaultIds[4] = {S::kIdDefault1, S::kIdDefault2, S::kIdDefault3, S::kIdDefault4};
// The order A to D matches corner numbers 1 to 4 of the sub-area, so entry c goes with
// GetCornerPt(c + 1).
constexpr int kCornerIds[4] = {S::kIdCornerA, S::kIdCornerB, S::kIdCornerC, S::kIdCornerD};

// Entries are matched by their first value, the stirrup or group number; the second value plays no
// part.
bool HasNumber(const CSubArea::NumberList& list, int no) {
    return std::any_of(list.begin(), list.end(), [no](const CSubArea::NumberEntry& e) { return e[0] == no; });
}

// Both lists the same length and every number of `stored` in `page`.
bool ListDiffers(const CSubArea::NumberList& stored, const CSubArea::NumberList& page) {
    // Order does not count: stored 1, 3 equals 3, 1 on the page, while 1, 4 differs because 3 is
    // not found.
    if (stored.size() != page.size()) return true;
    for (const auto& e : stored)
        if (!HasNumber(page, e[0])) return true;
    return false;
}

// The text is for display. The list line carries the number as item data, which is what the
// handlers read back.
std::string PointText(double no) { return Format("    %2.0lf", no); }

}  // namespace

CSubAreaPage::CSubAreaPage() : CAreaPage(Template()) {}

// The clamp keeps the index inside the table, so a face number of 0 gives the list of face 1.
int CSubAreaPage::FaceListId(int face) { return kFaceListIds[std::clamp(face, 1, 4) - 1]; }
int CSubAreaPage::DefaultBoxId(int face) { return kDefaultIds[std::clamp(face, 1, 4) - 1]; }

// ---- platform overrides --------------------------------------------------------------------------

bool CSubAreaPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    TakeSheet();
    // Zero stands for "nothing cut yet" and makes OnPastePoint do nothing.
    m_dCutPoint = 0.0;
    m_pCurSubArea = nullptr;
    // Default flags of 1 apply until ShowSubArea loads a sub-area. In a key section without
    // sub-areas they remain, so each face starts with its default box ticked.
    m_aDefReinfGroup = {1, 1, 1, 1};
    m_aDefShearReinf = {1, 1, 1, 1};
    // Without a key section the lists stay unfilled and m_pSubAreaList is not set here, which is
    // why the commands test m_pKeySection before they use it.
    if (!m_pKeySection) {
        OnReset();
        return true;
    }
    m_pSubAreaList = m_pKeySection->GetSubAreaList();
    if (!m_pSubAreaList->empty()) m_pCurSubArea = m_pSubAreaList->front().get();
    FillSubAreaList();
    if (auto* types = GetControl<CComboBox>(kIdType)) {
        types->ResetContent();
        // The six type names have consecutive string numbers in type order, so type 2 takes 35118.
        // The item data is the type itself, which SelectedData hands to SetType.
        for (int t = 0; t < 6; ++t) types->SetItemData(types->AddString(LoadResourceString(35116 + t)), t);
        types->SetCurSel(0);
    }
    // Must come before the face lists are filled: FillFaceList uses m_nType to decide whether a
    // list is enabled.
    SetType(0);
    FillSelectedList();
    FillAvailableList();
    for (int f = 1; f <= 4; ++f) FillFaceList(f);
    if (auto* angles = GetControl<CComboBox>(kIdAngleOption)) {
        angles->ResetContent();
        // The texts stand in the order of kUserAngle, kMinAngle and kMaxAngle, because the line
        // index becomes the item data that EnableAngle and StoreSubArea compare with those values.
        for (const char* text : {"User specified angle", "Use minimum angle", "Use maximum angle"}) angles->AddString(text);
        for (int i = 0; i < 3; ++i) angles->SetItemData(i, i);
        angles->SetCurSel(kUserAngle);
    }
    // Only the code-105 design reads the strut angle.
    EnableAngle();
    // The combos must be filled by now, since ShowSubArea selects lines in them. With no sub-area
    // it returns early, so the corner fields and the controls are brought up to date by the two
    // calls that follow.
    ShowSubArea();
    EnableCorners();
    UpdateData(false);
    return true;
}

// The type, the points and the face lists are not exchanged here; their own handlers keep those
// fields current.
void CSubAreaPage::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdID, m_nID);
    DDX_Check(dx, kIdUserCorners, m_bUserCorners);
    for (int c = 0; c < 4; ++c) DDX_Text(dx, kCornerIds[c], m_aCorner[c]);
    DDX_Text(dx, kIdAngle, m_dStrutAngle);
    // The check is made whichever angle option is chosen. The field must therefore hold a real
    // angle even while the minimum or maximum is selected, and the marks -1 and -2 must not be put
    // in it.
    DDV_MinMaxDouble(dx, kIdAngle, m_dStrutAngle, kLowestAngle, kHighestAngle);
}

bool CSubAreaPage::OnSetActive() {
    if (m_pCurSubArea) m_pCurSubArea->SetSelected(1);
    Redraw();
    return CPropertyPage::OnSetActive();
}

bool CSubAreaPage::OnKillActive() {
    // Input that cannot be read keeps the page open before any question is asked.
    if (!UpdateData(true)) return false;
    if (IsModified()) {
        if (AskLeave()) {
            // Input that cannot be applied stays where the user can mend it.
            if (!OnApplyArea()) return false;
        } else {
            // Answering no reloads the fields from the stored sub-area, so the declined input is
            // not still pending when the page is shown again.
            ShowSubArea();
        }
    }
    if (m_pCurSubArea) m_pCurSubArea->SetSelected(0);
    Redraw();
    return true;
}

// Unlike leaving the page, this question has three answers: Cancel stops the sheet's apply, No
// goes on without the input, and Yes goes on only if OnApplyArea succeeds.
bool CSubAreaPage::OnApply() {
    if (m_pCurSubArea && IsModified()) {
        const int answer = AskYesNoCancel(kStrApplyNow);
        if (answer == IDCANCEL) return false;
        if (answer == IDYES && !OnApplyArea()) return false;
    }
    if (m_pCurSubArea) m_pCurSubArea->SetSelected(0);
    CAreaPage::OnApply();
    Redraw();
    return true;
}

bool CSubAreaPage::OnCommand(int id, unsigned code) {
    // The face controls are found through the id tables. Their other notifications are taken here
    // too, so they do not reach the switches below.
    for (int f = 1; f <= 4; ++f) {
        if (id == FaceListId(f)) {
            if (code == LBN_SELCHANGE) OnToggleFaceItem(f);
            return true;
        }
        if (id == DefaultBoxId(f)) {
            if (code == BN_CLICKED) OnDefaultBox(f);
            return true;
        }
    }
    switch (id) {
    case kIdList:
        if (code == CBN_SELCHANGE) OnSelectSubArea();
        return true;
    case kIdType:
        if (code == CBN_SELCHANGE) SetType(SelectedData(kIdType));
        return true;
    case kIdAngleOption:
        if (code == CBN_SELCHANGE) EnableAngle();
        return true;
    case kIdUserCorners:
        if (code == BN_CLICKED) {
            // EnableCorners looks at m_bUserCorners, so the box must be read into it first.
            UpdateData(true);
            EnableCorners();
        }
        return true;
    default: break;
    }
    if (code != BN_CLICKED) return CPropertyPage::OnCommand(id, code);
    switch (id) {
    case kIdApply: OnApplyArea(); return true;
    case kIdRemove: OnRemoveArea(); return true;
    case kIdFirstFree: OnFirstFreeNo(); return true;
    case kIdAdd: OnAddPoints(); return true;
    case kIdCut: OnCutPoint(); return true;
    case kIdPaste: OnPastePoint(); return true;
    case kIdClear:
        // Empties the working list alone. The sub-area keeps its points until Apply, and a point
        // cut earlier can still be pasted.
        m_SectPoints.clear();
        FillSelectedList();
        return true;
    case kIdProperties: {
        if (!m_pCurSubArea) return true;
        if (IsModified()) {
            const int answer = AskYesNoCancel(kStrApplyNow);
            if (answer == IDCANCEL) return true;
            if (answer == IDYES) OnApplyArea();
        }
        CSubAreaPropDlg dlg;
        // The pointer is taken after the question, because a successful apply makes the sub-area
        // anew and sets m_pCurSubArea to the new object.
        dlg.m_pSubArea = m_pCurSubArea;
        dlg.DoModal();
        return true;
    }
    default: return CPropertyPage::OnCommand(id, code);
    }
}

// ---- lists ---------------------------------------------------------------------------------------

void CSubAreaPage::FillSubAreaList() {
    FillSubAreaCombo(kIdList);
    // Enabled without regard to whether a sub-area is shown. Callers run ShowSubArea afterwards,
    // which disables the button again when there is none.
    EnableControl(kIdProperties, true);
    SelectData(kIdList, m_pCurSubArea ? m_pCurSubArea->GetNo() : -1);
}

void CSubAreaPage::FillSelectedList() {
    auto* box = GetControl<CListBox>(kIdSelected);
    if (!box) return;
    // The selection is kept by position, not by point number. After a cut the following point is
    // therefore selected; when the last line was cut, no line is selected again.
    const int sel = box->GetCurSel();
    box->ResetContent();
    for (const auto& e : m_SectPoints) box->SetItemData(box->AddString(PointText(e[0])), std::llround(e[0]));
    if (sel >= 0 && sel < box->GetCount()) box->SetCurSel(sel);
}

void CSubAreaPage::FillAvailableList() {
    auto* box = GetControl<CListBox>(kIdAvailable);
    if (!box || !m_pKeySection) return;
    box->ResetContent();
    for (const auto& p : *m_pKeySection->GetSectPointList())
        if (!p->IsRadius()) box->SetItemData(box->AddString(PointText(p->GetNo())), std::llround(p->GetNo()));
}

void CSubAreaPage::FillFaceList(int face) {
    auto* box = GetControl<CListBox>(FaceListId(face));
    if (!box) return;
    box->ResetContent();
    const int def = m_aDefShearReinf[face - 1];
    // The box and the enabled state are set before the key section is tested, so they are right
    // even when there are no stirrups to list.
    CheckDlgButton(DefaultBoxId(face), def);
    EnableControl(FaceListId(face), def == 0 && HasFace(m_nType, face));
    if (!m_pKeySection) return;
    for (const auto& s : *m_pKeySection->GetShearReinfList()) {
        // A leading V marks a stirrup attached to this face. It is derived from the working list
        // at each fill, so a change to that list shows only after a refill.
        const bool in = HasNumber(m_aShearReinfFace[face - 1], s->GetNo());
        const int at = box->AddString(Format(in ? "V  %2d     %s" : "    %2d     %s", s->GetNo(), s->GetName().c_str()));
        box->SetItemData(at, s->GetNo());
    }
}

int CSubAreaPage::SelectedEntry() const {
    auto* box = GetControl<CListBox>(kIdSelected);
    return box ? box->GetCurSel() : -1;
}

// ---- showing and storing ---------------------------------------------------------------------------

void CSubAreaPage::ShowSubArea() {
    // The fields keep what they held, so after the last sub-area is removed its input is still
    // there and can be applied as a new one.
    if (!m_pCurSubArea) {
        EnableControl(kIdProperties, false);
        for (int f = 1; f <= 4; ++f) EnableControl(FaceListId(f), false);
        return;
    }
    const CSubArea& a = *m_pCurSubArea;
    m_nID = a.GetNo();
    m_nType = a.GetType();
    m_strLabel = a.GetLabel();
    m_bUserCorners = a.GetCornerFlag();
    for (int f = 1; f <= 4; ++f) {
        m_aDefReinfGroup[f - 1] = a.GetDefReinfGroupFace(f);
        m_aDefShearReinf[f - 1] = a.GetDefShearReinfFace(f);
        // The lists are copied by value, as are the points below, so edits on the page leave the
        // sub-area alone until Apply.
        m_aReinfGroupFace[f - 1] = *a.GetReinfGroupFace(f);
        m_aShearReinfFace[f - 1] = *a.GetShearReinfFace(f);
    }
    m_SectPoints = a.GetSectPointArray();
    for (int c = 0; c < 4; ++c) m_aCorner[c] = m_bUserCorners ? a.GetCornerPt(c + 1) : 0.0;
    FillSelectedList();
    for (int f = 1; f <= 4; ++f) FillFaceList(f);
    EnableControl(kIdProperties, true);
    SelectData(kIdType, m_nType);
    auto* angles = GetControl<CComboBox>(kIdAngleOption);
    const double angle = a.GetStrutAngle();
    // For a mark only the option line changes and m_dStrutAngle keeps its earlier value, which the
    // range check needs. A stored -2 misses the first test by 1 and matches the second, giving the
    // maximum line.
    if (std::fabs(angle - kMinAngleValue) < kAngleTol) {
        if (angles) angles->SetCurSel(kMinAngle);
    } else if (std::fabs(angle - kMaxAngleValue) < kAngleTol) {
        if (angles) angles->SetCurSel(kMaxAngle);
    } else {
        if (angles) angles->SetCurSel(kUserAngle);
        m_dStrutAngle = angle;
    }
    // Must follow the choice of option line, which decides whether the angle field is open.
    EnableAngle();
    EnableCorners();
    SetType(m_nType);
    UpdateData(false);
}

void CSubAreaPage::SetType(int type) {
    // A negative value means that no line is chosen; the type then stays as it was.
    if (type < 0) return;
    m_nType = type;
    for (int f = 1; f <= 4; ++f) {
        const bool has = HasFace(type, f);
        // The four face labels must have consecutive control numbers. Faces the type lacks are
        // disabled but keep their working lists, so changing from BEAM to FLANGE and back loses no
        // stirrups.
        EnableControl(kIdFaceLabel1 + f - 1, has);
        EnableControl(DefaultBoxId(f), has);
        EnableControl(FaceListId(f), has && m_aDefShearReinf[f - 1] == 0);
    }
}

void CSubAreaPage::EnableCorners() {
    for (int id : kCornerIds) EnableControl(id, m_bUserCorners != 0);
}

void CSubAreaPage::EnableAngle() {
    const bool code105 = DesignCode() == kNorwegianCode;
    EnableControl(kIdAngleOption, code105);
    EnableControl(kIdAngle, code105 && SelectedData(kIdAngleOption) == kUserAngle);
}

// The page's fields into a sub-area; the caller has read the controls.
bool CSubAreaPage::StoreSubArea(CSubArea& a) {
    a.SetNo(m_nID);
    a.SetType(m_nType);
    a.SetLabel(m_strLabel);
    // The typed angle is stored only for the user option. With the minimum or maximum the mark
    // goes in instead, which ShowSubArea turns back into the option line.
    switch (SelectedData(kIdAngleOption)) {
    case kUserAngle: a.SetStrutAngle(m_dStrutAngle); break;
    case kMinAngle: a.SetStrutAngle(kMinAngleValue); break;
    case kMaxAngle: a.SetStrutAngle(kMaxAngleValue); break;
    default: a.SetStrutAngle(kNoOptionAngle); break;
    }
    for (int f = 1; f <= 4; ++f) {
        a.SetDefReinfGroupFace(f, m_aDefReinfGroup[f - 1]);
        a.SetDefShearReinfFace(f, m_aDefShearReinf[f - 1]);
        a.SetReinfGroupFace(f, m_aReinfGroupFace[f - 1]);
        a.SetShearReinfFace(f, m_aShearReinfFace[f - 1]);
    }
    a.SetSectPointArray(m_SectPoints);
    a.SetCornerFlag(m_bUserCorners);
    // Corners are stored as zero when the user does not give them, matching the zeros ShowSubArea
    // then displays.
    for (int c = 1; c <= 4; ++c) a.SetCornerPt(c, m_bUserCorners ? m_aCorner[c - 1] : 0.0);
    return true;
}

bool CSubAreaPage::GeometryDiffers() const {
    const CSubArea* a = m_pCurSubArea;
    if (!a) return false;
    // The type and the number of points are compared first; after that each stored point is looked
    // up by number, and the other values of its entry are not compared.
    if (a->GetType() != m_nType || a->GetSectPointArray().size() != m_SectPoints.size()) return true;
    for (const auto& e : a->GetSectPointArray())
        if (std::none_of(m_SectPoints.begin(), m_SectPoints.end(), [&](const auto& p) { return p[0] == e[0]; }))
            return true;
    return false;
}

bool CSubAreaPage::ConnectionsDiffer() const {
    const CSubArea* a = m_pCurSubArea;
    if (!a) return false;
    for (int f = 1; f <= 4; ++f)
        if (a->GetDefReinfGroupFace(f) != m_aDefReinfGroup[f - 1] || a->GetDefShearReinfFace(f) != m_aDefShearReinf[f - 1])
            return true;
    // The first loop has shown that stored and page flags agree, so testing the page's flag is
    // enough. A face on its default is skipped, because its own list is not in use.
    for (int f = 1; f <= 4; ++f) {
        if (m_aDefReinfGroup[f - 1] == 0 && ListDiffers(*a->GetReinfGroupFace(f), m_aReinfGroupFace[f - 1])) return true;
        if (m_aDefShearReinf[f - 1] == 0 && ListDiffers(*a->GetShearReinfFace(f), m_aShearReinfFace[f - 1])) return true;
    }
    return false;
}

// The strut angle is not compared: changing it alone is not pending input.
bool CSubAreaPage::IsModified() {
    // Also refreshes the page's fields from the controls, so callers go on with current values.
    if (!UpdateData(true)) return false;
    const CSubArea* a = m_pCurSubArea;
    if (!a) return false;
    if (a->GetNo() != m_nID || a->GetLabel() != m_strLabel || a->GetCornerFlag() != m_bUserCorners) return true;
    // The flags are known to be equal here, so the corner numbers matter only when both sides have
    // user corners.
    if (m_bUserCorners)
        for (int c = 1; c <= 4; ++c)
            if (a->GetCornerPt(c) != m_aCorner[c - 1]) return true;
    return GeometryDiffers() || ConnectionsDiffer();
}

void CSubAreaPage::Mark(CSubArea* a) {
    // Writes to the sub-area shown before, which must still exist. OnApplyArea and OnRemoveArea
    // therefore clear m_pCurSubArea before they call Mark. Null is allowed and leaves nothing
    // marked.
    if (m_pCurSubArea && m_pCurSubArea != a) m_pCurSubArea->SetSelected(0);
    m_pCurSubArea = a;
    if (m_pCurSubArea) m_pCurSubArea->SetSelected(1);
}

// ---- Apply ---------------------------------------------------------------------------------------

bool CSubAreaPage::OnApplyArea() {
    if (!m_pKeySection || !UpdateData(true)) return false;
    if (m_SectPoints.size() < 4) {
        CKeySection::DisplayMessage(4, kStrMinPoints);
        return false;
    }
    // A trial sub-area on the stack, which does not enter the key section's list. It proves that
    // the geometry can be built and supplies the values for the command line.
    CSubArea made(m_pKeySection);
    StoreSubArea(made);
    // The class library shows its own box when it cannot build the sub-area.
    if (made.Update() != CSubArea::kDone) return false;
    if (m_pCurSubArea) m_pCurSubArea->SetSelected(0);
    // An existing number brings the replace question, even when it is the shown sub-area's own.
    // The second question is thus for a new number: with sub-area 1 shown, changing just the
    // number to a free 5 would put a second area in the same place.
    if (m_pKeySection->GetSubAreaPtr(m_nID)) {
        if (!Ask(kStrReplace)) return false;
    } else if (m_pCurSubArea && !GeometryDiffers() && !ConnectionsDiffer()) {
        if (!Ask(kStrSameArea)) return false;
    }
    // SUBAR replaces a sub-area of the same number in its place and keeps the list in number order.
    if (!RunLines(ascii::SubarLine(*m_pKeySection, made, DesignCode()))) return false;
    SetUpdateLevel(2);
    // The line may have replaced the object this pointed to, so the pointer is dropped and the
    // sub-area is looked up again by number.
    m_pCurSubArea = nullptr;
    CSubArea* a = m_pKeySection->GetSubAreaPtr(m_nID);
    if (a) {
        // What the line does not carry.
        a->SetLabel(m_strLabel);
        for (int f = 1; f <= 4; ++f) {
            a->SetDefReinfGroupFace(f, m_aDefReinfGroup[f - 1]);
            a->SetDefShearReinfFace(f, m_aDefShearReinf[f - 1]);
            a->SetReinfGroupFace(f, m_aReinfGroupFace[f - 1]);
            a->SetShearReinfFace(f, m_aShearReinfFace[f - 1]);
        }
        // Run again because the flags and face lists were set after the line had built the
        // sub-area.
        a->Update();
    }
    Mark(a);
    FillSubAreaList();
    ShowSubArea();
    Redraw();
    return true;
}

// ---- Remove, choose and the smaller commands --------------------------------------------------------

void CSubAreaPage::OnRemoveArea() {
    auto* box = GetControl<CComboBox>(kIdList);
    if (!m_pKeySection || !box || box->GetCount() == 0) return;
    const int sel = box->GetCurSel();
    const int no = SelectedData(kIdList);
    if (no < 0) return;
    auto* shear = m_pKeySection->GetShearAreaList();
    auto* torsion = m_pKeySection->GetTorsionAreaList();
    // The same two tests serve the check, the notice to the other pages and the removal, so all
    // three agree on which areas are affected. A torsion area counts if any of its four sub-area
    // numbers matches.
    auto usesShear = [no](const std::unique_ptr<CShearArea>& s) { return s->GetSubAreaNo() == no; };
    auto usesTorsion = [no](const std::unique_ptr<CTorsionArea>& t) {
        for (int i = 1; i <= 4; ++i)
            if (t->GetSubAreaNo(i) == no) return true;
        return false;
    };
    const bool used = std::any_of(shear->begin(), shear->end(), usesShear) ||
                      std::any_of(torsion->begin(), torsion->end(), usesTorsion);
    if (used) {
        if (!Ask(kStrRemoveUsers)) return;
        // The other pages may hold plain pointers to these areas. They must let go before the
        // erase below destroys the objects.
        for (const auto& s : *shear)
            if (usesShear(s) && m_pSheet) m_pSheet->ShearAreaPage().ForgetShearArea(s.get());
        for (const auto& t : *torsion)
            if (usesTorsion(t) && m_pSheet) m_pSheet->TorsionAreaPage().ForgetTorsionArea(t.get());
        std::erase_if(*shear, usesShear);
        std::erase_if(*torsion, usesTorsion);
        SetUpdateLevel(2);
    }
    // The sub-area of the chosen line's number goes, whichever the page showed.
    CSubArea* gone = m_pKeySection->GetSubAreaPtr(no);
    if (!gone) {
        Redraw();
        return;
    }
    // Cleared before the erase, since otherwise the unmarking further down would write to a
    // destroyed sub-area.
    if (gone == m_pCurSubArea) m_pCurSubArea = nullptr;
    std::erase_if(*m_pSubAreaList, [gone](const std::unique_ptr<CSubArea>& a) { return a.get() == gone; });
    SetUpdateLevel(2);
    box->DeleteString(sel);
    // The line that moves into the gap is chosen, or the new last one. Removing index 2 of three
    // lines gives min(2, 1) = 1; removing the single line gives -1, and nothing is chosen.
    const int next = std::min(sel, box->GetCount() - 1);
    if (m_pCurSubArea) m_pCurSubArea->SetSelected(0);
    m_pCurSubArea = nullptr;
    // The number comes from the combo's remaining lines, so this must be done before
    // FillSubAreaList rebuilds them.
    if (next >= 0) Mark(m_pKeySection->GetSubAreaPtr(static_cast<int>(box->GetItemData(next))));
    FillSubAreaList();
    ShowSubArea();
    Redraw();
}

void CSubAreaPage::OnSelectSubArea() {
    if (IsModified() && Ask(kStrApplyNow)) OnApplyArea();
    // If no sub-area has the chosen number, the mark stays where it is. ShowSubArea then reloads
    // the fields, which also discards input the user declined to apply.
    if (CSubArea* a = m_pKeySection ? m_pKeySection->GetSubAreaPtr(SelectedData(kIdList)) : nullptr) Mark(a);
    ShowSubArea();
    Redraw();
}

void CSubAreaPage::OnFirstFreeNo() {
    // Reads the controls first, so that writing them back below changes the number and keeps other
    // typed input. With 1, 2 and 4 in use the result is 3.
    UpdateData(true);
    int no = 1;
    while (m_pKeySection && m_pKeySection->GetSubAreaPtr(no)) ++no;
    m_nID = no;
    UpdateData(false);
}

void CSubAreaPage::OnAddPoints() {
    auto* avail = GetControl<CListBox>(kIdAvailable);
    if (!avail) return;
    const int sel = SelectedEntry();
    // New points go after the selected line, or at the end without a selection. With 1, 2, 3 and
    // point 2 selected, adding 7 and 8 gives 1, 2, 7, 8, 3; advancing the position keeps them in
    // the order of the available list.
    size_t at = sel >= 0 ? static_cast<size_t>(sel) + 1 : m_SectPoints.size();
    for (int i : avail->GetSelItems()) {
        m_SectPoints.insert(m_SectPoints.begin() + static_cast<long>(at), {double(avail->GetItemData(i)), 0.0, 1.0});
        ++at;
    }
    FillSelectedList();
}

void CSubAreaPage::OnCutPoint() {
    const int sel = SelectedEntry();
    if (sel < 0 || sel >= static_cast<int>(m_SectPoints.size())) return;
    // Only the point number is kept, and a later cut overwrites it.
    m_dCutPoint = m_SectPoints[static_cast<size_t>(sel)][0];
    m_SectPoints.erase(m_SectPoints.begin() + sel);
    FillSelectedList();
}

// The cut point stays cut: it can be pasted again.
void CSubAreaPage::OnPastePoint() {
    if (m_dCutPoint == 0.0) return;
    const int sel = SelectedEntry();
    size_t at = 0;
    // Pasting goes in front of the selected line, so a cut can be undone at once: cutting 2 from
    // 1, 2, 3, 4 leaves 3 selected, and pasting restores 1, 2, 3, 4.
    if (sel >= 0)
        at = static_cast<size_t>(sel);
    else if (!m_SectPoints.empty())
        at = m_SectPoints.size() - 1;
    m_SectPoints.insert(m_SectPoints.begin() + static_cast<long>(at), {m_dCutPoint, 0.0, 1.0});
    FillSelectedList();
}

void CSubAreaPage::OnToggleFaceItem(int face) {
    auto* box = GetControl<CListBox>(FaceListId(face));
    if (!box) return;
    const int sel = box->GetCurSel();
    if (sel < 0) return;
    const int no = static_cast<int>(box->GetItemData(sel));
    CSubArea::NumberList& list = m_aShearReinfFace[face - 1];
    if (HasNumber(list, no)) {
        std::erase_if(list, [no](const CSubArea::NumberEntry& e) { return e[0] == no; });
    } else {
        // Inserting before the first greater number keeps the list ascending: 3 added to 1, 4
        // gives 1, 3, 4. Without a greater one it goes to the end.
        auto it = std::find_if(list.begin(), list.end(), [no](const CSubArea::NumberEntry& e) { return e[0] > no; });
        list.insert(it, {no, 0});
    }
    FillFaceList(face);
    // The refill emptied the box and with it the selection, so the toggled line is selected again.
    box->SetCurSel(sel);
    if (CWnd* group = GetDlgItem(kIdPointGroup)) group->SetFocus();
}

void CSubAreaPage::OnDefaultBox(int face) {
    // Only the flag changes. The face's stirrup numbers stay in the working list, so clearing the
    // box again brings back the earlier choice.
    m_aDefShearReinf[face - 1] = IsDlgButtonChecked(DefaultBoxId(face)) ? 1 : 0;
    EnableControl(FaceListId(face), m_aDefShearReinf[face - 1] == 0 && HasFace(m_nType, face));
}

}  // namespace vx
