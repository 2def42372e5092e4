// Vertical segments.
//
// Type-5 legs: the polygon vertices are rounded by circular vertical curves. The line computes, for
// every leg, the tangent points of the curve at its start vertex (entry) and at its end vertex
// (exit) and the curve's mid point, which splits the station range between the two legs meeting at
// a vertex (IsStationOnSegment). Whichever leg answers, the height on a vertex curve comes from the
// one circle that touches both legs, so the curve is continuous across the vertex and its mid point.
#include "geometry/VerSegment.h"

#include <algorithm>
#include <cmath>

#include "geometry/RefLineNo.h"
#include "platform/Format.h"

namespace {

constexpr double kMinLength = 0.0001;  // shorter segments give no height
constexpr double kMinRadius = 0.0001;  // smaller arc radii give no height
constexpr double kNoCurve = 1e-5;      // vertex-curve radii at or below this mean a sharp vertex

// Gradient of a circle z = zc - sign(R) sqrt(R^2 - x^2) at offset x from its centre station.
double CircleGradient(double x, double radius)
{
    double root = std::sqrt(std::max(radius * radius - x * x, 1e-24));
    return (radius >= 0.0 ? 1.0 : -1.0) * x / root;
}

}  // namespace

CVerSegment::CVerSegment(int no, CRefLine* refLine, int type, double startStation, double startZ,
                         double endStation, double endZ, double radius)
    : m_refLine(refLine), m_refLineNo(RefLineNoOf(refLine)), m_verSegNo(no), m_type(type),
      m_startStation(startStation), m_startZ(startZ), m_radius(type == STRAIGHT ? 0.0 : radius),
      m_endStation(endStation), m_endZ(endZ)
{
}

CVerSegment::CVerSegment(const CVerSegment& o)
    : m_refLine(o.m_refLine), m_refLineNo(o.m_refLineNo), m_verSegNo(o.m_verSegNo), m_type(o.m_type),
      m_startStation(o.m_startStation), m_startZ(o.m_startZ), m_radius(o.m_radius),
      m_endStation(o.m_endStation), m_endZ(o.m_endZ), m_calculated(o.m_calculated), m_k1(o.m_k1),
      m_k2(o.m_k2), m_entryTangentStation(o.m_entryTangentStation),
      m_exitTangentStation(o.m_exitTangentStation), m_entryTangentZ(o.m_entryTangentZ),
      m_exitTangentZ(o.m_exitTangentZ), m_entryRadius(o.m_entryRadius), m_exitRadius(o.m_exitRadius),
      m_entryMidZ(o.m_entryMidZ), m_entryMidStation(o.m_entryMidStation), m_exitMidZ(o.m_exitMidZ),
      m_exitMidStation(o.m_exitMidStation)
{
}

void CVerSegment::SetType(int type)
{
    m_type = type;
    if (type == STRAIGHT)
        m_radius = 0.0;
}

int CVerSegment::CalculateAndValidate()
{
    double ds = m_endStation - m_startStation;
    double dz = m_endZ - m_startZ;
    if (m_type == STRAIGHT || m_type == POLYGON_LEG) {
        if (ds > 0.0) {
            m_k1 = m_k2 = dz / ds;
            m_calculated = 1;
        } else {
            m_k1 = m_k2 = 0.0;
            m_calculated = 0;
            m_validateMessage += "Error: Zero segment length.\r\n";
        }
        return m_calculated;
    }
    if (m_type == ARC) {
        double r = m_radius;
        double chord = std::sqrt(ds * ds + dz * dz);
        if (chord > 0.0 && std::fabs(2.0 * r) >= chord) {
            double c = std::sqrt(std::max(r * r - chord * chord / 4.0, 0.0));
            double halfAngle = std::acos(std::min(c / std::fabs(r), 1.0));
            double chordAngle = std::asin(dz / chord);
            if (r >= 0.0) {
                m_k1 = std::sin(chordAngle - halfAngle);
                m_k2 = std::sin(chordAngle + halfAngle);
            } else {
                m_k1 = std::sin(chordAngle + halfAngle);
                m_k2 = std::sin(chordAngle - halfAngle);
            }
            m_calculated = 1;
        } else {
            m_k1 = m_k2 = 0.0;
            m_calculated = 0;
            m_validateMessage += "Error: Zero segment length or end point not within range of 2*radius.\r\n";
        }
        return m_calculated;
    }
    return m_calculated;
}

int CVerSegment::IsStationOnSegment(double s) const
{
    if (m_type == POLYGON_LEG)
        return (m_entryMidStation <= s && s <= m_exitMidStation) ? 1 : 0;
    return (m_startStation <= s && s <= m_endStation) ? 1 : 0;
}

// A type-5 leg answers up to its curve mid points, which may lie a little outside its own end
// stations (on the far side of a vertex); the height must be found there as well.
int CVerSegment::IsInEvaluationRange(double s) const
{
    if (m_endStation - m_startStation <= kMinLength)
        return 0;
    double a = m_startStation;
    double b = m_endStation;
    if (m_type == POLYGON_LEG) {
        if (std::fabs(m_entryRadius) > kNoCurve)
            a = std::min(a, m_entryMidStation);
        if (std::fabs(m_exitRadius) > kNoCurve)
            b = std::max(b, m_exitMidStation);
    }
    return (a <= s && s <= b) ? 1 : 0;
}

double CVerSegment::VertexCurveZ(double s, double ts, double tz, double radius) const
{
    // Centre of the circle touching the leg (slope k1) at (ts, tz); positive radius: centre above.
    double beta = std::atan(m_k1);
    double sc = ts - radius * std::sin(beta);
    double zc = tz + radius * std::cos(beta);
    double x = s - sc;
    double root = std::sqrt(std::max(radius * radius - x * x, 0.0));
    return zc - (radius >= 0.0 ? root : -root);
}

double CVerSegment::VertexCurveGradient(double s, double ts, double radius) const
{
    double beta = std::atan(m_k1);
    double sc = ts - radius * std::sin(beta);
    return CircleGradient(s - sc, radius);
}

double CVerSegment::CalcZCoordByStation(double s) const
{
    if (!IsInEvaluationRange(s))
        return 0.0;
    switch (m_type) {
    case STRAIGHT:
        return m_startZ + (s - m_startStation) * m_k1;
    case ARC: {
        double r = m_radius;
        if (std::fabs(r) <= kMinRadius)
            return 0.0;
        double sc = m_startStation - m_k1 * r;
        double zc = m_startZ + r * std::cos(std::asin(m_k1));
        double u = (s - sc) / std::fabs(r);
        return zc - r * std::sqrt(std::max(1.0 - u * u, 0.0));
    }
    case POLYGON_LEG:
        if (s < m_entryTangentStation && std::fabs(m_entryRadius) > kNoCurve)
            return VertexCurveZ(s, m_entryTangentStation, m_entryTangentZ, m_entryRadius);
        if (s > m_exitTangentStation && std::fabs(m_exitRadius) > kNoCurve)
            return VertexCurveZ(s, m_exitTangentStation, m_exitTangentZ, m_exitRadius);
        return m_startZ + (s - m_startStation) * m_k1;
    default:
        return 0.0;
    }
}

double CVerSegment::CalcZDirVector(double s) const
{
    if (!IsInEvaluationRange(s))
        return 0.0;
    switch (m_type) {
    case STRAIGHT:
        return m_k1;
    case ARC: {
        // The derivative of the arc's height function (k1 is the sine of the start tangent angle).
        double r = m_radius;
        if (std::fabs(r) <= kMinRadius)
            return 0.0;
        double sc = m_startStation - m_k1 * r;
        return CircleGradient(s - sc, r);
    }
    case POLYGON_LEG:
        if (s < m_entryTangentStation && std::fabs(m_entryRadius) > kNoCurve)
            return VertexCurveGradient(s, m_entryTangentStation, m_entryRadius);
        if (s > m_exitTangentStation && std::fabs(m_exitRadius) > kNoCurve)
            return VertexCurveGradient(s, m_exitTangentStation, m_exitRadius);
        return m_k1;
    default:
        return 0.0;
    }
}

int CVerSegment::CalculateTangentPoints(const CVerSegment* prev, const CVerSegment* next)
{
    if (m_type != POLYGON_LEG)
        return 1;
    double ds = m_endStation - m_startStation;
    double dz = m_endZ - m_startZ;
    m_entryMidStation = m_startStation;
    m_exitMidStation = m_endStation;
    m_entryTangentStation = m_startStation;
    m_entryTangentZ = m_startZ;
    m_exitTangentStation = m_endStation;
    m_exitTangentZ = m_endZ;
    m_entryMidZ = m_startZ;
    m_exitMidZ = m_endZ;
    m_entryRadius = 0.0;
    m_exitRadius = 0.0;
    if (ds <= 0.0)
        return 1;  // a leg without length has no direction and no curves
    double legAngle = std::atan(dz / ds);

    double prevDs = prev ? m_startStation - prev->m_startStation : 0.0;
    if (prev && prevDs > 0.0) {
        double a1 = std::atan((m_startZ - prev->m_startZ) / prevDs);
        double delta = a1 - legAngle;
        double r = std::fabs(prev->m_radius);
        double t = std::fabs(std::tan(delta / 2.0) * r);
        double e = std::sqrt(r * r + t * t) - r;
        m_entryTangentStation = m_startStation + std::cos(legAngle) * t;
        m_entryTangentZ = m_startZ + std::sin(legAngle) * t;
        m_entryMidStation = m_startStation + std::sin(delta / 2.0) * e;
        m_entryMidZ = delta >= 0.0 ? m_startZ - std::cos(delta / 2.0) * e : m_startZ + std::cos(delta / 2.0) * e;
        m_entryRadius = delta > 0.0 ? -r : r;
    }
    double nextDs = next ? next->m_endStation - m_endStation : 0.0;
    if (next && nextDs > 0.0) {
        double b2 = std::atan((next->m_endZ - m_endZ) / nextDs);
        double delta = legAngle - b2;
        double r = std::fabs(m_radius);
        double t = std::fabs(std::tan(delta / 2.0) * r);
        double e = std::sqrt(r * r + t * t) - r;
        m_exitTangentStation = m_endStation - std::cos(legAngle) * t;
        m_exitTangentZ = m_endZ - std::sin(legAngle) * t;
        m_exitMidStation = m_endStation + std::sin(delta / 2.0) * e;
        m_exitMidZ = delta >= 0.0 ? m_endZ - std::cos(delta / 2.0) * e : m_endZ + std::cos(delta / 2.0) * e;
        m_exitRadius = delta > 0.0 ? -r : r;
    }
    return 1;
}

const char* CVerSegment::RadiusFault(int type, double radius) {
    if (type == STRAIGHT || std::fabs(radius) <= kMaxRadius) return nullptr;
    return "the radius lies beyond 1e9 m, the largest radius of a vertical curve";
}

bool CVerSegment::DerivedFinite() const {
    const double derived[] = {
        m_k1,          m_k2,         m_entryTangentStation, m_exitTangentStation, m_entryTangentZ, m_exitTangentZ,
        m_entryRadius, m_exitRadius, m_entryMidZ,           m_entryMidStation,    m_exitMidZ,      m_exitMidStation};
    for (double v : derived)
        if (!std::isfinite(v)) return false;
    for (double s : {m_startStation, m_endStation, m_entryTangentStation, m_exitTangentStation, m_entryMidStation,
                     m_exitMidStation})
        if (!std::isfinite(CalcZCoordByStation(s)) || !std::isfinite(CalcZDirVector(s))) return false;
    return true;
}

int CVerSegment::ListVerSegData(std::string* out, int header) const
{
    if (!out)
        return 1;
    std::string text;
    if (header)
        text = vx::Format("%5s%5s%12s%12s%12s%12s%12s\r\n", "No.", "Type", "Start-St.", "Start-Z", "End-St.",
                          "End-Z", "R");
    text += vx::Format("%5i%5i%12.3f%12.3f%12.3f%12.3f%12.3f", m_verSegNo, m_type, m_startStation, m_startZ,
                       m_endStation, m_endZ, m_radius);
    text += "\r\n";
    *out = text;
    return 1;
}

int CVerSegment::ConvertToASCII(std::string* out, int) const
{
    if (!out)
        return 1;
    // "% 9.3f": a blank before every positive value, so that wide numbers never run together.
    *out = vx::Format("RFLVERT  %5i %5i %5i  %9.3f% 9.3f% 9.3f% 9.3f% 9.3f\r\n", m_verSegNo, m_refLineNo, m_type,
                      m_startStation, m_startZ, m_endStation, m_endZ, m_radius);
    return 1;
}
