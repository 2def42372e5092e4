// The design document's roads, in order:
// New (OnNewDocument): versions 4.0/4.0 of model parts 2 and 1, automatic update off, the page
//   layout, the start dialog (cancelled: no document), the default contents of the chosen code,
//   the report brought up to date. Not modified, and no other document is marked by it.
// Open (OnOpenDocument): the file must be readable; the model reads both document files whole
//   or keeps nothing (it shows why, and the open ends there); then the path, the recent file, the
//   page layout, the report frame and a new empty error file. Automatic update off, not modified.
// Save (OnSaveDocument): the path (asked for when empty), the three files replaced only when all
//   are whole (else "Failed to save document." and the reason, still modified), the path and the
//   recent file, every view updated, not modified. The model's save writes 0 into the owner flag;
//   every change it reports writes 1 there.
#include "design_app/shell/VexaDesignDoc.h"

#include <algorithm>
#include <fstream>

#include "design_app/report/PageHeader.h"
#include "design_app/shell/ShellDialogs.h"
#include "model/Structure.h"
#include "model/Version.h"
#include "persistence/base/VexaBase.h"
#include "persistence/document/ProjectDocument.h"
#include "platform/MessageBox.h"
#include "platform/BoundedRead.h"
#include "platform/Progress.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DlgLibrary.h"
#include "reports/design_listings/DesignResOrder.h"
#include "views/DesignDrawAtt.h"

namespace vx {

namespace {

// The design program's id, the model's number and the numbers of its two bindings.
constexpr int kProgramId = 1, kModelNo = 1, kModelBaseNo = 1, kResultBaseNo = 2;

// The page layout of an A4 sheet: paper in 0.1 mm, the screen in points.
constexpr int kPaperWidth = 2100, kPaperHeight = 2970;
constexpr int kLeftOffset = 65, kTopOffset = 45;  // of the printable area from the paper's edges
constexpr int kBandGap = 40;                      // between the text area and the header and footer boxes
constexpr int kTitleIndent = 600, kPageCellWidth = 300;
// The automatic-update switch: menu item and tool button.
constexpr int kAutoUpdateCommand = 33049, kAutoUpdateButtonCommand = 33048;
constexpr double kPaperToScreen = 842.0 / 2970.0;
constexpr int kScreenLeft = 38, kScreenTop = 33;
constexpr CRect kScreenPage(20, 20, 615, 862);
constexpr int kScreenPageWidth = 595, kScreenPageHeight = 862, kScreenGap = 20, kMaxScroll = 32700, kScrollLine = 15;

// The model finds its document as the active one: a document that reads its model before it has
// a window makes itself the active one meanwhile.
class ActiveWhile {
public:
    explicit ActiveWhile(IActiveDocument* doc) : m_previous(GetActiveDocument()) { SetActiveDocument(doc); }
    ~ActiveWhile() { SetActiveDocument(m_previous); }
    ActiveWhile(const ActiveWhile&) = delete;
    ActiveWhile& operator=(const ActiveWhile&) = delete;

private:
    IActiveDocument* m_previous;
};

}  // namespace

CVexaDesignDoc::CVexaDesignDoc(CDlgLibrary* library)
    : m_pLibrary(library), m_pStructure(std::make_unique<CStructure>(kProgramId)),
      m_pDatabase(std::make_unique<CVexaBase>(kProgramId)), m_pResBase(std::make_unique<CVexaBase>(kProgramId)),
      m_pDesignDrawAtt(std::make_unique<CDesignDrawAtt>()) {
    m_pStructure->SetNo(kModelNo);
    m_pStructure->SetAppVersion(kDesignAppVersion);
    m_pDatabase->SetBaseNo(kModelBaseNo);
    m_pDatabase->SetStructureNo(m_pStructure->GetNo());
    m_pStructure->SetDatabasePtr(m_pDatabase.get());
    m_pResBase->SetBaseNo(kResultBaseNo);
    m_pResBase->SetStructureNo(m_pStructure->GetNo());
    m_pStructure->SetResBasePtr(m_pResBase.get());
    MapCommand(kAutoUpdateCommand, [this] { OnAutoUpdate(); });
    MapUpdate(kAutoUpdateCommand, [this](CCmdUI& ui) { OnUpdateAutoUpdate(ui); });
    MapCommand(kAutoUpdateButtonCommand, [this] { OnAutoUpdateButton(); });
    MapUpdate(kAutoUpdateButtonCommand, [this](CCmdUI& ui) { OnUpdateAutoUpdateButton(ui); });
}

// In this order: the model base closed and let go, the model (with every object it owns and its
// report), the drawing settings, the result base with the files of the base it was given a name
// for, and the listing selection. The model is told first that a binding is gone, so that
// nothing it does on the way out reaches one.
CVexaDesignDoc::~CVexaDesignDoc() {
    m_pStructure->SetDatabasePtr(nullptr);
    m_pDatabase->CloseBase();
    m_pDatabase.reset();
    m_pStructure->SetResBasePtr(nullptr);
    m_pStructure.reset();
    m_pDesignDrawAtt.reset();
    if (m_pResBase->IsNameGiven() && !m_pResBase->GetBaseName().empty()) m_pResBase->DeleteBaseFiles();
    m_pResBase.reset();
    m_pDesignResOrder.reset();
}

CDesignDoc* CVexaDesignDoc::GetDesignDoc() const { return m_pStructure ? m_pStructure->GetDesignDocPtr() : nullptr; }

std::unique_ptr<CDesignDoc> CVexaDesignDoc::SetDesignDoc(std::unique_ptr<CDesignDoc> doc) {
    if (!m_pStructure) return doc;
    return m_pStructure->SetDesignDocPtr(std::move(doc));
}

CDesignDoc& CVexaDesignDoc::Report() const { return *m_pStructure->GetDesignDocPtr(); }

std::unique_ptr<CDesignDrawAtt> CVexaDesignDoc::SetDesignDrawAtt(std::unique_ptr<CDesignDrawAtt> att) {
    std::swap(att, m_pDesignDrawAtt);
    return att;
}

std::unique_ptr<CDesignResOrder> CVexaDesignDoc::SetDesignResOrder(std::unique_ptr<CDesignResOrder> order) {
    std::swap(order, m_pDesignResOrder);
    return order;
}

CRect CVexaDesignDoc::GetPrintRect(int n) const { return n >= 1 && n <= 6 ? m_PrintRect[n - 1] : CRect(); }

CRect CVexaDesignDoc::GetPageRect(int n) const { return n >= 1 && n <= 6 ? m_PageRect[n - 1] : CRect(); }

// ---- Roads

bool CVexaDesignDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument()) return false;
    // What the new model reports (its default wind spectrum) is this document's, not the one
    // active before; a new project is not modified.
    const ActiveWhile active(this);
    m_pStructure->SetVersionAndRevision(2, 4.0, 4.0);
    m_pStructure->SetVersionAndRevision(1, 4.0, 4.0);
    SetAutoUpdate(0);
    InitPageLayout();
    if (ShowStartDialog() == -1) return false;
    CreateDefaultContents();
    SetModifiedFlag(false);
    UpdateDocument(1, 1, 8, 1, 1);
    return true;
}

bool CVexaDesignDoc::OnOpenDocument(const std::string& path) {
    if (CheckFileAt(path, kMaxDocumentFileBytes) != FileRefusal::kNone) {
        MessageBox(kFailedToOpen, "", MB_OK | MB_ICONERROR);
        return false;
    }
    if (!m_pStructure) return false;
    const ActiveWhile active(this);
    // The model keeps what it had when the files cannot be read whole, and has said why.
    if (!m_pStructure->ReadFromFile(path)) return false;
    SetAutoUpdate(0);
    m_DatabasePath = path;
    SetPathName(path);
    InitReport();
    m_pStructure->OpenErrFile(1);
    return true;
}

bool CVexaDesignDoc::OnSaveDocument(const std::string& path) {
    std::string target = path;
    if (target.empty()) {
        CFileDialog dlg(false, "vmd", "", kSaveFilter, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
        if (dlg.DoModal() != IDOK) return false;
        target = dlg.GetPathName();
    }
    std::string why;
    if (!RunWithoutFileBoxes([&] { return m_pStructure->SaveToFile(target, &why); })) {
        // The project stays where it was, and so does its file.
        MessageBox(std::string(kFailedToSave) + "\r\n" + why, "", MB_OK | MB_ICONERROR);
        return false;
    }
    // Saved, with the kinds the document files cannot hold yet named.
    if (!why.empty()) MessageBox(why, "", MB_OK | MB_ICONWARNING);
    m_DatabasePath = target;
    SetPathName(m_DatabasePath);
    UpdateAllViews(nullptr);
    SetModifiedFlag(false);
    return true;
}

// ---- Operations

int CVexaDesignDoc::ShowStartDialog() {
    if (!m_pLibrary || !m_pLibrary->IsLoaded()) return 0;
    int filled = -1;
    const int result = m_pLibrary->DoModalDialog(kStartDialog, m_pStructure.get(), 0, &filled);
    if (result == 0) return 0;  // the library holds no start dialog
    if (result == kCancelled) return -1;
    return filled;
}

int CVexaDesignDoc::CreateDefaultContents() {
    if (!m_pStructure) return 0;
    m_pStructure->CreateDefaultContents(2, 0);
    return 1;
}

int CVexaDesignDoc::InitReport() {
    if (!m_pStructure->GetDesignDocPtr()) m_pStructure->SetDesignDocPtr(std::make_unique<CDesignDoc>());
    InitPageLayout();
    UpdateDocument(0, 1, 8, 1, 0);
    return 1;
}

void CVexaDesignDoc::InitPageLayout() {
    SetPageCount(0);
    m_PaperPlotWidth = 1750;
    m_PlotWidthPt = 496;
    m_PlotHeightPt = 330;
    CalcPrintRects();
    SetModifiedFlag(false);
}

void CVexaDesignDoc::CalcPrintRects() {
    const CDesignDoc& r = Report();
    const int T = r.GetTopMargin(), B = r.GetBottomMargin(), L = r.GetLeftMargin(), R = r.GetRightMargin();
    const int H = r.GetHeaderHeight(), F = r.GetFooterHeight();
    CRect* p = m_PrintRect;
    p[0] = CRect(0, 0, kPaperWidth, -kPaperHeight);
    p[1] =
        CRect(L - kLeftOffset, kTopOffset - T - H, kPaperWidth - kLeftOffset - R, B - (kPaperHeight - kTopOffset) + F);
    p[2] = CRect(p[1].left, p[1].top + H, p[1].right, p[1].top + kBandGap);
    p[3] = CRect(p[2].left + kTitleIndent, p[2].top, p[2].right - kPageCellWidth, p[2].bottom);
    p[4] = CRect(p[3].right, p[2].top, p[2].right, p[2].bottom);
    p[5] = CRect(p[1].left, p[1].bottom - kBandGap, p[1].right, p[1].bottom - F);
    // Paper to screen: y turns to grow downwards; fractions are cut toward zero.
    auto screen = [](int v) { return static_cast<int>(kPaperToScreen * v); };
    m_PageRect[0] = kScreenPage;
    for (int i = 1; i < 6; ++i)
        m_PageRect[i] = CRect(kScreenLeft + screen(p[i].left), kScreenTop - screen(p[i].top),
                              kScreenLeft + screen(p[i].right), kScreenTop - screen(p[i].bottom));
}

void CVexaDesignDoc::CalcDocSize() {
    const long long height = static_cast<long long>(GetPageCount()) * kScreenPageHeight + kScreenGap;
    m_DocSize = CSize(kScreenPageWidth, static_cast<int>(std::min<long long>(height, kMaxScroll)));
    m_PageSize = CSize(kScreenPageWidth, kScreenPageHeight);
    m_LineSize = CSize(kScrollLine, kScrollLine);
}

// ---- The builder's hooks

void CVexaDesignDoc::BeginWait() { m_waits.push_back(std::make_unique<CWaitCursor>()); }

void CVexaDesignDoc::EndWait() {
    if (!m_waits.empty()) m_waits.pop_back();
}

bool CVexaDesignDoc::AskToSwitchOffAutoUpdate(int* dontAskAgain) {
    CAutoUpdateDlg dlg;
    dlg.m_DontAsk = 0;
    const bool yes = dlg.DoModal() == IDOK;
    if (dontAskAgain) *dontAskAgain = dlg.m_DontAsk;
    return yes;
}

void CVexaDesignDoc::ReportChanged() {
    CalcDocSize();
    UpdateAllViews(nullptr, 0);
}

// ---- Page header, date and time

void CVexaDesignDoc::DrawPageHeader(CDC* dc, int page, CDesignDoc* report) {
    if (!dc || !report) return;
    PageHeaderValues v;
    v.header = report->GetHeader();
    v.inclPageNo = report->GetInclPageNumber();
    v.inclProjectNo = report->GetInclProjectNumber();
    v.inclDate = report->GetInclDate();
    v.inclResponsible = report->GetInclResponsible();
    v.prefix = report->GetPageNoText();
    v.page = page;
    v.projectNo = m_pStructure ? m_pStructure->GetProjectNo() : 0;
    v.date = report->GetDateText();
    v.time = report->GetTimeText();
    v.responsible = report->GetResponsible();
    DrawPageHeaderBand(dc, GetPrintRect3(), GetPrintRect4(), GetPrintRect5(), v);
}

std::string CVexaDesignDoc::GetDateText() { return ReportDateText(); }

std::string CVexaDesignDoc::GetTimeText() { return ReportTimeText(); }

// ---- Automatic update

void CVexaDesignDoc::OnAutoUpdate() {
    SetAutoUpdate(GetAutoUpdate() ? 0 : 1);
    UpdateDocument(1, 1, 8, 1, 0);
}

void CVexaDesignDoc::OnUpdateAutoUpdate(CCmdUI& ui) const { ui.SetCheck(GetAutoUpdate() ? 1 : 0); }

// A tool button's check is its pressed state.
void CVexaDesignDoc::OnUpdateAutoUpdateButton(CCmdUI& ui) const { ui.SetCheck(GetAutoUpdate() ? 1 : 0); }

}  // namespace vx
