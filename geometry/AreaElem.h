// CAreaElem: a polygonal part of a key section made of one material: a solid region
// or a void (negative Shape) whose properties count negatively. Its outline is kept
// as references (polyline number, point number) to section points of its key
// section, so it follows every change of those points; CalcPoly builds the outline
// polyline from them (arcs of the referenced polylines included).
//
// The key section owns its area elements; an area element only points back to its
// key section and never owns it. Lengths in m, areas in m2, second moments in m4.
#pragma once

#include <memory>
#include <vector>

#include "geometry/PolyLine.h"

class CKeySection;
class CDesignDrawAtt;
class CFrameDrawAtt;
namespace vx {
class CDC;
struct CRect;
}  // namespace vx

class CAreaElem {
public:
    static constexpr int kMaxPoints = 100;

    CAreaElem() { m_PolyLine.SetNo(-1); }
    explicit CAreaElem(CKeySection* section) : m_KeySection(section) { m_PolyLine.SetNo(-1); }
    CAreaElem(int no, int type, int shape, int matType, int matNo, CKeySection* section);
    CAreaElem(const CAreaElem& other) = default;
    CAreaElem& operator=(const CAreaElem&) = delete;
    virtual ~CAreaElem() = default;

    void SetNo(int v) { m_No = v; }
    int GetNo() const { return m_No; }
    void SetShape(int v) { m_Shape = v; }
    int GetShape() const { return m_Shape; }
    void SetType(int v) { m_Type = v; }
    int GetType() const { return m_Type; }
    void SetTemporary(int v) { m_Temporary = v; }
    int GetTemporary() const { return m_Temporary; }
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
    void SetSlope(double v) { m_Slope = v; }
    double GetSlope() const { return m_Slope; }
    void SetPointCount(int v) { m_PointCount = (v < 0) ? 0 : (v > kMaxPoints ? kMaxPoints : v); }
    int GetPointCount() const { return m_PointCount; }
    void SetColor(int v) { m_Color = v; }
    int GetColor() const { return m_Color; }
    void SetLayer(int v) { m_Layer = v; }
    int GetLayer() const { return m_Layer; }
    void SetKeySection(CKeySection* s) { m_KeySection = s; }
    CKeySection* GetKeySection() const { return m_KeySection; }
    CPolyLine* GetPolyLine() { return &m_PolyLine; }
    const CPolyLine* GetPolyLine() const { return &m_PolyLine; }
    double GetA() const { return m_A; }
    double GetCx() const { return m_Cx; }
    double GetCy() const { return m_Cy; }
    double GetIx() const { return m_Ix; }
    double GetIy() const { return m_Iy; }
    double GetIxy() const { return m_Ixy; }

    void SetPoint(int index, int polyLineNo, double pointNo);
    void GetPoint(int index, int& polyLineNo, double& pointNo) const;
    int AddSectPoint(int polyLineNo, double pointNo);  // 0 when all slots are used
    int IsVoid() const { return m_Shape < 0 ? 1 : 0; }

    int Update();   // CalcPoly, then CalcProp
    int CalcPoly();
    int CalcProp();
    int CalcGlobCoord(const double origin[3], const double matrix[3][3], double dx, double dy);
    // Stress resultants of the strain plane (strain at `point` plane[0] in per mille,
    // curvatures plane[1], plane[2]) over the compressed part: N, -Σσ(y-y0)dA,
    // Σσ(x-x0)dA. 0, or -2 without an outline.
    int CalcIntForces(int limitState, const double point[2], const double plane[3], double forces[3]);
    CSectPoint* GetFaceSectPointPtr(int face, int which) const;
    // Filled and outlined in the section view (views/AreaElemDraw.cpp); a void is painted in the
    // background colour. In the frame view a void is not filled.
    void DrawMe(vx::CDC* dc, CDesignDrawAtt* att);
    void DrawMe3d(vx::CDC* dc, CFrameDrawAtt* att);

protected:
    int Sig(int limitState, double strain, double& stress) const;

private:
    CSectPoint* RefPoint(int index) const;

    int m_No = 0;
    int m_Shape = 1;
    int m_Type = 1;
    int m_Temporary = 0;
    int m_MatType = 1;
    int m_MatNo = 1;
    int m_DesNo = 1;
    int m_Phase = 0;
    int m_EffAge = 0;
    double m_Slope = 0.0;
    int m_PointCount = 0;
    int m_PointPLine[kMaxPoints] = {};
    double m_PointNo[kMaxPoints] = {};
    int m_Color = 0;
    int m_Layer = 0;
    CKeySection* m_KeySection = nullptr;
    CPolyLine m_PolyLine;   // number -1, type 1, closed
    double m_A = 0.0, m_Cx = 0.0, m_Cy = 0.0, m_Ix = 0.0, m_Iy = 0.0, m_Ixy = 0.0;
};

// Simpson integration of a closed outline given as a point list (last point joined
// to the first when `closeIt`), by edges over y with 8 intervals. Shared by the area
// and line elements and the key section. Edges with |Δy/8| < 1e-7 contribute nothing.
struct OutlineMoments {
    double A = 0.0;    // ∫ x dy
    double Sx = 0.0;   // ∫ x²/2 dy   (first moment about the y axis)
    double Sy = 0.0;   // ∫ x y dy    (first moment about the x axis)
};
OutlineMoments IntegrateOutlineFirst(const CSectPointList& pts, bool closeIt, double x0 = 0.0, double y0 = 0.0);
// Second moments relative to (cx, cy): Ix = ∫ x y² dy, Iy = ∫ x³/3 dy, Ixy = ∫ y x²/2 dy.
void IntegrateOutlineSecond(const CSectPointList& pts, bool closeIt, double cx, double cy, double& ix, double& iy,
                            double& ixy);

using CAreaElemList = std::vector<std::unique_ptr<CAreaElem>>;
