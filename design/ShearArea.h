// CShearArea: a shear area of a key section: a direction and the sub-area that
// carries shear in it. The key section owns it; it points back without owning.
//
// This is the data model: fields, constructors and accessors; Update and drawing come
// with the section design engine.
#pragma once

#include "design/GroupRes.h"

class CKeySection;
class CDesignDrawAtt;
namespace vx {
class CDC;
}
class CWorkSection;

class CShearArea {
public:
    CShearArea() = default;
    explicit CShearArea(CKeySection* s) : m_KeySection(s) {}
    explicit CShearArea(CWorkSection* w) : m_WorkSection(w) {}
    // A copy is attached to no result record.
    CShearArea(const CShearArea& o)
        : m_KeySection(o.m_KeySection), m_WorkSection(o.m_WorkSection), m_No(o.m_No), m_Dir(o.m_Dir),
          m_SubAreaNo(o.m_SubAreaNo)
    {
    }
    CShearArea& operator=(const CShearArea&) = delete;
    virtual ~CShearArea() = default;

    // A group placed on a key section belongs to it alone: the work-section link is cleared.
    void SetKeySection(CKeySection* s) { m_KeySection = s; m_WorkSection = nullptr; }
    // A group placed on a work section belongs to it alone: the key-section link is cleared.
    void SetWorkSection(CWorkSection* w) { m_WorkSection = w; m_KeySection = nullptr; }
    CWorkSection* GetWorkSection() const { return m_WorkSection; }
    void SetNo(int v) { m_No = v; }
    int GetNo() const { return m_No; }
    void SetDir(int v) { m_Dir = v; }          // 1 or 2
    int GetDir() const { return m_Dir; }
    void SetSubAreaNo(int v) { m_SubAreaNo = v; }
    int GetSubAreaNo() const { return m_SubAreaNo; }

    int Update() { return 1; }
    // ---- result record: attached (never owned) while the design works on one force; null
    // detaches. Returns the record attached before.
    CShearAreaRes* GetShearAreaRes() const { return m_Res; }
    CShearAreaRes* SetShearAreaRes(CShearAreaRes* r)
    {
        CShearAreaRes* previous = m_Res;
        m_Res = r;
        return previous;
    }
    // Result values go to the attached record; without one a value set is lost and a getter
    // gives its "not computed" value (0.0 for As, D, Nf and Mf; -1.0 and -1 for the rest).
    void SetAs(double v) { if (m_Res) m_Res->SetAs(v); }
    double GetAs() const { return m_Res ? m_Res->GetAs() : 0.0; }
    void SetD(double v) { if (m_Res) m_Res->SetD(v); }
    double GetD() const { return m_Res ? m_Res->GetD() : 0.0; }
    void SetNf(double v) { if (m_Res) m_Res->SetNf(v); }
    double GetNf() const { return m_Res ? m_Res->GetNf() : 0.0; }
    void SetMf(double v) { if (m_Res) m_Res->SetMf(v); }
    double GetMf() const { return m_Res ? m_Res->GetMf() : 0.0; }
    void SetVcd(double v) { if (m_Res) m_Res->SetVcd(v); }
    double GetVcd() const { return m_Res ? m_Res->GetVcd() : -1.0; }
    void SetVco(double v) { if (m_Res) m_Res->SetVco(v); }
    double GetVco() const { return m_Res ? m_Res->GetVco() : -1.0; }
    void SetVccd(double v) { if (m_Res) m_Res->SetVccd(v); }
    double GetVccd() const { return m_Res ? m_Res->GetVccd() : -1.0; }
    void SetVrdcc(double v) { if (m_Res) m_Res->SetVrdcc(v); }
    double GetVrdcc() const { return m_Res ? m_Res->GetVrdcc() : -1.0; }
    void SetAsv(double v) { if (m_Res) m_Res->SetAsv(v); }
    double GetAsv() const { return m_Res ? m_Res->GetAsv() : -1.0; }
    void SetFsv(double v) { if (m_Res) m_Res->SetFsv(v); }
    double GetFsv() const { return m_Res ? m_Res->GetFsv() : -1.0; }
    void SetCCmax(double v) { if (m_Res) m_Res->SetCCmax(v); }
    double GetCCmax() const { return m_Res ? m_Res->GetCCmax() : -1.0; }
    void SetTheta(double v) { if (m_Res) m_Res->SetTheta(v); }
    void SetURvcd(int v) { if (m_Res) m_Res->SetURvcd(v); }
    int GetURvcd() const { return m_Res ? m_Res->GetURvcd() : -1; }
    void SetURvccd(int v) { if (m_Res) m_Res->SetURvccd(v); }
    int GetURvccd() const { return m_Res ? m_Res->GetURvccd() : -1; }
    void SetURasv(int v) { if (m_Res) m_Res->SetURasv(v); }
    int GetURasv() const { return m_Res ? m_Res->GetURasv() : -1; }
    void SetURvrdcc(int v) { if (m_Res) m_Res->SetURvrdcc(v); }
    int GetURvrdcc() const { return m_Res ? m_Res->GetURvrdcc() : -1; }
    // Draws nothing yet: the area comes with the shear design (views/SectionItemDraw.cpp).
    void DrawMe(vx::CDC* dc, int show, CWorkSection* work, CDesignDrawAtt* att);
    int CompareShearAreaSpec(const CShearArea* o, int mode) const
    {
        if (mode != 1 || !o)
            return 0;
        return (m_Dir != o->m_Dir || m_SubAreaNo != o->m_SubAreaNo) ? 1 : 0;
    }

private:
    CKeySection* m_KeySection = nullptr;
    CWorkSection* m_WorkSection = nullptr;
    int m_No = 0;
    int m_Dir = 0;
    int m_SubAreaNo = 0;
    CShearAreaRes* m_Res = nullptr;  // not owned: the section result's
};
