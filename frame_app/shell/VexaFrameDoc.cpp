// The project document of the frame program.
//
// New project (OnNewDocument), in order:
//   1. the platform's new document; 2. version and revision 4.0 of program parts 2 and 1;
//   3. automatic update off and the report layout reset (ResetReportLayout);
//   4. the start dialog (ShowStartDialog): cancelled gives up the document; without a dialog the
//      project takes concrete code 105 and steel code 202 (the model's own 0 selects no rules);
//   5. the default contents of the codes (CreateDefaultContents); 6. the report rebuilt.
// Open (OnOpenDocument), in order:
//   1. automatic update off, the document path, the report layout reset;
//   2. the document files read (CStructure::ReadFromFile); a model not read whole refuses the
//      open, the reason having been shown by the document files, and the file stays untouched;
//   3. the path name set (recent files), PrepareAfterRead, and a fresh error file for the project.
// Save (OnSaveDocument): the path (asked for when empty), the document files written
// (CStructure::SaveToFile, which replaces the old files only when all are whole), then the path
// name, a fresh error file when the name is new (the first save of a new project, Save As), the
// views updated and the document not modified. A failed save keeps the document modified and its
// old path.
#include "frame_app/shell/VexaFrameDoc.h"

#include <cmath>

#include "analysis/Frame.h"
#include "frame_app/shell/FrameResources.h"
#include "model/FrameDrawAtt.h"
#include "model/Structure.h"
#include "model/Version.h"
#include "persistence/base/VexaBase.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DlgLibrary.h"
#include "reports/FrameDoc.h"
#include "reports/FrameResOrder.h"
#include "reports/VexaClassesDoc.h"

namespace vx {

namespace {

constexpr int kProgramId = 2, kModelNo = 1;
// The two bindings of a project: its model base and its result base.
constexpr int kModelBaseNo = 1, kResultBaseNo = 2;
constexpr int kStartDialogType = 9, kStartCancelled = 2;
// A project made without the start dialog.
constexpr int kNoDialogConcreteCode = 105, kNoDialogSteelCode = 202;
// Screen units of one scroll line.
constexpr int kScrollLine = 15;

// The part flag at index of a table of n flags; null outside.
int* PartFlag(int* flags, int n, int index) { return index >= 0 && index < n ? &flags[index] : nullptr; }

}  // namespace

CVexaFrameDoc::CVexaFrameDoc()
    : m_modelBase(std::make_unique<CVexaBase>(kProgramId)), m_structure(std::make_unique<CStructure>(kProgramId)),
      m_resultBase(std::make_unique<CVexaBase>(kProgramId)), m_frameDrawAtt(std::make_unique<CFrameDrawAtt>()) {
    m_structure->SetNo(kModelNo);
    m_structure->SetAppVersion(kFrameAppVersion);
    m_modelBase->SetBaseNo(kModelBaseNo);
    m_modelBase->SetStructureNo(m_structure->GetNo());
    m_structure->SetDatabasePtr(m_modelBase.get());
    m_resultBase->SetBaseNo(kResultBaseNo);
    m_resultBase->SetStructureNo(m_structure->GetNo());
    m_structure->SetResBasePtr(m_resultBase.get());
    ComputePageRects();
    MapCommand(ID_AUTO_UPDATE, [this] { OnAutoUpdate(); });
    MapCommand(ID_AUTO_UPDATE_BUTTON, [this] { OnAutoUpdate(); });
    auto update = [this](CCmdUI& ui) {
        ui.Enable(true);
        ui.SetCheck(m_autoUpdate ? 1 : 0);
    };
    MapUpdate(ID_AUTO_UPDATE, update);
    MapUpdate(ID_AUTO_UPDATE_BUTTON, update);
}

// In this order: the model base closed and let go, the model (with every object it owns and its
// report), the drawing settings, and the result base with its files. The model is told first
// that a binding is gone, so that nothing it does on the way out reaches one.
CVexaFrameDoc::~CVexaFrameDoc() {
    m_structure->SetDatabasePtr(nullptr);
    m_modelBase->CloseBase();
    m_modelBase.reset();
    m_structure->SetResBasePtr(nullptr);
    m_structure.reset();
    m_frameDrawAtt.reset();
    // The result base is the project's scratch base: its files go with the document. A binding
    // that was never given a name has no files of its own to remove.
    if (!m_resultBase->GetBaseName().empty()) m_resultBase->DeleteBaseFiles();
    m_resultBase.reset();
}

// ==== The roads of a project file

bool CVexaFrameDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument()) return false;
    m_structure->SetVersionAndRevision(2, 4.0, 4.0);
    m_structure->SetVersionAndRevision(1, 4.0, 4.0);
    m_autoUpdate = 0;
    ResetReportLayout();
    const int choice = ShowStartDialog();
    if (choice == -1) return false;
    if (choice == 0) {
        m_structure->SetConcrCode(kNoDialogConcreteCode);
        m_structure->SetSteelCode(kNoDialogSteelCode);
    }
    CreateDefaultContents();
    RebuildReport(0, 0, 1, 1);
    return true;
}

int CVexaFrameDoc::ShowStartDialog() {
    CDlgLibrary* library = GetDlgLibrary();
    if (!library) return 0;
    int choice = -1;
    const int result = library->DoModalDialog(kStartDialogType, m_structure.get(), 0, &choice);
    if (result == kStartCancelled) return -1;
    // A library without the dialog answers 0 and writes nothing: no dialog.
    return choice == -1 ? 0 : choice;
}

int CVexaFrameDoc::CreateDefaultContents() {
    if (!m_structure) return 0;
    m_structure->CreateDefaultContents(kProgramId, 0);
    return 1;
}

bool CVexaFrameDoc::OnOpenDocument(const std::string& path) {
    DeleteContents();
    m_autoUpdate = 0;
    m_documentPath = path;
    ResetReportLayout();
    std::string why;
    if (!m_structure->ReadFromFile(path, &why)) return false;
    SetPathName(path, true);
    PrepareAfterRead();
    // The error file is named after the active document, which this one is about to become.
    SetActiveDocument(this);
    m_structure->OpenErrFile(1);
    return true;
}

void CVexaFrameDoc::PrepareAfterRead() {
    if (!m_structure->GetFrameDocPtr()) m_structure->SetFrameDocPtr(std::make_unique<CFrameDoc>());
    {
        CFrame frame(m_structure.get(), m_frameDrawAtt.get());
        frame.CalcGlobOrigo();
        frame.MakeRotationMatrix(m_frameDrawAtt.get());
        frame.CalcViewCoord(m_frameDrawAtt.get());
        frame.UpdatePointers();
        frame.SortElements(1);
    }
    ResetReportLayout();
    RebuildReport(0, -1, 1, 0);
}

bool CVexaFrameDoc::OnSaveDocument(const std::string& path) {
    const std::string previous = m_documentPath;
    m_documentPath = path;
    if (m_documentPath.empty()) {
        CFileDialog dlg(false, kSaveExt, "", kSaveFilter, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
        if (dlg.DoModal() != IDOK) {
            m_documentPath = previous;
            return false;
        }
        m_documentPath = dlg.GetPathName();
    }
    std::string note;
    if (!m_structure->SaveToFile(m_documentPath, &note)) {
        // The document files have shown the reason; nothing was replaced.
        m_documentPath = previous;
        SetModifiedFlag(true);
        return false;
    }
    // Saved, with the kinds the document files cannot hold yet named.
    if (!note.empty()) MessageBox(note, "", MB_OK | MB_ICONWARNING);
    SetPathName(m_documentPath, true);
    // A project saved under a name of its own for the first time (a new one, or Save As) has an
    // error file of that name from now on, fresh as an opened one's: the runs' messages go there.
    if (CStructure::ErrFileName(m_documentPath) != CStructure::ErrFileName(previous)) {
        IActiveDocument* active = GetActiveDocument();
        SetActiveDocument(this);
        m_structure->OpenErrFile(1);
        SetActiveDocument(active);
    }
    {
        CWaitCursor wait;
        UpdateAllViews(nullptr);
    }
    SetModifiedFlag(false);
    return true;
}

void CVexaFrameDoc::SetPathName(const std::string& path, bool addToRecent) {
    m_documentPath = path;
    if (addToRecent) {
        CDocument::SetPathName(path);
        return;
    }
    // The platform's path without the recent files: the title only.
    const std::string title = path.substr(path.find_last_of("/\\") + 1);
    SetTitle(title);
}

// ==== Report layout

void CVexaFrameDoc::ResetReportLayout() {
    m_pageCount = 0;
    m_textWidth = kDefaultTextWidth;
    m_screenTextWidth = kDefaultScreenTextWidth;
    m_screenPlotWidth = kDefaultScreenPlotWidth;
    m_loadcaseResultsFound = 0;
    m_loadcombResultsFound = 0;
    ComputePageRects();
    // An open resets the layout before and after reading the model; the outline adds only the
    // texts that are missing, so the second reset adds nothing.
    BuildDefaultOutline();
    SetModifiedFlag(false);
}

void CVexaFrameDoc::ComputePageRects() {
    const CVexaClassesDoc layout(m_structure.get(), Report());
    m_paper = layout.GetTotalPaperRect();
    m_screenPage = layout.GetCTotalPageRect();
    if (!Report()) return;
    m_textArea = layout.GetPaperDrawRect();
    m_header = layout.GetPaperHeaderRect();
    m_headerTitle = layout.GetPaperTitleRect();
    m_headerInfo = layout.GetPaperPaginRect();
    m_footer = layout.GetPaperFooterRect();
    m_screenTextArea = layout.GetCPageDrawRect();
    m_screenHeader = layout.GetCPageHeaderRect();
    m_screenHeaderTitle = layout.GetCPageTitleRect();
    m_screenHeaderInfo = layout.GetPagePaginRect();
    m_screenFooter = layout.GetPageFooterRect();
}

void CVexaFrameDoc::ComputeScrollSizes() {
    const long long height = static_cast<long long>(m_pageCount) * kScreenPageStep + kScreenTopGap;
    m_scrollTotal = CSize(kScreenPageWidth, static_cast<int>(std::min<long long>(height, kMaxScrollHeight)));
    m_scrollPage = CSize(kScreenPageWidth, kScreenPageStep);
    m_scrollLine = CSize(kScrollLine, kScrollLine);
}

void CVexaFrameDoc::SetFrameDrawAtt(const CFrameDrawAtt& att, const CRect& rect) {
    m_frameDrawAtt = std::make_unique<CFrameDrawAtt>(att);
    const int r[4] = {rect.left, rect.top, rect.right, rect.bottom};
    m_frameDrawAtt->SetRect(r);
}

void CVexaFrameDoc::WaitSeconds(double seconds) {
    if (!(seconds > 0.0)) return;
    WaitUntilTick(GetTickCount() + std::llround(seconds * 1000.0));
}

// ==== The report's lists

CFrameDocText* CVexaFrameDoc::FindText(int chapter, int part) const {
    return Report() ? Report()->GetDocText(chapter, part) : nullptr;
}

CFrameResOrder* CVexaFrameDoc::FindResOrder(int chapter, int part) const {
    if (!Report()) return nullptr;
    for (const auto& order : *Report()->GetResOrderList())
        if (order->GetChap() == chapter && order->GetPart() == part) return order.get();
    return nullptr;
}

void CVexaFrameDoc::InsertText(std::unique_ptr<CFrameDocText> text, int chapter, int part) {
    if (Report() && text) Report()->AddToContent(std::move(text), chapter, part);
}

void CVexaFrameDoc::InsertResOrder(std::unique_ptr<CFrameResOrder> order) {
    if (!Report() || !order) return;
    auto& list = *Report()->GetResOrderList();
    for (auto& old : list)
        if (old->GetChap() == order->GetChap() && old->GetPart() == order->GetPart()) {
            old = std::move(order);
            return;
        }
    auto at = std::find_if(list.begin(), list.end(), [&](const auto& o) { return o->GetChap() > order->GetChap(); });
    list.insert(at, std::move(order));
}

// ==== Commands

void CVexaFrameDoc::OnAutoUpdate() {
    m_autoUpdate = m_autoUpdate ? 0 : 1;
    RebuildReport(0, 10, 1, 0);
}

// ==== Report settings

CFrameDoc* CVexaFrameDoc::Report() const { return m_structure ? m_structure->GetFrameDocPtr() : nullptr; }

#define VX_DEFINE_INT(name, reportName)                                                                                \
    int CVexaFrameDoc::Get##name() const { return Report() ? Report()->Get##reportName() : 0; }                        \
    void CVexaFrameDoc::Set##name(int value) {                                                                         \
        if (Report()) Report()->Set##reportName(value);                                                                \
    }
#define VX_DEFINE_TEXT(name, reportName)                                                                               \
    std::string CVexaFrameDoc::Get##name() const { return Report() ? Report()->Get##reportName() : ""; }               \
    void CVexaFrameDoc::Set##name(const std::string& value) {                                                          \
        if (Report()) Report()->Set##reportName(value);                                                                \
    }
VX_FRAME_DOC_INT_SETTINGS(VX_DEFINE_INT)
VX_FRAME_DOC_TEXT_SETTINGS(VX_DEFINE_TEXT)
#undef VX_DEFINE_INT
#undef VX_DEFINE_TEXT

int CVexaFrameDoc::GetInclSteelDesign() const { return Report() ? Report()->GetInclSteelDesign() : 0; }

#define VX_DEFINE_PARTS(name, table, count)                                                                            \
    int CVexaFrameDoc::Get##name(int index) const {                                                                    \
        const int* flag = Report() ? PartFlag(Report()->table, count, index) : nullptr;                                \
        return flag ? *flag : 0;                                                                                       \
    }                                                                                                                  \
    void CVexaFrameDoc::Set##name(int index, int value) {                                                              \
        if (int* flag = Report() ? PartFlag(Report()->table, count, index) : nullptr) *flag = value;                   \
    }
VX_DEFINE_PARTS(GeometryPart, m_PartsChapter1, CFrameDoc::kPartFlags)
VX_DEFINE_PARTS(ResultsPart, m_PartsChapter2, CFrameDoc::kPartFlags)
VX_DEFINE_PARTS(LoadcombPart, m_PartsChapter3, CFrameDoc::kPartFlags)
VX_DEFINE_PARTS(SteelDesignPart, m_PartsChapter4, CFrameDoc::kChapter4PartFlags)
#undef VX_DEFINE_PARTS

std::vector<std::unique_ptr<CFrameDocText>>* CVexaFrameDoc::GetContentList() const {
    return Report() ? Report()->GetContentList() : nullptr;
}

std::vector<std::unique_ptr<CFrameResOrder>>* CVexaFrameDoc::GetResOrderList() const {
    return Report() ? Report()->GetResOrderList() : nullptr;
}

}  // namespace vx
