#pragma once
// The application shell of the programs: the application object (CWinApp) with its loop, its
// message filter and its recent files; document templates that make a document, its child frame
// and its view; documents with their new, open, save and close roads and the question before a
// modified one goes; views that draw through the drawing device, scroll, take mouse and keys and
// print; the multiple-document main frame with its menu, tool bar, status bar and accelerators;
// the print preview. Commands go view -> document -> child frame -> main frame -> application
// (platform/ui/CmdTarget.h), and a command whose update handler disables it does not run.
//
// Ownership: the application owns its templates and its main frame; a template owns its
// documents; the main frame owns the child frames; a child frame owns its view. A document or a
// frame that closes inside one of its own handlers is kept until the application is idle again.
// Nothing here draws on a screen or knows a window system: tests drive it headless and a windowed
// binding (platform/wx) shows the same objects.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/ActiveDocument.h"
#include "platform/DrawCairoDC.h"
#include "platform/DrawDC.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Print.h"
#include "platform/ui/RecentFiles.h"
#include "platform/ui/Window.h"

namespace vx {

class CDocTemplate;
class CMDIChildWnd;
class CMDIFrameWnd;
class CPreviewFrame;
class CView;
class CWinApp;

// The platform's texts of the shell.
inline constexpr const char* kAskToSave = "Save changes to %s?";
inline constexpr const char* kFailedToOpen = "Failed to open document.";
inline constexpr const char* kFailedToSave = "Failed to save document.";
inline constexpr const char* kIdleMessage = "For Help, press F1";
// The help topics of context numbers start here, after the frame's resource number.
inline constexpr unsigned kHelpResourceBase = 0x20000;

// ==== Documents

class CDocument : public CCmdTarget, public IActiveDocument {
public:
    CDocument();
    ~CDocument() override;

    // ---- The document as library code sees it
    std::string GetPathName() const override { return m_path; }
    // The file, and the title from its name; the file joins the recent files.
    void SetPathName(const std::string& path) override;
    std::string GetTitle() const override { return m_title; }
    void SetTitle(const std::string& title) override;
    bool IsModified() const override { return m_modified; }
    void SetModifiedFlag(bool modified = true) override { m_modified = modified; }
    bool Save() override { return DoFileSave(); }

    CDocTemplate* GetDocTemplate() const { return m_template; }
    const std::vector<CView*>& GetViews() const { return m_views; }
    // Every view but the sender gets OnUpdate with the hint.
    void UpdateAllViews(CView* sender, long hint = 0);

    // ---- The roads of a document file. Each returns false when it refused; it has said why.
    // A new document: contents cleared, no file, not modified.
    virtual bool OnNewDocument();
    // Contents cleared and read from the file.
    virtual bool OnOpenDocument(const std::string& path);
    // Contents written to the file; the document is then not modified.
    virtual bool OnSaveDocument(const std::string& path);
    virtual void DeleteContents() {}
    // Before a document goes: its views close the windows they opened over it (CloseOwnWindows:
    // false stops here), then, when it is modified, "Save changes to TITLE?" Yes saves (false when
    // saving fails or its file dialog is cancelled), No goes on, Cancel stops. True: the document
    // may go.
    virtual bool SaveModified();
    // Closes every frame of the document and the document itself.
    virtual void OnCloseDocument();
    // Saves to path; an empty path (or replace with no path yet) asks with the save dialog.
    bool DoSave(const std::string& path, bool replace = true);
    // Save: to its file when it has one, else Save As.
    bool DoFileSave();

protected:
    // The file formats of a document class: false with the reason. The base reads and writes
    // no format.
    virtual bool ReadFile(const std::string& path, std::string& reason);
    virtual bool WriteFile(const std::string& path, std::string& reason);

private:
    friend class CDocTemplate;
    friend class CMDIFrameWnd;
    friend class CView;
    std::string m_path, m_title;
    bool m_modified = false;
    CDocTemplate* m_template = nullptr;
    std::vector<CView*> m_views;
};

// The strings of a document template, in the order of the template's resource string:
// "\nUntitled\nVexaFrame\nVexaFrame Files (*.vmd)\n.vmd\nVexaFrame.Document\nVexaFrame Document".
enum class DocString { WindowTitle, DocName, FileNewName, FilterName, FilterExt, RegFileTypeId, RegFileTypeName };

class CDocTemplate {
public:
    using DocFactory = std::function<std::unique_ptr<CDocument>()>;
    using FrameFactory = std::function<std::unique_ptr<CMDIChildWnd>()>;
    using ViewFactory = std::function<std::unique_ptr<CView>()>;

    // The resource number names the template's menu and help; the menu shows while one of its
    // documents is active.
    CDocTemplate(int resourceId, std::string docStrings, std::span<const MenuRow> menu, DocFactory makeDoc,
                 FrameFactory makeFrame, ViewFactory makeView);
    ~CDocTemplate();
    int GetResourceId() const { return m_resourceId; }
    std::string GetDocString(DocString index) const;
    // The file dialogs' filter: "VexaFrame Files (*.vmd)|*.vmd|".
    std::string GetFilter() const;
    // The extension without its dot: "vmd".
    std::string GetDefaultExt() const;
    const std::vector<MenuRow>& GetMenuRows() const { return m_menu; }
    CWinApp* GetApp() const { return m_app; }

    // A new document (path empty) or one read from a file, with its first frame and view; null
    // when it was refused (said why) or the frame could not be made.
    CDocument* OpenDocumentFile(const std::string& path);
    // Another frame and view on a document ("&New Window").
    CMDIChildWnd* CreateNewFrame(CDocument& doc);
    std::vector<CDocument*> GetDocuments() const;
    // Takes the document out of the list; it is deleted when the application is idle.
    void RemoveDocument(CDocument* doc);
    void ReleaseClosed() { m_closed.clear(); }

private:
    friend class CWinApp;
    int m_resourceId;
    std::vector<std::string> m_strings;
    std::vector<MenuRow> m_menu;
    DocFactory m_makeDoc;
    FrameFactory m_makeFrame;
    ViewFactory m_makeView;
    CWinApp* m_app = nullptr;
    int m_untitled = 0;
    std::vector<std::unique_ptr<CDocument>> m_docs, m_closed;
};

// ==== Views

class CView : public CWnd {
public:
    CView();
    ~CView() override;
    CDocument* GetDocument() const { return m_doc; }
    CMDIChildWnd* GetParentFrame() const;

    // ---- Drawing. OnPrepareDC sets the scroll sizes' mapping and moves the origin by the scroll
    // position (on paper, by nothing).
    virtual void OnDraw(CDC& dc) = 0;
    virtual void OnPrepareDC(CDC& dc, CPrintInfo* info = nullptr);
    virtual void OnInitialUpdate() { OnUpdate(nullptr, 0); }
    // The document changed: the default redraws the whole view.
    virtual void OnUpdate(CView* sender, long hint);
    // Before the document goes (its question, File Close, the program's Exit): the windows the
    // view opened over the document close first, through their own close. False keeps the
    // document and stops the close; the default has none.
    virtual bool CloseOwnWindows() { return true; }

    // ---- Scrolling, in the logical units of the mapping mode
    void SetScrollSizes(int mapMode, CSize total, CSize page = CSize(), CSize line = CSize());
    int GetScrollMapMode() const { return m_mapMode; }
    CSize GetTotalSize() const { return m_total; }
    // The whole drawing in screen pixels (96 per inch).
    CSize GetTotalDeviceSize() const;
    CPoint GetScrollPosition() const { return m_scroll; }  // pixels
    // Kept inside the drawing.
    void ScrollToPosition(CPoint devicePos);
    // A window point (pixels) in logical units.
    CPoint ClientToLogical(CPoint client) const;

    // ---- Printing: the page loop of DoPrint is OnPreparePrinting, OnBeginPrinting, then for
    // each page OnPrepareDC and OnPrint, then OnEndPrinting.
    virtual bool OnPreparePrinting(CPrintInfo& info) { return DoPreparePrinting(info); }
    // Shows the print dialog (not in preview); false when cancelled.
    bool DoPreparePrinting(CPrintInfo& info);
    virtual void OnBeginPrinting(CDC& dc, CPrintInfo& info) { (void)dc, (void)info; }
    virtual void OnPrint(CDC& dc, CPrintInfo& info) {
        (void)info;
        OnDraw(dc);
    }
    virtual void OnEndPrinting(CDC& dc, CPrintInfo& info) { (void)dc, (void)info; }
    // File Print: the pages into the PDF file the dialog names. False when cancelled or failed.
    bool DoPrint();
    // Print Preview: the main frame's preview of this view.
    bool DoPrintPreview();
    // One page as the preview shows it, drawn by the same loop into an image (pixels at dpi);
    // null when the page is outside the document or the preparation refused.
    // With `prepared`, the preparation a preview made once is used instead of a new one.
    std::unique_ptr<CImageDC> RenderPreviewPage(int page, double dpi, int* pageCount,
                                                const CPrintInfo* prepared = nullptr);

protected:
    // The window's paint: the drawing as OnPrepareDC maps it.
    void OnPaint(CDC& dc) override;
    // The default scrolls: Page Up and Down by a page, Home and End to the ends, the arrows by
    // a line.
    void OnKeyDown(unsigned vk, unsigned modifiers) override;

private:
    friend class CDocTemplate;
    friend class CDocument;
    friend class CMDIFrameWnd;
    CDocument* m_doc = nullptr;
    int m_mapMode = 1;  // MM_TEXT
    CSize m_total, m_page, m_line;
    CPoint m_scroll;
};

// ==== Frames

// A document's frame inside the main frame; it holds one view.
class CMDIChildWnd : public CWnd {
public:
    CMDIChildWnd();
    ~CMDIChildWnd() override;
    CView* GetActiveView() const { return m_view; }
    CDocument* GetDocument() const { return m_view ? m_view->GetDocument() : nullptr; }
    CMDIFrameWnd* GetMDIFrame() const { return m_main; }
    // The caption: the document's title, with ":n" while the document has more frames.
    void OnUpdateFrameTitle();
    // The command chain of this frame: its view, the view's document, itself.
    bool RouteCmdMsg(int id, CCmdUI* ui) override;

protected:
    // The close box: the last frame of a document asks before the document goes.
    void OnClose() override;

private:
    friend class CDocTemplate;
    friend class CMDIFrameWnd;
    CMDIFrameWnd* m_main = nullptr;
    CView* m_view = nullptr;
    int m_windowNo = 0;  // 1, 2, ... among its document's frames
};

// The main frame of a multiple-document program. A program overrides OnCreate to make its bars.
// The message pane of the status bar of the main window that shows the view: a word of what a
// command of the view's windows ran. Nothing without a main window or status bar.
class CView;
void SetViewStatusMessage(const CView* view, const std::string& text);

// What Window's Cascade, Tile and Arrange Icons say, greyed: the document windows show as tabs.
inline constexpr const char* kWindowsAreTabs = " (the windows show as tabs)";

class CMDIFrameWnd : public CFrameWnd {
public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;  // out of line: the preview frame is complete only there

    // Makes the frame with its own menu (shown while no document is) and accelerators, then
    // OnCreate; false when OnCreate refuses (the window is gone again).
    bool LoadFrame(CWinApp& app, int resourceId, const std::string& title, std::span<const MenuRow> menu,
                   std::span<const AccelRow> accelerators);
    int GetResourceId() const { return m_resourceId; }
    CWinApp* GetApp() const { return m_app; }
    // The bars; null before OnCreate makes them (the tool bar: CWnd::CreateToolBar).
    bool CreateStatusBar(std::span<const StatusRow> panes);
    CStatusBar* GetStatusBar() const { return m_statusBar.get(); }
    const CAcceleratorTable& GetAccelerators() const { return m_accel; }

    // The menu shown: the active document's template menu, else the frame's own. The id of the
    // resource it came from (it changes when a document comes or the last one goes).
    CMenu& GetMenu() override;
    int GetMenuId() const override;
    bool IsMaximized() const { return m_maximized; }
    void ShowMaximized() {
        m_maximized = true;
        ShowWindow(true);
    }

    // ---- Child frames
    CMDIChildWnd* MDIGetActive() const;
    void MDIActivate(CMDIChildWnd* child);
    std::vector<CMDIChildWnd*> GetChildFrames() const;
    // Destroys a child frame now; its object is deleted when the application is idle.
    void DestroyChildFrame(CMDIChildWnd* child);
    void ReleaseClosed() { m_closed.clear(); }
    // The caption: the program's title and the active document's.
    void OnUpdateFrameTitle();
    // The print preview of a view (one at a time; a new one replaces the old); null when the
    // view has nothing to show.
    CPreviewFrame* OpenPreview(CView& view);
    CPreviewFrame* GetPreview() const;

    // ---- Commands
    // The chain: the active child frame's (view, document, frame), this frame, the application.
    bool RouteCmdMsg(int id, CCmdUI* ui) override;
    // Before a pop-up opens: every item's state, and the recent files in place of their item.
    void OnInitMenuPopup(MenuItem& popup) override;
    // At idle: the tool-bar buttons' and the status indicators' states.
    void OnIdleUpdateCmdUI() override;
    // The status bar's message pane shows a command's fly-by text while it is pointed at (id 0:
    // the idle text again).
    void SetFlyBy(int id);

    // ---- What the user does (tests drive the frame through these and CWnd's ChooseMenuItem and
    // ClickToolButton; a binding turns its events into them).
    // A key in the active view (or this frame): posted, so the application's accelerators and
    // filter see it first.
    bool PressKeys(unsigned vk, unsigned modifiers = 0);

protected:
    // Makes the bars; -1 refuses the frame.
    virtual int OnCreate() { return 0; }
    bool OnCommand(int id, unsigned code) override;
    // Command ids of menus and bars are unsigned 16-bit numbers (57600 and up).
    std::int64_t WindowProc(unsigned msg, std::uint64_t wParam, std::int64_t lParam) override;
    // The close box and File Exit: every document is asked, then the program ends.
    void OnClose() override;

private:
    friend class CDocTemplate;
    void UpdateMenuState();
    CWinApp* m_app = nullptr;
    int m_resourceId = 0;
    std::string m_title;
    CMenu m_ownMenu, m_docMenu;
    int m_docMenuId = 0;
    CAcceleratorTable m_accel;
    std::unique_ptr<CStatusBar> m_statusBar;
    std::vector<std::unique_ptr<CMDIChildWnd>> m_children, m_closed;
    std::unique_ptr<CPreviewFrame> m_preview, m_closedPreview;
    HWND m_active = 0;
    bool m_maximized = false;
    int m_nextNo = 1;
};

// The print preview: a frame of its own that shows the view's printed pages as images, one at a
// time, with Next, Previous, Print and Close.
class CPreviewFrame : public CFrameWnd {
public:
    // Prepares the job once (no print dialog) and opens on the page the preparation names in
    // curPage (the first when it names none of the job's); false when the view refuses or has no
    // page. Pages are counted 1, 2, ... from the job's first page (minPage).
    bool Create(CView& view, CWnd* owner, double dpi = 48.0);
    int GetPageCount() const { return m_pages; }
    int GetCurrentPage() const { return m_page; }
    // The document's number of the page shown (minPage for the first).
    int GetCurrentPageNo() const { return m_info.minPage + m_page - 1; }
    bool SetCurrentPage(int page);
    // The image of the current page; null when none.
    const CImageDC* GetPageImage() const { return m_image.get(); }
    bool ChooseButton(int id) { return SendMessage(WM_COMMAND, MakeCommand(id, 0)) != 0; }

protected:
    bool OnCommand(int id, unsigned code) override;
    std::int64_t WindowProc(unsigned msg, std::uint64_t wParam, std::int64_t lParam) override;
    void OnClose() override { DestroyWindow(); }

private:
    HWND m_view = 0;
    double m_dpi = 48.0;
    int m_pages = 0, m_page = 1;
    CPrintInfo m_info;  // the preview's one preparation
    std::unique_ptr<CImageDC> m_image;
};

// ==== Application

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(std::string appName);
    ~CWinApp() override;
    const std::string& GetAppName() const { return m_appName; }

    // ---- Start, loop, end
    // The program's start; false ends it before its loop.
    virtual bool InitInstance() { return true; }
    // The loop: posted messages (each offered to PreTranslateMessage first), then idle work,
    // until PostQuitMessage or the main frame goes; headless it also ends when nothing can happen
    // any more. Returns the exit code.
    int Run();
    virtual int ExitInstance();
    // Idle work: the main frame's tool bar and indicators, and what closed meanwhile goes.
    virtual bool OnIdle(long count);
    // The application's filter: the installed message filter first (a splash window's), then the
    // main frame's accelerators for a key. True keeps the message from its window.
    virtual bool PreTranslateMessage(const MSG& msg);
    MessageFilter SetAppMessageFilter(MessageFilter filter);
    void PostQuitMessage(int code);
    bool IsQuitting() const { return m_quit; }

    // ---- Command line
    // The program's arguments after its name, as main received them (before InitInstance).
    void SetCommandLine(std::vector<std::string> args) { m_commandLine = std::move(args); }
    const std::vector<std::string>& GetCommandLine() const { return m_commandLine; }
    // After the start: the document the first argument names is opened, as File Open opens it
    // (it has said why when it cannot be). A program that opens nothing at start overrides it.
    virtual void OpenCommandLineDocument();

    // ---- Profile
    // The recent-file list of mruCount entries, read from the profile.
    void LoadStdProfileSettings(int mruCount = 4);
    CRecentFileList* GetRecentFiles() const { return m_recent.get(); }
    void AddToRecentFileList(const std::string& path);

    // ---- Documents
    void AddDocTemplate(std::unique_ptr<CDocTemplate> tpl);
    const std::vector<std::unique_ptr<CDocTemplate>>& GetTemplates() const { return m_templates; }
    // Opens a file (the document showing it when it is open already); null when refused.
    CDocument* OpenDocumentFile(const std::string& path);
    std::vector<CDocument*> GetDocuments() const;
    // Asks every modified document; false when one says Cancel.
    bool SaveAllModified();
    void CloseAllDocuments();
    // A document or the program closes only when no modal loop runs over it. While loops run,
    // each is asked to end through its window's close (CWnd::EndModalLoops), and `again` runs
    // from the application's idle once they have all returned (never, when one stays open). True:
    // no loop runs and the caller goes on; false: the caller stops here.
    bool CloseAfterModalLoops(std::function<void()> again);

    // ---- Main frame (owned)
    void SetMainFrame(std::unique_ptr<CMDIFrameWnd> frame);
    CMDIFrameWnd* GetMainFrame() const { return m_main.get(); }

    PageSetup& GetPageSetup() { return m_pageSetup; }
    // Help by context number.
    void WinHelp(unsigned context) { ShowHelp(context); }

    // ---- Commands of the application
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnOpenRecentFile(int id);

private:
    std::string m_appName;
    std::vector<std::string> m_commandLine;
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    std::unique_ptr<CMDIFrameWnd> m_main;
    std::unique_ptr<CRecentFileList> m_recent;
    PageSetup m_pageSetup;
    MessageFilter m_filter, m_previousFilter;
    std::vector<std::function<void()>> m_afterLoops;
    bool m_quit = false;
    int m_exitCode = 0;
};

}  // namespace vx
