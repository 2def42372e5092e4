#include "model/PlotInfo.h"

#include <cmath>

int CPlotInfo::SetTrafPosInfo(int trafLoad, int track, int elemNo, double xOverL, int component) {
    if (m_Type != kTrafPos) return 0;
    m_Int[0] = trafLoad;
    m_Int[1] = track;
    m_Int[2] = elemNo;
    m_Int[3] = component;
    m_Double[0] = xOverL;
    return 1;
}

int CPlotInfo::GetTrafPosInfo(int* trafLoad, int* track, int* elemNo, double* xOverL, int* component) const {
    if (m_Type != kTrafPos || !trafLoad || !track || !elemNo || !xOverL || !component) return 0;
    *trafLoad = m_Int[0];
    *track = m_Int[1];
    *elemNo = m_Int[2];
    *component = m_Int[3];
    *xOverL = m_Double[0];
    return 1;
}

int CPlotInfo::SetDesResInfo(int a, int b, int c) {
    if (m_Type != kDesRes) return 0;
    m_Int[0] = a;
    m_Int[1] = b;
    m_Int[2] = c;
    return 1;
}

int CPlotInfo::GetDesResInfo(int* a, int* b, int* c) const {
    if (m_Type != kDesRes || !a || !b || !c) return 0;
    *a = m_Int[0];
    *b = m_Int[1];
    *c = m_Int[2];
    return 1;
}

int CPlotInfo::IsMatchingtTrafPos(int elemNo, double xOverL) const {
    return m_Int[2] == elemNo && std::fabs(m_Double[0] - xOverL) < 0.0001 ? 1 : 0;
}
