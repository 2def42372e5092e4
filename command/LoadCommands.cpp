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
    // Spread loads and loads at a position read node positions: bring them up to date once per
    // command file.
    const bool atPosition = type == LOAD_POINT_FORCE || type == LOAD_POINT_MOMENT || type == LOAD_TRAPEZOID;
    if ((vx::loads::IsSpread(type) || atPosition) && m_recalc[1]) {
        m_structure->ReCalcAllRoadProfiles();
        m_structure->ReCalcAllKeySections(0);
        m_structure->ReCalcAllNodesOnRefLines(-1);
        m_structure->ReCalcAllModelDependencies();
        m_structure->UpdatePointers();
        m_recalc[1] = 0;
    }
    WarnLoadValues(v, showBoxes);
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

// Values a load takes otherwise than typed, warned once per line (2432):
//  - a temperature load's expansion coefficient (value 4) is in 1e-5 per degree: the codes' tables
//    give 1.0 (concrete) and 1.2 (steel); a value typed as 1.2e-5 would be taken as 1.2e-10, one
//    below 1e-5 as the default 1.0, so a value off 0.5 to 2.0 is told with what is taken;
//  - a position along the element (point force and moment: value 2; trapezoid: values 2 and 4) is
//    taken at the element's end when it lies beyond it, and a negative one lies before its start.
void CStructureCmd::WarnLoadValues(const double* v, int showBoxes) {
    if (m_warnLevel < 1 || !m_structure) return;
    const bool no = m_language == 1;
    const int type = WholeOrMin(v[4]);
    constexpr double kLowest = 0.5, kHighest = 2.0;  // 1e-5 per degree
    if (type == LOAD_TEMPERATURE && v[9] != 0.0 && (v[9] < kLowest || v[9] > kHighest)) {
        const double taken = v[9] < 1e-5 ? 1e-5 : v[9] * 1e-5;  // per degree, as the load takes it
        const std::string text =
            no ? vx::Format("LOAD type 2: utvidelseskoeffisienten %g er i 1e-5 per grad og tas som %g per grad; "
                            "tabellene gir 1.0 (betong) og 1.2 (st\u00e5l). Skriv 1.2 for 1.2e-5!",
                            v[9], taken)
               : vx::Format(
                     "LOAD type 2: the expansion coefficient %g is in 1e-5 per degree and is taken as %g per degree; "
                     "the codes' tables give 1.0 (concrete) and 1.2 (steel). Type 1.2 for 1.2e-5!",
                     v[9], taken);
        Message(2432, showBoxes, 0, 0.0, &text);
        return;
    }
    if (type != LOAD_POINT_FORCE && type != LOAD_POINT_MOMENT && type != LOAD_TRAPEZOID) return;
    std::string text;
    Walk(v + 1, [&](int n, int) {
        const CElement* e = m_structure->GetElementPtr(n);
        const CNode* a = e ? m_structure->GetNodePtr(e->GetNodeNo1()) : nullptr;
        const CNode* b = e ? m_structure->GetNodePtr(e->GetNodeNo2()) : nullptr;
        if (!a || !b) return true;
        const double L = std::hypot(b->GetX() - a->GetX(), b->GetY() - a->GetY(), b->GetZ() - a->GetZ());
        for (int i : {7, 9}) {
            if (i == 9 && type != LOAD_TRAPEZOID) break;
            const double x = v[i];
            if (x >= 0.0 && x <= L + 1e-9) continue;
            const bool before = x < 0.0;
            text = no ? vx::Format("LOAD type %d, element %d: posisjonen %g m (verdi %d) ligger %s elementet, som er "
                                   "%.3f m langt: %s. Posisjonen er i m fra elementets f\u00f8rste knutepunkt, ikke "
                                   "x/L!",
                                   type, n, x, i + 1, before ? "foran" : "utenfor", L,
                                   before ? "ingen last p\u00e5 elementet har en negativ posisjon"
                                          : "lasten tas ved elementets ende")
                      : vx::Format("LOAD type %d, element %d: the position %g m (value %d) lies %s the element, which "
                                   "is %.3f m long: %s. The position is in m from the element's first node, not x/L!",
                                   type, n, x, i + 1, before ? "before" : "beyond", L,
                                   before ? "no load on the element has a negative position"
                                          : "the load is taken at the element's end");
            return false;
        }
        return true;
    });
    if (!text.empty()) Message(2432, showBoxes, 0, 0.0, &text);
}
