// "OK" of the dynamic-properties listing (OnOK), in order:
//  1. the choices read: load case and element numbers (0 when none), the section's index;
//  2. the model window's displacement, section-force, combination, section-force information,
//     eigen-mode and buckling-mode plot lists emptied;
//  3. the listing made (MakeListing): on the model window's whole-structure frame for a project
//     of one model, else on a frame of the model whose wind or earthquake analysis solves the
//     load case. Without a chosen load case such a project has no model to take, and nothing is
//     computed;
//  4. the listing ("Noting To List" when empty) shown in the dialog library's listing window and
//     the dialog ended; without the library the dialog stays open.
#include "frame_app/results/ListDynPropDlg.h"

#include <memory>

#include "analysis/Frame.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/results/SolveResources.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/FrameDrawAtt.h"
#include "model/Loadcase.h"
#include "model/Model.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/ui/DlgLibrary.h"

namespace vx {

namespace {

using D = CListDynPropDlg;
// The combos are sorted, so an entry's place is known only once AddString has put it in. The fill
// code therefore attaches each pointer at the index AddString returns, not at a running counter.
constexpr DlgControl kControls[] = {
    {IDC_STATIC, CtlKind::Static, "Load case", 0, {14, 14, 60, 8}, 0},
    {D::kIdLoadcase, CtlKind::ComboBox, "", 0, {80, 12, 60, 14}, CS_SORTED | CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Element no.", 0, {14, 40, 60, 8}, 0},
    {D::kIdElement, CtlKind::ComboBox, "", 0, {80, 38, 60, 14}, CS_SORTED | CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Section", 0, {14, 66, 60, 8}, 0},
    {D::kIdSection, CtlKind::ComboBox, "", 0, {80, 64, 60, 14}, CS_SORTED | CS_TABSTOP},
    {IDOK, CtlKind::PushButton, nullptr, 61600, {30, 128, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, 61601, {116, 128, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {
    D::kTemplateId, 196, 154, "List dynamic properties", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kControls};

// Returns the pointer carried by the selected entry, or null when the combo is absent or nothing
// is selected. The cast can't check the type, so T must be what the fill code stored: CElement for
// kIdElement, CLoadcase for kIdLoadcase.
template <class T> T* ItemOf(const CComboBox* combo) {
    if (!combo) return nullptr;
    const int at = combo->GetCurSel();
    return at < 0 ? nullptr : reinterpret_cast<T*>(combo->GetItemData(at));
}

}  // namespace

const DlgTemplate& CListDynPropDlg::Template() { return kTemplate; }

CListDynPropDlg::CListDynPropDlg(CFrameInput* modelWindow)
    : CDialog(kTemplate, modelWindow), m_modelWindow(modelWindow) {}

// The base call comes first because the controls are fetched right after it. Without a model
// window or a structure the dialog still opens, with empty combos, and MakeListing then answers
// kNothingToList.
bool CListDynPropDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_structure = m_modelWindow ? m_modelWindow->GetStructure() : nullptr;
    if (!m_structure) return true;
    if (auto* elements = GetControl<CComboBox>(kIdElement)) {
        if (auto* list = m_structure->GetElementList())
            for (CElement* e : *list) {
                // An element without design sections is left out, as the section combo would have
                // nothing to offer for it.
                if (!e || e->GetNo() <= 0 || e->GetSectionListPtr()->empty()) continue;
                // Padding to five places makes text order equal number order: "    9 " sorts
                // before "   10 ", whereas a bare "10" would sort before "9".
                const int at = elements->AddString(Format("%5d ", e->GetNo()));
                elements->SetItemData(at, reinterpret_cast<std::intptr_t>(e));
            }
        if (elements->GetCount() > 0) elements->SetCurSel(0);
    }
    // Has to follow the element selection above, because the sections are taken from the selected
    // element.
    FillSectionCombo();
    if (auto* loadcases = GetControl<CComboBox>(kIdLoadcase)) {
        if (auto* list = m_structure->GetLoadcaseList())
            for (CLoadcase* lc : *list) {
                if (!lc || !lc->GetDynamic()) continue;
                const int at = loadcases->AddString(Format("%5d ", lc->GetLoadcaseNo()));
                loadcases->SetItemData(at, reinterpret_cast<std::intptr_t>(lc));
            }
        if (loadcases->GetCount() > 0) loadcases->SetCurSel(0);
    }
    return true;
}

// Refills the sections for the selected element and keeps the selected position where it can. With
// no element selected the combo stays empty.
void CListDynPropDlg::FillSectionCombo() {
    auto* sections = GetControl<CComboBox>(kIdSection);
    if (!sections) return;
    const int before = sections->GetCurSel();
    sections->ResetContent();
    CElement* e = ItemOf<CElement>(GetControl<CComboBox>(kIdElement));
    if (!e) return;
    for (const auto& s : *e->GetSectionListPtr()) {
        if (!s) continue;
        const int at = sections->AddString(Format("%5.3f ", s->GetXoverL()));
        sections->SetItemData(at, reinterpret_cast<std::intptr_t>(s.get()));
    }
    const int count = sections->GetCount();
    if (count == 0) return;
    // The position is carried over, not the x/L value. With position 4 selected before and 3
    // sections now, the last one (2) is taken; position 1 stays 1; no selection (-1) becomes 0.
    sections->SetCurSel(before < 0 ? 0 : before < count ? before : count - 1);
}

bool CListDynPropDlg::OnCommand(int id, unsigned code) {
    if (id == kIdElement && code == CBN_SELCHANGE) {
        FillSectionCombo();
        return true;
    }
    return CDialog::OnCommand(id, code);
}

int CListDynPropDlg::SelectedLoadcaseNo() const {
    const CLoadcase* lc = ItemOf<CLoadcase>(GetControl<CComboBox>(kIdLoadcase));
    return lc ? lc->GetLoadcaseNo() : 0;
}

int CListDynPropDlg::SelectedElementNo() const {
    const CElement* e = ItemOf<CElement>(GetControl<CComboBox>(kIdElement));
    return e ? e->GetNo() : 0;
}

// The frame and the drawing settings are tested separately, so a missing frame doesn't keep the
// lists in the settings from being emptied.
void CListDynPropDlg::EmptyPlotLists() {
    if (!m_modelWindow) return;
    if (CFrame* frame = m_modelWindow->GetFrame()) {
        frame->EmptyAllDisplLists();
        frame->EmptyAllForceLists();
    }
    if (CFrameDrawAtt* att = m_modelWindow->GetFrameDrawAtt()) {
        att->EmptyLCombResToPlotList();
        att->EmptySecForInfoList();
        att->EmptyEigenModeToPlotList();
        att->EmptyBucklingModeToPlotList();
    }
}

std::string CListDynPropDlg::MakeListing(int loadcaseNo, int elementNo, int sectionIndex) const {
    std::string text;
    if (!m_structure || !m_modelWindow) return kNothingToList;
    const auto* models = m_structure->GetModelList();
    // A missing model list is treated like a project of one model.
    if (!models || models->GetCount() < 2) {
        if (CFrame* frame = m_modelWindow->GetStructureFrame())
            frame->StartCalcDynSectionForces(loadcaseNo, elementNo, sectionIndex, &text);
    } else if (CLoadcase* lc = m_structure->GetLoadcasePtr(loadcaseNo); lc && loadcaseNo != 0) {
        double frequency = 0.0;
        // Stays -1 unless FindEigenFreq sets it, and a negative number means no model, so no frame
        // is made and the text stays empty. The frequency is only received here, not used.
        int modelNo = -1;
        lc->FindEigenFreq(m_structure, 0, &frequency, &modelNo, nullptr);
        if (CModel* model = modelNo >= 0 ? m_structure->GetModelPtr(modelNo) : nullptr) {
            // This frame is destroyed at the end of the block. The listing outlives it because it
            // is written to text, which belongs to the method.
            auto frame = std::make_unique<CFrame>(model, nullptr, m_structure, m_modelWindow->GetFrameDrawAtt());
            frame->UpdatePointers(0);
            frame->StartCalcDynSectionForces(loadcaseNo, elementNo, sectionIndex, &text);
        }
    }
    return text.empty() ? std::string(kNothingToList) : text;
}

void CListDynPropDlg::OnOK() {
    const int loadcaseNo = SelectedLoadcaseNo();
    const int elementNo = SelectedElementNo();
    const auto* sections = GetControl<CComboBox>(kIdSection);
    // The position in the combo is passed on, with 0 standing in when no section is selected.
    const int sectionIndex = sections && sections->GetCurSel() >= 0 ? sections->GetCurSel() : 0;
    EmptyPlotLists();
    std::string text = MakeListing(loadcaseNo, elementNo, sectionIndex);
    CVexaFrameDoc* doc = m_modelWindow ? m_modelWindow->GetDocument() : nullptr;
    CDlgLibrary* library = doc ? doc->GetDlgLibrary() : nullptr;
    // By now the plot lists are already emptied, so this exit undoes nothing; it only skips the
    // display and leaves the dialog open.
    if (!library || !library->IsLoaded()) return;
    // The library gets the address of a local string, which works because the call is modal and
    // returns before text goes out of scope.
    library->DoModalDialog(kListingType, m_structure, 0, &text);
    EndDialog(IDOK);
}

std::span<const DlgTemplate* const> ListDynPropDialogTemplates() {
    // Static because the returned span only points at the array and would dangle if the array were
    // local.
    static const DlgTemplate* const templates[] = {&CListDynPropDlg::Template()};
    return templates;
}

}  // namespace vx
