// The shear checks of one shear area on a work section, by the project's concrete code: the
// concrete capacity without stirrups (CalcVco, CalcVcd), the capacity of the struts (CalcVccd),
// the required stirrups (CalcAsv) and the utilisations (CalcUR). Each reads the section's design
// force, strengths and concrete set at its start and writes into the attached record.
//
// Codes: 101 NS 3473 5th edition, 102 NS 3473 4th edition, 103 BBK94, 104 BS 5400, 105 NS-EN
// 1992-1-1, 106 AASHTO LRFD (no concrete or strut capacity of its own: 6, nothing stored).
//
// Units: forces kN (N positive in tension), moments kNm, lengths m, areas m², As mm², Asv mm²/m,
// strengths kN/m²; Fyw of the section design set in MPa.
//
// Order within a design force (the work section's): CalcVcd (stores As and d), CalcAsv (reads
// Vcd and z from d), CalcVccd (reads d), CalcUR (reads every stored value).
#include <algorithm>
#include <cmath>

#include "design/MatPar.h"
#include "design/SectionRes.h"
#include "design/ShearArea.h"
#include "design/SubArea.h"
#include "design/Utilisation.h"
#include "section_design/WorkSection.h"
#include "model/Force.h"
#include "model/Structure.h"

namespace {

enum Code { kNs3473 = 101, kNs3473Old = 102, kBbk94 = 103, kBs5400 = 104, kEurocode = 105, kAashto = 106 };
constexpr int kN = 1, kMx = 3, kMy = 5;  // components of a design force
constexpr double kSmall = 1e-5;
constexpr int kOverUR = 9999;
constexpr int kURCap = 100;  // the concrete capacity's utilisation is shown up to 100 %
constexpr double kSteelFactor = 1.15;  // Fyw to the design strength of the stirrups

}  // namespace

struct CShearArea::Inputs {
    CWorkSection* ws = nullptr;
    CForce* force = nullptr;
    CSubArea* sub = nullptr;
    const CConcrMatPar* mat = nullptr;
    const CSectionRes* res = nullptr;  // may be null
    int code = 0;
    int limitState = 0;
    double ftd = 0.0, fcd = 0.0, fstd = 0.0, fyw = 0.0, gamma = 0.0, acc = 0.0;
    double sectionAc = 0.0;
    double forceN = 0.0, np = 0.0;
    double m = 0.0;  // the design force's My for direction 1, else its Mx
};

bool CShearArea::ReadInputs(Inputs& in) const
{
    in.ws = m_WorkSection;
    in.force = in.ws ? in.ws->GetForce() : nullptr;
    in.sub = GetSubArea();
    const CStructure* structure = in.ws ? in.ws->GetStructure() : nullptr;
    if (!in.force || !structure || !in.sub)
        return false;
    in.code = structure->GetConcrCode();
    in.limitState = in.force->GetLimitState();
    in.mat = in.ws->GetConcrMatPar();
    in.res = in.force->GetSectionResPtr();
    in.ftd = in.ws->GetFtd(in.limitState);
    in.fcd = in.ws->GetFcd(in.limitState);
    in.fstd = in.ws->GetFstd(in.limitState);
    in.fyw = in.ws->GetFyw();
    in.gamma = in.ws->GetGamma(in.limitState, 1, 0);
    in.acc = in.ws->GetAcc();
    in.sectionAc = in.ws->GetAc();
    in.forceN = in.force->GetForce(kN);
    in.np = in.res ? in.res->GetNp() : 0.0;
    in.m = in.force->GetForce(GetShearDir() == 1 ? kMy : kMx);
    return true;
}

int CShearArea::CalcVco(double n, int useKv)
{
    Inputs in;
    if (!ReadInputs(in))
        return kMissing;
    const double bw = GetBw();
    double fs = 0.0, as = 0.0, d = 0.0;
    if (in.code == kBbk94) {
        CalcAs(1.0, fs, as, d);
        double vco = 0.0;
        if (as > 0.0 && bw > 0.0 && d > 0.0) {
            double xi = d <= 0.2 ? 1.4 : d <= 0.5 ? 1.6 - d : d <= 1.0 ? 1.3 - 0.4 * d : 0.9;
            if (useKv == 0)
                xi = std::max(xi, 1.0);
            const double rho = std::min(as / (bw * d * 1e6), 0.02);
            const double fv = (1.0 + 50.0 * rho) * xi * 0.3 * in.ftd / 1000.0;
            vco = bw * d * 1e6 * fv / 1000.0;
        }
        SetVco(vco);
        SetAs(as);
        SetD(d);
        return kDone;
    }
    if (in.code == kBs5400) {
        if (!in.mat)
            return kMissing;
        CalcAs(1.0, fs, as, d);
        if (d <= 0.0)
            d = 0.9 * GetH();
        double vco = 0.0;
        if (bw > 0.0 && d > 0.0) {
            const double xis = std::clamp(std::pow(0.5 / d, 0.25), 0.7, 1.5);
            const double p = std::clamp(100.0 * as / (bw * 1e6 * d), 0.15, 3.0);
            const double fcu = in.mat->GetFck() / 1000.0;
            double vc = 0.216 * xis * std::pow(p, 0.3333) * std::pow(std::min(fcu, 40.0), 0.3333);
            vc = std::min(vc, std::min(0.75 * std::sqrt(fcu), 4.75));
            vco = vc * d * bw * 1000.0;
        }
        SetVco(vco);
        SetAs(as);
        SetD(d);
        return kDone;
    }
    // NS 3473 and the rest: the best of three tension zones; the 4th edition lowers the steel by
    // the tension it already carries.
    const bool oldEdition = in.code == kNs3473Old;
    const double f1 = oldEdition ? 0.33 : 0.3, f2 = oldEdition ? 0.66 : 0.6;
    double vco = 0.0, bestAs = 0.0, bestD = 0.0;
    for (double fraction : {1.0, 0.5, 0.25}) {
        CalcAs(fraction, fs, as, d);
        if (oldEdition && n > 0.0 && fs > 0.0)
            as = as * (fs - n) / fs;
        if (as <= 0.0 || bw <= 0.0 || d <= 0.0)
            continue;
        const double kv = useKv != 0 ? GetKv() : 1.0;
        const double v = std::min((as / (10.0 * in.gamma * bw * d) + in.ftd) * f1 * bw * d * kv,
                                  f2 * in.ftd * bw * d * kv);
        if (v > vco) {
            vco = v;
            bestAs = as;
            bestD = d;
        }
    }
    SetVco(vco);
    SetAs(bestAs);
    SetD(bestD);
    return kDone;
}

int CShearArea::CalcVcd(int useKv)
{
    Inputs in;
    if (!ReadInputs(in))
        return kMissing;
    if (in.code == kAashto)
        return kMissing;  // no concrete capacity of its own: nothing stored
    if (GetAc() <= 0.0 || GetIc() <= 0.0 || GetBw() <= 0.0) {
        SetVcd(0.0);
        return kMissing;
    }
    return CalcVcdByCode(in, useKv);
}

// The concrete capacity by the code: Eurocode (CalcVcdEurocode) from the section's own steel, the
// others from the internal forces of the area's sub-area: BBK 94 (CalcVcdBbk94), BS 5400
// (CalcVcdBs5400) and both editions of NS 3473 (CalcVcdNs3473).
int CShearArea::CalcVcdByCode(const Inputs& in, int useKv)
{
    if (in.code == kEurocode)
        return CalcVcdEurocode(in);
    double n = 0.0, m1 = 0.0, m2 = 0.0;
    in.ws->InternalForces(in.limitState, in.sub, &n, &m1, &m2);
    if (in.code == kBbk94)
        return CalcVcdBbk94(in, n, useKv);
    if (in.code == kBs5400)
        return CalcVcdBs5400(in, n, m1, m2, useKv);
    return CalcVcdNs3473(in, n, useKv);
}

int CShearArea::CalcVcdEurocode(const Inputs& in)
{
    const double bw = GetBw();
    if (!in.mat || !in.res || in.sectionAc <= 0.0 || in.gamma <= 0.0)
        return kMissing;
    const double fck = in.mat->GetFcck();
    const double fcd = in.acc * fck / in.gamma;
    const double sigma = std::min(-(in.forceN + in.np) / (in.sectionAc * 1000.0), 0.2 * fcd / 1000.0);
    const double cRdc = in.mat->GetK2() / in.gamma;
    const double k1 = sigma <= 0.0 ? 0.3 : 0.15;
    double best = 0.0, bestAs = 0.0, bestD = 0.0;
    bool first = true;
    for (double fraction : {1.0, 0.5}) {
        double fs = 0.0, as = 0.0, d = 0.0;
        CalcAs(fraction, fs, as, d);
        const double rho = d < kSmall ? 0.0 : std::min(as / (bw * 1e6 * d), 0.02);
        const double k = d < kSmall ? 2.0 : std::min(1.0 + std::sqrt(200.0 / (1000.0 * d)), 2.0);
        const double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(std::min(fck / 1000.0, 65.0));
        const double v = std::max((cRdc * k * std::cbrt(100.0 * rho * fck / 1000.0) + k1 * sigma) * bw * d * 1000.0,
                                  (vmin + k1 * sigma) * bw * d * 1000.0);
        if (first || v >= best) {
            best = v;
            bestAs = as;
            bestD = d;
        }
        first = false;
    }
    SetVcd(best);
    SetAs(bestAs);
    SetD(bestD);
    return kDone;
}

int CShearArea::CalcVcdBbk94(const Inputs& in, double n, int useKv)
{
    const double bw = GetBw(), ac = GetAc(), vf = GetVf();
    const bool x = GetShearDir() == 1;
    const double m = in.m;
    const int r = CalcVco(n, useKv);
    if (r == kMissing)
        return r;
    const double vco = GetVco(), d = GetD();
    if (n >= 0.0) {
        SetVcd(std::max(vco - 0.1 * n, 0.0));
        return kDone;
    }
    const int side = x ? (m < 0.0 ? 1 : 0) : (m < 0.0 ? 0 : 1);
    const double m0 = n * GetWc(side) / ac;
    const double cap = (0.3 * -n / (1.44 * ac) + in.ftd) * d * bw;
    // Without a moment the decompression term has no bound of its own: the cap holds.
    const double vcd = m == 0.0 ? cap : vco + std::fabs(m0 / m) * vf / 1.44;
    SetVcd(std::min(vcd, cap));
    return kDone;
}

int CShearArea::CalcVcdBs5400(const Inputs& in, double n, double m1, double m2, int useKv)
{
    const double bw = GetBw(), ac = GetAc(), vf = GetVf();
    const bool x = GetShearDir() == 1;
    const int r = CalcVco(n, useKv);
    if (r == kMissing)
        return r;
    const double vco = GetVco(), d = GetD();
    double vcd = vco;
    if (n < kSmall) {
        const double mm = x ? m2 : m1;
        // Without a moment the shear span is unbounded: f takes its cap.
        const double f = mm == 0.0 ? 1.0 : std::min(std::fabs(vf * d / mm), 1.0);
        vcd = std::min(vco + 0.75 * (-n / ac) * f * d * bw,
                       0.8 * std::sqrt(in.mat->GetFck() / 1000.0) * bw * d * 1000.0);
    }
    SetVcd(vcd);
    return kDone;
}

int CShearArea::CalcVcdNs3473(const Inputs& in, double n, int useKv)
{
    const double bw = GetBw(), ac = GetAc(), vf = GetVf();
    const bool x = GetShearDir() == 1;
    const double m = in.m;
    if (n >= 0.0) {
        const int r = CalcVco(n, useKv);
        if (r == kMissing)
            return r;
        const double vco = GetVco();
        const double v1 = in.ftd > 0.0 ? std::max((1.0 - n / (1.5 * in.ftd * ac)) * vco, 0.0) : 0.0;
        double v2 = 0.0;
        if (in.code == kNs3473Old) {
            const int side = x ? (m < 0.0 ? 1 : 0) : (m < 0.0 ? 0 : 1);
            const double m0 = n * GetWc(side) / ac;
            v2 = std::fabs(m) == 0.0 ? 0.0 : std::max((1.0 - std::fabs(m0 / m)) * vco, 0.0);
        } else {
            double epss = 0.0, epssy = 0.0;
            if (in.sub->GetEpssEpssy(epss, epssy) != 0 && epssy > 0.0)
                v2 = (1.0 - epss / epssy) * vco;
        }
        SetVcd(std::max(v1, v2));
        return kDone;
    }
    const int side = x ? (m < 0.0 ? 0 : 1) : (m < 0.0 ? 1 : 0);
    const double sigma = std::min(-n / ac, 0.4 * in.fcd);
    const double m0 = x ? sigma * GetWc(side) : -sigma * GetWc(side);
    const int r = CalcVco(n, useKv);
    if (r == kMissing)
        return r;
    const double vco = GetVco();
    const double kv = useKv != 0 ? GetKv() : 1.0;
    double v1 = 0.0;
    if (std::fabs(vf) < kSmall)
        v1 = vco;
    else if (std::fabs(m) < kSmall)
        v1 = 1e100;
    else
        v1 = vco + 0.8 * (m0 / m) * std::fabs(vf);
    const double v2 = (in.ftd * kv - 0.25 * n / ac) * bw * GetZ1();
    SetVcd(std::min(v1, v2));
    return kDone;
}

int CShearArea::CalcVccd()
{
    Inputs in;
    if (!ReadInputs(in))
        return kMissing;
    const double bw = GetBw(), z = GetZ(), d = GetD();
    if (bw < 0.0 || z < 0.0)
        return kMissing;
    switch (in.code) {
    case kAashto:
        return kMissing;  // no strut capacity of its own: nothing stored
    case kBbk94:
        if (!in.mat)
            return kMissing;
        SetVccd(0.25 * bw * d * in.mat->GetFcck() / in.gamma);
        return kDone;
    case kBs5400:
        if (!in.mat)
            return kMissing;
        SetVccd(std::min(0.75 * std::sqrt(in.mat->GetFck() / 1000.0), 4.75) * bw * d * 1000.0);
        return kDone;
    case kNs3473Old:
        SetVccd(0.25 * in.fcd * bw * z);
        return kDone;
    case kEurocode: {
        if (!in.mat || !in.res || in.sectionAc <= 0.0 || in.gamma <= 0.0)
            return kMissing;
        const double theta = GetStrutAngle();
        if (theta <= 0.0 || theta == kNoSectionRes)
            return kMissing;
        const double fcd = in.acc * in.mat->GetFcck() / in.gamma;
        const double sigma = -(in.forceN + in.np) / in.sectionAc;
        const double nu1 = 0.6 * (1.0 - in.mat->GetFcck() / 250000.0);
        SetVccd(design::AlphaCw(sigma, fcd) * bw * z * nu1 * fcd / (1.0 / std::tan(theta) + std::tan(theta)));
        SetVrdcc(0.5 * bw * d * nu1 * fcd);
        return kDone;
    }
    default:
        SetVccd(0.3 * in.fcd * bw * z);
        return kDone;
    }
}

int CShearArea::CalcAsv(CForce* force)
{
    Inputs in;
    if (!ReadInputs(in))
        return kMissing;
    if (force)
        in.forceN = force->GetForce(kN);
    const double vf = GetVf(), bw = GetBw();
    double asv = 0.0, fsv = vf, ccMax = 9999.0;
    if (in.code == kBs5400) {
        const double d = GetD(), vcd = GetVcd();
        const double fyv = std::min(in.fstd, 460000.0);
        if (bw <= 0.0 || d <= 0.0 || fyv <= 0.0)
            return kMissing;
        if (std::fabs(vf) > vcd)
            asv = (vf / (1000.0 * bw * d) + 0.4 - vcd / (1000.0 * bw * d)) * bw * 1e9 / (0.87 * fyv);
        else
            asv = 0.4 * bw * 1e9 / (0.87 * fyv);
    } else if (in.code == kNs3473 || in.code == kNs3473Old || in.code == kBbk94) {
        if (std::fabs(vf) - std::fabs(GetVcd()) > 0.0) {
            double dv = 0.0;
            if (in.code == kBbk94) {
                CalcVcd(0);
                dv = std::fabs(vf) - std::fabs(GetVcd());
                const double d = GetD();
                if (d <= 0.0 || in.fstd <= 0.0)
                    return kMissing;
                asv = std::max(dv * 1e6 / (0.9 * d * in.fstd), 0.0002 * in.ftd * bw * d);
            } else {
                if (in.forceN < 0.0)
                    CalcVcd(0);
                dv = std::fabs(vf) - std::fabs(GetVcd());
                const double z = GetZ();
                if (z <= 0.0 || in.fstd <= 0.0)
                    return kMissing;
                asv = dv * 1e6 / (z * in.fstd);
            }
            fsv = vf - 0.5 * dv <= 0.0 ? vf - 0.5 * dv : 0.0;
            ccMax = 0.6 * GetHi();
        }
    } else if (std::fabs(vf) - std::fabs(GetVcd()) > 0.0) {
        // A strut angle the force cannot give (no section result, no sub-area) gives no stirrups.
        const double theta = GetStrutAngle();
        if (theta <= 0.0 || theta == kNoSectionRes)
            return kMissing;
        const double z = GetZ();
        if (z <= 0.0 || in.fyw <= 0.0)
            return kMissing;
        const double cot = 1.0 / std::tan(theta);
        asv = std::fabs(vf) * 1000.0 / (z * (in.fyw / kSteelFactor) * cot);
        fsv = 0.5 * vf * cot;
        ccMax = 0.6 * GetHi();
    }
    SetAsv(asv);
    SetFsv(fsv);
    SetCCmax(ccMax);
    return kDone;
}

int CShearArea::CalcUR()
{
    const double vf = GetVf();
    const double vcd = GetVcd();
    if (vcd > -1.0)
        SetURvcd(std::min(design::LoadUtilisation(vf, vcd), vcd > 0.0 ? kURCap : kOverUR));
    const double vccd = GetVccd();
    if (vccd > -1.0)
        SetURvccd(design::LoadUtilisation(vf, vccd));
    // Kept beside its truncated ratios, so that a summary over several areas lists the true one.
    if (m_Res)
        m_Res->SetVf(std::fabs(vf));
    const double asv = GetAsv();
    if (asv > -1.0) {
        const double asvd = GetAsvd();
        SetURasv(asvd > 0.0 ? static_cast<int>(asv / asvd * 100.0) : (asv >= kSmall ? kOverUR : 0));
    }
    const double vrdcc = GetVrdcc();
    if (vrdcc > -1.0)
        SetURvrdcc(design::LoadUtilisation(vf, vrdcc));
    return kDone;
}
