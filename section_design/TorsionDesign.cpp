// The torsion design of one torsion area for the work section's force, by the project's concrete
// code: 101 NS 3473 5th edition, 102 NS 3473 4th edition, 103 BBK94, 105 NS-EN 1992-1-1. Codes
// 104 and 106 have no torsion rules: their steps answer 6 and store nothing.
//
// Calling order (the work section's), each step reading what the steps before it stored:
// 1. CalcLoadDepTc   the wall thickness under the force
// 2. CalcTcr         cracking torsion
// 3. CalcTccd        compression capacity, then CalcFccd with the sub-areas' strut ratios
// 4. CalcCCmax, CalcAst, CalcAsl, CalcAsmin
// 5. PassAslAndCCmax, then PassAstAndCCmax: the requirements to the sub-areas, which hand them on
//    to their groups and stirrups
// 6. CalcUR
//
// Inputs: T = |component 4| (kNm), N = component 1 (kN, compression negative), strengths of the
// force's limit state in kN/m²; geometry from Update (Act, Uc, Uo, Tmin = t, Dmax, Ak, Uk, Ao).
#include <algorithm>
#include <cmath>

#include "design/MatPar.h"
#include "design/SectionRes.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"
#include "design/Utilisation.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "model/Force.h"
#include "model/Structure.h"

namespace {

constexpr double kPi = 3.14159265359;
constexpr int kN = 1, kT = 4;  // components of a design force
enum Code { kNs3473 = 101, kNs3473Old = 102, kBbk94 = 103, kEurocode = 105 };
// Below this a load on a missing capacity counts as no load, so an unloaded area without capacity
// gives 0 and not the 9999 mark. CalcUR uses the same limit for a stirrup requirement in mm²/m.
constexpr double kSmall = 1e-5;
constexpr int kOverUR = 9999;
// Strut-angle settings of a sub-area: the code's smallest and largest angle.
constexpr double kLargestAngle = -2.0;

// BBK94 is included, so the three codes share one branch in CalcAst, CalcAsl and CalcAsmin. The
// steps where BBK94 has its own formula test for it before or instead of calling this.
bool NsCode(int code) { return code == kNs3473 || code == kNs3473Old || code == kBbk94; }

// |load / capacity|, with the same rule as a ratio.
double Ratio(double load, double capacity)
{
    // A capacity of zero or a negative marker never divides: a load of 50 against 0 gives 9999, a
    // load of 0 against 0 gives 0.
    if (capacity > 0.0)
        return std::fabs(load / capacity);
    return std::fabs(load) < kSmall ? 0.0 : kOverUR;
}

// A wall's shear ratio in the interaction: one never computed (shear not designed) holds the -1
// marker and adds nothing, rather than taking one off the torsion's ratio.
double WallShearRatio(double rccd)
{
    return rccd < 0.0 ? 0.0 : rccd;
}

// A box wall's share of the minimum reinforcement. A code without a minimum leaves its -1 marker,
// which passes as it is: a quarter of it would read as a computed (negative) amount.
double WallShareOfMinimum(double asMin)
{
    // 400 gives 100 for each wall, while -1 stays -1.
    return asMin < 0.0 ? asMin : asMin / 4.0;
}

// What a step reads of the work section and its force.
struct Design {
    // The inputs are filled by Read and are valid only when it answers kDone. t is an absolute
    // value, but n keeps its sign because CalcAsl and CalcTccd treat compression differently from
    // tension.
    CWorkSection* ws = nullptr;
    CForce* force = nullptr;
    int code = 0;
    int limitState = 0;
    double t = 0.0, n = 0.0;
};

// 3 with the inputs, else the answer of a missing owner: 3 on a key section (nothing to design
// there), 6 without an owner, a force or a structure.
int Read(const CTorsionArea& a, Design& d, bool needWorkSection)
{
    d.ws = a.GetWorkSection();
    // 0 marks a key section for a caller that accepts one. CalcCCmax, CalcAst and CalcAsl turn it
    // into kDone without storing a result, while the steps that pass needWorkSection = true get a
    // failure instead. The force and the code are still unset in both cases.
    if (!d.ws)
        return (a.GetKeySection() && !needWorkSection) ? 0 : CTorsionArea::kFailed;
    d.force = d.ws->GetForce();
    const CStructure* s = d.ws->GetStructure();
    if (!d.force || !s)
        return CTorsionArea::kFailed;
    d.code = s->GetConcrCode();
    d.limitState = d.force->GetLimitState();
    d.t = std::fabs(d.force->GetForce(kT));
    d.n = d.force->GetForce(kN);
    return CTorsionArea::kDone;
}

}  // namespace

// A setting of 0 or below other than the two marks counts as the code angle (-1).
double CTorsionArea::GetStrutAngle() const
{
    const CForce* force = m_WorkSection ? m_WorkSection->GetForce() : nullptr;
    if (!force)
        return 0.0;
    double g = 0.0;
    if (m_AreaType == kBox) {
        CSubArea* sub[4];
        if (!BoxSubAreas(sub))
            return 0.0;
        // The four wall settings become one average. Four equal marks of -2 add up to exactly -2
        // in floating point, so the equality test against kLargestAngle further down still
        // recognises them.
        for (const CSubArea* s : sub)
            g += s->GetStrutAngle() / 4.0;
    } else {
        const CSubArea* s = GetSubAreaPtr(m_SubArea[0]);
        if (!s)
            return 0.0;
        g = s->GetStrutAngle();
    }
    const CConcrMatPar* mat = m_WorkSection->GetConcrMatPar();
    const double fctk05 = mat ? mat->GetFctk05() : 0.0;
    const double ac = m_WorkSection->GetAc();
    const double stress = ac > 0.0 ? force->GetForce(kN) / ac : 0.0;
    // The smallest angle allowed depends on the axial stress. With tension above fctk05 it is atan
    // 0.8, about 38.7 degrees, otherwise atan 0.4, about 21.8 degrees. Without a concrete material
    // the limit is 0, so any net tension selects the steeper angle.
    const double codeAngle = std::atan(stress > fctk05 ? 0.8 : 0.4);
    if (g == kLargestAngle)
        return std::atan(1.0);
    if (g <= 0.0)
        return codeAngle;
    // A setting in degrees is held between the code angle and 45 degrees: 30 stays 30 in
    // compression but rises to about 38.7 under high tension, 15 rises to 21.8 and 60 falls to 45.
    return std::clamp(g * kPi / 180.0, codeAngle, std::atan(1.0));
}

// The thickness goes to the result record and not to m_Tc, which belongs to CalcTc and does not
// depend on the force. A section without a force is still handled: the stress tests drop out and
// only geometry and cover decide. A key section answers kDone with nothing stored.
int CTorsionArea::CalcLoadDepTc()
{
    CWorkSection* ws = m_WorkSection;
    const CStructure* structure = ws ? ws->GetStructure() : nullptr;
    if (!ws)
        return m_KeySection ? kDone : kFailed;
    if (!structure)
        return kFailed;
    const CForce* force = ws->GetForce();
    const double t = force ? std::fabs(force->GetForce(kT)) : 0.0;
    const double fcd = force ? ws->GetFcd(force->GetLimitState()) : 0.0;
    const double ao = GetAo(structure->GetConcrCode());
    double tc = 0.0;
    if (m_AreaType == kSolid) {
        const CSubArea* s = GetSubAreaPtr(m_SubArea[0]);
        if (!s)
            return kFailed;
        double c[4];
        for (int k = 0; k < 4; ++k)
            c[k] = s->GetCoverAtFace(k + 1, 1);
        const double v = std::max(std::fabs(s->GetVfx()), std::fabs(s->GetVfy()));
        // Twice the sum of the torsion stress, in a wall of 0.2 Dmax, and the larger shear stress
        // is held against 0.4 fcd. The leading conditions keep zero areas out of the divisions,
        // and when one of them fails the full thickness stands.
        const bool fails = force && ao > 0.0 && m_Dmax > 0.0 && s->GetAc() > 0.0 &&
                           2.0 * (t / (2.0 * ao * 0.2 * m_Dmax) + v / s->GetAc()) > 0.4 * fcd;
        // With Dmax 0.5 and a cover of 0.04 at each face the wall is 0.2 * 0.5 = 0.100 while the
        // stress holds, and 0.2 * (0.5 - 0.08) = 0.084 when it does not.
        tc = fails ? 0.2 * (m_Dmax - std::max(c[0] + c[2], c[1] + c[3])) : 0.2 * m_Dmax;
    } else if (m_AreaType == kBox) {
        CSubArea* sub[4];
        if (!BoxSubAreas(sub))
            return kFailed;
        // The first two sub-areas are the webs, whose thickness is a width, and the last two are
        // the flanges, whose thickness is a height. The same split decides the length and the
        // shear direction in the loop below.
        const double wall[4] = {sub[0]->GetBmin(), sub[1]->GetBmin(), sub[2]->GetHmin(), sub[3]->GetHmin()};
        double c[4];
        for (int k = 0; k < 4; ++k)
            c[k] = sub[k]->GetCoverAtFace(k + 1, 1);
        bool pass = true;
        for (int k = 0; k < 4 && pass; ++k) {
            // A wall whose cover takes more than half its thickness fails whatever the force. With
            // a wall of 0.12 the limit is 0.06. One failing wall is enough to reduce the thickness
            // of the whole box.
            if (c[k] > wall[k] / 2.0) {
                pass = false;
                break;
            }
            if (force) {
                const double l = k < 2 ? sub[k]->GetB() : sub[k]->GetH();
                const double v = k < 2 ? sub[k]->GetVfy() : sub[k]->GetVfx();
                if (ao > 0.0 && l > 0.0 && sub[k]->GetAc() > 0.0 &&
                    2.0 * (t / (2.0 * ao * l) + v / sub[k]->GetAc()) > 0.4 * fcd)
                    pass = false;
            }
        }
        if (pass) {
            tc = std::min({0.2 * m_Dmax, wall[0], wall[1], wall[2], wall[3]});
        } else {
            tc = 0.2 * (m_Dmax - std::max(c[0] + c[2], c[1] + c[3]));
            // The reduced thickness may not exceed what is left of any wall inside its cover: a
            // wall of 0.20 with 0.05 cover allows 0.15 at most.
            for (int k = 0; k < 4; ++k)
                tc = std::min(tc, wall[k] - c[k]);
        }
    }
    // Large covers can make the reduced thickness negative, so it stops at zero before it is
    // stored.
    tc = std::max(tc, 0.0);
    CTorsionAreaRes* r = m_Res.Get();
    if (!r)
        return kFailed;
    r->SetTc(tc);
    return kDone;
}

// Gives the thickness from geometry and cover alone, so it needs a structure for the code but no
// force. A solid area takes 0.2 Dmax directly.
int CTorsionArea::CalcTc()
{
    const CStructure* structure = GetStructure();
    if (!structure)
        return kFailed;
    // Under this code m_Tc is left as it was and the step still counts as done.
    if (structure->GetConcrCode() == kEurocode)
        return kDone;
    double t = 0.2 * m_Dmax;
    if (m_AreaType == kBox) {
        CSubArea* sub[4];
        if (!BoxSubAreas(sub))
            return kFailed;
        const double wall[4] = {sub[0]->GetBmin(), sub[1]->GetBmin(), sub[2]->GetHmin(), sub[3]->GetHmin()};
        double c[4];
        for (int k = 0; k < 4; ++k)
            c[k] = sub[k]->GetCoverAtFace(k + 1, 1);
        // The whole box is judged together: a single wall with cover above half its thickness
        // moves all four to the reduced thickness.
        bool covered = true;
        for (int k = 0; k < 4; ++k)
            covered = covered && c[k] <= wall[k] / 2.0;
        if (covered) {
            t = std::min({0.2 * m_Dmax, wall[0], wall[1], wall[2], wall[3]});
        } else {
            t = 0.2 * (m_Dmax - (c[0] + c[1] + c[2] + c[3]));
            for (int k = 0; k < 4; ++k)
                t = std::min(t, wall[k] - c[k]);
        }
    }
    m_Tc = t;
    return kDone;
}

// Each code has its own expression, but all of them end as a torsion in kNm from strengths in
// kN/m² and lengths in m. The first sub-area must exist for every code, although only the solid
// BBK94 case reads its size.
int CTorsionArea::CalcTcr()
{
    Design d;
    const int r = Read(*this, d, true);
    if (r != kDone)
        return r;
    const CSubArea* s1 = GetSubAreaPtr(m_SubArea[0]);
    if (!s1 || m_Act < 0.0 || m_Uc < 0.0)
        return kFailed;
    const double ftd = d.ws->GetFtd(d.limitState);
    if (d.code == kBbk94) {
        double w = 0.0;
        if (m_AreaType == kSolid) {
            const double h = s1->GetH();
            if (h <= 0.0)
                return kFailed;
            // The width comes from area over height, so a sub-area that is not a rectangle is
            // treated as a rectangle of the same height and area.
            const double b = s1->GetAc() / h;
            // The shorter side is the one squared, so the order of the sides does not matter. For
            // 0.3 by 0.6 both branches lead to (0.6 - 0.1) * 0.09 / 2 = 0.0225 m³.
            w = h < b ? (b - h / 3.0) * h * h / 2.0 : (h - b / 3.0) * b * b / 2.0;
        } else {
            w = 2.0 * GetAo(d.code) * m_Tmin;
        }
        SetTcr(w * ftd);
    } else if (d.code == kNs3473 || d.code == kNs3473Old) {
        if (m_Uc <= 0.0)
            return kFailed;
        // The assumed wall takes 0.6 of the area off, which leaves 0.4 Act enclosed. With Act 0.18
        // and Uc 1.8, tp is 0.12, the enclosed area 0.072 and the torsion 0.01728 times ftd.
        const double tp = 1.2 * m_Act / m_Uc;
        SetTcr(2.0 * ftd * (m_Act - 0.5 * tp * m_Uc) * tp);
    } else if (d.code == kEurocode) {
        const CConcrMatPar* mat = d.ws->GetConcrMatPar();
        const double gamma = d.ws->GetGamma(d.limitState, 1, 0);
        if (!mat || gamma <= 0.0)
            return kFailed;
        // GetAct() of the work section is a factor on the tensile strength here, unlike the area
        // m_Act of this class.
        SetTcr(2.0 * (d.ws->GetAct() * mat->GetFctk05() / gamma) * m_Ak * m_Tmin);
    } else {
        return kFailed;
    }
    return kDone;
}

// Under NS-EN 1992-1-1 the mean compression of the section, prestress included, raises alpha_cw:
// sigma_cp = -(N + Np) / Ac with Np negative in compression.
int CTorsionArea::CalcTccd()
{
    Design d;
    const int r = Read(*this, d, true);
    if (r != kDone)
        return r;
    // a0 is the area inside the centre line of a wall of thickness t. It enters the NS and BBK94
    // formulas. The Eurocode formula uses m_Ak instead, yet a negative a0 stops that code too.
    const double t = m_Tmin, a0 = m_Act - 0.5 * t * m_Uc;
    if (m_Act < 0.0 || t < 0.0 || m_Uc < 0.0 || a0 < 0.0)
        return kFailed;
    const CConcrMatPar* mat = d.ws->GetConcrMatPar();
    const double gamma = d.ws->GetGamma(d.limitState, 1, 0);
    if (d.code == kBbk94) {
        if (!mat || gamma <= 0.0)
            return kFailed;
        SetTccd(2.0 * (0.25 * mat->GetFcck() / gamma) * a0 * t);
    } else if (d.code == kNs3473 || d.code == kNs3473Old) {
        SetTccd(0.6 * d.ws->GetFcd(d.limitState) * a0 * t);
    } else if (d.code == kEurocode) {
        const CSectionRes* res = d.force->GetSectionResPtr();
        const double ac = d.ws->GetAc();
        if (!mat || !res || gamma <= 0.0 || ac <= 0.0)
            return kFailed;
        const double theta = GetStrutAngle();
        if (theta <= 0.0)
            return kFailed;
        const double fck = mat->GetFcck();
        const double fcd = d.ws->GetAcc() * fck / gamma;
        const double sigma = -(d.n + res->GetNp()) / ac;
        // Strengths are in kN/m², so 250000 belongs to that unit. With fck 30000 the factor is 0.6
        // * (1 - 0.12) = 0.528.
        const double nu = 0.6 * (1.0 - fck / 250000.0);
        // sin * cos is 0.5 at 45 degrees and about 0.345 at the angle whose tangent is 0.4. A
        // flatter strut therefore lowers this capacity, while it lowers the stirrups in CalcAst
        // and raises the longitudinal steel in CalcAsl.
        SetTccd(2.0 * design::AlphaCw(sigma, fcd) * nu * fcd * m_Ak * t * std::sin(theta) * std::cos(theta));
    } else {
        return kFailed;
    }
    return kDone;
}

// The webs carry their shear in y and the flanges in x, so each wall adds its own direction's
// strut ratio.
int CTorsionArea::CalcFccd()
{
    Design d;
    const int r = Read(*this, d, true);
    if (r != kDone)
        return r;
    // CalcTccd must have stored its capacity first. A capacity still at a negative marker gives
    // 9999 under torsion, and the sum below then shows an overload.
    const double ratio = Ratio(d.t, GetTccd());
    if (m_AreaType == kSolid) {
        const CSubArea* s = GetSubAreaPtr(m_SubArea[0]);
        if (!s)
            return kFailed;
        SetFccd(ratio + std::max(WallShearRatio(s->GetRccdx()), WallShearRatio(s->GetRccdy())));
        return kDone;
    }
    CSubArea* sub[4];
    if (!BoxSubAreas(sub))
        return kFailed;
    // Only the worst wall's shear is added, since the torsion ratio is common to all four. With
    // 0.45 from torsion and wall ratios of 0.10, 0.30, 0.20 and 0.05 the result is 0.75.
    SetFccd(ratio + std::max({WallShearRatio(sub[0]->GetRccdy()), WallShearRatio(sub[1]->GetRccdy()),
                              WallShearRatio(sub[2]->GetRccdx()), WallShearRatio(sub[3]->GetRccdx())}));
    return kDone;
}

int CTorsionArea::CalcCCmax()
{
    Design d;
    const int r = Read(*this, d, false);
    if (r != kDone)
        return r == 0 ? kDone : r;
    const double tccd = GetTccd();
    // This stops every code when CalcTccd has not stored a capacity, although only the NS branch
    // uses the value.
    if (tccd < 0.0)
        return kFailed;
    if (d.code == kBbk94) {
        const double ftd = d.ws->GetFtd(d.limitState);
        const double ao2t = 2.0 * GetAo(d.code) * m_Tmin;
        double w = ao2t;
        if (m_AreaType == kSolid) {
            const CSubArea* s = GetSubAreaPtr(m_SubArea[0]);
            if (!s || s->GetH() <= 0.0)
                return kFailed;
            const double h = s->GetH(), b = s->GetAc() / h;
            w = h < b ? (b - h / 3.0) * h * h / 2.0 : (h - b / 3.0) * b * b / 2.0;
        }
        double s = std::max(0.2 * m_Dmax, 0.4);
        // Once the torsion stress passes ftd by either measure, the spacing is also limited to an
        // eighth of Uo: 2.0 m gives at most 0.25 m. In a box both measures are the same tube
        // expression.
        if ((w > 0.0 && d.t / w > ftd) || (ao2t > 0.0 && d.t / ao2t > ftd))
            s = std::min(s, m_Uo / 8.0);
        SetCCmax(s);
    } else if (d.code == kNs3473 || d.code == kNs3473Old) {
        // The spacing is 0.3 up to half the capacity and then falls in a straight line towards
        // 0.15. With a capacity of 100 and a torsion of 75 it is 0.3 - 0.15 * 25 / 50 = 0.225. At
        // or above the capacity it stays 0, which makes PassAstAndCCmax refuse to hand anything
        // on.
        double s = 0.0;
        if (d.t <= 0.5 * tccd)
            s = 0.3;
        else if (d.t < tccd)
            s = 0.3 - 0.15 * (d.t - 0.5 * tccd) / (0.5 * tccd);
        SetCCmax(s);
    } else if (d.code == kEurocode) {
        SetCCmax(std::min(m_Uc / 8.0, 0.4));
    } else {
        return kFailed;
    }
    return kDone;
}

int CTorsionArea::CalcAst()
{
    Design d;
    const int r = Read(*this, d, false);
    if (r != kDone)
        return r == 0 ? kDone : r;
    const double fstd = GetFstd(d.limitState);
    if (fstd <= 0.0)
        return kFailed;
    if (NsCode(d.code)) {
        const double ao = GetAo(d.code);
        if (ao <= 0.0)
            return kFailed;
        // The strut is fixed at 45 degrees. The factor of a million turns m² into mm², per metre
        // of length: T 100, Ao 0.2 and fstd 400000 give 625 mm²/m. This is for one leg around the
        // wall, which is why PassAstAndCCmax doubles it for a solid area.
        SetAst(std::tan(kPi / 4.0) * d.t / (2.0 * ao * fstd) * 1000000.0);
    } else if (d.code == kEurocode) {
        const double theta = GetStrutAngle();
        if (theta <= 0.0 || m_Ak <= 0.0)
            return kFailed;
        // With the same numbers and a tangent of 0.4 the need drops from 625 to 250 mm²/m.
        SetAst(d.t / (2.0 * m_Ak * fstd) * 1000000.0 * std::tan(theta));
    } else {
        return kFailed;
    }
    return kDone;
}

// The compression of the section takes part of the longitudinal tension, never more than all.
int CTorsionArea::CalcAsl()
{
    Design d;
    const int r = Read(*this, d, false);
    if (r != kDone)
        return r == 0 ? kDone : r;
    const double fsld = GetFsld(d.limitState);
    if (fsld <= 0.0)
        return kFailed;
    if (NsCode(d.code)) {
        const double ao = GetAo(d.code);
        if (ao <= 0.0)
            return kFailed;
        // This is the total around the perimeter Uo, not an amount per metre. PassAslAndCCmax
        // divides it between the walls of a box.
        SetAsl((1.0 / std::tan(kPi / 4.0)) * d.t * m_Uo / (2.0 * ao * fsld) * 1000000.0);
    } else if (d.code == kEurocode) {
        const double theta = GetStrutAngle();
        if (theta <= 0.0 || m_Ak <= 0.0)
            return kFailed;
        double asl = d.t * m_Uk / (2.0 * m_Ak * fsld) * 1000000.0 / std::tan(theta);
        // A compression of 200 kN with fsld 400000 takes 500 mm² off. Tension adds nothing here.
        if (d.n < 0.0)
            asl -= std::fabs(d.n) * 1000000.0 / fsld;
        SetAsl(std::max(asl, 0.0));
    } else {
        return kFailed;
    }
    return kDone;
}

int CTorsionArea::CalcAsmin()
{
    // Read is not used because the minimum does not depend on a force, so a section without one
    // still gets its minimum.
    CWorkSection* ws = m_WorkSection;
    if (!ws)
        return m_KeySection ? kDone : kFailed;
    const CStructure* s = ws->GetStructure();
    if (!s)
        return kFailed;
    const int code = s->GetConcrCode();
    if (NsCode(code)) {
        const double fsk = GetFsk();
        if (fsk <= 0.0)
            return kFailed;
        // The tensile strength counts as at least 2550 kN/m². With Tmin 0.1, a lower ftk and fsk
        // 500000 the result is 0.1 * 250000 * 2550 / 500000 = 127.5.
        SetAsmin(m_Tmin * 1.0 * 250000.0 * std::max(GetFtk(), 2550.0) / fsk);
    } else if (code == kEurocode) {
        // The marker says that there is no minimum. It loses against any real amount in
        // PassAstAndCCmax and goes through WallShareOfMinimum unchanged.
        SetAsmin(-1.0);
    }
    return kDone;
}

int CTorsionArea::CalcUR()
{
    Design d;
    const int r = Read(*this, d, true);
    if (r != kDone)
        return r;
    const double tcr = GetTcr();
    // Outside the Eurocode only 0.3 of the cracking torsion counts, so 30 kNm against a Tcr of 100
    // is measured against 30. A result still at its -1 marker is skipped and its utilisation is
    // not touched.
    if (tcr > -1.0)
        SetURtcr(design::LoadUtilisation(d.t, d.code == kEurocode ? tcr : 0.3 * tcr));
    const double tccd = GetTccd();
    if (tccd > -1.0)
        SetURtccd(design::LoadUtilisation(d.t, tccd));
    // Kept beside its truncated ratios, so that a summary lists the true interaction.
    if (CTorsionAreaRes* res = m_Res.Get())
        res->SetTf(std::fabs(d.t));
    const double ast = GetAst();
    if (ast > -1.0) {
        const double provided = GetAsvmin();
        // Whole percent, cut and not rounded: 625 needed of 800 provided gives 78. Without
        // stirrups it is 0 when nothing is needed and 9999 otherwise. The -1 of GetAsvmin falls
        // under the same rule.
        SetURast(provided > 0.0 ? static_cast<int>(100.0 * ast / provided) : (ast <= kSmall ? 0 : kOverUR));
    }
    return kDone;
}

double CTorsionArea::GetAsvmin() const
{
    if (m_AreaType == kSolid) {
        const CSubArea* s = GetSubAreaPtr(m_SubArea[0]);
        if (!s)
            return -1.0;
        return std::min({s->GetAsvAtFace(1), s->GetAsvAtFace(2), s->GetAsvAtFace(3), s->GetAsvAtFace(4)});
    }
    if (m_AreaType != kBox)
        return -1.0;
    CSubArea* sub[4];
    if (!BoxSubAreas(sub))
        return -1.0;
    // Each wall has an outer and an inner leg. The smallest outer and the smallest inner leg are
    // added even if they lie in different walls, so the sum never exceeds what the weakest wall
    // provides.
    const double outer = std::min({sub[0]->GetAsvAtFace(1), sub[1]->GetAsvAtFace(2), sub[2]->GetAsvAtFace(3),
                                   sub[3]->GetAsvAtFace(4)});
    const double inner = std::min({sub[0]->GetAsvAtFace(2), sub[1]->GetAsvAtFace(1), sub[2]->GetAsvAtFace(4),
                                   sub[3]->GetAsvAtFace(3)});
    return outer + inner;
}

int CTorsionArea::PassAslAndCCmax()
{
    const double asl = GetAsl(), ccMax = GetCCmax(), asMin = GetAsmin();
    if (m_AreaType == kSolid) {
        CSubArea* s = GetSubAreaPtr(m_SubArea[0]);
        if (!s)
            return kFailed;
        s->SetAsl(asl);
        s->SetCCmax(ccMax);
        s->SetAstmin(asMin);
        s->PassAslToReinfGroup();
        s->PassCCmaxToReinfGroup();
        return kDone;
    }
    if (m_AreaType != kBox)
        return kDone;
    CSubArea* sub[4];
    if (!BoxSubAreas(sub))
        return kFailed;
    const CSectPoint* p[8];
    // All eight corners are checked before anything is written, so a missing corner leaves every
    // sub-area as it was.
    for (int c = 0; c < 8; ++c) {
        p[c] = GetCornerPtr(c + 1);
        if (!p[c])
            return kFailed;
    }
    enum { A, B, C, D, E, F, G, H };
    // A wall's length is the mean of its outer and inner edge: 2.0 outside and 1.6 inside give
    // 1.8. The differences are signed, so the corners must keep their order for the lengths to
    // come out positive.
    const double l[4] = {((p[A]->GetY() - p[B]->GetY()) + (p[E]->GetY() - p[H]->GetY())) / 2.0,
                         ((p[F]->GetY() - p[G]->GetY()) + (p[D]->GetY() - p[C]->GetY())) / 2.0,
                         ((p[G]->GetX() - p[H]->GetX()) + (p[C]->GetX() - p[B]->GetX())) / 2.0,
                         ((p[D]->GetX() - p[A]->GetX()) + (p[F]->GetX() - p[E]->GetX())) / 2.0};
    const double sum = l[0] + l[1] + l[2] + l[3];
    if (sum == 0.0)
        return kFailed;  // no walls to share the steel between
    for (int k = 0; k < 4; ++k) {
        // Lengths 1.8, 1.8, 0.8 and 0.8 add up to 5.2, so 2600 mm² is split into 900, 900, 400 and
        // 400.
        sub[k]->SetAsl(l[k] * asl / sum);
        sub[k]->SetCCmax(ccMax);
        sub[k]->SetAstmin(WallShareOfMinimum(asMin));
    }
    for (CSubArea* s : sub)
        s->PassAslToReinfGroup();
    for (CSubArea* s : sub)
        s->PassCCmaxToReinfGroup();
    return kDone;
}

int CTorsionArea::PassAstAndCCmax()
{
    const double ast = GetAst(), ccMax = GetCCmax(), asMin = GetAsmin();
    // Nothing is handed on without a positive spacing and a positive stirrup need. This covers
    // steps not yet run, a section without torsion, and the zero spacing CalcCCmax gives when the
    // NS capacity is used up. The sub-areas then keep their earlier values.
    if (ccMax <= 0.0 || ast <= 0.0)
        return kFailed;
    const double a = std::max(ast, asMin);
    if (m_AreaType == kSolid) {
        CSubArea* s = GetSubAreaPtr(m_SubArea[0]);
        if (!s)
            return kFailed;
        // A solid area has two legs in each direction, so each direction needs twice the amount of
        // one leg. In a box each wall takes the single amount in its own direction.
        s->SetAstx(2.0 * a);
        s->SetAsty(2.0 * a);
        s->SetCCmax(ccMax);
        s->SetAstmin(asMin);
        bool stirrups = true;
        // Stirrups must stand at all four faces to close the ring. Otherwise the requirement stays
        // on the sub-area only, and the step still counts as done.
        for (int f = 1; f <= 4; ++f)
            stirrups = stirrups && !s->GetShearReinfFace(f)->empty();
        if (stirrups) {
            s->PassAstToShearReinf();
            s->PassCCmaxToShearReinf();
        }
        return kDone;
    }
    if (m_AreaType != kBox)
        return kDone;
    CSubArea* sub[4];
    if (!BoxSubAreas(sub))
        return kFailed;
    for (int k = 0; k < 4; ++k) {
        if (k < 2)
            sub[k]->SetAsty(a);
        else
            sub[k]->SetAstx(a);
        sub[k]->SetCCmax(ccMax);
        sub[k]->SetAstmin(WallShareOfMinimum(asMin));
    }
    bool stirrups = true;
    // For a box the outer face of each wall is what counts: face 1 of the first sub-area, face 2
    // of the second and so on.
    for (int k = 0; k < 4; ++k)
        stirrups = stirrups && !sub[k]->GetShearReinfFace(k + 1)->empty();
    if (stirrups) {
        for (CSubArea* s : sub)
            s->PassAstToShearReinf();
        for (CSubArea* s : sub)
            s->PassCCmaxToShearReinf();
    }
    return kDone;
}
