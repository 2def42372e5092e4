#include "model/TrafLine.h"

#include <algorithm>

#include "model/Element.h"
#include "model/Load.h"
#include "model/Loadcase.h"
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

double CTrafLine::GetDistToLastPos() const {
    return m_LoadData.empty() ? 0.0 : m_LoadData.back()->GetAccumDist();
}

void CTrafLine::DeleteTrafLineLoads() { EmptyFromTail(m_Loadcases); }

void CTrafLine::MakeTrafLineLoads(CStructure* structure, CTrafLoad* /*load*/) {
    DeleteTrafLineLoads();
    // The positions are rebuilt with the load cases, so that a second call leaves one set of both.
    EmptyFromTail(m_LoadData);
    int k = 0;
    for (const auto& elem : m_Elems) {
        const int elementNo = elem->GetTrafLineElemNo();
        const int n = elem->GetTrafLineElemPosNo();
        elem->SetTrafLineElemAccPosNo(k + 1);
        CElement* element = structure ? structure->GetElementPtr(elementNo) : nullptr;
        if (!element || n <= 0) continue;
        const double d = element->GetLength() / n;
        for (int i = 1; i <= n; ++i) {
            const double x = (i - 1) * d + 0.5 * d;  // centre of the i-th of n equal parts
            const double s = elem->GetTrafLineElemAccum() + x;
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
