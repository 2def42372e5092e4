// Item 3 of the design result listings: the concrete results. Per stored section design result one
// row of the strain plane: the concrete stress fc [MPa], the concrete strains Epsc and Epsct
// [per mille], the bending-axis angle Phi [degrees], the axial strain Epsn [per mille], the
// curvature Kap and the compression-zone height hc [mm]; or the ratios of fc and Epsc [%]. The walk
// is CDesignListingWalk's.
//
// Extremes per column (start value; comparison, the candidate against the held figure):
//   fc, Epsc   the smallest             1e100    strictly less
//   Epsct      the largest              -1e100   strictly greater
//   Phi        the largest magnitude    0.0      |v| >= |held|: of equal magnitudes the later wins
//   Epsn, Kap  the largest magnitude    0.0      strictly greater magnitude
//   hc         the smallest magnitude   1e100    strictly less magnitude
//   ratios     the largest              0.0      strictly greater
// Every cell is written with its format. A scope (a design section, a combination, the whole
// listing) that read no result has no figures at all: its summary writes the empty-value text in
// every cell and -1 positions, and the closing block says that no result was found. The start
// values cannot tell that: Phi, Epsn and Kap start at 0.0, which real results hold.
//
// A result whose strain plane did not converge is listed in its own row with its stored figures
// but the mark of no value for the plane (Phi, Epsn, Kap: the search's marks, Phi 999 rad, are no
// plane the section carries), and enters no extreme. By element
// with values, a combination of which any result did not converge writes "No Convergence!" in
// place of its summary.
#include <cmath>
#include <iterator>
#include <string>

#include "design/SectionRes.h"
#include "platform/Format.h"
#include "platform/StringTable.h"
#include "reports/design_listings/DesignListingWalk.h"
#include "reports/design_listings/DesignResOrder.h"
#include "reports/design_listings/ListingCell.h"

namespace {

constexpr int kValueText = 35101;
constexpr int kRatioText = 35113;
// Result codes of sorted combination lines carry their sort label in the rows.
constexpr int kFirstSortCode = 41;
constexpr int kLastSortCode = 52;
// Stresses are stored in kN/m2 and listed in MPa; Hc is stored in m and listed in mm.
constexpr double kToMPa = 1000.0;
constexpr double kToMm = 1000.0;
// The stored curvature is listed per thousand.
constexpr double kKappaScale = 1000.0;
// The angle's conversion to degrees uses this value of pi, as the listings always have.
constexpr double kPi = 3.14159265359;

constexpr int kMaxColumns = 7;
// The columns of the strain plane among the values: Phi, Epsn and Kap.
constexpr int kPhiColumn = 3, kKappaColumn = 5;
enum class Kind { Smallest, Largest, LargestMagnitudeOrEqual, LargestMagnitude, SmallestMagnitude };

struct Column {
    const char* format;
    Kind kind;
    double start;
};
// Keep in column order: fc, Epsc, Epsct, Phi, Epsn, Kap, hc.
const Column kValueColumns[] = {
    {"%8.1lf", Kind::Smallest, 1e100},          {"%8.2lf", Kind::Smallest, 1e100},
    {"%8.2lf", Kind::Largest, -1e100},          {"%8.1lf", Kind::LargestMagnitudeOrEqual, 0.0},
    {"%8.2lf", Kind::LargestMagnitude, 0.0},    {"%8.4lf", Kind::LargestMagnitude, 0.0},
    {"%8.0lf", Kind::SmallestMagnitude, 1e100},
};
// The ratios of fc and Epsc.
const Column kRatioColumns[] = {
    {"%8.0lf", Kind::Largest, 0.0},
    {"%8.0lf", Kind::Largest, 0.0},
};

bool Replaces(Kind k, double v, double held) {
    switch (k) {
    case Kind::Smallest: return v < held;
    case Kind::Largest: return v > held;
    case Kind::LargestMagnitudeOrEqual: return std::fabs(v) >= std::fabs(held);
    case Kind::LargestMagnitude: return std::fabs(v) > std::fabs(held);
    case Kind::SmallestMagnitude: return std::fabs(v) < std::fabs(held);
    }
    return false;
}

// The figures of one scope and where each occurred: `at` is the combination number at the section
// level and the element or section number at the combination level and overall; `when` the
// combination number overall.
struct Scope {
    double v[kMaxColumns];
    int at[kMaxColumns], when[kMaxColumns];
    // Whether the scope read any result.
    bool read;
};

class ConcreteBody : public CDesignListingBody {
public:
    explicit ConcreteBody(bool byElement) : m_ByElement(byElement) {}

    Policy GetPolicy() const override {
        Policy p;
        p.records = Records::SectionResults;
        p.firstChunkReserve = m_ByElement ? 1000 : 2000;
        // A section summary only for a design section that has results.
        p.skipEmptySection = true;
        p.convergenceEndsCombination = false;
        p.nonConvergedEntersCombination = true;
        return p;
    }

    void StartRun(CDesignListingWalk& w) override {
        m_Ratios = w.Order().GetPresCode() == CDesignResOrder::PRES_RATIOS;
        m_Columns = m_Ratios ? kRatioColumns : kValueColumns;
        m_Count = m_Ratios ? static_cast<int>(std::size(kRatioColumns)) : static_cast<int>(std::size(kValueColumns));
        m_Label = vx::LoadLibraryString(m_Ratios ? kRatioText : kValueText);
        Reset(m_Overall);
    }
    void StartScope(CDesignListingWalk&) override { Reset(m_Scope); }

    void WriteRecordRow(CDesignListingWalk& w, const DesignListingPlace& place, int index) override {
        if (!w.WritesValues()) return;
        const CSectionRes& r = w.Result(index);
        const bool sorted = w.ByElement() && r.GetCode() >= kFirstSortCode && r.GetCode() <= kLastSortCode;
        double f[kMaxColumns];
        FiguresOf(r, f);
        std::string& out = w.Out();
        out += Lead(w, place) + vx::Format("%6d%10s", r.GetLcNo(),
                                           sorted ? CDesignResOrder::SortCodeLabel(r.GetCode()) : m_Label.c_str());
        // A force whose plane did not converge has no plane to list: its angle, axial strain and
        // curvature are the marks of the search, not values.
        const bool noPlane = !r.IsConverged() && !m_Ratios;
        for (int c = 0; c < m_Count; ++c)
            out += noPlane && c >= kPhiColumn && c <= kKappaColumn ? CDesignListingWalk::kEmptyValue
                                                                    : DesignListingCell(m_Columns[c].format, f[c]);
        out += "\r\n";
    }

    void TakeRecord(CDesignListingWalk& w, const DesignListingPlace&, int index, int position) override {
        if (!w.Result(index).IsConverged()) return;
        double f[kMaxColumns];
        FiguresOf(w.Result(index), f);
        m_Scope.read = true;
        for (int c = 0; c < m_Count; ++c)
            if (Replaces(m_Columns[c].kind, f[c], m_Scope.v[c])) {
                m_Scope.v[c] = f[c];
                m_Scope.at[c] = position;
            }
    }

    void EndSection(CDesignListingWalk& w, const DesignListingPlace& place, bool) override {
        if (w.MaxAllComb() && w.WritesValues()) {
            std::string& out = w.Out();
            out += Lead(w, place) + vx::Format("%6s%10s", "SEL", m_Label.c_str()) + Cells(m_Scope) + "\r\n";
            out += Positions(w.CombLabel(), m_Scope.at, "\r\n\r\n");
        }
        // The section's positions are combination numbers.
        if (!m_Scope.read) return;
        m_Overall.read = true;
        for (int c = 0; c < m_Count; ++c) Enter(c, place.id, m_Scope.at[c]);
    }

    void EndCombination(CDesignListingWalk& w, int comb, bool converged) override {
        if (!w.MaxAllComb()) {
            std::string& out = w.Out();
            if (w.ByElement() && w.Order().GetPresCode() == CDesignResOrder::PRES_VALUES && !converged) {
                out += vx::Format("%46s\r\n", CDesignListingWalk::kNoConvergence);
            } else if (w.WritesValues()) {
                out += (w.ByElement() && m_Ratios) ? vx::Format("%7s%16d%9s", "SEL", comb, m_Label.c_str())
                                                   : vx::Format("%6s%16d%10s", "SEL", comb, SummaryLabel(w));
                out += Cells(m_Scope) + "\r\n";
                out += Positions(w.PlaceLabel(), m_Scope.at, "\r\n\r\n");
            }
        }
        // The combination's positions are element or section numbers.
        if (!m_Scope.read) return;
        m_Overall.read = true;
        for (int c = 0; c < m_Count; ++c) Enter(c, m_Scope.at[c], comb);
    }

    void WriteOverall(CDesignListingWalk& w, bool) override {
        if (!w.WritesValues()) return;
        std::string& out = w.Out();
        out += w.ByElement() ? vx::Format("%7s%16s%9s", "SEL", "SEL", SummaryLabel(w))
                             : vx::Format("%6s%16s%10s", "SEL", "SEL", SummaryLabel(w));
        out += Cells(m_Overall) + "\r\n";
        out += Positions(w.PlaceLabel(), m_Overall.at, "\r\n");
        out += Positions(w.CombLabel(), m_Overall.when, "\r\n");
    }

    void WriteClosing(CDesignListingWalk& w, bool) override {
        w.WriteClosingRow(m_Overall.read, true, w.WritesValues(), m_Ratios, 32, [&] { return Cells(m_Overall); });
    }

private:
    void Reset(Scope& s) const {
        for (int c = 0; c < kMaxColumns; ++c) {
            s.v[c] = c < m_Count ? m_Columns[c].start : 0.0;
            s.at[c] = s.when[c] = -1;
        }
        s.read = false;
    }

    // The figures of one result in the order's presentation, converted to the listed units.
    void FiguresOf(const CSectionRes& r, double* f) const {
        if (m_Ratios) {
            f[0] = r.GetURfc();
            f[1] = r.GetURepsc();
            return;
        }
        f[0] = r.GetFc() / kToMPa;
        f[1] = r.GetE1();
        f[2] = r.GetE2();
        f[3] = r.GetPhi() * 180.0 / kPi;
        f[4] = r.GetEps();
        f[5] = r.GetKappa() / kKappaScale;
        f[6] = r.GetHc() * kToMm;
    }

    // A finished section or combination enters the whole listing's extremes with its positions; a
    // scope that read nothing has no figures to bring.
    void Enter(int c, int at, int when) {
        if (!Replaces(m_Columns[c].kind, m_Scope.v[c], m_Overall.v[c])) return;
        m_Overall.v[c] = m_Scope.v[c];
        m_Overall.at[c] = at;
        m_Overall.when[c] = when;
    }

    // The label of the combination and overall summaries: by element the literal "Value" with values.
    const char* SummaryLabel(const CDesignListingWalk& w) const {
        return (w.ByElement() && !m_Ratios) ? "Value" : m_Label.c_str();
    }
    std::string Cells(const Scope& s) const {
        std::string out;
        for (int c = 0; c < m_Count; ++c)
            out += s.read ? DesignListingCell(m_Columns[c].format, s.v[c]) : CDesignListingWalk::kEmptyValue;
        return out;
    }
    std::string Positions(const char* head, const int* n, const char* end) const {
        std::string out = vx::Format("%32s", head);
        for (int c = 0; c < m_Count; ++c) out += vx::Format("%8d", n[c]);
        return out + end;
    }
    // Element and x/L, or reference line and section number.
    static std::string Lead(const CDesignListingWalk& w, const DesignListingPlace& place) {
        if (w.ByElement()) return vx::Format("%6d", place.id) + DesignListingCell("%10.2lf", place.xOverL);
        return vx::Format("%6d%10d", w.Order().GetRefLineNo(), place.id);
    }

    const bool m_ByElement;
    bool m_Ratios = false;
    const Column* m_Columns = kValueColumns;
    int m_Count = 0;
    std::string m_Label;
    Scope m_Scope{}, m_Overall{};
};

}  // namespace

void CDesignResOrder::MakeSectionNMListingByElement(CStructure* structure, Chunks* lines) {
    ConcreteBody body(true);
    CDesignListingWalk(*this, m_ChunkLimit, structure, lines, body).Run();
}

void CDesignResOrder::MakeSectionNMListingByRefline0(CStructure* structure, Chunks* lines) {
    ConcreteBody body(false);
    CDesignListingWalk(*this, m_ChunkLimit, structure, lines, body).Run();
}
