/*
 * Sets, copies, reads and rotates the displacement components. Of these methods only Copy touches
 * the view coordinates, so after SetValues or Transform they still belong to the old components
 * until recomputed.
 */
#include "model/Displace.h"

#include <string>

CDisplace::CDisplace(int loadComb, int code, int nodeNo, double ux, double uy, double uz, double rotx,
                     double roty, double rotz)
    : m_NodeNo(nodeNo), m_LoadComb(loadComb), m_Code(code), m_U{ux, uy, uz, rotx, roty, rotz} {}

void CDisplace::SetValues(int nodeNo, int code, int loadComb, const double* values) {
    m_NodeNo = nodeNo;
    m_Code = code;
    m_LoadComb = loadComb;
    // Null keeps the six old components, although the three numbers above are already replaced.
    if (values)
        for (int i = 0; i < 6; ++i) m_U[i] = values[i];
}

void CDisplace::Copy(const CDisplace* other) {
    if (other) {
        *this = *other;
        return;
    }
    *this = CDisplace();
}

double CDisplace::GetDisp(int index) const {
    if (index >= 0 && index < 5) return m_U[index];
    return m_U[5];
}

void CDisplace::Transform(const double m[3][3]) {
    // Temporaries hold both results because each new component needs all three old ones.
    double u[3], r[3];
    for (int i = 0; i < 3; ++i) {
        u[i] = m[i][0] * m_U[0] + m[i][1] * m_U[1] + m[i][2] * m_U[2];
        r[i] = m[i][0] * m_U[3] + m[i][1] * m_U[4] + m[i][2] * m_U[5];
    }
    for (int i = 0; i < 3; ++i) {
        m_U[i] = u[i];
        m_U[3 + i] = r[i];
    }
}
