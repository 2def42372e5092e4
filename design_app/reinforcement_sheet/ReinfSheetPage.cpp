// What every page of the reinforcement sheet shares: the sheet's links, OK and Cancel, help, the
// leave question, command routing and the combo boxes of items and types.
#include "design_app/reinforcement_sheet/ReinfSheetPage.h"

#include "design/ReinfType.h"
#include "design_app/reinforcement_sheet/ReinfSheetBase.h"
#include "design_app/reinforcement_sheet/SectSheetEdit.h"
#include "design_app/section_window/SectionDesignDlg.h"
#include "platform/MessageBox.h"
#include "platform/ui/Menu.h"

namespace vx {

namespace {

constexpr int kStrTitle = 128;  // the pages' questions' title

}  // namespace

CReinfSheetPage::CReinfSheetPage(const DlgTemplate& tpl, unsigned helpContext)
    : CPropertyPage(tpl), m_nHelpContext(helpContext) {}
CReinfSheetPage::~CReinfSheetPage() = default;

// The links are copied, not looked up again, so the opener must set the sheet's model, section and
// window before a page initialises.
void CReinfSheetPage::TakeSheet() {
    m_pSheet = dynamic_cast<CReinfSheetBase*>(GetSheet());
    if (m_pSheet) {
        m_pSectionWnd = m_pSheet->m_pSectionWnd;
        m_pStructure = m_pSheet->m_pStructure;
        m_pKeySection = m_pSheet->m_pKeySection;
    }
    if (m_pSectionWnd) m_pDoc = m_pSectionWnd->m_pDoc;
}

bool CReinfSheetPage::OnApply() {
    // Several pages may make this call; the sheet settles only once, so repeats change nothing.
    if (m_pSheet) m_pSheet->AcceptChanges();
    return true;
}

void CReinfSheetPage::OnReset() {
    if (m_pSheet) m_pSheet->RevertChanges();
    // Runs after the lists are put back, when the selected pointer may dangle, so it is dropped
    // without clearing the item's mark.
    ForgetSelection();
}

void CReinfSheetPage::OnKeyDown(unsigned vk, unsigned modifiers) {
    // F1 with a modifier, such as Shift+F1, goes on to the base class.
    if (vk == VK_F1 && modifiers == 0) {
        ShowHelp(m_nHelpContext);
        return;
    }
    CPropertyPage::OnKeyDown(vk, modifiers);
}

bool CReinfSheetPage::RouteCommand(std::span<const Command> table, int id, unsigned code) {
    for (const Command& c : table)
        if (c.id == id) {
            // A listed control's other notifications count as handled but run nothing. The first
            // entry with the id decides, so a second entry for the same id is never reached.
            if (code == c.code) c.run();
            return true;
        }
    return false;
}

bool CReinfSheetPage::SettleOnLeave(bool modified, const std::function<bool()>& apply,
                                    const std::function<void()>& reload) {
    if (!modified) return true;
    if (AskApplyOnLeave()) return apply();
    reload();
    return true;
}

bool CReinfSheetPage::Ask(int textId) {
    return MessageBox(LoadResourceString(textId), LoadResourceString(kStrTitle), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void CReinfSheetPage::Redraw() {
    if (m_pSectionWnd) m_pSectionWnd->Redraw();
}

void CReinfSheetPage::SetUpdateLevel() {
    if (m_pSectionWnd) m_pSectionWnd->SetUpdateLevel(1);
}

// None is -1 rather than 0 because 0 is the item data of the no-type entry.
int CReinfSheetPage::ChosenData(int id) const {
    auto* box = GetControl<CComboBox>(id);
    if (!box) return -1;
    const int sel = box->GetCurSel();
    return sel < 0 ? -1 : static_cast<int>(box->GetItemData(sel));
}

std::optional<std::string> CReinfSheetPage::LongitudinalTypeText(const CReinfType& type) {
    // A type of 4, for example, yields no text, and FillTypeCombo then leaves its line out.
    if (type.GetType() < 1 || type.GetType() > 3) return std::nullopt;
    return type.GetDescription();
}

void CReinfSheetPage::EnableControl(int id, bool on) {
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on);
}

}  // namespace vx
