// Stress of an area or line element's material at a strain, for the stress
// integration of the elements (CalcIntForces).
//
// Concrete takes the law of its material set with the factor of its design set for the
// limit state (and the long-term factor acc under NS-EN 1992-1-1); steel takes the law
// of its steel set. A missing structure or set gives -2 (no stress) for the sample.
#include "design/DesPar.h"
#include "design/MatPar.h"
#include "geometry/AreaElem.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "model/Structure.h"

namespace {

// 0 with the stress (kN/m²), or -2 when the structure, the sets or the law are missing.
// strain is a ratio, compression negative.
int MaterialStress(const CKeySection* section, int matType, int matNo, int desNo, int limitState, double strain,
                   double& stress)
{
    const CStructure* s = section ? section->GetStructure() : nullptr;
    if (!s)
        return -2;
    if (matType == 1) {
        const CConcrMatPar* mat = s->GetConcrMatParPtr(matNo);
        const CConcrDesPar* des = s->GetConcrDesParPtr(desNo);
        if (!mat || !des)
            return -2;
        const double acc = s->GetConcrCode() == 105 ? des->GetAcc() : 1.0;
        stress = mat->SigC(limitState, acc, des->GetGamma(limitState, 0), strain, nullptr);
        return 0;
    }
    if (matType == 2) {
        const CSteelMatPar* mat = s->GetSteelMatParPtr(matNo);
        if (!mat || !s->GetSteelDesParPtr(desNo))
            return -2;
        stress = mat->SigS(strain);
        return 0;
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
