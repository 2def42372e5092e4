// The shear and torsion steps of a design of the work section's force: they run the steps of the
// shear areas and torsion areas over the section's lists in list order and decide, once per
// force, whether the torsion moment may be neglected. Results live in the areas' records.
//
// Order for one force (design pass): DistributeShearForces; shear: CalcVcd, CalcAsv (either
// answering 0 ends the force), PassAsv; torsion: CalcTcr, CalcTccd, CalcAslAstCCmax,
// PassAslAstCCmax. The result pass adds CalcVccd after PassAsv, then CalcShearAreaUR and
// CalcTorsionAreaUR. None of them runs in the serviceability limit state: the caller decides.
#include <cmath>

#include "design/ShearArea.h"
#include "design/TorsionArea.h"
#include "section_design/WorkSection.h"
#include "model/Force.h"
#include "model/Structure.h"

namespace {

constexpr int kVx = 0, kVy = 2, kT = 4;  // components of a design force
constexpr int kEurocode = 105;
constexpr int kNoTorsionArea = 2;

}  // namespace

int CWorkSection::DistributeShearForces()
{
    if (!m_Force || !m_PermForce)
        return 0;
    const double v1 = m_Force->GetForce(kVx), v2 = m_Force->GetForce(kVy);
    double a1 = 0.0, a2 = 0.0;
    for (const auto& a : m_ShearAreaList)
        (a->GetShearDir() == 1 ? a1 : a2) += a->GetAc();
    // A direction without area takes no force (its areas, if any, have no area either).
    for (const auto& a : m_ShearAreaList) {
        const bool x = a->GetShearDir() == 1;
        const double total = x ? a1 : a2;
        a->SetVf(total > 0.0 ? std::fabs((x ? v1 : v2) * a->GetAc() / total) : 0.0);
    }
    return 1;
}

int CWorkSection::CalcVcd()
{
    if (!m_Structure || !m_Force || !m_PermForce)
        return 0;
    for (const auto& a : m_ShearAreaList)
        a->CalcVcd(1);
    return 1;
}

int CWorkSection::CalcAsv()
{
    if (!m_Force || !m_PermForce)
        return 0;
    for (const auto& a : m_ShearAreaList)
        a->CalcAsv(nullptr);
    return 1;
}

int CWorkSection::PassAsv()
{
    for (const auto& a : m_ShearAreaList)
        a->PassAsv();
    return 1;
}

int CWorkSection::CalcVccd()
{
    for (const auto& a : m_ShearAreaList)
        a->CalcVccd();
    return 1;
}

int CWorkSection::CalcTcr()
{
    if (m_TorsionAreaList.empty())
        return kNoTorsionArea;
    const auto& first = m_TorsionAreaList.front();
    return first ? first->CalcTcr() : CTorsionArea::kFailed;
}

int CWorkSection::CalcTccd()
{
    for (const auto& a : m_TorsionAreaList) {
        a->CalcTccd();
        a->CalcFccd();
    }
    return 1;
}

int CWorkSection::CalcAslAstCCmax()
{
    if (NeglectTorsionMoment())
        return 1;
    for (const auto& a : m_TorsionAreaList) {
        a->CalcCCmax();
        a->CalcAst();
        a->CalcAsl();
        a->CalcAsmin();
    }
    return 1;
}

int CWorkSection::PassAslAstCCmax()
{
    if (NeglectTorsionMoment())
        return 1;
    for (const auto& a : m_TorsionAreaList) {
        a->PassAslAndCCmax();
        a->PassAstAndCCmax();
    }
    return 1;
}

int CWorkSection::NeglectTorsionMoment() const
{
    if (!m_Force || !m_Structure || m_TorsionAreaList.empty() || !m_TorsionAreaList.front())
        return 1;
    const double t = std::fabs(m_Force->GetForce(kT));
    const double tcr = m_TorsionAreaList.front()->GetTcr();
    const double limit = m_Structure->GetConcrCode() == kEurocode ? tcr : 0.3 * tcr;
    return limit >= t ? 1 : 0;
}

int CWorkSection::CalcTc()
{
    if (!m_TorsionAreaList.empty() && m_TorsionAreaList.front())
        m_TorsionAreaList.front()->CalcLoadDepTc();
    return CTorsionArea::kDone;
}

int CWorkSection::CalcShearAreaUR()
{
    for (const auto& a : m_ShearAreaList)
        if (a->CalcUR() == CShearArea::kMissing)
            return CShearArea::kMissing;
    return CShearArea::kDone;
}

int CWorkSection::CalcTorsionAreaUR()
{
    for (const auto& a : m_TorsionAreaList)
        if (a->CalcUR() == CTorsionArea::kFailed)
            return CTorsionArea::kFailed;
    return CTorsionArea::kDone;
}
