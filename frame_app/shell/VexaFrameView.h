#pragma once
// CVexaFrameView: the frame program's report view. It shows the project's calculation report as a
// column of A4 pages (the page frames, headers and footers drawn here; every report text draws
// its own lines into the rectangles the document computed), prints and previews it, and carries
// the document's file commands: read and generate command files, the error file and the manuals.
//
// Made by the program's document template, one per child frame; it owns nothing and never
// changes the report itself except through the document's rebuild before printing. Screen units:
// an A4 page is 595 x 842, page n (from 0, the front page included) drawn 862 units below page 0;
// on paper the view works in 0.1 mm with y up.
#include <memory>
#include <string>

#include "platform/ui/App.h"

class CId;

namespace vx {

class CVexaFrameDoc;
class CFrameInput;

class CVexaFrameView : public CView {
public:
    // The question before printing a report that automatic update does not keep.
    static constexpr const char* kPrintQuestion =
        "Automatic update of document contents is currently switched off.\r\n\r\nUpdate document contents now "
        "and continue?";
    static constexpr const char* kGenerateFilter =
        "Input files (*.inp)|*.inp|All files (*.*)|*.*|Ascii backup files (*.bak)|*.bak|";
    // The page frame's pen and the grey of a report automatic update does not keep.
    static constexpr COLORREF kPenColor = RGB(100, 100, 100), kGrey = RGB(240, 240, 240);
    static constexpr int kPenWidth = 2, kScreenFontHeight = 8, kPaperFontHeight = 28;
    // Texts starting past this page are not drawn on screen (printing reaches them).
    static constexpr int kLastScreenPage = 38;
    // A preview opens on the page this far (screen units) below the top of the window.
    static constexpr int kPreviewLookAhead = 250;

    CVexaFrameView();
    ~CVexaFrameView() override;
    CVexaFrameDoc* GetFrameDocument() const;

    // The scroll sizes of one page in text mapping; 0.
    int OnCreate();
    void OnInitialUpdate() override;
    // The model window's hints (1043, 1045, 1074 to 1076, 1078) are its own; any other hint sets
    // the scroll sizes from the document's pages and redraws the view.
    void OnUpdate(CView* sender, long hint) override;
    // An open model window closes first, through its own close (its question, its pending input,
    // the report rebuilt); false when its user cancelled.
    bool CloseOwnWindows() override;
    void OnDraw(CDC& dc) override;
    void OnPrepareDC(CDC& dc, CPrintInfo* info = nullptr) override;

    // ---- Screen
    // The page frames with their headers and footers (front page: frame only).
    void DrawPages(CDC& dc);
    // The report's texts; with automatic update off only the front page's.
    void DrawTexts(CDC& dc);

    // What a page header shows besides the page number.
    struct HeaderValues {
        std::string date, time, responsible, prefix;
        int projectNo = 0;
    };
    HeaderValues GetHeaderValues() const;
    // The title block of a page: "VexaFrame 6", the header text, the labels and their values, the
    // rule under it. On screen each value is followed by two blanks.
    void DrawScreenPageHeader(CDC& dc, int page, const CRect& header, const CRect& title, const CRect& info,
                              const HeaderValues& values);
    void DrawPageHeader(CDC& dc, int page, const CRect& header, const CRect& title, const CRect& info,
                        const HeaderValues& values);
    void DrawPageFooter(CDC& dc, const CRect& footer);

    // ---- Paper
    bool OnPreparePrinting(CPrintInfo& info) override;
    void OnPrint(CDC& dc, CPrintInfo& info) override;
    void OnEndPrinting(CDC& dc, CPrintInfo& info) override;
    // The report's texts on print page `page`.
    void PrintPageContents(CDC& dc, int page);

    // ---- Commands
    void OnReadInputFile();
    void OnGenerateInputFile();
    void OnViewErrorFile();
    // Commands 32775 and 32826: the model window over the project (nothing without a model).
    void OnAnalysisFrame();

    // ---- The model window the last Analysis/Frame made (kept after its window closed, so that
    // what it handed on can be read), and the size type its last window had (2: maximised),
    // which the next one opens with.
    CFrameInput* GetModelWindow() const { return m_modelWindow.get(); }
    // The model window while its window is open; null otherwise.
    CFrameInput* OpenModelWindow() const;
    int GetModelWindowSizeType() const { return m_modelWindowSizeType; }
    void SetModelWindowSizeType(int type) { m_modelWindowSizeType = type; }

    // ---- Report settings (frame_app/shell/ReportSettingsCommands.cpp): each opens its dialog with the
    // view as parent and, on OK, records the change and rebuilds the report; without a model, or
    // on Cancel, nothing changes.
    void OnDocumentSetup();
    void OnPageSetup();
    void OnProjectData();
    // The change record of the report's settings: the report of model `modelNo` rewritten.
    static std::unique_ptr<CId> ReportSettingsChange(int modelNo, int reportNo);

protected:
    void OnKeyDown(unsigned vk, unsigned modifiers) override;
    // Messages 0x413 and 0x415 go to the model window as its hints 1043 and 1045.
    std::int64_t OnMessage(unsigned msg, std::uint64_t wParam, std::int64_t lParam) override;

private:
    void MapReportSettingsCommands();
    void RecordReportSettingsChange();
    void DrawHeader(CDC& dc, int page, const CRect& header, const CRect& title, const CRect& info,
                    const HeaderValues& values, const char* valueEnd);
    // The model window's own hints go to it while its window exists; true when taken.
    bool ForwardToModelWindow(long hint);

    std::unique_ptr<CFrameInput> m_modelWindow;
    int m_modelWindowSizeType = 0;
};

}  // namespace vx
