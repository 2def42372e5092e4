// "Start solving!" (StartSolving), in order:
//  1. every field read and checked; one that does not read stops here with its prompt, the
//     dialog open and nothing run (the mode counts are read before any analysis replaces
//     results, so a bad count cannot stop a run halfway);
//  2. nothing ticked: "No solve operation is selected!" for two seconds, IDCANCEL;
//  3. each ticked type in the order 1 to 7 while the run goes on: model 0's eigen or buckling
//     modes replaced (types 4 and 7), a temporary analysis of the type run, its messages shown
//     (CheckMessages: errors stop the run, warnings ask "Continue" or "Stop run"; a run that
//     ended failed is an error, kAnalysisFailed when it gave none), then the messages that
//     waited (a Cancel pressed meanwhile stops the run here, between analyses);
//  4. when the run went through: the combinations formed anew and the document saved as ticked;
//  5. the dialog ends: IDOK after a run that went through, IDCANCEL after a stop.
// A stop leaves the results of the analyses that ran and nothing else: no combination results
// of them are formed and nothing is saved.
#include "frame_app/results/SolveDlg.h"

#include "frame_app/model_window/FrameInput.h"
#include "frame_app/results/SolveResources.h"
#include "frame_app/shell/ErrAndWarDlg.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "model/Analysis.h"
#include "model/Model.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/StringTable.h"

namespace vx {

namespace {

using D = CSolveDlg;
constexpr DlgControl kControls[] = {
    {D::kIdTypesGroup, CtlKind::GroupBox, "Types of analyses to be included:", 0, {7, 4, 255, 162}, 0},
    {D::kIdStatic, CtlKind::CheckBox, "Static analysis; Ordinary loads", 0, {14, 17, 200, 10}, CS_TABSTOP},
    {D::kIdTraffic, CtlKind::CheckBox, "Static analysis; Traffic loads", 0, {14, 30, 200, 10}, CS_TABSTOP},
    {D::kIdCreep, CtlKind::CheckBox, "Static analysis; Creep analysis", 0, {14, 43, 200, 10}, CS_TABSTOP},
    {D::kIdEigen, CtlKind::CheckBox, "Dynamic analysis; Eigen frequency", 0, {14, 56, 200, 10}, CS_TABSTOP},
    {D::kIdModesLabel, CtlKind::Static, "No. of Modes:", 0, {30, 71, 52, 8}, 0},
    {D::kIdModes, CtlKind::Edit, "", 0, {85, 69, 36, 12}, CS_TABSTOP},
    {D::kIdQuake, CtlKind::CheckBox, "Dynamic analysis; Earthquake ", 0, {14, 86, 200, 10}, CS_TABSTOP},
    {D::kIdWind, CtlKind::CheckBox, "Dynamic analysis; Stochastic wind ", 0, {14, 99, 200, 10}, CS_TABSTOP},
    {D::kIdEuler, CtlKind::CheckBox, "Euler buckling analysis.", 0, {14, 112, 200, 10}, CS_TABSTOP},
    {D::kIdEulerLabel, CtlKind::Static, "Critical load, modes and buckling lengths", 0, {30, 124, 200, 8}, 0},
    {D::kIdEulerModesLabel, CtlKind::Static, "No. of Modes:", 0, {30, 138, 52, 8}, 0},
    {D::kIdEulerModes, CtlKind::Edit, "", 0, {85, 136, 36, 12}, CS_TABSTOP},
    // Lateral buckling: made hidden and disabled, and never shown.
    {D::kIdLateral,
     CtlKind::CheckBox,
     "Lateral buckling analysis.",
     0,
     {14, 152, 60, 10},
     CS_TABSTOP | CS_HIDDEN | CS_DISABLED},
    {D::kIdLateralLabel,
     CtlKind::Static,
     "Critical load, modes and lateral buckling length",
     0,
     {76, 153, 100, 8},
     CS_HIDDEN | CS_DISABLED},
    {D::kIdLateralModesLabel, CtlKind::Static, "No. of Modes:", 0, {178, 153, 40, 8}, CS_HIDDEN | CS_DISABLED},
    {D::kIdLateralModes, CtlKind::Edit, "", 0, {220, 151, 36, 12}, CS_TABSTOP | CS_HIDDEN | CS_DISABLED},
    {D::kIdOptionsGroup, CtlKind::GroupBox, "Options:", 0, {7, 170, 255, 36}, 0},
    {D::kIdRecalc, CtlKind::CheckBox, nullptr, IDS_SOLVE_RECALC, {14, 181, 245, 10}, CS_TABSTOP},
    {D::kIdSave, CtlKind::CheckBox, "Save results to database when finished.", 0, {14, 193, 245, 10}, CS_TABSTOP},
    {D::kIdStatusGroup, CtlKind::GroupBox, nullptr, IDS_SOLVE_STATUS, {7, 210, 255, 38}, 0},
    {D::kIdStatus, CtlKind::Static, nullptr, IDS_SOLVE_READY, {14, 221, 241, 24}, 0},
    {D::kIdStart, CtlKind::PushButton, nullptr, IDS_SOLVE_START, {7, 254, 70, 14}, CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, 61601, {82, 254, 50, 14}, CS_TABSTOP},
    {D::kIdDeleteAll, CtlKind::PushButton, "Delete all results in database!", 0, {137, 254, 125, 14}, CS_TABSTOP},
    // The default button: never seen, so that Enter starts nothing.
    {IDOK, CtlKind::PushButton, "", 0, {0, 0, 4, 4}, CS_DEFAULT | CS_HIDDEN | CS_DISABLED},
};
constexpr DlgTemplate kTemplate = {
    D::kTemplateId, 269, 274, nullptr, IDS_SOLVE_CAPTION, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kControls};

// The check boxes of the analysis types 1 to 8.
constexpr int kTypeBoxes[] = {D::kIdStatic, D::kIdTraffic, D::kIdCreep, D::kIdEigen,
                              D::kIdWind,   D::kIdQuake,   D::kIdEuler, D::kIdLateral};
constexpr int kLateralControls[] = {D::kIdLateral, D::kIdLateralLabel, D::kIdLateralModesLabel, D::kIdLateralModes};

}  // namespace

const DlgTemplate& CSolveDlg::Template() { return kTemplate; }

int CSolveDlg::TypeBox(int type) { return type >= 1 && type <= 8 ? kTypeBoxes[type - 1] : 0; }

CSolveDlg::CSolveDlg(CFrameInput* modelWindow)
    : CDialog(kTemplate, modelWindow), m_modelWindow(modelWindow),
      m_doc(modelWindow ? modelWindow->GetDocument() : nullptr),
      m_structure(modelWindow ? modelWindow->GetStructure() : nullptr), m_statusWnd(*this, kIdStatus) {}

bool CSolveDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_doc) m_recalc = m_doc->GetRecalcCombAfterSolve();
    SetWindowText(LoadResourceString(IDS_SOLVE_CAPTION));
    for (int type = 1; type <= 8; ++type) m_type[type - 1] = m_structure ? m_structure->GetSolveChoice(type) : 0;
    for (int id : kLateralControls)
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(false);
    m_type[7] = 0;
    EnableModeFields();
    UpdateData(false);
    return true;
}

void CSolveDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Check(dx, kIdRecalc, m_recalc);
    for (int type = 1; type <= 8; ++type) DDX_Check(dx, TypeBox(type), m_type[type - 1]);
    DDX_Text(dx, kIdModes, m_eigenModes);
    DDX_Text(dx, kIdEulerModes, m_bucklingModes);
    DDX_Text(dx, kIdLateralModes, m_lateralModes);
    DDX_Check(dx, kIdSave, m_save);
}

void CSolveDlg::EnableModeFields() {
    for (int id : {kIdModesLabel, kIdModes})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(m_type[AN_EIGEN - 1] != 0);
    if (CWnd* w = GetDlgItem(kIdEulerModes)) w->EnableWindow(m_type[AN_EULER_BUCKLING - 1] != 0);
    if (CWnd* w = GetDlgItem(kIdLateralModes)) w->EnableWindow(m_type[AN_LATERAL_BUCKLING - 1] != 0);
}

bool CSolveDlg::OnCommand(int id, unsigned code) {
    if (code != BN_CLICKED) return CDialog::OnCommand(id, code);
    for (int type = 1; type <= 8; ++type) {
        if (id != TypeBox(type)) continue;
        // The boxes alone: a mode count being typed is read when the run starts.
        for (int t = 1; t <= 8; ++t) m_type[t - 1] = IsDlgButtonChecked(TypeBox(t));
        EnableModeFields();
        return true;
    }
    switch (id) {
    case kIdRecalc:
        m_recalc = IsDlgButtonChecked(kIdRecalc);
        if (m_doc) m_doc->SetRecalcCombAfterSolve(m_recalc);
        return true;
    case kIdSave: m_save = IsDlgButtonChecked(kIdSave); return true;
    case kIdStart: StartSolving(); return true;
    case kIdDeleteAll: DeleteAllResults(); return true;
    case IDHELP: ShowHelp(kTemplateId); return true;
    default: return CDialog::OnCommand(id, code);
    }
}

void CSolveDlg::OnCancel() {
    if (m_running) {
        m_cancelAsked = true;
        return;
    }
    CDialog::OnCancel();
}

void CSolveDlg::OnMove(int, int) {
    if (m_modelWindow) m_modelWindow->SetKeepImage(1);
}

void CSolveDlg::StopWithMessage(const std::string& text) {
    if (CWnd* w = GetDlgItem(kIdStart)) w->UpdateWindow();
    m_statusWnd.SetWindowText(text);
    if (m_doc) m_doc->WaitSeconds(kStopWaitSeconds);
}

void CSolveDlg::StartSolving() {
    if (!UpdateData(true)) return;
    m_type[AN_LATERAL_BUCKLING - 1] = 0;
    CWaitCursor wait;
    int ok = 1;
    std::string errors, warnings;
    bool any = false, failed = false;
    for (int flag : m_type) any = any || flag != 0;
    if (!any) {
        ok = 0;
        StopWithMessage(LoadResourceString(IDS_SOLVE_NOTHING_SELECTED));
    }
    m_running = true;
    m_cancelAsked = false;
    for (int type = AN_STATIC; type <= AN_EULER_BUCKLING && ok && m_structure; ++type) {
        if (!m_type[type - 1]) continue;
        CModel* model0 = m_structure->GetModelPtr(0);
        if (type == AN_EIGEN && model0) {
            model0->DeleteAllEigenModes();
            model0->SetNoOfModes(m_eigenModes);
        } else if (type == AN_EULER_BUCKLING && model0) {
            model0->DeleteAllBucklingModes();
            model0->SetNoOfBucklingModes(m_bucklingModes);
        }
        {
            CAnalysis analysis(0, "Default All");
            analysis.SetAnType(type);
            analysis.RunAnalysis(m_structure, nullptr, &m_statusWnd, &errors, &warnings, 1, 0);
            // A run that failed is an error, in the error file as a batch run gives it (its
            // errors, or kAnalysisFailed when it gave none): the run stops, and nothing is formed
            // from its results or saved.
            if (analysis.GetAnalysisStatus() == 2) {
                failed = true;
                if (errors.empty()) errors = Format(kAnalysisFailed, analysis.GetAnalysisNo());
                m_structure->SendMessageA(errors, 3, 0);
            }
        }
        CheckMessages(errors, warnings, ok);
        // What the user did meanwhile: a Cancel stops the run before the next analysis.
        PumpMessages();
        if (ok && m_cancelAsked) {
            ok = 0;
            StopWithMessage(kStrFurtherTerminated);
        }
    }
    m_running = false;
    if (ok && m_recalc && m_structure && m_modelWindow) {
        m_statusWnd.SetWindowText(LoadResourceString(IDS_SOLVE_CALCULATING_COMBS));
        CSolveAnalysisDlg::RecalcCombinations(*m_modelWindow, &m_statusWnd, &m_statusWnd);
    }
    if (ok && m_save && m_modelWindow) m_modelWindow->DoSave();
    if (any) {
        std::string ran;
        for (int type = AN_STATIC; type <= AN_EULER_BUCKLING; ++type) {
            if (!m_type[type - 1]) continue;
            std::string name = GetDlgItemText(TypeBox(type));
            while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
            ran += (ran.empty() ? "" : ", ") + name;
        }
        m_summary = (ok ? "Solve done: " : failed ? "Solve failed: " : "Solve stopped: ") + ran;
        m_statusWnd.SetWindowText(m_summary);
    }
    EndDialog(ok ? IDOK : IDCANCEL);
}

void CSolveDlg::CheckMessages(const std::string& errors, const std::string& warnings, int& ok) {
    if (errors.empty() && warnings.empty()) return;
    frame::CErrAndWarDlg dlg(this);
    dlg.m_Text = errors + warnings;
    dlg.m_Errors = errors.empty() ? 0 : 1;
    dlg.m_Warnings = warnings.empty() ? 0 : 1;
    const int answer = dlg.DoModal();
    if (answer != IDOK) {
        ok = 0;
        StopWithMessage(kStrFurtherTerminated);
    } else if (!errors.empty()) {
        ok = 0;
        StopWithMessage(LoadResourceString(IDS_SOLVE_TERMINATING));
    } else {
        ok = 1;
        if (CWnd* w = GetDlgItem(kIdStart)) w->UpdateWindow();
    }
}

void CSolveDlg::DeleteAllResults() {
    CWaitCursor wait;
    m_statusWnd.SetWindowText(kStrDeletingAllResults);
    if (m_structure) m_structure->DeleteCalcResults(0, 0);
    m_statusWnd.SetWindowText(kStrDeletionCompleted);
    if (m_modelWindow) m_modelWindow->UpdatePlotDialogs();
}

std::span<const DlgTemplate* const> SolveDialogTemplates() {
    static const DlgTemplate* const templates[] = {&CSolveDlg::Template()};
    return templates;
}

std::span<const ResourceString> SolveDialogStrings() {
    // Keep in number order.
    static constexpr ResourceString kStrings[] = {
        {IDS_SOLVE_RECALC, "Recalculate loadcombination results after solve is performed"},
        {IDS_SOLVE_CALCULATING_COMBS, "Calculating loadcombination results!"},
        {IDS_SOLVE_NOTHING_SELECTED, "No solve operation is selected!"},
        {IDS_SOLVE_TERMINATING, "Solve operation is terminating due to error[s] in input data!"},
        {IDS_SOLVE_CAPTION, "Solve"},
        {IDS_SOLVE_START, "Start solving!"},
        {IDS_SOLVE_STATUS, "Status"},
        {IDS_SOLVE_READY, "Ready!"},
    };
    return kStrings;
}

}  // namespace vx
