// Item 0 of the design result listings: the N-M summary. Per stored section design result, five
// columns: the concrete stress fc, the reinforcement stress fs, the tendon stress fp and the crack
// widths wk and wkp (values: MPa and mm; ratios: whole percentages). The walk is
// CDesignListingWalk's.
//
// Kinds of extreme per column (values; with ratios every column keeps its largest):
//   fc   the smallest (compression is negative), start 1e100;
//   fs   the signed value of largest magnitude, start -1e100; fp likewise;
//   wk   the largest, start -1.0; wkp likewise.
// A value at its start value is unset: it never enters an extreme (so a position changes only with
// its extreme) and is written as the empty-value text. At every level an equal value replaces the
// earlier one with its position, except the fc minimum of one combination by element with values,
// which keeps the first. A group stress still at its record's own start mark (Fs -1e100, Fsc 1e100,
// Fp -1e100) was not computed and does not count.
#include <cmath>
#include <string>

#include "design/GroupRes.h"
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
// Stresses are stored in kN/m2 and listed in MPa.
constexpr double kToMPa = 1000.0;
// The start marks of the group records: a stress never computed.
constexpr double kRecordUnsetHigh = 1e100;
constexpr double kRecordUnsetLow = -1e100;

constexpr int kColumns = 5;
enum Column { FC, FS, FP, WK, WKP };
enum class Kind { Smallest, LargestMagnitude, Largest };

double StartOf(Kind k) { return k == Kind::Smallest ? 1e100 : k == Kind::LargestMagnitude ? -1e100 : -1.0; }
bool IsSet(Kind k, double v) {
    return k == Kind::Smallest ? v < 1e100 : k == Kind::LargestMagnitude ? v > -1e100 : v > -1.0;
}
// Whether `v` replaces the extreme `e` (equal values replace unless keepFirst).
bool Replaces(Kind k, double v, double e, bool keepFirst) {
    if (!IsSet(k, v)) return false;
    if (!IsSet(k, e)) return true;
    switch (k) {
    case Kind::Smallest: return keepFirst ? v < e : v <= e;
    case Kind::LargestMagnitude: return std::fabs(v) >= std::fabs(e);
    case Kind::Largest: return v >= e;
    }
    return false;
}

struct Five {
    double v[kColumns];
    // The first position (combination number at the section level, element or section number at
    // the combination level and overall) and the second (combination number overall).
    int at[kColumns], when[kColumns];
};

class NMSummaryBody : public CDesignListingBody {
public:
    explicit NMSummaryBody(bool byElement) : m_ByElement(byElement) {}

    Policy GetPolicy() const override {
        Policy p;
        p.records = Records::SectionResults;
        p.firstChunkReserve = m_ByElement ? 1000 : 2000;
        p.skipEmptySection = m_ByElement;
        p.convergenceEndsCombination = true;
        return p;
    }

    void StartRun(CDesignListingWalk& w) override {
        m_Ratios = w.Order().GetPresCode() == CDesignResOrder::PRES_RATIOS;
        for (int c = 0; c < kColumns; ++c) m_Kind[c] = m_Ratios ? Kind::Largest : kValueKinds[c];
        m_Label = vx::LoadLibraryString(m_Ratios ? kRatioText : kValueText);
        Reset(m_Overall);
    }
    void StartScope(CDesignListingWalk&) override { Reset(m_Scope); }

    void WriteRecordRow(CDesignListingWalk& w, const DesignListingPlace& place, int index) override {
        const CSectionRes& r = w.Result(index);
        if (r.IsConverged() && !w.WritesValues()) return;
        std::string& out = w.Out();
        out += Lead(w, place, "%10.3lf") + vx::Format("%6d", r.GetLcNo());
        if (!r.IsConverged()) {
            out += vx::Format("%32s\r\n", CDesignListingWalk::kNoConvergence);
            return;
        }
        const Five f = ValuesOf(r);
        const bool sorted = w.ByElement() && r.GetCode() >= kFirstSortCode && r.GetCode() <= kLastSortCode;
        out += vx::Format("%10s", sorted ? CDesignResOrder::SortCodeLabel(r.GetCode()) : m_Label.c_str());
        // The fc of a result is always a number.
        out += DesignListingCell(FormatOf(FC), f.v[FC]);
        for (int c = FS; c < kColumns; ++c) out += Cell(c, f.v[c]);
        out += "\r\n";
    }

    void TakeRecord(CDesignListingWalk& w, const DesignListingPlace&, int index, int position) override {
        const Five f = ValuesOf(w.Result(index));
        // By element, with values, a combination's fc minimum keeps the first of equal values.
        const bool keepFirstFc = w.MaxAllSect() && w.ByElement() && !m_Ratios;
        for (int c = 0; c < kColumns; ++c)
            if (Replaces(m_Kind[c], f.v[c], m_Scope.v[c], c == FC && keepFirstFc)) {
                m_Scope.v[c] = f.v[c];
                m_Scope.at[c] = position;
            }
    }

    void EndSection(CDesignListingWalk& w, const DesignListingPlace& place, bool converged) override {
        if (w.MaxAllComb()) {
            std::string& out = w.Out();
            if (!converged) {
                out += Lead(w, place, "%10.2lf") + vx::Format("%6s%32s\r\n", "SEL", CDesignListingWalk::kNoConvergence);
            } else if (w.WritesValues()) {
                out +=
                    Lead(w, place, "%10.2lf") + vx::Format("%6s%10s", "SEL", m_Label.c_str()) + Cells(m_Scope) + "\r\n";
                out += Positions(w.CombLabel(), m_Scope.at, w.ByElement() ? "\r\n" : "\r\n\r\n");
            }
        }
        // The section's positions are combination numbers.
        for (int c = 0; c < kColumns; ++c) Enter(c, m_Scope.v[c], place.id, m_Scope.at[c]);
    }

    void EndCombination(CDesignListingWalk& w, int comb, bool converged) override {
        if (!w.MaxAllComb()) {
            std::string& out = w.Out();
            if (!converged) {
                out += vx::Format("%6s%16d%32s\r\n", "SEL", comb, CDesignListingWalk::kNoConvergence);
            } else if (w.WritesValues()) {
                out += vx::Format("%6s%16d%10s", "SEL", comb, m_Label.c_str()) + Cells(m_Scope) + "\r\n";
                if (IsSet(m_Kind[FC], m_Scope.v[FC]))
                    out += Positions(w.PlaceLabel(), m_Scope.at, w.ByElement() ? "\r\n" : "\r\n\r\n");
            }
        }
        // The combination's positions are element or section numbers.
        for (int c = 0; c < kColumns; ++c) Enter(c, m_Scope.v[c], m_Scope.at[c], comb);
    }

    void WriteOverall(CDesignListingWalk& w, bool converged) override {
        std::string& out = w.Out();
        if (!converged) {
            out += vx::Format("%6s%16s%32s\r\n", "SEL", "SEL", CDesignListingWalk::kNoConvergence);
            return;
        }
        if (!w.WritesValues()) return;
        out += vx::Format("%6s%16s%10s", "SEL", "SEL", m_Label.c_str()) + Cells(m_Overall) + "\r\n";
        out += Positions(w.PlaceLabel(), m_Overall.at, "\r\n");
        out += Positions(w.CombLabel(), m_Overall.when, "\r\n");
    }

    void WriteClosing(CDesignListingWalk& w, bool converged) override {
        // No result passed the selection anywhere: there is no extreme to show.
        w.WriteClosingRow(w.TakenCount() > 0, converged, w.WritesValues(), m_Ratios, 32,
                          [&] { return Cells(m_Overall); });
    }

private:
    static constexpr Kind kValueKinds[kColumns] = {Kind::Smallest, Kind::LargestMagnitude, Kind::LargestMagnitude,
                                                   Kind::Largest, Kind::Largest};

    void Reset(Five& f) const {
        for (int c = 0; c < kColumns; ++c) {
            f.v[c] = StartOf(m_Kind[c]);
            f.at[c] = f.when[c] = -1;
        }
    }
    void Enter(int c, double v, int at, int when) {
        if (!Replaces(m_Kind[c], v, m_Overall.v[c], false)) return;
        m_Overall.v[c] = v;
        m_Overall.at[c] = at;
        m_Overall.when[c] = when;
    }

    // The five values one result gives, in the order's presentation.
    Five ValuesOf(const CSectionRes& r) const {
        Five f;
        Reset(f);
        if (m_Ratios) {
            f.v[FC] = r.GetURfc();
            for (const auto& g : *r.GetReinfGroupResList()) {
                if (g->GetURfs() > f.v[FS]) f.v[FS] = g->GetURfs();
                if (g->GetURwk() > f.v[WK]) f.v[WK] = g->GetURwk();
            }
            for (const auto& g : *r.GetPrestGroupResList()) {
                if (g->GetURfp() > f.v[FP]) f.v[FP] = g->GetURfp();
                if (g->GetURwkp() > f.v[WKP]) f.v[WKP] = g->GetURwkp();
            }
            return f;
        }
        // An unset stress takes the first one offered; later ones replace it when strictly larger
        // in magnitude.
        auto offer = [](double& s, double v) {
            if (!IsSet(Kind::LargestMagnitude, s) || std::fabs(v) > std::fabs(s)) s = v;
        };
        f.v[FC] = r.GetFc() / kToMPa;
        for (const auto& g : *r.GetReinfGroupResList()) {
            if (g->GetFs() > kRecordUnsetLow) offer(f.v[FS], g->GetFs() / kToMPa);
            if (g->GetFsc() < kRecordUnsetHigh) offer(f.v[FS], g->GetFsc() / kToMPa);
            if (g->GetWk() > f.v[WK]) f.v[WK] = g->GetWk();
        }
        for (const auto& g : *r.GetPrestGroupResList()) {
            if (g->GetFp() > kRecordUnsetLow) offer(f.v[FP], g->GetFp() / kToMPa);
            if (g->GetWkp() > f.v[WKP]) f.v[WKP] = g->GetWkp();
        }
        return f;
    }

    const char* FormatOf(int c) const { return m_Ratios ? "%8.0lf" : (c == WK || c == WKP) ? "%8.2lf" : "%8.1lf"; }
    std::string Cell(int c, double v) const {
        return IsSet(m_Kind[c], v) ? DesignListingCell(FormatOf(c), v) : CDesignListingWalk::kEmptyValue;
    }
    std::string Cells(const Five& f) const {
        std::string out;
        for (int c = 0; c < kColumns; ++c) out += Cell(c, f.v[c]);
        return out;
    }
    static std::string Positions(const char* head, const int* n, const char* end) {
        std::string out = vx::Format("%32s", head);
        for (int c = 0; c < kColumns; ++c) out += vx::Format("%8d", n[c]);
        return out + end;
    }
    // The two leading columns: element and x/L, or reference line and section number.
    static std::string Lead(CDesignListingWalk& w, const DesignListingPlace& place, const char* xFormat) {
        if (w.ByElement()) return vx::Format("%6d", place.id) + DesignListingCell(xFormat, place.xOverL);
        return vx::Format("%6d%10d", w.Order().GetRefLineNo(), place.id);
    }

    const bool m_ByElement;
    bool m_Ratios = false;
    Kind m_Kind[kColumns] = {};
    std::string m_Label;
    Five m_Scope{}, m_Overall{};
};

}  // namespace

void CDesignResOrder::MakeSummaryListingByElement(CStructure* structure, Chunks* lines) {
    NMSummaryBody body(true);
    CDesignListingWalk(*this, m_ChunkLimit, structure, lines, body).Run();
}

void CDesignResOrder::MakeSummaryListingByRefline0(CStructure* structure, Chunks* lines) {
    NMSummaryBody body(false);
    CDesignListingWalk(*this, m_ChunkLimit, structure, lines, body).Run();
}
