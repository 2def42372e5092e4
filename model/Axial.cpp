/*
 * Builds records whose type follows from the constructor chosen, and checks the element pointer
 * against the stored number before handing it out.
 */
#include "model/Axial.h"

#include "model/ElementNo.h"

CAxial::CAxial(CElement* element, double axial, double ml, double mn)
    : m_ElementNo(ElementNoOf(element)), m_Type(1), m_Axial(axial), m_ML(ml), m_MN(mn),
      m_Element(element) {}

CAxial::CAxial(CElement* element, int loadcase, double factor)
    : m_ElementNo(ElementNoOf(element)), m_Type(2), m_LoadcaseNo(loadcase), m_LoadcaseFac(factor),
      m_Element(element) {}

CElement* CAxial::GetElementPtr() const {
    // An element renumbered from 12 to 15 gives null while the record still says 12.
    if (m_Element && ElementNoOf(m_Element) == m_ElementNo) return m_Element;
    return nullptr;
}
