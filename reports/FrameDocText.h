#pragma once
// CDocTextBlock: one text block of a paged report: its chapter and part, title, fixed-width lines,
// fonts and the page breaks that pagination finds, with the rules that tell the frame report's
// block from the design report's as one row of data (DocTextRules). CFrameDocText is the frame
// report's block with its figures (CFrameDocPlot); the design report's is CDesignDocText.
//
// The block owns its lines, breaks and figures; a figure owns its drawing settings. Pagination
// and drawing read the report's page geometry (CVexaClassesDoc) from their arguments and change
// nothing outside the block. A figure draws itself inside its frame (views/DocPlotDraw.cpp); the
// block writes its caption and frame.
#include <memory>
#include <string>
#include <vector>

#include "platform/DrawTypes.h"

class CFrameDrawAtt;
class CDesignDrawAtt;
class CStructure;
namespace vx {
class CDC;
}

// The rules in which the report blocks differ; every length is in line heights L.
struct DocTextRules {
    // The first line of this many bytes or more: cut to one byte less and the text goes on.
    size_t lineLimit;
    // Whether SetText of one string obeys the limit too.
    bool limitWholeText;
    // End of the lines when the next block has no figures: break when fewer than this many lines
    // are left on the page.
    int endBeforePlainLines;
    // End of the lines when the next block has figures: break unless this many lines and a figure
    // are left.
    int endBeforePlotLines;
    // What the position grows by after the figures.
    int afterPlotsLines;
};

// The frame report's rules.
inline constexpr DocTextRules kFrameTextRules{119, false, 3, 2, 2};

// One figure of the frame report: its number, caption and drawing settings.
class CFrameDocPlot {
public:
    CFrameDocPlot();  // number 0, no structure, caption "", default frame settings, no section
    CFrameDocPlot(const CFrameDocPlot& o);
    CFrameDocPlot& operator=(const CFrameDocPlot&) = delete;
    virtual ~CFrameDocPlot();

    int GetDocPlotNo() const { return m_DocPlotNo; }
    void SetDocPlotNo(int v) { m_DocPlotNo = v; }
    CStructure* GetStructure() const { return m_Structure; }
    void SetStructure(CStructure* s) { m_Structure = s; }
    const std::string& GetText() const { return m_Text; }
    void SetText(const std::string& text) { m_Text = text; }
    // Each Set takes the new settings and hands the previous ones back.
    CFrameDrawAtt* GetDrawAtt() const { return m_DrawAtt.get(); }
    std::unique_ptr<CFrameDrawAtt> SetDrawAtt(std::unique_ptr<CFrameDrawAtt> att);
    CDesignDrawAtt* GetDesignDrawAtt() const { return m_DesignDrawAtt.get(); }
    std::unique_ptr<CDesignDrawAtt> SetDesignDrawAtt(std::unique_ptr<CDesignDrawAtt> att);

    // Draws the figure into `rect` (views/DocPlotDraw.cpp): a cross-section figure as the design
    // report's key-section plot draws it. The view of the frame comes with the frame's picture.
    void DrawMe(vx::CDC* dc, vx::CRect* rect);

private:
    int m_DocPlotNo = 0;
    CStructure* m_Structure = nullptr;  // not owned
    std::string m_Text;
    std::unique_ptr<CFrameDrawAtt> m_DrawAtt;
    std::unique_ptr<CDesignDrawAtt> m_DesignDrawAtt;
};

class CDocTextBlock {
public:
    explicit CDocTextBlock(const DocTextRules& rules) : m_Rules(&rules) {}
    CDocTextBlock(const DocTextRules& rules, int chapter, int part, const std::string& title);
    CDocTextBlock(const CDocTextBlock&) = default;
    CDocTextBlock& operator=(const CDocTextBlock&) = delete;
    virtual ~CDocTextBlock() = default;

    // ---- identity
    int GetDocTextNo() const { return m_DocTextNo; }
    void SetDocTextNo(int v) { m_DocTextNo = v; }
    int GetInclude() const { return m_Include; }
    // A block left out gets the start page -10000.
    void SetInclude(int flag);
    int GetChapter() const { return m_Chapter; }
    void SetChapter(int v) { m_Chapter = v; }
    int GetPart() const { return m_Part; }
    void SetPart(int v) { m_Part = v; }
    std::string GetTitle() const { return m_Title; }
    void SetTitle(const std::string& title) { m_Title = title; }

    // ---- fonts (points, weights)
    const std::string& GetTitleFontName() const { return m_TitleFontName; }
    void SetTitleFontName(const std::string& v) { m_TitleFontName = v; }
    const std::string& GetTextFontName() const { return m_TextFontName; }
    void SetTextFontName(const std::string& v) { m_TextFontName = v; }
    int GetTitleFontSize() const { return m_TitleFontSize; }
    void SetTitleFontSize(int v) { m_TitleFontSize = v; }
    int GetTextFontSize() const { return m_TextFontSize; }
    void SetTextFontSize(int v) { m_TextFontSize = v; }
    int GetTitleFontWeight() const { return m_TitleFontWeight; }
    void SetTitleFontWeight(int v) { m_TitleFontWeight = v; }
    int GetTextFontWeight() const { return m_TextFontWeight; }
    void SetTextFontWeight(int v) { m_TextFontWeight = v; }
    void SetTitleFont(const std::string& name, int size, int weight);
    void SetTextFont(const std::string& name, int size, int weight);

    // ---- lines: each line feed ends a line (a carriage return before it is dropped); text after
    // the last line feed is not taken
    void SetText(const std::string& text);
    void SetText(const std::vector<std::string>& texts);
    void AddText(const std::string& text);
    void AddText(const std::vector<std::string>& texts);
    void RemoveText();
    // Appends every line with "\r\n"; the number of lines plus 1.
    int GetText(std::string& out) const;
    // The lines with "\r\n" gathered into strings of just over 32,500 bytes, appended to `out`;
    // nothing for a block without lines.
    void GetTextList(std::vector<std::string>& out) const;
    const std::vector<std::string>& GetTextArray() const { return m_Lines; }
    const std::vector<int>& GetTextBreaks() const { return m_TextBreaks; }
    const std::vector<int>& GetPlotBreaks() const { return m_PlotBreaks; }

    // ---- pagination and drawing
    // Lays the block out after the block before it, which ended at *pos on *page; drawRect is a
    // sheet's drawing rectangle (0.1 mm, y up), plotHeight a figure's height in points.
    void MakePageBreaks(const vx::CRect& drawRect, int plotHeight, double* pos, int* page, int nextIsChapter,
                        int nextHasPlots);
    // The whole block on the stacked screen pages (points, y down; rectangles of page 1).
    int DrawMe(vx::CDC* dc, const vx::CRect& pageRect, const vx::CRect& drawRect, int plotWidth, int plotHeight);
    // The share of the block on report page `page` of a sheet (0.1 mm; figure size in 0.1 mm).
    int DrawPageNo(vx::CDC* dc, int page, const vx::CRect& pageRect, const vx::CRect& drawRect, int plotWidth,
                   int plotHeight);
    // The pages the block draws on; a page a closing break leaves empty is not counted.
    int GetPageCount() const;
    int GetStartPageNo() const { return m_StartPageNo; }
    void SetStartPageNo(int v) { m_StartPageNo = v; }
    double GetStartPos() const { return m_StartPos; }
    void SetStartPos(double v) { m_StartPos = v; }

    // The block's figures: their count, the caption text of figure i, and figure i drawn into a
    // rectangle.
    virtual int FigureCount() const = 0;

    // Figures are numbered by the chapter the reader sees: the outline number of the block's title
    // (a chapter left out renumbers the ones after it), counted on through the chapter's blocks.
    // The chapter of the title's outline number ("5.1 ..." is 5), else the block's own chapter.
    int OutlineChapter() const;
    // The number before this block's first figure in its chapter (0 for the chapter's first).
    void SetFigureOffset(int v) { m_FigureOffset = v; }
    int GetFigureOffset() const { return m_FigureOffset; }
    // Numbers the figures of the included blocks, in their order, by chapter.
    static void NumberFiguresByChapter(const std::vector<CDocTextBlock*>& blocks);

protected:
    virtual std::string FigureText(int i) const = 0;
    virtual void DrawFigure(vx::CDC* dc, int i, const vx::CRect& rect) = 0;
    void ClearPlotBreaks() { m_PlotBreaks.clear(); }

private:
    // Appends the lines of `text`; with `limited` the first line of the rule's length or more is
    // cut.
    void AppendLines(const std::string& text, bool limited);
    vx::CFont Font(bool title, int height) const;
    std::string Caption(int i) const;
    // True when a line from `from` up to `to` holds more than blanks.
    bool HasContent(int from, int to) const;

    const DocTextRules* m_Rules;
    int m_DocTextNo = 0;
    int m_Include = 1;
    int m_Chapter = 0;
    int m_Part = 0;
    int m_FigureOffset = 0;
    std::string m_Title;
    std::string m_TitleFontName = "Arial";
    std::string m_TextFontName = "Courier New";
    int m_TitleFontSize = 9;
    int m_TextFontSize = 8;
    int m_TitleFontWeight = 700;
    int m_TextFontWeight = 500;
    std::vector<int> m_TextBreaks;
    std::vector<std::string> m_Lines;
    std::vector<int> m_PlotBreaks;
    int m_StartPageNo = 0;
    double m_StartPos = 0.0;
};

// The frame report's block: the frame rules and CFrameDocPlot figures.
class CFrameDocText : public CDocTextBlock {
public:
    using PlotArray = std::vector<std::unique_ptr<CFrameDocPlot>>;

    CFrameDocText() : CDocTextBlock(kFrameTextRules) {}
    // The front page (0, 1) and chapter headings (part 0) get their own fonts.
    CFrameDocText(int chapter, int part, const std::string& title);
    CFrameDocText(const CFrameDocText& o);
    CFrameDocText& operator=(const CFrameDocText&) = delete;
    ~CFrameDocText() override;

    // The block takes the figure, after those it holds; the breaks stay.
    void AddPlot(std::unique_ptr<CFrameDocPlot> plot);
    void RemovePlot(int i);
    void RemoveAllPlots();
    // Copies of `plots` in place of every figure.
    void SetPlotArray(const PlotArray& plots);
    int PlotCount() const { return static_cast<int>(m_Plots.size()); }
    const PlotArray& GetPlotArray() const { return m_Plots; }

protected:
    int FigureCount() const override { return PlotCount(); }
    std::string FigureText(int i) const override { return m_Plots[static_cast<size_t>(i)]->GetText(); }
    void DrawFigure(vx::CDC* dc, int i, const vx::CRect& rect) override;

private:
    PlotArray m_Plots;
};
