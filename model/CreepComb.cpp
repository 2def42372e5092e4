/*
 * Keeps a combination's factors and sums stored load-case results through them. CalcSectForces
 * reads and scales the forces of each load case from the structure's result store, so the analysis
 * results must be there first; CheckIfResultsExits names the load cases that have none.
 */
#include "model/CreepComb.h"

#include "model/MemResBase.h"
#include "model/MemResCodes.h"
#include "model/Structure.h"
#include "platform/Format.h"

CCreepComb::CCreepComb() = default;

CCreepComb::CCreepComb(int no, const std::string& name) : m_No(no), m_Name(name) {}

CCreepComb::CCreepComb(const CCreepComb& other) : m_No(other.m_No), m_Name(other.m_Name) {
    m_Loadfacts.reserve(other.m_Loadfacts.size());
    for (const auto& f : other.m_Loadfacts) m_Loadfacts.push_back(std::make_unique<CLoadfact>(*f));
}

CCreepComb::~CCreepComb() { EmptyingLoadfactList(); }

// Null is ignored, but a repeated load-case number is accepted. With factors 1.0 and then 0.5 for
// load case 3, GetLoadFactPtr finds the 1.0 while CalcSectForces adds both, 1.5 times the stored
// forces.
void CCreepComb::AddLoadfact(std::unique_ptr<CLoadfact> factor) {
    if (factor) m_Loadfacts.push_back(std::move(factor));
}

void CCreepComb::EmptyingLoadfactList() {
    while (!m_Loadfacts.empty()) m_Loadfacts.pop_back();
}

CLoadfact* CCreepComb::GetLoadFactPtr(int loadcaseNo) const {
    for (const auto& f : m_Loadfacts)
        if (f->GetNo() == loadcaseNo) return f.get();
    return nullptr;
}

int CCreepComb::CalcSectForces(CStructure* structure, int elementNo, double xOverL, double forces[6]) const {
    // Cleared before anything can fail, so the caller gets zeros, not old values, when 0 is
    // returned.
    for (int i = 0; i < 6; ++i) forces[i] = 0.0;
    CMemResBase* store = structure ? structure->GetMemResBasePtr() : nullptr;
    for (const auto& factor : m_Loadfacts) {
        // Tested inside the loop, so a combination without factors returns 1 with zero forces even
        // when there is no store.
        if (!store) return 0;
        int limitState = 0, longTermNo = 0;
        double f[6] = {};
        // Code 1: results of load cases computed by an analysis.
        if (store->SectionForceInBase(0, BASE_GET, structure->GetNo(), elementNo, xOverL, RES_CODE_LOADCASE,
                                      factor->GetNo(), limitState, longTermNo, f))
            for (int i = 0; i < 6; ++i) forces[i] += f[i] * factor->GetFact();
    }
    return 1;
}

int CCreepComb::CheckIfResultsExits(CStructure* structure, std::string* warnings) const {
    // Returns 1 whether or not warnings were added; the caller must look at the text to know.
    if (!structure || !warnings) return 1;
    for (const auto& factor : m_Loadfacts) {
        if (structure->AnyResults(0, 1, factor->GetNo())) continue;
        *warnings += vx::Format("%s%i%s%i\r\n", "No results found for loadcase no.: ", factor->GetNo(),
                                ", in creep combination no.: ", m_No);
    }
    return 1;
}
