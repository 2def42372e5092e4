#pragma once
// CTendonGeom: one geometry row of a tendon: over a range (elements, or stations or axes of a
// reference line, by the tendon's geometry type) the tendon's offset in one transverse direction
// (1 L, 2 N) follows a curve of shape Type (1 to 9) from A to B (m) with the shape parameter C.
// The tendon owns its rows; the row keeps a pointer back to its tendon. This is the row's data;
// the curve evaluation and the range length belong to the tendon geometry operations.
class CTendon;

class CTendonGeom {
public:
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

private:
    int m_Type = -1;
    int m_Dir = -1;
    double m_A = 0.0, m_B = 0.0, m_C = 0.0;
    int m_FromElement = -1, m_ToElement = -1, m_StepElement = -1;
    double m_FromStation = 0.0, m_ToStation = 0.0;
    double m_Length = 0.0;
    CTendon* m_Tendon = nullptr;  // not owned
};
