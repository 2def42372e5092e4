// The report view. Screen drawing (OnDraw), in order:
// 1. Without a model nothing.
// 2. Bold "Arial" 8, pen 2 of RGB(100, 100, 100), fill white with automatic update on, else
//    RGB(240, 240, 240).
// 3. The front page (page s) as a bare frame when the report has one; then, only with automatic
//    update on, every further page to s + page count - 1 with its header and footer. Each page
//    lies kPageStep below the one before.
// 4. The report text: every block (stopping at a start page beyond the screen's reach) with
//    automatic update on; else the front page's block alone.
// Printing: OnPreparePrinting (the rebuild offered while automatic update is off, the range s to
// s + page count - 1, the preview's first page from the scroll position), OnPrint per sheet in
// 0.1 mm, OnEndPrinting (after a preview, the view scrolls to the page last shown).
#include "design_app/shell/VexaDesignView.h"

#include <filesystem>

#include "design_app/calculation/CapacityChartDlg.h"
#include "design_app/calculation/DesignCalcDlg.h"
#include "design_app/report/PageHeader.h"
#include "design_app/section_window/SectionWindowOpen.h"
#include "design_app/shell/DocSetupDlg.h"
#include "design_app/shell/PageDlg.h"
#include "design_app/shell/ShellDialogs.h"
#include "design_app/shell/VexaDesignDoc.h"
#include "model/Structure.h"
#include "model/Utility.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DlgLibrary.h"
#include "reports/DesignDoc.h"

namespace vx {

namespace {

constexpr COLORREF kFramePen = RGB(100, 100, 100);
constexpr COLORREF kGreyPaper = RGB(240, 240, 240);
constexpr int kScreenFontHeight = 8, kPaperFontHeight = 28;
// The preview starts on the page whose top lies less than this far below the view's top.
constexpr int kPreviewLead = 250;
// After a preview the view scrolls to its page only where the scroll range reaches it.
constexpr int kLastScrollPlace = 39;

// Bold "Arial" of a character height (screen units or 0.1 mm).
CFont ReportFont(int height) {
    CFont font;
    constexpr int kAnsi = 0, kTrueTypePrecision = 4, kDefaultClip = 0, kProofQuality = 2, kVariablePitch = 2;
    font.CreateFont(-height, 0, 0, 0, FW_BOLD, false, false, false, kAnsi, kTrueTypePrecision, kDefaultClip,
                    kProofQuality, kVariablePitch | FF_SWISS, "Arial");
    return font;
}

struct Manual {
    int command;
    const char* file;
};
// Keep in menu order; 33082 is the cross-section window's entry of the revision log.
constexpr Manual kManuals[] = {
    {CVexaDesignView::ID_MANUAL_USERS_GUIDE, "VD_UsersGuide.pdf"},
    {CVexaDesignView::ID_MANUAL_COMMANDS, "App1_Commands40.pdf"},
    {CVexaDesignView::ID_MANUAL_REF_LINES, "App2_RefLines.pdf"},
    {CVexaDesignView::ID_MANUAL_NS_EN_1992, "App6_NS_EN_1992_1_1.pdf"},
    {CVexaDesignView::ID_MANUAL_REVISION_LOG, "RevisionLog.pdf"},
    {CVexaDesignView::ID_MANUAL_REVISION_LOG_SECTION, "RevisionLog.pdf"},
    {CVexaDesignView::ID_MANUAL_STOCH_WIND, "App5_StochWind.pdf"},
};

void MoveDown(CRect* rects, int count, int dy) {
    for (int i = 0; i < count; ++i) {
        rects[i].top += dy;
        rects[i].bottom += dy;
    }
}

}  // namespace

CVexaDesignView::CVexaDesignView(CDlgLibrary* library) : m_pLibrary(library) { MapCommands(); }

// The section window goes first: it tells this view when its window is destroyed.
CVexaDesignView::~CVexaDesignView() { m_pSectionObject.reset(); }

CVexaDesignDoc* CVexaDesignView::GetDocument() const { return dynamic_cast<CVexaDesignDoc*>(CView::GetDocument()); }

// ---- Commands

bool CVexaDesignView::CloseOwnWindows() {
    ISectionHintTarget* w = OpenSectionWindow();
    return !w || w->CloseWindow();
}

ISectionHintTarget* CVexaDesignView::OpenSectionWindow() const {
    return m_pSectionWindow && m_pSectionObject && m_pSectionObject->IsWindow() ? m_pSectionWindow : nullptr;
}

void CVexaDesignView::MapCommands() {
    MapCommand(ID_FILE_SAVE, [this] {
        if (!RouteToSectionWindow(ID_FILE_SAVE)) Save();
    });
    MapCommand(ID_SAVE_DOCUMENT, [this] {
        if (!RouteToSectionWindow(ID_SAVE_DOCUMENT)) Save();
    });
    MapCommand(ID_FILE_SAVE_AS, [this] {
        ISectionHintTarget* w = OpenSectionWindow();
        if (CVexaDesignDoc* doc = GetDocument(); doc && (!w || w->CommitWorkingCopy())) doc->DoSave("");
    });
    MapCommand(ID_FILE_PRINT, [this] { DoPrint(); });
    MapCommand(ID_FILE_PRINT_PREVIEW, [this] { DoPrintPreview(); });
    MapCommand(ID_READ_INPUT_FILE, [this] {
        if (!RouteToSectionWindow(ID_READ_INPUT_FILE)) ReadInputFile();
    });
    MapCommand(ID_GENERATE_INPUT_FILE, [this] {
        if (!RouteToSectionWindow(ID_GENERATE_INPUT_FILE)) GenerateInputFile();
    });
    MapCommand(ID_VIEW_ERROR_FILE, [this] { OnViewErrorFile(); });
    MapCommand(ID_PAGE_SETUP, [this] { OnPageSetup(); });
    MapCommand(ID_DOCUMENT_SETUP, [this] { OnDocumentSetup(); });
    MapCommand(ID_DOCUMENT_SETUP_BUTTON, [this] { OnDocumentSetup(); });
    MapCommand(ID_PROJECT_DATA, [this] { OnProjectData(); });
    MapCommand(ID_CROSS_SECTIONS, [this] { OnCrossSections(); });
    MapCommand(ID_CROSS_SECTION_BUTTON, [this] { OnCrossSections(); });
    MapCommand(ID_MATERIAL_DATA, [this] {
        if (!RouteToSectionWindow(ID_MATERIAL_DATA)) OnMaterialOrParameters(kMaterialType);
    });
    MapCommand(ID_DESIGN_PARAMETERS, [this] {
        if (!RouteToSectionWindow(ID_DESIGN_PARAMETERS)) OnMaterialOrParameters(kDesignParamType);
    });
    MapCommand(ID_DESIGN_CALCULATIONS, [this] {
        if (!RouteToSectionWindow(ID_DESIGN_CALCULATIONS)) OnDesignCalculations();
    });
    MapCommand(ID_DESIGN_CALC_BUTTON, [this] {
        if (!RouteToSectionWindow(ID_DESIGN_CALC_BUTTON)) OnDesignCalculations();
    });
    for (int command : {ID_CAPACITY_CHART, ID_CAPACITY_CHART_BUTTON})
        MapCommand(command, [this, command] {
            if (!RouteToSectionWindow(command)) OnCapacityChart();
        });
    for (const Manual& m : kManuals) {
        MapCommand(m.command, [this, m] { OpenManual(m.file); });
        const bool alwaysGrey = m.command == ID_MANUAL_STOCH_WIND;
        MapUpdate(m.command, [this, m, alwaysGrey](CCmdUI& ui) {
            std::error_code ec;
            ui.Enable(!alwaysGrey && std::filesystem::is_regular_file(ManualPath(m.file), ec));
        });
    }
    // The cross-section window handles its own consistence switch.
    MapCommand(ID_TOGGLE_CONSISTENCE, [] {});
}

// The access gate: the model is asked whether its data may be used now. Opening and closing a
// base around the question do nothing while no base is bound, so only the question is asked.
CStructure* CVexaDesignView::GatedModel() const {
    CVexaDesignDoc* doc = GetDocument();
    CStructure* s = doc ? doc->GetStructure() : nullptr;
    if (!s) return nullptr;
    int app = s->ActiveApp(), reload = 0, goOn = 0;
    if (!s->ShouldDataBeRetrived(0, 4, app, reload, goOn) || !goOn) return nullptr;
    return s;
}

bool CVexaDesignView::CallLibrary(int type, void* arg, int* result) {
    CVexaDesignDoc* doc = GetDocument();
    if (!m_pLibrary || !m_pLibrary->IsLoaded() || !doc) return false;
    const int r = m_pLibrary->DoModalDialog(type, doc->GetStructure(), 0, arg);
    if (result) *result = r;
    return true;
}

void CVexaDesignView::Save() {
    if (CVexaDesignDoc* doc = GetDocument()) doc->OnSaveDocument(doc->GetDatabasePath());
}

void CVexaDesignView::OnMaterialOrParameters(int type) {
    if (!GatedModel()) return;
    int result = 0;
    if (CallLibrary(type, nullptr, &result) && result == 1) GetDocument()->UpdateDocument(1, 1, 8, 1, 1);
}

// The report's page frame: on OK the page layout anew, the report rebuilt, the change reported.
void CVexaDesignView::OnPageSetup() {
    CVexaDesignDoc* doc = GetDocument();
    CPageDlg dlg(this, doc);
    if (dlg.DoModal() != IDOK || !doc || !doc->GetStructure()) return;
    doc->CalcPrintRects();
    doc->UpdateDocument(1, 1, 8, 0, 1);
    ReportDesignDocChange(*doc->GetStructure(), doc->GetDesignDoc()->GetDocNo());
}

void CVexaDesignView::OnDocumentSetup() {
    CVexaDesignDoc* doc = GetDocument();
    if (!doc || !doc->GetStructure()) return;
    CStructure* s = GatedModel();
    if (!s) return;
    CDocSetupDlg dlg;
    dlg.m_pDoc = doc;
    dlg.m_pStructure = s;
    if (dlg.DoModal() == IDOK) doc->UpdateDocument(1, 1, 8, 0, 1);
}

// The report is rebuilt whatever the dialog ends with.
void CVexaDesignView::OnProjectData() {
    CVexaDesignDoc* doc = GetDocument();
    if (!doc || !doc->GetStructure()) return;
    CStructure* s = GatedModel();
    if (!s) return;
    CProjDataDlg dlg;
    dlg.m_pDoc = doc;
    dlg.m_pStructure = s;
    dlg.DoModal();
    doc->UpdateDocument(1, 1, 8, 0, 1);
}

// One cross-section window at a time: while one exists the command brings it forward.
void CVexaDesignView::OnCrossSections() {
    if (!GatedModel()) return;
    if (m_pSectionWindow && m_pSectionObject && m_pSectionObject->IsWindow()) {
        m_pSectionObject->ShowWindow(SW_SHOW);
        m_pSectionObject->SetActiveWindow();
        return;
    }
    m_pSectionObject.reset();
    ISectionHintTarget* target = nullptr;
    m_pSectionObject = CreateSectionWindow(this, GetDocument(), target);
    SetSectionWindow(target);
}

// "Design calculations" once the model may be changed; the report follows what it did.
void CVexaDesignView::OnDesignCalculations() {
    CStructure* s = GatedModel();
    if (!s) return;
    int lastSeen = 1, refreshed = 0;
    if (!s->CanChangesBePerformed(1, 4, lastSeen, refreshed)) return;
    OpenDesignCalculations(GetDocument());
    if (CVexaDesignDoc* doc = GetDocument()) doc->UpdateDocument(1, 1, 8, 1, 1);
}

// "Capacity chart" on the document's model, the view as its parent: closing it rebuilds the report.
void CVexaDesignView::OnCapacityChart() {
    if (!GatedModel()) return;
    OpenCapacityCharts(GetDocument(), this);
}

void CVexaDesignView::ReadInputFile() {
    CVexaDesignDoc* doc = GetDocument();
    if (!doc || !doc->GetStructure()) return;
    // The report follows the model whatever it holds; a file that was read may have changed
    // anything, so the project is modified and Exit asks before the change is lost.
    int read = 0;
    if (!CallLibrary(kReadInputType, nullptr, &read)) return;
    if (read == 1) doc->SetModifiedFlag(true);
    doc->UpdateDocument(1, 1, 7, 1, 1);
}

void CVexaDesignView::GenerateInputFile() {
    CVexaDesignDoc* doc = GetDocument();
    CStructure* s = doc ? doc->GetStructure() : nullptr;
    if (!s) return;
    CFileDialog dlg(false, "inp", "", kInputFileFilter, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    if (dlg.DoModal() == IDCANCEL) return;
    std::string why;
    const int written = s->GenerateAsciiFile(dlg.GetPathName(), 1, 0, &why);
    // Not written at all: the writer's reason. Written without some objects: which, as a warning.
    if (written == -2)
        MessageBox(why, "", MB_OK | MB_ICONERROR);
    else if (written == -1)
        MessageBox(why, "", MB_OK | MB_ICONWARNING);
}

void CVexaDesignView::OnViewErrorFile() {
    CVexaDesignDoc* doc = GetDocument();
    if (!doc || !doc->GetStructure()) return;
    std::string text;
    doc->GetStructure()->LoadErrFileToString(&text);
    CallLibrary(kListingType, &text, nullptr);
}

std::string CVexaDesignView::ManualPath(const char* fileName) const {
    const std::string base = m_manualBase.empty() ? GetManualBaseFolder() : m_manualBase;
    return base + "/Manuals/" + fileName;
}

void CVexaDesignView::OpenManual(const char* fileName) {
    const std::string base = m_manualBase.empty() ? GetManualBaseFolder() : m_manualBase;
    OpenManualFile(fileName, base.c_str(), nullptr);
}

// ---- Drawing

void CVexaDesignView::OnPrepareDC(CDC& dc, CPrintInfo* info) {
    dc.SetMapMode(MM_TEXT);
    CView::OnPrepareDC(dc, info);
}

void CVexaDesignView::DrawPageFrame(CDC& dc, const CRect& page) {
    dc.Rectangle(page);
    dc.MoveTo(page.left + 2, page.bottom + 1);
    dc.LineTo(page.right + 1, page.bottom + 1);
    dc.LineTo(page.right + 1, page.top + 2);
}

void CVexaDesignView::HeaderDateAndTime(CVexaDesignDoc& doc, std::string& date, std::string& time) {
    int t[6] = {};
    doc.GetStructure()->GetLoggTime(t);
    // A project no change was logged on yet holds no log time: the report's own date and time
    // stand in, rather than "-1/-1--1".
    if (t[0] > 0) {
        date = Format("%d/%d-%d", t[2], t[1], t[0]);
        time = Format("%d:%02d", t[3], t[4]);
    } else {
        date = *doc.GetDocString5();
        time = *doc.GetDocString6();
    }
}

void CVexaDesignView::OnDraw(CDC& dc) {
    CVexaDesignDoc* doc = GetDocument();
    if (!doc || !doc->GetStructure()) return;
    const bool autoUpdate = doc->GetAutoUpdate() != 0;
    const CFont font = ReportFont(kScreenFontHeight);
    const CPen pen(PS_SOLID, 2, kFramePen);
    const CBrush fill = autoUpdate ? CBrush::Stock(WHITE_BRUSH) : CBrush(kGreyPaper);
    const CFont oldFont = dc.SelectObject(font);
    const CPen oldPen = dc.SelectObject(pen);
    const CBrush oldBrush = dc.SelectObject(fill);

    CRect r[6];
    for (int i = 0; i < 6; ++i) r[i] = doc->GetPageRect(i + 1);
    const int first = doc->GetStartPageNo();
    const int last = first + doc->GetPageCount() - 1;
    int p = first;
    if (doc->GetInclFrontPage()) {
        DrawPageFrame(dc, r[0]);
        MoveDown(r, 6, kPageStep);
        ++p;
    }
    if (autoUpdate) {
        std::string date, time;
        HeaderDateAndTime(*doc, date, time);
        const int projectNo = doc->GetStructure()->GetProjectNo();
        for (; p <= last; ++p) {
            DrawPageFrame(dc, r[0]);
            if (doc->GetInclHeader())
                DrawPageHeader(&dc, doc, &r[2], &r[3], &r[4], doc->GetPageNoPrefix(), p, projectNo, &date, &time,
                               doc->GetResponsible());
            if (doc->GetInclFooter()) DrawPageFooter(&dc, doc, &r[5]);
            MoveDown(r, 6, kPageStep);
        }
    }
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldFont);

    const COLORREF oldBk = dc.SetBkColor(autoUpdate ? RGB(255, 255, 255) : kGreyPaper);
    const CRect page = doc->GetPageRect1(), body = doc->GetPageRect2();
    CDesignDoc::ContentList& list = *doc->GetContentList();
    if (autoUpdate) {
        for (const auto& block : list) {
            if (block->GetStartPageNo() > CDesignReportBuilder::kLastDrawnStartPage) break;
            block->DrawMe(&dc, page, body, doc->GetPlotWidthPt(), doc->GetPlotHeightPt());
        }
    } else if (doc->GetInclFrontPage() && !list.empty() &&
               list.front()->GetStartPageNo() < CDesignReportBuilder::kLastDrawnStartPage) {
        list.front()->DrawMe(&dc, page, body, doc->GetPlotWidthPt(), doc->GetPlotHeightPt());
    }
    dc.SetBkColor(oldBk);
}

void CVexaDesignView::DrawPageHeader(CDC* dc, CVexaDesignDoc* doc, CRect* band, CRect* text, CRect* labels,
                                     const std::string* prefix, int page, int projectNo, const std::string* date,
                                     const std::string* time, const std::string* responsible) {
    if (!dc || !doc || !band || !text || !labels) return;
    PageHeaderValues v;
    v.header = *doc->GetHeader();
    v.inclPageNo = doc->GetInclPageNumber();
    v.inclProjectNo = doc->GetInclProjectNumber();
    v.inclDate = doc->GetInclDate();
    v.inclResponsible = doc->GetInclResponsible();
    v.prefix = prefix ? *prefix : std::string();
    v.page = page;
    v.projectNo = projectNo;
    v.date = date ? *date : std::string();
    v.time = time ? *time : std::string();
    v.responsible = responsible ? *responsible : std::string();
    DrawPageHeaderBand(dc, *band, *text, *labels, v);
}

void CVexaDesignView::DrawPageFooter(CDC* dc, CVexaDesignDoc* doc, CRect* footer) {
    if (!dc || !doc || !footer) return;
    CRect box = *footer;
    dc->DrawText(*doc->GetFooter(), &box, DT_CENTER);
}

// ---- Hints

void CVexaDesignView::OnUpdate(CView*, long hint) {
    switch (hint) {
    case HINT_GEOMETRY_DONE:
    case HINT_ALIAS_CLOSED:
    case HINT_SECTIONS_REBUILT:
    case HINT_GEOMETRY_CHANGED:
    case HINT_WINDOW_MOVED:
        if (m_pSectionWindow) m_pSectionWindow->OnSectionHint(hint);
        return;
    default: break;
    }
    CVexaDesignDoc* doc = GetDocument();
    if (!doc) return;
    doc->CalcDocSize();
    SetScrollSizes(MM_TEXT, doc->GetDocSize(), doc->GetPageSize(), doc->GetLineSize());
    Invalidate(false);
}

// ---- Printing

bool CVexaDesignView::OnPreparePrinting(CPrintInfo& info) {
    CVexaDesignDoc* doc = GetDocument();
    if (!doc) return false;
    // The open cross-section window's working copy goes into the model and the report, as its
    // close would hand them on.
    if (ISectionHintTarget* w = OpenSectionWindow()) {
        if (!w->CommitWorkingCopy()) return false;
        doc->UpdateDocument(1, 1, 8, 1, 1);
    }
    if (!doc->GetAutoUpdate()) {
        if (MessageBox(kAskUpdateBeforePrint, "", MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
        doc->SetAutoUpdate(1);
        doc->UpdateDocument(1, 1, 8, 1, 0);
        doc->SetAutoUpdate(0);
    }
    const int first = doc->GetStartPageNo();
    info.minPage = first;
    info.SetMaxPage(first + doc->GetPageCount() - 1);
    info.fromPage = first;
    if (info.preview) info.curPage = first + (GetScrollPosition().y + kPreviewLead) / kPageStep;
    return DoPreparePrinting(info);
}

void CVexaDesignView::OnPrint(CDC& dc, CPrintInfo& info) {
    CVexaDesignDoc* doc = GetDocument();
    if (!doc || !doc->GetStructure()) return;
    const int oldMode = dc.SetMapMode(MM_LOMETRIC);
    const CFont oldFont = dc.SelectObject(ReportFont(kPaperFontHeight));
    const int first = doc->GetStartPageNo();
    const int p = info.curPage;
    if (!(doc->GetInclFrontPage() && p == first)) {
        CRect band = doc->GetPrintRect3(), text = doc->GetPrintRect4(), labels = doc->GetPrintRect5();
        CRect footer = doc->GetPrintRect6();
        std::string date, time;
        HeaderDateAndTime(*doc, date, time);
        if (doc->GetInclHeader())
            DrawPageHeader(&dc, doc, &band, &text, &labels, doc->GetPageNoPrefix(), p,
                           doc->GetStructure()->GetProjectNo(), &date, &time, doc->GetResponsible());
        if (doc->GetInclFooter()) DrawPageFooter(&dc, doc, &footer);
    }
    const int place = p - first + 1;
    for (const auto& block : *doc->GetContentList()) {
        const int start = block->GetStartPageNo();
        if (start > place) break;
        if (place <= start + block->GetPageCount() - 1)
            block->DrawPageNo(&dc, place, doc->GetPrintRect1(), doc->GetPrintRect2(), doc->GetPaperPlotWidth(),
                              doc->GetPaperPlotHeight());
    }
    dc.SelectObject(oldFont);
    dc.SetMapMode(oldMode);
}

void CVexaDesignView::OnEndPrinting(CDC&, CPrintInfo& info) {
    CVexaDesignDoc* doc = GetDocument();
    if (!doc || !info.preview) return;
    const int place = info.curPage - doc->GetStartPageNo() + 1;
    if (place < kLastScrollPlace) ScrollToPosition(CPoint(0, (place - 1) * kPageStep));
}

}  // namespace vx
