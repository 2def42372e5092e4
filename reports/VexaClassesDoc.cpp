// The page layout of a report.
//
// Geometry (CalcPageRects): the sheet's edges lie at x = -65 and 2035, y = 45 and -2925 (0.1 mm,
// y up, an A4 sheet of 2100 x 2970); the margins of the frame report are measured from them. A
// page rectangle is its paper rectangle with x -> trunc(x s) + 38, y -> 33 - trunc(y s),
// s = 842 / 2970, truncation toward zero.
//
// Printing one sheet (Print), in order:
// 1. the mapping of 0.1 mm with y up and the title-block font;
// 2. the title block and the footer, unless the sheet is the front page;
// 3. the blocks on the sheet (DrawPageNo);
// 4. the font and mapping the device had.
#include "reports/VexaClassesDoc.h"

#include "model/Structure.h"
#include "persistence/base/VexaBase.h"
#include "platform/DrawDC.h"
#include "platform/Format.h"
#include "platform/Utf8.h"
#include "platform/ui/Print.h"
#include "reports/FrameDoc.h"

namespace {

// Sheet edges (0.1 mm) and the paper-to-page scale with the page's offset (points).
constexpr int kSheetLeft = -65, kSheetRight = 2035, kSheetTop = 45, kSheetBottom = -2925;
constexpr double kPaperToPage = 0.2835016835016835;
constexpr int kPageOffsetX = 38, kPageOffsetY = 33;
// Screen pages past this one are not drawn.
constexpr int kLastScreenPage = 38;
// A value of the sheet's title block is at most this many bytes.
constexpr size_t kPaperValueBytes = 39;

vx::CRect ToPage(const vx::CRect& r) {
    auto x = [](int v) { return static_cast<int>(v * kPaperToPage) + kPageOffsetX; };
    auto y = [](int v) { return kPageOffsetY - static_cast<int>(v * kPaperToPage); };
    return vx::CRect(x(r.left), y(r.top), x(r.right), y(r.bottom));
}

}  // namespace

CVexaClassesDoc::CVexaClassesDoc(CStructure* structure, CFrameDoc* report)
    : m_Structure(structure), m_FrameDoc(report      ? report
                                         : structure ? structure->GetFrameDocPtr()
                                                     : nullptr) {
    CalcPageRects();
}

void CVexaClassesDoc::CalcPageRects() {
    m_PaperTotal = vx::CRect(0, 0, 2100, -2970);
    m_PageTotal = vx::CRect(20, 20, 615, 862);
    if (!m_FrameDoc) return;
    const CFrameDoc& d = *m_FrameDoc;
    const int hh = d.GetHeaderHeight(), fh = d.GetFooterHeight();
    m_PaperDraw = PaperDrawRect(d.GetTopMargin(), d.GetBottomMargin(), d.GetLeftMargin(), d.GetRightMargin(), hh, fh);
    m_PaperHeader = vx::CRect(m_PaperDraw.left, m_PaperDraw.top + hh, m_PaperDraw.right, m_PaperDraw.top + 40);
    m_PaperTitle =
        vx::CRect(m_PaperHeader.left + 600, m_PaperHeader.top, m_PaperHeader.right - 300, m_PaperHeader.bottom);
    m_PaperPagin = vx::CRect(m_PaperTitle.right, m_PaperHeader.top, m_PaperHeader.right, m_PaperHeader.bottom);
    m_PaperFooter = vx::CRect(m_PaperDraw.left, m_PaperDraw.bottom - 40, m_PaperDraw.right, m_PaperDraw.bottom - fh);
    m_PageDraw = ToPage(m_PaperDraw);
    m_PageHeader = ToPage(m_PaperHeader);
    m_PageTitle = ToPage(m_PaperTitle);
    m_PagePagin = ToPage(m_PaperPagin);
    m_PageFooter = ToPage(m_PaperFooter);
}

vx::CRect CVexaClassesDoc::PaperDrawRect(int top, int bottom, int left, int right, int headerHeight, int footerHeight) {
    return vx::CRect(left + kSheetLeft, kSheetTop - top - headerHeight, kSheetRight - right,
                     bottom + footerHeight + kSheetBottom);
}

void CVexaClassesDoc::DrawDocumentContents(vx::CDC* dc) {
    if (!m_FrameDoc || !dc) return;
    for (const auto& block : *m_FrameDoc->GetContentList()) {
        if (block->GetStartPageNo() > kLastScreenPage) break;
        block->DrawMe(dc, m_PageTotal, m_PageDraw, m_PagePlotWidth, m_PagePlotHeight);
    }
}

void CVexaClassesDoc::DrawHeader(vx::CDC* dc, const vx::CRect& header, const vx::CRect& title, const vx::CRect& pagin,
                                 const std::string& pageNoText, int page, int projectNo, const std::string& date,
                                 const std::string& time, const std::string& responsible, bool paper) {
    if (!dc || !m_FrameDoc) return;
    const CFrameDoc& d = *m_FrameDoc;
    dc->TextOut(header.left, header.top, m_Structure ? m_Structure->GetAppVersion() : std::string());
    vx::CRect box = title;
    dc->DrawText(d.GetHeader(), &box, vx::DT_LEFT | vx::DT_WORDBREAK);
    std::string labels, values;
    auto value = [&](const std::string& v) { values += paper ? vx::FirstBytes(v, kPaperValueBytes) : v + "  "; };
    if (d.GetInclPageNumber()) {
        labels += "Page:\r\n";
        value(vx::Format("%s%d\r\n", pageNoText.c_str(), page));
    }
    if (d.GetInclProjectNumber()) {
        labels += "Project:\r\n";
        value(vx::Format("%d\r\n", projectNo));
    }
    if (d.GetInclDate()) {
        labels += "Date:\r\n";
        value(date + "\r\n");
        labels += "Time:\r\n";
        value(time + "\r\n");
    }
    if (d.GetInclResponsible()) {
        labels += "Resp.:";
        value(responsible);
    }
    box = pagin;
    dc->DrawText(labels, &box, vx::DT_LEFT);
    box = pagin;
    dc->DrawText(values, &box, vx::DT_RIGHT);
    dc->MoveTo(header.right, header.bottom);
    dc->LineTo(header.left, header.bottom);
}

void CVexaClassesDoc::DrawPageHeader(vx::CDC* dc, const vx::CRect& header, const vx::CRect& title,
                                     const vx::CRect& pagin, const std::string& pageNoText, int page, int projectNo,
                                     const std::string& date, const std::string& time, const std::string& responsible) {
    DrawHeader(dc, header, title, pagin, pageNoText, page, projectNo, date, time, responsible, false);
}

void CVexaClassesDoc::DrawPaperHeader(vx::CDC* dc, const vx::CRect& header, const vx::CRect& title,
                                      const vx::CRect& pagin, const std::string& pageNoText, int page, int projectNo,
                                      const std::string& date, const std::string& time,
                                      const std::string& responsible) {
    DrawHeader(dc, header, title, pagin, pageNoText, page, projectNo, date, time, responsible, true);
}

void CVexaClassesDoc::DrawFooter(vx::CDC* dc, const vx::CRect& footer) {
    if (!dc || !m_FrameDoc) return;
    vx::CRect box = footer;
    dc->DrawText(m_FrameDoc->GetFooter(), &box, vx::DT_CENTER | vx::DT_WORDBREAK);
}

void CVexaClassesDoc::DrawPageFooter(vx::CDC* dc, const vx::CRect& footer) { DrawFooter(dc, footer); }
void CVexaClassesDoc::DrawPaperFooter(vx::CDC* dc, const vx::CRect& footer) { DrawFooter(dc, footer); }

void CVexaClassesDoc::DrawPageNo(vx::CDC* dc, int printPage) {
    if (!m_FrameDoc || !dc) return;
    const int p = printPage - m_FrameDoc->GetStartPageNo() + 1;
    for (const auto& block : *m_FrameDoc->GetContentList()) {
        const int start = block->GetStartPageNo();
        if (start > p) break;
        if (p <= start + block->GetPageCount() - 1)
            block->DrawPageNo(dc, p, m_PaperTotal, m_PaperDraw, m_PaperPlotWidth, m_PaperPlotHeight);
    }
}

void CVexaClassesDoc::Print(vx::CDC* dc, const vx::CPrintInfo* info) {
    if (!dc || !info || !m_FrameDoc || !m_Structure) return;
    // The plots of a page read the project's bases: both are opened for the page (whether they
    // open or not, the page is printed) and closed after it. A base its owner had open already
    // stays open.
    CVexaBase* bases[2] = {m_Structure->GetDatabasePtr(), m_Structure->GetResBasePtr()};
    bool opened[2] = {false, false};
    for (int i = 0; i < 2; ++i)
        if (bases[i] && !bases[i]->IsBaseOpen()) opened[i] = bases[i]->OpenVexaBase() != 0;
    const int oldMode = dc->SetMapMode(vx::MM_LOMETRIC);
    vx::CFont font;
    font.CreateFont(-28, 0, 0, 0, 700, false, false, false, 0, 4, 0, 2, vx::FF_SWISS, "Arial");
    const vx::CFont oldFont = dc->SelectObject(font);
    const int page = info->curPage;
    int t[6] = {};
    m_Structure->GetLoggTime(t);
    const CFrameDoc& d = *m_FrameDoc;
    // A project no change was logged on yet holds no log time (-1 each): the report's own date
    // and time stand in, rather than "-1/-1--1".
    const bool logged = t[0] > 0;
    const std::string date = logged ? vx::Format("%d/%d-%d", t[2], t[1], t[0]) : d.GetDate();
    const std::string time = logged ? vx::Format("%d:%02d", t[3], t[4]) : d.GetTime();
    if (!(d.GetInclFrontPage() && page == 1)) {
        if (d.GetInclHeader())
            DrawPaperHeader(dc, m_PaperHeader, m_PaperTitle, m_PaperPagin, d.GetPageNoText(), page,
                            m_Structure->GetProjectNo(), date, time, d.GetResponsible());
        if (d.GetInclFooter()) DrawPaperFooter(dc, m_PaperFooter);
    }
    DrawPageNo(dc, page);
    dc->SelectObject(oldFont);
    dc->SetMapMode(oldMode);
    for (int i = 0; i < 2; ++i)
        if (opened[i]) bases[i]->CloseBase();
}
