#pragma once
// CAxial: an axial force with its two end moments stored on an element, either given directly
// (type 1) or taken from a load case and factor, by a pre-analysis (type 2) or from stored results
// (type 3). The element's axial force is the sum over its records.
//
// Owned by its element's axial list; the element pointer is not owned and counts only while that
// element still carries the record's element number.
class CElement;

class CAxial {
public:
    CAxial() = default;
    CAxial(int elementNo, int type) : m_ElementNo(elementNo), m_Type(type) {}
    // Type 1: values given directly.
    CAxial(CElement* element, double axial, double ml, double mn);
    // Type 2: from the pre-analysis of the load case, times the factor.
    CAxial(CElement* element, int loadcase, double factor);
    CAxial(const CAxial& other) = default;
    CAxial& operator=(const CAxial& other) = default;
    virtual ~CAxial() = default;

    void SetElementNo(int no) { m_ElementNo = no; }
    int GetElementNo() const { return m_ElementNo; }
    void SetType(int type) { m_Type = type; }
    int GetType() const { return m_Type; }
    void SetAxialValue(double v) { m_Axial = v; }
    double GetAxialValue() const { return m_Axial; }
    void SetMLValue(double v) { m_ML = v; }
    double GetMLValue() const { return m_ML; }
    void SetMNValue(double v) { m_MN = v; }
    double GetMNValue() const { return m_MN; }
    void SetLoadcaseNo(int no) { m_LoadcaseNo = no; }
    int GetLoadcaseNo() const { return m_LoadcaseNo; }
    void SetLoadcaseFac(double f) { m_LoadcaseFac = f; }
    double GetLoadcaseFac() const { return m_LoadcaseFac; }
    void SetElemPtr(CElement* element) { m_Element = element; }
    // The stored element while it still carries the record's element number, else null.
    CElement* GetElementPtr() const;

private:
    int m_ElementNo = 0;
    int m_Type = 0;
    double m_Axial = 0.0;  // kN
    double m_ML = 0.0;
    double m_MN = 0.0;
    int m_LoadcaseNo = 0;
    double m_LoadcaseFac = 0.0;
    CElement* m_Element = nullptr;  // not owned
};
