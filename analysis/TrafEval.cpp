#include "analysis/TrafEval.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "analysis/Frame.h"
#include "analysis/TrainLoad.h"
#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/MemResBase.h"
#include "model/MemResCodes.h"
#include "model/Structure.h"
#include "model/TrafLoad.h"
#include "platform/Format.h"
#include "platform/Progress.h"
#include "platform/TieRule.h"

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
// Message 41002.
const char* const kTextNoMemory = "Error!\n\nUnable to allocate enough memory! Run will be terminated!";

// (f[n + 1]·ecc + f[n])·scale for component i: the influence of a load at eccentricity ecc.
inline double EccInfluence(const double* f, const double* fe, int i, double ecc, double scale) {
    return (fe[i] * ecc + f[i]) * scale;
}

bool IsRoad(int type) { return type == TRAF_ROAD || type == TRAF_ROAD_VAR; }

}  // namespace

int CalcDistrTrafLoad(const CTrafTrack& track, const CTrafPositions& pos, int t, CTrafWork& work, bool withDispl) {
    double eccMax = 0.0, eccMin = 0.0, q = 0.0;
    track.GetTrafTrackValues(&eccMax, &eccMin, &q, nullptr, nullptr, nullptr, nullptr, nullptr);
    q = std::fabs(q);
    for (int p = 0; p < pos.GetPosCount(); ++p) {
        const int n = pos.Centric(p);
        const double d = pos.LaneWidth(p);
        const double* f = work.Force(n);
        const double* fe = work.Force(n + 1);
        const double* g = work.Displ(n);
        const double* ge = work.Displ(n + 1);
        double fmin[6], fmax[6], gmin[6], gmax[6];
        for (int i = 0; i < 6; ++i) {
            fmin[i] = EccInfluence(f, fe, i, eccMin, d);
            fmax[i] = EccInfluence(f, fe, i, eccMax, d);
            gmin[i] = EccInfluence(g, ge, i, eccMin, d);
            gmax[i] = EccInfluence(g, ge, i, eccMax, d);
        }
        // Adds the whole vector of the chosen eccentricity (the companion forces) to extreme k.
        auto add = [&](int k, const double* fv, const double* gv, int slot) {
            double* sums = work.Sums(k);
            double* dsums = work.DisplSums(k);
            for (int i = 0; i < 6; ++i) {
                sums[i] += q * fv[i];
                if (withDispl) dsums[i] += q * gv[i];
            }
            work.Flags(t, k)[slot] += 1;
            work.Contributed(k) = 1;
        };
        for (int c = 0; c < 6; ++c) {
            const double lo = fmin[c], hi = fmax[c];
            if (std::fabs(lo) <= kForceTol && std::fabs(hi) <= kForceTol) continue;
            // Ties between the eccentricities go to EccMin (slot n - 1); values apart by rounding
            // alone are a tie (a symmetric lane's two eccentricities give them).
            const bool hiAbove = vx::num::Exceeds(hi, lo), loAbove = vx::num::Exceeds(lo, hi);
            if (!hiAbove && lo > kForceTol) add(c, fmin, gmin, n - 1);
            if (hiAbove && hi > kForceTol) add(c, fmax, gmax, n);
            if (!loAbove && lo < -kForceTol) add(c + 6, fmin, gmin, n - 1);
            if (loAbove && hi < -kForceTol) add(c + 6, fmax, gmax, n);
        }
    }
    return 1;
}

int CheckDistConsTraf(const CTrafPositions& pos, int j, int c, int m, int n, double a, double b,
                      const CTrafFound& found, int type) {
    const double s = pos.Station(n);
    const int p1 = found[0][c][m];
    const int p2 = found[1][c][m];
    if (type == TRAF_ROAD_VAR && a > b) b = a;
    if (j == 0) return 1;
    // The record of P1 when it is placed, else the position's own.
    const int r1 = p1 > 0 ? p1 : n;
    const double s1 = pos.Station(r1);
    if (j == 1) {
        const double delta = std::fabs(s - s1);
        if (type != TRAF_ROAD_VAR) return delta >= a ? 1 : 0;
        double tau = 0.0;
        if (pos.Width(r1) > b - a) tau = std::min(a / 2, pos.Width(r1));
        return a - tau <= delta && delta <= b ? 1 : 0;
    }
    if (j == 2) {
        const int r2 = p2 > 0 ? p2 : r1;
        const double s2 = pos.Station(r2);
        const double d1 = std::fabs(s - s1), d2 = std::fabs(s - s2);
        if (type != TRAF_ROAD_VAR) return d1 >= b && d2 >= b ? 1 : 0;
        const double tau1 = std::min(a / 2, pos.Width(r1));
        if (d1 < a - tau1) return 0;
        const double tau2 = std::min(a / 2, pos.Width(r2));
        if (d2 < a - tau2) return 0;
        if (p2 == 0 && d2 > a + tau2) return 0;
        // P3 far from both loads.
        if (d1 > 1e-5 && d2 > 1e-5 && d1 > a + tau2 && d2 > a + tau2) return 0;
        // Never between P1 and P2, both ends included.
        if (std::min(s1, s2) <= s && s <= std::max(s1, s2)) return 0;
        return 1;
    }
    return 0;
}

int FindConsTrafLoad(const CTrafPositions& pos, const CTrafWork& work, int c, int j, double a, double b, double p,
                     double eccMax, double eccMin, int best[2][2], CTrafFound& found, int type) {
    double largest = kForceTol, smallest = -kForceTol;
    for (int m = 0; m < 2; ++m) {
        for (int q = 0; q < pos.GetPosCount(); ++q) {
            const int n = pos.Centric(q);
            if (!CheckDistConsTraf(pos, j, c, m, n, a, b, found, type)) continue;
            for (int e = 0; e < 2; ++e) {
                const double v = EccInfluence(work.Force(n), work.Force(n + 1), c, e == 0 ? eccMin : eccMax, p);
                // The first of equal influences governs, equal by more than rounding.
                if (m == 0 && vx::num::Exceeds(v, largest)) {
                    largest = v;
                    best[0][0] = n;
                    best[0][1] = e;
                    found[j][c][0] = n;
                } else if (m == 1 && vx::num::Exceeds(smallest, v)) {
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
            FindConsTrafLoad(pos, work, c, j, a, b, p[j], eccMax, eccMin, best, found, track.GetTrafType());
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
        std::string name;
        for (int p = 1; p <= positions; ++p) {
            const int a = flags[2 * p - 2], b = flags[2 * p - 1];
            int code = b <= 0 ? a : a + b + 5;
            // Without a lane load, the positions it marked alone are unloaded.
            if (IsRoad(type) && std::fabs(q) < 1e-5 && (code == 1 || code == 6)) code = 0;
            name += vx::Format("%i", code);
        }
        work.Name(t, k) = name;
    }
}

int EvaluateTrafTrack(const CTrafTrack& track, const CTrafPositions& pos, int t, CTrafWork& work, bool withDispl) {
    switch (track.GetTrafType()) {
    case TRAF_ROAD:
    case TRAF_ROAD_VAR:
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

namespace {

// One traffic load's evaluation at the design sections, section by section: the unit-load rows
// of the section (LoadSection), every track's sweep and position data (Tracks), and the extremes'
// section forces and displacements (StoreExtremes). Each step returns the reason it failed, or
// an empty text.
struct TrafSectionRun {
    int T = 0;
    int structNo = 0;
    int N = 0;
    CMemResBase* temp = nullptr;
    CMemResBase* store = nullptr;
    const CTrafTrackList* tracks = nullptr;
    const CTrafPositions* pos = nullptr;
    CTrafWork* work = nullptr;
    vx::CStaticText* status = nullptr;

    // Element e at x/L, whose displacement node is `node` (0: none).
    std::string LoadSection(int e, double x, int node) const {
        work->ClearNames();
        for (int n = 0; n <= N; ++n)
            for (int i = 0; i < 6; ++i) work->Force(n)[i] = work->Displ(n)[i] = 0.0;
        if (temp->RetrieveTrafLoadULC(0, structNo, e, x, 1, work->ForceRows(), N + 1) != N)
            return vx::Format("Traffic load no. %i: unit-load section forces missing at element %i, X/L=%.3lf!", T, e,
                              x);
        if (node > 0 && temp->RetrieveTrafLoadULCDef(0, structNo, node, 1, work->DisplRows(), N + 1) != N)
            return vx::Format("Traffic load no. %i: unit-load displacements missing at node %i!", T, node);
        return std::string();
    }

    std::string Tracks(int e, int s, double x, bool withDispl) const {
        for (int t = 0; t < static_cast<int>(tracks->size()); ++t) {
            const CTrafTrack& track = *(*tracks)[static_cast<size_t>(t)];
            if (status)
                status->SetWindowText(vx::Format("%s\r\n%-17s%-3s%-i\r\n%-17s%-3s%-i\r\n%-17s%-3s%-i\r\n%-17s%-3s%-i",
                                                 "Processing section forces for:", "Traffic load no.", ":", T,
                                                 "Element no.     ", ":", e, "Section no.       ", ":", s + 1,
                                                 "Track no.         ", ":", track.GetTrafTrackNo()));
            if (!EvaluateTrafTrack(track, *pos, t, *work, withDispl))
                return vx::Format("Traffic load no. %i: track %i has type %i, which is not a traffic load model!", T,
                                  track.GetTrafTrackNo(), track.GetTrafType());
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
};

}  // namespace

int CFrame::CalcTrafSectForces(CTrafLoad* load, vx::CStaticText* status, std::string* errors) {
    // The traffic store is released on every way out.
    struct ReleaseStore {
        CFrame* frame;
        ~ReleaseStore() { frame->DeleteTrafResBase(); }
    } release{this};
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
    CMemResBase* temp = m_TrafResBase.get();
    CMemResBase* store = m_Structure ? m_Structure->GetMemResBasePtr() : nullptr;
    if (!temp || !store) return fail(vx::Format("Traffic load no. %i: no unit-load results to evaluate!", T));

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

    const TrafSectionRun run{T, m_Structure->GetNo(), N, temp, store, &trackList, &pos, work.get(), status};
    for (const auto& element : m_Elements) {
        if (!element || element->GetNo() < 1 || element->GetSectionListPtr()->empty()) continue;
        const int e = element->GetNo();
        const int count = static_cast<int>(element->GetSectionListPtr()->size());
        for (int s = 0; s < count; ++s) {
            double x = 0.0;
            if (!GetXoverLBySectIndex(s, e, &x))
                return fail(vx::Format("Traffic load no. %i: design section %i of element %i not found!", T, s + 1, e));
            const int node = element->GetDesignSection(s)->GetNodeDisplace();
            std::string why = run.LoadSection(e, x, node);
            if (why.empty()) why = run.Tracks(e, s, x, node > 0);
            if (!why.empty()) return fail(why);
            run.StoreExtremes(e, x, node);
            work->NextSection();
        }
    }
    return 1;
}
