// Item 4 of the design result listings: the ordinary reinforcement. Per group record of every
// stored section design result, the type the design chose, the largest tensile stress fs [MPa] and
// strain epss [per mille], the crack width wk [mm] and the smallest compressive stress fs' and
// strain epss'; or the ratios of fs, epss and wk [%]. The body is the group body of
// DesignGroupListing.h.
//
// Columns (start value, extreme kept):
//   Type   -1      the largest type number
//   fs     -1e100  the largest          epss   -1e100  the largest
//   wk     -1      the largest
//   fs'    1e100   the smallest         epss'  1e100   the smallest
//   ratios -1      the largest
// Result rows in ratios lead with the type; summary and closing rows in ratios write the ratio of
// fs 16 wide, under the type and fs columns.
#include <iterator>

#include "design/GroupRes.h"
#include "design/SectionRes.h"
#include "reports/design_listings/DesignGroupListing.h"
#include "reports/design_listings/DesignResOrder.h"

namespace {

// Stresses are stored in kN/m2 and listed in MPa. A record's start mark (+-1e100) is no stress
// and stays as it is, so that it still reads as "not computed".
double ToMPa(double stored) { return (stored <= -1e100 || stored >= 1e100) ? stored : stored / 1000.0; }

// Keep in column order: Type, fs, epss, wk, fs', epss'.
const GroupListingColumn kValues[] = {
    {"%8.0lf", false, -1.0}, {"%8.1lf", false, -1e100}, {"%8.2lf", false, -1e100},
    {"%8.2lf", false, -1.0}, {"%8.1lf", true, 1e100},   {"%8.2lf", true, 1e100},
};
// The ratios of fs, epss and wk.
const GroupListingColumn kRatios[] = {
    {"%8.0lf", false, -1.0},
    {"%8.0lf", false, -1.0},
    {"%8.0lf", false, -1.0},
};

int GroupCount(const CSectionRes& r) { return static_cast<int>(r.GetReinfGroupResList()->size()); }
int GroupNo(const CSectionRes& r, int g) { return (*r.GetReinfGroupResList())[g]->GetReinfGroupNo(); }
void Figures(const CSectionRes& r, int g, bool ratios, double* f) {
    const CReinfGroupRes& rec = *(*r.GetReinfGroupResList())[g];
    if (ratios) {
        f[0] = rec.GetURfs();
        f[1] = rec.GetURepss();
        f[2] = rec.GetURwk();
        return;
    }
    f[0] = rec.GetReinfTypeNo();
    f[1] = ToMPa(rec.GetFs());
    f[2] = rec.GetEpss();
    f[3] = rec.GetWk();
    f[4] = ToMPa(rec.GetFsc());
    f[5] = rec.GetEpssc();
}

const GroupListingLayout kReinfLayout = {
    kValues,
    static_cast<int>(std::size(kValues)),
    kRatios,
    static_cast<int>(std::size(kRatios)),
    &GroupCount,
    &GroupNo,
    &Figures,
    // Result rows in ratios lead with the type.
    0,
    // The first ratio cell of summaries is 16 wide.
    true,
    // Three ratio cells by element as by section.
    false,
    "ALL",
    // Every design section writes its summary once any group record has been read.
    false,
};

}  // namespace

void CDesignResOrder::MakeReinfListingByElement(CStructure* structure, Chunks* lines) {
    RunGroupListing(*this, m_ChunkLimit, structure, lines, kReinfLayout);
}

void CDesignResOrder::MakeReinfListingByRefline0(CStructure* structure, Chunks* lines) {
    RunGroupListing(*this, m_ChunkLimit, structure, lines, kReinfLayout);
}
