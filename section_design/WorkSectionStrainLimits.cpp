// CWorkSection: the strain planes on the boundary of what the turned section can carry, for the
// capacity charts: the twelve key situations of the N-M curve and the situations between them,
// the uniform strain for a given N, the plane of largest curvature for a given N and the searches
// that complete a plane from its top strain.
//
// Planes are (e1, e2): e1 at the top fibre y' max and e2 at the bottom fibre y' min of the
// temporary (turned) outline, per mille, compression negative. Every force is the fibre-strain form
// of InternalForces on the temporary lists, so the caller turns the section first.
//
// A group's limit is eS (reinforcement) or eP (prestress), or 1000 x the design set's limit with
// the design flag; its available strain is that limit less its initial strain (1000 x Epssi).
#include <algorithm>
#include <cmath>

#include "design/DesPar.h"
#include "design/DesignCode.h"
#include "design/MatPar.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "geometry/SectPoint.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "section_design/WorkSection.h"

namespace {

// Messages of the searches (the model's own texts).
constexpr int kMsgTooCompressed = 3501, kMsgTooTensile = 3502, kMsgNoConvergence = 3900;
// A group value that no group has lowered.
constexpr double kNone = 1e100;
// The secant searches: at most this many trials; slopes below the limits are flat.
constexpr int kMaxTrials = 50;
constexpr double kFlatSlopeUniform = 1e-6;
constexpr double kFlatSlope = 1e-5;
// The wanted number of strain situations the table of 100 columns can hold (see StrainSituations).
constexpr int kMaxWanted = 93;

// What the key routine and the searches need of a group, whichever kind it is.
struct GroupLimits {
    const char* kind;  // the group's name in messages
    int no;
    bool empty;
    double limit, initial, yMin, fsk, esk;
    const CSteelLawDesPar* des;
    double Available() const { return limit - initial; }
};

template <class Group>
GroupLimits LimitsOf(const Group& g, const char* kind, const CSteelLawDesPar* des, int limitState, int design,
                     double own) {
    return {kind,
            g.GetNo(),
            g.IsEmpty() != 0,
            design ? 1000.0 * g.GetEpslim(limitState) : own,
            1000.0 * g.GetEpssi(),
            g.GetYmin(),
            g.GetFsk(),
            g.GetEsk(),
            des};
}

// Calls visit(GroupLimits) for every temporary group, reinforcement first, in list order; stops and
// answers false when visit does.
template <class Visit>
bool EachGroup(CWorkSection& w, int limitState, int design, double eS, double eP, const Visit& visit) {
    for (const auto& g : *w.GetTempReinfGroupList()) {
        if (!g) continue;
        if (!visit(LimitsOf(*g, "reinforcement group", g->GetReinfDesParPtr(), limitState, design, eS))) return false;
    }
    for (const auto& g : *w.GetTempPrestGroupList()) {
        if (!g) continue;
        if (!visit(LimitsOf(*g, "tendon group", g->GetPrestDesParPtr(), limitState, design, eP))) return false;
    }
    return true;
}

// The strain at the far edge when the first group with bars reaches its yield strain (or its limit,
// if lower), the concrete edge held at eC. A group without its design set stops the walk and is
// copied into *missing (its kind then set).
double FirstYieldStrain(CWorkSection& w, int limitState, int design, double eS, double eP, double eC, bool ec,
                        double yMin, double yMax, GroupLimits* missing) {
    double value = kNone;
    EachGroup(w, limitState, design, eS, eP, [&](const GroupLimits& g) {
        if (g.empty) return true;
        if (!g.des) {
            *missing = g;
            return false;
        }
        double yield = 1000.0 * g.fsk / g.esk;
        if (ec) yield = 1000.0 * (g.fsk / g.des->GetGamma(limitState, 0)) / g.esk;
        double e2;
        CWorkSection::CalcEps2(yMax, eC, g.yMin, std::min(yield, g.limit) - g.initial, yMin, e2);
        value = std::min(value, e2);
        return true;
    });
    return value;
}

}  // namespace

void CWorkSection::CalcEps2(double a1, double b1, double a2, double b2, double a, double& out) {
    out = std::fabs(a2 - a1) < 1e-5 ? b2 : b1 + (b2 - b1) * (a - a1) / (a2 - a1);
}

void CWorkSection::FindMaxMinTempYcoord(double* yMax, double* yMin) const {
    if (m_TempSectPointList.empty()) return;
    *yMax = *yMin = m_TempSectPointList.front()->GetY();
    for (size_t i = 1; i < m_TempSectPointList.size(); ++i) {
        const CSectPoint* p = m_TempSectPointList[i].get();
        if (p->IsRadius()) continue;
        *yMax = std::max(*yMax, p->GetY());
        *yMin = std::min(*yMin, p->GetY());
    }
}

int CWorkSection::CalculateKeyMNChartStrain(int limitState, int design, double eC, double eS, double eP,
                                            double key[2][12]) {
    const CConcrMatPar* mat = ConcrMat();
    if (!mat) return 0;
    const double ec2 = -1000.0 * mat->GetEpsc2(), ecu2 = -1000.0 * mat->GetEpscu2();
    const double eco = -1000.0 * GetEpsco();
    const bool ec = m_Structure && m_Structure->GetConcrCode() == kNSEN1992;
    double yMin, yMax;
    MaxMinYCoord(yMin, yMax);
    for (int i = 0; i < 12; ++i) key[0][i] = key[1][i] = 0.0;
    if (design) eC = -1000.0 * GetEpslim(limitState);
    const bool noGroups = m_TempReinfGroupList.empty() && m_TempPrestGroupList.empty();

    // The smallest value of `of` over the groups with bars; 0 without any group.
    const auto groupValue = [&](const auto& of) {
        if (noGroups) return 0.0;
        double v = kNone;
        EachGroup(*this, limitState, design, eS, eP, [&](const GroupLimits& g) {
            if (!g.empty) v = std::min(v, of(g));
            return true;
        });
        return v;
    };

    key[0][0] = ec ? std::max(eC, ec2) : eC;
    key[1][0] = key[0][0];
    key[0][1] = ec ? std::min(eC, ec2) : eC;
    key[1][1] = ec ? 2.0 * ec2 - key[0][1] : std::max(eco, eC);
    key[0][2] = ec ? std::max(eC, ecu2) : eC;
    key[1][2] = 0.0;

    // Column 3: the first group to yield. A group without its design set has no factor and no
    // limits: the table would be half made, so it is refused whole.
    GroupLimits missing{};
    const double yieldValue =
        noGroups ? 0.0 : FirstYieldStrain(*this, limitState, design, eS, eP, eC, ec, yMin, yMax, &missing);
    if (missing.kind) {
        for (int i = 0; i < 12; ++i) key[0][i] = key[1][i] = 0.0;
        if (m_Structure)
            m_Structure->SendMessageA(vx::Format("The %s %d has no design parameter set: no strain limits for "
                                                 "refline %d at station %.3lf !",
                                                 missing.kind, missing.no, m_RefLineNo, m_StationNo),
                                      3, 1);
        return 0;
    }
    key[0][3] = key[0][4] = eC;
    key[1][3] = key[1][4] = yieldValue;

    // Column 5: the first group at its available strain; a group whose limit is below its initial
    // strain is told once.
    bool told = false;
    key[0][5] = eC;
    key[1][5] = groupValue([&](const GroupLimits& g) {
        if (g.Available() < 0.0 && !told) {
            told = true;
            if (m_Structure)
                m_Structure->SendMessageA(
                    vx::Format(
                        "Strain limit for tendons is smaller than initial strain for refline %d at station %.3lf !",
                        m_RefLineNo, m_StationNo),
                    1, 1);
        }
        double e2;
        CalcEps2(yMax, eC, g.yMin, g.Available(), yMin, e2);
        return e2;
    });
    key[1][6] = groupValue([&](const GroupLimits& g) {
        double e2;
        CalcEps2(yMax, 0.0, g.yMin, g.Available(), yMin, e2);
        return e2;
    });
    for (int c = 6; c <= 8; ++c) key[0][c] = 0.0, key[1][c] = key[1][6];
    const double uniform = groupValue([](const GroupLimits& g) { return g.Available(); });
    for (int c = 9; c <= 11; ++c) key[0][c] = key[1][c] = uniform;
    SortKeyStrainSituations(key);
    return 1;
}

void CWorkSection::SortKeyStrainSituations(double key[2][12]) {
    for (int i = 7; i <= 10; ++i) {
        int m = i;
        for (int j = i + 1; j <= 11; ++j)
            if (key[0][j] - key[1][j] < key[0][m] - key[1][m]) m = j;
        if (m != i)
            for (int r = 0; r < 2; ++r) std::swap(key[r][i], key[r][m]);
    }
}

void CWorkSection::StrainSituations(const double key[2][12], double sit[2][100], const double keyForce[2][12], int* n) {
    // Σ mk is at most wanted - 5 and each of the 11 segments adds one more: 93 fills the 100 columns.
    const int wanted = std::min(*n, kMaxWanted);
    double length[11], total = 0.0;
    for (int k = 0; k < 11; ++k) {
        const double dn = keyForce[0][k + 1] - keyForce[0][k], dm = keyForce[1][k + 1] - keyForce[1][k];
        // A moment counts ten times a force of the same number.
        length[k] = std::sqrt(dn * dn + 100.0 * dm * dm);
        total += length[k];
    }
    sit[0][0] = key[0][0];
    sit[1][0] = key[1][0];
    int count = 0;
    for (int k = 0; k < 11; ++k) {
        const double f = total > 0.0 ? length[k] / total : 0.0;
        if (!(f >= 0.0001)) continue;
        // Below 6 wanted there is nothing to spread: each segment gets its end only.
        const int m = wanted > 5 ? static_cast<int>(f * (wanted - 5)) : 0;
        for (int j = 1; j <= m + 1; ++j) {
            ++count;
            sit[0][count] = key[0][k] + j * (key[0][k + 1] - key[0][k]) / (m + 1);
            sit[1][count] = key[1][k] + j * (key[1][k + 1] - key[1][k]) / (m + 1);
        }
    }
    *n = count;
}

int CWorkSection::AxialCapacityExceeded(int limitState, int design, double n, double eC, double eS, double eP) {
    const double eCd = design ? -1000.0 * GetEpslim(limitState) : eC;
    // A section without steel carries no tension: its tensile limit is the unstrained state.
    double eT = 0.0;
    bool first = true;
    EachGroup(*this, limitState, design, eS, eP, [&](const GroupLimits& g) {
        eT = first ? g.Available() : std::min(eT, g.Available());
        first = false;
        return true;
    });
    double sn, m1, m2;
    InternalForces(limitState, eCd, eCd, &sn, &m1, &m2);
    if (sn > n) return kMsgTooCompressed;
    InternalForces(limitState, eT, eT, &sn, &m1, &m2);
    return sn < n ? kMsgTooTensile : 0;
}

int CWorkSection::CalculateEpsForGivenN(int limitState, int design, double n, double eC, double eS, double eP,
                                        double nc, double* e0) {
    const auto normal = [&](double e) {
        double sn, m1, m2;
        InternalForces(limitState, e, e, &sn, &m1, &m2);
        return sn;
    };
    const auto tell = [this](int no) {
        if (m_Structure) m_Structure->Message(no, 1, 0, 0.0, nullptr);
        return 0;
    };
    if (const int exceeded = AxialCapacityExceeded(limitState, design, n, eC, eS, eP)) return tell(exceeded);
    const double tol = std::fabs(0.0001 * nc);
    double ePrev = 0.0, nPrev = normal(0.0), e = -0.1;
    for (int cycle = 1; cycle <= kMaxTrials; ++cycle) {
        const double ne = normal(e);
        if (std::fabs(n - ne) < tol) {
            *e0 = e;
            return 1;
        }
        const double slope = (ne - nPrev) / (e - ePrev);
        if (!(std::fabs(slope) >= kFlatSlopeUniform)) return tell(kMsgNoConvergence);
        ePrev = e;
        nPrev = ne;
        e += (n - ne) / slope;
    }
    return tell(kMsgNoConvergence);
}

double CWorkSection::CalculateE2MaxGivenE1(int limitState, int design, double yTop, double e1, double yBottom, double,
                                           double eS, double eP) const {
    if (m_TempReinfGroupList.empty() && m_TempPrestGroupList.empty()) return 0.0;
    double slope = 0.0;
    bool first = true;
    EachGroup(const_cast<CWorkSection&>(*this), limitState, design, eS, eP, [&](const GroupLimits& g) {
        const double s = (e1 - g.Available()) / (g.yMin - yTop);
        slope = first ? s : std::min(slope, s);
        first = false;
        return true;
    });
    return e1 + slope * (yTop - yBottom);
}

int CWorkSection::SearchE2GivenE1(int limitState, double n, double nc, double e1, double* e2, double* m1,
                                  double* m2) const {
    const double tol = std::fabs(0.0001 * nc);
    double e = 0.0, step = 0.01, nPrev = 0.0, ePrev = 0.0;
    for (int cycle = 1; cycle <= kMaxTrials; ++cycle) {
        double ne;
        InternalForces(limitState, e1, e, &ne, m1, m2);
        if (std::fabs(ne - n) < tol) {
            *e2 = e;
            return 1;
        }
        if (cycle > 1) {
            const double slope = (ne - nPrev) / (e - ePrev);
            if (!(std::fabs(slope) >= kFlatSlope)) break;
            step = (n - ne) / slope;
        }
        nPrev = ne;
        ePrev = e;
        e += step;
    }
    return 0;
}

int CWorkSection::CalculateE2andMomGivenE1(int limitState, double n, double nc, double e1, double* e2, double* m1,
                                           double* m2) {
    if (SearchE2GivenE1(limitState, n, nc, e1, e2, m1, m2)) return 1;
    // Like the other searches, a search that gives up says so; the caller's e2 stays.
    if (m_Structure) m_Structure->Message(kMsgNoConvergence, 1, 0, 0.0, nullptr);
    return 0;
}

int CWorkSection::CalculateMaxE1andE2GivenN(int limitState, int design, double n, double nc, double eC, double eS,
                                            double eP, double e0, double* e1, double* e2) {
    double yTop = 0.0, yBottom = 0.0;
    FindMaxMinTempYcoord(&yTop, &yBottom);
    const double tol = std::fabs(0.0001 * nc);
    double a = std::min(e0, 0.0), nPrev = 0.0, aPrev = 0.0;
    for (int cycle = 1; cycle <= kMaxTrials; ++cycle) {
        *e1 = a;
        *e2 = CalculateE2MaxGivenE1(limitState, design, yTop, a, yBottom, eC, eS, eP);
        double ne, m1, m2;
        InternalForces(limitState, a, *e2, &ne, &m1, &m2);
        if (std::fabs(ne - n) < tol) return 1;
        double step = -0.01;
        if (cycle > 1) {
            const double slope = (ne - nPrev) / (a - aPrev);
            if (!(std::fabs(slope) >= kFlatSlope)) break;
            step = (n - ne) / slope;
        }
        nPrev = ne;
        aPrev = a;
        a += step;
    }
    if (m_Structure) m_Structure->Message(kMsgNoConvergence, 1, 0, 0.0, nullptr);
    return 0;
}

void CWorkSection::CalculateMaxCurvature(int limitState, int design, double n, double eC, double eS, double eP,
                                         double nc, double e0, double* e1, double* e2) {
    const CConcrMatPar* mat = ConcrMat();
    if (!mat) return;
    const double ec2 = -1000.0 * mat->GetEpsc2();
    const bool ec = m_Structure && m_Structure->GetConcrCode() == kNSEN1992;
    double yTop = 0.0, yBottom = 0.0;
    FindMaxMinTempYcoord(&yTop, &yBottom);
    double a = design ? -1000.0 * GetEpslim(limitState) : eC;
    double b = CalculateE2MaxGivenE1(limitState, design, yTop, a, yBottom, eC, eS, eP);
    double nn, m1, m2;
    InternalForces(limitState, a, b, &nn, &m1, &m2);
    if (nn > n) {
        // The concrete limit governs; under NS-EN 1992-1-1 the mean of the two fibres may not be
        // more compressive than eps c2.
        for (int i = 0; i < 3; ++i) {
            CalculateE2andMomGivenE1(limitState, n, nc, a, &b, &m1, &m2);
            if (!ec || a + b >= 2.0 * ec2) break;
            a = 2.0 * ec2 - b;
        }
    } else {
        CalculateMaxE1andE2GivenN(limitState, design, n, nc, eC, eS, eP, e0, &a, &b);
    }
    *e1 = a;
    *e2 = b;
}
