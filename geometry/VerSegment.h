#pragma once
// CVerSegment: one piece of the vertical alignment of a reference line, giving the height Z (m) as a
// function of the station (m) between a start and an end station. Kinds: 1 straight; 2 circular arc
// between its end points (signed radius: positive sag, negative crest); 5 straight leg of a polygon
// whose vertices are rounded by circular vertical curves. The curve data of a type-5 leg come from
// its neighbours (CalculateTangentPoints), which the owning line recomputes before it evaluates.
// The line owns its segments; the segment never owns the line it points to.
#include <string>

class CRefLine;

class CVerSegment {
public:
    enum Kind { STRAIGHT = 1, ARC = 2, POLYGON_LEG = 5 };
    // The largest radius of an arc or a vertex curve, m. Heights on a circle are found as the
    // difference of two numbers of the radius's size: beyond 1e9 m they lose their millimetres
    // (and a radius of 1e300 squares to infinity). Vertical curves of roads and railways stay
    // below 1e6 m.
    static constexpr double kMaxRadius = 1e9;
    // Why a segment of `type` cannot have `radius` (a text for the validation message), or null.
    static const char* RadiusFault(int type, double radius);

    CVerSegment() = default;
    CVerSegment(int no, CRefLine* refLine, int type, double startStation, double startZ, double endStation,
                double endZ, double radius);
    CVerSegment(const CVerSegment& other);  // everything but the validation message
    CVerSegment& operator=(const CVerSegment&) = delete;
    virtual ~CVerSegment() = default;

    void SetVerSegNo(int no) { m_verSegNo = no; }
    int GetVerSegNo() const { return m_verSegNo; }
    void SetRefLinePtr(CRefLine* line) { m_refLine = line; }
    CRefLine* GetRefLinePtr() const { return m_refLine; }
    void SetRefLineNo(int no) { m_refLineNo = no; }
    int GetRefLineNo() const { return m_refLineNo; }
    void SetType(int type);  // a straight carries no radius
    int GetType() const { return m_type; }
    void SetStartStation(double v) { m_startStation = v; }
    double GetStartStation() const { return m_startStation; }
    void SetStartZ(double v) { m_startZ = v; }
    double GetStartZ() const { return m_startZ; }
    void SetRadius(double v) { m_radius = v; }
    double GetRadius() const { return m_radius; }
    void SetEndStation(double v) { m_endStation = v; }
    double GetEndStation() const { return m_endStation; }
    void SetEndZ(double v) { m_endZ = v; }
    double GetEndZ() const { return m_endZ; }
    void GetValidateMessage(std::string* out) const { if (out) *out = m_validateMessage; }

    // Derived data (valid after CalculateAndValidate / CalculateTangentPoints).
    int GetCalculated() const { return m_calculated; }
    double GetK1() const { return m_k1; }
    double GetK2() const { return m_k2; }
    double GetEntryTangentStation() const { return m_entryTangentStation; }
    double GetEntryTangentZ() const { return m_entryTangentZ; }
    double GetExitTangentStation() const { return m_exitTangentStation; }
    double GetExitTangentZ() const { return m_exitTangentZ; }
    double GetEntryRadius() const { return m_entryRadius; }
    double GetExitRadius() const { return m_exitRadius; }
    double GetEntryMidStation() const { return m_entryMidStation; }
    double GetEntryMidZ() const { return m_entryMidZ; }
    double GetExitMidStation() const { return m_exitMidStation; }
    double GetExitMidZ() const { return m_exitMidZ; }

    // Computes k1, k2 and the calculated flag; returns the flag. A failure appends its text to the
    // validation message (which only grows).
    int CalculateAndValidate();
    // 1 when this segment answers for station s (type 5: between its two curve mid points).
    int IsStationOnSegment(double s) const;
    // Height and gradient dZ/ds at s; 0 outside the segment or for a degenerate one.
    double CalcZCoordByStation(double s) const;
    double CalcZDirVector(double s) const;
    // Type 5: derives the vertex-curve data from the neighbouring legs (either may be null); 1.
    int CalculateTangentPoints(const CVerSegment* prev, const CVerSegment* next);
    // Whether everything derived from the segment is a finite number: its gradients, the tangent
    // and mid points and radii of its vertex curves, and the height and gradient at each of those
    // stations and at its ends (a radius of 1e300 squares to infinity, and heights become NaN).
    bool DerivedFinite() const;
    // Listing line (with the header first when header is non-zero) and command line; both 1.
    int ListVerSegData(std::string* out, int header) const;
    int ConvertToASCII(std::string* out, int unused = 0) const;

private:
    // Height / gradient on the circular vertical curve that touches this leg at the tangent point
    // (ts, tz) with the given signed radius; the curve is one circle on both sides of its vertex.
    double VertexCurveZ(double s, double ts, double tz, double radius) const;
    double VertexCurveGradient(double s, double ts, double radius) const;
    int IsInEvaluationRange(double s) const;

    CRefLine* m_refLine = nullptr;
    int m_refLineNo = 0;
    int m_verSegNo = -1;
    int m_type = 0;
    double m_startStation = 0.0;
    double m_startZ = 0.0;
    double m_radius = 0.0;
    double m_endStation = 0.0;
    double m_endZ = 0.0;
    int m_calculated = 0;
    double m_k1 = 0.0;
    double m_k2 = 0.0;
    double m_entryTangentStation = 0.0;
    double m_exitTangentStation = 0.0;
    double m_entryTangentZ = 0.0;
    double m_exitTangentZ = 0.0;
    double m_entryRadius = 0.0;
    double m_exitRadius = 0.0;
    double m_entryMidZ = 0.0;
    double m_entryMidStation = 0.0;
    double m_exitMidZ = 0.0;
    double m_exitMidStation = 0.0;
    std::string m_validateMessage;
};
