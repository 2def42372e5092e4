// Node ordering for a small band width.
//
// Invariants:
// 1. The ordering only reorders the frame's node list: no node is created, deleted or renumbered
//    (SortNodesByCoord, SortNodes).
// 2. Every coordinate sort is stable: nodes of equal key keep the order they had before the call, so
//    ties in the chosen coordinate are broken by the sorts that ran before it (SortNodesByCoord).
// 3. FindOptimalNodeSort(1) measures the entry order and the orders by X, by Y and by Z, each sort
//    starting from the order the one before left, and leaves the list in the narrowest order it
//    measured, the earliest of equal ones: the entry order when nothing beats it. A frame whose
//    band cannot be measured (-1) ends in node-number order. FindOptimalNodeSort(0) always leaves
//    node-number order.
// 4. The band width of an order depends only on the equation numbers of the element ends: for each
//    element, w1 = |eq(node 1, X) - eq(node 2, rot Z)| + 1 and w2 = |eq(node 1, rot Z) - eq(node 2, X)|
//    + 1, where a slave end takes its master's equations; the band width is the largest of them
//    (CalcBandWidth). No element matrix is built and no memory budget is checked here; the
//    assembly does that once per run.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "analysis/Frame.h"
#include "solver/OptiNode.h"

namespace {

double NodeKey(const CNode& n, int key) {
    switch (key) {
        case SORT_BY_X: return n.GetX();
        case SORT_BY_Y: return n.GetY();
        case SORT_BY_Z: return n.GetZ();
        default: return static_cast<double>(n.GetNo());
    }
}

double SegmentKey(const CSegment& s, int axis) {
    if (axis == 1) return s.GetCenterX();
    if (axis == 2) return s.GetCenterY();
    return s.GetCenterZ();
}

// Moves element i of the list to its head, keeping the order of the others.
template <class T>
void MoveToHead(std::vector<std::unique_ptr<T>>* list, size_t i) {
    std::rotate(list->begin(), list->begin() + static_cast<std::ptrdiff_t>(i),
                list->begin() + static_cast<std::ptrdiff_t>(i) + 1);
}

// The first node of every number with its table row (-1 when inactive). Numbers are looked up in
// a flat table when they are dense enough, else in a hash map.
class NodeRows {
public:
    struct Entry {
        const CNode* node = nullptr;
        long long row = -1;
    };
    explicit NodeRows(const CNodeList& nodes) {
        for (const auto& n : nodes) {
            if (!n) continue;
            if (m_Hi < m_Lo) m_Lo = m_Hi = n->GetNo();
            m_Lo = std::min<long long>(m_Lo, n->GetNo());
            m_Hi = std::max<long long>(m_Hi, n->GetNo());
        }
        m_Dense = m_Hi - m_Lo < 4 * static_cast<long long>(nodes.size()) + 1024;
        m_Flat.resize(m_Dense ? static_cast<size_t>(m_Hi - m_Lo + 1) : 0);
        long long row = 0;
        for (const auto& n : nodes) {
            if (!n) continue;
            Entry& slot = m_Dense ? m_Flat[static_cast<size_t>(n->GetNo() - m_Lo)] : m_Sparse[n->GetNo()];
            const long long own = n->GetState() == 1 ? row++ : -1;
            if (!slot.node) slot = {n.get(), own};
        }
    }
    Entry operator()(long long no) const {
        if (m_Dense) return (no >= m_Lo && no <= m_Hi) ? m_Flat[static_cast<size_t>(no - m_Lo)] : Entry{};
        auto it = m_Sparse.find(static_cast<int>(no));
        return it == m_Sparse.end() ? Entry{} : it->second;
    }

private:
    long long m_Lo = 0, m_Hi = -1;
    bool m_Dense = false;
    std::vector<Entry> m_Flat;
    std::unordered_map<int, Entry> m_Sparse;
};

// The two ends of an element that counts for the band width (number 1 or more), as bound and as
// numbered. They do not change with the node order.
struct ElementEnds {
    const CNode* node[2];
    int no[2];
};

std::vector<ElementEnds> GatherEnds(const CElementList& elements) {
    std::vector<ElementEnds> ends;
    ends.reserve(elements.size());
    for (const auto& e : elements)
        if (e && e->GetNo() >= 1)
            ends.push_back({{e->GetNodeNo1Ptr(), e->GetNodeNo2Ptr()}, {e->GetNodeNo1(), e->GetNodeNo2()}});
    return ends;
}

// The band width of the present node order over the given element ends (invariant 4).
int EndsBandWidth(const CFrame& frame, const CNodeList& nodes, const std::vector<ElementEnds>& ends) {
    std::vector<int> table;
    int equations = 0;
    frame.PrepareSystemInput(&table, &equations);

    // An element end is found by its number and checked by identity, a slave's master by its
    // number.
    using Entry = NodeRows::Entry;
    const NodeRows byNumber(nodes);
    // An end bound to a node that is not the first of its number (a list changed since the pointers
    // were bound): found by identity instead.
    std::unordered_map<const CNode*, long long> byIdentity;
    auto rowOf = [&](const CNode* node, int no) -> long long {
        if (!node) return -1;
        const Entry e = byNumber(no);
        if (e.node == node) return e.row;
        if (byIdentity.empty()) {
            long long r = 0;
            for (const auto& n : nodes)
                if (n && n->GetState() == 1) byIdentity.emplace(n.get(), r++);
        }
        auto it = byIdentity.find(node);
        return it == byIdentity.end() ? -1 : it->second;
    };
    // Equation of degree of freedom d (0..5) in table row r; a slave's negative code is replaced by
    // its master's equation. False when the master has no row, which leaves the element out too.
    auto equation = [&](long long r, int d, int* eq) {
        *eq = table[static_cast<size_t>(r) * 6 + d];
        if (*eq >= 0) return true;
        const long long masterRow = byNumber(-static_cast<long long>(*eq)).row;
        if (masterRow < 0) return false;
        *eq = table[static_cast<size_t>(masterRow) * 6 + d];
        return true;
    };

    int bw = 0;
    for (const ElementEnds& e : ends) {
        // An end without a row (an unbound or inactive node): the assembly refuses such an
        // element, so it does not count here.
        const long long r1 = rowOf(e.node[0], e.no[0]);
        if (r1 < 0) continue;
        const long long r2 = rowOf(e.node[1], e.no[1]);
        if (r2 < 0) continue;
        int eq1 = 0, eq6 = 0, eq7 = 0, eq12 = 0;
        if (!equation(r1, 0, &eq1) || !equation(r1, 5, &eq6) || !equation(r2, 0, &eq7) || !equation(r2, 5, &eq12))
            continue;
        const int w1 = std::abs(eq1 - eq12) + 1;
        const int w2 = std::abs(eq6 - eq7) + 1;
        bw = std::max({bw, w1, w2});
    }
    return bw;
}

}  // namespace

int CFrame::SortNodesByCoord(int key) {
    // The keys are gathered once and sorted with their positions: comparing through the node
    // pointers would visit the nodes in random memory order at every comparison.
    std::vector<std::pair<double, size_t>> keys;
    keys.reserve(m_Nodes.size());
    std::vector<size_t> empty;  // an empty entry goes to the end, in its order
    for (size_t i = 0; i < m_Nodes.size(); ++i) {
        if (m_Nodes[i]) keys.emplace_back(NodeKey(*m_Nodes[i], key), i);
        else empty.push_back(i);
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const std::pair<double, size_t>& a, const std::pair<double, size_t>& b) { return a.first < b.first; });
    CNodeList sorted;
    sorted.reserve(m_Nodes.size());
    for (const auto& k : keys) sorted.push_back(std::move(m_Nodes[k.second]));
    for (size_t i : empty) sorted.push_back(std::move(m_Nodes[i]));
    m_Nodes.swap(sorted);
    return 1;
}

int CFrame::FindOptimalNodeSort(int flag) {
    if (flag == 0) return SortNodesByCoord(SORT_BY_NUMBER);
    const int entry = CalcBandWidth();
    if (entry < 0) return SortNodesByCoord(SORT_BY_NUMBER);
    // A measured entry order has active nodes and elements, which no reordering changes: the
    // candidates are measured over the element ends gathered once.
    const std::vector<ElementEnds> ends = entry > 0 ? GatherEnds(m_Elements) : std::vector<ElementEnds>();
    auto snapshot = [this] {
        std::vector<const CNode*> order;
        order.reserve(m_Nodes.size());
        for (const auto& n : m_Nodes) order.push_back(n.get());
        return order;
    };
    // The order that was measured narrowest is the one the list ends in: a sort applied again to
    // another order would break its ties another way and give another band.
    std::vector<const CNode*> best = snapshot();
    int narrowest = entry;
    for (int key : {SORT_BY_X, SORT_BY_Y, SORT_BY_Z}) {
        SortNodesByCoord(key);
        const int width = entry > 0 ? EndsBandWidth(*this, m_Nodes, ends) : CalcBandWidth();
        if (width < narrowest) {
            narrowest = width;
            best = snapshot();
        }
    }
    std::unordered_map<const CNode*, std::unique_ptr<CNode>*> slotOf;
    slotOf.reserve(m_Nodes.size());
    for (auto& n : m_Nodes)
        if (n) slotOf.emplace(n.get(), &n);
    CNodeList ordered;
    ordered.reserve(m_Nodes.size());
    for (const CNode* n : best)
        if (n) ordered.push_back(std::move(*slotOf.at(n)));
    // Empty entries stay at the end, as every sort leaves them.
    ordered.resize(m_Nodes.size());
    m_Nodes.swap(ordered);
    return 1;
}

int CFrame::PrepareSystemInput(std::vector<int>* table, int* equationCount) const {
    table->clear();
    int n = 0;
    for (const auto& node : m_Nodes) {
        if (!node || node->GetState() != 1) continue;
        if (node->GetFix(0) >= 0) {
            for (int d = 0; d < 6; ++d) table->push_back(n + 1 + d);
            n += 6;
        } else {
            // A slave node has no equations of its own: its row keeps its codes (the negated master).
            for (int d = 0; d < 6; ++d) table->push_back(node->GetFix(d));
        }
    }
    if (equationCount) *equationCount = n;
    return 1;
}

int CFrame::CalcBandWidth() const {
    size_t activeNodes = 0;
    for (const auto& n : m_Nodes)
        if (n && n->GetState() == 1) ++activeNodes;
    const bool counted = std::any_of(m_Elements.begin(), m_Elements.end(), [](const std::unique_ptr<CElement>& e) {
        return e && e->GetType() >= 1 && e->GetNo() >= 1;
    });
    if (activeNodes == 0 || !counted) return -1;
    // Wind and earthquake solutions assemble nothing: their measurement stops before the elements.
    if (m_AnType == AN_WIND || m_AnType == AN_EARTHQUAKE) return 0;
    return EndsBandWidth(*this, m_Nodes, GatherEnds(m_Elements));
}

void CFrame::SortNodes(const std::vector<int>& numbers) {
    std::unordered_map<int, std::vector<size_t>> positions;  // number -> positions, head first
    for (size_t i = 0; i < m_Nodes.size(); ++i)
        if (m_Nodes[i]) positions[m_Nodes[i]->GetNo()].push_back(i);
    std::vector<bool> placed(m_Nodes.size(), false);
    CNodeList ordered;
    ordered.reserve(m_Nodes.size());
    for (int no : numbers) {
        auto it = positions.find(no);
        if (it == positions.end()) continue;
        for (size_t i : it->second) {
            if (placed[i]) continue;
            placed[i] = true;
            ordered.push_back(std::move(m_Nodes[i]));
            break;
        }
    }
    for (size_t i = 0; i < m_Nodes.size(); ++i)
        if (!placed[i]) ordered.push_back(std::move(m_Nodes[i]));
    m_Nodes.swap(ordered);
}

void CFrame::SortSegments(CSegmentList* segments, int axis) {
    if (!segments || segments->empty()) return;
    // The largest centre goes to the head first (the later one of equal centres) ...
    size_t largest = 0;
    for (size_t i = 1; i < segments->size(); ++i)
        if (SegmentKey(*(*segments)[i], axis) >= SegmentKey(*(*segments)[largest], axis)) largest = i;
    MoveToHead(segments, largest);
    // ... then, among the segments behind the first one moved, the largest (the earlier one of
    // equal centres) goes to the head, until none is left behind it.
    for (size_t first = 0; first + 1 < segments->size(); ++first) {
        size_t pick = first + 1;
        for (size_t i = pick + 1; i < segments->size(); ++i)
            if (SegmentKey(*(*segments)[i], axis) > SegmentKey(*(*segments)[pick], axis)) pick = i;
        MoveToHead(segments, pick);
    }
}

void CFrame::SortNodesFromSegments(COptiNodeList* nodes, CSegmentList* segments) {
    if (!nodes || !segments || segments->empty()) return;
    // Nodes are moved to the head one by one; the moved ones therefore end in the reverse of the
    // order of their visits, in front of the nodes never visited.
    std::unordered_set<const COptiNode*> moved;
    std::vector<COptiNode*> visits;
    auto move = [&](COptiNode* node) {
        if (!node || moved.count(node)) return;
        moved.insert(node);
        visits.push_back(node);
    };
    const size_t steps = nodes->size() + 1;  // a closed chain must not walk forever
    for (auto s = segments->rbegin(); s != segments->rend(); ++s) {
        CSegment* segment = s->get();
        if (!segment) continue;
        COptiNode* node = segment->GetStartNodePtr();
        move(node);
        COptiElement* element = segment->GetStartElemPtr();
        for (size_t k = 0; element && node && k < steps; ++k) {
            node = element->GetNextNodePtr(node);
            move(node);
            element = node ? node->GetNextElementPtr(element) : nullptr;
        }
    }
    std::unordered_map<const COptiNode*, size_t> isListed;
    for (size_t i = 0; i < nodes->size(); ++i) isListed.emplace((*nodes)[i].get(), i);
    COptiNodeList ordered;
    ordered.reserve(nodes->size());
    std::vector<bool> taken(nodes->size(), false);
    for (auto v = visits.rbegin(); v != visits.rend(); ++v) {
        auto it = isListed.find(*v);
        if (it == isListed.end() || taken[it->second]) continue;
        taken[it->second] = true;
        ordered.push_back(std::move((*nodes)[it->second]));
    }
    for (size_t i = 0; i < nodes->size(); ++i)
        if (!taken[i]) ordered.push_back(std::move((*nodes)[i]));
    nodes->swap(ordered);
}
