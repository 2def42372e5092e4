#pragma once
// CRoadProfile: the road surface across a reference line at one station. Each side has twenty values
// (offsets, widths, cross-falls, lane count and width, further offsets) from which a polyline of
// road points is generated in section coordinates (X across, positive to the right; Y up relative
// to the line point; metres) and then placed in space. Road points are numbered: 0.0 the line point,
// positive numbers on the right, the same numbers negated on the left. A cross-fall c lowers the
// surface by c per metre of width towards the right.
// The reference line owns its profiles; a profile owns its polyline and the road points in it.
#include <string>

#include "geometry/PolyLine.h"

class CDesignDrawAtt;
class CFrameDrawAtt;
namespace vx {
class CDC;
struct CRect;
}  // namespace vx

class CRoadProfile {
public:
    static constexpr int kValueCount = 20;
    static constexpr int kMaxLanes = 9;  // lane points are numbered 1.1 .. 1.9

    CRoadProfile();
    CRoadProfile(int refLineNo, double station);
    CRoadProfile(const CRoadProfile& other);
    CRoadProfile& operator=(const CRoadProfile& other);
    virtual ~CRoadProfile() = default;

    void SetProfLeft(const double values[kValueCount]);
    void SetProfRight(const double values[kValueCount]);
    void GetProfLeft(double values[kValueCount]) const;
    void GetProfRight(double values[kValueCount]) const;
    void SetRefLineNo(int no) { m_refLineNo = no; }
    int GetRefLineNo() const { return m_refLineNo; }
    void SetStationNo(double station) { m_stationNo = station; }
    double GetStationNo() const { return m_stationNo; }
    CPolyLine* GetProfilePoly() { return &m_profilePoly; }
    const CPolyLine* GetProfilePoly() const { return &m_profilePoly; }

    // Road point of that number (within 1e-5), or null.
    CSectPoint* GetRoadPoint(double no) const;
    CSectPoint* GetSectPointPtr(double no) const { return GetRoadPoint(no); }
    void Empty();

    // Rebuilds the road points from the values; 1.
    int GenerateRoadPoints();
    // Derives the values from given road points (found by number), then regenerates; 1.
    int CalcProfValuesFromRoadPoints(const CSectPointList* points);
    // Inserts one road point by number into the point list and into the converted list.
    void AddRoadPoint(double no, double x, double y);
    // Places the road points in space at the line point with the line's reversed direction and
    // normal; 0 when the two directions are not perpendicular.
    int CalcGlobCoord(double origin[3], double direction[3], double normal[3]);
    // Makes this profile the interpolation of a and b (either may be null) at the station.
    int CalcProfileAt(double station, const CRoadProfile* a, const CRoadProfile* b);
    // The road points as a polyline when the view shows road profiles (views/RoadProfileDraw.cpp).
    void DrawMe(vx::CDC* dc, CDesignDrawAtt* att);
    void DrawMe3d(vx::CDC* dc, CFrameDrawAtt* att);

private:
    void InitPoly();
    void GenerateSide(int right);

    int m_refLineNo = 0;
    double m_stationNo = 0.0;
    double m_profLeft[kValueCount] = {};
    double m_profRight[kValueCount] = {};
    CPolyLine m_profilePoly;
};
