// Creep commands: CREEPCMB defines a creep combination (load cases with factors), CREEPLC a creep
// load case whose type-50 loads tie elements to one creep combination.
//
// Invariants:
//  1. A load case named twice in a creep combination holds one factor, the sum of all given.
//  2. An existing creep combination keeps its name; an existing load case keeps its type and name.
#include <memory>

#include "command/StructureCmd.h"
#include "model/CreepComb.h"
#include "model/Element.h"
#include "model/Id.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/NumberRange.h"
#include "platform/Utf8.h"

using vx::num::WholeOrMin;
using vx::num::Walk;

namespace {
constexpr int kLoadcaseCreep = 4;
constexpr int kLoadCreep = 50;
}  // namespace

int CStructureCmd::Creepcmb(std::string& rest, int showBoxes) {
    double v[20] = {1, 1, 1.0, 0, 0.0, 0, 0.0};
    std::string name;
    int r = CommandValues(rest, v, 7, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    if (!m_structure) return -2;
    const int no = WholeOrMin(v[0]);
    CCreepComb* comb = m_structure->GetCreepCombPtr(no);
    if (!comb) {
        m_structure->AddCreepComb(std::make_unique<CCreepComb>(no, vx::FirstBytes(name, 30)));
        comb = m_structure->GetCreepCombPtr(no);
        if (!comb) return -2;
    }
    for (int i : {1, 3, 5}) {
        const int lc = WholeOrMin(v[i]);
        if (lc <= 0) continue;
        if (CLoadfact* fact = comb->GetLoadFactPtr(lc)) fact->SetFact(fact->GetFact() + v[i + 1]);
        else comb->AddLoadfact(std::make_unique<CLoadfact>(lc, 1, v[i + 1]));
    }
    AddChange(CID_ALL_CREEP_COMB, nullptr, BASE_WRITE);
    return 0;
}

// What the analysis makes of CREEPLC's values 7 to 9 (the creep load's t0, t1, t2): under mode 1,
// with all three above 0, the age at loading and the creep interval in days, from which the
// section's creep law gives the factor; otherwise value 7 is the creep factor of the interval. A
// line of mode 1 whose times cannot be read so, or a factor no concrete reaches (a factor typed in
// per cent), is warned: the creep moments grow with the factor without a limit.
void CStructureCmd::WarnCreepValues(const double* v, int showBoxes) {
    if (m_warnLevel < 1) return;
    constexpr double kMostCreepFactor = 10.0;  // beyond any concrete's creep coefficient
    const int no = WholeOrMin(v[0]), mode = WholeOrMin(v[5]);
    const bool times = mode == 1 && v[6] > 0.0 && v[7] > 0.0 && v[8] > 0.0;
    std::string text;
    if (mode == 1 && !times)
        text = vx::Format("CREEPLC %d: mode 1 takes values 7 to 9 as the age at loading and the start and end of the "
                          "creep interval (days), all above 0; with %g, %g, %g value 7 is taken as the creep factor "
                          "itself. Give the three times above 0, or mode 0 with the factor as value 7.",
                          no, v[6], v[7], v[8]);
    else if (!times && v[6] > kMostCreepFactor)
        text = vx::Format("CREEPLC %d: the creep factor %g (value 7) lies above %g, beyond the creep of any concrete; "
                          "the factor has no unit (2.0 for 200 %%). Give the factor itself, not in per cent.",
                          no, v[6], kMostCreepFactor);
    if (!text.empty()) Message(2414, showBoxes, 0, 0.0, &text);
}

int CStructureCmd::Creeplc(std::string& rest, int showBoxes) {
    double v[20] = {1, 1, 1, 1, 0, 0, 0.0, 0.0, 0.0};
    std::string name;
    int r = CommandValues(rest, v, 9, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    if (!m_structure) return -2;
    const int no = WholeOrMin(v[0]), comb = WholeOrMin(v[4]);
    CLoadcase* lc = m_structure->GetLoadcasePtr(no);
    if (!lc) {
        auto created = std::make_unique<CLoadcase>(no, vx::FirstBytes(name, 30), 1);
        created->SetType(kLoadcaseCreep);
        m_structure->AddLoadcase(std::move(created));
        lc = m_structure->GetLoadcasePtr(no);
        if (!lc) return -2;
    }
    // The load's direction field carries the creep-combination number. Its age at loading is the
    // analysis's sign that the three values are times: only mode 1 gives one, so that a factor
    // given with its interval (the creep page's value mode writes both) is taken as given.
    const double t0 = WholeOrMin(v[5]) == 1 ? v[6] : 0.0;
    Walk(v + 1, [&](int n, int) {
        if (CElement* element = m_structure->GetElementPtr(n)) {
            auto load = std::make_unique<CLoad>(no, element, kLoadCreep, comb, v[6], t0, v[7], v[8]);
            load->SetElementNo(n);
            lc->AddLoad(std::move(load));
        }
        return true;
    });
    WarnCreepValues(v, showBoxes);
    auto row = std::make_unique<CLoadInp>(WholeOrMin(v[1]), WholeOrMin(v[2]), WholeOrMin(v[3]), comb, WholeOrMin(v[5]),
                                          v[6], v[6], v[7], v[8]);
    row->SetCreep(true);  // on an ordinary load case too: only a creep load line gives the row back
    lc->GetLoadInpList()->push_back(std::move(row));
    AddChange(CID_ALL_CREEP_LOAD, nullptr, BASE_WRITE);
    return 0;
}
