#pragma once
// CCoord: one coordinate point of a reference line that gives its geometry point by point instead
// of by segments; the line interpolates linearly between consecutive points. Type 1 carries its own
// station; any other type takes its station from the previous point plus the distance between
// them (the line fills it in). The line owns its points; the line pointer is not owned.
// Coordinates and stations are in metres.
#include <string>

class CRefLine;

class CCoord {
public:
    CCoord() = default;
    CCoord(int no, CRefLine* refLine, int type, double x, double y, double z, double station);
    CCoord(const CCoord&) = default;
    CCoord& operator=(const CCoord&) = default;
    virtual ~CCoord() = default;

    void SetRefLinePtr(CRefLine* line) { m_refLine = line; }
    CRefLine* GetRefLinePtr() const { return m_refLine; }
    int GetRefLineNo() const { return m_refLineNo; }
    void SetCoordNo(int no) { m_coordNo = no; }
    int GetCoordNo() const { return m_coordNo; }
    void SetType(int type) { m_type = type; }
    int GetType() const { return m_type; }
    void SetStation(double station) { m_station = station; }
    double GetStationNo() const { return m_station; }
    void SetX(double v) { m_x = v; }
    double GetX() const { return m_x; }
    void SetY(double v) { m_y = v; }
    double GetY() const { return m_y; }
    void SetZ(double v) { m_z = v; }
    double GetZ() const { return m_z; }

    // A coordinate point needs no derived data.
    void CalculateAndValidate() {}
    // *out := listing line (with the column header first when withHeader is non-zero); always 1.
    int ListCoordData(std::string* out, int withHeader) const;

private:
    CRefLine* m_refLine = nullptr;
    int m_refLineNo = 0;
    int m_coordNo = 0;
    int m_type = 1;
    double m_station = 0.0;
    double m_x = 0.0;
    double m_y = 0.0;
    double m_z = 0.0;
};
