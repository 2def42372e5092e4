// What a reinforcement group computes for the design once its bundles are laid out: the values of
// its sets, the strain, stress and crack passes after a strain plane is found, the governing crack
// spacing of its face and the force sums the strain-plane iteration and the charts read.
//
// The passes of one design force, in order (each 6 and nothing done without a work section or
// its force):
//   1. CalcStrain stores each bundle's strain and keeps the extreme strains in the record;
//   2. CalcStress turns the stored strains into stresses and keeps the extreme stresses;
//   3. CalcCrackWidths opens a crack pass (StartCrackPass) and keeps the widest crack.
// A bundle's stress always comes from the group's steel law with its initial strain 1000 x Epssi
// added inside the law, and gamma, gammaE as GetGamma gives them (gammaE the modulus factor under
// BBK94, else gamma).
#include <cmath>

#include "design/DesPar.h"
#include "design/MatPar.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/ReinfType.h"
#include "section_design/SectionRegion.h"
#include "design/SubArea.h"
#include "design/Utilisation.h"
#include "geometry/KeySection.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "model/Force.h"
#include "model/Structure.h"

namespace {

enum Code { kDefaultCode = 101, kBbk94 = 103, kNsEn1992 = 105 };
enum Result { kDone = 3, kMissing = 6, kKeySectionMissing = -2 };
enum GroupType { kFace = 1, kLine = 2, kCircle = 3 };

// The steel curve whose top branch rises to ft.
constexpr int kInclinedCurve = 1;
// A sector is widened by this on each side (degrees) when groups on a circle are compared.
constexpr double kSectorMargin = 5.0;
// Point numbers agree within this.
constexpr double kPointTol = 1e-5;
// Without a work section there is no crack-spacing limit.
constexpr double kNoSrmLimit = 1000000.0;
// The kind a bundle's strain takes; its rule reads none.
constexpr int kPlaneKind = 0;

int CodeOf(const CStructure* s) { return s ? s->GetConcrCode() : kDefaultCode; }

// Strain (per mille) of plane s at (x, y), measured from ref.
double PlaneStrain(const double s[3], const double ref[2], double x, double y) {
    return s[0] - (y - ref[1]) * s[1] + (x - ref[0]) * s[2];
}

}  // namespace

// --- values of the sets --------------------------------------------------------------------------

double CReinfGroup::GetFsk() const {
    const CReinfMatPar* m = GetReinfMatParPtr();
    return m ? m->GetFsk() : -1.0;
}

double CReinfGroup::GetEsk() const {
    const CReinfMatPar* m = GetReinfMatParPtr();
    return m ? m->GetEsk() : -1.0;
}

double CReinfGroup::GetEpssu() const {
    const CReinfMatPar* m = GetReinfMatParPtr();
    return m ? m->GetEpssu() : -1.0;
}

double CReinfGroup::GetEpssy() const {
    const double fsk = GetFsk(), esk = GetEsk();
    return (fsk < 0.0 || esk <= 0.0) ? -1.0 : fsk / esk;  // no modulus: no yield strain, not inf or NaN
}

double CReinfGroup::GetK1() const {
    const CReinfDesPar* d = GetReinfDesParPtr();
    return d ? d->GetK1() : -1.0;
}

double CReinfGroup::GetKt() const {
    const CReinfDesPar* d = GetReinfDesParPtr();
    return d ? d->GetKt() : -1.0;
}

double CReinfGroup::GetKc() const { return GetKt(); }

double CReinfGroup::GetWkMax() const {
    const CReinfDesPar* d = GetReinfDesParPtr();
    return d ? d->GetWkMax() : -1.0;
}

double CReinfGroup::GetEpslim(int limitState) const {
    const CReinfDesPar* d = GetReinfDesParPtr();
    return d ? d->GetEpslim(limitState) : -1.0;
}

double CReinfGroup::GetBeta() const {
    const CSectDesPar* s = GetSectDesParPtr();
    return s ? s->GetBeta() : -1.0;
}

double CReinfGroup::GetSrmMax() const { return m_WorkSection ? m_WorkSection->GetSrmMax() : kNoSrmLimit; }

double CReinfGroup::GetGamma(int limitState, int, int modulusFactor) const {
    if (!m_WorkSection || !m_WorkSection->GetStructure()) return -1.0;
    const CReinfDesPar* d = GetReinfDesParPtr();
    if (!d) return -1.0;
    if (CodeOf(m_WorkSection->GetStructure()) == kBbk94)
        return d->GetGamma(limitState, modulusFactor) * m_WorkSection->GetDesPar(2, limitState);
    return d->GetGamma(limitState, 0);
}

double CReinfGroup::GetEsd(int limitState) const { return GetEsk() / GetGamma(limitState, 1, 1); }

double CReinfGroup::GetFsd(int limitState) const {
    if (!m_WorkSection) return 0.0;
    const double gamma = GetGamma(limitState, 1, 0);
    const CReinfMatPar* m = GetReinfMatParPtr();
    if (CodeOf(m_WorkSection->GetStructure()) == kNsEn1992 && m && m->GetCurve() == kInclinedCurve)
        return m->GetFt() / gamma;
    return GetFsk() / gamma;
}

// --- passes ---------------------------------------------------------------------------------------

int CReinfGroup::CalcStrain(const double strain[3], const double ref[2]) {
    if (!m_WorkSection || !m_WorkSection->GetForce()) return kMissing;
    SetEpss(-1e100);
    SetBarEpss(-1);
    SetURepss(-1);
    SetEpssc(1e100);
    SetBarEpssc(-1);
    const double epslim = 1000.0 * GetEpslim(m_WorkSection->GetForce()->GetLimitState());
    for (auto& bar : m_ReinfList) {
        const double eps = bar->CalcStrain(kPlaneKind, 1000.0 * m_Epssi, strain, ref);
        if (!m_Res) continue;
        if (m_Res->GetEpss() < eps) {
            SetEpss(eps);
            SetBarEpss(bar->GetNo());
            SetURepss(design::UtilisationPercent(eps, epslim));
        }
        if (eps < m_Res->GetEpssc()) {
            SetEpssc(eps);
            SetBarEpssc(bar->GetNo());
        }
    }
    return kDone;
}

int CReinfGroup::CalcStress() {
    if (!m_WorkSection || !m_WorkSection->GetForce()) return kMissing;
    const CReinfMatPar* steel = GetReinfMatParPtr();
    if (!steel) return kMissing;
    SetFs(-1e100);
    SetURfs(-1);
    SetFsc(1e100);
    const int ls = m_WorkSection->GetForce()->GetLimitState();
    const double gamma = GetGamma(ls, 1, 0);
    const double gammaE = CodeOf(m_WorkSection->GetStructure()) == kBbk94 ? GetGamma(ls, 1, 1) : gamma;
    const double fsd = GetFsd(ls);
    const double eps0 = 1000.0 * m_Epssi, epsU = 1000.0 * steel->GetEpssu();
    for (auto& bar : m_ReinfList) {
        const double sigma = steel->SigS(gamma, bar->GetEps() - eps0, epsU, eps0, &gammaE, nullptr);
        bar->SetSig(sigma);
        if (!m_Res) continue;
        if (m_Res->GetFs() < sigma) {
            SetFs(sigma);
            SetURfs(design::UtilisationPercent(sigma, fsd));
        }
        if (sigma < m_Res->GetFsc()) SetFsc(sigma);
    }
    return kDone;
}

int CReinfGroup::CalcCrackWidths(const double s1[3], const double s2[3], const double ref[2], int loadKind,
                                 double angle) {
    if (!m_WorkSection) return kMissing;
    StartCrackPass();
    const double eps0 = 1000.0 * m_Epssi;
    const double k1 = GetK1(), beta = GetBeta(), wkMax = GetWkMax(), srmMax = GetSrmMax();
    const double d = GetDiameter(1);
    SetWk(-1.0);
    SetBarWk(-1);
    SetURwk(-1);
    for (auto& bar : m_ReinfList) {
        const double wk =
            loadKind ? bar->CalcCrackWidths(m_WorkSection, eps0, s1, s2, ref, loadKind, k1, beta, angle, d, srmMax)
                     : 0.0;
        if (m_Res && m_Res->GetWk() < wk) {
            SetWk(wk);
            SetBarWk(bar->GetNo());
            SetURwk(design::UtilisationPercent(wk, wkMax));
        }
    }
    return kDone;
}

// --- the governing crack spacing of a face ---------------------------------------------------------

bool CReinfGroup::OnSameFace(const FaceKey& self, const FaceKey& other) {
    if (self.type == kFace && other.type == kFace)
        return std::fabs(other.pointNo1 - self.pointNo1) < kPointTol &&
               std::fabs(other.pointNo2 - self.pointNo2) < kPointTol;
    if (self.type != kCircle || other.type != kCircle || self.faceConnection != other.faceConnection) return false;
    const double mid = (self.startSect + self.endSect) / 2.0;
    const double start = other.startSect, end = other.endSect;
    if (end >= start) return start - kSectorMargin <= mid && mid <= end + kSectorMargin;
    // A sector across 0 degrees.
    return (mid <= 360.0 && mid + kSectorMargin >= start) || (mid >= 0.0 && mid - kSectorMargin <= end);
}

double CReinfGroup::GetGoverningSrk() const {
    double srk = GetSrk();
    const auto* groups = GetReinfGroupList();
    if (!groups || m_Type == kLine) return srk;
    const FaceKey self = GetFaceKey();
    auto take = [&srk](double other) { srk = srk < 0.0 ? other : std::fmin(srk, other); };
    for (const auto& g : *groups)
        if (g && g->GetNo() != m_No && !g->GetReinfList()->empty() && OnSameFace(self, g->GetFaceKey()))
            take(g->GetSrk());
    if (const auto* prest = GetPrestGroupList())
        for (const auto& p : *prest) {
            if (!p || p->GetPrestList()->empty()) continue;
            const FaceKey other = {p->GetType(),           p->GetPointNo1(),  p->GetPointNo2(),
                                   p->GetFaceConnection(), p->GetStartSect(), p->GetEndSect()};
            if (OnSameFace(self, other)) take(p->GetSrkp());
        }
    return srk;
}

// --- force sums -----------------------------------------------------------------------------------

namespace {

// The steel law of a group for one limit state, resolved once per sum.
struct BarLaw {
    const CReinfMatPar* steel = nullptr;
    double gamma = 0.0, gammaE = 0.0, eps0 = 0.0, epsU = 0.0;
    // Stress (kN/m²) at a strain without the initial strain; a positive flag of the law is kept
    // in `flag`.
    double Sigma(double eps, int& flag) const {
        int beyond = 0;
        const double s = steel->SigS(gamma, eps, epsU, eps0, &gammaE, &beyond);
        if (beyond > 0) flag = beyond;
        return s;
    }
};

// The law of `g` for the limit state; false without the steel set.
bool ReinfLaw(const CReinfGroup& g, int limitState, BarLaw& law, int code) {
    law.steel = g.GetReinfMatParPtr();
    if (!law.steel) return false;
    law.gamma = g.GetGamma(limitState, 1, 0);
    law.gammaE = code == kBbk94 ? g.GetGamma(limitState, 1, 1) : law.gamma;
    law.eps0 = 1000.0 * g.GetEpssi();
    law.epsU = 1000.0 * law.steel->GetEpssu();
    return true;
}

}  // namespace

int CReinfGroup::InternalForces(int limitState, double* n, double* mx, double* my) const {
    *n = *mx = *my = 0.0;
    BarLaw law;
    if (!m_WorkSection || !CurrentType() || !ReinfLaw(*this, limitState, law, CodeOf(m_WorkSection->GetStructure())))
        return 0;
    const double xg = m_WorkSection->GetCoG(1), yg = m_WorkSection->GetCoG(2);
    int flag = 0;
    for (const auto& bar : m_ReinfList) {
        const double x = bar->GetX(), y = bar->GetY();
        const double f = bar->GetAs() * 1e-6 * law.Sigma(m_WorkSection->GetEpsAt(x, y), flag);
        *n += f;
        *mx -= (y - yg) * f;
        *my += (x - xg) * f;
    }
    return flag;
}

int CReinfGroup::InternalForces(int limitState, const CSubArea* subArea, double* n, double* mx, double* my) const {
    *n = *mx = *my = 0.0;
    BarLaw law;
    vx::CRgn region;
    if (!m_WorkSection || !subArea || !CurrentType() ||
        !ReinfLaw(*this, limitState, law, CodeOf(m_WorkSection->GetStructure())) ||
        !design::SubAreaRegion(*m_WorkSection, *subArea, region))
        return 0;
    const double xg = m_WorkSection->GetCoG(1), yg = m_WorkSection->GetCoG(2);
    int flag = 0;
    for (const auto& bar : m_ReinfList) {
        const double x = bar->GetX(), y = bar->GetY();
        if (!design::InRegion(region, x, y)) continue;
        const double f = bar->GetAs() * 1e-6 * law.Sigma(m_WorkSection->GetEpsAt(x, y), flag);
        *n += f;
        *mx -= (y - yg) * f;
        *my += (x - xg) * f;
    }
    return flag;
}

namespace {

// The gradient (per mille per m) of a strain e1 at the top falling to e2 over the depth h; a
// depth of nothing is a uniform strain, not a division by zero.
double Gradient(double e1, double e2, double h) { return h > 0.0 ? (e1 - e2) / h : 0.0; }

}  // namespace

int CReinfGroup::InternalForces(int limitState, double e1, double e2, double h, double yTop, double* n, double* mx,
                                double* my) const {
    *n = *mx = *my = 0.0;
    BarLaw law;
    if (!m_WorkSection || !ReinfLaw(*this, limitState, law, CodeOf(m_WorkSection->GetStructure()))) return 0;
    const double k = Gradient(e1, e2, h);
    int flag = 0;
    for (const auto& bar : m_ReinfList) {
        const double x = bar->GetX(), y = bar->GetY();
        const double f = bar->GetAs() * 1e-6 * law.Sigma(e1 - k * (yTop - y), flag);
        *n += f;
        *mx -= f * y;
        *my += f * x;
    }
    return flag;
}

int CReinfGroup::CalcIntForces(int limitState, const double ref[2], const double strain[3], double out[3]) const {
    out[0] = out[1] = out[2] = 0.0;
    // A key section's group has no work section to take its factors through: they are read from
    // the design sets of the key section's project.
    const CStructure* project = m_KeySection ? m_KeySection->GetStructure() : nullptr;
    const CReinfMatPar* steel = project ? project->GetReinfMatParPtr(m_ReinfMatParNo) : nullptr;
    const CReinfDesPar* des = project ? project->GetReinfDesParPtr(m_ReinfDesParNo) : nullptr;
    if (!steel || !des) return kKeySectionMissing;
    const int code = CodeOf(project);
    double gamma = des->GetGamma(limitState, 0), gammaE = gamma;
    if (code == kBbk94) {
        const CSectDesPar* sect = project->GetSectDesParPtr(m_KeySection->GetSectDesParNo());
        if (!sect) return kKeySectionMissing;
        gamma = des->GetGamma(limitState, 0) * sect->GetGammaN();
        gammaE = des->GetGamma(limitState, 1) * sect->GetGammaN();
    }
    const BarLaw law{steel, gamma, gammaE, 1000.0 * m_Epssi, 1000.0 * steel->GetEpssu()};
    int flag = 0;
    for (const auto& bar : m_ReinfList) {
        const double x = bar->GetX(), y = bar->GetY();
        const double f = bar->GetAs() * 1e-6 * law.Sigma(PlaneStrain(strain, ref, x, y), flag);
        out[0] += f;
        out[1] -= (y - ref[1]) * f;
        out[2] += (x - ref[0]) * f;
    }
    return flag;
}

double CReinfGroup::AxialForceByArea(int limitState, const std::vector<std::unique_ptr<CSectPoint>>& points, double e1,
                                     double e2, double h, double yTop) const {
    BarLaw law;
    if (!m_WorkSection || !CurrentType() || !ReinfLaw(*this, limitState, law, CodeOf(m_WorkSection->GetStructure())))
        return 0.0;
    std::vector<const CSectPoint*> corners;
    for (const auto& p : points) corners.push_back(p.get());
    vx::CRgn region;
    if (!design::MillimetreRegion(corners, region)) return 0.0;
    const double k = Gradient(e1, e2, h);
    double sum = 0.0;
    int flag = 0;
    for (const auto& bar : m_ReinfList)
        if (design::InRegion(region, bar->GetX(), bar->GetY()))
            sum += bar->GetAs() * 1e-6 * law.Sigma(e1 - k * (yTop - bar->GetY()), flag);
    return sum;
}
