// Item 5 of the design result listings: the tendons. Per prestress group record of every stored
// section design result, the largest tendon stress fp [MPa] and strain epsp [per mille], the crack
// width at the tendons wkp [mm] and the concrete strain at the tendons epscp [per mille], the
// decompression strain; or the ratios of fp, epsp and wkp [%]. The body is the group body of
// DesignGroupListing.h. Every column keeps its largest figure.
//
// epscp is a concrete strain: well compressed concrete around a tendon gives -1 per mille or less,
// the very value a decompression check asks for. Only the design's own marks mean "not computed":
// -1.0 (never computed), -2.0 (a group that is not checked for cracks) and -1e100 (a group without
// units); any other stored value is listed and takes part in the largest.
//
// By element, rows in ratios end with an empty cell under the epscp column; by section they end
// after the ratio of wkp.
#include <iterator>

#include "design/GroupRes.h"
#include "design/SectionRes.h"
#include "reports/design_listings/DesignGroupListing.h"
#include "reports/design_listings/DesignResOrder.h"

namespace {

// The start value of every value column: below any figure the design computes.
constexpr double kUnset = -1e100;
// epscp marks of the design.
constexpr double kEpscpNotComputed = -1.0;
constexpr double kEpscpNoCrackCheck = -2.0;
// At or below this, a group without units.
constexpr double kEpscpNoUnits = -1e99;

// Stresses are stored in kN/m2 and listed in MPa; the record's start mark stays as it is.
double ToMPa(double stored) { return stored <= kUnset ? stored : stored / 1000.0; }
double Epscp(double stored) {
    if (stored == kEpscpNotComputed || stored == kEpscpNoCrackCheck || stored <= kEpscpNoUnits) return kUnset;
    return stored;
}

// Keep in column order: fp, epsp, wkp, epscp.
const GroupListingColumn kValues[] = {
    {"%8.1lf", false, kUnset},
    {"%8.2lf", false, kUnset},
    {"%8.2lf", false, -1.0},
    {"%8.2lf", false, kUnset},
};
// The ratios of fp, epsp and wkp.
const GroupListingColumn kRatios[] = {
    {"%8.0lf", false, -1.0},
    {"%8.0lf", false, -1.0},
    {"%8.0lf", false, -1.0},
};

int GroupCount(const CSectionRes& r) { return static_cast<int>(r.GetPrestGroupResList()->size()); }
int GroupNo(const CSectionRes& r, int g) { return (*r.GetPrestGroupResList())[g]->GetPrestGroupNo(); }
void Figures(const CSectionRes& r, int g, bool ratios, double* f) {
    const CPrestGroupRes& rec = *(*r.GetPrestGroupResList())[g];
    if (ratios) {
        f[0] = rec.GetURfp();
        f[1] = rec.GetURepsp();
        f[2] = rec.GetURwkp();
        return;
    }
    f[0] = ToMPa(rec.GetFp());
    f[1] = rec.GetEpsp();
    f[2] = rec.GetWkp();
    f[3] = Epscp(rec.GetEpscp());
}

const GroupListingLayout kTendonLayout = {
    kValues,
    static_cast<int>(std::size(kValues)),
    kRatios,
    static_cast<int>(std::size(kRatios)),
    &GroupCount,
    &GroupNo,
    &Figures,
    // Rows in ratios hold the ratios only.
    -1,
    false,
    // By element, an empty cell under epscp ends every row in ratios.
    true,
    "SEL",
    // By element, a section summary only for a design section with results.
    true,
};

}  // namespace

void CDesignResOrder::MakePrestListingByElement(CStructure* structure, Chunks* lines) {
    RunGroupListing(*this, m_ChunkLimit, structure, lines, kTendonLayout);
}

void CDesignResOrder::MakePrestListingByRefline0(CStructure* structure, Chunks* lines) {
    RunGroupListing(*this, m_ChunkLimit, structure, lines, kTendonLayout);
}
