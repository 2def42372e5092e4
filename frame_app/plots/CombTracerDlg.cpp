// The combination tracer.
//
//   1. OnInitDialog: ordinary combinations, the first one chosen; the elements with design
//      sections, the first chosen, and its sections; the twelve components, the first chosen and
//      the list disabled (ordinary combinations hold all six forces).
//   2. A new type refills the combinations keeping the row and enables the components for sorted
//      combinations and lines; a new element refills its sections keeping the row; a new section
//      takes its x/L; each keeps the component.
//   3. OnCalculate: the element's sorted combinations recomputed in the store; the chosen
//      combination split into load cases (an ordinary one by the first component, as the printed
//      sum check splits it) and its stored sum read; the listing server's text with
//      the "DB. sum" line (or the error line) and a rule shown in the listing window while the
//      model window and this dialog are disabled.
#include "frame_app/plots/CombTracerDlg.h"

#include "analysis/CombServer.h"
#include "analysis/Frame.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/Id.h"
#include "model/Loadcomb.h"
#include "model/MemResBase.h"
#include "model/SortComb.h"
#include "model/SortCombLine.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/Progress.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DlgLibrary.h"
#include "reports/ListServer.h"

namespace vx {

namespace {

using D = CCombTracerDlg;
constexpr DlgControl kControls[] = {
    {D::kIdGroup, CtlKind::GroupBox, "Combinations:", 0, {7, 4, 180, 156}, 0},
    {IDC_STATIC, CtlKind::Static, "Combination type:", 0, {13, 16, 90, 8}, 0},
    {D::kIdType, CtlKind::ComboBox, "", 0, {13, 26, 168, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Select combination:", 0, {13, 44, 90, 8}, 0},
    {D::kIdCombination, CtlKind::ListBox, "", 0, {13, 54, 168, 100}, CS_BORDER | CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Select element:", 0, {194, 4, 62, 8}, 0},
    {D::kIdElement, CtlKind::ListBox, "", 0, {194, 14, 62, 60}, CS_BORDER | CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Select design section:", 0, {194, 78, 80, 8}, 0},
    {D::kIdSection, CtlKind::ComboBox, "", 0, {194, 88, 62, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Select component:", 0, {276, 4, 70, 8}, 0},
    {D::kIdComponent, CtlKind::ListBox, "", 0, {276, 14, 70, 146}, CS_BORDER | CS_TABSTOP},
    {D::kIdShowZero, CtlKind::CheckBox, "Show zero contributions", 0, {7, 166, 120, 10}, CS_TABSTOP},
    {D::kIdCalculate, CtlKind::PushButton, "Calculate!", 0, {214, 164, 60, 14}, CS_TABSTOP},
    {IDOK, CtlKind::PushButton, "Close", 0, {286, 164, 60, 14}, CS_DEFAULT | CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {
    D::kTemplateId, 353, 184, "Combination tracer", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kControls};

constexpr const char* kTypeRows[] = {"ORDINARY COMBINATIONS", "SORTED COMBINATIONS", "SORTED COMBINATION LINES"};
constexpr const char* kComponentRows[12] = {" MAX-PL", " MAX-PM", " MAX-PN", " MAX-ML", " MAX-MM", " MAX-MN",
                                            " MIN-PL", " MIN-PM", " MIN-PN", " MIN-ML", " MIN-MM", " MIN-MN"};
// Result codes of the stored sums: an ordinary combination, a sorted combination's component
// (21 + component) and a sorted line's (41 + component).
constexpr int kOrdinaryCode = 2, kSortedFirstCode = 21, kLineFirstCode = 41;
// The listing server's kinds: 2 ordinary, 3 sorted combination, 4 sorted line.
constexpr int kListingKindOffset = 1;
// The governing sorted combinations of a line at a section: twenty numbers, by component.
constexpr int kGovEntries = 20;
constexpr int kListingWindow = 6, kRuleLength = 101;

int KeptRow(int previous, int count) {
    if (count <= 0) return CListBox::kError;
    if (previous == CListBox::kError || previous < 0) return 0;
    return previous < count ? previous : count - 1;
}

}  // namespace

const DlgTemplate& CCombTracerDlg::Template() { return kTemplate; }

CCombTracerDlg::CCombTracerDlg(CFrameInput* modelWindow)
    : CDialog(kTemplate, modelWindow), m_modelWindow(modelWindow) {}

void CCombTracerDlg::DoDataExchange(CDataExchange& dx) { DDX_Check(dx, kIdShowZero, m_showZero); }

bool CCombTracerDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (auto* types = GetControl<CComboBox>(kIdType)) {
        for (int t = 0; t < 3; ++t) types->SetItemData(types->AddString(kTypeRows[t]), t + 1);
        types->SetCurSel(0);
    }
    m_type = Ordinary;
    FillCombinations();
    if (CWnd* w = GetDlgItem(kIdComponent)) w->EnableWindow(false);
    if (auto* elements = GetControl<CListBox>(kIdElement); elements && m_structure) {
        if (auto* all = m_structure->GetElementList())
            for (CElement* e : *all)
                if (e && e->GetNo() > 0 && !e->GetSectionListPtr()->empty())
                    elements->SetItemData(elements->AddString(Format("%5d ", e->GetNo())), e->GetNo());
        if (elements->GetCount() > 0) {
            elements->SetCurSel(0);
            m_elementNo = static_cast<int>(elements->GetItemData(0));
        }
    }
    m_component = 0;
    OnElementChanged();
    UpdateData(false);
    return true;
}

void CCombTracerDlg::FillCombinations() {
    auto* list = GetControl<CListBox>(kIdCombination);
    if (!list || !m_structure) return;
    const int previous = list->GetCurSel();
    list->ResetContent();
    auto add = [list](int no, const std::string& name) {
        list->SetItemData(list->AddString(Format("%5d   %-20s", no, name.c_str())), no);
    };
    if (m_type == Ordinary) {
        if (auto* all = m_structure->GetLoadcombList())
            for (CLoadcomb* c : *all)
                if (c) add(c->GetLoadcombNo(), c->GetName());
    } else if (m_type == Sorted) {
        if (auto* all = m_structure->GetSortCombList())
            for (CSortComb* c : *all)
                if (c) add(c->GetSortCombNo(), *c->GetName());
    } else if (auto* all = m_structure->GetSortCombLineList()) {
        for (CSortCombLine* l : *all)
            if (l) add(l->GetSortCombLineNo(), l->GetName());
    }
    list->SetCurSel(KeptRow(previous, list->GetCount()));
}

void CCombTracerDlg::FillSections() {
    auto* sections = GetControl<CComboBox>(kIdSection);
    if (!sections) return;
    const int previous = sections->GetCurSel();
    sections->ResetContent();
    if (CElement* e = m_structure ? m_structure->GetElementPtr(m_elementNo) : nullptr) {
        int index = 0;
        for (const auto& ds : *e->GetSectionListPtr())
            sections->SetItemData(sections->AddString(Format("%5.3f ", ds->GetXoverL())), index++);
    }
    sections->SetCurSel(KeptRow(previous, sections->GetCount()));
}

void CCombTracerDlg::FillComponents() {
    auto* list = GetControl<CListBox>(kIdComponent);
    if (!list) return;
    list->ResetContent();
    for (const char* row : kComponentRows) list->AddString(Format("%-20s", row));
    list->SetCurSel(m_component);
}

void CCombTracerDlg::OnElementChanged() {
    FillSections();
    OnSectionChanged();
}

void CCombTracerDlg::OnSectionChanged() {
    const auto* sections = GetControl<CComboBox>(kIdSection);
    CElement* e = m_structure ? m_structure->GetElementPtr(m_elementNo) : nullptr;
    const int row = sections ? sections->GetCurSel() : CListBox::kError;
    const CDesignSection* ds =
        e && row != CListBox::kError ? e->GetDesignSection(static_cast<int>(sections->GetItemData(row))) : nullptr;
    m_xOverL = ds ? ds->GetXoverL() : 0.0;
    FillComponents();
}

void CCombTracerDlg::OnCalculate() {
    UpdateData(true);
    CMemResBase* store = m_structure ? m_structure->GetMemResBasePtr() : nullptr;
    if (!store) return;
    std::string text;
    {
        CWaitCursor wait;
        CCombServer server(m_structure, m_modelWindow ? m_modelWindow->GetStructureFrame() : nullptr);
        server.CalcComb(m_elementNo);
        const auto* list = GetControl<CListBox>(kIdCombination);
        const int row = list ? list->GetCurSel() : CListBox::kError;
        if (row == CListBox::kError) return;
        const int n = static_cast<int>(list->GetItemData(row));
        const int structNo = m_structure->GetNo();
        CLoadfactList factors;
        int method = 0, govNo = 0, limit = 0, longTerm = 0;
        std::string name, govName;
        double sums[6] = {};
        bool found = false;
        auto read = [&](int code) {
            return store->SectionForceInBase(0, BASE_GET, structNo, m_elementNo, m_xOverL, code, n, limit, longTerm,
                                             sums) != 0;
        };
        // An ordinary combination holds all six forces and its component list is off: the component
        // left chosen from a sorted type must not pick the force its shares are of. It is split and
        // listed as the printed sum check does, by the first component.
        const int component = m_type == Ordinary ? 0 : m_component;
        if (m_type == Ordinary) {
            if (CLoadcomb* c = m_structure->GetLoadcombPtr(n)) {
                name = c->GetName();
                server.SplitLoadComb(c, &factors, 1.0, component, m_elementNo, m_xOverL);
            }
            found = read(kOrdinaryCode);
        } else if (m_type == Sorted) {
            if (CSortComb* c = m_structure->GetSortCombPtr(n)) {
                name = *c->GetName();
                method = c->GetCombMethod();
                server.SplitSortComb(c, &factors, 1.0, m_component, m_elementNo, m_xOverL);
            }
            found = read(kSortedFirstCode + m_component);
        } else {
            if (CSortCombLine* l = m_structure->GetSortCombLinePtr(n)) name = l->GetName();
            found = read(kLineFirstCode + m_component);
            int gov[kGovEntries] = {};
            if (found && store->GovSortCombInBase(0, BASE_GET, structNo, m_elementNo, m_xOverL, n, gov)) {
                govNo = gov[m_component];
                if (CSortComb* c = m_structure->GetSortCombPtr(govNo)) {
                    govName = *c->GetName();
                    method = c->GetCombMethod();
                    server.SplitSortComb(c, &factors, 1.0, m_component, m_elementNo, m_xOverL);
                }
            }
        }
        CListServer listing(m_structure);
        listing.MakeCombTracerListing(text, &factors, m_elementNo, m_xOverL, component, method, m_showZero,
                                      m_type + kListingKindOffset, govNo, n, name, govName);
        text += Format("%6s %-15s  %12s", "", "", "DB. sum  :");
        if (found)
            text += Format("%10.1f %10.1f %10.1f %10.1f %10.1f %10.1f\r\n", sums[0], sums[1], sums[2], sums[3], sums[4],
                           sums[5]);
        else
            text += "Error! not all results were found!\r\n";
        text += std::string(kRuleLength, '-') + "\r\n";
    }
    m_text = text;
    CVexaFrameDoc* doc = m_modelWindow ? m_modelWindow->GetDocument() : nullptr;
    CDlgLibrary* library = doc ? doc->GetDlgLibrary() : nullptr;
    if (!library || !library->IsLoaded()) return;
    m_modelWindow->EnableWindow(false);
    EnableWindow(false);
    library->DoModalDialog(kListingWindow, m_structure, 0, &text);
    m_modelWindow->EnableWindow(true);
    EnableWindow(true);
}

bool CCombTracerDlg::OnCommand(int id, unsigned code) {
    if (code == CBN_SELCHANGE || code == LBN_SELCHANGE) {
        switch (id) {
        case kIdType: {
            const auto* types = GetControl<CComboBox>(kIdType);
            if (types->GetCurSel() != CListBox::kError)
                m_type = static_cast<int>(types->GetItemData(types->GetCurSel()));
            if (CWnd* w = GetDlgItem(kIdComponent)) w->EnableWindow(m_type != Ordinary);
            FillCombinations();
            return true;
        }
        case kIdElement: {
            const auto* elements = GetControl<CListBox>(kIdElement);
            if (elements->GetCurSel() != CListBox::kError)
                m_elementNo = static_cast<int>(elements->GetItemData(elements->GetCurSel()));
            OnElementChanged();
            return true;
        }
        case kIdSection: OnSectionChanged(); return true;
        case kIdComponent: {
            const int row = GetControl<CListBox>(kIdComponent)->GetCurSel();
            if (row != CListBox::kError) m_component = row;
            return true;
        }
        case kIdCombination: return true;
        default: break;
        }
    }
    if (code == BN_CLICKED && id == kIdCalculate) {
        OnCalculate();
        return true;
    }
    return CDialog::OnCommand(id, code);
}

}  // namespace vx
