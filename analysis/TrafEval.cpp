#include "analysis/TrafEval.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "analysis/Frame.h"
#include "analysis/TrafUnitResults.h"
#include "analysis/TrainLoad.h"
#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/Element.h"
#include "model/MemResBase.h"
#include "model/MemResCodes.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "model/TrafLoad.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/Progress.h"

// One evaluation of a traffic load (CFrame::CalcTrafSectForces):
//  1. The positions are read once from the frame's unit load cases and the line; the work data are
//     allocated once and owned by the call, the traffic store is released when the call returns,
//     whatever the path (a failure included).
//  2. Per design section: the unit-load rows are fetched from the traffic store once and serve every
//     track and extreme; each track adds its governing arrangements to the twelve sums; the names
//     and the twelve result sets T .. T + 11 are written; the sums and flags are zeroed.
//  3. The contributed flags are cleared only at the start: once a lane load or train has marked a
//     position for an extreme, that extreme's names are written wherever its sum exceeds 0.01.
namespace {

constexpr double kForceTol = 0.001;  // an influence at or below this (kN or kNm per unit load) loads nothing
constexpr double kNameTol = 0.01;    // a governing sum must exceed this to be named
constexpr double kDistTol = 1e-6;    // m: distances between positions this close count as equal
// Two values of a concentrated load this close (relative) are equal: a tie that rounding alone
// decides would go to either side of a symmetric section by the way the frame was solved.
constexpr double kTieTol = 1e-9;

// True when v beats `best` in the direction of extreme m (0 largest, 1 smallest) by more than a
// tie: the first position along the line keeps a tie.
inline bool Beats(int m, double v, double best) {
    const double tie = kTieTol * std::max(std::fabs(v), std::fabs(best));
    return m == 0 ? v > best + tie : v < best - tie;
}
// Message 41002.
const char* const kTextNoMemory = "Error!\n\nUnable to allocate enough memory! Run will be terminated!";

// (f[n + 1]·ecc + f[n])·scale for component i: the influence of a load at eccentricity ecc.
inline double EccInfluence(const double* f, const double* fe, int i, double ecc, double scale) {
    return (fe[i] * ecc + f[i]) * scale;
}

bool IsRoad(int type) { return type == TRAF_ROAD || type == TRAF_ROAD_VAR; }

}  // namespace

int CalcDistrTrafLoad(const CTrafTrack& track, const CTrafPositions& pos, int t, CTrafWork& work, bool withDispl) {
    double q = 0.0;
    track.GetTrafTrackValues(nullptr, nullptr, &q, nullptr, nullptr, nullptr, nullptr, nullptr);
    q = std::fabs(q);
    const double* g0[6];
    const double* g1[6];
    const double* h0[6];
    const double* h1[6];
    for (int i = 0; i < 6; ++i) {
        g0[i] = work.Influence(0, i);
        g1[i] = work.Influence(1, i);
        h0[i] = work.DisplInfluence(0, i);
        h1[i] = work.DisplInfluence(1, i);
    }
    for (int p = 0; p < pos.GetPosCount(); ++p) {
        const int n = pos.Centric(p);
        const double d = pos.LaneWidth(p);
        // (f[n + 1]·ecc + f[n])·d for both eccentricities (FillInfluences).
        double fmin[6], fmax[6], gmin[6] = {}, gmax[6] = {};
        for (int i = 0; i < 6; ++i) {
            fmin[i] = g0[i][p] * d;
            fmax[i] = g1[i][p] * d;
        }
        if (withDispl)
            for (int i = 0; i < 6; ++i) {
                gmin[i] = h0[i][p] * d;
                gmax[i] = h1[i][p] * d;
            }
        // The lane's vector at each eccentricity, q times each value: what every extreme it is
        // favourable for adds (the companion forces).
        double qmin[6], qmax[6], qgmin[6] = {}, qgmax[6] = {};
        for (int i = 0; i < 6; ++i) {
            qmin[i] = q * fmin[i];
            qmax[i] = q * fmax[i];
        }
        if (withDispl)
            for (int i = 0; i < 6; ++i) {
                qgmin[i] = q * gmin[i];
                qgmax[i] = q * gmax[i];
            }
        auto add = [&](int k, const double* fv, const double* gv, int slot) {
            double* sums = work.Sums(k);
            for (int i = 0; i < 6; ++i) sums[i] += fv[i];
            if (withDispl) {
                double* dsums = work.DisplSums(k);
                for (int i = 0; i < 6; ++i) dsums[i] += gv[i];
            }
            work.Flags(t, k)[slot] += 1;
            work.Contributed(k) = 1;
        };
        for (int c = 0; c < 6; ++c) {
            const double lo = fmin[c], hi = fmax[c];
            if (std::fabs(lo) <= kForceTol && std::fabs(hi) <= kForceTol) continue;
            // Ties between the eccentricities go to EccMin (slot n - 1).
            if (lo >= hi && lo > kForceTol) add(c, qmin, qgmin, n - 1);
            if (hi > lo && hi > kForceTol) add(c, qmax, qgmax, n);
            if (lo <= hi && lo < -kForceTol) add(c + 6, qmin, qgmin, n - 1);
            if (hi < lo && hi < -kForceTol) add(c + 6, qmax, qgmax, n);
        }
    }
    return 1;
}

int CheckDistConsTraf(const CTrafPositions& pos, int j, int c, int m, int n, double a, double b,
                      const CTrafFound& found, int type) {
    if (j < 0 || j > 2) return 0;
    const double s = pos.Station(n);
    if (type == TRAF_ROAD_VAR && a > b) b = a;
    // The loads already placed for this component and extreme, in their order: a load of 0 kN
    // (never placed) leaves the others their rules towards the loads that are.
    int placed[2] = {};
    int count = 0;
    for (int i = 0; i < j; ++i)
        if (found[i][c][m] > 0) placed[count++] = found[i][c][m];
    if (count == 0) return 1;
    // Stations are sums of element lengths: two positions an axle distance apart may differ from
    // it in the last digits, and must count as that distance.
    const double tol = kDistTol;
    const double s1 = pos.Station(placed[0]);
    const double d1 = std::fabs(s - s1);
    if (j == 1 || count == 1) {
        const double limit = j == 1 ? a : b;
        if (type != TRAF_ROAD_VAR) return d1 >= limit - tol ? 1 : 0;
        if (j == 1) {
            // P2 may stand between A (less up to half a position) and B from P1.
            double tau = 0.0;
            if (pos.Width(placed[0]) > b - a) tau = std::min(a / 2, pos.Width(placed[0]));
            return a - tau - tol <= d1 && d1 <= b + tol ? 1 : 0;
        }
        // P3 beside the one load placed, A from it within the tolerance of its position.
        const double tau = std::min(a / 2, pos.Width(placed[0]));
        return a - tau - tol <= d1 && d1 <= a + tau + tol && s != s1 ? 1 : 0;
    }
    const double s2 = pos.Station(placed[1]);
    const double d2 = std::fabs(s - s2);
    if (type != TRAF_ROAD_VAR) return d1 >= b - tol && d2 >= b - tol ? 1 : 0;
    const double tau1 = std::min(a / 2, pos.Width(placed[0]));
    if (d1 < a - tau1 - tol) return 0;
    const double tau2 = std::min(a / 2, pos.Width(placed[1]));
    if (d2 < a - tau2 - tol) return 0;
    // P3 far from both loads.
    if (d1 > 1e-5 && d2 > 1e-5 && d1 > a + tau2 + tol && d2 > a + tau2 + tol) return 0;
    // Never between P1 and P2, both ends included.
    if (std::min(s1, s2) <= s && s <= std::max(s1, s2)) return 0;
    return 1;
}

namespace {

// The places, in list order, whose positions stand closer than `limit` to the position at place
// c: [lo, hi), c among them. The positions run along the list (CTrafPositions::Ordered), so the
// distance grows away from c on either side and the places are found by bisection, with the same
// comparison CheckDistConsTraf makes.
std::pair<int, int> PlacesWithin(const CTrafPositions& pos, int c, double limit) {
    if (!(limit > 0.0)) return {c, c};
    const double s0 = pos.Station(pos.Centric(c));
    auto near = [&](int p) { return std::fabs(pos.Station(pos.Centric(p)) - s0) < limit; };
    int lo = 0, hi = c;  // the first place of [0, c] that is near
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (near(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    int a = c + 1, b = pos.GetPosCount();  // the first place after c that is not near
    while (a < b) {
        const int mid = a + (b - a) / 2;
        if (near(mid))
            a = mid + 1;
        else
            b = mid;
    }
    return {lo, a};
}

// The best place of concentrated load j for component c and extreme m among the places of
// `ranges` (in list order), as FindConsTrafLoad's walk takes them.
void BestOfPlaces(const CTrafPositions& pos, const CTrafWork& work, int c, int j, int m, double p,
                  const std::vector<std::pair<int, int>>& ranges, double* extreme, int best[2][2], CTrafFound& found) {
    const double* g[2] = {work.Influence(0, c), work.Influence(1, c)};
    const double sign = m == 0 ? 1.0 : -1.0;
    for (const auto& [from, to] : ranges)
        for (int q = from; q < to; ++q)
            for (int e = 0; e < 2; ++e) {
                // (f[n + 1]·ecc + f[n])·P; a value that does not pass the extreme cannot beat it.
                const double v = g[e][q] * p;
                if (!(sign * v > sign * *extreme) || !Beats(m, v, *extreme)) continue;
                *extreme = v;
                best[m][0] = pos.Centric(q);
                best[m][1] = e;
                found[j][c][m] = pos.Centric(q);
            }
}

}  // namespace

int FindConsTrafLoad(const CTrafPositions& pos, const CTrafWork& work, int c, int j, double a, double b, double p,
                     int best[2][2], CTrafFound& found, int type) {
    double largest = kForceTol, smallest = -kForceTol;
    // Positions along the list and a track whose axles only keep a distance: the places a load
    // may not take are a window around each load placed, and every other place is taken in list
    // order, as the walk below takes them.
    if (j == 0) {
        // The first load has no distance to keep: both extremes in one walk, each as its own.
        const double* g[2] = {work.Influence(0, c), work.Influence(1, c)};
        for (int q = 0; q < pos.GetPosCount(); ++q)
            for (int e = 0; e < 2; ++e) {
                const double v = g[e][q] * p;
                for (int m = 0; m < 2; ++m) {
                    double& extreme = m == 0 ? largest : smallest;
                    if (!(m == 0 ? v > extreme : v < extreme) || !Beats(m, v, extreme)) continue;
                    extreme = v;
                    best[m][0] = pos.Centric(q);
                    best[m][1] = e;
                    found[j][c][m] = pos.Centric(q);
                }
            }
        return 1;
    }
    if (type != TRAF_ROAD_VAR && pos.Ordered() && j >= 1 && j <= 2) {
        const int count = pos.GetPosCount();
        for (int m = 0; m < 2; ++m) {
            std::vector<std::pair<int, int>> windows;
            bool known = true;
            for (int i = 0; i < j; ++i) {
                const int placed = found[i][c][m];
                if (placed <= 0) continue;
                const int at = pos.IndexOf(placed);
                if (at < 0)
                    known = false;
                else
                    windows.push_back(PlacesWithin(pos, at, (j == 1 ? a : b) - kDistTol));
            }
            if (!known) break;
            std::sort(windows.begin(), windows.end());
            std::vector<std::pair<int, int>> ranges;
            int from = 0;
            for (const auto& [lo, hi] : windows) {
                if (lo > from) ranges.emplace_back(from, lo);
                from = std::max(from, hi);
            }
            if (from < count) ranges.emplace_back(from, count);
            BestOfPlaces(pos, work, c, j, m, p, ranges, m == 0 ? &largest : &smallest, best, found);
            if (m == 1) return 1;
        }
        largest = kForceTol;
        smallest = -kForceTol;
    }
    const double* g[2] = {work.Influence(0, c), work.Influence(1, c)};
    for (int m = 0; m < 2; ++m) {
        for (int q = 0; q < pos.GetPosCount(); ++q) {
            const int n = pos.Centric(q);
            if (!CheckDistConsTraf(pos, j, c, m, n, a, b, found, type)) continue;
            for (int e = 0; e < 2; ++e) {
                const double v = g[e][q] * p;
                if (m == 0 && Beats(0, v, largest)) {
                    largest = v;
                    best[0][0] = n;
                    best[0][1] = e;
                    found[j][c][0] = n;
                } else if (m == 1 && Beats(1, v, smallest)) {
                    smallest = v;
                    best[1][0] = n;
                    best[1][1] = e;
                    found[j][c][1] = n;
                }
            }
        }
    }
    return 1;
}

int CalcConsTrafLoad(const CTrafTrack& track, const CTrafPositions& pos, int t, CTrafWork& work, bool withDispl) {
    double eccMax = 0.0, eccMin = 0.0, p[3] = {}, a = 0.0, b = 0.0;
    track.GetTrafTrackValues(&eccMax, &eccMin, nullptr, &p[0], &p[1], &p[2], &a, &b);
    CTrafFound found = {};
    for (int c = 0; c < 6; ++c) {
        for (int j = 0; j < 3; ++j) {
            int best[2][2] = {};
            if (std::fabs(p[j]) <= 0.0001) continue;
            // A component no position of which reaches the threshold places no load: no walk.
            if (work.InfluenceSize(c) * std::fabs(p[j]) < 0.5 * kForceTol) continue;
            FindConsTrafLoad(pos, work, c, j, a, b, p[j], best, found, track.GetTrafType());
            for (int m = 0; m < 2; ++m) {
                const int n = best[m][0];
                if (n == 0) continue;
                const int k = m == 0 ? c : c + 6;
                const double ecc = best[m][1] == 1 ? eccMax : eccMin;
                double* sums = work.Sums(k);
                double* dsums = work.DisplSums(k);
                for (int i = 0; i < 6; ++i) {
                    sums[i] += EccInfluence(work.Force(n), work.Force(n + 1), i, ecc, p[j]);
                    if (withDispl) dsums[i] += EccInfluence(work.Displ(n), work.Displ(n + 1), i, ecc, p[j]);
                }
                work.Flags(t, k)[n + best[m][1] - 1] += j + 1;
            }
        }
    }
    return 1;
}

void WriteTrafPosData(CTrafWork& work, int t, double q, int type) {
    const int positions = work.GetULcCount() / 2;
    for (int k = 0; k < kTrafExtremes; ++k) {
        if (!work.Contributed(k) || std::fabs(work.Sums(k)[k % 6]) <= kNameTol) continue;
        const int* flags = work.Flags(t, k);
        std::string& name = work.Name(t, k);
        name.assign(static_cast<size_t>(positions), '0');
        const bool noLane = IsRoad(type) && std::fabs(q) < 1e-5;
        size_t at = 0;
        for (int p = 1; p <= positions; ++p, ++at) {
            const int a = flags[2 * p - 2], b = flags[2 * p - 1];
            int code = b <= 0 ? a : a + b + 5;
            // Without a lane load, the positions it marked alone are unloaded.
            if (noLane && (code == 1 || code == 6)) code = 0;
            // "%i" of the code: one digit in all but the rarest cases.
            if (code >= 0 && code <= 9) {
                name[at] = static_cast<char>('0' + code);
            } else {
                const std::string digits = vx::Format("%i", code);
                name.replace(at, 1, digits);
                at += digits.size() - 1;
            }
        }
    }
}

void FillInfluences(const CTrafTrack& track, const CTrafPositions& pos, CTrafWork& work, bool withDispl) {
    double eccMax = 0.0, eccMin = 0.0;
    track.GetTrafTrackValues(&eccMax, &eccMin, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    const int count = pos.GetPosCount();
    for (int forces = 1; forces >= (withDispl ? 0 : 1); --forces)
        for (int i = 0; i < 6; ++i) {
            double* g0 = forces ? work.Influence(0, i) : work.DisplInfluence(0, i);
            double* g1 = forces ? work.Influence(1, i) : work.DisplInfluence(1, i);
            double size = 0.0;
            for (int q = 0; q < count; ++q) {
                const int n = pos.Centric(q);
                const double* f = forces ? work.Force(n) : work.Displ(n);
                const double* fe = forces ? work.Force(n + 1) : work.Displ(n + 1);
                g0[q] = fe[i] * eccMin + f[i];
                g1[q] = fe[i] * eccMax + f[i];
                size = std::max(size, std::max(std::fabs(g0[q]), std::fabs(g1[q])));
            }
            if (forces) work.InfluenceSize(i) = size;
        }
}

int EvaluateTrafTrack(const CTrafTrack& track, const CTrafPositions& pos, int t, CTrafWork& work, bool withDispl) {
    switch (track.GetTrafType()) {
    case TRAF_ROAD:
    case TRAF_ROAD_VAR:
        FillInfluences(track, pos, work, withDispl);
        return CalcDistrTrafLoad(track, pos, t, work, withDispl) && CalcConsTrafLoad(track, pos, t, work, withDispl)
                   ? 1
                   : 0;
    case TRAF_TRAIN_UIC71:
    case TRAF_TRAIN_SW:
    case TRAF_TRAIN_T2000:
        return CalcTrainTrafLoad(track, pos, t, work, withDispl);
    default:
        return 0;
    }
}

CTrafLine* TrafLineOfLoad(CStructure* structure, const CTrafLoad* load, std::string* errors) {
    if (!structure || !load) return nullptr;
    CTrafLine* line = structure->GetTrafLinePtr(load->GetTrafLineNo());
    if (!line && errors)
        *errors += vx::Format("Traffic load no. %i: traffic line no. %i does not exist! The traffic load is "
                              "skipped.\r\n",
                              load->GetTrafLoadNo(), load->GetTrafLineNo());
    return line;
}

CMemResBase* CFrame::MakeTrafResBase() {
    m_TrafResBase = std::make_unique<CMemResBase>(m_Structure);
    m_TrafResBase->SetType(2);
    m_TrafResBase->SetFrame(this);
    return m_TrafResBase.get();
}

void CFrame::DeleteTrafResBase() { m_TrafResBase.reset(); }

int CFrame::GetXoverLBySectIndex(int index, int elementNo, double* xOverL) const {
    const CElement* element = GetElementPtr(elementNo);
    const CDesignSection* section = element ? element->GetDesignSection(index) : nullptr;
    if (!section) return 0;
    if (xOverL) *xOverL = section->GetXoverL();
    return 1;
}

bool IsSpringElement(const CElement& e) { return e.GetType() >= 2 && e.GetType() <= 4; }

std::vector<int> TrafSupportNodes(const CNodeList& nodes, const CElementList& elements) {
    std::vector<int> supports;
    for (const auto& n : nodes) {
        if (!n || n->GetState() == 0) continue;
        bool held = false;
        for (int d = 0; d < 6; ++d) held = held || n->GetFix(d) > 0;
        if (held) supports.push_back(n->GetNo());
    }
    for (const auto& e : elements)
        if (e && IsSpringElement(*e) && e->GetNodeNo1Ptr() &&
            std::find(supports.begin(), supports.end(), e->GetNodeNo1()) == supports.end())
            supports.push_back(e->GetNodeNo1());
    return supports;
}

namespace {

// The unit-load results the system analysis of a traffic frame left in its traffic store.
class CTrafStoredResults : public CTrafUnitResults {
public:
    CTrafStoredResults(const CMemResBase* temp, int structNo, int N, const CNodeList& nodes,
                       const CElementList& elements)
        : m_Temp(temp), m_StructNo(structNo), m_N(N), m_Supports(TrafSupportNodes(nodes, elements)) {}
    std::string Section(int e, int, double x, int node, CTrafWork& work) override {
        for (int n = 0; n <= m_N; ++n)
            for (int i = 0; i < 6; ++i) work.Force(n)[i] = work.Displ(n)[i] = 0.0;
        if (m_Temp->RetrieveTrafLoadULC(0, m_StructNo, e, x, 1, work.ForceRows(), m_N + 1) != m_N)
            return vx::Format("unit-load section forces missing at element %i, X/L=%.3lf!", e, x);
        if (node > 0 && m_Temp->RetrieveTrafLoadULCDef(0, m_StructNo, node, 1, work.DisplRows(), m_N + 1) != m_N)
            return vx::Format("unit-load displacements missing at node %i!", node);
        return std::string();
    }
    const std::vector<int>& SupportNodes() const override { return m_Supports; }
    std::string Reactions(int node, CTrafWork& work) override {
        CMemResBase* temp = const_cast<CMemResBase*>(m_Temp);
        for (int n = 1; n <= m_N; ++n)
            if (!temp->NodeReactionInBase(0, BASE_GET, m_StructNo, node, RES_CODE_LOADCASE, n, work.Force(n)))
                return vx::Format("unit-load reactions missing at node %i!", node);
        return std::string();
    }

private:
    const CMemResBase* m_Temp;
    int m_StructNo, m_N;
    std::vector<int> m_Supports;
};

// One traffic load's evaluation, design section by design section and support by support: every
// track's sweep and position data (Tracks) and the extremes' section forces and displacements
// (StoreExtremes) or reactions (StoreReactions). Tracks returns the reason it failed, or an empty
// text.
struct TrafSectionRun {
    int T = 0;
    int structNo = 0;
    int N = 0;
    CMemResBase* store = nullptr;
    const CTrafTrackList* tracks = nullptr;
    const CTrafPositions* pos = nullptr;
    CTrafWork* work = nullptr;
    vx::CStaticText* status = nullptr;

    // Element e's section s at x/L (names: with the governing positions of every track).
    std::string Tracks(int e, int s, double x, bool withDispl, bool names) const {
        work->ClearNames();
        for (int t = 0; t < static_cast<int>(tracks->size()); ++t) {
            const CTrafTrack& track = *(*tracks)[static_cast<size_t>(t)];
            if (status && names)
                status->SetWindowText(vx::Format("%s\r\n%-17s%-3s%-i\r\n%-17s%-3s%-i\r\n%-17s%-3s%-i\r\n%-17s%-3s%-i",
                                                 "Processing section forces for:", "Traffic load no.", ":", T,
                                                 "Element no.     ", ":", e, "Section no.       ", ":", s + 1,
                                                 "Track no.         ", ":", track.GetTrafTrackNo()));
            if (!EvaluateTrafTrack(track, *pos, t, *work, withDispl))
                return vx::Format("Traffic load no. %i: track %i has type %i, which is not a traffic load model!", T,
                                  track.GetTrafTrackNo(), track.GetTrafType());
            if (!names) continue;
            WriteTrafPosData(*work, t, track.GetQ(), track.GetTrafType());
            for (int k = 0; k < kTrafExtremes; ++k)
                store->TrafTrackPosResInBase(0, BASE_WRITE, structNo, e, x, T, track.GetTrafTrackNo(), k + 1,
                                             &work->Name(t, k));
        }
        return std::string();
    }

    void StoreExtremes(int e, double x, int node) const {
        for (int k = 0; k < kTrafExtremes; ++k) {
            int limitState = 0, longTermNo = -1;
            store->SectionForceInBase(0, BASE_WRITE, structNo, e, x, RES_CODE_LOADCASE, T + k, limitState, longTermNo,
                                      work->Sums(k));
            if (node > 0) {
                const double* u = work->DisplSums(k);
                CDisplace displace(T + k, 1, node, u[0], u[1], u[2], u[3], u[4], u[5]);
                store->NodeDisplaceInBase(0, BASE_WRITE, structNo, node, RES_CODE_LOADCASE, T + k, &displace);
            }
        }
    }

    // The rows hold the support's forces (the reactions with their sign reversed, as the listing
    // shows them): extreme k is the largest or smallest of those, stored as a reaction again.
    void StoreReactions(int node) const {
        for (int k = 0; k < kTrafExtremes; ++k) {
            double r[6];
            for (int i = 0; i < 6; ++i) r[i] = -work->Sums(k)[i];
            store->NodeReactionInBase(0, BASE_WRITE, structNo, node, RES_CODE_LOADCASE, T + k, r);
        }
    }
};

// A line on the progress of a long evaluation (vx::ProgressLine): none for the first seconds, then
// at most one a second, and a closing one when any was given.
class CTrafProgress {
public:
    CTrafProgress(int T, int sections) : m_T(T), m_Sections(sections), m_Start(vx::GetTickCount()) {}
    ~CTrafProgress() {
        if (m_Shown)
            vx::ProgressLine(vx::Format("traffic load %i: %i design sections evaluated in %.0f s", m_T, m_Sections,
                                        static_cast<double>(vx::GetTickCount() - m_Start) / 1000.0),
                             true);
    }
    void Section(int done) {
        const std::int64_t now = vx::GetTickCount();
        if (now - m_Start < kQuietMs || now - m_Last < kEveryMs) return;
        m_Last = now;
        m_Shown = true;
        vx::ProgressLine(vx::Format("traffic load %i: %i of %i design sections (%.0f %%), %.0f s", m_T, done,
                                    m_Sections, 100.0 * done / std::max(m_Sections, 1),
                                    static_cast<double>(now - m_Start) / 1000.0),
                         false);
    }

private:
    static constexpr std::int64_t kQuietMs = 3000, kEveryMs = 1000;
    int m_T, m_Sections;
    std::int64_t m_Start, m_Last = 0;
    bool m_Shown = false;
};

}  // namespace

int CFrame::CalcTrafSectForces(CTrafLoad* load, vx::CStaticText* status, std::string* errors) {
    // The traffic store is released on every way out.
    struct ReleaseStore {
        CFrame* frame;
        ~ReleaseStore() { frame->DeleteTrafResBase(); }
    } release{this};
    if (!m_TrafResBase) {
        if (errors)
            *errors += vx::Format("Traffic load no. %i: no unit-load results to evaluate!\r\n",
                                  load ? load->GetTrafLoadNo() : 0);
        return 0;
    }
    CTrafStoredResults stored(m_TrafResBase.get(), m_Structure ? m_Structure->GetNo() : 0,
                              static_cast<int>(m_Loadcases.size()), m_Nodes, m_Elements);
    return EvaluateTrafLoad(load, status, errors, stored);
}

int CFrame::EvaluateTrafLoad(CTrafLoad* load, vx::CStaticText* status, std::string* errors, CTrafUnitResults& unit) {
    auto fail = [&](const std::string& text) {
        if (errors) *errors += text + "\r\n";
        return 0;
    };
    if (!load) return fail("No traffic load to evaluate!");
    const int T = load->GetTrafLoadNo();
    CTrafLine* line = TrafLineOfLoad(m_Structure, load, errors);
    if (!line) return 0;
    const CTrafTrackList& trackList = *load->GetTrafTrackList();
    if (m_Elements.empty() || trackList.empty())
        return fail(vx::Format("Traffic load no. %i: no elements or no tracks to evaluate!", T));
    CMemResBase* store = m_Structure ? m_Structure->GetMemResBasePtr() : nullptr;
    if (!store) return fail(vx::Format("Traffic load no. %i: no unit-load results to evaluate!", T));

    CTrafPositions pos;
    std::string reason;
    if (!pos.Make(line, &m_Loadcases, &reason)) return fail(reason);
    const int N = pos.GetULcCount();

    std::unique_ptr<CTrafWork> work;
    try {
        work = std::make_unique<CTrafWork>(N, static_cast<int>(trackList.size()));
    } catch (const std::bad_alloc&) {
        if (m_Structure) m_Structure->SendMessageA(kTextNoMemory, 0, 0);
        return fail(kTextNoMemory);
    }
    work->Reset();

    const TrafSectionRun run{T, m_Structure->GetNo(), N, store, &trackList, &pos, work.get(), status};
    int sections = 0, done = 0;
    for (const auto& element : m_Elements)
        if (element && element->GetNo() >= 1) sections += static_cast<int>(element->GetSectionListPtr()->size());
    CTrafProgress progress(T, sections);
    for (const auto& element : m_Elements) {
        if (!element || element->GetNo() < 1 || element->GetSectionListPtr()->empty()) continue;
        const int e = element->GetNo();
        const int count = static_cast<int>(element->GetSectionListPtr()->size());
        for (int s = 0; s < count; ++s) {
            double x = 0.0;
            if (!GetXoverLBySectIndex(s, e, &x))
                return fail(vx::Format("Traffic load no. %i: design section %i of element %i not found!", T, s + 1, e));
            const int node = element->GetDesignSection(s)->GetNodeDisplace();
            std::string why = unit.Section(e, s, x, node, *work);
            if (!why.empty()) why = vx::Format("Traffic load no. %i: ", T) + why;
            if (why.empty()) why = run.Tracks(e, s, x, node > 0, true);
            if (!why.empty()) return fail(why);
            run.StoreExtremes(e, x, node);
            work->NextSection();
            progress.Section(++done);
        }
    }
    // The support reactions: the same arrangements of the tracks for the six forces of a support.
    for (int node : unit.SupportNodes()) {
        std::string why = unit.Reactions(node, *work);
        if (!why.empty()) return fail(vx::Format("Traffic load no. %i: ", T) + why);
        for (int n = 1; n <= N; ++n)
            for (int i = 0; i < 6; ++i) work->Force(n)[i] = -work->Force(n)[i];
        why = run.Tracks(0, 0, 0.0, false, false);
        if (!why.empty()) return fail(why);
        run.StoreReactions(node);
        work->NextSection();
    }
    return 1;
}
