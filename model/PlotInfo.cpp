/*
 * Moves values between callers' variables and one payload that all record types share. The typed
 * methods reuse the same slots, so int 0 is a tendon number in one record and a model number in
 * another. The type must therefore be set before a typed setter is called, and a setter and its
 * getter must agree on the slots. Setters write their own slots only and leave the rest of the
 * payload as it was.
 */
#include "model/PlotInfo.h"

#include <algorithm>
#include <cmath>

void CPlotInfo::SetAllValues(const int* ints, const double* doubles, const int (*maxPos)[3], const int (*minPos)[3]) {
    if (ints) std::copy(ints, ints + 10, m_Int);
    if (doubles) std::copy(doubles, doubles + 10, m_Double);
    // The 18 ints are the 6 rows of 3, which lie one after another. The parameter type fixes only
    // the three columns, so the caller must pass six rows.
    if (maxPos) std::copy(&maxPos[0][0], &maxPos[0][0] + 18, &m_MaxPos[0][0]);
    if (minPos) std::copy(&minPos[0][0], &minPos[0][0] + 18, &m_MinPos[0][0]);
}

void CPlotInfo::GetAllValues(int* ints, double* doubles, int (*maxPos)[3], int (*minPos)[3]) const {
    if (ints) std::copy(m_Int, m_Int + 10, ints);
    if (doubles) std::copy(m_Double, m_Double + 10, doubles);
    if (maxPos) std::copy(&m_MaxPos[0][0], &m_MaxPos[0][0] + 18, &maxPos[0][0]);
    if (minPos) std::copy(&m_MinPos[0][0], &m_MinPos[0][0] + 18, &minPos[0][0]);
}

int CPlotInfo::SetDisplaceInfo(int a, int b, double value) {
    if (m_Type != kDisplace) return 0;
    m_Int[0] = a;
    m_Int[1] = b;
    m_Double[0] = value;
    return 1;
}

int CPlotInfo::GetDisplaceInfo(int* a, int* b, double* value) const {
    // All tests stand before the first write, so a refused call leaves every output untouched.
    if (m_Type != kDisplace || !a || !b || !value) return 0;
    *a = m_Int[0];
    *b = m_Int[1];
    *value = m_Double[0];
    return 1;
}

int CPlotInfo::SetSectForceInfo(const int maxPos[6][3], const int minPos[6][3]) {
    if (m_Type != kSectForce || !maxPos || !minPos) return 0;
    // The two nulls keep the ints and doubles out of the copy.
    SetAllValues(nullptr, nullptr, maxPos, minPos);
    return 1;
}

int CPlotInfo::GetSectForceInfo(int maxPos[6][3], int minPos[6][3]) const {
    if (m_Type != kSectForce || !maxPos || !minPos) return 0;
    GetAllValues(nullptr, nullptr, maxPos, minPos);
    return 1;
}

int CPlotInfo::SetRefLineInfo(int refLineNo, double minStation, double maxStation) {
    if (m_Type != kRefLine) return 0;
    m_Int[0] = refLineNo;
    // The stations are stored as given; their order is not checked.
    m_Double[0] = minStation;
    m_Double[1] = maxStation;
    return 1;
}

int CPlotInfo::GetRefLineInfo(int* refLineNo, double* minStation, double* maxStation) const {
    if (m_Type != kRefLine || !refLineNo || !minStation || !maxStation) return 0;
    *refLineNo = m_Int[0];
    *minStation = m_Double[0];
    *maxStation = m_Double[1];
    return 1;
}

int CPlotInfo::SetTrafPosInfo(int trafLoad, int track, int elemNo, double xOverL, int component) {
    if (m_Type != kTrafPos) return 0;
    m_Int[0] = trafLoad;
    m_Int[1] = track;
    m_Int[2] = elemNo;
    // The component goes to int 3 although it is the last argument. IsMatchingtTrafPos reads int 2
    // and double 0, so those two slots must not move.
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

int CPlotInfo::SetMode(int type, int modelNo, int modeNo, double value) {
    // The type argument is the one the caller expects, not one to store: SetBucklingModeInfo on an
    // eigenmode record returns 0 here.
    if (m_Type != type) return 0;
    m_Int[0] = modelNo;
    m_Int[1] = modeNo;
    m_Double[0] = value;
    return 1;
}

int CPlotInfo::GetMode(int type, int* modelNo, int* modeNo, double* value) const {
    if (m_Type != type || !modelNo || !modeNo) return 0;
    *modelNo = m_Int[0];
    *modeNo = m_Int[1];
    // The value is optional, so a null one is skipped and the call still succeeds.
    if (value) *value = m_Double[0];
    return 1;
}

int CPlotInfo::SetEigenModeInfo(int modelNo, int modeNo, double frequency) {
    return SetMode(kEigenMode, modelNo, modeNo, frequency);
}

int CPlotInfo::GetEigenModeInfo(int* modelNo, int* modeNo, double* frequency) const {
    return GetMode(kEigenMode, modelNo, modeNo, frequency);
}

int CPlotInfo::SetBucklingModeInfo(int modelNo, int modeNo, double eigenvalue) {
    return SetMode(kBucklingMode, modelNo, modeNo, eigenvalue);
}

int CPlotInfo::GetBucklingModeInfo(int* modelNo, int* modeNo, double* eigenvalue) const {
    return GetMode(kBucklingMode, modelNo, modeNo, eigenvalue);
}

int CPlotInfo::SetTendonInfo(int tendonNo) {
    if (m_Type != kTendon) return 0;
    m_Int[0] = tendonNo;
    return 1;
}

int CPlotInfo::GetTendonInfo(int* tendonNo) const {
    if (m_Type != kTendon || !tendonNo) return 0;
    *tendonNo = m_Int[0];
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
    // With element 12 stored at 0.5, a query for 12 at 0.50005 matches and one at 0.5002 does not.
    // A new record, all zeros, matches element 0 at 0.
    return m_Int[2] == elemNo && std::fabs(m_Double[0] - xOverL) < 0.0001 ? 1 : 0;
}
