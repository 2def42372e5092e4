/*
 * Fills a list box with the reinforcement types the section can take and turns the user's
 * selection into type numbers. The caller sets the structure, section shape and current numbers
 * before opening, because they are read once, at initialisation. The type number travels as item
 * data, so OK never parses the row text. Cancel leaves m_Numbers alone, since only OnOK writes it.
 */
#include "design_app/reinforcement_sheet/ReinfTypeListDlg.h"

#include <algorithm>

#include "design/ReinfType.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/StringTable.h"

namespace vx {

namespace {

constexpr DlgControl kControls[] = {
    {IDC_STATIC, CtlKind::Static, "Reinforcement types of the group:", 0, {7, 7, 150, 8}, 0},
    {CReinfTypeListDlg::kIdList, CtlKind::ListBox, "", 0, {7, 18, 150, 120}, CS_EXTENDEDSEL | CS_TABSTOP | CS_BORDER},
    {IDOK, CtlKind::PushButton, "OK", 35013, {164, 18, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 35014, {164, 36, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {CReinfTypeListDlg::kTemplateId,
                                   221,
                                   145,
                                   "Reinforcement types",
                                   0,
                                   DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
                                   kControls};

}  // namespace

const DlgTemplate& CReinfTypeListDlg::Template() { return kTemplate; }

bool CReinfTypeListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    auto* list = GetControl<CListBox>(kIdList);
    if (!list || !m_pStructure) return true;
    for (CReinfType* t : *m_pStructure->GetReinfTypeList()) {
        const int kind = t->GetType();
        // A number in m_Numbers whose type is skipped here gets no row, so OK drops it from the
        // result.
        if (kind < 1 || kind > 3 || (kind == 3 && m_nSectionShape == 3)) continue;
        const int at = list->AddString(LoadResourceString(35030) + Format(" %i: ", t->GetNo()) + t->GetDescription());
        list->SetItemData(at, t->GetNo());
        if (std::find(m_Numbers.begin(), m_Numbers.end(), t->GetNo()) != m_Numbers.end()) list->SetSel(at, true);
    }
    return true;
}

void CReinfTypeListDlg::OnOK() {
    if (auto* list = GetControl<CListBox>(kIdList)) {
        m_Numbers.clear();
        // With 50 rows selected, the first 47 are kept and the other three ignored.
        for (int i : list->GetSelItems())
            if (static_cast<int>(m_Numbers.size()) < kMaxTypes)
                m_Numbers.push_back(static_cast<int>(list->GetItemData(i)));
    }
    CDialog::OnOK();
}

}  // namespace vx
