// The tendons as the section design sees them (listings 1107, 1112, 1113, 1114) and the elastic
// concrete stresses under the serviceability sort lines (listing 1108). Both make a work section
// at each design section of the elements, which carries the prestress groups the tendons give it,
// and delete it when the section is done.
//
// Tendon groups per section (MakeTendonDesignListing), for each group k of the section:
//   Fsp = Esk Asp Epsp 1e-9 (kN; Esk kN/m2, Asp mm2, Epsp per mille), dMX = Fsp (y - cY),
//   dMY = Fsp (x - cX) (kNm), dPX = -Fsp sin(ix), dPY = -Fsp sin(iy) (kN);
// the resultant lies at (cX + sum dMY / sum Fsp, cY + sum dMX / sum Fsp). Where no group carries
// force that position has no value and its columns show "-".
#include <cmath>
#include <memory>

#include "design/PrestGroup.h"
#include "section_design/WorkSection.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/MemResBase.h"
#include "model/SortCombLine.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "reports/ListServer.h"
#include "reports/design_listings/ListingCell.h"

using vx::Format;

namespace {

// One number in its format, never as a negative zero.
std::string Cell(const char* format, double value) { return DesignListingCell(format, value); }

// A position over the force sum: "-" in the column's width when no group carries force.
std::string Position(const char* format, int width, double moment, double fsp, double base) {
    // The exact zero test also catches groups whose forces cancel out, and the finite test catches
    // a sum so small that the quotient overflows.
    if (fsp == 0.0 || !std::isfinite(moment / fsp)) return Format("%*s", width, "-");
    // With a moment sum of 97.5 kNm, a force of 975 kN and a base of 0.2 m this gives 0.2 + 0.1 =
    // 0.300; a base of 0 leaves the bare offset of 0.100.
    return Cell(format, base + moment / fsp);
}

// The forces of one prestress group at its section.
struct GroupForces {
    // x and y are the group's coordinates as the section gives them, not distances from the
    // centroid; epsp is in per mille.
    double asp, epsp, x, y, fsp, dmx, dmy, dpx, dpy;
};

// Takes the centroid (cx, cy) as the reference for both moments, so the forces can be summed over
// the groups of one section but not across sections.
GroupForces ForcesOf(CPrestGroup& g, double cx, double cy) {
    GroupForces r{};
    r.asp = g.GetAs();
    // The group holds its strain as a plain ratio; 0.005 becomes 5 per mille here, and the force
    // below has to undo this factor.
    r.epsp = 1000.0 * g.GetEpssi();
    double cog[2], incl[2];
    g.GetCoG(cog);
    g.GetInclination(incl);
    r.x = cog[0];
    r.y = cog[1];
    // The 1e-9 joins 1e-6 for mm2 to m2 with 1e-3 for per mille: 1.95e8 kN/m2 x 1000 mm2 x 5 x
    // 1e-9 = 975 kN.
    r.fsp = g.GetEsk() * r.asp * r.epsp * 1e-9;
    // The lever arm keeps its sign: 975 kN at 0.4 m below cy in value gives -390 kNm.
    r.dmx = r.fsp * (r.y - cy);
    r.dmy = r.fsp * (r.x - cx);
    // The inclinations are angles in radians, index 0 for x and 1 for y. At 0.1 rad a force of 975
    // kN gives about -97.3 kN.
    r.dpx = -r.fsp * std::sin(incl[0]);
    r.dpy = -r.fsp * std::sin(incl[1]);
    return r;
}

// Grades a tensile stress in MPa: one star above 0, two above 0.5, three above 1.0. The limits are
// strict, so exactly 0.5 still gets one star and exactly 1.0 gets two.
std::string TensionMarks(double stress) {
    // Written as a negated comparison so that a NaN stress, like zero or compression, gets no
    // mark.
    if (!(stress > 0.0)) return {};
    return stress > 1.0 ? "  ***" : stress > 0.5 ? "  **" : "  *";
}

}  // namespace

// Appends to text without clearing it. Modes 0 and 2 give one line per section under a single
// heading, with the force sums or the resultant's position; modes 1 and 3 give a heading per
// section, a line per group and a SUM line.
int CListServer::MakeTendonDesignListing(std::string& text, int mode) {
    if (mode == 0) {
        text += Format("%5s %5s %9s %9s %9s %9s %9s %9s\r\n", "ElNo", "XL", "SumAsp", "SumFsp", "SumMX", "SumMY",
                       "SumPX", "SumPY");
        text +=
            Format("%5s %5s %9s %9s %9s %9s %9s %9s\r\n", "", "", "[mm2]", "[kN]", "[kNm]", "[kNm]", "[kN]", "[kN]");
    } else if (mode == 2) {
        text +=
            Format("%5s %5s %9s %9s %9s %9s %9s \r\n", "ElNo", "X/L", "SumAsp", "Loc. X", "Loc. Y", "Cog dX", "Cog dY");
        text += Format("%5s %5s %9s %9s %9s %9s %9s\r\n", "", "", "[mm2]", "[m]", "[m]", "[m]", "[m]");
    }
    // Checked after the headings, so modes 0 and 2 show theirs even when there is no model to
    // list.
    if (!m_Structure || !m_Structure->GetElementList()) return 0;
    for (CElement* e : *m_Structure->GetElementList()) {
        if (!e || !CheckInterval(e->GetNo())) continue;
        // The design sections are taken by index until the first null, which ends the loop.
        for (int i = 0; CDesignSection* ds = e->GetDesignSection(i); ++i) {
            const double xl = ds->GetXoverL();
            std::unique_ptr<CWorkSection> ws(
                m_Structure->CreateWorkSection(0, 0, e->GetNo(), xl, 0, nullptr, nullptr, 0));
            // Tested before any section heading is written, so a section without prestress leaves
            // no trace in the listing.
            if (!ws || ws->GetPrestGroupList()->empty()) continue;
            // GetCoG takes 1 for the x coordinate and 2 for the y coordinate, not 0 and 1.
            const double cx = ws->GetCoG(1), cy = ws->GetCoG(2);
            if (mode == 1) {
                text += Format("\r\nElement no.: %i  X/L: %4.3f\r\n", e->GetNo(), xl);
                text += Format("%9s %9s %9s %9s %9s %9s %9s %9s %9s %9s\r\n", "Ten.no.", "Asp", "Epsp", "Cog dX",
                               "Cog dY", "Fsp", "dMX", "dMY", "dPX", "dPY");
                text += Format("%9s %9s %9s %9s %9s %9s %9s %9s %9s %9s\r\n", "", "[mm2]", "[o/oo]", "[m]", "[m]",
                               "[kN]", "[kNm]", "[kNm]", "[kN]", "[kN]");
            } else if (mode == 3) {
                text += Format("\r\nElement no.: %i  X/L: %4.3f\r\n", e->GetNo(), xl);
                text += Format("%8s %9s %9s %9s %9s %9s\r\n", "Ten.no:", "Asp", "LocX", "LocY", "Cog dX", "Cog dY");
                text += Format("%8s %9s %9s %9s %9s %9s\r\n", "", "[mm2]", "[m]", "[m]", "[m]", "[m]");
            }
            double sum[6] = {};  // Asp, Fsp, dMX, dMY, dPX, dPY
            int k = 0;
            for (const auto& group : *ws->GetPrestGroupList()) {
                if (!group) continue;
                // Counts the groups of this section, given tendons included, and starts again at
                // the next one. It is printed behind the tendon number: tendon 12 in the section's
                // second group shows as "12. 2".
                ++k;
                const GroupForces g = ForcesOf(*group, cx, cy);
                // A group without a positive tendon number is listed as a given tendon under its
                // own number.
                const bool byTendon = group->GetTendonNo() > 0;
                if (mode == 1) {
                    if (byTendon)
                        text += Format("%7i.%2i", group->GetTendonNo(), k) + " " + Cell("%9.1f", g.asp) + " " +
                                Cell("%9.3f", g.epsp) + " " + Cell("%9.3f", g.x) + " " + Cell("%9.3f", g.y) + " " +
                                Cell("%9.1f", g.fsp) + " " + Cell("%9.1f", g.dmx) + " " + Cell("%9.1f", g.dmy) + " " +
                                Cell("%9.1f", g.dpx) + " " + Cell("%9.1f", g.dpy) + "\r\n";
                    else
                        text += Format("Given tendon: %i Asp: ", group->GetNo()) + Cell("%9.3f", g.asp) +
                                " [mm2]  Epsp: " + Cell("%5.3f", g.epsp) + " [o/oo]  X: " + Cell("%6.3f", g.x) +
                                "  Y: " + Cell("%6.3f", g.y) + "  Fsp: " + Cell("%6.1f", g.fsp) + " [kN]\r\n";
                } else if (mode == 3) {
                    if (byTendon)
                        text += Format("%5i.%2i", group->GetTendonNo(), k) + " " + Cell("%9.1f", g.asp) + " " +
                                Cell("%9.3f", g.x) + " " + Cell("%9.3f", g.y) + " " + Cell("%9.3f", g.x - cx) + " " +
                                Cell("%9.3f", g.y - cy) + "\r\n";
                    else
                        text += Format("Given tendon: %i Asp: ", group->GetNo()) + Cell("%9.3f", g.asp) +
                                " [mm2]  LocX: " + Cell("%6.3f", g.x) + "  LocY: " + Cell("%6.3f", g.y) +
                                " CogX: " + Cell("%6.3f", g.x - cx) + "  CogY: " + Cell("%6.3f", g.y - cy) + "\r\n";
                }
                // The order must match that of sum, because the SUM lines pick their values by
                // index. The adding is done in all modes, also where the groups get no line of
                // their own.
                const double add[6] = {g.asp, g.fsp, g.dmx, g.dmy, g.dpx, g.dpy};
                for (int j = 0; j < 6; ++j) sum[j] += add[j];
            }
            const double fsp = sum[1];
            switch (mode) {
            case 0:
                text += Format("%5i %5.3f", e->GetNo(), xl);
                // Relies on the sums standing in the same order as the column headings of mode 0.
                for (double v : sum) text += " " + Cell("%9.1f", v);
                text += "\r\n";
                break;
            case 1:
                text += Format("%9s  ", "SUM:") + Cell("%9.1f", sum[0]) + Format(" %9s ", "") +
                        Position("%9.3f", 9, sum[3], fsp, 0.0) + " " + Position("%9.3f", 9, sum[2], fsp, 0.0) + " " +
                        Cell("%9.1f", fsp) + " " + Cell("%9.1f", sum[2]) + " " + Cell("%9.1f", sum[3]) + " " +
                        Cell("%9.1f", sum[4]) + " " + Cell("%9.1f", sum[5]) + "\r\n";
                break;
            case 2:
                // The x position comes from dMY (sum[3]) and the y position from dMX (sum[2]). The
                // same quotient is printed twice: on the base cx or cy as a section coordinate,
                // then on 0 as the distance from the centroid.
                text += Format("%5i %5.3f ", e->GetNo(), xl) + Cell("%9.1f", sum[0]) + " " +
                        Position("%9.3f", 9, sum[3], fsp, cx) + " " + Position("%9.3f", 9, sum[2], fsp, cy) + " " +
                        Position("%9.3f", 9, sum[3], fsp, 0.0) + " " + Position("%9.3f", 9, sum[2], fsp, 0.0) + "\r\n";
                break;
            case 3:
                text += Format("%8s ", "SUM:") + Cell("%9.1f", sum[0]) + " " + Position("%9.3f", 9, sum[3], fsp, cx) +
                        " " + Position("%9.3f", 9, sum[2], fsp, cy) + " " + Position("%9.3f", 9, sum[3], fsp, 0.0) +
                        " " + Position("%9.3f", 9, sum[2], fsp, 0.0) + " \r\n";
                break;
            default: break;
            }
        }
    }
    return 0;
}

// For each section under a serviceability sort line, searches the stored combinations for the
// highest concrete stress at the upper and the lower face, and lists the forces that gave it.
int CListServer::MakeElastStressListing(std::string& text) {
    if (!m_Structure || !m_Structure->GetSortCombLineList() || !m_Structure->GetElementList()) return 0;
    // The sort-line forces are the project's own: its result store, while no model database is bound.
    CMemResBase* store = m_Structure->GetMemResBasePtr();
    if (!store) return 0;
    constexpr int kSls = 3;
    const int structNo = m_Structure->GetNo();
    for (CSortCombLine* line : *m_Structure->GetSortCombLineList()) {
        if (!line || line->GetLimitState() != kSls) continue;
        const int lineNo = line->GetSortCombLineNo();
        for (int elNo : *line->GetElementNoArray()) {
            CElement* e = m_Structure->GetElementPtr(elNo);
            if (!e) continue;
            for (int i = 0; CDesignSection* ds = e->GetDesignSection(i); ++i) {
                const double xl = ds->GetXoverL();
                std::unique_ptr<CWorkSection> ws(
                    m_Structure->CreateWorkSection(0, 0, elNo, xl, 0, nullptr, nullptr, 0));
                if (!ws) continue;
                double nt = 0.0, mt1 = 0.0, mt2 = 0.0;
                // The tendon forces do not depend on the combination code, so one call serves the
                // whole search below.
                ws->InternalForces(kSls, &nt, &mt1, &mt2);
                // The maximum starts far below any real stress so that a face wholly in
                // compression still finds its highest value. A code of 0 means that no combination
                // has been taken.
                struct Face {
                    double max = -1e99;
                    int code = 0, point = 0;
                    double f[3] = {};
                } faces[2];
                // The limit state and long-term arguments are fresh locals in each call, so a
                // change to them cannot reach the next read.
                const auto read = [&](int code, double f[8]) {
                    int limitState = kSls, longTerm = 0;
                    return store->SectionForceInBase(0, BASE_GET, structNo, elNo, xl, code, lineNo, limitState,
                                                     longTerm, f) != 0;
                };
                for (int code = 41; code <= 52; ++code) {
                    double f[8] = {};
                    // A code without stored forces is passed over rather than counted as zero
                    // load.
                    if (!read(code, f)) continue;
                    // The stresses are found from the section forces less the tendon part. With
                    // f[1] = -5000 and nt = -3000 the net axial force is -2000.
                    const double net[3] = {f[1] - nt, f[3] - mt1, f[5] - mt2};
                    for (int face = 1; face <= 2; ++face) {
                        double part1 = 0.0, part2 = 0.0;
                        int point = 0;
                        // Faces are numbered 1 and 2 for this call but stored at 0 and 1.
                        ws->MaxConcrElastStress(net, &part1, &part2, face, &point);
                        Face& fc = faces[face - 1];
                        // The two stress parts are judged by their sum. Since the comparison is
                        // strict, the lowest code wins a tie, and a NaN sum is never taken.
                        if (part1 + part2 > fc.max) {
                            fc.max = part1 + part2;
                            fc.code = code;
                            fc.point = point;
                            // The forces are kept as read, before the tendon part is taken off,
                            // since that part gets its own row.
                            fc.f[0] = f[1];
                            fc.f[1] = f[3];
                            fc.f[2] = f[5];
                        }
                    }
                }
                // With no combination for either face the section is left out, heading included.
                if (faces[0].code == 0 && faces[1].code == 0) continue;
                text += Format("Element no.: %i  X/L: %4.3f", elNo, xl);
                text += Format("    SCL: %5i    Station.: %9.3f", lineNo, ws->GetStationNo()) + "\r\n";
                text += "Face:   Comp:       PM[kN]       ML[kN]       MN[kN]   Sec. Pt:  Max Stress[MPa]:\r\n";
                static const char* const kFace[2] = {"Upper     ", "Lower     "};
                for (int face = 0; face < 2; ++face) {
                    const Face& fc = faces[face];
                    double again[8] = {};
                    if (fc.code == 0 || !read(fc.code, again)) continue;
                    text += kFace[face] + Format("%3i ", fc.code) + Cell("%12.3f", fc.f[0]) + " " +
                            Cell("%12.3f", fc.f[1]) + " " + Cell("%12.3f", fc.f[2]) + Format(" %10i ", fc.point) +
                            Cell("%15.3f", fc.max) + TensionMarks(fc.max) + "\r\n";
                }
                // Printed with reversed sign, so a face's forces plus this row give the net forces
                // behind its stress: -5000 + 3000 = -2000.
                text += "Tendon        " + Cell("%12.3f", -nt) + " " + Cell("%12.3f", -mt1) + " " +
                        Cell("%12.3f", -mt2) + "\r\n\r\n";
            }
        }
    }
    return 0;
}
