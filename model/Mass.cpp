/*
 * Stores one element mass and hands its values out through optional pointers, with the element
 * number kept beside the element pointer so that a mismatch can be detected.
 */
#include "model/Mass.h"

#include "model/ElementNo.h"

CMass::CMass(int elementNo, int type, int direction, double v1, double v2)
    : m_ElementNo(elementNo), m_Type(type), m_Direction(direction), m_Value1(v1), m_Value2(v2) {}

CMass::CMass(CElement* element, int type, int direction, double v1, double v2)
    : m_ElementNo(ElementNoOf(element)), m_Type(type), m_Direction(direction), m_Value1(v1),
      m_Value2(v2), m_Element(element) {}

void CMass::GetMassValues(double* v1, double* v2) const {
    if (v1) *v1 = m_Value1;
    if (v2) *v2 = m_Value2;
}

void CMass::SetMassValues(double v1, double v2) {
    m_Value1 = v1;
    m_Value2 = v2;
}

void CMass::GetMassData(int* elementNo, int* type, int* direction, double* v1, double* v2) const {
    if (elementNo) *elementNo = m_ElementNo;
    if (type) *type = m_Type;
    if (direction) *direction = m_Direction;
    GetMassValues(v1, v2);
}

CElement* CMass::GetElementPtr() const {
    // Renumbering only one side, say the element from 5 to 8, gives null here until the mass's
    // number is set to 8 too.
    if (!m_Element || ElementNoOf(m_Element) != m_ElementNo) return nullptr;
    return m_Element;
}

const char* CMass::GetLabelFormat() const {
    // Each label takes one double and shows one decimal, so 0.04 appears as 0.0.
    switch (m_Type) {
        case 1: return "m = %.1f ton/m3";
        case 3: return "m = %.1f ton/m";
        case 4: return "M = %.1f ton";
        case 5: return "RM = %.1f ton*m2";
        default: return "";
    }
}
