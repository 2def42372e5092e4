// LOAD: loads of one load case on a range of elements. The input row is kept as given (CLoadInp)
// and expanded into element loads (CLoad). Gradient (20, 21, 22), hydrostatic (30) and soil (40)
// loads are spread from the node coordinates into trapezoidal loads of type 8 (model/LoadSpread.h).
//
// Invariants:
//  1. The load case exists after any line that passed its check, even when no element is loaded.
//  2. Loads only accumulate: LOAD never removes or replaces an earlier load.
//  3. An element without both nodes, or of zero length, gets no spread load (there is no
//     direction along it to spread over).
//  4. Loads go only into an ordinary load case. The results of the other kinds do not come from
//     element loads (they are given, or made by the traffic, dynamic or creep analyses), so loads
//     there would be kept and never used; and no command text could make them again, since the
//     case's own line comes after the LOAD lines and refuses a case LOAD has made.
#include <cmath>
#include <memory>
#include <string>

#include "command/StructureCmd.h"
#include "model/Element.h"
#include "model/Id.h"
#include "model/Load.h"
#include "model/LoadSpread.h"
#include "model/Loadcase.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/NumberRange.h"
#include "platform/Utf8.h"

using vx::num::WholeOrMin;
using vx::num::Walk;

namespace {

constexpr int kLoadIntoOtherKind = 3399;
// The highest basic wind speed any design code gives (m/s, a 10 minute mean at 10 m in open
// terrain; hurricane regions stay below it): a higher speed is most often one typed in km/h.
constexpr double kMostBasicWindSpeed = 90.0;
// The terrain categories of the wind types 60 and 61 (their table of kT, z0 and zmin).
constexpr int kFirstTerrainCategory = 0, kLastTerrainCategory = 5;

}  // namespace

void CStructureCmd::WarnWindSpeed(double speed, const char* command, int position, int showBoxes) {
    if (m_warnLevel < 1 || !(std::fabs(speed) > kMostBasicWindSpeed)) return;
    const std::string text = InLanguage(
        vx::Format("%s: the wind speed %g m/s (value %d) is above %g m/s, more than any design code's basic wind "
                   "speed, and the wind pressure grows with its square. A speed in km/h is 3.6 times the speed in "
                   "m/s: give it in m/s (%g km/h is %.2f m/s).",
                   command, speed, position, kMostBasicWindSpeed, speed, speed / 3.6),
        vx::Format("%s: vindhastigheten %g m/s (verdi %d) er over %g m/s, mer enn noen norms basisvindhastighet, og "
                   "vindtrykket vokser med kvadratet av den. En hastighet i km/t er 3,6 ganger hastigheten i m/s: gi "
                   "den i m/s (%g km/t er %.2f m/s).",
                   command, speed, position, kMostBasicWindSpeed, speed, speed / 3.6));
    Message(2411, showBoxes, 0, 0.0, &text);
}

void CStructureCmd::WarnLoadReadOtherwise(const double* v, int showBoxes) {
    if (m_warnLevel < 1) return;
    const int lcNo = WholeOrMin(v[0]), type = WholeOrMin(v[4]);
    if (type == LOAD_CREEP) {
        const std::string text = InLanguage(
            vx::Format("LOAD: a creep load (type 50) in load case %d, an ordinary load case: only a creep analysis "
                       "takes creep loads, and it runs the creep load cases of CREEPLC alone, so this load gives "
                       "nothing in any result. Give the creep load by CREEPLC.",
                       lcNo),
            vx::Format("LOAD: en kryplast (type 50) i lasttilfelle %d, et vanlig lasttilfelle: bare en krypanalyse "
                       "tar kryplaster, og den kj\u00f8rer bare kryplasttilfellene fra CREEPLC, s\u00e5 denne lasten "
                       "gir ingenting i noe resultat. Gi kryplasten med CREEPLC.",
                       lcNo));
        Message(2411, showBoxes, 0, 0.0, &text);
    }
    if (type == LOAD_WIND || type == LOAD_WIND_MEAN || type == LOAD_WIND_PEAK)
        WarnWindSpeed(v[6], "LOAD", 7, showBoxes);
    if (type == LOAD_WIND_MEAN || type == LOAD_WIND_PEAK) {
        const int category = vx::num::WholeClamped(v[8]);
        if (category < kFirstTerrainCategory || category > kLastTerrainCategory) {
            const std::string text = InLanguage(
                vx::Format("LOAD: the terrain category %g (value 9) of the wind type %d is not one of the table's, %d "
                           "to %d, which gives no roughness for it: the wind makes no load. Give a category from %d "
                           "(sea, coast) to %d.",
                           v[8], type, kFirstTerrainCategory, kLastTerrainCategory, kFirstTerrainCategory,
                           kLastTerrainCategory),
                vx::Format("LOAD: terrengkategorien %g (verdi 9) for vindtypen %d er ikke en av tabellens, %d til %d, "
                           "som ikke gir noen ruhet for den: vinden gir ingen last. Gi en kategori fra %d (sj\u00f8, "
                           "kyst) til %d.",
                           v[8], type, kFirstTerrainCategory, kLastTerrainCategory, kFirstTerrainCategory,
                           kLastTerrainCategory));
            Message(2411, showBoxes, 0, 0.0, &text);
        }
    }
}

int CStructureCmd::Load(std::string& rest, int showBoxes) {
    double v[20] = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 10, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    if (!m_structure) return -2;
    WarnRangeMeetsNothing(v + 1, RangeOf::Elements, showBoxes);
    const int lcNo = WholeOrMin(v[0]), type = WholeOrMin(v[4]), dir = WholeOrMin(v[5]);
    CLoadcase* lc = m_structure->GetLoadcasePtr(lcNo);
    if (lc && !lc->TakesLoads()) {
        const std::string text = vx::Format("Load case %d %s: its results do not come from loads, so LOAD cannot put "
                                            "loads on it. Give these loads a load case of their own.",
                                            lcNo, lc->OtherKind().c_str());
        return Refuse(kLoadIntoOtherKind, showBoxes, 0, 0.0, &text);
    }
    WarnLoadReadOtherwise(v, showBoxes);
    if (!lc) {
        m_structure->AddLoadcase(std::make_unique<CLoadcase>(lcNo, vx::FirstBytes(name, 30), 1));
        lc = m_structure->GetLoadcasePtr(lcNo);
        if (!lc) return -2;
    }
    // Spread loads read node positions: bring them up to date once per command file.
    if (vx::loads::IsSpread(type) && m_recalc[1]) {
        m_structure->ReCalcAllRoadProfiles();
        m_structure->ReCalcAllKeySections(0);
        m_structure->ReCalcAllNodesOnRefLines(-1);
        m_structure->ReCalcAllModelDependencies();
        m_structure->UpdatePointers();
        m_recalc[1] = 0;
    }
    Walk(v + 1, [&](int n, int) {
        CElement* element = m_structure->GetElementPtr(n);
        if (!element) return true;
        if (!vx::loads::IsSpread(type)) {
            auto load = std::make_unique<CLoad>(lcNo, element, type, dir, v[6], v[7], v[8], v[9]);
            load->SetElementNo(n);
            lc->AddLoad(std::move(load));
            return true;
        }
        vx::loads::Spread(*lc, *element, type, dir, v + 6);
        return true;
    });
    lc->GetLoadInpList()->push_back(std::make_unique<CLoadInp>(WholeOrMin(v[1]), WholeOrMin(v[2]), WholeOrMin(v[3]), type,
                                                               dir, v[6], v[7], v[8], v[9]));
    AddChange(CID_ALL_LOADCASES, nullptr, BASE_WRITE);
    return 0;
}
