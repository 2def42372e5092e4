// CPointNoIndex: where the first regular point of each number stands in a list of section
// points, so that adding a point to an outline (replace the regular point of its number, else
// append) costs a constant instead of a pass through the list.
//
// The owner of the list keeps one index per list and adds points through Add. It calls Reset
// whenever the list changes in any other way (cleared, copied, swapped, handed out for change);
// the index also rebuilds itself when the list's storage, length or end points are not those it
// last saw, and checks the entry it finds before it replaces it. What it cannot see is a point
// of the list given a new number, polyline or kind in place: such a change goes through the
// owner's accessor for change, which resets the index. Short lists are searched directly and
// carry no index. Numbers match exactly, as the list walk they replace matched.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/SectPoint.h"

class CPointNoIndex {
public:
    // byPolyLine: a point matches only points of its own polyline (a key section's flat list
    // holds the points of all its polylines); otherwise the number alone decides.
    explicit CPointNoIndex(bool byPolyLine) : m_ByPolyLine(byPolyLine) {}
    // A copy starts empty: it indexes no list yet.
    CPointNoIndex(const CPointNoIndex& other) : m_ByPolyLine(other.m_ByPolyLine) {}
    CPointNoIndex& operator=(const CPointNoIndex&)
    {
        Reset();
        return *this;
    }

    // Takes ownership of p (not null). A radius point is appended. A regular point replaces the
    // first regular point of the list with its number (and polyline), else it is appended.
    void Add(CSectPointList& list, std::unique_ptr<CSectPoint> p);
    // Forgets the list: the next Add looks at it afresh.
    void Reset();

private:
    struct Key {
        int polyLine;
        double no;
        bool operator==(const Key& o) const { return polyLine == o.polyLine && no == o.no; }
    };
    // One entry of the table: a key and the position of its first regular point. The table is
    // one flat array probed linearly, so that an outline of many thousand points keeps its
    // index in a few hundred kilobytes with no allocation per point (a table of nodes spread
    // among the points themselves cost a cache miss per step and grew super-linearly).
    struct Slot {
        double no;
        int polyLine;
        std::uint32_t pos;  // kEmpty: unused
    };
    static constexpr std::uint32_t kEmpty = 0xffffffffu;

    // Enters k at pos unless it is there already; the table grows to stay at most half full.
    void Insert(const Key& k, std::size_t pos);
    void Grow(std::size_t entries);

    Key KeyOf(const CSectPoint& p) const;
    bool Matches(const CSectPoint& q, const Key& k) const;
    bool Fits(const CSectPointList& list) const;
    void Build(const CSectPointList& list);
    void Remember(const CSectPointList& list);

    bool m_ByPolyLine;
    bool m_Built = false;
    const CSectPointList* m_List = nullptr;
    const void* m_Data = nullptr;
    std::size_t m_Size = 0;
    const CSectPoint* m_Front = nullptr;
    const CSectPoint* m_Back = nullptr;
    std::vector<Slot> m_Slots;  // empty or a power of two long
    std::size_t m_Count = 0;    // slots in use
};
