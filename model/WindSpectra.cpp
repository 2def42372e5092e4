#include "model/WindSpectra.h"

CWindSpectra::CWindSpectra(const CWindSpectra& other)
    : m_No(other.m_No),
      m_Type(other.m_Type),
      m_Name(other.m_Name),
      m_RefHeight(other.m_RefHeight),
      m_HorCoherence(other.m_HorCoherence),
      m_VerCoherence(other.m_VerCoherence),
      m_AeroInclude(other.m_AeroInclude),
      m_IntermedRes(other.m_IntermedRes) {
    for (int i = 0; i < 3; ++i) {
        m_I[i] = other.m_I[i];
        m_XL[i] = other.m_XL[i];
    }
}

void CWindSpectra::SetDefaultSpectra() {
    m_No = 0;
    m_Type = 1;
    m_Name = "NS3491-4 (Default)";
    m_RefHeight = 0.0;
    SetValues(0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    m_HorCoherence = 9.0;
    m_VerCoherence = 6.0;
    m_AeroInclude = 1;
    m_IntermedRes = 1;
}

void CWindSpectra::SetTurbIntensity(double iu, double iv, double iw) {
    m_I[0] = iu;
    m_I[1] = iv;
    m_I[2] = iw;
}

void CWindSpectra::GetTurbIntensity(double* iu, double* iv, double* iw) const {
    if (iu) *iu = m_I[0];
    if (iv) *iv = m_I[1];
    if (iw) *iw = m_I[2];
}

void CWindSpectra::SetLengthScales(double xlu, double xlv, double xlw) {
    m_XL[0] = xlu;
    m_XL[1] = xlv;
    m_XL[2] = xlw;
}

void CWindSpectra::GetLengthScales(double* xlu, double* xlv, double* xlw) const {
    if (xlu) *xlu = m_XL[0];
    if (xlv) *xlv = m_XL[1];
    if (xlw) *xlw = m_XL[2];
}

void CWindSpectra::SetValues(double iu, double iv, double iw, double xlu, double xlv, double xlw) {
    SetTurbIntensity(iu, iv, iw);
    SetLengthScales(xlu, xlv, xlw);
}

void CWindSpectra::GetValues(double* iu, double* iv, double* iw, double* xlu, double* xlv, double* xlw) const {
    GetTurbIntensity(iu, iv, iw);
    GetLengthScales(xlu, xlv, xlw);
}
