// The section-result plot dialog and its specification.
//
// CPlotSectionResDlg, in order:
//   1. OnInitDialog: both scales from the section drawing settings (kept as they are), the three
//      item boxes from the stress type table, the model window's selectors disabled, then mode 0
//      when the whole-structure frame has elements, else mode 1 with "By elements:" disabled.
//   2. EnterMode: mode 0 fills the elements and their design sections, mode 1 the key sections
//      of reference line 0; each shows the section (ShowSection), sets its first kind, fills the
//      types and the list and loads results.
//   3. A new element, design section or key section shows its section; a new kind refills the
//      list. "Load Results!" and the item boxes store the settings and fill the results-to-plot
//      list (OnLoadResults); "Clear!" deselects and shows the section again.
//   4. Close (OnClosing): the settings stored, the selectors enabled, stress show 0, the list
//      emptied; "Close" then posts WM_USER + 18. DestroyWindow enables the selectors in any case.
// CPlotSecResSpecify: OnInitDialog reads the settings; OK takes the fields (a factor that is not
// a number keeps it open), writes them and refreshes the model window; Cancel writes nothing.
#include "frame_app/plots/PlotSectionResDlg.h"

#include <climits>
#include <cmath>
#include <span>

#include "analysis/Frame.h"
#include "frame_app/model_window/FrameInput.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/MemResBase.h"
#include "model/SortCombLine.h"
#include "model/Structure.h"
#include "model/TrafLoad.h"
#include "platform/Format.h"
#include "platform/Progress.h"
#include "platform/StringTable.h"
#include "platform/ui/Controls.h"
#include "views/DesignDrawAtt.h"

namespace vx {

namespace {

using D = CPlotSectionResDlg;
// An entry with a null text names a string table entry by its number instead. The list box takes
// extended selection because OnLoadResults loads every selected row, and the caption of the list
// group is replaced by OnTypeChanged whenever the kind changes.
constexpr DlgControl kControls[] = {
    {D::kIdByElements, CtlKind::RadioButton, "By elements:", 0, {7, 6, 80, 10}, CS_GROUP | CS_TABSTOP},
    {D::kIdElement, CtlKind::ComboBox, "", 0, {7, 18, 62, 14}, CS_TABSTOP},
    {D::kIdDesignSection, CtlKind::ComboBox, "", 0, {73, 18, 59, 14}, CS_TABSTOP},
    {D::kIdBySections, CtlKind::RadioButton, "By sections:", 0, {7, 36, 80, 10}, 0},
    {D::kIdKeySection, CtlKind::ComboBox, "", 0, {7, 48, 125, 14}, CS_TABSTOP},
    {D::kIdTypeGroup, CtlKind::GroupBox, nullptr, 62593, {7, 66, 125, 30}, 0},
    {D::kIdType, CtlKind::ComboBox, "", 0, {13, 77, 113, 14}, CS_TABSTOP},
    {D::kIdListGroup, CtlKind::GroupBox, nullptr, 62590, {7, 100, 125, 98}, 0},
    {D::kIdList, CtlKind::ListBox, "", 0, {13, 111, 113, 82}, CS_EXTENDEDSEL | CS_BORDER | CS_TABSTOP},
    {D::kIdSig, CtlKind::CheckBox, "Sig", 0, {140, 8, 50, 10}, CS_TABSTOP},
    {D::kIdTau, CtlKind::CheckBox, "Tau", 0, {140, 20, 50, 10}, CS_TABSTOP},
    {D::kIdSigJ, CtlKind::CheckBox, "Sig-J", 0, {140, 32, 50, 10}, CS_TABSTOP},
    {D::kIdLoad, CtlKind::PushButton, nullptr, 62591, {140, 50, 70, 14}, CS_TABSTOP},
    {D::kIdClear, CtlKind::PushButton, "Clear!", 0, {140, 68, 70, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::GroupBox, "Plot scale", 0, {7, 202, 125, 46}, 0},
    {IDC_STATIC, CtlKind::Static, "Value:", 0, {13, 215, 24, 8}, 0},
    {D::kIdValueEdit, CtlKind::Edit, "", 0, {40, 213, 34, 12}, CS_BORDER | CS_TABSTOP},
    {D::kIdValueSpin, CtlKind::UpDown, "", 0, {76, 213, 38, 12}, 0},
    {IDC_STATIC, CtlKind::Static, "Text:", 0, {13, 231, 24, 8}, 0},
    {D::kIdTextEdit, CtlKind::Edit, "", 0, {40, 229, 34, 12}, CS_BORDER | CS_TABSTOP},
    {D::kIdTextSpin, CtlKind::UpDown, "", 0, {76, 229, 38, 12}, 0},
    {IDOK, CtlKind::PushButton, nullptr, 61606, {140, 214, 70, 14}, CS_DEFAULT | CS_TABSTOP},
    {D::kIdHelp, CtlKind::PushButton, nullptr, 61602, {140, 232, 70, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {D::kTemplateId,          218,      254, "Plot section results", 0,
                                   DS_CAPTION | DS_VISIBLE, kControls};

// The result types in combo order per mode, with the list's title string.
struct KindRow {
    const char* row;
    // Stored as the item data of the type combo, from where OnTypeChanged takes it back into
    // m_kind.
    int kind;
    int titleId;
};
// The first row is the kind a mode starts with, because FillTypes selects row 0. It has to stay
// the kind that EnterMode sets for mode 0.
constexpr KindRow kElementKinds[] = {
    {"LOADCASES", D::LoadCases, 62590},
    {"LOADCOMBINATIONS", D::LoadCombinations, 62596},
    {"TRAFFIC LOADS", D::TrafficLoads, 62597},
    {"SORTED COMB. LINES", D::SortedLines, 62598},
};
constexpr KindRow kSectionKinds[] = {{"LOADCOMBINATIONS VD EXT", D::ExternalCombinations, 62596}};
// The model window's selectors: the labels and combos of models and sections.
constexpr int kSelectors[] = {1800, 1617, 1801, 1618};
// A traffic load's envelope results stand under its number and the eleven after it; a sorted
// line's components are codes 41 to 52 under its own number; external design forces code 16.
constexpr int kEnvelopeCount = 12, kSortLineFirstCode = 41, kExternalForces = 16;
// The section's material types: 0 none given, 1 concrete, 2 steel.
constexpr int kNoMaterial = 0, kConcrete = 1, kSteel = 2;

// Gives the row to select after a combo was refilled, keeping the old position where it still
// exists. With 3 rows, previous 1 stays 1, previous 4 becomes 2 and no previous selection becomes
// 0. With no rows the result is kError, which leaves nothing selected.
int KeptRow(int previous, int count) {
    if (count <= 0) return CListBox::kError;
    if (previous == CListBox::kError || previous < 0) return 0;
    return previous < count ? previous : count - 1;
}

// A free key section stands in the result store as element minus its station number.
int FreeSectionElement(const CKeySection* ks) { return ks ? -static_cast<int>(std::trunc(ks->GetStationNo())) : 0; }

}  // namespace

const DlgTemplate& CPlotSectionResDlg::Template() { return kTemplate; }

CPlotSectionResDlg::CPlotSectionResDlg(CFrameInput* modelWindow)
    : CResultPlotDlg(kTemplate, modelWindow, kClosed, kTemplateId) {}

// Asked of the model window on each call and not kept here. It can be null, so the filling methods
// test it before use.
CStructure* CPlotSectionResDlg::Structure() const { return ModelWindow()->GetStructure(); }

bool CPlotSectionResDlg::OnInitDialog() {
    CResultPlotDlg::OnInitDialog();
    CDesignDrawAtt* att = ModelWindow()->GetDesignDrawAtt();
    // The stored factors stay as they are, so that the edits show what is drawn.
    InitScale(kIdTextSpin, kIdTextEdit, att ? att->GetStressTextFac() : 1.0);
    InitScale(kIdValueSpin, kIdValueEdit, att ? att->GetStressFac() : 1.0);
    // The stress type table has twelve entries, of which the first three belong to the boxes of
    // this dialog.
    int types[12] = {};
    if (att) att->GetStressType(types);
    CheckDlgButton(kIdSig, types[0] ? 1 : 0);
    CheckDlgButton(kIdTau, types[1] ? 1 : 0);
    CheckDlgButton(kIdSigJ, types[2] ? 1 : 0);
    EnableSelectors(false);
    // A mode that matches neither 0 nor 1 makes sure that the EnterMode call below does its work
    // and does not return early.
    m_mode = -1;
    CFrame* whole = ModelWindow()->GetStructureFrame();
    // Each step guards the next: no frame, no element list or an empty list all lead to mode 1.
    const bool elements = whole && whole->GetElementList() && !whole->GetElementList()->empty();
    if (CWnd* radio = GetDlgItem(kIdByElements)) radio->EnableWindow(elements);
    EnterMode(elements ? 0 : 1);
    return true;
}

// The ids are looked up in the model window, not in this dialog. That matters for 1618, which is
// also the id of this dialog's own key section combo. A selector that is not found is passed over.
void CPlotSectionResDlg::EnableSelectors(bool enable) {
    for (int id : kSelectors)
        if (CWnd* w = ModelWindow()->GetDlgItem(id)) w->EnableWindow(enable);
}

// This covers a window destroyed without OnClosing having run. After OnClosing the selectors are
// simply enabled a second time. The call has to come before the base class destroys the window,
// since IsWindow is tested first.
bool CPlotSectionResDlg::DestroyWindow() {
    if (IsWindow()) EnableSelectors(true);
    return CResultPlotDlg::DestroyWindow();
}

// Switches between element and key section choice. The order of the steps matters: the section
// combos are filled first, since in mode 1 the result list depends on the chosen key section, then
// the types and the list, and the section is shown last because that also stores the choices and
// loads results.
void CPlotSectionResDlg::EnterMode(int mode) {
    // A click on the radio button that is already on changes nothing, so the chosen section and
    // the selected results stay.
    if (mode == m_mode) return;
    m_mode = mode;
    CheckDlgButton(kIdByElements, mode == 0 ? 1 : 0);
    CheckDlgButton(kIdBySections, mode == 1 ? 1 : 0);
    // Each combo is enabled when both comparisons agree. In mode 0 the element combo gives false
    // == false and is enabled, while the key section combo gives true == false and is disabled.
    // Mode 1 turns this round.
    for (int id : {kIdKeySection, kIdElement, kIdDesignSection})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow((id == kIdKeySection) == (mode == 1));
    if (mode == 0) {
        // The elements come first, because FillDesignSections reads the element chosen in that
        // combo.
        FillElements();
        FillDesignSections();
    } else {
        FillKeySections();
    }
    // FillTypes takes the kind from row 0 of the type combo and arrives at the same value, so this
    // assignment and the first rows of the two kind tables have to agree.
    m_kind = mode == 0 ? LoadCases : ExternalCombinations;
    FillTypes();
    ShowSection();
}

// Lists the elements whose section can be shown, with the element number as item data so that
// ChosenElement finds the element whatever its row. The first row is selected afterwards, and an
// empty combo stays without a selection.
void CPlotSectionResDlg::FillElements() {
    auto* combo = GetControl<CComboBox>(kIdElement);
    CStructure* s = Structure();
    if (!combo || !s) return;
    combo->ResetContent();
    if (auto* all = s->GetElementList())
        for (CElement* e : *all) {
            // Elements without a positive number or without design sections are left out, since a
            // choice in mode 0 needs both a number and a design section index.
            if (!e || e->GetNo() <= 0 || e->GetSectionListPtr()->empty()) continue;
            // A section without a material (type 0, as a plain SECTINS gives) counts as one
            // without a key section.
            const CKeySection* ks = e->GetSectionPtr();
            // No key section, or one of type 0, counts as steel here. Types other than 1 and 2 are
            // then dropped by the next test.
            const int type = ks && ks->GetMatType() != kNoMaterial ? ks->GetMatType() : kSteel;
            if (type != kSteel && type != kConcrete) continue;
            combo->SetItemData(combo->AddString(Format(type == kSteel ? "%5d  Steel" : "%5d  Concr.", e->GetNo())),
                               e->GetNo());
        }
    if (combo->GetCount() > 0) combo->SetCurSel(0);
}

// Refills the combo for the chosen element. The item data is the index in the element's section
// list, which ShowSection and StoreSettings use, and the text is the relative position along the
// element.
void CPlotSectionResDlg::FillDesignSections() {
    auto* combo = GetControl<CComboBox>(kIdDesignSection);
    if (!combo) return;
    // The row has to be read before ResetContent, which drops the selection. KeptRow then puts it
    // back, so that going from element to element stays at the same design section where there is
    // one.
    const int previous = combo->GetCurSel();
    combo->ResetContent();
    if (CElement* e = ChosenElement()) {
        int index = 0;
        for (const auto& ds : *e->GetSectionListPtr())
            combo->SetItemData(combo->AddString(Format("%5.3f ", ds->GetXoverL())), index++);
    }
    combo->SetCurSel(KeptRow(previous, combo->GetCount()));
}

void CPlotSectionResDlg::FillKeySections() {
    auto* combo = GetControl<CComboBox>(kIdKeySection);
    CStructure* s = Structure();
    if (!combo || !s) return;
    combo->ResetContent();
    // The vector and the combo are emptied together, because the item data of each row is an index
    // into the vector.
    m_keySections.clear();
    if (CRefLine* line = s->GetRefLinePtr(0))
        for (const auto& ks : *line->GetKeySectionList()) {
            combo->SetItemData(combo->AddString(Format("%5.0lf   %-20s", ks->GetStationNo(), ks->GetName().c_str())),
                               static_cast<std::int64_t>(m_keySections.size()));
            // The pointer is borrowed: the reference line's list keeps the ownership. The entries
            // hold only as long as that list keeps its key sections.
            m_keySections.push_back(ks.get());
        }
    if (combo->GetCount() > 0) combo->SetCurSel(0);
}

// Null when no row is selected, when there is no structure, or when the structure gives no element
// for the stored number. Callers test for it.
CElement* CPlotSectionResDlg::ChosenElement() const {
    const auto* combo = GetControl<CComboBox>(kIdElement);
    const int row = combo ? combo->GetCurSel() : CListBox::kError;
    return row != CListBox::kError && Structure()
               ? Structure()->GetElementPtr(static_cast<int>(combo->GetItemData(row)))
               : nullptr;
}

// Returns -1 when nothing is selected, so that it can be told from index 0, the first design
// section.
int CPlotSectionResDlg::ChosenDesignSection() const {
    const auto* combo = GetControl<CComboBox>(kIdDesignSection);
    const int row = combo ? combo->GetCurSel() : CListBox::kError;
    return row == CListBox::kError ? -1 : static_cast<int>(combo->GetItemData(row));
}

CKeySection* CPlotSectionResDlg::ChosenKeySection() const {
    const auto* combo = GetControl<CComboBox>(kIdKeySection);
    const int row = combo ? combo->GetCurSel() : CListBox::kError;
    if (row == CListBox::kError) return nullptr;
    const auto at = static_cast<size_t>(combo->GetItemData(row));
    // The bounds test turns an index that does not fit the vector into null, which callers treat
    // as no section chosen.
    return at < m_keySections.size() ? m_keySections[at] : nullptr;
}

void CPlotSectionResDlg::FillTypes() {
    auto* combo = GetControl<CComboBox>(kIdType);
    if (!combo) return;
    combo->ResetContent();
    const std::span<const KindRow> rows =
        m_mode == 0 ? std::span<const KindRow>(kElementKinds) : std::span<const KindRow>(kSectionKinds);
    for (const KindRow& r : rows) combo->SetItemData(combo->AddString(Format("%-20s", r.row)), r.kind);
    // The handler is called directly after the selection is set, so that the kind, the list title
    // and the list follow the new rows without waiting for a notification.
    combo->SetCurSel(0);
    OnTypeChanged();
}

void CPlotSectionResDlg::OnTypeChanged() {
    const auto* combo = GetControl<CComboBox>(kIdType);
    const int row = combo ? combo->GetCurSel() : CListBox::kError;
    // Without a selected row the kind keeps its last value, and the title and list are made for
    // that one.
    if (row != CListBox::kError) m_kind = static_cast<int>(combo->GetItemData(row));
    // Both tables are searched whatever the mode. No kind stands in both, so one title at most is
    // set.
    for (const std::span<const KindRow> rows :
         {std::span<const KindRow>(kElementKinds), std::span<const KindRow>(kSectionKinds)})
        for (const KindRow& r : rows)
            if (r.kind == m_kind) SetDlgItemText(kIdListGroup, LoadResourceString(r.titleId));
    UpdateLists();
}

// Rebuilds the result list for the current kind, with the number of each result as item data for
// OnLoadResults. Refilling drops the selection but does not touch the results-to-plot list.
void CPlotSectionResDlg::UpdateLists() {
    auto* list = GetControl<CListBox>(kIdList);
    CStructure* s = Structure();
    if (!list || !s) return;
    // Emptied before any of the tests below, so that a kind without usable results shows an empty
    // list and not the rows of the previous kind.
    list->ResetContent();
    auto add = [list](int no, const std::string& name) {
        list->SetItemData(list->AddString(Format("%5d\t%s", no, name.c_str())), no);
    };
    CMemResBase* store = s->GetMemResBasePtr();
    CFrameInput* wnd = ModelWindow();
    const bool valid = wnd->GetChangeFlags().resultsInvalid == 0;
    CFrame* frame = wnd->GetFrame();
    const bool externalCases = frame && frame->IsExternalLoadcases();
    switch (m_kind) {
    case LoadCases:
    case TrafficLoads: {
        // Load cases are also listed while the results are marked invalid if the frame's load
        // cases are external. Traffic loads need valid results in either case.
        if (!store || !(valid || (m_kind == LoadCases && externalCases))) break;
        // The objects found belong to this vector and go at the end of the case, so the list takes
        // just their numbers and names.
        std::vector<std::unique_ptr<CLoadcase>> found;
        store->FindAndSortAllLoadcaseNo(0, s->GetNo(), &found);
        for (const auto& f : found) {
            if (!f) continue;
            const int no = f->GetLoadcaseNo();
            CLoadcase* lc = s->GetLoadcasePtr(no);
            // A stored case that the structure no longer knows counts as not traffic. It is then
            // listed under load cases with the name kept in the store.
            const bool traffic = lc && lc->GetTraffic();
            if (m_kind == LoadCases && !traffic) add(no, lc ? lc->GetName() : f->GetName());
            // A row needs a traffic load under the same number as well. A case marked as traffic
            // without one appears in neither list.
            if (m_kind == TrafficLoads && traffic)
                if (CTrafLoad* t = s->GetTrafLoadPtr(no)) add(no, *t->GetName());
        }
        break;
    }
    case LoadCombinations:
    case ExternalCombinations: {
        // The combinations come from the structure, and the store is asked for each one whether it
        // has results. The resultsInvalid flag plays no part in this case.
        auto* combs = s->GetLoadcombList();
        if (!combs || !store) break;
        const CKeySection* ks = m_mode == 1 ? ChosenKeySection() : nullptr;
        // Without a key section there is no place to look up forces, so the list stays empty.
        if (m_mode == 1 && !ks) break;
        for (CLoadcomb* c : *combs) {
            if (!c) continue;
            const int no = c->GetLoadcombNo();
            bool listed = false;
            if (m_mode == 0) {
                listed = store->AnyResults(2, no) != 0;
            } else if (c->GetExternal()) {
                int limit = 0, longTerm = 0;
                double forces[6] = {};
                // The call is made for its return value alone: a combination is listed when
                // external design forces exist for this key section. The limit, long-term and
                // force values read with it are dropped. A section with station number 12 is
                // looked up as element -12.
                listed = store->SectionForceInBase(0, BASE_GET, s->GetNo(), FreeSectionElement(ks), 0.0,
                                                   kExternalForces, no, limit, longTerm, forces) != 0;
            }
            if (listed) add(no, c->GetName());
        }
        break;
    }
    case SortedLines: {
        // Any one of three conditions is enough: valid results, external combinations in the
        // structure or external load cases in the frame.
        if (!store || !(valid || s->IsExternalLoadcombinations() || externalCases)) break;
        std::vector<std::unique_ptr<CSortCombLine>> found;
        store->FindAndSortAllSortLine(0, s->GetNo(), &found, INT_MAX);
        for (const auto& f : found) {
            if (!f) continue;
            CSortCombLine* line = s->GetSortCombLinePtr(f->GetSortCombLineNo());
            add(f->GetSortCombLineNo(), line ? line->GetName() : f->GetName());
        }
        break;
    }
    default: break;
    }
}

// Writes the item boxes and the chosen section into the section drawing settings. The stress item
// holds the section, the design section index and the kind. Element 7 with design section 2 and
// load cases gives 7, 2, 1, and key section 12 with external combinations gives -12, 0, 9.
void CPlotSectionResDlg::StoreSettings() {
    CDesignDrawAtt* att = ModelWindow()->GetDesignDrawAtt();
    if (!att) return;
    int item = 0, index = 0;
    if (m_mode == 0) {
        CElement* e = ChosenElement();
        const int ds = ChosenDesignSection();
        index = ds < 0 ? 0 : ds;
        // Item 0 stands for no choice. It is stored when either the element or its design section
        // is missing, with index 0 beside it.
        item = e && ds >= 0 ? e->GetNo() : 0;
    } else {
        item = FreeSectionElement(ChosenKeySection());
    }
    const int types[12] = {IsDlgButtonChecked(kIdSig) ? 1 : 0, IsDlgButtonChecked(kIdTau) ? 1 : 0,
                           IsDlgButtonChecked(kIdSigJ) ? 1 : 0};
    att->SetStressType(types);
    const int stressItem[6] = {item, index, m_kind, 0, 0, 0};
    att->SetStressItem(stressItem);
}

// Shows the chosen cross-section in the model window and then loads the results for it. An
// element's own key section is passed directly. An element without one is shown through its
// reference line and a station on it.
void CPlotSectionResDlg::ShowSection() {
    CFrameInput* wnd = ModelWindow();
    if (m_mode == 0) {
        if (CElement* e = ChosenElement()) {
            if (CKeySection* ks = e->GetSectionPtr()) {
                wnd->ShowKeySection(ks, nullptr, nullptr);
            } else {
                int line = 0;
                double s1 = 0.0, s2 = 0.0;
                // If the element has no connection to a reference line there is no station to
                // give, and the shown section is left as it is.
                if (e->FindReflineConnection(Structure(), &line, &s1, &s2)) {
                    const int ds = ChosenDesignSection();
                    const CDesignSection* section = ds >= 0 ? e->GetDesignSection(ds) : nullptr;
                    // Interpolates between the stations of the two element ends. With s1 = 10, s2
                    // = 14 and a position of 0.25 the station is 11. Without a design section the
                    // position is 0, which gives s1.
                    double station = s1 + (section ? section->GetXoverL() : 0.0) * (s2 - s1);
                    wnd->ShowKeySection(nullptr, &line, &station);
                }
            }
        }
    } else if (CKeySection* ks = ChosenKeySection()) {
        int line = 0;
        double station = ks->GetStationNo();
        wnd->ShowKeySection(ks, &line, &station);
    }
    // Runs also when no section was found, so that the stored item and the drawing still follow
    // the combos.
    OnLoadResults();
}

void CPlotSectionResDlg::OnLoadResults() {
    CFrameInput* wnd = ModelWindow();
    CDesignDrawAtt* att = wnd->GetDesignDrawAtt();
    CStructure* s = Structure();
    if (!att || !s) return;
    CWaitCursor wait;
    // Stored before the tests that follow, so the choices reach the settings even when no results
    // can be loaded.
    StoreSettings();
    const auto* list = GetControl<CListBox>(kIdList);
    // Without a result store, or outside section mode, the plot list and the stress switch stay as
    // they are. The redraw at the end takes place all the same.
    if (s->GetMemResBasePtr() && wnd->GetDisplayMode() == CFrameInput::kSectionMode && list) {
        att->SetStressShow(1);
        // The selection replaces what was loaded before. With no row selected the list ends up
        // empty, which is how "Clear!" removes the results from the drawing.
        att->EmptyLCResToPlotList();
        for (int row : list->GetSelItems()) {
            const int n = static_cast<int>(list->GetItemData(row));
            if (m_kind == TrafficLoads)
                for (int k = 0; k < kEnvelopeCount; ++k) att->AddLCResToPlotList(n + k, 0);
            else if (m_kind == SortedLines)
                for (int k = 0; k < kEnvelopeCount; ++k) att->AddLCResToPlotList(n, kSortLineFirstCode + k);
            else
                att->AddLCResToPlotList(n, 0);
        }
    }
    wnd->RedrawAnimation();
}

// A scale change goes straight into the settings and the drawing, without StoreSettings or a new
// loading of results. A spin other than the text one counts as the value scale.
void CPlotSectionResDlg::OnScale(int spinId, double factor) {
    CDesignDrawAtt* att = ModelWindow()->GetDesignDrawAtt();
    if (!att) return;
    if (spinId == kIdTextSpin)
        att->SetStressTextFac(factor);
    else
        att->SetStressFac(factor);
    ModelWindow()->RedrawAnimation();
}

void CPlotSectionResDlg::OnClosing() {
    // Stored while the controls can still be read. The item boxes are set from this table at the
    // next opening, whereas the combos start again at their first rows.
    StoreSettings();
    EnableSelectors(true);
    if (CDesignDrawAtt* att = ModelWindow()->GetDesignDrawAtt()) {
        att->SetStressShow(0);
        att->EmptyLCResToPlotList();
    }
}

bool CPlotSectionResDlg::OnCommand(int id, unsigned code) {
    if (code == CBN_SELCHANGE) {
        switch (id) {
        case kIdElement:
            // The design sections have to follow the new element before ShowSection reads them.
            // The result list is not refilled, since in mode 0 it does not depend on the element.
            FillDesignSections();
            ShowSection();
            return true;
        case kIdDesignSection:
            // The new index is in the settings before ShowKeySection is called. OnLoadResults
            // stores the same choices again at the end of ShowSection.
            StoreSettings();
            ShowSection();
            return true;
        case kIdKeySection:
            // The results are loaded with the rows still selected. UpdateLists then rebuilds the
            // list, because in mode 1 its rows depend on the key section, and the selection is
            // gone afterwards.
            ShowSection();
            UpdateLists();
            return true;
        case kIdType: OnTypeChanged(); return true;
        default: break;
        }
    }
    if (code != BN_CLICKED) return CResultPlotDlg::OnCommand(id, code);
    switch (id) {
    case kIdByElements: EnterMode(0); return true;
    case kIdBySections: EnterMode(1); return true;
    // A change of an item box does the same as "Load Results!", so the new item shows at once for
    // the selected rows.
    case kIdSig:
    case kIdTau:
    case kIdSigJ:
    case kIdLoad: OnLoadResults(); return true;
    case kIdClear:
        // The rows stay in the list and lose just their selection. ShowSection then loads that
        // empty selection.
        if (auto* list = GetControl<CListBox>(kIdList))
            for (int i = 0; i < list->GetCount(); ++i) list->SetSel(i, false);
        ShowSection();
        return true;
    case kIdHelp: Help(); return true;
    default: return CResultPlotDlg::OnCommand(id, code);
    }
}

// ==== The specification

namespace {

using S = CPlotSecResSpecify;
// CS_GROUP marks the first button of each radio group, and the buttons after it are counted from
// 0. Their order here therefore defines the stored values: 0 to 3 for the value choice, 0 or 1 for
// the plot type and 0 for applying zoom.
constexpr DlgControl kSpecControls[] = {
    {S::kIdItemsGroup, CtlKind::GroupBox, "Items to plot", 0, {7, 4, 110, 104}, 0},
    {S::kIdItems[0], CtlKind::CheckBox, "Sig", 0, {13, 16, 90, 10}, CS_TABSTOP},
    {S::kIdItems[1], CtlKind::CheckBox, "Tau", 0, {13, 28, 90, 10}, CS_TABSTOP},
    {S::kIdItems[2], CtlKind::CheckBox, "Sig J", 0, {13, 40, 90, 10}, CS_TABSTOP},
    {S::kIdItems[3], CtlKind::CheckBox, "UR Wk", 0, {13, 52, 90, 10}, CS_TABSTOP},
    {S::kIdItems[4], CtlKind::CheckBox, "UR Sig c", 0, {13, 64, 90, 10}, CS_TABSTOP},
    {S::kIdItems[5], CtlKind::CheckBox, "UR Sig re", 0, {13, 76, 90, 10}, CS_TABSTOP},
    {S::kIdItems[6], CtlKind::CheckBox, "UR Sig pre", 0, {13, 88, 90, 10}, CS_TABSTOP},
    {S::kIdDirection, CtlKind::CheckBox, "Stress dir.", 0, {7, 112, 90, 10}, CS_TABSTOP},
    {S::kIdPlotTypeGroup, CtlKind::GroupBox, "Plot type", 0, {124, 4, 130, 40}, 0},
    {S::kIdAll, CtlKind::RadioButton, "All results", 0, {130, 16, 110, 10}, CS_GROUP | CS_TABSTOP},
    {S::kIdEnvelope, CtlKind::RadioButton, "Envelope", 0, {130, 28, 110, 10}, 0},
    {S::kIdValueGroup, CtlKind::GroupBox, "Spec. of value on plot", 0, {124, 48, 130, 64}, 0},
    {S::kIdNoValue, CtlKind::RadioButton, "No value", 0, {130, 60, 120, 10}, CS_GROUP | CS_TABSTOP},
    {S::kIdMaxAll, CtlKind::RadioButton, "Max among all load comb.", 0, {130, 72, 120, 10}, 0},
    {S::kIdMaxEach, CtlKind::RadioButton, "Max for each load comb", 0, {130, 84, 120, 10}, 0},
    {S::kIdAllValues, CtlKind::RadioButton, "All values", 0, {130, 96, 120, 10}, 0},
    {S::kIdZoomGroup, CtlKind::GroupBox, "Zooming on attribute", 0, {7, 126, 247, 40}, 0},
    {S::kIdZoom, CtlKind::RadioButton, "Apply zooming on attribute", 0, {13, 138, 200, 10}, CS_GROUP | CS_TABSTOP},
    {S::kIdNoZoom, CtlKind::RadioButton, "Do not apply zooming on attribute", 0, {13, 150, 200, 10}, 0},
    {S::kIdScaleGroup, CtlKind::GroupBox, "Scaling factors", 0, {7, 170, 247, 58}, 0},
    {IDC_STATIC, CtlKind::Static, "Text scaling factor", 0, {13, 184, 110, 8}, 0},
    {S::kIdTextFac, CtlKind::Edit, "", 0, {130, 182, 50, 12}, CS_BORDER | CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Value scaling factor", 0, {13, 198, 110, 8}, 0},
    {S::kIdValueFac, CtlKind::Edit, "", 0, {130, 196, 50, 12}, CS_BORDER | CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "UR red color limit", 0, {13, 212, 110, 8}, 0},
    {S::kIdURFac, CtlKind::Edit, "", 0, {130, 210, 50, 12}, CS_BORDER | CS_TABSTOP},
    {IDOK, CtlKind::PushButton, nullptr, 61600, {262, 8, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, 61601, {262, 26, 50, 14}, CS_TABSTOP},
    {S::kIdHelp, CtlKind::PushButton, nullptr, 61602, {262, 44, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kSpecTemplate = {
    S::kTemplateId, 319, 234, "Specify section results to plot", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
    kSpecControls};

}  // namespace

const DlgTemplate& CPlotSecResSpecify::Template() { return kSpecTemplate; }

// The parent is kept because ModelWindow starts its search there.
CPlotSecResSpecify::CPlotSecResSpecify(CWnd* parent) : CDialog(kSpecTemplate, parent), m_parent(parent) {}

// Climbs from the parent, which is tested itself, until a window is a CFrameInput. When there is
// none the result is null: the fields then keep their default values and OK writes nothing.
CFrameInput* CPlotSecResSpecify::ModelWindow() const {
    for (CWnd* w = m_parent; w; w = w->GetParent())
        if (auto* model = dynamic_cast<CFrameInput*>(w)) return model;
    return nullptr;
}

bool CPlotSecResSpecify::OnInitDialog() {
    if (const CDesignDrawAtt* att = ModelWindow() ? ModelWindow()->GetDesignDrawAtt() : nullptr) {
        int types[12] = {};
        att->GetStressType(types);
        // The first seven entries of the table belong to the boxes, in the same order as kIdItems.
        for (int k = 0; k < 7; ++k) m_items[k] = types[k] ? 1 : 0;
        m_direction = att->GetStressDir() ? 1 : 0;
        // Any stored value other than 1 is shown as "All results", so that one button of the group
        // is on.
        m_spec = att->GetStressSpec() == 1 ? 1 : 0;
        // A value outside 0 to 3 has no button. A stored 5, for example, becomes 0, "No value".
        m_valueSpec = att->GetStressValSpec() >= 0 && att->GetStressValSpec() <= 3 ? att->GetStressValSpec() : 0;
        // The field is the reverse of the setting, because "Apply zooming" is the first button of
        // its group: zoom on gives 0 and zoom off gives 1.
        m_noZoom = att->GetStressZoom() ? 0 : 1;
        m_textFac = att->GetStressTextFac();
        m_valueFac = att->GetStressFac();
        m_urFac = att->GetStressURFac();
    }
    // Comes last, because the base class fills the controls from the members through
    // DoDataExchange. Values read after it would not show.
    return CDialog::OnInitDialog();
}

// Serves both directions, from members to controls at the start and back on OK. Each radio group
// is named by its first button and exchanged as the position of the button that is on.
void CPlotSecResSpecify::DoDataExchange(CDataExchange& dx) {
    for (int k = 0; k < 7; ++k) DDX_Check(dx, kIdItems[k], m_items[k]);
    DDX_Check(dx, kIdDirection, m_direction);
    DDX_Radio(dx, kIdAll, m_spec);
    DDX_Radio(dx, kIdNoValue, m_valueSpec);
    DDX_Radio(dx, kIdZoom, m_noZoom);
    DDX_Text(dx, kIdTextFac, m_textFac);
    DDX_Text(dx, kIdValueFac, m_valueFac);
    DDX_Text(dx, kIdURFac, m_urFac);
}

void CPlotSecResSpecify::OnOK() {
    // The settings are written after the whole exchange has succeeded, so a field that does not
    // read leaves all of them unchanged.
    if (!UpdateData(true)) return;
    CFrameInput* wnd = ModelWindow();
    if (CDesignDrawAtt* att = wnd ? wnd->GetDesignDrawAtt() : nullptr) {
        att->SetStressFac(m_valueFac);
        att->SetStressTextFac(m_textFac);
        att->SetStressURFac(m_urFac);
        att->SetStressValSpec(m_valueSpec);
        att->SetStressSpec(m_spec);
        att->SetStressDir(m_direction);
        int types[12] = {};
        for (int k = 0; k < 7; ++k) types[k] = m_items[k];
        att->SetStressType(types);
        // Turns the button position back into the setting: position 0, "Apply zooming", is stored
        // as 1.
        att->SetStressZoom(m_noZoom == 0 ? 1 : 0);
    }
    EndDialog(IDOK);
    // The window was looked up before the dialog ended, and the refresh follows the writing so
    // that the drawing shows the new settings.
    if (wnd) wnd->RefreshModel();
}

bool CPlotSecResSpecify::OnCommand(int id, unsigned code) {
    if (id == kIdHelp && code == BN_CLICKED) {
        ShowHelp(163);
        return true;
    }
    return CDialog::OnCommand(id, code);
}

}  // namespace vx
