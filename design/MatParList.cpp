// The stress-strain table of a concrete set: the law the design engine integrates, listed for the
// parameter pages. The table runs from 0 to 1.5 times the ultimate strain in compression (the law
// goes on growing in proportion beyond it), with the material factors 1.0.
#include "design/DesignCode.h"
#include "design/MatPar.h"
#include "platform/Format.h"

namespace {

struct CodeLine {
    int code;
    const char* line;
};

// The design-code line under the title; NS-EN 1992-1-1 has none.
const CodeLine kCodeLines[] = {
    {kNS3473_5, "DESIGN CODE: NS 3473 - 5TH EDITION\n\n"},
    {kNS3473_4, "DESIGN CODE: NS 3473 - 4TH EDITION\n\n"},
    {kBBK94, "DESIGN CODE: BBK94\n\n"},
    {kBS5400, "DESIGN CODE: BS 5400 - PART 4\n\n"},
    {kAASHTO, "DESIGN CODE: AASHTO LRFD 2012\n\n"},
};

// The table's last strain, as a multiple of the ultimate strain.
constexpr double kStrainRange = 1.5;

}  // namespace

int CConcrMatPar::ListStrainStress(int limitState, int nPoints, std::string& text) const {
    // Fewer than two points leave no step between the first and the last.
    if (!GetStructure() || nPoints < 2) return 0;
    const int code = OwnerConcrCode();
    const double emax = -kStrainRange * GetEpscu();
    const double step = emax / (nPoints - 1);
    text += vx::Format("\n%s\n\n", "CONCRETE MATERIAL STRESS-STRAIN RELATIONSHIP");
    for (const CodeLine& row : kCodeLines)
        if (row.code == code) text += row.line;
    text += vx::Format("MATERIAL NO: %5d\n       NAME: \"%s\"\n", GetNo(), GetName().c_str());
    if (code == kAASHTO)
        text += vx::Format("COMPRESSIVE STRENGTH: f'c=%5.1lf MPa\n\n", GetFck() / 1000.0);
    else
        text += vx::Format("CUBE STRENGTH: %5.1lf MPa\n\n", GetFck() / 1000.0);
    text += vx::Format("\n%12s%12s\n", "STRAIN", "STRESS");
    text += vx::Format("%12s%12s\n", "[o/oo]", "[MPa]");
    text += std::string(42, '-') + "\n";
    for (int i = 0; i < nPoints; ++i) {
        // The first row is 0 times a negative step: it reads "-0.000".
        const double eps = static_cast<double>(i) * step;
        const double stress = SigC(limitState, 1.0, 1.0, eps, nullptr);
        text += vx::Format("%12.3lf%12.3lf\n", eps * 1000.0, stress / 1000.0);
    }
    return 1;
}
