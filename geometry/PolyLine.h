// CPolyLine: a numbered, typed, open or closed chain of section points. Key sections
// keep their outline in polylines; road profiles and line and area elements build
// their own. Arcs are given by radius points standing between the arc's start and
// end; a positive radius puts the arc on the right of the chord seen from the start
// (y up, x right), a negative radius on the left.
//
// The polyline owns the points of both its lists. The converted list is derived:
// arcs replaced by straight chords, rebuilt from scratch by MakeConvSectPointList; its
// points never alias those of the section point list. An arc that cannot exist
// (radius 0, or a chord longer than the diameter) is drawn as its straight chord and
// counted by GetBadArcCount; it never yields non-numbers.
#pragma once

#include <memory>
#include <cstdint>
#include <string>

#include "geometry/PointNoIndex.h"
#include "geometry/SectPoint.h"

class CDesignDrawAtt;
class CFrameDrawAtt;
namespace vx {
class CDC;
struct CRect;
}  // namespace vx

class CPolyLine {
public:
    CPolyLine() = default;
    CPolyLine(int no, int type, int closed) : m_No(no), m_Type(type), m_Closed(closed) {}
    CPolyLine(const CPolyLine& other);
    CPolyLine& operator=(const CPolyLine& other);
    virtual ~CPolyLine();

    void SetNo(int v) { m_No = v; }
    int GetNo() const { return m_No; }
    void SetType(int v) { m_Type = v; }
    int GetType() const { return m_Type; }
    void SetClosed(int v) { m_Closed = v; }
    int GetClosed() const { return m_Closed; }
    void SetColor(int v) { m_Color = v; }
    int GetColor() const { return m_Color; }
    void SetRGBColor(std::uint32_t v) { m_RGBColor = v; }
    void SetName(const std::string& v) { m_Name = v; }
    std::string GetName() const { return m_Name; }
    // The list handed out for change: the index of its numbers starts afresh.
    CSectPointList* GetSectPointList()
    {
        m_NoIndex.Reset();
        return &m_SectPointList;
    }
    const CSectPointList* GetSectPointList() const { return &m_SectPointList; }
    CSectPointList* GetConvSectPointList() { return &m_ConvSectPointList; }
    const CSectPointList* GetConvSectPointList() const { return &m_ConvSectPointList; }
    int GetCount() const { return static_cast<int>(m_SectPointList.size()); }

    // Takes ownership. A radius point is appended; an ordinary point replaces the
    // point of exactly the same number in place, else it is appended (amortised constant time).
    void AddSectPoint(std::unique_ptr<CSectPoint> p);
    void AddTail(std::unique_ptr<CSectPoint> p);
    void AddHead(std::unique_ptr<CSectPoint> p);
    void Empty();
    // Room for n points in all, so that adding them one by one moves the list no more.
    void ReservePoints(std::size_t n) { m_SectPointList.reserve(n); }

    CSectPoint* GetSectPointNo(double no) const;      // within 1e-5
    CSectPoint* GetSectPointWithId(int id) const;
    CSectPoint* GetNext(double no) const;             // exact number; wraps only when closed
    CSectPoint* GetPrev(double no) const;
    // The radius point between the points numbered no1 and no2 (either order); dir
    // is 1 when the arc runs against the chain direction. Wraps regardless of closed.
    CSectPoint* GetRadiusPointBetween(double no1, double no2, int& dir) const;
    // Points coinciding with the point at `index` of the section point list (itself
    // included): row k the id (byId) or (polyline, number), at most rows - 1 of them in
    // list order, and result[0][0] the number of rows written.
    int CoPoints(int index, double (*result)[2], int rows, int byId) const;
    int IsInOutStart(double no) const;

    int CalcRadPtCoord();
    void MakeConvSectPointList();
    int GetBadArcCount() const { return m_BadArcCount; }
    void GetMaxMinCoord(double& xmin, double& xmax, double& ymin, double& ymax) const;
    void CalcParaFactors(const CPolyLine* next, double dist);
    int CalcGlobCoord(const double origin[3], const double matrix[3][3], double dx, double dy);
    static int MakeTransMatrix(const double origin[3], double a[3], double b[3], double matrix[3][3]);
    static double DistancePointToLine(const CSectPoint* p, const CSectPoint* q, double angle);

    // --- drawing (views/PolyLineDraw.cpp) -----------------------------------------------------
    // Projects the global point into the frame view: `point` becomes (depth, x, y) in metres and
    // `view` the logical (x, y, depth).
    static void CalcViewCoord(CFrameDrawAtt* att, double* point, double* view);
    // The converted points with their markers, number labels, coordinates and selection marks.
    void DrawMe(vx::CDC* dc, CDesignDrawAtt* att);
    void DrawCoord(vx::CDC* dc, CDesignDrawAtt* att, CSectPoint* p);
    void DrawMe3d(vx::CDC* dc, CFrameDrawAtt* att);

private:
    int m_No = 0;
    std::string m_Name;
    int m_Type = 1;
    int m_Closed = 1;
    int m_Color = 0;
    std::uint32_t m_RGBColor = 0;
    CSectPointList m_SectPointList;
    CSectPointList m_ConvSectPointList;
    CPointNoIndex m_NoIndex{false};  // of m_SectPointList, for AddSectPoint
    int m_BadArcCount = 0;
};

// 1 when an arc of signed radius r can span a chord of length `chord`: r is not 0
// and the chord is at most the diameter (1e-5 tolerance).
int ArcSpansChord(double chord, double r);
