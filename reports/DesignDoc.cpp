// The design report: its outline, blocks, plots and result orders.
//
// The outline (kOutline) is one table in chapter and part order: the title of each place, whether
// CDesignDoc(int) makes its block, and whether that block starts with the "No data" text. The
// part flags the two constructors start with are two more rows of data (kOutlineOff, kEmptyOff).
//
// AddDesignResOrder, in order:
// 1. a null order, or one of chapter 0, is refused;
// 2. the chapter's heading block is made when missing;
// 3. a copy of the order walks the list from its head, over empty entries: an order of the same
//    chapter and part is replaced (and deleted); one of a lower chapter is passed; else the copy
//    goes before the first whose part is higher; a copy not placed goes at the tail;
// 4. the block of the order's chapter and part is made when missing.
#include "reports/DesignDoc.h"

#include <algorithm>

#include "model/Utility.h"
#include "reports/design_listings/DesignResOrder.h"
#include "views/DesignDrawAtt.h"

namespace {

struct OutlineRow {
    int chapter;
    int part;
    const char* title;
    bool made;    // by CDesignDoc(int)
    bool noData;  // starts with the "No data" text
};

// Keep in chapter and part order: CDesignDoc(int) adds the blocks in this order.
const OutlineRow kOutline[] = {
    {0, 1, "             VexaDesign Document", true, false},
    {0, 2, "Table of Contents", true, false},
    {1, 0, "1.0    Project Data", true, false},
    {1, 1, "1.1    Identification and Design Code", true, true},
    {2, 0, "2.0    Material Types", true, false},
    {2, 1, "2.1    Concrete", true, true},
    {2, 2, "2.2    Ordinary Reinforcement Steel", true, true},
    {2, 3, "2.3    Tendon Steel", true, true},
    {3, 0, "3.0    Design Parameters", true, false},
    {3, 1, "3.1    Section Design Parameters", true, true},
    {3, 2, "3.2    Concrete Design Parameters", true, true},
    {3, 3, "3.3    Reinforcement Design Parameters", true, true},
    {3, 4, "3.4    Tendon Design Parameters", true, true},
    {4, 0, "4.0    Reference Lines", true, false},
    {4, 1, "4.1    Reference Lines", true, true},
    {4, 2, "4.2    Connected Sections", true, true},
    {5, 0, "5.0    Cross Sections", true, false},
    {5, 1, "5.1    Cross Section Properties", true, true},
    {5, 2, "5.2    Cross Section Geometry", true, true},
    {5, 3, "5.3    Reinforcement", true, true},
    {5, 4, "5.4    Sub Areas", true, true},
    {5, 5, "5.5    Shear Areas", true, true},
    {5, 6, "5.6    Torsion Areas", true, true},
    {5, 7, "5.7    Cross Section Plots", false, false},
    {6, 0, "6.0    Reinforcement Types", true, false},
    {6, 1, "6.1    Ordinary Reinforcement", true, true},
    {6, 2, "6.2    Shear Reinforcement", true, true},
    {7, 0, "7.0    Capacity Charts", false, false},
    {7, 1, "7.1    Moment-Axial Force Capacity", false, false},
    {7, 2, "7.2    Moment-Curvature", false, false},
    {7, 3, "7.3    Biaxial Moment Capacity", false, false},
    {7, 4, "7.4    Capacity for Concrete Strain Interval", false, false},
    {8, 0, "8.0    Results from Design Calculations", false, false},
    {8, 1, "8.1    Summary Axial and Moment Loading", false, false},
    {8, 2, "8.2    Additional Moments", false, false},
    {8, 3, "8.3    Slenderness Effects in Detail", false, false},
    {8, 4, "8.4    Concrete", false, false},
    {8, 5, "8.5    Ordinary Reinforcement", false, false},
    {8, 6, "8.6    Tendons", false, false},
    {8, 7, "8.7    Shear Reinforcement", false, false},
    {8, 8, "8.8    Sub Areas", false, false},
    {8, 9, "8.9    Shear Areas", false, false},
    {8, 10, "8.10   Torsion Areas", false, false},
    {8, 11, "8.11   Section Forces", false, false},
};

const OutlineRow* FindOutline(int chapter, int part) {
    for (const OutlineRow& row : kOutline)
        if (row.chapter == chapter && row.part == part) return &row;
    return nullptr;
}

struct Place {
    int chapter, part;
};
// The parts left out by default: of the outline (tendons and the detailed section data), and of a
// report a reader fills.
const Place kOutlineOff[] = {{2, 3}, {3, 4}, {5, 2}, {5, 4}, {5, 5}, {5, 6}};
const Place kEmptyOff[] = {{5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}};
// The chapter flags of chapters 1 to 9: reference lines and reinforcement types are left out.
constexpr int kChapterFlags[CDesignDoc::kChapters] = {1, 1, 1, 0, 1, 0, 1, 1, 1};

// The title sizes of a block: the outline's 9 points, any other block's 8.
constexpr int kOutlineTitleSize = 9;
constexpr int kTitleSize = 8;

}  // namespace

// ---- CDesignDocPlot ------------------------------------------------------------------------------

CDesignDocPlot::CDesignDocPlot(int type) : m_Type(type), m_DrawAtt(std::make_unique<CDesignDrawAtt>(type)) {}

CDesignDocPlot::CDesignDocPlot(const CDesignDocPlot& o)
    : m_DocPlotNo(o.m_DocPlotNo), m_Type(o.m_Type), m_ChartNo(o.m_ChartNo), m_RefLineNo(o.m_RefLineNo),
      m_StationNo(o.m_StationNo), m_Structure(o.m_Structure), m_Text(o.m_Text),
      m_DrawAtt(o.m_DrawAtt ? std::make_unique<CDesignDrawAtt>(*o.m_DrawAtt) : nullptr) {}

CDesignDocPlot::~CDesignDocPlot() = default;

std::unique_ptr<CDesignDrawAtt> CDesignDocPlot::SetDesignDrawAtt(std::unique_ptr<CDesignDrawAtt> att) {
    std::swap(att, m_DrawAtt);
    return att;
}

// ---- CDesignDocText ------------------------------------------------------------------------------

CDesignDocText::CDesignDocText() : CDocTextBlock(kDesignTextRules) { SetTitleFontSize(kTitleSize); }

CDesignDocText::CDesignDocText(int chapter, int part)
    : CDocTextBlock(kDesignTextRules, chapter, part, OutlineTitle(chapter, part)) {
    if (!(chapter == 0 && part == 1) && part != 0) SetTitleFontSize(kOutlineTitleSize);
}

CDesignDocText::CDesignDocText(int chapter, int part, const std::string& title) : CDocTextBlock(kDesignTextRules) {
    SetChapter(chapter);
    SetPart(part);
    SetTitle(title);
    SetTitleFontSize(kTitleSize);
}

CDesignDocText::CDesignDocText(const CDesignDocText& o) : CDocTextBlock(o) {
    for (const auto& p : o.m_Plots) m_Plots.push_back(std::make_unique<CDesignDocPlot>(*p));
}

CDesignDocText::~CDesignDocText() = default;

std::string CDesignDocText::OutlineTitle(int chapter, int part) {
    const OutlineRow* row = FindOutline(chapter, part);
    return row ? row->title : "Miscellaneous";
}

void CDesignDocText::AddPlot(std::unique_ptr<CDesignDocPlot> plot) {
    if (plot) m_Plots.push_back(std::move(plot));
}

void CDesignDocText::RemovePlot(int i) {
    if (i >= 0 && i < PlotCount()) m_Plots.erase(m_Plots.begin() + i);
}

void CDesignDocText::RemoveAllPlots() {
    m_Plots.clear();
    ClearPlotBreaks();
}

void CDesignDocText::SetPlotArray(const PlotArray& plots) {
    RemoveAllPlots();
    for (const auto& p : plots)
        if (p) m_Plots.push_back(std::make_unique<CDesignDocPlot>(*p));
}

void CDesignDocText::DrawFigure(vx::CDC* dc, int i, const vx::CRect& rect) {
    vx::CRect r = rect;
    m_Plots[static_cast<size_t>(i)]->DrawMe(dc, &r);
}

// ---- CDesignDoc ----------------------------------------------------------------------------------

CDesignDoc::CDesignDoc() : m_Date(Date()), m_Time(Time()) {
    for (int c = 0; c < kChapters; ++c) {
        m_Incl[c][0] = kChapterFlags[c];
        for (int p = 1; p <= kParts; ++p) m_Incl[c][p] = 1;
    }
    for (const Place& off : kEmptyOff) m_Incl[off.chapter - 1][off.part] = 0;
}

CDesignDoc::CDesignDoc(int docNo) : CDesignDoc() {
    m_DocNo = docNo;
    for (const Place& on : kEmptyOff) m_Incl[on.chapter - 1][on.part] = 1;
    for (const Place& off : kOutlineOff) m_Incl[off.chapter - 1][off.part] = 0;
    for (const OutlineRow& row : kOutline)
        if (row.made) AddToContent(OutlineBlock(row.chapter, row.part), row.chapter, row.part);
}

CDesignDoc::CDesignDoc(const CDesignDoc& o)
    : m_DocNo(o.m_DocNo), m_InclFrontPage(o.m_InclFrontPage), m_InclTableOfCont(o.m_InclTableOfCont),
      m_PaperPlotHeight(o.m_PaperPlotHeight), m_FrontPageText(o.m_FrontPageText), m_Header(o.m_Header),
      m_Footer(o.m_Footer), m_PageNoText(o.m_PageNoText), m_Date(o.m_Date), m_Time(o.m_Time),
      m_Responsible(o.m_Responsible), m_InclHeader(o.m_InclHeader), m_InclFooter(o.m_InclFooter),
      m_InclPageNumber(o.m_InclPageNumber), m_InclProjectNumber(o.m_InclProjectNumber), m_InclDate(o.m_InclDate),
      m_InclResponsible(o.m_InclResponsible), m_StartPageNo(o.m_StartPageNo), m_TopMargin(o.m_TopMargin),
      m_BottomMargin(o.m_BottomMargin), m_LeftMargin(o.m_LeftMargin), m_RightMargin(o.m_RightMargin),
      m_HeaderHeight(o.m_HeaderHeight), m_FooterHeight(o.m_FooterHeight), m_Compress(o.m_Compress) {
    for (int c = 0; c < kChapters; ++c)
        for (int p = 0; p <= kParts; ++p) m_Incl[c][p] = o.m_Incl[c][p];
    for (const auto& t : o.m_Content) m_Content.push_back(std::make_unique<CDesignDocText>(*t));
    for (const auto& r : o.m_ResOrders) m_ResOrders.push_back(r ? std::make_unique<CDesignResOrder>(*r) : nullptr);
}

CDesignDoc::~CDesignDoc() = default;

std::unique_ptr<CDesignDocText> CDesignDoc::OutlineBlock(int chapter, int part) {
    auto text = std::make_unique<CDesignDocText>(chapter, part);
    const OutlineRow* row = FindOutline(chapter, part);
    if (row && row->noData) text->SetText(std::string(kNoDataText));
    return text;
}

std::string CDesignDoc::Date() { return GetDateString(); }

std::string CDesignDoc::Time() { return GetTimeString(); }

int CDesignDoc::PrintsChapAndPart(int chapter, int part) const {
    if (chapter == 0) return part == 1 ? m_InclFrontPage : part == 2 ? m_InclTableOfCont : 0;
    if (!GetInclChap(chapter)) return 0;
    return part == 0 ? 1 : GetInclChapAndPart(chapter, part);
}

void CDesignDoc::AddToContent(std::unique_ptr<CDesignDocText> text, int chapter, int part) {
    if (!text) return;
    auto at = m_Content.begin();
    while (at != m_Content.end() &&
           ((*at)->GetChapter() < chapter || ((*at)->GetChapter() == chapter && (*at)->GetPart() <= part)))
        ++at;
    m_Content.insert(at, std::move(text));
}

CDesignDocText* CDesignDoc::GetChapAndPart(int chapter, int part) const {
    for (const auto& t : m_Content)
        if (t->GetChapter() == chapter && t->GetPart() == part) return t.get();
    return nullptr;
}

void CDesignDoc::RemoveChapAndPart(int chapter, int part) {
    std::erase_if(m_Content, [&](const std::unique_ptr<CDesignDocText>& t) {
        return t->GetChapter() == chapter && t->GetPart() == part;
    });
}

int CDesignDoc::AddDesignResOrder(const CDesignResOrder* order, int) {
    if (!order || order->GetChap() == 0) return 0;
    const int chapter = order->GetChap(), part = order->GetPart();
    if (!GetChapAndPart(chapter, 0)) AddToContent(std::make_unique<CDesignDocText>(chapter, 0), chapter, 0);
    auto copy = std::make_unique<CDesignResOrder>(*order);
    for (auto at = m_ResOrders.begin(); at != m_ResOrders.end() && copy; ++at) {
        if (!*at) continue;
        const CDesignResOrder& e = **at;
        if (e.GetChap() == chapter && e.GetPart() == part)
            *at = std::move(copy);  // the order held before is deleted
        else if (e.GetChap() < chapter)
            continue;
        else if (e.GetPart() > part)
            m_ResOrders.insert(at, std::move(copy));
        if (!copy) break;  // placed: the iterator may no longer be valid
    }
    if (copy) m_ResOrders.push_back(std::move(copy));
    if (!GetChapAndPart(chapter, part)) AddToContent(std::make_unique<CDesignDocText>(chapter, part), chapter, part);
    return 1;
}
