// Key-section listings: the section geometry listing (403) with its three tables, the four tables
// over every key section of every reference line (420 properties, 404/421 section points, 422
// parameter sets, 423 placement), the coordinate table of chosen section points along a line (424,
// for the section-coordinate dialog) and the sections at the design sections of the elements (242).
//
// On reference line 0 the station of a key section is its section number: it is printed without
// decimals ("%8d" of the number cut to an integer, or "%8.0lf"); every other line prints three.
// None of these listings changes the model; the temporary key sections that 424 and 242 make are
// deleted when their row is written.
#include <algorithm>
#include <cmath>
#include <memory>

#include "design/MatPar.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "geometry/SectPoint.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/NumberRange.h"
#include "reports/ListServer.h"

namespace {

struct TypeText {
    int type;
    const char* text;
};

// Section types of the SECTIONS table; library profiles (10000 and above) and any other type are
// told apart in SectionTypeText.
const TypeText kSectionTypes[] = {
    {1, "General"},      {2, "Circular"},          {3, "Rectangular"},     {4, "Box girder"},
    {5, "T-section"},    {11, "Rectangular (VD)"}, {12, "Circular  (VD)"}, {13, "General  (VD)"},
    {20, "Def. spring"}, {21, "Rot. spring"},      {22, "Spring. matrix"},
};

const char* SectionTypeText(int type) {
    for (const TypeText& t : kSectionTypes)
        if (t.type == type) return t.text;
    return type >= 10000 ? "Library profile" : "Steel Profile";
}

bool IsSpring(int type) { return type >= 20 && type <= 22; }

// The groups of PROFILE DATA, in the order they are written for each line.
struct ProfileGroup {
    int type;
    const char* header;
    const char* units;  // the units line, already made
    int values;         // parameters p0 .. p(values-1) on the row; 0 for the spring matrix
};

const ProfileGroup kProfileGroups[] = {
    {2, "  Circular      Sect  Outer diam  Inner diam\r\n", nullptr, 2},
    {3, "Rectangular   Sect       Width      Height\r\n", nullptr, 2},
    {4, "  Box girder    Sect       Width      Height    Web th.    Flange th.\r\n", nullptr, 4},
    {5, "  T-section     Sect       Width      Height    Flange th.    Web th.\r\n", nullptr, 4},
    {20, "  Def. spring   Sect          KL          KM          KN\r\n", nullptr, 3},
    {21, "  Rot. spring   Sect          KL          KM          KN\r\n", nullptr, 3},
    {22, "  spring matrix   Sect      KL           KM           KN           ROTL         ROTM        ROTN\r\n",
     nullptr, 0},
};

std::string ProfileUnits(int type) {
    switch (type) {
    case 2:
    case 3: return vx::Format("%32s %12s\r\n", "[m]", "[m]");
    case 4:
    case 5: return vx::Format("%32s %12s %12s %12s\r\n", "[m]", "[m]", "[m]", "[m]");
    case 20: return vx::Format("%32s %12s %12s\r\n", "[kN/m]", "[kN/m]", "[kN/m]");
    case 21: return vx::Format("%32s %12s %12s\r\n", "[kNm/rad]", "[kNm/rad]", "[kNm/rad]");
    // No blank between the third and the fourth unit: the matrix header is laid out so.
    default:
        return vx::Format("%32s %12s %12s%12s %12s %12s\r\n", "[kN/m]", "[kN/m]", "[kN/m]", "[kNm/rad]", "[kNm/rad]",
                          "[kNm/rad]");
    }
}

std::string ProfileRows(const ProfileGroup& g, int sect, const double* p) {
    if (g.values == 2) return vx::FormatCells("%20d %12.3f %12.3f\r\n", sect, p[0], p[1]);
    if (g.values == 3) return vx::FormatCells("%20d %12.3f %12.3f %12.3f\r\n", sect, p[0], p[1], p[2]);
    if (g.values == 4) return vx::FormatCells("%20d %12.3f %12.3f %12.3f %12.3f\r\n", sect, p[0], p[1], p[2], p[3]);
    // The 6 x 6 spring matrix lies in p7 .. p42, row r in p(6r+1) .. p(6r+6).
    std::string rows;
    for (int r = 1; r <= 6; ++r) {
        const double* q = p + 6 * r + 1;
        if (r == 1)
            rows += vx::FormatCells("%20d %12.3e %12.3e %12.3e %12.3e %12.3e %12.3e\r\n", sect, q[0], q[1], q[2], q[3], q[4],
                               q[5]);
        else
            rows += vx::FormatCells("%20s %12.3e %12.3e %12.3e %12.3e %12.3e %12.3e\r\n", "", q[0], q[1], q[2], q[3], q[4],
                               q[5]);
    }
    return rows;
}

// The section number of a key section on line 0, and the "Sect" column of PROFILE DATA.
int SectNo(const CKeySection& k) { return vx::num::WholeClamped(k.GetStationNo()); }

// "%8.0lf" on line 0, "%8.3lf" elsewhere.
std::string Station8(int lineNo, double station) {
    return lineNo == 0 ? vx::Format("%8.0lf", station) : vx::Format("%8.3lf", station);
}

const char* FaceText(int code) {
    switch (code) {
    case -1: return "   None";
    case 0: return "Default";
    case 1: return "  Upper";
    case 2: return "  Lower";
    case 3: return "   Left";
    case 4: return "  Right";
    default: return "";  // an unknown code has no face to name
    }
}

const char* ConnectTypeText(int type) {
    switch (type) {
    case 11: return "Rect";
    case 12: return "Circ";
    case 13: return "Gen";
    default: return "Ext";
    }
}

std::string Rule(int dashes) { return std::string(static_cast<size_t>(dashes), '-'); }
std::string IndentedRule89() { return vx::Format("%2s%s\r\n", "", Rule(89).c_str()); }

}  // namespace

// ---- 403 -------------------------------------------------------------------------------------

int CListServer::MakeSectionGeomListing(std::string& text, int matType) {
    auto* lines = m_Structure ? m_Structure->GetRefLineList() : nullptr;
    if (!lines || lines->IsEmpty()) return 0;
    const CRefLine* line0 = m_Structure->GetRefLinePtr(0);
    if (lines->GetCount() == 1 && line0 && line0->GetKeySectionList()->empty()) {
        text += "No data entered\r\n\r\n";
        return 1;
    }
    std::string out = "SECTIONS\r\n";
    bool stationHeader = false;
    for (CRefLine* line : *lines) {
        if (!line) continue;
        const int no = line->GetNo();
        if (no == 0) {
            if (!line->GetKeySectionList()->empty()) out += "  Sect    Type                    Name\r\n";
        } else if (!stationHeader) {
            out += "\r\n  Station  Ref.line  Type                    Name\r\n";
            stationHeader = true;
        }
        for (const auto& k : *line->GetKeySectionList()) {
            if (!k || (k->GetMatType() != 0 && k->GetMatType() != matType)) continue;
            // A long name lengthens its line; it is written whole.
            if (no == 0)
                out += vx::Format("%8d  %-24s  %-24s\r\n", SectNo(*k), SectionTypeText(k->GetType()),
                                  k->GetName().c_str());
            else
                out += vx::Format("%8.3f  %10d  %-24s  %-24s\r\n", k->GetStationNo(), no, SectionTypeText(k->GetType()),
                                  k->GetName().c_str());
        }
    }
    out += "\r\n";

    out += "PROFILE DATA\r\n  Type\r\n";
    double p[CKeySection::kParamCount];
    for (CRefLine* line : *lines) {
        if (!line) continue;
        for (const ProfileGroup& g : kProfileGroups) {
            bool wrote = false;
            for (const auto& k : *line->GetKeySectionList()) {
                if (!k || k->GetType() != g.type) continue;
                if (!wrote) out += g.header + ProfileUnits(g.type);
                wrote = true;
                k->GetParamArray(p);
                out += ProfileRows(g, SectNo(*k), p);
            }
            if (wrote) out += "\r\n";
        }
    }

    const std::string inertia = std::string(54, ' ') + "Moment of inertia\r\n";
    out += "SECTION PROPERTIES\r\n" + inertia;
    out += "  Sect  E-modulus   Poiss. r.       Area       L-axis       N-axis      Torsion\r\n";
    out += vx::Format("%17s%23s%13s%13s%13s\r\n", "[MPa]", "[m2]", "[m4]", "[m4]", "[m4]");
    // The lines other than 0 get a header of their own, once, after the sections of line 0. Without
    // a line 0 it goes before the first other line.
    bool otherHeader = false;
    auto writeOtherHeader = [&] {
        out += "\r\n" + inertia;
        out += "  Station   Ref.line   E-modulus  Poiss. r.     Area        L-axis       N-axis      Torsion\r\n";
        out += vx::Format("%27s  %23s %13s%13s%13s\r\n", "[MPa]", "[m2]", "[m4]", "[m4]", "[m4]");
        otherHeader = true;
    };
    for (CRefLine* line : *lines) {
        if (!line) continue;
        const int no = line->GetNo();
        if (no != 0 && !otherHeader) writeOtherHeader();
        for (const auto& k : *line->GetKeySectionList()) {
            if (!k || IsSpring(k->GetType())) continue;
            const double e = k->GetYoungsModulus(m_Structure), nu = k->GetPoisson(m_Structure);
            if (no == 0)
                out += vx::FormatCells("%6d% 11.0f% 10.2f %12.3e %12.3e %12.3e %12.3e\r\n", SectNo(*k), e, nu,
                                  k->GetSectionArea(), k->GetMomInertL(), k->GetMomInertN(), k->GetMomInertM());
            else
                out += vx::FormatCells("%8.3f %8d %11.0f %10.2f %12.3e %12.3e %12.3e %12.3e\r\n", k->GetStationNo(), no, e,
                                  nu, k->GetSectionArea(), k->GetMomInertL(), k->GetMomInertN(), k->GetMomInertM());
        }
        if (no == 0 && lines->GetCount() > 1 && !otherHeader) writeOtherHeader();
    }
    text += out;
    return 1;
}

// ---- 420, 404/421, 422, 423 --------------------------------------------------------------------

int CListServer::MakeSectPropertyDataListing(std::string& text) {
    auto* lines = m_Structure ? m_Structure->GetRefLineList() : nullptr;
    if (!lines || lines->IsEmpty()) {
        text += "  No data entered!\r\n";
        return 1;
    }
    std::string out = vx::Format("%6s%8s%6s%6s%6s%10s%8s%12s%12s%12s%12s\r\n", "Refl", "Station", "MatNo", "DesNo",
                                 "SeDNo", "CoGx", "CoGy", "A", "Ix", "Iy", "It");
    out +=
        vx::Format("%6s%8s%18s%10s%8s%12s%12s%12s%12s\r\n", "", "", "", "[m]", "[m]", "[m2]", "[m4]", "[m4]", "[m4]");
    out += Rule(98) + "\r\n";
    for (CRefLine* line : *lines) {
        if (!line) continue;
        const int no = line->GetNo();
        if (line->GetKeySectionList()->empty()) out += "No data entered!\r\n";
        for (const auto& k : *line->GetKeySectionList()) {
            if (!k) continue;
            out += vx::Format("%6d", no) + Station8(no, k->GetStationNo()) +
                   vx::FormatCells("%6d%6d%6d%10.3lf%8.3lf%12.3lf%12.6lf%12.6lf%12.6lf\r\n", k->GetMatParNo(),
                              k->GetDesParNo(), k->GetSectDesParNo(), k->GetCoGX(), k->GetCoGY(), k->GetAc(),
                              k->GetIc(1), k->GetIc(2), k->GetMomInertM());
            // The frame and the design both take such an outline as closed: the reader should
            // know that the last edge is not one of the given points'.
            if (k->ClosesOpenOutline())
                out += vx::Format("%14s%s\r\n", "",
                                  "Note: the outline does not end on its first point; it is closed from its last "
                                  "point back to its first.");
        }
    }
    text += out;
    return 1;
}

int CListServer::MakeSectGeometryDataListing(std::string& text) {
    auto* lines = m_Structure ? m_Structure->GetRefLineList() : nullptr;
    if (!lines || lines->IsEmpty()) {
        text += "No data entered";  // no line end: the caller's next text follows on the line
        return 1;
    }
    std::string out =
        vx::Format("%5s %8s%8s%10s%8s%8s%10s\r\n", "Refl", "Station", "Pt no", "X", "Y", "R", "   Face   ");
    out += vx::Format("%5s %8s%8s%10s%8s%8s\r\n", "", "", "", "[m]", "[m]", "[m]");
    out += IndentedRule89();
    for (CRefLine* line : *lines) {
        if (!line) continue;
        const int no = line->GetNo();
        if (line->GetKeySectionList()->empty()) out += "  No data entered!\r\n";
        for (const auto& k : *line->GetKeySectionList()) {
            if (!k) continue;
            const double s = k->GetStationNo();
            for (const auto& pt : *k->GetSectPointList()) {
                if (!pt) continue;
                // Points of the numbered sections of line 0 have no face column.
                if (no == 0 && pt->IsRadius())
                    out += vx::FormatCells("%5d %8.0lf%8s%10s%8s%8.3lf\r\n", no, s, "", "", "", pt->GetR());
                else if (no == 0)
                    out += vx::FormatCells("%5d %8.0lf%8.0lf%10.3lf%8.3lf\r\n", no, s, pt->GetNo(), pt->GetX(), pt->GetY());
                else if (pt->IsRadius())
                    out += vx::FormatCells("%5d %8.3lf%8s%10s%8s%8.3lf%10s\r\n", no, s, "", "", "", pt->GetR(),
                                      FaceText(pt->GetFaceConnection()));
                else
                    out += vx::FormatCells("%5d %8.3lf%8.0lf%10.3lf%8.3lf%8s%10s\r\n", no, s, pt->GetNo(), pt->GetX(),
                                      pt->GetY(), "", FaceText(pt->GetFaceConnection()));
            }
            out += "\r\n";
        }
    }
    text += out;
    return 1;
}

int CListServer::MakeSectParameterDataListing(std::string& text) {
    auto* lines = m_Structure ? m_Structure->GetRefLineList() : nullptr;
    if (!lines || lines->IsEmpty()) {
        text += "No data entered";  // no line end: the caller's next text follows on the line
        return 1;
    }
    std::string out = vx::Format("%6s%8s%10s%10s%10s\r\n", "Refl", "Stat", "Sectdesp", "Concrmatp", "Concrdesp");
    out += IndentedRule89();
    for (CRefLine* line : *lines) {
        if (!line) continue;
        const int no = line->GetNo();
        // A line without sections is marked by a rule of its own, ended so the next row starts anew.
        if (line->GetKeySectionList()->empty()) out += Rule(89) + "\r\n";
        for (const auto& k : *line->GetKeySectionList()) {
            if (!k) continue;
            out += vx::Format("%6d", no) + Station8(no, k->GetStationNo()) +
                   vx::Format("%10d%10d%10d\r\n", k->GetSectDesParNo(), k->GetMatParNo(), k->GetDesParNo());
        }
    }
    text += out;
    return 1;
}

int CListServer::MakeConnectSectDataListing(std::string& text) {
    auto* lines = m_Structure ? m_Structure->GetRefLineList() : nullptr;
    if (!lines || lines->IsEmpty()) {
        text += "  No data entered!\r\n";
        return 1;
    }
    std::string out = vx::Format("%6s%8s%8s%8s%8s%8s%8s%8s%4s%-s\r\n", "Refl", "Stat", "Type", "Connect", "Xconn",
                                 "Yconn", "Axis", "Dist", "", "Name");
    out += vx::Format("%6s%8s%8s%8s%8s%8s%8s%8s\r\n", "", "", "", "", "[m]", "[m]", "", "[m]");
    out += IndentedRule89();
    bool any = false;
    for (CRefLine* line : *lines) {
        if (!line) continue;
        const int no = line->GetNo();
        for (const auto& k : *line->GetKeySectionList()) {
            if (!k) continue;
            const int ct = k->GetConnectType();
            const std::string connect =
                ct == 1 || ct == 2 ? std::string("To CoG") : vx::Format("%s %d", "To pt", k->GetConnectSectPointNo());
            std::string axis, dist;
            if (k->GetAxisNo() != 0) {
                axis = vx::Format("%d", k->GetAxisNo());
                dist = vx::Format("%.3lf", k->GetRelAxisDist());
            }
            out += vx::Format("%6d", no) + Station8(no, k->GetStationNo()) +
                   vx::FormatCells("%8s%8s%8.3lf%8.3lf%8s%8s%4s%-s\r\n", ConnectTypeText(k->GetType()), connect.c_str(),
                              k->GetDeltaX(), k->GetDeltaY(), axis.c_str(), dist.c_str(), "", k->GetName().c_str());
            any = true;
        }
    }
    if (!any) out += vx::Format("  %-s\r\n", "  No data entered!\r\n");
    text += out;
    return 1;
}

// ---- 424 -------------------------------------------------------------------------------------

namespace {

// Most rows one table writes: a dialog's stations and step are the user's, and a small step over
// a long line must not run for ever.
constexpr long kMaxCoordRows = 100000;

}  // namespace

int CListServer::MakeSectGeometryCoordListing(std::string& text, int unused, const double* request, int count) {
    (void)unused;
    text.clear();
    if (!m_Structure || !request || count < 10) return 0;
    CRefLine* line = m_Structure->GetRefLinePtr(vx::num::WholeClamped(request[0]));
    if (!line) return 0;
    const bool own = vx::num::WholeClamped(request[1]) != 0;
    const double first = request[2], last = request[3];
    double step = request[4];
    if (!(step >= 0.00001)) step = 1.0;
    const int mode = vx::num::WholeClamped(request[5]);
    // Entries beyond what the request holds are not read.
    const int n = std::max(0, std::min(vx::num::WholeClamped(request[9]), count - 10));
    const double* entries = request + 10;

    std::string rflHead, ptHead;
    if (own) {
        if (mode == 0) rflHead = vx::Format("%12s ", "RFL-Z");
        if (mode == 1) rflHead = vx::Format("%12s %12s %12s", "RFL-X", "RFL-Y", "RFL-Z");
        if (mode == 2) rflHead = vx::Format("%12s %12s ", "RFL-X", "RFL-Y");
    }
    for (int i = 0; i < n; ++i) {
        const int pt = vx::num::WholeClamped(entries[i]);
        if (pt <= 0) continue;
        if (mode == 0) ptHead += vx::Format("%8s%4i", "Pt-Z", pt);
        if (mode == 1) ptHead += vx::Format("%8s%4i %8s%4i %8s%4i", "Pt-X", pt, "Pt-Y", pt, "Pt-Z", pt);
        if (mode == 2) ptHead += vx::Format("%8s%4i %8s%4i ", "Pt-X", pt, "Pt-Y", pt);
    }
    text += vx::Format("%12s %s %s\r\n", "Station", rflHead.c_str(), ptHead.c_str());
    text += Rule(92) + "\r\n";
    // The second field of a row: the last entry of the point list, 0 for an empty list.
    const int lastEntry = n > 0 ? vx::num::WholeClamped(entries[n - 1]) : 0;
    if (!std::isfinite(first) || !std::isfinite(last)) return 1;
    long rows = 0;
    for (double s = first; s <= last && rows < kMaxCoordRows; s += step, ++rows) {
        std::string rflCols, ptCols;
        // A station where no section can be made gets empty columns.
        if (std::unique_ptr<CKeySection> k = line->CreateKeySection(s, 4)) {
            double c[3] = {0.0, 0.0, 0.0}, along[3] = {0.0, 0.0, 0.0}, t[3] = {0.0, 0.0, 0.0}, d[2] = {0.0, 0.0};
            line->CalcCoordAndDirByStation(s, c, along, t, m_Structure);
            k->CalcDistRefLineToCoG(d);
            if (own) {
                if (mode == 0) rflCols = vx::Format("%12.3f ", c[2]);
                if (mode == 1) rflCols = vx::FormatCells("%12.3f %12.3f %12.3f", c[0], c[1], c[2]);
                if (mode == 2) rflCols = vx::FormatCells("%12.3f %12.3f ", c[0], c[1]);
            }
            for (int i = 0; i < n; ++i) {
                if (entries[i] <= 0.0) continue;
                const CSectPoint* p = k->GetSectPointPtr(entries[i]);
                if (!p) continue;
                const double u = p->GetX() - k->GetCoGX() + d[0];
                const double x = c[0] + u * t[0], y = c[1] + u * t[1];
                const double z = c[2] + (p->GetY() - k->GetCoGY() + d[1]);
                if (mode == 0) ptCols += vx::Format("%12.3f ", z);
                if (mode == 1) ptCols += vx::FormatCells("%12.3f %12.3f %12.3f ", x, y, z);
                if (mode == 2) ptCols += vx::FormatCells("%12.3f %12.3f ", x, y);
            }
        }
        text += vx::Format("%12.3f %i %s %s\r\n", s, lastEntry, rflCols.c_str(), ptCols.c_str());
    }
    return 1;
}

// ---- 242 -------------------------------------------------------------------------------------

int CListServer::MakeSectionAtDesignSectListing(std::string& text, int unused) {
    (void)unused;
    MakeModelHeader(text);
    const std::vector<CElement*> elements = FindElementList();
    if (elements.empty()) return 0;
    if (!m_Structure) return 0;
    text += "\r\n";
    text += vx::Format("%6s %5s %5s %12s %5s %7s %5s  %9s %9s %9s %9s", " ElNo:", " X/L ", " Rfl.", "Station", "Mat.",
                       "E-mod", " Psn.", "Area", "IL", "IM", "IN");
    text += vx::Format("  %6s %6s  %6s %6s %6s %6s %6s %6s\r\n", "CoG-X", "CoG-Y", "Height", "Width", "YUpp", "YLow",
                       "XLef", "XRig");
    text += vx::Format("%s\r\n", Rule(150).c_str());

    // Material text, E in MPa and Poisson's ratio of a section, from its material set.
    auto material = [this](const CKeySection& k, const char*& mat, double& e, double& nu) {
        mat = " N/A ";
        e = k.GetYoungsModulus();
        nu = k.GetPoisson();
        if (k.GetMatType() == 1) {
            mat = "CONCR";
            if (const CConcrMatPar* set = m_Structure->GetConcrMatParPtr(k.GetMatParNo())) {
                e = set->GetEck() / 1000.0;
                nu = set->GetPoissonRatio();
            }
        } else if (k.GetMatType() == 2) {
            mat = "STEEL";
            if (const CSteelMatPar* set = m_Structure->GetSteelMatParPtr(k.GetMatParNo())) {
                e = set->GetEs() / 1000.0;
                nu = set->GetPoissonRatio();
            }
        }
    };
    auto rowEnd = [](const CKeySection& k, bool extents) {
        double h = 0, w = 0, upper = 0, lower = 0, left = 0, right = 0;
        const double cx = k.GetCoGX(), cy = k.GetCoGY();
        if (extents) {
            k.CalcGeometry(&h, &w, &upper, &lower, &left, &right);
            upper -= cy;
            lower -= cy;
            left -= cx;
            right -= cx;
        }
        return vx::FormatCells("  %6.3f %6.3f  %6.3f %6.3f %6.3f %6.3f %6.3f %6.3f\r\n", cx, cy, h, w, upper, lower, left,
                          right);
    };

    for (CElement* el : elements) {
        if (!el || el->GetNo() <= 0 || !CheckInterval(el->GetNo())) continue;
        CDesignSectionList* sections = el->GetSectionListPtr();
        if (!sections || sections->empty()) continue;
        for (const auto& ds : *sections) {
            if (!ds) continue;
            const double xl = ds->GetXoverL();
            const char* mat = nullptr;
            double e = 0.0, nu = 0.0;
            if (const CKeySection* own = el->GetSectionPtr()) {
                material(*own, mat, e, nu);
                const int type = own->GetType();
                text += vx::FormatCells("%6i %5.3f %5i %12.0f %5s %7.0f %5.3f  %9.3f %9.3f %9.3f %9.3f", el->GetNo(), xl, 0,
                                   own->GetStationNo(), mat, e, nu, own->GetAc(), own->GetMomInertL(),
                                   own->GetMomInertM(), own->GetMomInertN());
                text += rowEnd(*own, !(type < 10 || IsSpring(type)));
                continue;
            }
            const int lineNo = el->GetNode1RefLineNo();
            if (lineNo <= 0) continue;
            // A missing line, or a station where the line gives no section, has nothing to list.
            CRefLine* line = m_Structure->GetRefLinePtr(lineNo);
            if (!line) continue;
            const double s = el->GetNode1StationNo() + el->GetLength() * xl;
            std::unique_ptr<CKeySection> k = line->CreateKeySection(s, 0);
            if (!k) continue;
            material(*k, mat, e, nu);
            text += vx::FormatCells("%6i %5.3f %5i %12.3f %5s %7.0f %5.3f  %9.3f %9.3f %9.3f %9.3f", el->GetNo(), xl, lineNo,
                               s, mat, e, nu, k->GetAc(), k->GetMomInertL(), k->GetMomInertM(), k->GetMomInertN());
            text += rowEnd(*k, k->GetType() > 10);
        }
    }
    return 1;
}
