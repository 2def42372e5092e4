// The frame program's model window.
//
// Opening (OnInitDialog), in order:
//   1. wait cursor; this window enabled (the main window stays usable: its commands that reach
//      the model go through this window, CVexaFrameView), the title from string 62100;
//   2. the command tool bar 314 and the view tool bar 151 at the top, the bars laid out;
//   3. the scroll positions; maximised when the view remembers the last window maximised;
//   4. results invalid unless the result store holds results; the Models and Selection combos
//      filled, the Sections combo and its label hidden;
//   5. RefreshModel; timer 2 (5000 ms); the tool tips of bars 314 and 151;
//   6. "View frame" and "View sections" enabled, "View frame" pressed, SwitchToFrameMode.
// Painting (OnPaint): the combos placed from the client's right edge R (LayoutControls: on a
// bar's row where its buttons leave room, else below the bars), the drawing rendered into the
// off-screen picture in 0.1 mm (unless the keep-image flag is set), the flag cleared and the
// drawing rectangle (the client below the bars and combos, y 60 at the least) copied to the
// screen in one block.
// Changes: OnModelDataChanged, OnRefLineDataChanged, OnLoadDataChanged and OnLoadCombDataChanged
// each delete the results they make stale and set their flag; the close (CloseModelWindow) hands
// the report the lowest chapter a flag names: 1 reference lines, structure or loads, else 2 a
// solve, else 3 combinations, else 0.
// Closing (CloseModelWindow), in order:
//   1. ApplyAndCloseSheets; the dialogs' windows destroyed; every element visible again;
//   2. with changes the question (62351, 62353): Cancel stops, Yes saves (a failed save stops),
//      No empties the change list, releases the owner flag and reads the project back from its
//      files (a project without files keeps its model and stays modified);
//   3. the report rebuilt; this window destroyed.
#include "frame_app/model_window/FrameInput.h"

#include <cmath>
#include <optional>

#include "analysis/Frame.h"
#include "frame_app/sheets/InputSheetFrame.h"
#include "frame_app/shell/FrameResources.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "frame_app/shell/VexaFrameView.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Element.h"
#include "model/FrameDrawAtt.h"
#include "model/MemResBase.h"
#include "model/Model.h"
#include "model/Selection.h"
#include "model/Structure.h"
#include "platform/DrawCairoDC.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"
#include "platform/ui/DlgLibrary.h"
#include "platform/ui/ResourceModule.h"
#include "views/DesignDrawAtt.h"

namespace vx {

// ==== The owned windows

// One row per window the model window owns: its kind, its class, its template (dialogs), title
// string (sheets) or library type, the commands that open it and its close notification
// WM_USER + n. Keep the dialogs, then the sheets in the order pending input is applied, then the
// dialog library's windows.
struct CFrameInput::OwnedRow {
    enum Kind { Dialog, Sheet, Library } kind;
    const char* name;  // the class, or the library window
    const char* what;  // as a refusal names it
    int resource;
    int commands[3];
    unsigned message;
};

namespace {

using Row = CFrameInput::OwnedRow;
constexpr Row kOwned[] = {
    {Row::Dialog, "CFrameViewDlg", "The frame view dialog", 142, {ID_MW_VIEW, ID_MW_CONTEXT_VIEW}, 5},
    {Row::Dialog,
     "CAttributesFrameDlg",
     "The frame attributes dialog",
     326,
     {ID_MW_ATTRIBUTES, ID_MW_CONTEXT_ATTRIBUTES, ID_MW_ATTRIBUTES_BUTTON},
     7},
    {Row::Dialog,
     "CAttributesDesignDlg",
     "The section attributes dialog",
     227,
     {ID_MW_ATTRIBUTES, ID_MW_CONTEXT_ATTRIBUTES, ID_MW_ATTRIBUTES_BUTTON},
     7},
    {Row::Dialog, "CSelectDlg", "The visible elements dialog", 185, {ID_MW_VISIBLE}, 11},
    {Row::Dialog, "CPlotDispDlg", "Plotting analysis results", 160, {ID_MW_PLOT_RES, ID_MW_PLOT_RES_BUTTON}, 8},
    {Row::Dialog,
     "CPlotFrameDesResDlg",
     "Plotting steel design results",
     329,
     {ID_MW_PLOT_STEEL, ID_MW_PLOT_STEEL_BUTTON},
     17},
    {Row::Dialog,
     "CPlotFrameConDesResDlg",
     "Plotting concrete design results",
     262,
     {ID_MW_PLOT_CONCRETE, ID_MW_PLOT_CONCRETE_BUTTON},
     22},
    {Row::Dialog,
     "CPlotSectionResDlg",
     "Plotting section results",
     165,
     {ID_MW_PLOT_SECT_RES, ID_MW_PLOT_SECT_RES_BUTTON},
     18},
    {Row::Dialog,
     "CPlotTrafPosDlg",
     "Plotting traffic positions",
     168,
     {ID_MW_PLOT_TRAF_POS, ID_MW_PLOT_TRAF_POS_BUTTON},
     15},
    // The sheets, in the order their pending input is applied (the sections window comes
    // between the tendons and the buckling sheet).
    {Row::Sheet, "CRefLinePropFrame", "The reference line sheet", 62850, {ID_MW_REF_LINES}, 12},
    {Row::Sheet, "CIndataPropFrame", "The geometry sheet", 62151, {ID_MW_BUILD_GEOMETRY}, 6},
    {Row::Sheet, "CLoadCombPropFrame", "The load combination sheet", 62810, {ID_MW_LOADCOMBS}, 10},
    {Row::Sheet, "CModelPropFrame", "The models and analyses sheet", 62880, {ID_MW_MODELS}, 13},
    {Row::Sheet, "CLoadPropFrame", "The load sheet", 62152, {ID_MW_LOAD_DATA}, 14},
    {Row::Sheet, "CTendonPropFrame", "The tendon sheet", 62153, {ID_MW_TENDONS}, 16},
    {Row::Library, "sections window", "The sections window", 7, {ID_MW_SECTIONS}, 19},
    {Row::Sheet, "CMiscPropFrame", "The buckling and miscellaneous sheet", 62154, {ID_MW_BUCKLING}, 20},
    {Row::Library, "alias window", "The alias window", 11, {ID_MW_ALIASES}, 21},
};
constexpr int kOwnedCount = static_cast<int>(std::size(kOwned));
// Rows by role.
constexpr int kFrameAttributesRow = 1, kDesignAttributesRow = 2, kSectionPlotRow = 7;
constexpr int kSectionsWindowRow = 15, kAliasWindowRow = 17;
// WM_USER + 9, the result listing dialog's close, asks nothing of the model window.
constexpr unsigned kListingClosed = 9;
// The change check's arguments and the tolerance of the zoom after a resize.
constexpr int kLockLevel = 1, kLockKind = 15;
constexpr double kZoomTolerance = 0.00001;

constexpr DlgControl kControls[] = {
    {CFrameInput::kIdModelsLabel, CtlKind::Static, "Models:", 0, {304, 6, 32, 8}, 0},
    {CFrameInput::kIdModels, CtlKind::ComboBox, "", 0, {338, 3, 113, 14}, CS_SORTED | CS_TABSTOP},
    {CFrameInput::kIdSectionsLabel, CtlKind::Static, "Sections:", 0, {304, 24, 32, 8}, 0},
    {CFrameInput::kIdSections, CtlKind::ComboBox, "", 0, {338, 21, 113, 14}, CS_TABSTOP},
    {CFrameInput::kIdSelectionLabel, CtlKind::Static, "Selection:", 0, {136, 6, 40, 8}, 0},
    {CFrameInput::kIdSelection, CtlKind::ComboBox, "", 0, {178, 3, 113, 14}, CS_SORTED | CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {CFrameInput::kTemplateId,
                                   458,
                                   332,
                                   "",
                                   CFrameInput::kTitleString,
                                   DS_CAPTION | DS_SYSMENU | DS_RESIZABLE | DS_VISIBLE,
                                   kControls,
                                   CFrameInput::kMenuId};

std::string FrameText(int id) {
    std::string text;
    FrameResources().FindString(id, text);
    return text;
}

}  // namespace

// The view tool bar shown: 151 in frame mode, 315 in section mode. Both are made at the opening
// and the other one hidden, so that a windowed binding keeps the buttons each was made with.
void CFrameInput::ShowViewBar(int resourceId) {
    for (CToolBar* bar : {m_frameViewBar, m_sectionViewBar})
        if (bar) bar->ShowWindow(false);
    m_viewBar = resourceId == kSectionViewBar ? m_sectionViewBar : m_frameViewBar;
    if (m_viewBar) m_viewBar->ShowWindow(true);
    RepositionBars();
}

namespace {

// The frame of a point pair in logical units of dc.
CRect ToLogical(const CDC& dc, const CRect& r) {
    CPoint p[2] = {CPoint(r.left, r.top), CPoint(r.right, r.bottom)};
    dc.DPtoLP(p, 2);
    return CRect(p[0].x, p[0].y, p[1].x, p[1].y);
}

// The structure's list's objects, or none.
template <class List> int CountOf(const List* list) { return list ? list->GetCount() : 0; }

}  // namespace

const DlgTemplate& ModelWindowTemplate() { return kTemplate; }

const DlgTemplate& CFrameInput::Template() { return kTemplate; }

// ==== Construction

CFrameInput::CFrameInput(CVexaFrameView* view)
    : CDialog(kTemplate, view), m_view(view), m_doc(view ? view->GetFrameDocument() : nullptr),
      m_structure(m_doc ? m_doc->GetStructure() : nullptr), m_owned(kOwnedCount),
      m_store(m_structure ? m_structure->GetMemResBasePtr() : nullptr) {
    m_structureFrame = std::make_unique<CFrame>(m_structure, m_doc ? m_doc->GetFrameDrawAtt() : nullptr);
    m_structureFrame->SetMemResBasePtr(m_store);
    m_structureFrame->LoadResults();
    m_shownSection = std::make_unique<CKeySection>(m_structure);
    m_designAtt = std::make_unique<CDesignDrawAtt>();
    m_designAtt->SetShowSectPt(0);
    MapCommands();
    MapViewCommands();
}

CFrameInput::~CFrameInput() {
    // The owned windows go before the frames and sections they may look at.
    for (auto& w : m_owned) w.reset();
}

bool CFrameInput::Create() {
    CResourceGuard resources(FrameResources());
    return CDialog::Create(m_view);
}

CFrame* CFrameInput::GetFrame() const { return m_modelFrame ? m_modelFrame.get() : m_structureFrame.get(); }

CFrameDrawAtt* CFrameInput::GetFrameDrawAtt() const {
    CFrame* frame = GetFrame();
    return frame ? frame->GetFrameDrawAtt() : nullptr;
}

int CFrameInput::ModelCount() const { return m_structure ? CountOf(m_structure->GetModelList()) : 0; }

bool CFrameInput::OnInitDialog() {
    CWaitCursor wait;
    CResourceGuard resources(FrameResources());
    CDialog::OnInitDialog();
    EnableWindow(true);
    SetWindowText(FrameText(kTitleString));
    m_commandBar = CreateToolBar(kCommandBar, ID_VIEW_TOOLBAR);
    m_frameViewBar = m_viewBar = CreateToolBar(kFrameViewBar, ID_VIEW_TOOLBAR);
    m_sectionViewBar = CreateToolBar(kSectionViewBar, ID_VIEW_TOOLBAR);
    ShowViewBar(kFrameViewBar);
    UpdateScrollPos();
    if (m_view && m_view->GetModelWindowSizeType() == SIZE_MAXIMIZED) ShowWindow(SW_SHOWMAXIMIZED);
    m_flags.resultsInvalid = m_store && m_store->AnyResults(0, 0) ? 0 : 1;
    FillModelsCombo();
    FillSelectionCombo();
    if (CWnd* w = GetDlgItem(kIdSectionsLabel)) w->ShowWindow(false);
    if (CWnd* w = GetDlgItem(kIdSections)) w->ShowWindow(false);
    RefreshModel();
    SetTimer(kAnimationTimer, kAnimationPeriodMs);
    // One tool per button of the two bars, at the button's place now: the bars lie side by side
    // in buttons of 17 (command) and 18 (frame view) by 15 pixels.
    auto addTools = [this](CToolBar* bar, int width) {
        if (!bar) return;
        const Rect place = bar->GetWindowRect();
        int x = 0;
        for (const ToolButton& b : bar->GetButtons()) {
            const int w = b.IsSeparator() ? 8 : width;
            if (!b.IsSeparator()) m_toolTips.push_back({b.id, CRect(x, place.y, x + w, place.y + 15), b.tip});
            x += w;
        }
    };
    addTools(m_commandBar, 17);
    addTools(m_viewBar, 18);
    SwitchToFrameMode();
    return true;
}

// ==== Combos

void CFrameInput::FillModelsCombo() {
    auto* combo = GetControl<CComboBox>(kIdModels);
    if (!combo || !m_structure) return;
    combo->ResetContent();
    if (auto* models = m_structure->GetModelList()) {
        int index = 0;
        for (CModel* m : *models) {
            const int at = combo->AddString(Format("%5d   %-20s", m->GetModelNo(), m->GetModelName().c_str()));
            combo->SetItemData(at, index++);
        }
    }
    if (combo->GetCount() == 0) return;
    int chosen = m_modelIndex < 0 ? 0 : CListBox::kError;
    for (int i = 0; chosen == CListBox::kError && i < combo->GetCount(); ++i)
        if (combo->GetItemData(i) == m_modelIndex) chosen = i;
    if (chosen == CListBox::kError || combo->SetCurSel(chosen) == CListBox::kError) {
        combo->SetCurSel(combo->GetCount() - 1);
        m_modelIndex = static_cast<int>(combo->GetItemData(combo->GetCount() - 1));
    } else {
        m_modelIndex = static_cast<int>(combo->GetItemData(chosen));
    }
}

void CFrameInput::FillRefLineCombo() {
    auto* combo = GetControl<CComboBox>(kIdModels);
    if (!combo || !m_structure) return;
    combo->ResetContent();
    if (auto* lines = m_structure->GetRefLineList())
        for (CRefLine* line : *lines) {
            const int at = combo->AddString(Format("%5d   %-20s", line->GetNo(), line->GetName().c_str()));
            combo->SetItemData(at, line->GetNo());
        }
    int chosen = CListBox::kError;
    for (int i = 0; chosen == CListBox::kError && i < combo->GetCount(); ++i)
        if (combo->GetItemData(i) == m_refLineNo) chosen = i;
    if (chosen == CListBox::kError && combo->GetCount() > 0) chosen = 0;
    if (combo->GetCount() > 0 && combo->SetCurSel(chosen) == CListBox::kError) chosen = combo->GetCount() - 1;
    if (chosen != CListBox::kError) {
        combo->SetCurSel(chosen);
        m_refLineNo = static_cast<int>(combo->GetItemData(chosen));
    }
    FillSectionsCombo();
}

void CFrameInput::FillSectionsCombo() {
    auto* combo = GetControl<CComboBox>(kIdSections);
    auto* lines = GetControl<CComboBox>(kIdModels);
    if (!combo || !m_structure) return;
    combo->ResetContent();
    CRefLine* line =
        lines && lines->GetCurSel() != CListBox::kError ? m_structure->GetRefLinePtr(m_refLineNo) : nullptr;
    if (line) {
        const char* format = line->GetNo() != 0 ? "%5.3lf   %-20s" : "%5.0lf   %-20s";
        int index = 0;
        for (const auto& ks : *line->GetKeySectionList()) {
            const int at = combo->AddString(Format(format, ks->GetStationNo(), ks->GetName().c_str()));
            combo->SetItemData(at, index++);
        }
    }
    int chosen = combo->GetCount() > 0 ? 0 : CListBox::kError;
    if (line && m_shownSection)
        for (int i = 0; i < combo->GetCount(); ++i) {
            const auto& ks = (*line->GetKeySectionList())[static_cast<size_t>(combo->GetItemData(i))];
            if (ks->GetStationNo() == m_shownSection->GetStationNo()) {
                chosen = i;
                break;
            }
        }
    combo->SetCurSel(chosen);
    ShowChosenSection();
}

void CFrameInput::FillSelectionCombo() {
    auto* combo = GetControl<CComboBox>(kIdSelection);
    if (!combo || !m_structure) return;
    const int keep =
        combo->GetCurSel() != CListBox::kError ? static_cast<int>(combo->GetItemData(combo->GetCurSel())) : -1;
    combo->ResetContent();
    auto* selections = m_structure->GetSelectionList();
    if (!selections) return;
    for (CSelection* s : *selections) {
        const int at = combo->AddString(Format("%5d   %-20s", s->GetNo(), s->GetName().c_str()));
        combo->SetItemData(at, s->GetNo());
    }
    int chosen = combo->GetCount() > 0 ? 0 : CListBox::kError;
    for (int i = 0; i < combo->GetCount(); ++i)
        if (combo->GetItemData(i) == keep) chosen = i;
    combo->SetCurSel(chosen);
}

void CFrameInput::OnModelsChanged() {
    auto* combo = GetControl<CComboBox>(kIdModels);
    if (!combo || combo->GetCurSel() == CListBox::kError) return;
    const auto data = static_cast<int>(combo->GetItemData(combo->GetCurSel()));
    if (m_displayMode == kFrameMode) {
        m_modelIndex = data;
        RefreshModel();
    } else {
        m_refLineNo = data;
        FillSectionsCombo();
        RefreshModel();
    }
}

void CFrameInput::OnSectionsChanged() { ShowChosenSection(); }

void CFrameInput::OnSelectionChanged() {
    auto* combo = GetControl<CComboBox>(kIdSelection);
    const int no =
        combo && combo->GetCurSel() != CListBox::kError ? static_cast<int>(combo->GetItemData(combo->GetCurSel())) : 0;
    if (CSelection* s = m_structure ? m_structure->GetSelectionPtr(no) : nullptr) {
        if (no == 0) m_structureFrame->MakeAllVisible(1);
        m_structureFrame->ImplementSelection(s);
    }
    if (CFrameDrawAtt* att = GetFrameDrawAtt()) att->SetSelection(no);
    RefreshModel();
}

void CFrameInput::ShowChosenSection() {
    if (!m_shownSection) return;
    auto* combo = GetControl<CComboBox>(kIdSections);
    CRefLine* line = m_structure ? m_structure->GetRefLinePtr(m_refLineNo) : nullptr;
    CKeySection* section = nullptr;
    if (combo && line && combo->GetCurSel() != CListBox::kError) {
        const auto index = static_cast<size_t>(combo->GetItemData(combo->GetCurSel()));
        if (index < line->GetKeySectionList()->size()) section = (*line->GetKeySectionList())[index].get();
    }
    CWaitCursor wait;
    ShowKeySection(section, nullptr, nullptr);
}

int CFrameInput::ShowKeySection(CKeySection* section, int* refLineNo, double* station) {
    if (m_displayMode != kSectionMode || !m_structure) return 0;
    m_shownSection.reset();
    auto* lines = GetControl<CComboBox>(kIdModels);
    const bool lineChosen = lines && lines->GetCurSel() != CListBox::kError;
    int no = 0;
    double at = 0.0;
    bool placed = false;
    if (refLineNo || station) {
        no = refLineNo ? *refLineNo : m_refLineNo;
        at = station ? *station : (section ? section->GetStationNo() : 0.0);
        placed = true;
    } else if (lineChosen && section) {
        no = m_refLineNo;
        at = section->GetStationNo();
        placed = true;
    } else if (lineChosen) {
        no = m_refLineNo;
    }
    // Without a line or a station there is nothing to make a section at: the empty one shows.
    CKeySection* made =
        placed ? m_structure->CreateKeySection(0, 1, no, at, 0, m_designAtt.get(), nullptr, 0) : nullptr;
    if (made) {
        m_shownSection.reset(made);
        m_shownSection->UpdateKeySection(0);
        Repaint();
        return 1;
    }
    m_shownSection = std::make_unique<CKeySection>(m_structure);
    m_shownSection->SetType(-1);
    m_shownSection->SetRefLineNo(no);
    Repaint();
    return 0;
}

// ==== The model and its frame

void CFrameInput::UpdateModelFrame() {
    if (!m_structure) return;
    if (m_displayMode == kSectionMode) {
        // Once the section result dialog was opened its choice of section stands.
        if (!m_sectionPlotOpened) FillSectionsCombo();
        return;
    }
    FillModelsCombo();
    std::optional<CWaitCursor> wait;
    if (!m_panMode) wait.emplace();
    CModel* model = nullptr;
    auto* models = m_structure->GetModelList();
    if (!models || models->IsEmpty()) {
        auto made = std::make_unique<CModel>();
        made->SetModelNo(0);
        made->SetModelName("Default All");
        if (auto* elements = m_structure->GetElementList())
            for (CElement* e : *elements)
                if (e->GetNo() > 0) made->AddElementNo(e->GetNo());
        model = made.get();
        m_structure->AddModel(std::move(made), 1);
        m_modelIndex = 0;
        // The combo shows the model it has just got.
        FillModelsCombo();
    } else {
        model = models->GetAtIndex(m_modelIndex);
    }
    CFrameDrawAtt copy(*GetFrameDrawAtt());
    m_modelFrame.reset();
    if (!model) return;
    CSelection* selection = m_structure->GetSelectionPtr(copy.GetSelectionNo());
    CFrame* frame = nullptr;
    if (model->GetModelNo() != 0) {
        m_modelFrame = std::make_unique<CFrame>(model, nullptr, m_structure, &copy);
        frame = m_modelFrame.get();
    } else {
        m_structureFrame = std::make_unique<CFrame>(model, nullptr, m_structure, &copy);
        frame = m_structureFrame.get();
    }
    frame->SetMemResBasePtr(m_store);
    frame->UpdatePointers(0);
    // Selection 0 shows every element: applied at each rebuild it would undo the visible set
    // that the visible-element dialog and a marked area leave in the model. Choosing it in the
    // combo shows everything once (OnSelectionChanged).
    if (selection && selection->GetNo() != 0) frame->ImplementSelection(selection);
    frame->LoadResults();
    frame->LoadDesignResults();
}

void CFrameInput::RefreshModel() {
    m_keepImage = 0;
    UpdateModelFrame();
    const int count = ModelCount();
    SetItemEnabled(ID_MW_SOLVE, count <= 1);
    SetItemEnabled(ID_MW_SOLVE_ANALYSIS, count >= 2);
    if (count != m_modelCount) {
        m_modelCount = count;
        if (IsWindow()) {
            Invalidate(true);
            UpdateWindow();
        }
    }
    Repaint();
}

void CFrameInput::SetItemEnabled(int id, bool enabled) {
    for (auto& s : m_itemStates)
        if (s.first == id) {
            s.second = enabled;
            return;
        }
    m_itemStates.emplace_back(id, enabled);
}

bool CFrameInput::IsItemEnabled(int id) const {
    for (const auto& s : m_itemStates)
        if (s.first == id) return s.second;
    return true;  // the menu's items start enabled
}

size_t CFrameInput::OwnedRowOf(int templateId) {
    for (int row = 0; row < kOwnedCount; ++row)
        if (kOwned[row].kind == Row::Dialog && kOwned[row].resource == templateId) return static_cast<size_t>(row);
    return static_cast<size_t>(kOwnedCount);
}

// ==== Changes

void CFrameInput::OnModelDataChanged() {
    m_flags.resultsInvalid = 1;
    if (CFrameDrawAtt* att = GetFrameDrawAtt()) att->EmptyPlotLists(-100);
    m_designAtt->EmptyLCResToPlotList();
    m_designAtt->EmptyResInfoList();
    if (CFrame* frame = GetFrame()) {
        frame->EmptyAllDisplLists();
        frame->EmptyAllForceLists();
    }
    if (m_structure) m_structure->DeleteCalcResults(0, 1);
    UpdatePlotDialogs();
    m_flags.structureChanged = 1;
}

void CFrameInput::OnRefLineDataChanged() {
    OnModelDataChanged();
    m_flags.refLinesChanged = 1;
}

void CFrameInput::OnLoadDataChanged() {
    m_flags.resultsInvalid = 1;
    if (CFrameDrawAtt* att = GetFrameDrawAtt()) att->EmptyPlotLists(-100);
    m_designAtt->EmptyLCResToPlotList();
    m_designAtt->EmptyResInfoList();
    if (CFrame* frame = GetFrame()) {
        frame->EmptyAllDisplLists();
        frame->EmptyAllForceLists();
    }
    if (m_structure) m_structure->DeleteCalcResults(0, 1);
    UpdatePlotDialogs();
    m_flags.loadsChanged = 1;
}

void CFrameInput::OnLoadCombDataChanged() {
    CFrameDrawAtt* att = GetFrameDrawAtt();
    if (att && att->GetOrderedPlotType() > 1) {
        if (CFrame* frame = GetFrame()) {
            frame->EmptyAllDisplLists();
            frame->EmptyAllForceLists();
            frame->EmptyAllDesResLists();
        }
        att->EmptyLCombResToPlotList();
        att->EmptyLCDesResToPlotList();
        m_designAtt->EmptyLCResToPlotList();
        m_designAtt->EmptyResInfoList();
    }
    if (m_structure) m_structure->DeleteCalcResults(0, 3);
    UpdatePlotDialogs();
    m_flags.loadCombsChanged = 1;
}

void CFrameInput::RebuildNodesAndBoundConds() {
    if (!m_structure) return;
    CWaitCursor wait;
    m_structure->EmptyNodeList();
    m_structure->ReplayASCIICommand(1001, nullptr, 0);
    m_structure->DeleteAllBoundCond();
    m_structure->ReplayASCIICommand(1003, nullptr, 0);
    m_structure->ReCalcAllNodesOnRefLines(-1);
    m_structure->UpdatePointers();
}

void CFrameInput::ResetChangeFlags() { m_flags = ChangeFlags{}; }

int CFrameInput::CanChangesBePerformed() {
    if (!m_structure) return 0;
    CWaitCursor wait;
    int appId = kProgramId, refresh = 0;
    const int ok = m_structure->CanChangesBePerformed(kLockLevel, kLockKind, appId, refresh);
    if (ok && refresh) ResetChangeFlags();
    return ok ? 1 : 0;
}

int CFrameInput::ShouldDataBeRetrived() {
    if (!m_structure) return 0;
    CWaitCursor wait;
    int appId = kProgramId, failed = 0, retrieve = 0;
    if (!m_structure->ShouldDataBeRetrived(kLockLevel, kLockKind, appId, failed, retrieve)) return 0;
    // The model reads its files whole and keeps no base open: there is nothing to close here.
    return retrieve ? 1 : 0;
}

// ==== The dialog library

int CFrameInput::CallDialogLibrary(int type, void* object, int, void* arg) {
    CDlgLibrary* library = m_doc ? m_doc->GetDlgLibrary() : nullptr;
    if (!m_structure || !library || !library->IsLoaded()) return 0;
    // Type 10 takes a calculation frame where the others take the structure.
    return library->DoModalDialog(type, static_cast<CStructure*>(object), 0, arg);
}

void CFrameInput::OpenLibraryWindow(int type) {
    const int row = type == 7 ? kSectionsWindowRow : type == 11 ? kAliasWindowRow : -1;
    CDlgLibrary* library = m_doc ? m_doc->GetDlgLibrary() : nullptr;
    if (row < 0 || !CanChangesBePerformed() || !library || !library->IsLoaded()) return;
    auto& slot = m_owned[static_cast<size_t>(row)];
    if (!slot || !slot->IsWindow())
        slot.reset(library->CreateModelessWindow(type, m_structure, this, reinterpret_cast<std::intptr_t>(m_doc)));
    if (slot) slot->ShowWindow(SW_SHOW);
}

namespace {

// The row of the sheet a command opens, or -1.
int SheetRow(int command) {
    for (int row = 0; row < kOwnedCount; ++row)
        if (kOwned[row].kind == Row::Sheet && kOwned[row].commands[0] == command) return row;
    return -1;
}

}  // namespace

CWnd* CFrameInput::OpenInputSheet(int command) {
    const int row = SheetRow(command);
    if (row < 0) return nullptr;
    auto& slot = m_owned[static_cast<size_t>(row)];
    if (!slot || !slot->IsWindow()) slot = MakeInputSheetFrame(command, this);
    if (slot && !slot->IsWindowVisible()) slot->ShowWindow(true);
    return slot.get();
}

CWnd* CFrameInput::GetInputSheet(int command) const {
    const int row = SheetRow(command);
    return row < 0 ? nullptr : m_owned[static_cast<size_t>(row)].get();
}

// ==== Drawing

void CFrameInput::RedrawAnimation() {
    do {
        Repaint();
    } while (GetFrameDrawAtt() && GetFrameDrawAtt()->GetAnimate());
}

void CFrameInput::UpdateScrollPos() {
    CFrameDrawAtt* att = GetFrameDrawAtt();
    if (!att || att->GetDrawExt() <= 0.0) return;
    const bool frame = m_displayMode == kFrameMode;
    const double offsets[2] = {frame ? att->GetHorScroll() : m_designAtt->GetHorScroll(),
                               frame ? att->GetVertScroll() : m_designAtt->GetVertScroll()};
    for (int bar : {SB_HORZ, SB_VERT}) {
        int lo = 0, hi = 0;
        GetScrollRange(bar, lo, hi);
        const int length = hi - lo;
        SetScrollPos(bar, (lo + hi) / 2 + static_cast<int>(length * offsets[bar == SB_VERT] / att->GetDrawExt()));
    }
}

void CFrameInput::Repaint() {
    if (!IsWindow()) return;
    Invalidate(false);
    UpdateWindow();
}

// The combos sit on a bar's row right of its buttons, at the offsets from the right edge R that
// the platform's widths give (Models combo at R - 180, its label at R - 230, Selection at R - 420,
// its label at R - 470, the combos 5 and the labels 10 below the row's top; the Sections combo
// and its label likewise on the view bar's row, 7 and 12 below it), wider apart where a
// binding's controls are wider. Where the bar's buttons leave no room for them (a binding's
// buttons are wider too), they go in a row of their own below the bars. The drawing starts below
// the bars and that row, never higher than kDrawingTop.
void CFrameInput::LayoutControls(const CRect& client) {
    constexpr int kGap = 4;
    auto width = [this](int id) {
        const CWnd* w = GetDlgItem(id);
        return w ? w->GetWindowRect().cx : 0;
    };
    auto height = [this](int id) {
        const CWnd* w = GetDlgItem(id);
        return w ? w->GetWindowRect().cy : 0;
    };
    auto show = [this](int id, bool on) {
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(on);
    };
    // Right to left: each control at least `offset` left of the one before, and clear of it.
    struct Slot {
        int id, offset, gap;
    };
    int barsBottom = 0;
    for (CToolBar* bar : {m_commandBar, m_viewBar})
        if (bar && bar->IsWindowVisible()) barsBottom = std::max(barsBottom, bar->GetWindowRect().Bottom());
    const bool frameMode = m_displayMode == kFrameMode;
    show(kIdSelectionLabel, frameMode);
    show(kIdSelection, frameMode);
    std::vector<int> xs;
    const std::vector<Slot> slots = frameMode ? std::vector<Slot>{{kIdModels, 180, 10},
                                                                  {kIdModelsLabel, 50, 2},
                                                                  {kIdSelection, 190, 10},
                                                                  {kIdSelectionLabel, 50, 2}}
                                              : std::vector<Slot>{{kIdSections, 180, 10}, {kIdSectionsLabel, 50, 2}};
    int left = client.right;
    for (const Slot& s : slots) {
        left -= std::max(s.offset, width(s.id) + s.gap);
        xs.push_back(left);
    }
    const int combo = frameMode ? kIdModels : kIdSections;
    const CToolBar* bar = frameMode ? m_commandBar : m_viewBar;
    const Rect barRect = bar ? bar->GetWindowRect() : Rect{};
    // On the bar's row the combos stand this far below its top, their labels 5 further.
    const int comboDy = frameMode ? 5 : 7;
    const bool onBar = bar && bar->IsWindowVisible() && left >= barRect.x + bar->GetButtonsWidth() + kGap &&
                       comboDy + height(combo) <= barRect.cy;
    const int top = onBar ? barRect.y : barsBottom + kGap;
    for (size_t i = 0; i < slots.size(); ++i)
        if (CWnd* w = GetDlgItem(slots[i].id)) {
            Rect at = w->GetWindowRect();
            const bool label = i % 2 == 1;
            at.x = xs[i];
            at.y = top + (onBar ? comboDy + (label ? 5 : 0) : (label ? std::max(0, (height(combo) - at.cy) / 2) : 0));
            w->MoveWindow(at);
        }
    m_drawingTop = std::max({kDrawingTop, barsBottom + kGap, onBar ? 0 : top + height(combo) + kGap});
}

void CFrameInput::OnPaint(CDC& dc) {
    const CRect client = GetClientRect();
    if (m_viewBar) LayoutControls(client);
    if (!m_picture) return;
    const CRect drawing(client.left, std::min(m_drawingTop, client.bottom), client.right, client.bottom);
    CImageDC& mem = *m_picture;
    const int oldMode = mem.SetMapMode(MM_LOMETRIC);
    const CBrush oldBrush = mem.SelectObject(CBrush::Stock(WHITE_BRUSH));
    CRect zoomRect = ToLogical(mem, m_zoomRect);
    // The frame and its legend are fitted to the drawing below the bars: fitted to the whole
    // client, the legend's heading lay under them.
    const CRect fitted(client.left, std::min(m_drawingTop, client.bottom), client.right, client.bottom);
    CRect clientRect = ToLogical(mem, fitted);
    const CRect drawingRect = ToLogical(mem, drawing);
    mem.SelectClipRgn(nullptr);
    int zoom = 0;
    if (m_zoomState == 3) {
        mem.IntersectClipRect(drawingRect);
        zoom = 1;
    }
    if (!m_keepImage) {
        std::optional<CWaitCursor> wait;
        if (!m_panMode) wait.emplace();
        mem.PatBlt(drawing.left, drawing.top, drawing.Width(), drawing.Height(), WHITENESS);
        if (m_displayMode == kFrameMode) {
            if (m_areaState == 3) ApplyMarkedArea(mem);
            if (CFrame* frame = GetFrame()) frame->DrawMe(&mem, nullptr, &clientRect, zoom, &zoomRect);
        } else if (m_shownSection) {
            m_shownSection->DrawMe(&mem, m_designAtt.get(), &clientRect, zoom, &zoomRect);
        }
        ++m_renders;
    }
    m_keepImage = 0;
    dc.BitBlt(drawing.left, drawing.top, drawing.Width(), drawing.Height(), &mem, drawing.left, drawing.top, SRCCOPY);
    if (m_zoomState == 3) {
        m_zoomState = 0;
        UpdateScrollPos();
    }
    mem.SelectClipRgn(nullptr);
    mem.SelectObject(oldBrush);
    mem.SetMapMode(oldMode);
}

// ==== Size

void CFrameInput::OnSize(unsigned type, int cx, int cy) {
    if (!m_sized) {
        m_sized = true;
        m_firstSize = CSize(cx, cy);
    } else {
        const int previous = m_view ? m_view->GetModelWindowSizeType() : static_cast<int>(SIZE_RESTORED);
        if (m_view) m_view->SetModelWindowSizeType(static_cast<int>(type));
        ApplyZoomAfterSize(type, cx, cy, previous == static_cast<int>(SIZE_MAXIMIZED));
    }
    m_picture = std::make_unique<CImageDC>(std::max(cx, 1), std::max(cy, 1));
    m_keepImage = 0;
    Invalidate(false);
    RepositionBars();
}

// A maximise scales a zoomed view by the smaller growth of the client; any restore goes back to
// no scaling (a restore that divided by the ratio would shrink an unzoomed drawing every time).
void CFrameInput::ApplyZoomAfterSize(unsigned type, int cx, int cy, bool wasMaximised) {
    if (type != SIZE_MAXIMIZED && type != SIZE_RESTORED) return;
    auto apply = [&](auto* att, bool wasMaximised) {
        if (type == SIZE_MAXIMIZED) {
            m_ratio[0] = m_firstSize.cx > 0 ? static_cast<double>(cx) / m_firstSize.cx : 1.0;
            m_ratio[1] = m_firstSize.cy > 0 ? static_cast<double>(cy) / m_firstSize.cy : 1.0;
            const double r = std::min(m_ratio[0], m_ratio[1]);
            const bool unzoomed =
                std::fabs(att->GetZoomOrgX()) < kZoomTolerance && std::fabs(att->GetZoomOrgY()) < kZoomTolerance;
            att->SetZoomSizeFac(unzoomed || att->GetZoomSizeFac() < 1.0 || wasMaximised ? 1.0 : r);
        } else {
            att->SetZoomSizeFac(1.0);
        }
        att->SetHorSizeFac(1.0);
        att->SetVertSizeFac(1.0);
    };
    if (m_displayMode == kFrameMode) {
        if (m_structureFrame && !m_structureFrame->GetNodeList()->empty())
            if (CFrameDrawAtt* att = GetFrameDrawAtt()) apply(att, wasMaximised);
    } else if (m_shownSection && !m_shownSection->GetSectPointList()->empty()) {
        apply(m_designAtt.get(), wasMaximised);
    }
}

// ==== Sheets and the close

void CFrameInput::ApplySheetsBeforeSave() {
    for (int row = 0; row < kOwnedCount; ++row) {
        const Row& r = kOwned[row];
        CWnd* w = m_owned[static_cast<size_t>(row)].get();
        if (!w || !w->IsWindow()) continue;
        if (r.kind == Row::Sheet) {
            if (auto* sheet = dynamic_cast<IModelWindowSheet*>(w); sheet && sheet->HasPendingInput())
                sheet->ApplyAllPages();
        } else if (row == kSectionsWindowRow) {
            w->SendMessage(kSectionsSave, 0, 0);
        }
    }
}

void CFrameInput::ApplyAndCloseSheets() {
    if (auto& alias = m_owned[kAliasWindowRow]) {
        if (alias->IsWindow()) alias->DestroyWindow();
        alias.reset();
    }
    for (int row = 0; row < kOwnedCount; ++row) {
        const Row& r = kOwned[row];
        auto& slot = m_owned[static_cast<size_t>(row)];
        if (!slot) continue;
        if (r.kind == Row::Sheet) {
            if (slot->IsWindow())
                if (auto* sheet = dynamic_cast<IModelWindowSheet*>(slot.get()); sheet && sheet->HasPendingInput())
                    sheet->ApplyAllPages();
            if (slot->IsWindow()) slot->DestroyWindow();
            slot.reset();
        } else if (row == kSectionsWindowRow) {
            if (slot->IsWindow()) slot->SendMessage(kSectionsForget, 0, 0);
            slot.reset();
        }
    }
}

void CFrameInput::ForgetSectionPlot() {
    m_sectionPlotOpened = false;
    if (auto& plot = m_owned[kSectionPlotRow]) {
        if (plot->IsWindow()) plot->DestroyWindow();
        plot.reset();
    }
}

void CFrameInput::DestroyOwnedDialogs() {
    for (int row = 0; row < kOwnedCount; ++row)
        if (kOwned[row].kind == Row::Dialog && m_owned[static_cast<size_t>(row)] &&
            m_owned[static_cast<size_t>(row)]->IsWindow())
            m_owned[static_cast<size_t>(row)]->DestroyWindow();
}

int CFrameInput::SaveModel() {
    if (!m_structure || !m_doc) return 0;
    CWaitCursor wait;
    const std::string path = m_doc->GetPathName();
    ApplySheetsBeforeSave();
    const auto* changes = m_structure->GetChangesList();
    if (m_doc->IsModified() || (changes && !changes->IsEmpty())) {
        if (!m_doc->OnSaveDocument(path)) return 0;
        if (CFrameDrawAtt* att = GetFrameDrawAtt()) m_doc->SetFrameDrawAtt(*att, CRect());
    }
    return 1;
}

bool CFrameInput::CloseModelWindow() {
    if (!m_structure || !m_doc || m_closing) return false;
    CWaitCursor wait;
    ApplyAndCloseSheets();
    DestroyOwnedDialogs();
    if (CFrame* frame = GetFrame()) frame->MakeAllVisible(1);
    const auto* changes = m_structure->GetChangesList();
    if (m_doc->IsModified() || (changes && !changes->IsEmpty())) {
        const int answer =
            MessageBox(FrameText(kCloseQuestion), FrameText(kCloseCaption), MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL) return false;
        if (answer == IDYES) {
            if (!SaveModel()) return false;
        } else {
            DiscardChanges();
        }
    }
    const int level = ReportLevel();
    m_reportLevel = level;
    m_closing = true;
    m_doc->RebuildReport(0, level, 1, 1);
    KillTimer(kAnimationTimer);
    DestroyWindow();
    m_picture.reset();
    m_closing = false;
    return true;
}

int CFrameInput::ReportLevel() const {
    return m_flags.refLinesChanged || m_flags.structureChanged || m_flags.loadsChanged ? 1
           : m_flags.solved                                                            ? 2
           : m_flags.loadCombsChanged                                                  ? 3
                                                                                       : 0;
}

void CFrameInput::RebuildReportNow() {
    if (m_doc) m_doc->RebuildReport(0, ReportLevel(), 1, 1);
}

// No at the close: the changes go and the project is what its files hold again. A project that
// has no files has nothing to go back to: it keeps its model and stays modified.
void CFrameInput::DiscardChanges() {
    const std::string path = m_doc->GetPathName();
    if (path.empty()) return;
    m_structure->EmptyChangesList();
    m_structure->SetBaseBusy(1, kProgramId, 0, 0);
    m_structure->SetRetrieveFromBaseInAnyCase();
    m_doc->SetModifiedFlag(false);
    // The frames and the shown section hold the model's objects: they go before it is read again.
    m_modelFrame.reset();
    m_structureFrame = std::make_unique<CFrame>(nullptr, nullptr);
    m_shownSection.reset();
    std::string why;
    if (m_structure->ReadFromFile(path, &why)) {
        m_doc->PrepareAfterRead();
    } else {
        MessageBox(why, "", MB_OK | MB_ICONWARNING);
        m_doc->SetModifiedFlag(true);
    }
}

void CFrameInput::OnViewHint(long hint) {
    switch (hint) {
    case 1043: OnMessage(WM_USER + 19, 1, 0); break;
    case 1045: OnMessage(WM_USER + 21, 1, 0); break;
    case 1074: UpdateModelFrame(); break;
    case 1075: RefreshModel(); break;
    case 1076: SetKeepImage(1); break;
    case 1078: OnModelDataChanged(); break;
    default: break;
    }
}

std::int64_t CFrameInput::OnMessage(unsigned msg, std::uint64_t wParam, std::int64_t lParam) {
    if (msg > WM_USER && msg <= WM_USER + 22) {
        const unsigned n = msg - WM_USER;
        if (n == kListingClosed) return 0;
        for (int row = 0; row < kOwnedCount; ++row) {
            if (kOwned[row].message != n) continue;
            auto& slot = m_owned[static_cast<size_t>(row)];
            if (!slot) continue;
            if (slot->IsWindow()) slot->DestroyWindow();
            // A sheet is built anew at its next opening; a library window made anew; a dialog stays.
            if (kOwned[row].kind != Row::Dialog) slot.reset();
        }
        return 0;
    }
    return CDialog::OnMessage(msg, wParam, lParam);
}

void CFrameInput::OnTimer(unsigned id) {
    if (id != kAnimationTimer) return;
    if (CFrameDrawAtt* att = GetFrameDrawAtt(); att && att->GetAnimate()) att->SetAnimate(0);
}

void CFrameInput::OnKeyDown(unsigned vk, unsigned modifiers) {
    if (CFrameDrawAtt* att = GetFrameDrawAtt(); att && att->GetAnimate()) att->SetAnimate(0);
    CDialog::OnKeyDown(vk, modifiers);
}

bool CFrameInput::OnCommand(int id, unsigned code) {
    if (code == CBN_SELCHANGE) {
        if (id == kIdModels) return OnModelsChanged(), true;
        if (id == kIdSections) return OnSectionsChanged(), true;
        if (id == kIdSelection) return OnSelectionChanged(), true;
    }
    return CDialog::OnCommand(id, code);
}

}  // namespace vx
