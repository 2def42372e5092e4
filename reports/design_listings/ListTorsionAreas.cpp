// Item 9 of the design result listings: the torsion areas. One row per torsion-area result of every
// stored section design result: in values the cracking torsion (0.3 Tcr, or Tcr under
// NS-EN 1992-1-1), the stirrups Ast, the longitudinal steel Asl, the minimum stirrups Astmin, the
// strut capacity Tccd, the interaction Fccd and the largest stirrup spacing CCmax (in mm); in ratios
// the six utilizations of Tcr, Ast, Asl, Astmin, Tccd and 100 Fccd. The walk is
// CDesignListingWalk's; this body keeps its own flags because a result counts only through its
// torsion areas:
//  1. result-met: set by the first torsion-area result taken; never cleared. Blocks of extremes are
//     written only once it is set, and without it the closing block says there are no results.
//  2. group-converged (rows per section): cleared by a non-converged result that has torsion
//     areas; one without any leaves it. By combination the walk's own flag is used: there a
//     non-converged result ends its combination whatever it holds.
//  3. all-converged: cleared with any group's flag at the end of that group.
//
// Extremes: the largest (or the smallest, for Tccd and CCmax) with the later of equal candidates
// winning; unset candidates take part. Each extreme names its result by two numbers (combination or
// element/section number, then torsion-area number) and overall by a third (combination number).
// A spacing the design never computed (stored below 0) is listed as the empty-value text and takes
// no part in the smallest.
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
constexpr int kCodeNsEn1992 = 105;
constexpr double kCrackingShare = 0.3;
constexpr double kMmPerM = 1000.0;

constexpr int kValueCells = 7;
constexpr int kRatioCells = 6;
constexpr int kMaxCells = kValueCells;
enum ValueCell { TCR, AST, ASL, ASTMIN, TCCD, FCCD, CCMAX };

// Start values: the largest from -1, the smallest capacity from 1e100 and the smallest spacing
// from 1e103 (1e100 m in mm).
constexpr double kStartLargest = -1.0;
constexpr double kStartCapacity = 1e100;
constexpr double kStartSpacing = 1e103;
constexpr double kLimitHigh = 1e100;

struct Extremes {
    double v[kMaxCells] = {};
    int first[kMaxCells], area[kMaxCells], comb[kMaxCells];
};

class TorsionAreaBody : public CDesignListingBody {
public:
    TorsionAreaBody(const CStructure* structure, bool byElement)
        : m_NsEn(structure && structure->GetConcrCode() == kCodeNsEn1992), m_ByElement(byElement) {}

    Policy GetPolicy() const override {
        Policy p;
        p.records = Records::SectionResults;
        p.firstChunkReserve = m_ByElement ? 1000 : 2000;
        // A section without results still ends its group: it may write a block of empty values.
        p.skipEmptySection = false;
        p.convergenceEndsCombination = true;
        return p;
    }

    void StartRun(CDesignListingWalk& w) override {
        const int pres = w.Order().GetPresCode();
        m_Values = pres == CDesignResOrder::PRES_VALUES;
        m_Ratios = pres == CDesignResOrder::PRES_RATIOS;
        m_Cells = m_Values ? kValueCells : kRatioCells;
        m_Label = vx::LoadLibraryString(m_Values ? kValueText : kRatioText);
        m_CombHead = w.CombLabel();
        Reset(m_Overall);
    }
    void StartScope(CDesignListingWalk&) override {
        Reset(m_Scope);
        m_GroupConverged = true;
    }

    void WriteRecordRow(CDesignListingWalk& w, const DesignListingPlace& place, int index) override {
        const CSectionRes& r = w.Result(index);
        std::string& out = w.Out();
        for (const auto& t : *r.GetTorsionAreaResList()) {
            if (!r.IsConverged()) {
                if (w.ByElement())
                    out += vx::Format("%6d", place.id) + DesignListingCell("%10.3lf", place.xOverL);
                else
                    out += vx::Format("%6d%10d", w.Order().GetRefLineNo(), place.id);
                out += vx::Format("%6d%32s\r\n", r.GetLcNo(), CDesignListingWalk::kNoConvergence);
                continue;
            }
            if (!m_Values && !m_Ratios) continue;
            if (w.ByElement()) {
                const bool sorted = r.GetCode() >= kFirstSortCode && r.GetCode() <= kLastSortCode;
                out += vx::Format("%6d", place.id) + DesignListingCell("%10.2lf", place.xOverL) +
                       vx::Format("%6d%6d%10s", t->GetTorsionAreaNo(), r.GetLcNo(),
                                  sorted ? CDesignResOrder::SortCodeLabel(r.GetCode()) : m_Label.c_str());
            } else {
                out += vx::Format("%6d%10d%6d%6d%10s", w.Order().GetRefLineNo(), place.id, t->GetTorsionAreaNo(),
                                  r.GetLcNo(), m_Label.c_str());
            }
            double v[kMaxCells] = {};
            bool spacingKnown = true;
            CellsOf(*t, v, &spacingKnown);
            out += Cells(v) + "\r\n";
        }
    }

    void TakeRecord(CDesignListingWalk& w, const DesignListingPlace&, int index, int position) override {
        const CSectionRes& r = w.Result(index);
        for (const auto& t : *r.GetTorsionAreaResList()) {
            m_ResultMet = true;
            if (!r.IsConverged()) m_GroupConverged = false;
            if (!m_Values && !m_Ratios) continue;
            double v[kMaxCells] = {};
            bool spacingKnown = true;
            CellsOf(*t, v, &spacingKnown);
            for (int c = 0; c < m_Cells; ++c) {
                if (m_Values && c == CCMAX && !spacingKnown) continue;
                Take(m_Scope, c, v[c], position, t->GetTorsionAreaNo(), -1);
            }
        }
    }

    void EndSection(CDesignListingWalk& w, const DesignListingPlace& place, bool) override {
        if (w.MaxAllComb() && m_ResultMet) {
            std::string& out = w.Out();
            const std::string lead = w.ByElement()
                                         ? vx::Format("%6d", place.id) + DesignListingCell("%10.2lf", place.xOverL)
                                         : vx::Format("%6d%10d", w.Order().GetRefLineNo(), place.id);
            if (!m_GroupConverged) {
                out += lead + vx::Format("%6s%32s\r\n", "SEL", CDesignListingWalk::kNoConvergence);
            } else if (m_Values || m_Ratios) {
                out += lead + vx::Format("%6s%6s%10s", "ALL", "SEL", m_Label.c_str()) + Cells(m_Scope.v) + "\r\n";
                out += Numbers("Area", m_Scope.area, "\r\n");
                // At the section level the first number is the combination's.
                out += Numbers(m_CombHead, m_Scope.first, "\r\n\r\n");
            }
        }
        if (!m_GroupConverged) m_AllConverged = false;
        for (int c = 0; c < m_Cells; ++c) Take(m_Overall, c, m_Scope.v[c], place.id, m_Scope.area[c], m_Scope.first[c]);
    }

    void EndCombination(CDesignListingWalk& w, int comb, bool converged) override {
        if (!w.MaxAllComb() && m_ResultMet) {
            std::string& out = w.Out();
            if (!converged) {
                out += vx::Format("%6s%16d%32s\r\n", "SEL", comb, CDesignListingWalk::kNoConvergence);
            } else if (m_Values || m_Ratios) {
                if (w.ByElement())
                    out += vx::Format("%6s%10s%6s%6d%10s", "SEL", "ALL", "ALL", comb, m_Label.c_str());
                else
                    out +=
                        vx::Format("%6d%10s%6s%6d%10s", w.Order().GetRefLineNo(), "SEL", "ALL", comb, m_Label.c_str());
                out += Cells(m_Scope.v) + "\r\n";
                out += Numbers(w.PlaceLabel(), m_Scope.first, "\r\n");
                out += Numbers("Area", m_Scope.area, "\r\n\r\n");
            }
        }
        if (!converged) m_AllConverged = false;
        for (int c = 0; c < m_Cells; ++c) Take(m_Overall, c, m_Scope.v[c], m_Scope.first[c], m_Scope.area[c], comb);
    }

    void WriteOverall(CDesignListingWalk& w, bool) override {
        if (!m_ResultMet) return;
        std::string& out = w.Out();
        if (!m_AllConverged) {
            out += vx::Format("%6s%16s%32s\r\n", "SEL", "SEL", CDesignListingWalk::kNoConvergence);
            return;
        }
        if (!m_Values && !m_Ratios) return;
        if (w.ByElement())
            out += vx::Format("%6s%10s%6s%6s%10s", "SEL", "ALL", "ALL", "SEL", m_Label.c_str());
        else
            out += vx::Format("%6d%10s%6s%6s%10s", w.Order().GetRefLineNo(), "SEL", "ALL", "SEL", m_Label.c_str());
        out += Cells(m_Overall.v) + "\r\n";
        out += Numbers(w.PlaceLabel(), m_Overall.first, "\r\n");
        out += Numbers("Area", m_Overall.area, "\r\n");
        out += Numbers(m_CombHead, m_Overall.comb, "\r\n");
    }

    void WriteClosing(CDesignListingWalk& w, bool) override {
        w.WriteClosingRow(m_ResultMet, m_AllConverged, m_Values || m_Ratios, !m_Values, 38,
                          [&] { return Cells(m_Overall.v); });
    }

private:
    bool Smallest(int c) const { return m_Values && (c == TCCD || c == CCMAX); }

    void Reset(Extremes& e) const {
        for (int c = 0; c < kMaxCells; ++c) {
            e.v[c] = !Smallest(c) ? kStartLargest : c == TCCD ? kStartCapacity : kStartSpacing;
            e.first[c] = e.area[c] = e.comb[c] = -1;
        }
    }
    void Take(Extremes& e, int c, double v, int first, int area, int comb) const {
        if (Smallest(c) ? v > e.v[c] : v < e.v[c]) return;
        e.v[c] = v;
        e.first[c] = first;
        e.area[c] = area;
        e.comb[c] = comb;
    }

    // The cells of one torsion-area result in the order's presentation.
    void CellsOf(const CTorsionAreaRes& t, double* v, bool* spacingKnown) const {
        if (m_Values) {
            v[TCR] = m_NsEn ? t.GetTcr() : kCrackingShare * t.GetTcr();
            v[AST] = t.GetAst();
            v[ASL] = t.GetAsl();
            v[ASTMIN] = t.GetAstmin();
            v[TCCD] = t.GetTccd();
            v[FCCD] = t.GetFccd();
            *spacingKnown = t.GetCCmax() >= 0.0;
            v[CCMAX] = *spacingKnown ? t.GetCCmax() * kMmPerM : kStartSpacing;
            return;
        }
        v[0] = t.GetURtcr();
        v[1] = t.GetURast();
        v[2] = t.GetURasl();
        v[3] = t.GetURastmin();
        v[4] = t.GetURtccd();
        v[5] = t.GetFccd() * 100.0;
    }

    std::string Cells(const double* v) const {
        std::string out;
        for (int c = 0; c < m_Cells; ++c) {
            bool shown;
            if (c == TCR)
                shown = v[c] > -0.1;
            else if (m_Values && c == TCCD)
                shown = v[c] > 0.0 && v[c] < kLimitHigh;
            else if (m_Values && c == CCMAX)
                shown = v[c] < kLimitHigh;
            else
                shown = v[c] > -1.0;
            out += shown ? DesignListingCell(m_Values && c == FCCD ? "%8.2lf" : "%8.0lf", v[c])
                         : CDesignListingWalk::kEmptyValue;
        }
        return out;
    }
    std::string Numbers(const std::string& head, const int* n, const char* end) const {
        std::string out = vx::Format("%38s", head.c_str());
        for (int c = 0; c < m_Cells; ++c) out += vx::Format("%8d", n[c]);
        return out + end;
    }

    const bool m_NsEn;
    const bool m_ByElement;
    bool m_Values = false, m_Ratios = false;
    int m_Cells = kRatioCells;
    std::string m_Label, m_CombHead;
    bool m_ResultMet = false, m_GroupConverged = true, m_AllConverged = true;
    Extremes m_Scope{}, m_Overall{};
};

}  // namespace

void CDesignResOrder::MakeTorsionAreaListingByElement(CStructure* structure, Chunks* lines) {
    TorsionAreaBody body(structure, true);
    CDesignListingWalk(*this, m_ChunkLimit, structure, lines, body).Run();
}

void CDesignResOrder::MakeTorsionAreaListingByRefline0(CStructure* structure, Chunks* lines) {
    TorsionAreaBody body(structure, false);
    CDesignListingWalk(*this, m_ChunkLimit, structure, lines, body).Run();
}
