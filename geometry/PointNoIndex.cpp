#include "geometry/PointNoIndex.h"

#include <cmath>
#include <functional>

namespace {

// Lists shorter than this are searched directly: a pass through a few points costs less than
// keeping a table for every small outline of a project.
constexpr std::size_t kIndexFrom = 32;

}  // namespace

std::size_t CPointNoIndex::KeyHash::operator()(const Key& k) const
{
    // 0.0 and -0.0 are one number (they compare equal) and must hash alike.
    const double no = k.no == 0.0 ? 0.0 : k.no;
    return std::hash<double>()(no) * 31u + std::hash<int>()(k.polyLine);
}

CPointNoIndex::Key CPointNoIndex::KeyOf(const CSectPoint& p) const
{
    return {m_ByPolyLine ? p.GetPLine() : 0, p.GetNo()};
}

bool CPointNoIndex::Matches(const CSectPoint& q, const Key& k) const
{
    return !q.IsRadius() && q.GetNo() == k.no && (!m_ByPolyLine || q.GetPLine() == k.polyLine);
}

bool CPointNoIndex::Fits(const CSectPointList& list) const
{
    return m_Built && &list == m_List && list.data() == m_Data && list.size() == m_Size &&
           (list.empty() || (list.front().get() == m_Front && list.back().get() == m_Back));
}

void CPointNoIndex::Remember(const CSectPointList& list)
{
    m_List = &list;
    m_Data = list.data();
    m_Size = list.size();
    m_Front = list.empty() ? nullptr : list.front().get();
    m_Back = list.empty() ? nullptr : list.back().get();
}

void CPointNoIndex::Build(const CSectPointList& list)
{
    m_First.clear();
    m_First.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const CSectPoint& q = *list[i];
        // A number that equals nothing (not a number) is never replaced: it needs no entry.
        if (!q.IsRadius() && !std::isnan(q.GetNo()))
            m_First.emplace(KeyOf(q), i);  // keeps the first position of a repeated number
    }
    m_Built = true;
    Remember(list);
}

void CPointNoIndex::Reset()
{
    // Called on every hand-out of the list for change: cheap when there is nothing to forget.
    if (!m_Built)
        return;
    m_Built = false;
    m_List = nullptr;
    m_First.clear();
}

void CPointNoIndex::Add(CSectPointList& list, std::unique_ptr<CSectPoint> p)
{
    const Key key = KeyOf(*p);
    const bool regular = !p->IsRadius() && !std::isnan(key.no);
    if (!m_Built && list.size() < kIndexFrom) {
        if (regular) {
            for (auto& q : list) {
                if (Matches(*q, key)) {
                    q = std::move(p);
                    return;
                }
            }
        }
        list.push_back(std::move(p));
        return;
    }
    if (!Fits(list))
        Build(list);
    if (regular) {
        const auto it = m_First.find(key);
        if (it != m_First.end()) {
            if (it->second >= list.size() || !Matches(*list[it->second], key)) {
                // The list changed under the index without a Reset: look at it afresh.
                Reset();
                Add(list, std::move(p));
                return;
            }
            list[it->second] = std::move(p);
            Remember(list);
            return;
        }
        m_First.emplace(key, list.size());
    }
    list.push_back(std::move(p));
    Remember(list);
}
