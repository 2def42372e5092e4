// The group-record body of the design result listings (DesignGroupListing.h).
//
// Marks and what sets them:
//  1. "a record was read": cleared once at StartRun, set by TakeRecord for a result with group
//     records, never cleared again. Until it is set no combination or overall summary is written,
//     nor (but by element when the layout says otherwise) a section summary, and the closing block
//     is text 63070.
//  2. The section's convergence (StartScope, TakeRecord): cleared by an accepted non-converged
//     result that has group records; a result without records marks nothing.
//  3. The listing's convergence: cleared by a non-converged section (EndSection) or combination
//     (EndCombination; there the walk ends the combination at its first non-converged result,
//     with records or not).
//
// Extremes: a largest figure is replaced by a set figure greater than or equal to it, a smallest
// one by a set figure less than or equal to it, so that of equal figures the later wins; only the
// section scope by element in ratios keeps the first of equal ratios. The whole listing folds each
// finished section or combination in by the same rule. A position changes only with its figure.
#include <string>

#include "design/SectionRes.h"
#include "platform/Format.h"
#include "platform/StringTable.h"
#include "reports/design_listings/DesignGroupListing.h"
#include "reports/design_listings/DesignListingWalk.h"
#include "reports/design_listings/ListingCell.h"

namespace {

constexpr int kValueText = 35101;
constexpr int kRatioText = 35113;
// Result codes of sorted combination lines carry their sort label in the rows.
constexpr int kFirstSortCode = 41;
constexpr int kLastSortCode = 52;
constexpr int kMax = GroupListingLayout::kMaxColumns;

// The figures of one scope and where each occurred: `at` is the combination number (section
// scope) or the element or section number (combination scope and overall), `group` the group
// number, `when` the combination number (overall).
struct Scope {
    double v[kMax];
    int at[kMax], group[kMax], when[kMax];
};

class GroupBody : public CDesignListingBody {
public:
    GroupBody(const GroupListingLayout& layout, bool byElement) : m_Layout(layout), m_ByElement(byElement) {}

    Policy GetPolicy() const override {
        Policy p;
        p.records = Records::SectionResults;
        p.firstChunkReserve = m_ByElement ? 1000 : 2000;
        p.skipEmptySection = m_ByElement && m_Layout.byElementSummaryNeedsResults;
        p.convergenceEndsCombination = true;
        return p;
    }

    void StartRun(CDesignListingWalk& w) override {
        m_Ratios = w.Order().GetPresCode() == CDesignResOrder::PRES_RATIOS;
        m_Columns = m_Ratios ? m_Layout.ratios : m_Layout.values;
        m_Count = m_Ratios ? m_Layout.ratioCount : m_Layout.valueCount;
        m_Label = vx::LoadLibraryString(m_Ratios ? kRatioText : kValueText);
        m_AnyRecord = false;
        m_Converged = true;
        Reset(m_Overall);
    }
    void StartScope(CDesignListingWalk&) override {
        Reset(m_Scope);
        m_ScopeConverged = true;
    }

    void WriteRecordRow(CDesignListingWalk& w, const DesignListingPlace& place, int index) override {
        const CSectionRes& r = w.Result(index);
        const int groups = m_Layout.groupCount(r);
        std::string& out = w.Out();
        if (!r.IsConverged()) {
            // One row per group record, x/L with three decimals.
            for (int g = 0; g < groups; ++g)
                out += Lead(w, place, "%10.3lf") +
                       vx::Format("%6d%32s\r\n", r.GetLcNo(), CDesignListingWalk::kNoConvergence);
            return;
        }
        if (!w.WritesValues()) return;
        const bool sorted = w.ByElement() && r.GetCode() >= kFirstSortCode && r.GetCode() <= kLastSortCode;
        const char* label = sorted ? CDesignResOrder::SortCodeLabel(r.GetCode()) : m_Label.c_str();
        for (int g = 0; g < groups; ++g) {
            out += Lead(w, place, "%10.2lf") + vx::Format("%6d%6d%10s", m_Layout.groupNo(r, g), r.GetLcNo(), label);
            if (m_Ratios && m_Layout.ratioRowLeadColumn >= 0) {
                const int lead = m_Layout.ratioRowLeadColumn;
                double values[kMax];
                m_Layout.figures(r, g, false, values);
                out += Cell(m_Layout.values[lead], values[lead]);
            }
            double f[kMax];
            m_Layout.figures(r, g, m_Ratios, f);
            for (int c = 0; c < m_Count; ++c) out += Cell(m_Columns[c], f[c]);
            out += RatioTail(w) + "\r\n";
        }
    }

    void TakeRecord(CDesignListingWalk& w, const DesignListingPlace&, int index, int position) override {
        const CSectionRes& r = w.Result(index);
        const int groups = m_Layout.groupCount(r);
        if (groups == 0) return;
        m_AnyRecord = true;
        if (!r.IsConverged()) m_ScopeConverged = false;
        // By element, the section scope in ratios keeps the first of equal ratios.
        const bool keepFirst = m_Ratios && w.ByElement() && !w.MaxAllSect();
        for (int g = 0; g < groups; ++g) {
            double f[kMax];
            m_Layout.figures(r, g, m_Ratios, f);
            for (int c = 0; c < m_Count; ++c) {
                if (!Replaces(m_Columns[c], f[c], m_Scope.v[c], keepFirst)) continue;
                m_Scope.v[c] = f[c];
                m_Scope.at[c] = position;
                m_Scope.group[c] = m_Layout.groupNo(r, g);
            }
        }
    }

    void EndSection(CDesignListingWalk& w, const DesignListingPlace& place, bool) override {
        if (!m_ScopeConverged) m_Converged = false;
        // Skipped sections never come here when the layout wants results by element.
        const bool write = (w.ByElement() && m_Layout.byElementSummaryNeedsResults) || m_AnyRecord;
        if (w.MaxAllComb() && write) {
            std::string& out = w.Out();
            if (!m_ScopeConverged) {
                out += Lead(w, place, "%10.2lf") + vx::Format("%6s%32s\r\n", "SEL", CDesignListingWalk::kNoConvergence);
            } else if (w.WritesValues()) {
                out += Lead(w, place, "%10.2lf") + vx::Format("%6s%6s%10s", "ALL", "SEL", m_Label.c_str()) +
                       Cells(w, m_Scope) + "\r\n";
                out += Positions(w, "Group", m_Scope.group, "\r\n");
                out += Positions(w, w.CombLabel(), m_Scope.at, "\r\n\r\n");
            }
        }
        // The section's positions are combination numbers.
        for (int c = 0; c < m_Count; ++c) Enter(c, place.id, m_Scope.at[c]);
    }

    void EndCombination(CDesignListingWalk& w, int comb, bool converged) override {
        if (!converged) m_Converged = false;
        if (!w.MaxAllComb() && m_AnyRecord) {
            std::string& out = w.Out();
            if (!converged) {
                out += vx::Format("%6s%16d%32s\r\n", "SEL", comb, CDesignListingWalk::kNoConvergence);
            } else if (w.WritesValues()) {
                out += (w.ByElement() ? vx::Format("%6s%10s%6s", "SEL", "ALL", "ALL")
                                      : vx::Format("%6d%10s%6s", w.Order().GetRefLineNo(), "SEL", "ALL")) +
                       vx::Format("%6d%10s", comb, m_Label.c_str()) + Cells(w, m_Scope) + "\r\n";
                out += Positions(w, w.PlaceLabel(), m_Scope.at, "\r\n");
                out += Positions(w, "Group", m_Scope.group, "\r\n\r\n");
            }
        }
        // The combination's positions are element or section numbers.
        for (int c = 0; c < m_Count; ++c) Enter(c, m_Scope.at[c], comb);
    }

    void WriteOverall(CDesignListingWalk& w, bool) override {
        if (!m_AnyRecord) return;
        std::string& out = w.Out();
        if (!m_Converged) {
            out += vx::Format("%6s%16s%32s\r\n", "SEL", "SEL", CDesignListingWalk::kNoConvergence);
            return;
        }
        if (!w.WritesValues()) return;
        out += (w.ByElement() ? vx::Format("%6s%10s%6s%6s", "SEL", "ALL", "ALL", "SEL")
                              : vx::Format("%6d%10s%6s%6s", w.Order().GetRefLineNo(), m_Layout.overallBySectionField,
                                           "ALL", "SEL")) +
               vx::Format("%10s", m_Label.c_str()) + Cells(w, m_Overall) + "\r\n";
        out += Positions(w, w.PlaceLabel(), m_Overall.at, "\r\n");
        out += Positions(w, "Group", m_Overall.group, "\r\n");
        out += Positions(w, w.CombLabel(), m_Overall.when, "\r\n");
    }

    void WriteClosing(CDesignListingWalk& w, bool) override {
        w.WriteClosingRow(m_AnyRecord, m_Converged, w.WritesValues(), m_Ratios, 38, [&] { return Cells(w, m_Overall); });
    }

private:
    static bool IsSet(const GroupListingColumn& col, double v) { return col.smallest ? v < col.start : v > col.start; }
    static bool Replaces(const GroupListingColumn& col, double v, double held, bool keepFirst) {
        if (!IsSet(col, v)) return false;
        if (!IsSet(col, held)) return true;
        if (col.smallest) return keepFirst ? v < held : v <= held;
        return keepFirst ? v > held : v >= held;
    }
    void Reset(Scope& s) const {
        for (int c = 0; c < kMax; ++c) {
            s.v[c] = c < m_Count ? m_Columns[c].start : 0.0;
            s.at[c] = s.group[c] = s.when[c] = -1;
        }
    }
    // The whole listing takes a finished scope's figure of column c with its positions.
    void Enter(int c, int at, int when) {
        if (!Replaces(m_Columns[c], m_Scope.v[c], m_Overall.v[c], false)) return;
        m_Overall.v[c] = m_Scope.v[c];
        m_Overall.at[c] = at;
        m_Overall.group[c] = m_Scope.group[c];
        m_Overall.when[c] = when;
    }

    // The empty-value cell stays 8 wide where the figure would be 16.
    static std::string Cell(const GroupListingColumn& col, double v, bool wide = false) {
        return IsSet(col, v) ? DesignListingCell(wide ? "%16.0lf" : col.format, v) : CDesignListingWalk::kEmptyValue;
    }
    // Whether column c is written 16 wide in summary and closing rows.
    bool Wide(int c) const { return m_Ratios && c == 0 && m_Layout.wideFirstSummaryRatio; }
    // The empty-value cell that ends a row in ratios by element, where the layout has one.
    std::string RatioTail(const CDesignListingWalk& w) const {
        return m_Ratios && w.ByElement() && m_Layout.emptyRatioCellByElement ? CDesignListingWalk::kEmptyValue : "";
    }
    std::string Cells(const CDesignListingWalk& w, const Scope& s) const {
        std::string out;
        for (int c = 0; c < m_Count; ++c) out += Cell(m_Columns[c], s.v[c], Wide(c));
        return out + RatioTail(w);
    }
    std::string Positions(const CDesignListingWalk& w, const char* head, const int* n, const char* end) const {
        std::string out = vx::Format("%38s", head);
        for (int c = 0; c < m_Count; ++c) out += vx::Format(Wide(c) ? "%16d" : "%8d", n[c]);
        if (!RatioTail(w).empty()) out += vx::Format("%8d", -1);
        return out + end;
    }
    // Element and x/L, or reference line and section number.
    static std::string Lead(const CDesignListingWalk& w, const DesignListingPlace& place, const char* xFormat) {
        if (w.ByElement()) return vx::Format("%6d", place.id) + DesignListingCell(xFormat, place.xOverL);
        return vx::Format("%6d%10d", w.Order().GetRefLineNo(), place.id);
    }

    const GroupListingLayout& m_Layout;
    const bool m_ByElement;
    bool m_Ratios = false;
    const GroupListingColumn* m_Columns = nullptr;
    int m_Count = 0;
    std::string m_Label;
    bool m_AnyRecord = false;
    bool m_Converged = true;
    bool m_ScopeConverged = true;
    Scope m_Scope{}, m_Overall{};
};

}  // namespace

void RunGroupListing(const CDesignResOrder& order, int chunkLimit, CStructure* structure,
                     CDesignResOrder::Chunks* lines, const GroupListingLayout& layout) {
    GroupBody body(layout, order.GetSelectBy() == CDesignResOrder::SELECT_BY_ELEMENT);
    CDesignListingWalk(order, chunkLimit, structure, lines, body).Run();
}
