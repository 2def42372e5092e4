// CWorkSection: the concrete stress law of the section, and the stresses and utilisation that go
// with a strain plane once it is found.
//
// After the strain-plane iteration, in order (CalcStress):
//   1. CalcConcrStress: Fc at the most compressed fibre (the record's E1), URfc against fclim and
//      the depth Hc of the compression zone, stored in this order;
//   2. CalcReinfStress: each reinforcement group's, then each prestress group's stress pass.
// Both need the force and the long-term force; without them nothing is written (result 6).
#include <cmath>

#include "design/MatPar.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/SectionRes.h"
#include "design/Utilisation.h"
#include "section_design/WorkSection.h"
#include "model/Force.h"
#include "model/Structure.h"

namespace {

enum Code { kBbk94 = 103, kNsEn1992 = 105 };
enum Result { kDone = 3, kMissing = 6 };

// What the law answers without a structure or a concrete set: a value no stress can have, so
// that a caller sees the set is missing instead of a concrete that carries nothing.
constexpr double kNoConcrete = 1001.0;
// The tendon type of post-tensioned groups.
constexpr int kPostTensioned = 0;

}  // namespace

CWorkSection::ConcreteLaw CWorkSection::MakeConcreteLaw(int limitState) const {
    ConcreteLaw law;
    law.mat = m_Structure ? ConcrMat() : nullptr;
    if (!law.mat) return law;
    law.limitState = limitState;
    law.gamma = GetGamma(limitState, 1, 0);
    const int code = m_Structure->GetConcrCode();
    if (code == kNsEn1992) law.acc = GetAcc();
    if (code == kBbk94) {
        law.second = true;
        law.gamma2 = GetGamma(limitState, 1, 1);
    }
    return law;
}

double CWorkSection::ConcreteLaw::operator()(double strain) const {
    if (!mat) return kNoConcrete;
    return mat->SigC(limitState, acc, gamma, strain, second ? &gamma2 : nullptr);
}

int CWorkSection::ConcreteLaw::Branches(ConcreteBranch* out) const {
    if (mat) return mat->SigCBranches(limitState, acc, gamma, second ? &gamma2 : nullptr, out);
    // Without the set every compressed fibre answers what Fc answers.
    out[0] = ConcreteBranch();
    out[0].lo = -HUGE_VAL;
    out[0].c[0] = kNoConcrete;
    return 1;
}

double CWorkSection::Fc(int limitState, double strain) const { return MakeConcreteLaw(limitState)(strain); }

int CWorkSection::CalcStress() {
    if (CalcConcrStress() == kMissing) return kMissing;
    return CalcReinfStress() == kMissing ? kMissing : kDone;
}

int CWorkSection::CalcConcrStress() {
    if (!m_Force || !m_PermForce || !m_SectionRes) return kMissing;
    const int ls = m_Force->GetLimitState();
    const double e1 = GetE1(), e2 = GetE2();
    const double fc = Fc(ls, e1 / 1000.0);
    const int ur = design::UtilisationPercent(fc, GetFclim(ls));
    double dmin = 0.0, dmax = 0.0;
    MaxMinYphi(&dmin, &dmax);
    double hc;
    if (e1 >= 0.0 && e2 >= 0.0)
        hc = 0.0;
    else if (e1 < 0.0 && e2 < 0.0)
        hc = dmax - dmin;
    else
        hc = std::fabs((dmax - dmin) / (e2 - e1) * e1);
    m_SectionRes->SetFc(fc);
    m_SectionRes->SetURfc(ur);
    m_SectionRes->SetHc(hc);
    return kDone;
}

int CWorkSection::CalcReinfStress() {
    if (!m_Force || !m_PermForce) return kMissing;
    for (auto& g : m_ReinfGroupList) g->CalcStress();
    for (auto& g : m_PrestGroupList) g->CalcStress();
    return kDone;
}

void CWorkSection::CalcPostTensionForces(double f[3]) const {
    if (!m_Force) return;
    const int ls = m_Force->GetLimitState();
    for (const auto& g : m_PrestGroupList) {
        if (g->GetTenType() != kPostTensioned) continue;
        double initial[3];
        g->CalcInitialForces(ls, initial);
        for (int i = 0; i < 3; ++i) f[i] -= initial[i];
    }
}
