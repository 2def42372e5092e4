// CTorsionArea: a torsion area of a key section: up to four sub-areas that form the
// closed cell the torsion design works on. The key section owns it; it points back
// without owning.
//
// This is the data model: fields, constructors and accessors. The torsion constant
// (GetIt) is computed by Update in the section design engine; until then it is the
// stored value (0 unless set).
#pragma once

#include "design/GroupRes.h"

class CKeySection;
class CDesignDrawAtt;
namespace vx {
class CDC;
}
class CWorkSection;

class CTorsionArea {
public:
    CTorsionArea() = default;
    CTorsionArea(int no, CKeySection* s) : m_KeySection(s), m_No(no) {}
    CTorsionArea(int no, CWorkSection* w) : m_WorkSection(w), m_No(no) {}
    CTorsionArea(const CTorsionArea&) = default;
    CTorsionArea& operator=(const CTorsionArea&) = delete;
    virtual ~CTorsionArea() = default;

    // A group placed on a key section belongs to it alone: the work-section link is cleared.
    void SetKeySection(CKeySection* s) { m_KeySection = s; m_WorkSection = nullptr; }
    // A group placed on a work section belongs to it alone: the key-section link is cleared.
    void SetWorkSection(CWorkSection* w) { m_WorkSection = w; m_KeySection = nullptr; }
    CWorkSection* GetWorkSection() const { return m_WorkSection; }
    void SetNo(int v) { m_No = v; }
    int GetNo() const { return m_No; }
    // Result record: attached (never owned) while the design works on one force; null detaches.
    // Returns the record attached before. The values it carries are read with the torsion design.
    CTorsionAreaRes* GetTorsionAreaRes() const { return m_Res.Get(); }
    CTorsionAreaRes* SetTorsionAreaRes(CTorsionAreaRes* r) { return m_Res.Set(r); }
    void SetAreaType(int v) { m_AreaType = v; }
    int GetAreaType() const { return m_AreaType; }
    void SetSubArea1No(int v) { m_SubArea[0] = v; }
    void SetSubArea2No(int v) { m_SubArea[1] = v; }
    void SetSubArea3No(int v) { m_SubArea[2] = v; }
    void SetSubArea4No(int v) { m_SubArea[3] = v; }
    int GetSubAreaNo(int i) const { return (i >= 1 && i <= 4) ? m_SubArea[i - 1] : 0; }
    int GetSubArea1No() const { return m_SubArea[0]; }
    int GetSubArea2No() const { return m_SubArea[1]; }
    int GetSubArea3No() const { return m_SubArea[2]; }
    int GetSubArea4No() const { return m_SubArea[3]; }
    void SetIt(double v) { m_It = v; }
    double GetIt() const { return m_It; }

    int Update() { return 1; }
    // Compression capacity of the area's result record; -1.0 (not computed) while the area carries
    // no record, which it cannot before the torsion design exists.
    double GetTccd() const { return -1.0; }
    // Draws nothing yet: the area comes with the torsion design (views/SectionItemDraw.cpp).
    void DrawMe(vx::CDC* dc, int show, CWorkSection* work, CDesignDrawAtt* att);
    // Modes 1 and 2: 1 when the area types differ; any other mode 0.
    int CompareTorsionAreaSpec(const CTorsionArea* o, int mode) const
    {
        if ((mode != 1 && mode != 2) || !o)
            return 0;
        return m_AreaType != o->m_AreaType ? 1 : 0;
    }

private:
    CKeySection* m_KeySection = nullptr;
    CWorkSection* m_WorkSection = nullptr;
    int m_No = 0;
    int m_AreaType = 0;
    int m_SubArea[4] = {};
    double m_It = 0.0;
    CResLink<CTorsionAreaRes> m_Res;
};
