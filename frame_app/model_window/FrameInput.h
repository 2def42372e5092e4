#pragma once
// CFrameInput: the frame program's model window over one open project. It draws the structure
// (or the model chosen in its Models combo) in three dimensions, or one key section of a
// reference line, into an off-screen picture and copies that to the screen; its menu and tool
// bars reach the model's commands; and it is the one place where the sheets and dialogs it owns
// ask the other program's lock, report their changes and have pending input applied before a
// save, a solve or the close. Closing it hands the report a rebuild of the lowest chapter the
// changes touched.
//
// Made by the report view's Analysis/Frame command, which keeps the object (a later command
// makes a new one while none is open); while its window exists the main window's commands that
// reach the model go through it, and closing the program closes it first. It owns its
// two calculation frames, the shown key section, its section drawing settings, the off-screen
// picture and the windows it opened; it never owns the project, the document or the view.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "frame_app/model_window/FrameInputIds.h"
#include "platform/ui/Dialog.h"

class CStructure;
class CFrame;
class CFrameDrawAtt;
class CDesignDrawAtt;
class CKeySection;
class CMemResBase;

namespace vx {

class CVexaFrameDoc;
class CVexaFrameView;
class CImageDC;
class CResultPlotDlg;

// What the model window asks of an input sheet's frame it owns: whether its pages hold input not
// yet applied, and the sheet's apply-all. The sheets implement it as they come.
class IModelWindowSheet {
public:
    virtual ~IModelWindowSheet() = default;
    virtual bool HasPendingInput() const = 0;
    virtual void ApplyAllPages() = 0;
};

class CFrameInput : public CDialog {
public:
    // Template 134, menu 1, context menu 127, tool bars 314 (commands), 151 (frame view) and 315
    // (section view).
    static constexpr int kTemplateId = IDD_MODEL_WINDOW, kMenuId = IDR_MW_MENU, kContextMenuId = IDR_MW_CONTEXT;
    static constexpr int kCommandBar = IDR_MW_COMMAND_BAR, kFrameViewBar = IDR_MW_FRAME_VIEW_BAR,
                         kSectionViewBar = IDR_MW_SECTION_VIEW_BAR;
    // The controls: Models (or Ref.lines), Sections and Selection with their labels.
    static constexpr int kIdModels = 1617, kIdSections = 1618, kIdSelection = 1619;
    static constexpr int kIdModelsLabel = 1800, kIdSectionsLabel = 1801, kIdSelectionLabel = 1802;
    // The drawing starts this far (pixels) below the top of the client, under the bars and combos.
    static constexpr int kDrawingTop = 60;
    static constexpr unsigned kAnimationTimer = 2, kAnimationPeriodMs = 5000;
    // Strings: the title, the close question and its caption.
    static constexpr int kTitleString = IDS_MW_TITLE, kCloseQuestion = IDS_MW_CLOSE_QUESTION,
                         kCloseCaption = IDS_MW_CLOSE_CAPTION;
    // The program's id for the owner flag and the lock, and the lock's request.
    static constexpr int kProgramId = 2;
    // The display modes.
    static constexpr int kFrameMode = 1, kSectionMode = 2;
    // The messages the sections window gets before a save and before it is forgotten.
    static constexpr unsigned kSectionsSave = WM_USER + 60, kSectionsForget = WM_USER + 61;
    static const DlgTemplate& Template();

    explicit CFrameInput(CVexaFrameView* view);
    ~CFrameInput() override;

    // The window from template 134 with the view as its owner; false when it cannot be made.
    bool Create();

    // ---- What the sheets, dialogs and the view reach
    CStructure* GetStructure() const { return m_structure; }
    CVexaFrameDoc* GetDocument() const { return m_doc; }
    // The model frame when a model other than the default one is chosen, else the structure frame.
    CFrame* GetFrame() const;
    CFrame* GetStructureFrame() const { return m_structureFrame.get(); }
    CFrameDrawAtt* GetFrameDrawAtt() const;
    CDesignDrawAtt* GetDesignDrawAtt() const { return m_designAtt.get(); }
    CKeySection* GetShownKeySection() const { return m_shownSection.get(); }
    int GetDisplayMode() const { return m_displayMode; }

    // 1 when the model may be changed now; 0 when another program holds it (it has said so).
    int CanChangesBePerformed();
    int ShouldDataBeRetrived();
    // The current frame rebuilt, the Solve items brought up to date, the window repainted.
    void RefreshModel();
    // The frame of the chosen model rebuilt (frame mode); the Sections combo refilled and its
    // section shown (section mode).
    void UpdateModelFrame();
    // Each open result plot dialog reloads its lists.
    void UpdatePlotDialogs();
    // The result plot dialog of a template (160, 165, 168, 262, 329): made on the first call, its window
    // made whenever it has none, shown. GetPlotDialog: the object, or null before the first.
    CResultPlotDlg* OpenPlotDialog(int templateId);
    CResultPlotDlg* GetPlotDialog(int templateId) const;
    void OnModelDataChanged();
    void OnRefLineDataChanged();
    void OnLoadDataChanged();
    void OnLoadCombDataChanged();
    // The stored node and boundary-condition texts run again (after reference lines changed).
    void RebuildNodesAndBoundConds();
    // Section mode: the section at a station made and shown, 1; 0 outside section mode or when
    // none can be made there (an empty section of type -1 is shown then). Without both pointers
    // the line chosen in the combo and the section's station are taken.
    int ShowKeySection(CKeySection* section, int* refLineNo, double* station);
    void RedrawAnimation();
    void UpdateScrollPos();
    // File/Save: pending sheet input applied, then the document saved when it holds changes;
    // 1, or 0 when it could not be saved.
    int SaveModel();
    int DoSave() { return SaveModel(); }
    // One modal dialog of the dialog library (the object is the structure or a frame).
    // The dialog's result; 0 when the library could not be called.
    int CallDialogLibrary(int type, void* object, int unused, void* arg);
    // The sections window (7) or the alias window (11), made once and shown.
    void OpenLibraryWindow(int type);
    // The input sheet a command opens: its frame made on the first command and shown again on
    // later ones; null when it cannot be made. GetInputSheet: the open one, or null.
    CWnd* OpenInputSheet(int command);
    CWnd* GetInputSheet(int command) const;
    void SetKeepImage(int keep) { m_keepImage = keep; }
    int GetKeepImage() const { return m_keepImage; }

    // ---- The view (frame_app/model_window/FrameInputView.cpp)
    // The zoom rectangle armed: the next two clicks span it and the next paint zooms into it.
    void ArmZoomWindow();
    // Area marking armed (the zoom rectangle ended): the next two clicks span a rectangle whose
    // nodes or elements the next paint in frame mode makes the visible set.
    void ArmAreaMarking();
    // The line under a printed, written or copied frame drawing: the model when nothing is
    // plotted, else the plotted load case, traffic load or combination.
    std::string MakePlotTitle() const;
    // The report chapter (1 to 4) a copy of the frame drawing goes to, from what it shows.
    int CopyChapterKind() const;
    // 0 off, 1 armed, 2 first corner placed, 3 complete.
    int GetZoomState() const { return m_zoomState; }
    int GetAreaState() const { return m_areaState; }
    int GetPanMode() const { return m_panMode; }
    CRect GetZoomRect() const { return m_zoomRect; }
    // The frame view (142), visible-element (185), frame attributes (326) or section attributes (227)
    // dialog; null until opened.
    CDialog* GetDisplayDialog(int templateId) const;
    // The close sequence: pending input applied, the question when anything changed, the report
    // rebuilt, this window destroyed. False when the user cancelled.
    bool CloseModelWindow();
    // The chapter the report is rebuilt from for what changed here: 1 reference lines, structure
    // or loads, else 2 a solve, else 3 combinations, else 0.
    int ReportLevel() const;
    // The report brought up to what changed here, as the close does (the main window prints it
    // while this window is open).
    void RebuildReportNow();
    // The report view's hints (1043, 1045, 1074, 1075, 1076, 1078) and messages 0x413, 0x415.
    void OnViewHint(long hint);

    // ---- State the tests read
    struct ChangeFlags {
        int resultsInvalid = 0, refLinesChanged = 0, structureChanged = 0, loadsChanged = 0, solved = 0,
            loadCombsChanged = 0;
    };
    const ChangeFlags& GetChangeFlags() const { return m_flags; }
    // The report marked for rebuilding from chapter 2 (results) or 3 (combinations) at the close.
    void MarkReportRebuild(int chapter) { (chapter == 3 ? m_flags.loadCombsChanged : m_flags.solved) = 1; }
    // The chapter level the close handed the report (-1 before a close).
    int GetReportRebuildLevel() const { return m_reportLevel; }
    // Frame and section renders into the off-screen picture so far (a kept image renders none).
    int GetRenderCount() const { return m_renders; }
    double GetSizeRatioX() const { return m_ratio[0]; }
    double GetSizeRatioY() const { return m_ratio[1]; }
    CSize GetFirstClientSize() const { return m_firstSize; }
    // The tool tips registered at initialisation: each tool's command, rectangle and text.
    struct ToolTip {
        int id;
        CRect rect;
        std::string text;
    };
    const std::vector<ToolTip>& GetToolTips() const { return m_toolTips; }
    // The state the window gave a menu item (enabled) apart from what any handler says.
    bool IsItemEnabled(int id) const;
    CToolBar* GetCommandBar() const { return m_commandBar; }
    CToolBar* GetViewBar() const { return m_viewBar; }
    CImageDC* GetPicture() const { return m_picture.get(); }

    // The owned windows: one row per dialog, sheet frame and library window.
    struct OwnedRow;

protected:
    bool OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void OnSize(unsigned type, int cx, int cy) override;
    void OnTimer(unsigned id) override;
    void OnKeyDown(unsigned vk, unsigned modifiers) override;
    bool OnCommand(int id, unsigned code) override;
    void OnClose() override { CloseModelWindow(); }
    void OnOK() override {}
    // Escape does not close the model window; its close box and File/Close do.
    void OnCancel() override {}
    std::int64_t OnMessage(unsigned msg, std::uint64_t wParam, std::int64_t lParam) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    void OnRButtonDown(unsigned flags, CPoint point) override;
    void OnRButtonUp(unsigned flags, CPoint point) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint screen) override;
    void OnHScroll(unsigned code, int pos) override;
    void OnVScroll(unsigned code, int pos) override;

private:
    // The view's commands, mouse and output (frame_app/model_window/FrameInputView.cpp)
    void MapViewCommands();
    void RepaintView();
    void ScaleView(double factor);
    void ScaleSection(double factor);
    void NoZoom();
    void SetViewRotation(const double angles[3]);
    void TurnView(int axis, double step);
    void PressPanButton(bool pressed);
    void EndZoomWindow();
    void ToggleZoomMarkedArea();
    void ToggleDynamicPan();
    void ScrollRequest(int bar, unsigned code, int pos);
    void DrawRubberBand();
    bool InClient(CPoint p) const;
    void EndDrag(int& held);
    void ApplyMarkedArea(CDC& dc);
    std::string EditPlotTitle(int mode);
    CRect ClientInUnits(int mapMode);
    void PrintDrawing();
    void WriteMetafile();
    void CopyToDocument();
    void OpenViewDialog(size_t row);
    void OpenAttributes();

    // The combos
    void FillModelsCombo();
    void FillRefLineCombo();
    void FillSectionsCombo();
    void FillSelectionCombo();
    void OnModelsChanged();
    void OnSectionsChanged();
    void OnSelectionChanged();
    void ShowChosenSection();
    // The paint steps into the off-screen picture and the copy to dc.
    void Repaint();
    void LayoutControls(const CRect& client);
    // Changes, sheets and the close
    void ResetChangeFlags();
    void ApplySheetsBeforeSave();
    void ApplyAndCloseSheets();
    void DestroyOwnedDialogs();
    // Commands
    void MapCommands();
    // The result plot dialogs' and the combination tracer's commands (frame_app/model_window/FrameInputPlots.cpp).
    void MapPlotCommands();
    void SwitchToFrameMode();
    // "Step sections...": the step dialog on the chosen line at the shown section's station,
    // section mode only.
    void StepSections();
    void SwitchToSectionMode();
    void Solve(int command);
    void ClearAll();
    void ReloadDatabase();
    void ReadInputFile();
    void GenerateInputFile();
    void ListProperties();
    void SetItemEnabled(int id, bool enabled);
    int ModelCount() const;
    void ApplyZoomAfterSize(unsigned type, int cx, int cy, bool wasMaximised);
    void DiscardChanges();
    void ForgetSectionPlot();
    // The owned-window row of a dialog template; the table's size when it has none.
    static size_t OwnedRowOf(int templateId);
    void ShowViewBar(int resourceId);

    CVexaFrameView* m_view;
    CVexaFrameDoc* m_doc;
    CStructure* m_structure;
    // The owned windows by row of the table (null until opened; the dialog library's too).
    std::vector<std::unique_ptr<CWnd>> m_owned;
    std::unique_ptr<CFrame> m_structureFrame, m_modelFrame;
    std::unique_ptr<CKeySection> m_shownSection;
    std::unique_ptr<CDesignDrawAtt> m_designAtt;
    int m_displayMode = kFrameMode;
    int m_modelIndex = 0, m_modelCount = -1;
    int m_refLineNo = 0;
    bool m_sectionPlotOpened = false;
    CRect m_zoomRect;
    CSize m_firstSize;
    bool m_sized = false;
    double m_ratio[2] = {1.0, 1.0};
    std::unique_ptr<CImageDC> m_picture;
    ChangeFlags m_flags;
    int m_zoomState = 0, m_areaState = 0, m_leftHeld = 0, m_rightHeld = 0, m_panMode = 0, m_keepImage = 0;
    CPoint m_lastPoint;
    CMemResBase* m_store;
    CToolBar* m_commandBar = nullptr;
    CToolBar* m_viewBar = nullptr;  // the shown one of the two below
    CToolBar* m_frameViewBar = nullptr;
    CToolBar* m_sectionViewBar = nullptr;
    std::vector<ToolTip> m_toolTips;
    std::vector<std::pair<int, bool>> m_itemStates;
    int m_reportLevel = -1;
    int m_renders = 0;
    // Where the drawing starts below the bars and the combos (LayoutControls).
    int m_drawingTop = kDrawingTop;
    bool m_closing = false;
};

}  // namespace vx
