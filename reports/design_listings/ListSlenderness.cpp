// Item 2 of the design result listings: the slenderness of compression members. Two column sets,
// chosen by the project's concrete design code (kColumnSets):
//  - NS-EN 1992-1-1: the effective lengths Lox, Loy [m], the normalized slenderness lamNx, lamNy,
//    its limits lamNlx, lamNly and the second-order moments dMx2, dMy2 (M2ae + M2al) [kNm];
//  - any other code: the slenderness lamN, the additional moments from tolerances (M2ea), from
//    deflections (M2ae) and from creep (M2al) about X and Y [kNm], the buckling lengths Lex, Ley [m].
// The walk is CDesignListingWalk's; this body has no convergence test.
//
// Extremes: each column keeps a signed maximum or the signed value of largest magnitude, from its
// start value, the later of equal candidates winning, at every level alike.
//
// The dash rule: a row whose governing slenderness (lamNx, or lamN) is not above -1 (the mark of a
// result whose slenderness was not computed, also a slot never set) writes the empty-value text in
// every value cell, and so do the position rows that follow it. The empty-value text is 8 wide also
// where it replaces a 6-wide cell.
#include <cmath>
#include <string>

#include "design/SectionRes.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/StringTable.h"
#include "reports/design_listings/DesignListingWalk.h"
#include "reports/design_listings/DesignResOrder.h"
#include "reports/design_listings/ListingCell.h"

namespace {

constexpr int kValueText = 35101;
constexpr int kFirstSortCode = 41;
constexpr int kLastSortCode = 52;
constexpr int kCodeNsEn1992 = 105;
// A slenderness at or below this was not computed.
constexpr double kNoSlenderness = -1.0;

constexpr int kMaxColumns = 9;
enum class Kind { SignedMax, Magnitude };
enum class Source { LeX, LeY, LamNx, LamNy, LamNlimx, LamNlimy, M2eaX, M2eaY, M2aeX, M2aeY, M2alX, M2alY, Dm2X, Dm2Y };

struct ColumnDef {
    Source source;
    // The cell format by element and by section number (widths differ for lamN only).
    const char* formatByElement;
    const char* formatBySection;
    Kind kind;
    double start;
};
struct ColumnSet {
    int count;
    // The column whose value decides the dash rule.
    int governing;
    ColumnDef columns[kMaxColumns];
};

const ColumnSet kNsEnSet = {8,
                            2,
                            {{Source::LeX, "%8.3lf", "%8.3lf", Kind::SignedMax, 0.0},
                             {Source::LeY, "%8.3lf", "%8.3lf", Kind::SignedMax, 0.0},
                             {Source::LamNx, "%8.1lf", "%8.1lf", Kind::SignedMax, -1.0},
                             {Source::LamNy, "%8.1lf", "%8.1lf", Kind::SignedMax, -1.0},
                             {Source::LamNlimx, "%8.1lf", "%8.1lf", Kind::SignedMax, 0.0},
                             {Source::LamNlimy, "%8.1lf", "%8.1lf", Kind::SignedMax, 0.0},
                             {Source::Dm2X, "%8.1lf", "%8.1lf", Kind::Magnitude, 0.0},
                             {Source::Dm2Y, "%8.1lf", "%8.1lf", Kind::Magnitude, 0.0}}};
const ColumnSet kOtherSet = {9,
                             0,
                             {{Source::LamNx, "%6.1lf", "%8.1lf", Kind::SignedMax, -1.0},
                              {Source::M2eaX, "%8.1lf", "%8.1lf", Kind::Magnitude, 0.0},
                              {Source::M2eaY, "%8.1lf", "%8.1lf", Kind::Magnitude, 0.0},
                              {Source::M2aeX, "%8.1lf", "%8.1lf", Kind::Magnitude, 0.0},
                              {Source::M2aeY, "%8.1lf", "%8.1lf", Kind::Magnitude, 0.0},
                              {Source::M2alX, "%8.1lf", "%8.1lf", Kind::Magnitude, 0.0},
                              {Source::M2alY, "%8.1lf", "%8.1lf", Kind::Magnitude, 0.0},
                              {Source::LeX, "%6.1lf", "%6.1lf", Kind::Magnitude, 0.0},
                              {Source::LeY, "%6.1lf", "%6.1lf", Kind::Magnitude, 0.0}}};

double ValueOf(const CSectionRes& r, Source s) {
    double ea[2], ae[2], al[2];
    r.GetM2ea(ea);
    r.GetM2ae(ae);
    r.GetM2al(al);
    switch (s) {
    case Source::LeX: return r.GetLeX();
    case Source::LeY: return r.GetLeY();
    case Source::LamNx: return r.GetLambdaNx();
    case Source::LamNy: return r.GetLambdaNy();
    case Source::LamNlimx: return r.GetLambdaNlimx();
    case Source::LamNlimy: return r.GetLambdaNlimy();
    case Source::M2eaX: return ea[0];
    case Source::M2eaY: return ea[1];
    case Source::M2aeX: return ae[0];
    case Source::M2aeY: return ae[1];
    case Source::M2alX: return al[0];
    case Source::M2alY: return al[1];
    case Source::Dm2X: return ae[0] + al[0];
    case Source::Dm2Y: return ae[1] + al[1];
    }
    return 0.0;
}

struct Slots {
    double v[kMaxColumns];
    int at[kMaxColumns], when[kMaxColumns];
};

class SlendernessBody : public CDesignListingBody {
public:
    SlendernessBody(const CStructure* structure, bool byElement)
        : m_Set(structure && structure->GetConcrCode() == kCodeNsEn1992 ? kNsEnSet : kOtherSet),
          m_ByElement(byElement) {}

    Policy GetPolicy() const override {
        Policy p;
        p.records = Records::SectionResults;
        p.firstChunkReserve = m_ByElement ? 1000 : 2000;
        p.skipEmptySection = true;
        p.tracksConvergence = false;
        return p;
    }

    void StartRun(CDesignListingWalk& w) override {
        m_Value = vx::LoadLibraryString(kValueText);
        m_Rows = w.WritesValues();
        Reset(m_Overall);
    }
    void StartScope(CDesignListingWalk&) override { Reset(m_Scope); }

    void WriteRecordRow(CDesignListingWalk& w, const DesignListingPlace& place, int index) override {
        if (!m_Rows) return;
        const CSectionRes& r = w.Result(index);
        double v[kMaxColumns];
        ValuesOf(r, v);
        std::string& out = w.Out();
        if (w.ByElement()) {
            // A result code outside the sorted ones is labelled as a value.
            const bool sorted = r.GetCode() >= kFirstSortCode && r.GetCode() <= kLastSortCode;
            out += vx::Format("%6d", place.id) + DesignListingCell("%10.3lf", place.xOverL) +
                   vx::Format("%6d%10s", r.GetLcNo(),
                              sorted ? CDesignResOrder::SortCodeLabel(r.GetCode()) : m_Value.c_str());
        } else {
            out += vx::Format("%6d%10d%6d%10s", w.Order().GetRefLineNo(), place.id, r.GetLcNo(), m_Value.c_str());
        }
        out += Cells(v) + "\r\n";
    }

    void TakeRecord(CDesignListingWalk& w, const DesignListingPlace&, int index, int position) override {
        double v[kMaxColumns];
        ValuesOf(w.Result(index), v);
        for (int c = 0; c < m_Set.count; ++c) Take(m_Scope, c, v[c], position, position);
    }

    void EndSection(CDesignListingWalk& w, const DesignListingPlace& place, bool) override {
        if (w.MaxAllComb() && m_Rows && w.RecordCount() > 0) {
            std::string& out = w.Out();
            if (w.ByElement())
                out += vx::Format("%6d", place.id) + DesignListingCell("%10.2lf", place.xOverL) +
                       vx::Format("%6s%10s", "SEL", m_Value.c_str());
            else
                out += vx::Format("%6d%10d%6s%10s", w.Order().GetRefLineNo(), place.id, "SEL", m_Value.c_str());
            out += Cells(m_Scope.v) + "\r\n" + Positions(w, w.CombLabel(), m_Scope, m_Scope.at, "\r\n\r\n");
        }
        // The section's positions are combination numbers.
        for (int c = 0; c < m_Set.count; ++c) Take(m_Overall, c, m_Scope.v[c], place.id, m_Scope.at[c]);
    }

    void EndCombination(CDesignListingWalk& w, int comb, bool) override {
        if (!w.MaxAllComb() && m_Rows)
            w.Out() += vx::Format("%6s%16d%10s", "SEL", comb, m_Value.c_str()) + Cells(m_Scope.v) + "\r\n" +
                       Positions(w, w.PlaceLabel(), m_Scope, m_Scope.at, "\r\n\r\n");
        // The combination's positions are element or section numbers.
        for (int c = 0; c < m_Set.count; ++c) Take(m_Overall, c, m_Scope.v[c], m_Scope.at[c], comb);
    }

    void WriteOverall(CDesignListingWalk& w, bool) override {
        if (!m_Rows) return;
        w.Out() += vx::Format("%6s%16s%10s", "SEL", "SEL", m_Value.c_str()) + Cells(m_Overall.v) + "\r\n" +
                   Positions(w, w.PlaceLabel(), m_Overall, m_Overall.at, "\r\n") +
                   Positions(w, w.CombLabel(), m_Overall, m_Overall.when, "\r\n");
    }

    // Without any result the slenderness slot is unset, so the row is all empty-value texts.
    void WriteClosing(CDesignListingWalk& w, bool) override {
        if (m_Rows) w.Out() += vx::Format("%-32s", "Extreme values") + Cells(m_Overall.v) + "\r\n";
    }

private:
    void Reset(Slots& s) const {
        for (int c = 0; c < kMaxColumns; ++c) {
            s.v[c] = c < m_Set.count ? m_Set.columns[c].start : 0.0;
            s.at[c] = s.when[c] = -1;
        }
    }
    void Take(Slots& s, int c, double v, int at, int when) const {
        const bool replaces =
            m_Set.columns[c].kind == Kind::SignedMax ? v >= s.v[c] : std::fabs(v) >= std::fabs(s.v[c]);
        if (!replaces) return;
        s.v[c] = v;
        s.at[c] = at;
        s.when[c] = when;
    }
    void ValuesOf(const CSectionRes& r, double* v) const {
        for (int c = 0; c < m_Set.count; ++c) v[c] = ValueOf(r, m_Set.columns[c].source);
    }
    // Also false for a slenderness that is not a number.
    bool Shown(const double* v) const { return v[m_Set.governing] > kNoSlenderness; }

    std::string Cells(const double* v) const {
        std::string out;
        const bool shown = Shown(v);
        for (int c = 0; c < m_Set.count; ++c) {
            const ColumnDef& d = m_Set.columns[c];
            out += shown ? DesignListingCell(m_ByElement ? d.formatByElement : d.formatBySection, v[c])
                         : CDesignListingWalk::kEmptyValue;
        }
        return out;
    }
    // A position row under a block row: each number as wide as its column's cell format (6 or 8);
    // empty-value texts when the block row shows none.
    std::string Positions(CDesignListingWalk&, const char* head, const Slots& block, const int* n,
                          const char* end) const {
        const bool shown = Shown(block.v);
        std::string out = vx::Format("%32s", head);
        for (int c = 0; c < m_Set.count; ++c) {
            const ColumnDef& d = m_Set.columns[c];
            const bool narrow = (m_ByElement ? d.formatByElement : d.formatBySection)[1] == '6';
            if (shown)
                out += vx::Format(narrow ? "%6d" : "%8d", n[c]);
            else
                out += vx::Format(narrow ? "%6s" : "%8s", CDesignListingWalk::kEmptyValue);
        }
        return out + end;
    }

    const ColumnSet& m_Set;
    const bool m_ByElement;
    bool m_Rows = false;
    std::string m_Value;
    Slots m_Scope{}, m_Overall{};
};

}  // namespace

void CDesignResOrder::MakeSlenderListingByElement(CStructure* structure, Chunks* lines) {
    SlendernessBody body(structure, true);
    CDesignListingWalk(*this, m_ChunkLimit, structure, lines, body).Run();
}

void CDesignResOrder::MakeSlenderListingByRefline0(CStructure* structure, Chunks* lines) {
    SlendernessBody body(structure, false);
    CDesignListingWalk(*this, m_ChunkLimit, structure, lines, body).Run();
}
