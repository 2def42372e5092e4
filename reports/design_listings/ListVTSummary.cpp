// Item 12 of the design result listings: the shear and torsion summary. Per stored section design
// result, seven figures: the concrete shear capacities Vcd and the strut capacities Vccd summed per
// shear direction (X, Y), the strut capacity Tccd of the first torsion area, the interaction
// F = V/Vccd + T/Tccd (the larger direction) and the cracking torsion (0.3 Tcr, or Tcr under
// NS-EN 1992-1-1). Values in kN, kNm and as a bare number; ratios in whole per cent. The walk is
// CDesignListingWalk's.
//
// Reduction of one result (Reduce):
//  1. Shear areas of direction 1 add to X, of direction 2 to Y; any other direction is ignored. A
//     direction's sums are unset until its first area, then start from 0.
//  2. The applied shear V of a direction is the sum of its areas' applied forces: the force the
//     design kept in the record, or, for a record without it (read back from a file), the force
//     rebuilt from the area's truncated strut ratio, URvccd x Vccd / 100.
//  3. A shear ratio is 100 V / sum truncated, with 1e-9 of slack so that a ratio the rebuild gives
//     back as 8.999999999999998 reads 9; a sum of 0 gives no ratio, nor does a sum below 0 (areas
//     the design did not compute, as in a serviceability result, hold -1).
//  4. Only the first torsion area counts; its applied moment is the one the design kept in the
//     record, or, for a record without it, URtccd x Tccd / 100.
//  5. The interaction needs a torsion area and a shear direction: each direction whose Vccd sum is
//     set and above 0 forms V/Vccd, plus T/Tccd when Tccd is above 0; F is the larger of the formed
//     ones, T/Tccd alone when only it is formed, and unset when nothing is. Its ratio is 100 F,
//     not truncated (the format rounds it).
//
// Extremes at every level: minima of the values (F: the maximum) and maxima of the ratios; of equal
// candidates the later wins, and unset candidates take part like any other, so a position may name
// a result whose figure is unset. A position row shows the positions of what the presentation
// prints.
#include <algorithm>
#include <cmath>
#include <string>

#include "design/GroupRes.h"
#include "design/SectionRes.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/StringTable.h"
#include "reports/design_listings/DesignListingWalk.h"
#include "reports/design_listings/DesignResOrder.h"
#include "reports/design_listings/ListingCell.h"

namespace {

constexpr int kValueText = 35101;
constexpr int kRatioText = 35113;
constexpr int kFirstSortCode = 41;
constexpr int kLastSortCode = 52;
// Under this design code the cracking torsion is listed as stored, else 0.3 times it.
constexpr int kCodeNsEn1992 = 105;
constexpr double kCrackingShare = 0.3;
// Shear directions of a shear area.
constexpr int kDirX = 1;
constexpr int kDirY = 2;
// The slack of a truncated ratio against the round-off of the rebuilt force.
constexpr double kRatioSlack = 1e-9;

constexpr double kUnsetLow = 1e100;    // a minimum never set, and an unset capacity
constexpr double kUnsetHigh = -1e100;  // the interaction never set
constexpr double kUnsetRatio = -1.0;

constexpr int kColumns = 7;
enum Column { VCDX, VCDY, VCCDX, VCCDY, TCCD, FCCD, TCR };

// The seven values and seven ratios of one result, or the extremes of a scope with their positions.
struct Figures {
    double value[kColumns], ratio[kColumns];
    // Value extremes and ratio extremes keep their own positions: the first (combination number at
    // the section level, element or section number above) and the second (combination number,
    // overall only).
    int valueAt[kColumns], valueWhen[kColumns], ratioAt[kColumns], ratioWhen[kColumns];

    void Reset() {
        for (int c = 0; c < kColumns; ++c) {
            value[c] = c == FCCD ? kUnsetHigh : kUnsetLow;
            ratio[c] = kUnsetRatio;
            valueAt[c] = valueWhen[c] = ratioAt[c] = ratioWhen[c] = -1;
        }
    }
    // Takes one result's figures, or another scope's extremes, by the extreme rules; each kind of
    // extreme with its own positions.
    void Take(const Figures& f, const int* vAt, const int* vWhen, const int* rAt, const int* rWhen) {
        for (int c = 0; c < kColumns; ++c) {
            const bool better = c == FCCD ? f.value[c] >= value[c] : f.value[c] <= value[c];
            if (better) {
                value[c] = f.value[c];
                valueAt[c] = vAt[c];
                valueWhen[c] = vWhen[c];
            }
            if (f.ratio[c] >= ratio[c]) {
                ratio[c] = f.ratio[c];
                ratioAt[c] = rAt[c];
                ratioWhen[c] = rWhen[c];
            }
        }
    }
};

double TruncatedRatio(double v, double sum) { return std::trunc(100.0 * v / sum + kRatioSlack); }

Figures Reduce(const CSectionRes& r, bool nsEn) {
    Figures f;
    f.Reset();
    double vcd[2] = {kUnsetLow, kUnsetLow}, vccd[2] = {kUnsetLow, kUnsetLow}, applied[2] = {0.0, 0.0};
    bool set[2] = {false, false};
    for (const auto& a : *r.GetShearAreaResList()) {
        const int d = a->GetShearDir() == kDirX ? 0 : a->GetShearDir() == kDirY ? 1 : -1;
        if (d < 0) continue;
        if (!set[d]) {
            set[d] = true;
            vcd[d] = vccd[d] = 0.0;
        }
        vcd[d] += a->GetVcd();
        vccd[d] += a->GetVccd();
        applied[d] += a->GetVf() >= 0.0 ? a->GetVf() : a->GetURvccd() * a->GetVccd() / 100.0;
    }
    for (int d = 0; d < 2; ++d) {
        if (!set[d]) continue;
        f.value[VCDX + d] = vcd[d];
        f.value[VCCDX + d] = vccd[d];
        if (vcd[d] > 0.0) f.ratio[VCDX + d] = TruncatedRatio(applied[d], vcd[d]);
        if (vccd[d] > 0.0) f.ratio[VCCDX + d] = TruncatedRatio(applied[d], vccd[d]);
    }
    const auto& torsion = *r.GetTorsionAreaResList();
    if (torsion.empty()) return f;
    const CTorsionAreaRes& t = *torsion.front();
    f.value[TCCD] = t.GetTccd();
    f.ratio[TCCD] = t.GetURtccd();
    f.value[TCR] = nsEn ? t.GetTcr() : kCrackingShare * t.GetTcr();
    f.ratio[TCR] = t.GetURtcr();
    if (!set[0] && !set[1]) return f;
    // The applied torsion moment the design kept, or, for a record without it, rebuilt from its ratio.
    const double T = t.GetTf() >= 0.0 ? t.GetTf() : t.GetURtccd() * t.GetTccd() / 100.0;
    const bool torsionTerm = t.GetTccd() > 0.0;
    const double tTerm = torsionTerm ? T / t.GetTccd() : 0.0;
    bool formed = false;
    double F = kUnsetHigh;
    for (int d = 0; d < 2; ++d) {
        if (!set[d] || vccd[d] <= 0.0) continue;
        const double fd = applied[d] / vccd[d] + tTerm;
        F = formed ? std::max(F, fd) : fd;
        formed = true;
    }
    if (!formed && torsionTerm) {
        F = tTerm;
        formed = true;
    }
    if (formed) {
        f.value[FCCD] = F;
        f.ratio[FCCD] = 100.0 * F;
    }
    return f;
}

class VTSummaryBody : public CDesignListingBody {
public:
    VTSummaryBody(const CStructure* structure, bool byElement) : m_Structure(structure), m_ByElement(byElement) {}

    Policy GetPolicy() const override {
        Policy p;
        p.records = Records::SectionResults;
        p.firstChunkReserve = m_ByElement ? 1000 : 2000;
        // A section without results still closes its scope: by section it writes its row.
        p.skipEmptySection = false;
        p.convergenceEndsCombination = true;
        return p;
    }

    void StartRun(CDesignListingWalk& w) override {
        m_Ratios = w.Order().GetPresCode() == CDesignResOrder::PRES_RATIOS;
        m_Label = vx::LoadLibraryString(m_Ratios ? kRatioText : kValueText);
        m_NsEn = m_Structure && m_Structure->GetConcrCode() == kCodeNsEn1992;
        m_Overall.Reset();
    }
    void StartScope(CDesignListingWalk&) override { m_Scope.Reset(); }

    void WriteRecordRow(CDesignListingWalk& w, const DesignListingPlace& place, int index) override {
        const CSectionRes& r = w.Result(index);
        if (r.IsConverged() && !w.WritesValues()) return;
        std::string& out = w.Out();
        out += Lead(w, place, "%10.3lf") + vx::Format("%6d", r.GetLcNo());
        if (!r.IsConverged()) {
            out += vx::Format("%32s\r\n", CDesignListingWalk::kNoConvergence);
            return;
        }
        const bool sorted = w.ByElement() && r.GetCode() >= kFirstSortCode && r.GetCode() <= kLastSortCode;
        out += vx::Format("%10s", sorted ? CDesignResOrder::SortCodeLabel(r.GetCode()) : m_Label.c_str()) +
               Cells(Reduce(r, m_NsEn)) + "\r\n";
    }

    void TakeRecord(CDesignListingWalk& w, const DesignListingPlace&, int index, int position) override {
        const int at[kColumns] = {position, position, position, position, position, position, position};
        m_Scope.Take(Reduce(w.Result(index), m_NsEn), at, at, at, at);
    }

    void EndSection(CDesignListingWalk& w, const DesignListingPlace& place, bool converged) override {
        // By element a design section without any result writes no row of its own.
        if (w.MaxAllComb() && (!w.ByElement() || w.RecordCount() > 0)) {
            std::string& out = w.Out();
            if (!converged) {
                out += Lead(w, place, "%10.2lf") + vx::Format("%6s%32s\r\n", "SEL", CDesignListingWalk::kNoConvergence);
            } else if (w.WritesValues()) {
                out +=
                    Lead(w, place, "%10.2lf") + vx::Format("%6s%10s", "SEL", m_Label.c_str()) + Cells(m_Scope) + "\r\n";
                out += Positions(w.CombLabel(), PrintedAt(m_Scope), w.ByElement() ? "\r\n" : "\r\n\r\n");
            }
        }
        // The section's positions are combination numbers.
        const int id[kColumns] = {place.id, place.id, place.id, place.id, place.id, place.id, place.id};
        m_Overall.Take(m_Scope, id, m_Scope.valueAt, id, m_Scope.ratioAt);
    }

    void EndCombination(CDesignListingWalk& w, int comb, bool converged) override {
        if (!w.MaxAllComb()) {
            std::string& out = w.Out();
            if (!converged) {
                out += vx::Format("%6s%16d%32s\r\n", "SEL", comb, CDesignListingWalk::kNoConvergence);
            } else if (w.WritesValues()) {
                out += vx::Format("%6s%16d%10s", "SEL", comb, m_Label.c_str()) + Cells(m_Scope) + "\r\n";
                out += Positions(w.PlaceLabel(), PrintedAt(m_Scope), "\r\n");
            }
        }
        // The combination's positions are element or section numbers.
        const int when[kColumns] = {comb, comb, comb, comb, comb, comb, comb};
        m_Overall.Take(m_Scope, m_Scope.valueAt, when, m_Scope.ratioAt, when);
    }

    void WriteOverall(CDesignListingWalk& w, bool converged) override {
        std::string& out = w.Out();
        if (!converged) {
            out += vx::Format("%6s%16s%32s\r\n", "SEL", "SEL", CDesignListingWalk::kNoConvergence);
            return;
        }
        if (!w.WritesValues()) return;
        out += vx::Format("%6s%16s%10s", "SEL", "SEL", m_Label.c_str()) + Cells(m_Overall) + "\r\n";
        out += Positions(w.PlaceLabel(), PrintedAt(m_Overall), "\r\n");
        out += Positions(w.CombLabel(), m_Ratios ? m_Overall.ratioWhen : m_Overall.valueWhen, "\r\n");
    }

    void WriteClosing(CDesignListingWalk& w, bool converged) override {
        w.WriteClosingRow(w.TakenCount() > 0, converged, w.WritesValues(), m_Ratios, 32,
                          [&] { return Cells(m_Overall); });
    }

private:
    const int* PrintedAt(const Figures& f) const { return m_Ratios ? f.ratioAt : f.valueAt; }

    std::string Cells(const Figures& f) const {
        std::string out;
        for (int c = 0; c < kColumns; ++c) {
            if (m_Ratios) {
                out += f.ratio[c] > kUnsetRatio ? DesignListingCell("%8.0lf", f.ratio[c])
                                                : CDesignListingWalk::kEmptyValue;
            } else if (c == FCCD) {
                out +=
                    f.value[c] > kUnsetHigh ? DesignListingCell("%8.2lf", f.value[c]) : CDesignListingWalk::kEmptyValue;
            } else {
                out += f.value[c] >= 0.0 && f.value[c] < kUnsetLow ? DesignListingCell("%8.0lf", f.value[c])
                                                                   : CDesignListingWalk::kEmptyValue;
            }
        }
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

    const CStructure* const m_Structure;
    const bool m_ByElement;
    bool m_Ratios = false;
    bool m_NsEn = false;
    std::string m_Label;
    Figures m_Scope{}, m_Overall{};
};

}  // namespace

void CDesignResOrder::MakeSectionVTListingByElement(CStructure* structure, Chunks* lines) {
    VTSummaryBody body(structure, true);
    CDesignListingWalk(*this, m_ChunkLimit, structure, lines, body).Run();
}

void CDesignResOrder::MakeSectionVTListingByRefline0(CStructure* structure, Chunks* lines) {
    VTSummaryBody body(structure, false);
    CDesignListingWalk(*this, m_ChunkLimit, structure, lines, body).Run();
}
