// CWorkSection: the four capacity curves of a chart, each point one strain plane on the boundary of
// what the turned section can carry.
//
// Phases of every curve, in order:
// 1. PrepareForChartCalculations: the lines are emptied; without the material sets (or the design
//    sets the chart asks for) the curve answers 0. The temporary lists are made and the prestress
//    groups bonded to the plane of the prestress alone (CalcChartAddEpsi).
// 2. The curve: per line, the section is turned (RotateTempSection) and the planes come from the
//    strain searches (section_design/WorkSectionStrainLimits.cpp); each point is appended by AppendPoint.
// 3. CleanUpAfterChartCalculations: the temporary lists are cleared. The section keeps no result.
//
// Invariants:
// - A line holds only points whose plane was found: a point whose search for the bottom strain
//   fails is left out, and the line tells 3900 once (never a point drawn from stale strains).
// - The point counts are clamped before use: the N-M curve to 6..93 (its table has 100 columns and
//   spreads wanted - 5 situations), the others to 2..95 (their steps divide by count - 1).
#include <algorithm>
#include <cmath>
#include <memory>

#include "design/Chart.h"
#include "design/DesignCode.h"
#include "design/MatPar.h"
#include "design/PrestGroup.h"
#include "design/SectionRes.h"
#include "section_design/WorkSection.h"
#include "model/Force.h"
#include "model/Structure.h"
#include "platform/MathConst.h"

namespace {

constexpr int kMsgInterval = 3500, kMsgNoConvergence = 3900;
constexpr int kMinMN = 6, kMaxMN = 93;          // wanted situations of an N-M line
constexpr int kMinPoints = 2, kMaxPoints = 95;  // points of the other lines
// Moments below this (kNm) have no direction; a direction just below 0 (rad) counts as 0.
constexpr double kNoMoment = 1e-6;
constexpr double kDirectionTolerance = -1.5e-5;
// End strains of a moment-strain line this close (per mille) give one point.
constexpr double kOnePointStrain = 0.01;
// Force components of the three balanced sums.
constexpr int kN = 1, kMx = 3, kMy = 5;
constexpr double kPerturbation = 0.001;
// The convergence options when the section has no project: cycles, factors for N, Mx, My.
constexpr double kDefaultOptions[6] = {50.0, 0.5, 0.5, 0.5, 0.0, 2.0};

// What every curve reads from the chart: limit state, design flag and the strain limits (per
// mille; the concrete limit is the design value with the design flag).
struct ChartLimits {
    int limitState, design;
    double eC, eS, eP;
};

// Appends the point of plane (e1, e2) on the section turned by a (rad): N, M1, M2 of the turned
// frame become Mx, My of the section's axes; the curvature is over the turned height.
void AppendPoint(CChartLine& line, double a, double n, double m1, double m2, double e1, double e2, double height) {
    const double mx = m1 * std::cos(a) - m2 * std::sin(a);
    const double my = m1 * std::sin(a) + m2 * std::cos(a);
    double dir = std::fabs(mx) < kNoMoment && std::fabs(my) < kNoMoment ? 0.0 : std::atan2(my, mx);
    if (dir < kDirectionTolerance) dir += vx::kTwoPi;
    dir *= 180.0 / vx::kPi;
    line.GetChartPointList()->push_back(CChartPoint{{a, n, mx, my, m1, dir, e1, e2, (e2 - e1) / height}});
}

int Clamped(int count, int low, int high) { return std::clamp(count, low, high); }

}  // namespace

int CWorkSection::PrepareForChartCalculations(CChart* chart) {
    for (auto& line : *chart->GetChartLineList()) line->Empty();
    if (!DoSelMatParamSetsExist()) return 0;
    if (chart->GetUseDesignEps() && !DoSelDesParamSetsExist()) return 0;
    // Copies left by an earlier design would be doubled: the curve works on the section as it is.
    ClearTempLists();
    MakeTempLists();
    CalcChartAddEpsi(chart->GetLimitState());
    return 1;
}

int CWorkSection::CleanUpAfterChartCalculations() {
    ClearTempLists();
    return 1;
}

int CWorkSection::CalcChartAddEpsi(int limitState) {
    // The section's own force and record are replaced for the preparation and not restored: a
    // chart is computed on a work section made for it.
    auto force = std::make_unique<CForce>();
    auto perm = std::make_unique<CForce>();
    auto res = std::make_unique<CSectionRes>();
    force->SetLimitState(limitState);
    perm->SetLimitState(limitState);
    m_Force = force.get();
    m_PermForce = perm.get();
    m_SectionRes = res.get();

    // The prestress acting on the section as external forces, from the cables' initial strains; the
    // record keeps them as Np, Mxp and Myp. A group without its material leaves the plane untouched.
    double p[3] = {0.0, 0.0, 0.0};
    const bool complete = CalcPrestressExternalForces(&p[0], &p[1], &p[2]) == 1;
    const double t[3] = {-p[0], -p[1], -p[2]};

    double opt[6] = {kDefaultOptions[0], kDefaultOptions[1], kDefaultOptions[2],
                     kDefaultOptions[3], kDefaultOptions[4], kDefaultOptions[5]};
    if (m_Structure) m_Structure->GetConvOptions(opt);
    const int maxCycles = static_cast<int>(opt[0]);
    double tol[3] = {0.0, 0.0, 0.0};
    CalcConvTolerances(tol);

    double q[3], f[3], r[3];
    CalcElasticStrainVector(q);
    InternalForcesPost(limitState, &f[0], &f[1], &f[2]);
    for (int i = 0; i < 3; ++i) r[i] = t[i] - f[i];
    if (!m_PrestGroupList.empty() && complete) {
        m_Force->SetForce(kN, t[0]);
        m_Force->SetForce(kMx, t[1]);
        m_Force->SetForce(kMy, t[2]);
        const double d[3] = {kPerturbation, kPerturbation, kPerturbation};
        const double zero[3] = {0.0, 0.0, 0.0};
        double a[3][3], b[3][3], dm[3][3];
        for (int cycle = 0; cycle < maxCycles; ++cycle) {
            StiffnessMatrixPost(limitState, q, zero, a, 0);
            StiffnessMatrixPost(limitState, q, d, b, 0);
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) dm[i][j] = b[i][j] - a[i][j];
            UpdateStrainVector(r, dm, d, q);
            CalcPhiEps0andKappa(q);
            InternalForcesPost(limitState, &f[0], &f[1], &f[2]);
            for (int i = 0; i < 3; ++i) r[i] = t[i] - f[i];
            if (std::fabs(r[0]) < tol[0] && std::fabs(r[1]) < tol[1] && std::fabs(r[2]) < tol[2]) break;
        }
        // The cables are bonded to this plane even when the cycles did not meet the tolerances.
        const double ref[2] = {m_CoG[0], m_CoG[1]};
        for (const auto& g : m_TempPrestGroupList) g->CalcAddEpssi(q, ref);
    }
    m_Force = nullptr;
    m_PermForce = nullptr;
    m_SectionRes = nullptr;
    return 1;
}

namespace {

// The limits of a chart for a section: the design flag takes the concrete limit of the design set.
ChartLimits LimitsOf(const CChart& chart, const CWorkSection& w) {
    ChartLimits l{chart.GetLimitState(), chart.GetUseDesignEps(), chart.GetEpslimC(), chart.GetEpslimS(),
                  chart.GetEpslimP()};
    if (l.design) l.eC = -1000.0 * w.GetEpslim(l.limitState);
    return l;
}

// y' max - y' min of the turned outline.
double TurnedHeight(const CWorkSection& w) {
    double r[4] = {0.0, 0.0, 0.0, 0.0};
    w.MaxMinCoord(r);
    return r[3] - r[2];
}

// The normal force of the uniform strain e (per mille): the reference force Nc of the searches.
double UniformForce(const CWorkSection& w, int limitState, double e) {
    double n, m1, m2;
    w.InternalForces(limitState, e, e, &n, &m1, &m2);
    return n;
}

}  // namespace

int CWorkSection::CalculateMN(CChart* chart) {
    if (!PrepareForChartCalculations(chart)) return 0;
    const ChartLimits l = LimitsOf(*chart, *this);
    for (auto& line : *chart->GetChartLineList()) {
        const double a = line->GetPhi() * vx::kDegToRad;
        int w = Clamped(line->GetCount(), kMinMN, kMaxMN);
        RotateTempSection(a);
        const double height = TurnedHeight(*this);
        double key[2][12];
        // A table that could not be made was told; its zeros are no capacity to draw.
        if (!CalculateKeyMNChartStrain(l.limitState, l.design, l.eC, l.eS, l.eP, key)) continue;
        double keyForce[2][12];
        for (int i = 0; i < 12; ++i) {
            double n, m1, m2;
            InternalForces(l.limitState, key[0][i], key[1][i], &n, &m1, &m2);
            keyForce[0][i] = n;
            keyForce[1][i] = std::sqrt(m1 * m1 + m2 * m2);
        }
        double sit[2][100];
        StrainSituations(key, sit, keyForce, &w);
        for (int i = 0; i <= w; ++i) {
            double n, m1, m2;
            InternalForces(l.limitState, sit[0][i], sit[1][i], &n, &m1, &m2);
            AppendPoint(*line, a, n, m1, m2, sit[0][i], sit[1][i], height);
        }
    }
    return CleanUpAfterChartCalculations();
}

int CWorkSection::CalculateMK(CChart* chart) {
    if (!PrepareForChartCalculations(chart)) return 0;
    const ChartLimits l = LimitsOf(*chart, *this);
    const bool ec = m_Structure && m_Structure->GetConcrCode() == kNSEN1992;
    const double eNc = ec && ConcrMat() ? -1000.0 * ConcrMat()->GetEpsc2() : l.eC;
    for (auto& line : *chart->GetChartLineList()) {
        const double a = line->GetPhi() * vx::kDegToRad;
        const double n = line->GetN();
        const int count = Clamped(line->GetCount(), kMinPoints, kMaxPoints);
        RotateTempSection(a);
        const double height = TurnedHeight(*this);
        const double nc = UniformForce(*this, l.limitState, eNc);
        double e0 = 0.0;
        if (!CalculateEpsForGivenN(l.limitState, l.design, n, l.eC, l.eS, l.eP, nc, &e0)) continue;
        double e1Max = e0, e2Max = e0;
        CalculateMaxCurvature(l.limitState, l.design, n, l.eC, l.eS, l.eP, nc, e0, &e1Max, &e2Max);
        const double step = (e1Max - e0) / (count - 1);
        bool failed = false;
        for (int t = 0; t < count; ++t) {
            const double e1 = e0 + t * step;
            double e2 = 0.0, m1, m2;
            if (!SearchE2GivenE1(l.limitState, n, nc, e1, &e2, &m1, &m2)) {
                failed = true;
                continue;
            }
            double nn;
            InternalForces(l.limitState, e1, e2, &nn, &m1, &m2);
            AppendPoint(*line, a, nn, m1, m2, e1, e2, height);
        }
        if (failed && m_Structure) m_Structure->Message(kMsgNoConvergence, 1, 0, 0.0, nullptr);
    }
    return CleanUpAfterChartCalculations();
}

int CWorkSection::CalculateMM(CChart* chart) {
    if (!PrepareForChartCalculations(chart)) return 0;
    const ChartLimits l = LimitsOf(*chart, *this);
    const bool ec = m_Structure && m_Structure->GetConcrCode() == kNSEN1992;
    const double eNc = ec && ConcrMat() ? -1000.0 * ConcrMat()->GetEpsc2() : l.eC;
    // A turn of the section does not change a uniform strain's force.
    const double nc = UniformForce(*this, l.limitState, eNc);
    const double phiMin = chart->GetPhiMin() * vx::kDegToRad, phiMax = chart->GetPhiMax() * vx::kDegToRad;
    for (auto& line : *chart->GetChartLineList()) {
        const double n = line->GetN();
        const int count = Clamped(line->GetCount(), kMinPoints, kMaxPoints);
        RotateTempSection(0.0);
        double e0 = 0.0;
        if (!CalculateEpsForGivenN(l.limitState, l.design, n, l.eC, l.eS, l.eP, nc, &e0)) continue;
        const double step = (phiMax - phiMin) / (count - 1);
        for (int t = 0; t < count; ++t) {
            const double a = phiMin + t * step;
            RotateTempSection(a);
            const double height = TurnedHeight(*this);
            double e1 = e0, e2 = e0, nn, m1, m2;
            CalculateMaxCurvature(l.limitState, l.design, n, l.eC, l.eS, l.eP, nc, e0, &e1, &e2);
            InternalForces(l.limitState, e1, e2, &nn, &m1, &m2);
            AppendPoint(*line, a, nn, m1, m2, e1, e2, height);
        }
    }
    return CleanUpAfterChartCalculations();
}

int CWorkSection::CalculateME(CChart* chart) {
    if (!PrepareForChartCalculations(chart)) return 0;
    const ChartLimits l = LimitsOf(*chart, *this);
    const double a = chart->GetPhiMin() * vx::kDegToRad;
    const double end = chart->GetEpslimC2();
    for (auto& line : *chart->GetChartLineList()) {
        const double n = line->GetN();
        int count = Clamped(line->GetCount(), kMinPoints, kMaxPoints);
        RotateTempSection(a);
        const double height = TurnedHeight(*this);
        const double nc = UniformForce(*this, l.limitState, l.eC);
        double e0 = 0.0;
        if (!CalculateEpsForGivenN(l.limitState, l.design, n, l.eC, l.eS, l.eP, nc, &e0)) continue;
        double e1Max = e0, e2Max = e0;
        CalculateMaxCurvature(l.limitState, l.design, n, l.eC, l.eS, l.eP, nc, e0, &e1Max, &e2Max);
        if (end < e1Max) {
            if (m_Structure) m_Structure->Message(kMsgInterval, 1, 0, 0.0, nullptr);
            CleanUpAfterChartCalculations();
            return 0;
        }
        const double start = std::max(l.eC, e1Max);
        double step = 0.0;
        if (std::fabs(end - start) <= kOnePointStrain)
            count = 1;
        else
            step = (end - start) / (count - 1);
        bool failed = false;
        for (int t = 0; t < count; ++t) {
            const double e1 = start + t * step;
            double e2 = 0.0, m1, m2;
            if (!SearchE2GivenE1(l.limitState, n, nc, e1, &e2, &m1, &m2)) {
                failed = true;
                continue;
            }
            double nn;
            InternalForces(l.limitState, e1, e2, &nn, &m1, &m2);
            AppendPoint(*line, a, nn, m1, m2, e1, e2, height);
        }
        if (failed && m_Structure) m_Structure->Message(kMsgNoConvergence, 1, 0, 0.0, nullptr);
    }
    return CleanUpAfterChartCalculations();
}
