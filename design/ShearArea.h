// CShearArea: a shear area of a key section: a direction and the sub-area that
// carries shear in it. The key section owns it; it points back without owning.
//
// This is the data model: fields, constructors and accessors; Update and drawing come
// with the section design engine.
#pragma once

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
    CShearArea(const CShearArea&) = default;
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
    // Strut capacity of the area's result record; -1.0 (not computed) while the area carries no
    // record, which it cannot before the shear design exists.
    double GetVccd() const { return -1.0; }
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
};
