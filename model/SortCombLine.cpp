/*
 * Decodes the component code and keeps the greatest element number cached beside the list.
 */
#include "model/SortCombLine.h"

#include <algorithm>
#include <climits>

namespace {
// Place values of the calculation code, in kind order 1..5; kind 6 is what is left below 10.
const int kCalcCodePlaces[5] = {100000, 10000, 1000, 100, 10};
}  // namespace

int CSortCombLine::GetCalcCode(int kind) const {
    if (kind == 7) return m_CalcCode;
    int v = m_CalcCode;
    // Each place is taken off once, so digits are 0 or 1. For 101010 the kinds 1, 3 and 5 give 1,
    // and nothing is left for kind 6.
    for (int place = 0; place < 5; ++place) {
        if (v >= kCalcCodePlaces[place]) {
            if (kind == place + 1) return 1;
            v -= kCalcCodePlaces[place];
        }
    }
    if (v < 1) return 0;
    return kind == 6 ? 1 : 0;
}

int CSortCombLine::GetGreatestElementNo() const {
    // The count alone reveals a change; replacing numbers at equal count requires resetting
    // m_GreatestOf.
    if (m_GreatestOf != m_ElementNo.size()) {
        m_Greatest = m_ElementNo.empty() ? INT_MIN : *std::max_element(m_ElementNo.begin(), m_ElementNo.end());
        m_GreatestOf = m_ElementNo.size();
    }
    return m_Greatest;
}

void CSortCombLine::AppendNewElementNo(int n) {
    // Read before the append, while the count still matches, which avoids a search.
    const int greatest = GetGreatestElementNo();
    m_ElementNo.push_back(n);
    m_Greatest = std::max(greatest, n);
    m_GreatestOf = m_ElementNo.size();
}

int CSortCombLine::AddElementNo(int n) {
    if (std::find(m_ElementNo.begin(), m_ElementNo.end(), n) == m_ElementNo.end()) m_ElementNo.push_back(n);
    return 1;
}
