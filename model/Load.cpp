/*
 * Holds the data side of single element loads and of load input rows: construction, bulk reading
 * and writing of the fields, exact comparison, and the letter for a direction code. GetLoadData in
 * both classes passes its value pointers on to GetLoadValues, so the rule for null outputs is the
 * same everywhere. A load keeps its element both as a number and as a pointer, and GetElement
 * returns the pointer only while the two agree.
 */
#include "model/Load.h"

#include "model/ElementNo.h"

// ---- CLoad --------------------------------------------------------------------------------------

CLoad::CLoad(int loadcaseNo, int elementNo, int type, int direction, double v1, double v2, double v3, double v4)
    : m_LoadcaseNo(loadcaseNo), m_ElementNo(elementNo), m_Type(type), m_Direction(direction),
      m_Values{v1, v2, v3, v4} {}

// Number and pointer are set together here, so GetElement finds the element at once. The
// constructor taking a number leaves the pointer null until SetElemPtr.
CLoad::CLoad(int loadcaseNo, CElement* element, int type, int direction, double v1, double v2, double v3,
             double v4)
    : m_LoadcaseNo(loadcaseNo), m_ElementNo(ElementNoOf(element)), m_Type(type), m_Direction(direction),
      m_Values{v1, v2, v3, v4}, m_Element(element) {}

// The direction field has two meanings: with type 50, direction 3 is combination 3; with type 3 it
// is global Z, and the result is 0.
int CLoad::GetCreepCombNo() const { return m_Type == 50 ? m_Direction : 0; }

// Each output is optional: a null pointer skips that value.
void CLoad::GetLoadValues(double* v1, double* v2, double* v3, double* v4) const {
    if (v1) *v1 = m_Values[0];
    if (v2) *v2 = m_Values[1];
    if (v3) *v3 = m_Values[2];
    if (v4) *v4 = m_Values[3];
}

void CLoad::SetLoadValues(double v1, double v2, double v3, double v4) {
    m_Values[0] = v1;
    m_Values[1] = v2;
    m_Values[2] = v3;
    m_Values[3] = v4;
}

void CLoad::GetLoadData(int* loadcaseNo, int* elementNo, int* type, int* direction, double* v1, double* v2,
                        double* v3, double* v4) const {
    if (loadcaseNo) *loadcaseNo = m_LoadcaseNo;
    if (elementNo) *elementNo = m_ElementNo;
    if (type) *type = m_Type;
    if (direction) *direction = m_Direction;
    GetLoadValues(v1, v2, v3, v4);
}

// The element's number is read through the stored pointer on every call, so the pointer must be
// cleared or replaced before the element is destroyed. A mismatch leaves the pointer stored; it
// counts again once the numbers agree.
CElement* CLoad::GetElement() const {
    // A renumbered load, or an element that was replaced by one of another number, no longer counts.
    if (!m_Element || ElementNoOf(m_Element) != m_ElementNo) return nullptr;
    return m_Element;
}

// The pointers are compared as stored, so a load made with a bare number differs from one made
// with the element itself, even when all numbers match.
int CLoad::operator==(const CLoad& other) const {
    // Exact comparison on purpose: two loads are the same input only when every digit agrees.
    return m_LoadcaseNo == other.m_LoadcaseNo && m_ElementNo == other.m_ElementNo && m_Type == other.m_Type &&
                   m_Direction == other.m_Direction && m_Values[0] == other.m_Values[0] &&
                   m_Values[1] == other.m_Values[1] && m_Values[2] == other.m_Values[2] &&
                   m_Values[3] == other.m_Values[3] && m_Element == other.m_Element
               ? 1
               : 0;
}

// ---- CLoadInp -----------------------------------------------------------------------------------

CLoadInp::CLoadInp(int fromElem, int toElem, int elemInc, int type, int direction, double v1, double v2,
                   double v3, double v4)
    : m_FromElem(fromElem), m_ToElem(toElem), m_ElemInc(elemInc), m_Type(type), m_Direction(direction),
      m_Values{v1, v2, v3, v4} {}

void CLoadInp::GetLoadValues(double* v1, double* v2, double* v3, double* v4) const {
    if (v1) *v1 = m_Values[0];
    if (v2) *v2 = m_Values[1];
    if (v3) *v3 = m_Values[2];
    if (v4) *v4 = m_Values[3];
}

void CLoadInp::SetLoadValues(double v1, double v2, double v3, double v4) {
    m_Values[0] = v1;
    m_Values[1] = v2;
    m_Values[2] = v3;
    m_Values[3] = v4;
}

// The range comes back as stored. Neither the constructor nor the setters check it, so a step of 0
// or a reversed range reaches the caller unchanged.
void CLoadInp::GetLoadData(int* fromElem, int* toElem, int* elemInc, int* type, int* direction, double* v1,
                           double* v2, double* v3, double* v4) const {
    if (fromElem) *fromElem = m_FromElem;
    if (toElem) *toElem = m_ToElem;
    if (elemInc) *elemInc = m_ElemInc;
    if (type) *type = m_Type;
    if (direction) *direction = m_Direction;
    GetLoadValues(v1, v2, v3, v4);
}

// The creep marker counts as well: the constructor leaves it false even for type 50, so two rows
// with equal numbers differ until SetCreep has been called alike on both.
int CLoadInp::operator==(const CLoadInp& other) const {
    return m_FromElem == other.m_FromElem && m_ToElem == other.m_ToElem && m_ElemInc == other.m_ElemInc &&
                   m_Type == other.m_Type && m_Direction == other.m_Direction && m_Values[0] == other.m_Values[0] &&
                   m_Values[1] == other.m_Values[1] && m_Values[2] == other.m_Values[2] &&
                   m_Values[3] == other.m_Values[3] && m_Creep == other.m_Creep
               ? 1
               : 0;
}

// Only the code is seen, not the load type: 5 gives M, while 0, 6 and negative codes give N.
const char* LoadDirectionLetter(int direction) {
    // Keep in direction-code order 1..5; every other code is listed as N.
    static const char* const kLetters[] = {"X", "Y", "Z", "L", "M"};
    if (direction >= 1 && direction <= 5) return kLetters[direction - 1];
    return "N";
}
