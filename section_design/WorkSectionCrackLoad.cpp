// CWorkSection: the elastic concrete stresses of the uncracked section under a force set, and the
// crack load of a serviceability force: whether the section cracks, and the strain plane of the
// load at which it does.
//
// Elastic stress at a point (x, y) m, with dx = x - xg, dy = y - yg and D = Icx Icy - Icxy²:
// sigmaM = 0.001 (a Mx + c My) MPa with a = (-dy Icy - dx Icxy) / D and c = (dx Icx + dy Icxy) / D;
// sigmaN = 0.001 N / Ac. Compression is negative, forces as in the strain-plane iteration.
//
// The phases of CalcCrackLoad, in order:
// 1. Only a serviceability force is looked at; any other gives 0 and touches nothing.
// 2. The cracking stress of the size factor and the largest elastic tension of the force plus the
//    prestress resultants decide: no tension (0) or uncracked (1); qcr is then left alone.
// 3. The cracking forces r T - P are set as a temporary force (its record a copy of the design
//    force's, so the prestress resultants and the stepped types come along) and iterated into
//    qcr; the design force is set back and the temporary one deleted.
// 4. Setting a force lays the groups out anew, which clears the bonding strain of hand-entered
//    post-tensioned cables: each cable gets back the bonding strain it had (RestoreBonding), then
//    the design plane is handed to the groups again, so that the bars and cables hold the design
//    force's strains as before.
// 5. The state: 2 cracked, or under codes 102 and 103 3 when 1.5 k1 / beta < r².
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "design/DesignCode.h"
#include "design/PrestGroup.h"
#include "design/SectionRes.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "model/Force.h"
#include "model/Structure.h"

namespace {

constexpr int kServiceability = 3;
// Crack states.
constexpr int kFailed = -1, kNoTension = 0, kUncracked = 1, kCracked = 2, kBeyondBound = 3;
constexpr int kMissing = 6;
// Force components of the design force.
constexpr int kN = 1, kMx = 3, kMy = 5;
// A normal force above this is tension; a stress not above it is none.
constexpr double kTensionLimit = 1e-6;
// Face numbers: 1 top, 2 bottom, 3 and 4 the sides; -1 asks for every point.
constexpr int kTop = 1, kBottom = 2, kLeft = 3, kRight = 4, kAllPoints = -1;

struct Stiffness {
    double xg, yg, icx, icy, icxy, d;
};

// sigmaM (MPa) at (x, y) of the moments mx, my; 0 for a section without bending stiffness.
double BendingStress(const Stiffness& s, double x, double y, double mx, double my) {
    if (s.d == 0.0) return 0.0;
    const double dx = x - s.xg, dy = y - s.yg;
    const double a = (-dy * s.icy - dx * s.icxy) / s.d;
    const double c = (dx * s.icx + dy * s.icxy) / s.d;
    return 0.001 * (a * mx + c * my);
}

// Whether a point without a face of its own belongs to `face` by its place about the centre.
bool OnFaceByPlace(int face, double dx, double dy) {
    switch (face) {
    case kTop: return dy >= 0.0;
    case kBottom: return dy < 0.0;
    case kLeft: return dx < 0.0;
    case kRight: return dx >= 0.0;
    default: return false;
    }
}

// The bonding strains of every cable, group by group in list order.
using Bonding = std::vector<std::vector<double>>;

Bonding KeepBonding(const CWorkSection::PrestGroupList& groups) {
    Bonding kept;
    for (const auto& g : groups) {
        kept.emplace_back();
        for (const auto& p : *g->GetPrestList()) kept.back().push_back(p->GetAddEpssi());
    }
    return kept;
}

// A group laid out again has as many cables as before (the same section, the same data); should it
// not, its cables are not matched up by position.
void RestoreBonding(CWorkSection::PrestGroupList& groups, const Bonding& kept) {
    for (size_t i = 0; i < groups.size() && i < kept.size(); ++i) {
        auto& cables = *groups[i]->GetPrestList();
        if (cables.size() != kept[i].size()) continue;
        for (size_t j = 0; j < cables.size(); ++j) cables[j]->SetAddEpssi(kept[i][j]);
    }
}

}  // namespace

double CWorkSection::CrackSizeFactor(int code, double h) {
    if (code == kBBK94) return std::fmax(1.0, std::fmin(0.6 + 0.4 / std::pow(h, 0.25), 1.45));
    return std::fmax(1.5 - h, 1.0);
}

void CWorkSection::MaxConcrElastStress(const double force[3], double* sigmaN, double* sigmaMax, int face,
                                       int* pointNo) const {
    const Stiffness s{m_CoG[0], m_CoG[1], m_Ic[0], m_Ic[1], m_Ic[3], m_Ic[0] * m_Ic[1] - m_Ic[3] * m_Ic[3]};
    *sigmaN = m_Ac > 0.0 ? 0.001 * force[0] / m_Ac : 0.0;
    *sigmaMax = 0.0;
    for (const auto& p : m_SectPointList) {
        if (face != kAllPoints) {
            const int own = p->GetFaceConnection();
            const bool on = own != 0 ? own == face : OnFaceByPlace(face, p->GetX() - s.xg, p->GetY() - s.yg);
            if (!on) continue;
        }
        const double sigma = BendingStress(s, p->GetX(), p->GetY(), force[1], force[2]);
        if (sigma > *sigmaMax) {
            *sigmaMax = sigma;
            if (pointNo) *pointNo = static_cast<int>(p->GetNo());
        }
    }
}

void CWorkSection::ConcrElastStress(const double force[3], double* sigmaN, double sigmaMax[5], int maxPoint[5],
                                    double sigmaMin[5], int minPoint[5]) const {
    const Stiffness s{m_CoG[0], m_CoG[1], m_Ic[0], m_Ic[1], m_Ic[3], m_Ic[0] * m_Ic[1] - m_Ic[3] * m_Ic[3]};
    for (int i = 0; i < 5; ++i) {
        sigmaMax[i] = -1e100;
        sigmaMin[i] = 1e100;
        maxPoint[i] = minPoint[i] = 0;
    }
    *sigmaN = m_Ac > 0.0 ? 0.001 * force[0] / m_Ac : 0.0;
    for (const auto& p : m_SectPointList) {
        const double sigma = BendingStress(s, p->GetX(), p->GetY(), force[1], force[2]) + *sigmaN;
        const int own = p->GetFaceConnection();
        const int face =
            own >= kTop && own <= kRight ? own : (own == 0 ? (p->GetY() - s.yg >= 0.0 ? kTop : kBottom) : 0);
        const int no = static_cast<int>(p->GetNo());
        const auto take = [&](int i) {
            if (sigma >= sigmaMax[i]) sigmaMax[i] = sigma, maxPoint[i] = no;
            if (sigma < sigmaMin[i]) sigmaMin[i] = sigma, minPoint[i] = no;
        };
        take(0);
        // A face number outside 1 to 4 counts for the whole section only.
        if (face != 0) take(face);
    }
}

int CWorkSection::CalcCrackLoad(const double q[3], double qcr[3]) {
    if (!m_Force || !m_PermForce) return kFailed;
    if (m_Force->GetLimitState() != kServiceability) return kNoTension;
    const int code = m_Structure ? m_Structure->GetConcrCode() : 0;
    const double ftn = GetFtn(), ftk = GetFtk(), kt = GetKt(), k1 = GetK1(), beta = GetBeta();
    // Without the concrete or the design sets there is no cracking stress to compare with; a kt of 0
    // makes it unbounded (nothing cracks) instead of a division by zero.
    if (!(ftn > 0.0) || !(ftk > 0.0) || !(kt >= 0.0)) return kFailed;
    double extent[4] = {0.0, 0.0, 0.0, 0.0};
    MaxMinCoord(extent);
    const double h = extent[3] - extent[2];
    const double p[3] = {m_SectionRes ? m_SectionRes->GetNp() : 0.0, m_SectionRes ? m_SectionRes->GetMxp() : 0.0,
                         m_SectionRes ? m_SectionRes->GetMyp() : 0.0};
    const double t[3] = {m_Force->GetForce(kN) + p[0], m_Force->GetForce(kMx) + p[1], m_Force->GetForce(kMy) + p[2]};

    double f = CrackSizeFactor(code, h);
    double sigmaCr = kt > 0.0 ? 0.001 * f * ftn / kt : std::numeric_limits<double>::infinity();
    double sigmaN = 0.0, sigmaMax = 0.0;
    MaxConcrElastStress(t, &sigmaN, &sigmaMax, kAllPoints, nullptr);
    const bool tension = t[0] > kTensionLimit;
    const double sigma = sigmaMax + (tension ? f * sigmaN : sigmaN);
    if (sigma <= kTensionLimit) return kNoTension;
    if (sigmaCr > sigma) return kUncracked;

    // Cracked: the load at which it cracks, with the cracking stress of the code's crack rules.
    if (tension) f = 1.0;
    if (code == kBBK94)
        sigmaCr = 0.001 * f * ftn / kt;
    else if (code == kNS3473_4)
        sigmaCr = 0.0013 * f * ftn;
    else
        sigmaCr = 0.001 * ftk;
    const double r = sigmaCr / sigma;

    CForce* design = m_Force;
    CForce* perm = m_PermForce;
    const Bonding bonding = KeepBonding(m_PrestGroupList);
    {
        auto cracking = std::make_unique<CForce>(*design);
        const double forces[6] = {0.0, r * t[0] - p[0], 0.0, r * t[1] - p[1], 0.0, r * t[2] - p[2]};
        cracking->SetForces(forces);
        cracking->SetLimitState(kServiceability);
        SetResObjectsToNull();
        SetForce(cracking.get(), perm);
        CalcStrainVector(qcr, 0);
        SetResObjectsToNull();
        SetForce(design, perm);
    }
    RestoreBonding(m_PrestGroupList, bonding);
    if (CalcStrain(q) == kMissing) return kFailed;

    if ((code == kNS3473_4 || code == kBBK94) && beta > 0.0 && k1 >= 0.0 && 1.5 * k1 / beta < r * r)
        return kBeyondBound;
    return kCracked;
}
