/*
 * Edits a group's number list and expands it into load-case copies. The analysis type decides how
 * the list is read: as load-case numbers to look up in the structure, or as mode counts.
 */
#include "model/CalcGroup.h"

#include <algorithm>

#include "model/TrafLoad.h"
#include "model/Loadcase.h"
#include "model/Structure.h"

int CCalcGroup::AddLoadNo(int n) {
    if (std::find(m_LoadNo.begin(), m_LoadNo.end(), n) == m_LoadNo.end()) m_LoadNo.push_back(n);
    return 1;
}

int CCalcGroup::DeleteLoadNo(int n) {
    auto it = std::find(m_LoadNo.begin(), m_LoadNo.end(), n);
    if (it != m_LoadNo.end()) m_LoadNo.erase(it);
    return 1;
}

// Entries 3, 10 and 5 in a type 4 group give 10; a list with only negative entries gives 0.
int CCalcGroup::GetNoOfModes() const {
    if (m_AnalysisType != 4 && m_AnalysisType != 7 && m_AnalysisType != 8) return 0;
    if (m_LoadNo.empty()) return 0;
    const int largest = *std::max_element(m_LoadNo.begin(), m_LoadNo.end());
    return largest > 0 ? largest : 0;
}

namespace {
// Which load cases a group of each analysis type takes.
bool TakesLoadcase(int analysisType, const CLoadcase& lc, CStructure* structure) {
    switch (analysisType) {
        case 1: return lc.GetType() == 1;
        // The traffic flag alone is not enough: a traffic load must also exist under the load
        // case's own number.
        case 2: return lc.GetTraffic() != 0 && structure->GetTrafLoadPtr(lc.GetLoadcaseNo()) != nullptr;
        case 3: return lc.GetType() == 4;
        case 5:
        case 6: return lc.GetDynamic() != 0;
        default: return false;
    }
}
}  // namespace

int CCalcGroup::ExpandCalcGroup(CStructure* structure, std::vector<std::unique_ptr<CLoadcase>>* list) const {
    switch (m_AnalysisType) {
        case 4:
        case 7:
        case 8: return GetNoOfModes() > 0 ? 1 : 0;
        case 1:
        case 2:
        case 3:
        case 5:
        case 6: break;
        default: return 0;
    }
    // The type is already accepted here, so a null structure or list still returns 1 with nothing
    // appended. A result of 1 therefore does not promise any load cases.
    if (!structure || !list) return 1;
    for (int no : m_LoadNo) {
        const CLoadcase* lc = structure->GetLoadcasePtr(no);
        if (lc && TakesLoadcase(m_AnalysisType, *lc, structure)) list->push_back(std::make_unique<CLoadcase>(*lc));
    }
    return 1;
}
