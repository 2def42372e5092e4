// Resets of the part records: each clears what the next design of the same force computes again
// and keeps what identifies the record or what the design reads back across the pass (a group's
// type and crack spacing, a torsion area's wall thickness and interaction).
#include "design/GroupRes.h"

int CReinfGroupRes::ResetResults() {
    m_Epssc = 1e100;
    m_Fsc = 1e100;
    m_Epss = -1e100;
    m_Fs = -1e100;
    m_Wk = m_Asl = m_CCmax = -1.0;
    m_BarEpssc = m_BarEpss = m_BarWk = -1;
    m_URepss = m_URfs = m_URwk = m_URasl = m_URccmax = -1;
    m_Np = m_Mxp = m_Myp = 0.0;
    return 3;
}

int CPrestGroupRes::ResetResults() {
    m_Epspc = 1e100;
    m_Fpc = 1e100;
    m_Epsp = -1e100;
    m_Fp = -1e100;
    m_Wkp = -1.0;
    m_BarEpspc = m_BarEpsp = m_BarWkp = -1;
    m_URepsp = m_URfp = m_URwkp = -1;
    m_Np = m_Mxp = m_Myp = 0.0;
    return 3;
}

int CShearReinfRes::ResetResults() {
    m_Asvx = m_Asvy = m_Ast = m_CCmax = -1.0;
    m_URasvx = m_URasvy = m_URast = m_URccmax = -1;
    return 3;
}

int CSubAreaRes::ResetResults() {
    m_Vfx = m_Vfy = m_Asvx = m_Asvy = m_Astx = m_Asty = m_Asl = m_Astmin = m_CCmax = -1.0;
    m_URasvx = m_URasvy = m_URastx = m_URasty = m_URasl = m_URastmin = m_URccmax = -1;
    return 3;
}

int CShearAreaRes::ResetResults() {
    m_As = m_D = m_Vcd = m_Vco = m_Vccd = m_Vrdcc = m_Asv = m_Fsv = m_CCmax = m_Theta = m_Vf = -1.0;
    m_URvcd = m_URvccd = m_URasv = m_URvrdcc = -1;
    return 3;
}

int CTorsionAreaRes::ResetResults() {
    m_Tcr = m_Tccd = m_CCmax = m_Ast = m_Asl = m_Astmin = m_Theta = m_Tf = -1.0;
    m_URtcr = m_URtccd = m_URccmax = m_URast = m_URasl = m_URastmin = -1;
    return 3;
}
