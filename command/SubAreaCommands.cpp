// SUBAR: a shear sub-area of a key section, named by reference line and station, with its number,
// its type, the corners when they are given, and its outline point numbers in order.
//
// The layout follows the project's concrete code. Under NS-EN 1992-1-1 (105) position 5 is the
// strut angle (40 degrees when not given), positions 6 to 9 the corners and the points start at
// 10; under every other code the strut angle is 45 degrees, positions 5 to 8 are the corners and
// the points start at 9. The point list ends at the first position not given. A first corner
// whose whole part is above 0 gives the sub-area its corners (flag 1); otherwise Update finds
// them. A second line of the same number replaces the sub-area.
//
// The value check (command/GeomChecks.cpp) refuses a missing section, a bad number, type or strut
// angle and a point the section does not hold; a missing section without the check refuses the
// line without a message.
#include <memory>

#include "command/StructureCmd.h"
#include "design/SubArea.h"
#include "geometry/KeySection.h"
#include "model/Structure.h"
#include "platform/NumberRange.h"

using vx::num::WholeOrZero;

namespace {

constexpr int kSubarValues = 110;
constexpr int kEurocode = 105;
constexpr double kEurocodeStrutAngle = 40.0;  // degrees, when the line gives none
constexpr double kOtherStrutAngle = 45.0;     // degrees, always

// 0-based positions of each layout.
struct SubarLayout {
    int firstCorner, firstPoint;
};
constexpr SubarLayout kEurocodeLayout = {5, 9};
constexpr SubarLayout kOtherLayout = {4, 8};

bool Given(double v) { return v > CStructureCmd::kNotGiven; }

}  // namespace

int CStructureCmd::Subar_(std::string& rest, int showBoxes) {
    const bool ec2 = m_structure->GetConcrCode() == kEurocode;
    const SubarLayout& layout = ec2 ? kEurocodeLayout : kOtherLayout;
    double v[kSubarValues];
    for (double& x : v) x = kPreset;
    v[0] = 0.0;                                  // reference line
    v[1] = 1.0;                                  // station
    v[2] = 1.0;                                  // sub-area number
    v[3] = 1.0;                                  // type
    v[4] = ec2 ? kEurocodeStrutAngle : -1.0;     // strut angle, or the first corner
    v[5] = v[6] = v[7] = -1.0;                   // corners
    if (ec2) v[8] = -1.0;                        // the fourth corner
    std::string name;
    int r = CommandValues(rest, v, kSubarValues, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    CKeySection* ks = FindKeySection(v);
    if (!ks) return -2;
    auto sub = std::make_unique<CSubArea>(ks);
    sub->SetNo(WholeOrZero(v[2]));
    sub->SetType(WholeOrZero(v[3]));
    sub->SetStrutAngle(ec2 ? v[4] : kOtherStrutAngle);
    for (int k = layout.firstPoint; k < kSubarValues && Given(v[k]); ++k) sub->AddSectPoint(v[k], 0);
    if (WholeOrZero(v[layout.firstCorner]) > 0) {
        for (int c = 1; c <= 4; ++c) sub->SetCornerPt(c, WholeOrZero(v[layout.firstCorner + c - 1]));
        sub->SetCornerFlag(1);
    }
    ks->AddSubArea(std::move(sub));
    KeySectionChanged(v);
    return 0;
}
