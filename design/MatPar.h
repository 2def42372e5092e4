#pragma once
// Material parameter sets of a project: concrete (CConcrMatPar), structural steel (CSteelMatPar),
// reinforcing steel (CReinfMatPar) and prestressing steel (CPrestMatPar).
//
// The project root owns the sets in its lists, one number per set. A set keeps a non-owning pointer
// to its model and never deletes it; the design code is asked of that model at every call, never
// stored, so a set without a model derives nothing and its laws give 0. Strengths and moduli are
// kN/m² and strains plain ratios (0.0035) in the fields; the steel laws of reinforcement take their
// strains in per mille, as the design engine passes them.
#include <functional>
#include <string>

class CStructure;

// Number, name and model binding shared by every parameter set.
// How a material set speaks to the user: text, message kind and mode, as the owner's message log
// takes them.
using MatMessageFn = std::function<void(const std::string& text, int kind, int mode)>;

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

protected:
    // What a set asks of its owner, the project root, which defines both beside itself
    // (model/MatParOwner.cpp): the concrete design code (0 without an owner) and the owner's message
    // log (a sink that drops every message without an owner).
    int OwnerConcrCode() const;
    MatMessageFn OwnerMessages() const;

private:
    int m_No = 0;
    std::string m_Name;
    CStructure* m_Structure = nullptr;  // not owned
};

// One branch of the concrete law: on lo < eps <= hi (plain ratios, compression negative) the stress
// (kN/m²) is
//     (c[0] + c[1] eps + c[2] eps² + k max(x0 + x1 eps, 0)^p) / (g0 + g1 r^(1/4)),
//     r = (eps - r0) / (r1 - r0),
// a polynomial of degree two and a power of a linear function over a divisor that is constant (g1
// 0) on every branch but the curved one of BBK94, whose material factor changes along it. Between
// its kinks every law is of this form, so a section's sums can integrate each branch exactly. lo is
// -HUGE_VAL on the branch that runs on past the ultimate strain.
struct ConcreteBranch {
    double lo = 0.0, hi = 0.0;
    double c[3] = {0.0, 0.0, 0.0};
    double k = 0.0, x0 = 0.0, x1 = 0.0, p = 1.0;
    double g0 = 1.0, g1 = 0.0, r0 = 0.0, r1 = 1.0;
    double Stress(double eps) const;
};
// At most this many branches make a law (the plateau, the curve and the two straight branches).
constexpr int kMaxConcreteBranches = 4;

// One concrete. Several fields carry two names (NS 3473 / NS-EN 1992-1-1): both read and write the
// same value.
class CConcrMatPar : public CParSetBase {
public:
    CConcrMatPar() = default;
    CConcrMatPar(int no, const std::string& name) : CParSetBase(no, name) {}
    // fck in MPa; with a structure the derived values of its code are computed (codes 103 and 104
    // leave them to the creator).
    CConcrMatPar(int no, const std::string& name, double fck, int lwa, double density, CStructure* structure);

    double GetFck() const { return m_Fck; }
    void SetFck(double v) { m_Fck = v; }
    // The strength the set is graded by, as the user gave it (kN/m²): the cylinder strength under
    // the codes whose sets are made from it (105, 106; GetFck holds the cube strength there), else
    // GetFck.
    double GetGradeStrength(int concreteCode) const {
        return concreteCode == 105 || concreteCode == 106 ? m_Fcck : m_Fck;
    }
    double GetFcck() const { return m_Fcck; }
    void SetFcck(double v) { m_Fcck = v; }
    double GetFcn() const { return m_Fcn; }
    void SetFcn(double v) { m_Fcn = v; }
    double GetFcm() const { return m_Fcn; }
    void SetFcm(double v) { m_Fcn = v; }
    double GetFtn() const { return m_Ftn; }
    void SetFtn(double v) { m_Ftn = v; }
    double GetFctm() const { return m_Ftn; }
    void SetFctm(double v) { m_Ftn = v; }
    double GetEcn() const { return m_Ecn; }
    void SetEcn(double v) { m_Ecn = v; }
    double GetEcm() const { return m_Ecn; }
    void SetEcm(double v) { m_Ecn = v; }
    double GetEck() const { return m_Eck; }
    void SetEck(double v) { m_Eck = v; }
    double GetRho() const { return m_Rho; }
    void SetRho(double v) { m_Rho = v; }
    double GetEpsco() const { return m_Epsco; }
    void SetEpsco(double v) { m_Epsco = v; }
    double GetEpsc2() const { return m_Epsco; }
    void SetEpsc2(double v) { m_Epsco = v; }
    double GetEpscu() const { return m_Epscu; }
    void SetEpscu(double v) { m_Epscu = v; }
    double GetEpscu2() const { return m_Epscu; }
    void SetEpscu2(double v) { m_Epscu = v; }
    double GetM() const { return m_M; }
    void SetM(double v) { m_M = v; }
    double GetN() const { return m_M; }
    void SetN(double v) { m_M = v; }
    double GetAlpha() const { return m_Alpha; }
    void SetAlpha(double v) { m_Alpha = v; }
    double GetRH() const { return m_RH; }
    void SetRH(double v) { m_RH = v; }
    int GetCementClass() const { return m_CementClass; }
    void SetCementClass(int v) { m_CementClass = v; }
    double GetK2() const { return m_K2; }
    void SetK2(double v) { m_K2 = v; }
    double GetPoissonRatio() const { return m_PoissonRatio; }
    void SetPoissonRatio(double v) { m_PoissonRatio = v; }
    int GetLwa() const { return m_Lwa; }
    void SetLwa(int v) { m_Lwa = v; }
    // kN/m²; a negative stored value stands for the code's modulus Ecn.
    void SetYoungsModulus(double e) { m_YoungsModulus = e; }
    double GetYoungsModulus() const { return m_YoungsModulus >= 0.0 ? m_YoungsModulus : m_Ecn; }
    double GetStoredYoungsModulus() const { return m_YoungsModulus; }
    // 1 for a stored -1 (its whole part), compared without a cast that a modulus of any size
    // would overflow.
    int GetUseDefaultYoungsModulus() const { return m_YoungsModulus > -2.0 && m_YoungsModulus <= -1.0 ? 1 : 0; }

    double GetFctk05() const { return 0.7 * m_Ftn; }
    double GetFctk95() const { return 1.3 * m_Ftn; }
    double GetFtk() const;

    // Derives the fields from fck (MPa) by the owner's design code; nothing without an owner.
    void CalculateParam(int lwa, double density, double fck);
    // The same by the concrete design code `code`; limits exceeded are told through `message`.
    void CalculateParam(int code, const MatMessageFn& message, int lwa, double density, double fck);
    // Compressive stress (kN/m², negative) at the strain eps (negative in compression); 0 for
    // eps >= 0 and without an owner. gammaLinear: the factor of the linear branch (null: gammaC).
    double SigC(int limitState, double acc, double gammaC, double eps, const double* gammaLinear) const;
    // The branches SigC is made of for the same arguments, from the most compressed up to eps = 0
    // (beyond it the law is 0), into `out` (kMaxConcreteBranches); their number, 0 without an owner
    // or under a code without a law. SigC is evaluated from them, so the two cannot disagree.
    int SigCBranches(int limitState, double acc, double gammaC, const double* gammaLinear, ConcreteBranch* out) const;
    // The values the law of the owner's code reads that the set does not hold (0 or below), as a
    // message names them ("fcn 0.0 MPa, epscu 0.00 per mille"); "" when it holds them all, and
    // under a code without a law.
    std::string MissingLawValues() const;
    // Appends the law of SigC without material factors as a table of nPoints rows from 0 to 1.5
    // times the ultimate strain, lines ended by "\n" (the text of a dialog's edit box). 0 and
    // nothing appended without an owner or with fewer than two points.
    int ListStrainStress(int limitState, int nPoints, std::string& text) const;

private:
    double m_Fck = 0.0, m_Fcck = 0.0, m_Fcn = 0.0, m_Ftn = 0.0, m_Ecn = 0.0, m_Eck = 0.0;
    double m_Rho = 0.0;
    double m_Epsco = 0.0, m_Epscu = 0.0, m_M = 0.0;
    double m_Alpha = 1e-5;
    double m_RH = 70.0;
    int m_CementClass = 1;
    double m_K2 = 0.15;
    double m_YoungsModulus = -1.0;
    double m_PoissonRatio = 0.2;
    int m_Lwa = 0;
};

// One structural steel. The first four or five characters of the name give the grade that
// GetFy(thickness) reads.
class CSteelMatPar : public CParSetBase {
public:
    CSteelMatPar() : CParSetBase(1, "") {}
    CSteelMatPar(int no, const std::string& name) : CParSetBase(no, name) {}
    // fy, es in kN/m²; epssu a ratio.
    CSteelMatPar(int no, const std::string& name, double fy, double es, double epssu);
    // Strengths from the grade table (10101 ... 10404; any other code gives 370000/235000).
    CSteelMatPar(int no, int gradeCode, const std::string& name);

    double GetFb() const { return m_Fb; }
    void SetFb(double v) { m_Fb = v; }
    double GetFy() const { return m_Fy; }
    void SetFy(double v) { m_Fy = v; }
    double GetEs() const { return m_Es; }
    void SetEs(double v) { m_Es = v; }
    double GetEy() const { return m_Ey; }
    void SetEy(double v) { m_Ey = v; }
    double GetRho() const { return m_Rho; }
    void SetRho(double v) { m_Rho = v; }
    double GetEpssu() const { return m_Epssu; }
    void SetEpssu(double v) { m_Epssu = v; }
    double GetAlpha() const { return m_Alpha; }
    void SetAlpha(double v) { m_Alpha = v; }
    double GetYoungsModulus() const { return m_YoungsModulus; }  // kN/m²
    void SetYoungsModulus(double e) { m_YoungsModulus = e; }
    double GetPoissonRatio() const { return m_PoissonRatio; }
    void SetPoissonRatio(double v) { m_PoissonRatio = v; }
    double GetGModulus() const { return m_GModulus; }
    void SetGModulus(double v) { m_GModulus = v; }
    double GetTemperature() const { return m_Temperature; }
    void SetTemperature(double v) { m_Temperature = v; }
    int GetCalcOption() const { return m_CalcOption; }
    void SetCalcOption(int v) { m_CalcOption = v; }

    // Yield strength (kN/m²) of the set's grade for a plate thickness in mm.
    double GetFy(double thicknessMm) const;
    // Stress (kN/m²) at the strain eps (ratio, tension positive).
    double SigS(double eps) const;

private:
    double m_Fb = 0.0, m_Fy = 0.0, m_Es = 0.0, m_Ey = 0.0, m_Rho = 0.0, m_Epssu = 0.0, m_Alpha = 0.0;
    double m_YoungsModulus = 0.0, m_PoissonRatio = 0.0, m_GModulus = 0.0, m_Temperature = 0.0;
    int m_CalcOption = 0;
};

// Layout shared by reinforcing and prestressing steel.
class CBarSteelMatPar : public CParSetBase {
public:
    CBarSteelMatPar(int no, const std::string& name, double fsk, double esk, double epssu, int cls, double ft)
        : CParSetBase(no, name), m_Fsk(fsk), m_Esk(esk), m_Epssu(epssu), m_Class(cls), m_Ft(ft)
    {
    }

    double GetFsk() const { return m_Fsk; }
    void SetFsk(double v) { m_Fsk = v; }
    double GetEsk() const { return m_Esk; }
    void SetEsk(double v) { m_Esk = v; }
    double GetEpssu() const { return m_Epssu; }
    void SetEpssu(double v) { m_Epssu = v; }
    int GetClass() const { return m_Class; }
    void SetClass(int v) { m_Class = v; }
    int GetCurve() const { return m_Curve; }
    void SetCurve(int v) { m_Curve = v; }
    double GetFt() const { return m_Ft; }
    void SetFt(double v) { m_Ft = v; }

private:
    double m_Fsk, m_Esk, m_Epssu;
    int m_Class;
    int m_Curve = 1;  // 1 inclined top branch up to Ft, 2 horizontal at the yield strength
    double m_Ft;
};

class CReinfMatPar : public CBarSteelMatPar {
public:
    CReinfMatPar() : CBarSteelMatPar(0, "", 500000.0, 2e8, 0.01, 3, 500000.0) {}
    CReinfMatPar(int no, const std::string& name) : CBarSteelMatPar(no, name, 500000.0, 2e8, 0.01, 3, 500000.0) {}
    // Strengths in MPa.
    CReinfMatPar(int no, const std::string& name, double fsk, CStructure* structure);
    CReinfMatPar(int no, const std::string& name, double fsk, int steelClass, int curve, double ft,
                 CStructure* structure);

    // Stress (kN/m²) of a bar; strains in per mille (eps without the prestrain eps0). beyondLimit,
    // when given, is 1 after the strain passed the ultimate strain on the inclined curve.
    double SigS(double gamma, double eps, double epsU, double eps0, const double* gammaE, int* beyondLimit) const;
};

class CPrestMatPar : public CBarSteelMatPar {
public:
    CPrestMatPar() : CBarSteelMatPar(0, "", 1.67e6, 1.95e8, 0.02, 1, 1.86e6) {}
    CPrestMatPar(int no, const std::string& name) : CBarSteelMatPar(no, name, 1.67e6, 1.95e8, 0.02, 1, 1.86e6) {}
    CPrestMatPar(int no, const std::string& name, double fsk, CStructure* structure);
    CPrestMatPar(int no, const std::string& name, double fsk, int steelClass, int curve, double ft,
                 CStructure* structure);

    // Stress (kN/m²) of a cable; strains in per mille.
    double SigS(double gamma, double eps, double epsU, double eps0, const double* gammaE) const;
    // Stress that the section strain eps adds in a bonded cable prestrained by eps0.
    double SigP(double gamma, double eps, double epsU, double eps0) const;
};
