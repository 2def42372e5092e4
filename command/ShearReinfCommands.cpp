// SHRE, SHREAS and SHREPT: the stirrups of a key section. SHRE makes a stirrup, SHREAS gives it
// its steel sets and the shear-reinforcement types it may take, SHREPT appends points to its path.
// Each line names its key section by reference line and station; whole-number fields are
// truncated.
//
// A SHREPT group is (kind, outline point, x, y) with x and y in mm; the stirrup keeps it as the
// definition (outline point, kind, x / 1000, y / 1000, 0), the order the command-text writer
// turns back. A SHREPT line never makes a stirrup, and only appends to its path.
//
// Value checks (command/GeomChecks.cpp) refuse a missing section or stirrup for SHRE and SHREAS;
// SHREPT has no check, and a missing section or stirrup refuses the line without a message.
#include <algorithm>
#include <memory>

#include "command/StructureCmd.h"
#include "design/ShearReinf.h"
#include "geometry/KeySection.h"
#include "model/Id.h"
#include "platform/NumberRange.h"
#include "platform/Utf8.h"

using vx::num::WholeOrZero;

namespace {

constexpr size_t kStirrupNameLength = 8;

// SHREAS reads the stirrup, its sets, type and lock, then up to 47 candidate types.
constexpr int kShreasValues = 55;
constexpr int kFirstCandidate = 8;  // 0-based index of position 9

// SHREPT reads up to 20 groups of four values from position 4.
constexpr int kShreptValues = 110;
constexpr int kFirstGroup = 3;  // 0-based index of position 4
constexpr int kGroupSize = 4;
constexpr int kGroups = 20;

bool Given(double v) { return v > CStructureCmd::kNotGiven; }

}  // namespace

int CStructureCmd::Shre(std::string& rest, int showBoxes) {
    double v[20] = {0.0, 1.0, 1.0, 1.0};
    std::string name;
    int r = CommandValues(rest, v, 4, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    CKeySection* ks = FindKeySection(v);
    if (!ks) return -2;
    auto s = std::make_unique<CShearReinf>();
    s->SetKeySection(ks);
    s->SetNo(WholeOrZero(v[2]));
    s->SetName(vx::FirstChars(name, kStirrupNameLength));
    ks->AddShearReinf(std::move(s));
    KeySectionChanged(v);
    return 0;
}

int CStructureCmd::Shreas(std::string& rest, int showBoxes) {
    // The check reads candidates up to position 100: every position the line cannot give stays
    // unentered.
    double v[100];
    for (double& x : v) x = kPreset;
    const double preset[kFirstCandidate] = {0, 0, 1, 1, 1, -1, 0, 0};
    std::copy(preset, preset + kFirstCandidate, v);
    std::string name;
    int r = CommandValues(rest, v, kShreasValues, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    CKeySection* ks = FindKeySection(v);
    if (!ks) return -2;
    CShearReinf* s = ks->GetShearReinfPtr(WholeOrZero(v[2]));
    if (!s) return -2;
    const int typeNo = WholeOrZero(v[6]);
    s->EmptyShearReinfTypeArray();
    s->SetReinfMatParNo(WholeOrZero(v[3]));
    s->SetReinfDesParNo(WholeOrZero(v[4]));
    s->SetShearReinfTypeNo(typeNo);
    // Without a list the stirrup may only keep its own type.
    if (!Given(v[kFirstCandidate])) s->AddShearReinfType(typeNo);
    s->SetShearReinfTypeLock(WholeOrZero(v[7]));
    for (int k = kFirstCandidate; k < kShreasValues && Given(v[k]); ++k) s->AddShearReinfType(WholeOrZero(v[k]));
    KeySectionChanged(v);
    return 0;
}

int CStructureCmd::Shrept_(std::string& rest, int showBoxes) {
    double v[kShreptValues];
    for (double& x : v) x = kPreset;
    v[0] = 0.0;                                                     // reference line
    v[1] = 0.0;                                                     // station
    v[2] = 1.0;                                                     // stirrup number
    std::fill(v + kFirstGroup, v + kFirstGroup + kGroupSize, 0.0);  // the first group
    std::string name;
    int r = CommandValues(rest, v, kShreptValues, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    CKeySection* ks = FindKeySection(v);
    if (!ks) return -2;
    CShearReinf* s = ks->GetShearReinfPtr(WholeOrZero(v[2]));
    if (!s) return -2;
    for (int g = 0; g < kGroups; ++g) {
        const double* p = v + kFirstGroup + kGroupSize * g;
        if (!Given(p[0])) break;
        // A group cut short takes 0 for what it does not give, as the first group does: the
        // mark of a missing value is no outline point number and no cover.
        auto value = [](double x) { return Given(x) ? x : 0.0; };
        const double point[5] = {value(p[1]), p[0], value(p[2]) / 1000.0, value(p[3]) / 1000.0, 0.0};
        s->AddReinfPoint(point);
    }
    KeySectionChanged(v);
    return 0;
}
