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

}  // namespace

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
