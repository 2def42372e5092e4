/*
 * Moves the wind and earthquake parameters in and out as sets. Both sets share one mode range and
 * one damping field, so storing one overwrites those values of the other.
 */
#include "model/DynLoad.h"

void CDynLoad::GetWindData(int* firstMode, int* lastMode, double* speed, double* direction, double* roughness,
                           double* damping, double* groundLevel) const {
    // A null pointer skips that value, so a caller can ask for just one.
    if (firstMode) *firstMode = m_FirstMode;
    if (lastMode) *lastMode = m_LastMode;
    if (speed) *speed = m_WindSpeed;
    if (direction) *direction = m_WindDirection;
    if (roughness) *roughness = m_Roughness;
    if (damping) *damping = m_Damping;
    if (groundLevel) *groundLevel = m_GroundLevel;
}

void CDynLoad::SetWindData(int firstMode, int lastMode, double speed, double direction, double roughness,
                           double damping, double groundLevel) {
    m_FirstMode = firstMode;
    m_LastMode = lastMode;
    m_WindSpeed = speed;
    m_WindDirection = direction;
    m_Roughness = roughness;
    m_Damping = damping;
    m_GroundLevel = groundLevel;
}

void CDynLoad::GetEarthQuakeData(int* firstMode, int* lastMode, double* groundAcc, double* scaleX, double* scaleY,
                                 double* scaleZ, double* damping) const {
    // m_Type is not checked: on a wind load the modes and damping returned are the wind ones.
    if (firstMode) *firstMode = m_FirstMode;
    if (lastMode) *lastMode = m_LastMode;
    if (groundAcc) *groundAcc = m_GroundAcc;
    if (scaleX) *scaleX = m_ScaleX;
    if (scaleY) *scaleY = m_ScaleY;
    if (scaleZ) *scaleZ = m_ScaleZ;
    if (damping) *damping = m_Damping;
}

void CDynLoad::SetEarthQuakeData(int firstMode, int lastMode, double groundAcc, double scaleX, double scaleY,
                                 double scaleZ, double damping) {
    m_FirstMode = firstMode;
    m_LastMode = lastMode;
    m_GroundAcc = groundAcc;
    m_ScaleX = scaleX;
    m_ScaleY = scaleY;
    m_ScaleZ = scaleZ;
    // The type stays as it was and decides the meaning: 5 stored here gives 0.05 from
    // GetDampingRatio under type 2, but 5 under type 1.
    m_Damping = damping;
}
