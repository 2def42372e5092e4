// Item 8 of the design result listings: the shear areas. One row per shear-area record of a
// result: its shear direction, the concrete shear capacity, the concrete compression capacity, the
// required stirrups, the added force in the longitudinal reinforcement, the longitudinal
// reinforcement and the depth the capacity rests on (stored in m, listed in mm), and under
// NS-EN 1992-1-1 the compression capacity without stirrups (VRdcc); or the ratios of the
// capacities and of the stirrups in percent. The walk is CDesignListingWalk's.
//
// Columns and their extremes (the project's concrete code chooses the set):
//   values, code 105  VRdc, VRdmax, Asw, Ftd, Asl, d, VRdcc;  other codes  Vcd, Vccd, Asv, Fsv, As, d;
//   ratios, code 105  VRdc, VRdmax, Asw, VRdcc;              other codes  Vcd, Vccd, Asv.
// Every column keeps its largest (start -1), d its smallest (start 1e100). A depth of 0 or less
// was not computed: it is the empty-value cell and takes no part in the smallest, so that it never
// hides the depths of the records that hold one.
//
// The grid (Layout): by element under code 105 x/L is 6 wide and the leading fields of the extreme
// rows 34 (the first value column ends at character 50); by element under other codes x/L is 10
// wide and the leading fields 38 (ends at 54); by section number one grid for all codes (38, 54).
// The first value of an extreme row covers the Dir column: 16 wide, in the closing row 12 by
// element. The VRdcc ratio stands in a 32-wide field that ends where its value column ends.
#include <string>

#include "design/GroupRes.h"
#include "design/SectionRes.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "reports/design_listings/DesignResOrder.h"
#include "reports/design_listings/ListingCell.h"
#include "reports/design_listings/PartListingBody.h"

namespace {

// The design code whose columns include VRdcc.
constexpr int kCodeNsEn1992 = 105;
// The value columns in listing order; VRDCC only under code 105.
enum ValueColumn { VCD, VCCD, ASV, FSV, AS, D, VRDCC };
// The ratio columns; UR_VRDCC only under code 105.
enum RatioColumn { UR_VCD, UR_VCCD, UR_ASV, UR_VRDCC };
// The depth is stored in m and listed in mm.
constexpr double kToMm = 1000.0;
constexpr double kUnsetSmallest = 1e100;
// Shear directions: 1 the section's x; any other value not below 0 is y; -1 none.
constexpr int kDirX = 1;
constexpr int kNoDir = -1;

// Widths and formats of one of the three grids.
struct Layout {
    // x/L of result rows and section summaries, and of the no-convergence result row (by element).
    const char* xFormat;
    const char* xNotConverged;
    // "ALL" in the x/L column of combination and overall rows (by element).
    const char* xWord;
    // The words before the numbers of a position row.
    const char* lead;
    // "Extreme values" of the closing row, and its first value when set and when not.
    const char* closingHead;
    const char* closingFirst;
    const char* closingFirstEmpty;
    // The no-convergence rows of a combination, of the overall summary and of the closing block.
    const char* combNotConverged;
    const char* overallNotConverged;
    const char* closingNotConverged;
};
const Layout kByElement105 = {.xFormat = "%6.2lf",
                              .xNotConverged = "%6.3lf",
                              .xWord = "%6s",
                              .lead = "%34s",
                              .closingHead = "%-38s",
                              .closingFirst = "%12.0lf",
                              .closingFirstEmpty = "%12s",
                              .combNotConverged = "%6s%12d%32s\r\n",
                              .overallNotConverged = "%6s%12s%32s\r\n",
                              .closingNotConverged = "%-28s%22s\r\n"};
const Layout kByElementOther = {.xFormat = "%10.2lf",
                                .xNotConverged = "%10.3lf",
                                .xWord = "%10s",
                                .lead = "%38s",
                                .closingHead = "%-42s",
                                .closingFirst = "%12.0lf",
                                .closingFirstEmpty = "%12s",
                                .combNotConverged = "%6s%12d%36s\r\n",
                                .overallNotConverged = "%6s%12s%36s\r\n",
                                .closingNotConverged = "%-28s%26s\r\n"};
// By section number the leading fields are reference line and section number: no x/L.
const Layout kBySection = {.xFormat = "",
                           .xNotConverged = "",
                           .xWord = "%10s",
                           .lead = "%38s",
                           .closingHead = "%-38s",
                           .closingFirst = "%16.0lf",
                           .closingFirstEmpty = "%16s",
                           .combNotConverged = "%6s%12d%32s\r\n",
                           .overallNotConverged = "%6s%12s%32s\r\n",
                           .closingNotConverged = "%-28s%22s\r\n"};

class ShearAreaBody : public CPartListingBody {
public:
    ShearAreaBody(bool byElement, int concreteCode)
        : CPartListingBody(byElement), m_Vrdcc(concreteCode == kCodeNsEn1992), m_Layout(!byElement ? kBySection
                                                                                        : m_Vrdcc  ? kByElement105
                                                                                                   : kByElementOther) {}

protected:
    int ColumnCount() const override { return Ratios() ? (m_Vrdcc ? 4 : 3) : (m_Vrdcc ? 7 : 6); }
    bool KeepsSmallest(int c) const override { return !Ratios() && c == D; }
    int PartCount(const CSectionRes& r) const override { return static_cast<int>(r.GetShearAreaResList()->size()); }

    bool ReadPart(const CSectionRes& r, int i, Part* p) const override {
        const CShearAreaRes* s = (*r.GetShearAreaResList())[i].get();
        if (!s) return false;
        p->no = s->GetShearAreaNo();
        if (Ratios()) {
            p->v[UR_VCD] = s->GetURvcd();
            p->v[UR_VCCD] = s->GetURvccd();
            p->v[UR_ASV] = s->GetURasv();
            p->v[UR_VRDCC] = s->GetURvrdcc();
        } else {
            p->v[VCD] = s->GetVcd();
            p->v[VCCD] = s->GetVccd();
            p->v[ASV] = s->GetAsv();
            p->v[FSV] = s->GetFsv();
            p->v[AS] = s->GetAs();
            p->v[D] = s->GetD() > 0.0 ? s->GetD() * kToMm : kUnsetSmallest;
            p->v[VRDCC] = s->GetVrdcc();
        }
        return true;
    }

    void WritePartRow(CDesignListingWalk& w, const DesignListingPlace& place, const CSectionRes& r, int i) override {
        Part p;
        ReadPart(r, i, &p);
        const int dir = (*r.GetShearAreaResList())[i]->GetShearDir();
        std::string& out = w.Out();
        out += Place(w, place, m_Layout.xFormat) + vx::Format("%6d%6d%10s", p.no, r.GetLcNo(), RowLabel(r).c_str());
        out += dir > kNoDir ? vx::Format("%8s", dir == kDirX ? "x-dir" : "y-dir") : CDesignListingWalk::kEmptyValue;
        for (int c = 0; c < ColumnCount(); ++c)
            out += LastRatio(c) ? vx::Format("%32s", Cell(c, p.v[c]).c_str()) : Cell(c, p.v[c]);
        out += "\r\n";
    }

    void WritePartNotConverged(CDesignListingWalk& w, const DesignListingPlace& place, const CSectionRes& r) override {
        // By section number the section stands in 6 characters here, as in the section summary's.
        if (ByElement())
            w.Out() += vx::Format("%6d", place.id) + DesignListingCell(m_Layout.xNotConverged, place.xOverL);
        else
            w.Out() += vx::Format("%6d%6d", w.Order().GetRefLineNo(), place.id);
        w.Out() += vx::Format("%6d%32s\r\n", r.GetLcNo(), CDesignListingWalk::kNoConvergence);
    }

    void WriteSectionSummary(CDesignListingWalk& w, const DesignListingPlace& place, const Extremes& e) override {
        w.Out() += Place(w, place, m_Layout.xFormat) + vx::Format("%6s%6s%10s", "ALL", "SEL", Label().c_str()) +
                   Cells(e, "%16.0lf", "%16s") + "\r\n" + Positions("Area", e.part, "\r\n") +
                   Positions(w.CombLabel(), e.when, "\r\n\r\n");
    }

    void WriteSectionNotConverged(CDesignListingWalk& w, const DesignListingPlace& place) override {
        if (ByElement())
            w.Out() += vx::Format("%6d", place.id) + DesignListingCell(m_Layout.xFormat, place.xOverL);
        else
            w.Out() += vx::Format("%6d%6d", w.Order().GetRefLineNo(), place.id);
        w.Out() += vx::Format("%6s%32s\r\n", "SEL", CDesignListingWalk::kNoConvergence);
    }

    void WriteCombinationSummary(CDesignListingWalk& w, int comb, const Extremes& e) override {
        std::string& out = w.Out();
        if (ByElement())
            out += vx::Format("%6s", "SEL") + vx::Format(m_Layout.xWord, "ALL") +
                   vx::Format("%6s%6d%10s", "ALL", comb, Label().c_str());
        else
            out += vx::Format("%6d%10s%6s%6d%10s", w.Order().GetRefLineNo(), "SEL", "ALL", comb, Label().c_str());
        out += Cells(e, "%16.0lf", "%16s") + "\r\n" + Positions(w.PlaceLabel(), e.at, "\r\n") +
               Positions("Area", e.part, "\r\n\r\n");
    }

    void WriteCombinationNotConverged(CDesignListingWalk& w, int comb) override {
        w.Out() += vx::Format(m_Layout.combNotConverged, "SEL", comb, CDesignListingWalk::kNoConvergence);
    }

    void WriteOverallSummary(CDesignListingWalk& w, const Extremes& e) override {
        std::string& out = w.Out();
        if (ByElement())
            out += vx::Format("%6s", "SEL") + vx::Format(m_Layout.xWord, "ALL") +
                   vx::Format("%6s%6s%10s", "ALL", "SEL", Label().c_str());
        else
            out += vx::Format("%6d%10s%6s%6s%10s", w.Order().GetRefLineNo(), "SEL", "ALL", "SEL", Label().c_str());
        out += Cells(e, "%16.0lf", "%16s") + "\r\n" + Positions(w.PlaceLabel(), e.at, "\r\n") +
               Positions("Area", e.part, "\r\n") + Positions(w.CombLabel(), e.when, "\r\n");
    }

    void WriteOverallNotConverged(CDesignListingWalk& w) override {
        w.Out() += vx::Format(m_Layout.overallNotConverged, "SEL", "SEL", CDesignListingWalk::kNoConvergence);
    }

    void WriteClosingExtremes(CDesignListingWalk& w, const Extremes& e) override {
        w.Out() += vx::Format(m_Layout.closingHead, Ratios() ? "Maximum utilization ratios" : "Extreme values") +
                   Cells(e, m_Layout.closingFirst, m_Layout.closingFirstEmpty) + "\r\n";
    }

    void WriteClosingNotConverged(CDesignListingWalk& w) override {
        w.Out() += vx::Format(m_Layout.closingNotConverged, "Extreme values", CDesignListingWalk::kNoConvergence);
    }

private:
    // The VRdcc ratio: its 32-wide field ends where the VRdcc value column ends.
    bool LastRatio(int c) const { return Ratios() && m_Vrdcc && c == UR_VRDCC; }

    std::string Place(CDesignListingWalk& w, const DesignListingPlace& place, const char* xFormat) const {
        if (ByElement()) return vx::Format("%6d", place.id) + DesignListingCell(xFormat, place.xOverL);
        return vx::Format("%6d%10d", w.Order().GetRefLineNo(), place.id);
    }

    // The cells of an extreme row: the first through `first` (or `firstEmpty` when not set), the
    // others 8 wide, the VRdcc ratio 32.
    std::string Cells(const Extremes& e, const char* first, const char* firstEmpty) const {
        std::string out = Cell(0, e.v[0], first, firstEmpty);
        for (int c = 1; c < ColumnCount(); ++c)
            out += LastRatio(c) ? vx::Format("%32s", Cell(c, e.v[c]).c_str()) : Cell(c, e.v[c]);
        return out;
    }

    // A position row under the extreme row's cells.
    std::string Positions(const char* head, const int* n, const char* end) const {
        std::string out = vx::Format(m_Layout.lead, head) + vx::Format("%16d", n[0]);
        for (int c = 1; c < ColumnCount(); ++c) out += vx::Format(LastRatio(c) ? "%32d" : "%8d", n[c]);
        return out + end;
    }

    const bool m_Vrdcc;
    const Layout& m_Layout;
};

}  // namespace

void CDesignResOrder::MakeShearAreaListingByElement(CStructure* structure, Chunks* lines) {
    ShearAreaBody body(true, structure ? structure->GetConcrCode() : 0);
    CDesignListingWalk(*this, m_ChunkLimit, structure, lines, body).Run();
}

void CDesignResOrder::MakeShearAreaListingByRefline0(CStructure* structure, Chunks* lines) {
    ShearAreaBody body(false, structure ? structure->GetConcrCode() : 0);
    CDesignListingWalk(*this, m_ChunkLimit, structure, lines, body).Run();
}
