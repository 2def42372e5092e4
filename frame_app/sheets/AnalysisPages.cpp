// The calculation-group and analyses pages and the analysis setup dialog.
//
// Lines:
//   CALCGRP  "%i  %i  %i  %i  %i  " (group, type, From, To, Step), the quoted name, " \r\n"; the
//            types whose To and Step are hidden (creep, eigenvalue, buckling) write them as 0;
//   ANALYSIS "%i  %i  %i   %i    %.3f " (analysis, model, group, setup, time), the quoted name,
//            " \r\n". The time field stays disabled: every analysis is written at time 0.000.
//
// The setup dialog's protocol:
// 1. OnInitDialog takes the model from the analyses page's sheet and fills the setups list (every
//    setup, numbered 0 or below included), selecting the first; the selection fills the fields.
// 2. Apply (OnApply) reads the fields; a field that does not read stops it with the prompt and
//    nothing is made. Else the setup of the number is made or replaced, the list refilled with it
//    selected, the change 708 (action 5) recorded and the page's setup list refilled.
// 3. Delete (OnDelete) removes the selected setup and records 708 (action 99) unless an analysis
//    uses it; then a box names that analysis and nothing goes. The page's list is refilled.
// 4. Close and the dialog's cancel end the dialog and refill the page's setup list.
#include "frame_app/sheets/AnalysisPages.h"

#include "model/Analysis.h"
#include "model/AnalysisSetup.h"
#include "model/CalcGroup.h"
#include "model/DynLoad.h"
#include "model/Loadcase.h"
#include "model/Model.h"
#include "model/Structure.h"
#include "model/TrafLoad.h"
#include "platform/MessageBox.h"

namespace vx {

namespace {

// The first three say which list has changed, the last two what was done to it. The kinds table
// and the RecordChange calls of the setup dialog share them, so a number changed here changes
// both.
constexpr int kAllCalcGroups = 704, kAllAnalyses = 706, kAllSetups = 708, kBaseWrite = 5, kBaseDelete = 99;

// Plain functions around the two member calls, so that the table below can hold them as function
// pointers.
void EmptyCalcGroups(CStructure& s) { s.EmptyCalcGroupList(); }
void EmptyAnalyses(CStructure& s) { s.EmptyAnalysisList(); }

// Calculation groups, then analyses: the models-and-analyses sheet applies them in this order.
constexpr InputKind kKinds[] = {
    {1204, InputKind::Page, "CCalcGroupPrP", 256, 62884, {45}, EmptyCalcGroups, kAllCalcGroups, kBaseDelete, nullptr},
    {1205, InputKind::Page, "CAnalysisPrP", 255, 62885, {46}, EmptyAnalyses, kAllAnalyses, kBaseDelete, nullptr},
};

// Both pages use one size and one text area. Their upper group boxes end at 4 + 110 = 114 and 52 +
// 62 = 114, just above the text frame at 118; the frame ends at 118 + 88 = 206, above the buttons
// at 212. A taller group box needs all of these moved.
constexpr int kPageCx = 280, kPageCy = 232;
constexpr unsigned kEdit = CS_BORDER | CS_TABSTOP, kText = CS_MULTILINE | CS_BORDER | CS_TABSTOP | CS_MONOSPACE;
constexpr DlgRect kTextFrame = {7, 118, 266, 88}, kTextBox = {14, 130, 252, 70};

using G = CCalcGroupPrP;
// The range captions and labels here are only starting texts. OnTypeChange replaces them from
// kTypes as soon as the page opens, so a lasting change of wording belongs in that table.
constexpr DlgControl kCalcGroupControls[] = {
    {1739, CtlKind::GroupBox, "Calculation Groups", 0, {7, 4, 266, 110}, 0},
    {1786, CtlKind::Static, "Calculation Group No.:", 0, {14, 16, 84, 8}, 0},
    {G::kIdNumber, CtlKind::Edit, "", 0, {100, 14, 36, 12}, kEdit},
    {1740, CtlKind::Static, "Name:", 0, {144, 16, 24, 8}, 0},
    {G::kIdName, CtlKind::Edit, "", 0, {170, 14, 96, 12}, kEdit},
    {1882, CtlKind::Static, "Type of calculation:", 0, {14, 32, 84, 8}, 0},
    {G::kIdType, CtlKind::ComboBox, "", 0, {100, 30, 120, 14}, CS_TABSTOP},
    {G::kIdRangeGroup, CtlKind::GroupBox, "Loadcases/spectras/modes to be calculated", 0, {14, 48, 122, 62}, 0},
    {G::kIdFromLabel, CtlKind::Static, "From ", 0, {20, 60, 56, 8}, 0},
    {G::kIdFrom, CtlKind::Edit, "", 0, {78, 58, 50, 12}, kEdit},
    {G::kIdToLabel, CtlKind::Static, "To ", 0, {20, 76, 56, 8}, 0},
    {G::kIdTo, CtlKind::Edit, "", 0, {78, 74, 50, 12}, kEdit},
    {G::kIdStepLabel, CtlKind::Static, "Step ", 0, {20, 92, 56, 8}, 0},
    {G::kIdStep, CtlKind::Edit, "", 0, {78, 90, 50, 12}, kEdit},
    {G::kIdAvailableLabel, CtlKind::Static, "Available:", 0, {142, 50, 60, 8}, 0},
    {G::kIdAvailable, CtlKind::ListBox, "", 0, {142, 60, 124, 50}, CS_BORDER},
    {CInputPage::kIdFrame, CtlKind::GroupBox, nullptr, 62210, kTextFrame, 0},
    {CInputPage::kIdText, CtlKind::Edit, "", 0, kTextBox, kText},
    {CInputPage::kIdInsert, CtlKind::PushButton, nullptr, 62209, {7, 212, 50, 14}, CS_TABSTOP},
    {CInputPage::kIdApply, CtlKind::PushButton, nullptr, 62212, {64, 212, 50, 14}, CS_TABSTOP},
};

using P = CAnalysisPrP;
// The static texts 1731 and 1732 around the time field are addressed by number in OnInitDialog,
// which disables them with the field. Changing them here means changing them there.
constexpr DlgControl kAnalysisControls[] = {
    {1729, CtlKind::GroupBox, "Analysis", 0, {7, 4, 266, 46}, 0},
    {1738, CtlKind::Static, "Analysis No.:", 0, {14, 16, 60, 8}, 0},
    {P::kIdNumber, CtlKind::Edit, "", 0, {76, 14, 40, 12}, kEdit},
    {1731, CtlKind::Static, "Analysis time:", 0, {130, 16, 56, 8}, 0},
    {P::kIdTime, CtlKind::Edit, "", 0, {188, 14, 40, 12}, kEdit},
    {1732, CtlKind::Static, "[days]", 0, {232, 16, 34, 8}, 0},
    {1730, CtlKind::Static, "Analysis name:", 0, {14, 32, 60, 8}, 0},
    {P::kIdName, CtlKind::Edit, "", 0, {76, 30, 134, 12}, kEdit},
    {P::kIdMore, CtlKind::PushButton, "More...", 0, {216, 29, 50, 14}, CS_TABSTOP},
    {1746, CtlKind::GroupBox, "Analysis contents", 0, {7, 52, 266, 62}, 0},
    {1748, CtlKind::Static, "Select Model no.:", 0, {14, 64, 90, 8}, 0},
    {P::kIdModels, CtlKind::ComboBox, "", 0, {106, 62, 160, 14}, CS_TABSTOP},
    {1750, CtlKind::Static, "Select Calc. Group no.:", 0, {14, 80, 90, 8}, 0},
    {P::kIdGroups, CtlKind::ComboBox, "", 0, {106, 78, 160, 14}, CS_TABSTOP},
    {1752, CtlKind::Static, "Analysis setup:", 0, {14, 96, 90, 8}, 0},
    {P::kIdSetups, CtlKind::ComboBox, "", 0, {106, 94, 160, 14}, CS_TABSTOP},
    {CInputPage::kIdFrame, CtlKind::GroupBox, nullptr, 62210, kTextFrame, 0},
    {CInputPage::kIdText, CtlKind::Edit, "", 0, kTextBox, kText},
    {CInputPage::kIdInsert, CtlKind::PushButton, nullptr, 62209, {7, 212, 50, 14}, CS_TABSTOP},
    {CInputPage::kIdApply, CtlKind::PushButton, nullptr, 62212, {64, 212, 50, 14}, CS_TABSTOP},
};

using U = CAnalysisSetupDlg;
// The identifiers with names are used by the dialog's code; the bare numbers belong to texts and
// the frame, which the code does not address.
constexpr DlgControl kSetupControls[] = {
    {1616, CtlKind::Static, "Available setups:", 0, {7, 9, 70, 8}, 0},
    {U::kIdSetups, CtlKind::ComboBox, "", 0, {80, 7, 143, 14}, CS_TABSTOP},
    {2081, CtlKind::GroupBox, "Setup properties", 0, {7, 26, 216, 98}, 0},
    {1008, CtlKind::Static, "Setup no.:", 0, {14, 40, 50, 8}, 0},
    {U::kIdNumber, CtlKind::Edit, "", 0, {66, 38, 40, 12}, kEdit},
    {1168, CtlKind::Static, "Name:", 0, {14, 56, 50, 8}, 0},
    {U::kIdName, CtlKind::Edit, "", 0, {66, 54, 150, 12}, kEdit},
    {U::kIdAxial, CtlKind::CheckBox, "Include axial force (2. order effects).", 0, {14, 72, 202, 10}, CS_TABSTOP},
    {1841,
     CtlKind::Static,
     "This will include a geometric stiffness matrix in the analysis based on the information given by the "
     "AXIAL input commands and by the MODMODIF commands. ",
     0,
     {14, 86, 202, 34},
     0},
    {U::kIdApply, CtlKind::PushButton, "Apply", 0, {7, 130, 50, 14}, CS_TABSTOP},
    {U::kIdDelete, CtlKind::PushButton, "Delete", 0, {62, 130, 50, 14}, CS_TABSTOP},
    {U::kIdClose, CtlKind::PushButton, "Close", 0, {173, 130, 50, 14}, CS_TABSTOP},
};

// The template numbers 256 and 255 and the caption strings 62884 and 62885 also stand in kKinds,
// and the two places must agree.
constexpr DlgTemplate kCalcGroupTemplate = {256, kPageCx, kPageCy, nullptr, 62884, DS_CHILD, kCalcGroupControls};
constexpr DlgTemplate kAnalysisTemplate = {255, kPageCx, kPageCy, nullptr, 62885, DS_CHILD, kAnalysisControls};
constexpr DlgTemplate kSetupTemplate = {
    332, 230, 152, "Analysis Setup", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kSetupControls};

constexpr ResourceString kStrings[] = {
    {62884, "Calc. Groups"},
    {62885, "Analyses"},
};

// The calculation types in the order the type list offers them.
struct CalcType {
    // The number written into the CALCGRP line. It is kept as item data in the type list, so the
    // order of the table may change without changing the meaning of an entry.
    int type;
    const char* entry;
    const char* range;
    // The label of the first field, whose meaning changes with the type: the start of a range, a
    // single load number, or a number of modes.
    const char* fromLabel;
    // False hides To and Step in OnTypeChange and makes ComposeLine write both as 0.
    bool toAndStep;
    // False for the types that take a number of modes: there are no objects to offer, so the list
    // is disabled and stays empty.
    bool available;
};
// Both OnTypeChange and ComposeLine work from this table. A new type needs a row here and, if it
// offers load cases, also a case in OnTypeChange; without that case its list stays empty.
constexpr CalcType kTypes[] = {
    {1, "STATIC LOADCASES", "Loadcases", "From", true, true},
    {2, "STATIC TRAFFIC LOADS", "Traffic loads", "From", true, true},
    {3, "STATIC CREEP", "Loadcases", "Load no.:", false, true},
    {4, "DYNAMIC EIGENVALUE", "Eigenvalues", "No. of modes:", false, false},
    {5, "DYNAMIC WIND", "Dynamic wind loadcases", "From", true, true},
    {6, "DYNAMIC EARTHQUAKE", "Earthquake loadcases", "From", true, true},
    {7, "BUCKLING", "Buckling modes", "No. of modes:", false, false},
};

// Returns null for a number that is not in the table, and both callers test for it. The pointer
// refers to constant data and stays valid.
const CalcType* FindType(int type) {
    for (const CalcType& t : kTypes)
        if (t.type == type) return &t;
    return nullptr;
}

// The number is right-aligned in five places and the name padded to twenty, so number 12 starts
// with three blanks. The model, group and setup lists all use this form; code reads the number
// from the item data, never from this text.
std::string NumberedEntry(int no, const std::string& name) { return ComposeLine("%5d   %-20s", {no, name}); }

}  // namespace

std::span<const InputKind> AnalysisKinds() { return kKinds; }

std::unique_ptr<CInputPage> MakeAnalysisPage(const InputKind& kind) {
    // A std::string must not be made from a null pointer, so a kind without a class name becomes
    // an empty string, matches neither page and gives null.
    const std::string name = kind.pageClass ? kind.pageClass : "";
    if (name == "CCalcGroupPrP") return std::make_unique<CCalcGroupPrP>(kind);
    if (name == "CAnalysisPrP") return std::make_unique<CAnalysisPrP>(kind);
    return nullptr;
}

std::span<const ResourceString> AnalysisPageStrings() { return kStrings; }

std::vector<const DlgTemplate*> AnalysisPageTemplates() {
    return {&kCalcGroupTemplate, &kAnalysisTemplate, &kSetupTemplate};
}

// ==== Calculation groups

CCalcGroupPrP::CCalcGroupPrP(const InputKind& kind) : CInputPage(kCalcGroupTemplate, kind) {}

bool CCalcGroupPrP::OnInitDialog() {
    CInputPage::OnInitDialog();
    if (auto* list = GetControl<CComboBox>(kIdType)) {
        list->ResetContent();
        for (const CalcType& t : kTypes) {
            // The vx:: is required: inside the class, the page's own ComposeLine(std::string&)
            // hides the free function of the same name.
            const int at = list->AddString(vx::ComposeLine("%-20s", {t.entry}));
            list->SetItemData(at, t.type);
        }
        list->SetCurSel(0);
    }
    // Selecting an entry from code sends no CBN_SELCHANGE, so the handler is called directly. It
    // sets m_type, the labels and the list of available loads to match the first entry.
    OnTypeChange();
    UpdateData(false);
    return true;
}

void CCalcGroupPrP::OnTypeChange() {
    auto* list = GetControl<CComboBox>(kIdType);
    const int at = list ? list->GetCurSel() : -1;
    // With nothing selected, m_type keeps its earlier value and the page is set up again for that
    // type.
    if (at >= 0) m_type = static_cast<int>(list->GetItemData(at));
    const CalcType* t = FindType(m_type);
    if (!t) return;
    SetDlgItemText(kIdRangeGroup, t->range);
    SetDlgItemText(kIdFromLabel, t->fromLabel);
    // Labels and fields are shown or hidden together. Hidden fields keep their contents until
    // ComposeLine sets them to 0.
    for (int id : {kIdToLabel, kIdTo, kIdStepLabel, kIdStep})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(t->toAndStep);
    if (t->toAndStep) {
        SetDlgItemText(kIdToLabel, "To");
        SetDlgItemText(kIdStepLabel, "Step");
    } else if (t->type == 3) {
        SetDlgItemText(kIdToLabel, "");
        SetDlgItemText(kIdStepLabel, "");
    }
    for (int id : {kIdAvailable, kIdAvailableLabel})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(t->available);
    auto* available = GetControl<CListBox>(kIdAvailable);
    if (!available) return;
    // Emptied before the model is looked up, so that no entries of the previous type stay behind
    // when there is no model or the type offers nothing.
    available->ResetContent();
    CInputSheet* sheet = Sheet();
    CStructure* model = sheet ? sheet->GetStructure() : nullptr;
    if (!model) return;
    auto add = [&](int no, const std::string& name) { available->AddString(vx::ComposeLine("%5i   %s", {no, name})); };
    // Traffic loads come from a list of their own, so this type is finished here and never reaches
    // the load-case walk. Loads numbered 0 are left out.
    if (t->type == 2) {
        if (auto* loads = model->GetTrafLoadList())
            for (CTrafLoad* l : *loads)
                if (l->GetTrafLoadNo() != 0) add(l->GetTrafLoadNo(), *l->GetName());
        return;
    }
    // Eigenvalue and buckling stop here, with the list already emptied.
    if (!t->available) return;
    if (auto* cases = model->GetLoadcaseList())
        for (CLoadcase* lc : *cases) {
            const int no = lc->GetLoadcaseNo();
            const CDynLoad* dyn = lc->GetDynLoadPtr();
            bool shown = false;
            switch (t->type) {
            // Load cases of type 4 are kept out here and offered under creep instead, so no load
            // case appears under both. Traffic and dynamic load cases are left out as well.
            case 1: shown = no != 0 && !lc->GetTraffic() && !lc->GetDynamic() && lc->GetType() != 4; break;
            case 3: shown = no != 0 && lc->GetType() == 4; break;
            // Dynamic load cases are offered whatever their number.
            case 5: shown = lc->GetDynamic() && dyn && dyn->GetType() == 1; break;
            // The dynamic flag alone is not enough: the load case must also have a dynamic load,
            // and its type separates earthquake (2) from wind (1).
            case 6: shown = lc->GetDynamic() && dyn && dyn->GetType() == 2; break;
            default: break;
            }
            if (shown) add(no, lc->GetName());
        }
}

bool CCalcGroupPrP::OnCommand(int id, unsigned code) {
    if (id == kIdType && code == CBN_SELCHANGE) return OnTypeChange(), true;
    return CInputPage::OnCommand(id, code);
}

// The calculation type is not exchanged here. m_type follows the type list through OnTypeChange,
// so any code that selects an entry must call that too.
void CCalcGroupPrP::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdNumber, m_number);
    DDX_Text(dx, kIdName, m_name);
    DDX_Text(dx, kIdFrom, m_from);
    DDX_Text(dx, kIdTo, m_to);
    DDX_Text(dx, kIdStep, m_step);
}

bool CCalcGroupPrP::ComposeLine(std::string& line) {
    // The hidden fields may still hold values from a type that used them. Setting the members to 0
    // and writing them back keeps fields and line alike: after static load cases 1 to 20 in steps
    // of 1, switching to creep gives 0 and 0.
    if (const CalcType* t = FindType(m_type); t && !t->toAndStep) {
        m_to = 0;
        m_step = 0;
        UpdateData(false);
    }
    // Group 3 of type 4 with 10 modes, named Modes, becomes CALCGRP  3  4  10  0  0  "Modes". The
    // number of modes travels in the From place.
    line = "CALCGRP  " + vx::ComposeLine("%i  %i  %i  %i  %i  ", {m_number, m_type, m_from, m_to, m_step}) + "\"" +
           m_name + "\" \r\n";
    return true;
}

// ==== Analyses

CAnalysisPrP::CAnalysisPrP(const InputKind& kind) : CInputPage(kAnalysisTemplate, kind) {}

bool CAnalysisPrP::OnInitDialog() {
    CInputPage::OnInitDialog();
    // The label and the unit are disabled together with the field, so the whole time entry looks
    // inactive.
    for (int id : {1731, kIdTime, 1732})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(false);
    // Filling also sets m_model, m_group and m_setup to the first entry of each list. A line
    // composed without touching the lists therefore names what they show.
    FillModelList();
    FillGroupList();
    FillSetupList();
    UpdateData(false);
    return true;
}

namespace {

// A list of numbered objects: those numbered above 0, "%5d   %-20s", the number kept with each;
// the first selected and its number taken (0 when the list is empty).
template <class T, class No, class Name>
void FillNumbered(CComboBox* list, ObjList<T>* objects, No no, Name name, int& number) {
    // Without a list box the number keeps its value; in every other case it is set again at the
    // end, together with the selection.
    if (!list) return;
    list->ResetContent();
    if (objects)
        for (T* o : *objects)
            if (o && no(*o) > 0) list->SetItemData(list->AddString(NumberedEntry(no(*o), name(*o))), no(*o));
    list->SetCurSel(list->GetCount() > 0 ? 0 : -1);
    // The number always follows the selection, without regard to what was selected before. Objects
    // numbered 0, 4 and 7 give the entries 4 and 7 and the number 4; an empty list gives 0.
    number = list->GetCount() > 0 ? static_cast<int>(list->GetItemData(0)) : 0;
}

}  // namespace

// Without a sheet or a project the list is emptied and the number becomes 0, since FillNumbered
// accepts a null object list. The two functions below behave the same way.
void CAnalysisPrP::FillModelList() {
    CStructure* model = Sheet() ? Sheet()->GetStructure() : nullptr;
    FillNumbered(
        GetControl<CComboBox>(kIdModels), model ? model->GetModelList() : nullptr,
        [](const CModel& m) { return m.GetModelNo(); }, [](const CModel& m) { return m.GetModelName(); }, m_model);
}

void CAnalysisPrP::FillGroupList() {
    CStructure* model = Sheet() ? Sheet()->GetStructure() : nullptr;
    FillNumbered(
        GetControl<CComboBox>(kIdGroups), model ? model->GetCalcGroupList() : nullptr,
        [](const CCalcGroup& g) { return g.GetCalcGroupNo(); }, [](const CCalcGroup& g) { return g.GetName(); },
        m_group);
}

// Also called by the setup dialog after applying, deleting and closing, so the page shows the
// setups as they are while that dialog is still open. Each call selects the first setup again.
void CAnalysisPrP::FillSetupList() {
    CStructure* model = Sheet() ? Sheet()->GetStructure() : nullptr;
    FillNumbered(
        GetControl<CComboBox>(kIdSetups), model ? model->GetAnalysisSetupList() : nullptr,
        [](const CAnalysisSetup& s) { return s.GetNo(); }, [](const CAnalysisSetup& s) { return s.GetName(); },
        m_setup);
}

// Takes the number from the item data of the selected entry, or 0 when nothing is selected, the
// same value an empty list gives in FillNumbered.
void CAnalysisPrP::TakeSelection(int listId, int& number) {
    auto* list = GetControl<CComboBox>(listId);
    const int at = list ? list->GetCurSel() : -1;
    number = at >= 0 ? static_cast<int>(list->GetItemData(at)) : 0;
}

bool CAnalysisPrP::OnCommand(int id, unsigned code) {
    // A list that takes the focus is filled again, so that it shows what was made meanwhile.
    if (code == CBN_SETFOCUS) {
        if (id == kIdModels) return FillModelList(), true;
        if (id == kIdGroups) return FillGroupList(), true;
        if (id == kIdSetups) return FillSetupList(), true;
    }
    if (code == CBN_SELCHANGE) {
        if (id == kIdModels) return TakeSelection(id, m_model), true;
        if (id == kIdGroups) return TakeSelection(id, m_group), true;
        if (id == kIdSetups) return TakeSelection(id, m_setup), true;
    }
    if (code == BN_CLICKED && id == kIdMore) {
        // Saves what was typed on the page into the members before the setup dialog opens. The
        // UpdateData(false) after it writes the members back, and without this first read it would
        // overwrite the typed text with older values.
        UpdateData(true);
        CAnalysisSetupDlg dlg(this);
        dlg.DoModal();
        UpdateData(false);
        return true;
    }
    return CInputPage::OnCommand(id, code);
}

// The model, group and setup numbers are missing here on purpose of the design below: FillNumbered
// and TakeSelection keep them in step with the lists.
void CAnalysisPrP::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdName, m_name);
    DDX_Text(dx, kIdTime, m_time);
    DDX_Text(dx, kIdNumber, m_number);
}

bool CAnalysisPrP::ComposeLine(std::string& line) {
    // Analysis 2 with model 1, group 3 and setup 1 gives ANALYSIS 2  1  3   1    0.000 and then
    // the quoted name. An empty list puts 0 in its place.
    line = "ANALYSIS " + vx::ComposeLine("%i  %i  %i   %i    %.3f ", {m_number, m_model, m_group, m_setup, m_time}) +
           "\"" + m_name + "\" \r\n";
    return true;
}

// ==== The setup dialog

CAnalysisSetupDlg::CAnalysisSetupDlg(CAnalysisPrP* page) : CDialog(kSetupTemplate, page), m_page(page) {}

const DlgTemplate& CAnalysisSetupDlg::Template() { return kSetupTemplate; }

bool CAnalysisSetupDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The cast gives null when the page's sheet is not an input sheet. m_model is then null as
    // well, the list stays empty, and Apply and Delete change nothing in a project.
    CInputSheet* sheet = m_page ? dynamic_cast<CInputSheet*>(m_page->GetSheet()) : nullptr;
    m_model = sheet ? sheet->GetStructure() : nullptr;
    FillSetups(0, false);
    return true;
}

void CAnalysisSetupDlg::FillSetups(int givenNumber, bool given) {
    auto* list = GetControl<CComboBox>(kIdSetups);
    if (!list) return;
    // The selected number must be read before ResetContent, which drops the entries and their item
    // data.
    const int before = list->GetCurSel();
    const int remembered = before >= 0 ? static_cast<int>(list->GetItemData(before)) : 0;
    const bool hadSelection = before >= 0;
    list->ResetContent();
    if (auto* setups = m_model ? m_model->GetAnalysisSetupList() : nullptr)
        for (CAnalysisSetup* s : *setups)
            if (s) list->SetItemData(list->AddString(NumberedEntry(s->GetNo(), s->GetName())), s->GetNo());
    int select = list->GetCount() > 0 ? 0 : -1;
    for (int i = 0; i < list->GetCount(); ++i) {
        const int no = static_cast<int>(list->GetItemData(i));
        // A given number has priority; otherwise the number selected before is looked for. With
        // setups 1, 2 and 5 and 2 selected, a plain refill selects index 1 again. If neither is
        // found, the first entry stays selected; if a number occurs twice, the first one wins.
        if ((given && no == givenNumber) || (!given && hadSelection && no == remembered)) {
            select = i;
            break;
        }
    }
    list->SetCurSel(select);
    // Called by hand, since SetCurSel sends no notification. This is what puts the selected setup
    // into the fields.
    OnSelChange();
}

void CAnalysisSetupDlg::OnSelChange() {
    auto* list = GetControl<CComboBox>(kIdSetups);
    const int at = list ? list->GetCurSel() : -1;
    // With no selection the fields are left as they are, so after the last setup is deleted they
    // still show its values.
    if (at < 0 || !m_model) return;
    // The entry's number finds the first setup of that number, as the interpreter's look-up does.
    int index = 0;
    // The walk compares positions: entry 2 takes the third object of the project's list.
    // FillSetups adds the entries in list order, and the combo box must keep that order.
    for (CAnalysisSetup* s : *m_model->GetAnalysisSetupList())
        if (index++ == at && s) {
            // All three members are set before UpdateData(false), which writes them to the
            // controls in one go.
            m_includeAxial = s->GetIncludeAxial();
            m_name = s->GetName();
            m_number = s->GetNo();
            UpdateData(false);
            return;
        }
}

void CAnalysisSetupDlg::OnApply() {
    // Stale fields make no setup: a field that does not read stops here with its prompt.
    if (!UpdateData(true) || !m_model) return;
    // A new object is built from the fields each time, and its ownership passes to the project
    // with the move. The pointer is empty afterwards, so the code below works with m_number.
    auto setup = std::make_unique<CAnalysisSetup>(m_number, m_name);
    setup->SetIncludeAxial(m_includeAxial);
    m_model->AddAnalysisSetup(std::move(setup));
    // Must come after the setup is in the project: the refill reads the project's list and looks
    // for this number to select it.
    FillSetups(m_number, true);
    if (auto* sheet = dynamic_cast<CInputSheet*>(m_page->GetSheet())) sheet->RecordChange(kAllSetups, kBaseWrite);
    UpdateData(false);
    m_page->FillSetupList();
}

void CAnalysisSetupDlg::OnDelete() {
    auto* list = GetControl<CComboBox>(kIdSetups);
    const int at = list ? list->GetCurSel() : -1;
    // The position in the combo box is used directly as the index into the project's list, so both
    // must be in the same order. Without a selection or a project nothing is chosen, and only the
    // page's list is refilled.
    CAnalysisSetup* chosen = at >= 0 && m_model ? m_model->GetAnalysisSetupList()->GetAtIndex(at) : nullptr;
    if (chosen) {
        const CAnalysis* user = nullptr;
        // Looks for the first analysis that refers to the setup's number. One is enough to refuse
        // the deletion, and the message names it.
        if (auto* analyses = m_model->GetAnalysisList())
            for (const CAnalysis* a : *analyses)
                if (a && a->GetAnSetupNo() == chosen->GetNo()) {
                    user = a;
                    break;
                }
        if (user) {
            MessageBox(ComposeLine("Analysis setup %i is used by analysis %i \"%s\" and is not deleted.",
                                   {chosen->GetNo(), user->GetAnalysisNo(), user->GetName()}),
                       "Analysis Setup", MB_OK | MB_ICONWARNING);
        } else {
            // The chosen pointer must not be used after this line; what follows works with the
            // list alone.
            m_model->GetAnalysisSetupList()->Erase(static_cast<const CAnalysisSetup*>(chosen));
            if (auto* sheet = dynamic_cast<CInputSheet*>(m_page->GetSheet()))
                sheet->RecordChange(kAllSetups, kBaseDelete);
            // The combo box still holds the old entries here. Clearing the selection keeps
            // FillSetups from looking for the deleted number, so it selects the first remaining
            // setup.
            list->SetCurSel(-1);
            FillSetups(0, false);
        }
    }
    // Reached in every case, including a refused deletion or an empty selection.
    m_page->FillSetupList();
}

void CAnalysisSetupDlg::OnCancel() {
    // EndDialog only marks the dialog as finished, so the refill after it still runs. The page
    // does not look at the result, which is why closing and cancelling can share IDOK.
    EndDialog(IDOK);
    m_page->FillSetupList();
}

bool CAnalysisSetupDlg::OnCommand(int id, unsigned code) {
    if (id == kIdSetups && code == CBN_SELCHANGE) return OnSelChange(), true;
    if (code == BN_CLICKED) {
        if (id == kIdApply) return OnApply(), true;
        if (id == kIdDelete) return OnDelete(), true;
        // Close uses the cancel path, so both refill the page's list. Setups applied earlier stay
        // in the project either way, since Apply and Delete act on it at once.
        if (id == kIdClose) return OnCancel(), true;
    }
    return CDialog::OnCommand(id, code);
}

// Exchanges the fields for both directions: OnSelChange fills them from a setup, and OnApply reads
// them to build one. A new setup property needs a line here and in both of those functions.
void CAnalysisSetupDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Check(dx, kIdAxial, m_includeAxial);
    DDX_Text(dx, kIdName, m_name);
    DDX_Text(dx, kIdNumber, m_number);
}

}  // namespace vx
