// The crack rules of one prestressing cable: its strain from a strain plane, its mean crack spacing
// and crack width under NS 3473 (4th edition, code 102) and BBK94 (code 103), and the strain
// reduction of tension stiffening. Every other code gives no crack spacing and no crack width.
//
// Units: positions in m, diameters, covers and spacings in mm, strains in per mille.
#include <algorithm>
#include <cmath>

#include "design/PrestGroup.h"
#include "section_design/CrackStrains.h"
#include "section_design/WorkSection.h"
#include "model/Structure.h"

namespace {

constexpr int kNs3473Ed4 = 102;
constexpr int kBbk94 = 103;

// Below this excess over its reference strain (per mille) a cable is not in tension.
constexpr double kTensionTol = 1e-6;
// CrackSpacing of a cable in tension that lacks its cover, spacing or member thickness.
constexpr double kNoCrackValues = -2.0;

// Strain of the plane (e0, kx, ky) about ref at (x, y).
double PlaneStrain(const double s[3], const double ref[2], double x, double y)
{
    return s[0] - (y - ref[1]) * s[1] + (x - ref[0]) * s[2];
}

const CStructure* ProjectOf(const CWorkSection* section)
{
    return section ? section->GetStructure() : nullptr;
}

}  // namespace

double CPrest::CalcStrain(double eps0, const double strain[3], const double ref[2])
{
    m_Eps = eps0 + m_AddEpssi + PlaneStrain(strain, ref, m_X, m_Y);
    return m_Eps;
}

double CPrest::CrackStrain(double epsRef) const
{
    return m_Eps - epsRef - m_AddEpssi;
}

double CPrest::CrackSpacing(const CWorkSection* section, double epsRef, const double*, double k1,
                            double angle) const
{
    const CStructure* project = ProjectOf(section);
    if (!project)
        return -1.0;
    if (CrackStrain(epsRef) < kTensionTol)
        return 0.0;
    const int code = project->GetConcrCode();
    if (code != kNs3473Ed4 && code != kBbk94)
        return 0.0;
    const double d = m_Diameter, c = m_Cover, s = m_Spacing, t = m_Thickness;
    // The rules need the clear cover, the spacing and the member thickness: without them there is
    // no spacing to give (kNoCrackValues), rather than one of a zone of no depth.
    if (!(d > 0.0) || !(c >= 0.0) || !(s > 0.0) || !(t > 0.0))
        return kNoCrackValues;
    double hef = code == kNs3473Ed4 ? std::min(c + 8.0 * d, 0.5 * t) : std::min(2.0 * c + d, 0.5 * t);

    // The strains at the concrete surface in front of the cable and at the inner edge of the
    // effective zone, both on the line square to the neutral axis.
    const double sn = std::sin(angle), cs = std::cos(angle);
    const double out = 0.001 * (d / 2.0 + c), in = 0.001 * (hef - c - d / 2.0);
    const double eps1 = section->GetEpsAt(m_X + out * sn, m_Y - out * cs);
    double eps2 = section->GetEpsAt(m_X - in * sn, m_Y + in * cs);
    if (2.0 * eps2 < eps1 && eps1 > kTensionTol) {  // the zero-strain line lies inside the zone
        hef = 0.5 * hef * eps1 / (eps1 - eps2);
        eps2 = 0.5 * eps1;
    }
    const double k2 = vx::crack::StrainDistributionFactor(eps1, eps2);

    // The steel counts over at most 15 d (code 102) or 16 d (code 103) of width.
    double a = GetAs() / s;
    const double reach = (code == kNs3473Ed4 ? 15.0 : 16.0) * d;
    if (s > reach)
        a *= reach / s;
    const double rho = a / hef;
    if (code == kNs3473Ed4)
        return 2.0 * (c + 0.1 * s) + k1 * k2 * d / rho;
    return k1 * k2 * d / rho + 50.0;
}

double CPrest::ReductionFactor(const double s1[3], const double s2[3], const double ref[2], double k1, double beta,
                               int code) const
{
    const double e1 = PlaneStrain(s1, ref, m_X, m_Y);
    const double e2 = PlaneStrain(s2, ref, m_X, m_Y);
    if (e1 < kTensionTol)
        return 0.0;
    const double r = code == kBbk94 ? 1.0 - (beta / (2.5 * k1)) * (e2 / e1)
                                    : 1.0 - 0.4 * (beta / k1) * (e2 / e1) * (e2 / e1);
    return std::max(r, 0.4);
}

double CPrest::CalcCrackWidths(const CWorkSection* section, double epsRef, const double s1[3], const double s2[3],
                               const double ref[2], int loadKind, double k1, double beta, double angle, double)
{
    const CStructure* project = ProjectOf(section);
    if (!project)
        return -1.0;
    m_Srm = m_Wk = m_R = 0.0;
    const double tension = CrackStrain(epsRef);
    if (tension < kTensionTol)
        return m_Wk;
    m_Srm = CrackSpacing(section, epsRef, s1, k1, angle);
    if (m_Srm == kNoCrackValues) {
        m_Srm = m_Wk = -1.0;
        return m_Wk;
    }
    m_R = loadKind == 2 ? ReductionFactor(s1, s2, ref, k1, beta, project->GetConcrCode()) : 0.4;
    m_Wk = std::max(1.7 * m_R * tension * m_Srm / 1000.0, 0.0);
    return m_Wk;
}
