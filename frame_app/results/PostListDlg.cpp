// The result listing dialog. Its protocol, in order:
//  1. OnInitDialog: the texts, "Next" and "Previous" off, every choice 0, the working list copied
//     from the document's orders, the chapter marks 0, the kinds listed and "Displacements" set up
//     (OnKindChanged), then "Loadcases" (SetLoadKind).
//  2. A result kind (OnKindChanged) sets the controls by the table of control states (kKinds);
//     a load kind (SetLoadKind) refills the load list. "Load to document" is usable exactly for
//     the pairs of result kind and load kind that have a report section (ChapterOf), so that no
//     order ever lands where no chapter lists it.
//  3. "View listing" (ViewListing) replaces the pages; "Next" and "Previous" walk them; Print,
//     "Send to file" and "List in text editor" take every page.
//  4. "Load to document" (StoreInDocument) changes only the working list and sets a chapter mark.
//  5. OnOK hands the working list to the document and the marks to the model window; OnCancel
//     drops both and posts kCancelled to the model window. The document's orders change only in
//     OnOK.
#include "frame_app/results/PostListDlg.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <fstream>

#include "analysis/Frame.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/results/VexaDesExpDlg.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "frame_app/shell/VexaFrameView.h"
#include "model/EigenMode.h"
#include "model/Element.h"
#include "model/Id.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/MemResBase.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/SortCombLine.h"
#include "model/Structure.h"
#include "model/TrafLoad.h"
#include "model/Utility.h"
#include "platform/DrawDC.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"
#include "platform/StringTable.h"
#include "platform/ui/App.h"
#include "platform/ui/DlgLibrary.h"
#include "platform/ui/Print.h"
#include "reports/FrameDocText.h"
#include "reports/FrameResOrder.h"

namespace vx {

namespace {

using D = CPostListDlg;

// What a result kind's item list holds.
enum class Items { Nodes, Elements, FixedNodes, EigenModes, BucklingModes };
// What choosing a result kind does to the load kind.
enum class LoadRule { Keep, ZeroUnlessCaseOrComb, Zero, Three };
// The sort order radios: on, off, or off with the sort order set to 0.
enum class SortRule { On, Off, OffReset };
// "Include details": off, on only with one load kind, or on.
enum class DetailRule { Off, WithTraffic, WithSortLines, On };

// Load kinds a result kind offers, as bits 1 << load kind.
constexpr int kAllFour = 0xF, kCaseComb = 0x3, kCases = 0x1, kSortLines = 0x8, kNone = 0;

// One row per result kind, in the order of the kind list (keep it: the codes are not in order).
struct KindRow {
    // Text shown in the kind list; OnKindChanged doesn't look at it and goes by the code alone.
    const char* name;
    // The value kept in m_resultKind and written to an order as its item. It is also the result
    // kind used in kChapters, so changing a code means changing that table and the literal
    // comparisons in the methods below.
    int code;
    Items items;
    bool itemsOn, loadsOn, leadingOn;
    // Bit mask of the load radios that are usable: 0x3 turns on load kinds 0 and 1, 0x8 only load
    // kind 3.
    int offered;
    // Applied when the kind is chosen, before the detail rule is evaluated, because that rule
    // depends on the resulting load kind.
    LoadRule load;
    // OffReset also clears m_sort, so that an order can't carry a sort order the user can no
    // longer see or change; Off leaves the value as it was.
    SortRule sort;
    bool componentsOn;  // on when the sort order is above 0, otherwise unchanged
    DetailRule details;
    bool exportOn;
    // The label of the item list, the text of the item radio and of the first component radio
    // (0: unchanged); the label's own text where it has no string.
    int itemLabel;
    // Used for the two mode kinds, whose labels have no string number. OnKindChanged applies it
    // after itemLabel, so it would win if a row had both.
    const char* itemLabelText;
    // firstComponent is the first of six consecutive string numbers: 62736 gives 62736 to 62741,
    // "Axial" to "Torsion".
    int leadText, firstComponent;
};
// Row position and code part ways after "Accelerations": row 7 has code 8, row 8 has code 9 and
// row 9 has code 7. For this reason the code travels as item data of the list entry and is never
// derived from the position.
constexpr KindRow kKinds[] = {
    {"Displacements", 0, Items::Nodes, true, true, true, kAllFour, LoadRule::ZeroUnlessCaseOrComb, SortRule::On, true,
     DetailRule::Off, false, 62681, nullptr, 62685, 62730},
    {"Section forces", 1, Items::Elements, true, true, true, kAllFour, LoadRule::Keep, SortRule::On, true,
     DetailRule::WithTraffic, true, 62682, nullptr, 62686, 62736},
    {"Support reactions", 2, Items::FixedNodes, true, true, true, kCaseComb, LoadRule::ZeroUnlessCaseOrComb,
     SortRule::Off, false, DetailRule::Off, false, 62680, nullptr, 62685, 0},
    {"Equilibrium check", 3, Items::Elements, false, true, false, kCaseComb, LoadRule::ZeroUnlessCaseOrComb,
     SortRule::Off, false, DetailRule::Off, false, 0, nullptr, 0, 0},
    {"Eigen modes", 4, Items::EigenModes, true, false, false, kNone, LoadRule::Zero, SortRule::Off, false,
     DetailRule::Off, false, 0, "Available eigen modes", 0, 0},
    {"Buckling modes", 5, Items::BucklingModes, true, false, false, kNone, LoadRule::Zero, SortRule::Off, false,
     DetailRule::Off, false, 0, "Available buckling modes", 0, 0},
    {"Accelerations", 6, Items::Nodes, true, true, true, kCases, LoadRule::Zero, SortRule::On, true, DetailRule::Off,
     false, 62681, nullptr, 62685, 62730},
    {"Concr. stresses (elastic.)", 8, Items::Elements, true, true, true, kSortLines, LoadRule::Three,
     SortRule::OffReset, false, DetailRule::On, false, 62682, nullptr, 62686, 0},
    {"Steel stresses", 9, Items::Elements, true, true, true, kAllFour, LoadRule::Keep, SortRule::OffReset, false,
     DetailRule::Off, false, 62682, nullptr, 62686, 0},
    {"Steel UR", 7, Items::Elements, true, true, true, kAllFour, LoadRule::Keep, SortRule::OffReset, false,
     DetailRule::WithSortLines, false, 62682, nullptr, 62686, 0},
};

// Looks a row up by its code. Null for an unknown code, which the callers take as a reason to
// change nothing.
const KindRow* FindKind(int code) {
    for (const KindRow& k : kKinds)
        if (k.code == code) return &k;
    return nullptr;
}

// The load kinds: radio, label of the load list and text of the load radio (keep in load-kind
// order).
struct LoadRow {
    int radio, label, leadText;
};
// Indexed directly by load kind, so a row's position is its meaning. Load cases, traffic loads and
// sorted lines share the column text 62687; only combinations have their own.
constexpr LoadRow kLoads[] = {
    {D::kIdLoadcases, 62683, 62687},
    {D::kIdLoadcombs, 62684, 62688},
    {D::kIdTraffic, 62597, 62687},
    {D::kIdSortLines, 62598, 62687},
};

// The report's section of each pair of load kind and result kind.
struct ChapterRow {
    // loadKind and resultKind form the key, chapter and part the answer. In the rows below the
    // load kind comes first.
    int loadKind, resultKind, chapter, part;
};
// Each pair has a chapter and part of its own, which lets StoreInDocument recognise an existing
// order by chapter and part alone. Pairs without a row, such as displacements (0) with sorted
// lines (3), can't be loaded to the document. A new pair needs an unused chapter and part.
constexpr ChapterRow kChapters[] = {
    {0, 2, 2, 3}, {0, 0, 2, 4}, {0, 1, 2, 5}, {0, 4, 2, 7}, {0, 6, 2, 8},  {0, 5, 2, 9}, {1, 3, 3, 2},
    {1, 2, 3, 3}, {1, 0, 3, 4}, {1, 1, 3, 5}, {1, 7, 4, 5}, {1, 9, 4, 6},  {2, 1, 2, 6}, {2, 7, 4, 7},
    {2, 9, 4, 8}, {3, 1, 3, 8}, {3, 8, 3, 9}, {3, 7, 4, 9}, {3, 9, 4, 10},
};

// The position is the value of m_sort: 0 no sort, 1 descending, 2 ascending.
constexpr int kSortRadios[] = {D::kIdNoSort, D::kIdDescending, D::kIdAscending};
// Sort component radio index to the order's component for section forces and reactions: the
// radios read Axial, Shear L, Shear N, Bending L, Bending N, Torsion, the order counts shear L,
// axial, shear N, bending L, torsion, bending N.
constexpr int kForceComponent[6] = {1, 0, 2, 3, 5, 4};

constexpr const char* kTypeLabel = "Result type";
// The six component radios must keep consecutive ids from kIdComp0, because the handlers compute
// the index from the id. The item and load lists allow several selected entries and are read
// through SelectedData; the kind list allows one and is read with GetCurSel.
constexpr DlgControl kControls[] = {
    {1450, CtlKind::GroupBox, nullptr, 62693, {7, 4, 439, 178}, 0},
    {IDC_STATIC, CtlKind::Static, kTypeLabel, 0, {14, 16, 110, 8}, 0},
    {D::kIdKinds, CtlKind::ListBox, "", 0, {14, 26, 110, 84}, CS_TABSTOP},
    {D::kIdLoadcases, CtlKind::RadioButton, nullptr, 62701, {14, 118, 110, 10}, CS_GROUP | CS_TABSTOP},
    {D::kIdLoadcombs, CtlKind::RadioButton, nullptr, 62702, {14, 131, 110, 10}, 0},
    {D::kIdTraffic, CtlKind::RadioButton, nullptr, 62718, {14, 144, 110, 10}, 0},
    {D::kIdSortLines, CtlKind::RadioButton, nullptr, 62719, {14, 157, 110, 10}, 0},
    {IDC_STATIC, CtlKind::GroupBox, "Selection", 0, {130, 8, 215, 170}, CS_GROUP},
    {D::kIdItemLabel, CtlKind::Static, "", 0, {136, 18, 85, 8}, 0},
    {D::kIdAllItems, CtlKind::CheckBox, nullptr, 62746, {136, 28, 40, 10}, CS_TABSTOP},
    {D::kIdItems, CtlKind::ListBox, "", 0, {136, 40, 85, 134}, CS_EXTENDEDSEL | CS_TABSTOP},
    {D::kIdLoadLabel, CtlKind::Static, "", 0, {226, 18, 114, 8}, 0},
    {D::kIdAllLoads, CtlKind::CheckBox, nullptr, 62746, {226, 28, 40, 10}, CS_TABSTOP},
    {D::kIdLoads, CtlKind::ListBox, "", 0, {226, 40, 114, 134}, CS_EXTENDEDSEL | CS_TABSTOP},
    {1487, CtlKind::GroupBox, nullptr, 62709, {350, 8, 92, 170}, 0},
    {1452, CtlKind::GroupBox, nullptr, 62742, {354, 18, 84, 38}, 0},
    {D::kIdLeadItem, CtlKind::RadioButton, "", 0, {360, 29, 74, 10}, CS_GROUP | CS_TABSTOP},
    {D::kIdLeadLoad, CtlKind::RadioButton, "", 0, {360, 42, 74, 10}, 0},
    {1488, CtlKind::GroupBox, nullptr, 62710, {354, 58, 84, 46}, CS_GROUP},
    {D::kIdNoSort, CtlKind::RadioButton, nullptr, 62743, {360, 69, 74, 10}, CS_GROUP | CS_TABSTOP},
    {D::kIdDescending, CtlKind::RadioButton, nullptr, 62744, {360, 80, 74, 10}, 0},
    {D::kIdAscending, CtlKind::RadioButton, nullptr, 62745, {360, 91, 74, 10}, 0},
    {1484, CtlKind::GroupBox, nullptr, 62711, {354, 106, 84, 70}, CS_GROUP},
    {D::kIdComp0, CtlKind::RadioButton, "", 0, {360, 116, 74, 9}, CS_GROUP | CS_TABSTOP},
    {D::kIdComp0 + 1, CtlKind::RadioButton, "", 0, {360, 125, 74, 9}, 0},
    {D::kIdComp0 + 2, CtlKind::RadioButton, "", 0, {360, 134, 74, 9}, 0},
    {D::kIdComp0 + 3, CtlKind::RadioButton, "", 0, {360, 143, 74, 9}, 0},
    {D::kIdComp0 + 4, CtlKind::RadioButton, "", 0, {360, 152, 74, 9}, 0},
    {D::kIdComp0 + 5, CtlKind::RadioButton, "", 0, {360, 161, 74, 9}, 0},
    {1491, CtlKind::GroupBox, "Additional options:", 0, {7, 184, 120, 26}, CS_GROUP},
    {D::kIdDetails, CtlKind::CheckBox, "Include details", 0, {14, 196, 100, 10}, CS_TABSTOP},
    {D::kIdToDocument, CtlKind::PushButton, nullptr, 62704, {134, 190, 74, 14}, CS_TABSTOP},
    {D::kIdView, CtlKind::PushButton, nullptr, 62705, {214, 190, 64, 14}, CS_DEFAULT | CS_TABSTOP},
    {D::kIdNext, CtlKind::PushButton, nullptr, 62715, {284, 190, 50, 14}, CS_TABSTOP},
    {D::kIdPrevious, CtlKind::PushButton, nullptr, 62714, {340, 190, 50, 14}, CS_TABSTOP},
    {D::kIdPage,
     CtlKind::Edit,
     "",
     0,
     {7, 214, 439, 126},
     CS_MULTILINE | CS_READONLY | CS_BORDER | CS_MONOSPACE | CS_TABSTOP},
    {D::kIdPrint, CtlKind::PushButton, nullptr, 62706, {7, 346, 46, 14}, CS_TABSTOP},
    {D::kIdToFile, CtlKind::PushButton, nullptr, 62707, {57, 346, 56, 14}, CS_TABSTOP},
    {D::kIdEditor, CtlKind::PushButton, "List in text editor", 0, {117, 346, 78, 14}, CS_TABSTOP},
    {D::kIdExport, CtlKind::PushButton, nullptr, 62717, {199, 346, 78, 14}, CS_TABSTOP},
    {IDOK, CtlKind::PushButton, nullptr, 61600, {290, 346, 48, 14}, CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, 61601, {344, 346, 48, 14}, CS_TABSTOP},
    {D::kIdHelp, CtlKind::PushButton, nullptr, 61602, {398, 346, 48, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {D::kTemplateId, 453, 366, nullptr, 62694, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
                                   kControls};

// Both dialogs' strings (keep in number order).
constexpr ResourceString kStrings[] = {
    {41993, "Results are not available. Are you sure you have performed solve and load combination?"},
    {43001, "The current selection of results and listing layout will be added to the appropriate section of "
            "the document!"},
    {43002, "The current selection of results and listing layout will replace the existing selection in the "
            "document!\r\n\r\nDo you wish to continue?"},
    {62597, "Available traffic loads"},
    {62598, "Available sorted lines"},
    {62599, "Unable to display complete listing in editor!\n\n Use 'Next' and 'Previous' buttons to load remaining "
            "listing!\n\nComplete listing will however be processed when sent to document, file or printer!"},
    {62680, "Available fixed nodes"},
    {62681, "Available nodes"},
    {62682, "Available elements"},
    {62683, "Available loadcases"},
    {62684, "Available loadcombinations"},
    {62685, "Node no."},
    {62686, "Element no."},
    {62687, "Loadcase no."},
    {62688, "Loadcomb. no."},
    {62693, "Specify listing"},
    {62694, "Listing of results"},
    {62701, "Loadcases"},
    {62702, "Loadcombinations"},
    {62704, "Load to document"},
    {62705, "View listing"},
    {62706, "Print"},
    {62707, "Send to file"},
    {62709, "Listing layout"},
    {62710, "Sort order"},
    {62711, "Sort component"},
    {62714, "Previous"},
    {62715, "Next"},
    {62716, "Unable to load listing!"},
    {62717, "Customized Export"},
    {62718, "Traffic loads"},
    {62719, "Sorted combination lines"},
    {62730, "Ux"},
    {62731, "Uy"},
    {62732, "Uz"},
    {62733, "Rx"},
    {62734, "Ry"},
    {62735, "Rz"},
    {62736, "Axial"},
    {62737, "Shear L"},
    {62738, "Shear N"},
    {62739, "Bending L"},
    {62740, "Bending N"},
    {62741, "Torsion"},
    {62742, "Leading column"},
    {62743, "No sort"},
    {62744, "Descending"},
    {62745, "Ascending"},
    {62746, "All"},
};

// The selected entries' item data, in list order.
std::vector<std::int64_t> SelectedData(const CListBox* list) {
    // The data stays 64 bits wide because an entry carries either a number or, for the mode lists,
    // a pointer; narrowing is left to callers that know they have numbers.
    std::vector<std::int64_t> data;
    if (!list) return data;
    for (int i : list->GetSelItems()) data.push_back(list->GetItemData(i));
    return data;
}

}  // namespace

const DlgTemplate& CPostListDlg::Template() { return kTemplate; }

std::span<const DlgTemplate* const> PostListDialogTemplates() {
    // Static because the returned span refers to this array after the call.
    static const DlgTemplate* const templates[] = {&CPostListDlg::Template(), &CVexaDesExpDlg::Template()};
    return templates;
}

std::span<const ResourceString> PostListDialogStrings() { return kStrings; }

CPostListDlg::CPostListDlg(CFrameInput* modelWindow) : CDialog(kTemplate, modelWindow), m_modelWindow(modelWindow) {}

CPostListDlg::~CPostListDlg() = default;

CStructure* CPostListDlg::Structure() const { return m_modelWindow ? m_modelWindow->GetStructure() : nullptr; }

// On false, chapter and part are left untouched, so the callers set them to 0 beforehand.
bool CPostListDlg::ChapterOf(int loadKind, int resultKind, int& chapter, int& part) {
    for (const ChapterRow& r : kChapters)
        if (r.loadKind == loadKind && r.resultKind == resultKind) {
            chapter = r.chapter, part = r.part;
            return true;
        }
    return false;
}

// ==== Initialisation and the control states

bool CPostListDlg::OnInitDialog() {
    // The steps below depend on their order: the members are reset, then shown, then the kind list
    // is filled and selected, and only then do OnKindChanged and SetLoadKind read the controls
    // back.
    CDialog::OnInitDialog();
    if (auto* page = GetControl<CEdit>(kIdPage)) page->LimitText(kEditLimit);
    SetControlTexts();
    // There are no pages to walk until ViewListing has made some; it decides about "Next" and
    // StepPage about both.
    for (int id : {kIdNext, kIdPrevious})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(false);
    m_resultKind = m_loadKind = m_leading = m_sort = m_sortComp = 0;
    // The orders are copied one by one instead of shared, so replacing one in StoreInDocument
    // leaves the document's own order alone until OnOK.
    m_working.clear();
    CVexaFrameDoc* doc = m_modelWindow ? m_modelWindow->GetDocument() : nullptr;
    if (auto* orders = doc ? doc->GetResOrderList() : nullptr)
        for (const auto& o : *orders)
            if (o) m_working.push_back(std::make_unique<CFrameResOrder>(*o));
    m_markChapter2 = m_markChapter3 = 0;
    // Must run before OnKindChanged, which starts by reading the check boxes back into the
    // members.
    ShowValues();
    FillKindList();
    if (auto* kinds = GetControl<CListBox>(kIdKinds)) kinds->SetCurSel(0);
    OnKindChanged();
    // Needed even though the load kind is already 0: for displacements OnKindChanged refills the
    // load list only when the load kind moved, so without this call the list would open empty.
    SetLoadKind(0);
    return true;
}

void CPostListDlg::SetControlTexts() {
    // The template's string numbers are looked up when the controls are made; the radios whose
    // texts depend on the choices start with those of displacements and load cases.
    SetWindowText(LoadResourceString(62694));
    SetDlgItemText(kIdItemLabel, LoadResourceString(62681));
    SetDlgItemText(kIdLeadItem, LoadResourceString(62685));
    // Relies on 62730 to 62735 ("Ux" to "Rz") being consecutive and in the order of the component
    // radios.
    for (int i = 0; i < 6; ++i) SetDlgItemText(kIdComp0 + i, LoadResourceString(62730 + i));
    SetLoadTexts();
}

// Writes the members to the radios and check boxes. The way back is split: ReadControls covers the
// three check boxes, while radio clicks reach the members through OnCommand and SetLoadKind.
void CPostListDlg::ShowValues() {
    // Sets each radio of a group explicitly, so exactly one is checked for a valid value and none
    // for a value outside the group.
    auto radio = [this](const int* ids, int count, int value) {
        for (int i = 0; i < count; ++i) CheckDlgButton(ids[i], i == value ? BST_CHECKED : BST_UNCHECKED);
    };
    const int loadRadios[] = {kIdLoadcases, kIdLoadcombs, kIdTraffic, kIdSortLines};
    const int leadRadios[] = {kIdLeadItem, kIdLeadLoad};
    const int compRadios[] = {kIdComp0, kIdComp0 + 1, kIdComp0 + 2, kIdComp0 + 3, kIdComp0 + 4, kIdComp0 + 5};
    radio(loadRadios, 4, m_loadKind);
    radio(leadRadios, 2, m_leading);
    radio(kSortRadios, 3, m_sort);
    radio(compRadios, 6, m_sortComp);
    CheckDlgButton(kIdAllItems, m_allItems);
    CheckDlgButton(kIdAllLoads, m_allLoads);
    CheckDlgButton(kIdDetails, m_details);
}

void CPostListDlg::FillKindList() {
    auto* kinds = GetControl<CListBox>(kIdKinds);
    if (!kinds) return;
    kinds->ResetContent();
    for (const KindRow& k : kKinds) {
        const int at = kinds->AddString(Format("%-40s", k.name));
        // The code goes in as item data because it differs from the list position for the last
        // three rows: "Steel UR" stands at position 9 but has code 7.
        kinds->SetItemData(at, k.code);
    }
}

// Brings every control that depends on the result kind in line with its kKinds row. The steps
// build on each other: load kind first, then details, texts and lists, then ShowValues, and
// finally the document button, which needs both kinds settled.
void CPostListDlg::OnKindChanged() {
    auto* kinds = GetControl<CListBox>(kIdKinds);
    const int sel = kinds ? kinds->GetCurSel() : -1;
    // With nothing selected the previous result kind is kept and its state is simply applied
    // again.
    if (sel >= 0) m_resultKind = static_cast<int>(kinds->GetItemData(sel));
    const KindRow* k = FindKind(m_resultKind);
    if (!k) return;
    // Takes over the check boxes first, because ShowValues at the end writes the members back over
    // them.
    ReadControls();
    auto enable = [this](int id, bool on) {
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on);
    };
    enable(kIdItems, k->itemsOn);
    enable(kIdAllItems, k->itemsOn);
    enable(kIdLoads, k->loadsOn);
    enable(kIdAllLoads, k->loadsOn);
    enable(kIdLeadItem, k->leadingOn);
    enable(kIdLeadLoad, k->leadingOn);
    // Shifts the mask by the load kind and tests the lowest bit: with 0x3, kinds 0 and 1 give 1
    // and kinds 2 and 3 give 0.
    for (int kind = 0; kind < 4; ++kind) enable(kLoads[kind].radio, (k->offered >> kind) & 1);

    // Kept so that the code further down can tell whether the load rule moved the load kind.
    const int before = m_loadKind;
    switch (k->load) {
    case LoadRule::Keep: break;
    case LoadRule::ZeroUnlessCaseOrComb:
        // Displacements offer all four load kinds, yet arriving with traffic loads or sorted lines
        // still falls back to load cases; the user can pick the others again afterwards.
        if (m_loadKind == 2 || m_loadKind == 3) m_loadKind = 0;
        break;
    case LoadRule::Zero: m_loadKind = 0; break;
    case LoadRule::Three: m_loadKind = 3; break;
    }
    const bool sortOn = k->sort == SortRule::On;
    // Done before the component radios are handled, as they are judged by m_sort.
    if (k->sort == SortRule::OffReset) m_sort = 0;
    for (int id : kSortRadios) enable(id, sortOn);
    if (!k->componentsOn)
        for (int i = 0; i < 6; ++i) enable(kIdComp0 + i, false);
    else if (m_sort > 0)
        for (int i = 0; i < 6; ++i) enable(kIdComp0 + i, true);
    // Evaluated with the load kind as the rule above left it. Section forces, for example, allow
    // details here only with traffic loads (2), and "Steel UR" only with sorted lines (3).
    const bool details = k->details == DetailRule::On || (k->details == DetailRule::WithTraffic && m_loadKind == 2) ||
                         (k->details == DetailRule::WithSortLines && m_loadKind == 3);
    enable(kIdDetails, details);
    enable(kIdExport, k->exportOn);

    // A zero or null entry means the text stays as the previous kind left it, so equilibrium check
    // changes none of these labels.
    if (k->itemLabel) SetDlgItemText(kIdItemLabel, LoadResourceString(k->itemLabel));
    if (k->itemLabelText) SetDlgItemText(kIdItemLabel, k->itemLabelText);
    if (k->leadText) SetDlgItemText(kIdLeadItem, LoadResourceString(k->leadText));
    if (k->firstComponent)
        for (int i = 0; i < 6; ++i) SetDlgItemText(kIdComp0 + i, LoadResourceString(k->firstComponent + i));

    // Accelerations and concrete stresses refill the load list every time. Displacements,
    // reactions and equilibrium check do so only when the load kind moved, for instance from 3 to
    // 0; going from section forces to displacements with load cases keeps the loads the user
    // selected.
    const bool refill = m_resultKind == 6 || m_resultKind == 8 ||
                        ((m_resultKind == 0 || m_resultKind == 2 || m_resultKind == 3) && m_loadKind != before);
    if (refill) {
        SetLoadTexts();
        FillLoadList();
    }
    // The item list is about to be rebuilt with nothing selected, so a ticked "All" would no
    // longer match it. FillOrder trusts this flag over the selection.
    m_allItems = 0;
    FillItemList();
    ShowValues();
    UpdateToDocument();
}

// Reached from the load radios and from OnInitDialog. Values outside 0 to 3 are ignored, which
// protects the direct indexing of kLoads.
void CPostListDlg::SetLoadKind(int loadKind) {
    if (loadKind < 0 || loadKind > 3) return;
    ReadControls();
    m_loadKind = loadKind;
    SetLoadTexts();
    // Cleared together with the refill, because the new entries start out unselected.
    m_allLoads = 0;
    FillLoadList();
    auto enable = [this](int id, bool on) {
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on);
    };
    const bool sortKinds = m_resultKind == 0 || m_resultKind == 1;
    switch (loadKind) {
    case 0:
    case 1:
        enable(kIdDetails, false);
        if (sortKinds)
            for (int id : kSortRadios) enable(id, true);
        break;
    case 2:
        enable(kIdDetails, true);
        for (int id : kSortRadios) enable(id, false);
        break;
    case 3:
        enable(kIdDetails, m_resultKind == 7 || m_resultKind == 9);
        for (int id : kSortRadios) enable(id, false);
        break;
    }
    ShowValues();
    UpdateToDocument();
}

void CPostListDlg::SetLoadTexts() {
    // Falls back to the load case row, so an unexpected load kind can't index past the table.
    const int kind = m_loadKind >= 0 && m_loadKind < 4 ? m_loadKind : 0;
    SetDlgItemText(kIdLoadLabel, LoadResourceString(kLoads[kind].label));
    SetDlgItemText(kIdLeadLoad, LoadResourceString(kLoads[kind].leadText));
}

// Called at the end of both OnKindChanged and SetLoadKind, as a change of either half of the pair
// can gain or lose the report section. Only the yes or no is used here; StoreInDocument asks again
// for the numbers.
void CPostListDlg::UpdateToDocument() {
    int chapter = 0, part = 0;
    if (CWnd* w = GetDlgItem(kIdToDocument)) w->EnableWindow(ChapterOf(m_loadKind, m_resultKind, chapter, part));
}

void CPostListDlg::FillItemList() {
    auto* items = GetControl<CListBox>(kIdItems);
    CStructure* s = Structure();
    const KindRow* k = FindKind(m_resultKind);
    if (!items || !s || !k) return;
    items->ResetContent();
    // Each entry carries its number as item data, so that FillOrder doesn't have to parse the
    // text.
    auto add = [items](int no) { items->SetItemData(items->AddString(Format("%5d", no)), no); };
    switch (k->items) {
    case Items::Nodes:
    case Items::FixedNodes:
        if (auto* nodes = s->GetNodeList())
            for (CNode* n : *nodes) {
                if (!n) continue;
                // For Items::Nodes this starts true, so the loop over the six degrees of freedom
                // is skipped and every node is listed. For Items::FixedNodes it starts false and
                // turns true at the first degree of freedom whose fix value is 1; a node with none
                // is left out.
                bool fixed = k->items == Items::Nodes;
                for (int dof = 0; dof < 6 && !fixed; ++dof) fixed = n->GetFix(dof) == 1;
                if (fixed) add(n->GetNo());
            }
        break;
    case Items::Elements: {
        // The current frame's elements, in number order while they are listed.
        CFrame* frame = m_modelWindow ? m_modelWindow->GetFrame() : nullptr;
        if (frame) {
            // The sorting acts on the frame itself, not on a copy. When GetHidElem is set,
            // SortElements(1) follows the loop, so nothing placed between the two calls may leave
            // early.
            frame->SortElements(0);
            for (const auto& e : *frame->GetElementList())
                if (e && e->GetNo() > 0) add(e->GetNo());
            if (frame->GetHidElem()) frame->SortElements(1);
        } else if (auto* elements = s->GetElementList()) {
            for (CElement* e : *elements)
                if (e && e->GetNo() > 0) add(e->GetNo());
        }
        break;
    }
    case Items::EigenModes:
    case Items::BucklingModes: FillModes(m_resultKind); break;
    }
}

// Lists the modes of all models in one list. Any result kind other than 4 is treated as buckling,
// so callers should pass only 4 or 5.
void CPostListDlg::FillModes(int resultKind) {
    auto* items = GetControl<CListBox>(kIdItems);
    auto* models = Structure() ? Structure()->GetModelList() : nullptr;
    if (!items || !models) return;
    // The model prefix appears only for model numbers above 0. Model 2, mode 1 at 2.5 Hz reads
    // "Mod. 2   Mode:  1   2.500 Hz"; for model 0 the text starts at "Mode:".
    auto prefix = [](int modelNo) { return modelNo > 0 ? Format("%-5s%-4d", "Mod. ", modelNo) : std::string(); };
    for (CModel* m : *models) {
        if (!m) continue;
        if (resultKind == 4) {
            for (const auto& mode : *m->GetEigenModeList()) {
                std::string text = prefix(m->GetModelNo()) + Format("%-7s%-3d", "Mode: ", mode->GetEigenModeNo());
                // A mode whose calculation status is -1 stays in the list and can be selected;
                // only its frequency is replaced by the failure text.
                text += mode->GetCalcStatus() == -1 ? " Failed!" : Format("%6.3f%3s", mode->GetEigenFreq(), " Hz");
                // The entry carries the mode's address because mode numbers can repeat from model
                // to model. FillOrder compares this address with those in the models' lists and
                // never reads through it.
                items->SetItemData(items->AddString(text), reinterpret_cast<std::intptr_t>(mode.get()));
            }
        } else {
            for (const auto& mode : *m->GetBucklingModeList()) {
                std::string text = prefix(m->GetModelNo()) + Format("%-7s%-3d", "Mode: ", mode->GetModeNo());
                text += mode->GetCalcStatus() == -1 ? " Failed!" : Format("%6.3f%3s", mode->GetEigenVal(), "*Po");
                items->SetItemData(items->AddString(text), reinterpret_cast<std::intptr_t>(mode.get()));
            }
        }
    }
}

void CPostListDlg::FillLoadList() {
    auto* loads = GetControl<CListBox>(kIdLoads);
    CStructure* s = Structure();
    if (!loads || !s) return;
    // Emptied before the checks below, so each early return leaves an empty list and not the loads
    // of the previous kind.
    loads->ResetContent();
    auto add = [loads](int no, const std::string& name) {
        loads->SetItemData(loads->AddString(Format("%5d\t%s", no, name.c_str())), no);
    };
    const bool invalid = m_modelWindow && m_modelWindow->GetChangeFlags().resultsInvalid;
    CFrame* frame = m_modelWindow ? m_modelWindow->GetFrame() : nullptr;
    switch (m_loadKind) {
    case 0:
        // When the results are marked invalid, load cases are still listed if the frame reports
        // them as external. Without a frame, invalid results always give an empty list.
        if (invalid && !(frame && frame->IsExternalLoadcases())) return;
        if (auto* list = s->GetLoadcaseList())
            for (CLoadcase* lc : *list)
                if (lc && !lc->GetTraffic()) add(lc->GetLoadcaseNo(), lc->GetName());
        break;
    case 1:
        // The same rule for combinations, except that here the structure is asked, so no frame is
        // needed.
        if (invalid && !s->IsExternalLoadcombinations()) return;
        if (auto* list = s->GetLoadcombList())
            for (CLoadcomb* c : *list)
                if (c) add(c->GetLoadcombNo(), c->GetName());
        break;
    case 2: {
        const CMemResBase* store = s->GetMemResBasePtr();
        // Traffic loads are judged by the stored results, not by the invalid flag: no store or no
        // results means no entries. After that, a load case is listed only if it is marked as
        // traffic and has a traffic load under the same number, whose name is shown.
        if (!store || !store->AnyResults(0, 0)) return;
        if (auto* list = s->GetLoadcaseList())
            for (CLoadcase* lc : *list)
                if (CTrafLoad* t = lc && lc->GetTraffic() ? s->GetTrafLoadPtr(lc->GetLoadcaseNo()) : nullptr)
                    add(lc->GetLoadcaseNo(), *t->GetName());
        break;
    }
    case 3:
        // Sorted lines are listed without any check of the results.
        if (auto* list = s->GetSortCombLineList())
            for (CSortCombLine* l : *list)
                if (l) add(l->GetSortCombLineNo(), l->GetName());
        break;
    }
}

// ==== The handlers

bool CPostListDlg::OnCommand(int id, unsigned code) {
    // The lists are handled before the click test below, because their notifications carry other
    // codes than BN_CLICKED. Notifications of the lists that aren't needed are swallowed here too.
    if (id == kIdKinds) {
        if (code == LBN_SELCHANGE) OnKindChanged();
        return true;
    }
    if (id == kIdItems || id == kIdLoads) {
        // A selection by hand is no longer "All".
        if (code == LBN_SELCHANGE) {
            (id == kIdItems ? m_allItems : m_allLoads) = 0;
            CheckDlgButton(id == kIdItems ? kIdAllItems : kIdAllLoads, BST_UNCHECKED);
        }
        return true;
    }
    if (code != BN_CLICKED) return CDialog::OnCommand(id, code);
    for (int kind = 0; kind < 4; ++kind)
        if (id == kLoads[kind].radio) {
            SetLoadKind(kind);
            return true;
        }
    for (int i = 0; i < 3; ++i)
        if (id == kSortRadios[i]) {
            m_sort = i;
            // A sort component means something only with a sort order, so the six radios follow
            // it: off for "No sort" (0), on for 1 and 2. OnKindChanged relies on the same
            // condition.
            for (int c = 0; c < 6; ++c)
                if (CWnd* w = GetDlgItem(kIdComp0 + c)) w->EnableWindow(i > 0);
            return true;
        }
    if (id >= kIdComp0 && id < kIdComp0 + 6) {
        // Kept as the radio's index, 0 to 5. FillOrder translates it to the order's own numbering
        // where that differs.
        m_sortComp = id - kIdComp0;
        return true;
    }
    switch (id) {
    case kIdLeadItem: m_leading = 0; return true;
    case kIdLeadLoad: m_leading = 1; return true;
    case kIdAllItems: OnAll(kIdAllItems, kIdItems, m_allItems); return true;
    case kIdAllLoads: OnAll(kIdAllLoads, kIdLoads, m_allLoads); return true;
    case kIdDetails: m_details = IsDlgButtonChecked(kIdDetails); return true;
    case kIdView: ViewListing(); return true;
    case kIdNext: StepPage(1); return true;
    case kIdPrevious: StepPage(-1); return true;
    case kIdToDocument: StoreInDocument(); return true;
    case kIdPrint: Print(); return true;
    case kIdToFile: SendToFile(); return true;
    case kIdEditor: ListInEditor(); return true;
    case kIdExport: RunExport(); return true;
    case kIdHelp: ShowHelp(kTemplateId); return true;
    // Other clicks, among them OK and Cancel, go on to the base class.
    default: return CDialog::OnCommand(id, code);
    }
}

// flag refers to m_allItems or m_allLoads, so one method serves both check boxes. Index -1
// addresses all entries, as in a Win32 list box: ticking selects everything and unticking clears
// the selection.
void CPostListDlg::OnAll(int checkId, int listId, int& flag) {
    flag = IsDlgButtonChecked(checkId) ? 1 : 0;
    if (auto* list = GetControl<CListBox>(listId)) list->SetSel(-1, flag != 0);
}

// Only the check boxes are read here, as the radio values are already in the members from the
// moment of the click.
void CPostListDlg::ReadControls() {
    m_details = IsDlgButtonChecked(kIdDetails);
    m_allItems = IsDlgButtonChecked(kIdAllItems);
    m_allLoads = IsDlgButtonChecked(kIdAllLoads);
}

// Meaningful while the item list carries numbers, as it does for section forces, the only kind
// that turns the export button on. For the mode kinds the item data is an address, which int can't
// hold.
std::vector<int> CPostListDlg::GetSelectedElements() const {
    std::vector<int> numbers;
    for (std::int64_t d : SelectedData(GetControl<CListBox>(kIdItems))) numbers.push_back(static_cast<int>(d));
    return numbers;
}

std::vector<int> CPostListDlg::GetSelectedLoads() const {
    std::vector<int> numbers;
    for (std::int64_t d : SelectedData(GetControl<CListBox>(kIdLoads))) numbers.push_back(static_cast<int>(d));
    return numbers;
}

// Turns the current choices into an order. Intervals are only added and never removed, so the
// order has to come in empty: the callers pass a new one or call Empty() first.
void CPostListDlg::FillOrder(CFrameResOrder& order) const {
    order.SetItem(m_resultKind);
    order.SetLoad(m_loadKind);
    order.SetLeading(m_leading);
    order.SetSort(m_sort);
    order.SetDetailLevel(m_details);
    const bool forces = m_resultKind == 1 || m_resultKind == 2;
    // Only section forces and reactions need the translation. Radio 4, "Bending N", becomes
    // component 5 and radio 5, "Torsion", becomes 4; displacements and accelerations pass the
    // index on unchanged.
    order.SetSortComp(forces && m_sortComp >= 0 && m_sortComp < 6 ? kForceComponent[m_sortComp] : m_sortComp);

    const auto* items = GetControl<CListBox>(kIdItems);
    if (m_allItems) {
        // "All" is stored as the single interval -1, -1 and not as the numbers listed now, so the
        // list selection isn't consulted at all.
        order.AddItemInterval(-1, -1);
    } else if (m_resultKind == 4 || m_resultKind == 5) {
        // A mode entry carries its mode; its model is the model whose list holds it.
        auto* models = Structure() ? Structure()->GetModelList() : nullptr;
        // For modes the two values of an interval aren't a range: the first is the model number,
        // the second the mode number. An address found in no model's list adds nothing.
        for (std::int64_t d : SelectedData(items)) {
            if (!models) break;
            for (CModel* m : *models) {
                if (!m) continue;
                if (m_resultKind == 4) {
                    for (const auto& mode : *m->GetEigenModeList())
                        if (reinterpret_cast<std::intptr_t>(mode.get()) == d)
                            order.AddItemInterval(m->GetModelNo(), mode->GetEigenModeNo());
                } else {
                    for (const auto& mode : *m->GetBucklingModeList())
                        if (reinterpret_cast<std::intptr_t>(mode.get()) == d)
                            order.AddItemInterval(m->GetModelNo(), mode->GetModeNo());
                }
            }
        }
    } else {
        // Runs of consecutive numbers, each one interval.
        int from = 0, to = 0;
        // Marks that a run has been started, which keeps an empty selection from producing the
        // interval 0, 0.
        bool open = false;
        for (std::int64_t d : SelectedData(items)) {
            const int no = static_cast<int>(d);
            // Selecting 3, 4, 5 and 9 gives the intervals 3-5 and 9-9. Only a number directly
            // above the last one extends the run, so numbers listed in falling order, such as 5
            // and 4, become two intervals.
            if (open && no == to + 1) {
                to = no;
                continue;
            }
            if (open) order.AddItemInterval(from, to);
            from = to = no;
            open = true;
        }
        // The loop closes a run only when the next one begins, so the last run is added here.
        if (open) order.AddItemInterval(from, to);
    }
    // Loads are added one by one, even with "All" ticked, so an order holds exactly the loads that
    // were selected when it was filled.
    for (std::int64_t d : SelectedData(GetControl<CListBox>(kIdLoads)))
        order.AddLoadInterval(static_cast<int>(d), static_cast<int>(d));
}

// ==== Listing and paging

void CPostListDlg::ViewListing() {
    CWaitCursor wait;
    // Brings the check boxes up to date before FillOrder copies the members.
    ReadControls();
    // A temporary order, used for this listing only; neither the working list nor the document
    // sees it.
    CFrameResOrder order;
    FillOrder(order);
    order.MakeListingFromResOrder(Structure(), 2, 1, &m_pages);
    // Both are turned off first because they may still be on from an earlier, longer listing.
    for (int id : {kIdNext, kIdPrevious})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(false);
    if (m_pages.size() > 1) {
        // The edit control shows one page at a time, so the user is told that there is more before
        // the first page appears.
        MessageBox(LoadResourceString(kStrMorePages), "", MB_OK | MB_ICONINFORMATION);
        if (CWnd* w = GetDlgItem(kIdNext)) w->EnableWindow(true);
    }
    // With no pages made this clears the edit control and sets m_current to -1.
    ShowPage(0);
}

// An index outside the pages blanks the display and leaves m_current at -1, the state StepPage
// recognises as "nothing shown".
void CPostListDlg::ShowPage(int index) {
    if (index < 0 || index >= static_cast<int>(m_pages.size())) {
        m_current = -1;
        SetDlgItemText(kIdPage, "");
        return;
    }
    m_current = index;
    SetDlgItemText(kIdPage, m_pages[static_cast<size_t>(index)]);
}

void CPostListDlg::StepPage(int delta) {
    const int to = m_current + delta;
    // Tests the target before anything changes, so a refused step leaves the page and the buttons
    // as they were.
    if (m_current < 0 || to < 0 || to >= static_cast<int>(m_pages.size())) {
        MessageBox(LoadResourceString(kStrCannotLoad), "", MB_OK | MB_ICONWARNING);
        return;
    }
    ShowPage(to);
    // With three pages, stepping from index 1 to 2 turns "Next" off (3 is not below 3) and
    // "Previous" on (2 is above 0).
    const bool more = to + 1 < static_cast<int>(m_pages.size());
    if (CWnd* w = GetDlgItem(kIdNext)) w->EnableWindow(more);
    if (CWnd* w = GetDlgItem(kIdPrevious)) w->EnableWindow(to > 0);
}

// ==== The report

void CPostListDlg::StoreInDocument() {
    if (!m_modelWindow || !m_modelWindow->CanChangesBePerformed()) return;
    CWaitCursor wait;
    ReadControls();
    int chapter = 0, part = 0;
    // The button is off for such a pair; a pair without a section is never kept.
    if (!ChapterOf(m_loadKind, m_resultKind, chapter, part)) return;
    // A section is identified by chapter and part. Searching first means this method never adds a
    // second order for a section that already has one.
    auto found = std::find_if(m_working.begin(), m_working.end(),
                              [&](const auto& o) { return o && o->GetChap() == chapter && o->GetPart() == part; });
    if (found != m_working.end()) {
        // Asked before the order is emptied, so any answer but Yes leaves it intact.
        if (MessageBox(LoadResourceString(kStrReplace), "", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
        (*found)->Empty();
        FillOrder(**found);
    } else {
        MessageBox(LoadResourceString(kStrAdded), "", MB_OK | MB_ICONINFORMATION);
        auto order = std::make_unique<CFrameResOrder>(chapter, part);
        // Filled before the move below, after which the local pointer is null.
        FillOrder(*order);
        m_working.push_back(std::move(order));
    }
    (chapter == 3 ? m_markChapter3 : m_markChapter2) = 1;
    if (CStructure* s = Structure()) {
        // The change is registered with the structure right away and carries the structure's
        // number; SetNo has to come before the move, which gives the record away.
        auto change = std::make_unique<CId>(1, CID_FRAME_DOC, BASE_WRITE);
        change->SetNo(1, s->GetNo());
        s->AddChange(2, std::move(change));
    }
}

void CPostListDlg::OnOK() {
    CWaitCursor wait;
    CVexaFrameDoc* doc = m_modelWindow ? m_modelWindow->GetDocument() : nullptr;
    if (auto* orders = doc ? doc->GetResOrderList() : nullptr) {
        // The document's old orders are dropped as a whole and replaced by the working list, which
        // began as their copy, so untouched orders come back unchanged. Without a document nothing
        // is transferred.
        orders->clear();
        // Each order is handed over by move, which leaves null pointers in m_working; the clear
        // below removes them.
        for (auto& o : m_working) doc->InsertResOrder(std::move(o));
    }
    m_working.clear();
    if (m_modelWindow) {
        // The marks are raised only by StoreInDocument, so OK without a stored listing asks for no
        // rebuild.
        if (m_markChapter2) m_modelWindow->MarkReportRebuild(2);
        if (m_markChapter3) m_modelWindow->MarkReportRebuild(3);
    }
    m_pages.clear();
    EndDialog(IDOK);
}

void CPostListDlg::OnCancel() {
    m_pages.clear();
    m_working.clear();
    // Posted and not called directly, so the model window handles it from its queue after this
    // handler has finished.
    if (m_modelWindow) m_modelWindow->PostMessage(kCancelled, 1, 0);
    EndDialog(IDCANCEL);
}

void CPostListDlg::OnMove(int, int) {
    if (m_modelWindow) m_modelWindow->SetKeepImage(1);
}

// ==== Print, file, listing window, export

void CPostListDlg::Print() {
    CVexaFrameDoc* doc = m_modelWindow ? m_modelWindow->GetDocument() : nullptr;
    // A document implies a model window, so the code below, including the error branch at the end,
    // uses m_modelWindow without testing it again.
    if (!doc) return;
    // The pages laid out as one text block of the report, on the report's paper.
    auto block = std::make_unique<CFrameDocText>();
    block->SetText(m_pages);
    double pos = 0;
    int page = 1;
    // Must run before the page count is read below, as it is this call that divides the text into
    // pages. Position and page number are passed by pointer and start at the top of page 1.
    block->MakePageBreaks(doc->GetTextAreaRect(), doc->GetScreenPlotWidth(), &pos, &page, 0, 0);
    // Taken from the document's first view. If there is none, or it is of another class, the pages
    // are printed without a header.
    CVexaFrameView* view = doc->GetViews().empty() ? nullptr : dynamic_cast<CVexaFrameView*>(doc->GetViews().front());
    PrintJob job;
    job.name = "listing";
    if (CDocTemplate* t = doc->GetDocTemplate(); t && t->GetApp()) job.setup = t->GetApp()->GetPageSetup();
    job.pages = block->GetPageCount();
    // The callback captures the locals by reference, among them block, doc and view, so the job
    // may only be run while this method is active. PrintPages is called below before they go out
    // of scope.
    job.drawPage = [&](CDC& dc, CPrintInfo& info) {
        CWaitCursor busy;
        CFont font;
        font.CreateFont(-CVexaFrameView::kPaperFontHeight, 0, 0, 0, FW_BOLD, false, false, false, 0, 4, 0, 2, FF_SWISS,
                        "Arial");
        // The previous font and mapping mode are kept and restored at the end of each page. The
        // font is local to the callback and must not stay selected in the device context when it
        // is destroyed.
        const CFont oldFont = dc.SelectObject(font);
        const int oldMode = dc.SetMapMode(MM_LOMETRIC);
        if (doc->GetInclHeader() && view) {
            view->DrawPageHeader(dc, info.curPage, doc->GetHeaderRect(), doc->GetHeaderTitleRect(),
                                 doc->GetHeaderInfoRect(), view->GetHeaderValues());
        }
        block->DrawPageNo(&dc, info.curPage, doc->GetPaperRect(), doc->GetTextAreaRect(), doc->GetTextWidth(),
                          doc->GetPaperPlotHeight());
        dc.SetMapMode(oldMode);
        dc.SelectObject(oldFont);
    };
    const PrintResult result = PrintPages(job);
    // Only a failure is reported; every other outcome ends quietly.
    if (result.outcome == PrintOutcome::Failed) {
        const std::string why = result.message;
        if (CFrame* frame = m_modelWindow->GetFrame()) frame->DisplayMessage(MSG_ERROR, kStrCannotOpen, &why);
    }
}

void CPostListDlg::SendToFile() {
    CFileDialog dlg(false, "lst", "", kFileFilter, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    if (dlg.DoModal() != IDOK) return;
    CWaitCursor wait;
    // Every line end on disk is CR LF, whatever the page holds.
    std::string text;
    // Each page is a copy because ConvertLineEnds changes its argument in place; the pages kept
    // for display and printing stay as they are.
    for (std::string page : m_pages) {
        ConvertLineEnds(page, 1);
        ConvertLineEnds(page, 0);
        text += page;
    }
    // Whole or not at all: a full disk leaves the old file as it was.
    std::string reason;
    // Before any listing has been viewed, text is empty and is passed on all the same. On failure
    // the reason is joined with the quoted path for the message, which is shown only if there is a
    // frame to show it.
    if (!ReplaceTextFile(dlg.GetPathName(), text, false, &reason)) {
        const std::string why = "\"" + dlg.GetPathName() + "\": " + reason;
        if (CFrame* frame = m_modelWindow ? m_modelWindow->GetFrame() : nullptr)
            frame->DisplayMessage(MSG_ERROR, kStrCannotOpen, &why);
    }
}

void CPostListDlg::ListInEditor() {
    CWaitCursor wait;
    std::string text;
    // All pages are joined, so the listing window gets the complete text and not just the page now
    // in the edit control.
    for (const std::string& page : m_pages) text += page;
    // Gives the listing window a line to show when no listing has been made or it came out empty.
    if (text.empty()) text = kNothingToList;
    CVexaFrameDoc* doc = m_modelWindow ? m_modelWindow->GetDocument() : nullptr;
    CDlgLibrary* library = doc ? doc->GetDlgLibrary() : nullptr;
    if (!library || !library->IsLoaded()) return;
    library->DoModalDialog(kListingType, Structure(), 0, &text);
}

void CPostListDlg::RunExport() {
    // The export dialog lives on the stack for the length of the modal call and gets this dialog
    // in its constructor. Its return value isn't needed, as nothing here changes with it.
    CVexaDesExpDlg dlg(this);
    dlg.DoModal();
}

}  // namespace vx
