#include "model/WindArea.h"

namespace {
// Keep in type order: entry i is the label of type i + 1.
const char* const kWindAreaLabels[10] = {
    "L_D = %.1f ", "L_L0 = %.1f ", "L_L1 = %.1f ", "L_M0 = %.1f ", "L_M1 = %.1f ",
    "N_D = %.1f ", "N_L0 = %.1f ", "N_L1 = %.1f ", "N_M0 = %.1f ", "N_M1 = %.1f ",
};
}  // namespace

const char* CWindArea::GetLabelFormat() const {
    if (m_Type < 1 || m_Type > 10) return "";
    return kWindAreaLabels[m_Type - 1];
}
