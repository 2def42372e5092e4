// CSubArea: a four-cornered part of a cross-section (a web, a flange, a wall) in which shear
// and torsion reinforcement is designed. It is a closed list of outline points of its owner
// section; four of them are its corners A, B, C, D and the stretches between them its faces:
// face 1 A to B, face 2 C to D, face 3 B to C, face 4 D to A, each with both corners, walking
// the list forwards with wrap-around. For each face it keeps the reinforcement groups and the
// stirrups that lie on it.
//
// Owner: a key section (which stores it) or a work section (which designs it), never both; the
// owner's list owns the sub-area. The sub-area never owns its owner or its result record.
//
// Sources: section_design/SubAreaGeometry.cpp (corners, faces, region, Update), design/SubAreaProps.cpp
// (area, centroid, widths), section_design/SubAreaShear.cpp (what the shear and torsion design reads and
// hands back). Geometry operations answer 3 for done and 6 for failure.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "design/GroupRes.h"
#include "platform/DrawRegion.h"

class CKeySection;
class CWorkSection;
class CDesignDrawAtt;
class CSectPoint;
class CReinfGroup;
class CPrestGroup;
class CShearReinf;
class CStructure;
namespace vx {
class CDC;
}

class CSubArea {
public:
    CSubArea() = default;
    explicit CSubArea(CKeySection* s) : m_KeySection(s) {}
    explicit CSubArea(CWorkSection* w) : m_WorkSection(w) {}
    CSubArea(const CSubArea&) = default;
    CSubArea& operator=(const CSubArea&) = delete;
    virtual ~CSubArea() = default;

    // A group placed on a key section belongs to it alone: the work-section link is cleared.
    void SetKeySection(CKeySection* s) { m_KeySection = s; m_WorkSection = nullptr; }
    // A group placed on a work section belongs to it alone: the key-section link is cleared.
    void SetWorkSection(CWorkSection* w) { m_WorkSection = w; m_KeySection = nullptr; }
    CWorkSection* GetWorkSection() const { return m_WorkSection; }
    void SetNo(int v) { m_No = v; }
    int GetNo() const { return m_No; }
    // Result record: attached (never owned) while the design works on one force; null detaches.
    // Returns the record attached before. The values it carries are read with the sub-area design.
    CSubAreaRes* GetSubAreaRes() const { return m_Res.Get(); }
    CSubAreaRes* SetSubAreaRes(CSubAreaRes* r) { return m_Res.Set(r); }
    void SetType(int v) { m_Type = v; }
    int GetType() const { return m_Type; }
    void SetStrutAngle(double v) { m_StrutAngle = v; }
    double GetStrutAngle() const { return m_StrutAngle; }
    void SetLabel(const std::string& v) { m_Label = v; }
    std::string GetLabel() const { return m_Label; }
    void SetDefReinfGroupFace1(int v) { m_DefReinfFace[0] = v; }
    void SetDefReinfGroupFace2(int v) { m_DefReinfFace[1] = v; }
    void SetDefReinfGroupFace3(int v) { m_DefReinfFace[2] = v; }
    void SetDefReinfGroupFace4(int v) { m_DefReinfFace[3] = v; }
    int GetDefReinfGroupFace(int i) const { return (i >= 1 && i <= 4) ? m_DefReinfFace[i - 1] : 0; }
    void SetDefShearReinfFace1(int v) { m_DefFace[0] = v; }
    void SetDefShearReinfFace2(int v) { m_DefFace[1] = v; }
    void SetDefShearReinfFace3(int v) { m_DefFace[2] = v; }
    void SetDefShearReinfFace4(int v) { m_DefFace[3] = v; }
    int GetDefShearReinfFace(int i) const { return (i >= 1 && i <= 4) ? m_DefFace[i - 1] : 0; }

    // The outline: one entry per section point, {point number, corner flag (0 none, 1 to 4 for
    // corners A to D), polyline number}, in order A ... B ... C ... D ... (cyclic).
    void AddSectPoint(double pointNo, int flag) { m_Points.push_back({pointNo, double(flag), 1.0}); }
    void AddSectPoint(int polyLine, double pointNo, int flag) { m_Points.push_back({pointNo, double(flag), double(polyLine)}); }
    const std::vector<std::array<double, 3>>& GetSectPointArray() const { return m_Points; }
    // Corner `corner` (1 to 4) moves to the entries numbered `pointNo`: the entries flagged with it
    // before lose the flag.
    void SetCornerPt(int corner, double pointNo)
    {
        for (auto& p : m_Points)
            if (p[1] == corner)
                p[1] = 0.0;
        for (auto& p : m_Points)
            if (p[0] == pointNo)
                p[1] = corner;
    }
    // The point number of the first entry flagged `corner`; 0.0 when none is.
    double GetCornerPt(int corner) const
    {
        for (const auto& p : m_Points)
            if (p[1] == corner)
                return p[0];
        return 0.0;
    }
    // 1: the corners are given in the point list; 0: they are found from the outline.
    void SetCornerFlag(int v) { m_CornerFlag = v; }
    int GetCornerFlag() const { return m_CornerFlag; }
    // Mark entry `index` (0-based) of the point list as corner A, B, C or D (its flag becomes 1 to
    // 4); 0 when there is no such entry, else 1.
    int SetPointAIndex(int index) { return MarkCorner(index, 1); }
    int SetPointBIndex(int index) { return MarkCorner(index, 2); }
    int SetPointCIndex(int index) { return MarkCorner(index, 3); }
    int SetPointDIndex(int index) { return MarkCorner(index, 4); }

    // Finds the corners and the face lists, builds the region, computes the properties and checks
    // them; 3, or 6 at the first failing step after its box (what earlier steps found stays).
    int Update();
    // Outline, hatch by type, corner letters and type name (views/SubAreaDraw.cpp).
    void DrawMe(vx::CDC* dc, int show, CDesignDrawAtt* att);

private:
    int MarkCorner(int index, int corner) {
        if (index < 0 || index >= static_cast<int>(m_Points.size())) return 0;
        m_Points[static_cast<size_t>(index)][1] = corner;
        return 1;
    }

    CKeySection* m_KeySection = nullptr;
    CWorkSection* m_WorkSection = nullptr;
    int m_No = 0;
    int m_Type = 0;
    double m_StrutAngle = 30.0;  // degrees; -1 the minimum, -2 the maximum angle of the code
    std::string m_Label;
    int m_DefReinfFace[4] = {1, 1, 1, 1};  // 1: the groups of the face are found, 0: kept as entered
    int m_DefFace[4] = {1, 1, 1, 1};       // likewise the stirrups of the face
    std::vector<std::array<double, 3>> m_Points;
    int m_CornerFlag = 0;
    CResLink<CSubAreaRes> m_Res;

public:
    // Operation results of the geometry: done and failed.
    static constexpr int kDone = 3;
    static constexpr int kFailed = 6;
    // Types: the shear of a BEAM, WEB or WALL runs in y, that of a COLUMN, FLANGE or PLATE in x.
    enum Type { kBeam = 0, kColumn = 1, kFlange = 2, kWeb = 3, kWall = 4, kPlate = 5 };
    using NumberEntry = std::array<int, 2>;  // {group or stirrup number, 0}
    using NumberList = std::vector<NumberEntry>;
    using PointEntry = std::array<double, 3>;  // {point number, corner flag, polyline}

    // --- owner and what it supplies --------------------------------------------------------------
    CKeySection* GetKeySection() const { return m_KeySection; }
    CStructure* GetStructure() const;
    // The owner's outline point: a key section's on polyline `poly` (an entry written without a
    // polyline, 0, reads polyline 1), a work section's by number alone; null without owner.
    CSectPoint* GetPointNo(int poly, double no) const;
    std::vector<std::unique_ptr<CReinfGroup>>* GetReinfGroupList() const;
    std::vector<std::unique_ptr<CPrestGroup>>* GetPrestGroupList() const;
    std::vector<std::unique_ptr<CShearReinf>>* GetShearReinfList() const;
    CReinfGroup* GetReinfGroupPtr(int no) const;
    CShearReinf* GetShearReinfPtr(int no) const;
    double GetFtk() const;  // kN/m²; 0.0 without owner

    // --- plain fields ------------------------------------------------------------------------------
    double GetZi() const { return m_Zi; }
    void SetZi(double v) { m_Zi = v; }
    double GetRccdx() const { return m_Rccdx; }
    void SetRccdx(double v) { m_Rccdx = v; }
    double GetRccdy() const { return m_Rccdy; }
    void SetRccdy(double v) { m_Rccdy = v; }
    int GetDefReinfGroupFace1() const { return m_DefReinfFace[0]; }
    int GetDefReinfGroupFace2() const { return m_DefReinfFace[1]; }
    int GetDefReinfGroupFace3() const { return m_DefReinfFace[2]; }
    int GetDefReinfGroupFace4() const { return m_DefReinfFace[3]; }
    int GetDefShearReinfFace1() const { return m_DefFace[0]; }
    int GetDefShearReinfFace2() const { return m_DefFace[1]; }
    int GetDefShearReinfFace3() const { return m_DefFace[2]; }
    int GetDefShearReinfFace4() const { return m_DefFace[3]; }
    int GetSelected() const { return m_Selected; }
    // Stores the flag and colours the owner's stirrups of the four faces: blue when selected, grey
    // when not.
    void SetSelected(int on);

    // --- point list and corners -------------------------------------------------------------------
    const PointEntry* GetSectPoint(int i) const
    {
        return (i >= 0 && i < static_cast<int>(m_Points.size())) ? &m_Points[static_cast<size_t>(i)] : nullptr;
    }
    // Puts a list in place and hands back the previous one.
    std::vector<PointEntry> SetSectPointArray(std::vector<PointEntry> list)
    {
        m_Points.swap(list);
        return list;
    }
    void DeleteSectPoint(double no);
    // Index of the first entry flagged A (1) ... D (4); -1 when none.
    int GetPointAIndex() const { return CornerIndex(1); }
    int GetPointBIndex() const { return CornerIndex(2); }
    int GetPointCIndex() const { return CornerIndex(3); }
    int GetPointDIndex() const { return CornerIndex(4); }
    double GetPointA() const { return GetCornerPt(1); }
    double GetPointB() const { return GetCornerPt(2); }
    double GetPointC() const { return GetCornerPt(3); }
    double GetPointD() const { return GetCornerPt(4); }
    int GetPolyA() const { return CornerPoly(1); }
    int GetPolyB() const { return CornerPoly(2); }
    int GetPolyC() const { return CornerPoly(3); }
    int GetPolyD() const { return CornerPoly(4); }
    CSectPoint* GetPointAPtr() const { return CornerPtr(1); }
    CSectPoint* GetPointBPtr() const { return CornerPtr(2); }
    CSectPoint* GetPointCPtr() const { return CornerPtr(3); }
    CSectPoint* GetPointDPtr() const { return CornerPtr(4); }
    // 1 to 4 for the first corner A to D within 1e-5 of the point; 0 when none is, when a corner
    // is missing or when the point is not found.
    int IsCornerPoint(int poly, double no) const;
    // 1 when the point stands on the face (its corners included), else 0.
    int IsOnFace1(int poly, double no) const { return IsOnFace(1, poly, no); }
    int IsOnFace2(int poly, double no) const { return IsOnFace(2, poly, no); }
    int IsOnFace3(int poly, double no) const { return IsOnFace(3, poly, no); }
    int IsOnFace4(int poly, double no) const { return IsOnFace(4, poly, no); }
    int IsOnFace(int face, int poly, double no) const;

    // --- face lists -------------------------------------------------------------------------------
    void SetDefReinfGroupFace(int face, int v)
    {
        if (face >= 1 && face <= 4) m_DefReinfFace[face - 1] = v;
    }
    void SetDefShearReinfFace(int face, int v)
    {
        if (face >= 1 && face <= 4) m_DefFace[face - 1] = v;
    }
    // Face 1 to 4; null for another face.
    const NumberList* GetReinfGroupFace(int face) const { return FaceList(m_ReinfFaces, face); }
    const NumberList* GetShearReinfFace(int face) const { return FaceList(m_ShearFaces, face); }
    const NumberList* GetReinfGroupFace1() const { return &m_ReinfFaces[0]; }
    const NumberList* GetReinfGroupFace2() const { return &m_ReinfFaces[1]; }
    const NumberList* GetReinfGroupFace3() const { return &m_ReinfFaces[2]; }
    const NumberList* GetReinfGroupFace4() const { return &m_ReinfFaces[3]; }
    const NumberList* GetShearReinfFace1() const { return &m_ShearFaces[0]; }
    const NumberList* GetShearReinfFace2() const { return &m_ShearFaces[1]; }
    const NumberList* GetShearReinfFace3() const { return &m_ShearFaces[2]; }
    const NumberList* GetShearReinfFace4() const { return &m_ShearFaces[3]; }
    // Puts a face list in place and hands back the previous one (face outside 1 to 4: `list`).
    NumberList SetReinfGroupFace(int face, NumberList list);
    NumberList SetShearReinfFace(int face, NumberList list);
    // Appends {no, 0} unsorted.
    void AddReinfGroupFace(int face, int no);
    void AddShearReinfFace(int face, int no);
    void AddReinfGroupFace1(int no) { AddReinfGroupFace(1, no); }
    void AddReinfGroupFace2(int no) { AddReinfGroupFace(2, no); }
    void AddReinfGroupFace3(int no) { AddReinfGroupFace(3, no); }
    void AddReinfGroupFace4(int no) { AddReinfGroupFace(4, no); }
    void AddShearReinfFace1(int no) { AddShearReinfFace(1, no); }
    void AddShearReinfFace2(int no) { AddShearReinfFace(2, no); }
    void AddShearReinfFace3(int no) { AddShearReinfFace(3, no); }
    void AddShearReinfFace4(int no) { AddShearReinfFace(4, no); }
    // Removes the first entry of that number from each face.
    void DeleteReinfGroup(int no);
    void DeleteShearReinf(int no);
    int GetReinfGroupCount() const;
    // Stirrups carrying direction `dir`: y (2, or 0 for a BEAM, WEB, WALL) counts faces 1 and 2,
    // x (1, or 0 for a COLUMN, FLANGE, PLATE) faces 3 and 4.
    int GetShearReinfCount(int dir) const;
    // The outline in whole millimetres (empty until an Update built it).
    const vx::CRgn& GetAreaRgn() const { return m_AreaRgn.rgn; }

    // --- steps of Update (section_design/SubAreaGeometry.cpp) --------------------------------------------
    int FindCornerPoints();
    // Groups and stirrups of face 1 to 4.
    int FindFaceReinf(int face);
    int CreateAreaRgn();
    int CalcProperties();
    // 3 when both smallest thicknesses are above 0 (or there is no project to tell), else the
    // warning 2510 and 6.
    int ValidCheck();

    // --- section properties (design/SubAreaProps.cpp); m, m², m³, m⁴, rad ---------------------------
    int CalcAc();
    int CalcIc();
    int CalcB();
    int CalcH();
    int CalcSc();
    int CalcBmin();
    int CalcHmin();
    int CalcThetaH();
    int CalcThetaB();
    double GetAc() const { return m_Ac; }
    double GetB() const { return m_B; }
    double GetBmin() const { return m_Bmin; }
    double GetH() const { return m_H; }
    double GetHmin() const { return m_Hmin; }
    double GetThetaH() const { return m_ThetaH; }
    double GetThetaB() const { return m_ThetaB; }
    void GetIc(double out[2]) const { out[0] = m_Ic[0], out[1] = m_Ic[1]; }
    void GetSc(double out[2]) const { out[0] = m_Sc[0], out[1] = m_Sc[1]; }
    void GetCoG(double out[2]) const { out[0] = m_CoG[0], out[1] = m_CoG[1]; }
    // 1 x, 2 y; 0.0 otherwise.
    double GetCoG(int i) const { return (i == 1 || i == 2) ? m_CoG[i - 1] : 0.0; }
    // By direction (1 x, 2 y, 0 the type's own); 0.0 for a direction or type outside the tables.
    double GetIc(int dir) const;
    double GetSc(int dir) const;
    double GetH(int dir) const;
    double GetBw(int dir) const;
    double GetTheta(int dir) const;
    // The given effective depth, else 0.8 H.
    double GetD() const { return m_D > 0.0 ? m_D : 0.8 * m_H; }
    // Signed distance of (x, y) from the line through (x0, y0) at angle a (rad); 0.0 within 1e-5.
    static double DistancePointToLine(double x, double y, double x0, double y0, double a);
    static double DistancePointToLine(const CSectPoint* p, const CSectPoint* q, double a);
    // Offset of r in x (in y) from the line through p and q; 0.0 when a point is missing or the
    // line runs along the measuring direction.
    static double HorzDistPointToLine(const CSectPoint* r, const CSectPoint* p, const CSectPoint* q);
    static double VertDistPointToLine(const CSectPoint* r, const CSectPoint* p, const CSectPoint* q);

    // --- results, forwarded to the attached record ------------------------------------------------
    // Without a record a setter does nothing and a getter gives 0.0 (a flag -1).
    void SetVfx(double v) { if (auto* r = m_Res.Get()) r->SetVfx(v); }
    void SetVfy(double v) { if (auto* r = m_Res.Get()) r->SetVfy(v); }
    void SetAsvx(double v) { if (auto* r = m_Res.Get()) r->SetAsvx(v); }
    void SetAsvy(double v) { if (auto* r = m_Res.Get()) r->SetAsvy(v); }
    void SetAstx(double v) { if (auto* r = m_Res.Get()) r->SetAstx(v); }
    void SetAsty(double v) { if (auto* r = m_Res.Get()) r->SetAsty(v); }
    void SetAsl(double v) { if (auto* r = m_Res.Get()) r->SetAsl(v); }
    void SetAstmin(double v) { if (auto* r = m_Res.Get()) r->SetAstmin(v); }
    void SetCCmax(double v) { if (auto* r = m_Res.Get()) r->SetCCmax(v); }
    void SetURasvx(int v) { if (auto* r = m_Res.Get()) r->SetURasvx(v); }
    void SetURasvy(int v) { if (auto* r = m_Res.Get()) r->SetURasvy(v); }
    void SetURastx(int v) { if (auto* r = m_Res.Get()) r->SetURastx(v); }
    void SetURasty(int v) { if (auto* r = m_Res.Get()) r->SetURasty(v); }
    void SetURasl(int v) { if (auto* r = m_Res.Get()) r->SetURasl(v); }
    double GetVfx() const { return m_Res.Get() ? m_Res.Get()->GetVfx() : 0.0; }
    double GetVfy() const { return m_Res.Get() ? m_Res.Get()->GetVfy() : 0.0; }
    double GetAsvx() const { return m_Res.Get() ? m_Res.Get()->GetAsvx() : 0.0; }
    double GetAsvy() const { return m_Res.Get() ? m_Res.Get()->GetAsvy() : 0.0; }
    double GetAstx() const { return m_Res.Get() ? m_Res.Get()->GetAstx() : 0.0; }
    double GetAsty() const { return m_Res.Get() ? m_Res.Get()->GetAsty() : 0.0; }
    double GetAsl() const { return m_Res.Get() ? m_Res.Get()->GetAsl() : 0.0; }
    double GetAstmin() const { return m_Res.Get() ? m_Res.Get()->GetAstmin() : 0.0; }
    double GetCCmax() const { return m_Res.Get() ? m_Res.Get()->GetCCmax() : 0.0; }
    int GetURasvx() const { return m_Res.Get() ? m_Res.Get()->GetURasvx() : -1; }
    int GetURasvy() const { return m_Res.Get() ? m_Res.Get()->GetURasvy() : -1; }
    int GetURastx() const { return m_Res.Get() ? m_Res.Get()->GetURastx() : -1; }
    int GetURasty() const { return m_Res.Get() ? m_Res.Get()->GetURasty() : -1; }
    int GetURasl() const { return m_Res.Get() ? m_Res.Get()->GetURasl() : -1; }

    // --- shear and torsion design support (section_design/SubAreaShear.cpp) -------------------------------
    // The work section's current force decides the tension side: direction x with My >= 0 (or y
    // with Mx >= 0) has its tension at face 2 (face 3) and its compression at face 1 (face 4).
    // Longitudinal steel in the tension zone reaching `fraction` of the way from the tension face
    // to the middle: tensile capacity Fs (kN), area As (mm²) and the distance d (m) from its
    // centroid to the compression face. 1 when some steel lies there, else 0 (As = d = 0 when the
    // zone is merely empty).
    int CalcAs(int dir, double fraction, double& fs, double& as, double& d) const;
    // The tension rectangle in whole millimetres; 1, or 0 without force or corners.
    int GetTensileAreaCoord(int dir, double fraction, int& x1, int& y1, int& x2, int& y2) const;
    // 1 when a corner of the compression face is compressed under the record's strain plane.
    int HasCompZone(int dir) const;
    // Section modulus: GetIc(dir) over the signed distance from the centroid to the mean
    // coordinate of the compression face's corners (side 0) or of the tension face's (any other
    // side); 0.0 without force or when the face passes through the centroid.
    double GetWc(int dir, int side) const;
    // The stirrups' cover (m) at face 1 to 4 (mode 1) or the default cover (mode 2); -1.0 without
    // owner or on a broken stirrup path.
    double GetCoverAtFace(int face, int mode) const;
    // The largest tensile bar strain inside the outline (ratio) and its group's yield strain.
    int GetEpssEpssy(double& epss, double& epssy) const;
    double GetFsk() const;
    double GetFsd(int limitState) const;
    // Provided stirrup areas (mm²/m): x legs on faces 3 and 4, y legs on faces 1 and 2.
    double GetAsvxd() const;
    double GetAsvyd() const;
    double GetAsvd(int dir) const;
    double GetAsvAtFace(int face) const;
    // Longitudinal steel of the four faces' groups (mm²).
    double GetAs() const;
    // Hand the torsion requirements of the record to the groups and stirrups of the faces.
    void PassAslToReinfGroup();
    void PassAstToShearReinf();
    void PassCCmaxToReinfGroup();
    void PassCCmaxToShearReinf();
    // Utilisation flags of the stirrups in the record; always 3.
    int CalcUR();

private:
    int CornerIndex(int corner) const;
    int CornerPoly(int corner) const;
    CSectPoint* CornerPtr(int corner) const;
    static const NumberList* FaceList(const NumberList (&lists)[4], int face)
    {
        return (face >= 1 && face <= 4) ? &lists[face - 1] : nullptr;
    }
    // The type's own direction for direction 0: 2 (y) or 1 (x); 0 for an unknown type.
    int OwnDir(int dir) const;
    // Both corners of face 1 to 4 (null when missing).
    void FaceCorners(int face, CSectPoint*& first, CSectPoint*& second) const;
    // The outline as a winding polygon in whole millimetres; false when it cannot be made.
    bool OutlineRgn(vx::CRgn& rgn) const;
    // A coordinate (m) in whole millimetres, truncated; a value within 1e-6 mm of a whole
    // millimetre is that millimetre, so that -1.2 + 0.4 m lands on -800 mm like -0.8 m does.
    static int WholeMillimetres(double metres);
    // One of the two walks of CalcBmin/CalcHmin; `steps` is shared between them.
    int SmallestThickness(bool horizontal, double& result) const;

    double m_Ac = -1.0;
    double m_Ic[2] = {-1.0, -1.0};  // 0: integral of (y - yc)², 1: of (x - xc)²
    double m_Sc[2] = {-1.0, -1.0};  // 0 direction x, 1 direction y
    double m_CoG[2] = {1e100, 1e100};
    double m_B = -1.0, m_Bmin = -1.0, m_H = -1.0, m_Hmin = -1.0;
    double m_D = -1.0;  // given effective depth; nothing sets it yet
    double m_ThetaH = 0.0, m_ThetaB = 0.0;
    double m_Zi = -1.0;
    int m_Selected = 0;
    double m_Rccdx = -1.0, m_Rccdy = -1.0;
    NumberList m_ReinfFaces[4];
    NumberList m_ShearFaces[4];
    // Not copied: a copy's next Update builds its own.
    struct OwnRgn {
        vx::CRgn rgn;
        OwnRgn() = default;
        OwnRgn(const OwnRgn&) {}
        OwnRgn& operator=(const OwnRgn&) = delete;
    } m_AreaRgn;
};
