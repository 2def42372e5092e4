// CKeySection: the cross-section of the structure at one station of one reference
// line. It carries the section's identity, its shape parameters, its outline as
// section points grouped in polylines, the area and line elements built on those
// points, the design objects the section design works with, and the section
// properties computed from all of this.
//
// Ownership: a reference line owns its key sections (sorted by station). A key
// section owns every object of its lists and its steel-section record; it never
// owns the road profile or the structure it points to. Every list always exists.
// Errors are return values (1 success / 0 failure); nothing here throws.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "geometry/PointNoIndex.h"
#include "geometry/SectTorsion.h"
#include "geometry/SteelSectionStruct.h"

class CStructure;
class CRoadProfile;
class CSectPoint;
class CPolyLine;
class CAreaElem;
class CLineElem;
class CReinfGroup;
class CPrestGroup;
class CShearReinf;
class CReinfPoint;
class CSubArea;
class CShearArea;
class CTorsionArea;
class CDesignDrawAtt;
class CFrameDrawAtt;
class CWorkSection;
namespace vx {
class CDC;
struct CRect;
}  // namespace vx

class CKeySection {
public:
    // Owning lists. Swapping a whole list in or out (Set...List) hands the old
    // list back to the caller, who keeps ownership of it.
    using SectPointList = std::vector<std::unique_ptr<CSectPoint>>;
    using PolyLineList = std::vector<std::unique_ptr<CPolyLine>>;
    using AreaElemList = std::vector<std::unique_ptr<CAreaElem>>;
    using LineElemList = std::vector<std::unique_ptr<CLineElem>>;
    using ReinfGroupList = std::vector<std::unique_ptr<CReinfGroup>>;
    using PrestGroupList = std::vector<std::unique_ptr<CPrestGroup>>;
    using ShearReinfList = std::vector<std::unique_ptr<CShearReinf>>;
    using SubAreaList = std::vector<std::unique_ptr<CSubArea>>;
    using ShearAreaList = std::vector<std::unique_ptr<CShearArea>>;
    using TorsionAreaList = std::vector<std::unique_ptr<CTorsionArea>>;

    static constexpr int kParamCount = 100;

    // --- construction -------------------------------------------------------
    CKeySection();                                   // SectDesParNo 1, no structure
    explicit CKeySection(CStructure* structure);     // SectDesParNo 0
    CKeySection(double station, int type, const std::string& name);
    CKeySection(const CKeySection& source, int mode = 0);  // deep copy, then UpdateKeySection(mode) when a structure is set
    // The key section of a work section, for display and listings: copies of its points, once in
    // the flat list and once in one open polyline 1, and of its groups and areas; concrete
    // (section_design/KeySectionOfWork.cpp).
    explicit CKeySection(CWorkSection* work);
    CKeySection& operator=(const CKeySection& source);      // deep copy, no update
    virtual ~CKeySection();

    void Empty();
    void EmptySectPointList();
    void EmptyPolyLineList();

    // --- identity and plain fields -------------------------------------------
    double GetStationNo() const { return m_StationNo; }
    void SetStationNo(double s);                     // rounds to 3 decimals
    int GetRefLineNo() const { return m_RefLineNo; }
    void SetRefLineNo(int v) { m_RefLineNo = v; }
    int GetAxisNo() const { return m_AxisNo; }
    void SetAxisNo(int v) { m_AxisNo = v; }
    double GetRelAxisDist() const { return m_RelAxisDist; }
    void SetRelAxisDist(double v) { m_RelAxisDist = v; }
    double GetRotAngle() const { return m_RotAngle; }
    void SetRotAngle(double v) { m_RotAngle = v; }
    std::string GetName() const { return m_Name; }
    void SetName(const std::string& v) { m_Name = v; }
    std::string GetInfo() const { return m_Info; }
    void SetInfo(const std::string& v) { m_Info = v; }
    int GetOriginalType() const { return m_OriginalType; }
    void SetOriginalType(int v) { m_OriginalType = v; }
    int GetType() const { return m_Type; }
    void SetType(int v) { m_Type = v; }
    int GetMatType() const { return m_MatType; }
    void SetMatType(int v) { m_MatType = v; }
    int GetMatParNo() const { return m_MatParNo; }
    void SetMatParNo(int v) { m_MatParNo = v; }
    int GetDesParNo() const { return m_DesParNo; }
    void SetDesParNo(int v) { m_DesParNo = v; }
    int GetTemporaryFlag() const { return m_TemporaryFlag; }
    void SetTemporaryFlag(int v) { m_TemporaryFlag = v; }
    int GetColorCode() const { return m_ColorCode; }
    void SetColorCode(int v) { m_ColorCode = v; }
    double GetOuterSectionArea() const { return m_OuterSectionArea; }
    void SetOuterSectionArea(double v) { m_OuterSectionArea = v; }

    // Shape parameters; meaning by type. Index 90..93 have named accessors.
    void SetParam(const double p[kParamCount]);
    void GetParamArray(double p[kParamCount]) const;
    void SetSpecParam(int i, double v);              // ignored outside 0..99
    double GetSpecParam(int i) const;                // 0.0 outside 0..99
    const double* GetParams() const { return m_Param; }
    void SetParamA(double v) { m_Param[90] = v; }
    double GetParamA() const { return m_Param[90]; }
    void SetParamIL(double v) { m_Param[91] = v; }
    double GetParamIL() const { return m_Param[91]; }
    void SetParamIM(double v) { m_Param[92] = v; }
    double GetParamIM() const { return m_Param[92]; }
    void SetParamIN(double v) { m_Param[93] = v; }
    double GetParamIN() const { return m_Param[93]; }

    SteelSectionStruct* GetSteelSectionStruct();     // created on first request
    const SteelSectionStruct* PeekSteelSectionStruct() const { return m_SteelSection.get(); }
    void SetSteelSectionStruct(SteelSectionStruct* r);  // takes ownership

    double GetDeltaX() const { return m_DeltaX; }
    void SetDeltaX(double v) { m_DeltaX = v; }
    double GetDeltaY() const { return m_DeltaY; }
    void SetDeltaY(double v) { m_DeltaY = v; }
    int GetConnectType() const { return m_ConnectType; }
    void SetConnectType(int v) { m_ConnectType = v; }
    int GetConnectSectPointNo() const { return m_ConnectSectPointNo; }
    void SetConnectSectPointNo(int v) { m_ConnectSectPointNo = v; }
    // The stored values; the material sets' values come from the overloads that take a structure.
    double GetYoungsModulus() const { return m_YoungsModulus; }
    void SetYoungsModulus(double v) { m_YoungsModulus = v; }
    double GetPoisson() const { return m_Poisson; }
    void SetPoisson(double v) { m_Poisson = v; }

    // --- material values for the frame analysis (geometry/KeySectionMaterial.cpp) ---
    // Sets are looked up by number in s (the own structure where s is null and the operation says
    // so). Stresses in MPa unless noted, times in days, h0 in mm, RH in per cent.
    double GetYoungsModulus(CStructure* s) const;   // MPa; -1 for an unknown material kind
    double GetPoisson(CStructure* s) const;
    double GetFtk() const;                           // kN/m²; 0 without structure or set
    double GetFcck(CStructure* s) const;             // kN/m²; -1 when missing
    double GetFyd(CStructure* s) const;              // kN/m²; steel only, -1 otherwise
    double GetRH(CStructure* s) const;               // -1 when the concrete set is missing
    // Creep coefficient phi(t, t0) by the design code of s; h0 or RH below 1e-5 take the section's
    // effective thickness and its set's RH. 0 without s or concrete set; -99 when not defined.
    double GetCreepFactor(CStructure* s, double t0, double t, double h0, double fck, double RH) const;

    // --- section properties (m, m2, m4) ---------------------------------------
    double GetSectionArea() const { return m_Ic[0]; }
    double GetAc() const { return m_Ic[0]; }
    void SetSectionArea(double v) { m_Ic[0] = v; }
    double GetMomInertL() const { return m_Ic[1]; }
    void SetMomInertL(double v) { m_Ic[1] = v; }
    double GetMomInertN() const { return m_Ic[2]; }
    void SetMomInertN(double v) { m_Ic[2] = v; }
    // Effective torsion constant: the stored one (GetIc(3)) times the factor Kit of the section
    // design set; spring sections (types 20 to 22) and sections without that set take it unscaled.
    double GetMomInertM() const;
    void SetMomInertM(double v) { m_Ic[3] = v; }
    double GetProductOfInertia() const { return m_Ic[4]; }
    double GetIc(int i) const;                       // A, IL, IN, IT, Ixy; -1.0 outside 0..4
    double GetEffectivThicness() const { return m_EffectivThicness; }
    void SetEffectivThicness(double v) { m_EffectivThicness = v; }
    double GetCoGX() const { return m_CoGX; }
    void SetCoGX(double v) { m_CoGX = v; }
    double GetCoGY() const { return m_CoGY; }
    void SetCoGY(double v) { m_CoGY = v; }
    double GetWarpingStiffness() const { return m_WarpingStiffness; }
    void SetWarpingStiffness(double v) { m_WarpingStiffness = v; }
    double GetCoSX() const { return m_CoSX; }
    void SetCoSX(double v) { m_CoSX = v; }
    double GetCoSY() const { return m_CoSY; }
    void SetCoSY(double v) { m_CoSY = v; }
    double GetReinfArea() const { return m_ReinfArea; }   // mm²
    double GetPrestArea() const { return m_PrestArea; }   // mm²
    int GetLastKeySection() const { return m_LastKeySection; }
    void SetLastKeySection(int v) { m_LastKeySection = v; }
    int GetSectDesParNo() const { return m_SectDesParNo; }
    void SetSectDesParNo(int v) { m_SectDesParNo = v; }

    CRoadProfile* GetRoadProfile() const { return m_RoadProfile; }
    void SetRoadProfile(CRoadProfile* p) { m_RoadProfile = p; }
    CStructure* GetStructure() const { return m_Structure; }
    void SetStructure(CStructure* s) { m_Structure = s; }

    // --- owned lists -----------------------------------------------------------
    // The list handed out for change: the index of its numbers starts afresh.
    SectPointList* GetSectPointList()
    {
        m_FlatIndex.Reset();
        return &m_SectPointList;
    }
    const SectPointList* GetSectPointList() const { return &m_SectPointList; }
    PolyLineList* GetPolyLineList() { return &m_PolyLineList; }
    const PolyLineList* GetPolyLineList() const { return &m_PolyLineList; }
    AreaElemList* GetAreaElemList() { return &m_AreaElemList; }
    const AreaElemList* GetAreaElemList() const { return &m_AreaElemList; }
    LineElemList* GetLineElemList() { return &m_LineElemList; }
    const LineElemList* GetLineElemList() const { return &m_LineElemList; }
    ReinfGroupList* GetReinfGroupList() { return &m_ReinfGroupList; }
    PrestGroupList* GetPrestGroupList() { return &m_PrestGroupList; }
    ShearReinfList* GetShearReinfList() { return &m_ShearReinfList; }
    SubAreaList* GetSubAreaList() { return &m_SubAreaList; }
    ShearAreaList* GetShearAreaList() { return &m_ShearAreaList; }
    TorsionAreaList* GetTorsionAreaList() { return &m_TorsionAreaList; }
    const SectPointList* GetConvSectPointList() const { return &m_ConvSectPointList; }

    // Swap a whole list: the section takes `list`'s contents and `list` receives
    // the section's previous contents (nothing is deleted).
    void SetSectPointList(SectPointList& list)
    {
        m_FlatIndex.Reset();
        m_SectPointList.swap(list);
    }
    void SetPolyLineList(PolyLineList& list) { m_PolyLineList.swap(list); }
    void SetReinfGroupList(ReinfGroupList& list) { m_ReinfGroupList.swap(list); }
    void SetPrestGroupList(PrestGroupList& list) { m_PrestGroupList.swap(list); }
    void SetShearReinfList(ShearReinfList& list) { m_ShearReinfList.swap(list); }
    void SetSubAreaList(SubAreaList& list) { m_SubAreaList.swap(list); }
    void SetShearAreaList(ShearAreaList& list) { m_ShearAreaList.swap(list); }
    void SetTorsionAreaList(TorsionAreaList& list) { m_TorsionAreaList.swap(list); }

    // Add: takes ownership; replaces an object of the same number, else inserts
    // in ascending number order.
    CPolyLine* AddPolyLine(std::unique_ptr<CPolyLine> p);
    void AddSectPoint(std::unique_ptr<CSectPoint> p, int copy);      // into its polyline; copy != 0 also into the flat list
    void AddAreaElem(std::unique_ptr<CAreaElem> e);
    void AddLineElem(std::unique_ptr<CLineElem> e);
    void AddReinfGroup(std::unique_ptr<CReinfGroup> g);
    void AddPrestGroup(std::unique_ptr<CPrestGroup> g);
    void AddShearReinf(std::unique_ptr<CShearReinf> s);
    void AddShearArea(std::unique_ptr<CShearArea> s);
    void AddSubArea(std::unique_ptr<CSubArea> s);
    void AddTorsionArea(std::unique_ptr<CTorsionArea> t);

    void DeletePolyLine(int no);
    void DeleteSectPoint(int polyLineNo, double no); // from that polyline only
    void DeleteAreaElem(int no);
    void DeleteLineElem(int no);
    void DeleteReinfGroup(int no);
    void DeletePrestGroup(int no);

    CPolyLine* GetPolyLinePtr(int no) const;
    CSectPoint* GetSectPointPtr(double no) const;    // flat list, within 1e-5
    CSectPoint* GetSectPointPtr(int polyLineNo, double no) const;
    CAreaElem* GetAreaElemPtr(int no) const;
    CLineElem* GetLineElemPtr(int no) const;
    CReinfGroup* GetReinfGroupPtr(int no) const;
    CPrestGroup* GetPrestGroupPtr(int no) const;
    CShearReinf* GetShearReinfPtr(int no) const;
    CShearArea* GetShearAreaPtr(int no) const;
    CSubArea* GetSubAreaPtr(int no) const;
    CTorsionArea* GetTorsionAreaPtr(int no) const;

    int GetFirstFreeSectPointNo() const;
    int GetFirstFreeReinfGroupNo() const;
    int GetFirstFreePrestGroupNo() const;
    int GetSectPointCount() const;                   // over all polylines

    // --- point navigation and maintenance (flat list) --------------------------
    CSectPoint* GetNextSectPointInList(double no) const;
    CSectPoint* GetNextSurfaceSectPoint(CSectPoint* p) const;
    CSectPoint* GetPrevSurfaceSectPoint(CSectPoint* p) const;
    double GetNextNonOverlappingSectPoint(double no) const;
    double GetNextNonRadiusSectPoint(double no) const;
    void MergeAllPolyLines();
    int GetSelIdSectPoints(std::vector<CSectPoint*>* out, int n, const int* ids) const;
    int SetSectPointVar(int id, int type, double k1, double k2, double k3);
    void SplitToPolyLines() {}
    void MakeBulgeToRadius() {}
    void MakeRadiusToBulge() {}

    // --- modification tests ------------------------------------------------------
    void IsModified(CKeySection* other, int* geometryChanged, int* reinforcementChanged);

    // --- update and properties -----------------------------------------------------
    int UpdateKeySection(int mode);
    int Update(int geometry, int areas, int third, int groups);
    int CalcSectPoints();
    // 1 when the section type makes its own points and polylines: every update replaces them
    // (points and polylines added by commands, and laws given to the points, included).
    int RegeneratesSectPoints() const;
    void CalcParaFactors(CKeySection* next);
    void MakeConvSectPointList();
    void ConvertBows(int segments, SectPointList* out) const;
    int CalcSectionProp(int mode);
    int CalcSectionPropBySectPoint(int mode);
    int CalcSectionPropByElem(int mode);
    void CalcOuterSectionArea();
    double CalcU() const;
    // 1 when the section's concrete outline is its own point list (general types 13 and 14) and
    // that list does not end on its first point: the properties and the design close it from the
    // last point back to the first, and listing 420 says so.
    int ClosesOpenOutline() const;
    int CalcDistRefLineToCoG(double d[2]) const;
    void CalcReinfAndPrestArea(int what);

    // --- point coordinates -----------------------------------------------------------
    int CalcSectPointCoord();
    int CalculateSectionCoord(CSectPoint* point, CSectPoint* start);
    static int CalculateIntersectPoint(CSectPoint p1, CSectPoint p2, CSectPoint p3, CSectPoint p4,
                                       double& x, double& y);
    static int CalculateNormalPoint(CSectPoint p1, CSectPoint p2, CSectPoint p3, double& x, double& y);
    static double NormalizeAngle(double a);
    int FindDepRoadProfile(CRoadProfile* profile) const;
    int CalcBulgeValues();
    CSectPoint* GetRadiusPointBetween(double no1, double no2, int& reversed) const;
    int CalcGlobCoord(double origin[3], double second[3], double third[3], double* offsets);
    // The reference line's point and its two direction vectors at this section's
    // station. 1 with *placed = 1 when done; 1 with *placed = 0 when the section has
    // no reference line with a positive number (nothing to place); 0 on failure.
    int GetStationFrame(double origin[3], double dir1[3], double dir2[3], int* placed) const;

    // --- standard outlines --------------------------------------------------------------
    int RefreshStdProfile();     // generates the points of the section's type; 1
    // Catalogue profile 10000 + i of the model's library: outline, centre line, elements, stress
    // vectors, properties and steel record; 0 (nothing built) for a missing profile or a family
    // without a generator.
    int RefreshLibProfile();
    void RefreshGenProfile() {}
    // Plate thickness (mm) of a massive rectangle or circle at a face: 0 whole, 1 top,
    // 2 bottom, 3 left, 4 right; -1.0 for an unknown face, 0.0 for other types.
    double GetEfficientThickness(int face) const;
    int CalcGeometry(double* height, double* width, double* top, double* bottom, double* left, double* right) const;
    int CalcFaceConnection(double x, double y, double* no1, double* no2, double* distance) const;
    // Replaces the prestress groups made from tendons (tendon number above 0) by those the
    // project's tendons along this section's reference line give now; the groups entered by hand
    // stay. lossCode, key and text go to each tendon; the third value is not read. The sum of the
    // tendons' answers (section_design/SectionPrestByTendons.cpp).
    int CreatePrestByTendons(int lossCode, int key, int, std::string* text);

    // --- thin-walled steel sections (geometry/KeySectionSteel.cpp) ---------------------
    // Why the dimensions (parameters in mm) of a steel type 1000 to 1005 make no section, naming
    // the dimension ("the web thickness tw must be greater than 0"); empty when they make one, and
    // for every other type.
    static std::string SteelDimensionFault(int type, const double* p);
    // The first dimension of a steel type 1000 to 1005 that the standard tables do not hold (an
    // outer dimension below 20 mm, a plate thinner than 2 or thicker than 250 mm): typed in
    // another unit. Empty when every dimension fits, and for every other type.
    static std::string SteelDimensionDoubt(int type, const double* p);
    // A text of the running program's string table in a box under the program's title: kind 1 a
    // Yes/No question, 2 information, 3 a warning, 4 an error; any other kind shows nothing
    // (vx::ShowKindMessage). The input pages report their input errors through it.
    static void DisplayMessage(int kind, int textId);
    // The generator of the section's type; each builds points, line elements, stress vectors,
    // properties and the steel record, and returns 0 (nothing built, properties 0, the reason in
    // the section's message) when the dimensions make no section.
    int SteelSection();
    int IDSymSection();
    int ISSymSection();
    int TSection();
    int TubeSection();
    int PipeSection();
    int WingSection();

    // --- arcs, default design areas, tendon offsets ------------------------------------
    // Arc through the neighbours of radius point `point` of the flat list; outputs are
    // left untouched when it has no neighbours or the arc cannot span the chord. The
    // result is 0 in every case.
    int CalculateBow(CSectPoint* point, double& r, double& cx, double& cy, double& x1, double& y1, double& x2,
                     double& y2) const;
    // The arc of a stirrup path from `first` to `second` with the radius of `arcPoint` (m): 3, or 6
    // when the chord is longer than twice the radius (only r is then written).
    int CalculateBow(CReinfPoint* arcPoint, CReinfPoint* first, CReinfPoint* second, double& r, double& cx,
                     double& cy, double& x1, double& y1, double& x2, double& y2) const;
    void MakeDefaultAreas();
    int TendonCoordByFaceOffset(int mode, double dx, double dy, double* x, double* y, int pointNo) const;

    // --- drawing (views/KeySectionDraw.cpp, views/SectionLegend.cpp) -----------------------
    // The dimensioned section fitted into `rect` (logical units, top above bottom) with the legend
    // on the right; updates the settings' ratio and drawn extent and, when zooming into
    // `zoomRect`, their scaling, zoom origin and scrolls. A rectangle without width or height, or a
    // zoom rectangle without one, draws nothing and changes no setting.
    void DrawMe(vx::CDC* dc, CDesignDrawAtt* att, vx::CRect* rect, int zoom, vx::CRect* zoomRect);
    // The section's outline in the three-dimensional frame view.
    void DrawMe3d(vx::CDC* dc, CFrameDrawAtt* att);
    // Fits the section into the rectangle less the legend width, applies a zoom and gives the
    // window origin; 0 (settings untouched) for a rectangle or zoom rectangle without size.
    int CalcDrawingParam(CDesignDrawAtt* att, vx::CRect* rect, int zoom, vx::CRect* zoomRect, int legendWidth,
                         double& originX, double& originY);
    // Extent of the outline and road profile in view units times the unit factor.
    void CalcDrawCoord(double& width, double& height, double& centreX, double& centreY, CDesignDrawAtt* att);
    // Extent of the section points in view units (arcs converted).
    void CalcDimensions(double* centreX, double* centreY, double* minX, double* maxX, double* minY, double* maxY) const;
    void CheckDimLines(int* horizontal, int* vertical) const;
    void DrawDimensionLines(vx::CDC* dc, CDesignDrawAtt* att, vx::CRect* rect);
    void DrawAreaElements(vx::CDC* dc, CDesignDrawAtt* att);
    void DrawLineElements(vx::CDC* dc, CDesignDrawAtt* att);
    void DrawSubAreas(vx::CDC* dc, CDesignDrawAtt* att);
    void DrawShearAreas(vx::CDC* dc, CDesignDrawAtt* att);
    void DrawTorsionAreas(vx::CDC* dc, CDesignDrawAtt* att);
    void DrawPolyLines(vx::CDC* dc, CDesignDrawAtt* att);
    void DrawReinfGroups(vx::CDC* dc, CDesignDrawAtt* att);
    void DrawPrestGroups(vx::CDC* dc, CDesignDrawAtt* att);
    void DrawShearReinf(vx::CDC* dc, CDesignDrawAtt* att);
    void DrawCog(vx::CDC* dc, CDesignDrawAtt* att);
    void DrawIntersectPoint(vx::CDC* dc, CDesignDrawAtt* att);
    void DrawRoadProfile(vx::CDC* dc, CDesignDrawAtt* att);
    // The text legend in the strip of width `legendWidth` at the right edge of `rect`.
    void DrawLegend(vx::CDC* dc, vx::CRect* rect, int legendWidth, CDesignDrawAtt* att);

    // The general outline's torsion constant with the outline it was solved for (a copy of the
    // section that keeps the outline keeps the constant).
    const torsion::OutlineTorsion& GetOutlineTorsion() const { return m_OutlineTorsion; }

    // Last message of a refused or degraded operation (empty when none).
    const std::string& GetLastMessage() const { return m_LastMessage; }

protected:
    int UpdateSectionElem(int mode);

private:
    // Copies every object of `from` into `to`; design objects and elements get `owner`.
    template <class T>
    static void CopyList(const std::vector<std::unique_ptr<T>>& from, std::vector<std::unique_ptr<T>>& to,
                         CKeySection* owner) {
        to.clear();
        for (const auto& o : from) {
            auto copy = std::make_unique<T>(*o);
            if constexpr (requires { copy->SetKeySection(owner); }) copy->SetKeySection(owner);
            to.push_back(std::move(copy));
        }
    }

    void CopyFrom(const CKeySection& source);
    void DeleteAll();
    int CheckPoint(const CSectPoint* p, int n) const;
    CSectPoint* SurfaceNeighbour(const CSectPoint* p, int step) const;
    int NumberOfPoints(const CSectPoint* p) const;
    int IsGeometryModified(CKeySection* other);
    int IsParametersModified(CKeySection* other);
    int IsAreasModified(CKeySection* other);
    int IsReinfGroupsModified(CKeySection* other);
    int IsPrestGroupsModified(CKeySection* other);
    int IsShearReinfModified(CKeySection* other);
    int ResolvePoint(CSectPoint* point, CSectPoint* start, std::vector<const CSectPoint*>& chain);
    int ResolveRef(double polyLineNo, double pointNo, CSectPoint* start, std::vector<const CSectPoint*>& chain,
                   CSectPoint** out);
    // The road profile's points numbered g0, g1, g2 for a point that depends on the
    // road surface: 1 with copies in r0/p1/p2 (p1, p2 only when wanted), else 0.
    int GetRoadPoints(const double g[10], bool wantLine, CSectPoint* r0, CSectPoint* p1, CSectPoint* p2);
    void MakeDefaultAreaElem();
    int CalcLibProfileProp();
    static constexpr int kSavedFaces = 40;  // points 0 to 39 keep their faces over a regeneration
    void SavePointFaces(int faces[kSavedFaces]) const;
    void RestorePointFaces(const int faces[kSavedFaces]);
    // Moves the points of the outline (flat list, polylines and their converted lists) to the
    // spare points; the lists keep their places, now empty.
    void SparePointsOfOutline();
    // A new point equal to `value`, in the memory of a spare point when there is one.
    std::unique_ptr<CSectPoint> NewPoint(const CSectPoint& value);
    // Building blocks of the steel generators (geometry/KeySectionSteel.cpp).
    int StartSteelSection();
    void AddSteelPoint(int polyLine, double no, double x, double y);
    void AddSteelRadius(int polyLine, double r);
    void AddRingCentreLine(int polyLine, double rm);
    CLineElem* AddPanel(int no, int type, int polyLine, double first, double second, double t);
    void SetStresses(int no, double A, const double* k, void (*fn)(double x, double y, const double* k, double* s, double* t));
    void SetSteelProps(double A, double IL, double IN, double IT, double Iw);
    void NewSteelRecord(int code, double width, double height, double tMax, double tFlange, double tWeb, int prodType,
                        double xMin, double xMax, double yMin, double yMax);
    std::vector<std::pair<size_t, size_t>> ConvContours() const;
    // Whether a contour of the converted list that does not end on its first point is closed: always
    // for the general types, whose points bound concrete whatever their polyline says.
    bool ClosesContour(const CSectPoint& last) const;
    void OutlineEdges(std::vector<std::pair<const CSectPoint*, const CSectPoint*>>& edges) const;
    void AddMessage(const std::string& text) const;
    int CalcTorsionFromLineElems(double& it) const;
    // The torsion constant of a section computed from its points, and of a general outline by its
    // stress function (geometry/KeySectionProps.cpp).
    double PointsTorsion(double IL, double IN,
                         const std::vector<std::pair<const CSectPoint*, const CSectPoint*>>& edges);
    double OutlineTorsion(const std::vector<std::pair<const CSectPoint*, const CSectPoint*>>& edges);

    double m_StationNo = 0.0;
    int m_RefLineNo = 0;
    int m_AxisNo = 0;
    double m_RelAxisDist = 0.0;
    double m_RotAngle = 0.0;
    std::string m_Name;
    std::string m_Info;
    int m_OriginalType = 0;
    int m_Type = 0;
    int m_MatType = 1;
    int m_MatParNo = 1;
    int m_DesParNo = 1;
    int m_TemporaryFlag = 0;
    int m_ColorCode = 0;
    double m_OuterSectionArea = 0.0;
    double m_Param[kParamCount] = {};
    std::unique_ptr<SteelSectionStruct> m_SteelSection;
    double m_DeltaX = 0.0;
    double m_DeltaY = 0.0;
    int m_ConnectType = 1;
    int m_ConnectSectPointNo = -1;
    double m_YoungsModulus = 0.0;
    double m_Poisson = 0.0;
    double m_Ic[5] = {};        // A, IL, IN, IT, Ixy
    torsion::OutlineTorsion m_OutlineTorsion;  // a general outline's torsion constant, with its outline
    double m_EffectivThicness = 0.0;
    double m_CoGX = 0.0;
    double m_CoGY = 0.0;
    double m_WarpingStiffness = 0.0;
    double m_CoSX = 0.0;
    double m_CoSY = 0.0;
    double m_ReinfArea = 0.0;
    double m_PrestArea = 0.0;
    int m_LastKeySection = 0;
    int m_SectDesParNo = 0;
    SectPointList m_SectPointList;
    CPointNoIndex m_FlatIndex{true};  // of m_SectPointList, for AddSectPoint
    PolyLineList m_PolyLineList;
    ReinfGroupList m_ReinfGroupList;
    PrestGroupList m_PrestGroupList;
    ShearReinfList m_ShearReinfList;
    SubAreaList m_SubAreaList;
    ShearAreaList m_ShearAreaList;
    TorsionAreaList m_TorsionAreaList;
    SectPointList m_ConvSectPointList;
    // Points of the outline being regenerated, kept while the new outline is built so that its
    // points reuse their memory (CalcSectPoints, NewPoint); empty outside a regeneration.
    SectPointList m_SparePoints;
    AreaElemList m_AreaElemList;
    LineElemList m_LineElemList;
    CRoadProfile* m_RoadProfile = nullptr;
    CStructure* m_Structure = nullptr;
    mutable std::string m_LastMessage;  // diagnostics only; never part of the section's data
};
