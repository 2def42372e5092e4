// SHEAR and TORAR: the shear areas and torsion areas of a key section, each line naming its key
// section by reference line and station. Whole-number fields are truncated.
//
// SHEAR gives a shear area its number, its direction (1 x, 2 y, 0 the sub-area type's own) and
// the sub-area it covers. TORAR gives a torsion area its number and its type: type 0 takes one
// sub-area as a solid section and sets the first sub-area alone, type 1 is a closed box of four
// sub-areas (web, web, the flange joining them at the cell's corners B and C, the other flange).
// A second line of the same number replaces the area.
//
// The value checks (command/GeomChecks.cpp) refuse a missing section, a bad number, direction or
// type and a sub-area the section does not hold; without the checks a missing section refuses
// the line without a message.
#include <memory>

#include "command/StructureCmd.h"
#include "design/ShearArea.h"
#include "design/TorsionArea.h"
#include "geometry/KeySection.h"
#include "platform/NumberRange.h"

using vx::num::WholeOrZero;

namespace {

constexpr int kShearValues = 5;
constexpr int kTorarValues = 8;
constexpr int kBoxAreaType = 1;

}  // namespace

int CStructureCmd::Shear(std::string& rest, int showBoxes) {
    // Key section, area number, direction, sub-area.
    double v[20] = {0.0, 1.0, 1.0, 1.0, 1.0};
    std::string name;
    int r = CommandValues(rest, v, kShearValues, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    CKeySection* ks = FindKeySection(v);
    if (!ks) return -2;
    auto a = std::make_unique<CShearArea>(ks);
    a->SetNo(WholeOrZero(v[2]));
    a->SetDir(WholeOrZero(v[3]));
    a->SetSubAreaNo(WholeOrZero(v[4]));
    ks->AddShearArea(std::move(a));
    KeySectionChanged(v);
    return 0;
}

int CStructureCmd::Torar(std::string& rest, int showBoxes) {
    // Key section, area number, type, sub-areas 1 to 4.
    double v[20] = {0.0, 1.0, 1.0, 0.0, 1.0, 2.0, 3.0, 4.0};
    std::string name;
    int r = CommandValues(rest, v, kTorarValues, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    CKeySection* ks = FindKeySection(v);
    if (!ks) return -2;
    auto a = std::make_unique<CTorsionArea>();
    a->SetKeySection(ks);
    a->SetNo(WholeOrZero(v[2]));
    const int type = WholeOrZero(v[3]);
    a->SetAreaType(type);
    a->SetSubArea1No(WholeOrZero(v[4]));
    if (type == kBoxAreaType) {
        a->SetSubArea2No(WholeOrZero(v[5]));
        a->SetSubArea3No(WholeOrZero(v[6]));
        a->SetSubArea4No(WholeOrZero(v[7]));
    }
    ks->AddTorsionArea(std::move(a));
    KeySectionChanged(v);
    return 0;
}
