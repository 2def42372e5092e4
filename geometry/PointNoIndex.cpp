#include "geometry/PointNoIndex.h"

#include <cmath>
#include <cstring>

namespace {

// Lists shorter than this are searched directly: a pass through a few points costs less than
// keeping a table for every small outline of a project.
constexpr std::size_t kIndexFrom = 32;

// Free functions rather than members, so that the compiler may inline them into the loops.
std::size_t HashOf(double no, int polyLine) {
    // 0.0 and -0.0 are one number (they compare equal) and must hash alike.
    if (no == 0.0) no = 0.0;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &no, sizeof bits);
    // Point numbers are often whole numbers, which differ only in the top bits of the double:
    // mix every bit into the low ones the mask keeps.
    std::uint64_t h = bits ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(polyLine)) << 32);
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebull;
    h ^= h >> 31;
    return static_cast<std::size_t>(h);
}

// The slot holding the key, or the empty slot where it would go (the table is never full).
template <class Slot> Slot& FindSlot(std::vector<Slot>& slots, double no, int polyLine, std::uint32_t empty) {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = HashOf(no, polyLine) & mask;; i = (i + 1) & mask) {
        Slot& s = slots[i];
        if (s.pos == empty || (s.no == no && s.polyLine == polyLine)) return s;
    }
}

}  // namespace

void CPointNoIndex::Grow(std::size_t entries) {
    std::size_t cap = 64;
    while (cap < 2 * entries) cap *= 2;
    if (cap <= m_Slots.size()) return;
    std::vector<Slot> old(cap, Slot{0.0, 0, kEmpty});
    old.swap(m_Slots);
    for (const Slot& s : old) {
        if (s.pos != kEmpty) FindSlot(m_Slots, s.no, s.polyLine, kEmpty) = s;
    }
}

void CPointNoIndex::Insert(const Key& k, std::size_t pos) {
    Grow(m_Count + 1);
    Slot& s = FindSlot(m_Slots, k.no, k.polyLine, kEmpty);
    if (s.pos != kEmpty) return;  // keeps the first position of a repeated number
    s = {k.no, k.polyLine, static_cast<std::uint32_t>(pos)};
    ++m_Count;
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
    m_Slots.clear();
    m_Count = 0;
    Grow(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const CSectPoint& q = *list[i];
        // A number that equals nothing (not a number) is never replaced: it needs no entry.
        if (!q.IsRadius() && !std::isnan(q.GetNo())) Insert(KeyOf(q), i);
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
    m_Slots = {};
    m_Count = 0;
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
        Grow(m_Count + 1);  // first, so that the slot found stays where it is
        Slot& found = FindSlot(m_Slots, key.no, key.polyLine, kEmpty);
        if (found.pos != kEmpty) {
            if (found.pos >= list.size() || !Matches(*list[found.pos], key)) {
                // The list changed under the index without a Reset: look at it afresh.
                Reset();
                Add(list, std::move(p));
                return;
            }
            list[found.pos] = std::move(p);
            Remember(list);
            return;
        }
        found = {key.no, key.polyLine, static_cast<std::uint32_t>(list.size())};
        ++m_Count;
    }
    list.push_back(std::move(p));
    Remember(list);
}
