// Design strengths of the bars of a reinforcement group and of the cables of a prestress group,
// from the steel sets they name in the project of their work section. Under NS-EN 1992-1-1 a
// steel whose curve has an inclined top branch (curve 1) is designed to its tensile strength Ft;
// everywhere else to its yield strength Fsk. Under BBK94 the set's factor is multiplied by the
// safety-class factor of the section's design set.
#include "design/DesPar.h"
#include "design/MatPar.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "geometry/WorkSection.h"
#include "model/Structure.h"

namespace {

constexpr int kEurocode = 105;
constexpr int kBbk94 = 103;
constexpr int kInclinedTopBranch = 1;
constexpr int kSafetyClassFactor = 2;

// Strength over factor; -1.0 when the set or the factor is missing.
double DesignStrength(const CWorkSection& w, const CBarSteelMatPar* mat, const CSteelLawDesPar* des, int limitState)
{
    if (!mat || !des)
        return -1.0;
    const CStructure* project = w.GetStructure();
    const int code = project ? project->GetConcrCode() : 101;
    double gamma = des->GetGamma(limitState, 0);
    if (code == kBbk94)
        gamma *= w.GetDesPar(kSafetyClassFactor, limitState);
    if (gamma <= 0.0)
        return -1.0;
    const bool toFt = code == kEurocode && mat->GetCurve() == kInclinedTopBranch;
    return (toFt ? mat->GetFt() : mat->GetFsk()) / gamma;
}

}  // namespace

double CReinfGroup::GetFsk() const
{
    const CReinfMatPar* m = GetReinfMatParPtr();
    return m ? m->GetFsk() : -1.0;
}

double CReinfGroup::GetEsk() const
{
    const CReinfMatPar* m = GetReinfMatParPtr();
    return m ? m->GetEsk() : -1.0;
}

double CReinfGroup::GetEpssy() const
{
    const double fsk = GetFsk(), esk = GetEsk();
    if (fsk < 0.0 || esk <= 0.0)
        return -1.0;
    return fsk / esk;
}

double CReinfGroup::GetFsd(int limitState) const
{
    if (!m_WorkSection)
        return 0.0;
    return DesignStrength(*m_WorkSection, GetReinfMatParPtr(), GetReinfDesParPtr(), limitState);
}

double CPrestGroup::GetFsd(int limitState) const
{
    if (!GetWorkSectionPtr())
        return 0.0;
    return DesignStrength(*GetWorkSectionPtr(), GetPrestMatParPtr(), GetPrestDesParPtr(), limitState);
}
