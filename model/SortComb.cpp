#include "model/SortComb.h"

// The method and buckling model of a default combination are set by every caller before use; they
// start at 0 so that nothing is read uninitialised.
CSortComb::CSortComb() = default;

CSortComb::CSortComb(int no, const std::string& name, int limitState, int combMethod)
    : m_No(no), m_Name(name), m_CombMethod(combMethod), m_LimitState(limitState) {}

CSortComb::CSortComb(const CSortComb& other)
    : m_No(other.m_No),
      m_Name(other.m_Name),
      m_CombMethod(other.m_CombMethod),
      m_LimitState(other.m_LimitState),
      m_BucklDes(other.m_BucklDes),
      m_BucklModel(other.m_BucklModel) {
    m_Loadfacts.reserve(other.m_Loadfacts.size());
    for (const auto& f : other.m_Loadfacts) m_Loadfacts.push_back(std::make_unique<CLoadfact>(*f));
}

CSortComb::~CSortComb() { EmptyingLoadfactList(); }

void CSortComb::AddLoadfact(std::unique_ptr<CLoadfact> factor) {
    if (factor) m_Loadfacts.push_back(std::move(factor));
}

void CSortComb::EmptyingLoadfactList() {
    while (!m_Loadfacts.empty()) m_Loadfacts.pop_back();
}

CLoadfact* CSortComb::GetLoadFactPtr(int no, int code) const {
    for (const auto& f : m_Loadfacts)
        if (f->GetNo() == no && f->GetCode() == code) return f.get();
    return nullptr;
}
