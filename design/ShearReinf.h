// CShearReinf: the shear reinforcement (stirrups) of a key section. The key section
// owns it; it points back to its key section without owning it.
//
// This is the data model: fields, constructors and accessors. The stirrup layout
// (Update) and the drawing come with the shear design data.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

class CKeySection;
class CWorkSection;
class CDesignDrawAtt;
namespace vx {
class CDC;
}

class CShearReinfRes {
public:
    virtual ~CShearReinfRes() = default;
    int GetShearReinfTypeNo() const { return m_TypeNo; }
    void SetShearReinfTypeNo(int v) { m_TypeNo = v; }

private:
    int m_TypeNo = 0;
};

class CShearReinf {
public:
    CShearReinf() = default;
    CShearReinf(const CShearReinf& o)
        : m_KeySection(o.m_KeySection), m_No(o.m_No), m_Name(o.m_Name), m_ReinfMatParNo(o.m_ReinfMatParNo),
          m_ReinfDesParNo(o.m_ReinfDesParNo), m_ShearReinfTypeNo(o.m_ShearReinfTypeNo), m_TypeLock(o.m_TypeLock),
          m_BendDiameter(o.m_BendDiameter), m_TypeArray(o.m_TypeArray), m_Points(o.m_Points)
    {
        if (o.m_Res)
            m_Res = std::make_unique<CShearReinfRes>(*o.m_Res);
    }
    CShearReinf& operator=(const CShearReinf&) = delete;
    virtual ~CShearReinf() = default;

    // A group placed on a key section belongs to it alone: the work-section link is cleared.
    void SetKeySection(CKeySection* s) { m_KeySection = s; m_WorkSection = nullptr; }
    // A group placed on a work section belongs to it alone: the key-section link is cleared.
    void SetWorkSectionPtr(CWorkSection* w) { m_WorkSection = w; m_KeySection = nullptr; }
    CWorkSection* GetWorkSectionPtr() const { return m_WorkSection; }
    void SetNo(int v) { m_No = v; }
    int GetNo() const { return m_No; }
    void SetName(const std::string& v) { m_Name = v; }
    std::string GetName() const { return m_Name; }
    void SetReinfMatParNo(int v) { m_ReinfMatParNo = v; }
    int GetReinfMatParNo() const { return m_ReinfMatParNo; }
    void SetReinfDesParNo(int v) { m_ReinfDesParNo = v; }
    int GetReinfDesParNo() const { return m_ReinfDesParNo; }
    void SetShearReinfTypeNo(int v) { m_ShearReinfTypeNo = v; }
    int GetShearReinfTypeNo() const { return m_ShearReinfTypeNo; }
    void SetShearReinfTypeLock(int v) { m_TypeLock = v; }
    int GetShearReinfTypeLock() const { return m_TypeLock; }
    void SetBendDiameter(double v) { m_BendDiameter = v; }
    double GetBendDiameter() const { return m_BendDiameter; }
    void EmptyShearReinfTypeArray() { m_TypeArray.clear(); }
    void AddShearReinfType(int no) { m_TypeArray.push_back(no); }
    const std::vector<int>& GetShearReinfTypeArray() const { return m_TypeArray; }
    void AddReinfPoint(const double point[5])
    {
        std::array<double, 5> p{};
        for (int i = 0; i < 5; ++i)
            p[i] = point[i];
        m_Points.push_back(p);
    }
    // The stirrup path, point by point: two whole numbers that name the section point, x and y
    // in m, and a fifth value.
    const std::vector<std::array<double, 5>>& GetReinfPointArray() const { return m_Points; }
    CShearReinfRes* GetShearReinfRes() const { return m_Res.get(); }
    void SetShearReinfRes(std::unique_ptr<CShearReinfRes> r) { m_Res = std::move(r); }

    int Update() { return 1; }
    // Draws nothing yet: the stirrup outline comes with the stirrups (views/SectionItemDraw.cpp).
    void DrawMe2(vx::CDC* dc, CDesignDrawAtt* att);
    // mode 1: 1 when material, design parameter, type, bend diameter or the stirrup
    // path differ; any other mode gives 0.
    int CompareShearReinfSpec(const CShearReinf* o, int mode) const
    {
        if (mode != 1 || !o)
            return 0;
        return (m_ReinfMatParNo != o->m_ReinfMatParNo || m_ReinfDesParNo != o->m_ReinfDesParNo ||
                m_ShearReinfTypeNo != o->m_ShearReinfTypeNo || m_BendDiameter != o->m_BendDiameter ||
                m_Points != o->m_Points)
                   ? 1
                   : 0;
    }

private:
    CKeySection* m_KeySection = nullptr;
    CWorkSection* m_WorkSection = nullptr;
    int m_No = 0;
    std::string m_Name;
    int m_ReinfMatParNo = 0, m_ReinfDesParNo = 0;
    int m_ShearReinfTypeNo = 0;
    int m_TypeLock = 0;
    double m_BendDiameter = 0.0;
    std::vector<int> m_TypeArray;
    std::vector<std::array<double, 5>> m_Points;
    std::unique_ptr<CShearReinfRes> m_Res;
};
