#pragma once
// CVexaDesignDoc: the design program's document. One document is one project: the model
// (CStructure of program id 1, number 1) that it creates with itself, reads from and saves to the
// project's document files (.vmd with .vrd), and around it what the program's windows need: the
// cross-section drawing settings, the design-result listing selection, the report's page layout
// (print and screen rectangles, plot sizes, scroll sizes, page count) and the two report-update
// switches. The report's own settings (texts, margins, switches) live in the model's CDesignDoc;
// the accessors below read and write them there.
//
// The document owns the model, its two base bindings (the model base, base 1, and the result base,
// base 2, of the design program and the model's number, which the model names but never
// deletes), the drawing settings and the listing selection. A binding is given no base name
// here: until a base is named it stands for none. The report's rebuild
// is the builder's (design_app/report); the document gives it the wait cursor, the "Document
// update" question (CAutoUpdateDlg) and the update of its views.
#include <memory>
#include <string>
#include <vector>

#include "platform/DrawTypes.h"
#include "design_app/report/DesignReportBuilder.h"
#include "platform/ui/App.h"
#include "reports/DesignDoc.h"

class CDesignDrawAtt;
class CDesignResOrder;
class CStructure;
class CVexaBase;

namespace vx {

class CDC;
class CDlgLibrary;
class CWaitCursor;

class CVexaDesignDoc : public CDocument, public CDesignReportBuilder {
public:
    static constexpr const char* kSaveFilter = "Database files (*.vmd)|*.vmd|All files (*.*)|*.*||";
    // The start dialog's type in the dialog library, and its result when cancelled.
    static constexpr int kStartDialog = 9, kCancelled = 2;

    // `library`: the program's dialog library (null or not loaded: no start dialog).
    explicit CVexaDesignDoc(CDlgLibrary* library);
    ~CVexaDesignDoc() override;

    // ---- The document's roads
    // A new project: the start dialog, then the default contents of the chosen code. False
    // when the start dialog is cancelled.
    bool OnNewDocument() override;
    // Reads the project; false, with the model's message shown, when it cannot be read whole.
    bool OnOpenDocument(const std::string& path) override;
    // Saves the project; an empty path asks for one. False when asked and cancelled, or when
    // the files cannot be written ("Failed to save document." and the reason): the document
    // stays modified then.
    bool OnSaveDocument(const std::string& path) override;

    // ---- Operations
    // The dialog library's start dialog on the model: -1 when cancelled, else what the dialog
    // filled in; 0 without the library.
    int ShowStartDialog();
    // The default contents of the model's design code, with English names, reported as no
    // change: 1; 0 without a model.
    int CreateDefaultContents();
    // The report frame: a report document when the model has none, the page layout, the report
    // brought up to date. Always 1.
    int InitReport();
    // Page count 0, plot sizes back to their defaults, the rectangles anew; not modified.
    void InitPageLayout();
    // The twelve rectangles from the report's margins and header and footer heights.
    void CalcPrintRects();
    // The three scroll sizes from the page count.
    void CalcDocSize();

    // ---- Page header, date and time
    // The header band of a page that takes its layout from this document (print rectangles 3 to
    // 5, 0.1 mm), with the values and switches of `report` and the project's number. Sets no
    // font, pen or mapping: the caller's are used.
    void DrawPageHeader(CDC* dc, int page, CDesignDoc* report);
    // Today as "%d/%d-%d" (day, month, year), now as "%d:%02d"; "0/0-0" and "-1:-1" when the
    // local time cannot be had.
    static std::string GetDateText();
    static std::string GetTimeText();

    // ---- Automatic update (menu item 33049 and tool button 33048; the document's only commands)
    // Either command flips the switch and rebuilds the report with (1, 1, 8, 1, 0): switched on, the
    // included chapters are written anew; switched off, they keep their texts and are paginated.
    void OnAutoUpdate();
    void OnAutoUpdateButton() { OnAutoUpdate(); }
    // The menu item is checked, the tool button pressed, while the switch is on.
    void OnUpdateAutoUpdate(CCmdUI& ui) const;
    void OnUpdateAutoUpdateButton(CCmdUI& ui) const;

    // ---- Members
    CStructure* GetStructure() const override { return m_pStructure.get(); }
    CDesignDoc* GetDesignDoc() const;
    // The model takes `doc`; the report it replaces is the caller's.
    std::unique_ptr<CDesignDoc> SetDesignDoc(std::unique_ptr<CDesignDoc> doc);
    std::string GetDatabasePath() const override { return m_DatabasePath; }
    CDesignDrawAtt* GetDesignDrawAtt() const { return m_pDesignDrawAtt.get(); }
    // Each setter hands back the object it replaces.
    std::unique_ptr<CDesignDrawAtt> SetDesignDrawAtt(std::unique_ptr<CDesignDrawAtt> att);
    CDesignResOrder* GetDesignResOrder() const { return m_pDesignResOrder.get(); }
    std::unique_ptr<CDesignResOrder> SetDesignResOrder(std::unique_ptr<CDesignResOrder> order);
    // Rectangles 1 to 6 (0.1 mm, y negative downwards; and points on screen); an empty
    // rectangle for any other number.
    CRect GetPrintRect(int n) const;
    CRect GetPageRect(int n) const;
    CRect GetPrintRect1() const { return GetPrintRect(1); }
    CRect GetPrintRect2() const override { return GetPrintRect(2); }
    CRect GetPrintRect3() const { return GetPrintRect(3); }
    CRect GetPrintRect4() const { return GetPrintRect(4); }
    CRect GetPrintRect5() const { return GetPrintRect(5); }
    CRect GetPrintRect6() const { return GetPrintRect(6); }
    CRect GetPageRect1() const { return GetPageRect(1); }
    CRect GetPageRect2() const { return GetPageRect(2); }
    CRect GetPageRect3() const { return GetPageRect(3); }
    CRect GetPageRect4() const { return GetPageRect(4); }
    CRect GetPageRect5() const { return GetPageRect(5); }
    CRect GetPageRect6() const { return GetPageRect(6); }
    int GetPaperPlotWidth() const { return m_PaperPlotWidth; }
    void SetPaperPlotWidth(int v) { m_PaperPlotWidth = v; }
    int GetPlotWidthPt() const { return m_PlotWidthPt; }
    void SetPlotWidthPt(int v) { m_PlotWidthPt = v; }
    int GetPlotHeightPt() const override { return m_PlotHeightPt; }
    void SetPlotHeightPt(int v) { m_PlotHeightPt = v; }
    CSize GetDocSize() const { return m_DocSize; }
    CSize GetPageSize() const { return m_PageSize; }
    CSize GetLineSize() const { return m_LineSize; }

    // ---- The report's settings (the model's CDesignDoc)
    int GetPaperPlotHeight() const { return Report().GetPaperPlotHeight(); }
    void SetPaperPlotHeight(int v) { Report().SetPaperPlotHeight(v); }
    int GetInclFrontPage() const { return Report().GetInclFrontPage(); }
    void SetInclFrontPage(int v) { Report().SetInclFrontPage(v); }
    const std::string* GetHeader() const { return &Report().GetHeader(); }
    void SetHeader(const std::string& v) { Report().SetHeader(v); }
    const std::string* GetFooter() const { return &Report().GetFooter(); }
    void SetFooter(const std::string& v) { Report().SetFooter(v); }
    const std::string* GetPageNoPrefix() const { return &Report().GetPageNoText(); }
    void SetPageNoPrefix(const std::string& v) { Report().SetPageNoText(v); }
    // The date text and the time text.
    const std::string* GetDocString5() const { return &Report().GetDateText(); }
    const std::string* GetDocString6() const { return &Report().GetTimeText(); }
    const std::string* GetResponsible() const { return &Report().GetResponsible(); }
    void SetResponsible(const std::string& v) { Report().SetResponsible(v); }
    int GetInclHeader() const { return Report().GetInclHeader(); }
    void SetInclHeader(int v) { Report().SetInclHeader(v); }
    int GetInclFooter() const { return Report().GetInclFooter(); }
    void SetInclFooter(int v) { Report().SetInclFooter(v); }
    int GetInclPageNumber() const { return Report().GetInclPageNumber(); }
    void SetInclPageNumber(int v) { Report().SetInclPageNumber(v); }
    int GetInclProjectNumber() const { return Report().GetInclProjectNumber(); }
    void SetInclProjectNumber(int v) { Report().SetInclProjectNumber(v); }
    int GetInclDate() const { return Report().GetInclDate(); }
    void SetInclDate(int v) { Report().SetInclDate(v); }
    int GetInclResponsible() const { return Report().GetInclResponsible(); }
    void SetInclResponsible(int v) { Report().SetInclResponsible(v); }
    int GetStartPageNo() const { return Report().GetStartPageNo(); }
    void SetStartPageNo(int v) { Report().SetStartPageNo(v); }
    int GetTopMargin() const { return Report().GetTopMargin(); }
    void SetTopMargin(int v) { Report().SetTopMargin(v); }
    int GetBottomMargin() const { return Report().GetBottomMargin(); }
    void SetBottomMargin(int v) { Report().SetBottomMargin(v); }
    int GetLeftMargin() const { return Report().GetLeftMargin(); }
    void SetLeftMargin(int v) { Report().SetLeftMargin(v); }
    int GetRightMargin() const { return Report().GetRightMargin(); }
    void SetRightMargin(int v) { Report().SetRightMargin(v); }
    int GetHeaderHeight() const { return Report().GetHeaderHeight(); }
    void SetHeaderHeight(int v) { Report().SetHeaderHeight(v); }
    int GetFooterHeight() const { return Report().GetFooterHeight(); }
    void SetFooterHeight(int v) { Report().SetFooterHeight(v); }
    CDesignDoc::ContentList* GetContentList() { return Report().GetContentList(); }

protected:
    void BeginWait() override;
    void EndWait() override;
    // CAutoUpdateDlg, modal.
    bool AskToSwitchOffAutoUpdate(int* dontAskAgain) override;
    // The scroll sizes anew, then every view with hint 0.
    void ReportChanged() override;

private:
    // The model's report; the model always has one (InitReport makes one when it is missing).
    CDesignDoc& Report() const;

    CDlgLibrary* m_pLibrary;
    std::string m_DatabasePath;
    // Let go in the order the destructor gives.
    std::unique_ptr<CStructure> m_pStructure;
    std::unique_ptr<CVexaBase> m_pDatabase;
    std::unique_ptr<CVexaBase> m_pResBase;
    std::unique_ptr<CDesignDrawAtt> m_pDesignDrawAtt;
    std::unique_ptr<CDesignResOrder> m_pDesignResOrder;
    CRect m_PageRect[6];
    CRect m_PrintRect[6];
    int m_PaperPlotWidth = 1750;
    int m_PlotWidthPt = 496;
    int m_PlotHeightPt = 330;
    CSize m_DocSize, m_PageSize, m_LineSize;
    std::vector<std::unique_ptr<CWaitCursor>> m_waits;
};

}  // namespace vx
