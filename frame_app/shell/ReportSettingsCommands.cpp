// The report view's settings commands: document set-up (32772 and its tool button 33047), page
// set-up (32773) and project data (32771). Each, in order:
// 1. does nothing without a model;
// 2. opens its dialog with the view as parent (the dialog stores its own fields on OK);
// 3. on OK only: what the view keeps itself (document set-up: the include flags, the figure
//    height and the widths that follow from it; page set-up: the page rectangles), then the
//    change record (RecordReportSettingsChange) and the rebuild at level 0, moving plots, asking
//    when slow.
#include <algorithm>
#include <memory>

#include "frame_app/shell/DocumentDlg.h"
#include "frame_app/shell/FrameResources.h"
#include "frame_app/shell/PageDlg.h"
#include "frame_app/shell/ProjectDataDlg.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "frame_app/shell/VexaFrameView.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "reports/FrameDoc.h"

namespace vx {

namespace {

// The frame program's id in change records, and the share of the text width the largest figure
// may be high.
constexpr int kProgramId = 2;
constexpr double kLargestPlotShare = 0.66666;

bool HasModel(const CVexaFrameDoc* doc) { return doc && doc->GetStructure(); }

}  // namespace

void CVexaFrameView::MapReportSettingsCommands() {
    MapCommand(ID_DOCUMENT_SETUP, [this] { OnDocumentSetup(); });
    MapCommand(ID_DOCUMENT_SETUP_BUTTON, [this] { OnDocumentSetup(); });
    MapCommand(ID_PAGE_SETUP, [this] { OnPageSetup(); });
    MapCommand(ID_PROJECT_DATA, [this] { OnProjectData(); });
}

std::unique_ptr<CId> CVexaFrameView::ReportSettingsChange(int modelNo, int reportNo) {
    auto id = std::make_unique<CId>(reportNo, CID_FRAME_DOC, BASE_WRITE);
    id->SetNo(1, modelNo);
    return id;
}

void CVexaFrameView::RecordReportSettingsChange() {
    CVexaFrameDoc* doc = GetFrameDocument();
    CStructure* s = doc->GetStructure();
    const CFrameDoc* report = s->GetFrameDocPtr();
    s->AddChange(kProgramId, ReportSettingsChange(s->GetNo(), report ? report->GetFrameDocNo() : 0));
    doc->RebuildReport(0, 0, 1, 1);
}

void CVexaFrameView::OnDocumentSetup() {
    CVexaFrameDoc* doc = GetFrameDocument();
    if (!HasModel(doc)) return;
    const CRect area = doc->GetTextAreaRect();
    const int largest = static_cast<int>((area.right - area.left) * kLargestPlotShare);
    CDocumentDlg dlg(this);
    dlg.m_InclFrontPage = doc->GetInclFrontPage();
    dlg.m_InclTableOfCont = doc->GetInclTableOfCont();
    dlg.m_InclGeometry = doc->GetInclGeometry();
    dlg.m_InclResults = doc->GetInclResults();
    dlg.m_InclLoadcomb = doc->GetInclLoadcomb();
    dlg.m_InclSteelDesign = doc->GetInclSteelDesign();
    dlg.m_PlotHeight = doc->GetPaperPlotHeight() / 10;
    if (dlg.DoModal() != IDOK) return;
    doc->SetInclFrontPage(dlg.m_InclFrontPage);
    doc->SetInclTableOfCont(dlg.m_InclTableOfCont);
    doc->SetInclGeometry(dlg.m_InclGeometry);
    doc->SetInclResults(dlg.m_InclResults);
    doc->SetInclLoadcomb(dlg.m_InclLoadcomb);
    if (CFrameDoc* report = doc->GetStructure()->GetFrameDocPtr()) report->SetInclSteelDesign(dlg.m_InclSteelDesign);
    // A figure higher than the text is wide allows is cut to the largest.
    const int height = std::min(dlg.m_PlotHeight * 10, largest);
    doc->SetPaperPlotHeight(height);
    doc->SetTextWidth(height * 3 / 2);
    doc->SetScreenPlotWidth(static_cast<int>(height * CVexaFrameDoc::kPaperToScreen));
    doc->SetScreenTextWidth(static_cast<int>(doc->GetTextWidth() * CVexaFrameDoc::kPaperToScreen));
    RecordReportSettingsChange();
}

void CVexaFrameView::OnPageSetup() {
    CVexaFrameDoc* doc = GetFrameDocument();
    if (!HasModel(doc)) return;
    frame::CPageDlg dlg(this);
    if (dlg.DoModal() != IDOK) return;
    doc->ComputePageRects();
    RecordReportSettingsChange();
}

void CVexaFrameView::OnProjectData() {
    CVexaFrameDoc* doc = GetFrameDocument();
    if (!HasModel(doc)) return;
    CProjectDataDlg dlg(this);
    if (dlg.DoModal() != IDOK) return;
    RecordReportSettingsChange();
}

}  // namespace vx
