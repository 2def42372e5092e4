// CSectionRes: what the design of one cross-section for one design force produced: the strain
// plane, concrete strains, stress and utilisation, the prestress resultants, the slenderness
// values and additional moments, six display values, and one part record per reinforcement group,
// prestress group, stirrup, sub-area, shear area and torsion area of the section (GroupRes.h).
// It is identified like its force: element, x/L, result code and combination number.
//
// Ownership: a result owns its six lists and every record in them; copies (copy constructor,
// Copy) copy each record once, in order. Design objects of a work section only point at the
// records while a force is designed. The force, the result store and a design section each own
// their own copy of a result.
//
// Units as the section design uses them: strains in per mille, stresses in kN/m², forces in kN
// and kNm, Hc in m.
#pragma once

#include <memory>
#include <vector>

#include "design/GroupRes.h"

class CForce;
class CWorkSection;

class CSectionRes {
public:
    using ReinfGroupResList = std::vector<std::unique_ptr<CReinfGroupRes>>;
    using PrestGroupResList = std::vector<std::unique_ptr<CPrestGroupRes>>;
    using ShearReinfResList = std::vector<std::unique_ptr<CShearReinfRes>>;
    using SubAreaResList = std::vector<std::unique_ptr<CSubAreaRes>>;
    using ShearAreaResList = std::vector<std::unique_ptr<CShearAreaRes>>;
    using TorsionAreaResList = std::vector<std::unique_ptr<CTorsionAreaRes>>;

    // Phi at or above this value marks a strain-plane iteration that did not converge.
    static constexpr double kNotConvergedPhi = 999.0;

    // --- construction ---------------------------------------------------------------------------
    // Six empty lists; the readers of the result file and the listings fill it.
    CSectionRes();
    // Identity from the force (its combination number becomes LcNo) and one numbered record per
    // design object of the work section, in the section's order, each with the force's identity.
    // The records are not attached to the design objects here. Either argument may be null.
    CSectionRes(const CForce* force, CWorkSection* section);
    // Fits a result kept from an earlier design of the same section to the section as it stands:
    // the record of each design object still there is kept (its reinforcement type with it) and a
    // new object gets a new record, in the section's order, so that every object the design writes
    // through has its record; the records of objects no longer there go with `dropGone`, else
    // they stay after the others.
    void FitTo(CWorkSection& section, bool dropGone);
    // Copies every field but Slender and every record.
    CSectionRes(const CSectionRes& other);
    CSectionRes& operator=(const CSectionRes&) = delete;
    virtual ~CSectionRes() = default;
    // With a source: its fields (Slender not) and copies of its records replace this result's.
    // Without one (null): every field as copied from nothing (identity 0) and six empty lists.
    void Copy(const CSectionRes* source);

    // Clears the strain plane and what the next design computes again; the identity, status,
    // buckling lengths, Phi2, Ne, Wt, Hc, Lambda, the limit slenderness values and the display
    // values stay. Every record is reset too. Returns 3.
    int ResetResults();
    // 1 while Phi is below 999.0 (0 also for a Phi that is not a number).
    int IsConverged() const { return m_Phi < kNotConvergedPhi ? 1 : 0; }

    // --- identity -------------------------------------------------------------------------------
    void SetElementNo(int v) { m_ElementNo = v; }
    int GetElementNo() const { return m_ElementNo; }
    void SetXoverL(double v) { m_XoverL = v; }
    double GetXoverL() const { return m_XoverL; }
    void SetCode(int v) { m_Code = v; }
    int GetCode() const { return m_Code; }
    void SetLcNo(int v) { m_LcNo = v; }
    int GetLcNo() const { return m_LcNo; }
    // The same number under the name the design section's ordered list asks for.
    int GetLoadCombNo() const { return m_LcNo; }
    void SetLoadCombNo(int v) { m_LcNo = v; }
    // -1 until set; -2 when the strain-plane iteration gave up (with Phi 999.0).
    void SetStatus(int v) { m_Status = v; }
    int GetStatus() const { return m_Status; }

    // --- strain plane and concrete ----------------------------------------------------------------
    // Direction of the strain plane [rad].
    void SetPhi(double v) { m_Phi = v; }
    double GetPhi() const { return m_Phi; }
    // Strain at the section's centre and curvature.
    void SetEps(double v) { m_Eps = v; }
    double GetEps() const { return m_Eps; }
    void SetKappa(double v) { m_Kappa = v; }
    double GetKappa() const { return m_Kappa; }
    // Strains at the compressed extreme fibre and at the opposite one.
    void SetE1(double v) { m_E1 = v; }
    double GetE1() const { return m_E1; }
    void SetE2(double v) { m_E2 = v; }
    double GetE2() const { return m_E2; }
    // Concrete stress at the fibre of E1 [kN/m²].
    void SetFc(double v) { m_Fc = v; }
    double GetFc() const { return m_Fc; }
    void SetURfc(int v) { m_URfc = v; }
    int GetURfc() const { return m_URfc; }
    void SetURepsc(int v) { m_URepsc = v; }
    int GetURepsc() const { return m_URepsc; }

    // --- prestress resultants [kN, kNm] ----------------------------------------------------------
    void SetNp(double v) { m_Np = v; }
    double GetNp() const { return m_Np; }
    void SetMxp(double v) { m_Mxp = v; }
    double GetMxp() const { return m_Mxp; }
    void SetMyp(double v) { m_Myp = v; }
    double GetMyp() const { return m_Myp; }

    // --- slenderness ------------------------------------------------------------------------------
    void SetLeX(double v) { m_LeX = v; }
    double GetLeX() const { return m_LeX; }
    void SetLeY(double v) { m_LeY = v; }
    double GetLeY() const { return m_LeY; }
    void SetPhi2(double v) { m_Phi2 = v; }
    double GetPhi2() const { return m_Phi2; }
    // The mechanical reinforcement ratio of the slenderness step.
    void SetWt(double v) { m_Wt = v; }
    double GetWt() const { return m_Wt; }
    // Height of the compression zone [m]; a value of its own, so that the slenderness step's Wt
    // is not overwritten by the concrete-stress step.
    void SetHc(double v) { m_Hc = v; }
    double GetHc() const { return m_Hc; }
    void SetLambda(double v) { m_Lambda = v; }
    double GetLambda() const { return m_Lambda; }
    void SetLambdaNx(double v) { m_LambdaNx = v; }
    double GetLambdaNx() const { return m_LambdaNx; }
    void SetLambdaNy(double v) { m_LambdaNy = v; }
    double GetLambdaNy() const { return m_LambdaNy; }
    void SetLambdaNlimx(double v) { m_LambdaNlimx = v; }
    double GetLambdaNlimx() const { return m_LambdaNlimx; }
    void SetLambdaNlimy(double v) { m_LambdaNlimy = v; }
    double GetLambdaNlimy() const { return m_LambdaNlimy; }
    // Additional moments from deflection [kNm].
    void SetMx2(double v) { m_Mx2 = v; }
    double GetMx2() const { return m_Mx2; }
    void SetMy2(double v) { m_My2 = v; }
    double GetMy2() const { return m_My2; }
    // Pairs (x, y).
    void SetNe(const double v[2]) { Pair(m_Ne, v); }
    void GetNe(double v[2]) const { Pair(v, m_Ne); }
    void SetM2ea(const double v[2]) { Pair(m_M2ea, v); }
    void GetM2ea(double v[2]) const { Pair(v, m_M2ea); }
    void SetM2al(const double v[2]) { Pair(m_M2al, v); }
    void GetM2al(double v[2]) const { Pair(v, m_M2al); }
    void SetM2ae(const double v[2]) { Pair(m_M2ae, v); }
    void GetM2ae(double v[2]) const { Pair(v, m_M2ae); }
    void SetMeu(const double v[2]) { Pair(m_Meu, v); }
    void GetMeu(double v[2]) const { Pair(v, m_Meu); }
    // Carried to and from the model database only; 0 in a new, copied or reset result.
    void SetSlender(int v) { m_Slender = v; }
    int IsSlender() const { return m_Slender; }

    // --- display values of the frame view -------------------------------------------------------
    void SetStress(const double v[6]);
    void GetStress(double v[6]) const;
    // Index 0..5; any other index changes nothing.
    void SetStress(int index, double value);
    // Index 0..5; 0.0 for any other.
    double GetStress(int index) const;

    // --- records ----------------------------------------------------------------------------------
    ReinfGroupResList* GetReinfGroupResList() { return &m_ReinfGroupResList; }
    const ReinfGroupResList* GetReinfGroupResList() const { return &m_ReinfGroupResList; }
    PrestGroupResList* GetPrestGroupResList() { return &m_PrestGroupResList; }
    const PrestGroupResList* GetPrestGroupResList() const { return &m_PrestGroupResList; }
    ShearReinfResList* GetShearReinfResList() { return &m_ShearReinfResList; }
    const ShearReinfResList* GetShearReinfResList() const { return &m_ShearReinfResList; }
    SubAreaResList* GetSubAreaResList() { return &m_SubAreaResList; }
    const SubAreaResList* GetSubAreaResList() const { return &m_SubAreaResList; }
    ShearAreaResList* GetShearAreaResList() { return &m_ShearAreaResList; }
    const ShearAreaResList* GetShearAreaResList() const { return &m_ShearAreaResList; }
    TorsionAreaResList* GetTorsionAreaResList() { return &m_TorsionAreaResList; }
    const TorsionAreaResList* GetTorsionAreaResList() const { return &m_TorsionAreaResList; }
    // Kind 1: the type of the first reinforcement-group record of that group number; kind 3: the
    // type of the first stirrup record of that number. Any other kind, or no such record,
    // changes nothing.
    void SetReinfTypeNo(int kind, int no, int typeNo);

    // --- values by key, for the listings and views --------------------------------------------
    // 1..3 Stress[0..2], 11 Fc, 12 E1, 13 E2, 14 URfc, 15 URepsc, 16 Mx2, 17 My2, 18 Hc,
    // 21..29 GetReinfGroupResValue; 0.0 for every other key.
    double GetSectionResValue(int key, int groupNo) const;
    // No group value is offered by key yet: 0.0 for every argument.
    double GetReinfGroupResValue(int key, int groupNo) const;

private:
    static void Pair(double* to, const double* from) {
        to[0] = from[0];
        to[1] = from[1];
    }
    // Every field but Slender and the lists.
    void CopyFields(const CSectionRes& other);
    void CopyLists(const CSectionRes& other);

    int m_ElementNo = -1;
    double m_XoverL = 0.0;
    int m_Code = -1;
    int m_LcNo = -1;
    int m_Status = -1;
    double m_Phi = 0.0, m_Eps = 0.0, m_Kappa = 0.0, m_E1 = 0.0, m_E2 = 0.0, m_Fc = 0.0;
    double m_Np = 0.0, m_Mxp = 0.0, m_Myp = 0.0;
    double m_LeX = 0.0, m_LeY = 0.0, m_Phi2 = 0.0;
    double m_Ne[2] = {0.0, 0.0};
    double m_Wt = 0.0, m_Hc = 0.0;
    double m_Lambda = 0.0;
    double m_LambdaNx = -1.0, m_LambdaNy = -1.0, m_LambdaNlimx = -1.0, m_LambdaNlimy = -1.0;
    double m_Mx2 = 0.0, m_My2 = 0.0;
    double m_M2ea[2] = {0.0, 0.0}, m_M2al[2] = {0.0, 0.0}, m_M2ae[2] = {0.0, 0.0}, m_Meu[2] = {0.0, 0.0};
    int m_Slender = 0;
    int m_URfc = 99, m_URepsc = 99;
    double m_Stress[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    ReinfGroupResList m_ReinfGroupResList;
    PrestGroupResList m_PrestGroupResList;
    ShearReinfResList m_ShearReinfResList;
    SubAreaResList m_SubAreaResList;
    ShearAreaResList m_ShearAreaResList;
    TorsionAreaResList m_TorsionAreaResList;
};
