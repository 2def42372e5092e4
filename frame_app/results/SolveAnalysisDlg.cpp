// The run of the solve-analysis dialog (RunAnalyses), in order:
//  1. the dialog's errors and warnings texts emptied; the wait cursor;
//  2. every listed analysis of number other than 0 set to status 0, both lists shown again;
//  3. change record 706; the combination results deleted (they belong to the old results);
//  4. each analysis of number other than 0 run in list order; after each, both lists show its
//     new status and its warnings and errors join the dialog's texts under their headers. An
//     analysis that warned without failing asks "Continue" or "Stop run" (CheckWarnings); a
//     stop leaves the rest unrun, forms no combination, saves nothing and ends the dialog with
//     IDCANCEL after "Further analysis will be terminated!" stood for two seconds;
//  5. the summary in 1406 ("Completed!", with warnings or errors found);
//  6. the check boxes read; the combinations formed anew (RecalcCombinations) and the document
//     saved when they are ticked; the model window's plot dialogs refreshed.
#include "frame_app/results/SolveAnalysisDlg.h"

#include <algorithm>
#include <memory>

#include "analysis/Frame.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/results/SolveResources.h"
#include "frame_app/shell/ErrAndWarDlg.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "model/Analysis.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "platform/Format.h"

namespace vx {

namespace {

using D = CSolveAnalysisDlg;
// The right-hand column ends at x = 407 (241 + 166, 214 + 193, 357 + 50), which leaves 7 of the
// template's width of 414, as much as the left margin. Both lists take an extended selection, so
// Add-> and Remove must cope with several picked entries at once.
constexpr DlgControl kControls[] = {
    {D::kIdAllGroup, CtlKind::GroupBox, "All defined Analysis", 0, {7, 4, 172, 118}, 0},
    {D::kIdAll, CtlKind::ListBox, "", 0, {14, 16, 158, 100}, CS_EXTENDEDSEL | CS_TABSTOP | CS_BORDER},
    {D::kIdAdd, CtlKind::PushButton, "Add->", 0, {184, 30, 52, 14}, CS_TABSTOP},
    {D::kIdRemove, CtlKind::PushButton, "Remove", 0, {184, 50, 52, 14}, CS_TABSTOP},
    {D::kIdClearAll, CtlKind::PushButton, "Clear all", 0, {184, 70, 52, 14}, CS_TABSTOP},
    {D::kIdSelectedGroup, CtlKind::GroupBox, "Selected Analysis", 0, {241, 4, 166, 118}, 0},
    {D::kIdSelected, CtlKind::ListBox, "", 0, {248, 16, 152, 100}, CS_EXTENDEDSEL | CS_TABSTOP | CS_BORDER},
    {D::kIdSolveAll, CtlKind::PushButton, "Solve All Analysis", 0, {7, 128, 100, 14}, CS_TABSTOP},
    {D::kIdSolveSelected, CtlKind::PushButton, "Solve selected Analysis", 0, {112, 128, 100, 14}, CS_TABSTOP},
    {D::kIdInfoGroup, CtlKind::GroupBox, "Analysis info:", 0, {7, 148, 200, 116}, 0},
    {D::kIdInfo, CtlKind::Static, "", 0, {14, 159, 186, 100}, 0},
    {D::kIdStatusGroup, CtlKind::GroupBox, "Analysis progress status:", 0, {214, 148, 193, 40}, 0},
    {D::kIdStatus, CtlKind::Static, "", 0, {221, 159, 179, 25}, 0},
    {D::kIdMessagesGroup, CtlKind::GroupBox, "Errors and warnings:", 0, {214, 191, 193, 30}, 0},
    {D::kIdMessages, CtlKind::PushButton, "View errors and warnings.", 0, {221, 202, 179, 14}, CS_TABSTOP},
    {D::kIdRecalc, CtlKind::CheckBox, "Recalc. combinations after solve.", 0, {214, 225, 193, 10}, CS_TABSTOP},
    {D::kIdSave, CtlKind::CheckBox, "Save results when finished.", 0, {214, 237, 193, 10}, CS_TABSTOP},
    {D::kIdDeleteAll, CtlKind::PushButton, "Delete all results in database!", 0, {214, 250, 130, 14}, CS_TABSTOP},
    {D::kIdClose, CtlKind::PushButton, "Close", 0, {357, 250, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {
    D::kTemplateId, 414, 270, "Solve Analysis", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kControls};

// The type texts of the information, by analysis type 1 to 8.
constexpr const char* kTypeTexts[] = {"Ordinary static.",
                                      "Traffic.",
                                      "Creep.",
                                      "Eigenvalue.",
                                      "Dynamic wind.",
                                      "EarthQuake.",
                                      "Buckling analysis:\r\n",
                                      "Buckling analysis:\r\n"};

// A run time split for display as hours:minutes:seconds. Any() is false for a run shorter than one
// second and for an analysis without a stored duration; the texts then leave the time out.
struct Duration {
    int hours = 0, minutes = 0, seconds = 0;
    bool Any() const { return hours + minutes + seconds > 0; }
};

// Gives zeros when the analysis has no duration. A run of 93784 seconds gives 26 hours (93784 /
// 3600, rounded down), 3 minutes and 4 seconds.
Duration DurationOf(CAnalysis& analysis) {
    Duration d;
    if (const CTimeSpan* span = analysis.GetAnDurPtr()) {
        // Whole hours, not hours of the day: a run of a day and more still adds up.
        d.hours = static_cast<int>(span->GetTotalSeconds() / 3600);
        // These two are the parts within the hour and within the minute, so they complete the
        // total hours above without counting any time twice.
        d.minutes = span->GetMinutes();
        d.seconds = span->GetSeconds();
    }
    return d;
}

// Records a change of results with the structure. The record carries the structure's number and
// the given code, and its ownership passes to the structure with the move.
void ReportChange(CStructure& structure, int code) {
    auto change = std::make_unique<CId>(1, code, BASE_WRITE);
    change->SetNo(1, structure.GetNo());
    structure.AddChange(2, std::move(change));
}

}  // namespace

// Puts the text in the base object and in the dialog's control, then paints the control at once. A
// solve keeps the thread busy, so a paint left to the message queue would not show the progress
// until the work had ended.
void CDlgItemStatus::SetWindowText(const std::string& text) {
    CStaticText::SetWindowText(text);
    m_dlg.SetDlgItemText(m_id, text);
    if (CWnd* control = m_dlg.GetDlgItem(m_id)) control->UpdateWindow();
}

const DlgTemplate& CSolveAnalysisDlg::Template() { return kTemplate; }

// A null model window is accepted: document and structure are then null too, and the methods test
// them before use. Both status objects hold on to this dialog and write to its controls by id.
CSolveAnalysisDlg::CSolveAnalysisDlg(CFrameInput* modelWindow)
    : CDialog(kTemplate, modelWindow), m_modelWindow(modelWindow),
      m_doc(modelWindow ? modelWindow->GetDocument() : nullptr),
      m_structure(modelWindow ? modelWindow->GetStructure() : nullptr), m_infoWnd(*this, kIdInfo),
      m_statusWnd(*this, kIdStatus) {
    // Room for the usual case and no limit; the vector grows past ten. It holds pointers to
    // analyses of the structure and does not own them.
    m_selected.reserve(10);
}

// Builds one list row from number, name and status. Analysis 12 named "Dead", completed in 65
// seconds, reads "   12   Dead  (Completed) 0:1:5"; the time parts are not padded with zeros. The
// status is part of the text, so a row goes stale when the status changes and the list has to be
// refilled.
std::string CSolveAnalysisDlg::EntryText(CAnalysis& analysis) {
    std::string text = Format("%5i   %s", analysis.GetAnalysisNo(), analysis.GetName().c_str());
    switch (analysis.GetAnalysisStatus()) {
    case 0: text += "             "; break;
    case 1: {
        text += "  (Completed)";
        const Duration d = DurationOf(analysis);
        if (d.Any()) AppendFormat(text, " %i%s%i%s%i", d.hours, ":", d.minutes, ":", d.seconds);
        break;
    }
    case 2: text += "  (Failed!!)"; break;
    default: break;
    }
    return text;
}

// Builds the text of the information box, with lines ended by \r\n as the control needs. A type
// outside 1 to 8 leaves the type blank. The texts of types 7 and 8 bring their own line end, so an
// empty line follows them.
std::string CSolveAnalysisDlg::InfoText(CAnalysis& analysis) {
    std::string text = Format("%s %s %i \r\n", analysis.GetName().c_str(), ", no.:", analysis.GetAnalysisNo());
    const int type = analysis.GetAnType();
    AppendFormat(text, "%-s", "Type: ");
    if (type >= 1 && type <= 8) text += kTypeTexts[type - 1];
    text += "\r\n";
    const Duration d = DurationOf(analysis);
    if (d.Any()) AppendFormat(text, "%s %i%s%i%s%i\r\n", "Time used:", d.hours, ":", d.minutes, ":", d.seconds);
    // Zeroed first, so an entry that the analysis does not fill in prints as 0.
    int stats[CAnalysis::kRunStatCount] = {};
    analysis.GetRunStatistics(stats);
    AppendFormat(text, "%-17s %i \r\n%-17s %5i\r\n%-17s %5i\r\n%-17s %5i\r\n%-17s %i\r\n", "Eqation count:", stats[0],
                 "Band width:", stats[1], "Block count:", stats[2], "Block size:", stats[3],
                 "Loadcase count:", stats[4]);
    return text;
}

// Deletes the combination results and forms them again, kind by kind, with a change record after
// each. It does its own deleting, so a caller need not have done it. The label may be null; the
// progress window is handed on to the frame as it is.
void CSolveAnalysisDlg::RecalcCombinations(CFrameInput& modelWindow, CStaticText* label, CStaticText* progress) {
    CStructure* structure = modelWindow.GetStructure();
    CFrame* frame = modelWindow.GetStructureFrame();
    if (!structure || !frame) return;
    structure->DeleteCalcResults(0, 3);
    // What each kind's run says stands in the progress window; its outcome adds nothing there.
    struct Kind {
        const char* label;
        int (CFrame::*run)(CStaticText*, CStaticText*);
        int change;
    };
    // Each row ties the text shown to the frame method that does the work and to the change code
    // reported afterwards. A further kind needs a row here and no change to the loop.
    static constexpr Kind kKinds[] = {
        {"Processing ordinary combinations", &CFrame::ProsessOrdCombinations, CID_ALL_CALC_LOADCOMB_RES},
        {"Processing sorted combinations", &CFrame::ProsessSortCombinations, CID_ALL_SORT_COMB},
        {"Processing sorted comb. lines", &CFrame::ProsessSortLineCombinations, CID_ALL_CALC_SORT_LINE_RES},
    };
    for (const Kind& kind : kKinds) {
        if (label) label->SetWindowText(kind.label);
        (frame->*kind.run)(progress, nullptr);
        ReportChange(*structure, kind.change);
    }
}

bool CSolveAnalysisDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_selected.clear();
    RefillLists();
    // The tick for the combinations is remembered in the document between dialogs. It must be read
    // before UpdateData(false), which copies the member to the check box.
    if (m_doc) m_recalc = m_doc->GetRecalcCombAfterSolve();
    UpdateData(false);
    // There is nothing to view yet; RunAnalyses enables the button once a run has given warnings
    // or errors.
    if (CWnd* w = GetDlgItem(kIdMessages)) w->EnableWindow(false);
    return true;
}

void CSolveAnalysisDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Check(dx, kIdRecalc, m_recalc);
    DDX_Check(dx, kIdSave, m_save);
}

// Returns a fresh vector of the structure's own analyses, empty without a structure or list.
// Entries of number 0 are still in it, so whoever walks it has to skip them.
std::vector<CAnalysis*> CSolveAnalysisDlg::AllAnalyses() const {
    std::vector<CAnalysis*> all;
    if (m_structure && m_structure->GetAnalysisList())
        for (CAnalysis* a : *m_structure->GetAnalysisList()) all.push_back(a);
    return all;
}

// Rebuilds one of the two lists from the given analyses. Skipped entries make a row's index differ
// from the index in the vector, so each row carries its analysis pointer as item data, and the
// other methods go by that pointer.
void CSolveAnalysisDlg::FillAnalysisList(const std::vector<CAnalysis*>& analyses, int listId) {
    auto* list = GetControl<CListBox>(listId);
    if (!list) return;
    // Has to be read before ResetContent, which drops the selection. With row 4 selected before
    // and three rows afterwards, row 2 gets selected.
    const std::vector<int> before = list->GetSelItems();
    list->ResetContent();
    for (CAnalysis* a : analyses) {
        if (!a || a->GetAnalysisNo() == 0) continue;
        const int at = list->AddString(EntryText(*a));
        list->SetItemData(at, reinterpret_cast<std::intptr_t>(a));
    }
    // The entry at the index selected before is selected again (the last one when the list got
    // shorter); with nothing selected before nothing is.
    if (!before.empty() && list->GetCount() > 0) list->SetSel(std::min(before.front(), list->GetCount() - 1));
}

void CSolveAnalysisDlg::RefillLists() {
    FillAnalysisList(AllAnalyses(), kIdAll);
    FillAnalysisList(m_selected, kIdSelected);
}

bool CSolveAnalysisDlg::OnCommand(int id, unsigned code) {
    // Tested ahead of the filter below, which passes on every notification other than a click.
    if (id == kIdAll && code == LBN_SELCHANGE) {
        ShowSelectedInfo();
        return true;
    }
    if (code != BN_CLICKED) return CDialog::OnCommand(id, code);
    switch (id) {
    case kIdAdd: AddSelected(); return true;
    case kIdRemove: RemoveSelected(); return true;
    case kIdClearAll:
        m_selected.clear();
        FillAnalysisList(m_selected, kIdSelected);
        return true;
    case kIdSolveAll: {
        CWaitCursor wait;
        // All results go here, before the run, so RunAnalyses is called with deleteOld 0. Solving
        // a selection deletes nothing at this point and passes 1 instead, leaving the results of
        // the analyses outside the selection to stand.
        if (m_structure) m_structure->DeleteCalcResults(0, 0);
        if (!RunAnalyses(AllAnalyses(), 0)) EndDialog(IDCANCEL);
        return true;
    }
    case kIdSolveSelected:
        // The run walks its own copy of the selection, so its loop does not depend on m_selected
        // staying unchanged.
        if (!RunAnalyses(std::vector<CAnalysis*>(m_selected), 1)) EndDialog(IDCANCEL);
        return true;
    case kIdMessages: ViewMessages(); return true;
    case kIdRecalc:
        // Brings the member up to date at each click. RunAnalyses calls UpdateData(false) while
        // refreshing the lists, which would put back the old tick if the member lagged behind. The
        // save tick below is read at once for the same reason, but it is not stored in the
        // document.
        UpdateData(true);
        if (m_doc) m_doc->SetRecalcCombAfterSolve(m_recalc);
        return true;
    case kIdSave: UpdateData(true); return true;
    case kIdDeleteAll: DeleteAllResults(); return true;
    case kIdClose: EndDialog(IDCANCEL); return true;
    case IDHELP: ShowHelp(kTemplateId); return true;
    default: return CDialog::OnCommand(id, code);
    }
}

// Adds the picked analyses to the selection, without duplicates. Equality goes by analysis number,
// so picking one that is already there changes nothing.
void CSolveAnalysisDlg::AddSelected() {
    auto* list = GetControl<CListBox>(kIdAll);
    if (!list) return;
    for (int index : list->GetSelItems()) {
        auto* picked = reinterpret_cast<CAnalysis*>(list->GetItemData(index));
        if (!picked) continue;
        const int no = picked->GetAnalysisNo();
        if (std::any_of(m_selected.begin(), m_selected.end(), [no](CAnalysis* a) { return a->GetAnalysisNo() == no; }))
            continue;
        // Kept in ascending number order.
        auto at =
            std::find_if(m_selected.begin(), m_selected.end(), [no](CAnalysis* a) { return a->GetAnalysisNo() > no; });
        // With 2 and 5 selected, adding 3 finds 5 as the first greater number and goes in before
        // it; adding 7 finds none and goes to the end.
        m_selected.insert(at, picked);
    }
    FillAnalysisList(m_selected, kIdSelected);
}

void CSolveAnalysisDlg::RemoveSelected() {
    auto* list = GetControl<CListBox>(kIdSelected);
    if (!list) return;
    std::vector<int> picked = list->GetSelItems();
    if (picked.empty()) return;
    std::sort(picked.rbegin(), picked.rend());
    // Only m_selected shrinks in this loop. The list box keeps its rows until the refill below, so
    // the indices and item data stay valid throughout.
    for (int index : picked) {
        auto* a = reinterpret_cast<CAnalysis*>(list->GetItemData(index));
        auto at = std::find(m_selected.begin(), m_selected.end(), a);
        if (at != m_selected.end()) m_selected.erase(at);
    }
    FillAnalysisList(m_selected, kIdSelected);
}

// Shows the information for exactly one selected analysis that has completed. In any other case
// both text boxes keep what they show.
void CSolveAnalysisDlg::ShowSelectedInfo() {
    auto* list = GetControl<CListBox>(kIdAll);
    if (!list || list->GetSelCount() != 1) return;
    auto* a = reinterpret_cast<CAnalysis*>(list->GetItemData(list->GetSelItems().front()));
    if (!a || a->GetAnalysisStatus() != 1) return;
    SetDlgItemText(kIdInfo, InfoText(*a));
    SetDlgItemText(kIdStatus, "");
}

// Returns false when the user stops the run after warnings, and the caller then closes the dialog.
// It returns true otherwise, also when analyses failed or there is no structure. The deleteOld
// flag goes unchanged to each analysis.
bool CSolveAnalysisDlg::RunAnalyses(const std::vector<CAnalysis*>& analyses, int deleteOld) {
    m_errors.clear();
    m_warnings.clear();
    CWaitCursor wait;
    for (CAnalysis* a : analyses)
        if (a && a->GetAnalysisNo() != 0) a->SetAnalysisStatus(0);
    // Refills both lists so that the rows show the present status, and paints them straight away,
    // since the next analysis starts before the message loop gets a turn.
    auto showLists = [this] {
        RefillLists();
        UpdateData(false);
        for (int id : {kIdAll, kIdSelected})
            if (CWnd* w = GetDlgItem(id)) {
                w->Invalidate(true);
                w->UpdateWindow();
            }
    };
    showLists();
    if (!m_structure) return true;
    ReportChange(*m_structure, CID_ALL_ANALYSIS);
    std::string ran;
    for (CAnalysis* a : analyses)
        if (a && a->GetAnalysisNo() != 0) ran += (ran.empty() ? "analysis " : ", ") + std::to_string(a->GetAnalysisNo());
    // Set to the stopped wording in advance, so the early return below leaves a fitting summary; a
    // run that reaches the end overwrites it. It names every analysis asked for, such as "Solve
    // stopped: analysis 1, 3", including those not reached.
    m_summary = "Solve stopped: " + ran;
    m_statusWnd.SetWindowText(kStrDeletingCombResults);
    m_structure->DeleteCalcResults(0, 3);

    for (CAnalysis* a : analyses) {
        if (!a || a->GetAnalysisNo() == 0) continue;
        // Fresh texts for each analysis keep its messages under its own header and let the
        // question below concern this analysis alone, while the members collect those of the whole
        // run.
        std::string errors, warnings;
        a->RunAnalysis(m_structure, &m_infoWnd, &m_statusWnd, &errors, &warnings, deleteOld, 0);
        showLists();
        if (!warnings.empty()) {
            AppendFormat(m_warnings, "%s %i %s\r\n", "Warnings found in analysis no: ", a->GetAnalysisNo(), " :");
            m_warnings += warnings;
        }
        if (!errors.empty()) {
            AppendFormat(m_errors, "%s %i %s \r\n", "Errors found in analysis no: ", a->GetAnalysisNo(), " :");
            m_errors += errors;
        }
        // Warnings of an analysis that did not fail ask whether the next one runs; a failed one
        // says so in its row and the run goes on.
        if (!warnings.empty() && errors.empty()) {
            frame::CErrAndWarDlg dlg(this);
            dlg.m_Text = warnings;
            dlg.m_Warnings = 1;
            // Any way of leaving the box other than OK counts as a stop.
            if (dlg.DoModal() != IDOK) {
                if (CWnd* w = GetDlgItem(kIdMessages)) w->EnableWindow(true);
                m_statusWnd.SetWindowText(kStrFurtherTerminated);
                // Holds the message on screen, because the caller ends the dialog as soon as this
                // returns.
                if (m_doc) m_doc->WaitSeconds(2.0);
                // The analyses run so far have new results and the old combination results are
                // gone, so the plot dialogs need refreshing on a stop as well.
                if (m_modelWindow) m_modelWindow->UpdatePlotDialogs();
                return false;
            }
        }
    }

    m_statusWnd.SetWindowText("Completed!");
    m_summary = (m_errors.empty() ? "Solve done: " : "Solve done with errors: ") + ran;
    if (!m_warnings.empty() || !m_errors.empty())
        if (CWnd* w = GetDlgItem(kIdMessages)) w->EnableWindow(true);
    if (!m_warnings.empty()) m_statusWnd.SetWindowText("Completed! \r\nWarnings found!");
    // Comes after the warnings text and replaces it, so errors take precedence when a run gave
    // both.
    if (!m_errors.empty()) m_statusWnd.SetWindowText("Completed! \r\nErrors found!");
    UpdateData(true);
    // Before the save, so that the saved document holds the new combination results. The kind
    // being processed shows in the information box, and the status box serves as the progress
    // window.
    if (m_recalc && m_modelWindow) RecalcCombinations(*m_modelWindow, &m_infoWnd, &m_statusWnd);
    if (m_save && m_modelWindow) m_modelWindow->DoSave();
    if (m_modelWindow) m_modelWindow->UpdatePlotDialogs();
    return true;
}

void CSolveAnalysisDlg::ViewMessages() {
    if (m_errors.empty() && m_warnings.empty()) return;
    if (CWnd* w = GetDlgItem(kIdMessages)) w->EnableWindow(true);
    frame::CErrAndWarDlg dlg(this);
    // Errors come first, then warnings, each block with the header of its analysis from the last
    // run.
    dlg.m_Text = m_errors + m_warnings;
    dlg.m_Errors = 1;
    dlg.DoModal();
}

// Resets the status of the analyses before deleting their results, and shows the lists in between,
// so no row reads as completed while the deletion goes on. The selection for solving is kept.
void CSolveAnalysisDlg::DeleteAllResults() {
    CWaitCursor wait;
    SetDlgItemText(kIdInfo, "");
    if (!m_structure) return;
    m_structure->ResetAnalysisStatus();
    RefillLists();
    UpdateData(false);
    if (CWnd* w = GetDlgItem(kIdAll)) {
        w->Invalidate(true);
        w->UpdateWindow();
    }
    m_statusWnd.SetWindowText(kStrDeletingAllResults);
    m_structure->DeleteCalcResults(0, 0);
    m_statusWnd.SetWindowText(kStrDeletionCompleted);
    if (m_modelWindow) m_modelWindow->UpdatePlotDialogs();
}

std::span<const DlgTemplate* const> SolveAnalysisDialogTemplates() {
    // Static, because the returned span refers to this array and must stay valid after the call.
    static const DlgTemplate* const templates[] = {&CSolveAnalysisDlg::Template()};
    return templates;
}

}  // namespace vx
