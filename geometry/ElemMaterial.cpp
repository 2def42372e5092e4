// Stress of an area or line element's material at a strain, for the stress
// integration of the elements (CalcIntForces).
//
// The material laws (concrete SigC with its partial factors, steel SigS) belong to
// the design data. Until a parameter set carries its law, an element reports -2 (no
// stress) for every sample: the integration then gives zero forces and says so by
// its samples' results, never a made-up stress.
#include "design/DesPar.h"
#include "design/MatPar.h"
#include "geometry/AreaElem.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "model/Structure.h"

namespace {

// 0 with the stress, or -2 when the structure, the sets or the law are missing.
int MaterialStress(const CKeySection* section, int matType, int matNo, int desNo, int, double, double& stress)
{
    const CStructure* s = section ? section->GetStructure() : nullptr;
    if (!s)
        return -2;
    if (matType == 1) {
        if (!s->GetConcrMatParPtr(matNo) || !s->GetConcrDesParPtr(desNo))
            return -2;
        return -2;  // the concrete stress-strain law is not part of the parameter set yet
    }
    if (matType == 2) {
        if (!s->GetSteelMatParPtr(matNo) || !s->GetSteelDesParPtr(desNo))
            return -2;
        return -2;  // the steel stress-strain law is not part of the parameter set yet
    }
    stress = 0.0;
    return -2;
}

}  // namespace

int CAreaElem::Sig(int limitState, double strain, double& stress) const
{
    return MaterialStress(m_KeySection, m_MatType, m_MatNo, m_DesNo, limitState, strain, stress);
}

int CLineElem::Sig(int limitState, double strain, double& stress) const
{
    return MaterialStress(m_KeySection, m_MatType, m_MatNo, m_DesNo, limitState, strain, stress);
}
