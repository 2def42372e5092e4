// CWorkSection: slenderness quantities of a compression member: the mechanical reinforcement ratio,
// the geometric and the load-dependent slenderness, the Euler loads, and whether the member counts
// as slender.
//
// The steps of one force's design, in order, each with the function that performs it:
// 1. After every reinforcement step (Wt, Lambda and Ne follow the steel): CalcReinfDepSlenderness
//    -> CalcOmegat, CalcLambda (CalcLambdaPhi), CalcEulerLoad.
// 2. Once per force: CalcLoadDepProperties -> CalcLambdaN (and the torsion wall, CalcTc); IsSlender.
//
// Signs: N is positive in tension. Step 1 leaves the temporary section turned.
//
// A quantity that would divide by zero (no area, no second moment, no reinforcement, N = 0) counts 0
// instead of reaching the results as infinity or NaN.
#include <algorithm>
#include <cmath>

#include "design/DesPar.h"
#include "design/DesignCode.h"
#include "design/MatPar.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/SectionRes.h"
#include "geometry/WorkSection.h"
#include "model/Force.h"
#include "model/Structure.h"
#include "platform/MathConst.h"

namespace {

// Force components.
constexpr int kN = 1, kMx = 3, kMy = 5;
// Limit states.
constexpr int kULS = 1, kPLS = 2;
// Results.
constexpr int kDone = 1, kFailed = 0, kAboveMax = 4, kMissing = 6;
// Message kinds of CStructure::SendMessageA; every message here is also shown.
constexpr int kNote = 1, kShow = 1;
// A buckling length below this (m) in size gives no Euler load.
constexpr double kNoLength = 1e-6;

bool UnderNS3473orBBK94(int code) { return code == kNS3473_5 || code == kNS3473_4 || code == kBBK94; }
bool DesignLimitState(int ls) { return ls == kULS || ls == kPLS; }

// sqrt(I / A), or 0 when either is not positive.
double Radius(double i, double a) { return (i > 0.0 && a > 0.0) ? std::sqrt(i / a) : 0.0; }

}  // namespace

// --- 1. reinforcement-dependent quantities --------------------------------------------------------

int CWorkSection::CalcReinfDepSlenderness(int limitState, int slender) {
    if (!slender) return kDone;
    CalcOmegat(limitState);
    CalcLambda();
    CalcEulerLoad();
    return kDone;
}

int CWorkSection::CalcOmegat(int limitState) {
    const CSectDesPar* set = SectDes();
    if (!m_Structure || !set) return kFailed;
    const int code = m_Structure->GetConcrCode();
    // Under NS-EN 1992-1-1 GetFcd is acc fcck / gamma c already.
    const double capacity = GetFcd(limitState) * m_Ac;
    if (!(capacity > 0.0)) return kFailed;
    double ss = 0.0;
    for (const auto& g : m_ReinfGroupList) ss += g->GetAs() * g->GetFsd(limitState);
    double sp = 0.0;
    // NS 3473 5th edition: each cable counts at most 2.5 per mille of its modulus, and no more than
    // any cable before it.
    double sigmaP = 1e10;
    for (const auto& p : m_PrestGroupList) {
        if (code == kNS3473_5) {
            sigmaP = std::min(sigmaP, 0.0025 * p->GetEsd(limitState));
            sp += p->GetAs() * sigmaP;
        } else {
            sp += p->GetAs() * p->GetFsd(limitState);
        }
    }
    const double wt = code == kNSEN1992 ? 1e-6 * ss / capacity : set->GetKa() * 1e-6 * (ss + sp) / capacity;
    if (m_SectionRes) m_SectionRes->SetWt(wt);
    return kDone;
}

void CWorkSection::CalcLambda() {
    if (!m_SectionRes) return;
    const double leX = GetLeX(), leY = GetLeY();
    m_SectionRes->SetLambda(leX > 0.0 || leY > 0.0 ? CalcLambdaPhi(0.0, leX, leY) : 0.0);
}

double CWorkSection::CalcLambdaPhi(double angle, double leX, double leY) {
    if (!m_Structure) return 0.0;
    RotateTempSection(angle);
    double ic[3] = {0.0, 0.0, 0.0};
    CalculateIc(ic);
    const double c2 = std::cos(angle) * std::cos(angle), s2 = std::sin(angle) * std::sin(angle);
    const double le1 = c2 * leX + s2 * leY, le2 = s2 * leX + c2 * leY;
    const double i1 = Radius(ic[0], m_Ac), i2 = Radius(ic[1], m_Ac);
    const double lambda1 = i1 > 0.0 ? le1 / i1 : 0.0;
    const double lambda2 = i2 > 0.0 ? le2 / i2 : 0.0;
    const double lambda = lambda1 >= lambda2 ? lambda1 : lambda2;
    const int code = m_Structure->GetConcrCode();
    if (code == kNS3473_5 || code == kNS3473_4) {
        const double wt = m_SectionRes ? m_SectionRes->GetWt() : 0.0;
        if (80.0 * std::sqrt(1.0 + 4.0 * wt) < lambda)
            m_Structure->SendMessageA("Geometric slenderness is larger than recommended in NS 3473, cl. 12.2.4", kNote,
                                      kShow);
    }
    return lambda;
}

void CWorkSection::CalcEulerLoad() {
    if (!m_SectionRes) return;
    double ne[2] = {-1.0, -1.0};
    RotateTempSection(0.0);
    const double le[2] = {GetLeX(), GetLeY()};
    if (le[0] > 0.0 || le[1] > 0.0) {
        // The steel's stiffness about the centre; the turn moved the bars, so their second moments
        // are taken again.
        double eis[2] = {0.0, 0.0}, is[2];
        for (const auto& g : m_TempReinfGroupList) {
            g->CalculateIs();
            g->GetIs(is);
            eis[0] += g->GetEsk() * is[0];
            eis[1] += g->GetEsk() * is[1];
        }
        for (const auto& p : m_TempPrestGroupList) {
            p->CalculateIs();
            p->GetIs(is);
            eis[0] += p->GetEsk() * is[0];
            eis[1] += p->GetEsk() * is[1];
        }
        const double eck = GetEck();
        for (int k = 0; k < 2; ++k) {
            const double ei = 0.6 * eck * m_Ic[k] + eis[k];
            if (std::fabs(le[k]) > kNoLength) ne[k] = vx::kEulerPiSquared * ei / (le[k] * le[k]);
        }
    }
    m_SectionRes->SetNe(ne);
    m_SectionRes->SetPhi2(0.0);
}

// --- 2. load-dependent quantities --------------------------------------------------------------------

double CWorkSection::SteelRadius(int axis) const {
    // Is in m⁴, the reinforcement area in mm².
    return Radius(m_Is[axis], m_ReinfArea / 1e6);
}

int CWorkSection::CalcLambdaN() {
    if (!m_Structure || !m_Force || !m_PermForce || !m_SectionRes) return kFailed;
    const int code = m_Structure->GetConcrCode();
    const int ls = m_Force->GetLimitState();
    const double n = m_Force->GetForce(kN);
    const double wt = m_SectionRes->GetWt();
    double lambdaN[2] = {0.0, 0.0};
    if (UnderNS3473orBBK94(code) && ls == kULS && n < 0.0) {
        const double capacity = GetFcd(ls) * m_Ac * (1.0 + 4.0 * wt);
        if (capacity > 0.0) lambdaN[0] = lambdaN[1] = m_SectionRes->GetLambda() * std::sqrt(-n / capacity);
    } else if (code == kNSEN1992 && DesignLimitState(ls) && n < 0.0) {
        const double capacity = m_Ac * GetFcd(ls);
        const double relN = capacity > 0.0 ? -n / capacity : 0.0;
        const double le[2] = {GetLeX(), GetLeY()};
        for (int k = 0; k < 2; ++k) {
            const double ic = Radius(m_Ic[k], m_Ac), is = SteelRadius(k);
            if (ic > 0.0) lambdaN[k] = (le[k] / ic) * std::sqrt(relN / (2.0 * (is / ic) * (is / ic) * wt + 1.0));
        }
    }
    m_SectionRes->SetLambdaNx(lambdaN[0]);
    m_SectionRes->SetLambdaNy(lambdaN[1]);
    return kDone;
}

int CWorkSection::CalcLoadDepProperties(int slender, int torsion) {
    if (!m_Structure || !m_Force || !m_SectionRes) return kMissing;
    const int code = m_Structure->GetConcrCode();
    if (slender) {
        if (UnderNS3473orBBK94(code)) {
            CalcLambdaN();
            if (m_SectionRes->GetLambdaNx() > GetLambdaNmax()) return kAboveMax;
        } else if (code == kNSEN1992) {
            CalcLambdaN();
        }
    }
    if (torsion && (code == kNS3473_5 || code == kNS3473_4)) CalcTc();
    return kDone;
}

int CWorkSection::IsSlender() {
    const CSectDesPar* set = SectDes();
    if (!m_SectionRes || !m_Structure || !set) return 0;
    const int code = m_Structure->GetConcrCode();
    if (UnderNS3473orBBK94(code)) return m_SectionRes->GetLambdaNx() > GetLambdaNmin() ? 1 : 0;
    if (code != kNSEN1992) return 0;
    const double aPhi = std::min(1.25 / (1.0 + 0.2 * set->GetCreepFactor()), 1.0);
    const double limX = 13.0 * (2.0 - set->GetRmx()) * aPhi;
    const double limY = 13.0 * (2.0 - set->GetRmy()) * aPhi;
    m_SectionRes->SetLambdaNlimx(limX);
    m_SectionRes->SetLambdaNlimy(limY);
    const int aboutX = m_SectionRes->GetLambdaNx() > limX ? 1 : 0;
    const int aboutY = m_SectionRes->GetLambdaNy() > limY ? 1 : 0;
    return aboutX + 2 * aboutY;
}
