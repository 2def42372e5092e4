// CLineElem: a thin-walled element of a key section (a web, a flange, a slab panel):
// a plate strip along two or more section points of its key section, with a
// thickness at its start and at its end. From its points it builds its centre line
// (arcs included) and its outline, computes the outline's area properties, places its
// stress points along the centre line and integrates stresses over the outline.
//
// The key section owns its line elements; a line element names its points by
// (polyline number, point number) of that key section and points back to it without
// owning it. It owns its stress points and both polylines. Lengths in m.
#pragma once

#include <memory>
#include <vector>

#include "geometry/PolyLine.h"
#include "geometry/StressPoint.h"

class CKeySection;
class CDesignDrawAtt;
class CFrameDrawAtt;
namespace vx {
class CDC;
struct CRect;
}  // namespace vx

class CLineElem {
public:
    static constexpr int kMaxPoints = 6;

    CLineElem();
    explicit CLineElem(CKeySection* section);
    CLineElem(int no, int type, int shape, int matType, int matNo, CKeySection* section);
    CLineElem(const CLineElem& other);
    CLineElem& operator=(const CLineElem&) = delete;
    virtual ~CLineElem() = default;

    void SetNo(int v) { m_No = v; }
    int GetNo() const { return m_No; }
    void SetType(int v) { m_Type = v; }
    int GetType() const { return m_Type; }
    void SetShape(int v) { m_Shape = v; }
    int GetShape() const { return m_Shape; }
    void SetMatType(int v) { m_MatType = v; }
    int GetMatType() const { return m_MatType; }
    void SetMatNo(int v) { m_MatNo = v; }
    int GetMatNo() const { return m_MatNo; }
    void SetDesNo(int v) { m_DesNo = v; }
    int GetDesNo() const { return m_DesNo; }
    void SetPhase(int v) { m_Phase = v; }
    int GetPhase() const { return m_Phase; }
    void SetEffAge(int v) { m_EffAge = v; }
    int GetEffAge() const { return m_EffAge; }
    void SetPointCount(int v) { m_PointCount = (v < 0) ? 0 : (v > kMaxPoints ? kMaxPoints : v); }
    int GetPointCount() const { return m_PointCount; }
    void SetThick1(double v) { m_Thick[0] = v; }
    double GetThick1() const { return m_Thick[0]; }
    void SetThick2(double v) { m_Thick[1] = v; }
    double GetThick2() const { return m_Thick[1]; }
    void SetThick3(double v) { m_Thick[2] = v; }
    double GetThick3() const { return m_Thick[2]; }
    void SetSlope(double v) { m_Slope = v; }
    double GetSlope() const { return m_Slope; }
    void SetColor(int v) { m_Color = v; }
    int GetColor() const { return m_Color; }
    void SetLayer(int v) { m_Layer = v; }
    int GetLayer() const { return m_Layer; }
    void SetIsClosed(int v) { m_IsClosed = v; }
    int GetIsClosed() const { return m_IsClosed; }
    void SetKeySection(CKeySection* s) { m_KeySection = s; }
    CKeySection* GetKeySection() const { return m_KeySection; }
    CPolyLine* GetLinePolyLine() { return &m_LinePolyLine; }
    const CPolyLine* GetLinePolyLine() const { return &m_LinePolyLine; }
    CPolyLine* GetAreaPolyLine() { return &m_AreaPolyLine; }
    const CPolyLine* GetAreaPolyLine() const { return &m_AreaPolyLine; }
    CStressPointList* GetStressPointList() { return &m_StressPointList; }
    const CStressPointList* GetStressPointList() const { return &m_StressPointList; }
    double GetA() const { return m_A; }
    double GetCx() const { return m_Cx; }
    double GetCy() const { return m_Cy; }
    double GetIx() const { return m_Ix; }
    double GetIy() const { return m_Iy; }

    void SetPoint(int index, int polyLineNo, double pointNo);
    void GetPoint(int index, int& polyLineNo, double& pointNo) const;
    int AddSectPoint(int polyLineNo, double pointNo);  // 0 when six slots are used
    CSectPoint* GetSectPointPtrAtIndex(int index) const;
    CSectPoint* GetSectPointPtr(int polyLineNo, double pointNo) const;
    CSectPoint* GetFaceSectPointPtr(int face, int corner) const;
    CSectPoint* GetStartSectPointPtr() const;
    CSectPoint* GetEndSectPointPtr() const;
    int AddStressPoint(std::unique_ptr<CStressPoint> p);
    void EmptyStressPointList() { m_StressPointList.clear(); }
    int IsVoid() const { return m_Shape < 0 ? 1 : 0; }

    int Update();    // CalcPoly, CalcProp, stress point placement
    int CalcPoly();
    int CalcProp();
    int CalcGlobCoord(const double origin[3], const double matrix[3][3], double dx, double dy);
    // Strain plane strain = (e0, ka, kb) per mille about origin = (x0, y0); the strain
    // at (x, y) is e0 + kb (x - x0) - ka (y - y0). forces = (N, Mx, My). Concrete
    // integrates its compressed part; steel its whole outline. 0, or -2 without outline.
    int CalcIntForces(int limitState, const double origin[2], const double strain[3], double forces[3]);

    // --- drawing (views/LineElemDraw.cpp) -----------------------------------------------------
    // The filled element, its polylines, its number and its stress diagrams in the section view.
    void DrawMe(vx::CDC* dc, CDesignDrawAtt* att);
    void DrawMe3d(vx::CDC* dc, CFrameDrawAtt* att);
    void DrawPanelNo(vx::CDC* dc, CDesignDrawAtt* att);
    void DrawSectionRes(vx::CDC* dc, CDesignDrawAtt* att);
    // One diagram segment between stress points p and q: scale (section metres per MPa), stress
    // type (0 normal, 1 shear, 2 equivalent), a flag that changes nothing, the label text height
    // (logical units) and the label position (0 none, 1 at p, 2 and 3 at q).
    void DrawDiagram(vx::CDC* dc, CDesignDrawAtt* att, CStressPoint* p, CStressPoint* q, double scale, int type,
                     int flag, double textHeight, int labelCode);
    // Arrows of the positive shear and normal stress at p; rows 0 and 1 of `dir` are the
    // directions along and across the segment.
    void DrawStressDir(vx::CDC* dc, CDesignDrawAtt* att, CStressPoint* p, CStressPoint* q, double (*dir)[3]);

protected:
    int Sig(int limitState, double strain, double& stress) const;

private:
    void PlaceStressPoints();
    void MakeDefaultStressPoints();

    int m_No = 0;
    int m_Type = 1;
    int m_Shape = 1;
    int m_MatType = 1;
    int m_MatNo = 1;
    int m_DesNo = 1;
    int m_Phase = 0;
    int m_EffAge = 0;
    int m_PointCount = 0;
    int m_PointPLine[kMaxPoints] = {};
    double m_PointNo[kMaxPoints] = {};
    double m_Thick[3] = {};
    double m_Slope = 0.0;
    int m_Color = 0;
    int m_Layer = 0;
    int m_IsClosed = 0;
    CPolyLine m_LinePolyLine{-1, 1, 0};
    CPolyLine m_AreaPolyLine{-1, 1, 1};
    CStressPointList m_StressPointList;
    CKeySection* m_KeySection = nullptr;
    double m_A = 0.0, m_Cx = 0.0, m_Cy = 0.0, m_Ix = 0.0, m_Iy = 0.0, m_Ixy = 0.0;
};

using CLineElemList = std::vector<std::unique_ptr<CLineElem>>;
