// CReinfGroup: a reinforcement group of a key section, and CReinf, one bar of it.
// The key section owns its groups; a group owns its bars and points back to its key
// section (or, as a design copy, to its work section) without owning it.
//
// The group holds its description (fields, candidate types, face codes of parametric
// rectangles and boxes) and turns it into bundles with Update (section_design/ReinfGroupLayout.cpp):
// along a straight face, a free line, an arc of the outline or a circle, with the covers and
// spacings the crack checks read. Type stepping moves the group through its candidate types.
// A group never owns or changes the reinforcement types it names: they are the project's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "design/GroupRes.h"
#include "model/ObjList.h"

class CKeySection;
class CWorkSection;
class CDesignDrawAtt;
class CReinfType;
class CReinfGroup;
class CPrestGroup;
class CSectPoint;
class CReinfMatPar;
class CReinfDesPar;
class CSectDesPar;
class CStructure;
class CSubArea;
namespace vx {
class CDC;
class CFont;
}

// One bundle of a group: one to four bars of one diameter lying together at one point. The
// group's layout creates, numbers and places the bundles; a bundle keeps the crack parameters
// the layout gave it and the results of the latest design pass. Units: position m, bar data and
// crack parameters mm, strains per mille, stresses kN/m².
class CReinf {
public:
    CReinf() = default;
    CReinf(double x, double y, double diameter, double barsPrBundle)
        : m_X(x), m_Y(y), m_Diameter(diameter), m_BarsPrBundle(barsPrBundle) {}
    CReinf(int no, double x, double y, CReinfGroup* parent) : m_X(x), m_Y(y), m_Parent(parent), m_No(no) {}
    // A copy belongs to no group until its new owner sets one.
    CReinf(const CReinf& o)
        : m_X(o.m_X), m_Y(o.m_Y), m_Diameter(o.m_Diameter), m_BarsPrBundle(o.m_BarsPrBundle), m_No(o.m_No),
          m_X2(o.m_X2), m_Y2(o.m_Y2), m_Rotation(o.m_Rotation), m_Selected(o.m_Selected),
          m_InOuterLayer(o.m_InOuterLayer), m_Cover(o.m_Cover), m_Spacing(o.m_Spacing), m_Thickness(o.m_Thickness),
          m_Eps(o.m_Eps), m_Sig(o.m_Sig), m_Wk(o.m_Wk), m_Srm(o.m_Srm), m_R(o.m_R) {}
    CReinf& operator=(const CReinf&) = delete;
    virtual ~CReinf() = default;
    CReinfGroup* GetParent() const { return m_Parent; }
    void SetParent(CReinfGroup* g) { m_Parent = g; }
    double GetX() const { return m_X; }
    void SetX(double v) { m_X = v; }
    double GetY() const { return m_Y; }
    void SetY(double v) { m_Y = v; }
    double GetDiameter() const { return m_Diameter; }          // mm
    void SetDiameter(double v) { m_Diameter = v; }
    double GetBarsPrBundle() const { return m_BarsPrBundle; }
    void SetBarsPrBundle(double v) { m_BarsPrBundle = v; }
    // Steel area of the bundle, mm².
    double GetAs() const;

    // ---- layout data: number 1 to n along the group, a second point nobody reads, the turn of
    // the bar pattern (rad), and the crack parameters (mm) the layout found.
    void SetNo(int v) { m_No = v; }
    int GetNo() const { return m_No; }
    void SetX2(double v) { m_X2 = v; }
    double GetX2() const { return m_X2; }
    void SetY2(double v) { m_Y2 = v; }
    double GetY2() const { return m_Y2; }
    void SetRotation(double v) { m_Rotation = v; }
    double GetRotation() const { return m_Rotation; }
    void SetSelected(int v) { m_Selected = v; }
    int GetSelected() const { return m_Selected; }
    // 1 when the bundle's own cover and spacing govern its cracking; 0 when those of a group
    // lying nearer the same face were taken over.
    void SetInOuterLayer(int v) { m_InOuterLayer = v; }
    int GetInOuterLayer() const { return m_InOuterLayer; }
    void SetCover(double v) { m_Cover = v; }
    double GetCover() const { return m_Cover; }
    void SetSpacing(double v) { m_Spacing = v; }
    double GetSpacing() const { return m_Spacing; }
    void SetThickness(double v) { m_Thickness = v; }
    double GetThickness() const { return m_Thickness; }

    // ---- results of the latest pass; 1e100 (strain, stress) and -1.0 (crack values) until computed.
    void SetSig(double v) { m_Sig = v; }
    double GetSig() const { return m_Sig; }
    void SetWk(double v) { m_Wk = v; }
    double GetWk() const { return m_Wk; }
    double GetEps() const { return m_Eps; }
    double GetSrm() const { return m_Srm; }
    double GetR() const { return m_R; }

    // ---- computations (section_design/ReinfBars.cpp). A strain plane is (e0 per mille at ref, kx, ky per
    // mille per m): the strain at (x, y) m is e0 - (y - ref[1]) kx + (x - ref[0]) ky; eps0 is the
    // group's initial strain in per mille.
    // Sets and returns Eps = eps0 + the plane's strain at the bundle; kind plays no part.
    double CalcStrain(int kind, double eps0, const double strain[3], const double ref[2]);
    // The centres of the single bars, in 0.1 mm, one entry per bar (at most 4); the count written.
    int CalcCenterOfBars(double x[], double y[]) const;
    // Mean crack spacing (mm) under codes 102 and 103, d the type's bar diameter (mm) and angle
    // (rad) the direction of the neutral axis; -1.0 without a project, 0.0 without tension, for
    // other codes and for a spacing of no width.
    double CrackSpacing(const CWorkSection* section, double eps0, const double* strain, double k1, double angle,
                        double d);
    // Strain-reduction factor from the load's plane s1 and the cracking load's plane s2; 0.0
    // without tension under s1, else never below 0.4.
    double ReductionFactor(const double s1[3], const double s2[3], const double ref[2], double k1, double beta,
                           int code) const;
    // Sets Srm, R and Wk and returns Wk (mm) under codes 102, 103 and 104; -1.0 without a project
    // or without a group. srmMax plays no part.
    double CalcCrackWidths(const CWorkSection* section, double eps0, const double* s1, const double* s2,
                           const double* ref, int loadKind, double k1, double beta, double angle, double d,
                           double srmMax);
    // Draws the bundle's bars as filled circles with its labels (views/ReinfDraw.cpp): with `att`, or
    // else the work section's settings; nothing without a group or without settings.
    void DrawMe(vx::CDC* dc, CWorkSection* section, CReinfGroup* group, vx::CFont* numberFont, vx::CFont* diamFont,
                CDesignDrawAtt* att);

private:
    double m_X = 0.0, m_Y = 0.0;  // m
    double m_Diameter = 0.0;
    double m_BarsPrBundle = 1.0;
    CReinfGroup* m_Parent = nullptr;  // not owned
    // Kept at the end: neighbouring classes read the crack parameters through the accessors above.
    int m_No = 0;
    double m_X2 = 0.0, m_Y2 = 0.0;
    double m_Rotation = 0.0;
    int m_Selected = 0;
    int m_InOuterLayer = 0;
    double m_Cover = 0.0, m_Spacing = 0.0, m_Thickness = 0.0;
    double m_Eps = 1e100, m_Sig = 1e100;
    double m_Wk = -1.0, m_Srm = -1.0, m_R = -1.0;
};

class CReinfGroup {
public:
    using TypeList = std::vector<std::unique_ptr<CReinfType>>;

    CReinfGroup() = default;
    // A design copy's group: numbered and placed on its work section.
    CReinfGroup(int no, CWorkSection* section) : m_WorkSection(section), m_No(no) {}
    // Copies every field and both section links; the bars are copied without their group
    // (the copy's layout sets it), the candidate types entry by entry. The copy is attached to
    // no result record.
    CReinfGroup(const CReinfGroup& o);
    CReinfGroup& operator=(const CReinfGroup&) = delete;
    virtual ~CReinfGroup() = default;

    // A group placed on a key section belongs to it alone: the work-section link is cleared.
    void SetKeySection(CKeySection* s) { m_KeySection = s; m_WorkSection = nullptr; }
    // A group placed on a work section belongs to it alone: the key-section link is cleared.
    void SetWorkSectionPtr(CWorkSection* w) { m_WorkSection = w; m_KeySection = nullptr; }
    CWorkSection* GetWorkSectionPtr() const { return m_WorkSection; }
    CKeySection* GetKeySection() const { return m_KeySection; }
    void SetNo(int v) { m_No = v; }
    int GetNo() const { return m_No; }
    void SetName(const std::string& v) { m_Name = v; }
    std::string GetName() const { return m_Name; }
    void SetType(int v) { m_Type = v; }
    int GetType() const { return m_Type; }
    // Face codes of a parametric rectangle or box (key section of type 11): face 1 top,
    // 2 bottom, 3 left, 4 right; contour 2 the outer outline, 1 the inner one of a box.
    // SetFaceCodes places a type-1 group on polyline 1 between the face's two outline points;
    // it does nothing on another owner and leaves the points of a face outside the table.
    // GetFaceCode1/GetFaceCode2 give the face and contour whose points the group lies between,
    // 0 when none (or the owner is not of type 11).
    void SetFaceCodes(int face, int contour);
    int GetFaceCode1() const;
    int GetFaceCode2() const;
    // The face bounded by outline points no1 and no2 (whole numbers, either order) of a box (box
    // true: both contours) or of a massive rectangle; 0 when the pair bounds no face.
    static int RectFaceOfPoints(int no1, int no2, bool box);
    void SetCover1(double v) { m_Cover1 = v; }
    double GetCover1() const { return m_Cover1; }
    void SetCover2(double v) { m_Cover2 = v; }
    double GetCover2() const { return m_Cover2; }
    void SetLatCover1(double v) { m_LatCover1 = v; }
    double GetLatCover1() const { return m_LatCover1; }
    void SetLatCover2(double v) { m_LatCover2 = v; }
    double GetLatCover2() const { return m_LatCover2; }
    void SetStartSect(double v) { m_StartSect = v; }
    double GetStartSect() const { return m_StartSect; }
    void SetEndSect(double v) { m_EndSect = v; }
    double GetEndSect() const { return m_EndSect; }
    void SetPointNo1(double v) { m_PointNo1 = v; }
    double GetPointNo1() const { return m_PointNo1; }
    void SetPointNo2(double v) { m_PointNo2 = v; }
    double GetPointNo2() const { return m_PointNo2; }
    void SetEffThick(double v) { m_EffThick = v; }
    double GetEffThick() const { return m_EffThick; }
    void SetRotation(double v) { m_Rotation = v; }
    double GetRotation() const { return m_Rotation; }
    void SetFaceConnection(int v) { m_FaceConnection = v; }
    int GetFaceConnection() const { return m_FaceConnection; }
    void SetSectEdgeCode(int v) { m_SectEdgeCode = v; }
    int GetSectEdgeCode() const { return m_SectEdgeCode; }
    void SetLatLocCode(int v) { m_LatLocCode = v; }
    int GetLatLocCode() const { return m_LatLocCode; }
    void SetCrackFlag(int v) { m_CrackFlag = v; }
    int GetCrackFlag() const { return m_CrackFlag; }
    // The group keeps its own type number; while a result record is attached the record gets it
    // too and answers for it, so the type the design steps to lives in the result.
    void SetReinfTypeNo(int v)
    {
        m_ReinfTypeNo = v;
        if (m_Res)
            m_Res->SetReinfTypeNo(v);
    }
    int GetReinfTypeNo() const { return m_Res ? m_Res->GetReinfTypeNo() : m_ReinfTypeNo; }
    void SetReinfMatParNo(int v) { m_ReinfMatParNo = v; }
    int GetReinfMatParNo() const { return m_ReinfMatParNo; }
    void SetReinfDesParNo(int v) { m_ReinfDesParNo = v; }
    int GetReinfDesParNo() const { return m_ReinfDesParNo; }
    // 1 stops the design engine from stepping the group's type.
    void SetReinfTypeLock(int v) { m_ReinfTypeLock = v; }
    int GetReinfTypeLock() const { return m_ReinfTypeLock; }
    void SetPolyLineNo1(int v) { m_PolyLineNo1 = v; }
    int GetPolyLineNo1() const { return m_PolyLineNo1; }
    void SetPolyLineNo2(int v) { m_PolyLineNo2 = v; }
    int GetPolyLineNo2() const { return m_PolyLineNo2; }
    void SetPolyLineNo3(int v) { m_PolyLineNo3 = v; }
    int GetPolyLineNo3() const { return m_PolyLineNo3; }
    void SetPointNo3(double v) { m_PointNo3 = v; }   // stored only; no layout reads it
    double GetPointNo3() const { return m_PointNo3; }
    void SetDirection(int v) { m_Direction = v; }
    int GetDirection() const { return m_Direction; }
    // End points of a free line (group type 2), m.
    void SetX1(double v) { m_X1 = v; }
    double GetX1() const { return m_X1; }
    void SetY1(double v) { m_Y1 = v; }
    double GetY1() const { return m_Y1; }
    void SetX2(double v) { m_X2 = v; }
    double GetX2() const { return m_X2; }
    void SetY2(double v) { m_Y2 = v; }
    double GetY2() const { return m_Y2; }
    // Initial strain (a plain ratio; 1000 x Epssi is per mille).
    void SetEpssi(double v) { m_Epssi = v; }
    double GetEpssi() const { return m_Epssi; }
    // The bundle spacing (mm) the layout computed last, and the length of the face (mm) it
    // measured: straight distance of the end points, or arc length.
    void SetLayoutSpacing(double v) { m_LayoutSpacing = v; }
    double GetLayoutSpacing() const { return m_LayoutSpacing; }
    void SetFaceLength(double v) { m_FaceLength = v; }
    double GetFaceLength() const { return m_FaceLength; }
    // 1 when the group is selected in a section view.
    void SetSelected(int v) { m_Selected = v; }
    int GetSelected() const { return m_Selected; }

    // ---- the current reinforcement type, found by number in the owning section's project
    // (the work section's, else the key section's); null or 0 without owner or type. A type of
    // kind 4 (an area whose spacing was derived) answers as kind 3, an area with its spacing.
    CReinfType* GetReinfTypePtr(int no) const;
    ObjList<CReinfType>::Pos GetReinfTypePos(int no) const;
    // Kind 1, 2 or 3 of the current type; 0 without one or for another kind.
    int GetReinfTypeType() const;
    // fromType non-zero: the current type's bar diameter (mm); 0: the first bar's diameter.
    double GetDiameter(int fromType) const;
    // Kind 1: the spacing the layout computed; other kinds: the type's spacing (mm).
    double GetSpacing() const;
    double GetNumberOfBarsPrBundle() const;
    // The type's bundle count (kind 1), 11 for an area (the least number an area is laid in),
    // 0 for bars at a spacing.
    int GetNumberOfBundles() const;
    // The area (mm² per metre) of an area type; 0 for kinds 1 and 2.
    double GetReinfArea() const;

    // The candidate reinforcement types of type stepping, in stepping order; a number may stand
    // more than once.
    void AddReinfTypeNo(int no) { m_ReinfTypeArray.push_back(no); }
    void EmptyReinfTypeArray() { m_ReinfTypeArray.clear(); }
    const std::vector<int>& GetReinfTypeArray() const { return m_ReinfTypeArray; }
    // The number at `index`; 0 when there is no such entry.
    int GetTypeNoInArray(int index) const
    {
        return index >= 0 && index < static_cast<int>(m_ReinfTypeArray.size()) ? m_ReinfTypeArray[static_cast<size_t>(index)] : 0;
    }
    // The array becomes the numbers of `types`, in list order (the design program's pages edit
    // the candidates as a list of types). GetReinfTypes replaces the contents of `types` by
    // copies of the project's types the array names, in array order; a number the project does
    // not hold is left out.
    void SetReinfTypes(const TypeList& types);
    void GetReinfTypes(TypeList& types) const;
    // The project's type named by the entry at `index`; null outside the array or without type.
    CReinfType* GetTypeInArray(int index) const;
    // Steps *index to the next entry and returns its type; past the last entry *index becomes
    // -1 and the result is null.
    CReinfType* GetNextTypeInArray(int* index) const;
    // The index of the first entry equal to `no`; -1 when `no` is below 1 or not in the array.
    int GetTypeArrayIndex(int no) const
    {
        if (no < 1)
            return -1;
        for (size_t i = 0; i < m_ReinfTypeArray.size(); ++i)
            if (m_ReinfTypeArray[i] == no)
                return static_cast<int>(i);
        return -1;
    }

    std::vector<std::unique_ptr<CReinf>>* GetReinfList() { return &m_ReinfList; }
    const std::vector<std::unique_ptr<CReinf>>* GetReinfList() const { return &m_ReinfList; }
    // ---- result record: attached (never owned) while the design works on one force; null
    // detaches. Returns the record attached before.
    CReinfGroupRes* GetReinfGroupRes() const { return m_Res; }
    CReinfGroupRes* SetReinfGroupRes(CReinfGroupRes* r)
    {
        CReinfGroupRes* previous = m_Res;
        m_Res = r;
        return previous;
    }
    // Result values go to the attached record; without one a value set is lost and a getter
    // gives its "not computed" value (0.0, -1.0 for Asl and CCmax, -1 for the whole numbers).
    void SetEpssc(double v) { if (m_Res) m_Res->SetEpssc(v); }
    double GetEpssc() const { return m_Res ? m_Res->GetEpssc() : 0.0; }
    void SetEpss(double v) { if (m_Res) m_Res->SetEpss(v); }
    double GetEpss() const { return m_Res ? m_Res->GetEpss() : 0.0; }
    void SetFsc(double v) { if (m_Res) m_Res->SetFsc(v); }
    double GetFsc() const { return m_Res ? m_Res->GetFsc() : 0.0; }
    void SetFs(double v) { if (m_Res) m_Res->SetFs(v); }
    double GetFs() const { return m_Res ? m_Res->GetFs() : 0.0; }
    void SetWk(double v) { if (m_Res) m_Res->SetWk(v); }
    double GetWk() const { return m_Res ? m_Res->GetWk() : 0.0; }
    void SetSrk(double v) { if (m_Res) m_Res->SetSrk(v); }
    double GetSrk() const { return m_Res ? m_Res->GetSrk() : 0.0; }
    void SetAsl(double v) { if (m_Res) m_Res->SetAsl(v); }
    double GetAsl() const { return m_Res ? m_Res->GetAsl() : -1.0; }
    void SetCCmax(double v) { if (m_Res) m_Res->SetCCmax(v); }
    double GetCCmax() const { return m_Res ? m_Res->GetCCmax() : -1.0; }
    void SetNp(double v) { if (m_Res) m_Res->SetNp(v); }
    double GetNp() const { return m_Res ? m_Res->GetNp() : 0.0; }
    void SetMxp(double v) { if (m_Res) m_Res->SetMxp(v); }
    double GetMxp() const { return m_Res ? m_Res->GetMxp() : 0.0; }
    void SetMyp(double v) { if (m_Res) m_Res->SetMyp(v); }
    double GetMyp() const { return m_Res ? m_Res->GetMyp() : 0.0; }
    void SetBarEpssc(int v) { if (m_Res) m_Res->SetBarEpssc(v); }
    int GetBarEpssc() const { return m_Res ? m_Res->GetBarEpssc() : -1; }
    void SetBarEpss(int v) { if (m_Res) m_Res->SetBarEpss(v); }
    int GetBarEpss() const { return m_Res ? m_Res->GetBarEpss() : -1; }
    void SetBarWk(int v) { if (m_Res) m_Res->SetBarWk(v); }
    int GetBarWk() const { return m_Res ? m_Res->GetBarWk() : -1; }
    void SetURepss(int v) { if (m_Res) m_Res->SetURepss(v); }
    int GetURepss() const { return m_Res ? m_Res->GetURepss() : -1; }
    void SetURfs(int v) { if (m_Res) m_Res->SetURfs(v); }
    int GetURfs() const { return m_Res ? m_Res->GetURfs() : -1; }
    void SetURwk(int v) { if (m_Res) m_Res->SetURwk(v); }
    int GetURwk() const { return m_Res ? m_Res->GetURwk() : -1; }
    void SetURasl(int v) { if (m_Res) m_Res->SetURasl(v); }
    int GetURasl() const { return m_Res ? m_Res->GetURasl() : -1; }
    void SetURccmax(int v) { if (m_Res) m_Res->SetURccmax(v); }
    int GetURccmax() const { return m_Res ? m_Res->GetURccmax() : -1; }

    // ---- layout (section_design/ReinfGroupLayout.cpp). Update deletes the bundles and lays them out anew
    // from the description and the current type: 1 laid out, 0 failed (no bundles then).
    int Update();
    // 1 when the group has no current type or no bundle.
    int IsEmpty() const;
    // 1 when the group or one of its bundles is selected.
    int IsAnyBundleSelected() const;
    void EmptyReinfList();
    // The length (mm) of the face that carries the group's concrete, as the layout measured it.
    double GetDistrLength() const { return m_FaceLength; }
    // The smallest crack cover among the bundles (the first bundle wins a tie) and that bundle's
    // spacing (mm); 0 and both untouched without bundles. Kept from the last layout.
    int GetReinfWithLessCover(double* cover, double* spacing) const;

    // ---- geometry and parameter-set look-ups through the owning section (section_design/ReinfGroupLookup.cpp).
    // The section point: the work section's by number (the polyline plays no part there), else the
    // key section's on that polyline; null without either.
    CSectPoint* GetSectPointPtr(int polyLine, double point) const;
    // The work section's point by number; null without a work section (a key section's group has
    // no business asking: it is told so in a box).
    CSectPoint* GetPointNo(double point) const;
    std::vector<std::unique_ptr<CReinfGroup>>* GetReinfGroupList() const;
    std::vector<std::unique_ptr<CPrestGroup>>* GetPrestGroupList() const;
    CReinfMatPar* GetReinfMatParPtr() const;
    CReinfDesPar* GetReinfDesParPtr() const;
    CSectDesPar* GetSectDesParPtr() const;
    // The nominal cover (mm) of the group's design set; 0.0 without it.
    double GetCnom() const;

    // ---- type stepping. Results: 3 stepped, 4 cannot step. Entries of the candidate array that
    // name no type of the project are passed over.
    // 1 when the group is not locked and a further candidate follows the current type.
    int CanStepReinfType() const;
    // Steps to the next candidate whatever the lock; the bundles follow at the next Update.
    int StepReinfType();
    // Makes the candidate at `index` current (design copies only).
    void SetSelTypeIndex(int index);

    // ---- "Not valid bundle spacing" is told once per crack pass of the group: StartCrackPass
    // (and every Update) opens a pass; TakeSpacingReport answers 1 the first time in a pass.
    void StartCrackPass() { m_SpacingReported = 0; }
    int TakeSpacingReport()
    {
        const int first = m_SpacingReported ? 0 : 1;
        m_SpacingReported = 1;
        return first;
    }
    // Draws the group into a section view (views/ReinfDraw.cpp): bundles as bars, area
    // reinforcement as a thick line, and in a work-section view the face of a selected group. A key
    // section's group uses `att`; a work section's group its section's settings.
    void DrawMe(vx::CDC* dc, CDesignDrawAtt* att);
    // ---- steel area, centre and second moments of the bars as they stand. As (mm²), CoG (m)
    // and Is (m⁴: sums of As y² and As x² over 1e6) are caches: GetAs and GetCoG fill them when
    // they were never computed, CalculateIs when the work section asks.
    double GetAs() const;
    double CalculateAs();
    // 0 without bars (the centre stays as it was), else 1.
    int CalculateCoG();
    void GetCoG(double out[2]);
    int CalculateIs();
    void GetIs(double out[2]) const;
    // Smallest and largest y of the bars (m); 1e100 and -1e100 without bars.
    double GetYmin() const;
    double GetYmax() const;

    // Mode 1: 1 when the two groups' specifications differ (the fields that place the group
    // and choose its steel, exactly compared), else 0; any other mode 0.
    int CompareReinfSpec(const CReinfGroup* other, int mode) const;

    // ---- material and design values, the passes of a design and the force sums
    // (section_design/ReinfGroupPass.cpp). Units: strains per mille in the passes (the sets' ratios times
    // 1000), stresses kN/m², bar areas mm², forces kN, moments kNm. A strain plane is (e0 per mille
    // at ref, kx, ky per mille per m): the strain at (x, y) m is e0 - (y - ref[1]) kx + (x - ref[0]) ky.
    // Values of the group's sets; -1.0 when the set is missing.
    double GetFsk() const;
    double GetEsk() const;
    double GetEpssu() const;  // ratio
    double GetEpssy() const;  // Fsk / Esk, ratio; -1.0 when either is negative
    double GetK1() const;
    double GetKt() const;
    double GetKc() const;                    // the design set's Kt (kc of NS-EN 1992-1-1)
    double GetWkMax() const;                 // mm
    double GetEpslim(int limitState) const;  // ratio
    double GetBeta() const;                  // of the section design set
    double GetSrmMax() const;                // the work section's; 1000000.0 without one
    // The steel factor of the limit state: the design set's, times the safety-class factor under
    // BBK94 (with the modulus factor when modulusFactor is set); -1.0 without a work section, a
    // project or the design set. The second argument plays no part.
    double GetGamma(int limitState, int, int modulusFactor) const;
    double GetEsd(int limitState) const;
    // fsk / gamma, or ft / gamma under NS-EN 1992-1-1 with a steel on the inclined curve; 0.0
    // without a work section.
    double GetFsd(int limitState) const;
    // The passes after a strain plane is found, each 3 done or 6 (nothing done) without a work
    // section or its force; the extremes go to the attached record (nothing is kept without one),
    // the bundles keep their own values either way. The largest value strictly larger replaces the
    // kept one, so of equal values the earlier bundle stays.
    int CalcStrain(const double strain[3], const double ref[2]);
    // Also 6 without the steel set (no law to turn strains into stresses).
    int CalcStress();
    // The crack widths of the bundles under the codes whose rules the bundles hold (loadKind 0
    // gives every bundle 0.0); opens a crack pass of the group.
    int CalcCrackWidths(const double s1[3], const double s2[3], const double ref[2], int loadKind, double angle);
    // The smallest crack spacing (mm) of the groups of the section on this group's face, this
    // group's own included; a negative own spacing gives way to the first other.
    double GetGoverningSrk() const;
    // Force sums at the work section's strain plane, about its centre: 0, or the law's flag when a
    // bar ran beyond the ultimate strain; zero forces without a work section, its steel set or the
    // current type.
    int InternalForces(int limitState, double* n, double* mx, double* my) const;
    // Only the bars whose whole-millimetre positions lie in the sub-area's region.
    int InternalForces(int limitState, const CSubArea* subArea, double* n, double* mx, double* my) const;
    // A strain e1 at y = yTop falling linearly to e2 at yTop - h; moments about the origin of the
    // group's own (turned) coordinates.
    int InternalForces(int limitState, double e1, double e2, double h, double yTop, double* n, double* mx,
                       double* my) const;
    // The forces of a key section's group at a strain plane about ref; -2 without a key section,
    // its project, the steel set or the design set.
    int CalcIntForces(int limitState, const double ref[2], const double strain[3], double out[3]) const;
    // The axial force (kN) of the bars inside the polygon of `points` (whole millimetres), at the
    // linear strain of the third sum; 0.0 without a work section or the current type.
    double AxialForceByArea(int limitState, const std::vector<std::unique_ptr<CSectPoint>>& points, double e1,
                            double e2, double h, double yTop) const;
    // Whether two groups lie on the same face: both along a face between the same two section
    // points, or both on a circle on the same face with the middle of `self`'s sector within the
    // other's sector widened by 5 degrees each way. Prestress groups answer by the same rule.
    struct FaceKey {
        int type;
        double pointNo1, pointNo2;
        int faceConnection;
        double startSect, endSect;
    };
    static bool OnSameFace(const FaceKey& self, const FaceKey& other);
    FaceKey GetFaceKey() const { return {m_Type, m_PointNo1, m_PointNo2, m_FaceConnection, m_StartSect, m_EndSect}; }

private:
    struct BundleData;  // what a layout step hands to Update (section_design/ReinfGroupLayout.cpp)
    int LayoutOnKeySection(BundleData& b);
    // The steps of LayoutOnKeySection: the face's end points by the group's type, and the bundles
    // of the current type (kind, count or spacing, bars, diameter).
    int FaceEndsOnKeySection(const CSectPoint*& p1, const CSectPoint*& p2) const;
    int BundlesOfType(BundleData& b) const;
    int LayoutOnWorkSection(BundleData& b);
    int EffectiveCovers(BundleData& b) const;
    int LayoutStraight(BundleData& b, const double p1[2], const double p2[2], int onKeySection);
    int LayoutFreeLine(BundleData& b);
    int LayoutCircle(BundleData& b, int onKeySection);
    int LayoutArc(BundleData& b, double rad, const double centre[2], const double a[2], const double bEnd[2],
                  int onKeySection);
    // LayoutArc's spread of the bundles over the angle `w` the arc leaves them, by the type's kind;
    // `first` the angle before the first bundle, moved as the lateral location asks.
    int SpreadOnArc(BundleData& b, double w, double e1, double e2, double& first, int onKeySection);
    int DistributionLineFails(int onKeySection) const;
    void PlaceBundle(const BundleData& b, int i, CReinf& r) const;
    void CrackCovers(const BundleData& b, int i, CReinf& r) const;
    int GetActualCrackParam(double angle, double* cover, double* spacing) const;
    void KeepLeastCover();
    // The change record of a type step on a design copy, and the copy's new steel total.
    void ReportTypeChange();

    CStructure* Project() const;
    // The current type, read as the look-ups read it (kind 4 as kind 3).
    const CReinfType* CurrentType() const;

    CKeySection* m_KeySection = nullptr;
    CWorkSection* m_WorkSection = nullptr;
    int m_No = 0;
    std::string m_Name;
    int m_Type = 0;
    double m_Cover1 = 0.0, m_Cover2 = 0.0, m_LatCover1 = 0.0, m_LatCover2 = 0.0;
    double m_StartSect = 0.0, m_EndSect = 0.0;
    double m_PointNo1 = 0.0, m_PointNo2 = 0.0;
    double m_EffThick = 0.0, m_Rotation = 0.0;
    int m_FaceConnection = 0, m_SectEdgeCode = 0, m_LatLocCode = 0;
    int m_CrackFlag = 1;  // crack widths are checked unless switched off
    int m_ReinfTypeNo = 0;
    int m_ReinfMatParNo = 0, m_ReinfDesParNo = 0;
    int m_ReinfTypeLock = 0;
    int m_PolyLineNo1 = 1, m_PolyLineNo2 = 1, m_PolyLineNo3 = 1;
    double m_PointNo3 = 0.0;
    int m_Direction = 0;
    double m_X1 = 0.0, m_Y1 = 0.0, m_X2 = 0.0, m_Y2 = 0.0;
    double m_Epssi = 0.0;
    double m_LayoutSpacing = 0.0, m_FaceLength = 0.0;
    int m_Selected = 0;
    // Caches of the bars' sums; -1.0 and -1e100 mark them as not computed.
    mutable double m_As = -1.0;
    double m_CoG[2] = {-1e100, -1e100};
    double m_Is[2] = {-1e100, -1e100};
    std::vector<int> m_ReinfTypeArray;
    std::vector<std::unique_ptr<CReinf>> m_ReinfList;
    CReinfGroupRes* m_Res = nullptr;  // not owned: the section result's
    // The smallest crack cover of the bundles and its spacing, kept by the layout so that the
    // outer-layer search of other groups does not walk these bundles again.
    mutable int m_LeastCoverKept = 0;
    mutable double m_LeastCover = 0.0, m_LeastCoverSpacing = 0.0;
    int m_SpacingReported = 0;
};
