// Node ordering for a small band width: the orders chosen, the stable coordinate sorts against a
// literal insertion sort, the band width against a pass over every element's twelve end equations,
// and the segment classes of the second ordering.
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

#include "model/Element.h"
#include "analysis/Frame.h"
#include "solver/OptiNode.h"
#include "model/Node.h"

namespace {

struct N {
    int no;
    double x, y, z;
};
struct E {
    int no, n1, n2;
};

// A frame without a structure holding the nodes in the given list order and the elements.
std::unique_ptr<CFrame> MakeFrame(const std::vector<N>& nodes, const std::vector<E>& elements) {
    auto f = std::make_unique<CFrame>(nullptr, nullptr);
    for (const N& n : nodes) f->GetNodeList()->push_back(std::make_unique<CNode>(n.no, n.x, n.y, n.z));
    for (const E& e : elements) {
        auto el = std::make_unique<CElement>(e.no);
        el->SetNodeNo1(e.n1);
        el->SetNodeNo2(e.n2);
        f->GetElementList()->push_back(std::move(el));
    }
    f->UpdatePointers(0);
    return f;
}

std::vector<int> Order(CFrame& f) {
    std::vector<int> out;
    for (const auto& n : *f.GetNodeList()) out.push_back(n->GetNo());
    return out;
}

// The oracle: equations numbered by walking the list, a slave end standing on its master's six
// equations, and per element the spread of all twelve end equations.
int BandOfAllEndEquations(CFrame& f) {
    std::unordered_map<int, int> first;  // node number -> first equation
    int n = 0;
    for (const auto& node : *f.GetNodeList()) {
        if (node->GetState() != 1) continue;
        if (node->GetFix(0) >= 0) first[node->GetNo()] = n + 1;
        n += node->GetFix(0) >= 0 ? 6 : 0;
    }
    int bw = 0;
    for (const auto& e : *f.GetElementList()) {
        std::vector<int> eqs;
        for (const CNode* end : {e->GetNodeNo1Ptr(), e->GetNodeNo2Ptr()}) {
            const int owner = end->GetFix(0) < 0 ? -end->GetFix(0) : end->GetNo();
            for (int d = 0; d < 6; ++d) eqs.push_back(first.at(owner) + d);
        }
        bw = std::max(bw, *std::max_element(eqs.begin(), eqs.end()) - *std::min_element(eqs.begin(), eqs.end()) + 1);
    }
    return bw;
}

// The ordering as first written: an insertion sort of a linked list that scans the sorted part from
// its end and inserts after the first node whose key is less than or equal.
std::vector<int> InsertionSorted(const std::vector<N>& nodes, int key) {
    auto value = [key](const N& n) { return key == 1 ? n.x : key == 2 ? n.y : key == 3 ? n.z : n.no; };
    std::list<N> sorted;
    for (const N& n : nodes) {
        auto it = sorted.end();
        while (it != sorted.begin()) {
            auto prev = std::prev(it);
            if (value(*prev) <= value(n)) break;
            it = prev;
        }
        sorted.insert(it, n);
    }
    std::vector<int> out;
    for (const N& n : sorted) out.push_back(n.no);
    return out;
}

TEST(NodeOrder, BeamAlongXEndsInXOrder) {
    // Listed by number, but the beam runs 1-3-5-4-2 along X: the X order beats the entry order; Y
    // and Z are all equal, so their sorts keep it and are no narrower: the X order is kept.
    auto f = MakeFrame({{1, 0, 0, 0}, {2, 40, 0, 0}, {3, 10, 0, 0}, {4, 30, 0, 0}, {5, 20, 0, 0}},
                       {{1, 1, 3}, {2, 3, 5}, {3, 5, 4}, {4, 4, 2}});
    EXPECT_EQ(f->CalcBandWidth(), 18);
    EXPECT_EQ(f->FindOptimalNodeSort(1), 1);
    EXPECT_EQ(Order(*f), (std::vector<int>{1, 3, 5, 4, 2}));
    EXPECT_EQ(f->CalcBandWidth(), 12);
    EXPECT_EQ(f->FindOptimalNodeSort(0), 1);
    EXPECT_EQ(Order(*f), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(NodeOrder, NodesOnOneVerticalLineAreOrderedByZ) {
    auto f = MakeFrame({{1, 5, 7, 0}, {2, 5, 7, 30}, {3, 5, 7, 10}, {4, 5, 7, 20}},
                       {{1, 1, 3}, {2, 3, 4}, {3, 4, 2}});
    f->SortNodesByCoord(SORT_BY_X);
    EXPECT_EQ(Order(*f), (std::vector<int>{1, 2, 3, 4}));  // equal X keep the arrival order
    f->SortNodesByCoord(SORT_BY_Y);
    EXPECT_EQ(Order(*f), (std::vector<int>{1, 2, 3, 4}));
    f->FindOptimalNodeSort(1);
    EXPECT_EQ(Order(*f), (std::vector<int>{1, 3, 4, 2}));
}

TEST(NodeOrder, WithoutABetterOrderTheEntryOrderStays) {
    // Numbers run against X and the list is already in beam order: no coordinate order is better,
    // so the entry order, the narrowest measured, is kept.
    auto f = MakeFrame({{3, 0, 0, 0}, {1, 10, 0, 0}, {2, 20, 0, 0}}, {{1, 3, 1}, {2, 1, 2}});
    EXPECT_EQ(f->CalcBandWidth(), 12);
    f->FindOptimalNodeSort(1);
    EXPECT_EQ(Order(*f), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(f->CalcBandWidth(), 12);

    // No element, or no active node: -1, which nothing beats.
    auto empty = MakeFrame({{2, 0, 0, 0}, {1, 1, 0, 0}}, {});
    EXPECT_EQ(empty->CalcBandWidth(), -1);
    empty->FindOptimalNodeSort(1);
    EXPECT_EQ(Order(*empty), (std::vector<int>{1, 2}));
    auto inactive = MakeFrame({{2, 0, 0, 0}, {1, 1, 0, 0}}, {{1, 2, 1}});
    for (auto& n : *inactive->GetNodeList()) n->SetState(0);
    EXPECT_EQ(inactive->CalcBandWidth(), -1);
}

// A deck of 85 elements along X on four posts whose base nodes are numbered 1001 to 1004, far from
// their bearings: the X order puts each base beside its bearing and is kept. Applying the last of
// the orders that beat the entry (Y) to the order the Z sort left would keep the bases at the head
// of the list and the band of the post at the far end: 522 of 540 equations.
TEST(NodeOrder, PostBasesNumberedApartGetTheBandOfBasesBesideTheirBearings) {
    std::vector<N> nodes;
    std::vector<E> elements;
    for (int i = 1; i <= 86; ++i) nodes.push_back({i, i - 1.0, 0, 0});
    const int bearings[4] = {1, 26, 61, 86};
    for (int p = 0; p < 4; ++p) nodes.push_back({1001 + p, bearings[p] - 1.0, 0, -2});
    for (int e = 1; e <= 85; ++e) elements.push_back({e, e, e + 1});
    for (int p = 0; p < 4; ++p) elements.push_back({1001 + p, 1001 + p, bearings[p]});
    auto numbered = MakeFrame(nodes, elements);
    EXPECT_EQ(numbered->CalcBandWidth(), 522);
    numbered->FindOptimalNodeSort(1);
    EXPECT_EQ(numbered->CalcBandWidth(), 18);
    EXPECT_EQ(BandOfAllEndEquations(*numbered), 18);

    // The same deck with its bases numbered beside the bearings has that band at entry already.
    std::vector<N> beside;
    for (const N& n : nodes) beside.push_back(n);
    std::stable_sort(beside.begin(), beside.end(), [](const N& a, const N& b) { return a.x < b.x; });
    auto ordered = MakeFrame(beside, elements);
    EXPECT_EQ(ordered->CalcBandWidth(), 18);
    ordered->FindOptimalNodeSort(1);
    EXPECT_EQ(ordered->CalcBandWidth(), 18);
}

TEST(NodeOrder, WindAndEarthquakeFramesMeasureNoBand) {
    auto f = MakeFrame({{1, 0, 0, 0}, {2, 1, 0, 0}}, {{1, 1, 2}});
    for (int type : {5, 6}) {
        f->SetAnType(type);
        EXPECT_EQ(f->CalcBandWidth(), 0) << type;
    }
}

TEST(NodeOrder, SortNodesPutsTheListInTheGivenOrder) {
    auto f = MakeFrame({{3, 0, 0, 0}, {9, 0, 0, 0}, {5, 0, 0, 0}}, {});
    f->SortNodes({5, 3, 9});
    EXPECT_EQ(Order(*f), (std::vector<int>{5, 3, 9}));
    // Unknown numbers are skipped, repeated ones taken once, unnamed nodes follow in their order.
    f->SortNodes({9, 42, 9});
    EXPECT_EQ(Order(*f), (std::vector<int>{9, 5, 3}));
    EXPECT_EQ(f->GetNodeList()->size(), 3u);
}

// Random nodes on a coarse grid (many ties): each stable sort gives the order of the insertion
// sort, and the chosen order is the narrowest of the entry order and the sorts by X, Y, Z applied
// in turn, the earliest of equal ones.
TEST(NodeOrder, StableSortGivesTheInsertionSortOrder) {
    std::mt19937 rng(20);
    std::uniform_int_distribution<int> coord(0, 4);
    for (int trial = 0; trial < 20; ++trial) {
        SCOPED_TRACE(trial);
        std::vector<N> nodes;
        const int count = 5 + trial * 10;
        for (int i = 0; i < count; ++i) nodes.push_back({i + 1, coord(rng) * 1.0, coord(rng) * 1.0, coord(rng) * 1.0});
        std::shuffle(nodes.begin(), nodes.end(), rng);
        std::vector<E> elements;
        for (int i = 1; i < count; ++i) elements.push_back({i, i, i + 1});

        auto f = MakeFrame(nodes, elements);
        std::vector<N> expected = nodes;
        for (int key : {1, 2, 3, 0}) {
            f->SortNodesByCoord(key);
            std::vector<int> want = InsertionSorted(expected, key);
            EXPECT_EQ(Order(*f), want) << "key " << key;
            std::unordered_map<int, N> byNo;
            for (const N& n : expected) byNo[n.no] = n;
            expected.clear();
            for (int no : want) expected.push_back(byNo[no]);
        }

        // Choose: measure every candidate independently, then check the final order.
        auto g = MakeFrame(nodes, elements);
        int narrowest = BandOfAllEndEquations(*g);
        std::vector<N> order = nodes;
        std::vector<int> best;
        for (const N& n : nodes) best.push_back(n.no);
        std::unordered_map<int, N> byNo;
        for (const N& n : nodes) byNo[n.no] = n;
        for (int key : {1, 2, 3}) {
            std::vector<N> next;
            for (int no : InsertionSorted(order, key)) next.push_back(byNo[no]);
            order = next;
            const int width = BandOfAllEndEquations(*MakeFrame(order, elements));
            if (width < narrowest) {
                narrowest = width;
                best.clear();
                for (const N& n : order) best.push_back(n.no);
            }
        }
        g->FindOptimalNodeSort(1);
        EXPECT_EQ(Order(*g), best);
        EXPECT_EQ(g->CalcBandWidth(), narrowest);
    }
}

// Random frames with supports, slaves (a slave end stands on its master's equations) and shuffled
// lists, numbered densely or far apart: the band measured from the end equations equals the spread
// of all twelve end equations.
TEST(NodeOrder, BandWidthEqualsTheSpreadOfAllEndEquations) {
    std::mt19937 rng(7);
    for (int trial = 0; trial < 30; ++trial) {
        SCOPED_TRACE(trial);
        const int count = 4 + trial * 3;
        const int scale = trial % 2 ? 100000 : 1;  // odd trials: numbers far apart
        std::vector<N> nodes;
        for (int i = 1; i <= count; ++i)
            nodes.push_back({i * scale, rng() % 100 * 1.0, rng() % 7 * 1.0, rng() % 5 * 1.0});
        std::shuffle(nodes.begin(), nodes.end(), rng);
        std::vector<E> elements;
        for (int i = 1; i <= count + count / 2; ++i) {
            const int a = 1 + static_cast<int>(rng() % count);
            int b = 1 + static_cast<int>(rng() % count);
            if (b == a) b = a % count + 1;
            elements.push_back({i, a * scale, b * scale});
        }
        auto f = MakeFrame(nodes, elements);
        for (auto& n : *f->GetNodeList()) {
            const int kind = static_cast<int>(rng() % 6);
            if (kind == 0) for (int d = 0; d < 3; ++d) n->SetFix(d, 1);
            // The first node is never a slave, so every slave has an ordinary master.
            if (kind == 1 && n->GetNo() != scale) for (int d = 0; d < 6; ++d) n->SetFix(d, -scale);
        }
        for (int key : {0, 1, 2, 3}) {
            f->SortNodesByCoord(key);
            EXPECT_EQ(f->CalcBandWidth(), BandOfAllEndEquations(*f)) << "key " << key;
        }
    }
}

// Two nodes of one number: an element bound to the second one still finds its own equations.
TEST(NodeOrder, ElementEndsAreFoundByIdentity) {
    auto f = MakeFrame({{1, 0, 0, 0}, {2, 1, 0, 0}, {3, 2, 0, 0}, {2, 3, 0, 0}}, {{1, 1, 2}});
    CElement* e = f->GetElementPtr(1);
    EXPECT_EQ(f->CalcBandWidth(), 12);
    e->SetNodeNo2Ptr(f->GetNodeList()->back().get());
    EXPECT_EQ(f->CalcBandWidth(), 24);
}

TEST(NodeOrder, EquationNumbersFollowTheListOrder) {
    auto f = MakeFrame({{2, 0, 0, 0}, {1, 1, 0, 0}, {3, 2, 0, 0}, {4, 3, 0, 0}}, {});
    for (int d = 0; d < 6; ++d) f->GetNodePtr(1)->SetFix(d, -2);  // slave of node 2
    f->GetNodePtr(3)->SetFix(0, 1);                                // a support keeps its equations
    f->GetNodePtr(4)->SetState(0);                                 // an inactive node has none
    std::vector<int> table;
    int count = 0;
    EXPECT_EQ(f->PrepareSystemInput(&table, &count), 1);
    EXPECT_EQ(count, 12);
    EXPECT_EQ(table, (std::vector<int>{1, 2, 3, 4, 5, 6, -2, -2, -2, -2, -2, -2, 7, 8, 9, 10, 11, 12}));
}

TEST(SegmentOrder, SegmentsSortByAscendingCentre) {
    for (int axis : {1, 2, 3}) {
        SCOPED_TRACE(axis);
        CSegmentList segments;
        const double centres[] = {3.0, -1.0, 7.0, 0.5};
        for (double c : centres) {
            auto seg = std::make_unique<CSegment>();
            auto* e = new COptiElement(1, 1, 2);
            COptiNode a(1, c, c, c), b(2, c, c, c);
            e->SetNodeNo1Ptr(&a);
            e->SetNodeNo2Ptr(&b);
            seg->AddOptiElem(std::unique_ptr<COptiElement>(e));
            seg->CalcCenterCoord();
            e->SetNodeNo1Ptr(nullptr);
            e->SetNodeNo2Ptr(nullptr);
            segments.push_back(std::move(seg));
        }
        CFrame::SortSegments(&segments, axis);
        std::vector<double> got;
        for (const auto& seg : segments)
            got.push_back(axis == 1 ? seg->GetCenterX() : axis == 2 ? seg->GetCenterY() : seg->GetCenterZ());
        EXPECT_EQ(got, (std::vector<double>{-1.0, 0.5, 3.0, 7.0}));
    }
}

// A chain 10 - 20 - 30 - 40 of three elements, entered at its free end: renumbered 1 to 4 along it,
// and its nodes moved to the head of a node list in the order of the chain.
TEST(SegmentOrder, ChainIsRenumberedAndItsNodesLeadTheList) {
    COptiNodeList nodes;
    for (int no : {99, 40, 20, 10, 30}) nodes.push_back(std::make_unique<COptiNode>(no, no * 1.0, 0.0, 0.0));
    auto node = [&nodes](int no) {
        for (auto& n : nodes)
            if (n->GetNo() == no) return n.get();
        return static_cast<COptiNode*>(nullptr);
    };
    auto segment = std::make_unique<CSegment>();
    const int ends[3][2] = {{10, 20}, {20, 30}, {30, 40}};
    for (int i = 0; i < 3; ++i) {
        auto e = std::make_unique<COptiElement>(i + 1, ends[i][0], ends[i][1]);
        e->SetNodeNo1Ptr(node(ends[i][0]));
        e->SetNodeNo2Ptr(node(ends[i][1]));
        node(ends[i][0])->NewConnection(e.get());
        node(ends[i][1])->NewConnection(e.get());
        segment->AddOptiElem(std::move(e));
    }
    auto& chain = *segment->GetOptiElemList();
    segment->SetStartNodePtr(node(10));
    segment->SetStartElemPtr(chain.front().get());
    segment->CalcCenterCoord();
    EXPECT_DOUBLE_EQ(segment->GetCenterX(), 25.0);

    CSegmentList segments;
    segments.push_back(std::move(segment));
    CFrame::SortNodesFromSegments(&nodes, &segments);
    std::vector<int> order;
    for (const auto& n : nodes) order.push_back(n->GetNo());
    // Moved to the head one by one: the last visited leads.
    EXPECT_EQ(order, (std::vector<int>{40, 30, 20, 10, 99}));

    CSegment* seg = segments.front().get();
    EXPECT_EQ(seg->Renumber(1), 5);
    EXPECT_EQ(chain[0]->GetNodeNo1(), 1);
    EXPECT_EQ(chain[0]->GetNodeNo2(), 2);
    EXPECT_EQ(chain[2]->GetNodeNo2(), 4);
    EXPECT_EQ(seg->Renumber(10), 10);  // renumbered once only
}

TEST(SegmentOrder, NodeTakesAtMostTenConnections) {
    COptiNode n(1, 0, 0, 0);
    std::vector<COptiElement> elements(11);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(n.NewConnection(&elements[i]), 1);
    EXPECT_EQ(n.NewConnection(&elements[10]), 0);
    EXPECT_EQ(n.GetCount(), 10);
    EXPECT_EQ(n.GetElementPtr(9), &elements[9]);
    EXPECT_EQ(n.GetElementPtr(10), nullptr);
    EXPECT_EQ(n.GetNextElementPtr(&elements[0]), nullptr);  // a branch node ends a chain

    COptiNode mid(2, 0, 0, 0);
    mid.NewConnection(&elements[0]);
    mid.NewConnection(&elements[1]);
    EXPECT_EQ(mid.GetNextElementPtr(&elements[0]), &elements[1]);
    EXPECT_EQ(mid.GetNextElementPtr(&elements[1]), &elements[0]);
}

}  // namespace
