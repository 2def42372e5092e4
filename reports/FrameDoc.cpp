/*
 * Builds and copies a report and keeps its text blocks in order. AddToContent finds its place by
 * walking a list that must already be ascending by chapter and part, while SetContentList stores
 * what it is given without sorting it. GetDocText scans from the front, so it does not depend on
 * that order.
 */
#include "reports/FrameDoc.h"

#include <algorithm>
#include <iterator>

#include "model/Utility.h"
#include "reports/FrameResOrder.h"

CFrameDoc::CFrameDoc() : m_Date(Date()), m_Time(Time()) {}

// Members are copied by name, so a new setting missing from this list would keep its default in
// the copy. The date and time come from the source, not from the clock.
CFrameDoc::CFrameDoc(const CFrameDoc& o)
    : m_FrameDocNo(o.m_FrameDocNo), m_InclFrontPage(o.m_InclFrontPage), m_InclTableOfCont(o.m_InclTableOfCont),
      m_InclGeometry(o.m_InclGeometry), m_InclResults(o.m_InclResults), m_InclLoadcomb(o.m_InclLoadcomb),
      m_InclSteelDesign(o.m_InclSteelDesign), m_PaperPlotHeight(o.m_PaperPlotHeight),
      m_FrontPageText(o.m_FrontPageText), m_Header(o.m_Header), m_Footer(o.m_Footer), m_PageNoText(o.m_PageNoText),
      m_Date(o.m_Date), m_Time(o.m_Time), m_Responsible(o.m_Responsible), m_InclHeader(o.m_InclHeader),
      m_InclFooter(o.m_InclFooter), m_InclPageNumber(o.m_InclPageNumber), m_InclProjectNumber(o.m_InclProjectNumber),
      m_InclDate(o.m_InclDate), m_InclResponsible(o.m_InclResponsible), m_StartPageNo(o.m_StartPageNo),
      m_TopMargin(o.m_TopMargin), m_BottomMargin(o.m_BottomMargin), m_LeftMargin(o.m_LeftMargin),
      m_RightMargin(o.m_RightMargin), m_HeaderHeight(o.m_HeaderHeight), m_FooterHeight(o.m_FooterHeight),
      m_Compress(o.m_Compress) {
    std::copy(std::begin(o.m_PartsChapter1), std::end(o.m_PartsChapter1), m_PartsChapter1);
    std::copy(std::begin(o.m_PartsChapter2), std::end(o.m_PartsChapter2), m_PartsChapter2);
    std::copy(std::begin(o.m_PartsChapter3), std::end(o.m_PartsChapter3), m_PartsChapter3);
    std::copy(std::begin(o.m_PartsChapter4), std::end(o.m_PartsChapter4), m_PartsChapter4);
    // Null entries are skipped, so the copy can hold fewer blocks than the source.
    for (const auto& t : o.m_Content)
        if (t) m_Content.push_back(std::make_unique<CFrameDocText>(*t));
    for (const auto& r : o.m_ResOrders)
        if (r) m_ResOrders.push_back(std::make_unique<CFrameResOrder>(*r));
}

// Defined here because the header only forward-declares CFrameResOrder, and deleting the result
// orders needs the complete type.
CFrameDoc::~CFrameDoc() = default;

CFrameDoc::ContentList CFrameDoc::SetContentList(ContentList list) {
    // After the swap the parameter holds the old blocks; a caller that ignores the result destroys
    // them, along with the targets of pointers from GetDocText.
    std::swap(list, m_Content);
    return list;
}

CFrameDoc::ResOrderList CFrameDoc::SetResOrderList(ResOrderList list) {
    std::swap(list, m_ResOrders);
    return list;
}

void CFrameDoc::AddToContent(std::unique_ptr<CFrameDocText> text, int chapter, int part) {
    if (!text) return;
    auto at = m_Content.begin();
    for (; at != m_Content.end(); ++at) {
        const int c = (*at)->GetChapter();
        // With blocks (1,0), (1,2), (2,0), adding (1,2) stops at (2,0) and lands after the
        // existing (1,2).
        if (c > chapter || (c == chapter && (*at)->GetPart() > part)) break;
    }
    m_Content.insert(at, std::move(text));
}

CFrameDocText* CFrameDoc::GetDocText(int chapter, int part) const {
    for (const auto& t : m_Content)
        if (t && t->GetChapter() == chapter && t->GetPart() == part) return t.get();
    return nullptr;
}

std::string CFrameDoc::Date() { return GetDateString(); }

std::string CFrameDoc::Time() { return GetTimeString(); }
