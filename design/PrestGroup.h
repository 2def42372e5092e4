// CPrestGroup: a prestress group of a key section, and CPrest, one prestress unit of
// it. The key section owns its groups; a group owns its units and points back to its
// key section without owning it.
//
// This is the group's data model: fields, constructors and accessors. The unit layout
// (Update) and the drawing come with the prestress design data; until then Update
// keeps the units as they were entered.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "design/GroupRes.h"

#include "platform/MathConst.h"

class CKeySection;
class CWorkSection;
class CDesignDrawAtt;
namespace vx {
class CDC;
}

class CPrest {
public:
    CPrest() = default;
    CPrest(double x, double y, double diameter) : m_X(x), m_Y(y), m_Diameter(diameter) {}
    virtual ~CPrest() = default;
    double GetX() const { return m_X; }
    double GetY() const { return m_Y; }
    void SetX(double v) { m_X = v; }
    void SetY(double v) { m_Y = v; }
    double GetDiameter() const { return m_Diameter; }   // mm
    void SetDiameter(double v) { m_Diameter = v; }
    // Steel area of the cable, mm².
    double GetAs() const { return m_Diameter * m_Diameter * vx::kPi / 4.0; }

private:
    double m_X = 0.0, m_Y = 0.0;  // m
    double m_Diameter = 0.0;
};

class CPrestGroup {
public:
    CPrestGroup() = default;
    CPrestGroup(const CPrestGroup& o);
    CPrestGroup& operator=(const CPrestGroup&) = delete;
    virtual ~CPrestGroup() = default;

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
    void SetTendonNo(int v) { m_TendonNo = v; }
    int GetTendonNo() const { return m_TendonNo; }
    void SetPrestMatParNo(int v) { m_PrestMatParNo = v; }
    int GetPrestMatParNo() const { return m_PrestMatParNo; }
    void SetPrestDesParNo(int v) { m_PrestDesParNo = v; }
    int GetPrestDesParNo() const { return m_PrestDesParNo; }
    void SetPrestArea(double v) { m_PrestArea = v; }
    double GetPrestArea() const { return m_PrestArea; }
    void SetNumOfCables(int v) { m_NumOfCables = v; }
    // The cable count the amount gives: the stored count for Description 1, the fixed count 5 for
    // Description 2 (total area and spacing), 0 otherwise.
    int GetNumOfCables() const { return m_Description == 1 ? m_NumOfCables : m_Description == 2 ? 5 : 0; }
    // 0 post-tensioned, 1 pre-tensioned.
    void SetTenType(int v) { m_TenType = v; }
    int GetTenType() const { return m_TenType; }
    // How the amount is given: 1 number of cables and area of one cable, 2 total area and spacing.
    void SetDescription(int v) { m_Description = v; }
    int GetDescription() const { return m_Description; }
    void SetDuctDiam(double v) { m_DuctDiam = v; }   // mm
    double GetDuctDiam() const { return m_DuctDiam; }
    void SetCrackSpacing(double v) { m_CrackSpacing = v; }   // mm
    double GetCrackSpacing() const { return m_CrackSpacing; }
    void SetFaceCodes(int a, int b) { m_FaceCode1 = a; m_FaceCode2 = b; }
    int GetFaceCode1() const { return m_FaceCode1; }
    int GetFaceCode2() const { return m_FaceCode2; }
    void SetPolyLineNo1(int v) { m_PolyLineNo1 = v; }
    int GetPolyLineNo1() const { return m_PolyLineNo1; }
    void SetPolyLineNo2(int v) { m_PolyLineNo2 = v; }
    int GetPolyLineNo2() const { return m_PolyLineNo2; }
    void SetPolyLineNo3(int v) { m_PolyLineNo3 = v; }
    int GetPolyLineNo3() const { return m_PolyLineNo3; }
    void SetPointNo1(double v) { m_PointNo1 = v; }
    double GetPointNo1() const { return m_PointNo1; }
    void SetPointNo2(double v) { m_PointNo2 = v; }
    double GetPointNo2() const { return m_PointNo2; }
    void SetPointNo3(double v) { m_PointNo3 = v; }
    double GetPointNo3() const { return m_PointNo3; }
    // Lengths of the placement in mm.
    void SetEffThick(double v) { m_EffThick = v; }
    double GetEffThick() const { return m_EffThick; }
    void SetCover1(double v) { m_Cover1 = v; }
    double GetCover1() const { return m_Cover1; }
    void SetCover2(double v) { m_Cover2 = v; }
    double GetCover2() const { return m_Cover2; }
    void SetLatCover1(double v) { m_LatCover1 = v; }
    double GetLatCover1() const { return m_LatCover1; }
    void SetLatCover2(double v) { m_LatCover2 = v; }
    double GetLatCover2() const { return m_LatCover2; }
    // Sector of a circular placement, degrees.
    void SetStartSect(double v) { m_StartSect = v; }
    double GetStartSect() const { return m_StartSect; }
    void SetEndSect(double v) { m_EndSect = v; }
    double GetEndSect() const { return m_EndSect; }
    // End points of a line placement (Type 2), m.
    void SetX1(double v) { m_X1 = v; }
    double GetX1() const { return m_X1; }
    void SetY1(double v) { m_Y1 = v; }
    double GetY1() const { return m_Y1; }
    void SetX2(double v) { m_X2 = v; }
    double GetX2() const { return m_X2; }
    void SetY2(double v) { m_Y2 = v; }
    double GetY2() const { return m_Y2; }
    void SetFaceConnection(int v) { m_FaceConnection = v; }
    int GetFaceConnection() const { return m_FaceConnection; }
    void SetSectEdgeCode(int v) { m_SectEdgeCode = v; }
    int GetSectEdgeCode() const { return m_SectEdgeCode; }
    void SetLatLocCode(int v) { m_LatLocCode = v; }
    int GetLatLocCode() const { return m_LatLocCode; }
    // Initial prestrain (a plain ratio; 1000 x Epssi is per mille).
    void SetEpssi(double v) { m_Epssi = v; }
    double GetEpssi() const { return m_Epssi; }
    void SetCrackFlag(int v) { m_CrackFlag = v; }
    int GetCrackFlag() const { return m_CrackFlag; }

    // ---- result record: attached (never owned) while the design works on one force; null
    // detaches. Returns the record attached before.
    CPrestGroupRes* GetPrestGroupRes() const { return m_Res; }
    CPrestGroupRes* SetPrestGroupRes(CPrestGroupRes* r)
    {
        CPrestGroupRes* previous = m_Res;
        m_Res = r;
        return previous;
    }
    // Result values go to the attached record; without one a value set is lost and a getter
    // gives its "not computed" value (0.0, -1.0 for Wkp and Srkp, -1 for the whole numbers).
    void SetEpspc(double v) { if (m_Res) m_Res->SetEpspc(v); }
    double GetEpspc() const { return m_Res ? m_Res->GetEpspc() : 0.0; }
    void SetEpsp(double v) { if (m_Res) m_Res->SetEpsp(v); }
    double GetEpsp() const { return m_Res ? m_Res->GetEpsp() : 0.0; }
    void SetFpc(double v) { if (m_Res) m_Res->SetFpc(v); }
    double GetFpc() const { return m_Res ? m_Res->GetFpc() : 0.0; }
    void SetFp(double v) { if (m_Res) m_Res->SetFp(v); }
    double GetFp() const { return m_Res ? m_Res->GetFp() : 0.0; }
    void SetWkp(double v) { if (m_Res) m_Res->SetWkp(v); }
    double GetWkp() const { return m_Res ? m_Res->GetWkp() : -1.0; }
    void SetEpscp(double v) { if (m_Res) m_Res->SetEpscp(v); }
    void SetSrkp(double v) { if (m_Res) m_Res->SetSrkp(v); }
    double GetSrkp() const { return m_Res ? m_Res->GetSrkp() : -1.0; }
    void SetNp(double v) { if (m_Res) m_Res->SetNp(v); }
    double GetNp() const { return m_Res ? m_Res->GetNp() : 0.0; }
    void SetMxp(double v) { if (m_Res) m_Res->SetMxp(v); }
    double GetMxp() const { return m_Res ? m_Res->GetMxp() : 0.0; }
    void SetMyp(double v) { if (m_Res) m_Res->SetMyp(v); }
    double GetMyp() const { return m_Res ? m_Res->GetMyp() : 0.0; }
    void SetBarEpspc(int v) { if (m_Res) m_Res->SetBarEpspc(v); }
    int GetBarEpspc() const { return m_Res ? m_Res->GetBarEpspc() : -1; }
    void SetBarEpsp(int v) { if (m_Res) m_Res->SetBarEpsp(v); }
    int GetBarEpsp() const { return m_Res ? m_Res->GetBarEpsp() : -1; }
    void SetBarWkp(int v) { if (m_Res) m_Res->SetBarWkp(v); }
    int GetBarWkp() const { return m_Res ? m_Res->GetBarWkp() : -1; }
    void SetURepsp(int v) { if (m_Res) m_Res->SetURepsp(v); }
    int GetURepsp() const { return m_Res ? m_Res->GetURepsp() : -1; }
    void SetURfp(int v) { if (m_Res) m_Res->SetURfp(v); }
    int GetURfp() const { return m_Res ? m_Res->GetURfp() : -1; }
    void SetURwkp(int v) { if (m_Res) m_Res->SetURwkp(v); }
    int GetURwkp() const { return m_Res ? m_Res->GetURwkp() : -1; }

    std::vector<std::unique_ptr<CPrest>>* GetPrestList() { return &m_PrestList; }
    const std::vector<std::unique_ptr<CPrest>>* GetPrestList() const { return &m_PrestList; }

    // ---- steel area (mm²), centre (m) and second moments (m⁴) of the cables as they stand;
    // caches like those of a reinforcement group (-1.0 and -1e100 mark them as not computed).
    double GetAs() const
    {
        if (m_As < 0.0) {
            m_As = 0.0;
            for (const auto& p : m_PrestList)
                m_As += p->GetAs();
        }
        return m_As;
    }
    double CalculateAs()
    {
        m_As = -1.0;
        return GetAs();
    }
    int CalculateCoG()
    {
        double as = 0.0, sx = 0.0, sy = 0.0;
        for (const auto& p : m_PrestList) {
            as += p->GetAs();
            sx += p->GetAs() * p->GetX();
            sy += p->GetAs() * p->GetY();
        }
        if (as > 0.0) {
            m_CoG[0] = sx / as;
            m_CoG[1] = sy / as;
        }
        return 1;
    }
    void GetCoG(double out[2])
    {
        if (m_CoG[0] < -1e99 && m_CoG[1] < -1e99)
            CalculateCoG();
        out[0] = m_CoG[0];
        out[1] = m_CoG[1];
    }
    int CalculateIs()
    {
        m_Is[0] = m_Is[1] = 0.0;
        for (const auto& p : m_PrestList) {
            m_Is[0] += p->GetAs() * p->GetY() * p->GetY() / 1e6;
            m_Is[1] += p->GetAs() * p->GetX() * p->GetX() / 1e6;
        }
        return 1;
    }
    void GetIs(double out[2]) const
    {
        out[0] = m_Is[0];
        out[1] = m_Is[1];
    }
    double GetYmin() const
    {
        double y = 1e100;
        for (const auto& p : m_PrestList)
            y = std::min(y, p->GetY());
        return y;
    }
    double GetYmax() const
    {
        double y = -1e100;
        for (const auto& p : m_PrestList)
            y = std::max(y, p->GetY());
        return y;
    }

    int Update() { return 1; }
    // Draws nothing yet: the tendons get their drawing with the section-item drawing
    // (views/SectionItemDraw.cpp).
    void DrawMe2(vx::CDC* dc, CDesignDrawAtt* att);
    int ComparePrestSpec(const CPrestGroup* o, int mode) const
    {
        if (mode != 1 || !o)
            return 0;
        if (m_Type != o->m_Type || m_TendonNo != o->m_TendonNo || m_PrestMatParNo != o->m_PrestMatParNo ||
            m_PrestDesParNo != o->m_PrestDesParNo || m_PrestArea != o->m_PrestArea ||
            m_NumOfCables != o->m_NumOfCables || m_PrestList.size() != o->m_PrestList.size())
            return 1;
        if (m_Description != o->m_Description || m_CrackSpacing != o->m_CrackSpacing || m_PointNo1 != o->m_PointNo1 ||
            m_PointNo2 != o->m_PointNo2 || m_X1 != o->m_X1 || m_Y1 != o->m_Y1 || m_X2 != o->m_X2 || m_Y2 != o->m_Y2 ||
            m_EffThick != o->m_EffThick || m_Cover1 != o->m_Cover1 || m_Cover2 != o->m_Cover2 ||
            m_LatCover1 != o->m_LatCover1 || m_LatCover2 != o->m_LatCover2 || m_StartSect != o->m_StartSect ||
            m_EndSect != o->m_EndSect || m_LatLocCode != o->m_LatLocCode || m_FaceConnection != o->m_FaceConnection ||
            m_SectEdgeCode != o->m_SectEdgeCode || m_Epssi != o->m_Epssi || GetAs() != o->GetAs())
            return 1;
        return 0;
    }

private:
    CKeySection* m_KeySection = nullptr;
    CWorkSection* m_WorkSection = nullptr;
    int m_No = 0;
    std::string m_Name;
    int m_Type = 0;
    int m_TendonNo = 0;
    int m_PrestMatParNo = 0, m_PrestDesParNo = 0;
    double m_PrestArea = 0.0;
    int m_NumOfCables = 0;
    int m_TenType = 0, m_Description = 0;
    double m_DuctDiam = 0.0, m_CrackSpacing = 0.0;
    int m_FaceCode1 = 0, m_FaceCode2 = 0;
    int m_PolyLineNo1 = 1, m_PolyLineNo2 = 1, m_PolyLineNo3 = 1;
    double m_PointNo1 = 0.0, m_PointNo2 = 0.0, m_PointNo3 = 0.0;
    double m_EffThick = 0.0, m_Cover1 = 0.0, m_Cover2 = 0.0, m_LatCover1 = 0.0, m_LatCover2 = 0.0;
    double m_StartSect = 0.0, m_EndSect = 0.0;
    double m_X1 = 0.0, m_Y1 = 0.0, m_X2 = 0.0, m_Y2 = 0.0;
    int m_FaceConnection = 0, m_SectEdgeCode = 0, m_LatLocCode = 0;
    double m_Epssi = 0.0;
    int m_CrackFlag = 0;
    mutable double m_As = -1.0;
    CPrestGroupRes* m_Res = nullptr;  // not owned: the section result's; a copy starts without
    double m_CoG[2] = {-1e100, -1e100};
    double m_Is[2] = {-1e100, -1e100};
    std::vector<std::unique_ptr<CPrest>> m_PrestList;
};

inline CPrestGroup::CPrestGroup(const CPrestGroup& o)
    : m_KeySection(o.m_KeySection), m_No(o.m_No), m_Name(o.m_Name), m_Type(o.m_Type), m_TendonNo(o.m_TendonNo),
      m_PrestMatParNo(o.m_PrestMatParNo), m_PrestDesParNo(o.m_PrestDesParNo), m_PrestArea(o.m_PrestArea),
      m_NumOfCables(o.m_NumOfCables), m_TenType(o.m_TenType), m_Description(o.m_Description), m_DuctDiam(o.m_DuctDiam),
      m_CrackSpacing(o.m_CrackSpacing), m_FaceCode1(o.m_FaceCode1), m_FaceCode2(o.m_FaceCode2),
      m_PolyLineNo1(o.m_PolyLineNo1), m_PolyLineNo2(o.m_PolyLineNo2), m_PolyLineNo3(o.m_PolyLineNo3),
      m_PointNo1(o.m_PointNo1), m_PointNo2(o.m_PointNo2), m_PointNo3(o.m_PointNo3), m_EffThick(o.m_EffThick),
      m_Cover1(o.m_Cover1), m_Cover2(o.m_Cover2), m_LatCover1(o.m_LatCover1), m_LatCover2(o.m_LatCover2),
      m_StartSect(o.m_StartSect), m_EndSect(o.m_EndSect), m_X1(o.m_X1), m_Y1(o.m_Y1), m_X2(o.m_X2), m_Y2(o.m_Y2),
      m_FaceConnection(o.m_FaceConnection), m_SectEdgeCode(o.m_SectEdgeCode), m_LatLocCode(o.m_LatLocCode),
      m_Epssi(o.m_Epssi), m_CrackFlag(o.m_CrackFlag), m_As(o.m_As), m_CoG{o.m_CoG[0], o.m_CoG[1]},
      m_Is{o.m_Is[0], o.m_Is[1]}
{
    for (const auto& p : o.m_PrestList)
        m_PrestList.push_back(std::make_unique<CPrest>(*p));
}
