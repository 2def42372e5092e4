// The wind buffeting analysis of a calculation frame, in the frequency domain, mode by mode: every
// wind load case (load-case type 3 with a dynamic load of type 1) turns the stored eigen modes of
// the frame's model, the elements' wind areas and the load's wind spectrum into peak node
// displacements, peak node accelerations and one mode record per mode.
//
// Steps of one load case, in WindAnalysis (the element data that no load case changes is made
// once, by MakeWindElement):
// 1. The spectrum (SetWindSpectrum): the structure's of the load's number, else a default one kept
//    for the load case. Coherences below 0.002 become 9.0 (horizontal) and 6.0 (vertical) in the
//    spectrum itself, so that its listing shows what ran. The reference height is the spectrum's,
//    else the top of the structure, measured from the load's ground level.
// 2. Reset (ResetDynamicLoadcase): zero displacements and accelerations at every node, zero section
//    forces at every design section, and no mode record of the load case. Then the mean wind along
//    each element (SetMeanWind) and the coherence factors of each component (MakeCoherence).
// 3. Each mode first..last (WindMode): a mode the model lacks, a failed mode or one without modal
//    mass is left out with a warning. Otherwise the element data of the mode (SetElementMode), the
//    damping, the spectral moments (BEREGNY, which calls QQMAT per frequency and CORR once per load
//    term and component for all the frequencies), the peaks (PeakFactor), the node results
//    (combined over the modes by the root of the sum of squares when the load has more than one
//    mode) and its mode record.
// 4. A load case without any usable mode fails with an error.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analysis/Frame.h"
#include "analysis/ModeNodeResults.h"
#include "model/Analysis.h"
#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/DynLoad.h"
#include "model/EigenMode.h"
#include "model/MemResBase.h"
#include "model/MemResCodes.h"
#include "model/ModeRes.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "model/WindArea.h"
#include "model/WindSpectra.h"
#include "platform/ExpSum.h"
#include "platform/Format.h"
#include "platform/MathConst.h"
#include "platform/Progress.h"

namespace {

constexpr double kAirDensity = 1.25;       // kg/m3
constexpr double kAveragingPeriod = 600.0;  // s
// Coherence decay constant of every direction the spectrum does not set.
constexpr double kDecay = 8.0;
// Smallest mean speed [m/s] across an element in its coherence.
constexpr double kCoherenceSpeedFloor = 5.1;
// A load coefficient or a speed at most this takes no part; a mode component at most kModeFloor.
constexpr double kLoadFloor = 0.1;
constexpr double kModeFloor = 0.001;
// Modal mass in kg from masses in t.
constexpr double kTonne = 1000.0;
// The wind direction in degrees to radians.
constexpr double kWindDegToRad = 0.017453292519944444;
// sigma_a = 39.4384 sqrt(m4): the acceleration's (2 pi)^2, as the system has always taken it.
constexpr double kAccelerationFactor = 39.4384;
// nu T at which s + 0.5772/s has its minimum 2 sqrt(0.5772): e^0.2886.
constexpr double kPeakFactorLowestRate = 1.3346;
constexpr double kEuler = 0.5772;
// Peak factors taken when a moment is too small to give a frequency, or the formula cannot.
constexpr double kDisplacementPeak = 3.0;
constexpr double kAccelerationPeak = 3.5;
constexpr double kSmallMoment = 1e-10;
// Coherence defaults written back into a spectrum whose own are below kNoCoherence.
constexpr double kNoCoherence = 0.002;
constexpr double kDefaultCu = 9.0;
constexpr double kDefaultCw = 6.0;
// The dynamic-load type of a wind load and the result type of its mode records.
constexpr int kWindLoad = 1;
constexpr int kWindRecord = 1;

// Below and above these the element coherence integral takes its two-term form.
constexpr double kSmallLambda = 0.005;
constexpr double kLargeLambda = 100.0;

std::string Warning(int loadcase, int mode, const std::string& why) {
    return vx::Format("Warning! Wind analysis:\r\nLoad case %i, mode no. %i skipped: %s.\r\n", loadcase, mode,
                      why.c_str());
}

std::string PeakWarning(int loadcase, int mode, const char* what, double factor) {
    return vx::Format("Warning! Wind analysis:\r\nLoad case %i, mode no. %i: %s peak factor taken as %.1f.\r\n",
                      loadcase, mode, what, factor);
}

// g(lambda)/lambda^2: the element's own coherence integral over its length, divided by lambda^2
// so that an element of lambda -> 0 gives its whole force spectrum (1) without 0/0.
double OwnCoherence(double lambda) {
    if (lambda < kSmallLambda || lambda > kLargeLambda) return 1.0 / (1.0 + lambda);
    return (lambda + 0.5 * std::expm1(-2.0 * lambda)) / (lambda * lambda);
}

// (1 - e^(-2 lambda))/lambda, which tends to 2 as lambda -> 0.
double CrossFactor(double lambda) { return lambda > 0.0 ? -std::expm1(-2.0 * lambda) / lambda : 2.0; }

}  // namespace

// One element's wind data; the mode-dependent part is refilled for every mode.
struct CFrame::WindElement {
    int no = 0;
    int node[2] = {};
    double length = 0.0;
    double mid[3] = {};     // midpoint, Z from the load's ground level
    double vec[3] = {};     // node 1 to node 2, global
    double T[3][3] = {};    // row i: local axis i in global components
    double mass[6] = {};    // both ends' lumped masses added, t and tm2
    double c[9] = {};       // load coefficients 1..8 (index 0 unused)
    double U1 = 0.0, U2 = 0.0;  // mean speed along local axes 1 and 3, m/s
    double Vc = 0.0;        // mean speed across the element for the coherence, at least 5.1 m/s
    double BL = 0.0;
    // Per mode.
    double phi[6] = {};     // mid-element mode, local axes
    double phiMid[6] = {};  // mid-element mode, global axes
    double term[9] = {};    // load terms 1..8; 0 when not used
    bool used[9] = {};
};

double CFrame::WindPeakFactor(double nu, double fallback, bool* fellBack) {
    const double rate = nu * kAveragingPeriod;
    if (!(rate > kPeakFactorLowestRate)) {
        if (fellBack) *fellBack = true;
        return fallback;
    }
    if (fellBack) *fellBack = false;
    const double s = std::sqrt(2.0 * std::log(rate));
    return s + kEuler / s;
}

CFrame::WindMoments CFrame::BEREGNY(double f, double zeta, double Mstar, const WindForceSpectra& forceSpectra) {
    const double w = vx::kTwoPi * f;
    const double K = w * w * w * w * Mstar * Mstar;
    const double top = 1.5 * f > 5.0 ? 2.0 * f : 5.0;
    const double bounds[7] = {std::log(1e-6),  std::log(0.7 * f), std::log(0.9 * f), std::log(f),
                              std::log(1.1 * f), std::log(1.5 * f), std::log(top)};
    constexpr int kSteps = 16;
    // The frequencies first, panel by panel (a panel's last one is the next one's first, taken
    // twice), so that the spectrum is asked for all of them at once.
    std::vector<double> n, S;
    n.reserve(6 * (kSteps + 1));
    for (int panel = 0; panel < 6; ++panel) {
        const double delta = (bounds[panel + 1] - bounds[panel]) / kSteps;
        for (int i = 0; i <= kSteps; ++i) n.push_back(std::exp(bounds[panel] + i * delta));
    }
    forceSpectra(n, &S);
    WindMoments mom;
    for (int panel = 0, at = 0; panel < 6; ++panel) {
        const double delta = (bounds[panel + 1] - bounds[panel]) / kSteps;
        for (int i = 0; i <= kSteps; ++i, ++at) {
            const double weight = (i == 0 || i == kSteps) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
            const double r = n[at] / f;
            const double H2 = 1.0 / ((1.0 - r * r) * (1.0 - r * r) + (2.0 * zeta * r) * (2.0 * zeta * r));
            const double v = S[at] * H2 / K * delta * weight / 3.0;
            const double n2 = n[at] * n[at];
            mom.m0 += v;
            mom.m2 += v * n2;
            mom.m4 += v * n2 * n2;
            mom.m6 += v * n2 * n2 * n2;
        }
    }
    return mom;
}

CFrame::WindMoments CFrame::BEREGNY(double f, double zeta, double Mstar,
                                    const std::function<double(double)>& forceSpectrum) {
    return BEREGNY(f, zeta, Mstar, [&forceSpectrum](const std::vector<double>& n, std::vector<double>* S) {
        S->resize(n.size());
        for (size_t i = 0; i < n.size(); ++i) (*S)[i] = forceSpectrum(n[i]);
    });
}

void CFrame::QQMAT(int term, int component, double theta, double nS, const std::vector<WindElement>& elements,
                   std::vector<int>* active, std::vector<double>* amplitude) {
    active->clear();
    amplitude->clear();
    const int row = (term == 1 || term == 2 || term == 3 || term == 7) ? 0 : 2;
    const double ct = std::cos(theta), st = std::sin(theta);
    for (int e = 0; e < static_cast<int>(elements.size()); ++e) {
        const WindElement& x = elements[e];
        if (!x.used[term]) continue;
        const double* r = x.T[row];
        const double t = component == 1 ? ct * r[0] + st * r[1] : (component == 2 ? -st * r[0] + ct * r[1] : r[2]);
        if (std::fabs(t) < kModeFloor) continue;
        active->push_back(e);
        amplitude->push_back(std::sqrt(t * t * nS) * x.term[term]);
    }
}

void CFrame::CORR(const double* n, int panel, const WindCoherence& coherence, const std::vector<int>& active,
                  const double* amplitude, double* S, std::vector<double>* work) {
    const int count = static_cast<int>(active.size());
    const size_t rows = static_cast<size_t>(panel) * count;
    // Per frequency and element, once: lambda and the amplitude times its cross factor, so that
    // the pair loop holds one exp and no division. Rows of `count`, one per frequency. The
    // caller keeps the memory between calls: a fresh panel would cost its page faults each time.
    work->resize(2 * rows + 2 * static_cast<size_t>(count) + 2 * static_cast<size_t>(panel));
    double* lambda = work->data();
    double* weight = lambda + rows;
    double* Hrow = weight + rows;
    double* exponent = Hrow + count;
    double* own = exponent + count;
    double* cross = own + panel;
    std::fill(own, own + 2 * panel, 0.0);
    for (int p = 0; p < panel; ++p) {
        double* l = lambda + static_cast<size_t>(p) * count;
        double* wt = weight + static_cast<size_t>(p) * count;
        const double* amp = amplitude + static_cast<size_t>(p) * count;
        for (int a = 0; a < count; ++a) {
            l[a] = coherence.G[active[a]] * n[p];
            wt[a] = amp[a] * CrossFactor(l[a]);
        }
    }
    for (int a = 0; a < count; ++a) {
        // One pass over the pair factors of row a serves every frequency of the panel: the
        // factors are the large array, read from memory once instead of once per frequency.
        const double* H = coherence.H.data() + static_cast<size_t>(coherence.Row(active[a])) * coherence.count;
        for (int b = a + 1; b < count; ++b) Hrow[b] = H[coherence.Row(active[b])];
        const size_t rest = static_cast<size_t>(count - a - 1);
        for (int p = 0; p < panel; ++p) {
            const double* l = lambda + static_cast<size_t>(p) * count;
            const double* wt = weight + static_cast<size_t>(p) * count;
            const double* amp = amplitude + static_cast<size_t>(p) * count;
            const double le = l[a];
            own[p] += amp[a] * amp[a] * OwnCoherence(le);
            // sinh(le) sinh(lj) e^(-2Hn) / (le lj), written so that no factor overflows: the
            // exponent le + lj - 2Hn stays moderate where each sinh alone would not. The
            // exponents of a row are made first so that their exponentials run as vectors.
            for (int b = a + 1; b < count; ++b) exponent[b] = le + l[b] - 2.0 * Hrow[b] * n[p];
            cross[p] += wt[a] * vx::ExpDot(wt + a + 1, exponent + a + 1, rest) / 4.0;
        }
    }
    for (int p = 0; p < panel; ++p) {
        const double sum = 2.0 * cross[p] + own[p];
        S[p] = sum > 0.0 && std::isfinite(sum) ? sum : 0.0;
    }
}

double CFrame::CORR(double n, const WindCoherence& coherence, const std::vector<int>& active,
                    const std::vector<double>& amplitude) {
    double S = 0.0;
    std::vector<double> work;
    CORR(&n, 1, coherence, active, amplitude.data(), &S, &work);
    return S;
}

namespace {

using WindElement = CFrame::WindElement;
using WindCoherence = CFrame::WindCoherence;

// What every load case of one run shares: where the results go, how a warning is told, the
// element data that no load case changes (WindElements) and the top of the structure.
struct WindRun {
    CMemResBase* store = nullptr;
    CModel* model = nullptr;
    const CNodeList* nodes = nullptr;
    int structureNo = 0;
    int modelNo = 0;
    vx::CStaticText* progress = nullptr;
    std::function<void(const std::string&)> warn;
    std::vector<WindElement> elements;
    double top = 0.0;
    ModeShapeCache* shapes = nullptr;
};

// One wind load case's inputs, its spectrum (the structure's or one kept here), the reference
// height and the coherence data of its three turbulence components.
struct WindCase {
    int lcNo = 0;
    int first = 0, last = 0;
    double vb = 0.0, r = 0.0, theta = 0.0, zetaS = 0.0, ground = 0.0;
    std::unique_ptr<CWindSpectra> own;
    CWindSpectra* spectrum = nullptr;
    double zref = 0.0;
    WindCoherence coherence[3];
};

// One element's geometry, axes, masses and load coefficients.
WindElement MakeWindElement(CElement* e, const CNode* n1, const CNode* n2, CStructure* structure, int anType) {
    WindElement x;
    x.no = e->GetNo();
    x.node[0] = e->GetNodeNo1();
    x.node[1] = e->GetNodeNo2();
    x.length = e->GetLength();
    const double p1[3] = {n1->GetX(), n1->GetY(), n1->GetZ()}, p2[3] = {n2->GetX(), n2->GetY(), n2->GetZ()};
    for (int i = 0; i < 3; ++i) {
        x.mid[i] = 0.5 * (p1[i] + p2[i]);
        x.vec[i] = p2[i] - p1[i];
    }
    e->MakeTransMatrix(structure);
    e->GetTransMatrix(x.T);
    for (const auto& ms : *e->GetMassList()) {
        double m[12];
        e->FixedEndMass(structure, ms.get(), m, 2, anType);
        for (int k = 0; k < 6; ++k) x.mass[k] += m[k] + m[6 + k];
    }
    double area[2][5];
    e->CalcWindArea(area);
    const double q = kAirDensity * x.length;
    const double* L = area[0];
    const double* N = area[1];
    x.c[1] = q * L[0];
    x.c[2] = q * N[2] / 2.0 + q * N[0] / 2.0;
    x.c[3] = q * N[1];
    x.c[4] = q * N[0];
    x.c[5] = q * L[2] / 2.0 + q * L[0] / 2.0;
    x.c[6] = q * L[1];
    x.c[7] = q * L[3];
    x.c[8] = q * L[4] / 2.0;
    x.BL = e->GetBL();
    return x;
}

// Step 1: the load's spectrum, its coherence defaults written back, and the reference height.
void SetWindSpectrum(CStructure* structure, const CDynLoad& dyn, double top, WindCase* wc) {
    wc->spectrum = dyn.GetWindSpectraNo() != 0 ? structure->GetWindSpectraPtr(dyn.GetWindSpectraNo()) : nullptr;
    if (!wc->spectrum) {
        wc->own = std::make_unique<CWindSpectra>();
        wc->own->SetDefaultSpectra();
        wc->spectrum = wc->own.get();
    }
    CWindSpectra* spectrum = wc->spectrum;
    if (spectrum->GetHorCoherence() < kNoCoherence) spectrum->SetHorCoherence(kDefaultCu);
    if (spectrum->GetVerCoherence() < kNoCoherence) spectrum->SetVerCoherence(kDefaultCw);
    const bool ownHeight = wc->own == nullptr && spectrum->GetRefHeight() > 0.001;
    wc->zref = (ownHeight ? spectrum->GetRefHeight() : top) - wc->ground;
}

// The mean wind of the load case along each element.
void SetMeanWind(const WindCase& wc, std::vector<WindElement>* elements) {
    const double ct = std::cos(wc.theta), st = std::sin(wc.theta);
    for (WindElement& x : *elements) {
        const double V = wc.spectrum->CalcWindSpeed(wc.vb, wc.r, x.mid[2] - wc.ground);
        x.U1 = V * (ct * x.T[0][0] + st * x.T[0][1]);
        x.U2 = V * (ct * x.T[2][0] + st * x.T[2][1]);
        x.Vc = std::max(std::sqrt(x.U1 * x.U1 + x.U2 * x.U2), kCoherenceSpeedFloor);
    }
}

// The coherence factors of one turbulence component with the decay constants A (along the wind,
// across it, vertical). Pair factors only between elements with a wind load: the others never
// take part, and on a deck with many cross beams they would make the matrix several times larger.
void MakeCoherence(const std::vector<WindElement>& elements, double theta, const double A[3], WindCoherence* h) {
    const int ne = static_cast<int>(elements.size());
    const double ct = std::cos(theta), st = std::sin(theta);
    std::vector<int> loaded;
    h->slot.assign(ne, -1);
    for (int i = 0; i < ne; ++i)
        if (std::any_of(elements[i].c + 1, elements[i].c + 9, [](double c) { return std::fabs(c) > kLoadFloor; })) {
            h->slot[i] = static_cast<int>(loaded.size());
            loaded.push_back(i);
        }
    const int nh = static_cast<int>(loaded.size());
    h->count = nh;
    h->G.assign(ne, 0.0);
    h->H.assign(static_cast<size_t>(nh) * nh, 0.0);
    for (int i = 0; i < ne; ++i) {
        const WindElement& a = elements[i];
        h->G[i] = std::hypot(A[0] * a.vec[0], A[1] * a.vec[1], A[2] * a.vec[2]) / (2.0 * a.Vc);
    }
    for (int si = 0; si < nh; ++si) {
        const WindElement& a = elements[loaded[si]];
        for (int sj = si + 1; sj < nh; ++sj) {
            const WindElement& b = elements[loaded[sj]];
            const double dX = b.mid[0] - a.mid[0], dY = b.mid[1] - a.mid[1], dZ = b.mid[2] - a.mid[2];
            const double dx = ct * dX + st * dY, dy = -st * dX + ct * dY, dz = dZ;
            const double s = std::sqrt(dx * dx + dy * dy + dz * dz);
            double w = std::hypot(A[0] * dx, A[1] * dy, A[2] * dz);
            // Elements closer than their mean length count as that far apart; two with one
            // midpoint have no direction to scale along and stay fully coherent.
            const double meanLength = 0.5 * (a.length + b.length);
            if (s > 0.0 && meanLength > s) w *= meanLength / s;
            const double H = w / (a.Vc + b.Vc);
            h->H[static_cast<size_t>(si) * nh + sj] = H;
            h->H[static_cast<size_t>(sj) * nh + si] = H;
        }
    }
}

// One element's mode shape at mid-element, its load terms of the mode, and its share of the
// modal mass and of the aerodynamic damping sum (both added to *Mstar and *A).
void SetElementMode(const WindRun& run, int mode, WindElement* px, double* Mstar, double* A) {
    WindElement& x = *px;
    // A node without a stored shape stands still in the mode.
    double d1[6], d2[6];
    run.shapes->Get(mode, x.node[0], d1);
    run.shapes->Get(mode, x.node[1], d2);
    for (int k = 0; k < 6; ++k) x.phiMid[k] = 0.5 * (d1[k] + d2[k]);
    for (int i = 0; i < 3; ++i) {
        x.phi[i] = x.phi[3 + i] = 0.0;
        for (int j = 0; j < 3; ++j) {
            x.phi[i] += x.phiMid[j] * x.T[i][j];
            x.phi[3 + i] += x.phiMid[3 + j] * x.T[i][j];
        }
    }
    for (int k = 0; k < 6; ++k) *Mstar += kTonne * x.mass[k] * x.phiMid[k] * x.phiMid[k];
    // (coefficient, speed, mode component) of each load term, 1-based.
    const struct {
        int c;
        double U;
        int d;
    } kTerms[9] = {{0, 0, 0},    {1, x.U1, 1}, {2, x.U2, 1}, {6, x.U1, 3}, {4, x.U2, 3},
                   {5, x.U1, 3}, {3, x.U2, 1}, {7, x.U1, 5}, {8, x.U1, 5}};
    for (int k = 1; k <= 8; ++k) {
        const double c = x.c[kTerms[k].c], U = kTerms[k].U, p = x.phi[kTerms[k].d - 1];
        x.used[k] = std::fabs(c) > kLoadFloor && std::fabs(U) > kLoadFloor && std::fabs(p) > kModeFloor;
        x.term[k] = x.used[k] ? c * U * p : 0.0;
    }
    *A += (std::fabs(x.c[1]) * std::fabs(x.U1) + x.c[2] * std::fabs(x.U2)) * x.phi[0] * x.phi[0] +
          (std::fabs(x.c[4]) * std::fabs(x.U2) + x.c[5] * std::fabs(x.U1)) * x.phi[2] * x.phi[2] +
          x.BL * x.c[8] * std::fabs(x.U1) * x.phi[4] * x.phi[4];
}

// The peak factor of a process with spectral moments lower and higher (m0 and m2, or m4 and m6):
// the fallback when the lower moment is too small, with a warning when the formula cannot give it.
double PeakFactor(const WindRun& run, const WindCase& wc, int mode, const char* what, double lower, double higher,
                  double fallback) {
    if (lower < kSmallMoment) return fallback;
    bool fell = false;
    const double k = CFrame::WindPeakFactor(std::sqrt(higher / lower), fallback, &fell);
    if (fell) run.warn(PeakWarning(wc.lcNo, mode, what, k));
    return k;
}

// Without a wind area on any element the wind has nothing to push on: the wind load cases are
// named in a warning.
void WarnWithoutWindAreas(const CElementList& elements, const CLoadcaseList& loadcases,
                          const std::function<void(const std::string&)>& warn) {
    for (const auto& e : elements) {
        if (!e || e->GetNo() < 1) continue;
        double areas[2][5];
        e->CalcWindArea(areas);
        for (const auto& row : areas)
            for (double a : row)
                if (a != 0.0) return;
    }
    std::string cases;
    for (const auto& lc : loadcases)
        if (lc && lc->GetType() == 3 && lc->GetDynLoadPtr() && lc->GetDynLoadPtr()->GetType() == kWindLoad)
            cases += (cases.empty() ? "" : ", ") + std::to_string(lc->GetLoadcaseNo());
    if (!cases.empty())
        warn(vx::Format("Warning! Wind analysis:\r\nNo element of the model has a wind area (WINDFACT): the wind "
                        "pushes on nothing, and load cases %s get no response. Give the elements the wind meets "
                        "their wind areas by WINDFACT.\r\n",
                        cases.c_str()));
}

// Step 3, one mode: false when it is left out (with a warning). Otherwise its damping, spectral
// moments, peaks, node results (combined over the modes when `combine`) and mode record.
bool WindMode(WindRun& run, WindCase& wc, int m, bool combine, ModeNodeResults* results) {
    const CEigenMode* mode = run.model->GetEigenModePtr(m);
    if (!mode || mode->GetEigenFreq() == -1.0) {
        run.warn(Warning(wc.lcNo, m, "no such eigenmode"));
        return false;
    }
    const double f = mode->GetEigenFreq();
    if (mode->GetCalcStatus() == MODE_STATUS_FAILED || !(f > 0.0)) {
        run.warn(Warning(wc.lcNo, m, "eigenmode failed"));
        return false;
    }
    if (mode->GetCalcStatus() == MODE_STATUS_NOT_CONVERGED)
        run.warn(NotConvergedModeWarning("Wind analysis", wc.lcNo, m));
    // The element data of the mode, the modal mass and the aerodynamic damping sum.
    double Mstar = 0.0, A = 0.0;
    for (WindElement& x : run.elements) SetElementMode(run, m, &x, &Mstar, &A);
    if (!(Mstar > 0.0)) {
        run.warn(Warning(wc.lcNo, m, "no mass"));
        return false;
    }

    // Damping and the spectrum at the reference height.
    CWindSpectra* spectrum = wc.spectrum;
    const double omega = vx::kTwoPi * f;
    const double zetaA = spectrum->GetAeroInclude() != 0 ? A / (2.0 * omega * Mstar) : 0.0;
    const double zeta = wc.zetaS + zetaA;
    const double Vref = spectrum->CalcWindSpeed(wc.vb, wc.r, wc.zref);
    spectrum->Update(wc.vb, wc.r, wc.zref);

    // The spectral moments. An element's part in a load term and component does not depend on
    // the frequency, only its amplitude does: all frequencies of the mode run in one panel.
    std::vector<int> active;
    std::vector<double> amplitude, amplitudes, part, work;
    const CFrame::WindMoments mom =
        CFrame::BEREGNY(f, zeta, Mstar, [&](const std::vector<double>& n, std::vector<double>* S) {
            const int panel = static_cast<int>(n.size());
            std::vector<double> nS(3 * n.size(), 0.0);
            for (int p = 0; p < panel; ++p)
                spectrum->CalcSpectra(n[p], Vref, 0.0, 0.0, &nS[3 * p], &nS[3 * p + 1], &nS[3 * p + 2]);
            S->assign(n.size(), 0.0);
            part.resize(n.size());
            for (int k = 1; k <= 8; ++k)
                for (int c = 1; c <= 3; ++c) {
                    amplitudes.clear();
                    for (int p = 0; p < panel; ++p) {
                        CFrame::QQMAT(k, c, wc.theta, nS[3 * p + c - 1], run.elements, &active, &amplitude);
                        amplitudes.insert(amplitudes.end(), amplitude.begin(), amplitude.end());
                    }
                    if (active.empty()) continue;
                    CFrame::CORR(n.data(), panel, wc.coherence[c - 1], active, amplitudes.data(), part.data(), &work);
                    for (int p = 0; p < panel; ++p) (*S)[p] += part[p];
                }
        });
    if (run.progress)
        run.progress->SetWindowText(vx::Format("%-9s%3i%-10s%10.6f", "Mode no. ", m, "   dR0 =  ", mom.m0));

    // The peaks.
    const double sigmaR = std::sqrt(mom.m0);
    const double kr = PeakFactor(run, wc, m, "displacement", mom.m0, mom.m2, kDisplacementPeak);
    const double rmax = kr * sigmaR;
    const double sigmaA = kAccelerationFactor * std::sqrt(mom.m4);
    const double ka = PeakFactor(run, wc, m, "acceleration", mom.m4, mom.m6, kAccelerationPeak);
    const double amax = ka * sigmaA;

    results->Add(run.shapes, m, rmax, amax, combine);

    double values[CModeRes::kValueCount] = {};
    const double record[12] = {wc.zetaS, zetaA, zeta, f, sigmaR, kr, rmax, sigmaA, ka, amax, wc.zref, Vref};
    std::copy(std::begin(record), std::end(record), values);
    CModeRes rec(m, kWindRecord);
    rec.SetModeRes(values);
    run.store->LoadcaseModeResInBase(0, BASE_WRITE, run.structureNo, wc.lcNo, run.modelNo, &rec);
    return true;
}

}  // namespace

int CFrame::WindAnalysis(vx::CStaticText* progress) {
    m_RunErrors.clear();
    m_RunWarnings.clear();
    CModel* model = m_Structure ? m_Structure->GetModelPtr(m_ModelNo) : nullptr;
    CMemResBase* store = m_MemResBase;
    if (!model || !store) {
        m_RunErrors = vx::Format("Error! Wind analysis:\r\nNo model %i with eigenmodes and results to read.\r\n", m_ModelNo);
        DisplayMessage(MSG_ERROR, 0, &m_RunErrors);
        return 0;
    }
    WindRun run;
    run.store = store;
    run.model = model;
    run.nodes = &m_Nodes;
    run.structureNo = m_StructureNo;
    run.modelNo = m_ModelNo;
    run.progress = progress;
    ModeShapeCache shapes(store, m_Nodes, m_StructureNo, m_ModelNo);
    run.shapes = &shapes;
    run.warn = [this](const std::string& text) {
        m_RunWarnings += text;
        DisplayMessage(MSG_WARNING, 0, &text);
    };
    for (const auto& e : m_Elements) {
        if (!e || e->GetNo() < 1) continue;
        const CNode* n1 = GetNodePtr(e->GetNodeNo1());
        const CNode* n2 = GetNodePtr(e->GetNodeNo2());
        if (!n1 || !n2) continue;
        run.top = std::max({run.top, n1->GetZ(), n2->GetZ()});
        run.elements.push_back(MakeWindElement(e.get(), n1, n2, m_Structure, m_AnType));
    }

    WarnWithoutWindAreas(m_Elements, m_Loadcases, run.warn);

    int skipped = 0;
    bool ok = true;
    for (const auto& lc : m_Loadcases) {
        if (!lc || lc->GetType() != 3) continue;
        const CDynLoad* dyn = lc->GetDynLoadPtr();
        if (!dyn || dyn->GetType() != kWindLoad) continue;
        WindCase wc;
        wc.lcNo = lc->GetLoadcaseNo();
        wc.first = dyn->GetFirstMode();
        wc.last = dyn->GetLastMode();
        wc.vb = dyn->GetWindSpeed();
        wc.r = dyn->GetRoughness();
        wc.theta = dyn->GetWindDirection() * kWindDegToRad;
        wc.zetaS = dyn->GetDampingRatio();
        wc.ground = dyn->GetGroundLevel();
        SetWindSpectrum(m_Structure, *dyn, run.top, &wc);
        ResetDynamicLoadcase(store, m_Nodes, m_Elements, m_StructureNo, m_ModelNo, wc.lcNo);
        SetMeanWind(wc, &run.elements);
        const double Cu = wc.spectrum->GetHorCoherence(), Cw = wc.spectrum->GetVerCoherence();
        const double decay[3][3] = {{kDecay, Cu, kDecay}, {kDecay, kDecay, kDecay}, {kDecay, Cw, kDecay}};
        for (int c = 0; c < 3; ++c) MakeCoherence(run.elements, wc.theta, decay[c], &wc.coherence[c]);

        const bool combine = wc.last - wc.first + 1 > 1;
        std::vector<std::pair<int, double>> used;  // the modes used, with their frequencies
        ModeNodeResults results(store, m_Nodes, m_StructureNo, wc.lcNo);
        for (int m = wc.first; m <= wc.last; ++m) {
            if (WindMode(run, wc, m, combine, &results))
                used.emplace_back(m, model->GetEigenModePtr(m)->GetEigenFreq());
            else
                ++skipped;
        }
        results.Write();
        if (const std::string close = CloseModesWarning("Wind analysis", wc.lcNo, used); combine && !close.empty())
            run.warn(close);
        // 4.
        if (used.empty()) {
            const std::string text =
                vx::Format("Error! Wind analysis:\r\nLoad case %i: no usable eigenmode.\r\n", wc.lcNo);
            m_RunErrors += text;
            DisplayMessage(MSG_ERROR, 0, &text);
            ok = false;
        }
    }
    return ok ? 1 + skipped : 0;
}
