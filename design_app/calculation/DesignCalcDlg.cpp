// The design-calculations window. Its state, in order:
// 1. Opening (OnInitDialog): the tool bar, the menu checks of "UR" and "Section N and M Summary",
//    block 0 with "Previous" and "Next" disabled, the listing font; without a model the window
//    ends at once as cancelled. Then the status "Open!", the working order (a copy of the
//    document's, else a default one), the listing (RefreshListing) and the window following the
//    order (UpdateFromResOrder).
// 2. Open: the menu checks and tool-bar states are computed from the working order by the update
//    handlers, so they always follow it. Every rebuild of the listing (RefreshListing) shows
//    block 1; "Previous" and "Next" (OnPrevious, OnNext) walk the blocks by their place in the
//    list.
// 3. Closing, however it happens (DestroyWindow): the working order passes to the document
//    (HandOver), replacing the document's.
//
// The commands that change the model ask the owner check first (ChangesAllowed); a refusal has
// been told to the user by the class library, and the command does nothing more.
#include "design_app/calculation/DesignCalcDlg.h"

#include <algorithm>

#include "design_app/calculation/CalculateDlg.h"
#include "design_app/calculation/CalculationResources.h"
#include "design_app/calculation/ConvOptionsDlg.h"
#include "design_app/calculation/DesignListDlg.h"
#include "design_app/calculation/DesignSetupDlg.h"
#include "design_app/calculation/ListingPrint.h"
#include "design_app/shell/PageDlg.h"
#include "design_app/shell/VexaDesignDoc.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "platform/ui/App.h"
#include "platform/DrawDC.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"
#include "platform/StringTable.h"
#include "platform/TextFile.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Print.h"
#include "reports/DesignDoc.h"
#include "reports/FrameDocText.h"
#include "reports/design_listings/DesignResOrder.h"

namespace vx {

namespace {

using W = CDesignCalcDlg;

constexpr DlgControl kControls[] = {
    {W::kIdListing, CtlKind::Edit, "", 0, {0, 21, 480, 255}, CS_MULTILINE | CS_BORDER | CS_MONOSPACE | CS_TABSTOP},
    {W::kIdStatusLabel, CtlKind::Static, "Status:", 0, {4, 285, 26, 8}, 0},
    {W::kIdStatus, CtlKind::Edit, "", 0, {34, 283, 200, 12}, CS_READONLY | CS_BORDER},
    {W::kIdPrevious, CtlKind::PushButton, "Previous", 0, {370, 282, 50, 14}, CS_TABSTOP},
    {W::kIdNext, CtlKind::PushButton, "Next", 0, {425, 282, 50, 14}, CS_TABSTOP},
};

constexpr DlgTemplate kTemplate = {
    W::kTemplateId, 480, 300, "Design calculations", 0, DS_CAPTION | DS_SYSMENU | DS_RESIZABLE, kControls, W::kMenuId};

// The program's name, the caption of the boxes the window shows itself.
constexpr const char* kProgramName = "VexaDesign";

// OnSize: the listing box's top (under the tool bar) and what it leaves below it; the labels'
// and buttons' distances from the client's edges, in pixels.
constexpr int kListingTop = 31, kListingLessHeight = 56;
constexpr int kLabelLeft = 5, kLabelBottomGap = 5, kStatusGapAfterLabel = 12, kButtonBottomGap = 2, kNextRightGap = 5,
              kButtonsRightGap = 9;

}  // namespace

// Keep in item-code order.
const CDesignCalcDlg::Kind CDesignCalcDlg::kKinds[11] = {
    {0, 32967, 32971}, {1, 32968, 32972}, {2, 32957, 32973}, {3, 32956, 32955}, {4, 32959, 32974},  {5, 32960, 32954},
    {6, 32961, 32975}, {7, 32981, 32980}, {8, 32962, 32976}, {9, 32963, 32977}, {10, 32987, 32986},
};

const DlgTemplate& CDesignCalcDlg::Template() { return kTemplate; }

CDesignCalcDlg::CDesignCalcDlg() : CDialog(kTemplate, nullptr) {
    // The listing of an order that selects nothing is a text of this program's table, which the
    // class library's listings ask for by number and take as it stands, its line end included.
    SetResourceString(kSelectResultsString, std::string(kSelectResultsText) + "\r\n");
    MapCommands();
}

CDesignCalcDlg::~CDesignCalcDlg() = default;

// ---- Commands

void CDesignCalcDlg::MapCommands() {
    auto both = [this](int menuId, int buttonId, std::function<void()> handler) {
        MapCommand(menuId, handler);
        MapCommand(buttonId, std::move(handler));
    };
    both(ID_SETUP, ID_SETUP_BUTTON, [this] { OnSetup(); });
    both(ID_RUN, ID_RUN_BUTTON, [this] { OnRun(); });
    MapCommand(ID_CONVERGENCE, [this] { OnConvergenceSettings(); });
    MapCommand(ID_DELETE_RESULTS, [this] { OnDeleteAllResults(); });
    both(ID_LIST_RESULTS, ID_LIST_RESULTS_BUTTON, [this] { OnListResults(); });
    both(ID_COPY_TO_DOCUMENT, ID_COPY_TO_DOCUMENT_BUTTON, [this] { OnCopyListingToReport(); });
    both(ID_LISTING_TO_FILE, ID_LISTING_TO_FILE_BUTTON, [this] { OnListingToFile(); });
    both(ID_PRINT_LISTING, ID_PRINT_LISTING_BUTTON, [this] { OnPrintListing(); });
    MapCommand(ID_SAVE_DOCUMENT, [this] { OnSaveDocument(); });
    both(ID_UR, ID_UR_BUTTON, [this] { OnPresentation(CDesignResOrder::PRES_RATIOS); });
    both(ID_VALUES, ID_VALUES_BUTTON, [this] { OnPresentation(CDesignResOrder::PRES_VALUES); });
    both(ID_MAX_ALL_SECTIONS, ID_MAX_ALL_SECTIONS_BUTTON, [this] { OnMaxAllSections(); });
    both(ID_MAX_ALL_COMBS, ID_MAX_ALL_COMBS_BUTTON, [this] { OnMaxAllCombs(); });
    MapCommand(kIdPrevious, [this] { OnPrevious(); });
    MapCommand(kIdNext, [this] { OnNext(); });

    // The states follow the working order: a menu item is checked, its button shown pressed; the
    // chosen kind's and presentation's buttons are also disabled, the maxima's stay enabled.
    for (const Kind& k : kKinds) {
        both(k.menuId, k.buttonId, [this, item = k.item] { OnKind(item); });
        MapUpdate(k.menuId, [this, item = k.item](CCmdUI& ui) {
            ui.Enable(true);
            ui.SetCheck(m_pResOrder && m_pResOrder->GetItemCode() == item);
        });
        MapUpdate(k.buttonId, [this, item = k.item](CCmdUI& ui) {
            const bool chosen = m_pResOrder && m_pResOrder->GetItemCode() == item;
            ui.Enable(!chosen);
            ui.SetCheck(chosen);
        });
    }
    const struct {
        int menuId, buttonId, code;
    } presentations[] = {{ID_UR, ID_UR_BUTTON, CDesignResOrder::PRES_RATIOS},
                         {ID_VALUES, ID_VALUES_BUTTON, CDesignResOrder::PRES_VALUES}};
    for (const auto& p : presentations) {
        MapUpdate(p.menuId, [this, code = p.code](CCmdUI& ui) {
            ui.Enable(true);
            ui.SetCheck(m_pResOrder && m_pResOrder->GetPresCode() == code);
        });
        MapUpdate(p.buttonId, [this, code = p.code](CCmdUI& ui) {
            const bool chosen = m_pResOrder && m_pResOrder->GetPresCode() == code;
            ui.Enable(!chosen);
            ui.SetCheck(chosen);
        });
    }
    auto maxState = [this](bool sections) {
        return [this, sections](CCmdUI& ui) {
            ui.Enable(true);
            ui.SetCheck(m_pResOrder && (sections ? m_pResOrder->GetMaxAllSect() : m_pResOrder->GetMaxAllComb()) != 0);
        };
    };
    MapUpdate(ID_MAX_ALL_SECTIONS, maxState(true));
    MapUpdate(ID_MAX_ALL_SECTIONS_BUTTON, maxState(true));
    MapUpdate(ID_MAX_ALL_COMBS, maxState(false));
    MapUpdate(ID_MAX_ALL_COMBS_BUTTON, maxState(false));
}

bool CDesignCalcDlg::ChangesAllowed(int first) const {
    if (!m_pStructure) return false;
    int lastSeen = 1, refreshed = 0;
    return m_pStructure->CanChangesBePerformed(first, 4, lastSeen, refreshed) != 0;
}

// ---- Opening and closing

bool CDesignCalcDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CreateToolBar(kToolBarId, ID_VIEW_TOOLBAR);
    const CRect client = GetClientRect();
    OnSize(SIZE_RESTORED, client.Width(), client.Height());
    m_nBlock = 0;
    for (int id : {kIdPrevious, kIdNext})
        if (CWnd* b = GetDlgItem(id)) b->EnableWindow(false);
    m_font.CreateFont(kListingFontHeight, 0, 0, 0, 0, false, false, false, 0, 0, 0, 0, 0, "Courier New");
    if (!m_pStructure) {
        EndDialog(IDCANCEL);
        return true;
    }
    m_strStatus = kStatusOpen;
    const CDesignResOrder* kept = m_pDoc ? m_pDoc->GetDesignResOrder() : nullptr;
    m_pResOrder = kept ? std::make_unique<CDesignResOrder>(*kept) : std::make_unique<CDesignResOrder>();
    m_listing.clear();
    RefreshListing();
    UpdateFromResOrder();
    ShowMembers();
    IdleUpdateWindows();
    return true;
}

bool CDesignCalcDlg::DestroyWindow() {
    HandOver();
    return CDialog::DestroyWindow();
}

// Only an order the window made passes on: a window that never had a model leaves the
// document's order as it was.
void CDesignCalcDlg::HandOver() {
    if (m_pDoc && m_pResOrder) m_pDoc->SetDesignResOrder(std::move(m_pResOrder));
}

// ---- The listing

void CDesignCalcDlg::RefreshListing() {
    m_nMaxBlockLength = kMaxBlockLength;
    if (m_pResOrder) {
        CWaitCursor wait;
        m_pResOrder->MakeListing(0, m_pStructure, &m_listing, 42, m_nMaxBlockLength);
    }
    m_nBlock = 0;
    for (int id : {kIdPrevious, kIdNext})
        if (CWnd* b = GetDlgItem(id)) b->EnableWindow(false);
    if (!m_listing.empty()) {
        m_strListing = m_listing.front();
        m_nBlock = 1;
        if (CWnd* next = GetDlgItem(kIdNext)) next->EnableWindow(m_listing.size() >= 2);
    }
}

std::string CDesignCalcDlg::JoinedListing() const {
    std::string text;
    for (const std::string& block : m_listing) text += block;
    return text;
}

void CDesignCalcDlg::ShowMembers() {
    SetDlgItemText(kIdListing, m_strListing);
    SetDlgItemText(kIdStatus, m_strStatus);
}

void CDesignCalcDlg::ShowBlock() {
    m_strListing = m_listing[m_nBlock - 1];
    ShowMembers();
}

void CDesignCalcDlg::UpdateFromResOrder() {
    if (!m_pResOrder) return;
    const int item = m_pResOrder->GetItemCode();
    // Any other item code leaves the listing as it is.
    for (const Kind& k : kKinds)
        if (k.item == item) OnKind(item);
}

void CDesignCalcDlg::OnKind(int item) {
    if (!m_pResOrder) return;
    m_pResOrder->SetItemCode(item);
    RefreshListing();
    ShowMembers();
}

void CDesignCalcDlg::OnPresentation(int code) {
    if (!m_pResOrder) return;
    m_pResOrder->SetPresCode(code);
    RefreshListing();
    ShowMembers();
}

void CDesignCalcDlg::OnMaxAllSections() {
    if (!m_pResOrder) return;
    m_pResOrder->SetMaxAllSect(m_pResOrder->GetMaxAllSect() ? 0 : 1);
    RefreshListing();
    ShowMembers();
}

void CDesignCalcDlg::OnMaxAllCombs() {
    if (!m_pResOrder) return;
    m_pResOrder->SetMaxAllComb(m_pResOrder->GetMaxAllComb() ? 0 : 1);
    RefreshListing();
    ShowMembers();
}

void CDesignCalcDlg::OnNext() {
    const int count = static_cast<int>(m_listing.size());
    if (count == 0 || m_nBlock >= count) return;
    ++m_nBlock;
    if (CWnd* next = GetDlgItem(kIdNext)) next->EnableWindow(m_nBlock < count);
    if (CWnd* previous = GetDlgItem(kIdPrevious)) previous->EnableWindow(count >= 2);
    ShowBlock();
}

void CDesignCalcDlg::OnPrevious() {
    const int count = static_cast<int>(m_listing.size());
    if (count == 0 || m_nBlock <= 1) return;
    --m_nBlock;
    if (CWnd* previous = GetDlgItem(kIdPrevious)) previous->EnableWindow(m_nBlock >= 2);
    if (CWnd* next = GetDlgItem(kIdNext)) next->EnableWindow(m_nBlock < count);
    ShowBlock();
}

// ---- Geometry

void CDesignCalcDlg::OnSize(unsigned type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    // A window system whose tool bar is taller than the 28 pixels it is drawn for pushes the
    // listing's top down below it; its bottom stays where it is.
    int top = kListingTop;
    if (GetToolBar()) top = std::max(top, static_cast<int>(RepositionBars().top));
    // The listing ends above the row of the status and the buttons, however tall a window
    // system draws them.
    int bottom = cy - kListingLessHeight + kListingTop;
    for (int id : {kIdStatus, kIdPrevious, kIdNext})
        if (const CWnd* c = GetDlgItem(id)) bottom = std::min(bottom, cy - kButtonBottomGap - c->GetWindowRect().cy);
    auto place = [this](int id, auto where) {
        if (CWnd* c = GetDlgItem(id)) {
            const Rect r = c->GetWindowRect();
            c->MoveWindow(where(r));
        }
    };
    place(kIdListing, [&](const Rect&) { return Rect{0, top, cx, bottom - top}; });
    int labelWidth = 0;
    place(kIdStatusLabel, [&](const Rect& r) {
        labelWidth = r.cx;
        return Rect{kLabelLeft, cy - kLabelBottomGap - r.cy, r.cx, r.cy};
    });
    place(kIdStatus, [&](const Rect& r) {
        return Rect{labelWidth + kStatusGapAfterLabel, cy - kButtonBottomGap - r.cy, r.cx, r.cy};
    });
    int nextWidth = 0;
    place(kIdNext, [&](const Rect& r) {
        nextWidth = r.cx;
        return Rect{cx - kNextRightGap - r.cx, cy - kButtonBottomGap - r.cy, r.cx, r.cy};
    });
    place(kIdPrevious, [&](const Rect& r) {
        return Rect{cx - r.cx - nextWidth - kButtonsRightGap, cy - kButtonBottomGap - r.cy, r.cx, r.cy};
    });
}

// ---- The model's commands

// The setup dialog writes into the model itself; its result changes nothing here.
void CDesignCalcDlg::OnSetup() {
    if (!m_pStructure || !ChangesAllowed(1)) return;
    OpenDesignSetupDlg(m_pStructure);
}

// The dialog edits the working order in place; on OK the window follows its new state.
void CDesignCalcDlg::OnListResults() {
    if (!m_pStructure || !m_pResOrder) return;
    CDesignListDlg dlg;
    dlg.m_pStructure = m_pStructure;
    dlg.m_pResOrder = m_pResOrder.get();
    if (dlg.DoModal() != IDOK) return;
    UpdateFromResOrder();
    ShowMembers();
}

// The listing is rebuilt whatever the run dialog ended with.
void CDesignCalcDlg::OnRun() {
    if (!m_pStructure || !ChangesAllowed(1)) return;
    CCalculateDlg dlg;
    dlg.m_pStructure = m_pStructure;
    dlg.DoModal();
    // What ran, where the user looks for it: the status bar and the error file.
    if (!dlg.m_summary.empty()) {
        m_pStructure->AddErrMessage(dlg.m_summary + "\r\n");
        if (m_pDoc && !m_pDoc->GetViews().empty()) SetViewStatusMessage(m_pDoc->GetViews().front(), dlg.m_summary);
    }
    CWaitCursor wait;
    RefreshListing();
    ShowMembers();
}

// The values the user confirms go to the model as one DCCONV line, so that they pass the checks a
// command file's line passes; a refused line keeps the dialog open and the options as they were.
// Only a change of options 0 to 4 runs a line and is reported.
void CDesignCalcDlg::OnConvergenceSettings() {
    if (!m_pStructure || !ChangesAllowed(1)) return;
    double old[6] = {};
    m_pStructure->GetConvOptions(old);
    CDesignDoc* report = m_pStructure->GetDesignDocPtr();
    if (!report) return;
    CConvOptionsDlg dlg;
    dlg.m_nMaxIterations = static_cast<int>(old[0]);
    dlg.m_dTolN = old[1];
    dlg.m_dTolMx = old[2];
    dlg.m_dTolMy = old[3];
    dlg.m_bIncrementalLoading = static_cast<int>(old[4]);
    dlg.m_onApply = [this, &old, report](const CConvOptionsDlg& d) {
        const double now[5] = {static_cast<double>(d.m_nMaxIterations), d.m_dTolN, d.m_dTolMx, d.m_dTolMy,
                               static_cast<double>(d.m_bIncrementalLoading)};
        if (std::equal(now, now + 5, old)) return true;
        const std::string line = Format("DCCONV, %d, %s, %s, %s, %d, 2", d.m_nMaxIterations,
                                        ShortestNumberText(d.m_dTolN).c_str(), ShortestNumberText(d.m_dTolMx).c_str(),
                                        ShortestNumberText(d.m_dTolMy).c_str(), d.m_bIncrementalLoading);
        if (m_pStructure->CommandConvert(&line, nullptr, 1) < -1) return false;
        ReportDesignDocChange(*m_pStructure, report->GetDocNo());
        return true;
    };
    dlg.DoModal();
}

// Yes also deletes the stored section design results, as the question says, then empties the
// selection.
void CDesignCalcDlg::OnDeleteAllResults() {
    if (!m_pStructure || !ChangesAllowed(1)) return;
    if (MessageBox(kAskDeleteResults, kProgramName, MB_YESNO | MB_ICONQUESTION) == IDNO) return;
    constexpr int kSectionDesignResults = 6;
    m_pStructure->DeleteCalcResults(1, kSectionDesignResults);
    if (m_pResOrder) m_pResOrder->Empty();
    CWaitCursor wait;
    RefreshListing();
    ShowMembers();
}

// ---- The outputs

// No base is bound to the model, so only the owner check stands between the copy and the report.
void CDesignCalcDlg::OnCopyListingToReport() {
    if (!m_pStructure || !ChangesAllowed(0)) return;
    CDesignDoc* report = m_pStructure->GetDesignDocPtr();
    if (!report || !m_pResOrder) return;
    report->AddDesignResOrder(m_pResOrder.get(), 0);
    ReportDesignDocChange(*m_pStructure, report->GetDocNo());
}

void CDesignCalcDlg::OnSaveDocument() {
    if (!m_pStructure || !m_pDoc || !ChangesAllowed(0)) return;
    const std::string path = m_pDoc->GetDatabasePath();
    CWaitCursor wait;
    const auto* changes = m_pStructure->GetChangesList();
    if (m_pDoc->IsModified() || (changes && !changes->IsEmpty())) m_pDoc->OnSaveDocument(path);
}

void CDesignCalcDlg::OnListingToFile() {
    CFileDialog dlg(false, "", "*.lst", "", 0);
    if (dlg.DoModal() != IDOK) return;
    const std::string path = dlg.GetPathName();
    CWaitCursor wait;
    CFileReplacement file;
    bool written = file.Open(path, false);
    if (written) {
        for (const std::string& block : m_listing) file.Write(block);
        written = file.Commit();
    }
    if (!written) MessageBox(Format(kCannotOpenFile, path.c_str()), kProgramName, MB_OK | MB_ICONWARNING);
}

// The listing on report pages: the report's header and footer through the document's first view,
// the text on every page, in 0.1 mm. A job the printer cannot finish is reported with its reason.
void CDesignCalcDlg::OnPrintListing() {
    if (!m_pDoc || !m_pStructure) return;
    CVexaDesignDoc* doc = m_pDoc;
    CFrameDocText block;
    block.SetText(m_listing);
    const PrintResult result = PrintListingPages(*doc, block, [&](CDC& dc, int page) {
        // The header and the footer as the report view prints them, while the document has one.
        if (doc->GetViews().empty()) return;
        if (doc->GetInclHeader()) doc->DrawPageHeader(&dc, page, m_pStructure->GetDesignDocPtr());
        CRect footer = doc->GetPrintRect6();
        if (doc->GetInclFooter()) dc.DrawText(*doc->GetFooter(), &footer, DT_CENTER);
    });
    if (result.outcome == PrintOutcome::Failed) MessageBox(result.message, kProgramName, MB_OK | MB_ICONERROR);
}

// ---- Opening

void OpenDesignCalculations(CVexaDesignDoc* doc) {
    if (!doc) return;
    // One window of design calculations per document: while one runs, the command brings it
    // forward.
    for (CWnd* w : CWnd::GetModalLoops())
        if (auto* open = dynamic_cast<CDesignCalcDlg*>(w); open && open->m_pDoc == doc) {
            open->BringWindowToTop();
            return;
        }
    CDesignCalcDlg dlg;
    // The main window's commands work beside it.
    dlg.SetWorkingWindow();
    dlg.m_pStructure = doc->GetStructure();
    dlg.m_pDoc = doc;
    dlg.DoModal();
}

}  // namespace vx
