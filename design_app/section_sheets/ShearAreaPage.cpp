// The shear-area page. What the user does and the function that does it:
// 1. Opening or returning to the page (OnInitDialog, OnSetActive) fills the two lists and shows
//    the current shear area (ShowShearArea).
// 2. Choosing another shear area (OnSelectShearArea) applies first when a direction was clicked
//    or the number typed since the last one was shown.
// 3. Apply (OnApplyArea) builds the shear area, asks before replacing a number or repeating the
//    current shear area, then runs its SHEAR line: all or nothing.
// 4. Remove (OnRemoveArea) deletes the current shear area; no line removes an area.
#include <algorithm>

#include "command/AsciiWriter.h"
#include "design/ShearArea.h"
#include "design_app/section_sheets/AreaPages.h"
#include "design_app/section_sheets/SectAreaSheet.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"

namespace vx {

namespace {

using H = CShearAreaPage;
// Upper end of the range that DoDataExchange accepts for the typed number; the lower end is 1.
constexpr int kMaxShearAreaNo = 32000;
// Direction names 35122 "Default", 35043 "X-direction", 35044 "Y-direction"; any direction but
// 0 and 1 reads as y.
int DirName(int dir) { return dir == 0 ? 35122 : dir == 1 ? 35043 : 35044; }
// A list line is formatted into a buffer of 50 characters.
constexpr size_t kLineBuffer = 50;
// Keeps at most 49 characters, leaving one of the 50 for a closing zero: a text of 60 is cut to
// 49, one of 49 passes unchanged.
std::string Text50(std::string s) {
    if (s.size() > kLineBuffer - 1) s.resize(kLineBuffer - 1);
    return s;
}

}  // namespace

CShearAreaPage::CShearAreaPage() : CAreaPage(Template()) {}

// m_bFilling is up while the controls are filled, so that change notices from the number edit are
// not taken for typing; each way out must lower it again. The current area starts as null, which
// makes FillShearAreaList choose the first one.
bool CShearAreaPage::OnInitDialog() {
    m_bFilling = true;
    CPropertyPage::OnInitDialog();
    TakeSheet();
    m_bModified = 0;
    m_pCurShearArea = nullptr;
    m_nID = 1;
    m_nDir = 0;
    if (!m_pKeySection) {
        m_bFilling = false;
        OnReset();
        return true;
    }
    m_pShearAreaList = m_pKeySection->GetShearAreaList();
    FillShearAreaList();
    FillSubAreaList();
    ShowShearArea();
    m_bFilling = false;
    return true;
}

// A number outside 1 to 32000 makes UpdateData(true) fail, and the handlers that test its result
// then stop before they change anything. The radio group gives m_nDir as an index from kIdDefault:
// 0, 1 or 2.
void CShearAreaPage::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdID, m_nID);
    DDV_MinMaxInt(dx, kIdID, m_nID, 1, kMaxShearAreaNo);
    DDX_Radio(dx, kIdDefault, m_nDir);
}

// Both lists are rebuilt on each return, since the sub-areas offered here can have changed on
// another page meanwhile.
bool CShearAreaPage::OnSetActive() {
    if (!UpdateData(true)) return false;
    m_bFilling = true;
    FillShearAreaList();
    FillSubAreaList();
    ShowShearArea();
    m_bFilling = false;
    if (m_pCurShearArea) m_pCurShearArea->SetSelected(1);
    Redraw();
    return CPropertyPage::OnSetActive();
}

// Returning false keeps the user on the page: when the wanted apply fails, or when the closing
// UpdateData finds invalid input. If the user declines to apply, the current area's own values are
// shown again, so the dropped input does not linger.
bool CShearAreaPage::OnKillActive() {
    if (IsModified()) {
        if (AskLeave()) {
            if (!OnApplyArea()) return false;
        } else {
            ShowShearArea();
        }
    }
    if (m_pCurShearArea) m_pCurShearArea->SetSelected(0);
    return UpdateData(true);
}

bool CShearAreaPage::OnApply() {
    if (!UpdateData(true)) return false;
    if (IsModified()) {
        const int answer = AskYesNoCancel(kStrApplyNow);
        if (answer == IDCANCEL) return false;
        // Answering No goes on without applying: the pending input is dropped, and the areas
        // applied earlier stay.
        if (answer == IDYES && !OnApplyArea()) return false;
    }
    if (m_pCurShearArea) m_pCurShearArea->SetSelected(0);
    return CAreaPage::OnApply();
}

bool CShearAreaPage::OnCommand(int id, unsigned code) {
    switch (id) {
    case kIdList:
        if (code == CBN_SELCHANGE) OnSelectShearArea();
        return true;
    case kIdID:
        if (code == EN_CHANGE && !m_bFilling) m_bModified = 1;
        return CPropertyPage::OnCommand(id, code);
    case kIdDefault:
    case kIdX:
    case kIdY:
        if (code == BN_CLICKED) {
            m_nDir = id == kIdDefault ? 0 : id == kIdX ? 1 : 2;
            m_bModified = 1;
        }
        return true;
    case kIdApply:
        if (code == BN_CLICKED) OnApplyArea();
        return true;
    case kIdRemove:
        if (code == BN_CLICKED) OnRemoveArea();
        return true;
    case kIdFirstFree:
        if (code == BN_CLICKED) OnFirstFreeNo();
        return true;
    case kIdProperties:
        if (code == BN_CLICKED && m_pCurShearArea) {
            if (IsModified()) {
                const int answer = AskYesNoCancel(kStrApplyNow);
                if (answer == IDCANCEL) return true;
                if (answer == IDYES) OnApplyArea();
            }
            CShearAreaPropDlg dlg;
            dlg.m_nDesignCode = DesignCode();
            // Taken after the possible apply, because OnApplyArea looks m_pCurShearArea up afresh.
            dlg.m_pShearArea = m_pCurShearArea;
            dlg.DoModal();
        }
        return true;
    default: return CPropertyPage::OnCommand(id, code);
    }
}

// Number 7 with direction 1 gives the line "   7      X-direction". The number is also stored as
// the line's item data, and selection and lookup go by that, not by the line's position or text.
// With no current area, the first line is selected and its area becomes the current one.
void CShearAreaPage::FillShearAreaList() {
    auto* box = GetControl<CComboBox>(kIdList);
    if (!box || !m_pShearAreaList) return;
    box->ResetContent();
    for (const auto& a : *m_pShearAreaList) {
        const std::string line =
            Text50(Format("%4d      %s", a->GetNo(), LoadResourceString(DirName(a->GetDir())).c_str()));
        box->SetItemData(box->AddString(line), a->GetNo());
    }
    if (m_pCurShearArea)
        SelectData(kIdList, m_pCurShearArea->GetNo());
    else if (box->GetCount() > 0)
        box->SetCurSel(0);
    if (!m_pCurShearArea && box->GetCurSel() >= 0 && m_pKeySection)
        m_pCurShearArea = m_pKeySection->GetShearAreaPtr(SelectedData(kIdList));
    EnableControl(kIdProperties, m_pCurShearArea != nullptr);
}

void CShearAreaPage::FillSubAreaList() {
    if (!m_pKeySection) return;
    // Resetting the combo loses the choice, so the sub-area number is saved first and selected
    // again afterwards. If that sub-area is gone, the first line is taken.
    const int kept = std::max(SelectedData(kIdSubArea), 0);
    FillSubAreaCombo(kIdSubArea);
    auto* box = GetControl<CComboBox>(kIdSubArea);
    SelectData(kIdSubArea, kept);
    if (box && box->GetCurSel() < 0 && box->GetCount() > 0) box->SetCurSel(0);
    // A shear area needs a sub-area.
    EnableControl(kIdApply, box && box->GetCount() > 0);
}

void CShearAreaPage::ShowShearArea() {
    if (m_pCurShearArea) {
        m_nID = m_pCurShearArea->GetNo();
        // Keeps the radio index within the group's three buttons: a stored direction of 5 shows as
        // 2, the y button.
        m_nDir = std::clamp(m_pCurShearArea->GetDir(), 0, 2);
        SelectData(kIdSubArea, m_pCurShearArea->GetSubAreaNo());
    }
    EnableControl(kIdProperties, m_pCurShearArea != nullptr);
    // The old value is put back instead of false, because OnInitDialog and OnSetActive call this
    // while their own filling is still going on.
    const bool filling = m_bFilling;
    m_bFilling = true;
    UpdateData(false);
    m_bFilling = filling;
}

// Compares direction and sub-area but not the number, so that OnApplyArea can tell a repeated area
// from a new one. The sub-area is read from the combo itself, as it has no exchanged field; no
// selection counts as no difference.
bool CShearAreaPage::SpecDiffers() const {
    if (!m_pCurShearArea) return false;
    if (m_nDir != m_pCurShearArea->GetDir()) return true;
    const int sub = SelectedData(kIdSubArea);
    return sub >= 0 && sub != m_pCurShearArea->GetSubAreaNo();
}

// False also means that the input is invalid or that there is no current area to compare with.
bool CShearAreaPage::IsModified() {
    if (!UpdateData(true)) return false;
    if (!m_pCurShearArea) return false;
    return m_nID != m_pCurShearArea->GetNo() || SpecDiffers();
}

bool CShearAreaPage::OnApplyArea() {
    if (!m_pKeySection || !UpdateData(true)) return false;
    const int sub = SelectedData(kIdSubArea);
    if (sub < 0) return false;
    // A trial object on the stack: Update tests whether the input gives an area before the section
    // is touched.
    CShearArea made(m_pKeySection);
    made.SetNo(m_nID);
    made.SetDir(m_nDir);
    made.SetSubAreaNo(sub);
    if (!made.Update()) {
        MessageBox(LoadResourceString(kStrNoArea), LoadResourceString(kStrTitle), MB_OK | MB_ICONWARNING);
        return false;
    }
    if (m_pCurShearArea) m_pCurShearArea->SetSelected(0);
    // With area 3 current, applying number 3 asks about replacing. Typing an unused 4 and leaving
    // direction and sub-area alone asks about the repetition instead.
    if (m_pKeySection->GetShearAreaPtr(m_nID)) {
        if (!Ask(kStrReplace)) return false;
    } else if (m_pCurShearArea && !SpecDiffers()) {
        if (!Ask(kStrSamePlace)) return false;
    }
    // SHEAR replaces a shear area of the same number in its place.
    if (!RunLines(ascii::ShearLine(*m_pKeySection, made))) return false;
    SetUpdateLevel(1);
    // The line may have put a new object in the old one's place, so the pointer is fetched again
    // by number before it is used.
    m_pCurShearArea = m_pKeySection->GetShearAreaPtr(m_nID);
    if (m_pCurShearArea) m_pCurShearArea->Update();
    FillShearAreaList();
    if (m_pCurShearArea) m_pCurShearArea->SetSelected(1);
    Redraw();
    EnableControl(kIdProperties, m_pCurShearArea != nullptr);
    const bool filling = m_bFilling;
    m_bFilling = true;
    UpdateData(false);
    m_bFilling = filling;
    return true;
}

void CShearAreaPage::OnRemoveArea() {
    auto* box = GetControl<CComboBox>(kIdList);
    if (!box || box->GetCount() == 0 || !m_pShearAreaList || !m_pCurShearArea) return;
    CShearArea* gone = m_pCurShearArea;
    // Compares addresses, not numbers, so only an object that is really in the list gets erased.
    if (std::none_of(m_pShearAreaList->begin(), m_pShearAreaList->end(), [gone](const auto& a) { return a.get() == gone; }))
        return;
    int sel = -1;
    for (int i = 0; i < box->GetCount(); ++i)
        if (box->GetItemData(i) == gone->GetNo()) sel = i;
    // This destroys the area. Its number had to be read for the line search above, and gone must
    // not be dereferenced from here on.
    std::erase_if(*m_pShearAreaList, [gone](const std::unique_ptr<CShearArea>& a) { return a.get() == gone; });
    m_pCurShearArea = nullptr;
    SetUpdateLevel(1);
    if (sel >= 0) box->DeleteString(sel);
    // The line that moves up becomes current, or the new last line if the last was removed: of
    // three lines, removing index 2 gives min(2, 1) = 1. Removing the only line gives -1 and
    // leaves no current area.
    const int next = std::min(sel, box->GetCount() - 1);
    if (next >= 0) m_pCurShearArea = m_pKeySection->GetShearAreaPtr(static_cast<int>(box->GetItemData(next)));
    FillShearAreaList();
    if (m_pCurShearArea) m_pCurShearArea->SetSelected(1);
    ShowShearArea();
    Redraw();
}

void CShearAreaPage::OnSelectShearArea() {
    // The result is not used: after a refused apply the box still holds the user's choice, which
    // is then shown in place of the pending input.
    if (m_bModified) OnApplyArea();
    // After an apply the applied shear area's line is the chosen one.
    const int chosen = SelectedData(kIdList);
    if (CShearArea* found = m_pKeySection ? m_pKeySection->GetShearAreaPtr(chosen) : nullptr) {
        if (m_pCurShearArea) m_pCurShearArea->SetSelected(0);
        m_pCurShearArea = found;
    }
    if (m_pShearAreaList && !m_pShearAreaList->empty()) {
        if (m_pCurShearArea) m_pCurShearArea->SetSelected(1);
        SelectData(kIdList, m_pCurShearArea ? m_pCurShearArea->GetNo() : -1);
        ShowShearArea();
        m_bModified = 0;
        Redraw();
    }
}

void CShearAreaPage::OnFirstFreeNo() {
    UpdateData(true);
    // Finds the lowest unused number, filling gaps: with 1, 2 and 4 taken it gives 3, in an empty
    // section 1.
    int no = 1;
    while (m_pKeySection && m_pKeySection->GetShearAreaPtr(no)) ++no;
    m_nID = no;
    UpdateData(false);
}

}  // namespace vx
