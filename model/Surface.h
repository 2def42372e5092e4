#pragma once
// CSurface: one plane face of the shaded frame view: its corners in view coordinates (x, y in
// the drawing plane, z the depth, larger z nearer the viewer), its depth keys, grey tone and view
// normal, and what the painter needs to know of it (number, type, outline, tint, hidden).
//
// The frame owns its faces (CFrame::AddSurface); a face owns copies of its corners. Types: 0 side
// face, 1 face over the start section, 2 face over the end section. Contour: 0 no outline, 1 the
// whole outline, 2 the two long edges of a side face. Colour: -1, 0 or 1, the tint by material.
#include <array>
#include <vector>

class CFrameDrawAtt;
namespace vx {
class CDC;
}

class CSurface {
public:
    CSurface() = default;
    CSurface(const CSurface&) = default;
    CSurface& operator=(const CSurface&) = default;
    virtual ~CSurface() = default;

    // Appends a corner (three view coordinates).
    void AddCoord(const double point[3]) { m_Coord.push_back({point[0], point[1], point[2]}); }
    int GetPointCount() const { return static_cast<int>(m_Coord.size()); }
    // The i-th corner, from 0; null outside 0 .. count - 1.
    const double* GetCoord(int i) const;

    void SetNo(int no) { m_No = no; }
    int GetNo() const { return m_No; }
    void SetType(int type) { m_Type = type; }
    int GetType() const { return m_Type; }
    void SetContour(int contour) { m_Contour = contour; }
    int GetContour() const { return m_Contour; }
    void SetColor(int color) { m_Color = color; }
    int GetColor() const { return m_Color; }
    void SetHidden(int hidden) { m_Hidden = hidden; }
    int GetHidden() const { return m_Hidden; }
    int GetGrayTone() const { return m_GrayTone; }
    void SetGrayTone(int grey) { m_GrayTone = grey; }
    const double* GetViewNormal() const { return m_ViewNormal; }

    // Depth keys: [0] the greatest corner depth, [1] the mean corner depth (Zcog).
    const double* GetZ() const { return m_Z; }
    double GetZcog() const { return m_Z[1]; }
    // Both keys from the corners; nothing changes without corners.
    void CalcZ();
    // 1 when this face's mean depth is strictly less than z[1]; 0 for a null z.
    int CompareZ(const double* z) const { return z && m_Z[1] < z[1] ? 1 : 0; }

    // Grey tone 156 + trunc(70 n.l) from the unit normal n of (b - a) x (c - b) (three corners in
    // global coordinates) and the unit light direction l, then the view normal. 0, with nothing
    // changed, when the three corners give no normal (two of them coincide) or the light has no
    // direction: such a face cannot be shaded.
    int CalcGrayTone(const double light[3], const double a[3], const double b[3], const double c[3]);
    // Unit normal of (p1 - p0) x (p3 - p0) in view coordinates (p3 is the last corner of a face of
    // three); a face whose normal does not point towards the viewer (z <= 0) is hidden.
    void CalcViewNormalVector();

    // Signed distance of (px, py) from the directed line (x1, y1) -> (x2, y2) in the view plane:
    // positive to the right of the direction (x right, y up); 0 within 1e-5 of the start.
    static double DistancePointToLine(double px, double py, double x1, double y1, double x2, double y2);
    // 1 when a corner of the other face of four lies over this face (first four corners) and in
    // front of its plane; 0 otherwise and for a face of another corner count.
    int Intersect(const CSurface* other) const;
    // Fills the polygon in its tint of the grey tone (winding fill, codes -1, 0 and 1 only) and
    // draws its outline (contour 1 open at the end, 2 the two long edges) with a black pen;
    // corners at view coordinates times scaling and ratio. A hidden face draws nothing.
    void DrawMe(vx::CDC* dc, CFrameDrawAtt* att) const;

private:
    int m_No = 0;
    int m_Type = 0;
    std::vector<std::array<double, 3>> m_Coord;
    int m_Contour = 1;
    int m_Color = 0;
    int m_GrayTone = 0;
    double m_Z[2] = {0.0, 0.0};
    double m_ViewNormal[3] = {0.0, 0.0, 1.0};
    int m_Hidden = 0;
};
