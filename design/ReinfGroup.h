// CReinfGroup: a reinforcement group of a key section, and CReinf, one bar of it.
// The key section owns its groups; a group owns its bars and points back to its key
// section without owning it.
//
// This is the group's data model: fields, constructors and accessors. The bar layout
// (Update) and the drawing come with the reinforcement design data; until then Update
// keeps the bars as they were entered.
#pragma once

#include <memory>
#include <string>
#include <vector>

class CKeySection;
class CWorkSection;
class CDesignDrawAtt;
namespace vx {
class CDC;
}

class CReinf {
public:
    CReinf() = default;
    CReinf(double x, double y, double diameter, double barsPrBundle)
        : m_X(x), m_Y(y), m_Diameter(diameter), m_BarsPrBundle(barsPrBundle) {}
    virtual ~CReinf() = default;
    double GetX() const { return m_X; }
    void SetX(double v) { m_X = v; }
    double GetY() const { return m_Y; }
    void SetY(double v) { m_Y = v; }
    double GetDiameter() const { return m_Diameter; }          // m
    void SetDiameter(double v) { m_Diameter = v; }
    double GetBarsPrBundle() const { return m_BarsPrBundle; }
    void SetBarsPrBundle(double v) { m_BarsPrBundle = v; }

private:
    double m_X = 0.0, m_Y = 0.0;
    double m_Diameter = 0.0;
    double m_BarsPrBundle = 1.0;
};

// The type a design calculation chose for a group.
class CReinfGroupRes {
public:
    virtual ~CReinfGroupRes() = default;
    int GetReinfTypeNo() const { return m_ReinfTypeNo; }
    void SetReinfTypeNo(int v) { m_ReinfTypeNo = v; }

private:
    int m_ReinfTypeNo = 0;
};

class CReinfGroup {
public:
    CReinfGroup() = default;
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
    void SetFaceCodes(int a, int b) { m_FaceCode1 = a; m_FaceCode2 = b; }
    int GetFaceCode1() const { return m_FaceCode1; }
    int GetFaceCode2() const { return m_FaceCode2; }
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
    void SetReinfTypeNo(int v) { m_ReinfTypeNo = v; }
    int GetReinfTypeNo() const { return m_ReinfTypeNo; }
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
    CReinfGroupRes* GetReinfGroupRes() const { return m_Res.get(); }
    void SetReinfGroupRes(std::unique_ptr<CReinfGroupRes> r) { m_Res = std::move(r); }

    int Update() { return 1; }
    // Draws nothing yet: the bars get their drawing with the section-item drawing
    // (views/SectionItemDraw.cpp).
    void DrawMe(vx::CDC* dc, CDesignDrawAtt* att);
    // Non-zero when the two groups' specifications differ (mode 1).
    int CompareReinfSpec(const CReinfGroup* other, int mode) const;

private:
    CKeySection* m_KeySection = nullptr;
    CWorkSection* m_WorkSection = nullptr;
    int m_No = 0;
    std::string m_Name;
    int m_Type = 0;
    int m_FaceCode1 = 0, m_FaceCode2 = 0;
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
    std::vector<int> m_ReinfTypeArray;
    std::vector<std::unique_ptr<CReinf>> m_ReinfList;
    std::unique_ptr<CReinfGroupRes> m_Res;
};

inline CReinfGroup::CReinfGroup(const CReinfGroup& o)
    : m_KeySection(o.m_KeySection), m_No(o.m_No), m_Name(o.m_Name), m_Type(o.m_Type), m_FaceCode1(o.m_FaceCode1),
      m_FaceCode2(o.m_FaceCode2), m_Cover1(o.m_Cover1), m_Cover2(o.m_Cover2), m_LatCover1(o.m_LatCover1),
      m_LatCover2(o.m_LatCover2), m_StartSect(o.m_StartSect), m_EndSect(o.m_EndSect), m_PointNo1(o.m_PointNo1),
      m_PointNo2(o.m_PointNo2), m_EffThick(o.m_EffThick), m_Rotation(o.m_Rotation),
      m_FaceConnection(o.m_FaceConnection), m_SectEdgeCode(o.m_SectEdgeCode), m_LatLocCode(o.m_LatLocCode),
      m_CrackFlag(o.m_CrackFlag), m_ReinfTypeNo(o.m_ReinfTypeNo), m_ReinfMatParNo(o.m_ReinfMatParNo),
      m_ReinfDesParNo(o.m_ReinfDesParNo), m_ReinfTypeLock(o.m_ReinfTypeLock), m_PolyLineNo1(o.m_PolyLineNo1),
      m_PolyLineNo2(o.m_PolyLineNo2), m_PolyLineNo3(o.m_PolyLineNo3), m_PointNo3(o.m_PointNo3), m_Direction(o.m_Direction),
      m_X1(o.m_X1), m_Y1(o.m_Y1), m_X2(o.m_X2), m_Y2(o.m_Y2), m_Epssi(o.m_Epssi), m_ReinfTypeArray(o.m_ReinfTypeArray)
{
    for (const auto& r : o.m_ReinfList)
        m_ReinfList.push_back(std::make_unique<CReinf>(*r));
    if (o.m_Res)
        m_Res = std::make_unique<CReinfGroupRes>(*o.m_Res);
}

inline int CReinfGroup::CompareReinfSpec(const CReinfGroup* o, int mode) const
{
    if (mode != 1 || !o)
        return 0;
    return (m_Type != o->m_Type || m_FaceCode1 != o->m_FaceCode1 || m_FaceCode2 != o->m_FaceCode2 ||
            m_Cover1 != o->m_Cover1 || m_Cover2 != o->m_Cover2 || m_LatCover1 != o->m_LatCover1 ||
            m_LatCover2 != o->m_LatCover2 || m_PointNo1 != o->m_PointNo1 || m_PointNo2 != o->m_PointNo2 ||
            m_ReinfTypeNo != o->m_ReinfTypeNo || m_FaceConnection != o->m_FaceConnection ||
            m_ReinfMatParNo != o->m_ReinfMatParNo || m_ReinfDesParNo != o->m_ReinfDesParNo || m_X1 != o->m_X1 ||
            m_Y1 != o->m_Y1 || m_X2 != o->m_X2 || m_Y2 != o->m_Y2 || m_EffThick != o->m_EffThick ||
            m_StartSect != o->m_StartSect || m_EndSect != o->m_EndSect || m_LatLocCode != o->m_LatLocCode ||
            m_SectEdgeCode != o->m_SectEdgeCode || m_CrackFlag != o->m_CrackFlag || m_Epssi != o->m_Epssi)
               ? 1
               : 0;
}
