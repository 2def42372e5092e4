// CFrameResOrder, the record of one result listing: its chapter and part, what it lists (item,
// load, leading switch, sort) and the intervals of places and load numbers. The listing it makes
// from them is written by the result tables (FrameResTables.cpp and the tables of each kind beside
// it), which read the project; the record itself reads nothing of it.
#include "reports/FrameResOrder.h"

#include <memory>

#include "model/Interval.h"

CFrameResOrder::CFrameResOrder() = default;

CFrameResOrder::CFrameResOrder(int chapter, int part) : m_Chap(chapter), m_Part(part) {}

CFrameResOrder::CFrameResOrder(const CFrameResOrder& o)
    : m_ResOrderNo(o.m_ResOrderNo),
      m_Label(o.m_Label),
      m_Chap(o.m_Chap),
      m_Part(o.m_Part),
      m_Item(o.m_Item),
      m_Load(o.m_Load),
      m_Leading(o.m_Leading),
      m_Sort(o.m_Sort),
      m_SortComp(o.m_SortComp),
      m_DetailLevel(o.m_DetailLevel),
      m_LocalElemAxis(o.m_LocalElemAxis) {
    for (const auto& i : o.m_LoadIntervals)
        if (i) m_LoadIntervals.push_back(std::make_unique<CInterval>(*i));
    for (const auto& i : o.m_ItemIntervals)
        if (i) m_ItemIntervals.push_back(std::make_unique<CInterval>(*i));
}

CFrameResOrder::~CFrameResOrder() = default;

void CFrameResOrder::Empty() {
    m_Item = m_Load = m_Leading = m_Sort = m_SortComp = 0;
    m_ItemIntervals.clear();
    m_LoadIntervals.clear();
}

void CFrameResOrder::AddItemInterval(int from, int to) { m_ItemIntervals.push_back(std::make_unique<CInterval>(from, to)); }

void CFrameResOrder::AddLoadInterval(int from, int to) { m_LoadIntervals.push_back(std::make_unique<CInterval>(from, to)); }
