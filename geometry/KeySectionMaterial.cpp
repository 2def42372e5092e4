// Material values that a key section hands to the frame analysis: effective torsion constant,
// Young's modulus, Poisson's ratio, strengths, relative humidity and the creep coefficient.
//
// The sets are looked up by the section's numbers (MatType/MatParNo, DesParNo, SectDesParNo) at
// every call; a missing set never raises an error but falls back to the stored field or to the
// documented sentinel (-1, 0 or -99). The sets hold kN/m²; moduli handed out are MPa.
#include <algorithm>
#include <cmath>

#include "design/DesPar.h"
#include "design/MatPar.h"
#include "geometry/KeySection.h"
#include "model/Structure.h"

namespace {

enum MaterialKind : int { kNoMaterial = 0, kConcrete = 1, kSteel = 2 };

// Types 11 to 14 are the designed concrete sections whose modulus and Poisson's ratio come from
// the concrete set; 20 to 22 are spring sections whose torsion constant is a spring value.
bool IsDesignedConcreteType(int type) { return type >= 11 && type <= 14; }
bool IsSpringType(int type) { return type >= 20 && type <= 22; }

// Exponent 1/3 written as the digits the code's formula uses.
constexpr double kOneThird = 0.3333333333333333;

}  // namespace

double CKeySection::GetMomInertM() const
{
    double factor = 1.0;
    if (m_Structure && !IsSpringType(m_Type))
        if (const CSectDesPar* set = m_Structure->GetSectDesParPtr(m_SectDesParNo))
            factor = set->GetKit();
    return factor * m_Ic[3];
}

double CKeySection::GetYoungsModulus(CStructure* s) const
{
    const CStructure* st = s ? s : m_Structure;
    if (!st)
        return m_YoungsModulus;
    switch (m_MatType) {
    case kNoMaterial:
        return m_YoungsModulus;
    case kConcrete:
        if (IsDesignedConcreteType(m_Type) && m_MatParNo != 0)
            if (const CConcrMatPar* set = st->GetConcrMatParPtr(m_MatParNo))
                return set->GetYoungsModulus() / 1000.0;
        return m_YoungsModulus;
    case kSteel:
        if (const CSteelMatPar* set = st->GetSteelMatParPtr(m_MatParNo))
            return set->GetYoungsModulus() / 1000.0;
        return m_YoungsModulus;
    default:
        return -1.0;
    }
}

// As the modulus, a steel section twists with its steel set's ratio (its stored ratio is 0, and
// G = E/2 would make it 30 % too stiff in torsion); a designed concrete section, whatever its
// material kind, with its concrete set's; every other section keeps the ratio it was given.
double CKeySection::GetPoisson(CStructure* s) const
{
    if (!s)
        return m_Poisson;
    if (m_MatType == kSteel) {
        const CSteelMatPar* set = s->GetSteelMatParPtr(m_MatParNo);
        return set ? set->GetPoissonRatio() : m_Poisson;
    }
    if (IsDesignedConcreteType(m_Type) && m_MatParNo != 0)
        if (const CConcrMatPar* set = s->GetConcrMatParPtr(m_MatParNo))
            return set->GetPoissonRatio();
    return m_Poisson;
}

double CKeySection::GetFtk() const
{
    if (!m_Structure)
        return 0.0;
    const CConcrMatPar* set = m_Structure->GetConcrMatParPtr(m_MatParNo);
    return set ? set->GetFtk() : 0.0;
}

double CKeySection::GetFcck(CStructure* s) const
{
    const CStructure* st = s ? s : m_Structure;
    if (!st)
        return -1.0;
    if (m_MatType == kConcrete) {
        const CConcrMatPar* set = st->GetConcrMatParPtr(m_MatParNo);
        return set ? set->GetFcck() : -1.0;
    }
    if (m_MatType == kSteel) {
        const CSteelMatPar* set = st->GetSteelMatParPtr(m_MatParNo);
        return set ? set->GetFy() : -1.0;
    }
    return -1.0;
}

double CKeySection::GetFyd(CStructure* s) const
{
    const CStructure* st = s ? s : m_Structure;
    if (!st || m_MatType != kSteel)
        return -1.0;
    const CSteelMatPar* mat = st->GetSteelMatParPtr(m_MatParNo);
    const CSteelDesPar* des = st->GetSteelDesParPtr(m_DesParNo);
    if (!mat || !des)
        return -1.0;
    return mat->GetFy() / des->GetGammaULS();
}

double CKeySection::GetRH(CStructure* s) const
{
    if (!s)
        return -1.0;
    const CConcrMatPar* set = s->GetConcrMatParPtr(m_MatParNo);
    return set ? set->GetRH() : -1.0;
}

double CKeySection::GetCreepFactor(CStructure* s, double t0, double t, double h0, double fck, double RH) const
{
    if (!s)
        return 0.0;
    // The section's own concrete supplies strengths and cement class; set 1 stands in only when the
    // section names no concrete set that exists.
    const CConcrMatPar* set = s->GetConcrMatParPtr(m_MatParNo);
    if (!set)
        set = s->GetConcrMatParPtr(1);
    if (!set)
        return 0.0;
    if (h0 < 1e-5)
        h0 = m_EffectivThicness * 1000.0;
    if (RH < 1e-5)
        RH = GetRH(s);
    const int code = s->GetConcrCode();
    if (code >= 101 && code <= 104) {
        if (fck < 1e-5) {
            fck = GetFcck(s) / 1000.0;
            if (fck < 0.0)
                fck = set->GetFcck() / 1000.0;
        }
        if (h0 <= 0.0)
            return -99.0;
        const double phiRH = 1.0 + (1.0 - RH / 100.0) / (0.08 * std::pow(h0, 0.3333));
        const double betaF = 8.3 / (std::sqrt(fck) + 3.0);
        const double betaT0 = 2.4 / (std::pow(t0, 0.18) + 0.1);
        double rh50 = 1.0;
        for (int i = 0; i < 18; ++i)
            rh50 *= RH / 50.0;
        const double betaH = std::min(1.5 * (1.0 + 0.00012 * rh50) * h0 + 250.0, 1500.0);
        return phiRH * betaF * betaT0 * std::pow((t - t0) / (betaH + t - t0), 0.3);
    }
    if (code == 105) {
        const double fcm = set->GetFcm() / 1000.0;
        const double alpha1 = std::pow(35.0 / fcm, 0.7);
        const double alpha2 = std::pow(35.0 / fcm, 0.2);
        const double alpha3 = std::pow(35.0 / fcm, 0.5);
        // Cement classes 0, 1, 2 are the standard's S, N and R.
        double a = 0.0;
        if (set->GetCementClass() == 0)
            a = -1.0;
        else if (set->GetCementClass() == 2)
            a = 1.0;
        const double t0a = std::max(t0 * std::pow(9.0 / (2.0 + std::pow(t0, 1.2)) + 1.0, a), 0.5);
        const double rh18 = std::pow(0.012 * RH, 18);
        double phiRH, betaH;
        if (fcm <= 35.0) {
            phiRH = 1.0 + (1.0 - RH / 100.0) / (0.1 * std::pow(h0, kOneThird));
            betaH = std::min(1.5 * (1.0 + rh18) * h0 + 250.0, 1500.0);
        } else {
            phiRH = (1.0 + (1.0 - RH / 100.0) / (0.1 * std::pow(h0, kOneThird)) * alpha1) * alpha2;
            betaH = std::min(1.5 * (1.0 + rh18) * h0 + 250.0 * alpha3, 1500.0 * alpha3);
        }
        const double betaF = 16.8 / std::sqrt(fcm);
        const double betaT0 = 1.0 / (0.1 + std::pow(t0a, 0.2));
        return phiRH * betaF * betaT0 * std::pow((t - t0) / (betaH + t - t0), 0.3);
    }
    return -99.0;
}
