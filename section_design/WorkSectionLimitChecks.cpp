// CWorkSection: whether the section as reinforced meets its limits for the force being designed,
// once its strain plane has been handed to the groups and the crack widths are known: the
// concrete strain at the most compressed fibre, the strains of the reinforcement and prestress
// groups and, in the serviceability limit state, their crack widths. The checks only read.
//
// Strains are per mille (E1, Epss, Epsp) against limits that the sets give as plain ratios; crack
// widths are mm. A value equal to its limit holds; groups are visited in list order and the first
// that fails decides; an empty list holds.
//
// Under NS-EN 1992-1-1 a section wholly in compression has a second concrete limit: the strain at
// the depth (1 - eps_c2 / eps_cu2) h from its more compressed face must not pass eps_c2. The planes
// of that limit turn about this point, from eps_cu2 at the face (with zero strain at the other
// face) to the uniform eps_c2. Without it a column under a large normal force would be given 1 to
// 4 % more moment than the code allows. The other codes keep the most compressed fibre alone.
#include <algorithm>
#include <cmath>

#include "design/DesignCode.h"
#include "design/MatPar.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "model/Force.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "section_design/WorkSection.h"

namespace {

constexpr int kHolds = 3, kExceeded = 4, kNoForce = 0;
constexpr int kServiceability = 3;

// The limits of one group (strains per mille, crack widths mm); the checks and the text that names
// a failed limit share them. Under NS-EN 1992-1-1 the allowed width is WkMax times the group's kc.
double ReinfStrainLimit(const CReinfGroup& g, int limitState) { return 1000.0 * g.GetEpslim(limitState); }
double PrestStrainLimit(const CPrestGroup& g, int limitState) { return 1000.0 * g.GetEpslim(limitState); }
double ReinfCrackLimit(const CReinfGroup& g, bool ec) { return g.GetWkMax() * (ec ? g.GetKc() : 1.0); }
double PrestCrackLimit(const CPrestGroup& g, bool ec) { return g.GetWkMax() * (ec ? g.GetKc() : 1.0); }

}  // namespace

int CWorkSection::CheckStrainAndCrackLimits(int crack) {
    if (!m_Force || !m_PermForce) return kNoForce;
    using Check = int (CWorkSection::*)();
    static constexpr Check kStrainChecks[] = {&CWorkSection::CheckConcrStrain, &CWorkSection::CheckReinfStrain,
                                              &CWorkSection::CheckPrestStrain};
    static constexpr Check kCrackChecks[] = {&CWorkSection::CheckReinfCrack, &CWorkSection::CheckPrestCrack};
    for (Check c : kStrainChecks)
        if (const int r = (this->*c)(); r != kHolds) return r;
    if (m_Force->GetLimitState() != kServiceability || crack == 0) return kHolds;
    for (Check c : kCrackChecks)
        if (const int r = (this->*c)(); r != kHolds) return r;
    return kHolds;
}

int CWorkSection::CheckConcrStrain() {
    if (!m_Force || !m_PermForce) return kExceeded;
    return ConcrStrainMargin(GetE1(), GetE2()) < 0.0 ? kExceeded : kHolds;
}

double CWorkSection::ConcrStrainMargin(double e1, double e2) const {
    const double fibre = e1 + 1000.0 * GetEpslim(m_Force->GetLimitState());
    const bool ec = m_Structure && m_Structure->GetConcrCode() == kNSEN1992;
    const CConcrMatPar* mat = ec ? ConcrMat() : nullptr;
    // E2 is the least compressed fibre: at or below zero the whole section is compressed.
    if (!mat || !(e2 <= 0.0)) return fibre;
    const double ec2 = 1000.0 * mat->GetEpsc2(), ecu2 = 1000.0 * mat->GetEpscu2();
    if (!(ec2 > 0.0 && ecu2 >= ec2)) return fibre;
    const double atPivot = e1 + (e2 - e1) * (1.0 - ec2 / ecu2);
    // A plane that turns about the point itself holds: rounding must not push it out.
    return std::min(fibre, atPivot + ec2 * (1.0 + 1e-12));
}

double CWorkSection::StrainLimitMargin(const double q[3]) {
    if (!m_Force || !m_PermForce) return HUGE_VAL;
    CalcPhiEps0andKappa(q);
    double dMin = 0.0, dMax = 0.0;
    MaxMinYphi(&dMin, &dMax);
    const double eps = GetEps(), kappa = GetKappa();
    double margin = ConcrStrainMargin(eps + kappa * dMin, eps + kappa * dMax);
    CalcStrain(q);
    const int limitState = m_Force->GetLimitState();
    for (const auto& g : m_ReinfGroupList)
        margin = std::min(margin, 1000.0 * g->GetEpslim(limitState) - std::fabs(g->GetEpss()));
    for (const auto& g : m_PrestGroupList)
        margin = std::min(margin, 1000.0 * g->GetEpslim(limitState) - std::fabs(g->GetEpsp()));
    return margin;
}

int CWorkSection::CheckReinfStrain() {
    if (!m_Force || !m_PermForce) return kExceeded;
    const int limitState = m_Force->GetLimitState();
    for (const auto& g : m_ReinfGroupList)
        if (std::fabs(g->GetEpss()) > ReinfStrainLimit(*g, limitState)) return kExceeded;
    return kHolds;
}

int CWorkSection::CheckPrestStrain() {
    if (!m_Force || !m_PermForce) return kExceeded;
    const int limitState = m_Force->GetLimitState();
    for (const auto& g : m_PrestGroupList)
        if (std::fabs(g->GetEpsp()) > PrestStrainLimit(*g, limitState)) return kExceeded;
    return kHolds;
}

int CWorkSection::CheckReinfCrack() {
    const bool ec = m_Structure && m_Structure->GetConcrCode() == kNSEN1992;
    for (const auto& g : m_ReinfGroupList)
        if (g->GetWk() > ReinfCrackLimit(*g, ec)) return kExceeded;
    return kHolds;
}

int CWorkSection::CheckPrestCrack() {
    const bool ec = m_Structure && m_Structure->GetConcrCode() == kNSEN1992;
    for (const auto& g : m_PrestGroupList)
        if (g->GetWkp() > PrestCrackLimit(*g, ec)) return kExceeded;
    return kHolds;
}

std::string CWorkSection::ExceededLimitText() {
    if (!m_Force || !m_PermForce) return std::string();
    const int limitState = m_Force->GetLimitState();
    if (CheckConcrStrain() != kHolds)
        return vx::Format("the concrete's compressive strain %.2f per mille passes its limit %.2f per mille", -GetE1(),
                          1000.0 * GetEpslim(limitState));
    for (const auto& g : m_ReinfGroupList)
        if (std::fabs(g->GetEpss()) > ReinfStrainLimit(*g, limitState))
            return vx::Format("the strain %.2f per mille of reinforcement group %d passes its limit %.2f per mille",
                              std::fabs(g->GetEpss()), g->GetNo(), ReinfStrainLimit(*g, limitState));
    for (const auto& g : m_PrestGroupList)
        if (std::fabs(g->GetEpsp()) > PrestStrainLimit(*g, limitState))
            return vx::Format("the strain %.2f per mille of prestress group %d passes its limit %.2f per mille",
                              std::fabs(g->GetEpsp()), g->GetNo(), PrestStrainLimit(*g, limitState));
    if (limitState != kServiceability) return std::string();
    const bool ec = m_Structure && m_Structure->GetConcrCode() == kNSEN1992;
    for (const auto& g : m_ReinfGroupList)
        if (g->GetWk() > ReinfCrackLimit(*g, ec))
            return vx::Format("the crack width %.2f mm of reinforcement group %d passes its limit %.2f mm", g->GetWk(),
                              g->GetNo(), ReinfCrackLimit(*g, ec));
    for (const auto& g : m_PrestGroupList)
        if (g->GetWkp() > PrestCrackLimit(*g, ec))
            return vx::Format("the crack width %.2f mm of prestress group %d passes its limit %.2f mm", g->GetWkp(),
                              g->GetNo(), PrestCrackLimit(*g, ec));
    return std::string();
}
