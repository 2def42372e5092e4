#pragma once
// Design parameter sets of a project: concrete (CConcrDesPar), structural steel (CSteelDesPar),
// reinforcement (CReinfDesPar), prestressing (CPrestDesPar) and section (CSectDesPar).
//
// The project root owns the sets in its lists, one number per set. This is the data model as far
// as the model's lists need it (number and name); the factors and limits of each set belong to the
// design-data operations.
#include <string>

#include "design/MatPar.h"

class CConcrDesPar : public CParSetBase {
public:
    CConcrDesPar() = default;
    CConcrDesPar(int no, const std::string& name) : CParSetBase(no, name) {}
};

class CSteelDesPar : public CParSetBase {
public:
    CSteelDesPar() = default;
    explicit CSteelDesPar(int no) : CParSetBase(no, "") {}
};

class CReinfDesPar : public CParSetBase {
public:
    CReinfDesPar() = default;
    CReinfDesPar(int no, const std::string& name) : CParSetBase(no, name) {}
};

class CPrestDesPar : public CParSetBase {
public:
    CPrestDesPar() = default;
    CPrestDesPar(int no, const std::string& name) : CParSetBase(no, name) {}
};

class CSectDesPar : public CParSetBase {
public:
    CSectDesPar() = default;
    CSectDesPar(int no, const std::string& name) : CParSetBase(no, name) {}

    // Buckling lengths (m), lateral buckling lengths (m) and lateral moment factors about y and x,
    // read by the buckling-length fold (CStructure::CalculateBucklingLenghts).
    double GetLeY() const { return m_LeY; }
    void SetLeY(double v) { m_LeY = v; }
    double GetLeX() const { return m_LeX; }
    void SetLeX(double v) { m_LeX = v; }
    double GetLvY() const { return m_LvY; }
    void SetLvY(double v) { m_LvY = v; }
    double GetLvX() const { return m_LvX; }
    void SetLvX(double v) { m_LvX = v; }
    double GetLatMomY() const { return m_LatMomY; }
    void SetLatMomY(double v) { m_LatMomY = v; }
    double GetLatMomX() const { return m_LatMomX; }
    void SetLatMomX(double v) { m_LatMomX = v; }

private:
    double m_LeY = 0.0, m_LeX = 0.0, m_LvY = 0.0, m_LvX = 0.0, m_LatMomY = 0.0, m_LatMomX = 0.0;
};
