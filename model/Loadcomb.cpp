/*
 * Copies, fills, searches and empties the owned factor list of a combination, moves its six-value
 * force sums in and out, and words its buckling flags. The combination owns its factors, so
 * pointers handed out by the search die with the list. The sum accessors ignore a null array and
 * otherwise need room for six values.
 */
#include "model/Loadcomb.h"

#include "platform/Format.h"

CLoadcomb::CLoadcomb(int no, const std::string& name, int limitState)
    : m_No(no), m_Name(name), m_LimitState(limitState) {}

CLoadcomb::CLoadcomb(const CLoadcomb& other)
    : m_No(other.m_No), m_Name(other.m_Name), m_LimitState(other.m_LimitState),
      m_LongTermCombNo(other.m_LongTermCombNo), m_External(other.m_External), m_ExternalCode(other.m_ExternalCode),
      m_BucklDes(other.m_BucklDes), m_BucklModel(other.m_BucklModel) {
    std::copy(other.m_SumAppForces, other.m_SumAppForces + 6, m_SumAppForces);
    std::copy(other.m_SumReaForces, other.m_SumReaForces + 6, m_SumReaForces);
    m_LoadfactList.reserve(other.m_LoadfactList.size());
    // Each factor is cloned, so changing the copy leaves the source alone; null entries are
    // dropped, and the copy's list may be shorter.
    for (const auto& fact : other.m_LoadfactList)
        if (fact) m_LoadfactList.push_back(std::make_unique<CLoadfact>(*fact));
}

CLoadcomb::~CLoadcomb() { EmptyingLoadfactList(); }

void CLoadcomb::GetSumAppForces(double* sums) const {
    if (sums) std::copy(m_SumAppForces, m_SumAppForces + 6, sums);
}
void CLoadcomb::SetSumAppForces(const double* sums) {
    if (sums) std::copy(sums, sums + 6, m_SumAppForces);
}
void CLoadcomb::GetSumReaForces(double* sums) const {
    if (sums) std::copy(m_SumReaForces, m_SumReaForces + 6, sums);
}
void CLoadcomb::SetSumReaForces(const double* sums) {
    if (sums) std::copy(sums, sums + 6, m_SumReaForces);
}

void CLoadcomb::AddLoadfact(std::unique_ptr<CLoadfact> fact) {
    if (fact) m_LoadfactList.push_back(std::move(fact));
}

void CLoadcomb::EmptyingLoadfactList() {
    while (!m_LoadfactList.empty()) m_LoadfactList.pop_back();
}

CLoadfact* CLoadcomb::GetLoadFactPtr(int no, int code) {
    // Both keys must match, because load case 3 and combination 3 may stand in one list.
    for (const auto& fact : m_LoadfactList)
        if (fact && fact->GetNo() == no && fact->GetCode() == code) return fact.get();
    return nullptr;
}

std::string BucklDesText(int bucklDes, int bucklModel) {
    int value = bucklDes;
    std::string text = "  Buckling length worst of: ";
    // The digits are peeled from the highest down, and each test relies on the previous
    // subtraction: 101 leaves 1 after the hundreds, skips the elements and adds the models.
    // bucklModel matters only if a units digit remains.
    if (value >= 100) {
        value -= 100;
        text += " section";
    }
    if (value >= 10) {
        value -= 10;
        text += " elements";
    }
    if (value >= 1) {
        text += " models";
        if (bucklModel < 1)
            text += ", all models";
        else
            text += vx::Format(", model no.: %i", bucklModel);
    }
    return text;
}
