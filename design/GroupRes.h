// The part records of a section design result: what the design of one cross-section for one
// design force found for each reinforcement group (CReinfGroupRes), prestress group
// (CPrestGroupRes), stirrup (CShearReinfRes), sub-area (CSubAreaRes), shear area (CShearAreaRes)
// and torsion area (CTorsionAreaRes).
//
// A section result (CSectionRes) owns its records. While a force is designed, each design object
// of the work section points at the record of its number and forwards its result values to it;
// a design object never owns or deletes a record.
//
// Units: strains in per mille, stresses in kN/m², utilisations (UR) in percent with -1 for "not
// computed"; bar numbers name the bar (or cable) of an extreme, -1 for none. The extremes of the
// group records start at ±1e100 so that the first value set always wins.
#pragma once

// Element, x/L, result code and combination number of the force the record was made for; a record
// takes them from the section result that owns it.
class CPartResIdentity {
public:
    CPartResIdentity(int element, int code, int lcNo) : m_ElementNo(element), m_Code(code), m_LcNo(lcNo) {}
    virtual ~CPartResIdentity() = default;

    void SetElementNo(int v) { m_ElementNo = v; }
    int GetElementNo() const { return m_ElementNo; }
    void SetXoverL(double v) { m_XoverL = v; }
    double GetXoverL() const { return m_XoverL; }
    void SetCode(int v) { m_Code = v; }
    int GetCode() const { return m_Code; }
    void SetLcNo(int v) { m_LcNo = v; }
    int GetLcNo() const { return m_LcNo; }

private:
    int m_ElementNo;
    double m_XoverL = 0.0;
    int m_Code;
    int m_LcNo;
};

class CReinfGroupRes : public CPartResIdentity {
public:
    CReinfGroupRes() : CPartResIdentity(-1, 0, -1) {}
    explicit CReinfGroupRes(int no) : CPartResIdentity(0, 0, 0), m_ReinfGroupNo(no) {}
    CReinfGroupRes(const CReinfGroupRes&) = default;
    CReinfGroupRes& operator=(const CReinfGroupRes&) = default;

    // Clears the results; identity, group and type number, TypeLocked and Srk stay. Returns 3.
    int ResetResults();

    void SetReinfGroupNo(int v) { m_ReinfGroupNo = v; }
    int GetReinfGroupNo() const { return m_ReinfGroupNo; }
    // The type the group has in this result: the one the design chose or kept.
    void SetReinfTypeNo(int v) { m_ReinfTypeNo = v; }
    int GetReinfTypeNo() const { return m_ReinfTypeNo; }
    void SetTypeLocked(int v) { m_TypeLocked = v; }
    int GetTypeLocked() const { return m_TypeLocked; }
    void SetEpssc(double v) { m_Epssc = v; }
    double GetEpssc() const { return m_Epssc; }
    void SetEpss(double v) { m_Epss = v; }
    double GetEpss() const { return m_Epss; }
    void SetFsc(double v) { m_Fsc = v; }
    double GetFsc() const { return m_Fsc; }
    void SetFs(double v) { m_Fs = v; }
    double GetFs() const { return m_Fs; }
    void SetWk(double v) { m_Wk = v; }
    double GetWk() const { return m_Wk; }
    void SetSrk(double v) { m_Srk = v; }
    double GetSrk() const { return m_Srk; }
    void SetAsl(double v) { m_Asl = v; }
    double GetAsl() const { return m_Asl; }
    void SetCCmax(double v) { m_CCmax = v; }
    double GetCCmax() const { return m_CCmax; }
    void SetBarEpssc(int v) { m_BarEpssc = v; }
    int GetBarEpssc() const { return m_BarEpssc; }
    void SetBarEpss(int v) { m_BarEpss = v; }
    int GetBarEpss() const { return m_BarEpss; }
    void SetBarWk(int v) { m_BarWk = v; }
    int GetBarWk() const { return m_BarWk; }
    void SetNp(double v) { m_Np = v; }
    double GetNp() const { return m_Np; }
    void SetMxp(double v) { m_Mxp = v; }
    double GetMxp() const { return m_Mxp; }
    void SetMyp(double v) { m_Myp = v; }
    double GetMyp() const { return m_Myp; }
    void SetURepss(int v) { m_URepss = v; }
    int GetURepss() const { return m_URepss; }
    void SetURfs(int v) { m_URfs = v; }
    int GetURfs() const { return m_URfs; }
    void SetURwk(int v) { m_URwk = v; }
    int GetURwk() const { return m_URwk; }
    void SetURasl(int v) { m_URasl = v; }
    int GetURasl() const { return m_URasl; }
    void SetURccmax(int v) { m_URccmax = v; }
    int GetURccmax() const { return m_URccmax; }

private:
    int m_ReinfGroupNo = -1;
    int m_ReinfTypeNo = -1;
    int m_TypeLocked = 0;
    double m_Epssc = 1e100, m_Epss = -1e100, m_Fsc = 1e100, m_Fs = -1e100;
    double m_Wk = -1.0, m_Srk = -1.0, m_Asl = -1.0, m_CCmax = -1.0;
    int m_BarEpssc = -1, m_BarEpss = -1, m_BarWk = -1;
    double m_Np = 0.0, m_Mxp = 0.0, m_Myp = 0.0;
    int m_URepss = -1, m_URfs = -1, m_URwk = -1, m_URasl = -1, m_URccmax = -1;
};

class CPrestGroupRes : public CPartResIdentity {
public:
    CPrestGroupRes() : CPartResIdentity(-1, 0, -1) {}
    explicit CPrestGroupRes(int no) : CPartResIdentity(0, 0, 0), m_PrestGroupNo(no) {}
    CPrestGroupRes(const CPrestGroupRes&) = default;
    CPrestGroupRes& operator=(const CPrestGroupRes&) = default;

    // Clears the results; identity, group number, Epscp and Srkp stay. Returns 3.
    int ResetResults();

    void SetPrestGroupNo(int v) { m_PrestGroupNo = v; }
    int GetPrestGroupNo() const { return m_PrestGroupNo; }
    void SetEpspc(double v) { m_Epspc = v; }
    double GetEpspc() const { return m_Epspc; }
    void SetEpsp(double v) { m_Epsp = v; }
    double GetEpsp() const { return m_Epsp; }
    void SetFpc(double v) { m_Fpc = v; }
    double GetFpc() const { return m_Fpc; }
    void SetFp(double v) { m_Fp = v; }
    double GetFp() const { return m_Fp; }
    void SetWkp(double v) { m_Wkp = v; }
    double GetWkp() const { return m_Wkp; }
    void SetEpscp(double v) { m_Epscp = v; }
    double GetEpscp() const { return m_Epscp; }
    void SetSrkp(double v) { m_Srkp = v; }
    double GetSrkp() const { return m_Srkp; }
    void SetBarEpspc(int v) { m_BarEpspc = v; }
    int GetBarEpspc() const { return m_BarEpspc; }
    void SetBarEpsp(int v) { m_BarEpsp = v; }
    int GetBarEpsp() const { return m_BarEpsp; }
    void SetBarWkp(int v) { m_BarWkp = v; }
    int GetBarWkp() const { return m_BarWkp; }
    // Axial force [kN] and moments [kNm] of the group.
    void SetNp(double v) { m_Np = v; }
    double GetNp() const { return m_Np; }
    void SetMxp(double v) { m_Mxp = v; }
    double GetMxp() const { return m_Mxp; }
    void SetMyp(double v) { m_Myp = v; }
    double GetMyp() const { return m_Myp; }
    void SetURepsp(int v) { m_URepsp = v; }
    int GetURepsp() const { return m_URepsp; }
    void SetURfp(int v) { m_URfp = v; }
    int GetURfp() const { return m_URfp; }
    void SetURwkp(int v) { m_URwkp = v; }
    int GetURwkp() const { return m_URwkp; }

private:
    int m_PrestGroupNo = -1;
    double m_Epspc = 1e100, m_Epsp = -1e100, m_Fpc = 1e100, m_Fp = -1e100;
    double m_Wkp = -1.0, m_Epscp = -1.0, m_Srkp = -1.0;
    int m_BarEpspc = -1, m_BarEpsp = -1, m_BarWkp = -1;
    double m_Np = 0.0, m_Mxp = 0.0, m_Myp = 0.0;
    int m_URepsp = -1, m_URfp = -1, m_URwkp = -1;
};

class CShearReinfRes : public CPartResIdentity {
public:
    CShearReinfRes() : CPartResIdentity(-1, -1, -1) {}
    explicit CShearReinfRes(int no) : CPartResIdentity(0, 0, 0), m_ShearReinfNo(no), m_ShearReinfTypeNo(0) {}
    CShearReinfRes(const CShearReinfRes&) = default;
    CShearReinfRes& operator=(const CShearReinfRes&) = default;

    // Clears the results; identity, numbers and TypeLocked stay. Returns 3.
    int ResetResults();

    void SetShearReinfNo(int v) { m_ShearReinfNo = v; }
    int GetShearReinfNo() const { return m_ShearReinfNo; }
    void SetShearReinfTypeNo(int v) { m_ShearReinfTypeNo = v; }
    int GetShearReinfTypeNo() const { return m_ShearReinfTypeNo; }
    void SetTypeLocked(int v) { m_TypeLocked = v; }
    int GetTypeLocked() const { return m_TypeLocked; }
    // The required amounts keep the largest value set: several sub-areas and shear areas ask
    // the same stirrups, and the governing demand is the largest.
    void SetAsvx(double v) {
        if (v > m_Asvx) m_Asvx = v;
    }
    double GetAsvx() const { return m_Asvx; }
    void SetAsvy(double v) {
        if (v > m_Asvy) m_Asvy = v;
    }
    double GetAsvy() const { return m_Asvy; }
    void SetAst(double v) {
        if (v > m_Ast) m_Ast = v;
    }
    double GetAst() const { return m_Ast; }
    // The spacing keeps the smallest non-negative value set; a negative value (not computed) never
    // replaces one, so the record cannot fall back to "unset" and take any later value.
    void SetCCmax(double v) {
        if (v < 0.0) return;
        if (m_CCmax < 0.0 || v < m_CCmax) m_CCmax = v;
    }
    double GetCCmax() const { return m_CCmax; }
    void SetURasvx(int v) { m_URasvx = v; }
    int GetURasvx() const { return m_URasvx; }
    void SetURasvy(int v) { m_URasvy = v; }
    int GetURasvy() const { return m_URasvy; }
    void SetURast(int v) { m_URast = v; }
    int GetURast() const { return m_URast; }
    void SetURccmax(int v) { m_URccmax = v; }
    int GetURccmax() const { return m_URccmax; }

private:
    int m_ShearReinfNo = -1;
    int m_ShearReinfTypeNo = -1;
    int m_TypeLocked = 0;
    double m_Asvx = -1.0, m_Asvy = -1.0, m_Ast = -1.0, m_CCmax = -1.0;
    int m_URasvx = -1, m_URasvy = -1, m_URast = -1, m_URccmax = -1;
};

class CSubAreaRes : public CPartResIdentity {
public:
    CSubAreaRes() : CPartResIdentity(-1, -1, -1) {}
    explicit CSubAreaRes(int no) : CPartResIdentity(0, 0, 0), m_SubAreaNo(no) {}
    CSubAreaRes(const CSubAreaRes&) = default;
    CSubAreaRes& operator=(const CSubAreaRes&) = default;

    // Clears the nine amounts and seven flags; identity and number stay. Returns 3.
    int ResetResults();

    void SetSubAreaNo(int v) { m_SubAreaNo = v; }
    int GetSubAreaNo() const { return m_SubAreaNo; }
    // Shear forces on the sub-area [kN].
    void SetVfx(double v) { m_Vfx = v; }
    double GetVfx() const { return m_Vfx; }
    void SetVfy(double v) { m_Vfy = v; }
    double GetVfy() const { return m_Vfy; }
    void SetAsvx(double v) { m_Asvx = v; }
    double GetAsvx() const { return m_Asvx; }
    void SetAsvy(double v) { m_Asvy = v; }
    double GetAsvy() const { return m_Asvy; }
    void SetAstx(double v) { m_Astx = v; }
    double GetAstx() const { return m_Astx; }
    void SetAsty(double v) { m_Asty = v; }
    double GetAsty() const { return m_Asty; }
    void SetAsl(double v) { m_Asl = v; }
    double GetAsl() const { return m_Asl; }
    void SetAstmin(double v) { m_Astmin = v; }
    double GetAstmin() const { return m_Astmin; }
    void SetCCmax(double v) { m_CCmax = v; }
    double GetCCmax() const { return m_CCmax; }
    // Percent, 9999 for a demand without any provided steel, -1 not computed.
    void SetURasvx(int v) { m_URasvx = v; }
    int GetURasvx() const { return m_URasvx; }
    void SetURasvy(int v) { m_URasvy = v; }
    int GetURasvy() const { return m_URasvy; }
    void SetURastx(int v) { m_URastx = v; }
    int GetURastx() const { return m_URastx; }
    void SetURasty(int v) { m_URasty = v; }
    int GetURasty() const { return m_URasty; }
    void SetURasl(int v) { m_URasl = v; }
    int GetURasl() const { return m_URasl; }
    void SetURastmin(int v) { m_URastmin = v; }
    int GetURastmin() const { return m_URastmin; }
    void SetURccmax(int v) { m_URccmax = v; }
    int GetURccmax() const { return m_URccmax; }

private:
    int m_SubAreaNo = -1;
    double m_Vfx = -1.0, m_Vfy = -1.0, m_Asvx = -1.0, m_Asvy = -1.0, m_Astx = -1.0, m_Asty = -1.0;
    double m_Asl = -1.0, m_Astmin = -1.0, m_CCmax = -1.0;
    int m_URasvx = -1, m_URasvy = -1, m_URastx = -1, m_URasty = -1, m_URasl = -1, m_URastmin = -1, m_URccmax = -1;
};

class CShearAreaRes : public CPartResIdentity {
public:
    CShearAreaRes() : CPartResIdentity(-1, 0, -1) {}
    explicit CShearAreaRes(int no) : CPartResIdentity(-1, 0, -1), m_ShearAreaNo(no) {}
    CShearAreaRes(const CShearAreaRes&) = default;
    CShearAreaRes& operator=(const CShearAreaRes&) = default;

    // Clears the results; identity, number, direction, axial force and moment stay. Returns 3.
    int ResetResults();

    void SetShearAreaNo(int v) { m_ShearAreaNo = v; }
    int GetShearAreaNo() const { return m_ShearAreaNo; }
    void SetShearDir(int v) { m_ShearDir = v; }
    int GetShearDir() const { return m_ShearDir; }
    void SetAs(double v) { m_As = v; }
    double GetAs() const { return m_As; }
    void SetD(double v) { m_D = v; }
    double GetD() const { return m_D; }
    // Axial force [kN] and moment [kNm] on the area.
    void SetNf(double v) { m_Nf = v; }
    double GetNf() const { return m_Nf; }
    void SetMf(double v) { m_Mf = v; }
    double GetMf() const { return m_Mf; }
    void SetVcd(double v) { m_Vcd = v; }
    double GetVcd() const { return m_Vcd; }
    void SetVco(double v) { m_Vco = v; }
    double GetVco() const { return m_Vco; }
    void SetVccd(double v) { m_Vccd = v; }
    double GetVccd() const { return m_Vccd; }
    void SetVrdcc(double v) { m_Vrdcc = v; }
    double GetVrdcc() const { return m_Vrdcc; }
    void SetAsv(double v) { m_Asv = v; }
    double GetAsv() const { return m_Asv; }
    void SetFsv(double v) { m_Fsv = v; }
    double GetFsv() const { return m_Fsv; }
    void SetCCmax(double v) { m_CCmax = v; }
    double GetCCmax() const { return m_CCmax; }
    void SetTheta(double v) { m_Theta = v; }
    double GetTheta() const { return m_Theta; }
    void SetURvcd(int v) { m_URvcd = v; }
    int GetURvcd() const { return m_URvcd; }
    void SetURvccd(int v) { m_URvccd = v; }
    int GetURvccd() const { return m_URvccd; }
    void SetURasv(int v) { m_URasv = v; }
    int GetURasv() const { return m_URasv; }
    void SetURvrdcc(int v) { m_URvrdcc = v; }
    int GetURvrdcc() const { return m_URvrdcc; }
    // The applied shear force the ratios were formed from [kN], as a magnitude; -1.0 when not kept
    // (a result read from an older file has the ratios alone, and a listing then rebuilds the force
    // from URvccd).
    void SetVf(double v) { m_Vf = v; }
    double GetVf() const { return m_Vf; }

private:
    int m_ShearAreaNo = -1;
    int m_ShearDir = -1;
    double m_As = -1.0, m_D = -1.0;
    double m_Nf = 0.0, m_Mf = 0.0;
    double m_Vcd = -1.0, m_Vco = -1.0, m_Vccd = -1.0, m_Vrdcc = -1.0, m_Asv = -1.0, m_Fsv = -1.0, m_CCmax = -1.0;
    int m_URvcd = -1, m_URvccd = -1, m_URasv = -1, m_URvrdcc = -1;
    double m_Theta = -1.0;
    double m_Vf = -1.0;
};

class CTorsionAreaRes : public CPartResIdentity {
public:
    CTorsionAreaRes() : CPartResIdentity(-1, 0, -1) {}
    explicit CTorsionAreaRes(int no) : CPartResIdentity(0, 0, 0), m_TorsionAreaNo(no), m_Tc(-1.0) {}
    CTorsionAreaRes(const CTorsionAreaRes&) = default;
    CTorsionAreaRes& operator=(const CTorsionAreaRes&) = default;

    // Clears the results; identity, number, Tc and Fccd stay. Returns 3.
    int ResetResults();

    void SetTorsionAreaNo(int v) { m_TorsionAreaNo = v; }
    int GetTorsionAreaNo() const { return m_TorsionAreaNo; }
    // Load-dependent wall thickness [m].
    void SetTc(double v) { m_Tc = v; }
    double GetTc() const { return m_Tc; }
    // Cracking torsion moment and compression capacity [kNm].
    void SetTcr(double v) { m_Tcr = v; }
    double GetTcr() const { return m_Tcr; }
    void SetTccd(double v) { m_Tccd = v; }
    double GetTccd() const { return m_Tccd; }
    // The applied torsion moment the ratios were formed from [kNm], as a magnitude; -1.0 when not
    // kept (as the shear areas' applied force: a listing then rebuilds the moment from URtccd).
    void SetTf(double v) { m_Tf = v; }
    double GetTf() const { return m_Tf; }
    // Interaction V/Vccd + T/Tccd.
    void SetFccd(double v) { m_Fccd = v; }
    double GetFccd() const { return m_Fccd; }
    void SetCCmax(double v) { m_CCmax = v; }
    double GetCCmax() const { return m_CCmax; }
    // Stirrups [mm²/m], longitudinal steel [mm²], minimum [mm²/m].
    void SetAst(double v) { m_Ast = v; }
    double GetAst() const { return m_Ast; }
    void SetAsl(double v) { m_Asl = v; }
    double GetAsl() const { return m_Asl; }
    void SetAstmin(double v) { m_Astmin = v; }
    double GetAstmin() const { return m_Astmin; }
    void SetTheta(double v) { m_Theta = v; }
    double GetTheta() const { return m_Theta; }
    void SetURtcr(int v) { m_URtcr = v; }
    int GetURtcr() const { return m_URtcr; }
    void SetURtccd(int v) { m_URtccd = v; }
    int GetURtccd() const { return m_URtccd; }
    void SetURccmax(int v) { m_URccmax = v; }
    int GetURccmax() const { return m_URccmax; }
    void SetURast(int v) { m_URast = v; }
    int GetURast() const { return m_URast; }
    void SetURasl(int v) { m_URasl = v; }
    int GetURasl() const { return m_URasl; }
    void SetURastmin(int v) { m_URastmin = v; }
    int GetURastmin() const { return m_URastmin; }

private:
    int m_TorsionAreaNo = -1;
    double m_Tc = 0.0;
    double m_Tcr = -1.0, m_Tccd = -1.0, m_Fccd = -1.0, m_CCmax = -1.0;
    double m_Tf = -1.0;
    double m_Ast = -1.0, m_Asl = -1.0, m_Astmin = -1.0;
    int m_URtcr = -1, m_URtccd = -1, m_URccmax = -1, m_URast = -1, m_URasl = -1, m_URastmin = -1;
    double m_Theta = -1.0;
};

// The link from a design object to its result record: never owned, and not carried into a copy of
// the object (a copy is designed for a force of its own).
template <class R>
class CResLink {
public:
    CResLink() = default;
    CResLink(const CResLink&) {}
    CResLink& operator=(const CResLink&) = delete;
    R* Get() const { return m_Record; }
    // Returns the record linked before.
    R* Set(R* record) {
        R* previous = m_Record;
        m_Record = record;
        return previous;
    }

private:
    R* m_Record = nullptr;
};
