// CSubArea: a shear sub-area of a key section: a region named by section point
// numbers that the shear design works on. The key section owns it; it points back to
// its key section without owning it.
//
// This is the data model: fields, constructors and accessors. The sub-area's own
// geometry (Update) comes with the section design engine.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "design/GroupRes.h"

class CKeySection;
class CWorkSection;
class CDesignDrawAtt;
namespace vx {
class CDC;
}

class CSubArea {
public:
    CSubArea() = default;
    explicit CSubArea(CKeySection* s) : m_KeySection(s) {}
    explicit CSubArea(CWorkSection* w) : m_WorkSection(w) {}
    CSubArea(const CSubArea&) = default;
    CSubArea& operator=(const CSubArea&) = delete;
    virtual ~CSubArea() = default;

    // A group placed on a key section belongs to it alone: the work-section link is cleared.
    void SetKeySection(CKeySection* s) { m_KeySection = s; m_WorkSection = nullptr; }
    // A group placed on a work section belongs to it alone: the key-section link is cleared.
    void SetWorkSection(CWorkSection* w) { m_WorkSection = w; m_KeySection = nullptr; }
    CWorkSection* GetWorkSection() const { return m_WorkSection; }
    void SetNo(int v) { m_No = v; }
    int GetNo() const { return m_No; }
    // Result record: attached (never owned) while the design works on one force; null detaches.
    // Returns the record attached before. The values it carries are read with the sub-area design.
    CSubAreaRes* GetSubAreaRes() const { return m_Res.Get(); }
    CSubAreaRes* SetSubAreaRes(CSubAreaRes* r) { return m_Res.Set(r); }
    void SetType(int v) { m_Type = v; }
    int GetType() const { return m_Type; }
    void SetStrutAngle(double v) { m_StrutAngle = v; }
    double GetStrutAngle() const { return m_StrutAngle; }
    void SetLabel(const std::string& v) { m_Label = v; }
    std::string GetLabel() const { return m_Label; }
    void SetDefReinfGroupFace1(int v) { m_DefReinfFace[0] = v; }
    void SetDefReinfGroupFace2(int v) { m_DefReinfFace[1] = v; }
    void SetDefReinfGroupFace3(int v) { m_DefReinfFace[2] = v; }
    void SetDefReinfGroupFace4(int v) { m_DefReinfFace[3] = v; }
    int GetDefReinfGroupFace(int i) const { return (i >= 1 && i <= 4) ? m_DefReinfFace[i - 1] : 0; }
    void SetDefShearReinfFace1(int v) { m_DefFace[0] = v; }
    void SetDefShearReinfFace2(int v) { m_DefFace[1] = v; }
    void SetDefShearReinfFace3(int v) { m_DefFace[2] = v; }
    void SetDefShearReinfFace4(int v) { m_DefFace[3] = v; }
    int GetDefShearReinfFace(int i) const { return (i >= 1 && i <= 4) ? m_DefFace[i - 1] : 0; }

    // The outline: one entry per section point, {point number, corner flag (0 none, 1 to 4 for
    // corners A to D), polyline number}, in order A ... B ... C ... D ... (cyclic).
    void AddSectPoint(double pointNo, int flag) { m_Points.push_back({pointNo, double(flag), 1.0}); }
    void AddSectPoint(int polyLine, double pointNo, int flag) { m_Points.push_back({pointNo, double(flag), double(polyLine)}); }
    const std::vector<std::array<double, 3>>& GetSectPointArray() const { return m_Points; }
    // Corner `corner` (1 to 4) moves to the entries numbered `pointNo`: the entries flagged with it
    // before lose the flag.
    void SetCornerPt(int corner, double pointNo)
    {
        for (auto& p : m_Points)
            if (p[1] == corner)
                p[1] = 0.0;
        for (auto& p : m_Points)
            if (p[0] == pointNo)
                p[1] = corner;
    }
    // The point number of the first entry flagged `corner`; 0.0 when none is.
    double GetCornerPt(int corner) const
    {
        for (const auto& p : m_Points)
            if (p[1] == corner)
                return p[0];
        return 0.0;
    }
    // 1: the corners are given in the point list; 0: they are found from the outline.
    void SetCornerFlag(int v) { m_CornerFlag = v; }
    int GetCornerFlag() const { return m_CornerFlag; }
    // Mark entry `index` (0-based) of the point list as corner A, B, C or D (its flag becomes 1 to
    // 4); 0 when there is no such entry, else 1.
    int SetPointAIndex(int index) { return MarkCorner(index, 1); }
    int SetPointBIndex(int index) { return MarkCorner(index, 2); }
    int SetPointCIndex(int index) { return MarkCorner(index, 3); }
    int SetPointDIndex(int index) { return MarkCorner(index, 4); }

    int Update() { return 1; }
    // Draws nothing yet: the outline comes with the sub-area geometry (views/SectionItemDraw.cpp).
    void DrawMe(vx::CDC* dc, int show, CDesignDrawAtt* att);

private:
    int MarkCorner(int index, int corner) {
        if (index < 0 || index >= static_cast<int>(m_Points.size())) return 0;
        m_Points[static_cast<size_t>(index)][1] = corner;
        return 1;
    }

    CKeySection* m_KeySection = nullptr;
    CWorkSection* m_WorkSection = nullptr;
    int m_No = 0;
    int m_Type = 0;
    double m_StrutAngle = 30.0;  // degrees; -1 the minimum, -2 the maximum angle of the code
    std::string m_Label;
    int m_DefReinfFace[4] = {1, 1, 1, 1};  // 1: the groups of the face are found, 0: kept as entered
    int m_DefFace[4] = {1, 1, 1, 1};       // likewise the stirrups of the face
    std::vector<std::array<double, 3>> m_Points;
    int m_CornerFlag = 0;
    CResLink<CSubAreaRes> m_Res;
};
