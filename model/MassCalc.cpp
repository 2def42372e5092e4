// Mass contributions of a mass record: needs the element's length and cross-section area.
#include "model/Mass.h"

#include "model/Element.h"

int CMass::CalcMass(double* mx, double* my, double* mz, double* rx, double* ry, double* rz,
                    CStructure* structure) const {
    // The stored pointer is used as it is: the frame hands masses of its own element copies.
    if (!m_Element || !structure) return 0;
    double m = 0.0;  // ton
    double r = 0.0;  // ton*m2
    switch (m_Type) {
        case 1: {
            const double length = m_Element->GetLength();                      // m
            // m2 at mid-element; an element without a section there has no mass per volume, and
            // its area of -1 must not turn into a negative mass.
            const double area = m_Element->FindSectionArea(structure, 0.5);
            if (area < 0.0) return 0;
            m = m_Value1 * length * area;
            break;
        }
        case 3: m = m_Value1 * m_Element->GetLength(); break;
        case 4: m = m_Value1; break;
        case 5: r = m_Value1; break;
        default: return 0;
    }
    double* outM[3] = {mx, my, mz};
    double* outR[3] = {rx, ry, rz};
    switch (m_Direction) {
        case 0:
            for (int i = 0; i < 3; ++i) {
                if (outM[i]) *outM[i] = m;
                if (outR[i]) *outR[i] = r;
            }
            break;
        case 1:
        case 2:
        case 3:
            if (outM[m_Direction - 1]) *outM[m_Direction - 1] = m;
            if (outR[m_Direction - 1]) *outR[m_Direction - 1] = r;
            break;
        default: return 0;
    }
    return 1;
}
