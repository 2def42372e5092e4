// REINFTYP (RETYP) and SHRETYP: the project's numbered reinforcement and shear-reinforcement
// types. Each line builds one type and hands it to the project, which replaces the first type of
// the same number (the default types of a new project included) or inserts it by number.
// RE places a reinforcement group on a key section and REAS gives it its steel: material and
// design sets, current type, type lock and the candidate types of type stepping.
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
//
// RE and REAS name their key section by reference line and station; the station is used as
// given (a section at 12.5 is found at 12.5), whole-number fields are truncated. Below warning
// level 1 the checks do not run: a missing section or group then refuses the line without a
// message.
#include <algorithm>
#include <cmath>
#include <memory>

#include "command/StructureCmd.h"
#include "design/ReinfGroup.h"
#include "design/ReinfType.h"
#include "geometry/KeySection.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "platform/MathConst.h"
#include "platform/NumberRange.h"
#include "platform/Utf8.h"

using vx::num::WholeClamped;
using vx::num::WholeOrMin;
using vx::num::WholeOrZero;

namespace {

// Section types RE fills beyond the common fields.
enum SectionType { kRectangle = 11, kCircle = 12, kGeneral = 13 };

constexpr size_t kGroupNameLength = 6;

// A circular group's bars keep this lateral cover (mm) to the ends of their arc.
constexpr double kCircleLatCover = 8.0;

// REAS reads the group, its sets, type and lock, then up to 47 candidate types.
constexpr int kReasValues = 55;
constexpr int kFirstCandidate = 8;  // 0-based index of position 9

bool Given(double v) { return v > CStructureCmd::kNotGiven; }

}  // namespace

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

int CStructureCmd::Re(std::string& rest, int showBoxes) {
    double v[20] = {0, 1, 1, 1, 1, 50, 50, 50, 50, 500, 1, 0, 1};
    std::string name;
    int r = CommandValues(rest, v, 13, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    CKeySection* ks = FindKeySection(v);
    if (!ks) return -2;
    auto g = std::make_unique<CReinfGroup>();
    g->SetKeySection(ks);
    g->SetNo(WholeOrZero(v[2]));
    g->SetName(vx::FirstChars(name, kGroupNameLength));
    g->SetType(1);
    switch (ks->GetType()) {
    case kRectangle:
        g->SetFaceCodes(WholeOrZero(v[3]), WholeOrZero(v[4]));
        g->SetCover1(v[5]), g->SetCover2(v[6]), g->SetLatCover1(v[7]), g->SetLatCover2(v[8]);
        break;
    case kCircle:
        g->SetType(3);
        g->SetStartSect(v[3]), g->SetEndSect(v[4]);
        g->SetFaceConnection(WholeOrZero(v[5])), g->SetSectEdgeCode(WholeOrZero(v[6]));
        g->SetCover1(v[7]), g->SetCover2(v[7]);
        g->SetLatCover1(kCircleLatCover), g->SetLatCover2(kCircleLatCover);
        break;
    case kGeneral:
        g->SetPointNo1(v[3]), g->SetPointNo2(v[4]);
        g->SetCover1(v[5]), g->SetCover2(v[6]), g->SetLatCover1(v[7]), g->SetLatCover2(v[8]);
        break;
    default:
        break;
    }
    g->SetEffThick(v[9]);
    g->SetLatLocCode(WholeOrZero(v[10]));
    // Radians as given: a bundle turned a quarter round is 1.5708, not a whole number.
    g->SetRotation(v[11]);
    g->SetCrackFlag(WholeOrZero(v[12]));
    ks->AddReinfGroup(std::move(g));
    KeySectionChanged(v);
    return 0;
}

int CStructureCmd::Reas(std::string& rest, int showBoxes) {
    // The check reads candidates up to position 100: every position the line cannot give stays
    // unentered.
    double v[100];
    for (double& x : v) x = kPreset;
    const double preset[kFirstCandidate] = {0, 0, 1, 1, 1, -1, 0, 0};
    std::copy(preset, preset + kFirstCandidate, v);
    std::string name;
    int r = CommandValues(rest, v, kReasValues, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    CKeySection* ks = FindKeySection(v);
    if (!ks) return -2;
    CReinfGroup* g = ks->GetReinfGroupPtr(WholeOrZero(v[2]));
    if (!g) return -2;
    const int typeNo = WholeOrZero(v[6]);
    g->EmptyReinfTypeArray();
    g->SetReinfMatParNo(WholeOrZero(v[3]));
    g->SetReinfDesParNo(WholeOrZero(v[4]));
    g->SetReinfTypeNo(typeNo);
    // Without a step table the group may only keep its own type.
    if (!Given(v[kFirstCandidate])) g->AddReinfTypeNo(typeNo);
    g->SetReinfTypeLock(WholeOrZero(v[7]));
    for (int k = kFirstCandidate; k < kReasValues && Given(v[k]); ++k) g->AddReinfTypeNo(WholeOrZero(v[k]));
    KeySectionChanged(v);
    return 0;
}
