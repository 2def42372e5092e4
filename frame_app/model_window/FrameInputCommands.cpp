// The model window's commands: one table of handlers (MapCommands), the two display modes and the
// commands that reach the model, the dialog library and the files.
//
// The display modes (SwitchToFrameMode, SwitchToSectionMode), in order:
//   1. the mode; the view tool bar shown (151 frame, 315 section); "View frame" or "View
//      sections" pressed; the bars laid out;
//   2. the menu items of the other mode greyed and this mode's enabled; the result plot buttons
//      (positions 11 to 14) and the section results button (15) the same way, indeterminate
//      where greyed;
//   3. the Models combo labelled "Models:" or "Ref.lines:", the Sections combo shown in section
//      mode only;
//   4. the combo refilled (models, or reference lines with their sections) and RefreshModel.
// The windows of the plot dialogs and input sheets join the owned-window table with their own
// classes; a plot command's state follows the display mode, its handler opens its dialog
// (FrameInputPlots.cpp).
#include <utility>

#include "analysis/Frame.h"
#include "frame_app/model_window/AttributesDesignDlg.h"
#include "frame_app/model_window/AttributesFrameDlg.h"
#include "frame_app/model_window/EarthQuakeSpectraDlg.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/model_window/SectionStepDlg.h"
#include "frame_app/results/ListDynPropDlg.h"
#include "frame_app/results/PostListDlg.h"
#include "frame_app/results/SolveDlg.h"
#include "frame_app/sheets/InputSheetFrame.h"
#include "frame_app/sheets/WindSpectraDlg.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "frame_app/shell/VexaFrameView.h"
#include "geometry/KeySection.h"
#include "model/FrameDrawAtt.h"
#include "model/Structure.h"
#include "model/Utility.h"
#include "platform/MessageBox.h"
#include "platform/ui/App.h"
#include "platform/ui/Menu.h"

namespace vx {

namespace {

// The result plot buttons of the command bar (positions 11 to 14) and the section results button
// (position 15).
constexpr int kFramePlotButtons[] = {ID_MW_PLOT_RES_BUTTON, ID_MW_PLOT_TRAF_POS_BUTTON, ID_MW_PLOT_STEEL_BUTTON,
                                     ID_MW_PLOT_CONCRETE_BUTTON};
// The menu items frame mode enables and section mode greys, and the reverse.
constexpr int kFrameModeItems[] = {ID_MW_PLOT_RES, ID_MW_PLOT_TRAF_POS, ID_MW_PLOT_STEEL, ID_MW_VISIBLE, ID_MW_VIEW};
constexpr int kSectionModeItems[] = {ID_MW_STEP_SECTIONS, ID_MW_PLOT_SECT_RES};

// The plot menu items whose state the display mode sets; their commands open the plot dialogs
// (MapPlotCommands).
constexpr int kModeCommands[] = {ID_MW_PLOT_RES, ID_MW_PLOT_TRAF_POS, ID_MW_PLOT_STEEL, ID_MW_PLOT_SECT_RES};

struct ManualRow {
    int id;
    const char* file;
};
constexpr ManualRow kManuals[] = {
    {32854, "VF_UsersGuide_v40.pdf"},
    {33063, "App1_Commands40.pdf"},
    {33065, "App2_RefLines.pdf"},
    {33066, "App5_StochWind.pdf"},
};
constexpr int kGettingStarted = 33066;
constexpr const char* kInputFilter = "Input files (*.inp)|*.inp|All files (*.*)|*.*|Ascii backup files (*.bak)|*.bak|";
// The dialog library's types these commands use.
constexpr int kReadInput = 1, kMaterials = 2, kDesignPar = 3, kListProperties = 10;
constexpr int kSectionsWindow = 7, kAliasWindow = 11;

}  // namespace

void CFrameInput::MapCommands() {
    MapCommand(ID_MW_SAVE, [this] { SaveModel(); });
    MapCommand(ID_MW_SAVE_BUTTON, [this] { SaveModel(); });
    MapCommand(ID_MW_CLOSE, [this] { CloseModelWindow(); });
    MapCommand(ID_MW_READ_INPUT, [this] { ReadInputFile(); });
    MapCommand(ID_MW_GENERATE_INPUT, [this] { GenerateInputFile(); });
    MapCommand(ID_MW_RELOAD, [this] { ReloadDatabase(); });
    MapCommand(ID_MW_RELOAD_BUTTON, [this] { ReloadDatabase(); });
    for (int id : {ID_MW_VIEW_FRAME, ID_MW_VIEW_FRAME_BUTTON}) {
        MapCommand(id, [this] { SwitchToFrameMode(); });
        MapUpdate(id, [this](CCmdUI& ui) {
            ui.Enable();
            ui.SetCheck(m_displayMode == kFrameMode ? 1 : 0);
        });
    }
    for (int id : {ID_MW_VIEW_SECTIONS, ID_MW_VIEW_SECTIONS_BUTTON}) {
        MapCommand(id, [this] { SwitchToSectionMode(); });
        MapUpdate(id, [this](CCmdUI& ui) {
            ui.Enable();
            ui.SetCheck(m_displayMode == kSectionMode ? 1 : 0);
        });
    }
    // The seven input sheets; a sheet whose pages have not come yet stays greyed.
    for (int id : {ID_MW_REF_LINES, ID_MW_BUILD_GEOMETRY, ID_MW_LOADCOMBS, ID_MW_MODELS, ID_MW_LOAD_DATA, ID_MW_TENDONS,
                   ID_MW_BUCKLING}) {
        MapCommand(id, [this, id] { OpenInputSheet(id); });
        MapUpdate(id, [id](CCmdUI& ui) { ui.Enable(InputSheetAvailable(id)); });
    }
    MapCommand(ID_MW_ALIASES, [this] { OpenLibraryWindow(kAliasWindow); });
    MapCommand(ID_MW_SECTIONS, [this] { OpenLibraryWindow(kSectionsWindow); });
    MapCommand(ID_MW_MATERIALS, [this] { CallDialogLibrary(kMaterials, m_structure, 0, nullptr); });
    MapCommand(ID_MW_DESIGN_PAR, [this] { CallDialogLibrary(kDesignPar, m_structure, 0, nullptr); });
    MapCommand(ID_MW_LIST, [this] { ListProperties(); });
    MapCommand(ID_MW_CONTEXT_LIST, [this] { ListProperties(); });
    for (int id : {ID_MW_SOLVE, ID_MW_SOLVE_ANALYSIS}) {
        MapCommand(id, [this, id] { Solve(id); });
        MapUpdate(id, [this, id](CCmdUI& ui) { ui.Enable(IsItemEnabled(id)); });
    }
    MapCommand(ID_MW_LIST_DYN_PROPS, [this] {
        CListDynPropDlg dlg(this);
        dlg.DoModal();
    });
    MapCommand(ID_MW_WIND_SPECTRA, [this] {
        CWindSpectraDlg dlg(this);
        dlg.SetStructure(m_structure);
        if (dlg.DoModal() != 0) UpdatePlotDialogs();
    });
    MapCommand(ID_MW_QUAKE_SPECTRA, [this] {
        CEarthQuakeSpectraDlg dlg(this);
        if (dlg.DoModal() != 0) UpdatePlotDialogs();
    });
    MapCommand(ID_MW_STEP_SECTIONS, [this] { StepSections(); });
    MapUpdate(ID_MW_STEP_SECTIONS, [this](CCmdUI& ui) { ui.Enable(IsItemEnabled(ID_MW_STEP_SECTIONS)); });
    for (int id : {ID_MW_LIST_RES, ID_MW_LIST_RES_BUTTON})
        MapCommand(id, [this] {
            CPostListDlg dlg(this);
            dlg.DoModal();
        });
    MapCommand(ID_MW_SOLVE_BUTTON, [this] { Solve(ModelCount() < 2 ? ID_MW_SOLVE : ID_MW_SOLVE_ANALYSIS); });
    MapCommand(ID_MW_CLEAR_ALL, [this] { ClearAll(); });
    MapCommand(ID_MW_CLEAR_ALL_BUTTON, [this] { ClearAll(); });
    MapCommand(ID_MW_CONCRETE_CALC, [] {});
    MapCommand(ID_MW_HELP_TOPICS, [] { ShowHelp(kTemplateId); });
    for (const ManualRow& m : kManuals) {
        const std::string file = m.file;
        MapCommand(m.id, [file] { OpenManualFile(file, nullptr, nullptr); });
        MapUpdate(m.id, [file, id = m.id](CCmdUI& ui) {
            ui.Enable(id != kGettingStarted && FindManualFile(file, nullptr) != 0);
        });
    }
    for (int id : kModeCommands) MapUpdate(id, [this, id](CCmdUI& ui) { ui.Enable(IsItemEnabled(id)); });
    // The plot buttons: usable, or indeterminate (greyed, no response) in the other mode.
    for (int id : kFramePlotButtons) {
        MapUpdate(id, [this](CCmdUI& ui) {
            ui.Enable(m_displayMode == kFrameMode);
            ui.SetCheck(m_displayMode == kFrameMode ? 0 : 2);
        });
    }
    MapUpdate(ID_MW_PLOT_SECT_RES_BUTTON, [this](CCmdUI& ui) {
        ui.Enable(m_displayMode == kSectionMode);
        ui.SetCheck(m_displayMode == kSectionMode ? 0 : 2);
    });
    MapPlotCommands();
}

void CFrameInput::StepSections() {
    if (m_displayMode != kSectionMode) return;
    CSectionStepDlg dlg(this);
    auto* lines = GetControl<CComboBox>(kIdModels);
    if (lines && lines->GetCurSel() != CListBox::kError) dlg.SetRefLineNo(m_refLineNo);
    if (m_shownSection) dlg.SetStationNo(m_shownSection->GetStationNo());
    if (dlg.DoModal() != 0) UpdatePlotDialogs();
}

// ==== The display modes

void CFrameInput::SwitchToFrameMode() {
    m_displayMode = kFrameMode;
    ShowViewBar(kFrameViewBar);
    // A section result dialog is built anew the next time it is opened.
    ForgetSectionPlot();
    for (int id : kSectionModeItems) SetItemEnabled(id, false);
    for (int id : kFrameModeItems) SetItemEnabled(id, true);
    SetDlgItemText(kIdModelsLabel, "Models:");
    if (CWnd* w = GetDlgItem(kIdSectionsLabel)) w->ShowWindow(false);
    if (CWnd* w = GetDlgItem(kIdSections)) w->ShowWindow(false);
    // The attributes window that is open follows the mode: the frame's takes the section's place.
    if (CDialog* other = GetDisplayDialog(CAttributesDesignDlg::kTemplateId); other && other->IsWindow())
        OpenAttributes();
    FillModelsCombo();
    RefreshModel();
}

void CFrameInput::SwitchToSectionMode() {
    m_displayMode = kSectionMode;
    ShowViewBar(kSectionViewBar);
    for (int id : kSectionModeItems) SetItemEnabled(id, true);
    for (int id : kFrameModeItems) SetItemEnabled(id, false);
    if (m_panMode) {
        m_panMode = m_leftHeld = m_rightHeld = 0;
        if (GetCapture() == this) ReleaseCapture();
        if (CFrameDrawAtt* att = GetFrameDrawAtt()) att->SetStyle(0);
    }
    SetDlgItemText(kIdModelsLabel, "Ref.lines:");
    if (CWnd* w = GetDlgItem(kIdSectionsLabel)) w->ShowWindow(true);
    if (CWnd* w = GetDlgItem(kIdSections)) w->ShowWindow(true);
    if (CDialog* other = GetDisplayDialog(CAttributesFrameDlg::kTemplateId); other && other->IsWindow())
        OpenAttributes();
    FillRefLineCombo();
    RefreshModel();
}

// ==== Commands

void CFrameInput::Solve(int command) {
    if (!CanChangesBePerformed()) return;
    ApplyAndCloseSheets();
    const int count = ModelCount();
    // The results count as current after a solve of one model that went through, and after
    // every solve of analyses (its lists show what each analysis achieved).
    bool solved = false;
    if (command == ID_MW_SOLVE && count <= 1) {
        CSolveDlg dlg(this);
        solved = dlg.DoModal() == IDOK;
        // What ran, where the user looks for it: the status bar and the error file.
        if (const std::string& ran = dlg.RunSummary(); !ran.empty()) {
            if (m_structure) m_structure->AddErrMessage(ran + "\r\n");
            SetViewStatusMessage(m_view, ran);
        }
    } else if (command == ID_MW_SOLVE_ANALYSIS && count > 1) {
        CSolveAnalysisDlg dlg(this);
        dlg.DoModal();
        solved = true;
        if (const std::string& ran = dlg.RunSummary(); !ran.empty()) {
            if (m_structure) m_structure->AddErrMessage(ran + "\r\n");
            SetViewStatusMessage(m_view, ran);
        }
    }
    if (solved) {
        m_flags.resultsInvalid = 0;
        UpdatePlotDialogs();
        // The report is rebuilt from its results chapter on.
        m_flags.solved = 1;
    }
    UpdateModelFrame();
}

void CFrameInput::ClearAll() {
    if (CFrame* frame = GetFrame()) {
        frame->EmptyAllDisplLists();
        frame->EmptyAllForceLists();
        frame->EmptyAllDesResLists();
    }
    if (CFrameDrawAtt* att = GetFrameDrawAtt()) {
        att->EmptyLCombResToPlotList();
        att->EmptyLCDesResToPlotList();
    }
    RefreshModel();
}

void CFrameInput::ReloadDatabase() { CanChangesBePerformed(); }

void CFrameInput::ReadInputFile() {
    // A command file may have changed anything: the report is rebuilt from its first chapter.
    if (CallDialogLibrary(kReadInput, m_structure, 0, nullptr) == 1) m_flags.structureChanged = 1;
    if (m_displayMode == kSectionMode) FillRefLineCombo();
    FillSelectionCombo();
    if (m_doc) m_doc->SetModifiedFlag(true);
    UpdatePlotDialogs();
    RefreshModel();
}

void CFrameInput::GenerateInputFile() {
    if (!m_structure) return;
    CFileDialog dlg(false, "inp", "", kInputFilter, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    if (dlg.DoModal() != IDOK) return;
    std::string why;
    // A file that could not be written whole says so rather than passing for written.
    if (m_structure->GenerateAsciiFile(dlg.GetPathName(), 1, 0, &why) != 0) MessageBox(why, "", MB_OK | MB_ICONWARNING);
}

void CFrameInput::ListProperties() {
    // 2 for a model's frame, 1 for the structure's.
    int kind = m_modelFrame ? 2 : 1;
    CallDialogLibrary(kListProperties, GetFrame(), 0, &kind);
}

}  // namespace vx
