#pragma once
// Material parameter sets of a project: concrete (CConcrMatPar), structural steel (CSteelMatPar),
// reinforcing steel (CReinfMatPar) and prestressing steel (CPrestMatPar).
//
// The project root owns the sets in its lists, one number per set. A set keeps a non-owning pointer
// to its model (for the design code) and never deletes it. Strengths and moduli are kN/m² in the
// model; the Young's modulus getters answer in MPa as the frame's material expects.
// This is the data model as far as the model's lists need it; the code-dependent values are
// derived by the design-data operations.
#include <string>

class CStructure;

// Number, name and model binding shared by every parameter set.
class CParSetBase {
public:
    CParSetBase() = default;
    CParSetBase(int no, const std::string& name) : m_No(no), m_Name(name) {}
    CParSetBase(const CParSetBase&) = default;
    CParSetBase& operator=(const CParSetBase&) = default;
    virtual ~CParSetBase() = default;

    int GetNo() const { return m_No; }
    void SetNo(int no) { m_No = no; }
    std::string GetName() const { return m_Name; }
    void SetName(const std::string& name) { m_Name = name; }
    CStructure* GetStructure() const { return m_Structure; }
    void SetStructure(CStructure* s) { m_Structure = s; }

private:
    int m_No = 0;
    std::string m_Name;
    CStructure* m_Structure = nullptr;  // not owned
};

class CConcrMatPar : public CParSetBase {
public:
    CConcrMatPar() = default;
    CConcrMatPar(int no, const std::string& name) : CParSetBase(no, name) {}
    // MPa; -1 means the design code's value.
    double GetYoungsModulus() const { return m_YoungsModulus; }
    void SetYoungsModulus(double e) { m_YoungsModulus = e; }

private:
    double m_YoungsModulus = -1.0;
};

class CSteelMatPar : public CParSetBase {
public:
    CSteelMatPar() = default;
    CSteelMatPar(int no, const std::string& name) : CParSetBase(no, name) {}
    double GetYoungsModulus() const { return m_YoungsModulus; }  // MPa
    void SetYoungsModulus(double e) { m_YoungsModulus = e; }

private:
    double m_YoungsModulus = 0.0;  // set from the steel grade
};

class CReinfMatPar : public CParSetBase {
public:
    CReinfMatPar() = default;
    CReinfMatPar(int no, const std::string& name) : CParSetBase(no, name) {}
};

class CPrestMatPar : public CParSetBase {
public:
    CPrestMatPar() = default;
    CPrestMatPar(int no, const std::string& name) : CParSetBase(no, name) {}
};
