#pragma once
// CVexaFrameDoc: one open project of the frame program. It owns the project model (CStructure,
// program 2, model number 1), the model's two base bindings (the model base, base 1, and the
// result base, base 2, both of the frame program and of the model's number, which the model
// names but never deletes), the frame view's drawing settings and the page geometry of the
// project's calculation report; it makes, opens and saves the project's document files and
// forwards the report settings (kept in the model's CFrameDoc) that the dialogs edit.
//
// Made by the program's document template for File New and File Open; deleted with its last
// view, and everything it owns with it. It never keeps a project it could not read whole: a
// failed open leaves no document behind and the file untouched. A binding is given no base
// name here: until a base is named it stands for none, and nothing opens, stamps or removes
// files through it.
#include <memory>
#include <string>
#include <vector>

#include "platform/DrawTypes.h"
#include "platform/ui/App.h"

class CStructure;
class CFrameDrawAtt;
class CVexaBase;
class CFrameDoc;
class CFrameDocPlot;
class CFrameDocText;
class CFrameResOrder;

namespace vx {

class CDlgLibrary;

class CVexaFrameDoc : public CDocument {
public:
    // The filter and extension of the document's own save dialog (a project saved without a path).
    static constexpr const char* kSaveFilter = "Database files (*.vmd)|*.vmd|All files (*.*)|*.*||";
    static constexpr const char* kSaveExt = "vmd";
    // A report page on paper (0.1 mm) to the screen view: k = 842 / 2970.
    static constexpr double kPaperToScreen = 0.2835016835016835;
    static constexpr int kDefaultTextWidth = 1750, kDefaultScreenTextWidth = 496, kDefaultScreenPlotWidth = 330;
    // Screen units: one A4 page and the gap to the next, and the most a scroll bar can take.
    static constexpr int kScreenPageWidth = 595, kScreenPageStep = 862, kScreenTopGap = 20, kMaxScrollHeight = 32700;

    CVexaFrameDoc();
    ~CVexaFrameDoc() override;

    // ---- The roads of a project file
    // A new project: the start dialog of the dialog library (cancelled: false), else without it.
    bool OnNewDocument() override;
    // A project read from its model file and result file; false (with the reason shown) when they
    // cannot be read whole.
    bool OnOpenDocument(const std::string& path) override;
    // The project saved to path (an empty path asks with the document's own save dialog); false,
    // with the document still modified and the reason shown, when it was not saved.
    bool OnSaveDocument(const std::string& path) override;
    // The document path, then the platform's title and recent files.
    void SetPathName(const std::string& path) override { SetPathName(path, true); }
    void SetPathName(const std::string& path, bool addToRecent);

    // -1 cancelled, 0 no dialog library (or none of type 9), else the choice the dialog wrote.
    int ShowStartDialog();
    // The program's dialog library, handed in by the program's document template; null for a
    // document outside the program.
    CDlgLibrary* GetDlgLibrary() const { return m_dlgLibrary; }
    void SetDlgLibrary(CDlgLibrary* library) { m_dlgLibrary = library; }
    // The model filled with the default sets of its design codes: 1, or 0 without a model.
    int CreateDefaultContents();
    // After the model files were read: a report when the model has none, the view's frame data
    // settled, the report laid out and rebuilt.
    void PrepareAfterRead();
    // Widths and page count to their defaults, the page rectangles, the report's outline; the
    // document is then not modified.
    void ResetReportLayout();
    // The report rebuilt (frame_app/shell/ReportBuilder.cpp): with automatic update on the plots moved to
    // their chapter's plot part and the chapters up to `level` filled (1 geometry, 2 results,
    // 3 combinations, 4 steel design), then include flags, numbers, pages and the contents; a
    // rebuild of more than 5 s asks whether to switch automatic update off (`askIfSlow`).
    void RebuildReport(int unused, int level, int movePlots, int askIfSlow);
    void ComputePageRects();
    void ComputeScrollSizes();
    // A copy of att becomes the document's frame drawing settings, drawn into rect.
    void SetFrameDrawAtt(const CFrameDrawAtt& att, const CRect& rect);
    // Blocks until the monotonic clock has moved on by the seconds given.
    void WaitSeconds(double seconds);

    // ---- The report's lists (each null or unchanged without a report)
    CFrameDocText* FindText(int chapter, int part) const;
    CFrameResOrder* FindResOrder(int chapter, int part) const;
    // Ascending by chapter, then part; after the texts of the same chapter and part.
    void InsertText(std::unique_ptr<CFrameDocText> text, int chapter, int part);
    // Ascending by chapter; an order of the same chapter and part is deleted and replaced in place.
    void InsertResOrder(std::unique_ptr<CFrameResOrder> order);

    // ---- The report builder's steps (frame_app/shell/ReportBuilder.cpp)
    // The outlines: the texts of 0.1, 0.2 and 1.0 to 1.15 (each only when missing, so that a
    // second build adds nothing), and of chapters 2 (2.0 to 2.2), 3 (3.0, 3.1, 3.6, 3.7) and 4
    // (4.0 to 4.10), each of these starting with its title as its text.
    void BuildDefaultOutline();
    void BuildResultsOutline();
    void BuildLoadcombOutline();
    void BuildSteelDesignOutline();
    // The part of that chapter and part (made with its chapter's plot-part name when missing)
    // takes the plot, or gets the lines appended.
    void AddPlotToPart(int chapter, int part, std::unique_ptr<CFrameDocPlot> plot);
    void AddTextToPart(int chapter, int part, const std::string& text);
    void AddTextToPart(int chapter, int part, const std::vector<std::string>& lines);
    void FillGeometryChapter();
    void FillResultsChapter();
    void FillLoadcombChapter();
    void FillSteelDesignChapter();
    void SyncIncludeFlags();
    void NumberTitles();
    void LayoutPages();
    void BuildTableOfContents();

    // ---- Commands 33049 and 33048: automatic update on or off, then the report rebuilt.
    void OnAutoUpdate();

    // ---- Own fields
    CStructure* GetStructure() const { return m_structure.get(); }
    CFrameDrawAtt* GetFrameDrawAtt() const { return m_frameDrawAtt.get(); }
    std::string GetDocumentPath() const { return m_documentPath; }
    CRect GetPaperRect() const { return m_paper; }
    CRect GetTextAreaRect() const { return m_textArea; }
    CRect GetHeaderRect() const { return m_header; }
    CRect GetHeaderTitleRect() const { return m_headerTitle; }
    CRect GetHeaderInfoRect() const { return m_headerInfo; }
    CRect GetFooterRect() const { return m_footer; }
    CRect GetScreenPageRect() const { return m_screenPage; }
    CRect GetScreenTextAreaRect() const { return m_screenTextArea; }
    CRect GetScreenHeaderRect() const { return m_screenHeader; }
    CRect GetScreenHeaderTitleRect() const { return m_screenHeaderTitle; }
    CRect GetScreenHeaderInfoRect() const { return m_screenHeaderInfo; }
    CRect GetScreenFooterRect() const { return m_screenFooter; }
    CSize GetScrollTotalSize() const { return m_scrollTotal; }
    CSize GetScrollPageSize() const { return m_scrollPage; }
    CSize GetScrollLineSize() const { return m_scrollLine; }
    int GetAutoUpdate() const { return m_autoUpdate; }
    void SetAutoUpdate(int on) { m_autoUpdate = on; }
    int GetAskWhenSlow() const { return m_askWhenSlow; }
    void SetAskWhenSlow(int on) { m_askWhenSlow = on; }
    int GetTextWidth() const { return m_textWidth; }
    void SetTextWidth(int w) { m_textWidth = w; }
    int GetScreenTextWidth() const { return m_screenTextWidth; }
    void SetScreenTextWidth(int w) { m_screenTextWidth = w; }
    int GetScreenPlotWidth() const { return m_screenPlotWidth; }
    void SetScreenPlotWidth(int w) { m_screenPlotWidth = w; }
    int GetPageCount() const { return m_pageCount; }
    void SetPageCount(int n) { m_pageCount = n; }
    int GetLoadcaseResultsFound() const { return m_loadcaseResultsFound; }
    void SetLoadcaseResultsFound(int found) { m_loadcaseResultsFound = found; }
    int GetLoadcombResultsFound() const { return m_loadcombResultsFound; }
    void SetLoadcombResultsFound(int found) { m_loadcombResultsFound = found; }
    int GetRecalcCombAfterSolve() const { return m_recalcCombAfterSolve; }
    void SetRecalcCombAfterSolve(int on) { m_recalcCombAfterSolve = on; }

    // ---- Report settings, read from and written to the model's report (0 or "" without one)
// clang-format off
#define VX_FRAME_DOC_INT_SETTINGS(X)                                                         \
    X(InclFrontPage, InclFrontPage) X(InclTableOfCont, InclTableOfCont)                      \
    X(InclGeometry, InclGeometry) X(InclResults, InclResults) X(InclLoadcomb, InclLoadcomb)  \
    X(PaperPlotHeight, PaperPlotHeight) X(InclHeader, InclHeader) X(InclFooter, InclFooter)  \
    X(InclPageNumber, InclPageNumber) X(InclProjectNumber, InclProjectNumber)                \
    X(InclDate, InclDate) X(InclResponsible, InclResponsible) X(StartPageNo, StartPageNo)    \
    X(TopMargin, TopMargin) X(BottomMargin, BottomMargin) X(LeftMargin, LeftMargin)          \
    X(RightMargin, RightMargin) X(HeaderHeight, HeaderHeight) X(FooterHeight, FooterHeight)  \
    X(Compress, Compress)
#define VX_FRAME_DOC_TEXT_SETTINGS(X)                                                        \
    X(HeaderText, Header) X(FooterText, Footer) X(PageNoText, PageNoText)                    \
    X(ReportDate, Date) X(ReportTime, Time) X(ReportResponsible, Responsible)
    // clang-format on
#define VX_DECLARE_INT(name, reportName)                                                                               \
    int Get##name() const;                                                                                             \
    void Set##name(int value);
#define VX_DECLARE_TEXT(name, reportName)                                                                              \
    std::string Get##name() const;                                                                                     \
    void Set##name(const std::string& value);
    VX_FRAME_DOC_INT_SETTINGS(VX_DECLARE_INT)
    VX_FRAME_DOC_TEXT_SETTINGS(VX_DECLARE_TEXT)
#undef VX_DECLARE_INT
#undef VX_DECLARE_TEXT
    int GetInclSteelDesign() const;
    // Part flags: 20 of chapters 1 to 3 (index 0 to 19), 12 of chapter 4 (index 0 to 11). An index
    // outside reads 0 and is not set.
    int GetGeometryPart(int index) const;
    void SetGeometryPart(int index, int value);
    int GetResultsPart(int index) const;
    void SetResultsPart(int index, int value);
    int GetLoadcombPart(int index) const;
    void SetLoadcombPart(int index, int value);
    int GetSteelDesignPart(int index) const;
    void SetSteelDesignPart(int index, int value);
    // The report's lists; null without a report.
    std::vector<std::unique_ptr<CFrameDocText>>* GetContentList() const;
    std::vector<std::unique_ptr<CFrameResOrder>>* GetResOrderList() const;

private:
    CFrameDoc* Report() const;
    // The plots of every part of chapters 0 to 3 but 19 moved to part 19 of their chapter.
    void MovePlotsToPlotParts();
    // A result-order part filled from the order placed there, when there is one.
    void FillResOrderPart(int chapter, int part);
    // The text of that chapter and part, made with `title` when missing.
    CFrameDocText* FindOrMakeText(int chapter, int part, const std::string& title);

    // Made before the model is handed them, and let go in the order the destructor gives.
    std::unique_ptr<CVexaBase> m_modelBase;
    std::unique_ptr<CStructure> m_structure;
    std::unique_ptr<CVexaBase> m_resultBase;
    CDlgLibrary* m_dlgLibrary = nullptr;  // the program's, not owned
    std::string m_documentPath;
    std::unique_ptr<CFrameDrawAtt> m_frameDrawAtt;
    CRect m_screenPage, m_screenTextArea, m_screenHeader, m_screenHeaderTitle, m_screenHeaderInfo, m_screenFooter;
    CRect m_paper, m_textArea, m_header, m_headerTitle, m_headerInfo, m_footer;
    int m_autoUpdate = 0;
    int m_askWhenSlow = 1;
    int m_textWidth = kDefaultTextWidth;
    int m_screenTextWidth = kDefaultScreenTextWidth;
    int m_screenPlotWidth = kDefaultScreenPlotWidth;
    int m_pageCount = 0;
    CSize m_scrollTotal, m_scrollPage, m_scrollLine;
    int m_loadcaseResultsFound = 0, m_loadcombResultsFound = 0;
    int m_recalcCombAfterSolve = 0;
};

}  // namespace vx
