// Creep combinations (322) and the equilibrium check (712). The equilibrium check computes
// nothing: it prints per load case the sums of applied and of reaction forces that the analysis
// stored, so that a reader sees that they balance.
#include "model/CreepComb.h"
#include "model/Loadcase.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "reports/ListServer.h"
#include "reports/ListingText.h"

namespace {

// Load-case types the equilibrium check leaves out: their forces are envelopes or spectra, not a
// load in balance with its reactions.
constexpr int kTrafficType = 2;
constexpr int kDynamicType = 3;

}  // namespace

int CListServer::MakeCreepCombListing(std::string& text) {
    ObjList<CCreepComb>* combs = m_Structure ? m_Structure->GetCreepCombList() : nullptr;
    if (!combs || combs->IsEmpty()) return 1;
    std::string out = vx::Format("%6s%s", "Comb", "  Name\r\n");
    for (CCreepComb* comb : *combs) {
        if (!comb) continue;
        out += vx::Format("%6d%s%-60s\r\n", comb->GetCreepCombNo(), "  ", comb->GetName().c_str());
        vx::listing::AppendFactorRows(out, *comb->GetLoadfactList(), 1, vx::listing::kLcFactorHead);
    }
    // This listing stands alone: it takes the place of what the text held (a project header too).
    text = out;
    return 1;
}

int CListServer::MakeEqulibriumCheckListing(std::string& text) {
    ObjList<CLoadcase>* cases = m_Structure ? m_Structure->GetLoadcaseList() : nullptr;
    if (!cases || cases->IsEmpty()) return 1;
    std::string out = vx::Format("%-61s%12s%12s%12s\r\n", "   Lc", "PX", "PY", "PZ");
    out += vx::Format("%73s%12s%12s\r\n", "[kN]", "[kN]", "[kN]");
    for (CLoadcase* lc : *cases) {
        if (!lc || lc->GetExternal() || lc->GetType() == kTrafficType || lc->GetType() == kDynamicType) continue;
        double applied[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
        double reactions[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
        lc->GetSumAppForces(applied);
        lc->GetSumReaForces(reactions);
        out += vx::Format("%5d   %-32s %-20s%12.2f%12.2f%12.2f\r\n", lc->GetLoadcaseNo(),
                          vx::listing::FirstChars(lc->GetName(), 30).c_str(), "Sum applied loads", applied[0],
                          applied[1], applied[2]);
        out += vx::Format("        %33s%-20s%12.2f%12.2f%12.2f\r\n", "", "Sum reaction forces", reactions[0],
                          reactions[1], reactions[2]);
    }
    text += out;
    return 1;
}
