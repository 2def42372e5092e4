// TENDON, TENGROUP, TENGEO, TENGEON, TENGEOL, TENLOSS and TENSTRESS: the prestressing tendons of
// the frame model. TENDON makes a tendon (a number in use is replaced, rows and all); each of the
// others fills one part of an existing tendon named by its number in position 1, and refuses the
// line (3044) when there is none, at every warning level: a line that changes nothing never
// reports success. Geometry rows are only ever appended, N rows by TENGEON and L rows by TENGEOL;
// TENGEO refuses a geometry type that would read the rows a tendon has as another kind of range.
//
// The commands never recompute a tendon's forces: they come from its own update when the model is
// checked or listed. A geometry row is laid out at its line only to warn of a tendon point outside
// its section's outline (WarnRowOutsideSections). Value checks: command/GeomChecks.cpp.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "command/StructureCmd.h"
#include "design/Tendon.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "geometry/SectOutline.h"
#include "model/Element.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/NumberRange.h"

using vx::num::WholeClamped;

namespace {

bool Given(double v) { return v > CStructureCmd::kNotGiven; }

// What a tendon's offsets are measured from, by its relative type.
const char* RelativeName(int relativeType) {
    switch (relativeType) {
    case 2: return "the section's upper face, down (TENGEO relative type 2)";
    case 3: return "the section's lower face, up (TENGEO relative type 3)";
    case 4: return "the reference line (TENGEO relative type 4)";
    case 5: return "the section point of TENGEO (relative type 5)";
    default: return "the element's centroid (TENGEO relative type 1)";
    }
}

// A TENGEO line that would change how the tendon's existing geometry rows are read.
constexpr int kGeomTypeRowsRefused = 3398;

// How a geometry row's range was given: stations (or axes) when it has any, elements when it has
// element numbers other than those a row by stations holds (-1 or 0), else either.
enum RowGiven { kEither, kByElements, kByStations };
RowGiven RowGivenBy(const CTendonGeom& g) {
    int from = 0, to = 0, step = 0;
    double fromStation = 0.0, toStation = 0.0;
    g.GetElements(&from, &to, &step, &fromStation, &toStation);
    if (fromStation != 0.0 || toStation != 0.0) return kByStations;
    const auto fill = [](int n) { return n == 0 || n == -1; };
    return fill(from) && fill(to) ? kEither : kByElements;
}

// The section types whose outline is the concrete a tendon runs in: the rectangles and boxes given
// by their dimensions (2 to 5) and the concrete sections of a reference line (11 to 13). A section
// given by its properties (1), a spring or a steel profile has no outline to try a tendon against.
bool HasConcreteOutline(int type) { return (type >= 2 && type <= 5) || (type >= 11 && type <= 13); }

// The section a tendon point is tried against: the element's own (`own`, when it has one) or, on a
// numbered reference line, the one the line gives at the point's station (held in `temp`); null
// when the element has none yet, or one without an outline or properties to tell.
const CKeySection* SectionAt(const CKeySection* own, CStructure& structure, CElement& e, double x,
                             std::unique_ptr<CKeySection>& temp) {
    const CKeySection* ks = own;
    int lineNo = 0;
    double st1 = 0.0, st2 = 0.0;
    if (!ks && e.FindReflineConnection(&structure, &lineNo, &st1, &st2) && lineNo > 0)
        if (CRefLine* line = structure.GetRefLinePtr(lineNo)) {
            temp = line->CreateSectionAt(st1 + x * (st2 - st1), nullptr, 4);
            ks = temp.get();
        }
    if (!ks || !HasConcreteOutline(ks->GetType()) || ks->GetConvSectPointList()->size() < 3 ||
        !(ks->GetSectionArea() > 0.0))
        return nullptr;
    return ks;
}

// Where a tendon point at offsets (l, n) from the centroid (m) lies when it lies outside the
// section's outline, with its distance from it in *off; empty when it lies in it. `heightOnly` tries
// the height alone; `lRow` leaves out a point too high or too low, which its N row told of.
std::string OutsideOutline(const CKeySection& ks, double l, double n, bool heightOnly, bool lRow, double* off) {
    const auto& outline = *ks.GetConvSectPointList();
    const double cx = ks.GetCoGX(), cy = ks.GetCoGY();
    const double px = cx + l, py = cy + n;
    double xlo = 1e100, xhi = -1e100, ylo = 1e100, yhi = -1e100;
    for (const auto& p : outline) {
        xlo = std::min(xlo, p->GetX());
        xhi = std::max(xhi, p->GetX());
        ylo = std::min(ylo, p->GetY());
        yhi = std::max(yhi, p->GetY());
    }
    // A duct's centre on the face counts as inside, as a bar's does in the design.
    constexpr double kOnFace = 0.010;
    const bool heightInside = py >= ylo - kOnFace && py <= yhi + kOnFace;
    if (heightOnly ? heightInside : (lRow && !heightInside) || outline::HoldsPoint(outline, px, py, kOnFace)) return {};
    if (heightOnly) {
        *off = py < ylo ? ylo - py : py - yhi;
        return vx::Format("%.3f m %s the centroid; the section reaches from %.3f m below it to %.3f m above",
                          std::fabs(n), n < 0.0 ? "below" : "above", cy - ylo, yhi - cy);
    }
    *off = outline::DistanceToEdges(outline, px, py);
    return vx::Format("%.3f m in L and %.3f m in N from the centroid; the section reaches from %.3f to %.3f m "
                      "in L and from %.3f to %.3f m in N",
                      l, n, xlo - cx, xhi - cx, ylo - cy, yhi - cy);
}

}  // namespace

// A tendon point of the row just added that lies outside the outline of its element's section: the
// first one is warned (2422); an external tendon is not tried. Where the tendon has no L rows yet
// only its height is tried (the outline's extent up and down), so that a box girder's tendon, given
// its N rows first, is not taken for one in the void.
void CStructureCmd::WarnRowOutsideSections(CTendon& tendon, const CTendonGeom& row, int dir, int showBoxes) {
    // An external tendon runs outside the concrete, in a box's cell or beside the web.
    if (m_warnLevel < 1 || tendon.GetExternal() || !tendon.GenerateTendonGeom(m_structure, nullptr)) return;
    const bool heightOnly = tendon.GetL_GeomList()->empty();
    for (const auto& g : *tendon.GetElemGeomList()) {
        CElement* e = g->GetElement();
        if (!e) continue;
        for (int slot : {1, 2}) {
            int present = 0;
            double gs = 0, es = 0, ge = 0, ee = 0;
            if (g->GetGeom(dir, slot) != &row || !g->GetElemGeom(dir, slot, &present, &gs, &es, &ge, &ee)) continue;
            for (int i = 0; i <= 10; ++i) {
                const double x = i / 10.0;
                double coord[9], L[3], N[3];
                if (x < es - 1e-9 || x > ee + 1e-9 ||
                    !g->CalcTendonCoord(&tendon, m_structure, x, coord, L, N, tendon.GetRelativeType(),
                                        tendon.GetRelPointNo()))
                    continue;
                std::unique_ptr<CKeySection> temp;
                CKeySection* own = e->GetSectionPtr();
                if (!own && e->GetSectionNo() > 0) own = KeySectionAt(0, e->GetSectionNo());
                if (own && !(own->GetSectionArea() > 0.0)) {
                    // The model brings its sections up to date at the end of the file; the one the
                    // row runs through is brought up to date now, so that the row can be tried.
                    own->SetStructure(m_structure);
                    own->UpdateKeySection(0);
                }
                const CKeySection* ks = SectionAt(own, *m_structure, *e, x, temp);
                double off = 0.0;
                const std::string where = ks ? OutsideOutline(*ks, L[0], N[0], heightOnly, dir == 1, &off) : "";
                if (where.empty()) continue;
                const std::string text = vx::Format(
                    "Tendon %d: its point at element %d, x/L %.1f lies %.3f m outside the outline of its section "
                    "(%s). The row's offsets are in m from %s. Give offsets that keep the tendon in the concrete.",
                    tendon.GetNo(), e->GetNo(), x, off, where.c_str(), RelativeName(tendon.GetRelativeType()));
                Message(2422, showBoxes, tendon.GetNo(), off, &text);
                return;
            }
        }
    }
}

CTendon* CStructureCmd::TendonOfLine(const double* v, int showBoxes) {
    CTendon* tendon = m_structure ? m_structure->GetTendonPtr(WholeClamped(v[0])) : nullptr;
    if (!tendon) Refuse(3044, showBoxes, WholeClamped(v[0]));
    return tendon;
}

int CStructureCmd::Tendon(std::string& rest, int showBoxes) {
    double v[20] = {1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 45.0};
    std::string name;
    int r = CommandValues(rest, v, 7, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    const int no = WholeClamped(v[0]);
    auto tendon = std::make_unique<CTendon>(no, WholeClamped(v[1]));
    tendon->SetMatParNo(WholeClamped(v[2]));
    tendon->SetDesParNo(WholeClamped(v[3]));
    tendon->SetArea(v[4]);
    tendon->SetDuctDiameter(v[5]);
    tendon->SetGroutStrength(v[6]);
    tendon->SetName(name);
    // A second tendon of a number would be out of reach of every other command: the new one
    // replaces it.
    while (m_structure->DeleteTendon(no)) {}
    m_structure->AddTendon(std::move(tendon));
    AddChange(CID_ALL_TENDONS, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Tengroup(std::string& rest, int showBoxes) {
    double v[20] = {0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    std::string name;
    int r = CommandValues(rest, v, 7, name, showBoxes);
    if (r < 0) return r;
    CTendon* tendon = TendonOfLine(v, showBoxes);
    if (!tendon) return -2;
    tendon->SetNoOfTendons(WholeClamped(v[1]));
    tendon->SetSpaceLDir(v[2]);
    tendon->SetSpaceNDir(v[3]);
    tendon->SetConnectTendon(WholeClamped(v[4]));
    tendon->SetLOffset(v[5]);
    tendon->SetNOffset(v[6]);
    AddChange(CID_ALL_TENDONS, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Tengeo(std::string& rest, int showBoxes) {
    double v[20] = {1.0, 0.0, 1.0, 0.0, 0.0};
    std::string name;
    int r = CommandValues(rest, v, 5, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    CTendon* tendon = TendonOfLine(v, showBoxes);
    if (!tendon) return -2;
    const int geomType = WholeClamped(v[1]);
    // The rows keep the range they were given: a tendon by elements would read a row given by
    // stations as an element range, and one by stations or axes a row by elements as stations. The
    // tendon's current type is not asked: the sheet resets it before its lines run.
    for (const auto* rows : {tendon->GetN_GeomList(), tendon->GetL_GeomList()})
        for (const auto& g : *rows)
            if (const int given = RowGivenBy(*g); given != kEither && (given == kByElements) != (geomType == 0)) {
                const std::string text =
                    vx::Format("Tendon %d already has geometry rows given %s: its geometry type cannot change to %s. "
                               "Give TENGEO before the tendon's TENGEON and TENGEOL lines, or make the tendon again "
                               "with TENDON.",
                               tendon->GetNo(), given == kByElements ? "by elements" : "by stations or axes",
                               geomType == 0 ? "elements" : "stations or axes");
                return Refuse(kGeomTypeRowsRefused, showBoxes, 0, 0.0, &text);
            }
    tendon->SetGeomType(geomType);
    tendon->SetRefLineNo(WholeClamped(v[2]));
    tendon->SetRelativeType(WholeClamped(v[3]));
    tendon->SetRelPointNo(WholeClamped(v[4]));
    AddChange(CID_ALL_TENDONS, nullptr, BASE_WRITE);
    return 0;
}

// One geometry row: dir 1 (TENGEOL) or 2 (TENGEON).
int CStructureCmd::TendonRow(std::string& rest, int showBoxes, int dir) {
    double v[20] = {1.0, 1.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0};
    std::string name;
    int r = CommandValues(rest, v, 8, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    CTendon* tendon = TendonOfLine(v, showBoxes);
    if (!tendon) return -2;
    auto row = std::make_unique<CTendonGeom>(WholeClamped(v[1]), dir);
    row->SetTendonPtr(tendon);
    if (tendon->GetGeomType() == 0) {
        row->SetElements(WholeClamped(v[2]), WholeClamped(v[3]), WholeClamped(v[4]), 0.0, 0.0);
    } else {
        // Element numbers a row by stations or axes never uses; L and N rows have kept different ones.
        const int fill = dir == 1 ? -1 : 0;
        row->SetElements(fill, fill, fill, v[2], v[3]);
    }
    row->SetValues(v[5], v[6], v[7]);
    row->CalcLength(m_structure);
    const CTendonGeom& added = *row;
    if (dir == 1)
        tendon->AddTendonGeomL(std::move(row));
    else
        tendon->AddTendonGeomN(std::move(row));
    WarnRowOutsideSections(*tendon, added, dir, showBoxes);
    AddChange(CID_ALL_TENDONS, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Tengeon(std::string& rest, int showBoxes) { return TendonRow(rest, showBoxes, 2); }
int CStructureCmd::Tengeol(std::string& rest, int showBoxes) { return TendonRow(rest, showBoxes, 1); }

int CStructureCmd::Tenloss(std::string& rest, int showBoxes) {
    // Positions left out keep the tendon's own values: friction 1/rad, wobble 1/m, wedge draw-in
    // mm, shrinkage and creep per mille, relaxation levels and loss per cent.
    double v[20];
    for (double& x : v) x = kPreset;
    v[0] = 1.0;
    std::string name;
    int r = CommandValues(rest, v, 9, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    CTendon* tendon = TendonOfLine(v, showBoxes);
    if (!tendon) return -2;
    // GetLossParam: friction, wobble, wedge (m), creep, shrinkage, S0, S1, T1.
    const std::array<double, 8> now = tendon->GetLossParam();
    auto pick = [&](int position, double current) { return Given(v[position - 1]) ? v[position - 1] : current; };
    const double wedge = Given(v[3]) ? v[3] / 1000.0 : now[2];
    tendon->SetLossParam(pick(2, now[0]), pick(3, now[1]), wedge, pick(6, now[3]), pick(5, now[4]), pick(7, now[5]),
                         pick(8, now[6]), pick(9, now[7]));
    AddChange(CID_ALL_TENDONS, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Tenstress(std::string& rest, int showBoxes) {
    double v[20] = {1.0, 80.0, 80.0, 1.0};
    std::string name;
    int r = CommandValues(rest, v, 4, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    CTendon* tendon = TendonOfLine(v, showBoxes);
    if (!tendon) return -2;
    tendon->SetStress1(v[1]);
    tendon->SetStress2(v[2]);
    tendon->SetStressCode(WholeClamped(v[3]));
    AddChange(CID_ALL_TENDONS, nullptr, BASE_WRITE);
    return 0;
}
