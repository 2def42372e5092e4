#include "reports/DesignDoc.h"

#include "views/DesignDrawAtt.h"

CDesignDocPlot::CDesignDocPlot(int type) : m_Type(type), m_DrawAtt(std::make_unique<CDesignDrawAtt>(type)) {}

CDesignDocPlot::CDesignDocPlot(const CDesignDocPlot& o)
    : m_DocPlotNo(o.m_DocPlotNo),
      m_Type(o.m_Type),
      m_ChartNo(o.m_ChartNo),
      m_RefLineNo(o.m_RefLineNo),
      m_StationNo(o.m_StationNo),
      m_Text(o.m_Text),
      m_DrawAtt(o.m_DrawAtt ? std::make_unique<CDesignDrawAtt>(*o.m_DrawAtt) : nullptr) {}

CDesignDocPlot::~CDesignDocPlot() = default;

std::unique_ptr<CDesignDrawAtt> CDesignDocPlot::SetDesignDrawAtt(std::unique_ptr<CDesignDrawAtt> att) {
    std::swap(att, m_DrawAtt);
    return att;
}

CDesignDocText::CDesignDocText(const CDesignDocText& o)
    : m_DocTextNo(o.m_DocTextNo),
      m_Include(o.m_Include),
      m_Chapter(o.m_Chapter),
      m_Part(o.m_Part),
      m_Title(o.m_Title),
      m_StartPageNo(o.m_StartPageNo) {
    for (const auto& p : o.m_Plots) m_Plots.push_back(std::make_unique<CDesignDocPlot>(*p));
}

CDesignDoc::CDesignDoc(const CDesignDoc& o)
    : m_Kind(o.m_Kind),
      m_DateText(o.m_DateText),
      m_TimeText(o.m_TimeText),
      m_DocNo(o.m_DocNo),
      m_InclFrontPage(o.m_InclFrontPage),
      m_InclTableOfCont(o.m_InclTableOfCont) {
    for (int c = 0; c < kChapters; ++c)
        for (int p = 0; p <= kParts; ++p) m_Incl[c][p] = o.m_Incl[c][p];
    for (const auto& t : o.m_Content) m_Content.push_back(std::make_unique<CDesignDocText>(*t));
}

void CDesignDoc::AddToContent(std::unique_ptr<CDesignDocText> text, int chapter, int part) {
    if (!text) return;
    auto at = m_Content.begin();
    while (at != m_Content.end() &&
           ((*at)->GetChapter() < chapter || ((*at)->GetChapter() == chapter && (*at)->GetPart() <= part)))
        ++at;
    m_Content.insert(at, std::move(text));
}
