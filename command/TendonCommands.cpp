// TENDON, TENGROUP, TENGEO, TENGEON, TENGEOL, TENLOSS and TENSTRESS: the prestressing tendons of
// the frame model. TENDON makes a tendon (a number in use is replaced, rows and all); each of the
// others fills one part of an existing tendon named by its number in position 1, and refuses the
// line (3044) when there is none, at every warning level: a line that changes nothing never
// reports success. Geometry rows are only ever appended, N rows by TENGEON and L rows by TENGEOL;
// TENGEO refuses a geometry type that would read the rows a tendon has as another kind of range.
//
// The commands never recompute a tendon: its geometry and forces come from its own update when
// the model is checked or listed. Value checks: command/GeomChecks.cpp.
#include <array>
#include <memory>
#include <string>

#include "command/StructureCmd.h"
#include "design/Tendon.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/NumberRange.h"

using vx::num::WholeClamped;

namespace {

bool Given(double v) { return v > CStructureCmd::kNotGiven; }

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

}  // namespace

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
    if (dir == 1)
        tendon->AddTendonGeomL(std::move(row));
    else
        tendon->AddTendonGeomN(std::move(row));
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
