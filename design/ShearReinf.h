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

#include "design/GroupRes.h"

class CKeySection;
class CWorkSection;
class CDesignDrawAtt;
namespace vx {
class CDC;
}

class CShearReinf {
public:
    CShearReinf() = default;
    CShearReinf(const CShearReinf& o)
        : m_KeySection(o.m_KeySection), m_No(o.m_No), m_Name(o.m_Name), m_ReinfMatParNo(o.m_ReinfMatParNo),
          m_ReinfDesParNo(o.m_ReinfDesParNo), m_ShearReinfTypeNo(o.m_ShearReinfTypeNo), m_TypeLock(o.m_TypeLock),
          m_BendDiameter(o.m_BendDiameter), m_TypeArray(o.m_TypeArray), m_Points(o.m_Points)
    {
        // A copy is attached to no result record.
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
    // Kept here and, while a result record is attached, in the record too, which then answers.
    void SetShearReinfTypeNo(int v)
    {
        m_ShearReinfTypeNo = v;
        if (m_Res)
            m_Res->SetShearReinfTypeNo(v);
    }
    int GetShearReinfTypeNo() const { return m_Res ? m_Res->GetShearReinfTypeNo() : m_ShearReinfTypeNo; }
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
    // ---- result record: attached (never owned) while the design works on one force; null
    // detaches. Returns the record attached before.
    CShearReinfRes* GetShearReinfRes() const { return m_Res; }
    CShearReinfRes* SetShearReinfRes(CShearReinfRes* r)
    {
        CShearReinfRes* previous = m_Res;
        m_Res = r;
        return previous;
    }
    // Result values go to the attached record (with its keep-the-governing-value rules); without
    // one a value set is lost and a getter gives its "not computed" value.
    void SetAsvx(double v) { if (m_Res) m_Res->SetAsvx(v); }
    double GetAsvx() const { return m_Res ? m_Res->GetAsvx() : 0.0; }
    void SetAsvy(double v) { if (m_Res) m_Res->SetAsvy(v); }
    double GetAsvy() const { return m_Res ? m_Res->GetAsvy() : -1.0; }
    void SetAst(double v) { if (m_Res) m_Res->SetAst(v); }
    double GetAst() const { return m_Res ? m_Res->GetAst() : -1.0; }
    void SetCCmax(double v) { if (m_Res) m_Res->SetCCmax(v); }
    double GetCCmax() const { return m_Res ? m_Res->GetCCmax() : -1.0; }
    void SetURasvx(int v) { if (m_Res) m_Res->SetURasvx(v); }
    int GetURasvx() const { return m_Res ? m_Res->GetURasvx() : -1; }
    void SetURasvy(int v) { if (m_Res) m_Res->SetURasvy(v); }
    int GetURasvy() const { return m_Res ? m_Res->GetURasvy() : -1; }
    void SetURast(int v) { if (m_Res) m_Res->SetURast(v); }
    int GetURast() const { return m_Res ? m_Res->GetURast() : -1; }
    void SetURccmax(int v) { if (m_Res) m_Res->SetURccmax(v); }
    int GetURccmax() const { return m_Res ? m_Res->GetURccmax() : -1; }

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
    CShearReinfRes* m_Res = nullptr;  // not owned: the section result's
};
