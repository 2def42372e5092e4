// The design-result plot dialogs.
//
//   1. OnInitDialog: concrete: the two plot types, the first chosen, the four item boxes at
//      "<Select>" and their selection boxes filled; steel: the three scales and the three item
//      boxes read from the drawing settings, the hidden mode box at its one entry, the four plot
//      types with "LOADCASES" chosen.
//   2. OnPlotTypeChanged: the list's title and rows for the kind (UpdateLists).
//   3. An item or selection box (concrete), an item box or a scale (steel): the items stored in
//      the design-result type table (StoreItems) and the model window redrawn.
//   4. OnLoad: the items stored; with too many rows chosen the frame's error and nothing more; in
//      frame display mode the design-result and eigen-mode plot lists and the frame's loaded design
//      results emptied, each chosen row's result sets loaded and keyed into the plot list, the
//      ordered plot type set; in either mode the extremes found and the window redrawn.
//      "Clear!" (OnClear) sets the ordered plot type to 0 and deselects everything first.
//   5. Close or Escape: the items stored, the close message posted (CResultPlotDlg::Close).
#include "frame_app/plots/PlotFrameDesResDlg.h"

#include "analysis/Frame.h"
#include "design/ReinfGroup.h"
#include "frame_app/model_window/FrameInput.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/FrameDrawAtt.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/SortCombLine.h"
#include "model/Structure.h"
#include "model/TrafLoad.h"
#include "platform/Format.h"
#include "platform/Progress.h"
#include "platform/StringTable.h"
#include "platform/ui/Controls.h"

namespace vx {

namespace {

using B = CDesResPlotDlg;

// The common part, the same place in both templates.
#define VX_DESRES_COMMON                                                                                               \
    {B::kIdTypeGroup, CtlKind::GroupBox, "Plot type", 0, {5, 4, 150, 30}, 0},                                          \
        {B::kIdType, CtlKind::ComboBox, "", 0, {11, 15, 138, 14}, CS_TABSTOP},                                         \
        {B::kIdListGroup, CtlKind::GroupBox, "", 0, {5, 38, 150, 122}, 0},                                             \
        {B::kIdList, CtlKind::ListBox, "", 0, {11, 49, 138, 106}, CS_EXTENDEDSEL | CS_BORDER | CS_TABSTOP},            \
        {B::kIdLoad, CtlKind::PushButton, "Load ", 0, {162, 8, 62, 14}, CS_TABSTOP}, {                                 \
        B::kIdClear, CtlKind::PushButton, "Clear!", 0, {162, 26, 62, 14}, CS_TABSTOP                                   \
    }

// ---- Concrete
using C = CPlotFrameConDesResDlg;
constexpr DlgRect RowLabel(int k) { return {11, 188 + 14 * k, 9, 8}; }
constexpr DlgRect RowItem(int k) { return {22, 186 + 14 * k, 58, 14}; }
constexpr DlgRect RowSelection(int k) { return {84, 186 + 14 * k, 64, 14}; }
constexpr DlgControl kConControls[] = {
    VX_DESRES_COMMON,
    {B::kIdItemGroup, CtlKind::GroupBox, "Item to plot", 0, {5, 164, 150, 80}, 0},
    {IDC_STATIC, CtlKind::Static, "Item", 0, {22, 175, 58, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "Selection", 0, {84, 175, 64, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "1:", 0, RowLabel(0), 0},
    {C::kIdItems[0], CtlKind::ComboBox, "", 0, RowItem(0), CS_TABSTOP},
    {C::kIdSelections[0], CtlKind::ComboBox, "", 0, RowSelection(0), CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "2:", 0, RowLabel(1), 0},
    {C::kIdItems[1], CtlKind::ComboBox, "", 0, RowItem(1), CS_TABSTOP},
    {C::kIdSelections[1], CtlKind::ComboBox, "", 0, RowSelection(1), CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "3:", 0, RowLabel(2), 0},
    {C::kIdItems[2], CtlKind::ComboBox, "", 0, RowItem(2), CS_TABSTOP},
    {C::kIdSelections[2], CtlKind::ComboBox, "", 0, RowSelection(2), CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "4:", 0, RowLabel(3), 0},
    {C::kIdItems[3], CtlKind::ComboBox, "", 0, RowItem(3), CS_TABSTOP},
    {C::kIdSelections[3], CtlKind::ComboBox, "", 0, RowSelection(3), CS_TABSTOP},
    {IDOK, CtlKind::PushButton, nullptr, 61606, {162, 230, 62, 14}, CS_DEFAULT | CS_TABSTOP},
};
constexpr DlgTemplate kConTemplate = {
    C::kTemplateId, 230, 250, "Plot of concrete design results", 0, DS_CAPTION | DS_SYSMENU | DS_VISIBLE, kConControls};
constexpr B::KindRow kConKinds[] = {
    {"LOADCOMBINATIONS", B::LoadCombinations, 0, "Available load combinations"},
    {"SORTED COMB. LINES", B::SortedLines, 0, "Available sorted comb. lines"},
};
// The item boxes' entries: text and item code. Codes 11 to 19 are values of the whole section,
// 21 to 29 values of reinforcement groups.
struct Item {
    const char* text;
    int code;
};
constexpr Item kItems[] = {{"<Select>", 0}, {"SigC", 11}, {"Eps1", 12}, {"Eps2", 13},
                           {"Retyp", 21},   {"ReAs", 22}, {"Wk", 23},   {"SigS", 24}};
// Type-table entries of the rows' items and of their selections.
constexpr int kFirstItemEntry = 3, kFirstSelectionEntry = 15;
// A selection: all reinforcement groups.
constexpr int kAllGroups = -1;

// ---- Steel
using S = CPlotFrameDesResDlg;
constexpr DlgControl kSteelControls[] = {
    VX_DESRES_COMMON,
    {B::kIdItemGroup, CtlKind::GroupBox, "Item to plot", 0, {5, 164, 150, 42}, 0},
    {S::kIdItems[0], CtlKind::CheckBox, "UR Steel stress", 0, {11, 176, 68, 10}, CS_TABSTOP},
    {S::kIdItems[1], CtlKind::CheckBox, "UR Buckling", 0, {82, 176, 68, 10}, CS_TABSTOP},
    {S::kIdItems[2], CtlKind::CheckBox, "UR Envelope", 0, {11, 190, 68, 10}, CS_TABSTOP},
    {S::kIdMode, CtlKind::ComboBox, "", 0, {82, 189, 68, 14}, CS_HIDDEN},
    {S::kIdScaleGroup, CtlKind::GroupBox, "Plot scale", 0, {5, 210, 150, 60}, 0},
    {IDC_STATIC, CtlKind::Static, "Value:", 0, {11, 223, 52, 8}, 0},
    {S::kIdValueEdit, CtlKind::Edit, "", 0, {66, 221, 34, 12}, CS_BORDER | CS_READONLY},
    {S::kIdValueSpin, CtlKind::UpDown, "", 0, {102, 221, 38, 12}, 0},
    {IDC_STATIC, CtlKind::Static, "Text:", 0, {11, 237, 52, 8}, 0},
    {S::kIdTextEdit, CtlKind::Edit, "", 0, {66, 235, 34, 12}, CS_BORDER | CS_READONLY},
    {S::kIdTextSpin, CtlKind::UpDown, "", 0, {102, 235, 38, 12}, 0},
    {IDC_STATIC, CtlKind::Static, "UR Red limit:", 0, {11, 251, 52, 8}, 0},
    {S::kIdURLimitEdit, CtlKind::Edit, "", 0, {66, 249, 34, 12}, CS_BORDER | CS_READONLY},
    {S::kIdURLimitSpin, CtlKind::UpDown, "", 0, {102, 249, 38, 12}, 0},
    {IDOK, CtlKind::PushButton, nullptr, 61606, {162, 256, 62, 14}, CS_DEFAULT | CS_TABSTOP},
};
#undef VX_DESRES_COMMON
constexpr DlgTemplate kSteelTemplate = {
    S::kTemplateId, 230, 276, "Plot of frame design results", 0, DS_CAPTION | DS_SYSMENU | DS_VISIBLE, kSteelControls};
constexpr B::KindRow kSteelKinds[] = {
    {"LOADCASES", B::LoadCases, 62590, nullptr},
    {"LOADCOMBINATIONS", B::LoadCombinations, 62596, nullptr},
    {"TRAFFIC LOADS", B::TrafficLoads, 62597, nullptr},
    {"SORTED COMB. LINES", B::SortedLines, 62598, nullptr},
};
// The design program's results mode of each dialog.
constexpr int kConcreteMode = 1, kSteelMode = 2;

// A traffic load's envelope results stand under its number and the eleven after it; a sorted
// line's components under line * 100000 + 41 to 52.
constexpr int kEnvelopeCount = 12, kSortLineFirstCode = 41, kSortLineFactor = 100000;
// Combinations of this external code are the design program's own and are never plotted here.
constexpr int kHiddenExternalCode = 16;

}  // namespace

// ==== The family

CDesResPlotDlg::CDesResPlotDlg(const DlgTemplate& tpl, CFrameInput* modelWindow, unsigned closeMessage, int helpContext,
                               int mode, std::span<const KindRow> kinds)
    : CResultPlotDlg(tpl, modelWindow, closeMessage, helpContext), m_mode(mode), m_kinds(kinds) {}

void CDesResPlotDlg::InitPlotTypes() {
    if (auto* types = GetControl<CComboBox>(kIdType)) {
        types->ResetContent();
        for (const KindRow& r : m_kinds) types->SetItemData(types->AddString(Format("%-20s", r.row)), r.kind);
        types->SetCurSel(0);
    }
    OnPlotTypeChanged();
}

void CDesResPlotDlg::OnPlotTypeChanged() {
    const auto* types = GetControl<CComboBox>(kIdType);
    const int row = types ? types->GetCurSel() : CListBox::kError;
    if (row != CListBox::kError) m_kind = static_cast<int>(types->GetItemData(row));
    for (const KindRow& r : m_kinds)
        if (r.kind == m_kind) SetDlgItemText(kIdListGroup, r.titleId ? LoadResourceString(r.titleId) : r.title);
    CWaitCursor wait;
    UpdateLists();
}

void CDesResPlotDlg::UpdateLists() {
    auto* list = GetControl<CListBox>(kIdList);
    CStructure* s = ModelWindow()->GetStructure();
    if (!list) return;
    list->ResetContent();
    if (!s) return;
    auto add = [list](int no, const std::string& name) {
        list->SetItemData(list->AddString(Format("%5i\t%s", no, name.c_str())), no);
    };
    // The steel dialog lists results of a solve only while they are valid.
    const bool valid = ModelWindow()->GetChangeFlags().resultsInvalid == 0;
    switch (m_kind) {
    case LoadCases:
        for (const auto& lc : *s->GetLoadcaseList())
            if (lc && !lc->GetTraffic()) add(lc->GetLoadcaseNo(), lc->GetName());
        break;
    case LoadCombinations:
        for (const auto& c : *s->GetLoadcombList())
            if (c && c->GetExternalCode() != kHiddenExternalCode) add(c->GetLoadcombNo(), c->GetName());
        break;
    case TrafficLoads:
        if (!valid) break;
        for (const auto& lc : *s->GetLoadcaseList())
            if (CTrafLoad* t = lc && lc->GetTraffic() ? s->GetTrafLoadPtr(lc->GetLoadcaseNo()) : nullptr)
                add(lc->GetLoadcaseNo(), *t->GetName());
        break;
    case SortedLines:
        if (m_mode == kSteelMode && !valid && !s->IsExternalLoadcombinations()) break;
        for (const auto& l : *s->GetSortCombLineList())
            if (l) add(l->GetSortCombLineNo(), l->GetName());
        break;
    default: break;
    }
}

void CDesResPlotDlg::OnLoad() {
    CFrameInput* wnd = ModelWindow();
    CFrame* frame = wnd->GetFrame();
    const auto* list = GetControl<CListBox>(kIdList);
    if (!frame || !list) return;
    CWaitCursor wait;
    StoreItems();
    const std::vector<int> chosen = list->GetSelItems();
    if (frame->MaxCountOfLoadcasesToLoad(1) < static_cast<int>(chosen.size())) {
        frame->DisplayMessage(MSG_ERROR, kStrTooMany, nullptr);
        return;
    }
    CFrameDrawAtt* att = frame->GetFrameDrawAtt();
    if (wnd->GetDisplayMode() == CFrameInput::kFrameMode && att) {
        att->EmptyEigenModeToPlotList();
        att->EmptyLCDesResToPlotList();
        frame->EmptyAllDesResLists();
        // The keys go into the plot list whatever the load returns: a set without results draws
        // nothing.
        auto load = [&](int code, int number) {
            frame->LoadDesignResults(code, number, m_mode);
            att->AddLCDesResToPlot(number);
        };
        for (int row : chosen) {
            const int n = static_cast<int>(list->GetItemData(row));
            switch (m_kind) {
            case LoadCases: load(1, n); break;
            case LoadCombinations: load(2, n); break;
            case TrafficLoads:
                for (int j = 0; j < kEnvelopeCount; ++j) load(1, n + j);
                break;
            case SortedLines:
                for (int k = kSortLineFirstCode; k < kSortLineFirstCode + kEnvelopeCount; ++k)
                    load(k, n * kSortLineFactor + k);
                break;
            default: break;
            }
        }
        att->SetOrderedPlotType(m_kind);
    }
    frame->SetMaxMinDesResInEachSection();
    frame->SetMaxMinDesResForAllLC();
    wnd->RedrawAnimation();
    wnd->RedrawAnimation();
}

void CDesResPlotDlg::OnClear() {
    if (CFrameDrawAtt* att = ModelWindow()->GetFrameDrawAtt()) att->SetOrderedPlotType(0);
    if (auto* list = GetControl<CListBox>(kIdList))
        for (int i = 0; i < list->GetCount(); ++i) list->SetSel(i, false);
    OnLoad();
}

bool CDesResPlotDlg::OnCommand(int id, unsigned code) {
    if (id == kIdType && code == CBN_SELCHANGE) return OnPlotTypeChanged(), true;
    if (code == BN_CLICKED && id == kIdLoad) return OnLoad(), true;
    if (code == BN_CLICKED && id == kIdClear) return OnClear(), true;
    return CResultPlotDlg::OnCommand(id, code);
}

// ==== Concrete

const DlgTemplate& CPlotFrameConDesResDlg::Template() { return kConTemplate; }

CPlotFrameConDesResDlg::CPlotFrameConDesResDlg(CFrameInput* modelWindow)
    : CDesResPlotDlg(kConTemplate, modelWindow, kClosed, kTemplateId, kConcreteMode, kConKinds) {}

bool CPlotFrameConDesResDlg::OnInitDialog() {
    CResultPlotDlg::OnInitDialog();
    InitPlotTypes();
    for (int k = 0; k < 4; ++k) {
        if (auto* items = GetControl<CComboBox>(kIdItems[k])) {
            items->ResetContent();
            for (const Item& i : kItems) items->SetItemData(items->AddString(i.text), i.code);
            items->SetCurSel(0);
        }
        FillSelection(k);
    }
    return true;
}

void CPlotFrameConDesResDlg::FillSelection(int row) {
    auto* selection = GetControl<CComboBox>(kIdSelections[row]);
    const auto* items = GetControl<CComboBox>(kIdItems[row]);
    if (!selection || !items) return;
    selection->ResetContent();
    const int at = items->GetCurSel();
    if (at == CListBox::kError) {
        selection->EnableWindow(false);
        return;
    }
    const int code = static_cast<int>(items->GetItemData(at));
    if (code < 20 || code > 29) {
        // A value of the whole section has no group to choose.
        selection->SetItemData(selection->AddString(" "), 0);
        selection->EnableWindow(false);
        return;
    }
    selection->SetItemData(selection->AddString("<Select>"), 0);
    selection->SetItemData(selection->AddString("ALL"), kAllGroups);
    selection->EnableWindow(true);
    CStructure* s = ModelWindow()->GetStructure();
    if (s)
        for (const auto& line : *s->GetRefLineList())
            if (line)
                for (const auto& section : *line->GetKeySectionList())
                    if (section)
                        for (const auto& group : *section->GetReinfGroupList()) {
                            if (!group) continue;
                            // A group number held by several key sections is offered once.
                            bool listed = false;
                            for (int i = 0; i < selection->GetCount() && !listed; ++i)
                                listed = selection->GetItemData(i) == group->GetNo();
                            if (!listed)
                                selection->SetItemData(selection->AddString(Format("%s%i", "RG", group->GetNo())),
                                                       group->GetNo());
                        }
    selection->SetCurSel(0);
}

void CPlotFrameConDesResDlg::StoreItems() {
    CFrameDrawAtt* att = ModelWindow()->GetFrameDrawAtt();
    if (!att) return;
    for (int k = 0; k < 4; ++k) {
        const auto* items = GetControl<CComboBox>(kIdItems[k]);
        const auto* selection = GetControl<CComboBox>(kIdSelections[k]);
        const int item = items ? items->GetCurSel() : CListBox::kError;
        const int chosen = selection ? selection->GetCurSel() : CListBox::kError;
        att->SetDesResType(kFirstItemEntry + k,
                           item == CListBox::kError ? 0 : static_cast<int>(items->GetItemData(item)));
        att->SetDesResType(kFirstSelectionEntry + k,
                           chosen == CListBox::kError ? kAllGroups : static_cast<int>(selection->GetItemData(chosen)));
    }
}

bool CPlotFrameConDesResDlg::OnCommand(int id, unsigned code) {
    if (code == CBN_SELCHANGE)
        for (int k = 0; k < 4; ++k)
            if (id == kIdItems[k] || id == kIdSelections[k]) {
                if (id == kIdItems[k]) FillSelection(k);
                StoreItems();
                ModelWindow()->RedrawAnimation();
                return true;
            }
    return CDesResPlotDlg::OnCommand(id, code);
}

// ==== Steel

const DlgTemplate& CPlotFrameDesResDlg::Template() { return kSteelTemplate; }

CPlotFrameDesResDlg::CPlotFrameDesResDlg(CFrameInput* modelWindow)
    : CDesResPlotDlg(kSteelTemplate, modelWindow, kClosed, kTemplateId, kSteelMode, kSteelKinds) {}

bool CPlotFrameDesResDlg::OnInitDialog() {
    CResultPlotDlg::OnInitDialog();
    const CFrameDrawAtt* att = ModelWindow()->GetFrameDrawAtt();
    // These scales may go down to 0.
    InitScale(kIdURLimitSpin, kIdURLimitEdit, att ? att->GetDesResURFac() : 0.9, 0);
    InitScale(kIdValueSpin, kIdValueEdit, att ? att->GetDesResFac() : 1.0, 0);
    InitScale(kIdTextSpin, kIdTextEdit, att ? att->GetDesResValFac() : 1.0, 0);
    int table[24] = {};
    if (att) att->GetDesResType(table);
    for (int k = 0; k < 3; ++k) CheckDlgButton(kIdItems[k], table[k] ? 1 : 0);
    if (auto* mode = GetControl<CComboBox>(kIdMode)) {
        mode->ResetContent();
        mode->AddString("STEEL DESIGN  RESULTS");
        mode->SetCurSel(0);
    }
    InitPlotTypes();
    return true;
}

void CPlotFrameDesResDlg::StoreItems() {
    if (CFrameDrawAtt* att = ModelWindow()->GetFrameDrawAtt())
        for (int k = 0; k < 3; ++k) att->SetDesResType(k, IsDlgButtonChecked(kIdItems[k]) ? 1 : 0);
}

void CPlotFrameDesResDlg::OnScale(int spinId, double factor) {
    CFrameDrawAtt* att = ModelWindow()->GetFrameDrawAtt();
    if (!att) return;
    if (spinId == kIdURLimitSpin)
        att->SetDesResURFac(factor);
    else if (spinId == kIdValueSpin)
        att->SetDesResFac(factor);
    else
        att->SetDesResValFac(factor);
    ModelWindow()->RedrawAnimation();
}

bool CPlotFrameDesResDlg::OnCommand(int id, unsigned code) {
    if (code == BN_CLICKED)
        for (int box : kIdItems)
            if (id == box) {
                StoreItems();
                ModelWindow()->RedrawAnimation();
                return true;
            }
    return CDesResPlotDlg::OnCommand(id, code);
}

}  // namespace vx
