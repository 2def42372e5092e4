#pragma once
// CTrafPositions: the load positions of one traffic line as a traffic evaluation walks them, read
// once from the unit load cases (pairs: centric 2p-1, eccentric 2p) and the line's records, so that
// no section has to search the line again.
// CTrafWork: the work data of one traffic evaluation: the unit-load rows of the current section, the
// position flags and names of every track, and the twelve sums of the governing arrangements.
//
// Both are owned by the evaluation that makes them and freed with it on every path. They hold no
// pointer into the line after construction. Lengths and stations in m.
#include <string>
#include <utility>
#include <vector>

#include "model/TrafLine.h"

class CTrafPositions {
public:
    // From the unit load cases in list order (taken pairwise, the centric one first) and the line.
    // `error` receives the reason when the list cannot be read as positions.
    bool Make(const CTrafLine* line, const CLoadcaseList* unitLoadcases, std::string* error);
    // Direct construction for positions made without a line: centric numbers 1, 3, ... with the
    // given stations and widths (the lane width equals the width).
    void MakeDirect(const std::vector<double>& stations, const std::vector<double>& widths);

    // N: the count of unit load cases (twice the number of positions).
    int GetULcCount() const { return m_ULcCount; }
    int GetPosCount() const { return static_cast<int>(m_Centric.size()); }
    // Centric unit-load-case number of the p-th position in list order (0-based p).
    int Centric(int p) const { return m_Centric[static_cast<size_t>(p)]; }
    // The place in list order of the position whose centric number is ulcNo; -1 when none.
    int IndexOf(int ulcNo) const {
        return ulcNo >= 0 && ulcNo < static_cast<int>(m_Index.size()) ? m_Index[static_cast<size_t>(ulcNo)] : -1;
    }
    // Station and width of the position record of a unit-load-case number; 0.0 when the line has
    // none (only centric numbers have one).
    double Station(int ulcNo) const { return At(m_Station, ulcNo); }
    double Width(int ulcNo) const { return At(m_Width, ulcNo); }
    // The width of the position's lane load: the length of the element record that carries the
    // position over its position count (0.0 when the element is not on the line).
    double LaneWidth(int p) const { return m_LaneWidth[static_cast<size_t>(p)]; }
    // Station of the line's last position record.
    double Last() const { return m_Last; }
    // True when both ends of the positions (station -+ width/2) never decrease along the list:
    // what lies ahead of or behind a point is then a tail or a head of the list.
    bool Ordered() const { return m_Ordered; }
    // Ends of the p-th position in list order.
    double Lo(int p) const { return m_Lo[static_cast<size_t>(p)]; }
    double Hi(int p) const { return m_Hi[static_cast<size_t>(p)]; }

private:
    static double At(const std::vector<double>& v, int i) {
        return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : 0.0;
    }
    void Finish();

    int m_ULcCount = 0;
    std::vector<int> m_Centric;
    std::vector<int> m_Index;       // by unit-load-case number 0..N: the place of its position, or -1
    std::vector<double> m_Station;  // by unit-load-case number 0..N
    std::vector<double> m_Width;    // by unit-load-case number 0..N
    std::vector<double> m_LaneWidth;
    std::vector<double> m_Lo, m_Hi;  // by position
    double m_Last = 0.0;
    bool m_Ordered = true;
};

// Where a train stands for one step of the sweep.
struct CTrainLocation {
    bool skip = false;  // the train has left the line
    bool always = false;  // SW: two stretches always loaded; otherwise favourable Q ahead and behind
    double s0 = 0.0;      // reference station
    double front = 0.0, rear = 0.0;  // ends of the axle group (Q lies beyond them)
    double axles[4] = {};
    int axleCount = 0;
    double e1 = 0.0, e2 = 0.0, e3 = 0.0;  // SW: loaded stretches (e1, s0) and (e3, e2)
};

// The locations of a train along the positions for every step that is not skipped, and what each
// loads as index ranges of the positions (SW: [a1, b1) and [a2, b2); otherwise Q on [0, r) and
// [f, P) and the axle positions axles[axFirst .. axFirst + axCount) with their codes). They depend
// on the track and the positions only, so one plan serves every section of an evaluation.
struct CTrainSpan {
    int a1 = 0, b1 = 0, a2 = 0, b2 = 0;
    int r = 0, f = 0;
    int axFirst = 0, axCount = 0;
};
struct CTrainPlan {
    const void* track = nullptr;  // the track and positions it was made for (identity only)
    const void* positions = nullptr;
    std::vector<int> steps;
    std::vector<CTrainLocation> locs;
    std::vector<CTrainSpan> spans;
    std::vector<std::pair<int, int>> axles;  // position, code
};

// Extremes k = c (maximum of section-force component c, c = 0..5) and c + 6 (its minimum).
constexpr int kTrafExtremes = 12;

class CTrafWork {
public:
    // Work data for N unit load cases and a number of tracks; throws std::bad_alloc when the memory
    // cannot be had (the evaluation reports that).
    CTrafWork(int ulcCount, int trackCount);

    int GetULcCount() const { return m_N; }
    // Six values of unit load case n at the current section (row 0 stays zero).
    double* Force(int n) { return &m_Force[static_cast<size_t>(n) * 6]; }
    const double* Force(int n) const { return &m_Force[static_cast<size_t>(n) * 6]; }
    double* Displ(int n) { return &m_Displ[static_cast<size_t>(n) * 6]; }
    const double* Displ(int n) const { return &m_Displ[static_cast<size_t>(n) * 6]; }
    // The influence of a load of the current road track at each position (list order) on force or
    // displacement i of the current section: (f[n + 1][i]·ecc + f[n][i]) for the position's centric
    // number n, with ecc the track's EccMin (e = 0) or EccMax (e = 1). EvaluateTrafTrack fills them
    // for the track it evaluates.
    double* Influence(int e, int i) {
        return &m_Influence[(static_cast<size_t>(e) * 6 + static_cast<size_t>(i)) * static_cast<size_t>(m_P)];
    }
    const double* Influence(int e, int i) const {
        return &m_Influence[(static_cast<size_t>(e) * 6 + static_cast<size_t>(i)) * static_cast<size_t>(m_P)];
    }
    // The largest magnitude of Influence(0, i) and Influence(1, i) over the positions.
    double& InfluenceSize(int i) { return m_InfluenceSize[i]; }
    double InfluenceSize(int i) const { return m_InfluenceSize[i]; }
    double* DisplInfluence(int e, int i) { return Influence(e, i) + 12 * static_cast<size_t>(m_P); }
    const double* DisplInfluence(int e, int i) const { return Influence(e, i) + 12 * static_cast<size_t>(m_P); }
    // Row pointers 0..N for the result store's row-wise retrieval.
    double** ForceRows() { return m_ForceRows.data(); }
    double** DisplRows() { return m_DisplRows.data(); }
    // Position flags of track t and extreme k: slot n-1 the centric (EccMin) slot of the position
    // with centric number n, slot n its EccMax slot.
    int* Flags(int t, int k) { return &m_Flags[(static_cast<size_t>(t) * kTrafExtremes + static_cast<size_t>(k)) * static_cast<size_t>(m_N)]; }
    double* Sums(int k) { return m_Sums[k]; }
    double* DisplSums(int k) { return m_DisplSums[k]; }
    int& Contributed(int k) { return m_Contributed[k]; }
    std::string& Name(int t, int k) { return m_Names[static_cast<size_t>(t) * kTrafExtremes + static_cast<size_t>(k)]; }

    // Zero everything (the start of an evaluation).
    void Reset();
    // Zero the sums, the displacement sums and every track's flags (after each section); the
    // contributed flags stay.
    void NextSection();
    // Empty the names of every track.
    void ClearNames();
    // The train plan kept for track t (made on first use by the sweep).
    CTrainPlan& TrainPlan(int t) { return m_Plans[static_cast<size_t>(t)]; }

private:
    int m_N = 0;
    int m_P = 0;  // positions: N / 2
    int m_Tracks = 0;
    std::vector<double> m_Force, m_Displ;
    std::vector<double*> m_ForceRows, m_DisplRows;
    std::vector<int> m_Flags;
    std::vector<double> m_Influence;  // 2 x 6 forces, then 2 x 6 displacements, P values each
    std::vector<std::string> m_Names;
    std::vector<CTrainPlan> m_Plans;
    double m_InfluenceSize[6] = {};
    double m_Sums[kTrafExtremes][6] = {};
    double m_DisplSums[kTrafExtremes][6] = {};
    int m_Contributed[kTrafExtremes] = {};
};
