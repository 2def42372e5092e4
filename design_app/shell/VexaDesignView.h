#pragma once
// CVexaDesignView: the design program's report view. It shows the report as a strip of paper
// pages (595 x 842 every 862 from (20, 20)), each with its header and footer, asks every text
// block to draw itself, prints the report on A4 in 0.1 mm and previews it, and handles the
// commands of menu 129 and tool bar 128 that are not the framework's.
//
// The view belongs to its child frame and reads everything from its document (CVexaDesignDoc)
// and the model's report; it owns nothing of them. It keeps a link to the latest cross-section
// window, not owned: the window tells the view when it is destroyed, and the view forwards the
// section hints only while the link is set. While that window is open its working copy is part
// of the model: the commands that read, change or write the model go through the window's own
// commands (or commit its copy first), printing rebuilds the report first, and the document's
// close closes the window first.
#include <memory>
#include <string>

#include "platform/ui/App.h"

class CStructure;

namespace vx {

class CDlgLibrary;
class CVexaDesignDoc;

// What the cross-section window takes from the report view: the five section hints, and what
// the main window's commands ask of it while it is open.
class ISectionHintTarget {
public:
    virtual void OnSectionHint(long hint) = 0;
    // The working copy written into the model, as before a save; false when it was refused (the
    // window has said why).
    virtual bool CommitWorkingCopy() { return true; }
    // The window closed through its own close (commit, report, settings); false when it stays.
    virtual bool CloseWindow() { return true; }
    // A command of the main window that the window runs as one of its own (so that its copy is
    // committed first and it reloads what the command changed); false when it has none such.
    virtual bool RunMainWindowCommand(int command) {
        (void)command;
        return false;
    }

protected:
    ~ISectionHintTarget() = default;
};

class CVexaDesignView : public CView {
public:
    // ---- Commands of menu 129 and tool bar 128 handled here
    enum : int {
        ID_DOCUMENT_SETUP = 32773,
        ID_PROJECT_DATA = 32775,
        ID_CROSS_SECTIONS = 32779,
        ID_SAVE_DOCUMENT = 32879,  // tool bar: Save
        ID_CAPACITY_CHART_BUTTON = 32915,
        ID_CAPACITY_CHART = 32916,
        ID_DESIGN_CALC_BUTTON = 32925,
        ID_DESIGN_CALCULATIONS = 32927,
        ID_CROSS_SECTION_BUTTON = 32931,
        ID_DESIGN_PARAMETERS = 33009,
        ID_MATERIAL_DATA = 33022,
        ID_DOCUMENT_SETUP_BUTTON = 33047,
        ID_AUTO_UPDATE_BUTTON = 33048,
        ID_AUTO_UPDATE = 33049,
        ID_PAGE_SETUP = 33050,
        ID_READ_INPUT_FILE = 33055,
        ID_GENERATE_INPUT_FILE = 33056,
        ID_MANUAL_COMMANDS = 33063,
        ID_MANUAL_USERS_GUIDE = 33064,
        ID_MANUAL_REF_LINES = 33065,
        ID_MANUAL_STOCH_WIND = 33066,
        ID_MANUAL_NS_EN_1992 = 33079,
        ID_MANUAL_REVISION_LOG = 33081,
        ID_MANUAL_REVISION_LOG_SECTION = 33082,
        ID_TOGGLE_CONSISTENCE = 33085,
        ID_VIEW_ERROR_FILE = 33083,
        ID_2010_TEST = 33086,
    };
    // The dialog library's types used here.
    enum : int { kReadInputType = 1, kMaterialType = 2, kDesignParamType = 3, kListingType = 6 };
    // The section hints forwarded to the cross-section window.
    enum : long {
        HINT_GEOMETRY_DONE = 0x413,
        HINT_ALIAS_CLOSED = 0x415,
        HINT_SECTIONS_REBUILT = 0x432,
        HINT_GEOMETRY_CHANGED = 0x433,
        HINT_WINDOW_MOVED = 0x434,
    };
    // Page geometry on screen.
    static constexpr int kPageStep = 862;
    // The question before printing a report whose automatic update is off.
    static constexpr const char* kAskUpdateBeforePrint =
        "Automatic update of document contents is currently switched off.\r\n\r\nUpdate document contents now and "
        "continue?";
    static constexpr const char* kInputFileFilter =
        "Input files (*.inp)|*.inp|All files (*.*)|*.*|Ascii backup files (*.bak)|*.bak|";

    // `library`: the program's dialog library (null or not loaded: its commands do nothing).
    explicit CVexaDesignView(CDlgLibrary* library = nullptr);
    ~CVexaDesignView() override;

    CVexaDesignDoc* GetDocument() const;

    // ---- Drawing and printing
    void OnDraw(CDC& dc) override;
    void OnPrepareDC(CDC& dc, CPrintInfo* info = nullptr) override;
    void OnUpdate(CView* sender, long hint) override;
    // An open cross-section window closes first, through its own close; false when it stays.
    bool CloseOwnWindows() override;
    bool OnPreparePrinting(CPrintInfo& info) override;
    void OnPrint(CDC& dc, CPrintInfo& info) override;
    void OnEndPrinting(CDC& dc, CPrintInfo& info) override;
    // One page header into the band, header-text and label rectangles (screen or paper; the
    // caller chose the mapping and the font).
    static void DrawPageHeader(CDC* dc, CVexaDesignDoc* doc, CRect* band, CRect* text, CRect* labels,
                               const std::string* prefix, int page, int projectNo, const std::string* date,
                               const std::string* time, const std::string* responsible);
    // The report's footer text centred in the rectangle.
    static void DrawPageFooter(CDC* dc, CVexaDesignDoc* doc, CRect* footer);
    // The date and time texts of the headers: the model's last change ("%d/%d-%d", "%d:%02d"), or
    // the report's own while no change was logged.
    static void HeaderDateAndTime(CVexaDesignDoc& doc, std::string& date, std::string& time);

    // ---- Commands other windows call
    void ReadInputFile();
    void GenerateInputFile();
    void OnViewErrorFile();

    // ---- The cross-section window
    // The latest window (replacing any earlier link); the window clears it when it is destroyed.
    void SetSectionWindow(ISectionHintTarget* window) { m_pSectionWindow = window; }
    void SectionWindowDestroyed(ISectionHintTarget* window) {
        if (m_pSectionWindow == window) m_pSectionWindow = nullptr;
    }
    ISectionHintTarget* GetSectionWindow() const { return m_pSectionWindow; }
    // The cross-section window while its window is open; null otherwise.
    ISectionHintTarget* OpenSectionWindow() const;
    // The Cross Sections command: a new window, or the open one brought forward.
    void OnCrossSections();
    // The window object the view made last (its window may be gone); the view owns it.
    CWnd* GetSectionWindowObject() const { return m_pSectionObject.get(); }
    CDlgLibrary* GetDlgLibrary() const { return m_pLibrary; }
    int m_LastSizeType = 0;

    // ---- The manuals: the folder that holds "Manuals" (default: the one that holds the
    // program's folder)
    void SetManualBaseFolder(std::string folder) { m_manualBase = std::move(folder); }
    std::string ManualPath(const char* fileName) const;

private:
    void MapCommands();
    // The command run by the open cross-section window as its own; false when none is open or it
    // has no such command.
    bool RouteToSectionWindow(int command) {
        ISectionHintTarget* w = OpenSectionWindow();
        return w && w->RunMainWindowCommand(command);
    }
    // The model when the document has one and the model gives its data: the access gate.
    CStructure* GatedModel() const;
    // One call of the dialog library; false when the library cannot be called.
    bool CallLibrary(int type, void* arg, int* result);
    void Save();
    void OnMaterialOrParameters(int type);
    void OnPageSetup();
    void OnDocumentSetup();
    void OnProjectData();
    void OnDesignCalculations();
    void OnCapacityChart();
    void OpenManual(const char* fileName);
    // The page frame with its shadow line.
    static void DrawPageFrame(CDC& dc, const CRect& page);

    CDlgLibrary* m_pLibrary;
    ISectionHintTarget* m_pSectionWindow = nullptr;  // not owned
    std::unique_ptr<CWnd> m_pSectionObject;
    std::string m_manualBase;
};

}  // namespace vx
