// CReinfPoint: one vertex of a stirrup's centre line in the plane of a cross-section, or a radius
// point that says the bar runs along a circular arc from the point before it to the point after.
//
// A shear reinforcement (design/ShearReinf.h) owns its points: it builds one from each of its
// point definitions, attaches the section outline points the definition names and asks the
// point to place itself on its key section or work section. The outline points are the
// section's; a point never owns or changes them.
//
// Units: coordinates, covers and radii in m; angles in rad; the bar diameter handed to the
// coordinate calculations in mm.
#pragma once

class CKeySection;
class CSectPoint;
class CWorkSection;

class CReinfPoint {
public:
    // Placement kinds relative to the named outline point P.
    enum Kind {
        kCorner = 0,     // at the covers from the two faces that meet at P
        kAlongNext = 1,  // DeltaX along the face toward the next outline point, DeltaY in from it
        kAlongPrev = 2,  // DeltaY along the face toward the previous outline point, DeltaX in from it
    };
    // Results of the coordinate calculations.
    enum Result {
        kNotPlaced = 0,       // no section, no references or an unknown kind; nothing changed
        kPlaced = 1,
        kArcNotFound = 6,     // the arc of a radius outline point next to P is not in the section
        kParallelFaces = 7,   // both faces leave P in the same direction: no corner exists
    };

    CReinfPoint() = default;
    // A plain point of known position.
    CReinfPoint(int no, double x, double y) : m_No(no), m_X(x), m_Y(y) {}
    // A radius point of signed radius r.
    explicit CReinfPoint(double r) : m_X(r), m_IsRadius(1) {}
    // Copies every field; the outline points stay shared.
    CReinfPoint(const CReinfPoint&) = default;
    CReinfPoint& operator=(const CReinfPoint&) = delete;
    virtual ~CReinfPoint() = default;

    // --- fields -------------------------------------------------------------------------------
    void SetNo(int v) { m_No = v; }
    int GetNo() const { return m_No; }
    void SetType(int v) { m_Type = v; }
    int GetType() const { return m_Type; }
    // X and R share one stored value, Y and Theta another; IsRadius says which they mean.
    void SetX(double v) { m_X = v; m_IsRadius = 0; }
    double GetX() const { return m_X; }
    void SetY(double v) { m_Y = v; m_IsRadius = 0; }
    double GetY() const { return m_Y; }
    // A radius point has no covers, no bend radius and no outline point of its own.
    void SetR(double r)
    {
        m_X = r;
        m_IsRadius = 1;
        m_DeltaX = m_DeltaY = m_BendRadius = 0.0;
        m_RefPointPtr[0] = nullptr;
    }
    double GetR() const { return m_X; }
    void SetTheta(double t) { m_Y = t; m_IsRadius = 1; }
    double GetTheta() const { return m_Y; }
    int IsRadius() const { return m_IsRadius; }
    void SetBendRadius(double v) { m_BendRadius = v; }
    double GetBendRadius() const { return m_BendRadius; }
    void SetSelected(int v) { m_Selected = v; }
    int GetSelected() const { return m_Selected; }
    void SetDeltaX(double v) { m_DeltaX = v; m_IsRadius = 0; }
    double GetDeltaX() const { return m_DeltaX; }
    void SetDeltaY(double v) { m_DeltaY = v; m_IsRadius = 0; }
    double GetDeltaY() const { return m_DeltaY; }

    // --- references: P (1), the next outline point (2), P again (3), the previous one (4) --------
    void SetPoly1(int v) { m_Poly[0] = v; }
    int GetPoly1() const { return m_Poly[0]; }
    void SetPoly2(int v) { m_Poly[1] = v; }
    int GetPoly2() const { return m_Poly[1]; }
    void SetPoly3(int v) { m_Poly[2] = v; }
    int GetPoly3() const { return m_Poly[2]; }
    void SetPoly4(int v) { m_Poly[3] = v; }
    int GetPoly4() const { return m_Poly[3]; }
    void SetRefPoint1(int v) { m_RefPoint[0] = v; }
    int GetRefPoint1() const { return m_RefPoint[0]; }
    void SetRefPoint2(int v) { m_RefPoint[1] = v; }
    int GetRefPoint2() const { return m_RefPoint[1]; }
    void SetRefPoint3(int v) { m_RefPoint[2] = v; }
    int GetRefPoint3() const { return m_RefPoint[2]; }
    void SetRefPoint4(int v) { m_RefPoint[3] = v; }
    int GetRefPoint4() const { return m_RefPoint[3]; }
    void SetRefPoint1Ptr(CSectPoint* p) { m_RefPointPtr[0] = p; }
    CSectPoint* GetRefPoint1Ptr() const { return m_RefPointPtr[0]; }
    void SetRefPoint2Ptr(CSectPoint* p) { m_RefPointPtr[1] = p; }
    CSectPoint* GetRefPoint2Ptr() const { return m_RefPointPtr[1]; }
    void SetRefPoint3Ptr(CSectPoint* p) { m_RefPointPtr[2] = p; }
    CSectPoint* GetRefPoint3Ptr() const { return m_RefPointPtr[2]; }
    void SetRefPoint4Ptr(CSectPoint* p) { m_RefPointPtr[3] = p; }
    CSectPoint* GetRefPoint4Ptr() const { return m_RefPointPtr[3]; }

    // --- geometry -----------------------------------------------------------------------------
    // Coordinates in the tenths of millimetres of the section drawings.
    double GetViewX() const { return m_X * 10000.0; }
    double GetViewY() const { return m_Y * 10000.0; }
    // Distance to another point; -1.0 when it is null.
    double DistanceTo(const CReinfPoint* other) const;
    // Places the point on a work section or on a key section for a bar of `diameter` mm
    // (section_design/ReinfPointCoord.cpp). One of Result.
    int CalcCoordinates(CWorkSection* section, double diameter);
    int CalcCoord(CKeySection* section, double diameter);
    // Intersection of line a (through a1, a2) with line b (through b1, b2), written to x, y.
    // 0 when b1 and b2 coincide; otherwise 1, and parallel lines leave x and y as they were.
    static int IntersectionPoint(const CSectPoint* a1, const CSectPoint* a2, const CSectPoint* b1,
                                 const CSectPoint* b2, double* x, double* y);

private:
    // Shared by both sections once the edge directions are known (rad).
    int PlaceByDirections(double theta1, double theta2, double diameter);

    int m_No = 0;
    int m_Type = kCorner;
    double m_X = 0.0;  // x, or R of a radius point
    double m_Y = 0.0;  // y, or Theta of a radius point
    double m_BendRadius = 0.0;  // stored and returned only
    int m_Selected = 0;
    int m_IsRadius = 0;
    int m_Poly[4] = {1, 1, 1, 1};
    int m_RefPoint[4] = {0, 0, 0, 0};
    CSectPoint* m_RefPointPtr[4] = {nullptr, nullptr, nullptr, nullptr};  // not owned
    double m_DeltaX = 0.0;
    double m_DeltaY = 0.0;
};
