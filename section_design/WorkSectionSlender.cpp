// CWorkSection: slenderness quantities and additional moments of a compression member. The design
// force is increased by moments from geometric tolerances (ea), creep (ecreep, NS 3473 and BBK94
// only) and the deflection of the member (ae); under BS 5400 and AASHTO no additional moment arises.
//
// The steps of one force's design, in order, each with the function that performs it:
// 1. After every reinforcement step (Wt, Lambda and Ne follow the steel): CalcReinfDepSlenderness
//    -> CalcOmegat, CalcLambda (CalcLambdaPhi), CalcEulerLoad.
// 2. Once per force: CalcLoadDepProperties -> CalcLambdaN (and the torsion wall, CalcTc).
// 3. Once per force, before the N-M design: CalcAddSlenderMoments -> IsSlender, ExcentrFromTol,
//    ExcentrFromCreep, ExcentrFromDefl; M2ea, M2al and M2ae go to the record.
// 4. In every cycle of the strain-plane iteration: CalcAddDeflMoments turns the record's moments
//    (and, for a slender member, the plane's curvature) into Mx2 and My2.
//
// Signs: N is positive in tension; e0 = (-Mx/N, -My/N). A pair's moment takes the sign of e0 (the
// additional moment adds to the first-order one). Steps 1 and 3 leave the temporary section turned.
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
#include "section_design/WorkSection.h"
#include "model/Force.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MathConst.h"

namespace {

// Force components.
constexpr int kN = 1, kMx = 3, kMy = 5;
// Limit states.
constexpr int kULS = 1, kPLS = 2, kSLS = 3;
// Results.
constexpr int kDone = 1, kFailed = 0, kAboveMax = 4, kMissing = 6;
// Message kinds of CStructure::SendMessageA; every message here is also shown.
constexpr int kNote = 1, kWarning = 2, kShow = 1;
// A normal force below this (kN) in size carries no excentricity.
constexpr double kNoForce = 1e-6;
// A buckling length below this (m) in size gives no Euler load.
constexpr double kNoLength = 1e-6;
// The design yield strength and modulus of the nominal curvature (kN/m²), whatever the steel.
constexpr double kNominalFyd = 500000.0 / 1.15;
constexpr double kNominalEs = 2e8;

bool UnderNS3473orBBK94(int code) { return code == kNS3473_5 || code == kNS3473_4 || code == kBBK94; }
bool DesignLimitState(int ls) { return ls == kULS || ls == kPLS; }

// sqrt(I / A), or 0 when either is not positive.
double Radius(double i, double a) { return (i > 0.0 && a > 0.0) ? std::sqrt(i / a) : 0.0; }

// The section's width b and height h (m) from the extremes of the converted outline.
void Extent(const CWorkSection& w, double* b, double* h) {
    double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;
    w.MaxMinXY(&xMin, &xMax, &yMin, &yMax);
    *b = xMax - xMin;
    *h = yMax - yMin;
}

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

// --- 3. additional moments ------------------------------------------------------------------------

void CWorkSection::CalcAddSlenderMoments(int slender) {
    const CSectDesPar* set = SectDes();
    if (!m_Force || !m_PermForce || !m_Structure || !set || !m_SectionRes) return;
    const int code = m_Structure->GetConcrCode();
    const int ls = m_Force->GetLimitState();
    const double n = m_Force->GetForce(kN);
    double ea[2] = {0.0, 0.0}, ae[2] = {0.0, 0.0}, ecreep[2] = {0.0, 0.0};
    // Without a normal force there is no first-order excentricity (and no moment below).
    double e0[2] = {0.0, 0.0};
    if (std::fabs(n) >= kNoForce) {
        e0[0] = -m_Force->GetForce(kMx) / n;
        e0[1] = -m_Force->GetForce(kMy) / n;
    }
    RotateTempSection(0.0);
    const int s = IsSlender();
    const double le[2] = {GetLeX(), GetLeY()};
    const int inclTol = set->GetInclTol();
    if (UnderNS3473orBBK94(code)) {
        if (inclTol == 1 || (inclTol == 0 && s > 0)) ExcentrFromTol(le, ea);
        if (slender && s > 0) {
            ExcentrFromCreep(ls, e0, ea, ecreep);
            ExcentrFromDefl(ls, le, ae, ea, s);
        }
    } else if (code == kNSEN1992 && DesignLimitState(ls)) {
        ExcentrFromTol(le, ea);
        if (slender) {
            ExcentrFromDefl(ls, le, ae, ea, s);
            // The tolerance code says which directions keep their inclination.
            if (inclTol == 0 || inclTol == 2) ea[0] = 0.0;
            if (inclTol == 0 || inclTol == 3) ea[1] = 0.0;
        }
    }
    double m2ea[2], m2al[2], m2ae[2];
    for (int k = 0; k < 2; ++k) {
        const double f = e0[k] >= 0.0 ? -n : n;
        m2ea[k] = f * std::fabs(ea[k]);
        m2al[k] = f * std::fabs(ecreep[k]);
        m2ae[k] = f * std::fabs(ae[k]);
    }
    m_SectionRes->SetM2ea(m2ea);
    m_SectionRes->SetM2al(m2al);
    m_SectionRes->SetM2ae(m2ae);
}

void CWorkSection::ExcentrFromTol(const double le[2], double ea[2]) {
    ea[0] = ea[1] = 0.0;
    const CSectDesPar* set = SectDes();
    if (!set || !m_Force || m_Force->GetForce(kN) > 0.0) return;
    const int code = m_Structure->GetConcrCode();
    const int ls = m_Force->GetLimitState();
    if (!DesignLimitState(ls)) return;
    if (UnderNS3473orBBK94(code)) {
        double b, h;
        Extent(*this, &b, &h);
        ea[0] = std::max({0.02, le[0] / 300.0, h / 30.0});
        ea[1] = std::max({0.02, le[1] / 300.0, b / 30.0});
        // A tolerance the user gives (0 included) replaces the computed one; it is named by the
        // direction of the excentricity, so Y belongs to bending about x.
        if (set->GetCustTolY() >= 0.0) ea[0] = set->GetCustTolY();
        if (set->GetCustTolX() >= 0.0) ea[1] = set->GetCustTolX();
    } else if (code == kNSEN1992) {
        const double imperf = set->GetImperf();
        const int inclTol = set->GetInclTol();
        if (inclTol == 1 || inclTol == 3) ea[0] = le[0] / imperf;
        if (inclTol == 1 || inclTol == 2) ea[1] = le[1] / imperf;
    }
}

void CWorkSection::ExcentrFromCreep(int limitState, const double e0[2], const double ea[2], double ecreep[2]) {
    ecreep[0] = ecreep[1] = 0.0;
    if (!m_Structure || !m_PermForce || !m_SectionRes) return;
    if (!UnderNS3473orBBK94(m_Structure->GetConcrCode())) return;
    const double np = m_PermForce->GetForce(kN);
    if (!(np < 0.0)) return;
    const double capacity = GetFcd(limitState) * m_Ac * (1.0 + 4.0 * m_SectionRes->GetWt());
    if (!(capacity > 0.0)) return;
    const double lambdaNp = m_SectionRes->GetLambda() * std::sqrt(-np) * std::sqrt(1.0 / capacity);
    if (GetLambdaNmax() < lambdaNp)
        m_Structure->SendMessageA("Upper limit for load dependent slenderness ecceeded!", kWarning, kShow);
    if (GetLambdaNmin() > lambdaNp) return;
    const double phi = GetCreepFactor();
    double ne[2];
    m_SectionRes->GetNe(ne);
    for (int k = 0; k < 2; ++k) {
        const double d = ne[k] / -np - 1.0 - 0.4 * phi;
        if (d > 1e-6) {
            ecreep[k] = 0.8 * phi * (std::fabs(e0[k]) + std::fabs(ea[k])) / d;
            continue;
        }
        const std::string where = m_RefLineNo == 0 ? vx::Format("for refline %d, section %.0lf, loadcombination %d",
                                                                m_RefLineNo, m_StationNo, m_SectionRes->GetLcNo())
                                                   : vx::Format("for refline %d, station %.3lf, loadcombination %d",
                                                                m_RefLineNo, m_StationNo, m_SectionRes->GetLcNo());
        m_Structure->SendMessageA(
            "Axial force too large when calculating aL according to NS 3473 cl. A 12.2\r\n" + where, kWarning, kShow);
    }
}

void CWorkSection::CurvatureEstimate(int limitState, double n, double kappa[2]) const {
    double esk = 1.0, fsk = 0.0;
    if (!m_ReinfGroupList.empty()) {
        esk = m_ReinfGroupList.front()->GetEsk();
        fsk = m_ReinfGroupList.front()->GetFsk();
    }
    double b, h;
    Extent(*this, &b, &h);
    const double c = fsk / esk + 0.003;
    kappa[0] = h > 0.0 ? c / (0.9 * h) : 0.0;
    kappa[1] = b > 0.0 ? c / (0.9 * b) : 0.0;
    // Above half the concrete's capacity the allowed curvature falls with the normal force.
    const double half = 0.5 * m_Ac * GetFcd(limitState);
    if (n < 0.0 && !(half >= -n)) {
        kappa[0] *= half / -n;
        kappa[1] *= half / -n;
    }
}

void CWorkSection::ExcentrFromDefl(int limitState, const double le[2], double ae[2], double ea[2], int slenderState) {
    ae[0] = ae[1] = 0.0;
    if (!m_Structure || !m_Force || !m_SectionRes) return;
    const int code = m_Structure->GetConcrCode();
    const double n = m_Force->GetForce(kN);
    double b, h;
    Extent(*this, &b, &h);
    double e0[2] = {0.0, 0.0};
    if (n < -kNoForce) {
        e0[0] = std::fabs(m_Force->GetForce(kMx) / n);
        e0[1] = std::fabs(m_Force->GetForce(kMy) / n);
    }
    double kappa[2] = {0.0, 0.0};
    if (UnderNS3473orBBK94(code)) {
        CurvatureEstimate(limitState, n, kappa);
    } else if (code == kNSEN1992) {
        // The nominal curvature: Kr for the normal force, Kphi for creep, about each axis.
        const CConcrMatPar* mat = ConcrMat();
        const double fcck = mat ? mat->GetFcck() : 0.0;
        const double capacity = m_Ac * GetFcd(limitState);
        const double epsYd = kNominalFyd / kNominalEs;
        // The lever of the steel: half the depth plus the steel's radius of gyration about the axis.
        const double d[2] = {h / 2.0 + SteelRadius(0), b / 2.0 + SteelRadius(1)};
        const double relN = capacity > 0.0 ? -n / capacity : 0.0;
        const double nu = 1.0 + m_SectionRes->GetWt();
        const double kr = std::min((nu - relN) / (nu - 0.4), 1.0);
        const double phiEf = GetCreepFactor();
        const double depth[2] = {h, b};
        for (int k = 0; k < 2; ++k) {
            const double ic = Radius(m_Ic[k], m_Ac);
            const double lambda = ic > 0.0 ? le[k] / ic : 0.0;
            const double beta = 0.35 + fcck / 200000.0 - lambda / 150.0;
            double kPhi = std::max(1.0 + beta * phiEf, 1.0);
            if (phiEf <= 2.0 && lambda <= 75.0 && depth[k] <= e0[k]) kPhi = 1.0;
            kappa[k] = d[k] > 0.0 ? kr * kPhi * epsYd / (0.45 * d[k]) : 0.0;
        }
    }
    ae[0] = 0.1 * le[0] * le[0] * kappa[0];
    ae[1] = 0.1 * le[1] * le[1] * kappa[1];
    if (code != kNSEN1992) return;
    // A member in tension (or without normal force) does not deflect into a second-order moment.
    if (!(n < -kNoForce)) {
        ae[0] = ae[1] = 0.0;
        return;
    }
    // A second-order moment below a tenth of the first-order one is left out.
    for (int k = 0; k < 2; ++k)
        if (0.1 * std::fabs((e0[k] + ea[k]) * n) > std::fabs(n * ae[k])) ae[k] = 0.0;
    if (slenderState == 0 || slenderState == 1) ae[1] = 0.0;
    if (slenderState == 0 || slenderState == 2) ae[0] = 0.0;
    // The total excentricity is at least the minimum one; the tolerance part makes up the rest.
    const double eMin[2] = {std::max(h / 30.0, 0.02), std::max(b / 30.0, 0.02)};
    for (int k = 0; k < 2; ++k)
        if (eMin[k] > std::fabs(e0[k]) + ea[k] + ae[k]) ea[k] = eMin[k] - (std::fabs(e0[k]) + ae[k]);
}

// --- 4. in the strain-plane iteration -------------------------------------------------------------

void CWorkSection::CalcAddDeflMoments(const double q[3], int slender) {
    const CSectDesPar* set = SectDes();
    if (!set || !m_Force || !m_SectionRes) return;
    const int code = m_Structure->GetConcrCode();
    const int ls = m_Force->GetLimitState();
    const double n = m_Force->GetForce(kN);
    double m2ea[2], m2ae[2], m2al[2];
    m_SectionRes->GetM2ea(m2ea);
    m_SectionRes->GetM2ae(m2ae);
    m_SectionRes->GetM2al(m2al);
    const double le[2] = {GetLeX(), GetLeY()};
    double mx2 = 0.0, my2 = 0.0;
    const auto sum = [&]() {
        mx2 = m2ea[0] + m2ae[0] + m2al[0];
        my2 = m2ea[1] + m2ae[1] + m2al[1];
    };
    if (UnderNS3473orBBK94(code)) {
        if (slender && ls != kSLS && IsSlender() > 0) {
            // The plane's curvature (per mille per m in q), no larger than a slender member may take.
            double limit[2];
            CurvatureEstimate(kULS, n, limit);
            for (int k = 0; k < 2; ++k) {
                const double kappa = q[k + 1] / 1000.0;
                const double bounded = std::min(std::fabs(kappa), std::fabs(limit[k]));
                m2ae[k] = -n * 0.1 * le[k] * le[k] * std::copysign(bounded, kappa);
            }
            m_SectionRes->SetM2ae(m2ae);
            sum();
        } else if (set->GetInclTol() == 1 && n < 0.0) {
            mx2 = m2ea[0];
            my2 = m2ea[1];
        }
    } else if (code == kNSEN1992 && slender && ls != kSLS) {
        if (set->GetAddMomCode() == 1) {
            for (int k = 0; k < 2; ++k) m2ae[k] = -n * 0.1 * le[k] * le[k] * q[k + 1] / 1000.0;
            m_SectionRes->SetM2ae(m2ae);
        }
        sum();
    }
    m_SectionRes->SetMx2(mx2);
    m_SectionRes->SetMy2(my2);
}
