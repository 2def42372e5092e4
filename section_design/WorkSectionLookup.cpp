// CWorkSection: strengths, moduli, partial factors and limits of the section's parameter
// sets, for a limit state (1 ULS, 2 PLS, 3 SLS, 4 FLS).
//
// Each look-up finds its set through the structure by the number the section holds and
// takes the first entry of a list without searching further. A missing structure or set
// gives the fixed fallback the caller reads as "not available": -1.0 for most values, 0.0
// for the eccentricities and GetFyw without its set, and 500000 kN/m² with 1.25 for the
// reinforcement defaults. Strengths are in kN/m².
#include <cmath>

#include "design/DesPar.h"
#include "design/MatPar.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/ShearArea.h"
#include "design/ShearReinf.h"
#include "design/TorsionArea.h"
#include "section_design/WorkSection.h"
#include "model/Structure.h"

namespace {

// The design codes whose rules differ here (CStructure::GetConcrCode).
constexpr int kCodeBBK94 = 103;
constexpr int kCodeEurocode = 105;

// Reinforcement defaults when the structure holds no reinforcement set.
constexpr double kDefaultFsk = 500000.0;
// Together with the default fsk this gives 500000 / 1.25 = 400000 kN/m² for a structure without
// reinforcement sets.
constexpr double kDefaultGammaS = 1.25;
// Upper bound of the yield strength under BBK94, kN/m², and its factor.
constexpr double kBBK94FskCap = 520000.0;
// The cap divides by this fixed factor and not by the gamma of the design set, so the cap is the
// same in every limit state.
constexpr double kBBK94GammaCap = 1.15;

}  // namespace

// This and the two look-ups below fold a missing structure and a missing set into one null. A set
// that is not null therefore proves that m_Structure is there, and GetGamma, GetFcd and the
// existence checks rely on that when they use m_Structure without testing it.
CConcrMatPar* CWorkSection::ConcrMat() const
{
    return m_Structure ? m_Structure->GetConcrMatParPtr(m_MatParNo) : nullptr;
}

CConcrDesPar* CWorkSection::ConcrDes() const
{
    return m_Structure ? m_Structure->GetConcrDesParPtr(m_DesParNo) : nullptr;
}

CSectDesPar* CWorkSection::SectDes() const
{
    return m_Structure ? m_Structure->GetSectDesParPtr(m_SectDesParNo) : nullptr;
}

// --- partial factors ---------------------------------------------------------------------------

double CWorkSection::GetGamma(int limitState, int withGammaN, int forModulus) const
{
    const CConcrDesPar* des = ConcrDes();
    if (!des)
        return -1.0;
    double g = des->GetGamma(limitState, 0);
    // Only BBK94 goes on from here. For the other codes the flags withGammaN and forModulus have
    // no effect, and callers may pass them whatever the code is.
    if (m_Structure->GetConcrCode() != kCodeBBK94)
        return g;
    if (forModulus != 0 && limitState == 2)
        g = 1.0 * g / 1.2;
    // A strength factor becomes a modulus factor: 1.5 in the design set gives 1.2 * 1.5 / 1.5 =
    // 1.2 in ULS. The PLS branch above divides by 1.2 instead, and limit states 3 and 4 keep the
    // factor as it is.
    if (forModulus != 0 && limitState == 1)
        g = 1.2 * g / 1.5;
    // Gamma n comes last, on top of the modulus adjustment: the 1.2 from above with a gamma n of
    // 1.2 gives 1.44. It is read from the section design set, so this path needs that set as well
    // as the concrete one.
    if (withGammaN != 0)
        g *= GetDesPar(2, limitState);
    return g;
}

// Kind 1 is the factor as stored, without the BBK94 adjustments that GetGamma makes; kind 2 is
// gamma n, which does not depend on the limit state.
double CWorkSection::GetDesPar(int kind, int limitState) const
{
    const CConcrDesPar* des = ConcrDes();
    const CSectDesPar* sect = SectDes();
    // Both sets must exist whichever kind is asked for, since the test comes before the choice.
    if (!des || !sect)
        return -1.0;
    if (kind == 1)
        return des->GetGamma(limitState, 0);
    if (kind == 2)
        return sect->GetGammaN();
    return -1.0;
}

double CWorkSection::GetMatPar(int kind, int) const
{
    const CConcrMatPar* mat = ConcrMat();
    return (mat && kind == 1) ? mat->GetFck() : -1.0;
}

// --- concrete -----------------------------------------------------------------------------------

double CWorkSection::GetYoungsModulus() const
{
    const CConcrMatPar* m = ConcrMat();
    return m ? m->GetYoungsModulus() : -1.0;
}

double CWorkSection::GetPoisson() const
{
    const CConcrMatPar* m = ConcrMat();
    return m ? m->GetPoissonRatio() : -1.0;
}

double CWorkSection::GetEck() const
{
    const CConcrMatPar* m = ConcrMat();
    return m ? m->GetEck() : -1.0;
}

// The last flag asks for the modulus factor, which differs from the strength factor under BBK94
// only. With Eck 30e6, a stored factor of 1.5 and gamma n 1.0, ULS gives 30e6 / 1.2 = 25e6 under
// BBK94 and 30e6 / 1.5 = 20e6 under the other codes.
double CWorkSection::GetEcd(int limitState) const
{
    const CConcrMatPar* m = ConcrMat();
    return m ? m->GetEck() / GetGamma(limitState, 1, 1) : -1.0;
}

double CWorkSection::GetFtn() const
{
    const CConcrMatPar* m = ConcrMat();
    return m ? m->GetFtn() : -1.0;
}

double CWorkSection::GetFtk() const
{
    const CConcrMatPar* m = ConcrMat();
    return m ? m->GetFtk() : -1.0;
}

double CWorkSection::GetFtd(int limitState) const
{
    // The design set is tested here because GetGamma answers -1.0 without it; used as a divisor,
    // that would give minus ftn instead of the -1.0 that callers look for.
    if (!ConcrMat() || !ConcrDes())
        return -1.0;
    return GetFtn() / GetGamma(limitState, 1, 0);
}

double CWorkSection::GetFcd(int limitState) const
{
    const CConcrMatPar* m = ConcrMat();
    if (!m || !ConcrDes())
        return -1.0;
    // Under the Eurocode the strength starts from fcck and is scaled by acc: 0.85 * 30000 / 1.5 =
    // 17000 kN/m². The other codes start from fcn and leave acc out.
    if (m_Structure->GetConcrCode() == kCodeEurocode)
        return GetAcc() * m->GetFcck() / GetGamma(limitState, 1, 0);
    return m->GetFcn() / GetGamma(limitState, 1, 0);
}

// Gives the same value as GetFcd, including the -1.0 when a set is missing.
double CWorkSection::GetFclim(int limitState) const { return ConcrMat() ? GetFcd(limitState) : -1.0; }

double CWorkSection::GetEpsco() const
{
    const CConcrMatPar* m = ConcrMat();
    return m ? m->GetEpsco() : -1.0;
}

double CWorkSection::GetEpscu() const
{
    const CConcrMatPar* m = ConcrMat();
    return m ? m->GetEpscu() : -1.0;
}

double CWorkSection::GetAcc() const
{
    const CConcrDesPar* d = ConcrDes();
    return d ? d->GetAcc() : -1.0;
}

double CWorkSection::GetAct() const
{
    const CConcrDesPar* d = ConcrDes();
    return d ? d->GetAct() : -1.0;
}

// A plain ratio: ConcrStrainMargin multiplies it by 1000, so 0.0035 becomes 3.5 per mille. The
// -1.0 of a missing set becomes -1000 there, which makes the concrete check report the limit as
// exceeded for any realistic strain.
double CWorkSection::GetEpslim(int limitState) const
{
    const CConcrDesPar* d = ConcrDes();
    return d ? d->GetEpslim(limitState) : -1.0;
}

// --- section design set -------------------------------------------------------------------------

double CWorkSection::GetBeta() const
{
    const CSectDesPar* s = SectDes();
    return s ? s->GetBeta() : -1.0;
}

double CWorkSection::GetFyw() const
{
    // SectDes returns null both without a structure and without the set, so the structure has to
    // be tested first to keep the two answers, -1.0 and 0.0, apart.
    if (!m_Structure)
        return -1.0;
    const CSectDesPar* s = SectDes();
    return s ? s->GetFyw() : 0.0;
}

double CWorkSection::GetLambdaNmin() const
{
    const CSectDesPar* s = SectDes();
    return s ? s->GetLambdaNmin() : -1.0;
}

double CWorkSection::GetLambdaNmax() const
{
    const CSectDesPar* s = SectDes();
    return s ? s->GetLambdaNmax() : -1.0;
}

double CWorkSection::GetCreepFactor() const
{
    const CSectDesPar* s = SectDes();
    return s ? s->GetCreepFactor() : -1.0;
}

double CWorkSection::GetSrmMax() const
{
    const CSectDesPar* s = SectDes();
    return s ? s->GetSrmMax() : -1.0;
}

// The 0.0 of a missing set reads the same as a stored eccentricity of zero, so the value cannot
// tell whether the set exists.
double CWorkSection::GetExcenterX() const
{
    const CSectDesPar* s = SectDes();
    return s ? s->GetEccFX() : 0.0;
}

double CWorkSection::GetExcenterY() const
{
    const CSectDesPar* s = SectDes();
    return s ? s->GetEccFY() : 0.0;
}

double CWorkSection::GetLeX() const
{
    const CSectDesPar* s = SectDes();
    // The set must exist even when the section has a length of its own.
    if (!s)
        return -1.0;
    // A length held by the section wins over the one in the set. Zero counts as a given length;
    // only a negative m_LeX hands over to the set.
    return m_LeX >= 0.0 ? m_LeX : s->GetLeX();
}

double CWorkSection::GetLeY() const
{
    const CSectDesPar* s = SectDes();
    if (!s)
        return -1.0;
    return m_LeY >= 0.0 ? m_LeY : s->GetLeY();
}

// Returns 1 when the point lies off the origin by at least 1e-5 in x or y. A 0 has two meanings:
// without the set x and y are left untouched, otherwise they have been written and are both close
// to zero.
int CWorkSection::GetForceAttackPoint(double& x, double& y) const
{
    const CSectDesPar* s = SectDes();
    if (!s)
        return 0;
    x = s->GetCoFX();
    y = s->GetCoFY();
    return (std::fabs(x) >= 1e-5 || std::fabs(y) >= 1e-5) ? 1 : 0;
}

// --- reinforcement ------------------------------------------------------------------------------

// fsk / gamma of the given material and design set numbers; the structure's first sets (or
// the defaults) when the section has no object of the kind or one of its sets is missing.
double CWorkSection::SteelStrength(int limitState, bool hasObject, int matNo, int desNo) const
{
    if (!m_Structure)
        return -1.0;
    // The values are settled in three steps, each overriding the one before: the fixed defaults,
    // the first set of each list, then the sets of the object itself. The two lists are read
    // independently, so a default fsk can meet a gamma from a set.
    double fsk = kDefaultFsk, gamma = kDefaultGammaS;
    if (const CReinfMatPar* m = m_Structure->GetReinfMatParList()->GetHead())
        fsk = m->GetFsk();
    if (const CReinfDesPar* d = m_Structure->GetReinfDesParList()->GetHead())
        gamma = d->GetGamma(limitState, 0);
    if (hasObject) {
        const CReinfMatPar* m = m_Structure->GetReinfMatParPtr(matNo);
        const CReinfDesPar* d = m_Structure->GetReinfDesParPtr(desNo);
        // Both sets or neither: an fsk from the object's material set is not paired with a gamma
        // from some other design set.
        if (m && d) {
            fsk = m->GetFsk();
            gamma = d->GetGamma(limitState, 0);
        }
    }
    const double value = fsk / gamma;
    if (m_Structure->GetConcrCode() != kCodeBBK94)
        return value;
    const double gn = GetDesPar(2, limitState);
    const double reduced = fsk / (gn * gamma);
    // Gamma n divides both sides, so it does not affect which one governs. With gamma 1.15 and
    // gamma n 1.2, fsk 600000 gives 434783 against a cap of 376812, and the cap holds; fsk 500000
    // gives 362319 and stays. With gamma 1.0 and gamma n 1.0, fsk 500000 is also cut, to 452174.
    const double cap = kBBK94FskCap / (kBBK94GammaCap * gn);
    return reduced < cap ? reduced : cap;
}

// The first reinforcement group speaks for the whole section. Without a group the zeros passed as
// set numbers are not used, because hasObject is false.
double CWorkSection::GetFsld(int limitState) const
{
    const CReinfGroup* g = m_ReinfGroupList.empty() ? nullptr : m_ReinfGroupList.front().get();
    return SteelStrength(limitState, g != nullptr, g ? g->GetReinfMatParNo() : 0, g ? g->GetReinfDesParNo() : 0);
}

double CWorkSection::GetFstd(int limitState) const
{
    const CShearReinf* s = m_ShearReinfList.empty() ? nullptr : m_ShearReinfList.front().get();
    return SteelStrength(limitState, s != nullptr, s ? s->GetReinfMatParNo() : 0, s ? s->GetReinfDesParNo() : 0);
}

// The prestress group's set governs whenever the section has one, even when that set is missing.
double CWorkSection::GetK1() const
{
    if (!m_Structure)
        return -1.0;
    if (!m_PrestGroupList.empty()) {
        const CPrestDesPar* d = m_Structure->GetPrestDesParPtr(m_PrestGroupList.front()->GetPrestDesParNo());
        return d ? d->GetK1() : -1.0;
    }
    if (!m_ReinfGroupList.empty()) {
        const CReinfDesPar* d = m_Structure->GetReinfDesParPtr(m_ReinfGroupList.front()->GetReinfDesParNo());
        return d ? d->GetK1() : -1.0;
    }
    return -1.0;
}

// Follows the same precedence as GetK1, so both values come from the design set of the same group.
double CWorkSection::GetKt() const
{
    if (!m_Structure)
        return -1.0;
    if (!m_PrestGroupList.empty()) {
        const CPrestDesPar* d = m_Structure->GetPrestDesParPtr(m_PrestGroupList.front()->GetPrestDesParNo());
        return d ? d->GetKt() : -1.0;
    }
    if (!m_ReinfGroupList.empty()) {
        const CReinfDesPar* d = m_Structure->GetReinfDesParPtr(m_ReinfGroupList.front()->GetReinfDesParNo());
        return d ? d->GetKt() : -1.0;
    }
    return -1.0;
}

// --- existence of the sets ----------------------------------------------------------------------

int CWorkSection::DoSelMatParamSetsExist() const
{
    // Besides testing the concrete set, this ensures that there is a structure for the loops below
    // to ask.
    if (!ConcrMat())
        return 0;
    // A null group counts as a missing set, while an empty list passes. Sets named by the shear
    // reinforcement are not looked at here.
    for (const auto& g : m_ReinfGroupList)
        if (!g || !m_Structure->GetReinfMatParPtr(g->GetReinfMatParNo()))
            return 0;
    for (const auto& g : m_PrestGroupList)
        if (!g || !m_Structure->GetPrestMatParPtr(g->GetPrestMatParNo()))
            return 0;
    return 1;
}

int CWorkSection::DoSelDesParamSetsExist() const
{
    if (!SectDes() || !ConcrDes())
        return 0;
    for (const auto& g : m_ReinfGroupList)
        if (!g || !m_Structure->GetReinfDesParPtr(g->GetReinfDesParNo()))
            return 0;
    for (const auto& g : m_PrestGroupList)
        if (!g || !m_Structure->GetPrestDesParPtr(g->GetPrestDesParNo()))
            return 0;
    return 1;
}

// --- capacities summed over the areas -------------------------------------------------------------

double CWorkSection::GetTccd() const
{
    // A section without torsion areas has the capacity 0.0, not the -1.0 of the look-ups above.
    double sum = 0.0;
    for (const auto& a : m_TorsionAreaList)
        sum += a->GetTccd();
    return sum;
}

double CWorkSection::GetVccd(int dir) const
{
    double sum = 0.0;
    // Only areas whose direction equals dir count; if none does, the result is 0.0.
    for (const auto& a : m_ShearAreaList)
        if (a->GetDir() == dir)
            sum += a->GetVccd();
    return sum;
}
