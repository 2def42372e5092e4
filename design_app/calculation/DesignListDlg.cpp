// The design result list dialog. Its protocol:
// 1. Opening (OnInitDialog): values 1 (values), element sections, ordinary combinations, flags 0;
//    the hidden reference-line list (FillRefLineList), the result kinds (FillResultTypeList);
//    then the order is shown (LoadFromOrder): its kind, codes and flags, the lists rebuilt, and
//    every line inside one of its ranges selected.
// 2. The lists follow each other: a new section kind or reference line rebuilds the section list
//    (FillSectionList); a new section selection or combination kind rebuilds the combination list
//    (FillCombinationList), which for ordinary combinations offers only the numbers that hold
//    results at the selected sections (CollectResultCombinations).
// 3. OK (OnOK): the values are read; without an order the dialog stays open. Otherwise the order
//    is emptied and rewritten whole: codes, flags, reference line 0, and the selected lines as
//    ranges (StoreSectionRanges, StoreCombinationRanges).
// 4. Cancel (OnCancel): the order is not touched.
// The item arrays are rebuilt with their lists and emptied at OK and Cancel.
#include "design_app/calculation/DesignListDlg.h"

#include <algorithm>
#include <memory>

#include "design/SectionRes.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/Loadcomb.h"
#include "model/MemResBase.h"
#include "model/SortCombLine.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/Progress.h"
#include "platform/StringTable.h"
#include "reports/design_listings/DesignResOrder.h"

namespace vx {

namespace {

using L = CDesignListDlg;

// The radio groups depend on table order: CS_GROUP opens a group, and DDX_Radio stores the place
// of the marked button in it, so UR must stay before Values and ordinary before sorted for the
// codes 0 and 1 to hold. The two list boxes are CS_SORTED, so a line's place says nothing about
// where its item stands in the arrays; the item data does. The result kind box is not sorted,
// because its positions are used as item codes.
constexpr DlgControl kControls[] = {
    {L::kIdResultGroup, CtlKind::GroupBox, "Type of results", 0, {7, 7, 160, 30}, 0},
    {L::kIdResultKind, CtlKind::ComboBox, "", 0, {14, 18, 146, 14}, CS_TABSTOP},
    {L::kIdRefLines, CtlKind::ComboBox, "", 0, {174, 18, 100, 14}, CS_SORTED | CS_HIDDEN | CS_DISABLED},
    {IDOK, CtlKind::PushButton, "OK", 0, {283, 7, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {283, 25, 50, 14}, CS_TABSTOP},
    {L::kIdListingGroup, CtlKind::GroupBox, "Type of listing", 0, {7, 42, 160, 38}, 0},
    {L::kIdMaxPerComb, CtlKind::CheckBox, "Maximum values per load combination", 0, {14, 53, 150, 10}, CS_TABSTOP},
    {L::kIdMaxPerSection, CtlKind::CheckBox, "Maximum values per section", 0, {14, 66, 150, 10}, CS_TABSTOP},
    {L::kIdPresentationGroup, CtlKind::GroupBox, "Presentation", 0, {174, 42, 159, 38}, 0},
    {L::kIdUR, CtlKind::RadioButton, "Utilization ratios (UR)", 0, {180, 53, 146, 10}, CS_GROUP | CS_TABSTOP},
    {L::kIdValues, CtlKind::RadioButton, "Values", 0, {180, 66, 146, 10}, 0},
    {IDC_STATIC, CtlKind::GroupBox, "Sections", 0, {7, 86, 160, 168}, 0},
    {L::kIdElementSections,
     CtlKind::RadioButton,
     "Element sections from frame analysis",
     0,
     {14, 97, 150, 10},
     CS_GROUP | CS_TABSTOP},
    {L::kIdSpecifiedForces, CtlKind::RadioButton, "Sections with specified forces", 0, {14, 110, 150, 10}, 0},
    {IDC_STATIC, CtlKind::Static, "Available", 0, {14, 125, 60, 8}, 0},
    {L::kIdAllSections, CtlKind::CheckBox, "All", 0, {120, 124, 40, 10}, CS_HIDDEN},
    {L::kIdSections, CtlKind::ListBox, "", 0, {14, 135, 146, 112}, CS_SORTED | CS_EXTENDEDSEL | CS_BORDER | CS_TABSTOP},
    {L::kIdForcesGroup, CtlKind::GroupBox, "Design forces", 0, {174, 86, 159, 168}, 0},
    {L::kIdOrdinaryCombs, CtlKind::RadioButton, L::kOrdinaryCombsText, 0, {180, 97, 146, 10}, CS_GROUP | CS_TABSTOP},
    {L::kIdSortedCombs, CtlKind::RadioButton, "Sorted load combinations", 0, {180, 110, 146, 10}, 0},
    {IDC_STATIC, CtlKind::Static, "Available", 0, {180, 125, 60, 8}, 0},
    {L::kIdAllCombs, CtlKind::CheckBox, "All", 0, {286, 124, 40, 10}, CS_HIDDEN},
    {L::kIdCombinations,
     CtlKind::ListBox,
     "",
     0,
     {180, 135, 146, 112},
     CS_SORTED | CS_EXTENDEDSEL | CS_BORDER | CS_TABSTOP},
};

constexpr DlgTemplate kTemplate = {
    L::kTemplateId, 340, 262, "List design results", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kControls};

CListBox* List(const CDialog& d, int id) { return d.GetControl<CListBox>(id); }

// Selects every line, or clears every line, as the flag says; one line alone follows the flag too.
void SelectAllLines(CListBox* list, int on) {
    // Line -1 addresses the whole list at once, so an empty list is left before the call.
    if (!list || list->GetCount() == 0) return;
    list->SetSel(-1, on != 0);
}

}  // namespace

const DlgTemplate& CDesignListDlg::Template() { return kTemplate; }

CDesignListDlg::CDesignListDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

CDesignListDlg::~CDesignListDlg() = default;

// Members and controls are matched in both directions here: UpdateData(true) reads the controls,
// UpdateData(false) writes them. List selections are not part of it; OnOK and the fill methods
// read them straight from the lists.
void CDesignListDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, kIdUR, m_nPresentation);
    DDX_Radio(dx, kIdElementSections, m_nSectionKind);
    DDX_Radio(dx, kIdOrdinaryCombs, m_nCombKind);
    DDX_Check(dx, kIdMaxPerComb, m_bMaxPerComb);
    DDX_Check(dx, kIdMaxPerSection, m_bMaxPerSection);
    DDX_Check(dx, kIdAllSections, m_bAllSections);
    DDX_Check(dx, kIdAllCombs, m_bAllCombs);
}

bool CDesignListDlg::OnCommand(int id, unsigned code) {
    // List boxes and combo boxes report a new selection with the same code value, 1, so one test
    // serves the two combo boxes and the section list.
    if (code == LBN_SELCHANGE) {
        switch (id) {
        case kIdResultKind: OnSelChangeResultType(); return true;
        case kIdSections: FillCombinationList(); return true;
        case kIdRefLines: OnSelChangeRefLine(); return true;
        default: break;
        }
    }
    if (code == BN_CLICKED) {
        switch (id) {
        // No list depends on the presentation, so the member is set and nothing is rebuilt.
        case kIdUR: m_nPresentation = 0; return true;
        case kIdValues: m_nPresentation = 1; return true;
        case kIdElementSections: OnElementSections(); return true;
        case kIdSpecifiedForces: OnSpecifiedForces(); return true;
        case kIdOrdinaryCombs: OnOrdinaryCombinations(); return true;
        case kIdSortedCombs: OnSortedCombinations(); return true;
        case kIdAllSections: SelectAllSections(); return true;
        case kIdAllCombs: SelectAllCombinations(); return true;
        default: break;
        }
    }
    return CDialog::OnCommand(id, code);
}

// ---- Opening

bool CDesignListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // These are starting values; LoadFromOrder replaces them where an order is present.
    m_nPresentation = 1;
    m_nSectionKind = 0;
    m_nCombKind = 0;
    m_bMaxPerComb = m_bMaxPerSection = m_bAllSections = m_bAllCombs = 0;
    FillRefLineList();
    OnSelChangeRefLine();
    FillResultTypeList();
    // Both combo boxes must be filled by now, since the order's item code and reference line are
    // shown by selecting lines in them.
    LoadFromOrder();
    UpdateData(false);
    return true;
}

void CDesignListDlg::FillRefLineList() {
    CComboBox* list = GetControl<CComboBox>(kIdRefLines);
    if (!list) return;
    list->ResetContent();
    if (!m_pStructure) return;
    for (const CRefLine* line : *m_pStructure->GetRefLineList()) {
        // The box is sorted, so AddString may place the line anywhere; the number has to be
        // attached at the position it returns. The fixed width of five makes text order follow
        // number order: "    9" sorts before "   10".
        const int at = list->AddString(Format("%5d      \"%s\"", line->GetNo(), line->GetName().c_str()));
        list->SetItemData(at, line->GetNo());
    }
}

void CDesignListDlg::FillResultTypeList() {
    CComboBox* list = GetControl<CComboBox>(kIdResultKind);
    if (!list) return;
    list->ResetContent();
    // Lines are added in item-code order to an unsorted box, so position and code are equal.
    // LoadFromOrder relies on this when it passes the item code to SetCurSel, and so does
    // OnSelChangeResultType when it compares the position with kSectionForcesPos.
    for (int item = 0; item < 11; ++item) {
        const int at = list->AddString(LoadResourceString(kResultKindStrings[item]));
        list->SetItemData(at, item);
    }
}

// The order of steps matters: the section kind and reference line decide which sections are
// listed, and the selected sections decide which ordinary combinations are listed. Each list is
// therefore filled and its selection restored before the next one is built.
void CDesignListDlg::LoadFromOrder() {
    if (!m_pResOrder) return;
    CDesignResOrder& o = *m_pResOrder;
    m_nSectionKind = o.GetSelectBy();
    // A negative item code has no line in the box. The 0 that replaces it is written to the order
    // at once, not at OK.
    if (o.GetItemCode() < 0) o.SetItemCode(0);
    if (CComboBox* kinds = GetControl<CComboBox>(kIdResultKind)) kinds->SetCurSel(o.GetItemCode());
    // A combination code that is neither of the two leaves the kind at the 0 set in OnInitDialog.
    if (o.GetCombCode() == kCombCodeOrdinary) m_nCombKind = 0;
    if (o.GetCombCode() == kCombCodeSorted) m_nCombKind = 1;
    m_nPresentation = o.GetPresCode();
    m_bAllSections = o.GetAllSect();
    m_bAllCombs = o.GetAllComb();
    // The names cross over: a maximum per load combination is taken over all sections, and a
    // maximum per section over all combinations. OnOK writes the flags back with the same
    // crossing.
    m_bMaxPerComb = o.GetMaxAllSect();
    m_bMaxPerSection = o.GetMaxAllComb();
    ShowSectionKind();
    if (m_nSectionKind == 1)
        if (CComboBox* lines = GetControl<CComboBox>(kIdRefLines))
            for (int i = 0; i < lines->GetCount(); ++i)
                if (lines->GetItemData(i) == o.GetRefLineNo()) {
                    // The match is by the number in the item data, because the order stores a
                    // reference line number and not a list position. With no match the box keeps
                    // its selection.
                    lines->SetCurSel(i);
                    break;
                }

    FillSectionList();
    if (CListBox* sections = List(*this, kIdSections))
        for (int i = 0; i < sections->GetCount(); ++i) {
            // The value has the same meaning as in StoreSectionRanges: an element number or a
            // station. Both range ends count, so the range 3 to 5 selects elements 3, 4 and 5 and
            // leaves 6 clear.
            const double value = SectionValue(i);
            for (const auto& range : *o.GetSectArrayPtr())
                if (range[0] <= value && value <= range[1]) {
                    sections->SetSel(i);
                    break;
                }
        }
    // The selected sections are the input for ordinary combinations, so this call has to follow
    // the loop above; made earlier, it would offer numbers for the wrong selection.
    FillCombinationList();
    if (CListBox* combs = List(*this, kIdCombinations))
        for (int i = 0; i < combs->GetCount(); ++i) {
            // Here the item data is the combination number itself, not an index as in the section
            // list.
            const auto number = static_cast<int>(combs->GetItemData(i));
            for (const auto& range : *o.GetCombArrayPtr())
                if (range[0] <= number && number <= range[1]) {
                    combs->SetSel(i);
                    break;
                }
        }
    UpdateData(false);
}

// Adapts the controls to m_nSectionKind but changes no member. Specified sections have no sorted
// combinations to choose, so that radio is hidden; OnSpecifiedForces resets the combination kind
// itself. Enabling the reference line box does not make it visible.
void CDesignListDlg::ShowSectionKind() {
    const bool specified = m_nSectionKind == 1;
    if (CWnd* lines = GetDlgItem(kIdRefLines)) lines->EnableWindow(specified);
    SetDlgItemText(kIdOrdinaryCombs, specified ? kForceSetsText : kOrdinaryCombsText);
    if (CWnd* sorted = GetDlgItem(kIdSortedCombs)) sorted->ShowWindow(!specified);
}

// ---- The sections

int CDesignListDlg::SelectedRefLine() const {
    const CComboBox* lines = GetControl<CComboBox>(kIdRefLines);
    // No selection gives -1 and not 0, because 0 is a real reference line, the one that holds the
    // free sections.
    if (!lines || lines->GetCurSel() < 0) return -1;
    return static_cast<int>(lines->GetItemData(lines->GetCurSel()));
}

// For element sections the answer is -1 whatever the box shows, so the callers' tests for r >= 1
// and r == 0 both fail.
int CDesignListDlg::ListRefLine() const { return m_nSectionKind == 1 ? SelectedRefLine() : -1; }

// Each item holds three numbers: element number, relative position on the element, and station.
// Element sections use the first alone. The later steps read the slots by section kind, so the
// meaning must stay the same here, in SectionValue and in CollectResultCombinations.
void CDesignListDlg::BuildSectionItems() {
    m_SectionItems.clear();
    if (!m_pStructure) return;
    if (m_nSectionKind == 0) {
        // Elements numbered below 1 are left out.
        for (CElement* e : *m_pStructure->GetElementList())
            if (e->GetNo() >= 1) m_SectionItems.push_back({static_cast<double>(e->GetNo()), 0.0, 0.0});
        std::stable_sort(m_SectionItems.begin(), m_SectionItems.end(),
                         [](const SectionItem& a, const SectionItem& b) { return a[0] < b[0]; });
        return;
    }
    if (m_nSectionKind != 1) return;
    // With no line selected this is -1; neither branch below runs and the array stays empty.
    const int r = SelectedRefLine();
    // In ascending station; an equal station goes after the ones already there.
    auto insert = [this](const SectionItem& item) {
        const auto at = std::upper_bound(m_SectionItems.begin(), m_SectionItems.end(), item,
                                         [](const SectionItem& a, const SectionItem& b) { return a[2] < b[2]; });
        m_SectionItems.insert(at, item);
    };
    if (r >= 1) {
        for (CElement* e : *m_pStructure->GetElementList()) {
            if (e->GetRefLineNo() != r) continue;
            // The station is interpolated between the element's two nodes: from 10 to 14 with x =
            // 0.25 it is 10 + 4 * 0.25 = 11. An element running against the line works too: from
            // 14 to 10 the same x gives 13.
            const double s1 = e->GetNode1StationNo(), s2 = e->GetNode2StationNo();
            for (const auto& section : *e->GetSectionListPtr()) {
                const double x = section->GetXoverL();
                insert({static_cast<double>(e->GetNo()), x, s1 + (s2 - s1) * x});
            }
        }
    } else if (r == 0) {
        if (const CRefLine* line = m_pStructure->GetRefLinePtr(0))
            for (const auto& key : *line->GetKeySectionList()) {
                const double station = key->GetStationNo();
                // A free section has no element, so its negated whole station stands in the
                // element slot: station 3 becomes {-3, 0, 3}. CollectResultCombinations passes
                // that -3 to the result store as the element number.
                insert({-static_cast<double>(static_cast<int>(station)), 0.0, station});
            }
    }
}

// Rebuilds the item array and the visible list together, since each line points into the array by
// index. Whatever was selected before is lost.
void CDesignListDlg::FillSectionList() {
    if (!m_pStructure) return;
    CListBox* list = List(*this, kIdSections);
    if (!list) return;
    CWaitCursor wait;
    list->ResetContent();
    BuildSectionItems();
    const int r = ListRefLine();
    const CRefLine* line0 = m_pStructure->GetRefLinePtr(0);
    for (size_t i = 0; i < m_SectionItems.size(); ++i) {
        const SectionItem& item = m_SectionItems[i];
        std::string text;
        if (m_nSectionKind == 0) {
            // Right-aligned padding makes the text sort ascending by number. StoreSectionRanges
            // needs that order: with unpadded text 10 would come before 9, and the run 9, 10 would
            // be broken into two ranges.
            text = Format("%8d", static_cast<int>(item[0]));
        } else if (r >= 1) {
            text = Format("%8.3lf", item[2]);
        } else {
            const CKeySection* key = line0 ? line0->GetKeySectionPtr(item[2]) : nullptr;
            if (!key) break;
            text = Format("%8.0lf      \"%s\"", item[2], key->GetName().c_str());
        }
        // The index is stored rather than the number, because an item carries three values and the
        // sorted list may show it at another place than the array does.
        list->SetItemData(list->AddString(text), static_cast<std::int64_t>(i));
    }
    // This also rebuilds the combination list, through SelectAllSections.
    if (m_bAllSections) SelectAllSections();
}

// Translates a visible line into the number that the order's ranges are written in: the element
// number for element sections, the station for specified ones. A missing list or an index outside
// the array gives 0.0.
double CDesignListDlg::SectionValue(int line) const {
    const CListBox* list = List(*this, kIdSections);
    const auto at = list ? static_cast<size_t>(list->GetItemData(line)) : m_SectionItems.size();
    if (at >= m_SectionItems.size()) return 0.0;
    return m_nSectionKind == 0 ? m_SectionItems[at][0] : m_SectionItems[at][2];
}

// ---- The combinations

void CDesignListDlg::FillCombinationList() {
    // Clearing the list drops its selection, so callers that want lines selected must do it after
    // this call.
    if (!m_pStructure) return;
    CListBox* list = List(*this, kIdCombinations);
    if (!list) return;
    CWaitCursor wait;
    list->ResetContent();
    const int r = ListRefLine();
    if (m_nCombKind == 0) {
        CollectResultCombinations();
        // Free sections of reference line 0 carry force sets, not load combinations.
        const bool forceSets = m_nSectionKind == 1 && r == 0;
        for (int number : m_CombItems) {
            // A force set number is not looked up among the load combinations, where an unrelated
            // combination could share it and lend it a wrong name. Without a name the line shows
            // the bare number.
            CLoadcomb* comb = forceSets ? nullptr : m_pStructure->GetLoadcombPtr(number);
            const std::string text =
                comb ? Format("%8d      \"%s\"", number, comb->GetName().c_str()) : Format("%8d", number);
            list->SetItemData(list->AddString(text), number);
        }
    } else if (m_nCombKind == 1) {
        // Sorted combination lines come from the model as a whole; the selected sections play no
        // part.
        CollectSortCombLines();
        for (int number : m_CombItems) {
            const CSortCombLine* line = m_pStructure->GetSortCombLinePtr(number);
            const std::string text =
                line ? Format("%8d      \"%s\"", number, line->GetName().c_str()) : Format("%8d", number);
            list->SetItemData(list->AddString(text), number);
        }
    }
}

// Fetches the results stored at the selected sections and keeps their combination numbers. The
// fetched results are owned by the local vector and released on return.
void CDesignListDlg::CollectResultCombinations() {
    if (!m_pStructure || !m_pStructure->GetMemResBasePtr()) return;
    const CMemResBase& store = *m_pStructure->GetMemResBasePtr();
    m_CombItems.clear();
    const CListBox* list = List(*this, kIdSections);
    if (!list) return;
    const int model = m_pStructure->GetNo();
    const int r = ListRefLine();
    std::vector<std::unique_ptr<CSectionRes>> found;
    auto fetch = [&](int element, double x) {
        // One vector is passed to call after call, so the method counts on each call adding to
        // what is already there.
        for (int code : kElementResultCodes) store.RetrieveSectionResList(0, model, element, x, code, &found);
    };
    for (int line : list->GetSelItems()) {
        const auto at = static_cast<size_t>(list->GetItemData(line));
        // A line whose index lies outside the array is skipped; a negative index turns into a very
        // large unsigned value and is caught by the same test.
        if (at >= m_SectionItems.size()) continue;
        const SectionItem& item = m_SectionItems[at];
        const int element = static_cast<int>(item[0]);
        if (m_nSectionKind == 0) {
            CElement* e = m_pStructure->GetElementPtr(element);
            if (!e) continue;
            // A line stands for a whole element here, so results are fetched at each of the
            // element's sections. For a reference line, below, a line is one position and needs
            // one fetch.
            for (const auto& section : *e->GetSectionListPtr()) fetch(element, section->GetXoverL());
        } else if (r >= 1) {
            fetch(element, item[1]);
        } else if (r == 0 && m_pStructure->GetRefLinePtr(0)) {
            // The element number is the negated station set in BuildSectionItems, the position is
            // 0.0, and a single result code of its own is asked for.
            store.RetrieveSectionResList(0, model, element, 0.0, kFreeSectionResultCode, &found);
        }
    }
    // Many results can share a combination, such as one per section; AddResultCombNo keeps the
    // number once.
    for (const auto& result : found) AddResultCombNo(result->GetLcNo());
}

void CDesignListDlg::CollectSortCombLines() {
    m_CombItems.clear();
    if (!m_pStructure) return;
    for (const CSortCombLine* line : *m_pStructure->GetSortCombLineList())
        m_CombItems.push_back(line->GetSortCombLineNo());
}

// Keeps the array ascending and without duplicates: adding 3 to {2, 5} gives {2, 3, 5}, and adding
// 5 again changes nothing. The binary search needs the ascending order, so numbers must not be
// appended another way while results are collected.
void CDesignListDlg::AddResultCombNo(int number) {
    const auto at = std::lower_bound(m_CombItems.begin(), m_CombItems.end(), number);
    if (at != m_CombItems.end() && *at == number) return;
    m_CombItems.insert(at, number);
}

// ---- Handlers

void CDesignListDlg::OnSelChangeResultType() {
    const CComboBox* kinds = GetControl<CComboBox>(kIdResultKind);
    if (kinds && kinds->GetCurSel() == kSectionForcesPos) {
        // Section forces have no utilisation ratios. Only the two radios change, so that boxes
        // the user has ticked since the last read keep their state.
        m_nPresentation = 1;
        CheckDlgButton(kIdUR, 0);
        CheckDlgButton(kIdValues, 1);
    }
    // The rebuild clears the user's combination selection as well.
    FillCombinationList();
}

void CDesignListDlg::OnElementSections() {
    // This test must come before UpdateData(true), which reads the radio just clicked into
    // m_nSectionKind; after it, the old kind could no longer be told.
    if (m_nSectionKind != 1) return;
    UpdateData(true);
    m_nSectionKind = 0;
    ShowSectionKind();
    FillSectionList();
    if (m_bAllSections) SelectAllSections();
    if (m_bAllCombs) SelectAllCombinations();
    UpdateData(false);
}

void CDesignListDlg::OnSpecifiedForces() {
    if (m_nSectionKind != 0) return;
    UpdateData(true);
    m_nSectionKind = 1;
    ShowSectionKind();
    // The sorted radio has just been hidden, so the kind goes back to ordinary before a list is
    // filled; the closing UpdateData(false) moves the mark.
    m_nCombKind = 0;
    // This call does nothing unless m_nSectionKind is already 1, which is why the kind is set
    // first. It then picks a reference line if none is selected and fills the section list.
    OnSelChangeRefLine();
    if (m_bAllSections) SelectAllSections();
    if (m_bAllCombs) SelectAllCombinations();
    UpdateData(false);
}

void CDesignListDlg::OnOrdinaryCombinations() {
    // A second click on the marked radio returns here and so keeps the selection in the list.
    if (m_nCombKind == 0) return;
    m_nCombKind = 0;
    FillCombinationList();
}

void CDesignListDlg::OnSortedCombinations() {
    if (m_nCombKind == 1) return;
    m_nCombKind = 1;
    FillCombinationList();
}

void CDesignListDlg::OnSelChangeRefLine() {
    if (m_nSectionKind != 1) return;
    CComboBox* lines = GetControl<CComboBox>(kIdRefLines);
    // A selection already made is kept; otherwise the first line is taken, which is the lowest
    // number because the box is sorted on padded text.
    if (lines && lines->GetCurSel() < 0 && lines->GetCount() > 0) lines->SetCurSel(0);
    FillSectionList();
}

// A cleared flag deselects the lines. Either way the selection has changed, so the combinations
// are collected again.
void CDesignListDlg::SelectAllSections() {
    SelectAllLines(List(*this, kIdSections), m_bAllSections);
    FillCombinationList();
}

void CDesignListDlg::SelectAllCombinations() { SelectAllLines(List(*this, kIdCombinations), m_bAllCombs); }

// ---- OK and Cancel

void CDesignListDlg::OnOK() {
    if (!UpdateData(true) || !m_pResOrder) return;
    CDesignResOrder& o = *m_pResOrder;
    // The range methods append, so ranges left from the previous order would otherwise be kept
    // beside the new ones.
    o.Empty();
    o.SetSelectBy(m_nSectionKind);
    const CComboBox* kinds = GetControl<CComboBox>(kIdResultKind);
    // With no kind selected, the item code stays as Empty left it.
    if (kinds && kinds->GetCurSel() >= 0) o.SetItemCode(static_cast<int>(kinds->GetItemData(kinds->GetCurSel())));
    if (m_nCombKind == 0) o.SetCombCode(kCombCodeOrdinary);
    if (m_nCombKind == 1) o.SetCombCode(kCombCodeSorted);
    o.SetPresCode(m_nPresentation);
    o.SetAllSect(m_bAllSections);
    o.SetAllComb(m_bAllCombs);
    o.SetMaxAllSect(m_bMaxPerComb);
    o.SetMaxAllComb(m_bMaxPerSection);
    o.SetRefLineNo(0);
    // Ranges have to be written while m_SectionItems is still filled: SectionValue reads it and
    // would return 0.0 for each line once it is cleared.
    StoreSectionRanges();
    StoreCombinationRanges();
    m_SectionItems.clear();
    m_CombItems.clear();
    EndDialog(IDOK);
}

void CDesignListDlg::OnCancel() {
    m_SectionItems.clear();
    m_CombItems.clear();
    EndDialog(IDCANCEL);
}

// A run of values each exactly 1.0 above the one before is one range; every break starts a new
// one. The comparison is exact on purpose: element numbers and section numbers are whole.
void CDesignListDlg::StoreSectionRanges() {
    const CListBox* list = List(*this, kIdSections);
    if (!list) return;
    const std::vector<int> lines = list->GetSelItems();
    // With nothing selected the order gets no section range, and front() below is not called on an
    // empty vector.
    if (lines.empty()) return;
    auto& ranges = *m_pResOrder->GetSectArrayPtr();
    // Selected lines are taken in list order, so runs are found only if the list ascends. Elements
    // 3, 4, 5 and 8 give the ranges 3 to 5 and 8 to 8.
    double first = SectionValue(lines.front()), last = first;
    for (size_t i = 1; i < lines.size(); ++i) {
        const double value = SectionValue(lines[i]);
        if (value == last + 1.0) {
            last = value;
            continue;
        }
        ranges.push_back({first, last, 0.0, 0.0});
        first = last = value;
    }
    // The last run is still open when the loop ends and is stored here; with one selected line
    // this is the sole range, its two ends equal.
    ranges.push_back({first, last, 0.0, 0.0});
}

void CDesignListDlg::StoreCombinationRanges() {
    const CListBox* list = List(*this, kIdCombinations);
    if (!list) return;
    const std::vector<int> lines = list->GetSelItems();
    if (lines.empty()) return;
    int first = static_cast<int>(list->GetItemData(lines.front())), last = first;
    // A first number of 0 stores no combination range at all, even if further lines are selected.
    if (first == 0) return;
    auto& ranges = *m_pResOrder->GetCombArrayPtr();
    for (size_t i = 1; i < lines.size(); ++i) {
        const int number = static_cast<int>(list->GetItemData(lines[i]));
        // Same grouping as for sections, on whole numbers: 1, 2, 3 and 7 become 1 to 3 and 7 to 7.
        if (number == last + 1) {
            last = number;
            continue;
        }
        ranges.push_back({first, last});
        first = last = number;
    }
    ranges.push_back({first, last});
}

}  // namespace vx
