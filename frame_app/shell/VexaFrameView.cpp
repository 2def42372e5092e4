// The frame program's report view.
//
// Screen (OnDraw), in order:
//   1. DrawPages: the pen, font and brush (grey while automatic update is off); the front page's
//      frame alone; with automatic update on, every further page's frame, header and footer;
//   2. DrawTexts: each report text on its pages, stopping at the first that starts past page 38;
//      with automatic update off only the front page's text.
// Paper (the platform's page loop):
//   1. OnPreparePrinting: with automatic update off the question; No ends the job and nothing
//      changes, Yes rebuilds the report once with automatic update on. The range is the report's
//      pages; a preview opens on the page at the top of the window;
//   2. OnPrint for each page: header and footer (not on the front page), then PrintPageContents;
//   3. OnEndPrinting: after a preview, the view scrolled to the page last shown.
#include "frame_app/shell/VexaFrameView.h"

#include <algorithm>

#include "frame_app/model_window/FrameInput.h"
#include "frame_app/shell/FrameResources.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "model/Structure.h"
#include "model/Utility.h"
#include "platform/DrawDC.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DlgLibrary.h"
#include "platform/ui/Menu.h"
#include "reports/FrameDoc.h"

namespace vx {

namespace {

// The hints the model window takes (its sections and alias windows and their changes).
constexpr long kModelWindowHints[] = {1043, 1045, 1074, 1075, 1076, 1078};
// The dialog library's dialogs these commands show: read a command file, a listing.
constexpr int kReadInputDialog = 1, kListingDialog = 6;

struct ManualRow {
    int id;
    const char* file;
};
constexpr ManualRow kManuals[] = {
    {ID_USERS_GUIDE, "VF_UsersGuide_v40.pdf"},
    {ID_APP1_COMMANDS, "App1_Commands40.pdf"},
    {ID_APP2_REFLINES, "App2_RefLines.pdf"},
    {ID_REVISION_LOG, "RevisionLog.pdf"},
};

CFont BoldArial(int height) {
    CFont font;
    font.CreateFont(-height, 0, 0, 0, FW_BOLD, false, false, false, 0, 4, 0, 2, FF_SWISS, "Arial");
    return font;
}

CRect Down(const CRect& r, int dy) { return CRect(r.left, r.top + dy, r.right, r.bottom + dy); }

CDlgLibrary* DlgLibraryOf(const CVexaFrameDoc* doc) { return doc ? doc->GetDlgLibrary() : nullptr; }

}  // namespace

CVexaFrameView::CVexaFrameView() {
    // While the model window is open it holds the model: the commands that change or write the
    // model go through its own commands, which apply its pending input and redraw it.
    MapCommand(ID_READ_INPUT_FILE, [this] {
        if (CFrameInput* w = OpenModelWindow())
            w->ExecuteCommand(ID_MW_READ_INPUT);
        else
            OnReadInputFile();
    });
    MapCommand(ID_GENERATE_INPUT_FILE, [this] {
        if (CFrameInput* w = OpenModelWindow())
            w->ExecuteCommand(ID_MW_GENERATE_INPUT);
        else
            OnGenerateInputFile();
    });
    MapCommand(ID_FILE_SAVE, [this] {
        if (CFrameInput* w = OpenModelWindow())
            w->ExecuteCommand(ID_MW_SAVE);
        else if (GetDocument())
            GetDocument()->DoFileSave();
    });
    MapCommand(ID_VIEW_ERROR_FILE, [this] { OnViewErrorFile(); });
    MapCommand(ID_FILE_PRINT, [this] { DoPrint(); });
    MapCommand(ID_FILE_PRINT_DIRECT, [this] { DoPrint(); });
    MapCommand(ID_FILE_PRINT_PREVIEW, [this] { DoPrintPreview(); });
    for (const ManualRow& m : kManuals) {
        const std::string file = m.file;
        MapCommand(m.id, [file] { OpenManualFile(file, nullptr, nullptr); });
        MapUpdate(m.id, [file](CCmdUI& ui) { ui.Enable(FindManualFile(file, nullptr) != 0); });
    }
    MapUpdate(ID_GETTING_STARTED, [](CCmdUI& ui) { ui.Enable(false); });
    MapReportSettingsCommands();
    MapCommand(ID_ANALYSIS_FRAME, [this] { OnAnalysisFrame(); });
    MapCommand(ID_FRAME_BUTTON, [this] { OnAnalysisFrame(); });
}

CVexaFrameView::~CVexaFrameView() = default;

CVexaFrameDoc* CVexaFrameView::GetFrameDocument() const { return dynamic_cast<CVexaFrameDoc*>(GetDocument()); }

int CVexaFrameView::OnCreate() {
    const CSize page(CVexaFrameDoc::kScreenPageWidth, 842);
    SetScrollSizes(MM_TEXT, page, page, CSize(15, 15));
    return 0;
}

void CVexaFrameView::OnInitialUpdate() {
    OnCreate();
    CView::OnInitialUpdate();
}

bool CVexaFrameView::ForwardToModelWindow(long hint) {
    if (std::find(std::begin(kModelWindowHints), std::end(kModelWindowHints), hint) == std::end(kModelWindowHints))
        return false;
    if (m_modelWindow && m_modelWindow->IsWindow()) m_modelWindow->OnViewHint(hint);
    return true;
}

std::int64_t CVexaFrameView::OnMessage(unsigned msg, std::uint64_t wParam, std::int64_t lParam) {
    if (msg == 0x413 || msg == 0x415) {
        ForwardToModelWindow(static_cast<long>(msg));
        return 0;
    }
    return CView::OnMessage(msg, wParam, lParam);
}

void CVexaFrameView::OnUpdate(CView*, long hint) {
    // The model window's hints are its own, whether it is open or not.
    if (ForwardToModelWindow(hint)) return;
    CVexaFrameDoc* doc = GetFrameDocument();
    if (!doc) return;
    doc->ComputeScrollSizes();
    SetScrollSizes(MM_TEXT, doc->GetScrollTotalSize(), doc->GetScrollPageSize(), doc->GetScrollLineSize());
    Invalidate(false);
}

void CVexaFrameView::OnPrepareDC(CDC& dc, CPrintInfo* info) {
    dc.SetMapMode(MM_TEXT);
    CView::OnPrepareDC(dc, info);
}

void CVexaFrameView::OnKeyDown(unsigned vk, unsigned modifiers) { CView::OnKeyDown(vk, modifiers); }

void CVexaFrameView::OnDraw(CDC& dc) {
    DrawPages(dc);
    DrawTexts(dc);
}

// ==== Screen

CVexaFrameView::HeaderValues CVexaFrameView::GetHeaderValues() const {
    HeaderValues v;
    const CVexaFrameDoc* doc = GetFrameDocument();
    if (!doc || !doc->GetStructure()) return v;
    const CStructure& s = *doc->GetStructure();
    int t[6] = {};
    s.GetLoggTime(t);
    // A project no change was logged on yet has no log time (-1 each): the report's own date and
    // time stand in rather than "-1/-1--1".
    const bool logged = t[0] > 0;
    v.date = logged ? Format("%d/%d-%d", t[2], t[1], t[0]) : doc->GetReportDate();
    v.time = logged ? Format("%d:%02d", t[3], t[4]) : doc->GetReportTime();
    v.projectNo = s.GetProjectNo();
    v.responsible = doc->GetReportResponsible();
    v.prefix = doc->GetPageNoText();
    return v;
}

void CVexaFrameView::DrawPages(CDC& dc) {
    CVexaFrameDoc* doc = GetFrameDocument();
    if (!doc) return;
    const CFont oldFont = dc.SelectObject(BoldArial(kScreenFontHeight));
    const CPen oldPen = dc.SelectObject(CPen(PS_SOLID, kPenWidth, kPenColor));
    const bool autoUpdate = doc->GetAutoUpdate() != 0;
    const CBrush oldBrush = dc.SelectObject(autoUpdate ? CBrush::Stock(WHITE_BRUSH) : CBrush(kGrey));
    const HeaderValues values = GetHeaderValues();
    CRect page = doc->GetScreenPageRect(), header = doc->GetScreenHeaderRect();
    CRect title = doc->GetScreenHeaderTitleRect(), info = doc->GetScreenHeaderInfoRect();
    CRect footer = doc->GetScreenFooterRect();
    auto nextPage = [&] {
        const int dy = CVexaFrameDoc::kScreenPageStep;
        page = Down(page, dy), header = Down(header, dy), title = Down(title, dy), info = Down(info, dy);
        footer = Down(footer, dy);
    };
    auto frame = [&] {
        dc.Rectangle(page);
        dc.MoveTo(page.left + 2, page.bottom + 1);
        dc.LineTo(page.right + 1, page.bottom + 1);
        dc.LineTo(page.right + 1, page.top + 2);
    };
    int first = doc->GetStartPageNo();
    const int last = first + doc->GetPageCount() - 1;
    if (doc->GetInclFrontPage()) {
        frame();
        nextPage();
        ++first;
    }
    if (autoUpdate) {
        for (int no = first; no <= last; ++no) {
            frame();
            if (doc->GetInclHeader()) DrawScreenPageHeader(dc, no, header, title, info, values);
            if (doc->GetInclFooter()) DrawPageFooter(dc, footer);
            nextPage();
        }
    }
    dc.SelectObject(oldFont);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}

void CVexaFrameView::DrawTexts(CDC& dc) {
    CVexaFrameDoc* doc = GetFrameDocument();
    const auto* list = doc ? doc->GetContentList() : nullptr;
    if (!list) return;
    const bool autoUpdate = doc->GetAutoUpdate() != 0;
    const COLORREF oldBk = dc.SetBkColor(autoUpdate ? RGB(255, 255, 255) : kGrey);
    const CRect page = doc->GetScreenPageRect(), area = doc->GetScreenTextAreaRect();
    if (autoUpdate) {
        for (const auto& text : *list) {
            if (text->GetStartPageNo() > kLastScreenPage) break;
            text->DrawMe(&dc, page, area, doc->GetScreenTextWidth(), doc->GetScreenPlotWidth());
        }
    } else if (!list->empty() && doc->GetInclFrontPage()) {
        list->front()->DrawMe(&dc, page, area, doc->GetScreenTextWidth(), doc->GetScreenPlotWidth());
    }
    dc.SetBkColor(oldBk);
}

void CVexaFrameView::DrawHeader(CDC& dc, int page, const CRect& header, const CRect& title, const CRect& info,
                                const HeaderValues& values, const char* valueEnd) {
    const CVexaFrameDoc* doc = GetFrameDocument();
    if (!doc || !doc->GetStructure()) return;
    dc.TextOut(header.left, header.top, doc->GetStructure()->GetAppVersion());
    CRect box = title;
    dc.DrawText(doc->GetHeaderText(), &box, DT_LEFT | DT_WORDBREAK);
    std::string labels, texts;
    auto add = [&](const char* label, const std::string& value, bool lastLine) {
        labels += label;
        texts += value + valueEnd + (lastLine ? "" : "\r\n");
    };
    if (doc->GetInclPageNumber()) add("Page:\r\n", Format("%s%d", values.prefix.c_str(), page), false);
    if (doc->GetInclProjectNumber()) add("Project:\r\n", Format("%d", values.projectNo), false);
    if (doc->GetInclDate()) {
        add("Date:\r\n", values.date, false);
        add("Time:\r\n", values.time, false);
    }
    if (doc->GetInclResponsible()) add("Resp.:", values.responsible, true);
    box = info;
    dc.DrawText(labels, &box, DT_LEFT);
    box = info;
    dc.DrawText(texts, &box, DT_RIGHT);
    dc.MoveTo(header.right, header.bottom);
    dc.LineTo(header.left, header.bottom);
}

void CVexaFrameView::DrawScreenPageHeader(CDC& dc, int page, const CRect& header, const CRect& title, const CRect& info,
                                          const HeaderValues& values) {
    DrawHeader(dc, page, header, title, info, values, "  ");
}

void CVexaFrameView::DrawPageHeader(CDC& dc, int page, const CRect& header, const CRect& title, const CRect& info,
                                    const HeaderValues& values) {
    DrawHeader(dc, page, header, title, info, values, "");
}

void CVexaFrameView::DrawPageFooter(CDC& dc, const CRect& footer) {
    const CVexaFrameDoc* doc = GetFrameDocument();
    if (!doc) return;
    CRect box = footer;
    dc.DrawText(doc->GetFooterText(), &box, DT_CENTER);
}

// ==== Paper

bool CVexaFrameView::OnPreparePrinting(CPrintInfo& info) {
    CVexaFrameDoc* doc = GetFrameDocument();
    if (!doc) return false;
    // The report takes what changed in the open model window, as its close would hand it.
    if (CFrameInput* w = OpenModelWindow()) w->RebuildReportNow();
    if (!doc->GetAutoUpdate()) {
        if (MessageBox(kPrintQuestion, "", MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
        doc->SetAutoUpdate(1);
        doc->RebuildReport(0, 10, 1, 0);
        doc->SetAutoUpdate(0);
    }
    const int first = doc->GetStartPageNo();
    info.minPage = first;
    info.SetMaxPage(first + doc->GetPageCount() - 1);
    info.fromPage = first;
    if (info.preview)
        info.curPage = first + (GetScrollPosition().y + kPreviewLookAhead) / CVexaFrameDoc::kScreenPageStep;
    return DoPreparePrinting(info);
}

void CVexaFrameView::OnPrint(CDC& dc, CPrintInfo& info) {
    CVexaFrameDoc* doc = GetFrameDocument();
    if (!doc) return;
    const int oldMode = dc.SetMapMode(MM_LOMETRIC);
    const CFont oldFont = dc.SelectObject(BoldArial(kPaperFontHeight));
    const int page = info.curPage;
    const bool frontPage = doc->GetInclFrontPage() && page == doc->GetStartPageNo();
    if (!frontPage) {
        if (doc->GetInclHeader())
            DrawPageHeader(dc, page, doc->GetHeaderRect(), doc->GetHeaderTitleRect(), doc->GetHeaderInfoRect(),
                           GetHeaderValues());
        if (doc->GetInclFooter()) DrawPageFooter(dc, doc->GetFooterRect());
    }
    PrintPageContents(dc, page);
    dc.SelectObject(oldFont);
    dc.SetMapMode(oldMode);
}

void CVexaFrameView::PrintPageContents(CDC& dc, int page) {
    CVexaFrameDoc* doc = GetFrameDocument();
    const auto* list = doc ? doc->GetContentList() : nullptr;
    if (!list) return;
    const int i = page - doc->GetStartPageNo() + 1;
    for (const auto& text : *list) {
        const int start = text->GetStartPageNo();
        if (start > i) break;
        if (i <= start + text->GetPageCount() - 1)
            text->DrawPageNo(&dc, i, doc->GetPaperRect(), doc->GetTextAreaRect(), doc->GetTextWidth(),
                             doc->GetPaperPlotHeight());
    }
}

void CVexaFrameView::OnEndPrinting(CDC&, CPrintInfo& info) {
    const CVexaFrameDoc* doc = GetFrameDocument();
    if (!doc || !info.preview) return;
    const int shown = info.curPage - doc->GetStartPageNo();
    if (shown + 1 <= kLastScreenPage) ScrollToPosition(CPoint(0, shown * CVexaFrameDoc::kScreenPageStep));
}

// ==== Commands

bool CVexaFrameView::CloseOwnWindows() {
    CFrameInput* w = OpenModelWindow();
    return !w || w->CloseModelWindow();
}

CFrameInput* CVexaFrameView::OpenModelWindow() const {
    return m_modelWindow && m_modelWindow->IsWindow() ? m_modelWindow.get() : nullptr;
}

void CVexaFrameView::OnAnalysisFrame() {
    CVexaFrameDoc* doc = GetFrameDocument();
    if (!doc || !doc->GetStructure()) return;
    // One model window per project: asked again, the open one comes to the front.
    if (CFrameInput* open = OpenModelWindow()) {
        open->BringWindowToTop();
        return;
    }
    CWaitCursor wait;
    m_modelWindow = std::make_unique<CFrameInput>(this);
    if (!m_modelWindow->Create()) m_modelWindow.reset();
}

void CVexaFrameView::OnReadInputFile() {
    CVexaFrameDoc* doc = GetFrameDocument();
    CDlgLibrary* library = DlgLibraryOf(doc);
    if (!doc || !doc->GetStructure() || !library) return;
    // A command file may have changed anything: the project is modified (Exit asks before the
    // change is lost) and the report follows it from its first chapter, as after the model window.
    if (library->DoModalDialog(kReadInputDialog, doc->GetStructure(), 0, nullptr) != 1) return;
    doc->SetModifiedFlag(true);
    doc->RebuildReport(0, 1, 1, 1);
}

void CVexaFrameView::OnGenerateInputFile() {
    CVexaFrameDoc* doc = GetFrameDocument();
    if (!doc || !doc->GetStructure()) return;
    CFileDialog dlg(false, "inp", "", kGenerateFilter, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    if (dlg.DoModal() != IDOK) return;
    std::string why;
    // A file that could not be written whole says so rather than passing for written.
    if (doc->GetStructure()->GenerateAsciiFile(dlg.GetPathName(), 1, 0, &why) != 0)
        MessageBox(why, "", MB_OK | MB_ICONWARNING);
}

void CVexaFrameView::OnViewErrorFile() {
    CVexaFrameDoc* doc = GetFrameDocument();
    CDlgLibrary* library = DlgLibraryOf(doc);
    if (!doc || !doc->GetStructure() || !library) return;
    std::string text;
    doc->GetStructure()->LoadErrFileToString(&text);
    library->DoModalDialog(kListingDialog, doc->GetStructure(), 0, &text);
}

}  // namespace vx
