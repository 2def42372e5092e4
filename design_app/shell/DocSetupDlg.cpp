// Document setup, in order (CDocSetupDlg):
// 1. OnInitDialog copies the model's report into the working copy (no report: the dialog ends
//    as cancelled) and shows its switches and its figure height in mm.
// 2. "Specify" (Specify) reads the chapter's part flags from the working copy, shows the chapter
//    set-up (the figure list for chapter 5) and on OK writes every flag it handed back into the
//    working copy.
// 3. OnOK checks the height (50 to 120 mm), cuts it to two thirds of the text width, sizes the
//    document's figures from it, stores it and the switches into the working copy, hands the copy
//    to the model (the former report is deleted) and reports the change.
// 4. OnCancel deletes the working copy; the model's report is as it was.
#include "design_app/shell/DocSetupDlg.h"

#include <algorithm>

#include "design_app/section_window/PlotToDoc.h"
#include "design_app/shell/PageDlg.h"
#include "design_app/shell/VexaDesignDoc.h"
#include "model/Structure.h"
#include "platform/Progress.h"
#include "platform/StringTable.h"
#include "reports/DesignDoc.h"

namespace vx {

namespace {

// String table numbers of the dialogs' fixed texts. kStrSectionForces captions the frame around
// the check boxes, in place of the template's "Include in document"; the same string also names
// the last part of chapter 8.
constexpr int kStrDocSetup = 62950, kStrSectionForces = 62985, kStrSpecify = 35138, kStrChapterSetup = 62999;
// The largest figure height is this part of the text width; paper to screen units 842 / 2970.
constexpr double kTwoThirds = 0.66666;
// Applied to lengths in 0.1 mm and then cut to whole units: a figure 1000 high (100 mm) gives
// 283.5, stored as 283.
constexpr double kPaperToScreen = 0.2835016835016835;

// Chapters, in order: the title string, the part strings (0: the chapter has no such part) and
// how many part flags its "Specify" hands over.
struct Chapter {
    int title;
    int parts[CChapSetupDlg::kParts];
    // May be larger than the number of boxes shown: chapter 4 shows two parts but hands over 12
    // flags, and the ten hidden ones go out and come back unchanged. It must not exceed kParts,
    // because Specify uses it to index m_Incl.
    int handed;
};
// Entry 0 is chapter 1, so every lookup takes the chapter number minus one. Parts left out of a
// list become 0. The position in the list, not the string number, ties a text to its flag: in
// chapter 8 part 6 shows 62981 and part 7 shows 62980, so sorting the numbers would put texts
// beside the wrong flags.
constexpr Chapter kChapters[8] = {
    {62942, {62951}, 1},
    {62943, {62952, 62953, 62954}, 12},
    {62944, {62955, 62956, 62957, 62958}, 12},
    {62945, {62959, 62960}, 12},
    {62946, {62961, 62962, 62963, 62964, 62965, 62966, 62967}, 8},
    {62947, {62968, 62969}, 12},
    {62948, {62970, 62971, 62972, 62973}, 8},
    {62949, {62974, 62976, 62977, 62978, 62979, 62981, 62980, 62982, 62983, 62984, 62985}, 12},
};
constexpr int kFrontPageString = 62940, kContentsString = 62941;

// The boxes stand in the order of kPartIds, 10 units apart. Their ids have gaps (1372, 1389,
// 1963), so code must go through kPartIds and not count up from the first id. The texts here show
// only where OnInitDialog does not replace them.
constexpr DlgControl kChapControls[] = {
    {CChapSetupDlg::kIdGroup, CtlKind::GroupBox, "Chapter", 0, {7, 7, 226, 136}, 0},
    {1370, CtlKind::CheckBox, "Part 1", 0, {14, 18, 212, 10}, CS_TABSTOP},
    {1372, CtlKind::CheckBox, "Part 2", 0, {14, 28, 212, 10}, CS_TABSTOP},
    {1389, CtlKind::CheckBox, "Part 3", 0, {14, 38, 212, 10}, CS_TABSTOP},
    {1963, CtlKind::CheckBox, "Part 4", 0, {14, 48, 212, 10}, CS_TABSTOP},
    {1964, CtlKind::CheckBox, "Part 5", 0, {14, 58, 212, 10}, CS_TABSTOP},
    {1965, CtlKind::CheckBox, "Part 6", 0, {14, 68, 212, 10}, CS_TABSTOP},
    {1966, CtlKind::CheckBox, "Part 7", 0, {14, 78, 212, 10}, CS_TABSTOP},
    {1967, CtlKind::CheckBox, "Part 8", 0, {14, 88, 212, 10}, CS_TABSTOP},
    {1968, CtlKind::CheckBox, "Part 9", 0, {14, 98, 212, 10}, CS_TABSTOP},
    {1969, CtlKind::CheckBox, "Part 10", 0, {14, 108, 212, 10}, CS_TABSTOP},
    {1970, CtlKind::CheckBox, "Part 11", 0, {14, 118, 212, 10}, CS_TABSTOP},
    {1971, CtlKind::CheckBox, "Part 12", 0, {14, 128, 212, 10}, CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {126, 150, 50, 14}, CS_HIDDEN},
    {IDOK, CtlKind::PushButton, "OK", 0, {183, 150, 50, 14}, CS_DEFAULT | CS_TABSTOP},
};
constexpr DlgTemplate kChap = {
    CChapSetupDlg::kTemplateId, 240, 171, "Chapter Setup", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kChapControls};

using D = CDocSetupDlg;
// Top of check box row i: row 0 is at 18 and row 9, the last chapter, at 126, which still fits the
// frame ending at 139. Each button starts one unit higher, so that its 11 units centre on the 10
// of the box.
constexpr int Row(int i) { return 18 + 12 * i; }
// Chapter boxes run from 1309 to 1316 and their buttons from 1327 to 1334 in the same order;
// OnCommand and OnInitDialog count on the button ids being consecutive. The buttons of the front
// page and of chapter 1 are hidden.
constexpr DlgControl kDocControls[] = {
    {D::kIdFrame, CtlKind::GroupBox, "Include in document", 0, {7, 7, 236, 132}, 0},
    {D::kIdFrontPage, CtlKind::CheckBox, "Front Page", 0, {14, Row(0), 150, 10}, CS_TABSTOP},
    {D::kIdSpecifyFront, CtlKind::PushButton, "Specify", 0, {180, Row(0) - 1, 50, 11}, CS_HIDDEN},
    {D::kIdContents, CtlKind::CheckBox, "Table of Contents", 0, {14, Row(1), 150, 10}, CS_TABSTOP},
    {1309, CtlKind::CheckBox, "Project Data", 0, {14, Row(2), 150, 10}, CS_TABSTOP},
    {1327, CtlKind::PushButton, "Specify", 0, {180, Row(2) - 1, 50, 11}, CS_HIDDEN},
    {1310, CtlKind::CheckBox, "Material Types", 0, {14, Row(3), 150, 10}, CS_TABSTOP},
    {1328, CtlKind::PushButton, "Specify", 0, {180, Row(3) - 1, 50, 11}, CS_TABSTOP},
    {1311, CtlKind::CheckBox, "Design Parameters", 0, {14, Row(4), 150, 10}, CS_TABSTOP},
    {1329, CtlKind::PushButton, "Specify", 0, {180, Row(4) - 1, 50, 11}, CS_TABSTOP},
    {1312, CtlKind::CheckBox, "Reference Lines", 0, {14, Row(5), 150, 10}, CS_TABSTOP},
    {1330, CtlKind::PushButton, "Specify", 0, {180, Row(5) - 1, 50, 11}, CS_TABSTOP},
    {1313, CtlKind::CheckBox, "Cross Sections", 0, {14, Row(6), 150, 10}, CS_TABSTOP},
    {1331, CtlKind::PushButton, "Specify", 0, {180, Row(6) - 1, 50, 11}, CS_TABSTOP},
    {1314, CtlKind::CheckBox, "Reinforcement Types", 0, {14, Row(7), 150, 10}, CS_TABSTOP},
    {1332, CtlKind::PushButton, "Specify", 0, {180, Row(7) - 1, 50, 11}, CS_TABSTOP},
    {1315, CtlKind::CheckBox, "Capacity Charts", 0, {14, Row(8), 150, 10}, CS_TABSTOP},
    {1333, CtlKind::PushButton, "Specify", 0, {180, Row(8) - 1, 50, 11}, CS_TABSTOP},
    {1316, CtlKind::CheckBox, "Results from Design Calculations", 0, {14, Row(9), 150, 10}, CS_TABSTOP},
    {1334, CtlKind::PushButton, "Specify", 0, {180, Row(9) - 1, 50, 11}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::GroupBox, "Figures", 0, {7, 144, 236, 28}, 0},
    {IDC_STATIC, CtlKind::Static, "Figure frame height:", 0, {14, 157, 80, 8}, 0},
    {D::kIdHeight, CtlKind::Edit, "", 0, {96, 155, 30, 12}, CS_BORDER | CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "mm", 0, {130, 157, 15, 8}, 0},
    {IDOK, CtlKind::PushButton, "OK", 0, {136, 179, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {193, 179, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kDoc = {D::kTemplateId, 250, 200, "Document Setup", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
                              kDocControls};

}  // namespace

// ---- Chapter setup

const DlgTemplate& CChapSetupDlg::Template() { return kChap; }

CChapSetupDlg::CChapSetupDlg(CWnd* parent) : CDialog(kChap, parent) {}

// Puts the chapter's title and part names on the boxes and hides those without a part. With a
// chapter number outside 1 to 8 the template's own texts stay and all twelve boxes remain visible.
bool CChapSetupDlg::OnInitDialog() {
    SetWindowText(LoadResourceString(kStrChapterSetup));
    if (m_ChapterNo >= 1 && m_ChapterNo <= 8) {
        const Chapter& c = kChapters[m_ChapterNo - 1];
        SetDlgItemText(kIdGroup, LoadResourceString(c.title));
        for (int i = 0; i < kParts; ++i) {
            if (c.parts[i])
                SetDlgItemText(kPartIds[i], LoadResourceString(c.parts[i]));
            else if (CWnd* box = GetDlgItem(kPartIds[i]))
                box->ShowWindow(false);
        }
    }
    return CDialog::OnInitDialog();
}

// Exchanges all twelve flags, hidden boxes included; this is what lets the flags of hidden parts
// survive an OK.
void CChapSetupDlg::DoDataExchange(CDataExchange& dx) {
    for (int i = 0; i < kParts; ++i) DDX_Check(dx, kPartIds[i], m_Incl[i]);
}

// ---- Document setup

const DlgTemplate& CDocSetupDlg::Template() { return kDoc; }

CDocSetupDlg::CDocSetupDlg() : CDialog(kDoc) {}

// Defined here, where CDesignDoc is a complete type: the header only declares that class, and the
// unique_ptr needs the full type to delete the working copy.
CDocSetupDlg::~CDocSetupDlg() = default;

bool CDocSetupDlg::OnInitDialog() {
    CDesignDoc* report = m_pDoc ? m_pDoc->GetDesignDoc() : nullptr;
    // Ending here leaves m_pWork null, which is why Specify and OnOK test it before use.
    if (!report) {
        EndDialog(IDCANCEL);
        return false;
    }
    m_pWork = std::make_unique<CDesignDoc>(*report);
    SetWindowText(LoadResourceString(kStrDocSetup));
    SetDlgItemText(kIdFrame, LoadResourceString(kStrSectionForces));
    SetDlgItemText(kIdFrontPage, LoadResourceString(kFrontPageString));
    SetDlgItemText(kIdContents, LoadResourceString(kContentsString));
    for (int i = 0; i < 8; ++i) {
        SetDlgItemText(kChapterIds[i], LoadResourceString(kChapters[i].title));
        SetDlgItemText(kIdSpecifyFirst + i, LoadResourceString(kStrSpecify));
    }
    // The members are filled before the base call at the end, so that the exchange finds the
    // report's values and not the zeros they start with.
    m_InclFrontPage = m_pWork->GetInclFrontPage();
    m_InclContents = m_pWork->GetInclTableOfCont();
    for (int i = 0; i < 8; ++i) m_InclChap[i] = m_pWork->GetInclChap(i + 1);
    // The report holds the height in 0.1 mm and the dialog in whole mm; the division drops the
    // tenths, so 1133 shows as 113.
    m_PlotHeight = m_pWork->GetPaperPlotHeight() / 10;
    return CDialog::OnInitDialog();
}

// Moves values between the controls and the members only. The working copy gets them in OnOK, so a
// failed height check leaves it untouched.
void CDocSetupDlg::DoDataExchange(CDataExchange& dx) {
    for (int i = 0; i < 7; ++i) DDX_Check(dx, kChapterIds[i], m_InclChap[i]);
    DDX_Text(dx, kIdHeight, m_PlotHeight);
    DDV_MinMaxInt(dx, kIdHeight, m_PlotHeight, kMinHeight, kMaxHeight);
    DDX_Check(dx, kChapterIds[7], m_InclChap[7]);
    DDX_Check(dx, kIdFrontPage, m_InclFrontPage);
    DDX_Check(dx, kIdContents, m_InclContents);
}

bool CDocSetupDlg::OnCommand(int id, unsigned code) {
    // Turns the button id into a chapter number from 1 to 8: 1327 gives 1 and 1331 gives 5. The
    // front page's button, 1325, lies below the range and goes to the base class.
    if (code == BN_CLICKED && id >= kIdSpecifyFirst && id < kIdSpecifyFirst + 8) {
        Specify(id - kIdSpecifyFirst + 1);
        return true;
    }
    return CDialog::OnCommand(id, code);
}

// Expects a chapter from 1 to 8, as OnCommand guarantees; the table is indexed without a further
// check. Flags are numbered from 0 in the dialog and parts from 1 in the report, hence p + 1.
void CDocSetupDlg::Specify(int chapter) {
    if (!m_pWork) return;
    const int handed = kChapters[chapter - 1].handed;
    if (chapter == 5) {
        CChapPlSetupDlg dlg(this);
        dlg.m_ChapterNo = chapter;
        // Part 7 of chapter 5 carries the figure list. The block is looked up in the working copy,
        // not in the model's report, and when it is missing the dialog gets a null list.
        CDesignDocText* block = m_pWork->GetChapAndPart(5, 7);
        dlg.m_pPlots = block ? block->GetPlotArray() : nullptr;
        for (int p = 0; p < handed; ++p) dlg.m_Incl[p] = m_pWork->GetInclChapAndPart(chapter, p + 1);
        if (dlg.DoModal() != IDOK) return;
        for (int p = 0; p < handed; ++p) m_pWork->SetInclChapAndPart(chapter, p + 1, dlg.m_Incl[p]);
        return;
    }
    CChapSetupDlg dlg(this);
    dlg.m_ChapterNo = chapter;
    for (int p = 0; p < handed; ++p) dlg.m_Incl[p] = m_pWork->GetInclChapAndPart(chapter, p + 1);
    // Any answer but OK leaves this chapter's flags in the working copy as they were; flags
    // confirmed earlier for other chapters stay.
    if (dlg.DoModal() != IDOK) return;
    for (int p = 0; p < handed; ++p) m_pWork->SetInclChapAndPart(chapter, p + 1, dlg.m_Incl[p]);
}

void CDocSetupDlg::OnOK() {
    // A missing copy or document, or a height out of range, returns without EndDialog, so the
    // dialog stays open and nothing has been stored.
    if (!m_pWork || !m_pDoc || !UpdateData(true)) return;
    const int largest = static_cast<int>(m_pDoc->GetPrintRect2().Width() * kTwoThirds);
    // Both values are in 0.1 mm. With a text width of 1700 the largest height is 1133, so an entry
    // of 120 mm (1200) is cut to 1133 without a message, while 80 mm stays 800.
    const int h = std::min(m_PlotHeight * 10, largest);
    // Figures keep the ratio 3 to 2: 800 high gives 1200 wide and 1133 gives 1699. As kTwoThirds
    // lies just below two thirds, the width cannot exceed the text width.
    const int paperWidth = h * 3 / 2;
    m_pDoc->SetPaperPlotWidth(paperWidth);
    m_pDoc->SetPlotHeightPt(static_cast<int>(h * kPaperToScreen));
    m_pDoc->SetPlotWidthPt(static_cast<int>(paperWidth * kPaperToScreen));
    m_pWork->SetPaperPlotHeight(h);
    m_pWork->SetInclFrontPage(m_InclFrontPage);
    m_pWork->SetInclTableOfCont(m_InclContents);
    for (int i = 0; i < 8; ++i) m_pWork->SetInclChap(i + 1, m_InclChap[i]);
    // Read before the move below, which leaves m_pWork null.
    const int docNo = m_pWork->GetDocNo();
    m_pDoc->SetDesignDoc(std::move(m_pWork));  // the former report goes with the returned pointer
    // Without a model pointer the new report is still in place, but no change is recorded.
    if (m_pStructure) ReportDesignDocChange(*m_pStructure, docNo);
    EndDialog(IDOK);
}

void CDocSetupDlg::OnCancel() {
    {
        // The inner block ends the wait cursor once the copy is deleted, before the dialog closes.
        CWaitCursor wait;
        m_pWork.reset();
    }
    EndDialog(IDCANCEL);
}

}  // namespace vx
