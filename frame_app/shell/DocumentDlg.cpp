// The report contents dialogs.
//
// CDocumentDlg's OK/Cancel protocol:
// 1. OnInitDialog: the working copies from the report: the front-page text of block (0, 1), the
//    part flags of chapters 1 to 4, and a copy of the figures of each chapter's figure block
//    (empty when the report has no such block).
// 2. "Specify" of a chapter (SpecifyChapter) hands the chapter dialog a copy of the working
//    figures and part flags; only its OK takes them back into the working copies.
// 3. OK (OnOK): the height is read and checked first (30 to 130 mm); a refusal keeps the dialog
//    open with everything as it was. Then the front-page text, the part flags (chapters 1 to 4
//    in order) and the figures of each chapter whose figure block exists go into the report, and
//    the working copies are dropped.
// 4. Cancel (OnCancel) drops the working copies; the report is untouched.
//
// A chapter dialog edits the figure array it was handed in place; every delete or move fills the
// list again, so that the captions are numbered in list order.
#include "frame_app/shell/DocumentDlg.h"

#include <algorithm>
#include <utility>

#include "frame_app/plots/PlotTextDlg.h"
#include "frame_app/shell/ReportDialogResources.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "frame_app/shell/VexaFrameView.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "reports/FrameDoc.h"

namespace vx {

namespace {

// ---- The chapter dialogs' templates: the part boxes in index order down the left, the figure
// list and its buttons on the right, OK, Cancel and Help below.
constexpr int kChapterWidth = 300, kBoxStep = 12, kBoxTop = 19, kRightColumn = 155, kRightBottom = 194;
// The entries that ChapterControls adds besides the part boxes: the group box, the list with its
// caption and five buttons, then OK, Cancel and Help. A control added there must be counted here,
// because the array is sized by this number.
constexpr int kFixedControls = 11;

// 16 units of frame plus 12 for each box: 16 rows give 208, 8 rows give 112.
constexpr int ChapterGroupHeight(size_t rows) { return 16 + static_cast<int>(rows) * kBoxStep; }
// The buttons stand below the taller of the two columns. With 16 rows the group ends at 7 + 208 =
// 215 and the buttons start at 221; with 8 rows it ends at 119, so the right column decides and
// they start at 200.
constexpr int ChapterButtonsTop(size_t rows) { return std::max(7 + ChapterGroupHeight(rows), kRightBottom) + 6; }
// Leaves room for the 14 unit buttons and a margin of 7: 242 for 16 rows, 221 for 8.
constexpr int ChapterHeight(size_t rows) { return ChapterButtonsTop(rows) + 21; }

// Builds a chapter template's controls while compiling. N comes from the table itself, so a row
// added to a table gets its box, and the group and the dialog grow with it.
template <size_t N>
constexpr std::array<DlgControl, N + kFixedControls> ChapterControls(const ChapterPartRow (&rows)[N], int helpId) {
    using C = CCustChapterDlg;
    std::array<DlgControl, N + kFixedControls> c{};
    size_t k = 0;
    c[k++] = {1436, CtlKind::GroupBox, nullptr, 61817, {7, 7, 140, ChapterGroupHeight(N)}, 0};
    // The place comes from the position in the table and not from the part index: the first box
    // stands at 19, the second at 31. A row brings either a text of its own or a string id, with
    // the other one null or 0.
    for (size_t i = 0; i < N; ++i)
        c[k++] = {rows[i].checkId,
                  CtlKind::CheckBox,
                  rows[i].label,
                  rows[i].stringId,
                  {14, kBoxTop + static_cast<int>(i) * kBoxStep, 128, 10},
                  CS_TABSTOP};
    c[k++] = {1353, CtlKind::Static, nullptr, 61818, {kRightColumn, 7, 138, 8}, 0};
    c[k++] = {C::kIdList, CtlKind::ListBox, "", 0, {kRightColumn, 18, 138, 108}, CS_TABSTOP | CS_BORDER};
    c[k++] = {C::kIdDelete, CtlKind::PushButton, nullptr, 61819, {kRightColumn, 132, 66, 14}, CS_TABSTOP};
    c[k++] = {C::kIdEdit, CtlKind::PushButton, nullptr, 61820, {kRightColumn + 72, 132, 66, 14}, CS_TABSTOP};
    c[k++] = {C::kIdDeleteAll, CtlKind::PushButton, "Delete all!", 0, {kRightColumn, 150, 66, 14}, CS_TABSTOP};
    c[k++] = {C::kIdUp, CtlKind::PushButton, "Move\r\nplot up", 0, {kRightColumn, 168, 66, 20}, CS_TABSTOP};
    c[k++] = {C::kIdDown, CtlKind::PushButton, "Move\r\nplot down", 0, {kRightColumn + 72, 168, 66, 20}, CS_TABSTOP};
    const int y = ChapterButtonsTop(N);
    c[k++] = {IDOK, CtlKind::PushButton, nullptr, 61600, {7, y, 50, 14}, CS_DEFAULT | CS_TABSTOP};
    c[k++] = {IDCANCEL, CtlKind::PushButton, nullptr, 61601, {64, y, 50, 14}, CS_TABSTOP};
    // The id of the help button is a parameter because it differs between chapters; the
    // constructor must be given the same one.
    c[k++] = {helpId, CtlKind::PushButton, nullptr, 61602, {kChapterWidth - 57, y, 50, 14}, CS_TABSTOP};
    return c;
}

constexpr unsigned kDialogStyle = DS_MODALFRAME | DS_CAPTION | DS_SYSMENU;

// Keep each table in index order: the boxes stand in that order from the top.
constexpr ChapterPartRow kGeomRows[] = {
    {0, 1348, 61810, nullptr},
    {1, 1349, 61811, nullptr},
    {2, 1350, 61812, nullptr},
    {3, 1351, 61813, nullptr},
    {4, 1352, 61814, nullptr},
    {5, 1435, 61815, nullptr},
    {6, 1422, 0, "Traffic lines"},
    {7, 1438, 0, "Traffic loads"},
    {8, 1532, 0, "Creep combinations"},
    {9, 1533, 0, "Axial force level"},
    {10, 1423, 0, "Models"},
    {11, 1770, 0, "Calculation groups"},
    {12, 1771, 0, "Userdefined spectras"},
    {13, 1772, 0, "Tendons"},
    {14, 1773, 0, "Buckling lengths"},
    {18, 1307, 61816, nullptr},
};
// Used twice, for the button in the template and for the constructor, so that OnCommand recognises
// the click.
constexpr int kGeomHelpId = 1630;
constexpr auto kGeomControls = ChapterControls(kGeomRows, kGeomHelpId);
constexpr DlgTemplate kGeom = {CCustGeomDlg::kTemplateId,
                               kChapterWidth,
                               ChapterHeight(std::size(kGeomRows)),
                               nullptr,
                               61821,
                               kDialogStyle,
                               kGeomControls};

// The first number is the index of the part flag, not the position: flag 18 has the eighth box
// here. Control ids such as 1444 and 1376 come back in the combinations table, which does no harm
// because the two dialogs are separate windows.
constexpr ChapterPartRow kResultRows[] = {
    {0, 1443, 21831, nullptr},   {1, 1444, 21832, nullptr},  {2, 1445, 21833, nullptr},
    {3, 1446, 21834, nullptr},   {4, 1375, 21835, nullptr},  {5, 1447, 0, "Section forces for traffic loads"},
    {6, 1377, 0, "Eigen modes"}, {18, 1376, 61816, nullptr},
};
constexpr int kResultHelpId = 1640;
constexpr auto kResultControls = ChapterControls(kResultRows, kResultHelpId);
constexpr DlgTemplate kResult = {CCustResultDlg::kTemplateId,
                                 kChapterWidth,
                                 ChapterHeight(std::size(kResultRows)),
                                 nullptr,
                                 21830,
                                 kDialogStyle,
                                 kResultControls};

constexpr ChapterPartRow kCombRows[] = {
    {0, 1371, 21841, nullptr},          {1, 1444, 21842, nullptr},
    {2, 1445, 21843, nullptr},          {3, 1446, 21844, nullptr},
    {4, 1375, 21845, nullptr},          {5, 1457, 0, "Sorted combinations"},
    {6, 1458, 0, "Sorted comb. lines"}, {7, 1459, 0, "Sorted comb. lines results"},
    {18, 1376, 21846, nullptr},
};
constexpr int kCombHelpId = 1641;
constexpr auto kCombControls = ChapterControls(kCombRows, kCombHelpId);
constexpr DlgTemplate kComb = {CCustCombDlg::kTemplateId,
                               kChapterWidth,
                               ChapterHeight(std::size(kCombRows)),
                               nullptr,
                               21840,
                               kDialogStyle,
                               kCombControls};

// The last row has index 10 here and 18 in the other three tables. FigurePart gives one more than
// that in each case, 11 and 19. The control ids do not follow the index (part 5 has 2107, part 8
// has 2105), so they cannot be worked out from it.
constexpr ChapterPartRow kSteelRows[] = {
    {0, 2100, 0, "Steel material parameters"},
    {1, 2101, 0, "Steel design parameters"},
    {2, 2102, 0, "Steel section design par."},
    {3, 2103, 0, "Steel sections"},
    {4, 2104, 0, "UR for ord. loadcomb."},
    {5, 2107, 0, "Stresses for ord. loadcomb"},
    {6, 2108, 0, "UR for traffic loads"},
    {7, 2109, 0, "Stresses for traffic loads"},
    {8, 2105, 0, "UR for sorted lines."},
    {9, 2106, 0, "Stresses for sorted lines."},
    {10, 1376, 61816, nullptr},
};
// The same number as in the results dialog; each dialog compares only with its own.
constexpr int kSteelHelpId = 1640;
constexpr auto kSteelControls = ChapterControls(kSteelRows, kSteelHelpId);
constexpr DlgTemplate kSteel = {CCustomSteelDesignDlg::kTemplateId,
                                kChapterWidth,
                                ChapterHeight(std::size(kSteelRows)),
                                "Steel design contents",
                                0,
                                kDialogStyle,
                                kSteelControls};

// ---- The front page.
using F = CCustFrontDlg;
constexpr DlgControl kFrontControls[] = {
    {1358, CtlKind::Static, nullptr, 61806, {7, 7, 150, 8}, 0},
    {F::kIdText, CtlKind::Edit, "", 0, {7, 18, 220, 90}, CS_TABSTOP | CS_MULTILINE},
    {IDOK, CtlKind::PushButton, nullptr, 61600, {7, 114, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, 61601, {64, 114, 50, 14}, CS_TABSTOP},
    {F::kIdHelp, CtlKind::PushButton, nullptr, 61602, {177, 114, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kFront = {F::kTemplateId, 234, 135, nullptr, 61805, kDialogStyle, kFrontControls};

// ---- The contents.
using D = CDocumentDlg;
// Of the six check boxes, only the one for the table of contents has no "Specify" button beside
// it.
constexpr DlgControl kDocumentControls[] = {
    {1437, CtlKind::GroupBox, nullptr, 21792, {7, 7, 200, 102}, 0},
    {D::kIdFrontPage, CtlKind::CheckBox, nullptr, 21793, {14, 20, 126, 10}, CS_TABSTOP},
    {D::kIdSpecifyFront, CtlKind::PushButton, nullptr, 61807, {150, 18, 50, 13}, CS_TABSTOP},
    {D::kIdContents, CtlKind::CheckBox, nullptr, 21794, {14, 35, 126, 10}, CS_TABSTOP},
    {D::kIdGeometry, CtlKind::CheckBox, nullptr, 21795, {14, 50, 126, 10}, CS_TABSTOP},
    {D::kIdSpecifyGeometry, CtlKind::PushButton, nullptr, 61807, {150, 48, 50, 13}, CS_TABSTOP},
    {D::kIdResults, CtlKind::CheckBox, nullptr, 21796, {14, 65, 126, 10}, CS_TABSTOP},
    {D::kIdSpecifyResults, CtlKind::PushButton, nullptr, 61807, {150, 63, 50, 13}, CS_TABSTOP},
    {D::kIdLoadcomb, CtlKind::CheckBox, nullptr, 21797, {14, 80, 126, 10}, CS_TABSTOP},
    {D::kIdSpecifyLoadcomb, CtlKind::PushButton, nullptr, 61807, {150, 78, 50, 13}, CS_TABSTOP},
    {D::kIdSteelDesign, CtlKind::CheckBox, "Steel design", 0, {14, 95, 126, 10}, CS_TABSTOP},
    {D::kIdSpecifySteel, CtlKind::PushButton, "Specify", 0, {150, 93, 50, 13}, CS_TABSTOP},
    {1440, CtlKind::GroupBox, nullptr, 21798, {7, 114, 200, 30}, 0},
    {IDC_STATIC, CtlKind::Static, nullptr, 21799, {14, 128, 80, 8}, 0},
    {D::kIdPlotHeight, CtlKind::Edit, "", 0, {98, 126, 40, 12}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, nullptr, 21800, {142, 128, 24, 8}, 0},
    {IDOK, CtlKind::PushButton, nullptr, 61600, {214, 7, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, 61601, {214, 24, 50, 14}, CS_TABSTOP},
    {D::kIdHelp, CtlKind::PushButton, nullptr, 61602, {214, 41, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kDocument = {D::kTemplateId, 271, 151, nullptr, 21790, kDialogStyle, kDocumentControls};

// The front page is block (0, 1).
constexpr int kFrontChapter = 0, kFrontPart = 1;

// The array owns its figures through unique_ptr and cannot simply be assigned, so each figure is
// copied. Changes to the copy leave the source alone, which is what lets Cancel work. The entries
// must not be null.
CFrameDocText::PlotArray CopyOf(const CFrameDocText::PlotArray& plots) {
    CFrameDocText::PlotArray copy;
    copy.reserve(plots.size());
    for (const auto& p : plots) copy.push_back(std::make_unique<CFrameDocPlot>(*p));
    return copy;
}

}  // namespace

// ==== Chapter dialogs

CCustChapterDlg::CCustChapterDlg(const DlgTemplate& tpl, std::span<const ChapterPartRow> rows, int helpId,
                                 int helpContext)
    : CDialog(tpl), m_rows(rows), m_helpId(helpId), m_helpContext(helpContext) {}

// The index counts from 0 and the figure number from 1: chapter 2, index 0 and caption "Moments"
// give "Fig.2.1    Moments".
std::string CCustChapterDlg::FigureLine(int chapter, int i, const std::string& caption) {
    return Format("Fig.%d.%d    %s", chapter, i + 1, caption.c_str());
}

CListBox* CCustChapterDlg::List() const { return GetControl<CListBox>(kIdList); }

// The list control exists only after the base call, so the filling comes second.
bool CCustChapterDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    FillList();
    return true;
}

// The row's index picks the flag, so the order of the table does not matter here. Flags without a
// box, such as 15 to 17 in the geometry dialog, pass through unchanged.
void CCustChapterDlg::DoDataExchange(CDataExchange& dx) {
    for (const ChapterPartRow& r : m_rows) DDX_Check(dx, r.checkId, m_Parts[static_cast<size_t>(r.index)]);
}

// Empties the list even when there is no figure array. Refilling also loses the choice, so callers
// that want a row chosen must set it again afterwards.
void CCustChapterDlg::FillList() {
    CListBox* list = List();
    if (!list) return;
    list->ResetContent();
    if (!m_Plots) return;
    for (size_t i = 0; i < m_Plots->size(); ++i)
        list->AddString(FigureLine(m_Chapter, static_cast<int>(i), (*m_Plots)[i]->GetText()));
}

void CCustChapterDlg::DeleteSelected() {
    CListBox* list = List();
    const int sel = list ? list->GetCurSel() : -1;
    // A row number of 0 or more also proves that the list exists, which the lines below rely on.
    if (!m_Plots || sel < 0 || sel >= static_cast<int>(m_Plots->size())) return;
    m_Plots->erase(m_Plots->begin() + sel);
    FillList();
    // Chooses the row above the deleted one: after row 2 goes, row 1 is chosen. After row 0 goes,
    // the new row 0 is chosen, and an empty list gets no choice.
    if (list->GetCount() > 0) list->SetCurSel(std::max(sel - 1, 0));
}

// Works at once and without a question, but on the copy that SpecifyChapter made, so Cancel brings
// the figures back.
void CCustChapterDlg::DeleteAll() {
    if (m_Plots) m_Plots->clear();
    FillList();
}

void CCustChapterDlg::EditSelected() {
    CListBox* list = List();
    const int sel = list ? list->GetCurSel() : -1;
    if (!m_Plots || sel < 0 || sel >= static_cast<int>(m_Plots->size())) return;
    // The reference stays good while the text dialog runs, since the array is not touched until it
    // closes.
    CFrameDocPlot& plot = *(*m_Plots)[static_cast<size_t>(sel)];
    CPlotTextDlg dlg(nullptr, plot.GetText().c_str(), CPlotTextDlg::kModePlot);
    // Leaving the text dialog any other way keeps the old caption.
    if (dlg.DoModal() != IDOK) return;
    plot.SetText(dlg.m_Text);
    FillList();
    list->SetCurSel(sel);
}

// The step is -1 for up and +1 for down. With three figures, row 2 moved up changes places with
// row 1, and the refill numbers both anew. At either end of the list nothing happens.
void CCustChapterDlg::MoveSelected(int step) {
    CListBox* list = List();
    const int sel = list ? list->GetCurSel() : -1;
    const int count = m_Plots ? static_cast<int>(m_Plots->size()) : 0;
    const int to = sel + step;
    // The row needs its own check: with none chosen, -1 + 1 gives the target 0, which looks valid.
    if (count < 2 || sel < 0 || sel >= count || to < 0 || to >= count) return;
    std::swap((*m_Plots)[static_cast<size_t>(sel)], (*m_Plots)[static_cast<size_t>(to)]);
    FillList();
    // The choice follows the figure, so repeated clicks carry it further.
    list->SetCurSel(to);
}

bool CCustChapterDlg::OnCommand(int id, unsigned code) {
    if (code != BN_CLICKED) return CDialog::OnCommand(id, code);
    switch (id) {
    case kIdDelete: DeleteSelected(); return true;
    case kIdDeleteAll: DeleteAll(); return true;
    case kIdEdit: EditSelected(); return true;
    case kIdUp: MoveSelected(-1); return true;
    case kIdDown: MoveSelected(+1); return true;
    default: break;
    }
    // Stands outside the switch because the id is a member and a case label must be a constant.
    if (id == m_helpId) {
        ShowHelp(static_cast<unsigned>(m_helpContext));
        return true;
    }
    return CDialog::OnCommand(id, code);
}

const DlgTemplate& CCustGeomDlg::Template() { return kGeom; }
// The template's number also serves as the help context, here and in the other three chapter
// dialogs.
CCustGeomDlg::CCustGeomDlg() : CCustChapterDlg(kGeom, kGeomRows, kGeomHelpId, kTemplateId) {}
const DlgTemplate& CCustResultDlg::Template() { return kResult; }
CCustResultDlg::CCustResultDlg() : CCustChapterDlg(kResult, kResultRows, kResultHelpId, kTemplateId) {}
const DlgTemplate& CCustCombDlg::Template() { return kComb; }
CCustCombDlg::CCustCombDlg() : CCustChapterDlg(kComb, kCombRows, kCombHelpId, kTemplateId) {}
const DlgTemplate& CCustomSteelDesignDlg::Template() { return kSteel; }
CCustomSteelDesignDlg::CCustomSteelDesignDlg() : CCustChapterDlg(kSteel, kSteelRows, kSteelHelpId, kTemplateId) {}

// ==== Front page

const DlgTemplate& CCustFrontDlg::Template() { return kFront; }

CCustFrontDlg::CCustFrontDlg(CWnd* parent) : CDialog(kFront, parent) {}

void CCustFrontDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdText, m_Text);
    // Follows the exchange of the same field, so that the length is checked on the text just read.
    DDV_MaxChars(dx, kIdText, m_Text, kMaxChars);
}

// Ends the dialog itself instead of calling the base, as the fields have been read already.
void CCustFrontDlg::OnOK() {
    if (!UpdateData(true)) return;
    // The front page's last line ends like every other.
    if (!m_Text.empty() && m_Text.back() != '\n') {
        // "Bridge A" becomes "Bridge A" with a line end. Empty text stays empty, and text that
        // already ends in a line feed is left alone, so opening the dialog again does not add
        // blank lines.
        m_Text += "\r\n";
        UpdateData(false);
    }
    EndDialog(IDOK);
}

bool CCustFrontDlg::OnCommand(int id, unsigned code) {
    if (id == kIdHelp && code == BN_CLICKED) {
        ShowHelp(kHelpContext);
        return true;
    }
    return CDialog::OnCommand(id, code);
}

// ==== Contents

const DlgTemplate& CDocumentDlg::Template() { return kDocument; }

CDocumentDlg::CDocumentDlg(CVexaFrameView* parent) : CDialog(kDocument, parent), m_view(parent) {}

// Null without a view, and perhaps with one, so callers test the result before use.
CVexaFrameDoc* CDocumentDlg::Document() const { return m_view ? m_view->GetFrameDocument() : nullptr; }

// The part number of the block that holds a chapter's figures: 11 for the last chapter, 19 for the
// others. Opening, "Specify" and OK all ask here and so reach the same block.
int CDocumentDlg::FigurePart(int chapter) { return chapter == kChapters ? 11 : 19; }

bool CDocumentDlg::OnInitDialog() {
    // The same dialog object may be run again; figures from an earlier run must not remain for a
    // chapter that has no block now.
    ClearWorkingCopies();
    if (CVexaFrameDoc* doc = Document()) {
        m_FrontPageText.clear();
        if (const CFrameDocText* front = doc->FindText(kFrontChapter, kFrontPart)) front->GetText(m_FrontPageText);
        // Runs over the full range of flags, including indexes that have no box, so that OK writes
        // those back as they were.
        for (int i = 0; i < CCustChapterDlg::kMaxParts; ++i) {
            m_Parts[0][static_cast<size_t>(i)] = doc->GetGeometryPart(i);
            m_Parts[1][static_cast<size_t>(i)] = doc->GetResultsPart(i);
            m_Parts[2][static_cast<size_t>(i)] = doc->GetLoadcombPart(i);
        }
        // The steel chapter has its own number of parts, so it gets a loop of its own.
        for (int i = 0; i < kSteelParts; ++i) m_Parts[3][static_cast<size_t>(i)] = doc->GetSteelDesignPart(i);
        for (int c = 1; c <= kChapters; ++c)
            if (const CFrameDocText* block = doc->FindText(c, FigurePart(c)))
                m_Figures[static_cast<size_t>(c - 1)] = CopyOf(block->GetPlotArray());
    }
    return CDialog::OnInitDialog();
}

// These flags and the height stay in the members: OnOK does not write them into the report.
void CDocumentDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Check(dx, kIdFrontPage, m_InclFrontPage);
    DDX_Check(dx, kIdContents, m_InclTableOfCont);
    DDX_Check(dx, kIdGeometry, m_InclGeometry);
    DDX_Check(dx, kIdResults, m_InclResults);
    DDX_Check(dx, kIdLoadcomb, m_InclLoadcomb);
    DDX_Check(dx, kIdSteelDesign, m_InclSteelDesign);
    DDX_Text(dx, kIdPlotHeight, m_PlotHeight);
    DDV_MinMaxInt(dx, kIdPlotHeight, m_PlotHeight, kMinPlotHeight, kMaxPlotHeight);
}

// Lets a chapter dialog work on copies and takes them over only on OK. Even then the report itself
// is unchanged until this dialog's own OnOK.
void CDocumentDlg::SpecifyChapter(int chapter) {
    const size_t c = static_cast<size_t>(chapter - 1);
    // Declared before the dialog, which keeps a plain pointer to it, so that it is destroyed after
    // the dialog.
    CFrameDocText::PlotArray edited = CopyOf(m_Figures[c]);
    std::unique_ptr<CCustChapterDlg> dlg;
    switch (chapter) {
    case 1: dlg = std::make_unique<CCustGeomDlg>(); break;
    case 2: dlg = std::make_unique<CCustResultDlg>(); break;
    case 3: dlg = std::make_unique<CCustCombDlg>(); break;
    default: dlg = std::make_unique<CCustomSteelDesignDlg>(); break;
    }
    CVexaFrameDoc* doc = Document();
    const CFrameDocText* block = doc ? doc->FindText(chapter, FigurePart(chapter)) : nullptr;
    // The first number in the captions. It is 0 without a block, but then there are no figures to
    // number either.
    dlg->m_Chapter = block ? block->GetChapter() : 0;
    dlg->m_Plots = &edited;
    dlg->m_Parts = m_Parts[c];
    // On Cancel the edited copy is dropped here together with the dialog.
    if (dlg->DoModal() != IDOK) return;
    const int parts = PartCount(chapter);
    for (int i = 0; i < parts; ++i) m_Parts[c][static_cast<size_t>(i)] = dlg->m_Parts[static_cast<size_t>(i)];
    // Must come last, because the move empties the array the dialog points to.
    m_Figures[c] = std::move(edited);
}

void CDocumentDlg::SpecifyFront() {
    CCustFrontDlg dlg(this);
    dlg.m_Text = m_FrontPageText;
    // On Cancel the earlier text stays. The text taken over here reaches the report only through
    // OnOK.
    if (dlg.DoModal() == IDOK) m_FrontPageText = dlg.m_Text;
}

bool CDocumentDlg::OnCommand(int id, unsigned code) {
    if (code != BN_CLICKED) return CDialog::OnCommand(id, code);
    switch (id) {
    case kIdSpecifyFront: SpecifyFront(); return true;
    case kIdSpecifyGeometry: SpecifyChapter(1); return true;
    case kIdSpecifyResults: SpecifyChapter(2); return true;
    case kIdSpecifyLoadcomb: SpecifyChapter(3); return true;
    case kIdSpecifySteel: SpecifyChapter(4); return true;
    case kIdHelp: ShowHelp(kHelpContext); return true;
    default: return CDialog::OnCommand(id, code);
    }
}

// Nothing is written until the fields have passed their checks, so a refused height cannot leave
// the report half changed.
void CDocumentDlg::OnOK() {
    if (!UpdateData(true)) return;
    if (CVexaFrameDoc* doc = Document()) {
        // The text goes to two places, the report's front-page block and the structure's own
        // report data; each is skipped if it does not exist.
        if (CFrameDocText* front = doc->FindText(kFrontChapter, kFrontPart)) front->SetText(m_FrontPageText);
        if (CStructure* s = doc->GetStructure(); s && s->GetFrameDocPtr())
            s->GetFrameDocPtr()->SetFrontPageText(m_FrontPageText);
        for (int c = 1; c <= kChapters; ++c) {
            const auto& parts = m_Parts[static_cast<size_t>(c - 1)];
            for (int i = 0; i < PartCount(c); ++i) {
                const int v = parts[static_cast<size_t>(i)];
                switch (c) {
                case 1: doc->SetGeometryPart(i, v); break;
                case 2: doc->SetResultsPart(i, v); break;
                case 3: doc->SetLoadcombPart(i, v); break;
                default: doc->SetSteelDesignPart(i, v); break;
                }
            }
            // A chapter without a block is passed over: its flags are stored, but no block is made
            // for figures.
            if (CFrameDocText* block = doc->FindText(c, FigurePart(c)))
                block->SetPlotArray(m_Figures[static_cast<size_t>(c - 1)]);
        }
    }
    // The figures have been handed on by now, so the copies can go before the dialog ends.
    ClearWorkingCopies();
    EndDialog(IDOK);
}

// Without this the copies would live on in the dialog object after it has closed.
void CDocumentDlg::OnCancel() {
    ClearWorkingCopies();
    CDialog::OnCancel();
}

// Drops only the figures, which are the large part. The front-page text and the part flags stay
// until OnInitDialog reads them anew from the document.
void CDocumentDlg::ClearWorkingCopies() {
    for (auto& figures : m_Figures) figures.clear();
}

std::span<const DlgTemplate* const> ContentsDialogTemplates() {
    // Static because the returned span only points at the array, which must outlive the call.
    static const DlgTemplate* const templates[] = {&CDocumentDlg::Template(),          &CCustGeomDlg::Template(),
                                                   &CCustResultDlg::Template(),        &CCustCombDlg::Template(),
                                                   &CCustomSteelDesignDlg::Template(), &CCustFrontDlg::Template()};
    return templates;
}

}  // namespace vx
