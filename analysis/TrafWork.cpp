/*
 * Turns the unit load cases of a traffic line into load positions, and sizes and clears the work
 * arrays of an evaluation. Make and MakeDirect fill the same fields from different inputs and both
 * end in Finish, which derives the look-up by case number and the position ends from them.
 * CTrafWork gets its sizes once, in the constructor; its other methods here only overwrite values.
 */
#include "analysis/TrafWork.h"

#include <algorithm>

#include "model/Load.h"
#include "model/Loadcase.h"
#include "platform/Format.h"

// Finish runs only on success, so after false the look-up and the ends do not match the positions
// and must not be read.
bool CTrafPositions::Make(const CTrafLine* line, const CLoadcaseList* unitLoadcases, std::string* error) {
    auto fail = [&](const std::string& text) {
        if (error) *error = text;
        return false;
    };
    if (!line || !unitLoadcases) return fail("Traffic line or unit load cases missing!");
    const int n = static_cast<int>(unitLoadcases->size());
    m_ULcCount = n;
    m_Centric.clear();
    m_LaneWidth.clear();
    m_Station.assign(static_cast<size_t>(n) + 1, 0.0);
    m_Width.assign(static_cast<size_t>(n) + 1, 0.0);
    std::vector<bool> seen(static_cast<size_t>(n) + 1, false);
    // The first record of a number holds, as the line's own look-up finds it.
    for (const auto& d : *const_cast<CTrafLine*>(line)->GetTrafLoadDataList()) {
        const int no = d->GetTrafLoadULcNo();
        if (no < 0 || no > n || seen[static_cast<size_t>(no)]) continue;
        seen[static_cast<size_t>(no)] = true;
        m_Station[static_cast<size_t>(no)] = d->GetAccumDist();
        m_Width[static_cast<size_t>(no)] = d->GetPosDist();
    }
    // Reads list entries 0, 2, 4 and so on. With five cases numbered 1 to 5, entry 4 has number 5
    // and no partner 6, so the list is refused.
    for (int i = 0; i < n; i += 2) {
        const CLoadcase* lc = (*unitLoadcases)[static_cast<size_t>(i)].get();
        // A null entry gets number 0, which the range check below refuses.
        const int no = lc ? lc->GetLoadcaseNo() : 0;
        // Row n + 1 is the eccentric partner; both must be rows of the N unit load cases.
        if (no < 1 || no + 1 > n)
            return fail(vx::Format("Unit load case %i of traffic line %i is not a centric unit load case of "
                                   "the %i unit load cases!",
                                   no, line->GetTrafLineNo(), n));
        const CLoadList* loads = const_cast<CLoadcase*>(lc)->GetLoadList();
        // The first load alone decides which element carries the position.
        const int elementNo = loads->empty() || !loads->front() ? 0 : loads->front()->GetElementNo();
        const CTrafLineElem* rec = line->GetTrafLineElemPtr(elementNo);
        if (!rec)
            return fail(vx::Format("Unit load case %i stands on no element of traffic line %i!", no,
                                   line->GetTrafLineNo()));
        const int count = rec->GetTrafLineElemPosNo();
        m_Centric.push_back(no);
        // A record of 12 m with 4 positions gives 3 m each; a count of zero gives 0.0 instead of a
        // division by zero.
        m_LaneWidth.push_back(count > 0 ? rec->GetTrafLineElemLength() / count : 0.0);
    }
    m_Last = line->GetDistToLastPos();
    Finish();
    return true;
}

void CTrafPositions::MakeDirect(const std::vector<double>& stations, const std::vector<double>& widths) {
    // Surplus entries of the longer vector are ignored.
    const size_t count = std::min(stations.size(), widths.size());
    m_ULcCount = static_cast<int>(2 * count);
    m_Station.assign(2 * count + 1, 0.0);
    m_Width.assign(2 * count + 1, 0.0);
    m_Centric.clear();
    m_LaneWidth.clear();
    for (size_t p = 0; p < count; ++p) {
        const int no = static_cast<int>(2 * p + 1);
        m_Centric.push_back(no);
        m_Station[static_cast<size_t>(no)] = stations[p];
        m_Width[static_cast<size_t>(no)] = widths[p];
        m_LaneWidth.push_back(widths[p]);
    }
    m_Last = count ? stations[count - 1] : 0.0;
    Finish();
}

void CTrafPositions::Finish() {
    const size_t count = m_Centric.size();
    m_Index.assign(static_cast<size_t>(m_ULcCount) + 1, -1);
    // When a centric number occurs twice, the first position in the list keeps the entry.
    for (size_t p = 0; p < count; ++p)
        if (m_Centric[p] >= 0 && m_Centric[p] <= m_ULcCount && m_Index[static_cast<size_t>(m_Centric[p])] < 0)
            m_Index[static_cast<size_t>(m_Centric[p])] = static_cast<int>(p);
    m_Lo.resize(count);
    m_Hi.resize(count);
    m_Ordered = true;
    for (size_t p = 0; p < count; ++p) {
        const int no = m_Centric[p];
        m_Lo[p] = Station(no) - Width(no) / 2;
        m_Hi[p] = Station(no) + Width(no) / 2;
        // Ascending stations are not enough: station 10 with width 4 ends at 12, station 11 with
        // width 1 at 11.5, so the order is lost. Equal ends keep it.
        if (p > 0 && (m_Lo[p] < m_Lo[p - 1] || m_Hi[p] < m_Hi[p - 1])) m_Ordered = false;
    }
}

// Negative counts become 0. The vector sizes use m_N, m_P and m_Tracks, so these must stay
// declared before the vectors. N = 6 gives 3 positions and 72 influence values.
CTrafWork::CTrafWork(int ulcCount, int trackCount)
    : m_N(std::max(0, ulcCount)), m_P(m_N / 2), m_Tracks(std::max(0, trackCount)),
      m_Force((static_cast<size_t>(m_N) + 1) * 6, 0.0), m_Displ((static_cast<size_t>(m_N) + 1) * 6, 0.0),
      m_ForceRows(static_cast<size_t>(m_N) + 1), m_DisplRows(static_cast<size_t>(m_N) + 1),
      m_Flags(static_cast<size_t>(m_Tracks) * kTrafExtremes * static_cast<size_t>(m_N), 0),
      m_Influence(24 * static_cast<size_t>(m_P), 0.0), m_Names(static_cast<size_t>(m_Tracks) * kTrafExtremes),
      m_Plans(static_cast<size_t>(m_Tracks)) {
    // The row pointers aim into m_Force and m_Displ, which must therefore not be resized
    // afterwards.
    for (int n = 0; n <= m_N; ++n) {
        m_ForceRows[static_cast<size_t>(n)] = Force(n);
        m_DisplRows[static_cast<size_t>(n)] = Displ(n);
    }
}

// Influence values and train plans keep their contents.
void CTrafWork::Reset() {
    std::fill(m_Force.begin(), m_Force.end(), 0.0);
    std::fill(m_Displ.begin(), m_Displ.end(), 0.0);
    NextSection();
    std::fill(std::begin(m_Contributed), std::end(m_Contributed), 0);
    ClearNames();
}

// The force and displacement rows stay until the next section's values overwrite them.
void CTrafWork::NextSection() {
    std::fill(m_Flags.begin(), m_Flags.end(), 0);
    for (int k = 0; k < kTrafExtremes; ++k)
        for (int i = 0; i < 6; ++i) m_Sums[k][i] = m_DisplSums[k][i] = 0.0;
}

void CTrafWork::ClearNames() {
    // Empties the strings but keeps their number, so Name stays valid for every track and extreme.
    for (auto& name : m_Names) name.clear();
}
