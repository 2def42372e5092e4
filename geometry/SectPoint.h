// CSectPoint: the one point type of every cross-section geometry: outline points of
// key sections, points of polylines, ends of line elements, road-profile points and
// the temporary points that arc interpolation and element outlines generate.
//
// A point carries its local section coordinates (m; x across, y up), its offsets
// along the reference line (optionally varying by a parametric law), the data of a
// radius (arc) point, global coordinates and descriptive attributes that the model
// database and the command language store and restore. It is owned by the list that
// holds it (a polyline, a key section's flat list); it never points anywhere.
#pragma once

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class CSectPoint {
public:
    CSectPoint() = default;
    CSectPoint(double no, int type);                         // polyline 1; type -1 is a radius point
    CSectPoint(double x, double y);                          // polyline 1, at (x, y)
    CSectPoint(double no, int polyLineNo, double x, double y);
    CSectPoint(int type, int polyLineNo, double no, double a, double b);  // type -1: radius a
    explicit CSectPoint(double r);                           // polyline 1, radius point of radius r
    CSectPoint(const CSectPoint&) = default;
    CSectPoint& operator=(const CSectPoint&) = default;
    virtual ~CSectPoint() = default;
    // Points are made and freed by the ten thousand (each outline, its copies and its arcs as
    // chords): they come from a pool of their own (SectPoint.cpp); a derived point of another
    // size, and every point of a build with the address sanitizer, takes ordinary memory.
    static void* operator new(std::size_t bytes);
    static void operator delete(void* p, std::size_t bytes);

    // --- plain accessors ----------------------------------------------------------
    void SetNo(double v) { m_No = v; }
    double GetNo() const { return m_No; }
    void SetPLine(int v) { m_PLine = v; }
    int GetPLine() const { return m_PLine; }
    void SetPointId(int v) { m_PointId = v; }
    int GetPointId() const { return m_PointId; }
    void SetX(double v) { m_X = v; }
    double GetX() const { return m_X; }
    void SetY(double v) { m_Y = v; }
    double GetY() const { return m_Y; }
    double GetXg() const { return m_Xg; }
    double GetYg() const { return m_Yg; }
    double GetZg() const { return m_Zg; }
    void SetDeltaX(double v) { m_DeltaX = v; }
    void SetDeltaY(double v) { m_DeltaY = v; }
    void SetDeltaR(double v) { m_DeltaX = v; }              // a radius point keeps delta R in delta X
    // The offsets as stored at the key section itself (delta R in X for a radius point), before
    // any parametric law moves them along the reference line.
    double GetBaseDeltaX() const { return m_DeltaX; }
    double GetBaseDeltaY() const { return m_DeltaY; }
    void SetDeltaXId(int v) { m_DeltaXId = v; }
    int GetDeltaXId() const { return m_DeltaXId; }
    void SetDeltaYId(int v) { m_DeltaYId = v; }
    int GetDeltaYId() const { return m_DeltaYId; }
    void SetSlopeX(double v) { m_SlopeX = v; }
    double GetSlopeX() const { return m_SlopeX; }
    void SetSlopeY(double v) { m_SlopeY = v; }
    double GetSlopeY() const { return m_SlopeY; }
    void SetBulge(double v) { m_Bulge = v; }
    double GetBulge() const { return m_Bulge; }
    void SetRadiusFlag(int v) { m_RadiusFlag = v; }
    int GetRadiusFlag() const { return m_RadiusFlag; }
    int IsRadius() const { return m_RadiusFlag; }
    void SetType(short v) { m_Type = v; }
    short GetType() const { return m_Type; }
    void SetElemType(short v) { m_ElemType = v; }
    short GetElemType() const { return m_ElemType; }
    void SetCircleRadius(double v) { m_CircleRadius = v; }
    double GetCircleRadius() const { return m_CircleRadius; }
    void SetCentLinePtNo(double v) { m_CentLinePtNo = v; }
    double GetCentLinePtNo() const { return m_CentLinePtNo; }
    void SetColor(short v) { m_Color = v; }
    short GetColor() const { return m_Color; }
    void SetLayerName(const std::string& v) { SetText(&Texts::layer, v); }
    std::string GetLayerName() const { return GetText(&Texts::layer); }
    void SetId(short v) { m_Id = v; }
    short GetId() const { return m_Id; }
    void SetSectName(const std::string& v) { SetText(&Texts::sect, v); }
    std::string GetSectName() const { return GetText(&Texts::sect); }
    void SetPointName(const std::string& v) { SetText(&Texts::point, v); }
    std::string GetPointName() const { return GetText(&Texts::point); }
    void SetGeomData(const double* data);                    // ten values
    void GetGeomData(double* data) const;                    // ten values
    double GetGeomValue(int i) const { return (i >= 0 && i < 10 && m_Rare.Peek()) ? m_Rare.Peek()->geomData[i] : 0.0; }
    void SetParaType(const std::string& v) { SetText(&Texts::paraType, v); }
    std::string GetParaType() const { return GetText(&Texts::paraType); }
    void SetParaType(int index, int type);                   // index 0 (x) or 1 (y)
    int GetParaType(int index) const;
    void SetStationNoPt1(double v) { SetStationNoPt(0, v); }
    double GetStationNoPt1() const { return GetStationNoPt(0); }
    void SetStationNoPt2(double v) { SetStationNoPt(1, v); }
    double GetStationNoPt2() const { return GetStationNoPt(1); }
    void SetStationNoPt3(double v) { SetStationNoPt(2, v); }
    double GetStationNoPt3() const { return GetStationNoPt(2); }
    void SetStationNoPt4(double v) { SetStationNoPt(3, v); }
    double GetStationNoPt4() const { return GetStationNoPt(3); }
    void SetDevDistance(double v) { SetRare(&Rare::devDistance, v); }
    double GetDevDistance() const { return GetRare(&Rare::devDistance); }
    void SetLDistance(double v) { SetRare(&Rare::lDistance, v); }
    double GetLDistance() const { return GetRare(&Rare::lDistance); }
    void SetVAngle(double v) { SetRare(&Rare::vAngle, v); }
    double GetVAngle() const { return GetRare(&Rare::vAngle); }
    void SetAfactor(double v, int index);
    void SetBfactor(double v, int index);
    void SetCfactor(double v, int index);
    double GetAfactor(int index) const;
    double GetBfactor(int index) const;
    double GetCfactor(int index) const;
    void SetAfactor(double v) { SetAfactor(v, 1); }          // the index-less forms address y
    void SetBfactor(double v) { SetBfactor(v, 1); }
    void SetCfactor(double v) { SetCfactor(v, 1); }
    double GetAfactor() const { return GetAfactor(1); }
    double GetBfactor() const { return GetBfactor(1); }
    double GetCfactor() const { return GetCfactor(1); }
    void SetK(double v) { m_K = v; }
    double GetK() const { return m_K; }
    void SetKa(double v) { m_Ka = v; }
    double GetKa() const { return m_Ka; }
    void SetKb(double v) { m_Kb = v; }
    double GetKb() const { return m_Kb; }
    // The indexed variation coefficients are not supported: both say so in a box.
    void SetK(int direction, int index, double value);
    double GetK(int direction, int index);
    void SetInside(int v) { m_Inside = v; }
    int GetInside() const { return m_Inside; }
    void SetCalculatedFlag(int v) { m_CalculatedFlag = v; }
    int GetCalculatedFlag() const { return m_CalculatedFlag; }
    void SetTemporaryFlag(int v) { m_TemporaryFlag = v; }
    int GetTemporaryFlag() const { return m_TemporaryFlag; }
    void SetFaceConnection(int v) { m_FaceConnection = v; }
    int GetFaceConnection() const { return m_FaceConnection; }
    void SetSelected(int v) { m_Selected = v; }
    int GetSelected() const { return m_Selected; }
    void SetStationNo(double v) { m_StationNo = v; }
    double GetStationNo() const { return m_StationNo; }
    void SetCalcStationNo(double v) { m_CalcStationNo = v; }
    double GetCalcStationNo() const { return m_CalcStationNo; }

    // Signed radius of a radius point; setting it makes the point a radius point.
    void SetR(double r) { m_R = r; m_RadiusFlag = 1; }
    double GetR() const { return m_R; }

    // View units: metres times 10000 (0.1 mm).
    double GetViewX() const { return m_X * 10000.0; }
    double GetViewY() const { return m_Y * 10000.0; }
    double GetViewR() const { return m_R * 10000.0; }

    // --- parametric offsets ---------------------------------------------------------
    // Offset at a distance `dist` (m) from the key section along the reference line.
    double GetDeltaX(double dist) const;
    double GetDeltaY(double dist) const;
    double GetDeltaR(double dist) const { return GetDeltaX(dist); }
    // xy 1 addresses x, 2 addresses y. Returns 1, or 0 when refused (bad xy, or a
    // power law with base divisor B = 0, which has no value).
    int SetParaData(int xy, int type, const double data[3]);
    void GetParaData(int xy, int& type, double data[3]) const;
    void CalcParaFactors(const CSectPoint* next, double dist);

    // --- geometry ---------------------------------------------------------------------
    void CalcGlobCoord(const double origin[3], const double matrix[3][3], double dx, double dy);
    double DistanceTo(const CSectPoint* p) const;            // -1.0 without a point
    int CompareCoord(const CSectPoint* p) const;             // 1 when within 1e-5 in X and Y
    int operator==(const CSectPoint& p) const;               // same X, Y and radius within 1e-10

private:
    double ParaDelta(int index, double base, double dist) const;

    // What few points have, held apart (absent, it reads as empty and zero): a point without
    // them is smaller, and is copied and destroyed without touching them. An opened project makes,
    // copies and frees points by the ten thousand.
    struct Texts {
        std::string layer, sect, point, paraType;
    };
    struct Rare {
        double geomData[10] = {};
        double stationNoPt[4] = {};
        double devDistance = 0.0, lDistance = 0.0, vAngle = 0.0;
    };
    // An optional T copied as a value.
    template <class T>
    class Box {
    public:
        Box() = default;
        Box(const Box& o) : m_P(o.m_P ? std::make_unique<T>(*o.m_P) : nullptr) {}
        Box& operator=(const Box& o)
        {
            if (this == &o)
                return *this;
            if (!o.m_P)
                m_P.reset();
            else if (m_P)
                *m_P = *o.m_P;
            else
                m_P = std::make_unique<T>(*o.m_P);
            return *this;
        }
        const T* Peek() const { return m_P.get(); }
        T& Make()
        {
            if (!m_P)
                m_P = std::make_unique<T>();
            return *m_P;
        }

    private:
        std::unique_ptr<T> m_P;
    };
    std::string GetText(std::string Texts::*field) const { return m_Texts.Peek() ? m_Texts.Peek()->*field : std::string(); }
    void SetText(std::string Texts::*field, const std::string& v)
    {
        if (m_Texts.Peek() || !v.empty())
            m_Texts.Make().*field = v;
    }
    // A value kept only where it differs from the +0.0 an absent box reads as (bit for bit: -0.0
    // is kept, since it prints differently).
    static bool IsPlusZero(double v) { return v == 0.0 && !std::signbit(v); }
    double GetRare(double Rare::*field) const { return m_Rare.Peek() ? m_Rare.Peek()->*field : 0.0; }
    void SetRare(double Rare::*field, double v)
    {
        if (m_Rare.Peek() || !IsPlusZero(v))
            m_Rare.Make().*field = v;
    }
    double GetStationNoPt(int i) const { return m_Rare.Peek() ? m_Rare.Peek()->stationNoPt[i] : 0.0; }
    void SetStationNoPt(int i, double v)
    {
        if (m_Rare.Peek() || !IsPlusZero(v))
            m_Rare.Make().stationNoPt[i] = v;
    }

    Box<Texts> m_Texts;  // beside the type: a destructor reads this line only
    Box<Rare> m_Rare;
    double m_No = 0.0;
    int m_PLine = 0;
    int m_PointId = 0;
    double m_R = 0.0;
    double m_Bulge = 0.0;
    double m_X = 0.0, m_Y = 0.0;
    double m_Xg = 0.0, m_Yg = 0.0, m_Zg = 0.0;
    int m_RadiusFlag = 0;
    double m_DeltaX = 0.0;   // holds delta R for a radius point
    double m_DeltaY = 0.0;
    int m_DeltaXId = 0, m_DeltaYId = 0;
    double m_SlopeX = 0.0, m_SlopeY = 0.0;
    short m_Type = 0;
    short m_ElemType = 0;
    double m_CircleRadius = 0.0;
    double m_CentLinePtNo = 0.0;
    short m_Color = 0;
    short m_Id = 0;
    int m_ParaType[2] = {1, 1};
    double m_Afactor[2] = {}, m_Bfactor[2] = {}, m_Cfactor[2] = {};
    double m_K = 0.0, m_Ka = 0.0, m_Kb = 0.0;
    int m_Inside = 0;
    int m_CalculatedFlag = 0;
    int m_TemporaryFlag = 0;
    int m_FaceConnection = -1;
    int m_Selected = 0;
    double m_StationNo = 0.0;
    double m_CalcStationNo = 0.0;
};

// An owning list of points, in chain order.
using CSectPointList = std::vector<std::unique_ptr<CSectPoint>>;

// Empties the list, destroying its points as clear() would. The points' memory is read ahead and
// the plain points go back to their pool in batches, one lock per batch: freeing the thousands of
// points of an opened project one at a time waits on each point's cache miss in turn.
void FreeSectPoints(CSectPointList& points);

// Asks the processor for the memory a point's destructor reads (its type and its texts, which lead
// the object), ahead of freeing it; null is ignored.
inline void PrefetchSectPoint(const CSectPoint* p)
{
    if (p)
        __builtin_prefetch(p);
}

// The radius point of the arc from point no1 to point no2 of a closed chain: the point after no1
// when the one after it is no2 (reversed 0), or the point before no1 when the one before that is no2
// (reversed 1). Null when no1 is missing or neither neighbour is a radius point leading to no2.
// Numbers match within 1e-5.
CSectPoint* RadiusPointBetween(const CSectPointList& points, double no1, double no2, int& reversed);
