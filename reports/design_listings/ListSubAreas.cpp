// Item 7 of the design result listings: the sub-areas. One row per sub-area record of a result: the
// required shear reinforcement Asvx and Asvy and torsion reinforcement Astx and Asty (mm2/m), the
// longitudinal torsion reinforcement Asl (mm2), the minimum Astmin (mm2/m) and the largest allowed
// bar spacing CCmax (stored in m, listed in mm); or the seven ratios in percent. The walk is
// CDesignListingWalk's, the rows those of CGridPartListingBody.
//
// Columns and their extremes:
//   values  Asvx to Astmin the largest (start -1); CCmax the smallest (start 1e100);
//   ratios  all seven the largest, the CCmax ratio too (start -1).
// CCmax is set only for the sub-areas a designed torsion area passes its spacing to; a spacing
// below 0 (-1 m, not computed) is the empty-value cell and takes no part in the smallest, so that
// it never hides the spacing that governs.
#include <string>

#include "design/GroupRes.h"
#include "design/SectionRes.h"
#include "reports/design_listings/DesignResOrder.h"
#include "reports/design_listings/PartListingBody.h"

namespace {

enum Column { ASVX, ASVY, ASTX, ASTY, ASL, ASTMIN, CCMAX };
constexpr int kColumns = 7;
// The spacing is stored in m and listed in mm.
constexpr double kToMm = 1000.0;
constexpr double kUnsetSmallest = 1e100;

class SubAreaBody : public CGridPartListingBody {
public:
    using CGridPartListingBody::CGridPartListingBody;

protected:
    int ColumnCount() const override { return kColumns; }
    bool KeepsSmallest(int c) const override { return !Ratios() && c == CCMAX; }
    int PartCount(const CSectionRes& r) const override { return static_cast<int>(r.GetSubAreaResList()->size()); }

    bool ReadPart(const CSectionRes& r, int i, Part* p) const override {
        const CSubAreaRes* s = (*r.GetSubAreaResList())[i].get();
        if (!s) return false;
        p->no = s->GetSubAreaNo();
        if (Ratios()) {
            const int ratios[kColumns] = {s->GetURasvx(), s->GetURasvy(),   s->GetURastx(), s->GetURasty(),
                                          s->GetURasl(),  s->GetURastmin(), s->GetURccmax()};
            for (int c = 0; c < kColumns; ++c) p->v[c] = ratios[c];
        } else {
            const double values[kColumns - 1] = {s->GetAsvx(), s->GetAsvy(), s->GetAstx(),
                                                 s->GetAsty(), s->GetAsl(),  s->GetAstmin()};
            for (int c = 0; c < kColumns - 1; ++c) p->v[c] = values[c];
            p->v[CCMAX] = s->GetCCmax() >= 0.0 ? s->GetCCmax() * kToMm : kUnsetSmallest;
        }
        return true;
    }

    const char* PartHead() const override { return "Area"; }

    std::string PartCells(const CSectionRes& r, int i) const override {
        Part p;
        ReadPart(r, i, &p);
        std::string out;
        for (int c = 0; c < kColumns; ++c) out += Cell(c, p.v[c]);
        return out;
    }
};

}  // namespace

void CDesignResOrder::MakeSubAreaListingByElement(CStructure* structure, Chunks* lines) {
    SubAreaBody body(true);
    CDesignListingWalk(*this, m_ChunkLimit, structure, lines, body).Run();
}

void CDesignResOrder::MakeSubAreaListingByRefline0(CStructure* structure, Chunks* lines) {
    SubAreaBody body(false);
    CDesignListingWalk(*this, m_ChunkLimit, structure, lines, body).Run();
}
