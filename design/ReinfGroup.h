// CReinfGroup: a reinforcement group of a key section, and CReinf, one bar of it.
// The key section owns its groups; a group owns its bars and points back to its key
// section (or, as a design copy, to its work section) without owning it.
//
// This is the group's data model: fields, constructors, the candidate types of type
// stepping, the current type's look-ups through the owning section's project, and the
// face codes of parametric rectangles and boxes. The bar layout (Update) comes with the
// reinforcement layout; until then Update keeps the bars as they were entered.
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
class CStructure;
namespace vx {
class CDC;
}

class CReinf {
public:
    CReinf() = default;
    CReinf(double x, double y, double diameter, double barsPrBundle)
        : m_X(x), m_Y(y), m_Diameter(diameter), m_BarsPrBundle(barsPrBundle) {}
    // A copy belongs to no group until its new owner sets one.
    CReinf(const CReinf& o)
        : m_X(o.m_X), m_Y(o.m_Y), m_Diameter(o.m_Diameter), m_BarsPrBundle(o.m_BarsPrBundle) {}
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

private:
    double m_X = 0.0, m_Y = 0.0;  // m
    double m_Diameter = 0.0;
    double m_BarsPrBundle = 1.0;
    CReinfGroup* m_Parent = nullptr;  // not owned

public:
    // Concrete cover and centre spacing of the bundle used for cracking, mm.
    void SetCover(double v) { m_Cover = v; }
    double GetCover() const { return m_Cover; }
    void SetSpacing(double v) { m_Spacing = v; }
    double GetSpacing() const { return m_Spacing; }

private:
    double m_Cover = 0.0, m_Spacing = 0.0;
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

    int Update() { return 1; }
    // Draws nothing yet: the bars get their drawing with the section-item drawing
    // (views/SectionItemDraw.cpp).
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

private:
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
};
