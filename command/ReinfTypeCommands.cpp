// REINFTYP (RETYP) and SHRETYP: the project's numbered reinforcement and shear-reinforcement
// types. Each line builds one type and hands it to the project, which replaces the first type of
// the same number (the default types of a new project included) or inserts it by number.
//
// REINFTYP positions 3 to 6 depend on the kind (diameters and spacings in mm, areas in mm² per
// metre of width):
//   kind 1  bundle count (truncated), bars per bundle, diameter
//   kind 2  bars per bundle, diameter, spacing
//   kind 3  area, bars per bundle, diameter, spacing
//   kind 4  area, bars per bundle, diameter; the spacing that gives the area is derived
// CReinfType::GetValue gives the same values back in the same order, for the command-text writer.
//
// Value checks (command/GeomChecks.cpp) refuse bad values at warning level 1 and an existing
// number at level 2; a kind outside 1 to 4 is refused here at every level, without a message.
#include <cmath>
#include <memory>

#include "command/StructureCmd.h"
#include "design/ReinfType.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "platform/MathConst.h"
#include "platform/NumberRange.h"

using vx::num::WholeClamped;
using vx::num::WholeOrMin;

std::unique_ptr<CReinfType> CStructureCmd::MakeReinfType(const double* v) {
    const int kind = WholeOrMin(v[1]);
    if (kind < 1 || kind > 4) return nullptr;
    auto type = std::make_unique<CReinfType>(WholeClamped(v[0]), kind);
    switch (kind) {
    case 1:
        type->SetBundleCount(WholeClamped(v[2]));
        type->SetBarsPrBundle(v[3]);
        type->SetDiameter(v[4]);
        break;
    case 2:
        type->SetBarsPrBundle(v[2]);
        type->SetDiameter(v[3]);
        type->SetSpacing(v[4]);
        break;
    case 3:
        type->SetArea(v[2]);
        type->SetBarsPrBundle(v[3]);
        type->SetDiameter(v[4]);
        type->SetSpacing(v[5]);
        break;
    default: {
        type->SetArea(v[2]);
        type->SetBarsPrBundle(v[3]);
        type->SetDiameter(v[4]);
        // The spacing (mm) at which bundles of b bars of diameter d give the area per metre. An
        // area of 0 would give an infinite spacing and no bars or no diameter a meaningless one:
        // such a line makes no type.
        const double d = v[4];
        const double bundle = v[3] * vx::kPi * d * d / 4.0;  // mm² of one bundle
        const double bundlesPerMetre = bundle > 0.0 ? v[2] / bundle : 0.0;
        if (!(bundlesPerMetre > 0.0)) return nullptr;
        const double spacing = 1000.0 / bundlesPerMetre;
        if (!std::isfinite(spacing)) return nullptr;
        type->SetSpacing(spacing);
        break;
    }
    }
    return type;
}

std::unique_ptr<CShearReinfType> CStructureCmd::MakeShearReinfType(const double* v) {
    // Stirrups are always bars at a spacing (kind 2).
    auto type = std::make_unique<CShearReinfType>(WholeClamped(v[0]), 2);
    type->SetBarsPrBundle(v[1]);
    type->SetDiameter(v[2]);
    type->SetSpacing(v[3]);
    return type;
}

int CStructureCmd::Reinftyp(std::string& rest, int showBoxes) {
    double v[20] = {0.0, 2.0, 0.0, 0.0, 0.0, 0.0};
    std::string name;
    int r = CommandValues(rest, v, 6, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    const int kind = WholeOrMin(v[1]);
    if (kind < 1 || kind > 4) return -2;
    std::unique_ptr<CReinfType> type = MakeReinfType(v);
    if (!type) {
        Message(3600, showBoxes, 0, 0.0, nullptr);
        return -2;
    }
    m_structure->AddReinfType(std::move(type));
    AddChange(CID_ALL_REINF_TYPE, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Shretyp(std::string& rest, int showBoxes) {
    double v[20] = {};
    std::string name;
    int r = CommandValues(rest, v, 5, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    m_structure->AddShearReinfType(MakeShearReinfType(v));
    AddChange(CID_ALL_SHEAR_REINF_TYPE, nullptr, BASE_WRITE);
    return 0;
}
