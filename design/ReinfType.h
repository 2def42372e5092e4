#pragma once
// Reinforcement types (CReinfType: bundles, bars at a spacing, or an area per metre) and shear
// reinforcement types (CShearReinfType) of a project, owned by the project root by number.
// Kinds: 1 bundles, 2 bars at a spacing, 3 area with bars and spacing, 4 area with derived spacing.
// Diameters and spacings in mm, areas in mm² per metre of width. Number 0 marks an unset type.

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
    void SetType(int kind) { m_Type = kind; }
    // Reinforcement area per metre of width (mm²/m), kind 3.
    double GetArea() const { return m_Area; }
    void SetArea(double area) { m_Area = area; }
    double GetBarsPrBundle() const { return m_BarsPrBundle; }
    void SetBarsPrBundle(double v) { m_BarsPrBundle = v; }
    int GetBundleCount() const { return m_BundleCount; }
    void SetBundleCount(int v) { m_BundleCount = v; }
    double GetSpacing() const { return m_Spacing; }  // mm
    void SetSpacing(double v) { m_Spacing = v; }
    double GetDiameter() const { return m_Diameter; }  // mm
    void SetDiameter(double v) { m_Diameter = v; }

private:
    int m_No = 0;
    int m_Type = 1;
    double m_BarsPrBundle = 0.0;
    int m_BundleCount = 0;
    double m_Spacing = 0.0;
    double m_Area = 0.0;
    double m_Diameter = 0.0;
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
    void SetType(int kind) { m_Type = kind; }
    double GetBarsPrBundle() const { return m_BarsPrBundle; }
    void SetBarsPrBundle(double v) { m_BarsPrBundle = v; }
    double GetSpacing() const { return m_Spacing; }  // mm
    void SetSpacing(double v) { m_Spacing = v; }
    double GetDiameter() const { return m_Diameter; }  // mm
    void SetDiameter(double v) { m_Diameter = v; }

private:
    int m_No = 0;
    int m_Type = 1;
    double m_BarsPrBundle = 0.0;
    double m_Spacing = 0.0;
    double m_Diameter = 0.0;
};
