#pragma once
// CTendonGeom: one geometry row of a tendon: over a range (elements, or stations or axes of a
// reference line, by the tendon's geometry type) the tendon's offset in one transverse direction
// (1 L, 2 N) follows a curve of shape Type (1 to 9) from A to B (m) with the shape parameter C.
// The tendon owns its rows; the row keeps a pointer back to its tendon (not owned). A row never
// looks at elements except to measure its range (CalcLength); CTenElemGeom (design/TenElemGeom.h)
// maps rows onto elements.
//
// Curve shapes: 1 zero curvature at A to a horizontal tangent at B, 2 horizontal tangents at both
// ends, 3 horizontal tangent at A to zero curvature at B, 4 straight, 5 two parabolas turning at
// x = 1 - C, 6 slope C at A to a horizontal tangent at B, 7 horizontal tangent at A to slope C at B,
// 8 and 9 a straight piece 1.0 m long at the angle C (radians) at the start or the end. Lengths in
// m; a length that cannot be formed is kNoLength.
#include <string>

#include <vector>

class CElement;
class CStructure;
class CTendon;

class CTendonGeom {
public:
    static constexpr double kNoLength = -99.0;

    CTendonGeom() = default;
    CTendonGeom(int type, int dir) : m_Type(type), m_Dir(dir) {}
    CTendonGeom(const CTendonGeom&) = default;
    CTendonGeom& operator=(const CTendonGeom&) = default;
    virtual ~CTendonGeom() = default;

    int GetType() const { return m_Type; }
    void SetType(int type) { m_Type = type; }
    int GetDir() const { return m_Dir; }
    void SetDir(int dir) { m_Dir = dir; }
    double GetLength() const { return m_Length; }
    void SetLength(double length) { m_Length = length; }
    CTendon* GetTendonPtr() const { return m_Tendon; }
    void SetTendonPtr(CTendon* tendon) { m_Tendon = tendon; }

    void SetElements(int from, int to, int step, double fromStation, double toStation) {
        m_FromElement = from;
        m_ToElement = to;
        m_StepElement = step;
        m_FromStation = fromStation;
        m_ToStation = toStation;
    }
    void GetElements(int* from, int* to, int* step, double* fromStation = nullptr, double* toStation = nullptr) const {
        if (from) *from = m_FromElement;
        if (to) *to = m_ToElement;
        if (step) *step = m_StepElement;
        GetStations(fromStation, toStation);
    }
    void GetStations(double* fromStation, double* toStation) const {
        if (fromStation) *fromStation = m_FromStation;
        if (toStation) *toStation = m_ToStation;
    }
    // Whether the row holds the fields a row of the tendon's L (lRow) or N list made under the
    // tendon geometry type `geomType` holds: by elements (type 0) no stations, by stations or axes
    // only the element numbers such a row is given (-1 in the L list, 0 in the N list; measuring
    // its range may have made the step 1). An L row of elements -1 and no stations fits either.
    bool FitsGeomType(int geomType, bool lRow) const {
        if (geomType == 0) return m_FromStation == 0.0 && m_ToStation == 0.0;
        const int fill = lRow ? -1 : 0;
        return m_FromElement == fill && m_ToElement == fill && (m_StepElement == fill || m_StepElement == 1);
    }
    void SetValues(double a, double b, double c) {
        m_A = a;
        m_B = b;
        m_C = c;
    }
    void GetValues(double* a, double* b, double* c = nullptr) const {
        if (a) *a = m_A;
        if (b) *b = m_B;
        if (c) *c = m_C;
    }

    // --- evaluation (design/TendonGeom.cpp) -------------------------------------------------------
    // Sets Length from the tendon's geometry type: the summed lengths of the existing elements of
    // the range (0 unless both ends are above 0; a step below 1 is stored as 1), the station span, or
    // the span between two axes of the tendon's reference line; kNoLength without a tendon, for a
    // station range that does not increase or for a line or axis that does not exist.
    void CalcLength(CStructure* structure);
    // The existing elements of the row's element range, ascending by number, each once; a step
    // below 1 walks by 1. Costs what the project's elements cost, however wide the range.
    std::vector<CElement*> GetRangeElements(const CStructure* structure) const;
    // The curve at the relative position x (0..1) of the range: offset (m), slope and, through a
    // non-null pointer, curvature (1/m). Types outside 1 to 9 give 0 for all three.
    void CalcTenGeom(double x, double* value, double* slope, double* curvature) const;
    // Types 1 to 5 only, at two positions at once: values and derivatives by the relative position
    // (not divided by the length); 0 for every other type.
    void CalcTenGeom(double x1, double x2, double* y1, double* y2, double* dy1, double* dy2) const;
    // One listing row, with its heading when `heading` is not 0; the text replaces *text.
    void ListTendonGeomData(std::string* text, int heading) const;

private:
    int m_Type = -1;
    int m_Dir = -1;
    double m_A = 0.0, m_B = 0.0, m_C = 0.0;
    int m_FromElement = -1, m_ToElement = -1, m_StepElement = -1;
    double m_FromStation = 0.0, m_ToStation = 0.0;
    double m_Length = 0.0;
    CTendon* m_Tendon = nullptr;  // not owned
};
