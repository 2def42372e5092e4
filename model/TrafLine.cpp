/*
 * Turns a chain of element records into load positions with two unit load cases each, and answers
 * distance questions by load case number. AppendTrafLineElem fixes how many positions an element
 * gets and where it starts; MakeTrafLineLoads walks those records, takes each direction from
 * ElementsAgainstLine and fills m_Loadcases and m_LoadData together. The distance lookups read
 * m_LoadData and give 0.0 while it is empty. Records must stand in line order, because accumulated
 * lengths and directions are both taken from neighbouring records.
 */
#include "model/TrafLine.h"

#include <algorithm>

#include "model/Element.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Node.h"
#include "model/OwnedLists.h"
#include "model/Structure.h"
#include "platform/NumberRange.h"

void CTrafLineInp::GetTrafLineData(int* from, int* to, int* inc, int* posNo, double* minPosDist) const {
    if (from) *from = m_From;
    if (to) *to = m_To;
    if (inc) *inc = m_Inc;
    if (posNo) *posNo = m_PosNo;
    if (minPosDist) *minPosDist = m_MinPosDist;
}

CTrafLine::CTrafLine() = default;

CTrafLine::CTrafLine(int no, const std::string& name) : m_No(no), m_Name(name) {}

CTrafLine::CTrafLine(const CTrafLine& other)
    : m_No(other.m_No), m_PosCount(other.m_PosCount), m_MinPosDist(other.m_MinPosDist), m_Name(other.m_Name) {
    CopyList(other.m_Elems, m_Elems);
    CopyList(other.m_Inps, m_Inps);
    CopyList(other.m_Loadcases, m_Loadcases);
    CopyList(other.m_LoadData, m_LoadData);
}

CTrafLine::~CTrafLine() {
    EmptyFromTail(m_Elems);
    EmptyFromTail(m_Inps);
    EmptyFromTail(m_Loadcases);
    EmptyFromTail(m_LoadData);
}

void CTrafLine::AddTrafLineElem(std::unique_ptr<CTrafLineElem> elem) {
    if (elem) m_Elems.push_back(std::move(elem));
}

void CTrafLine::AddTrafLineInp(std::unique_ptr<CTrafLineInp> inp) {
    if (inp) m_Inps.push_back(std::move(inp));
}

void CTrafLine::AppendTrafLineElem(int elementNo, double length, int positions, double minDist) {
    int count = positions;
    // Eight positions on 10 m at least 3 m apart give min(8, 3.33), cut to 3; at 20 m apart the
    // 0.5 becomes 0 and is raised to 1. Without a minimum distance the count is stored as given,
    // so 0 stays 0 and MakeTrafLineLoads skips the record.
    if (minDist > 0.0)
        count = std::max(1, vx::num::WholeOrZero(std::min(static_cast<double>(positions), length / minDist)));
    double start = 0.0;
    if (!m_Elems.empty()) start = m_Elems.back()->GetTrafLineElemAccum() + m_Elems.back()->GetTrafLineElemLength();
    auto record = std::make_unique<CTrafLineElem>(elementNo, count);
    record->SetTrafLineElemLength(length);
    record->SetTrafLineElemAccum(start);
    m_Elems.push_back(std::move(record));
}

CTrafLineElem* CTrafLine::GetTrafLineElemPtr(int elementNo) const {
    for (const auto& e : m_Elems)
        if (e->GetTrafLineElemNo() == elementNo) return e.get();
    return nullptr;
}

CTrafLoadData* CTrafLine::GetTrafLoadDataPtr(int ulcNo) const {
    for (const auto& d : m_LoadData)
        if (d->GetTrafLoadULcNo() == ulcNo) return d.get();
    return nullptr;
}

// Positions are filed under their odd, centric number only, so the even number of an eccentric
// case gives 0.0 just as an unknown number does.
double CTrafLine::CalcDistToAccPosByLcNo(int ulcNo) const {
    const CTrafLoadData* d = GetTrafLoadDataPtr(ulcNo);
    return d ? d->GetAccumDist() : 0.0;
}

double CTrafLine::CalcDistToAccPosByLcPtr(const CLoadcase* loadcase) const {
    return loadcase ? CalcDistToAccPosByLcNo(loadcase->GetLoadcaseNo()) : 0.0;
}

double CTrafLine::CalcPosDistByLcNo(int ulcNo) const {
    const CTrafLoadData* d = GetTrafLoadDataPtr(ulcNo);
    return d ? d->GetPosDist() : 0.0;
}

double CTrafLine::CalcPosDistByLcPtr(const CLoadcase* loadcase) const {
    return loadcase ? CalcPosDistByLcNo(loadcase->GetLoadcaseNo()) : 0.0;
}

// The last position is the centre of its part, so this falls short of GetLineLength: 9 m on a
// single 10 m element with five positions.
double CTrafLine::GetDistToLastPos() const {
    return m_LoadData.empty() ? 0.0 : m_LoadData.back()->GetAccumDist();
}

double CTrafLine::GetLineLength() const {
    return m_Elems.empty() ? 0.0 : m_Elems.back()->GetTrafLineElemAccum() + m_Elems.back()->GetTrafLineElemLength();
}

// Leaves m_LoadData as it is, so the distance lookups still answer afterwards; MakeTrafLineLoads
// empties that list itself.
void CTrafLine::DeleteTrafLineLoads() { EmptyFromTail(m_Loadcases); }

namespace {

// The centre of an element from its bound nodes; false when a node is not bound.
bool ElementCentre(const CElement* e, double c[3]) {
    const CNode* a = e ? e->GetNodeNo1Ptr() : nullptr;
    const CNode* b = e ? e->GetNodeNo2Ptr() : nullptr;
    if (!a || !b) return false;
    c[0] = 0.5 * (a->GetX() + b->GetX());
    c[1] = 0.5 * (a->GetY() + b->GetY());
    c[2] = 0.5 * (a->GetZ() + b->GetZ());
    return true;
}

// Goes by the stored node numbers, so this test does not need the bound node pointers that
// ElementCentre relies on.
bool HasNode(const CElement* e, int node) { return e && (e->GetNodeNo1() == node || e->GetNodeNo2() == node); }

}  // namespace

std::vector<bool> CTrafLine::ElementsAgainstLine(const CStructure* structure) const {
    const size_t n = m_Elems.size();
    std::vector<const CElement*> elements(n, nullptr);
    if (structure)
        for (size_t i = 0; i < n; ++i)
            elements[i] = const_cast<CStructure*>(structure)->GetElementPtr(m_Elems[i]->GetTrafLineElemNo());
    std::vector<bool> against(n, false);
    for (size_t i = 0; i < n; ++i) {
        const CElement* e = elements[i];
        if (!e) continue;
        // A neighbour the structure does not know is null too, so the element after it is judged
        // by its successor, like the first of the line.
        const CElement* prev = i > 0 ? elements[i - 1] : nullptr;
        const CElement* next = i + 1 < n ? elements[i + 1] : nullptr;
        // Node 1 is where the line comes from, node 2 where it goes on.
        if (prev && HasNode(prev, e->GetNodeNo1())) continue;
        // With nodes 1-2 followed by 3-2, the second element meets the first at its own node 2, so
        // the line enters there and leaves at node 3.
        if (prev && HasNode(prev, e->GetNodeNo2())) {
            against[i] = true;
            continue;
        }
        if (!prev && next && HasNode(next, e->GetNodeNo2())) continue;
        if (!prev && next && HasNode(next, e->GetNodeNo1())) {
            against[i] = true;
            continue;
        }
        // No shared node: the element's axis against the way from its neighbour to it.
        double c[3], o[3];
        const CElement* other = next ? next : prev;
        if (!other || !ElementCentre(e, c) || !ElementCentre(other, o)) continue;
        const CNode* a = e->GetNodeNo1Ptr();
        const CNode* b = e->GetNodeNo2Ptr();
        const double axis[3] = {b->GetX() - a->GetX(), b->GetY() - a->GetY(), b->GetZ() - a->GetZ()};
        // The way from c to o points forward for the next element but backward for the previous
        // one, hence the sign. An axis of (5, 0, 0) with the next centre 10 m back along x gives
        // -50, so the element runs against the line; a right angle gives 0 and counts as running
        // from node 1.
        const double sign = other == next ? 1.0 : -1.0;
        double dot = 0.0;
        for (int k = 0; k < 3; ++k) dot += axis[k] * sign * (o[k] - c[k]);
        against[i] = dot < 0.0;
    }
    return against;
}

void CTrafLine::PartOnElement(double length, int n, int j, bool against, double* x1, double* x2) {
    // j counts from 0 and n must be above 0. For 10 m in five parts, j = 1 covers 2 to 4 m; on an
    // element run against the line it covers 6 to 8 m, the ends swapping so that x1 stays the
    // smaller.
    const double lo = j * length / n, hi = lo + length / n;
    *x1 = against ? length - hi : lo;
    *x2 = against ? length - lo : hi;
}

void CTrafLine::MakeTrafLineLoads(CStructure* structure, CTrafLoad* /*load*/) {
    DeleteTrafLineLoads();
    // The positions are rebuilt with the load cases, so that a second call leaves one set of both.
    EmptyFromTail(m_LoadData);
    const std::vector<bool> against = ElementsAgainstLine(structure);
    int k = 0;
    for (size_t r = 0; r < m_Elems.size(); ++r) {
        const auto& elem = m_Elems[r];
        const int elementNo = elem->GetTrafLineElemNo();
        const int n = elem->GetTrafLineElemPosNo();
        // Set before the skip below, so a record that gives no positions carries the number the
        // next position will get.
        elem->SetTrafLineElemAccPosNo(k + 1);
        CElement* element = structure ? structure->GetElementPtr(elementNo) : nullptr;
        if (!element || n <= 0) continue;
        const double L = element->GetLength();
        const double d = L / n;
        for (int i = 1; i <= n; ++i) {
            // The centre of the i-th of n equal parts along the line; on an element the line runs
            // against, that part is measured from node 2.
            const double along = (i - 1) * d + 0.5 * d;
            // Only the load's place on the element is mirrored; the station s always grows along
            // the line. For L = 10 and n = 2 the first part has along = 2.5, which becomes x = 7.5
            // when against.
            const double x = against[r] ? L - along : along;
            const double s = elem->GetTrafLineElemAccum() + along;
            ++k;
            auto centric = std::make_unique<CLoadcase>(2 * k - 1, "ULC traffic cen", 1);
            auto force = std::make_unique<CLoad>(2 * k - 1, element, 4, 3, -1.0, x, 0.0, 0.0);
            force->SetElementNo(elementNo);
            centric->AddLoad(std::move(force));
            m_Loadcases.push_back(std::move(centric));
            auto eccentric = std::make_unique<CLoadcase>(2 * k, "ULC traffic ecc.", 1);
            auto moment = std::make_unique<CLoad>(2 * k, element, 5, 5, 1.0, x, 0.0, 0.0);
            moment->SetElementNo(elementNo);
            eccentric->AddLoad(std::move(moment));
            m_Loadcases.push_back(std::move(eccentric));
            m_LoadData.push_back(std::make_unique<CTrafLoadData>(2 * k - 1, d, s));
        }
    }
    m_PosCount = k;
}
