#pragma once
// CCapacityChartDlg: the design program's window "Capacity chart", a resizable modal dialog with
// its own menu (154) and tool bar (158). In it the user creates the MN, MK, MM and ME capacity
// charts of the project's sections, has them calculated on a work section and drawn, changes
// their attributes, moment axis and set-up, lists, prints and deletes them.
//
// The window never edits a chart of the model: it works on its own copy of the current chart and
// hands a fresh copy to the model (StoreChart) whenever its copy has changed. It owns that copy,
// the work section the copy is calculated on and the off-screen picture; it never owns the model
// or the document. Commands it does not handle (save, help, about) travel to the main window's
// chain.
#include <memory>
#include <string>

#include "platform/DrawTypes.h"
#include "platform/ui/Dialog.h"

class CChart;
class CStructure;
class CWorkSection;

namespace vx {

class CDC;
class CVexaDesignDoc;

class CCapacityChartDlg : public CDialog {
public:
    static constexpr int kTemplateId = 157, kMenuId = 154, kToolBarId = 158, kHelpContext = 157;
    // ---- Controls
    static constexpr int kIdChartLabel = 1797, kIdChartList = 1798;
    // ---- Commands of menu 154 and tool bar 158 (each tool button does what its menu item does)
    enum : int {
        ID_NEW_MN = 32831,
        ID_NEW_MK = 32998,
        ID_NEW_MM = 32999,
        ID_NEW_ME = 33000,
        ID_DELETE = 32850,
        ID_MODIFY = 32997,
        ID_VIEW_LISTING = 32841,
        ID_PRINT = 32844,
        ID_ATTRIBUTES = 32784,
        ID_PLOT_MX = 33053,
        ID_PLOT_MY = 33054,
        ID_SAVE_DOCUMENT = 32879,
        ID_LISTING_BUTTON = 32835,
        ID_PRINT_BUTTON = 32855,
        ID_NEW_MN_BUTTON = 32854,
        ID_NEW_MK_BUTTON = 33002,
        ID_NEW_MM_BUTTON = 33003,
        ID_NEW_ME_BUTTON = 33004,
        ID_MODIFY_BUTTON = 32995,
        ID_DELETE_BUTTON = 33006,
        ID_ATTRIBUTES_BUTTON = 32837,
    };
    // ---- Strings
    static constexpr int kStrCaption = 62290, kStrFirstTypeName = 62300, kStrAskDelete = 41174,
                         kStrNumberChanged = 42022, kStrProgramName = 128;
    static constexpr const char* kNoChartToModify = "No chart to modify!";
    static constexpr const char* kCalculationFailed =
        "Calculations for selected cross section was not successful!\nPlease check cross section indata!";
    static constexpr const char* kAskDeleteText = "Delete capacity chart?";
    static constexpr const char* kNumberChangedText =
        "Chart number is changed!\r\nIf another chart with this number exists it will be deleted!\r\nDo you wish to "
        "continue!";
    // The room above the drawing for the chart list, in pixels below the tool bar.
    static constexpr int kListBand = 30;
    // The print page: the used share of the printable area, the height of a portrait page's chart
    // as a share of its width, the margin as a share of the used width and height.
    static constexpr double kPrintUsable = 0.92, kPortraitHeight = 0.69, kPrintMargin = 0.09;
    static constexpr const char* kPrintJobName = "chart";

    static const DlgTemplate& Template();

    // The view as parent (closing then rebuilds the report), or none from the cross-section window.
    explicit CCapacityChartDlg(CWnd* parent = nullptr);
    ~CCapacityChartDlg() override;

    // ---- Set by the opener before DoModal (not owned)
    CStructure* m_pStructure = nullptr;
    CVexaDesignDoc* m_pDoc = nullptr;

    // ---- What the window holds (tests read them)
    CChart* GetChart() const { return m_pChart.get(); }
    CWorkSection* GetWorkSection() const { return m_pWorkSection.get(); }
    int GetChartNo() const { return m_nChartNo; }
    bool IsModified() const { return m_bModified != 0; }
    // The moment axis the menu checks: 1 "Plot Mx", 2 "Plot My", 0 neither.
    int GetCheckedAxis() const { return m_nCheckedAxis; }
    CRect LastPrintRect() const { return m_lastPrintRect; }
    // The drawing rectangle of the client, in pixels.
    CRect DrawingArea() const;
    // The off-screen picture's device, made at each size event: an image by default; a recording
    // device lets the primitives be read back.
    using PictureFactory = std::function<std::unique_ptr<CDC>(int cx, int cy)>;
    void SetPictureFactory(PictureFactory factory) { m_makePicture = std::move(factory); }
    CDC* GetPictureDC() const { return m_pMemDC.get(); }

    // ---- Commands
    void OnNewChart(int type);
    void OnModifyChart();
    void OnDeleteChart();
    void OnViewListing();
    void OnPrint();
    void OnAttributes();
    void OnPlotAxis(int axis);
    void OnSaveDocument();
    void OnSelChangeChart();
    // Paints now.
    void Redraw();

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void OnOK() override { CloseWindow(); }
    void OnCancel() override { CloseWindow(); }
    void OnPaint(CDC& dc) override;
    void OnSize(unsigned type, int cx, int cy) override;
    void OnKeyDown(unsigned vk, unsigned modifiers) override;

private:
    void MapCommands();
    // The model's owner check before a change: false, after the model's message, when the frame
    // program holds the project.
    bool CheckChangesAllowed() const;
    void FillChartList();
    // The work section of m_pChart, made and updated, then the chart calculated on it: 0 when no
    // work section could be made, -1 when it could not be updated (none is kept), 1 when done.
    int PrepareAndCalculate(bool resetResultantAxis);
    void StoreChart();
    void ReportChange(int chartNo, int action);
    void SetChecksFromChart();
    // Brings the chart and work section kept before a command back as the current ones.
    void Restore(std::unique_ptr<CChart> chart, std::unique_ptr<CWorkSection> ws);
    // The close command's steps, for the close box, Esc and Enter alike.
    void CloseWindow();

    CWnd* m_pParent = nullptr;
    std::unique_ptr<CChart> m_pChart;
    std::unique_ptr<CWorkSection> m_pWorkSection;
    int m_nChartNo = -1;
    int m_bModified = 0;
    int m_nCheckedAxis = 1;
    bool m_closed = false;
    std::unique_ptr<CDC> m_pMemDC;
    PictureFactory m_makePicture;
    CRect m_lastPrintRect;
};

// Opens "Capacity chart" modally on the document and its model; `parent` is the view, or null
// when the cross-section window opens it.
void OpenCapacityCharts(CVexaDesignDoc* doc, CWnd* parent);

}  // namespace vx
