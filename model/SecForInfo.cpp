/*
 * Fills and copies the position tables and value rows as whole blocks. Positions and values are
 * set by separate calls and nothing here ties them together, so a caller that changes one must
 * update the other.
 */
#include "model/SecForInfo.h"

#include <algorithm>

CSecForInfo::CSecForInfo(int no) {
    for (int i = 0; i < 6; ++i) {
        m_MaxPos[i][0] = m_MinPos[i][0] = 0;
        // Section indices start at 0, so -1 cannot be mistaken for a real section.
        m_MaxPos[i][1] = m_MinPos[i][1] = -1;
        m_MaxPos[i][2] = m_MinPos[i][2] = no;
    }
}

void CSecForInfo::SetMax(const int positions[6][3]) {
    // Six rows of three ints, copied as one run of 18.
    std::copy(&positions[0][0], &positions[0][0] + 18, &m_MaxPos[0][0]);
}
void CSecForInfo::SetMin(const int positions[6][3]) {
    std::copy(&positions[0][0], &positions[0][0] + 18, &m_MinPos[0][0]);
}
void CSecForInfo::GetMax(int positions[6][3]) const {
    std::copy(&m_MaxPos[0][0], &m_MaxPos[0][0] + 18, &positions[0][0]);
}
void CSecForInfo::GetMin(int positions[6][3]) const {
    std::copy(&m_MinPos[0][0], &m_MinPos[0][0] + 18, &positions[0][0]);
}
void CSecForInfo::SetMaxValue(const double values[6]) { std::copy(values, values + 6, m_MaxValue); }
void CSecForInfo::SetMinValue(const double values[6]) { std::copy(values, values + 6, m_MinValue); }
void CSecForInfo::GetMaxValue(double values[6]) const { std::copy(m_MaxValue, m_MaxValue + 6, values); }
void CSecForInfo::GetMinValue(double values[6]) const { std::copy(m_MinValue, m_MinValue + 6, values); }
