// TEND, TEAS (TENDAS) and TE: the prestress groups of key sections. TEND makes a group placed
// between two section points or two coordinates; TE, the section sub-language's form, makes one by
// the section's type (faces of a rectangle, points of a general section, a line, a circle); TEAS
// gives an existing group its sets, prestrain, duct and amount. A group of a number in use is
// replaced. A refused line changes nothing and says why.
//
// The groups are laid out when their key section is updated. Value checks: command/GeomChecks.cpp
// (TEND and TE share check 66; TE checks its own tendon type, which stands at position 14).
#include <algorithm>
#include <iterator>
#include <memory>

#include "command/StructureCmd.h"
#include "design/PrestGroup.h"
#include "geometry/KeySection.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "platform/NumberRange.h"
#include "platform/Utf8.h"

using vx::num::WholeOrMin;
using vx::num::WholeOrZero;

namespace {

enum SectionType { kRectangle = 11, kCircle = 12, kGeneral = 13 };
enum Placement { kFace = 1, kLine = 2, kCircleArc = 3 };

// Only the first characters of a group's name are kept.
constexpr size_t kNameLength = 8;
// TE on a circle gives both lateral covers this value (mm).
constexpr double kCircleLatCover = 9.0;

// Refusals of this file: a TEND or TE placement type, a TEAS description, a TE tendon type.
constexpr int kBadGroupType = 3430;
constexpr int kBadDescription = 3431;
constexpr int kBadTendonType = 3173;
constexpr int kNoSuchGroup = 3041;

// Values TE reads; its check (that of TEND) looks at positions up to 16, which TE leaves at 0.
constexpr int kTeValues = 14;

std::unique_ptr<CPrestGroup> NewGroup(CKeySection* ks, const double* v, const std::string& name)
{
    auto g = std::make_unique<CPrestGroup>();
    g->SetKeySection(ks);
    g->SetNo(WholeOrZero(v[2]));
    g->SetName(vx::FirstChars(name, kNameLength));
    g->SetType(WholeOrZero(v[3]));
    return g;
}

}  // namespace

int CStructureCmd::Te(std::string& rest, int showBoxes)
{
    double v[20];
    std::copy(std::begin(kTendDefaults), std::end(kTendDefaults), v);
    std::string name;
    int r = CommandValues(rest, v, 16, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    CKeySection* ks = FindKeySection(v);
    if (!ks) return -2;
    const int type = WholeOrMin(v[3]);
    if (type != kFace && type != kLine) return Refuse(kBadGroupType, showBoxes, type);
    std::unique_ptr<CPrestGroup> g = NewGroup(ks, v, name);
    PlaceTendGroup(*g, v);
    ks->AddPrestGroup(std::move(g));
    KeySectionChanged(v);
    return 0;
}

void CStructureCmd::PlaceTendGroup(CPrestGroup& g, const double* v)
{
    if (WholeOrMin(v[3]) == kFace) {
        g.SetPolyLineNo1(WholeOrZero(v[4]));
        g.SetPointNo1(v[5]);
        g.SetPolyLineNo2(WholeOrZero(v[6]));
        g.SetPointNo2(v[7]);
        g.SetPolyLineNo3(-1);  // the third point is not in use
        g.SetPointNo3(-1.0);
    } else {
        g.SetX1(v[4]), g.SetY1(v[5]), g.SetX2(v[6]), g.SetY2(v[7]);
    }
    g.SetCover1(v[8]), g.SetCover2(v[9]), g.SetLatCover1(v[10]), g.SetLatCover2(v[11]);
    g.SetEffThick(v[12]);
    g.SetLatLocCode(WholeOrZero(v[13]));
    g.SetCrackFlag(WholeOrZero(v[14]));
    g.SetTenType(WholeOrZero(v[15]));
}

int CStructureCmd::Teas(std::string& rest, int showBoxes)
{
    double v[20] = {0, 1.0, 1, 1, 1, 0, 50, 1, 2, 100};
    std::string name;
    int r = CommandValues(rest, v, 10, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    CKeySection* ks = FindKeySection(v);
    if (!ks) return -2;
    CPrestGroup* g = ks->GetPrestGroupPtr(WholeOrZero(v[2]));
    if (!g) return Refuse(kNoSuchGroup, showBoxes, WholeOrZero(v[2]));
    // The description decides what positions 9 and 10 mean: a line that cannot be read changes
    // nothing at all.
    const int description = WholeOrMin(v[7]);
    if (description != 1 && description != 2) return Refuse(kBadDescription, showBoxes, description);
    g->SetPrestMatParNo(WholeOrZero(v[3]));
    g->SetPrestDesParNo(WholeOrZero(v[4]));
    g->SetEpssi(v[5] / 1000.0);  // given in per mille
    g->SetDuctDiam(v[6]);
    g->SetDescription(description);
    if (description == 1) {
        g->SetNumOfCables(WholeOrZero(v[8]));
        g->SetPrestArea(v[9]);
    } else {
        g->SetPrestArea(v[8]);
        g->SetCrackSpacing(v[9]);
    }
    KeySectionChanged(v);
    return 0;
}

int CStructureCmd::Te_(std::string& rest, int showBoxes)
{
    double v[20];
    std::copy(std::begin(kTeDefaults), std::end(kTeDefaults), v);
    std::string name;
    int r = CommandValues(rest, v, kTeValues, name, showBoxes);
    if (r < 0) return r;
    r = DataCheck(66, v, showBoxes);
    if (r < -1) return r;
    const int tendonType = WholeOrMin(v[13]);
    if (tendonType != 0 && tendonType != 1) return Refuse(kBadTendonType, showBoxes, tendonType);
    // A placement other than face, line or arc would make a group that no TE line can give back.
    const int placement = WholeOrMin(v[3]);
    if (placement != kFace && placement != kLine && placement != kCircleArc)
        return Refuse(kBadGroupType, showBoxes, placement);
    CKeySection* ks = FindKeySection(v);
    if (!ks) return -2;
    std::unique_ptr<CPrestGroup> g = NewGroup(ks, v, name);
    PlaceTeGroup(*g, ks->GetType(), v);
    ks->AddPrestGroup(std::move(g));
    KeySectionChanged(v);
    return 0;
}

void CStructureCmd::PlaceTeGroup(CPrestGroup& g, int sectionType, const double* v)
{
    const int kind = WholeOrZero(v[3]);
    if (kind == kFace && (sectionType == kRectangle || sectionType == kGeneral)) {
        if (sectionType == kRectangle)
            g.SetFaceCodes(WholeOrZero(v[4]), WholeOrZero(v[5]));
        else
            g.SetPointNo1(v[4]), g.SetPointNo2(v[5]);
        g.SetCover1(v[6]), g.SetCover2(v[7]), g.SetLatCover1(v[8]), g.SetLatCover2(v[9]);
    } else if (kind == kLine) {
        g.SetX1(v[4]), g.SetY1(v[5]), g.SetX2(v[6]), g.SetY2(v[7]);
        g.SetCover1(v[8]), g.SetCover2(v[8]);
    } else if (kind == kCircleArc && sectionType == kCircle) {
        g.SetStartSect(v[4]), g.SetEndSect(v[5]);
        g.SetFaceConnection(WholeOrZero(v[6])), g.SetSectEdgeCode(WholeOrZero(v[7]));
        g.SetCover1(v[8]), g.SetCover2(v[8]);
        g.SetLatCover1(kCircleLatCover), g.SetLatCover2(kCircleLatCover);
    }
    g.SetEffThick(v[10]);
    g.SetLatLocCode(WholeOrZero(v[11]));
    g.SetCrackFlag(WholeOrZero(v[12]));
    g.SetTenType(WholeOrMin(v[13]));
}
