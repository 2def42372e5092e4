// CStressPoint: a stress-recovery point of a cross-section, on a line element. It
// carries two influence vectors of six components (PL, PM, PN, ML, MM, MN order):
// the normal and the shear stress that a unit value of each section-force component
// causes at the point. Line elements own their stress points; a stress point never
// points anywhere.
#pragma once

#include <memory>
#include <vector>

class CStressPoint {
public:
    CStressPoint() = default;
    CStressPoint(int no, double xOverL) : m_No(no), m_XoverL(xOverL) {}
    CStressPoint(int no, double x, double y, double z, double xOverL) : m_No(no), m_X(x), m_Y(y), m_Z(z), m_XoverL(xOverL) {}
    CStressPoint(int no, double x, double y, double z, double xOverL, const double* normal, const double* shear);
    // The stored stress results are not copied: a copy starts with zero results.
    CStressPoint(const CStressPoint& other);
    CStressPoint& operator=(const CStressPoint&) = delete;
    virtual ~CStressPoint() = default;

    void SetNo(int v) { m_No = v; }
    int GetNo() const { return m_No; }
    void SetX(double v) { m_X = v; }
    double GetX() const { return m_X; }
    void SetY(double v) { m_Y = v; }
    double GetY() const { return m_Y; }
    void SetZ(double v) { m_Z = v; }
    double GetZ() const { return m_Z; }
    void SetXoverL(double v) { m_XoverL = v; }
    double GetXoverL() const { return m_XoverL; }
    void SetStressVectors(const double* normal, const double* shear);
    void GetStressVectors(double* normal, double* shear) const;
    // Stored stress results (drawn by the stress diagrams); zero until written.
    const double* GetStoredStress1() const { return m_Stored1; }
    const double* GetStoredStress2() const { return m_Stored2; }
    // The result extremes keep their running maxima in the first set and minima in the second.
    void SetStoredStress1(const double values[6]) {
        for (int i = 0; i < 6; ++i) m_Stored1[i] = values[i];
    }
    void SetStoredStress2(const double values[6]) {
        for (int i = 0; i < 6; ++i) m_Stored2[i] = values[i];
    }

    // result[0] normal stress, [1] shear stress, [2] equivalent (von Mises) stress,
    // [3..5] zero. The sixth force component enters the normal stress with reversed sign.
    int CalcStresses(const double* forces, double* result) const;

private:
    int m_No = 0;
    double m_X = 0.0, m_Y = 0.0, m_Z = 0.0;
    double m_XoverL = 0.0;
    double m_Normal[6] = {};
    double m_Shear[6] = {};
    double m_Stored1[6] = {};
    double m_Stored2[6] = {};
};

using CStressPointList = std::vector<std::unique_ptr<CStressPoint>>;
