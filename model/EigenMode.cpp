/*
 * Keeps the displacement records of vibration and buckling modes in lists that own them. Both
 * classes hand their list work to the same four helpers, so a change to ordering, copying or
 * emptying there reaches both. Insertion looks for the place by node number, and look-up depends
 * on that order only to decide which of several records of one node it returns.
 */
#include "model/EigenMode.h"

namespace {
// Appends, so the target must start empty, as the fresh m_Displ of a copy constructor does.
// Entries are dereferenced unchecked and must not be null.
void CopyDispl(const CDisplaceList& from, CDisplaceList& to) {
    to.reserve(from.size());
    for (const auto& d : from) to.push_back(std::make_unique<CDisplace>(*d));
}

CDisplace* FindDispl(const CDisplaceList& list, int nodeNo) {
    for (const auto& d : list)
        if (d->GetNodeNo() == nodeNo) return d.get();
    return nullptr;
}

void InsertDispl(CDisplaceList& list, std::unique_ptr<CDisplace> displace) {
    if (!displace) return;
    // Stepping past equal numbers puts a duplicate last: node 5 added to 3, 5, 8 lands before 8,
    // and FindDispl still returns the earlier 5.
    auto it = list.begin();
    while (it != list.end() && (*it)->GetNodeNo() <= displace->GetNodeNo()) ++it;
    list.insert(it, std::move(displace));
}

void EmptyDispl(CDisplaceList& list) {
    while (!list.empty()) list.pop_back();
}
}  // namespace

CEigenMode::CEigenMode(const CEigenMode& other)
    : m_ModeNo(other.m_ModeNo),
      m_ModelNo(other.m_ModelNo),
      m_Type(other.m_Type),
      m_CalcStatus(other.m_CalcStatus),
      m_EigenFreq(other.m_EigenFreq) {
    for (int i = 0; i < 6; ++i) m_ModalMass[i] = other.m_ModalMass[i];
    CopyDispl(other.m_Displ, m_Displ);
}

CEigenMode::~CEigenMode() { EmptyDispl(m_Displ); }

void CEigenMode::GetModalMass(double* masses) const {
    if (masses)
        for (int i = 0; i < 6; ++i) masses[i] = m_ModalMass[i];
}

void CEigenMode::SetModalMass(const double* masses) {
    if (masses)
        for (int i = 0; i < 6; ++i) m_ModalMass[i] = masses[i];
}

CDisplace* CEigenMode::GetModeDisplacePtr(int nodeNo) const { return FindDispl(m_Displ, nodeNo); }
void CEigenMode::AddModeDisplace(std::unique_ptr<CDisplace> displace) { InsertDispl(m_Displ, std::move(displace)); }
void CEigenMode::EmptyModeDisplaceList() { EmptyDispl(m_Displ); }

CBucklingMode::CBucklingMode(const CBucklingMode& other)
    : m_ModeNo(other.m_ModeNo),
      m_ModelNo(other.m_ModelNo),
      m_Type(other.m_Type),
      m_CalcStatus(other.m_CalcStatus),
      m_EigenVal(other.m_EigenVal) {
    CopyDispl(other.m_Displ, m_Displ);
}

CBucklingMode::~CBucklingMode() { EmptyDispl(m_Displ); }

CDisplace* CBucklingMode::GetModeDisplacePtr(int nodeNo) const { return FindDispl(m_Displ, nodeNo); }
void CBucklingMode::AddModeDisplace(std::unique_ptr<CDisplace> displace) { InsertDispl(m_Displ, std::move(displace)); }
void CBucklingMode::EmptyModeDisplaceList() { EmptyDispl(m_Displ); }
