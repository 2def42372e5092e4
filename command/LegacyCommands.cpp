// Handlers of command numbers 4, 65 and 69, which no keyword produces: the older forms of the
// section line (Sect), the stirrup-path line (Shrept) and the sub-area line (Subar). The keywords
// SECT, SHREPT and SUBAR produce 1004, 1006 and 1005 and run the section sub-language's handlers;
// these keep the old numbers working for callers that dispatch by number.
//
// Each follows the handler contract: defaults, CommandValues, DataCheck (none for 4), a missing key
// section or object ends the line with -2, the change is reported as kind 306 with action 5.
#include <climits>
#include <memory>

#include "command/StructureCmd.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "geometry/KeySection.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "platform/NumberRange.h"
#include "platform/Utf8.h"

using vx::num::WholeOrMin;

using vx::FirstChars;

namespace {

constexpr int kKeySectionKind = 306;  // CID_KEY_SECTION

}  // namespace

int CStructureCmd::Sect(std::string& rest, int showBoxes) {
    double v[20] = {};
    v[2] = 1.0;      // section type
    v[3] = 1.0;      // section design parameter set
    v[6] = 30000.0;  // Young's modulus
    v[7] = 0.3;      // Poisson's ratio
    v[8] = v[9] = v[10] = v[11] = -1.0;  // A, IL, IM, IN not given
    std::string name;
    const int r = CommandValues(rest, v, 12, name, showBoxes);
    if (r < 0) return r;

    auto ks = std::make_unique<CKeySection>(m_structure);
    ks->SetRefLineNo(WholeOrMin(v[0]));
    ks->SetStationNo(v[1]);
    ks->SetName(FirstChars(name, 30));
    ks->SetType(WholeOrMin(v[2]));
    ks->SetSectDesParNo(WholeOrMin(v[3]));
    ks->SetDeltaX(v[4]);
    ks->SetDeltaY(v[5]);
    ks->SetYoungsModulus(v[6]);
    ks->SetPoisson(v[7]);
    ks->SetParamA(v[8]);
    ks->SetParamIL(v[9]);
    ks->SetParamIM(v[10]);
    ks->SetParamIN(v[11]);
    ks->SetConnectType(0);
    ks->SetMatType(1);
    ks->SetMatParNo(1);
    // The model replaces a section at the same station; without the reference line it hands the
    // section back, which is freed here.
    if (m_structure->AddKeySection(std::move(ks))) return -2;
    AddChange(kKeySectionKind, v, BASE_WRITE);
    return 0;
}

int CStructureCmd::Shrept(std::string& rest, int showBoxes) {
    double v[110];
    for (double& x : v) x = kPreset;
    v[0] = 0.0;  // reference line
    v[1] = 0.0;  // station
    v[2] = 1.0;  // shear reinforcement number
    v[3] = 0.0, v[4] = 1.0, v[5] = 0.0, v[6] = 0.0, v[7] = 0.0;  // first group
    std::string name;
    int r = CommandValues(rest, v, 110, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;

    CKeySection* ks = m_structure->GetKeySectionPtr(WholeOrMin(v[0]), v[1]);
    if (!ks) return -2;
    CShearReinf* sr = ks->GetShearReinfPtr(WholeOrMin(v[2]));
    if (!sr) return -2;
    for (int g = 0; g < 20; ++g) {
        const double* p = v + 3 + 5 * g;
        if (p[0] < kNotGiven) break;
        const double point[5] = {p[2], p[0], p[3] / 1000.0, p[4] / 1000.0, p[1]};
        sr->AddReinfPoint(point);
    }
    AddChange(kKeySectionKind, v, BASE_WRITE);
    return 0;
}

int CStructureCmd::Subar(std::string& rest, int showBoxes) {
    const bool ec2 = m_structure->GetConcrCode() == 105;
    double v[110];
    for (double& x : v) x = kPreset;
    v[0] = 0.0;                  // reference line
    v[1] = 1.0;                  // station
    v[2] = 1.0;                  // sub-area number
    v[3] = ec2 ? 30.0 : 1.0;     // sub-area type
    v[4] = ec2 ? 1.0 : -1.0;     // strut angle (code 105) or first corner
    v[5] = v[6] = v[7] = -1.0;   // corners
    if (ec2) v[8] = -1.0;        // fourth corner (code 105)
    std::string name;
    int r = CommandValues(rest, v, 110, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;

    CKeySection* ks = m_structure->GetKeySectionPtr(WholeOrMin(v[0]), v[1]);
    if (!ks) return -2;
    auto sub = std::make_unique<CSubArea>(ks);
    sub->SetNo(WholeOrMin(v[2]));
    sub->SetType(WholeOrMin(v[3]));
    sub->SetStrutAngle(ec2 ? v[4] : 45.0);

    const int firstPair = ec2 ? 9 : 8;  // 0-based index of the point list
    for (int i = firstPair; i + 1 < 110; i += 2) {
        if (v[i] < kNotGiven) break;
        sub->AddSectPoint(WholeOrMin(v[i]), v[i + 1], 0);
    }

    const int firstCorner = ec2 ? 5 : 4;
    int corner[4];
    for (int k = 0; k < 4; ++k) corner[k] = WholeOrMin(v[firstCorner + k]);
    if (corner[0] > 0 && corner[1] > 0 && corner[2] > 0 && corner[3] > 0) {
        // A refused index leaves the later corners unset and the flag as it was.
        if (sub->SetPointAIndex(corner[0] - 1) && sub->SetPointBIndex(corner[1] - 1) &&
            sub->SetPointCIndex(corner[2] - 1) && sub->SetPointDIndex(corner[3] - 1))
            sub->SetCornerFlag(1);
    }
    ks->AddSubArea(std::move(sub));
    AddChange(kKeySectionKind, v, BASE_WRITE);
    return 0;
}
