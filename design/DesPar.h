/*
 * Supplies the safety factors, strain limits and section settings that a design calculation looks
 * up by set and by limit state. In the material sets, bulk setters and single setters write the
 * same fields, and GetGamma picks one of those fields from a limit-state number, so a changed
 * factor shows in the next lookup. Reinforcement and prestressing share one implementation and
 * differ only in the starting values their constructors pass down. Setters store what they are
 * given without judging it; only the strain setters check their index. Section settings stand
 * apart: some of their fields are reached under several names, so the last writer decides what the
 * other names read.
 */
#pragma once
// Design parameter sets of a project: concrete (CConcrDesPar), structural steel (CSteelDesPar),
// reinforcement (CReinfDesPar), prestressing (CPrestDesPar) and section (CSectDesPar).
//
// The project root owns the sets in its lists, one number per set. The sets are plain data: nothing
// inside a set derives one field from another. Limit-state indices: 1 ULS, 2 PLS, 3 SLS (4 FLS for
// steel). Limit strains are positive ratios (0.0035).
#include <string>

#include "design/MatPar.h"
#include "platform/NumberRange.h"

// Holds the three partial factors as separate members but the strain limits as an array indexed
// directly by limit state, so slot 1 is ULS and no shift is needed.
class CConcrDesPar : public CParSetBase {
public:
    CConcrDesPar() : CParSetBase(1, "") {}
    // The initializer replaces the member default of 1.0, so a set made with a number and name
    // starts with a PLS factor of 1.2, while the default constructor leaves it at 1.0.
    CConcrDesPar(int no, const std::string& name) : CParSetBase(no, name), m_GammaPLS(1.2) {}

    // Takes the factors in the order ULS, PLS, SLS, so g[0] belongs to limit state 1. The array
    // parameter is really a pointer: the caller must supply three readable values, as the compiler
    // does not check the length.
    void SetGamma(const double g[3])
    {
        m_GammaULS = g[0];
        m_GammaPLS = g[1];
        m_GammaSLS = g[2];
    }
    double GetGammaULS() const { return m_GammaULS; }
    void SetGammaULS(double v) { m_GammaULS = v; }
    double GetGammaPLS() const { return m_GammaPLS; }
    void SetGammaPLS(double v) { m_GammaPLS = v; }
    double GetGammaSLS() const { return m_GammaSLS; }
    void SetGammaSLS(double v) { m_GammaSLS = v; }
    // The factor of a limit state; limit state 1 with modulusFactor gives the reduced factor of the
    // linear branch of the NS 3473 law. Other limit states: -1.
    double GetGamma(int limitState, int modulusFactor) const
    {
        // Any nonzero modulusFactor counts as yes. With the default ULS factor 1.4 the reduced
        // value is 1.2 * 1.4 / 1.5 = 1.12; a ULS factor of 1.5 gives exactly 1.2. The result
        // follows the stored factor, so SetGammaULS changes both answers.
        if (limitState == 1)
            return modulusFactor ? 1.2 * m_GammaULS / 1.5 : m_GammaULS;
        if (limitState == 2)
            return m_GammaPLS;
        if (limitState == 3)
            return m_GammaSLS;
        return -1.0;
    }
    void SetEpslim(int i, double v)
    {
        // An index outside 0..3 is dropped silently, which protects the array bounds but gives the
        // caller no sign that nothing was stored.
        if (i >= 0 && i < 4)
            m_Epslim[i] = v;
    }
    // Since limit strains are kept as positive ratios, -1.0 cannot be mistaken for one; callers
    // must test for it before calculating with the result.
    double GetEpslim(int i) const { return (i >= 0 && i < 4) ? m_Epslim[i] : -1.0; }
    double GetAcc() const { return m_Acc; }
    void SetAcc(double v) { m_Acc = v; }
    double GetAct() const { return m_Act; }
    void SetAct(double v) { m_Act = v; }

private:
    double m_GammaULS = 1.4, m_GammaPLS = 1.0, m_GammaSLS = 1.0;
    // Index 0 unused; every creator sets 1..3, the default is the usual ultimate strain.
    double m_Epslim[4] = {0.0, 0.0035, 0.0035, 0.0035};
    double m_Acc = 0.85, m_Act = 0.85;
};

// Layout shared by reinforcement and prestressing design sets.
class CSteelLawDesPar : public CParSetBase {
public:
    // The sole constructor fills the members that have no default of their own, so a derived class
    // has to choose all five values. One epslim is copied to limit states 1, 2 and 3, which can be
    // changed separately afterwards; slot 0 stays a 0.0 placeholder.
    CSteelLawDesPar(int no, const std::string& name, double bond, double kt, double wk, double cover, double epslim)
        : CParSetBase(no, name), m_BondCoeff(bond), m_Kt(kt), m_WkMax(wk), m_Cover(cover),
          m_Epslim{0.0, epslim, epslim, epslim}
    {
    }

    void SetGamma(const double g[3])
    {
        m_GammaULS = g[0];
        m_GammaPLS = g[1];
        m_GammaSLS = g[2];
    }
    // Writes three values in the order SetGamma reads them, so a set's factors can be copied to
    // another set through one array. The caller owns the array.
    void GetGamma(double g[3]) const
    {
        g[0] = m_GammaULS;
        g[1] = m_GammaPLS;
        g[2] = m_GammaSLS;
    }
    double GetGammaULS() const { return m_GammaULS; }
    void SetGammaULS(double v) { m_GammaULS = v; }
    double GetGammaPLS() const { return m_GammaPLS; }
    void SetGammaPLS(double v) { m_GammaPLS = v; }
    double GetGammaSLS() const { return m_GammaSLS; }
    void SetGammaSLS(double v) { m_GammaSLS = v; }
    // Same selection as in the concrete set, but the ULS reduction uses 1.05 / 1.15. The default
    // 1.25 gives 1.05 * 1.25 / 1.15, about 1.141, with modulusFactor on. PLS and SLS ignore that
    // flag, and an unknown limit state gives -1.0.
    double GetGamma(int limitState, int modulusFactor) const
    {
        if (limitState == 1)
            return modulusFactor ? 1.05 * m_GammaULS / 1.15 : m_GammaULS;
        if (limitState == 2)
            return m_GammaPLS;
        if (limitState == 3)
            return m_GammaSLS;
        return -1.0;
    }
    void SetEpslim(int i, double v)
    {
        if (i >= 0 && i < 4)
            m_Epslim[i] = v;
    }
    // An index outside 1..3 answers 0.0 here, not the -1.0 of the concrete and structural steel
    // sets, so a test for a negative value does not catch a bad index.
    double GetEpslim(int i) const { return (i >= 1 && i <= 3) ? m_Epslim[i] : 0.0; }
    double GetK1() const { return m_K1; }
    void SetK1(double v) { m_K1 = v; }
    double GetBondCoeff() const { return m_BondCoeff; }
    void SetBondCoeff(double v) { m_BondCoeff = v; }
    double GetKt() const { return m_Kt; }
    void SetKt(double v) { m_Kt = v; }
    double GetWkMax() const { return m_WkMax; }  // mm
    void SetWkMax(double v) { m_WkMax = v; }
    double GetSrmMax() const { return m_SrmMax; }  // mm
    void SetSrmMax(double v) { m_SrmMax = v; }
    double GetCover() const { return m_Cover; }  // mm
    void SetCover(double v) { m_Cover = v; }
    int GetScaleWk() const { return m_ScaleWk; }
    void SetScaleWk(int v) { m_ScaleWk = v; }

private:
    double m_GammaULS = 1.25, m_GammaPLS = 1.1, m_GammaSLS = 1.0;
    double m_K1 = 0.4;
    double m_BondCoeff, m_Kt, m_WkMax;
    double m_SrmMax = 135.0;
    double m_Cover;
    int m_ScaleWk = 0;
    double m_Epslim[4];
};

// Starts with a crack width limit of 0.3 mm, a cover of 55 mm and a limit strain of 0.005 in all
// three limit states. The default constructor delegates, so both ways of making a set give the
// same values.
class CReinfDesPar : public CSteelLawDesPar {
public:
    CReinfDesPar() : CReinfDesPar(1, "") {}
    CReinfDesPar(int no, const std::string& name) : CSteelLawDesPar(no, name, 0.75, 1.5, 0.3, 55.0, 0.005) {}
};

// Starts with a tighter crack width limit than reinforcement, 0.2 mm, a larger cover of 65 mm and
// twice the limit strain, 0.01. The partial factors, K1 and the SrmMax of 135 mm come from the
// shared defaults.
class CPrestDesPar : public CSteelLawDesPar {
public:
    CPrestDesPar() : CPrestDesPar(1, "") {}
    CPrestDesPar(int no, const std::string& name) : CSteelLawDesPar(no, name, 1.15, 2.0, 0.2, 65.0, 0.01) {}
};

// Keeps factors and strains in zero-based arrays while callers use limit states 1..4, so lookups
// subtract one: limit state 4 (FLS) is slot 3. All values start at 0.0, so a factor must be set
// before anything divides by it.
class CSteelDesPar : public CParSetBase {
public:
    CSteelDesPar() = default;
    explicit CSteelDesPar(int no) : CParSetBase(no, "") {}

    double GetGammaULS() const { return m_Gamma[0]; }
    void SetGammaULS(double v) { m_Gamma[0] = v; }
    double GetGammaPLS() const { return m_Gamma[1]; }
    void SetGammaPLS(double v) { m_Gamma[1] = v; }
    double GetGammaSLS() const { return m_Gamma[2]; }
    void SetGammaSLS(double v) { m_Gamma[2] = v; }
    double GetGammaFLS() const { return m_Gamma[3]; }
    void SetGammaFLS(double v) { m_Gamma[3] = v; }
    // Needs four readable values, one more than the concrete and reinforcement setters, because
    // FLS comes last.
    void SetGamma(const double g[4])
    {
        for (int i = 0; i < 4; ++i)
            m_Gamma[i] = g[i];
    }
    double GetGamma(int limitState) const { return (limitState >= 1 && limitState <= 4) ? m_Gamma[limitState - 1] : -1.0; }
    void SetEpslim(int i, double v)
    {
        if (i >= 1 && i <= 4)
            m_Epslim[i - 1] = v;
    }
    double GetEpslim(int i) const { return (i >= 1 && i <= 4) ? m_Epslim[i - 1] : -1.0; }

private:
    double m_Gamma[4] = {0.0, 0.0, 0.0, 0.0};
    double m_Epslim[4] = {0.0, 0.0, 0.0, 0.0};
};

// One set serves concrete sections (Type 1) or steel sections (Type 2). Fields with two or three
// names share one value; the int-valued names store the int as a double and read it back truncated.
class CSectDesPar : public CParSetBase {
public:
    CSectDesPar() = default;
    CSectDesPar(int no, const std::string& name) : CParSetBase(no, name) {}

    int GetType() const { return m_Type; }
    void SetType(int v) { m_Type = v; }
    // Buckling lengths (m), lateral buckling lengths (m) and lateral moment factors about y and x,
    // read by the buckling-length fold (CStructure::CalculateBucklingLenghts).
    double GetLeY() const { return m_LeY; }
    void SetLeY(double v) { m_LeY = v; }
    double GetLeX() const { return m_LeX; }
    void SetLeX(double v) { m_LeX = v; }
    // The x value comes first in the array, although the members and single setters list y first.
    // Swapping the two would exchange the buckling lengths of the axes.
    void SetLe(const double v[2])
    {
        m_LeX = v[0];
        m_LeY = v[1];
    }
    double GetLvY() const { return m_LvY; }
    void SetLvY(double v) { m_LvY = v; }
    double GetLvX() const { return m_LvX; }
    void SetLvX(double v) { m_LvX = v; }
    double GetLatMomY() const { return m_LatMomY; }
    void SetLatMomY(double v) { m_LatMomY = v; }
    double GetLatMomX() const { return m_LatMomX; }
    void SetLatMomX(double v) { m_LatMomX = v; }
    double GetCoFX() const { return m_CoFX; }
    void SetCoFX(double v) { m_CoFX = v; }
    double GetCoFY() const { return m_CoFY; }
    void SetCoFY(double v) { m_CoFY = v; }
    void SetCoF(const double v[2])
    {
        m_CoFX = v[0];
        m_CoFY = v[1];
    }
    double GetEccFX() const { return m_EccFX; }
    void SetEccFX(double v) { m_EccFX = v; }
    // The codes kept in the eccentricity fields, read as the nearest int so that a stored value of
    // any size reads as some code rather than overflowing.
    int GetInclTol() const { return vx::num::WholeClamped(m_EccFX); }
    // Shares its field with SetEccFX: storing code 2 here makes GetEccFX return 2.0, and a later
    // SetEccFX replaces the code.
    void SetInclTol(int v) { m_EccFX = v; }
    double GetEccFY() const { return m_EccFY; }
    void SetEccFY(double v) { m_EccFY = v; }
    double GetMinTol() const { return m_EccFY; }
    // Minimum tolerance, y eccentricity and additional moment code are one value, so setting any
    // of them overwrites the other two. Which meaning applies is not recorded in the set; the
    // reader has to know it.
    void SetMinTol(double v) { m_EccFY = v; }
    int GetAddMomCode() const { return vx::num::WholeClamped(m_EccFY); }
    void SetAddMomCode(int v) { m_EccFY = v; }
    void SetEccF(const double v[2])
    {
        m_EccFX = v[0];
        m_EccFY = v[1];
    }
    double GetCustTolX() const { return m_CustTolX; }
    void SetCustTolX(double v) { m_CustTolX = v; }
    double GetCustTolY() const { return m_CustTolY; }
    void SetCustTolY(double v) { m_CustTolY = v; }
    double GetLambdaNmin() const { return m_LambdaNmin; }
    void SetLambdaNmin(double v) { m_LambdaNmin = v; }
    double GetLambdaNmax() const { return m_LambdaNmax; }
    void SetLambdaNmax(double v) { m_LambdaNmax = v; }
    double GetKa() const { return m_Ka; }
    void SetKa(double v) { m_Ka = v; }
    double GetCreepFactor() const { return m_CreepFactor; }
    void SetCreepFactor(double v) { m_CreepFactor = v; }
    double GetBeta() const { return m_Beta; }
    void SetBeta(double v) { m_Beta = v; }
    double GetKit() const { return m_Kit; }
    void SetKit(double v) { m_Kit = v; }
    double GetSrmMax() const { return m_SrmMax; }
    void SetSrmMax(double v) { m_SrmMax = v; }
    int GetSafClass() const { return m_SafClass; }
    void SetSafClass(int v) { m_SafClass = v; }
    // Derives the factor from the safety class on each call, so it cannot go stale. Class 2 gives
    // 1.1 and class 3 gives 1.2; class 1 and any unlisted number give 1.0.
    double GetGammaN() const
    {
        if (m_SafClass == 2)
            return 1.1;
        if (m_SafClass == 3)
            return 1.2;
        return 1.0;
    }
    double GetFyw() const { return m_Fyw; }  // MPa
    void SetFyw(double v) { m_Fyw = v; }
    double GetTheta() const { return m_Theta; }  // degrees
    void SetTheta(double v) { m_Theta = v; }
    double GetRmx() const { return m_Rmx; }
    void SetRmx(double v) { m_Rmx = v; }
    double GetRmy() const { return m_Rmy; }
    void SetRmy(double v) { m_Rmy = v; }
    double GetImperf() const { return m_Imperf; }
    void SetImperf(double v) { m_Imperf = v; }
    int GetSecClass() const { return m_SecClass; }
    void SetSecClass(int v) { m_SecClass = v; }
    int GetProdType() const { return m_ProdType; }
    void SetProdType(int v) { m_ProdType = v; }
    int GetBucklCurveX() const { return m_BucklCurveX; }
    void SetBucklCurveX(int v) { m_BucklCurveX = v; }
    int GetBucklCurveY() const { return m_BucklCurveY; }
    void SetBucklCurveY(int v) { m_BucklCurveY = v; }
    int GetLatBucklCurve() const { return m_LatBucklCurve; }
    void SetLatBucklCurve(int v) { m_LatBucklCurve = v; }

private:
    int m_Type = 1;
    double m_LeY = 0.0, m_LeX = 0.0, m_LvY = 0.0, m_LvX = 0.0, m_LatMomY = 0.0, m_LatMomX = 0.0;
    double m_CoFX = 0.0, m_CoFY = 0.0;
    // Under their other names these defaults read as inclination tolerance code 1 and a minimum
    // tolerance of 0.02.
    double m_EccFX = 1.0, m_EccFY = 0.02;
    double m_CustTolX = -1.0, m_CustTolY = -1.0;
    double m_LambdaNmin = 10.0, m_LambdaNmax = 45.0;
    double m_Ka = 0.666, m_CreepFactor = 2.5, m_Beta = 0.4, m_Kit = 1.0, m_SrmMax = 0.0;
    // With this default a new set has a GammaN of 1.2, the highest of the three factors, until
    // another class is chosen.
    int m_SafClass = 3;
    double m_Fyw = 500.0, m_Theta = 30.0, m_Rmx = 1.0, m_Rmy = 1.0, m_Imperf = 400.0;
    int m_SecClass = 1, m_ProdType = 0, m_BucklCurveX = 0, m_BucklCurveY = 0, m_LatBucklCurve = 0;
};
