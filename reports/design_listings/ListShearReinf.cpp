// Item 6 of the design result listings: the shear reinforcement (stirrups). One row per stirrup
// record of a result: the stirrup type the design chose, the required Asv with its parts Asvx
// (shear in x), Asvy (shear in y) and Ast (torsion), in mm2/m, and the largest allowed spacing
// CCmax (stored in m, listed in mm); or the ratios of Asv, Asvx, Asvy, Ast and CCmax in percent.
// The walk is CDesignListingWalk's, the rows those of CGridPartListingBody.
//
// Columns and their extremes:
//   values  Type, Asv, Asvx, Asvy, Ast the largest (start -1); CCmax the smallest of the spacings
//           above -1 m (start 1e100);
//   ratios  all five the largest (start -1).
// Asv is the larger of Asvx + Ast and Asvy + Ast, where a part not computed (-1) counts 0: a
// stirrup that carries shear in one direction only lists that part as its Asv. Asv is not computed
// only when none of its three parts is; its ratio follows the same rule with the three ratios.
//
// In ratio summaries and the closing row the first ratio covers the Type and Asv columns (16
// wide). By section number an unset first ratio is written 8 wide, so the cells after it stand 8
// characters further left than by element: the rows keep that layout.
#include <algorithm>
#include <string>

#include "design/GroupRes.h"
#include "design/SectionRes.h"
#include "platform/Format.h"
#include "reports/design_listings/DesignResOrder.h"
#include "reports/design_listings/ListingCell.h"
#include "reports/design_listings/PartListingBody.h"

namespace {

// Value columns, then ratio columns.
enum ValueColumn { TYPE, ASV, ASVX, ASVY, AST, CCMAX };
enum RatioColumn { UR_ASV, UR_ASVX, UR_ASVY, UR_AST, UR_CCMAX };
constexpr int kValueColumns = 6;
constexpr int kRatioColumns = 5;
// The spacing is stored in m and listed in mm.
constexpr double kToMm = 1000.0;
// A figure not computed is stored as -1.
constexpr double kNotComputed = -1.0;
constexpr double kUnsetSmallest = 1e100;

bool Computed(double v) { return v > kNotComputed; }

// The governing sum of the three parts: the larger of x + t and y + t, a part not computed counting
// 0; not computed only when no part is.
double Governing(double x, double y, double t) {
    if (!Computed(x) && !Computed(y) && !Computed(t)) return kNotComputed;
    auto part = [](double v) { return Computed(v) ? v : 0.0; };
    return std::max(part(x) + part(t), part(y) + part(t));
}

class ShearReinfBody : public CGridPartListingBody {
public:
    using CGridPartListingBody::CGridPartListingBody;

protected:
    int ColumnCount() const override { return Ratios() ? kRatioColumns : kValueColumns; }
    bool KeepsSmallest(int c) const override { return !Ratios() && c == CCMAX; }
    int PartCount(const CSectionRes& r) const override { return static_cast<int>(r.GetShearReinfResList()->size()); }

    bool ReadPart(const CSectionRes& r, int i, Part* p) const override {
        const CShearReinfRes* s = (*r.GetShearReinfResList())[i].get();
        if (!s) return false;
        p->no = s->GetShearReinfNo();
        if (Ratios()) {
            const double x = s->GetURasvx(), y = s->GetURasvy(), t = s->GetURast();
            p->v[UR_ASV] = Governing(x, y, t);
            p->v[UR_ASVX] = x;
            p->v[UR_ASVY] = y;
            p->v[UR_AST] = t;
            p->v[UR_CCMAX] = s->GetURccmax();
        } else {
            p->v[TYPE] = s->GetShearReinfTypeNo();
            p->v[ASV] = Governing(s->GetAsvx(), s->GetAsvy(), s->GetAst());
            p->v[ASVX] = s->GetAsvx();
            p->v[ASVY] = s->GetAsvy();
            p->v[AST] = s->GetAst();
            p->v[CCMAX] = Computed(s->GetCCmax()) ? s->GetCCmax() * kToMm : kUnsetSmallest;
        }
        return true;
    }

    const char* PartHead() const override { return "Group"; }

    std::string PartCells(const CSectionRes& r, int i) const override {
        Part p;
        ReadPart(r, i, &p);
        std::string out;
        // A ratio row keeps the Type cell in front of the five ratios.
        if (Ratios()) {
            const double type = (*r.GetShearReinfResList())[i]->GetShearReinfTypeNo();
            out += Computed(type) ? DesignListingCell("%8.0lf", type) : CDesignListingWalk::kEmptyValue;
        }
        for (int c = 0; c < ColumnCount(); ++c) out += Cell(c, p.v[c]);
        return out;
    }

    std::string ExtremeCells(const Extremes& e) const override {
        if (!Ratios()) return CGridPartListingBody::ExtremeCells(e);
        std::string out = Cell(UR_ASV, e.v[UR_ASV], "%16.0lf", ByElement() ? "%16s" : "%s");
        for (int c = UR_ASVX; c < kRatioColumns; ++c) out += Cell(c, e.v[c]);
        return out;
    }

    std::string Positions(const char* head, const int* n, const char* end) const override {
        if (!Ratios()) return CGridPartListingBody::Positions(head, n, end);
        std::string out = vx::Format("%38s%16d", head, n[UR_ASV]);
        for (int c = UR_ASVX; c < kRatioColumns; ++c) out += vx::Format("%8d", n[c]);
        return out + end;
    }
};

}  // namespace

void CDesignResOrder::MakeShearReinfListingByElement(CStructure* structure, Chunks* lines) {
    ShearReinfBody body(true);
    CDesignListingWalk(*this, m_ChunkLimit, structure, lines, body).Run();
}

void CDesignResOrder::MakeShearReinfListingByRefline0(CStructure* structure, Chunks* lines) {
    ShearReinfBody body(false);
    CDesignListingWalk(*this, m_ChunkLimit, structure, lines, body).Run();
}
