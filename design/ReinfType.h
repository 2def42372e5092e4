#pragma once
// Reinforcement types (CReinfType: bundles, bars at a spacing, or an area per metre) and shear
// reinforcement types (CShearReinfType) of a project, owned by the project root by number.
// Kinds: 1 bundles, 2 bars at a spacing, 3 area with bars and spacing, 4 area with derived spacing.
// This is the data model as far as the model's lists need it.

class CReinfType {
public:
    CReinfType() = default;
    CReinfType(int no, int kind) : m_No(no), m_Type(kind) {}
    CReinfType(const CReinfType&) = default;
    CReinfType& operator=(const CReinfType&) = default;
    virtual ~CReinfType() = default;

    int GetNo() const { return m_No; }
    void SetNo(int no) { m_No = no; }
    int GetType() const { return m_Type; }
    // Steel area of the type (m2); kind 3 gives a group's area by the type.
    double GetArea() const { return m_Area; }
    void SetArea(double area) { m_Area = area; }

private:
    int m_No = 0;
    int m_Type = 1;
    double m_Area = 0.0;
};

class CShearReinfType {
public:
    CShearReinfType() = default;
    CShearReinfType(int no, int kind) : m_No(no), m_Type(kind) {}
    CShearReinfType(const CShearReinfType&) = default;
    CShearReinfType& operator=(const CShearReinfType&) = default;
    virtual ~CShearReinfType() = default;

    int GetNo() const { return m_No; }
    void SetNo(int no) { m_No = no; }
    int GetType() const { return m_Type; }

private:
    int m_No = 0;
    int m_Type = 1;
};
