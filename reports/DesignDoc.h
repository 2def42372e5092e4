#pragma once
// CDesignDoc: the design program's calculation report document, owned by the project root.
// CDesignDoc (1) stands for the default design report; its chapters and blocks are built by the
// report operations. This is the document as far as the model needs it: created with the model,
// copied with it and deleted with it, and what the model file keeps of it: the document number,
// the front-page and contents switches, the include flags of chapters 1 to 9 and their parts 1 to
// 12, and the text blocks (CDesignDocText) with the plots placed in them (CDesignDocPlot).
//
// The document owns its text blocks, a text block its plots, a plot its drawing settings. Laying
// out, paginating and drawing the report come with the report operations; nothing here computes.
#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Format.h"

class CDesignDrawAtt;

// One plot of a text block: what it draws (1 the designed cross-section, 2 a capacity chart, 3 a
// key section), where from, its caption and its drawing settings.
class CDesignDocPlot {
public:
    // Number 0, that type, chart 0, reference line 0, station 0, empty caption, and the drawing
    // settings a plot of that type starts with.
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
    const std::string& GetText() const { return m_Text; }
    void SetText(const std::string& v) { m_Text = v; }
    // The plot's drawing settings; null when it has none. Set puts `att` in their place and hands
    // the previous ones back.
    CDesignDrawAtt* GetDesignDrawAtt() const { return m_DrawAtt.get(); }
    std::unique_ptr<CDesignDrawAtt> SetDesignDrawAtt(std::unique_ptr<CDesignDrawAtt> att);

private:
    int m_DocPlotNo = 0;
    int m_Type = 1;
    int m_ChartNo = 0;
    int m_RefLineNo = 0;
    double m_StationNo = 0.0;
    std::string m_Text;
    std::unique_ptr<CDesignDrawAtt> m_DrawAtt;
};

// One text block of the report: its number, include flag, chapter (0 to 9) and part (0 to 12),
// title, start page and plots.
class CDesignDocText {
public:
    using PlotArray = std::vector<std::unique_ptr<CDesignDocPlot>>;

    CDesignDocText(int chapter, int part, const std::string& title = std::string())
        : m_Chapter(chapter), m_Part(part), m_Title(title) {}
    CDesignDocText(const CDesignDocText& o);
    CDesignDocText& operator=(const CDesignDocText&) = delete;
    virtual ~CDesignDocText() = default;

    int GetDocTextNo() const { return m_DocTextNo; }
    void SetDocTextNo(int v) { m_DocTextNo = v; }
    int GetInclude() const { return m_Include; }
    // A block left out of the report gets the start page -10000.
    void SetInclude(int v) {
        m_Include = v;
        if (v == 0) m_StartPageNo = -10000;
    }
    int GetChapter() const { return m_Chapter; }
    void SetChapter(int v) { m_Chapter = v; }
    int GetPart() const { return m_Part; }
    void SetPart(int v) { m_Part = v; }
    const std::string& GetTitle() const { return m_Title; }
    void SetTitle(const std::string& v) { m_Title = v; }
    int GetStartPageNo() const { return m_StartPageNo; }
    void SetStartPageNo(int v) { m_StartPageNo = v; }
    // The block takes the plot; it stands after the plots already held.
    void AddPlot(std::unique_ptr<CDesignDocPlot> plot) {
        if (plot) m_Plots.push_back(std::move(plot));
    }
    PlotArray* GetPlotArray() { return &m_Plots; }
    const PlotArray* GetPlotArray() const { return &m_Plots; }

private:
    int m_DocTextNo = 0;
    int m_Include = 1;
    int m_Chapter = 0;
    int m_Part = 0;
    std::string m_Title;
    int m_StartPageNo = 0;
    PlotArray m_Plots;
};

class CDesignDoc {
public:
    using ContentList = std::vector<std::unique_ptr<CDesignDocText>>;
    // Chapters 1 to 9 hold parts 1 to 12 each; part 0 stands for the chapter itself.
    static constexpr int kChapters = 9;
    static constexpr int kParts = 12;

    explicit CDesignDoc(int kind = 0) : m_Kind(kind), m_DocNo(kind) { StampNow(); }
    // A deep copy: every text block with its plots.
    CDesignDoc(const CDesignDoc& o);
    CDesignDoc& operator=(const CDesignDoc&) = delete;
    virtual ~CDesignDoc() = default;
    int GetKind() const { return m_Kind; }
    // The date ("%d/%d-%d", day/month-year) and time ("%d:%02d") the report shows: when the
    // document was made, and after a SAVE when the project was saved.
    const std::string& GetDateText() const { return m_DateText; }
    void SetDateText(const std::string& text) { m_DateText = text; }
    const std::string& GetTimeText() const { return m_TimeText; }
    void SetTimeText(const std::string& text) { m_TimeText = text; }
    // Sets both texts to the clock's local time now.
    void StampNow() {
        const vx::LocalTime t = vx::GetLocalTime();
        m_DateText = vx::Format("%d/%d-%d", t.day, t.month, t.year);
        m_TimeText = vx::Format("%d:%02d", t.hour, t.minute);
    }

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
    // 0 to 12; Set changes nothing there, nor for chapter 0.
    int GetInclChapAndPart(int chapter, int part) const {
        if (part < 0 || part > kParts) return 0;
        if (chapter == 0) return part == 0 ? m_InclFrontPage : part == 1 ? m_InclTableOfCont : 0;
        return InChapters(chapter) ? m_Incl[chapter - 1][part] : 0;
    }
    void SetInclChapAndPart(int chapter, int part, int flag) {
        if (InChapters(chapter) && part >= 0 && part <= kParts) m_Incl[chapter - 1][part] = flag;
    }

    // ---- the text blocks, ascending by chapter and then by part
    ContentList* GetContentList() { return &m_Content; }
    const ContentList* GetContentList() const { return &m_Content; }
    // The document takes `text` and puts it before the first block of a higher chapter, or of the
    // same chapter and a higher part; blocks of the same chapter and part stay before it.
    void AddToContent(std::unique_ptr<CDesignDocText> text, int chapter, int part);

private:
    static bool InChapters(int chapter) { return chapter >= 1 && chapter <= kChapters; }

    int m_Kind = 0;  // 1: the default design report
    std::string m_DateText;
    std::string m_TimeText;
    int m_DocNo = 0;
    int m_InclFrontPage = 1;
    int m_InclTableOfCont = 1;
    int m_Incl[kChapters][kParts + 1] = {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                                         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                                         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                                         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                                         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}};
    ContentList m_Content;
};
