#pragma once
// CVexaClassesDoc: the page layout of a report on A4: the rectangles of a sheet (0.1 mm, y up)
// and of a page of the stacked screen view (points, y down) computed from the frame report's
// margins, the title block and footer, one printed sheet, and the report's blocks drawn on the
// screen pages.
//
// It owns nothing: the project and the report are the caller's, and stay so. The rectangles are
// computed at construction (CalcPageRects); the sizes no operation computes start at 0 and are
// set by the user before drawing.
#include <string>

#include "platform/DrawTypes.h"

class CStructure;
class CFrameDoc;
namespace vx {
class CDC;
struct CPrintInfo;
}  // namespace vx

class CVexaClassesDoc {
public:
    // The report is `report`, or the project's when null.
    CVexaClassesDoc(CStructure* structure, CFrameDoc* report);
    CVexaClassesDoc(const CVexaClassesDoc&) = delete;
    CVexaClassesDoc& operator=(const CVexaClassesDoc&) = delete;
    virtual ~CVexaClassesDoc() = default;

    void CalcPageRects();
    // A sheet's drawing rectangle (0.1 mm, y up) for these margins and header and footer heights,
    // measured from the sheet's edges.
    static vx::CRect PaperDrawRect(int top, int bottom, int left, int right, int headerHeight, int footerHeight);
    // The report's blocks on the stacked screen pages, up to the first block past page 38.
    void DrawDocumentContents(vx::CDC* dc);
    // The title block of a screen page and of a sheet: the version, the header text, the labels
    // and values of page, project, date, time and responsible, and the rule under them.
    void DrawPageHeader(vx::CDC* dc, const vx::CRect& header, const vx::CRect& title, const vx::CRect& pagin,
                        const std::string& pageNoText, int page, int projectNo, const std::string& date,
                        const std::string& time, const std::string& responsible);
    void DrawPaperHeader(vx::CDC* dc, const vx::CRect& header, const vx::CRect& title, const vx::CRect& pagin,
                         const std::string& pageNoText, int page, int projectNo, const std::string& date,
                         const std::string& time, const std::string& responsible);
    void DrawPageFooter(vx::CDC* dc, const vx::CRect& footer);
    void DrawPaperFooter(vx::CDC* dc, const vx::CRect& footer);
    // The blocks that fall on the sheet of print page `printPage`.
    void DrawPageNo(vx::CDC* dc, int printPage);
    // The sheet of info's current page with its title block and footer.
    void Print(vx::CDC* dc, const vx::CPrintInfo* info);

    // ---- the objects and the rectangles
    CStructure* GetStructurePtr() const { return m_Structure; }
    void SetStructurePtr(CStructure* s) { m_Structure = s; }
    CFrameDoc* GetFrameDocPtr() const { return m_FrameDoc; }
    void SetFrameDocPtr(CFrameDoc* d) { m_FrameDoc = d; }
    vx::CRect GetCTotalPageRect() const { return m_PageTotal; }
    void SetCTotalPageRect(const vx::CRect& r) { m_PageTotal = r; }
    vx::CRect GetCPageDrawRect() const { return m_PageDraw; }
    void SetCPageDrawRect(const vx::CRect& r) { m_PageDraw = r; }
    vx::CRect GetCPageHeaderRect() const { return m_PageHeader; }
    void SetCPageHeaderRect(const vx::CRect& r) { m_PageHeader = r; }
    vx::CRect GetCPageTitleRect() const { return m_PageTitle; }
    void SetCPageTitleRect(const vx::CRect& r) { m_PageTitle = r; }
    vx::CRect GetPagePaginRect() const { return m_PagePagin; }
    void SetPagePaginRect(const vx::CRect& r) { m_PagePagin = r; }
    vx::CRect GetPageFooterRect() const { return m_PageFooter; }
    void SetPageFooterRect(const vx::CRect& r) { m_PageFooter = r; }
    vx::CRect GetTotalPaperRect() const { return m_PaperTotal; }
    void SetTotalPaperRect(const vx::CRect& r) { m_PaperTotal = r; }
    vx::CRect GetPaperDrawRect() const { return m_PaperDraw; }
    void SetPaperDrawRect(const vx::CRect& r) { m_PaperDraw = r; }
    vx::CRect GetPaperHeaderRect() const { return m_PaperHeader; }
    void SetPaperHeaderRect(const vx::CRect& r) { m_PaperHeader = r; }
    vx::CRect GetPaperTitleRect() const { return m_PaperTitle; }
    void SetPaperTitleRect(const vx::CRect& r) { m_PaperTitle = r; }
    vx::CRect GetPaperPaginRect() const { return m_PaperPagin; }
    void SetPaperPaginRect(const vx::CRect& r) { m_PaperPagin = r; }
    vx::CRect GetPaperFooterRect() const { return m_PaperFooter; }
    void SetPaperFooterRect(const vx::CRect& r) { m_PaperFooter = r; }

    // ---- sizes kept for their users (0.1 mm for paper, points for the page)
    int GetSWidth() const { return m_SWidth; }
    void SetSWidth(int v) { m_SWidth = v; }
    int GetSHeight() const { return m_SHeight; }
    void SetSHeight(int v) { m_SHeight = v; }
    int GetDWidth() const { return m_DWidth; }
    void SetDWidth(int v) { m_DWidth = v; }
    int GetDHeight() const { return m_DHeight; }
    void SetDHeight(int v) { m_DHeight = v; }
    vx::CPoint GetPageOffset() const { return m_PageOffset; }
    void SetPageOffset(vx::CPoint p) { m_PageOffset = p; }
    vx::CPoint GetPaperOffset() const { return m_PaperOffset; }
    void SetPaperOffset(vx::CPoint p) { m_PaperOffset = p; }
    int GetAutoUpdate() const { return m_AutoUpdate; }
    void SetAutoUpdate(int v) { m_AutoUpdate = v; }
    int GetAutoUpdatePrompt() const { return m_AutoUpdatePrompt; }
    void SetAutoUpdatePrompt(int v) { m_AutoUpdatePrompt = v; }
    int GetTextFontSize() const { return m_TextFontSize; }
    void SetTextFontSize(int v) { m_TextFontSize = v; }
    int GetPaperPlotWidth() const { return m_PaperPlotWidth; }
    void SetPaperPlotWidth(int v) { m_PaperPlotWidth = v; }
    int GetPaperPlotHeight() const { return m_PaperPlotHeight; }
    void SetPaperPlotHeight(int v) { m_PaperPlotHeight = v; }
    int GetPagePlotWidth() const { return m_PagePlotWidth; }
    void SetPagePlotWidth(int v) { m_PagePlotWidth = v; }
    int GetPagePlotHeight() const { return m_PagePlotHeight; }
    void SetPagePlotHeight(int v) { m_PagePlotHeight = v; }
    int GetPageCount() const { return m_PageCount; }
    void SetPageCount(int v) { m_PageCount = v; }
    vx::CSize GetDocSize() const { return m_DocSize; }
    void SetDocSize(vx::CSize v) { m_DocSize = v; }
    vx::CSize GetPageSize() const { return m_PageSize; }
    void SetPageSize(vx::CSize v) { m_PageSize = v; }
    vx::CSize GetLineSize() const { return m_LineSize; }
    void SetLineSize(vx::CSize v) { m_LineSize = v; }

private:
    void DrawHeader(vx::CDC* dc, const vx::CRect& header, const vx::CRect& title, const vx::CRect& pagin,
                    const std::string& pageNoText, int page, int projectNo, const std::string& date,
                    const std::string& time, const std::string& responsible, bool paper);
    void DrawFooter(vx::CDC* dc, const vx::CRect& footer);

    CStructure* m_Structure = nullptr;
    CFrameDoc* m_FrameDoc = nullptr;
    int m_SWidth = 0, m_SHeight = 0, m_DWidth = 0, m_DHeight = 0;
    vx::CRect m_PageTotal{20, 20, 615, 862};
    vx::CRect m_PageDraw, m_PageHeader, m_PageTitle, m_PagePagin, m_PageFooter;
    vx::CPoint m_PageOffset;
    vx::CRect m_PaperTotal{0, 0, 2100, -2970};
    vx::CRect m_PaperDraw, m_PaperHeader, m_PaperTitle, m_PaperPagin, m_PaperFooter;
    vx::CPoint m_PaperOffset;
    int m_AutoUpdate = 0, m_AutoUpdatePrompt = 0, m_TextFontSize = 0;
    int m_PaperPlotWidth = 0, m_PaperPlotHeight = 0, m_PagePlotWidth = 0, m_PagePlotHeight = 0;
    int m_PageCount = 0;
    vx::CSize m_DocSize, m_PageSize, m_LineSize;
};
