#include "analysis/TrainLoad.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "model/TrafLoad.h"

// The sweep, per component:
//  1. Every location's sums come from prefix sums over the positions in list order: what Q loads lies
//     behind the rear (a head of the list) and ahead of the front (a tail), or within the SW
//     stretches (ranges); the positions holding axles are corrected one by one. A location then costs
//     O(log N) instead of O(N).
//  2. Prefix sums round differently from the sum along the line, so the locations whose fast sum
//     lies within a small tolerance of the best are summed again exactly, in step order; the first
//     that is strictly best wins, exactly as a direct sweep decides (ties on symmetric lines too).
//     On a plateau (more than kMaxExactCandidates locations within the tolerance, as a constant
//     influence gives) their sums differ by rounding alone: the first of them in step order is kept,
//     which keeps the sweep linear where a direct sweep's choice would follow the rounding.
//  3. Positions whose ends go backwards along the list (a hand-made line) are swept directly.
//  4. The kept arrangement's codes are made once more by the model and added to the work data.
namespace {

// Sum contributions; one expression each, so that the fast path's exact re-sum and any direct sweep
// give the same bits.
inline double QTerm(double qd, double qe, const double* f, const double* fe, int c) { return qd * f[c] + qe * fe[c]; }
inline double AxleTerm(double p1, double eps, const double* f, const double* fe, int c, int k) {
    return (p1 * f[c] + p1 * eps * fe[c]) * (k - 1);
}

struct TrackValues {
    double eps = 0.0, q = 0.0, p1 = 0.0;
};

TrackValues ValuesOf(const CTrafTrack& track) {
    TrackValues v;
    track.GetTrafTrackValues(nullptr, &v.eps, &v.q, &v.p1, nullptr, nullptr, nullptr, nullptr);
    return v;
}

// Locations within rounding of the best that are still summed again exactly (see 2. above).
constexpr int kMaxExactCandidates = 8;

constexpr int kTrainUic71 = 2;
constexpr int kTrainSw = 3;
constexpr int kTrainT2000 = 4;

void WriteCodes(const CTrainLocation& loc, const CTrafPositions& pos, int* codes) {
    for (int p = 0; p < pos.GetPosCount(); ++p) {
        const double lo = pos.Lo(p), hi = pos.Hi(p);
        int code = 0;
        if (loc.always) {
            if (lo < loc.s0 && hi > loc.e1) code = -1;
            if (lo < loc.e2 && hi > loc.e3) code = -1;
        } else {
            int count = 1;
            if (hi > loc.front) code = 1;
            for (int a = 0; a < loc.axleCount; ++a)
                if (lo <= loc.axles[a] && loc.axles[a] < hi) ++count;
            if (lo <= loc.rear) code = 1;
            if (count > 1) code = count;
        }
        codes[pos.Centric(p)] = code;
    }
}

int RunModel(int type, const CTrafTrack& track, const CTrafPositions& pos, int step, int* codes, int* skip) {
    if (track.GetTrafType() != type) return 0;
    const CTrainLocation loc = LocateTrain(track, pos, step);
    if (skip) *skip = loc.skip ? 1 : 0;
    if (!loc.skip && codes) WriteCodes(loc, pos, codes);
    return 1;
}

// First index in [0, n) whose value is greater than x (values nondecreasing).
template <class Get>
int UpperBound(int n, double x, Get get) {
    int lo = 0, hi = n;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (get(mid) > x) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}
// First index in [0, n) whose value is not less than x.
template <class Get>
int LowerBound(int n, double x, Get get) {
    int lo = 0, hi = n;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (get(mid) < x) lo = mid + 1;
        else hi = mid;
    }
    return lo;
}

// Keeps the arrangement of one extreme: the first step whose sum is strictly best.
struct Keeper {
    double best;
    int step = 0;
    bool kept = false;
    void Offer(double sum, int i, bool larger) {
        if (larger ? sum > best : sum < best) {
            best = sum;
            step = i;
            kept = true;
        }
    }
};

}  // namespace

double TrainRefStation(const CTrafTrack& track, const CTrafPositions& pos, int step) {
    const int last = pos.GetULcCount() - 1;  // the centric number of the last position
    const bool sw = track.GetTrafType() == kTrainSw;
    if (step == -1) return sw ? pos.Station(1) - pos.Width(1) / 2 : pos.Station(1) - track.GetTrafTrackAdist();
    if (step >= 1 && step <= last) return sw ? pos.Station(step) + pos.Width(step) / 2 : pos.Station(step);
    // Beyond the last position the train moves on by one width of it per step, the first step by half.
    const double w = pos.Width(last);
    if (sw) return pos.Station(last) + w / 2 + w / 2 * (step - last - 1);
    return pos.Station(last) + w * (step - last - 1) / 2.0;
}

CTrainLocation LocateTrain(const CTrafTrack& track, const CTrafPositions& pos, int step) {
    CTrainLocation loc;
    double p3 = 0.0, a = 0.0, b = 0.0;
    track.GetTrafTrackValues(nullptr, nullptr, nullptr, nullptr, nullptr, &p3, &a, &b);
    const double s0 = TrainRefStation(track, pos, step);
    loc.s0 = s0;
    switch (track.GetTrafType()) {
    case kTrainUic71:
        loc.front = s0 + a / 2;
        loc.axles[0] = s0;
        loc.axles[1] = s0 - a;
        loc.axles[2] = s0 - 2 * a;
        loc.axles[3] = s0 - 3 * a;
        loc.axleCount = 4;
        loc.rear = s0 - 3.5 * a;
        loc.skip = !(pos.Last() > loc.rear);
        break;
    case kTrainT2000: {
        const double h = (p3 - a - b) / 2;  // P3 is the vehicle length
        loc.front = s0 + h;
        loc.axles[0] = s0;
        loc.axles[1] = s0 - a;
        loc.axles[2] = s0 - b;
        loc.axles[3] = s0 - b - a;
        loc.axleCount = 4;
        loc.rear = s0 - b - a - h;
        loc.skip = !(pos.Last() > loc.rear);
        break;
    }
    case kTrainSw:
        loc.always = true;
        loc.e1 = s0 - a;
        loc.e2 = loc.e1 - b;
        loc.e3 = loc.e2 - a;
        loc.skip = !(pos.Last() >= loc.e3);
        break;
    default:
        loc.skip = true;
        break;
    }
    return loc;
}

int CalcTrainLoad71(const CTrafTrack& track, const CTrafPositions& pos, int step, int* codes, int* skip) {
    return RunModel(kTrainUic71, track, pos, step, codes, skip);
}

int CalcTrainLoadSW(const CTrafTrack& track, const CTrafPositions& pos, int step, int* codes, int* skip) {
    return RunModel(kTrainSw, track, pos, step, codes, skip);
}

int CalcTrainLoadT2000(const CTrafTrack& track, const CTrafPositions& pos, int step, int* codes, int* skip) {
    return RunModel(kTrainT2000, track, pos, step, codes, skip);
}

int CalcTrainModel(const CTrafTrack& track, const CTrafPositions& pos, int step, int* codes, int* skip) {
    switch (track.GetTrafType()) {
    case kTrainUic71: return CalcTrainLoad71(track, pos, step, codes, skip);
    case kTrainSw: return CalcTrainLoadSW(track, pos, step, codes, skip);
    case kTrainT2000: return CalcTrainLoadT2000(track, pos, step, codes, skip);
    default: return 0;
    }
}

void TrainArrangementSums(const CTrafTrack& track, const CTrafPositions& pos, const CTrafWork& work,
                          const int* codes, int c, double* maxSum, double* minSum) {
    const TrackValues tv = ValuesOf(track);
    double smax = 0.0, smin = 0.0;
    for (int p = 0; p < pos.GetPosCount(); ++p) {
        const int n = pos.Centric(p);
        const int code = codes[n];
        if (code == 0) continue;
        const double qd = pos.Width(n) * tv.q, qe = qd * tv.eps;
        const double* f = work.Force(n);
        const double* fe = work.Force(n + 1);
        if (code == -1) {
            const double v = QTerm(qd, qe, f, fe, c);
            smax += v;
            smin += v;
        } else if (code == 1) {
            const double v = QTerm(qd, qe, f, fe, c);
            if (v > 0) smax += v;
            if (v < 0) smin += v;
        } else if (code >= 2) {
            const double v = AxleTerm(tv.p1, tv.eps, f, fe, c, code);
            smax += v;
            smin += v;
        }
    }
    if (maxSum) *maxSum = smax;
    if (minSum) *minSum = smin;
}

static void MakeTrainPlan(const CTrafTrack& track, const CTrafPositions& pos, CTrainPlan& plan) {
    const int N = pos.GetULcCount();
    const int P = pos.GetPosCount();
    plan = CTrainPlan();
    plan.track = &track;
    plan.positions = &pos;
    for (int i = -1; i <= N + 100; i += 2) {
        CTrainLocation loc = LocateTrain(track, pos, i);
        if (loc.skip) continue;
        plan.steps.push_back(i);
        plan.locs.push_back(loc);
    }
    if (!pos.Ordered()) return;
    auto lo = [&](int p) { return pos.Lo(p); };
    auto hi = [&](int p) { return pos.Hi(p); };
    const int S = static_cast<int>(plan.steps.size());
    plan.spans.resize(static_cast<size_t>(S));
    for (int s = 0; s < S; ++s) {
        const CTrainLocation& loc = plan.locs[static_cast<size_t>(s)];
        CTrainSpan& sp = plan.spans[static_cast<size_t>(s)];
        if (loc.always) {
            // Stretch (e1, s0): lo < s0 and hi > e1; stretch (e3, e2) likewise.
            int a1 = UpperBound(P, loc.e1, hi), b1 = LowerBound(P, loc.s0, lo);
            int a2 = UpperBound(P, loc.e3, hi), b2 = LowerBound(P, loc.e2, lo);
            if (b1 < a1) b1 = a1;
            if (b2 < a2) b2 = a2;
            if (a2 < a1) {
                std::swap(a1, a2);
                std::swap(b1, b2);
            }
            sp.a1 = a1;
            sp.b1 = b1;
            sp.a2 = std::max(a2, b1);
            sp.b2 = std::max(b2, sp.a2);
            continue;
        }
        sp.r = UpperBound(P, loc.rear, lo);   // positions [0, r) reach behind the rear
        sp.f = UpperBound(P, loc.front, hi);  // positions [f, P) reach ahead of the front
        sp.axFirst = static_cast<int>(plan.axles.size());
        for (int a = 0; a < loc.axleCount; ++a) {
            const double x = loc.axles[a];
            for (int p = UpperBound(P, x, hi), e = UpperBound(P, x, lo); p < e; ++p) {
                bool seen = false;
                for (size_t q = static_cast<size_t>(sp.axFirst); q < plan.axles.size(); ++q)
                    seen = seen || plan.axles[q].first == p;
                if (seen) continue;
                int count = 1;
                for (int b = 0; b < loc.axleCount; ++b)
                    if (pos.Lo(p) <= loc.axles[b] && loc.axles[b] < pos.Hi(p)) ++count;
                plan.axles.emplace_back(p, count);
            }
        }
        sp.axCount = static_cast<int>(plan.axles.size()) - sp.axFirst;
    }
}

namespace {

// One sweep of a track at the current section (CalcTrainTrafLoad), component by component: the
// prefix sums and fast sums of every location (Prefix, FastSums), the candidates summed again
// exactly (KeepCandidates) or every location summed directly (SweepDirect), and the kept
// arrangements added to the work data (AddKept). The buffers are reused by every component.
struct TrainSweep {
    const CTrafTrack& track;
    const CTrafPositions& pos;
    CTrafWork& work;
    const CTrainPlan& plan;
    TrackValues tv;
    int P = 0;
    std::vector<int> codes;
    std::vector<double> v, ax, pp, pn, pa;
    std::vector<double> fastMax, fastMin;

    TrainSweep(const CTrafTrack& tr, const CTrafPositions& ps, CTrafWork& wk, const CTrainPlan& pl)
        : track(tr), pos(ps), work(wk), plan(pl), tv(ValuesOf(tr)), P(ps.GetPosCount()) {
        const size_t S = plan.steps.size();
        codes.assign(static_cast<size_t>(pos.GetULcCount()) + 1, 0);
        v.resize(static_cast<size_t>(P));
        ax.resize(static_cast<size_t>(P));
        pp.resize(static_cast<size_t>(P) + 1);
        pn.resize(static_cast<size_t>(P) + 1);
        pa.resize(static_cast<size_t>(P) + 1);
        fastMax.resize(S);
        fastMin.resize(S);
    }

    int Step(int s) const { return plan.steps[static_cast<size_t>(s)]; }

    // The exact sums of location s for component c, as the model arranges the load.
    void Exact(int s, int c, double* smax, double* smin) {
        std::fill(codes.begin(), codes.end(), 0);
        CalcTrainModel(track, pos, Step(s), codes.data(), nullptr);
        TrainArrangementSums(track, pos, work, codes.data(), c, smax, smin);
    }

    // Every location summed exactly, in step order.
    void SweepDirect(int c, Keeper* kmax, Keeper* kmin) {
        const int S = static_cast<int>(plan.steps.size());
        for (int s = 0; s < S; ++s) {
            double smax, smin;
            Exact(s, c, &smax, &smin);
            kmax->Offer(smax, Step(s), true);
            kmin->Offer(smin, Step(s), false);
        }
    }

    // The Q term and the axle term of every position for component c, and their prefix sums
    // (positive parts, negative parts, all). Returns the tolerance within which two fast sums
    // differ by rounding alone.
    double Prefix(int c) {
        double scale = 0.0, axMax = 0.0;
        pp[0] = pn[0] = pa[0] = 0.0;
        for (int p = 0; p < P; ++p) {
            const int n = pos.Centric(p);
            const double qd = pos.Width(n) * tv.q, qe = qd * tv.eps;
            const double* f = work.Force(n);
            const double* fe = work.Force(n + 1);
            v[static_cast<size_t>(p)] = QTerm(qd, qe, f, fe, c);
            ax[static_cast<size_t>(p)] = AxleTerm(tv.p1, tv.eps, f, fe, c, 2);
            const double vp = v[static_cast<size_t>(p)];
            pp[static_cast<size_t>(p) + 1] = pp[static_cast<size_t>(p)] + (vp > 0 ? vp : 0.0);
            pn[static_cast<size_t>(p) + 1] = pn[static_cast<size_t>(p)] + (vp < 0 ? vp : 0.0);
            pa[static_cast<size_t>(p) + 1] = pa[static_cast<size_t>(p)] + vp;
            scale += std::fabs(vp);
            axMax = std::max(axMax, std::fabs(ax[static_cast<size_t>(p)]));
        }
        // Far above what rounding can make of sums of this size, far below a real difference.
        return 1e-9 * (scale + 4 * axMax) + 1e-12;
    }

    // The fast sums of location s from the prefix sums, corrected at the positions holding axles.
    void FastSum(int s, double* pmax, double* pmin) const {
        const CTrainSpan& sp = plan.spans[static_cast<size_t>(s)];
        double smax = 0.0, smin = 0.0;
        if (plan.locs[static_cast<size_t>(s)].always) {
            const double sum = pa[static_cast<size_t>(sp.b1)] - pa[static_cast<size_t>(sp.a1)] +
                               pa[static_cast<size_t>(sp.b2)] - pa[static_cast<size_t>(sp.a2)];
            *pmax = *pmin = sum;
            return;
        }
        const int r = sp.r, f = sp.f;
        if (f <= r) {
            smax = pp[static_cast<size_t>(P)];
            smin = pn[static_cast<size_t>(P)];
        } else {
            smax = pp[static_cast<size_t>(r)] + pp[static_cast<size_t>(P)] - pp[static_cast<size_t>(f)];
            smin = pn[static_cast<size_t>(r)] + pn[static_cast<size_t>(P)] - pn[static_cast<size_t>(f)];
        }
        for (int q = sp.axFirst; q < sp.axFirst + sp.axCount; ++q) {
            const int p = plan.axles[static_cast<size_t>(q)].first;
            const int count = plan.axles[static_cast<size_t>(q)].second;
            const double vp = v[static_cast<size_t>(p)];
            if (p < r || p >= f) {
                if (vp > 0) smax -= vp;
                if (vp < 0) smin -= vp;
            }
            const double axle = ax[static_cast<size_t>(p)] * (count - 1);
            smax += axle;
            smin += axle;
        }
        *pmax = smax;
        *pmin = smin;
    }

    // The locations whose fast sum lies within tol of the best, summed again exactly in step
    // order; on a plateau the first of them keeps its fast sum.
    void KeepCandidates(int c, double tol, Keeper* kmax, Keeper* kmin) {
        const int S = static_cast<int>(plan.steps.size());
        for (int s = 0; s < S; ++s) FastSum(s, &fastMax[static_cast<size_t>(s)], &fastMin[static_cast<size_t>(s)]);
        double bestMax = 0.01, bestMin = -0.01;
        for (int s = 0; s < S; ++s) {
            bestMax = std::max(bestMax, fastMax[static_cast<size_t>(s)]);
            bestMin = std::min(bestMin, fastMin[static_cast<size_t>(s)]);
        }
        std::vector<int> candMax, candMin;
        for (int s = 0; s < S; ++s) {
            if (fastMax[static_cast<size_t>(s)] >= bestMax - tol) candMax.push_back(s);
            if (fastMin[static_cast<size_t>(s)] <= bestMin + tol) candMin.push_back(s);
        }
        for (int m = 0; m < 2; ++m) {
            const std::vector<int>& cand = m == 0 ? candMax : candMin;
            Keeper& keep = m == 0 ? *kmax : *kmin;
            if (static_cast<int>(cand.size()) <= kMaxExactCandidates) {
                for (int s : cand) {
                    double smax, smin;
                    Exact(s, c, &smax, &smin);
                    keep.Offer(m == 0 ? smax : smin, Step(s), m == 0);
                }
            } else {
                // A plateau: the first location in step order that reaches the best value.
                const int s = cand.front();
                keep.Offer(m == 0 ? fastMax[static_cast<size_t>(s)] : fastMin[static_cast<size_t>(s)], Step(s), m == 0);
            }
        }
    }

    // The kept arrangement of extreme k (c, or c + 6 for the minimum): its codes into the position
    // flags of track t, its section forces (and displacements) into the sums.
    void AddKept(const Keeper& keep, int c, bool maximum, int t, bool withDispl) {
        const int k = maximum ? c : c + 6;
        std::fill(codes.begin(), codes.end(), 0);
        CalcTrainModel(track, pos, keep.step, codes.data(), nullptr);
        int* flags = work.Flags(t, k);
        double* sums = work.Sums(k);
        double* dsums = work.DisplSums(k);
        for (int p = 0; p < P; ++p) {
            const int n = pos.Centric(p);
            int code = codes[n];
            const double qd = pos.Width(n) * tv.q, qe = qd * tv.eps;
            if (code == -1) {
                code = 1;
            } else if (code == 1) {
                const double vc = QTerm(qd, qe, work.Force(n), work.Force(n + 1), c);
                code = (maximum ? vc > 0 : vc < 0) ? 1 : 0;
            }
            if (code == 0) continue;
            flags[n - 1] = code;
            for (int i = 0; i < 6; ++i) {
                if (code == 1) {
                    sums[i] += QTerm(qd, qe, work.Force(n), work.Force(n + 1), i);
                    if (withDispl) dsums[i] += QTerm(qd, qe, work.Displ(n), work.Displ(n + 1), i);
                } else {
                    sums[i] += AxleTerm(tv.p1, tv.eps, work.Force(n), work.Force(n + 1), i, code);
                    if (withDispl) dsums[i] += AxleTerm(tv.p1, tv.eps, work.Displ(n), work.Displ(n + 1), i, code);
                }
            }
        }
        work.Contributed(k) = 1;
    }
};

}  // namespace

int CalcTrainTrafLoad(const CTrafTrack& track, const CTrafPositions& pos, int t, CTrafWork& work, bool withDispl) {
    if (pos.GetPosCount() == 0) return 1;
    CTrainPlan& plan = work.TrainPlan(t);
    if (plan.track != &track || plan.positions != &pos) MakeTrainPlan(track, pos, plan);
    TrainSweep sweep(track, pos, work, plan);
    for (int c = 0; c < 6; ++c) {
        Keeper kmax{0.01}, kmin{-0.01};
        if (!pos.Ordered()) {
            sweep.SweepDirect(c, &kmax, &kmin);
        } else {
            const double tol = sweep.Prefix(c);
            sweep.KeepCandidates(c, tol, &kmax, &kmin);
        }
        // Add the kept arrangements: maximum codes into extreme c, minimum codes into c + 6.
        if (kmax.kept) sweep.AddKept(kmax, c, true, t, withDispl);
        if (kmin.kept) sweep.AddKept(kmin, c, false, t, withDispl);
    }
    return 1;
}
