#pragma once
// Reinforcement types (CReinfType: bundles, bars at a spacing, or an area per metre) and shear
// reinforcement types (CShearReinfType) of a project, owned by the project root by number.
// Kinds: 1 bundles, 2 bars at a spacing, 3 area with bars and spacing, 4 area with derived spacing.
// Diameters and spacings in mm, areas in mm² per metre of width. Number 0 marks an unset type.
// Both describe themselves for listings and windows ("5x(2Ø25)", "1Ø16c200") in UTF-8.
#include <string>

// The diameter sign (U+00D8) and the text of an unset type.
inline constexpr const char* kDiameterSign = "\xC3\x98";
inline constexpr const char* kVoidTypeText = "<void>";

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

    // "<void>" for number 0; kind 1 "5x(2Ø25)", kind 2 "1Ø16c200", kinds 3 and 4 "As=1005
    // (1Ø16c200)" (an area whose spacing was derived reads like one given with its spacing); any
    // other kind "". Bars per bundle 1 to 4 without decimals, others with one.
    std::string GetDescription() const;
    // 1 when kind, bars per bundle and bundle count are equal and spacing, area and diameter
    // differ by at most 1e-5; the numbers are not compared.
    int IsAllDataEqual(const CReinfType* other) const;

    // Value i (1 to 4) of the type's command line, in the order of the line's positions 3 to 6, so
    // that the written line reads back to the same type: kind 1 bundle count, bars per bundle,
    // diameter; kind 2 bars per bundle, diameter, spacing; kind 3 area, bars per bundle, diameter,
    // spacing; kind 4 area, bars per bundle, diameter (its spacing is derived on reading). Any
    // other index or kind: 0.
    double GetValue(int i) const {
        switch (m_Type) {
        case 1: return i == 1 ? m_BundleCount : i == 2 ? m_BarsPrBundle : i == 3 ? m_Diameter : 0.0;
        case 2: return i == 1 ? m_BarsPrBundle : i == 2 ? m_Diameter : i == 3 ? m_Spacing : 0.0;
        case 3: return i == 1 ? m_Area : i == 2 ? m_BarsPrBundle : i == 3 ? m_Diameter : i == 4 ? m_Spacing : 0.0;
        case 4: return i == 1 ? m_Area : i == 2 ? m_BarsPrBundle : i == 3 ? m_Diameter : 0.0;
        default: return 0.0;
        }
    }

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
    int GetBundleCount() const { return m_BundleCount; }
    void SetBundleCount(int v) { m_BundleCount = v; }
    double GetArea() const { return m_Area; }  // mm²/m
    void SetArea(double v) { m_Area = v; }

    // "<void>" for number 0; kind 2 "1Ø10c200"; any other kind "".
    std::string GetDescription() const;
    // As for the reinforcement types: every value but the number, lengths within 1e-5.
    int IsAllDataEqual(const CShearReinfType* other) const;

private:
    int m_No = 0;
    int m_Type = 1;
    double m_BarsPrBundle = 0.0;
    int m_BundleCount = 0;
    double m_Spacing = 0.0;
    double m_Area = 0.0;
    double m_Diameter = 0.0;
};

// The values a numbered type must hold, one rule for a command line (REINFTYP, SHRETYP) and a
// document line alike; number 0, the unset type of each kind, holds none. Bars per bundle 0.5 to 4;
// counts, diameters and spacings as each kind needs them.
inline bool IsValidReinfType(const CReinfType& t) {
    if (t.GetNo() == 0) return true;
    const double bars = t.GetBarsPrBundle();
    if (!(t.GetNo() > 0 && bars >= 0.5 && bars <= 4.0)) return false;
    switch (t.GetType()) {
    case 1: return t.GetBundleCount() >= 0 && t.GetDiameter() >= 1.0;
    case 2: return t.GetDiameter() > 0.0 && t.GetSpacing() >= 1.0;
    case 3: return t.GetArea() >= 0.0 && t.GetDiameter() > 0.0 && t.GetSpacing() >= 2.0;
    case 4: return t.GetArea() >= 0.0 && t.GetDiameter() > 0.0 && t.GetSpacing() > 0.0;
    default: return false;
    }
}

inline bool IsValidShearReinfType(const CShearReinfType& t) {
    if (t.GetNo() == 0) return true;
    const double bars = t.GetBarsPrBundle();
    return t.GetNo() > 0 && bars >= 0.5 && bars <= 4.0 && t.GetDiameter() >= 1.0 && t.GetSpacing() >= 1.0;
}
