// What the three pages of the section-areas sheet share: the sheet and the window they work
// for, the questions, the sub-area lines and the runner of their command lines.
#include <cmath>

#include "design/SubArea.h"
#include "design_app/reinforcement_sheet/SectSheetEdit.h"
#include "design_app/section_sheets/AreaPages.h"
#include "design_app/section_sheets/SectAreaSheet.h"
#include "design_app/section_window/SectionDesignDlg.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"

namespace vx {

namespace {

// Strings 35116 to 35121 name the sub-area types 0 BEAM to 5 PLATE.
constexpr int kStrFirstType = 35116, kTypeCount = 6;

}  // namespace

// The cast gives null when the page sits in any other kind of sheet. The window and key section
// then keep their previous values, null at first, which is why the helpers below test their
// pointer before using it.
void CAreaPage::TakeSheet() {
    m_pSheet = dynamic_cast<CSectAreaSheet*>(GetSheet());
    if (!m_pSheet) return;
    m_pSectionWnd = m_pSheet->m_pSectionWnd;
    m_pKeySection = m_pSheet->m_pKeySection;
}

bool CAreaPage::OnApply() {
    if (m_pSheet) m_pSheet->AcceptChanges();
    return true;
}

// Reverts before redrawing, so the window paints the restored state.
void CAreaPage::OnReset() {
    if (m_pSheet) m_pSheet->RevertChanges();
    Redraw();
}

bool CAreaPage::Ask(int textId) {
    return MessageBox(LoadResourceString(textId), LoadResourceString(kStrTitle), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

int CAreaPage::AskYesNoCancel(int textId) {
    return MessageBox(LoadResourceString(textId), LoadResourceString(kStrTitle), MB_YESNOCANCEL | MB_ICONQUESTION);
}

bool CAreaPage::AskLeave() { return AskApplyOnLeave(); }

void CAreaPage::Redraw() {
    if (m_pSectionWnd) m_pSectionWnd->Redraw();
}

void CAreaPage::SetUpdateLevel(int level) {
    if (m_pSectionWnd) m_pSectionWnd->SetUpdateLevel(level);
}

void CAreaPage::EnableControl(int id, bool on) {
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on);
}

void CAreaPage::ShowControl(int id, bool on) {
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(on ? SW_SHOW : SW_HIDE);
}

// A missing control and an empty selection both give -1, so no line may carry -1 as its item data.
int CAreaPage::SelectedData(int id) const {
    auto* box = GetControl<CComboBox>(id);
    if (!box) return -1;
    const int sel = box->GetCurSel();
    return sel < 0 ? -1 : static_cast<int>(box->GetItemData(sel));
}

// Clearing the selection first leaves no line chosen when `data` is not found. The loop runs on
// after a match, so among duplicates the last line wins.
void CAreaPage::SelectData(int id, int data) {
    auto* box = GetControl<CComboBox>(id);
    if (!box) return;
    box->SetCurSel(-1);
    for (int i = 0; i < box->GetCount(); ++i)
        if (box->GetItemData(i) == data) box->SetCurSel(i);
}

// Gives 0 without a key section or structure.
int CAreaPage::DesignCode() const {
    CStructure* model = m_pKeySection ? m_pKeySection->GetStructure() : nullptr;
    return model ? model->GetConcrCode() : 0;
}

// The lines are kept before they run, so m_lastLines also holds lines that were refused.
bool CAreaPage::RunLines(const std::string& lines) {
    m_lastLines = lines;
    return RunSectionLines(this, m_pKeySection ? m_pKeySection->GetStructure() : nullptr, m_pKeySection, lines);
}

// A type outside 0 to 5 gets an empty name; type 5 reads string 35116 + 5 = 35121.
std::string CAreaPage::SubAreaLine(const CSubArea& a) {
    const int type = a.GetType();
    const std::string name = type >= 0 && type < kTypeCount ? LoadResourceString(kStrFirstType + type) : std::string();
    return Format("%5d      %s      %s", a.GetNo(), name.c_str(), a.GetLabel().c_str());
}

// Each line carries the area's number, not its list position, so SelectedData returns a number and
// SelectData expects one. Using the index AddString returns keeps text and number together in
// sorted boxes too.
void CAreaPage::FillSubAreaCombo(int id) {
    auto* box = GetControl<CComboBox>(id);
    if (!box || !m_pKeySection) return;
    box->ResetContent();
    for (const auto& a : *m_pKeySection->GetSubAreaList()) box->SetItemData(box->AddString(SubAreaLine(*a)), a->GetNo());
}

}  // namespace vx
