// The connect-reinforcement dialog's protocol:
// 1. OnInitDialog: FillConnectedList, FillAvailableList, the caption by kind (62790, 62791).
// 2. FillConnectedList: one row per record, in list order, "%5d\t%s" with the item's name, or
//    "%5d\t?" when the section has no item of that number; the item data is the number.
// 3. OnAdd: the selected available item, unless a row already has its number (41127, nothing
//    changes), becomes a new record {number, 0} at the end of the list; modified 1.
// 4. OnCut: the record of the selected row (row i is record i) is removed and freed; modified 1.
// 5. "Paste" only sets modified (the template disables it). OK and Cancel undo nothing.
#include "design_app/section_dialogs/ConnectReinfDlg.h"

#include "design/ReinfGroup.h"
#include "design/ShearReinf.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "section_design/WorkSection.h"

namespace vx::design {

namespace {

using C = CConnectReinfDlg;
// The methods find the two list boxes by kIdConnected and kIdAvailable, and OnCommand tells the
// buttons apart by their ids, so these entries must keep the ids of the class.
constexpr DlgControl kControls[] = {
    {C::kIdConnectedGroup, CtlKind::GroupBox, "", 62792, {7, 7, 117, 98}, 0},
    {1728, CtlKind::Static, "", 35056, {20, 19, 20, 8}, 0},
    {1729, CtlKind::Static, "", 35074, {49, 19, 30, 8}, 0},
    {C::kIdConnected, CtlKind::ListBox, "", 0, {15, 29, 70, 70}, CS_TABSTOP},
    {C::kIdAdd, CtlKind::PushButton, "", 62198, {90, 30, 29, 14}, CS_TABSTOP},
    {C::kIdCut, CtlKind::PushButton, "", 35026, {92, 66, 25, 14}, CS_TABSTOP},
    {C::kIdPaste, CtlKind::PushButton, "", 35027, {92, 82, 25, 14}, CS_TABSTOP | CS_DISABLED},
    {C::kIdAvailableGroup, CtlKind::GroupBox, "", 62793, {134, 7, 86, 98}, 0},
    {1730, CtlKind::Static, "", 35056, {147, 19, 20, 8}, 0},
    {1731, CtlKind::Static, "", 35074, {177, 19, 30, 8}, 0},
    {C::kIdAvailable, CtlKind::ListBox, "", 0, {142, 29, 70, 70}, CS_TABSTOP},
    {IDOK, CtlKind::PushButton, "", 35013, {7, 112, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "", 35014, {62, 112, 50, 14}, CS_TABSTOP},
    {C::kIdHelp, CtlKind::PushButton, "", 35015, {120, 112, 50, 14}, CS_TABSTOP},
};
// This title stays only when the kind is neither groups nor shear reinforcement; otherwise
// OnInitDialog replaces it.
constexpr DlgTemplate kTemplate = {C::kTemplateId, 227, 133, "Connect ordinary reinforcement groups", 0,
                                   DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kControls};
constexpr int kGroupsCaption = 62790, kShearCaption = 62791, kAlreadyConnected = 41127, kTitle = 128;

}  // namespace

const DlgTemplate& CConnectReinfDlg::Template() { return kTemplate; }

CConnectReinfDlg::CConnectReinfDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

// The kind, the work section and the connections must be set before this runs, because both lists
// and the caption are made from them here. With another kind the lists get no rows.
bool CConnectReinfDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    FillConnectedList();
    FillAvailableList();
    if (m_Kind == kReinfGroups) SetWindowText(LoadResourceString(kGroupsCaption));
    if (m_Kind == kShearReinf) SetWindowText(LoadResourceString(kShearCaption));
    return true;
}

// Looks the number up among the section's items of the dialog's kind. The name is written only
// when the item is found, and name may be null when the caller just asks whether the item exists,
// as OnAdd does. Without a work section, or with another kind, nothing is found.
bool CConnectReinfDlg::FindItem(int no, std::string* name) const {
    if (!m_pWorkSection) return false;
    if (m_Kind == kReinfGroups) {
        const CReinfGroup* g = m_pWorkSection->GetReinfGroupPtr(no);
        if (g && name) *name = g->GetName();
        return g != nullptr;
    }
    if (m_Kind == kShearReinf) {
        const CShearReinf* s = m_pWorkSection->GetShearReinfPtr(no);
        if (s && name) *name = s->GetName();
        return s != nullptr;
    }
    return false;
}

// Lists all items of the kind, connected or not; OnAdd turns down those already connected, so this
// list need not be refilled after OnAdd or OnCut.
void CConnectReinfDlg::FillAvailableList() {
    auto* list = GetControl<CListBox>(kIdAvailable);
    if (!list || !m_pWorkSection) return;
    const int selected = list->GetCurSel();
    list->ResetContent();
    auto add = [list](int no, const std::string& name) {
        // The number is attached to the index AddString returns, so it belongs to the row just
        // added; OnAdd reads it from there and never parses the row's text.
        list->SetItemData(list->AddString(Format("%5d\t%s", no, name.c_str())), no);
    };
    if (m_Kind == kReinfGroups)
        for (const auto& g : *m_pWorkSection->GetReinfGroupList()) add(g->GetNo(), g->GetName());
    if (m_Kind == kShearReinf)
        for (const auto& s : *m_pWorkSection->GetShearReinfList()) add(s->GetNo(), s->GetName());
    // ResetContent drops the selection, so the old one is put back by position, not by number,
    // provided that row still exists; -1 means that none was selected.
    if (selected >= 0 && selected < list->GetCount()) list->SetCurSel(selected);
}

void CConnectReinfDlg::FillConnectedList() {
    auto* list = GetControl<CListBox>(kIdConnected);
    if (!list) return;
    const int selected = list->GetCurSel();
    list->ResetContent();
    // The list is emptied before this test, so missing data leaves an empty list and not old rows.
    if (!m_pWorkSection || !m_pConnections || (m_Kind != kReinfGroups && m_Kind != kShearReinf)) return;
    for (const auto& record : *m_pConnections) {
        std::string name;
        // A null record still gets a row, with number 0. Skipping it would move the later rows up
        // against the records, and OnCut, which uses the row as the record's index, would remove
        // the wrong one.
        const int no = record ? record->no : 0;
        const bool found = FindItem(no, &name);
        list->SetItemData(list->AddString(Format("%5d\t%s", no, found ? name.c_str() : "?")), no);
    }
    if (selected >= 0 && selected < list->GetCount()) list->SetCurSel(selected);
}

// Works on the caller's record list directly and then rebuilds the connected list from it. Without
// a selection or without a record list it does nothing.
void CConnectReinfDlg::OnAdd() {
    auto* available = GetControl<CListBox>(kIdAvailable);
    auto* connected = GetControl<CListBox>(kIdConnected);
    const int row = available ? available->GetCurSel() : -1;
    if (row < 0 || !connected || !m_pConnections) return;
    const int no = static_cast<int>(available->GetItemData(row));
    // Duplicates are looked for in the rows' item data, not in the records; this holds because
    // FillConnectedList and OnCut keep the two in step.
    for (int i = 0; i < connected->GetCount(); ++i) {
        if (connected->GetItemData(i) == no) {
            vx::MessageBox(LoadResourceString(kAlreadyConnected), LoadResourceString(kTitle),
                           MB_OK | MB_ICONWARNING);
            return;
        }
    }
    // The number comes from a row filled earlier, so the section is asked again before a record is
    // made for it.
    if (!FindItem(no, nullptr)) return;
    auto record = std::make_unique<ReinfConnection>();
    record->no = no;
    // The record list takes over ownership; as the record goes to the end, the rows before it keep
    // their indexes and FillConnectedList can restore the selection.
    m_pConnections->push_back(std::move(record));
    FillConnectedList();
    m_Modified = 1;
}

void CConnectReinfDlg::OnCut() {
    auto* connected = GetControl<CListBox>(kIdConnected);
    const int row = connected ? connected->GetCurSel() : -1;
    // The upper bound protects the erase below, which needs an index within the records.
    if (row < 0 || !m_pConnections || row >= static_cast<int>(m_pConnections->size())) return;
    // Record and row are removed at the same index: with three rows, cutting row 1 makes the
    // former row 2 the new row 1 in both, so the next cut still finds its record. Erasing also
    // frees the record, which the list owns.
    m_pConnections->erase(m_pConnections->begin() + row);
    connected->DeleteString(row);
    m_Modified = 1;
}

bool CConnectReinfDlg::OnCommand(int id, unsigned code) {
    // Only clicks are handled here; other notifications, such as those of the list boxes, and the
    // OK and Cancel buttons go to CDialog. Returning true marks the command as handled, so Help
    // ends here without any effect.
    if (code == BN_CLICKED) {
        switch (id) {
        case kIdAdd: OnAdd(); return true;
        case kIdCut: OnCut(); return true;
        case kIdPaste: m_Modified = 1; return true;
        case kIdHelp: return true;  // no help text
        default: break;
        }
    }
    return CDialog::OnCommand(id, code);
}

}  // namespace vx::design
