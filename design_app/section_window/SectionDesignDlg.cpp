// The cross-section window. Its states, in order, with the function that makes each step:
// 1. Made by the view (constructor), document set, window made (Create); OnInitDialog places the
//    tool bar, makes the working section and the settings, fills the boxes and loads the
//    selected section (ReloadFromModel).
// 2. Working: an edit raises the pending level (SetUpdateLevel); CommitKeySection writes the
//    copy into the model and sets the level back to 0. A commit happens before a box changes the
//    section, before saving, calculating, charts and the input file, after the input sheets, and
//    on close. A busy base keeps the change pending; so does a level below 1.
// 3. Picture: every paint draws the working copy anew into the off-screen picture and copies it
//    to the window, unless the picture-valid flag is set (hint 0x434, the attributes dialog
//    moved): then the stored picture is only copied; every paint clears the flag.
// 4. Zoom: OnZoomArea arms (0 -> 1) or disarms (1 -> 0); the first click starts the frame (2),
//    the second completes it (3) unless it has no width or height (back to 0, nothing changes);
//    the next paint folds it into the settings and returns to 0. OnZoomAll resets the view.
// 5. Close (OnClose): the commit must succeed; the report is rebuilt; the document takes a copy
//    of the settings; the dialog-library windows and the attributes dialog are closed;
//    DestroyWindow tells the view that the window is gone.
#include "design_app/section_window/SectionDesignDlg.h"

#include <algorithm>
#include <cmath>

#include "design/ShearArea.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"
#include "design_app/calculation/CalculateDlg.h"
#include "design_app/calculation/CapacityChartDlg.h"
#include "design_app/calculation/DesignCalcDlg.h"
#include "design_app/reinforcement_sheet/ReinfSheetOpen.h"
#include "design_app/section_sheets/AreaSheetOpen.h"
#include "design_app/section_window/AttributesDlg.h"
#include "design_app/section_window/PlotToDoc.h"
#include "design_app/section_window/SectionWindowOpen.h"
#include "design_app/shell/PageDlg.h"
#include "design_app/shell/VexaDesignDoc.h"
#include "design_app/shell/VexaDesignView.h"
#include "geometry/AreaElem.h"
#include "geometry/RefLine.h"
#include "geometry/SectPoint.h"
#include "model/Structure.h"
#include "platform/DrawCairoDC.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"
#include "platform/StringTable.h"
#include "platform/ui/App.h"
#include "platform/ui/DlgLibrary.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Print.h"
#include "platform/ui/ResourceModule.h"
#include "reports/DesignDoc.h"
#include "section_design/WorkSection.h"
#include "views/DesignDrawAtt.h"

namespace vx {

namespace {

constexpr int kStrCaption = 62001, kStrRefLineLabel = 62002, kStrSectionLabel = 62003;
constexpr int kStrSectionAt = 62141, kStrStation = 62142, kStrSectionNo = 62143;
constexpr int kStrNoPoints = 40012, kStrCircleAreas = 41171, kStrReinfSheetCaption = 62181;
constexpr int kStrAreaSheetCaption = 62450;
// Section types of the design program and the material type that takes reinforcement.
constexpr int kRectangular = 11, kCircular = 12, kGeneral = 13, kEmptySection = -1, kConcrete = 1;
// Result levels of a commit: section design results, every calculated result.
constexpr int kDeleteSectionResults = 6, kDeleteAllResults = 7;
// The same view within this much (a size factor, a zoom origin).
constexpr double kSizeTolerance = 1e-5;
// The printed page: the usable part of the device, and the height of a portrait page's picture
// as a part of its width; the left and top margins as a part of the picture.
constexpr double kPrintUsable = 0.92, kPortraitHeight = 0.69, kPrintMargin = 0.09;
constexpr const char* kPrintJobName = "section";
constexpr const char* kPrintFailed = "Unable to initiate print job!";
// Print dialog flags beyond those of platform/ui/Print.h, with the platform's usual values.
constexpr unsigned PD_USEDEVMODECOPIES = 0x40000, PD_HIDEPRINTTOFILE = 0x100000;
// The block of the report that holds the cross-section plots, and the plot type.
constexpr int kPlotChapter = 5, kPlotPart = 7, kSectionPlot = 3;
constexpr int kMsgOptionShowAll = 3;

constexpr DlgControl kControls[] = {
    {CSectionDesignDlg::kIdRefLineLabel, CtlKind::Static, nullptr, kStrRefLineLabel, {4, 20, 80, 8}, 0},
    {CSectionDesignDlg::kIdRefLineBox, CtlKind::ComboBox, "", 0, {86, 18, 124, 12}, CS_TABSTOP},
    {CSectionDesignDlg::kIdSectionLabel, CtlKind::Static, nullptr, kStrSectionLabel, {220, 20, 80, 8}, 0},
    {CSectionDesignDlg::kIdSectionBox, CtlKind::ComboBox, "", 0, {302, 18, 124, 12}, CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {CSectionDesignDlg::kTemplateId,
                                   430,
                                   260,
                                   nullptr,
                                   kStrCaption,
                                   DS_RESIZABLE | DS_CAPTION | DS_SYSMENU | DS_VISIBLE,
                                   kControls,
                                   CSectionDesignDlg::kMenuId};

// Appends a copy of every item of one of the section's lists to the caller's list.
template <class List> int AppendCopies(CKeySection* section, List* (CKeySection::*get)(), List* to) {
    if (!section || !to) return 0;
    List* from = (section->*get)();
    if (!from) return 0;
    for (const auto& item : *from) to->push_back(std::make_unique<typename List::value_type::element_type>(*item));
    return 1;
}

std::string BoxEntry(const char* numberFormat, double number, const std::string& name) {
    return Format(numberFormat, number) + "      \"" + name + "\"";
}

}  // namespace

const DlgTemplate& CSectionDesignDlg::Template() { return kTemplate; }

CSectionDesignDlg::CSectionDesignDlg() : CDialog(kTemplate) { MapCommands(); }

CSectionDesignDlg::~CSectionDesignDlg() {
    if (IsWindow()) CSectionDesignDlg::DestroyWindow();
    m_pAttributesDlg.reset();
}

bool CSectionDesignDlg::Create(CVexaDesignView* view) {
    m_pView = view;
    return CDialog::Create(view);
}

std::unique_ptr<CWnd> CreateSectionWindow(CVexaDesignView* view, CVexaDesignDoc* doc, ISectionHintTarget*& target) {
    auto window = std::make_unique<CSectionDesignDlg>();
    window->m_pDoc = doc;
    // The view hears the hints from the start: set-up already repaints.
    target = window.get();
    if (view) view->SetSectionWindow(target);
    if (!window->Create(view)) target = nullptr;
    return window;
}

// ---- Commands

namespace {

// The main window's commands this window runs as its own while it is open, so that its working
// copy is committed first and it reloads what the command changed.
struct MainWindowRoute {
    int command, own;
};
using V = CVexaDesignView;
using S = CSectionDesignDlg;
constexpr MainWindowRoute kMainWindowRoutes[] = {
    {V::ID_SAVE_DOCUMENT, S::ID_SAVE_DOCUMENT},
    {ID_FILE_SAVE, S::ID_SAVE_DOCUMENT},
    {V::ID_READ_INPUT_FILE, S::ID_READ_INPUT_FILE},
    {V::ID_GENERATE_INPUT_FILE, S::ID_GENERATE_INPUT_FILE},
    {V::ID_MATERIAL_DATA, S::ID_MATERIAL_DATA},
    {V::ID_DESIGN_PARAMETERS, S::ID_DESIGN_PARAMETERS},
    {V::ID_DESIGN_CALCULATIONS, S::ID_DESIGN_CALCULATIONS},
    {V::ID_DESIGN_CALC_BUTTON, S::ID_DESIGN_CALCULATIONS},
    {V::ID_CAPACITY_CHART, S::ID_CAPACITY_CHARTS},
    {V::ID_CAPACITY_CHART_BUTTON, S::ID_CAPACITY_CHARTS},
};

}  // namespace

bool CSectionDesignDlg::RunMainWindowCommand(int command) {
    for (const MainWindowRoute& r : kMainWindowRoutes)
        if (r.command == command) {
            OnCmdMsg(r.own, nullptr);
            return true;
        }
    return false;
}

void CSectionDesignDlg::MapCommands() {
    struct Pair {
        int id;
        void (CSectionDesignDlg::*handler)();
    };
    static constexpr Pair kPairs[] = {
        {ID_ZOOM_AREA, &CSectionDesignDlg::OnZoomArea},
        {ID_ZOOM_AREA_BUTTON, &CSectionDesignDlg::OnZoomArea},
        {ID_ZOOM_ALL, &CSectionDesignDlg::OnZoomAll},
        {ID_ZOOM_ALL_BUTTON, &CSectionDesignDlg::OnZoomAll},
        {ID_ATTRIBUTES, &CSectionDesignDlg::OnAttributes},
        {ID_ATTRIBUTES_CONTEXT, &CSectionDesignDlg::OnAttributes},
        {ID_ATTRIBUTES_BUTTON, &CSectionDesignDlg::OnAttributes},
        {ID_PRINT, &CSectionDesignDlg::OnPrint},
        {ID_PRINT_BUTTON, &CSectionDesignDlg::OnPrint},
        {ID_COPY_TO_DOCUMENT, &CSectionDesignDlg::OnCopyToDocument},
        {ID_COPY_TO_DOCUMENT_BUTTON, &CSectionDesignDlg::OnCopyToDocument},
        {ID_SECTION_FORCES, &CSectionDesignDlg::OnSectionForces},
        {ID_SECTION_FORCES_BUTTON, &CSectionDesignDlg::OnSectionForces},
        {ID_LIST, &CSectionDesignDlg::OnList},
        {ID_VIEW_ERROR_FILE, &CSectionDesignDlg::OnViewErrorFile},
        {ID_REINFORCEMENT, &CSectionDesignDlg::OnReinforcement},
        {ID_REINFORCEMENT_BUTTON, &CSectionDesignDlg::OnReinforcement},
        {ID_SHEAR_TORSION_AREAS, &CSectionDesignDlg::OnShearTorsionAreas},
        {ID_SHEAR_TORSION_BUTTON, &CSectionDesignDlg::OnShearTorsionAreas},
        {ID_READ_INPUT_FILE, &CSectionDesignDlg::OnReadInputFile},
        {ID_GENERATE_INPUT_FILE, &CSectionDesignDlg::OnGenerateInputFile},
        {ID_RELOAD_DATABASE, &CSectionDesignDlg::OnReloadDatabase},
        {ID_RELOAD_DATABASE_BUTTON, &CSectionDesignDlg::OnReloadDatabase},
        {ID_TOGGLE_LOCK, &CSectionDesignDlg::OnToggleLockFrameResults},
        {ID_FILE_CLOSE, &CSectionDesignDlg::OnClose},
    };
    for (const Pair& p : kPairs) MapCommand(p.id, [this, h = p.handler] { (this->*h)(); });
    MapCommand(ID_SAVE_DOCUMENT, [this] { SaveDocument(); });
    MapCommand(ID_MATERIAL_DATA, [this] { OnMaterialOrParameters(kMaterialType); });
    MapCommand(ID_MATERIAL_DATA_BUTTON, [this] { OnMaterialOrParameters(kMaterialType); });
    MapCommand(ID_DESIGN_PARAMETERS, [this] { OnMaterialOrParameters(kDesignParamType); });
    MapCommand(ID_DESIGN_PARAMETERS_BUTTON, [this] { OnMaterialOrParameters(kDesignParamType); });
    MapCommand(ID_GEOMETRY, [this] { OpenVexaDlgWindow(kGeometryType, 0); });
    MapCommand(ID_GEOMETRY_BUTTON, [this] { OpenVexaDlgWindow(kGeometryType, 0); });
    MapCommand(ID_ALIASES, [this] { OpenVexaDlgWindow(kAliasType, 0); });
    MapCommand(ID_DESIGN_CALCULATIONS, [this] { OnDesignCalculations(); });
    MapCommand(ID_DESIGN_CALC_BUTTON, [this] { OnDesignCalculations(); });
    MapCommand(ID_RUN_DESIGN_CALCULATIONS, [this] { OnRunDesignCalculations(); });
    MapCommand(ID_RUN_CALC_BUTTON, [this] { OnRunDesignCalculations(); });
    MapCommand(ID_CAPACITY_CHARTS, [this] { OnCapacityCharts(); });
    MapCommand(ID_CAPACITY_CHART_BUTTON, [this] { OnCapacityCharts(); });
    // The zoom entries stay enabled whatever the state.
    MapUpdate(ID_ZOOM_AREA, [](CCmdUI& ui) { ui.Enable(true); });
    MapUpdate(ID_ZOOM_ALL, [](CCmdUI& ui) { ui.Enable(true); });
    MapUpdate(ID_TOGGLE_LOCK, [this](CCmdUI& ui) {
        ui.Enable(true);
        const int status = m_pStructure ? m_pStructure->GetConsistStatus() : 1;
        ui.SetCheck(status == -1 || status == -2 ? 1 : 0);
    });
    // Reinforcement and areas: menu entries greyed, tool-bar buttons indeterminate, unless the
    // section takes them.
    for (int id : {ID_REINFORCEMENT, ID_SHEAR_TORSION_AREAS, ID_REINFORCEMENT_BUTTON, ID_SHEAR_TORSION_BUTTON}) {
        const bool button = id == ID_REINFORCEMENT_BUTTON || id == ID_SHEAR_TORSION_BUTTON;
        MapUpdate(id, [this, button](CCmdUI& ui) {
            const bool on = SectionTakesReinforcement();
            ui.Enable(on);
            if (button && !on) ui.SetCheck(2);
        });
    }
}

bool CSectionDesignDlg::OnCommand(int id, unsigned code) {
    if (id == kIdRefLineBox && code == CBN_SELCHANGE) {
        OnRefLineChanged();
        return true;
    }
    if (id == kIdSectionBox && code == CBN_SELCHANGE) {
        OnSectionChanged();
        return true;
    }
    return CDialog::OnCommand(id, code);
}

// ---- Set-up

bool CSectionDesignDlg::OnInitDialog() {
    CWaitCursor wait;
    CDialog::OnInitDialog();
    EnableWindow(true);
    CreateToolBar(kToolBarId, kControlBarId);
    RepositionBars();
    PlaceBoxes();
    SetWindowText(LoadResourceString(kStrCaption));
    SetDlgItemText(kIdRefLineLabel, LoadResourceString(kStrRefLineLabel));
    SetDlgItemText(kIdSectionLabel, LoadResourceString(kStrSectionLabel));
    m_pStructure = m_pDoc ? m_pDoc->GetStructure() : nullptr;
    m_pKeySection = std::make_unique<CKeySection>(m_pStructure);
    m_pDesignDrawAtt = std::make_unique<CDesignDrawAtt>();
    m_pDesignDrawAtt->SetShowSectPt(0);
    ReloadFromModel();
    UpdateScrollBars();
    if (m_pView && m_pView->m_LastSizeType == SIZE_MAXIMIZED) ShowWindow(SW_SHOWMAXIMIZED);
    ShowLockButton();
    return true;
}

void CSectionDesignDlg::DoDataExchange(CDataExchange&) {}

bool CSectionDesignDlg::DestroyWindow() {
    if (!IsWindow()) return false;
    CloseAttributesDlg();
    if (m_pView) m_pView->SectionWindowDestroyed(this);
    const bool done = CDialog::DestroyWindow();
    // What lives only as long as the window: the working copy and the off-screen picture.
    m_pKeySection.reset();
    m_pMemDC.reset();
    return done;
}

// ---- Boxes and loading

void CSectionDesignDlg::ReloadFromModel() {
    if (!m_pStructure) return;
    FillRefLineCombo();
    FillSectionCombo();
    GetSelectedRefLine();
    LoadKeySection(GetSelectedKeySection());
}

void CSectionDesignDlg::FillRefLineCombo() {
    auto* box = GetControl<CComboBox>(kIdRefLineBox);
    if (!box) return;
    box->ResetContent();
    auto* lines = m_pStructure ? m_pStructure->GetRefLineList() : nullptr;
    if (!lines) return;
    int select = 0, index = 0;
    const int current = m_pKeySection ? m_pKeySection->GetRefLineNo() : 0;
    for (const auto& line : *lines) {
        box->AddString(Format("%5d", line->GetNo()) + "      \"" + line->GetName() + "\"");
        if (line->GetNo() == current) select = index;
        ++index;
    }
    if (box->GetCount() > 0) box->SetCurSel(select);
}

void CSectionDesignDlg::FillSectionCombo() {
    auto* box = GetControl<CComboBox>(kIdSectionBox);
    if (!box) return;
    box->ResetContent();
    CRefLine* line = GetSelectedRefLine();
    if (!line || !line->GetKeySectionList()) return;
    const char* format = line->GetNo() == 0 ? "%5.0lf" : "%5.3lf";
    int select = 0, index = 0;
    for (const auto& ks : *line->GetKeySectionList()) {
        box->AddString(BoxEntry(format, ks->GetStationNo(), ks->GetName()));
        if (m_pKeySection && ks->GetStationNo() == m_pKeySection->GetStationNo()) select = index;
        ++index;
    }
    if (box->GetCount() > 0) box->SetCurSel(select);
}

CRefLine* CSectionDesignDlg::GetSelectedRefLine() {
    auto* box = GetControl<CComboBox>(kIdRefLineBox);
    auto* lines = m_pStructure ? m_pStructure->GetRefLineList() : nullptr;
    if (!box || !lines) return nullptr;
    const int i = box->GetCurSel();
    if (i < 0 || i >= lines->GetCount()) return nullptr;
    int index = 0;
    for (CRefLine* line : *lines)
        if (index++ == i) return line;
    return nullptr;
}

CKeySection* CSectionDesignDlg::GetSelectedKeySection() {
    auto* box = GetControl<CComboBox>(kIdSectionBox);
    CRefLine* line = GetSelectedRefLine();
    if (!box || !line || !line->GetKeySectionList()) return nullptr;
    const int i = box->GetCurSel();
    const auto& list = *line->GetKeySectionList();
    if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
    return list[i].get();
}

int CSectionDesignDlg::LoadKeySection(CKeySection* pSection) {
    m_pWorkSection = nullptr;
    m_pKeySection.reset();
    if (!pSection) {
        m_pKeySection = std::make_unique<CKeySection>(m_pStructure);
        m_pKeySection->SetType(kEmptySection);
        m_pKeySection->SetRefLineNo(0);
    } else {
        m_pKeySection = std::make_unique<CKeySection>(*pSection, 0);
    }
    std::string messages;
    m_pKeySection->CreatePrestByTendons(0, 0, 1, &messages);
    const int type = m_pKeySection->GetType();
    if (type == kRectangular || type == kCircular || type == kGeneral) {
        auto outline = std::make_unique<CAreaElem>(1, 1, 1, m_pKeySection->GetMatType(), m_pKeySection->GetMatParNo(),
                                                   m_pKeySection.get());
        for (const auto& p : *m_pKeySection->GetSectPointList())
            if (!p->IsRadius()) outline->AddSectPoint(p->GetPLine(), p->GetNo());
        m_pKeySection->AddAreaElem(std::move(outline));
    }
    UpdateSectionCommands();
    m_pKeySection->UpdateKeySection(0);
    UpdateData(false);
    if (IsWindow()) {
        InvalidateRect(nullptr, false);
        UpdateWindow();
    }
    return 1;
}

bool CSectionDesignDlg::SectionTakesReinforcement() const {
    if (!m_pKeySection) return false;
    const int type = m_pKeySection->GetType();
    return m_pKeySection->GetMatType() == kConcrete && !m_pKeySection->GetSectPointList()->empty() &&
           type >= kRectangular && type <= kGeneral;
}

// The menu and the tool bar show the state at once; their update handlers keep it afterwards.
void CSectionDesignDlg::UpdateSectionCommands() {
    const bool on = SectionTakesReinforcement();
    for (int id : {ID_REINFORCEMENT, ID_SHEAR_TORSION_AREAS})
        if (MenuItem* item = GetMenu().FindItem(id)) item->enabled = on;
    if (CToolBar* bar = GetToolBar(kControlBarId))
        for (int id : {ID_REINFORCEMENT_BUTTON, ID_SHEAR_TORSION_BUTTON})
            if (ToolButton* b = bar->FindButton(id)) {
                b->enabled = on;
                b->check = on ? 0 : 2;
            }
}

void CSectionDesignDlg::OnRefLineChanged() {
    if (!m_pKeySection) return;
    if (!CommitKeySection(1)) return;
    FillSectionCombo();
    if (auto* box = GetControl<CComboBox>(kIdSectionBox); box && box->GetCount() > 0)
        box->SetCurSel(box->GetCount() - 1);
    LoadKeySection(GetSelectedKeySection());
}

void CSectionDesignDlg::OnSectionChanged() {
    if (!m_pKeySection) return;
    if (!CommitKeySection(1)) return;
    LoadKeySection(GetSelectedKeySection());
}

int CSectionDesignDlg::IsStationNoFree(double dStation) {
    CRefLine* line = GetSelectedRefLine();
    return line ? line->IsStationNoFree(dStation) : 0;
}

double CSectionDesignDlg::GetNextAvailStationNo() {
    CRefLine* line = GetSelectedRefLine();
    return line ? line->GetNextAvailStationNo() : 0.0;
}

int CSectionDesignDlg::CopyShearReinfList(CKeySection::ShearReinfList* list) {
    return AppendCopies(m_pKeySection.get(), &CKeySection::GetShearReinfList, list);
}
int CSectionDesignDlg::CopySubAreaList(CKeySection::SubAreaList* list) {
    return AppendCopies(m_pKeySection.get(), &CKeySection::GetSubAreaList, list);
}
int CSectionDesignDlg::CopyShearAreaList(CKeySection::ShearAreaList* list) {
    return AppendCopies(m_pKeySection.get(), &CKeySection::GetShearAreaList, list);
}
int CSectionDesignDlg::CopyTorsionAreaList(CKeySection::TorsionAreaList* list) {
    return AppendCopies(m_pKeySection.get(), &CKeySection::GetTorsionAreaList, list);
}

// ---- Changes and commit

int CSectionDesignDlg::CheckChangesAllowed() {
    if (!m_pStructure) return 0;
    int app = m_pStructure->ActiveApp(), reload = 0;
    if (!m_pStructure->CanChangesBePerformed(1, 3, app, reload)) return 0;
    if (reload) ReloadFromModel();
    return 1;
}

int CSectionDesignDlg::CommitKeySection(int) {
    if (!m_pKeySection || !m_pStructure) return 1;
    int app = m_pStructure->ActiveApp();
    if (m_pStructure->IsBaseBusy(1, app, 4)) return 1;
    if (m_pKeySection->GetSectPointList()->empty() || m_nUpdateLevel < 1) return 1;
    auto copy = std::make_unique<CKeySection>(*m_pKeySection, 0);
    if (!copy) return 0;
    CKeySection* stored = copy.get();
    if (m_pStructure->AddKeySection(std::move(copy))) return 1;  // no line to take it: nothing written
    if (m_nUpdateLevel == 1) {
        m_pStructure->DeleteNonConsistResults(0, kDeleteSectionResults, nullptr);
        m_pStructure->RecalcConnectedCharts(0, stored);
    } else if (m_nUpdateLevel == 2) {
        m_pStructure->DeleteNonConsistResults(0, kDeleteAllResults, nullptr);
        m_pStructure->RecalcConnectedCharts(0, stored);
    }
    m_nUpdateLevel = 0;
    return 1;
}

int CSectionDesignDlg::SaveDocument() {
    if (!m_pStructure || !m_pDoc) return 0;
    if (!CommitKeySection(1)) return 0;
    const std::string path = m_pDoc->GetDatabasePath();
    CWaitCursor wait;
    for (CWnd* w : {m_pGeometryWnd, m_pAliasWnd})
        if (w && w->IsWindow()) w->SendMessage(WM_SAVING_DOCUMENT);
    auto* changes = m_pStructure->GetChangesList();
    if (m_pDoc->IsModified() || (changes && !changes->IsEmpty()))
        if (!m_pDoc->OnSaveDocument(path)) return 0;
    return 1;
}

void CSectionDesignDlg::OnClose() {
    if (!CommitKeySection(1)) return;
    if (m_pDoc) {
        m_pDoc->UpdateDocument(1, 1, 8, 1, 1);
        if (m_pDoc->GetDesignDrawAtt() && m_pKeySection && m_pDesignDrawAtt)
            m_pDoc->SetDesignDrawAtt(std::make_unique<CDesignDrawAtt>(*m_pDesignDrawAtt));
    }
    CloseVexaDlgWindows();
    CloseAttributesDlg();
    DestroyWindow();
}

// ---- Hints and messages

void CSectionDesignDlg::OnSectionHint(long hint) {
    switch (hint) {
    // The closed window may still be running the handler that sent the hint: its object is
    // kept until this window goes.
    case CVexaDesignView::HINT_GEOMETRY_DONE:
        if (m_pGeometryWnd) m_pGeometryWnd->DestroyWindow();
        m_pGeometryWnd = nullptr;
        if (m_ownedGeometry) m_retired.push_back(std::move(m_ownedGeometry));
        break;
    case CVexaDesignView::HINT_ALIAS_CLOSED:
        if (m_pAliasWnd) m_pAliasWnd->DestroyWindow();
        m_pAliasWnd = nullptr;
        if (m_ownedAlias) m_retired.push_back(std::move(m_ownedAlias));
        break;
    case CVexaDesignView::HINT_SECTIONS_REBUILT: ReloadFromModel(); break;
    case CVexaDesignView::HINT_GEOMETRY_CHANGED: Redraw(); break;
    case CVexaDesignView::HINT_WINDOW_MOVED: m_bDrawingValid = 1; break;
    default: break;
    }
}

std::int64_t CSectionDesignDlg::OnMessage(unsigned msg, std::uint64_t wParam, std::int64_t lParam) {
    if (msg == WM_ATTRIBUTES_CLOSED) {
        CloseAttributesDlg();
        return 0;
    }
    return CDialog::OnMessage(msg, wParam, lParam);
}

void CSectionDesignDlg::OnKeyDown(unsigned vk, unsigned modifiers) {
    if (vk == VK_F1 && modifiers == 0) {
        ShowHelp(kHelpContext);
        return;
    }
    CDialog::OnKeyDown(vk, modifiers);
}

void CSectionDesignDlg::OnContextMenu(CWnd*, CPoint screen) {
    CPoint at = screen;
    if (at.x == -1 && at.y == -1) {
        at = CPoint(5, 5);
        ClientToScreen(at);
    }
    CMenu menu = LoadMenu(kContextMenuId);
    if (menu.IsEmpty()) return;
    MenuItem& popup = menu.Items().front();
    CWnd* owner = this;
    while (owner->GetParent()) owner = owner->GetParent();
    TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, owner);
}

void CSectionDesignDlg::ShowLockButton() {
    CToolBar* bar = GetToolBar(kControlBarId);
    ToolButton* b = bar ? bar->FindButton(ID_TOGGLE_LOCK) : nullptr;
    if (!b || !m_pStructure) return;
    const int status = m_pStructure->GetConsistStatus();
    b->enabled = true;
    b->check = status == -1 || status == -2 ? 1 : 0;
}

void CSectionDesignDlg::OnToggleLockFrameResults() {
    if (!m_pStructure) return;
    m_pStructure->SetConsistStatus(m_pStructure->GetConsistStatus() == 1 ? -1 : 1);
    ShowLockButton();
}

// ---- Dialog library

bool CSectionDesignDlg::CallLibrary(int type, CStructure* model, HWND parent, void* arg, int* result) {
    CDlgLibrary* lib = m_pView ? m_pView->GetDlgLibrary() : nullptr;
    if (!lib || !lib->IsLoaded()) return false;
    const int r = lib->DoModalDialog(type, model, parent, arg);
    if (result) *result = r;
    return true;
}

void CSectionDesignDlg::OpenVexaDlgWindow(int nType, int) {
    if (!CheckChangesAllowed()) return;
    CDlgLibrary* lib = m_pView ? m_pView->GetDlgLibrary() : nullptr;
    if (!lib || !lib->IsLoaded()) return;
    CWnd** slot = nType == kGeometryType ? &m_pGeometryWnd : nType == kAliasType ? &m_pAliasWnd : nullptr;
    if (!slot) return;
    if (!*slot) {
        CWnd* made = lib->CreateModelessWindow(nType, m_pStructure, this,
                                               reinterpret_cast<std::intptr_t>(static_cast<CDocument*>(m_pDoc)));
        if (!made) return;
        (nType == kGeometryType ? m_ownedGeometry : m_ownedAlias).reset(made);
        *slot = made;
    }
    (*slot)->ShowWindow(SW_SHOW);
}

void CSectionDesignDlg::CloseVexaDlgWindows() {
    if (m_pGeometryWnd && m_pGeometryWnd->IsWindow()) m_pGeometryWnd->SendMessage(WM_SECTION_WINDOW_CLOSING);
    m_pGeometryWnd = nullptr;
    m_ownedGeometry.reset();
    if (m_pAliasWnd && m_pAliasWnd->IsWindow()) {
        m_pAliasWnd->SendMessage(WM_SECTION_WINDOW_CLOSING);
        m_pAliasWnd->DestroyWindow();
    }
    m_pAliasWnd = nullptr;
    m_ownedAlias.reset();
}

void CSectionDesignDlg::OnMaterialOrParameters(int type) {
    if (!CheckChangesAllowed()) return;
    const int previous = m_pStructure->SetMsgOption(kMsgOptionShowAll);
    int result = 0;
    if (CallLibrary(type, m_pStructure, 0, nullptr, &result) && result == 1) Redraw();
    m_pStructure->SetMsgOption(previous);
}

void CSectionDesignDlg::OnSectionForces() {
    if (!CheckChangesAllowed()) return;
    CallLibrary(kSectForceType, m_pStructure, 0, nullptr, nullptr);
}

void CSectionDesignDlg::OnList() {
    if (!CheckChangesAllowed()) return;
    CallLibrary(kListPropertiesType, m_pStructure, GetSafeHwnd(), nullptr, nullptr);
}

void CSectionDesignDlg::OnViewErrorFile() {
    if (!m_pStructure) return;
    std::string text;
    m_pStructure->LoadErrFileToString(&text);
    CallLibrary(kListingType, m_pStructure, 0, &text, nullptr);
}

// The reinforcement sheet edits the working copy; OK and Cancel alike end in one commit, which
// writes the copy into the model when the sheet left a change.
void CSectionDesignDlg::OnReinforcement() {
    if (!CheckChangesAllowed()) return;
    if (!m_pKeySection || m_pKeySection->GetSectPointCount() < 1) {
        MessageBox(LoadResourceString(kStrNoPoints), "", MB_OK | MB_ICONERROR);
        return;
    }
    // Every message of the class library shows in a box while the sheet is open.
    const int previousOption = m_pStructure->SetMsgOption(kMsgOptionShowAll);
    const int levelBefore = m_nUpdateLevel;
    const std::string caption = LoadResourceString(kStrReinfSheetCaption);
    // Cancel put the lists back as they were: what the pages raised the level for is undone, and
    // the commit below must not write (and drop the section's results for) an unchanged section.
    if (RunReinfSheet(this, m_pStructure, m_pKeySection.get(), caption.c_str())) m_nUpdateLevel = levelBefore;
    m_pStructure->SetMsgOption(previousOption);
    CWaitCursor wait;
    m_pKeySection->Update(1, 1, 1, 1);
    Redraw();
    CommitKeySection(1);
}

void CSectionDesignDlg::OnShearTorsionAreas() {
    if (!CheckChangesAllowed()) return;
    if (!m_pKeySection || m_pKeySection->GetSectPointList()->empty()) {
        MessageBox(LoadResourceString(kStrNoPoints), "", MB_OK | MB_ICONERROR);
        return;
    }
    if (m_pKeySection->GetType() == kCircular) {
        MessageBox(LoadResourceString(kStrCircleAreas), "", MB_OK | MB_ICONERROR);
        return;
    }
    // Every message of the class library shows in a box while the sheet is open.
    const int previousOption = m_pStructure->SetMsgOption(kMsgOptionShowAll);
    const int levelBefore = m_nUpdateLevel;
    const std::string caption = LoadResourceString(kStrAreaSheetCaption);
    // Cancel put the lists back: the commit must not write an unchanged section.
    if (RunSectAreaSheet(this, m_pStructure, m_pKeySection.get(), caption.c_str()))
        m_nUpdateLevel = levelBefore;
    else
        Redraw();
    m_pStructure->SetMsgOption(previousOption);
    CWaitCursor wait;
    m_pKeySection->Update(1, 1, 1, 1);
    CommitKeySection(1);
    Redraw();
}

// Capacity charts: the model's question (which always lets the command go on), the commit, then
// the chart window without a parent, so that closing it leaves the report alone.
void CSectionDesignDlg::OnCapacityCharts() {
    if (!m_pStructure) return;
    int app = m_pStructure->ActiveApp(), reload = 0, goOn = 1;
    m_pStructure->ShouldDataBeRetrived(1, 4, app, reload, goOn);
    if (!CommitKeySection(1)) return;
    OpenCapacityCharts(m_pDoc, nullptr);
}

// "Design calculations" on the committed section; a section of line 0 may have been changed by
// the run, so it is read again.
void CSectionDesignDlg::OnDesignCalculations() {
    if (!m_pStructure) return;
    int app = m_pStructure->ActiveApp(), reload = 0, goOn = 1;
    m_pStructure->ShouldDataBeRetrived(1, 4, app, reload, goOn);
    if (!CommitKeySection(1)) return;
    OpenDesignCalculations(m_pDoc);
    CRefLine* line = GetSelectedRefLine();
    CKeySection* section = GetSelectedKeySection();
    if (line && line->GetNo() == 0 && section) {
        LoadKeySection(section);
        Redraw();
    }
}

// The run dialog on the committed section, then the selected section read again (an empty one
// when none is selected), since the run may have changed its results.
void CSectionDesignDlg::OnRunDesignCalculations() {
    if (!m_pStructure) return;
    if (!CheckChangesAllowed()) return;
    if (!CommitKeySection(1)) return;
    std::string ran;
    OpenCalculateDlg(m_pStructure, &ran);
    // What ran, where the user looks for it: the status bar and the error file.
    if (!ran.empty()) {
        m_pStructure->AddErrMessage(ran + "\r\n");
        SetViewStatusMessage(m_pView, ran);
    }
    LoadKeySection(GetSelectedKeySection());
    Redraw();
}

void CSectionDesignDlg::OnReadInputFile() {
    if (!m_pView) return;
    m_pView->ReadInputFile();
    ReloadFromModel();
}

void CSectionDesignDlg::OnGenerateInputFile() {
    if (m_pView && CommitKeySection(1)) m_pView->GenerateInputFile();
}

void CSectionDesignDlg::OnAttributes() {
    if (!m_pAttributesDlg) m_pAttributesDlg = std::make_unique<CAttributesDlg>(this);
    if (!m_pAttributesDlg->IsWindow()) m_pAttributesDlg->Create(this);
}

void CSectionDesignDlg::CloseAttributesDlg() {
    if (m_pAttributesDlg && m_pAttributesDlg->IsWindow()) m_pAttributesDlg->DestroyWindow();
}

// ---- Drawing

int CSectionDesignDlg::Redraw() {
    ++m_redraws;
    m_bDrawingValid = 0;
    if (!IsWindow()) return 0;
    InvalidateRect(nullptr, false);
    UpdateWindow();
    return 1;
}

// The client below the control bars and the selection boxes, in pixels.
CRect CSectionDesignDlg::DrawingArea() const {
    CRect area = GetClientRect();
    if (CToolBar* bar = GetToolBar(kControlBarId); bar && bar->IsWindow())
        area.top = bar->GetWindowRect().Bottom() + kBoxBand;
    // Nor beneath the boxes where a window system draws them taller than the band.
    for (int id : {kIdRefLineBox, kIdSectionBox})
        if (const CWnd* c = GetDlgItem(id); c && c->IsWindowVisible())
            area.top = std::max(area.top, c->GetWindowRect().Bottom());
    return area;
}

void CSectionDesignDlg::OnPaint(CDC& dc) {
    CRect client = DrawingArea();
    m_lastPaint = PaintRecord{};
    ++m_paints;
    if (!m_pMemDC) {
        // Before the first size event there is no picture to draw into.
        m_bDrawingValid = 0;
        return;
    }
    CDC& mem = *m_pMemDC;
    const int oldMode = dc.SetMapMode(MM_LOMETRIC);
    const int oldMemMode = mem.SetMapMode(MM_LOMETRIC);
    const CBrush oldBrush = mem.SelectStockBrush(WHITE_BRUSH);
    CRect zoomPx = m_ZoomRect;
    CPoint zoom[2] = {CPoint(m_ZoomRect.left, m_ZoomRect.top), CPoint(m_ZoomRect.right, m_ZoomRect.bottom)};
    CPoint area[2] = {CPoint(client.left, client.top), CPoint(client.right, client.bottom)};
    mem.DPtoLP(zoom, 2);
    mem.DPtoLP(area, 2);
    CRect zoomLp(zoom[0].x, zoom[0].y, zoom[1].x, zoom[1].y);
    CRect areaLp(area[0].x, area[0].y, area[1].x, area[1].y);
    mem.SelectClipRgn(nullptr);
    int zoomFlag = 0;
    if (m_nZoomState == kZoomPending) {
        mem.IntersectClipRect(areaLp);
        zoomFlag = 1;
        m_nZoomState = kZoomOff;
    }
    if (!m_bDrawingValid) {
        mem.PatBlt(client.left, client.top, client.Width(), client.Height(), PATCOPY);
        if (m_pWorkSection) {
            m_pWorkSection->DrawMe(&mem, &areaLp, zoomFlag, &zoomLp);
            m_lastPaint.drew = true;
        } else if (CKeySection* shown = GetShownSection()) {
            shown->DrawMe(&mem, m_pDesignDrawAtt.get(), &areaLp, zoomFlag, &zoomLp);
            m_lastPaint.drew = true;
        }
    }
    m_lastPaint.zoomFlag = zoomFlag;
    m_lastPaint.area = client;
    m_lastPaint.zoomRect = zoomPx;
    m_bDrawingValid = 0;
    dc.BitBlt(client.left, client.top, client.Width(), client.Height(), &mem, client.left, client.top, SRCCOPY);
    if (zoomFlag) UpdateScrollBars();
    mem.SelectObject(oldBrush);
    mem.SelectClipRgn(nullptr);
    mem.SetMapMode(oldMemMode);
    dc.SetMapMode(oldMode);
}

void CSectionDesignDlg::OnSize(unsigned type, int cx, int cy) {
    const bool first = m_FirstCx == 0 && m_FirstCy == 0;
    if (first) {
        m_FirstCx = cx, m_FirstCy = cy;
    } else if (m_pView && m_pDesignDrawAtt) {
        const int previous = m_pView->m_LastSizeType;
        m_pView->m_LastSizeType = static_cast<int>(type);
        const CKeySection* shown = GetShownSection();
        const bool hasPoints = shown && !shown->GetSectPointList()->empty();
        if ((type == SIZE_MAXIMIZED || type == SIZE_RESTORED) && hasPoints && m_FirstCx > 0 && m_FirstCy > 0) {
            CDesignDrawAtt& att = *m_pDesignDrawAtt;
            m_RatioX = static_cast<double>(cx) / m_FirstCx;
            m_RatioY = static_cast<double>(cy) / m_FirstCy;
            const double m = m_RatioY < m_RatioX ? m_RatioY : m_RatioX;
            if (std::fabs(att.GetZoomOrgX()) > kSizeTolerance || std::fabs(att.GetZoomOrgY()) > kSizeTolerance) {
                const bool bothMax = previous == SIZE_MAXIMIZED && type == SIZE_MAXIMIZED;
                att.SetZoomSizeFac(att.GetZoomSizeFac() < 1.0 || bothMax ? 1.0 : m);
            } else {
                att.SetZoomSizeFac(1.0);
            }
            att.SetHorSizeFac(1.0);
            att.SetVertSizeFac(1.0);
            if (type == SIZE_RESTORED) {
                if (std::fabs(att.GetZoomSizeFac() - 1.0) > kSizeTolerance)
                    att.SetZoomSizeFac(1.0);
                else if (m > 0.0)
                    att.SetZoomSizeFac(1.0 / m);
            }
        }
    }
    if (cx > 0 && cy > 0) {
        if (m_makePicture)
            m_pMemDC = m_makePicture(cx, cy);
        else
            m_pMemDC = std::make_unique<CImageDC>(cx, cy);
    }
    m_bDrawingValid = 0;
    InvalidateRect(nullptr, false);
    RepositionBars();
    PlaceBoxes();
}

void CSectionDesignDlg::PlaceBoxes() {
    const CToolBar* bar = GetToolBar(kControlBarId);
    if (!bar || !bar->IsWindow()) return;
    constexpr int kGap = 2;
    const int ids[] = {kIdRefLineLabel, kIdRefLineBox, kIdSectionLabel, kIdSectionBox};
    int top = 0;
    bool first = true;
    for (int id : ids)
        if (const CWnd* c = GetDlgItem(id)) {
            top = first ? c->GetWindowRect().y : std::min(top, c->GetWindowRect().y);
            first = false;
        }
    const int down = bar->GetWindowRect().Bottom() + kGap - top;
    if (first || down <= 0) return;
    for (int id : ids)
        if (CWnd* c = GetDlgItem(id)) {
            Rect r = c->GetWindowRect();
            r.y += down;
            c->MoveWindow(r);
        }
}

// The window has no scroll bars; the thumbs still follow the settings' offsets.
void CSectionDesignDlg::UpdateScrollBars() {
    if (!m_pDesignDrawAtt) return;
    const double ext = m_pDesignDrawAtt->GetDrawExt();
    for (int bar : {SB_HORZ, SB_VERT}) {
        int lo = 0, hi = 0;
        GetScrollRange(bar, lo, hi);
        const double offset = bar == SB_HORZ ? m_pDesignDrawAtt->GetHorScroll() : m_pDesignDrawAtt->GetVertScroll();
        const double share = ext != 0.0 ? offset / ext : 0.0;
        SetScrollPos(bar, static_cast<int>((lo + hi) / 2 + (hi - lo) * share), false);
    }
}

// ---- Zoom

void CSectionDesignDlg::OnZoomArea() {
    if (m_nZoomState == kZoomOff) {
        m_nZoomState = kZoomArmed;
    } else if (m_nZoomState == kZoomArmed) {
        m_nZoomState = kZoomOff;
        SetCursor(IDC_ARROW);
    }
}

void CSectionDesignDlg::OnMouseMove(unsigned, CPoint point) {
    const CRect client = GetClientRect();
    const bool inside =
        point.x >= client.left && point.x < client.right && point.y >= client.top && point.y < client.bottom;
    if (m_nZoomState > kZoomOff && inside) SetCursor(IDC_CROSS);
    if (m_nZoomState == kZoomFraming && inside) {
        DrawZoomFrame();
        m_ZoomRect.right = point.x, m_ZoomRect.bottom = point.y;
        DrawZoomFrame();
    }
}

void CSectionDesignDlg::OnLButtonDown(unsigned, CPoint point) {
    if (m_nZoomState == kZoomArmed) {
        m_bCapture = 1;
        SetCapture();
        SetCursor(IDC_CROSS);
        m_ZoomRect = CRect(point.x, point.y, point.x, point.y);
        m_nZoomState = kZoomFraming;
    } else if (m_nZoomState == kZoomFraming && m_bCapture) {
        ReleaseCapture();
        DrawZoomFrame();
        m_ZoomRect.right = point.x, m_ZoomRect.bottom = point.y;
        m_ZoomRect.NormalizeRect();
        m_bCapture = 0;
        SetCursor(IDC_ARROW);
        // A frame without width or height cannot be fitted into the window: it is dropped.
        if (m_ZoomRect.Width() == 0 || m_ZoomRect.Height() == 0) {
            m_nZoomState = kZoomOff;
            return;
        }
        m_nZoomState = kZoomPending;
        CRect area = DrawingArea();
        InvalidateRect(&area, false);
    }
}

void CSectionDesignDlg::DrawZoomFrame() {
    CDC* dc = GetDC();
    if (!dc) return;
    const int saved = dc->SaveDC();
    dc->SetROP2(R2_NOTXORPEN);
    dc->SelectObject(CPen(PS_DASH, 0, RGB(0, 0, 0)));
    dc->SelectStockBrush(NULL_BRUSH);
    dc->Rectangle(m_ZoomRect);
    dc->RestoreDC(saved);
}

void CSectionDesignDlg::OnZoomAll() {
    CWaitCursor wait;
    if (!m_pDesignDrawAtt) return;
    m_pDesignDrawAtt->SetScaling(1.0);
    m_pDesignDrawAtt->SetZoomOrgX(0.0);
    m_pDesignDrawAtt->SetZoomOrgY(0.0);
    m_pDesignDrawAtt->SetZoomSizeFac(1.0);
    m_pDesignDrawAtt->SetHorScroll(0.0, 2);
    m_pDesignDrawAtt->SetVertScroll(0.0, 2);
    UpdateScrollBars();
    Redraw();
}

// ---- Print

void CSectionDesignDlg::ScaleToPrintRect(const CRect& screen, const CRect& print) {
    CDesignDrawAtt& att = *m_pDesignDrawAtt;
    const double sw = std::fabs(static_cast<double>(screen.Width()));
    const double sh = std::fabs(static_cast<double>(screen.Height()));
    const double hor = sw > 0.0 ? std::fabs(static_cast<double>(print.Width())) / sw : 1.0;
    const double vert = sh > 0.0 ? std::fabs(static_cast<double>(print.Height())) / sh : 1.0;
    att.SetHorSizeFac(hor);
    att.SetVertSizeFac(vert);
    att.SetZoomSizeFac(std::min(hor, vert));
}

void CSectionDesignDlg::OnPrint() {
    if (!m_pKeySection || !m_pDesignDrawAtt) return;
    // The window's client in 0.1 mm of the screen.
    CRect screen = GetClientRect();
    if (CDC* wdc = GetDC()) {
        const int old = wdc->SetMapMode(MM_LOMETRIC);
        CPoint c[2] = {CPoint(screen.left, screen.top), CPoint(screen.right, screen.bottom)};
        wdc->DPtoLP(c, 2);
        wdc->SetMapMode(old);
        screen = CRect(c[0].x, c[0].y, c[1].x, c[1].y);
    }
    PrintJob job;
    job.name = kPrintJobName;
    job.flags = PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE;
    job.pages = 1;
    job.drawPage = [this, screen](CDC& dc, CPrintInfo&) {
        int w = static_cast<int>(dc.GetDeviceCaps(HORZRES) * kPrintUsable);
        int h = static_cast<int>(dc.GetDeviceCaps(VERTRES) * kPrintUsable);
        if (h > w) h = static_cast<int>(w * kPortraitHeight);
        const CRect printPx(static_cast<int>(w * kPrintMargin), static_cast<int>(h * kPrintMargin), w, h);
        m_lastPrintRect = printPx;
        dc.SetMapMode(MM_LOMETRIC);
        CPoint c[2] = {CPoint(printPx.left, printPx.top), CPoint(printPx.right, printPx.bottom)};
        dc.DPtoLP(c, 2);
        CRect print(c[0].x, c[0].y, c[1].x, c[1].y);
        CDesignDrawAtt& att = *m_pDesignDrawAtt;
        const double hor = att.GetHorSizeFac(), vert = att.GetVertSizeFac(), zoom = att.GetZoomSizeFac();
        ScaleToPrintRect(screen, print);
        CRect zoomRect = m_ZoomRect;
        m_pKeySection->DrawMe(&dc, &att, &print, 0, &zoomRect);
        att.SetHorSizeFac(hor);
        att.SetVertSizeFac(vert);
        att.SetZoomSizeFac(zoom);
        dc.SelectStockPen(BLACK_PEN);
        dc.SelectStockBrush(HOLLOW_BRUSH);
        dc.Rectangle(print);
    };
    const PrintResult result = PrintPages(job);
    // A file that cannot be written is a print job that cannot start.
    if (result.outcome == PrintOutcome::Failed) MessageBox(kPrintFailed, "Error", MB_OK | MB_ICONERROR);
}

// ---- Copy to report

void CSectionDesignDlg::OnCopyToDocument() {
    if (!m_pKeySection || !m_pStructure || !m_pStructure->GetDesignDocPtr()) return;
    CDesignDoc* report = m_pStructure->GetDesignDocPtr();
    const int line = m_pKeySection->GetRefLineNo();
    const double station = m_pKeySection->GetStationNo();
    CPlotToDoc dlg(this);
    dlg.m_Mode = CPlotToDoc::kCopyPlot;
    dlg.m_Text = line == 0 ? Format("%s %.0lf", LoadResourceString(kStrSectionNo).c_str(), station)
                           : Format("%s %d %s %.3lf", LoadResourceString(kStrSectionAt).c_str(), line,
                                    LoadResourceString(kStrStation).c_str(), station);
    if (dlg.DoModal() != IDOK) return;
    auto plot = std::make_unique<CDesignDocPlot>(kSectionPlot);
    plot->SetDesignDrawAtt(std::make_unique<CDesignDrawAtt>(*m_pDesignDrawAtt));
    plot->SetRefLineNo(line);
    plot->SetStationNo(station);
    plot->SetStructure(m_pStructure);
    plot->SetText(dlg.m_Text);
    CDesignDocText* block = report->GetChapAndPart(kPlotChapter, kPlotPart);
    if (!block) {
        report->AddToContent(std::make_unique<CDesignDocText>(kPlotChapter, kPlotPart), kPlotChapter, kPlotPart);
        block = report->GetChapAndPart(kPlotChapter, kPlotPart);
    }
    if (!block) return;
    block->AddPlot(std::move(plot));
    ReportDesignDocChange(*m_pStructure, report->GetDocNo());
}

}  // namespace vx
