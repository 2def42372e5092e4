// The application shell's rules:
// 1. A document exists from CDocTemplate::OpenDocumentFile (its road ran: OnNewDocument or
//    OnOpenDocument) to OnCloseDocument; it has at least one frame in between. A road that
//    refuses leaves no document and no frame behind.
// 2. A child frame holds one view; the view is on its document's list of views from
//    CDocTemplate::CreateNewFrame until CMDIFrameWnd::DestroyChildFrame takes it off.
// 3. A document goes only after SaveModified said it may: the windows its views opened over it
//    closed (CView::CloseOwnWindows), and, when it is modified, the user answered No, or Yes and
//    the save succeeded: CMDIChildWnd::OnClose for its last frame, the document's Close
//    command, and CMDIFrameWnd::OnClose for all of them.
// 4. A command runs only when QueryCmdUI finds it enabled (CMDIFrameWnd::ExecuteCommand); the
//    first target of the chain view, document, child frame, main frame, application that has a
//    handler takes it (CMDIFrameWnd::RouteCmdMsg).
// 5. Closed documents and frames are deleted at idle (CWinApp::OnIdle), never inside a handler
//    of their own.
// 6. No document goes while a modal loop runs (a working window may hold it): the close ends
//    the loops first and is done again at idle once they have returned
//    (CWinApp::CloseAfterModalLoops).
#include "platform/ui/App.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/DrawRecordDC.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Verify.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/WindowHost.h"

namespace vx {

namespace {

// The screen's resolution headless; a binding draws at the same scale.
constexpr double kScreenDpi = 96.0;
// The window id of a frame's view, and a frame's size before a binding gives it one.
constexpr int kViewId = 0xE900;
constexpr Rect kDefaultChildRect{0, 0, 640, 480};
// The caption of the recent files' item while the list is empty.
constexpr const char* kRecentPlaceholder = "Recent File";

std::string FileTitle(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// Logical sizes of a mapping mode as screen pixels.
CSize LogicalToPixels(int mapMode, CSize size) {
    // Both corners go through a throwaway screen DC, so no window is needed. The differences are
    // taken as absolute values because a mapping mode whose y axis points up turns a positive
    // height into a negative device offset, and the callers need plain extents.
    CRecordDC dc(DeviceKind::Screen, kScreenDpi);
    dc.SetMapMode(mapMode);
    CPoint p[2] = {CPoint(0, 0), CPoint(size.cx, size.cy)};
    dc.LPtoDP(p, 2);
    return CSize(std::abs(p[1].x - p[0].x), std::abs(p[1].y - p[0].y));
}

// The id of a menu or bar command: unsigned, unlike a dialog control's.
int CommandId(std::uint64_t wParam) { return static_cast<int>(wParam & 0xFFFF); }

void ReportFailure(const std::string& text) { MessageBox(text, "", MB_OK | MB_ICONERROR); }

}  // namespace

// ==== Document

CDocument::CDocument() {
    // The order matters: running modal loops are ended first, then SaveModified asks, and
    // OnCloseDocument runs only after it agreed. A document without a template has no application,
    // so the step about the loops is skipped for it.
    MapCommand(ID_FILE_CLOSE, [this] {
        CWinApp* app = m_template ? m_template->GetApp() : nullptr;
        // Done again once the loops have returned, while this document is still open then.
        auto again = [this, app] {
            // This runs at some later idle, so the captured pointer may be stale by then. It is
            // only compared with the open documents, and used once it is found among them. The
            // command then starts from the top, with its questions asked afresh.
            const std::vector<CDocument*> open = app->GetDocuments();
            if (std::find(open.begin(), open.end(), this) != open.end()) OnCmdMsg(ID_FILE_CLOSE, nullptr);
        };
        if (app && !app->CloseAfterModalLoops(again)) return;
        if (SaveModified()) OnCloseDocument();
    });
    MapCommand(ID_FILE_SAVE, [this] { DoFileSave(); });
    // The empty path makes DoSave ask for a file name, even when the document already has one.
    MapCommand(ID_FILE_SAVE_AS, [this] { DoSave(""); });
}

// Views that outlive the document get a null back pointer; otherwise ~CView would erase itself
// from a list that no longer exists.
CDocument::~CDocument() {
    for (CView* v : m_views) v->m_doc = nullptr;
    if (GetActiveDocument() == this) SetActiveDocument(nullptr);
}

// Title first, then the recent files. When a file is being opened there is no view yet, so
// SetTitle reaches no frame and CreateNewFrame picks the title up later; after a save the open
// frames are retitled at once.
void CDocument::SetPathName(const std::string& path) {
    m_path = path;
    SetTitle(FileTitle(path));
    if (m_template && m_template->GetApp()) m_template->GetApp()->AddToRecentFileList(path);
}

void CDocument::SetTitle(const std::string& title) {
    m_title = title;
    for (CView* v : m_views)
        if (CMDIChildWnd* f = v->GetParentFrame()) f->OnUpdateFrameTitle();
}

// Walks a copy of the list, because an OnUpdate that opens or closes a view changes m_views and
// would invalidate the iteration. The sender is skipped, as it already knows its change; a null
// sender updates all the views.
void CDocument::UpdateAllViews(CView* sender, long hint) {
    const std::vector<CView*> views = m_views;
    for (CView* v : views)
        if (v != sender) v->OnUpdate(sender, hint);
}

bool CDocument::OnNewDocument() {
    DeleteContents();
    m_path.clear();
    m_modified = false;
    return true;
}

// The contents are emptied before reading, so nothing of an earlier state mixes in, and again
// after a failure, so a half-read file leaves nothing behind. The modified flag is cleared after
// the read because filling the document may have set it. The path is not stored here: the template
// does that after success.
bool CDocument::OnOpenDocument(const std::string& path) {
    DeleteContents();
    std::string reason;
    if (!ReadFile(path, reason)) {
        ReportFailure(reason.empty() ? std::string(kFailedToOpen) : reason);
        DeleteContents();
        return false;
    }
    m_modified = false;
    return true;
}

// The modified flag falls only after the write succeeded, so a failed save still leads to the
// question on closing. The path stays as it was; DoSave decides whether the document takes the new
// name.
bool CDocument::OnSaveDocument(const std::string& path) {
    std::string reason;
    if (!WriteFile(path, reason)) {
        ReportFailure(reason.empty() ? std::string(kFailedToSave) : reason);
        return false;
    }
    m_modified = false;
    return true;
}

// This implementation refuses each file with a reason. OnOpenDocument shows that text and returns
// false, and the template then drops the document without making a frame.
bool CDocument::ReadFile(const std::string&, std::string& reason) {
    reason = "Reading this kind of document is not available yet.";
    return false;
}

bool CDocument::WriteFile(const std::string&, std::string& reason) {
    reason = "Writing this kind of document is not available yet.";
    return false;
}

// True means the document may go, not that it was saved: after the answer No the modified flag is
// still set. A view that cannot close its own windows stops the close before the user is asked
// anything. The views are copied first, since closing windows may change the list.
bool CDocument::SaveModified() {
    const std::vector<CView*> views = m_views;
    for (CView* v : views)
        if (!v->CloseOwnWindows()) return false;
    if (!m_modified) return true;
    const std::string name = m_title.empty() ? m_path : m_title;
    // Yes lets the close go on only if the save worked, so a cancelled file dialog or a write
    // error keeps the document open. No arrives at the default branch.
    switch (MessageBox(Format(kAskToSave, name.c_str()), "", MB_YESNOCANCEL | MB_ICONWARNING)) {
    case IDCANCEL: return false;
    case IDYES: return DoFileSave();
    default: return true;
    }
}

// An empty path asks the user for one; a given path is written without a question. With replace
// false the file is written but the document keeps its present path and title, and the recent
// files stay untouched.
bool CDocument::DoSave(const std::string& path, bool replace) {
    std::string target = path;
    if (target.empty()) {
        const std::string ext = m_template ? m_template->GetDefaultExt() : std::string();
        // The proposal is the present path, or the title for a document not saved yet. With the
        // title "Plan1" and the extension "abc" the dialog starts with "Plan1.abc"; a name that
        // already has an extension is left alone.
        std::string proposed = m_path.empty() ? m_title : m_path;
        if (!proposed.empty() && !ext.empty() && std::filesystem::path(proposed).extension().empty())
            proposed += "." + ext;
        // The template's part ends with a bar, or is empty, so the general entry can be appended
        // directly. The double bar closes the list.
        const std::string filter = (m_template ? m_template->GetFilter() : std::string()) + "All Files (*.*)|*.*||";
        CFileDialog dlg(false, ext, proposed, filter, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
        if (dlg.DoModal() != IDOK) return false;
        target = dlg.GetPathName();
    }
    if (!OnSaveDocument(target)) return false;
    if (replace) SetPathName(target);
    return true;
}

// An untitled document has an empty m_path, so its first Save turns into Save As.
bool CDocument::DoFileSave() { return DoSave(m_path); }

// Asks nothing, so SaveModified must have agreed before. The contents go after the frames, so no
// view is left on the document when it is emptied.
void CDocument::OnCloseDocument() {
    // The frames are collected first because DestroyChildFrame takes each view off m_views, which
    // must not happen while that list is being walked.
    std::vector<CMDIChildWnd*> frames;
    for (CView* v : m_views)
        if (CMDIChildWnd* f = v->GetParentFrame()) frames.push_back(f);
    for (CMDIChildWnd* f : frames)
        if (CMDIFrameWnd* main = f->GetMDIFrame()) main->DestroyChildFrame(f);
    DeleteContents();
    if (GetActiveDocument() == this) SetActiveDocument(nullptr);
    // Last: the template keeps the object until the application is idle.
    if (m_template) m_template->RemoveDocument(this);
}

// ==== Template

CDocTemplate::CDocTemplate(int resourceId, std::string docStrings, std::span<const MenuRow> menu, DocFactory makeDoc,
                           FrameFactory makeFrame, ViewFactory makeView)
    : m_resourceId(resourceId), m_menu(menu.begin(), menu.end()), m_makeDoc(std::move(makeDoc)),
      m_makeFrame(std::move(makeFrame)), m_makeView(std::move(makeView)) {
    // Splits at line feeds and keeps empty fields, because a string is found by its position:
    // "A\n\nB" gives "A", "" and "B". Text without a line feed gives one field, even when it is
    // empty.
    size_t at = 0;
    while (true) {
        const size_t nl = docStrings.find('\n', at);
        m_strings.push_back(docStrings.substr(at, nl == std::string::npos ? std::string::npos : nl - at));
        if (nl == std::string::npos) break;
        at = nl + 1;
    }
}

CDocTemplate::~CDocTemplate() = default;

// A template may give fewer strings than DocString names; the ones left out read as empty, which
// the callers take as "not set".
std::string CDocTemplate::GetDocString(DocString index) const {
    const size_t i = static_cast<size_t>(index);
    return i < m_strings.size() ? m_strings[i] : std::string();
}

// The extension string carries its dot: the name "Plans" with ".abc" gives "Plans|*.abc|". Without
// a name or an extension the result is empty, so joining the filters of several templates leaves
// no broken entry.
std::string CDocTemplate::GetFilter() const {
    const std::string name = GetDocString(DocString::FilterName), ext = GetDocString(DocString::FilterExt);
    if (name.empty() || ext.empty()) return {};
    return name + "|*" + ext + "|";
}

std::string CDocTemplate::GetDefaultExt() const {
    std::string ext = GetDocString(DocString::FilterExt);
    // The file dialog and DoSave want the extension without its dot: ".abc" becomes "abc".
    if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
    return ext;
}

// An empty path makes a new untitled document, any other path reads that file. Null means that a
// factory failed, the document refused, or no frame could be made; in the last two cases the
// document has already been taken off the list again.
CDocument* CDocTemplate::OpenDocumentFile(const std::string& path) {
    if (!VX_VERIFY(m_makeDoc && m_makeFrame && m_makeView, "a document template without its classes")) return nullptr;
    std::unique_ptr<CDocument> made = m_makeDoc();
    if (!VX_VERIFY(made, "a document template made no document")) return nullptr;
    CDocument* doc = made.get();
    // Set before the document does any work, because SetPathName and the document's own commands
    // reach the application through its template.
    doc->m_template = this;
    m_docs.push_back(std::move(made));
    bool ok;
    if (path.empty()) {
        const std::string name = GetDocString(DocString::DocName);
        // The counter rises before it is used, so the first name ends in 1, and a refused document
        // uses up its number too. The title is set before OnNewDocument, so that code already sees
        // it.
        doc->m_title = Format("%s%d", name.empty() ? "Untitled" : name.c_str(), ++m_untitled);
        ok = doc->OnNewDocument();
    } else {
        ok = doc->OnOpenDocument(path);
        // Done only after a successful read, so a file that could not be read does not enter the
        // recent files here.
        if (ok) doc->SetPathName(path);
    }
    if (!ok || !CreateNewFrame(*doc)) {
        // Moves the document to the closed list rather than deleting it, so pointers taken during
        // the failed attempt stay valid until idle.
        RemoveDocument(doc);
        return nullptr;
    }
    return doc;
}

// Also serves the New Window command, so the document may already have views. The factories run
// before any window is created or any list is touched; a missing frame or view therefore leaves
// the document and the main frame unchanged.
CMDIChildWnd* CDocTemplate::CreateNewFrame(CDocument& doc) {
    CMDIFrameWnd* main = m_app ? m_app->GetMainFrame() : nullptr;
    if (!VX_VERIFY(main && main->IsWindow(), "a document frame needs the main frame")) return nullptr;
    std::unique_ptr<CMDIChildWnd> frame = m_makeFrame();
    std::unique_ptr<CView> view = m_makeView();
    if (!VX_VERIFY(frame && view, "a document template made no frame or no view")) return nullptr;
    CMDIChildWnd* f = frame.get();
    f->m_main = main;
    // The frame's window must exist before the view, which is created as a control inside it.
    f->CreateWindowObject(main, 0, doc.GetTitle(), kDefaultChildRect, DS_CAPTION | DS_SYSMENU);
    f->ShowWindow(true);
    CView* v = static_cast<CView*>(f->CreateControl(std::move(view), kViewId, "", kDefaultChildRect, 0));
    f->m_view = v;
    v->m_doc = &doc;
    doc.m_views.push_back(v);
    // The new frame is not in m_children yet, so it does not count itself. The number is one above
    // the highest in use for this document: with frames 1 and 3 open the next is 4, and the gap at
    // 2 is not filled.
    int no = 1;
    for (CMDIChildWnd* other : main->GetChildFrames())
        if (other->GetDocument() == &doc) no = std::max(no, other->m_windowNo + 1);
    f->m_windowNo = no;
    main->m_children.push_back(std::move(frame));
    // Comes after the view has its document and the main frame owns the child, so an override can
    // reach both. Activation follows, when the view has had its first update.
    v->OnInitialUpdate();
    main->MDIActivate(f);
    // All frames of the document are retitled, not just the new one: a second frame turns the
    // caption "Plan" of the first into "Plan:1".
    for (CView* each : doc.m_views)
        if (CMDIChildWnd* pf = each->GetParentFrame()) pf->OnUpdateFrameTitle();
    // The host hears of the frame last, when view, number and caption are in place.
    if (CWindowHost* host = GetWindowHost()) host->WindowMade(*f);
    return f;
}

std::vector<CDocument*> CDocTemplate::GetDocuments() const {
    std::vector<CDocument*> out;
    for (const auto& d : m_docs) out.push_back(d.get());
    return out;
}

// Moves ownership to m_closed, so a document can call this from its own OnCloseDocument and still
// return normally; the object is freed at idle. A document that is not on the list is ignored,
// which makes a second call harmless.
void CDocTemplate::RemoveDocument(CDocument* doc) {
    auto it = std::find_if(m_docs.begin(), m_docs.end(), [&](const auto& d) { return d.get() == doc; });
    if (it == m_docs.end()) return;
    m_closed.push_back(std::move(*it));
    m_docs.erase(it);
}

// ==== View

CView::CView() = default;

// The back pointer is already null when DestroyChildFrame detached the view or the document went
// first; then there is no list to leave.
CView::~CView() {
    if (m_doc) std::erase(m_doc->m_views, this);
}

CMDIChildWnd* CView::GetParentFrame() const { return dynamic_cast<CMDIChildWnd*>(GetParent()); }

// The text is dropped quietly when a link is missing: no view, no child frame, no main frame or no
// status bar.
void SetViewStatusMessage(const CView* view, const std::string& text) {
    CMDIChildWnd* frame = view ? view->GetParentFrame() : nullptr;
    CMDIFrameWnd* main = frame ? frame->GetMDIFrame() : nullptr;
    if (CStatusBar* bar = main ? main->GetStatusBar() : nullptr) bar->SetMessageText(text);
}

// The scroll position is in pixels, so it moves the viewport and not the logical origin: scrolled
// down by 100, the drawing starts 100 pixels above the client area. A print info means paper or
// preview, where scrolling must not shift the page.
void CView::OnPrepareDC(CDC& dc, CPrintInfo* info) {
    dc.SetMapMode(m_mapMode);
    if (!info) dc.SetViewportOrg(-m_scroll.x, -m_scroll.y);
}

void CView::OnUpdate(CView*, long) { Invalidate(); }

void CView::OnPaint(CDC& dc) {
    OnPrepareDC(dc, nullptr);
    OnDraw(dc);
}

// The sizes are in units of the mapping mode. A total of 2000 by 1000 without page or line gives a
// page of 200 by 100 and a line of 20 by 10. One positive component is enough for a given size to
// be taken as it is.
void CView::SetScrollSizes(int mapMode, CSize total, CSize page, CSize line) {
    m_mapMode = mapMode;
    m_total = total;
    // The platform's defaults: a tenth of the whole for a page, a tenth of a page for a line.
    m_page = page.cx > 0 || page.cy > 0 ? page : CSize(total.cx / 10, total.cy / 10);
    m_line = line.cx > 0 || line.cy > 0 ? line : CSize(m_page.cx / 10, m_page.cy / 10);
    // The old position may lie outside the new extent, so it is clamped again. That call returns
    // early when nothing moves, hence the separate Invalidate for the new sizes.
    ScrollToPosition(m_scroll);
    Invalidate();
}

CSize CView::GetTotalDeviceSize() const { return LogicalToPixels(m_mapMode, m_total); }

// Takes pixels and clamps both axes. With 1000 pixels of content in a client height of 400 the
// limit is 600, so a request for 750 ends at 600. Content smaller than the client area gives the
// limit 0 and cannot scroll.
void CView::ScrollToPosition(CPoint pos) {
    const CSize total = GetTotalDeviceSize();
    const Rect client = GetWindowRect();
    const int maxX = std::max(0, total.cx - client.cx), maxY = std::max(0, total.cy - client.cy);
    const CPoint next(std::clamp(pos.x, 0, maxX), std::clamp(pos.y, 0, maxY));
    if (next == m_scroll) return;
    m_scroll = next;
    Invalidate();
}

CPoint CView::ClientToLogical(CPoint client) const {
    // Uses the same OnPrepareDC as painting, overrides included, so a mouse position maps back to
    // what was drawn there. A view that sets its mapping elsewhere, say in OnDraw, would break
    // this match. The cast is needed because OnPrepareDC is not const.
    CRecordDC dc(DeviceKind::Screen, kScreenDpi);
    const_cast<CView*>(this)->OnPrepareDC(dc, nullptr);
    dc.DPtoLP(&client, 1);
    return client;
}

// The steps are stored in logical units but m_scroll counts pixels, so they are converted first.
// The cases need no bounds of their own: End simply asks for the full height, and ScrollToPosition
// clamps it to the last screenful.
void CView::OnKeyDown(unsigned vk, unsigned modifiers) {
    const CSize page = LogicalToPixels(m_mapMode, m_page), line = LogicalToPixels(m_mapMode, m_line);
    const CSize total = GetTotalDeviceSize();
    CPoint p = m_scroll;
    switch (vk) {
    case VK_PRIOR: p.y -= page.cy; break;
    case VK_NEXT: p.y += page.cy; break;
    case VK_HOME: p = CPoint(p.x, 0); break;
    case VK_END: p = CPoint(p.x, total.cy); break;
    case VK_UP: p.y -= line.cy; break;
    case VK_DOWN: p.y += line.cy; break;
    case VK_LEFT: p.x -= line.cx; break;
    case VK_RIGHT: p.x += line.cx; break;
    default: CWnd::OnKeyDown(vk, modifiers); return;
    }
    ScrollToPosition(p);
}

// A preview needs no dialog. For printing, the requested range is cut to the pages the view has:
// with pages 1 to 3, a toPage of 65535 becomes 3. The user's choices are copied back only after
// acceptance, so a cancelled dialog leaves the info unchanged.
bool CView::DoPreparePrinting(CPrintInfo& info) {
    if (info.preview) return true;
    PrintRequest req;
    req.minPage = info.minPage;
    req.maxPage = info.maxPage;
    req.fromPage = std::max(info.fromPage, info.minPage);
    req.toPage = std::min(info.toPage, info.maxPage);
    if (!DoPrintDialog(req)) return false;
    info.path = req.path;
    info.fromPage = req.fromPage;
    info.toPage = req.toPage;
    return true;
}

namespace {
// The printable area of a page in the logical units the view prepared.
CRect PageRect(CDC& dc, const PageSetup& setup) {
    // Millimetres to device pixels, rounded to the nearest: 210 mm at 300 dpi is 2480.3, so 2480.
    // The DC must already have been through OnPrepareDC, since DPtoLP uses its mapping; in a mode
    // with y pointing up the bottom is smaller than the top.
    const int w = static_cast<int>(setup.PageWidthMm() / 25.4 * dc.GetDpiX() + 0.5);
    const int h = static_cast<int>(setup.PageHeightMm() / 25.4 * dc.GetDpiY() + 0.5);
    CPoint p[2] = {CPoint(0, 0), CPoint(w, h)};
    dc.DPtoLP(p, 2);
    return CRect(p[0].x, p[0].y, p[1].x, p[1].y);
}

// Null when the view has no document or the document no template; the callers then keep the
// default page setup.
CWinApp* AppOf(const CView& view) {
    const CDocument* doc = view.GetDocument();
    return doc && doc->GetDocTemplate() ? doc->GetDocTemplate()->GetApp() : nullptr;
}
}  // namespace

// OnPreparePrinting must come first, as it settles the path and the page range that the rest uses.
// When it refuses or the output cannot be started, OnBeginPrinting has not run, so OnEndPrinting
// is not called either.
bool CView::DoPrint() {
    CPrintInfo info;
    if (CWinApp* app = AppOf(*this)) info.setup = app->GetPageSetup();
    if (!OnPreparePrinting(info)) return false;
    CPdfDC dc(info.path, info.setup.PageWidthMm(), info.setup.PageHeightMm());
    const std::string title = GetDocument() ? GetDocument()->GetTitle() : std::string();
    if (dc.StartDoc(title) <= 0) {
        ReportFailure(Format(kFailedToPrint, info.path.c_str()));
        return false;
    }
    OnBeginPrinting(dc, info);
    // OnPrepareDC runs for each page before StartPage, so a view that clears continuePrinting
    // there ends the job without an empty last page. A range whose end lies before its start
    // prints no page.
    for (int page = info.fromPage; page <= info.toPage; ++page) {
        info.curPage = page;
        OnPrepareDC(dc, &info);
        if (!info.continuePrinting) break;
        dc.StartPage();
        info.rectDraw = PageRect(dc, info.setup);
        OnPrint(dc, info);
        dc.EndPage();
    }
    OnEndPrinting(dc, info);
    return dc.EndDoc() > 0;
}

// The page is a number between minPage and maxPage, not a position counted from 1. With a prepared
// info the view's OnPreparePrinting is not run again; the info is copied, so changes made while
// drawing do not reach the caller's.
std::unique_ptr<CImageDC> CView::RenderPreviewPage(int page, double dpi, int* pageCount, const CPrintInfo* prepared) {
    CPrintInfo info;
    info.preview = true;
    if (prepared) {
        info = *prepared;
    } else {
        if (CWinApp* app = AppOf(*this)) info.setup = app->GetPageSetup();
        if (!OnPreparePrinting(info)) return nullptr;
    }
    // Set before the page is checked, so a caller learns the count even when the asked page is out
    // of range and null comes back. Pages 5 to 7 count as 3.
    if (pageCount) *pageCount = std::max(0, info.maxPage - info.minPage + 1);
    if (page < info.minPage || page > info.maxPage) return nullptr;
    // The image has the size of the sheet at the asked resolution: A4 at 96 dpi gives 794 by 1123
    // pixels.
    const int w = static_cast<int>(info.setup.PageWidthMm() / 25.4 * dpi + 0.5);
    const int h = static_cast<int>(info.setup.PageHeightMm() / 25.4 * dpi + 0.5);
    auto dc = std::make_unique<CImageDC>(w, h, dpi, DeviceKind::Printer);
    // Each rendered page is a small print job of its own, so whatever the view sets up in
    // OnBeginPrinting is released by OnEndPrinting before the image is returned. If the view stops
    // at this page, the result is an image without its drawing, not null.
    OnBeginPrinting(*dc, info);
    info.curPage = page;
    OnPrepareDC(*dc, &info);
    info.rectDraw = PageRect(*dc, info.setup);
    if (info.continuePrinting) OnPrint(*dc, info);
    OnEndPrinting(*dc, info);
    return dc;
}

bool CView::DoPrintPreview() {
    CMDIChildWnd* f = GetParentFrame();
    CMDIFrameWnd* main = f ? f->GetMDIFrame() : nullptr;
    return main && main->OpenPreview(*this);
}

// ==== Child frame

CMDIChildWnd::CMDIChildWnd() = default;

CMDIChildWnd::~CMDIChildWnd() = default;

// The number shows only while the document has several frames: "Plan:2" falls back to "Plan" when
// one is left. The main frame is told as well, since its caption contains that of the active
// child.
void CMDIChildWnd::OnUpdateFrameTitle() {
    CDocument* doc = GetDocument();
    if (!doc) return;
    int frames = 0;
    for (CView* v : doc->GetViews())
        if (v->GetParentFrame()) ++frames;
    SetWindowText(frames > 1 ? Format("%s:%d", doc->GetTitle().c_str(), m_windowNo) : doc->GetTitle());
    if (m_main) m_main->OnUpdateFrameTitle();
}

// The same walk serves running a command and asking for its state (ui not null), so the target
// that answers for the state is the one that would run the command.
bool CMDIChildWnd::RouteCmdMsg(int id, CCmdUI* ui) {
    if (m_view && m_view->OnCmdMsg(id, ui)) return true;
    if (CDocument* doc = GetDocument(); doc && doc->OnCmdMsg(id, ui)) return true;
    return OnCmdMsg(id, ui);
}

void CMDIChildWnd::OnClose() {
    // The handle is captured, not the pointer: the frame may be gone when the loops have returned,
    // and then the lookup finds nothing and the close is dropped.
    const HWND self = GetSafeHwnd();
    CWinApp* app = m_main ? m_main->GetApp() : nullptr;
    if (app && !app->CloseAfterModalLoops([self] {
            if (CWnd* w = FromHandle(self)) w->PostMessage(WM_CLOSE);
        }))
        return;
    CDocument* doc = GetDocument();
    // With the last view the document goes too. OnCloseDocument destroys this frame through the
    // main frame, which keeps the object until idle, so returning from here is still valid.
    if (doc && doc->GetViews().size() <= 1) {
        if (!doc->SaveModified()) return;
        doc->OnCloseDocument();
        return;
    }
    // Another frame keeps the document: only this view's own windows go with it.
    if (m_view && !m_view->CloseOwnWindows()) return;
    if (m_main) m_main->DestroyChildFrame(this);
}

// ==== Main frame

CMDIFrameWnd::CMDIFrameWnd() {
    // Opens a further frame on the active document, so both views show the same data. Without a
    // document window the command does nothing.
    MapCommand(ID_WINDOW_NEW, [this] {
        CMDIChildWnd* active = MDIGetActive();
        CDocument* doc = active ? active->GetDocument() : nullptr;
        if (doc && doc->GetDocTemplate()) doc->GetDocTemplate()->CreateNewFrame(*doc);
    });
    // The document windows show as tabs of the main window (headless they have no places): there
    // is nothing to cascade, tile or arrange, so the commands are greyed and say why
    // (OnInitMenuPopup).
    for (int id : {ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_ARRANGE})
        MapUpdate(id, [](CCmdUI& ui) { ui.Enable(false); });
    // The bar's control id is also its command id, so one number finds the window, flips its
    // visibility and sets the check mark. A bar that was not created has its command disabled.
    auto toggle = [this](int id) {
        MapCommand(id, [this, id] {
            if (CWnd* bar = GetDlgItem(id)) bar->ShowWindow(!bar->IsWindowVisible());
        });
        MapUpdate(id, [this, id](CCmdUI& ui) {
            CWnd* bar = GetDlgItem(id);
            ui.Enable(bar != nullptr);
            ui.SetCheck(bar && bar->IsWindowVisible() ? 1 : 0);
        });
    };
    toggle(ID_VIEW_TOOLBAR);
    toggle(ID_VIEW_STATUS_BAR);
    // The key-lock indicators: no key is locked that the layer knows of.
    MapUpdateRange(ID_INDICATOR_CAPS, ID_INDICATOR_SCRL, [](CCmdUI& ui) { ui.Enable(false); });
    // m_app is read when the command runs, because LoadFrame sets it only after this constructor.
    auto help = [this](unsigned context) {
        if (m_app) m_app->WinHelp(context);
    };
    for (int id : {ID_HELP_INDEX, ID_HELP_FINDER, ID_DEFAULT_HELP}) MapCommand(id, [help] { help(0); });
    // F1 and Shift+F1: the topic of the active document's frame, else of the main frame.
    auto contextHelp = [this, help] {
        CMDIChildWnd* active = MDIGetActive();
        CDocument* doc = active ? active->GetDocument() : nullptr;
        // The topic number is the resource id on top of a fixed base: resource 130 asks for
        // kHelpResourceBase + 130.
        const int res = doc && doc->GetDocTemplate() ? doc->GetDocTemplate()->GetResourceId() : m_resourceId;
        help(kHelpResourceBase + static_cast<unsigned>(res));
    };
    MapCommand(ID_HELP, contextHelp);
    MapCommand(ID_CONTEXT_HELP, contextHelp);
}

CMDIFrameWnd::~CMDIFrameWnd() {
    // The child frames' views leave their documents' lists before the objects go.
    for (CMDIChildWnd* c : GetChildFrames()) DestroyChildFrame(c);
}

// The application, menu and accelerators are in place before OnCreate, so it can rely on them.
// When OnCreate returns -1 the window is destroyed and the caller gets false. The command states
// are updated before the host shows interest in the window, so it starts with current ones.
bool CMDIFrameWnd::LoadFrame(CWinApp& app, int resourceId, const std::string& title, std::span<const MenuRow> menu,
                             std::span<const AccelRow> accelerators) {
    m_app = &app;
    m_resourceId = resourceId;
    m_title = title;
    CreateWindowObject(nullptr, 0, title, Rect{0, 0, 1024, 768}, DS_CAPTION | DS_SYSMENU, true);
    m_ownMenu.LoadTable(menu);
    m_accel.Load(accelerators);
    if (OnCreate() == -1) {
        DestroyWindow();
        return false;
    }
    OnIdleUpdateCmdUI();
    if (CWindowHost* host = GetWindowHost()) host->WindowMade(*this);
    return true;
}

bool CMDIFrameWnd::CreateStatusBar(std::span<const StatusRow> panes) {
    auto bar = std::make_unique<CStatusBar>();
    // The id given here is the one the View command looks for when it shows or hides the bar.
    // m_statusBar stays as it was if the creation fails.
    if (!bar->Create(this, panes, ID_VIEW_STATUS_BAR)) return false;
    bar->SetMessageText(kIdleMessage);
    m_statusBar = std::move(bar);
    return true;
}

CMenu& CMDIFrameWnd::GetMenu() {
    CMDIChildWnd* active = MDIGetActive();
    CDocument* doc = active ? active->GetDocument() : nullptr;
    CDocTemplate* tpl = doc ? doc->GetDocTemplate() : nullptr;
    if (!tpl || tpl->GetMenuRows().empty()) return m_ownMenu;
    // The document menu is loaded once and kept while the active document's template has the same
    // resource id. Switching to another template reloads it in the same object, so a reference
    // from an earlier call then shows the new menu.
    if (m_docMenuId != tpl->GetResourceId() || m_docMenu.IsEmpty()) {
        m_docMenu.LoadTable(tpl->GetMenuRows());
        m_docMenuId = tpl->GetResourceId();
    }
    return m_docMenu;
}

// Must choose as GetMenu does, so that the id belongs to the menu returned there.
int CMDIFrameWnd::GetMenuId() const {
    CMDIChildWnd* active = MDIGetActive();
    CDocument* doc = active ? active->GetDocument() : nullptr;
    CDocTemplate* tpl = doc ? doc->GetDocTemplate() : nullptr;
    return tpl && !tpl->GetMenuRows().empty() ? tpl->GetResourceId() : m_resourceId;
}

// The active child is kept as a window handle and looked up on each call. Callers must expect null
// when no document window is active.
CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const { return dynamic_cast<CMDIChildWnd*>(FromHandle(m_active)); }

// Null means that no document window is left; the active document is then cleared and the caption
// falls back to the plain title. The active document follows the frame here, so changing m_active
// alone would leave the two apart.
void CMDIFrameWnd::MDIActivate(CMDIChildWnd* child) {
    m_active = child ? child->GetSafeHwnd() : 0;
    SetActiveDocument(child ? child->GetDocument() : nullptr);
    OnUpdateFrameTitle();
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::GetChildFrames() const {
    std::vector<CMDIChildWnd*> out;
    for (const auto& c : m_children) out.push_back(c.get());
    return out;
}

// The view leaves the document's list before its window is destroyed, so an update of the document
// does not reach a dying view. The frame object moves to m_closed, because this may run inside its
// own OnClose. A frame that is not in the list is ignored.
void CMDIFrameWnd::DestroyChildFrame(CMDIChildWnd* child) {
    auto it = std::find_if(m_children.begin(), m_children.end(), [&](const auto& c) { return c.get() == child; });
    if (it == m_children.end()) return;
    CDocument* doc = child->GetDocument();
    if (CView* v = child->m_view; v && v->m_doc) {
        std::erase(v->m_doc->m_views, v);
        v->m_doc = nullptr;
    }
    // Must be read before DestroyWindow, while the child still has its handle.
    const bool wasActive = child->GetSafeHwnd() == m_active;
    child->DestroyWindow();
    m_closed.push_back(std::move(*it));
    m_children.erase(it);
    // The successor is the last frame in the list, that is the most recently created one, not the
    // one used before.
    if (wasActive) MDIActivate(m_children.empty() ? nullptr : m_children.back().get());
    // The document's other frames drop their ":n" when one is left.
    if (doc)
        for (CView* v : doc->GetViews())
            if (CMDIChildWnd* f = v->GetParentFrame()) f->OnUpdateFrameTitle();
    OnUpdateFrameTitle();
}

void CMDIFrameWnd::OnUpdateFrameTitle() {
    CMDIChildWnd* active = MDIGetActive();
    SetWindowText(active ? m_title + " - " + active->GetWindowText() : m_title);
}

// One preview at a time: an open one is closed first, and stays closed if the new one cannot be
// created. Its object is parked in m_closedPreview instead of being deleted on the spot.
CPreviewFrame* CMDIFrameWnd::OpenPreview(CView& view) {
    if (m_preview) {
        m_preview->DestroyWindow();
        m_closedPreview = std::move(m_preview);
    }
    auto preview = std::make_unique<CPreviewFrame>();
    if (!preview->Create(view, this)) return nullptr;
    m_preview = std::move(preview);
    return m_preview.get();
}

// A preview closed by the user leaves its object in m_preview; checking the window makes it read
// as no preview.
CPreviewFrame* CMDIFrameWnd::GetPreview() const {
    return m_preview && m_preview->IsWindow() ? m_preview.get() : nullptr;
}

bool CMDIFrameWnd::RouteCmdMsg(int id, CCmdUI* ui) {
    if (CMDIChildWnd* active = MDIGetActive(); active && active->RouteCmdMsg(id, ui)) return true;
    if (OnCmdMsg(id, ui)) return true;
    return m_app && m_app->OnCmdMsg(id, ui);
}

void CMDIFrameWnd::OnInitMenuPopup(MenuItem& popup) {
    // The recent files stand in place of their item, as many as the list holds.
    auto& items = popup.items;
    // The menu keeps its items between openings, so those added last time are taken out first;
    // otherwise the files would pile up. The first recent item stays, as it marks the place.
    std::erase_if(items, [](const MenuItem& it) {
        return !it.popup && it.id > ID_FILE_MRU_FILE1 && it.id < ID_FILE_MRU_FILE1 + kMaxRecentFiles;
    });
    auto mru = std::find_if(items.begin(), items.end(),
                            [](const MenuItem& it) { return !it.popup && it.id == ID_FILE_MRU_FILE1; });
    if (mru != items.end()) {
        const CRecentFileList* recent = m_app ? m_app->GetRecentFiles() : nullptr;
        const int n = recent ? static_cast<int>(recent->GetFiles().size()) : 0;
        mru->caption = n > 0 ? recent->MenuCaption(0) : kRecentPlaceholder;
        // An index is kept because inserting may invalidate the iterator. With three files the
        // marked item shows file 0, and files 1 and 2 are inserted right behind it.
        const size_t at = static_cast<size_t>(mru - items.begin());
        for (int i = 1; i < n; ++i) {
            MenuItem extra;
            extra.id = ID_FILE_MRU_FILE1 + i;
            extra.caption = recent->MenuCaption(i);
            items.insert(items.begin() + static_cast<std::ptrdiff_t>(at) + i, std::move(extra));
        }
    }
    // Called after the list is rebuilt, so the base class sees the added files as well.
    CFrameWnd::OnInitMenuPopup(popup);
    // The note is appended once; the search keeps it from growing each time the menu opens.
    for (MenuItem& it : items)
        if (!it.popup && (it.id == ID_WINDOW_CASCADE || it.id == ID_WINDOW_TILE_HORZ || it.id == ID_WINDOW_ARRANGE) &&
            it.caption.find(kWindowsAreTabs) == std::string::npos)
            it.caption += kWindowsAreTabs;
}

void CMDIFrameWnd::OnIdleUpdateCmdUI() {
    CFrameWnd::OnIdleUpdateCmdUI();
    if (m_statusBar)
        for (const StatusPane& p : m_statusBar->GetPanes())
            if (p.id != 0) m_statusBar->FindPane(p.id)->enabled = QueryCmdUI(p.id).IsEnabled();
}

// Id 0, an unknown button, or one without a text brings back the idle message, so leaving a button
// needs no call of its own.
void CMDIFrameWnd::SetFlyBy(int id) {
    if (!m_statusBar) return;
    CToolBar* bar = GetToolBar(ID_VIEW_TOOLBAR);
    const ToolButton* b = bar && id != 0 ? bar->FindButton(id) : nullptr;
    m_statusBar->SetMessageText(b && !b->flyBy.empty() ? b->flyBy : kIdleMessage);
}

// The active view takes the keys directly. Without one they are posted to the frame, with the
// modifiers in lParam, where PreTranslateMessage reads them to find an accelerator.
bool CMDIFrameWnd::PressKeys(unsigned vk, unsigned modifiers) {
    CMDIChildWnd* active = MDIGetActive();
    if (CView* v = active ? active->GetActiveView() : nullptr) return v->KeyAction(vk, modifiers);
    if (!CanTakeInput()) return false;
    return PostMessage(WM_KEYDOWN, vk, modifiers);
}

bool CMDIFrameWnd::OnCommand(int id, unsigned) { return ExecuteCommand(id); }

std::int64_t CMDIFrameWnd::WindowProc(unsigned msg, std::uint64_t wParam, std::int64_t lParam) {
    // The low 16 bits are the command id and the high ones the notification code: 0x0001E100 is
    // command 0xE100 with code 1. The result tells whether the command was handled.
    if (msg == WM_COMMAND) return OnCommand(CommandId(wParam), static_cast<unsigned>(wParam >> 16)) ? 1 : 0;
    return CFrameWnd::WindowProc(msg, wParam, lParam);
}

std::int64_t CPreviewFrame::WindowProc(unsigned msg, std::uint64_t wParam, std::int64_t lParam) {
    if (msg == WM_COMMAND) return OnCommand(CommandId(wParam), static_cast<unsigned>(wParam >> 16)) ? 1 : 0;
    return CFrameWnd::WindowProc(msg, wParam, lParam);
}

void CMDIFrameWnd::OnClose() {
    const HWND self = GetSafeHwnd();
    if (m_app && !m_app->CloseAfterModalLoops([self] {
            if (CWnd* w = FromHandle(self)) w->PostMessage(WM_CLOSE);
        }))
        return;
    if (m_app) {
        // All the documents are asked before the first is closed, so Cancel at the third leaves
        // every window open. Only then do the documents, the preview and the main window go, and
        // the quit request comes last.
        if (!m_app->SaveAllModified()) return;
        m_app->CloseAllDocuments();
    }
    if (m_preview) m_preview->DestroyWindow();
    DestroyWindow();
    if (m_app) m_app->PostQuitMessage(0);
}

// ==== Preview

bool CPreviewFrame::Create(CView& view, CWnd* owner, double dpi) {
    m_dpi = dpi;
    // The view is kept as a handle, so a view closed while the preview is open is found missing
    // instead of being used after its end.
    m_view = view.GetSafeHwnd();
    m_info = CPrintInfo();
    m_info.preview = true;
    if (CWinApp* app = AppOf(view)) m_info.setup = app->GetPageSetup();
    if (!view.OnPreparePrinting(m_info)) return false;
    const int count = std::max(0, m_info.maxPage - m_info.minPage + 1);
    // Starts at the page the view proposes, if it lies in the range. For pages 3 to 7 with curPage
    // 5 the start is 5, and m_page becomes 3, its position counted from 1.
    const int start =
        m_info.curPage >= m_info.minPage && m_info.curPage <= m_info.maxPage ? m_info.curPage : m_info.minPage;
    std::unique_ptr<CImageDC> first = count > 0 ? view.RenderPreviewPage(start, dpi, nullptr, &m_info) : nullptr;
    // Everything that can fail has run by now; a refused or empty preview leaves no window behind.
    if (!first) return false;
    CreateWindowObject(owner, 0, "Print Preview", Rect{}, DS_CAPTION | DS_SYSMENU, true);
    m_pages = count;
    m_page = start - m_info.minPage + 1;
    m_image = std::move(first);
    ShowWindow(true);
    if (CWindowHost* host = GetWindowHost()) host->WindowMade(*this);
    return true;
}

bool CPreviewFrame::SetCurrentPage(int page) {
    auto* view = dynamic_cast<CView*>(FromHandle(m_view));
    if (!view || page < 1 || page > m_pages) return false;
    // Turns the position into the document's page number: with minPage 3, position 2 is page 4.
    // The image and m_page change only after the rendering worked, so a failure keeps the page
    // shown before.
    std::unique_ptr<CImageDC> image = view->RenderPreviewPage(m_info.minPage + page - 1, m_dpi, nullptr, &m_info);
    if (!image) return false;
    m_image = std::move(image);
    m_page = page;
    return true;
}

bool CPreviewFrame::OnCommand(int id, unsigned) {
    switch (id) {
    case AFX_ID_PREVIEW_NEXT: return SetCurrentPage(m_page + 1);
    case AFX_ID_PREVIEW_PREV: return SetCurrentPage(m_page - 1);
    // The view is looked up first, then the preview window closes, and printing comes last, so the
    // print dialog does not open over the preview.
    case AFX_ID_PREVIEW_PRINT: {
        auto* view = dynamic_cast<CView*>(FromHandle(m_view));
        DestroyWindow();
        return view && view->DoPrint();
    }
    case AFX_ID_PREVIEW_CLOSE: DestroyWindow(); return true;
    default: return false;
    }
}

// ==== Application

CWinApp::CWinApp(std::string appName) : m_appName(std::move(appName)) {
    // The filter captures this object, so the destructor must put the previous one back before the
    // members go.
    m_previousFilter = SetMessageFilter([this](const MSG& msg) { return PreTranslateMessage(msg); });
    MapCommand(ID_FILE_NEW, [this] { OnFileNew(); });
    MapCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
    MapCommand(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
    // Posting WM_CLOSE sends Exit down the same road as closing the main window, with its
    // questions about unsaved documents.
    MapCommand(ID_APP_EXIT, [this] {
        if (m_main) m_main->PostMessage(WM_CLOSE);
    });
    MapCommandRange(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE1 + kMaxRecentFiles - 1,
                    [this](int id) { OnOpenRecentFile(id); });
    // With three files in the list the offsets 0 to 2 are enabled and the rest greyed. Without a
    // loaded list all are greyed.
    MapUpdateRange(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE1 + kMaxRecentFiles - 1, [this](CCmdUI& ui) {
        ui.Enable(m_recent && ui.GetID() - ID_FILE_MRU_FILE1 < static_cast<int>(m_recent->GetFiles().size()));
    });
}

void CWinApp::OpenCommandLineDocument() {
    if (!m_commandLine.empty()) OpenDocumentFile(m_commandLine.front());
}

CWinApp::~CWinApp() {
    SetMessageFilter(std::move(m_previousFilter));
    // The frames (and their views) before the documents they show.
    m_main.reset();
    m_templates.clear();
}

// Each round handles the waiting messages, then runs the idle work, and waits only when no message
// came and none was posted meanwhile. Without a host the loop ends at that point instead of
// waiting.
int CWinApp::Run() {
    long idle = 0;
    while (!m_quit && m_main && m_main->IsWindow()) {
        const bool any = PumpMessages();
        if (m_quit) break;
        OnIdle(idle++);
        if (any || PendingMessageCount() > 0) continue;
        CWindowHost* host = GetWindowHost();
        // Headless nothing can happen any more once the queue is empty.
        if (!host) break;
        host->WaitForInput(15);
    }
    // The loop may stop before its own idle step, so one more run frees what the last messages
    // closed.
    OnIdle(idle);
    return m_exitCode;
}

int CWinApp::ExitInstance() {
    if (m_recent) m_recent->WriteList();
    return m_exitCode;
}

// The waiting closes are taken out of the list before they run, so one that has to wait again goes
// into the fresh list and not into the one being walked.
bool CWinApp::OnIdle(long) {
    // The closes that waited for modal loops to return.
    if (!m_afterLoops.empty() && CWnd::ModalLoopDepth() == 0)
        for (const std::function<void()>& again : std::exchange(m_afterLoops, {})) again();
    // Every shown top-level window's bars, and the main frame's while it is not shown yet.
    IdleUpdateWindows();
    if (m_main) {
        if (m_main->IsWindow() && !m_main->IsWindowVisible()) m_main->OnIdleUpdateCmdUI();
        // The main frame releases its closed frames, and with them their views, before the
        // templates release the documents.
        m_main->ReleaseClosed();
    }
    for (const auto& t : m_templates) t->ReleaseClosed();
    return false;
}

bool CWinApp::PreTranslateMessage(const MSG& msg) {
    if (m_filter) {
        // Runs a copy, because the filter may replace itself through SetAppMessageFilter while it
        // is executing.
        const MessageFilter filter = m_filter;
        if (filter(msg)) return true;
    }
    if (msg.message != WM_KEYDOWN || !m_main || !m_main->IsWindow()) return false;
    // Only keys typed into the main frame's windows, not into a dialog above it.
    CWnd* target = CWnd::FromHandle(msg.hwnd);
    // A dialog is its own top-level window, so a key typed there keeps its normal meaning even if
    // it matches an accelerator.
    if (!target || target->GetTopLevel() != m_main.get()) return false;
    const int id = m_main->GetAccelerators().Find(static_cast<unsigned>(msg.wParam), static_cast<unsigned>(msg.lParam));
    if (id == 0) return false;
    // An accelerator of a disabled command is swallowed.
    m_main->ExecuteCommand(id);
    return true;
}

// Hands back the previous filter, so a caller can restore it when done; an empty one switches the
// filtering off.
MessageFilter CWinApp::SetAppMessageFilter(MessageFilter filter) { return std::exchange(m_filter, std::move(filter)); }

// Only records the request. Run sees it after the current batch of messages, so the caller
// continues normally.
void CWinApp::PostQuitMessage(int code) {
    m_quit = true;
    m_exitCode = code;
}

// Until this is called there is no list, and the functions around the recent files do nothing. The
// count is held between 0 and kMaxRecentFiles because the menu has that many command ids.
void CWinApp::LoadStdProfileSettings(int mruCount) {
    m_recent = std::make_unique<CRecentFileList>(std::clamp(mruCount, 0, kMaxRecentFiles));
    m_recent->ReadList();
}

void CWinApp::AddToRecentFileList(const std::string& path) {
    if (!m_recent) return;
    m_recent->Add(path);
    m_recent->WriteList();
}

// The order of the calls counts: the first template serves File New and files whose extension no
// template claims.
void CWinApp::AddDocTemplate(std::unique_ptr<CDocTemplate> tpl) {
    if (!tpl) return;
    tpl->m_app = this;
    m_templates.push_back(std::move(tpl));
}

// A file that is already open is brought to the front and returned, not read a second time. Paths
// are compared as plain text. An empty path skips this search and makes a new document from the
// first template.
CDocument* CWinApp::OpenDocumentFile(const std::string& path) {
    for (CDocument* doc : GetDocuments())
        if (!path.empty() && doc->GetPathName() == path) {
            if (!doc->GetViews().empty() && m_main) m_main->MDIActivate(doc->GetViews().front()->GetParentFrame());
            return doc;
        }
    if (m_templates.empty()) return nullptr;
    // The template whose extension the file has, else the first.
    CDocTemplate* tpl = m_templates.front().get();
    // Includes the dot, as the template's string does, so ".abc" matches ".abc". When two
    // templates claim the same extension, the later one wins.
    const std::string ext = std::filesystem::path(path).extension().string();
    for (const auto& t : m_templates)
        if (!ext.empty() && t->GetDocString(DocString::FilterExt) == ext) tpl = t.get();
    return tpl->OpenDocumentFile(path);
}

// Returns a separate list, so callers can close documents while they walk it.
std::vector<CDocument*> CWinApp::GetDocuments() const {
    std::vector<CDocument*> out;
    for (const auto& t : m_templates)
        for (CDocument* d : t->GetDocuments()) out.push_back(d);
    return out;
}

// Stops at the first refusal. Documents saved up to then stay saved, and none has been closed yet.
bool CWinApp::SaveAllModified() {
    for (CDocument* d : GetDocuments())
        if (!d->SaveModified()) return false;
    return true;
}

// Closes without asking; SaveAllModified must have agreed before, or changes are lost.
void CWinApp::CloseAllDocuments() {
    for (CDocument* d : GetDocuments()) d->OnCloseDocument();
}

// True means no modal loop runs and the caller may go on at once. On false it must return without
// closing: either the call is queued for idle, or the loops could not be ended and the request is
// dropped. What is queued must check that its target still exists.
bool CWinApp::CloseAfterModalLoops(std::function<void()> again) {
    if (CWnd::ModalLoopDepth() == 0) return true;
    if (CWnd::EndModalLoops()) m_afterLoops.push_back(std::move(again));
    return false;
}

void CWinApp::SetMainFrame(std::unique_ptr<CMDIFrameWnd> frame) {
    m_main = std::move(frame);
    CWnd::SetMainWnd(m_main.get());
}

void CWinApp::OnFileNew() {
    if (!m_templates.empty()) m_templates.front()->OpenDocumentFile("");
}

void CWinApp::OnFileOpen() {
    std::string filter;
    for (const auto& t : m_templates) filter += t->GetFilter();
    filter += "All Files (*.*)|*.*||";
    const std::string ext = m_templates.empty() ? std::string() : m_templates.front()->GetDefaultExt();
    CFileDialog dlg(true, ext, "", filter, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST);
    if (dlg.DoModal() != IDOK) return;
    OpenDocumentFile(dlg.GetPathName());
}

// Changes the application's setup in place. Each print job and preview copies it at its start, so
// an open preview keeps the old paper size.
void CWinApp::OnFilePrintSetup() { DoPrintSetupDialog(m_pageSetup); }

void CWinApp::OnOpenRecentFile(int id) {
    const int index = id - ID_FILE_MRU_FILE1;
    if (!m_recent || index < 0 || index >= static_cast<int>(m_recent->GetFiles().size())) return;
    // A copy is needed: opening the file adds it to the recent files, which may move the entries
    // while the path is still in use.
    const std::string path = m_recent->GetFiles()[static_cast<size_t>(index)];
    // A file that cannot be opened any more leaves the list.
    if (!OpenDocumentFile(path)) {
        m_recent->Remove(index);
        m_recent->WriteList();
    }
}

}  // namespace vx
