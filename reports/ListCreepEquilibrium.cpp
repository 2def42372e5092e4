// Creep combinations (322), dynamic loads (313) and the equilibrium check (712). The equilibrium check computes
// nothing: it prints per load case the sums of applied and of reaction forces that the analysis
// stored, so that a reader sees that they balance.
#include "model/CreepComb.h"
#include "model/DynLoad.h"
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

namespace {

// The eight sub-lines of a dynamic load: a label right-aligned and its value; the first continues
// the entry's first line.
std::string DynLoadLines(const CDynLoad& dyn) {
    std::string out;
    if (dyn.GetType() == 1) {
        vx::AppendFormat(out, "%20s%7i\r\n", "First mode       :", dyn.GetFirstMode());
        vx::AppendFormat(out, "%50s%7i\r\n", "Last mode        :", dyn.GetLastMode());
        vx::AppendFormat(out, "%50s%7.3f%7s\r\n", "Wind speed       :", dyn.GetWindSpeed(), "[m/s]");
        vx::AppendFormat(out, "%50s%7.3f%7s\r\n", "Wind direction   :", dyn.GetWindDirection(), "[deg]");
        vx::AppendFormat(out, "%50s%7.3f%5s\r\n", "Terrain rough/cat:", dyn.GetRoughness(), "  [m]/no.");
        vx::AppendFormat(out, "%50s%7.3f\r\n", "Mech. dampening  :", dyn.GetDamping());
        vx::AppendFormat(out, "%50s%7.3f%s\r\n", "Ground lev.      :", dyn.GetGroundLevel(), "  [m]");
        vx::AppendFormat(out, "%50s%7i\r\n", "Wind spectra no. :", dyn.GetWindSpectraNo());
    } else {
        vx::AppendFormat(out, "%20s%7i\r\n", "First mode       :", dyn.GetFirstMode());
        vx::AppendFormat(out, "%50s%7i\r\n", "Last mode        :", dyn.GetLastMode());
        vx::AppendFormat(out, "%50s%7.3f%-8s\r\n", "Ground acc. Ga   :", dyn.GetGroundAcc(), "[m/s2]");
        vx::AppendFormat(out, "%50s%7.3f\r\n", "Scale Ga-X       :", dyn.GetScaleX());
        vx::AppendFormat(out, "%50s%7.3f\r\n", "Scale Ga-Y       :", dyn.GetScaleY());
        vx::AppendFormat(out, "%50s%7.3f\r\n", "Scale Ga-Z       :", dyn.GetScaleZ());
        // The damping as entered: per cent for an earthquake.
        vx::AppendFormat(out, "%50s%7.3f\r\n", "Mech. dampening  :", dyn.GetDamping());
        vx::AppendFormat(out, "%50s%7i\r\n", "E.Q. spectra no. :", dyn.GetEarthquakeSpectraNo());
    }
    return out;
}

constexpr int kWindLoad = 1;
constexpr int kEarthquakeLoad = 2;

}  // namespace

void CListServer::MakeDynamicLoadBlock(std::string& out) const {
    ObjList<CLoadcase>* cases = m_Structure ? m_Structure->GetLoadcaseList() : nullptr;
    if (!cases) return;
    bool first = true;
    for (CLoadcase* lc : *cases) {
        if (!lc || lc->GetType() != kDynamicType) continue;
        if (first) out += "\r\n   Loadcases with results from dynamic loads:\r\n";
        first = false;
        const CDynLoad* dyn = lc->GetDynLoadPtr();
        const std::string number = vx::Format("%6d", lc->GetLoadcaseNo());
        // A load case without a wind or earthquake load has nothing to list but its number.
        if (!dyn || (dyn->GetType() != kWindLoad && dyn->GetType() != kEarthquakeLoad)) {
            out += number + "\r\n";
            continue;
        }
        out += vx::Format("%6s%4s%-20s", number.c_str(), "", dyn->GetType() == kWindLoad ? "Stochastic wind" : "Earthquake");
        out += DynLoadLines(*dyn) + "\r\n";
    }
}

int CListServer::MakeDynamicLoadListing(std::string& text) {
    ObjList<CLoadcase>* cases = m_Structure ? m_Structure->GetLoadcaseList() : nullptr;
    if (!cases || cases->IsEmpty()) return 0;
    std::string out;
    MakeDynamicLoadBlock(out);
    text += out;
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
        out += vx::FormatCells("%5d   %-32s %-20s%12.2f%12.2f%12.2f\r\n", lc->GetLoadcaseNo(),
                          vx::listing::FirstChars(lc->GetName(), 30).c_str(), "Sum applied loads", applied[0],
                          applied[1], applied[2]);
        out += vx::FormatCells("        %33s%-20s%12.2f%12.2f%12.2f\r\n", "", "Sum reaction forces", reactions[0],
                          reactions[1], reactions[2]);
    }
    text += out;
    return 1;
}
