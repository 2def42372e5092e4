// The shared part of the design listing bodies with one row per part record.
//
// Invariants:
//  1. Rows and extremes are made per part record, never per result: a result without part records
//     writes no row, enters no extreme and sets no flag (not even when it did not converge, in
//     the detailed mode; the max-over-sections walk ends its combination at such a result anyway).
//  2. The found flag is set by the first part record read (TakeRecord) and never cleared; no
//     summary is written before it is set, and the closing block's no-result test is that it is
//     still clear.
//  3. An extreme and its locations change together: a value not computed never enters an extreme,
//     so a column never set in its scope shows the empty-value text over location -1.
//  4. Every scope's extremes enter the run's (EndSection, EndCombination), converged or not; a
//     non-converged scope clears the run's convergence flag, and the closing block then writes its
//     no-convergence row instead of the extremes.
//  5. The rows of a part of a non-converged result are written whatever the presentation; rows that
//     hold values, ratios or positions only under presentation 0 or 1 (WritesValues).
#include "reports/design_listings/PartListingBody.h"

#include "design/SectionRes.h"
#include "platform/Format.h"
#include "platform/StringTable.h"
#include "reports/design_listings/DesignResOrder.h"
#include "reports/design_listings/ListingCell.h"

namespace {

constexpr int kValueText = 35101;
constexpr int kRatioText = 35113;
constexpr int kNoResultsText = 63070;
constexpr int kFirstSortCode = 41;
constexpr int kLastSortCode = 52;
// Start values of the extremes: a largest starts at -1.0 (a part not computed), a smallest at 1e100.
constexpr double kLargestStart = -1.0;
constexpr double kSmallestStart = 1e100;

}  // namespace

CDesignListingBody::Policy CPartListingBody::GetPolicy() const {
    Policy p;
    p.records = Records::SectionResults;
    p.firstChunkReserve = m_ByElement ? 1000 : 2000;
    // A design section without results still closes its scope: once a part has been read, its
    // summary lists empty values.
    p.skipEmptySection = false;
    p.convergenceEndsCombination = true;
    return p;
}

void CPartListingBody::StartRun(CDesignListingWalk& w) {
    m_Ratios = w.Order().GetPresCode() == CDesignResOrder::PRES_RATIOS;
    m_Label = vx::LoadLibraryString(m_Ratios ? kRatioText : kValueText);
    m_Found = false;
    m_OverallConverged = true;
    Reset(m_Overall);
}

void CPartListingBody::StartScope(CDesignListingWalk&) {
    m_ScopeConverged = true;
    Reset(m_Scope);
}

void CPartListingBody::WriteRecordRow(CDesignListingWalk& w, const DesignListingPlace& place, int index) {
    const CSectionRes& r = w.Result(index);
    Part part;
    for (int i = 0; i < PartCount(r); ++i) {
        if (!ReadPart(r, i, &part)) continue;
        if (!r.IsConverged())
            WritePartNotConverged(w, place, r);
        else if (w.WritesValues())
            WritePartRow(w, place, r, i);
        else
            continue;
        w.ApplyChunkRule();
    }
}

void CPartListingBody::TakeRecord(CDesignListingWalk& w, const DesignListingPlace&, int index, int position) {
    const CSectionRes& r = w.Result(index);
    Part part;
    for (int i = 0; i < PartCount(r); ++i) {
        if (!ReadPart(r, i, &part)) continue;
        m_Found = true;
        if (!r.IsConverged()) m_ScopeConverged = false;
        for (int c = 0; c < ColumnCount(); ++c) {
            if (!Replaces(c, part.v[c], m_Scope.v[c])) continue;
            m_Scope.v[c] = part.v[c];
            m_Scope.part[c] = part.no;
            // The walk gives the combination number in the detailed mode, the element or section
            // number over all sections.
            (w.MaxAllSect() ? m_Scope.at[c] : m_Scope.when[c]) = position;
        }
    }
}

void CPartListingBody::EndSection(CDesignListingWalk& w, const DesignListingPlace& place, bool) {
    if (w.MaxAllComb() && m_Found) {
        if (!m_ScopeConverged)
            WriteSectionNotConverged(w, place);
        else if (w.WritesValues())
            WriteSectionSummary(w, place, m_Scope);
    }
    if (!m_ScopeConverged) m_OverallConverged = false;
    for (int c = 0; c < ColumnCount(); ++c) {
        if (!Replaces(c, m_Scope.v[c], m_Overall.v[c])) continue;
        m_Overall.v[c] = m_Scope.v[c];
        m_Overall.at[c] = place.id;
        m_Overall.part[c] = m_Scope.part[c];
        m_Overall.when[c] = m_Scope.when[c];
    }
}

void CPartListingBody::EndCombination(CDesignListingWalk& w, int comb, bool converged) {
    if (!w.MaxAllComb() && m_Found) {
        if (!converged)
            WriteCombinationNotConverged(w, comb);
        else if (w.WritesValues())
            WriteCombinationSummary(w, comb, m_Scope);
    }
    if (!converged) m_OverallConverged = false;
    for (int c = 0; c < ColumnCount(); ++c) {
        if (!Replaces(c, m_Scope.v[c], m_Overall.v[c])) continue;
        m_Overall.v[c] = m_Scope.v[c];
        m_Overall.at[c] = m_Scope.at[c];
        m_Overall.part[c] = m_Scope.part[c];
        m_Overall.when[c] = comb;
    }
}

void CPartListingBody::WriteOverall(CDesignListingWalk& w, bool) {
    if (!m_Found) return;
    if (!m_OverallConverged)
        WriteOverallNotConverged(w);
    else if (w.WritesValues())
        WriteOverallSummary(w, m_Overall);
}

void CPartListingBody::WriteClosing(CDesignListingWalk& w, bool) {
    if (!m_Found)
        w.Out() += vx::LoadLibraryString(kNoResultsText) + "\r\n";
    else if (!m_OverallConverged)
        WriteClosingNotConverged(w);
    else if (w.WritesValues())
        WriteClosingExtremes(w, m_Overall);
}

bool CPartListingBody::IsSet(int column, double v) const {
    // Written as comparisons that fail for a value that is not a number.
    return KeepsSmallest(column) ? v < kSmallestStart : v > kLargestStart;
}

bool CPartListingBody::Replaces(int column, double v, double e) const {
    if (!IsSet(column, v)) return false;
    if (!IsSet(column, e)) return true;
    return KeepsSmallest(column) ? v <= e : v >= e;
}

void CPartListingBody::Reset(Extremes& e) const {
    for (int c = 0; c < kMaxColumns; ++c) {
        e.v[c] = KeepsSmallest(c) ? kSmallestStart : kLargestStart;
        e.at[c] = e.part[c] = e.when[c] = -1;
    }
}

std::string CPartListingBody::Cell(int column, double v, const char* format, const char* emptyFormat) const {
    return IsSet(column, v) ? DesignListingCell(format, v) : vx::Format(emptyFormat, CDesignListingWalk::kEmptyValue);
}

std::string CPartListingBody::RowLabel(const CSectionRes& r) const {
    if (m_ByElement && r.GetCode() >= kFirstSortCode && r.GetCode() <= kLastSortCode)
        return CDesignResOrder::SortCodeLabel(r.GetCode());
    return m_Label;
}

std::string CGridPartListingBody::Place(CDesignListingWalk& w, const DesignListingPlace& place,
                                        const char* xFormat) const {
    if (ByElement()) return vx::Format("%6d", place.id) + DesignListingCell(xFormat, place.xOverL);
    return vx::Format("%6d%10d", w.Order().GetRefLineNo(), place.id);
}

std::string CGridPartListingBody::ExtremeCells(const Extremes& e) const {
    std::string out;
    for (int c = 0; c < ColumnCount(); ++c) out += Cell(c, e.v[c]);
    return out;
}

std::string CGridPartListingBody::Positions(const char* head, const int* n, const char* end) const {
    std::string out = vx::Format("%38s", head);
    for (int c = 0; c < ColumnCount(); ++c) out += vx::Format("%8d", n[c]);
    return out + end;
}

void CGridPartListingBody::WritePartRow(CDesignListingWalk& w, const DesignListingPlace& place, const CSectionRes& r,
                                        int i) {
    Part part;
    ReadPart(r, i, &part);
    w.Out() += Place(w, place, "%10.2lf") + vx::Format("%6d%6d%10s", part.no, r.GetLcNo(), RowLabel(r).c_str()) +
               PartCells(r, i) + "\r\n";
}

void CGridPartListingBody::WritePartNotConverged(CDesignListingWalk& w, const DesignListingPlace& place,
                                                 const CSectionRes& r) {
    w.Out() += Place(w, place, "%10.3lf") + vx::Format("%6d%32s\r\n", r.GetLcNo(), CDesignListingWalk::kNoConvergence);
}

void CGridPartListingBody::WriteSectionSummary(CDesignListingWalk& w, const DesignListingPlace& place,
                                               const Extremes& e) {
    w.Out() += Place(w, place, "%10.2lf") + vx::Format("%6s%6s%10s", "ALL", "SEL", Label().c_str()) + ExtremeCells(e) +
               "\r\n" + Positions(PartHead(), e.part, "\r\n") + Positions(w.CombLabel(), e.when, "\r\n\r\n");
}

void CGridPartListingBody::WriteSectionNotConverged(CDesignListingWalk& w, const DesignListingPlace& place) {
    w.Out() += Place(w, place, "%10.2lf") + vx::Format("%6s%32s\r\n", "SEL", CDesignListingWalk::kNoConvergence);
}

void CGridPartListingBody::WriteCombinationSummary(CDesignListingWalk& w, int comb, const Extremes& e) {
    std::string& out = w.Out();
    if (ByElement())
        out += vx::Format("%6s%10s%6s%6d%10s", "SEL", "ALL", "ALL", comb, Label().c_str());
    else
        out += vx::Format("%6d%10s%6s%6d%10s", w.Order().GetRefLineNo(), "SEL", "ALL", comb, Label().c_str());
    out +=
        ExtremeCells(e) + "\r\n" + Positions(w.PlaceLabel(), e.at, "\r\n") + Positions(PartHead(), e.part, "\r\n\r\n");
}

void CGridPartListingBody::WriteCombinationNotConverged(CDesignListingWalk& w, int comb) {
    w.Out() += vx::Format("%6s%16d%32s\r\n", "SEL", comb, CDesignListingWalk::kNoConvergence);
}

void CGridPartListingBody::WriteOverallSummary(CDesignListingWalk& w, const Extremes& e) {
    std::string& out = w.Out();
    if (ByElement())
        out += vx::Format("%6s%10s%6s%6s%10s", "SEL", "ALL", "ALL", "SEL", Label().c_str());
    else
        out += vx::Format("%6d%10s%6s%6s%10s", w.Order().GetRefLineNo(), "SEL", "ALL", "SEL", Label().c_str());
    out += ExtremeCells(e) + "\r\n" + Positions(w.PlaceLabel(), e.at, "\r\n") + Positions(PartHead(), e.part, "\r\n") +
           Positions(w.CombLabel(), e.when, "\r\n");
}

void CGridPartListingBody::WriteOverallNotConverged(CDesignListingWalk& w) {
    w.Out() += vx::Format("%6s%16s%32s\r\n", "SEL", "SEL", CDesignListingWalk::kNoConvergence);
}

void CGridPartListingBody::WriteClosingExtremes(CDesignListingWalk& w, const Extremes& e) {
    w.Out() +=
        vx::Format("%-38s", Ratios() ? "Maximum utilization ratios" : "Extreme values") + ExtremeCells(e) + "\r\n";
}

void CGridPartListingBody::WriteClosingNotConverged(CDesignListingWalk& w) {
    w.Out() += vx::Format("%-32s%22s\r\n", "Extreme values", CDesignListingWalk::kNoConvergence);
}
