// The shear reinforcement page. What the user does and the function that does it:
// 1. Opening the page (OnInitDialog) shows the section's first stirrup (LoadShearReinf); without
//    one it shows number 1, kind A, covers 40 mm and empty lists.
// 2. Walking the path: Insert (OnInsertPoint) adds a record after the selected line and offers
//    the next outline point; Modify, Delete, Delete all and the kind buttons edit the working path.
// 3. Apply (OnApplyShearReinf) builds the stirrup from the page (CreateFromInput: the stirrup's own
//    path check and build), asks before replacing a stirrup of that number or making one on the
//    current stirrup's path, then runs the stirrup's SHRE, SHREAS and SHREPT lines on the working
//    copy (RunLines): all lines or none. A refused line puts the list back as it was.
// 4. Remove (OnRemove) deletes the stirrup the selected line names; no line removes a stirrup.
// 5. Leaving the page (OnKillActive) with input not applied asks whether to apply it.
// 6. OK (OnApply) and Cancel (OnReset) settle the sheet.
#include "design_app/section_sheets/ShearReinfPage.h"

#include <algorithm>
#include <cmath>

#include "command/AsciiWriter.h"
#include "design/DesPar.h"
#include "design/MatPar.h"
#include "design/ReinfType.h"
#include "design_app/reinforcement_sheet/ReinfSheetBase.h"
#include "design_app/reinforcement_sheet/SectSheetEdit.h"
#include "design_app/section_sheets/ReinfTypeDlg.h"
#include "design_app/section_window/SectionDesignDlg.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "platform/ui/Menu.h"

namespace vx {

namespace {

constexpr double kPagePi = 3.14159265359;
constexpr int kNameChars = 6;
// The kind is both the index of the pressed kind button and the second number of a record, so the
// two must keep the same order: 0 to 2 print as A to C, 3 is the radius record.
constexpr int kRadiusKind = 3;
constexpr int kMaxStirrupNo = 32000;

}  // namespace

CGenShearPage::CGenShearPage() : CReinfSheetPage(Template(), kHelpContext) {}
CGenShearPage::~CGenShearPage() = default;

// ---- helpers -------------------------------------------------------------------------------------

int CGenShearPage::SelectedPointLine() const {
    // Callers use the result as an index into m_Path, which holds because FillPointList adds one
    // line per record in path order. It is -1 without a list or a selected line, so each caller
    // that indexes the path tests the range first.
    auto* list = GetControl<CListBox>(kIdPointList);
    return list ? list->GetCurSel() : -1;
}

void CGenShearPage::ShowItem(int id, bool show) {
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(show);
}

void CGenShearPage::Exclaim(const std::string& text) {
    MessageBox(text, LoadResourceString(kStrTitle), MB_OK | MB_ICONWARNING);
}

// A record holds point number, kind, first cover, second cover and bending radius. The page works
// in millimetres and the record in metres: point 4, kind B, covers 40 and 30 with default bending
// give {4, 1, 0.04, 0.03, 0}. A radius record has no point and no second cover; its radius comes
// from m_dC1, the field it shares with the first cover, so 100 gives {0, 3, 0.1, 0, 0}. A zero in
// the last place means default bending.
CGenShearPage::Record CGenShearPage::MakeRecord() const {
    if (m_nKind == kRadiusKind) return {0.0, 3.0, m_dC1 / 1000.0, 0.0, 0.0};
    return {m_dPoint, static_cast<double>(m_nKind), m_dC1 / 1000.0, m_dC2 / 1000.0,
            m_nBendMode == 1 ? m_dRb / 1000.0 : 0.0};
}

// ---- lists ---------------------------------------------------------------------------------------

void CGenShearPage::FillShearReinfList() {
    FillNumberedCombo(kIdStirrupList, m_pList, "%6d             %s", m_pCurrent,
                      [](const CShearReinf&) { return true; });
}

// One routine serves both parameter lists; the control id decides which sets go in. The set's
// number is stored as item data, because later reads go by number and not by the text. A
// selectedNo that matches no set leaves the list without a selection.
void CGenShearPage::FillParList(int id, int selectedNo) {
    auto* box = GetControl<CComboBox>(id);
    if (!box) return;
    box->ResetContent();
    if (!m_pStructure) return;
    auto add = [&](const CParSetBase& set) {
        const int at = box->AddString(Format("%6d    %-15s", set.GetNo(), set.GetName().c_str()));
        box->SetItemData(at, set.GetNo());
        if (set.GetNo() == selectedNo) box->SetCurSel(at);
    };
    if (id == kIdMaterialList)
        for (CReinfMatPar* m : *m_pStructure->GetReinfMatParList()) add(*m);
    else
        for (CReinfDesPar* d : *m_pStructure->GetReinfDesParList()) add(*d);
}

// Refilling drops the selection, so callers that want a line selected must set it again
// afterwards. The item data counts the point records so far, with a radius record repeating the
// count before it: the lines A, R, B carry 1, 1, 2.
void CGenShearPage::FillPointList() {
    auto* list = GetControl<CListBox>(kIdPointList);
    if (!list) return;
    list->ResetContent();
    int points = 0;
    for (const Record& r : m_Path) {
        const int kind = static_cast<int>(r[1]);
        std::string text;
        if (kind == kRadiusKind) {
            text = Format("   R          - \t\t\t%.1lf", r[2] * 1000.0);
        } else {
            ++points;
            // The clamp keeps the letter within A to C even for a kind outside 0 to 2; kind 1
            // prints as B. Covers go back from metres to millimetres, 0.04 becoming 40.0.
            text = Format("   %c %10d\t%.1lf\t%.1lf", 'A' + std::clamp(kind, 0, 2), static_cast<int>(r[0]), r[2] * 1000.0,
                          r[3] * 1000.0);
        }
        list->SetItemData(list->AddString(text), points);
    }
}

// Only stirrups of bundles are listed: bars per bundle, diameter and spacing ("2Ø10c200").
void CGenShearPage::FillTypeList() {
    FillTypeCombo(kIdTypeList, m_TypeList, m_bLockType, m_nTypeNo, true,
                  [](const CShearReinfType& t) -> std::optional<std::string> {
                      if (t.GetType() != 2) return std::nullopt;
                      // The two escaped bytes are the UTF-8 form of the diameter sign. The percent
                      // sign after them also ends the hex escape; a hex digit in that place would
                      // be taken as part of it.
                      return Format("%.0lf\xC3\x98%.0lfc%.0lf", t.GetBarsPrBundle(), t.GetDiameter(), t.GetSpacing());
                  });
}

// Only the current stirrup's path points carry marks; the selected line's point is marked while
// the page shows that stirrup unedited.
void CGenShearPage::MarkSelectedPoint() {
    // All marks are cleared first, so at most one point ends up marked. Callers settle m_bModified
    // and the list selection before the call, since both decide the outcome.
    if (!m_pCurrent) return;
    CShearReinf::PointList* points = m_pCurrent->GetReinfPointList();
    for (const auto& p : *points) p->SetSelected(0);
    const int sel = SelectedPointLine();
    // An edited path can have more or fewer lines than the stirrup has points, so a line index
    // names the right point only while nothing is edited. The range test covers a list longer than
    // the point array.
    if (!m_bModified && sel >= 0 && sel < static_cast<int>(points->size())) (*points)[sel]->SetSelected(1);
}

// The first value field serves two purposes: cover for kinds A to C, radius for the radius kind.
// Its label and the group title change with the kind, and the point and second cover fields are
// hidden for a radius. It reads m_nKind, which must be set before the call.
void CGenShearPage::ShowKindControls() {
    const bool cover = m_nKind != kRadiusKind;
    for (int id : {static_cast<int>(kIdPointLabel), static_cast<int>(kIdPoint), static_cast<int>(kIdC2Label),
                   static_cast<int>(kIdC2), static_cast<int>(kIdC2Unit)})
        ShowItem(id, cover);
    SetDlgItemText(kIdLocationGroup, LoadResourceString(cover ? 62492 : 62518));
    SetDlgItemText(kIdC1Label, LoadResourceString(cover ? 62498 : 62516));
}

// ---- platform overrides --------------------------------------------------------------------------

bool CGenShearPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_nNo = 1;
    m_strName.clear();
    m_dPoint = 1.0;
    m_nTypeNo = -1;
    // The saved values give the first change of kind something to show: going to the radius kind
    // brings up 100, going back brings up 40 and 40.
    m_dC1 = m_dC2 = m_dSavedC1 = m_dSavedC2 = 40.0;
    m_dSavedRadius = 100.0;
    m_dRb = 50.0;
    // Zero stands for the default end bending diameter; OnEndHooks turns it into the dialog's
    // default choice and back.
    m_nEndBendDiam = 0;
    m_bEnd2EqEnd1 = 1;
    // Type 1 is a hook and 0 a marker, the values the end-hook dialog sets. Direction 0 is normal,
    // 1 reverse.
    m_nEnd1Type = m_nEnd2Type = 1;
    m_nEnd1Angle = m_nEnd2Angle = 180;
    m_nEnd1Dir = m_nEnd2Dir = 0;
    m_pCurrent = nullptr;
    m_bModified = 0;
    TakeSheet();
    m_pList = m_pKeySection ? m_pKeySection->GetShearReinfList() : nullptr;
    FillShearReinfList();
    FillParList(kIdMaterialList, -1);
    FillParList(kIdDesParList, -1);
    // The fills above asked for number -1, so the first line is chosen here. When a stirrup is
    // loaded below, LoadShearReinf refills both parameter lists and selects by the stirrup's own
    // numbers.
    for (int id : {static_cast<int>(kIdStirrupList), static_cast<int>(kIdMaterialList), static_cast<int>(kIdDesParList)})
        if (auto* box = GetControl<CComboBox>(id); box && box->GetCount() > 0) box->SetCurSel(0);
    m_nKind = 0;
    ShowKindControls();
    m_nBendMode = 0;
    m_bModified = 1;  // as the bending-radius button does; loading a stirrup clears it
    if (m_pList && !m_pList->empty()) {
        m_pCurrent = m_pList->front().get();
        LoadShearReinf();
    }
    UpdateData(false);
    return true;
}

void CGenShearPage::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdNo, m_nNo);
    // A number outside 1 to 32000, or a name of more than 6 characters, makes UpdateData(true)
    // fail. Callers that build or change something from the fields therefore test its result
    // before going on.
    DDV_MinMaxInt(dx, kIdNo, m_nNo, 1, kMaxStirrupNo);
    DDX_Text(dx, kIdName, m_strName);
    DDV_MaxChars(dx, kIdName, m_strName, kNameChars);
    DDX_Text(dx, kIdPoint, m_dPoint);
    DDX_Text(dx, kIdC1, m_dC1);
    DDX_Text(dx, kIdC2, m_dC2);
    // The id names the first button of its group and the member receives the zero-based place of
    // the pressed one, so the button order in the dialog must match the kind numbers.
    DDX_Radio(dx, kIdKindA, m_nKind);
    DDX_Radio(dx, kIdBendDefault, m_nBendMode);
    DDX_Text(dx, kIdRb, m_dRb);
    DDX_Check(dx, kIdLockType, m_bLockType);
}

// Colour 1 sets off the current stirrup in the drawing while the page is active; OnKillActive puts
// 0 back. Redraw comes after colour and mark so that both show.
bool CGenShearPage::OnSetActive() {
    if (!UpdateData(true)) return false;
    SetModified(false);
    if (m_pCurrent) m_pCurrent->SetColor(1);
    MarkSelectedPoint();
    Redraw();
    return CPropertyPage::OnSetActive();
}

// Unapplied input is settled first, and a false return keeps the page active. m_pCurrent is read
// only afterwards, because applying can replace the stirrup it points to.
bool CGenShearPage::OnKillActive() {
    if (!SettleOnLeave(
            IsModified(), [this] { return OnApplyShearReinf(); }, [this] { LoadShearReinf(); }))
        return false;
    if (m_pCurrent) {
        m_pCurrent->SetColor(0);
        for (const auto& p : *m_pCurrent->GetReinfPointList()) p->SetSelected(0);
    }
    return true;
}

bool CGenShearPage::OnApply() {
    // A page whose window does not exist has no controls to read, so the exchange is skipped and
    // the base class goes on alone.
    if (IsWindow() && !UpdateData(true)) return false;
    return CReinfSheetPage::OnApply();
}

bool CGenShearPage::OnCommand(int id, unsigned code) {
    // This sets just the flag; the typed value is fetched by the next UpdateData(true). The point,
    // cover and radius fields of a record have no row in the table below, since they count only
    // once Insert or Modify puts them into the path.
    const auto edited = [this] { m_bModified = 1; };
    const auto bend = [this](int mode) {
        return [this, mode] {
            m_nBendMode = mode;
            m_bModified = 1;
        };
    };
    const Command commands[] = {
        {kIdApply, BN_CLICKED, [this] { OnApplyShearReinf(); }},
        {kIdRemove, BN_CLICKED, [this] { OnRemove(); }},
        {kIdFirstFree, BN_CLICKED, [this] { OnFirstFreeNo(); }},
        {kIdInsert, BN_CLICKED, [this] { OnInsertPoint(); }},
        {kIdModify, BN_CLICKED, [this] { OnModifyPoint(); }},
        {kIdDelete, BN_CLICKED, [this] { OnDeletePoint(); }},
        {kIdDeleteAll, BN_CLICKED, [this] { OnDeleteAllPoints(); }},
        {kIdKindA, BN_CLICKED, [this] { OnKind(0); }},
        {kIdKindB, BN_CLICKED, [this] { OnKind(1); }},
        {kIdKindC, BN_CLICKED, [this] { OnKind(2); }},
        {kIdKindRadius, BN_CLICKED, [this] { OnKind(kRadiusKind); }},
        {kIdBendDefault, BN_CLICKED, bend(0)},
        {kIdBendSpecify, BN_CLICKED, bend(1)},
        {kIdNo, EN_CHANGE, edited},
        {kIdName, EN_CHANGE, edited},
        {kIdRb, EN_CHANGE, edited},
        {kIdMaterialList, CBN_SELCHANGE, edited},
        {kIdDesParList, CBN_SELCHANGE, edited},
        {kIdStirrupList, CBN_SELCHANGE, [this] { OnSelchangeShearReinfList(); }},
        {kIdPointList, LBN_SELCHANGE, [this] { OnSelchangePointList(); }},
        {kIdTypeList, CBN_SELCHANGE, [this] { OnSelchangeTypeList(); }},
        {kIdModifyList, BN_CLICKED, [this] { OnModifyTypeList(); }},
        {kIdLockType, BN_CLICKED, [this] { OnLockType(); }},
        {kIdEndHooks, BN_CLICKED, [this] { OnEndHooks(); }},
        {kIdProperties, BN_CLICKED, [this] { OnProperties(); }},
    };
    // The base class is asked only when no row of the table took the command.
    return RouteCommand(commands, id, code) || CPropertyPage::OnCommand(id, code);
}

// ---- loading and the unapplied-input test --------------------------------------------------------

void CGenShearPage::LoadShearReinf() {
    // Without a current stirrup the members keep their values and are merely written back to the
    // controls, so the page still shows the last input after the last stirrup is removed.
    if (CShearReinf* s = m_pCurrent) {
        // The stirrup keeps a bending diameter, the page a radius: 100 loads as 50. Zero means
        // default bending and leaves m_dRb as it was, ready for when the user chooses to specify
        // one.
        if (s->GetBendDiam() != 0) {
            m_nBendMode = 1;
            m_dRb = s->GetBendDiam() / 2.0;
        } else {
            m_nBendMode = 0;
        }
        m_nNo = s->GetNo();
        m_strName = s->GetName();
        // The candidate types and the chosen number must be in place before FillTypeList runs
        // further down, as it builds the list from these members.
        s->GetShearReinfTypes(&m_TypeList);
        m_nTypeNo = s->GetShearReinfTypeNo();
        FillParList(kIdMaterialList, s->GetReinfMatParNo());
        FillParList(kIdDesParList, s->GetReinfDesParNo());
        m_nEndBendDiam = s->GetEndBendDiam();
        m_bEnd2EqEnd1 = s->GetEnd2EqEnd1();
        m_nEnd1Type = s->GetEnd1Type();
        m_nEnd1Angle = s->GetEnd1Angle();
        m_nEnd1Dir = s->GetEnd1Dir();
        m_nEnd2Type = s->GetEnd2Type();
        m_nEnd2Angle = s->GetEnd2Angle();
        m_nEnd2Dir = s->GetEnd2Dir();
        m_bLockType = s->GetShearReinfTypeLock();
        EnableControl(kIdTypeList, !m_bLockType);
        EnableControl(kIdModifyList, !m_bLockType);
        // The page edits its own copy of the path; the stirrup keeps its points until an apply
        // succeeds.
        m_Path = s->GetReinfPointArray();
        FillPointList();
        FillTypeList();
        s->SetColor(1);
        // The flag is cleared before MarkSelectedPoint, which reads it. The refilled point list
        // has no selected line, so this call clears old marks.
        m_bModified = 0;
        MarkSelectedPoint();
    }
    UpdateData(false);
}

// The test compares values instead of reading m_bModified, so a number that was changed and typed
// back counts as no change. Fields that fail the exchange count as modified. Once the fields are
// read, a stirrup list without lines gives false, as there is no stirrup to compare with.
bool CGenShearPage::IsModified() {
    auto* stirrups = GetControl<CComboBox>(kIdStirrupList);
    if (!UpdateData(true)) return true;
    if (!stirrups || stirrups->GetCount() == 0) return false;
    const CShearReinf* s = m_pCurrent;
    if (stirrups->GetCurSel() < 0 || !s) return true;
    if (s->GetNo() != m_nNo || s->GetName() != m_strName || s->GetShearReinfTypeLock() != m_bLockType) return true;
    // The numbers are compared exactly. That works for an untouched path because it is a plain
    // copy of the stirrup's array.
    if (s->GetReinfPointArray() != m_Path) return true;
    if (s->GetReinfMatParNo() != ChosenData(kIdMaterialList) || s->GetReinfDesParNo() != ChosenData(kIdDesParList) ||
        s->GetShearReinfTypeNo() != ChosenData(kIdTypeList))
        return true;
    auto* types = GetControl<CComboBox>(kIdTypeList);
    // The candidate numbers are compared place by place with the list's item data, so the same
    // numbers in another order count as a change. The size test comes first and keeps the index
    // within the list.
    const std::vector<int>& numbers = s->GetShearReinfTypeArray();
    if (!types || static_cast<int>(numbers.size()) != types->GetCount()) return true;
    for (size_t i = 0; i < numbers.size(); ++i)
        if (numbers[i] != types->GetItemData(static_cast<int>(i))) return true;
    return false;
}

// ---- the path ------------------------------------------------------------------------------------

void CGenShearPage::OnKind(int kind) {
    // Covers and radius share m_dC1, so crossing between them swaps values through the saved
    // members. With covers 40 and 40 and a saved radius of 100, going to radius saves 40 and 40
    // and shows 100; going back saves 100 and restores the covers. Moves among A, B and C swap
    // nothing. The old kind is needed for this choice, so callers must not set m_nKind beforehand;
    // it is assigned after the swap.
    if (kind != kRadiusKind) {
        if (m_nKind == kRadiusKind) {
            m_dSavedRadius = m_dC1;
            m_dC1 = m_dSavedC1;
            m_dC2 = m_dSavedC2;
        }
    } else if (m_nKind != kRadiusKind) {
        m_dSavedC1 = m_dC1;
        m_dSavedC2 = m_dC2;
        m_dC1 = m_dSavedRadius;
    }
    m_nKind = kind;
    ShowKindControls();
    UpdateData(false);
}

void CGenShearPage::OnInsertPoint() {
    if (!m_pKeySection || !UpdateData(true)) return;
    // The number must name a point of the section. The test runs for a radius record too, although
    // that record does not store the number.
    if (!m_pKeySection->GetSectPointPtr(m_dPoint)) {
        // A remainder just under 1 is as whole as one just over 0. For 2.999999 the distance to 1
        // is about 0.000001, so the message says 3; for 2.5 it says 2.500.
        const double rest = std::fabs(std::fmod(m_dPoint, 1.0));
        const bool whole = rest < 1e-5 || 1.0 - rest < 1e-5;
        Exclaim(LoadResourceString(kStrNoPoint) + Format(whole ? "%.0f" : "%.3f", m_dPoint) +
                LoadResourceString(kStrNoPointFor) + Format("%d", m_nNo));
        return;
    }
    // Without a selected line this is -1 + 1 = 0 and the record goes to the front. The new line is
    // selected afterwards, so repeated inserts build the path in the order of entry.
    const int at = SelectedPointLine() + 1;
    m_Path.insert(m_Path.begin() + at, MakeRecord());
    FillPointList();
    if (auto* list = GetControl<CListBox>(kIdPointList)) list->SetCurSel(at);
    // After a radius the page returns to kind A and keeps the point already on offer. After a
    // point it offers the next one that does not overlap. When there is none, it changes to the
    // radius kind and already sets the first non-radius point, so the next Insert adds the radius
    // and the one after it that point.
    if (m_nKind == kRadiusKind) {
        OnKind(0);
    } else {
        // The number is kept because both look-ups start from the point just inserted, while
        // m_dPoint is overwritten with the offer.
        const double entered = m_dPoint;
        const double next = m_pKeySection->GetNextNonOverlappingSectPoint(entered);
        if (next > 0) {
            m_dPoint = next;
        } else {
            OnKind(kRadiusKind);
            m_dPoint = m_pKeySection->GetNextNonRadiusSectPoint(entered);
        }
    }
    // The flag goes up before the marking, so the stirrup's marks are cleared: the lines no longer
    // match its points. The final exchange is needed because m_dPoint can change after OnKind has
    // written the fields.
    m_bModified = 1;
    MarkSelectedPoint();
    UpdateData(false);
    // The next point is typed over the offered one.
    if (auto* edit = GetControl<CEdit>(kIdPoint)) {
        edit->SetFocus();
        edit->SetSel(0, -1);
    }
}

void CGenShearPage::OnModifyPoint() {
    if (!UpdateData(true)) return;
    const int sel = SelectedPointLine();
    if (sel < 0 || sel >= static_cast<int>(m_Path.size())) return;
    Record r = MakeRecord();
    // The fraction of the point number is cut off, 3.7 becoming 3, which is also how the list
    // prints it.
    if (m_nKind != kRadiusKind) r[0] = std::trunc(r[0]);
    m_Path[sel] = r;
    FillPointList();
    if (auto* list = GetControl<CListBox>(kIdPointList)) list->SetCurSel(sel);
    m_bModified = 1;
}

void CGenShearPage::OnDeletePoint() {
    const int sel = SelectedPointLine();
    if (sel < 0 || sel >= static_cast<int>(m_Path.size())) return;
    m_Path.erase(m_Path.begin() + sel);
    FillPointList();
    // The line before the deleted one is selected, so a following Insert fills the gap: deleting
    // index 2 selects 1, and Insert then writes at 2. After deleting the first line, the new first
    // one is selected and Insert writes behind it.
    if (auto* list = GetControl<CListBox>(kIdPointList); list && list->GetCount() > 0)
        list->SetCurSel(sel > 0 ? sel - 1 : 0);
    m_bModified = 1;
    MarkSelectedPoint();
}

void CGenShearPage::OnDeleteAllPoints() {
    m_Path.clear();
    FillPointList();
    MarkSelectedPoint();
}

// The selected record is put back into the fields, metres becoming millimetres. m_bModified stays
// as it is, since choosing a line is no edit.
void CGenShearPage::OnSelchangePointList() {
    if (!UpdateData(true)) return;
    const int sel = SelectedPointLine();
    if (sel < 0 || sel >= static_cast<int>(m_Path.size())) return;
    const Record& r = m_Path[sel];
    const int kind = static_cast<int>(r[1]);
    if (kind != kRadiusKind) {
        // The kind is set directly and not through OnKind, because the record supplies the values
        // itself; the saved covers and radius stay untouched.
        m_nKind = std::clamp(kind, 0, 2);
        ShowKindControls();
        m_dPoint = r[0];
        m_dC1 = 1000.0 * r[2];
        m_dC2 = 1000.0 * r[3];
        if (r[4] != 0.0) {
            m_nBendMode = 1;
            m_dRb = 1000.0 * r[4];
        } else {
            m_nBendMode = 0;
        }
    } else {
        m_nKind = kRadiusKind;
        ShowKindControls();
        m_dC1 = 1000.0 * r[2];
    }
    MarkSelectedPoint();
    Redraw();
    UpdateData(false);
}

// ---- Apply ---------------------------------------------------------------------------------------

std::unique_ptr<CShearReinf> CGenShearPage::CreateFromInput() {
    // The new stirrup belongs to no list yet. Each null return comes after the fields were refused
    // or a message was shown, and leaves the section's stirrups as they were.
    if (!UpdateData(true)) return nullptr;
    if (m_TypeList.empty()) {
        Exclaim(LoadResourceString(kStrNoTypes));
        return nullptr;
    }
    auto s = std::make_unique<CShearReinf>();
    s->SetKeySection(m_pKeySection);
    s->SetNo(m_nNo);
    s->SetName(m_strName);
    // Radius becomes diameter and the cast drops the fraction: 50 gives 100, 12.7 gives 25. Zero
    // asks for default bending.
    s->SetBendDiam(m_nBendMode == 1 ? static_cast<int>(2.0 * m_dRb) : 0);
    s->SetReinfPointArray(m_Path);
    s->SetReinfMatParNo(ChosenData(kIdMaterialList));
    s->SetReinfDesParNo(ChosenData(kIdDesParList));
    s->SetShearReinfTypes(&m_TypeList);
    s->SetShearReinfTypeNo(m_nTypeNo);
    s->SetShearReinfTypeLock(m_bLockType);
    s->SetEndBendDiam(m_nEndBendDiam);
    s->SetEnd2EqEnd1(m_bEnd2EqEnd1);
    s->SetEnd1Type(m_nEnd1Type);
    s->SetEnd1Angle(m_nEnd1Angle);
    s->SetEnd1Dir(m_nEnd1Dir);
    s->SetEnd2Type(m_nEnd2Type);
    s->SetEnd2Angle(m_nEnd2Angle);
    s->SetEnd2Dir(m_nEnd2Dir);
    // Update runs only when ValidCheck has accepted the stirrup, and both need the values set
    // above.
    if (!s->ValidCheck() || !s->Update()) {
        Exclaim(LoadResourceString(kStrGeometry));
        return nullptr;
    }
    return s;
}

bool CGenShearPage::OnApplyShearReinf() {
    if (!m_pKeySection || !m_pList || !m_pStructure) return false;
    std::unique_ptr<CShearReinf> made = CreateFromInput();
    if (!made) return false;
    if (m_pCurrent) m_pCurrent->SetColor(0);
    // The look-up goes by the typed number, not by the current stirrup. Typing a free number
    // therefore makes a further stirrup and leaves the current one in the list; the question about
    // the same path is asked in that case only.
    CShearReinf* existing = m_pKeySection->GetShearReinfPtr(m_nNo);
    if (existing) {
        if (!Ask(kStrReplace)) return false;
    } else if (m_pCurrent && m_pCurrent->IsIdentical(made.get())) {
        if (!Ask(kStrSamePlace)) return false;
    }
    // A replaced stirrup leaves the list first; it comes back when a line is refused.
    size_t replacedAt = 0;
    std::unique_ptr<CShearReinf> replaced = existing ? TakeOut(*m_pList, existing, replacedAt) : nullptr;
    // A successful run destroys the replaced stirrup, so the page must let go of its pointer
    // before RunLines.
    if (existing && replaced.get() == m_pCurrent) m_pCurrent = nullptr;
    m_lastLines = ascii::ShearReinfLines(*m_pKeySection, *made);
    CShearReinf* result = RunLines(*made, std::move(replaced), replacedAt);
    if (!result) return false;
    m_pCurrent = result;
    FillShearReinfList();
    // The flag is cleared ahead of MarkSelectedPoint, which marks a point only on an unedited
    // page.
    m_bModified = 0;
    m_pCurrent->SetColor(1);
    MarkSelectedPoint();
    Redraw();
    UpdateData(false);
    SetUpdateLevel();
    return true;
}

CShearReinf* CGenShearPage::RunLines(const CShearReinf& made, std::unique_ptr<CShearReinf> replaced,
                                     size_t replacedAt) {
    // The addresses are noted before the lines run, and whatever is in the list afterwards under
    // another address is what the lines made. The replaced stirrup has already left the list, so
    // it is not among them.
    const std::vector<const void*> kept = ItemsOf(*m_pList);
    auto isNew = [&](const std::unique_ptr<CShearReinf>& s) {
        return std::find(kept.begin(), kept.end(), s.get()) == kept.end();
    };
    if (RunSectionLines(this, m_pStructure, m_pKeySection, m_lastLines)) {
        auto it = std::find_if(m_pList->begin(), m_pList->end(), isNew);
        if (it != m_pList->end()) {
            // The stirrup is taken out of the list to be completed and then put in by number. Any
            // further new ones are dropped, so a successful run adds exactly one.
            std::unique_ptr<CShearReinf> s = std::move(*it);
            m_pList->erase(it);
            std::erase_if(*m_pList, isNew);
            // What no line carries.
            s->SetBendDiam(made.GetBendDiam());
            s->SetEndBendDiam(made.GetEndBendDiam());
            s->SetEnd2EqEnd1(made.GetEnd2EqEnd1());
            s->SetEnd1Type(made.GetEnd1Type());
            s->SetEnd1Angle(made.GetEnd1Angle());
            s->SetEnd1Dir(made.GetEnd1Dir());
            s->SetEnd2Type(made.GetEnd2Type());
            s->SetEnd2Angle(made.GetEnd2Angle());
            s->SetEnd2Dir(made.GetEnd2Dir());
            std::vector<Record> path = s->GetReinfPointArray();
            const std::vector<Record>& given = made.GetReinfPointArray();
            // The bending radius of each point is copied by position, up to the end of the shorter
            // path.
            for (size_t i = 0; i < path.size() && i < given.size(); ++i) path[i][4] = given[i][4];
            s->SetReinfPointArray(path);
            s->SetKeySection(m_pKeySection);
            // Update follows once the values are complete, so the stirrup is built with its
            // bending and end data.
            s->Update();
            // The plain pointer is taken before the move, which leaves s empty.
            CShearReinf* raw = s.get();
            InsertShearReinf(std::move(s));
            return raw;
        }
    }
    // This is reached when a line was refused and also when the lines ran without making a
    // stirrup. The noted addresses and the old place are what the undo needs to put the list back.
    UndoRun(*m_pList, kept, std::move(replaced), replacedAt);
    return nullptr;
}

void CGenShearPage::InsertShearReinf(std::unique_ptr<CShearReinf> s) {
    // The list is kept in ascending order of number. The new stirrup goes before the first greater
    // one: 5 put into 1, 3, 7 lands before 7, and with no greater number it goes to the end.
    auto at = std::find_if(m_pList->begin(), m_pList->end(),
                           [&](const std::unique_ptr<CShearReinf>& o) { return o->GetNo() > s->GetNo(); });
    m_pList->insert(at, std::move(s));
}

// ---- choosing, removing and numbering stirrups ---------------------------------------------------

void CGenShearPage::OnSelchangeShearReinfList() {
    // The line the user chose, before an apply refills the list.
    const int chosen = ChosenData(kIdStirrupList);
    // The user's choice is followed whether or not the apply succeeds. The look-up comes
    // afterwards, since an apply can replace the chosen stirrup by a new object.
    if (m_bModified) OnApplyShearReinf();
    CShearReinf* found = m_pKeySection ? m_pKeySection->GetShearReinfPtr(chosen) : nullptr;
    // When no stirrup has the chosen number, the page stays with the current one and shows it
    // again.
    if (!found) {
        if (m_pCurrent) m_pCurrent->SetColor(1);
        LoadShearReinf();
        Redraw();
        return;
    }
    if (m_pCurrent) m_pCurrent->SetColor(0);
    m_pCurrent = found;
    FillShearReinfList();
    LoadShearReinf();
    Redraw();
}

// The stirrup the selected line names goes, whether or not the page shows it: after a replace
// that was refused the page holds no current stirrup while the line still names one.
void CGenShearPage::OnRemove() {
    auto* box = GetControl<CComboBox>(kIdStirrupList);
    if (!box || box->GetCount() == 0 || !m_pKeySection || !m_pList) return;
    const int sel = box->GetCurSel();
    CShearReinf* gone = m_pKeySection->GetShearReinfPtr(ChosenData(kIdStirrupList));
    if (!gone) return;
    SetUpdateLevel();
    // The pointer is cleared before the erase destroys the stirrup; otherwise the colour reset
    // further down would use a dead object.
    if (m_pCurrent == gone) m_pCurrent = nullptr;
    std::erase_if(*m_pList, [gone](const std::unique_ptr<CShearReinf>& s) { return s.get() == gone; });
    box->DeleteString(sel);
    const int count = box->GetCount();
    // The line that moves up into the gap is chosen, or the new last one. With three lines,
    // removing index 1 gives min(1, 1) = 1, the old third line; removing index 2 gives min(2, 1) =
    // 1, the one before it.
    const int next = count == 0 ? -1 : std::min(sel, count - 1);
    box->SetCurSel(next);
    if (m_pCurrent) m_pCurrent->SetColor(0);
    m_pCurrent = next < 0 ? nullptr : m_pKeySection->GetShearReinfPtr(static_cast<int>(box->GetItemData(next)));
    FillShearReinfList();
    LoadShearReinf();
    Redraw();
}

void CGenShearPage::OnFirstFreeNo() {
    // The fields are read first because the exchange at the end writes all of them; without it,
    // text typed since the last read would be lost.
    UpdateData(true);
    if (m_pKeySection) {
        // The smallest unused number from 1 upwards is taken: with 1, 2 and 4 in use it is 3.
        int no = 1;
        while (m_pKeySection->GetShearReinfPtr(no)) ++no;
        m_nNo = no;
    }
    UpdateData(false);
}

// ---- candidate types, ends and properties --------------------------------------------------------

void CGenShearPage::OnSelchangeTypeList() { m_nTypeNo = ChosenData(kIdTypeList); }

void CGenShearPage::OnLockType() {
    UpdateData(true);
    EnableControl(kIdTypeList, !m_bLockType);
    EnableControl(kIdModifyList, !m_bLockType);
    FillTypeList();
}

void CGenShearPage::OnModifyTypeList() {
    CShearReinfTypeDlg dlg(this);
    dlg.m_pDoc = m_pDoc;
    dlg.m_pStructure = m_pStructure;
    // The dialog gets the page's present candidates to start from; the page takes over a new list
    // only after OK.
    dlg.m_pCallerShearTypes = &m_TypeList;
    if (dlg.DoModal() != IDOK) return;
    m_TypeList = dlg.TakeShearTypes();
    FillTypeList();
    m_bModified = 1;
}

void CGenShearPage::OnEndHooks() {
    CShearReinfEndDlg dlg;
    dlg.m_nEnd1Type = m_nEnd1Type;
    dlg.m_nEnd1Angle = m_nEnd1Angle;
    dlg.m_nEnd1Dir = m_nEnd1Dir;
    dlg.m_nEnd2Type = m_nEnd2Type;
    dlg.m_nEnd2Angle = m_nEnd2Angle;
    dlg.m_nEnd2Dir = m_nEnd2Dir;
    dlg.m_bSameType = m_bEnd2EqEnd1;
    dlg.m_nDiamMode = m_nEndBendDiam != 0 ? 1 : 0;
    // The 50 is just a proposal for the diameter field. If the user stays with the default
    // diameter, the mode is 0 on return and 0 is stored, not 50.
    dlg.m_nDiameter = m_nEndBendDiam != 0 ? m_nEndBendDiam : 50;
    dlg.m_bChanged = m_bModified;
    if (dlg.DoModal() != IDOK) return;
    m_nEnd1Type = dlg.m_nEnd1Type;
    m_nEnd1Angle = dlg.m_nEnd1Angle;
    m_nEnd1Dir = dlg.m_nEnd1Dir;
    m_nEnd2Type = dlg.m_nEnd2Type;
    m_nEnd2Angle = dlg.m_nEnd2Angle;
    m_nEnd2Dir = dlg.m_nEnd2Dir;
    m_bEnd2EqEnd1 = dlg.m_bSameType;
    m_nEndBendDiam = dlg.m_nDiamMode == 1 ? dlg.m_nDiameter : 0;
    m_bModified = dlg.m_bChanged;
}

void CGenShearPage::OnProperties() {
    // The dialog shows figures of the stirrup itself, not of the fields, so pending input is
    // applied first. m_pCurrent is read after that, as it may then point to a new stirrup.
    if (m_bModified) OnApplyShearReinf();
    CShearReinfPropDlg dlg;
    dlg.m_pShearReinf = m_pCurrent;
    dlg.DoModal();
}

// ---- the end-hook dialog -------------------------------------------------------------------------

CShearReinfEndDlg::CShearReinfEndDlg(CWnd* parent) : CDialog(Template(), parent) {}

void CShearReinfEndDlg::EnableItem(int id, bool on) {
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on);
}

bool CShearReinfEndDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const struct {
        int id, angle;
    } lists[] = {{kIdEnd1Angle, m_nEnd1Angle}, {kIdEnd2Angle, m_nEnd2Angle}};
    for (const auto& l : lists) {
        auto* box = GetControl<CComboBox>(l.id);
        if (!box) continue;
        box->ResetContent();
        // An angle other than these four leaves the list without a selection; the member then
        // keeps its value until the user picks a line.
        for (int a : {45, 90, 135, 180}) {
            const int at = box->AddString(Format("%d", a));
            box->SetItemData(at, a);
            if (a == l.angle) box->SetCurSel(at);
        }
    }
    // The check box must be filled before the next call, which reads it back into m_bSameType; in
    // the other order an unticked box would overwrite the value handed in.
    UpdateData(false);
    OnSameTypeForBothEnds();
    EnableDiameter();
    return true;
}

// The angles are not exchanged here: OnInitDialog fills their lists and OnSelchangeEndAngle stores
// the choice.
void CShearReinfEndDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, kIdEnd1Marker, m_nEnd1Type);
    DDX_Radio(dx, kIdEnd1Normal, m_nEnd1Dir);
    DDX_Radio(dx, kIdEnd2Marker, m_nEnd2Type);
    DDX_Radio(dx, kIdEnd2Normal, m_nEnd2Dir);
    DDX_Check(dx, kIdSameType, m_bSameType);
    DDX_Radio(dx, kIdDefaultDiam, m_nDiamMode);
    DDX_Text(dx, kIdDiameter, m_nDiameter);
    // The range is checked in default mode too, which is why OnEndHooks hands in 50 and not 0 when
    // no diameter is set.
    DDV_MinMaxInt(dx, kIdDiameter, m_nDiameter, 1, 1000000);
}

// End 2 follows end 1 while the box is ticked; its values stay as they were.
void CShearReinfEndDlg::OnSameTypeForBothEnds() {
    if (IsWindow() && GetDlgItem(kIdSameType)) m_bSameType = IsDlgButtonChecked(kIdSameType) != 0 ? 1 : 0;
    const bool on = !m_bSameType;
    for (int id : {1673, 1687, static_cast<int>(kIdEnd2Marker), static_cast<int>(kIdEnd2Hook),
                   static_cast<int>(kIdEnd2Normal), static_cast<int>(kIdEnd2Reverse), 1677,
                   static_cast<int>(kIdEnd2Angle), 1678, 1681})
        EnableItem(id, on);
    m_bChanged = 1;
}

void CShearReinfEndDlg::OnSelchangeEndAngle(int id) {
    auto* box = GetControl<CComboBox>(id);
    const int sel = box ? box->GetCurSel() : -1;
    // The control id picks which end's angle receives the value. Nothing is stored without a
    // selected line.
    if (sel >= 0) (id == kIdEnd1Angle ? m_nEnd1Angle : m_nEnd2Angle) = static_cast<int>(box->GetItemData(sel));
    m_bChanged = 1;
}

void CShearReinfEndDlg::EnableDiameter() {
    EnableItem(kIdDiameter, m_nDiamMode == 1);
    EnableItem(kIdDiamUnit, m_nDiamMode == 1);
}

// Members are updated at the click, without waiting for the exchange. Other notifications of the
// listed controls are taken without effect, and commands of other controls go to the base class.
bool CShearReinfEndDlg::OnCommand(int id, unsigned code) {
    switch (id) {
    case kIdSameType:
        if (code == BN_CLICKED) OnSameTypeForBothEnds();
        return true;
    case kIdEnd1Marker:
    case kIdEnd1Hook:
        // The comma keeps both assignments under the one condition, so the change flag is set only
        // on a click.
        if (code == BN_CLICKED) m_nEnd1Type = id == kIdEnd1Hook ? 1 : 0, m_bChanged = 1;
        return true;
    case kIdEnd2Marker:
    case kIdEnd2Hook:
        if (code == BN_CLICKED) m_nEnd2Type = id == kIdEnd2Hook ? 1 : 0, m_bChanged = 1;
        return true;
    case kIdEnd1Normal:
    case kIdEnd1Reverse:
        if (code == BN_CLICKED) m_nEnd1Dir = id == kIdEnd1Reverse ? 1 : 0, m_bChanged = 1;
        return true;
    case kIdEnd2Normal:
    case kIdEnd2Reverse:
        if (code == BN_CLICKED) m_nEnd2Dir = id == kIdEnd2Reverse ? 1 : 0, m_bChanged = 1;
        return true;
    case kIdEnd1Angle:
    case kIdEnd2Angle:
        if (code == CBN_SELCHANGE) OnSelchangeEndAngle(id);
        return true;
    case kIdDefaultDiam:
    case kIdSpecifyDiam:
        if (code == BN_CLICKED) {
            m_nDiamMode = id == kIdSpecifyDiam ? 1 : 0;
            EnableDiameter();
            m_bChanged = 1;
        }
        return true;
    default: return CDialog::OnCommand(id, code);
    }
}

// ---- the properties dialog -----------------------------------------------------------------------

CShearReinfPropDlg::CShearReinfPropDlg(CWnd* parent) : CDialog(Template(), parent) {}

bool CShearReinfPropDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Without a stirrup the four texts are left as the dialog template has them.
    if (CShearReinf* s = m_pShearReinf) {
        const double d = s->GetDiameter();
        // Area of one bar from half the diameter: 10 gives 5 * 5 * 3.14159 = 78.5.
        SetDlgItemText(kIdBarArea, Format("%.1lf", (d / 2.0) * (d / 2.0) * kPagePi));
        // Metres become whole millimetres with the fraction cut off, not rounded: 1.2347 shows as
        // 1234.
        SetDlgItemText(kIdLength, Format("%d", static_cast<int>(s->GetLength() * 1000.0)));
        SetDlgItemText(kIdWeight, Format("%.3lf", s->GetWeight()));
        SetDlgItemText(kIdArea, Format("%d", static_cast<int>(s->GetAs())));
    }
    return true;
}

}  // namespace vx
