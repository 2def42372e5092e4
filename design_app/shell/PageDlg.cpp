// Page setup and project data. The page setup's OK, in order (CPageDlg::OnOK):
// 1. The controls are read and checked (ranges and lengths); a failure keeps the dialog open.
// 2. Both band heights are computed from what the dialog holds; a band above 500 (0.1 mm) is
//    refused with its message and nothing is stored, so the report never holds settings whose
//    layout was not computed.
// 3. Texts, switches and margins are stored; a text width narrower than the figures shrinks them
//    (never the other way); the start page and the band heights are stored; the dialog ends.
// The project data's OK stores only when something differs from what the dialog was opened with,
// and then also names the report's header after the project.
#include "design_app/shell/PageDlg.h"

#include <algorithm>

#include "design_app/shell/VexaDesignDoc.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "reports/DesignDoc.h"

namespace vx {

namespace {

// Sheet width and the text width's figure ratio (0.1 mm); paper to screen units is 842 / 2970.
constexpr int kSheetWidth = 2100;
// The same factor as in the document setup; both dialogs set the figures' screen size, so the two
// values must stay equal or a figure's size would depend on which dialog set it last.
constexpr double kPaperToScreen = 0.2835016835016835;
// Margins (mm), start page and text lengths the dialog accepts.
constexpr int kMinMargin = 5, kMaxMargin = 100, kMinLeft = 7, kMaxLeft = 40, kMinRight = 7, kMaxRight = 20;
// The text limits count characters. A header within its 350 can still be refused in OnOK, because
// the band height depends on its number of lines.
constexpr int kMaxStartPage = 10000, kMaxPrefix = 6, kMaxHeader = 350, kMaxFooter = 200;

using P = CPageDlg;
// The header and footer boxes take several lines, and their line breaks are what the band heights
// are computed from. The Help button is hidden and disabled.
constexpr DlgControl kPageControls[] = {
    {IDC_STATIC, CtlKind::GroupBox, "Header", 0, {7, 7, 316, 100}, 0},
    {P::kIdHeaderOn, CtlKind::CheckBox, "Include header", 0, {14, 18, 100, 10}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Text:", 0, {14, 34, 22, 8}, 0},
    {P::kIdHeaderText, CtlKind::Edit, "", 0, {40, 32, 150, 68}, CS_MULTILINE | CS_BORDER | CS_TABSTOP},
    {P::kIdPageNo, CtlKind::CheckBox, "Include page no.", 0, {200, 18, 118, 10}, CS_TABSTOP},
    {P::kIdProjectNo, CtlKind::CheckBox, "Include project no.", 0, {200, 30, 118, 10}, CS_TABSTOP},
    {P::kIdDate, CtlKind::CheckBox, "Include time and date", 0, {200, 42, 118, 10}, CS_TABSTOP},
    {P::kIdResponsible, CtlKind::CheckBox, "Include name of responsible", 0, {200, 54, 118, 10}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Start page no:", 0, {200, 72, 60, 8}, 0},
    {P::kIdStartPage, CtlKind::Edit, "", 0, {265, 70, 50, 12}, CS_BORDER | CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Page no. prefix:", 0, {200, 88, 60, 8}, 0},
    {P::kIdPrefix, CtlKind::Edit, "", 0, {265, 86, 50, 12}, CS_BORDER | CS_TABSTOP},
    {IDC_STATIC, CtlKind::GroupBox, "Footer", 0, {7, 112, 200, 70}, 0},
    {P::kIdFooterOn, CtlKind::CheckBox, "Include footer", 0, {14, 123, 100, 10}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Text:", 0, {14, 139, 22, 8}, 0},
    {P::kIdFooterText, CtlKind::Edit, "", 0, {40, 137, 160, 40}, CS_MULTILINE | CS_BORDER | CS_TABSTOP},
    {IDC_STATIC, CtlKind::GroupBox, "Margins", 0, {214, 112, 109, 70}, 0},
    {IDC_STATIC, CtlKind::Static, "Top:", 0, {221, 124, 35, 8}, 0},
    {P::kIdTop, CtlKind::Edit, "", 0, {260, 122, 30, 12}, CS_BORDER | CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "mm", 0, {294, 124, 15, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "Bottom:", 0, {221, 138, 35, 8}, 0},
    {P::kIdBottom, CtlKind::Edit, "", 0, {260, 136, 30, 12}, CS_BORDER | CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "mm", 0, {294, 138, 15, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "Left:", 0, {221, 152, 35, 8}, 0},
    {P::kIdLeft, CtlKind::Edit, "", 0, {260, 150, 30, 12}, CS_BORDER | CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "mm", 0, {294, 152, 15, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "Right:", 0, {221, 166, 35, 8}, 0},
    {P::kIdRight, CtlKind::Edit, "", 0, {260, 164, 30, 12}, CS_BORDER | CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "mm", 0, {294, 166, 15, 8}, 0},
    {IDOK, CtlKind::PushButton, "OK", 0, {7, 190, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {64, 190, 50, 14}, CS_TABSTOP},
    {P::kIdHelp, CtlKind::PushButton, "Help", 0, {273, 190, 50, 14}, CS_HIDDEN | CS_DISABLED},
};
constexpr DlgTemplate kPage = {P::kTemplateId, 330, 211, "Page setup", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
                               kPageControls};

using D = CProjDataDlg;
constexpr DlgControl kProjControls[] = {
    {IDC_STATIC, CtlKind::Static, "Project number:", 0, {7, 9, 70, 8}, 0},
    {D::kIdProjectNo, CtlKind::Edit, "", 0, {80, 7, 60, 12}, CS_BORDER | CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Project name:", 0, {7, 27, 70, 8}, 0},
    {D::kIdName, CtlKind::Edit, "", 0, {80, 25, 133, 12}, CS_BORDER | CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Responsible:", 0, {7, 45, 70, 8}, 0},
    {D::kIdResponsible, CtlKind::Edit, "", 0, {80, 43, 60, 12}, CS_BORDER | CS_TABSTOP},
    {IDOK, CtlKind::PushButton, "OK", 0, {106, 66, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {163, 66, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kProj = {D::kTemplateId, 220, 87, "Project data", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
                               kProjControls};

// Number of line breaks, not of lines: an empty text or a single line gives 0, so the callers add
// the first line themselves. A "\r\n" pair counts once.
int LineFeeds(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

// Builds one change record, with the model's number first and the report's second, and hands its
// ownership to the model under the active application. The document setup and the project data
// both call this after storing, so their records look alike.
void ReportDesignDocChange(CStructure& model, int docNo) {
    auto id = std::make_unique<CId>();
    id->SetNo(1, model.GetNo());
    id->SetNo(2, docNo);
    id->SetCode(CID_DESIGN_DOC);
    id->SetAction(BASE_WRITE);
    model.AddChange(model.ActiveApp(), std::move(id));
}

// ---- Page setup

const DlgTemplate& CPageDlg::Template() { return kPage; }

CPageDlg::CPageDlg(CWnd* view, CVexaDesignDoc* doc) : CDialog(kPage, view), m_pDoc(doc) {}

// Gives the document only when it has a model behind it, and null otherwise. The settings are
// reached through that model, so OnInitDialog and OnOK go through here and do not use m_pDoc
// directly.
CVexaDesignDoc* CPageDlg::Document() const { return m_pDoc && m_pDoc->GetStructure() ? m_pDoc : nullptr; }

bool CPageDlg::OnInitDialog() {
    // Without a model the members keep their initial zeros and empty texts, and the dialog still
    // opens.
    if (CVexaDesignDoc* doc = Document()) {
        m_HeaderText = *doc->GetHeader();
        m_FooterText = *doc->GetFooter();
        m_Prefix = *doc->GetPageNoPrefix();
        m_InclHeader = doc->GetInclHeader();
        m_InclFooter = doc->GetInclFooter();
        m_InclPageNo = doc->GetInclPageNumber();
        m_InclProjectNo = doc->GetInclProjectNumber();
        m_InclDate = doc->GetInclDate();
        m_InclResponsible = doc->GetInclResponsible();
        m_StartPage = doc->GetStartPageNo();
        // Margins are stored in 0.1 mm and edited in whole mm: 250 shows as 25. OnOK multiplies by
        // 10 again.
        m_Top = doc->GetTopMargin() / 10;
        m_Bottom = doc->GetBottomMargin() / 10;
        m_Left = doc->GetLeftMargin() / 10;
        m_Right = doc->GetRightMargin() / 10;
    }
    // Zero until OnOK computes them, since the heights depend on what the user enters.
    m_HeaderHeight = m_FooterHeight = 0;
    return CDialog::OnInitDialog();
}

// The order is that of the members in the header. The sideways limits are tighter than those for
// top and bottom: with left at most 40 mm and right at most 20 mm, OnOK can count on a text width
// of at least 1500 (150 mm).
void CPageDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdBottom, m_Bottom);
    DDV_MinMaxInt(dx, kIdBottom, m_Bottom, kMinMargin, kMaxMargin);
    DDX_Text(dx, kIdTop, m_Top);
    DDV_MinMaxInt(dx, kIdTop, m_Top, kMinMargin, kMaxMargin);
    DDX_Text(dx, kIdLeft, m_Left);
    DDV_MinMaxInt(dx, kIdLeft, m_Left, kMinLeft, kMaxLeft);
    DDX_Text(dx, kIdFooterText, m_FooterText);
    DDV_MaxChars(dx, kIdFooterText, m_FooterText, kMaxFooter);
    DDX_Check(dx, kIdFooterOn, m_InclFooter);
    DDX_Check(dx, kIdPageNo, m_InclPageNo);
    DDX_Check(dx, kIdHeaderOn, m_InclHeader);
    DDX_Text(dx, kIdStartPage, m_StartPage);
    DDV_MinMaxInt(dx, kIdStartPage, m_StartPage, 0, kMaxStartPage);
    DDX_Text(dx, kIdPrefix, m_Prefix);
    DDV_MaxChars(dx, kIdPrefix, m_Prefix, kMaxPrefix);
    DDX_Text(dx, kIdHeaderText, m_HeaderText);
    DDV_MaxChars(dx, kIdHeaderText, m_HeaderText, kMaxHeader);
    DDX_Text(dx, kIdRight, m_Right);
    DDV_MinMaxInt(dx, kIdRight, m_Right, kMinRight, kMaxRight);
    DDX_Check(dx, kIdDate, m_InclDate);
    DDX_Check(dx, kIdProjectNo, m_InclProjectNo);
    DDX_Check(dx, kIdResponsible, m_InclResponsible);
}

// The labels and the text stand side by side, so the taller one decides, but never less than
// kMinHeader; the band margin comes on top. With all four labels they need 37 + 37 + 74 + 37 =
// 185, giving 225. A text of two lines needs 74, so without labels the minimum of 110 applies and
// gives 150; three lines need 111 and give 151.
int CPageDlg::CalcHeaderHeight() const {
    if (!m_InclHeader) return 0;
    int labels = 0;
    if (m_InclPageNo) labels += kLabelLine;
    if (m_InclProjectNo) labels += kLabelLine;
    if (m_InclDate) labels += kDateLabels;
    if (m_InclResponsible) labels += kLabelLine;
    const int text = kLabelLine * (1 + LineFeeds(m_HeaderText));
    return std::max({kMinHeader, labels, text}) + kBandMargin;
}

// One line plus one for each break, and the margin: an empty footer that is switched on still
// takes 80, and three lines take 160. Switched off, it takes no room.
int CPageDlg::CalcFooterHeight() const {
    if (!m_InclFooter) return 0;
    return kFooterLine + kFooterLine * LineFeeds(m_FooterText) + kBandMargin;
}

void CPageDlg::OnOK() {
    if (!UpdateData(true)) return;
    CVexaDesignDoc* doc = Document();
    // Reached only after the entries passed their checks. With no model to write to, the dialog
    // ends as cancelled, so the caller does not take it for a change.
    if (!doc) return EndDialog(IDCANCEL);
    // Must follow UpdateData, as both functions work from the members and not from the controls.
    m_HeaderHeight = CalcHeaderHeight();
    m_FooterHeight = CalcFooterHeight();
    // Twelve header lines give 12 * 37 + 40 = 484 and pass; thirteen give 521 and are refused.
    // Returning without EndDialog keeps the user's text on screen for shortening.
    if (m_HeaderHeight > kMaxBand) {
        MessageBox(kHeaderTooLarge, "", MB_OK | MB_ICONERROR);
        return;
    }
    // Eleven footer lines give 480 and pass, twelve give 520. As the header is tested first, two
    // oversized bands are reported one after the other, on successive tries.
    if (m_FooterHeight > kMaxBand) {
        MessageBox(kFooterTooLarge, "", MB_OK | MB_ICONERROR);
        return;
    }
    doc->SetHeader(m_HeaderText);
    doc->SetFooter(m_FooterText);
    doc->SetPageNoPrefix(m_Prefix);
    doc->SetInclHeader(m_InclHeader);
    doc->SetInclFooter(m_InclFooter);
    doc->SetInclPageNumber(m_InclPageNo);
    doc->SetInclProjectNumber(m_InclProjectNo);
    doc->SetInclDate(m_InclDate);
    doc->SetInclResponsible(m_InclResponsible);
    doc->SetBottomMargin(m_Bottom * 10);
    doc->SetTopMargin(m_Top * 10);
    doc->SetLeftMargin(m_Left * 10);
    doc->SetRightMargin(m_Right * 10);
    // Text width in 0.1 mm: margins of 25 and 15 mm leave 2100 - 250 - 150 = 1700. The margin
    // limits keep it between 1500 and 1960.
    const int w = kSheetWidth - 10 * m_Left - 10 * m_Right;
    const int h = 2 * w / 3;
    // With a width of 1700, figures 1800 wide become 1700 by 1133, or 481 by 321 in screen units;
    // figures 1200 wide are left alone. All four sizes are set together so that paper and screen
    // keep the same shape.
    if (w < doc->GetPaperPlotWidth()) {
        doc->SetPaperPlotWidth(w);
        doc->SetPaperPlotHeight(h);
        doc->SetPlotWidthPt(static_cast<int>(w * kPaperToScreen));
        doc->SetPlotHeightPt(static_cast<int>(h * kPaperToScreen));
    }
    doc->SetStartPageNo(m_StartPage);
    doc->SetHeaderHeight(m_HeaderHeight);
    doc->SetFooterHeight(m_FooterHeight);
    EndDialog(IDOK);
}

// ---- Project data

const DlgTemplate& CProjDataDlg::Template() { return kProj; }

CProjDataDlg::CProjDataDlg() : CDialog(kProj) {}

// Each value is also kept as it was, for the comparison in OnOK. The responsible person is read
// only when the document has a model; otherwise both copies stay empty and count as unchanged.
bool CProjDataDlg::OnInitDialog() {
    if (m_pStructure) {
        m_Name = m_OldName = m_pStructure->GetName();
        m_ProjectNo = m_OldProjectNo = m_pStructure->GetProjectNo();
    }
    if (m_pDoc && m_pDoc->GetStructure()) m_Responsible = m_OldResponsible = *m_pDoc->GetResponsible();
    return CDialog::OnInitDialog();
}

// The lengths of the responsible person (8) and the name (30) are limited; the project number has
// no range check.
void CProjDataDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdResponsible, m_Responsible);
    DDV_MaxChars(dx, kIdResponsible, m_Responsible, kMaxResponsible);
    DDX_Text(dx, kIdProjectNo, m_ProjectNo);
    DDX_Text(dx, kIdName, m_Name);
    DDV_MaxChars(dx, kIdName, m_Name, kMaxName);
}

void CProjDataDlg::OnOK() {
    if (!UpdateData(true)) return;
    // Compares with the values at opening, so a field edited and then restored counts as
    // unchanged, and OK then writes no change record.
    const bool changed = m_Name != m_OldName || m_ProjectNo != m_OldProjectNo || m_Responsible != m_OldResponsible;
    // If the model or the document is missing, the entries are dropped, yet the dialog still ends
    // with IDOK.
    if (changed && m_pStructure && m_pDoc && m_pDoc->GetStructure()) {
        m_pStructure->SetName(m_Name);
        m_pStructure->SetProjectNo(m_ProjectNo);
        m_pDoc->SetResponsible(m_Responsible);
        ReportDesignDocChange(*m_pStructure, m_pDoc->GetDesignDoc()->GetDocNo());
        // Runs whichever of the three fields changed: a new project number alone also replaces a
        // header text typed in the page setup with the project name.
        m_pDoc->SetHeader(m_Name);
    }
    EndDialog(IDOK);
}

}  // namespace vx
