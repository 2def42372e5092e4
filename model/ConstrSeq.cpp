/*
 * Appends element numbers to a stage, leaving out those already listed.
 */
#include "model/ConstrSeq.h"

#include <algorithm>

int CConstrSeq::AddElemNo(int n) {
    if (std::find(m_ElemNo.begin(), m_ElemNo.end(), n) == m_ElemNo.end()) m_ElemNo.push_back(n);
    return 1;
}
