// CWorkSection: the working cross-section the section design computes on. It is a
// self-contained copy of one key section (outline points, polylines, reinforcement and
// prestress groups, stirrups, sub-, shear and torsion areas) with the numbers of the
// parameter sets that govern it, its section properties and the force being designed.
//
// Ownership: the work section owns every object of its lists and its drawing settings;
// the structure, the forces, the result record and the chosen point are only named.
// It never changes the key section it was made from. Every list always exists.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "geometry/SectTorsion.h"

class CStructure;
class CKeySection;
class CSectPoint;
class CPolyLine;
class CReinfGroup;
class CPrestGroup;
class CShearReinf;
class CReinfPoint;
class CSubArea;
class CShearArea;
class CTorsionArea;
class CId;
class CForce;
class CSectionRes;
class CDesignDrawAtt;
class CDesignSetup;
class CConcrMatPar;
class CConcrDesPar;
class CSectDesPar;
class CChart;
struct ConcreteBranch;
namespace concrete {
struct Law;
}
namespace vx {
struct CPoint;
struct CRect;
class CDC;
class CProgressDlg;
}
namespace outline {
class PointIndex;
}

class CWorkSection {
public:
    using SectPointList = std::vector<std::unique_ptr<CSectPoint>>;
    using PolyLineList = std::vector<std::unique_ptr<CPolyLine>>;
    using ReinfGroupList = std::vector<std::unique_ptr<CReinfGroup>>;
    using PrestGroupList = std::vector<std::unique_ptr<CPrestGroup>>;
    using ShearReinfList = std::vector<std::unique_ptr<CShearReinf>>;
    using SubAreaList = std::vector<std::unique_ptr<CSubArea>>;
    using ShearAreaList = std::vector<std::unique_ptr<CShearArea>>;
    using TorsionAreaList = std::vector<std::unique_ptr<CTorsionArea>>;
    using ChangesList = std::vector<std::unique_ptr<CId>>;

    static constexpr int kParamCount = 100;

    // --- construction ---------------------------------------------------------------------
    CWorkSection();
    // Drawing settings are copied; null gives the defaults of a section view.
    CWorkSection(CStructure* structure, const CDesignDrawAtt* att);
    // The work section of a key section: linked deep copies of its lists. Prestress groups
    // made from tendons are left out (they are made again from the tendons).
    CWorkSection(CStructure* structure, const CKeySection& key, const CDesignDrawAtt* att);
    // Deep copy of every list (all prestress groups); the copy has no chosen point, since the
    // source's chosen point is not one of the copy's points.
    CWorkSection(const CWorkSection& source);
    CWorkSection& operator=(const CWorkSection&) = delete;
    virtual ~CWorkSection();

    // --- identity and plain fields ---------------------------------------------------------
    int GetRefLineNo() const { return m_RefLineNo; }
    void SetRefLineNo(int v) { m_RefLineNo = v; }
    double GetStationNo() const { return m_StationNo; }
    void SetStationNo(double v) { m_StationNo = v; }
    int GetAxisNo() const { return m_AxisNo; }
    void SetAxisNo(int v) { m_AxisNo = v; }
    double GetRelAxisDist() const { return m_RelAxisDist; }
    void SetRelAxisDist(double v) { m_RelAxisDist = v; }
    std::string GetName() const { return m_Name; }
    void SetName(std::string v) { m_Name = std::move(v); }
    int GetType() const { return m_Type; }
    void SetType(int v) { m_Type = v; }
    double GetXoverL() const { return m_XoverL; }
    void SetXoverL(double v) { m_XoverL = v; }
    int GetElNo() const { return m_ElNo; }
    void SetElNo(int v) { m_ElNo = v; }

    // Geometry parameters 0 to 5, in mm (Radius shares 0 with Width, WallThick 1 with Height).
    double GetWidth() const { return m_Param[0]; }
    void SetWidth(double v) { m_Param[0] = v; }
    double GetHeight() const { return m_Param[1]; }
    void SetHeight(double v) { m_Param[1] = v; }
    double GetLeftWebThick() const { return m_Param[2]; }
    void SetLeftWebThick(double v) { m_Param[2] = v; }
    double GetRightWebThick() const { return m_Param[3]; }
    void SetRightWebThick(double v) { m_Param[3] = v; }
    double GetUpperFlangeThick() const { return m_Param[4]; }
    void SetUpperFlangeThick(double v) { m_Param[4] = v; }
    double GetLowerFlangeThick() const { return m_Param[5]; }
    void SetLowerFlangeThick(double v) { m_Param[5] = v; }
    double GetRadius() const { return m_Param[0]; }
    void SetRadius(double v) { m_Param[0] = v; }
    double GetWallThick() const { return m_Param[1]; }
    void SetWallThick(double v) { m_Param[1] = v; }
    void GetParamArray(double p[kParamCount]) const;

    // --- section properties (m, m², m⁴) ------------------------------------------------------
    double GetAc() const { return m_Ac; }
    double GetReinfArea() const { return m_ReinfArea; }
    void SetReinfArea(double v) { m_ReinfArea = v; }
    double GetPrestArea() const { return m_PrestArea; }
    void SetPrestArea(double v) { m_PrestArea = v; }
    // 1 about x, 2 about y, 3 torsion constant, 4 product moment; -1.0 for any other index.
    // Index 3 with scaled != 0 is times Kit of the section design set (unscaled without it).
    double GetIc(int i, int scaled = 0) const;
    // 1 x, 2 y; -1.0 for any other index.
    double GetCoG(int i) const;
    double GetIs(int i) const { return (i == 1 || i == 2) ? m_Is[i - 1] : -1.0; }
    // Area, centre, second moments and torsion constant from the converted outline (bows
    // already cut into chords); 0, and nothing changed, with fewer than 3 points
    // (section_design/WorkSectionProps.cpp).
    int CalculateSectionProp();
    // Ix, Iy and Ixy of the temporary (turned) outline, about its own origin; 0 with fewer
    // than 3 points.
    int CalculateIc(double ic[3]) const;
    // The angle (rad) of the principal axes; ic gets the major and minor principal second
    // moments and 0.0.
    double CalculateFiPrincipalAxis(double ic[3]) const;
    // 1 for a rectangle (type 11) without webs and flanges.
    int IsRectSectMassive() const;
    // Wall thickness (mm) for crack and creep rules: face 0 the whole section, 1 upper flange,
    // 2 lower flange, 3 left web, 4 right web (-1.0 for another face); a circle's wall, or its
    // diameter when massive (the face not used); 0.0 for the other types.
    double GetEfficientThickness(int face) const;
    // Offset (m) from the reference line to the centre by the connection type; 0 when the
    // connection point is missing.
    int CalcDistRefLineToCoG(double d[2]) const;
    // Signed distance of (x, y) from the line through (xa, ya) at angle phi (rad), positive to
    // the right of its direction; 0.0 within 1e-5 of (xa, ya). The second form measures point p
    // from the line through q, 0.0 when either is missing.
    static double DistancePointToLine(double x, double y, double xa, double ya, double phi);
    static double DistancePointToLine(const CSectPoint* p, const CSectPoint* q, double phi);

    // --- change reports ------------------------------------------------------------------------
    // Reports an edit of this design copy: no record is kept (the change list is filled only by
    // copying), the active document is marked modified and the project takes the owner flag, so
    // the other program cannot edit the project unwarned.
    void AddChange(std::unique_ptr<CId> id);
    // 1 when change records wait to be turned into result deletions.
    int AnyChanges() const { return m_ChangesList.empty() ? 0 : 1; }

    // The steel totals (mm²) of the groups' bars and cables as they stand: kind 0 both, 1 the
    // reinforcement, 2 the prestress. Both second moments of the steel are reset to 0.
    void CalcReinfAndPrestArea(int kind);
    // The second moments (m⁴) of the steel of the temporary (turned) groups, summed into Is.
    void CalculateIs();

    // --- parameter-set look-ups (section_design/WorkSectionLookup.cpp) -------------------------------
    // Concrete factor of the design set DesParNo; under BBK94 adjusted for the modulus and times
    // the safety-class factor on request. -1.0 without structure or set.
    double GetGamma(int limitState, int withGammaN, int forModulus) const;
    // Kind 1 the concrete factor, kind 2 the safety-class factor; -1.0 otherwise or without sets.
    double GetDesPar(int kind, int limitState) const;
    double GetMatPar(int kind, int unused) const;     // kind 1 fck
    double GetYoungsModulus() const;
    double GetPoisson() const;
    double GetEck() const;
    double GetEcd(int limitState) const;
    double GetFtn() const;
    double GetFtk() const;
    double GetFtd(int limitState) const;
    double GetFcd(int limitState) const;
    double GetFclim(int limitState) const;
    double GetEpsco() const;
    double GetEpscu() const;
    double GetAcc() const;
    double GetAct() const;
    double GetEpslim(int limitState) const;
    double GetBeta() const;
    double GetFyw() const;                            // 0.0 without the set, -1.0 without structure
    double GetLambdaNmin() const;
    double GetLambdaNmax() const;
    double GetCreepFactor() const;
    double GetSrmMax() const;
    double GetExcenterX() const;                      // 0.0 without the set
    double GetExcenterY() const;
    // The stored length when it is 0.0 or more, else the section design set's; -1.0 without set.
    double GetLeX() const;
    double GetLeY() const;
    // 1 when the set places the forces away from the origin (x, y untouched without the set).
    int GetForceAttackPoint(double& x, double& y) const;
    double GetFsld(int limitState) const;             // longitudinal reinforcement, kN/m²
    double GetFstd(int limitState) const;             // stirrups, kN/m²
    double GetK1() const;
    double GetKt() const;
    // Sums over the torsion areas, and over the shear areas of direction `dir` (1 x, 2 y); 0.0
    // when there are none.
    double GetTccd() const;
    double GetVccd(int dir) const;
    int DoSelMatParamSetsExist() const;
    int DoSelDesParamSetsExist() const;

    // --- outline: points by number, walks and bows (section_design/WorkSectionOutline.cpp) -----------
    // Numbers within 1e-5; the first point in list order carrying the number.
    CSectPoint* GetSectPointPtr(double no) const;
    CSectPoint* GetPointNo(double no) const;
    CSectPoint* GetConvSectPointPtr(double no) const;
    CSectPoint* GetNextSectPointInList(double no) const;
    CSectPoint* GetNextNextSectPointInList(double no) const;
    // 1 when both numbers are carried; positions 0-based in list order, -1 for a missing one.
    int GetSectPointsInterval(double a, double b, int& posA, int& posB) const;
    // The first regular point when there are at least two regular points.
    CSectPoint* GetFirstCoordPoint() const;
    // The radius point of the bow from a to b (flag 1), or null (flag 0).
    CSectPoint* BowTest(double a, double b, int& flag) const;
    CSectPoint* GetRadiusBetween(double a, double b) const;
    double GetNextNonOverlappingSectPoint(double no) const;   // 0.0 when none
    double GetPrevNonOverlappingSectPoint(double no) const;
    double GetNextNonRadiusSectPoint(double no) const;
    CSectPoint* GetNextSurfaceSectPoint(CSectPoint* p) const;
    CSectPoint* GetPrevSurfaceSectPoint(CSectPoint* p) const;
    int CheckPoint(const CSectPoint* p, int n) const;
    // The arc through a radius point: R, centre, start and end (outputs untouched when none).
    void CalculateBow(CSectPoint* point, double* r, double* cx, double* cy, double* x1, double* y1, double* x2,
                      double* y2) const;
    // The arc of a stirrup path from `first` to `second` with the radius of `arcPoint` (m): 3, or 6
    // when the chord is longer than twice the radius (only r is then written).
    int CalculateBow(CReinfPoint* arcPoint, CReinfPoint* first, CReinfPoint* second, double* r, double* cx,
                     double* cy, double* x1, double* y1, double* x2, double* y2) const;
    // Copies of the regular points with each bow cut into chords of at most 0.1745 rad (at
    // least two). The first argument plays no part.
    void ConvertBows(int unused, SectPointList* out) const;

    // --- links (never owned) -------------------------------------------------------------------
    CSectPoint* GetChoosenSectPoint() const { return m_ChoosenSectPoint; }
    void SetChoosenSectPoint(CSectPoint* p) { m_ChoosenSectPoint = p; }
    CStructure* GetStructure() const { return m_Structure; }
    void SetStructure(CStructure* s) { m_Structure = s; }
    CForce* GetForce() const { return m_Force; }
    CForce* GetPermForcePtr(CForce* f) const { return f; }
    CSectionRes* GetSectionRes() const { return m_SectionRes; }
    void SetSectionRes(CSectionRes* r) { m_SectionRes = r; }

    // --- the force being designed and its result record (section_design/WorkSectionRes.cpp) ------------
    // Clears the force and the long-term force; with a force, takes its result record (made for
    // this section when it has none), loads it into the section and names the force, and the
    // long-term force or else the force itself. A null force leaves everything else as it was.
    void SetForce(CForce* force, CForce* permForce);
    // 6 without a record, else the record's reset (3).
    int ResetResults();
    // Attaches every record of the result to the design object of the same number (a group and a
    // stirrup take the record's type); records whose object is missing are passed over. Null
    // changes nothing.
    void LoadSectionRes(CSectionRes* result);
    // Detaches the result and every design object's record; nothing is deleted.
    void SetResObjectsToNull();
    // The stirrups' steps of a design for the force being designed: unless the setup locks the
    // shear types, each stirrup steps its type to its record's requirement (with the setup's
    // spacing check); 4 when any stirrup runs off its list, else 3. `typesChanged` is not written.
    int StepShearReinfToRequirements(const CDesignSetup* setup, int* typesChanged);
    // Each stirrup's utilisation in its record, in list order; 6 at the first that gives 6, else 3.
    int CalcShearReinfUR();
    // Each sub-area's utilisation flags in its record, in list order; 6 at the first that gives 6,
    // else 3 (section_design/WorkSectionSubAreaUR.cpp).
    int CalcSubAreaUR();
    // The concrete material set of the section; null without structure or set.
    const CConcrMatPar* GetConcrMatPar() const { return ConcrMat(); }
    // --- shear and torsion steps of a design (section_design/WorkSectionShearTorsion.cpp) --------------
    // The force's Vx to the shear areas of direction 1 and its Vy to the others, each by its share
    // of its direction's area; 0 without the force or the long-term force, else 1.
    int DistributeShearForces();
    // Every shear area's concrete capacity (with kv), stirrups, hand-over and strut capacity; 0 (the
    // first two) without the force or the long-term force, else 1.
    int CalcVcd();
    int CalcAsv();
    int PassAsv();
    int CalcVccd();
    // The first torsion area's cracking torsion: 2 without torsion areas, else its answer.
    int CalcTcr();
    // Every torsion area's compression capacity and interaction; 1.
    int CalcTccd();
    // Unless the torsion moment is neglected: every torsion area's spacing, stirrups, longitudinal
    // steel and minimum, then their hand-over; 1.
    int CalcAslAstCCmax();
    int PassAslAstCCmax();
    // 1 when the torsion moment stays within the first torsion area's limit (Tcr under NS-EN
    // 1992-1-1, 0.3 Tcr otherwise) or there is nothing to design it with; else 0.
    int NeglectTorsionMoment() const;
    // The first torsion area's wall thickness under the force; always 3.
    int CalcTc();
    // Each shear (torsion) area's utilisation, in list order; 6 at the first that gives 6, else 3.
    int CalcShearAreaUR();
    int CalcTorsionAreaUR();
    // The record's values, or 0.0 without a record (GetFc: 1.0).
    double GetPhi() const;
    double GetEps() const;
    double GetKappa() const;
    double GetE1() const;
    double GetE2() const;
    double GetMx2() const;
    double GetMy2() const;
    double GetFc() const;
    // The strain of the record's strain plane at (x, y) in m: eps + kappa times the distance from
    // the line through the centre at angle phi; 0.0 without a record.
    double GetEpsAt(double x, double y) const;

    // --- parameter set numbers and placement ------------------------------------------------
    int GetMatParNo() const { return m_MatParNo; }
    void SetMatParNo(int v) { m_MatParNo = v; }
    int GetDesParNo() const { return m_DesParNo; }
    void SetDesParNo(int v) { m_DesParNo = v; }
    int GetSectDesParNo() const { return m_SectDesParNo; }
    void SetSectDesParNo(int v) { m_SectDesParNo = v; }
    double GetDeltaX() const { return m_DeltaX; }
    void SetDeltaX(double v) { m_DeltaX = v; }
    double GetDeltaY() const { return m_DeltaY; }
    void SetDeltaY(double v) { m_DeltaY = v; }
    int GetConnectType() const { return m_ConnectType; }
    void SetConnectType(int v) { m_ConnectType = v; }
    int GetConnectSectPointNo() const { return m_ConnectSectPointNo; }
    void SetConnectSectPointNo(int v) { m_ConnectSectPointNo = v; }
    // Buckling lengths as stored: -1.0 means the section design set gives them.
    double GetStoredLeX() const { return m_LeX; }
    double GetStoredLeY() const { return m_LeY; }
    void SetLeX(double v) { m_LeX = v; }
    void SetLeY(double v) { m_LeY = v; }

    // --- drawing ------------------------------------------------------------------------------------
    CDesignDrawAtt* GetDrawAttPtr() const { return m_DrawAtt; }
    // Stores the new settings (owned from now on) and hands back the previous ones.
    CDesignDrawAtt* SetDrawAttPtr(CDesignDrawAtt* att);
    double GetRatio() const { return m_Ratio; }
    void SetRatio(double v) { m_Ratio = v; }
    // One bow with the current pen, in drawing units (view coordinates times Ratio times the
    // settings' Scaling): the outline's bow through a radius point, or a stirrup's bend from
    // `start` to `end` with the radius of `arc`. The pen position does not move; a bend whose chord
    // is longer than its diameter is drawn as the chord (views/WorkSectionBow.cpp).
    void DrawBow(vx::CDC* dc, CSectPoint* point);
    void DrawBow(vx::CDC* dc, CReinfPoint* arc, CReinfPoint* start, CReinfPoint* end);
    double GetGlobOrgX() const { return m_GlobOrgX; }
    void SetGlobOrgX(double v) { m_GlobOrgX = v; }
    double GetGlobOrgY() const { return m_GlobOrgY; }
    void SetGlobOrgY(double v) { m_GlobOrgY = v; }
    double GetAdjustOrX() const { return m_AdjustOrX; }
    void SetAdjustOrX(double v) { m_AdjustOrX = v; }
    double GetAdjustOrY() const { return m_AdjustOrY; }
    void SetAdjustOrY(double v) { m_AdjustOrY = v; }
    int GetDrawMap() const { return m_DrawMap; }
    void SetDrawMap(int v) { m_DrawMap = v; }
    int GetColorCode() const { return m_ColorCode; }
    void SetColorCode(int v) { m_ColorCode = v; }
    double GetOuterSectionArea() const { return m_OuterSectionArea; }
    void SetOuterSectionArea(double v) { m_OuterSectionArea = v; }

    // --- the section drawing (views/WorkSectionDraw.cpp, WorkSectionOutlineDraw.cpp,
    // WorkSectionDimLines.cpp, WorkSectionLegend.cpp). Drawing coordinates are view units
    // (metres times 10000) times Ratio times the settings' Scaling, truncated toward zero, on a
    // device of 0.1 mm per logical unit with y up. The device leaves every call as it came.
    // The section fitted into `rect` (a zoom enlarges `zoomRect` of the current picture), with its
    // layers, coordinate symbol and legend.
    void DrawMe(vx::CDC* dc, vx::CRect* rect, int zoom, vx::CRect* zoomRect);
    // Ratio, the settings' DrawExt and, on a zoom, Scaling, zoom origin and scrolls; then the
    // window origin (AdjustOrX, AdjustOrY). A zoom rectangle without width or height is ignored.
    void CalcDrawingParam(vx::CRect* rect, int zoom, vx::CRect* zoomRect, int legendWidth);
    // Extent and centre (view units) of the outline with its bows and of the road profile.
    void CalcDrawCoord(double* width, double* height, double* centreX, double* centreY);
    void CalcGlobOrigo();
    int IsLegend() const;
    // Extents (view units) and directions of the dimension lines.
    void CalcDimensions(double* centreX, double* centreY, double* minX, double* maxX, double* minY,
                        double* maxY) const;
    void CheckDimLines(int* showX, int* showY) const;
    // The layers, one each.
    void DrawMap(vx::CDC* dc);
    void DrawCoordSys(vx::CDC* dc, vx::CRect* rect);
    void DrawSubAreas(vx::CDC* dc);
    void DrawShearAreas(vx::CDC* dc);
    void DrawTorsionAreas(vx::CDC* dc);
    void DrawPrestressing(vx::CDC* dc);
    void DrawReinforcement(vx::CDC* dc);
    void DrawShearReinforcement(vx::CDC* dc);
    void DrawRoadProfile(vx::CDC* dc);
    void DrawPolyLines(vx::CDC* dc);
    // The grey outline, its points and labels and the dimension lines.
    void DrawMainGeom(vx::CDC* dc, vx::CRect* rect);
    void DrawAllSectionPoints(vx::CDC* dc, CSectPoint* first);
    // Whether the pen lifts after p (index `after` is the entry after p): the cut between the
    // outer and the inner contour of a hollow section. NumberOfPoints: 3 for a point on the start
    // point (another object, neither a radius point), else 2.
    int HollowTest(const CSectPoint* p, size_t after) const;
    int NumberOfPoints(const CSectPoint* p) const;
    // Point numbers and coordinates (mm) of one outline point.
    void DrawPointNoAndCoord(vx::CDC* dc, CSectPoint* p);
    // The numbers of every regular point at the place of entry `pos` (within 1e-5), in list
    // order; 0 for a radius point or a position past the end, else 1.
    int PointNoMake(size_t pos, std::vector<double>& numbers) const;
    void DrawCircularSection(vx::CDC* dc);
    void DrawCircSectionRadiuses(vx::CDC* dc);
    void DrawBowRadiusValue(vx::CDC* dc, double x1, double y1, double x2, double y2, double cx, double cy, double r);
    void DrawDimensionLines(vx::CDC* dc, vx::CRect* rect);
    void DrawCog(vx::CDC* dc);
    void DrawIntersectPoint(vx::CDC* dc);
    // The legend strip of width W at the right of `rect`.
    void DrawLegend(vx::CDC* dc, vx::CRect* rect, int legendWidth);
    // A numbered text in a box under the program's title, as CKeySection::DisplayMessage shows it
    // (vx::ShowKindMessage).
    static void DisplayMessage(int kind, int number);

    // --- owned lists --------------------------------------------------------------------------------
    SectPointList* GetSectPointList() { return &m_SectPointList; }
    const SectPointList* GetSectPointList() const { return &m_SectPointList; }
    PolyLineList* GetPolyLineList() { return &m_PolyLineList; }
    SectPointList* GetConvSectPointList() { return &m_ConvSectPointList; }
    SectPointList* GetTempSectPointList() { return &m_TempSectPointList; }
    ReinfGroupList* GetReinfGroupList() { return &m_ReinfGroupList; }
    PrestGroupList* GetPrestGroupList() { return &m_PrestGroupList; }
    ReinfGroupList* GetTempReinfGroupList() { return &m_TempReinfGroupList; }
    PrestGroupList* GetTempPrestGroupList() { return &m_TempPrestGroupList; }
    ShearReinfList* GetShearReinfList() { return &m_ShearReinfList; }
    SubAreaList* GetSubAreaList() { return &m_SubAreaList; }
    ShearAreaList* GetShearAreaList() { return &m_ShearAreaList; }
    TorsionAreaList* GetTorsionAreaList() { return &m_TorsionAreaList; }
    ChangesList* GetChangesList() { return &m_ChangesList; }

    // Swap a whole list: the section takes `list`'s contents and `list` receives the previous
    // contents, which the caller then owns. Objects taken in are linked to this section.
    void SetSectPointList(SectPointList& list) { m_SectPointList.swap(list); }
    void SetPolyLineList(PolyLineList& list) { m_PolyLineList.swap(list); }
    void SetReinfGroupList(ReinfGroupList& list);
    void SetPrestGroupList(PrestGroupList& list);
    void SetShearReinfList(ShearReinfList& list);
    void SetSubAreaList(SubAreaList& list);
    void SetShearAreaList(ShearAreaList& list);
    void SetTorsionAreaList(TorsionAreaList& list);

    CReinfGroup* GetReinfGroupPtr(int no) const;
    CPrestGroup* GetPrestGroupPtr(int no) const;
    CShearReinf* GetShearReinfPtr(int no) const;
    CSubArea* GetSubAreaPtr(int no) const;
    CShearArea* GetShearAreaPtr(int no) const;
    CTorsionArea* GetTorsionAreaPtr(int no) const;
    CPolyLine* GetPolyLinePtr(int no) const;
    // Lowest number from 1 up that no object of the list carries.
    int GetFirstFreeReinfGroupNo() const;
    int GetFirstFreePrestGroupNo() const;
    int GetFirstFreeSectPointNo() const;
    void EmptySectPointList();

    // --- temporary turned copies (section_design/SectionPrestByTendons.cpp) ---------------------------------
    // The design works on copies of the converted outline and of the groups, measured from the
    // centre and turned by an angle a (rad): x' = dx cos a + dy sin a, y' = -dx sin a + dy cos a.
    // The i-th copy belongs to the i-th source object; a turn is always taken from the sources.
    // Rebuilds the converted outline (bows cut into chords).
    void MakeConvSectPointList();
    // Appends copies of the converted outline and of every group, at angle 0, then sums the steel.
    void MakeTempLists();
    // Replaces the copy of reinforcement group `no` by a fresh one; every copy ends at angle 0.
    void UpdateTempLists(int no);
    void ClearTempLists();
    void RotateTempSection(double angle);
    // The moments (mx, my) turned by `angle` as the coordinates are.
    static void TransformMoments(double mx, double my, double angle, double* out1, double* out2);
    // Extreme signed distances (m) of the converted outline from the strain-plane axis through the
    // centre (angle 0 without a result record); outputs untouched without a converted outline.
    void MaxMinYphi(double* min, double* max) const;
    // Extremes of the converted outline in the section's axes (untouched when it is empty).
    void MaxMinXY(double* xmin, double* xmax, double* ymin, double* ymax) const;
    // x' min, x' max, y' min, y' max of the temporary outline (untouched when it is empty).
    void MaxMinCoord(double r[4]) const;
    // y' min and max of the temporary outline; 1e100 and -1e100 when it is empty.
    void MaxMinYCoord(double& ymin, double& ymax) const;
    // The area inside the outer outline by section type (m² for the parametric types).
    void CalcOuterSectionArea();
    // Signed area of a polygon of n integer points, positive counter-clockwise with y up; the
    // closing edge is added when the last point is not the first; 0.0 below 3 points.
    static double CalcArea(const vx::CPoint* p, int n);
    // The outline face nearest to (x, y) on which the point's perpendicular foot lies: its two point
    // numbers and the distance (m). 0 (numbers 0, distance 1e20) when no face qualifies.
    int CalcFaceConnection(double x, double y, double* no1, double* no2, double* dist) const;
    // Replaces the prestress groups made from tendons by those the project's tendons along this
    // section's reference line give now, after the groups entered by hand; the section must be
    // updated afterwards. lossCode 111 counts creep, shrinkage and relaxation, 0 none. The third
    // value is not read. The sum of the tendons' answers (section_design/SectionPrestByTendons.cpp).
    int CreatePrestByTendons(int lossCode, int key, int, std::string* text);
    // Removes every prestress group, entered or made from tendons.
    void EmptyPrestGroupList();

    // --- update and change tracking (section_design/WorkSectionUpdate.cpp) -------------------------------
    // Brings every part up to date after an edit: converted outlines, then (unless geometryOnly)
    // groups, stirrups, areas, steel totals and properties. 1 when every part updated; a failing
    // part does not stop the others.
    int Update(int geometryOnly);
    // Turns the change records into deletions of the results that no longer fit, stamps and
    // compresses the structure's result base (opened and closed here when openBase is nonzero) and
    // empties the list; 1, or 0 without structure or when the base does not open.
    int SaveChanges(int openBase);
    // 1 when the compared part differs from `other`'s (also when there is no other section).
    int IsNameModified(const CWorkSection* other) const;
    int IsStationNoModified(const CWorkSection* other) const;
    int IsGeometryModified(const CWorkSection* other) const;
    int IsRefLineInterSectModified(const CWorkSection* other) const;
    int IsParametersModified(const CWorkSection* other) const;
    // The face (1 top, 2 bottom, 3 left, 4 right) of a type-11 section that the group's two points
    // bound, on either contour of a box and in either order: the reinforcement group's, or the
    // prestress group's when no reinforcement group is given. 0 when none.
    int CalcRectSectFace(const CReinfGroup* reinf, const CPrestGroup* prest, int& face) const;
    // Gives every group the wall thickness of its face; a group on no face keeps its thickness.
    void ConsistentThicknesses();
    // After a parameter set is deleted, the groups that named it get -1.
    void ConsistentRemovedReinfMat(int no);
    void ConsistentRemovedReinfDes(int no);
    void ConsistentRemovedPrestMat(int no);
    void ConsistentRemovedPrestDes(int no);
    // Replaces the areas of a type-11 section by its default sub-, shear and torsion areas.
    void MakeDefaultAreas();

    // --- internal forces of a strain plane (section_design/WorkSectionForces.cpp) -----------------------
    // N (kN, tension positive), Mx = -integral of sigma (y - yg) and My = integral of sigma (x - xg)
    // (kNm) that the section carries at the record's strain plane (Eps per mille at the centre,
    // Kappa per mille per m, never negative, Phi the direction of the neutral axis in rad): the
    // concrete by Simpson's rule (weights 1, 4, 2, 4, 1) along each edge of the outline, then each
    // reinforcement and each prestress group in list order. The outline is expected to run
    // counter-clockwise (y up); the reversed order negates the concrete part. A negative Kappa is
    // told once per call and leaves the concrete at 0.
    void InternalForces(int limitState, double* n, double* mx, double* my) const;
    // The same within a sub-area: the concrete inside its corner polygon, the bars and cables whose
    // whole-millimetre positions lie in its region.
    void InternalForces(int limitState, const CSubArea* subArea, double* n, double* mx, double* my) const;
    // The post-tensioning state: the concrete, every reinforcement group, and the prestress groups
    // other than the post-tensioned ones (tendon type 0) in their bonded state.
    void InternalForcesPost(int limitState, double* n, double* mx, double* my) const;
    // On the temporary (turned) lists: e1 the strain (per mille) at the top fibre y' max, e2 at the
    // bottom fibre y' min; m1 = -integral of sigma y', m2 = integral of sigma x' (kNm). Tells nothing.
    void InternalForces(int limitState, double e1, double e2, double* n, double* m1, double* m2) const;
    // The concrete parts alone. The section and sub-area forms give 1 when they wrote their
    // results, 0 (nothing written) without a converted outline, without a sub-area or its corners,
    // or when a corner names no section point. The point-list form works on the coordinates as
    // stored, with e1 at height yTop and e2 at yTop - h, and always writes.
    int InternalForcesConcr(int limitState, double* n, double* mx, double* my) const;
    int InternalForcesConcr(int limitState, const CSubArea* subArea, double* n, double* mx, double* my) const;
    void InternalForcesConcr(int limitState, const SectPointList& points, double e1, double e2, double h, double yTop,
                             double* n, double* m1, double* m2) const;

    // --- stresses and utilisation (section_design/WorkSectionStress.cpp) ---------------------------------
    // The concrete stress law of the section (kN/m², negative in compression) at a strain given as a
    // plain ratio (per mille / 1000); 1001.0 without a structure or without the concrete set.
    double Fc(int limitState, double strain) const;
    // After a strain plane is found: the concrete stress, then the stresses of every group. 3 done,
    // 6 (nothing written) without the force or the long-term force.
    int CalcStress();
    // Fc at the record's E1, URfc against fclim and the depth Hc (m) of the compression zone across
    // the neutral axis; 3, or 6 without a force.
    int CalcConcrStress();
    // CalcStress of every reinforcement group, then of every prestress group; 3, or 6 without a force.
    int CalcReinfStress();
    // Subtracts the initial forces of the post-tensioned groups (tendon type 0) from f (N, Mx, My)
    // for the limit state of the force; f unchanged without a force.
    void CalcPostTensionForces(double f[3]) const;

    // --- design forces of the section (section_design/WorkSectionGather.cpp) ---------------------------
    // Only a section of reference line 0 (StationNo its section number) reads forces: fromElements
    // those stored under codes 2, 12 and 15 at every design section of every element using the
    // section, fromSection those given for the section itself (code 16 under element -StationNo).
    // Each new force goes to the end of `owned`, which owns it, and of the view `forces`; with
    // governingOnly the view (what it held before included) is then reduced to the governing forces
    // of limit states 1, 2, 3, and what drops out stays owned by `owned`. 0 without a structure, an
    // element list or a result store, or at an empty element entry; forces moved before stay.
    int GetArrayOfConnectedForces(int fromElements, int fromSection, int governingOnly,
                                  std::vector<std::unique_ptr<CForce>>* owned, std::vector<CForce*>* forces) const;
    // The fourteen governing forces of one limit state, appended to target (model/GoverningForces.h);
    // 0 when the source is missing or empty.
    static int MakeSortedCopyArray(int limitState, const std::vector<CForce*>* source, std::vector<CForce*>* target);
    // Removes later entries of the same element, combination and place; nothing is deleted.
    static void RemoveDoubleObjects(std::vector<CForce*>* forces);
    // Moves the source's entries, from its head, to the end of the target.
    static void MergeForceArrays(std::vector<CForce*>* target, std::vector<CForce*>* source);
    // The first force of the section's design section, or null (see WorkSectionGather.cpp); the
    // argument is not read.
    CForce* GetForceNo(int) const;

private:
    // The general outline's own torsion constant (section_design/WorkSectionProps.cpp).
    double OutlineTorsion(const std::vector<std::pair<const CSectPoint*, const CSectPoint*>>& edges);
    // Reserved for writing results to a model database: they do nothing.
    void WriteLoadcombResultsToDatabase() {}
    void WriteLimitStateResultsToDatabase() {}
    void WriteSectionResultsToDatabase() {}

    // The drawing settings are defined with the drawings (views/WorkSectionDrawAtt.cpp).
    static CDesignDrawAtt* NewDrawAtt(const CDesignDrawAtt* source);
    static void DeleteDrawAtt(CDesignDrawAtt* att);
    CConcrMatPar* ConcrMat() const;
    CConcrDesPar* ConcrDes() const;
    CSectDesPar* SectDes() const;
    double SteelStrength(int limitState, bool hasObject, int matNo, int desNo) const;
    void CopyAreasFrom(const SubAreaList& sub, const ShearAreaList& shear, const TorsionAreaList& torsion);
    // The concrete law resolved once for a limit state: what Fc gives strain by strain, without
    // looking the sets up again at every point of an integral (section_design/WorkSectionStress.cpp).
    struct ConcreteLaw {
        const CConcrMatPar* mat = nullptr;  // null: 1001.0, as Fc answers without the set
        int limitState = 0;
        double acc = 1.0, gamma = 0.0, gamma2 = 0.0;
        bool second = false;  // BBK94: gamma2 is the factor of the linear branch
        double operator()(double strain) const;
        // The branches of the same law (kMaxConcreteBranches); their number.
        int Branches(ConcreteBranch* out) const;
    };
    ConcreteLaw MakeConcreteLaw(int limitState) const;
    // The same law ready for exact integration (section_design/ConcreteBlock.h).
    concrete::Law IntegrableConcreteLaw(int limitState) const;
    // The concrete of the closed polygon of `count` points (at(i) the i-th) at the record's plane
    // (section_design/WorkSectionForces.cpp).
    template <class PointAt>
    int IntegrateConcrete(int limitState, size_t count, const PointAt& at, double* n, double* mx, double* my) const;
    // The index of the outline points, so that look-ups by number and walks along the outline
    // cost a constant per step. It is built again when the list has changed shape, after every
    // Update, and when a walk step does not start from the point the previous step returned and a
    // point has since been renumbered or moved (walkFrom: the step's point; null for a look-up by
    // number). Not for two threads at once.
    const outline::PointIndex* PointIndex(const CSectPoint* walkFrom = nullptr) const;

    int m_RefLineNo = 0;
    double m_StationNo = 0.0;
    int m_AxisNo = 0;
    double m_RelAxisDist = 0.0;
    std::string m_Name;
    int m_Type = 0;
    double m_Param[kParamCount] = {};
    double m_Ac = 0.0;
    double m_ReinfArea = 0.0;
    double m_PrestArea = 0.0;
    double m_Ic[4] = {};   // 1 Icx, 2 Icy, 3 torsion constant, 4 Icxy
    // A general outline's torsion constant with the outline it belongs to: the key section's when
    // the work section was made from one and its points have not moved since.
    torsion::OutlineTorsion m_OutlineTorsion;
    double m_CoG[2] = {};
    double m_Is[2] = {};
    PolyLineList m_PolyLineList;
    SectPointList m_SectPointList;
    CSectPoint* m_ChoosenSectPoint = nullptr;
    ReinfGroupList m_ReinfGroupList;
    PrestGroupList m_PrestGroupList;
    ShearReinfList m_ShearReinfList;
    CStructure* m_Structure = nullptr;
    double m_XoverL = 0.0;
    int m_ElNo = 0;
    double m_DeltaX = 0.0;
    double m_DeltaY = 0.0;
    int m_ConnectType = 1;
    int m_ConnectSectPointNo = -1;
    int m_MatParNo = 1;
    int m_DesParNo = 1;
    int m_SectDesParNo = 1;
    double m_LeX = -1.0;
    double m_LeY = -1.0;
    bool m_NoLengthsSaid = false;          // the warning that slenderness found no buckling length, once
    CDesignDrawAtt* m_DrawAtt = nullptr;   // owned; deleted by DeleteDrawAtt
    double m_Ratio = 0.0;
    double m_GlobOrgX = 0.0;
    double m_GlobOrgY = 0.0;
    double m_AdjustOrX = 0.0;
    double m_AdjustOrY = 0.0;
    int m_DrawMap = 0;
    int m_ColorCode = 0;
    double m_OuterSectionArea = 0.0;
    CForce* m_Force = nullptr;
    CForce* m_PermForce = nullptr;
    SectPointList m_ConvSectPointList;
    SectPointList m_TempSectPointList;
    ReinfGroupList m_TempReinfGroupList;
    PrestGroupList m_TempPrestGroupList;
    SubAreaList m_SubAreaList;
    ShearAreaList m_ShearAreaList;
    TorsionAreaList m_TorsionAreaList;
    ChangesList m_ChangesList;
    CSectionRes* m_SectionRes = nullptr;
    mutable std::unique_ptr<outline::PointIndex> m_PointIndex;   // never copied
    mutable const CSectPoint* m_LastStep = nullptr;                // compared, never read through
    bool m_PlaneOutOfReach = false;                                // of the last CalcStrainVector

public:
    // --- the strain plane of the force being designed (section_design/WorkSectionIterate.cpp) ------------
    // A strain vector q is (Eps0 per mille at the centre, KappaX, KappaY per mille per m): the strain
    // at (x, y) m is Eps0 + KappaY (x - xg) - KappaX (y - yg). Force components 1, 3, 5 are N, Mx, My.
    // The Newton iteration for the plane that carries the force (with a first stage under the
    // prestress resultants alone when the section has prestress groups): 3 converged, 4 without the
    // force or the long-term force, 5 not converged (Phi 999.0, status -2). q gets the last plane.
    // slender: 1 takes the second-order moments into every cycle.
    int CalcStrainVector(double q[3], int slender);
    // After CalcStrainVector: true when it showed that no plane carries the force (rather than
    // failing to find one).
    bool IsPlaneOutOfReach() const { return m_PlaneOutOfReach; }
    // The iteration's tolerances of N (kN), Mx and My (kNm) from the project's convergence options,
    // the area and the second moments over the extent of the converted outline: 1, or 0 when one
    // of them is not a finite positive number (a section without area or extent).
    int CalcConvTolerances(double tol[3]) const;
    // The plane of an uncracked section of modulus Ecd under the force plus the prestress
    // resultants, written into the record with E1 and E2; nothing without the force.
    void CalcElasticStrainVector(double q[3]);
    // Hands the plane to every reinforcement group and then every prestress group, which store the
    // strains of their bars and cables: 3, or 6 without the force or the long-term force.
    int CalcStrain(const double q[3]);
    // Internal forces at q perturbed by d, one column per component (component 0 downwards): row 0
    // N, row 1 Mx - Mx2, row 2 My - My2. The Post form is the post-tensioning state.
    // The forces at q with each component moved by d (Eps0 down, the curvatures up), the
    // second-order moments taken off. `atQ`, when given, holds those at q itself (as StageResidual
    // gives them): a column whose plane is q bit for bit takes them instead of summing again.
    void StiffnessMatrix(int limitState, const double q[3], const double d[3], double a[3][3], int slender,
                         const double* atQ = nullptr);
    void StiffnessMatrixPost(int limitState, const double q[3], const double d[3], double a[3][3], int slender);
    // One Newton step: r (target minus forces) and the difference matrix dm are overwritten; a step
    // of 100 or more in a component becomes a move of 1.0 away from zero. newtonStep, when given,
    // gets the step before that limit. 1, or 0 when the system was singular (the solver stopped).
    static int UpdateStrainVector(double r[3], double dm[3][3], const double d[3], double q[3],
                                  double newtonStep[3] = nullptr);
    // Gaussian elimination with partial pivoting on the first n rows: b gets the solution and det
    // the determinant; a column whose largest candidate is below `pivot` stops the elimination and
    // leaves a and b as they stand (0). 1 when solved. The second argument plays no part.
    static int SolveEquations(int n, int, double a[][3], double* b, double* det, double pivot);
    // Writes Eps, Kappa (never negative) and Phi (rad; 0 for curvatures below 1e-6) into the record.
    void CalcPhiEps0andKappa(const double q[3]);
    // E1, E2 (per mille, the extreme fibres across the neutral axis) and URepsc from the record's plane.
    void CalcE1andE2();
    // The additional moments at plane q into the record's Mx2 and My2, which the iteration takes off
    // the internal moments; a slender member's deflection part follows q's curvature
    // (section_design/WorkSectionSlender.cpp).
    void CalcAddDeflMoments(const double q[3], int slender);

    // --- strain limits and key strain situations on the turned section ------------------------------
    // (section_design/WorkSectionStrainLimits.cpp). A plane is (e1 at the top fibre y' max, e2 at the bottom
    // fibre y' min), per mille, compression negative. eC the concrete limit (negative), eS and eP the
    // limits of reinforcement and prestress (positive); design != 0 takes the limits of the design
    // sets instead. Nc is a reference force (kN) that only sets the tolerance |0.0001 Nc|.
    // The twelve key situations of the N-M curve into key (row 0 e1, row 1 e2): 1, or 0 without the
    // concrete set (nothing written) or when a group has no design set (told; the table left at 0).
    int CalculateKeyMNChartStrain(int limitState, int design, double eC, double eS, double eP, double key[2][12]);
    // Situations along the key curve, spaced by the length of each segment in (N, 10 M): *n wanted
    // (at most 93 are taken) in, the number appended after situation 0 out.
    static void StrainSituations(const double key[2][12], double sit[2][100], const double keyForce[2][12], int* n);
    // Columns 7 to 11 in ascending order of e1 - e2.
    static void SortKeyStrainSituations(double key[2][12]);
    // The value at a of the line through (a1, b1) and (a2, b2); b2 when a1 and a2 are within 1e-5.
    static void CalcEps2(double a1, double b1, double a2, double b2, double a, double& out);
    // 3501 when N is more compressive than the uniform plane at the concrete limit carries, 3502
    // when it is more tensile than the uniform plane at the smallest available steel strain, 0
    // otherwise (on the temporary lists; `design` as the charts take it).
    int AxialCapacityExceeded(int limitState, int design, double n, double eC, double eS, double eP);
    // The uniform strain that carries N: 1 found, 0 not (messages 3501, 3502, 3900).
    int CalculateEpsForGivenN(int limitState, int design, double n, double eC, double eS, double eP, double nc,
                              double* e0);
    // The plane of largest curvature that carries N: the concrete limit or the tensile groups govern.
    void CalculateMaxCurvature(int limitState, int design, double n, double eC, double eS, double eP, double nc,
                               double e0, double* e1, double* e2);
    // The bottom strain that brings the first group to its available strain, for e1 at yTop; 0.0
    // without groups. eC plays no part.
    double CalculateE2MaxGivenE1(int limitState, int design, double yTop, double e1, double yBottom, double eC,
                                 double eS, double eP) const;
    // The bottom strain that carries N at top strain e1, with the moments of the last trial: 1, or 0
    // (message 3900, e2 untouched).
    int CalculateE2andMomGivenE1(int limitState, double n, double nc, double e1, double* e2, double* m1, double* m2);
    // The top strain that carries N with the tensile groups at their limit: 1, or 0 (message 3900).
    int CalculateMaxE1andE2GivenN(int limitState, int design, double n, double nc, double eC, double eS, double eP,
                                  double e0, double* e1, double* e2);
    // y' max and y' min of the temporary outline over its regular points (untouched when empty).
    void FindMaxMinTempYcoord(double* yMax, double* yMin) const;

    // --- limit checks of a designed section (section_design/WorkSectionLimitChecks.cpp) --------------------
    // 3 every limit holds, 4 one is exceeded; a value equal to its limit holds. Crack widths count
    // only in the serviceability limit state with `crack` set. 0 without the force.
    int CheckStrainAndCrackLimits(int crack);
    // The strain checks also give 4 without the force or the long-term force.
    int CheckConcrStrain();
    // The smallest margin (per mille) of plane q to the strain limits these checks test: positive
    // within, negative beyond. The groups take the plane's strains (as CalcStrain hands them); the
    // record's E1 and E2 are left as they were. Without the force or the long-term force HUGE_VAL.
    double StrainLimitMargin(const double q[3]);
    // The margin of the concrete strains E1 and E2 (per mille) to the concrete's limits.
    double ConcrStrainMargin(double e1, double e2) const;
    int CheckReinfStrain();
    int CheckPrestStrain();
    int CheckReinfCrack();
    int CheckPrestCrack();
    // The first limit the checks above find exceeded, named with its value and its limit ("the
    // strain 12.31 per mille of reinforcement group 2 passes its limit 10.00 per mille"); empty
    // when every limit holds (crack widths in the serviceability limit state only).
    std::string ExceededLimitText();

    // --- capacity-chart curves (section_design/WorkSectionChart*.cpp) --------------------------------------
    // Each curve fills every line of the chart with points on the boundary of what the section can
    // carry (the point values of CChartPoint) and answers 1, or 0 when the preparation fails or an
    // end strain cannot be reached; a line whose force the section cannot carry stays empty.
    // 1 normal force and moment, 2 moment and curvature, 3 Mx and My, 4 moment and strain.
    int CalculateMN(CChart* chart);
    int CalculateMK(CChart* chart);
    int CalculateMM(CChart* chart);
    int CalculateME(CChart* chart);
    // Empties the lines; 0 without the material sets (or the design sets the chart asks for), else
    // builds the temporary lists and the prestress groups' additional strains: 1.
    int PrepareForChartCalculations(CChart* chart);
    // The plane of the prestress alone, to which the temporary prestress groups bond their cables;
    // the section is left with no force, permanent force or result record. Always 1.
    int CalcChartAddEpsi(int limitState);
    // Clears the temporary lists; always 1.
    int CleanUpAfterChartCalculations();
    // CalculateE2andMomGivenE1 without its message: the caller decides what a failure means.
    int SearchE2GivenE1(int limitState, double n, double nc, double e1, double* e2, double* m1, double* m2) const;

    // --- slenderness and additional moments of a compression member (section_design/WorkSectionSlender.cpp)
    // Everything goes to the record of the force being designed. Pairs are (x, y): index x belongs to
    // bending about x (moment Mx, excentricity in y). Lengths and excentricities in m, moments in kNm,
    // curvatures in 1/m. The buckling lengths are GetLeX and GetLeY.
    // After each reinforcement step, when `slender` is set: Wt, Lambda and the Euler loads; always 1.
    int CalcReinfDepSlenderness(int limitState, int slender);
    // Once per force: the load-dependent slenderness (with `slender`) and, under NS 3473 with
    // `torsion`, the torsion wall. 1, 4 when LambdaNx is above its maximum (NS 3473, BBK94; the
    // torsion step is then left out), 6 without structure, force or record.
    int CalcLoadDepProperties(int slender, int torsion);
    // Once per force, before the N-M design: the excentricities from tolerances, creep and
    // deflection and their moments M2ea, M2al, M2ae. Nothing without the force, the long-term force,
    // the structure, the section design set or the record.
    void CalcAddSlenderMoments(int slender);
    // The mechanical reinforcement ratio Wt: 1, or 0 (nothing written) without structure, section
    // design set, concrete strength or area.
    int CalcOmegat(int limitState);
    // Lambda: the larger geometric slenderness of the two directions; 0 without a buckling length.
    void CalcLambda();
    // The larger slenderness of the section turned by `angle` (rad) with the lengths mixed by the
    // turn; a direction without second moment or area counts 0. Leaves the section turned.
    double CalcLambdaPhi(double angle, double leX, double leY);
    // Ne (kN) with 0.6 Eck Ic plus the steel's Esk Is; (-1, -1) without a buckling length. Phi2 = 0.
    void CalcEulerLoad();
    // LambdaNx, LambdaNy: 1, or 0 without structure, force, long-term force or record.
    int CalcLambdaN();
    // NS 3473 and BBK94: 1 slender, 0 not. NS-EN 1992-1-1: 0 not, 1 about x only, 2 about y only,
    // 3 both (the limits LambdaNlimx, LambdaNlimy are stored). 0 without record, structure or set.
    int IsSlender();
    // The tolerance excentricity ea for the buckling lengths le; (0, 0) in tension.
    void ExcentrFromTol(const double le[2], double ea[2]);
    // The creep excentricity (NS 3473, BBK94) from the first-order excentricity e0 and ea.
    void ExcentrFromCreep(int limitState, const double e0[2], const double ea[2], double ecreep[2]);
    // The deflection excentricity ae of slenderness state `slenderState` (IsSlender); under
    // NS-EN 1992-1-1 ea may be raised to the minimum excentricity.
    void ExcentrFromDefl(int limitState, const double le[2], double ae[2], double ea[2], int slenderState);

    // --- elastic concrete stresses and the crack load (section_design/WorkSectionCrackLoad.cpp) ------------
    // Stresses in MPa, compression negative, of the uncracked section under (N kN, Mx, My kNm).
    // sigmaN the stress of N alone; sigmaMax the largest bending stress (0 or more, without sigmaN)
    // over the outline points of `face` (1 top, 2 bottom, 3, 4 the sides; -1 every point); a point
    // without a face of its own is placed by its side of the centre. A strictly larger stress
    // replaces, and gives its number to pointNo when that is given.
    void MaxConcrElastStress(const double force[3], double* sigmaN, double* sigmaMax, int face, int* pointNo) const;
    // Largest and smallest total stresses (bending plus sigmaN): index 0 the whole outline, 1 to 4 each
    // face (a point without a face of its own counts as 1 above the centre, 2 below). An equal stress
    // takes over the largest, only a smaller one the smallest; -1e100, 1e100 and 0 where no point is.
    void ConcrElastStress(const double force[3], double* sigmaN, double sigmaMax[5], int maxPoint[5],
                          double sigmaMin[5], int minPoint[5]) const;
    // The size factor of the cracking stress for a section h m high under concrete code `code`.
    static double CrackSizeFactor(int code, double h);
    // Whether the serviceability force cracks the section, for the crack widths: -1 failure (no
    // force, no concrete or design set, or the design plane q cannot be handed over again), 0 no
    // tension (or not a serviceability force), 1 uncracked, 2 cracked, 3 cracked beyond the bound of
    // codes 102 and 103. Cracked, qcr gets the strain plane of the cracking load; otherwise it is
    // left alone. The force, its record and the groups' strains are those of q afterwards.
    int CalcCrackLoad(const double q[3], double qcr[3]);

    // --- crack spacings and crack widths (section_design/WorkSectionCrackWidths.cpp) ------------------------
    // For a serviceability force whose plane q was handed to the groups: the crack load, then the
    // spacings and widths of every group by the project's concrete code. 3 done (nothing to do outside
    // the serviceability limit state), 6 data missing: no force, the crack load failed, or a group's
    // set or face point is missing (told once, naming the group; the other groups are computed).
    int CalcCrackWidths(const double strain[3]);

    // The steps of CalcCrackWidths, each 3 done or 6 when a set or a face point is missing; `missing`
    // (when given and still empty) gets the group at fault. Spacings and widths in mm.
    // Code 101: the spacing of each group from the band of effective concrete along its face; the
    // widths of the bars and cables at crack state `state` (the plane of the cracking load `crack`).
    int CalcSrk(std::string* missing = nullptr);
    int CalcWk(int state, const double strain[3], const double crack[3], std::string* missing = nullptr);
    // Code 105: the largest spacing of each reinforcement group, the widths of its bars, those of the
    // prestress carried over from the reinforcement, and the largest concrete strain around the cables.
    int CalcSrmax(std::string* missing = nullptr);
    int CalcWks(std::string* missing = nullptr);
    int CalcWkp(std::string* missing = nullptr);
    int CalcEpscp(const double strain[3], std::string* missing = nullptr);

    // --- the design of the section for the forces of one design section ------------------------------
    // (section_design/WorkSectionDesign.cpp, WorkSectionDesignPass.cpp). `allForces` holds every force of
    // the design section (the long-term forces are looked up there), `designForces` those to design
    // for: both are views of forces the caller owns, with their result records. A design pass steps
    // the longitudinal reinforcement (and the stirrups) force by force for limit states 1, 2, 3; a
    // result pass then leaves each design force its result record, computed with the types chosen
    // (limit state 4 is neither designed nor given a result). *typesChanged (0 from the caller)
    // becomes 1 when a longitudinal type was stepped or set back to the first of its list.
    // 3 done (also when the design pass met missing data), 6 a material or design set is missing
    // (told; nothing designed, no record made), 0 the result pass failed. progress may be null.
    int CalcSectionDesign(std::vector<CForce*>* allForces, std::vector<CForce*>* designForces, int* typesChanged,
                          const CDesignSetup* setup, vx::CProgressDlg* progress);
    // The sets are checked (an error names the section when one is missing), the temporary lists
    // and the steel's second moments made and every shear and torsion area prepared: 1, else 0.
    int PrepareForDesignCalculations();
    // Empties the temporary lists; 1.
    int CleanUpAfterDesignCalculations();

private:
    // What one stage of CalcStrainVector solves for: stage 0 the prestress state, 1 the whole
    // section (second-order moments with `slender`); the target t (kN, kNm) and the box the
    // residual must fall in (tol, the same units).
    struct StageGoal {
        int stage, limitState, slender;
        double t[3], tol[3];
    };
    // The main stage's forces at the current plane, second-order moments off (kN, kNm): what the
    // residual was made of, so that the next Newton matrix need not sum them again. `known` is
    // false until a residual of the whole section at this plane gave them.
    struct PlaneForces {
        double f[3] = {0.0, 0.0, 0.0};
        bool known = false;
    };
    // The stage from plane q with residual r (both updated): Newton, and where Newton stalled (or
    // `search` is set) the bracketed search. 1 when the residual met the tolerances, 0 when the
    // search showed that no plane carries the force, -1 when neither was found.
    // `atQ` (may be null) follows the plane: the forces at q on entry and on return.
    int SolveStage(const StageGoal& goal, int maxCycles, double q[3], double r[3], bool search = false,
                   PlaneForces* atQ = nullptr);
    // The Newton cycles of a stage: 1 when the residual met the tolerances, 0 when the cycles ran
    // out or Newton walked outward for kOutwardCycles in a row; `stalled` counts the cycles that needed the safeguarded step, `best` gets the plane of
    // the smallest residual seen.
    int IterateStage(const StageGoal& goal, int maxCycles, double q[3], double r[3], int* stalled, double best[3],
                     PlaneForces* atQ);
    // Writes plane q and gives r = t less the stage's internal forces (the whole section's less the
    // second-order moments); `atQ`, when given, gets the main stage's forces at q.
    void StageResidual(const StageGoal& goal, const double q[3], double r[3], PlaneForces* atQ = nullptr);
    // The globally convergent step from q: a line search along `newton` (null: none usable) or the
    // residual over the uncracked stiffness, to where the slope of the section's energy turns.
    // q and r end at the last trial; 1 when it met the tolerances.
    int SafeguardedStep(const StageGoal& goal, const double* newton, double q[3], double r[3], PlaneForces* atQ);
    // The bracketed search on the strain plane (section_design/WorkSectionBracket.cpp): each
    // component of q in turn found by bracketing the root of its residual, with the components
    // before it solved at every trial. 1 when the residual met the tolerances, 0 when a residual
    // has no root within reach (no plane carries the force), -1 when the search could not tell
    // (it ran out of evaluations, or a residual jumps over its tolerance).
    int BracketStage(const StageGoal& goal, double q[3], double r[3]);
    int BracketComponent(int j, const StageGoal& goal, long* budget, double q[3], double r[3]);
    int BracketValue(int j, double x, const StageGoal& goal, long* budget, double q[3], double r[3], double* f);
    int ShrinkBracket(int j, const StageGoal& goal, long* budget, double a, double fa, double b, double fb, double q[3],
                      double r[3]);
    // After the main stage met its box: while the verdict of the strain limits changes between the
    // plane of a box and that of a box ten times smaller, the plane is sought in the smaller one.
    // q and r end at the plane whose verdict the next box confirmed: 1; 0 when a smaller box holds
    // no plane (the force lies beyond what the section carries).
    int SettleVerdict(const StageGoal& goal, int maxCycles, double q[3], double r[3], const PlaneForces& atQ);
    // The curvature (1/m) NS 3473 and BBK94 allow a slender member, about x and y, under N (kN).
    void CurvatureEstimate(int limitState, double n, double kappa[2]) const;
    // sqrt(Is / As) of the reinforcement about x (0) or y (1), m; 0 without reinforcement.
    double SteelRadius(int axis) const;
    friend class CWorkSectionDesignTestAccess;
    // The passes: 3 done, 0 a null force or a failed step, 6 data missing (the design pass);
    // 1 done, 0, 6 (the result pass).
    int CalcSectionDesign(const CDesignSetup* setup, std::vector<CForce*>* allForces,
                          std::vector<CForce*>* designForces, int* typesChanged, vx::CProgressDlg* progress);
    int CalcSectionResults(const CDesignSetup* setup, std::vector<CForce*>* allForces,
                           std::vector<CForce*>* designForces, vx::CProgressDlg* progress);
    // Steps a force shares in both passes, up to its strain vector: the force set with its
    // long-term force, buckling lengths, zero plane, reset results, shear forces, prestress and
    // slenderness. bucklingSetting is the pass's running (design, model) pair. 1 go on, 0 or 6 end
    // the pass with that answer.
    void WarnNoBucklingLengths(const CForce& force, int slender);
    int StartForce(CForce* force, const std::vector<CForce*>& allForces, const CDesignSetup& setup, int designPass,
                   int bucklingSetting[2], double q[3], vx::CProgressDlg* progress);
    // The first force of allForces of this force's long-term combination, element and exact x/L.
    static CForce* FindLongTermForce(const CForce& force, const std::vector<CForce*>& allForces);
    void SelectFirstReinfTypes(int ordinaryFirst, int shearFirst, int* typesChanged, std::vector<CForce*>* allForces);
    // Detaches the section's records, then deletes the record of every force of `forces`.
    void DropForceResults(const std::vector<CForce*>& forces);
    int CalcDesignForNandM(double q[3], const CDesignSetup* setup, int* typesChanged);
    int CalcDesignForVandT(double q[3], const CDesignSetup* setup, int* typesChanged);
    int CalcResultsForNandM(double q[3], int slender);
    // After the results of a force (`result` what CalcResultsForNandM gave): a force the section
    // does not carry within its strain limits, or whose plane was shown not to exist, is an error
    // of the run that says why (the normal force's own texts where N alone is beyond the section);
    // a plane not found for another reason a warning. Nothing for a force that is carried.
    void TellForceNotCarried(int result);
    int CalcResultsForVandT(double q[3], int shear, int torsion);
    // N moved to the attack point of the section design set: Mx - N ya and My + N xa. 0 without a
    // force, else 1.
    int TransformForces(CForce* force);
    // The prestress acting on the section as external forces: Np, Mxp, Myp into the record. 1 done,
    // 0 without the force or the long-term force, 6 a prestress material set is missing. The second
    // form also hands out the sums N, Mx, My before their sign is changed.
    int CalcPrestressExternalForces();
    int CalcPrestressExternalForces(double* n, double* mx, double* my);
    // 10 a group was stepped, 11 nothing to step, 6 the group cannot take its next type.
    int StepOrdinaryReinforcement(const double q[3], int stepCompr);
    // The number of the reinforcement group to step next, 0 none.
    int FindGroupToStep(int stepCompr);
    // 0 when the setup locks the types, else 1; changes nothing.
    int StepReinfToRequirements(const CDesignSetup* setup, int* typesChanged);
};
