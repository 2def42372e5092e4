// The computations of one bundle: its strain from a strain plane, the centres of its single bars,
// and its crack spacing and crack width under the concrete codes that the bundle answers for
// itself (102, 103 and 104; the design engine handles the others).
//
// Crack width of a bundle (CalcCrackWidths), in order:
//   1. Wk, Srm and R are cleared to 0.0;
//   2. no project or no group: -1.0;
//   3. a bundle not in tension beyond its initial strain keeps 0.0;
//   4. codes 102 and 103: Srm from CrackSpacing, R from ReductionFactor (load kind 2) or 0.4;
//      code 104: the width from the extreme strains of the section (Wk104).
#include <algorithm>
#include <cmath>

#include "design/ReinfGroup.h"
#include "section_design/CrackStrains.h"
#include "section_design/WorkSection.h"
#include "model/Structure.h"
#include "platform/MathConst.h"
#include "platform/MessageBox.h"

namespace {

// Concrete codes whose crack rules live here.
enum CrackCode { kNs3473 = 102, kBbk94 = 103, kBs5400 = 104 };

// A strain excess (per mille) below this is no tension.
constexpr double kNoTension = 1e-6;

// The factor a crack width never falls below, and the one it takes for loads other than the
// long-term kind.
constexpr double kMinReduction = 0.4;
constexpr int kLongTermLoad = 2;

// Strain (per mille) of plane s at (x, y) m, measured from ref.
double PlaneStrain(const double s[3], const double ref[2], double x, double y)
{
    return s[0] - (y - ref[1]) * s[1] + (x - ref[0]) * s[2];
}

const CStructure* Project(const CWorkSection* section) { return section ? section->GetStructure() : nullptr; }

}  // namespace

double CReinf::CalcStrain(int, double eps0, const double strain[3], const double ref[2])
{
    m_Eps = eps0 + PlaneStrain(strain, ref, m_X, m_Y);
    return m_Eps;
}

int CReinf::CalcCenterOfBars(double x[], double y[]) const
{
    const double cx = 1000.0 * m_X, cy = 1000.0 * m_Y, d = m_Diameter;
    // The unturned pattern of each bar count, as offsets from the centre (mm).
    double dx[4] = {}, dy[4] = {};
    const int n = static_cast<int>(m_BarsPrBundle);
    switch (n) {
    case 1:
        break;
    case 2:
        dx[0] = -d / 2, dx[1] = d / 2;
        break;
    case 3:
        dx[0] = -d / 2, dy[0] = -0.2887 * d;
        dx[1] = d / 2, dy[1] = -0.2887 * d;
        dy[2] = 0.5774 * d;
        break;
    case 4:
        dx[0] = -d / 2, dy[0] = -d / 2;
        dx[1] = d / 2, dy[1] = -d / 2;
        dx[2] = -d / 2, dy[2] = d / 2;
        dx[3] = d / 2, dy[3] = d / 2;
        break;
    default:
        return 0;
    }
    const double c = std::cos(m_Rotation), s = std::sin(m_Rotation);
    for (int i = 0; i < n; ++i) {
        x[i] = 10.0 * (cx + dx[i] * c - dy[i] * s);
        y[i] = 10.0 * (cy + dx[i] * s + dy[i] * c);
    }
    return n;
}

double CReinf::CrackSpacing(const CWorkSection* section, double eps0, const double*, double k1, double angle, double d)
{
    const CStructure* project = Project(section);
    if (!project)
        return -1.0;
    const double n = m_BarsPrBundle;
    const double as = vx::kPi * n * d * d / 4.0;
    const double c = m_Cover, s = m_Spacing, t = m_Thickness;
    if (m_Eps - eps0 < kNoTension || as < 1e-6)
        return 0.0;
    if (s < 1e-6) {
        // A group with a spacing of no width would repeat the box for every bundle: it is shown
        // once per pass of the group.
        if (!m_Parent || m_Parent->TakeSpacingReport())
            vx::MessageBox("Not valid bundle spacing", "", vx::MB_OK | vx::MB_ICONERROR);
        return 0.0;
    }
    const int code = project->GetConcrCode();
    const double deq = std::sqrt(n) * d;
    double hef = 0.0;
    if (code == kNs3473)
        hef = std::min(c + 8.0 * deq, 0.5 * t);
    else if (code == kBbk94)
        hef = std::min(2.0 * c + deq, 0.5 * t);
    else
        return 0.0;

    // Strains at the concrete surface in front of the bundle and at the inner edge of the
    // effective zone, square to the neutral axis.
    const double sn = std::sin(angle), cs = std::cos(angle);
    const double out = 0.001 * (deq / 2.0 + c), in = 0.001 * (hef - c - deq / 2.0);
    const double eps1 = section->GetEpsAt(m_X + out * sn, m_Y - out * cs);
    double eps2 = section->GetEpsAt(m_X - in * sn, m_Y + in * cs);
    if (2.0 * eps2 < eps1 && eps1 > kNoTension) {
        // The zero-strain line lies inside the zone: only its tensile part counts.
        hef = 0.5 * hef * eps1 / (eps1 - eps2);
        eps2 = 0.5 * eps1;
    }
    const double k2 = vx::crack::StrainDistributionFactor(eps1, eps2);

    double a = as / s;
    const double widest = (code == kNs3473 ? 15.0 : 16.0) * deq;
    if (s > widest)
        a *= widest / s;
    const double rho = a / hef;
    if (code == kNs3473)
        return 2.0 * (c + 0.1 * s) + k1 * k2 * deq / rho;
    return k1 * k2 * d / rho + 50.0;
}

double CReinf::ReductionFactor(const double s1[3], const double s2[3], const double ref[2], double k1, double beta,
                               int code) const
{
    const double e1 = PlaneStrain(s1, ref, m_X, m_Y);
    const double e2 = PlaneStrain(s2, ref, m_X, m_Y);
    if (e1 < kNoTension || !(std::fabs(k1) > 0.0))
        return 0.0;
    const double ratio = e2 / e1;
    const double r = code == kBbk94 ? 1.0 - (beta / (2.5 * k1)) * ratio : 1.0 - 0.4 * (beta / k1) * ratio * ratio;
    return std::max(r, kMinReduction);
}

double CReinf::CalcCrackWidths(const CWorkSection* section, double eps0, const double* s1, const double* s2,
                               const double* ref, int loadKind, double k1, double beta, double angle, double d,
                               double)
{
    m_Wk = m_Srm = m_R = 0.0;
    const CStructure* project = Project(section);
    if (!project || !m_Parent)
        return -1.0;
    const double tension = m_Eps - eps0;
    if (tension < kNoTension)
        return m_Wk;
    const int code = project->GetConcrCode();
    if (code == kNs3473 || code == kBbk94) {
        m_Srm = CrackSpacing(section, eps0, s1, k1, angle, d);
        m_R = kMinReduction;
        if (loadKind == kLongTermLoad && s1 && s2 && ref)
            m_R = ReductionFactor(s1, s2, ref, k1, beta, code);
        m_Wk = std::max(0.0, 1.7 * m_R * tension * m_Srm / 1000.0);
        return m_Wk;
    }
    if (code != kBs5400)
        return m_Wk;

    const double e1 = section->GetE1(), e2 = section->GetE2();
    if (!(e1 > 0.0) && !(e2 > 0.0))
        return m_Wk;
    const double n = m_BarsPrBundle;
    const double as = vx::kPi * n * d * d / 4.0;
    const double deq = std::sqrt(n) * d;
    const double c = m_Cover, s = m_Spacing, t = m_Thickness;
    const double cnom = m_Parent->GetCnom();
    const double epsS = section->GetEpsAt(m_X, m_Y) / 1000.0;
    const double out = 0.001 * (deq / 2.0 + c);
    const double eps1 = section->GetEpsAt(m_X + out * std::sin(angle), m_Y - out * std::cos(angle)) / 1000.0;
    double ymin = 0.0, ymax = 0.0;
    section->MaxMinYphi(&ymin, &ymax);
    const double h = (ymax - ymin) * 1000.0;
    const double x = (e1 > 0.0 && e2 > 0.0) ? 0.0 : -e1 * h / (e2 - e1);
    const double aPrime = h - c + cnom;
    const double bt = s;
    const double below = epsS * as * (h - x);
    // Steel without strain or a section without depth below the axis carries no crack.
    if (!(below > 0.0))
        return m_Wk;
    const double em = std::min(eps1, eps1 - 3.8 * bt * h * (aPrime - x) / below * (1.0 - beta) * 1e-9);
    if (!(em > 0.0))
        return m_Wk;
    const double acr = std::sqrt(c * c + (s / 2.0) * (s / 2.0));
    if (!(t > 0.0) || (h - x) / t > 1.5)
        m_Wk = 3.0 * acr * em;
    else
        m_Wk = 3.0 * acr * em / (1.0 + 2.0 * (acr - cnom) / (h - x));
    return m_Wk;
}
