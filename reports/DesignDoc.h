#pragma once
// CDesignDoc: the design program's calculation report of one project, owned by the project root:
// what it includes (front page, contents, chapters 1 to 9 and their parts 1 to 12), its page
// settings and texts, its text blocks (CDesignDocText, ascending by chapter and then part) and
// the result orders of chapter 8 (CDesignResOrder, ascending by part). CDesignDoc(int) lays out
// the fixed outline of chapters 0 to 6; CDesignDoc() starts empty for a reader to fill.
//
// The report owns its blocks and result orders, a block its lines and plots, a plot its drawing
// settings. A block is the report's text block (CDocTextBlock) with the design rules; its plots
// (CDesignDocPlot) build what they draw from the project anew every time and change nothing.
// Margins and heights are in 0.1 mm.
#include <memory>
#include <string>
#include <vector>

#include "reports/FrameDocText.h"

class CDesignDrawAtt;
class CDesignResOrder;
class CStructure;

// The design block's rules: a line of 140 bytes or more is cut in every setter; 6 lines before a
// block without figures, a line and a figure before one with figures, one line after the figures.
inline constexpr DocTextRules kDesignTextRules{140, true, 6, 1, 1};

// One plot of a text block: what it draws (1 the designed cross-section, 2 a capacity chart, 3 a
// key section), where from, its caption and its drawing settings.
class CDesignDocPlot {
public:
    // Number 0, that type, chart 0, reference line 0, station 0, no structure, empty caption, and
    // the drawing settings a plot of that type starts with.
    explicit CDesignDocPlot(int type = 1);
    CDesignDocPlot(const CDesignDocPlot& o);
    CDesignDocPlot& operator=(const CDesignDocPlot&) = delete;
    virtual ~CDesignDocPlot();

    int GetDocPlotNo() const { return m_DocPlotNo; }
    void SetDocPlotNo(int v) { m_DocPlotNo = v; }
    int GetType() const { return m_Type; }
    void SetType(int v) { m_Type = v; }
    int GetChartNo() const { return m_ChartNo; }
    void SetChartNo(int v) { m_ChartNo = v; }
    int GetRefLineNo() const { return m_RefLineNo; }
    void SetRefLineNo(int v) { m_RefLineNo = v; }
    double GetStationNo() const { return m_StationNo; }
    void SetStationNo(double v) { m_StationNo = v; }
    // The project the plot draws from; not owned.
    CStructure* GetStructure() const { return m_Structure; }
    void SetStructure(CStructure* s) { m_Structure = s; }
    const std::string& GetText() const { return m_Text; }
    void SetText(const std::string& v) { m_Text = v; }
    // The plot's drawing settings; null when it has none. Set puts `att` in their place and hands
    // the previous ones back, so that a caller may lend settings for one drawing.
    CDesignDrawAtt* GetDesignDrawAtt() const { return m_DrawAtt.get(); }
    std::unique_ptr<CDesignDrawAtt> SetDesignDrawAtt(std::unique_ptr<CDesignDrawAtt> att);

    // Draws the plot into `rect` (views/DocPlotDraw.cpp); nothing without a structure, device or
    // rectangle, or when what it shows is not in the project.
    void DrawMe(vx::CDC* dc, vx::CRect* rect);

private:
    int m_DocPlotNo = 0;
    int m_Type = 1;
    int m_ChartNo = 0;
    int m_RefLineNo = 0;
    double m_StationNo = 0.0;
    CStructure* m_Structure = nullptr;  // not owned
    std::string m_Text;
    std::unique_ptr<CDesignDrawAtt> m_DrawAtt;
};

// One text block of the design report: the report's text block under the design rules, with
// CDesignDocPlot figures.
class CDesignDocText : public CDocTextBlock {
public:
    using PlotArray = std::vector<std::unique_ptr<CDesignDocPlot>>;

    // No title; a title of 8 points.
    CDesignDocText();
    // The outline's block: its title ("Miscellaneous" for a place the outline does not name) and
    // fonts: the front page (0, 1) and chapter headings (part 0) their own, else a title of 9 points.
    CDesignDocText(int chapter, int part);
    // That title of 8 points, and no fonts of its own.
    CDesignDocText(int chapter, int part, const std::string& title);
    CDesignDocText(const CDesignDocText& o);
    CDesignDocText& operator=(const CDesignDocText&) = delete;
    ~CDesignDocText() override;

    // The outline's title of a chapter and part, or "Miscellaneous".
    static std::string OutlineTitle(int chapter, int part);

    // The block takes the plot, after those it holds; the breaks stay.
    void AddPlot(std::unique_ptr<CDesignDocPlot> plot);
    void RemovePlot(int i);
    void RemoveAllPlots();
    // Copies of `plots` in place of every plot.
    void SetPlotArray(const PlotArray& plots);
    int PlotCount() const { return static_cast<int>(m_Plots.size()); }
    PlotArray* GetPlotArray() { return &m_Plots; }
    const PlotArray* GetPlotArray() const { return &m_Plots; }

protected:
    int FigureCount() const override { return PlotCount(); }
    std::string FigureText(int i) const override { return m_Plots[static_cast<size_t>(i)]->GetText(); }
    void DrawFigure(vx::CDC* dc, int i, const vx::CRect& rect) override;

private:
    PlotArray m_Plots;
};

class CDesignDoc {
public:
    using ContentList = std::vector<std::unique_ptr<CDesignDocText>>;
    using ResOrderList = std::vector<std::unique_ptr<CDesignResOrder>>;
    // Chapters 1 to 9 hold parts 1 to 12 each; part 0 stands for the chapter itself.
    static constexpr int kChapters = 9;
    static constexpr int kParts = 12;
    // The text of a part that holds nothing yet.
    static constexpr const char* kNoDataText = "  No data available \r\n\r\n";

    // The defaults with an empty content list, for a reader to fill.
    CDesignDoc();
    // The defaults with that document number and the blocks of the outline of chapters 0 to 6.
    explicit CDesignDoc(int docNo);
    // A deep copy: every text block with its plots, every result order.
    CDesignDoc(const CDesignDoc& o);
    CDesignDoc& operator=(const CDesignDoc&) = delete;
    virtual ~CDesignDoc();

    // The outline's block of a chapter and part as CDesignDoc(int) makes it: title, fonts and,
    // for the parts that hold data, the "No data" text.
    static std::unique_ptr<CDesignDocText> OutlineBlock(int chapter, int part);

    // The date ("%d/%d-%d", day/month-year) and time ("%d:%02d") of the clock now.
    static std::string Date();
    static std::string Time();
    // The date and time the report shows: when the document was made, and after a SAVE when the
    // project was saved.
    const std::string& GetDateText() const { return m_Date; }
    void SetDateText(const std::string& text) { m_Date = text; }
    const std::string& GetTimeText() const { return m_Time; }
    void SetTimeText(const std::string& text) { m_Time = text; }
    // Sets both texts to the clock's local time now.
    void StampNow() { m_Date = Date(), m_Time = Time(); }

    // ---- what the report includes
    int GetDocNo() const { return m_DocNo; }
    void SetDocNo(int v) { m_DocNo = v; }
    int GetInclFrontPage() const { return m_InclFrontPage; }
    void SetInclFrontPage(int v) { m_InclFrontPage = v; }
    int GetInclTableOfCont() const { return m_InclTableOfCont; }
    void SetInclTableOfCont(int v) { m_InclTableOfCont = v; }
    // The flag of chapter 1 to 9; other chapters are ignored and read as 0.
    int GetInclChap(int chapter) const { return InChapters(chapter) ? m_Incl[chapter - 1][0] : 0; }
    void SetInclChap(int chapter, int flag) {
        if (InChapters(chapter)) m_Incl[chapter - 1][0] = flag;
    }
    // Chapter 0: part 0 the front-page flag, part 1 the contents flag, other parts 0. Chapters 1 to
    // 9: part 0 the chapter's flag, parts 1 to 12 the part's. 0 outside chapters 0 to 9 or parts
    // 0 to 12; Set changes nothing there, nor for chapter 0 (the two flags have their setters).
    int GetInclChapAndPart(int chapter, int part) const {
        if (part < 0 || part > kParts) return 0;
        if (chapter == 0) return part == 0 ? m_InclFrontPage : part == 1 ? m_InclTableOfCont : 0;
        return InChapters(chapter) ? m_Incl[chapter - 1][part] : 0;
    }
    void SetInclChapAndPart(int chapter, int part, int flag) {
        if (InChapters(chapter) && part >= 0 && part <= kParts) m_Incl[chapter - 1][part] = flag;
    }
    // Whether the printed report shows block (chapter, part): chapter 0 part 1 by the front-page
    // flag, part 2 by the contents flag; other chapters by the chapter's flag and, for parts 1 to
    // 12, the part's.
    int PrintsChapAndPart(int chapter, int part) const;

    // ---- page settings and texts
    int GetPaperPlotHeight() const { return m_PaperPlotHeight; }
    void SetPaperPlotHeight(int v) { m_PaperPlotHeight = v; }
    const std::string& GetFrontPageText() const { return m_FrontPageText; }
    void SetFrontPageText(const std::string& v) { m_FrontPageText = v; }
    const std::string& GetHeader() const { return m_Header; }
    const std::string& GetFooter() const { return m_Footer; }
    const std::string& GetPageNoText() const { return m_PageNoText; }
    const std::string& GetResponsible() const { return m_Responsible; }
    int GetInclHeader() const { return m_InclHeader; }
    int GetInclFooter() const { return m_InclFooter; }
    int GetInclPageNumber() const { return m_InclPageNumber; }
    int GetInclProjectNumber() const { return m_InclProjectNumber; }
    int GetInclDate() const { return m_InclDate; }
    int GetInclResponsible() const { return m_InclResponsible; }
    int GetStartPageNo() const { return m_StartPageNo; }
    int GetTopMargin() const { return m_TopMargin; }
    int GetBottomMargin() const { return m_BottomMargin; }
    int GetLeftMargin() const { return m_LeftMargin; }
    int GetRightMargin() const { return m_RightMargin; }
    int GetHeaderHeight() const { return m_HeaderHeight; }
    int GetFooterHeight() const { return m_FooterHeight; }
    int GetCompress() const { return m_Compress; }
    void SetCompress(int v) { m_Compress = v; }
    void SetHeader(const std::string& v) { m_Header = v; }
    void SetFooter(const std::string& v) { m_Footer = v; }
    void SetPageNoText(const std::string& v) { m_PageNoText = v; }
    void SetResponsible(const std::string& v) { m_Responsible = v; }
    void SetInclHeader(int v) { m_InclHeader = v; }
    void SetInclFooter(int v) { m_InclFooter = v; }
    void SetInclPageNumber(int v) { m_InclPageNumber = v; }
    void SetInclProjectNumber(int v) { m_InclProjectNumber = v; }
    void SetInclDate(int v) { m_InclDate = v; }
    void SetInclResponsible(int v) { m_InclResponsible = v; }
    void SetStartPageNo(int v) { m_StartPageNo = v; }
    void SetTopMargin(int v) { m_TopMargin = v; }
    void SetBottomMargin(int v) { m_BottomMargin = v; }
    void SetLeftMargin(int v) { m_LeftMargin = v; }
    void SetRightMargin(int v) { m_RightMargin = v; }
    void SetHeaderHeight(int v) { m_HeaderHeight = v; }
    void SetFooterHeight(int v) { m_FooterHeight = v; }

    // ---- the text blocks, ascending by chapter and then by part
    ContentList* GetContentList() { return &m_Content; }
    const ContentList* GetContentList() const { return &m_Content; }
    // The document takes `text` and puts it before the first block of a higher chapter, or of the
    // same chapter and a higher part; blocks of the same chapter and part stay before it.
    void AddToContent(std::unique_ptr<CDesignDocText> text, int chapter, int part);
    // The first block of that chapter and part, or null.
    CDesignDocText* GetChapAndPart(int chapter, int part) const;
    // Removes and deletes every block of that chapter and part.
    void RemoveChapAndPart(int chapter, int part);

    // ---- the result orders
    ResOrderList* GetResOrderList() { return &m_ResOrders; }
    const ResOrderList* GetResOrderList() const { return &m_ResOrders; }
    // Keeps a copy of `order` in place of the order of its chapter and part, or by its part (see
    // the .cpp), and makes the blocks of its chapter and part when missing. 1; 0 for a null order
    // or one of chapter 0. The int is not used.
    int AddDesignResOrder(const CDesignResOrder* order, int);

private:
    static bool InChapters(int chapter) { return chapter >= 1 && chapter <= kChapters; }

    int m_DocNo = 1;
    ContentList m_Content;
    ResOrderList m_ResOrders;
    int m_InclFrontPage = 1;
    int m_InclTableOfCont = 1;
    // [chapter - 1][0] the chapter's flag, [chapter - 1][part] the part's; set by the constructors.
    int m_Incl[kChapters][kParts + 1] = {};
    int m_PaperPlotHeight = 1167;
    std::string m_FrontPageText;
    std::string m_Header;
    std::string m_Footer;
    std::string m_PageNoText;
    std::string m_Date;
    std::string m_Time;
    std::string m_Responsible;
    int m_InclHeader = 1;
    int m_InclFooter = 0;
    int m_InclPageNumber = 1;
    int m_InclProjectNumber = 1;
    int m_InclDate = 1;
    int m_InclResponsible = 1;
    int m_StartPageNo = 1;
    int m_TopMargin = 100;
    int m_BottomMargin = 50;
    int m_LeftMargin = 250;
    int m_RightMargin = 100;
    int m_HeaderHeight = 225;
    int m_FooterHeight = 0;
    int m_Compress = 1;
};
