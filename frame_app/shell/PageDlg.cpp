// The page set-up dialog's OK/Cancel protocol:
// 1. OnInitDialog: the fields from the report document (margins from 0.1 mm to mm, integer
//    division), then written to the controls.
// 2. OK (OnOK): the controls are read and checked against their limits; a value outside keeps
//    the dialog open with the platform's prompt and nothing stored.
// 3. Then both heights are computed from the fields read (HeaderHeight, FooterHeight); a header
//    or a footer higher than 500 keeps the dialog open with its message, and again nothing is
//    stored, so that Cancel afterwards leaves the layout as it was.
// 4. Only then Store: texts, flags, margins, the narrowed widths, the start page and both heights;
//    the dialog ends with IDOK.
// 5. Cancel stores nothing.
#include "frame_app/shell/PageDlg.h"

#include <algorithm>

#include "frame_app/shell/ReportDialogResources.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "frame_app/shell/VexaFrameView.h"
#include "platform/MessageBox.h"

namespace vx {

namespace {

using D = frame::CPageDlg;

// Entries with a null text take their label from the string number beside it; the edit fields
// start empty and are filled by the data exchange. The rectangles are left, top, width and height:
// the first group box ends at 7 + 277 = 284, which leaves the same margin of 7 in the width of
// 291.
constexpr DlgControl kControls[] = {
    {1032, CtlKind::GroupBox, nullptr, 61901, {7, 7, 277, 120}, 0},
    {D::kIdInclHeader, CtlKind::CheckBox, nullptr, 61902, {14, 18, 90, 10}, CS_TABSTOP},
    {D::kIdInclPageNo, CtlKind::CheckBox, nullptr, 61911, {14, 30, 90, 10}, CS_TABSTOP},
    {D::kIdInclProjectNo, CtlKind::CheckBox, nullptr, 61915, {14, 42, 90, 10}, CS_TABSTOP},
    {D::kIdInclDate, CtlKind::CheckBox, nullptr, 61916, {120, 18, 120, 10}, CS_TABSTOP},
    {D::kIdInclResponsible, CtlKind::CheckBox, nullptr, 61917, {120, 30, 120, 10}, CS_TABSTOP},
    {1042, CtlKind::Static, nullptr, 61912, {14, 58, 45, 8}, 0},
    {D::kIdStartPage, CtlKind::Edit, "", 0, {62, 56, 40, 12}, CS_TABSTOP},
    {1043, CtlKind::Static, nullptr, 61913, {120, 58, 70, 8}, 0},
    {D::kIdPrefix, CtlKind::Edit, "", 0, {194, 56, 40, 12}, CS_TABSTOP},
    {1022, CtlKind::Static, nullptr, 61903, {14, 76, 30, 8}, 0},
    {D::kIdHeader, CtlKind::Edit, "", 0, {48, 74, 228, 48}, CS_TABSTOP | CS_MULTILINE},
    {1297, CtlKind::GroupBox, nullptr, 61910, {7, 131, 277, 62}, 0},
    {D::kIdInclFooter, CtlKind::CheckBox, nullptr, 61906, {14, 142, 90, 10}, CS_TABSTOP},
    {1027, CtlKind::Static, nullptr, 61903, {14, 158, 30, 8}, 0},
    {D::kIdFooter, CtlKind::Edit, "", 0, {48, 156, 228, 32}, CS_TABSTOP | CS_MULTILINE},
    {1039, CtlKind::GroupBox, nullptr, 61907, {7, 197, 277, 46}, 0},
    {1023, CtlKind::Static, nullptr, 61904, {14, 210, 30, 8}, 0},
    {D::kIdTop, CtlKind::Edit, "", 0, {48, 208, 30, 12}, CS_TABSTOP},
    {1026, CtlKind::Static, nullptr, 61905, {82, 210, 20, 8}, 0},
    {1028, CtlKind::Static, nullptr, 61909, {14, 226, 30, 8}, 0},
    {D::kIdBottom, CtlKind::Edit, "", 0, {48, 224, 30, 12}, CS_TABSTOP},
    {1031, CtlKind::Static, nullptr, 61905, {82, 226, 20, 8}, 0},
    {1035, CtlKind::Static, nullptr, 61908, {140, 210, 30, 8}, 0},
    {D::kIdLeft, CtlKind::Edit, "", 0, {174, 208, 30, 12}, CS_TABSTOP},
    {1037, CtlKind::Static, nullptr, 61905, {208, 210, 20, 8}, 0},
    {1036, CtlKind::Static, nullptr, 61914, {140, 226, 30, 8}, 0},
    {D::kIdRight, CtlKind::Edit, "", 0, {174, 224, 30, 12}, CS_TABSTOP},
    {1038, CtlKind::Static, nullptr, 61905, {208, 226, 20, 8}, 0},
    {IDOK, CtlKind::PushButton, nullptr, 61600, {7, 249, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, 61601, {64, 249, 50, 14}, CS_TABSTOP},
    {D::kIdHelp, CtlKind::PushButton, nullptr, 61602, {234, 249, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {D::kTemplateId, 291, 268, nullptr, 61900, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
                                   kControls};

// A "\r\n" break counts once, because just the '\n' is counted. A text without a break gives 0, so
// a caller that wants the number of lines adds one.
int LineFeeds(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

const DlgTemplate& frame::CPageDlg::Template() { return kTemplate; }

frame::CPageDlg::CPageDlg(CVexaFrameView* parent) : CDialog(kTemplate, parent), m_view(parent) {}

// Looked up again on each call instead of being kept, and null when there is no view. Both callers
// test the result before using it.
CVexaFrameDoc* frame::CPageDlg::Document() const { return m_view ? m_view->GetFrameDocument() : nullptr; }

// Static and fed by arguments alone, so a height can be worked out before anything is stored. The
// title block and the header text are measured separately and the taller one decides, because the
// two heights are not added up.
int frame::CPageDlg::HeaderHeight(int inclHeader, int inclPageNo, int inclProjectNo, int inclDate, int inclResponsible,
                           const std::string& header) {
    if (!inclHeader) return 0;
    // With all four items shown the block is 37 + 37 + 74 + 37 = 185. The date counts double
    // because it brings the time on a second line.
    const int titleBlock = (inclPageNo ? kLine : 0) + (inclProjectNo ? kLine : 0) + (inclDate ? kDateLines : 0) +
                           (inclResponsible ? kLine : 0);
    // An empty header still counts as one line of 37. Twelve lines give 444, and 484 with the
    // rule, which passes the limit of 500; thirteen give 481 + 40 = 521 and are refused.
    const int text = kLine * (1 + LineFeeds(header));
    // The rule is added after the maximum is taken, so a header that is switched on is never lower
    // than 110 + 40 = 150.
    return std::max({kMinHeader, titleBlock, text}) + kHeaderRule;
}

int frame::CPageDlg::FooterHeight(int inclFooter, const std::string& footer) {
    // The first line is covered by the minimum, so just the further lines add height. Ten line
    // feeds give 80 + 400 = 480 and pass; eleven give 520, which OnOK refuses.
    return inclFooter ? kMinFooter + kFooterLine * LineFeeds(footer) : 0;
}

// The fields must be filled before the base class call at the end, which writes them to the
// controls. Without a document they keep their zeros, and OK then refuses the margins as below
// their limits.
bool frame::CPageDlg::OnInitDialog() {
    if (CVexaFrameDoc* doc = Document()) {
        m_Header = doc->GetHeaderText();
        m_Footer = doc->GetFooterText();
        m_PageNoText = doc->GetPageNoText();
        m_InclFooter = doc->GetInclFooter();
        m_InclPageNumber = doc->GetInclPageNumber();
        m_InclHeader = doc->GetInclHeader();
        m_InclDate = doc->GetInclDate();
        m_InclProjectNumber = doc->GetInclProjectNumber();
        m_InclResponsible = doc->GetInclResponsible();
        m_StartPage = doc->GetStartPageNo();
        // A margin of 255 in the document shows as 25, and Store writes it back as 250.
        m_BottomMargin = doc->GetBottomMargin() / 10;
        m_TopMargin = doc->GetTopMargin() / 10;
        m_LeftMargin = doc->GetLeftMargin() / 10;
        m_RightMargin = doc->GetRightMargin() / 10;
    }
    return CDialog::OnInitDialog();
}

// Serves both directions: fields to controls when the dialog opens, controls to fields on OK. Each
// limit check comes after the exchange of its own field, so that it tests the value just read.
void frame::CPageDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdBottom, m_BottomMargin);
    DDV_MinMaxInt(dx, kIdBottom, m_BottomMargin, 5, 100);
    DDX_Text(dx, kIdTop, m_TopMargin);
    DDV_MinMaxInt(dx, kIdTop, m_TopMargin, 5, 100);
    DDX_Text(dx, kIdLeft, m_LeftMargin);
    // The limits of the left and right margins also bound the width computed in Store: 2100 - 400
    // - 200 = 1500 at the narrowest and 2100 - 70 - 70 = 1960 at the widest, so it cannot become
    // zero or negative.
    DDV_MinMaxInt(dx, kIdLeft, m_LeftMargin, 7, 40);
    DDX_Text(dx, kIdRight, m_RightMargin);
    DDV_MinMaxInt(dx, kIdRight, m_RightMargin, 7, 20);
    DDX_Text(dx, kIdFooter, m_Footer);
    DDV_MaxChars(dx, kIdFooter, m_Footer, 200);
    DDX_Check(dx, kIdInclFooter, m_InclFooter);
    DDX_Check(dx, kIdInclPageNo, m_InclPageNumber);
    DDX_Check(dx, kIdInclHeader, m_InclHeader);
    DDX_Text(dx, kIdStartPage, m_StartPage);
    DDV_MinMaxInt(dx, kIdStartPage, m_StartPage, 0, 10000);
    DDX_Text(dx, kIdPrefix, m_PageNoText);
    DDV_MaxChars(dx, kIdPrefix, m_PageNoText, 6);
    DDX_Text(dx, kIdHeader, m_Header);
    DDV_MaxChars(dx, kIdHeader, m_Header, 350);
    DDX_Check(dx, kIdInclDate, m_InclDate);
    DDX_Check(dx, kIdInclProjectNo, m_InclProjectNumber);
    DDX_Check(dx, kIdInclResponsible, m_InclResponsible);
}

// The new heights stay in local variables until both have passed, so a refusal leaves
// m_HeaderHeight and m_FooterHeight as they were. The text fields do hold what was typed by then,
// but the document does not.
void frame::CPageDlg::OnOK() {
    if (!UpdateData(true)) return;
    const int header =
        HeaderHeight(m_InclHeader, m_InclPageNumber, m_InclProjectNumber, m_InclDate, m_InclResponsible, m_Header);
    const int footer = FooterHeight(m_InclFooter, m_Footer);
    if (header > kMaxHeight || footer > kMaxHeight) {
        // One message at a time: when both are too high the header is reported first, and the
        // footer at the next OK.
        MessageBox(header > kMaxHeight ? kHeaderTooLarge : kFooterTooLarge, "", MB_OK | MB_ICONERROR);
        return;
    }
    // Must precede Store, which takes the heights from these members.
    m_HeaderHeight = header;
    m_FooterHeight = footer;
    if (CVexaFrameDoc* doc = Document()) Store(*doc);
    EndDialog(IDOK);
}

// Expects fields that have passed the checks in OnOK and tests nothing itself. Margins go back
// from mm to 0.1 mm.
void frame::CPageDlg::Store(CVexaFrameDoc& doc) const {
    doc.SetHeaderText(m_Header);
    doc.SetFooterText(m_Footer);
    doc.SetPageNoText(m_PageNoText);
    doc.SetInclFooter(m_InclFooter);
    doc.SetInclPageNumber(m_InclPageNumber);
    doc.SetInclHeader(m_InclHeader);
    doc.SetInclDate(m_InclDate);
    doc.SetInclProjectNumber(m_InclProjectNumber);
    doc.SetInclResponsible(m_InclResponsible);
    doc.SetBottomMargin(m_BottomMargin * 10);
    doc.SetTopMargin(m_TopMargin * 10);
    doc.SetLeftMargin(m_LeftMargin * 10);
    doc.SetRightMargin(m_RightMargin * 10);
    // Narrower margins than the text needs narrow the text and its figures; wider ones leave them.
    const int width = kSheetWidth - 10 * m_LeftMargin - 10 * m_RightMargin;
    // With margins of 25 and 15 mm the width is 2100 - 250 - 150 = 1700. A text width of 1800 is
    // then cut to 1700, while one of 1600 stays.
    if (width < doc.GetTextWidth()) {
        // Multiplying first matters in integers: 1700 * 2 / 3 gives 1133, whereas 2 / 3 on its own
        // would be 0.
        const int plotHeight = width * 2 / 3;
        doc.SetTextWidth(width);
        doc.SetPaperPlotHeight(plotHeight);
        doc.SetScreenTextWidth(static_cast<int>(width * CVexaFrameDoc::kPaperToScreen));
        doc.SetScreenPlotWidth(static_cast<int>(plotHeight * CVexaFrameDoc::kPaperToScreen));
    }
    doc.SetStartPageNo(m_StartPage);
    doc.SetHeaderHeight(m_HeaderHeight);
    doc.SetFooterHeight(m_FooterHeight);
}

// Help is answered here and leaves the dialog open with its fields untouched; other commands go on
// to the base class.
bool frame::CPageDlg::OnCommand(int id, unsigned code) {
    if (id == kIdHelp && code == BN_CLICKED) {
        ShowHelp(kHelpContext);
        return true;
    }
    return CDialog::OnCommand(id, code);
}

std::span<const DlgTemplate* const> PageDialogTemplates() {
    // Static, because the returned span merely points at this array and must stay valid after the
    // return.
    static const DlgTemplate* const templates[] = {&frame::CPageDlg::Template()};
    return templates;
}

}  // namespace vx
