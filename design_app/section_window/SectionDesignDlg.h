#pragma once
// CSectionDesignDlg: the design program's modeless cross-section window (template 130, menu 131,
// context menu 118, tool bar 132). The user picks a reference line and one of its key sections;
// the window keeps a private working copy of that section, draws it through an off-screen picture,
// zooms, prints it on one page, copies the picture into the report, and hosts the commands that
// edit or use the section. Edits land in the working copy only; CommitKeySection writes the copy
// back into the model when the user moves to another section, saves, calculates or closes.
//
// The report view makes the window and owns the object; the window tells the view when its window
// goes (the view then forgets it and ignores the section hints). While the window exists the
// main window's commands that reach the model go through it (CVexaDesignView). The window owns its working section, its drawing settings,
// its off-screen picture and its attributes dialog; it never owns model objects, the document, the
// view or the dialog-library windows' documents.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "design_app/shell/VexaDesignView.h"
#include "geometry/KeySection.h"
#include "platform/DrawTypes.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

class CDesignDrawAtt;
class CRefLine;
class CStructure;
class CWorkSection;

namespace vx {

class CAttributesDlg;
class CDC;
class CVexaDesignDoc;

class CSectionDesignDlg : public CDialog, public ISectionHintTarget {
public:
    // ---- Resources and controls
    static constexpr int kTemplateId = 130, kMenuId = 131, kContextMenuId = 118, kToolBarId = 132;
    static constexpr int kControlBarId = 0xE800;
    enum : int { kIdRefLineBox = 1708, kIdSectionBox = 1709, kIdRefLineLabel = 1710, kIdSectionLabel = 1711 };
    // Room for the two selection boxes between the tool bar and the picture, in pixels.
    static constexpr int kBoxBand = 30;
    static constexpr unsigned kHelpContext = 130;
    // Messages: the attributes dialog closed (wParam 1); the dialog-library windows are told
    // that the document is being saved and that this window closes.
    enum : unsigned { WM_ATTRIBUTES_CLOSED = 0x407, WM_SAVING_DOCUMENT = 0x43C, WM_SECTION_WINDOW_CLOSING = 0x43D };
    // Dialog-library types used here.
    enum : int {
        kMaterialType = 2,
        kDesignParamType = 3,
        kSectForceType = 4,
        kListingType = 6,
        kGeometryType = 7,
        kListPropertiesType = 10,
        kAliasType = 11
    };
    // The commands of menu 131, menu 118 and tool bar 132 handled here.
    enum : int {
        ID_ZOOM_AREA = 32781,
        ID_ZOOM_ALL = 32782,
        ID_ATTRIBUTES = 32784,
        ID_PRINT = 32785,
        ID_COPY_TO_DOCUMENT = 32786,
        ID_SHEAR_TORSION_AREAS = 32792,
        ID_DESIGN_PARAMETERS = 32794,
        ID_REINFORCEMENT = 32795,
        ID_SECTION_FORCES = 32799,
        ID_DESIGN_CALCULATIONS = 32800,
        ID_ZOOM_AREA_BUTTON = 32808,
        ID_ZOOM_ALL_BUTTON = 32812,
        ID_DESIGN_CALC_BUTTON = 32817,
        ID_PRINT_BUTTON = 32819,
        ID_ATTRIBUTES_BUTTON = 32822,
        ID_REINFORCEMENT_BUTTON = 32824,
        ID_CAPACITY_CHARTS = 32825,
        ID_RUN_CALC_BUTTON = 32853,
        ID_CAPACITY_CHART_BUTTON = 32856,
        ID_SHEAR_TORSION_BUTTON = 32868,
        ID_DESIGN_PARAMETERS_BUTTON = 32872,
        ID_SAVE_DOCUMENT = 32879,
        ID_RUN_DESIGN_CALCULATIONS = 32917,
        ID_ALIASES = 32918,
        ID_SECTION_FORCES_BUTTON = 32933,
        ID_COPY_TO_DOCUMENT_BUTTON = 32992,
        ID_MATERIAL_DATA_BUTTON = 33021,
        ID_MATERIAL_DATA = 33022,
        ID_READ_INPUT_FILE = 33055,
        ID_GENERATE_INPUT_FILE = 33056,
        ID_RELOAD_DATABASE_BUTTON = 33072,
        ID_RELOAD_DATABASE = 33073,
        ID_GEOMETRY = 33075,
        ID_ATTRIBUTES_CONTEXT = 33076,
        ID_LIST = 33077,
        ID_GEOMETRY_BUTTON = 33078,
        ID_VIEW_ERROR_FILE = 33083,
        ID_TOGGLE_LOCK = 33085,
    };
    // Zoom states: off, armed, frame being drawn, rectangle complete (applied by the next paint).
    enum : int { kZoomOff = 0, kZoomArmed = 1, kZoomFraming = 2, kZoomPending = 3 };
    static const DlgTemplate& Template();

    CSectionDesignDlg();
    ~CSectionDesignDlg() override;

    // ---- Set by the creating view before Create
    CVexaDesignDoc* m_pDoc = nullptr;
    // Makes the window from template 130 with the view as its owner.
    bool Create(CVexaDesignView* view);

    // ---- Called by the section input sheets and the other windows
    // Draws the section anew from the working copy at once.
    int Redraw();
    // Raises the pending level (1 reinforcement-level, 2 area-level change); never lowers it.
    void SetUpdateLevel(int nLevel) {
        if (nLevel > m_nUpdateLevel) m_nUpdateLevel = nLevel;
    }
    int GetUpdateLevel() const { return m_nUpdateLevel; }
    int CheckChangesAllowed();
    // Writes a pending change of the working copy into the model; 0 only when the copy to store
    // cannot be made.
    int CommitKeySection(int);
    int LoadKeySection(CKeySection* pSection);
    void ReloadFromModel();
    int IsStationNoFree(double dStation);
    double GetNextAvailStationNo();
    // Each appends to the caller's list a copy of every item of the working section's list, in
    // list order; 0 without a working section. The caller owns the copies.
    int CopyShearReinfList(CKeySection::ShearReinfList* list);
    int CopySubAreaList(CKeySection::SubAreaList* list);
    int CopyShearAreaList(CKeySection::ShearAreaList* list);
    int CopyTorsionAreaList(CKeySection::TorsionAreaList* list);
    // A work section to draw in place of the key section (the station-step dialog's, which owns
    // it and sets null before deleting it); null draws the key section again. Loading a key
    // section also ends it. 1.
    int SetWorkSection(CWorkSection* section) {
        m_pWorkSection = section;
        return 1;
    }
    CWorkSection* GetWorkSection() const { return m_pWorkSection; }
    int SaveDocument();

    // A section the window draws in place of its working copy, without owning it: the geometry
    // sheet's page shows the caller's section while it is active. Null gives the window its own
    // working copy back. Commits and the section commands keep working on the copy.
    void ShowSection(CKeySection* section) { m_pShownSection = section; }
    // The section the window draws: the one shown for a sheet, else the working copy.
    CKeySection* GetShownSection() const { return m_pShownSection ? m_pShownSection : m_pKeySection.get(); }
    // How often Redraw was asked for (a sheet redraws at each page activation).
    int GetRedrawCount() const { return m_redraws; }

    // ---- State the sheets, the attributes dialog and the tests read
    CKeySection* GetKeySection() const { return m_pKeySection.get(); }
    CDesignDrawAtt* GetDesignDrawAtt() const { return m_pDesignDrawAtt.get(); }
    CStructure* GetStructure() const { return m_pStructure; }
    CVexaDesignView* GetView() const { return m_pView; }
    CAttributesDlg* GetAttributesDlg() const { return m_pAttributesDlg.get(); }
    CWnd* GetGeometryWindow() const { return m_pGeometryWnd; }
    CWnd* GetAliasWindow() const { return m_pAliasWnd; }
    // The picture-valid flag: while set, the next paint only copies the stored picture.
    void SetDrawingValid() { m_bDrawingValid = 1; }
    int IsDrawingValid() const { return m_bDrawingValid; }
    int GetZoomState() const { return m_nZoomState; }
    CRect GetZoomRect() const { return m_ZoomRect; }
    CRefLine* GetSelectedRefLine();
    CKeySection* GetSelectedKeySection();
    // What the last paint handed the drawing, in device pixels (for the paint's own checks).
    struct PaintRecord {
        bool drew = false;  // DrawMe ran (false: the stored picture was only copied)
        int zoomFlag = 0;
        CRect area, zoomRect;  // device pixels of the client
    };
    const PaintRecord& LastPaint() const { return m_lastPaint; }
    int GetPaintCount() const { return m_paints; }
    // The device rectangle the last printed page was drawn into.
    CRect LastPrintRect() const { return m_lastPrintRect; }
    // The off-screen picture's device, made at each size event: an image by default; a recording
    // device lets the primitives be read back.
    using PictureFactory = std::function<std::unique_ptr<CDC>(int cx, int cy)>;
    void SetPictureFactory(PictureFactory factory) { m_makePicture = std::move(factory); }
    CDC* GetPictureDC() const { return m_pMemDC.get(); }

    // ---- View hints (0x413, 0x415, 0x432, 0x433, 0x434)
    void OnSectionHint(long hint) override;
    bool CommitWorkingCopy() override { return CommitKeySection(1) != 0; }
    bool CloseWindow() override {
        OnClose();
        return !IsWindow();
    }
    bool RunMainWindowCommand(int command) override;

    // ---- Commands (also reached through the menus and the tool bar)
    void OnZoomArea();
    void OnZoomAll();
    void OnPrint();
    void OnCopyToDocument();
    void OnAttributes();
    void OnToggleLockFrameResults();
    void OnReloadDatabase() { CheckChangesAllowed(); }
    // The input sheets' commands (greyed in the menus while the section takes no reinforcement).
    void OnReinforcement();
    void OnShearTorsionAreas();
    // The attributes dialog's window destroyed (its Close, or this window closing).
    void CloseAttributesDlg();

    bool DestroyWindow() override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    void OnOK() override {}
    void OnCancel() override { OnClose(); }
    void OnClose() override;
    void OnPaint(CDC& dc) override;
    void OnSize(unsigned type, int cx, int cy) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnKeyDown(unsigned vk, unsigned modifiers) override;
    void OnContextMenu(CWnd* wnd, CPoint screen) override;
    std::int64_t OnMessage(unsigned msg, std::uint64_t wParam, std::int64_t lParam) override;

private:
    void MapCommands();
    void FillRefLineCombo();
    void FillSectionCombo();
    void OnRefLineChanged();
    void OnSectionChanged();
    void UpdateScrollBars();
    void DrawZoomFrame();
    void ScaleToPrintRect(const CRect& screen, const CRect& print);
    // Whether the working section takes reinforcement and areas: material type 1, a point, type
    // 11 to 13.
    bool SectionTakesReinforcement() const;
    void UpdateSectionCommands();
    void ShowLockButton();
    // The dialog-library calls: false when the library cannot be called.
    bool CallLibrary(int type, CStructure* model, HWND parent, void* arg, int* result);
    void OpenVexaDlgWindow(int nType, int);
    void CloseVexaDlgWindows();
    void OnMaterialOrParameters(int type);
    void OnSectionForces();
    void OnList();
    void OnViewErrorFile();
    void OnCapacityCharts();
    void OnReadInputFile();
    void OnGenerateInputFile();
    void OnDesignCalculations();
    void OnRunDesignCalculations();
    CRect DrawingArea() const;
    // The selection boxes and their labels below the control bars, however tall a window
    // system draws the bars.
    void PlaceBoxes();

    int m_nUpdateLevel = 0;
    int m_bDrawingValid = 0;
    int m_nZoomState = kZoomOff;
    int m_bCapture = 0;
    std::unique_ptr<CKeySection> m_pKeySection;
    CKeySection* m_pShownSection = nullptr;  // not owned; see ShowSection
    int m_redraws = 0;
    CWorkSection* m_pWorkSection = nullptr;  // not owned; drawn in place of the key section
    std::unique_ptr<CDesignDrawAtt> m_pDesignDrawAtt;
    CStructure* m_pStructure = nullptr;  // not owned
    CVexaDesignView* m_pView = nullptr;  // not owned
    std::unique_ptr<CAttributesDlg> m_pAttributesDlg;
    CWnd* m_pGeometryWnd = nullptr;  // the dialog library's window; owned here once made
    CWnd* m_pAliasWnd = nullptr;
    std::unique_ptr<CWnd> m_ownedGeometry, m_ownedAlias;
    std::vector<std::unique_ptr<CWnd>> m_retired;
    CRect m_ZoomRect;
    int m_FirstCx = 0, m_FirstCy = 0;
    double m_RatioX = 1.0, m_RatioY = 1.0;
    std::unique_ptr<CDC> m_pMemDC;
    PictureFactory m_makePicture;
    PaintRecord m_lastPaint;
    int m_paints = 0;
    CRect m_lastPrintRect;
};

}  // namespace vx
