// The text block of a report and the frame report's figures.
//
// Pagination (MakePageBreaks), in order; every integer conversion truncates toward zero and H is
// the height of a sheet's drawing rectangle (0.1 mm):
// 1. an excluded block changes nothing;
// 2. the breaks are cleared, the block starts where the previous block ended;
// 3. the title: trunc((title size + text size) x 5.291655) (1.5 x 3.52777, 0.1 mm per point);
// 4. the lines, page by page: as many lines L = trunc(text size x 5.291655) as the room left holds;
//    the rest with one empty line, then the end-of-text rule (rules row);
// 5. the figures P = trunc(plotHeight x 3.52777) + 2 L, page by page; then the end-of-figures rule.
// A line or figure taller than an empty page stands alone on its page, so the walk always ends.
#include "reports/FrameDocText.h"

#include <algorithm>
#include <cmath>

#include "model/FrameDrawAtt.h"
#include "platform/DrawDC.h"
#include "platform/Format.h"
#include "platform/Utf8.h"
#include "views/DesignDrawAtt.h"

namespace {

// 0.1 mm per point, and one and a half of them (a line of text).
constexpr double kTenthMmPerPoint = 3.52777;
constexpr double kLineTenthMmPerPoint = 5.291655;
// Screen pages lie this many points apart.
constexpr int kScreenPageStep = 862;
// Drawing on the screen pages stops past this point (page 37 of the stacked pages).
constexpr int kScreenStop = 31838;
// A string of GetTextList ends once it is longer than this.
constexpr size_t kTextListChunk = 32500;

int Trunc(double v) { return static_cast<int>(v); }

}  // namespace

// ---- CFrameDocPlot -------------------------------------------------------------------------------

CFrameDocPlot::CFrameDocPlot() : m_DrawAtt(std::make_unique<CFrameDrawAtt>()) {}

CFrameDocPlot::CFrameDocPlot(const CFrameDocPlot& o)
    : m_DocPlotNo(o.m_DocPlotNo), m_Structure(o.m_Structure), m_Text(o.m_Text),
      m_DrawAtt(o.m_DrawAtt ? std::make_unique<CFrameDrawAtt>(*o.m_DrawAtt) : nullptr),
      m_DesignDrawAtt(o.m_DesignDrawAtt ? std::make_unique<CDesignDrawAtt>(*o.m_DesignDrawAtt) : nullptr) {}

CFrameDocPlot::~CFrameDocPlot() = default;

std::unique_ptr<CFrameDrawAtt> CFrameDocPlot::SetDrawAtt(std::unique_ptr<CFrameDrawAtt> att) {
    std::swap(att, m_DrawAtt);
    return att;
}

std::unique_ptr<CDesignDrawAtt> CFrameDocPlot::SetDesignDrawAtt(std::unique_ptr<CDesignDrawAtt> att) {
    std::swap(att, m_DesignDrawAtt);
    return att;
}

// ---- CDocTextBlock: identity, fonts and lines ----------------------------------------------------

CDocTextBlock::CDocTextBlock(const DocTextRules& rules, int chapter, int part, const std::string& title)
    : m_Rules(&rules), m_Chapter(chapter), m_Part(part), m_Title(title) {
    if (chapter == 0 && part == 1) {  // the front page
        SetTitleFont("Arial", 24, 700);
        SetTextFont("Arial", 12, 700);
    } else if (part == 0) {  // a chapter heading
        SetTitleFont("Arial", 12, 700);
    }
}

void CDocTextBlock::SetInclude(int flag) {
    m_Include = flag;
    if (flag == 0) m_StartPageNo = -10000;
}

void CDocTextBlock::SetTitleFont(const std::string& name, int size, int weight) {
    m_TitleFontName = name, m_TitleFontSize = size, m_TitleFontWeight = weight;
}

void CDocTextBlock::SetTextFont(const std::string& name, int size, int weight) {
    m_TextFontName = name, m_TextFontSize = size, m_TextFontWeight = weight;
}

void CDocTextBlock::AppendLines(const std::string& text, bool limited) {
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') continue;
        size_t end = i;
        if (end > start && text[end - 1] == '\r') --end;
        std::string line = text.substr(start, end - start);
        // A line of the limit's length or more would not fit the page's width: cut, not dropped,
        // so that one long line does not lose the rest of the text.
        if (limited && line.size() >= m_Rules->lineLimit) line = vx::FirstBytes(line, m_Rules->lineLimit - 1);
        m_Lines.push_back(std::move(line));
        start = i + 1;
    }
}

void CDocTextBlock::SetText(const std::string& text) {
    RemoveText();
    AppendLines(text, m_Rules->limitWholeText);
}

void CDocTextBlock::SetText(const std::vector<std::string>& texts) {
    RemoveText();
    AddText(texts);
}

void CDocTextBlock::AddText(const std::string& text) { AppendLines(text, true); }

void CDocTextBlock::AddText(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) AppendLines(t, true);
}

void CDocTextBlock::RemoveText() {
    m_Lines.clear();
    m_TextBreaks.clear();
}

int CDocTextBlock::GetText(std::string& out) const {
    for (const std::string& line : m_Lines) out += line + "\r\n";
    return static_cast<int>(m_Lines.size()) + 1;
}

void CDocTextBlock::GetTextList(std::vector<std::string>& out) const {
    std::string chunk;
    for (const std::string& line : m_Lines) {
        chunk += line + "\r\n";
        if (chunk.size() > kTextListChunk) out.push_back(std::move(chunk)), chunk.clear();
    }
    if (!chunk.empty()) out.push_back(std::move(chunk));
}

// ---- pagination ----------------------------------------------------------------------------------

void CDocTextBlock::MakePageBreaks(const vx::CRect& drawRect, int plotHeight, double* pos, int* page, int nextIsChapter,
                                   int nextHasPlots) {
    if (!m_Include || !pos || !page) return;
    m_TextBreaks.clear();
    m_PlotBreaks.clear();
    m_StartPageNo = *page;
    m_StartPos = *pos;
    const double H = drawRect.top - drawRect.bottom;
    if (H <= 0) return;  // no page to lay out on
    *pos += Trunc((m_TitleFontSize + m_TextFontSize) * kLineTenthMmPerPoint) / H;
    const int L = Trunc(m_TextFontSize * kLineTenthMmPerPoint);
    const int P = Trunc(plotHeight * kTenthMmPerPoint) + 2 * L;
    auto newPage = [&] {
        ++*page;
        *pos = 0;
    };
    // How many items of height h the page holds below *pos; an item taller than an empty page
    // stands alone on it.
    auto fitOf = [&](int h) {
        const int room = Trunc((1 - *pos) * H);
        int fit = h > 0 ? std::max(0, room / h) : 0;
        if (fit == 0 && *pos == 0) fit = 1;
        return fit;
    };
    const int n = static_cast<int>(m_Lines.size());
    const int figures = FigureCount();
    int remaining = n, first = 0;
    while (remaining > 0 && L > 0) {
        const int fit = fitOf(L);
        // Blank lines that end the block after a full page would make a sheet of their own with
        // nothing on it: they stay on this page, where they draw nothing below the last line.
        if (fit < remaining && !HasContent(first + fit, n)) remaining = fit;
        if (fit < remaining) {
            first += fit, remaining -= fit;
            m_TextBreaks.push_back(first);
            newPage();
            continue;
        }
        *pos += (remaining + 1) * L / H;
        bool brk;
        if (figures > 0)
            brk = *pos >= 1 - P / H;
        else if (nextIsChapter)
            brk = true;
        else if (!nextHasPlots)
            brk = *pos >= 1 - m_Rules->endBeforePlainLines * L / H;
        else
            brk = *pos >= 1 - (m_Rules->endBeforePlotLines * L + P) / H;
        if (brk) {
            m_TextBreaks.push_back(n);
            newPage();
        }
        break;
    }
    int m = figures, firstPlot = 0;
    while (m > 0) {
        const int room = Trunc((1 - *pos) * H);
        if (room < static_cast<long long>(m) * P) {
            const int fit = std::min(fitOf(P), m);
            firstPlot += fit, m -= fit;
            m_PlotBreaks.push_back(firstPlot);
            newPage();
            continue;
        }
        *pos += m * P / H + m_Rules->afterPlotsLines * L / H;
        bool brk;
        if (nextIsChapter)
            brk = true;
        else if (!nextHasPlots)
            brk = *pos >= 1 - 6.0 * L / H;
        else
            brk = *pos >= 1 - (L + P) / H;
        if (brk) {
            m_PlotBreaks.push_back(figures);
            newPage();
        }
        break;
    }
}

bool CDocTextBlock::HasContent(int from, int to) const {
    for (int i = std::max(from, 0); i < to && i < static_cast<int>(m_Lines.size()); ++i)
        if (m_Lines[static_cast<size_t>(i)].find_first_not_of(" \t") != std::string::npos) return true;
    return false;
}

int CDocTextBlock::GetPageCount() const {
    const int T = static_cast<int>(m_TextBreaks.size()), F = static_cast<int>(m_PlotBreaks.size());
    int count = T + F + 1;
    // A break after the block's last line or figure only starts the next block on a new page: the
    // page after it holds nothing of this block.
    const int figures = FigureCount();
    if (figures == 0 && T > 0 && F == 0 && !HasContent(m_TextBreaks.back(), static_cast<int>(m_Lines.size())))
        --count;
    else if (figures > 0 && F > 0 && m_PlotBreaks.back() >= figures)
        --count;
    return count;
}

// ---- drawing -------------------------------------------------------------------------------------

vx::CFont CDocTextBlock::Font(bool title, int height) const {
    vx::CFont f;
    f.CreateFont(-height, 0, 0, 0, title ? m_TitleFontWeight : m_TextFontWeight, false, false, false, 0, 4, 0, 2,
                 vx::FF_SWISS, title ? m_TitleFontName : m_TextFontName);
    return f;
}

int CDocTextBlock::OutlineChapter() const {
    size_t digits = 0;
    while (digits < m_Title.size() && digits < 3 && m_Title[digits] >= '0' && m_Title[digits] <= '9') ++digits;
    const bool numbered = digits > 0 && digits + 1 < m_Title.size() && m_Title[digits] == '.' &&
                          m_Title[digits + 1] >= '0' && m_Title[digits + 1] <= '9';
    return numbered ? std::stoi(m_Title.substr(0, digits)) : m_Chapter;
}

void CDocTextBlock::NumberFiguresByChapter(const std::vector<CDocTextBlock*>& blocks) {
    int chapter = -1, count = 0;
    for (CDocTextBlock* block : blocks) {
        if (!block || !block->GetInclude()) continue;
        const int c = block->OutlineChapter();
        if (c != chapter) chapter = c, count = 0;
        block->SetFigureOffset(count);
        count += block->FigureCount();
    }
}

std::string CDocTextBlock::Caption(int i) const {
    return vx::Format("Fig.%d.%d    %s", OutlineChapter(), m_FigureOffset + i + 1, FigureText(i).c_str());
}

int CDocTextBlock::DrawMe(vx::CDC* dc, const vx::CRect& pageRect, const vx::CRect& drawRect, int plotWidth,
                          int plotHeight) {
    if (!m_Include || !dc) return 1;
    const vx::CFont oldFont = dc->SelectObject(Font(true, m_TitleFontSize));
    const int l = Trunc(m_TextFontSize * 1.5);
    vx::CRect page = pageRect, draw = drawRect;
    const int down = (m_StartPageNo - 1) * kScreenPageStep;
    page.top += down, page.bottom += down, draw.top += down, draw.bottom += down;
    const int x = draw.left;
    int y = draw.top + Trunc(m_StartPos * (draw.bottom - draw.top));
    dc->TextOut(x, y, m_Title);
    dc->SelectObject(Font(false, m_TextFontSize));
    y += 2 * l;
    bool stopped = false;
    auto nextPage = [&] {
        if (page.bottom > kScreenStop) return stopped = true, false;
        page.top += kScreenPageStep, page.bottom += kScreenPageStep;
        draw.top += kScreenPageStep, draw.bottom += kScreenPageStep;
        y = draw.top;
        return true;
    };
    const int n = static_cast<int>(m_Lines.size());
    int line = 0;
    for (int brk : m_TextBreaks) {
        for (; line < std::min(brk, n); ++line, y += l) dc->TextOut(x, y, m_Lines[static_cast<size_t>(line)]);
        if (!nextPage()) break;
    }
    if (!stopped && n > 0) {
        for (; line < n; ++line, y += l) dc->TextOut(x, y, m_Lines[static_cast<size_t>(line)]);
        y += l;
    }
    const int figures = FigureCount();
    auto figure = [&](int i) {
        dc->Rectangle(x, y, x + plotWidth, y + plotHeight);
        y += plotHeight;
        dc->TextOut(x, y, Caption(i));
        y += 2 * l;
    };
    int fig = 0;
    if (!stopped) {
        for (int brk : m_PlotBreaks) {
            for (; fig < std::min(brk, figures); ++fig) figure(fig);
            if (!nextPage()) break;
        }
        if (!stopped)
            for (; fig < figures; ++fig) figure(fig);
    }
    dc->SelectObject(oldFont);
    return 1;
}

int CDocTextBlock::DrawPageNo(vx::CDC* dc, int page, const vx::CRect&, const vx::CRect& drawRect, int plotWidth,
                              int plotHeight) {
    if (!m_Include || !dc) return 1;
    const int oldMode = dc->SetMapMode(vx::MM_LOMETRIC);
    const int titleHeight = Trunc(m_TitleFontSize * 254.0 / 72.0), textHeight = Trunc(m_TextFontSize * 254.0 / 72.0);
    const vx::CFont oldFont = dc->SelectObject(Font(true, titleHeight));
    const int step = -Trunc(textHeight * 1.5);
    const int r = page - m_StartPageNo;
    const int T = static_cast<int>(m_TextBreaks.size()), F = static_cast<int>(m_PlotBreaks.size());
    const int x = drawRect.left;
    int y = drawRect.top + Trunc(m_StartPos * (drawRect.bottom - drawRect.top));
    if (r == 0) {
        dc->TextOut(x, y, m_Title);
        y += 2 * step;
    }
    dc->SelectObject(Font(false, textHeight));
    const int n = static_cast<int>(m_Lines.size());
    if (n > 0 && r >= 0 && r <= T) {
        int from = 0, to = T > 0 ? m_TextBreaks[0] : n;
        if (r > 0) {
            from = m_TextBreaks[static_cast<size_t>(r - 1)];
            to = r < T ? m_TextBreaks[static_cast<size_t>(r)] : n;
            y = drawRect.top;
        }
        // Blank lines that end the block and were kept on this page (MakePageBreaks) would run
        // below its drawing rectangle: they are not drawn.
        if (to == n)
            while (to > from && !HasContent(to - 1, to)) --to;
        for (int i = from; i < std::min(to, n); ++i, y += step) dc->TextOut(x, y, m_Lines[static_cast<size_t>(i)]);
    }
    const int figures = FigureCount();
    const int q = r - T;
    if (figures > 0 && q >= 0 && q <= F) {
        int from = 0;
        if (q > 0) {
            from = m_PlotBreaks[static_cast<size_t>(q - 1)];
            y = drawRect.top;
        }
        const int to = std::min(q < F ? m_PlotBreaks[static_cast<size_t>(q)] : figures, figures);
        const int h = -plotHeight;
        const int top = y;
        for (int i = from; i < to; ++i) {
            dc->ExcludeClipRect(-5000, 5000, x, -5000);
            dc->ExcludeClipRect(x + plotWidth, 5000, 5000, -5000);
            dc->ExcludeClipRect(-5000, 5000, 5000, y);
            dc->ExcludeClipRect(-5000, y + h, 5000, -5000);
            DrawFigure(dc, i, vx::CRect(x, y, x + plotWidth, y + h));
            y += h + 2 * step;
            dc->SelectClipRgn(nullptr);
        }
        y = top;
        for (int i = from; i < to; ++i) {
            dc->TextOut(x, y + h, Caption(i));
            dc->MoveTo(x, y);
            dc->LineTo(x, y + h);
            dc->LineTo(x + plotWidth, y + h);
            dc->LineTo(x + plotWidth, y);
            dc->LineTo(x, y);
            y += h + 2 * step;
        }
    }
    dc->SelectObject(oldFont);
    dc->SetMapMode(oldMode);
    return 1;
}

// ---- CFrameDocText -------------------------------------------------------------------------------

CFrameDocText::CFrameDocText(int chapter, int part, const std::string& title)
    : CDocTextBlock(kFrameTextRules, chapter, part, title) {}

CFrameDocText::CFrameDocText(const CFrameDocText& o) : CDocTextBlock(o) {
    for (const auto& p : o.m_Plots) m_Plots.push_back(std::make_unique<CFrameDocPlot>(*p));
}

CFrameDocText::~CFrameDocText() = default;

void CFrameDocText::AddPlot(std::unique_ptr<CFrameDocPlot> plot) {
    if (plot) m_Plots.push_back(std::move(plot));
}

void CFrameDocText::RemovePlot(int i) {
    if (i >= 0 && i < PlotCount()) m_Plots.erase(m_Plots.begin() + i);
}

void CFrameDocText::RemoveAllPlots() {
    m_Plots.clear();
    ClearPlotBreaks();
}

void CFrameDocText::SetPlotArray(const PlotArray& plots) {
    RemoveAllPlots();
    for (const auto& p : plots)
        if (p) m_Plots.push_back(std::make_unique<CFrameDocPlot>(*p));
}

void CFrameDocText::DrawFigure(vx::CDC* dc, int i, const vx::CRect& rect) {
    vx::CRect r = rect;
    m_Plots[static_cast<size_t>(i)]->DrawMe(dc, &r);
}
