/*
 * Turns six section forces into the stresses at one point by taking their dot products with two
 * stored influence vectors, which are set and read back by whole-array copies.
 */
#include "geometry/StressPoint.h"

#include <cmath>
#include <cstring>

CStressPoint::CStressPoint(int no, double x, double y, double z, double xOverL, const double* normal,
                           const double* shear)
    : m_No(no), m_X(x), m_Y(y), m_Z(z), m_XoverL(xOverL)
{
    SetStressVectors(normal, shear);
}

CStressPoint::CStressPoint(const CStressPoint& other)
    : m_No(other.m_No), m_X(other.m_X), m_Y(other.m_Y), m_Z(other.m_Z), m_XoverL(other.m_XoverL)
{
    std::memcpy(m_Normal, other.m_Normal, sizeof m_Normal);
    std::memcpy(m_Shear, other.m_Shear, sizeof m_Shear);
}

void CStressPoint::SetStressVectors(const double* normal, const double* shear)
{
    // A null pointer leaves that vector as it was, so either can be replaced alone; during
    // construction it stays zero.
    if (normal)
        std::memcpy(m_Normal, normal, sizeof m_Normal);
    if (shear)
        std::memcpy(m_Shear, shear, sizeof m_Shear);
}

void CStressPoint::GetStressVectors(double* normal, double* shear) const
{
    if (normal)
        std::memcpy(normal, m_Normal, sizeof m_Normal);
    if (shear)
        std::memcpy(shear, m_Shear, sizeof m_Shear);
}

int CStressPoint::CalcStresses(const double* forces, double* result) const
{
    if (!result)
        return 0;
    // Cleared before forces is read, so the two arrays must not overlap; with null forces the
    // caller gets six zeros and a return of 0.
    for (int i = 0; i < 6; ++i)
        result[i] = 0.0;
    if (!forces)
        return 0;
    double tau = 0.0, sigma = 0.0;
    for (int i = 0; i < 6; ++i)
        tau += m_Shear[i] * forces[i];
    for (int i = 0; i < 5; ++i)
        sigma += m_Normal[i] * forces[i];
    sigma -= m_Normal[5] * forces[5];
    result[0] = sigma;
    result[1] = tau;
    // For example, sigma 30 and tau 40 give sqrt(900 + 4800), about 75.5.
    result[2] = std::sqrt(sigma * sigma + 3.0 * tau * tau);
    return 1;
}
