// CDesignDrawAtt: the extremes of the results drawn along a key section's line elements, read from
// the project's result store. Apart from the settings record (DesignDrawAtt.cpp), which reads
// nothing of the project.
//
// CalcMaxMinSectionRes, in order:
//   1. empty the result-info list;
//   2. find the position x/L from the stress items (element, design section; 0.0 when missing);
//   3. reset every stress point's running maxima to -1e20 and minima to 1e20;
//   4. per listed result: read its six section forces from the structure's result store, turn
//      them into stresses at every stress point, and fold them into the running and the overall
//      extremes (the later of equal values wins);
//   5. append one CSecForInfo when at least one point was computed.
#include "views/DesignDrawAtt.h"

#include <algorithm>

#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/MemResBase.h"
#include "model/Structure.h"

namespace {

constexpr double kRunningMaxStart = -1e20;
constexpr double kRunningMinStart = 1e20;
// Result kind of externally given section forces at key sections.
constexpr int kKeySectionForces = 16;

// The result kind a result selector reads, or 0 for a selector without one.
int KindOfSelector(int selector, int entryCode) {
    switch (selector) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 1;
    case 4: return entryCode;
    case 9: return kKeySectionForces;
    default: return 0;
    }
}

}  // namespace

void CDesignDrawAtt::CalcMaxMinSectionRes(CStructure* structure, CKeySection* section) {
    EmptyResInfoList();
    if (!structure || !section) return;

    const int element = m_StressItem[0];
    double xOverL = 0.0;
    if (const CElement* e = structure->GetElementPtr(element))
        if (const CDesignSection* ds = e->GetDesignSection(m_StressItem[1])) xOverL = ds->GetXoverL();
    CMemResBase* store = structure->GetMemResBasePtr();

    const double maxStart[6] = {kRunningMaxStart, kRunningMaxStart, kRunningMaxStart,
                                kRunningMaxStart, kRunningMaxStart, kRunningMaxStart};
    const double minStart[6] = {kRunningMinStart, kRunningMinStart, kRunningMinStart,
                                kRunningMinStart, kRunningMinStart, kRunningMinStart};
    for (auto& le : *section->GetLineElemList())
        if (le)
            for (auto& sp : *le->GetStressPointList()) {
                sp->SetStoredStress1(maxStart);
                sp->SetStoredStress2(minStart);
            }

    int maxPos[6][3] = {}, minPos[6][3] = {};
    double maxVal[6] = {}, minVal[6] = {};
    bool any = false;
    for (const auto& entry : m_LCResToPlot) {
        if (!entry || !store) continue;
        const int kind = KindOfSelector(m_StressItem[2], entry->GetCode());
        if (kind == 0) continue;
        const int loadcase = entry->GetLoadcaseNo();
        int elementNo = element;
        double x = xOverL;
        if (kind == kKeySectionForces) {
            elementNo = -static_cast<int>(section->GetStationNo());
            x = 0.0;
        }
        double forces[6] = {};
        int limitState = 0, longTerm = 0;
        if (!store->SectionForceInBase(0, BASE_GET, 1, elementNo, x, kind, loadcase, limitState, longTerm, forces))
            continue;
        for (auto& le : *section->GetLineElemList()) {
            if (!le) continue;
            for (auto& sp : *le->GetStressPointList()) {
                double v[6];
                sp->CalcStresses(forces, v);
                double runMax[6], runMin[6];
                std::copy(sp->GetStoredStress1(), sp->GetStoredStress1() + 6, runMax);
                std::copy(sp->GetStoredStress2(), sp->GetStoredStress2() + 6, runMin);
                for (int c = 0; c < 6; ++c) {
                    if (runMax[c] <= v[c]) runMax[c] = v[c];
                    if (runMin[c] >= v[c]) runMin[c] = v[c];
                    if (!any || maxVal[c] <= v[c]) {
                        maxVal[c] = v[c];
                        maxPos[c][0] = sp->GetNo();
                        maxPos[c][1] = 0;
                        maxPos[c][2] = loadcase;
                    }
                    if (!any || minVal[c] >= v[c]) {
                        minVal[c] = v[c];
                        minPos[c][0] = sp->GetNo();
                        minPos[c][1] = 0;
                        minPos[c][2] = loadcase;
                    }
                }
                sp->SetStoredStress1(runMax);
                sp->SetStoredStress2(runMin);
                any = true;
            }
        }
    }
    if (!any) return;
    auto info = std::make_unique<CSecForInfo>();
    info->SetMax(maxPos);
    info->SetMin(minPos);
    info->SetMaxValue(maxVal);
    info->SetMinValue(minVal);
    AddResInfoObject(std::move(info));
}
