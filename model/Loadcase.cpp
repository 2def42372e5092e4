#include "model/Loadcase.h"

#include <algorithm>


CLoadcase::CLoadcase() = default;

CLoadcase::CLoadcase(int no, const std::string& name, int type) : m_No(no), m_Type(type), m_Name(name) {}

std::string CLoadcase::OtherKind() const {
    if (m_External) return "holds given displacements or section forces (DISPL, FORCE)";
    switch (m_Type) {
        case 1: return {};
        case 2: return "is a traffic load case (TRAFLOAD)";
        case 3: return "is a dynamic load case (DYNWIND, EARTHQUA)";
        case 4: return "is a creep load case (CREEPLC)";
        default: return "is a load case of type " + std::to_string(m_Type);
    }
}

CLoadcase::CLoadcase(const CLoadcase& other)
    : m_No(other.m_No), m_External(other.m_External), m_Active(other.m_Active), m_Type(other.m_Type),
      m_Name(other.m_Name), m_LoadClass(other.m_LoadClass), m_Results(other.m_Results) {
    std::copy(other.m_SumAppForces, other.m_SumAppForces + 6, m_SumAppForces);
    std::copy(other.m_SumReaForces, other.m_SumReaForces + 6, m_SumReaForces);
    m_LoadList.reserve(other.m_LoadList.size());
    for (const auto& load : other.m_LoadList)
        if (load) m_LoadList.push_back(std::make_unique<CLoad>(*load));
    m_LoadInpList.reserve(other.m_LoadInpList.size());
    for (const auto& row : other.m_LoadInpList)
        if (row) m_LoadInpList.push_back(std::make_unique<CLoadInp>(*row));
    m_DynLoad = other.m_DynLoad;  // a deep copy
}

CLoadcase::~CLoadcase() {
    while (!m_LoadList.empty()) m_LoadList.pop_back();
    while (!m_LoadInpList.empty()) m_LoadInpList.pop_back();
    m_DynLoad.Reset();
}

void CLoadcase::GetSumAppForces(double* sums) const {
    if (sums) std::copy(m_SumAppForces, m_SumAppForces + 6, sums);
}
void CLoadcase::SetSumAppForces(const double* sums) {
    if (sums) std::copy(sums, sums + 6, m_SumAppForces);
}
void CLoadcase::GetSumReaForces(double* sums) const {
    if (sums) std::copy(m_SumReaForces, m_SumReaForces + 6, sums);
}
void CLoadcase::SetSumReaForces(const double* sums) {
    if (sums) std::copy(sums, sums + 6, m_SumReaForces);
}

void CLoadcase::AddLoad(std::unique_ptr<CLoad> load) {
    if (!load) return;
    const int elementNo = load->GetElementNo();
    // Before the first load on a greater element: loads on one element keep their arrival order.
    // The list is sorted, so a load on the last element or beyond (a range walked upward) goes to
    // the end at once and any other position is found by bisection: one LOAD line over many
    // elements must not search the list from its start for every element.
    if (m_LoadList.empty() || m_LoadList.back()->GetElementNo() <= elementNo) {
        m_LoadList.push_back(std::move(load));
        return;
    }
    auto it = std::upper_bound(m_LoadList.begin(), m_LoadList.end(), elementNo,
                               [](int no, const std::unique_ptr<CLoad>& l) { return no < l->GetElementNo(); });
    m_LoadList.insert(it, std::move(load));
}

CLoad* CLoadcase::GetCreepLoad(int elementNo) {
    for (const auto& load : m_LoadList)
        if (load && load->GetElementNo() == elementNo) return load.get();
    return nullptr;
}

int CLoadcase::operator==(const CLoadcase& other) const {
    if (m_No != other.m_No || m_External != other.m_External || m_Active != other.m_Active ||
        m_Type != other.m_Type)
        return 0;
    if (m_Name != other.m_Name) return 0;
    // Identity, not contents: the same load objects in the same places.
    if (m_LoadList.size() != other.m_LoadList.size()) return 0;
    for (size_t i = 0; i < m_LoadList.size(); ++i)
        if (m_LoadList[i].get() != other.m_LoadList[i].get()) return 0;
    if (m_LoadInpList.size() != other.m_LoadInpList.size()) return 0;
    for (size_t i = 0; i < m_LoadInpList.size(); ++i)
        if (m_LoadInpList[i].get() != other.m_LoadInpList[i].get()) return 0;
    return 1;
}
