// What a prestress group computes for the design: the values of its sets, the forces its cables
// carry in a strain state (whole group, bonded state, sub-area, linear strain over the height, key
// section), the forces of the prestrain alone, the bonding strain, and the strain, stress and
// crack passes after a strain plane is found.
//
// Order within the design of one force (each pass 6 and nothing done without a work section or
// its force):
//   1. the force sums, many times while the strain plane is sought;
//   2. CalcAddEpssi once the state under the post-tensioning forces is known: a post-tensioned
//      cable's bonding strain becomes minus the strain of that plane at it. It is set, never
//      accumulated: a second bonding step (each stepping cycle, the crack-load pass, a group made
//      from a tendon that keeps its cables) gives the same value again;
//   3. CalcStrain, CalcStress, CalcCrackWidths after the plane is found.
//
// The modulus factor m a law call divides the modulus by: 1.0 under NS-EN 1992-1-1 and gamma
// under the other codes for the whole-group and sub-area sums and the strain pass; the BBK94
// modulus factor (GetGamma(ls, 1, 1)) under BBK94 and gamma otherwise for the linear-strain sum,
// the key-section sum and the stress pass; 1.0 for the prestrain alone.
#include <cmath>

#include "design/DesPar.h"
#include "design/MatPar.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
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
enum Result { kDone = 3, kMissing = 6, kNoCrackValues = 7, kKeySectionMissing = -2 };
enum GroupType { kLine = 2 };

// The tendon type of post-tensioned groups, whose cables are bonded after stressing.
constexpr int kPostTensioned = 0;
constexpr int kInclinedCurve = 1;

int CodeOf(const CStructure* s) { return s ? s->GetConcrCode() : kDefaultCode; }

double PlaneStrain(const double s[3], const double ref[2], double x, double y) {
    return s[0] - (y - ref[1]) * s[1] + (x - ref[0]) * s[2];
}

double Gradient(double e1, double e2, double h) { return h > 0.0 ? (e1 - e2) / h : 0.0; }

// The prestressing steel law of a group for one limit state, resolved once per sum.
struct CableLaw {
    const CPrestMatPar* steel = nullptr;
    double gamma = 0.0, m = 1.0, eps0 = 0.0, epsU = 0.0;
    // SigS with the prestrain scaled by m, as the sums at a strain state call it.
    double Sigma(double eps) const { return steel->SigS(gamma, eps, epsU, eps0 * m, &m); }
};

// Adds the force f (kN) at (x, y) to the sums, moments about (xr, yr).
void Add(double f, double x, double y, double xr, double yr, double* n, double* mx, double* my) {
    *n += f;
    *mx -= (y - yr) * f;
    *my += (x - xr) * f;
}

}  // namespace

// --- values of the sets --------------------------------------------------------------------------

double CPrestGroup::GetGamma(int limitState, int, int modulusFlag) const {
    if (!m_WorkSection || !m_WorkSection->GetStructure()) return -1.0;
    const CPrestDesPar* d = GetPrestDesParPtr();
    if (!d) return -1.0;
    if (CodeOf(m_WorkSection->GetStructure()) == kBbk94)
        return d->GetGamma(limitState, modulusFlag) * m_WorkSection->GetDesPar(2, limitState);
    return d->GetGamma(limitState, 0);
}

double CPrestGroup::GetFsd(int limitState) const {
    if (!m_WorkSection) return 0.0;
    const double gamma = GetGamma(limitState, 1, 0);
    const CPrestMatPar* m = GetPrestMatParPtr();
    if (CodeOf(m_WorkSection->GetStructure()) == kNsEn1992 && m && m->GetCurve() == kInclinedCurve)
        return m->GetFt() / gamma;
    return GetFsk() / gamma;
}

double CPrestGroup::GetEsd(int limitState) const { return GetEsk() / GetGamma(limitState, 1, 1); }

double CPrestGroup::GetFsk() const {
    if (!m_WorkSection) return -1.0;
    const CPrestMatPar* m = GetPrestMatParPtr();
    return m ? m->GetFsk() : 0.0;
}

double CPrestGroup::GetEsk() const {
    if (!m_WorkSection) return -1.0;
    const CPrestMatPar* m = GetPrestMatParPtr();
    return m ? m->GetEsk() : 0.0;
}

double CPrestGroup::GetEpssy() const {
    const double fsk = GetFsk(), esk = GetEsk();
    return (fsk < 0.0 || esk <= 0.0) ? -1.0 : fsk / esk;  // no modulus: no yield strain, not inf or NaN
}

double CPrestGroup::GetEpssu() const {
    const CPrestMatPar* m = m_WorkSection ? GetPrestMatParPtr() : nullptr;
    return m ? m->GetEpssu() : -1.0;
}

double CPrestGroup::GetEpslim(int limitState) const {
    const CPrestDesPar* d = m_WorkSection ? GetPrestDesParPtr() : nullptr;
    return d ? d->GetEpslim(limitState) : -1.0;
}

double CPrestGroup::GetK1() const {
    const CPrestDesPar* d = m_WorkSection ? GetPrestDesParPtr() : nullptr;
    return d ? d->GetK1() : -1.0;
}

double CPrestGroup::GetKt() const {
    const CPrestDesPar* d = m_WorkSection ? GetPrestDesParPtr() : nullptr;
    return d ? d->GetKt() : -1.0;
}

double CPrestGroup::GetKc() const { return GetKt(); }

double CPrestGroup::GetWkMax() const {
    const CPrestDesPar* d = m_WorkSection ? GetPrestDesParPtr() : nullptr;
    return d ? d->GetWkMax() : -1.0;
}

double CPrestGroup::GetBeta() const {
    const CStructure* s = m_WorkSection ? m_WorkSection->GetStructure() : nullptr;
    const CSectDesPar* d = s ? s->GetSectDesParPtr(m_WorkSection->GetSectDesParNo()) : nullptr;
    return d ? d->GetBeta() : -1.0;
}

double CPrestGroup::GetSrmMax() const { return m_WorkSection ? m_WorkSection->GetSrmMax() : -1.0; }

// --- force sums -----------------------------------------------------------------------------------

namespace {

// The law of `g` for the limit state with the modulus factor of the sums at a strain state;
// false without the material set.
bool SumLaw(const CPrestGroup& g, int limitState, bool bbk94Modulus, CableLaw& law) {
    law.steel = g.GetPrestMatParPtr();
    if (!law.steel) return false;
    const int code = CodeOf(g.GetWorkSectionPtr() ? g.GetWorkSectionPtr()->GetStructure() : nullptr);
    law.gamma = g.GetGamma(limitState, 1, 0);
    // Under NS-EN 1992-1-1 the law keeps the full modulus, so a factor on the prestrain would raise
    // the prestress itself: m stays 1.0 there for every sum.
    if (bbk94Modulus && code != kNsEn1992)
        law.m = code == kBbk94 ? g.GetGamma(limitState, 1, 1) : law.gamma;
    else
        law.m = code == kNsEn1992 ? 1.0 : law.gamma;
    law.eps0 = 1000.0 * g.GetEpssi();
    law.epsU = 1000.0 * law.steel->GetEpssu();
    return true;
}

}  // namespace

int CPrestGroup::InternalForces(int limitState, double* n, double* mx, double* my) const {
    *n = *mx = *my = 0.0;
    if (!m_WorkSection) return 0;
    if (m_External) return 1;
    CableLaw law;
    if (!SumLaw(*this, limitState, false, law)) return 0;
    const double xg = m_WorkSection->GetCoG(1), yg = m_WorkSection->GetCoG(2);
    for (const auto& c : m_PrestList) {
        double eps = m_WorkSection->GetEpsAt(c->GetX(), c->GetY());
        if (m_TenType == kPostTensioned) eps += c->GetAddEpssi();
        Add(1e-6 * c->GetAs() * law.Sigma(eps), c->GetX(), c->GetY(), xg, yg, n, mx, my);
    }
    return 1;
}

int CPrestGroup::InternalForcesPost(int limitState, double* n, double* mx, double* my) const {
    *n = *mx = *my = 0.0;
    if (!m_WorkSection) return 0;
    if (m_External) return 1;
    CableLaw law;
    if (!SumLaw(*this, limitState, false, law)) return 0;
    const double xg = m_WorkSection->GetCoG(1), yg = m_WorkSection->GetCoG(2);
    for (const auto& c : m_PrestList) {
        const double eps = m_WorkSection->GetEpsAt(c->GetX(), c->GetY()) + c->GetAddEpssi();
        const double sigma = law.steel->SigP(law.gamma, eps, law.epsU, law.eps0);
        Add(1e-6 * c->GetAs() * sigma, c->GetX(), c->GetY(), xg, yg, n, mx, my);
    }
    return 1;
}

int CPrestGroup::InternalForces(int limitState, const CSubArea* subArea, double* n, double* mx, double* my) const {
    *n = *mx = *my = 0.0;
    if (m_External) return 1;
    CableLaw law;
    vx::CRgn region;
    if (!m_WorkSection || !subArea || !design::SubAreaRegion(*m_WorkSection, *subArea, region) ||
        !SumLaw(*this, limitState, false, law))
        return 0;
    const double xg = m_WorkSection->GetCoG(1), yg = m_WorkSection->GetCoG(2);
    for (const auto& c : m_PrestList) {
        if (!design::InRegion(region, c->GetX(), c->GetY())) continue;
        const double eps = m_WorkSection->GetEpsAt(c->GetX(), c->GetY()) + c->GetAddEpssi();
        Add(1e-6 * c->GetAs() * law.Sigma(eps), c->GetX(), c->GetY(), xg, yg, n, mx, my);
    }
    return 1;
}

int CPrestGroup::InternalForces(int limitState, double e1, double e2, double h, double yTop, double* n, double* mx,
                                double* my) const {
    *n = *mx = *my = 0.0;
    if (!m_WorkSection) return 0;
    if (m_External) return 1;
    CableLaw law;
    if (!SumLaw(*this, limitState, true, law)) return 0;
    const double k = Gradient(e1, e2, h);
    for (const auto& c : m_PrestList) {
        const double eps = e1 - k * (yTop - c->GetY()) + c->GetAddEpssi();
        Add(1e-6 * c->GetAs() * law.Sigma(eps), c->GetX(), c->GetY(), 0.0, 0.0, n, mx, my);
    }
    return 1;
}

double CPrestGroup::AxialForceByArea(int limitState, const std::vector<std::unique_ptr<CSectPoint>>& points, double e1,
                                     double e2, double h, double yTop) const {
    CableLaw law;
    if (!m_WorkSection || m_External || !SumLaw(*this, limitState, true, law)) return 0.0;
    std::vector<const CSectPoint*> corners;
    for (const auto& p : points) corners.push_back(p.get());
    vx::CRgn region;
    if (!design::MillimetreRegion(corners, region)) return 0.0;
    const double k = Gradient(e1, e2, h);
    double sum = 0.0;
    for (const auto& c : m_PrestList)
        if (design::InRegion(region, c->GetX(), c->GetY()))
            sum += 1e-6 * c->GetAs() * law.Sigma(e1 - k * (yTop - c->GetY()) + c->GetAddEpssi());
    return sum;
}

int CPrestGroup::CalcInitialForces(int limitState, double forces[3]) const {
    forces[0] = forces[1] = forces[2] = 0.0;
    if (!m_WorkSection) return 0;
    if (m_External) return 1;
    const CPrestMatPar* steel = GetPrestMatParPtr();
    if (!steel) return 0;
    const double gamma = GetGamma(limitState, 1, 0), eps0 = 1000.0 * m_Epssi, epsU = 1000.0 * steel->GetEpssu();
    const double unscaled = 1.0;
    const double xg = m_WorkSection->GetCoG(1), yg = m_WorkSection->GetCoG(2);
    for (const auto& c : m_PrestList) {
        const double sigma = steel->SigS(gamma, 0.0, epsU, eps0, &unscaled);
        Add(1e-6 * c->GetAs() * sigma, c->GetX(), c->GetY(), xg, yg, &forces[0], &forces[1], &forces[2]);
    }
    return 1;
}

int CPrestGroup::CalcIntForces(int limitState, const double ref[2], const double strain[3], double forces[3]) const {
    forces[0] = forces[1] = forces[2] = 0.0;
    // A key section's group has no work section to take its factors through: they are read from
    // the design sets of the key section's project.
    const CStructure* project = m_KeySection ? m_KeySection->GetStructure() : nullptr;
    const CPrestMatPar* steel = project ? project->GetPrestMatParPtr(m_PrestMatParNo) : nullptr;
    const CPrestDesPar* des = project ? project->GetPrestDesParPtr(m_PrestDesParNo) : nullptr;
    if (!steel || !des) return kKeySectionMissing;
    double gamma = des->GetGamma(limitState, 0), m = gamma;
    if (CodeOf(project) == kBbk94) {
        const CSectDesPar* sect = project->GetSectDesParPtr(m_KeySection->GetSectDesParNo());
        if (!sect) return kKeySectionMissing;
        gamma = des->GetGamma(limitState, 0) * sect->GetGammaN();
        m = des->GetGamma(limitState, 1) * sect->GetGammaN();
    }
    const double eps0 = 1000.0 * m_Epssi, epsU = 1000.0 * steel->GetEpssu();
    for (const auto& c : m_PrestList) {
        const double sigma = steel->SigS(gamma, PlaneStrain(strain, ref, c->GetX(), c->GetY()), epsU, eps0, &m);
        Add(1e-6 * c->GetAs() * sigma, c->GetX(), c->GetY(), ref[0], ref[1], &forces[0], &forces[1], &forces[2]);
    }
    return 0;
}

// --- cable results -----------------------------------------------------------------------------------

int CPrestGroup::CalcAddEpssi(const double strain[3], const double ref[2]) {
    if (!m_WorkSection || !m_WorkSection->GetForce()) return kMissing;
    for (auto& c : m_PrestList) {
        if (m_TenType != kPostTensioned) {
            c->SetAddEpssi(0.0);
            continue;
        }
        // The cable's strain from the plane alone: what it held before plays no part.
        c->SetAddEpssi(0.0);
        c->SetAddEpssi(-c->CalcStrain(0.0, strain, ref));
    }
    return kDone;
}

int CPrestGroup::CalcStrain(const double strain[3], const double ref[2]) {
    if (!m_WorkSection || !m_WorkSection->GetForce()) return kMissing;
    SetEpsp(-1e100);
    SetBarEpsp(-1);
    SetURepsp(-1);
    SetEpspc(1e100);
    SetBarEpspc(-1);
    const int ls = m_WorkSection->GetForce()->GetLimitState();
    const double m = CodeOf(m_WorkSection->GetStructure()) == kNsEn1992 ? 1.0 : GetGamma(ls, 1, 0);
    const double eps0 = 1000.0 * m_Epssi, epsLim = 1000.0 * GetEpslim(ls);
    for (auto& c : m_PrestList) {
        double eps = c->CalcStrain(eps0 * m, strain, ref);
        if (m_External) eps = eps0;
        if (!m_Res) continue;
        if (eps > m_Res->GetEpsp()) {
            SetEpsp(eps);
            SetBarEpsp(c->GetNo());
            SetURepsp(design::UtilisationPercent(eps, epsLim));
        }
        if (eps < m_Res->GetEpspc()) {
            SetEpspc(eps);
            SetBarEpspc(c->GetNo());
        }
    }
    return kDone;
}

int CPrestGroup::CalcStress() {
    if (!m_WorkSection || !m_WorkSection->GetForce()) return kMissing;
    const CPrestMatPar* steel = GetPrestMatParPtr();
    if (!steel) return kMissing;
    SetFp(-1e100);
    SetURfp(-1);
    SetFpc(1e100);
    const int ls = m_WorkSection->GetForce()->GetLimitState();
    const double fsd = GetFsd(ls), gamma = GetGamma(ls, 1, 0);
    const double m = CodeOf(m_WorkSection->GetStructure()) == kBbk94 ? GetGamma(ls, 1, 1) : gamma;
    const double eps0 = 1000.0 * m_Epssi, epsU = 1000.0 * steel->GetEpssu();
    for (auto& c : m_PrestList) {
        const double eps = m_External ? 0.0 : c->GetEps() - eps0;
        const double sigma = steel->SigS(gamma, eps, epsU, eps0, &m);
        c->SetSig(sigma);
        if (!m_Res) continue;
        if (sigma > m_Res->GetFp()) {
            SetFp(sigma);
            SetURfp(design::UtilisationPercent(sigma, fsd));
        }
        if (sigma < m_Res->GetFpc()) SetFpc(sigma);
    }
    return kDone;
}

int CPrestGroup::CalcCrackWidths(const double s1[3], const double s2[3], const double ref[2], int loadKind,
                                 double angle) {
    if (!m_WorkSection) return kMissing;
    const double epsRef = 1000.0 * m_Epssi;
    const double k1 = GetK1(), beta = GetBeta(), wkMax = GetWkMax(), srmMax = GetSrmMax();
    SetWkp(-1.0);
    SetBarWkp(-1);
    SetURwkp(-1);
    bool uncomputed = false;
    for (auto& c : m_PrestList) {
        const double wk = c->CalcCrackWidths(m_WorkSection, epsRef, s1, s2, ref, loadKind, k1, beta, angle, srmMax);
        // A cable in tension whose cracks cannot be spaced leaves the group's width unknown.
        if (wk < 0.0 && c->GetSrm() < 0.0) uncomputed = true;
        if (m_Res && wk > m_Res->GetWkp()) {
            SetWkp(wk);
            SetBarWkp(c->GetNo());
            SetURwkp(design::UtilisationPercent(wk, wkMax));
        }
    }
    if (uncomputed) {
        SetWkp(-1.0);
        SetBarWkp(-1);
        SetURwkp(-1);
        return kNoCrackValues;
    }
    return kDone;
}

double CPrestGroup::GetGoverningSrk() const {
    double srk = GetSrkp();
    const auto* groups = m_WorkSection ? m_WorkSection->GetReinfGroupList() : nullptr;
    if (!groups || m_Type == kLine) return srk;
    const CReinfGroup::FaceKey self = {m_Type, m_PointNo1, m_PointNo2, m_FaceConnection, m_StartSect, m_EndSect};
    auto take = [&srk](double other) { srk = srk < 0.0 ? other : std::fmin(srk, other); };
    for (const auto& g : *groups)
        if (g && !g->GetReinfList()->empty() && CReinfGroup::OnSameFace(self, g->GetFaceKey())) take(g->GetSrk());
    for (const auto& p : *m_WorkSection->GetPrestGroupList()) {
        if (!p || p->GetNo() == m_No || p->GetPrestList()->empty()) continue;
        const CReinfGroup::FaceKey other = {p->GetType(),           p->GetPointNo1(),  p->GetPointNo2(),
                                            p->GetFaceConnection(), p->GetStartSect(), p->GetEndSect()};
        if (CReinfGroup::OnSameFace(self, other)) take(p->GetSrkp());
    }
    return srk;
}
