/*
 * Keeps the forces of a design section in ascending load-combination order. AddSectForces builds a
 * force and passes it to AddSectForceObject, which finds its place; GetSectForces reads through
 * GetForce, which scans from the front and so meets the oldest of equal numbers first.
 */
#include "model/DesignSection.h"

CDesignSection::CDesignSection(const CDesignSection& other)
    : m_X(other.m_X),
      m_Y(other.m_Y),
      m_Z(other.m_Z),
      m_XoverL(other.m_XoverL),
      m_SectionResList(other.m_SectionResList),
      m_IsASteelSection(other.m_IsASteelSection),
      m_NodeDisplace(other.m_NodeDisplace) {
    // Each force is cloned so that both sections own their own. The loop dereferences without a
    // test and relies on the list holding no null entries, which AddSectForceObject turns away.
    m_ForceList.reserve(other.m_ForceList.size());
    for (const auto& force : other.m_ForceList) m_ForceList.push_back(std::make_unique<CForce>(*force));
}

// Forces and results are deleted from the tail, as they were added.
CDesignSection::~CDesignSection() {
    while (!m_ForceList.empty()) m_ForceList.pop_back();
    while (!m_SectionResList.empty()) m_SectionResList.pop_back();
}

CForce* CDesignSection::GetForce(int loadCombNo) const {
    for (const auto& force : m_ForceList)
        if (force->GetLoadCombNo() == loadCombNo) return force.get();
    return nullptr;
}

int CDesignSection::GetSectForces(int loadCombNo, double* forces) const {
    const CForce* force = GetForce(loadCombNo);
    if (!force || !forces) return 0;
    force->GetForces(forces);
    return 1;
}

// With null forces a record is still inserted, its components as the CForce constructor left them.
void CDesignSection::AddSectForces(int loadCombNo, const double* forces) {
    auto force = std::make_unique<CForce>(loadCombNo);
    if (forces) force->SetForces(forces);
    AddSectForceObject(std::move(force));
}

void CDesignSection::AddSectForceObject(std::unique_ptr<CForce> force) {
    if (!force) return;
    // Loads come in ascending number order: the usual place is the tail, found without a walk.
    if (m_ForceList.empty() || m_ForceList.back()->GetLoadCombNo() <= force->GetLoadCombNo()) {
        m_ForceList.push_back(std::move(force));
        return;
    }
    // Stops at the first larger number, so equal ones keep their order of arrival: a new 3 put
    // into 1, 3, 5 lands just before the 5.
    auto it = m_ForceList.begin();
    while (it != m_ForceList.end() && (*it)->GetLoadCombNo() <= force->GetLoadCombNo()) ++it;
    m_ForceList.insert(it, std::move(force));
}
